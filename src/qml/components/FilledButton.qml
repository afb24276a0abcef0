pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import CorvelPms

// Filled button: radius 10, no elevation, label 14 w600.
T.Button {
    id: control
    // A desktop pointer always hovers. Said here, the control does not look for the
    // setting through every item above it each time one is made.
    hoverEnabled: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    property string iconName
    property color fillColor: Theme.buttonFill
    property color textColor: Theme.buttonText
    property color iconColor: textColor
    property color borderColor: "transparent"

    leftPadding: 20
    rightPadding: 20
    topPadding: 14
    bottomPadding: 14
    font.family: Theme.fontFamily
    font.capitalization: Font.MixedCase
    font.pixelSize: Theme.fontBodyLarge
    font.weight: Font.DemiBold
    Accessible.name: text
    Accessible.onPressAction: clicked()
    // Enter acts like Space on a focused button, as on every desktop.
    Keys.onReturnPressed: (event) => activateByKey(event)
    Keys.onEnterPressed: (event) => activateByKey(event)
    function activateByKey(event) {
        event.accepted = true
        if (enabled && !event.isAutoRepeat)
            clicked()
    }

    contentItem: Row {
        spacing: 8
        // Made only for a button with an icon: most have none.
        Repeater {
            model: control.iconName.length > 0 ? 1 : 0
            delegate: Icon {
                name: control.iconName
                size: 18
                color: control.iconColor
                anchors.verticalCenter: parent?.verticalCenter
            }
        }
        Text {
            textFormat: Text.PlainText
            text: control.text
            font: control.font
            color: control.textColor
            // A disabled button reads as one in both themes, not only by its fill.
            opacity: control.enabled ? 1 : 0.55
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        implicitHeight: 44
        radius: 10
        color: control.enabled ? control.fillColor : Theme.alpha(control.fillColor, 0.4)
        border.color: control.borderColor
        border.width: control.borderColor.a > 0 ? 1 : 0
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.onAccent
            opacity: control.down ? 0.18 : control.hovered ? 0.08 : 0
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 13
            color: "transparent"
            border.color: Theme.primary
            border.width: 2
            visible: control.visualFocus
        }
    }
}
