// The one form every number field of the dialogs reads, and what each field (the
// charge and payment amount, the nightly rate, the lease rent) makes of a text: its
// number, or the reason it is refused, and the note an accepted text comes with. Every
// case runs in the C locale and in one whose decimal mark is a comma.

#include "core/typed_number.h"
#include "core/billing_rules.h"
#include "core/format.h"
#include "core/front_office_rules.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace corvel {
namespace {

using testing::caseName;
using testing::literal;
using testing::numberOrNone;
using Kind = TypedNumber::Kind;
using Refusal = TypedNumber::Refusal;

// Runs a case under the locale named by the first parameter, as the toolkit does for
// the user's locale at start-up.
template <typename Case>
class UnderLocale : public ::testing::TestWithParam<std::tuple<const char*, Case>> {
protected:
    // The current locale is saved before it is changed, so TearDown has something to restore even
    // when the assertion below fails: GoogleTest then skips the test body but still calls
    // TearDown.
    void SetUp() override
    {
        // With nullptr, setlocale only reports the current locale. The returned text may be
        // overwritten by the next setlocale call, so it is copied into a string.
        m_previous = std::setlocale(LC_ALL, nullptr);
        const char* locale = std::get<0>(this->GetParam());
        // A locale that cannot be set fails the case rather than skipping it; otherwise the comma
        // run would quietly repeat the previous locale.
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr)
            << "locale " << locale << " is not installed (scripts/deps.sh generates it)";
    }
    // The locale belongs to the whole process, so a change left behind would reach later tests,
    // including the plain TEST cases below that choose no locale.
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }
    const Case& param() const { return std::get<1>(this->GetParam()); }

private:
    std::string m_previous;
};

// In de_DE a locale-aware parser such as strtod stops at the point of "42.50" and takes "199,99"
// as 199.99. The same expectations under both names show that the reader follows neither habit.
const char* const kLocales[] = {"C", "de_DE.UTF-8"};

template <typename Info>
std::string localeAndCaseName(const Info& info)
{
    // GoogleTest needs names that are unique and made of letters, digits and underscores. The
    // locale part keeps the two runs of one row apart.
    return caseName(std::get<0>(info.param)) + "_" + caseName(std::get<1>(info.param).name);
}

// --- the form ---

struct Reading {
    Kind kind;
    // Compared only when the kind is Number; for the other kinds expectReading ignores it.
    double value = 0.0;
    Refusal refusal = Refusal::None;
};
constexpr Reading number(double v)
{
    return {Kind::Number, v, Refusal::None};
}
constexpr Reading kEmpty{Kind::Empty};
constexpr Reading refused(Refusal why)
{
    return {Kind::Refused, 0.0, why};
}

// One text with two expected readings, one for each NumberSign. They differ only where the text
// starts with a minus.
struct FormCase {
    const char* name;
    std::string text;
    Reading minusAllowed;
    Reading positiveOnly;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormCase. Without it a failure would list the raw bytes of the struct.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << "text=" << literal(c.text);
}

// 320 nines are about 1e320, past the largest double of about 1.8e308. The strings here must stay
// above the tables that copy them, because objects in one file are initialised from top to bottom.
const std::string kTooLarge(320, '9');
// 2^1024 - 2^970 and more is past the largest double; the largest double itself,
// written out in full, is still read.
const std::string kLargest = formatReal(DBL_MAX);
// This is 1e-401, far below the smallest positive double of about 4.9e-324. Underflow is expected
// to give a plain zero, while overflow is refused.
const std::string kTiny = "0." + std::string(400, '0') + "1";

