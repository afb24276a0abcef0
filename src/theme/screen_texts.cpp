#include "theme/screen_texts.h"
#include "core/status_words.h"

namespace corvel::theme {

std::string_view housekeepingStepLabel(std::string_view nextStatus)
{
    if (nextStatus == words::kInProgress)
        return "Start Cleaning";
    if (nextStatus == words::kCompleted)
        return "Mark Completed";
    if (nextStatus == words::kInspected)
        return "Supervisor Inspect";
    return {};
}

}  // namespace corvel::theme
