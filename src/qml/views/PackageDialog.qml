pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The downloadable website package, described. No archive is made and nothing is
// written: the download puts the key read at opening on the clipboard.
AppDialog {
    id: dialog
    property Store store

    title: "Download Custom Booking Website Package"
    titleIcon: "inventory_2"
    titleIconColor: Theme.success.color
    titleIconSize: Theme.iconXl
    bodyWidth: 580
    onAboutToShow: texts.capture()
    onConfirmed: download()

    function download() {
        attempt(() => {
            close()
            texts.downloadPackage()
            return true
        }, true)
    }

    IntegrationDialogModel {
        id: texts
        store: dialog.store
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: keyRow.implicitHeight + 24
        radius: Theme.radiusMd
        color: Theme.successWash
        border.color: Theme.successBorder
        RowLayout {
            id: keyRow
            x: 12
            y: 12
            width: parent.width - 24
            spacing: Theme.gapItems
            Icon {
                Layout.alignment: Qt.AlignTop
                name: "vpn_key"
                color: Theme.success.color
                size: Theme.iconMd
            }
            AppText {
                objectName: "packageKeyLine"
                Layout.fillWidth: true
                text: texts.packageKeyLine
                font.family: Theme.monoFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                wrapMode: Text.WrapAnywhere
            }
        }
    }
    AppText {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceXxs
        text: "This package contains a complete, 100% white-label direct reservation engine customized for your property. No coding required:"
        font.pixelSize: Theme.fontBody
        lineHeight: 1.4
        color: Theme.dialogBody
        wrapMode: Text.Wrap
    }
    ColumnLayout {
        Layout.fillWidth: true
        // 12 below the paragraph (the body's gap is 14).
        Layout.topMargin: -Theme.spaceXxs
        spacing: Theme.gapItems
        Repeater {
            model: texts.packageFiles
            delegate: RowLayout {
                id: fileLine
                required property string fileIcon
                required property string fileName
                required property string fileLine
                Layout.fillWidth: true
                spacing: Theme.spaceSm
                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: fileLine.fileIcon
                    size: Theme.iconSm
                    color: Theme.accent
                }
                AppText {
                    Layout.alignment: Qt.AlignTop
                    text: fileLine.fileName
                    font.family: Theme.monoFamily
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Bold
                }
                AppText {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    text: fileLine.fileLine
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: endpointText.implicitHeight + 20
        radius: Theme.radiusSm
        color: Theme.neutralWash
        AppText {
            id: endpointText
            objectName: "packageEndpointLine"
            x: 10
            y: 10
            width: parent.width - 20
            text: texts.packageEndpointLine
            color: Theme.accent
            font.family: Theme.monoFamily
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.WrapAnywhere
        }
    }

    footerItems: [
        FlatButton {
            objectName: "packageCancelButton"
            text: "Cancel"
            onClicked: dialog.close()
        },
        FilledButton {
            objectName: "packageDownloadButton"
            text: "Download .ZIP Package"
            iconName: "download"
            fillColor: Theme.success.color
            textColor: Theme.onAccent
            font.weight: Font.Bold
            onClicked: dialog.download()
        }
    ]
}
