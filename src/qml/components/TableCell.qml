pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// The text of a table cell, readable in full at any window width: it wraps at word
// boundaries (anywhere inside a word too long for its column) and the row grows to
// fit it, instead of being cut with an ellipsis. The row tells assistive technology
// the cell's text, so the cell itself is not announced.
QuietText {
    rightPadding: Theme.spaceMd
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
}
