import QtQuick
import CorvelPms

// Card: radius 14, 1 px border, no elevation.
Rectangle {
    id: card
    default property alias content: inner.data
    property int padding: 20
    color: Theme.cardFill
    radius: 14
    border.color: Theme.cardBorder
    border.width: 1
    implicitHeight: inner.childrenRect.height + 2 * padding
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
