#include "core/front_office_rules.h"

#include "core/format.h"
#include "core/pms_state.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace corvel {
namespace {

// Decimal order of magnitude of a plain decimal text ("0.0012" -> -3, "450" -> 2)
// plus its exponent; only used to tell an overflow from an underflow.
long long magnitudeOf(std::string_view number)
{
    long long exponent = 0;
    const auto e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view exp = number.substr(e + 1);
        if (!exp.empty() && exp.front() == '+')
            exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
        number = number.substr(0, e);
    }
    if (!number.empty() && number.front() == '-')
        number.remove_prefix(1);
    const auto point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const auto firstDigit = whole.find_first_not_of('0');
    if (firstDigit != std::string_view::npos)
        return exponent + static_cast<long long>(whole.size() - firstDigit) - 1;
    if (point == std::string_view::npos)
        return exponent;
    const std::string_view fraction = number.substr(point + 1);
    const auto firstFraction = fraction.find_first_not_of('0');
    return exponent - static_cast<long long>(firstFraction == std::string_view::npos
                                                 ? fraction.size()
                                                 : firstFraction) - 1;
}

}  // namespace

double parseNightlyRate(std::string_view text)
{
    std::string_view t = text;
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = t.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return kDefaultNightlyRate;
    t = t.substr(first, t.find_last_not_of(blanks) - first + 1);
    // from_chars takes no leading '+'; a second sign after it stays an error.
    if (t.size() > 1 && t.front() == '+' && t[1] != '-' && t[1] != '+')
        t.remove_prefix(1);
    // Words such as "inf" and "nan" parse but are not finite: rejected below.
    double value = 0.0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value,
                                           std::chars_format::general);
    if (end != t.data() + t.size())
        return kDefaultNightlyRate;
    if (ec == std::errc::result_out_of_range) {
        if (magnitudeOf(t) < 0)
            return t.front() == '-' ? -0.0 : 0.0;
        return kDefaultNightlyRate;
    }
    if (ec != std::errc() || !std::isfinite(value))
        return kDefaultNightlyRate;
    return value;
}

std::string bookingReference(int year, std::int64_t id)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "BK-%04d-%03lld", year, static_cast<long long>(id));
    return buf;
}

const std::vector<int>& stayDurationChoices()
{
    static const std::vector<int> choices{1, 2, 3, 5, 7, 14};
    return choices;
}

ReservationModel buildNewReservation(const PmsState& state, const NewReservationInput& input)
{
    const Clock& clock = state.clock();
    const std::int64_t now = clock.epochMilliseconds();
    const LocalDateTime today = clock.toLocal(now);
    // Whole days of 24 h from now, as the local date they end on.
    const std::int64_t stayMs = std::int64_t{input.nights} * 24 * 60 * 60 * 1000;

    ReservationModel r;
    r.id = static_cast<std::int64_t>(state.reservations().size()) + 1;
    r.bookingRef = bookingReference(today.year, r.id);
    r.propertyId = state.currentProperty().id;
    r.roomType = "Deluxe Ocean King";
    r.guestName = input.guestName;
    r.guestEmail = input.guestEmail;
    r.guestPhone = input.guestPhone;
    r.checkInDate = formatDate(today);
    r.checkOutDate = formatDate(clock.toLocal(now + stayMs));
    r.nightlyRate = input.nightlyRate;
    r.totalAmount = input.nights * input.nightlyRate;
    r.status = "confirmed";
    r.folioId = r.id;
    r.balanceDue = 0.0;
    return r;
}

std::vector<std::size_t> checkInCandidates(const std::vector<UnitModel>& units)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].status == "available")
            out.push_back(i);
    return out;
}

std::optional<HousekeepingStep> nextHousekeepingStep(std::string_view status)
{
    if (status == "inspected")
        return std::nullopt;
    if (status == "in_progress")
        return HousekeepingStep{"Mark Completed", 0xFFF59E0B, "completed"};
    if (status == "completed")
        return HousekeepingStep{"Supervisor Inspect", 0xFF10B981, "inspected"};
    return HousekeepingStep{"Start Cleaning", 0xFF1A73E8, "in_progress"};
}

std::string taskTypeTitle(std::string_view taskType)
{
    std::string out = toUpperAscii(taskType);
    for (char& c : out)
        if (c == '_')
            c = ' ';
    return out;
}

PriorityTone priorityTone(std::string_view priority)
{
    if (priority == "rush")
        return PriorityTone::Rush;
    if (priority == "high")
        return PriorityTone::High;
    return PriorityTone::Normal;
}

bool reservationStatusMatches(const ReservationModel& r, std::string_view statusFilter)
{
    return statusFilter == "all" || r.status == statusFilter;
}

bool unitMatchesFilter(const UnitModel& u, std::string_view unitFilter)
{
    return unitFilter == "all" || u.status == unitFilter;
}

std::vector<UnitAction> unitActions(std::string_view status)
{
    if (status == "occupied")
        return {UnitAction::OpenFolio, UnitAction::CheckOut};
    if (status == "dirty")
        return {UnitAction::MarkClean};
    return {UnitAction::WalkIn};
}

int kpiColumnCount(double width)
{
    if (width > 1100)
        return 4;
    if (width > 650)
        return 2;
    return 1;
}

bool bookingsBesideBreakdown(double width)
{
    return width > 900;
}

int tileColumnCount(double width, double maxTile, double spacing)
{
    if (!(width > 0) || !(maxTile > 0))
        return 1;
    // The fewest columns whose tiles stay within maxTile: n*max + (n-1)*spacing >= width.
    const int n = static_cast<int>(std::ceil((width + spacing) / (maxTile + spacing)));
    return n < 1 ? 1 : n;
}

}  // namespace corvel
