pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// The transient message at the bottom of the window. A new message replaces the
// one on screen and restarts the timer.
Rectangle {
    id: bar
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: shown ? 24 : -height - 10
    width: Math.min(natural.implicitWidth + 48, parent.width - 48)
    height: label.contentHeight + 28
    radius: 10
    color: Theme.tone(Messages.tone).color
    visible: shown || anchors.bottomMargin > -height
    objectName: "snackbar"
    property bool shown: false
    Behavior on anchors.bottomMargin { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    // The message's width on one line. Measured apart from the label: a wrapping
    // label's own implicit width changes with the width it is given.
    Text {
        id: natural
        visible: false
        textFormat: Text.PlainText
        text: label.text
        font: label.font
    }
    Text {
        id: label
        objectName: "snackbarText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(Math.ceil(natural.implicitWidth), bar.parent.width - 96)
        text: Messages.text
        color: Theme.onAccent
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
        font.weight: Font.DemiBold
    }
    Timer {
        id: hideTimer
        interval: Messages.durationMs
        onTriggered: bar.shown = false
    }
    Connections {
        target: Messages
        function onMessageChanged() {
            bar.shown = true
            hideTimer.restart()
        }
    }
}
