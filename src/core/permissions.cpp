/*
 * Translates permissions to key texts and back through one table whose positions are the
 * enumeration's values, so an entry added or moved in one must be added or moved in the other.
 */
#include "core/permissions.h"

namespace corvel {
namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, kPermissionCount> kKeys = {
    "properties.view",
    "properties.manage",
    "units.view",
    "units.manage",
    "reservations.view",
    "reservations.create",
    "reservations.checkin",
    "reservations.checkout",
    "folio.view",
    "folio.charge",
    "folio.payment",
    "folio.discount",
    "accounting.view",
    "accounting.journal_entry",
    "accounting.night_audit",
    "accounting.reports",
    "housekeeping.view",
    "housekeeping.update",
    "mall.manage_leases",
    "users.manage",
};

}  // namespace

std::string_view permissionKey(Permission permission)
{
    // No range check: the value must be an enumerator with a row in the table.
    return kKeys[static_cast<std::size_t>(permission)];
}

std::optional<Permission> permissionFromKey(std::string_view key)
{
    // The match is exact, including case.
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key)
            return static_cast<Permission>(i);
    return std::nullopt;
}

}  // namespace corvel
