// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "random_source.h"

#include <chrono>

namespace orvaldi {

std::uint64_t ClockRandom::clockSeed()
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

double ClockRandom::next()
{
    // 53 random bits scaled by 2^-53: exactly representable, never 1.0
    // (std::generate_canonical may round up to 1.0 on some libraries).
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace orvaldi
