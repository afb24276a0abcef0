pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The property profile category of the settings: the form kept on this screen.
Card {
    id: section
    required property SettingsViewModel viewModel
    variant: Card.Panel
    objectName: "profileCard"
    spacing: Theme.spaceLg
    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceXs
        Heading {
            level: 3
            Layout.fillWidth: true
            text: "Property Profile & Guest Communication Channels"
            wrapMode: Text.Wrap
        }
        AppText {
            Layout.fillWidth: true
            text: "These phone numbers and email addresses will be displayed on your custom booking website and booking vouchers."
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.spaceLg
        rowSpacing: Theme.spaceLg
        IntegrationIconField {
            objectName: "profileNameField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Property Display Name"
            iconName: "hotel"
            text: section.viewModel.profileName
            onTextChanged: section.viewModel.profileName = text
        }
        IntegrationIconField {
            objectName: "profileDomainField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Custom Domain / Sub-Domain"
            iconName: "link"
            text: section.viewModel.profileDomain
            onTextChanged: section.viewModel.profileDomain = text
        }
        IntegrationIconField {
            objectName: "profilePhoneField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Concierge Contact Phone (Shown on Booking Site)"
            iconName: "phone"
            text: section.viewModel.profilePhone
            onTextChanged: section.viewModel.profilePhone = text
        }
        IntegrationIconField {
            objectName: "profileEmailField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Concierge Email (Shown on Booking Site)"
            iconName: "email"
            text: section.viewModel.profileEmail
            onTextChanged: section.viewModel.profileEmail = text
        }
        IntegrationIconField {
            objectName: "profileCurrencyField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Default Currency (e.g. USD, AED, EUR)"
            iconName: "attach_money"
            text: section.viewModel.profileCurrency
            onTextChanged: section.viewModel.profileCurrency = text
        }
        IntegrationIconField {
            objectName: "profileTimesField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Standard Check-in / Check-out Times"
            iconName: "schedule"
            hint: "Check-in: 15:00 | Check-out: 11:00"
            readOnly: true
        }
    }
    FilledButton {
        objectName: "saveProfileButton"
        text: "Save Profile Changes"
        iconName: "save"
        fillColor: Theme.accent
        textColor: Theme.onAccent
        font.weight: Font.Bold
        onClicked: section.viewModel.saveProfile()
    }
}
