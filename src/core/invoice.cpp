/*
 * Turns a folio into the texts of an invoice and works out how its lines are paged. makeDocument
 * supplies the lines; once the caller has measured them, pageStarts takes their heights, and the
 * size of its result is the page count that pageLabel prints.
 */
#include "core/invoice.h"

#include "core/billing_rules.h"
#include "core/format.h"

#include <cctype>

namespace corvel::invoice {

Contacts profileContacts()
{
    return {"booking.grandazurehotel.com", "+1 (305) 555-0148", "concierge@grandazurehotel.com"};
}

Document makeDocument(const PropertyModel& property, const FolioModel& folio, const Contacts& contacts,
                      std::string issueDate)
{
    Document d;
    d.propertyName = property.name;
    d.propertyCode = property.code;
    // Blank contacts are left out, while the others keep their text as given, untrimmed.
    for (const std::string* c : {&contacts.website, &contacts.phone, &contacts.email})
        if (!trimmed(*c).empty())
            d.contactLines.push_back(*c);
    d.folioNumber = folio.folioNumber;
    d.guestName = folio.guestName;
    d.unitNumber = folio.unitNumber;
    d.issueDate = std::move(issueDate);

    // The tax is summed from the transactions and rounded once at the end, while the other totals
    // are taken from the folio's own figures.
    double tax = 0.0;
    d.lines.reserve(folio.transactions.size());
    for (const FolioTransactionModel& t : folio.transactions) {
        d.lines.push_back({t.timestamp, billing::categoryLabel(t.category), t.description, t.reference,
                           billing::amountCellText(t), billing::taxCellText(t.taxAmount)});
        tax += t.taxAmount;
    }
    d.totals = {
        {"Total Charges", formatMoney(folio.totalCharges)},
        {"Tax (" + billing::taxRateText(property.taxRate) + ")", formatMoney(roundMoney(tax))},
        {"Total Payments", folio.totalPayments > 0.0 ? "-" + formatMoney(folio.totalPayments) : formatMoney(0.0)},
        {"Balance Due", formatMoney(folio.balance)},
    };
    return d;
}

std::string fileName(std::string_view folioNumber)
{
    std::string name;
    for (char c : folioNumber) {
        // isalnum is undefined for negative values, hence the unsigned copy. Bytes from 0x80 up
        // are kept, so UTF-8 letters stay whole.
        const auto u = static_cast<unsigned char>(c);
        const bool safe = std::isalnum(u) || c == '-' || c == '_' || c == '.' || u >= 0x80;
        name += safe ? c : '-';
    }
    // A name of dots alone would point at a folder.
    if (name.find_first_not_of('.') == std::string::npos)
        name = "invoice" + name;
    // An empty folio number gives invoice.pdf, and "A/12" gives A-12.pdf.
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
    // For blank text i equals the size, which substr accepts; the empty word then matches no paper
    // name.
    return toLowerAscii(text.substr(i, j - i));
}

}  // namespace

Paper defaultPaper(std::string_view papersizeVariable, std::string_view papersizeFile, bool usMeasurement)
{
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
    // Heights 40, 40, 40 with 100 on the first page, 200 on others and totals of 50 give {0, 2};
    // totals of 170 no longer fit under the third line and give {0, 2, 3}.
    std::vector<std::size_t> starts{0};
    double room = firstPage;
    double used = 0.0;
    std::size_t onPage = 0;
    for (std::size_t i = 0; i < lineHeights.size(); ++i) {
        // Without the onPage test, a line taller than the page would start new pages before
        // holding anything.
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
    // A last start equal to the line count marks a page with only the totals. Without lines the
    // totals stay on the first page, whatever their height.
    return starts;
}

std::string pageLabel(std::size_t page, std::size_t pageCount)
{
    return "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

}  // namespace corvel::invoice
