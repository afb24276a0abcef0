pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// A badge that assistive technology reads on its own: one that stands alone, not inside
// a card or row that already tells its text.
Badge {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
