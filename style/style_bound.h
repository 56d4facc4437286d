// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// A bound on the likeliest text's chance that needs no walk of the
// derivations. Private to the engine.
#pragma once

#include "style.h"

#include <cstdint>

namespace orvaldi {

// log10 of an upper bound on the chance that a name drawn from list start
// is any one given text. caseless: texts that differ only in case count as
// one, so the bound holds for names after any capitals.
double TopTextChanceLog10(const Style &style, std::uint32_t start, bool caseless);

} // namespace orvaldi
