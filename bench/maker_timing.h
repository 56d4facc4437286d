// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Timing names against a bare loop: the same for built-in and own styles.
#pragma once

#include "random_source.h"
#include "name_maker.h"

#include <algorithm>
#include <cstddef>
#include <ctime>

namespace orvaldi::bench {

// Processor time, not wall time: on a shared machine a ratio should not
// depend on who else got the processor meanwhile.
inline double processorNs()
{
    return double(std::clock()) / CLOCKS_PER_SEC * 1e9;
}

inline std::size_t makerLoop(const NameMaker &maker, int names, char *buffer)
{
    ClockRandom random(42);
    std::size_t sink = 0;
    for (int n = 0; n < names; ++n) {
        const char *end = maker.write(buffer, random);
        sink += std::size_t(end - buffer) + std::size_t(buffer[0]);
    }
    return sink;
}

// The best of three rounds, in nanoseconds a name; what the loop returns goes
// to sink, so the work cannot be left out.
template <class Loop>
double bestNs(Loop loop, int names, std::size_t &sink)
{
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        const double t0 = processorNs();
        sink += loop(names);
        best = std::min(best, (processorNs() - t0) / names);
    }
    return best;
}

} // namespace orvaldi::bench
