// What assistive technology hears against what a sighted user reads: on every screen
// and dialog, each text drawn is told by the item itself or by the card, row or
// control around it, and the icon font's glyph names are never told.

#include "ui_test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFont>
#include <QHash>
#include <QQuickItem>
#include <QQuickStyle>

using namespace corvel;
using namespace corvel::test;

namespace {

constexpr int kMallPropertyIndex = 2;

// Every node of the accessibility tree below `iface`, by the object it stands for:
// what a screen reader walking the window can reach.
void collectTree(QAccessibleInterface* iface, QHash<QObject*, QAccessibleInterface*>& nodes, int depth = 0)
{
    if (!iface || depth > 200)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !child->object() || nodes.contains(child->object()))
            continue;
        nodes.insert(child->object(), child);
        collectTree(child, nodes, depth + 1);
    }
}

QString describe(QQuickItem* item)
{
    QStringList path;
    for (QQuickItem* p = item; p && path.size() < 4; p = p->parentItem())
        path << (p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return path.join(QStringLiteral(" < "));
}

bool tells(QAccessibleInterface* iface, const QString& text)
{
    return iface->text(QAccessible::Name).simplified().contains(text) ||
           iface->text(QAccessible::Description).simplified().contains(text);
}

// A text drawn with one of the icon fonts: a picture, not words.
bool isIconGlyph(QQuickItem* text)
{
    static const QStringList iconFamilies = {themeSingleton()->property("iconFont").toString(),
                                             themeSingleton()->property("outlinedIconFont").toString()};
    return iconFamilies.contains(text->property("font").value<QFont>().family());
}

struct Finding {
    QStringList untold;  // drawn, but told by nothing
    QStringList glyphs;  // icon glyph names that reach assistive technology
    int checked = 0;
    int glyphsDrawn = 0;
};

// Walks the drawn items below `item`: each visible Text with a text is checked against
// the accessibility tree.
void compare(QQuickItem* item, const QHash<QObject*, QAccessibleInterface*>& tree, QQuickItem* top, Finding& out)
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString().simplified();
        if (isIconGlyph(item)) {
            ++out.glyphsDrawn;
            // A picture drawn with the icon font: decoration, which no one hears.
            if (tree.contains(item))
                out.glyphs << QStringLiteral("\"%1\" (%2)").arg(text, describe(item));
        } else if (!text.isEmpty()) {
            ++out.checked;
            // The item itself when a screen reader reaches it, else the nearest item
            // around it that one does (a card, a row, a button).
            QAccessibleInterface* teller = nullptr;
            for (QQuickItem* p = item; p && p != top->parentItem() && !teller; p = p->parentItem())
                teller = tree.value(p, nullptr);
            if (!teller || !tells(teller, text))
                out.untold << QStringLiteral("\"%1\" (%2; told as \"%3\" / \"%4\")")
                                  .arg(text, describe(item), teller ? teller->text(QAccessible::Name) : QString(),
                                       teller ? teller->text(QAccessible::Description) : QString());
        }
    }
    for (QQuickItem* child : item->childItems())
        compare(child, tree, top, out);
}

// The items below `item` that carry an accessible object of their own, controls aside
// (which assistive technology reaches on their own), and how many texts there are.
void partsWithOwnAccessible(QQuickItem* item, QStringList& found, int& texts)
{
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
            ++texts;
        if (child->inherits("QQuickControl"))
            continue;
        for (QObject* o : child->children())
            if (o->inherits("QQuickAccessibleAttached"))
                found << describe(child) + QStringLiteral(" \"") + child->property("text").toString() + '"';
        partsWithOwnAccessible(child, found, texts);
    }
}

