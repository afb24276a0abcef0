// Renders every module of the console, in the light and the dark theme, at
// 800x500 (the smallest window), 1200x720 (compact rail), 1280x720 and 1600x900, into PNG files:
// <folder>/<width>x<height>-<theme>-<module>.png
//
//   corvel_screenshots <folder> [module[:dialog] ...]
//
// "module:dialog" opens the pop-up with that object name on the module's screen
// (for example "dashboard:staffSwitcher") and writes <...>-<module>-<dialog>.png.
// "module#property=value" first sets a property of the screen's view-model, to show
// another section or tab (for example "booking_site#activeSection=branding" or
// "accounting#currentTab=2"), and writes <...>-<module>-<property>-<value>.png.
// "module:dialog@field=text" puts the text into the dialog's field with that object
// name once it is open, to show what the dialog says about it (for example
// "folio:chargeDialog@chargeAmountField=42,50"); "," and blanks in the file name
// become "_".

#include "core/navigation.h"
#include "engine_setup.h"
#include "shell_model.h"
#include "store.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStyleHints>

#include <cstdio>

namespace {

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs events until `done` holds (or five seconds have passed).
template <typename Done>
void settleUntil(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A grab of the window once two grabs 120 ms apart agree, so the last steps of an
// opening transition are not caught (or after three seconds, whatever is shown).
QImage stableGrab(QQuickWindow* window)
{
    QImage image = window->grabWindow();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        settle(120);
        QImage next = window->grabWindow();
        if (next == image)
            break;
        image = std::move(next);
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    corvel::ui::prepareProcess();
    // A steady text cursor: a blinking one would make two runs differ.
    app.styleHints()->setCursorFlashTime(0);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: corvel_screenshots <folder> [module ...]\n");
        return 2;
    }
    const QString folder = args.at(1);
    QDir().mkpath(folder);
    QStringList modules = args.mid(2);
    if (modules.isEmpty())
        for (const auto& m : corvel::moduleTable())
            modules << QString::fromStdString(m.key);

    // The store as the host makes it, lent to the engine.
    corvel::ui::Store hostStore(corvel::ui::Store::deploymentState());
    QQmlApplicationEngine engine;
    corvel::ui::prepareEngine(engine, &hostStore);
    engine.load(QUrl(QStringLiteral("qrc:/CorvelPms/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    corvel::ui::Store* store = &hostStore;
    auto* shell = window->findChild<corvel::ui::ShellModel*>();
    if (!store || !shell) {
        std::fprintf(stderr, "the shell was not found\n");
        return 1;
    }
    window->show();
    // The pointer rests outside the window, so no row or button shows its hover look.
    QCursor::setPos(window->screen()->geometry().bottomRight());

    const QList<QSize> sizes = {{800, 500}, {1200, 720}, {1280, 720}, {1600, 900}};
    int written = 0;
    for (const QSize& size : sizes) {
        window->resize(size);
        for (bool dark : {false, true}) {
            if (store->isDarkMode() != dark)
                store->toggleTheme();
            for (const QString& entry : modules) {
                const QString target = entry.section(':', 0, 0);
                const QString module = target.section('#', 0, 0);
                const QString setting = target.section('#', 1);
                const QString dialogPart = entry.section(':', 1);
                const QString dialogName = dialogPart.section('@', 0, 0);
                const QString typed = dialogPart.section('@', 1);
                shell->navigateToModule(module);
                settle(450);
                if (!setting.isEmpty()) {
                    const QByteArray name = setting.section('=', 0, 0).toUtf8();
                    const QString value = setting.section('=', 1);
                    bool set = false;
                    for (QObject* o : window->findChildren<QObject*>())
                        if (o->inherits("corvel::ui::ScreenViewModel") && o->property(name).isValid() &&
                            o->property("store").value<QObject*>())
                            set = o->setProperty(name, value) || set;
                    if (!set) {
                        std::fprintf(stderr, "no view-model with %s on %s\n", name.constData(), qPrintable(module));
                        return 1;
                    }
                    settle(300);
                }
                QObject* dialog = nullptr;
                if (!dialogName.isEmpty()) {
                    // Dialogs are made the first time they are asked for (LazyDialog).
                    for (QObject* slot : window->findChildren<QObject*>())
                        if (slot->property("dialogName").toString() == dialogName &&
                            slot->metaObject()->indexOfMethod("ensure()") >= 0)
                            QMetaObject::invokeMethod(slot, "ensure");
                    // The one on the screen shown now (screens left may linger until deleted).
                    for (QObject* candidate : window->findChildren<QObject*>(dialogName)) {
                        auto* parent = candidate->property("parent").value<QQuickItem*>();
                        const bool overlay = parent && parent->inherits("QQuickOverlay");
                        if (parent && parent->window() && (parent->isVisible() || overlay))
                            dialog = candidate;
                    }
                    // The unit sheet shows the unit whose card was chosen: the first one.
                    const auto& units = store->state().units();
                    for (QObject* view : window->findChildren<QObject*>())
                        if (view->metaObject()->indexOfMethod("openSheet(int)") >= 0 &&
                            view->property("visible").toBool() && !units.empty())
                            QMetaObject::invokeMethod(view, "openSheet", Q_ARG(int, int(units.front().id)));
                    // The check-in dialog shows the first reservation that can be checked in.
                    if (dialogName == QLatin1String("checkInDialog"))
                        for (const auto& r : store->state().reservations())
                            if (r.status == "confirmed") {
                                for (QObject* o : window->findChildren<QObject*>())
                                    if (o->metaObject()->indexOfMethod("prepareCheckIn(int)") >= 0 &&
                                        o->property("store").value<QObject*>())
                                        QMetaObject::invokeMethod(o, "prepareCheckIn", Q_ARG(int, int(r.id)));
                                break;
                            }
                    if (!dialog || !QMetaObject::invokeMethod(dialog, "open")) {
                        std::fprintf(stderr, "no dialog %s on %s\n", qPrintable(dialogName), qPrintable(module));
                        return 1;
                    }
                    // Its opening transition over, then a few more frames.
                    settleUntil([dialog] { return dialog->property("opened").toBool(); });
                    if (!typed.isEmpty()) {
                        const QString fieldName = typed.section('=', 0, 0);
                        const QString value = typed.section('=', 1);
                        QObject* field = nullptr;
                        for (QObject* candidate : window->findChildren<QObject*>(fieldName))
                            field = candidate;
                        if (!field)
                            for (QObject* candidate : dialog->findChildren<QObject*>(fieldName))
                                field = candidate;
                        if (!field || !field->setProperty("text", value)) {
                            std::fprintf(stderr, "no field %s\n", qPrintable(fieldName));
                            return 1;
                        }
                    }
                    settle(150);
                }
                const QImage image = stableGrab(window);
                if (dialog) {
                    QMetaObject::invokeMethod(dialog, "close");
                    settleUntil([dialog] { return !dialog->property("visible").toBool(); });
                    settle(100);
                }
                const QString path = QStringLiteral("%1/%2x%3-%4-%5.png")
                                         .arg(folder)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(dark ? "dark" : "light", QString(entry)
                                                                           .replace(':', '-')
                                                                           .replace('#', '-')
                                                                           .replace('=', '-')
                                                                           .replace('@', '-')
                                                                           .replace(',', '_')
                                                                           .replace(' ', '_'));
                if (!image.save(path)) {
                    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                    return 1;
                }
                ++written;
            }
        }
    }
    std::printf("%d screenshots in %s\n", written, qPrintable(folder));
    return 0;
}
