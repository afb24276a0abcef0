// The host program's contract: exit codes, the failure line, the window it opens.

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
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
        // "NAME=value" sets a variable, "-NAME" removes it.
        for (const QString& pair : extraEnv) {
            if (pair.startsWith('-'))
                env.remove(pair.mid(1));
            else
                env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        }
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

    void argumentsOtherThanHelpAndVersionAreIgnored_data()
    {
        QTest::addColumn<QStringList>("args");
        // Single-dash words that contain an h or a v once ended the program, and toolkit
        // options once changed or aborted it.
        QTest::newRow("-reverse") << QStringList{"-reverse"};
        QTest::newRow("-stylesheet x") << QStringList{"-stylesheet", "x"};
        QTest::newRow("-platform nosuch") << QStringList{"-platform", "nosuch"};
        QTest::newRow("-qwindowtitle other") << QStringList{"-qwindowtitle", "other"};
        QTest::newRow("bundled -hv") << QStringList{"-hv"};
        QTest::newRow("-version") << QStringList{"-version"};
        QTest::newRow("--helpme") << QStringList{"--helpme"};
        QTest::newRow("-vh") << QStringList{"-vh"};
    }
    void argumentsOtherThanHelpAndVersionAreIgnored()
    {
        QFETCH(QStringList, args);
        // "describe" prints the window's title once its first frame is on screen.
        std::unique_ptr<QProcess> p(start(QStringList{"describe"} + args));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        QVERIFY2(out.contains("\ntitle=corvel_pms\n"), qPrintable(out));
        QVERIFY2(!out.contains("Usage:") && !out.contains("corvel_pms 1.0.0"), qPrintable(out));
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(!err.contains("nosuch") && !err.contains("Failed"), qPrintable(err));
    }

    void aToolkitThatCannotStartExitsWithOneAndTheMessage_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::newRow("no such platform") << QStringList{"QT_QPA_PLATFORM=nosuch"};
        QTest::newRow("X without a display") << QStringList{"QT_QPA_PLATFORM=xcb", "-DISPLAY", "-WAYLAND_DISPLAY"};
    }
    void aToolkitThatCannotStartExitsWithOneAndTheMessage()
    {
        QFETCH(QStringList, env);
        std::unique_ptr<QProcess> p(start({"close"}, env));
        QVERIFY(p->waitForFinished(60000));
        // Not a crash (the toolkit aborts with 134 by itself).
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 1);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.endsWith("\nFailed to create view controller.\n"), qPrintable(err));
        // The toolkit's own reason is kept above the line.
        QVERIFY2(err.contains("platform plugin"), qPrintable(err));
    }

    void aKeyThatCannotBeMadeStopsTheProgramWithOneLine()
    {
        // A malformed key must be replaced, and the random source has failed.
        std::unique_ptr<QProcess> p(start({"norandom"}, {"CORVEL_TENANT_API_KEY=crv_key_d101_short"}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 1);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        // One line of the program's own (the toolkit may have said things before it).
        QVERIFY2(err.endsWith(QStringLiteral("\ncorvel_pms: cannot start: the tenant API key is missing or malformed, "
                                             "and the system's random source failed to make a new one.\n")) ||
                     err.startsWith(QStringLiteral("corvel_pms: cannot start:")),
                 qPrintable(err));
        QCOMPARE(err.count(QStringLiteral("corvel_pms:")), 1);

        // With a well-formed key the random source is not needed: the window opens.
        std::unique_ptr<QProcess> q(
            start({"norandom"}, {"CORVEL_TENANT_API_KEY=crv_key_d101_" + QString(48, QLatin1Char('a'))}));
        QVERIFY(q->waitForFinished(60000));
        QCOMPARE(q->exitStatus(), QProcess::NormalExit);
        QCOMPARE(q->exitCode(), 0);
    }

    void helpAndVersionAnswerWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--version") << QStringList{"--version"} << QString("corvel_pms 1.0.0\n");
        QTest::newRow("-v among others") << QStringList{"--unused", "-v"} << QString("corvel_pms 1.0.0\n");
        QTest::newRow("--help") << QStringList{"--help"} << QString("Usage: corvel_pms [options]");
        QTest::newRow("-h") << QStringList{"-h"} << QString("--version");
        QTest::newRow("-h after others") << QStringList{"-reverse", "x", "-h"}
                                         << QString("Usage: corvel_pms [options]");
        QTest::newRow("the first of -v and -h") << QStringList{"-v", "-h"} << QString("corvel_pms 1.0.0\n");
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

    void theWindowCarriesTheProgramsIdAndIcon()
    {
        std::unique_ptr<QProcess> p(start({"describe"}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p->readAllStandardOutput()).split('\n');
        QVERIFY2(lines.contains("title=corvel_pms"), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains("desktop=com.corvelpms.CorvelPms"), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains("icon sizes=16x16,24x24,32x32,48x48,64x64,128x128,256x256"),
                 qPrintable(lines.join('|')));
        // Drawn, not an empty or missing image: white mark on the blue square, clear corners.
        QVERIFY2(lines.contains("icon mark=#ffffffff"), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains("icon corner=#00000000"), qPrintable(lines.join('|')));
        const QString edge = lines.filter("icon edge=").value(0).section('=', 1);
        const QColor edgeColour(edge);
        QVERIFY2(edgeColour.alpha() == 255 && edgeColour.blue() > 200 && edgeColour.red() < 80, qPrintable(edge));
    }

    // Print support and the widget library it brings are not loaded to start the
    // program; asking for the printers loads them, from beside the application library.
    void printSupportIsLoadedOnlyWhenAskedFor()
    {
        std::unique_ptr<QProcess> p(start({"print"}));
        QVERIFY(p->waitForFinished(60000));
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        QCOMPARE(p->exitCode(), 0);
        QVERIFY2(out.contains("started printsupport=0 widgets=0 plugin=0\n"), qPrintable(out));
        QVERIFY2(out.contains("loaded=1\n"), qPrintable(out));
        QVERIFY2(out.contains("loaded printsupport=1 widgets=1 plugin=1\n"), qPrintable(out));
    }

    // The program's QML engine refuses every request before a socket is opened: a
    // listener on this machine is never reached.
    void theEngineOfTheProgramFetchesNothing()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        const QString url = QStringLiteral("http://127.0.0.1:%1/logo.png").arg(listener.serverPort());
        std::unique_ptr<QProcess> p(start({"fetch", url}));
        QElapsedTimer waited;
        waited.start();
        while (p->state() != QProcess::NotRunning && waited.elapsed() < 60000) {
            QVERIFY2(!listener.waitForNewConnection(20), "the program opened a connection");
            p->waitForFinished(20);
        }
        QCOMPARE(p->state(), QProcess::NotRunning);
        QCOMPARE(p->exitCode(), 0);
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("fetch error=%1\n").arg(int(QNetworkReply::ProtocolUnknownError))),
                 qPrintable(out));
        QVERIFY(!listener.waitForNewConnection(0));
    }

    // On an X display the scene is drawn with OpenGL, where the dashboard banner's
    // gradient comes from a shader: its two colours at the corners, and the page
    // showing where the corner is rounded off.
    void theBannerIsDrawnWithOpenGl()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty())
            QSKIP("xvfb-run is not installed");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QSG_RENDER_LOOP", "basic");
        // No session bus to reach (nor to start through the X server).
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        // This check is about drawing. In the sanitizer build, leaks are not counted
        // for this one run: on the X/OpenGL path Qt Quick Templates keeps two 56-byte
        // blocks until exit, allocated inside the library (the offscreen platform
        // that every other sanitized test uses frees everything).
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
        p.setProcessEnvironment(env);
        p.start(xvfb, {"-a", "-s", "-screen 0 1600x1000x24", QStringLiteral(CORVEL_HOST_PROBE), "banner"});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        const auto colour = [&lines](const QString& key) {
            return QColor(lines.filter(key + "=").value(0).section('=', 1));
        };
        const auto near = [](const QColor& a, const QColor& b) {
            return a.isValid() && std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
                   std::abs(a.blue() - b.blue()) <= 6;
        };
        QVERIFY2(lines.contains(QStringLiteral("api=%1").arg(int(QSGRendererInterface::OpenGL))),
                 qPrintable(lines.join('|')));
        QVERIFY2(near(colour("top left"), QColor("#1A73E8")), qPrintable(lines.join('|')));
        QVERIFY2(near(colour("bottom right"), QColor("#1557B0")), qPrintable(lines.join('|')));
        QVERIFY2(!near(colour("corner"), QColor("#1A73E8")), qPrintable(lines.join('|')));
    }

    // Without a native window no frame would ever come: the program used to wait for
    // one forever. It stops at once with the failure line, never showing anything.
    void aNativeWindowThatCannotBeCreatedExitsWithOneAndTheMessage()
    {
        std::unique_ptr<QProcess> p(start({"nowindow"}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 1);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.endsWith("Failed to create view controller.\n"), qPrintable(err));
        QCOMPARE(err.count("Failed to create view controller."), 1);
    }

    // On X the window is mapped fully transparent until its first frame and opaque
    // after it, as the X server reports the window's opacity property.
    void theWindowIsTransparentUntilItsFirstFrameOnX()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfb.isEmpty())
            QSKIP("xvfb-run is not installed");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QSG_RENDER_LOOP", "basic");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        // See theBannerIsDrawnWithOpenGl: the X/OpenGL path keeps two blocks until exit.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
        p.setProcessEnvironment(env);
        p.start(xvfb, {"-a", "-s", "-screen 0 1600x1000x24", QStringLiteral(CORVEL_HOST_PROBE), "opacity"});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        // Mapped or not yet mapped before the first frame, but never visible: opacity 0.
        const QStringList before = lines.filter(QRegularExpression("^before "));
        QCOMPARE(before.size(), 1);
        QVERIFY2(before.constFirst().endsWith(" opacity=0"), qPrintable(lines.join('|')));
        // After it: mapped and fully opaque (the property at its maximum, or gone).
        QVERIFY2(lines.contains("after mapped=1 opacity=4294967295") || lines.contains("after mapped=1 opacity=none"),
                 qPrintable(lines.join('|')));
    }

    void settingsComeFromTheUserThenTheSystemConfigurationFolder_data()
    {
        QTest::addColumn<bool>("inUserFolder");
        QTest::addColumn<bool>("inSystemFolder");
        QTest::newRow("user") << true << false;
        QTest::newRow("system") << false << true;
        QTest::newRow("user over system") << true << true;
    }
    void settingsComeFromTheUserThenTheSystemConfigurationFolder()
    {
        QFETCH(bool, inUserFolder);
        QFETCH(bool, inSystemFolder);
        // The probe has a well-formed file beside it; a malformed key in a configuration
        // folder shows that folder's file was the one read, instead of that one.
        QTemporaryDir home;
        QTemporaryDir system;
        QVERIFY(home.isValid() && system.isValid());
        const auto write = [](const QString& folder, const QByteArray& key) {
            QDir().mkpath(folder + "/corvel");
            QFile file(folder + "/corvel/corvel_pms.conf");
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("tenant_api_key = " + key + "\n");
            return true;
        };
        const QByteArray good = "crv_key_d101_00112233445566778899aabbccddeeff0011223344556677";
        if (inUserFolder)
            QVERIFY(write(home.path(), "not-a-key"));
        if (inSystemFolder)
            QVERIFY(write(system.path(), inUserFolder ? good : QByteArray("not-a-key")));
        std::unique_ptr<QProcess> p(
            start({"close"}, {"XDG_CONFIG_HOME=" + home.path(), "XDG_CONFIG_DIRS=" + system.path()}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.contains("corvel_pms: the configured tenant API key is malformed"), qPrintable(err));
        QVERIFY2(!err.contains("not-a-key"), qPrintable(err));
    }

    void nonAsciiArgumentsReachTheProgramWhole()
    {
        const QStringList extra{QString::fromUtf8("r\u00e9sum\u00e9"), QString::fromUtf8("\u65e5\u672c"),
                                QString::fromUtf8("\U0001F3E8"), "-qwindowtitle", "other"};
        std::unique_ptr<QProcess> p(start(QStringList{"describe"} + extra, {"LC_ALL=C.UTF-8"}));
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p->readAllStandardOutput()).split('\n');
        // Every character arrives as typed, and none of it changes the window.
        QCOMPARE(lines.filter("args=").value(0), "args=describe|" + extra.join('|'));
        QVERIFY2(lines.contains("title=corvel_pms"), qPrintable(lines.join('|')));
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
