pragma ComponentBehavior: Bound
import QtQuick

// A rounded rectangle filled with a gradient from its top-left to its bottom-right
// corner, with an optional border: one small shader with smooth edges, where a
// shape in a multisampled layer would hold megabytes of buffers.
ShaderEffect {
    id: fill
    property color startColor
    property color endColor
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 0
    readonly property size size: Qt.size(width, height)
    fragmentShader: "qrc:/CorvelPms/shaders/gradient_fill.frag.qsb"

    // The software renderer runs no shaders: there the gradient runs from left to right.
    Rectangle {
        anchors.fill: parent
        visible: GraphicsInfo.api === GraphicsInfo.Software
        radius: fill.radius
        border.color: fill.borderColor
        border.width: fill.borderWidth
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: fill.startColor }
            GradientStop { position: 1; color: fill.endColor }
        }
    }
}
