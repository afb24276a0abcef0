pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The endpoints section of the booking website: the public API's routes.
Card {
    id: section
    required property BookingSiteViewModel viewModel
    variant: Card.Panel
    objectName: "endpointsCard"
    spacing: 0
    RowLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceSm
        spacing: Theme.spaceMd
        Heading {
            level: 3
            Layout.fillWidth: true
            text: "Public REST API Endpoints Reference"
            wrapMode: Text.Wrap
        }
        AnnouncedBadge {
            text: "Header required: X-API-Key: {your_key}"
            fontFamily: Theme.monoFamily
            weight: Font.Bold
            textColor: Theme.accent
            fillColor: Theme.accentBadge
            verticalPadding: Theme.spaceXs
            fontSize: Theme.fontCaption
        }
    }
    Repeater {
        model: section.viewModel.endpoints
        delegate: ColumnLayout {
            id: endpoint
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 0
            Item {
                visible: endpoint.index > 0
                Layout.fillWidth: true
                implicitHeight: 24
                Divider {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: endpoint.index === 0 ? 8 : 0
                spacing: Theme.gapRows
                AnnouncedBadge {
                    objectName: "method_" + endpoint.index
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 58
                    text: endpoint.modelData.method
                    weight: Font.Black
                    textColor: Theme.tone(endpoint.modelData.tone).color
                    fillColor: Theme.tone(endpoint.modelData.tone).wash
                    verticalPadding: Theme.spaceXs
                    fontSize: Theme.fontCaption
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spaceXs
                    AppText {
                        Layout.fillWidth: true
                        text: endpoint.modelData.route
                        font.family: Theme.monoFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Bold
                        wrapMode: Text.WrapAnywhere
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: endpoint.modelData.summary
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
