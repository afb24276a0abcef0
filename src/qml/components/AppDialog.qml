pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// Modal dialog: radius 16, 1 px border, title 18 w700.
// Keyboard: a focused button acts on Enter or Space; Enter in a field or drop-down
// runs the default action (`confirmed`) unless `enterRunsDefault` is off, as for
// actions that cannot be undone; Escape cancels. The action runs at most once per
// opening: dialogs run it through `attempt`, which refuses while closing and after
// a success, so a double click or a second Enter during the closing animation does
// nothing.
Dialog {
    id: dialog
    property int bodyWidth: 420
    property string titleIcon
    property color titleIconColor: Theme.accent
    property int titleIconSize: 24
    // Gap between the blocks of the body.
    property alias bodySpacing: bodyColumn.spacing
    property int titleWeight: Font.Bold
    property int titleSize: Theme.fontHeading
    default property alias body: bodyColumn.data
    property alias footerItems: footerRow.data
    property color backgroundColor: Theme.dialogBackground
    property bool enterRunsDefault: true
    // True once the action of this opening has run, or once the dialog is closing.
    readonly property bool settled: actionTaken || closing
    property bool actionTaken: false
    property bool closing: false
    // What had the focus when the dialog opened.
    property Item returnFocusItem: null
    signal confirmed()

    // Runs `action` (a function returning true on success) unless this opening has
    // already acted or is closing. On success the dialog closes, unless `keepOpen`.
    function attempt(action, keepOpen) {
        if (settled)
            return false
        if (!action())
            return false
        actionTaken = true
        if (!keepOpen)
            close()
        return true
    }

    function enterInBody(event) {
        event.accepted = true
        if (enterRunsDefault && !settled && !event.isAutoRepeat)
            confirmed()
    }

    onAboutToShow: {
        actionTaken = false
        closing = false
        const window = parent ? parent.Window.window : null
        returnFocusItem = window ? window.activeFocusItem : null
    }
    onAboutToHide: closing = true
    // The control that opened the dialog gets the focus back. When the action has
    // hidden it (a check-in hides "Check In"), the next visible control after it
    // takes the focus, so it is neither lost nor left on something unseen.
    onClosed: {
        const window = parent ? parent.Window.window : null
        if (!window)
            return
        const focused = window.activeFocusItem
        if (focused && focused.visible && focused !== window.contentItem)
            return
        const origin = returnFocusItem
        returnFocusItem = null
        if (!origin)
            return
        const next = origin.visible ? origin : origin.nextItemInFocusChain(true)
        if (next && next.visible)
            next.forceActiveFocus(Qt.TabFocusReason)
    }

    modal: true
    // The window behind a dialog is dimmed darker, never washed lighter, in both themes.
    Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    // The most the body may take of the window's height before it scrolls.
    readonly property real maxBodyHeight: (parent ? parent.Window.height : 800) * 0.7
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    padding: 24
    topPadding: 20

    background: Rectangle {
        radius: 16
        color: dialog.backgroundColor
        border.color: Theme.dialogBorder
        border.width: 1
    }
    header: RowLayout {
        spacing: 10
        Item { Layout.preferredWidth: 14 }
        Icon {
            objectName: "dialogTitleIcon"
            visible: dialog.titleIcon.length > 0
            name: dialog.titleIcon
            color: dialog.titleIconColor
            size: dialog.titleIconSize
            Layout.topMargin: 20
        }
        Heading {
            level: 2
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.rightMargin: 24
            text: dialog.title
            color: Theme.dialogTitle
            font.pixelSize: dialog.titleSize
            font.weight: dialog.titleWeight
            wrapMode: Text.Wrap
        }
    }
    // The ids inside make this part built at once rather than deferred; it shows at once anyway.
    contentItem: ScrollView { // qmllint disable deferred-property-id
        id: scroller
        implicitWidth: dialog.bodyWidth
        implicitHeight: Math.min(bodyColumn.implicitHeight, dialog.maxBodyHeight)
        contentWidth: availableWidth
        contentHeight: bodyColumn.implicitHeight
        clip: true
        // Enter that no field or button took: the default action of the dialog.
        Keys.onReturnPressed: (event) => dialog.enterInBody(event)
        Keys.onEnterPressed: (event) => dialog.enterInBody(event)
        ColumnLayout {
            id: bodyColumn
            width: scroller.availableWidth
            spacing: 14
        }
    }
    footer: Item {
        implicitHeight: footerRow.implicitHeight + 32
        RowLayout {
            id: footerRow
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
    }
}
