/*
 * Pins down the money rules of the billing core: badge tones, folio postings and balances, guest
 * credit, the income statement, in-house counts and lease figures. Rules with many inputs are
 * tables of named cases run through one parameterised body, where PrintTo() makes a failing case
 * readable and caseName() gives the test its name. The folio tests lean on seed::folio(), with
 * 694.40 charged and 500.00 paid, so a change of the seed moves many expected numbers. A posting
 * is a returned result that leaves the folio as it was, so a test that chains postings writes the
 * new totals back itself.
 */
#include "core/billing_rules.h"
#include "core/format.h"
#include "core/seed_data.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace corvel::billing {
namespace {

using corvel::testing::caseName;
using corvel::testing::literal;
using corvel::testing::numberOrNone;
using corvel::testing::numberText;
using corvel::testing::toneName;

// --- folio ---

struct BadgeCase {
    const char* key;
    Tone tone;
    const char* label;
};

// GoogleTest finds PrintTo() by argument-dependent lookup, so it has to stay in the namespace of
// its case type; otherwise a failure would print the struct as raw bytes. The same holds for the
// other overloads below.
void PrintTo(const BadgeCase& c, std::ostream* os)
{
    *os << "key=" << literal(c.key) << ", tone=" << toneName(c.tone) << ", label=" << literal(c.label);
}

class CategoryBadgeTest : public ::testing::TestWithParam<BadgeCase> {};

TEST_P(CategoryBadgeTest, FirstMatchingTestWins)
{
    EXPECT_EQ(categoryTone(GetParam().key), GetParam().tone) << GetParam().key;
    EXPECT_EQ(categoryLabel(GetParam().key), GetParam().label);
}

// The mixed keys fix the order of the tests: "spa_food" is Warning, so food is tried before spa,
// and "card_payment_spa" is Violet, so spa is tried before payment although it stands last in the
// key. "Food" falls through to Accent, which shows that matching heeds case, while the label is
// upper-cased regardless.
INSTANTIATE_TEST_SUITE_P(Keys, CategoryBadgeTest,
                         ::testing::Values(BadgeCase{"food_beverage", Tone::Warning, "FOOD BEVERAGE"},
                                           BadgeCase{"rooftop_bistro", Tone::Warning, "ROOFTOP BISTRO"},
                                           BadgeCase{"spa", Tone::Violet, "SPA"},
                                           BadgeCase{"payment_card", Tone::Success, "PAYMENT CARD"},
                                           BadgeCase{"payment", Tone::Success, "PAYMENT"},
                                           BadgeCase{"card_payment_spa", Tone::Violet, "CARD PAYMENT SPA"},
                                           BadgeCase{"spa_food", Tone::Warning, "SPA FOOD"},
                                           BadgeCase{"room_rent", Tone::Accent, "ROOM RENT"},
                                           BadgeCase{"laundry", Tone::Accent, "LAUNDRY"},
                                           BadgeCase{"Food", Tone::Accent, "FOOD"}, BadgeCase{"", Tone::Accent, ""}),
                         [](const auto& info) { return caseName(info.param.key); });

TEST(FolioHeaderTones, SuccessOnlyForSettledAndNothingOwed)
{
    // The status word is compared exactly: "Settled" with a capital counts as not settled, like an
    // unknown or empty word.
    EXPECT_EQ(folioStatusTone("settled"), Tone::Success);
    for (const char* other : {"open", "Settled", "disputed", ""})
        EXPECT_EQ(folioStatusTone(other), Tone::Warning) << other;
    EXPECT_EQ(folioBalanceTone(120.0), Tone::Danger);
    // One cent is already a debt; zero and below read as nothing owed.
    EXPECT_EQ(folioBalanceTone(0.01), Tone::Danger);
    EXPECT_EQ(folioBalanceTone(0.0), Tone::Success);
    EXPECT_EQ(folioBalanceTone(-3.0), Tone::Success);
}

TEST(FolioCells, SeedLinesAndEdgeValues)
{
    const FolioModel folio = seed::folio();
    // ASSERT rather than EXPECT, because the lines below index up to element 3 and must not run on
    // a shorter list.
    ASSERT_EQ(folio.transactions.size(), 4u);
    EXPECT_EQ(amountCellText(folio.transactions[0]), "$280.00");
    // 12 % of 280.00 is 33.60.
    EXPECT_EQ(taxCellText(folio.transactions[0].taxAmount), "$33.60");
    EXPECT_EQ(amountCellText(folio.transactions[3]), "-$500.00");
    // A tax of zero or less shows a bare dash instead of "$0.00".
    EXPECT_EQ(taxCellText(folio.transactions[3].taxAmount), "-");
    EXPECT_EQ(taxCellText(-1.0), "-");
    // The rate is given in percent here, not as a fraction: 12.0 means 12 %.
    EXPECT_EQ(taxRateText(12.0), "12.0%");
    // Halves go away from zero, as for money.
    EXPECT_EQ(taxRateText(7.25), "7.3%");
    EXPECT_EQ(balancePrefill(120.0), "120.00");
    EXPECT_EQ(balancePrefill(0.0), "0.00");
    // A negative balance that rounds to zero must not leave a minus sign in the payment field.
    EXPECT_EQ(balancePrefill(-0.001), "0.00");
    EXPECT_EQ(paymentMessage(120.0, "Cash"), "\u2713 Collected $120.00 via Cash!");
    // Amounts carry no thousands separator.
    EXPECT_EQ(paymentMessage(1000.0, "Credit Card"), "\u2713 Collected $1000.00 via Credit Card!");
}

// Totals are whole cents held in a double. Far enough up, adding a few dollars leaves
// the total where it was: a payment of 1e308 once took a folio's payments there, and
// every later payment was posted as a line while the total stayed put.
struct TotalCeilingCase {
    const char* name;
    // Both starting totals replace the seed's, so a case can begin right at the ceiling.
    double chargesBefore;
    double paymentsBefore;
    bool charge;  // else a payment
    double amount;
    PostingRefusal refusal;
};

void PrintTo(const TotalCeilingCase& c, std::ostream* os)
{
    *os << c.name;
}

class FolioTotalCeiling : public ::testing::TestWithParam<TotalCeilingCase> {};

TEST_P(FolioTotalCeiling, PostsOnlyWhatTheTotalsCanCountToTheCent)
{
    const TotalCeilingCase& c = GetParam();
    FolioModel folio = seed::folio();
    folio.totalCharges = c.chargesBefore;
    folio.totalPayments = c.paymentsBefore;
    // Kept in step with the replaced totals, so the posting starts from a folio whose three
    // figures agree.
    folio.balance = folioBalance(c.chargesBefore, c.paymentsBefore);
    // The tax rate is 0 so that the charges move by the amount alone, which the check below relies
    // on.
    const Posting p = c.charge ? chargePosting(folio, 0.0, c.amount) : paymentPosting(folio, c.amount);
    EXPECT_EQ(p.refusal, c.refusal);
    if (p.refusal != PostingRefusal::None)
        return;
    // What is posted moves its total by exactly itself, to the cent.
    const double moved = c.charge ? p.totalCharges - c.chargesBefore : p.totalPayments - c.paymentsBefore;
    // Subtracting two large doubles can leave a residue far below a cent, so both sides are
    // rounded before they are compared.
    EXPECT_EQ(roundMoney(moved), roundMoney(c.amount));
    EXPECT_LE(c.charge ? p.totalCharges : p.totalPayments, kTotalCeiling);
}

// Exactly 4020.00 of room: a posting of 4020.00 lands on the ceiling and is accepted, 4020.01 goes
// one cent past it.
constexpr double kNearCeiling = kTotalCeiling - 4020.0;

// In the two charge cases around the ceiling the payments stand at the ceiling themselves, so the
// balance afterwards would be 0.00 or 0.01. The limit on the balance is thus out of play, and the
// limit on the totals alone decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolioTotalCeiling,
    ::testing::Values(
        TotalCeilingCase{"HugePayment", 620.0, 500.0, false, 1e308, PostingRefusal::TotalTooLarge},
        TotalCeilingCase{"LargestDouble", 620.0, 500.0, false, std::numeric_limits<double>::max(),
                         PostingRefusal::TotalTooLarge},
        TotalCeilingCase{"PaymentUpToTheCeiling", 620.0, kNearCeiling, false, 4020.0, PostingRefusal::None},
        TotalCeilingCase{"PaymentACentPast", 620.0, kNearCeiling, false, 4020.01, PostingRefusal::TotalTooLarge},
        TotalCeilingCase{"CentPaymentAtTheTop", 620.0, kTotalCeiling - 0.01, false, 0.01, PostingRefusal::None},
        // A charge the guest's credit covers still may not take the charges past it.
        TotalCeilingCase{"ChargeUpToTheCeiling", kNearCeiling, kTotalCeiling, true, 4020.0, PostingRefusal::None},
        TotalCeilingCase{"ChargeACentPast", kNearCeiling, kTotalCeiling, true, 4020.01, PostingRefusal::TotalTooLarge},
        // Past what the credit covers the balance ceiling speaks first.
        TotalCeilingCase{"HugeChargePastTheCredit", 620.0, kTotalCeiling, true, 1e308, PostingRefusal::TooLarge}),
    [](const auto& info) { return caseName(info.param.name); });

