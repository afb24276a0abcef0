#pragma once

#include "record_list_model.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvel::ui {

// The shortcut sheet (F1): every shortcut the login in use can use, in groups, from
// the core's one table of shortcuts. A change of login rebuilds the list in place.
class ShortcutsViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    // The rows (roles of ShortcutRole).
    Q_PROPERTY(corvel::ui::RecordListModel* rows READ rows CONSTANT)

public:
    // A row: "group" (its heading), "startsGroup" (the first row of its group, which
    // shows the heading), "keys" (each alternative, as the sheet draws them),
    // "keysText" ("F1 or Ctrl+/") and "action".
    enum class ShortcutRole { Group = Qt::UserRole, StartsGroup, Keys, KeysText, Action };

    explicit ShortcutsViewModel(QObject* parent = nullptr);

    RecordListModel* rows() const { return m_rows; }

    // Whether the login in use is offered this key sequence (portable form, "Ctrl+N").
    Q_INVOKABLE bool offers(const QString& sequence) const;

private:
    void storeSet() override;
    void refresh();

    struct Row {
        QString group;
        bool startsGroup = false;
        QStringList keys;
        QString keysText;
        QString action;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> m_rowData;
    RecordListModel* m_rows;
};

}  // namespace corvel::ui
