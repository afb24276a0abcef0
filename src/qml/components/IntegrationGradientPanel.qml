import QtQuick
import QtQuick.Shapes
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
            color: Theme.alpha("#000000", (0.04 + 0.16 * Theme.t) * 0.35)
        }
    }
    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeWidth: 1
            strokeColor: panel.borderColor
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: panel.width; y2: panel.height
                GradientStop { position: 0; color: panel.startColor }
                GradientStop { position: 1; color: panel.endColor }
            }
            startX: panel.r; startY: 0.5
            PathLine { x: panel.width - panel.r; y: 0.5 }
            PathArc { x: panel.width - 0.5; y: panel.r; radiusX: panel.r - 0.5; radiusY: panel.r - 0.5 }
            PathLine { x: panel.width - 0.5; y: panel.height - panel.r }
            PathArc { x: panel.width - panel.r; y: panel.height - 0.5; radiusX: panel.r - 0.5; radiusY: panel.r - 0.5 }
            PathLine { x: panel.r; y: panel.height - 0.5 }
            PathArc { x: 0.5; y: panel.height - panel.r; radiusX: panel.r - 0.5; radiusY: panel.r - 0.5 }
            PathLine { x: 0.5; y: panel.r }
            PathArc { x: panel.r; y: 0.5; radiusX: panel.r - 0.5; radiusY: panel.r - 0.5 }
        }
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: panel.padding
        spacing: 12
    }
}
