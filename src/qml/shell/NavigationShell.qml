import QtQuick
import QtQuick.Layouts
import CorvelPms

// Rail on the left, top bar above the screen of the shown module.
Rectangle {
    id: shell
    required property Store store
    readonly property alias model: shellModel
    readonly property Item screen: screenLoader.item
    color: Theme.canvas

    ShellModel {
        id: shellModel
        store: shell.store
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationRail {
            Layout.fillHeight: true
            shellModel: shellModel
            extended: shell.width > 1200
        }
        Divider {
            vertical: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            TopBar {
                Layout.fillWidth: true
                store: shell.store
                shellModel: shellModel
            }
            Loader {
                id: screenLoader
                objectName: "screenLoader"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    // The screen is rebuilt only when another module is shown, so its own state
    // (tab, filter, search, revealed key) survives store notifications.
    function loadScreen() {
        screenLoader.setSource(shellModel.viewSource, { store: shell.store, shell: shellModel })
    }
    Connections {
        target: shellModel
        function onViewSourceChanged() { shell.loadScreen() }
    }
    Component.onCompleted: loadScreen()
}
