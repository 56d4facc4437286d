// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "name_generator.h"

#include <stdexcept>

namespace orvaldi {
namespace {

struct StylePieces {
    TableId start, middle, end;
};

bool piecesFor(std::uint16_t style, StylePieces &out)
{
    using T = TableId;
    switch (style) {
    case 1: out = {T::GenericStarts, T::GenericMiddles, T::GenericEnds}; return true;
    case 2: out = {T::AccentedStarts, T::AccentedMiddles, T::AccentedEnds}; return true;
    case 3: out = {T::DwarfStarts, T::DwarfMiddles, T::DwarfMaleEnds}; return true;
    case 4: out = {T::DwarfStarts, T::DwarfMiddles, T::DwarfFemaleEnds}; return true;
    case 5: out = {T::ElfStarts, T::ElfMiddles, T::ElfEnds}; return true;
    case 6: out = {T::GnomeStarts, T::GnomeMiddles, T::GnomeEnds}; return true;
    case 7: out = {T::HalflingStarts, T::HalflingMiddles, T::HalflingEnds}; return true;
    case 8: out = {T::OrcStarts, T::OrcMiddles, T::OrcEnds}; return true;
    case 9: out = {T::HumanStarts, T::HumanMiddles, T::HumanEnds}; return true;
    default: return false;
    }
}

void appendName(std::string &out, std::uint16_t style, const NameTables &tables,
                RandomSource &random)
{
    if (style == kInnStyle) {
        out += DrawSlot(tables[TableId::InnNames], random);
        return;
    }
    StylePieces p{};
    if (!piecesFor(style, p))
        throw std::invalid_argument("Stile di nome sconosciuto: " + std::to_string(style));
    // Separate statements keep the draw order start, middle, end.
    out += DrawSlot(tables[p.start], random);
    out += DrawSlot(tables[p.middle], random);
    out += DrawSlot(tables[p.end], random);
}

} // namespace

bool IsKnownStyle(std::uint16_t style)
{
    StylePieces p{};
    return style == kInnStyle || piecesFor(style, p);
}

std::string_view DrawSlot(const NameTable &table, RandomSource &random)
{
    const std::size_t n = table.size();
    const double scaled = random.next() * static_cast<double>(n);
    // Guard the table bounds even against a source that breaks its [0, 1)
    // promise.
    std::size_t index = 0;
    if (scaled >= static_cast<double>(n))
        index = n - 1;
    else if (scaled > 0)
        index = static_cast<std::size_t>(scaled);
    return table.slot(index + 1);
}

std::string ComposeName(std::uint16_t style, const NameTables &tables, RandomSource &random)
{
    std::string name;
    appendName(name, style, tables, random);
    return name;
}

std::string ComposeListText(std::uint16_t style, long long count, const NameTables &tables,
                            RandomSource &random)
{
    std::string text;
    if (count <= 0)
        return text;
    if (!IsKnownStyle(style))
        throw std::invalid_argument("Stile di nome sconosciuto: " + std::to_string(style));
    text.reserve(static_cast<std::size_t>(count) * 16);
    for (long long i = 0; i < count; ++i) {
        text += "    ";
        appendName(text, style, tables, random);
        text += "\r\n";
    }
    return text;
}

} // namespace orvaldi
