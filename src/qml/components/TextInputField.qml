pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import CorvelPms

// Outlined text field with a floating label: the label sits inside the field while it
// is empty and unfocused, and floats onto the border otherwise.
Item {
    id: root
    property alias text: field.text
    property string label
    property string hint
    property bool password: false
    property alias readOnly: field.readOnly
    property alias field: field
    // A validator of the field's own; it sees the text with line breaks made spaces.
    property alias validator: oneLine.next
    property alias inputMethodHints: field.inputMethodHints
    // What the line under the field tells (a FieldMessage: why the text is refused, or
    // a note): assistive technology hears it as the field's description, before the hint.
    property string message
    readonly property bool floating: field.activeFocus || field.text.length > 0 || field.preeditText.length > 0
    signal accepted()

    implicitWidth: 240
    implicitHeight: 56
    activeFocusOnTab: false

    function forceInputFocus() { field.forceActiveFocus() }

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.topMargin: 6
        radius: 10
        color: Theme.fieldFill
        border.color: field.activeFocus ? Theme.fieldFocusedBorder : Theme.fieldBorder
        border.width: field.activeFocus ? 1.5 : 1
    }

    TextField {
        id: field
        anchors.fill: frame
        leftPadding: 14
        rightPadding: 14
        topPadding: 8
        bottomPadding: 8
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        color: Theme.textPrimary
        selectionColor: Theme.primarySelection
        selectedTextColor: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBodyLarge
        // The hint is drawn by `hintText` inside, a size smaller than what is typed.
        placeholderText: ""
        background: null
        // One line shown, one line kept: a pasted line break becomes a space.
        validator: OneLineValidator { id: oneLine }
        Accessible.name: root.label
        Accessible.description: root.message.length > 0 ? root.message : root.hint
        Accessible.passwordEdit: root.password
        // Read by the program's accessibility layer: a password field is exposed by
        // its label and never with its text.
        property bool a11yMasked: root.password
        property string a11yName: root.label
        onAccepted: root.accepted()
        // Focus from the keyboard or a dialog opening selects a prefilled text, so
        // typing replaces it; a click places the cursor as usual.
        onActiveFocusChanged: {
            if (activeFocus && focusReason !== Qt.MouseFocusReason)
                selectAll()
        }

        // The hint and the label are drawn inside the field: assistive technology hears
        // them as the field's description and name, not as loose texts beside it.
        Text {
            id: hintText
            objectName: "fieldHint"
            textFormat: Text.PlainText
            x: field.leftPadding
            width: field.width - field.leftPadding - field.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: root.floating && field.text.length === 0 && field.preeditText.length === 0
            text: root.hint
            color: Theme.fieldHint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Rectangle {
            id: labelBox
            x: 10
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
                // The label keeps its colour; focus shows on the border.
                color: Theme.fieldLabel
                font.family: Theme.fontFamily
                font.pixelSize: root.floating ? Theme.fontCaption : Theme.fontBody
                Accessible.ignored: true
            }
        }
    }
}
