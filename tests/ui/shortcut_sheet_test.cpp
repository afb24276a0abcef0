// The shortcut sheet: F1 or Ctrl+/ open it over any screen, it lists what the login in
// use can do by key and nothing more, it is read row by row by keyboard and screen
// reader, Escape closes it and the focus goes back. Its one table of shortcuts and
// the shortcuts the QML binds are the same set, so the two cannot drift apart.

#include "ui_test_support.h"

#include "core/shortcuts.h"
#include "qt_convert.h"
#include "shortcuts_view_model.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QKeySequence>
#include <QQuickItem>
#include <QSet>

#include <functional>

using namespace corvel;
using namespace corvel::test;

namespace {

QString accessibleText(QObject* object, QAccessible::Text which)
{
    QAccessibleInterface* iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return iface ? iface->text(which) : QStringLiteral("<no interface>");
}

QAccessible::Role accessibleRole(QObject* object)
{
    QAccessibleInterface* iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return iface ? iface->role() : QAccessible::NoRole;
}

// The key sequences of every Shortcut object below `root`, in the toolkit's portable form.
void collectBound(QObject* root, QSet<QString>& sequences, QSet<QObject*>& seen)
{
    if (!root || seen.contains(root))
        return;
    seen.insert(root);
    if (root->inherits("QQuickShortcut")) {
        QVariantList all = root->property("sequences").toList();
        all << root->property("sequence");
        for (const QVariant& v : all) {
            if (!v.isValid() || v.toString().isEmpty())
                continue;
            // A standard key (StandardKey.Copy) stands for every binding it has here.
            if (v.typeId() == QMetaType::Int) {
                for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::StandardKey(v.toInt())))
                    sequences << k.toString(QKeySequence::PortableText);
            } else {
                sequences << QKeySequence(v.toString()).toString(QKeySequence::PortableText);
            }
        }
    }
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            collectBound(child, sequences, seen);
    for (QObject* child : root->children())
        collectBound(child, sequences, seen);
}

}  // namespace

class ShortcutSheetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    QQuickWindow* window() const { return m_view.window.get(); }
    QQuickItem* focused() const { return window()->activeFocusItem(); }
    ui::ShellModel* shell() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }
    QObject* sheet() const { return findByName(m_view.item, "shortcutSheet"); }
    QQuickItem* list() const { return findItem(sheet(), "shortcutList"); }
    ui::RecordListModel* rows() const { return list()->property("model").value<ui::RecordListModel*>(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(window(), Qt::Key(k), mods); }

    void open(const QString& module)
    {
        shell()->navigateToModule(module);
        QTRY_COMPARE(shell()->shownModule(), module);
    }
    void openSheetByF1()
    {
        key(Qt::Key_F1);
        QTRY_VERIFY(sheet()->property("opened").toBool());
    }
    void closeSheet()
    {
        key(Qt::Key_Escape);
        QTRY_VERIFY(!sheet()->property("visible").toBool());
    }
    // What the sheet offers, each alternative of each row.
    QSet<QString> offered() const
    {
        QSet<QString> keys;
        for (int r = 0; r < rows()->count(); ++r)
            for (const QString& k : rows()->get(r, "keys").toStringList())
                keys << k;
        return keys;
    }
    // The window shortcuts of the core's table for the login in use.
    QSet<QString> tableShortcuts() const
    {
        QSet<QString> keys;
        for (const ShortcutEntry& e : shortcutsFor(&m_store->state().currentUser()))
            if (e.binding == KeyBinding::Shortcut)
                for (const auto& sequence : e.sequences)
                    keys << ui::q(sequence);
        return keys;
    }
    // The row of the sheet that lists `action`, scrolled into view; null when the sheet has none.
    QQuickItem* shownRow(const QString& action)
    {
        int index = -1;
        for (int r = 0; r < rows()->count(); ++r)
            if (rows()->get(r, "action").toString() == action)
                index = r;
        if (index < 0)
            return nullptr;
        QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4));
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }

