/*
 * Drives the store through its public calls and checks what each one leaves behind: folio lines
 * and totals, dashboard revenue, the lease list and the tenant key. Fixture tests start from a
 * seeded folio with four lines, 694.40 charged, 500.00 paid and 194.40 owed, so most expected
 * figures build on those. The fixture's clock and random source are under the test's control,
 * which makes timestamps, references and keys exact. The notifications counter shows whether a
 * call told its listeners, and a refused or failed call must leave it at zero. A property switch
 * reloads the folio, so tests that switch do so before posting.
 */
#include "store_fixture.h"

#include "case_text.h"
#include "core/api_key.h"
#include "core/billing_rules.h"
#include "core/format.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace corvel::testing {
namespace {

// --- charges ---

TEST_F(StoreTest, ChargeAddsATaxedLineFromTheClock)
{
    // At the seed property's 12 % rate, 75.00 carries 9.00 tax, so the folio grows by 84.00. The
    // line stores the net amount and the tax separately; only the totals combine them.
    store.addFolioCharge("minibar", "Late-night snacks", 75.0);

    EXPECT_EQ(notifications, 1);
    const FolioModel& folio = *store.activeFolio();
    // Four seed lines plus the new one. This is an ASSERT because the checks below read the last
    // line and would describe the wrong one if nothing had been appended.
    ASSERT_EQ(folio.transactions.size(), 5u);
    const FolioTransactionModel& line = folio.transactions.back();
    EXPECT_EQ(line.type, "charge");
    EXPECT_EQ(line.category, "minibar");
    EXPECT_EQ(line.description, "Late-night snacks");
    EXPECT_DOUBLE_EQ(line.amount, 75.0);
    EXPECT_DOUBLE_EQ(line.taxAmount, 9.0);
    EXPECT_EQ(line.reference, "CHG-51234");
    EXPECT_EQ(line.timestamp, "2026-10-14 21:47");
    EXPECT_EQ(line.taxRate, 12.0);

    // The seed's 694.40 (620.00 + 74.40 tax) and the new 84.00.
    EXPECT_DOUBLE_EQ(folio.totalCharges, 694.4 + 84.0);
    EXPECT_DOUBLE_EQ(folio.totalPayments, 500.0);
    EXPECT_DOUBLE_EQ(folio.balance, 194.4 + 84.0);
    EXPECT_EQ(folio.status, "open");
    EXPECT_EQ(folio.folioNumber, "FOL-2026-1001");
    EXPECT_EQ(folio.guestName, "Lena Farrow");
    EXPECT_EQ(folio.transactions.front().reference, "RN-1012");
    EXPECT_TRUE(store.lastChange().touches(StoreChange::Folio));
}

// The digits after the prefix are the last five of the clock's milliseconds: one tick moves 51234
// to 51235, and 1792014499999 gives 99999. Charges and payments share this scheme and differ only
// in prefix, so a reference repeats every 100 000 ms and is not a unique key.
TEST_F(StoreTest, PostingReferenceFollowsTheClock)
{
    clock->advance(1);
    store.addFolioCharge("spa", "Steam", 10.0);
    clock->set(1792014499999);
    store.addFolioPayment("Cash", 1.0);
    const auto& lines = store.activeFolio()->transactions;
    EXPECT_EQ(lines[4].reference, "CHG-51235");
    EXPECT_EQ(lines[5].reference, "PAY-99999");
}

TEST(StoreBilling, TimestampIsTheLocalTimeOfTheClock)
{
    // 21:47 UTC is 00:17 the next day at UTC+02:30.
    auto clock = std::make_shared<FixedClock>(kFixedNowMs, 150);
    // Built by hand because the clock here needs an offset, given in minutes: 150 is two and a
    // half hours. The date has to roll over together with the time, so the offset must be applied
    // before the text is split into day and hour.
    PmsState store(DeploymentSettings{kSeedKey, kOrigin}, clock, std::make_shared<CountingRandomSource>());
    store.addFolioCharge("laundry", "Pressing", 20.0);
    EXPECT_EQ(store.activeFolio()->transactions.back().timestamp, "2026-10-15 00:17");
}

struct TaxCase {
    const char* name;
    std::int64_t propertyId;
    double amount;
    double tax;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const TaxCase& c, std::ostream* os)
{
    *os << "propertyId=" << c.propertyId << ", amount=" << numberText(c.amount) << ", tax=" << numberText(c.tax);
}

class ChargeTax : public StoreTest, public ::testing::WithParamInterface<TaxCase> {};

// The switch must come before the charge, because it reloads the folio and would discard a line
// posted earlier. Each property loads a folio owing 194.40, so one balance formula serves all
// three cases: for the apartments, 194.40 + 200.00 + 20.00 = 414.40.
TEST_P(ChargeTax, UsesTheSelectedPropertysRate)
{
    store.switchProperty(property(GetParam().propertyId));
    store.addFolioCharge("room_rent", "Night", GetParam().amount);
    const FolioModel& folio = *store.activeFolio();
    EXPECT_DOUBLE_EQ(folio.transactions.back().taxAmount, GetParam().tax);
    // The line keeps the rate it was taxed at; the reloaded seed lines keep theirs.
    EXPECT_EQ(folio.transactions.back().taxRate, property(GetParam().propertyId).taxRate);
    EXPECT_EQ(folio.transactions.front().taxRate, 12.0);
    EXPECT_DOUBLE_EQ(folio.balance, 194.4 + GetParam().amount + GetParam().tax);
}

// The name becomes part of the test's identifier, so it must be unique within the suite and, once
// through caseName, hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChargeTax,
                         ::testing::Values(TaxCase{"Hotel", 1, 75.0, 9.0}, TaxCase{"Apartments", 2, 200.0, 20.0},
                                           TaxCase{"Mall", 3, 100.0, 7.0}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(StoreTest, ChargeReopensASettledFolio)
{
    store.addFolioPayment("Visa", 194.4);
    ASSERT_EQ(store.activeFolio()->status, "settled");

    // Status is derived again after a charge, not only after a payment: 25.00 plus 3.00 tax turns
    // a zero balance into 28.00 and the folio back to open.
    store.addFolioCharge("food_beverage", "Breakfast", 25.0);

    EXPECT_DOUBLE_EQ(store.activeFolio()->balance, 28.0);
    EXPECT_EQ(store.activeFolio()->status, "open");
}

TEST_F(StoreTest, ChargeBelowHalfACentIsRefused)
{
    store.addFolioPayment("Visa", 194.4);
    // The settling payment above has already notified once; clearing the counter lets the next
    // check speak for the refused charge alone.
    notifications = 0;
    EXPECT_EQ(store.addFolioCharge("minibar", "Mint", 0.004), billing::PostingRefusal::InvalidAmount);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(store.activeFolio()->transactions.size(), 5u);
    EXPECT_EQ(store.activeFolio()->status, "settled");
    // Half a cent is a cent: posted, owed, and the folio says so.
    EXPECT_EQ(store.addFolioCharge("minibar", "Mint", 0.005), billing::PostingRefusal::None);
    EXPECT_EQ(store.activeFolio()->transactions.back().amount, 0.01);
    // Tax is rounded to cents as well: 12 % of 0.01 is 0.0012, which becomes 0.00, so exactly one
    // cent is owed.
    EXPECT_EQ(store.activeFolio()->transactions.back().taxAmount, 0.0);
    EXPECT_EQ(store.activeFolio()->balance, 0.01);
    EXPECT_EQ(store.activeFolio()->status, "open");
}

// --- sequences that once lost or invented money ---

TEST_F(StoreTest, APaymentNeverWipesOutOwedMoney)
{
    // A charge of 100 000 000 followed by a payment of 1 once left $9999999.00: about
    // $102 M owed had gone. The charge is refused instead, and nothing changes.
    EXPECT_EQ(store.addFolioCharge("room_rent", "Block booking", 100000000.0), billing::PostingRefusal::TooLarge);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(store.activeFolio()->transactions.size(), 4u);
    EXPECT_EQ(store.activeFolio()->balance, 194.4);

    EXPECT_EQ(store.addFolioPayment("Cash", 1.0), billing::PostingRefusal::None);
    EXPECT_EQ(store.activeFolio()->balance, 193.4);

    // Up to the ceiling itself a charge posts, and a payment takes off exactly itself.
    // 12 % of 8 928 397.86 is 1 071 407.74: 193.40 + 9 999 805.60 = 9 999 999.00.
    EXPECT_EQ(store.addFolioCharge("room_rent", "Block booking", 8928397.86), billing::PostingRefusal::None);
    EXPECT_EQ(store.activeFolio()->balance, 9999999.0);
    // The limit applies to the balance after posting, not to the size of the charge: even one cent
    // on top of 9 999 999.00 is refused. Total charges already stand at 10 000 500.00 here, so
    // that total is not what this limit measures.
    EXPECT_EQ(store.addFolioCharge("minibar", "Water", 0.01), billing::PostingRefusal::TooLarge);
    EXPECT_EQ(store.addFolioPayment("Cash", 1.0), billing::PostingRefusal::None);
    EXPECT_EQ(store.activeFolio()->balance, 9999998.0);
    const FolioModel& f = *store.activeFolio();
    // Equality holds because charges exceed payments: 10 000 500.00 - 502.00 = 9 999 998.00. On an
    // overpaid folio the balance would stop at zero and the two sides would differ.
    EXPECT_EQ(f.balance, f.totalCharges - f.totalPayments);
}

TEST_F(StoreTest, EveryPostedPaymentMovesThePaymentsTotal)
{
    // A vast payment once went in as a credit; after it, a payment of 4020 was posted
    // as a line while the payments' total stayed at 1e308. It is refused now, and the
    // next payment counts to the cent.
    EXPECT_EQ(store.addFolioPayment("Cash", 1e308), billing::PostingRefusal::TotalTooLarge);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(store.activeFolio()->transactions.size(), 4u);
    EXPECT_EQ(store.activeFolio()->totalPayments, 500.0);

    // The ceiling is inclusive and tested against the running total: the 500.00 already paid plus
    // this amount lands exactly on it and is accepted. Any further payment is then refused, while
    // charges remain possible.
    EXPECT_EQ(store.addFolioPayment("Cash", billing::kTotalCeiling - 500.0), billing::PostingRefusal::None);
    EXPECT_EQ(store.activeFolio()->totalPayments, billing::kTotalCeiling);
    EXPECT_EQ(store.activeFolio()->status, "settled");
    EXPECT_EQ(store.addFolioPayment("Cash", 4020.0), billing::PostingRefusal::TotalTooLarge);
    EXPECT_EQ(store.activeFolio()->transactions.size(), 5u);
    // The credit pays for charges, which still count to the cent.
    EXPECT_EQ(store.addFolioCharge("spa", "Massage", 4020.0), billing::PostingRefusal::None);
    EXPECT_DOUBLE_EQ(store.activeFolio()->totalCharges, 694.4 + 4020.0 + 482.4);
    EXPECT_EQ(store.activeFolio()->balance, 0.0);
}

TEST_F(StoreTest, AnOverpaymentIsCreditThatTheNextChargesUseFirst)
{
    store.addFolioPayment("Cash", 1000.0);
    EXPECT_EQ(store.activeFolio()->balance, 0.0);
    EXPECT_EQ(store.activeFolio()->status, "settled");
    // 1500.00 paid against 694.40 charged.
    const auto credit = [this] {
        // Credit has to be worked out from the two totals, since the balance reads 0.00 however
        // much was overpaid. The lambda reads the store on each call, so it reflects the latest
        // posting.
        return billing::folioCredit(store.activeFolio()->totalCharges, store.activeFolio()->totalPayments);
    };
    EXPECT_EQ(credit(), 805.6);

    // $805.60 of credit: a charge of 75 (+9 tax) is covered by it.
    store.addFolioCharge("minibar", "Snacks", 75.0);
    const FolioModel& f = *store.activeFolio();
    EXPECT_EQ(f.totalCharges, 778.4);
    EXPECT_EQ(f.totalPayments, 1500.0);
    EXPECT_EQ(f.balance, 0.0);
    EXPECT_EQ(f.status, "settled");
    EXPECT_EQ(credit(), 721.6);

    // 700 + 84 tax uses up the remaining $721.60 and leaves $62.40 owed.
    store.addFolioCharge("room_rent", "Night", 700.0);
    EXPECT_EQ(store.activeFolio()->totalCharges, 1562.4);
    EXPECT_EQ(store.activeFolio()->balance, 62.4);
    EXPECT_EQ(store.activeFolio()->status, "open");
    EXPECT_EQ(credit(), 0.0);
}

// Tax is rounded per line, not on the sum. Two lines of 18.54 + 2.22 make 41.52, whereas rounding
// the unrounded total of 41.5296 would give 41.53 and the printed lines would no longer add up to
// the folio.
TEST_F(StoreTest, PostedLinesAddUpToTheTotalsInCents)
{
    // 12 % of 18.54 is 2.2248: each line reads $18.54 + $2.22.
    store.addFolioCharge("minibar", "Wine", 18.54);
    store.addFolioCharge("minibar", "Wine", 18.54);
    const FolioModel& f = *store.activeFolio();
    for (std::size_t i : {4u, 5u}) {
        EXPECT_EQ(f.transactions[i].amount, 18.54);
        EXPECT_EQ(f.transactions[i].taxAmount, 2.22);
    }
    EXPECT_EQ(f.totalCharges, 694.4 + 41.52);
    EXPECT_EQ(f.balance, 235.92);

    // One cent short: the folio owes a cent, shows it, and is open.
    store.addFolioPayment("Cash", 235.91);
    EXPECT_EQ(store.activeFolio()->balance, 0.01);
    EXPECT_EQ(formatMoney(store.activeFolio()->balance), "$0.01");
    EXPECT_EQ(store.activeFolio()->status, "open");
    store.addFolioPayment("Cash", 0.01);
    EXPECT_EQ(store.activeFolio()->balance, 0.0);
    EXPECT_EQ(store.activeFolio()->status, "settled");
}

TEST_F(StoreTest, RefusedPostingsChangeNothingAndTellNobody)
{
    // NaN and infinity are covered as well as zero, negative and sub-cent amounts. HUGE_VAL is
    // infinite and so counts as invalid, unlike the finite 1e308, which as a payment is turned
    // away for exceeding the total.
    for (double amount : {0.0, -5.0, 0.004, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(store.addFolioCharge("spa", "x", amount), billing::PostingRefusal::InvalidAmount);
        EXPECT_EQ(store.addFolioPayment("Cash", amount), billing::PostingRefusal::InvalidAmount);
    }
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(store.activeFolio()->transactions.size(), 4u);
    EXPECT_EQ(store.activeFolio()->balance, 194.4);
}

// --- payments ---

TEST_F(StoreTest, PaymentOfTheBalanceSettlesTheFolio)
{
    store.addFolioPayment("Amex", 194.4);

    EXPECT_EQ(notifications, 1);
    const FolioModel& folio = *store.activeFolio();
    EXPECT_DOUBLE_EQ(folio.balance, 0.0);
    EXPECT_EQ(folio.status, "settled");
    EXPECT_DOUBLE_EQ(folio.totalPayments, 694.4);
    EXPECT_DOUBLE_EQ(folio.totalCharges, 694.4);
    ASSERT_EQ(folio.transactions.size(), 5u);
    const FolioTransactionModel& line = folio.transactions.back();
    EXPECT_EQ(line.type, "payment");
    EXPECT_EQ(line.category, "payment");
    EXPECT_EQ(line.description, "Payment collected via Amex");
    EXPECT_DOUBLE_EQ(line.amount, 194.4);
    EXPECT_DOUBLE_EQ(line.taxAmount, 0.0);
    EXPECT_EQ(line.taxRate, 0.0);
    EXPECT_EQ(line.reference, "PAY-51234");
    EXPECT_EQ(line.timestamp, "2026-10-14 21:47");
}

struct PaymentCase {
    const char* name;
    double amount;
    double posted;  // in whole cents
    double balance;
    const char* status;
};

void PrintTo(const PaymentCase& c, std::ostream* os)
{
    *os << "amount=" << numberText(c.amount) << ", balance=" << numberText(c.balance)
        << ", status=" << literal(c.status);
}

class Payment : public StoreTest, public ::testing::WithParamInterface<PaymentCase> {};

// The amount is rounded to cents first, and balance, status and total all follow from the rounded
// figure. So 194.395 posts as 194.40 and settles the folio, while 194.39 leaves a cent owed and
// the folio open. Plain EXPECT_EQ demands the exact double, so leftover binary error in a sum
// would fail.
TEST_P(Payment, BalanceStopsAtZeroAndStatusFollowsIt)
{
    const PaymentCase& c = GetParam();
    store.addFolioPayment("Cash", c.amount);
    const FolioModel& folio = *store.activeFolio();
    EXPECT_EQ(folio.transactions.back().amount, c.posted);
    EXPECT_EQ(folio.balance, c.balance);
    EXPECT_EQ(folio.status, c.status);
    EXPECT_EQ(folio.totalPayments, 500.0 + c.posted);  // overpayment recorded in full
}

INSTANTIATE_TEST_SUITE_P(Cases, Payment,
                         ::testing::Values(PaymentCase{"Partial", 20.0, 20.0, 174.4, "open"},
                                           PaymentCase{"TwoCentsShort", 194.38, 194.38, 0.02, "open"},
                                           PaymentCase{"OneCentShort", 194.39, 194.39, 0.01, "open"},
                                           PaymentCase{"Exact", 194.4, 194.4, 0.0, "settled"},
                                           PaymentCase{"HalfACentOver", 194.405, 194.41, 0.0, "settled"},
                                           PaymentCase{"HalfACentShort", 194.395, 194.4, 0.0, "settled"},
                                           PaymentCase{"Overpayment", 500.0, 500.0, 0.0, "settled"}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(StoreTest, FolioOperationsKeepAppending)
{
    store.addFolioCharge("spa", "Wrap", 100.0);
    store.addFolioPayment("Visa", 50.0);
    store.addFolioCharge("spa", "Oil", 10.0);
    const FolioModel& folio = *store.activeFolio();
    ASSERT_EQ(folio.transactions.size(), 7u);
    EXPECT_EQ(folio.transactions[4].type, "charge");
    EXPECT_EQ(folio.transactions[5].type, "payment");
    EXPECT_EQ(folio.transactions[6].description, "Oil");
    // The wrap adds 112.00 with tax, the payment takes off 50.00 and the oil adds 11.20, leaving
    // 267.60.
    EXPECT_DOUBLE_EQ(folio.balance, 194.4 + 112.0 - 50.0 + 11.2);
    EXPECT_EQ(notifications, 3);
}

// The two "no folio" silences cannot be reached from outside: every store has a
// folio from construction on, and a property switch always loads one.
TEST_F(StoreTest, EveryStoreHasAFolioAfterAnySwitch)
{
    for (std::int64_t id : {3, 2, 1}) {
        store.switchProperty(property(id));
        EXPECT_TRUE(store.activeFolio().has_value()) << id;
    }
}

// --- night audit ---

TEST_F(StoreTest, NightAuditAddsToRoomRevenueAndStaysAReal)
{
    store.executeNightAudit();
    store.executeNightAudit();

    EXPECT_EQ(notifications, 2);
    const auto value = store.dashboardMetrics().get("today_room_revenue");
    ASSERT_TRUE(value.has_value());
    // The metric must still hold a double after the addition. Were it stored as an integer,
    // std::get below would throw and the text would lose its trailing ".0".
    ASSERT_TRUE(std::holds_alternative<double>(*value));
    EXPECT_DOUBLE_EQ(std::get<double>(*value), 14880.0 + 2 * 2450.0);
    EXPECT_EQ(store.dashboardMetrics().text("today_room_revenue"), "19780.0");
    // Still the seventh entry; nothing else moved.
    EXPECT_EQ(store.dashboardMetrics().entries()[6].first, "today_room_revenue");
    EXPECT_EQ(store.dashboardMetrics().entries().size(), 11u);
    EXPECT_EQ(store.activeFolio()->transactions.size(), 4u);
    EXPECT_DOUBLE_EQ(store.accounts()[6].balance, 412500.0);
    // Compared for equality rather than with touches, so an audit that also flagged the folio or
    // any other area would fail here.
    EXPECT_EQ(store.lastChange().areas, StoreChange::Metrics);
}

// Dashboard metrics are not reloaded with the property: one audit gives 14880 + 2450 = 17330, and
// the switch must leave that figure alone.
TEST_F(StoreTest, AuditedRevenueSurvivesAPropertySwitch)
{
    store.executeNightAudit();
    store.switchProperty(property(3));
    EXPECT_DOUBLE_EQ(revenue(), 17330.0);
    EXPECT_EQ(store.dashboardMetrics().text("today_room_revenue"), "17330.0");
}

// --- leases ---

TEST_F(StoreTest, LeaseIsAppendedWithoutValidation)
{
    // Empty strings and a negative number go in on purpose: addMallLease accepts the record as
    // given, so any checking of input has to happen before the call.
    const MallLeaseModel lease{"", "Nameless", "", -5.0, 0.0, 0.0, "", "active"};
    store.addMallLease(lease);
    store.switchProperty(property(3));
    store.addMallLease({"L2-05", "Noodle Bar", "Ada Ng", 30.0, 3200.0, 200.0, "2027-09-30", "active"});

    ASSERT_EQ(store.mallLeases().size(), 4u);  // the mall load replaced the first one
    EXPECT_EQ(store.mallLeases().back().tenantName, "Noodle Bar");
    const StoreChange& change = store.lastChange();
    ASSERT_EQ(change.rows.size(), 1u);
    EXPECT_EQ(change.rows[0].list, StoreChange::Leases);
    EXPECT_EQ(change.rows[0].kind, StoreChange::RowKind::Inserted);
    // The mall load brings three leases, so the appended one sits at index 3. The change record
    // names that single row, which lets a view insert it without rebuilding the list.
    EXPECT_EQ(change.rows[0].index, 3u);
}

TEST_F(StoreTest, LeaseAddedOnTheHotelIsKept)
{
    store.addMallLease({"X-1", "Early Bird", "Ed", 10.0, 100.0, 10.0, "2027-01-01", "active"});
    EXPECT_EQ(store.mallLeases().size(), 1u);
    // Only the switch to the mall is shown to replace the lease list; going to the apartments
    // leaves the added lease in place.
    store.switchProperty(property(2));
    EXPECT_EQ(store.mallLeases().size(), 1u);
}

// --- tenant API key ---

TEST_F(StoreTest, RegeneratedKeyComesFromTheRandomSource)
{
    std::string expectedTail;
    // The fixture's source hands out bytes 0, 1, 2 and so on, and each becomes two lowercase hex
    // digits, high half first: byte 23 gives "17". Twenty-four bytes make 48 digits, which with
    // the 13-character prefix gives the length of 61.
    for (int b = 0; b < 24; ++b) {
        static constexpr char hex[] = "0123456789abcdef";
        expectedTail += hex[b >> 4];
        expectedTail += hex[b & 0xf];
    }
    store.regenerateTenantApiKey();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(store.tenantApiKey(), "crv_key_d101_" + expectedTail);
    EXPECT_EQ(store.tenantApiKey().size(), 61u);
    EXPECT_TRUE(store.lastChange().touches(StoreChange::ApiKey));
}

// The clock stands still between the two calls, so the difference can come only from the random
// source moving on. The last check also rules out the milliseconds being embedded in the key.
TEST_F(StoreTest, RegeneratedKeyDoesNotDependOnTheClock)
{
    store.regenerateTenantApiKey();
    const std::string first = store.tenantApiKey();
    store.regenerateTenantApiKey();  // same millisecond
    EXPECT_NE(store.tenantApiKey(), first);
    EXPECT_EQ(store.tenantApiKey().find(std::to_string(kFixedNowMs)), std::string::npos);
}

// A store built with no arguments has no scripted source, so the digits cannot be predicted. Only
// the length, prefix, alphabet and inequality of two keys are checked.
TEST(StoreApiKey, OsRandomKeysHaveTheSeedFormAndDiffer)
{
    PmsState store;
    store.regenerateTenantApiKey();
    const std::string first = store.tenantApiKey();
    store.regenerateTenantApiKey();
    const std::string second = store.tenantApiKey();

    for (const std::string& key : {first, second}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(key.size(), 61u);
        EXPECT_EQ(key.substr(0, 13), "crv_key_d101_");
        EXPECT_EQ(key.find_first_not_of("0123456789abcdef", 13), std::string::npos);
        EXPECT_TRUE(isWellFormedApiKey(key, "d101"));
    }
    EXPECT_NE(first, second);
}

// Both callbacks read the key at the moment they run. Seeing "0001" in each shows that the new key
// is stored before anyone is told, and the order shows that listeners have finished before the
// caller's own callback starts.
TEST_F(StoreTest, KeyDoneCallbackRunsAfterTheListeners)
{
    std::vector<std::string> order;
    store.addListener([&] { order.push_back("listener:" + store.tenantApiKey().substr(13, 4)); });
    store.regenerateTenantApiKey([&] { order.push_back("done:" + store.tenantApiKey().substr(13, 4)); });
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "listener:0001");
    EXPECT_EQ(order[1], "done:0001");
    EXPECT_EQ(notifications, 1);
}

TEST(StoreApiKey, FailingRandomSourceKeepsTheKeyAndReportsIt)
{
    auto failing = std::make_shared<FailingRandomSource>();
    PmsState store(DeploymentSettings{kSeedKey, kOrigin}, std::make_shared<FixedClock>(kFixedNowMs), failing);
    int notified = 0;
    store.addListener([&] { ++notified; });
    bool done = false;
    // Starts as true so that the false checked below must come from the call. A failing source is
    // reported through the return value, not an exception; the old key stays, and neither the
    // listener nor the done callback runs.
    bool ok = true;
    EXPECT_NO_THROW(ok = store.regenerateTenantApiKey([&] { done = true; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(store.tenantApiKey(), kSeedKey);
    EXPECT_FALSE(done);
    EXPECT_EQ(notified, 0);
}

TEST_F(StoreTest, KeyWithoutDoneCallbackStillNotifiesOnce)
{
    // An empty callback must be accepted and skipped, with the listeners still told exactly once.
    store.regenerateTenantApiKey({});
    EXPECT_EQ(notifications, 1);
}

}  // namespace
}  // namespace corvel::testing
