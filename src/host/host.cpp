#include "host.h"

#include "core/random_source.h"
#include "engine_setup.h"
#include "store.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#if QT_CONFIG(vulkan)
#include <QVulkanInstance>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include "theme_tokens.h"
#include "win32_platform.h"
#include "windows_integration.h"
#endif

// Generated with the application module; referencing it keeps the linker from
// dropping the library that carries the module's types and QML files.
extern void qml_register_types_CorvelPms();

namespace corvel::host {
namespace {

void reportFailure()
{
    std::fputs("Failed to create view controller.\n", stderr);
    std::fflush(stderr);
}

// Prints an answer to the command line. On Windows the program is a GUI program:
// its C runtime has no stdout unless the output was redirected, so the answer
// goes to the redirection or to the console it was started from.
void printAnswer(const QByteArray& utf8)
{
#ifdef Q_OS_WIN
    win::writeAnswer(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
#else
    std::fputs(utf8.constData(), stdout);
#endif
}

// Exactly "-h", "--help", "-v" and "--version" answer on standard output without
// opening a window; every other argument is accepted and ignored, also one that
// merely contains those letters ("-reverse", "-hv", "--helpme"). Returns the exit
// code when one of them was asked for; the first of them counts.
std::optional<int> answerCommandLine(const QStringList& arguments)
{
    for (const QString& arg : arguments) {
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            printAnswer(
                "Usage: corvel_pms [options]\n"
                "Property-management console for the tenant's hotel, serviced apartments and mall.\n"
                "\n"
                "Options:\n"
                "  -h, --help     Displays this help and exits.\n"
                "  -v, --version  Displays the version and exits.\n"
                "\n"
                "Every other argument is ignored.\n");
            return 0;
        }
        if (arg == QLatin1String("-v") || arg == QLatin1String("--version")) {
            printAnswer(QStringLiteral("corvel_pms %1\n").arg(QCoreApplication::applicationVersion()).toUtf8());
            return 0;
        }
    }
    return std::nullopt;
}

// While the toolkit starts, a fatal message (no platform plugin, no display to
// connect to) would abort the program with no word of ours. It is shown as the
// toolkit wrote it, followed by the program's own failure line, and the program
// exits 1 like any other start that cannot make its window.
QtMessageHandler g_handlerBeforeStart = nullptr;

void toolkitStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (g_handlerBeforeStart) {
            g_handlerBeforeStart(type, context, message);
        } else {
            std::fputs(qUtf8Printable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
            std::fflush(stderr);
        }
        return;
    }
    std::fputs(qUtf8Printable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
    reportFailure();
    std::_Exit(1);
}

#ifdef CORVEL_WINDOW_ICON_SIZES
// The program icon at every size rendered into the host's resources at build time.
QIcon windowIcon()
{
    QIcon icon;
    for (int size : {CORVEL_WINDOW_ICON_SIZES})
        icon.addFile(
            QStringLiteral(":/corvel/icons/%1/%2.png").arg(QString::number(size), QStringLiteral(CORVEL_APP_ID)),
            QSize(size, size));
    return icon;
}
#endif

}  // namespace

QStringList applicationArguments(int argc, char** argv)
{
    QStringList args;
#ifdef Q_OS_WIN
    // argv is in the ANSI code page there; the wide command line has every character.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    for (const std::string& arg : win::commandLineArgumentsUtf8())
        args << QString::fromStdString(arg);
#else
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
#endif
    return args;
}

int runHost(int argc, char** argv, const HostOptions& options)
{
#ifdef Q_OS_WIN
    // Console and COM for the life of the process.
    ProcessScope processScope;
#endif
    QCoreApplication::setApplicationName(QStringLiteral("corvel_pms"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVEL_VERSION));
    if (const auto answered = answerCommandLine(applicationArguments(argc, argv)))
        return *answered;

    // Every argument after the program path belongs to the application, which
    // ignores them: the toolkit sees only the path, so "-platform", "-reverse" or
    // "-qwindowtitle" typed on a command line change nothing. The platform can still
    // be chosen through the environment (QT_QPA_PLATFORM).
    int toolkitArgc = argc > 0 ? 1 : 0;
    char* toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    g_handlerBeforeStart = qInstallMessageHandler(toolkitStartMessage);
    QGuiApplication app(toolkitArgc, toolkitArgv);
    qInstallMessageHandler(g_handlerBeforeStart);
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVEL_APP_ID));
#ifdef CORVEL_WINDOW_ICON_SIZES
    QGuiApplication::setWindowIcon(windowIcon());