// The rows also fix which reason wins when several apply. Form comes before sign: "-inf" is
// refused for its form even where no minus is allowed. Sign comes before size: a minus with 320
// nines gives Minus for positive only and TooLarge otherwise. "-0.00" is refused for its minus
// although its value is zero.
const FormCase kFormCases[] = {
    {"Plain", "42.50", number(42.5), number(42.5)},
    {"Whole", "75", number(75.0), number(75.0)},
    {"BlanksAround", " 12.5 ", number(12.5), number(12.5)},
    {"TabAndNewlineAround", "\t120\n", number(120.0), number(120.0)},
    {"LeadingZeros", "007.50", number(7.5), number(7.5)},
    {"PointAlwaysDecimal", "4.500", number(4.5), number(4.5)},
    {"Zero", "0.00", number(0.0), number(0.0)},
    {"Negative", "-20", number(-20.0), refused(Refusal::Minus)},
    {"NegativeDecimals", "-0.75", number(-0.75), refused(Refusal::Minus)},
    {"NegativeZeroHasNoSign", "-0.00", number(0.0), refused(Refusal::Minus)},
    {"Empty", "", kEmpty, kEmpty},
    {"Blanks", "   ", kEmpty, kEmpty},
    {"CommaDecimal", "199,99", refused(Refusal::Form), refused(Refusal::Form)},
    {"GermanGrouping", "4.500,00", refused(Refusal::Form), refused(Refusal::Form)},
    {"EnglishGrouping", "1,007.60", refused(Refusal::Form), refused(Refusal::Form)},
    {"BlankGrouping", "1 000", refused(Refusal::Form), refused(Refusal::Form)},
    {"NoBreakSpace", "42\u00A0", refused(Refusal::Form), refused(Refusal::Form)},
    {"Dollar", "$42.50", refused(Refusal::Form), refused(Refusal::Form)},
    {"DollarAfter", "42.50$", refused(Refusal::Form), refused(Refusal::Form)},
    {"Words", "four thousand", refused(Refusal::Form), refused(Refusal::Form)},
    {"Exponent", "1e9", refused(Refusal::Form), refused(Refusal::Form)},
    {"UpperExponent", "2E-1", refused(Refusal::Form), refused(Refusal::Form)},
    {"Inf", "inf", refused(Refusal::Form), refused(Refusal::Form)},
    {"MinusInf", "-inf", refused(Refusal::Form), refused(Refusal::Form)},
    {"Infinity", "Infinity", refused(Refusal::Form), refused(Refusal::Form)},
    {"NaN", "nan", refused(Refusal::Form), refused(Refusal::Form)},
    {"Hex", "0x10", refused(Refusal::Form), refused(Refusal::Form)},
    {"Plus", "+5", refused(Refusal::Form), refused(Refusal::Form)},
    {"PlusMinus", "+-5", refused(Refusal::Form), refused(Refusal::Form)},
    {"DoubleMinus", "--5", refused(Refusal::Form), refused(Refusal::Form)},
    {"MinusAfter", "5-", refused(Refusal::Form), refused(Refusal::Form)},
    {"MinusAlone", "-", refused(Refusal::Form), refused(Refusal::Form)},
    {"PointAlone", ".", refused(Refusal::Form), refused(Refusal::Form)},
    // Digits on both sides of the point, or no point at all.
    {"NoDigitBeforePoint", ".5", refused(Refusal::Form), refused(Refusal::Form)},
    {"NoDigitAfterPoint", "5.", refused(Refusal::Form), refused(Refusal::Form)},
    {"NegativeNoDigitBeforePoint", "-.5", refused(Refusal::Form), refused(Refusal::Form)},
    {"TwoPoints", "1.2.3", refused(Refusal::Form), refused(Refusal::Form)},
    {"TrailingLetters", "12abc", refused(Refusal::Form), refused(Refusal::Form)},
    {"FullWidthDigits", "\uFF14\uFF12", refused(Refusal::Form), refused(Refusal::Form)},
    {"TooLarge", kTooLarge, refused(Refusal::TooLarge), refused(Refusal::TooLarge)},
    {"NegativeTooLarge", "-" + kTooLarge, refused(Refusal::TooLarge), refused(Refusal::Minus)},
    {"Largest", kLargest, number(DBL_MAX), number(DBL_MAX)},
    {"TooSmallReadsAsZero", kTiny, number(0.0), number(0.0)},
};

using TypedNumberForm = UnderLocale<FormCase>;

void expectReading(const TypedNumber& got, const Reading& want)
{
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.refusal, want.refusal);
    if (want.kind == Kind::Number) {
        // Equality is exact on purpose: the text must give the very double that the literal in the
        // table gives, up to DBL_MAX.
        EXPECT_EQ(got.value, want.value);
        // -0.0 equals 0.0, so the comparison above cannot tell them apart. "-0.00" with the minus
        // allowed must come back without the sign bit.
        EXPECT_FALSE(std::signbit(got.value) && got.value == 0.0) << "a zero with a sign";
    }
}

TEST_P(TypedNumberForm, ReadsOnlyTheOneForm)
{
    const FormCase& c = param();
    {
        SCOPED_TRACE("minus allowed");
        expectReading(readTypedNumber(c.text, NumberSign::MinusAllowed), c.minusAllowed);
    }
    {
        SCOPED_TRACE("positive only");
        expectReading(readTypedNumber(c.text, NumberSign::PositiveOnly), c.positiveOnly);
    }
}

