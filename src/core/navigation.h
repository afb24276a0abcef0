#pragma once

#include "core/models.h"
#include "core/permissions.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace corvel {

// One destination of the navigation rail.
struct NavModule {
    std::string key;
    std::string label;
    std::string icon;          // outlined icon, shown when not selected
    std::string selectedIcon;  // filled icon, shown when selected
    Permission permission;     // needed to see the module
};

// The ten modules in rail order; the position is the module's index.
const std::vector<NavModule>& moduleTable();

// Indexes (into moduleTable) of the modules the login may see, in table order.
// With no login every module is visible.
std::vector<std::size_t> visibleModules(const UserModel* user);

// The module shown for a requested key: the key itself when it is visible,
// otherwise the first visible module.
std::string shownModule(const std::string& requested, const UserModel* user);

// The key at a module index, or nothing for an index outside 0..9.
std::optional<std::string> moduleKeyAt(long long index);

// The keyboard shortcut of a module, by index in rail order: "Ctrl+1" ... "Ctrl+9",
// then "Ctrl+0" for the tenth; empty outside 0..9.
std::string moduleShortcut(std::size_t index);

// The module index a Ctrl+digit shortcut opens when the login may see it.
std::optional<std::size_t> moduleForShortcutDigit(int digit, const UserModel* user);

}  // namespace corvel
