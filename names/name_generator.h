// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "name_tables.h"
#include "random_source.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace orvaldi {

// Values of the selected style. 1..9 are built from pieces; inns are 99.
inline constexpr std::uint16_t kGenericStyle = 1;
inline constexpr std::uint16_t kInnStyle = 99;

bool IsKnownStyle(std::uint16_t style);

// The tables a style draws from, in draw order: start, middle, end, or the
// one inn table. Empty for a style that is not known.
std::span<const TableId> TablesOfStyle(std::uint16_t style);

// Slot int(r * n) + 1, as a 0-based index. The guard keeps a source that
// breaks its [0, 1) promise inside the table.
inline std::size_t SlotIndex(double r, std::size_t n)
{
    const double scaled = r * static_cast<double>(n);
    if (scaled >= static_cast<double>(n))
        return n - 1;
    return scaled > 0 ? static_cast<std::size_t>(scaled) : 0;
}

// Slot int(r * N) + 1 of the table, for the next draw r.
std::string_view DrawSlot(const NameTable &table, RandomSource &random);

// One style's tables, looked up once; writes names into a caller's buffer.
// A template on the source, so a ClockRandom draws without a virtual call
// while tests still script every draw through a RandomSource.
class NameMaker {
public:
    // Throws std::invalid_argument for a style that is not known.
    NameMaker(std::uint16_t style, const NameTables &tables);
    // Any one to three tables, e.g. the same tables in another encoding.
    explicit NameMaker(std::span<const NameTable *const> tables);

    std::size_t pieceCount() const { return count_; }
    const NameTable &table(std::size_t i) const { return *tables_[i]; }
    // The longest name the style can make: the room write() needs.
    std::size_t maxLength() const { return maxLength_; }

    template <class Random>
    char *write(char *out, Random &random) const
    {
        for (std::size_t i = 0; i < count_; ++i) {
            const auto &texts = tables_[i]->texts;
            const std::string_view s = texts[SlotIndex(random.next(), texts.size())];
            std::memcpy(out, s.data(), s.size());
            out += s.size();
        }
        return out;
    }

private:
    const NameTable *tables_[3] = {};
    std::size_t count_ = 0;
    std::size_t maxLength_ = 0;
};

// One name of the style: start, middle and end drawn in that order and joined
// as they are, or one whole inn name. Throws std::invalid_argument for a
// style that is not known.
std::string ComposeName(std::uint16_t style, const NameTables &tables, RandomSource &random);

// The list text: count lines, each four blanks, a fresh name and CR LF.
// A count of 0 or less gives the empty text.
std::string ComposeListText(std::uint16_t style, long long count, const NameTables &tables,
                            RandomSource &random);

} // namespace orvaldi
