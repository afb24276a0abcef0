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
    std::string tax;     // "-" when the line carries none
};

struct Total {
    std::string label;
    std::string amount;
};

struct Document {
    std::string propertyName;
    std::string propertyCode;
    std::vector<std::string> contactLines;
    std::string folioNumber;
    std::string guestName;
    std::string unitNumber;
    std::string issueDate;  // YYYY-MM-DD
    std::vector<Line> lines;
    // Total charges, the tax at the property's rate, total payments and the balance
    // due, in that order; the balance is the last.
    std::vector<Total> totals;
};

Document makeDocument(const PropertyModel& property, const FolioModel& folio, const Contacts& contacts,
                      std::string issueDate);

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
