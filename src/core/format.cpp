#include "core/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace corvel {

std::string formatFixed(double value, int decimals)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string formatMoney(double value)
{
    std::string text = formatFixed(value, 2);
    // A tiny negative amount rounds to zero; show it as $0.00, not $-0.00.
    if (text == "-0.00")
        text.erase(0, 1);
    return "$" + text;
}

std::string formatWholeUnits(double value)
{
    // std::round already rounds halves away from zero.
    const double r = std::round(value);
    return formatFixed(r == 0.0 ? 0.0 : r, 0);
}

std::string formatMoneyWhole(double value)
{
    return "$" + formatWholeUnits(value);
}

std::string formatReal(double value)
{
    // Fixed notation: the plain shortest form would write 100000.0 as "1e+05".
    // The longest fixed text of a double (a subnormal) is under 330 characters.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string text(buf, res.ptr);
    if (std::isfinite(value) && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string formatMetric(const MetricValue& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return std::to_string(*whole);
    return formatReal(std::get<double>(value));
}

std::string toUpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string toLowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trimmed(std::string_view text)
{
    constexpr std::string_view ws = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(ws);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(ws);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace corvel
