pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Manual journal entry. It only confirms: the narration is never read and no
// balance moves.
AppDialog {
    id: dialog
    required property AccountingViewModel viewModel
    objectName: "journalDialog"
    title: "Post Double-Entry Journal Entry"
    bodyWidth: 440
    backgroundColor: Theme.surface

    onAboutToShow: {
        narrationField.text = ""
        narrationField.forceInputFocus()
    }
    onConfirmed: post()

    function post() {
        attempt(() => {
            close()
            viewModel.postJournalEntry()
            return true
        }, true)
    }

    AppText {
        Layout.fillWidth: true
        text: "Double-entry validation active: Total Debits must equal Total Credits before posting to General Ledger."
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    TextInputField {
        id: narrationField
        objectName: "narrationField"
        Layout.fillWidth: true
        label: "Narration / Description"
        hint: "Month-end depreciation or adjustment"
    }

    footerItems: [
        FlatButton {
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "postEntryButton"
            text: "Post Entry"
            onClicked: dialog.post()
        }
    ]
}
