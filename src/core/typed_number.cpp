#include "core/typed_number.h"

#include "core/format.h"

#include <charconv>
#include <system_error>

namespace corvel {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with at most one "." among them and at least one digit.
bool isUnsignedForm(std::string_view text)
{
    bool point = false;
    bool digit = false;
    for (const char c : text) {
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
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

}  // namespace corvel
