// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "xoshiro256.h"

#include <cstdint>

namespace orvaldi {

// Source of uniform reals r with 0 <= r < 1. The program owns one; tests
// substitute their own to choose every draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The generator of both programs. Final and inline, so code that holds a
// ClockRandom itself (not a RandomSource) draws without a virtual call.
class ClockRandom final : public RandomSource {
public:
    explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
    // Seeded from the time of day, so consecutive runs differ.
    static std::uint64_t clockSeed();
    double next() override { return engine_.nextDouble(); }

private:
    Xoshiro256 engine_;
};

} // namespace orvaldi
