pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The chart of accounts tab of the general ledger: one row per account with its
// code, name, group, type and balance.
Rectangle {
    id: section
    required property AccountingViewModel viewModel
    radius: Theme.radiusCard
    color: Theme.cardFill
    border.color: Theme.cardBorder
    clip: true
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.cardPadding
        spacing: Theme.spaceMd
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
                text: section.viewModel.accountCountText
                font.pixelSize: Theme.fontBody
                color: Theme.textMuted
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TableActions {
                objectName: "accountTableActions"
                tableName: "Chart of accounts table"
                onCopyRequested: section.viewModel.copyChartTable()
            }
            ListView {
                id: accountList
                objectName: "accountList"
                anchors.fill: parent
                clip: true
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                model: section.viewModel.accounts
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
                        spacing: Theme.gapRows
                        Rectangle {
                            Layout.preferredWidth: 54
                            Layout.preferredHeight: 34
                            radius: Theme.radiusMd
                            color: Theme.tableHeader
                            border.color: Theme.border
                            QuietText {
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
                            spacing: Theme.spaceXxs
                            QuietText {
                                Layout.fillWidth: true
                                text: account.name
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                            }
                            QuietText {
                                Layout.fillWidth: true
                                text: account.subtitle
                                font.pixelSize: Theme.fontSmall
                                color: Theme.textMuted
                                elide: Text.ElideRight
                            }
                        }
                        Badge {
                            objectName: "accountTypeBadge"
                            Layout.maximumWidth: 140
                            clip: true
                            text: account.typeLabel
                            textColor: Theme.tone(account.typeTone).text
                            fillColor: Theme.tone(account.typeTone).textTint
                        }
                        QuietText {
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
}
