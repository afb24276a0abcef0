// Runs the host's start-up code the way corvel_pms does, with one thing changed for
// a test: "broken" points it at a root component that does not exist, "close" closes
// the window after its first frame, "describe" also prints what the desktop sees of
// the window before closing it: title, desktop file name and icon; "fetch URL" asks
// the window's QML engine to fetch URL, as an image source would, and prints how
// that ended; "banner" prints the graphics API and the colours drawn at the
// dashboard banner's corners; "norandom" gives it a random source that has stopped
// delivering and closes the window after its first frame; "nowindow" makes the
// creation of the native window fail; "opacity" prints, as the X server has them,
// whether the window is mapped and its opacity property just after it was asked to
// show and again after its first frame; "print" prints which print libraries the
// process holds after the first frame, loads the print support as a print preview
// does, and prints them again.

#include "host.h"
#include "print_support.h"
#include "support/random_sources.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QStringList g_arguments;

void describe(QQuickWindow& window)
{
    std::printf("args=%s\n", g_arguments.join(QLatin1Char('|')).toUtf8().constData());
    std::printf("title=%s\n", qPrintable(window.title()));
    std::printf("desktop=%s\n", qPrintable(QGuiApplication::desktopFileName()));
    const QIcon icon = window.icon();
    QStringList sizes;
    for (const QSize& size : icon.availableSizes())
        sizes << QString::number(size.width()) + "x" + QString::number(size.height());
    std::printf("icon sizes=%s\n", qPrintable(sizes.join(',')));
    // At 48 px: the white building, a corner outside the rounded square, its blue edge.
    const QImage image = icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    if (!image.isNull()) {
        std::printf("icon mark=%s\n", qPrintable(QColor::fromRgba(image.pixel(16, 24)).name(QColor::HexArgb)));
        std::printf("icon corner=%s\n", qPrintable(QColor::fromRgba(image.pixel(0, 0)).name(QColor::HexArgb)));
        std::printf("icon edge=%s\n", qPrintable(QColor::fromRgba(image.pixel(4, 24)).name(QColor::HexArgb)));
    }
    std::fflush(stdout);
}

void fetch(QQuickWindow& window)
{
    QQmlEngine* engine = qmlEngine(&window);
    if (!engine) {
        std::printf("fetch=no engine\n");
        return;
    }
    QNetworkReply* reply = engine->networkAccessManager()->get(QNetworkRequest(QUrl(g_arguments.value(1))));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    std::printf("fetch error=%d\n", int(reply->error()));
    std::fflush(stdout);
    reply->deleteLater();
}

void banner(QQuickWindow& window)
{
    std::printf("api=%d\n", int(window.rendererInterface()->graphicsApi()));
    auto* item = window.findChild<QQuickItem*>(QStringLiteral("headerBanner"));
    if (!item) {
        std::printf("banner=none\n");
        return;
    }
    const QImage image = window.grabWindow();
    const qreal dpr = image.devicePixelRatio();
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const auto at = [&](qreal x, qreal y) {
        return image.pixelColor(QPoint(int(x * dpr), int(y * dpr))).name().toUtf8();
    };
    std::printf("top left=%s\n", at(r.left() + 20, r.top() + 20).constData());
    std::printf("bottom right=%s\n", at(r.right() - 20, r.bottom() - 20).constData());
    std::printf("corner=%s\n", at(r.left() + 1, r.top() + 1).constData());
    std::fflush(stdout);
}

// "<when> mapped=<0|1> opacity=<value|none>", read back from the X server over the
// toolkit's own connection, so the answer comes after every request it has sent.
void xWindowState(QQuickWindow& window, const char* when)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::printf("%s=not on X\n", when);
        std::fflush(stdout);
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const char name[] = "_NET_WM_WINDOW_OPACITY";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    QByteArray opacity = "none";
    if (atom) {
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        if (property && xcb_get_property_value_length(property) == 4)
            opacity = QByteArray::number(*static_cast<const quint32*>(xcb_get_property_value(property)));
        std::free(property);
    }
    std::printf("%s mapped=%d opacity=%s\n", when,
                attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE ? 1 : 0, opacity.constData());
    std::free(attributes);
    std::free(atom);
    std::fflush(stdout);
}

// Which print libraries the process has loaded, from its memory map.
void printLibraries(const char* when)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    std::printf("%s printsupport=%d widgets=%d plugin=%d\n", when, int(mapped.contains("libQt6PrintSupport.so")),
                int(mapped.contains("libQt6Widgets.so")), int(mapped.contains("libcorvel_print.so")));
    std::fflush(stdout);
}

void loadPrinting(QQuickWindow&)
{
    printLibraries("started");
    QString error;
    const bool loaded = corvel::ui::printSupport(&error) != nullptr;
    std::printf("loaded=%d%s%s\n", int(loaded), error.isEmpty() ? "" : " ", qPrintable(error));
    printLibraries("loaded");
}

}  // namespace

int main(int argc, char** argv)
{
    g_arguments = corvel::host::applicationArguments(argc, argv);
    corvel::host::HostOptions options;
    if (argc > 1 && std::strcmp(argv[1], "broken") == 0)
        options.mainUrl = QUrl(QStringLiteral("qrc:/CorvelPms/NoSuchRoot.qml"));
    if (argc > 1 && std::strcmp(argv[1], "close") == 0)
        options.closeAfterFirstFrame = true;
    if (argc > 1 && std::strcmp(argv[1], "describe") == 0) {
        options.closeAfterFirstFrame = true;
        options.afterFirstFrame = describe;
    }
    if (argc > 1 && std::strcmp(argv[1], "banner") == 0) {
        options.closeAfterFirstFrame = true;
        options.afterFirstFrame = banner;
    }
    if (argc > 1 && std::strcmp(argv[1], "norandom") == 0) {
        options.closeAfterFirstFrame = true;
        options.random = std::make_shared<corvel::testing::FailingRandomSource>();
    }
    if (argc > 1 && std::strcmp(argv[1], "nowindow") == 0) {
        options.closeAfterFirstFrame = true;
        options.createNativeWindow = [](QQuickWindow&) { return false; };
    }
    if (argc > 1 && std::strcmp(argv[1], "opacity") == 0) {
        options.closeAfterFirstFrame = true;
        options.beforeFirstFrame = [](QQuickWindow& window) { xWindowState(window, "before"); };
        options.afterFirstFrame = [](QQuickWindow& window) { xWindowState(window, "after"); };
    }
    if (argc > 1 && std::strcmp(argv[1], "print") == 0) {
        options.closeAfterFirstFrame = true;
        options.afterFirstFrame = loadPrinting;
    }
    if (argc > 2 && std::strcmp(argv[1], "fetch") == 0) {
        options.closeAfterFirstFrame = true;
        options.afterFirstFrame = fetch;
    }
    return corvel::host::runHost(argc, argv, options);
}
