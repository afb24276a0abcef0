pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// Panel of the booking website and settings screens: radius 12, surface fill,
// 1 px border, optionally the soft shadow (3 down, about 10 of blur).
Rectangle {
    id: panel
    default property alias content: column.data
    property int padding: 20
    property alias spacing: column.spacing
    property bool shadow: false

    radius: 12
    color: Theme.surface
    border.color: Theme.border
    border.width: 1
    implicitHeight: column.implicitHeight + 2 * padding
    implicitWidth: column.implicitWidth + 2 * padding

    // Stacked translucent outlines below the panel stand in for a blurred shadow.
    Repeater {
        model: panel.shadow ? 5 : 0
        delegate: Rectangle {
            required property int index
            z: -1
            x: -(index + 1)
            y: 3 - (index + 1)
            width: panel.width + 2 * (index + 1)
            height: panel.height + 2 * (index + 1)
            radius: panel.radius + index + 1
            color: Theme.alpha(Theme.black, (0.04 + 0.16 * Theme.t) * 0.35)
            antialiasing: true
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: panel.padding
        spacing: 12
    }
}
