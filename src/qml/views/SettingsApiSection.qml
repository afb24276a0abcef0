pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The API and booking website category of the settings: the tenant key card, the
// website package and the deployment steps. The dialogs belong to the screen.
ColumnLayout {
    id: section
    required property SettingsViewModel viewModel
    // The screen opens its dialogs for these.
    signal regenerateRequested()
    signal packageRequested()
    signal guideRequested()
    spacing: 0
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSections
        ApiKeyCard {
            objectName: "settingsKeyCard"
            Layout.fillWidth: true
            Layout.preferredWidth: 6
            Layout.alignment: Qt.AlignTop
            keyCard: section.viewModel.keyCard
            arrangement: ApiKeyCard.FieldActions
            subtitle: "Use to authenticate direct reservations from your standalone site or WordPress"
            onRegenerateRequested: section.regenerateRequested()
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSm
                AppText {
                    objectName: "settingsEndpointLine"
                    Layout.fillWidth: true
                    text: section.viewModel.endpointLine
                    font.family: Theme.monoFamily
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
                    textColor: Theme.destructive
                    borderColor: "transparent"
                    leftPadding: Theme.pillPaddingX
                    rightPadding: Theme.pillPaddingX
                    topPadding: Theme.pillPaddingY
                    bottomPadding: Theme.pillPaddingY
                    onClicked: section.regenerateRequested()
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
            borderColor: Theme.successBorderStrong
            spacing: Theme.spaceMd
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceMd
                Rectangle {
                    implicitWidth: 38
                    implicitHeight: 38
                    radius: Theme.radiusLg
                    color: Theme.success.color
                    Icon {
                        anchors.centerIn: parent
                        name: "inventory_2"
                        color: Theme.onAccent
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
            // The two buttons share a line while both fit, the download button taking
            // the room the guide's leaves; in a narrow card the guide moves below it.
            Flow {
                id: packageButtons
                Layout.fillWidth: true
                spacing: Theme.gapItems
                readonly property bool together: width >= downloadButton.implicitWidth + spacing
                                                           + guideButton.implicitWidth
                FilledButton {
                    id: downloadButton
                    objectName: "packageDownloadCardButton"
                    width: packageButtons.together ? packageButtons.width - packageButtons.spacing - guideButton.width
                                                   : Math.min(implicitWidth, packageButtons.width)
                    text: "Download Package (.ZIP)"
                    iconName: "download"
                    fillColor: Theme.success.color
                    textColor: Theme.onAccent
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.ExtraBold
                    leftPadding: Theme.spaceMd
                    rightPadding: Theme.spaceMd
                    onClicked: section.packageRequested()
                }
                OutlinedButton {
                    id: guideButton
                    objectName: "deployGuideButton"
                    text: "Deploy Guide"
                    fontSize: Theme.fontSmall
                    font.weight: Font.Bold
                    textColor: Theme.packageTitle
                    borderColor: Theme.packageBorder
                    leftPadding: Theme.spaceMd
                    rightPadding: Theme.spaceMd
                    onClicked: section.guideRequested()
                }
            }
        }
    }

    Card {
        variant: Card.Panel
        objectName: "deployStepsCard"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceXl
        spacing: Theme.gapRows
        RowLayout {
            spacing: Theme.gapItems
            Icon {
                name: "rocket_launch"
                color: Theme.accent
            }
            Heading {
                level: 4
                text: "How to Deploy Your Booking Site in 3 Simple Steps"
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapRows
            Repeater {
                model: [
                    { number: "1", title: "Download .ZIP Package", body: "Click \"Download Booking Site (.ZIP)\" above. The package already contains your API key pre-filled." },
                    { number: "2", title: "Upload to Hostinger or cPanel", body: section.viewModel.uploadStepText },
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
                                radius: width / 2
                                color: Theme.accent
                                AppText {
                                    anchors.centerIn: parent
                                    text: stepBox.modelData.number
                                    color: Theme.onAccent
                                    font.pixelSize: Theme.fontCaption
                                    font.weight: Font.Bold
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
        Layout.topMargin: Theme.gapSections
        spacing: Theme.spaceMd
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapItems
            Icon {
                objectName: "curlIcon"
                name: "code"
                color: Theme.accent
            }
            Heading {
                objectName: "curlHeading"
                level: 5
                Layout.fillWidth: true
                // As tall as the row, centred inside: its height follows its width, and
                // the row may not place it again once the width has settled.
                Layout.fillHeight: true
                verticalAlignment: Text.AlignVCenter
                text: "Direct API Request Example (cURL & JavaScript)"
                wrapMode: Text.Wrap
            }
            IconButton {
                objectName: "copyCurlButton"
                iconName: "content_copy"
                iconColor: Theme.accent
                tooltip: "Copy Code Snippet"
                onClicked: section.viewModel.copyCurlCommand()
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
                // Laid out once the card has its width: before the layout gives it one, every
                // character of the example would take a line of its own.
                text: width > 0 ? section.viewModel.requestExample : ""
                textFormat: Text.PlainText
                font.family: Theme.monoFamily
                font.pixelSize: Theme.fontSmall
                lineHeight: 1.4
                color: Theme.consoleText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
    }
}
