pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// Staff logins with their roles: take over a login, switch role quickly, create logins.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    color: Theme.canvas
    // The badge in the row of the login in use, also read out with that row.
    readonly property string activeNowText: "ACTIVE NOW"

    StaffViewModel {
        id: vm
        store: view.store
    }

    // The whole screen scrolls; the table is as tall as its rows.
    ScreenPage {
        objectName: "staffPage"
        anchors.fill: parent
        title: "Tenant Staff Credentials & Role Permissions"
        titleWeight: Font.Black
        subtitle: vm.subtitle
        actions: FilledButton {
            objectName: "addStaffButton"
            text: "Add Staff Credential"
            iconName: "person_add"
            fillColor: Theme.accent
            onClicked: credentialDialog.open()
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: quickFlow.implicitHeight + 24
            radius: Theme.radiusXl
            color: Theme.tintFill
            border.color: Theme.tintBorder
            Flow {
                id: quickFlow
                anchors.fill: parent
                anchors.margins: Theme.spaceMd
                spacing: Theme.spaceSm
                Icon {
                    name: "switch_account"
                    color: Theme.accent
                    height: 32
                }
                AppText {
                    text: "Quick Role Switcher (Test Limited Access):"
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.ExtraBold
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                }
                Repeater {
                    model: vm.quickRoles
                    delegate: ChoiceChip {
                        required property string roleKey
                        required text
                        required selected
                        objectName: "quickRole_" + roleKey
                        implicitHeight: Theme.controlHeightSmall
                        fillColor: selected ? Theme.accent : Theme.card
                        borderColor: selected ? Theme.accent : Theme.border
                        focusRing: false
                        textColor: selected ? Theme.onAccent : Theme.textPrimary
                        fontSize: Theme.fontCaption
                        fontWeight: Font.Bold
                        onClicked: vm.chooseQuickRole(roleKey)
                    }
                }
            }
        }

        // The staff table, with a soft shadow in the light theme only.
        Item {
            Layout.fillWidth: true
            implicitHeight: tableCard.implicitHeight

            Repeater {
                model: Theme.dark ? 0 : 5
                delegate: Rectangle {
                    required property int index
                    x: -(index + 1)
                    y: 3 - (index + 1)
                    width: tableCard.width + 2 * (index + 1)
                    height: tableCard.height + 2 * (index + 1)
                    radius: tableCard.radius + index + 1
                    color: Theme.shadowLayer
                    antialiasing: true
                }
            }

            Rectangle {
                id: tableCard
                objectName: "staffTable"
                anchors.left: parent.left
                anchors.right: parent.right
                implicitHeight: sideways.implicitHeight + 2
                radius: Theme.radiusXl
                color: Theme.card
                border.color: Theme.border
                clip: true

                TableActions {
                    objectName: "staffTableActions"
                    tableName: "Staff logins table"
                    onCopyRequested: vm.copyTable()
                }
                // Sideways scrolling when the window is narrower than the table.
                Flickable {
                    id: sideways
                    x: 1
                    y: 1
                    width: parent.width - 2
                    height: parent.height - 2
                    implicitHeight: tableHeader.height + staffRows.implicitHeight
                                    + (sidewaysBar.visible ? sidewaysBar.height : 0)
                    // Wide enough for every caption whole; narrower windows scroll sideways.
                    contentWidth: Math.max(width, 980)
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.horizontal: ScrollBar {
                        id: sidewaysBar
                        visible: sideways.contentWidth > sideways.width
                        policy: visible ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }
                    readonly property real flexWidth: contentWidth - 140 - 48

                    Rectangle {
                        id: tableHeader
                        width: sideways.contentWidth
                        height: 44
                        color: Theme.tableHeader
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.spaceXl
                            anchors.rightMargin: Theme.spaceXl
                            TableHeaderText { width: sideways.flexWidth * 3 / 9; text: "STAFF NAME & EMAIL" }
                            TableHeaderText { width: sideways.flexWidth * 2 / 9; text: "ROLE & ACCESS SCOPE" }
                            TableHeaderText { width: sideways.flexWidth * 2 / 9; text: "PHONE / CONTACT" }
                            TableHeaderText { width: sideways.flexWidth * 2 / 9; text: "STATUS" }
                            TableHeaderText {
                                width: 140
                                horizontalAlignment: Text.AlignRight
                                text: "SWITCH SESSION"
                                color: Theme.accent
                            }
                        }
                    }

                    Column {
                        id: staffRows
                        objectName: "staffList"
                        y: tableHeader.height
                        width: sideways.contentWidth
                        readonly property int count: rowRepeater.count
                        Accessible.role: Accessible.List
                        Accessible.name: "Staff logins"

                        Repeater {
                            id: rowRepeater
                            model: view.store ? view.store.staffUsers : null
                            delegate: Rectangle {
                                id: row
                                required property int index
                                required property int userId
                                required property string fullName
                                required property string email
                                required property string roleName
                                required property string phone
                                required property string initial
                                required property bool isCurrent
                                objectName: "staffRow" + userId
                                width: staffRows.width
                                height: 68
                                color: isCurrent ? Theme.selectedRow : "transparent"
                                Accessible.role: Accessible.ListItem
                                Accessible.name: fullName + ", " + roleName
                                Accessible.description: email + ", " + phone + ", " + loginState.text
                                                        + (isCurrent ? ", " + view.activeNowText : "")

                                Rectangle {
                                    anchors.top: parent.top
                                    width: parent.width
                                    height: 1
                                    color: Theme.borderFaint
                                }
                                Row {
                                    anchors.fill: parent
                                    anchors.leftMargin: Theme.spaceXl
                                    anchors.rightMargin: Theme.spaceXl
                                    Item {
                                        width: sideways.flexWidth * 3 / 9
                                        height: parent.height
                                        Row {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: parent.width - 8
                                            spacing: Theme.spaceMd
                                            Avatar {
                                                objectName: "staffAvatar"
                                                width: 36
                                                height: 36
                                                letter: row.initial
                                                color: row.isCurrent ? Theme.accent : Theme.avatarRing
                                                textColor: row.isCurrent ? Theme.onAccent : Theme.textPrimary
                                            }
                                            Column {
                                                width: parent.width - 48
                                                anchors.verticalCenter: parent.verticalCenter
                                                QuietText {
                                                    objectName: "staffName"
                                                    width: parent.width
                                                    text: row.fullName
                                                    font.weight: Font.ExtraBold
                                                    elide: Text.ElideRight
                                                }
                                                QuietText {
                                                    objectName: "staffEmail"
                                                    width: parent.width
                                                    text: row.email
                                                    font.pixelSize: Theme.fontSmall
                                                    color: Theme.textSecondary
                                                    elide: Text.ElideRight
                                                }
                                            }
                                        }
                                    }
                                    Item {
                                        width: sideways.flexWidth * 2 / 9
                                        height: parent.height
                                        Badge {
                                            objectName: "rolePill"
                                            wrap: true
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: Math.min(implicitWidth, parent.width - 8)
                                            text: row.roleName
                                            fontSize: Theme.fontSmall
                                            weight: Font.Bold
                                            textColor: Theme.accent
                                            fillColor: Theme.tintFill
                                            borderColor: Theme.tintBorder
                                        }
                                    }
                                    QuietText {
                                        width: sideways.flexWidth * 2 / 9
                                        height: parent.height
                                        verticalAlignment: Text.AlignVCenter
                                        text: row.phone
                                        font.pixelSize: Theme.fontBody
                                        color: Theme.textSecondary
                                        elide: Text.ElideRight
                                    }
                                    Row {
                                        width: sideways.flexWidth * 2 / 9
                                        height: parent.height
                                        spacing: Theme.gapIcon
                                        Rectangle {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 8
                                            height: 8
                                            radius: Theme.radiusXs
                                            color: Theme.success.color
                                        }
                                        QuietText {
                                            id: loginState
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: "Active"
                                            font.pixelSize: Theme.fontSmall
                                            font.weight: Font.Bold
                                            color: Theme.success.text
                                        }
                                    }
                                    Item {
                                        width: 140
                                        height: parent.height
                                        // The login in use shows a badge where the others
                                        // have a button: only the one the row shows is built.
                                        Repeater {
                                            model: row.isCurrent ? 1 : 0
                                            delegate: Badge {
                                                anchors.right: parent?.right
                                                anchors.verticalCenter: parent?.verticalCenter
                                                text: view.activeNowText
                                                fontSize: Theme.fontCaption
                                                textColor: Theme.success.color
                                                fillColor: Theme.success.softFill
                                            }
                                        }
                                        Repeater {
                                            model: row.isCurrent ? 0 : 1
                                            delegate: OutlinedButton {
                                                anchors.right: parent?.right
                                                anchors.verticalCenter: parent?.verticalCenter
                                                text: "Log In As"
                                                Accessible.description: row.fullName
                                                fontSize: Theme.fontSmall
                                                topPadding: Theme.spaceSm
                                                bottomPadding: Theme.spaceSm
                                                leftPadding: Theme.spaceMd
                                                rightPadding: Theme.spaceMd
                                                textColor: Theme.accent
                                                borderColor: Theme.accent
                                                font.weight: Font.Bold
                                                onClicked: vm.logInAs(row.userId)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A role chosen (or any login switch) rebuilds the chips: the focus stays on the
    // one in its place.
    FocusKeeper { target: quickFlow }

    LazyDialog {
        id: credentialDialog
        host: view
        dialogName: "credentialDialog"
        StaffCredentialDialog {
            viewModel: vm
        }
    }
}
