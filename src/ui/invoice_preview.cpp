/*
 * Splits a tax invoice into pages measured in points and draws them on a PDF, a printer or a
 * screen item. Setting a document measures all of its text on one fixed 72 dpi image and stores
 * wrapped lines, row heights and page ranges. The paint methods only read these results, so page
 * breaks do not depend on the device. Saving and printing run through all pages, while the screen
 * item draws one into an image; the three meet in the same page routine. Printing checks names
 * against a stored printer list, so that list has to be refreshed first.
 */
#include "invoice_preview.h"

#include "core/format.h"
#include "message_service.h"
#include "print_support.h"
#include "qt_convert.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace corvel::ui {
namespace {

// Sizes in points (1/72 inch).
constexpr qreal kMargin = 48;
// Kept free above the bottom margin by layOut; paintPage sets the footer's text at the lower edge
// of this strip.
constexpr qreal kFooterHeight = 26;
constexpr qreal kCellPadX = 4;
constexpr qreal kCellPadY = 4;
constexpr qreal kBodySize = 8.5;
constexpr qreal kSmallSize = 8;
constexpr qreal kHeaderSize = 7.5;
constexpr qreal kNameSize = 16;
constexpr qreal kTitleSize = 18;
constexpr qreal kBalanceSize = 11;
constexpr qreal kTotalsWidth = 230;
constexpr qreal kGap = 12;
// The most each column takes; the description (index 2) takes the rest of the width.
constexpr qreal kColumnCaps[] = {92, 96, 0, 96, 96, 44, 72};
// The 0 at this index in the caps is not used as a width: layOut skips the column in its measuring
// loop and gives it what the others leave.
constexpr int kDescription = 2;

// Printed on white paper in both themes.
const QColor kInk(0x0F, 0x17, 0x2A);
const QColor kInkSoft(0x47, 0x55, 0x69);
const QColor kAccent(0x1A, 0x73, 0xE8);
const QColor kRule(0xE2, 0xE8, 0xF0);
const QColor kHeaderFill(0xF1, 0xF5, 0xF9);

// The order is shared with the field list and the cell texts in layOut, which are read by the same
// index. Columns from index 4 on are drawn right-aligned.
const char* const kColumnTitles[] = {"Date & Time", "Category", "Description", "Reference", "Amount", "Rate", "Tax"};

// A font of `points` for a device of `dpi` whose painter draws in points: the size is
// taken down by the painter's scale, and hinting is off so that text measures the
// same at every resolution.
QFont fontFor(qreal points, bool bold, qreal dpi)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI"), QStringLiteral("Arial")});
    // A font's point size already grows with the device's dpi, and the painter scales by dpi / 72
    // on top, so one of the two has to be taken out. At 720 dpi, 8.5 points become 0.85, and the
    // painter's scale of 10 brings them back to 8.5.
    font.setPointSizeF(points * 72.0 / dpi);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// The device texts are measured on: one point per pixel.
const QImage& measureDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        // An image holds its resolution in whole dots per metre: 72 / 0.0254 rounds to 2835, which
        // reads back as 72 dpi.
        i.setDotsPerMeterX(qRound(72 / 0.0254));
        i.setDotsPerMeterY(qRound(72 / 0.0254));
        return i;
    }();
    return image;
}

qreal measureDpi()
{
    return measureDevice().logicalDpiY();
}

// One line of text on the page: tabs and line breaks read as spaces, so a text is
// laid out exactly as it was typed, never as markup.
QString flat(const std::string& text)
{
    // Characters are swapped one for one, so the length stays the same and a "\r\n" becomes two
    // spaces.
    QString s = q(text);
    for (QChar& c : s)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return s;
}

