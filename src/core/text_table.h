#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

// A table as it goes to the clipboard: a header row and data rows, given out as
// tab-separated text (what a text editor or a spreadsheet's plain paste takes) and as
// an HTML table (what a spreadsheet or word processor prefers).
//
// Each cell is one line: a tab, a line break (\r, \n, U+0085, U+2028, U+2029) or any
// other control character in a text becomes a space, so a cell can never start a new
// column or row. Texts are HTML-escaped in the HTML form, so typed markup stays
// characters. A text cell that a spreadsheet would take for a formula (it starts with
// =, +, -, @ or their full-width forms) gets a leading apostrophe, the spreadsheets'
// mark for "this is text"; number cells are written as plain numbers ("1120.00",
// "-500.00": "." as the decimal point, no grouping, no currency sign, in any locale),
// so a spreadsheet reads them as numbers.
class TextTable {
public:
    struct Cell {
        std::string text;
        bool number = false;
        bool operator==(const Cell&) const = default;
    };
    // A text cell, shown as it was given.
    static Cell text(std::string_view value);
    // A number cell with exactly `decimals` decimals, rounded as the screens round.
    static Cell number(double value, int decimals);
    // A number cell with as many decimals as the value needs, at least one: "120.0",
    // "85.25" (the form the screens show areas and rates in).
    static Cell real(double value);

    explicit TextTable(std::vector<std::string> header);

    // Rows shorter than the header are filled with empty cells, longer ones cut to it.
    void addRow(std::vector<Cell> cells);

    const std::vector<std::string>& header() const { return m_header; }
    const std::vector<std::vector<Cell>>& rows() const { return m_rows; }
    std::size_t rowCount() const { return m_rows.size(); }

    // Puts `replacement` wherever `secret` occurs in a text cell (nothing for an empty
    // secret): a secret typed into a name never leaves the program through a copy.
    void mask(std::string_view secret, std::string_view replacement);

    // Header and rows, cells separated by a tab, each row ended by "\n".
    std::string tsv() const;
    // A UTF-8 HTML fragment: one <table> with the header as <th> cells in <thead> and
    // the rows as <td> cells in <tbody>.
    std::string html() const;

private:
    std::vector<std::string> m_header;
    std::vector<std::vector<Cell>> m_rows;
};

// The text on one line: every tab, line break or other control character becomes a
// space. Bytes of invalid UTF-8 are kept as they are.
std::string oneLineCellText(std::string_view text);

// The text as it goes into a text cell: on one line, with a leading apostrophe when a
// spreadsheet would otherwise read it as a formula.
std::string spreadsheetText(std::string_view text);

// &, <, >, " and ' as character references.
std::string htmlEscaped(std::string_view text);

}  // namespace corvel
