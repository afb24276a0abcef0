/*
 * Resolves colour tokens and tones into pairs, the light theme's colour first and the dark theme's
 * second. tokenPair takes its colours from the two themes, from literals, or from either thinned
 * with withOpacity. Tones take another path: statusTone turns a status word into a tone, and
 * toneColours expands a tone into its set of pairs through familyOf, which asks the status table
 * for those tones that have a status word. Nothing is stored between calls.
 */
#include "theme/tokens.h"
#include "core/status_words.h"

#include <string>

namespace corvel::theme {
namespace {

// Repeats the light theme's primary as a separate constant, so a change to that primary does not
// reach the accent tokens.
constexpr Argb kAccent = 0xFF1A73E8;
constexpr Argb kSuccess = 0xFF10B981;
constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kBlack = 0xFF000000;

// A token that looks the same in both themes.
constexpr TokenPair same(Argb colour)
{
    return {colour, colour};
}

}  // namespace

// Builds both themes on each call and returns plain values, so a result depends on no theme
// object. Tokens read from a theme follow palette edits; those written as literals have to be
// changed here.
TokenPair tokenPair(Token token)
{
    const Theme light = googleLightTheme();
    const Theme dark = darkTheme();
    // There is no default label, which lets a compiler that checks enum switches report a token
    // added without a colour.
    switch (token) {
    case Token::Canvas: return {canvasColor(light), canvasColor(dark)};
    case Token::Surface: return {surfaceColor(light), surfaceColor(dark)};
    case Token::Card: return {cardColor(light), cardColor(dark)};
    case Token::TableHeader: return {tableHeaderColor(light), tableHeaderColor(dark)};
    case Token::WindowBackground: return {light.scheme.windowBackground, dark.scheme.windowBackground};
    case Token::TextPrimary: return {textPrimaryColor(light), textPrimaryColor(dark)};
    case Token::TextSecondary: return {textSecondaryColor(light), textSecondaryColor(dark)};
    case Token::TextMuted: return {textMutedColor(light), textMutedColor(dark)};
    case Token::Border: return {borderColor(light), borderColor(dark)};
    case Token::Divider: return {light.components.divider, dark.components.divider};
    // The light value equals the light border colour but the dark one does not, so this pair
    // cannot be replaced by the Border token.
    case Token::AvatarRing: return {0xFFE2E8F0, 0xFF334155};
    case Token::Track: return {0xFFE2E8F0, 0xFF121829};
    // The light row gets a pale blue at 0.4, 0x66E8F0FE; the dark row gets white at 0.03, where
    // 7.65 rounds to alpha 8, 0x08FFFFFF.
    case Token::SelectedRow: return {withOpacity(0xFFE8F0FE, 0.4), withOpacity(0xFFFFFFFF, 0.03)};
    // Opacity 0 switches the shadow off in the dark theme while keeping the pair complete:
    // 0x0F0F172A and 0x000F172A.
    case Token::RaisedShadow: return {withOpacity(0xFF0F172A, 0.06), withOpacity(0xFF0F172A, 0)};
    case Token::Scrim: return {withOpacity(0xFF000000, 0.32), withOpacity(0xFF000000, 0.6)};
    case Token::Primary: return {light.scheme.primary, dark.scheme.primary};
    case Token::Secondary: return {light.scheme.secondary, dark.scheme.secondary};
    case Token::Error: return {light.scheme.error, dark.scheme.error};
    case Token::CardFill: return {light.components.cardFill, dark.components.cardFill};
    case Token::CardBorder: return {light.components.cardBorder, dark.components.cardBorder};
    case Token::ButtonFill: return {light.components.filledButtonBackground, dark.components.filledButtonBackground};
    case Token::ButtonText: return {light.components.filledButtonText, dark.components.filledButtonText};
    case Token::OutlinedText: return {light.components.outlinedButtonText, dark.components.outlinedButtonText};
    case Token::OutlinedBorder: return {light.components.outlinedButtonBorder, dark.components.outlinedButtonBorder};
    case Token::FieldFill: return {light.components.fieldFill, dark.components.fieldFill};
    case Token::FieldBorder: return {light.components.fieldBorder, dark.components.fieldBorder};
    case Token::FieldFocusedBorder: return {light.components.fieldFocusedBorder, dark.components.fieldFocusedBorder};
    case Token::FieldLabel: return {light.components.fieldLabel, dark.components.fieldLabel};
    case Token::FieldHint: return {light.components.fieldHint, dark.components.fieldHint};
    case Token::DialogBackground: return {light.components.dialogBackground, dark.components.dialogBackground};
    case Token::DialogBorder: return {light.components.dialogBorder, dark.components.dialogBorder};
    case Token::DialogTitle: return {light.components.dialogTitle, dark.components.dialogTitle};
    case Token::DialogBody: return {light.components.dialogBody, dark.components.dialogBody};
    case Token::AppBarBackground: return {light.components.appBarBackground, dark.components.appBarBackground};
    // Accent stays blue in both themes, whereas Primary turns to 0xFF4F46E5 in the dark one. The
    // washes built on kAccent below behave the same way.
    case Token::Accent: return {kAccent, kAccent};
    case Token::AccentOutline: return {0xFFD2E3FC, 0xFFD2E3FC};
    case Token::OnAccent: return {kWhite, kWhite};
    case Token::Destructive: return {0xFFFF5252, 0xFFFF5252};
    case Token::SuccessDeep: return {0xFF047857, 0xFF047857};
    case Token::AuditAccent: return {0xFF4F46E5, 0xFF4F46E5};
    case Token::AuditTextSoft: return {0xFFE0E7FF, 0xFFE0E7FF};
    case Token::AccentWash: return same(withOpacity(kAccent, 0.06));
    // 0.1 * 255 = 25.5 rounds up to 26, giving 0x1A1A73E8.
    case Token::AccentBadge: return same(withOpacity(kAccent, 0.1));
    case Token::AccentSelected: return same(withOpacity(kAccent, 0.12));
    case Token::AccentHalo: return same(withOpacity(kAccent, 0.15));
    case Token::AccentEdge: return same(withOpacity(kAccent, 0.2));
    case Token::AccentSelection: return same(withOpacity(kAccent, 0.6));
    case Token::AccentSelectionSoft: return same(withOpacity(kAccent, 0.35));
    // The glow exists only in the light theme; the dark side has alpha 0.
    case Token::AccentGlow: return {withOpacity(kAccent, 0.25), withOpacity(kAccent, 0)};
    case Token::PrimarySelection:
        // Has the opacity of AccentSelectionSoft but follows each theme's primary: 0x591A73E8 in
        // light, 0x594F46E5 in dark.
        return {withOpacity(light.scheme.primary, 0.35), withOpacity(dark.scheme.primary, 0.35)};
    case Token::PrimarySelected:
        return {withOpacity(light.scheme.primary, 0.12), withOpacity(dark.scheme.primary, 0.12)};
    // The same red as the error colour of both schemes, but written out, so it does not follow
    // them.
    case Token::DangerEdge: return same(withOpacity(0xFFEF4444, 0.5));
    case Token::SuccessWash: return same(withOpacity(kSuccess, 0.1));
    case Token::SuccessPanel: return same(withOpacity(kSuccess, 0.12));
    case Token::SuccessBadge: return same(withOpacity(kSuccess, 0.15));
    case Token::SuccessBorder: return same(withOpacity(kSuccess, 0.3));
    case Token::SuccessBorderStrong: return same(withOpacity(kSuccess, 0.4));
    // Matches SuccessBorder in the light theme and disappears in the dark one.
    case Token::SuccessBorderFading: return {withOpacity(kSuccess, 0.3), withOpacity(kSuccess, 0)};
    case Token::OnAccentFaint: return same(withOpacity(kWhite, 0.2));
    case Token::OnAccentSoft: return same(withOpacity(kWhite, 0.85));
    // withOpacity replaces the border's full alpha: 0.6 * 255 = 153 gives 0x99E2E8F0 and
    // 0x99232D4B.
    case Token::BorderSoft: return {withOpacity(borderColor(light), 0.6), withOpacity(borderColor(dark), 0.6)};
    case Token::BorderFaint: return {withOpacity(borderColor(light), 0.5), withOpacity(borderColor(dark), 0.5)};
    case Token::NeutralWash: return same(withOpacity(0xFF808080, 0.08));
    case Token::AvatarIdle: return same(withOpacity(0xFF9E9E9E, 0.3));
    case Token::HoverOverlay:
        // Tinting with the text colour darkens a light surface and lightens a dark one, so one
        // opacity serves both themes. Hover has alpha 10, and the pressed state below has 20.
        return {withOpacity(textPrimaryColor(light), 0.04), withOpacity(textPrimaryColor(dark), 0.04)};
    case Token::PressedOverlay:
        return {withOpacity(textPrimaryColor(light), 0.08), withOpacity(textPrimaryColor(dark), 0.08)};
    case Token::RowHover:
        return {withOpacity(textSecondaryColor(light), 0.08), withOpacity(textSecondaryColor(dark), 0.08)};
    // 0.014 * 255 = 3.57 rounds to alpha 4. At this size one alpha step is about 0.004 of opacity,
    // so smaller edits may change nothing.
    case Token::ShadowLayer: return same(withOpacity(kBlack, 0.014));
    // The products are 0.014 and 0.07, which give alphas 4 and 18. The light side therefore equals
    // ShadowLayer.
    case Token::CardShadow: return {withOpacity(kBlack, 0.04 * 0.35), withOpacity(kBlack, 0.2 * 0.35)};
    case Token::Paper: return {kWhite, kWhite};
    case Token::AccentText: return {0xFF1A73E8, 0xFF4285F4};
    case Token::AccentStrong: return {0xFF1A73E8, 0xFFFFFFFF};
    case Token::AccentDeep: return {0xFF1557B0, 0xFFFFFFFF};
    case Token::Link: return {0xFF1557B0, 0xFF1A73E8};
    case Token::BrandMark: return {0xFF1A73E8, 0xFF00897B};
    case Token::BrandMarkEnd: return {0xFF4285F4, 0xFF00897B};
    case Token::FigureTeal: return {0xFF0284C7, 0xFF00897B};
    case Token::TintFill: return {0xFFE8F0FE, 0xFF182038};
    case Token::TintBorder: return {0xFFD2E3FC, 0xFF232D4B};
    case Token::TintFillRaised: return {0xFFE8F0FE, 0xFF1E293B};
    // Shares the light value of TintBorder; in dark it is a translucent blue, 0x664285F4, instead
    // of the opaque border.
    case Token::TintBorderSoft: return {0xFFD2E3FC, withOpacity(0xFF4285F4, 0.4)};
    case Token::BannerStart: return {0xFF1A73E8, 0xFF1E1B4B};
    case Token::BannerEnd: return {0xFF1557B0, 0xFF172554};
    case Token::AuditStart: return {0xFF6366F1, 0xFF312E81};
    case Token::AuditEnd: return {0xFF4F46E5, 0xFF1E1B4B};
    case Token::PendingText: return {0xFFB06000, 0xFFF59E0B};
    case Token::PendingFill: return {0xFFFEF3C7, withOpacity(0xFFF59E0B, 0.12)};
    // The outline shows only in the light theme; in dark the pending fill stands without one.
    case Token::PendingBorder: return {withOpacity(0xFFF59E0B, 0.4), withOpacity(0xFFF59E0B, 0)};
    case Token::CodeSurface: return {0xFFF1F3F4, 0xFF1E232A};
    // Differs from CodeSurface only in the dark theme, and there by one step each in green and
    // blue.
    case Token::CodeSurfaceAlt: return {0xFFF1F3F4, 0xFF1E222B};
    case Token::CodeBorder: return {0xFFDADCE0, 0xFF333B44};
    case Token::CodeText: return {0xFF202124, 0xFFFFFFFF};
    case Token::PanelSubtle: return {0xFFF8F9FA, 0xFF1E232A};
    case Token::PanelSubtleAlt: return {0xFFF8F9FA, 0xFF1B2028};
    case Token::PreviewSurface: return {0xFFFFFFFF, 0xFF1B2028};
    case Token::Terminal: return {0xFF1E232A, 0xFF14171C};
    // Dark in both themes, unlike CodeSurface, so ConsoleText can keep one colour too.
    case Token::Console: return {0xFF1E222B, 0xFF1E222B};
    case Token::ConsoleText: return {0xFF81C784, 0xFF81C784};
    case Token::CodeBlock: return {0xFF1E222B, 0xFF111419};
    case Token::CodeBlockText: return {0xFFE2E8F0, 0xFFE2E8F0};
    case Token::PackageStart: return {0xFFE8F5E9, 0xFF1B3B2B};
    case Token::PackageEnd: return {0xFFC8E6C9, 0xFF121829};
    case Token::PackageTitle: return {0xFF1B5E20, 0xFFFFFFFF};
    case Token::PackageBody: return {0xFF2E7D32, withOpacity(0xFFFFFFFF, 0.7)};
    case Token::PackageBorder: return {0xFF2E7D32, 0xFF10B981};
    case Token::Count: break;
    }
    // Count is not a colour and ends here, as does a value outside the enum; the result is fully
    // transparent.
    return {0, 0};
}

namespace {

// Links tones and status words for both directions: familyOf reads it to find colours, statusTone
// searches it to find a tone. The last four tones have no status word of their own.
std::string_view statusWord(Tone tone)
{
    switch (tone) {
    case Tone::Info: return words::kOccupied;
    case Tone::Success: return words::kAvailable;
    case Tone::Warning: return words::kReserved;
    case Tone::Danger: return words::kDirty;
    case Tone::Teal: return words::kInspected;
    case Tone::Neutral:
    case Tone::Accent:
    case Tone::Violet:
    case Tone::Sky: break;
    }
    return "";
}

// A colour family: its accent, its pale light-theme fill and its text colours.
struct Family {
    Argb accent;
    // Used only for the light theme; toneColours derives the dark fills from the accent.
    Argb paleFill;
    Argb lightText;
    Argb darkText;
};

// Accent, Violet and Sky carry their own colours because the status table has no row for them. The
// remaining tones leave the switch and are looked up by word.
Family familyOf(Tone tone)
{
    switch (tone) {
    case Tone::Accent: return {0xFF1A73E8, 0xFFE8F0FE, 0xFF1A73E8, 0xFF4285F4};
    case Tone::Violet: return {0xFF8B5CF6, 0xFFEDE9FE, 0xFF6D28D9, 0xFF8B5CF6};
    case Tone::Sky: return {0xFF0284C7, 0xFFE0F2FE, 0xFF0369A1, 0xFF0EA5E9};
    default: break;
    }
    // The status families come from the status colours, so a tone and its status
    // word cannot drift apart.
    const std::string_view word = statusWord(tone);
    const Theme light = googleLightTheme();
    const Theme dark = darkTheme();
    // Filled by position in the order of Family. The fill is asked for the light theme, so it is
    // the table's opaque colour and not a thinned accent.
    return {getStatusColor(word), getStatusBg(light, word), getStatusTextColor(light, word),
            getStatusTextColor(dark, word)};
}

}  // namespace

// Expands one family into the full set. The pairs are matched to the members of ToneColours by
// position, so the order here must follow the struct.
ToneColours toneColours(Tone tone)
{
    const Family f = familyOf(tone);
    return {
        {f.accent, f.accent},
        {f.lightText, f.darkText},
        {f.paleFill, withOpacity(f.accent, 0.2)},
        {f.paleFill, withOpacity(f.accent, 0.15)},
        {f.lightText, f.accent},
        {withOpacity(f.accent, 0.12), withOpacity(f.accent, 0.2)},
        {withOpacity(f.lightText, 0.12), withOpacity(f.darkText, 0.2)},
        {withOpacity(f.accent, kGlazeOpacity), withOpacity(f.accent, kGlazeOpacity)},
        {withOpacity(f.accent, kWashOpacity), withOpacity(f.accent, kWashOpacity)},
        {withOpacity(f.accent, 0.35), withOpacity(f.accent, 0.5)},
    };
}

Tone statusTone(std::string_view status)
{
    // Folds case as rowFor does, so a word that finds its colours in any ASCII case finds its tone
    // as well.
    std::string lower(status);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // Lists the tones that have a status word. A new status needs a row in kStatusRows, a case in
    // statusWord and an entry here; without the entry it would come out as Neutral.
    for (Tone tone : {Tone::Info, Tone::Success, Tone::Warning, Tone::Danger, Tone::Teal})
        if (statusWord(tone) == lower)
            return tone;
    return Tone::Neutral;
}

}  // namespace corvel::theme
