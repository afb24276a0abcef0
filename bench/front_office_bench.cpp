// Front-office screens with a large store: opening the dashboard, the reservations
// screen and the tape chart (and every other screen), a search keystroke, a status
// filter change, a check-in, a check-out, a new reservation and a property switch,
// and the memory each reservation takes. Then a large property (5 000 units, 20 000
// housekeeping tasks): opening the tape chart and the housekeeping board, a filter
// chip, a housekeeping step, and scrolling either view from top to bottom.
//
//   front_office_bench [reservations=10000] [repeats=15] [units=5000] [tasks=20000]
//   front_office_bench --open DashboardView [reservations] [repeats]   (one screen, for a profiler)
//
// The store is filled through its own operations. Each figure is the time of the
// step itself and the time until the next frame has been rendered, in ms; an opening
// also gives the time until that frame is ready to draw (built, laid out, and the
// views' visible delegates made), which is when the screen can first be seen.

#include "core/clock.h"
#include "core/front_office_rules.h"
#include "core/pms_state.h"
#include "engine_setup.h"
#include "housekeeping_view_model.h"
#include "reservations_view_model.h"
#include "store.h"
#include "tape_chart_view_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <deque>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace corvel;

namespace {

struct Sample {
    double step = 0;   // the operation alone
    double ready = 0;  // operation plus what the next frame does before drawing: layouts,
                       // the delegates views make (polish); timed for openings only
    double frame = 0;  // operation plus the next rendered frame
};

void report(const char* name, std::vector<Sample> samples)
{
    const auto stat = [&samples](double Sample::*field, double& median, double& worst) {
        std::vector<double> v;
        for (const auto& s : samples)
            v.push_back(s.*field);
        std::sort(v.begin(), v.end());
        median = v[v.size() / 2];
        worst = v.back();
    };
    double sm, sw, rm, rw, fm, fw;
    stat(&Sample::step, sm, sw);
    stat(&Sample::ready, rm, rw);
    stat(&Sample::frame, fm, fw);
    std::printf("%-28s step median %7.2f ms  max %7.2f ms", name, sm, sw);
    if (rw > 0)
        std::printf(" | ready to draw median %7.2f ms  max %7.2f ms", rm, rw);
    std::printf(" | with frame median %7.2f ms  max %7.2f ms\n", fm, fw);
}

// Peak resident memory of this process so far, in KiB.
long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Deletes what was handed to deleteLater(), as the program's event loop does each time
// it gets control back. The benchmark runs no event loop of its own, and processEvents()
// leaves these alone: without this, every card a view let go stayed alive to the end of
// the run, and the script engine's collector had to mark more and more of them.
void deleteReleased()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Renders and presents the next frame of the window (no read-back), after deleting
// what the step let go.
void nextFrame(QQuickWindow* window)
{
    deleteReleased();
    bool swapped = false;
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window->update();
    QElapsedTimer guard;
    guard.start();
    while (!swapped && guard.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QObject::disconnect(c);
}

// Adds `count` reservations through the store's own operation.
void addReservations(PmsState& state, int count)
{
    for (int i = 0; i < count; ++i) {
        NewReservationInput input;
        input.guestName = "Guest " + std::to_string(i) + (i % 3 ? " Marlowe" : " Ardent");
        input.guestEmail = "guest" + std::to_string(i) + "@example.com";
        input.nights = 1 + i % 7;
        input.nightlyRate = 150.0 + i % 300;
        state.addReservation(buildNewReservation(state, input));
    }
}

std::unique_ptr<ui::Store> filledStore(int count)
{
    auto state =
        std::make_unique<PmsState>(DeploymentSettings{"crv_key_d101_0123456789abcdef0123456789abcdef0123456789abcdef",
                                                      "https://cloud.example.test"},
                                   std::make_shared<FixedClock>(1'792'056'600'000));
    auto store = std::make_unique<ui::Store>(std::move(state));
    addReservations(store->mutableState(), count);
    return store;
}

// Makes room 101 free and clean again, for the next check-in.
void freeFirstRoom(PmsState& state)
{
    UnitModel room = state.units()[0];
    room.status = "available";
    room.occupantName.reset();
    room.reservationId.reset();
    state.updateUnit(room);
}

struct Screen {
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* host = nullptr;  // the loader the screen is built in, as in the shell
    QQuickItem* item = nullptr;  // the screen
};

// The timed part of an opening: the loader builds the screen. Kept out of line so that
// a profiler can count this call alone (valgrind --toggle-collect='*buildScreen*').
[[gnu::noinline]] QQuickItem* buildScreen(QQuickItem* host, const QString& file, ui::Store* store)
{
    QMetaObject::invokeMethod(host, "load", Q_ARG(QVariant, QUrl(QStringLiteral("qrc:/CorvelPms/views/") + file)),
                              Q_ARG(QVariant, QVariant::fromValue(store)));
    return host->property("item").value<QQuickItem*>();
}

// Opens a screen the way the shell does: a loader already laid out in the window
// builds it with the store as an initial property, so the screen has its size before
// its bindings run. Deleting `host` deletes the screen with it.
Screen open(QQmlEngine& engine, const QString& file, ui::Store* store, Sample& sample)
{
    Screen s;
    s.window = std::make_unique<QQuickWindow>();
    s.window->resize(1280, 800);
    QQmlComponent loader(&engine);
    loader.setData(
        "import QtQuick\n"
        "Loader {\n"
        "    function load(url, store) { setSource(url, { store: store }) }\n"
        "}\n",
        QUrl(QStringLiteral("qrc:/bench/ScreenLoader.qml")));
    s.host = qobject_cast<QQuickItem*>(loader.create());
    if (!s.host) {
        std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
        std::exit(1);
    }
    s.host->setParentItem(s.window->contentItem());
    s.host->setSize(QSizeF(1280, 800));
    s.window->show();
    nextFrame(s.window.get());
    QElapsedTimer t;
    t.start();
    s.item = buildScreen(s.host, file, store);
    sample.step = ms(t);
    if (!s.item) {
        std::fprintf(stderr, "%s could not be built\n", qPrintable(file));
        std::exit(1);
    }
    // The scene graph is synchronized once the frame's layouts and delegates are made.
    const auto laidOut = QObject::connect(
        s.window.get(), &QQuickWindow::beforeSynchronizing, s.window.get(),
        [&sample, &t] {
            if (sample.ready == 0)
                sample.ready = ms(t);
        },
        Qt::DirectConnection);
    nextFrame(s.window.get());
    QObject::disconnect(laidOut);
    sample.frame = ms(t);
    return s;
}

// Opens the screen `repeats` times, each in a window of its own, closed after.
std::vector<Sample> openings(QQmlEngine& engine, const char* file, ui::Store* store, int repeats)
{
    std::vector<Sample> samples;
    for (int i = 0; i < repeats; ++i) {
        Sample s;
        Screen opened = open(engine, QString::fromLatin1(file), store, s);
        samples.push_back(s);
        delete opened.host;
        deleteReleased();
    }
    return samples;
}

Sample timed(QQuickWindow* window, const std::function<void()>& step)
{
    Sample sample;
    QElapsedTimer t;
    t.start();
    step();
    sample.step = ms(t);
    nextFrame(window);
    sample.frame = ms(t);
    return sample;
}

// A property of `unitCount` units in every status and `taskCount` housekeeping tasks
// spread over them, loaded into the store's current property.
void loadLargeProperty(PmsState& state, int unitCount, int taskCount)
{
    static const char* const kStatuses[] = {"available", "occupied", "reserved", "dirty", "inspected"};
    static const char* const kTaskStatuses[] = {"pending", "in_progress", "completed"};
    static const char* const kPriorities[] = {"rush", "high", "medium"};
    static const char* const kTaskTypes[] = {"departure_clean", "stayover_clean", "inspection"};
    std::vector<UnitModel> units;
    units.reserve(std::size_t(unitCount));
    for (int i = 0; i < unitCount; ++i) {
        UnitModel u;
        u.id = 10000 + i;
        u.propertyId = state.currentProperty().id;
        u.floor = std::to_string(1 + i / 100);
        u.unitNumber = u.floor + (i % 100 < 10 ? "0" : "") + std::to_string(i % 100);
        u.zone = i % 2 ? "East Wing" : "West Wing";
        u.status = kStatuses[i % 5];
        u.categoryName = i % 10 ? "Deluxe King" : "Grand Suite";
        u.unitType = i % 10 ? "hotel_room" : "suite";
        u.baseRate = 180.0 + i % 400;
        if (u.status == "occupied")
            u.occupantName = "Guest " + std::to_string(i);
        units.push_back(std::move(u));
    }
    std::deque<HousekeepingTaskModel> tasks;
    for (int i = 0; i < taskCount; ++i) {
        const UnitModel& u = units[std::size_t(i % unitCount)];
        HousekeepingTaskModel task;
        task.id = 100000 + i;
        task.unitId = u.id;
        task.unitNumber = u.unitNumber;
        task.taskType = kTaskTypes[i % 3];
        task.status = kTaskStatuses[i % 3];
        task.priority = kPriorities[(i / 3) % 3];
        task.notes = "Turn-down service and linen change for the evening arrival";
        tasks.push_back(std::move(task));
    }
    state.loadInventory(std::move(units), std::move(tasks));
}

// Scrolls the view from top to bottom a third of its height at a time; each sample
// is one move of the view and its next frame.
std::vector<Sample> scrollThrough(QQuickWindow* window, QQuickItem* view)
{
    std::vector<Sample> samples;
    const qreal page = view->height() / 3;
    for (int guard = 0; guard < 100000; ++guard) {
        const qreal y = view->property("contentY").toReal();
        const qreal last =
            view->property("contentHeight").toReal() - view->height() + view->property("originY").toReal();
        if (y >= last - 0.5)
            break;
        samples.push_back(timed(window, [&] { view->setProperty("contentY", std::min(last, y + page)); }));
    }
    int slow = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i].step > 16.0 && ++slow <= 5)
            std::printf("  step %zu of %zu took %.1f ms\n", i + 1, samples.size(), samples[i].step);
    if (slow > 5)
        std::printf("  ... %d steps over 16 ms in all\n", slow);
    return samples;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    corvel::ui::prepareProcess();
    // "--open NameView COUNT REPEATS": open that one screen REPEATS times and stop.
    QString onlyScreen;
    if (argc > 2 && std::string(argv[1]) == "--open") {
        onlyScreen = QString::fromLatin1(argv[2]).remove(QStringLiteral(".qml"));
        argv += 2;
        argc -= 2;
    }
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 15;
    const int unitCount = argc > 3 ? std::atoi(argv[3]) : 5000;
    const int taskCount = argc > 4 ? std::atoi(argv[4]) : 20000;

