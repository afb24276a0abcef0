#pragma once

// Rules the store's records must keep whatever the user did. Qt-free: they look at
// a copy of the store's records, so they can also be shown broken records and be
// seen to complain.

#include "core/models.h"

#include <cstdint>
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
    std::vector<AccountModel> accounts;
    std::vector<MallLeaseModel> leases;
    std::optional<FolioModel> folio;
    std::vector<std::pair<std::string, double>> metrics;  // the real-valued key figures

    static Snapshot of(const PmsState& state);
};

// Checks one snapshot after another. It remembers the folio it saw last, so each
// line posted since can be replayed and the totals compared with the replay.
class InvariantChecker {
public:
    // One line per broken rule; empty when all hold.
    std::vector<std::string> check(const Snapshot& snapshot);

private:
    void checkNumbers(const Snapshot& s, std::vector<std::string>& out) const;
    void checkOccupancy(const Snapshot& s, std::vector<std::string>& out) const;
    void checkFolio(const Snapshot& s, std::vector<std::string>& out);

    // The folio as last seen, and its figures as replayed line by line.
    struct Ledger {
        std::int64_t folioId = 0;
        std::vector<FolioTransactionModel> lines;
        double charges = 0.0;
        double payments = 0.0;
        double balance = 0.0;
        // A payment ran into the balance's limits (0 below, 9,999,999 above): from
        // then on the balance is no longer charges minus payments.
        bool limited = false;
    };
    std::optional<Ledger> m_ledger;
};

// Feeds the checker records broken on purpose, and a store driven through its
// awkward folio cases; prints what it finds. True when every broken rule was
// reported and nothing was reported for the sound records.
bool runSelfTest();

}  // namespace corvel::soak
