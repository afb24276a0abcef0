// Copying a table, as a user does it: the focus on a table (or on a control of one of
// its rows), Ctrl+C, or its menu opened by Shift+F10, the Menu key or a right click
// and "Copy table" chosen by Enter. The clipboard then holds the rows the screen
// shows, as tab-separated text and as an HTML table that read back into the same
// rows: typed markup stays characters, a tab or line break inside a cell is a space,
// numbers are plain numbers in every locale, and neither the tenant key nor a
// password is ever in it.

#include "ui_test_support.h"

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/text_table.h"
#include "qt_convert.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <clocale>
#include <cstdio>
#include <functional>
#include <string>

using namespace corvel;
using namespace corvel::test;

namespace {

using Rows = QList<QStringList>;

// Typed into names, descriptions and notes: markup, a placeholder, a tab and a line break.
const QString kTricky = QStringLiteral("<b>Bold</b> <img src=x onerror=alert(1)> %1\tTab\nLine");
// ...and as the copied cell reads it.
const QString kTrickyCopied = QStringLiteral("<b>Bold</b> <img src=x onerror=alert(1)> %1 Tab Line");

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

// The clipboard's text split into lines and cells; the text must end every line with
// "\n", so an empty last piece is not a row.
Rows tsvRows()
{
    const QString text = clipboard()->mimeData()->text();
    Rows rows;
    if (!text.endsWith(QLatin1Char('\n')))
        return {{QStringLiteral("<no final line break>")}};
    for (const QString& line : text.chopped(1).split(QLatin1Char('\n')))
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

// The clipboard's HTML read by the toolkit's HTML reader, as a paste target would:
// the cells of its one table, or a note of what is wrong.
Rows htmlRows()
{
    const QMimeData* data = clipboard()->mimeData();
    if (!data->hasHtml())
        return {{QStringLiteral("<no html>")}};
    QTextDocument document;
    document.setHtml(data->html());
    QTextTable* table = nullptr;
    int tables = 0;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(frame)) {
            table = t;
            ++tables;
        }
    if (tables != 1)
        return {{QStringLiteral("<%1 tables>").arg(tables)}};
    Rows rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells << cursor.selectedText();
        }
        rows << cells;
    }
    return rows;
}

// The first shown item below `root` with that objectName.
QQuickItem* findShown(QQuickItem* root, const QString& objectName)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findShown(child, objectName))
            return found;
    return nullptr;
}

// The value of a role, by the name QML reads it by.
QVariant roleValue(const QAbstractItemModel* model, int row, const char* name)
{
    const int role = model->roleNames().key(QByteArray(name), -1);
    if (role < 0)
        qFatal("no role %s", name);
    return model->index(row, 0).data(role);
}

// A text cell as a spreadsheet gets it (the rule itself is tested in the core).
QString text(const QAbstractItemModel* m, int row, const char* name)
{
    return ui::q(spreadsheetText(ui::s(roleValue(m, row, name).toString())));
}
QString money(double value)
{
    return ui::q(formatFixed(value, 2));
}
QString money(const QAbstractItemModel* m, int row, const char* name)
{
    return money(roleValue(m, row, name).toDouble());
}

// How each table reads back: its header and, from the model the screen shows, a row.
struct TableShape {
    QStringList header;
    std::function<QStringList(const QAbstractItemModel*, int)> row;
    QList<int> moneyColumns;
};

