#pragma once

// The semantic colours of the console: each token has a light and a dark value, and
// screens ask for tokens, never for raw colours. Tones name the colour family of a
// piece of data (a status, a priority, a balance) so the core and the view-models can
// say what a thing means without knowing what it looks like.

#include "core/tone.h"
#include "theme/app_theme.h"

#include <string_view>

namespace corvel::theme {

enum class Token {
    // Surfaces and text
    Canvas,
    Surface,
    Card,
    TableHeader,
    WindowBackground,
    TextPrimary,
    TextSecondary,
    TextMuted,
    Border,
    Divider,
    AvatarRing,
    Track,
    SelectedRow,
    RaisedShadow,
    Scrim,
    // Theme roles
    Primary,
    Secondary,
    Error,
    // Controls
    CardFill,
    CardBorder,
    ButtonFill,
    ButtonText,
    OutlinedText,
    OutlinedBorder,
    FieldFill,
    FieldBorder,
    FieldFocusedBorder,
    FieldLabel,
    FieldHint,
    DialogBackground,
    DialogBorder,
    DialogTitle,
    DialogBody,
    AppBarBackground,
    // The brand's accent and what is drawn on solid fills, the same in both themes
    Accent,
    AccentOutline,
    OnAccent,
    Destructive,
    SuccessDeep,
    AuditAccent,
    AuditTextSoft,
    // Translucent layers: washes, edges and overlays over the page
    AccentWash,
    AccentBadge,
    AccentSelected,
    AccentHalo,
    AccentEdge,
    AccentSelection,
    AccentSelectionSoft,
    AccentGlow,
    PrimarySelection,
    PrimarySelected,
    DangerEdge,
    SuccessWash,
    SuccessPanel,
    SuccessBadge,
    SuccessBorder,
    SuccessBorderStrong,
    SuccessBorderFading,
    OnAccentFaint,
    OnAccentSoft,
    BorderSoft,
    BorderFaint,
    NeutralWash,
    AvatarIdle,
    HoverOverlay,
    PressedOverlay,
    RowHover,
    ShadowLayer,
    CardShadow,
    // Paper, white in both themes
    Paper,
    // Accent text and tints
    AccentText,
    AccentStrong,
    AccentDeep,
    Link,
    BrandMark,
    BrandMarkEnd,
    FigureTeal,
    TintFill,
    TintBorder,
    TintFillRaised,
    TintBorderSoft,
    BannerStart,
    BannerEnd,
    AuditStart,
    AuditEnd,
    PendingText,
    PendingFill,
    PendingBorder,
    // Integration panels (booking website and settings)
    CodeSurface,
    CodeSurfaceAlt,
    CodeBorder,
    CodeText,
    PanelSubtle,
    PanelSubtleAlt,
    PreviewSurface,
    Terminal,
    Console,
    ConsoleText,
    CodeBlock,
    CodeBlockText,
    PackageStart,
    PackageEnd,
    PackageTitle,
    PackageBody,
    PackageBorder,
    // Not a token: the number of tokens. New tokens go above it.
    Count,
};

struct TokenPair {
    Argb light;
    Argb dark;
    bool operator==(const TokenPair&) const = default;
};

TokenPair tokenPair(Token token);

// Colour families of data. The first six match a row of the status colours: Success is
// the "available" row, Info "occupied", Warning "reserved", Danger "dirty", Teal
// "inspected" and Neutral every other word. Accent, Violet and Sky have no status word.
using Tone = corvel::Tone;
inline constexpr int kToneCount = int(Tone::Sky) + 1;

struct ToneColours {
    TokenPair color;     // the family's accent: dots, borders, solid buttons
    TokenPair text;      // text in the family's colour, readable on the page
    TokenPair fill;      // badge fill: pale in light, the accent at 20 % in dark
    TokenPair softFill;  // quieter badge fill: pale in light, the accent at 15 % in dark
    TokenPair mark;      // initials and icons on softFill: the text colour in light, the accent in dark
    TokenPair tint;      // icon tiles: the accent at 12 % in light, at 20 % in dark
    TokenPair textTint;  // fill of a badge in the text colour: the text at 12 % in light, 20 % in dark
    TokenPair glaze;     // a quiet tile behind an icon: the accent at 12 % in both themes
    TokenPair wash;      // a badge on a card: the accent at 15 % in both themes
    TokenPair outline;   // the edge of a block in the family's colour: 35 % in light, 50 % in dark
};

ToneColours toneColours(Tone tone);

// The strengths of a tone's glaze and wash, for colours that are not tokens (a brand
// colour the tenant picks) laid the same way.
inline constexpr double kGlazeOpacity = 0.12;
inline constexpr double kWashOpacity = 0.15;

// The tone of a status word ("available", "dirty", ...); unknown words are Neutral.
Tone statusTone(std::string_view status);

}  // namespace corvel::theme
