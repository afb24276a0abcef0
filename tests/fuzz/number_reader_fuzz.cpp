// Typed numbers (rates, amounts, rents) and the texts made from them.

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/front_office_rules.h"
#include "core/typed_number.h"
#include "fuzz_support.h"

#include <cmath>
#include <string>

using namespace corvel;

namespace {

// The one form: blanks around digits, optionally one "." and more digits, and a "-"
// in front where `minus` allows it.
bool isOfTheForm(std::string_view text, bool minus)
{
    const std::string t = trimmed(text);
    std::string_view rest = t;
    if (minus && !rest.empty() && rest.front() == '-')
        rest.remove_prefix(1);
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::size_t point = rest.find('.');
    if (point == std::string_view::npos)
        return allDigits(rest);
    return allDigits(rest.substr(0, point)) && allDigits(rest.substr(point + 1));
}

// A field's reading is either a value or a reason, never both, never neither.
void checkReading(const NumberFieldReading& r, const char* field)
{
    FUZZ_CHECK(r.value.has_value() == r.refusal.empty(), field);
    if (r.value) {
        FUZZ_CHECK(std::isfinite(*r.value), "an accepted field's number is finite");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::asText(data, size);
    const bool blank = trimmed(text).empty();

    const NumberFieldReading amount = billing::readPostingAmount(text);
    checkReading(amount, "a posting amount is a value or a reason");
    if (amount.value) {
        FUZZ_CHECK(*amount.value > 0.0 && roundMoney(*amount.value) > 0.0, "a posting amount is at least a cent");
        FUZZ_CHECK(isOfTheForm(text, false), "an accepted amount is of the form, without a sign");
    }
    const NumberFieldReading rent = billing::readLeaseRent(text);
    checkReading(rent, "a rent is a value or a reason");
    if (rent.value) {
        FUZZ_CHECK(blank || isOfTheForm(text, true), "a rent is accepted only when empty or of the form");
    }
    if (blank) {
        FUZZ_CHECK(rent.value == billing::kDefaultLeaseRent && !rent.note.empty(), "an empty rent is 3500, told");
    }
    for (const int nights : {1, 14}) {
        const NumberFieldReading rate = readNightlyRate(text, nights);
        checkReading(rate, "a rate is a value or a reason");
        if (rate.value) {
            FUZZ_CHECK(blank || isOfTheForm(text, true), "a rate is accepted only when empty or of the form");
            FUZZ_CHECK(std::isfinite(nights * *rate.value), "an accepted rate has a finite stay total");
        }
    }

    const TypedNumber read = readTypedNumber(text, NumberSign::MinusAllowed);
    FUZZ_CHECK((read.kind == TypedNumber::Kind::Empty) == blank, "only blanks are empty");
    if (read.kind != TypedNumber::Kind::Number)
        return 0;
    FUZZ_CHECK(isOfTheForm(text, true), "a number is of the form");
    const double v = read.value;
    FUZZ_CHECK(std::isfinite(v) && !(v == 0.0 && std::signbit(v)), "a number is finite and no zero has a sign");

    // The plain text of a real reads back to the same value.
    const std::string real = formatReal(v);
    const TypedNumber back = readTypedNumber(real, NumberSign::MinusAllowed);
    FUZZ_CHECK(back.kind == TypedNumber::Kind::Number && back.value == v, "formatReal reads back exactly");

    // Money: "$", the value to the cent, "." as the point, no sign on a zero.
    const std::string money = formatMoney(v);
    FUZZ_CHECK(money.size() >= 5 && money[0] == '$', "money starts with $");
    FUZZ_CHECK(money.find(',') == std::string::npos, "money has no comma");
    FUZZ_CHECK(money != "$-0.00", "no negative zero");
    FUZZ_CHECK(money[money.size() - 3] == '.', "two decimals");
    const TypedNumber cents = readTypedNumber(std::string_view(money).substr(1), NumberSign::MinusAllowed);
    FUZZ_CHECK(cents.kind == TypedNumber::Kind::Number, "money reads back as a number");
    if (std::fabs(v) < 1e12) {
        FUZZ_CHECK(std::fabs(cents.value - v) <= 0.005 + 1e-9 * std::fabs(v), "money is within half a cent");
    }
    // The payment prefill of a positive balance is an amount the reader accepts.
    if (v >= 0.005 && v < 1e12) {
        const auto prefilled = billing::readPostingAmount(billing::balancePrefill(v));
        FUZZ_CHECK(prefilled.value.has_value() && prefilled.note.empty(), "the prefilled balance is accepted as it is");
    }
    const std::string whole = formatWholeUnits(v);
    FUZZ_CHECK(whole.find('.') == std::string::npos && whole != "-0", "whole units have no point");
    return 0;
}
