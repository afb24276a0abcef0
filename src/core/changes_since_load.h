#pragma once

// What a property switch would throw away. The store counts the changes made to the
// lists a reload replaces, per list since that list was last loaded, so that the
// console can say what a switch discards before it makes one.

#include "core/models.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace corvel {

// The lists a reload replaces, as bits of a LoadedLists.
struct LoadedList {
    enum Bit : std::uint32_t {
        Units = 1u << 0,
        Reservations = 1u << 1,
        Tasks = 1u << 2,
        Accounts = 1u << 3,
        Folio = 1u << 4,
        Leases = 1u << 5,
    };
};
using LoadedLists = std::uint32_t;

// The lists a switch to `target` loads afresh: units, accounts and the folio always;
// the leases for a mall; the reservations and housekeeping tasks for any other kind.
[[nodiscard]] LoadedLists listsLoadedFor(const PropertyModel& target);

// The kinds of change, in the order a summary names them.
enum class ChangeKind : std::size_t {
    CheckIn,
    CheckOut,
    NewReservation,
    UnitChange,
    TaskStep,
    FolioLine,
    NewLease,
    AccountChange,
};
inline constexpr std::size_t kChangeKindCount = 8;

class ChangesSinceLoad {
public:
    // One change of `kind` that altered `lists` (a check-in alters its reservation
    // and, when it moves the guest in, a unit).
    void record(ChangeKind kind, LoadedLists lists);
    // `lists` were loaded afresh: what was done to them is gone with them.
    void loaded(LoadedLists lists);
    // How many changes of `kind` altered `list` since that list was loaded.
    [[nodiscard]] std::size_t count(ChangeKind kind, LoadedList::Bit list) const;
    [[nodiscard]] bool empty() const;

private:
    static constexpr std::size_t kListCount = 6;
    static std::size_t slot(LoadedList::Bit list);
    std::array<std::array<std::size_t, kListCount>, kChangeKindCount> m_counts{};
};

// What a switch to `target` would discard, as a short list ("1 check-in, 2 folio
// lines"); empty when it discards nothing. A change counts under its own kind when
// the switch reloads the list it was made in; a check-in, a check-out or a task
// step whose own list stays (a switch to the mall keeps the reservations and tasks)
// but whose unit is reloaded counts as a unit change.
[[nodiscard]] std::string discardSummary(const ChangesSinceLoad& changes, const PropertyModel& target);

// The sentence that asks before such a switch; empty when the switch discards nothing.
[[nodiscard]] std::string discardNotice(const ChangesSinceLoad& changes, const PropertyModel& target);

}  // namespace corvel
