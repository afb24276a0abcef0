#include "core/navigation.h"

namespace corvel {

const std::vector<NavModule>& moduleTable()
{
    // Names of the Material icon fonts: `icon` is drawn from the outlined font, `selectedIcon`
    // from the filled one. Most names are the same glyph in both styles; the bookmark's
    // outlined form has its own name, as "bookmark" is solid in either font.
    static const std::vector<NavModule> table = {
        {"dashboard", "Dashboard", "dashboard", "dashboard", Permission::PropertiesView},
        {"tape_chart", "Tape Chart", "calendar_month", "calendar_month", Permission::ReservationsView},
        {"reservations", "Reservations", "bookmark_border", "bookmark", Permission::ReservationsView},
        {"folio", "Folio & Billing", "receipt_long", "receipt_long", Permission::FolioView},
        {"accounting", "Accounting (GL)", "account_balance", "account_balance", Permission::AccountingView},
        {"housekeeping", "Housekeeping", "cleaning_services", "cleaning_services", Permission::HousekeepingView},
        {"mall", "Mall & Retail Leases", "storefront", "storefront", Permission::MallManageLeases},
        {"staff_rbac", "Staff & Roles", "badge", "badge", Permission::UsersManage},
        {"booking_site", "Booking Website", "public", "public", Permission::PropertiesManage},
        {"settings", "Settings", "settings", "settings", Permission::PropertiesManage},
    };
    return table;
}

std::vector<std::size_t> visibleModules(const UserModel* user)
{
    std::vector<std::size_t> visible;
    const auto& table = moduleTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!user || user->may(table[i].permission))
            visible.push_back(i);
    return visible;
}

std::string shownModule(const std::string& requested, const UserModel* user)
{
    const auto visible = visibleModules(user);
    for (std::size_t i : visible)
        if (moduleTable()[i].key == requested)
            return requested;
    // Every role may view the properties (Permission::PropertiesView), so the dashboard is always there.
    return visible.empty() ? moduleTable().front().key : moduleTable()[visible.front()].key;
}

std::optional<std::string> moduleKeyAt(long long index)
{
    if (index < 0 || index >= static_cast<long long>(moduleTable().size()))
        return std::nullopt;
    return moduleTable()[static_cast<std::size_t>(index)].key;
}

std::string moduleShortcut(std::size_t index)
{
    if (index >= moduleTable().size())
        return {};
    return "Ctrl+" + std::to_string((index + 1) % 10);
}

std::optional<std::size_t> moduleForShortcutDigit(int digit, const UserModel* user)
{
    if (digit < 0 || digit > 9)
        return std::nullopt;
    const std::size_t index = digit == 0 ? 9 : static_cast<std::size_t>(digit - 1);
    for (std::size_t i : visibleModules(user))
        if (i == index)
            return index;
    return std::nullopt;
}

}  // namespace corvel