// The text wrapped into `width`: at word boundaries, or anywhere in a word too long
// for a line, so nothing is ever cut.
QStringList wrap(const QString& text, qreal points, bool bold, qreal width)
{
    // An empty text still gives one empty line, so callers can count on at least one line, and an
    // empty cell keeps the height of a line.
    if (text.isEmpty())
        return {QString()};
    QTextLayout layout(text, fontFor(points, bold, measureDpi()), &const_cast<QImage&>(measureDevice()));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine, since it decides where this line ends
        // and the next begins. Widths below 1 are raised to 1.
        line.setLineWidth(std::max<qreal>(width, 1));
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

qreal lineHeight(qreal points, bool bold)
{
    // layOut reserves space with this value and drawLines steps by it, so both must keep using the
    // same measure; otherwise text would drift out of its reserved height.
    return QFontMetricsF(fontFor(points, bold, measureDpi()), &const_cast<QImage&>(measureDevice())).lineSpacing();
}

qreal ascent(qreal points, bool bold)
{
    // drawText places text by its baseline, so drawLines adds this to the top of a line to find
    // it.
    return QFontMetricsF(fontFor(points, bold, measureDpi()), &const_cast<QImage&>(measureDevice())).ascent();
}

// The width a text takes on one line, as the layout that wraps it measures it.
qreal textWidth(const QString& text, qreal points, bool bold)
{
    QTextLayout layout(text, fontFor(points, bold, measureDpi()), &const_cast<QImage&>(measureDevice()));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setNumColumns(text.size());
    layout.endLayout();
    return line.isValid() ? std::ceil(line.naturalTextWidth()) : 0;
}

// Draws lines from `top`, left-aligned in [x, x + width] or right-aligned to its end.
qreal drawLines(QPainter& p, const QStringList& lines, qreal x, qreal top, qreal width, qreal points, bool bold,
                const QColor& colour, qreal dpi, bool alignRight = false)
{
    p.setFont(fontFor(points, bold, dpi));
    p.setPen(colour);
    const qreal step = lineHeight(points, bold);
    qreal y = top;
    for (const QString& line : lines) {
        // Each line is shifted by its own spare width: a text 50 points wide in a width of 230
        // starts 180 points in. The measuring uses the fixed 72 dpi device, not the one drawn on.
        const qreal dx = alignRight ? width - textWidth(line, points, bold) : 0;
        p.drawText(QPointF(x + dx, y + ascent(points, bold)), line);
        y += step;
    }
    // Callers stack blocks by adding this height to their own position; an empty list gives 0.
    return y - top;
}

// The local file a URL names, or nothing. The file dialog of some toolkit versions
// hands back a bare path without the file scheme; that is a local file too.
QString localPath(const QUrl& url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // Only an absolute path without a host passes: "/home/a.pdf" is accepted, while "a.pdf" and
    // "//server/a.pdf" give an empty result.
    if (url.scheme().isEmpty() && url.host().isEmpty() && url.path().startsWith(u'/'))
        return url.path();
    return {};
}

}  // namespace

InvoicePreview::InvoicePreview(QObject* parent) : QObject(parent) {}

invoice::Paper InvoicePreview::systemPaper()
{
    // This only gathers the three hints, and invoice::defaultPaper chooses between them. An unset
    // variable or a file that cannot be opened is passed on as an empty string, and at most 256
    // bytes of the file are read.
    QString file;
    QFile papersize(QStringLiteral("/etc/papersize"));
    if (papersize.open(QIODevice::ReadOnly))
        file = QString::fromUtf8(papersize.read(256));
    return invoice::defaultPaper(qEnvironmentVariable("PAPERSIZE").toStdString(), file.toStdString(),
                                 QLocale::system().measurementSystem() == QLocale::ImperialUSSystem);
}

void InvoicePreview::setDocument(invoice::Document document, invoice::Paper paper)
{
    // The paper must be stored before layOut, which takes the page's size from it. The signal
    // comes last, so that whoever reads the properties in answer to it finds the new pages and no
    // error from the previous document.
    m_document = std::move(document);
    m_paper = paper;
    layOut();
    clearError();
    emit documentChanged();
}

