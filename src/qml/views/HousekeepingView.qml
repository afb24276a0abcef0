pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The room-cleaning board: every task, one button per card moves it a step on.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    color: Theme.canvas

    HousekeepingViewModel {
        id: vm
        store: view.store
    }

    ScreenPage {
        anchors.fill: parent
        scrolls: false
        title: "Housekeeping & Room Clean Board"
        titleWeight: Font.Black
        wraps: false
        subtitle: vm.headerLine
        actions: OutlinedButton {
            objectName: "refreshBoardButton"
            text: "Refresh Board"
            iconName: "refresh"
            onClicked: vm.refresh()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TableActions {
                objectName: "taskTableActions"
                tableName: "Housekeeping tasks table"
                onCopyRequested: vm.copyTable()
            }
            ListView {
                id: list
                objectName: "taskList"
                anchors.fill: parent
                clip: true
                spacing: Theme.spaceMd
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                model: vm.tasks
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: "Housekeeping tasks"

                delegate: Rectangle {
                    id: card
                    required property int index
                    required property int taskId
                    required property string unitNumber
                    required property string status
                    required property string notes
                    required property string taskTitle
                    required property string priorityText
                    required property int priorityTone
                    required property string statusText
                    required property string nextLabel
                    required property int nextTone
                    required property bool showNext
                    objectName: "taskCard" + index
                    // A row put back in the pool for reuse is hidden, so neither Tab nor
                    // assistive technology reaches a row that is not on screen.
                    ListView.onPooled: visible = false
                    ListView.onReused: visible = true
                    width: list.width - 12
                    implicitHeight: Math.max(cardRow.implicitHeight, 56) + 36
                    radius: Theme.radiusCard
                    color: Theme.cardFill
                    border.color: Theme.cardBorder
                    Accessible.role: Accessible.ListItem
                    Accessible.name: "Unit " + unitNumber + ", " + taskTitle + ", " + statusText
                    Accessible.description: priorityText + ", " + notes + ", " + assignee.text

                    RowLayout {
                        id: cardRow
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: Theme.cardPaddingCompact
                        spacing: Theme.spaceLg

                        Rectangle {
                            Layout.alignment: Qt.AlignVCenter
                            implicitWidth: 56
                            implicitHeight: 56
                            radius: Theme.radiusLg
                            color: Theme.tableHeader
                            border.color: Theme.border
                            QuietText {
                                anchors.fill: parent
                                anchors.margins: Theme.spaceXs
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: card.unitNumber
                                color: Theme.accentStrong
                                font.pixelSize: Theme.fontSubtitle
                                font.weight: Font.ExtraBold
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Theme.fontTiny
                                elide: Text.ElideRight
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.gapLabel
                            RowLayout {
                                id: titleRow
                                Layout.fillWidth: true
                                spacing: Theme.spaceSm
                                QuietText {
                                    Layout.maximumWidth: titleRow.width - priorityBadge.width - 8
                                    text: card.taskTitle
                                    font.pixelSize: Theme.fontSubtitle
                                    font.weight: Font.Bold
                                    elide: Text.ElideRight
                                }
                                Badge {
                                    id: priorityBadge
                                    objectName: "priorityBadge"
                                    text: card.priorityText
                                    textColor: Theme.tone(card.priorityTone).text
                                    fillColor: Theme.tone(card.priorityTone).fill
                                }
                            }
                            QuietText {
                                Layout.fillWidth: true
                                text: card.notes
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontBody
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                            }
                            QuietText {
                                id: assignee
                                Layout.fillWidth: true
                                text: "Assigned To: Housekeeping Team"
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontCaption
                            }
                        }
                        ColumnLayout {
                            Layout.alignment: Qt.AlignVCenter
                            spacing: Theme.spaceSm
                            Badge {
                                objectName: "statusPill"
                                Layout.alignment: Qt.AlignRight
                                text: card.statusText
                                textColor: Theme.status(card.status).text
                                fillColor: Theme.status(card.status).fill
                                fontSize: Theme.fontCaption
                            }
                            FilledButton {
                                objectName: "nextStatusButton"
                                Accessible.description: "Unit " + card.unitNumber
                                Layout.alignment: Qt.AlignRight
                                visible: card.showNext
                                text: card.nextLabel
                                fillColor: Theme.tone(card.nextTone).color
                                textColor: Theme.onAccent
                                topPadding: Theme.spaceSm
                                bottomPadding: Theme.spaceSm
                                leftPadding: Theme.buttonPaddingX
                                rightPadding: Theme.buttonPaddingX
                                font.pixelSize: Theme.fontSmall
                                onClicked: vm.advance(card.taskId)
                            }
                        }
                    }
                }
            }
        }
    }

    // The last step hides a card's button: the focus moves on to the nearest one.
    FocusKeeper { target: list }
}