// The suite holds the product of both lists, so a new row is run in each locale without further
// work.
INSTANTIATE_TEST_SUITE_P(Texts, TypedNumberForm,
                         ::testing::Combine(::testing::ValuesIn(kLocales), ::testing::ValuesIn(kFormCases)),
                         [](const auto& info) { return localeAndCaseName(info); });

// --- the fields ---

enum class Field { Amount, Rate, Rent };

const char* fieldName(Field f)
{
    switch (f) {
    case Field::Amount: return "amount";
    case Field::Rate: return "rate";
    case Field::Rent: return "rent";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new field is left out.
    return "?";
}

NumberFieldReading readField(Field f, const std::string& text)
{
    switch (f) {
    case Field::Amount: return billing::readPostingAmount(text);
    // The number of nights matters only for the limit on the stay's total. No accepted rate in the
    // table comes near it at 3 nights; the limit has its own test below.
    case Field::Rate: return readNightlyRate(text, 3);
    case Field::Rent: return billing::readLeaseRent(text);
    }
    return {};
}

const char* const kAmountForm = "Enter an amount such as 42.50 (digits and one \".\" only).";
// Shared by "-20" and "0": a well-formed number with a minus is answered with the range, not with
// the hint about the form.
const char* const kAmountAboveZero = "Enter an amount greater than 0.";
const char* const kRateForm = "Enter a rate such as 280.00 (digits and one \".\", \"-\" first if negative).";
const char* const kRentForm = "Enter a rent such as 3500.00 (digits and one \".\", \"-\" first if negative).";

struct FieldCase {
    const char* name;
    Field field;
    std::string text;
    std::optional<double> value;  // nullopt: refused with `refusal`
    std::string refusal;
    // Empty when the text is accepted with nothing to add, and also in each refused row.
    std::string note;
};

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << fieldName(c.field) << " text=" << literal(c.text) << ", value=" << numberOrNone(c.value);
}

// "0.125" is kept as typed and only the note speaks of $0.13; it is an exact tie in binary, so it
// also fixes that half a cent rounds up. "0.004" would round to 0.00 and is refused, though it is
// greater than 0.
const FieldCase kFieldCases[] = {
    // The amount of a charge or a payment: no default, no sign, at least a cent.
    {"AmountPlain", Field::Amount, "42.50", 42.5, "", ""},
    {"AmountBlanksAround", Field::Amount, " 12.5 ", 12.5, "", ""},
    {"AmountPastTheCents", Field::Amount, "0.125", 0.125, "", "Will be posted as $0.13."},
    {"AmountEmpty", Field::Amount, "", std::nullopt, kAmountForm, ""},
    {"AmountCommaDecimal", Field::Amount, "42,50", std::nullopt, kAmountForm, ""},
    {"AmountDollar", Field::Amount, "$42.50", std::nullopt, kAmountForm, ""},
    {"AmountGrouped", Field::Amount, "1,007.60", std::nullopt, kAmountForm, ""},
    {"AmountExponent", Field::Amount, "1e9", std::nullopt, kAmountForm, ""},
    {"AmountInf", Field::Amount, "inf", std::nullopt, kAmountForm, ""},
    {"AmountNegative", Field::Amount, "-20", std::nullopt, kAmountAboveZero, ""},
    {"AmountZero", Field::Amount, "0", std::nullopt, kAmountAboveZero, ""},
    {"AmountBelowACent", Field::Amount, "0.004", std::nullopt, "Enter an amount of at least 0.01.", ""},
    {"AmountTooLarge", Field::Amount, kTooLarge, std::nullopt, "This amount is too large to count.", ""},
    // The nightly rate: empty is 280, a negative rate is kept, both told.
    {"RatePlain", Field::Rate, "199.99", 199.99, "", ""},
    {"RateEmpty", Field::Rate, "", 280.0, "", "Empty: $280.00 per night"},
    {"RateBlanks", Field::Rate, "  ", 280.0, "", "Empty: $280.00 per night"},
    {"RateNegative", Field::Rate, "-20", -20.0, "", "A negative rate will be stored as typed."},
    {"RateZero", Field::Rate, "0", 0.0, "", ""},
    {"RateCommaDecimal", Field::Rate, "199,99", std::nullopt, kRateForm, ""},
    {"RateExponent", Field::Rate, "1.5e2", std::nullopt, kRateForm, ""},
    {"RateNaN", Field::Rate, "nan", std::nullopt, kRateForm, ""},
    {"RateTooLarge", Field::Rate, kTooLarge, std::nullopt, "This rate is too large to count.", ""},
    // The lease rent: empty is 3500, a negative rent is kept, both told.
    {"RentPlain", Field::Rent, "4500.00", 4500.0, "", ""},
    {"RentEmpty", Field::Rent, "", 3500.0, "", "Empty: $3500.00 per month"},
    {"RentNegative", Field::Rent, "-100", -100.0, "", "A negative rent will be stored as typed."},
    {"RentGermanGrouping", Field::Rent, "4.500,00", std::nullopt, kRentForm, ""},
    {"RentWords", Field::Rent, "four thousand", std::nullopt, kRentForm, ""},
    {"RentExponent", Field::Rent, "1e9", std::nullopt, kRentForm, ""},
    {"RentHex", Field::Rent, "0x10", std::nullopt, kRentForm, ""},
    {"RentTooLarge", Field::Rent, "-" + kTooLarge, std::nullopt, "This rent is too large to count.", ""},
};

