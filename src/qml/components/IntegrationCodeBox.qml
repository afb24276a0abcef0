pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import CorvelPms

// A titled snippet in a dark box, selectable, with a copy button.
Card {
    id: box
    variant: Card.Panel
    property string title
    property string description
    property string code
    signal copyRequested()

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Heading {
                level: 5
                Layout.fillWidth: true
                text: box.title
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: box.description
                font.pixelSize: Theme.fontSmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
        IconButton {
            objectName: box.objectName + "Copy"
            iconName: "content_copy"
            iconColor: Theme.accent
            tooltip: "Copy Snippet"
            // Two boxes on a screen: the description says which snippet.
            Accessible.description: box.title
            onClicked: box.copyRequested()
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: codeText.implicitHeight + 32
        radius: 8
        color: Theme.codeBlock
        TextEdit {
            id: codeText
            objectName: box.objectName + "Code"
            x: 16
            y: 16
            width: parent.width - 32
            // Laid out once the box has its width: before the layout gives it one, every
            // character of the snippet would take a line of its own.
            text: width > 0 ? box.code : ""
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
            color: Theme.codeBlockText
            selectionColor: Theme.accentSelection
            selectedTextColor: Theme.onAccent
            font.family: Theme.monoFamily
            font.pixelSize: Theme.fontSmall
            textFormat: TextEdit.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: box.title
            Accessible.description: text
        }
        TextLineHeight {
            document: codeText.textDocument
            factor: 1.5
        }
    }
}