QPageSize InvoicePreview::pageSize() const
{
    return QPageSize(m_paper == invoice::Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

qreal InvoicePreview::pageWidth() const
{
    // In points: 595 for A4 and 612 for US Letter.
    return pageSize().size(QPageSize::Point).width();
}

qreal InvoicePreview::pageHeight() const
{
    return pageSize().size(QPageSize::Point).height();
}

qreal InvoicePreview::pageAspect() const
{
    return pageHeight() / pageWidth();
}

QString InvoicePreview::paperName() const
{
    return m_paper == invoice::Paper::Letter ? QStringLiteral("US Letter") : QStringLiteral("A4");
}

QString InvoicePreview::summary() const
{
    const QString pages = pageCount() == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pageCount());
    return title() + QStringLiteral(" \u00B7 ") + paperName() + QStringLiteral(" \u00B7 ") + pages;
}

QString InvoicePreview::pageName(int page) const
{
    // The index counts from 0 and the label from 1. A negative index is raised to 0 first, because
    // turning it into an unsigned number would make it huge.
    return q(invoice::pageLabel(std::size_t(std::max(page, 0)) + 1, std::size_t(pageCount())));
}

QString InvoicePreview::title() const
{
    return QStringLiteral("Tax Invoice ") + q(m_document.folioNumber);
}

QUrl InvoicePreview::documentsFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QUrl InvoicePreview::suggestedFile() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(folder + u'/' + q(invoice::fileName(m_document.folioNumber)));
}

