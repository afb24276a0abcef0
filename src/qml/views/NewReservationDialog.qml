pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Creates a confirmed reservation without a unit. Each opening starts with empty
// guest fields, 3 nights and 280.0 a night. The rate is read as it is typed (an
// empty field is the default, told beside it); a refused rate or an empty name is
// told under its field, and the booking waits with the texts as typed.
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
        viewModel.clearGuestNameRefusal()
        checkRate()
        nameField.forceInputFocus()
    }
    onConfirmed: create()

    function checkRate() {
        viewModel.checkRate(rateField.text, nightsBox.currentIndex)
    }

    function create() {
        attempt(() => viewModel.createReservation(nameField.text, emailField.text, phoneField.text,
                                                  nightsBox.currentIndex, rateField.text))
    }

    TextInputField {
        id: nameField
        objectName: "guestNameField"
        Layout.fillWidth: true
        label: "Guest Full Name"
        message: nameMessage.text
        onTextChanged: dialog.viewModel.clearGuestNameRefusal()
    }
    FieldMessage {
        id: nameMessage
        objectName: "guestNameRefusalText"
        Layout.fillWidth: true
        refusal: dialog.viewModel.guestNameRefusal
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
            // Its box lines up with the rate's; the rate's message hangs below.
            Layout.alignment: Qt.AlignTop
            label: "Stay Duration"
            model: dialog.viewModel.nightOptions
            // The rate's limit depends on the nights: a longer stay re-reads it.
            onCurrentIndexChanged: dialog.checkRate()
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gapIcon
            TextInputField {
                id: rateField
                objectName: "rateField"
                Layout.fillWidth: true
                label: "Rate / Night ($)"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                message: rateMessage.text
                onTextChanged: dialog.checkRate()
            }
            FieldMessage {
                id: rateMessage
                objectName: "rateRefusalText"
                Layout.fillWidth: true
                refusal: dialog.viewModel.rateRefusal
                note: dialog.viewModel.rateNote
            }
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
