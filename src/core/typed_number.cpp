#include "core/typed_number.h"

#include "core/format.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace corvel {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits, optionally followed by one "." and more digits.
bool isUnsignedForm(std::string_view text)
{
    const auto digitsFrom = [text](std::size_t from) {
        std::size_t i = from;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i;
    };
    const std::size_t whole = digitsFrom(0);
    if (whole == 0)
        return false;
    if (whole == text.size())
        return true;
    if (text[whole] != '.')
        return false;
    const std::size_t fraction = digitsFrom(whole + 1);
    return fraction > whole + 1 && fraction == text.size();
}

TypedNumber refused(TypedNumber::Refusal why)
{
    TypedNumber n;
    n.kind = TypedNumber::Kind::Refused;
    n.refusal = why;
    return n;
}

}  // namespace

TypedNumber readTypedNumber(std::string_view text, NumberSign sign)
{
    const std::string t = trimmed(text);
    if (t.empty())
        return {};
    std::string_view digits = t;
    const bool negative = digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    if (!isUnsignedForm(digits))
        return refused(TypedNumber::Refusal::Form);
    if (negative && sign == NumberSign::PositiveOnly)
        return refused(TypedNumber::Refusal::Minus);

    double value = 0.0;
    // The form is a subset of what the reader takes in fixed notation, which is the
    // same in every locale.
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (end != digits.data() + digits.size())
        return refused(TypedNumber::Refusal::Form);
    if (ec == std::errc::result_out_of_range) {
        // Out of range with a digit other than 0 before the point is too large;
        // without one it is too small, and reads as 0.
        const std::string_view whole = digits.substr(0, digits.find('.'));
        if (whole.find_first_not_of('0') != std::string_view::npos)
            return refused(TypedNumber::Refusal::TooLarge);
        value = 0.0;
    } else if (ec != std::errc()) {
        return refused(TypedNumber::Refusal::Form);
    }
    TypedNumber n;
    n.kind = TypedNumber::Kind::Number;
    // 0 - 0.0 would be -0: a zero carries no sign.
    n.value = negative && value != 0.0 ? -value : value;
    return n;
}

NumberFieldReading readSignedField(std::string_view text, const SignedFieldTexts& texts)
{
    NumberFieldReading r;
    const TypedNumber n = readTypedNumber(text, NumberSign::MinusAllowed);
    if (n.kind == TypedNumber::Kind::Refused) {
        r.refusal = n.refusal == TypedNumber::Refusal::TooLarge ? texts.tooLarge : texts.form;
        return r;
    }
    if (n.kind == TypedNumber::Kind::Empty) {
        r.note = texts.emptyNote;
        r.value = texts.fallback;
        return r;
    }
    if (n.value < 0.0)
        r.note = texts.negativeNote;
    r.value = n.value;
    return r;
}

void refuseReading(NumberFieldReading& reading, std::string reason)
{
    reading.value.reset();
    reading.note.clear();
    reading.refusal = std::move(reason);
}

}  // namespace corvel
