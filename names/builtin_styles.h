// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The built-in styles as the tables know them: their numbers, and which
// tables each one draws from.
#pragma once

#include "name_tables.h"

#include <cstdint>
#include <span>

namespace orvaldi {

// Values of the selected style. 1..9 are built from pieces; inns are 99.
inline constexpr std::uint16_t kGenericStyle = 1;
inline constexpr std::uint16_t kInnStyle = 99;
// Every built-in style, in the style menu's order.
inline constexpr std::uint16_t kBuiltinStyles[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, kInnStyle};

bool IsKnownStyle(std::uint16_t style);

// The tables a built-in style draws from, in draw order: start, middle, end,
// or the one inn table. Empty for a style that is not known.
std::span<const TableId> TablesOfStyle(std::uint16_t style);

// A fingerprint of every table's size and texts: two programs that agree on
// it draw the same names from the same seed.
std::uint32_t TablesVersion(const NameTables &tables);

} // namespace orvaldi
