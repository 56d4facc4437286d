// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Names per second for each style, and the cost of one "Nome Random" press
// including filling the list control. Run on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_names

#include "application.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "main_form.h"
#include "name_generator.h"

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    orvaldi::Application app(argc, argv);
    const auto &tables = orvaldi::FillNameTables();
    orvaldi::ClockRandom random(42);

    std::printf("%-8s %14s\n", "style", "names/s");
    const std::uint16_t styles[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 99};
    std::size_t sink = 0;
    for (std::uint16_t style : styles) {
        const int n = 2'000'000;
        const auto t0 = Clock::now();
        for (int i = 0; i < n; ++i)
            sink += orvaldi::ComposeName(style, tables, random).size();
        std::printf("%-8u %14.0f\n", unsigned(style), n / seconds(t0));
    }

    TForm1 form;
    std::printf("\n%-10s %12s %12s\n", "list", "press ms", "list bytes");
    for (const char *count : {"20", "100000"}) {
        form.volte1->SetCaption(QString::fromLatin1(count));
        const int reps = QByteArray(count).toInt() > 1000 ? 3 : 200;
        const auto t0 = Clock::now();
        for (int i = 0; i < reps; ++i)
            form.SpeedButton4Click();
        const double ms = seconds(t0) * 1000.0 / reps;
        std::printf("%-10s %12.3f %12lld\n", count, ms, static_cast<long long>(form.Memo1->Text().size()));
    }
    return sink == 0 ? 1 : 0;
}
