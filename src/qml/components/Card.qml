pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// A box of content laid out in a column. Variants:
//  - Outlined: radius 14, card fill, 1 px border, no elevation (the dashboard cards);
//  - Panel: radius 12, surface fill, 1 px border, optionally a soft shadow;
//  - Gradient: radius 12, a diagonal gradient (top left to bottom right) with a border,
//    and the soft shadow.
// The shadow is stacked translucent outlines below the box, standing in for a blur
// (3 down, about 10 across).
Rectangle {
    id: card
    enum Variant { Outlined, Panel, Gradient }
    property int variant: Card.Outlined
    default property alias content: column.data
    property int padding: 20
    property alias spacing: column.spacing
    property bool shadow: variant === Card.Gradient
    // The Gradient variant's colours.
    property color startColor
    property color endColor
    property color borderColor

    radius: variant === Card.Outlined ? 14 : 12
    color: variant === Card.Outlined ? Theme.cardFill : variant === Card.Panel ? Theme.surface : "transparent"
    border.color: variant === Card.Outlined ? Theme.cardBorder : Theme.border
    border.width: variant === Card.Gradient ? 0 : 1
    implicitHeight: column.implicitHeight + 2 * padding
    implicitWidth: column.implicitWidth + 2 * padding

    Repeater {
        model: card.shadow ? 5 : 0
        delegate: Rectangle {
            required property int index
            z: -1
            x: -(index + 1)
            y: 3 - (index + 1)
            width: card.width + 2 * (index + 1)
            height: card.height + 2 * (index + 1)
            radius: card.radius + index + 1
            color: Theme.cardShadow
            antialiasing: true
        }
    }
    // Made only for the Gradient variant.
    Repeater {
        model: card.variant === Card.Gradient ? 1 : 0
        delegate: GradientFill {
            width: card.width
            height: card.height
            radius: card.radius
            startColor: card.startColor
            endColor: card.endColor
            borderColor: card.borderColor
            borderWidth: 1
        }
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: card.padding
        spacing: 12
    }
}