TableShape shapeOf(const QString& table)
{
    using M = const QAbstractItemModel*;
    if (table == "folio")
        return {{"Date & Time", "Category", "Description", "Reference", "Tax", "Amount"},
                [](M m, int r) {
                    const double amount = roleValue(m, r, "amount").toDouble();
                    return QStringList{
                        text(m, r, "timestamp"),   text(m, r, "categoryLabel"),
                        text(m, r, "description"), text(m, r, "reference"),
                        money(m, r, "taxAmount"),  money(roleValue(m, r, "isPayment").toBool() ? -amount : amount)};
                },
                {4, 5}};
    if (table == "accounts")
        return {{"Code", "Account", "Group", "Type", "Balance"},
                [](M m, int r) {
                    return QStringList{text(m, r, "code"), text(m, r, "name"), text(m, r, "group"),
                                       text(m, r, "typeLabel"), money(m, r, "balance")};
                },
                {4}};
    if (table == "leases")
        return {{"Unit / Suite", "Tenant Trade Name", "Contact", "Size (m\u00B2)", "Base Monthly Rent", "Monthly CAM",
                 "Lease Expiry", "Status"},
                [](M m, int r) {
                    return QStringList{
                        text(m, r, "unitNumber"),    text(m, r, "tenantName"),
                        text(m, r, "contactPerson"), ui::q(formatReal(roleValue(m, r, "areaSqm").toDouble())),
                        money(m, r, "monthlyRent"),  money(m, r, "camFee"),
                        text(m, r, "expiryDate"),    text(m, r, "statusLabel")};
                },
                {4, 5}};
    if (table == "reservations")
        return {{"Booking Ref", "Guest Name", "Loyalty Tier", "Room Type", "Unit", "Check-In", "Check-Out", "Status",
                 "Nightly Rate", "Total", "Folio Balance"},
                [](M m, int r) {
                    const QString unit = text(m, r, "unitNumber");
                    return QStringList{text(m, r, "bookingRef"),
                                       text(m, r, "guestName"),
                                       text(m, r, "tierText"),
                                       text(m, r, "roomType"),
                                       unit.isEmpty() ? QStringLiteral("Unassigned") : unit,
                                       text(m, r, "checkInDate"),
                                       text(m, r, "checkOutDate"),
                                       text(m, r, "statusText"),
                                       money(m, r, "nightlyRate"),
                                       money(m, r, "totalAmount"),
                                       money(m, r, "cardBalance")};
                },
                {8, 9, 10}};
    if (table == "tasks")
        return {{"Unit", "Task", "Priority", "Status", "Notes"},
                [](M m, int r) {
                    return QStringList{text(m, r, "unitNumber"), text(m, r, "taskTitle"), text(m, r, "priorityText"),
                                       text(m, r, "statusText"), text(m, r, "notes")};
                },
                {}};
    if (table == "staff")
        return {{"Staff Name", "Email", "Role", "Phone"},
                [](M m, int r) {
                    return QStringList{text(m, r, "fullName"), text(m, r, "email"), text(m, r, "roleName"),
                                       text(m, r, "phone")};
                },
                {}};
    if (table == "settingsStaff")
        return {{"Staff Name", "Email", "Role", "Role Key"},
                [](M m, int r) {
                    return QStringList{text(m, r, "fullName"), text(m, r, "email"), text(m, r, "roleName"),
                                       text(m, r, "roleBadge")};
                },
                {}};
    qFatal("no table %s", qPrintable(table));
}

// The C library, the C++ library and the toolkit's default all in one locale while it lives.
class LocaleScope {
public:
    explicit LocaleScope(const QByteArray& name) : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        m_ok = std::setlocale(LC_ALL, name.constData()) != nullptr;
        QLocale::setDefault(name == "C" ? QLocale::c() : QLocale(QString::fromLatin1(name.left(5))));
    }
    ~LocaleScope()
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        QLocale::setDefault(QLocale::c());
    }
    bool ok() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok = false;
};

}  // namespace

class TableCopyTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    QQuickWindow* window() const { return m_view.window.get(); }
    QQuickItem* focused() const { return window()->activeFocusItem(); }
    ui::ShellModel* shell() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }
    PmsState& state() { return m_store->mutableState(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(window(), Qt::Key(k), mods); }

    QQuickItem* waitForItem(const QString& name) const
    {
        QQuickItem* found = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] { return (found = findItem(m_view.item, name)) != nullptr && found->isVisible(); }, 5000);
        return shown ? found : nullptr;
    }

    // Shows the module (and, for the accounting and settings screens, the section the
    // table is on) and returns the table's focus stop.
    QQuickItem* showTable(const QString& table)
    {
        static const QHash<QString, QPair<QString, QString>> where = {
            {"folio", {"folio", "folioTableActions"}},
            {"accounts", {"accounting", "accountTableActions"}},
            {"income", {"accounting", "incomeTableActions"}},
            {"leases", {"mall", "leaseTableActions"}},
            {"reservations", {"reservations", "reservationTableActions"}},
            {"tasks", {"housekeeping", "taskTableActions"}},
            {"staff", {"staff_rbac", "staffTableActions"}},
            {"settingsStaff", {"settings", "settingsStaffTableActions"}},
        };
        const auto [module, stop] = where.value(table);
        shell()->navigateToModule(module);
        if (!QTest::qWaitFor([&] { return shell()->shownModule() == module && screen(); }, 5000))
            return nullptr;
        // A table on a tab or in a category: its tab or tile pressed by key, as a user does.
        static const QHash<QString, QString> sections = {
            {"accounts", "accountingTab0"}, {"income", "accountingTab2"}, {"settingsStaff", "category_roles"}};
        if (sections.contains(table)) {
            QQuickItem* button = waitForItem(sections.value(table));
            if (!button)
                return nullptr;
            button->forceActiveFocus(Qt::TabFocusReason);
            key(Qt::Key_Space);
        }
        return waitForItem(stop);
    }

    // The model the screen shows the table's rows from.
    const QAbstractItemModel* shownModel(const QString& table) const
    {
        static const QHash<QString, QString> lists = {
            {"folio", "folioTable"},  {"accounts", "accountList"},
            {"leases", "leaseTable"}, {"reservations", "reservationList"},
            {"tasks", "taskList"},    {"settingsStaff", "settingsStaffList"},
        };
        if (table == "staff")
            return m_store->staffUsers();
        QQuickItem* list = findItem(screen(), lists.value(table));
        return list ? list->property("model").value<QAbstractItemModel*>() : nullptr;
    }

    // The income statement as the tab draws it: label and amount of every line.
    Rows drawnIncome() const
    {
        Rows rows;
        QQuickItem* statement = findItem(screen(), "incomeStatement");
        QStringList labels;
        QStringList amounts;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == "reportLabel")
                labels << item->property("text").toString();
            else if (item->objectName() == "reportAmount" || item->objectName() == "netIncome")
                amounts << item->property("text").toString();
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        if (statement)
            walk(statement);
        for (int i = 0; i < labels.size(); ++i)
            rows << QStringList{labels[i], amounts.value(i)};
        return rows;
    }

    // Puts the text on the clipboard, so that a copy that did not happen shows.
    void markClipboard() { clipboard()->setText(QStringLiteral("before")); }

    void arrangeTrickyRows()
    {
        // A guest, a charge, a lease, a login and a room number with typed markup,
        // "%1", a tab and a line break.
        ReservationModel r = state().reservations().front();
        r.id = 900;
        r.bookingRef = "BK-TRICKY";
        r.guestName = ui::s(kTricky);
        r.nightlyRate = 1234567.891;
        r.totalAmount = -500.0;
        r.status = "confirmed";
        state().addReservation(r);
        QCOMPARE(state().addFolioCharge("spa", ui::s(kTricky), 9999.995), billing::PostingRefusal::None);
        state().createStaffCredential(ui::s(kTricky) + "@example.com", ui::s(kTricky), "=1+2", "front_desk");
        // A checked-in guest leaves a room whose number was typed oddly: its
        // departure clean carries the number.
        for (const auto& res : state().reservations()) {
            if (res.status != "checked_in" || !res.unitId)
                continue;
            for (UnitModel unit : state().units()) {
                if (unit.id != *res.unitId)
                    continue;
                unit.unitNumber = ui::s(kTricky);
                state().updateUnit(unit);
            }
            QVERIFY(state().checkOut(res.id));
            break;
        }
        QCOMPARE(state().housekeepingTasks().front().unitNumber, ui::s(kTricky));
    }

