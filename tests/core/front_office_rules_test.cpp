/*
 * Checks the front desk's rules against a seeded store: booking references, new reservations,
 * rooms offered for check-in, the housekeeping sequence, chart filters and actions, room texts and
 * the balance on a card. Rules that depend only on their arguments are tested with tables. Those
 * that read the store use the fixture, change the store through its own operations and ask the
 * rule again, so later checks in a test build on earlier steps. Seeded ids recur throughout:
 * reservation 1 is in unit 2, reservation 3 has unit 5 held for it, and units 1 and 6 are free.
 */
#include "core/front_office_rules.h"
#include "theme/screen_texts.h"

#include "case_text.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corvel::testing {
namespace {

// --- booking reference ---

struct RefCase {
    // The expected reference also serves as the test's name, so two rows must not expect the same
    // text.
    int year;
    std::int64_t id;
    const char* expected;
};

void PrintTo(const RefCase& c, std::ostream* os)
{
    *os << "year=" << c.year << ", id=" << c.id << ", expected=" << literal(c.expected);
}

class BookingReferenceTest : public ::testing::TestWithParam<RefCase> {};

TEST_P(BookingReferenceTest, PadsTheIdToAtLeastThreeDigits)
{
    EXPECT_EQ(bookingReference(GetParam().year, GetParam().id), GetParam().expected);
}

// Three digits are a minimum and not a limit: 4 becomes 004, 999 fits exactly, and 1000 is written
// in full instead of being cut.
INSTANTIATE_TEST_SUITE_P(Cases, BookingReferenceTest,
                         ::testing::Values(RefCase{2026, 4, "BK-2026-004"}, RefCase{2026, 1, "BK-2026-001"},
                                           RefCase{2026, 99, "BK-2026-099"}, RefCase{2026, 999, "BK-2026-999"},
                                           RefCase{2026, 1000, "BK-2026-1000"},
                                           RefCase{2027, 123456, "BK-2027-123456"}),
                         [](const auto& info) { return caseName(info.param.expected); });

// --- new reservation ---

TEST_F(StoreTest, NewReservationTakesTheNextIdTodayAndTheStay)
{
    // kFixedNowMs is 2026-10-14 21:47 UTC.
    const ReservationModel r = buildNewReservation(store, {"Mara Quell", "mara@example.com", "", 3, 280.0});
    // The seed holds reservations 1 to 3, so the next id is 4. The folio id and the number in the
    // reference follow from it.
    EXPECT_EQ(r.id, 4);
    EXPECT_EQ(r.folioId, 4);
    EXPECT_EQ(r.bookingRef, "BK-2026-004");
    EXPECT_EQ(r.propertyId, 1);
    // A new booking has no room yet, and the absent values are empty optionals rather than zero or
    // an empty text.
    EXPECT_FALSE(r.unitId.has_value());
    EXPECT_FALSE(r.unitNumber.has_value());
    EXPECT_FALSE(r.loyaltyTier.has_value());
    EXPECT_EQ(r.roomType, "Deluxe Ocean King");
    EXPECT_EQ(r.checkInDate, "2026-10-14");
    // Three nights from the 14th end on the 17th, and the total below is 3 x 280 = 840.
    EXPECT_EQ(r.checkOutDate, "2026-10-17");
    EXPECT_DOUBLE_EQ(r.totalAmount, 840.0);
    EXPECT_EQ(r.status, "confirmed");
    // Nothing is due yet although the total is 840: the total of the stay is not entered as a debt
    // when the booking is made.
    EXPECT_DOUBLE_EQ(r.balanceDue, 0.0);
    EXPECT_EQ(r.guestEmail, "mara@example.com");
    EXPECT_EQ(r.guestPhone, "");
}

TEST_F(StoreTest, NewReservationWithAnEmptyRateFieldTotals1960ForSevenNights)
{
    // The rate comes from the same reader that handles the input field, so the two rules are
    // tested together. An empty field has to yield a rate, because the result is dereferenced
    // without a check; 7 x 280 gives 1960.
    const ReservationModel r = buildNewReservation(store, {"A", "", "", 7, *readNightlyRate("", 7).value});
    EXPECT_DOUBLE_EQ(r.nightlyRate, 280.0);
    EXPECT_DOUBLE_EQ(r.totalAmount, 1960.0);
    EXPECT_EQ(formatMoney(r.totalAmount), "$1960.00");
}

TEST_F(StoreTest, NewReservationWhoseTotalWouldBeInfiniteTakesTheDefaultRate)
{
    struct Case {
        double rate;
        int nights;
        double expectedRate;
    };
    // 1e308 is a finite rate, but three nights of it are not. The dialog refuses such
    // a rate (readNightlyRate); one handed in anyway still makes no infinite total.
    for (const Case c : {Case{1e308, 3, 280.0}, Case{1e308, 1, 1e308}, Case{-1e308, 2, 280.0},
                         Case{1.7976931348623157e308, 14, 280.0}, Case{8.9e307, 2, 8.9e307}}) {
        // The limit applies to the product, not to the rate. 1e308 is kept for one night but
        // replaced for three, where the total would overflow. 8.9e307 for two nights makes
        // 1.78e308, just below the largest double, and is kept.
        const ReservationModel r = buildNewReservation(store, {"A", "", "", c.nights, c.rate});
        // Compared exactly, since the rate is either passed through unchanged or replaced by 280.
        EXPECT_EQ(r.nightlyRate, c.expectedRate) << c.rate << " x " << c.nights;
        EXPECT_TRUE(std::isfinite(r.totalAmount)) << c.rate << " x " << c.nights;
        EXPECT_EQ(r.totalAmount, c.nights * c.expectedRate);
    }
}

TEST(NewReservationDates, CheckOutIsTheLocalDateOfNowPlusWholeDays)
{
    // 2026-12-31 22:30 UTC seen from UTC+2 is already 2027-01-01 00:30 local.
    auto clock = std::make_shared<FixedClock>(1798756200000, 120);
    // Builds its own store because the fixture's clock stands at another instant and this test
    // needs one where the local and the UTC date differ.
    PmsState state(DeploymentSettings{kSeedKey, kOrigin}, clock);
    const ReservationModel r = buildNewReservation(state, {"B", "", "", 14, 100.0});
    EXPECT_EQ(r.checkInDate, "2027-01-01");
    EXPECT_EQ(r.checkOutDate, "2027-01-15");
    // The year in the reference is the local one as well: in UTC it would still be 2026.
    EXPECT_EQ(r.bookingRef, "BK-2027-004");
}

// --- check-in candidates ---

TEST_F(StoreTest, CheckInCandidatesAreTheAvailableUnitsInListOrder)
{
    // The candidates are positions in the store's unit list, not unit ids, so they are turned into
    // unit numbers to make the comparison readable.
    std::vector<std::string> numbers;
    for (std::size_t i : checkInCandidates(store))
        numbers.push_back(store.units()[i].unitNumber);
    EXPECT_EQ(numbers, (std::vector<std::string>{"101", "PH-01"}));

    // An inspected room is not offered until it is released.
    store.updateHousekeepingStatus(1, "in_progress");
    // Starting task 1 moves its room, unit 3, from dirty to inspected. The number of candidates
    // must stay at two.
    EXPECT_EQ(unit(3).status, "inspected");
    EXPECT_EQ(checkInCandidates(store).size(), 2u);
    // Reservation 3 takes unit 1 instead of the room held for it. One operation thus removes a
    // candidate and adds another, and the list keeps the order of the units.
    store.checkIn(3, 1);
    numbers.clear();
    for (std::size_t i : checkInCandidates(store))
        numbers.push_back(store.units()[i].unitNumber);
    // 202 was held for reservation 3 and is free again; 101 is taken.
    EXPECT_EQ(numbers, (std::vector<std::string>{"202", "PH-01"}));
}

TEST_F(StoreTest, CheckInCandidatesNeedExactlyAvailable)
{
    // Letter case counts: "Available" is not "available".
    for (std::int64_t id : {1, 6}) {
        // Units are changed by copying one, editing the copy and writing it back. Units 1 and 6
        // are the only available ones, so altering both statuses must leave no candidates.
        UnitModel u = unit(id);
        u.status = id == 1 ? "Available" : "dirty";
        store.updateUnit(u);
    }
    EXPECT_TRUE(checkInCandidates(store).empty());
}

// --- housekeeping sequence ---

struct StepCase {
    // For a status with no next step the label, tone and next status are placeholders that the
    // test does not compare.
    const char* status;
    bool hasNext;
    const char* label;
    Tone tone;
    const char* next;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << "status=" << literal(c.status) << ", hasNext=" << (c.hasNext ? "true" : "false")
        << ", label=" << literal(c.label) << ", tone=" << toneName(c.tone) << ", next=" << literal(c.next);
}

class HousekeepingStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(HousekeepingStepTest, WalksTheFixedSequence)
{
    const auto& c = GetParam();
    const auto step = nextHousekeepingStep(c.status);
    // Stops the test on a mismatch, so the code below never dereferences an empty step. The return
    // after it covers the case in which no step was expected.
    ASSERT_EQ(step.has_value(), c.hasNext);
    if (!step)
        return;
    // The label is looked up by the status the step leads to, not by the current one: "Start
    // Cleaning" belongs to "in_progress".
    EXPECT_EQ(theme::housekeepingStepLabel(step->nextStatus), c.label);
    EXPECT_EQ(step->tone, c.tone);
    EXPECT_EQ(step->nextStatus, c.next);
}

// Only the exact text "inspected" ends the sequence. An empty status, or one in other letter case,
// matches no stage and starts again at the first step, even "INSPECTED". The generated names stay
// distinct because they keep letter case and the empty status reads "Empty".
INSTANTIATE_TEST_SUITE_P(Cases, HousekeepingStepTest,
                         ::testing::Values(StepCase{"pending", true, "Start Cleaning", Tone::Accent, "in_progress"},
                                           StepCase{"in_progress", true, "Mark Completed", Tone::Warning, "completed"},
                                           StepCase{"completed", true, "Supervisor Inspect", Tone::Success,
                                                    "inspected"},
                                           StepCase{"inspected", false, "", Tone::Neutral, ""},
                                           StepCase{"INSPECTED", true, "Start Cleaning", Tone::Accent, "in_progress"},
                                           StepCase{"In_Progress", true, "Start Cleaning", Tone::Accent, "in_progress"},
                                           StepCase{"", true, "Start Cleaning", Tone::Accent, "in_progress"}),
                         [](const auto& info) { return caseName(info.param.status); });

TEST_F(StoreTest, ThreeStepsTakeTheDirtyRoomToAvailable)
{
    std::string status = task(1).status;
    std::vector<std::string> labels;
    // Each pass applies the offered step and reads the task's status back from the store. The loop
    // ends when the task reaches "inspected", for which no further step exists.
    while (const auto step = nextHousekeepingStep(status)) {
        labels.emplace_back(theme::housekeepingStepLabel(step->nextStatus));
        store.updateHousekeepingStatus(1, step->nextStatus);
        status = task(1).status;
        // Task and room use the word differently: the room reads "inspected" from the first step
        // on, while the task gets there last. Only that last step releases the room as
        // "available".
        if (status != "inspected") {
            EXPECT_EQ(unit(3).status, "inspected");
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Start Cleaning", "Mark Completed", "Supervisor Inspect"}));
    EXPECT_EQ(status, "inspected");
    EXPECT_EQ(unit(3).status, "available");
}

TEST(TaskTexts, TypeTitleAndPriorityTone)
{
    EXPECT_EQ(taskTypeTitle("departure_clean"), "DEPARTURE CLEAN");
    EXPECT_EQ(taskTypeTitle("inspection"), "INSPECTION");
    // Each underscore becomes one blank, without merging or trimming, so a doubled one gives two
    // blanks and a trailing one stays as a blank.
    EXPECT_EQ(taskTypeTitle("a__b_"), "A  B ");
    EXPECT_EQ(priorityTone("rush"), Tone::Danger);
    EXPECT_EQ(priorityTone("high"), Tone::Warning);
    EXPECT_EQ(priorityTone("medium"), Tone::Success);
    // Letter case counts here too: an unrecognised priority gets the same tone as "medium".
    EXPECT_EQ(priorityTone("RUSH"), Tone::Success);
}

// --- tape chart ---

TEST_F(StoreTest, UnitFilterKeepsExactStatusesInListOrder)
{
    // Applies the filter to the current units on each call, so the lambda can be used again after
    // the store has changed.
    const auto shown = [this](const char* filter) {
        std::vector<std::string> out;
        for (const auto& u : store.units())
            if (unitMatchesFilter(u, filter))
                out.push_back(u.unitNumber);
        return out;
    };
    EXPECT_EQ(shown("all"), (std::vector<std::string>{"101", "102", "103", "201", "202", "PH-01"}));
    EXPECT_EQ(shown("available"), (std::vector<std::string>{"101", "PH-01"}));
    EXPECT_EQ(shown("dirty"), (std::vector<std::string>{"103"}));
    EXPECT_EQ(shown("occupied"), (std::vector<std::string>{"102", "201"}));
    EXPECT_EQ(shown("reserved"), (std::vector<std::string>{"202"}));
    store.updateHousekeepingStatus(1, "in_progress");
    // Room 103 has left the dirty filter for "inspected". It is still among the six units under
    // "all", which is the one filter that ignores the status.
    EXPECT_TRUE(shown("dirty").empty());
    EXPECT_EQ(shown("all").size(), 6u);
}

TEST(UnitActions, PerStatus)
{
    using A = UnitAction;
    // The vectors are compared in order, so opening the folio must come before checking out.
    EXPECT_EQ(unitActions("occupied"), (std::vector<A>{A::OpenFolio, A::CheckOut}));
    EXPECT_EQ(unitActions("dirty"), (std::vector<A>{A::MarkClean}));
    // Any other text offers a walk-in, including an empty status and known ones in different
    // letter case.
    for (const char* s : {"available", "reserved", "inspected", "out_of_order", "maintenance", "Occupied", "DIRTY", ""})
        EXPECT_EQ(unitActions(s), (std::vector<A>{A::WalkIn})) << s;
}

// --- the room held for a booking ---

TEST_F(StoreTest, TheRoomHeldForABookingIsOfferedFirstThenTheAvailableOnes)
{
    const auto numbers = [this](std::int64_t reservationId) {
        std::vector<std::string> out;
        for (std::size_t i : checkInUnitsFor(store, reservationId))
            out.push_back(store.units()[i].unitNumber);
        return out;
    };
    // 202 is held for Ines Calloway (reservation 3), for her only.
    ASSERT_TRUE(heldUnitFor(store, 3).has_value());
    EXPECT_EQ(store.units()[*heldUnitFor(store, 3)].unitNumber, "202");
    // The held room has the status "reserved" and so is not among the available units; it is put
    // in front of them. A booking without a hold gets the available units alone.
    EXPECT_EQ(numbers(3), (std::vector<std::string>{"202", "101", "PH-01"}));
    store.addReservation(buildNewReservation(store, {"Hal Brisk", "", "", 2, 300.0}));
    EXPECT_FALSE(heldUnitFor(store, 4).has_value());
    EXPECT_EQ(numbers(4), (std::vector<std::string>{"101", "PH-01"}));

    // The held room is hers to take, and nobody else's.
    EXPECT_TRUE(canCheckIn(store, 3, 5));
    // The rule and the store have to agree: what canCheckIn denies, checkIn refuses as well, and
    // the refusal leaves the room reserved.
    EXPECT_FALSE(canCheckIn(store, 4, 5));
    EXPECT_FALSE(store.checkIn(4, 5));
    EXPECT_EQ(unit(5).status, "reserved");

    // A hold whose room another guest is in (the hotel's units reloaded under a guest
    // in house) is not offered.
    ASSERT_TRUE(store.checkIn(4, 1));
    // Reservation 4 has just moved into unit 1. Rewriting the unit as reserved for reservation 3
    // leaves a hold on a room whose guest is still in the house, which the unit's status alone
    // does not reveal.
    UnitModel held = unit(1);
    held.status = "reserved";
    held.reservationId = 3;
    store.updateUnit(held);
    // Takes the original hold away, so that the occupied unit 1 is the only room still marked for
    // reservation 3. Being dirty also keeps unit 5 out of the available list, which leaves PH-01.
    UnitModel other = unit(5);
    other.status = "dirty";
    other.reservationId.reset();
    store.updateUnit(other);
    EXPECT_FALSE(heldUnitFor(store, 3).has_value());
    EXPECT_EQ(numbers(3), (std::vector<std::string>{"PH-01"}));
}

struct CategoryCase {
    const char* name;
    const char* booked;
    const char* unitCategory;
    const char* note;
};

void PrintTo(const CategoryCase& c, std::ostream* os)
{
    *os << "booked=" << literal(c.booked) << ", unit=" << literal(c.unitCategory);
}

class CategoryNoteTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(CategoryNoteTest, SaysWhenTheUnitIsNotTheCategoryBooked)
{
    // Only the fields the note reads are filled in; no store is needed.
    const CategoryCase& c = GetParam();
    ReservationModel r;
    r.roomType = c.booked;
    UnitModel u;
    u.unitNumber = "101";
    u.categoryName = c.unitCategory;
    EXPECT_EQ(categoryMismatchNote(r, u), c.note);
}

// The article follows the first letter of each category on its own, giving "an Executive" but "a
// Deluxe" within one sentence. Equal categories give an empty note.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryNoteTest,
    ::testing::Values(CategoryCase{"Same", "Executive Double Suite", "Executive Double Suite", ""},
                      CategoryCase{"VowelAndConsonant", "Executive Double Suite", "Deluxe Ocean King",
                                   "Unit 101 is a Deluxe Ocean King; the booking is for an Executive Double Suite."},
                      CategoryCase{"ConsonantAndVowel", "Deluxe Ocean King", "Island Kiosk",
                                   "Unit 101 is an Island Kiosk; the booking is for a Deluxe Ocean King."},
                      // Letter case counts, as everywhere the categories are compared.
                      CategoryCase{"OtherCase", "deluxe ocean king", "Deluxe Ocean King",
                                   "Unit 101 is a Deluxe Ocean King; the booking is for a deluxe ocean king."}),
    [](const auto& info) { return caseName(info.param.name); });

// The two optionals vary separately: a held room has a unit number but no category, as the
// category is filled in at check-in.
struct RoomTextCase {
    const char* name;
    std::optional<std::string> unitNumber;
    std::optional<std::string> unitCategory;
    const char* text;
};

void PrintTo(const RoomTextCase& c, std::ostream* os)
{
    *os << "unit=" << literal(c.unitNumber.value_or("<none>").c_str())
        << ", category=" << literal(c.unitCategory.value_or("<none>").c_str());
}

class RoomTextTest : public ::testing::TestWithParam<RoomTextCase> {};

TEST_P(RoomTextTest, NamesTheUnitsOwnCategoryWithTheBookedType)
{
    const RoomTextCase& c = GetParam();
    ReservationModel r;
    r.roomType = "Executive Double Suite";
    r.unitNumber = c.unitNumber;
    r.unitCategory = c.unitCategory;
    // The second argument stands in for the unit number when the reservation has none.
    EXPECT_EQ(roomText(r, "Unassigned"), c.text);
}

// The booked type is repeated after the dot only if the unit's own category is known and differs.
// Without a category the booked type is shown as the room's.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomTextTest,
    ::testing::Values(RoomTextCase{"NoUnit", {}, {}, "Executive Double Suite (Unit Unassigned)"},
                      RoomTextCase{"HeldUnitNoCheckIn", "202", {}, "Executive Double Suite (Unit 202)"},
                      RoomTextCase{"SameCategory", "202", "Executive Double Suite",
                                   "Executive Double Suite (Unit 202)"},
                      RoomTextCase{"OtherCategory", "101", "Deluxe Ocean King",
                                   "Deluxe Ocean King (Unit 101) \u00B7 booked Executive Double Suite"}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(StoreTest, CheckingInElsewhereKeepsTheBookedTypeAndTheUnitsCategory)
{
    ASSERT_TRUE(store.checkIn(3, 1));
    EXPECT_EQ(reservation(3).roomType, "Executive Double Suite");
    // The category is recorded on the reservation at check-in, beside the booked type. That is why
    // the text can still be built after the mall's units have replaced the hotel's.
    EXPECT_EQ(reservation(3).unitCategory, "Deluxe Ocean King");
    EXPECT_EQ(roomText(reservation(3), "TBD"), "Deluxe Ocean King (Unit 101) \u00B7 booked Executive Double Suite");
    // The stay keeps it while the mall's units replace the hotel's.
    store.switchProperty(property(3));
    EXPECT_EQ(roomText(reservation(3), "TBD"), "Deluxe Ocean King (Unit 101) \u00B7 booked Executive Double Suite");
}

// --- the active folio on the cards ---

TEST_F(StoreTest, OnlyTheFoliosOwnReservationShowsItsLiveBalance)
{
    ASSERT_TRUE(store.activeFolio().has_value());
    // Reads the balance from the store on each call, so later comparisons see the folio as it is
    // after each posting.
    const auto folioBalance = [this] { return store.activeFolio()->balance; };
    EXPECT_TRUE(holdsActiveFolio(store, reservation(1)));
    for (std::int64_t id : {2, 3})
        EXPECT_FALSE(holdsActiveFolio(store, reservation(id))) << id;
    EXPECT_TRUE(unitHoldsActiveFolio(store, unit(2)));   // 102, Lena Farrow
    EXPECT_FALSE(unitHoldsActiveFolio(store, unit(4)));  // 201, Ravi Dunmore
    EXPECT_FALSE(unitHoldsActiveFolio(store, unit(5)));  // 202, held for Ines Calloway
    EXPECT_FALSE(unitHoldsActiveFolio(store, unit(1)));  // 101, nobody

    // A charge: her card follows the folio at once, the others keep their own.
    const double before = folioBalance();
    ASSERT_EQ(store.addFolioCharge("minibar", "Minibar", 75.0), billing::PostingRefusal::None);
    // The rate is a percentage, hence the division by 100. The comparison allows half a cent, so
    // it does not depend on how the tax is rounded.
    const double tax = 75.0 * store.currentProperty().taxRate / 100.0;
    EXPECT_NEAR(folioBalance(), before + 75.0 + tax, 0.005);
    // The result is a snapshot and does not follow the store, so it is fetched again after each
    // change below.
    CardBalance lena = cardBalance(store, reservation(1));
    EXPECT_TRUE(lena.fromFolio);
    EXPECT_DOUBLE_EQ(lena.balance, folioBalance());
    EXPECT_TRUE(lena.owed);
    for (std::int64_t id : {2, 3}) {
        const CardBalance other = cardBalance(store, reservation(id));
        EXPECT_FALSE(other.fromFolio);
        // The other guests' cards keep showing the balance stored on their own reservations,
        // untouched by the charge.
        EXPECT_DOUBLE_EQ(other.balance, reservation(id).balanceDue);
    }

    // A check-out clears the reservation's own balance, not the folio's debt.
    ASSERT_TRUE(store.checkOut(1));
    EXPECT_DOUBLE_EQ(reservation(1).balanceDue, 0.0);
    lena = cardBalance(store, reservation(1));
    // After the check-out the reservation's own balance is zero, yet the card still shows the
    // folio's debt: the folio takes precedence for the reservation it belongs to.
    EXPECT_DOUBLE_EQ(lena.balance, folioBalance());
    EXPECT_TRUE(lena.owed);

    // Paid in full: settled, and so is her card.
    ASSERT_EQ(store.addFolioPayment("cash", folioBalance()), billing::PostingRefusal::None);
    lena = cardBalance(store, reservation(1));
    EXPECT_DOUBLE_EQ(lena.balance, 0.0);
    EXPECT_FALSE(lena.owed);
    EXPECT_DOUBLE_EQ(lena.credit, 0.0);

    // Overpaid: the card keeps the guest's credit beside its $0.00; the others have none.
    ASSERT_EQ(store.addFolioPayment("cash", 250.0), billing::PostingRefusal::None);
    const FolioModel& folio = *store.activeFolio();
    lena = cardBalance(store, reservation(1));
    EXPECT_DOUBLE_EQ(lena.balance, 0.0);
    EXPECT_FALSE(lena.owed);
    // The shown balance stops at zero, so the excess appears only as credit, which is payments
    // less charges. The debt had just been paid off, so the whole 250 is left over.
    EXPECT_NEAR(lena.credit, folio.totalPayments - folio.totalCharges, 0.005);
    EXPECT_NEAR(lena.credit, 250.0, 0.005);
    for (std::int64_t id : {2, 3})
        EXPECT_DOUBLE_EQ(cardBalance(store, reservation(id)).credit, 0.0);
}

TEST_F(StoreTest, ACardOwesItsOwnBalanceAboveZero)
{
    // A copy that is never written back: the card is worked out from the reservation passed in.
    // Reservation 2 does not hold the active folio, so its own balance counts.
    ReservationModel r = reservation(2);
    for (double due : {-5.0, 0.0, 0.001, 12.5}) {
        r.balanceDue = due;
        const CardBalance b = cardBalance(store, r);
        EXPECT_FALSE(b.fromFolio);
        EXPECT_DOUBLE_EQ(b.balance, due);
        // There is no tolerance: 0.001 counts as owed although it would print as $0.00, while
        // exactly zero does not. The negative balance is passed through as it is and is not owed.
        EXPECT_EQ(b.owed, due > 0) << due;
    }
}

// --- breakpoints ---

}  // namespace
}  // namespace corvel::testing
