#pragma once

// Rules the store's records must keep whatever the user did. Qt-free: they look at
// a copy of the store's records, so they can also be shown broken records and be
// seen to complain.

#include "core/models.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvel {
class PmsState;
}

namespace corvel::soak {

struct Snapshot {
    PropertyModel currentProperty;
    std::vector<PropertyModel> properties;
    std::vector<UnitModel> units;
    std::vector<ReservationModel> reservations;
    // What the store says of where each status is (positions from the back), for
    // every status the reservations have and the three the screens filter by.
    std::map<std::string, std::vector<std::size_t>> positionsByStatus;
    std::vector<HousekeepingTaskModel> tasks;  // newest first, as the store keeps them
    // The last operation loaded the tasks anew (a property switch): no task took a step.
    bool tasksReloaded = false;
    std::vector<AccountModel> accounts;
    std::vector<MallLeaseModel> leases;
    std::optional<FolioModel> folio;
    std::vector<std::pair<std::string, double>> metrics;  // the real-valued key figures

    static Snapshot of(const PmsState& state);
};

// Checks one snapshot after another. Most rules hold of every snapshot on its own;
// two compare it with the one before: the folio's lines posted since must account
// for every change of its totals, and a housekeeping step must not move a unit that
// a newer open task of the unit still holds.
class InvariantChecker {
public:
    // One line per broken rule; empty when all hold.
    std::vector<std::string> check(const Snapshot& snapshot);

private:
    void checkNumbers(const Snapshot& s, std::vector<std::string>& out) const;
    void checkOccupancy(const Snapshot& s, std::vector<std::string>& out) const;
    void checkStatusPositions(const Snapshot& s, std::vector<std::string>& out) const;
    void checkFolio(const Snapshot& s, std::vector<std::string>& out) const;
    void checkHousekeeping(const Snapshot& s, std::vector<std::string>& out) const;

    std::optional<Snapshot> m_previous;
};

// Feeds the checker records broken on purpose, and a store driven through its
// awkward folio cases; prints what it finds. True when every broken rule was
// reported and nothing was reported for the sound records.
bool runSelfTest();

}  // namespace corvel::soak
