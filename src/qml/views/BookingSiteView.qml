pragma ComponentBehavior: Bound
import QtQuick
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

    ScreenPage {
        id: page
        objectName: "bookingSitePage"
        anchors.fill: parent
        // Header: the title with its badge and the line below it, the three buttons on the
        // title's line at the right. While the title fits beside the buttons they stay
        // there: the badge moves under the title and the line below wraps in its column.
        // Only narrower than that do the buttons move below the text.
        titleLine: Flow {
            id: titleFlow
            Layout.fillWidth: true
            spacing: Theme.spaceMd
            // The title's width on one line, measured apart from the title itself: a
            // wrapping text reports a new natural width while it is being resized, so a
            // width bound to its own would be evaluated inside its own change.
            TextMetrics {
                id: titleMetrics
                readonly property real lineWidth: Math.ceil(advanceWidth)
                font: siteTitle.font
                text: siteTitle.text
            }
            Heading {
                id: siteTitle
                objectName: "siteTitle"
                level: 1
                width: Math.min(titleMetrics.lineWidth, titleFlow.width)
                wrapMode: Text.Wrap
                text: "Custom Booking Website & Public API"
            }
            AnnouncedBadge {
                objectName: "liveBadge"
                y: 4
                text: "LIVE PUBLIC API"
                iconName: "check_circle"
                fontSize: Theme.fontMicro
                textColor: Theme.success.color
                fillColor: Theme.successBadge
                verticalPadding: Theme.spaceXs
            }
        }
        subtitleSpacing: Theme.gapIcon
        subtitle: "Publish an independent guest booking portal on your own domain or embed into WordPress / Wix with your secure API key."
        actionsBelow: vm.actionsBelowTitle(page.bodyWidth, Theme.spaceLg + headerButtons.implicitWidth)
        actionsBelowSpacing: Theme.gapRows
        actions: RowLayout {
            id: headerButtons
            spacing: Theme.spaceLg
            // On the right, also when they have moved below the title.
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            OutlinedButton {
                objectName: "testApiButton"
                text: "Test API Live"
                iconName: "play_arrow"
                textColor: Theme.accent
                borderColor: Theme.accent
                onClicked: testDialog.open()
            }
            FilledButton {
                objectName: "downloadWebsiteButton"
                text: "Download Website (.ZIP)"
                iconName: "download"
                fillColor: Theme.success.color
                textColor: Theme.onAccent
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

        // API key card
        ApiKeyCard {
            objectName: "apiKeyCard"
            Layout.fillWidth: true
            keyCard: vm.keyCard
            arrangement: ApiKeyCard.HeaderActions
            subtitle: vm.prefixLine
            onRegenerateRequested: regenerateDialog.open()

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceMd
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 38
                    radius: Theme.radiusMd
                    color: Theme.accentWash
                    border.color: Theme.accentEdge
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spaceMd
                        anchors.rightMargin: Theme.spaceXs
                        spacing: 0
                        AppText {
                            text: "API BASE: "
                            color: Theme.accent
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.ExtraBold
                        }
                        AppText {
                            objectName: "baseUrlText"
                            Layout.fillWidth: true
                            text: vm.apiBaseUrl
                            font.family: Theme.monoFamily
                            font.pixelSize: Theme.fontSmall
                            elide: Text.ElideRight
                        }
                        IconButton {
                            objectName: "copyBaseUrlButton"
                            iconName: "content_copy"
                            iconSize: Theme.iconSm
                            iconColor: Theme.accent
                            tooltip: "Copy API Base URL"
                            implicitWidth: Theme.controlHeightSmall
                            implicitHeight: Theme.controlHeightSmall
                            onClicked: vm.copyBaseUrl()
                        }
                    }
                }
                AnnouncedBadge {
                    objectName: "sandboxBadge"
                    implicitHeight: 38
                    text: "Scoped Public Sandbox \u2022 No GL Access"
                    iconName: "shield"
                    iconColor: Theme.warning.color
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
                spacing: Theme.gapItems
                Repeater {
                    model: vm.sections
                    delegate: ChoiceChip {
                        required property string sectionId
                        required text
                        required iconName
                        required selected
                        objectName: "pill_" + sectionId
                        fillColor: selected ? Theme.accent : Theme.surface
                        borderColor: selected ? Theme.accent : Theme.border
                        iconColor: selected ? Theme.onAccent : Theme.textSecondary
                        textColor: selected ? Theme.onAccent : Theme.textPrimary
                        fontWeight: selected ? Font.ExtraBold : Font.DemiBold
                        onClicked: vm.selectSection(sectionId)
                    }
                }
            }
        }

        // The section the pills chose; only that one is built.
        SectionLoader {
            objectName: "bookingSection"
            Layout.fillWidth: true
            viewModel: vm
            sectionSource: vm.sectionSource
        }
    }

    // A section chosen rebuilds the pills: the focus stays on the chosen one.
    FocusKeeper { target: pillRow }

    LazyDialog {
        id: testDialog
        host: view
        dialogName: "testApiDialog"
        ApiTestResponseDialog {
            store: view.store
        }
    }
    LazyDialog {
        id: packageDialog
        host: view
        dialogName: "packageDialog"
        PackageDialog {
            store: view.store
        }
    }
    LazyDialog {
        id: guideDialog
        host: view
        dialogName: "publishGuideDialog"
        PublishingGuideDialog {}
    }
    LazyDialog {
        id: regenerateDialog
        host: view
        dialogName: "regenerateDialog"
        RegenerateKeyDialog {
            bodyText: "Any existing custom booking websites or embeds using your current key will stop functioning until updated with the new key.\n\nAre you sure you wish to continue?"
            confirmText: "Yes, Regenerate"
            confirmColor: Theme.danger.color
            onRegenerateConfirmed: vm.keyCard.regenerate()
        }
    }
}