TEST(FolioTotalCeiling, ATaxThatIsNotANumberIsRefused)
{
    // The amount is fine, so the NaN enters through the rate, then the tax and the total.
    // Comparisons such as total > ceiling are false for NaN, so a check written that way would let
    // it pass.
    const Posting p = chargePosting(seed::folio(), std::numeric_limits<double>::quiet_NaN(), 75.0);
    EXPECT_EQ(p.refusal, PostingRefusal::TotalTooLarge);
}

struct PostingAmountCase {
    const char* name;
    double amount;
    PostingRefusal refusal;
    // Compared just for accepted amounts; the 0.0 in the refused rows is a filler.
    double posted;
};

void PrintTo(const PostingAmountCase& c, std::ostream* os)
{
    *os << "amount=" << numberText(c.amount) << ", posted=" << numberText(c.posted);
}

class PostingAmount : public ::testing::TestWithParam<PostingAmountCase> {};

// Both postings take the same amounts; what is posted is in whole cents, halves away
// from zero, like every money text of the program.
TEST_P(PostingAmount, IsPostedInWholeCentsOrRefused)
{
    const PostingAmountCase& c = GetParam();
    // The same row must hold for a charge and a payment, each made on a fresh seed folio; the
    // charge has no tax, so the amount is all that varies.
    for (const Posting& p : {chargePosting(seed::folio(), 0.0, c.amount), paymentPosting(seed::folio(), c.amount)}) {
        EXPECT_EQ(p.refusal, c.refusal);
        if (c.refusal == PostingRefusal::None) {
            EXPECT_EQ(p.amount, c.posted);
        }
    }
}

