/*
 * Decides what the front-office screens may offer and show. The store is read through a const
 * PmsState and left unchanged; a new reservation is handed back as a value for the caller to put
 * in place. Who is in house is worked out from the reservations, not from the units' status, and
 * the list of candidates, the held room and the test in canCheckIn all use that same set. Unit
 * positions returned here are indexes into state.units(), so they mean something only until that
 * list changes. Status words are compared exactly, letter case included.
 */
#include "core/front_office_rules.h"

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/pms_state.h"
#include "core/status_words.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <unordered_set>

namespace corvel {
// readSignedField judges the text by itself; the product with the nights needs a test of its own,
// because a rate can be finite alone and overflow over the stay. A reading without a value skips
// that test and goes back as it came.
NumberFieldReading readNightlyRate(std::string_view text, int nights)
{
    NumberFieldReading r = readSignedField(
        text, {kDefaultNightlyRate, "Enter a rate such as 280.00 (digits and one \".\", \"-\" first if negative).",
               "This rate is too large to count.", "Empty: " + formatMoney(kDefaultNightlyRate) + " per night",
               "A negative rate will be stored as typed."});
    // A finite rate can still make an infinite stay total (1e308 x 3 nights).
    if (r.value && !std::isfinite(nights * *r.value))
        refuseReading(r, "This rate is too large: the stay's total could not be counted.");
    return r;
}

std::string guestNameRefusal(std::string_view guestName)
{
    return guestName.empty() ? "Enter the guest's full name." : std::string();
}

std::string bookingReference(int year, std::int64_t id)
{
    // 64 bytes are enough for both numbers at full width: 3 + 11 + 1 + 20 characters and the
    // closing zero. The widths are minimums, so id 7 gives "BK-2026-007" and id 1234 keeps all its
    // digits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "BK-%04d-%03lld", year, static_cast<long long>(id));
    return buf;
}

const std::vector<int>& stayDurationChoices()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<int> choices{1, 2, 3, 5, 7, 14};
    return choices;
}

ReservationModel buildNewReservation(const PmsState& state, const NewReservationInput& input)
{
    const Clock& clock = state.clock();
    // The clock is read once for both dates; two readings could fall on either side of midnight
    // and lengthen the stay by a day.
    const std::int64_t now = clock.epochMilliseconds();
    const LocalDateTime today = clock.toLocal(now);
    // Whole days of 24 h from now, as the local date they end on.
    const std::int64_t stayMs = std::int64_t{input.nights} * 24 * 60 * 60 * 1000;

    ReservationModel r;
    // The count plus one is a new id only while the ids run from 1 without gaps and no reservation
    // is taken out of the list: with four reservations the next id is 5.
    r.id = static_cast<std::int64_t>(state.reservations().size()) + 1;
    r.bookingRef = bookingReference(today.year, r.id);
    r.propertyId = state.currentProperty().id;
    // The input carries no category, so every booking made here gets this one;
    // categoryMismatchNote and roomText later compare the unit's category with it.
    r.roomType = "Deluxe Ocean King";
    r.guestName = input.guestName;
    r.guestEmail = input.guestEmail;
    r.guestPhone = input.guestPhone;
    r.checkInDate = formatDate(today);
    r.checkOutDate = formatDate(clock.toLocal(now + stayMs));
    // The dialog refuses a rate whose stay total would be infinite (readNightlyRate);
    // one handed in anyway counts as the default, so no total is ever infinite.
    r.nightlyRate = std::isfinite(input.nights * input.nightlyRate) ? input.nightlyRate : kDefaultNightlyRate;
    // Worked out from the stored rate, not the typed one, so rate and total agree after the
    // fallback too: 3 nights at 280 make 840.
    r.totalAmount = input.nights * r.nightlyRate;
    r.status = words::kConfirmed;
    // holdsActiveFolio compares this link with the active folio's id to find the card the folio
    // belongs to.
    r.folioId = r.id;
    r.balanceDue = 0.0;
    return r;
}

namespace {

// Ids of the units that hold a guest in house, whatever the units say.
std::unordered_set<std::int64_t> unitsInHouse(const PmsState& state, std::int64_t exceptReservation = 0)
{
    // The default of 0 leaves nobody out, as buildNewReservation numbers from 1. A caller that
    // passes a reservation's id keeps that guest's own stay from counting as somebody else's.
    std::unordered_set<std::int64_t> ids;
    for (const auto& r : state.reservations())
        if (r.unitId && r.id != exceptReservation && r.status == words::kCheckedIn)
            ids.insert(*r.unitId);
    return ids;
}

const ReservationModel* findReservation(const PmsState& state, std::int64_t id)
{
    // The result points at an entry of the store's list and goes stale when the list changes, so
    // it is for use at once. Callers have to test for null, the answer for an unknown id.
    for (const auto& r : state.reservations())
        if (r.id == id)
            return &r;
    return nullptr;
}

}  // namespace

std::vector<std::size_t> checkInCandidates(const PmsState& state)
{
    const auto& units = state.units();
    // Collected once before the loop, so each unit costs a lookup and not another pass over the
    // reservations.
    const auto taken = unitsInHouse(state);
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].status == words::kAvailable && !taken.contains(units[i].id))
            out.push_back(i);
    return out;
}

bool canCheckIn(const PmsState& state, std::int64_t reservationId, std::int64_t unitId)
{
    const ReservationModel* reservation = findReservation(state, reservationId);
    if (!reservation || reservation->status != words::kConfirmed)
        return false;
    const UnitModel* unit = nullptr;
    for (const auto& u : state.units()) {
        if (u.id == unitId) {
            unit = &u;
            break;
        }
    }
    if (!unit)
        return false;
    // Both halves are needed: a room reserved for booking 8 stays closed to booking 7, and a link
    // left on a dirty or occupied unit opens nothing. A unit without a link never equals an id.
    const bool heldForIt = unit->status == words::kReserved && unit->reservationId == reservationId;
    if (unit->status != words::kAvailable && !heldForIt)
        return false;
    return !unitsInHouse(state, reservationId).contains(unitId);
}

