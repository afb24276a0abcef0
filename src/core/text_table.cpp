/*
 * Holds a table of text and number cells and writes it out as tab-separated text or HTML. Cells
 * are stored as given and changed only on output, where text is first put on one line, then
 * guarded against being read as a formula, and in HTML escaped last. Number cells skip the first
 * two steps. Masking rewrites the stored cells, so it has to come after the rows are added and
 * before the output is taken.
 */
#include "core/text_table.h"

#include "core/format.h"

#include <utility>

namespace corvel {
namespace {

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Whether a spreadsheet would take a cell starting with this text for a formula.
bool startsLikeFormula(std::string_view text)
{
    // Leading spaces are skipped so that " =1" is caught too. Tabs and line breaks need no test,
    // because spreadsheetText() has already turned them into spaces.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text.remove_prefix(first);
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@': return true;
    default: break;
    }
    // The full-width forms, which some spreadsheets read the same way.
    for (std::string_view wide : {"\uFF1D", "\uFF0B", "\uFF0D", "\uFF20"})
        if (startsWith(text, wide))
            return true;
    return false;
}

// Joins without quoting, which is sound only because the texts passed in hold no tab or line
// break. The separator depends on the index, so empty cells keep their column.
void appendCellsTsv(std::string& out, const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += texts[i];
    }
    out += '\n';
}

std::string cellText(const TextTable::Cell& cell)
{
    // A number such as "-500.00" starts with a minus and would otherwise get an apostrophe and
    // turn into text.
    return cell.number ? cell.text : spreadsheetText(cell.text);
}

}  // namespace

TextTable::Cell TextTable::text(std::string_view value)
{
    return Cell{std::string(value), false};
}

TextTable::Cell TextTable::number(double value, int decimals)
{
    return Cell{formatFixed(value, decimals), true};
}

TextTable::Cell TextTable::real(double value)
{
    return Cell{formatReal(value), true};
}

TextTable::TextTable(std::vector<std::string> header) : m_header(std::move(header)) {}

void TextTable::addRow(std::vector<Cell> cells)
{
    cells.resize(m_header.size());
    m_rows.push_back(std::move(cells));
}

void TextTable::mask(std::string_view secret, std::string_view replacement)
{
    // An empty secret is found at every position without moving the search on, so the loop below
    // would never end.
    if (secret.empty())
        return;
    for (auto& row : m_rows) {
        for (Cell& cell : row) {
            if (cell.number)
                continue;
            std::string out;
            std::size_t from = 0;
            for (auto at = cell.text.find(secret); at != std::string::npos; at = cell.text.find(secret, from)) {
                // Copies the text between matches and resumes after the secret, so the replacement
                // itself is not searched. With secret "key" and replacement "***", "a key b" gives
                // "a ", then "***", then " b".
                out.append(cell.text, from, at - from);
                out += replacement;
                from = at + secret.size();
            }
            // A match moves this past at least one character, so zero means nothing was found and
            // the cell stays as it is.
            if (from == 0)
                continue;
            out.append(cell.text, from);
            cell.text = std::move(out);
        }
    }
}

std::string TextTable::tsv() const
{
    std::string out;
    std::vector<std::string> texts;
    for (const auto& title : m_header)
        texts.push_back(spreadsheetText(title));
    appendCellsTsv(out, texts);
    for (const auto& row : m_rows) {
        texts.clear();
        for (const Cell& cell : row)
            texts.push_back(cellText(cell));
        appendCellsTsv(out, texts);
    }
    return out;
}

std::string TextTable::html() const
{
    std::string out = "<meta charset=\"utf-8\"><table>\n<thead><tr>";
    for (const auto& title : m_header)
        out += "<th>" + htmlEscaped(spreadsheetText(title)) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (const auto& row : m_rows) {
        out += "<tr>";
        // For a text cell "=A<B" the guard gives "'=A<B" and the escaping "&#39;=A&lt;B", which a
        // reader of the HTML turns back into the guarded text.
        for (const Cell& cell : row)
            out += "<td>" + htmlEscaped(cellText(cell)) + "</td>";
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    return out;
}

std::string oneLineCellText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed, and bytes from 0x80 up would then be negative and count as
        // control characters below.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            out += ' ';
            continue;
        }
        // C1 controls (U+0080..U+009F, NEL among them): C2 80..C2 9F.
        if (byte == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                out += ' ';
                // Skips the second byte, so the two-byte character becomes a single space.
                ++i;
                continue;
            }
        }
        // Line and paragraph separators U+2028, U+2029: E2 80 A8, E2 80 A9.
        if (byte == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            if (last == 0xA8 || last == 0xA9) {
                out += ' ';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string spreadsheetText(std::string_view text)
{
    // The line must be flattened before the test: "\n=1" becomes " =1", is recognised, and ends as
    // "' =1".
    std::string line = oneLineCellText(text);
    if (startsLikeFormula(line))
        line.insert(line.begin(), '\'');
    return line;
}

std::string htmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // A single pass over the input, so the ampersands of the references written here are not
    // escaped again.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace corvel
