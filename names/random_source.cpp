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

} // namespace orvaldi