// The order matters: column widths must be settled before cells are wrapped, and the heights of
// the headers and totals before rows are shared out to pages. The gaps written here as numbers are
// repeated in the paint methods, so a spacing has to be changed in both places.
void InvoicePreview::layOut()
{
    const qreal width = pageWidth() - 2 * kMargin;
    // The fixed columns take the width of their longest text, up to a cap, so a date or
    // an amount stays on one line; the description takes the rest and wraps.
    const std::string invoice::Line::*fields[] = {
        &invoice::Line::dateTime, &invoice::Line::category, nullptr, &invoice::Line::reference, &invoice::Line::amount,
        &invoice::Line::rate,     &invoice::Line::tax};
    qreal fixed = 0;
    for (int c = 0; c < kColumns; ++c) {
        if (c == kDescription)
            continue;
        qreal widest = textWidth(QString::fromLatin1(kColumnTitles[c]), kHeaderSize, true);
        for (const invoice::Line& line : m_document.lines)
            widest = std::max(widest, textWidth(flat(line.*fields[c]), kBodySize, false));
        // The 2 extra points are slack for the wrapping: a widest text of 50 gives a column of 60,
        // and after the padding 52 points remain for it.
        m_columnWidths[c] = std::min(widest + 2 * kCellPadX + 2, kColumnCaps[c]);
        fixed += m_columnWidths[c];
    }
    // The description keeps at least 100 points; past that the others give way in
    // proportion (and wrap).
    const qreal room = width - 100;
    // On A4 the width is 595 - 96 = 499, so the room is 399. If all six fixed columns reach their
    // caps they need 496 and are scaled by 399 / 496; the date column then drops from 92 to about
    // 74, and the description gets exactly 100.
    if (fixed > room) {
        for (int c = 0; c < kColumns; ++c)
            if (c != kDescription)
                m_columnWidths[c] *= room / fixed;
        fixed = room;
    }
    m_columnWidths[kDescription] = width - fixed;

    // First page: the property and its contacts on the left, the title, folio and
    // date on the right, the guest below.
    const qreal leftWidth = width * 0.58;
    m_propertyName.lines = wrap(flat(m_document.propertyName), kNameSize, true, leftWidth);
    m_propertyName.height = m_propertyName.lines.size() * lineHeight(kNameSize, true);
    m_contacts.lines.clear();
    QStringList contactTexts{QStringLiteral("Property code: ") + flat(m_document.propertyCode)};
    for (const std::string& c : m_document.contactLines)
        contactTexts << flat(c);
    for (const QString& c : contactTexts)
        m_contacts.lines << wrap(c, kBodySize, false, leftWidth);
    m_contacts.height = m_contacts.lines.size() * lineHeight(kBodySize, false);
    m_billedTo.lines = wrap(QStringLiteral("Guest: ") + flat(m_document.guestName), kBodySize, true, width);
    m_billedTo.lines << wrap(QStringLiteral("Room / Unit: ") + flat(m_document.unitNumber), kBodySize, false, width);
    // The extra small bold line is the "BILLED TO" caption, which paintHeader draws above these
    // lines.
    m_billedTo.height = m_billedTo.lines.size() * lineHeight(kBodySize, false) + lineHeight(kSmallSize, true);
    const qreal rightWidth = width - leftWidth - kGap;
    // The date has to be added last: paintHeader draws the last of these lines in the soft colour
    // and those before it in bold.
    m_folio.lines = wrap(QStringLiteral("Invoice No. ") + flat(m_document.invoiceNumber), kBodySize, true, rightWidth);
    m_folio.lines << wrap(QStringLiteral("Folio ") + flat(m_document.folioNumber), kBodySize, true, rightWidth);
    m_folio.lines << wrap(QStringLiteral("Date of issue ") + flat(m_document.issueDate), kBodySize, false, rightWidth);
    const qreal rightHeight = lineHeight(kTitleSize, true) + m_folio.lines.size() * lineHeight(kBodySize, false);
    // The taller of the two columns decides. The 4 is the gap between name and contacts, the 18 is
    // 9 points on each side of the rule, and the 14 separates the guest from the table.
    m_firstHeaderHeight =
        std::max(m_propertyName.height + 4 + m_contacts.height, rightHeight) + 18 + m_billedTo.height + 14;

    m_headerRowHeight = lineHeight(kHeaderSize, true) + 2 * kCellPadY;
    // The totals: every row but the last in body text, the balance due under a rule,
    // and the note on the tax below it.
    const qreal totalRows = qreal(std::max<std::size_t>(m_document.totals.size(), 1) - 1);
    // An empty note must not go through wrap, which would return one blank line and so reserve
    // height for a note that is not there.
    m_taxNote.lines =
        m_document.taxNote.empty() ? QStringList() : wrap(flat(m_document.taxNote), kSmallSize, false, kTotalsWidth);
    m_taxNote.height = m_taxNote.lines.isEmpty() ? 0 : 6 + m_taxNote.lines.size() * lineHeight(kSmallSize, false);
    // This follows paintTotals step by step: 16 above, 4 after each body row, and 4 on each side
    // of the rule. Four totals count as three body rows and the balance. With no totals, the max
    // above keeps the unsigned count from dropping below zero.
    m_totalsHeight =
        16 + totalRows * (lineHeight(kBodySize, false) + 4) + 8 + lineHeight(kBalanceSize, true) + m_taxNote.height;

    const qreal bodyLine = lineHeight(kBodySize, false);
    // Later pages: the property's name and the invoice's title on one band.
    m_laterName.lines = wrap(flat(m_document.propertyName), 10, true, width * 0.55);
    m_laterName.height = m_laterName.lines.size() * lineHeight(10, true);
    m_laterHeaderHeight = std::max(m_laterName.height, lineHeight(kSmallSize, false)) + 14;
    const qreal laterHeader = m_laterHeaderHeight;
    // On A4 this starts from 842 - 96 - 26 = 720 points before the headers are taken off. The
    // totals are not subtracted, as only the last page carries them; their height goes to
    // pageStarts separately.
    const qreal firstRoom = pageHeight() - 2 * kMargin - kFooterHeight - m_firstHeaderHeight - m_headerRowHeight;
    const qreal otherRoom = pageHeight() - 2 * kMargin - kFooterHeight - laterHeader - m_headerRowHeight;
    // A row taller than a whole page is cut into parts between its text lines.
    const int linesPerPart = std::max(1, int((otherRoom - 2 * kCellPadY) / bodyLine));

    m_rows.clear();
    for (const invoice::Line& line : m_document.lines) {
        const std::string* texts[] = {&line.dateTime, &line.category, &line.description, &line.reference,
                                      &line.amount,   &line.rate,     &line.tax};
        Row row;
        int tallest = 1;
        for (int c = 0; c < kColumns; ++c) {
            row.cells[c] = wrap(flat(*texts[c]), kBodySize, false, m_columnWidths[c] - 2 * kCellPadX);
            tallest = std::max(tallest, int(row.cells[c].size()));
        }
        // With 50 lines to a part, a row of 130 lines becomes parts of 50, 50 and 30, each with a
        // height of its own. A cell that runs out early is left empty in the later parts. From
        // here on a part counts as an ordinary row.
        for (int from = 0; from < tallest; from += linesPerPart) {
            Row part;
            int count = 0;
            for (int c = 0; c < kColumns; ++c) {
                part.cells[c] = row.cells[c].mid(from, linesPerPart);
                count = std::max(count, int(part.cells[c].size()));
            }
            part.height = count * bodyLine + 2 * kCellPadY;
            m_rows.push_back(std::move(part));
        }
    }

    std::vector<double> heights;
    heights.reserve(m_rows.size());
    for (const Row& r : m_rows)
        heights.push_back(r.height);
    const std::vector<std::size_t> starts = invoice::pageStarts(heights, firstRoom, otherRoom, m_totalsHeight);
    m_pages.clear();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // A page ends where the next one starts, and the last ends with the rows. Starts of 0 and
        // 12 with 20 rows give pages of 12 and 8 rows, the second with the totals. A start equal
        // to the number of rows gives a page without rows.
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : m_rows.size();
        m_pages.push_back({starts[i], end - starts[i], i + 1 == starts.size()});
    }
}

