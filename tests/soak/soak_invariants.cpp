#include "soak_invariants.h"

#include "core/billing_rules.h"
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

std::string num(double v)
{
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

// Equal within a cent, or within what doubles of the size of `scale` can hold.
bool near(double a, double b, double scale)
{
    const double tolerance = std::max(0.01, 1e-9 * std::fabs(scale));
    return std::fabs(a - b) <= tolerance;
}

bool sameLine(const FolioTransactionModel& a, const FolioTransactionModel& b)
{
    // Bitwise for the numbers: a replaced line is a different line.
    const auto bits = [](double v) { return std::isnan(v) ? -1.0 : v; };
    return a.type == b.type && a.category == b.category && a.description == b.description &&
           bits(a.amount) == bits(b.amount) && bits(a.taxAmount) == bits(b.taxAmount) && a.reference == b.reference &&
           a.timestamp == b.timestamp;
}

constexpr double kBalanceCeiling = 9999999.0;

}  // namespace

Snapshot Snapshot::of(const PmsState& state)
{
    Snapshot s;
    s.currentProperty = state.currentProperty();
    s.properties = state.properties();
    s.units = state.units();
    s.reservations.assign(state.reservations().begin(), state.reservations().end());
    s.accounts = state.accounts();
    s.leases = state.mallLeases();
    s.folio = state.activeFolio();
    for (const auto& [key, value] : state.dashboardMetrics().entries())
        if (const double* d = std::get_if<double>(&value))
            s.metrics.emplace_back(key, *d);
    return s;
}

std::vector<std::string> InvariantChecker::check(const Snapshot& snapshot)
{
    std::vector<std::string> out;
    checkNumbers(snapshot, out);
    checkOccupancy(snapshot, out);
    checkFolio(snapshot, out);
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

void InvariantChecker::checkOccupancy(const Snapshot& s, std::vector<std::string>& out) const
{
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
        if (!res.unitId || *res.unitId != u.id)
            out.push_back(unit + " holds reservation " + std::to_string(res.id) + ", which points at unit id " +
                          (res.unitId ? std::to_string(*res.unitId) : std::string("none")));
        if (u.occupantName && *u.occupantName != res.guestName)
            out.push_back(unit + " names \"" + *u.occupantName + "\", its reservation \"" + res.guestName + "\"");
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
        if (unit.status != "occupied" || unit.reservationId != r.id)
            out.push_back(res + " points at unit " + unit.unitNumber + ", which is " + unit.status + " and holds " +
                          (unit.reservationId ? "reservation " + std::to_string(*unit.reservationId)
                                              : std::string("no reservation")));
    }
}

void InvariantChecker::checkFolio(const Snapshot& s, std::vector<std::string>& out)
{
    if (!s.folio) {
        m_ledger.reset();
        return;
    }
    const FolioModel& f = *s.folio;
    const auto scaleOf = [](std::initializer_list<double> values) {
        double m = 0.0;
        for (double v : values)
            if (std::isfinite(v))
                m = std::max(m, std::fabs(v));
        return m;
    };

    if (f.balance < 0.0)
        out.push_back("folio balance " + num(f.balance) + " is below zero");
    if (f.status == "settled" && f.balance > 0.01)
        out.push_back("folio reads settled with a balance of " + num(f.balance));
    if (f.status != "settled" && f.status != "open")
        out.push_back("folio status \"" + f.status + "\"");
    for (std::size_t i = 0; i < f.transactions.size(); ++i) {
        const auto& line = f.transactions[i];
        if (!(line.amount > 0.0))
            out.push_back("folio line " + std::to_string(i) + " posts " + num(line.amount));
        if (line.type != "charge" && line.type != "payment")
            out.push_back("folio line " + std::to_string(i) + " has the type \"" + line.type + "\"");
    }

    const bool extends = m_ledger && m_ledger->folioId == f.id && f.transactions.size() >= m_ledger->lines.size() &&
                         std::equal(m_ledger->lines.begin(), m_ledger->lines.end(), f.transactions.begin(), sameLine);
    if (!extends) {
        // A folio loaded just now (start, property switch): its own figures must agree.
        const double scale = scaleOf({f.totalCharges, f.totalPayments, f.balance});
        if (!near(f.balance, f.totalCharges - f.totalPayments, scale))
            out.push_back("loaded folio: balance " + num(f.balance) + " is not charges " + num(f.totalCharges) +
                          " minus payments " + num(f.totalPayments));
        m_ledger = Ledger{f.id, f.transactions, f.totalCharges, f.totalPayments, f.balance, false};
        return;
    }

    Ledger& ledger = *m_ledger;
    double scale = scaleOf({ledger.charges, ledger.payments, ledger.balance});
    for (std::size_t i = ledger.lines.size(); i < f.transactions.size(); ++i) {
        const FolioTransactionModel& line = f.transactions[i];
        scale = std::max(scale, scaleOf({line.amount, line.taxAmount}));
        if (line.type == "charge") {
            const double tax = (s.currentProperty.taxRate / 100.0) * line.amount;
            if (!near(line.taxAmount, tax, scaleOf({tax, line.amount})))
                out.push_back("folio line " + std::to_string(i) + ": tax " + num(line.taxAmount) + " on " +
                              num(line.amount) + " at " + num(s.currentProperty.taxRate) + " %");
            ledger.charges = line.amount + line.taxAmount + ledger.charges;
            ledger.balance = line.amount + line.taxAmount + ledger.balance;
        } else if (line.type == "payment") {
            ledger.payments = ledger.payments + line.amount;
            const double open = ledger.balance - line.amount;
            ledger.balance = std::clamp(open, 0.0, kBalanceCeiling);
            if (ledger.balance != open)
                ledger.limited = true;
        }
        scale = std::max(scale, scaleOf({ledger.charges, ledger.payments, ledger.balance}));
    }
    if (!near(f.totalCharges, ledger.charges, scale))
        out.push_back("folio charges " + num(f.totalCharges) + ", its lines add up to " + num(ledger.charges));
    if (!near(f.totalPayments, ledger.payments, scale))
        out.push_back("folio payments " + num(f.totalPayments) + ", its lines add up to " + num(ledger.payments));
    if (!near(f.balance, ledger.balance, scale))
        out.push_back("folio balance " + num(f.balance) + ", its lines give " + num(ledger.balance));
    if (!ledger.limited && !near(f.balance, f.totalCharges - f.totalPayments, scale))
        out.push_back("folio balance " + num(f.balance) + " is not charges " + num(f.totalCharges) +
                      " minus payments " + num(f.totalPayments));
    // Carry on from what the store holds, so one fault is reported once.
    ledger.lines = f.transactions;
    ledger.charges = f.totalCharges;
    ledger.payments = f.totalPayments;
    ledger.balance = f.balance;
}

