// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Nanoseconds a name for each style, against a bare loop of the same draws
// and copies in the same run (the ratio is bare / name, so 1 means no cost
// beyond drawing and copying). One "Nome Random" press is measured by
// bench_press.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_names

#include "application.h"
#include "maker_timing.h"
#include "name_generator.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>

namespace {

using orvaldi::bench::bestNs;
using orvaldi::bench::makerLoop;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The floor: xoshiro256** draws and plain copies of the drawn slots into a
// reused buffer, with nothing else.
std::size_t bareLoop(std::uint16_t style, int names, char *buffer)
{
    orvaldi::Xoshiro256 engine(42);
    const auto ids = orvaldi::TablesOfStyle(style);
    const std::size_t pieces = ids.size();
    const std::string_view *texts[3] = {};
    double sizes[3] = {};
    for (std::size_t i = 0; i < pieces; ++i) {
        const orvaldi::NameTable &t = orvaldi::FillNameTables()[ids[i]];
        texts[i] = t.texts.data();
        sizes[i] = double(t.size());
    }
    std::size_t sink = 0;
    for (int n = 0; n < names; ++n) {
        char *p = buffer;
        for (std::size_t i = 0; i < pieces; ++i) {
            const std::string_view s = texts[i][std::size_t(engine.nextDouble() * sizes[i])];
            std::memcpy(p, s.data(), s.size());
            p += s.size();
        }
        sink += std::size_t(p - buffer) + std::size_t(buffer[0]);
    }
    return sink;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    orvaldi::Application app(argc, argv);
    const auto &tables = orvaldi::FillNameTables();

    std::printf("%-6s %12s %12s %12s %8s\n", "style", "names/s", "ns/name", "bare ns", "ratio");
    const std::uint16_t styles[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 99};
    std::size_t sink = 0;
    char buffer[256];
    const int n = 4'000'000;
    double worst = 1e9;
    for (std::uint16_t style : styles) {
        const orvaldi::NameMaker maker(style);
        // Alternate, so a busy spell on the machine hits both.
        double bare = 1e9, name = 1e9;
        for (int turn = 0; turn < 5; ++turn) {
            bare = std::min(bare, bestNs([&](int k) { return bareLoop(style, k, buffer); }, n / 4, sink));
            name = std::min(name, bestNs([&](int k) { return makerLoop(maker, k, buffer); }, n / 4, sink));
        }
        worst = std::min(worst, bare / name);
        std::printf("%-6u %12.0f %12.2f %12.2f %8.2f\n", unsigned(style), 1e9 / name, name, bare, bare / name);
    }
    std::printf("lowest ratio %.2f (target at least 0.70)\n", worst);

    // The window's way: one name at a time through the RandomSource seam.
    orvaldi::ClockRandom random(42);
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i)
        sink += orvaldi::ComposeName(1, tables, random).size();
    std::printf("ComposeName (window), style 1: %.2f ns/name\n", seconds(t0) * 1e9 / n);

    return sink == 0 ? 1 : 0;
}
