#include "theme/screen_texts.h"

namespace corvel::theme {

std::string_view housekeepingStepLabel(std::string_view nextStatus)
{
    if (nextStatus == "in_progress")
        return "Start Cleaning";
    if (nextStatus == "completed")
        return "Mark Completed";
    if (nextStatus == "inspected")
        return "Supervisor Inspect";
    return {};
}

}  // namespace corvel::theme
