pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// A thin rule. Nothing on it sets Accessible properties, which keeps it out of the
// accessibility tree.
Rectangle {
    property bool vertical: false
    implicitWidth: vertical ? 1 : 100
    implicitHeight: vertical ? 100 : 1
    color: Theme.divider
}
