// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <cstdint>

namespace orvaldi {

// xoshiro256**: 256 bits of state, four shifts and two multiplies a number,
// the same sequence on every platform and compiler. The state is filled from
// one 64-bit seed by SplitMix64, so nearby seeds give unrelated sequences.
class Xoshiro256 {
public:
    explicit Xoshiro256(std::uint64_t seed)
    {
        for (std::uint64_t &word : s_)
            word = splitMix64(seed);
    }

    static std::uint64_t splitMix64(std::uint64_t &x)
    {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t operator()()
    {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // The top 53 bits scaled by 2^-53: exact in a double, never 1.0, and the
    // same on every machine (no std::uniform_real_distribution).
    double nextDouble() { return static_cast<double>((*this)() >> 11) * 0x1.0p-53; }

    // For tests that pin the sequence against known vectors.
    static Xoshiro256 fromState(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d)
    {
        Xoshiro256 x(0);
        x.s_[0] = a; x.s_[1] = b; x.s_[2] = c; x.s_[3] = d;
        return x;
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

} // namespace orvaldi
