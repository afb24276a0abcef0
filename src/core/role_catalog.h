#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

// One entry of the fixed role catalogue.
struct RoleEntry {
    std::string key;  // "super_admin", "front_desk", ...
    std::int64_t roleId = 0;
    std::string displayName;
    std::vector<std::string> permissions;
};

// The catalogue in its fixed order; built once and shared by every store.
const std::vector<RoleEntry>& roleCatalog();

// The entry with that key, or nullptr.
const RoleEntry* findRole(std::string_view key);

}  // namespace corvel
