// The soak clicks where a user can: on the part of a control that shows, never at a
// point outside the window. A control that sits half below the window's edge once
// drew a click at its middle, which the toolkit refused as outside the window.

#include "soak_driver.h"

#include "engine_setup.h"
#include "store.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

extern void qml_register_types_CorvelPms();

using namespace corvel;
using namespace corvel::soak;

namespace {

QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

QQuickItem* findNamed(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findNamed(child, name))
            return found;
    return nullptr;
}

// The scrolling page around `item`.
QQuickItem* pageOf(QQuickItem* item)
{
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->inherits("QQuickFlickable"))
            return p;
    return nullptr;
}

QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

}  // namespace

class SoakAimTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Store> m_store;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;

    // The dashboard's page scrolled so that the middle of `item` is at `sceneY`.
    bool placeMiddleAt(QQuickItem* item, qreal sceneY)
    {
        QQuickItem* page = pageOf(item);
        if (!page)
            return false;
        const qreal middle = sceneRect(item).center().y();
        page->setProperty("contentY", page->property("contentY").toReal() + middle - sceneY);
        return QTest::qWaitFor([&] { return qAbs(sceneRect(item).center().y() - sceneY) < 0.01; }, 2000);
    }

private slots:
    void initTestCase()
    {
        volatile auto registration = &qml_register_types_CorvelPms;
        Q_UNUSED(registration);
        ui::prepareProcess();
        m_store = std::make_unique<ui::Store>(ui::Store::deploymentState());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        ui::prepareEngine(*m_engine, m_store.get());
        m_engine->load(QUrl(QStringLiteral("qrc:/CorvelPms/Main.qml")));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
        QVERIFY(m_window);
        m_window->resize(914, 704);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE(m_window->height(), 704);
        qInstallMessageHandler(keepWarnings);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        m_engine.reset();
        m_store.reset();
    }

    void aControlHalfBelowTheEdgeIsClickedWhereItShows()
    {
        QQuickItem* viewAll = nullptr;
        QTRY_VERIFY((viewAll = findNamed(m_window->contentItem(), QStringLiteral("viewAllButton"))));
        // Half below the window's bottom edge, as after a resize to 914 x 704: its
        // middle is on the edge, which is no pixel of the window.
        QVERIFY(placeMiddleAt(viewAll, m_window->height()));
        const QRectF button = sceneRect(viewAll);
        QVERIFY(button.top() < m_window->height() && button.bottom() > m_window->height());

        Rng rng(1);
        Driver driver(m_window, rng);
        const auto at = driver.aimAt(viewAll);
        QVERIFY(at);
        // Inside the window, on the part of the button that shows, about its middle.
        QVERIFY2(QRect(0, 0, m_window->width(), m_window->height()).contains(*at),
                 qPrintable(QStringLiteral("%1,%2").arg(at->x()).arg(at->y())));
        QVERIFY(button.contains(QPointF(*at)));
        QVERIFY(qAbs(at->x() - button.center().x()) <= 1.0);
        QVERIFY(at->y() < m_window->height() && at->y() >= button.top());

        // A click there reaches the button, and the toolkit has nothing to say about it.
        g_warnings.clear();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, *at);
        QTRY_VERIFY(findNamed(m_window->contentItem(), QStringLiteral("reservationList")));
        QCOMPARE(g_warnings, QStringList());
    }

    void aControlBelowTheEdgeIsNotAimedAt()
    {
        // Back on the dashboard, with the button wholly below the edge.
        QTest::keyClick(m_window, Qt::Key_1, Qt::ControlModifier);
        QQuickItem* viewAll = nullptr;
        QTRY_VERIFY((viewAll = findNamed(m_window->contentItem(), QStringLiteral("viewAllButton"))));
        QVERIFY(placeMiddleAt(viewAll, m_window->height() + viewAll->height()));
        QVERIFY(sceneRect(viewAll).top() >= m_window->height());
        Rng rng(2);
        Driver driver(m_window, rng);
        QVERIFY(!driver.aimAt(viewAll));
    }
};

QTEST_MAIN(SoakAimTest)
#include "soak_aim_test.moc"
