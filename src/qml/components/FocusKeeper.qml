pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// Keeps the keyboard focus in a list whose entries come and go: a filter hides them,
// an action removes them, a model takes them out or rebuilds them. When the focused
// entry goes away, the focus moves to the entry that took its place, else to the
// nearest one left, or to `fallback` when none is left, instead of staying on an
// entry no longer shown or dropping out of the screen (the next Tab would then start
// over at the rail).
// Put it in the screen, next to the list: `FocusKeeper { target: grid }`.
//
// How the toolkit loses the focus here: a destroyed entry leaves it on an item around
// the list; an entry put back in the list's pool is hidden but keeps it; a removed
// current entry of a list view is left in place, undrawn, and keeps it; and the view
// may hand it to its new current entry, which is no control.
Item {
    id: keeper
    // A ListView or GridView, or an item whose children are the entries (a Flow of chips).
    required property Item target
    // Where the focus goes when no entry is left; the screen's first control if not given.
    property Item fallback: null
    // Position of the entry whose control had the focus last, while that focus is ours
    // to keep; else -1.
    property int lastIndex: -1
    // How that control got the focus: the next one gets it the same way, so a focus
    // ring shows after a key press and not after a click.
    property int lastReason: Qt.TabFocusReason
    // The control that has the focus, watched for being hidden.
    property Item focused: null
    visible: false

    // The target as a ListView or GridView (their common functions), else null.
    readonly property var view: target instanceof ListView || target instanceof GridView ? target : null

    function within(ancestor: Item, item: Item): bool {
        for (let p = item; p; p = p.parent)
            if (p === ancestor)
                return true
        return false
    }

    // The entry (delegate or child of the target) that holds `item`, or null.
    function entryOf(item: Item): Item {
        const container = keeper.view ? keeper.view.contentItem : keeper.target
        for (let p = item; p && p !== keeper.target; p = p.parent)
            if (p.parent === container)
                return p
        return null
    }

    function indexOf(entry: Item): int {
        if (keeper.view)
            return keeper.view.indexAt(entry.x + entry.width / 2, entry.y + entry.height / 2)
        const children = keeper.target.children
        for (let i = 0; i < children.length; ++i)
            if (children[i] === entry)
                return i
        return -1
    }

    // Whether `entry` is still one the list shows.
    function alive(entry: Item): bool {
        if (!entry.visible)
            return false
        if (!keeper.view)
            return entry.parent === keeper.target
        const i = keeper.indexOf(entry)
        return i >= 0 && keeper.view.itemAtIndex(i) === entry
    }

    function entryAt(i: int): Item {
        if (!keeper.view)
            return keeper.target.children[i] ?? null
        let entry = keeper.view.itemAtIndex(i)
        if (!entry) {
            keeper.view.positionViewAtIndex(i, ListView.Contain)
            entry = keeper.view.itemAtIndex(i)
        }
        return entry
    }

    function entryCount(): int {
        if (!keeper.target.visible)
            return 0
        return keeper.view ? keeper.view.count : keeper.target.children.length
    }

    // The control of `entry` that Tab would reach first (the entry itself if it takes
    // the focus), or null.
    function firstControlIn(entry: Item): Item {
        if (!entry || !entry.visible || !entry.enabled)
            return null
        if (entry.activeFocusOnTab)
            return entry
        const next = entry.nextItemInFocusChain(true)
        return next && next !== entry && keeper.within(entry, next) ? next : null
    }

    // A control of a shown entry of ours: the focus is where it should be.
    function isKept(item: Item): bool {
        if (!item || item === keeper.target || !item.visible || !item.activeFocusOnTab)
            return false
        const entry = keeper.entryOf(item)
        return entry !== null && keeper.alive(entry)
    }

    // Whether the focus was taken from our entry rather than moved on by the user:
    // nowhere, on the list or an item around it, or on something in the list that is
    // not a shown control.
    function lost(item: Item): bool {
        if (item === null || keeper.within(item, keeper.target))
            return true
        return keeper.within(keeper.target, item) && !keeper.isKept(item)
    }

    function check() {
        const window = keeper.Window.window
        if (!window)
            return
        const item = window.activeFocusItem
        if (keeper.isKept(item)) {
            keeper.focused = item
            keeper.lastIndex = keeper.indexOf(keeper.entryOf(item))
            // Controls know how they got the focus; other items get it by key.
            const control = item as T.Control
            keeper.lastReason = control ? control.focusReason : Qt.TabFocusReason
            return
        }
        if (keeper.lastIndex < 0)
            return
        if (keeper.lost(item)) {
            restoreLater.restart()
        } else if (!keeper.within(T.Overlay.overlay, item)) {
            // The user went on elsewhere. A dialog opened from the entry keeps it ours:
            // the focus comes back to it on closing.
            keeper.lastIndex = -1
            keeper.focused = null
        }
    }

    function restore() {
        const window = keeper.Window.window
        if (keeper.lastIndex < 0 || !window || !keeper.lost(window.activeFocusItem))
            return
        const from = keeper.lastIndex
        const reason = keeper.lastReason
        keeper.lastIndex = -1
        keeper.focused = null
        const count = keeper.entryCount()
        // The entry now at the place of the lost one (the next one moved up), then
        // outwards: the one before it, the one after, and so on.
        const start = Math.min(from, count - 1)
        for (let d = 0; d < count; ++d) {
            for (const i of d === 0 ? [start] : [start - d, start + d]) {
                if (i < 0 || i >= count)
                    continue
                const control = keeper.firstControlIn(keeper.entryAt(i))
                if (control) {
                    control.forceActiveFocus(reason)
                    return
                }
            }
        }
        const screen = keeper.parent
        const fallback = keeper.fallback ?? (screen ? screen.nextItemInFocusChain(true) : null)
        if (fallback && screen && keeper.within(screen, fallback))
            fallback.forceActiveFocus(reason)
        else if (screen)
            screen.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Waits for the list to finish changing before it looks for a neighbour.
    Timer {
        id: restoreLater
        interval: 0
        onTriggered: keeper.restore()
    }

    Connections {
        target: keeper.Window.window
        function onActiveFocusItemChanged() { keeper.check() }
    }
    Connections {
        target: keeper.focused
        function onVisibleChanged() { keeper.check() }
    }
    Connections {
        target: keeper.view
        ignoreUnknownSignals: true
        function onCountChanged() { keeper.check() }
    }
}
