// The shared controls as they are drawn: field hints and labels, outlined-button
// labels, drop-downs beside text fields, and the filled buttons' colour, in both
// themes, inside the real shell at the default window size.

#include "ui_test_support.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>

using namespace corvel;
using namespace corvel::test;

namespace {

QColor colourOf(QObject* o, const char* property = "color")
{
    return o ? o->property(property).value<QColor>() : QColor();
}

// The first visible Text below `root` showing exactly `text`.
QQuickItem* textItem(QQuickItem* root, const QString& text)
{
    if (!root)
        return nullptr;
    if (root->isVisible() && root->inherits("QQuickText") && root->property("text").toString() == text)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = textItem(child, text))
            return found;
    return nullptr;
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    ui::ShellModel* shell() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }
    void open(const char* module)
    {
        shell()->navigateToModule(QString::fromLatin1(module));
        QTRY_VERIFY(screen() && screen()->isVisible());
    }
    void setDark(bool dark)
    {
        if (m_store->isDarkMode() != dark)
            m_store->toggleTheme();
        setDarkTheme(dark);
    }

    static void addThemeRows()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("buttonFill");
        QTest::addColumn<QColor>("fieldLabel");
        QTest::addColumn<QColor>("fieldHint");
        QTest::newRow("light") << false << QColor("#1A73E8") << QColor("#475569") << QColor("#64748B");
        QTest::newRow("dark") << true << QColor("#4F46E5") << QColor("#9CA3AF") << QColor("#6B7280");
    }


private slots:
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1280, 720);
        QVERIFY(m_view.item);
    }
    void cleanup()
    {
        setDarkTheme(false);
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void filledButtonsShareTheThemesColour_data() { addThemeRows(); }
    void filledButtonsShareTheThemesColour()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, buttonFill);
        setDark(dark);
        open("dashboard");
        QQuickItem* dashboardButton = findItem(screen(), "newReservationButton");
        QVERIFY(dashboardButton);
        QTRY_COMPARE(colourOf(dashboardButton, "fillColor"), buttonFill);
        open("reservations");
        QQuickItem* add = findItem(screen(), "addReservationButton");
        QVERIFY(add);
        QTRY_COMPARE(colourOf(add->property("background").value<QQuickItem*>()), buttonFill);
        click(add);
        QObject* dialog = findByName(screen(), "newReservationDialog");
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        QQuickItem* create = findItem(dialog->property("footer").value<QQuickItem*>(), "createBookingButton");
        QVERIFY(create);
        QCOMPARE(colourOf(create->property("background").value<QQuickItem*>()), buttonFill);
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void fieldHintsAndLabelsKeepTheirLook_data() { addThemeRows(); }
    void fieldHintsAndLabelsKeepTheirLook()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, fieldLabel);
        QFETCH(QColor, fieldHint);
        setDark(dark);
        m_store->switchPropertyAt(2);  // the mall, where leases are added
        open("mall");
        click(findItem(screen(), "addStoreLeaseButton"));
        QObject* dialog = findByName(screen(), "newLeaseDialog");
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        auto* content = dialog->property("contentItem").value<QQuickItem*>();
        QQuickItem* field = findItem(content, "leaseNameField");
        QVERIFY(field);
        auto* input = field->property("field").value<QQuickItem*>();
        QTRY_VERIFY(input->hasActiveFocus());
        // The hint shows while the focused field is empty, at 13 in the hint colour.
        QQuickItem* hint = findItem(field, "fieldHint");
        QCOMPARE(notDrawnReason(hint), QString());
        QCOMPARE(hint->property("text").toString(), QString("e.g. Zara Home Boutique"));
        QCOMPARE(hint->property("font").value<QFont>().pixelSize(), 13);
        QCOMPARE(colourOf(hint), fieldHint);
        // The label keeps its colour with the focus; the border shows the focus.
        QQuickItem* label = textItem(field, "Store Trade Name");
        QVERIFY(label);
        QCOMPARE(colourOf(label), fieldLabel);
        QTest::keyClick(m_view.window.get(), Qt::Key_Tab);
        QTRY_VERIFY(!input->hasActiveFocus());
        QCOMPARE(colourOf(label), fieldLabel);
        // Typing hides the hint.
        input->forceActiveFocus();
        for (char c : QByteArray("Kiosk"))
            QTest::keyClick(m_view.window.get(), c);
        QTRY_VERIFY(!hint->isVisible());
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void searchFieldAndStatusFilterLineUp()
    {
        open("reservations");
        QQuickItem* search = findItem(screen(), "searchField")->parentItem();
        QQuickItem* filter = findItem(screen(), "statusFilterBox");
        QVERIFY(search && filter);
        auto* frame = filter->property("background").value<QQuickItem*>();
        QVERIFY(frame);
        const QRectF a = search->mapRectToScene(QRectF(0, 0, search->width(), search->height()));
        const QRectF b = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        QCOMPARE(b.top(), a.top());
        QCOMPARE(b.height(), a.height());
    }

    void outlinedButtonLabelsAreCentredAtTheDefaultWeight()
    {
        open("dashboard");
        QQuickItem* grid = findItem(screen(), "roomMatrixButton");
        QVERIFY(grid);
        QQuickItem* label = textItem(grid, "Open Room Matrix Grid");
        QVERIFY(label);
        QCOMPARE(notDrawnReason(label), QString());
        QCOMPARE(label->property("font").value<QFont>().weight(), QFont::Normal);
        const qreal labelCentre = label->mapToItem(grid, QPointF(label->width() / 2, 0)).x();
        QVERIFY2(qAbs(labelCentre - grid->width() / 2) <= 1.0,
                 qPrintable(QStringLiteral("%1 in %2").arg(labelCentre).arg(grid->width())));
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
