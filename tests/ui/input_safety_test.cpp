// What users type is kept and shown exactly. The whole program runs under a German
// locale (comma as decimal mark), as it would on a desk in Hamburg: numbers must
// still show and read with ".", typed markup must show as typed, the engine must
// not reach the network, and a name with "%1" in it must not be re-substituted.

#include "ui_test_support.h"

#include "core/format.h"
#include "core/front_office_rules.h"
#include "core/navigation.h"
#include "housekeeping_view_model.h"
#include "message_service.h"
#include "qt_convert.h"
#include "support/random_sources.h"
#include "tape_chart_view_model.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLocale>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>

#include <clocale>
#include <cstdio>
#include <stdexcept>

using namespace corvel;
using namespace corvel::test;

namespace {

// A position as switchPropertyAt() takes it, not a property id. The lease tests switch to it
// before they open the mall view or add a lease.
constexpr int kMallPropertyIndex = 2;

// A missing object yields a marker instead of a crash: with no "folioBalance" below the root the
// result is "<missing folioBalance>", so the failed comparison names what was not found. An object
// without the asked property gives an empty string.
QString textOf(QObject* root, const char* name, const char* property = "text")
{
    QObject* o = findByName(root, QString::fromLatin1(name));
    return o ? o->property(property).toString() : QStringLiteral("<missing %1>").arg(name);
}

// Text items below `root` (popups included) that would interpret their text as
// markup: anything but plain text.
QStringList nonPlainTexts(QObject* root)
{
    QStringList found;
    if (!root)
        return found;
    // A field's placeholder only ever shows the hint we wrote.
    const bool placeholder = root->inherits("QQuickPlaceholderText");
    // Types are matched by class name because Qt Quick's C++ classes for them are private.
    // inherits() also covers derived types, so a Label counts as a Text and a TextArea as a
    // TextEdit.
    if (!placeholder && (root->inherits("QQuickText") || root->inherits("QQuickTextEdit"))) {
        const QString text = root->property("text").toString();
        // 0 is PlainText for both Text and TextEdit.
        if (!text.isEmpty() && root->property("textFormat").toInt() != 0)
            found
                << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(root->metaObject()->className()), text.left(60));
    }
    // Items are followed through the visual tree, since a Repeater's delegates, for example, hang
    // there and need not be QObject children. The second loop takes only the children that are not
    // items, so an item is not reported twice.
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            found << nonPlainTexts(child);
    for (QObject* child : root->children())
        if (!qobject_cast<QQuickItem*>(child))
            found << nonPlainTexts(child);
    return found;
}

// A listener on the loopback that counts who connects to it.
struct Listener {
    // The lambda below captures this, so a Listener must stay where it was built. The QTcpServer
    // member already rules out copying and moving.
    QTcpServer server;
    int connections = 0;
    Listener()
    {
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // Drains the queue until it returns null, so the count stays right if several
            // connections are waiting. A socket is counted and dropped, and no request gets an
            // answer.
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++connections;
                s->deleteLater();
            }
        });
        // No port is given, so the system picks a free one and url() has to ask the server for it.
        // A failed listen ends the run, because a count of zero would then prove nothing.
        if (!server.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on the loopback");
    }
    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2")
            .arg(QString::number(server.serverPort()), QString::fromLatin1(path));
    }
    // Proves the listener works: a connection of our own is seen.
    bool seesAConnection()
    {
        // The probe adds one to the count, which is why callers expect a total of 1 and not 0. The
        // result is false if nothing arrives within five seconds or if more than one new
        // connection is counted.
        const int before = connections;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QElapsedTimer t;
        t.start();
        // Server and probe live in this thread, so the count can change only while events are
        // processed. A plain wait would run into the timeout.
        while (connections == before && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return connections == before + 1;
    }
};

}  // namespace