// Visible items below `item` whose object name starts with `prefix`.
void itemsNamed(QQuickItem* item, const QString& prefix, QList<QQuickItem*>& out)
{
    if (!item->isVisible())
        return;
    if (item->objectName().startsWith(prefix))
        out << item;
    for (QQuickItem* child : item->childItems())
        itemsNamed(child, prefix, out);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    QQuickWindow* window() const { return m_view.window.get(); }
    ui::ShellModel* shell() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }

    void loadShell(int width, int height)
    {
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, width, height);
        QVERIFY(m_view.item);
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    // Sets a property (a section, a tab) on the screen's view-model.
    void setOnScreen(const QString& setting)
    {
        const QByteArray name = setting.section('=', 0, 0).toUtf8();
        const QString value = setting.section('=', 1);
        bool set = false;
        for (QObject* o : screen()->findChildren<QObject*>())
            if (o->inherits("corvel::ui::ScreenViewModel") && o->property(name).isValid())
                set = o->setProperty(name, value) || set;
        QVERIFY2(set, name.constData());
    }
    // Presses the control named `opener` (the first one, in a list) by keyboard and
    // waits for the pop-up `dialog` to stand open.
    void openBy(const QString& opener, const QString& dialog)
    {
        QQuickItem* button = nullptr;
        QTRY_VERIFY2((button = findItem(m_view.item, opener)) != nullptr, qPrintable(opener));
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window(), Qt::Key_Return);
        QObject* popup = nullptr;
        QTRY_VERIFY2((popup = findByName(m_view.item, dialog)) != nullptr, qPrintable(dialog));
        QTRY_VERIFY2(popup->property("opened").toBool(), qPrintable(dialog));
    }

