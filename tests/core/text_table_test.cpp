// The clipboard form of a table: every cell stays one cell on one line, typed markup
// stays text in the HTML form, spreadsheets read numbers as numbers and never run a
// typed formula, and a secret never leaves in a cell.

#include "core/text_table.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corvel {
namespace {

using testing::caseName;
using testing::literal;

// The tab-separated text split back into its lines and cells; the last line must end
// with "\n" and no line may be empty.
std::vector<std::vector<std::string>> parseTsv(const std::string& tsv)
{
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (start < tsv.size()) {
        // A missing final line break is reported without stopping the test, and the unfinished
        // piece is dropped, so the caller gets just the complete lines before it.
        const auto end = tsv.find('\n', start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no line break: " << literal(tsv.substr(start));
            break;
        }
        std::vector<std::string> cells;
        const std::string line = tsv.substr(start, end - start);
        std::size_t from = 0;
        // The search resumes one past the last tab, so two tabs in a row yield an empty cell
        // instead of being merged.
        for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
            cells.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        // What follows the last tab is a cell even when it is empty: "1\t\t" gives "1", "" and "",
        // which is how padded cells stay countable.
        cells.push_back(line.substr(from));
        lines.push_back(cells);
        start = end + 1;
    }
    return lines;
}

// Counts matches that do not overlap, since each search starts behind the previous match. The part
// must not be empty, or the position would never advance.
std::size_t count(const std::string& text, std::string_view part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

struct CellCase {
    const char* name;
    const char* typed;
    const char* copied;  // as the text cell reads in both forms (before HTML escaping)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CellCase; failures then show the typed and expected text instead of raw bytes.
void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << literal(c.typed) << " -> " << literal(c.copied);
}

class TextCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(TextCell, StaysOneCellOnOneLineAndNeverAFormula)
{
    const CellCase& c = GetParam();
    TextTable table({"Name", "Amount"});
    // The number behind the text cell is a marker: a tab that got through would push it out of the
    // second position, and a line break would add a line.
    table.addRow({TextTable::text(c.typed), TextTable::number(1.0, 2)});
    const auto lines = parseTsv(table.tsv());
    // These two checks are fatal because the lines below index into the row.
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[1].size(), 2u) << "the cell broke into more cells";
    EXPECT_EQ(lines[1][0], c.copied);
    EXPECT_EQ(lines[1][1], "1.00");
    // The expected text is escaped first, so a leading apostrophe is looked for in its escaped
    // form. The neighbouring "1.00" cell matches no case, hence exactly one hit.
    EXPECT_EQ(count(table.html(), "<td>" + htmlEscaped(c.copied) + "</td>"), 1u) << table.html();
}

// Each control character or separator becomes one space, with no merging: "\r\n" gives two, and
// the multi-byte U+0085 gives one. The apostrophe goes in front of the whole cell when the first
// character after any blanks could start a formula, so "\t=1+1" becomes "' =1+1" while "a=b" is
// kept. The "\x01" literal is split because a following "b" would be read as another hex digit.
// Case names must be unique, as they become test names.
INSTANTIATE_TEST_SUITE_P(
    Cells, TextCell,
    ::testing::Values(CellCase{"plain", "Grand Azure Suite", "Grand Azure Suite"},
                      CellCase{"accents_and_euro", "M\u00FCller \u20AC 12", "M\u00FCller \u20AC 12"},
                      CellCase{"tab", "a\tb", "a b"}, CellCase{"newline", "a\nb", "a b"},
                      CellCase{"crlf", "a\r\nb", "a  b"},
                      CellCase{"other_control",
                               "a\x01"
                               "b\x7F",
                               "a b "},
                      CellCase{"next_line", "a\u0085b", "a b"}, CellCase{"line_separator", "a\u2028b\u2029c", "a b c"},
                      // U+2027 shares two of the separators' three bytes and is kept.
                      CellCase{"hyphenation_point", "a\u2027b", "a\u2027b"},
                      CellCase{"percent_placeholder", "%1 and %2", "%1 and %2"},
                      CellCase{"markup", "<b>x</b>", "<b>x</b>"}, CellCase{"formula", "=SUM(A1:A9)", "'=SUM(A1:A9)"},
                      CellCase{"plus", "+49 30 1234", "'+49 30 1234"}, CellCase{"minus", "-discount", "'-discount"},
                      CellCase{"at", "@cmd", "'@cmd"}, CellCase{"formula_after_blanks", "  =1+1", "'  =1+1"},
                      CellCase{"formula_after_tab", "\t=1+1", "' =1+1"},
                      CellCase{"full_width_equals", "\uFF1D1+1", "'\uFF1D1+1"}, CellCase{"equals_inside", "a=b", "a=b"},
                      CellCase{"empty", "", ""}),
    [](const auto& info) { return caseName(info.param.name); });

TEST(TextTableNumbers, ArePlainNumbersASpreadsheetReads)
{
    TextTable table({"Amount"});
    table.addRow({TextTable::number(1120.0, 2)});
    table.addRow({TextTable::number(-500.0, 2)});
    // The double nearest to 1.005 lies slightly below it, so rounding its exact binary value would
    // give 1.00; the expected 1.01 rounds the decimal as written.
    table.addRow({TextTable::number(1.005, 2)});
    // A value that rounds to zero must lose its minus sign too.
    table.addRow({TextTable::number(-0.001, 2)});
    table.addRow({TextTable::number(9999999999999.0, 2)});
    table.addRow({TextTable::number(120.5, 1)});
    table.addRow({TextTable::real(120.0)});
    table.addRow({TextTable::real(85.25)});
    // Large values are written out in full, without an exponent, and real() keeps at least one
    // decimal.
    table.addRow({TextTable::real(1e20)});
    const auto lines = parseTsv(table.tsv());
    const std::vector<std::string> expected = {
        "1120.00", "-500.00", "1.01", "0.00", "9999999999999.00", "120.5", "120.0", "85.25", "100000000000000000000.0"};
    // The extra line is the header, which is also why the loop compares row i with line i + 1.
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i + 1], std::vector<std::string>{expected[i]}) << i;
}