class InputSafetyTest : public QObject {
    Q_OBJECT

private:
    // Views and view models get the raw pointer, so they must be gone before the store is. Tests
    // keep them as locals, which end before cleanup() runs.
    std::unique_ptr<ui::Store> m_store;
    WarningGuard* m_guard = nullptr;

private slots:
    void initTestCase()
    {
        // The locale of the whole run, applied by the toolkit from LC_ALL at start.
        char probe[16];
        // The C library and QLocale hold separate locales, so both are checked. If the German
        // locale is not installed, snprintf gives "1.5" and the run stops here, rather than
        // passing tests that never met a comma.
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        QCOMPARE(QString::fromLatin1(probe), QString("1,5"));
        QCOMPARE(QLocale().decimalPoint(), QString(","));
    }
    void init()
    {
        // The guard comes before the store, and cleanup() drops the store before it asks for
        // warnings, so building and destroying the store both fall within the guarded span. Qt
        // Test repeats this pair for each data row too.
        m_guard = new WarningGuard();
        m_store = makeStore();
    }
    void cleanup()
    {
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void folioFiguresAndThePrefilledPaymentUseAPoint()
    {
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        // A formatter that followed the locale would give "$194,40" here and "12,0%" for the tax
        // rate.
        QCOMPARE(textOf(view.item, "folioBalance"), QString("$194.40"));
        QCOMPARE(textOf(view.item, "totalChargesFigure", "value"), QString("$694.40"));
        QCOMPARE(textOf(view.item, "taxRateFigure", "value"), QString("12.0%"));
        QVERIFY(visibleTexts(view.item).contains("12.0%"));

        // The balance offered in the dialog is taken as it stands.
        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupVisible(view.item, "paymentDialog"));
        QQuickItem* amount = findItem(view.item, "paymentAmountField");
        QVERIFY(amount);
        // The field holds the bare number, which is read back when the payment is applied. A
        // reader expecting a comma could stop at the point and collect 194, leaving 0.40 open; the
        // settled status and zero balance checked below would then fail.
        QCOMPARE(amount->property("text").toString(), QString("194.40"));
        // The message service is shared by the whole run, so its text alone could be left from an
        // earlier step. A serial that grew by exactly one shows that this click posted one
        // message.
        const int serial = ui::MessageService::instance()->serial();
        click(findItem(view.item, "applyPaymentButton"));
        QTRY_VERIFY(!popupVisible(view.item, "paymentDialog"));
        QCOMPARE(ui::MessageService::instance()->serial(), serial + 1);
        QCOMPARE(ui::MessageService::instance()->text(), QString("\u2713 Collected $194.40 via Credit Card!"));
        QCOMPARE(textOf(view.item, "folioStatus"), QString("SETTLED"));
        QCOMPARE(textOf(view.item, "folioBalance"), QString("$0.00"));
        // The tolerance of QCOMPARE is relative, so against 0.0 only an exact zero passes. A tiny
        // remainder would fail here even though the label still reads "$0.00".
        QCOMPARE(m_store->state().activeFolio()->balance, 0.0);
    }

