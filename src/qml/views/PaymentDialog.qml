pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Collects a payment on the active folio. The amount starts at the balance read
// when the dialog opens and is read as it is typed: one the view-model refuses is
// told under the field, and the payment waits with the dialog open and the text as
// typed; an amount above the balance says how much will be kept as guest credit.
AppDialog {
    id: dialog
    required property FolioViewModel viewModel
    objectName: "paymentDialog"
    title: "Collect Guest Payment"
    bodyWidth: 420
    backgroundColor: Theme.surface

    property string method: viewModel.methodValueAt(0)

    onAboutToShow: {
        methodBox.currentIndex = 0
        method = viewModel.methodValueAt(0)
        amountField.text = viewModel.paymentPrefill()
        viewModel.checkPaymentAmount(amountField.text)
        amountField.forceInputFocus()
    }
    onConfirmed: apply()

    function apply() {
        attempt(() => viewModel.collectPayment(method, amountField.text))
    }

    Dropdown {
        id: methodBox
        objectName: "paymentMethodBox"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSm
        label: "Payment Gateway / Method"
        model: dialog.viewModel.paymentMethods
        onActivated: (index) => dialog.method = dialog.viewModel.methodValueAt(index)
    }
    TextInputField {
        id: amountField
        objectName: "paymentAmountField"
        Layout.fillWidth: true
        label: "Payment Amount ($)"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        // Screen readers hear the reason or note and the credit the amount would leave.
        message: paymentMessage.text.length > 0 && creditNote.text.length > 0
                 ? paymentMessage.text + " " + creditNote.text : paymentMessage.text + creditNote.text
        // A new amount is a new attempt: the last refusal no longer applies.
        onTextChanged: dialog.viewModel.checkPaymentAmount(text)
    }
    // Said before the payment is applied: what of the amount goes beyond the balance.
    AppText {
        id: creditNote
        objectName: "paymentCreditText"
        Layout.fillWidth: true
        visible: text.length > 0
        text: dialog.viewModel.paymentCreditNote(amountField.text)
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font.pixelSize: Theme.fontBody
    }
    FieldMessage {
        id: paymentMessage
        objectName: "paymentRefusalText"
        Layout.fillWidth: true
        refusal: dialog.viewModel.paymentRefusal
        note: dialog.viewModel.paymentNote
    }

    footerItems: [
        FlatButton {
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "applyPaymentButton"
            text: "Apply Payment"
            iconName: "payment"
            fillColor: Theme.success.color
            onClicked: dialog.apply()
        }
    ]
}
