// The program's print support: the system's printers through the toolkit's print
// module, which only this plugin links.

#include "print_support.h"

#include <QMarginsF>
#include <QObject>
#include <QPrinter>
#include <QPrinterInfo>

namespace corvel::print {

// Keeps no state: both methods are const and ask Qt's print module anew on each call. The device
// openPrinter returns belongs to the caller.
class PrinterPlugin : public QObject, public ui::PrintSupport {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVEL_PRINT_SUPPORT_IID)
    Q_INTERFACES(corvel::ui::PrintSupport)

public:
    QStringList printerNames() const override
    {
        QStringList names = QPrinterInfo::availablePrinterNames();
        const QString preferred = QPrinterInfo::defaultPrinterName();
        // removeOne is true only when the default printer is in the list, so an absent default
        // adds no entry. The others keep their order: {A, B, C} with default C becomes {C, A, B}.
        if (names.removeOne(preferred))
            names.prepend(preferred);
        return names;
    }

    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& printerName, const QPageSize& paper,
                                                   const QString& documentName) const override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(printerName);
        printer->setFullPage(true);
        printer->setPageSize(paper);
        // Zero margins rely on the full-page mode set above: in the standard mode Qt refuses
        // margins below the printer's minimum.
        printer->setPageMargins(QMarginsF(0, 0, 0, 0));
        printer->setDocName(documentName);
        printer->setCreator(QStringLiteral("Corvel PMS"));
        return printer;
    }
};

}  // namespace corvel::print

#include "printer_plugin.moc"