    void dashboardFiguresUseAPoint()
    {
        auto view = loadView("views/DashboardView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        QCOMPARE(textOf(view.item, "kpiValue0"), QString("78.5%"));
        QCOMPARE(textOf(view.item, "kpiValue1"), QString("$310.0"));
        // The three figures agree with each other: 78.5% of 310.0 is 243.35.
        QCOMPARE(textOf(view.item, "kpiSub1"), QString("RevPAR: $243.35"));
    }

    void typedMarkupShowsAsTypedAndFetchesNothing()
    {
        // Must exist before the name is built, because the image address in it carries the
        // listener's port.
        Listener listener;
        m_store->switchPropertyAt(kMallPropertyIndex);
        auto view = loadView("views/MallView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        const QString name = QStringLiteral("<img src=\"%1\"><b>Bold</b>").arg(listener.url("x.png"));

        click(findItem(view.item, "addStoreLeaseButton"));
        QTRY_VERIFY(popupVisible(view.item, "newLeaseDialog"));
        typeInto(view.item, "leaseNameField", name);
        click(findItem(view.item, "addLeaseButton"));
        QTRY_VERIFY(!popupVisible(view.item, "newLeaseDialog"));
        QCOMPARE(ui::MessageService::instance()->text(),
                 QStringLiteral("\u2713 Store lease for %1 created!").arg(name));

        QQuickItem* shown = nullptr;
        // The row may appear some time after the dialog closes, so the search is repeated, and the
        // pointer it finds is kept for the checks below.
        QTRY_VERIFY((shown = findShownText(view.item, name)) != nullptr);
        QVERIFY(shown->inherits("QQuickText"));
        QCOMPARE(shown->property("text").toString(), name);
        // Drawn as its characters, not as an image and a bold word.
        QCOMPARE(shown->property("textFormat").toInt(), 0);
        const QFontMetricsF metrics(shown->property("font").value<QFont>());
        // The implicit width is the text's natural width, not the room the row gives it. Rendered
        // as markup, the name would shrink to an image and one short word; the factor 0.9 allows
        // for small differences in measuring.
        QVERIFY2(shown->implicitWidth() > 0.9 * metrics.horizontalAdvance(name),
                 qPrintable(QString::number(shown->implicitWidth())));
        QVERIFY(view.window->grabWindow().width() > 0);  // a frame with the row was drawn

        QVERIFY(nonPlainTexts(view.window->contentItem()).isEmpty());
        // Runs last, after the frame was drawn: that nobody connected means something only if the
        // listener can be shown to notice a connection.
        QVERIFY(listener.seesAConnection());
        QCOMPARE(listener.connections, 1);  // only our own probe
    }

    void theEngineRefusesEveryNetworkRequest()
    {
        Listener listener;
        QQmlComponent component(&sharedEngine());
        component.setData(
            QStringLiteral("import QtQuick\nImage { source: \"%1\" }").arg(listener.url("logo.png")).toUtf8(), QUrl());
        std::unique_ptr<QObject> image(component.create());
        // create() returns null when the inline source does not compile, and errorString() then
        // says why.
        QVERIFY2(image, qPrintable(component.errorString()));
        // 3 is Image.Error: the request failed without a connection.
        QTRY_COMPARE(image->property("status").toInt(), 3);
        QVERIFY(listener.seesAConnection());
        QCOMPARE(listener.connections, 1);
        // The failed image says why; nothing else may have warned.
        const QStringList warnings = m_guard->take();
        for (const QString& w : warnings)
            QVERIFY2(w.contains(QLatin1String("corvel-offline")), qPrintable(w));
    }

    void everyScreenShowsTypedMarkupAsText()
    {
        // Markup everywhere a user can type a name or a description.
        const std::string markup = "<i>x</i><img src=\"http://127.0.0.1:9/a.png\">";
        PmsState& state = m_store->mutableState();
        // Each record starts with its own tag and word, such as Staff, Guest or Charge.
        // nonPlainTexts() reports the first 60 characters, so a failure shows which record was
        // drawn as markup.
        state.createStaffCredential("m@example.test", "<b>Staff</b>" + markup, "<u>1</u>", "front_desk");
        state.addReservation(buildNewReservation(state, {"<h1>Guest</h1>" + markup, "<a>", "", 3, 1.0}));
        state.addFolioCharge("spa", "<s>Charge</s>" + markup, 10.0);
        auto view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1600, 900);
        QVERIFY(view.item);
        auto* shell = view.item->property("model").value<ui::ShellModel*>();
        QVERIFY(shell);
        for (int property : {0, kMallPropertyIndex}) {
            m_store->switchPropertyAt(property);
            // The lease is added only after the switch, when the mall property is the active one.
            if (property == kMallPropertyIndex)
                state.addMallLease(
                    {"G-99", "<b>Lease</b>" + markup, "<i>c</i>", 1.0, 1.0, 1.0, "2030-01-01", "active"});
            for (const auto& module : moduleTable()) {
                shell->navigateToModule(ui::q(module.key));
                // The shell may change modules with a delay. Without this wait and the one for a
                // frame, the scan could look at the previous screen or at one whose rows do not
                // exist yet.
                QTRY_COMPARE(shell->shownModule(), ui::q(module.key));
                QVERIFY(waitForFrame(view.window.get()));
                const QStringList bad = nonPlainTexts(view.window->contentItem());
                QVERIFY2(bad.isEmpty(), qPrintable(ui::q(module.key) + ": " + bad.join(", ")));
            }
        }
    }

    void namesWithPlaceholdersShowAsTyped()
    {
        // A copy of an existing property with a new id and name. No switch follows, so the headers
        // below also rely on a newly provisioned property becoming the active one.
        PropertyModel tower = m_store->state().properties().at(1);
        tower.id = 77;
        tower.name = "Tower %1 %2 %L1";
        m_store->mutableState().provisionProperty(tower);

        ui::TapeChartViewModel tape;
        tape.setStore(m_store.get());
        // The expected text is joined with +, because chained arg() calls would alter the name.
        // With a count of 20, a second arg() would turn "Tower %1 %2 %L1" into "Tower 20 %2 20".
        QCOMPARE(tape.headerLine(), QStringLiteral("Tower %1 %2 %L1 \u2022 ") +
                                        QString::number(m_store->state().units().size()) +
                                        QStringLiteral(" Units Displayed"));
        ui::HousekeepingViewModel housekeeping;
        housekeeping.setStore(m_store.get());
        QCOMPARE(housekeeping.headerLine(), QStringLiteral("Tower %1 %2 %L1 \u2022 ") +
                                                QString::number(m_store->state().housekeepingTasks().size()) +
                                                QStringLiteral(" Active Clean Tasks"));
    }

