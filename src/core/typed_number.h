#pragma once

// What a number field of a dialog holds. Every such field reads one form, the same in
// every locale: blanks around it, then digits, optionally one "." and more digits,
// and a leading "-" only in a field that takes negative numbers. Anything else ("+5",
// "$42.50", "1,007.60", "42,50", "1e9", "0x10", "inf", "nan", ".5", "5.", inner
// blanks) is refused, never read as something else.

#include <optional>
#include <string>
#include <string_view>

namespace corvel {

// Whether a field takes a leading "-".
enum class NumberSign { PositiveOnly, MinusAllowed };

struct TypedNumber {
    enum class Kind {
        Number,   // `value` holds what was typed
        Empty,    // nothing but blanks
        Refused,  // see `refusal`
    };
    enum class Refusal {
        None,
        Form,      // not of the form above
        Minus,     // a number of the form with a "-" in front, in a PositiveOnly field
        TooLarge,  // of the form, but too large for a double
    };
    Kind kind = Kind::Empty;
    // Finite, and never -0: "-0.00" reads as 0. A number too small for a double
    // (a "0." followed by hundreds of zeros and a digit) reads as 0 too.
    double value = 0.0;
    Refusal refusal = Refusal::None;
};

TypedNumber readTypedNumber(std::string_view text, NumberSign sign);

// A number field as its dialog tells it under the field.
struct NumberFieldReading {
    // What the dialog's action takes; none while the text is refused.
    std::optional<double> value;
    // Why the action waits: set exactly when `value` is none.
    std::string refusal;
    // What an accepted text will do that the user may not expect: the default an
    // empty field stands for, a negative number kept. Empty otherwise.
    std::string note;
};

// What a field that takes a leading "-" and stands for a default when empty (the
// nightly rate, the lease rent) says about its text.
struct SignedFieldTexts {
    double fallback = 0.0;     // what an empty field stands for
    std::string form;          // the refusal of a text not of the form
    std::string tooLarge;      // the refusal of a number too large to count
    std::string emptyNote;     // the note of an empty field
    std::string negativeNote;  // the note of a negative number
};
NumberFieldReading readSignedField(std::string_view text, const SignedFieldTexts& texts);

// Refuses an accepted reading with `reason` (a total it would make too large).
void refuseReading(NumberFieldReading& reading, std::string reason);

}  // namespace corvel
