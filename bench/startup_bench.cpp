// Start-up against a yardstick: starts two programs alternately on the X display of
// $DISPLAY, times each from just before the process is created until the X server
// maps its first top-level window, lets it run two more seconds, reads its peak
// resident memory, then counts the frames the idle window renders from two seconds
// after its first frame for five seconds (no input is sent; the toolkit's render
// loop logs each frame), and stops it. Prints every run, the medians and the ratios.
//
//   startup_bench PAIRS PROGRAM_A PROGRAM_B
//
// Nothing else should map windows on that display while it runs (run it under its
// own Xvfb).

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mapMs = -1;
    long peakKiB = -1;
    int idleFrames = -1;
};

constexpr double kIdleFrom = 2.0;    // s after the first frame
constexpr double kIdleLength = 5.0;  // s

// The frames in a render-loop log written with the pattern "%{time process} %{message}":
// those from kIdleFrom s after the first frame for kIdleLength s.
int idleFramesIn(const std::string& logPath)
{
    std::ifstream log(logPath);
    std::string line;
    double first = -1;
    int frames = 0;
    while (std::getline(log, line)) {
        if (line.find("rendered in") == std::string::npos)
            continue;
        const double at = std::strtod(line.c_str(), nullptr);
        if (first < 0)
            first = at;
        if (at >= first + kIdleFrom && at < first + kIdleFrom + kIdleLength)
            ++frames;
    }
    return first < 0 ? -1 : frames;
}

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits for the next MapNotify of a child of the root window, up to `limit`.
bool waitForMap(xcb_connection_t* connection, Clock::time_point limit)
{
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() < limit) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 2000};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    return false;
}

Run runOnce(xcb_connection_t* connection, const char* program)
{
    Run run;
    char* argv[] = {const_cast<char*>(program), nullptr};
    // The program's environment plus the render loop's frame log, on its standard
    // error, into a file of its own.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_LOGGING_RULES=", 17) != 0 && std::strncmp(*e, "QT_MESSAGE_PATTERN=", 19) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true");
    env.emplace_back("QT_MESSAGE_PATTERN=%{time process} %{message}");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char logPath[] = "/tmp/startup_bench_XXXXXX";
    const int logFd = mkstemp(logPath);
    if (logFd < 0) {
        std::perror("mkstemp");
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, logFd, STDERR_FILENO);

    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(logFd);
    if (spawned != 0) {
        std::perror(program);
        unlink(logPath);
        return run;
    }
    if (waitForMap(connection, start + std::chrono::seconds(60)))
        run.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.peakKiB = peakResidentKiB(pid);
    // The first frame follows the mapping closely; wait past the counted span.
    std::this_thread::sleep_for(std::chrono::duration<double>(kIdleFrom + kIdleLength - 2.0 + 1.0));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    run.idleFrames = idleFramesIn(logPath);
    unlink(logPath);
    // Let the server forget the window before the next start.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_bench PAIRS PROGRAM_A PROGRAM_B\n");
        return 2;
    }
    const int pairs = std::max(1, std::atoi(argv[1]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> mapMs[2];
    std::vector<double> peakMiB[2];
    std::vector<double> idleFrames[2];
    // One unmeasured start of each first: the disk cache, fonts and shader caches warm.
    for (int p = 0; p < 2; ++p)
        runOnce(connection, argv[2 + p]);
    for (int i = 0; i < pairs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const Run run = runOnce(connection, argv[2 + p]);
            std::printf("%-40s start to mapped %8.1f ms   peak RSS %7.1f MiB   idle frames %d\n", argv[2 + p],
                        run.mapMs, run.peakKiB / 1024.0, run.idleFrames);
            std::fflush(stdout);
            if (run.idleFrames >= 0)
                idleFrames[p].push_back(run.idleFrames);
            if (run.mapMs >= 0)
                mapMs[p].push_back(run.mapMs);
            if (run.peakKiB >= 0)
                peakMiB[p].push_back(run.peakKiB / 1024.0);
        }
    }
    const double mapA = median(mapMs[0]), mapB = median(mapMs[1]);
    const double memA = median(peakMiB[0]), memB = median(peakMiB[1]);
    std::printf("median over %d pairs: %s %.1f ms, %.1f MiB | %s %.1f ms, %.1f MiB\n", pairs, argv[2], mapA, memA,
                argv[3], mapB, memB);
    std::printf("start-up %.2fx, peak RSS %+.1f MiB (second against first)\n", mapB / mapA, memB - memA);
    std::printf(
        "frames drawn by the idle window (%.0f s from %.0f s after the first frame), medians: %s %.0f | %s %.0f\n",
        kIdleLength, kIdleFrom, argv[2], median(idleFrames[0]), argv[3], median(idleFrames[1]));
    xcb_disconnect(connection);
    return mapMs[0].empty() || mapMs[1].empty() ? 1 : 0;
}
