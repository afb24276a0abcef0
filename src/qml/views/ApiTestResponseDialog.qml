pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// A fixed sample of the property endpoint's answer with the store's values in it.
// Nothing is sent anywhere.
AppDialog {
    id: dialog
    property Store store

    title: "Live API Test Response (200 OK)"
    titleIcon: "check_circle"
    titleIconColor: Theme.success.color
    titleIconSize: Theme.iconLg
    bodySpacing: Theme.spaceMd
    bodyWidth: 550
    onAboutToShow: texts.capture()
    onConfirmed: close()

    IntegrationDialogModel {
        id: texts
        store: dialog.store
    }

    AppText {
        objectName: "testRequestText"
        Layout.fillWidth: true
        text: texts.requestText
        color: Theme.accent
        font.family: Theme.monoFamily
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.WrapAnywhere
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: responseText.implicitHeight + 32
        radius: Theme.radiusSm
        color: Theme.console
        TextEdit {
            id: responseText
            objectName: "testResponseText"
            x: 16
            y: 16
            width: parent.width - 32
            text: texts.responseText
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
            color: Theme.consoleText
            selectionColor: Theme.accentSelection
            selectedTextColor: Theme.onAccent
            font.family: Theme.monoFamily
            font.pixelSize: Theme.fontSmall
            Accessible.role: Accessible.StaticText
            Accessible.name: "Test response"
            Accessible.description: text
        }
    }

    footerItems: [
        FlatButton {
            objectName: "testCloseButton"
            text: "Close"
            onClicked: dialog.close()
        }
    ]
}
