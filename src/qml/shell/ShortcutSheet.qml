pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// Every keyboard shortcut the login in use can use, in groups (F1 or Ctrl+/). The
// list has the focus when the sheet opens: Up and Down go from row to row, and each
// row is read as what it does, then its keys. Escape, Enter or Close shut the sheet,
// and the focus goes back where it was.
AppDialog {
    id: sheet
    required property Store store
    objectName: "shortcutSheet"
    title: "Keyboard Shortcuts"
    titleIcon: "keyboard"
    bodyWidth: 540
    onConfirmed: close()
    onAboutToShow: {
        rows.currentIndex = 0
        rows.positionViewAtBeginning()
        rows.forceActiveFocus(Qt.TabFocusReason)
    }

    ShortcutsViewModel {
        id: vm
        store: sheet.store
    }

    ListView {
        id: rows
        objectName: "shortcutList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, sheet.maxBodyHeight - Theme.spaceLg)
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        model: vm.rows
        Accessible.role: Accessible.List
        Accessible.name: sheet.title
        ScrollBar.vertical: ScrollBar {}
        // A row: the heading of its group above the first row of each group, then the
        // action and its key caps. The row, not the heading, takes the focus.
        delegate: FocusScope {
            id: entry
            required property int index
            required property string group
            required property bool startsGroup
            required property var keys
            required property string keysText
            required property string action
            width: ListView.view.width
            implicitHeight: entryColumn.implicitHeight
            focus: ListView.isCurrentItem

            Column {
                id: entryColumn
                width: parent.width
                Heading {
                    objectName: "shortcutGroup"
                    visible: entry.startsGroup
                    level: 4
                    width: parent.width
                    topPadding: entry.index > 0 ? Theme.spaceMd : 0
                    bottomPadding: Theme.spaceXs
                    text: entry.group
                    color: Theme.accent
                }
                Rectangle {
                    id: row
                    objectName: "shortcutRow"
                    width: parent.width
                    implicitHeight: Math.max(rowLine.implicitHeight, Theme.controlHeightSmall) + Theme.spaceSm
                    focus: true
                    radius: Theme.radiusMd
                    color: row.activeFocus ? Theme.accentWash : "transparent"
                    border.color: Theme.primary
                    border.width: row.activeFocus ? 2 : 0
                    Accessible.role: Accessible.ListItem
                    Accessible.name: entry.action
                    Accessible.description: entry.keysText
                    Accessible.focusable: true

                    RowLayout {
                        id: rowLine
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: Theme.spaceSm
                        anchors.rightMargin: Theme.spaceSm
                        spacing: Theme.spaceMd
                        QuietText {
                            objectName: "shortcutAction"
                            Layout.fillWidth: true
                            text: entry.action
                            font.pixelSize: Theme.fontBody
                            color: Theme.dialogBody
                            wrapMode: Text.Wrap
                        }
                        // Each key sequence as a key cap, "or" between the alternatives.
                        Row {
                            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                            spacing: Theme.spaceXs
                            Repeater {
                                model: entry.keys
                                delegate: Row {
                                    id: key
                                    required property string modelData
                                    required property int index
                                    spacing: Theme.spaceXs
                                    QuietText {
                                        visible: key.index > 0
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "or"
                                        font.pixelSize: Theme.fontSmall
                                        color: Theme.textMuted
                                    }
                                    Rectangle {
                                        implicitWidth: keyText.implicitWidth + 2 * Theme.spaceSm
                                        implicitHeight: keyText.implicitHeight + Theme.spaceXs
                                        radius: Theme.radiusSm
                                        color: Theme.tableHeader
                                        border.color: Theme.border
                                        QuietText {
                                            id: keyText
                                            objectName: "shortcutKey"
                                            anchors.centerIn: parent
                                            text: key.modelData
                                            font.pixelSize: Theme.fontSmall
                                            font.weight: Font.Bold
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    footerItems: [
        FilledButton {
            objectName: "shortcutSheetClose"
            text: "Close"
            fillColor: Theme.accent
            textColor: Theme.onAccent
            onClicked: sheet.close()
        }
    ]
}
