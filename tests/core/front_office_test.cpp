#include "store_fixture.h"

#include "case_text.h"
#include "core/front_office_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace corvel::testing {
namespace {

ReservationModel walkIn(std::int64_t id)
{
    return {id,
            "BK-2026-00" + std::to_string(id),
            1,
            {},
            {},
            "Presidential Penthouse",
            "Hal Brisk",
            "hal@example.com",
            "+1 555 0160",
            {},
            "2026-10-20",
            "2026-10-22",
            1250.0,
            2500.0,
            "confirmed",
            id,
            0.0,
            {}};
}

// --- checkIn ---

TEST_F(StoreTest, CheckInMovesTheGuestIntoTheUnitAndReleasesTheHeldRoom)
{
    EXPECT_TRUE(store.checkIn(3, 1));

    EXPECT_EQ(notifications, 1);
    const ReservationModel& r = reservation(3);
    EXPECT_EQ(r.status, "checked_in");
    EXPECT_EQ(r.unitId, 1);
    EXPECT_EQ(r.unitNumber, "101");
    EXPECT_EQ(r.loyaltyTier, "silver");
    EXPECT_EQ(r.guestEmail, "ines.calloway@example.com");
    EXPECT_EQ(r.folioId, 3);

    const UnitModel& u = unit(1);
    EXPECT_EQ(u.status, "occupied");
    EXPECT_EQ(u.occupantName, "Ines Calloway");
    EXPECT_EQ(u.reservationId, 3);
    EXPECT_EQ(u.categoryName, "Deluxe Ocean King");

    // 202 was held for reservation 3: it must not stay blocked.
    const UnitModel& held = unit(5);
    EXPECT_EQ(held.status, "available");
    EXPECT_FALSE(held.occupantName.has_value());
    EXPECT_FALSE(held.reservationId.has_value());
    EXPECT_EQ(held.unitNumber, "202");
}

TEST_F(StoreTest, CheckInIntoTheHeldRoomOccupiesIt)
{
    store.checkIn(3, 5);
    EXPECT_EQ(unit(5).status, "occupied");
    EXPECT_EQ(unit(5).reservationId, 3);
    EXPECT_EQ(reservation(3).unitNumber, "202");
}

TEST_F(StoreTest, CheckInLeavesRoomsHeldForOtherReservations)
{
    // Reservation 2 is in 201; a held room of reservation 3 is not its business.
    store.checkIn(2, 6);
    EXPECT_EQ(unit(5).status, "reserved");
    EXPECT_EQ(unit(5).reservationId, 3);
}

TEST_F(StoreTest, CheckInOfANewReservationTakesTheUnitNumber)
{
    store.addReservation(walkIn(4));
    store.checkIn(4, 6);
    EXPECT_EQ(reservation(4).unitId, 6);
    EXPECT_EQ(reservation(4).unitNumber, "PH-01");
    EXPECT_FALSE(reservation(4).loyaltyTier.has_value());
    EXPECT_EQ(unit(6).occupantName, "Hal Brisk");
}

struct RefusedCheckIn {
    const char* name;
    std::int64_t reservationId;
    std::int64_t unitId;
};

void PrintTo(const RefusedCheckIn& c, std::ostream* os)
{
    *os << "reservation=" << c.reservationId << ", unit=" << c.unitId;
}

class CheckInRefused : public StoreTest, public ::testing::WithParamInterface<RefusedCheckIn> {};

// The rules hold for every caller, not only for the check-in dialog: nothing changes,
// the caller is told, and the listeners still hear of the call once.
TEST_P(CheckInRefused, ChangesNothing)
{
    const RefusedCheckIn& c = GetParam();
    const std::vector<UnitModel> unitsBefore = store.units();
    const std::deque<ReservationModel> reservationsBefore = store.reservations();

    EXPECT_FALSE(store.checkIn(c.reservationId, c.unitId));

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(store.lastChange().areas, StoreChange::None);
    ASSERT_EQ(store.units().size(), unitsBefore.size());
    for (std::size_t i = 0; i < unitsBefore.size(); ++i) {
        EXPECT_EQ(store.units()[i].status, unitsBefore[i].status) << i;
        EXPECT_EQ(store.units()[i].reservationId, unitsBefore[i].reservationId) << i;
    }
    for (std::size_t i = 0; i < reservationsBefore.size(); ++i) {
        EXPECT_EQ(store.reservations()[i].status, reservationsBefore[i].status) << i;
        EXPECT_EQ(store.reservations()[i].unitId, reservationsBefore[i].unitId) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckInRefused,
                         ::testing::Values(
                             // No such room: the guest would be in house nowhere.
                             RefusedCheckIn{"UnknownUnit", 3, 99}, RefusedCheckIn{"DirtyUnit", 3, 3},
                             // Lena Farrow is in 102.
                             RefusedCheckIn{"OccupiedUnit", 3, 2},
                             // Ravi Dunmore is in house already.
                             RefusedCheckIn{"GuestInHouse", 2, 6}, RefusedCheckIn{"UnknownReservation", 42, 1}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(StoreTest, CheckedOutGuestCannotBeCheckedInAgain)
{
    ASSERT_TRUE(store.checkOut(1));
    EXPECT_FALSE(store.checkIn(1, 1));
    EXPECT_EQ(reservation(1).status, "checked_out");
    EXPECT_EQ(unit(1).status, "available");
}

// A property switch reloads the units while the guests stay in house: the mall's
// G-14 reads available again although Ines Calloway's check-in still holds it.
TEST_F(StoreTest, NoSecondGuestIntoAUnitThatAReloadFreed)
{
    store.switchProperty(property(3));
    ASSERT_EQ(unit(11).unitNumber, "G-14");
    ASSERT_TRUE(store.checkIn(3, 11));
    store.switchProperty(property(3));
    ASSERT_EQ(unit(11).status, "available");
    ASSERT_EQ(reservation(3).unitId, 11);

    store.addReservation(walkIn(4));
    std::vector<std::string> offered;
    for (std::size_t i : checkInCandidates(store))
        offered.push_back(store.units()[i].unitNumber);
    EXPECT_EQ(offered, (std::vector<std::string>{"L2-05"}));
    EXPECT_FALSE(store.checkIn(4, 11));
    EXPECT_EQ(reservation(4).status, "confirmed");
    EXPECT_FALSE(unit(11).occupantName.has_value());
    // The other free unit takes the walk-in.
    EXPECT_TRUE(store.checkIn(4, 14));
}

TEST_F(StoreTest, CheckInReportsTheReplacedRows)
{
    store.checkIn(3, 1);
    const StoreChange& change = store.lastChange();
    ASSERT_EQ(change.rows.size(), 3u);
    EXPECT_EQ(change.rows[0].list, StoreChange::Reservations);
    EXPECT_EQ(change.rows[0].index, 2u);
    EXPECT_EQ(change.rows[1].list, StoreChange::Units);
    EXPECT_EQ(change.rows[1].index, 0u);
    EXPECT_EQ(change.rows[2].list, StoreChange::Units);
    EXPECT_EQ(change.rows[2].index, 4u);
    for (const auto& row : change.rows)
        EXPECT_EQ(row.kind, StoreChange::RowKind::Replaced);
    EXPECT_FALSE(change.listReloaded(StoreChange::Units));
}

// --- checkOut ---

TEST_F(StoreTest, CheckOutFreesTheRoomAndQueuesARushClean)
{
    EXPECT_TRUE(store.checkOut(1));

    EXPECT_EQ(notifications, 1);
    const ReservationModel& r = reservation(1);
    EXPECT_EQ(r.status, "checked_out");
    EXPECT_DOUBLE_EQ(r.balanceDue, 0.0);
    EXPECT_EQ(r.loyaltyTier, "platinum");
    EXPECT_EQ(r.unitId, 2);
    EXPECT_EQ(r.unitNumber, "102");

    const UnitModel& u = unit(2);
    EXPECT_EQ(u.status, "dirty");
    EXPECT_FALSE(u.occupantName.has_value());
    EXPECT_FALSE(u.reservationId.has_value());

    ASSERT_EQ(store.housekeepingTasks().size(), 4u);
    const HousekeepingTaskModel& t = store.housekeepingTasks().front();
    EXPECT_EQ(t.id, 4);
    EXPECT_EQ(t.unitId, 2);
    EXPECT_EQ(t.unitNumber, "102");
    EXPECT_EQ(t.taskType, "departure_clean");
    EXPECT_EQ(t.status, "pending");
    EXPECT_EQ(t.priority, "rush");
    EXPECT_EQ(t.notes, "Checkout completed. Clean for incoming guest.");

    // The folio is not part of a check-out.
    EXPECT_DOUBLE_EQ(store.activeFolio()->balance, 194.4);

    bool taskInsertedAtTop = false;
    for (const auto& row : store.lastChange().rows)
        if (row.list == StoreChange::Tasks)
            taskInsertedAtTop = row.kind == StoreChange::RowKind::Inserted && row.index == 0;
    EXPECT_TRUE(taskInsertedAtTop);
}

TEST_F(StoreTest, SecondCheckOutTaskIsNumberedFromTheGrownList)
{
    store.checkOut(1);
    store.checkOut(2);
    ASSERT_EQ(store.housekeepingTasks().size(), 5u);
    EXPECT_EQ(store.housekeepingTasks()[0].id, 5);
    EXPECT_EQ(store.housekeepingTasks()[0].unitNumber, "201");
    EXPECT_EQ(store.housekeepingTasks()[1].id, 4);
}

TEST_F(StoreTest, CheckOutOfAGuestNotInHouseChangesNothing)
{
    // Ines Calloway has not arrived; her held room must not turn dirty.
    EXPECT_FALSE(store.checkOut(3));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(reservation(3).status, "confirmed");
    EXPECT_EQ(unit(5).status, "reserved");
    EXPECT_EQ(store.housekeepingTasks().size(), 3u);
    EXPECT_EQ(store.lastChange().areas, StoreChange::None);

    // Nor twice: the second check-out would queue a second departure clean.
    ASSERT_TRUE(store.checkOut(1));
    EXPECT_FALSE(store.checkOut(1));
    EXPECT_EQ(store.housekeepingTasks().size(), 4u);
}

TEST_F(StoreTest, CheckOutOfAnUnknownReservationNotifiesWithoutChange)
{
    EXPECT_FALSE(store.checkOut(77));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(store.housekeepingTasks().size(), 3u);
    EXPECT_EQ(unit(2).status, "occupied");
}

// --- addReservation ---

TEST_F(StoreTest, NewReservationGoesOnTopAsGiven)
{
    store.addReservation(walkIn(4));
    EXPECT_EQ(notifications, 1);
    ASSERT_EQ(store.reservations().size(), 4u);
    EXPECT_EQ(store.reservations()[0].id, 4);
    EXPECT_FALSE(store.reservations()[0].unitNumber.has_value());
    EXPECT_EQ(store.reservations()[1].id, 1);

    const StoreChange& change = store.lastChange();
    ASSERT_EQ(change.rows.size(), 1u);
    EXPECT_EQ(change.rows[0].list, StoreChange::Reservations);
    EXPECT_EQ(change.rows[0].kind, StoreChange::RowKind::Inserted);
    EXPECT_EQ(change.rows[0].index, 0u);
}

TEST_F(StoreTest, DuplicateReservationIdIsAcceptedAndTheTopOneIsFound)
{
    ReservationModel dup = walkIn(3);
    dup.guestName = "Duplicate Guest";
    store.addReservation(dup);
    EXPECT_EQ(store.reservations().size(), 4u);
    store.checkIn(3, 6);
    EXPECT_EQ(store.reservations()[0].status, "checked_in");
    EXPECT_EQ(store.reservations()[3].status, "confirmed");
    EXPECT_EQ(unit(6).occupantName, "Duplicate Guest");
}

// --- updateUnit ---

TEST_F(StoreTest, UpdateUnitReplacesTheWholeRecordInPlace)
{
    UnitModel cleaned = unit(3);
    cleaned.status = "available";
    cleaned.zone = "East Wing Annex";
    store.updateUnit(cleaned);

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(store.units()[2].status, "available");
    EXPECT_EQ(store.units()[2].zone, "East Wing Annex");
    const StoreChange& change = store.lastChange();
    ASSERT_EQ(change.rows.size(), 1u);
    EXPECT_EQ(change.rows[0].list, StoreChange::Units);
    EXPECT_EQ(change.rows[0].kind, StoreChange::RowKind::Replaced);
    EXPECT_EQ(change.rows[0].index, 2u);
}

TEST_F(StoreTest, UpdateUnitWithAnUnknownIdIsSilent)
{
    store.toggleTheme();
    notifications = 0;
    UnitModel stranger = unit(1);
    stranger.id = 500;
    stranger.status = "dirty";

    store.updateUnit(stranger);

    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(unit(1).status, "available");
    EXPECT_EQ(store.units().size(), 6u);
    EXPECT_TRUE(store.lastChange().touches(StoreChange::Theme));  // still the previous change
}

// --- markUnitClean ---

TEST_F(StoreTest, MarkUnitCleanMakesTheLiveUnitAvailableAndDropsItsGuest)
{
    // The rate changed after the unit's sheet was opened: the clean unit keeps the new one.
    UnitModel repriced = unit(2);
    repriced.baseRate = 315.0;
    store.updateUnit(repriced);
    ASSERT_TRUE(unit(2).occupantName.has_value());
    ASSERT_TRUE(unit(2).reservationId.has_value());
    notifications = 0;

    store.markUnitClean(2);

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(unit(2).status, "available");
    EXPECT_EQ(unit(2).baseRate, 315.0);
    EXPECT_EQ(unit(2).unitNumber, repriced.unitNumber);
    EXPECT_FALSE(unit(2).occupantName.has_value());
    EXPECT_FALSE(unit(2).reservationId.has_value());
    const StoreChange& change = store.lastChange();
    ASSERT_EQ(change.rows.size(), 1u);
    EXPECT_EQ(change.rows[0].kind, StoreChange::RowKind::Replaced);
    EXPECT_EQ(change.rows[0].index, 1u);
}

TEST_F(StoreTest, MarkUnitCleanWithAnUnknownIdIsSilent)
{
    notifications = 0;
    store.markUnitClean(500);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(store.units().size(), 6u);
}

// --- updateHousekeepingStatus ---

struct HousekeepingCase {
    const char* name;
    std::int64_t taskId;
    std::string newStatus;
    std::int64_t unitId;
    std::string unitStatusAfter;
};

void PrintTo(const HousekeepingCase& c, std::ostream* os)
{
    *os << "taskId=" << c.taskId << ", newStatus=" << literal(c.newStatus) << ", unitId=" << c.unitId
        << ", unitStatusAfter=" << literal(c.unitStatusAfter);
}

class HousekeepingStep : public StoreTest, public ::testing::WithParamInterface<HousekeepingCase> {};

TEST_P(HousekeepingStep, SetsTheTaskAndMovesAFreeUnit)
{
    const HousekeepingCase& c = GetParam();
    store.updateHousekeepingStatus(c.taskId, c.newStatus);

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(task(c.taskId).status, c.newStatus);
    const UnitModel& u = unit(c.unitId);
    EXPECT_EQ(u.status, c.unitStatusAfter);
    EXPECT_FALSE(u.occupantName.has_value());
    EXPECT_FALSE(u.reservationId.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, HousekeepingStep,
                         ::testing::Values(
                             // Task 1 cleans the dirty 103; task 3 inspects the available PH-01.
                             HousekeepingCase{"InProgress", 1, "in_progress", 3, "inspected"},
                             HousekeepingCase{"Completed", 1, "completed", 3, "inspected"},
                             HousekeepingCase{"Inspected", 1, "inspected", 3, "available"},
                             HousekeepingCase{"BackToPending", 1, "pending", 3, "inspected"},
                             HousekeepingCase{"AnyOtherText", 1, "Inspected", 3, "inspected"},
                             HousekeepingCase{"AvailableUnitInspectedAgain", 3, "inspected", 6, "available"},
                             HousekeepingCase{"AvailableUnitReopened", 3, "in_progress", 6, "inspected"}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(StoreTest, HousekeepingStepsWalkAUnitThroughToAvailable)
{
    store.updateHousekeepingStatus(1, "in_progress");
    EXPECT_EQ(unit(3).status, "inspected");
    store.updateHousekeepingStatus(1, "inspected");
    EXPECT_EQ(unit(3).status, "available");
    EXPECT_EQ(notifications, 2);
}

TEST_F(StoreTest, StayoverCleanKeepsTheGuestInTheirRoom)
{
    for (const char* status : {"in_progress", "completed", "inspected", "pending"}) {
        SCOPED_TRACE(status);
        store.updateHousekeepingStatus(2, status);
        EXPECT_EQ(task(2).status, status);
        const UnitModel& u = unit(2);
        EXPECT_EQ(u.status, "occupied");
        EXPECT_EQ(u.occupantName, "Lena Farrow");
        EXPECT_EQ(u.reservationId, 1);
        EXPECT_EQ(reservation(1).status, "checked_in");
    }
    EXPECT_EQ(notifications, 4);
    EXPECT_FALSE(store.lastChange().touches(StoreChange::Units));
}

TEST_F(StoreTest, DepartureCleanAfterCheckOutFreesTheRoom)
{
    store.checkOut(1);
    EXPECT_EQ(store.updateHousekeepingStatus(4, "inspected"), PmsState::TaskStep::TaskAndUnit);
    EXPECT_EQ(unit(2).status, "available");
}

// Lena Farrow leaves 102; her finished stayover clean (task 2) is then inspected while
// the departure clean (task 4) is still pending: the room stays dirty and is not
// offered for a check-in.
TEST_F(StoreTest, AnOlderTaskDoesNotReleaseARoomANewerTaskStillCleans)
{
    ASSERT_TRUE(store.checkOut(1));
    ASSERT_EQ(task(2).status, "completed");

    EXPECT_EQ(store.updateHousekeepingStatus(2, "inspected"), PmsState::TaskStep::TaskOnly);

    EXPECT_EQ(task(2).status, "inspected");
    EXPECT_EQ(unit(2).status, "dirty");
    EXPECT_FALSE(store.lastChange().touches(StoreChange::Units));
    for (std::size_t i : checkInCandidates(store))
        EXPECT_NE(store.units()[i].unitNumber, "102");

    // Every step of the newer task moves the room as before.
    EXPECT_EQ(store.updateHousekeepingStatus(4, "in_progress"), PmsState::TaskStep::TaskAndUnit);
    EXPECT_EQ(unit(2).status, "inspected");
    store.updateHousekeepingStatus(4, "completed");
    store.updateHousekeepingStatus(4, "inspected");
    EXPECT_EQ(unit(2).status, "available");
    // Once no newer task is open, an older one moves the room again.
    EXPECT_EQ(store.updateHousekeepingStatus(2, "in_progress"), PmsState::TaskStep::TaskAndUnit);
    EXPECT_EQ(unit(2).status, "inspected");
}

TEST_F(StoreTest, OnlyAnOccupiedRoomIsProtectedFromTheTable)
{
    // A room held for an arrival follows the table like any free room.
    UnitModel held = unit(3);
    held.status = "reserved";
    held.occupantName = "Ines Calloway";
    held.reservationId = 3;
    store.updateUnit(held);

    store.updateHousekeepingStatus(1, "completed");

    EXPECT_EQ(unit(3).status, "inspected");
    EXPECT_FALSE(unit(3).occupantName.has_value());
    EXPECT_FALSE(unit(3).reservationId.has_value());
}

TEST_F(StoreTest, UnknownTaskChangesNothingButNotifies)
{
    store.updateHousekeepingStatus(99, "inspected");
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(unit(3).status, "dirty");
    EXPECT_EQ(store.lastChange().areas, StoreChange::None);
}

TEST_F(StoreTest, TaskOfAUnitThatIsGoneStillChanges)
{
    store.switchProperty(property(3));  // mall units, hotel tasks stay
    store.updateHousekeepingStatus(1, "completed");
    EXPECT_EQ(task(1).status, "completed");
    EXPECT_FALSE(store.lastChange().touches(StoreChange::Units));
}

}  // namespace
// A property switch hands the old property's records over instead of freeing them
// on the spot; they are freed in slices of the size asked for, and the store the
// screens read is the new property's from the start.
TEST_F(StoreTest, ASwitchLeavesTheOldRecordsToBeFreedInSlices)
{
    EXPECT_FALSE(store.hasRetired());
    for (int i = 0; i < 40; ++i)
        store.addReservation(walkIn(100 + i));
    ASSERT_EQ(store.reservations().size(), 43u);

    store.switchProperty(property(2));  // apartments: units, reservations and tasks replaced
    EXPECT_EQ(store.reservations().size(), 3u);
    EXPECT_EQ(store.reservations().front().propertyId, 2);
    EXPECT_EQ(store.units().size(), 6u);
    EXPECT_EQ(store.housekeepingTasks().size(), 3u);
    ASSERT_TRUE(store.hasRetired());

    // 43 reservations, 3 tasks and 6 units went: slices of 10 take five calls.
    int calls = 1;
    while (store.releaseRetired(10))
        ++calls;
    EXPECT_EQ(calls, 6);
    EXPECT_FALSE(store.hasRetired());
    EXPECT_FALSE(store.releaseRetired(10));
    EXPECT_EQ(store.reservations().size(), 3u);

    // The mall keeps the reservations and tasks (only units and leases are replaced),
    // and nothing of them is handed over.
    store.addReservation(walkIn(200));
    store.switchProperty(property(3));
    EXPECT_EQ(store.reservations().size(), 4u);
    EXPECT_EQ(store.housekeepingTasks().size(), 3u);
    EXPECT_TRUE(store.releaseRetired(5));  // the 6 hotel units
    EXPECT_FALSE(store.releaseRetired(1));
    EXPECT_EQ(store.reservations().size(), 4u);
    EXPECT_EQ(store.mallLeases().size(), 3u);
}

// A status filter reads the positions the store keeps by status: after every kind of
// operation they are what a scan of the list finds.
TEST_F(StoreTest, PositionsByStatusFollowEveryOperation)
{
    const auto agree = [this](const char* after) {
        for (const char* status : {"confirmed", "checked_in", "checked_out", "no_show"}) {
            std::vector<std::size_t> scanned;
            const auto& list = store.reservations();
            for (std::size_t fromBack = 0; fromBack < list.size(); ++fromBack)
                if (list[list.size() - 1 - fromBack].status == status)
                    scanned.push_back(fromBack);
            EXPECT_EQ(store.reservationPositionsWithStatus(status), scanned) << status << " after " << after;
        }
    };
    agree("the seed");
    for (int i = 0; i < 5; ++i)
        store.addReservation(walkIn(10 + i));
    agree("new reservations");
    ASSERT_TRUE(store.checkIn(3, 1));
    ASSERT_TRUE(store.checkIn(12, 6));
    agree("check-ins");
    ASSERT_TRUE(store.checkOut(12));
    EXPECT_FALSE(store.checkOut(12));
    agree("a check-out and a refused one");
    store.switchProperty(property(3));
    agree("a switch to the mall");
    store.switchProperty(property(2));
    agree("a switch to the apartments");
}

// An imported inventory replaces the units and tasks in one notification and hands
// the old ones over like a switch.
TEST_F(StoreTest, AnInventoryReplacesUnitsAndTasks)
{
    std::vector<UnitModel> units(2, unit(1));
    units[1].id = 77;
    units[1].unitNumber = "7007";
    std::deque<HousekeepingTaskModel> tasks(1, store.housekeepingTasks().front());
    tasks[0].unitId = 77;
    notifications = 0;
    store.loadInventory(units, tasks);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(store.lastChange().areas, StoreChange::Units | StoreChange::Tasks);
    ASSERT_EQ(store.units().size(), 2u);
    EXPECT_EQ(unit(77).unitNumber, "7007");
    ASSERT_EQ(store.housekeepingTasks().size(), 1u);
    EXPECT_EQ(store.reservations().size(), 3u);
    // The seed's six units and three tasks wait to be freed.
    EXPECT_TRUE(store.releaseRetired(8));
    EXPECT_FALSE(store.releaseRetired(1));
}

}  // namespace corvel::testing
