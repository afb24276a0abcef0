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

    StaffViewModel {
        id: vm
        store: view.store
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 20

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                AppText {
                    Layout.fillWidth: true
                    text: "Tenant Staff Credentials & Role Permissions"
                    font.pixelSize: 22
                    font.weight: Font.Black
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }
                AppText {
                    Layout.fillWidth: true
                    text: vm.subtitle
                    font.pixelSize: 13
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            FilledButton {
                objectName: "addStaffButton"
                text: "Add Staff Credential"
                iconName: "person_add"
                fillColor: Theme.blue
                onClicked: credentialDialog.open()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: quickFlow.implicitHeight + 24
            radius: 12
            color: Theme.tintFill
            border.color: Theme.tintBorder
            Flow {
                id: quickFlow
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                Icon {
                    name: "switch_account"
                    color: Theme.blue
                    height: 32
                }
                AppText {
                    text: "Quick Role Switcher (Test Limited Access):"
                    font.pixelSize: 13
                    font.weight: Font.ExtraBold
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                }
                Repeater {
                    model: vm.quickRoles
                    delegate: Chip {
                        required property var modelData
                        text: modelData.text
                        highlighted: modelData.highlighted
                        onClicked: vm.chooseQuickRole(modelData.roleKey)
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 12
            color: Theme.card
            border.color: Theme.border
            clip: true

            ScrollView {
                id: tableScroll
                anchors.fill: parent
                anchors.margins: 1
                contentWidth: Math.max(availableWidth, 900)
                contentHeight: availableHeight

                Rectangle {
                    id: tableHeader
                        width: staffList.width
                        height: 44
                        color: Theme.tableHeader
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            TableHeaderText { width: staffList.flexWidth * 3 / 9; text: "STAFF NAME & EMAIL" }
                            TableHeaderText { width: staffList.flexWidth * 2 / 9; text: "ROLE & ACCESS SCOPE" }
                            TableHeaderText { width: staffList.flexWidth * 2 / 9; text: "PHONE / CONTACT" }
                            TableHeaderText { width: staffList.flexWidth * 2 / 9; text: "STATUS" }
                            AppText {
                                width: 140
                                height: 44
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignRight
                                text: "SWITCH SESSION"
                                font.pixelSize: 12
                                font.weight: Font.ExtraBold
                                color: Theme.blue
                            }
                        }
                    }

                ListView {
                    id: staffList
                    objectName: "staffList"
                    y: 44
                    width: tableScroll.contentWidth
                    height: tableScroll.availableHeight - 44
                    clip: true
                    model: view.store ? view.store.staffUsers : null
                    boundsBehavior: Flickable.StopAtBounds
                    Accessible.role: Accessible.List
                    Accessible.name: "Staff logins"
                    readonly property real flexWidth: width - 140 - 48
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
                        width: staffList.width
                        height: 68
                        color: isCurrent ? Theme.pick(Theme.alpha("#E8F0FE", 0.4), Theme.alpha("#FFFFFF", 0.03)) : "transparent"
                        Accessible.role: Accessible.ListItem
                        Accessible.name: fullName + ", " + roleName
                        Accessible.description: [email, phone].concat(isCurrent ? ["ACTIVE NOW"] : []).join(", ")

                        Rectangle {
                            anchors.top: parent.top
                            width: parent.width
                            height: 1
                            color: Theme.alpha(Theme.border, 0.5)
                        }
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: 24
                            anchors.rightMargin: 24
                            Item {
                                width: staffList.flexWidth * 3 / 9
                                height: parent.height
                                Row {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 8
                                    spacing: 12
                                    Avatar {
                                        width: 36
                                        height: 36
                                        letter: row.initial
                                        color: row.isCurrent ? Theme.blue : Theme.pick("#E2E8F0", "#334155")
                                        textColor: row.isCurrent ? "white" : Theme.textPrimary
                                    }
                                    Column {
                                        width: parent.width - 48
                                        anchors.verticalCenter: parent.verticalCenter
                                        AppText {
                                            Accessible.ignored: true
                                            width: parent.width
                                            text: row.fullName
                                            font.weight: Font.ExtraBold
                                            elide: Text.ElideRight
                                        }
                                        AppText {
                                            Accessible.ignored: true
                                            width: parent.width
                                            text: row.email
                                            font.pixelSize: 12
                                            color: Theme.textSecondary
                                            elide: Text.ElideRight
                                        }
                                    }
                                }
                            }
                            Item {
                                width: staffList.flexWidth * 2 / 9
                                height: parent.height
                                StatusBadge {
                                    announced: false
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, parent.width - 8)
                                    text: row.roleName
                                    fontSize: 12
                                    weight: Font.Bold
                                    textColor: Theme.blue
                                    fillColor: Theme.tintFill
                                    border.color: Theme.tintBorder
                                }
                            }
                            AppText {
                                Accessible.ignored: true
                                width: staffList.flexWidth * 2 / 9
                                height: parent.height
                                verticalAlignment: Text.AlignVCenter
                                text: row.phone
                                font.pixelSize: 13
                                color: Theme.textSecondary
                                elide: Text.ElideRight
                            }
                            Row {
                                width: staffList.flexWidth * 2 / 9
                                height: parent.height
                                spacing: 6
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 8
                                    height: 8
                                    radius: 4
                                    color: "#10B981"
                                }
                                AppText {
                                    Accessible.ignored: true
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "Active"
                                    font.pixelSize: 12
                                    font.weight: Font.Bold
                                    color: Theme.pick("#047857", "#10B981")
                                }
                            }
                            Item {
                                width: 140
                                height: parent.height
                                StatusBadge {
                                    announced: false
                                    visible: row.isCurrent
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "ACTIVE NOW"
                                    fontSize: 11
                                    textColor: "#10B981"
                                    fillColor: Theme.pick("#DEF7EC", Theme.alpha("#10B981", 0.15))
                                }
                                OutlinedButton {
                                    visible: !row.isCurrent
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "Log In As"
                                    Accessible.description: row.fullName
                                    fontSize: 12
                                    topPadding: 8
                                    bottomPadding: 8
                                    leftPadding: 12
                                    rightPadding: 12
                                    textColor: Theme.blue
                                    borderColor: Theme.blue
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

    StaffCredentialDialog {
        id: credentialDialog
        viewModel: vm
    }
}
