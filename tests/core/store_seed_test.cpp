#include "store_fixture.h"

#include "core/role_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvel::testing {
namespace {

std::vector<std::string> unitNumbers(const PmsState& s)
{
    std::vector<std::string> out;
    for (const auto& u : s.units())
        out.push_back(u.unitNumber);
    return out;
}

std::vector<std::int64_t> reservationIds(const PmsState& s)
{
    std::vector<std::int64_t> out;
    for (const auto& r : s.reservations())
        out.push_back(r.id);
    return out;
}

std::vector<std::int64_t> taskIds(const PmsState& s)
{
    std::vector<std::int64_t> out;
    for (const auto& t : s.housekeepingTasks())
        out.push_back(t.id);
    return out;
}

MallLeaseModel popUpLease()
{
    return {"L2-05", "Pop-Up Tea House", "Mei Larkin", 40.0, 3200.0, 300.0, "2027-06-30", "active"};
}

// --- right after construction ---

TEST_F(StoreTest, ConstructionLoadsTheHotelSeedWithoutNotifying)
{
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(store.currentProperty().id, 1);
    EXPECT_EQ(store.currentProperty().type, "hotel");
    EXPECT_FALSE(store.isDarkMode());

    EXPECT_EQ(unitNumbers(store), (std::vector<std::string>{"101", "102", "103", "201", "202", "PH-01"}));
    for (const auto& u : store.units())
        EXPECT_EQ(u.propertyId, 1) << u.unitNumber;
    EXPECT_EQ(reservationIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(taskIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    ASSERT_EQ(store.accounts().size(), 10u);
    EXPECT_EQ(store.accounts().front().code, "1010");
    EXPECT_EQ(store.accounts().back().code, "5030");
    EXPECT_TRUE(store.mallLeases().empty());

    ASSERT_TRUE(store.activeFolio().has_value());
    const FolioModel& folio = *store.activeFolio();
    EXPECT_EQ(folio.folioNumber, "FOL-2026-1001");
    EXPECT_EQ(folio.transactions.size(), 4u);
    EXPECT_DOUBLE_EQ(folio.totalCharges, 620.0);
    EXPECT_DOUBLE_EQ(folio.totalPayments, 500.0);
    EXPECT_DOUBLE_EQ(folio.balance, 120.0);
    EXPECT_EQ(folio.status, "open");
}

TEST_F(StoreTest, SeedLoginsFollowTheRoleCatalogueAndTheSuperAdminIsCurrent)
{
    const auto& users = store.staffUsers();
    ASSERT_EQ(users.size(), 7u);
    const auto& catalog = roleCatalog();
    ASSERT_EQ(catalog.size(), 7u);
    for (std::size_t i = 0; i < users.size(); ++i) {
        SCOPED_TRACE(users[i].fullName);
        EXPECT_EQ(users[i].id, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(users[i].role, catalog[i].key);
        EXPECT_EQ(users[i].roleName, catalog[i].displayName);
        EXPECT_EQ(users[i].permissions, catalog[i].permissions);
        EXPECT_TRUE(users[i].isActive);
        EXPECT_EQ(users[i].tenantDataId, "d101");
    }
    EXPECT_EQ(store.currentUser().id, 1);
    EXPECT_EQ(store.currentUser().role, "super_admin");
}

TEST_F(StoreTest, DeploymentSettingsBecomeKeyAndApiBaseUrl)
{
    EXPECT_EQ(store.tenantApiKey(), kSeedKey);
    EXPECT_EQ(store.apiBaseUrl(), std::string(kOrigin) + "/backend/index.php/api/v1/public");
}

TEST_F(StoreTest, MetricsKeepTheirOrderAndKeepWholeNumbersApartFromReals)
{
    struct Expected {
        const char* key;
        MetricValue value;
    };
    const std::vector<Expected> expected = {
        {"occupancy_rate", 78.5},       {"adr", 310.0},
        {"revpar", 243.35},             {"today_arrivals", std::int64_t{14}},
        {"today_departures", std::int64_t{9}}, {"in_house_guests", std::int64_t{48}},
        {"today_room_revenue", 14880.0}, {"total_units", std::int64_t{24}},
        {"occupied_units", std::int64_t{18}}, {"available_units", std::int64_t{4}},
        {"dirty_units", std::int64_t{2}},
    };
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

TEST(StoreWithoutDeployment, GetsAWellFormedRandomKeyAndTheDefaultOrigin)
{
    PmsState a;
    PmsState b;
    EXPECT_TRUE(a.tenantApiKey().starts_with("crv_key_d101_"));
    EXPECT_EQ(a.tenantApiKey().size(), 61u);
    EXPECT_NE(a.tenantApiKey(), b.tenantApiKey());
    EXPECT_EQ(a.apiBaseUrl(),
              "https://cloud.corvelpms.com/backend/index.php/api/v1/public");
}

// --- switching the property ---

TEST_F(StoreTest, MallKeepsReservationsAndTasksOfTheHotelAndLoadsItsLeases)
{
    store.checkIn(3, 1);
    store.addFolioCharge("spa", "Sauna", 50.0);
    notifications = 0;

    store.switchProperty(property(3));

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
    EXPECT_DOUBLE_EQ(store.activeFolio()->balance, 120.0);

    const StoreChange& change = store.lastChange();
    EXPECT_TRUE(change.listReloaded(StoreChange::Units));
    EXPECT_TRUE(change.listReloaded(StoreChange::Leases));
    EXPECT_TRUE(change.listReloaded(StoreChange::Folio));
    EXPECT_FALSE(change.touches(StoreChange::Reservations));
    EXPECT_FALSE(change.touches(StoreChange::Tasks));
}

TEST_F(StoreTest, HotelAfterMallRebuildsFrontOfficeListsButKeepsEveryLease)
{
    store.checkIn(3, 1);
    store.checkOut(1);
    store.addReservation({9, "BK-2026-009", 1, {}, {}, "Suite", "Walk In", {}, {}, {},
                          "2026-10-20", "2026-10-21", 300.0, 300.0, "confirmed", 9, 0.0});
    store.switchProperty(property(3));
    store.addMallLease(popUpLease());
    notifications = 0;

    store.switchProperty(property(1));

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(unitNumbers(store), (std::vector<std::string>{"101", "102", "103", "201", "202", "PH-01"}));
    EXPECT_EQ(unit(1).status, "available");
    EXPECT_EQ(reservationIds(store), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(reservation(3).status, "confirmed");
    EXPECT_EQ(reservation(1).status, "checked_in");
    EXPECT_EQ(taskIds(store), (std::vector<std::int64_t>{1, 2, 3}));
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
    store.switchProperty(property(3));
    EXPECT_EQ(store.mallLeases().size(), 3u);
}

TEST_F(StoreTest, ApartmentsUseTheHotelSeedWithTheirOwnPropertyId)
{
    store.switchProperty(property(2));
    EXPECT_EQ(store.currentProperty().name, "Azure Horizon Serviced Apartments");
    EXPECT_EQ(unitNumbers(store), (std::vector<std::string>{"101", "102", "103", "201", "202", "PH-01"}));
    for (const auto& u : store.units())
        EXPECT_EQ(u.propertyId, 2) << u.unitNumber;
    ASSERT_EQ(store.reservations().size(), 3u);
    for (const auto& r : store.reservations())
        EXPECT_EQ(r.propertyId, 2) << r.bookingRef;
    EXPECT_EQ(store.housekeepingTasks().size(), 3u);
}

TEST_F(StoreTest, ChoosingTheSamePropertyAgainDiscardsChangesAndNotifiesOnce)
{
    store.checkIn(3, 1);
    store.addFolioPayment("Cash", 120.0);
    store.updateHousekeepingStatus(1, "in_progress");
    notifications = 0;

    store.switchProperty(store.currentProperty());

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(reservation(3).status, "confirmed");
    EXPECT_EQ(unit(1).status, "available");
    EXPECT_EQ(unit(5).status, "reserved");
    EXPECT_EQ(task(1).status, "pending");
    EXPECT_EQ(store.activeFolio()->status, "open");
    EXPECT_EQ(store.activeFolio()->transactions.size(), 4u);
}

TEST_F(StoreTest, SwitchingLeavesLoginsThemeKeyAndMetricsAlone)
{
    store.executeNightAudit();
    store.toggleTheme();
    store.setDemoRole("accountant");
    store.createStaffCredential("x@example.com", "New Hire", "+1 555 0100", "housekeeper");
    store.regenerateTenantApiKey();
    const std::string key = store.tenantApiKey();

    store.switchProperty(property(3));
    store.switchProperty(property(1));

    EXPECT_DOUBLE_EQ(revenue(), 14880.0 + 2450.0);
    EXPECT_TRUE(store.isDarkMode());
    EXPECT_EQ(store.currentUser().role, "accountant");
    EXPECT_EQ(store.staffUsers().size(), 8u);
    EXPECT_EQ(store.tenantApiKey(), key);
    EXPECT_EQ(store.properties().size(), 3u);
}

TEST_F(StoreTest, TaxOfTheSelectedPropertyAppliesAfterASwitch)
{
    store.switchProperty(property(2));
    store.addFolioCharge("laundry", "Pressing", 50.0);
    EXPECT_DOUBLE_EQ(store.activeFolio()->transactions.back().taxAmount, 5.0);
}

// --- provisioning ---

TEST_F(StoreTest, ProvisionedPropertyIsAppendedSelectedAndSeededInOneNotification)
{
    store.checkIn(3, 1);
    notifications = 0;
    const PropertyModel tower{4, "Azure Marina Residences", "AZURE-MARINA", "apartments", "USD", 9.0};

    store.provisionProperty(tower);

    EXPECT_EQ(notifications, 1);
    ASSERT_EQ(store.properties().size(), 4u);
    EXPECT_EQ(store.properties().back().code, "AZURE-MARINA");
    EXPECT_EQ(store.currentProperty().id, 4);
    EXPECT_EQ(reservation(3).status, "confirmed");
    for (const auto& u : store.units())
        EXPECT_EQ(u.propertyId, 4);

    const StoreChange& change = store.lastChange();
    ASSERT_EQ(change.rows.size(), 1u);
    EXPECT_EQ(change.rows[0].list, StoreChange::Properties);
    EXPECT_EQ(change.rows[0].kind, StoreChange::RowKind::Inserted);
    EXPECT_EQ(change.rows[0].index, 3u);
    EXPECT_TRUE(change.listReloaded(StoreChange::Units));
}

TEST_F(StoreTest, ProvisionedMallGetsTheMallSeed)
{
    store.provisionProperty({4, "Corvel Riverside Arcade", "CORVEL-ARCADE", "mall_commercial", "USD", 7.0});
    EXPECT_EQ(store.units().size(), 5u);
    EXPECT_EQ(store.units().front().propertyId, 3);
    EXPECT_EQ(store.mallLeases().size(), 3u);
    EXPECT_EQ(store.reservations().size(), 3u);
}

// --- theme ---

TEST_F(StoreTest, ToggleThemeTwiceReturnsToLightAndNotifiesTwice)
{
    store.toggleTheme();
    EXPECT_TRUE(store.isDarkMode());
    EXPECT_TRUE(store.lastChange().touches(StoreChange::Theme));
    store.toggleTheme();
    EXPECT_FALSE(store.isDarkMode());
    EXPECT_EQ(notifications, 2);
}

// --- listeners ---

TEST(StoreListeners, AreCalledInInsertionOrderAndCanBeRemoved)
{
    PmsState store;
    std::string calls;
    const auto a = store.addListener([&] { calls += 'a'; });
    store.addListener([&] { calls += 'b'; });
    store.addListener([&] { calls += 'c'; });

    store.toggleTheme();
    EXPECT_EQ(calls, "abc");

    store.removeListener(a);
    store.removeListener(9999);  // unknown id: ignored
    calls.clear();
    store.toggleTheme();
    EXPECT_EQ(calls, "bc");
}

TEST(StoreListeners, ListenersSeeTheFinishedChange)
{
    PmsState store;
    std::string seenStatus;
    std::string seenUnit;
    store.addListener([&] {
        for (const auto& r : store.reservations())
            if (r.id == 3)
                seenStatus = r.status;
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
    PmsState::ListenerId second = 0;
    store.addListener([&] {
        calls += 'a';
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
        store.removeListener(self);
        EXPECT_EQ(tag.size(), 64u);
    });
    store.addListener([&] { ++other; });

    store.toggleTheme();
    store.toggleTheme();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(other, 2);
}

TEST(StoreListeners, AListenerAddedDuringANotificationWaitsForTheNextOne)
{
    PmsState store;
    int late = 0;
    bool added = false;
    store.addListener([&] {
        if (!added) {
            added = true;
            store.addListener([&] { ++late; });
        }
    });
    store.toggleTheme();
    EXPECT_EQ(late, 0);
    store.toggleTheme();
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace corvel::testing
