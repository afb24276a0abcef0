/*
 * Pins what a newly built PmsState holds and what happens to it when a property is selected or
 * provisioned. The seed tests compare the store's lists with literal rows, field by field and in
 * order. The switching tests first alter the store, so that a list loaded afresh can be told from
 * one that was kept, then reset the notification counter, switch, and read back both the lists and
 * lastChange. The listener tests build stores of their own and look at call order and at adding or
 * removing listeners while a notification is running.
 */
#include "store_fixture.h"

#include "core/format.h"
#include "core/role_catalog.h"
#include "core/seed_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvel::testing {
namespace {

// Keeps the order of the list, so a single comparison checks which units are loaded and how they
// are sorted.
std::vector<std::string> unitNumbers(const PmsState& s)
{
    std::vector<std::string> out;
    for (const auto& u : s.units())
        out.push_back(u.unitNumber);
    return out;
}

// Shows which bookings are present and in what order. A reload that only resets a status leaves
// this result unchanged, so the tests check statuses separately.
std::vector<std::int64_t> reservationIds(const PmsState& s)
{
    std::vector<std::int64_t> out;
    for (const auto& r : s.reservations())
        out.push_back(r.id);
    return out;
}

// The ids tell a rebuilt or kept task list from an emptied one, but not whether a task's status
// was reset.
std::vector<std::int64_t> taskIds(const PmsState& s)
{
    std::vector<std::int64_t> out;
    for (const auto& t : s.housekeepingTasks())
        out.push_back(t.id);
    return out;
}

// A lease for a unit that the mall seed leaves available and without a lease. Adding it takes the
// list from three to four, which makes a later reload visible.
MallLeaseModel popUpLease()
{
    return {"L2-05", "Pop-Up Tea House", "Mei Larkin", 40.0, 3200.0, 300.0, "2027-06-30", "active"};
}

// --- right after construction ---

TEST_F(StoreTest, ConstructionLoadsTheHotelSeedWithoutNotifying)
{
    // Loading the seed does not count as a change, so the tests can count notifications from zero.
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(store.currentProperty().id, 1);
    EXPECT_EQ(store.currentProperty().type, "hotel");
    EXPECT_FALSE(store.isDarkMode());

    EXPECT_EQ(unitNumbers(store), (std::vector<std::string>{"101", "102", "103", "201", "202", "PH-01"}));
    for (const auto& u : store.units())
        EXPECT_EQ(u.propertyId, 1) << u.unitNumber;
    EXPECT_EQ(reservationIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(taskIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(store.accounts().size(), 10u);
    // Leases are loaded when a mall is selected, and the store starts at the hotel.
    EXPECT_TRUE(store.mallLeases().empty());

    // The records themselves are pinned by the seed tables below.
    ASSERT_TRUE(store.activeFolio().has_value());
    EXPECT_EQ(store.activeFolio()->transactions.size(), 4u);
}

TEST_F(StoreTest, SeedLoginsFollowTheRoleCatalogueAndTheSuperAdminIsCurrent)
{
    // Holds the columns that differ from login to login. Values common to all of them, such as the
    // tenant id, are checked directly in the loop.
    struct LoginRow {
        std::int64_t id;
        const char* fullName;
        const char* role;
        const char* roleName;
    };
    const LoginRow rows[] = {
        {1, "Gregor Ashdown", "super_admin", "Super Administrator"},
        {2, "Miriam Castell", "general_manager", "General Manager"},
        {3, "Paula Renwick", "front_desk", "Front Desk Agent"},
        {4, "Dominic Castell", "accountant", "Chief Accountant"},
        {5, "Tobias Quenby", "night_auditor", "Night Auditor"},
        {6, "Rosa Delmar", "housekeeper", "Housekeeping Supervisor"},
        {7, "Felix Marlowe", "mall_manager", "Mall / Commercial Manager"},
    };
    const auto& users = store.staffUsers();
    // The loop runs over the users but also indexes rows, so the sizes must agree before it
    // starts.
    ASSERT_EQ(users.size(), std::size(rows));
    // The first login's domain serves as the reference for the rest, so the test does not fix its
    // text. Without an @, npos + 1 wraps to 0 and the whole address is taken; the ASSERT on the
    // position in the loop then reports it.
    const std::string domain = users[0].email.substr(users[0].email.find('@') + 1);
    for (std::size_t i = 0; i < users.size(); ++i) {
        // Adds the name to each failure message of this pass, since the checks themselves do not
        // say which row they belong to.
        SCOPED_TRACE(rows[i].fullName);
        EXPECT_EQ(users[i].id, rows[i].id);
        EXPECT_EQ(users[i].fullName, rows[i].fullName);
        EXPECT_EQ(users[i].role, rows[i].role);
        EXPECT_EQ(users[i].roleName, rows[i].roleName);
        const RoleEntry* entry = findRole(rows[i].role);
        // The entry is dereferenced on the next line, so a role absent from the catalogue has to
        // stop the test here.
        ASSERT_NE(entry, nullptr);
        // Compared with the catalogue and not with a list written out here, so the test follows a
        // change in a role's permissions.
        EXPECT_EQ(users[i].permissions, entry->permissions);
        EXPECT_TRUE(users[i].isActive);
        EXPECT_EQ(users[i].tenantDataId, "d101");
        // Addresses of the one staff domain of the tenant, and a phone number each.
        const auto at = users[i].email.find('@');
        ASSERT_NE(at, std::string::npos) << users[i].email;
        EXPECT_GT(at, 0u) << users[i].email;
        EXPECT_FALSE(domain.empty());
        EXPECT_EQ(users[i].email.substr(at + 1), domain);
        EXPECT_FALSE(users[i].phone.empty());
    }
    EXPECT_EQ(store.currentUser().id, 1);
    EXPECT_EQ(store.currentUser().role, "super_admin");
}

TEST_F(StoreTest, DeploymentSettingsBecomeKeyAndApiBaseUrl)
{
    // The configured key is taken over unchanged, while the base URL is the configured origin with
    // a fixed path appended.
    EXPECT_EQ(store.tenantApiKey(), kSeedKey);
    EXPECT_EQ(store.apiBaseUrl(), std::string(kOrigin) + "/backend/index.php/api/v1/public");
}

TEST_F(StoreTest, MetricsKeepTheirOrderAndKeepWholeNumbersApartFromReals)
{
    struct Expected {
        const char* key;
        MetricValue value;
    };
    // The type of each literal picks the variant's alternative, which is why the counts are
    // spelled std::int64_t. The figures agree with one another: 78.5 % of 310.0 is 243.35, and 18
    // + 4 + 2 units make 24. They are not counted from the unit list, which holds six.
    const std::vector<Expected> expected = {
        {"occupancy_rate", 78.5},
        {"adr", 310.0},
        {"revpar", 243.35},
        {"today_arrivals", std::int64_t{14}},
        {"today_departures", std::int64_t{9}},
        {"in_house_guests", std::int64_t{48}},
        {"today_room_revenue", 14880.0},
        {"total_units", std::int64_t{24}},
        {"occupied_units", std::int64_t{18}},
        {"available_units", std::int64_t{4}},
        {"dirty_units", std::int64_t{2}},
    };
    // Entries are key and value pairs in a fixed order, so they are compared by position and not
    // looked up by key.
    const auto& entries = store.dashboardMetrics().entries();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(entries[i].first, expected[i].key);
        // variant equality compares the alternative too: 14 must not be 14.0.
        EXPECT_EQ(entries[i].second.index(), expected[i].value.index());
        EXPECT_EQ(entries[i].second, expected[i].value);
    }
}

// --- the seed records, one table per kind ---

TEST_F(StoreTest, SeedPropertiesAreTheHotelTheApartmentsAndTheMall)
{
    // The type decides which seed a property loads: mall_commercial gets the mall's, while the
    // hotel and the apartments share one. The three tax rates differ, so a test can tell from a
    // charge's tax which property was in force.
    const PropertyModel rows[] = {
        {1, "The Grand Azure Luxury Hotel", "AZURE-HOTEL", "hotel", "USD", 12.0},
        {2, "Azure Horizon Serviced Apartments", "AZURE-APTS", "apartments", "USD", 10.0},
        {3, "Corvel Metropolis Galleria Mall", "CORVEL-MALL", "mall_commercial", "USD", 7.0},
    };
    const auto& properties = store.properties();
    ASSERT_EQ(properties.size(), std::size(rows));
    for (std::size_t i = 0; i < properties.size(); ++i) {
        SCOPED_TRACE(rows[i].code);
        EXPECT_EQ(properties[i].id, rows[i].id);
        EXPECT_EQ(properties[i].name, rows[i].name);
        EXPECT_EQ(properties[i].code, rows[i].code);
        EXPECT_EQ(properties[i].type, rows[i].type);
        EXPECT_EQ(properties[i].currency, rows[i].currency);
        EXPECT_DOUBLE_EQ(properties[i].taxRate, rows[i].taxRate);
    }
    EXPECT_EQ(store.currentProperty().code, "AZURE-HOTEL");
}

void expectUnits(const std::vector<UnitModel>& actual, const std::vector<UnitModel>& rows)
{
    // Returns from this helper before the loop could read past the shorter list. The calling test
    // is not stopped by it.
    ASSERT_EQ(actual.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].unitNumber);
        EXPECT_EQ(actual[i].id, rows[i].id);
        EXPECT_EQ(actual[i].propertyId, rows[i].propertyId);
        EXPECT_EQ(actual[i].unitNumber, rows[i].unitNumber);
        EXPECT_EQ(actual[i].floor, rows[i].floor);
        EXPECT_EQ(actual[i].zone, rows[i].zone);
        EXPECT_EQ(actual[i].status, rows[i].status);
        EXPECT_EQ(actual[i].categoryName, rows[i].categoryName);
        EXPECT_EQ(actual[i].unitType, rows[i].unitType);
        // EXPECT_DOUBLE_EQ accepts a difference of a few units in the last place, so the amounts
        // need not match bit for bit.
        EXPECT_DOUBLE_EQ(actual[i].baseRate, rows[i].baseRate);
        EXPECT_EQ(actual[i].occupantName, rows[i].occupantName);
        EXPECT_EQ(actual[i].reservationId, rows[i].reservationId);
    }
}

