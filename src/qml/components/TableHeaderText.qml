pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// Caption of a data table column: 12, w800, muted. A caption too long for its column
// is cut with an ellipsis and keeps a gap to the next one.
AppText {
    height: 44
    rightPadding: Theme.spaceMd
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Theme.fontSmall
    font.weight: Font.ExtraBold
    color: Theme.textMuted
    elide: Text.ElideRight
    Accessible.role: Accessible.ColumnHeader
}
