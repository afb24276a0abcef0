#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace corvel {

// Every number text of the program is made here, the same in every locale: "." as
// the decimal point, no grouping. Rounding takes the shortest decimal text that reads
// back as the value (what was typed and what is shown elsewhere) and rounds halves
// away from zero: 1.005 -> "1.01", 7.25 -> "7.3", -2.5 -> "-3". A value that rounds
// to zero has no sign.

// "$" and exactly two decimals, no thousands separator: $1120.00, $-100.00.
std::string formatMoney(double value);

// The value in whole cents by the same rule, so it is exactly what formatMoney
// shows: 18.54 x 12 % = 2.2248 -> 2.22, 1.005 -> 1.01. Not-finite values come back
// as they are.
double roundMoney(double value);

// The value rounded to whole units, without a point: "450".
std::string formatWholeUnits(double value);

// "$" and the whole-unit text: $450.
std::string formatMoneyWhole(double value);

// Plain number text of a real: shortest form that reads back to the same value,
// always with a digit after the point (310.0, 243.35, 17330.0).
std::string formatReal(double value);

// Real with exactly `decimals` decimals ("120.0" for decimals = 1).
std::string formatFixed(double value, int decimals);

// A dashboard figure is either a whole number or a real.
using MetricValue = std::variant<std::int64_t, double>;
std::string formatMetric(const MetricValue& value);

// Status words are shown in capitals with underscores kept: CHECKED_IN.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);

// Leading and trailing white space removed.
std::string trimmed(std::string_view text);

// How a typed number is read: typed_number.h.

}  // namespace corvel
