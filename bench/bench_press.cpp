// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// One "Nome Random" press as the user sees it: the names made, the list
// filled and the changed controls painted, with the lower panel open.
// Runs on the offscreen platform, whose window paints into memory:
//   build/bench/bench_press [presses]
#include "application.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "main_form.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double median, min, max;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, ms.front(), ms.back()};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    orvaldi::Application app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;

    TForm1 form;
    form.SpeedButton1Click(); // the lower panel, where the list shows
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QWidget *list = form.Memo1->viewport();

    std::printf("%-8s %10s %10s %10s %12s %10s\n", "names", "median ms", "min ms", "max ms",
                "no paint ms", "list bytes");
    for (const char *count : {"20", "1000"}) {
        form.volte1->SetCaption(QString::fromLatin1(count));
        for (int i = 0; i < 5; ++i) { // warm caches and glyphs
            form.SpeedButton4Click();
            list->repaint();
        }
        std::vector<double> painted, unpainted;
        for (int i = 0; i < presses; ++i) {
            const auto t0 = Clock::now();
            form.SpeedButton4Click();
            const auto t1 = Clock::now();
            // Paints every control the press changed, as the next frame would.
            list->repaint();
            const auto t2 = Clock::now();
            painted.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
            unpainted.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        const Figures p = figures(painted), u = figures(unpainted);
        std::printf("%-8s %10.3f %10.3f %10.3f %12.3f %10lld\n", count, p.median, p.min, p.max,
                    u.median, static_cast<long long>(form.Memo1->Text().size()));
    }
    return 0;
}
