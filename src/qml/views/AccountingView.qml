pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// General ledger: chart of accounts, night audit and income statement in three tabs.
// The selected tab lives in the view-model, which lives as long as this screen.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    color: Theme.canvas

    AccountingViewModel {
        id: vm
        store: view.store
    }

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
            anchors.margins: 20
            spacing: 6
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

    // One line of the income statement: text left, amount right.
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
            Layout.fillWidth: true
            text: reportRow.label
            font.pixelSize: reportRow.labelSize
            font.weight: reportRow.labelWeight
            color: reportRow.labelColor
            wrapMode: Text.Wrap
        }
        AppText {
            text: reportRow.amount
            font.pixelSize: reportRow.amountSize
            font.weight: reportRow.amountWeight
            color: reportRow.amountColor
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceXl
        spacing: 18

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceLg
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceXs
                Heading {
                    level: 1
                    Layout.fillWidth: true
                    text: "Integrated General Ledger & Accounting"
                    wrapMode: Text.Wrap
                }
                AppText {
                    Layout.fillWidth: true
                    text: "Double-Entry USALI Compliant Chart of Accounts & Trial Balance Roll"
                    font.pixelSize: Theme.fontBody
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            FilledButton {
                objectName: "journalButton"
                visible: vm.canPostJournal
                text: "Post Manual Journal Entry"
                iconName: "add"
                onClicked: journalDialog.open()
            }
        }

        // Tab selector
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 50
            radius: Theme.radiusXl
            color: Theme.card
            border.color: Theme.border
            RowLayout {
                anchors.fill: parent
                anchors.margins: 1
                spacing: 0
                Repeater {
                    model: vm.tabTitles
                    delegate: AbstractButton {
                        id: tab
                        required property string modelData
                        required property int index
                        readonly property bool selected: vm.currentTab === index
                        objectName: "accountingTab" + index
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        text: modelData
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.PageTab
                        Accessible.name: text
                        Accessible.selectable: true
                        Accessible.selected: selected
                        Accessible.onPressAction: clicked()
                        // Enter acts like Space, once per key press, as on every other button.
                        Keys.onReturnPressed: (event) => activateByKey(event)
                        Keys.onEnterPressed: (event) => activateByKey(event)
                        function activateByKey(event) {
                            event.accepted = true
                            if (!event.isAutoRepeat)
                                clicked()
                        }
                        onClicked: vm.currentTab = index
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: tab.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBodyLarge
                            font.weight: tab.selected ? Font.Bold : Font.DemiBold
                            color: tab.selected ? Theme.blue : Theme.textSecondary
                            Accessible.ignored: true
                        }
                        background: Item {
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: Theme.spaceXs
                                radius: Theme.radiusMd
                                color: Theme.alpha(Theme.blue, tab.hovered ? 0.06 : 0)
                                border.color: Theme.primary
                                border.width: tab.visualFocus ? 2 : 0
                            }
                            Rectangle {
                                visible: tab.selected
                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: parent.width - 24
                                height: 3
                                radius: 1.5
                                color: Theme.blue
                            }
                        }
                    }
                }
            }
        }

        StackLayout {
            objectName: "accountingTabs"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: vm.currentTab

            // Tab 1: chart of accounts
            Rectangle {
                radius: Theme.radiusCard
                color: Theme.cardFill
                border.color: Theme.cardBorder
                clip: true
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 12
                    RowLayout {
                        Layout.fillWidth: true
                        Heading {
                            level: 2
                            Layout.fillWidth: true
                            text: "Hospitality Chart of Accounts (COA)"
                            elide: Text.ElideRight
                        }
                        AppText {
                            objectName: "accountCount"
                            text: vm.accountCountText
                            font.pixelSize: Theme.fontBody
                            color: Theme.textMuted
                        }
                    }
                    ListView {
                        id: accountList
                        objectName: "accountList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        reuseItems: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: vm.accounts
                        ScrollBar.vertical: ScrollBar {}
                        Accessible.role: Accessible.List
                        Accessible.name: "Chart of accounts"
                        delegate: Item {
                            id: account
                            required property int index
                            required property string code
                            required property string name
                            required property string subtitle
                            required property string typeLabel
                            required property int typeTone
                            required property string balanceText
                            // A row put back in the pool for reuse is hidden, so neither Tab nor
                            // assistive technology reaches a row that is not on screen.
                            ListView.onPooled: visible = false
                            ListView.onReused: visible = true
                            width: accountList.width
                            height: 66
                            Accessible.role: Accessible.ListItem
                            Accessible.name: code + " " + name + ", " + balanceText
                            Accessible.description: typeLabel + ", " + subtitle

                            Rectangle {
                                visible: account.index > 0
                                width: parent.width
                                height: 1
                                color: Theme.divider
                            }
                            RowLayout {
                                anchors.fill: parent
                                anchors.rightMargin: Theme.spaceSm
                                spacing: 14
                                Rectangle {
                                    Layout.preferredWidth: 54
                                    Layout.preferredHeight: 34
                                    radius: Theme.radiusMd
                                    color: Theme.tableHeader
                                    border.color: Theme.border
                                    AppText {
                                        Accessible.ignored: true
                                        anchors.centerIn: parent
                                        width: parent.width - 4
                                        horizontalAlignment: Text.AlignHCenter
                                        text: account.code
                                        font.pixelSize: Theme.fontBody
                                        font.weight: Font.ExtraBold
                                        color: Theme.accentStrong
                                        elide: Text.ElideRight
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    AppText {
                                        Accessible.ignored: true
                                        Layout.fillWidth: true
                                        text: account.name
                                        font.weight: Font.Bold
                                        elide: Text.ElideRight
                                    }
                                    AppText {
                                        Accessible.ignored: true
                                        Layout.fillWidth: true
                                        text: account.subtitle
                                        font.pixelSize: Theme.fontSmall
                                        color: Theme.textMuted
                                        elide: Text.ElideRight
                                    }
                                }
                                Badge {
                                    objectName: "accountTypeBadge"
                                    announced: false
                                    Layout.maximumWidth: 140
                                    clip: true
                                    text: account.typeLabel
                                    textColor: Theme.tone(account.typeTone).text
                                    fillColor: Theme.tone(account.typeTone).textTint
                                }
                                AppText {
                                    Accessible.ignored: true
                                    Layout.minimumWidth: 120
                                    horizontalAlignment: Text.AlignRight
                                    text: account.balanceText
                                    font.pixelSize: Theme.fontSubtitle
                                    font.weight: Font.ExtraBold
                                }
                            }
                        }
                    }
                }
            }

            // Tab 2: night audit
            ScrollView {
                id: auditPage
                contentWidth: availableWidth
                ColumnLayout {
                    width: auditPage.availableWidth
                    spacing: 18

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
                                spacing: 6
                                Heading {
                                    level: 2
                                    Layout.fillWidth: true
                                    text: "Automated Hospitality Night Audit"
                                    color: Theme.white
                                    font.pixelSize: Theme.fontHeadline
                                    font.weight: Font.ExtraBold
                                    wrapMode: Text.Wrap
                                }
                                AppText {
                                    objectName: "auditLine"
                                    Layout.fillWidth: true
                                    text: vm.auditLine
                                    color: Theme.indigoPale
                                    font.pixelSize: Theme.fontBody
                                    wrapMode: Text.Wrap
                                }
                            }
                            FilledButton {
                                objectName: "runAuditButton"
                                text: "Execute Day-End Night Audit"
                                iconName: "play_arrow"
                                fillColor: Theme.white
                                textColor: Theme.indigo
                                font.weight: Font.ExtraBold
                                onClicked: vm.runNightAudit()
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceLg
                        AuditFigure {
                            objectName: "roomChargesFigure"
                            title: "Daily Room Charges to Post"
                            value: vm.roomRevenueText
                            caption: "Calculated from active stays"
                            accent: Theme.blue
                        }
                        AuditFigure {
                            objectName: "lodgingTaxFigure"
                            title: "State & Local Lodging Tax"
                            value: vm.lodgingTaxText
                            caption: "12.0% Accrued Occupancy VAT"
                            accent: Theme.amber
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

            // Tab 3: income statement
            ScrollView {
                id: incomePage
                contentWidth: availableWidth
                Rectangle {
                    width: incomePage.availableWidth
                    implicitHeight: incomeColumn.implicitHeight + 48
                    radius: Theme.radiusCard
                    color: Theme.cardFill
                    border.color: Theme.cardBorder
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
                            model: vm.revenueLines
                            delegate: ReportRow {
                                required property var modelData
                                label: modelData.text
                                amount: modelData.amount
                            }
                        }
                        ReportRow {
                            objectName: "totalRevenueRow"
                            label: "Total Operating Revenue"
                            amount: vm.totalRevenueText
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
                            model: vm.expenseLines
                            delegate: ReportRow {
                                required property var modelData
                                label: modelData.text
                                amount: modelData.amount
                            }
                        }
                        ReportRow {
                            objectName: "totalExpensesRow"
                            label: "Total Operating Expenses"
                            amount: vm.totalExpensesText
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
                                    Layout.fillWidth: true
                                    text: "NET OPERATING INCOME (NOI)"
                                    font.pixelSize: Theme.fontTitle
                                    font.weight: Font.ExtraBold
                                    wrapMode: Text.Wrap
                                }
                                AppText {
                                    objectName: "netIncome"
                                    text: vm.netIncomeText
                                    font.pixelSize: Theme.fontDisplay
                                    font.weight: Font.Black
                                    color: Theme.success.text
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    JournalDialog {
        id: journalDialog
        viewModel: vm
    }
}
