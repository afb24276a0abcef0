/*
 * Runs operations on a seeded store and checks the texts that say what a property switch would
 * discard. A change is counted under the lists it touched, a load clears the counts of the lists
 * it replaces, and the summary reports what the target's own load would clear. The table-driven
 * cases perform actions, read the summary for a target, make the switch and read it again. Later
 * tests drive the counter directly, without a store, and the last one checks the full sentence
 * built around the summary.
 */
#include "core/changes_since_load.h"
#include "core/pms_state.h"
#include "core/seed_data.h"

#include "store_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace corvel {
namespace {

using corvel::testing::StoreTest;

// The seed's three properties by position, and a property provisioned beside them.
enum class Target { Hotel, Apartments, Mall, NewHotel, NewMall };

// The result is a copy, so the test can keep using the target after the store has switched to it
// or provisioned it. The first three cases index the store's list by position, which relies on the
// seed's order.
PropertyModel propertyOf(const PmsState& store, Target target)
{
    switch (target) {
    case Target::Hotel: return store.properties()[0];
    case Target::Apartments: return store.properties()[1];
    case Target::Mall: return store.properties()[2];
    // Id 4 is the first one after the three seeded properties. The type string matters here:
    // "hotel" and "mall_commercial" select different lists to reload.
    case Target::NewHotel: return {4, "Grand Mirage Resort", "D_MIRAGE", "hotel", "USD", 10.0};
    case Target::NewMall: return {4, "Quay Arcade", "D_QUAY", "mall_commercial", "USD", 10.0};
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return {};
}

// A minimal confirmed reservation; fields not set here keep their defaults. The id is built into
// the reference and the name, so id 4 gives "BK-WALK-4" and "Walk In 4". The cases pass 4 because
// the seed uses 1 to 3.
ReservationModel walkIn(std::int64_t id)
{
    ReservationModel r;
    r.id = id;
    r.bookingRef = "BK-WALK-" + std::to_string(id);
    r.guestName = "Walk In " + std::to_string(id);
    r.status = "confirmed";
    return r;
}

// Returns the same lease on each call, so a case that adds it twice shows that the count follows
// the additions and not distinct units or tenants.
MallLeaseModel lease()
{
    return {"G-14", "Quayside Tea Atelier", "Hollis Brandt", 40.0, 4100.0, 300.0, "2028-01-31", "active"};
}

// One row of the table: the actions run on a freshly loaded store, then the summary is read for
// the target. The actions return nothing, which the ASSERT macros inside them require.
struct SummaryCase {
    const char* name;
    std::function<void(PmsState&)> actions;
    Target target;
    const char* summary;  // what the switch would discard
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const SummaryCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second test base.
class DiscardSummaryTest : public StoreTest, public ::testing::WithParamInterface<SummaryCase> {};

// The summary names what the switch throws away, and the switch then leaves
// nothing more to discard.
TEST_P(DiscardSummaryTest, NamesWhatTheTargetsReloadDiscards)
{
    const SummaryCase& c = GetParam();
    // A failed ASSERT inside the actions leaves only that lambda. The test is marked as failed but
    // still goes on to the summary checks below, which may then fail as a consequence.
    c.actions(store);
    const PropertyModel target = propertyOf(store, c.target);
    EXPECT_EQ(discardSummary(store.changesSinceLoad(), target), c.summary);

    // A new property is not in the store's list yet, so it goes through provisioning instead of a
    // switch. The check that follows holds for both ways, so provisioning has to load the lists as
    // well.
    if (c.target == Target::NewHotel || c.target == Target::NewMall)
        store.provisionProperty(target);
    else
        store.switchProperty(target);
    // Asks about the same target again instead of expecting no changes at all. After a check-in
    // and a switch to the mall, the reservation side of the check-in is still counted, but the
    // mall does not reload it, so the text is empty.
    EXPECT_EQ(discardSummary(store.changesSinceLoad(), target), "");
}

const auto nothing = [](PmsState&) {};
// Reservation 3 moves into unit 1, which is free. This touches both reservations and units, which
// is why the summary depends on the target.
const auto checkInIntoFreeUnit = [](PmsState& s) { ASSERT_TRUE(s.checkIn(3, 1)); };
const auto checkOutLena = [](PmsState& s) { ASSERT_TRUE(s.checkOut(1)); };
// Posts one charge and one payment, which count as two folio lines. The tax on the charge does not
// add a line to that count.
const auto chargeAndPayment = [](PmsState& s) {
    ASSERT_EQ(s.addFolioCharge("spa", "Wrap", 75.0), billing::PostingRefusal::None);
    ASSERT_EQ(s.addFolioPayment("Cash", 20.0), billing::PostingRefusal::None);
};
const auto toMall = [](PmsState& s) { s.switchProperty(s.properties()[2]); };
const auto toHotel = [](PmsState& s) { s.switchProperty(s.properties()[0]); };

// The name generator passes the names through unchanged, so each must be unique and hold only
// letters, digits and underscores. The expected texts also pin the wording: singular for one,
// plural from two, kinds with no count left out, and a wholly empty text when nothing would go.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DiscardSummaryTest,
    ::testing::Values(
        SummaryCase{"NothingDoneToTheHotel", nothing, Target::Hotel, ""},
        SummaryCase{"NothingDoneToTheMall", nothing, Target::Mall, ""},
        SummaryCase{"CheckInThenHotel", checkInIntoFreeUnit, Target::Hotel, "1 check-in"},
        SummaryCase{"CheckInThenApartments", checkInIntoFreeUnit, Target::Apartments, "1 check-in"},
        SummaryCase{"CheckInThenProvisionedHotel", checkInIntoFreeUnit, Target::NewHotel, "1 check-in"},
        // The mall keeps the reservations; what the check-in did to the units goes.
        SummaryCase{"CheckInThenMall", checkInIntoFreeUnit, Target::Mall, "1 unit change"},
        SummaryCase{"CheckInThenProvisionedMall", checkInIntoFreeUnit, Target::NewMall, "1 unit change"},
        SummaryCase{"CheckOutThenHotel", checkOutLena, Target::Hotel, "1 check-out"},
        SummaryCase{"CheckOutThenMall", checkOutLena, Target::Mall, "1 unit change"},
        SummaryCase{"RefusedCheckInChangesNothing", [](PmsState& s) { ASSERT_FALSE(s.checkIn(1, 1)); }, Target::Hotel,
                    ""},
        SummaryCase{"NewReservationThenHotel", [](PmsState& s) { s.addReservation(walkIn(4)); }, Target::Hotel,
                    "1 new reservation"},
        SummaryCase{"NewReservationThenMall", [](PmsState& s) { s.addReservation(walkIn(4)); }, Target::Mall, ""},
        SummaryCase{"TwoCheckInsPlural",
                    [](PmsState& s) {
                        // The reservation must exist before it can be checked in. Units 6 and 1
                        // are both free, and the unit changes that come with the check-ins are not
                        // listed beside them when the reservations reload too.
                        s.addReservation(walkIn(4));
                        ASSERT_TRUE(s.checkIn(4, 6));
                        ASSERT_TRUE(s.checkIn(3, 1));
                    },
                    Target::Hotel, "2 check-ins, 1 new reservation"},
        SummaryCase{"DirtyRoomCleaned", [](PmsState& s) { s.markUnitClean(3); }, Target::Mall, "1 unit change"},
        SummaryCase{"FreeRoomCleanedAgain", [](PmsState& s) { s.markUnitClean(1); }, Target::Hotel, ""},
        SummaryCase{"UnitEdited",
                    [](PmsState& s) {
                        // A copy of the unit at position 5, which is unit 6. The second update
                        // puts the status back to "available", yet two changes are reported: the
                        // count follows the updates made, not the difference left at the end.
                        UnitModel unit = s.units()[5];
                        unit.status = "maintenance";
                        s.updateUnit(unit);
                        unit.status = "available";
                        s.updateUnit(unit);
                    },
                    Target::Hotel, "2 unit changes"},
        SummaryCase{"TaskStepThenHotel",
                    [](PmsState& s) {
                        // The step moves both the task and its room, as the result TaskAndUnit
                        // says. The hotel reloads both lists, so the pair reads as one
                        // housekeeping update and the room is not named a second time.
                        ASSERT_EQ(s.updateHousekeepingStatus(1, "in_progress"), PmsState::TaskStep::TaskAndUnit);
                    },
                    Target::Hotel, "1 housekeeping update"},
        SummaryCase{"TaskStepThenMallLosesItsUnit",
                    [](PmsState& s) {
                        // The same step seen from the mall, which reloads units but not tasks: the
                        // task keeps its progress, and the loss is the room's change alone.
                        ASSERT_EQ(s.updateHousekeepingStatus(1, "in_progress"), PmsState::TaskStep::TaskAndUnit);
                    },
                    Target::Mall, "1 unit change"},
        SummaryCase{
            "TaskStepOfAnOccupiedRoomThenMall",
            [](PmsState& s) { ASSERT_EQ(s.updateHousekeepingStatus(2, "in_progress"), PmsState::TaskStep::TaskOnly); },
            Target::Mall, ""},
        SummaryCase{"FolioLinesThenHotel", chargeAndPayment, Target::Hotel, "2 folio lines"},
        SummaryCase{"FolioLinesThenMall", chargeAndPayment, Target::Mall, "2 folio lines"},
        SummaryCase{"RefusedPostingsChangeNothing",
                    [](PmsState& s) {
                        // An empty description is accepted with an amount of 5.0 in another case,
                        // so the amount of zero is what gets this charge refused. A refused
                        // posting must leave the counts alone.
                        ASSERT_NE(s.addFolioCharge("spa", "", 0.0), billing::PostingRefusal::None);
                        ASSERT_NE(s.addFolioPayment("Cash", -20.0), billing::PostingRefusal::None);
                    },
                    Target::Hotel, ""},
        SummaryCase{"OneOfEachInOrder",
                    [](PmsState& s) {
                        // The actions run in a different order from the one the summary reads in,
                        // which shows that the text is ordered by kind of change and not by time.
                        ASSERT_EQ(s.addFolioCharge("spa", "Wrap", 75.0), billing::PostingRefusal::None);
                        s.markUnitClean(3);
                        ASSERT_TRUE(s.checkOut(1));
                        ASSERT_TRUE(s.checkIn(3, 1));
                    },
                    Target::Hotel, "1 check-in, 1 check-out, 1 unit change, 1 folio line"},
        // Re-selecting the property in use reloads its lists like any other switch.
        SummaryCase{"ChargeThenTheSameHotel",
                    [](PmsState& s) { ASSERT_EQ(s.addFolioCharge("spa", "", 5.0), billing::PostingRefusal::None); },
                    Target::Hotel, "1 folio line"},
        SummaryCase{"LoadedAgainDiscardsNothingMore",
                    [](PmsState& s) {
                        ASSERT_TRUE(s.checkIn(3, 1));
                        // This switch reloads the reservations and units before the summary is
                        // read, so the check-in is already gone and must not be announced again.
                        toHotel(s);
                    },
                    Target::Hotel, ""},
        SummaryCase{"LeaseThenTheSameMall",
                    [](PmsState& s) {
                        // The switch comes first because loading the mall replaces the leases; a
                        // lease added before it would have lost its count by the time the summary
                        // is read.
                        toMall(s);
                        s.addMallLease(lease());
                    },
                    Target::Mall, "1 new lease"},
        SummaryCase{"LeaseThenHotelKeepsIt",
                    [](PmsState& s) {
                        // The hotel does not reload leases, so the new one stays in the store and
                        // the summary has nothing to name.
                        toMall(s);
                        s.addMallLease(lease());
                    },
                    Target::Hotel, ""},
        // A list the last switch did not reload keeps its count until one reloads it.
        SummaryCase{"CheckInSurvivesTheMallAndGoesWithTheHotel",
                    [](PmsState& s) {
                        ASSERT_TRUE(s.checkIn(3, 1));
                        // Loading the mall clears the unit side of the check-in and leaves the
                        // reservation side, which the hotel's load would then discard.
                        toMall(s);
                    },
                    Target::Hotel, "1 check-in"},
        SummaryCase{"CheckInAtTheHotelIsNothingForTheMallOnceThere",
                    [](PmsState& s) {
                        ASSERT_TRUE(s.checkIn(3, 1));
                        // Here the target is the mall itself. Its units were just loaded and it
                        // leaves reservations alone, so nothing remains to be discarded.
                        toMall(s);
                    },
                    Target::Mall, ""},
        SummaryCase{"LeaseSurvivesTheHotelAndGoesWithTheMall",
                    [](PmsState& s) {
                        toMall(s);
                        s.addMallLease(lease());
                        s.addMallLease(lease());
                        toHotel(s);
                    },
                    Target::Mall, "2 new leases"},
        SummaryCase{"InventoryImportReloadsUnitsAndTasks",
                    [](PmsState& s) {
                        // Four steps whose order matters: a unit change, a task update and a
                        // charge are counted first, then the import replaces units and tasks. Only
                        // the folio line outlives it, and the empty second list still counts as a
                        // load.
                        s.markUnitClean(3);
                        ASSERT_EQ(s.updateHousekeepingStatus(2, "in_progress"), PmsState::TaskStep::TaskOnly);
                        ASSERT_EQ(s.addFolioCharge("spa", "", 5.0), billing::PostingRefusal::None);
                        s.loadInventory(seed::hotelUnits(1), {});
                    },
                    Target::Hotel, "1 folio line"}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

// --- the counts themselves ---

TEST(ChangesSinceLoadTest, AccountChangesCountForEveryTarget)
{
    // No operation posts to the ledger yet; the count is ready for one that does.
    ChangesSinceLoad changes;
    EXPECT_TRUE(changes.empty());
    changes.record(ChangeKind::AccountChange, LoadedList::Accounts);
    const PropertyModel hotel{1, "Hotel", "H", "hotel", "USD", 12.0};
    const PropertyModel mall{3, "Mall", "M", "mall_commercial", "USD", 7.0};
    EXPECT_EQ(discardSummary(changes, hotel), "1 account change");
    EXPECT_EQ(discardSummary(changes, mall), "1 account change");
    changes.record(ChangeKind::AccountChange, LoadedList::Accounts);
    EXPECT_EQ(discardSummary(changes, mall), "2 account changes");
    // The mall's lists include the accounts, so this load takes the whole count of two with it.
    changes.loaded(listsLoadedFor(mall));
    EXPECT_TRUE(changes.empty());
}

TEST(ChangesSinceLoadTest, ALoadClearsOnlyTheListsItReplaces)
{
    ChangesSinceLoad changes;
    // One check-in recorded under two lists at once. Each list keeps its own count, so a load of
    // one must not touch the other.
    changes.record(ChangeKind::CheckIn, LoadedList::Reservations | LoadedList::Units);
    changes.record(ChangeKind::NewLease, LoadedList::Leases);
    changes.loaded(LoadedList::Units);
    EXPECT_EQ(changes.count(ChangeKind::CheckIn, LoadedList::Reservations), 1u);
    EXPECT_EQ(changes.count(ChangeKind::CheckIn, LoadedList::Units), 0u);
    EXPECT_EQ(changes.count(ChangeKind::NewLease, LoadedList::Leases), 1u);
    // Clears the two lists still holding a count. The tally is empty only once each list that was
    // recorded has been loaded.
    changes.loaded(LoadedList::Reservations | LoadedList::Leases);
    EXPECT_TRUE(changes.empty());
}

TEST(ChangesSinceLoadTest, EveryKindOfPropertyReloadsUnitsAccountsAndFolio)
{
    const LoadedLists always = LoadedList::Units | LoadedList::Accounts | LoadedList::Folio;
    // Any type other than "mall_commercial" in these cases, the unknown "resort" and the empty
    // text included, loads what a hotel does.
    for (const char* type : {"hotel", "apartments", "resort", ""}) {
        const PropertyModel p{9, "P", "P", type, "USD", 10.0};
        EXPECT_EQ(listsLoadedFor(p), always | LoadedList::Reservations | LoadedList::Tasks) << type;
    }
    const PropertyModel mall{9, "P", "P", "mall_commercial", "USD", 10.0};
    EXPECT_EQ(listsLoadedFor(mall), always | LoadedList::Leases);
}

// --- the sentence that asks ---

class DiscardNoticeTest : public StoreTest {};

TEST_F(DiscardNoticeTest, NamesTheTargetAndWhatGoes)
{
    // With no changes the notice is empty rather than a sentence with an empty list, so a caller
    // can tell from it whether there is something to ask.
    EXPECT_EQ(discardNotice(store.changesSinceLoad(), store.properties()[1]), "");
    ASSERT_TRUE(store.checkIn(3, 1));
    ASSERT_EQ(store.addFolioCharge("spa", "", 5.0), billing::PostingRefusal::None);
    ASSERT_EQ(store.addFolioCharge("spa", "", 6.0), billing::PostingRefusal::None);
    EXPECT_EQ(discardNotice(store.changesSinceLoad(), store.properties()[1]),
              "Switching to Azure Horizon Serviced Apartments reloads its demonstration data and discards: "
              "1 check-in, 2 folio lines.");
    // A provisioned property may have no name.
    const PropertyModel unnamed{4, "  ", "D", "hotel", "USD", 10.0};
    // The same counts are read again for another target, so building a notice must not clear them.
    EXPECT_EQ(discardNotice(store.changesSinceLoad(), unnamed),
              "Switching to the new property reloads its demonstration data and discards: 1 check-in, 2 folio "
              "lines.");
}

}  // namespace
}  // namespace corvel
