pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import CorvelPms

// Outlined single-line field with a leading icon and a floating label. A
// read-only field with a hint keeps its label floated so the hint stays shown.
Item {
    id: root
    property alias text: field.text
    property string label
    property string hint
    property string iconName
    property alias readOnly: field.readOnly
    property alias field: field
    readonly property bool floating: field.activeFocus || field.text.length > 0
                                     || field.preeditText.length > 0
                                     || (field.readOnly && hint.length > 0)

    implicitWidth: 240
    implicitHeight: 56

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.topMargin: 6
        radius: 10
        color: Theme.fieldFill
        border.color: field.activeFocus ? Theme.fieldFocusedBorder : Theme.fieldBorder
        border.width: field.activeFocus ? 1.5 : 1
    }
    Icon {
        id: leading
        x: 12
        anchors.verticalCenter: frame.verticalCenter
        name: root.iconName
        size: 20
        color: field.activeFocus ? Theme.fieldFocusedBorder : Theme.textSecondary
    }
    TextField {
        id: field
        anchors.fill: frame
        leftPadding: 42
        rightPadding: 14
        topPadding: 8
        bottomPadding: 8
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.textPrimary
        selectionColor: Theme.primarySelection
        selectedTextColor: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
        placeholderText: root.floating ? root.hint : ""
        placeholderTextColor: Theme.fieldHint
        background: null
        // Any length: the toolkit's default limit would cut a long paste without a word.
        maximumLength: 2147483647
        // One line shown, one line kept: a pasted line break becomes a space.
        validator: OneLineValidator {}
        Accessible.name: root.label
        Accessible.description: root.hint

        // The label is drawn inside the field, so assistive technology hears it as the
        // field's name and not as a loose text beside it. It floats onto the frame's
        // top border, above the field.
        Rectangle {
            x: root.floating ? 10 : 38
            y: root.floating ? -frame.y : (field.height - height) / 2
            width: labelText.implicitWidth + 8
            height: labelText.implicitHeight
            color: root.floating ? Theme.fieldFill : "transparent"
            visible: root.label.length > 0
            Behavior on y { NumberAnimation { duration: 120 } }
            Text {
                id: labelText
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: root.label
                color: field.activeFocus ? Theme.fieldFocusedBorder : Theme.fieldLabel
                font.family: Theme.fontFamily
                font.pixelSize: root.floating ? Theme.fontCaption : Theme.fontBody
                Accessible.ignored: true
            }
        }
    }
}
