#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace corvel {

// A broken-down local date and time.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
};

// Where the store reads the time; tests inject a fixed one.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch.
    [[nodiscard]] virtual std::int64_t epochMilliseconds() const = 0;
    // The local calendar date and time of an instant given in epoch milliseconds.
    [[nodiscard]] virtual LocalDateTime toLocal(std::int64_t epochMs) const = 0;

    [[nodiscard]] LocalDateTime localNow() const { return toLocal(epochMilliseconds()); }
};

// The system clock and the machine's time zone.
class SystemClock final : public Clock {
public:
    [[nodiscard]] std::int64_t epochMilliseconds() const override;
    [[nodiscard]] LocalDateTime toLocal(std::int64_t epochMs) const override;
};

// A clock that stands still (or is moved by hand) in a fixed time zone offset.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t epochMs, int utcOffsetMinutes = 0)
        : m_epochMs(epochMs), m_offsetMinutes(utcOffsetMinutes)
    {
    }
    void set(std::int64_t epochMs) { m_epochMs = epochMs; }
    void advance(std::int64_t ms) { m_epochMs += ms; }
    [[nodiscard]] std::int64_t epochMilliseconds() const override { return m_epochMs; }
    [[nodiscard]] LocalDateTime toLocal(std::int64_t epochMs) const override;

private:
    std::int64_t m_epochMs;
    int m_offsetMinutes;
};

std::shared_ptr<Clock> systemClock();

// "YYYY-MM-DD"
std::string formatDate(const LocalDateTime& t);
// "YYYY-MM-DD HH:MM"
std::string formatTimestamp(const LocalDateTime& t);
// Calendar fields of a UTC instant (proleptic Gregorian), used by FixedClock.
LocalDateTime utcDateTime(std::int64_t epochMs);

}  // namespace corvel
