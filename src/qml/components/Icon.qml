import QtQuick
import CorvelPms

// A Material icon by name (ligature of the bundled icon font). Decorative: hidden
// from assistive technology; the control around it carries the name.
Text {
    textFormat: Text.PlainText
    property string name
    property int size: 20
    text: name
    color: Theme.textPrimary
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
