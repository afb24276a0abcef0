#include "theme/app_theme.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace corvel::theme;

namespace {

struct StatusCase {
    std::string word;
    Argb accent, lightBg, darkBg, lightText, darkText;
};

class StatusColors : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusColors, MatchLowerCasedWordOrFallBackToNeutral)
{
    const auto& c = GetParam();
    EXPECT_EQ(getStatusColor(c.word), c.accent);
    EXPECT_EQ(getStatusBg(googleLightTheme(), c.word), c.lightBg);
    EXPECT_EQ(getStatusBg(darkTheme(), c.word), c.darkBg);
    EXPECT_EQ(getStatusTextColor(googleLightTheme(), c.word), c.lightText);
    EXPECT_EQ(getStatusTextColor(darkTheme(), c.word), c.darkText);
}


INSTANTIATE_TEST_SUITE_P(
    Words, StatusColors,
    testing::Values(
        StatusCase{"available", 0xFF10B981, 0xFFDEF7EC, 0x3310B981, 0xFF047857, 0xFF10B981},
        StatusCase{"AVAILABLE", 0xFF10B981, 0xFFDEF7EC, 0x3310B981, 0xFF047857, 0xFF10B981},
        StatusCase{"Available", 0xFF10B981, 0xFFDEF7EC, 0x3310B981, 0xFF047857, 0xFF10B981},
        StatusCase{"occupied", 0xFF1A73E8, 0xFFE8F0FE, 0x331A73E8, 0xFF1557B0, 0xFF4285F4},
        StatusCase{"reserved", 0xFFF59E0B, 0xFFFEF3C7, 0x33F59E0B, 0xFFB45309, 0xFFF59E0B},
        StatusCase{"DiRtY", 0xFFEF4444, 0xFFFEE2E2, 0x33EF4444, 0xFFB91C1C, 0xFFEF4444},
        StatusCase{"inspected", 0xFF00897B, 0xFFE6FFFA, 0x3300897B, 0xFF00695C, 0xFF14B8A6},
        StatusCase{"checked_in", 0xFF64748B, 0xFFF1F5F9, 0x3364748B, 0xFF475569, 0xFF9CA3AF},
        StatusCase{"confirmed", 0xFF64748B, 0xFFF1F5F9, 0x3364748B, 0xFF475569, 0xFF9CA3AF},
        StatusCase{"pending", 0xFF64748B, 0xFFF1F5F9, 0x3364748B, 0xFF475569, 0xFF9CA3AF},
        StatusCase{"", 0xFF64748B, 0xFFF1F5F9, 0x3364748B, 0xFF475569, 0xFF9CA3AF},
        StatusCase{"out_of_order", 0xFF64748B, 0xFFF1F5F9, 0x3364748B, 0xFF475569, 0xFF9CA3AF},
        // Only whole words match: a prefix or a padded word is neutral.
        StatusCase{"available ", 0xFF64748B, 0xFFF1F5F9, 0x3364748B, 0xFF475569, 0xFF9CA3AF},
        StatusCase{"dirt", 0xFF64748B, 0xFFF1F5F9, 0x3364748B, 0xFF475569, 0xFF9CA3AF}),
    [](const testing::TestParamInfo<StatusCase>& info) {
        std::string name = std::to_string(info.index) + "_";
        for (char c : info.param.word)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

struct NamedCase {
    const char* name;
    Argb (*fn)(const Theme&);
    Argb light, dark;
};

TEST(NamedColors, FollowTheThemeInForce)
{
    const NamedCase cases[] = {
        {"textPrimary", textPrimaryColor, 0xFF0F172A, 0xFFF9FAFB},
        {"textSecondary", textSecondaryColor, 0xFF475569, 0xFF9CA3AF},
        {"textMuted", textMutedColor, 0xFF64748B, 0xFF6B7280},
        {"border", borderColor, 0xFFE2E8F0, 0xFF232D4B},
        {"surface", surfaceColor, 0xFFFFFFFF, 0xFF121829},
        {"card", cardColor, 0xFFFFFFFF, 0xFF182038},
        {"canvas", canvasColor, 0xFFF8FAFC, 0xFF0A0E1A},
        {"tableHeader", tableHeaderColor, 0xFFF1F5F9, 0xFF121829},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fn(googleLightTheme()), c.light);
        EXPECT_EQ(c.fn(darkTheme()), c.dark);
    }
}

TEST(Themes, SchemesCarryTheirPrimaryAndPageColours)
{
    const Theme light = googleLightTheme();
    const Theme dark = darkTheme();
    EXPECT_TRUE(isLight(light));
    EXPECT_FALSE(isLight(dark));
    EXPECT_EQ(light.scheme.primary, 0xFF1A73E8u);
    EXPECT_EQ(dark.scheme.primary, 0xFF4F46E5u);
    EXPECT_EQ(light.scheme.windowBackground, 0xFFF8FAFCu);
    EXPECT_EQ(dark.scheme.windowBackground, 0xFF0A0E1Au);
    EXPECT_EQ(dark.scheme.onError, 0xFF000000u);
    EXPECT_EQ(dark.components.cardFill, 0xFF182038u);
    EXPECT_EQ(light.components.outlinedButtonBorder, 0xFFCBD5E1u);
    EXPECT_EQ(dark.components.outlinedButtonText, 0xFFF9FAFBu);
}

TEST(Opacity, ReplacesAlphaRoundingHalvesAway)
{
    EXPECT_EQ(withOpacity(0xFF10B981, 0.2), 0x3310B981u);
    EXPECT_EQ(withOpacity(0xFF10B981, 0.15), 0x2610B981u);  // 38.25 -> 38
    EXPECT_EQ(withOpacity(0xFF4285F4, 0.4), 0x664285F4u);
    EXPECT_EQ(withOpacity(0x00123456, 1.0), 0xFF123456u);
    EXPECT_EQ(withOpacity(0xFF123456, 0.0), 0x00123456u);
    EXPECT_EQ(withOpacity(0xFF000000, 0.5), 0x80000000u);  // 127.5 -> 128
}

}  // namespace