TEST(TextTableShape, EveryLineHasTheHeadersCells)
{
    TextTable table({"A", "B", "C"});
    // Three rows against three headers: too short, too long and empty. Missing cells are filled
    // with blanks, surplus ones are cut, and the empty row still counts as a row.
    table.addRow({TextTable::text("1")});
    table.addRow({TextTable::text("1"), TextTable::text("2"), TextTable::text("3"), TextTable::text("4")});
    table.addRow({});
    EXPECT_EQ(table.rowCount(), 3u);
    const auto lines = parseTsv(table.tsv());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"1", "", ""}));
    EXPECT_EQ(lines[2], (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(lines[3], (std::vector<std::string>{"", "", ""}));

    const std::string html = table.html();
    EXPECT_EQ(count(html, "<table>"), 1u);
    // One header row plus three data rows; the nine "<td>" below are those three rows times three
    // columns.
    EXPECT_EQ(count(html, "<tr>"), 4u);
    EXPECT_EQ(count(html, "<th>"), 3u);
    EXPECT_EQ(count(html, "<td>"), 9u);
    // If the header cells were absent, find would return npos, which is less than nothing, so this
    // also proves they exist.
    EXPECT_LT(html.find("<th>A</th><th>B</th><th>C</th>"), html.find("<tbody>"));
}

TEST(TextTableHtml, TypedMarkupStaysCharacters)
{
    TextTable table({"Guest & Company", "Note"});
    table.addRow({TextTable::text("<b>x</b>"), TextTable::text("<img src=x onerror=\"alert('1')\">")});
    const std::string html = table.html();
    EXPECT_NE(html.find("<th>Guest &amp; Company</th>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>&lt;b&gt;x&lt;/b&gt;</td>"), std::string::npos) << html;
    // Both kinds of quote are escaped as well as the angle brackets.
    EXPECT_NE(html.find("<td>&lt;img src=x onerror=&quot;alert(&#39;1&#39;)&quot;&gt;</td>"), std::string::npos)
        << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    // The plain form keeps the characters as typed.
    EXPECT_EQ(parseTsv(table.tsv())[1][0], "<b>x</b>");
}

TEST(TextTableMask, ASecretNeverLeavesInACell)
{
    const std::string key = "crv_key_d101_0123456789abcdef0123456789abcdef0123456789abcdef";
    TextTable table({"Name", "Note", "Amount"});
    // The second cell holds the key twice, so replacing just the first occurrence would fail.
    table.addRow({TextTable::text("Guest " + key), TextTable::text(key + "/" + key), TextTable::number(5, 2)});
    table.addRow({TextTable::text("Ana"), TextTable::text("aaa"), TextTable::number(7, 2)});
    table.mask(key, "[hidden]");
    // This call must leave no trace: the exact rows compared below contain no "[never]".
    table.mask("", "[never]");
    EXPECT_EQ(table.tsv().find(key), std::string::npos);
    EXPECT_EQ(table.html().find(key), std::string::npos);
    const auto lines = parseTsv(table.tsv());
    EXPECT_EQ(lines[1], (std::vector<std::string>{"Guest [hidden]", "[hidden]/[hidden]", "5.00"}));
    EXPECT_EQ(lines[2], (std::vector<std::string>{"Ana", "aaa", "7.00"}));

    // Matches are taken from the left without overlapping: in "aaa" the first two letters become
    // "b" and the last one stays, giving "ba".
    table.mask("aa", "b");
    EXPECT_EQ(parseTsv(table.tsv())[2][1], "ba");
}

}  // namespace
}  // namespace corvel
