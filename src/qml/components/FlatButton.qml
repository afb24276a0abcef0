pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import CorvelPms

// Text-only button (dialog actions, "View All").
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
    padding: 12
    horizontalPadding: padding - 4
    property color textColor: Theme.primary
    flat: true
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
    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: 40
        radius: 10
        color: control.down ? Theme.alpha(control.textColor, 0.14)
                            : control.hovered ? Theme.alpha(control.textColor, 0.07) : "transparent"
        border.color: Theme.primary
        border.width: control.visualFocus ? 2 : 0
    }
}
