pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Adds a retail lease. Each opening starts from the defaults; an empty trade name
// keeps the dialog open.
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
