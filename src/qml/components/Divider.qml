pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

Rectangle {
    property bool vertical: false
    implicitWidth: vertical ? 1 : 100
    implicitHeight: vertical ? 100 : 1
    color: Theme.divider
    Accessible.ignored: true
}
