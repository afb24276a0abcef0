#pragma once

// A folio as a tax invoice: the texts of every part of the document and how its
// lines fall onto pages. Drawing is left to the caller; everything here is plain text
// in the program's own number format, the same in every locale.

#include "core/models.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvel::invoice {

// How a hotel can be reached, printed under its name.
struct Contacts {
    std::string website;
    std::string phone;
    std::string email;
};

// The contacts the property profile starts with.
Contacts profileContacts();

struct Line {
    std::string dateTime;
    std::string category;
    std::string description;
    std::string reference;
    std::string amount;  // payments negative: "-$500.00"
    std::string rate;    // the rate the charge was taxed at, "12.0%"; "-" for a payment
    std::string tax;     // "-" when the line carries none
};

struct Total {
    std::string label;
    std::string amount;
};

// The tax of one rate: the net amounts of the charges taxed at it and their taxes.
struct TaxRow {
    double rate = 0.0;  // percent
    double base = 0.0;
    double tax = 0.0;
};

// The invoice's arithmetic, worked out from the folio's lines in whole cents: the
// charges' net amounts add up to `net`; each rate's tax is the sum of its lines' taxes;
// net plus tax is `gross`; gross minus the payments is `due`, never below 0, and what
// the payments exceed it by is the guest's `credit`.
struct Summary {
    double net = 0.0;
    std::vector<TaxRow> taxes;  // one per rate, the lowest rate first
    double tax = 0.0;
    double gross = 0.0;
    double payments = 0.0;
    double credit = 0.0;
    double due = 0.0;
};
Summary summarize(const FolioModel& folio);

// Said under the totals: how each rate's tax was found.
inline constexpr const char* kTaxNote = "Tax per rate is the sum of the lines' taxes.";

// "INV-FOL-2026-1001-0001": the folio number and the invoice's place in the run.
std::string invoiceNumber(std::string_view folioNumber, int sequence);

struct Document {
    std::string propertyName;
    std::string propertyCode;
    std::vector<std::string> contactLines;
    std::string folioNumber;
    std::string guestName;
    std::string unitNumber;
    std::string invoiceNumber;
    std::string issueDate;  // YYYY-MM-DD
    std::vector<Line> lines;
    // The summary of the lines: the net total, a tax row per rate, the gross total,
    // the payments, the guest's credit when there is one and the balance due, in that
    // order; the balance is the last.
    std::vector<Total> totals;
    std::string taxNote;
};

Document makeDocument(const PropertyModel& property, const FolioModel& folio, const Contacts& contacts,
                      std::string issueDate, std::string invoiceNumber);

// The invoice's file name: the folio number with every character a file system could
// read as a path or a device turned into "-", and ".pdf".
std::string fileName(std::string_view folioNumber);

// Paper a document is laid out on.
enum class Paper { A4, Letter };
// The paper the system prefers: the PAPERSIZE variable, else the first word of the
// system's paper file (/etc/papersize), else US Letter for a locale that measures in
// inches and A4 for every other. Unknown names are skipped.
Paper defaultPaper(std::string_view papersizeVariable, std::string_view papersizeFile, bool usMeasurement);

// Where each page starts: the index of its first line. Lines are never split. The
// first page has `firstPage` of height for lines, every other page `otherPages`; the
// totals (`totalsHeight`) sit under the last line, on the last page, and a page
// always takes at least one line, so a line taller than a page still moves on.
std::vector<std::size_t> pageStarts(const std::vector<double>& lineHeights, double firstPage, double otherPages,
                                    double totalsHeight);

// "Page 2 of 3"
std::string pageLabel(std::size_t page, std::size_t pageCount);

}  // namespace corvel::invoice
