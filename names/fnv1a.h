// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// FNV-1a, 64 bits: the fingerprints of tables and style files and the check
// of list codes. Stored codes hold its values, so it never changes.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvaldi {

struct Fnv1a {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    void byte(unsigned char b) { h = (h ^ b) * 0x100000001b3ULL; }
    void bytes(std::string_view s)
    {
        for (char c : s)
            byte(static_cast<unsigned char>(c));
    }
    // Eight bytes, least significant first.
    void number(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            byte(static_cast<unsigned char>(v >> (8 * i)));
    }
    std::uint32_t folded32() const { return static_cast<std::uint32_t>(h ^ (h >> 32)); }
};

} // namespace orvaldi