    void avatarInitialIsTheFirstCharacterAsRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::newRow("latin") << "Ana Reyes"
                               << "A";
        // These rows hold one visible character made of several units: a letter with its accent is
        // two code points, the flag is two, and the family is five, or eight QChars. Cutting after
        // one QChar would lose the accent or split a surrogate pair.
        QTest::newRow("combining accent") << QString::fromUtf8("E\u0301mile") << QString::fromUtf8("E\u0301");
        QTest::newRow("flag") << QString::fromUtf8("\U0001F1E9\U0001F1EA Berlin Desk")
                              << QString::fromUtf8("\U0001F1E9\U0001F1EA");
        QTest::newRow("family emoji") << QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467 Family")
                                      << QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("\U0001D49Clice") << QString::fromUtf8("\U0001D49C");
        // First means first in reading order, which is the start of the string, though it is drawn
        // at the right.
        QTest::newRow("right to left") << QString::fromUtf8("\u05E2\u05D1\u05E8\u05D9") << QString::fromUtf8("\u05E2");
        QTest::newRow("empty") << ""
                               << "U";
    }
    void avatarInitialIsTheFirstCharacterAsRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QCOMPARE(ui::initialOf(name), initial);
        // The same through the staff list a new login lands in.
        m_store->mutableState().createStaffCredential("x@example.test", ui::s(name), "", "front_desk");
        // The new login is expected at the end of the list, so the last row is the one to read.
        const int row = static_cast<int>(m_store->state().staffUsers().size()) - 1;
        if (!name.isEmpty())
            QCOMPARE(m_store->staffUsers()->get(row, "initial").toString(), initial);
    }

    void failedKeyRegenerationKeepsTheKeyAndSaysSo_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("button");
        QTest::newRow("booking website") << "views/BookingSiteView.qml"
                                         << "regenerateButton";
        QTest::newRow("settings") << "views/SettingsView.qml"
                                  << "settingsRegenerateButton";
    }
    void failedKeyRegenerationKeepsTheKeyAndSaysSo()
    {
        QFETCH(QString, view);
        QFETCH(QString, button);
        const std::string key = "crv_key_d101_0123456789abcdef0123456789abcdef0123456789abcdef";
        // The random source always fails, so no new key can be made, and the fixed key passed in
        // is the one that must survive.
        auto state = std::make_unique<PmsState>(DeploymentSettings{key, "https://cloud.example.test"},
                                                std::make_shared<FixedClock>(kFixedEpochMs),
                                                std::make_shared<testing::FailingRandomSource>());
        // Replaces the store from init(), and must do so before the view is loaded, since the view
        // keeps the pointer it is given.
        m_store = std::make_unique<ui::Store>(std::move(state));
        auto loaded = loadView(view, {{"store", QVariant::fromValue(m_store.get())}}, 1500, 2000);
        QVERIFY(loaded.item);
        click(findItem(loaded.item, button));
        QTRY_VERIFY(popupVisible(loaded.item, "regenerateDialog"));
        const int serial = ui::MessageService::instance()->serial();
        // The button is looked up inside the dialog, so an object of the same name elsewhere in
        // the view cannot take the click.
        click(findItem(findByName(loaded.item, "regenerateDialog"), "regenerateConfirmButton"));
        QTRY_COMPARE(ui::MessageService::instance()->serial(), serial + 1);
        QCOMPARE(ui::MessageService::instance()->text(), ui::keyNotRegeneratedMessage());
        QCOMPARE(ui::MessageService::instance()->kind(), ui::MessageService::Kind::Info);
        QVERIFY(m_store->state().tenantApiKey() == key);
    }
};

int main(int argc, char** argv)
{
    // Before the application exists: the toolkit applies it to the C library.
    qputenv("LC_ALL", "de_DE.UTF-8");
    // LC_ALL outranks LANG and the single LC_ variables, so the run does not depend on the locale
    // of the machine. The test has its own main() because the variable must be set before this
    // object is built.
    QGuiApplication app(argc, argv);
    InputSafetyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "input_safety_test.moc"
