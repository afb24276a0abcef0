pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Assigns a room to a confirmed reservation: the room held for it first (chosen when
// the dialog opens), then the available clean ones. The reservation and the rooms are
// those taken when the dialog opened. A room of another category than booked is said
// so under the choice before anything is confirmed.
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
        // Through -1: the notes below follow the index, and the rooms may be another
        // booking's under the same index.
        roomBox.currentIndex = -1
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
    // Empty unless the room chosen is the one held for the booking.
    readonly property string heldText: hasCandidates ? viewModel.checkInHeldText(roomBox.currentIndex) : ""
    // Empty while the room chosen is of the category booked.
    readonly property string categoryNote: hasCandidates ? viewModel.checkInNote(roomBox.currentIndex) : ""
    AppText {
        objectName: "heldRoomText"
        visible: dialog.heldText.length > 0
        Layout.fillWidth: true
        text: dialog.heldText
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    AppText {
        objectName: "categoryNoteText"
        visible: dialog.categoryNote.length > 0
        Layout.fillWidth: true
        text: dialog.categoryNote
        color: Theme.warning.text
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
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
            // Heard before the guest is put in a room of another category.
            Accessible.description: dialog.categoryNote
            fillColor: Theme.success.color
            textColor: Theme.onAccent
            enabled: dialog.hasCandidates && roomBox.currentIndex >= 0
            onClicked: dialog.confirm()
        }
    ]
}
