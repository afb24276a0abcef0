#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace corvel {

// Every permission the program knows, named once. Staff records and the role
// catalogue carry them as their keys (reservations.checkin, ...); code asks by name.
enum class Permission {
    PropertiesView,
    PropertiesManage,
    UnitsView,
    UnitsManage,
    ReservationsView,
    ReservationsCreate,
    ReservationsCheckIn,
    ReservationsCheckOut,
    FolioView,
    FolioCharge,
    FolioPayment,
    FolioDiscount,
    AccountingView,
    AccountingJournalEntry,
    AccountingNightAudit,
    AccountingReports,
    HousekeepingView,
    HousekeepingUpdate,
    MallManageLeases,
    UsersManage,
};

inline constexpr std::size_t kPermissionCount = static_cast<std::size_t>(Permission::UsersManage) + 1;

// The key a staff record stores for the permission.
std::string_view permissionKey(Permission permission);

// The permission of a key, or nothing for a key the program does not know.
std::optional<Permission> permissionFromKey(std::string_view key);

}  // namespace corvel
