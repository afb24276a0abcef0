/*
 * Keeps a table of change counts, with a row for each kind and a column for each list, and turns
 * it into the text shown before a property switch. Recording a change raises the columns of the
 * lists it altered, and loading a list zeroes its column. The summary reads just the columns of
 * the lists that the target reloads, so counts stay in it until loaded() is called for those
 * lists.
 */
#include "core/changes_since_load.h"

#include "core/format.h"

#include <algorithm>
#include <bit>

namespace corvel {
namespace {

struct KindText {
    ChangeKind kind;
    LoadedList::Bit list;  // where a change of this kind is made
    const char* one;
    const char* many;
};

// In the order of ChangeKind.
constexpr KindText kKinds[kChangeKindCount] = {
    {ChangeKind::CheckIn, LoadedList::Reservations, "check-in", "check-ins"},
    {ChangeKind::CheckOut, LoadedList::Reservations, "check-out", "check-outs"},
    {ChangeKind::NewReservation, LoadedList::Reservations, "new reservation", "new reservations"},
    {ChangeKind::UnitChange, LoadedList::Units, "unit change", "unit changes"},
    {ChangeKind::TaskStep, LoadedList::Tasks, "housekeeping update", "housekeeping updates"},
    {ChangeKind::FolioLine, LoadedList::Folio, "folio line", "folio lines"},
    {ChangeKind::NewLease, LoadedList::Leases, "new lease", "new leases"},
    {ChangeKind::AccountChange, LoadedList::Accounts, "account change", "account changes"},
};

std::string counted(std::size_t n, const KindText& text)
{
    return std::to_string(n) + " " + (n == 1 ? text.one : text.many);
}

}  // namespace

LoadedLists listsLoadedFor(const PropertyModel& target)
{
    const LoadedLists always = LoadedList::Units | LoadedList::Accounts | LoadedList::Folio;
    // The match is exact and case-sensitive; any other text gets reservations and tasks.
    if (target.type == "mall_commercial")
        return always | LoadedList::Leases;
    return always | LoadedList::Reservations | LoadedList::Tasks;
}

std::size_t ChangesSinceLoad::slot(LoadedList::Bit list)
{
    // The bit's position is the column: Tasks is 1u << 2, so it gives 2. Exactly one bit must be
    // set, since 0 would give 32, past the end of a row.
    return static_cast<std::size_t>(std::countr_zero(static_cast<LoadedLists>(list)));
}

void ChangesSinceLoad::record(ChangeKind kind, LoadedLists lists)
{
    // A check-in that alters Reservations and Units adds one to both columns, so summing a row can
    // count one change twice.
    auto& row = m_counts[static_cast<std::size_t>(kind)];
    for (std::size_t i = 0; i < kListCount; ++i)
        if ((lists >> i) & 1u)
            ++row[i];
}

void ChangesSinceLoad::loaded(LoadedLists lists)
{
    for (auto& row : m_counts)
        for (std::size_t i = 0; i < kListCount; ++i)
            if ((lists >> i) & 1u)
                row[i] = 0;
}

std::size_t ChangesSinceLoad::count(ChangeKind kind, LoadedList::Bit list) const
{
    return m_counts[static_cast<std::size_t>(kind)][slot(list)];
}

// Can be false while discardSummary is empty, as when a new reservation is the one change and the
// target is a mall.
bool ChangesSinceLoad::empty() const
{
    return std::all_of(m_counts.begin(), m_counts.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(), [](std::size_t n) { return n == 0; });
    });
}

std::string discardSummary(const ChangesSinceLoad& changes, const PropertyModel& target)
{
    const LoadedLists reloaded = listsLoadedFor(target);
    std::array<std::size_t, kChangeKindCount> lost{};
    // Totals are gathered before any text is built because later rows, such as TaskStep, can still
    // add to UnitChange. With two check-ins that altered units and one unit change, a switch to a
    // mall gives "3 unit changes".
    for (const KindText& k : kKinds) {
        const auto at = static_cast<std::size_t>(k.kind);
        if ((reloaded & k.list) != 0)
            lost[at] += changes.count(k.kind, k.list);
        else if (k.list != LoadedList::Units && (reloaded & LoadedList::Units) != 0)
            // The change itself stays, but what it did to a unit goes with the units.
            lost[static_cast<std::size_t>(ChangeKind::UnitChange)] += changes.count(k.kind, LoadedList::Units);
    }
    std::string summary;
    for (const KindText& k : kKinds) {
        const std::size_t n = lost[static_cast<std::size_t>(k.kind)];
        if (n == 0)
            continue;
        if (!summary.empty())
            summary += ", ";
        summary += counted(n, k);
    }
    return summary;
}

std::string discardNotice(const ChangesSinceLoad& changes, const PropertyModel& target)
{
    const std::string summary = discardSummary(changes, target);
    if (summary.empty())
        return {};
    const std::string name = trimmed(target.name);
    return "Switching to " + (name.empty() ? std::string("the new property") : name) +
           " reloads its demonstration data and discards: " + summary + ".";
}

}  // namespace corvel
