// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "name_generator.h"

#include <algorithm>
#include <cstring>

namespace orvaldi {
namespace {

// Made at a built-in style's first use, then kept for the run (a static of
// its own for each number: MinGW without POSIX threads has no std::mutex).
template <std::uint16_t N>
const NameMaker &makerOf()
{
    static const NameMaker maker(N);
    return maker;
}

const NameMaker &builtinMaker(std::uint16_t style)
{
    switch (style) {
    case 1: return makerOf<1>();
    case 2: return makerOf<2>();
    case 3: return makerOf<3>();
    case 4: return makerOf<4>();
    case 5: return makerOf<5>();
    case 6: return makerOf<6>();
    case 7: return makerOf<7>();
    case 8: return makerOf<8>();
    case 9: return makerOf<9>();
    default: return makerOf<kInnStyle>();
    }
}

} // namespace

std::string_view DrawSlot(const NameTable &table, RandomSource &random)
{
    return table.texts[Style::slot(random.next(), static_cast<std::uint32_t>(table.size()))];
}

std::string ComposeName(std::uint16_t style, const NameTables &, RandomSource &random)
{
    if (!IsKnownStyle(style))
        return NameMaker(style).compose(random); // throws, with the style's number
    return builtinMaker(style).compose(random);
}

std::string ComposeListText(std::uint16_t style, long long count, const NameTables &, RandomSource &random)
{
    if (!IsKnownStyle(style))
        return ComposeListText(NameMaker(style), count, random);
    return ComposeListText(builtinMaker(style), count, random);
}

std::string ComposeListText(const NameMaker &maker, long long count, RandomSource &random)
{
    std::string text;
    if (count <= 0)
        return text;
    // Grown as it fills: a count from the window may be far larger than the
    // text it is worth reserving up front.
    std::size_t used = 0;
    const std::size_t line = 4 + maker.room() + 2;
    for (long long i = 0; i < count; ++i) {
        if (text.size() - used < line)
            text.resize(std::max(text.size() * 2, used + line * 64));
        char *p = text.data() + used;
        std::memcpy(p, "    ", 4);
        p = maker.write(p + 4, random);
        std::memcpy(p, "\r\n", 2);
        used = static_cast<std::size_t>(p + 2 - text.data());
    }
    text.resize(used);
    return text;
}

} // namespace orvaldi
