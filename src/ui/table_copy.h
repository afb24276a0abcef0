#pragma once

#include "core/text_table.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

namespace corvel::ui {

class Store;

// Copying a screen's table: the rows are read from the model the screen shows (so a
// filtered list copies the rows the filter shows), one column at a time, into the
// core's TextTable, which goes to the clipboard as text and as HTML.

// A column of a copied table: its title and how a shown row's cell is read.
struct CopyColumn {
    const char* title;
    std::function<TextTable::Cell(const QModelIndex& row)> cell;
};

// The role's text, as the screen shows it.
CopyColumn textColumn(const char* title, int role);
// The role's number, with `decimals` decimals, as a spreadsheet reads it.
CopyColumn numberColumn(const char* title, int role, int decimals = 2);
// The role's number with as many decimals as it needs ("120.0", "85.25").
CopyColumn realColumn(const char* title, int role);

template <typename E>
requires std::is_enum_v<E> CopyColumn textColumn(const char* title, E role)
{
    return textColumn(title, static_cast<int>(role));
}
template <typename E>
requires std::is_enum_v<E> CopyColumn numberColumn(const char* title, E role, int decimals = 2)
{
    return numberColumn(title, static_cast<int>(role), decimals);
}

template <typename E>
requires std::is_enum_v<E> CopyColumn realColumn(const char* title, E role)
{
    return realColumn(title, static_cast<int>(role));
}

// The model's rows as they are now, in its order.
TextTable tableOf(const QAbstractItemModel& model, const std::vector<CopyColumn>& columns);

// Puts the table on the clipboard (the tenant's API key masked out of every cell) and
// says so in the message bar: "✓ Table copied (3 rows)".
void copyTableToClipboard(TextTable table, const Store* store);

// The confirmation for a table of `rows` rows.
QString tableCopiedMessage(std::size_t rows);

}  // namespace corvel::ui
