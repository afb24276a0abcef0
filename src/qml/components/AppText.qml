pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// Text that assistive technology can read, in the theme's font.
Text {
    textFormat: Text.PlainText
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBodyLarge
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
