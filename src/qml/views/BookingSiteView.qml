pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The tenant's public booking website: API key, sections of the integration guide
// and the branding preview. Only the key regeneration changes the store.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    readonly property alias viewModel: vm
    color: Theme.canvas

    BookingSiteViewModel {
        id: vm
        store: view.store
    }

    Flickable {
        id: page
        objectName: "bookingSitePage"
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
            spacing: 20

            // Header: the title with its badge and the line below it, the three buttons
            // at the right. When the title, its badge and the buttons do not fit on one
            // line, the buttons move below the text, so the badge stays beside the title.
            GridLayout {
                id: header
                Layout.fillWidth: true
                columnSpacing: Theme.spaceLg
                rowSpacing: 14
                columns: content.width >= siteTitle.implicitWidth + titleLine.spacing + liveBadge.implicitWidth
                                          + columnSpacing + headerButtons.implicitWidth ? 2 : 1
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Flow {
                        id: titleLine
                        Layout.fillWidth: true
                        spacing: Theme.spaceMd
                        Heading {
                            id: siteTitle
                            objectName: "siteTitle"
                            level: 1
                            text: "Custom Booking Website & Public API"
                        }
                        Badge {
                            id: liveBadge
                            objectName: "liveBadge"
                            y: 4
                            text: "LIVE PUBLIC API"
                            iconName: "check_circle"
                            fontSize: Theme.fontMicro
                            textColor: Theme.green
                            fillColor: Theme.alpha(Theme.green, 0.15)
                            verticalPadding: Theme.spaceXs
                        }
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: "Publish an independent guest booking portal on your own domain or embed into WordPress / Wix with your secure API key."
                        font.pixelSize: Theme.fontBody
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
                RowLayout {
                    id: headerButtons
                    spacing: Theme.spaceLg
                    // On the right, also when they have moved below the title.
                    Layout.alignment: Qt.AlignTop | Qt.AlignRight
                OutlinedButton {
                    objectName: "testApiButton"
                    text: "Test API Live"
                    iconName: "play_arrow"
                    textColor: Theme.blue
                    borderColor: Theme.blue
                    onClicked: testDialog.open()
                }
                FilledButton {
                    objectName: "downloadWebsiteButton"
                    text: "Download Website (.ZIP)"
                    iconName: "download"
                    fillColor: Theme.green
                    textColor: Theme.white
                    font.weight: Font.Bold
                    onClicked: packageDialog.open()
                }
                OutlinedButton {
                    objectName: "publishGuideButton"
                    text: "Publish Guide"
                    iconName: "menu_book"
                    textColor: Theme.textPrimary
                    borderColor: Theme.border
                    onClicked: guideDialog.open()
                }
                }
            }

            // API key card
            Card {
                variant: Card.Panel
                objectName: "apiKeyCard"
                Layout.fillWidth: true
                shadow: true
                spacing: Theme.spaceLg

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceMd
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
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
                            elide: Text.ElideRight
                        }
                        AppText {
                            objectName: "prefixLine"
                            Layout.fillWidth: true
                            text: vm.prefixLine
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                        }
                    }
                    OutlinedButton {
                        objectName: "revealButton"
                        text: vm.keyCard.revealLabel
                        iconName: vm.keyCard.revealIcon
                        textColor: Theme.textSecondary
                        borderColor: "transparent"
                        onClicked: vm.keyCard.toggleReveal()
                    }
                    OutlinedButton {
                        objectName: "regenerateButton"
                        text: "Regenerate Key"
                        iconName: "refresh"
                        textColor: Theme.red
                        borderColor: Theme.alpha(Theme.red, 0.5)
                        onClicked: regenerateDialog.open()
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(keyText.implicitHeight + 24, 52)
                    radius: Theme.radiusLg
                    color: Theme.codeSurfaceAlt
                    TextEdit {
                        id: keyText
                        objectName: "keyText"
                        anchors.left: parent.left
                        anchors.right: copyKey.left
                        anchors.leftMargin: Theme.spaceLg
                        anchors.rightMargin: Theme.spaceSm
                        anchors.verticalCenter: parent.verticalCenter
                        // Masked, this holds only the bullets: selecting and copying
                        // it can never yield the key.
                        text: vm.keyCard.shownKey
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        textFormat: TextEdit.PlainText
                        color: Theme.codeText
                        selectionColor: Theme.alpha(Theme.blue, 0.35)
                        selectedTextColor: color
                        font.family: vm.monoFamily
                        font.pixelSize: Theme.fontBodyLarge
                        font.weight: Font.Bold
                        font.letterSpacing: 0.5
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    IconButton {
                        id: copyKey
                        objectName: "copyKeyButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "content_copy"
                        iconColor: Theme.blue
                        tooltip: "Copy API Key"
                        onClicked: vm.keyCard.copyKey()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceMd
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 38
                        radius: Theme.radiusMd
                        color: Theme.alpha(Theme.blue, 0.06)
                        border.color: Theme.alpha(Theme.blue, 0.2)
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.spaceMd
                            anchors.rightMargin: Theme.spaceXs
                            spacing: 0
                            AppText {
                                text: "API BASE: "
                                color: Theme.blue
                                font.pixelSize: Theme.fontCaption
                                font.weight: Font.ExtraBold
                            }
                            AppText {
                                objectName: "baseUrlText"
                                Layout.fillWidth: true
                                text: vm.apiBaseUrl
                                font.family: vm.monoFamily
                                font.pixelSize: Theme.fontSmall
                                elide: Text.ElideRight
                            }
                            IconButton {
                                objectName: "copyBaseUrlButton"
                                iconName: "content_copy"
                                iconSize: 16
                                iconColor: Theme.blue
                                tooltip: "Copy API Base URL"
                                implicitWidth: 32
                                implicitHeight: 32
                                onClicked: vm.copyBaseUrl()
                            }
                        }
                    }
                    Badge {
                        implicitHeight: 38
                        text: "Scoped Public Sandbox \u2022 No GL Access"
                        iconName: "shield"
                        fontSize: Theme.fontCaption
                        weight: Font.Bold
                        radius: Theme.radiusMd
                        textColor: Theme.pendingText
                        fillColor: Theme.pendingFill
                        borderColor: Theme.pendingBorder
                        verticalPadding: Theme.spaceXs
                    }
                }
            }

            // Navigation pills
            Flickable {
                objectName: "sectionPills"
                Layout.fillWidth: true
                implicitHeight: pillRow.implicitHeight
                contentWidth: pillRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: pillRow
                    spacing: 10
                    Repeater {
                        model: vm.sections
                        delegate: ChoiceChip {
                            required property var modelData
                            objectName: "pill_" + modelData.id
                            text: modelData.label
                            iconName: modelData.icon
                            selected: modelData.selected
                            fillColor: selected ? Theme.blue : Theme.surface
                            borderColor: selected ? Theme.blue : Theme.border
                            iconColor: selected ? Theme.white : Theme.textSecondary
                            textColor: selected ? Theme.white : Theme.textPrimary
                            fontWeight: selected ? Font.ExtraBold : Font.DemiBold
                            onClicked: vm.selectSection(modelData.id)
                        }
                    }
                }
            }

            // Section: overview
            Card {
                variant: Card.Panel
                objectName: "architectureCard"
                visible: vm.activeSection === "overview"
                Layout.fillWidth: true
                spacing: Theme.spaceMd
                Heading {
                    level: 3
                    text: "How Multi-Tenant Custom Booking Sites Work"
                }
                AppText {
                    Layout.fillWidth: true
                    text: "Every hotel or apartment tenant has a standalone booking website. Guests can browse real-time room availability, choose dates, and complete direct bookings that immediately register in your PMS reservations and guest ledger."
                    font.pixelSize: Theme.fontBody
                    lineHeight: 1.5
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceXs
                    spacing: 14
                    Repeater {
                        model: [
                            { number: "1", icon: "public", title: "Guest on Custom Domain", body: vm.workflowGuestText },
                            { number: "2", icon: "swap_horiz", title: "REST API via X-API-Key", body: vm.workflowApiText },
                            { number: "3", icon: "check_circle_outline", title: "Auto-Booking & Folio Creation", body: "Generates confirmation voucher, creates guest profile, and posts room charge to folio." }
                        ]
                        delegate: Rectangle {
                            id: step
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            implicitHeight: stepColumn.implicitHeight + 32
                            radius: Theme.radiusLg
                            color: Theme.panelSubtleAlt
                            border.color: Theme.border
                            ColumnLayout {
                                id: stepColumn
                                x: 16
                                y: 16
                                width: parent.width - 32
                                spacing: Theme.spaceSm
                                Row {
                                    spacing: Theme.spaceSm
                                    Rectangle {
                                        width: 24
                                        height: 24
                                        radius: Theme.radiusXl
                                        color: Theme.blue
                                        Text {
                                            textFormat: Text.PlainText
                                            anchors.centerIn: parent
                                            text: step.modelData.number
                                            color: Theme.white
                                            font.family: Theme.fontFamily
                                            font.pixelSize: Theme.fontCaption
                                            font.weight: Font.ExtraBold
                                            Accessible.ignored: true
                                        }
                                    }
                                    Icon {
                                        name: step.modelData.icon
                                        color: Theme.blue
                                        height: 24
                                    }
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    text: step.modelData.title
                                    font.pixelSize: Theme.fontBody
                                    font.weight: Font.Bold
                                    wrapMode: Text.Wrap
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    text: step.modelData.body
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
                objectName: "quickSetupCard"
                visible: vm.activeSection === "overview"
                Layout.fillWidth: true
                spacing: 10
                Heading {
                    level: 3
                    text: "3-Step Publishing Instructions"
                }
                Repeater {
                    model: [
                        "Step 1: Download or copy the files in the `booking-site/` folder (index.html, css/booking.css, js/booking-engine.js).",
                        vm.publishStep2,
                        "Step 3: Upload the files to your web hosting provider (Hostinger, cPanel public_html, Vercel, Netlify) or embed in WordPress via iframe."
                    ]
                    delegate: RowLayout {
                        id: bullet
                        required property string modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 10
                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: Theme.spaceSm
                            implicitWidth: 6
                            implicitHeight: 6
                            radius: 3
                            color: Theme.blue
                        }
                        AppText {
                            objectName: "setupStep" + (bullet.index + 1)
                            Layout.fillWidth: true
                            text: bullet.modelData
                            font.pixelSize: Theme.fontBody
                            lineHeight: 1.5
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        }
                    }
                }
            }

            // Section: endpoints
            Card {
                variant: Card.Panel
                objectName: "endpointsCard"
                visible: vm.activeSection === "endpoints"
                Layout.fillWidth: true
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.spaceSm
                    spacing: Theme.spaceMd
                    Heading {
                        level: 3
                        Layout.fillWidth: true
                        text: "Public REST API Endpoints Reference"
                        wrapMode: Text.Wrap
                    }
                    Badge {
                        text: "Header required: X-API-Key: {your_key}"
                        fontFamily: vm.monoFamily
                        weight: Font.Bold
                        textColor: Theme.blue
                        fillColor: Theme.alpha(Theme.blue, 0.1)
                        verticalPadding: Theme.spaceXs
                        fontSize: Theme.fontCaption
                    }
                }
                Repeater {
                    model: vm.endpoints
                    delegate: ColumnLayout {
                        id: endpoint
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0
                        Item {
                            visible: endpoint.index > 0
                            Layout.fillWidth: true
                            implicitHeight: 24
                            Divider {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: endpoint.index === 0 ? 8 : 0
                            spacing: 14
                            Badge {
                                objectName: "method_" + endpoint.index
                                Layout.alignment: Qt.AlignTop
                                Layout.preferredWidth: 58
                                text: endpoint.modelData.method
                                weight: Font.Black
                                textColor: Theme.tone(endpoint.modelData.tone).color
                                fillColor: Theme.alpha(Theme.tone(endpoint.modelData.tone).color, 0.15)
                                verticalPadding: Theme.spaceXs
                                fontSize: Theme.fontCaption
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: Theme.spaceXs
                                AppText {
                                    Layout.fillWidth: true
                                    text: endpoint.modelData.route
                                    font.family: vm.monoFamily
                                    font.pixelSize: Theme.fontBody
                                    font.weight: Font.Bold
                                    wrapMode: Text.WrapAnywhere
                                }
                                AppText {
                                    Layout.fillWidth: true
                                    text: endpoint.modelData.summary
                                    font.pixelSize: Theme.fontSmall
                                    color: Theme.textSecondary
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
            }

            // Section: embed snippets
            ColumnLayout {
                visible: vm.activeSection === "embed"
                Layout.fillWidth: true
                spacing: Theme.spaceLg
                IntegrationCodeBox {
                    objectName: "iframeBox"
                    Layout.fillWidth: true
                    title: "Option A: iFrame Embed Code (WordPress / Wix / Squarespace)"
                    description: "Paste this snippet directly into any HTML element on your marketing website."
                    code: vm.iframeSnippet
                    monoFamily: vm.monoFamily
                    onCopyRequested: vm.copyIframeSnippet()
                }
                IntegrationCodeBox {
                    objectName: "fetchBox"
                    Layout.fillWidth: true
                    title: "Option B: Headless Javascript SDK / Fetch API"
                    description: "Integrate directly into custom React, Vue, or Next.js web applications."
                    code: vm.fetchSnippet
                    monoFamily: vm.monoFamily
                    onCopyRequested: vm.copyFetchSnippet()
                }
            }

            // Section: branding
            Card {
                variant: Card.Panel
                objectName: "brandingCard"
                visible: vm.activeSection === "branding"
                Layout.fillWidth: true
                spacing: 14
                Heading {
                    level: 3
                    text: "Tenant Branding & CSS Theme Variables"
                }
                AppText {
                    Layout.fillWidth: true
                    text: "In `booking-site/css/booking.css`, edit the `:root` variables to instantly transform the entire booking portal."
                    font.pixelSize: Theme.fontBody
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 10
                    Repeater {
                        model: vm.brandPresets
                        delegate: ChoiceChip {
                            required property var modelData
                            objectName: "preset_" + modelData.name
                            text: modelData.name
                            dotColor: modelData.color
                            selected: modelData.selected
                            fontSize: Theme.fontSmall
                            fillColor: selected ? Theme.alpha(modelData.color, 0.12) : "transparent"
                            borderColor: selected ? modelData.color : Theme.border
                            borderWidth: selected ? 2 : 1
                            textColor: selected ? modelData.color : Theme.textPrimary
                            fontWeight: selected ? Font.ExtraBold : Font.DemiBold
                            onClicked: vm.selectBrandColor(modelData.color)
                        }
                    }
                }
                Rectangle {
                    objectName: "brandPreview"
                    Layout.fillWidth: true
                    implicitHeight: previewRow.implicitHeight + 32
                    radius: Theme.radiusXl
                    color: Theme.previewSurface
                    border.color: Theme.border
                    RowLayout {
                        id: previewRow
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: Theme.spaceLg
                        Rectangle {
                            implicitWidth: 90
                            implicitHeight: 70
                            radius: Theme.radiusLg
                            color: Theme.alpha(vm.selectedBrandColor, 0.15)
                            Icon {
                                anchors.centerIn: parent
                                name: "hotel"
                                size: 36
                                color: vm.selectedBrandColor
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spaceXs
                            AppText {
                                Layout.fillWidth: true
                                text: "Deluxe Ocean King Suite"
                                font.pixelSize: Theme.fontSubtitle
                                font.weight: Font.ExtraBold
                                wrapMode: Text.Wrap
                            }
                            AppText {
                                Layout.fillWidth: true
                                text: "King bed \u2022 Private balcony \u2022 Oceanfront view"
                                font.pixelSize: Theme.fontSmall
                                color: Theme.textSecondary
                                wrapMode: Text.Wrap
                            }
                        }
                        FilledButton {
                            objectName: "bookNowButton"
                            text: "Book Now \u2022 $280"
                            fillColor: vm.selectedBrandColor
                            textColor: Theme.white
                            font.weight: Font.ExtraBold
                        }
                    }
                }
            }
        }
    }

    ApiTestResponseDialog {
        id: testDialog
        objectName: "testApiDialog"
        store: view.store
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
        bodyText: "Any existing custom booking websites or embeds using your current key will stop functioning until updated with the new key.\n\nAre you sure you wish to continue?"
        confirmText: "Yes, Regenerate"
        confirmColor: Theme.red
        onRegenerateConfirmed: vm.keyCard.regenerate()
    }
}
