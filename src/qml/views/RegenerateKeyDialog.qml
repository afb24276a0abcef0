pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Confirmation before a new tenant key replaces the current one. Closes first,
// then asks for the regeneration; Cancel does nothing else.
AppDialog {
    id: dialog
    property string bodyText
    property string confirmText
    property color confirmColor: Theme.danger.color
    signal regenerateConfirmed()

    title: "Regenerate Public API Key?"
    bodyWidth: 440
    // The old key stops working: only the confirm button itself may regenerate,
    // and a bare Enter lands on Cancel.
    enterRunsDefault: false
    onAboutToShow: cancelButton.forceActiveFocus()

    function confirm() {
        attempt(() => {
            close()
            regenerateConfirmed()
            return true
        }, true)
    }

    AppText {
        Layout.fillWidth: true
        text: dialog.bodyText
        font.pixelSize: Theme.fontBodyLarge
        color: Theme.dialogBody
        wrapMode: Text.Wrap
    }

    footerItems: [
        FlatButton {
            id: cancelButton
            objectName: "regenerateCancelButton"
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "regenerateConfirmButton"
            text: dialog.confirmText
            fillColor: dialog.confirmColor
            textColor: Theme.onAccent
            onClicked: dialog.confirm()
        }
    ]
}
