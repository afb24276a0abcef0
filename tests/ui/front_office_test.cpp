// Front-office screens loaded for real: dashboard, reservations, tape chart and
// housekeeping, alone and through the navigation shell.

#include "ui_test_support.h"

#include "core/format.h"
#include "core/front_office_rules.h"
#include "dashboard_view_model.h"
#include "housekeeping_view_model.h"
#include "qt_convert.h"
#include "reservations_view_model.h"
#include "tape_chart_view_model.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

#include <functional>

using namespace corvel;
using namespace corvel::test;

namespace {

// A missing object yields a text that names it, so a failed QCOMPARE prints "<missing kpiValue0>"
// instead of an empty string. An object that exists but has no text property still reads as an
// empty string.
QString textOf(QObject* root, const QString& objectName)
{
    QObject* o = findByName(root, objectName);
    return o ? o->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

// The pointer leads into the state's own unit list, so it holds only until that list is replaced,
// as a property switch does. Tests that edit a unit copy it first, change the copy and hand it to
// updateUnit. The number must exist in the property now chosen, because callers dereference the
// result directly.
const UnitModel* unitNumbered(const PmsState& state, const std::string& number)
{
    for (const auto& u : state.units())
        if (u.unitNumber == number)
            return &u;
    return nullptr;
}

// The Dialog/Popup object of a screen by objectName, and whether it is open.
bool isOpen(QObject* root, const QString& objectName)
{
    // In Qt Quick Controls "opened" is true only when the popup is visible and neither its enter
    // nor its exit transition runs. Tests therefore wait for popupAtRest before asking, otherwise
    // a dialog still fading in would read as closed. A missing object also reads as closed.
    QObject* o = findByName(root, objectName);
    return o && o->property("opened").toBool();
}

// A missing list gives the single entry "<missing>", so a failed contains check that prints the
// joined texts shows that the list itself was not found rather than that it was empty.
QStringList listTexts(QQuickItem* root, const QString& objectName)
{
    auto* item = findItem(root, objectName);
    return item ? visibleTexts(item) : QStringList{QStringLiteral("<missing>")};
}

// Builds delegates made asynchronously only when told: a list's rows past the screen
// (its cache buffer) stay half-built until then, as they do on a busy machine.
class HeldIncubation : public QQmlIncubationController {
public:
    // Up to 1000 rounds of 50 ms each, so about 50 seconds at most: an object that does not finish
    // incubating cannot hang the test run. With nothing left to build the loop ends at once.
    void finish()
    {
        for (int i = 0; i < 1000 && incubatingObjectCount() > 0; ++i)
            incubateFor(50);
    }
};

}  // namespace

// Qt Test runs each private slot as a test and calls init() before and cleanup() after it, once
// per data row where a slot named with _data supplies rows. Every row therefore starts from a new
// store, and no test may rely on what another one changed. Tests call load() for a screen, reach
// its view model with vm(), act through the window or the store, and compare what is drawn with
// what the state holds.
class FrontOfficeTest : public QObject {
    Q_OBJECT

private:
    // Declared before the shell and the view, which use raw pointers to it. Members are destroyed
    // in reverse order, so the store goes last even when cleanup() has not already released it.
    std::unique_ptr<ui::Store> m_store;
    std::unique_ptr<ui::ShellModel> m_shell;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    // Replaces the screen shown. The new view is loaded before the old one is destroyed, since the
    // right-hand side of the assignment runs first; both are bound to the same store and shell for
    // that moment. The views receive raw pointers, and ownership stays with this class.
    void load(const QString& file, int width = 1280, int height = 800)
    {
        m_view =
            loadView(QStringLiteral("views/") + file,
                     {{"store", QVariant::fromValue(m_store.get())}, {"shell", QVariant::fromValue(m_shell.get())}},
                     width, height);
        // QVERIFY returns only from load(), not from the test that called it. The failure is
        // recorded, but the test goes on with an empty item.
        QVERIFY(m_view.item);
    }
    template <typename T>
    T* vm() const
    {
        // Finds the first descendant of that type in the QObject tree, so the view model must be a
        // child object of the screen. The result is null when the screen did not load or holds no
        // such model, and it dies with the view: ask again after another load().
        return m_view.item ? m_view.item->findChild<T*>() : nullptr;
    }
    // Lets tests add records or change units without passing through the store's own actions and
    // their permission checks, and read results back. The screens still have to follow such
    // changes, usually after a waitForFrame.
    PmsState& state() { return m_store->mutableState(); }
    // The folio's balance as the store holds it, checked against its totals (charges
    // minus payments, never below 0).
    double folioBalance()
    {
        // Needs an active folio. A mismatch is reported with qWarning because QVERIFY cannot be
        // used in a function that returns a value; the warning guard set up in init() makes it
        // count. Half a cent of tolerance absorbs floating-point error. Charges of 100 and
        // payments of 130 give an owed balance of 0, not -30.
        const FolioModel& folio = *state().activeFolio();
        const double owed = std::max(0.0, folio.totalCharges - folio.totalPayments);
        if (std::abs(folio.balance - owed) > 0.005)
            qWarning("folio balance %f is not its totals' %f", folio.balance, owed);
        return folio.balance;
    }
    // Built from the present balance at each call, so the expected text moves with the postings a
    // test makes. It fits a folio that owes or is settled; once the guest is in credit the card
    // adds a further part, which the posting test builds itself.
    QString lenasRefLine()
    {
        return QStringLiteral("Ref: BK-2026-001 \u2022 Folio Bal: ") + ui::q(formatMoney(folioBalance()));
    }

private slots:
    void init()
    {
        // Comes first, so that warnings raised while the store and the shell are built are heard
        // as well.
        m_guard = new WarningGuard();
        m_store = makeStore();
        m_shell = std::make_unique<ui::ShellModel>();
        m_shell->setStore(m_store.get());
    }
    void cleanup()
    {
        // The order matters: the view's bindings read the shell and the store through raw
        // pointers, and the shell points to the store. Releasing the store first would leave live
        // bindings reading freed objects.
        m_view = {};
        m_shell.reset();
        m_store.reset();
        // What the view left behind (posted events, objects to delete) is handled now, so
        // anything it says on the way is heard.
        QCoreApplication::sendPostedEvents();
        // The general call above may leave deferred deletes in the queue, as Qt ties them to the
        // event loop level they were posted from. Naming the event type has them carried out here,
        // before the warnings are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        expectNoWarnings(m_guard);
    }

    // --- dashboard ---

    void dashboardShowsTheSeedFigures()
    {
        load("DashboardView.qml");
        QCOMPARE(textOf(m_view.item, "kpiValue0"), QString("78.5%"));
        // The figures on these cards carry at least one decimal ("$310.0"), while booking amounts
        // further down carry two ("$1120.00"). The two formats are separate and both are checked
        // as exact text.
        QCOMPARE(textOf(m_view.item, "kpiValue1"), QString("$310.0"));
        // This figure agrees with the two cards before it: 78.5% of 310.0 is 243.35.
        QCOMPARE(textOf(m_view.item, "kpiSub1"), QString("RevPAR: $243.35"));
        QCOMPARE(textOf(m_view.item, "kpiValue2"), QString("$14880.0"));
        QCOMPARE(textOf(m_view.item, "kpiValue3"), QString("14 In / 9 Out"));
        QCOMPARE(textOf(m_view.item, "kpiSub3"), QString("48 In-house guests"));
        QCOMPARE(textOf(m_view.item, "rolePill"), QString("SUPER ADMINISTRATOR"));
        QCOMPARE(textOf(m_view.item, "greeting"), QString("Good day, Gregor Ashdown!"));
        QCOMPARE(textOf(m_view.item, "bannerProperty"), QString("Property: The Grand Azure Luxury Hotel"));
        const QStringList bookings = listTexts(m_view.item, "bookingsList");
        QVERIFY2(bookings.contains("Deluxe Ocean King (Unit 102) \u2022 Ref: BK-2026-001"),
                 qPrintable(bookings.join('|')));
        QVERIFY(bookings.contains("$1120.00"));
        QVERIFY(bookings.contains("CHECKED_IN"));
        QVERIFY(bookings.contains("CONFIRMED"));
    }

