pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Assigns an available clean room to a confirmed reservation. The reservation and
// the candidate rooms are those taken when the dialog opened.
AppDialog {
    id: dialog
    required property ReservationsViewModel viewModel
    objectName: "checkInDialog"
    title: viewModel.checkInTitle
    bodyWidth: 440
    titleIcon: "login"
    titleIconColor: Theme.success.color

    readonly property bool hasCandidates: viewModel.checkInOptions.count > 0

    onAboutToShow: {
        roomBox.currentIndex = viewModel.checkInPreselected
        // The room choice has the focus, so Enter confirms and Up/Down pick a room.
        if (hasCandidates)
            roomBox.forceActiveFocus(Qt.TabFocusReason)
        else
            cancelButton.forceActiveFocus(Qt.TabFocusReason)
    }
    onConfirmed: confirm()

    function confirm() {
        attempt(() => viewModel.confirmCheckIn(roomBox.currentIndex))
    }

    AppText {
        objectName: "checkInText"
        Layout.fillWidth: true
        text: dialog.viewModel.checkInText
        color: Theme.dialogBody
        wrapMode: Text.Wrap
    }
    Dropdown {
        id: roomBox
        objectName: "checkInRoomBox"
        visible: dialog.hasCandidates
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapIcon
        label: "Available Room"
        model: dialog.viewModel.checkInOptions
    }
    AppText {
        objectName: "noRoomText"
        visible: !dialog.hasCandidates
        Layout.fillWidth: true
        text: "No clean rooms available right now. Please inspect a cleaned room first."
        color: Theme.danger.text
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }

    footerItems: [
        FlatButton {
            id: cancelButton
            objectName: "checkInCancelButton"
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "confirmCheckInButton"
            text: "Confirm Check-In"
            fillColor: Theme.success.color
            textColor: Theme.onAccent
            enabled: dialog.hasCandidates && roomBox.currentIndex >= 0
            onClicked: dialog.confirm()
        }
    ]
}
