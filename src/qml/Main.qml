import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import CorvelPms

// The root: creates the one store, applies the light or dark theme and shows the shell.
ApplicationWindow {
    id: window
    title: "corvel_pms"
    width: 1280
    height: 720
    color: Theme.canvas
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary

    readonly property Store store: Store {}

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
