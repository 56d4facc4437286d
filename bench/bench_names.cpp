// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Names per second for each style. One "Nome Random" press is measured by
// bench_press.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_names

#include "application.h"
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

    return sink == 0 ? 1 : 0;
}
