// Random-input soak of the whole console: the real root window over the real store,
// driven for a given time by a seeded random user. After every action the store's
// records must still keep their rules, and Qt must not have warned. A fault prints
// the seed, the action count and the last actions, and ends the run with exit code 1.
//
//   corvel_soak --minutes M [--seed S] [--trace]
//   corvel_soak --seconds S [--seed S] [--trace]
//   corvel_soak --self-test     (the checks themselves, against broken records)

#include "soak_driver.h"
#include "soak_inputs.h"
#include "soak_invariants.h"

#include "engine_setup.h"
#include "store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>

// Generated with the application module; referencing it keeps the linker from
// dropping the library that carries the module's types and QML files.
extern void qml_register_types_CorvelPms();

namespace {

using namespace corvel;
using namespace corvel::soak;

constexpr std::size_t kRecentActions = 20;
// No single action (typing a few hundred characters under the sanitizers included)
// comes near this; a window that does not come back from one is stuck.
constexpr auto kStuckAfter = std::chrono::seconds(120);

struct Run {
    std::uint64_t seed = 0;
    std::mutex mutex;  // guards everything below, read by the watchdog and the log handler
    long actions = 0;
    std::deque<std::string> recent;
    std::vector<std::string> messages;
    long environmentNotes = 0;
};
Run* g_run = nullptr;

void printRecent(Run& run)
{
    std::fprintf(stderr, "last %zu actions:\n", run.recent.size());
    long n = run.actions - long(run.recent.size()) + 1;
    for (const auto& a : run.recent)
        std::fprintf(stderr, "  #%ld %s\n", n++, a.c_str());
}

// Reports a fault and ends the process at once: no clean-up, so the report is not
// followed by leak reports of the half-torn-down window.
[[noreturn]] void fault(Run& run, const std::string& what)
{
    {
        std::lock_guard lock(run.mutex);
        std::fflush(stdout);
        std::fprintf(stderr, "\nsoak: FAULT after action %ld, seed %llu\n", run.actions,
                     static_cast<unsigned long long>(run.seed));
        std::fprintf(stderr, "%s\n", what.c_str());
        printRecent(run);
        std::fprintf(stderr, "replay: corvel_soak --seconds N --seed %llu\n",
                     static_cast<unsigned long long>(run.seed));
        std::fflush(stderr);
    }
    std::_Exit(1);
}

// Said by Qt itself about the machine it runs on, whatever the program does: a
// headless session without a runtime folder. Everything else counts.
bool isEnvironmentNote(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return;
    }
    if (g_run && isEnvironmentNote(type, message)) {
        std::lock_guard lock(g_run->mutex);
        ++g_run->environmentNotes;
        return;
    }
    const char* kind = type == QtWarningMsg ? "warning" : type == QtCriticalMsg ? "critical" : "fatal";
    std::string line = std::string("Qt ") + kind + ": " + message.toStdString();
    if (context.file)
        line += std::string(" (") + context.file + ":" + std::to_string(context.line) + ")";
    if (context.category && std::string(context.category) != "default")
        line += std::string(" [") + context.category + "]";
    if (!g_run) {
        std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    if (type == QtFatalMsg)
        fault(*g_run, line);
    std::lock_guard lock(g_run->mutex);
    g_run->messages.push_back(line);
}

struct Options {
    double seconds = 60;
    std::optional<std::uint64_t> seed;
    bool trace = false;
    bool selfTest = false;
};

std::optional<Options> parse(int argc, char** argv)
{
    Options o;
    bool haveDuration = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string(argv[++i]);
        };
        try {
            if (a == "--minutes" || a == "--seconds") {
                const auto v = value();
                if (!v)
                    return std::nullopt;
                o.seconds = std::stod(*v) * (a == "--minutes" ? 60.0 : 1.0);
                haveDuration = true;
            } else if (a == "--seed") {
                const auto v = value();
                if (!v)
                    return std::nullopt;
                o.seed = std::stoull(*v);
            } else if (a == "--trace") {
                o.trace = true;
            } else if (a == "--self-test") {
                o.selfTest = true;
            } else {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (!o.seed) {
        if (const char* env = std::getenv("SOAK_SEED"); env && *env) {
            try {
                o.seed = std::stoull(env);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
    }
    if (!o.selfTest && (!haveDuration || !(o.seconds > 0)))
        return std::nullopt;
    return o;
}

// Ends the run if the window stops coming back from an action.
class Watchdog {
public:
    explicit Watchdog(Run& run) : m_run(run), m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void alive() { m_last.store(now()); }

private:
    static std::int64_t now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stop; })) {
            if (now() - m_last.load() > std::chrono::milliseconds(kStuckAfter).count())
                fault(m_run, "the window did not come back from the action within " +
                                 std::to_string(kStuckAfter.count()) + " s: stuck");
        }
    }

