/*
 * Turns the rows of a list model into a TextTable and puts it on the clipboard as text and HTML.
 * The column helpers each wrap a role in a function that reads one cell; tableOf runs those
 * functions row by row, and copyTableToClipboard masks, publishes and confirms the result.
 */
#include "table_copy.h"

#include "clipboard_service.h"
#include "message_service.h"
#include "qt_convert.h"
#include "store.h"

#include <utility>

namespace corvel::ui {

// The role is captured by value, but the title stays a bare pointer, so it must outlive the
// column, as a string literal does.
CopyColumn textColumn(const char* title, int role)
{
    return {title, [role](const QModelIndex& row) { return TextTable::text(s(row.data(role).toString())); }};
}

CopyColumn numberColumn(const char* title, int role, int decimals)
{
    return {title, [role, decimals](const QModelIndex& row) {
                return TextTable::number(row.data(role).toDouble(), decimals);
            }};
}

CopyColumn realColumn(const char* title, int role)
{
    return {title, [role](const QModelIndex& row) { return TextTable::real(row.data(role).toDouble()); }};
}

TextTable tableOf(const QAbstractItemModel& model, const std::vector<CopyColumn>& columns)
{
    std::vector<std::string> header;
    header.reserve(columns.size());
    for (const auto& column : columns)
        header.emplace_back(column.title);
    TextTable table(std::move(header));
    const int rows = model.rowCount();
    for (int r = 0; r < rows; ++r) {
        // Cells are read through model column 0; the role picks the value.
        const QModelIndex index = model.index(r, 0);
        std::vector<TextTable::Cell> cells;
        cells.reserve(columns.size());
        for (const auto& column : columns)
            cells.push_back(column.cell(index));
        table.addRow(std::move(cells));
    }
    return table;
}

QString tableCopiedMessage(std::size_t rows)
{
    return rows == 1 ? QStringLiteral("\u2713 Table copied (1 row)")
                     : QStringLiteral("\u2713 Table copied (%1 rows)").arg(QString::number(rows));
}

void copyTableToClipboard(TextTable table, const Store* store)
{
    // The key is a secret: a copy leaves it out even where someone typed it into a name.
    if (store)
        table.mask(store->state().tenantApiKey(), "[API key hidden]");
    // Rendered after the masking, so both forms come from the masked table. A null store means no
    // masking.
    ClipboardService::instance()->setTable(q(table.tsv()), q(table.html()));
    MessageService::instance()->showSuccess(tableCopiedMessage(table.rowCount()));
}

}  // namespace corvel::ui
