/*
 * Builds the light and dark palettes and answers colour questions from constants. The named
 * colours look only at the theme's brightness, through isLight, and return their own literals, so
 * editing a palette field does not move them: a new cardFill leaves cardColor as it was. Status
 * colours all go through rowFor, which finds the table row for a word; the callers then pick the
 * column that suits the theme.
 */
#include "theme/app_theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace corvel::theme {
namespace {

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kBlack = 0xFF000000;

// Rows in lookup order; the neutral row is last.
struct StatusRow {
    std::string_view word;
    Argb accent, lightBg, lightText, darkText;
};
// A new status goes before the last row, which rowFor uses as its fallback. Words must be lower
// case, or the lookup cannot match them.
constexpr std::array<StatusRow, 6> kStatusRows{{
    {"available", 0xFF10B981, 0xFFDEF7EC, 0xFF047857, 0xFF10B981},
    {"occupied", 0xFF1A73E8, 0xFFE8F0FE, 0xFF1557B0, 0xFF4285F4},
    {"reserved", 0xFFF59E0B, 0xFFFEF3C7, 0xFFB45309, 0xFFF59E0B},
    {"dirty", 0xFFEF4444, 0xFFFEE2E2, 0xFFB91C1C, 0xFFEF4444},
    {"inspected", 0xFF00897B, 0xFFE6FFFA, 0xFF00695C, 0xFF14B8A6},
    {"", 0xFF64748B, 0xFFF1F5F9, 0xFF475569, 0xFF9CA3AF},
}};

// Folds only A to Z, independent of the locale: "Dirty" finds the "dirty" row. The reference
// points into the constant table, so it stays valid after the call.
const StatusRow& rowFor(std::string_view status)
{
    std::string lower(status);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // i + 1 leaves the fallback row out of the search.
    for (std::size_t i = 0; i + 1 < kStatusRows.size(); ++i)
        if (kStatusRows[i].word == lower)
            return kStatusRows[i];
    return kStatusRows.back();
}

}  // namespace

// The values are matched to the struct fields by position. Nearly all share the type Argb, so
// reordering fields in the header still compiles but shifts the colours here and in darkTheme.
Theme googleLightTheme()
{
    return {
        {Brightness::Light, 0xFF1A73E8, kWhite, 0xFF00897B, kBlack, 0xFFEF4444, kWhite, kWhite, 0xFF0F172A, kWhite,
         kBlack, 0xFF1A73E8, 0xFFF8FAFC},
        {kWhite, 0xFFE2E8F0, 0xFF1A73E8, kWhite, 0xFF1A73E8, 0xFFCBD5E1, kWhite, 0xFFE2E8F0, 0xFF1A73E8, 0xFF475569,
         0xFF64748B, kWhite, 0xFFE2E8F0, 0xFF0F172A, 0xFF475569, kWhite, 0xFF0F172A, 0xFFE2E8F0},
        "Segoe UI",
    };
}

Theme darkTheme()
{
    return {
        {Brightness::Dark, 0xFF4F46E5, kWhite, 0xFF06B6D4, kBlack, 0xFFEF4444, kBlack, 0xFF121829, 0xFFF9FAFB,
         0xFF121212, kWhite, 0xFF4F46E5, 0xFF0A0E1A},
        {0xFF182038, 0xFF232D4B, 0xFF4F46E5, kWhite, 0xFFF9FAFB, 0xFF232D4B, 0xFF182038, 0xFF232D4B, 0xFF4F46E5,
         0xFF9CA3AF, 0xFF6B7280, 0xFF121829, 0xFF232D4B, 0xFFF9FAFB, 0xFF9CA3AF, 0xFF121829, 0xFFF9FAFB, 0xFF232D4B},
        "Segoe UI",
    };
}

bool isLight(const Theme& t)
{
    return t.scheme.brightness == Brightness::Light;
}

Argb textPrimaryColor(const Theme& t)
{
    return isLight(t) ? 0xFF0F172A : 0xFFF9FAFB;
}
Argb textSecondaryColor(const Theme& t)
{
    return isLight(t) ? 0xFF475569 : 0xFF9CA3AF;
}
Argb textMutedColor(const Theme& t)
{
    return isLight(t) ? 0xFF64748B : 0xFF6B7280;
}
Argb borderColor(const Theme& t)
{
    return isLight(t) ? 0xFFE2E8F0 : 0xFF232D4B;
}
Argb surfaceColor(const Theme& t)
{
    return isLight(t) ? 0xFFFFFFFF : 0xFF121829;
}
Argb cardColor(const Theme& t)
{
    return isLight(t) ? 0xFFFFFFFF : 0xFF182038;
}
Argb canvasColor(const Theme& t)
{
    return isLight(t) ? 0xFFF8FAFC : 0xFF0A0E1A;
}
Argb tableHeaderColor(const Theme& t)
{
    return isLight(t) ? 0xFFF1F5F9 : 0xFF121829;
}

Argb getStatusColor(std::string_view status)
{
    return rowFor(status).accent;
}

Argb getStatusBg(const Theme& t, std::string_view status)
{
    const StatusRow& row = rowFor(status);
    // The dark theme has no fill column and thins the accent instead: 0.2 * 255 = 51, so
    // "available" gives 0x3310B981.
    return isLight(t) ? row.lightBg : withOpacity(row.accent, 0.2);
}

Argb getStatusTextColor(const Theme& t, std::string_view status)
{
    const StatusRow& row = rowFor(status);
    return isLight(t) ? row.lightText : row.darkText;
}

Argb withOpacity(Argb color, double opacity)
{
    // Without the clamp an opacity of 2.0 would give 510, whose top bit is lost in the shift,
    // leaving alpha 0xFE.
    const auto alpha = static_cast<Argb>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    return (alpha << 24) | (color & 0x00FFFFFF);
}

}  // namespace corvel::theme
