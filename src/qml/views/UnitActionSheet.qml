pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import CorvelPms

// Modal bottom sheet with the actions of one unit, as it was when its card was
// clicked. Every action closes the sheet first.
Popup {
    id: sheet
    required property TapeChartViewModel viewModel
    objectName: "unitActionSheet"
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    parent: Overlay.overlay
    width: parent ? parent.width : 600
    x: 0
    // implicitHeight, not height: the popup shrinks height to fit, which would pin y.
    y: parent ? parent.height - implicitHeight : 0
    padding: 0

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }

    background: Rectangle {
        color: Theme.surface
        radius: 20
        // Square off the bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 20
            color: parent.color
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            implicitWidth: 40
            implicitHeight: 4
            radius: 2
            color: Theme.border
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 16
            Layout.topMargin: 12
            AppText {
                objectName: "sheetTitle"
                Layout.fillWidth: true
                text: sheet.viewModel.sheetTitle
                font.pixelSize: 19
                font.weight: Font.ExtraBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            IconButton {
                objectName: "sheetCloseButton"
                iconName: "close"
                tooltip: "Close"
                onClicked: sheet.close()
            }
        }
        AppText {
            objectName: "sheetStatusLine"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: sheet.viewModel.sheetStatusLine
            color: Theme.textSecondary
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Divider {
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.bottomMargin: 6
        }
        Repeater {
            model: sheet.viewModel.sheetActions
            delegate: ItemDelegate {
                id: action
                required property var modelData
                objectName: "sheetAction_" + modelData.key
                Layout.fillWidth: true
                implicitHeight: 64
                text: modelData.title
                Accessible.name: modelData.title
                Accessible.description: modelData.subtitle
                Accessible.onPressAction: clicked()
                onClicked: {
                    sheet.close()
                    sheet.viewModel.runAction(modelData.key)
                }
                background: Rectangle {
                    color: action.down ? Theme.alpha(Theme.textPrimary, 0.08)
                                       : action.hovered || action.visualFocus ? Theme.alpha(Theme.textPrimary, 0.04)
                                                                              : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 16
                    Item { implicitWidth: 8 }
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 20
                        color: Theme.alpha(action.modelData.color, 0.12)
                        Icon {
                            anchors.centerIn: parent
                            name: action.modelData.icon
                            color: action.modelData.color
                            size: 22
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        AppText {
                            Layout.fillWidth: true
                            text: action.modelData.title
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                        AppText {
                            Layout.fillWidth: true
                            text: action.modelData.subtitle
                            color: Theme.textSecondary
                            font.pixelSize: 13
                            elide: Text.ElideRight
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
        Item { implicitHeight: 20 }
    }
}
