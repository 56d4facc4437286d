// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "builtin_styles.h"

#include "fnv1a.h"

namespace orvaldi {
namespace {

using T = TableId;
// Row style - 1 holds the start, middle and end tables of styles 1 to 9, so a row's place is its
// style number: style 4 reads row 3, which differs from row 2 only in its ends.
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

} // namespace

std::span<const TableId> TablesOfStyle(std::uint16_t style)
{
    if (style == kInnStyle)
        return kInnTables;
    if (style >= 1 && style <= 9)
        return kStyleTables[style - 1];
    return {};
}

// An empty span is the one sign of an unknown style.
bool IsKnownStyle(std::uint16_t style) { return !TablesOfStyle(style).empty(); }

std::uint32_t TablesVersion(const NameTables &tables)
{
    Fnv1a f;
    for (const NameTable &t : tables.all()) {
        // Sizes go in ahead of contents, so moved boundaries change the result: "ab", "c" and "a",
        // "bc" feed the same letters but different lengths.
        f.number(t.size());
        for (std::string_view s : t.texts) {
            f.number(s.size());
            f.bytes(s);
        }
    }
    return f.folded32();
}

} // namespace orvaldi