TEST_F(StoreTest, SeedHotelUnits)
{
    // The occupied and reserved units name a guest and a reservation; the available and dirty ones
    // have neither. The reservation ids 1, 2 and 3 lead to the bookings in SeedReservations, which
    // point back to units 2, 4 and 5.
    const std::vector<UnitModel> rows = {
        {1, 1, "101", "1", "East Wing", "available", "Deluxe Ocean King", "hotel_room", 280.0, std::nullopt,
         std::nullopt},
        {2, 1, "102", "1", "East Wing", "occupied", "Deluxe Ocean King", "hotel_room", 280.0, "Lena Farrow", 1},
        {3, 1, "103", "1", "East Wing", "dirty", "Deluxe Ocean King", "hotel_room", 280.0, std::nullopt, std::nullopt},
        {4, 1, "201", "2", "West Tower", "occupied", "Executive Double Suite", "suite", 450.0, "Ravi Dunmore", 2},
        {5, 1, "202", "2", "West Tower", "reserved", "Executive Double Suite", "suite", 450.0, "Ines Calloway", 3},
        {6, 1, "PH-01", "14", "Sky Tower", "available", "Presidential Penthouse", "suite", 1250.0, std::nullopt,
         std::nullopt},
    };
    expectUnits(store.units(), rows);
}

