/*
 * Turns a folio into the finished texts of a tax invoice and decides where its pages begin.
 * makeDocument brings the parts together: it writes one line per transaction and takes the totals
 * from summarize, which adds up the transactions again and does not read the totals stored in the
 * folio. Sums are made in whole cents and become doubles again only for formatting. The functions
 * keep no state between calls; the paper's sources and the heights for pageStarts come from the
 * caller.
 */
#include "core/invoice.h"

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/status_words.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace corvel::invoice {

Contacts profileContacts()
{
    return {"booking.grandazurehotel.com", "+1 (305) 555-0148", "concierge@grandazurehotel.com"};
}

namespace {

// Every amount on a folio is whole cents; counted as integers, the sums are exact.
std::int64_t toCents(double value)
{
    // Rounding matters because the product can fall just short of the cent: 0.29 * 100 is
    // 28.999999999999996 as a double, which a plain cast would cut to 28.
    return std::llround(value * 100.0);
}

double fromCents(std::int64_t cents)
{
    return double(cents) / 100.0;
}

}  // namespace

Summary summarize(const FolioModel& folio)
{
    struct RateCents {
        double rate;
        std::int64_t base;
        std::int64_t tax;
    };
    std::vector<RateCents> rates;
    std::int64_t net = 0;
    std::int64_t tax = 0;
    std::int64_t payments = 0;
    for (const FolioTransactionModel& t : folio.transactions) {
        if (t.type == words::kPayment) {
            payments += toCents(t.amount);
            // Leaving here keeps a payment, whose rate is 0, from opening a 0 % tax row.
            continue;
        }
        net += toCents(t.amount);
        tax += toCents(t.taxAmount);
        // Rates are matched exactly, so two charges share a row only when their doubles are equal.
        // Charges at 0 % get a row as well.
        auto row = std::find_if(rates.begin(), rates.end(), [&t](const RateCents& r) { return r.rate == t.taxRate; });
        // insert may move the rows in memory, so the iterator it returns has to replace the old
        // one before the sums below are added.
        if (row == rates.end())
            row = rates.insert(rates.end(), {t.taxRate, 0, 0});
        row->base += toCents(t.amount);
        row->tax += toCents(t.taxAmount);
    }
    std::sort(rates.begin(), rates.end(), [](const RateCents& a, const RateCents& b) { return a.rate < b.rate; });

    Summary sum;
    sum.net = fromCents(net);
    for (const RateCents& r : rates)
        sum.taxes.push_back({r.rate, fromCents(r.base), fromCents(r.tax)});
    sum.tax = fromCents(tax);
    sum.gross = fromCents(net + tax);
    sum.payments = fromCents(payments);
    // At most one of due and credit is above 0. Net 100.00, tax 12.00 and payments 150.00 leave
    // 11200 - 15000 = -3800 cents: due 0.00, credit 38.00.
    const std::int64_t left = net + tax - payments;
    sum.due = fromCents(std::max<std::int64_t>(left, 0));
    sum.credit = fromCents(std::max<std::int64_t>(-left, 0));
    return sum;
}

std::string invoiceNumber(std::string_view folioNumber, int sequence)
{
    std::string digits = std::to_string(std::max(sequence, 0));
    // The test also guards the subtraction, which is unsigned and would wrap for five digits or
    // more. 7 becomes "0007", 12345 stays whole, and a negative sequence counts as 0.
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return "INV-" + std::string(folioNumber) + "-" + digits;
}

Document makeDocument(const PropertyModel& property, const FolioModel& folio, const Contacts& contacts,
                      std::string issueDate, std::string number)
{
    Document d;
    d.propertyName = property.name;
    d.propertyCode = property.code;
    // Trimming only decides whether a contact is blank and left out; the line printed is the text
    // as given.
    for (const std::string* c : {&contacts.website, &contacts.phone, &contacts.email})
        if (!trimmed(*c).empty())
            d.contactLines.push_back(*c);
    d.folioNumber = folio.folioNumber;
    d.guestName = folio.guestName;
    d.unitNumber = folio.unitNumber;
    d.invoiceNumber = std::move(number);
    d.issueDate = std::move(issueDate);

    d.lines.reserve(folio.transactions.size());
    for (const FolioTransactionModel& t : folio.transactions) {
        const bool payment = t.type == words::kPayment;
        d.lines.push_back({t.timestamp, billing::categoryLabel(t.category), t.description, t.reference,
                           billing::amountCellText(t), payment ? std::string("-") : billing::taxRateText(t.taxRate),
                           billing::taxCellText(t.taxAmount)});
    }

    // The lines' own rates, not the selected property's: a folio kept across a switch
    // of property was taxed where it was posted.
    const Summary sum = summarize(folio);
    d.totals.push_back({"Net Total", formatMoney(sum.net)});
    for (const TaxRow& row : sum.taxes)
        d.totals.push_back({"Tax (" + billing::taxRateText(row.rate) + ")", formatMoney(row.tax)});
    d.totals.push_back({"Gross Total", formatMoney(sum.gross)});
    // The minus is put in front of the finished text to give "-$500.00", since formatMoney itself
    // writes "$-500.00". Without payments the row stays, as "$0.00" with no sign.
    d.totals.push_back({"Total Payments", sum.payments > 0.0 ? "-" + formatMoney(sum.payments) : formatMoney(0.0)});
    if (sum.credit > 0.0)
        d.totals.push_back({"Guest Credit", formatMoney(sum.credit)});
    d.totals.push_back({"Balance Due", formatMoney(sum.due)});
    // A folio with payments alone has no tax rows, so there is nothing for the note to explain.
    if (!sum.taxes.empty())
        d.taxNote = kTaxNote;
    return d;
}

std::string fileName(std::string_view folioNumber)
{
    std::string name;
    for (char c : folioNumber) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are kept, so accented
        // letters survive. "FOL/2026 7" becomes "FOL-2026-7".
        const bool safe = std::isalnum(u) || c == '-' || c == '_' || c == '.' || u >= 0x80;
        name += safe ? c : '-';
    }
    // A name of dots alone would point at a folder.
    if (name.find_first_not_of('.') == std::string::npos)
        name = "invoice" + name;
    // An empty folio number passes the test for dots as well and comes out as "invoice.pdf".
    return name + ".pdf";
}