private slots:
    void initTestCase()
    {
        sharedEngine();
        QCOMPARE(QQuickStyle::name(), QString("Material"));
    }
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
    }
    void cleanup()
    {
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void everyDrawnTextIsTold_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("setting");  // view-model property=value, or empty
        QTest::addColumn<QString>("opener");   // control that opens a dialog, or empty
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("property");  // the tenant's property shown, by index
        const char* modules[] = {"dashboard",    "tape_chart", "reservations", "folio",        "accounting",
                                 "housekeeping", "mall",       "staff_rbac",   "booking_site", "settings"};
        for (const char* m : modules) {
            for (int width : {1600, 1200})
                QTest::addRow("%s@%d", m, width)
                    << QString::fromLatin1(m) << width << QString() << QString() << QString() << 0;
            // The mall: its units, its leases and its own figures.
            QTest::addRow("%s@mall", m) << QString::fromLatin1(m) << 1600 << QString() << QString() << QString()
                                        << kMallPropertyIndex;
        }
        const struct {
            const char* module;
            const char* setting;
        } sections[] = {
            {"accounting", "currentTab=1"},
            {"accounting", "currentTab=2"},
            {"booking_site", "activeSection=endpoints"},
            {"booking_site", "activeSection=embed"},
            {"booking_site", "activeSection=branding"},
            {"settings", "activeCategory=property_profile"},
            {"settings", "activeCategory=roles"},
        };
        for (const auto& s : sections)
            QTest::addRow("%s#%s", s.module, s.setting)
                << QString::fromLatin1(s.module) << 1600 << QString::fromLatin1(s.setting) << QString() << QString()
                << 0;
        const struct {
            const char* module;
            const char* opener;
            const char* dialog;
        } dialogs[] = {
            {"dashboard", "loginChip", "staffSwitcher"},
            {"dashboard", "provisioningButton", "provisioningDialog"},
            {"reservations", "addReservationButton", "newReservationDialog"},
            {"reservations", "checkInButton", "checkInDialog"},
            {"tape_chart", "unitCard_Unit 101", "unitActionSheet"},
            {"folio", "postChargeButton", "chargeDialog"},
            {"folio", "collectPaymentButton", "paymentDialog"},
            {"accounting", "journalButton", "journalDialog"},
            {"mall", "addStoreLeaseButton", "newLeaseDialog"},
            {"staff_rbac", "addStaffButton", "credentialDialog"},
            {"booking_site", "testApiButton", "testApiDialog"},
            {"booking_site", "downloadWebsiteButton", "packageDialog"},
            {"booking_site", "publishGuideButton", "publishGuideDialog"},
            {"settings", "settingsRegenerateButton", "regenerateDialog"},
            {"settings", "headerDownloadButton", "packageDialog"},
        };
        for (const auto& d : dialogs)
            QTest::addRow("%s:%s", d.module, d.dialog)
                << QString::fromLatin1(d.module) << 1600 << QString() << QString::fromLatin1(d.opener)
                << QString::fromLatin1(d.dialog) << 0;
    }
    void everyDrawnTextIsTold()
    {
        QFETCH(QString, module);
        QFETCH(int, width);
        QFETCH(QString, setting);
        QFETCH(QString, opener);
        QFETCH(QString, dialog);
        QFETCH(int, property);
        m_store->switchPropertyAt(property);
        loadShell(width, 900);
        shell()->navigateToModule(module);
        QTRY_COMPARE(shell()->shownModule(), module);
        QTRY_VERIFY(screen() != nullptr);
        if (!setting.isEmpty())
            setOnScreen(setting);
        if (!opener.isEmpty())
            openBy(opener, dialog);
        // Rows of lists and loaded sections come with the frames after the screen's.
        QVERIFY(waitForFrame(window()));
        QVERIFY(waitForFrame(window()));

        QHash<QObject*, QAccessibleInterface*> tree;
        collectTree(QAccessible::queryAccessibleInterface(window()), tree);
        QVERIFY(tree.size() > 20);
        Finding found;
        compare(window()->contentItem(), tree, window()->contentItem(), found);
        // The walk did see the screen's texts (the rail's alone are about a dozen).
        QVERIFY2(found.checked > 20, qPrintable(QString::number(found.checked)));
        // And the icons (the rail's at least), told apart by their font.
        QVERIFY2(found.glyphsDrawn >= 8, qPrintable(QString::number(found.glyphsDrawn)));
        // The test log cuts long messages: the first few findings and how many in all.
        const auto report = [](const QStringList& list) {
            return QStringLiteral("%1 in all, first: %2")
                .arg(list.size())
                .arg(list.mid(0, 3).join(QStringLiteral("; ")));
        };
        QVERIFY2(found.glyphs.isEmpty(), qPrintable(report(found.glyphs)));
        QVERIFY2(found.untold.isEmpty(), qPrintable(report(found.untold)));
    }

    // The texts, badges and avatars of a card or row are told by the card or row (checked
    // above): they make no accessible object of their own, which this toolkit builds, and
    // registers, for each item that has one even while no screen reader runs.
    void cardPartsMakeNoAccessibleObjectOfTheirOwn_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("reservation cards") << QString("reservations") << QString("reservationCard");
        QTest::newRow("unit cards") << QString("tape_chart") << QString("unitCard_");
        QTest::newRow("housekeeping tasks") << QString("housekeeping") << QString("taskCard");
        QTest::newRow("staff rows") << QString("staff_rbac") << QString("staffRow");
        QTest::newRow("dashboard figures") << QString("dashboard") << QString("kpiCard");
    }
    void cardPartsMakeNoAccessibleObjectOfTheirOwn()
    {
        QFETCH(QString, module);
        QFETCH(QString, prefix);
        loadShell(1280, 900);
        shell()->navigateToModule(module);
        QTRY_COMPARE(shell()->shownModule(), module);
        QList<QQuickItem*> cards;
        QTRY_VERIFY((cards.clear(), itemsNamed(screen(), prefix, cards), cards.size() >= 2));
        QStringList withOwn;
        int texts = 0;
        for (QQuickItem* card : cards)
            partsWithOwnAccessible(card, withOwn, texts);
        QVERIFY2(texts >= 2 * cards.size(), qPrintable(QString::number(texts)));
        QVERIFY2(withOwn.isEmpty(), qPrintable(withOwn.mid(0, 5).join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