// Returns where the table begins. This comes from the height layOut reserved, not from what was
// drawn, so the rows land where the page breaks assumed them.
qreal InvoicePreview::paintHeader(QPainter& p, int page, qreal dpi) const
{
    const qreal width = pageWidth() - 2 * kMargin;
    qreal y = kMargin;
    if (page > 0) {
        drawLines(p, m_laterName.lines, kMargin, y, width * 0.55, 10, true, kInk, dpi);
        drawLines(p, {title() + QStringLiteral(" (continued)")}, kMargin + width * 0.55, y, width * 0.45, kSmallSize,
                  false, kInkSoft, dpi, true);
        return y + m_laterHeaderHeight;
    }
    const qreal leftWidth = width * 0.58;
    qreal left = y + drawLines(p, m_propertyName.lines, kMargin, y, leftWidth, kNameSize, true, kInk, dpi) + 4;
    left += drawLines(p, m_contacts.lines, kMargin, left, leftWidth, kBodySize, false, kInkSoft, dpi);

    const qreal rightX = kMargin + leftWidth + kGap;
    const qreal rightWidth = width - leftWidth - kGap;
    qreal right =
        y + drawLines(p, {QStringLiteral("TAX INVOICE")}, rightX, y, rightWidth, kTitleSize, true, kAccent, dpi, true);
    right += drawLines(p, m_folio.lines.mid(0, m_folio.lines.size() - 1), rightX, right, rightWidth, kBodySize, true,
                       kInk, dpi, true);
    right += drawLines(p, m_folio.lines.mid(m_folio.lines.size() - 1), rightX, right, rightWidth, kBodySize, false,
                       kInkSoft, dpi, true);

    // The rule goes below whichever column reached further down, so neither the contacts nor the
    // folio lines can run into it.
    y = std::max(left, right) + 9;
    p.setPen(QPen(kRule, 0.75));
    p.drawLine(QPointF(kMargin, y), QPointF(kMargin + width, y));
    y += 9;
    y += drawLines(p, {QStringLiteral("BILLED TO")}, kMargin, y, width, kSmallSize, true, kInkSoft, dpi);
    y += drawLines(p, m_billedTo.lines.mid(0, 1), kMargin, y, width, kBodySize, true, kInk, dpi);
    y += drawLines(p, m_billedTo.lines.mid(1), kMargin, y, width, kBodySize, false, kInk, dpi);
    return kMargin + m_firstHeaderHeight;
}

