pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Posts a charge to the active folio. Each opening starts from the defaults. The
// amount is read as it is typed: one the view-model refuses is told under the field,
// and the charge waits with the dialog open and the text as typed.
AppDialog {
    id: dialog
    required property FolioViewModel viewModel
    objectName: "chargeDialog"
    title: "Post Incidentals or Service Charge"
    bodyWidth: 420
    backgroundColor: Theme.surface

    property string categoryKey: viewModel.categoryKeyAt(0)

    onAboutToShow: {
        categoryBox.currentIndex = 0
        categoryKey = viewModel.categoryKeyAt(0)
        descriptionField.text = viewModel.defaultDescription()
        amountField.text = viewModel.defaultChargeAmount()
        viewModel.checkChargeAmount(amountField.text)
        amountField.forceInputFocus()
    }
    onConfirmed: post()

    function post() {
        attempt(() => viewModel.postCharge(categoryKey, descriptionField.text, amountField.text))
    }

    Dropdown {
        id: categoryBox
        objectName: "chargeCategoryBox"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSm
        label: "Category"
        model: dialog.viewModel.chargeCategories
        onActivated: (index) => dialog.categoryKey = dialog.viewModel.categoryKeyAt(index)
    }
    TextInputField {
        id: descriptionField
        objectName: "chargeDescriptionField"
        Layout.fillWidth: true
        label: "Description"
    }
    TextInputField {
        id: amountField
        objectName: "chargeAmountField"
        Layout.fillWidth: true
        label: "Base Amount ($)"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        message: chargeMessage.text
        // A new amount is a new attempt: the last refusal no longer applies.
        onTextChanged: dialog.viewModel.checkChargeAmount(text)
    }
    FieldMessage {
        id: chargeMessage
        objectName: "chargeRefusalText"
        Layout.fillWidth: true
        refusal: dialog.viewModel.chargeRefusal
        note: dialog.viewModel.chargeNote
    }

    footerItems: [
        FlatButton {
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "confirmChargeButton"
            text: "Post Charge"
            iconName: "shopping_cart"
            onClicked: dialog.post()
        }
    ]
}