TEST_F(StoreTest, SeedMallUnits)
{
    // The store starts at the hotel, so the mall's units are there only after this switch.
    store.switchProperty(property(3));
    // An occupied mall unit names its occupant but has no reservation, because it is let by lease.
    // The ids start at 10 and so do not overlap with the hotel's 1 to 6.
    const std::vector<UnitModel> rows = {
        {10, 3, "G-12", "G", "North Wing", "occupied", "Retail Boutique", "retail_shop", 4500.0, "Luxe Timepieces Corp",
         std::nullopt},
        {11, 3, "G-14", "G", "North Wing", "available", "Retail Boutique", "retail_shop", 4800.0, std::nullopt,
         std::nullopt},
        {12, 3, "K-01", "G", "Center Court", "occupied", "Island Kiosk", "kiosk", 2200.0, "Artisan Coffee Roasters",
         std::nullopt},
        {13, 3, "L2-01", "2", "Fashion Wing", "occupied", "Anchor Department Store", "anchor_store", 12000.0,
         "Nordic Apparel Brand", std::nullopt},
        {14, 3, "L2-05", "2", "Food Court", "available", "Food Court Stall", "retail_shop", 3200.0, std::nullopt,
         std::nullopt},
    };
    expectUnits(store.units(), rows);
}

TEST_F(StoreTest, SeedReservations)
{
    // Plain values stand in for the model's optional fields and are wrapped when compared. The
    // property id is left out because it is 1 for all three rows.
    struct ReservationRow {
        std::int64_t id;
        const char* bookingRef;
        std::int64_t unitId;
        const char* unitNumber;
        const char* roomType;
        const char* guestName;
        const char* loyaltyTier;
        const char* checkInDate;
        const char* checkOutDate;
        double nightlyRate;
        double totalAmount;
        const char* status;
        std::int64_t folioId;
        double balanceDue;
    };
    // The totals are nights times the nightly rate: 4 * 280 = 1120, 5 * 450 = 2250 and 3 * 450 =
    // 1350. The unit ids and numbers match the hotel's unit table.
    const ReservationRow rows[] = {
        {1, "BK-2026-001", 2, "102", "Deluxe Ocean King", "Lena Farrow", "platinum", "2026-10-12", "2026-10-16", 280.0,
         1120.0, "checked_in", 1, 120.0},
        {2, "BK-2026-002", 4, "201", "Executive Double Suite", "Ravi Dunmore", "gold", "2026-10-13", "2026-10-18",
         450.0, 2250.0, "checked_in", 2, 0.0},
        {3, "BK-2026-003", 5, "202", "Executive Double Suite", "Ines Calloway", "silver", "2026-10-14", "2026-10-17",
         450.0, 1350.0, "confirmed", 3, 0.0},
    };
    const auto& reservations = store.reservations();
    ASSERT_EQ(reservations.size(), std::size(rows));
    for (std::size_t i = 0; i < reservations.size(); ++i) {
        SCOPED_TRACE(rows[i].bookingRef);
        const ReservationModel& r = reservations[i];
        EXPECT_EQ(r.id, rows[i].id);
        EXPECT_EQ(r.bookingRef, rows[i].bookingRef);
        EXPECT_EQ(r.propertyId, 1);
        // With the expected value wrapped in an optional, an empty field is an ordinary mismatch
        // and needs no has_value check first.
        EXPECT_EQ(r.unitId, std::optional<std::int64_t>(rows[i].unitId));
        EXPECT_EQ(r.unitNumber, std::optional<std::string>(rows[i].unitNumber));
        EXPECT_EQ(r.roomType, rows[i].roomType);
        EXPECT_EQ(r.guestName, rows[i].guestName);
        EXPECT_EQ(r.loyaltyTier, std::optional<std::string>(rows[i].loyaltyTier));
        EXPECT_EQ(r.checkInDate, rows[i].checkInDate);
        EXPECT_EQ(r.checkOutDate, rows[i].checkOutDate);
        EXPECT_DOUBLE_EQ(r.nightlyRate, rows[i].nightlyRate);
        EXPECT_DOUBLE_EQ(r.totalAmount, rows[i].totalAmount);
        EXPECT_EQ(r.status, rows[i].status);
        EXPECT_EQ(r.folioId, rows[i].folioId);
        EXPECT_DOUBLE_EQ(r.balanceDue, rows[i].balanceDue);
        // Every seed guest has an e-mail address and a phone number.
        ASSERT_TRUE(r.guestEmail.has_value());
        EXPECT_NE(r.guestEmail->find('@'), std::string::npos) << *r.guestEmail;
        // Reading an empty optional is undefined, so the test must end here if the number is
        // missing.
        ASSERT_TRUE(r.guestPhone.has_value());
        EXPECT_FALSE(r.guestPhone->empty());
    }
}

