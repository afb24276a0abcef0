#include "core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace corvel {

std::string formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    if (decimals < 0)
        decimals = 0;

    // The shortest text that reads back as the value ("1.005e+00"): rounding works
    // on the number as people typed and see it, not on its binary neighbour.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const bool negative = sci.front() == '-';
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            digits.push_back(c);
    int exponent = 0;
    std::string_view exp = sci.substr(e + 1);
    if (!exp.empty() && exp.front() == '+')
        exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);

    // The first digit stands for 10^exponent; keep those down to 10^-decimals.
    const long long keep = static_cast<long long>(exponent) + 1 + decimals;
    std::string scaled;  // value x 10^decimals, rounded, as decimal digits
    if (keep >= 0) {
        const auto k = static_cast<std::size_t>(keep);
        scaled = digits.substr(0, std::min(k, digits.size()));
        scaled.resize(k, '0');
        // Halves go away from zero: only the magnitude is rounded here.
        if (k < digits.size() && digits[k] >= '5') {
            std::size_t i = scaled.size();
            while (i > 0 && scaled[i - 1] == '9')
                scaled[--i] = '0';
            if (i == 0)
                scaled.insert(scaled.begin(), '1');
            else
                ++scaled[i - 1];
        }
    }
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (scaled.size() < width)
        scaled.insert(0, width - scaled.size(), '0');
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;

    std::string text;
    text.reserve(scaled.size() + 2);
    // A value that rounds to zero carries no sign: never "-0.00".
    if (negative && !zero)
        text.push_back('-');
    text.append(scaled, 0, scaled.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        text.push_back('.');
        text.append(scaled, scaled.size() - static_cast<std::size_t>(decimals));
    }
    return text;
}

std::string formatMoney(double value)
{
    return "$" + formatFixed(value, 2);
}

double roundMoney(double value)
{
    if (!std::isfinite(value))
        return value;
    const std::string text = formatFixed(value, 2);
    double rounded = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

std::string formatWholeUnits(double value)
{
    return formatFixed(value, 0);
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
