#pragma once

// Fixed texts of the screens that go with a domain value, kept out of the core.

#include <string_view>

namespace corvel::theme {

// The label of the housekeeping button that moves a task to `nextStatus`:
// "in_progress" "Start Cleaning", "completed" "Mark Completed", "inspected"
// "Supervisor Inspect"; empty for any other word.
std::string_view housekeepingStepLabel(std::string_view nextStatus);

}  // namespace corvel::theme
