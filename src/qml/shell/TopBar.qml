pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Property, tenant and login on the left; theme, login switcher, shortcuts and
// tenant provisioning on the right.
Rectangle {
    id: bar
    required property Store store
    required property ShellModel shellModel
    implicitHeight: Theme.barHeightLarge
    color: Theme.surface

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.border
    }

    // When the bar is narrow, the login chip gives way first (down to its icons), then
    // the property name (cut with an ellipsis); the badge and the buttons keep their
    // size, so each stays whole and within reach.
    readonly property real nameWant: Math.ceil(propertyName.implicitWidth)
    readonly property real chipWant: Math.min(380, Math.ceil(loginChip.implicitWidth))
    // The person icon and the arrow with their margins, and room for the start of the
    // login's name and an ellipsis.
    readonly property real chipLeast: 72 + Math.ceil(3 * Theme.fontSmall)
    // Width left for the name and the chip once everything else has its own.
    readonly property real shareable: Math.max(0, barRow.width - tenantBadge.implicitWidth - themeButtonFrame.implicitWidth
                                                  - bookingSiteButton.implicitWidth - settingsButton.implicitWidth
                                                  - provisioningButton.implicitWidth - 7 * barRow.spacing)
    readonly property real chipWidth: Math.max(Math.min(chipLeast, shareable), Math.min(chipWant, shareable - nameWant))
    readonly property real nameWidth: Math.max(0, Math.min(nameWant, shareable - chipWidth))

    RowLayout {
        id: barRow
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceXl
        anchors.rightMargin: Theme.spaceLg
        spacing: Theme.gapItems

        AppText {
            id: propertyName
            objectName: "topBarPropertyName"
            // Whole pixels: the layout would round a fractional width down and cut the text.
            Layout.preferredWidth: bar.nameWidth
            Layout.minimumWidth: bar.nameWidth
            Layout.maximumWidth: bar.nameWidth
            text: bar.shellModel.propertyName
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.ExtraBold
            elide: Text.ElideRight
        }
        Rectangle {
            id: tenantBadge
            Layout.minimumWidth: implicitWidth
            implicitWidth: badgeText.implicitWidth + 14
            implicitHeight: badgeText.implicitHeight + 6
            radius: Theme.radiusSm
            color: Theme.success.softFill
            border.color: Theme.successBorderFading
            AppText {
                id: badgeText
                objectName: "tenantBadge"
                anchors.centerIn: parent
                text: bar.shellModel.tenantBadgeText
                font.pixelSize: Theme.fontMicro
                font.weight: Font.Bold
                color: Theme.success.text
            }
        }
        Item { Layout.fillWidth: true }

        Rectangle {
            id: themeButtonFrame
            Layout.minimumWidth: implicitWidth
            implicitWidth: Theme.iconButtonSize + Theme.spaceXxs
            implicitHeight: Theme.iconButtonSize + Theme.spaceXxs
            radius: Theme.radiusLg
            color: Theme.tintFill
            border.color: Theme.tintBorder
            IconButton {
                objectName: "themeButton"
                anchors.centerIn: parent
                // The sun in the dark theme, the outlined crescent moon in the light one.
                iconName: bar.store.isDarkMode ? "wb_sunny" : "dark_mode"
                iconOutlined: !bar.store.isDarkMode
                iconColor: bar.store.isDarkMode ? Theme.warning.color : Theme.accent
                tooltip: bar.shellModel.themeTooltip
                shortcut: "Ctrl+Shift+L"
                onClicked: bar.store.toggleTheme()
            }
        }

        Rectangle {
            id: loginChip
            objectName: "loginChip"
            implicitWidth: chipRow.implicitWidth + 2 * Theme.spaceMd
            implicitHeight: Theme.iconButtonSize
            Layout.preferredWidth: bar.chipWidth
            Layout.minimumWidth: bar.chipWidth
            Layout.maximumWidth: bar.chipWidth
            radius: Theme.radiusPanel
            color: Theme.tintFill
            border.color: Theme.tintBorderSoft
            border.width: activeFocus ? 2 : 1
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: bar.shellModel.loginChipText
            Accessible.focusable: true
            Accessible.onPressAction: bar.openSwitcher()
            // Once per key press: a held key does not reopen the list.
            Keys.onReturnPressed: (event) => openByKey(event)
            Keys.onEnterPressed: (event) => openByKey(event)
            Keys.onSpacePressed: (event) => openByKey(event)
            function openByKey(event) {
                event.accepted = true
                if (!event.isAutoRepeat)
                    bar.openSwitcher()
            }
            RowLayout {
                id: chipRow
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceMd
                anchors.rightMargin: Theme.spaceSm
                spacing: Theme.gapIcon
                Icon {
                    name: "person"
                    size: Theme.iconMd
                    color: Theme.accentDeep
                }
                QuietText {
                    objectName: "loginChipText"
                    Layout.fillWidth: true
                    text: bar.shellModel.loginChipText
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    color: Theme.accentDeep
                }
                Icon {
                    name: "arrow_drop_down"
                    size: Theme.iconLg
                    color: Theme.accentDeep
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: bar.openSwitcher()
            }
        }

        IconButton {
            id: bookingSiteButton
            objectName: "bookingSiteButton"
            Layout.minimumWidth: implicitWidth
            iconName: "public"
            iconColor: Theme.accent
            tooltip: "Tenant Public Booking Website"
            shortcut: bar.shellModel.bookingSiteShortcut
            onClicked: bar.shellModel.navigateToModule("booking_site")
        }
        IconButton {
            id: settingsButton
            objectName: "settingsButton"
            Layout.minimumWidth: implicitWidth
            iconName: "settings"
            iconColor: Theme.accent
            tooltip: "Tenant Settings & API Key"
            shortcut: bar.shellModel.settingsShortcut
            onClicked: bar.shellModel.navigateToModule("settings")
        }
        IconButton {
            id: provisioningButton
            objectName: "provisioningButton"
            Layout.minimumWidth: implicitWidth
            iconName: "shield"
            iconColor: Theme.accent
            tooltip: "Tenant Provisioning Desk"
            onClicked: bar.openProvisioning()
        }
    }

    function openSwitcher() {
        switcher.open()
    }
    function openProvisioning() {
        provisioning.open()
    }
    LazyDialog {
        id: switcher
        host: bar
        dialogName: "staffSwitcher"
        StaffSwitcherDialog {
            store: bar.store
            shellModel: bar.shellModel
        }
    }
    LazyDialog {
        id: provisioning
        host: bar
        dialogName: "provisioningDialog"
        ProvisioningDialog {
            store: bar.store
        }
    }
}
