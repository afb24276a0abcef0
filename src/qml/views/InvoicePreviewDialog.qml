pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import CorvelPms

// The folio's tax invoice as it will be printed: its pages on paper white in both
// themes, then "Save as PDF…" through the desktop's file dialog (asking before a file
// is replaced) and "Print…" on a printer of the system. Escape closes it.
AppDialog {
    id: dialog
    required property InvoicePreview invoice
    objectName: "invoicePreviewDialog"
    title: "Tax Invoice Preview"
    titleIcon: "receipt_long"
    bodyWidth: Math.min(Theme.invoicePreviewWidth, (parent ? parent.Window.width : Theme.invoicePreviewWidth) - 2 * Theme.bannerPadding)
    // Enter saves only from the save button itself.
    enterRunsDefault: false
    onAboutToShow: {
        invoice.clearError()
        saveButton.forceActiveFocus()
    }

    // The file chosen last, kept while the replace question is open.
    property url pendingFile

    function save(file) {
        if (invoice.savePdf(file))
            dialog.close()
    }

    function chosen(file) {
        if (invoice.fileExists(file)) {
            pendingFile = file
            replaceDialog.open()
        } else {
            save(file)
        }
    }

    AppText {
        objectName: "invoiceSummary"
        Layout.fillWidth: true
        text: dialog.invoice.summary
        color: Theme.dialogBody
        wrapMode: Text.Wrap
    }

    AppText {
        objectName: "invoiceError"
        visible: text.length > 0
        Layout.fillWidth: true
        text: dialog.invoice.error
        color: Theme.danger.text
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
    }
    AppText {
        objectName: "printRefusal"
        visible: text.length > 0
        Layout.fillWidth: true
        text: dialog.invoice.printRefusal
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }

    Repeater {
        model: dialog.invoice.pageCount
        delegate: Rectangle {
            id: sheet
            required property int index
            objectName: "invoicePage_" + index
            Layout.fillWidth: true
            implicitHeight: width * dialog.invoice.pageAspect
            color: Theme.paper
            border.color: Theme.border
            activeFocusOnTab: true
            Accessible.role: Accessible.Graphic
            Accessible.name: dialog.invoice.pageName(index)
            Accessible.description: dialog.invoice.pageTexts[index] ?? ""
            InvoicePage {
                anchors.fill: parent
                anchors.margins: Theme.hairline
                invoice: dialog.invoice
                page: sheet.index
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: Theme.primary
                border.width: sheet.activeFocus ? 2 : 0
            }
        }
    }

    footerItems: [
        FlatButton {
            objectName: "invoiceCloseButton"
            text: "Close"
            onClicked: dialog.close()
        },
        OutlinedButton {
            objectName: "invoicePrintButton"
            text: "Print…"
            iconName: "print"
            enabled: dialog.invoice.printers.length > 0
            Accessible.description: dialog.invoice.printRefusal
            onClicked: printDialog.open()
        },
        FilledButton {
            id: saveButton
            objectName: "invoiceSaveButton"
            text: "Save as PDF…"
            iconName: "picture_as_pdf"
            onClicked: fileDialog.open()
        }
    ]

    FileDialog {
        id: fileDialog
        objectName: "invoiceFileDialog"
        title: "Save Tax Invoice as PDF"
        // Declared inside a pop-up, it is told its window.
        parentWindow: dialog.parent ? dialog.parent.Window.window : null
        fileMode: FileDialog.SaveFile
        acceptLabel: "Save"
        nameFilters: ["PDF documents (*.pdf)"]
        defaultSuffix: "pdf"
        currentFolder: dialog.invoice.documentsFolder
        selectedFile: dialog.invoice.suggestedFile
        // The replace question is asked here, the same on every desktop. (The toolkit's
        // type description lacks the options' flag type, which it has at run time.)
        options: FileDialog.DontConfirmOverwrite // qmllint disable property type
        onAccepted: dialog.chosen(selectedFile)
    }

    AppDialog {
        id: replaceDialog
        objectName: "invoiceReplaceDialog"
        title: "Replace the existing file?"
        bodyWidth: Theme.confirmDialogWidth
        enterRunsDefault: false
        onAboutToShow: keepButton.forceActiveFocus()
        AppText {
            Layout.fillWidth: true
            text: "A file named “" + dialog.invoice.fileNameOf(dialog.pendingFile)
                  + "” already exists. Replacing it overwrites what it holds."
            color: Theme.dialogBody
            wrapMode: Text.Wrap
        }
        footerItems: [
            FlatButton {
                id: keepButton
                objectName: "invoiceKeepButton"
                text: "Cancel"
                onClicked: replaceDialog.close()
            },
            FilledButton {
                objectName: "invoiceReplaceButton"
                text: "Replace"
                fillColor: Theme.danger.color
                textColor: Theme.onAccent
                onClicked: replaceDialog.attempt(() => {
                    replaceDialog.close()
                    dialog.save(dialog.pendingFile)
                    return true
                }, true)
            }
        ]
    }

    AppDialog {
        id: printDialog
        objectName: "invoicePrintDialog"
        title: "Print Tax Invoice"
        titleIcon: "print"
        bodyWidth: Theme.confirmDialogWidth
        property string printer: dialog.invoice.printers.length > 0 ? dialog.invoice.printers[0] : ""
        onAboutToShow: printer = dialog.invoice.printers.length > 0 ? dialog.invoice.printers[0] : ""
        onConfirmed: run()
        function run() {
            attempt(() => {
                if (!dialog.invoice.print(printer))
                    return false
                dialog.close()
                return true
            })
        }
        ButtonGroup { id: printerGroup }
        Repeater {
            model: dialog.invoice.printers
            delegate: RadioButton {
                id: printerChoice
                required property string modelData
                objectName: "printer_" + modelData
                Layout.fillWidth: true
                text: modelData
                checked: printDialog.printer === modelData
                ButtonGroup.group: printerGroup
                onToggled: if (checked) printDialog.printer = modelData
                // The name is the system's and may hold anything: shown as written, never
                // as markup (the style's label would read it as rich text).
                contentItem: Text {
                    leftPadding: printerChoice.indicator ? printerChoice.indicator.width + printerChoice.spacing : 0
                    textFormat: Text.PlainText
                    text: printerChoice.text
                    font: printerChoice.font
                    color: printerChoice.enabled ? Theme.textPrimary : Theme.textMuted
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        AppText {
            visible: dialog.invoice.error.length > 0
            Layout.fillWidth: true
            text: dialog.invoice.error
            color: Theme.danger.text
            wrapMode: Text.Wrap
        }
        footerItems: [
            FlatButton {
                objectName: "printCancelButton"
                text: "Cancel"
                onClicked: printDialog.close()
            },
            FilledButton {
                objectName: "printConfirmButton"
                text: "Print"
                iconName: "print"
                enabled: printDialog.printer.length > 0
                onClicked: printDialog.run()
            }
        ]
    }
}