    // The banner's fill is drawn: the gradient's two colours at its corners, in both
    // themes, and its rounded corner leaves the page showing.
    void dashboardBannerIsPainted_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        QTest::newRow("light") << false << QColor("#1A73E8") << QColor("#1557B0");
        QTest::newRow("dark") << true << QColor("#1E1B4B") << QColor("#172554");
    }
    void dashboardBannerIsPainted()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        // Set before the screen is loaded, and undone by the scope guard on every way out,
        // including an early return from a failed QVERIFY. The theme is shared by the whole
        // process, so a dark theme left behind would change the colours later tests compare.
        setDarkTheme(dark);
        const auto lightAgain = qScopeGuard([] { setDarkTheme(false); });
        load("DashboardView.qml");
        QQuickItem* banner = findItem(m_view.item, "headerBanner");
        QVERIFY(banner);
        // The grabbed image covers the whole window, so the banner's rectangle has to be in scene
        // coordinates. Its units are used as image pixels directly, which holds at a device pixel
        // ratio of 1.
        const QRectF r = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
        // Allows 6 steps per colour channel. The samples lie a little way inside the gradient,
        // where the colour has already moved slightly from its end stop.
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
                   std::abs(a.blue() - b.blue()) <= 6;
        };
        QColor topLeft, bottomRight, corner;
        // Grabs a new image at each call because QTRY_VERIFY2 repeats it until the colours match
        // or time runs out. The samples are kept outside the lambda so that the failure text and
        // the corner check below use the last grab.
        const auto painted = [&] {
            const QImage image = m_view.window->grabWindow();
            // 20 pixels in from the edges is past the rounding of the corner, so this reads the
            // fill itself.
            topLeft = image.pixelColor(QPoint(int(r.left()) + 20, int(r.top()) + 20));
            bottomRight = image.pixelColor(QPoint(int(r.right()) - 20, int(r.bottom()) - 20));
            // One pixel in from the corner lies outside the curve of a rounded corner, so the page
            // should show there. A banner drawn with square corners would give the start colour
            // instead.
            corner = image.pixelColor(QPoint(int(r.left()) + 1, int(r.top()) + 1));
            return near(topLeft, start) && near(bottomRight, end);
        };
        // The theme fades in over a moment.
        QTRY_VERIFY2(painted(), qPrintable(topLeft.name() + ' ' + bottomRight.name()));
        QVERIFY2(!near(corner, start), qPrintable(corner.name()));
    }

    // The property selector draws the chosen property only, no label of its own; screen
    // readers still hear what it is for, and the keyboard still switches the property.
    void dashboardPropertySelectorDrawsNoLabel()
    {
        load("DashboardView.qml");
        QQuickItem* selector = findItem(m_view.item, "propertySelector");
        QVERIFY(selector);
        // The label must not be drawn, yet the accessible name below must still carry it. Checking
        // both keeps someone from removing the label for screen readers together with the drawn
        // one.
        QVERIFY(!visibleTexts(m_view.item).contains("Switch Property"));
        QCOMPARE(findItem(selector, "shownEntry")->property("text").toString(),
                 QString("The Grand Azure Luxury Hotel"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(selector);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QString("Switch Property"));
        QCOMPARE(iface->text(QAccessible::Description), QString("The Grand Azure Luxury Hotel"));

        // Keyboard path: Space opens the list, Down moves from the first property to the second,
        // Return takes it. That is why the result is compared with properties().at(1). The test
        // waits for the popup to be fully open first, so the Down key reaches the list.
        selector->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        auto* popup = selector->property("popup").value<QObject*>();
        QTRY_VERIFY(popup->property("opened").toBool());
        QTest::keyClick(m_view.window.get(), Qt::Key_Down);
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        // Waits on "visible" rather than "opened": "opened" already turns false when the closing
        // transition starts, while the popup's texts are still on the screen.
        QTRY_VERIFY(!popup->property("visible").toBool());
        QCOMPARE(m_store->state().currentProperty().id, m_store->state().properties().at(1).id);
        QQuickItem* shown = findItem(selector, "shownEntry");
        QCOMPARE(shown->property("text").toString(), ui::q(m_store->state().properties().at(1).name));
        QVERIFY(!visibleTexts(m_view.item).contains("Switch Property"));
    }

    void dashboardBreakdownCountsUnitsPerStatus_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<int>("total");
        // The four counts are available, occupied, reserved and dirty, in that order, and they add
        // up to the total: 2 + 2 + 1 + 1 = 6. The "1 units" wording is what the screen shows for a
        // single unit.
        QTest::newRow("hotel") << 0 << QStringList{"2 units", "2 units", "1 units", "1 units"} << 6;
        QTest::newRow("mall") << 2 << QStringList{"2 units", "3 units", "0 units", "0 units"} << 5;
    }
    void dashboardBreakdownCountsUnitsPerStatus()
    {
        QFETCH(int, property);
        QFETCH(QStringList, counts);
        QFETCH(int, total);
        load("DashboardView.qml");
        // Switched after loading, so the row also proves that a screen already shown recounts its
        // units.
        m_store->switchPropertyAt(property);
        QVERIFY(waitForFrame(m_view.window.get()));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(textOf(m_view.item, QString("breakdownCount%1").arg(i)), counts[i]);
            auto* bar = findItem(m_view.item, QString("breakdownBar%1").arg(i));
            QVERIFY(bar);
            // The bar's share of its track is the count over the total. In the hotel row the first
            // bar has 2 of 6, a third of the track, and in the mall row a count of 0 gives a bar
            // of no width. Half a pixel is allowed for rounding.
            const double n = counts[i].split(' ').first().toDouble();
            QVERIFY(qAbs(bar->width() - bar->parentItem()->width() * n / total) < 0.5);
        }
    }

    // The records a property switch leaves are freed while the event loop idles, and
    // the screen shown has the new property's from the start.
    void aSwitchFreesTheOldPropertyWhileIdle()
    {
        load("ReservationsView.qml");
        // Enough records that freeing them cannot finish in a single idle slice. With the three
        // seeded bookings the list holds 3003.
        for (int i = 0; i < 3000; ++i) {
            NewReservationInput input;
            input.guestName = "Guest " + std::to_string(i);
            input.nights = 1;
            input.nightlyRate = 150.0;
            state().addReservation(buildNewReservation(state(), input));
        }
        QCOMPARE(vm<ui::ReservationsViewModel>()->reservations()->rowCount(), 3003);
        m_store->switchPropertyAt(1);
        // Directly after the switch two things hold together: the old records still exist, set
        // aside, and the list already shows only the 3 of the new property. No event loop has run
        // yet, so hasRetired() must be true here. QTRY_VERIFY below then spins the loop and lets
        // the idle work drain.
        QVERIFY(state().hasRetired());
        QCOMPARE(vm<ui::ReservationsViewModel>()->reservations()->rowCount(), 3);
        // More than one slice's worth, so it takes several turns of the loop.
        QTRY_VERIFY(!state().hasRetired());
        QCOMPARE(state().reservations().size(), std::size_t{3});
    }

    void dashboardBreakpoints_data()
    {
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("sideBySide");
        // The widths sit on both sides of each limit. Above 1100 there are 4 columns, above 650
        // there are 2, and otherwise 1. The bookings and the breakdown stand side by side only
        // above 900. A limit written as "at least" instead of "more than" fails the 1100, 900 or
        // 650 row.
        QTest::newRow("1101") << 1101 << 4 << true;
        QTest::newRow("1100") << 1100 << 2 << true;
        QTest::newRow("901") << 901 << 2 << true;
        QTest::newRow("900") << 900 << 2 << false;
        QTest::newRow("651") << 651 << 2 << false;
        QTest::newRow("650") << 650 << 1 << false;
    }
    void dashboardBreakpoints()
    {
        QFETCH(int, contentWidth);
        QFETCH(int, columns);
        QFETCH(bool, sideBySide);
        // The page has 24 of margin on each side.
        load("DashboardView.qml", contentWidth + 48, 900);
        // Checked before the rest, so a changed page margin shows up here and not as a puzzling
        // column count. For 1101 the window is 1149 wide.
        QCOMPARE(m_view.item->property("contentWidth").toDouble(), double(contentWidth));
        QCOMPARE(m_view.item->property("kpiColumns").toInt(), columns);
        QCOMPARE(m_view.item->property("sideBySide").toBool(), sideBySide);
        // What is laid out, not only the number: cards on one row share their y.
        auto* first = findItem(m_view.item, "kpiCard0");
        auto* second = findItem(m_view.item, "kpiCard1");
        auto* fourth = findItem(m_view.item, "kpiCard3");
        QVERIFY(first && second && fourth);
        // The second card shares the first one's row as soon as there are two columns; the fourth
        // does so only with four. With two columns the fourth card falls in the second row, which
        // is how the pair of checks tells 1, 2 and 4 apart.
        QCOMPARE(first->y() == second->y(), columns > 1);
        QCOMPARE(first->y() == fourth->y(), columns == 4);
        auto* bookings = findItem(m_view.item, "bookingsCard");
        auto* breakdown = findItem(m_view.item, "breakdownCard");
        QCOMPARE(bookings->y() == breakdown->y(), sideBySide);
        // The bookings card takes three parts of the width to the breakdown's two, for example 600
        // beside 400. The ratio only means something while both stand in one row.
        if (sideBySide)
            QVERIFY(qAbs(bookings->width() / breakdown->width() - 1.5) < 0.02);
    }

    void dashboardRoleSelector_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("newReservation");
        QTest::addColumn<bool>("nightAudit");
        // The index is the position in the selector's five entries, listed in the test below. The
        // last two roles are valid logins without an entry, so the selector must fall back to -1.
        // Position 3, the mall manager, is covered by the next test. The two flags say which quick
        // actions the role may see.
        QTest::newRow("super admin") << "super_admin" << 0 << true << true;
        QTest::newRow("front desk") << "front_desk" << 1 << true << false;
        QTest::newRow("accountant") << "accountant" << 2 << false << true;
        QTest::newRow("housekeeper") << "housekeeper" << 4 << false << false;
        QTest::newRow("general manager") << "general_manager" << -1 << true << true;
        QTest::newRow("night auditor") << "night_auditor" << -1 << false << true;
    }
    void dashboardRoleSelector()
    {
        QFETCH(QString, role);
        QFETCH(int, index);
        QFETCH(bool, newReservation);
        QFETCH(bool, nightAudit);
        load("DashboardView.qml");
        // Set on the store and not through the selector, so this checks that the selector follows
        // a role changed elsewhere.
        m_store->setDemoRole(role);
        QVERIFY(waitForFrame(m_view.window.get()));
        auto* selector = findItem(m_view.item, "roleSelector");
        QVERIFY(selector);
        QCOMPARE(selector->property("currentIndex").toInt(), index);
        // What the selector shows: the entry's text, or nothing for the other roles.
        const QStringList names{"Super Admin", "Front Desk Agent", "Chief Accountant", "Mall Manager", "Housekeeper"};
        const QStringList shown = visibleTexts(selector);
        // Entry i may be visible only when it is the chosen one. With an index of -1 no i matches,
        // so none of the five names may be drawn.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(shown.contains(names[i]), i == index);
        QCOMPARE(findItem(m_view.item, "newReservationButton")->isVisible(), newReservation);
        QCOMPARE(findItem(m_view.item, "nightAuditButton")->isVisible(), nightAudit);
        QVERIFY(findItem(m_view.item, "tapeChartButton")->isVisible());
    }

    void dashboardRoleSelectorSwitchesTheLogin()
    {
        load("DashboardView.qml");
        auto* model = vm<ui::DashboardViewModel>();
        QVERIFY(model);
        // The argument is a position in the selector, and 3 must reach the store as
        // "mall_manager".
        model->chooseRole(3);
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(m_store->currentUserRole(), QString("mall_manager"));
        QCOMPARE(findItem(m_view.item, "roleSelector")->property("currentIndex").toInt(), 3);
        // Out of range (an empty choice) changes nothing.
        model->chooseRole(-1);
        // The entries run from 0 to 4, so -1 and 5 are the nearest values outside the range on
        // either side. Both must leave the role set above as it was.
        model->chooseRole(5);
        QCOMPARE(m_store->currentUserRole(), QString("mall_manager"));
    }

    void dashboardNightAuditTwice()
    {
        load("DashboardView.qml");
        auto* messages = ui::MessageService::instance();
        // The message service is one instance for the whole process, so its serial carries on from
        // earlier tests. Only the difference from this value can be compared.
        const int before = messages->serial();
        auto* button = findItem(m_view.item, "nightAuditButton");
        // The audit changes one figure: that card shows the new value, and no card is
        // built anew for it.
        QList<QPointer<QQuickItem>> cards;
        // A QPointer turns null when its item is destroyed. A plain pointer could match again by
        // chance if a rebuilt card were placed at the same address, so the check below asks for
        // both: still alive, and still the same item.
        for (int i = 0; i < 4; ++i)
            cards << QPointer<QQuickItem>(findItem(m_view.item, QStringLiteral("kpiCard%1").arg(i)));
        click(button);
        click(button);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(cards[i]);
            QCOMPARE(findItem(m_view.item, QStringLiteral("kpiCard%1").arg(i)), cards[i].data());
        }
        // Both audits show the same text, so the text alone cannot tell one message from two. The
        // serial has to rise by one for each click.
        QCOMPARE(messages->serial(), before + 2);
        QCOMPARE(messages->text(), QString("\u2713 Night Audit simulated: Room rates rolled, tax "
                                           "posted, General Ledger updated!"));
        QCOMPARE(messages->color(), QColor(0xFF10B981));
        // Two audits add 4900 to the seeded 14880, which is 2450 for each. A second click that was
        // dropped would leave 17330.
        QCOMPARE(textOf(m_view.item, "kpiValue2"), QString("$19780.0"));
    }

    void dashboardQuickActionsNavigate_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("module");
        QTest::newRow("new reservation") << "newReservationButton"
                                         << "reservations";
        QTest::newRow("tape chart") << "tapeChartButton"
                                    << "tape_chart";
        QTest::newRow("view all") << "viewAllButton"
                                  << "reservations";
        QTest::newRow("room matrix") << "roomMatrixButton"
                                     << "tape_chart";
    }
    void dashboardQuickActionsNavigate()
    {
        QFETCH(QString, button);
        QFETCH(QString, module);
        load("DashboardView.qml", 1400, 1000);
        auto* item = findItem(m_view.item, button);
        QVERIFY(item);
        click(item);
        // The dashboard does not switch screens itself here: the request arrives at the shell
        // model passed to the view, and that is where the result is read.
        QCOMPARE(m_shell->activeModule(), module);
    }

    void dashboardShowsTbdAndLongNamesOnOneLine()
    {
        load("DashboardView.qml");
        ReservationModel r;
        // The next id after the three seeded bookings. No unit number is set, which is what makes
        // the row read "Unit TBD".
        r.id = 4;
        r.bookingRef = "BK-2026-004";
        r.roomType = "Deluxe Ocean King";
        // Two thousand Hebrew letters followed by an emoji: right-to-left text, several bytes per
        // letter in UTF-8, and a character outside the 16-bit range at the end. The name has no
        // place to break until the blank near its end.
        r.guestName = QString(2000, QChar(u'\u05D0')).toStdString() + " \U0001F600";
        r.status = "confirmed";
        r.totalAmount = 1120;
        state().addReservation(r);
        QVERIFY(waitForFrame(m_view.window.get()));
        auto* list = findItem(m_view.item, "bookingsList");
        QCOMPARE(list->property("count").toInt(), 4);
        const QStringList texts = visibleTexts(list);
        QVERIFY(texts.contains("Deluxe Ocean King (Unit TBD) \u2022 Ref: BK-2026-004"));
        // The long name is cut to the row, not wrapped over it.
        const QString longName = QString::fromStdString(r.guestName);
        // Counts the text items that carry the long name. Without this count a visit that found
        // none would pass, since the checks sit inside the condition.
        int cut = 0;
        // Declared as std::function because the lambda calls itself. A QVERIFY that fails inside
        // returns only from the current call; Qt Test still records the failure for the whole
        // test.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && item->property("text").toString() == longName) {
                QVERIFY(item->property("truncated").toBool());
                // A single line fits under 30 pixels, so a name wrapped onto a second line would
                // exceed it. The width check rules out an item squeezed to nothing, which would
                // also count as cut.
                QVERIFY(item->height() < 30);
                QVERIFY(item->width() > 0);
                ++cut;
            }
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(list);
        QCOMPARE(cut, 1);
    }

    // --- reservations ---

    void reservationsFilter_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("refs");
        const QStringList all{"BK-2026-001", "BK-2026-002", "BK-2026-003"};
        QTest::newRow("all") << "all"
                             << "" << all;
        QTest::newRow("checked in") << "checked_in"
                                    << "" << QStringList{"BK-2026-001", "BK-2026-002"};
        QTest::newRow("confirmed") << "confirmed"
                                   << "" << QStringList{"BK-2026-003"};
        QTest::newRow("checked out") << "checked_out"
                                     << "" << QStringList{};
        QTest::newRow("lower-case ref") << "all"
                                        << "bk-2026-002" << QStringList{"BK-2026-002"};
        QTest::newRow("name in capitals") << "all"
                                          << "LENA" << QStringList{"BK-2026-001"};
        // Blanks are searched for literally. A single blank finds all three bookings, as every
        // guest has one between first name and surname.
        QTest::newRow("one blank") << "all"
                                   << " " << all;
        // Nothing in the searched texts has a blank in front of "Lena", so this finds no booking.
        // A search that trimmed its input would find one.
        QTest::newRow("blank not trimmed") << "all"
                                           << " lena" << QStringList{};
        QTest::newRow("phone not searched") << "all"
                                            << "+1" << QStringList{};
        QTest::newRow("email not searched") << "all"
                                            << "example.com" << QStringList{};
        // Both conditions must hold together: Ines Calloway's booking is confirmed, not checked
        // in, so her name finds nothing under this filter.
        QTest::newRow("both filters") << "checked_in"
                                      << "ines" << QStringList{};
    }
    void reservationsFilter()
    {
        QFETCH(QString, status);
        QFETCH(QString, search);
        QFETCH(QStringList, refs);
        load("ReservationsView.qml");
        auto* model = vm<ui::ReservationsViewModel>();
        QVERIFY(model);
        // The filter is set before anything is typed, so the two are combined in the order a user
        // would often use them.
        model->setStatusFilter(status);
        // Typed into the real field, one keystroke at a time.
        auto* field = findItem(m_view.item, "searchField");
        QVERIFY(field);
        field->forceActiveFocus();
        // Each character is sent as a Latin-1 key, so the search texts in the rows must stay
        // within Latin-1.
        for (QChar c : search)
            QTest::keyClick(m_view.window.get(), c.toLatin1());
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(model->searchText(), search);
        QStringList shown;
        // Read from the filtered model rather than from the cards, as a list view may not have
        // built a card for a row off the screen. The role number is looked up by name, which keeps
        // the test independent of the role numbering.
        for (int i = 0; i < model->reservations()->count(); ++i)
            shown << model->reservations()
                         ->index(i, 0)
                         .data(model->reservations()->roleNames().key("bookingRef"))
                         .toString();
        QCOMPARE(shown, refs);
        QCOMPARE(textOf(m_view.item, "screenSubtitle"), QString("%1 Bookings Found").arg(refs.size()));
        QCOMPARE(findItem(m_view.item, "noReservationsText")->isVisible(), refs.isEmpty());
    }

    // A search and a filter that leave no row while the list is still building a row
    // past the screen, then a theme switch: the list gives up that row quietly (the
    // warning guard hears any complaint from the toolkit).
    void reservationsEmptiedWhileARowIsBuilt()
    {
        // Twenty more bookings make the list longer than the 500-pixel window used below, so there
        // are rows past the bottom edge for the list to build ahead.
        for (int i = 0; i < 20; ++i) {
            NewReservationInput input;
            input.guestName = "Guest " + std::to_string(i);
            input.nights = 1;
            input.nightlyRate = 150.0;
            state().addReservation(buildNewReservation(state(), input));
        }
        // Declared before the restoring guard on purpose. Locals are destroyed in reverse order,
        // so the guard first finishes what is still half-built and puts the former controller
        // back, and only then does this object go. The engine is shared with the other tests and
        // must not keep a pointer to it.
        HeldIncubation held;
        QQmlEngine& engine = sharedEngine();
        QQmlIncubationController* before = engine.incubationController();
        engine.setIncubationController(&held);
        const auto restore = qScopeGuard([&] {
            held.finish();
            engine.setIncubationController(before);
        });
        // Loaded after the controller is in place, otherwise the asynchronous rows would be handed
        // to the former one and be built normally.
        load("ReservationsView.qml", 1280, 500);
        auto* model = vm<ui::ReservationsViewModel>();
        QVERIFY(model);
        QVERIFY(model->reservations()->count() > 10);
        // The list reaches for rows past the screen (built, or being built) a moment
        // after the first rows are shown.
        auto* list = findItem(m_view.item, "reservationList");
        QVERIFY(list);
        // True when a visible reservation card starts at or below the bottom edge of the list,
        // meaning it was built ahead of being scrolled to. Other children of the content item are
        // skipped by their object name.
        const auto rowPastTheScreen = [list] {
            auto* content = list->property("contentItem").value<QQuickItem*>();
            for (QQuickItem* row : content->childItems())
                if (row->objectName().startsWith("reservationCard") && row->isVisible() &&
                    row->mapToItem(list, QPointF(0, 0)).y() >= list->height())
                    return true;
            return false;
        };
        // Either state will do: a row is being built right now, or one past the edge is already
        // there. Which of them is met first depends on timing, so waiting for just one could run
        // out of time.
        QTRY_VERIFY(held.incubatingObjectCount() > 0 || rowPastTheScreen());

        auto* field = findItem(m_view.item, "searchField");
        QVERIFY(field);
        field->forceActiveFocus();
        for (QChar c : QStringLiteral("zzz"))
            QTest::keyClick(m_view.window.get(), c.toLatin1());
        model->chooseStatus(2);
        QCOMPARE(model->reservations()->count(), 0);
        // Changes the theme colours that bindings depend on, while the list is giving up the
        // unfinished row. A binding evaluated in a row whose data is gone would print a warning
        // here.
        setDarkTheme(!themeSingleton()->property("dark").toBool());
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY(findItem(m_view.item, "noReservationsText")->isVisible());
        // The screen is left (another module shown) while the row is still unbuilt.
        m_view = {};
        // Carries out the deferred deletes left by dropping the view while the holding controller
        // is still installed. The warnings are taken after this, so that complaints from the
        // teardown are included.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList warnings = m_guard->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        setDarkTheme(false);
    }

    void reservationCardTexts()
    {
        load("ReservationsView.qml");
        const QStringList texts = visibleTexts(findItem(m_view.item, "reservationList"));
        for (const char* t : {"Lena Farrow", "PLATINUM", "GOLD", "SILVER", "$1120.00", "$280/night", "$450/night",
                              "Executive Double Suite (Unit 202) \u2022 Dates: 2026-10-14 \u2192 2026-10-17",
                              "Ref: BK-2026-002 \u2022 Folio Bal: $0.00"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), t);
        // Lena Farrow holds the folio: her card shows its balance.
        QVERIFY2(texts.contains(lenasRefLine()), qPrintable(lenasRefLine()));
        // A tier badge is built only on the cards of guests with a tier: a new guest has none.
        // A search shows only her, then all again: the cards are reused by other guests, and
        // each gains or loses its badge with them.
        auto* model = vm<ui::ReservationsViewModel>();
        // The fourth argument is a position in the dialog's nights choice and not a number of
        // nights: position 2 stands for 3 nights, as the totals in the rate test show.
        model->createReservation(QStringLiteral("Ada Plain"), QString(), QString(), 2, QStringLiteral("280.0"));
        // The sequence is all, only her, all again. Reuse can go wrong in both directions: a card
        // taken over from a guest with a tier must lose its badge, and one given back must gain
        // it.
        for (const QString& search : {QString(), QStringLiteral("Ada Plain"), QString()}) {
            model->setSearchText(search);
            QVERIFY(waitForFrame(m_view.window.get()));
            int tiered = 0, plain = 0;
            for (QQuickItem* card :
                 findItem(m_view.item, "reservationList")->property("contentItem").value<QQuickItem*>()->childItems()) {
                // The content item can also hold hidden cards and children that are not cards.
                // Counting those would judge a card that nobody sees, so they are skipped.
                if (!card->isVisible() || !card->objectName().startsWith("reservationCard"))
                    continue;
                const QString tier = card->property("tierText").toString();
                QQuickItem* badge = findItem(card, "tierBadge");
                // Checks that the badge item exists exactly when there is a tier. Hiding it would
                // not be enough: the test asks for it not to be built.
                QCOMPARE(badge != nullptr, !tier.isEmpty());
                if (badge)
                    QCOMPARE(badge->property("text").toString(), tier);
                (tier.isEmpty() ? plain : tiered) += 1;
            }
            QVERIFY(plain > 0);
            // With no search there must be cards of both kinds. With her name as the search only
            // her card without a tier may remain, so the tiered count has to be 0.
            QCOMPARE(tiered > 0, search.isEmpty());
        }
        // Owed balance in red, settled in green (light theme).
        auto* owed = findItem(findItem(m_view.item, "reservationCard1"), "refLine");
        auto* settled = findItem(findItem(m_view.item, "reservationCard2"), "refLine");
        QCOMPARE(owed->property("color").value<QColor>(), QColor(0xFFB91C1C));
        QCOMPARE(settled->property("color").value<QColor>(), QColor(0xFF047857));
    }

    // Each card: avatar, details and amounts side by side inside its padding, each centred
    // on the card, the details taking the width left and cutting a long name short before
    // the tier badge, the amounts and buttons flush right; at the default width and a
    // narrow one, with a guest whose name is far too long.
    void reservationCardsKeepTheirPartsApart_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280") << 1280;
        QTest::newRow("800") << 800;
    }
    void reservationCardsKeepTheirPartsApart()
    {
        QFETCH(int, width);
        // Four copies joined and trimmed, so that the name is too long for the details column at
        // both widths.
        const QString longName = QStringLiteral("Maximiliana Ottilie Wolkenstein-Trostburg ").repeated(4).trimmed();
        load("ReservationsView.qml", width, 800);
        auto* model = vm<ui::ReservationsViewModel>();
        QVERIFY(model->createReservation(longName, QString(), QString(), 2, QStringLiteral("280.0")));
        QVERIFY(waitForFrame(m_view.window.get()));
        // Padding and gap are taken from the theme, so a change of spacing there moves the
        // expectation along with the layout.
        const qreal padding = themeSingleton()->property("cardPaddingCompact").toReal();
        const qreal gap = themeSingleton()->property("spaceLg").toReal();
        int cards = 0, tiered = 0;
        bool sawLongName = false;
        // Run twice, on the full list and on the searched one. The counters live outside and add
        // up over both runs. A card that is not visible is left out, because its geometry may be
        // out of date.
        const auto checkCards = [&] {
            for (QQuickItem* card :
                 findItem(m_view.item, "reservationList")->property("contentItem").value<QQuickItem*>()->childItems()) {
                if (!card->isVisible() || !card->objectName().startsWith("reservationCard"))
                    continue;
                ++cards;
                const QString who = card->property("guestName").toString();
                QQuickItem* avatar = findItem(card, "cardAvatar");
                QQuickItem* details = findItem(card, "cardDetails");
                QQuickItem* amounts = findItem(card, "cardAmounts");
                QQuickItem* buttons = findItem(card, "cardButtons");
                QQuickItem* name = findItem(card, "guestName");
                QVERIFY(avatar && details && amounts && buttons && name);
                QCOMPARE(avatar->x(), padding);
                // Left to right the layout is padding, avatar, gap, details, gap, amounts,
                // padding. The avatar and the details are pinned from the left and the amounts
                // from the right, so the details are the only part that gives way on a narrow
                // card.
                QCOMPARE(details->x(), avatar->x() + avatar->width() + gap);
                QVERIFY2(details->x() + details->width() <= amounts->x() - gap + 0.5, qPrintable(who));
                QVERIFY2(qAbs(amounts->x() + amounts->width() - (card->width() - padding)) <= 0.5, qPrintable(who));
                // The card is as tall as its tallest part plus the padding above and below. Parts
                // of 48, 60 and 72 with a padding of 12 would make a card of 96.
                const qreal tallest = std::max({avatar->height(), details->height(), amounts->height()});
                QCOMPARE(card->height(), tallest + 2 * padding);
                for (QQuickItem* part : {avatar, details, amounts})
                    QVERIFY2(qAbs(part->y() + part->height() / 2 - card->height() / 2) <= 1.0, qPrintable(who));
                QVERIFY2(qAbs(buttons->x() + buttons->width() - amounts->width()) <= 1.0, qPrintable(who));
                // The name stays within the details, and the tier badge after it.
                const QRectF n = name->mapRectToItem(details, QRectF(0, 0, name->width(), name->height()));
                // The name is mapped into the details' coordinates first, since it may sit in a
                // nested row whose own x says nothing about the column's edge.
                QVERIFY2(n.left() >= 0 && n.right() <= details->width() + 0.5, qPrintable(who));
                if (QQuickItem* badge = findItem(card, "tierBadge")) {
                    ++tiered;
                    const QRectF b = badge->mapRectToItem(details, QRectF(0, 0, badge->width(), badge->height()));
                    QVERIFY2(b.left() >= n.right() + 8 - 0.5 && b.right() <= details->width() + 0.5, qPrintable(who));
                }
                if (who == longName) {
                    sawLongName = true;
                    QVERIFY(name->property("truncated").toBool());
                    // The new guest has no tier, so no badge follows the name and the cut text
                    // runs to the very edge of the details.
                    QCOMPARE(n.right(), details->width());
                }
            }
        };
        checkCards();
        // A failing check inside the lambda leaves only the lambda. Without this test the function
        // would carry on and report follow-up failures that hide the first one.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(cards >= 3);
        QVERIFY(tiered > 0);
        // The new guest, alone on the list.
        model->setSearchText(longName.left(30));
        QVERIFY(waitForFrame(m_view.window.get()));
        checkCards();
        // Only certain after the search: on the full list a narrow or short window need not show
        // the long name's card, so the search brings it up alone.
        QVERIFY(sawLongName);
    }

    void reservationButtonsFollowStatusAndPermissions_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("checkIn");
        QTest::addColumn<bool>("checkOut");
        QTest::addColumn<bool>("add");
        QTest::newRow("super admin") << "super_admin" << true << true << true;
        QTest::newRow("night auditor") << "night_auditor" << false << false << false;
    }
    void reservationButtonsFollowStatusAndPermissions()
    {
        QFETCH(QString, role);
        QFETCH(bool, checkIn);
        QFETCH(bool, checkOut);
        QFETCH(bool, add);
        load("ReservationsView.qml");
        m_store->setDemoRole(role);
        QVERIFY(waitForFrame(m_view.window.get()));
        // A card or button that does not exist counts as not visible, so the checks hold whether
        // the view hides a button or does not build it.
        const auto visible = [this](const char* card, const char* button) {
            auto* c = findItem(m_view.item, card);
            auto* b = c ? findItem(c, button) : nullptr;
            return b && b->isVisible();
        };
        // Booking 3 is confirmed and booking 1 is checked in, so with full rights each offers
        // exactly one of the two buttons. The negated checks below must hold for both roles,
        // whatever they may do.
        QCOMPARE(visible("reservationCard3", "checkInButton"), checkIn);
        QCOMPARE(visible("reservationCard1", "checkOutButton"), checkOut);
        QVERIFY(!visible("reservationCard1", "checkInButton"));
        QVERIFY(!visible("reservationCard3", "checkOutButton"));
        QVERIFY(visible("reservationCard3", "folioButton"));
        QCOMPARE(findItem(m_view.item, "addReservationButton")->isVisible(), add);
        // A checked-out reservation keeps only "Folio".
        state().checkOut(1);
        // The first pass may have ended with a role that sees neither button. Going back to full
        // rights makes sure that the buttons are missing because of the status and not because of
        // the permissions.
        m_store->setDemoRole("super_admin");
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY(!visible("reservationCard1", "checkInButton"));
        QVERIFY(!visible("reservationCard1", "checkOutButton"));
        QVERIFY(visible("reservationCard1", "folioButton"));
    }

    // The folio screen shows the store's one folio, Lena Farrow's: only her card's
    // "Folio" opens it. Every other card's is disabled and says why, on hover and to
    // screen readers, and a click on it opens nothing.
    void folioOpensOnlyTheGuestsOwnFolio_data()
    {
        QTest::addColumn<int>("reservation");
        QTest::addColumn<QString>("guest");
        QTest::addColumn<bool>("holds");
        QTest::newRow("Lena Farrow, the folio's guest") << 1 << "Lena Farrow" << true;
        QTest::newRow("Ravi Dunmore, in house") << 2 << "Ravi Dunmore" << false;
        QTest::newRow("Ines Calloway, arriving") << 3 << "Ines Calloway" << false;
        // The booking is created in the test and takes id 4, the next after the seeded ones.
        QTest::newRow("a new booking") << 4 << "Hal Brisk" << false;
    }
    void folioOpensOnlyTheGuestsOwnFolio()
    {
        QFETCH(int, reservation);
        QFETCH(QString, guest);
        QFETCH(bool, holds);
        load("ReservationsView.qml");
        QVERIFY(vm<ui::ReservationsViewModel>()->createReservation("Hal Brisk", "", "", 2, "300"));
        QVERIFY(waitForFrame(m_view.window.get()));
        QQuickItem* card = findItem(m_view.item, QStringLiteral("reservationCard%1").arg(reservation));
        QVERIFY(card);
        // New bookings are placed first, which pushes the others down. The card under test may lie
        // below the window's edge, where neither the pointer nor a click would reach it.
        scrollIntoView(card);
        QQuickItem* folio = findItem(card, "folioButton");
        QVERIFY(folio && folio->isVisible());
        QCOMPARE(visibleTexts(folio), QStringList{"Folio"});
        QCOMPARE(folio->isEnabled(), holds);
        const QString reason = QStringLiteral("No open folio for this guest");
        // The toolkit's accessible buttons do not say they are disabled: the reason is
        // in what screen readers read out.
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(folio);
        // For the holder the description is the guest's name alone; for the others it is the name,
        // a colon and the reason, as in "Ravi Dunmore: No open folio for this guest".
        QCOMPARE(button->text(QAccessible::Description), holds ? guest : guest + ": " + reason);
        QCOMPARE(QAccessible::queryAccessibleInterface(card)->text(QAccessible::Description).endsWith(reason), !holds);

        // Pointing at it tells why it is not offered.
        QTest::mouseMove(m_view.window.get(),
                         folio->mapToScene(QPointF(folio->width() / 2, folio->height() / 2)).toPoint());
        if (!holds) {
            // The tip is looked for from the window's content item because popups are drawn in an
            // overlay of the window, outside the screen's own item tree. It appears after a delay,
            // hence the retry.
            QQuickItem* tip = nullptr;
            QTRY_VERIFY((tip = findShownText(m_view.window->contentItem(), reason)));
            QCOMPARE(notDrawnReason(tip), QString());
        }
        const QString before = m_shell->activeModule();
        // Created after the booking was added, so that change is not counted. Opening the folio is
        // pure navigation, and a click on a disabled button does nothing, so the store must stay
        // silent in both cases.
        QSignalSpy changes(m_store.get(), &ui::Store::changed);
        click(folio);
        QCOMPARE(m_shell->activeModule(), holds ? QString("folio") : before);
        QCOMPARE(changes.count(), 0);
        if (holds)
            QCOMPARE(ui::q(state().activeFolio()->guestName), guest);
    }

    // Lena Farrow's card shows the folio's balance as it changes, at once: a charge, her
    // check-out (the folio is still open and owed: red), a payment in full (green). The
    // card is refreshed in place, the list is not rebuilt, and no other card is told.
    void theFoliosCardFollowsEveryPosting()
    {
        load("ReservationsView.qml");
        auto* rows = vm<ui::ReservationsViewModel>()->reservations();
        // Held weakly so that a rebuilt card is noticed: the lambdas below look inside this one
        // item, and a later comparison checks that the list still shows the same one.
        const QPointer<QQuickItem> card = findItem(m_view.item, "reservationCard1");
        QVERIFY(card);
        const auto refLine = [&] { return findItem(card, "refLine"); };
        const auto shownLine = [&] { return refLine()->property("text").toString(); };
        const auto shownColour = [&] { return refLine()->property("color").value<QColor>(); };
        const QColor red(0xFFB91C1C), green(0xFF047857);
        QCOMPARE(shownLine(), lenasRefLine());
        QCOMPARE(shownColour(), folioBalance() > 0 ? red : green);
        // Remembered to show afterwards that a posting to this folio leaves another guest's line
        // alone.
        const QString raviLine = textOf(findItem(m_view.item, "reservationCard2"), "refLine");

        // A reset, or a removal followed by an insertion, would give the same texts but lose the
        // scroll position and the focus. Their counts must stay at 0, with dataChanged as the only
        // news.
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
        QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy told(rows, &QAbstractItemModel::dataChanged);
        const double before = folioBalance();
        QCOMPARE(m_store->addFolioCharge("minibar", "Minibar restock", 75.0), billing::PostingRefusal::None);
        QVERIFY(waitForFrame(m_view.window.get()));
        // $75 and its tax on top of what the folio owed.
        const double tax = std::round(75.0 * state().currentProperty().taxRate) / 100.0;
        QVERIFY2(std::abs(folioBalance() - (before + 75.0 + tax)) < 0.005, qPrintable(QString::number(folioBalance())));
        QCOMPARE(shownLine(), lenasRefLine());
        QCOMPARE(shownColour(), red);
        QCOMPARE(notDrawnReason(refLine()), QString());
        QCOMPARE(findItem(m_view.item, "reservationCard1"), card.data());
        QCOMPARE(resets.count() + removed.count() + inserted.count(), 0);
        QVERIFY(!told.isEmpty());
        // The row is looked up by booking reference and not assumed to be 0, so the check does not
        // depend on the order of the list.
        const int lenasRow = int(roleColumn(rows, "bookingRef").indexOf("BK-2026-001"));
        QVERIFY(lenasRow >= 0);
        // Several signals are allowed, but each must start and end on her row. A range over the
        // whole list would pass a simple count and still refresh every card.
        for (const auto& signal : told) {
            QCOMPARE(signal.at(0).toModelIndex().row(), lenasRow);
            QCOMPARE(signal.at(1).toModelIndex().row(), lenasRow);
        }
        QCOMPARE(textOf(findItem(m_view.item, "reservationCard2"), "refLine"), raviLine);

        // Checked out, she still owes the folio.
        click(findItem(card, "checkOutButton"));
        QCOMPARE(state().reservations()[0].status, std::string("checked_out"));
        // The reservation's own balance is 0 after the check-out while the folio still owes. The
        // line and its colour must therefore come from the folio, not from this field.
        QCOMPARE(state().reservations()[0].balanceDue, 0.0);
        QCOMPARE(state().activeFolio()->status, std::string("open"));
        QCOMPARE(shownLine(), lenasRefLine());
        QCOMPARE(shownColour(), red);
        QVERIFY(findItem(card, "folioButton")->isEnabled());

        // Paid in full: settled, green.
        QCOMPARE(m_store->addFolioPayment("card", folioBalance()), billing::PostingRefusal::None);
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(folioBalance(), 0.0);
        QCOMPARE(shownLine(), QString("Ref: BK-2026-001 \u2022 Folio Bal: $0.00"));
        QCOMPARE(shownColour(), green);

        // Overpaid: the balance still reads $0.00, and the guest's money is told beside
        // it, on the card and to a screen reader, until the next charges use it up.
        const auto credit = [&] {
            const FolioModel& f = *state().activeFolio();
            return f.totalPayments - f.totalCharges;
        };
        const auto creditLine = [&] {
            return QStringLiteral("Ref: BK-2026-001 \u2022 Folio Bal: $0.00 \u2022 Guest credit ") +
                   ui::q(formatMoney(credit()));
        };
        // The balance is already 0, so the whole $1000.00 becomes credit.
        QCOMPARE(m_store->addFolioPayment("card", 1000.0), billing::PostingRefusal::None);
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(formatMoney(credit()), std::string("$1000.00"));
        QCOMPARE(shownLine(), creditLine());
        QCOMPARE(shownColour(), green);
        QVERIFY(QAccessible::queryAccessibleInterface(card)->text(QAccessible::Description).contains(creditLine()));
        QCOMPARE(m_store->addFolioCharge("spa", "Massage", 100.0), billing::PostingRefusal::None);
        QVERIFY(waitForFrame(m_view.window.get()));
        const double spaTax = std::round(100.0 * state().currentProperty().taxRate) / 100.0;
        // The spa charge and its tax come out of the credit first; nothing is owed as long as some
        // of it is left.
        QCOMPARE(formatMoney(credit()), formatMoney(1000.0 - 100.0 - spaTax));
        QCOMPARE(shownLine(), creditLine());
        // At most $900 of credit remains, so this charge uses it up and leaves a debt. The credit
        // part has to vanish from the line and the colour return to red.
        QCOMPARE(m_store->addFolioCharge("room_rent", "Night", 1000.0), billing::PostingRefusal::None);
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY(credit() < 0.0);
        QCOMPARE(shownLine(), lenasRefLine());
        QCOMPARE(shownColour(), red);
    }

    // A filtered list tells the folio's card too, and only while it is shown.
    void aFilteredListTellsTheFoliosCardWhereItIs()
    {
        load("ReservationsView.qml");
        auto* model = vm<ui::ReservationsViewModel>();
        for (int i = 0; i < 3; ++i)
            QVERIFY(model->createReservation(QStringLiteral("Guest %1").arg(i), "", "", 2, "300"));
        model->setStatusFilter("checked_in");
        QVERIFY(waitForFrame(m_view.window.get()));
        auto* rows = model->reservations();
        // The three new bookings are confirmed, so the filter hides them. They stand before hers
        // in the store, which puts her at position 3 there and at 0 in this list.
        QCOMPARE(roleColumn(rows, "bookingRef"), (QStringList{"BK-2026-001", "BK-2026-002"}));
        QSignalSpy told(rows, &QAbstractItemModel::dataChanged);
        QCOMPARE(m_store->addFolioCharge("spa", "Spa", 10.0), billing::PostingRefusal::None);
        // Read without waiting for a frame: the model tells its row within the posting itself, and
        // exactly once.
        QCOMPARE(told.count(), 1);
        // The row must be the one in the filtered list. Reporting the store's position, 3, would
        // point past the two rows shown.
        QCOMPARE(told.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(roleColumn(rows, "refLine").first(), lenasRefLine());
        QVERIFY(waitForFrame(m_view.window.get()));
        QQuickItem* lena = findItem(m_view.item, "reservationList")->property("contentItem").value<QQuickItem*>();
        // Looks for a visible direct child with her card's name, so that a hidden card of the same
        // name among the list's children is not read instead.
        QQuickItem* shownCard = nullptr;
        for (QQuickItem* c : lena->childItems())
            if (c->isVisible() && c->objectName() == QLatin1String("reservationCard1"))
                shownCard = c;
        QVERIFY(shownCard);
        QCOMPARE(textOf(shownCard, "refLine"), lenasRefLine());
        // Filtered away, nothing to tell.
        model->setStatusFilter("confirmed");
        // Cleared after the filter change, so that signals the change itself may have sent do not
        // count. What is checked is that the next posting sends none.
        told.clear();
        QCOMPARE(m_store->addFolioCharge("spa", "Spa", 10.0), billing::PostingRefusal::None);
        QCOMPARE(told.count(), 0);
        model->setStatusFilter("all");
        // The second charge was posted while her row was hidden. Once shown again the row must
        // include it, so a text kept from before would fail here.
        QCOMPARE(roleColumn(rows, "refLine").at(roleColumn(rows, "bookingRef").indexOf("BK-2026-001")), lenasRefLine());
    }

    // Ines Calloway's room 202 is held for her: her dialog offers it first and chooses
    // it, then the available rooms. A room of another category is said so under the
    // choice before anything is confirmed, and her card then names the room's own
    // category with the one she booked, which the reservation keeps.
    void checkInDialogOffersTheHeldRoomFirst_data()
    {
        // The number of Down presses is also the position in the offered rooms: 0 is the held room
        // and the others follow. The empty note in the first row means that no note may be shown.
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("room");
        QTest::newRow("held room") << 0 << "202" << QString() << "Executive Double Suite (Unit 202)";
        QTest::newRow("another category")
            << 1 << "101"
            << "Unit 101 is a Deluxe Ocean King; the booking is for an Executive Double Suite."
            << "Deluxe Ocean King (Unit 101) \u00B7 booked Executive Double Suite";
        QTest::newRow("the last room")
            << 2 << "PH-01"
            << "Unit PH-01 is a Presidential Penthouse; the booking is for an Executive Double Suite."
            << "Presidential Penthouse (Unit PH-01) \u00B7 booked Executive Double Suite";
    }
    void checkInDialogOffersTheHeldRoomFirst()
    {
        QFETCH(int, downs);
        QFETCH(QString, unit);
        QFETCH(QString, note);
        QFETCH(QString, room);
        load("ReservationsView.qml");
        click(findItem(findItem(m_view.item, "reservationCard3"), "checkInButton"));
        // The test waits for the transition to end before it looks or types, since the focus and
        // the opened state are only settled by then.
        QTRY_VERIFY(popupAtRest(m_view.item, "checkInDialog"));
        QVERIFY(isOpen(m_view.item, "checkInDialog"));
        QObject* dialog = findByName(m_view.item, "checkInDialog");
        QCOMPARE(dialog->property("title").toString(), QString("Check-in: Ines Calloway"));
        QCOMPARE(textOf(m_view.item, "checkInText"),
                 QString("Assign an available clean room for this stay (2026-10-14 to 2026-10-17):"));
        auto* box = findItem(m_view.item, "checkInRoomBox");
        QVERIFY(box->isVisible());
        QVERIFY(box->hasActiveFocus());
        auto* model = vm<ui::ReservationsViewModel>();
        // Rooms 102 and 201 are occupied and 103 is dirty, so they are not offered. Room 202 is
        // reserved, and it appears only because it is held for this very booking. It also comes
        // before 101, so the list is not simply in unit order.
        QCOMPARE(roleColumn(model->checkInOptions(), "text"),
                 (QStringList{"Room 202 (Executive Double Suite) - Floor 2", "Room 101 (Deluxe Ocean King) - Floor 1",
                              "Room PH-01 (Presidential Penthouse) - Floor 14"}));
        // The held room is chosen, as drawn; its category is the one booked: no note.
        QCOMPARE(box->property("currentIndex").toInt(), 0);
        QQuickItem* shown = findItem(box, "shownEntry");
        QCOMPARE(shown->property("text").toString(), QString("Room 202 (Executive Double Suite) - Floor 2"));
        QQuickItem* heldText = findItem(m_view.item, "heldRoomText");
        QVERIFY(heldText);
        QCOMPARE(heldText->property("text").toString(), QString("Room 202 is held for this booking."));
        QCOMPARE(notDrawnReason(heldText), QString());
        QQuickItem* noteText = findItem(m_view.item, "categoryNoteText");
        QVERIFY(noteText);
        QVERIFY(!noteText->isVisible());

        // Another room, chosen by keyboard: the note shows before anything is confirmed.
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(m_view.window.get(), Qt::Key_Down);
        QVERIFY(waitForFrame(m_view.window.get()));
        // The room text says whether the booking's held room is the one chosen, so it has to
        // disappear as soon as the selection leaves position 0.
        QCOMPARE(box->property("currentIndex").toInt(), downs);
        QCOMPARE(heldText->isVisible(), downs == 0);
        QCOMPARE(noteText->isVisible(), !note.isEmpty());
        if (!note.isEmpty()) {
            QCOMPARE(noteText->property("text").toString(), note);
            QCOMPARE(notDrawnReason(noteText), QString());
        }
        QQuickItem* confirm = findItem(m_view.item, "confirmCheckInButton");
        // The button carries the same note as its description, so someone using a screen reader
        // hears about the other category before confirming. For the held room the description is
        // empty.
        QCOMPARE(QAccessible::queryAccessibleInterface(confirm)->text(QAccessible::Description), note);
        // Moving through the list must not change the booking. The check sits just before the
        // click, so any change found later comes from the confirmation.
        QCOMPARE(state().reservations()[2].status, std::string("confirmed"));

        click(confirm);
        QTRY_VERIFY(popupAtRest(m_view.item, "checkInDialog"));
        QVERIFY(!isOpen(m_view.item, "checkInDialog"));
        QCOMPARE(ui::MessageService::instance()->text(),
                 QString("\u2713 Checked in Ines Calloway to Room %1!").arg(unit));
        const ReservationModel& r = state().reservations()[2];
        QCOMPARE(r.status, std::string("checked_in"));
        QCOMPARE(r.unitNumber, unit.toStdString());
        // The booked category is kept even when the room is of another one. The card needs both to
        // write "Deluxe Ocean King (Unit 101) · booked Executive Double Suite".
        QCOMPARE(r.roomType, std::string("Executive Double Suite"));
        // The check-in has to be written on both sides: the reservation names the unit, and the
        // unit names its guest and the reservation's id. A later check-out from the tape chart
        // depends on that link.
        const UnitModel* taken = unitNumbered(state(), unit.toStdString());
        QCOMPARE(taken->status, std::string("occupied"));
        QCOMPARE(taken->occupantName, std::optional<std::string>("Ines Calloway"));
        QCOMPARE(taken->reservationId, std::optional<std::int64_t>(3));
        const QString detail = room + QStringLiteral(" \u2022 Dates: 2026-10-14 \u2192 2026-10-17");
        QVERIFY2(visibleTexts(findItem(m_view.item, "reservationCard3")).contains(detail),
                 qPrintable(visibleTexts(findItem(m_view.item, "reservationCard3")).join('|')));

        // The dashboard's booking line names the room alike; the tape chart shows the
        // unit's own category and its guest.
        load("DashboardView.qml");
        // The same store is kept across the three screens, so the dashboard and the tape chart
        // have to show what the dialog just did without a switch of property.
        const QString line = room + QStringLiteral(" \u2022 Ref: BK-2026-003");
        QVERIFY2(listTexts(m_view.item, "bookingsList").contains(line),
                 qPrintable(listTexts(m_view.item, "bookingsList").join('|')));
        load("TapeChartView.qml", 1400, 900);
        const QStringList tile = visibleTexts(findItem(m_view.item, "unitCard_Unit " + unit));
        QVERIFY(tile.contains("Guest: Ines Calloway"));
        QVERIFY(tile.contains(ui::q(taken->categoryName)));
    }

    // Ines Calloway is checked in to the mall's G-14; choosing the mall again reloads
    // its units and G-14 reads available, but her stay still holds it: the next guest
    // is not offered it.
    void checkInDialogLeavesOutAUnitAGuestIsIn()
    {
        m_store->switchPropertyAt(2);
        load("ReservationsView.qml");
        auto* model = vm<ui::ReservationsViewModel>();
        const auto optionTexts = [model] { return roleColumn(model->checkInOptions(), "text"); };
        click(findItem(findItem(m_view.item, "reservationCard3"), "checkInButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "checkInDialog"));
        // The held unit comes first here as well, and the dialog's initial choice is the first
        // entry, so confirming without a selection takes G-14.
        QCOMPARE(optionTexts().first(), QString("Room G-14 (Retail Boutique) - Floor G"));
        click(findItem(m_view.item, "confirmCheckInButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "checkInDialog"));
        QVERIFY(!isOpen(m_view.item, "checkInDialog"));
        QCOMPARE(state().reservations()[2].status, std::string("checked_in"));

        m_store->switchPropertyAt(2);
        QCOMPARE(unitNumbered(state(), "G-14")->status, std::string("available"));
        QVERIFY(model->createReservation("Hal Brisk", "", "", 2, "300"));
        QVERIFY(waitForFrame(m_view.window.get()));
        click(findItem(findItem(m_view.item, "reservationCard4"), "checkInButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "checkInDialog"));
        QVERIFY(isOpen(m_view.item, "checkInDialog"));
        // G-14 reads available but must be missing, which leaves a single room. Filtering on the
        // unit's status alone would offer it again and put two guests in one unit.
        QCOMPARE(optionTexts(), QStringList{"Room L2-05 (Food Court Stall) - Floor 2"});
        click(findItem(m_view.item, "confirmCheckInButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "checkInDialog"));
        // New bookings are placed first, so index 0 is Hal Brisk. The unit G-14 keeps its status,
        // as his check-in touched only his own room.
        QCOMPARE(state().reservations()[0].unitNumber, std::string("L2-05"));
        QCOMPARE(unitNumbered(state(), "G-14")->status, std::string("available"));
    }

    void checkInDialogWithoutRooms()
    {
        load("ReservationsView.qml");
        for (const char* number : {"101", "PH-01"}) {
            // A copy, because the state's units are reached through a const pointer and changes go
            // in through updateUnit. With both rooms set to "inspected" none is available, and a
            // room in that state is not offered.
            UnitModel u = *unitNumbered(state(), number);
            u.status = "inspected";
            state().updateUnit(u);
        }
        auto* model = vm<ui::ReservationsViewModel>();
        // Ines Calloway still has the room held for her.
        QVERIFY(model->prepareCheckIn(3));
        QCOMPARE(roleColumn(model->checkInOptions(), "text"),
                 QStringList{"Room 202 (Executive Double Suite) - Floor 2"});
        QCOMPARE(model->checkInHeldText(0), QString("Room 202 is held for this booking."));
        // A new booking has none.
        QVERIFY(model->createReservation("Hal Brisk", "", "", 2, "300"));
        QVERIFY(waitForFrame(m_view.window.get()));
        click(findItem(findItem(m_view.item, "reservationCard4"), "checkInButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "checkInDialog"));
        QVERIFY(isOpen(m_view.item, "checkInDialog"));
        QVERIFY(findItem(m_view.item, "noRoomText")->isVisible());
        QVERIFY(!findItem(m_view.item, "checkInRoomBox")->isVisible());
        auto* confirm = findItem(m_view.item, "confirmCheckInButton");
        // With no room to assign the button must be disabled and not merely hidden behind the
        // message, because the keyboard can still reach a button that is enabled.
        QVERIFY(!confirm->isEnabled());
        QCOMPARE(findItem(m_view.item, "noRoomText")->property("color").value<QColor>(), QColor(0xFFB91C1C));
        // Enter cannot check in either.
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        // Waits for the case where the key did start to close the dialog, so the status below is
        // read after whatever the key caused and not before.
        QTRY_VERIFY(popupAtRest(m_view.item, "checkInDialog"));
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(state().reservations()[0].status, std::string("confirmed"));
    }

    void newReservationDialog()
    {
        load("ReservationsView.qml");
        auto* messages = ui::MessageService::instance();
        click(findItem(m_view.item, "addReservationButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "newReservationDialog"));
        QVERIFY(isOpen(m_view.item, "newReservationDialog"));
        // Position 2 stands for 3 nights and is the choice a new dialog starts with, together with
        // a rate of 280.0.
        QCOMPARE(findItem(m_view.item, "nightsBox")->property("currentIndex").toInt(), 2);
        QCOMPARE(findItem(m_view.item, "rateField")->property("text").toString(), QString("280.0"));
        // An empty name keeps the dialog open and creates nothing.
        click(findItem(m_view.item, "createBookingButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "newReservationDialog"));
        QVERIFY(isOpen(m_view.item, "newReservationDialog"));
        QCOMPARE(state().reservations().size(), 3u);

        // The fields are set as properties instead of typed into, since this test is about what
        // the dialog makes of the values and not about the keyboard.
        findItem(m_view.item, "guestNameField")->setProperty("text", "Mara Quell");
        findItem(m_view.item, "rateField")->setProperty("text", "");
        findItem(m_view.item, "nightsBox")->setProperty("currentIndex", 4);  // 7 nights
        click(findItem(m_view.item, "createBookingButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "newReservationDialog"));
        QVERIFY(!isOpen(m_view.item, "newReservationDialog"));
        QCOMPARE(state().reservations().size(), 4u);
        // The newest booking is at the front of the list although it has the highest id.
        const ReservationModel& r = state().reservations()[0];
        QCOMPARE(r.id, 4);
        QCOMPARE(r.bookingRef, std::string("BK-2026-004"));
        // An empty rate falls back to 280, and position 4 means 7 nights: 7 × 280 = 1960. The
        // dates below agree, as 7 nights from October 15 end on October 22.
        QCOMPARE(r.totalAmount, 1960.0);
        QCOMPARE(r.checkInDate, std::string("2026-10-15"));
        QCOMPARE(r.checkOutDate, std::string("2026-10-22"));
        QCOMPARE(messages->text(), QString("\u2713 Reservation BK-2026-004 created! Open folio generated."));
        QQuickItem* card = findItem(m_view.item, "reservationCard4");
        QVERIFY(card);
        // A booking without a loyalty tier shows its guest's name in full.
        QQuickItem* name = findItem(card, "guestName");
        QCOMPARE(name->property("text").toString(), QString("Mara Quell"));
        // Every card's name shows whole, with a tier badge after it or without one.
        for (int id = 1; id <= 4; ++id) {
            QQuickItem* other = findItem(m_view.item, QStringLiteral("reservationCard%1").arg(id));
            QVERIFY(other);
            // An empty reason means that the name is really drawn in full. A text property can be
            // correct while the item is clipped, covered or has no width.
            const QString reason = notDrawnReason(findItem(other, "guestName"));
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        }
        const QStringList texts = visibleTexts(card);
        QVERIFY(texts.contains("$1960.00"));
        QVERIFY(texts.contains("Deluxe Ocean King (Unit Unassigned) \u2022 Dates: 2026-10-15 \u2192 2026-10-22"));
        QCOMPARE(textOf(m_view.item, "screenSubtitle"), QString("4 Bookings Found"));
    }

    void newReservationRateField_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("total");
        // Each row books position 2, which is 3 nights, so the total is three times the rate.
        // Empty falls back to 280 and gives 840; " 12.5 " is trimmed to 12.5 and gives 37.5. A
        // negative rate is kept as entered: -5 gives -15.
        QTest::newRow("empty") << "" << 840.0;
        QTest::newRow("blanks") << " 12.5 " << 37.5;
        QTest::newRow("negative") << "-5" << -15.0;
        QTest::newRow("a point between digits") << "0.5" << 1.5;
    }
    void newReservationRateField()
    {
        QFETCH(QString, rate);
        QFETCH(double, total);
        load("ReservationsView.qml");
        auto* model = vm<ui::ReservationsViewModel>();
        // The name is a single blank. Unlike an empty name in the dialog it is accepted, and it is
        // stored as it is without trimming.
        QVERIFY(model->createReservation(" ", "", "", 2, rate));
        const ReservationModel& r = state().reservations()[0];
        // A rate that was parsed to infinity or not-a-number would spread into every sum made from
        // it, so this is asked before the exact value.
        QVERIFY(std::isfinite(r.totalAmount));
        QCOMPARE(r.totalAmount, total);
        QCOMPARE(r.guestName, std::string(" "));
    }

    // --- tape chart ---

    void tapeChartFilter_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("all") << "all" << QStringList{"101", "102", "103", "201", "202", "PH-01"};
        QTest::newRow("available") << "available" << QStringList{"101", "PH-01"};
        QTest::newRow("occupied") << "occupied" << QStringList{"102", "201"};
        QTest::newRow("reserved") << "reserved" << QStringList{"202"};
        QTest::newRow("dirty") << "dirty" << QStringList{"103"};
    }
    void tapeChartFilter()
    {
        QFETCH(QString, chip);
        QFETCH(QStringList, units);
        load("TapeChartView.qml", 1400, 900);
        auto* model = vm<ui::TapeChartViewModel>();
        click(findItem(m_view.item, "chip_" + chip));
        // Clicking the selected chip again keeps it.
        click(findItem(m_view.item, "chip_" + chip));
        // The second click must not act as a toggle that clears the filter. The units are read
        // from the model only after both clicks.
        QCOMPARE(model->unitFilter(), chip);
        QStringList shown;
        auto* rows = model->units();
        for (int i = 0; i < rows->count(); ++i)
            shown << rows->index(i, 0).data(rows->roleNames().key("unitNumber")).toString();
        QCOMPARE(shown, units);
        QCOMPARE(textOf(m_view.item, "screenSubtitle"),
                 QString("The Grand Azure Luxury Hotel \u2022 %1 Units Displayed").arg(units.size()));
        for (const QString& u : units)
            QVERIFY2(findItem(m_view.item, "unitCard_Unit " + u), qPrintable(u));
    }

    void tapeChartCardsAndTiles()
    {
        load("TapeChartView.qml", 1400, 900);
        const QStringList texts = visibleTexts(findItem(m_view.item, "unitGrid"));
        for (const char* t : {"Guest: Lena Farrow", "Awaiting Housekeeper", "$280 / night", "$1250 / night",
                              "Floor 1 \u2022 East Wing", "RESERVED"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), t);
        auto* tile = findItem(m_view.item, "unitCard_Unit 101");
        QVERIFY(tile->width() <= 260.0);
        // The tile keeps a width-to-height ratio of 5 to 4, so a tile at the full 260 is 208 high.
        QVERIFY(qAbs(tile->width() / tile->height() - 1.25) < 0.001);
        auto* next = findItem(m_view.item, "unitCard_Unit 102");
        // The position is taken from the parents because each tile sits inside a cell of the grid,
        // and its own x is relative to that cell. Neighbours are one tile width plus a gap of 16
        // apart.
        QCOMPARE(next->parentItem()->x() - tile->parentItem()->x(), tile->width() + 16);
    }

    void tapeChartSheetActions_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("statusLine");
        // The actions depend on the unit's status, and their order matters as the keys are
        // compared as a list. Available and reserved units share the walk-in action, an occupied
        // one offers the folio before the check-out, and a dirty one only the cleaning.
        QTest::newRow("available") << "101" << QStringList{"walkin"}
                                   << "Current Status: AVAILABLE \u2022 Base Rate: $280.0/nt";
        QTest::newRow("occupied") << "102" << QStringList{"folio", "checkout"}
                                  << "Current Status: OCCUPIED \u2022 Base Rate: $280.0/nt";
        QTest::newRow("dirty") << "103" << QStringList{"clean"} << "Current Status: DIRTY \u2022 Base Rate: $280.0/nt";
        QTest::newRow("reserved") << "202" << QStringList{"walkin"}
                                  << "Current Status: RESERVED \u2022 Base Rate: $450.0/nt";
    }
    void tapeChartSheetActions()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, actions);
        QFETCH(QString, statusLine);
        load("TapeChartView.qml", 1400, 900);
        click(findItem(m_view.item, "unitCard_Unit " + unit));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        QVERIFY(isOpen(m_view.item, "unitActionSheet"));
        auto* model = vm<ui::TapeChartViewModel>();
        QStringList keys;
        for (int i = 0; i < model->sheetActions()->count(); ++i)
            keys << model->sheetActions()->get(i, "actionKey").toString();
        QCOMPARE(keys, actions);
        QCOMPARE(model->sheetStatusLine(), statusLine);
        QVERIFY(findItem(m_view.item, "sheetAction_" + actions.first()));
        click(findItem(m_view.item, "sheetCloseButton"));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        QVERIFY(!isOpen(m_view.item, "unitActionSheet"));
    }

    void tapeChartMarkCleanAndCheckOut()
    {
        load("TapeChartView.qml", 1400, 900);
        auto* model = vm<ui::TapeChartViewModel>();
        auto* messages = ui::MessageService::instance();
        model->setUnitFilter("dirty");
        QVERIFY(waitForFrame(m_view.window.get()));
        click(findItem(m_view.item, "unitCard_Unit 103"));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        // Taken after the sheet is open and just before the action, to show later that marking a
        // unit clean sends no message.
        const int serial = messages->serial();
        click(findItem(m_view.item, "sheetAction_clean"));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        QVERIFY(!isOpen(m_view.item, "unitActionSheet"));
        QCOMPARE(unitNumbered(state(), "103")->status, std::string("available"));
        QCOMPARE(messages->serial(), serial);  // no message for a release
        // The filter still asks for dirty units, so the one just cleaned has to leave the list at
        // once and nothing remains.
        QCOMPARE(model->units()->count(), 0);
        // Marking the unit clean from the tape chart changes the unit only. Its housekeeping task
        // stays pending on the board.
        QCOMPARE(state().housekeepingTasks()[0].status, std::string("pending"));

        model->setUnitFilter("all");
        QVERIFY(waitForFrame(m_view.window.get()));
        click(findItem(m_view.item, "unitCard_Unit 201"));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        click(findItem(m_view.item, "sheetAction_checkout"));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        // The check-out follows the unit's link to its reservation, so both change together: unit
        // 201 turns dirty and the second booking, Ravi Dunmore's, is checked out.
        QCOMPARE(unitNumbered(state(), "201")->status, std::string("dirty"));
        QCOMPARE(state().reservations()[1].status, std::string("checked_out"));
        QCOMPARE(messages->text(), QString("\u2713 Checked out Unit 201. Room marked Dirty."));
        QVERIFY(visibleTexts(findItem(m_view.item, "unitCard_Unit 201")).contains("Awaiting Housekeeper"));
    }

    // A filter that keeps every other unit makes the proxy remove the rest one range at
    // a time; the count (and the header line showing it) is told once, with its final
    // value, not once per range with the counts on the way.
    void aFilterChangeTellsTheUnitCountOnce()
    {
        std::vector<UnitModel> units;
        for (int i = 0; i < 40; ++i) {
            UnitModel u;
            u.id = 5000 + i;
            u.propertyId = state().currentProperty().id;
            u.floor = "1";
            u.unitNumber = std::to_string(100 + i);
            // The statuses alternate, which is the worst case for a proxy that removes rows by
            // contiguous ranges: leaving out 20 scattered rows takes 20 removals, and each could
            // report a count on the way from 40 down to 20.
            u.status = i % 2 ? "dirty" : "available";
            u.unitType = "hotel_room";
            u.categoryName = "Deluxe King";
            units.push_back(std::move(u));
        }
        m_store->mutableState().loadInventory(std::move(units), {});
        ui::TapeChartViewModel chart;
        chart.setStore(m_store.get());
        ui::UnitRowsModel* rows = chart.units();
        QVERIFY(rows);
        QCOMPARE(rows->count(), 40);
        QList<int> told;
        // Records the count as it stands when the signal arrives, so an intermediate value is
        // caught even if the final one is right.
        connect(rows, &ui::UnitRowsModel::countChanged, this, [&] { told << rows->count(); });
        QStringList headers;
        connect(&chart, &ui::TapeChartViewModel::headerChanged, this, [&] { headers << chart.headerLine(); });

        chart.setUnitFilter("dirty");
        QCOMPARE(told, QList<int>{20});
        QVERIFY2(headers.last().endsWith("20 Units Displayed"), qPrintable(headers.join(" | ")));
        for (const QString& header : headers)
            QVERIFY2(header.endsWith("20 Units Displayed"), qPrintable(headers.join(" | ")));
        chart.setUnitFilter("available");  // other rows, as many
        // From 20 dirty to 20 available units the count does not change, so no second signal may
        // come. The title below proves that the rows were still exchanged.
        QCOMPARE(told, QList<int>{20});
        QCOMPARE(rows->data(rows->index(0, 0), ui::UnitRowsModel::TitleRole).toString(), QString("Unit 100"));
        chart.setUnitFilter("all");
        // Back to all 40 units is a real change and is told once more, again in a single step.
        QCOMPARE(told, (QList<int>{20, 40}));
    }

    // The sheet names its unit by id and reads it from the store each time: it shows
    // the unit's present state, and once the unit is gone (another property chosen)
    // it offers nothing and changes nothing.
    void tapeChartSheetFollowsItsUnitById()
    {
        load("TapeChartView.qml", 1400, 900);
        auto* model = vm<ui::TapeChartViewModel>();
        click(findItem(m_view.item, "unitCard_Unit 103"));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        QVERIFY(model->sheetStatusLine().startsWith("Current Status: DIRTY"));
        QSignalSpy sheet(model, &ui::TapeChartViewModel::sheetChanged);
        // The unit is changed through the store while the sheet is open, as another screen would
        // do it. The sheet has to notice this by itself, without being opened again.
        m_store->markUnitClean(unitNumbered(state(), "103")->id);
        QVERIFY(!sheet.isEmpty());
        QVERIFY2(model->sheetStatusLine().startsWith("Current Status: AVAILABLE"),
                 qPrintable(model->sheetStatusLine()));
        QQuickItem* shownLine = findItem(m_view.item, "sheetStatusLine");
        QVERIFY(shownLine);
        QCOMPARE(shownLine->property("text").toString(), model->sheetStatusLine());
        QCOMPARE(notDrawnReason(shownLine), QString());
        // The offered actions follow the new status as well: the cleaning is gone and the walk-in
        // has taken its place.
        QCOMPARE(model->sheetActions()->get(0, "actionKey").toString(), QString("walkin"));

        // Another property may number its units alike (the serviced apartments do), but
        // they are other units: the sheet offers nothing and its actions change nothing.
        const int unitId = int(unitNumbered(state(), "103")->id);
        // The two properties cover different cases. Property 1 has a unit with the same id and
        // property 2 has none, as the sameIdThere check confirms. An id lookup that ignored the
        // property would find the wrong unit in the first case.
        for (int property : {1, 2}) {
            for (const char* key : {"checkout", "clean", "folio", "walkin"}) {
                // Returns to the first property in each round, so that the sheet can be opened on
                // unit 103 again before the next switch takes the unit away.
                m_store->switchPropertyAt(0);
                QVERIFY(model->openSheet(unitId));
                m_store->switchPropertyAt(property);
                const bool sameIdThere = std::any_of(state().units().begin(), state().units().end(),
                                                     [unitId](const UnitModel& u) { return u.id == unitId; });
                QCOMPARE(sameIdThere, property == 1);
                QCOMPARE(model->sheetActions()->count(), 0);
                QCOMPARE(model->sheetTitle(), QString());
                // Both spies are created after the switch. The switch may announce changes itself,
                // and those must not be taken for an effect of the action.
                QSignalSpy changes(m_store.get(), &ui::Store::changed);
                QSignalSpy navigation(model, &ui::TapeChartViewModel::navigateRequested);
                model->runAction(QString::fromLatin1(key));
                QCOMPARE(changes.count(), 0);
                QCOMPARE(navigation.count(), 0);
            }
        }

        QVERIFY(!model->openSheet(-1));
        // A failed opening must also leave the title empty, so nothing of the sheet's former unit
        // stays on show.
        QCOMPARE(model->sheetTitle(), QString());
        QVERIFY(model->openSheet(int(state().units().front().id)));
        QCOMPARE(model->sheetTitle(), QString("Unit %1 (%2)")
                                          .arg(QString::fromStdString(state().units().front().unitNumber),
                                               QString::fromStdString(state().units().front().categoryName)));
    }

    // The sheet's folio action, like the cards' "Folio": offered on the unit of the
    // folio's guest only, disabled with the reason on every other occupied unit, and
    // passed over by the keyboard.
    void tapeChartFolioActionFollowsTheFolio_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("102, Lena Farrow's") << "102" << true << "Guest: Lena Farrow";
        QTest::newRow("201, Ravi Dunmore's")
            << "201" << false << "Guest: Ravi Dunmore \u2022 No open folio for this guest";
    }
    void tapeChartFolioActionFollowsTheFolio()
    {
        QFETCH(QString, unit);
        QFETCH(bool, offered);
        QFETCH(QString, subtitle);
        load("TapeChartView.qml", 1400, 900);
        click(findItem(m_view.item, "unitCard_Unit " + unit));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        QQuickItem* action = findItem(m_view.item, "sheetAction_folio");
        QVERIFY(action && action->isVisible());
        QCOMPARE(action->isEnabled(), offered);
        QVERIFY2(visibleTexts(action).contains(subtitle), qPrintable(visibleTexts(action).join('|')));
        QCOMPARE(QAccessible::queryAccessibleInterface(action)->text(QAccessible::Description), subtitle);
        // The keyboard starts on the first action offered.
        QQuickItem* focused = m_view.window->activeFocusItem();
        QVERIFY(focused);
        // For Lena Farrow's unit the folio action is offered and gets the focus. For unit 201 it
        // is disabled, so the focus starts on the check-out below it.
        QCOMPARE(focused->objectName(), offered ? QString("sheetAction_folio") : QString("sheetAction_checkout"));
        // On unit 201 the disabled folio action lies above the focused one, and Up must not land
        // on it. On unit 102 there is nothing above, so the focus stays in both rows.
        QTest::keyClick(m_view.window.get(), Qt::Key_Up);
        QCOMPARE(m_view.window->activeFocusItem(), focused);

        QSignalSpy changes(m_store.get(), &ui::Store::changed);
        const QString before = m_shell->activeModule();
        click(action);
        if (offered) {
            QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
            QVERIFY(!isOpen(m_view.item, "unitActionSheet"));
            QCOMPARE(m_shell->activeModule(), QString("folio"));
        } else {
            // A click on the disabled action must not close the sheet either, as that would look
            // as though something had been done.
            QVERIFY(isOpen(m_view.item, "unitActionSheet"));
            QCOMPARE(m_shell->activeModule(), before);
            // Even asked for directly, it opens no one else's bill.
            QSignalSpy navigation(vm<ui::TapeChartViewModel>(), &ui::TapeChartViewModel::navigateRequested);
            // Calls the model directly, past the disabled button, to show that the rule is kept in
            // the model too and not just in the view.
            vm<ui::TapeChartViewModel>()->runAction("folio");
            QCOMPARE(navigation.count(), 0);
        }
        QCOMPARE(changes.count(), 0);
    }

    void tapeChartCheckOutWithoutLinkDoesNothing()
    {
        load("TapeChartView.qml", 1400, 900);
        // Builds an occupied unit without a guest or a reservation link, by clearing both optional
        // fields on a copy of unit 102.
        UnitModel u = *unitNumbered(state(), "102");
        u.reservationId.reset();
        u.occupantName.reset();
        state().updateUnit(u);
        QVERIFY(waitForFrame(m_view.window.get()));
        // The tile and the sheet use different fallback names for a missing guest, "In-House" here
        // and "Active Guest" in the folio action's subtitle below.
        QVERIFY(visibleTexts(findItem(m_view.item, "unitCard_Unit 102")).contains("Guest: In-House"));
        auto* model = vm<ui::TapeChartViewModel>();
        click(findItem(m_view.item, "unitCard_Unit 102"));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        // No guest link, so no folio of its guest either.
        QCOMPARE(model->sheetActions()->get(0, "actionSubtitle").toString(),
                 QString("Guest: Active Guest \u2022 No open folio for this guest"));
        QVERIFY(!model->sheetActions()->get(0, "actionEnabled").toBool());
        const int serial = ui::MessageService::instance()->serial();
        QSignalSpy changes(m_store.get(), &ui::Store::changed);
        click(findItem(m_view.item, "sheetAction_checkout"));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        QVERIFY(!isOpen(m_view.item, "unitActionSheet"));
        // Without a reservation to check out, the action closes the sheet and does no more: the
        // unit is not marked dirty, and no message claims a check-out.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(ui::MessageService::instance()->serial(), serial);
    }

    void tapeChartNavigation_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("module");
        QTest::newRow("folio") << "102"
                               << "folio"
                               << "folio";
        QTest::newRow("walk-in") << "202"
                                 << "walkin"
                                 << "reservations";
    }
    void tapeChartNavigation()
    {
        QFETCH(QString, unit);
        QFETCH(QString, action);
        QFETCH(QString, module);
        load("TapeChartView.qml", 1400, 900);
        QSignalSpy changes(m_store.get(), &ui::Store::changed);
        click(findItem(m_view.item, "unitCard_Unit " + unit));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        click(findItem(m_view.item, "sheetAction_" + action));
        QTRY_VERIFY(popupAtRest(m_view.item, "unitActionSheet"));
        QCOMPARE(m_shell->activeModule(), module);
        // Both actions only move to another module. The walk-in in particular must not create or
        // change a booking by itself.
        QCOMPARE(changes.count(), 0);
    }

    // --- housekeeping ---

    void housekeepingBoard()
    {
        load("HousekeepingView.qml");
        QCOMPARE(textOf(m_view.item, "screenSubtitle"),
                 QString("The Grand Azure Luxury Hotel \u2022 3 Active Clean Tasks"));
        const QStringList first = visibleTexts(findItem(m_view.item, "taskCard0"));
        for (const char* t :
             {"103", "DEPARTURE CLEAN", "RUSH", "PENDING", "Start Cleaning", "Assigned To: Housekeeping Team"})
            QVERIFY2(first.contains(t), t);
        QVERIFY(visibleTexts(findItem(m_view.item, "taskCard1")).contains("Supervisor Inspect"));
        QVERIFY(!findItem(findItem(m_view.item, "taskCard2"), "nextStatusButton")->isVisible());

        auto* messages = ui::MessageService::instance();
        // Entry i is the label shown after step i. The full path is "Start Cleaning" to
        // in_progress, "Mark Completed" to completed, "Supervisor Inspect" to inspected, after
        // which the button is gone.
        const QStringList labels{"Mark Completed", "Supervisor Inspect"};
        const QStringList statuses{"in_progress", "completed", "inspected"};
        for (int step = 0; step < 3; ++step) {
            // The card and its button are looked up anew in each round and again after the click,
            // as a status change may have the list replace the items.
            click(findItem(findItem(m_view.item, "taskCard0"), "nextStatusButton"));
            QCOMPARE(state().housekeepingTasks()[0].status, statuses[step].toStdString());
            QCOMPARE(messages->text(),
                     QString("\u2713 Unit 103 marked %1. Tape Chart room status updated.").arg(statuses[step]));
            auto* button = findItem(findItem(m_view.item, "taskCard0"), "nextStatusButton");
            if (step < 2)
                QCOMPARE(button->property("text").toString(), labels[step]);
            else
                QVERIFY(!button->isVisible());
        }
        // Unit 103 started out dirty, and it becomes available once the last step, the inspection,
        // is done.
        QCOMPARE(unitNumbered(state(), "103")->status, std::string("available"));
        QCOMPARE(findItem(findItem(m_view.item, "taskCard0"), "statusPill")->property("text").toString(),
                 QString("INSPECTED"));
    }

    // Lena Farrow leaves 102: a departure clean is pending. "Supervisor Inspect" on her
    // finished stayover clean must not make the dirty room ready, nor say it did.
    void olderTaskLeavesARoomANewerTaskStillCleans()
    {
        load("HousekeepingView.qml");
        QVERIFY(m_store->checkOut(1));
        QVERIFY(waitForFrame(m_view.window.get()));
        // The check-out puts a new task at the front of the board, so the stayover clean of unit
        // 102 moves from the second card to the third.
        auto* card = findItem(m_view.item, "taskCard2");
        QVERIFY(visibleTexts(card).contains("102"));
        QVERIFY(visibleTexts(card).contains("STAYOVER CLEAN"));
        auto* button = findItem(card, "nextStatusButton");
        QCOMPARE(button->property("text").toString(), QString("Supervisor Inspect"));
        click(button);

        QCOMPARE(state().housekeepingTasks()[2].status, std::string("inspected"));
        QCOMPARE(unitNumbered(state(), "102")->status, std::string("dirty"));
        // The shorter message matters: the usual ending about the tape chart being updated would
        // be untrue here, since the room kept its status.
        QCOMPARE(ui::MessageService::instance()->text(), QString("\u2713 Unit 102 marked inspected."));
        // A view model of its own, without a screen, is enough to ask which rooms a check-in would
        // offer.
        ui::ReservationsViewModel reservations;
        reservations.setStore(m_store.get());
        QVERIFY(reservations.prepareCheckIn(3));
        const QStringList offered = roleColumn(reservations.checkInOptions(), "text");
        // An empty list would let the loop below pass without checking anything.
        QVERIFY(!offered.isEmpty());
        for (const QString& room : offered)
            QVERIFY(!room.startsWith("Room 102 "));

        // The departure clean's own steps move the room and say so.
        click(findItem(findItem(m_view.item, "taskCard0"), "nextStatusButton"));
        // Starting the clean already moves the unit from dirty to "inspected", a state in which it
        // is not offered for check-in. It is the task's own status, in_progress, that the message
        // names.
        QCOMPARE(unitNumbered(state(), "102")->status, std::string("inspected"));
        QCOMPARE(ui::MessageService::instance()->text(),
                 QString("\u2713 Unit 102 marked in_progress. Tape Chart room status updated."));
    }

    void housekeepingGateAndRefresh()
    {
        load("HousekeepingView.qml");
        m_store->setDemoRole("front_desk");
        QVERIFY(waitForFrame(m_view.window.get()));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!findItem(findItem(m_view.item, QString("taskCard%1").arg(i)), "nextStatusButton")->isVisible());
        // Refreshing the board shows a message but must not announce a change of the store, which
        // would have the other screens update for nothing.
        QSignalSpy changes(m_store.get(), &ui::Store::changed);
        click(findItem(m_view.item, "refreshBoardButton"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(ui::MessageService::instance()->text(), QString("\u2713 Housekeeping tasks refreshed."));
        // A different colour from the green used by the night audit's message, so a plain notice
        // can be told from a completed action.
        QCOMPARE(ui::MessageService::instance()->color(), QColor(0xFF1A73E8));
    }

    void housekeepingUnknownStatusStartsAgain()
    {
        load("HousekeepingView.qml");
        // Statuses are compared with their exact case, so the upper-case form is an unknown one.
        // The board must neither hide the task nor treat it as being in progress: it offers the
        // first step again.
        state().updateHousekeepingStatus(3, "IN_PROGRESS");
        QVERIFY(waitForFrame(m_view.window.get()));
        auto* card = findItem(m_view.item, "taskCard2");
        auto* button = findItem(card, "nextStatusButton");
        QVERIFY(button->isVisible());
        QCOMPARE(button->property("text").toString(), QString("Start Cleaning"));
        // The neutral pill, not teal.
        QCOMPARE(findItem(card, "statusPill")->property("color").value<QColor>(), QColor(0xFFF1F5F9));
        click(button);
        // The click writes the proper lower-case status, which brings the task back onto the
        // normal path.
        QCOMPARE(state().housekeepingTasks()[2].status, std::string("in_progress"));
    }

    // --- end to end through the shell ---

    void checkInAndCheckOutThroughTheScreens()
    {
        // The shell view is given just the store and brings its own shell model, read from its
        // "model" property below. The fixture's m_shell plays no part in this test.
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1400, 900);
        QVERIFY(m_view.item);
        auto* shell = m_view.item->property("model").value<ui::ShellModel*>();
        // Asked for anew at each use, because navigation replaces the screen and a kept pointer
        // would lead to the former one.
        const auto screen = [this] { return m_view.item->property("screen").value<QQuickItem*>(); };
        const auto show = [&](const char* module) {
            shell->navigateToModule(module);
            // The shell keeps the module asked for apart from the one on display. Waiting for
            // shownModule makes sure that the screen has really changed before anything is looked
            // up in it.
            QTRY_COMPARE(shell->shownModule(), QString::fromLatin1(module));
            QVERIFY(waitForFrame(m_view.window.get()));
        };
        auto* messages = ui::MessageService::instance();

        // Check in reservation 3 from its card; the room held for her, 202, is preselected.
        show("reservations");
        click(findItem(findItem(screen(), "reservationCard3"), "checkInButton"));
        QTRY_VERIFY(popupAtRest(screen(), "checkInDialog"));
        QVERIFY(isOpen(screen(), "checkInDialog"));
        click(findItem(screen(), "confirmCheckInButton"));
        QTRY_VERIFY(popupAtRest(screen(), "checkInDialog"));
        QVERIFY(!isOpen(screen(), "checkInDialog"));
        QCOMPARE(messages->text(), QString("\u2713 Checked in Ines Calloway to Room 202!"));
        const QStringList card3 = visibleTexts(findItem(screen(), "reservationCard3"));
        QVERIFY(card3.contains("Executive Double Suite (Unit 202) \u2022 Dates: 2026-10-14 \u2192 2026-10-17"));
        QVERIFY(findItem(findItem(screen(), "reservationCard3"), "checkOutButton")->isVisible());

        show("tape_chart");
        QVERIFY(visibleTexts(findItem(screen(), "unitCard_Unit 202")).contains("Guest: Ines Calloway"));
        QVERIFY(visibleTexts(findItem(screen(), "unitCard_Unit 202")).contains("OCCUPIED"));
        QVERIFY(visibleTexts(findItem(screen(), "unitCard_Unit 101")).contains("AVAILABLE"));

        show("dashboard");
        // The hotel starts with 2 available, 2 occupied, 1 reserved and 1 dirty. Checking in to
        // the reserved unit 202 moves it to occupied, which gives 2, 3, 0 and 1.
        QCOMPARE(textOf(screen(), "breakdownCount0"), QString("2 units"));
        QCOMPARE(textOf(screen(), "breakdownCount1"), QString("3 units"));
        QCOMPARE(textOf(screen(), "breakdownCount2"), QString("0 units"));
        QCOMPARE(textOf(screen(), "breakdownCount3"), QString("1 units"));

        show("housekeeping");
        // A check-in creates no cleaning work, so the board still has its three tasks.
        QCOMPARE(textOf(screen(), "screenSubtitle"),
                 QString("The Grand Azure Luxury Hotel \u2022 3 Active Clean Tasks"));

        // Check out reservation 1 at once.
        show("reservations");
        click(findItem(findItem(screen(), "reservationCard1"), "checkOutButton"));
        QCOMPARE(messages->text(),
                 QString("\u2713 Lena Farrow checked out successfully. Room marked Dirty for Housekeeping."));
        // Her folio is still open: her card shows what it owes, in red.
        QVERIFY(visibleTexts(findItem(screen(), "reservationCard1")).contains(lenasRefLine()));
        QCOMPARE(findItem(findItem(screen(), "reservationCard1"), "refLine")->property("color").value<QColor>(),
                 QColor(0xFFB91C1C));

        show("tape_chart");
        const QStringList unit102 = visibleTexts(findItem(screen(), "unitCard_Unit 102"));
        QVERIFY(unit102.contains("DIRTY"));
        QVERIFY(unit102.contains("Awaiting Housekeeper"));

        show("dashboard");
        // Unit 102 goes from occupied to dirty: occupied falls from 3 to 2 and dirty rises from 1
        // to 2.
        QCOMPARE(textOf(screen(), "breakdownCount1"), QString("2 units"));
        QCOMPARE(textOf(screen(), "breakdownCount3"), QString("2 units"));
        QVERIFY(visibleTexts(findItem(screen(), "bookingsList")).contains("CHECKED_OUT"));

        show("housekeeping");
        QCOMPARE(textOf(screen(), "screenSubtitle"),
                 QString("The Grand Azure Luxury Hotel \u2022 4 Active Clean Tasks"));
        // The fourth task comes from the check-out and stands first on the board, above the seeded
        // ones.
        const QStringList top = visibleTexts(findItem(screen(), "taskCard0"));
        for (const char* t : {"102", "DEPARTURE CLEAN", "RUSH", "PENDING", "Start Cleaning",
                              "Checkout completed. Clean for incoming guest."})
            QVERIFY2(top.contains(t), t);
    }
};

// Supplies main(), which creates the Qt application and runs the slots above. The .moc file has to
// be included here because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FrontOfficeTest)
#include "front_office_test.moc"