void InvoicePreview::paintTableHeader(QPainter& p, qreal y, qreal dpi) const
{
    const qreal width = pageWidth() - 2 * kMargin;
    p.fillRect(QRectF(kMargin, y, width, m_headerRowHeight), kHeaderFill);
    qreal x = kMargin;
    for (int c = 0; c < kColumns; ++c) {
        // The same limit as for the cells in paintPage, so the headings of the amount, rate and
        // tax columns stand over their right-aligned figures.
        const bool right = c >= 4;
        drawLines(p, {QString::fromLatin1(kColumnTitles[c])}, x + kCellPadX, y + kCellPadY,
                  m_columnWidths[c] - 2 * kCellPadX, kHeaderSize, true, kInkSoft, dpi, right);
        x += m_columnWidths[c];
    }
}

void InvoicePreview::paintTotals(QPainter& p, qreal y, qreal dpi) const
{
    // The block ends at the table's right edge: on A4 it runs from 595 - 48 - 230 = 317 to 547.
    const qreal x = pageWidth() - kMargin - kTotalsWidth;
    y += 16;
    const auto& totals = m_document.totals;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // The balance is recognised by its place alone. Whatever total comes last gets the rule,
        // the larger size and the bold type, so the order in the document matters.
        const bool last = i + 1 == totals.size();
        const qreal size = last ? kBalanceSize : kBodySize;
        if (last) {
            y += 4;
            p.setPen(QPen(kInk, 1));
            p.drawLine(QPointF(x, y), QPointF(x + kTotalsWidth, y));
            y += 4;
        }
        const QString label = flat(totals[i].label);
        const QString amount = flat(totals[i].amount);
        drawLines(p, {label}, x, y, kTotalsWidth, size, last, last ? kInk : kInkSoft, dpi);
        drawLines(p, {amount}, x, y, kTotalsWidth, size, last, kInk, dpi, true);
        y += lineHeight(size, last) + (last ? 0 : 4);
    }
    if (!m_taxNote.lines.isEmpty())
        drawLines(p, m_taxNote.lines, x, y + 6, kTotalsWidth, kSmallSize, false, kInkSoft, dpi);
}

void InvoicePreview::paintPage(QPainter& p, int page, qreal dpi) const
{
    if (page < 0 || page >= pageCount())
        return;
    // The painter is shared by all pages of a document; saving and restoring keeps this page's
    // pen, font and hints from reaching the next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, pageWidth(), pageHeight()), Qt::white);

    const Page& pg = m_pages[std::size_t(page)];
    qreal y = paintHeader(p, page, dpi);
    const qreal width = pageWidth() - 2 * kMargin;
    // A later page that holds only the totals gets no column headings, while the first page shows
    // them even when the invoice has no lines.
    if (pg.rowCount > 0 || page == 0) {
        paintTableHeader(p, y, dpi);
        y += m_headerRowHeight;
    }
    for (std::size_t r = pg.firstRow; r < pg.firstRow + pg.rowCount; ++r) {
        const Row& row = m_rows[r];
        qreal x = kMargin;
        for (int c = 0; c < kColumns; ++c) {
            drawLines(p, row.cells[c], x + kCellPadX, y + kCellPadY, m_columnWidths[c] - 2 * kCellPadX, kBodySize,
                      false, kInk, dpi, c >= 4);
            x += m_columnWidths[c];
        }
        y += row.height;
        p.setPen(QPen(kRule, 0.5));
        p.drawLine(QPointF(kMargin, y), QPointF(kMargin + width, y));
    }
    if (pg.totals)
        paintTotals(p, y, dpi);

    // Measured from the bottom of the page, so the footer stays in place however few rows there
    // are.
    const qreal footerY = pageHeight() - kMargin - lineHeight(kSmallSize, false);
    drawLines(p, {title()}, kMargin, footerY, width / 2, kSmallSize, false, kInkSoft, dpi);
    drawLines(p, {q(invoice::pageLabel(std::size_t(page) + 1, std::size_t(pageCount())))}, kMargin + width / 2, footerY,
              width / 2, kSmallSize, false, kInkSoft, dpi, true);
    p.restore();
}

bool InvoicePreview::paintDocument(QPagedPaintDevice& device) const
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    const qreal dpi = device.logicalDpiY();
    // Makes one painter unit a point, as paintPage expects; at 720 dpi the factor is 10.
    p.scale(dpi / 72.0, dpi / 72.0);
    for (int i = 0; i < pageCount(); ++i) {
        // The device starts out on its first page, so a new one is asked for only between pages;
        // asking before the first would leave a blank sheet in front.
        if (i > 0 && !device.newPage())
            return false;
        paintPage(p, i, dpi);
    }
    return p.end();
}

