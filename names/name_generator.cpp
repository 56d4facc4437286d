// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "name_generator.h"

#include <algorithm>
#include <stdexcept>

namespace orvaldi {
namespace {

using T = TableId;
// The columns are in draw order, start, middle, end. Swapping columns or rows changes which names
// a style and seed give.
constexpr TableId kStyleTables[][3] = {
    {T::GenericStarts, T::GenericMiddles, T::GenericEnds},
    {T::AccentedStarts, T::AccentedMiddles, T::AccentedEnds},
    {T::DwarfStarts, T::DwarfMiddles, T::DwarfMaleEnds},
    {T::DwarfStarts, T::DwarfMiddles, T::DwarfFemaleEnds},
    {T::ElfStarts, T::ElfMiddles, T::ElfEnds},
    {T::GnomeStarts, T::GnomeMiddles, T::GnomeEnds},
    {T::HalflingStarts, T::HalflingMiddles, T::HalflingEnds},
    {T::OrcStarts, T::OrcMiddles, T::OrcEnds},
    {T::HumanStarts, T::HumanMiddles, T::HumanEnds},
};
constexpr TableId kInnTables[] = {T::InnNames};

[[noreturn]] void unknownStyle(std::uint16_t style)
{
    throw std::invalid_argument("Stile di nome sconosciuto: " + std::to_string(style));
}

} // namespace

std::span<const TableId> TablesOfStyle(std::uint16_t style)
{
    if (style == kInnStyle)
        return kInnTables;
    if (style >= 1 && style <= 9)
        return kStyleTables[style - 1];
    return {};
}

bool IsKnownStyle(std::uint16_t style) { return !TablesOfStyle(style).empty(); }

std::string_view DrawSlot(const NameTable &table, RandomSource &random)
{
    // One call to next() per slot, so a name uses as many draws as its style has tables: three for
    // styles 1 to 9, one for inns. The view refers to the table's own text.
    return table.texts[SlotIndex(random.next(), table.size())];
}

NameMaker::NameMaker(std::uint16_t style, const NameTables &tables)
{
    const auto ids = TablesOfStyle(style);
    if (ids.empty())
        unknownStyle(style);
    for (TableId id : ids) {
        // Only the address is kept, so the tables must outlive the maker.
        tables_[count_++] = &tables[id];
    }
    // Adds up the longest text of each slot, a bound no name can exceed: longest texts of 5, 3 and
    // 4 bytes give 12. ComposeListText sizes its buffer by it.
    for (std::size_t i = 0; i < count_; ++i) {
        std::size_t longest = 0;
        for (std::string_view s : tables_[i]->texts)
            longest = std::max(longest, s.size());
        maxLength_ += longest;
    }
}

NameMaker::NameMaker(std::span<const NameTable *const> tables)
{
    if (tables.empty() || tables.size() > 3)
        throw std::invalid_argument("da una a tre tabelle");
    for (const NameTable *t : tables) {
        tables_[count_++] = t;
        std::size_t longest = 0;
        for (std::string_view s : t->texts)
            longest = std::max(longest, s.size());
        maxLength_ += longest;
    }
}

std::string ComposeName(std::uint16_t style, const NameTables &tables, RandomSource &random)
{
    const auto ids = TablesOfStyle(style);
    if (ids.empty())
        unknownStyle(style);
    // Separate statements keep the draw order start, middle, end.
    std::string name;
    for (TableId id : ids)
        name += DrawSlot(tables[id], random);
    return name;
}

std::string ComposeListText(std::uint16_t style, long long count, const NameTables &tables,
                            RandomSource &random)
{
    std::string text;
    // This comes before the maker is built, so with no names to write even an unknown style gives
    // an empty text instead of an exception.
    if (count <= 0)
        return text;
    const NameMaker maker(style, tables);
    // Grown as it fills: a count from the window may be far larger than the
    // text it is worth reserving up front.
    std::size_t used = 0;
    // The most one line can take: four blanks, the longest name, and the line end.
    const std::size_t line = 4 + maker.maxLength() + 2;
    for (long long i = 0; i < count; ++i) {
        // Room for a whole line is made before writing, as the writes below go through a bare
        // pointer. With a line of 18 bytes the first pass makes 1152, and later ones at least
        // double that.
        if (text.size() - used < line)
            text.resize(std::max(text.size() * 2, used + line * 64));
        // Taken anew on each pass, since resize may move the buffer.
        char *p = text.data() + used;
        std::memcpy(p, "    ", 4);
        p = maker.write(p + 4, random);
        std::memcpy(p, "\r\n", 2);
        // Counts what was really written, as most names may be shorter than the bound; the next
        // line starts right here.
        used = static_cast<std::size_t>(p + 2 - text.data());
    }
    // Cuts off the spare room left by the last growth.
    text.resize(used);
    return text;
}

} // namespace orvaldi
