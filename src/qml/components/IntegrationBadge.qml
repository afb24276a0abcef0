import QtQuick
import CorvelPms

// Rounded label with an optional leading icon and border.
Rectangle {
    id: badge
    property string text
    property string iconName
    property color textColor: Theme.blue
    property color fillColor: Theme.alpha(Theme.blue, 0.1)
    property color borderColor: "transparent"
    property int fontSize: Theme.fontCaption
    property int fontWeight: Font.ExtraBold
    property string fontFamily: Theme.fontFamily
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: 6
    color: fillColor
    border.color: borderColor
    border.width: borderColor.a > 0 ? 1 : 0
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Icon {
            visible: badge.iconName.length > 0
            name: badge.iconName
            size: badge.fontSize + 3
            color: badge.textColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            text: badge.text
            color: badge.textColor
            font.family: badge.fontFamily
            font.pixelSize: badge.fontSize
            font.weight: badge.fontWeight
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
