/*
 * Pins the theme library's colours to literal values, so a changed shade fails a test instead of
 * passing unnoticed. Parameterised suites feed rows of inputs and expected colours to one short
 * body each: first status words, then the light and dark palettes, then tones and tokens. A status
 * word reaches its colours either directly or through its tone, and one test compares the two
 * routes with each other. Tests do not depend on one another; the palette table they read is
 * constant.
 */
#include "theme/app_theme.h"
#include "theme/tokens.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <set>
#include <string>

using namespace corvel::theme;

namespace {

using corvel::testing::argbText;
using corvel::testing::caseName;
using corvel::testing::literal;

// Rows fill the members by position, and the five colours share one type, so two swapped values
// still compile and show up only as a failed comparison.
struct StatusCase {
    std::string word;
    Argb accent, lightBg, darkBg, lightText, darkText;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing row would be dumped as raw bytes.
void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << "word=" << literal(c.word) << ", accent=" << argbText(c.accent) << ", lightBg=" << argbText(c.lightBg)
        << ", darkBg=" << argbText(c.darkBg) << ", lightText=" << argbText(c.lightText)
        << ", darkText=" << argbText(c.darkText);
}

// Needs no state of its own: TestWithParam supplies GetParam(), and the class name ties the test
// body to its list of rows.
class StatusColors : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusColors, MatchLowerCasedWordOrFallBackToNeutral)
{
    const auto& c = GetParam();
    // The accent is looked up without a theme, so one value serves both; fill and text are asked
    // for once per theme.
    EXPECT_EQ(getStatusColor(c.word), c.accent);
    EXPECT_EQ(getStatusBg(googleLightTheme(), c.word), c.lightBg);
    EXPECT_EQ(getStatusBg(darkTheme(), c.word), c.darkBg);
    EXPECT_EQ(getStatusTextColor(googleLightTheme(), c.word), c.lightText);
    EXPECT_EQ(getStatusTextColor(darkTheme(), c.word), c.darkText);
}

