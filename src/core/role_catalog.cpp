/*
 * Defines the staff roles with their display names and permission keys, and looks a role up by its
 * key. The table is written with Permission values, which keys() turns into the strings that staff
 * records store, so a misspelt permission fails to compile. It is built once, on first use, and
 * findRole() hands out pointers into it.
 */
#include "core/role_catalog.h"

#include "core/permissions.h"

#include <initializer_list>

namespace corvel {
namespace {

using P = Permission;

// Keeps the order of the list given. Each key is copied into a string of its own, so an entry does
// not depend on the view permissionKey() returns.
std::vector<std::string> keys(std::initializer_list<Permission> permissions)
{
    std::vector<std::string> out;
    out.reserve(permissions.size());
    for (Permission p : permissions)
        out.emplace_back(permissionKey(p));
    return out;
}

}  // namespace

const std::vector<RoleEntry>& roleCatalog()
{
    // super_admin lists each permission by name, so a new Permission value reaches no role until
    // it is added here. The front_desk entry must stay: createStaffCredential() falls back on it
    // and dereferences the result.
    static const std::vector<RoleEntry> catalog = {
        {"super_admin", 1, "Super Administrator",
         keys({P::PropertiesView,
               P::PropertiesManage,
               P::UnitsView,
               P::UnitsManage,
               P::ReservationsView,
               P::ReservationsCreate,
               P::ReservationsCheckIn,
               P::ReservationsCheckOut,
               P::FolioView,
               P::FolioCharge,
               P::FolioPayment,
               P::FolioDiscount,
               P::AccountingView,
               P::AccountingJournalEntry,
               P::AccountingNightAudit,
               P::AccountingReports,
               P::HousekeepingView,
               P::HousekeepingUpdate,
               P::MallManageLeases,
               P::UsersManage})},
        {"general_manager", 2, "General Manager",
         keys({P::PropertiesView, P::UnitsView, P::ReservationsView, P::ReservationsCreate, P::ReservationsCheckIn,
               P::ReservationsCheckOut, P::FolioView, P::FolioCharge, P::FolioPayment, P::AccountingView,
               P::AccountingNightAudit, P::AccountingReports, P::HousekeepingView, P::MallManageLeases,
               P::UsersManage})},
        {"front_desk", 3, "Front Desk Agent",
         keys({P::PropertiesView, P::UnitsView, P::ReservationsView, P::ReservationsCreate, P::ReservationsCheckIn,
               P::ReservationsCheckOut, P::FolioView, P::FolioCharge, P::FolioPayment, P::HousekeepingView})},
        {"accountant", 4, "Chief Accountant",
         keys({P::PropertiesView, P::FolioView, P::AccountingView, P::AccountingJournalEntry, P::AccountingNightAudit,
               P::AccountingReports})},
        {"night_auditor", 5, "Night Auditor",
         keys({P::PropertiesView, P::ReservationsView, P::FolioView, P::AccountingView, P::AccountingNightAudit,
               P::AccountingReports})},
        {"housekeeper", 6, "Housekeeping Supervisor",
         keys({P::PropertiesView, P::UnitsView, P::HousekeepingView, P::HousekeepingUpdate})},
        {"mall_manager", 7, "Mall / Commercial Manager",
         keys({P::PropertiesView, P::UnitsView, P::FolioView, P::FolioCharge, P::FolioPayment, P::MallManageLeases,
               P::AccountingReports})},
    };
    return catalog;
}

// The match is exact, including case, and an unknown key gives nullptr. A pointer returned stays
// valid because the catalogue is static and constant.
const RoleEntry* findRole(std::string_view key)
{
    for (const auto& entry : roleCatalog())
        if (entry.key == key)
            return &entry;
    return nullptr;
}

}  // namespace corvel
