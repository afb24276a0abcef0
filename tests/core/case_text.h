#pragma once

// Names and printed values for the cases of parameterised tests, so that the test
// list and failure messages show the case instead of the bytes of a struct.

#include "core/tone.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace corvel::testing {

// A test name may hold only letters, digits and '_': letters and digits are kept,
// every run of anything else becomes one '_', and an empty text reads "Empty".
inline std::string caseName(std::string_view text)
{
    if (text.empty())
        return "Empty";
    std::string name;
    for (const char c : text) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letterOrDigit)
            name += c;
        else if (name.empty() || name.back() != '_')
            name += '_';
    }
    return name;
}

// The text in double quotes on one line of plain ASCII: quotes and backslashes are
// escaped, tab, newline and carriage return read \t, \n and \r, any other byte
// outside printable ASCII reads \xHH.
inline std::string literal(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            if (byte >= 0x20 && byte < 0x7F) {
                out += c;
            } else {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(byte));
                out += hex;
            }
        }
    }
    return out + "\"";
}

// "none" for an absent text.
inline std::string literalOrNone(const std::optional<std::string>& text)
{
    return text ? literal(*text) : "none";
}

// The shortest text that reads back as the same number, with a point between
// 1e-6 and 1e16 and in exponent form beyond: 119.995, 100000, -0, 1e+308, inf.
inline std::string numberText(double value)
{
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e16);
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, plain ? std::chars_format::fixed : std::chars_format::scientific)
            .ptr;
    return std::string(text, end);
}

// "none" for an absent number.
inline std::string numberOrNone(const std::optional<double>& value)
{
    return value ? numberText(*value) : "none";
}

// 0xAARRGGBB, as colours are written in the palettes.
inline std::string argbText(std::uint32_t colour)
{
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(colour));
    return text;
}

inline const char* toneName(Tone tone)
{
    switch (tone) {
    case Tone::Neutral: return "Neutral";
    case Tone::Info: return "Info";
    case Tone::Success: return "Success";
    case Tone::Warning: return "Warning";
    case Tone::Danger: return "Danger";
    case Tone::Teal: return "Teal";
    case Tone::Accent: return "Accent";
    case Tone::Violet: return "Violet";
    case Tone::Sky: return "Sky";
    }
    return "?";
}

}  // namespace corvel::testing
