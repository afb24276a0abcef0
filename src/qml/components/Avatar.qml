pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// Round avatar with one letter. Decorative, and out of reach of assistive technology
// (nothing on it sets Accessible properties): the row or card beside it says the name.
Rectangle {
    id: avatar
    property string letter
    property color textColor: Theme.onAccent
    property int fontSize: Theme.fontBodyLarge
    property int weight: Font.Bold
    implicitWidth: 36
    implicitHeight: 36
    radius: width / 2
    color: Theme.accent
    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: avatar.letter
        color: avatar.textColor
        font.family: Theme.fontFamily
        font.pixelSize: avatar.fontSize
        font.weight: avatar.weight
    }
}