namespace {

// The first word of a text, lower-cased.
std::string firstWord(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    std::size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])))
        ++j;
    // For empty or blank text i equals the size, which substr accepts as a start, and the word is
    // empty.
    return toLowerAscii(text.substr(i, j - i));
}

}  // namespace

Paper defaultPaper(std::string_view papersizeVariable, std::string_view papersizeFile, bool usMeasurement)
{
    // The order of the list is the order of preference. A name that is neither paper falls through
    // to the next source: "a5" in the variable and "Letter" in the file give Letter.
    for (std::string_view source : {papersizeVariable, papersizeFile}) {
        const std::string name = firstWord(source);
        if (name == "a4")
            return Paper::A4;
        if (name == "letter")
            return Paper::Letter;
    }
    return usMeasurement ? Paper::Letter : Paper::A4;
}

std::vector<std::size_t> pageStarts(const std::vector<double>& lineHeights, double firstPage, double otherPages,
                                    double totalsHeight)
{
    // The first page is there from the start, so a folio without lines still gets one page.
    std::vector<std::size_t> starts{0};
    double room = firstPage;
    double used = 0.0;
    std::size_t onPage = 0;
    for (std::size_t i = 0; i < lineHeights.size(); ++i) {
        // Heights 40, 40, 40 with 100 on the first page: the third line would reach 120, so page
        // two starts at index 2. The onPage test lets an oversized line stay on a fresh page
        // instead of starting pages forever.
        if (onPage > 0 && used + lineHeights[i] > room) {
            starts.push_back(i);
            room = otherPages;
            used = 0.0;
            onPage = 0;
        }
        used += lineHeights[i];
        ++onPage;
    }
    // The totals follow the last line; when they do not fit under it they take a page
    // of their own.
    if (used + totalsHeight > room && onPage > 0)
        starts.push_back(lineHeights.size());
    // The last start may equal the number of lines, which marks a page with totals only; it must
    // not be used as an index into the lines.
    return starts;
}

std::string pageLabel(std::size_t page, std::size_t pageCount)
{
    // The number is printed as given, so callers count pages from 1.
    return "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

}  // namespace corvel::invoice