private slots:
    void initTestCase()
    {
        sharedEngine();
        QVERIFY(clipboard());
    }
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
        arrangeTrickyRows();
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

    // --- what is copied ---

    void aCopiedTableReadsBackAsTheShownRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("locale");
        for (const char* table :
             {"folio", "accounts", "income", "leases", "reservations", "tasks", "staff", "settingsStaff"})
            for (const char* locale : {"C", "de_DE.UTF-8"})
                QTest::addRow("%s %s", table, locale) << QString::fromLatin1(table) << QByteArray(locale);
    }
    void aCopiedTableReadsBackAsTheShownRows()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, locale);
        const LocaleScope scope(locale);
        QVERIFY2(scope.ok(), locale.constData());
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        QCOMPARE(QString::fromLatin1(probe), QString(locale == "C" ? "1.5" : "1,5"));

        if (table == "leases")
            m_store->switchPropertyAt(2);  // the mall
        if (table == "leases") {
            MallLeaseModel lease = state().mallLeases().front();
            lease.tenantName = ui::s(kTricky);
            lease.contactPerson = "@contact";
            lease.areaSqm = 85.25;
            lease.monthlyRent = -500.0;
            lease.camFee = 123456789012.5;
            state().addMallLease(lease);
        }
        QQuickItem* stop = showTable(table);
        QVERIFY(stop);
        stop->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(stop->hasActiveFocus());
        markClipboard();
        const int serial = ui::MessageService::instance()->serial();
        key(Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(clipboard()->mimeData()->hasHtml());

        const Rows copied = tsvRows();
        QCOMPARE(htmlRows(), copied);
        QVERIFY(copied.size() > 1);
        if (table == "income") {
            QCOMPARE(copied.front(), (QStringList{"Section", "Line", "Amount"}));
            const Rows drawn = drawnIncome();
            QCOMPARE(copied.size() - 1, drawn.size());
            for (int i = 0; i < drawn.size(); ++i) {
                QCOMPARE(copied[i + 1].value(1), drawn[i][0]);
                // "$4200.00" drawn, 4200.00 copied.
                QCOMPARE(QStringLiteral("$") + copied[i + 1].value(2), drawn[i][1]);
            }
        }
        // Numbers a spreadsheet reads: no currency sign, no grouping, "." in every locale.
        static const QRegularExpression number(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
        const QList<int> moneyColumns = table == "income" ? QList<int>{2} : shapeOf(table).moneyColumns;
        for (int r = 1; r < copied.size(); ++r)
            for (int c : moneyColumns)
                QVERIFY2(number.match(copied[r].value(c)).hasMatch(), qPrintable(copied[r].join(" | ")));
        if (table != "income") {
            const TableShape shape = shapeOf(table);
            const QAbstractItemModel* model = shownModel(table);
            QVERIFY(model);
            QCOMPARE(copied.front(), shape.header);
            QCOMPARE(copied.size() - 1, model->rowCount());
            for (int r = 0; r < model->rowCount(); ++r)
                QCOMPARE(copied[r + 1], shape.row(model, r));
        }
        QCOMPARE(ui::MessageService::instance()->serial(), serial + 1);
        QCOMPARE(ui::MessageService::instance()->text(),
                 QStringLiteral("\u2713 Table copied (%1 rows)").arg(copied.size() - 1));
    }

    // The rows with typed text come out as typed, one cell each.
    void typedTextStaysOneCellOfCharacters_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::newRow("guest name") << "reservations" << 1 << kTrickyCopied;
        QTest::newRow("charge description") << "folio" << 2 << kTrickyCopied;
        QTest::newRow("login name") << "staff" << 0 << kTrickyCopied;
        QTest::newRow("login phone, a formula") << "staff" << 3 << QStringLiteral("'=1+2");
        QTest::newRow("room of a task") << "tasks" << 0 << kTrickyCopied;
    }
    void typedTextStaysOneCellOfCharacters()
    {
        QFETCH(QString, table);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QQuickItem* stop = showTable(table);
        QVERIFY(stop);
        stop->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(clipboard()->mimeData()->hasHtml());
        const Rows rows = tsvRows();
        const int width = int(rows.front().size());
        bool found = false;
        for (const QStringList& row : rows) {
            QCOMPARE(row.size(), width);
            found = found || row.value(column) == cell;
        }
        QVERIFY2(found, qPrintable(cell));
        QCOMPARE(htmlRows(), rows);
        // The HTML has the markup escaped: no tag of the typed text is a tag in it.
        const QString html = clipboard()->mimeData()->html();
        QVERIFY(!html.contains(QStringLiteral("<b>")));
        QVERIFY(!html.contains(QStringLiteral("<img")));
    }

    void theReservationsCopyOnlyWhatTheFilterShows()
    {
        QQuickItem* stop = showTable("reservations");
        QVERIFY(stop);
        auto* model = shownModel("reservations");
        const int all = model->rowCount();
        QVERIFY(all > 2);
        // Typed into the search field, as a user does.
        QQuickItem* search = findItem(screen(), "searchField");
        search->forceActiveFocus(Qt::TabFocusReason);
        for (const QChar c : QStringLiteral("tricky"))
            QTest::keyClick(window(), c.toLatin1());
        QTRY_COMPARE(model->rowCount(), 1);
        stop->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(clipboard()->mimeData()->hasHtml());
        Rows rows = tsvRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].value(0), QString("BK-TRICKY"));
        QCOMPARE(ui::MessageService::instance()->text(), QStringLiteral("\u2713 Table copied (1 row)"));

        // A status filter that shows nothing copies the header alone.
        search->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window(), Qt::Key_Backspace);
        QTRY_COMPARE(model->rowCount(), all);
        for (const QChar c : QStringLiteral("nobody by this name"))
            QTest::keyClick(window(), c.toLatin1());
        QTRY_COMPARE(model->rowCount(), 0);
        stop->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(tsvRows().size(), 1);
        QCOMPARE(ui::MessageService::instance()->text(), QStringLiteral("\u2713 Table copied (0 rows)"));
    }

    // --- by keyboard and mouse ---

    void ctrlCCopiesOnlyWithTheFocusInTheTable()
    {
        QQuickItem* stop = showTable("reservations");
        QVERIFY(stop);
        // Tab reaches the table.
        QQuickItem* search = findItem(screen(), "searchField");
        search->forceActiveFocus(Qt::TabFocusReason);
        for (int i = 0; i < 10 && focused() != stop; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focused(), stop);
        QCOMPARE(QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name), QString("Reservations table"));

        // In the search field Ctrl+C copies the field's selection, not the table.
        search->forceActiveFocus(Qt::TabFocusReason);
        for (const QChar c : QStringLiteral("zz"))
            QTest::keyClick(window(), c.toLatin1());
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        markClipboard();
        key(Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(clipboard()->text(), QString("zz"));
        QVERIFY(!clipboard()->mimeData()->hasHtml());
        QTest::keyClick(window(), Qt::Key_Backspace);
        QTRY_COMPARE(search->property("text").toString(), QString());

        // On the rail, outside every table, nothing is copied.
        QQuickItem* rail = findByAccessibleName(m_view.item, QStringLiteral("Dashboard"));
        QVERIFY(rail);
        rail->forceActiveFocus(Qt::TabFocusReason);
        markClipboard();
        const int serial = ui::MessageService::instance()->serial();
        key(Qt::Key_C, Qt::ControlModifier);
        QTest::qWait(0);
        QVERIFY(waitForFrame(window()));
        QCOMPARE(clipboard()->text(), QString("before"));
        QCOMPARE(ui::MessageService::instance()->serial(), serial);

        // On a button of a row the table is focused: it copies. Lena Farrow's "Folio",
        // the one a card offers (the other guests' are disabled and take no focus).
        QQuickItem* folioButton = nullptr;
        QTRY_VERIFY((folioButton = findShown(findShown(screen(), "reservationCard1"), "folioButton")) != nullptr);
        QVERIFY(folioButton->isEnabled());
        folioButton->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(clipboard()->mimeData()->hasHtml());
        QCOMPARE(tsvRows().front().value(0), QString("Booking Ref"));
        QCOMPARE(focused(), folioButton);
    }

    void theMenuOpensByKeyAndCopiesByEnter_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("folio, Shift+F10") << "folio" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("folio, Menu key") << "folio" << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("tasks, Menu key") << "tasks" << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("settings logins, Shift+F10") << "settingsStaff" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void theMenuOpensByKeyAndCopiesByEnter()
    {
#ifdef __SANITIZE_ADDRESS__
        // The toolkit's menu never frees a texture it makes, which the leak check
        // reports at exit; the other builds run this.
        QSKIP("the toolkit's menu leaks a texture under the leak check");
#endif
        QFETCH(QString, table);
        QFETCH(int, menuKey);
        QFETCH(int, modifiers);
        QQuickItem* stop = showTable(table);
        QVERIFY(stop);
        stop->forceActiveFocus(Qt::TabFocusReason);
        markClipboard();
        key(menuKey, Qt::KeyboardModifiers(modifiers));
        QObject* menu = findByName(stop, "tableMenu");
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        // The entry is drawn in full, has the focus and says what it does.
        QQuickItem* item = findItem(stop, "copyTableItem");
        QVERIFY(item);
        QTRY_VERIFY(item->hasActiveFocus());
        QCOMPARE(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name), QString("Copy table"));
        const QStringList drawn = visibleTexts(item);
        QVERIFY2(drawn.contains("Copy table") && drawn.contains("Ctrl+C"), qPrintable(drawn.join(", ")));
        // Within the window, where the user looks.
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QVERIFY(QRectF(0, 0, window()->width(), window()->height()).contains(shown));

        key(Qt::Key_Return);
        QTRY_VERIFY(clipboard()->mimeData()->hasHtml());
        QTRY_VERIFY(!menu->property("visible").toBool());
        QVERIFY(tsvRows().size() > 1);
        QTRY_COMPARE(focused(), stop);

        // Escape closes it without copying.
        markClipboard();
        key(menuKey, Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(menu->property("opened").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QCOMPARE(clipboard()->text(), QString("before"));
        QTRY_COMPARE(focused(), stop);
    }

    void aRightClickOpensTheMenu()
    {
#ifdef __SANITIZE_ADDRESS__
        // The toolkit's menu never frees a texture it makes, which the leak check
        // reports at exit; the other builds run this.
        QSKIP("the toolkit's menu leaks a texture under the leak check");
#endif
        QQuickItem* stop = showTable("leases");
        QVERIFY(stop);
        markClipboard();
        const QPoint inside = stop->mapToScene(QPointF(stop->width() / 2, stop->height() / 2)).toPoint();
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, inside);
        QObject* menu = findByName(stop, "tableMenu");
        QTRY_VERIFY(menu->property("opened").toBool());
        click(findItem(stop, "copyTableItem"));
        QTRY_VERIFY(clipboard()->mimeData()->hasHtml());
        QCOMPARE(tsvRows().front().value(0), QString("Unit / Suite"));
        // A left click on the table opens nothing.
        QTRY_VERIFY(!menu->property("visible").toBool());
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(waitForFrame(window()));
        QVERIFY(!menu->property("visible").toBool());
    }

    // --- secrets ---

    void noCopiedTableHoldsTheKeyOrAPassword()
    {
        const QString key = ui::q(state().tenantApiKey());
        // A login made through the dialog, its password typed in.
        shell()->navigateToModule("staff_rbac");
        QQuickItem* add = waitForItem("addStaffButton");
        QVERIFY(add);
        add->forceActiveFocus(Qt::TabFocusReason);
        this->key(Qt::Key_Return);
        QTRY_VERIFY(findByName(m_view.item, "credentialDialog")->property("opened").toBool());
        QQuickItem* dialog = findItem(m_view.item, "credentialDialog");
        typeInto(dialog, "staffNameField", "Nadia Voss");
        typeInto(dialog, "staffEmailField", "nadia@example.com");
        typeInto(dialog, "staffPasswordField", "Pw0rdSecret");
        this->key(Qt::Key_Return);
        QTRY_VERIFY(!findByName(m_view.item, "credentialDialog")->property("visible").toBool());
        // A guest whose name someone pasted the key into.
        ReservationModel r = state().reservations().front();
        r.id = 901;
        r.guestName = "Guest " + state().tenantApiKey();
        state().addReservation(r);

        for (const char* table :
             {"folio", "accounts", "income", "reservations", "tasks", "staff", "settingsStaff", "leases"}) {
            if (QString(table) == "leases")
                m_store->switchPropertyAt(2);
            QQuickItem* stop = showTable(QString::fromLatin1(table));
            QVERIFY2(stop, table);
            stop->forceActiveFocus(Qt::TabFocusReason);
            markClipboard();
            this->key(Qt::Key_C, Qt::ControlModifier);
            QTRY_VERIFY2(clipboard()->mimeData()->hasHtml(), table);
            const QString text = clipboard()->mimeData()->text();
            const QString html = clipboard()->mimeData()->html();
            for (const QString& secret : {key, QStringLiteral("Pw0rdSecret")}) {
                QVERIFY2(!text.contains(secret), table);
                QVERIFY2(!html.contains(secret), table);
            }
            if (QString(table) == "staff")
                QVERIFY(text.contains("Nadia Voss"));
            if (QString(table) == "reservations")
                QVERIFY(text.contains("Guest [API key hidden]"));
        }
    }
};

QTEST_MAIN(TableCopyTest)

#include "table_copy_test.moc"
