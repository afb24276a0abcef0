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

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 20

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                AppText {
                    Layout.fillWidth: true
                    text: "Housekeeping & Room Clean Board"
                    font.pixelSize: 22
                    font.weight: Font.Black
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                }
                AppText {
                    objectName: "housekeepingHeader"
                    Layout.fillWidth: true
                    text: vm.headerLine
                    font.pixelSize: 13
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            OutlinedButton {
                objectName: "refreshBoardButton"
                text: "Refresh Board"
                iconName: "refresh"
                onClicked: vm.refresh()
            }
        }

        ListView {
            id: list
            objectName: "taskList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 12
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
                required property string priorityTone
                required property string statusText
                required property string nextLabel
                required property color nextColor
                required property bool showNext
                objectName: "taskCard" + index
                // A row put back in the pool for reuse is hidden, so neither Tab nor
                // assistive technology reaches a row that is not on screen.
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: list.width - 12
                implicitHeight: Math.max(cardRow.implicitHeight, 56) + 36
                radius: 14
                color: Theme.cardFill
                border.color: Theme.cardBorder
                Accessible.role: Accessible.ListItem
                Accessible.name: "Unit " + unitNumber + ", " + taskTitle + ", " + statusText
                Accessible.description: priorityText + ", " + notes

                RowLayout {
                    id: cardRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 18
                    spacing: 16

                    Rectangle {
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: 56
                        implicitHeight: 56
                        radius: 10
                        color: Theme.pick(ThemeRules.named("tableHeader", 0), "#121829")
                        border.color: Theme.border
                        AppText {
                            Accessible.ignored: true
                            anchors.fill: parent
                            anchors.margins: 4
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: card.unitNumber
                            color: Theme.pick("#1A73E8", "#FFFFFF")
                            font.pixelSize: 15
                            font.weight: Font.ExtraBold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            elide: Text.ElideRight
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 5
                        RowLayout {
                            id: titleRow
                            Layout.fillWidth: true
                            spacing: 8
                            AppText {
                                Accessible.ignored: true
                                Layout.maximumWidth: titleRow.width - priorityBadge.width - 8
                                text: card.taskTitle
                                font.pixelSize: 15
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                            }
                            StatusBadge {
                                id: priorityBadge
                                objectName: "priorityBadge"
                                announced: false
                                text: card.priorityText
                                textColor: card.priorityTone === "rush" ? Theme.pick("#B91C1C", "#EF4444")
                                         : card.priorityTone === "high" ? Theme.pick("#B45309", "#F59E0B")
                                         : Theme.pick("#047857", "#10B981")
                                fillColor: card.priorityTone === "rush" ? Theme.pick("#FEE2E2", Theme.alpha("#EF4444", 0.2))
                                         : card.priorityTone === "high" ? Theme.pick("#FEF3C7", Theme.alpha("#F59E0B", 0.2))
                                         : Theme.pick("#DEF7EC", Theme.alpha("#10B981", 0.2))
                            }
                        }
                        AppText {
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            text: card.notes
                            color: Theme.textSecondary
                            font.pixelSize: 13
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                        AppText {
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            text: "Assigned To: Housekeeping Team"
                            color: Theme.textMuted
                            font.pixelSize: 11
                        }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 8
                        StatusBadge {
                            objectName: "statusPill"
                            announced: false
                            Layout.alignment: Qt.AlignRight
                            text: card.statusText
                            textColor: Theme.statusText(card.status)
                            fillColor: Theme.statusBg(card.status)
                            fontSize: 11
                        }
                        FilledButton {
                            objectName: "nextStatusButton"
                            Accessible.description: "Unit " + card.unitNumber
                            Layout.alignment: Qt.AlignRight
                            visible: card.showNext
                            text: card.nextLabel
                            fillColor: card.nextColor
                            textColor: "white"
                            topPadding: 8
                            bottomPadding: 8
                            leftPadding: 14
                            rightPadding: 14
                            font.pixelSize: 12
                            onClicked: vm.advance(card.taskId)
                        }
                    }
                }
            }
        }
    }
}
