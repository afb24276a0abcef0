pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// Tenant settings: the API key and booking website package, the property profile
// form (kept on this screen only) and the staff logins with their roles.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    readonly property alias viewModel: vm
    color: Theme.canvas

    SettingsViewModel {
        id: vm
        store: view.store
    }

    Flickable {
        id: page
        objectName: "settingsPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: 24
            y: 24
            width: page.width - 48
            spacing: 0

            // Header
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceLg
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceMd
                        Heading {
                            level: 1
                            Layout.fillWidth: true
                            Layout.maximumWidth: implicitWidth
                            text: "Settings & Integrations"
                            elide: Text.ElideRight
                        }
                        Badge {
                            objectName: "tenantBadge"
                            text: vm.tenantBadge
                            textColor: Theme.success.text
                            fillColor: Theme.success.softFill
                            borderColor: Theme.alpha(Theme.green, 0.3)
                            verticalPadding: Theme.spaceXs
                            fontSize: Theme.fontCaption
                        }
                        Item { Layout.fillWidth: true }
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: "Obtain your tenant public API key, download your standalone custom booking website, and configure property channels."
                        font.pixelSize: Theme.fontBody
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
                FilledButton {
                    objectName: "headerDownloadButton"
                    text: "Download Booking Site (.ZIP)"
                    iconName: "download"
                    fillColor: Theme.green
                    textColor: Theme.white
                    font.weight: Font.Bold
                    onClicked: packageDialog.open()
                }
            }

            // Category tiles
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 20
                spacing: 10
                Repeater {
                    model: vm.categories
                    delegate: ChoiceChip {
                        required property var modelData
                        objectName: "category_" + modelData.id
                        text: modelData.label
                        iconName: modelData.icon
                        iconSize: 16
                        selected: modelData.selected
                        implicitHeight: 44
                        horizontalPadding: Theme.spaceLg
                        radius: Theme.radiusLg
                        fillColor: selected ? Theme.info.fill : Theme.surface
                        borderColor: selected ? Theme.blue : Theme.border
                        borderWidth: selected ? 1.5 : 1
                        iconColor: selected ? Theme.blue : Theme.textSecondary
                        textColor: selected ? Theme.blue : Theme.textPrimary
                        fontWeight: selected ? Font.ExtraBold : Font.DemiBold
                        onClicked: vm.selectCategory(modelData.id)
                    }
                }
            }

            ColumnLayout {
                visible: vm.activeCategory === "api_booking"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceXl
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 20
                    Card {
                        variant: Card.Panel
                        objectName: "settingsKeyCard"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 6
                        Layout.alignment: Qt.AlignTop
                        shadow: true
                        spacing: 14
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spaceMd
                            Rectangle {
                                implicitWidth: 38
                                implicitHeight: 38
                                radius: Theme.radiusLg
                                color: Theme.blue
                                Icon {
                                    anchors.centerIn: parent
                                    name: "vpn_key"
                                    color: Theme.white
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Heading {
                                    level: 4
                                    Layout.fillWidth: true
                                    text: "Tenant Public Booking API Key"
                                    wrapMode: Text.Wrap
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    text: "Use to authenticate direct reservations from your standalone site or WordPress"
                                    font.pixelSize: Theme.fontCaption
                                    color: Theme.textSecondary
                                    wrapMode: Text.Wrap
                                }
                            }
                            Badge {
                                Layout.alignment: Qt.AlignTop
                                text: "ACTIVE LIVE"
                                iconName: "check_circle"
                                fontSize: Theme.fontMicro
                                textColor: Theme.green
                                fillColor: Theme.success.softFill
                                verticalPadding: Theme.spaceXs
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: Math.max(settingsKeyText.implicitHeight + 20, 52)
                            radius: Theme.radiusMd
                            color: Theme.codeSurface
                            border.color: Theme.codeBorder
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 14
                                anchors.rightMargin: 8
                                spacing: 6
                                TextEdit {
                                    id: settingsKeyText
                                    objectName: "settingsKeyText"
                                    Layout.fillWidth: true
                                    // Masked, this holds only the bullets: selecting and
                                    // copying it can never yield the key.
                                    text: vm.keyCard.shownKey
                                    readOnly: true
                                    selectByMouse: true
                                    wrapMode: TextEdit.WrapAnywhere
                                    textFormat: TextEdit.PlainText
                                    color: Theme.codeText
                                    selectionColor: Theme.alpha(Theme.blue, 0.35)
                                    selectedTextColor: color
                                    font.family: vm.monoFamily
                                    font.pixelSize: Theme.fontBody
                                    font.weight: Font.Bold
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                }
                                IconButton {
                                    objectName: "settingsRevealButton"
                                    iconName: vm.keyCard.revealIcon
                                    iconSize: 18
                                    iconColor: Theme.textSecondary
                                    tooltip: vm.keyCard.revealTooltip
                                    implicitWidth: 34
                                    implicitHeight: 34
                                    onClicked: vm.keyCard.toggleReveal()
                                }
                                FilledButton {
                                    objectName: "settingsCopyKeyButton"
                                    text: "Copy Key"
                                    iconName: "content_copy"
                                    fillColor: Theme.blue
                                    textColor: Theme.white
                                    font.pixelSize: Theme.fontSmall
                                    leftPadding: Theme.spaceMd
                                    rightPadding: Theme.spaceMd
                                    topPadding: Theme.spaceSm
                                    bottomPadding: Theme.spaceSm
                                    onClicked: vm.keyCard.copyKey()
                                }
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spaceSm
                            AppText {
                                objectName: "settingsEndpointLine"
                                Layout.fillWidth: true
                                text: vm.endpointLine
                                font.family: vm.monoFamily
                                font.pixelSize: Theme.fontCaption
                                color: Theme.link
                                elide: Text.ElideRight
                            }
                            OutlinedButton {
                                objectName: "settingsRegenerateButton"
                                text: "Regenerate Key"
                                iconName: "refresh"
                                fontSize: Theme.fontSmall
                                font.weight: Font.Bold
                                textColor: Theme.redBright
                                borderColor: "transparent"
                                leftPadding: 10
                                rightPadding: 10
                                topPadding: 6
                                bottomPadding: 6
                                onClicked: regenerateDialog.open()
                            }
                        }
                    }

                    Card {
                        variant: Card.Gradient
                        objectName: "packageCard"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 5
                        Layout.alignment: Qt.AlignTop
                        startColor: Theme.packageStart
                        endColor: Theme.packageEnd
                        borderColor: Theme.alpha(Theme.green, 0.4)
                        spacing: Theme.spaceMd
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spaceMd
                            Rectangle {
                                implicitWidth: 38
                                implicitHeight: 38
                                radius: Theme.radiusLg
                                color: Theme.green
                                Icon {
                                    anchors.centerIn: parent
                                    name: "inventory_2"
                                    color: Theme.white
                                }
                            }
                            Heading {
                                level: 4
                                Layout.fillWidth: true
                                text: "Custom Booking Website Package"
                                color: Theme.packageTitle
                                elide: Text.ElideRight
                            }
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: "Download a complete, 100% white-label HTML/CSS/JS reservation portal pre-configured with your tenant API key and contact info."
                            font.pixelSize: Theme.fontSmall
                            lineHeight: 1.4
                            color: Theme.packageBody
                            wrapMode: Text.Wrap
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            FilledButton {
                                objectName: "packageDownloadCardButton"
                                Layout.fillWidth: true
                                text: "Download Package (.ZIP)"
                                iconName: "download"
                                fillColor: Theme.green
                                textColor: Theme.white
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.ExtraBold
                                leftPadding: Theme.spaceMd
                                rightPadding: Theme.spaceMd
                                onClicked: packageDialog.open()
                            }
                            OutlinedButton {
                                objectName: "deployGuideButton"
                                text: "Deploy Guide"
                                fontSize: Theme.fontSmall
                                font.weight: Font.Bold
                                textColor: Theme.packageTitle
                                borderColor: Theme.packageBorder
                                leftPadding: Theme.spaceMd
                                rightPadding: Theme.spaceMd
                                onClicked: guideDialog.open()
                            }
                        }
                    }
                }

                Card {
                    variant: Card.Panel
                    objectName: "deployStepsCard"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceXl
                    spacing: 14
                    RowLayout {
                        spacing: 10
                        Icon {
                            name: "rocket_launch"
                            color: Theme.blue
                        }
                        Heading {
                            level: 4
                            text: "How to Deploy Your Booking Site in 3 Simple Steps"
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 14
                        Repeater {
                            model: [
                                { number: "1", title: "Download .ZIP Package", body: "Click \"Download Booking Site (.ZIP)\" above. The package already contains your API key pre-filled." },
                                { number: "2", title: "Upload to Hostinger or cPanel", body: vm.uploadStepText },
                                { number: "3", title: "Start Receiving Direct Bookings", body: "Reservations flow live into this PMS console. Zero commission, 100% white-label under your brand." }
                            ]
                            delegate: Rectangle {
                                id: stepBox
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.fillHeight: true
                                implicitHeight: stepColumn.implicitHeight + 28
                                radius: Theme.radiusMd
                                color: Theme.panelSubtle
                                border.color: Theme.border
                                ColumnLayout {
                                    id: stepColumn
                                    x: 14
                                    y: 14
                                    width: parent.width - 28
                                    spacing: Theme.spaceSm
                                    RowLayout {
                                        Layout.fillWidth: true
                                        spacing: Theme.spaceSm
                                        Rectangle {
                                            implicitWidth: 22
                                            implicitHeight: 22
                                            radius: 11
                                            color: Theme.blue
                                            Text {
                                                textFormat: Text.PlainText
                                                anchors.centerIn: parent
                                                text: stepBox.modelData.number
                                                color: Theme.white
                                                font.family: Theme.fontFamily
                                                font.pixelSize: Theme.fontCaption
                                                font.weight: Font.Bold
                                                Accessible.ignored: true
                                            }
                                        }
                                        AppText {
                                            Layout.fillWidth: true
                                            text: stepBox.modelData.title
                                            font.pixelSize: Theme.fontBody
                                            font.weight: Font.Bold
                                            elide: Text.ElideRight
                                        }
                                    }
                                    AppText {
                                        Layout.fillWidth: true
                                        text: stepBox.modelData.body
                                        font.pixelSize: Theme.fontSmall
                                        lineHeight: 1.4
                                        color: Theme.textSecondary
                                        wrapMode: Text.Wrap
                                    }
                                }
                            }
                        }
                    }
                }

                Card {
                    variant: Card.Panel
                    objectName: "requestExampleCard"
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    spacing: 12
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Icon {
                            name: "code"
                            color: Theme.blue
                        }
                        Heading {
                            level: 5
                            Layout.fillWidth: true
                            text: "Direct API Request Example (cURL & JavaScript)"
                            wrapMode: Text.Wrap
                        }
                        IconButton {
                            objectName: "copyCurlButton"
                            iconName: "content_copy"
                            iconColor: Theme.blue
                            tooltip: "Copy Code Snippet"
                            onClicked: vm.copyCurlCommand()
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: exampleText.implicitHeight + 32
                        radius: Theme.radiusMd
                        color: Theme.terminal
                        AppText {
                            id: exampleText
                            objectName: "requestExampleText"
                            x: 16
                            y: 16
                            width: parent.width - 32
                            text: vm.requestExample
                            textFormat: Text.PlainText
                            font.family: vm.monoFamily
                            font.pixelSize: Theme.fontSmall
                            lineHeight: 1.4
                            color: Theme.consoleText
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        }
                    }
                }
            }
            Card {
                variant: Card.Panel
                visible: vm.activeCategory === "property_profile"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceXl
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
                        text: vm.profileName
                        onTextChanged: vm.profileName = text
                    }
                    IntegrationIconField {
                        objectName: "profileDomainField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Custom Domain / Sub-Domain"
                        iconName: "link"
                        text: vm.profileDomain
                        onTextChanged: vm.profileDomain = text
                    }
                    IntegrationIconField {
                        objectName: "profilePhoneField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Concierge Contact Phone (Shown on Booking Site)"
                        iconName: "phone"
                        text: vm.profilePhone
                        onTextChanged: vm.profilePhone = text
                    }
                    IntegrationIconField {
                        objectName: "profileEmailField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Concierge Email (Shown on Booking Site)"
                        iconName: "email"
                        text: vm.profileEmail
                        onTextChanged: vm.profileEmail = text
                    }
                    IntegrationIconField {
                        objectName: "profileCurrencyField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Default Currency (e.g. USD, AED, EUR)"
                        iconName: "attach_money"
                        text: vm.profileCurrency
                        onTextChanged: vm.profileCurrency = text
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
                    fillColor: Theme.blue
                    textColor: Theme.white
                    font.weight: Font.Bold
                    onClicked: vm.saveProfile()
                }
            }
            Card {
                variant: Card.Panel
                visible: vm.activeCategory === "roles"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceXl
                objectName: "staffRolesCard"
                spacing: Theme.spaceMd
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceLg
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceXs
                        Heading {
                            level: 3
                            Layout.fillWidth: true
                            text: "Multi-User Staff Credentials & Roles"
                            wrapMode: Text.Wrap
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: "Each user has isolated role permissions. Manage front desk, accounting, and housekeeping logins."
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                    // Logins are created on the staff screen; this button has no action.
                    FilledButton {
                        objectName: "addStaffLoginButton"
                        text: "Add Staff Login"
                        iconName: "person_add"
                        fillColor: Theme.blue
                        textColor: Theme.white
                        font.weight: Font.Bold
                    }
                }
                // The page scrolls, not the list: it is as tall as its rows.
                ListView {
                    id: staffList
                    objectName: "settingsStaffList"
                    Layout.fillWidth: true
                    implicitHeight: contentHeight
                    interactive: false
                    reuseItems: true
                    model: vm.staff
                    Accessible.role: Accessible.List
                    Accessible.name: "Staff logins and roles"
                    delegate: Item {
                        id: staffRow
                        required property int index
                        required property string fullName
                        required property string circleLetter
                        required property string roleLine
                        required property string roleBadge
                        // A row put back in the pool for reuse is hidden, so neither Tab nor
                        // assistive technology reaches a row that is not on screen.
                        ListView.onPooled: visible = false
                        ListView.onReused: visible = true
                        width: staffList.width
                        height: 64
                        // Announced once: the name, then the role line and badge.
                        Accessible.role: Accessible.ListItem
                        Accessible.name: fullName
                        Accessible.description: roleBadge.length > 0 ? roleLine + ", " + roleBadge : roleLine
                        Divider {
                            visible: staffRow.index > 0
                            width: parent.width
                        }
                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.spaceMd
                            Rectangle {
                                implicitWidth: 36
                                implicitHeight: 36
                                radius: 18
                                color: Theme.alpha(Theme.blue, 0.15)
                                Text {
                                    textFormat: Text.PlainText
                                    anchors.centerIn: parent
                                    text: staffRow.circleLetter
                                    color: Theme.blue
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBodyLarge
                                    font.weight: Font.Bold
                                    Accessible.ignored: true
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                AppText {
                                    Layout.fillWidth: true
                                    text: staffRow.fullName
                                    font.weight: Font.Bold
                                    elide: Text.ElideRight
                                    Accessible.ignored: true
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    text: staffRow.roleLine
                                    font.pixelSize: Theme.fontSmall
                                    color: Theme.textSecondary
                                    elide: Text.ElideRight
                                    Accessible.ignored: true
                                }
                            }
                            Badge {
                                text: staffRow.roleBadge
                                announced: false
                                weight: Font.Bold
                                textColor: Theme.blue
                                fillColor: Theme.tintFill
                                borderColor: Theme.blueMist
                                verticalPadding: Theme.spaceXs
                                fontSize: Theme.fontCaption
                            }
                        }
                    }
                }
            }
        }
    }

    PackageDialog {
        id: packageDialog
        objectName: "packageDialog"
        store: view.store
    }
    PublishingGuideDialog {
        id: guideDialog
        objectName: "publishGuideDialog"
    }
    RegenerateKeyDialog {
        id: regenerateDialog
        objectName: "regenerateDialog"
        bodyText: "Are you sure you want to regenerate your tenant API key? Your existing website or WordPress connection will need to be updated with the newly generated key."
        confirmText: "Regenerate Key"
        confirmColor: Theme.redBright
        onRegenerateConfirmed: vm.keyCard.regenerate()
    }
}