// 1.005 is stored slightly below its written value, and multiplying by 100 and rounding would give
// 1.00, so the expected 1.01 demands a rounding that allows for this. The amount is judged after
// rounding: 0.004 becomes zero and is refused, 0.005 becomes 0.01 and is posted. Infinity is an
// invalid amount, unlike the finite 1e308 above, which is refused for its size.
INSTANTIATE_TEST_SUITE_P(Cases, PostingAmount,
                         ::testing::Values(PostingAmountCase{"Whole", 75.0, PostingRefusal::None, 75.0},
                                           PostingAmountCase{"HalfCentUp", 1.005, PostingRefusal::None, 1.01},
                                           PostingAmountCase{"HalfCentShort", 119.995, PostingRefusal::None, 120.0},
                                           PostingAmountCase{"BelowHalfACent", 0.004, PostingRefusal::InvalidAmount,
                                                             0.0},
                                           PostingAmountCase{"HalfACent", 0.005, PostingRefusal::None, 0.01},
                                           PostingAmountCase{"Zero", 0.0, PostingRefusal::InvalidAmount, 0.0},
                                           PostingAmountCase{"Negative", -5.0, PostingRefusal::InvalidAmount, 0.0},
                                           PostingAmountCase{"NaN", std::nan(""), PostingRefusal::InvalidAmount, 0.0},
                                           PostingAmountCase{"Infinite", HUGE_VAL, PostingRefusal::InvalidAmount, 0.0}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(FolioArithmetic, TaxIsPostedInCentsSoTheLinesAddUpToTheTotals)
{
    // 12 % of 18.54 is 2.2248: the line shows $2.22 and the totals grow by what the
    // lines show, $20.76 a charge.
    FolioModel folio = seed::folio();
    // Two charges, because one would not show the difference: with unrounded tax each adds
    // 20.7648, and 694.40 + 41.5296 would read $735.93 instead of $735.92.
    for (int i = 0; i < 2; ++i) {
        const Posting p = chargePosting(folio, 12.0, 18.54);
        ASSERT_EQ(p.refusal, PostingRefusal::None);
        EXPECT_EQ(p.tax, 2.22);
        // The second pass has to start from the first one's totals; without these two assignments
        // it would repeat the same posting.
        folio.totalCharges = p.totalCharges;
        folio.balance = p.balance;
    }
    // The seed's 694.40 and 194.40, each with 2 x 20.76.
    EXPECT_EQ(formatMoney(folio.totalCharges), "$735.92");
    EXPECT_EQ(formatMoney(folio.balance), "$235.92");
}

struct BalanceCase {
    const char* name;
    double charges;
    double payments;
    double balance;
    const char* status;
    // What the guest has paid beyond the charges; at least one of balance and credit is zero in
    // each row.
    double credit;
};

void PrintTo(const BalanceCase& c, std::ostream* os)
{
    *os << "charges=" << numberText(c.charges) << ", payments=" << numberText(c.payments);
}

class FolioBalance : public ::testing::TestWithParam<BalanceCase> {};

// The balance is what is owed, and the status and colour agree with it as shown.
TEST_P(FolioBalance, IsChargesMinusPaymentsFlooredAtZero)
{
    const BalanceCase& c = GetParam();
    const double balance = folioBalance(c.charges, c.payments);
    // An exact comparison on purpose: 620.01 - 620.0 is not exactly 0.01 in doubles, so
    // folioBalance() has to return a value rounded to the cent.
    EXPECT_EQ(balance, c.balance);
    // The status is a C string, so its characters are compared; EXPECT_EQ would compare the
    // addresses.
    EXPECT_STREQ(folioStatusFor(balance), c.status);
    const bool owed = std::string_view(c.status) == "open";
    EXPECT_EQ(balanceOwed(balance), owed);
    EXPECT_EQ(folioBalanceTone(balance), owed ? Tone::Danger : Tone::Success);
    // The credit is the other side of the balance: never both, and between them the
    // difference of the totals to the cent.
    const double credit = folioCredit(c.charges, c.payments);
    EXPECT_EQ(credit, c.credit);
    EXPECT_FALSE(balance > 0.0 && credit > 0.0);
    // Both sides are rounded because the raw difference of the totals may miss the cent by a
    // binary residue.
    EXPECT_EQ(roundMoney(balance - credit), roundMoney(c.charges - c.payments));
    // The text is formed for a credit of zero too, as "Guest credit $0.00"; hiding it is left to
    // the caller.
    EXPECT_EQ(guestCreditText(credit), "Guest credit " + formatMoney(c.credit));
}

// In the overpaid row 1700.00 is the seed's 500.00 plus 1200.00, and 1700.00 - 694.40 leaves
// 1005.60 of credit. The last row shows that folioBalance() sets no limit of its own: 100 000
// 193.40 lies well above the 9 999 999.00 that chargePosting() allows as a balance.
INSTANTIATE_TEST_SUITE_P(Cases, FolioBalance,
                         ::testing::Values(BalanceCase{"Seed", 694.4, 500.0, 194.4, "open", 0.0},
                                           // Exactly one cent is owed and reads so; the status must not say settled.
                                           BalanceCase{"OneCent", 620.01, 620.0, 0.01, "open", 0.0},
                                           BalanceCase{"Even", 620.0, 620.0, 0.0, "settled", 0.0},
                                           BalanceCase{"Credit", 704.0, 1500.0, 0.0, "settled", 796.0},
                                           BalanceCase{"CentOfCredit", 694.4, 694.41, 0.0, "settled", 0.01},
                                           // 1200 typed for 120.00 on the seed folio.
                                           BalanceCase{"SeedOverpaid", 694.4, 1700.0, 0.0, "settled", 1005.6},
                                           BalanceCase{"FarPastTheOldLimit", 100000694.4, 501.0, 100000193.4, "open",
                                                       0.0}),
                         [](const auto& info) { return caseName(info.param.name); });

struct CreditKeptCase {
    const char* name;
    double paidBefore;  // on the seed's 694.40 of charges
    double amount;
    double kept;
    // Empty when the payment adds no credit, so the dialog has nothing to say.
    const char* text;
};

void PrintTo(const CreditKeptCase& c, std::ostream* os)
{
    *os << "paid=" << numberText(c.paidBefore) << ", amount=" << numberText(c.amount);
}

class CreditKept : public ::testing::TestWithParam<CreditKeptCase> {};

// What the payment dialog says before a payment is applied, and what the folio then holds.
TEST_P(CreditKept, IsThePartOfThePaymentAboveTheBalance)
{
    const CreditKeptCase& c = GetParam();
    FolioModel folio = seed::folio();
    // Varying the payments alone yields both starting states: 500.00 leaves 194.40 owed, 1500.00
    // leaves a credit of 805.60.
    folio.totalPayments = c.paidBefore;
    folio.balance = folioBalance(folio.totalCharges, folio.totalPayments);
    EXPECT_EQ(creditKeptBy(folio, c.amount), c.kept);
    EXPECT_EQ(creditKeptText(folio, c.amount), c.text);
    const Posting p = paymentPosting(folio, c.amount);
    // A refused payment changes nothing, so there is no later credit to compare with; such rows
    // expect 0.0 and an empty text above.
    if (p.refusal == PostingRefusal::None) {
        // Ties the announcement to the posting: the growth of the folio's credit must equal the
        // amount the dialog promised to keep.
        EXPECT_EQ(roundMoney(folioCredit(p.totalCharges, p.totalPayments) -
                             folioCredit(folio.totalCharges, folio.totalPayments)),
                  c.kept);
    }
}

// Typing 1200.00 against 194.40 owed keeps 1005.60. With 805.60 of credit already there, a payment
// of 50.00 is kept whole and the text adds the new sum, 855.60. The amount is rounded before the
// balance is taken off: 194.405 becomes 194.41, one cent over. An amount of 0.0 or 1e308 would be
// refused as a payment, so no credit is announced for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreditKept,
    ::testing::Values(
        CreditKeptCase{"TypedTenTimesTooMuch", 500.0, 1200.0, 1005.6, "$1005.60 will be kept as guest credit"},
        CreditKeptCase{"TheBalance", 500.0, 194.4, 0.0, ""}, CreditKeptCase{"Partial", 500.0, 100.0, 0.0, ""},
        CreditKeptCase{"ACentOver", 500.0, 194.41, 0.01, "$0.01 will be kept as guest credit"},
        CreditKeptCase{"HalfACentOverIsACent", 500.0, 194.405, 0.01, "$0.01 will be kept as guest credit"},
        CreditKeptCase{"OnACreditAlready", 1500.0, 50.0, 50.0, "$50.00 will be kept as guest credit, $855.60 in all"},
        CreditKeptCase{"NotAnAmount", 500.0, 0.0, 0.0, ""}, CreditKeptCase{"TooLargeToCount", 500.0, 1e308, 0.0, ""}),
    [](const auto& info) { return caseName(info.param.name); });

TEST(FolioArithmetic, TheCeilingRefusesACharge)
{
    FolioModel folio = seed::folio();  // owes 194.40, 12 % tax
    // 8 928 396.96 + 12 % = 9 999 804.60 (rounded), + 194.40 = 9 999 999.00 exactly.
    const Posting last = chargePosting(folio, 12.0, 8928396.96);
    EXPECT_EQ(last.refusal, PostingRefusal::None);
    // The limit itself is still allowed; a refusal starts one cent above it.
    EXPECT_EQ(last.balance, 9999999.0);
    EXPECT_EQ(last.taxRate, 12.0);
    // One cent more leaves the rounded tax at 1 071 407.64, so the balance would be 9 999 999.01.
    EXPECT_EQ(chargePosting(folio, 12.0, 8928396.97).refusal, PostingRefusal::TooLarge);
    EXPECT_EQ(chargePosting(folio, 12.0, 1e8).refusal, PostingRefusal::TooLarge);
    // The guest's credit is used first: with $100 M paid, the same charge fits.
    folio.totalPayments = 1e8;
    // Set by hand to match the payments above, which exceed the charges.
    folio.balance = 0.0;
    // 10 000 000.00 + 12 % is 11 200 000.00, more than the balance limit by itself. The charges
    // reach 11 200 694.40 against 100 000 000.00 paid, so the balance stays at zero and the charge
    // goes through.
    EXPECT_EQ(chargePosting(folio, 12.0, 1e7).refusal, PostingRefusal::None);
}

// --- ledger ---

struct TypeCase {
    const char* type;
    Tone tone;
};

void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << "type=" << literal(c.type) << ", tone=" << toneName(c.tone);
}

class AccountTypeToneTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(AccountTypeToneTest, LowerCasesFirst)
{
    EXPECT_EQ(accountTypeTone(GetParam().type), GetParam().tone) << GetParam().type;
}

// Case is ignored but blanks are not trimmed: "LIABILITY" is recognised, while " asset" is Neutral
// like the unknown "memo" and the empty type.
INSTANTIATE_TEST_SUITE_P(Types, AccountTypeToneTest,
                         ::testing::Values(TypeCase{"asset", Tone::Accent}, TypeCase{"LIABILITY", Tone::Warning},
                                           TypeCase{"equity", Tone::Violet}, TypeCase{"Revenue", Tone::Success},
                                           TypeCase{"expense", Tone::Danger}, TypeCase{"memo", Tone::Neutral},
                                           TypeCase{"", Tone::Neutral}, TypeCase{" asset", Tone::Neutral}),
                         [](const auto& info) { return caseName(info.param.type); });

TEST(IncomeStatement, SeedAccountsUseTheDefaultOnlyForTheMissingCode)
{
    const IncomeStatement st = incomeStatement(seed::accounts());
    // The two sizes are asserted because the checks below index into both lists.
    ASSERT_EQ(st.revenue.size(), 3u);
    ASSERT_EQ(st.expenses.size(), 2u);
    EXPECT_EQ(st.revenue[0].code, "4010");
    EXPECT_DOUBLE_EQ(st.revenue[0].amount, 412500.0);
    EXPECT_DOUBLE_EQ(st.revenue[1].amount, 78900.0);
    EXPECT_EQ(st.revenue[2].code, "4040");
    // The same 6700.00 returns in the next test for accounts without this code: it is the default,
    // not a seed balance.
    EXPECT_DOUBLE_EQ(st.revenue[2].amount, 6700.0);
    EXPECT_DOUBLE_EQ(st.expenses[0].amount, 24300.0);
    EXPECT_DOUBLE_EQ(st.expenses[1].amount, 86500.0);
    // 412 500 + 78 900 + 6 700, so a defaulted line counts in the total like the others.
    EXPECT_DOUBLE_EQ(st.totalRevenue, 498100.0);
    EXPECT_DOUBLE_EQ(st.totalExpenses, 110800.0);
    EXPECT_DOUBLE_EQ(st.netOperatingIncome, 387300.0);
}

