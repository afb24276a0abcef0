/*
 * Works out folio, lease and income figures and the texts and tones that show them, from the
 * arguments alone and with no state kept between calls. Typed text first becomes a reading that
 * holds either a value or a refusal. Amounts then go through chargePosting or paymentPosting,
 * which take the folio as const and return the new totals in a Posting, so applying them is left
 * to the caller. Balance, credit, status and tone are all judged after rounding with roundMoney,
 * which keeps them in agreement about when a folio is settled.
 */
#include "core/billing_rules.h"

#include "core/format.h"
#include "core/status_words.h"

#include <cmath>

namespace corvel::billing {
namespace {

// The fallback is the amount shown when the account list has no entry with this code.
struct IncomeRow {
    const char* code;
    double fallback;
};

constexpr IncomeRow kRevenueRows[] = {
    {"4010", 11200.0},
    {"4020", 3450.0},
    {"4040", 6700.0},
};
constexpr IncomeRow kExpenseRows[] = {
    {"5010", 1200.0},
    {"5030", 4500.0},
};

// The first account with the code wins, and its balance is used even when it is zero; the fallback
// covers a missing account, not an empty one.
IncomeLine lineFor(const IncomeRow& row, const std::vector<AccountModel>& accounts)
{
    for (const auto& account : accounts)
        if (account.code == row.code)
            return {row.code, account.balance};
    return {row.code, row.fallback};
}

}  // namespace

NumberFieldReading readPostingAmount(std::string_view text)
{
    NumberFieldReading r;
    const TypedNumber n = readTypedNumber(text, NumberSign::PositiveOnly);
    if (n.kind == TypedNumber::Kind::Refused && n.refusal == TypedNumber::Refusal::Minus) {
        r.refusal = "Enter an amount greater than 0.";
    } else if (n.kind == TypedNumber::Kind::Refused && n.refusal == TypedNumber::Refusal::TooLarge) {
        r.refusal = "This amount is too large to count.";
    } else if (n.kind != TypedNumber::Kind::Number) {
        r.refusal = "Enter an amount such as 42.50 (digits and one \".\" only).";
    } else if (!(n.value > 0.0)) {
        r.refusal = "Enter an amount greater than 0.";
    } else if (!(roundMoney(n.value) > 0.0)) {
        r.refusal = "Enter an amount of at least 0.01.";
    } else {
        r.value = n.value;
        // Postings are kept in whole cents.
        if (roundMoney(n.value) != n.value)
            r.note = "Will be posted as " + formatMoney(n.value) + ".";
    }
    return r;
}

std::optional<double> parsePostingAmount(std::string_view text)
{
    return readPostingAmount(text).value;
}

// Besides the field's own limits, the rent is added to the sum of the existing leases, because two
// finite doubles can add up to infinity.
NumberFieldReading readLeaseRent(std::string_view text, const std::vector<MallLeaseModel>& existing)
{
    NumberFieldReading r = readSignedField(
        text, {kDefaultLeaseRent, "Enter a rent such as 3500.00 (digits and one \".\", \"-\" first if negative).",
               "This rent is too large to count.", "Empty: " + formatMoney(kDefaultLeaseRent) + " per month",
               "A negative rent will be stored as typed."});
    // A finite rent can still make the screen's monthly total infinite.
    if (r.value && !std::isfinite(leaseTotals(existing).rent + *r.value))
        refuseReading(r, "This rent is too large: the monthly rent total could not be counted.");
    return r;
}

std::string leaseNameRefusal(std::string_view tradeName)
{
    return tradeName.empty() ? "Enter the store's trade name." : std::string();
}

// Matches parts of the key, and the first hit wins: a key containing both "food" and "spa" gets
// Warning.
Tone categoryTone(std::string_view key)
{
    const auto has = [key](std::string_view part) { return key.find(part) != std::string_view::npos; };
    if (has("food") || has("bistro"))
        return Tone::Warning;
    if (has("spa"))
        return Tone::Violet;
    if (has("payment"))
        return Tone::Success;
    return Tone::Accent;
}

std::string categoryLabel(std::string_view key)
{
    std::string label(key);
    for (char& c : label)
        if (c == '_')
            c = ' ';
    return toUpperAscii(label);
}

Tone folioStatusTone(std::string_view status)
{
    return status == words::kSettled ? Tone::Success : Tone::Warning;
}

Tone folioBalanceTone(double balance)
{
    return balanceOwed(balance) ? Tone::Danger : Tone::Success;
}

std::string taxRateText(double percent)
{
    return formatFixed(percent, 1) + "%";
}

// Zero, negative and NaN tax all show as a dash.
std::string taxCellText(double taxAmount)
{
    return taxAmount > 0.0 ? formatMoney(taxAmount) : std::string("-");
}

std::string amountCellText(const FolioTransactionModel& line)
{
    if (line.type == words::kPayment)
        return "-" + formatMoney(line.amount);
    return formatMoney(line.amount);
}

// Drops the first character, so it relies on formatMoney putting exactly one byte in front of the
// digits.
std::string balancePrefill(double balance)
{
    // formatMoney already turns a rounded -0.00 into 0.00.
    return formatMoney(balance).substr(1);
}

std::string paymentMessage(double amount, std::string_view method)
{
    return "\u2713 Collected " + formatMoney(amount) + " via " + std::string(method) + "!";
}

// An overpaid folio has balance 0, and the excess appears in folioCredit instead; at most one of
// the two is above zero. Charges of 100 against payments of 130 give balance 0 and credit 30.
double folioBalance(double totalCharges, double totalPayments)
{
    const double owed = roundMoney(totalCharges - totalPayments);
    return owed > 0.0 ? owed : 0.0;
}

double folioCredit(double totalCharges, double totalPayments)
{
    const double credit = roundMoney(totalPayments - totalCharges);
    return credit > 0.0 ? credit : 0.0;
}

std::string guestCreditText(double credit)
{
    return "Guest credit " + formatMoney(credit);
}

// Rounding comes first so that a leftover fraction such as 0.004 counts as settled. The status
// word and the balance tone both rely on this test.
bool balanceOwed(double balance)
{
    return roundMoney(balance) > 0.0;
}

const char* folioStatusFor(double balance)
{
    return balanceOwed(balance) ? words::kOpen : words::kSettled;
}

namespace {

// A posted amount: finite and at least one cent once rounded.
std::optional<double> postedAmount(double amount)
{
    // Rounding before the tests turns away amounts that would become 0.00; NaN and infinity fail
    // the finite test.
    const double cents = roundMoney(amount);
    if (!std::isfinite(cents) || !(cents > 0.0))
        return std::nullopt;
    return cents;
}

}  // namespace

// Tax is rounded by itself before it joins the total. With charges 200, payments 250, amount 100
// and a rate of 12.5, tax is 12.50, charges become 312.50 and the balance 62.50. The ceiling
// refusals leave the computed figures in the result, so check refusal before using them.
Posting chargePosting(const FolioModel& folio, double taxRatePercent, double amount)
{
    Posting p;
    const auto cents = postedAmount(amount);
    if (!cents) {
        p.refusal = PostingRefusal::InvalidAmount;
        return p;
    }
    p.amount = *cents;
    p.taxRate = taxRatePercent;
    p.tax = roundMoney((taxRatePercent / 100.0) * p.amount);
    p.totalCharges = roundMoney(folio.totalCharges + p.amount + p.tax);
    p.totalPayments = folio.totalPayments;
    p.balance = folioBalance(p.totalCharges, p.totalPayments);
    // The balance is measured on what is owed afterwards: a charge that the guest's
    // credit covers passes it, but not the ceiling of the charges' total.
    if (p.balance > kBalanceCeiling)
        p.refusal = PostingRefusal::TooLarge;
    else if (!std::isfinite(p.tax) || !(p.totalCharges <= kTotalCeiling))
        p.refusal = PostingRefusal::TotalTooLarge;
    return p;
}

// Paying more than is owed is accepted: the balance stops at 0 and the rest becomes credit. On a
// refusal the balance is not computed.
Posting paymentPosting(const FolioModel& folio, double amount)
{
    Posting p;
    const auto cents = postedAmount(amount);
    if (!cents) {
        p.refusal = PostingRefusal::InvalidAmount;
        return p;
    }
    p.amount = *cents;
    p.totalCharges = folio.totalCharges;
    p.totalPayments = roundMoney(folio.totalPayments + p.amount);
    // Written as a negated comparison so that a NaN total is refused as well.
    if (!(p.totalPayments <= kTotalCeiling)) {
        p.refusal = PostingRefusal::TotalTooLarge;
        return p;
    }
    p.balance = folioBalance(p.totalCharges, p.totalPayments);
    return p;
}

// Credit after the payment minus credit before it. With charges 100 and payments 80, paying 50
// keeps 30; with payments already at 120, the whole 50 is kept. A refused payment keeps nothing.
double creditKeptBy(const FolioModel& folio, double amount)
{
    const Posting p = paymentPosting(folio, amount);
    if (p.refusal != PostingRefusal::None)
        return 0.0;
    return roundMoney(folioCredit(p.totalCharges, p.totalPayments) -
                      folioCredit(folio.totalCharges, folio.totalPayments));
}

// Empty when the payment adds no credit. The total "in all" is added when the folio already had
// some: 20 before and 50 kept reads as 70.
std::string creditKeptText(const FolioModel& folio, double amount)
{
    const double kept = creditKeptBy(folio, amount);
    if (!(kept > 0.0))
        return {};
    std::string text = formatMoney(kept) + " will be kept as guest credit";
    const double before = folioCredit(folio.totalCharges, folio.totalPayments);
    if (before > 0.0)
        text += ", " + formatMoney(roundMoney(before + kept)) + " in all";
    return text;
}

Tone accountTypeTone(std::string_view type)
{
    const std::string t = toLowerAscii(type);
    if (t == "asset")
        return Tone::Accent;
    if (t == "liability")
        return Tone::Warning;
    if (t == "equity")
        return Tone::Violet;
    if (t == "revenue")
        return Tone::Success;
    if (t == "expense")
        return Tone::Danger;
    return Tone::Neutral;
}

// Lines follow the order of the row tables, and the totals add the same amounts the lines show.
// With no accounts at all, revenue is 21350, expenses 5700 and net income 15650.
IncomeStatement incomeStatement(const std::vector<AccountModel>& accounts)
{
    IncomeStatement st;
    for (const auto& row : kRevenueRows) {
        st.revenue.push_back(lineFor(row, accounts));
        st.totalRevenue += st.revenue.back().amount;
    }
    for (const auto& row : kExpenseRows) {
        st.expenses.push_back(lineFor(row, accounts));
        st.totalExpenses += st.expenses.back().amount;
    }
    st.netOperatingIncome = st.totalRevenue - st.totalExpenses;
    return st;
}

// Counts occupied units, not guests.
std::size_t inHouseCount(const std::vector<UnitModel>& units)
{
    std::size_t n = 0;
    for (const auto& unit : units)
        if (unit.status == words::kOccupied)
            ++n;
    return n;
}

LeaseTotals leaseTotals(const std::vector<MallLeaseModel>& leases)
{
    LeaseTotals totals;
    totals.count = leases.size();
    for (const auto& lease : leases) {
        totals.rent += lease.monthlyRent;
        totals.cam += lease.camFee;
    }
    return totals;
}

std::string monthlyFigureText(double value)
{
    return formatMoneyWhole(value) + " / mo";
}

std::string areaText(double areaSqm)
{
    return formatReal(areaSqm) + " m\u00B2";
}

// Repeats the field checks, so a missing name or refused rent yields no lease whatever the caller
// checked before. Contact and unit are taken as given; area, camFee, expiry and status are fixed
// here.
std::optional<MallLeaseModel> newLeaseFromDialog(const std::string& tradeName, const std::string& contactPerson,
                                                 const std::string& unitIdentifier, std::string_view rentText,
                                                 const std::vector<MallLeaseModel>& existing)
{
    const NumberFieldReading rent = readLeaseRent(rentText, existing);
    if (!leaseNameRefusal(tradeName).empty() || !rent.value)
        return std::nullopt;
    MallLeaseModel lease;
    lease.unitNumber = unitIdentifier;
    lease.tenantName = tradeName;
    lease.contactPerson = contactPerson;
    lease.areaSqm = 85.0;
    lease.camFee = 350.0;
    lease.monthlyRent = *rent.value;
    lease.expiryDate = "2028-09-30";
    lease.status = words::kActive;
    return lease;
}

}  // namespace corvel::billing
