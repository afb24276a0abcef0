pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Retail leases of the mall: key figures, tenant agreements, new leases.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    color: Theme.canvas

    MallViewModel {
        id: vm
        store: view.store
    }

    // A key figure: tinted icon box, title, value and a caption in the card colour.
    component KpiCard: Rectangle {
        id: kpi
        property string title
        property string value
        property string caption
        property string iconName
        property int tone: Theme.Accent
        readonly property ToneColors toneColors: Theme.tone(tone)
        property color captionColor: toneColors.color
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: kpiRow.implicitHeight + 40
        radius: Theme.radiusCard
        color: Theme.cardFill
        border.color: Theme.cardBorder
        RowLayout {
            id: kpiRow
            anchors.fill: parent
            anchors.margins: Theme.cardPadding
            spacing: Theme.spaceLg
            Rectangle {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                Layout.alignment: Qt.AlignTop
                radius: Theme.radiusXl
                color: kpi.toneColors.tint
                Icon {
                    anchors.centerIn: parent
                    name: kpi.iconName
                    size: Theme.iconXxl
                    color: kpi.toneColors.color
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceXs
                AppText {
                    Layout.fillWidth: true
                    text: kpi.title
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: kpi.objectName + "Value"
                    Layout.fillWidth: true
                    text: kpi.value
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.ExtraBold
                    elide: Text.ElideRight
                }
                AppText {
                    Layout.fillWidth: true
                    text: kpi.caption
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                    color: kpi.captionColor
                    elide: Text.ElideRight
                }
            }
        }
    }

    ScreenPage {
        anchors.fill: parent
        title: "Shopping Mall & Commercial Leases"
        subtitle: "Retail Boutique Units, Center Atrium Kiosks & Common Area Maintenance (CAM) Billing"
        actions: FilledButton {
            objectName: "addStoreLeaseButton"
            visible: vm.canAddLease
            text: "Add Store Lease"
            iconName: "add_business"
            onClicked: leaseDialog.open()
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceLg
            KpiCard {
                objectName: "leaseCount"
                title: "Active Retail Leases"
                value: vm.storeCountText
                caption: "100% Leased in Galleria"
                iconName: "store"
                tone: Theme.Accent
            }
            KpiCard {
                objectName: "rentTotal"
                title: "Contracted Base Rent"
                value: vm.rentTotalText
                caption: "Scheduled ACH Direct Debit"
                iconName: "payments"
                tone: Theme.Success
                captionColor: Theme.success.text
            }
            KpiCard {
                objectName: "camTotal"
                title: "CAM Maintenance Pool"
                value: vm.camTotalText
                caption: "Atrium, Security, HVAC"
                iconName: "foundation"
                tone: Theme.Sky
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: leaseTable.anchors.topMargin + leaseTable.implicitHeight + 1
            radius: Theme.radiusCard
            color: Theme.cardFill
            border.color: Theme.cardBorder
            clip: true

            RowLayout {
                id: tableHeading
                x: 20
                y: 14
                width: parent.width - 40
                spacing: Theme.spaceMd
                Heading {
                    level: 2
                    Layout.fillWidth: true
                    text: "Active Commercial Tenant Agreements"
                    elide: Text.ElideRight
                }
                FilledButton {
                    objectName: "tenantBillingButton"
                    text: "Run Monthly Tenant Billing"
                    iconName: "receipt"
                    fillColor: Theme.accent
                    onClicked: vm.runTenantBilling()
                }
            }

            BillingTable {
                id: leaseTable
                objectName: "leaseTable"
                anchors.fill: parent
                anchors.topMargin: tableHeading.y + tableHeading.height + Theme.gapRows
                anchors.leftMargin: Theme.hairline
                anchors.rightMargin: Theme.hairline
                anchors.bottomMargin: Theme.hairline
                accessibleName: "Tenant agreements"
                flexColumn: 1
                TableActions {
                    objectName: "leaseTableActions"
                    tableName: "Tenant agreements table"
                    onCopyRequested: vm.copyTable()
                }
                columns: [
                    // Sized so the seed's trade names show whole in a 1280 px
                    // window; narrower windows scroll the table sideways.
                    { title: "Unit / Suite", width: 100 },
                    { title: "Tenant Trade Name", width: 260 },
                    { title: "Size (m²)", width: 90 },
                    { title: "Base Monthly Rent", width: 150 },
                    { title: "Monthly CAM", width: 120 },
                    { title: "Lease Expiry", width: 120 },
                    { title: "Status", width: 100 }
                ]
                model: vm.leases
                delegate: Item {
                    id: lease
                    required property int index
                    required property string unitNumber
                    required property string tenantName
                    required property string contactLine
                    required property string areaText
                    required property string rentText
                    required property string camText
                    required property string expiryDate
                    required property string statusLabel
                    required property int statusTone
                    width: leaseTable.tableWidth
                    // As tall as its tallest cell: long texts wrap instead of being cut.
                    height: Math.max(62, leaseCells.height + 2 * Theme.spaceMd)
                    Accessible.role: Accessible.Row
                    Accessible.name: unitNumber + ", " + tenantName
                    Accessible.description: contactLine + ", " + areaText + ", " + rentText + ", " + camText + ", "
                                            + expiryDate + ", " + statusLabel

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.borderSoft
                    }
                    Row {
                        id: leaseCells
                        x: leaseTable.sidePadding
                        anchors.verticalCenter: parent.verticalCenter
                        TableCell {
                            anchors.verticalCenter: parent.verticalCenter
                            width: leaseTable.columnWidths[0]
                            text: lease.unitNumber
                            font.weight: Font.ExtraBold
                            color: Theme.accentStrong
                        }
                        Column {
                            width: leaseTable.columnWidths[1]
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spaceXxs
                            TableCell {
                                objectName: "leaseTenantName"
                                width: parent.width
                                text: lease.tenantName
                                font.weight: Font.Bold
                            }
                            TableCell {
                                objectName: "leaseContact"
                                width: parent.width
                                text: lease.contactLine
                                font.pixelSize: Theme.fontCaption
                                color: Theme.textMuted
                            }
                        }
                        TableCell {
                            anchors.verticalCenter: parent.verticalCenter
                            width: leaseTable.columnWidths[2]
                            text: lease.areaText
                            color: Theme.textSecondary
                        }
                        TableCell {
                            anchors.verticalCenter: parent.verticalCenter
                            width: leaseTable.columnWidths[3]
                            text: lease.rentText
                            font.weight: Font.ExtraBold
                            color: Theme.success.text
                        }
                        TableCell {
                            anchors.verticalCenter: parent.verticalCenter
                            width: leaseTable.columnWidths[4]
                            text: lease.camText
                            color: Theme.textSecondary
                        }
                        TableCell {
                            anchors.verticalCenter: parent.verticalCenter
                            width: leaseTable.columnWidths[5]
                            text: lease.expiryDate
                            color: Theme.textSecondary
                        }
                        Item {
                            width: leaseTable.columnWidths[6]
                            height: statusBadge.height
                            anchors.verticalCenter: parent.verticalCenter
                            Badge {
                                id: statusBadge
                                width: Math.min(implicitWidth, parent.width - 12)
                                clip: true
                                text: lease.statusLabel
                                textColor: Theme.tone(lease.statusTone).text
                                fillColor: Theme.tone(lease.statusTone).softFill
                            }
                        }
                    }
                }
            }
        }
    }

    LazyDialog {
        id: leaseDialog
        host: view
        dialogName: "newLeaseDialog"
        NewLeaseDialog {
            viewModel: vm
        }
    }
}
