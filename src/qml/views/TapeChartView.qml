pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The room matrix: every unit as a card coloured by its status, filter chips and
// an action sheet per unit.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    color: Theme.canvas

    TapeChartViewModel {
        id: vm
        store: view.store
        onNavigateRequested: function(index) { view.shell.navigateByIndex(index) }
    }

    ScreenPage {
        anchors.fill: parent
        scrolls: false
        title: "Visual Tape Chart & Room Matrix"
        titleWeight: Font.Black
        wraps: false
        subtitle: vm.headerLine
        actionsBelow: vm.headerStacked(view.width)
        actions: Flow {
            id: filterChips
            objectName: "filterChips"
            Layout.fillWidth: vm.headerStacked(view.width)
            spacing: Theme.spaceSm
            Repeater {
                model: vm.chips
                delegate: ChoiceChip {
                    id: chip
                    required property string filterKey
                    required text
                    required selected
                    objectName: "chip_" + filterKey
                    implicitHeight: Theme.controlHeightDense
                    horizontalPadding: Theme.spaceLg
                    fillColor: selected ? Theme.accent : Theme.card
                    borderColor: selected ? Theme.accent : (visualFocus ? Theme.primary : Theme.border)
                    focusRing: false
                    textColor: selected ? Theme.onAccent : Theme.textSecondary
                    fontWeight: selected ? Font.Bold : Font.Medium
                    onClicked: vm.unitFilter = filterKey

                    // Slight lift of the selected chip in the light theme, below its fill.
                    Rectangle {
                        z: -2
                        anchors.fill: parent
                        anchors.topMargin: Theme.spaceXxs
                        anchors.bottomMargin: -Theme.spaceXxs
                        radius: chip.radius
                        color: Theme.accentGlow
                        visible: chip.selected
                    }
                }
            }
        }

        Item {
            id: gridArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property int columns: vm.tileColumns(width)
            readonly property real tileWidth: (width - 16 * (columns - 1)) / columns

            GridView {
                id: grid
                objectName: "unitGrid"
                x: 0
                y: 0
                // Each cell carries 16 of spacing at its right; the last one hangs off.
                width: gridArea.width + 16
                height: gridArea.height
                clip: true
                cellWidth: gridArea.tileWidth + 16
                cellHeight: gridArea.tileWidth / 1.25 + 16
                // Cards the filter takes out are destroyed, not kept for reuse: this grid
                // kept them alive, undrawn but still in the Tab order and the accessibility
                // tree. A property has tens of units, not the thousands of bookings.
                reuseItems: false
                boundsBehavior: Flickable.StopAtBounds
                model: vm.units
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: "Units"

                delegate: Item {
                    id: cell
                    required property int unitId
                    required property string status
                    required property string title
                    required property string statusText
                    required property string categoryName
                    required property string locationLine
                    required property string statusLine
                    required property string statusKind
                    width: grid.cellWidth
                    height: grid.cellHeight

                    Rectangle {
                        id: tile
                        objectName: "unitCard_" + cell.title
                        width: gridArea.tileWidth
                        height: gridArea.tileWidth / 1.25
                        radius: Theme.radiusCard
                        color: Theme.card
                        border.width: 1.5
                        border.color: Theme.status(cell.status).outline
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: cell.title + ", " + cell.statusText + ", " + cell.statusLine
                        Accessible.description: cell.categoryName + ", " + cell.locationLine + ", " + tapHint.text
                        Accessible.focusable: true
                        Accessible.onPressAction: view.openSheet(cell.unitId)
                        Keys.onSpacePressed: view.openSheet(cell.unitId)
                        Keys.onReturnPressed: view.openSheet(cell.unitId)
                        Keys.onEnterPressed: view.openSheet(cell.unitId)

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -Theme.shadowOffset
                            radius: Theme.radiusFocusRing
                            color: "transparent"
                            border.color: Theme.primary
                            border.width: 2
                            visible: tile.activeFocus
                        }

                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: Theme.spaceLg
                            spacing: Theme.spaceXs
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: Theme.spaceSm
                                QuietText {
                                    Layout.fillWidth: true
                                    text: cell.title
                                    font.pixelSize: Theme.fontHeadline
                                    font.weight: Font.ExtraBold
                                    // Long unit numbers shrink before they are cut.
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Theme.fontBodyLarge
                                    elide: Text.ElideRight
                                }
                                Badge {
                                    Layout.maximumWidth: tile.width * 0.5
                                    text: cell.statusText
                                }
                            }
                            QuietText {
                                Layout.fillWidth: true
                                Layout.topMargin: Theme.spaceXs
                                text: cell.categoryName
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            QuietText {
                                Layout.fillWidth: true
                                text: cell.locationLine
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontCaption
                                elide: Text.ElideRight
                            }
                            Item { Layout.fillHeight: true }
                            QuietText {
                                objectName: "statusLine"
                                Layout.fillWidth: true
                                text: cell.statusLine
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: cell.statusKind === "rate" ? Theme.fontTitle : Theme.fontBody
                                font.weight: cell.statusKind === "rate" ? Font.ExtraBold : Font.Bold
                                color: cell.statusKind === "occupied" ? Theme.accentText
                                     : cell.statusKind === "dirty" ? Theme.danger.text
                                     : Theme.success.text
                            }
                            // Placed by hand, not by a layout: nothing in it stretches. Each
                            // part sits on whole pixels, centred on the line, as a layout puts it
                            // (a layout gives a text the whole pixels its width needs).
                            Item {
                                id: hintRow
                                Layout.alignment: Qt.AlignRight
                                implicitWidth: hintIcon.x + hintIcon.implicitWidth
                                implicitHeight: Math.max(tapHint.implicitHeight, hintIcon.implicitHeight)
                                QuietText {
                                    id: tapHint
                                    y: Math.round((hintRow.height - height) / 2)
                                    text: "Tap for actions"
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontCaption
                                }
                                Icon {
                                    id: hintIcon
                                    x: Math.ceil(tapHint.implicitWidth) + Theme.spaceXs
                                    y: Math.round((hintRow.height - height) / 2)
                                    name: "touch_app"
                                    size: Theme.iconXs
                                    color: Theme.textMuted
                                }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: view.openSheet(cell.unitId)
                        }
                    }
                }
            }
        }
    }

    // A chip chosen rebuilds the chips, and a filter or an action can take the focused
    // card out of the grid: the focus stays on the screen.
    FocusKeeper { target: filterChips }
    FocusKeeper { target: grid }

    function openSheet(unitId: int) {
        // A second key press reaches the card while its sheet is still closing (the
        // focus is back on the card by then): it must not reopen that sheet, which
        // still holds the action it is about to run.
        if (sheet.visible)
            return
        if (vm.openSheet(unitId))
            sheet.open()
    }

    LazyDialog {
        id: sheet
        host: view
        dialogName: "unitActionSheet"
        UnitActionSheet {
            viewModel: vm
        }
    }
}
