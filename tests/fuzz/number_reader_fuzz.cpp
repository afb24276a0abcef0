// Typed numbers (rates, amounts, rents) and the texts made from them.

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/front_office_rules.h"
#include "fuzz_support.h"

#include <cmath>
#include <string>

using namespace corvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::asText(data, size);

    if (const auto amount = billing::parsePostingAmount(text)) {
        FUZZ_CHECK(std::isfinite(*amount) && *amount > 0.0, "a posting amount is finite and above 0");
    }
    FUZZ_CHECK(std::isfinite(billing::parseLeaseRent(text)), "a rent is finite");
    FUZZ_CHECK(std::isfinite(parseNightlyRate(text)), "a rate is finite");

    const auto value = parseNumber(text);
    if (!value || !std::isfinite(*value))
        return 0;
    const double v = *value;

    // The plain text of a real reads back to the same value.
    const std::string real = formatReal(v);
    const auto back = parseNumber(real);
    FUZZ_CHECK(back && *back == v, "formatReal reads back exactly");

    // Money: "$", the value to the cent, "." as the point, no sign on a zero.
    const std::string money = formatMoney(v);
    FUZZ_CHECK(money.size() >= 5 && money[0] == '$', "money starts with $");
    FUZZ_CHECK(money.find(',') == std::string::npos, "money has no comma");
    FUZZ_CHECK(money != "$-0.00", "no negative zero");
    FUZZ_CHECK(money[money.size() - 3] == '.', "two decimals");
    const auto cents = parseNumber(std::string_view(money).substr(1));
    FUZZ_CHECK(cents.has_value(), "money reads back as a number");
    if (std::fabs(v) < 1e12) {
        FUZZ_CHECK(std::fabs(*cents - v) <= 0.005 + 1e-9 * std::fabs(v), "money is within half a cent");
    }
    // The payment prefill of a positive balance is an amount the reader accepts.
    if (v >= 0.005 && v < 1e12) {
        const auto prefilled = billing::parsePostingAmount(billing::balancePrefill(v));
        FUZZ_CHECK(prefilled.has_value(), "the prefilled balance is accepted");
    }
    const std::string whole = formatWholeUnits(v);
    FUZZ_CHECK(whole.find('.') == std::string::npos && whole != "-0", "whole units have no point");
    return 0;
}
