pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The active guest folio: header with balance, figures, actions and its lines.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    color: Theme.canvas

    // A summary figure of the header: caption above a coloured value.
    component FolioFigure: ColumnLayout {
        id: figure
        property string caption
        property string value
        property color valueColor
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: Theme.spaceXs
        AppText {
            Layout.fillWidth: true
            text: figure.caption
            font.pixelSize: Theme.fontSmall
            color: Theme.textMuted
            elide: Text.ElideRight
        }
        AppText {
            Layout.fillWidth: true
            text: figure.value
            font.pixelSize: Theme.fontHeading
            font.weight: Font.ExtraBold
            color: figure.valueColor
            elide: Text.ElideRight
        }
    }

    FolioViewModel {
        id: vm
        store: view.store
    }

    AppText {
        objectName: "noFolioText"
        visible: !vm.hasFolio
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "No active folio selected. Select a reservation or room to view billing."
        color: Theme.textSecondary
    }

    ScreenPage {
        visible: vm.hasFolio
        anchors.fill: parent

        // Folio header
        Rectangle {
            objectName: "folioHeader"
            Layout.fillWidth: true
            implicitHeight: headerColumn.implicitHeight + 48
            radius: Theme.radiusCard
            color: Theme.card
            border.color: Theme.border

            // Faint shadow in the light theme only.
            Rectangle {
                z: -1
                anchors.fill: parent
                anchors.topMargin: Theme.shadowOffset
                anchors.bottomMargin: -Theme.shadowOffset
                radius: Theme.radiusCard
                color: Theme.raisedShadow
            }

            ColumnLayout {
                id: headerColumn
                anchors.fill: parent
                anchors.margins: Theme.spaceXl
                spacing: Theme.gapBlocks

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceLg
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gapIcon
                        Flow {
                            Layout.fillWidth: true
                            spacing: Theme.spaceMd
                            Heading {
                                objectName: "folioNumber"
                                level: 1
                                text: vm.folioNumber
                            }
                            AnnouncedBadge {
                                objectName: "folioStatus"
                                y: 4
                                text: vm.statusText
                                fontSize: Theme.fontCaption
                                radius: Theme.radiusLg
                                textColor: Theme.tone(vm.statusTone).text
                                fillColor: Theme.tone(vm.statusTone).fill
                            }
                        }
                        AppText {
                            objectName: "folioDetailLine"
                            Layout.fillWidth: true
                            text: vm.detailLine
                            font.pixelSize: Theme.fontBody
                            color: Theme.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignRight | Qt.AlignTop
                        spacing: Theme.spaceXxs
                        AppText {
                            Layout.alignment: Qt.AlignRight
                            text: "Outstanding Balance"
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                        }
                        AppText {
                            objectName: "folioBalance"
                            Layout.alignment: Qt.AlignRight
                            text: vm.balanceText
                            font.pixelSize: Theme.fontHero
                            font.weight: Font.Black
                            color: Theme.tone(vm.balanceTone).text
                            // A settled balance may hide the guest's money: the credit
                            // is heard with it.
                            Accessible.description: vm.creditText
                        }
                        AppText {
                            objectName: "folioCredit"
                            Layout.alignment: Qt.AlignRight
                            visible: text.length > 0
                            text: vm.creditText
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.DemiBold
                            color: Theme.success.text
                        }
                    }
                }

                Divider { Layout.fillWidth: true }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceLg
                    FolioFigure {
                        objectName: "totalChargesFigure"
                        caption: "Total Charges Posted"
                        value: vm.totalChargesText
                        valueColor: Theme.accent
                    }
                    FolioFigure {
                        objectName: "totalPaymentsFigure"
                        caption: "Total Payments Collected"
                        value: vm.totalPaymentsText
                        valueColor: Theme.success.text
                    }
                    FolioFigure {
                        objectName: "taxRateFigure"
                        caption: "Local Lodging VAT Rate"
                        value: vm.taxRateText
                        valueColor: Theme.figureTeal
                    }
                }
            }
        }

        // Actions
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spaceMd
            FilledButton {
                objectName: "postChargeButton"
                visible: vm.canCharge
                text: "Post Charge (F&B / Spa / Rent)"
                iconName: "shopping_cart"
                onClicked: chargeDialog.open()
            }
            FilledButton {
                objectName: "collectPaymentButton"
                visible: vm.canPay
                text: "Collect Payment"
                iconName: "payment"
                fillColor: Theme.success.color
                onClicked: paymentDialog.open()
            }
            OutlinedButton {
                objectName: "printInvoiceButton"
                text: "Print Tax Invoice"
                iconName: "print"
                onClicked: {
                    vm.printInvoice()
                    if (vm.hasFolio)
                        invoiceDialog.open()
                }
            }
        }

        // Itemized lines
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: linesTable.anchors.topMargin + linesTable.implicitHeight + 1
            radius: Theme.radiusCard
            color: Theme.cardFill
            border.color: Theme.cardBorder
            clip: true

            Heading {
                id: tableTitle
                level: 2
                x: 20
                y: 18
                text: "Itemized Folio Transactions"
            }

            BillingTable {
                id: linesTable
                objectName: "folioTable"
                anchors.fill: parent
                anchors.topMargin: tableTitle.y + tableTitle.height + Theme.gapRows
                anchors.leftMargin: Theme.hairline
                anchors.rightMargin: Theme.hairline
                anchors.bottomMargin: Theme.hairline
                accessibleName: "Folio transactions"
                flexColumn: 2
                TableActions {
                    objectName: "folioTableActions"
                    tableName: "Folio transactions table"
                    onCopyRequested: vm.copyTable()
                }
                columns: [
                    { title: "Date & Time", width: 150 },
                    { title: "Category", width: 170 },
                    { title: "Description", width: 260 },
                    { title: "Reference", width: 140 },
                    { title: "Tax", width: 110, alignRight: true },
                    { title: "Amount", width: 130, alignRight: true }
                ]
                model: vm.lines
                delegate: Item {
                    id: line
                    required property int index
                    required property string timestamp
                    required property string categoryLabel
                    required property int badgeTone
                    required property string description
                    required property string reference
                    required property string taxText
                    required property string amountText
                    required property bool isPayment
                    width: linesTable.tableWidth
                    // As tall as its tallest cell: long texts wrap instead of being cut.
                    height: Math.max(56, lineCells.height + 2 * Theme.spaceMd)
                    Accessible.role: Accessible.Row
                    Accessible.name: description + ", " + amountText
                    Accessible.description: categoryLabel + ", " + timestamp + ", " + reference + ", Tax " + taxText

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.borderSoft
                    }
                    Row {
                        id: lineCells
                        x: linesTable.sidePadding
                        anchors.verticalCenter: parent.verticalCenter
                        TableCell {
                            anchors.verticalCenter: parent.verticalCenter
                            width: linesTable.columnWidths[0]
                            text: line.timestamp
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                        }
                        Item {
                            width: linesTable.columnWidths[1]
                            height: categoryBadge.height
                            anchors.verticalCenter: parent.verticalCenter
                            Badge {
                                id: categoryBadge
                                objectName: "categoryBadge"
                                width: Math.min(implicitWidth, parent.width - 12)
                                clip: true
                                text: line.categoryLabel
                                textColor: Theme.tone(line.badgeTone).mark
                                fillColor: Theme.tone(line.badgeTone).softFill
                            }
                        }
                        TableCell {
                            objectName: "folioDescription"
                            anchors.verticalCenter: parent.verticalCenter
                            width: linesTable.columnWidths[2]
                            text: line.description
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.DemiBold
                        }
                        TableCell {
                            anchors.verticalCenter: parent.verticalCenter
                            width: linesTable.columnWidths[3]
                            text: line.reference
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textMuted
                        }
                        TableCell {
                            anchors.verticalCenter: parent.verticalCenter
                            width: linesTable.columnWidths[4]
                            horizontalAlignment: Text.AlignRight
                            text: line.taxText
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                        }
                        TableCell {
                            objectName: "folioAmount"
                            anchors.verticalCenter: parent.verticalCenter
                            width: linesTable.columnWidths[5]
                            horizontalAlignment: Text.AlignRight
                            text: line.amountText
                            font.weight: Font.ExtraBold
                            color: line.isPayment ? Theme.success.text : Theme.textPrimary
                        }
                    }
                }
            }
        }
    }

    LazyDialog {
        id: chargeDialog
        host: view
        dialogName: "chargeDialog"
        ChargeDialog {
            viewModel: vm
        }
    }
    LazyDialog {
        id: paymentDialog
        host: view
        dialogName: "paymentDialog"
        PaymentDialog {
            viewModel: vm
        }
    }
    LazyDialog {
        id: invoiceDialog
        host: view
        dialogName: "invoicePreviewDialog"
        InvoicePreviewDialog {
            invoice: vm.invoice
            onAboutToShow: vm.prepareInvoice()
        }
    }
}
