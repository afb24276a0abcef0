pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// One-page summary: banner with property selector, key figures, quick actions,
// every booking and the unit status breakdown.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    color: Theme.canvas

    // Width available to the page content; the breakpoints are taken on it.
    readonly property real contentWidth: page.bodyWidth
    readonly property int kpiColumns: vm.kpiColumns(contentWidth)
    readonly property bool sideBySide: vm.sideBySide(contentWidth)

    DashboardViewModel {
        id: vm
        store: view.store
    }

    // The property chosen while the switch waits for an answer, and what it discards.
    property int pendingPropertyIndex: -1
    property string pendingDiscardNotice

    // Switches at once when nothing would be discarded; otherwise asks first.
    function choosePropertyAt(index: int) {
        const notice = vm.switchNotice(index)
        if (notice.length === 0) {
            vm.switchProperty(index)
            return
        }
        pendingPropertyIndex = index
        pendingDiscardNotice = notice
        discardDialog.open()
    }

    ScreenPage {
        id: page
        objectName: "dashboardPage"
        anchors.fill: parent
            spacing: Theme.spaceXl

            // --- header banner ---
            Item {
                id: banner
                objectName: "headerBanner"
                Layout.fillWidth: true
                implicitHeight: bannerRow.implicitHeight + 56

                // Soft shadow below the light banner.
                Repeater {
                    model: 3
                    delegate: Rectangle {
                        required property int index
                        x: 6 + index * 2
                        y: 6 + index * 3
                        width: banner.width - 2 * x
                        height: banner.height
                        radius: Theme.radiusPanel
                        color: Theme.accentGlow
                        opacity: 1 / (index + 2)
                    }
                }
                GradientFill {
                    anchors.fill: parent
                    radius: Theme.radiusPanel
                    startColor: Theme.bannerStart
                    endColor: Theme.bannerEnd
                }

                GridLayout {
                    id: bannerRow
                    anchors.fill: parent
                    anchors.margins: Theme.bannerPadding
                    columns: vm.bannerColumns(view.contentWidth)
                    columnSpacing: Theme.spaceXl
                    rowSpacing: Theme.spaceLg

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gapItems
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spaceMd
                            Rectangle {
                                implicitWidth: rolePillText.implicitWidth + 20
                                implicitHeight: rolePillText.implicitHeight + 8
                                Layout.maximumWidth: 320
                                radius: height / 2
                                color: Theme.onAccentFaint
                                AppText {
                                    id: rolePillText
                                    objectName: "rolePill"
                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, parent.width - 20)
                                    text: vm.rolePill
                                    color: Theme.onAccent
                                    font.pixelSize: Theme.fontCaption
                                    font.weight: Font.ExtraBold
                                    font.letterSpacing: 0.5
                                    elide: Text.ElideRight
                                }
                            }
                            AppText {
                                objectName: "bannerProperty"
                                Layout.fillWidth: true
                                text: vm.propertyLine
                                color: Theme.onAccentSoft
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                        }
                        Heading {
                            objectName: "greeting"
                            level: 1
                            Layout.fillWidth: true
                            text: vm.greeting
                            color: Theme.onAccent
                            font.pixelSize: Theme.fontDisplayLarge
                            elide: Text.ElideRight
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: "Front Office operations, Night Audit balances, and Guest folios are fully synchronized."
                            color: Theme.onAccentSoft
                            font.pixelSize: Theme.fontBodyLarge
                            wrapMode: Text.Wrap
                        }
                    }
                    Dropdown {
                        id: propertySelector
                        objectName: "propertySelector"
                        Layout.preferredWidth: 300
                        Layout.maximumWidth: view.contentWidth - 56
                        // No label drawn; screen readers still hear what it is for.
                        accessibleName: "Switch Property"
                        model: vm.propertyOptions
                        currentIndex: vm.propertyIndex
                        fillColor: Theme.card
                        onActivated: function(index) {
                            // The selector shows the current property until the switch is made.
                            currentIndex = Qt.binding(() => vm.propertyIndex)
                            view.choosePropertyAt(index)
                        }
                    }
                }
            }

            // --- key figures ---
            GridLayout {
                id: kpiGrid
                objectName: "kpiGrid"
                Layout.fillWidth: true
                columns: view.kpiColumns
                columnSpacing: Theme.spaceLg
                rowSpacing: Theme.spaceLg
                Repeater {
                    model: vm.kpis
                    delegate: Card {
                        id: kpiCard
                        required property string cardTitle
                        required property string cardValue
                        required property string cardSub
                        required property string cardIcon
                        required property int cardTone
                        required property bool rising
                        required property int index
                        objectName: "kpiCard" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: (view.contentWidth - 16 * (view.kpiColumns - 1)) / view.kpiColumns
                        implicitHeight: 132
                        padding: Theme.cardPaddingCompact
                        Accessible.role: Accessible.StaticText
                        Accessible.name: cardTitle + ": " + cardValue
                        // The line under the figure ("RevPAR: $243.35", "+4.2% vs last week").
                        Accessible.description: cardSub

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            // Its children do not grow, which would cap the row at their height.
                            Layout.maximumHeight: Infinity
                            spacing: Theme.gapRows
                            Rectangle {
                                Layout.alignment: Qt.AlignTop
                                implicitWidth: 46
                                implicitHeight: 46
                                radius: Theme.radiusXl
                                color: Theme.tone(kpiCard.cardTone).tint
                                Icon {
                                    anchors.centerIn: parent
                                    name: kpiCard.cardIcon
                                    size: Theme.iconXxl
                                    color: Theme.tone(kpiCard.cardTone).color
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignVCenter
                                spacing: Theme.spaceXs
                                QuietText {
                                    Layout.fillWidth: true
                                    text: kpiCard.cardTitle
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontBody
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                                QuietText {
                                    objectName: "kpiValue" + kpiCard.index
                                    Layout.fillWidth: true
                                    text: kpiCard.cardValue
                                    font.pixelSize: Theme.fontDisplayLarge
                                    font.weight: Font.ExtraBold
                                    elide: Text.ElideRight
                                }
                                QuietText {
                                    objectName: "kpiSub" + kpiCard.index
                                    Layout.fillWidth: true
                                    text: kpiCard.cardSub
                                    color: kpiCard.rising ? Theme.success.text
                                                                    : Theme.textSecondary
                                    font.pixelSize: Theme.fontSmall
                                    font.weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }

            // --- quick actions ---
            Flow {
                objectName: "quickActions"
                Layout.fillWidth: true
                spacing: Theme.spaceMd
                FilledButton {
                    objectName: "newReservationButton"
                    visible: vm.canCreateReservation
                    text: "New Reservation"
                    iconName: "add"
                    onClicked: view.shell.navigateByIndex(2)
                }
                FilledButton {
                    objectName: "tapeChartButton"
                    text: "Visual Tape Chart"
                    iconName: "grid_view"
                    fillColor: Theme.tintFillRaised
                    borderColor: Theme.tintBorder
                    textColor: Theme.accentStrong
                    iconColor: Theme.brandMark
                    onClicked: view.shell.navigateByIndex(1)
                }
                OutlinedButton {
                    objectName: "nightAuditButton"
                    visible: vm.canRunNightAudit
                    text: "Run Night Audit"
                    iconName: "dark_mode"
                    iconColor: Theme.warning.color
                    onClicked: vm.runNightAudit()
                }
                Rectangle {
                    implicitWidth: roleRow.implicitWidth + 20
                    implicitHeight: Theme.barHeight
                    radius: Theme.radiusXl
                    color: Theme.tintFill
                    border.color: Theme.tintBorder
                    RowLayout {
                        id: roleRow
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        spacing: Theme.gapIcon
                        AppText {
                            text: "Switch Demo Role: "
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.Bold
                            color: Theme.textSecondary
                        }
                        Dropdown {
                            id: roleSelector
                            objectName: "roleSelector"
                            Layout.preferredWidth: 190
                            implicitHeight: Theme.controlHeightCompact
                            Accessible.name: "Switch Demo Role"
                            model: vm.roleOptions
                            currentIndex: vm.roleIndex
                            onActivated: function(index) {
                                vm.chooseRole(index)
                                currentIndex = Qt.binding(() => vm.roleIndex)
                            }
                        }
                    }
                }
            }

            // --- bookings and breakdown ---
            GridLayout {
                id: lowerCards
                objectName: "lowerCards"
                Layout.fillWidth: true
                columns: view.sideBySide ? 2 : 1
                columnSpacing: Theme.gapSections
                rowSpacing: Theme.gapSections

                Card {
                    id: bookingsCard
                    objectName: "bookingsCard"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: view.sideBySide ? (view.contentWidth - 20) * 3 / 5 : view.contentWidth
                    padding: Theme.cardPadding

                    RowLayout {
                        id: bookingsHeader
                        Layout.fillWidth: true
                        Layout.preferredHeight: 40
                        Heading {
                            level: 3
                            Layout.fillWidth: true
                            text: "Recent Front Office Bookings"
                            font.pixelSize: Theme.fontTitleLarge
                            elide: Text.ElideRight
                        }
                        FlatButton {
                            objectName: "viewAllButton"
                            text: "View All"
                            onClicked: view.shell.navigateByIndex(2)
                        }
                    }
                    // Every booking, virtualized: the card scrolls its own rows.
                    ListView {
                        id: bookingList
                        objectName: "bookingsList"
                        Layout.fillWidth: true
                        readonly property int rowHeight: 68
                        Layout.preferredHeight: Math.min(count * rowHeight, 6 * rowHeight)
                        clip: true
                        reuseItems: true
                        // Rows are built as they scroll in, not ahead: the screen opens faster.
                        cacheBuffer: 0
                        boundsBehavior: Flickable.StopAtBounds
                        model: vm.bookings
                        ScrollBar.vertical: ScrollBar {}
                        Accessible.role: Accessible.List
                        Accessible.name: "Recent Front Office Bookings"
                        delegate: Item {
                            id: bookingRow
                            required property int index
                            required property string guestName
                            required property string initial
                            required property string bookingLine
                            required property string totalShort
                            required property string statusText
                            // A row put back in the pool for reuse is hidden, so neither Tab nor
                            // assistive technology reaches a row that is not on screen.
                            ListView.onPooled: visible = false
                            ListView.onReused: visible = true
                            width: bookingList.width
                            height: bookingList.rowHeight
                            Accessible.role: Accessible.ListItem
                            Accessible.name: guestName + ", " + statusText
                            Accessible.description: bookingLine + ", " + totalShort

                            Divider {
                                visible: bookingRow.index > 0
                                width: parent.width
                            }
                            RowLayout {
                                anchors.fill: parent
                                anchors.rightMargin: Theme.spaceSm
                                spacing: Theme.spaceMd
                                Avatar {
                                    implicitWidth: 40
                                    implicitHeight: 40
                                    letter: bookingRow.initial
                                    color: Theme.info.fill
                                    textColor: Theme.accentText
                                    fontSize: Theme.fontTitle
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: Theme.spaceXxs
                                    QuietText {
                                        Layout.fillWidth: true
                                        text: bookingRow.guestName
                                        font.weight: Font.Bold
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
                                    QuietText {
                                        Layout.fillWidth: true
                                        text: bookingRow.bookingLine
                                        color: Theme.textSecondary
                                        font.pixelSize: Theme.fontSmall
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                    }
                                }
                                ColumnLayout {
                                    spacing: Theme.spaceXs
                                    QuietText {
                                        Layout.alignment: Qt.AlignRight
                                        text: bookingRow.totalShort
                                        font.weight: Font.ExtraBold
                                    }
                                    Badge {
                                        Layout.alignment: Qt.AlignRight
                                        text: bookingRow.statusText
                                    }
                                }
                            }
                        }
                    }
                }

                Card {
                    id: breakdownCard
                    objectName: "breakdownCard"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: view.sideBySide ? (view.contentWidth - 20) * 2 / 5 : view.contentWidth
                    padding: Theme.cardPadding

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceLg
                        Heading {
                            level: 3
                            Layout.fillWidth: true
                            Layout.preferredHeight: 40
                            verticalAlignment: Text.AlignVCenter
                            text: "Unit Status Breakdown"
                            font.pixelSize: Theme.fontTitleLarge
                            elide: Text.ElideRight
                        }
                        Repeater {
                            model: vm.breakdown
                            delegate: ColumnLayout {
                                id: statusRow
                                required property string label
                                required property string countText
                                required property int tone
                                required property real fraction
                                required property int index
                                objectName: "breakdownRow" + index
                                Layout.fillWidth: true
                                spacing: Theme.gapIcon
                                RowLayout {
                                    Layout.fillWidth: true
                                    AppText {
                                        Layout.fillWidth: true
                                        text: statusRow.label
                                        font.pixelSize: Theme.fontBody
                                        font.weight: Font.DemiBold
                                        elide: Text.ElideRight
                                    }
                                    AppText {
                                        objectName: "breakdownCount" + statusRow.index
                                        text: statusRow.countText
                                        color: Theme.tone(statusRow.tone).color
                                        font.pixelSize: Theme.fontBody
                                        font.weight: Font.ExtraBold
                                    }
                                }
                                Rectangle {
                                    Layout.fillWidth: true
                                    implicitHeight: 8
                                    radius: Theme.radiusXs
                                    color: Theme.track
                                    Rectangle {
                                        objectName: "breakdownBar" + statusRow.index
                                        width: parent.width * statusRow.fraction
                                        height: parent.height
                                        radius: Theme.radiusXs
                                        color: Theme.tone(statusRow.tone).color
                                    }
                                }
                            }
                        }
                        OutlinedButton {
                            objectName: "roomMatrixButton"
                            Layout.fillWidth: true
                            Layout.topMargin: Theme.spaceXs
                            text: "Open Room Matrix Grid"
                            onClicked: view.shell.navigateByIndex(1)
                        }
                    }
                }
            }
        }

    LazyDialog {
        id: discardDialog
        host: view
        dialogName: "discardChangesDialog"
        DiscardChangesDialog {
            bodyText: view.pendingDiscardNotice
            onDiscardConfirmed: vm.switchProperty(view.pendingPropertyIndex)
        }
    }
}
