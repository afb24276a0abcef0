import QtQuick
import CorvelPms

// Small rounded badge: a status word (already in capitals) on its status colours,
// or any text on given colours.
Rectangle {
    id: badge
    property string text
    property color textColor: Theme.status(text).text
    property color fillColor: Theme.status(text).fill
    property int fontSize: Theme.fontMicro
    property int weight: Font.ExtraBold
    // Off inside a row or card whose name already says the status.
    property bool announced: true
    // When the badge is given less width than its text needs, the text breaks onto a
    // second line inside it instead of running past its edge.
    property bool wrap: false
    implicitWidth: label.implicitWidth + 16
    implicitHeight: (wrap ? label.contentHeight : label.implicitHeight) + 6
    radius: 6
    color: fillColor
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !announced
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: badge.wrap ? Math.min(implicitWidth, badge.width - 16) : implicitWidth
        wrapMode: badge.wrap ? Text.Wrap : Text.NoWrap
        maximumLineCount: badge.wrap ? 2 : 1
        elide: badge.wrap ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        text: badge.text
        color: badge.textColor
        font.family: Theme.fontFamily
        font.pixelSize: badge.fontSize
        font.weight: badge.weight
        Accessible.ignored: true
    }
}
