pragma ComponentBehavior: Bound
import QtQuick
import CorvelPms

// The empty page of a module whose screen is not there yet.
Rectangle {
    property Store store
    property ShellModel shell
    color: Theme.canvas
}
