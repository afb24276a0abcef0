pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// The line under a field: why its text is refused, in the danger tone's text colour
// (the error red, darkened where it must be read on a light surface) and announced as
// an alert, or else what an accepted text will do (a default, a number kept as
// typed). Hidden while there is nothing to tell.
AppText {
    property string refusal
    property string note
    readonly property bool refused: refusal.length > 0

    visible: text.length > 0
    text: refused ? refusal : note
    wrapMode: Text.Wrap
    color: refused ? Theme.tone(Theme.Danger).text : Theme.textSecondary
    font.pixelSize: Theme.fontBody
    Accessible.role: refused ? Accessible.AlertMessage : Accessible.StaticText
}
