// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The ten built-in styles, made from the seed's tables.
#include "style.h"
#include "style_builder.h"

#include "builtin_styles.h"
#include "name_tables.h"

namespace orvaldi {

namespace {

// Each table is a list of equal slots; output is one entry that draws from
// them in order, so the draws are those the window always made.
std::shared_ptr<const Style> makeBuiltin(std::uint16_t number)
{
    const NameTables &tables = FillNameTables();
    StyleBuilder b;
    const std::uint32_t output = b.addList("output", 0, 0);
    StyleBuilder::Entry start;
    for (TableId id : TablesOfStyle(number)) {
        const NameTable &t = tables[id];
        const std::uint32_t l = b.addList(std::string(t.name), 0, 0);
        for (std::string_view text : t.texts)
            b.addEntry(l, StyleBuilder::Entry{{{std::string(text), Style::kNoList}}, 1, 0, 0});
        start.pieces.push_back({std::string(), l});
    }
    b.addEntry(output, std::move(start));
    auto s = b.finish(output);
    StyleBuilder::settle(*s, std::string(), {}, Capitals::None, {}, TablesVersion(tables));
    StyleBuilder::markBuiltin(*s, number);
    return s;
}

// One made at first use and kept: a static of its own for each number, as
// the MinGW compilers without POSIX threads have no std::mutex.
template <std::uint16_t N>
const std::shared_ptr<const Style> &builtinOf()
{
    static const std::shared_ptr<const Style> style = makeBuiltin(N);
    return style;
}

} // namespace

std::shared_ptr<const Style> Style::Builtin(std::uint16_t number)
{
    switch (number) {
    case 1: return builtinOf<1>();
    case 2: return builtinOf<2>();
    case 3: return builtinOf<3>();
    case 4: return builtinOf<4>();
    case 5: return builtinOf<5>();
    case 6: return builtinOf<6>();
    case 7: return builtinOf<7>();
    case 8: return builtinOf<8>();
    case 9: return builtinOf<9>();
    case 99: return builtinOf<99>();
    default: throw std::invalid_argument("Stile di nome sconosciuto: " + std::to_string(number));
    }
}

} // namespace orvaldi