// Each dark fill is the accent with alpha 0x33, that is 20 % of 255 (51), while the light fills
// are opaque pale shades. Text cannot be derived the same way: for "occupied" the dark text is
// 0xFF4285F4 but the accent is 0xFF1A73E8. GoogleTest wants unique, non-empty test names, so the
// suite relies on caseName to tell apart words that differ only in case or a trailing space, and
// to name the empty word.
INSTANTIATE_TEST_SUITE_P(
    Words, StatusColors,
    testing::Values(StatusCase{"available", 0xFF10B981, 0xFFDEF7EC, 0x3310B981, 0xFF047857, 0xFF10B981},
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
    [](const testing::TestParamInfo<StatusCase>& info) { return caseName(info.param.word); });

// Every colour of the two palettes, by name: the colour scheme, the component
// styles and the named colours screens read. Each row gives how to read the value
// from a theme, then the light and the dark value.
struct PaletteRow {
    const char* name;
    // A plain function pointer, so that a row can hold either a capture-free lambda or a free
    // function such as borderColor.
    Argb (*read)(const Theme&);
    Argb light, dark;
};

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kBlack = 0xFF000000;

// A pointer to member cannot name a field nested inside scheme or components, so these wrap the
// access in a capture-free lambda, which converts to the type of PaletteRow::read. Both macros are
// undefined after the table, so their short names do not leak into later code.
#define SCHEME(field) [](const Theme& t) { return t.scheme.field; }
#define COMPONENT(field) [](const Theme& t) { return t.components.field; }

// Light and dark are independent columns: the error colour is 0xFFEF4444 in both, yet onError is
// white in one and black in the other. Some shades can be reached by two routes, such as
// canvasColor and scheme.windowBackground, so changing one of them means checking the row of the
// other.
const PaletteRow kPalette[] = {
    // Colour scheme.
    {"scheme.primary", SCHEME(primary), 0xFF1A73E8, 0xFF4F46E5},
    {"scheme.onPrimary", SCHEME(onPrimary), kWhite, kWhite},
    {"scheme.secondary", SCHEME(secondary), 0xFF00897B, 0xFF06B6D4},
    {"scheme.onSecondary", SCHEME(onSecondary), kBlack, kBlack},
    {"scheme.error", SCHEME(error), 0xFFEF4444, 0xFFEF4444},
    {"scheme.onError", SCHEME(onError), kWhite, kBlack},
    {"scheme.surface", SCHEME(surface), kWhite, 0xFF121829},
    {"scheme.onSurface", SCHEME(onSurface), 0xFF0F172A, 0xFFF9FAFB},
    {"scheme.background", SCHEME(background), kWhite, 0xFF121212},
    {"scheme.onBackground", SCHEME(onBackground), kBlack, kWhite},
    {"scheme.primaryColor", SCHEME(primaryColor), 0xFF1A73E8, 0xFF4F46E5},
    {"scheme.windowBackground", SCHEME(windowBackground), 0xFFF8FAFC, 0xFF0A0E1A},
    // Cards.
    {"card.fill", COMPONENT(cardFill), kWhite, 0xFF182038},
    {"card.border", COMPONENT(cardBorder), 0xFFE2E8F0, 0xFF232D4B},
    // Filled buttons.
    {"filledButton.background", COMPONENT(filledButtonBackground), 0xFF1A73E8, 0xFF4F46E5},
    {"filledButton.text", COMPONENT(filledButtonText), kWhite, kWhite},
    // Outlined buttons.
    {"outlinedButton.text", COMPONENT(outlinedButtonText), 0xFF1A73E8, 0xFFF9FAFB},
    {"outlinedButton.border", COMPONENT(outlinedButtonBorder), 0xFFCBD5E1, 0xFF232D4B},
    // Text fields.
    {"field.fill", COMPONENT(fieldFill), kWhite, 0xFF182038},
    {"field.border", COMPONENT(fieldBorder), 0xFFE2E8F0, 0xFF232D4B},
    {"field.focusedBorder", COMPONENT(fieldFocusedBorder), 0xFF1A73E8, 0xFF4F46E5},
    {"field.label", COMPONENT(fieldLabel), 0xFF475569, 0xFF9CA3AF},
    {"field.hint", COMPONENT(fieldHint), 0xFF64748B, 0xFF6B7280},
    // Dialogs.
    {"dialog.background", COMPONENT(dialogBackground), kWhite, 0xFF121829},
    {"dialog.border", COMPONENT(dialogBorder), 0xFFE2E8F0, 0xFF232D4B},
    {"dialog.title", COMPONENT(dialogTitle), 0xFF0F172A, 0xFFF9FAFB},
    {"dialog.body", COMPONENT(dialogBody), 0xFF475569, 0xFF9CA3AF},
    // Top application bar.
    {"appBar.background", COMPONENT(appBarBackground), kWhite, 0xFF121829},
    {"appBar.title", COMPONENT(appBarTitle), 0xFF0F172A, 0xFFF9FAFB},
    // Dividers.
    {"divider", COMPONENT(divider), 0xFFE2E8F0, 0xFF232D4B},
    // Named colours.
    {"textPrimaryColor", textPrimaryColor, 0xFF0F172A, 0xFFF9FAFB},
    {"textSecondaryColor", textSecondaryColor, 0xFF475569, 0xFF9CA3AF},
    {"textMutedColor", textMutedColor, 0xFF64748B, 0xFF6B7280},
    {"borderColor", borderColor, 0xFFE2E8F0, 0xFF232D4B},
    {"surfaceColor", surfaceColor, 0xFFFFFFFF, 0xFF121829},
    {"cardColor", cardColor, 0xFFFFFFFF, 0xFF182038},
    {"canvasColor", canvasColor, 0xFFF8FAFC, 0xFF0A0E1A},
    {"tableHeaderColor", tableHeaderColor, 0xFFF1F5F9, 0xFF121829},
};

#undef SCHEME
#undef COMPONENT

// Prints the name alone; the function pointer would add only an address that can differ from run
// to run.
void PrintTo(const PaletteRow& row, std::ostream* os)
{
    *os << row.name;
}

// 0xAARRGGBB, so that a failure reads like the palette.
std::string hex(Argb colour)
{
    // "0x", eight digits and the terminating null fill exactly 11 bytes. The zero padding keeps a
    // transparent alpha visible: 0x00123456 does not shrink to 0x123456.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(colour));
    return text;
}

class Palette : public testing::TestWithParam<PaletteRow> {};

TEST_P(Palette, GivesTheLightAndTheDarkValue)
{
    const PaletteRow& row = GetParam();
    // Comparing texts makes a mismatch show 0xFF1A73E8 rather than 4279923688. No strictness is
    // lost, since different 32-bit colours give different texts.
    EXPECT_EQ(hex(row.read(googleLightTheme())), hex(row.light));
    EXPECT_EQ(hex(row.read(darkTheme())), hex(row.dark));
}

// Each table row becomes a test of its own, so a new row is covered without more code, and a
// failure names the colour it concerns.
INSTANTIATE_TEST_SUITE_P(Colours, Palette, testing::ValuesIn(kPalette),
                         [](const testing::TestParamInfo<PaletteRow>& info) { return caseName(info.param.name); });

TEST(Themes, CarryTheirBrightnessAndFont)
{
    const Theme light = googleLightTheme();
    const Theme dark = darkTheme();
    EXPECT_EQ(light.scheme.brightness, Brightness::Light);
    EXPECT_EQ(dark.scheme.brightness, Brightness::Dark);
    // The helper has to agree with the brightness stored in the scheme, which is checked just
    // above.
    EXPECT_TRUE(isLight(light));
    EXPECT_FALSE(isLight(dark));
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(light.fontFamily, "Segoe UI");
    EXPECT_STREQ(dark.fontFamily, "Segoe UI");
}

TEST(Opacity, ReplacesAlphaRoundingHalvesAway)
{
    // 0.2 * 255 is 51, or 0x33; the lower 24 bits pass through unchanged.
    EXPECT_EQ(withOpacity(0xFF10B981, 0.2), 0x3310B981u);
    EXPECT_EQ(withOpacity(0xFF10B981, 0.15), 0x2610B981u);  // 38.25 -> 38
    EXPECT_EQ(withOpacity(0xFF4285F4, 0.4), 0x664285F4u);
    // The old alpha is dropped, not scaled: multiplying would leave it at 0 here, yet an opacity
    // of 1.0 gives 0xFF.
    EXPECT_EQ(withOpacity(0x00123456, 1.0), 0xFF123456u);
    EXPECT_EQ(withOpacity(0xFF123456, 0.0), 0x00123456u);
    EXPECT_EQ(withOpacity(0xFF000000, 0.5), 0x80000000u);  // 127.5 -> 128
}

}  // namespace

