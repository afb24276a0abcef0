/*
 * Copies the store's state into a value snapshot, tests it against a set of rules and returns a
 * sentence for each one broken. Some rules look at a single snapshot, such as finite numbers and
 * units that agree with reservations. Others compare it with the one checked before, such as folio
 * totals that move only by new lines. The checker therefore remembers the last snapshot, and the
 * caller should take one after each step and pass them to the same checker in order. The self-test
 * at the end runs the rules on a live store, then on copies broken on purpose.
 */
#include "soak_invariants.h"

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/front_office_rules.h"
#include "core/pms_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <variant>

namespace corvel::soak {
namespace {

// Seventeen significant digits are enough to tell any two different doubles apart, so a complaint
// about an exact comparison never shows two values that look equal. The price is that 0.1 reads
// 0.10000000000000001.
std::string num(double v)
{
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

// An amount is in whole cents when rounding it changes nothing: 2.22 passes, 2.2248 does not. NaN
// and infinity are rejected before they reach the rounding.
bool wholeCents(double v)
{
    return std::isfinite(v) && roundMoney(v) == v;
}

bool sameLine(const FolioTransactionModel& a, const FolioTransactionModel& b)
{
    // Bitwise for the numbers: a replaced line is a different line.
    const auto bits = [](double v) { return std::isnan(v) ? -1.0 : v; };
    // NaN never equals itself, so it is mapped to -1.0 first. Without that, an unchanged line
    // holding NaN would look replaced, and checkFolio would take the whole folio for a newly
    // loaded one and skip its comparison of the totals.
    return a.type == b.type && a.category == b.category && a.description == b.description &&
           bits(a.amount) == bits(b.amount) && bits(a.taxAmount) == bits(b.taxAmount) && a.reference == b.reference &&
           a.timestamp == b.timestamp && bits(a.taxRate) == bits(b.taxRate);
}

}  // namespace

// Gathers everything the checks need in one go, so they never read the store themselves. That lets
// the self-test damage a copy and lets the checker keep an earlier state for comparison.
Snapshot Snapshot::of(const PmsState& state)
{
    Snapshot s;
    s.currentProperty = state.currentProperty();
    s.properties = state.properties();
    s.units = state.units();
    s.reservations.assign(state.reservations().begin(), state.reservations().end());
    // These three are asked for even when no reservation has them. The expected list is then
    // empty, so positions the store still keeps for a status nobody has any more are noticed.
    for (const char* status : {"confirmed", "checked_in", "checked_out"})
        s.positionsByStatus[status] = state.reservationPositionsWithStatus(status);
    // Adds any other status found in the list. A status shared by several reservations simply
    // writes the same entry again.
    for (const auto& r : s.reservations)
        s.positionsByStatus[r.status] = state.reservationPositionsWithStatus(r.status);
    s.tasks.assign(state.housekeepingTasks().begin(), state.housekeepingTasks().end());
    // Describes the store's last change, so it has to be read right after the step being judged.
    // checkHousekeeping uses it to leave reloads alone.
    s.tasksReloaded = state.lastChange().listReloaded(StoreChange::Tasks);
    s.accounts = state.accounts();
    s.leases = state.mallLeases();
    s.folio = state.activeFolio();
    // Only figures held as double are kept, since the sole rule for them is that they are finite.
    for (const auto& [key, value] : state.dashboardMetrics().entries())
        if (const double* d = std::get_if<double>(&value))
            s.metrics.emplace_back(key, *d);
    return s;
}

// An empty result means no rule was broken. On the first call there is nothing to compare with, so
// the rules about changes are skipped and the snapshot just becomes the baseline.
std::vector<std::string> InvariantChecker::check(const Snapshot& snapshot)
{
    std::vector<std::string> out;
    checkNumbers(snapshot, out);
    checkOccupancy(snapshot, out);
    checkStatusPositions(snapshot, out);
    checkFolio(snapshot, out);
    checkHousekeeping(snapshot, out);
    // Must stay after the checks: set earlier, checkFolio and checkHousekeeping would compare the
    // snapshot with itself and find no change. It is stored even when there were complaints, so a
    // bad change is judged once, while a bad state is reported again on every call.
    m_previous = snapshot;
    return out;
}

void InvariantChecker::checkNumbers(const Snapshot& s, std::vector<std::string>& out) const
{
    const auto finite = [&out](double v, const std::string& what) {
        if (!std::isfinite(v))
            out.push_back(what + " is " + num(v));
    };
    finite(s.currentProperty.taxRate, "tax rate of the current property");
    for (const auto& p : s.properties)
        finite(p.taxRate, "tax rate of property " + std::to_string(p.id));
    for (const auto& u : s.units)
        finite(u.baseRate, "base rate of unit " + u.unitNumber);
    for (const auto& r : s.reservations) {
        const std::string who = "reservation " + std::to_string(r.id) + " (" + r.bookingRef + ")";
        finite(r.nightlyRate, "nightly rate of " + who);
        finite(r.totalAmount, "total amount of " + who);
        finite(r.balanceDue, "balance due of " + who);
    }
    for (const auto& a : s.accounts)
        finite(a.balance, "balance of account " + a.code);
    // The totals are worked out again here from the account balances, because balances that are
    // each finite can still add up to infinity.
    const billing::IncomeStatement statement = billing::incomeStatement(s.accounts);
    finite(statement.totalRevenue, "total revenue");
    finite(statement.totalExpenses, "total expenses");
    finite(statement.netOperatingIncome, "net operating income");
    for (std::size_t i = 0; i < s.leases.size(); ++i) {
        const auto& l = s.leases[i];
        const std::string which = "lease " + std::to_string(i) + " (unit " + l.unitNumber + ")";
        finite(l.areaSqm, "area of " + which);
        finite(l.monthlyRent, "monthly rent of " + which);
        finite(l.camFee, "service charge of " + which);
    }
    // Same reason as for the income statement: two rents of 1.7e308 are both valid doubles, but
    // their sum is beyond the largest one, about 1.8e308.
    const billing::LeaseTotals totals = billing::leaseTotals(s.leases);
    finite(totals.rent, "monthly rent of all leases");
    finite(totals.cam, "service charges of all leases");
    for (const auto& [key, value] : s.metrics)
        finite(value, "key figure " + key);
    if (s.folio) {
        finite(s.folio->totalCharges, "folio charges");
        finite(s.folio->totalPayments, "folio payments");
        finite(s.folio->balance, "folio balance");
        for (std::size_t i = 0; i < s.folio->transactions.size(); ++i) {
            finite(s.folio->transactions[i].amount, "amount of folio line " + std::to_string(i));
            finite(s.folio->transactions[i].taxAmount, "tax of folio line " + std::to_string(i));
        }
    }
}

// Checks the link between units and reservations from both ends, because each side stores its own
// copy of it and either can go stale alone. Mall units are held to fewer rules: an occupant name,
// and no reservation or unit shared by two.
void InvariantChecker::checkOccupancy(const Snapshot& s, std::vector<std::string>& out) const
{
    // Look-up tables by id, pointing into the snapshot, so they are good only during this call.
    // When an id occurs twice the first record stays in the table, and later look-ups use that
    // one.
    std::map<std::int64_t, const ReservationModel*> reservations;
    for (const auto& r : s.reservations)
        if (!reservations.emplace(r.id, &r).second)
            out.push_back("two reservations have the id " + std::to_string(r.id));
    std::map<std::int64_t, const UnitModel*> units;
    for (const auto& u : s.units)
        if (!units.emplace(u.id, &u).second)
            out.push_back("two units have the id " + std::to_string(u.id));

    // A reservation is held by one unit at most.
    std::map<std::int64_t, std::string> holder;
    for (const auto& u : s.units) {
        if (!u.reservationId)
            continue;
        // emplace leaves the first holder in place, so a third unit with the same reservation is
        // also reported against the first. Units of every status are looked at, not just occupied
        // ones.
        const auto [it, fresh] = holder.emplace(*u.reservationId, u.unitNumber);
        if (!fresh)
            out.push_back("units " + it->second + " and " + u.unitNumber + " both hold reservation " +
                          std::to_string(*u.reservationId));
    }

    const bool mall = s.currentProperty.type == "mall_commercial";
    for (const auto& u : s.units) {
        if (u.status != "occupied")
            continue;
        const std::string unit = "occupied unit " + u.unitNumber;
        if (!u.occupantName || u.occupantName->empty())
            out.push_back(unit + " names no occupant");
        // Mall units are let to tenants by lease, not to guests by reservation.
        if (mall)
            continue;
        if (!u.reservationId) {
            out.push_back(unit + " holds no reservation");
            continue;
        }
        const auto r = reservations.find(*u.reservationId);
        if (r == reservations.end()) {
            out.push_back(unit + " holds reservation " + std::to_string(*u.reservationId) + ", which does not exist");
            continue;
        }
        const ReservationModel& res = *r->second;
        if (res.status != "checked_in")
            out.push_back(unit + " holds reservation " + std::to_string(res.id) + ", which is " + res.status);
        // A reservation without a unit fails too and is printed as "none". The test for a missing
        // value comes first, so the optional is never read while empty.
        if (!res.unitId || *res.unitId != u.id)
            out.push_back(unit + " holds reservation " + std::to_string(res.id) + ", which points at unit id " +
                          (res.unitId ? std::to_string(*res.unitId) : std::string("none")));
        // A missing name was already reported above and is not compared. An empty one is, so it
        // can give two complaints.
        if (u.occupantName && *u.occupantName != res.guestName)
            out.push_back(unit + " names \"" + *u.occupantName + "\", its reservation \"" + res.guestName + "\"");
    }

    // One guest in house per unit, whatever the unit list says after a reload.
    std::map<std::int64_t, std::int64_t> inHouse;
    // Uses the reservations alone, so it still finds two guests in one unit when the unit itself
    // shows one of them or none. It runs for malls as well, ahead of the return below.
    for (const auto& r : s.reservations) {
        if (r.status != "checked_in" || !r.unitId)
            continue;
        const auto [it, fresh] = inHouse.emplace(*r.unitId, r.id);
        if (!fresh)
            out.push_back("checked-in reservations " + std::to_string(it->second) + " and " + std::to_string(r.id) +
                          " are both in unit id " + std::to_string(*r.unitId));
    }

    // And the other way round: a guest in house is in a unit that holds the booking.
    if (mall)
        return;
    for (const auto& r : s.reservations) {
        if (r.status != "checked_in")
            continue;
        const std::string res = "checked-in reservation " + std::to_string(r.id);
        if (!r.unitId) {
            out.push_back(res + " has no unit");
            continue;
        }
        const auto u = units.find(*r.unitId);
        if (u == units.end()) {
            out.push_back(res + " points at unit id " + std::to_string(*r.unitId) + ", which does not exist");
            continue;
        }
        const UnitModel& unit = *u->second;
        // An empty optional is unequal to every id, so a unit that holds no reservation fails here
        // without a separate test.
        if (unit.status != "occupied" || unit.reservationId != r.id)
            out.push_back(res + " points at unit " + unit.unitNumber + ", which is " + unit.status + " and holds " +
                          (unit.reservationId ? "reservation " + std::to_string(*unit.reservationId)
                                              : std::string("no reservation")));
    }
}

// Positions count from the back of the reservation list, 0 being the last entry. With the statuses
// confirmed, checked_in, confirmed, the expected list for "confirmed" is 0, 2.
void InvariantChecker::checkStatusPositions(const Snapshot& s, std::vector<std::string>& out) const
{
    // The status filter shows what the store says is where: it must be the list itself.
    for (const auto& [status, positions] : s.positionsByStatus) {
        std::vector<std::size_t> scanned;
        for (std::size_t fromBack = 0; fromBack < s.reservations.size(); ++fromBack)
            if (s.reservations[s.reservations.size() - 1 - fromBack].status == status)
                scanned.push_back(fromBack);
        // Order and values must match, not just the number of entries. Two lists of equal length
        // can therefore still differ, which is what "or elsewhere" in the message stands for.
        if (positions != scanned)
            out.push_back("the store places " + std::to_string(positions.size()) + " reservations as \"" + status +
                          "\", the list has " + std::to_string(scanned.size()) + " (or elsewhere)");
    }
}

// The first part judges the folio as it stands. The second needs the previous snapshot and checks
// that the totals moved by exactly the lines added since.
void InvariantChecker::checkFolio(const Snapshot& s, std::vector<std::string>& out) const
{
    if (!s.folio)
        return;
    const FolioModel& f = *s.folio;

    // No money owed disappears: the balance is what the charges leave unpaid, never
    // below 0 (an overpayment is credit) and never past the ceiling.
    const double owed = billing::folioBalance(f.totalCharges, f.totalPayments);
    // Compared without tolerance: the stored balance has to be the very value the billing rule
    // gives for the stored totals.
    if (f.balance != owed)
        out.push_back("folio balance " + num(f.balance) + ", but charges " + num(f.totalCharges) + " minus payments " +
                      num(f.totalPayments) + " leave " + num(owed) + " owed");
    if (f.balance > billing::kBalanceCeiling)
        out.push_back("folio balance " + num(f.balance) + " is past the ceiling");
    // The status agrees with the balance as shown.
    const bool showsOwed = formatMoney(f.balance) != "$0.00";
    // The first half wants "open" exactly when the displayed balance is not zero, so a single cent
    // owed keeps the folio open. The second half is needed for an unknown status with nothing
    // owed, which the first half would let through.
    if ((f.status == "open") != showsOwed || (f.status != "open" && f.status != "settled"))
        out.push_back("folio reads \"" + f.status + "\" with a balance of " + formatMoney(f.balance));
    for (double total : {f.totalCharges, f.totalPayments, f.balance})
        if (!wholeCents(total))
            out.push_back("folio total " + num(total) + " is not in whole cents");
    for (std::size_t i = 0; i < f.transactions.size(); ++i) {
        const auto& line = f.transactions[i];
        const std::string which = "folio line " + std::to_string(i);
        // Written as a negation so that NaN is caught along with zero and negative amounts; a test
        // for <= 0.0 would be false for NaN.
        if (!(line.amount > 0.0))
            out.push_back(which + " posts " + num(line.amount));
        if (!wholeCents(line.amount) || !wholeCents(line.taxAmount))
            out.push_back(which + " posts " + num(line.amount) + " + tax " + num(line.taxAmount) + ", not whole cents");
        if (line.type != "charge" && line.type != "payment")
            out.push_back(which + " has the type \"" + line.type + "\"");
    }

    // Lines posted since the last look account for every change of the totals, as
    // they show: the totals move by the shown lines, to the cent.
    if (!m_previous || !m_previous->folio)
        return;
    const FolioModel& before = *m_previous->folio;
    // The old lines must be the unchanged start of the new list. The size is compared before
    // std::equal, which reads as many lines from the second list as the first one has and would
    // otherwise run past its end.
    const bool extends =
        before.id == f.id && f.transactions.size() >= before.transactions.size() &&
        std::equal(before.transactions.begin(), before.transactions.end(), f.transactions.begin(), sameLine);
    if (!extends)
        return;  // a folio loaded just now (property switch)
    double charged = 0.0;
    double paid = 0.0;
    // Starts at the first line the previous snapshot did not have. With no new lines both sums
    // stay 0, so any movement of the totals is then reported.
    for (std::size_t i = before.transactions.size(); i < f.transactions.size(); ++i) {
        const FolioTransactionModel& line = f.transactions[i];
        if (line.type == "charge") {
            charged += line.amount + line.taxAmount;
            // The tax is rounded per line. At 12 %, an amount of 18.54 gives 2.2248, so the line
            // must carry 2.22.
            const double tax = roundMoney((s.currentProperty.taxRate / 100.0) * line.amount);
            if (line.taxAmount != tax)
                out.push_back("folio line " + std::to_string(i) + ": tax " + num(line.taxAmount) + " on " +
                              num(line.amount) + " at " + num(s.currentProperty.taxRate) + " %");
            // The line keeps the rate it was taxed at, for the invoice.
            if (line.taxRate != s.currentProperty.taxRate)
                out.push_back("folio line " + std::to_string(i) + " keeps the rate " + num(line.taxRate) +
                              ", taxed at " + num(s.currentProperty.taxRate) + " %");
        } else {
            // Every type other than "charge" lands here; an unknown type was already reported
            // above.
            paid += line.amount;
        }
    }
    // Both sides are rounded because subtracting and adding doubles leaves tiny remainders: 0.3 -
    // 0.1 comes out as 0.19999999999999998, which is still a change of 20 cents.
    if (roundMoney(f.totalCharges - before.totalCharges) != roundMoney(charged))
        out.push_back("folio charges went from " + num(before.totalCharges) + " to " + num(f.totalCharges) +
                      ", the new lines add " + num(charged));
    if (roundMoney(f.totalPayments - before.totalPayments) != roundMoney(paid))
        out.push_back("folio payments went from " + num(before.totalPayments) + " to " + num(f.totalPayments) +
                      ", the new lines add " + num(paid));
}

// Looks at tasks whose status changed in this step and demands that an older task does not move
// its unit while a newer one for that unit is open. A list that got shorter is treated as a reload
// too.
void InvariantChecker::checkHousekeeping(const Snapshot& s, std::vector<std::string>& out) const
{
    // A reload brings the seed's tasks and units back; that is no housekeeping step.
    if (!m_previous || s.tasksReloaded || s.tasks.size() < m_previous->tasks.size())
        return;
    const Snapshot& before = *m_previous;
    const auto unitIn = [](const Snapshot& snap, std::int64_t id) -> const UnitModel* {
        for (const auto& u : snap.units)
            if (u.id == id)
                return &u;
        return nullptr;
    };
    // A task that was there before and took another status in this step.
    for (const auto& task : s.tasks) {
        // Matched by id, not by position, because a new task at the front shifts all the others. A
        // task with no earlier version is skipped.
        const auto old = std::find_if(before.tasks.begin(), before.tasks.end(),
                                      [&](const HousekeepingTaskModel& t) { return t.id == task.id; });
        if (old == before.tasks.end() || old->status == task.status)
            continue;
        // Newer tasks of the same unit, open before the step, sit in front of it.
        const bool newerOpen = std::any_of(before.tasks.begin(), old, [&](const HousekeepingTaskModel& t) {
            // The search covers only the entries ahead of the task in the earlier list, so it
            // relies on the list being ordered newest first.
            return t.unitId == task.unitId && isOpenTask(t.status);
        });
        const UnitModel* was = unitIn(before, task.unitId);
        const UnitModel* now = unitIn(s, task.unitId);
        // Completing the older task is fine in itself; the complaint needs the unit's status to
        // have changed as well. A unit absent from either snapshot is passed over.
        if (newerOpen && was && now && was->status != now->status)
            out.push_back("task " + std::to_string(task.id) + " (" + old->status + " -> " + task.status +
                          ") moved unit " + now->unitNumber + " from " + was->status + " to " + now->status +
                          " while a newer task of it is open");
    }
}

// --- self-test ---

namespace {

enum class From { Hotel, Mall, AfterCheckOut };

// One way to damage a sound snapshot. `from` picks the store it is taken from, since some rules
// apply only in a mall or need the task list a check-out leaves.
struct Case {
    const char* name;
    std::function<void(Snapshot&)> breakIt;
    From from = From::Hotel;
};

// Returns null for an unknown id. The cases below use the results of these look-ups without
// testing them, so the ids they name must exist in the store they start from.
HousekeepingTaskModel* taskById(Snapshot& s, std::int64_t id)
{
    for (auto& t : s.tasks)
        if (t.id == id)
            return &t;
    return nullptr;
}

UnitModel* unitById(Snapshot& s, std::int64_t id)
{
    for (auto& u : s.units)
        if (u.id == id)
            return &u;
    return nullptr;
}

ReservationModel* reservationById(Snapshot& s, std::int64_t id)
{
    for (auto& r : s.reservations)
        if (r.id == id)
            return &r;
    return nullptr;
}

void print(const char* what, const std::vector<std::string>& complaints)
{
    std::printf("  %s:\n", what);
    for (const auto& c : complaints)
        std::printf("    %s\n", c.c_str());
}

}  // namespace

// Guards against both kinds of error: the first half fails if a rule complains about a sound
// store, the second if a broken record goes unnoticed. Either one makes the result false.
bool runSelfTest()
{
    bool ok = true;
    PmsState state;

    // Sound records and the store's own awkward cases: nothing to report.
    {
        // One checker and one store serve all the steps, so each step is also judged as a change
        // from the one before. Moving or removing a step alters what the later ones start from.
        InvariantChecker checker;
        const auto step = [&](const char* what, const std::function<void()>& op) {
            op();
            const auto complaints = checker.check(Snapshot::of(state));
            if (!complaints.empty()) {
                ok = false;
                print(what, complaints);
            }
        };
        step("seed hotel", [] {});
        step("charge", [&] { state.addFolioCharge("spa", "Wrap", 75.0); });
        // Pays more than is owed, so that the next charge has to be set against the remaining
        // credit.
        step("overpayment", [&] { state.addFolioPayment("Cash", 1000.0); });
        step("charge after settling", [&] { state.addFolioCharge("minibar", "", 10.0); });
        step("huge charge", [&] { state.addFolioCharge("spa", "", 1e20); });
        step("charge to the ceiling", [&] { state.addFolioCharge("spa", "", 8928000.0); });
        step("payment under the ceiling", [&] { state.addFolioPayment("Cash", 1.0); });
        step("charge of the largest double", [&] { state.addFolioCharge("spa", "", 1e308); });
        step("tax of fractions of a cent", [&] { state.addFolioCharge("minibar", "", 18.54); });
        step("payment of half a cent", [&] { state.addFolioPayment("Cash", 119.995); });
        // The first argument is the reservation id and the second the unit id, as the walk-in
        // below shows with its id of 4.
        step("check-in", [&] { state.checkIn(3, 1); });
        step("check-out", [&] { state.checkOut(1); });
        step("older task of a room with a newer open one", [&] { state.updateHousekeepingStatus(2, "inspected"); });
        step("the newer task", [&] { state.updateHousekeepingStatus(4, "in_progress"); });
        step("the hotel loaded again", [&] { state.switchProperty(state.properties()[0]); });
        step("walk-in reservation", [&] {
            ReservationModel r;
            r.id = 4;
            r.guestName = "Walk In";
            r.status = "confirmed";
            state.addReservation(r);
        });
        step("walk-in check-in", [&] { state.checkIn(4, 6); });
        step("mall", [&] { state.switchProperty(state.properties()[2]); });
        step("guest into the mall", [&] { state.checkIn(3, 11); });
        step("mall again", [&] { state.switchProperty(state.properties()[2]); });
        // Reservation 3 was checked into unit 11 before the mall was loaded again. If it still
        // counted as in house there, this second guest would break the rule of one checked-in
        // reservation per unit.
        step("walk-in into the reloaded unit", [&] {
            ReservationModel r;
            r.id = 5;
            r.guestName = "Second Guest";
            r.status = "confirmed";
            state.addReservation(r);
            state.checkIn(5, 11);
        });
        step("back to the hotel", [&] { state.switchProperty(state.properties()[0]); });
        std::printf("self-test: sound records %s\n", ok ? "pass" : "were reported");
    }

    // The three starting points for the broken records. They are not changed after this setup;
    // each case edits a snapshot, so the cases do not depend on their order.
    PmsState hotel;
    PmsState mall;
    mall.switchProperty(mall.properties()[2]);
    PmsState afterCheckOut;
    afterCheckOut.checkOut(1);
    const Case cases[] = {
        {"NaN base rate", [](Snapshot& s) { s.units[0].baseRate = std::nan(""); }},
        {"infinite reservation total", [](Snapshot& s) { s.reservations[0].totalAmount = -HUGE_VAL; }},
        {"status positions out of step", [](Snapshot& s) { s.reservations[2].status = "no_show"; }},
        {"infinite key figure", [](Snapshot& s) { s.metrics.emplace_back("adr", HUGE_VAL); }},
        {"infinite rent", [](Snapshot& s) { s.leases[0].monthlyRent = HUGE_VAL; }, From::Mall},
        {"rents adding up to infinity",
         [](Snapshot& s) {
             // Each rent is finite and passes by itself; it is the sum in the lease totals that
             // overflows.
             s.leases[0].monthlyRent = 1.7e308;
             s.leases[1].monthlyRent = 1.7e308;
         },
         From::Mall},
        {"occupied without a reservation", [](Snapshot& s) { unitById(s, 2)->reservationId.reset(); }},
        {"occupied without a name", [](Snapshot& s) { unitById(s, 2)->occupantName = ""; }},
        {"mall unit occupied by nobody", [](Snapshot& s) { s.units[0].occupantName.reset(); }, From::Mall},
        {"occupied by a confirmed booking", [](Snapshot& s) { reservationById(s, 1)->status = "confirmed"; }},
        {"occupied by a booking of another unit", [](Snapshot& s) { reservationById(s, 1)->unitId = 1; }},
        {"two units hold one booking", [](Snapshot& s) { unitById(s, 1)->reservationId = 3; }},
        {"guest in house in a free room",
         [](Snapshot& s) {
             // The unit is no longer "occupied", so the loop over occupied units skips it. The
             // fault shows only from the side of the reservation, which is still checked in there.
             UnitModel* u = unitById(s, 4);
             u->status = "dirty";
             u->occupantName.reset();
             u->reservationId.reset();
         }},
        {"second guest in a unit a reload freed",
         [](Snapshot& s) {
             // Taken from the mall, where the check from reservation to unit is not run, so it is
             // left to the rule of one checked-in reservation per unit to object.
             ReservationModel* r = reservationById(s, 3);
             r->status = "checked_in";
             r->unitId = 4;
         },
         From::Mall},
        {"older task released a room",
         [](Snapshot& s) {
             taskById(s, 2)->status = "inspected";
             unitById(s, 2)->status = "available";
         },
         From::AfterCheckOut},
        {"folio balance moved without a line", [](Snapshot& s) { s.folio->balance += 1.0; }},
        {"payment wiped out owed money",
         [](Snapshot& s) {
             // Lines and totals agree: 100000000 plus 12000000 tax is the 112000000 added to the
             // charges. The balance is far below what those totals leave unpaid.
             s.folio->transactions.push_back({"charge", "spa", "x", 100000000.0, 12000000.0, "CHG-1", ""});
             s.folio->transactions.push_back({"payment", "payment", "x", 1.0, 0.0, "PAY-1", ""});
             s.folio->totalCharges += 112000000.0;
             s.folio->totalPayments += 1.0;
             s.folio->balance = 9999999.0;
         }},
        {"credit lost to the next charge",
         [](Snapshot& s) {
             // The new lines add 1000 in payments and 75 + 9 = 84 in charges, yet the balance asks
             // for the full 84 as if the payment had left no credit.
             s.folio->transactions.push_back({"payment", "payment", "x", 1000.0, 0.0, "PAY-1", ""});
             s.folio->transactions.push_back({"charge", "minibar", "x", 75.0, 9.0, "CHG-1", ""});
             s.folio->totalPayments += 1000.0;
             s.folio->totalCharges += 84.0;
             s.folio->balance = 84.0;
         }},
        {"tax of a fraction of a cent",
         [](Snapshot& s) {
             // The tax is left at 2.2248 where whole cents would be 2.22, and the totals carry the
             // same fraction along.
             s.folio->transactions.push_back({"charge", "minibar", "x", 18.54, 2.2248, "CHG-1", ""});
             s.folio->totalCharges += 18.54 + 2.2248;
             s.folio->balance += 18.54 + 2.2248;
         }},
        {"settled with a cent owed",
         [](Snapshot& s) {
             s.folio->transactions.push_back({"payment", "payment", "x", 119.99, 0.0, "PAY-1", ""});
             s.folio->totalPayments += 119.99;
             s.folio->balance = 0.01;
             s.folio->status = "settled";
         }},
        {"folio line without its totals",
         [](Snapshot& s) {
             // Adds a line worth 100 + 12 = 112 while the total charges stay put, so the change in
             // the totals is 0 instead of 112.
             s.folio->transactions.push_back({"charge", "spa", "x", 100.0, 12.0, "CHG-1", ""});
         }},
        {"folio payment not stopping at zero",
         [](Snapshot& s) {
             // Takes the whole payment off the balance and lets it fall below zero, where the
             // billing rule stops at 0 and treats the rest as credit.
             s.folio->transactions.push_back({"payment", "payment", "x", 500.0, 0.0, "PAY-1", ""});
             s.folio->totalPayments += 500.0;
             s.folio->balance -= 500.0;
         }},
        {"folio line of NaN", [](Snapshot& s) { s.folio->transactions[0].amount = std::nan(""); }},
        {"settled with money owed", [](Snapshot& s) { s.folio->status = "settled"; }},
    };
    int caught = 0;
    for (const Case& c : cases) {
        // A new checker for each case: the sound snapshot becomes its baseline, and the damaged
        // copy is then judged as the next step.
        InvariantChecker checker;
        const PmsState& from = c.from == From::Mall ? mall : c.from == From::AfterCheckOut ? afterCheckOut : hotel;
        const Snapshot sound = Snapshot::of(from);
        const auto before = checker.check(sound);
        Snapshot broken = sound;
        c.breakIt(broken);
        const auto complaints = checker.check(broken);
        // The sound snapshot has to pass first; otherwise a complaint about the damaged copy would
        // not prove that the damage was noticed.
        if (!before.empty() || complaints.empty()) {
            ok = false;
            std::printf("self-test: %s: %s\n", c.name, before.empty() ? "not reported" : "sound records were reported");
            print("before", before);
            continue;
        }
        ++caught;
        // Any complaint counts as caught. Printing the first one shows which rule objected, and
        // that follows the order of the checks in check().
        std::printf("self-test: %s: %s\n", c.name, complaints.front().c_str());
    }
    std::printf("self-test: %d of %zu broken records reported\n", caught, std::size(cases));
    return ok;
}

}  // namespace corvel::soak
