pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import CorvelPms

// Rail on the left, top bar above the screen of the shown module.
Rectangle {
    id: shell
    required property Store store
    readonly property alias model: shellModel
    readonly property Item screen: screenLoader.item as Item
    color: Theme.canvas

    ShellModel {
        id: shellModel
        store: shell.store
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationRail {
            Layout.fillHeight: true
            shellModel: shellModel
            extended: shellModel.railExtended(shell.width)
        }
        Divider {
            vertical: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            TopBar {
                Layout.fillWidth: true
                store: shell.store
                shellModel: shellModel
            }
            Loader {
                id: screenLoader
                objectName: "screenLoader"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp)
                        event.accepted = shell.pageScroll(event.key === Qt.Key_PageDown ? 1 : -1)
                }
            }
        }
    }

    // The screen is rebuilt only when another module is shown, so its own state
    // (tab, filter, search, revealed key) survives store notifications. When the
    // keyboard focus was on the old screen (a button that opens another module), it
    // moves to the new screen instead of falling back to the start of the window.
    function loadScreen() {
        const window = shell.Window.window
        const focusInScreen = window !== null && window.activeFocusItem !== null
                              && shell.contains(screenLoader, window.activeFocusItem)
        screenLoader.setSource(shellModel.viewSource, { store: shell.store, shell: shellModel })
        if (focusInScreen)
            focusScreenStart()
    }
    Connections {
        target: shellModel
        function onViewSourceChanged() { shell.loadScreen() }
    }
    Component.onCompleted: loadScreen()

    function contains(ancestor, item) {
        for (let p = item; p; p = p.parent)
            if (p === ancestor)
                return true
        return false
    }

    // The first control of the shown screen takes the focus (the screen itself when
    // it has none).
    function focusScreenStart() {
        const page = screenLoader.item as Item
        if (!page)
            return
        const first = page.nextItemInFocusChain(true)
        if (first && contains(page, first))
            first.forceActiveFocus(Qt.TabFocusReason)
        else
            page.forceActiveFocus(Qt.OtherFocusReason)
    }

    // A control that takes the focus below the fold (or above it) is scrolled into
    // view in every scrolling area around it. The focus may come before the screen is
    // laid out (a screen just opened, a section just built, a text that wraps once it
    // has its width): the control is then revealed again on the first frame whose
    // layout has moved it or resized the page, until the focus moves on. A scroll by the
    // user changes neither, so it is left alone.
    property Item revealedItem: null
    property string revealedLayout: ""

    // The scrolling areas around the focused control, innermost first.
    function scrollersOf(item) {
        const found = []
        for (let p = item.parent; p && p !== screenLoader; p = p.parent) {
            if (p.contentItem !== undefined && typeof p.contentY === "number" && typeof p.flick === "function")
                found.push(p)
        }
        return found
    }
    // Where the control sits in the innermost of them, and that one in the next, and
    // how tall each one's content is: none of it changes when one of them is scrolled.
    // A list is left out: it builds, reuses and measures its rows as it scrolls, which
    // is no layout settling.
    function layoutOf(item) {
        let key = ""
        let inner = item
        for (const p of shell.scrollersOf(item)) {
            if (!(p instanceof ListView || p instanceof GridView)) {
                const r = inner.mapToItem(p.contentItem, 0, 0, inner.width, inner.height)
                key += r.y + "," + r.height + "," + p.contentHeight + "," + p.height + ";"
            }
            inner = p
        }
        return key
    }
    function revealFocus() {
        const window = shell.Window.window
        const item = window ? window.activeFocusItem : null
        if (!item || !contains(screenLoader, item)) {
            shell.revealedItem = null
            return
        }
        for (const p of shell.scrollersOf(item)) {
            if (p.contentHeight <= p.height)
                continue
            const r = item.mapToItem(p.contentItem, 0, 0, item.width, item.height)
            const margin = 12
            if (r.y - margin < p.contentY)
                p.contentY = Math.max(p.originY, r.y - margin)
            else if (r.y + r.height + margin > p.contentY + p.height)
                p.contentY = Math.min(p.originY + p.contentHeight - p.height,
                                      r.y + r.height + margin - p.height)
        }
        shell.revealedItem = item
        shell.revealedLayout = shell.layoutOf(item)
    }
    Connections {
        target: shell.Window.window
        function onActiveFocusItemChanged() { shell.revealFocus() }
    }
    // Layouts are settled when a frame is prepared: the control is revealed again if
    // it moved in its page or the page changed size since.
    Connections {
        target: shell.revealedItem !== null ? shell.Window.window : null
        function onAfterAnimating() {
            const item = shell.revealedItem
            if (item && shell.layoutOf(item) !== shell.revealedLayout)
                shell.revealFocus()
        }
    }

    // Page Up / Page Down scroll the screen's page by most of its height.
    function pageScroll(direction) {
        const page = findPageFlickable(screenLoader.item)
        if (!page)
            return false
        const step = page.height * 0.9 * direction
        page.contentY = Math.max(page.originY,
                                 Math.min(page.originY + page.contentHeight - page.height,
                                          page.contentY + step))
        return true
    }
    // The outermost area of the screen that scrolls vertically.
    function findPageFlickable(root) {
        if (!root)
            return null
        const queue = [root]
        while (queue.length > 0) {
            const item = queue.shift()
            if (item.visible && item.contentItem !== undefined && typeof item.contentY === "number"
                    && typeof item.flick === "function" && item.contentHeight > item.height)
                return item
            for (let i = 0; i < item.children.length; ++i)
                queue.push(item.children[i])
        }
        return null
    }

    // --- keyboard shortcuts; none fires while a dialog or pop-up is open ---
    // A tooltip (the window's shared one, shown while the mouse rests on a control)
    // is no pop-up of its own and leaves the shortcuts on.
    readonly property bool shortcutsEnabled: {
        const overlay = Overlay.overlay
        if (overlay === null)
            return true
        const tip = ToolTip.toolTip
        const tipItem = tip && tip.contentItem ? tip.contentItem.parent : null
        const shown = overlay.visibleChildren
        for (let i = 0; i < shown.length; ++i)
            if (shown[i] !== tipItem)
                return false
        return true
    }

    // A function some screens offer (the reservations screen's search and new
    // booking); nothing happens on a screen without it.
    function callScreen(name) {
        const page = screenLoader.item
        if (page && typeof page[name] === "function")
            page[name]()
    }

    Instantiator {
        model: 10
        delegate: Shortcut {
            required property int index
            sequence: "Ctrl+" + ((index + 1) % 10)
            enabled: shell.shortcutsEnabled
            onActivated: {
                if (shell.model.openByShortcutDigit((index + 1) % 10))
                    shell.focusScreenStart()
            }
        }
    }
    Shortcut {
        objectName: "searchShortcut"
        sequence: "Ctrl+F"
        enabled: shell.shortcutsEnabled
        onActivated: {
            if (!shellModel.canSee("reservations"))
                return
            shellModel.navigateToModule("reservations")
            shell.callScreen("focusSearch")
        }
    }
    Shortcut {
        objectName: "newReservationShortcut"
        sequence: "Ctrl+N"
        enabled: shell.shortcutsEnabled
        onActivated: {
            if (!shellModel.canCreateReservation)
                return
            shellModel.navigateToModule("reservations")
            shell.callScreen("openNewReservation")
        }
    }
    Shortcut {
        objectName: "themeShortcut"
        sequence: "Ctrl+Shift+L"
        enabled: shell.shortcutsEnabled
        onActivated: shell.store.toggleTheme()
    }
    // The table the focus is in: its own stop or a control of one of its rows, whose
    // container holds the table's TableActions. Null elsewhere.
    readonly property TableActions focusedTable: {
        for (let p = shell.Window.activeFocusItem; p; p = p.parent) {
            if (p as TableActions)
                return p as TableActions
            const children = p.children
            for (let i = 0; i < children.length; ++i)
                if (children[i] as TableActions)
                    return children[i] as TableActions
        }
        return null
    }
    Shortcut {
        objectName: "copyTableShortcut"
        sequence: "Ctrl+C"
        enabled: shell.shortcutsEnabled && shell.focusedTable !== null
        onActivated: shell.focusedTable.copyRequested()
    }
    Shortcut {
        objectName: "tableMenuShortcut"
        sequences: ["Shift+F10", "Menu"]
        enabled: shell.shortcutsEnabled && shell.focusedTable !== null
        onActivated: shell.focusedTable.openMenuByKey()
    }
    // The sheet of every shortcut the login can use; the same list as shortcuts.cpp's,
    // which a test holds to these bindings.
    Shortcut {
        objectName: "shortcutSheetShortcut"
        sequences: ["F1", "Ctrl+/"]
        enabled: shell.shortcutsEnabled
        onActivated: shortcutSheet.open()
    }
    LazyDialog {
        id: shortcutSheet
        host: shell
        dialogName: "shortcutSheet"
        ShortcutSheet {
            store: shell.store
        }
    }
}