// Tokens and tones.

namespace {

// Both sides are computed, so a shade changed consistently in both places passes here and is
// caught by the literal rows elsewhere. "occupied" cannot share Tone::Accent: its light text is
// 0xFF1557B0, while the rows of DrawnToneTest give Accent 0xFF1A73E8.
TEST(Tones, EachToneShowsItsStatusRowInBothThemes)
{
    // The tone of a word and the word's own status colours must never drift apart:
    // badges coloured by tone sit next to ones coloured by status.
    for (const char* word : {"available", "occupied", "reserved", "dirty", "inspected", "checked_out"}) {
        // All words run through the same assertions, so the trace is what tells which one failed.
        SCOPED_TRACE(word);
        const ToneColours tone = toneColours(statusTone(word));
        // The extra parentheses stop the macro from splitting the braced pair at its comma. Both
        // halves are equal because the accent does not depend on the theme.
        EXPECT_EQ(tone.color, (TokenPair{getStatusColor(word), getStatusColor(word)}));
        EXPECT_EQ(tone.text,
                  (TokenPair{getStatusTextColor(googleLightTheme(), word), getStatusTextColor(darkTheme(), word)}));
        EXPECT_EQ(tone.fill, (TokenPair{getStatusBg(googleLightTheme(), word), getStatusBg(darkTheme(), word)}));
        // Only the dark half is derived from the accent: 0.15 gives alpha 0x26, so "dirty" becomes
        // 0x26EF4444, weaker than the 0x33 of its fill. The light half is an opaque shade, pinned
        // for several tones in DrawnToneTest.
        EXPECT_EQ(tone.softFill.dark, withOpacity(getStatusColor(word), 0.15));
        // A mark mixes two sources: the status text colour in the light theme, the plain accent in
        // the dark one. For "occupied" the dark half is thus 0xFF1A73E8, not the 0xFF4285F4 of its
        // dark text.
        EXPECT_EQ(tone.mark, (TokenPair{getStatusTextColor(googleLightTheme(), word), getStatusColor(word)}));
    }
}

// The colours the screens draw from a tone, light and dark, 0xAARRGGBB.
struct DrawnCase {
    const char* where;
    Tone tone;
    // A pointer to member, so each row picks the role it checks and a single test body serves them
    // all.
    TokenPair ToneColours::*field;
    TokenPair expected;
};

void PrintTo(const DrawnCase& c, std::ostream* os)
{
    *os << c.where << ": light=" << argbText(c.expected.light) << ", dark=" << argbText(c.expected.dark);
}

class DrawnToneTest : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnToneTest, ShowsTheColoursOfItsScreen)
{
    // The call and the member access bind tighter than .*, so the field chosen by the row is
    // applied to the colours returned for its tone.
    EXPECT_EQ(toneColours(GetParam().tone).*GetParam().field, GetParam().expected);
}

