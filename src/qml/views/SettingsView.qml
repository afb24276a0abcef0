pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Tenant settings: the API key and booking website package, the property profile
// form (kept on this screen only) and the staff logins with their roles.
Rectangle {
    id: view
    property Store store
    property ShellModel shell
    readonly property alias viewModel: vm
    color: Theme.canvas

    SettingsViewModel {
        id: vm
        store: view.store
    }

    ScreenPage {
        objectName: "settingsPage"
        anchors.fill: parent
        spacing: 0
        titleLine: RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceMd
            Heading {
                level: 1
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: "Settings & Integrations"
                elide: Text.ElideRight
            }
            AnnouncedBadge {
                objectName: "tenantBadge"
                text: vm.tenantBadge
                textColor: Theme.success.text
                fillColor: Theme.success.softFill
                borderColor: Theme.successBorder
                verticalPadding: Theme.spaceXs
                fontSize: Theme.fontCaption
            }
            Item { Layout.fillWidth: true }
        }
        subtitleSpacing: Theme.gapIcon
        subtitle: "Obtain your tenant public API key, download your standalone custom booking website, and configure property channels."
        actions: FilledButton {
            objectName: "headerDownloadButton"
            text: "Download Booking Site (.ZIP)"
            iconName: "download"
            fillColor: Theme.success.color
            textColor: Theme.onAccent
            font.weight: Font.Bold
            onClicked: packageDialog.open()
        }

        // Category tiles
        Flow {
            id: categoryChips
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSections
            spacing: Theme.gapItems
            Repeater {
                model: vm.categories
                delegate: ChoiceChip {
                    required property string categoryId
                    required text
                    required iconName
                    required selected
                    objectName: "category_" + categoryId
                    iconSize: Theme.iconSm
                    implicitHeight: Theme.controlHeight
                    horizontalPadding: Theme.spaceLg
                    radius: Theme.radiusLg
                    fillColor: selected ? Theme.info.fill : Theme.surface
                    borderColor: selected ? Theme.accent : Theme.border
                    borderWidth: selected ? 1.5 : 1
                    iconColor: selected ? Theme.accent : Theme.textSecondary
                    textColor: selected ? Theme.accent : Theme.textPrimary
                    fontWeight: selected ? Font.ExtraBold : Font.DemiBold
                    onClicked: vm.selectCategory(categoryId)
                }
            }
        }

        // The category the tiles chose; only that one is built.
        SectionLoader {
            id: categoryLoader
            objectName: "settingsCategory"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceXl
            viewModel: vm
            sectionSource: vm.sectionSource
        }
    }

    // The API category asks the screen to open its dialogs.
    Connections {
        target: categoryLoader.item as SettingsApiSection
        function onRegenerateRequested() { regenerateDialog.open() }
        function onPackageRequested() { packageDialog.open() }
        function onGuideRequested() { guideDialog.open() }
    }

    // A category chosen rebuilds the chips: the focus stays on the chosen one.
    FocusKeeper { target: categoryChips }

    LazyDialog {
        id: packageDialog
        host: view
        dialogName: "packageDialog"
        PackageDialog {
            store: view.store
        }
    }
    LazyDialog {
        id: guideDialog
        host: view
        dialogName: "publishGuideDialog"
        PublishingGuideDialog {}
    }
    LazyDialog {
        id: regenerateDialog
        host: view
        dialogName: "regenerateDialog"
        RegenerateKeyDialog {
            bodyText: "Are you sure you want to regenerate your tenant API key? Your existing website or WordPress connection will need to be updated with the newly generated key."
            confirmText: "Regenerate Key"
            confirmColor: Theme.destructive
            onRegenerateConfirmed: vm.keyCard.regenerate()
        }
    }
}