TEST_F(StoreTest, SeedHousekeepingTasks)
{
    // A task names its unit by id and by number, and the two must agree with the hotel seed: 3 is
    // 103, 2 is 102 and 6 is PH-01. The pending departure clean belongs to the unit seeded as
    // dirty.
    const HousekeepingTaskModel rows[] = {
        {1, 3, "103", "departure_clean", "pending", "rush", "Departed 11:30 AM. VIP arrival at 15:00."},
        {2, 2, "102", "stayover_clean", "completed", "medium", "Extra towels replaced."},
        {3, 6, "PH-01", "inspection", "inspected", "high", "Penthouse verified and pre-stocked."},
    };
    const auto& tasks = store.housekeepingTasks();
    ASSERT_EQ(tasks.size(), std::size(rows));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(tasks[i].id, rows[i].id);
        EXPECT_EQ(tasks[i].unitId, rows[i].unitId);
        EXPECT_EQ(tasks[i].unitNumber, rows[i].unitNumber);
        EXPECT_EQ(tasks[i].taskType, rows[i].taskType);
        EXPECT_EQ(tasks[i].status, rows[i].status);
        EXPECT_EQ(tasks[i].priority, rows[i].priority);
        EXPECT_EQ(tasks[i].notes, rows[i].notes);
    }
}

TEST_F(StoreTest, SeedAccounts)
{
    // The first digit of a code goes with its type: 1 for assets, 2 for liabilities, 3 for equity,
    // 4 for revenue and 5 for expenses. Balances are positive for all types, so the sign does not
    // tell the side of an account.
    const AccountModel rows[] = {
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
    const auto& accounts = store.accounts();
    ASSERT_EQ(accounts.size(), std::size(rows));
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        SCOPED_TRACE(rows[i].code);
        EXPECT_EQ(accounts[i].code, rows[i].code);
        EXPECT_EQ(accounts[i].name, rows[i].name);
        EXPECT_EQ(accounts[i].type, rows[i].type);
        EXPECT_EQ(accounts[i].group, rows[i].group);
        EXPECT_DOUBLE_EQ(accounts[i].balance, rows[i].balance);
    }
}

TEST_F(StoreTest, SeedFolioAndItsLines)
{
    ASSERT_TRUE(store.activeFolio().has_value());
    const FolioModel& folio = *store.activeFolio();
    EXPECT_EQ(folio.id, 1);
    EXPECT_EQ(folio.folioNumber, "FOL-2026-1001");
    EXPECT_EQ(folio.guestName, "Lena Farrow");
    EXPECT_EQ(folio.unitNumber, "102");
    EXPECT_EQ(folio.status, "open");

    // The tax on each charge is 12 % of its amount: 33.60, 22.20 and 18.60, together 74.40. The
    // payment has neither tax nor rate, so its amount alone counts towards the paid sum.
    const FolioTransactionModel rows[] = {
        {"charge", "room_rent", "Room Night 1 Charge (Unit 102)", 280.0, 33.6, "RN-1012", "2026-10-12 14:00", 12.0},
        {"charge", "food_beverage", "Azure Rooftop Bistro Dinner", 185.0, 22.2, "POS-9981", "2026-10-12 20:30", 12.0},
        {"charge", "spa", "Seaside Hydrotherapy Massage", 155.0, 18.6, "SPA-4412", "2026-10-13 11:15", 12.0},
        {"payment", "payment_card", "Mastercard Pre-Authorization Settlement", 500.0, 0.0, "AUTH-882910",
         "2026-10-13 11:30", 0.0},
    };
    // The totals follow the lines as every posting does: the charges with their tax
    // (620.00 + 74.40), the payments, and the balance between them.
    double charged = 0.0, paid = 0.0;
    // The conditional yields the variable itself and not a copy, so the sum lands in paid or in
    // charged depending on the type.
    for (const FolioTransactionModel& row : rows)
        (row.type == "payment" ? paid : charged) += row.amount + row.taxAmount;
    // Exact equality is possible because the sum is rounded to cents first. Unrounded, adding
    // these doubles could differ from 694.4 in the last bits.
    EXPECT_EQ(folio.totalCharges, roundMoney(charged));
    EXPECT_EQ(folio.totalCharges, 694.4);
    EXPECT_EQ(folio.totalPayments, roundMoney(paid));
    // 694.40 charged less 500.00 paid leaves 194.40.
    EXPECT_EQ(folio.balance, roundMoney(charged - paid));
    EXPECT_EQ(folio.balance, 194.4);
    ASSERT_EQ(folio.transactions.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].reference);
        const FolioTransactionModel& line = folio.transactions[i];
        EXPECT_EQ(line.type, rows[i].type);
        EXPECT_EQ(line.category, rows[i].category);
        EXPECT_EQ(line.description, rows[i].description);
        EXPECT_DOUBLE_EQ(line.amount, rows[i].amount);
        EXPECT_DOUBLE_EQ(line.taxAmount, rows[i].taxAmount);
        EXPECT_EQ(line.reference, rows[i].reference);
        EXPECT_EQ(line.timestamp, rows[i].timestamp);
        // The rate is a stored value and not a computed one, so it is compared exactly.
        EXPECT_EQ(line.taxRate, rows[i].taxRate);
    }
}

