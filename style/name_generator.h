// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "builtin_styles.h"
#include "name_tables.h"
#include "random_source.h"
#include "name_maker.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvaldi {

// Slot int(r * N) + 1 of the table, for the next draw r.
std::string_view DrawSlot(const NameTable &table, RandomSource &random);

// One name of a built-in style: start, middle and end drawn in that order
// and joined as they are, or one whole inn name. Throws
// std::invalid_argument for a style that is not known. The tables are the
// ones the built-in styles are made of.
std::string ComposeName(std::uint16_t style, const NameTables &tables, RandomSource &random);

// The list text: count lines, each four blanks, a fresh name and CR LF.
// A count of 0 or less gives the empty text.
std::string ComposeListText(std::uint16_t style, long long count, const NameTables &tables,
                            RandomSource &random);
std::string ComposeListText(const NameMaker &maker, long long count, RandomSource &random);

} // namespace orvaldi
