// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <cstdint>
#include <random>

namespace orvaldi {

// Source of uniform reals r with 0 <= r < 1. The program owns one; tests
// substitute their own to choose every draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class ClockRandom final : public RandomSource {
public:
    explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
    // Seeded from the time of day, so consecutive runs differ.
    static std::uint64_t clockSeed();
    double next() override;

private:
    std::mt19937_64 engine_;
};

} // namespace orvaldi
