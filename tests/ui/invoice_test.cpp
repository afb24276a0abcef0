// The tax invoice: its preview, the PDF it writes, printing, and the file dialog.

#include "ui_test_support.h"

#include "folio_view_model.h"
#include "invoice_preview.h"
#include "message_service.h"
#include "print_support.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <map>

using namespace corvel;
using namespace corvel::test;

namespace {

// The text of a PDF in the order it was drawn (a cell's lines one after the other),
// white space collapsed within each page; pages are split at the form feeds.
QStringList pdfPages(const QString& path)
{
    // Needs the pdftotext tool on the path. When it is missing, hangs for 30 seconds or fails, the
    // result is one "page" holding the reason, so a check that looks for invoice text prints why.
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!extract.waitForFinished(30000) || extract.exitCode() != 0)
        return {QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(extract.readAllStandardError())};
    // pdftotext ends every page with a form feed, so two pages read "a\fb\f" and split into three
    // parts. Only that one empty tail is dropped; a blank page in the middle still counts.
    QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

// The pages become one line with a single space between them, which lets two documents be compared
// whole.
QString pdfText(const QString& path)
{
    return pdfPages(path).join(u' ');
}

// Printers of the test's own: each job is written as a PDF named after its printer.
class PdfPrinters : public ui::PrintSupport {
public:
    // The names are given back in this order, and the dialog preselects the first. An empty list
    // stands for a computer without printers.
    PdfPrinters(QString folder, QStringList names) : m_folder(std::move(folder)), m_names(std::move(names)) {}
    QStringList printerNames() const override { return m_names; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString& printerName, const QPageSize& paper,
                                                   const QString& documentName) const override
    {
        jobs << documentName;
        // A name may hold a slash; the file stays in the folder.
        auto pdf = std::make_unique<QPdfWriter>(
            QDir(m_folder).filePath(QString(printerName).replace(u'/', u'_') + QStringLiteral(".pdf")));
        // Size and margins are set before anything is painted. With zero margins the drawing area
        // is the whole sheet, so the invoice is laid out as in the saved PDF.
        pdf->setPageSize(paper);
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        return pdf;
    }
    // The document names in the order the printers were opened; tests read it to see how many jobs
    // were sent. Mutable because openPrinter() is const in the interface.
    mutable QStringList jobs;

private:
    QString m_folder;
    QStringList m_names;
};

// A printed amount in cents: "$620.00" is 62000, "-$500.00" is -50000.
qint64 centsOf(const QString& text)
{
    static const QRegularExpression money(QStringLiteral("^(-?)\\$(\\d+)\\.(\\d\\d)$"));
    const QRegularExpressionMatch m = money.match(text);
    if (!m.hasMatch())
        return std::numeric_limits<qint64>::min();
    const qint64 cents = m.captured(2).toLongLong() * 100 + m.captured(3).toLongLong();
    return m.captured(1).isEmpty() ? cents : -cents;
}

QString moneyOf(qint64 cents)
{
    return QStringLiteral("%1$%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(std::abs(cents) / 100)
        .arg(std::abs(cents) % 100, 2, 10, QLatin1Char('0'));
}

// What a reader works out from the lines printed on an invoice, against the summary
// printed under them; empty when they agree, else what does not. `lines` counts the
// lines read.
QString summaryMismatch(const QString& text, int* lines = nullptr)
{
    // A line: its date and time, category, description and reference, then the amount,
    // the rate it was taxed at and its tax.
    static const QRegularExpression line(
        QStringLiteral("(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d) [^$]*? (-?\\$\\d+\\.\\d\\d) (\\d+\\.\\d%|-) "
                       "(\\$\\d+\\.\\d\\d|-)(?= |$)"));
    static const QRegularExpression total(QStringLiteral(
        "(Net Total|Tax \\(\\d+\\.\\d%\\)|Gross Total|Total Payments|Guest Credit|Balance Due) (-?\\$\\d+\\.\\d\\d)"));
    qint64 net = 0, payments = 0;
    std::map<double, std::pair<QString, qint64>> taxByRate;
    int count = 0;
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++count;
        const qint64 amount = centsOf(m.captured(2));
        if (amount < 0) {
            payments -= amount;
            continue;
        }
        net += amount;
        auto& [rate, tax] = taxByRate[m.captured(3).chopped(1).toDouble()];
        rate = m.captured(3);
        tax += m.captured(4) == QStringLiteral("-") ? 0 : centsOf(m.captured(4));
    }
    if (lines)
        *lines = count;
    QStringList expected{QStringLiteral("Net Total ") + moneyOf(net)};
    qint64 taxes = 0;
    for (const auto& [value, rateAndTax] : taxByRate) {
        expected << QStringLiteral("Tax (%1) %2").arg(rateAndTax.first, moneyOf(rateAndTax.second));
        taxes += rateAndTax.second;
    }
    const qint64 gross = net + taxes;
    expected << QStringLiteral("Gross Total ") + moneyOf(gross);
    expected << QStringLiteral("Total Payments ") + (payments > 0 ? moneyOf(-payments) : moneyOf(0));
    if (payments > gross)
        expected << QStringLiteral("Guest Credit ") + moneyOf(payments - gross);
    expected << QStringLiteral("Balance Due ") + moneyOf(std::max<qint64>(gross - payments, 0));
    QStringList printed;
    for (auto it = total.globalMatch(text); it.hasNext();)
        printed << it.next().captured(0);
    if (printed != expected)
        return QStringLiteral("printed: %1\nfrom the lines: %2\nin: %3")
            .arg(printed.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")), text);
    return {};
}

}  // namespace

class InvoiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Store> m_store;
    // Holds a pointer to the store inside its QML, so it is loaded after the store and cleared
    // before it.
    LoadedView m_view;
    // Shared by all tests of the run, so files from earlier tests stay in it. A test that expects
    // nothing new compares listings instead of expecting an empty folder.
    QTemporaryDir m_dir;
    QTemporaryDir m_home;

