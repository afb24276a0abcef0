/*
 * Works out theme colours for QML at a given point between light and dark. The lookups that take a
 * t read a colour from both googleLightTheme and darkTheme and let lerp blend the two. No switch
 * position is stored here, so a binding follows the animation only through the t it passes in.
 */
#include "theme_rules.h"

#include "qt_convert.h"
#include "theme/app_theme.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace corvel::ui {
namespace {

using theme::Argb;
using theme::Theme;

// Each name maps to a function of a theme instead of a fixed colour, so one entry serves both
// themes. The names are matched exactly, case included, and QML depends on them.
const QHash<QString, std::function<Argb(const Theme&)>>& namedColours()
{
    // Built on the first call and kept. It has to be static: a reference to it is returned, and
    // named compares iterators from separate calls, which must belong to the same table.
    static const QHash<QString, std::function<Argb(const Theme&)>> table = {
        {"textPrimary", theme::textPrimaryColor},
        {"textSecondary", theme::textSecondaryColor},
        {"textMuted", theme::textMutedColor},
        {"border", theme::borderColor},
        {"surface", theme::surfaceColor},
        {"card", theme::cardColor},
        {"canvas", theme::canvasColor},
        {"tableHeader", theme::tableHeaderColor},
        {"primary", [](const Theme& t) { return t.scheme.primary; }},
        {"secondary", [](const Theme& t) { return t.scheme.secondary; }},
        {"error", [](const Theme& t) { return t.scheme.error; }},
        {"onError", [](const Theme& t) { return t.scheme.onError; }},
        {"onSurface", [](const Theme& t) { return t.scheme.onSurface; }},
        {"windowBackground", [](const Theme& t) { return t.scheme.windowBackground; }},
        {"cardFill", [](const Theme& t) { return t.components.cardFill; }},
        {"cardBorder", [](const Theme& t) { return t.components.cardBorder; }},
        {"buttonFill", [](const Theme& t) { return t.components.filledButtonBackground; }},
        {"buttonText", [](const Theme& t) { return t.components.filledButtonText; }},
        {"outlinedText", [](const Theme& t) { return t.components.outlinedButtonText; }},
        {"outlinedBorder", [](const Theme& t) { return t.components.outlinedButtonBorder; }},
        {"fieldFill", [](const Theme& t) { return t.components.fieldFill; }},
        {"fieldBorder", [](const Theme& t) { return t.components.fieldBorder; }},
        {"fieldFocusedBorder", [](const Theme& t) { return t.components.fieldFocusedBorder; }},
        {"fieldLabel", [](const Theme& t) { return t.components.fieldLabel; }},
        {"fieldHint", [](const Theme& t) { return t.components.fieldHint; }},
        {"dialogBackground", [](const Theme& t) { return t.components.dialogBackground; }},
        {"dialogBorder", [](const Theme& t) { return t.components.dialogBorder; }},
        {"dialogTitle", [](const Theme& t) { return t.components.dialogTitle; }},
        {"dialogBody", [](const Theme& t) { return t.components.dialogBody; }},
        {"appBarBackground", [](const Theme& t) { return t.components.appBarBackground; }},
        {"appBarTitle", [](const Theme& t) { return t.components.appBarTitle; }},
        {"divider", [](const Theme& t) { return t.components.divider; }},
    };
    return table;
}

}  // namespace

// Blends each channel on its own, alpha included: red going from 0.2 to 0.6 gives 0.3 at t = 0.25.
QColor ThemeRules::lerp(const QColor& a, const QColor& b, qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    // The ends skip the arithmetic, so a theme at rest gets exactly the input colour. After the
    // clamp, a t of 1.2 returns b.
    if (t <= 0.0)
        return a;
    if (t >= 1.0)
        return b;
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor ThemeRules::named(const QString& name, qreal t) const
{
    const auto it = namedColours().constFind(name);
    // An unknown name gives a default QColor, which is invalid, not an error.
    if (it == namedColours().constEnd())
        return {};
    return lerp(argb((*it)(theme::googleLightTheme())), argb((*it)(theme::darkTheme())), t);
}

QColor ThemeRules::statusColor(const QString& status) const
{
    // Takes no t: this colour is the same in light and dark.
    return argb(theme::getStatusColor(s(status)));
}

QColor ThemeRules::statusBg(const QString& status, qreal t) const
{
    const std::string word = s(status);
    return lerp(argb(theme::getStatusBg(theme::googleLightTheme(), word)),
                argb(theme::getStatusBg(theme::darkTheme(), word)), t);
}

QColor ThemeRules::statusText(const QString& status, qreal t) const
{
    // Follows the same path as statusBg, so text and background move together when given the same
    // t.
    const std::string word = s(status);
    return lerp(argb(theme::getStatusTextColor(theme::googleLightTheme(), word)),
                argb(theme::getStatusTextColor(theme::darkTheme(), word)), t);
}

QColor ThemeRules::mix(const QColor& light, const QColor& dark, qreal t) const
{
    // lerp is not invokable from QML; this gives bindings the same blend for a pair of colours of
    // their own.
    return lerp(light, dark, t);
}

QColor ThemeRules::withOpacity(const QColor& color, qreal opacity) const
{
    return argb(theme::withOpacity(color.rgba(), opacity));
}

}  // namespace corvel::ui
