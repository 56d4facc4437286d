// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// A letter chain laid out by length: a node is a state of the chain with the
// number of letters still to write, so a name of each length the examples
// have is drawn with the chain's own chances given that length, and the
// lengths keep the examples' frequencies instead of the chain's. Ways that
// are rare against the best way out of a node are left out, as few as keep
// the count of ways to spell a name within a budget, so the style's figures
// can be counted exactly: first the ways rare against the best way out of
// their node, then those the fewest names take.
#pragma once

#include "chain.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvaldi::learn {

struct Plan {
    struct Entry {
        unsigned char letter;
        std::int32_t to; // the next node, or -1: the name ends with this letter
        double weight;   // the chance of the letter times the chance that the rest can follow
    };
    struct Node {
        int remaining; // letters still to write, this one included
        std::uint32_t state;
        std::vector<Entry> entries;
        double mass = 0; // the sum of the weights
    };
    std::vector<Node> nodes;
    // By length: the node a name of that length starts from, or -1.
    std::vector<std::int32_t> roots;
    double derivations = 0; // ways to spell a name, all lengths together
    double least = 0; // a way fewer names than this share took was left out
};

// Names of minLength to maxLength letters; lengths: how often each length
// comes, to know how many names take a way; budget: the most ways to spell
// a name.
Plan PlanNames(const LetterChain &chain, std::size_t minLength, std::size_t maxLength, const std::vector<double> &lengths,
               double budget);

} // namespace orvaldi::learn
