import QtQuick
import CorvelPms

// Selectable pill; highlighted chips are filled blue with white text.
Rectangle {
    id: chip
    property string text
    property bool highlighted: false
    property color idleFill: Theme.card
    property int fontSize: Theme.fontCaption
    signal clicked()

    implicitWidth: label.implicitWidth + 28
    implicitHeight: 32
    radius: height / 2
    color: highlighted ? Theme.blue : idleFill
    border.color: highlighted ? Theme.blue : Theme.border
    border.width: activeFocus ? 2 : 1

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: highlighted
    Accessible.focusable: true
    Accessible.onPressAction: clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: chip.text
        color: chip.highlighted ? Theme.white : Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: chip.fontSize
        font.weight: Font.Bold
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
