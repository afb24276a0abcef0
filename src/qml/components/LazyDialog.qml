pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// A dialog (or any pop-up: a sheet, a menu) made the first time it is asked for, not
// with the screen that holds it: a screen opens without building dialogs that may
// never be used, and a dialog once made is kept (it keeps its state between openings
// like one built with the screen).
//
//     LazyDialog {
//         id: chargeDialog
//         host: view
//         dialogName: "chargeDialog"
//         ChargeDialog { viewModel: vm }
//     }
//
// `dialogName` becomes the dialog's object name; tests and tools that look a dialog
// up by name before opening it call `ensure()` on the slot of that name first.
QtObject {
    id: slot
    // What to make: one dialog (any pop-up).
    default property Component dialogComponent
    // The item the dialog belongs to (it is destroyed with it).
    required property Item host
    required property string dialogName
    // The dialog once made, else null.
    property T.Popup dialog: null

    function ensure(): T.Popup {
        if (!dialog)
            dialog = dialogComponent.createObject(host, { objectName: dialogName }) as T.Popup
        return dialog
    }
    function open() {
        ensure().open()
    }
    // True while the dialog is made and showing (or closing).
    readonly property bool visible: dialog !== null && dialog.visible
}
