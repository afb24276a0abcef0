#pragma once

#include "core/invoice.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPageSize>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace corvel::ui {

class PrintSupport;

// A folio's tax invoice laid out on pages of the system's paper: shown in the
// preview, written as a PDF and sent to a printer by the same drawing, so the three
// never differ. The layout is worked out once, in points, when the document is set.
class InvoicePreview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read from FolioViewModel.invoice.")

    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY documentChanged)
    // Page height over width.
    Q_PROPERTY(qreal pageAspect READ pageAspect NOTIFY documentChanged)
    Q_PROPERTY(QString paperName READ paperName NOTIFY documentChanged)
    // "Tax Invoice FOL-2026-1001 · A4 · 2 pages"
    Q_PROPERTY(QString summary READ summary NOTIFY documentChanged)
    // The texts of each page in reading order, for screen readers: a property, so the
    // pages are read anew whenever the document changes.
    Q_PROPERTY(QStringList pageTexts READ pageTexts NOTIFY documentChanged)
    // file:// URL of <folio number>.pdf in the user's documents folder.
    Q_PROPERTY(QUrl suggestedFile READ suggestedFile NOTIFY documentChanged)
    Q_PROPERTY(QUrl documentsFolder READ documentsFolder CONSTANT)
    Q_PROPERTY(QStringList printers READ printers NOTIFY printersChanged)
    // Why nothing can be printed, or empty when it can.
    Q_PROPERTY(QString printRefusal READ printRefusal NOTIFY printersChanged)
    // What went wrong in the last save or print, or empty.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit InvoicePreview(QObject* parent = nullptr);

    void setDocument(invoice::Document document, invoice::Paper paper);
    const invoice::Document& document() const { return m_document; }

    QString title() const;
    int pageCount() const { return int(m_pages.size()); }
    qreal pageAspect() const;
    QString paperName() const;
    QString summary() const;
    QUrl suggestedFile() const;
    QUrl documentsFolder() const;
    QStringList printers() const { return m_printers; }
    QString printRefusal() const;
    QString error() const { return m_error; }

    // Reads the system's printers again (loading the print support the first time).
    Q_INVOKABLE void refreshPrinters();
    // Prints through `support` instead of the program's plugin; null stands for print
    // support that could not be loaded. For tests.
    void usePrintSupport(PrintSupport* support);
    Q_INVOKABLE bool fileExists(const QUrl& file) const;
    // The file's name alone, for the question before replacing it.
    Q_INVOKABLE QString fileNameOf(const QUrl& file) const;
    // Writes the PDF; the file is replaced only once the whole document is written.
    // On failure `error` says why and nothing is left behind.
    Q_INVOKABLE bool savePdf(const QUrl& file);
    Q_INVOKABLE bool print(const QString& printerName);
    // "Page 2 of 3" for the page at index 1.
    Q_INVOKABLE QString pageName(int page) const;
    // The texts of a page in reading order, for screen readers.
    Q_INVOKABLE QString pageText(int page) const;
    QStringList pageTexts() const;
    Q_INVOKABLE void clearError();

    // Draws every page on a paged device (a PDF writer or a printer) set to the paper.
    bool paintDocument(QPagedPaintDevice& device) const;
    // Draws one page; the painter's unit is the point (1/72 inch), the device's
    // resolution is `dpi`.
    void paintPage(QPainter& painter, int page, qreal dpi) const;
    QPageSize pageSize() const;

    // The paper of this system (the PAPERSIZE variable, /etc/papersize, the locale).
    static invoice::Paper systemPaper();

signals:
    void documentChanged();
    void printersChanged();
    void errorChanged();

private:
    static constexpr int kColumns = 7;
    using Lines = QStringList;
    // A table row as it is drawn: the wrapped lines of each cell, or a part of a row
    // too tall for one page.
    struct Row {
        std::array<Lines, kColumns> cells;
        qreal height = 0;
    };
    struct Block {
        Lines lines;
        qreal height = 0;
    };
    struct Page {
        std::size_t firstRow = 0;
        std::size_t rowCount = 0;
        bool totals = false;
    };

    void layOut();
    void setError(const QString& text);
    PrintSupport* printing() const;
    qreal pageWidth() const;
    qreal pageHeight() const;
    qreal paintHeader(QPainter& painter, int page, qreal dpi) const;
    void paintTableHeader(QPainter& painter, qreal y, qreal dpi) const;
    void paintTotals(QPainter& painter, qreal y, qreal dpi) const;

    invoice::Document m_document;
    invoice::Paper m_paper = invoice::Paper::A4;
    std::array<qreal, kColumns> m_columnWidths{};
    std::vector<Row> m_rows;
    std::vector<Page> m_pages;
    Block m_propertyName, m_contacts, m_billedTo, m_folio, m_laterName, m_taxNote;
    qreal m_firstHeaderHeight = 0;
    qreal m_laterHeaderHeight = 0;
    qreal m_headerRowHeight = 0;
    qreal m_totalsHeight = 0;
    QStringList m_printers;
    // The print support could not be loaded: nothing can be printed.
    bool m_printingOff = false;
    bool m_printSupportChosen = false;
    PrintSupport* m_printSupport = nullptr;
    QString m_error;
};

// One page of an invoice, drawn at the item's size.
class InvoicePage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(corvel::ui::InvoicePreview* invoice READ invoice WRITE setInvoice NOTIFY invoiceChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit InvoicePage(QQuickItem* parent = nullptr);

    InvoicePreview* invoice() const { return m_invoice; }
    void setInvoice(InvoicePreview* invoice);
    int page() const { return m_page; }
    void setPage(int page);

    void paint(QPainter* painter) override;

signals:
    void invoiceChanged();
    void pageChanged();

private:
    InvoicePreview* m_invoice = nullptr;
    int m_page = 0;
};

}  // namespace corvel::ui
