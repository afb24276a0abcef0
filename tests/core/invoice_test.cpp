/*
 * Checks how an invoice is prepared for printing: a property, a folio and contact lines become a
 * Document of finished texts, and separate functions choose the file name, the paper and the line
 * that starts each page. Amounts in the Document are already formatted strings, so the tests
 * compare "$185.00" and not numbers. The inputs are passed as arguments, including the issue date
 * and the system's paper settings, so the results do not depend on the day or the machine.
 */
#include "core/invoice.h"
#include "core/seed_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvel::invoice {
namespace {

TEST(InvoiceDocument, TheSeedFolioReadsAsTheScreenShowsIt)
{
    // Copied out of the list, so it stays valid even if the list is a temporary.
    const PropertyModel hotel = seed::properties().front();
    const Document d = makeDocument(hotel, seed::folio(), profileContacts(), "2026-10-15");
    EXPECT_EQ(d.propertyName, "The Grand Azure Luxury Hotel");
    EXPECT_EQ(d.propertyCode, "AZURE-HOTEL");
    EXPECT_EQ(d.contactLines, (std::vector<std::string>{"booking.grandazurehotel.com", "+1 (305) 555-0148",
                                                        "concierge@grandazurehotel.com"}));
    EXPECT_EQ(d.folioNumber, "FOL-2026-1001");
    EXPECT_EQ(d.guestName, "Lena Farrow");
    EXPECT_EQ(d.unitNumber, "102");
    EXPECT_EQ(d.issueDate, "2026-10-15");
    // Guards the indexed reads of lines[1] and lines[3] below.
    ASSERT_EQ(d.lines.size(), 4u);
    const Line& dinner = d.lines[1];
    EXPECT_EQ(dinner.dateTime, "2026-10-12 20:30");
    EXPECT_EQ(dinner.category, "FOOD BEVERAGE");
    EXPECT_EQ(dinner.description, "Azure Rooftop Bistro Dinner");
    EXPECT_EQ(dinner.reference, "POS-9981");
    EXPECT_EQ(dinner.amount, "$185.00");
    // 12% of 185.00 is 22.20.
    EXPECT_EQ(dinner.tax, "$22.20");
    // A payment is negative and carries no tax.
    EXPECT_EQ(d.lines[3].amount, "-$500.00");
    EXPECT_EQ(d.lines[3].tax, "-");
    // The folio's own totals, the tax of its lines at the property's rate, the balance last.
    ASSERT_EQ(d.totals.size(), 4u);
    EXPECT_EQ(d.totals[0].label, "Total Charges");
    EXPECT_EQ(d.totals[0].amount, "$620.00");
    EXPECT_EQ(d.totals[1].label, "Tax (12.0%)");
    EXPECT_EQ(d.totals[1].amount, "$74.40");
    EXPECT_EQ(d.totals[2].label, "Total Payments");
    EXPECT_EQ(d.totals[2].amount, "-$500.00");
    EXPECT_EQ(d.totals[3].label, "Balance Due");
    // The balance is 620.00 - 500.00 = 120.00; the 74.40 of tax is listed but is not part of that
    // sum.
    EXPECT_EQ(d.totals[3].amount, "$120.00");
}

// Markup, percent signs and ampersands must come through unchanged, because the Document holds
// plain text. A contact that is empty or only spaces is dropped, leaving one line out of three.
TEST(InvoiceDocument, TextsAreKeptAsTypedAndEmptyContactsLeftOut)
{
    FolioModel folio = seed::folio();
    folio.guestName = "<b>Ann</b> %1 & Co";
    folio.transactions = {{"charge", "spa", "<img src=x> 100% %1", 10.0, 1.2, "R&D", "2026-10-12 14:00"}};
    folio.totalPayments = 0.0;
    const Document d = makeDocument(seed::properties().front(), folio, {"", "+1 555", "  "}, "2026-10-15");
    EXPECT_EQ(d.guestName, "<b>Ann</b> %1 & Co");
    EXPECT_EQ(d.lines.at(0).description, "<img src=x> 100% %1");
    EXPECT_EQ(d.lines.at(0).reference, "R&D");
    EXPECT_EQ(d.contactLines, (std::vector<std::string>{"+1 555"}));
    // No payments: nothing negative about them.
    EXPECT_EQ(d.totals.at(2).amount, "$0.00");
}

TEST(InvoiceFile, NamedAfterTheFolioWithNothingAPathCouldRead)
{
    // Each character that a path can't hold, and each space, becomes one hyphen, while dots and
    // letters such as ë stay. A name of dots alone gets "invoice" in front, so ".." plus the
    // extension gives "invoice...pdf"; an empty one is just "invoice.pdf".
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
    // The variable is asked first, then the file, then the locale. A name that isn't recognised
    // passes the choice on: "legal" yields to the file's a4, and "tabloid" with "b5" ends at the
    // locale's Letter. Case, surrounding spaces and comment lines in the file do not matter.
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
    // The result holds the index of the first line on each page, beginning with 0 even without
    // lines. An exact fit stays: 25 + 25 + 50 = 100. With 30 + 30 + 50 = 110 the totals move to a
    // page of their own, whose start, 2, equals the number of lines. For six lines of 60, page one
    // takes one, page two takes three (180 of 200), and the third starts at index 4.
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