// The first unit reserved for the booking settles the answer. If another guest is in house there
// the result is none, and a second unit held for the same booking is not looked at.
std::optional<std::size_t> heldUnitFor(const PmsState& state, std::int64_t reservationId)
{
    const auto& units = state.units();
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].status != words::kReserved || units[i].reservationId != reservationId)
            continue;
        // A property switch may have reloaded the hold while another guest is in it.
        if (unitsInHouse(state, reservationId).contains(units[i].id))
            return std::nullopt;
        return i;
    }
    return std::nullopt;
}

std::vector<std::size_t> checkInUnitsFor(const PmsState& state, std::int64_t reservationId)
{
    // No unit can appear twice: the held room has status "reserved" and the candidates are all
    // "available".
    std::vector<std::size_t> out;
    if (const auto held = heldUnitFor(state, reservationId))
        out.push_back(*held);
    for (std::size_t i : checkInCandidates(state))
        out.push_back(i);
    return out;
}

namespace {

// "a" or "an" before a category name, by its first letter.
const char* articleFor(std::string_view name)
{
    // The 'x' stands in for an empty name, which has no front() to read, and leads to "a". The
    // cast to unsigned char is required because tolower is undefined for negative char values.
    const char c = name.empty() ? 'x' : static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return std::string_view("aeiou").find(c) != std::string_view::npos ? "an" : "a";
}

}  // namespace

std::string categoryMismatchNote(const ReservationModel& reservation, const UnitModel& unit)
{
    if (unit.categoryName == reservation.roomType)
        return {};
    return "Unit " + unit.unitNumber + " is " + articleFor(unit.categoryName) + " " + unit.categoryName +
           "; the booking is for " + articleFor(reservation.roomType) + " " + reservation.roomType + ".";
}

std::string roomText(const ReservationModel& reservation, std::string_view unassigned)
{
    const std::string unit =
        " (Unit " + (reservation.unitNumber ? *reservation.unitNumber : std::string(unassigned)) + ")";
    // Before a check-in there is no unit category, and after one into the booked category the two
    // are equal; both cases fall through to the short form.
    if (reservation.unitCategory && *reservation.unitCategory != reservation.roomType)
        return *reservation.unitCategory + unit + " \u00B7 booked " + reservation.roomType;
    return reservation.roomType + unit;
}

bool holdsActiveFolio(const PmsState& state, const ReservationModel& reservation)
{
    const auto& folio = state.activeFolio();
    return folio && reservation.folioId == folio->id;
}

bool unitHoldsActiveFolio(const PmsState& state, const UnitModel& unit)
{
    if (!unit.reservationId)
        return false;
    // The link may name a reservation that is not in the store; the null test below then answers
    // no.
    const ReservationModel* reservation = findReservation(state, *unit.reservationId);
    return reservation && holdsActiveFolio(state, *reservation);
}

CardBalance cardBalance(const PmsState& state, const ReservationModel& reservation)
{
    if (holdsActiveFolio(state, reservation)) {
        // The dereference relies on the test above, which is true only when there is an active
        // folio.
        const FolioModel& folio = *state.activeFolio();
        return {folio.balance, billing::balanceOwed(folio.balance), true,
                billing::folioCredit(folio.totalCharges, folio.totalPayments)};
    }
    // The fourth field is left at its default, so a card without the folio shows a credit of 0.
    return {reservation.balanceDue, reservation.balanceDue > 0, false};
}

bool canCheckOut(const PmsState& state, std::int64_t reservationId)
{
    const ReservationModel* reservation = findReservation(state, reservationId);
    return reservation && reservation->status == words::kCheckedIn;
}

bool isOpenTask(std::string_view status)
{
    // A "completed" task still counts as open, since its inspection is the step that remains.
    return status != words::kInspected;
}

std::optional<HousekeepingStep> nextHousekeepingStep(std::string_view status)
{
    if (status == words::kInspected)
        return std::nullopt;
    if (status == words::kInProgress)
        return HousekeepingStep{Tone::Warning, words::kCompleted};
    if (status == words::kCompleted)
        return HousekeepingStep{Tone::Success, words::kInspected};
    return HousekeepingStep{Tone::Accent, words::kInProgress};
}

std::string taskTypeTitle(std::string_view taskType)
{
    // The words are capitalised first and the underscores replaced in the copy, so the task's own
    // text stays as stored.
    std::string out = toUpperAscii(taskType);
    for (char& c : out)
        if (c == '_')
            c = ' ';
    return out;
}

Tone priorityTone(std::string_view priority)
{
    if (priority == words::kRush)
        return Tone::Danger;
    if (priority == words::kHigh)
        return Tone::Warning;
    return Tone::Success;
}

bool reservationStatusMatches(const ReservationModel& r, std::string_view statusFilter)
{
    return statusFilter == "all" || r.status == statusFilter;
}

bool unitMatchesFilter(const UnitModel& u, std::string_view unitFilter)
{
    return unitFilter == "all" || u.status == unitFilter;
}

std::vector<UnitAction> unitActions(std::string_view status)
{
    if (status == words::kOccupied)
        return {UnitAction::OpenFolio, UnitAction::CheckOut};
    if (status == words::kDirty)
        return {UnitAction::MarkClean};
    // Every status other than the two above ends here, "reserved", "inspected" and unknown words
    // included.
    return {UnitAction::WalkIn};
}

}  // namespace corvel
