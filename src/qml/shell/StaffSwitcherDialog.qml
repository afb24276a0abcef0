pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// Lists the tenant's logins; choosing one makes it current and closes the dialog.
AppDialog {
    id: dialog
    required property Store store
    required property ShellModel shellModel
    objectName: "staffSwitcher"
    title: "Select Tenant Login Credential"
    titleWeight: Font.ExtraBold
    bodyWidth: 440
    backgroundColor: Theme.surface
    onConfirmed: close()
    // The login in use has the focus first; Up/Down move, Enter or Space switch.
    onOpened: logins.focusRow(Math.max(0, logins.currentRowIndex()))

    function switchTo(userId) {
        attempt(() => {
            store.switchStaffUserById(userId)
            return true
        })
    }

    // 12.5 px asked for; the font engine draws whole pixel sizes only (a 12.5 px
    // request comes out at 13), so it is 13.
    AppText {
        id: subtitleLine
        objectName: "switcherSubtitle"
        Layout.fillWidth: true
        text: dialog.shellModel.switcherSubtitle
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    ListView {
        id: logins
        objectName: "switcherList"
        Layout.fillWidth: true
        // All logins when the window has room; otherwise as many as fit, with the
        // scroll bar showing.
        Layout.preferredHeight: Math.min(contentHeight,
                                         Math.max(180, dialog.maxBodyHeight - subtitleLine.height - 14))
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.store.staffUsers
        // More logins than fit: the scroll bar stays on screen to say so.
        ScrollBar.vertical: ScrollBar {
            objectName: "switcherScrollBar"
            policy: logins.contentHeight > logins.height + 0.5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        Accessible.role: Accessible.List
        Accessible.name: "Staff logins"

        function focusRow(i) {
            if (i < 0 || i >= count)
                return
            positionViewAtIndex(i, ListView.Contain)
            const row = itemAtIndex(i)
            if (row)
                row.forceActiveFocus(Qt.TabFocusReason)
        }
        function currentRowIndex() {
            for (let i = 0; i < count; ++i) {
                const row = itemAtIndex(i)
                if (row && row.isCurrent)
                    return i
            }
            return -1
        }

        delegate: ItemDelegate {
            id: row
            required property int index
            required property int userId
            required property string fullName
            required property string roleName
            required property string initial
            required property string emailAndRole
            required property bool isCurrent
            objectName: "switcherRow" + userId
            // Room on the right for the scroll bar when it shows.
            width: logins.width - (logins.ScrollBar.vertical.visible ? logins.ScrollBar.vertical.width : 0)
            height: Math.max(60, implicitHeight)
            text: fullName
            focusPolicy: Qt.StrongFocus
            Accessible.name: fullName + ", " + roleName
            Accessible.description: emailAndRole
            Accessible.onPressAction: clicked()
            onClicked: dialog.switchTo(userId)
            Keys.onUpPressed: logins.focusRow(index - 1)
            Keys.onDownPressed: logins.focusRow(index + 1)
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
            contentItem: RowLayout {
                spacing: Theme.spaceMd
                Avatar {
                    objectName: "switcherAvatar"
                    letter: row.initial
                    color: row.isCurrent ? Theme.accent : Theme.avatarIdle
                    textColor: row.isCurrent ? Theme.onAccent : Theme.textPrimary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceXxs
                    QuietText {
                        objectName: "switcherName"
                        Layout.fillWidth: true
                        text: row.fullName
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }
                    // E-mail and role break onto a second line rather than lose the role.
                    QuietText {
                        objectName: "switcherSubline"
                        Layout.fillWidth: true
                        text: row.emailAndRole
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                }
                Icon {
                    name: row.isCurrent ? "check_circle" : "chevron_right"
                    color: row.isCurrent ? Theme.accent : Theme.textSecondary
                }
            }
            background: Rectangle {
                radius: Theme.radiusLg
                color: row.hovered ? Theme.rowHover : "transparent"
                border.color: Theme.primary
                border.width: row.activeFocus ? 2 : 0
            }
        }
    }
    footerItems: [
        FlatButton {
            text: "Close"
            textColor: Theme.accent
            onClicked: dialog.close()
        }
    ]
}
