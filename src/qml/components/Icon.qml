pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// A Material icon by name (ligature of the bundled icon fonts): filled, or with
// `outlined` the outlined form of the same name. Decorative, and out of reach of
// assistive technology, which leaves out a text with no Accessible properties: the
// control around it carries the name. Its text is the glyph's name, which no one
// should hear.
Text {
    property string name
    property int size: 20
    property bool outlined: false
    textFormat: Text.PlainText
    text: name
    color: Theme.textPrimary
    font.family: outlined ? Theme.outlinedIconFont : Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