    // Looked up among the children of the loaded view on each call, so nothing stale is kept from
    // test to test. Valid only between init() and cleanup(); init() checks that it is found.
    ui::FolioViewModel* viewModel() const { return m_view.item->findChild<ui::FolioViewModel*>(); }
    ui::InvoicePreview* invoice() const { return viewModel()->invoice(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // Presses "Print Tax Invoice" by keyboard and waits for the preview.
    void openPreview()
    {
        QQuickItem* button = findItem(m_view.item, "printInvoiceButton");
        QVERIFY(button);
        // Key events go to the item with the active focus, so the button is focused first, as if
        // reached by Tab.
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        // A popup is at rest both when fully open and when fully closed. The wait lets the
        // transition end, and the check after it tells which of the two it is; the tests below use
        // the same pair for closing.
        QTRY_VERIFY(popupAtRest(m_view.item, "invoicePreviewDialog"));
        QVERIFY(popupVisible(m_view.item, "invoicePreviewDialog"));
    }

private slots:
    void initTestCase()
    {
        // The paper is the system's choice; these tests lay out on A4.
        qputenv("PAPERSIZE", "a4");
        QVERIFY(m_dir.isValid());
        // A home of the test's own, with an empty documents folder.
        QVERIFY(m_home.isValid());
        // The file dialog finds the documents folder through HOME and the user's configuration. A
        // setting there could point elsewhere, so the configuration folder is moved as well and
        // the real home stays untouched.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral(".config")).toUtf8());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    }

    void init()
    {
        m_store = makeStore();
        m_view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(m_view.item);
        QVERIFY(viewModel());
    }

    void cleanup()
    {
        // The reverse of init(). The theme is put back here and not in the test that changes it,
        // so it is restored even when that test stops at a failed check.
        m_view = {};
        m_store.reset();
        setDarkTheme(false);
    }

    void printShowsItsMessageThenThePreviewOfTheFolio()
    {
        const int serial = ui::MessageService::instance()->serial();
        openPreview();
        QVERIFY(ui::MessageService::instance()->serial() != serial);
        QCOMPARE(ui::MessageService::instance()->text(),
                 QStringLiteral("\u2713 Generating PDF Guest Folio Invoice..."));
        QCOMPARE(invoice()->pageCount(), 1);
        QQuickItem* summary = findItem(m_view.item, "invoiceSummary");
        QVERIFY(summary);
        QCOMPARE(summary->property("text").toString(), QStringLiteral("Tax Invoice FOL-2026-1001 · A4 · 1 page"));
        QVERIFY2(notDrawnReason(summary).isEmpty(), qPrintable(notDrawnReason(summary)));
        QQuickItem* page = findItem(m_view.item, "invoicePage_0");
        QVERIFY(page && page->isVisible() && page->height() > page->width());
        // Screen readers hear the page's texts.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Page 1 of 1"));
        const QString told = iface->text(QAccessible::Description);
        // The balance due is the folio screen's balance.
        QVERIFY2(told.contains(QStringLiteral("Balance Due: ") + viewModel()->balanceText()), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Tax per rate is the sum of the lines' taxes.")), qPrintable(told));
        // The save button has the focus; Escape closes the preview and the focus goes back.
        QCOMPARE(m_view.window->activeFocusItem()->objectName(), QStringLiteral("invoiceSaveButton"));
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(popupAtRest(m_view.item, "invoicePreviewDialog"));
        QVERIFY(!popupVisible(m_view.item, "invoicePreviewDialog"));
        QCOMPARE(m_view.window->activeFocusItem()->objectName(), QStringLiteral("printInvoiceButton"));
    }

    void theSavedPdfHoldsTheWholeInvoice()
    {
        openPreview();
        const QString path = file(QStringLiteral("FOL-2026-1001.pdf"));
        QVERIFY2(invoice()->savePdf(QUrl::fromLocalFile(path)), qPrintable(invoice()->error()));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        const QString text = pdfText(path);
        for (const char* expected : {"The Grand Azure Luxury Hotel",
                                     "Property code: AZURE-HOTEL",
                                     "booking.grandazurehotel.com",
                                     "+1 (305) 555-0148",
                                     "concierge@grandazurehotel.com",
                                     "TAX INVOICE",
                                     "Invoice No. INV-FOL-2026-1001-0001",
                                     "Folio FOL-2026-1001",
                                     "Date of issue 2026-10-15",
                                     "Guest: Lena Farrow",
                                     "Room / Unit: 102",
                                     "Date & Time",
                                     "Reference",
                                     "Room Night 1 Charge (Unit 102)",
                                     "Azure Rooftop Bistro Dinner",
                                     "Seaside Hydrotherapy Massage",
                                     "Mastercard Pre-Authorization Settlement",
                                     "AUTH-882910",
                                     "FOOD BEVERAGE",
                                     "-$500.00",
                                     "$22.20",
                                     "Rate",
                                     "Net Total $620.00",
                                     "Tax (12.0%) $74.40",
                                     "Gross Total $694.40",
                                     "Total Payments -$500.00",
                                     "Balance Due $194.40",
                                     "Tax per rate is the sum of the lines' taxes.",
                                     "Page 1 of 1"}) {
            // A wrapped cell reads back with a space where its line broke.
            QVERIFY2(QString(text).remove(u' ').contains(QString::fromUtf8(expected).remove(u' ')),
                     qPrintable(QStringLiteral("%1 not in: %2").arg(QString::fromUtf8(expected), text)));
        }
        // The fonts travel with the file.
        QProcess fonts;
        fonts.start(QStringLiteral("pdffonts"), {path});
        QVERIFY(fonts.waitForFinished(30000));
        const QStringList rows = QString::fromUtf8(fonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(rows.size() > 2, qPrintable(rows.join(u'\n')));
        for (const QString& row : rows.mid(2))
            QVERIFY2(
                row.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"))),
                qPrintable(QStringLiteral("not embedded: ") + row));
    }

    // The summary under the lines, as the saved PDF prints it, adds up from the printed
    // lines alone, and its amount due is the folio screen's balance.
    void theSummaryAddsUpFromThePrintedLines_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("taxRows");
        QTest::addColumn<QString>("credit");  // the folio screen's credit line, or empty
        QTest::newRow("seed") << "" << 1 << "";
        QTest::newRow("after a charge") << "charge 75" << 1 << "";
        QTest::newRow("after a payment") << "pay 94.40" << 1 << "";
        QTest::newRow("after an overpayment") << "pay 1200" << 1 << "Guest credit $1005.60";
        QTest::newRow("a credit, then a charge") << "pay 1200,charge 33.33" << 1 << "Guest credit $968.27";
        // The apartments tax at 10 %; the reloaded folio's lines were taxed at 12 %.
        QTest::newRow("at the apartments") << "switch 1" << 1 << "";
        QTest::newRow("a charge at the apartments") << "switch 1,charge 40.05" << 2 << "";
    }
    void theSummaryAddsUpFromThePrintedLines()
    {
        QFETCH(QString, steps);
        QFETCH(int, taxRows);
        QFETCH(QString, credit);
        for (const QString& step : steps.split(u',', Qt::SkipEmptyParts)) {
            const QStringList parts = step.split(u' ');
            if (parts[0] == QStringLiteral("charge"))
                QVERIFY(viewModel()->postCharge(QStringLiteral("spa"), QStringLiteral("Massage"), parts[1]));
            else if (parts[0] == QStringLiteral("pay"))
                QVERIFY(viewModel()->collectPayment(QStringLiteral("Cash"), parts[1]));
            else
                m_store->switchPropertyAt(parts[1].toInt());
        }
        QCOMPARE(viewModel()->creditText(), credit);
        openPreview();
        const QString path = file(QStringLiteral("summary.pdf"));
        QVERIFY2(invoice()->savePdf(QUrl::fromLocalFile(path)), qPrintable(invoice()->error()));
        const QString text = pdfText(path);
        int lines = 0;
        const QString mismatch = summaryMismatch(text, &lines);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(lines, int(m_store->state().activeFolio()->transactions.size()));
        QVERIFY2(text.contains(QStringLiteral("Balance Due ") + viewModel()->balanceText()), qPrintable(text));
        if (!credit.isEmpty()) {
            QVERIFY2(text.contains(QStringLiteral("Guest Credit ") + credit.mid(credit.indexOf(u'$'))),
                     qPrintable(text));
            QCOMPARE(viewModel()->balanceText(), QStringLiteral("$0.00"));
        }
        QCOMPARE(int(text.count(QRegularExpression(QStringLiteral("Tax \\(\\d+\\.\\d%\\) \\$")))), taxRows);
        QVERIFY2(text.contains(QStringLiteral("Tax per rate is the sum of the lines' taxes.")), qPrintable(text));
        // The rate printed is the lines' own: 12 % even where the property now taxes 10 %.
        QVERIFY2(text.contains(QStringLiteral("Tax (12.0%) $74.40")) || steps.contains(QStringLiteral("charge")),
                 qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("10.0%")), taxRows == 2);
    }

    // Every invoice laid out in the run has a number of its own, and its issue date.
    void eachInvoiceOfTheRunHasItsOwnNumber()
    {
        QStringList numbers;
        for (int i = 0; i < 3; ++i) {
            openPreview();
            const QString told = QAccessible::queryAccessibleInterface(findItem(m_view.item, "invoicePage_0"))
                                     ->text(QAccessible::Description);
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("Invoice No\\. (INV-FOL-2026-1001-\\d{4})")).match(told);
            QVERIFY2(m.hasMatch(), qPrintable(told));
            QVERIFY2(told.contains(QStringLiteral("Date of issue 2026-10-15")), qPrintable(told));
            numbers << m.captured(1);
            QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
            QTRY_VERIFY(popupAtRest(m_view.item, "invoicePreviewDialog"));
            // A property switch reloads the folio, not the count.
            if (i == 1)
                m_store->switchPropertyAt(1);
        }
        numbers.removeDuplicates();
        QCOMPARE(numbers.size(), 3);
    }

    void aLongFolioBreaksIntoPagesWithTheHeaderRepeatedAndTheTotalsLast()
    {
        // 116 more lines make 120; every tenth one is long enough to wrap.
        for (int i = 1; i <= 116; ++i) {
            QString description =
                QStringLiteral("Minibar item %1 <b>chilled</b> 100% &amp;").arg(i, 3, 10, QLatin1Char('0'));
            if (i % 10 == 0)
                description += QStringLiteral(" with a note the front desk typed at length for the guest's records");
            QCOMPARE(m_store->addFolioCharge("food_beverage", description.toStdString(), 10.0 + i),
                     billing::PostingRefusal::None);
        }
        openPreview();
        const int pages = invoice()->pageCount();
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        const QString path = file(QStringLiteral("long.pdf"));
        QVERIFY2(invoice()->savePdf(QUrl::fromLocalFile(path)), qPrintable(invoice()->error()));
        const QStringList texts = pdfPages(path);
        QCOMPARE(texts.size(), pages);
        for (int p = 0; p < pages; ++p) {
            const QString& t = texts[p];
            QVERIFY2(t.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages)), qPrintable(t));
            QCOMPARE(t.contains(QStringLiteral("Balance Due")), p == pages - 1);
            // Every page with lines repeats the table's header; later pages say whose invoice they continue.
            if (t.contains(QStringLiteral("Minibar item")))
                QVERIFY2(t.contains(QStringLiteral("Date & Time")) && t.contains(QStringLiteral("Description")),
                         qPrintable(t));
            if (p > 0)
                QVERIFY2(t.contains(QStringLiteral("Tax Invoice FOL-2026-1001 (continued)")), qPrintable(t));
        }
        // Each line once, whole, with its markup and percent signs as typed. A wrapped
        // cell reads back with a space where its line broke, so spaces are left out.
        QString all = texts.join(QString());
        all.remove(u' ');
        for (int i = 1; i <= 116; ++i) {
            QString line = QStringLiteral("Minibar item %1 <b>chilled</b> 100% &amp;").arg(i, 3, 10, QLatin1Char('0'));
            line.remove(u' ');
            QCOMPARE(all.count(line), 1);
        }
        QCOMPARE(all.count(QStringLiteral("withanotethefrontdesktypedatlengthfortheguest'srecords")), 11);
        // The balance: the seed's 194.40, and 116 charges of 11 to 126 with 12 % tax.
        QCOMPARE(viewModel()->balanceText(), QStringLiteral("$9093.92"));
        QVERIFY2(texts.last().contains(QStringLiteral("Balance Due $9093.92")), qPrintable(texts.last()));
    }

