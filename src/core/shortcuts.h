#pragma once

#include "core/models.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvel {

// The keyboard shortcuts of the program, as the shortcut sheet (F1) lists them.

enum class ShortcutGroup { Navigation, Screen, Tables, Dialogs };

// "Navigation", "Screen", "Tables", "Dialogs".
std::string_view shortcutGroupTitle(ShortcutGroup group);

// How the keys reach the program: a window shortcut (a Shortcut of the QML, which
// fires wherever the focus is, unless a dialog is open) or a key the focused control
// handles itself (Tab, Enter, the arrows).
enum class KeyBinding { Shortcut, FocusedControl };

struct ShortcutEntry {
    ShortcutGroup group;
    // Any one of these does it. For a window shortcut, the key sequences in the
    // toolkit's portable form ("Ctrl+F", "Shift+F10", "F1"), exactly as the QML binds
    // them; for a key of the focused control, the key's name ("Enter", "Page Up").
    std::vector<std::string> sequences;
    std::string action;
    KeyBinding binding;
    bool operator==(const ShortcutEntry&) const = default;
};

// Every shortcut the login can use, grouped in the order of ShortcutGroup and, within a
// group, in a fixed order: a module's Ctrl+digit only when the login sees the module,
// the search and the new reservation only with the reservations (and the right to
// create one), the table keys only with a screen that has a table. With no login,
// everything.
std::vector<ShortcutEntry> shortcutsFor(const UserModel* user);

// The keys as the sheet shows them: "F1 or Ctrl+/".
std::string shortcutKeysText(const ShortcutEntry& entry);

}  // namespace corvel
