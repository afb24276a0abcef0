#pragma once

// Rules of the front-office screens (dashboard, reservations, tape chart,
// housekeeping) that do not need Qt: parsing, references, candidates, the task
// sequence, filters and the width breakpoints.

#include "core/clock.h"
#include "core/models.h"
#include "core/tone.h"
#include "core/typed_number.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

class PmsState;

inline constexpr double kDefaultNightlyRate = 280.0;

// The rate field of the new-reservation dialog, for a stay of `nights`: the form of
// typed_number.h with a leading "-" allowed. An empty field is a rate of 280 and a
// negative rate is kept, each told under the field; any other text, and a rate whose
// stay total would be too large to count, are refused with the reason.
NumberFieldReading readNightlyRate(std::string_view text, int nights);

// Why the new-reservation dialog may not book for this guest name: only an empty
// name is refused (blanks alone are a name). Empty when the name will do.
std::string guestNameRefusal(std::string_view guestName);

// "BK-{year}-{id padded with zeros to at least three digits}".
std::string bookingReference(int year, std::int64_t id);

// Night choices of the dialog and the one taken for an empty choice.
const std::vector<int>& stayDurationChoices();
inline constexpr int kDefaultStayNights = 3;

// A new reservation as the dialog makes it: the next id, today's date, the date
// `nights` x 24 h from now (local), no unit, status "confirmed", balance 0. A rate
// whose stay total would not be finite (the dialog refuses it) counts as 280.
struct NewReservationInput {
    std::string guestName;
    std::string guestEmail;
    std::string guestPhone;
    int nights = kDefaultStayNights;
    double nightlyRate = kDefaultNightlyRate;
};
ReservationModel buildNewReservation(const PmsState& state, const NewReservationInput& input);

// Positions in the store's units of the units a confirmed reservation may be checked
// in to, in list order: status exactly "available" and no checked-in reservation in
// it. The second test does not trust the unit list, which a property switch reloads
// while the guests stay in house.
std::vector<std::size_t> checkInCandidates(const PmsState& state);

// Whether reservation `reservationId` may be checked in to unit `unitId`: the
// reservation is "confirmed", the unit exists and is a candidate or the room held
// ("reserved") for this very reservation.
bool canCheckIn(const PmsState& state, std::int64_t reservationId, std::int64_t unitId);

// Position in the store's units of the room held for reservation `reservationId`:
// the first unit "reserved" with that reservation's link and no other guest in
// house in it; none when no unit is held for it.
std::optional<std::size_t> heldUnitFor(const PmsState& state, std::int64_t reservationId);

// The units the check-in dialog offers a confirmed reservation, as positions in the
// store's units: the room held for it first, then the candidates in list order.
std::vector<std::size_t> checkInUnitsFor(const PmsState& state, std::int64_t reservationId);

// What the check-in dialog says before a guest is put in a unit of another category
// than booked: "Unit 101 is a Deluxe Ocean King; the booking is for an Executive
// Double Suite." Empty when the unit's category is the one booked.
std::string categoryMismatchNote(const ReservationModel& reservation, const UnitModel& unit);

// The room of a reservation as its card names it: "{roomType} (Unit {number})", or,
// when the guest is in a unit of another category than booked, "{unit's category}
// (Unit {number}) · booked {roomType}". `unassigned` stands for the number of a
// reservation without a unit.
std::string roomText(const ReservationModel& reservation, std::string_view unassigned);

// --- the active folio on the cards ---

// The store holds one guest folio; its reservation is the one whose `folioId` is the
// folio's `id`. Only that card shows the folio and opens it: the folio screen
// always shows the active folio, so every other guest's "Folio" would show that
// guest's bill to the wrong person.
bool holdsActiveFolio(const PmsState& state, const ReservationModel& reservation);
// Whether the unit's guest (its reservation link) holds the active folio.
bool unitHoldsActiveFolio(const PmsState& state, const UnitModel& unit);

// The balance a reservation card shows: the active folio's live balance on its own
// card (owed from one cent up, as on the folio screen, whatever the reservation's
// status), the reservation's `balanceDue` on every other card (owed above 0).
struct CardBalance {
    double balance = 0.0;
    bool owed = false;
    bool fromFolio = false;
    // The guest's credit on the folio's own card (its payments above its charges):
    // the balance then reads 0, so the card tells the credit beside it.
    double credit = 0.0;
};
CardBalance cardBalance(const PmsState& state, const ReservationModel& reservation);

// Whether `reservationId` is a reservation in house ("checked_in"), which a
// check-out needs.
bool canCheckOut(const PmsState& state, std::int64_t reservationId);

// A task is open until it has been inspected.
bool isOpenTask(std::string_view status);

// The next step of a housekeeping task; none once it is "inspected". Any word
// outside the sequence (also in other letter case) starts it again.
struct HousekeepingStep {
    Tone tone;  // the button's colour
    std::string nextStatus;
};
std::optional<HousekeepingStep> nextHousekeepingStep(std::string_view status);

// "departure_clean" -> "DEPARTURE CLEAN".
std::string taskTypeTitle(std::string_view taskType);

// Priority badge: "rush" Danger, "high" Warning, every other word Success.
Tone priorityTone(std::string_view priority);

// The status filter of the reservations screen ("all" keeps every status).
bool reservationStatusMatches(const ReservationModel& r, std::string_view statusFilter);
// The tape chart's chips: "all" or an exact unit status.
bool unitMatchesFilter(const UnitModel& u, std::string_view unitFilter);

// What the tape chart's sheet offers for a unit.
enum class UnitAction { OpenFolio, CheckOut, MarkClean, WalkIn };
std::vector<UnitAction> unitActions(std::string_view status);

}  // namespace corvel
