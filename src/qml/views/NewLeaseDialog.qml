pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Adds a retail lease. Each opening starts from the defaults. The rent is read as it
// is typed (an empty field is the default rent, told under it); a refused rent or an
// empty trade name is told under its field, and the lease waits with the texts as
// typed.
AppDialog {
    id: dialog
    required property MallViewModel viewModel
    objectName: "newLeaseDialog"
    title: "Add Commercial Store Lease"
    bodyWidth: 420
    backgroundColor: Theme.surface

    onAboutToShow: {
        nameField.text = ""
        contactField.text = ""
        unitField.text = viewModel.defaultUnit()
        rentField.text = viewModel.defaultRent()
        viewModel.clearTradeNameRefusal()
        viewModel.checkRent(rentField.text)
        nameField.forceInputFocus()
    }
    onConfirmed: add()

    function add() {
        attempt(() => viewModel.addLease(nameField.text, contactField.text, unitField.text,
                                         rentField.text))
    }

    TextInputField {
        id: nameField
        objectName: "leaseNameField"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceXs
        label: "Store Trade Name"
        hint: "e.g. Zara Home Boutique"
        message: nameMessage.text
        onTextChanged: dialog.viewModel.clearTradeNameRefusal()
    }
    FieldMessage {
        id: nameMessage
        objectName: "leaseNameRefusalText"
        Layout.fillWidth: true
        refusal: dialog.viewModel.tradeNameRefusal
    }
    TextInputField {
        id: contactField
        objectName: "leaseContactField"
        Layout.fillWidth: true
        label: "Tenant Contact Person"
        hint: "e.g. Hollis Brandt"
    }
    TextInputField {
        id: unitField
        objectName: "leaseUnitField"
        Layout.fillWidth: true
        label: "Unit / Suite Identifier"
    }
    TextInputField {
        id: rentField
        objectName: "leaseRentField"
        Layout.fillWidth: true
        label: "Base Monthly Rent ($)"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        message: rentMessage.text
        onTextChanged: dialog.viewModel.checkRent(text)
    }
    FieldMessage {
        id: rentMessage
        objectName: "leaseRentRefusalText"
        Layout.fillWidth: true
        refusal: dialog.viewModel.rentRefusal
        note: dialog.viewModel.rentNote
    }

    footerItems: [
        FlatButton {
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "addLeaseButton"
            text: "Add Lease Agreement"
            onClicked: dialog.add()
        }
    ]
}
