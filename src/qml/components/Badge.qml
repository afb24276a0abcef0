pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// Small rounded label: a status word (already in capitals) on its status colours, or any
// text on given colours, with an optional leading icon and border. Assistive technology
// hears it from the card, row or control around it, which tells its text; a badge that
// stands alone is an AnnouncedBadge.
Rectangle {
    id: badge
    property string text
    property string iconName
    property color textColor: Theme.status(text).text
    property color fillColor: Theme.status(text).fill
    property color borderColor: "transparent"
    // The leading icon takes the text's colour unless a badge gives it its own.
    property color iconColor: textColor
    property int fontSize: Theme.fontMicro
    property int weight: Font.ExtraBold
    property string fontFamily: Theme.fontFamily
    property int horizontalPadding: 8
    property int verticalPadding: 3
    // When the badge is given less width than its text needs, the text breaks onto a
    // second line inside it instead of running past its edge.
    property bool wrap: false
    // From the text's own width, not the row's: a wrapping text takes the width it is given.
    implicitWidth: (iconSlot.count > 0 ? iconSlot.itemAt(0).width + row.spacing : 0) + label.implicitWidth
                   + 2 * horizontalPadding
    implicitHeight: (wrap ? label.contentHeight : row.implicitHeight) + 2 * verticalPadding
    radius: 6
    color: fillColor
    border.color: borderColor
    border.width: borderColor.a > 0 ? 1 : 0
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        // Made only for a badge with an icon: most have none.
        Repeater {
            id: iconSlot
            model: badge.iconName.length > 0 ? 1 : 0
            delegate: Icon {
                objectName: "badgeIcon"
                name: badge.iconName
                size: badge.fontSize + 3
                color: badge.iconColor
                anchors.verticalCenter: parent?.verticalCenter
            }
        }
        Text {
            id: label
            objectName: "badgeLabel"
            textFormat: Text.PlainText
            width: badge.wrap ? Math.min(implicitWidth, badge.width - 2 * badge.horizontalPadding) : implicitWidth
            wrapMode: badge.wrap ? Text.Wrap : Text.NoWrap
            maximumLineCount: badge.wrap ? 2 : 1
            elide: badge.wrap ? Text.ElideRight : Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            text: badge.text
            color: badge.textColor
            font.family: badge.fontFamily
            font.pixelSize: badge.fontSize
            font.weight: badge.weight
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