private slots:
    void initTestCase() { sharedEngine(); }
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1280, 720);
        QVERIFY(m_view.item);
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    void cleanup()
    {
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    // Every Shortcut of the QML on every screen and section is in the table, and every
    // window shortcut of the table is bound: the sheet says exactly what the keys do.
    void theSheetAndTheBoundShortcutsAreTheSameSet()
    {
        QCOMPARE(m_store->state().currentUser().role, std::string("super_admin"));
        QSet<QString> bound;
        const auto collect = [&] {
            QVERIFY(waitForFrame(window()));
            QSet<QObject*> seen;
            collectBound(m_view.item, bound, seen);
        };
        for (const QString& module : roleColumn(shell()->visibleModules(), "moduleKey")) {
            open(module);
            collect();
        }
        // The sections built one at a time: every tab of the ledger, every settings category.
        open("accounting");
        for (const char* tab : {"accountingTab0", "accountingTab1", "accountingTab2"}) {
            QQuickItem* button = findItem(screen(), tab);
            QVERIFY2(button, tab);
            click(button);
            collect();
        }
        open("settings");
        for (const char* category : {"category_api_booking", "category_property_profile", "category_roles"}) {
            QQuickItem* button = findItem(screen(), category);
            QVERIFY2(button, category);
            click(button);
            collect();
        }
        QVERIFY(bound.contains("Ctrl+C"));
        QVERIFY(bound.contains("F1"));
        QCOMPARE(bound, tableShortcuts());

        // And the sheet shows them.
        openSheetByF1();
        const QSet<QString> shown = offered();
        for (const QString& sequence : bound)
            QVERIFY2(shown.contains(sequence), qPrintable(sequence));
    }

    // What the sheet lists follows the login: the rail's modules, and Ctrl+F and Ctrl+N
    // exactly where the shell lets them act.
    void theSheetListsWhatTheLoginMayUse_data()
    {
        QTest::addColumn<QString>("role");
        for (const char* role : {"super_admin", "front_desk", "night_auditor", "accountant", "housekeeper"})
            QTest::newRow(role) << QString::fromLatin1(role);
    }
    void theSheetListsWhatTheLoginMayUse()
    {
        QFETCH(QString, role);
        m_store->setDemoRole(role);
        openSheetByF1();
        const QSet<QString> keys = offered();
        for (int digit = 0; digit <= 9; ++digit) {
            const QString sequence = QStringLiteral("Ctrl+%1").arg(digit);
            const bool visible = roleColumn(shell()->visibleModules(), "shortcut").contains(sequence);
            QCOMPARE(keys.contains(sequence), visible);
        }
        QCOMPARE(keys.contains("Ctrl+F"), shell()->canSee("reservations"));
        QCOMPARE(keys.contains("Ctrl+N"), shell()->canCreateReservation());
        QVERIFY(keys.contains("F1") && keys.contains("Ctrl+C") && keys.contains("Ctrl+Shift+L"));

        // What is drawn: the new-reservation row only where Ctrl+N acts.
        QQuickItem* row = shownRow("New reservation");
        QCOMPARE(row != nullptr, shell()->canCreateReservation());
        if (row) {
            QTRY_COMPARE(notDrawnReason(findItem(row, "shortcutAction")), QString());
            QVERIFY(visibleTexts(row).contains("Ctrl+N"));
        }
        closeSheet();

        // A change of login while the sheet is closed is there at the next opening.
        m_store->setDemoRole(role == "housekeeper" ? "super_admin" : "housekeeper");
        openSheetByF1();
        QVERIFY(offered() != keys);
        QCOMPARE(offered().contains("Ctrl+N"), shell()->canCreateReservation());
    }

    void f1OpensTheSheetAndEscapeGivesTheFocusBack_data()
    {
        QTest::addColumn<int>("sheetKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+/") << int(Qt::Key_Slash) << int(Qt::ControlModifier);
    }
    void f1OpensTheSheetAndEscapeGivesTheFocusBack()
    {
        QFETCH(int, sheetKey);
        QFETCH(int, modifiers);
        open("reservations");
        QQuickItem* search = findItem(screen(), "searchField");
        QVERIFY(search);
        search->forceActiveFocus(Qt::TabFocusReason);

        key(sheetKey, Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(sheet()->property("opened").toBool());
        QCOMPARE(accessibleText(list(), QAccessible::Name), QString("Keyboard Shortcuts"));
        QVERIFY(visibleTexts(findItem(m_view.item, "shortcutSheet")->parentItem()).contains("Keyboard Shortcuts"));
        // The first row has the focus and is read as what it does, then its keys.
        QTRY_COMPARE(accessibleText(focused(), QAccessible::Name), QString("Open Dashboard"));
        QCOMPARE(accessibleRole(focused()), QAccessible::ListItem);
        QCOMPARE(accessibleText(focused(), QAccessible::Description), QString("Ctrl+1"));
        QCOMPARE(notDrawnReason(findItem(focused(), "shortcutAction")), QString());
        // Its group is a heading the reader can jump to.
        QQuickItem* heading = findByAccessibleName(list(), QStringLiteral("Navigation"));
        QVERIFY(heading);
        QCOMPARE(accessibleRole(heading), QAccessible::Heading);
        QCOMPARE(notDrawnReason(heading), QString());

        key(Qt::Key_Down);
        QTRY_COMPARE(accessibleText(focused(), QAccessible::Name), QString("Open Tape Chart"));
        QCOMPARE(accessibleText(focused(), QAccessible::Description), QString("Ctrl+2"));
        // Down to the end: the last row is drawn in view.
        for (int i = 0; i < rows()->count(); ++i)
            key(Qt::Key_Down);
        QTRY_COMPARE(accessibleText(focused(), QAccessible::Name),
                     rows()->get(rows()->count() - 1, "action").toString());
        QQuickItem* last = focused();
        const auto inList = [&] { return last->mapRectToItem(list(), QRectF(0, 0, last->width(), last->height())); };
        QTRY_VERIFY2(
            inList().top() >= -0.5 && inList().bottom() <= list()->height() + 0.5,
            qPrintable(
                QStringLiteral("%1..%2 of %3").arg(inList().top()).arg(inList().bottom()).arg(list()->height())));

        // Shortcuts do not fire under the sheet; F1 again opens nothing new.
        key(Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(shell()->shownModule(), QString("reservations"));

        key(Qt::Key_Escape);
        QTRY_VERIFY(!sheet()->property("visible").toBool());
        QTRY_COMPARE(focused(), search);
    }

    void tabReachesCloseAndEnterClosesIt()
    {
        QQuickItem* railEntry = findByAccessibleName(m_view.item, QStringLiteral("Dashboard"));
        QVERIFY(railEntry);
        railEntry->forceActiveFocus(Qt::TabFocusReason);
        openSheetByF1();
        QQuickItem* close = findItem(sheet(), "shortcutSheetClose");
        QVERIFY(close);
        for (int i = 0; i < 5 && focused() != close; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focused(), close);
        key(Qt::Key_Return);
        QTRY_VERIFY(!sheet()->property("visible").toBool());
        QTRY_COMPARE(focused(), railEntry);
    }

    void f1DoesNothingWhileADialogIsOpen()
    {
        open("reservations");
        QQuickItem* add = findItem(screen(), "addReservationButton");
        add->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        QObject* dialog = findByName(m_view.item, "newReservationDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        key(Qt::Key_F1);
        QVERIFY(waitForFrame(window()));
        // Not made at all, or made and not shown.
        QVERIFY(!sheet() || !sheet()->property("visible").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        key(Qt::Key_F1);
        QTRY_VERIFY(sheet()->property("opened").toBool());
        closeSheet();
    }
};

QTEST_MAIN(ShortcutSheetTest)
#include "shortcut_sheet_test.moc"
