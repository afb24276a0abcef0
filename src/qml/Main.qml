pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import CorvelPms

// The root: applies the store's light or dark theme and shows the shell.
ApplicationWindow {
    id: window
    title: "corvel_pms"
    // Logical pixels; the toolkit scales them by the monitor's DPI.
    x: 10
    y: 10
    width: 1280
    height: 720
    minimumWidth: Theme.minimumWindowWidth
    minimumHeight: Theme.minimumWindowHeight
    color: Theme.canvas
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary

    // The one store, given by the host; kept here for tools that start from the window.
    readonly property Store store: Store

    Binding {
        target: Theme
        property: "dark"
        value: window.store.isDarkMode
    }

    NavigationShell {
        anchors.fill: parent
        store: window.store
    }

    Snackbar {}
}
