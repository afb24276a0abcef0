pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import CorvelPms

// Icon-only button; the tooltip is also its accessible name.
T.ToolButton {
    id: control
    // A desktop pointer always hovers. Said here, the control does not look for the
    // setting through every item above it each time one is made.
    hoverEnabled: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 6
    property string iconName
    property bool iconOutlined: false
    property color iconColor: Theme.textSecondary
    property string tooltip
    property int iconSize: 22
    // The button's keyboard shortcut, announced as its accessible description; the
    // tooltip reads its own words only.
    property string shortcut

    text: tooltip
    display: AbstractButton.IconOnly
    Accessible.name: tooltip
    Accessible.onPressAction: clicked()
    // Enter acts like Space on a focused button, as on every desktop.
    Keys.onReturnPressed: (event) => activateByKey(event)
    Keys.onEnterPressed: (event) => activateByKey(event)
    function activateByKey(event) {
        event.accepted = true
        if (enabled && !event.isAutoRepeat)
            clicked()
    }
    ToolTip.visible: hovered && tooltip.length > 0
    ToolTip.text: tooltip
    Accessible.description: shortcut
    ToolTip.delay: 500
    contentItem: Icon {
        name: control.iconName
        outlined: control.iconOutlined
        size: control.iconSize
        color: control.iconColor
    }
    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 20
        color: control.down ? Theme.alpha(control.iconColor, 0.16)
                            : control.hovered ? Theme.alpha(control.iconColor, 0.08) : "transparent"
        border.color: Theme.primary
        border.width: control.visualFocus ? 2 : 0
    }
}
