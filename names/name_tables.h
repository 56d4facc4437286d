// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace orvaldi {

// One fixed table of texts (Windows-1252 bytes). Slots are numbered from 1;
// empty and repeated texts are real outcomes of a draw, so none is dropped.
struct NameTable {
    std::string_view name;
    std::span<const std::string_view> texts;

    std::size_t size() const { return texts.size(); }
    std::string_view slot(std::size_t k) const { return texts[k - 1]; }
};

enum class TableId : std::size_t {
    GenericStarts, GenericMiddles, GenericEnds,
    AccentedStarts, AccentedMiddles, AccentedEnds,
    DwarfStarts, DwarfMiddles, DwarfMaleEnds, DwarfFemaleEnds,
    ElfStarts, ElfMiddles, ElfEnds,
    GnomeStarts, GnomeMiddles, GnomeEnds,
    HalflingStarts, HalflingMiddles, HalflingEnds,
    OrcStarts, OrcMiddles, OrcEnds,
    HumanStarts, HumanMiddles, HumanEnds,
    InnNames,
};
inline constexpr std::size_t kTableCount = 26;

class NameTables {
public:
    const NameTable &operator[](TableId id) const { return tables_[static_cast<std::size_t>(id)]; }
    std::span<const NameTable> all() const { return tables_; }

private:
    friend const NameTables &FillNameTables();
    std::array<NameTable, kTableCount> tables_{};
};

// The tables are constant data; this hands them out complete. Callers keep the
// reference for the whole run.
const NameTables &FillNameTables();

} // namespace orvaldi