QString InvoicePreview::pageText(int page) const
{
    // An index outside the document gives an empty text. The property and guest details are read
    // on the first page only; rows, totals and the page label follow in the order they are drawn.
    if (page < 0 || page >= pageCount())
        return {};
    QStringList parts;
    if (page == 0) {
        parts << flat(m_document.propertyName) << m_contacts.lines.join(u' ') << QStringLiteral("TAX INVOICE")
              << QStringLiteral("Invoice No. ") + flat(m_document.invoiceNumber)
              << QStringLiteral("Folio ") + flat(m_document.folioNumber)
              << QStringLiteral("Date of issue ") + flat(m_document.issueDate) << m_billedTo.lines.join(u' ');
    }
    const Page& pg = m_pages[std::size_t(page)];
    for (std::size_t r = pg.firstRow; r < pg.firstRow + pg.rowCount; ++r) {
        QStringList cells;
        for (const Lines& cell : m_rows[r].cells)
            cells << cell.join(u' ');
        parts << cells.join(QStringLiteral(", "));
    }
    if (pg.totals)
        for (const invoice::Total& t : m_document.totals)
            parts << flat(t.label) + QStringLiteral(": ") + flat(t.amount);
    if (pg.totals && !m_taxNote.lines.isEmpty())
        parts << m_taxNote.lines.join(u' ');
    parts << pageName(page);
    return parts.join(QStringLiteral(". "));
}

QStringList InvoicePreview::pageTexts() const
{
    QStringList texts;
    for (int i = 0; i < pageCount(); ++i)
        texts << pageText(i);
    return texts;
}

void InvoicePreview::setError(const QString& text)
{
    // The signal marks a change of text. When the same failure happens twice in a row, the second
    // shows only in the false that the save or print returns.
    if (text == m_error)
        return;
    m_error = text;
    emit errorChanged();
}

void InvoicePreview::clearError()
{
    setError({});
}

bool InvoicePreview::fileExists(const QUrl& file) const
{
    const QString path = localPath(file);
    // An address that is not a local file counts as not existing; savePdf refuses it with a
    // message of its own.
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString InvoicePreview::fileNameOf(const QUrl& file) const
{
    return QFileInfo(localPath(file)).fileName();
}

bool InvoicePreview::savePdf(const QUrl& file)
{
    const QString path = localPath(file);
    if (path.isEmpty()) {
        setError(QStringLiteral("The invoice can only be saved to a file on this computer."));
        return false;
    }
    // Written beside the target and put in its place only when complete, so a failed
    // save leaves neither a half-written file nor a damaged old one.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(QStringLiteral("The invoice could not be saved to %1: %2.").arg(path, out.errorString()));
        return false;
    }
    {
        // The block ends the writer's life before the commit, so nothing still uses the file when
        // it takes the target's place.
        QPdfWriter writer(&out);
        writer.setPageSize(pageSize());
        // paintPage adds the margins itself and starts from the corner of the sheet; margins on
        // the writer would shift the page a second time.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(720);
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("Corvel PMS"));
        if (!paintDocument(writer)) {
            // Drops what has been written so far, and the file already at the target stays as it
            // was.
            out.cancelWriting();
            setError(QStringLiteral("The invoice could not be drawn for %1.").arg(path));
            return false;
        }
    }
    if (!out.commit()) {
        setError(QStringLiteral("The invoice could not be saved to %1: %2.").arg(path, out.errorString()));
        return false;
    }
    clearError();
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 Tax invoice saved as %1").arg(QFileInfo(path).fileName()));
    return true;
}

namespace {

QString printingOffText()
{
    return QStringLiteral("Printing is not available: the program's print support could not be loaded.");
}

}  // namespace

