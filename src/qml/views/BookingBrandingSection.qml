pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// The branding section of the booking website: brand colour presets and the preview.
Card {
    id: section
    required property BookingSiteViewModel viewModel
    variant: Card.Panel
    objectName: "brandingCard"
    spacing: Theme.gapRows
    Heading {
        level: 3
        text: "Tenant Branding & CSS Theme Variables"
    }
    AppText {
        Layout.fillWidth: true
        text: "In `booking-site/css/booking.css`, edit the `:root` variables to instantly transform the entire booking portal."
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Flow {
        id: presetChips
        Layout.fillWidth: true
        spacing: Theme.gapItems
        Repeater {
            model: section.viewModel.brandPresets
            delegate: ChoiceChip {
                required text
                required property color presetColor
                required selected
                objectName: "preset_" + text
                dotColor: presetColor
                fontSize: Theme.fontSmall
                fillColor: selected ? Theme.glazeOf(presetColor) : "transparent"
                borderColor: selected ? presetColor : Theme.border
                borderWidth: selected ? 2 : 1
                textColor: selected ? presetColor : Theme.textPrimary
                fontWeight: selected ? Font.ExtraBold : Font.DemiBold
                onClicked: section.viewModel.selectBrandColor(presetColor)
            }
        }
    }
    Rectangle {
        objectName: "brandPreview"
        Layout.fillWidth: true
        implicitHeight: previewRow.implicitHeight + 32
        radius: Theme.radiusXl
        color: Theme.previewSurface
        border.color: Theme.border
        RowLayout {
            id: previewRow
            x: 16
            y: 16
            width: parent.width - 32
            spacing: Theme.spaceLg
            Rectangle {
                implicitWidth: 90
                implicitHeight: 70
                radius: Theme.radiusLg
                color: Theme.washOf(section.viewModel.selectedBrandColor)
                Icon {
                    anchors.centerIn: parent
                    name: "hotel"
                    size: Theme.iconHero
                    color: section.viewModel.selectedBrandColor
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceXs
                AppText {
                    Layout.fillWidth: true
                    text: "Deluxe Ocean King Suite"
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.ExtraBold
                    wrapMode: Text.Wrap
                }
                AppText {
                    Layout.fillWidth: true
                    text: "King bed \u2022 Private balcony \u2022 Oceanfront view"
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            FilledButton {
                objectName: "bookNowButton"
                text: "Book Now \u2022 $280"
                fillColor: section.viewModel.selectedBrandColor
                textColor: Theme.onAccent
                font.weight: Font.ExtraBold
            }
        }
    }
    // A colour chosen rebuilds the chips: the focus stays on the chosen one.
    FocusKeeper { target: presetChips }
}