TEST(IncomeStatement, FirstAccountWithACodeWinsAndAnEmptyListGivesDefaults)
{
    // Code 4010 appears twice to show that the later 999.00 is neither added nor preferred; the
    // codes left out of this list fall back to defaults.
    std::vector<AccountModel> accounts = {
        {"4010", "First", "revenue", "Operating Revenue", 100.0},
        {"4010", "Second", "revenue", "Operating Revenue", 999.0},
        {"5030", "Payroll", "expense", "Operating Expenses", 50000.0},
    };
    IncomeStatement st = incomeStatement(accounts);
    EXPECT_DOUBLE_EQ(st.revenue[0].amount, 100.0);
    // The first account's 100.00 plus the defaults of the two missing revenue lines, 10 250.00 in
    // all.
    EXPECT_DOUBLE_EQ(st.totalRevenue, 100.0 + 3450.0 + 6700.0);
    EXPECT_DOUBLE_EQ(st.totalExpenses, 1200.0 + 50000.0);
    // Expenses above revenue: the net figure goes negative, it is not clipped.
    EXPECT_DOUBLE_EQ(st.netOperatingIncome, 10250.0 - 51200.0);

    // An empty ledger does not yield an empty or zero statement: all lines take their defaults,
    // which still come to a net of 15 650.00.
    st = incomeStatement({});
    EXPECT_DOUBLE_EQ(st.totalRevenue, 11200.0 + 3450.0 + 6700.0);
    EXPECT_DOUBLE_EQ(st.totalExpenses, 5700.0);
    EXPECT_DOUBLE_EQ(st.netOperatingIncome, 21350.0 - 5700.0);
}

