/*
 * Maps status words and account codes to fixed screen texts by exact, case-sensitive comparison.
 */
#include "theme/screen_texts.h"
#include "core/status_words.h"

namespace corvel::theme {

// The returned views point at string literals, so they stay valid for the whole run.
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

std::string incomeLineText(std::string_view code)
{
    struct Line {
        std::string_view code;
        std::string_view text;
    };
    static constexpr Line kLines[] = {
        {"4010", "4010 - Guest Room Nights Revenue"},
        {"4020", "4020 - Restaurant, Room Service & Bar"},
        {"4040", "4040 - Commercial Mall Leases & CAM Fees"},
        {"5010", "5010 - Housekeeping & Guest Supplies"},
        {"5030", "5030 - Hospitality Staff Payroll & Salaries"},
    };
    for (const Line& line : kLines)
        if (line.code == code)
            return std::string(line.text);
    // An unlisted code stays visible: "4030" gives "4030". Returning a string by value also frees
    // the result from the caller's buffer.
    return std::string(code);
}

}  // namespace corvel::theme