// The alpha bytes follow from the percentages: 12 % of 255 is 30.6, rounded to 31 (0x1F), 15 %
// gives 0x26 and 20 % gives 0x33. A tint is built on the accent and a textTint on the text colour,
// so for Accent the dark halves differ: 0x331A73E8 against 0x334285F4. Glaze and wash keep one
// alpha in both themes, whereas softFill is opaque in the light one.
INSTANTIATE_TEST_SUITE_P(
    Screens, DrawnToneTest,
    ::testing::Values(
        // Folio category badges: text on a 15 % fill.
        DrawnCase{"spa badge text", Tone::Violet, &ToneColours::mark, {0xFF6D28D9, 0xFF8B5CF6}},
        DrawnCase{"spa badge fill", Tone::Violet, &ToneColours::softFill, {0xFFEDE9FE, 0x268B5CF6}},
        DrawnCase{"payment badge text", Tone::Success, &ToneColours::mark, {0xFF047857, 0xFF10B981}},
        DrawnCase{"food badge text", Tone::Warning, &ToneColours::mark, {0xFFB45309, 0xFFF59E0B}},
        DrawnCase{"food badge fill", Tone::Warning, &ToneColours::softFill, {0xFFFEF3C7, 0x26F59E0B}},
        DrawnCase{"other badge text", Tone::Accent, &ToneColours::mark, {0xFF1A73E8, 0xFF1A73E8}},
        DrawnCase{"other badge fill", Tone::Accent, &ToneColours::softFill, {0xFFE8F0FE, 0x261A73E8}},
        // Folio header: status pill on a 20 % fill, balance.
        DrawnCase{"settled pill text", Tone::Success, &ToneColours::text, {0xFF047857, 0xFF10B981}},
        DrawnCase{"settled pill fill", Tone::Success, &ToneColours::fill, {0xFFDEF7EC, 0x3310B981}},
        DrawnCase{"open pill text", Tone::Warning, &ToneColours::text, {0xFFB45309, 0xFFF59E0B}},
        DrawnCase{"open pill fill", Tone::Warning, &ToneColours::fill, {0xFFFEF3C7, 0x33F59E0B}},
        DrawnCase{"owed balance", Tone::Danger, &ToneColours::text, {0xFFB91C1C, 0xFFEF4444}},
        // Ledger account types: text on the text at 12 % (light) or 20 % (dark).
        DrawnCase{"asset type", Tone::Accent, &ToneColours::text, {0xFF1A73E8, 0xFF4285F4}},
        DrawnCase{"asset fill", Tone::Accent, &ToneColours::textTint, {0x1F1A73E8, 0x334285F4}},
        DrawnCase{"equity type", Tone::Violet, &ToneColours::text, {0xFF6D28D9, 0xFF8B5CF6}},
        DrawnCase{"revenue fill", Tone::Success, &ToneColours::textTint, {0x1F047857, 0x3310B981}},
        DrawnCase{"unknown type", Tone::Neutral, &ToneColours::text, {0xFF475569, 0xFF9CA3AF}},
        // Housekeeping: rush priority badge; the next-step buttons.
        DrawnCase{"rush badge fill", Tone::Danger, &ToneColours::fill, {0xFFFEE2E2, 0x33EF4444}},
        DrawnCase{"start cleaning", Tone::Accent, &ToneColours::color, {0xFF1A73E8, 0xFF1A73E8}},
        DrawnCase{"mark completed", Tone::Warning, &ToneColours::color, {0xFFF59E0B, 0xFFF59E0B}},
        // Dashboard and mall icon tiles: the accent at 12 % (light) or 20 % (dark).
        DrawnCase{"revenue tile icon", Tone::Violet, &ToneColours::color, {0xFF8B5CF6, 0xFF8B5CF6}},
        DrawnCase{"revenue tile", Tone::Violet, &ToneColours::tint, {0x1F8B5CF6, 0x338B5CF6}},
        DrawnCase{"movement tile icon", Tone::Sky, &ToneColours::color, {0xFF0284C7, 0xFF0284C7}},
        DrawnCase{"lease tile", Tone::Accent, &ToneColours::tint, {0x1F1A73E8, 0x331A73E8}},
        // Mall lease status badge.
        DrawnCase{"active lease fill", Tone::Success, &ToneColours::softFill, {0xFFDEF7EC, 0x2610B981}},
        // Tape chart: a unit's edge, stronger in the dark theme.
        DrawnCase{"dirty unit edge", Tone::Danger, &ToneColours::outline, {0x59EF4444, 0x80EF4444}},
        // Unit action sheet icon tiles; booking site endpoint badges.
        DrawnCase{"check-in action tile", Tone::Success, &ToneColours::glaze, {0x1F10B981, 0x1F10B981}},
        DrawnCase{"GET endpoint badge", Tone::Success, &ToneColours::wash, {0x2610B981, 0x2610B981}}),
    [](const auto& info) { return caseName(info.param.where); });