TEST(NightAudit, CountsOnlyExactlyOccupiedUnits)
{
    const auto units = seed::hotelUnits(1);
    EXPECT_EQ(inHouseCount(units), 2u);
    std::vector<UnitModel> odd(2);
    // The status is compared with its case, unlike the account types above, so the capitalised
    // word is not counted.
    odd[0].status = "Occupied";
    odd[1].status = "occupied";
    EXPECT_EQ(inHouseCount(odd), 1u);
    EXPECT_EQ(inHouseCount({}), 0u);
}

// --- leases ---

TEST(LeaseFigures, SeedMallSumsAndRoundingOnlyForDisplay)
{
    const LeaseTotals seedTotals = leaseTotals(seed::mallLeases());
    EXPECT_EQ(seedTotals.count, 3u);
    // Monthly figures show whole dollars, without cents or a thousands separator.
    EXPECT_EQ(monthlyFigureText(seedTotals.rent), "$18700 / mo");
    EXPECT_EQ(monthlyFigureText(seedTotals.cam), "$1800 / mo");

    std::vector<MallLeaseModel> two(2);
    two[0].monthlyRent = 100.4;
    two[1].monthlyRent = 100.4;
    // The sum is rounded, not its parts: 100.40 + 100.40 is 200.80 and shows 201, whereas rounding
    // each rent first would give 200.
    EXPECT_EQ(monthlyFigureText(leaseTotals(two).rent), "$201 / mo");

    const LeaseTotals none = leaseTotals({});
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(monthlyFigureText(none.rent), "$0 / mo");
    // An area keeps at least one decimal and otherwise as many as it needs, hence "120.0" beside
    // "85.25".
    EXPECT_EQ(areaText(120.0), "120.0 m\u00B2");
    EXPECT_EQ(areaText(85.25), "85.25 m\u00B2");
}

