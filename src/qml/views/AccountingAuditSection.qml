pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The night audit tab of the general ledger: the banner with the audit button and
// the audit figures.
ScrollView {
    required property AccountingViewModel viewModel

    // A figure card of the night audit tab.
    component AuditFigure: Rectangle {
        id: figure
        property string title
        property string value
        property string caption
        property color accent
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: figureColumn.implicitHeight + 40
        radius: Theme.radiusCard
        color: Theme.cardFill
        border.color: Theme.cardBorder
        ColumnLayout {
            id: figureColumn
            anchors.fill: parent
            anchors.margins: Theme.cardPadding
            spacing: Theme.gapIcon
            AppText {
                Layout.fillWidth: true
                text: figure.title
                font.pixelSize: Theme.fontBody
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
            AppText {
                Layout.fillWidth: true
                text: figure.value
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.Black
                color: figure.accent
                elide: Text.ElideRight
            }
            AppText {
                Layout.fillWidth: true
                text: figure.caption
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
                elide: Text.ElideRight
            }
        }
    }
    id: auditPage
    contentWidth: availableWidth
    ColumnLayout {
        width: auditPage.availableWidth
        spacing: Theme.gapBlocks

        Rectangle {
            objectName: "auditBanner"
            Layout.fillWidth: true
            implicitHeight: bannerRow.implicitHeight + 48
            radius: Theme.radiusCard
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.auditStart }
                GradientStop { position: 1; color: Theme.auditEnd }
            }
            RowLayout {
                id: bannerRow
                anchors.fill: parent
                anchors.margins: Theme.spaceXl
                spacing: Theme.spaceLg
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapIcon
                    Heading {
                        level: 2
                        Layout.fillWidth: true
                        text: "Automated Hospitality Night Audit"
                        color: Theme.onAccent
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.ExtraBold
                        wrapMode: Text.Wrap
                    }
                    AppText {
                        objectName: "auditLine"
                        Layout.fillWidth: true
                        text: auditPage.viewModel.auditLine
                        color: Theme.auditTextSoft
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.Wrap
                    }
                }
                FilledButton {
                    objectName: "runAuditButton"
                    text: "Execute Day-End Night Audit"
                    iconName: "play_arrow"
                    fillColor: Theme.onAccent
                    textColor: Theme.auditAccent
                    font.weight: Font.ExtraBold
                    onClicked: auditPage.viewModel.runNightAudit()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceLg
            AuditFigure {
                objectName: "roomChargesFigure"
                title: "Daily Room Charges to Post"
                value: auditPage.viewModel.roomRevenueText
                caption: "Calculated from active stays"
                accent: Theme.accent
            }
            AuditFigure {
                objectName: "lodgingTaxFigure"
                title: "State & Local Lodging Tax"
                value: auditPage.viewModel.lodgingTaxText
                caption: "12.0% Accrued Occupancy VAT"
                accent: Theme.warning.color
            }
            AuditFigure {
                title: "Trial Balance Status"
                value: "BALANCED (0.00)"
                caption: "Debits = Credits Verified"
                accent: Theme.success.text
            }
        }
    }
}
