/*
 * Checks the widths at which the screens change their layout, the number of tile columns for a
 * width, and the fixed labels for housekeeping steps and income lines. Breakpoints are tried at
 * the threshold and half a unit past it, since the exact value belongs to the narrower layout. The
 * text functions are looked up by exact code, with known and unknown codes side by side.
 */
#include "theme/layout.h"
#include "core/billing_rules.h"
#include "theme/screen_texts.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace corvel::theme {
namespace {

using corvel::testing::caseName;
using corvel::testing::numberText;

struct WidthCase {
    double width;
    int kpiColumns;
    bool beside;
};

// Must stay in the namespace of WidthCase, where GoogleTest looks for it; it makes a failing row
// readable.
void PrintTo(const WidthCase& c, std::ostream* os)
{
    *os << "width=" << numberText(c.width) << ", kpiColumns=" << c.kpiColumns
        << ", beside=" << (c.beside ? "true" : "false");
}

class BreakpointTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(BreakpointTest, StrictlyGreaterThanTheThreshold)
{
    EXPECT_EQ(kpiColumnCount(GetParam().width), GetParam().kpiColumns);
    EXPECT_EQ(bookingsBesideBreakdown(GetParam().width), GetParam().beside);
}

// The column count changes at 1100 and 650, the side-by-side placement at 900. The width also
// forms the test name, where GoogleTest allows no decimal point, so its text goes through
// caseName.
INSTANTIATE_TEST_SUITE_P(Cases, BreakpointTest,
                         ::testing::Values(WidthCase{1100.5, 4, true}, WidthCase{1100, 2, true},
                                           WidthCase{900.5, 2, true}, WidthCase{900, 2, false},
                                           WidthCase{650.5, 2, false}, WidthCase{650, 1, false},
                                           WidthCase{0, 1, false}),
                         [](const auto& info) { return "Width" + caseName(numberText(info.param.width)); });

TEST(Breakpoints, EachLayoutSwitchesAtItsWidth)
{
    // Just at and just past each threshold.
    EXPECT_FALSE(railExtended(1200));
    EXPECT_TRUE(railExtended(1200.5));
    // Reads the other way round from the checks above: true means the narrow, stacked form, so it
    // holds up to and including 1000.
    EXPECT_TRUE(tapeChartHeaderStacked(1000));
    EXPECT_FALSE(tapeChartHeaderStacked(1000.5));
    EXPECT_EQ(bannerColumnCount(760), 1);
    EXPECT_EQ(bannerColumnCount(760.5), 2);
    // The title keeps 260 beside the actions.
    EXPECT_FALSE(actionsBelowTitle(760, 500));
    // 759.5 - 500 leaves 259.5, just under the 260 needed; 760 leaves exactly 260 and still fits.
    EXPECT_TRUE(actionsBelowTitle(759.5, 500));
    EXPECT_TRUE(actionsBelowTitle(0, 0));
}

TEST(TileColumns, TilesNeverExceedTheMaximumWidth)
{
    for (double w : {1.0, 259.0, 260.0, 261.0, 536.0, 537.0, 1000.0, 1104.0, 1232.0, 1900.0}) {
        const int n = tileColumnCount(w, 260, 16);
        // n columns have n - 1 gaps of 16 between them, and the rest is shared equally.
        const double tile = (w - 16.0 * (n - 1)) / n;
        EXPECT_LE(tile, 260.0) << w;
        // One column fewer would make the tiles too wide.
        if (n > 1) {
            // Only for n > 1, as the formula would otherwise divide by zero.
            EXPECT_GT((w - 16.0 * (n - 2)) / (n - 1), 260.0) << w;
        }
    }
    EXPECT_EQ(tileColumnCount(260, 260, 16), 1);
    EXPECT_EQ(tileColumnCount(536, 260, 16), 2);
    // Two columns would be (537 - 16) / 2 = 260.5 wide, over the limit, so a third is added. At
    // 536 they are exactly 260.
    EXPECT_EQ(tileColumnCount(537, 260, 16), 3);
    // Even without any width there is one column, so dividing by the count stays possible.
    EXPECT_EQ(tileColumnCount(0, 260, 16), 1);
}

// The match is exact: a different case or a trailing space gives an empty label, just as an
// unknown step does.
TEST(ScreenTexts, OnlyTheThreeStepsOfTheSequenceHaveALabel)
{
    EXPECT_EQ(housekeepingStepLabel("in_progress"), "Start Cleaning");
    EXPECT_EQ(housekeepingStepLabel("completed"), "Mark Completed");
    EXPECT_EQ(housekeepingStepLabel("inspected"), "Supervisor Inspect");
    for (const char* other : {"pending", "IN_PROGRESS", "", "in_progress "})
        EXPECT_EQ(housekeepingStepLabel(other), "") << other;
}

TEST(ScreenTexts, IncomeLinesAreNamedByTheirAccountCode)
{
    const std::pair<const char*, const char*> lines[] = {
        {"4010", "4010 - Guest Room Nights Revenue"},
        {"4020", "4020 - Restaurant, Room Service & Bar"},
        {"4040", "4040 - Commercial Mall Leases & CAM Fees"},
        {"5010", "5010 - Housekeeping & Guest Supplies"},
        {"5030", "5030 - Hospitality Staff Payroll & Salaries"},
        // Not a line of the statement: the code alone, never another line's text.
        {"4030", "4030"},
        {"", ""},
    };
    for (const auto& [code, text] : lines)
        EXPECT_EQ(incomeLineText(code), text) << code;
    // Every line the statement has is named.
    const billing::IncomeStatement st = billing::incomeStatement({});
    // An unknown code comes back unchanged, so a text equal to its code reveals a statement line
    // without a name. The list holds pointers to both parts, which avoids copying them and relies
    // on st outliving the loop.
    for (const auto* part : {&st.revenue, &st.expenses})
        for (const billing::IncomeLine& line : *part)
            EXPECT_NE(incomeLineText(line.code), line.code) << line.code;
}

}  // namespace
}  // namespace corvel::theme
