pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Provisions a new property of the tenant, selects it and loads its demonstration data.
AppDialog {
    id: dialog
    required property Store store
    objectName: "provisioningDialog"
    title: "Tenant Provisioning Desk"
    titleIcon: "shield"
    titleSize: Theme.fontTitleLarge
    titleWeight: Font.ExtraBold
    bodyWidth: 500
    backgroundColor: Theme.surface

    property string classification: "hotel"

    ProvisioningViewModel {
        id: vm
        store: dialog.store
    }

    // Each opening starts from the initial values.
    onAboutToShow: {
        nameField.text = vm.defaultName()
        ownerField.text = vm.defaultOwner()
        emailField.text = vm.defaultEmail()
        // Show the start of the prefilled address, not its end.
        emailField.field.cursorPosition = 0
        passwordField.text = ""
        dataIdField.text = vm.defaultDataId()
        classification = "hotel"
        classificationBox.currentIndex = 0
        vm.reset()
        nameField.forceInputFocus()
    }
    onClosed: {
        closeTimer.stop()
        passwordField.text = ""
    }
    onConfirmed: provision()

    // What provisioning would discard of the changes made since the last load.
    property string discardNotice

    // Provisions at once when nothing would be discarded; otherwise asks first, and
    // "Stay" leaves this dialog open as it was.
    function provision() {
        if (settled)
            return
        const notice = vm.provisionNotice(nameField.text, dataIdField.text, classification)
        if (notice.length > 0) {
            discardNotice = notice
            discardDialog.open()
            return
        }
        provisionNow()
    }
    function provisionNow() {
        attempt(() => {
            vm.provision(nameField.text, dataIdField.text, classification)
            closeTimer.restart()
            return true
        }, true)
    }
    // Held by the item that holds this dialog, not by this dialog's content: a pop-up
    // inside a pop-up is taken out of the window with it whenever it closes.
    LazyDialog {
        id: discardDialog
        host: dialog.parent
        dialogName: "provisionDiscardDialog"
        DiscardChangesDialog {
            bodyText: dialog.discardNotice
            onDiscardConfirmed: dialog.provisionNow()
        }
    }

    // Closes two seconds after a provisioning, unless closed by hand before.
    Timer {
        id: closeTimer
        objectName: "provisioningCloseTimer"
        interval: 2000
        onTriggered: dialog.close()
    }

    AppText {
        text: "Company & Admin Credentials"
        font.pixelSize: Theme.fontBody
        font.weight: Font.ExtraBold
    }
    TextInputField {
        id: nameField
        objectName: "provisionName"
        Layout.fillWidth: true
        label: "Property / Company Name"
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceMd
        TextInputField {
            id: ownerField
            Layout.fillWidth: true
            label: "Owner / GM Name"
        }
        TextInputField {
            id: dataIdField
            objectName: "provisionDataId"
            Layout.fillWidth: true
            label: "DataID Prefix (e.g. d_mirage)"
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceMd
        TextInputField {
            id: emailField
            Layout.fillWidth: true
            label: "Admin Login Email"
        }
        TextInputField {
            id: passwordField
            Layout.fillWidth: true
            label: "Initial Password"
            password: true
        }
    }
    Dropdown {
        id: classificationBox
        objectName: "provisionClassification"
        Layout.fillWidth: true
        label: "Property Classification"
        model: vm.classifications
        onActivated: (index) => {
            if (index >= 0)
                dialog.classification = vm.classificationAt(index)
        }
    }
    Rectangle {
        visible: vm.statusLine.length > 0
        Layout.fillWidth: true
        implicitHeight: statusText.implicitHeight + 20
        radius: Theme.radiusSm
        color: Theme.successPanel
        AppText {
            id: statusText
            objectName: "provisionStatus"
            anchors.fill: parent
            anchors.margins: Theme.gapItems
            text: vm.statusLine
            color: Theme.successDeep
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }
    }

    footerItems: [
        FlatButton {
            text: "Close"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "provisionButton"
            text: "Provision Tenant Tables"
            iconName: "check"
            fillColor: Theme.accent
            onClicked: dialog.provision()
        }
    ]
}
