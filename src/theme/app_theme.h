#pragma once

// The two palettes of the console, the named colours every screen uses and the
// colours of status words. Colours are 0xAARRGGBB.

#include <cstdint>
#include <string_view>

namespace corvel::theme {

using Argb = std::uint32_t;

enum class Brightness { Light, Dark };

struct ColorScheme {
    Brightness brightness;
    Argb primary, onPrimary, secondary, onSecondary, error, onError;
    Argb surface, onSurface, background, onBackground;
    Argb primaryColor;
    Argb windowBackground;
};

struct ComponentColors {
    Argb cardFill, cardBorder;
    Argb filledButtonBackground, filledButtonText;
    Argb outlinedButtonText, outlinedButtonBorder;
    Argb fieldFill, fieldBorder, fieldFocusedBorder, fieldLabel, fieldHint;
    Argb dialogBackground, dialogBorder, dialogTitle, dialogBody;
    Argb appBarBackground, appBarTitle;
    Argb divider;
};

struct Theme {
    ColorScheme scheme;
    ComponentColors components;
    const char* fontFamily;
};

// Each call builds the theme anew; they hold no state.
Theme googleLightTheme();
Theme darkTheme();

bool isLight(const Theme& t);

Argb textPrimaryColor(const Theme& t);
Argb textSecondaryColor(const Theme& t);
Argb textMutedColor(const Theme& t);
Argb borderColor(const Theme& t);
Argb surfaceColor(const Theme& t);
Argb cardColor(const Theme& t);
Argb canvasColor(const Theme& t);
Argb tableHeaderColor(const Theme& t);

// Status lookups: the word is lower-cased first; unknown words take the neutral row.
Argb getStatusColor(std::string_view status);
Argb getStatusBg(const Theme& t, std::string_view status);
Argb getStatusTextColor(const Theme& t, std::string_view status);

// Colour with its alpha replaced by round(opacity * 255), halves away from zero.
Argb withOpacity(Argb color, double opacity);

}  // namespace corvel::theme
