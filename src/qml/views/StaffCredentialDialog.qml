pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Creates a staff login. Each opening starts empty with the front desk role; the
// password field belongs to the form only and is cleared when the dialog closes.
AppDialog {
    id: dialog
    required property StaffViewModel viewModel
    objectName: "credentialDialog"
    title: "Create Tenant Staff Credential"
    titleWeight: Font.ExtraBold
    bodyWidth: 420
    backgroundColor: Theme.surface

    property string roleKey: "front_desk"

    onAboutToShow: {
        nameField.text = ""
        emailField.text = ""
        passwordField.text = ""
        phoneField.text = ""
        roleKey = "front_desk"
        roleBox.currentIndex = viewModel.defaultRoleIndex
        nameField.forceInputFocus()
    }
    onClosed: passwordField.text = ""
    onConfirmed: create()

    function create() {
        attempt(() => viewModel.createCredential(nameField.text, emailField.text, phoneField.text,
                                                 roleKey))
    }

    TextInputField {
        id: nameField
        objectName: "staffNameField"
        Layout.fillWidth: true
        label: "Staff Full Name"
    }
    TextInputField {
        id: emailField
        objectName: "staffEmailField"
        Layout.fillWidth: true
        label: "Login Email Address"
    }
    TextInputField {
        id: passwordField
        objectName: "staffPasswordField"
        Layout.fillWidth: true
        label: "Password"
        password: true
    }
    TextInputField {
        id: phoneField
        objectName: "staffPhoneField"
        Layout.fillWidth: true
        label: "Phone / WhatsApp"
    }
    Dropdown {
        id: roleBox
        objectName: "staffRoleBox"
        Layout.fillWidth: true
        label: "Role & Feature Access Scope"
        model: dialog.viewModel.roleOptions
        onActivated: (index) => {
            if (index >= 0)
                dialog.roleKey = dialog.viewModel.roleKeyAt(index)
        }
    }

    footerItems: [
        FlatButton {
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "createUserButton"
            text: "Create User"
            fillColor: Theme.accent
            onClicked: dialog.create()
        }
    ]
}