    void theTextIsTheSameUnderAGermanLocale()
    {
        QVERIFY(m_store->addFolioCharge("spa", "Massage 1.5 h", 1234.5) == billing::PostingRefusal::None);
        openPreview();
        const QString plain = file(QStringLiteral("c.pdf"));
        QVERIFY(invoice()->savePdf(QUrl::fromLocalFile(plain)));
        const QLocale before;
        const std::string cBefore = std::setlocale(LC_ALL, nullptr);
        QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "the de_DE.UTF-8 locale is missing");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        viewModel()->prepareInvoice();
        const QString german = file(QStringLiteral("de.pdf"));
        const bool saved = invoice()->savePdf(QUrl::fromLocalFile(german));
        QLocale::setDefault(before);
        std::setlocale(LC_ALL, cBefore.c_str());
        QVERIFY(saved);
        // The same but for the number: laid out again, the invoice is a new one.
        const QRegularExpression number(QStringLiteral("INV-FOL-2026-1001-\\d{4}"));
        QString text = pdfText(german);
        QString plainText = pdfText(plain);
        QVERIFY(number.match(text).captured() != number.match(plainText).captured());
        text.replace(number, QStringLiteral("INV"));
        plainText.replace(number, QStringLiteral("INV"));
        QCOMPARE(text, plainText);
        QVERIFY2(text.contains(QStringLiteral("$1234.50")) && text.contains(QStringLiteral("$148.14")),
                 qPrintable(text));
    }

    void aPathThatCannotBeWrittenSaysSoAndWritesNothing_data()
    {
        // Three ways to fail: the parent folder does not exist, the target is itself a folder, and
        // the address is not a local file. For the first two the message must name the path.
        QTest::addColumn<QUrl>("target");
        QTest::addColumn<QString>("said");
        QTest::newRow("missing folder") << QUrl::fromLocalFile(file(QStringLiteral("no/such/folder/x.pdf")))
                                        << file(QStringLiteral("no/such/folder/x.pdf"));
        QTest::newRow("a folder") << QUrl::fromLocalFile(m_dir.path()) << m_dir.path();
        QTest::newRow("not a local file") << QUrl(QStringLiteral("https://example.com/x.pdf"))
                                          << QStringLiteral("only be saved to a file on this computer");
    }

    void aPathThatCannotBeWrittenSaysSoAndWritesNothing()
    {
        QFETCH(QUrl, target);
        QFETCH(QString, said);
        openPreview();
        // Hidden entries are listed too, so a leftover temporary file would be noticed, as would a
        // folder "no" created on the way to the missing one.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY(!invoice()->savePdf(target));
        QVERIFY2(invoice()->error().contains(said), qPrintable(invoice()->error()));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        // The reason is drawn in the preview, which stays open.
        QQuickItem* error = findItem(m_view.item, "invoiceError");
        QVERIFY(error);
        QTRY_VERIFY2(notDrawnReason(error).isEmpty(), qPrintable(notDrawnReason(error)));
        QVERIFY(popupVisible(m_view.item, "invoicePreviewDialog"));
    }

    void anExistingFileIsReplacedOnlyAfterAsking()
    {
        const QString path = file(QStringLiteral("existing.pdf"));
        {
            // The inner block closes the file, so its content is on disk before the program looks
            // at it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("kept");
        }
        openPreview();
        QObject* preview = findByName(m_view.item, "invoicePreviewDialog");
        // Calls the dialog's own QML function with a file, in place of picking one in the file
        // dialog. Parameters of a QML function are passed as QVariant, hence the wrapping;
        // invokeMethod() returns false if there is no such function.
        QVERIFY(QMetaObject::invokeMethod(preview, "chosen", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(path)))));
        QTRY_VERIFY(popupAtRest(m_view.item, "invoiceReplaceDialog"));
        QVERIFY(popupVisible(m_view.item, "invoiceReplaceDialog"));
        // Enter lands on Cancel, which has the focus.
        QCOMPARE(m_view.window->activeFocusItem()->objectName(), QStringLiteral("invoiceKeepButton"));
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QTRY_VERIFY(popupAtRest(m_view.item, "invoiceReplaceDialog"));
        QVERIFY(!popupVisible(m_view.item, "invoiceReplaceDialog"));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The bytes are compared, not just the existence of the file: opening it for writing
        // before the question was answered would already have emptied it.
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        kept.close();

        // The same choice again, this time confirmed. Refusing once must leave the preview open
        // and able to ask a second time.
        QVERIFY(QMetaObject::invokeMethod(preview, "chosen", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(path)))));
        QTRY_VERIFY(popupAtRest(m_view.item, "invoiceReplaceDialog"));
        findItem(m_view.item, "invoiceReplaceButton")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        // Replacing closes both the question and the preview, so the wait is for all popups and
        // not for one.
        QTRY_VERIFY(popupsAtRest(m_view.item));
        QVERIFY(!popupVisible(m_view.item, "invoicePreviewDialog"));
        QVERIFY(pdfText(path).contains(QStringLiteral("FOL-2026-1001")));
        QCOMPARE(ui::MessageService::instance()->text(), QStringLiteral("\u2713 Tax invoice saved as existing.pdf"));
    }

    // Nothing to print on: the print button is off and the reason is drawn beside it,
    // whether the system has no printer or the program's print support is missing.
    void withoutAPrinterPrintIsOffAndSaysWhy_data()
    {
        QTest::addColumn<bool>("supportLoads");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no printer") << true << QStringLiteral("No printer is installed on this computer.");
        QTest::newRow("no print support")
            << false << QStringLiteral("Printing is not available: the program's print support could not be loaded.");
    }
    void withoutAPrinterPrintIsOffAndSaysWhy()
    {
        QFETCH(bool, supportLoads);
        QFETCH(QString, reason);
        // An empty set stands for print support that loaded but found no printer, a null pointer
        // for support that did not load. It is handed over before the preview opens, so the button
        // is right from the start.
        PdfPrinters none(m_dir.path(), {});
        invoice()->usePrintSupport(supportLoads ? &none : nullptr);
        openPreview();
        QQuickItem* print = findItem(m_view.item, "invoicePrintButton");
        QVERIFY(print && print->isVisible());
        QVERIFY(!print->isEnabled());
        QQuickItem* refusal = findItem(m_view.item, "printRefusal");
        QCOMPARE(refusal->property("text").toString(), reason);
        QVERIFY2(notDrawnReason(refusal).isEmpty(), qPrintable(notDrawnReason(refusal)));
        // The button being off is not relied upon: print() called directly must refuse too, set an
        // error and open no printer.
        QVERIFY(!invoice()->print(QStringLiteral("Office")));
        QVERIFY(!invoice()->error().isEmpty());
        QVERIFY(none.jobs.isEmpty());
    }

    // The whole way by keyboard: the printers listed with the default first, the second
    // one chosen, the job sent with the invoice's title, the same pages as the saved PDF.
    void printingSendsTheSamePagesToTheChosenPrinter()
    {
        PdfPrinters printers(m_dir.path(), {QStringLiteral("Front Desk"), QStringLiteral("Office")});
        // The invoice is given a pointer to a local, so the set stays owned by the test and must
        // live until the job is done.
        invoice()->usePrintSupport(&printers);
        openPreview();
        const QString saved = file(QStringLiteral("saved.pdf"));
        // Saved from the same preview before printing, to serve as the reference for the printed
        // pages.
        QVERIFY(invoice()->savePdf(QUrl::fromLocalFile(saved)));
        QQuickItem* print = findItem(m_view.item, "invoicePrintButton");
        QVERIFY(print->isEnabled());
        QCOMPARE(findItem(m_view.item, "printRefusal")->property("text").toString(), QString());
        print->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        QTRY_VERIFY(popupAtRest(m_view.item, "invoicePrintDialog"));
        QVERIFY(popupVisible(m_view.item, "invoicePrintDialog"));
        // The entries are named after their printers, spaces included, so the name given above is
        // what finds them here.
        QQuickItem* first = findItem(m_view.item, "printer_Front Desk");
        QQuickItem* office = findItem(m_view.item, "printer_Office");
        QVERIFY(first && office);
        QVERIFY(first->property("checked").toBool());
        office->forceActiveFocus(Qt::TabFocusReason);
        // Space picks the focused printer and leaves the dialog open; Enter then prints from there
        // without moving to a button.
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        QVERIFY(office->property("checked").toBool());
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QTRY_VERIFY(popupsAtRest(m_view.item));
        QVERIFY(!popupVisible(m_view.item, "invoicePreviewDialog"));
        // Comparing the whole list shows both the title and that only one job was opened. The
        // missing Front Desk.pdf below shows that the preselected printer got nothing.
        QCOMPARE(printers.jobs, QStringList{invoice()->title()});
        QCOMPARE(ui::MessageService::instance()->text(), QStringLiteral("\u2713 Tax invoice sent to Office"));
        QVERIFY(!QFile::exists(file(QStringLiteral("Front Desk.pdf"))));
        QCOMPARE(pdfText(file(QStringLiteral("Office.pdf"))), pdfText(saved));
    }

    // A printer's name comes from the system and may hold anything: the choice shows it
    // as written, not as markup, and the job goes to that name.
    void aPrinterNameIsShownAsWritten()
    {
        // The name also holds slashes, so PdfPrinters writes its job to "<b>Front<_b>
        // <i>Desk<_i>.pdf".
        const QString name = QStringLiteral("<b>Front</b> <i>Desk</i>");
        PdfPrinters printers(m_dir.path(), {name});
        invoice()->usePrintSupport(&printers);
        openPreview();
        QQuickItem* print = findItem(m_view.item, "invoicePrintButton");
        print->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        QTRY_VERIFY(popupAtRest(m_view.item, "invoicePrintDialog"));
        QQuickItem* choice = findItem(m_view.item, "printer_" + name);
        QVERIFY(choice);
        // The choice is a control, and its contentItem is what draws the name. The text alone
        // would be equal even if it were shown as markup, so the format is checked as well.
        auto* label = choice->property("contentItem").value<QQuickItem*>();
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), name);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY2(notDrawnReason(label).isEmpty(), qPrintable(notDrawnReason(label)));
        // The only printer is preselected, so Enter prints without a choice being made.
        QVERIFY(choice->property("checked").toBool());
        choice->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QTRY_VERIFY(popupsAtRest(m_view.item));
        QCOMPARE(printers.jobs.size(), 1);
        QCOMPARE(ui::MessageService::instance()->text(), QStringLiteral("\u2713 Tax invoice sent to ") + name);
    }

    // The program's own print support: loaded from beside the application library,
    // listing the system's printers with the default first, and a printer set up to
    // draw the same document as the saved PDF (its output turned into a file here).
    void theProgramsPrintSupportDrawsTheSameDocument()
    {
        QString error;
        ui::PrintSupport* support = ui::printSupport(&error);
        QVERIFY2(support, qPrintable(error));
        // With no default printer its name is empty, removeOne() finds nothing and no empty entry
        // is put in front. The comparison thus works on a computer without printers too.
        QStringList expected = QPrinterInfo::availablePrinterNames();
        if (expected.removeOne(QPrinterInfo::defaultPrinterName()))
            expected.prepend(QPrinterInfo::defaultPrinterName());
        QCOMPARE(support->printerNames(), expected);

        openPreview();
        const QString saved = file(QStringLiteral("saved.pdf"));
        QVERIFY(invoice()->savePdf(QUrl::fromLocalFile(saved)));
        // No printer called Office has to exist: only the page setup is checked, and the output is
        // sent to a file before anything is painted.
        std::unique_ptr<QPagedPaintDevice> device =
            support->openPrinter(QStringLiteral("Office"), invoice()->pageSize(), invoice()->title());
        // The interface promises just a paged paint device. The cast shows that it is a real
        // QPrinter and gives access to its settings.
        auto* printer = dynamic_cast<QPrinter*>(device.get());
        QVERIFY(printer);
        QCOMPARE(printer->docName(), invoice()->title());
        QVERIFY(printer->fullPage());
        // Sizes are compared by their dimensions, as the same paper may go by different names.
        // Full page with zero margins puts the origin at the corner of the sheet, as the layout
        // expects.
        QVERIFY(printer->pageLayout().pageSize().isEquivalentTo(invoice()->pageSize()));
        QCOMPARE(printer->pageLayout().margins(), QMarginsF(0, 0, 0, 0));
        // Format and file name must be set before painting starts; a QPrinter does not take them
        // over in the middle of a job.
        printer->setOutputFormat(QPrinter::PdfFormat);
        const QString printed = file(QStringLiteral("printed.pdf"));
        printer->setOutputFileName(printed);
        QVERIFY(invoice()->paintDocument(*printer));
        QCOMPARE(pdfText(printed), pdfText(saved));
    }

    // A folder without the plugin, or with a library that is not it, gives no print
    // support and a reason.
    void printSupportFromAFolderWithoutItIsRefused()
    {
        QTemporaryDir empty;
        QString error;
        // First the folder with no library at all, then one with a file of the right name but the
        // wrong content: not found and not loadable are separate failures.
        QCOMPARE(ui::loadPrintSupport(empty.path(), &error), nullptr);
        QVERIFY(!error.isEmpty());
        QFile notAPlugin(QDir(empty.path()).filePath(QStringLiteral("libcorvel_print.so")));
        QVERIFY(notAPlugin.open(QIODevice::WriteOnly));
        notAPlugin.write("not a library");
        notAPlugin.close();
        // Cleared so that the second check cannot pass on the reason left by the first attempt.
        error.clear();
        QCOMPARE(ui::loadPrintSupport(empty.path(), &error), nullptr);
        QVERIFY2(error.contains(QStringLiteral("libcorvel_print")), qPrintable(error));
    }

    void thePreviewIsPaperInBothThemes()
    {
        // Set before the preview opens. The page must stay white although everything around it
        // turns dark.
        setDarkTheme(true);
        openPreview();
        QQuickItem* page = findItem(m_view.item, "invoicePage_0");
        QVERIFY(page);
        QTRY_VERIFY(waitForFrame(m_view.window.get()));
        const QImage shot = m_view.window->grabWindow();
        // The grabbed image is in device pixels while items are placed in logical ones. At a ratio
        // of 2 a page at (100, 50) starts at pixel (200, 100), so position and size are both
        // scaled.
        const QPointF origin = page->mapToScene(QPointF(0, 0)) * shot.devicePixelRatio();
        // The top of the first page, which the preview shows without scrolling.
        const QRect area =
            QRectF(origin, QSizeF(page->width(), 160) * shot.devicePixelRatio()).toRect().intersected(shot.rect());
        QVERIFY(area.width() > 100 && area.height() > 100);
        // The page's margin is white paper, and there is dark ink on it.
        const int margin = area.width() * 40 / 595;
        // Every second pixel is sampled in both directions, two pixels in from the edges, where
        // the border may be blended. Left of the margin each sample must be pure white; dark
        // samples are counted across the whole width.
        int paper = 0, margins = 0, ink = 0;
        for (int y = area.top() + 2; y < area.bottom() - 2; y += 2)
            for (int x = area.left() + 2; x < area.right() - 2; x += 2) {
                const QColor c = shot.pixelColor(x, y);
                if (x < area.left() + margin) {
                    ++margins;
                    paper += c == Qt::white;
                }
                ink += c.lightness() < 120;
            }
        // Guards against an empty pass: with no samples taken, the comparison of paper and margins
        // would hold as 0 = 0.
        QVERIFY(margins > 100);
        QCOMPARE(paper, margins);
        QVERIFY2(ink > 200, qPrintable(QStringLiteral("%1 dark").arg(ink)));
    }

    void savingByKeyboardThroughTheFileDialog()
    {
#ifdef __SANITIZE_ADDRESS__
        // The toolkit's file dialog never frees the textures of its icons, which the
        // leak check reports at exit; the end-to-end scenario save_invoice runs this
        // flow on the real program.
        QSKIP("the toolkit's file dialog leaks its icons under the leak check");
#endif
        openPreview();
        QCOMPARE(m_view.window->activeFocusItem()->objectName(), QStringLiteral("invoiceSaveButton"));
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        // The file dialog opens on the documents folder; Tab reaches its name field,
        // which holds the suggested name.
        QTRY_VERIFY(popupsAtRest(m_view.item) && m_view.window->activeFocusItem() &&
                    m_view.window->activeFocusItem()->objectName() != QStringLiteral("invoiceSaveButton"));
        // Asks for the focused item anew on each call, because the focus moves with every Tab.
        // Null means that the focus is elsewhere or nowhere.
        const auto nameField = [this] {
            QQuickItem* focused = m_view.window->activeFocusItem();
            return focused && focused->inherits("QQuickTextField") ? focused : nullptr;
        };
        // How many stops lie before the field is up to the toolkit's dialog, so Tab is pressed
        // until a text field has the focus, at most 12 times. The bound turns an unreachable field
        // into a failure instead of an endless loop.
        for (int tabs = 0; tabs < 12 && !nameField(); ++tabs)
            QTest::keyClick(m_view.window.get(), Qt::Key_Tab);
        QVERIFY(nameField());
        QCOMPARE(nameField()->property("text").toString(), QStringLiteral("FOL-2026-1001.pdf"));
        // Another name, typed over the suggestion: the file goes to the documents folder.
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("Documents/typed.pdf"));
        // Selecting everything first makes the typed name replace the suggestion instead of being
        // added to it.
        QTest::keySequence(m_view.window.get(), QKeySequence::SelectAll);
        for (const QChar c : QStringLiteral("typed.pdf"))
            QTest::keyClick(m_view.window.get(), c.toLatin1());
        // Tab on to the dialog's Save button, and press it.
        const auto saveFocused = [this] {
            // The button is known by its English label, so this holds only while the dialog is
            // shown in English.
            QQuickItem* focused = m_view.window->activeFocusItem();
            return focused && focused->inherits("QQuickAbstractButton") &&
                   focused->property("text").toString() == QStringLiteral("Save");
        };
        for (int tabs = 0; tabs < 12 && !saveFocused(); ++tabs)
            QTest::keyClick(m_view.window.get(), Qt::Key_Tab);
        QVERIFY(saveFocused());
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        // The file appears some time after the key press, and the popups close after that, so each
        // is waited for before the content is read.
        QTRY_VERIFY(QFile::exists(path));
        QTRY_VERIFY(popupsAtRest(m_view.item));
        QVERIFY(!popupVisible(m_view.item, "invoicePreviewDialog"));
        QVERIFY(pdfText(path).contains(QStringLiteral("Balance Due")));
    }
};

QTEST_MAIN(InvoiceTest)
#include "invoice_test.moc"