void InvoicePreview::usePrintSupport(PrintSupport* support)
{
    // The flag is separate from the pointer because null is a valid choice: with the flag set,
    // null means that there is no print support, and without it printing() falls back to the
    // program's own. The object is not deleted here.
    m_printSupportChosen = true;
    m_printSupport = support;
}

PrintSupport* InvoicePreview::printing() const
{
    return m_printSupportChosen ? m_printSupport : printSupport();
}

void InvoicePreview::refreshPrinters()
{
    PrintSupport* support = printing();
    const QStringList names = support ? support->printerNames() : QStringList();
    // Both values feed printRefusal, so a change in either is announced. A system with print
    // support but no printers matches the initial state and sends no signal.
    if (names != m_printers || !support != m_printingOff) {
        m_printers = names;
        m_printingOff = !support;
        emit printersChanged();
    }
}

QString InvoicePreview::printRefusal() const
{
    // Checked first, because without print support the list is empty too and the other message
    // would name the wrong cause. Both answers reflect the last refreshPrinters.
    if (m_printingOff)
        return printingOffText();
    return m_printers.isEmpty() ? QStringLiteral("No printer is installed on this computer.") : QString();
}

bool InvoicePreview::print(const QString& printerName)
{
    PrintSupport* support = printing();
    if (!support) {
        setError(printingOffText());
        return false;
    }
    // The name is compared with the list from the last refreshPrinters, so before the first
    // refresh every name is refused.
    if (!m_printers.contains(printerName)) {
        setError(QStringLiteral("The printer %1 is not available.").arg(printerName));
        return false;
    }
    const std::unique_ptr<QPagedPaintDevice> printer = support->openPrinter(printerName, pageSize(), title());
    if (!printer || !paintDocument(*printer)) {
        setError(QStringLiteral("The invoice could not be sent to %1.").arg(printerName));
        return false;
    }
    clearError();
    MessageService::instance()->showSuccess(QStringLiteral("\u2713 Tax invoice sent to %1").arg(printerName));
    return true;
}

InvoicePage::InvoicePage(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
}

void InvoicePage::setInvoice(InvoicePreview* invoice)
{
    if (invoice == m_invoice)
        return;
    // Without this, changes in the previous invoice would go on repainting this item. It also
    // finds the lambda below, because that is connected with this item as its context. A null
    // invoice is allowed and leaves nothing to draw.
    if (m_invoice)
        disconnect(m_invoice, nullptr, this, nullptr);
    m_invoice = invoice;
    if (m_invoice)
        connect(m_invoice, &InvoicePreview::documentChanged, this, [this] { update(); });
    emit invoiceChanged();
    update();
}

void InvoicePage::setPage(int page)
{
    if (page == m_page)
        return;
    // The index is not checked here; paintPage draws nothing for a page that does not exist, and
    // the item then shows plain white.
    m_page = page;
    emit pageChanged();
    update();
}

void InvoicePage::paint(QPainter* painter)
{
    if (!m_invoice || width() <= 0 || height() <= 0)
        return;
    // Drawn into an image at the screen's pixel density, at a resolution (in dots per
    // inch) that maps the page's points onto the item's width.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    const qreal pageWidth = m_invoice->pageSize().size(QPageSize::Point).width();
    // An item 300 wide at a ratio of 1.5 has 450 pixels, which for A4 gives 54.45, rounded to 54.
    // The page then covers about 446 pixels, and the strip left over stays white from the fill.
    // The minimum of 1 keeps a tiny item from a resolution of 0. Only the width sets the scale, so
    // the item's height should follow pageAspect to show the whole page.
    const int dpi = std::max(1, qRound(72.0 * pixels.width() / pageWidth));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // Read back from the image, so that the painter's scale and the fonts use the very
        // resolution the image reports after its rounding to dots per metre.
        const qreal deviceDpi = image.logicalDpiY();
        p.scale(deviceDpi / 72.0, deviceDpi / 72.0);
        m_invoice->paintPage(p, m_page, deviceDpi);
    }
    // The image has the screen's pixels and the target the item's own units, so drawing it into
    // this rectangle brings it back to the item's size.
    painter->drawImage(QRectF(0, 0, width(), height()), image);
}

}  // namespace corvel::ui
