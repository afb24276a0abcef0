// The program's root window as the host loads it: the theme follows the store, and the
// message at the bottom has its colour, its place and its four-second life, whatever
// the width of the window.

#include "ui_test_support.h"

#include "engine_setup.h"
#include "message_service.h"
#include "store.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

using namespace corvel;
using namespace corvel::test;

class MainWindowTest : public QObject {
    Q_OBJECT

    WarningGuard* m_guard = nullptr;
    std::unique_ptr<QQuickWindow> m_window;

    ui::Store* store() const { return m_window->property("store").value<ui::Store*>(); }
    QQuickItem* bar() const { return findItem(m_window->contentItem(), "snackbar"); }
    QQuickItem* barText() const { return findItem(m_window->contentItem(), "snackbarText"); }

    // Waits until the bar has finished sliding in.
    bool barSettled()
    {
        QQuickItem* b = bar();
        return b && b->isVisible() &&
               qFuzzyCompare(b->mapToScene(QPointF(0, b->height())).y() + 24, qreal(m_window->height()));
    }

private slots:
    void init()
    {
        m_guard = new WarningGuard();
        ui::MessageService::instance()->show({}, ui::MessageService::Kind::Info);
        QQmlComponent component(&sharedEngine(), QUrl(QStringLiteral("qrc:/CorvelPms/Main.qml")));
        QObject* root = component.create();
        QVERIFY2(root, qPrintable(component.errorString()));
        m_window.reset(qobject_cast<QQuickWindow*>(root));
        QVERIFY(m_window);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(store());
    }
    void cleanup()
    {
        m_window.reset();
        expectNoWarnings(m_guard);
    }

    void theWindowHasItsSmallestSize()
    {
        // Below this, the top bar's buttons and the screens' texts no longer fit.
        QCOMPARE(m_window->minimumSize(), QSize(800, 500));
    }

    void theWindowFollowsTheStoresTheme()
    {
        QCOMPARE(m_window->title(), QString("corvel_pms"));
        QCOMPARE(m_window->size(), QSize(1280, 720));
        QVERIFY(!store()->isDarkMode());
        QTRY_COMPARE(m_window->color(), QColor("#F8FAFC"));
        store()->toggleTheme();
        QTRY_COMPARE(m_window->color(), QColor("#0A0E1A"));
        store()->toggleTheme();
        QTRY_COMPARE(m_window->color(), QColor("#F8FAFC"));
    }

    // The host makes the store and gives it to the engine; the root window and every
    // screen then work on that store, not on one of their own.
    void theWindowWorksOnTheStoreTheHostGives()
    {
        auto given = makeStore();
        given->toggleTheme();
        given->switchPropertyAt(2);
        QPointer<ui::Store> fallback;
        {
            QQmlEngine engine;
            ui::prepareEngine(engine, given.get());
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/CorvelPms/Main.qml")));
            std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
            QVERIFY2(window, qPrintable(component.errorString()));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QCOMPARE(window->property("store").value<ui::Store*>(), given.get());
            QTRY_COMPARE(window->color(), QColor("#0A0E1A"));
            // The top bar names the given store's property.
            const QString name = given->propertyName();
            QVERIFY(!name.isEmpty());
            QQuickItem* shown = nullptr;
            QTRY_VERIFY((shown = findByAccessibleName(window->contentItem(), name)));
            QVERIFY2(shown, qPrintable(name));
            QCOMPARE(notDrawnReason(shown), QString());
            given->toggleTheme();
            QTRY_COMPARE(window->color(), QColor("#F8FAFC"));
            window.reset();

            // An engine that was given none makes one of its own and owns it.
            QQmlEngine other;
            ui::prepareEngine(other, nullptr);
            QQmlComponent plain(&other);
            plain.setData("import QtQml\nimport CorvelPms\nQtObject { property QtObject store: Store }",
                          QUrl(QStringLiteral("qrc:/store_probe.qml")));
            std::unique_ptr<QObject> probe(plain.create());
            QVERIFY2(probe, qPrintable(plain.errorString()));
            fallback = probe->property("store").value<ui::Store*>();
            QVERIFY(fallback);
            QVERIFY(fallback.data() != given.get());
        }
        // Both engines are gone: the engine's own store with them, the given one kept.
        QVERIFY(fallback.isNull());
        QVERIFY(!given->isDarkMode());
    }

    void theMessageShowsAtTheBottomForFourSeconds_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("success") << true << QColor("#10B981");
        QTest::newRow("information") << false << QColor("#1A73E8");
    }
    void theMessageShowsAtTheBottomForFourSeconds()
    {
        QFETCH(bool, success);
        QFETCH(QColor, colour);
        const QString text = QString::fromUtf8("\u2713 Charge posted to guest folio!");
        QElapsedTimer shownFor;
        shownFor.start();
        if (success)
            ui::MessageService::instance()->showSuccess(text);
        else
            ui::MessageService::instance()->showInfo(text);
        QTRY_VERIFY(barSettled());
        QCOMPARE(bar()->property("color").value<QColor>(), colour);
        QCOMPARE(barText()->property("text").toString(), text);
        QCOMPARE(notDrawnReason(barText()), QString());
        // Centred along the bottom edge of the window.
        const QPointF centre = bar()->mapToScene(QPointF(bar()->width() / 2, 0));
        QVERIFY2(qAbs(centre.x() - m_window->width() / 2.0) <= 1, qPrintable(QString::number(centre.x())));
        // It stays for four seconds, then goes.
        QTRY_VERIFY_WITH_TIMEOUT(!bar()->isVisible(), 10000);
        QVERIFY2(shownFor.elapsed() >= 4000, qPrintable(QString::number(shownFor.elapsed())));
    }

    void aLongMessageWrapsInsideANarrowWindow()
    {
        // The package message of the booking website is the longest the program shows.
        const QString text = QString::fromUtf8(
            "\u2713 Package ready! API Key \"crv_key_d101_\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\" "
            "copied. Files located in /home/frontdesk/Downloads/corvel-booking-site-d101.zip");
        ui::MessageService::instance()->showSuccess(text, 60000);
        QTRY_VERIFY(barSettled());
        const qreal oneLine = bar()->height();
        // Narrowing the window a pixel at a time used to make the text's width depend
        // on itself (a binding loop, reported as a warning).
        for (int width = 1280; width >= 900; width -= 2) {
            m_window->resize(width, 720);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(m_window->width(), 900);
        QTRY_VERIFY(barSettled());
        QVERIFY(bar()->width() <= 900 - 48);
        QVERIFY2(bar()->height() > oneLine, "the message wraps onto more lines");
        QCOMPARE(notDrawnReason(barText()), QString());
        QVERIFY(barText()->property("lineCount").toInt() >= 2);
        const QRectF inWindow = bar()->mapRectToScene(QRectF(0, 0, bar()->width(), bar()->height()));
        QVERIFY(inWindow.left() >= 0 && inWindow.right() <= 900);
        ui::MessageService::instance()->show({}, ui::MessageService::Kind::Info);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