    const long seedPeak = [] {
        auto seedOnly = filledStore(0);
        return peakResidentKiB();
    }();
    QElapsedTimer fill;
    fill.start();
    auto store = filledStore(count);
    const double fillMs = ms(fill);
    const long filledPeak = peakResidentKiB();
    std::printf("memory: peak RSS %.1f MiB with the seed, %.1f MiB filled: %.0f bytes per reservation\n",
                seedPeak / 1024.0, filledPeak / 1024.0,
                count > 0 ? double(filledPeak - seedPeak) * 1024.0 / count : 0.0);
    std::printf("%d reservations filled through addReservation in %.0f ms (%s, platform %s)\n",
                int(store->state().reservations().size()), fillMs,
                qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default scene graph")
                                                                       : QQuickWindow::sceneGraphBackend()),
                qPrintable(QGuiApplication::platformName()));

    QQmlEngine engine;
    corvel::ui::prepareEngine(engine, nullptr);

    // Warm-up: the first load compiles types and loads fonts once per process.
    for (const char* file : {"DashboardView.qml", "ReservationsView.qml"}) {
        Sample ignored;
        Screen warm = open(engine, QString::fromLatin1(file), store.get(), ignored);
        delete warm.host;  // else it stays, follows the store and is timed with every step
        deleteReleased();
    }

    // Only one screen, opened `repeats` times: for a profiler.
    if (!onlyScreen.isEmpty()) {
        report(qPrintable("open " + onlyScreen),
               openings(engine, qPrintable(onlyScreen + ".qml"), store.get(), repeats));
        return 0;
    }

    for (const char* file : {"DashboardView.qml", "ReservationsView.qml", "TapeChartView.qml"})
        report(file[0] == 'D'   ? "open dashboard"
               : file[0] == 'R' ? "open reservations"
                                : "open tape chart",
               openings(engine, file, store.get(), repeats));
    // The other screens, whose figures do not depend on the number of reservations.
    for (const char* name :
         {"Folio", "Accounting", "Housekeeping", "Mall", "StaffManagement", "BookingSite", "Settings"})
        report(qPrintable(QStringLiteral("open %1").arg(QString::fromLatin1(name))),
               openings(engine, qPrintable(QStringLiteral("%1View.qml").arg(QString::fromLatin1(name))), store.get(),
                        repeats));

    Sample ignored;
    Screen screen = open(engine, QStringLiteral("ReservationsView.qml"), store.get(), ignored);
    auto* vm = screen.item->findChild<ui::ReservationsViewModel*>();

    // One keystroke each: the search grows by a letter, then is cleared.
    {
        const QString word = QStringLiteral("guest 12 marlowe");
        std::vector<Sample> samples;
        QString typed;
        for (int i = 0; i < repeats; ++i) {
            typed = i % (word.size() + 1) == word.size() ? QString() : word.left(i % (word.size() + 1) + 1);
            samples.push_back(timed(screen.window.get(), [&] { vm->setSearchText(typed); }));
        }
        vm->setSearchText(QString());
        report("search keystroke", samples);
    }

    // Check-in of a confirmed booking into room 101, put back between runs.
    {
        std::vector<Sample> samples;
        PmsState& state = store->mutableState();
        for (int i = 0; i < repeats; ++i) {
            freeFirstRoom(state);
            const int id = int(state.reservations()[std::size_t(i) * 37].id);
            vm->prepareCheckIn(id);
            samples.push_back(timed(screen.window.get(), [&] { vm->confirmCheckIn(0); }));
        }
        report("check-in", samples);
    }

    // The status filter goes round its four choices.
    {
        std::vector<Sample> samples;
        for (int i = 0; i < repeats; ++i)
            samples.push_back(timed(screen.window.get(), [&] { vm->chooseStatus((i + 1) % 4); }));
        vm->chooseStatus(0);
        report("status filter change", samples);
    }

    // Check-out of a booking checked in just before (not timed).
    {
        std::vector<Sample> samples;
        PmsState& state = store->mutableState();
        for (int i = 0; i < repeats; ++i) {
            freeFirstRoom(state);
            const int id = int(state.reservations()[std::size_t(i) * 41 + 5].id);
            vm->prepareCheckIn(id);
            vm->confirmCheckIn(0);
            samples.push_back(timed(screen.window.get(), [&] { vm->checkOut(id); }));
        }
        report("check-out", samples);
    }

    {
        std::vector<Sample> samples;
        for (int i = 0; i < repeats; ++i)
            samples.push_back(timed(screen.window.get(), [&] {
                vm->createReservation(QStringLiteral("Bench Guest"), QString(), QString(), 2, QStringLiteral("280.0"));
            }));
        report("new reservation", samples);
    }

    // A property switch leaves the filled hotel for the apartments; the store is
    // filled again (not timed) before each.
    {
        delete screen.host;
        deleteReleased();
        screen = open(engine, QStringLiteral("DashboardView.qml"), store.get(), ignored);
        std::vector<Sample> samples;
        for (int i = 0; i < std::min(repeats, 5); ++i) {
            store->switchPropertyAt(0);
            addReservations(store->mutableState(), count);
            samples.push_back(timed(screen.window.get(), [&] { store->switchPropertyAt(1); }));
        }
        report("property switch", samples);

        // What the switch left is freed in slices while idle: each slice timed alone.
        store->switchPropertyAt(0);
        addReservations(store->mutableState(), count);
        store->switchPropertyAt(1);
        std::vector<Sample> slices;
        bool more = true;
        while (more) {
            QElapsedTimer t;
            t.start();
            more = store->mutableState().releaseRetired(ui::Store::kReleaseSlice);
            Sample slice;
            slice.step = ms(t);
            slice.frame = slice.step;
            slices.push_back(slice);
        }
        std::printf("freeing the old property: %zu slices of %zu records\n", slices.size(), ui::Store::kReleaseSlice);
        std::sort(slices.begin(), slices.end(), [](const Sample& a, const Sample& b) { return a.step > b.step; });
        for (std::size_t i = 0; i < std::min<std::size_t>(5, slices.size()); ++i)
            std::printf("  slowest slice %zu: %.2f ms\n", i + 1, slices[i].step);
        report("freeing slice", slices);
    }

    // A large property: the apartments (shown now) get the units and tasks.
    {
        delete screen.host;
        screen.window.reset();
        deleteReleased();
        loadLargeProperty(store->mutableState(), unitCount, taskCount);
        while (store->mutableState().releaseRetired(ui::Store::kReleaseSlice)) {
        }
        std::printf("large property: %zu units, %zu housekeeping tasks\n", store->state().units().size(),
                    store->state().housekeepingTasks().size());
        for (const char* file : {"TapeChartView.qml", "HousekeepingView.qml"})
            report(file[0] == 'T' ? "open tape chart (large)" : "open housekeeping (large)",
                   openings(engine, file, store.get(), repeats));

        Screen chart = open(engine, QStringLiteral("TapeChartView.qml"), store.get(), ignored);
        auto* chartVm = chart.item->findChild<ui::TapeChartViewModel*>();
        {
            static const char* const kChips[] = {"available", "dirty", "occupied", "all"};
            std::vector<Sample> samples;
            for (int i = 0; i < repeats; ++i)
                samples.push_back(
                    timed(chart.window.get(), [&] { chartVm->setUnitFilter(QString::fromLatin1(kChips[i % 4])); }));
            chartVm->setUnitFilter(QStringLiteral("all"));
            report("filter chip (large)", samples);
        }
        report("scroll tape chart (large)",
               scrollThrough(chart.window.get(), chart.item->findChild<QQuickItem*>(QStringLiteral("unitGrid"))));
        delete chart.host;
        deleteReleased();

        Screen board = open(engine, QStringLiteral("HousekeepingView.qml"), store.get(), ignored);
        auto* boardVm = board.item->findChild<ui::HousekeepingViewModel*>();
        {
            std::vector<Sample> samples;
            const auto& tasks = store->state().housekeepingTasks();
            for (int i = 0; i < repeats; ++i) {
                const int id = int(tasks[std::size_t(i) * 3 * 97 % tasks.size()].id);  // pending ones
                samples.push_back(timed(board.window.get(), [&] { boardVm->advance(id); }));
            }
            report("housekeeping step (large)", samples);
        }
        report("scroll housekeeping (large)",
               scrollThrough(board.window.get(), board.item->findChild<QQuickItem*>(QStringLiteral("taskList"))));
        delete board.host;
    }
    return 0;
}
