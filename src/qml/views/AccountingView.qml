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

    ScreenPage {
        anchors.fill: parent
        scrolls: false
        spacing: Theme.gapBlocks
        title: "Integrated General Ledger & Accounting"
        subtitle: "Double-Entry USALI Compliant Chart of Accounts & Trial Balance Roll"
        actions: FilledButton {
            objectName: "journalButton"
            visible: vm.canPostJournal
            text: "Post Manual Journal Entry"
            iconName: "add"
            onClicked: journalDialog.open()
        }

        // Tab selector
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.barHeight
            radius: Theme.radiusXl
            color: Theme.card
            border.color: Theme.border
            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.hairline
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
                            color: tab.selected ? Theme.accent : Theme.textSecondary
                            Accessible.ignored: true
                        }
                        background: Item {
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: Theme.spaceXs
                                radius: Theme.radiusMd
                                color: tab.hovered ? Theme.accentWash : "transparent"
                                border.color: Theme.primary
                                border.width: tab.visualFocus ? 2 : 0
                            }
                            Rectangle {
                                visible: tab.selected
                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: parent.width - 24
                                height: 3
                                radius: height / 2
                                color: Theme.accent
                            }
                        }
                    }
                }
            }
        }

        // One section per tab; only the chosen one is built.
        SectionLoader {
            objectName: "accountingTabs"
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: vm
            sectionSource: vm.sectionSource
        }
    }

    LazyDialog {
        id: journalDialog
        host: view
        dialogName: "journalDialog"
        JournalDialog {
            viewModel: vm
        }
    }
}
