pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Posts a charge to the active folio. Each opening starts from the defaults; an
// amount the view-model refuses leaves the dialog open with the text as typed, and
// with the reason under it when the amount is too large.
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
        viewModel.clearChargeRefusal()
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
        // A new amount is a new attempt: the last refusal no longer applies.
        onTextChanged: dialog.viewModel.clearChargeRefusal()
    }
    AppText {
        objectName: "chargeRefusalText"
        Layout.fillWidth: true
        visible: text.length > 0
        text: dialog.viewModel.chargeRefusal
        wrapMode: Text.Wrap
        color: Theme.tone(Theme.Danger).text
        font.pixelSize: Theme.fontBody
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
