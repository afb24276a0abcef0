#include "core/role_catalog.h"

namespace corvel {

const std::vector<RoleEntry>& roleCatalog()
{
    static const std::vector<RoleEntry> catalog = {
        {"super_admin",
         1,
         "Super Administrator",
         {"properties.view",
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
          "users.manage"}},
        {"general_manager",
         2,
         "General Manager",
         {"properties.view", "units.view", "reservations.view", "reservations.create", "reservations.checkin",
          "reservations.checkout", "folio.view", "folio.charge", "folio.payment", "accounting.view",
          "accounting.night_audit", "accounting.reports", "housekeeping.view", "mall.manage_leases", "users.manage"}},
        {"front_desk",
         3,
         "Front Desk Agent",
         {"properties.view", "units.view", "reservations.view", "reservations.create", "reservations.checkin",
          "reservations.checkout", "folio.view", "folio.charge", "folio.payment", "housekeeping.view"}},
        {"accountant",
         4,
         "Chief Accountant",
         {"properties.view", "folio.view", "accounting.view", "accounting.journal_entry", "accounting.night_audit",
          "accounting.reports"}},
        {"night_auditor",
         5,
         "Night Auditor",
         {"properties.view", "reservations.view", "folio.view", "accounting.view", "accounting.night_audit",
          "accounting.reports"}},
        {"housekeeper",
         6,
         "Housekeeping Supervisor",
         {"properties.view", "units.view", "housekeeping.view", "housekeeping.update"}},
        {"mall_manager",
         7,
         "Mall / Commercial Manager",
         {"properties.view", "units.view", "folio.view", "folio.charge", "folio.payment", "mall.manage_leases",
          "accounting.reports"}},
    };
    return catalog;
}

const RoleEntry* findRole(std::string_view key)
{
    for (const auto& entry : roleCatalog())
        if (entry.key == key)
            return &entry;
    return nullptr;
}

}  // namespace corvel
