/*
 * Builds the starting records of a property-management store from literals, one function per kind
 * of record. The functions share no state and can run in any order, and a call returns newly built
 * values. The records still refer to each other by repeated ids, unit numbers, names and amounts,
 * which nothing here checks, so an edit in one list often needs a matching edit in another. Only
 * the staff list looks anything up: it takes role names and permissions from the role catalogue.
 */
#include "core/seed_data.h"

#include "core/role_catalog.h"

namespace corvel::seed {

std::vector<PropertyModel> properties()
{
    return {
        {1, "The Grand Azure Luxury Hotel", "AZURE-HOTEL", "hotel", "USD", 12.0},
        {2, "Azure Horizon Serviced Apartments", "AZURE-APTS", "apartments", "USD", 10.0},
        {3, "Corvel Metropolis Galleria Mall", "CORVEL-MALL", "mall_commercial", "USD", 7.0},
    };
}

// Only the property id follows p; the unit ids stay 1 to 6 whatever is passed, so lists made for
// two properties would carry the same ids. The last value of a taken unit is the id of its booking
// in reservations(): unit 2 ("102") points to 1, unit 4 to 2 and unit 5 to 3.
std::vector<UnitModel> hotelUnits(std::int64_t p)
{
    return {
        {1, p, "101", "1", "East Wing", "available", "Deluxe Ocean King", "hotel_room", 280.0, {}, {}},
        {2, p, "102", "1", "East Wing", "occupied", "Deluxe Ocean King", "hotel_room", 280.0, "Lena Farrow", 1},
        {3, p, "103", "1", "East Wing", "dirty", "Deluxe Ocean King", "hotel_room", 280.0, {}, {}},
        {4, p, "201", "2", "West Tower", "occupied", "Executive Double Suite", "suite", 450.0, "Ravi Dunmore", 2},
        {5, p, "202", "2", "West Tower", "reserved", "Executive Double Suite", "suite", 450.0, "Ines Calloway", 3},
        {6, p, "PH-01", "14", "Sky Tower", "available", "Presidential Penthouse", "suite", 1250.0, {}, {}},
    };
}

// Ids start at 10, clear of the hotel's 1 to 6, so both lists can be held together. An occupied
// shop carries its tenant's name where a hotel unit has the guest, but no reservation id.
std::vector<UnitModel> mallUnits()
{
    return {
        {10,
         3,
         "G-12",
         "G",
         "North Wing",
         "occupied",
         "Retail Boutique",
         "retail_shop",
         4500.0,
         "Luxe Timepieces Corp",
         {}},
        {11, 3, "G-14", "G", "North Wing", "available", "Retail Boutique", "retail_shop", 4800.0, {}, {}},
        {12,
         3,
         "K-01",
         "G",
         "Center Court",
         "occupied",
         "Island Kiosk",
         "kiosk",
         2200.0,
         "Artisan Coffee Roasters",
         {}},
        {13,
         3,
         "L2-01",
         "2",
         "Fashion Wing",
         "occupied",
         "Anchor Department Store",
         "anchor_store",
         12000.0,
         "Nordic Apparel Brand",
         {}},
        {14, 3, "L2-05", "2", "Food Court", "available", "Food Court Stall", "retail_shop", 3200.0, {}, {}},
    };
}

// Pass the same p as to hotelUnits(), since the unit ids and numbers here are those of that list.
// Each total is nights times rate: October 12 to 16 is 4 nights, and 4 * 280.0 = 1120.0. The
// status agrees with the unit's: "checked_in" goes with "occupied", "confirmed" with "reserved".
std::vector<ReservationModel> reservations(std::int64_t p)
{
    return {
        {1, "BK-2026-001", p, 2, "102", "Deluxe Ocean King", "Lena Farrow", "lena.farrow@example.com",
         "+44 20 7946 0112", "platinum", "2026-10-12", "2026-10-16", 280.0, 1120.0, "checked_in", 1, 120.0,
         std::nullopt},
        {2, "BK-2026-002", p, 4, "201", "Executive Double Suite", "Ravi Dunmore", "ravi.dunmore@example.com",
         "+91 22 5550 1843", "gold", "2026-10-13", "2026-10-18", 450.0, 2250.0, "checked_in", 2, 0.0, std::nullopt},
        {3, "BK-2026-003", p, 5, "202", "Executive Double Suite", "Ines Calloway", "ines.calloway@example.com",
         "+34 91 555 0176", "silver", "2026-10-14", "2026-10-17", 450.0, 1350.0, "confirmed", 3, 0.0, std::nullopt},
    };
}

// The second and third values name a unit of hotelUnits() by id and number. The pending task
// belongs to 103, the unit listed there as "dirty".
std::vector<HousekeepingTaskModel> housekeepingTasks()
{
    return {
        {1, 3, "103", "departure_clean", "pending", "rush", "Departed 11:30 AM. VIP arrival at 15:00."},
        {2, 2, "102", "stayover_clean", "completed", "medium", "Extra towels replaced."},
        {3, 6, "PH-01", "inspection", "inspected", "high", "Penthouse verified and pre-stocked."},
    };
}

// A lease is tied to its unit by the unit number, as the tenant is worded differently in
// mallUnits(). The rent, such as 4500.0 for G-12, repeats that unit's rate.
std::vector<MallLeaseModel> mallLeases()
{
    return {
        {"G-12", "Luxe Timepieces & Jewelry", "Oskar Penhale", 120.0, 4500.0, 450.0, "2027-12-31", "active"},
        {"K-01", "Artisan Coffee Roasters Kiosk", "Noor Halvard", 25.0, 2200.0, 250.0, "2027-02-28", "active"},
        {"L2-01", "Nordic Apparel Brand Store", "Anders Tollefsen", 650.0, 12000.0, 1100.0, "2028-10-31", "active"},
    };
}

// The first digit of a code goes with the type: 1 asset, 2 liability, 3 equity, 4 revenue, 5
// expense. Amounts are positive for every type, so the type has to tell the side.
std::vector<AccountModel> accounts()
{
    return {
        {"1010", "Cash at Front Desk / House Bank", "asset", "Current Assets", 2500.0},
        {"1020", "Operating Bank Account (JPMorgan Chase)", "asset", "Current Assets", 148200.0},
        {"1200", "Guest Ledger (Accounts Receivable)", "asset", "Current Assets", 3420.0},
        {"2010", "Accounts Payable", "liability", "Current Liabilities", 18400.0},
        {"2200", "Lodging Tax Payable", "liability", "Current Liabilities", 4210.0},
        {"3010", "Retained Earnings", "equity", "Equity", 120000.0},
        {"4010", "Room Revenue", "revenue", "Operating Revenue", 412500.0},
        {"4020", "Food & Beverage Bistro Revenue", "revenue", "Operating Revenue", 78900.0},
        {"5010", "Housekeeping Supplies Expense", "expense", "Operating Expenses", 24300.0},
        {"5030", "Hospitality Staff Payroll", "expense", "Operating Expenses", 86500.0},
    };
}

// The folio of the guest in unit 102, the first booking in reservations(). Tax on a charge is its
// amount times the rate in the last column: 280.0 at 12.0 percent gives 33.6. The payment is also
// a positive amount, and its type is what makes it count against the charges: 694.4 - 500.0 =
// 194.4. Changing a line means reworking these totals by hand.
FolioModel folio()
{
    return {
        1,
        "FOL-2026-1001",
        "Lena Farrow",
        "102",
        // The totals follow the lines as every posting does: the charges with their
        // tax (620.00 net + 74.40 tax), so the balance is what the lines owe.
        694.4,
        500.0,
        194.4,
        "open",
        {
            {"charge", "room_rent", "Room Night 1 Charge (Unit 102)", 280.0, 33.6, "RN-1012", "2026-10-12 14:00", 12.0},
            {"charge", "food_beverage", "Azure Rooftop Bistro Dinner", 185.0, 22.2, "POS-9981", "2026-10-12 20:30",
             12.0},
            {"charge", "spa", "Seaside Hydrotherapy Massage", 155.0, 18.6, "SPA-4412", "2026-10-13 11:15", 12.0},
            {"payment", "payment_card", "Mastercard Pre-Authorization Settlement", 500.0, 0.0, "AUTH-882910",
             "2026-10-13 11:30", 0.0},
        }};
}

// Fixed figures, not counted from the unit lists, so editing a unit does not move them. They do
// agree among themselves: 310.0 * 78.5 percent = 243.35, and 18 + 4 + 2 = 24 units.
DashboardMetrics dashboardMetrics()
{
    DashboardMetrics m;
    m.set("occupancy_rate", 78.5);
    m.set("adr", 310.0);
    m.set("revpar", 243.35);
    // Counts are given as std::int64_t and rates and amounts as double, which keeps whole numbers
    // apart from fractional ones when they are set.
    m.set("today_arrivals", std::int64_t{14});
    m.set("today_departures", std::int64_t{9});
    m.set("in_house_guests", std::int64_t{48});
    m.set("today_room_revenue", 14880.0);
    m.set("total_units", std::int64_t{24});
    m.set("occupied_units", std::int64_t{18});
    m.set("available_units", std::int64_t{4});
    m.set("dirty_units", std::int64_t{2});
    return m;
}

std::vector<UserModel> staffUsers()
{
    // Holds just what differs per person; plain pointers to literals let the table below be
    // constexpr.
    struct Seed {
        const char* name;
        const char* email;
        const char* role;
        const char* phone;
    };
    // Each role must be a key of the role catalogue, because the loop reads the entry found for
    // it. Order matters too, as ids are handed out by position.
    static constexpr Seed seeds[] = {
        {"Gregor Ashdown", "gregor.ashdown@azure-d101.corvelpms.com", "super_admin", "+1 305 555 0101"},
        {"Miriam Castell", "miriam.castell@azure-d101.corvelpms.com", "general_manager", "+1 305 555 0102"},
        {"Paula Renwick", "paula.renwick@azure-d101.corvelpms.com", "front_desk", "+1 305 555 0103"},
        {"Dominic Castell", "dominic.castell@azure-d101.corvelpms.com", "accountant", "+1 305 555 0104"},
        {"Tobias Quenby", "tobias.quenby@azure-d101.corvelpms.com", "night_auditor", "+1 305 555 0105"},
        {"Rosa Delmar", "rosa.delmar@azure-d101.corvelpms.com", "housekeeper", "+1 305 555 0106"},
        {"Felix Marlowe", "felix.marlowe@azure-d101.corvelpms.com", "mall_manager", "+1 305 555 0107"},
    };
    std::vector<UserModel> users;
    // Ids run from 1 to 7 in table order, so a person inserted in the middle shifts the ids of
    // those after; append to keep them.
    std::int64_t id = 1;
    for (const auto& s : seeds) {
        // The display name and permissions come from the catalogue entry, so a change to a role
        // there reaches these users without an edit here.
        const RoleEntry* role = findRole(s.role);
        users.push_back({id++, s.name, s.email, s.role, role->displayName, role->permissions, s.phone, true, "d101"});
    }
    return users;
}

}  // namespace corvel::seed
