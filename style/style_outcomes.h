// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "name_maker.h"

#include <cstdint>

namespace orvaldi {

// Exact figures for one style and a list of n names drawn as the window does.
struct StyleFigures {
    std::uint64_t different = 0;
    Mass topWeight = 0; // the most likely text's weight
    Mass total = 0;     // topWeight / total is its chance
    double topProbability = 0;
    // n minus the expected number of different names in the list.
    double expectedRepeats = 0;
    // Chance that at least one name comes up twice or more.
    double repeatChance = 0;
};

// Needs at least one text.
StyleFigures ComputeFigures(const StyleOutcomes &outcomes, std::uint64_t n);

// The fraction a / b in lowest terms, "a/b".
std::string FractionText(Mass a, Mass b);

} // namespace orvaldi