// --- self-test ---

namespace {

struct Case {
    const char* name;
    std::function<void(Snapshot&)> breakIt;
    bool mall = false;
};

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

bool runSelfTest()
{
    bool ok = true;
    PmsState state;

    // Sound records and the store's own awkward cases: nothing to report.
    {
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
        step("overpayment", [&] { state.addFolioPayment("Cash", 1000.0); });
        step("charge after settling", [&] { state.addFolioCharge("minibar", "", 10.0); });
        step("huge charge", [&] { state.addFolioCharge("spa", "", 1e20); });
        step("payment under the ceiling", [&] { state.addFolioPayment("Cash", 1.0); });
        step("charge of the largest double", [&] { state.addFolioCharge("spa", "", 1e308); });
        step("check-in", [&] { state.checkIn(3, 1); });
        step("check-out", [&] { state.checkOut(1); });
        step("walk-in reservation", [&] {
            ReservationModel r;
            r.id = 4;
            r.guestName = "Walk In";
            r.status = "confirmed";
            state.addReservation(r);
        });
        step("walk-in check-in", [&] { state.checkIn(4, 6); });
        step("mall", [&] { state.switchProperty(state.properties()[2]); });
        step("back to the hotel", [&] { state.switchProperty(state.properties()[0]); });
        std::printf("self-test: sound records %s\n", ok ? "pass" : "were reported");
    }

    PmsState hotel;
    PmsState mall;
    mall.switchProperty(mall.properties()[2]);
    const Case cases[] = {
        {"NaN base rate", [](Snapshot& s) { s.units[0].baseRate = std::nan(""); }},
        {"infinite reservation total", [](Snapshot& s) { s.reservations[0].totalAmount = -HUGE_VAL; }},
        {"infinite key figure", [](Snapshot& s) { s.metrics.emplace_back("adr", HUGE_VAL); }},
        {"infinite rent", [](Snapshot& s) { s.leases[0].monthlyRent = HUGE_VAL; }, true},
        {"rents adding up to infinity",
         [](Snapshot& s) {
             s.leases[0].monthlyRent = 1.7e308;
             s.leases[1].monthlyRent = 1.7e308;
         },
         true},
        {"occupied without a reservation", [](Snapshot& s) { unitById(s, 2)->reservationId.reset(); }},
        {"occupied without a name", [](Snapshot& s) { unitById(s, 2)->occupantName = ""; }},
        {"mall unit occupied by nobody", [](Snapshot& s) { s.units[0].occupantName.reset(); }, true},
        {"occupied by a confirmed booking", [](Snapshot& s) { reservationById(s, 1)->status = "confirmed"; }},
        {"occupied by a booking of another unit", [](Snapshot& s) { reservationById(s, 1)->unitId = 1; }},
        {"two units hold one booking", [](Snapshot& s) { unitById(s, 1)->reservationId = 3; }},
        {"guest in house in a free room",
         [](Snapshot& s) {
             UnitModel* u = unitById(s, 4);
             u->status = "dirty";
             u->occupantName.reset();
             u->reservationId.reset();
         }},
        {"folio balance moved without a line", [](Snapshot& s) { s.folio->balance += 1.0; }},
        {"folio line without its totals",
         [](Snapshot& s) {
             s.folio->transactions.push_back({"charge", "spa", "x", 100.0, 12.0, "CHG-1", ""});
         }},
        {"folio payment not stopping at zero",
         [](Snapshot& s) {
             s.folio->transactions.push_back({"payment", "payment", "x", 500.0, 0.0, "PAY-1", ""});
             s.folio->totalPayments += 500.0;
             s.folio->balance -= 500.0;
         }},
        {"folio line of NaN", [](Snapshot& s) { s.folio->transactions[0].amount = std::nan(""); }},
        {"settled with money owed", [](Snapshot& s) { s.folio->status = "settled"; }},
    };
    int caught = 0;
    for (const Case& c : cases) {
        InvariantChecker checker;
        const Snapshot sound = Snapshot::of(c.mall ? mall : hotel);
        const auto before = checker.check(sound);
        Snapshot broken = sound;
        c.breakIt(broken);
        const auto complaints = checker.check(broken);
        if (!before.empty() || complaints.empty()) {
            ok = false;
            std::printf("self-test: %s: %s\n", c.name, before.empty() ? "not reported" : "sound records were reported");
            print("before", before);
            continue;
        }
        ++caught;
        std::printf("self-test: %s: %s\n", c.name, complaints.front().c_str());
    }
    std::printf("self-test: %d of %zu broken records reported\n", caught, std::size(cases));
    return ok;
}

}  // namespace corvel::soak
