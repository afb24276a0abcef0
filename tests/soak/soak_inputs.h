#pragma once

// What a careless, hurried or hostile user types into a field: nothing, far too
// much, other scripts, markup, and numbers no till would accept.

#include <QString>

#include <cstdint>
#include <random>

namespace corvel::soak {

using Rng = std::mt19937_64;

// A number in [0, n); n must be above 0.
int pick(Rng& rng, int n);
// True with probability `p`.
bool chance(Rng& rng, double p);

enum class FieldKind {
    Text,    // names, e-mail addresses, descriptions
    Amount,  // money and rates: mostly numbers, good and bad
};

QString randomInput(Rng& rng, FieldKind kind);

// The text for the action log: quoted, control and non-ASCII characters escaped,
// long texts cut to their start and their length.
QString describeText(const QString& text);

}  // namespace corvel::soak
