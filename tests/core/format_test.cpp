/*
 * Pins the exact text produced for money, whole units, reals and metrics, along with the trimming
 * and case helpers, the masking and checking of API keys, and clock times. Most groups are tables:
 * a struct holds the input and expected text, PrintTo makes a failure readable, and caseName turns
 * the case's name into a valid test name. The inputs sit on the edges where rounding, sign, length
 * or date would go wrong. The tests share no state, and the clock ones use a fixed clock, so the
 * results do not depend on when they run.
 */
#include "core/format.h"
#include "core/api_key.h"
#include "core/clock.h"
#include "core/dashboard_metrics.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace corvel {
namespace {

using testing::caseName;
using testing::literal;
using testing::numberText;

// Shared by the money, whole-unit and real tables. The expected text is a std::string rather than
// a literal because the largest money case builds its 308 zeros at run time.
struct NumberCase {
    const char* name;
    double value;
    std::string text;
};

// Prints the input with the test helper and not with the formatters being tested, so a fault in
// those cannot disguise the value in the failure message.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << "value=" << numberText(c.value) << ", text=" << literal(c.text);
}

// --- money ---

class FormatMoney : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatMoney, DollarAndTwoDecimals)
{
    EXPECT_EQ(formatMoney(GetParam().value), GetParam().text);
}

// Rounding has to follow the decimal the amount reads as. The double nearest to 1.005 is slightly
// below it, so rounding the binary value to two places would give 1.00, while $1.01 is expected;
// 2.675 is the same and must give $2.68. The sign stands after the dollar sign, and it is dropped
// when the rounded amount is zero: -0.001 gives $0.00 but -0.006 gives $-0.01.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatMoney,
    ::testing::Values(
        NumberCase{"Zero", 0.0, "$0.00"}, NumberCase{"WholeDollars", 1120.0, "$1120.00"},
        NumberCase{"Negative", -100.0, "$-100.00"}, NumberCase{"DollarsAndCents", 243.35, "$243.35"},
        // Halves of a cent go up as the amount reads, whichever side of
        // the half its binary value lies (1.005 and 0.125 lie below it).
        NumberCase{"HalfCent", 0.005, "$0.01"}, NumberCase{"HalfCentCarriesIntoTheDollars", 119.995, "$120.00"},
        NumberCase{"HalfCentAfterADollar", 1.005, "$1.01"}, NumberCase{"Eighth", 0.125, "$0.13"},
        NumberCase{"HalfCentAfterTwoDollars", 2.675, "$2.68"}, NumberCase{"NegativeHalfCent", -1.005, "$-1.01"},
        NumberCase{"JustUnderHalfACent", 0.0049999, "$0.00"}, NumberCase{"HalfCentCarriesIntoTen", 9.995, "$10.00"},
        NumberCase{"CarriesIntoAThousand", 999.999, "$1000.00"}, NumberCase{"Tiny", 1e-300, "$0.00"},
        NumberCase{"HalfCentInExponentForm", 5e-3, "$0.01"}, NumberCase{"Quadrillion", 1e15, "$1000000000000000.00"},
        NumberCase{"Sum", 14880.0 + 2450.0, "$17330.00"}, NumberCase{"ThreeDecimals", 1234567.891, "$1234567.89"},
        // Rounded to zero, a tiny negative amount carries no sign.
        NumberCase{"TinyNegative", -0.001, "$0.00"}, NumberCase{"NegativeZero", -0.0, "$0.00"},
        NumberCase{"NegativeRoundedToACent", -0.006, "$-0.01"},
        // The largest real in full, not in exponent form.
        NumberCase{"HugeInFull", 1e308, "$1" + std::string(308, '0') + ".00"}),
    [](const auto& info) { return caseName(info.param.name); });

// --- whole units ---

class FormatWholeUnits : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatWholeUnits, HalvesAwayFromZero)
{
    EXPECT_EQ(formatWholeUnits(GetParam().value), GetParam().text);
}

