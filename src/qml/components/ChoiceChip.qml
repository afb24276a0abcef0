pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import CorvelPms

// A choice among several (a filter, a section, a preset, a quick role): a checkable
// button showing an optional colour dot or icon, then its label. `selected` comes from
// the view-model; a click asks for the choice and the view-model decides what is
// selected, so the chip's state always ends up as `selected` says.
T.AbstractButton {
    id: chip
    // A desktop pointer always hovers. Said here, the control does not look for the
    // setting through every item above it each time one is made.
    hoverEnabled: true
    property bool selected: false
    property string iconName
    property int iconSize: 18
    property color iconColor: Theme.textSecondary
    property color dotColor: "transparent"
    property color textColor: Theme.textPrimary
    property color fillColor: Theme.surface
    property color borderColor: Theme.border
    property real borderWidth: 1
    property real radius: height / 2
    property int fontSize: Theme.fontBody
    property int fontWeight: Font.DemiBold
    horizontalPadding: 14
    // Where the keyboard focus shows: a ring around the chip, or a thicker border.
    property bool focusRing: true

    checkable: true
    checked: selected
    // The view-model owns the state: put the binding back after the button toggled itself.
    onToggled: checked = Qt.binding(() => chip.selected)
    focusPolicy: Qt.StrongFocus
    padding: 0
    implicitWidth: row.implicitWidth + 2 * horizontalPadding
    implicitHeight: 38

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: clicked()
    Accessible.onToggleAction: clicked()
    // A held Space key chooses once, as a held Enter does.
    Keys.onPressed: (event) => { if (event.key === Qt.Key_Space && event.isAutoRepeat) event.accepted = true }
    Keys.onReleased: (event) => { if (event.key === Qt.Key_Space && event.isAutoRepeat) event.accepted = true }
    // Enter acts like Space, once per key press.
    Keys.onReturnPressed: (event) => activateByKey(event)
    Keys.onEnterPressed: (event) => activateByKey(event)
    function activateByKey(event) {
        event.accepted = true
        if (enabled && !event.isAutoRepeat)
            clicked()
    }

    contentItem: Item { // qmllint disable deferred-property-id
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
            // Made only for a chip with an icon.
            Repeater {
                model: chip.iconName.length > 0 ? 1 : 0
                delegate: Icon {
                    name: chip.iconName
                    size: chip.iconSize
                    color: chip.iconColor
                    anchors.verticalCenter: parent?.verticalCenter
                }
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
    }
    background: Rectangle {
        radius: chip.radius
        color: chip.fillColor
        border.color: chip.borderColor
        border.width: !chip.focusRing && chip.visualFocus ? 2 : chip.borderWidth
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: chip.radius + 3
            color: "transparent"
            border.color: Theme.primary
            border.width: 2
            visible: chip.focusRing && chip.visualFocus
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
