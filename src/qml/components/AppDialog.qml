import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// Modal dialog: radius 16, 1 px border, title 18 w700. Enter runs the default
// action (`confirmed`), Escape cancels.
Dialog {
    id: dialog
    property int bodyWidth: 420
    property string titleIcon
    property color titleIconColor: Theme.blue
    property int titleWeight: Font.Bold
    property int titleSize: 18
    default property alias body: bodyColumn.data
    property alias footerItems: footerRow.data
    property color backgroundColor: Theme.dialogBackground
    signal confirmed()

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    padding: 24
    topPadding: 20

    background: Rectangle {
        radius: 16
        color: dialog.backgroundColor
        border.color: Theme.dialogBorder
        border.width: 1
    }
    header: RowLayout {
        spacing: 10
        Item { Layout.preferredWidth: 14 }
        Icon {
            visible: dialog.titleIcon.length > 0
            name: dialog.titleIcon
            color: dialog.titleIconColor
            size: 24
            Layout.topMargin: 20
        }
        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.rightMargin: 24
            Layout.leftMargin: dialog.titleIcon.length > 0 ? 0 : 10
            text: dialog.title
            color: Theme.dialogTitle
            font.pixelSize: dialog.titleSize
            font.weight: dialog.titleWeight
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
    }
    contentItem: ScrollView {
        id: scroller
        implicitWidth: dialog.bodyWidth
        implicitHeight: Math.min(bodyColumn.implicitHeight, (dialog.parent ? dialog.parent.Window.height : 800) * 0.7)
        contentWidth: availableWidth
        contentHeight: bodyColumn.implicitHeight
        clip: true
        ColumnLayout {
            id: bodyColumn
            width: scroller.availableWidth
            spacing: 14
        }
    }
    footer: Item {
        implicitHeight: footerRow.implicitHeight + 32
        RowLayout {
            id: footerRow
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.visible
        onActivated: dialog.confirmed()
    }
}