TEST_F(StoreTest, SeedMallLeases)
{
    store.switchProperty(property(3));
    // The leases belong to the three units seeded as occupied, and each rent equals the base rate
    // of its unit: 4500, 2200 and 12000. The two available units have no lease.
    const MallLeaseModel rows[] = {
        {"G-12", "Luxe Timepieces & Jewelry", "Oskar Penhale", 120.0, 4500.0, 450.0, "2027-12-31", "active"},
        {"K-01", "Artisan Coffee Roasters Kiosk", "Noor Halvard", 25.0, 2200.0, 250.0, "2027-02-28", "active"},
        {"L2-01", "Nordic Apparel Brand Store", "Anders Tollefsen", 650.0, 12000.0, 1100.0, "2028-10-31", "active"},
    };
    const auto& leases = store.mallLeases();
    ASSERT_EQ(leases.size(), std::size(rows));
    for (std::size_t i = 0; i < leases.size(); ++i) {
        SCOPED_TRACE(rows[i].unitNumber);
        EXPECT_EQ(leases[i].unitNumber, rows[i].unitNumber);
        EXPECT_EQ(leases[i].tenantName, rows[i].tenantName);
        EXPECT_EQ(leases[i].contactPerson, rows[i].contactPerson);
        EXPECT_DOUBLE_EQ(leases[i].areaSqm, rows[i].areaSqm);
        EXPECT_DOUBLE_EQ(leases[i].monthlyRent, rows[i].monthlyRent);
        EXPECT_DOUBLE_EQ(leases[i].camFee, rows[i].camFee);
        EXPECT_EQ(leases[i].expiryDate, rows[i].expiryDate);
        EXPECT_EQ(leases[i].status, rows[i].status);
    }
}

TEST(StoreWithoutDeployment, GetsAWellFormedRandomKeyAndTheDefaultOrigin)
{
    // Neither store is given a key or an origin, so both have to supply their own.
    PmsState a;
    PmsState b;
    EXPECT_TRUE(a.tenantApiKey().starts_with("crv_key_d101_"));
    // The prefix takes 13 characters, which leaves 48 for the random part.
    EXPECT_EQ(a.tenantApiKey().size(), 61u);
    // Two stores built one after the other must differ, which a key fixed in the program would
    // not.
    EXPECT_NE(a.tenantApiKey(), b.tenantApiKey());
    EXPECT_EQ(a.apiBaseUrl(), "https://cloud.corvelpms.com/backend/index.php/api/v1/public");
}

// --- switching the property ---