TEST(NewLease, FixedValuesAndRefusals)
{
    // The four texts are tenant, contact, unit and rent; area, expiry date and status are not
    // asked for and come from the function itself.
    const auto lease = newLeaseFromDialog("Nova Optics", "", "G-15", "3500.00");
    // Stops the test on an empty result, since the lines below dereference it.
    ASSERT_TRUE(lease);
    EXPECT_EQ(lease->unitNumber, "G-15");
    EXPECT_EQ(lease->tenantName, "Nova Optics");
    EXPECT_EQ(lease->contactPerson, "");
    EXPECT_DOUBLE_EQ(lease->areaSqm, 85.0);
    EXPECT_DOUBLE_EQ(lease->monthlyRent, 3500.0);
    EXPECT_DOUBLE_EQ(lease->camFee, 350.0);
    EXPECT_EQ(lease->expiryDate, "2028-09-30");
    EXPECT_EQ(lease->status, "active");

    // An empty tenant name is refused even though the other fields are filled in.
    EXPECT_FALSE(newLeaseFromDialog("", "Someone", "G-15", "3500.00"));
    // Blanks count as a name and are kept untrimmed; contact and unit may be empty, and a negative
    // rent is taken as typed.
    const auto blanks = newLeaseFromDialog("   ", "", "", "-100");
    ASSERT_TRUE(blanks);
    EXPECT_EQ(blanks->tenantName, "   ");
    EXPECT_DOUBLE_EQ(blanks->monthlyRent, -100.0);
    // An empty rent is the default; a rent that is not of the one form adds nothing.
    EXPECT_DOUBLE_EQ(newLeaseFromDialog("X", "", "", "")->monthlyRent, 3500.0);
    // A general parser such as strtod() would read "1e9" and "inf" as numbers, so these rows hold
    // the rent to a narrower form; "4.500,00" is refused rather than read in part as 4.5.
    for (const char* rent : {"abc", "4.500,00", "1e9", "inf"})
        EXPECT_FALSE(newLeaseFromDialog("X", "", "", rent)) << rent;
}

}  // namespace
}  // namespace corvel::billing