TEST(Tones, StatusWordsAreReadWithoutCaseAndUnknownOnesAreNeutral)
{
    // Case is ignored but spaces are not trimmed, so the padded word at the end is neutral. This
    // has to match the fallback checked in StatusColors, or a word would get different colours by
    // the two routes.
    EXPECT_EQ(statusTone("DiRtY"), Tone::Danger);
    EXPECT_EQ(statusTone("Available"), Tone::Success);
    EXPECT_EQ(statusTone("confirmed"), Tone::Neutral);
    EXPECT_EQ(statusTone(""), Tone::Neutral);
    EXPECT_EQ(statusTone("dirty "), Tone::Neutral);
}

TEST(Tokens, EveryTokenHasAValueAndThePaletteOnesFollowThePalettes)
{
    // Only these are meant to vanish in the dark theme.
    const std::set<Token> fadeOutInDark = {Token::RaisedShadow, Token::PendingBorder, Token::AccentGlow,
                                           Token::SuccessBorderFading};
    // Walks the enumeration by number, which needs its values to run from 0 without gaps and Count
    // to come last. A token added before Count is then checked automatically.
    for (int i = 0; i < int(Token::Count); ++i) {
        SCOPED_TRACE(i);
        const TokenPair pair = tokenPair(Token(i));
        // The shift leaves only the alpha byte, so a token that came back as plain 0 fails. The
        // light half has no exceptions.
        EXPECT_NE(pair.light >> 24, 0u);
        // The set only excuses tokens from this check; it does not prove that they vanish.
        // PendingBorder is pinned below, AccentGlow and SuccessBorderFading in LayerTest.
        if (!fadeOutInDark.contains(Token(i))) {
            EXPECT_NE(pair.dark >> 24, 0u);
        }
    }
    // These three pairs repeat the palette rows for textPrimaryColor, tableHeaderColor and
    // filledButton.background.
    EXPECT_EQ(tokenPair(Token::TextPrimary), (TokenPair{0xFF0F172A, 0xFFF9FAFB}));
    EXPECT_EQ(tokenPair(Token::TableHeader), (TokenPair{0xFFF1F5F9, 0xFF121829}));
    EXPECT_EQ(tokenPair(Token::ButtonFill), (TokenPair{0xFF1A73E8, 0xFF4F46E5}));
    EXPECT_EQ(tokenPair(Token::Scrim), (TokenPair{0x52000000, 0x99000000}));
    // Invisible in the dark theme, but the comparison covers all 32 bits, so the colour under the
    // zero alpha must still be F59E0B.
    EXPECT_EQ(tokenPair(Token::PendingBorder), (TokenPair{0x66F59E0B, 0x00F59E0B}));
}