TEST_F(StoreTest, MallKeepsReservationsAndTasksOfTheHotelAndLoadsItsLeases)
{
    // Makes one change that must survive the switch, the check-in, and one that must not, the
    // folio charge.
    store.checkIn(3, 1);
    store.addFolioCharge("spa", "Sauna", 50.0);
    // The two calls above notify as well; after the reset only the switch is counted.
    notifications = 0;

    store.switchProperty(property(3));

    // Several lists are replaced, yet listeners hear of it once.
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(store.currentProperty().id, 3);
    EXPECT_EQ(unitNumbers(store), (std::vector<std::string>{"G-12", "G-14", "K-01", "L2-01", "L2-05"}));
    for (const auto& u : store.units()) {
        EXPECT_EQ(u.propertyId, 3);
        EXPECT_FALSE(u.reservationId.has_value());
    }
    ASSERT_EQ(store.mallLeases().size(), 3u);
    EXPECT_EQ(store.mallLeases()[0].unitNumber, "G-12");
    EXPECT_EQ(store.mallLeases()[2].unitNumber, "L2-01");
    // The hotel's lists stay, with the check-in done before the switch.
    EXPECT_EQ(reservationIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(reservation(3).status, "checked_in");
    EXPECT_EQ(taskIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    // Accounts and folio are reloaded: the charge is gone.
    EXPECT_EQ(store.accounts().size(), 10u);
    EXPECT_EQ(store.activeFolio()->transactions.size(), 4u);
    // Compared with a fresh seed folio, so the charge and its tax must both be gone from the
    // balance and not just from the lines.
    EXPECT_DOUBLE_EQ(store.activeFolio()->balance, seed::folio().balance);

    const StoreChange& change = store.lastChange();
    EXPECT_TRUE(change.listReloaded(StoreChange::Units));
    EXPECT_TRUE(change.listReloaded(StoreChange::Leases));
    EXPECT_TRUE(change.listReloaded(StoreChange::Folio));
    // touches asks for a change of any kind, so a false here is stronger than a false from
    // listReloaded: neither the list nor a row of it was announced.
    EXPECT_FALSE(change.touches(StoreChange::Reservations));
    EXPECT_FALSE(change.touches(StoreChange::Tasks));
}

TEST_F(StoreTest, HotelAfterMallRebuildsFrontOfficeListsButKeepsEveryLease)
{
    // The check-in, the check-out and the extra booking below are the front office changes that
    // the return to the hotel must undo.
    store.checkIn(3, 1);
    store.checkOut(1);
    // This booking has no unit yet, and its id 9 lies outside the seeded 1 to 3, so it would show
    // up in reservationIds if it were kept.
    store.addReservation({9,
                          "BK-2026-009",
                          1,
                          {},
                          {},
                          "Suite",
                          "Walk In",
                          {},
                          {},
                          {},
                          "2026-10-20",
                          "2026-10-21",
                          300.0,
                          300.0,
                          "confirmed",
                          9,
                          0.0,
                          {}});
    store.switchProperty(property(3));
    // Takes the leases to four. A reload would bring them back to three, so the count after the
    // next switch tells the two apart.
    store.addMallLease(popUpLease());
    notifications = 0;

    store.switchProperty(property(1));

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(unitNumbers(store), (std::vector<std::string>{"101", "102", "103", "201", "202", "PH-01"}));
    // The check-in had put booking 3 into this unit, so the status shows that the units were
    // rebuilt along with the bookings.
    EXPECT_EQ(unit(1).status, "available");
    EXPECT_EQ(reservationIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(reservation(3).status, "confirmed");
    // This booking was checked out above and is back in its seeded state.
    EXPECT_EQ(reservation(1).status, "checked_in");
    EXPECT_EQ(taskIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    // Selecting a hotel does not load leases, so the added one is still last in the list.
    ASSERT_EQ(store.mallLeases().size(), 4u);
    EXPECT_EQ(store.mallLeases().back().tenantName, "Pop-Up Tea House");
    EXPECT_FALSE(store.lastChange().touches(StoreChange::Leases));
    EXPECT_TRUE(store.lastChange().listReloaded(StoreChange::Reservations));
    EXPECT_TRUE(store.lastChange().listReloaded(StoreChange::Tasks));
}

TEST_F(StoreTest, SelectingTheMallAgainDropsALeaseAddedSinceTheLastLoad)
{
    store.switchProperty(property(3));
    store.addMallLease(popUpLease());
    // Unlike a switch to the hotel, selecting a mall loads the leases again, even when that mall
    // is already current. The four leases become the three of the seed.
    store.switchProperty(property(3));
    EXPECT_EQ(store.mallLeases().size(), 3u);
}

TEST_F(StoreTest, ApartmentsUseTheHotelSeedWithTheirOwnPropertyId)
{
    store.switchProperty(property(2));
    EXPECT_EQ(store.currentProperty().name, "Azure Horizon Serviced Apartments");
    EXPECT_EQ(unitNumbers(store), (std::vector<std::string>{"101", "102", "103", "201", "202", "PH-01"}));
    // The unit numbers are the hotel's, so the property id is what tells these records from those
    // loaded at the start. The reservations below are renumbered in the same way.
    for (const auto& u : store.units())
        EXPECT_EQ(u.propertyId, 2) << u.unitNumber;
    ASSERT_EQ(store.reservations().size(), 3u);
    for (const auto& r : store.reservations())
        EXPECT_EQ(r.propertyId, 2) << r.bookingRef;
    EXPECT_EQ(store.housekeepingTasks().size(), 3u);
}

TEST_F(StoreTest, ChoosingTheSamePropertyAgainDiscardsChangesAndNotifiesOnce)
{
    // The three changes reach the bookings and units, the folio, and the tasks, so each reloaded
    // list has something to lose. The payment equals the seeded balance and settles the folio
    // exactly.
    store.checkIn(3, 1);
    store.addFolioPayment("Cash", 194.4);
    store.updateHousekeepingStatus(1, "in_progress");
    notifications = 0;

    // The argument comes from the store itself, so switchProperty is handed the value it is about
    // to set. Choosing the current property is not skipped as a change to nothing.
    store.switchProperty(store.currentProperty());

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(reservation(3).status, "confirmed");
    EXPECT_EQ(unit(1).status, "available");
    // Unit 5 was reserved for booking 3, which was checked into unit 1 instead. Both units must
    // return to their seeded status.
    EXPECT_EQ(unit(5).status, "reserved");
    EXPECT_EQ(task(1).status, "pending");
    EXPECT_EQ(store.activeFolio()->status, "open");
    EXPECT_EQ(store.activeFolio()->transactions.size(), 4u);
}

TEST_F(StoreTest, SwitchingLeavesLoginsThemeKeyAndMetricsAlone)
{
    // Each of these calls changes something that does not belong to a single property, and all of
    // it must outlast the switches.
    store.executeNightAudit();
    store.toggleTheme();
    store.setDemoRole("accountant");
    store.createStaffCredential("x@example.com", "New Hire", "+1 555 0100", "housekeeper");
    store.regenerateTenantApiKey();
    // Read after the new key was made, and copied, so the later comparison does not depend on the
    // store's own string.
    const std::string key = store.tenantApiKey();

    // Going to the mall and back runs both kinds of loading, the mall's and the hotel's.
    store.switchProperty(property(3));
    store.switchProperty(property(1));

    // The night audit added 2450 to the seeded 14880. Reloaded metrics would show 14880 again.
    EXPECT_DOUBLE_EQ(revenue(), 14880.0 + 2450.0);
    EXPECT_TRUE(store.isDarkMode());
    EXPECT_EQ(store.currentUser().role, "accountant");
    // The seven seeded logins and the one created above.
    EXPECT_EQ(store.staffUsers().size(), 8u);
    EXPECT_EQ(store.tenantApiKey(), key);
    EXPECT_EQ(store.properties().size(), 3u);
}

TEST_F(StoreTest, TaxOfTheSelectedPropertyAppliesAfterASwitch)
{
    store.switchProperty(property(2));
    // 10 % of 50.00 is 5.00. Had the hotel's 12 % still applied, the tax would be 6.00.
    store.addFolioCharge("laundry", "Pressing", 50.0);
    EXPECT_DOUBLE_EQ(store.activeFolio()->transactions.back().taxAmount, 5.0);
}

// --- provisioning ---

TEST_F(StoreTest, ProvisionedPropertyIsAppendedSelectedAndSeededInOneNotification)
{
    // Gives the new property's seed something to overwrite: the booking has to be confirmed again
    // afterwards.
    store.checkIn(3, 1);
    notifications = 0;
    const PropertyModel tower{4, "Azure Marina Residences", "AZURE-MARINA", "apartments", "USD", 9.0};

    store.provisionProperty(tower);

    // Appending, selecting and loading are announced together, so a listener does not see the new
    // property listed but not yet selected.
    EXPECT_EQ(notifications, 1);
    ASSERT_EQ(store.properties().size(), 4u);
    EXPECT_EQ(store.properties().back().code, "AZURE-MARINA");
    EXPECT_EQ(store.currentProperty().id, 4);
    EXPECT_EQ(reservation(3).status, "confirmed");
    for (const auto& u : store.units())
        EXPECT_EQ(u.propertyId, 4);

    const StoreChange& change = store.lastChange();
    // The property list reports one inserted row at index 3, behind the three seeded ones, so a
    // view can add that row without rebuilding. The units are reported as a whole reload in the
    // same change.
    ASSERT_EQ(change.rows.size(), 1u);
    EXPECT_EQ(change.rows[0].list, StoreChange::Properties);
    EXPECT_EQ(change.rows[0].kind, StoreChange::RowKind::Inserted);
    EXPECT_EQ(change.rows[0].index, 3u);
    EXPECT_TRUE(change.listReloaded(StoreChange::Units));
}

TEST_F(StoreTest, ProvisionedMallGetsTheMallSeed)
{
    // The type selects the mall's seed with five units and three leases. The three reservations
    // are those of the hotel the store started with, which a mall leaves in place.
    store.provisionProperty({4, "Corvel Riverside Arcade", "CORVEL-ARCADE", "mall_commercial", "USD", 7.0});
    EXPECT_EQ(store.units().size(), 5u);
    EXPECT_EQ(store.units().front().propertyId, 3);
    EXPECT_EQ(store.mallLeases().size(), 3u);
    EXPECT_EQ(store.reservations().size(), 3u);
}

// Views reload exactly the lists a switch announces: a mall announced as a hotel
// would leave its leases stale, a hotel announced as a mall its bookings.
TEST_F(StoreTest, EverySwitchAnnouncesTheListsOfItsKind)
{
    struct Step {
        const char* what;
        bool provision;
        // Held by value, so provisioning in an earlier step, which grows the store's list, cannot
        // affect the property of a later one.
        PropertyModel property;
    };
    // The steps run in turn on the same store and alternate between a mall and the other kind, so
    // what one step announced would be wrong for the next. Provisioned properties use the ids 4
    // and 5, after the seeded three.
    const Step steps[] = {
        {"switch to the mall", false, property(3)},
        {"switch to the apartments", false, property(2)},
        {"provision a mall", true, {4, "Corvel Riverside Arcade", "CORVEL-ARCADE", "mall_commercial", "USD", 7.0}},
        {"provision apartments", true, {5, "Azure Marina Residences", "AZURE-MARINA", "apartments", "USD", 9.0}},
        {"switch to the hotel", false, property(1)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.provision)
            store.provisionProperty(step.property);
        else
            store.switchProperty(step.property);
        const StoreChange& change = store.lastChange();
        // This flag turns the expectations below around: a mall announces leases, while the other
        // kinds announce reservations and tasks.
        const bool mall = step.property.type == "mall_commercial";
        for (StoreChange::Area reloaded : {StoreChange::Units, StoreChange::Accounts, StoreChange::Folio})
            EXPECT_TRUE(change.listReloaded(reloaded)) << reloaded;
        EXPECT_EQ(change.listReloaded(StoreChange::Leases), mall);
        EXPECT_EQ(change.touches(StoreChange::Reservations), !mall);
        EXPECT_EQ(change.listReloaded(StoreChange::Tasks), !mall);
        // Only provisioning adds a row to the property list; a plain switch leaves that area out
        // of the change.
        EXPECT_EQ(change.touches(StoreChange::Properties), step.provision);
        // Untouched areas are never "reloaded".
        for (StoreChange::Area untouched : {StoreChange::StaffUsers, StoreChange::Metrics, StoreChange::ApiKey})
            EXPECT_FALSE(change.listReloaded(untouched)) << untouched;
    }
}

TEST_F(StoreTest, AChangeOfRowsIsNotAReload)
{
    // A check-in alters one booking and the units involved, so it is announced by rows. A view
    // that took this for a reload would rebuild its whole list for it.
    store.checkIn(3, 1);
    const StoreChange& change = store.lastChange();
    EXPECT_FALSE(change.listReloaded(StoreChange::Reservations));
    EXPECT_FALSE(change.listReloaded(StoreChange::Units));
    // Lists the check-in did not touch are not reloaded either.
    EXPECT_FALSE(change.listReloaded(StoreChange::Leases));
    EXPECT_FALSE(change.listReloaded(StoreChange::Tasks));
    // A change that announces nothing does not pass for a reload.
    EXPECT_FALSE(StoreChange{}.listReloaded(StoreChange::Units));
}

// --- theme ---

TEST_F(StoreTest, ToggleThemeTwiceReturnsToLightAndNotifiesTwice)
{
    store.toggleTheme();
    EXPECT_TRUE(store.isDarkMode());
    EXPECT_TRUE(store.lastChange().touches(StoreChange::Theme));
    store.toggleTheme();
    EXPECT_FALSE(store.isDarkMode());
    // Each toggle notifies once, including the one that leads back to the starting state.
    EXPECT_EQ(notifications, 2);
}

// --- listeners ---

TEST(StoreListeners, AreCalledInInsertionOrderAndCanBeRemoved)
{
    // A store without the fixture, so the listeners added here are the ones whose calls are
    // recorded.
    PmsState store;
    std::string calls;
    // The id returned here is what removes this listener later; the other two are not kept because
    // they stay registered.
    const auto a = store.addListener([&] { calls += 'a'; });
    store.addListener([&] { calls += 'b'; });
    store.addListener([&] { calls += 'c'; });

    store.toggleTheme();
    EXPECT_EQ(calls, "abc");

    store.removeListener(a);
    store.removeListener(9999);  // unknown id: ignored
    // Without this the letters of the first notification would still be in front of the second.
    calls.clear();
    store.toggleTheme();
    EXPECT_EQ(calls, "bc");
}

TEST(StoreListeners, ListenersSeeTheFinishedChange)
{
    PmsState store;
    std::string seenStatus;
    std::string seenUnit;
    // The listener reads the store from inside the notification. It would record the old statuses
    // if it were called between the update of the booking and that of the unit.
    store.addListener([&] {
        for (const auto& r : store.reservations())
            if (r.id == 3)
                seenStatus = r.status;
        // The first unit has id 1, the one the booking is checked into below.
        seenUnit = store.units()[0].status;
    });
    store.checkIn(3, 1);
    EXPECT_EQ(seenStatus, "checked_in");
    EXPECT_EQ(seenUnit, "occupied");
}

TEST(StoreListeners, AListenerRemovedByAnEarlierOneIsNotCalled)
{
    PmsState store;
    std::string calls;
    // Declared ahead of the first listener, which captures it by reference. The real id is filled
    // in below, before the toggle that makes the listener use it.
    PmsState::ListenerId second = 0;
    store.addListener([&] {
        calls += 'a';
        // Runs in the middle of a notification. The second listener was registered when it began,
        // so the store must notice the removal before reaching it and still go on to the third.
        store.removeListener(second);
    });
    second = store.addListener([&] { calls += 'b'; });
    store.addListener([&] { calls += 'c'; });

    store.toggleTheme();
    EXPECT_EQ(calls, "ac");
}

TEST(StoreListeners, AListenerCanRemoveItselfWhileRunning)
{
    PmsState store;
    int once = 0;
    int other = 0;
    PmsState::ListenerId self = 0;
    // The captured string makes the callable own heap state that must outlive
    // its own removal.
    self = store.addListener([&, tag = std::string(64, 'x')] {
        ++once;
        // From here on the store no longer lists this callable, yet its body is still running and
        // reads its captured string on the next line. The store must therefore keep it alive until
        // the call returns.
        store.removeListener(self);
        // 64 characters are more than common small-string buffers hold, so the text is on the heap
        // and would be released along with the callable.
        EXPECT_EQ(tag.size(), 64u);
    });
    store.addListener([&] { ++other; });

    store.toggleTheme();
    store.toggleTheme();
    EXPECT_EQ(once, 1);
    // The second listener is called in both rounds, so the removal in the first round made the
    // store neither skip it nor stop early.
    EXPECT_EQ(other, 2);
}

TEST(StoreListeners, AListenerAddedDuringANotificationWaitsForTheNextOne)
{
    PmsState store;
    int late = 0;
    // Limits the listener to one addition. Without it each toggle would register another, and the
    // count of 1 at the end would no longer show when a listener starts to be called.
    bool added = false;
    store.addListener([&] {
        if (!added) {
            added = true;
            store.addListener([&] { ++late; });
        }
    });
    store.toggleTheme();
    // The new listener joined the list while it was being worked through, and the running
    // notification must not reach it.
    EXPECT_EQ(late, 0);
    store.toggleTheme();
    // The second toggle is the first notification that begins with it registered.
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace corvel::testing
