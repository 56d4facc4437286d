// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What the style files cost where they are read: opening the style menu.
// The first opening of a window reads every file; later ones look only at
// the files' sizes and times. Openings with no style files are the yardstick.
// Runs on the offscreen platform:
//   build/bench/bench_style_menu DATA_FOLDER EMPTY_DATA_FOLDER [openings]
// DATA_FOLDER holds orvaldi/stili/*.txt (bench/startup_styles.sh makes one).
#include "application.h"
#include "controls/tpopupmenu.h"
#include "main_form.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double openOnce(TForm1 &form)
{
    const auto t0 = Clock::now();
    form.SpeedButton5Click();
    const auto t1 = Clock::now();
    form.PopupMenu1->close();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void report(const char *what, std::vector<double> ms, qsizetype items)
{
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    std::printf("%-28s %10.3f %10.3f %10.3f %8lld\n", what, median, ms.front(), ms.back(),
                static_cast<long long>(items));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    orvaldi::Application app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_style_menu DATA_FOLDER EMPTY_DATA_FOLDER [openings]\n");
        return 2;
    }
    const QByteArray withFiles = argv[1], empty = argv[2];
    const int openings = argc > 3 ? std::max(1, std::atoi(argv[3])) : 101;
    qputenv("XDG_DATA_DIRS", empty);

    std::printf("%-28s %10s %10s %10s %8s\n", "opening", "median ms", "min ms", "max ms", "items");
    auto repeated = [&](const char *what, const QByteArray &folder) {
        qputenv("XDG_DATA_HOME", folder);
        TForm1 form;
        openOnce(form); // the first reads the files
        std::vector<double> ms;
        for (int i = 0; i < openings; ++i)
            ms.push_back(openOnce(form));
        report(what, ms, form.PopupMenu1->actions().size());
    };
    repeated("no style files", empty);

    // A window of its own for each sample: only a window's first opening reads.
    qputenv("XDG_DATA_HOME", withFiles);
    std::vector<double> first;
    qsizetype items = 0;
    for (int i = 0; i < std::max(1, openings / 5); ++i) {
        TForm1 form;
        first.push_back(openOnce(form));
        items = form.PopupMenu1->actions().size();
    }
    report("style files, first opening", first, items);
    repeated("style files, later openings", withFiles);
    return 0;
}