using NumberField = UnderLocale<FieldCase>;

TEST_P(NumberField, GivesTheNumberOrTheReason)
{
    const FieldCase& c = param();
    const NumberFieldReading r = readField(c.field, c.text);
    // Two optionals are equal when both are empty or both hold equal numbers, so a refused text
    // that returned the field's default would fail here.
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_EQ(r.note, c.note);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberField,
                         ::testing::Combine(::testing::ValuesIn(kLocales), ::testing::ValuesIn(kFieldCases)),
                         [](const auto& info) { return localeAndCaseName(info); });

// A number of the form can still be too large for what it makes: a stay of many
// nights, or the screen's monthly rent total. Each is refused with its reason rather
// than replaced by the default.
TEST(NumberFieldLimits, RateAndRentWhoseTotalsCannotBeCountedAreRefused)
{
    // The reader refuses exponents, so the text must be written out in plain digits; "1e308" would
    // be refused for its form and never reach the limit.
    const std::string rate = formatReal(1e308);
    EXPECT_EQ(readNightlyRate(rate, 1).value, 1e308);
    // One night at 1e308 is still finite, but three make 3e308, past the largest double. The rate
    // itself can be counted, so the reason names the total and differs from the one for a number
    // too large to read.
    const NumberFieldReading threeNights = readNightlyRate(rate, 3);
    EXPECT_FALSE(threeNights.value);
    EXPECT_EQ(threeNights.refusal, "This rate is too large: the stay's total could not be counted.");
    EXPECT_EQ(threeNights.note, "");
    // The limit holds on the negative side too: two nights at -1e308 make -2e308.
    EXPECT_EQ(readNightlyRate("-" + rate, 2).refusal, threeNights.refusal);

    // One lease already at 1e308 leaves no room for a second such rent, since the sum would be
    // 2e308. Read without the leases, the same text is accepted.
    std::vector<MallLeaseModel> leases(1);
    leases[0].monthlyRent = 1e308;
    EXPECT_EQ(billing::readLeaseRent(rate).value, 1e308);
    const NumberFieldReading second = billing::readLeaseRent(rate, leases);
    EXPECT_FALSE(second.value);
    EXPECT_EQ(second.refusal, "This rent is too large: the monthly rent total could not be counted.");
    // The refusal depends on the sum, not on the large lease being there: 1e308 plus 4200 is still
    // finite.
    EXPECT_EQ(billing::readLeaseRent("4200", leases).value, 4200.0);
    // Making the lease applies the same limit as reading the field, so it yields nothing instead
    // of a lease with another rent.
    EXPECT_FALSE(billing::newLeaseFromDialog("B", "", "", rate, leases));
}

// Names are not trimmed before the check, unlike number fields, where blanks alone count as empty:
// a single blank passes as a name.
TEST(NumberFieldLimits, NamesAreRefusedOnlyWhenEmpty)
{
    EXPECT_EQ(guestNameRefusal(""), "Enter the guest's full name.");
    EXPECT_EQ(guestNameRefusal(" "), "");
    EXPECT_EQ(billing::leaseNameRefusal(""), "Enter the store's trade name.");
    EXPECT_EQ(billing::leaseNameRefusal("   "), "");
}

}  // namespace
}  // namespace corvel