#endif
    ui::prepareProcess();

    volatile auto registration = &qml_register_types_CorvelPms;
    Q_UNUSED(registration);

#if QT_CONFIG(vulkan)
    // Vulkan chosen through the environment (QSG_RHI_BACKEND) without a working
    // driver: the toolkit carries on without an instance and crashes on the first
    // frame. Fail the way every other start-up failure does instead.
    QVulkanInstance vulkan;
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::Vulkan && !vulkan.create()) {
        reportFailure();
        return 1;
    }
#endif

    // The one store: this deployment's settings from the configuration folders and the
    // environment. It outlives the engine, which is given it as the Store singleton.
    // Without a configured key and without the system's random source there is no
    // key that is safe to show: the program stops with one line rather than run on
    // a guessable one.
    std::unique_ptr<PmsState> state;
    try {
        state = ui::Store::deploymentState(options.random ? options.random : osRandomSource());
    } catch (const RandomSourceFailure&) {
        std::fputs(
            "corvel_pms: cannot start: the tenant API key is missing or malformed, and the system's random "
            "source failed to make a new one.\n",
            stderr);
        std::fflush(stderr);
        return 1;
    }
    ui::Store store(std::move(state));
    QQmlApplicationEngine engine;
    ui::prepareEngine(engine, &store);

    bool failed = false;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [&failed] { failed = true; },
        Qt::DirectConnection);
    engine.load(options.mainUrl);

    QQuickWindow* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (failed || !window) {
        reportFailure();
        return 1;
    }

#if QT_CONFIG(vulkan)
    if (vulkan.isValid())
        window->setVulkanInstance(&vulkan);
#endif
    // A graphics back end that cannot start is reported here, not by the toolkit's
    // own message and abort.
    int graphicsFailure = 0;
    QObject::connect(window, &QQuickWindow::sceneGraphError, &app,
                     [&graphicsFailure](QQuickWindow::SceneGraphError, const QString&) {
                         graphicsFailure = 1;
                         QCoreApplication::exit(1);
                     });

    // The native window must exist before anything is shown: without it no frame
    // would ever come, and the program would wait for one forever.
    const bool created = options.createNativeWindow ? options.createNativeWindow(*window) : [window] {
        window->create();
        return window->handle() != nullptr;
    }();
    if (!created) {
        reportFailure();
        return 1;
    }

    // The window stays invisible until its first frame has been drawn, so it never
    // flashes empty or white. On Windows it is cloaked: the flip-model swap chain of
    // the graphics back end ignores a layered window's opacity, and a cloaked window
    // is neither in the taskbar nor takes clicks. Elsewhere, and where the cloak is
    // refused, it is transparent.
    bool cloaked = false;
#ifdef Q_OS_WIN
    cloaked = installWindowsIntegration(app, *window, &ui::reloadFonts);
#endif
    if (!cloaked)
        window->setOpacity(0.0);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, &options, cloaked] {
#ifdef Q_OS_WIN
            revealMainWindow(*window, cloaked);
#endif
            if (!cloaked)
                window->setOpacity(1.0);
            if (options.afterFirstFrame)
                options.afterFirstFrame(*window);
            if (options.closeAfterFirstFrame)
                QTimer::singleShot(0, window, &QWindow::close);
        },
        Qt::SingleShotConnection);

    window->show();
    if (options.beforeFirstFrame)
        options.beforeFirstFrame(*window);
    const int code = QGuiApplication::exec();
    if (graphicsFailure) {
        reportFailure();
        return 1;
    }
    return code;
}

}  // namespace corvel::host
