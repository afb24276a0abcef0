pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Creates a confirmed reservation without a unit. Each opening starts with empty
// guest fields, 3 nights and 280.0 a night.
AppDialog {
    id: dialog
    required property ReservationsViewModel viewModel
    objectName: "newReservationDialog"
    title: "New Reservation Entry"
    titleIcon: "event_available"
    bodyWidth: 460

    onAboutToShow: {
        nameField.text = ""
        emailField.text = ""
        phoneField.text = ""
        nightsBox.currentIndex = viewModel.defaultNightsIndex
        rateField.text = viewModel.defaultRateText
        nameField.forceInputFocus()
    }
    onConfirmed: create()

    function create() {
        attempt(() => viewModel.createReservation(nameField.text, emailField.text, phoneField.text,
                                                  nightsBox.currentIndex, rateField.text))
    }

    TextInputField {
        id: nameField
        objectName: "guestNameField"
        Layout.fillWidth: true
        label: "Guest Full Name"
    }
    TextInputField {
        id: emailField
        objectName: "guestEmailField"
        Layout.fillWidth: true
        label: "Guest Email"
    }
    TextInputField {
        id: phoneField
        objectName: "guestPhoneField"
        Layout.fillWidth: true
        label: "Phone Number"
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceMd
        Dropdown {
            id: nightsBox
            objectName: "nightsBox"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.topMargin: Theme.gapIcon
            label: "Stay Duration"
            model: dialog.viewModel.nightOptions
        }
        TextInputField {
            id: rateField
            objectName: "rateField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Rate / Night ($)"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
    }

    footerItems: [
        FlatButton {
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "createBookingButton"
            text: "Create Booking"
            textColor: Theme.onAccent
            onClicked: dialog.create()
        }
    ]
}
