#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <memory>

class QPagedPaintDevice;

namespace corvel::ui {

// The system's printers. The toolkit's print module brings the widget library with
// it, which every start would pay for in time and memory, so it lives in a plugin of
// the program's own (src/print), loaded when a print preview first asks for the
// printers.
class PrintSupport {
public:
    virtual ~PrintSupport() = default;
    // The system's printers, its default one first.
    virtual QStringList printerNames() const = 0;
    // A printer set up for one document on `paper`, drawn edge to edge at high
    // resolution; drawing on it and ending the painter sends the job.
    virtual std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& printerName, const QPageSize& paper,
                                                           const QString& documentName) const = 0;
};

// The plugin in the folder of the application library (beside the program on
// Windows), loaded on the first call and kept. Null when it cannot be loaded; `error`
// then says why.
PrintSupport* printSupport(QString* error = nullptr);
// The plugin in `folder`, loaded and kept; null with the reason in `error`.
PrintSupport* loadPrintSupport(const QString& folder, QString* error);

}  // namespace corvel::ui

#define CORVEL_PRINT_SUPPORT_IID "com.corvelpms.PrintSupport/1"
Q_DECLARE_INTERFACE(corvel::ui::PrintSupport, CORVEL_PRINT_SUPPORT_IID)