    Run& m_run;
    std::atomic<std::int64_t> m_last{now()};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += "  " + l + "\n";
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: corvel_soak --minutes M | --seconds S [--seed N] [--trace]\n"
                     "       corvel_soak --self-test\n"
                     "SOAK_SEED in the environment replays a seed when --seed is not given.\n");
        return 2;
    }
    if (options->selfTest)
        return runSelfTest() ? 0 : 1;

    Run run;
    run.seed = options->seed ? *options->seed : (std::uint64_t(std::random_device{}()) << 32 | std::random_device{}());
    std::printf("soak seed: %llu\n", static_cast<unsigned long long>(run.seed));
    std::fflush(stdout);
    Rng rng(run.seed);

    g_run = &run;
    qInstallMessageHandler(onQtMessage);

    // The toolkit sees only the program's path, as in the console itself.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QGuiApplication app(toolkitArgc, toolkitArgv);
    volatile auto registration = &qml_register_types_CorvelPms;
    Q_UNUSED(registration);
    ui::prepareProcess();

    // The store as the host makes it: this deployment's settings, lent to the engine.
    ui::Store hostStore(ui::Store::deploymentState());
    auto* engine = new QQmlApplicationEngine();
    ui::prepareEngine(*engine, &hostStore);
    engine->load(QUrl(QStringLiteral("qrc:/CorvelPms/Main.qml")));
    auto* window =
        engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
    auto* store = window ? window->property("store").value<ui::Store*>() : nullptr;
    if (!window || store != &hostStore)
        fault(run, "the root window could not be created on the store it was given");
    window->show();
    window->requestActivate();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window))
        fault(run, "the window was not shown");

    // Which parts of the store the actions changed, for the summary.
    std::array<long, 13> changes{};
    store->mutableState().addListener([&changes, st = &store->state()] {
        for (std::size_t bit = 0; bit < changes.size(); ++bit)
            if (st->lastChange().areas & (1u << bit))
                ++changes[bit];
    });

    InvariantChecker checker;
    Driver driver(window, rng);

    // A switch throws away what was changed since the last load only once the user
    // has been asked: the question is on screen (closing) when its answer switches.
    ChangesSinceLoad sinceLoad = store->state().changesSinceLoad();
    std::vector<std::string> silentDiscards;
    store->mutableState().addListener([&, st = &store->state()] {
        if (st->lastChange().touches(StoreChange::CurrentProperty)) {
            const std::string lost = discardSummary(sinceLoad, st->currentProperty());
            if (!lost.empty() &&
                !driver.showing({QStringLiteral("discardChangesDialog"), QStringLiteral("provisionDiscardDialog")}))
                silentDiscards.push_back("switched to \"" + st->currentProperty().name + "\" and discarded " + lost +
                                         " without asking");
        }
        sinceLoad = st->changesSinceLoad();
    });

    const auto checkAfter = [&](const std::string& action) {
        std::vector<std::string> complaints = checker.check(Snapshot::of(store->state()));
        complaints.insert(complaints.end(), silentDiscards.begin(), silentDiscards.end());
        silentDiscards.clear();
        std::vector<std::string> messages;
        {
            std::lock_guard lock(run.mutex);
            messages.swap(run.messages);
        }
        if (!messages.empty())
            fault(run, "Qt reported:\n" + joined(messages));
        if (!complaints.empty())
            fault(run, "broken after \"" + action + "\":\n" + joined(complaints));
    };
    driver.settle();
    checkAfter("start");

    Watchdog watchdog(run);
    QElapsedTimer clock;
    clock.start();
    const auto budgetMs = static_cast<qint64>(options->seconds * 1000.0);
    while (clock.elapsed() < budgetMs) {
        watchdog.alive();
        const QString done = driver.step();
        if (done.isEmpty())
            continue;
        const std::string action = done.toStdString();
        {
            std::lock_guard lock(run.mutex);
            ++run.actions;
            run.recent.push_back(action);
            if (run.recent.size() > kRecentActions)
                run.recent.pop_front();
        }
        if (options->trace) {
            std::printf("#%ld %s\n", run.actions, action.c_str());
            std::fflush(stdout);
        }
        checkAfter(action);
    }
    const double seconds = clock.elapsed() / 1000.0;
    watchdog.alive();
    {
        // What the run left in the store, to see that the actions reached it.
        const PmsState& st = store->state();
        std::size_t checkedIn = 0;
        for (const auto& r : st.reservations())
            checkedIn += r.status == "checked_in" ? 1 : 0;
        std::printf(
            "store now: %zu properties, %zu logins, %zu reservations (%zu checked in), "
            "%zu folio lines, %zu leases\n",
            st.properties().size(), st.staffUsers().size(), st.reservations().size(), checkedIn,
            st.activeFolio() ? st.activeFolio()->transactions.size() : 0, st.mallLeases().size());
        static constexpr const char* kAreas[] = {"theme", "login",        "logins",   "properties", "property",
                                                 "units", "reservations", "accounts", "tasks",      "leases",
                                                 "folio", "key figures",  "API key"};
        std::string line = "changes:";
        for (std::size_t bit = 0; bit < changes.size(); ++bit)
            line += std::string(bit ? ", " : " ") + kAreas[bit] + " " + std::to_string(changes[bit]);
        std::printf("%s\n", line.c_str());
    }

    // The window goes with its engine; what it says on the way out counts too.
    delete engine;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> closing;
    {
        std::lock_guard lock(run.mutex);
        closing.swap(run.messages);
    }
    if (!closing.empty())
        fault(run, "Qt reported while closing:\n" + joined(closing));
    if (run.environmentNotes > 0)
        std::printf(
            "(Qt's note about the missing XDG_RUNTIME_DIR was seen %ld times and "
            "not counted)\n",
            run.environmentNotes);
    std::printf("soak: %ld actions in %.0f s, seed %llu, no faults\n", run.actions, seconds,
                static_cast<unsigned long long>(run.seed));
    std::fflush(stdout);
    return 0;
}
