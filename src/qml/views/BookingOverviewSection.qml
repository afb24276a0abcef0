pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The overview section of the booking website: how a tenant's own booking site
// works, and the three setup steps.
ColumnLayout {
    id: section
    required property BookingSiteViewModel viewModel
    spacing: Theme.gapSections

    Card {
        variant: Card.Panel
        objectName: "architectureCard"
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
            spacing: Theme.gapRows
            Repeater {
                model: [
                    { number: "1", icon: "public", title: "Guest on Custom Domain", body: section.viewModel.workflowGuestText },
                    { number: "2", icon: "swap_horiz", title: "REST API via X-API-Key", body: section.viewModel.workflowApiText },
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
                                color: Theme.accent
                                AppText {
                                    anchors.centerIn: parent
                                    text: step.modelData.number
                                    color: Theme.onAccent
                                    font.pixelSize: Theme.fontCaption
                                    font.weight: Font.ExtraBold
                                }
                            }
                            Icon {
                                name: step.modelData.icon
                                color: Theme.accent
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
        Layout.fillWidth: true
        spacing: Theme.gapItems
        Heading {
            level: 3
            text: "3-Step Publishing Instructions"
        }
        Repeater {
            model: [
                "Step 1: Download or copy the files in the `booking-site/` folder (index.html, css/booking.css, js/booking-engine.js).",
                section.viewModel.publishStep2,
                "Step 3: Upload the files to your web hosting provider (Hostinger, cPanel public_html, Vercel, Netlify) or embed in WordPress via iframe."
            ]
            delegate: RowLayout {
                id: bullet
                required property string modelData
                required property int index
                Layout.fillWidth: true
                spacing: Theme.gapItems
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: Theme.spaceSm
                    implicitWidth: 6
                    implicitHeight: 6
                    radius: width / 2
                    color: Theme.accent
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
}
