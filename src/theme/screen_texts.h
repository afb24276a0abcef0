#pragma once

// Fixed texts of the screens that go with a domain value, kept out of the core.

#include <string>
#include <string_view>

namespace corvel::theme {

// Why a reservation card's "Folio" (and the tape chart's folio action) is not
// offered: the guest does not hold the one folio the folio screen shows.
inline constexpr std::string_view kNoOpenFolioText = "No open folio for this guest";

// The label of the housekeeping button that moves a task to `nextStatus`:
// "in_progress" "Start Cleaning", "completed" "Mark Completed", "inspected"
// "Supervisor Inspect"; empty for any other word.
std::string_view housekeepingStepLabel(std::string_view nextStatus);

// The text of an income statement line, by its account code ("4010" "4010 - Guest Room
// Nights Revenue"); the code alone for a code without a text of its own.
std::string incomeLineText(std::string_view code);

}  // namespace corvel::theme
