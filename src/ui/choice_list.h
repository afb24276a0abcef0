#pragma once

#include "record_list_model.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstddef>

namespace corvel::ui {

// The role of an entry of a drop-down: components/Dropdown.qml shows each entry's
// "text". What an entry stands for stays with the view-model, which QML tells the
// position of the entry chosen (`chooseStatus(index)`, `categoryKeyAt(index)`, ...).
// A list with more roles (the check-in rooms) declares its own enum with "text" in it.
enum class ChoiceRole { Text = Qt::UserRole };

// The drop-down entries of a fixed table whose entries have a `text`: the table is the
// one copy, so the model has nothing to announce.
template <typename Entry, std::size_t N>
RecordListModel* fixedChoices(const Entry (&table)[N], QObject* parent)
{
    return new RecordListModel(
        [] { return N; },
        {{ChoiceRole::Text, "text", [&table](int row) { return QVariant(QString::fromUtf8(table[row].text)); }}},
        parent);
}

}  // namespace corvel::ui