// The case 2.5 tells the rules apart: rounding half to even would give 2, and 3 is expected. For
// negative values the half moves away from zero, so -2.5 becomes -3, while -0.4 becomes a plain 0
// without a sign.
INSTANTIATE_TEST_SUITE_P(Cases, FormatWholeUnits,
                         ::testing::Values(NumberCase{"HalfGoesUp", 449.5, "450"}, NumberCase{"Whole", 450.0, "450"},
                                           NumberCase{"HalfBecomesOne", 0.5, "1"},
                                           NumberCase{"HalfAfterAnEvenNumber", 2.5, "3"},
                                           NumberCase{"NegativeHalfGoesDown", -2.5, "-3"},
                                           NumberCase{"Thousands", 4800.0, "4800"},
                                           NumberCase{"SmallNegativeBecomesZero", -0.4, "0"},
                                           NumberCase{"UnderHalf", 1250.49, "1250"}, NumberCase{"Zero", 0.0, "0"}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(FormatMoneyWhole, PrefixesTheWholeUnits)
{
    // The dollar sign goes in front of the same rounding: 449.5 becomes 450 and then $450, without
    // cents.
    EXPECT_EQ(formatMoneyWhole(449.5), "$450");
    EXPECT_EQ(formatMoneyWhole(4800.0), "$4800");
}

// --- plain number text ---

class FormatReal : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatReal, ShortestTextWithADecimalThatReadsBack)
{
    const std::string text = formatReal(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    // Exact equality is intended, not a tolerance: the text must hold enough digits to give back
    // the very same double.
    EXPECT_EQ(std::stod(text), GetParam().value);
}

// Whole values get ".0" so that they still read as reals. The sum 0.1 + 0.2 is not the double
// written 0.3, so it needs all 17 significant digits to read back.
INSTANTIATE_TEST_SUITE_P(Cases, FormatReal,
                         ::testing::Values(NumberCase{"Whole", 310.0, "310.0"},
                                           NumberCase{"TwoDecimals", 243.35, "243.35"},
                                           NumberCase{"Thousands", 14880.0, "14880.0"},
                                           NumberCase{"Sum", 14880.0 + 2450.0, "17330.0"},
                                           NumberCase{"OneDecimal", 78.5, "78.5"}, NumberCase{"Zero", 0.0, "0.0"},
                                           NumberCase{"Negative", -12.0, "-12.0"},
                                           NumberCase{"InexactSum", 0.1 + 0.2, "0.30000000000000004"},
                                           // Round figures must not turn into exponent notation.
                                           NumberCase{"HundredThousand", 100000.0, "100000.0"},
                                           NumberCase{"TwoHundredThousand", 200000.0, "200000.0"},
                                           NumberCase{"Quadrillion", 1e15, "1000000000000000.0"},
                                           NumberCase{"TenThousandth", 0.0001, "0.0001"}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(FormatMetric, WholeNumbersHaveNoPointAndRealsKeepOne)
{
    // The argument's type chooses the form: the integer 14 gives "14", while the real 14.0 further
    // down gives "14.0". The explicit std::int64_t keeps the literal from being an int.
    EXPECT_EQ(formatMetric(std::int64_t{14}), "14");
    EXPECT_EQ(formatMetric(std::int64_t{-3}), "-3");
    EXPECT_EQ(formatMetric(78.5), "78.5");
    EXPECT_EQ(formatMetric(310.0), "310.0");
    EXPECT_EQ(formatMetric(14.0), "14.0");
}

TEST(DashboardMetricsMap, KeepsInsertionOrderAndReplacesInPlace)
{
    // Two keys are set in the order b, a and then b is set again. There must still be two entries
    // with b in front, since the order of the entries is the order of first insertion.
    DashboardMetrics m;
    m.set("b", std::int64_t{2});
    m.set("a", 1.5);
    m.set("b", 7.0);  // replaced where it was, now a real
    ASSERT_EQ(m.entries().size(), 2u);
    EXPECT_EQ(m.entries()[0].first, "b");
    EXPECT_EQ(m.text("b"), "7.0");
    EXPECT_EQ(m.number("b"), 7.0);
    // An unknown key gives an empty optional from both lookups, so absence can be told from a
    // value that is zero or empty.
    EXPECT_FALSE(m.get("zzz").has_value());
    EXPECT_FALSE(m.text("zzz").has_value());
    // The result says whether there was something to remove: true the first time, false once the
    // key is gone. The entry for a is left untouched.
    EXPECT_TRUE(m.remove("b"));
    EXPECT_FALSE(m.remove("b"));
    EXPECT_EQ(m.entries().size(), 1u);
}

TEST(FormatText, CaseAndTrim)
{
    EXPECT_EQ(toUpperAscii("checked_in"), "CHECKED_IN");
    EXPECT_EQ(toLowerAscii("Out_Of_Order"), "out_of_order");
    // Blanks, tabs and newlines go from both ends, while the blank between the two names stays. A
    // text of nothing but such characters becomes empty.
    EXPECT_EQ(trimmed("  Ann Archer \t\n"), "Ann Archer");
    EXPECT_EQ(trimmed(" \t "), "");
}

// --- API key text ---

TEST(MaskApiKey, ShowsTwelveThenTwentyBulletsThenFour)
{
    const std::string key = "crv_key_d101_7f3a9c2e5b8d41f6a0c7e9b2d4f8a1c3e6b9d2f5a8c1e4b7";
    // The bullet is not an ASCII character and takes several bytes in UTF-8, so the run is built
    // by appending strings; std::string(20, c) could repeat only a single byte.
    std::string bullets;
    for (int i = 0; i < 20; ++i)
        bullets += "\u2022";
    EXPECT_EQ(maskApiKey(key), "crv_key_d101" + bullets + "e4b7");
    // Sixteen characters is the shortest key that shows its ends, as 12 in front and 4 behind use
    // it up exactly. At fifteen, one character would be shown twice.
    EXPECT_EQ(maskApiKey("0123456789abcdef"), "0123456789ab" + bullets + "cdef");
    // Too short to show both ends without overlap: nothing of it shows.
    EXPECT_EQ(maskApiKey("0123456789abcde"), bullets);
    // An empty key gives the same 20 bullets as one that is too short, so the mask does not tell
    // the two apart.
    EXPECT_EQ(maskApiKey(""), bullets);
}

struct KeyCase {
    const char* name;
    std::string key;
    bool wellFormed;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << "key=" << literal(c.key) << ", wellFormed=" << (c.wellFormed ? "true" : "false");
}

class WellFormedApiKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WellFormedApiKey, PrefixDataIdUnderscoreAndHex)
{
    // The data id is always d101 here, which is what makes the key for d102 a mismatch.
    EXPECT_EQ(isWellFormedApiKey(GetParam().key, "d101"), GetParam().wellFormed);
}

// A key is the prefix, the data id, an underscore and 48 lower-case hex digits. Several rejected
// keys are also too short, so the character check is proved by the full-length ones. Their odd
// character is a direct ASCII neighbour of a range: '/' and ':' enclose 0 to 9, and the backquote
// and 'g' enclose a to f.
INSTANTIATE_TEST_SUITE_P(
    Cases, WellFormedApiKey,
    ::testing::Values(KeyCase{"SeedForm", "crv_key_d101_7f3a9c2e5b8d41f6a0c7e9b2d4f8a1c3e6b9d2f5a8c1e4b7", true},
                      // Exactly 48 hex digits: a shorter or longer tail is not a key of ours.
                      KeyCase{"ShortHexTail", "crv_key_d101_18f2a3b4c5d", false},
                      KeyCase{"FortySevenDigits", "crv_key_d101_" + std::string(47, 'a'), false},
                      KeyCase{"FortyEightDigits", "crv_key_d101_" + std::string(48, 'a'), true},
                      KeyCase{"FortyNineDigits", "crv_key_d101_" + std::string(49, 'a'), false},
                      KeyCase{"NoHexTail", "crv_key_d101_", false}, KeyCase{"UpperCaseHex", "crv_key_d101_7F3A", false},
                      KeyCase{"NonHexLetter", "crv_key_d101_7g3a", false},
                      // Full length, one digit out of range: each end of both ranges.
                      KeyCase{"FullTailWithG", "crv_key_d101_" + std::string(47, 'a') + "g", false},
                      KeyCase{"FullTailWithBackquote", "crv_key_d101_`" + std::string(47, '0'), false},
                      KeyCase{"FullTailWithColon", "crv_key_d101_" + std::string(47, 'f') + ":", false},
                      KeyCase{"FullTailWithSlash", "crv_key_d101_/" + std::string(47, '9'), false},
                      KeyCase{"FullTailWithUpperF", "crv_key_d101_" + std::string(47, '0') + "F", false},
                      KeyCase{"FullTailOfRangeEnds", "crv_key_d101_" + std::string(24, '0') + std::string(24, 'f'),
                              true},
                      KeyCase{"FullTailOf9AndA", "crv_key_d101_" + std::string(24, '9') + std::string(24, 'a'), true},
                      KeyCase{"OtherDataId", "crv_key_d102_7f3a", false},
                      KeyCase{"MissingUnderscore", "crv_key_d1017f3a", false},
                      KeyCase{"OtherPrefix", "crv_tst_d101_7f3a", false},
                      KeyCase{"TrailingSpace", "crv_key_d101_7f3a ", false}, KeyCase{"Empty", "", false}),
    [](const auto& info) { return caseName(info.param.name); });

// --- dates and times ---

struct InstantCase {
    // The offset is in minutes and is added to the UTC instant: positive lies east, negative west.
    const char* name;
    std::int64_t epochMs;
    int offsetMinutes;
    const char* timestamp;
};

void PrintTo(const InstantCase& c, std::ostream* os)
{
    *os << "epochMs=" << c.epochMs << ", offsetMinutes=" << c.offsetMinutes << ", timestamp=" << literal(c.timestamp);
}

class FixedClockLocal : public ::testing::TestWithParam<InstantCase> {};

TEST_P(FixedClockLocal, ShiftsByItsOffset)
{
    const FixedClock clock(GetParam().epochMs, GetParam().offsetMinutes);
    EXPECT_EQ(formatTimestamp(clock.localNow()), GetParam().timestamp);
}

// The first three rows share one instant, 21:47 UTC. Adding 150 minutes gives 00:17 on the next
// day, and taking off 22 hours gives 23:47 on the day before. At -1 ms the division into days and
// minutes must round down; truncating towards zero would give 1970-01-01 00:00. Seconds are cut
// off, not rounded, so the last millisecond of the year still reads 23:59.
INSTANTIATE_TEST_SUITE_P(Cases, FixedClockLocal,
                         ::testing::Values(InstantCase{"Utc", 1792014451234, 0, "2026-10-14 21:47"},
                                           InstantCase{"EastAcrossMidnight", 1792014451234, 150, "2026-10-15 00:17"},
                                           InstantCase{"WestBackADay", 1792014451234, -22 * 60, "2026-10-13 23:47"},
                                           InstantCase{"Epoch", 0, 0, "1970-01-01 00:00"},
                                           InstantCase{"LastMillisecondBeforeEpoch", -1, 0, "1969-12-31 23:59"},
                                           InstantCase{"LeapDay", 951782400000, 0, "2000-02-29 00:00"},
                                           InstantCase{"NewYearsEve", 1798761599999, 0, "2026-12-31 23:59"}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(ClockText, DateAndTimestampArePadded)
{
    // Month, day, hour and minute all have a single digit, so each padded field is exercised.
    const LocalDateTime t{2026, 3, 7, 9, 5};
    EXPECT_EQ(formatDate(t), "2026-03-07");
    EXPECT_EQ(formatTimestamp(t), "2026-03-07 09:05");
}

TEST(ClockText, FixedClockMovesByHand)
{
    FixedClock clock(0);
    // 61,000 ms is one minute and one second, which reads as 00:01. With no offset given, local
    // time here equals UTC.
    clock.advance(61'000);
    EXPECT_EQ(clock.epochMilliseconds(), 61'000);
    EXPECT_EQ(formatTimestamp(clock.localNow()), "1970-01-01 00:01");
    // Replaces the time instead of adding to it: the 61 seconds from before leave no trace.
    clock.set(1792014451234);
    EXPECT_EQ(utcDateTime(clock.epochMilliseconds()).day, 14);
}

}  // namespace
}  // namespace corvel
