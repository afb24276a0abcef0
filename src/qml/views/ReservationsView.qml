pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// The front desk's reservations: search, status filter, check-in, check-out and
// new bookings.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    color: Theme.canvas

    ReservationsViewModel {
        id: vm
        store: view.store
    }

    ScreenPage {
        anchors.fill: parent
        scrolls: false
        spacing: Theme.gapBlocks
        title: "Guest Reservations & Bookings"
        titleWeight: Font.Black
        wraps: false
        subtitle: vm.countText
        actions: FilledButton {
            objectName: "addReservationButton"
            visible: vm.canCreate
            text: "Add Reservation"
            Accessible.description: "Ctrl+N"
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: "New reservation (Ctrl+N)"
            iconName: "add"
            textColor: Theme.onAccent
            onClicked: newReservationDialog.open()
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceMd
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.barHeight
                radius: Theme.radiusLg
                color: Theme.fieldFill
                border.color: searchField.activeFocus ? Theme.fieldFocusedBorder : Theme.fieldBorder
                border.width: searchField.activeFocus ? 1.5 : 1
                Icon {
                    id: searchIcon
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    color: Theme.textMuted
                }
                TextField {
                    id: searchField
                    objectName: "searchField"
                    anchors.left: searchIcon.right
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: Theme.gapIcon
                    anchors.rightMargin: Theme.spaceMd
                    background: null
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBodyLarge
                    placeholderText: "Search by Guest Name, Booking Ref or Phone..."
                    placeholderTextColor: Theme.fieldHint
                    selectionColor: Theme.primarySelection
                    text: vm.searchText
                    // One line shown, one line searched: a pasted line break becomes a space.
                    validator: OneLineValidator {}
                    Accessible.name: "Search reservations"
                    Accessible.description: placeholderText + " (Ctrl+F)"
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: "Search reservations (Ctrl+F)"
                    onTextEdited: vm.searchText = text
                }
            }
            Dropdown {
                id: statusBox
                objectName: "statusFilterBox"
                Layout.preferredWidth: 200
                Accessible.name: "Status filter"
                model: vm.statusOptions
                currentIndex: vm.statusIndex
                onActivated: function(index) {
                    vm.chooseStatus(index)
                    currentIndex = Qt.binding(() => vm.statusIndex)
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TableActions {
                objectName: "reservationTableActions"
                tableName: "Reservations table"
                onCopyRequested: vm.copyTable()
            }
            AppText {
                objectName: "noReservationsText"
                anchors.centerIn: parent
                visible: vm.isEmpty
                text: "No reservations matching filters."
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSubtitle
            }

            ListView {
                id: list
                objectName: "reservationList"
                anchors.fill: parent
                visible: !vm.isEmpty
                clip: true
                spacing: Theme.spaceMd
                reuseItems: true
                // The rows just past the screen (where Tab goes next) are built with the
                // ones on it, at once, rather than in the cache buffer, which builds them
                // in the background: a search or filter that removed such a row while it
                // was being built left the view holding its old position, which it then
                // cancelled against the shorter list when the screen went
                // ("DelegateModel::cancel: index out range").
                cacheBuffer: 0
                displayMarginBeginning: 320
                displayMarginEnd: 320
                boundsBehavior: Flickable.StopAtBounds
                model: vm.reservations
                ScrollBar.vertical: ScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: "Reservations"

                delegate: Rectangle {
                    id: card
                    required property int index
                    required property int reservationId
                    required property string guestName
                    required property string status
                    required property string initial
                    required property string tierText
                    required property string detailLine
                    required property string refLine
                    required property bool balanceOwed
                    required property string totalText
                    required property string rateText
                    required property bool canCheckIn
                    required property bool canCheckOut
                    required property bool holdsFolio
                    required property string folioNote
                    objectName: "reservationCard" + reservationId
                    // A row put back in the pool for reuse is hidden, so neither Tab nor
                    // assistive technology reaches a row that is not on screen.
                    ListView.onPooled: visible = false
                    ListView.onReused: visible = true
                    width: list.width - 12
                    radius: Theme.radiusCard
                    color: Theme.cardFill
                    border.color: Theme.cardBorder
                    Accessible.role: Accessible.ListItem
                    Accessible.name: guestName
                    Accessible.description: (tierText.length > 0 ? tierText + ", " : "") + detailLine + ", "
                                            + refLine + ", " + totalText + ", " + rateText
                                            + (folioNote.length > 0 ? ", " + folioNote : "")

                    // Placed by hand rather than by three layouts, which made a card
                    // cost a good part more to build; at the whole pixels the layouts put
                    // them on: a text takes the whole pixels its width needs, and centred
                    // positions are rounded. Avatar, details and amounts sit side by side,
                    // each centred on the tallest, the details taking the width left.
                    readonly property int padding: Theme.cardPaddingCompact
                    readonly property real rowHeight: Math.max(avatar.height, details.implicitHeight,
                                                              amounts.implicitHeight)
                    implicitHeight: rowHeight + 2 * padding

                    Avatar {
                        id: avatar
                        objectName: "cardAvatar"
                        x: card.padding
                        y: card.padding + Math.round((card.rowHeight - height) / 2)
                        width: 48
                        height: 48
                        letter: card.initial
                        fontSize: Theme.fontHeadline
                        weight: Font.ExtraBold
                        color: Theme.status(card.status).softFill
                        textColor: Theme.status(card.status).mark
                    }
                    Item {
                        id: details
                        objectName: "cardDetails"
                        x: avatar.x + avatar.width + Theme.spaceLg
                        y: card.padding + Math.round((card.rowHeight - implicitHeight) / 2)
                        width: amounts.x - Theme.spaceLg - x
                        height: implicitHeight
                        implicitHeight: refText.y + refText.height
                        // The name takes its own width while the row has room and is
                        // elided only when it has not; the tier badge, if any, follows it.
                        Item {
                            id: nameRow
                            // The tier badge, built only for a guest who has a tier.
                            property Badge tierBadge: null
                            width: details.width
                            height: Math.max(guestNameText.implicitHeight,
                                             tierBadge ? tierBadge.implicitHeight : 0)
                            QuietText {
                                id: guestNameText
                                objectName: "guestName"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth,
                                                nameRow.width - (nameRow.tierBadge ? nameRow.tierBadge.width + 8 : 0))
                                text: card.guestName
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Repeater {
                                model: card.tierText.length > 0 ? 1 : 0
                                onItemAdded: (index, item) => nameRow.tierBadge = item as Badge
                                onItemRemoved: nameRow.tierBadge = null
                                delegate: Badge {
                                    objectName: "tierBadge"
                                    x: guestNameText.width + 8
                                    anchors.verticalCenter: parent?.verticalCenter
                                    text: card.tierText
                                    textColor: Theme.warning.text
                                    fillColor: Theme.warning.fill
                                }
                            }
                        }
                        QuietText {
                            id: detailText
                            y: nameRow.height + Theme.gapLabel
                            width: details.width
                            text: card.detailLine
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontBody
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        QuietText {
                            id: refText
                            objectName: "refLine"
                            y: detailText.y + detailText.height + Theme.gapLabel
                            width: details.width
                            text: card.refLine
                            color: card.balanceOwed ? Theme.danger.text
                                                    : Theme.success.text
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    // The amounts and the buttons, each to the right.
                    Item {
                        id: amounts
                        objectName: "cardAmounts"
                        x: card.width - card.padding - width
                        y: card.padding + Math.round((card.rowHeight - implicitHeight) / 2)
                        width: Math.max(Math.ceil(totalLabel.implicitWidth), Math.ceil(rateLabel.implicitWidth),
                                        Math.ceil(cardButtons.implicitWidth))
                        height: implicitHeight
                        implicitHeight: cardButtons.y + cardButtons.height
                        QuietText {
                            id: totalLabel
                            x: amounts.width - Math.ceil(implicitWidth)
                            text: card.totalText
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.ExtraBold
                        }
                        QuietText {
                            id: rateLabel
                            x: amounts.width - Math.ceil(implicitWidth)
                            y: totalLabel.height + Theme.spaceXs
                            text: card.rateText
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontSmall
                        }
                        Row {
                            id: cardButtons
                            objectName: "cardButtons"
                            x: amounts.width - Math.ceil(implicitWidth)
                            y: rateLabel.y + rateLabel.height + 2 * Theme.spaceXs
                            spacing: Theme.spaceSm
                            // Check-in for a confirmed booking, check-out for a guest in
                            // house: never both, so one button serves either.
                            FilledButton {
                                objectName: card.canCheckIn ? "checkInButton" : "checkOutButton"
                                // Says whose it is: every card has one.
                                Accessible.description: card.guestName
                                visible: card.canCheckIn || card.canCheckOut
                                text: card.canCheckIn ? "Check In" : "Check Out"
                                fillColor: card.canCheckIn ? Theme.success.color : Theme.accent
                                textColor: Theme.onAccent
                                topPadding: Theme.buttonPaddingY
                                bottomPadding: Theme.buttonPaddingY
                                leftPadding: Theme.buttonPaddingX
                                rightPadding: Theme.buttonPaddingX
                                font.pixelSize: Theme.fontBody
                                onClicked: {
                                    if (card.canCheckIn) {
                                        view.openCheckIn(card.reservationId, folioButton)
                                        return
                                    }
                                    vm.checkOut(card.reservationId)
                                    // The button is gone now; the card's Folio keeps the focus.
                                    // Where Folio is not offered the search field takes it: the
                                    // list would give it to the next card's Check Out.
                                    if (!folioButton.visible)
                                        return
                                    if (folioButton.enabled)
                                        folioButton.forceActiveFocus(Qt.TabFocusReason)
                                    else
                                        searchField.forceActiveFocus(Qt.TabFocusReason)
                                }
                            }
                            // Opens the folio screen, which shows the store's one folio:
                            // offered only to the guest who holds it, and disabled with the
                            // reason on every other card. A disabled button takes no hover,
                            // so the item around it shows the reason.
                            Item {
                                implicitWidth: folioButton.implicitWidth
                                implicitHeight: folioButton.implicitHeight
                                HoverHandler {
                                    id: folioHover
                                }
                                OutlinedButton {
                                    id: folioButton
                                    objectName: "folioButton"
                                    anchors.fill: parent
                                    enabled: card.holdsFolio
                                    Accessible.description: card.folioNote.length > 0
                                                            ? card.guestName + ": " + card.folioNote
                                                            : card.guestName
                                    ToolTip.visible: card.folioNote.length > 0 && folioHover.hovered
                                    ToolTip.delay: 300
                                    ToolTip.text: card.folioNote
                                    text: "Folio"
                                    topPadding: Theme.buttonPaddingY
                                    bottomPadding: Theme.buttonPaddingY
                                    leftPadding: Theme.buttonPaddingX
                                    rightPadding: Theme.buttonPaddingX
                                    fontSize: Theme.fontBody
                                    onClicked: {
                                        if (card.holdsFolio)
                                            view.shell.navigateByIndex(3)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A filter, the search or a check-in or check-out can take the focused card out of
    // the list: the focus stays on the screen.
    FocusKeeper { target: list }

    // Keyboard shortcuts of the shell (Ctrl+F, Ctrl+N).
    function focusSearch() {
        searchField.forceActiveFocus(Qt.ShortcutFocusReason)
        searchField.selectAll()
    }
    function openNewReservation() {
        if (vm.canCreate)
            newReservationDialog.open()
    }

    // After a check-in the card's Folio takes the focus: the button that opened the
    // dialog is gone, and the one after it (Check Out) must not be a key press away.
    // Where Folio is not offered, the search field takes it instead, for the same reason.
    property Item afterCheckInFocus: null
    function openCheckIn(reservationId, afterwards) {
        afterCheckInFocus = afterwards
        if (vm.prepareCheckIn(reservationId))
            checkInDialog.open()
    }

    LazyDialog {
        id: checkInDialog
        host: view
        dialogName: "checkInDialog"
        CheckInDialog {
            viewModel: vm
            onClosed: {
                const target = view.afterCheckInFocus
                view.afterCheckInFocus = null
                if (!actionTaken || !target || !target.visible)
                    return
                if (target.enabled)
                    target.forceActiveFocus(Qt.TabFocusReason)
                else
                    searchField.forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }
    LazyDialog {
        id: newReservationDialog
        host: view
        dialogName: "newReservationDialog"
        NewReservationDialog {
            viewModel: vm
        }
    }
}
