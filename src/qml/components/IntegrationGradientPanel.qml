pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Panel filled with a diagonal gradient (top left to bottom right), radius 12.
Item {
    id: panel
    default property alias content: column.data
    property int padding: 20
    property alias spacing: column.spacing
    property color startColor
    property color endColor
    property color borderColor
    property bool shadow: true
    readonly property real r: 12

    implicitHeight: column.implicitHeight + 2 * padding

    Repeater {
        model: panel.shadow ? 5 : 0
        delegate: Rectangle {
            required property int index
            x: -(index + 1)
            y: 3 - (index + 1)
            width: panel.width + 2 * (index + 1)
            height: panel.height + 2 * (index + 1)
            radius: panel.r + index + 1
            color: Theme.alpha(Theme.black, (0.04 + 0.16 * Theme.t) * 0.35)
        }
    }
    GradientFill {
        anchors.fill: parent
        radius: panel.r
        startColor: panel.startColor
        endColor: panel.endColor
        borderColor: panel.borderColor
        borderWidth: 1
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: panel.padding
        spacing: 12
    }
}
