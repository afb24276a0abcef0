#pragma once

// Rules of the folio, ledger and lease screens that do not need the store: parsing
// of typed amounts, the category badge, account type colours, the income statement
// and the lease figures.

#include "core/models.h"
#include "core/tone.h"
#include "core/typed_number.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvel::billing {

// --- typed amounts ---

// The amount field of the charge and payment dialogs: the form of typed_number.h
// without a "-", and an amount of at least one cent. An empty field, any other text,
// 0, a negative amount and less than a cent are refused with the reason to show
// under the field; an amount with more than two decimals is accepted and told what it
// will be posted as.
NumberFieldReading readPostingAmount(std::string_view text);
// The amount of an accepted text, nullopt for a refused one.
std::optional<double> parsePostingAmount(std::string_view text);

// The rent field of the lease dialog: the form of typed_number.h with a leading "-"
// allowed. An empty field is a rent of 3500 and a negative rent is kept, each told
// under the field; any other text, and a rent that would make the monthly total of
// `existing` plus the new lease too large to count, are refused with the reason.
inline constexpr double kDefaultLeaseRent = 3500.0;
NumberFieldReading readLeaseRent(std::string_view text, const std::vector<MallLeaseModel>& existing = {});

// Why the lease dialog may not add a lease with this trade name: only an empty name
// is refused (blanks alone are a name). Empty when the name will do.
std::string leaseNameRefusal(std::string_view tradeName);

// --- folio ---

// The category badge's tone: case-sensitive substring tests in a fixed order, the
// first match wins. Food and bistro are Warning, spa Violet, payments Success and
// everything else Accent.
Tone categoryTone(std::string_view categoryKey);
// "food_beverage" -> "FOOD BEVERAGE".
std::string categoryLabel(std::string_view categoryKey);

// Status pill: Success only for exactly "settled", Warning otherwise.
Tone folioStatusTone(std::string_view status);
// Balance: Danger while money is owed, Success otherwise.
Tone folioBalanceTone(double balance);

// "12.0%"
std::string taxRateText(double percent);
// Tax column: money when above 0, "-" otherwise.
std::string taxCellText(double taxAmount);
// Amount column: payments as "-$500.00", everything else as money.
std::string amountCellText(const FolioTransactionModel& line);
// The payment dialog's prefill: the balance with exactly two decimals.
std::string balancePrefill(double balance);
std::string paymentMessage(double amount, std::string_view method);

// --- folio arithmetic (the store posts with these) ---

// The highest balance a folio may carry. A charge that would take the balance past
// it is refused rather than posted and then cut down: owed money never disappears.
inline constexpr double kBalanceCeiling = 9999999.0;
// The most a folio's charges or its payments may add up to. Totals are counted in
// whole cents in a double; past this, adding a line of a few dollars could leave the
// total where it was, and the line's money would be lost.
inline constexpr double kTotalCeiling = 999999999999.99;

// What the folio owes: charges minus payments in whole cents, and 0 while the
// payments cover the charges (the rest is the guest's credit, used up by the next
// charges first).
double folioBalance(double totalCharges, double totalPayments);
// The guest's credit: what the payments exceed the charges by, in whole cents, and 0
// while the charges are not covered. The balance then reads 0 and the folio is
// settled, so this is the only place the guest's money shows.
double folioCredit(double totalCharges, double totalPayments);
// "Guest credit $1005.60"
std::string guestCreditText(double credit);
// Money is owed from one cent up, so the status and the balance's colour agree with
// the balance as shown: "$0.01" is owed, "$0.00" is not.
bool balanceOwed(double balance);
// "open" while money is owed, "settled" otherwise.
const char* folioStatusFor(double balance);

// A charge or payment as the store posts it, with the folio it leaves behind;
// `refusal` says why nothing may be posted: TooLarge when the balance would pass
// kBalanceCeiling, TotalTooLarge when the charges' or the payments' total would pass
// kTotalCeiling.
enum class PostingRefusal { None, NoFolio, InvalidAmount, TooLarge, TotalTooLarge };
struct Posting {
    PostingRefusal refusal = PostingRefusal::None;
    double amount = 0.0;   // in whole cents
    double tax = 0.0;      // in whole cents
    double taxRate = 0.0;  // the percent a charge is taxed at, kept on its line
    double totalCharges = 0.0;
    double totalPayments = 0.0;
    double balance = 0.0;
};
// A charge of `amount` plus tax at `taxRatePercent`. Refused as InvalidAmount when the
// amount is not a finite number of at least one cent, as TooLarge when the balance
// would pass kBalanceCeiling, else as TotalTooLarge when the charges' total would pass
// kTotalCeiling.
Posting chargePosting(const FolioModel& folio, double taxRatePercent, double amount);
// A payment of `amount`; an overpayment is recorded in full and leaves a credit.
// Refused as InvalidAmount when the amount is not a finite number of at least one
// cent, as TotalTooLarge when the payments' total would pass kTotalCeiling.
Posting paymentPosting(const FolioModel& folio, double amount);
// What a payment of `amount` would add to the guest's credit (the part above the
// balance), in whole cents; 0 when it would not or would be refused.
double creditKeptBy(const FolioModel& folio, double amount);
// The payment dialog's line under the amount: "$1005.60 will be kept as guest credit",
// with the credit in all when the folio holds one already; empty when nothing is kept.
std::string creditKeptText(const FolioModel& folio, double amount);

// --- ledger ---

// The type is lower-cased first: asset Accent, liability Warning, equity Violet,
// revenue Success, expense Danger; Neutral for any other word.
Tone accountTypeTone(std::string_view type);

// A line of the income statement: its account code and amount (the screen names it).
struct IncomeLine {
    std::string code;
    double amount = 0.0;
};

struct IncomeStatement {
    std::vector<IncomeLine> revenue;
    std::vector<IncomeLine> expenses;
    double totalRevenue = 0.0;
    double totalExpenses = 0.0;
    double netOperatingIncome = 0.0;
};

// Each line takes the balance of the first account with its code, or its default.
IncomeStatement incomeStatement(const std::vector<AccountModel>& accounts);

inline constexpr double kAuditTaxFactor = 0.12;
std::size_t inHouseCount(const std::vector<UnitModel>& units);

// --- leases ---

struct LeaseTotals {
    std::size_t count = 0;
    double rent = 0.0;
    double cam = 0.0;
};
LeaseTotals leaseTotals(const std::vector<MallLeaseModel>& leases);
// "$18700 / mo": rounded to whole units only here, never in the sum.
std::string monthlyFigureText(double value);
// "120.0 m²"
std::string areaText(double areaSqm);

// A lease from the dialog's texts with the fixed area, fee, expiry and status;
// nullopt when leaseNameRefusal or readLeaseRent refuses what was typed.
std::optional<MallLeaseModel> newLeaseFromDialog(const std::string& tradeName, const std::string& contactPerson,
                                                 const std::string& unitIdentifier, std::string_view rentText,
                                                 const std::vector<MallLeaseModel>& existing = {});

}  // namespace corvel::billing
