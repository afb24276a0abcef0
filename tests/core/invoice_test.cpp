/*
 * Checks the invoice built from a folio: its header, lines and summary rows, the invoice number,
 * the PDF file name, the paper choice and the page breaks. At the centre,
 * expectSummaryFollowsTheLines parses the printed amounts back into whole cents and rebuilds the
 * totals from them, so it judges the printed text without help from summarize. A parameterized
 * suite runs that check after different postings and property switches on the fixture's store. The
 * other tests pass seed data, or small tables of cases, straight to the functions.
 */
#include "store_fixture.h"

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/invoice.h"
#include "core/seed_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvel::invoice {
namespace {

TEST(InvoiceDocument, TheSeedFolioReadsAsTheScreenShowsIt)
{
    const PropertyModel hotel = seed::properties().front();
    const Document d =
        makeDocument(hotel, seed::folio(), profileContacts(), "2026-10-15", invoiceNumber("FOL-2026-1001", 7));
    EXPECT_EQ(d.propertyName, "The Grand Azure Luxury Hotel");
    EXPECT_EQ(d.propertyCode, "AZURE-HOTEL");
    EXPECT_EQ(d.contactLines, (std::vector<std::string>{"booking.grandazurehotel.com", "+1 (305) 555-0148",
                                                        "concierge@grandazurehotel.com"}));
    EXPECT_EQ(d.folioNumber, "FOL-2026-1001");
    EXPECT_EQ(d.invoiceNumber, "INV-FOL-2026-1001-0007");
    EXPECT_EQ(d.guestName, "Lena Farrow");
    EXPECT_EQ(d.unitNumber, "102");
    EXPECT_EQ(d.issueDate, "2026-10-15");
    // The lines are indexed without a bounds check below, so a wrong count has to end the test
    // here.
    ASSERT_EQ(d.lines.size(), 4u);
    const Line& dinner = d.lines[1];
    EXPECT_EQ(dinner.dateTime, "2026-10-12 20:30");
    // The seed stores this category as food_beverage; the invoice prints it in capitals with a
    // space for the underscore.
    EXPECT_EQ(dinner.category, "FOOD BEVERAGE");
    EXPECT_EQ(dinner.description, "Azure Rooftop Bistro Dinner");
    EXPECT_EQ(dinner.reference, "POS-9981");
    EXPECT_EQ(dinner.amount, "$185.00");
    EXPECT_EQ(dinner.rate, "12.0%");
    // 12 % of 185.00 is 22.20.
    EXPECT_EQ(dinner.tax, "$22.20");
    // A payment is negative and carries no tax.
    EXPECT_EQ(d.lines[3].amount, "-$500.00");
    EXPECT_EQ(d.lines[3].rate, "-");
    EXPECT_EQ(d.lines[3].tax, "-");
    EXPECT_EQ(d.taxNote, "Tax per rate is the sum of the lines' taxes.");
}

// The run number is padded with zeros to at least four digits: 1 gives 0001, while 12345 is wider
// than that and is printed in full, not cut.
TEST(InvoiceNumber, TheFolioAndThePlaceInTheRun)
{
    EXPECT_EQ(invoiceNumber("FOL-2026-1001", 1), "INV-FOL-2026-1001-0001");
    EXPECT_EQ(invoiceNumber("FOL-2026-1001", 12345), "INV-FOL-2026-1001-12345");
    EXPECT_NE(invoiceNumber("FOL-2026-1001", 1), invoiceNumber("FOL-2026-1001", 2));
}

// --- the summary, recomputed from the printed lines ---

// A printed amount in cents: "$620.00" is 62000, "-$500.00" is -50000.
std::int64_t centsOf(const std::string& text)
{
    const bool negative = !text.empty() && text[0] == '-';
    // Skips the dollar mark and, if there is one, the sign before it. The text must not be empty,
    // as substr throws when it starts past the end.
    const std::string digits = text.substr(negative ? 2 : 1);
    const std::size_t dot = digits.find('.');
    EXPECT_NE(dot, std::string::npos) << text;
    EXPECT_EQ(text[negative ? 1 : 0], '$') << text;
    // Both parts are read as integers, so no floating-point rounding enters: "185.00" gives 185 *
    // 100 + 0 = 18500. This relies on exactly two decimals.
    const std::int64_t cents = std::stoll(digits.substr(0, dot)) * 100 + std::stoll(digits.substr(dot + 1));
    return negative ? -cents : cents;
}

// Goes through formatMoney so that expected and printed amounts compare as text: 69440 becomes
// 694.4 and then "$694.40".
std::string moneyOf(std::int64_t cents)
{
    return formatMoney(double(cents) / 100.0);
}

// What a reader of the invoice works out from its lines alone, against what it prints.
void expectSummaryFollowsTheLines(const Document& d, const FolioModel& folio)
{
    std::int64_t net = 0, payments = 0;
    // Keyed by number because the map's order is the order of the printed rows. As text, "7.0"
    // would sort after "12.0".
    std::map<double, std::pair<std::string, std::int64_t>> taxByRate;  // 12.0 -> "12.0%", cents
    for (const Line& line : d.lines) {
        const std::int64_t amount = centsOf(line.amount);
        // A negative line is a payment, collected as a positive sum. It must leave the loop here,
        // because std::stod would throw on its rate "-".
        if (amount < 0) {
            payments -= amount;
            EXPECT_EQ(line.tax, "-");
            continue;
        }
        net += amount;
        auto& [rate, cents] = taxByRate[std::stod(line.rate)];
        rate = line.rate;
        // A charge printed without tax still opens a row for its rate and adds nothing to it.
        cents += line.tax == "-" ? 0 : centsOf(line.tax);
    }
    std::int64_t tax = 0;
    // The rows are added in printing order, since the comparison below goes by position.
    std::vector<Total> expected{{"Net Total", moneyOf(net)}};
    for (const auto& [value, rateAndCents] : taxByRate) {
        const auto& [rate, cents] = rateAndCents;
        expected.push_back({"Tax (" + rate + ")", moneyOf(cents)});
        tax += cents;
    }
    const std::int64_t gross = net + tax;
    expected.push_back({"Gross Total", moneyOf(gross)});
    // The sign is added only when something was paid, so that no payments read "$0.00" and not
    // "-$0.00".
    expected.push_back({"Total Payments", payments > 0 ? "-" + moneyOf(payments) : moneyOf(0)});
    // A credit row appears only on overpayment. With 1700.00 paid against 694.40 gross it shows
    // 1005.60, and the balance below is held at 0.00.
    if (payments > gross)
        expected.push_back({"Guest Credit", moneyOf(payments - gross)});
    expected.push_back({"Balance Due", moneyOf(std::max<std::int64_t>(gross - payments, 0))});

    // The loop needs equal sizes. A failed ASSERT returns from this helper only, and the calling
    // test goes on.
    ASSERT_EQ(d.totals.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(d.totals[i].label, expected[i].label) << i;
        EXPECT_EQ(d.totals[i].amount, expected[i].amount) << expected[i].label;
    }
    // The amount due is the folio screen's balance, the credit its credit line.
    EXPECT_EQ(d.totals.back().amount, formatMoney(folio.balance));
    EXPECT_EQ(moneyOf(std::max<std::int64_t>(payments - gross, 0)),
              formatMoney(billing::folioCredit(folio.totalCharges, folio.totalPayments)));
    // The folio's own totals are what its lines add up to.
    EXPECT_EQ(moneyOf(gross), formatMoney(folio.totalCharges));
    EXPECT_EQ(moneyOf(payments), formatMoney(folio.totalPayments));
}

// One way to change the seeded store before the invoice is made, with the number of tax rows and
// the presence of a credit row to expect afterwards.
struct SummaryCase {
    // Also used as the suffix of the test name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(PmsState&)> act;
    std::size_t taxRows;
    bool credit;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const SummaryCase& c, std::ostream* os)
{
    *os << c.name;
}

// GoogleTest builds a new fixture object for each case, so postings from one case do not reach the
// next.
class InvoiceSummaryTest : public corvel::testing::StoreTest, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(InvoiceSummaryTest, AddsUpFromItsLines)
{
    GetParam().act(store);
    ASSERT_TRUE(store.activeFolio());
    const Document d = makeDocument(store.currentProperty(), *store.activeFolio(), profileContacts(), "2026-10-15",
                                    invoiceNumber(store.activeFolio()->folioNumber, 1));
    expectSummaryFollowsTheLines(d, *store.activeFolio());
    std::size_t taxRows = 0;
    // Searching backwards from position 0 can match only at the start of the label, which makes
    // this a prefix test.
    for (const Total& t : d.totals)
        taxRows += t.label.rfind("Tax (", 0) == 0;
    EXPECT_EQ(taxRows, GetParam().taxRows);
    // The row before the last is the credit if there is one, and otherwise Total Payments.
    EXPECT_EQ(d.totals[d.totals.size() - 2].label == "Guest Credit", GetParam().credit);
}

// The serviced apartments, taxed at 10 %.
const PropertyModel& apartments(const PmsState& s)
{
    // Looked up by type, so the order of the seeded properties does not matter here.
    for (const PropertyModel& p : s.properties())
        if (p.type == "apartments")
            return p;
    throw std::out_of_range("no apartments");
}

INSTANTIATE_TEST_SUITE_P(
    Folios, InvoiceSummaryTest,
    ::testing::Values(
        SummaryCase{"Seed", [](PmsState&) {}, 1, false},
        SummaryCase{"AfterACharge", [](PmsState& s) { s.addFolioCharge("minibar", "Snacks", 75.0); }, 1, false},
        SummaryCase{"AfterAPayment", [](PmsState& s) { s.addFolioPayment("Cash", 94.4); }, 1, false},
        SummaryCase{"AfterAnOverpayment", [](PmsState& s) { s.addFolioPayment("Cash", 1200.0); }, 1, true},
        SummaryCase{"ACreditThenACharge",
                    [](PmsState& s) {
                        // The payment leaves a credit of 1005.60. The charge with its tax, 33.33 +
                        // 4.00, takes 37.33 of it, so 968.27 remains and the credit row stays.
                        s.addFolioPayment("Cash", 1200.0);
                        s.addFolioCharge("spa", "Massage", 33.33);
                    },
                    1, true},
        SummaryCase{"AtTheApartmentsTheLinesKeepTheirRate", [](PmsState& s) { s.switchProperty(apartments(s)); }, 1,
                    false},
        SummaryCase{"AChargeAtTheApartmentsMakesASecondRate",
                    [](PmsState& s) {
                        // The switch has to come first: the new charge then takes 10 % while the
                        // seeded lines keep 12 %. Its tax of 4.005 is no whole number of cents, so
                        // the totals must follow the rounded tax on the line.
                        s.switchProperty(apartments(s));
                        s.addFolioCharge("laundry", "Pressing", 40.05);
                    },
                    2, false}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

TEST(InvoiceSummary, TheRatePrintedIsTheLinesNotThePropertys)
{
    PropertyModel apartmentsAt10 = seed::properties().at(1);
    // The test proves something only while the property's rate differs from the 12 % of the lines.
    ASSERT_EQ(apartmentsAt10.taxRate, 10.0);
    const Document d =
        makeDocument(apartmentsAt10, seed::folio(), profileContacts(), "2026-10-15", invoiceNumber("F", 1));
    EXPECT_EQ(d.totals.at(1).label, "Tax (12.0%)");
    EXPECT_EQ(d.totals.at(1).amount, "$74.40");
    for (const Total& t : d.totals)
        EXPECT_EQ(t.label.find("10.0%"), std::string::npos) << t.label;
    // The seed: 620.00 net, 74.40 tax, 694.40 gross, 500.00 paid, 194.40 due.
    const Summary sum = summarize(seed::folio());
    EXPECT_EQ(formatMoney(sum.net), "$620.00");
    EXPECT_EQ(formatMoney(sum.gross), "$694.40");
    EXPECT_EQ(formatMoney(sum.due), "$194.40");
    EXPECT_EQ(sum.credit, 0.0);
}

TEST(InvoiceSummary, LinesAtTwoRatesGiveARowEachTheLowestFirst)
{
    FolioModel folio = seed::folio();
    // The lower rate is appended last, so finding it first in the result shows sorting by rate and
    // not order of appearance.
    folio.transactions.push_back({"charge", "laundry", "Pressing", 40.0, 4.0, "CHG-1", "2026-10-14 09:00", 10.0});
    const Summary sum = summarize(folio);
    ASSERT_EQ(sum.taxes.size(), 2u);
    EXPECT_EQ(sum.taxes[0].rate, 10.0);
    EXPECT_EQ(formatMoney(sum.taxes[0].base), "$40.00");
    EXPECT_EQ(formatMoney(sum.taxes[0].tax), "$4.00");
    EXPECT_EQ(sum.taxes[1].rate, 12.0);
    EXPECT_EQ(formatMoney(sum.taxes[1].base), "$620.00");
    EXPECT_EQ(formatMoney(sum.taxes[1].tax), "$74.40");
    EXPECT_EQ(formatMoney(sum.tax), "$78.40");
}

TEST(InvoiceDocument, TextsAreKeptAsTypedAndEmptyContactsLeftOut)
{
    FolioModel folio = seed::folio();
    folio.guestName = "<b>Ann</b> %1 & Co";
    folio.transactions = {{"charge", "spa", "<img src=x> 100% %1", 10.0, 1.2, "R&D", "2026-10-12 14:00", 12.0}};
    // The seed's payment line was replaced above, so the stored payment total is cleared to match.
    folio.totalPayments = 0.0;
    const Document d =
        makeDocument(seed::properties().front(), folio, {"", "+1 555", "  "}, "2026-10-15", invoiceNumber("F", 1));
    EXPECT_EQ(d.guestName, "<b>Ann</b> %1 & Co");
    EXPECT_EQ(d.lines.at(0).description, "<img src=x> 100% %1");
    EXPECT_EQ(d.lines.at(0).reference, "R&D");
    // A contact made of blanks counts as empty too.
    EXPECT_EQ(d.contactLines, (std::vector<std::string>{"+1 555"}));
    // No payments: nothing negative about them.
    EXPECT_EQ(d.totals.at(3).label, "Total Payments");
    EXPECT_EQ(d.totals.at(3).amount, "$0.00");
}

TEST(InvoiceFile, NamedAfterTheFolioWithNothingAPathCouldRead)
{
    // Separators, reserved characters and blanks each become a dash, while dots and non-ASCII
    // letters stay. A name that is empty or made of dots gets "invoice" in front.
    const std::pair<const char*, const char*> cases[] = {
        {"FOL-2026-1001", "FOL-2026-1001.pdf"},
        {"../../etc/passwd", "..-..-etc-passwd.pdf"},
        {"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i.pdf"},
        {"..", "invoice...pdf"},
        {"", "invoice.pdf"},
        {"Zoë 1", "Zoë-1.pdf"},
    };
    for (const auto& [folio, name] : cases)
        EXPECT_EQ(fileName(folio), name) << folio;
}

TEST(InvoicePaper, TheSystemsChoiceThenTheLocalesMeasure)
{
    struct Case {
        const char* variable;
        const char* file;
        bool us;
        Paper paper;
    };
    // The variable is asked first, then the file, then the locale. A name that is not recognised
    // passes the choice on: "legal" falls through to the file's a4, and "tabloid" with "b5" to the
    // locale. Case, leading blanks and comment lines in the file do not matter.
    const Case cases[] = {
        {"", "", false, Paper::A4},
        {"", "", true, Paper::Letter},
        {"letter", "a4\n", false, Paper::Letter},
        {"", "  Letter\n# comment", false, Paper::Letter},
        {"", "a4\n", true, Paper::A4},
        {"legal", "a4", true, Paper::A4},
        {"tabloid", "b5", true, Paper::Letter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultPaper(c.variable, c.file, c.us), c.paper) << c.variable << "|" << c.file << "|" << c.us;
}

TEST(InvoicePages, LinesFillEachPageAndTheTotalsFollowTheLast)
{
    struct Case {
        const char* name;
        std::vector<double> heights;
        double first, others, totals;
        std::vector<std::size_t> starts;
    };
    // Each start is the index of a page's first line. Two lines of 25 and totals of 50 fill 100
    // exactly and stay together; with lines of 30 the sum is 110, so the totals move to a page
    // starting at 2, past the last line. With six lines of 60, the first page holds one and the
    // next, 200 high, holds three, giving 0, 1, 4.
    const Case cases[] = {
        {"no lines", {}, 100, 200, 50, {0}},
        {"all on the first page with the totals", {20, 20}, 100, 200, 50, {0}},
        {"totals exactly fill the page", {25, 25}, 100, 200, 50, {0}},
        {"totals do not fit under the lines", {30, 30}, 100, 200, 50, {0, 2}},
        {"a line that does not fit moves on", {60, 60, 60}, 100, 200, 10, {0, 1}},
        {"later pages are taller", {60, 60, 60, 60, 60, 60}, 100, 200, 10, {0, 1, 4}},
        {"a line taller than a page still takes one", {20, 500, 20}, 100, 200, 10, {0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageStarts(c.heights, c.first, c.others, c.totals), c.starts) << c.name;
    EXPECT_EQ(pageLabel(2, 3), "Page 2 of 3");
}

}  // namespace
}  // namespace corvel::invoice
