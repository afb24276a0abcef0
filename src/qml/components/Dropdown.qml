pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import CorvelPms

// Drop-down over a list model whose entries have a "text" role (a view-model's
// RecordListModel with ChoiceRole, or a list of its own with "text" among its roles),
// with a floating label. `currentIndex` may be -1 (nothing shown as chosen). Assistive technology hears the label as the
// name and the shown entry as the value (the text of the field, repeated as the
// description); while the list is open the description follows the highlighted
// entry, so moving with Up/Down is announced.
ComboBox {
    id: control
    // A desktop pointer always hovers. Said here, the control does not look for the
    // setting through every item above it each time one is made.
    hoverEnabled: true
    property string label
    // What assistive technology calls the drop-down: its label, or a name of its own
    // when no label is drawn.
    property string accessibleName: label
    property color fillColor: Theme.fieldFill
    property color textColor: Theme.textPrimary

    textRole: "text"
    // As tall as a text field beside it: a labelled one leaves the field's 6 px above
    // the frame for its floating label; the frame itself is 50 high either way.
    topInset: label.length > 0 ? 6 : 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    topPadding: topInset
    bottomPadding: 0
    implicitHeight: 50 + topInset
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBodyLarge
    readonly property string shownText: currentIndex >= 0 ? displayText : ""
    Accessible.name: accessibleName.length > 0 ? accessibleName : displayText
    // `down` rather than the list's own visibility: reading `popup` would build the list
    // with the drop-down instead of on its first opening.
    Accessible.description: down && highlightedIndex >= 0 ? textAt(highlightedIndex) : shownText

    // A Label, so the shown entry reaches assistive technology as the field's text.
    contentItem: Label {
        objectName: "shownEntry"
        textFormat: Text.PlainText
        leftPadding: 14
        rightPadding: control.indicator.width + 4
        text: control.shownText
        font: control.font
        color: control.textColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: control.width - width - 10
        y: control.topInset + (control.height - control.topInset - height) / 2
        name: "arrow_drop_down"
        size: 22
        color: control.textColor
    }
    // The ids inside make this part built at once rather than deferred; it shows at once anyway.
    background: Rectangle { // qmllint disable deferred-property-id
        radius: 10
        color: control.fillColor
        border.color: control.activeFocus ? Theme.fieldFocusedBorder : Theme.fieldBorder
        border.width: control.activeFocus ? 1.5 : 1
        Rectangle {
            x: 10
            y: -height / 2
            visible: control.label.length > 0
            width: floatLabel.implicitWidth + 8
            height: floatLabel.implicitHeight
            color: control.fillColor
            Text {
                id: floatLabel
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: control.label
                color: Theme.fieldLabel
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                Accessible.ignored: true
            }
        }
    }
    delegate: ItemDelegate {
        id: entry
        required text
        required property int index
        width: control.width
        highlighted: control.highlightedIndex === index
        font.family: Theme.fontFamily
        Accessible.name: text
        contentItem: Text {
            textFormat: Text.PlainText
            text: entry.text
            color: Theme.textPrimary
            font: entry.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        Accessible.selected: highlighted
        background: Rectangle {
            color: entry.highlighted ? Theme.primarySelected : "transparent"
        }
    }
    popup: Popup {
        y: control.height + 2
        width: control.width
        padding: 4
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 360)
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            Accessible.role: Accessible.List
            Accessible.name: control.accessibleName
        }
        background: Rectangle {
            radius: 10
            color: Theme.surface
            border.color: Theme.border
        }
    }
}
