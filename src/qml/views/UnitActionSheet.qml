pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// Modal bottom sheet with the actions of one unit as the store holds it now. Every
// action closes the sheet first.
Popup {
    id: sheet
    required property TapeChartViewModel viewModel
    objectName: "unitActionSheet"
    modal: true
    Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    parent: Overlay.overlay
    width: parent ? parent.width : 600
    x: 0
    // implicitHeight, not height: the popup shrinks height to fit, which would pin y.
    y: parent ? parent.height - implicitHeight : 0
    padding: 0

    // One action per opening, whatever a double click or key repeat sends.
    property bool acted: false
    // What had the focus when the sheet opened (the unit's card).
    property Item returnFocusItem: null
    onAboutToShow: {
        acted = false
        const window = parent ? parent.Window.window : null
        returnFocusItem = window ? window.activeFocusItem : null
    }
    // The first action offered has the focus; Up/Down move over those offered, Enter or
    // Space run it. An action not offered (a folio its guest does not hold) is passed over.
    onOpened: {
        const first = offeredFrom(0, 1)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
        else
            closeButton.forceActiveFocus(Qt.TabFocusReason)
    }
    function sheetActionAt(i) {
        let n = 0
        for (let c = 0; c < actionsColumn.children.length; ++c) {
            const item = actionsColumn.children[c]
            if (item.objectName.startsWith("sheetAction_") && n++ === i)
                return item
        }
        return null
    }
    // The first action offered from position `i` on, going by `step` (1 or -1).
    function offeredFrom(i, step) {
        for (let item = sheetActionAt(i); item; i += step, item = sheetActionAt(i))
            if (item.enabled)
                return item
        return null
    }
    // The action runs once the sheet has closed and handed the focus back to the
    // screen, so an action that opens another module moves the focus there.
    property string pendingAction
    function run(key) {
        if (acted)
            return
        acted = true
        pendingAction = key
        close()
    }
    onClosed: {
        const origin = returnFocusItem
        returnFocusItem = null
        if (origin && origin.visible)
            origin.forceActiveFocus(Qt.TabFocusReason)
        const key = pendingAction
        pendingAction = ""
        if (key.length > 0)
            viewModel.runAction(key)
        else
            viewModel.closeSheet()
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusPanel
        // Square off the bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 20
            color: parent.color
        }
    }

    // The ids inside make this part built at once rather than deferred; it shows at once anyway.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        id: actionsColumn
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapItems
            implicitWidth: 40
            implicitHeight: 4
            radius: height / 2
            color: Theme.border
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceXl
            Layout.rightMargin: Theme.spaceLg
            Layout.topMargin: Theme.spaceMd
            Heading {
                objectName: "sheetTitle"
                level: 2
                Layout.fillWidth: true
                text: sheet.viewModel.sheetTitle
                font.pixelSize: Theme.fontHeadingLarge
                font.weight: Font.ExtraBold
                elide: Text.ElideRight
            }
            IconButton {
                id: closeButton
                objectName: "sheetCloseButton"
                iconName: "close"
                tooltip: "Close"
                onClicked: sheet.close()
            }
        }
        AppText {
            objectName: "sheetStatusLine"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceXl
            Layout.rightMargin: Theme.spaceXl
            text: sheet.viewModel.sheetStatusLine
            color: Theme.textSecondary
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
        }
        Divider {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapRows
            Layout.bottomMargin: Theme.gapIcon
        }
        Repeater {
            model: sheet.viewModel.sheetActions
            delegate: ItemDelegate {
                id: action
                required property string actionKey
                required property string actionTitle
                required property string actionSubtitle
                required property string actionIcon
                required property int actionTone
                required property bool actionEnabled
                objectName: "sheetAction_" + actionKey
                enabled: actionEnabled
                Layout.fillWidth: true
                implicitHeight: Theme.barHeightLarge
                required property int index
                text: actionTitle
                focusPolicy: Qt.StrongFocus
                Accessible.name: actionTitle
                Accessible.description: actionSubtitle
                Accessible.onPressAction: clicked()
                onClicked: sheet.run(actionKey)
                Keys.onUpPressed: {
                    const previous = sheet.offeredFrom(index - 1, -1)
                    if (previous)
                        previous.forceActiveFocus(Qt.TabFocusReason)
                }
                Keys.onDownPressed: {
                    const next = sheet.offeredFrom(index + 1, 1)
                    if (next)
                        next.forceActiveFocus(Qt.TabFocusReason)
                }
                Keys.onReturnPressed: (event) => {
                    event.accepted = true
                    if (!event.isAutoRepeat)
                        clicked()
                }
                Keys.onEnterPressed: (event) => {
                    event.accepted = true
                    if (!event.isAutoRepeat)
                        clicked()
                }
                background: Rectangle {
                    color: action.down ? Theme.pressedOverlay
                                       : action.hovered || action.activeFocus ? Theme.hoverOverlay
                                                                              : "transparent"
                    border.color: Theme.primary
                    border.width: action.activeFocus ? 2 : 0
                }
                contentItem: RowLayout {
                    spacing: Theme.spaceLg
                    // An action not offered reads as one; its subtitle says why.
                    opacity: action.enabled ? 1 : 0.55
                    Item { implicitWidth: 8 }
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: Theme.radiusPanel
                        color: Theme.tone(action.actionTone).glaze
                        Icon {
                            anchors.centerIn: parent
                            name: action.actionIcon
                            color: Theme.tone(action.actionTone).color
                            size: Theme.iconXl
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceXxs
                        QuietText {
                            Layout.fillWidth: true
                            text: action.actionTitle
                            font.pixelSize: Theme.fontSubtitle
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        QuietText {
                            Layout.fillWidth: true
                            text: action.actionSubtitle
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontBody
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
        Item { implicitHeight: 20 }
    }
}