// The translucent layers the screens draw, light and dark, 0xAARRGGBB: each is its
// base colour at the strength the screen was designed with.
struct LayerCase {
    const char* where;
    Token token;
    TokenPair expected;
};

void PrintTo(const LayerCase& c, std::ostream* os)
{
    *os << c.where << ": light=" << argbText(c.expected.light) << ", dark=" << argbText(c.expected.dark);
}

class LayerTest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerTest, IsItsBaseAtItsStrength)
{
    // Compares the finished pair, so a wrong base colour and a wrong strength both fail here.
    EXPECT_EQ(tokenPair(GetParam().token), GetParam().expected);
}

// Strengths show in the top byte: 0x0F is 6 % of 255 (15.3, rounded to 15), and 0x4D is 30 %
// (76.5, rounded up to 77). The base may change with the theme while the strength stays, as in the
// field selection: 0x591A73E8 and 0x594F46E5.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayerTest,
    ::testing::Values(LayerCase{"brand accent", Token::Accent, {0xFF1A73E8, 0xFF1A73E8}},
                      LayerCase{"text on a solid fill", Token::OnAccent, {0xFFFFFFFF, 0xFFFFFFFF}},
                      LayerCase{"tab hover", Token::AccentWash, {0x0F1A73E8, 0x0F1A73E8}},
                      LayerCase{"selected rail entry", Token::AccentSelected, {0x1F1A73E8, 0x1F1A73E8}},
                      LayerCase{"code selection", Token::AccentSelection, {0x991A73E8, 0x991A73E8}},
                      LayerCase{"glow under the mark", Token::AccentGlow, {0x401A73E8, 0x001A73E8}},
                      LayerCase{"field selection", Token::PrimarySelection, {0x591A73E8, 0x594F46E5}},
                      LayerCase{"sandbox badge border", Token::SuccessBorderFading, {0x4D10B981, 0x0010B981}},
                      LayerCase{"banner glass", Token::OnAccentFaint, {0x33FFFFFF, 0x33FFFFFF}},
                      LayerCase{"banner caption", Token::OnAccentSoft, {0xD9FFFFFF, 0xD9FFFFFF}},
                      LayerCase{"table row line", Token::BorderSoft, {0x99E2E8F0, 0x99232D4B}},
                      LayerCase{"pressed sheet action", Token::PressedOverlay, {0x140F172A, 0x14F9FAFB}},
                      LayerCase{"hovered switcher row", Token::RowHover, {0x14475569, 0x149CA3AF}},
                      LayerCase{"card shadow", Token::CardShadow, {0x04000000, 0x12000000}}),
    [](const auto& info) { return caseName(info.param.where); });

}  // namespace
