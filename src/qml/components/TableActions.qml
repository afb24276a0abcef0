pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// What every table offers: Ctrl+C copies it while the focus is in it (on the table
// itself or on a control of one of its rows), and a menu with "Copy table" opens on a
// right click, or from the keyboard on Shift+F10 or the Menu key. The table is one Tab
// stop of its own, with a focus ring, so a table without controls can be reached too.
// The copy itself is the view-model's: `onCopyRequested: vm.copyTable()`.
//
// The keys are the shell's shortcuts (NavigationShell.qml), bound once for the window:
// they act on the table the focus is in. A screen's own shortcut would outlive its
// screen for a moment when another one replaces it, and two tables would then claim
// the same key.
//
// Put it in the item that holds the table, before the rows (its Tab stop then comes
// first): it fills that item and draws its ring above it.
Item {
    id: actions
    // What assistive technology calls the table.
    required property string tableName
    signal copyRequested()

    anchors.fill: parent
    z: 10
    activeFocusOnTab: true
    Accessible.role: Accessible.Table
    Accessible.name: tableName
    Accessible.description: "Ctrl+C copies the table, Shift+F10 opens its menu"
    Accessible.focusable: true

    // The focus is on the table or on a control of one of its rows.
    readonly property bool focusWithin: {
        const container = actions.parent
        for (let p = actions.Window.activeFocusItem; p; p = p.parent)
            if (p === container)
                return true
        return false
    }
    // What had the focus when the menu opened; it gets it back when the menu closes.
    property Item focusBeforeMenu: null

    Rectangle {
        anchors.fill: parent
        visible: actions.activeFocus
        radius: Theme.radiusCard
        color: "transparent"
        border.color: Theme.primary
        border.width: 2
    }

    // The menu at a point of this item, its first entry chosen.
    function openMenuAt(x: real, y: real) {
        actions.focusBeforeMenu = actions.Window.activeFocusItem
        const shown = menu.ensure() as Menu
        shown.popup(x, y)
        shown.currentIndex = 0
    }
    // From the keyboard: by the focused control, or at the table's top left, in the
    // part of the window the user sees.
    function openMenuByKey() {
        const focused = actions.Window.activeFocusItem
        const at = focused && actions.focusWithin ? focused : actions
        const window = actions.Window.window
        const shown = menu.ensure()
        const corner = at.mapToItem(null, Theme.spaceLg, Math.min(at.height, Theme.spaceLg))
        const x = Math.max(0, Math.min(corner.x, window ? window.width - shown.width : corner.x))
        const y = Math.max(0, Math.min(corner.y, window ? window.height - shown.height : corner.y))
        const local = actions.mapFromItem(null, x, y)
        actions.openMenuAt(local.x, local.y)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => actions.openMenuAt(eventPoint.position.x, eventPoint.position.y)
    }
    // Made on its first opening, not with every table.
    LazyDialog {
        id: menu
        host: actions
        dialogName: "tableMenu"
        Menu {
            topPadding: Theme.spaceXs
            bottomPadding: Theme.spaceXs
            onClosed: {
                const window = actions.Window.window
                const back = actions.focusBeforeMenu
                actions.focusBeforeMenu = null
                if (!window || !back || !back.visible)
                    return
                const focused = window.activeFocusItem
                if (!focused || focused === window.contentItem || !focused.visible)
                    back.forceActiveFocus(Qt.PopupFocusReason)
            }
            background: Rectangle {
                implicitWidth: 220
                radius: Theme.radiusMd
                color: Theme.surface
                border.color: Theme.border
            }

            MenuItem {
                id: copyItem
                objectName: "copyTableItem"
                text: "Copy table"
                Accessible.name: text
                Accessible.description: "Ctrl+C"
                leftPadding: Theme.spaceMd
                rightPadding: Theme.spaceLg
                // Enter acts like Space, once per key press, as on every other button.
                Keys.onReturnPressed: (event) => copyItem.triggerByKey(event)
                Keys.onEnterPressed: (event) => copyItem.triggerByKey(event)
                function triggerByKey(event) {
                    event.accepted = true
                    if (!event.isAutoRepeat)
                        copyItem.triggered()
                }
                onTriggered: actions.copyRequested()
                contentItem: RowLayout {
                    spacing: Theme.spaceMd
                    Icon {
                        name: "content_copy"
                        size: Theme.iconSm
                        color: Theme.textSecondary
                    }
                    QuietText {
                        Layout.fillWidth: true
                        text: copyItem.text
                        font.pixelSize: Theme.fontBody
                    }
                    QuietText {
                        text: "Ctrl+C"
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textMuted
                    }
                }
                background: Rectangle {
                    implicitHeight: Theme.controlHeightDense
                    color: copyItem.highlighted ? Theme.accentWash : "transparent"
                }
            }
        }
    }
}
