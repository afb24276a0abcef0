/*
 * Turns instants in epoch milliseconds into calendar fields and those fields into text.
 * SystemClock asks the platform for the machine's zone, while FixedClock shifts the instant by its
 * offset and goes through the pure UTC arithmetic of utcDateTime.
 */
#include "core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace corvel {

std::int64_t SystemClock::epochMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime SystemClock::toLocal(std::int64_t epochMs) const
{
    // Division truncates toward zero, so instants before 1970 need the extra step down: -1500 ms
    // gives -1 with remainder -500, and becomes second -2.
    std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
    if (epochMs % 1000 < 0)
        --seconds;
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &seconds);
#else
    localtime_r(&seconds, &tm);
#endif
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

LocalDateTime FixedClock::toLocal(std::int64_t epochMs) const
{
    // The offset is widened to 64 bits before the multiplication, which therefore cannot overflow
    // an int.
    return utcDateTime(epochMs + std::int64_t{m_offsetMinutes} * 60'000);
}

LocalDateTime utcDateTime(std::int64_t epochMs)
{
    using namespace std::chrono;
    const auto tp = sys_time<milliseconds>{milliseconds{epochMs}};
    // Flooring keeps the time of day non-negative: -1 ms falls on 1969-12-31 at 23:59.
    const auto dayPoint = floor<days>(tp);
    const year_month_day ymd{dayPoint};
    const hh_mm_ss hms{floor<minutes>(tp - dayPoint)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(hms.hours().count()),
            int(hms.minutes().count())};
}

std::shared_ptr<Clock> systemClock()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

std::string formatDate(const LocalDateTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

std::string formatTimestamp(const LocalDateTime& t)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}

}  // namespace corvel
