pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The staff and roles category of the settings: the logins with their roles.
Card {
    id: section
    required property SettingsViewModel viewModel
    variant: Card.Panel
    objectName: "staffRolesCard"
    spacing: Theme.spaceMd
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceLg
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceXs
            Heading {
                level: 3
                Layout.fillWidth: true
                text: "Multi-User Staff Credentials & Roles"
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: "Each user has isolated role permissions. Manage front desk, accounting, and housekeeping logins."
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
        // Logins are created on the staff screen; this button has no action.
        FilledButton {
            objectName: "addStaffLoginButton"
            text: "Add Staff Login"
            iconName: "person_add"
            fillColor: Theme.accent
            textColor: Theme.onAccent
            font.weight: Font.Bold
        }
    }
    // The page scrolls, not the list: it is as tall as its rows.
    Item {
        Layout.fillWidth: true
        implicitHeight: staffList.contentHeight
        TableActions {
            objectName: "settingsStaffTableActions"
            tableName: "Staff logins and roles table"
            onCopyRequested: section.viewModel.copyStaffTable()
        }
        ListView {
            id: staffList
            objectName: "settingsStaffList"
            anchors.fill: parent
            interactive: false
            reuseItems: true
            model: section.viewModel.staff
            Accessible.role: Accessible.List
            Accessible.name: "Staff logins and roles"
            delegate: Item {
                id: staffRow
                required property int index
                required property string fullName
                required property string circleLetter
                required property string roleLine
                required property string roleBadge
                // A row put back in the pool for reuse is hidden, so neither Tab nor
                // assistive technology reaches a row that is not on screen.
                ListView.onPooled: visible = false
                ListView.onReused: visible = true
                width: staffList.width
                height: 64
                // Announced once: the name, then the role line and badge.
                Accessible.role: Accessible.ListItem
                Accessible.name: fullName
                Accessible.description: roleBadge.length > 0 ? roleLine + ", " + roleBadge : roleLine
                Divider {
                    visible: staffRow.index > 0
                    width: parent.width
                }
                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.spaceMd
                    Rectangle {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: width / 2
                        color: Theme.accentHalo
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: staffRow.circleLetter
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBodyLarge
                            font.weight: Font.Bold
                            Accessible.ignored: true
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spaceXxs
                        QuietText {
                            Layout.fillWidth: true
                            text: staffRow.fullName
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                        }
                        QuietText {
                            Layout.fillWidth: true
                            text: staffRow.roleLine
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                        }
                    }
                    Badge {
                        text: staffRow.roleBadge
                        weight: Font.Bold
                        textColor: Theme.accent
                        fillColor: Theme.tintFill
                        borderColor: Theme.accentOutline
                        verticalPadding: Theme.spaceXs
                        fontSize: Theme.fontCaption
                    }
                }
            }
        }
    }
}
