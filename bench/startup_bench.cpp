// Start-up against a yardstick: starts two programs alternately on the X display of
// $DISPLAY, times each from just before the process is created until the X server
// maps its first top-level window, lets it run two more seconds, reads its peak
// resident memory, and stops it. Prints every run, the medians and the ratios.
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
};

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
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        return run;
    }
    if (waitForMap(connection, start + std::chrono::seconds(60)))
        run.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.peakKiB = peakResidentKiB(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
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
    // One unmeasured start of each first: the disk cache, fonts and shader caches warm.
    for (int p = 0; p < 2; ++p)
        runOnce(connection, argv[2 + p]);
    for (int i = 0; i < pairs; ++i) {
        for (int p = 0; p < 2; ++p) {
            const Run run = runOnce(connection, argv[2 + p]);
            std::printf("%-40s start to mapped %8.1f ms   peak RSS %7.1f MiB\n", argv[2 + p], run.mapMs,
                        run.peakKiB / 1024.0);
            std::fflush(stdout);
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
    xcb_disconnect(connection);
    return mapMs[0].empty() || mapMs[1].empty() ? 1 : 0;
}
