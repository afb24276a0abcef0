import QtQuick
import CorvelPms

// Caption of a data table column: 12, w800, muted.
AppText {
    height: 44
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Theme.fontSmall
    font.weight: Font.ExtraBold
    color: Theme.textMuted
    elide: Text.ElideRight
    Accessible.role: Accessible.ColumnHeader
}
