pragma Singleton
import QtQuick
import CorvelPms

// Colours of the theme in force. `t` runs from 0 (light) to 1 (dark) over 200 ms when
// the theme switches, and every colour follows it.
QtObject {
    id: theme

    property bool dark: false
    property real t: 0
    readonly property NumberAnimation _switch: NumberAnimation {
        target: theme
        property: "t"
        duration: 200
        easing.type: Easing.InOutQuad
    }
    onDarkChanged: {
        _switch.stop()
        _switch.to = dark ? 1 : 0
        _switch.start()
    }

    readonly property string fontFamily: "Segoe UI"
    readonly property string iconFont: iconLoader.name
    readonly property FontLoader iconLoader: FontLoader { source: "qrc:/CorvelPms/fonts/MaterialIcons.ttf" }

    readonly property color textPrimary: ThemeRules.named("textPrimary", t)
    readonly property color textSecondary: ThemeRules.named("textSecondary", t)
    readonly property color textMuted: ThemeRules.named("textMuted", t)
    readonly property color border: ThemeRules.named("border", t)
    readonly property color surface: ThemeRules.named("surface", t)
    readonly property color card: ThemeRules.named("card", t)
    readonly property color canvas: ThemeRules.named("canvas", t)
    readonly property color tableHeader: ThemeRules.named("tableHeader", t)
    readonly property color primary: ThemeRules.named("primary", t)
    readonly property color secondary: ThemeRules.named("secondary", t)
    readonly property color error: ThemeRules.named("error", t)
    readonly property color windowBackground: ThemeRules.named("windowBackground", t)
    readonly property color cardFill: ThemeRules.named("cardFill", t)
    readonly property color cardBorder: ThemeRules.named("cardBorder", t)
    readonly property color buttonFill: ThemeRules.named("buttonFill", t)
    readonly property color buttonText: ThemeRules.named("buttonText", t)
    readonly property color outlinedText: ThemeRules.named("outlinedText", t)
    readonly property color outlinedBorder: ThemeRules.named("outlinedBorder", t)
    readonly property color fieldFill: ThemeRules.named("fieldFill", t)
    readonly property color fieldBorder: ThemeRules.named("fieldBorder", t)
    readonly property color fieldFocusedBorder: ThemeRules.named("fieldFocusedBorder", t)
    readonly property color fieldLabel: ThemeRules.named("fieldLabel", t)
    readonly property color fieldHint: ThemeRules.named("fieldHint", t)
    readonly property color dialogBackground: ThemeRules.named("dialogBackground", t)
    readonly property color dialogBorder: ThemeRules.named("dialogBorder", t)
    readonly property color dialogTitle: ThemeRules.named("dialogTitle", t)
    readonly property color dialogBody: ThemeRules.named("dialogBody", t)
    readonly property color appBarBackground: ThemeRules.named("appBarBackground", t)
    readonly property color divider: ThemeRules.named("divider", t)

    // Fixed accents used across screens.
    readonly property color blue: "#1A73E8"
    readonly property color green: "#10B981"
    readonly property color amber: "#F59E0B"
    readonly property color red: "#EF4444"
    readonly property color teal: "#00897B"
    // The pale blue boxes of chips and pills, and their borders.
    readonly property color tintFill: pick("#E8F0FE", "#182038")
    readonly property color tintBorder: pick("#D2E3FC", "#232D4B")

    function pick(light, darkColor) { return ThemeRules.mix(light, darkColor, t) }
    function alpha(color, opacity) { return ThemeRules.withOpacity(color, opacity) }
    function statusColor(word) { return ThemeRules.statusColor(word) }
    function statusBg(word) { return ThemeRules.statusBg(word, t) }
    function statusText(word) { return ThemeRules.statusText(word, t) }
}
