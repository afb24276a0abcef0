pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// Text in the theme's font that assistive technology does not read on its own: a part of
// a card, row or control whose accessible name or description already says it. A text
// with no Accessible properties stays out of the accessibility tree, so it sets none:
// each one set costs the toolkit an accessible object per text, even with no screen
// reader running, and a screen of cards has dozens of such texts.
Text {
    textFormat: Text.PlainText
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBodyLarge
}
