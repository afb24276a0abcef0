import QtQuick
import CorvelPms

// Tappable choice of the booking website and settings screens (section pills,
// brand presets, category tiles): an optional colour dot or icon, then a label.
Rectangle {
    id: chip
    property string text
    property string iconName
    property int iconSize: 18
    property color iconColor: Theme.textSecondary
    property color dotColor: "transparent"
    property color textColor: Theme.textPrimary
    property int fontSize: Theme.fontBody
    property int fontWeight: Font.DemiBold
    property bool selected: false
    property int horizontalPadding: 14
    signal clicked()

    implicitWidth: row.implicitWidth + 2 * horizontalPadding
    implicitHeight: 38
    radius: height / 2
    color: Theme.surface
    border.color: Theme.border
    border.width: 1

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.focusable: true
    Accessible.onPressAction: clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Rectangle {
            visible: chip.dotColor.a > 0
            width: 16
            height: 16
            radius: 8
            color: chip.dotColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Icon {
            visible: chip.iconName.length > 0
            name: chip.iconName
            size: chip.iconSize
            color: chip.iconColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            text: chip.text
            color: chip.textColor
            font.family: Theme.fontFamily
            font.pixelSize: chip.fontSize
            font.weight: chip.fontWeight
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: chip.radius + 3
        color: "transparent"
        border.color: Theme.primary
        border.width: 2
        visible: chip.activeFocus
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
