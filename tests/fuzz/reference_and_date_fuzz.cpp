// Booking references and the date texts of any instant.

#include "core/clock.h"
#include "core/front_office_rules.h"
#include "fuzz_support.h"

#include <cstring>
#include <string>

using namespace corvel;

namespace {

// The emptiness test is needed because the search also finds no offending character in an empty
// text.
bool digitsOnly(std::string_view s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Eight bytes make the instant and four the offset; shorter inputs are skipped.
    if (size < 12)
        return 0;
    std::int64_t epochMs = 0;
    std::int32_t offsetMinutes = 0;
    std::memcpy(&epochMs, data, 8);
    std::memcpy(&offsetMinutes, data + 8, 4);
    // Instants between the years 1 and 9999, offsets within a day.
    constexpr std::int64_t kMin = -62135596800000;
    // The two days taken off leave room for a positive offset, so the local year keeps four
    // digits.
    constexpr std::int64_t kMax = 253402214400000 - 2LL * 24 * 3600 * 1000;
    const std::uint64_t span = static_cast<std::uint64_t>(kMax - kMin);
    // The remainder is taken unsigned, so a negative input cannot land below kMin; the result
    // stays under kMax.
    epochMs = kMin + static_cast<std::int64_t>(static_cast<std::uint64_t>(epochMs) % span);
    // The sign survives the remainder, giving -1439 to 1439 minutes.
    offsetMinutes %= 24 * 60;

    const FixedClock clock(epochMs, offsetMinutes);
    const LocalDateTime t = clock.localNow();
    FUZZ_CHECK(t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31, "a calendar date");
    FUZZ_CHECK(t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60, "a time of day");
    const std::string date = formatDate(t);
    FUZZ_CHECK(date.size() == 10 && date[4] == '-' && date[7] == '-', "YYYY-MM-DD");
    FUZZ_CHECK(digitsOnly(date.substr(0, 4)) && digitsOnly(date.substr(5, 2)) && digitsOnly(date.substr(8, 2)),
               "the date is digits");
    const std::string stamp = formatTimestamp(t);
    FUZZ_CHECK(stamp.size() == 16 && stamp.substr(0, 10) == date && stamp[10] == ' ' && stamp[13] == ':',
               "YYYY-MM-DD HH:MM");

    std::int64_t id = 0;
    // Overlaps bytes already used above, so the id needs no longer input.
    std::memcpy(&id, data + 4, 8);
    const std::string ref = bookingReference(t.year, id);
    FUZZ_CHECK(ref.starts_with("BK-" + date.substr(0, 4) + "-"), "BK-year-");
    // "BK-", four year digits and "-" make 8 characters; the prefix check has already ensured they
    // exist.
    const std::string number = ref.substr(8);
    FUZZ_CHECK(number.size() >= 3, "the id has at least three digits");
    const bool negative = number.front() == '-';
    FUZZ_CHECK(digitsOnly(negative ? number.substr(1) : number), "the id is a number");
    if (!negative) {
        // Leading zeros do no harm, as stoull reads base 10: "007" gives 7.
        FUZZ_CHECK(std::stoull(number) == static_cast<unsigned long long>(id), "the id reads back");
    }
    return 0;
}
