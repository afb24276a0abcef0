/*
 * Works out which keyboard shortcuts a login can use and words them for display. The list starts
 * from the modules the login sees, one opening shortcut each, then adds the fixed rows whose needs
 * are met, and is finally sorted into groups. The fixed rows are built once and only read
 * afterwards, so each call depends only on the login and the module table.
 */
#include "core/shortcuts.h"

#include "core/navigation.h"
#include "core/permissions.h"

#include <algorithm>
#include <optional>
#include <string>

namespace corvel {
namespace {

// What a shortcut needs of the login: one of the modules shown (none named: no
// module needed) and a permission (if any).
struct Need {
    // The names are module keys and must match those in the module table exactly; a misspelt one
    // is never found and hides its row.
    std::vector<std::string> anyModule;
    std::optional<Permission> permission;
};

struct Row {
    ShortcutGroup group;
    std::vector<std::string> sequences;
    std::string action;
    KeyBinding binding;
    Need need;
};

// The screens with a table that copies (Ctrl+C) and has a menu.
const std::vector<std::string> kTableModules = {
    "reservations", "folio", "accounting", "housekeeping", "mall", "staff_rbac", "settings",
};

using G = ShortcutGroup;
using B = KeyBinding;

// The shortcuts after the modules' Ctrl+digit ones, which come first and are made from
// the module table.
const std::vector<Row>& rows()
{
    // Built on the first call, which copies kTableModules into the rows, so that vector must be
    // initialised by then. The order of the rows is the order shown within each group.
    static const std::vector<Row> table = {
        {G::Navigation, {"Tab", "Shift+Tab"}, "Move to the next or the previous control", B::FocusedControl, {}},
        {G::Navigation, {"Up", "Down"}, "Move within the navigation rail or a list", B::FocusedControl, {}},
        {G::Navigation,
         {"Enter", "Space"},
         "Press the focused button or open the focused entry",
         B::FocusedControl,
         {}},
        {G::Navigation, {"Page Up", "Page Down"}, "Scroll the screen", B::FocusedControl, {}},
        {G::Screen, {"Ctrl+F"}, "Search the reservations", B::Shortcut, {{"reservations"}, {}}},
        {G::Screen, {"Ctrl+N"}, "New reservation", B::Shortcut, {{"reservations"}, Permission::ReservationsCreate}},
        {G::Screen, {"Ctrl+Shift+L"}, "Switch between the light and the dark theme", B::Shortcut, {}},
        {G::Screen, {"F1", "Ctrl+/"}, "Show these keyboard shortcuts", B::Shortcut, {}},
        {G::Tables, {"Ctrl+C"}, "Copy the focused table, for a spreadsheet", B::Shortcut, {kTableModules, {}}},
        {G::Tables, {"Shift+F10", "Menu"}, "Open the menu of the focused table", B::Shortcut, {kTableModules, {}}},
        {G::Dialogs, {"Enter"}, "In a field: run the dialog's main action", B::FocusedControl, {}},
        {G::Dialogs, {"Escape"}, "Close the dialog, sheet or menu without acting", B::FocusedControl, {}},
    };
    return table;
}

// The visible list holds indexes into the module table, not keys, so each one is looked up there
// before comparing.
bool sees(const std::vector<std::size_t>& visible, std::string_view key)
{
    return std::any_of(visible.begin(), visible.end(), [&](std::size_t i) { return moduleTable()[i].key == key; });
}

bool allowed(const Need& need, const UserModel* user, const std::vector<std::size_t>& visible)
{
    // Without a login the permission is not asked for. With one, a missing permission drops the
    // row even when its module is visible.
    if (need.permission && user && !user->may(*need.permission))
        return false;
    if (need.anyModule.empty())
        return true;
    // One visible module is enough: a login that sees only the folio keeps Ctrl+C but loses
    // Ctrl+F, which needs the reservations.
    return std::any_of(need.anyModule.begin(), need.anyModule.end(),
                       [&](const std::string& key) { return sees(visible, key); });
}

}  // namespace

std::string_view shortcutGroupTitle(ShortcutGroup group)
{
    switch (group) {
    case ShortcutGroup::Navigation: return "Navigation";
    case ShortcutGroup::Screen: return "Screen";
    case ShortcutGroup::Tables: return "Tables";
    case ShortcutGroup::Dialogs: return "Dialogs";
    }
    // Reached only by a value outside the enumeration.
    return "Navigation";
}

std::vector<ShortcutEntry> shortcutsFor(const UserModel* user)
{
    const auto visible = visibleModules(user);
    std::vector<ShortcutEntry> out;
    // The key is made from the module's index in the full table, not its place among the visible
    // ones, so hiding a module does not move the others' keys.
    for (std::size_t i : visible)
        out.push_back(
            {ShortcutGroup::Navigation, {moduleShortcut(i)}, "Open " + moduleTable()[i].label, KeyBinding::Shortcut});
    for (const Row& row : rows()) {
        if (!allowed(row.need, user, visible))
            continue;
        out.push_back({row.group, row.sequences, row.action, row.binding});
    }
    // Groups in their order; within a group the order above.
    std::stable_sort(out.begin(), out.end(),
                     [](const ShortcutEntry& a, const ShortcutEntry& b) { return a.group < b.group; });
    return out;
}

std::string shortcutKeysText(const ShortcutEntry& entry)
{
    std::string text;
    for (const auto& sequence : entry.sequences) {
        // Empty text means no key has been added yet, so the first gets no separator: "Tab" and
        // "Shift+Tab" give "Tab or Shift+Tab".
        if (!text.empty())
            text += " or ";
        text += sequence;
    }
    return text;
}

}  // namespace corvel
