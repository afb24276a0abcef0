/*
 * Keeps the sheet's rows in step with the user: refresh turns the core's entries for the current
 * user into rows, and runs at construction, on each change of store and on each change of user.
 * `offers` searches those same rows, so it agrees with what the sheet lists.
 */
#include "shortcuts_view_model.h"

#include "core/shortcuts.h"
#include "qt_convert.h"

namespace corvel::ui {

ShortcutsViewModel::ShortcutsViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_rows(new RecordListModel(
          [this] { return m_rowData.size(); },
          {
              {ShortcutRole::Group, "group", [this](int r) { return QVariant(m_rowData[r].group); }},
              {ShortcutRole::StartsGroup, "startsGroup", [this](int r) { return QVariant(m_rowData[r].startsGroup); }},
              {ShortcutRole::Keys, "keys", [this](int r) { return QVariant(m_rowData[r].keys); }},
              {ShortcutRole::KeysText, "keysText", [this](int r) { return QVariant(m_rowData[r].keysText); }},
              {ShortcutRole::Action, "action", [this](int r) { return QVariant(m_rowData[r].action); }},
          },
          this))
{
    refresh();
}

void ShortcutsViewModel::storeSet()
{
    if (m_store)
        watch(store(), &Store::currentUserChanged, this, &ShortcutsViewModel::refresh);
    refresh();
}

void ShortcutsViewModel::refresh()
{
    // Without a store nobody is logged in: the list is empty rather than everything.
    std::vector<Row> next;
    if (m_store) {
        for (const ShortcutEntry& entry : shortcutsFor(&m_store->state().currentUser())) {
            Row row{q(std::string(shortcutGroupTitle(entry.group))),
                    false,
                    {},
                    q(shortcutKeysText(entry)),
                    q(entry.action)};
            // Compares with the row before only: groups A, A, B give true, false, true, so entries
            // of one group must arrive together or its heading repeats. The empty test comes first
            // because back() needs a row.
            row.startsGroup = next.empty() || next.back().group != row.group;
            for (const auto& sequence : entry.sequences)
                row.keys << q(sequence);
            next.push_back(std::move(row));
        }
    }
    m_rows->replaceRows(m_rowData, std::move(next));
}

bool ShortcutsViewModel::offers(const QString& sequence) const
{
    // Matches the whole text and its case, so "ctrl+n" does not find "Ctrl+N".
    for (const Row& row : m_rowData)
        if (row.keys.contains(sequence))
            return true;
    return false;
}

}  // namespace corvel::ui
