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
    return "$" + formatFixed(value, 2);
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
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, res.ptr);
    if (text.find_first_of(".eEn") == std::string::npos)  // "n": inf / nan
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
