pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import CorvelPms

// Outlined button: radius 10, 1 px border.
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
    property color iconColor: textColor
    property color textColor: Theme.outlinedText
    property color borderColor: Theme.outlinedBorder
    property int fontSize: Theme.fontBodyLarge

    leftPadding: 18
    rightPadding: 18
    topPadding: 14
    bottomPadding: 14
    font.family: Theme.fontFamily
    font.capitalization: Font.MixedCase
    font.pixelSize: fontSize
    // The style's buttons are medium; an outlined label is regular unless a caller says.
    font.weight: Font.Normal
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

    // Icon and label centred in the button, whatever width a layout gives it.
    // The ids inside make this part built at once rather than deferred; it shows at once anyway.
    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
    Row {
        id: content
        anchors.centerIn: parent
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
            // A disabled button reads as one in both themes.
            opacity: control.enabled ? 1 : 0.45
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    }
    background: Rectangle {
        implicitHeight: 44
        radius: 10
        color: control.down ? Theme.alpha(control.textColor, 0.12)
                            : control.hovered ? Theme.alpha(control.textColor, 0.06) : "transparent"
        border.color: control.visualFocus ? Theme.primary
                                          : control.enabled ? control.borderColor : Theme.alpha(control.borderColor, 0.5)
        border.width: control.visualFocus ? 2 : 1
    }
}
