// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Starts a program and reports the time from its start to its first window
// being mapped on the X server, its peak memory, and the processor time it
// used in all (an idle window uses none after its first paint), over
// several runs.
//   map_watch RUNS PROGRAM [ARGS...]
// Runs with no window manager, so the program's top-level window is mapped
// straight onto the root window.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double mapMs = -1;
    long peakKb = 0;
    double cpuMs = 0;
};

Run runOnce(char **argv)
{
    Run run;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X server\n");
        std::exit(2);
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && run.mapMs < 0) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY && run.mapMs < 0)
                run.mapMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            free(e);
        }
        if (run.mapMs < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Let the first paint settle, then read the peak as the process ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
              + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    xcb_disconnect(c);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_watch RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> times;
    std::vector<long> peaks;
    std::vector<double> cpus;
    for (int i = 0; i < runs; ++i) {
        const Run r = runOnce(argv + 2);
        if (r.mapMs < 0) {
            std::fprintf(stderr, "no window was mapped\n");
            return 1;
        }
        times.push_back(r.mapMs);
        peaks.push_back(r.peakKb);
        cpus.push_back(r.cpuMs);
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    std::sort(cpus.begin(), cpus.end());
    // Medians: time to the mapped window (ms), peak memory (KiB), processor time (ms).
    std::printf("%.1f %ld %.1f\n", times[times.size() / 2], peaks[peaks.size() / 2], cpus[cpus.size() / 2]);
    return 0;
}
