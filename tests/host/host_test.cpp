// The host program's contract: exit codes, the failure line, the window it opens.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class HostTest : public QObject {
    Q_OBJECT

private:
    static QProcess* start(const QStringList& args, const QStringList& extraEnv = {})
    {
        auto* process = new QProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QSG_RENDER_LOOP", "basic");
        for (const QString& pair : extraEnv)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(CORVEL_HOST_PROBE), args);
        return process;
    }

private slots:
    void brokenRootExitsWithOneAndTheMessage()
    {
        std::unique_ptr<QProcess> p(start({"broken"}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 1);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.endsWith("Failed to create view controller.\n"), qPrintable(err));
    }

    void graphicsThatCannotStartExitWithOneAndTheMessage()
    {
        // No Vulkan driver where the tests run: the toolkit used to crash here.
        std::unique_ptr<QProcess> p(start({"close"}, {"QSG_RHI_BACKEND=vulkan"}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 1);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.endsWith("Failed to create view controller.\n"), qPrintable(err));
    }

    void toolkitOptionsOnTheCommandLineAreIgnored()
    {
        // Before, "-platform nosuch" aborted the program in the toolkit.
        std::unique_ptr<QProcess> p(
            start({"close", "-platform", "nosuch", "-reverse", "-qwindowtitle", "other"}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(!err.contains("nosuch"), qPrintable(err));
    }

    void helpAndVersionAnswerWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--version") << QStringList{"--version"} << QString("corvel_pms 1.0.0\n");
        QTest::newRow("-v among others") << QStringList{"--unused", "-v"} << QString("corvel_pms 1.0.0\n");
        QTest::newRow("--help") << QStringList{"--help"} << QString("Usage: corvel_pms [options]");
        QTest::newRow("-h") << QStringList{"-h"} << QString("--version");
    }
    void helpAndVersionAnswerWithoutAWindow()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        // "broken" would fail with exit 1 if the program went on to load its window.
        std::unique_ptr<QProcess> p(start(QStringList{"broken"} + args));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        QVERIFY2(out.contains(expected), qPrintable(out));
        if (expected.endsWith('\n'))
            QCOMPARE(out, expected);
        QCOMPARE(QString::fromUtf8(p->readAllStandardError()).contains("Failed"), false);
    }

    void closingTheWindowExitsWithZero()
    {
        // Arguments are accepted and ignored, also non-ASCII ones.
        std::unique_ptr<QProcess> p(start({"close", "--unused", QString::fromUtf8("r\u00e9sum\u00e9")}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(!err.contains("Failed to create view controller."), qPrintable(err));
        QVERIFY2(!err.contains("qrc:/"), qPrintable(err));  // no QML warning on the way
    }
};

QTEST_GUILESS_MAIN(HostTest)
#include "host_test.moc"
