pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The income statement tab of the general ledger: revenue and expense lines and the
// net operating income.
ScrollView {
    required property AccountingViewModel viewModel

    // One line of the income statement: text left, amount right. Both fill the row's
    // height and centre themselves in it: the label's height follows its width, and a
    // row laid out before its width has settled is not always placed again.
    component ReportRow: RowLayout {
        id: reportRow
        property string label
        property string amount
        property int labelSize: Theme.fontBody
        property int labelWeight: Font.Normal
        property int amountSize: Theme.fontBody
        property int amountWeight: Font.DemiBold
        property color labelColor: Theme.textSecondary
        property color amountColor: Theme.textPrimary
        Layout.fillWidth: true
        spacing: Theme.spaceMd
        AppText {
            objectName: "reportLabel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            text: reportRow.label
            font.pixelSize: reportRow.labelSize
            font.weight: reportRow.labelWeight
            color: reportRow.labelColor
            wrapMode: Text.Wrap
        }
        AppText {
            objectName: "reportAmount"
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            text: reportRow.amount
            font.pixelSize: reportRow.amountSize
            font.weight: reportRow.amountWeight
            color: reportRow.amountColor
        }
    }
    id: incomePage
    contentWidth: availableWidth
    Rectangle {
        width: incomePage.availableWidth
        implicitHeight: incomeColumn.implicitHeight + 48
        radius: Theme.radiusCard
        color: Theme.cardFill
        border.color: Theme.cardBorder
        TableActions {
            objectName: "incomeTableActions"
            tableName: "Income statement table"
            onCopyRequested: incomePage.viewModel.copyIncomeTable()
        }
        ColumnLayout {
            id: incomeColumn
            objectName: "incomeStatement"
            anchors.fill: parent
            anchors.margins: Theme.spaceXl
            spacing: Theme.spaceMd
            Heading {
                level: 2
                Layout.fillWidth: true
                text: "Income Statement (Profit & Loss) - Current Month"
                wrapMode: Text.Wrap
            }
            Divider { Layout.fillWidth: true }
            Heading {
                level: 5
                text: "OPERATING REVENUE"
                font.pixelSize: Theme.fontBody
                color: Theme.success.text
            }
            Repeater {
                model: incomePage.viewModel.revenueLines
                delegate: ReportRow {
                    required label
                    required amount
                }
            }
            ReportRow {
                objectName: "totalRevenueRow"
                label: "Total Operating Revenue"
                amount: incomePage.viewModel.totalRevenueText
                labelSize: Theme.fontBodyLarge
                labelWeight: Font.Bold
                amountSize: Theme.fontSubtitle
                amountWeight: Font.ExtraBold
                labelColor: Theme.success.text
                amountColor: Theme.success.text
            }
            Divider { Layout.fillWidth: true }
            Heading {
                level: 5
                text: "OPERATING EXPENSES"
                font.pixelSize: Theme.fontBody
                color: Theme.warning.text
            }
            Repeater {
                model: incomePage.viewModel.expenseLines
                delegate: ReportRow {
                    required label
                    required amount
                }
            }
            ReportRow {
                objectName: "totalExpensesRow"
                label: "Total Operating Expenses"
                amount: incomePage.viewModel.totalExpensesText
                labelSize: Theme.fontBodyLarge
                labelWeight: Font.Bold
                amountSize: Theme.fontSubtitle
                amountWeight: Font.ExtraBold
                labelColor: Theme.danger.text
                amountColor: Theme.danger.text
            }
            Divider { Layout.fillWidth: true }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: noiRow.implicitHeight + 32
                radius: Theme.radiusXl
                color: Theme.tableHeader
                border.color: Theme.border
                RowLayout {
                    id: noiRow
                    anchors.fill: parent
                    anchors.margins: Theme.spaceLg
                    spacing: Theme.spaceMd
                    AppText {
                        objectName: "reportLabel"
                        Layout.fillWidth: true
                        text: "NET OPERATING INCOME (NOI)"
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                        wrapMode: Text.Wrap
                    }
                    AppText {
                        objectName: "netIncome"
                        text: incomePage.viewModel.netIncomeText
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.Black
                        color: Theme.success.text
                    }
                }
            }
        }
    }
}
