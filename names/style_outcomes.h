// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "name_generator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvaldi {

// Every different text a style can make, with how many slot combinations give
// it: a text's probability in one draw is weight / combinations. Found by
// walking every combination (the largest style has under 200,000).
struct StyleOutcomes {
    std::vector<std::string> texts;         // sorted by bytes, so the order is the same everywhere
    std::vector<std::uint64_t> weights;     // same order as texts
    std::uint64_t combinations = 0;         // product of the table sizes
    std::vector<std::uint32_t> textOfCombination; // mixed-radix slot indices -> text

    std::size_t size() const { return texts.size(); }
};

StyleOutcomes EnumerateOutcomes(const NameMaker &maker);

// Exact figures for one style and a list of n names drawn as the window does.
struct StyleFigures {
    std::uint64_t different = 0;
    std::uint64_t topWeight = 0;      // the most likely text's weight
    std::uint64_t combinations = 0;
    double topProbability = 0;
    // n minus the expected number of different names in the list.
    double expectedRepeats = 0;
    // Chance that at least one name comes up twice or more.
    double repeatChance = 0;
};

StyleFigures ComputeFigures(const StyleOutcomes &outcomes, std::uint64_t n);

} // namespace orvaldi
