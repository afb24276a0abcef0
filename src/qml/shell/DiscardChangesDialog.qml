pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Asks before a property switch reloads the demonstration data over what was
// changed since the last load. "Stay" has the focus: Enter on it, Escape or a press
// outside change nothing; only "Switch and discard" goes ahead.
AppDialog {
    id: dialog
    // What the switch discards, as one sentence.
    property string bodyText
    signal discardConfirmed()

    title: "Discard changes?"
    titleIcon: "warning"
    titleIconColor: Theme.warning.color
    bodyWidth: 440
    enterRunsDefault: false
    // With the reason a key gives: the focus ring shows which answer Enter takes.
    onAboutToShow: stayButton.forceActiveFocus(Qt.TabFocusReason)

    function confirm() {
        attempt(() => {
            close()
            discardConfirmed()
            return true
        }, true)
    }

    AppText {
        objectName: "discardNotice"
        Layout.fillWidth: true
        text: dialog.bodyText
        font.pixelSize: Theme.fontBodyLarge
        color: Theme.dialogBody
        wrapMode: Text.Wrap
    }

    footerItems: [
        FlatButton {
            id: stayButton
            objectName: "stayButton"
            text: "Stay"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "switchAndDiscardButton"
            text: "Switch and discard"
            fillColor: Theme.destructive
            textColor: Theme.onAccent
            onClicked: dialog.confirm()
        }
    ]
}
