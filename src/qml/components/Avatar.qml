pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// Round avatar with one letter.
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
    Accessible.ignored: true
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
