// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "name_maker.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvaldi {

enum class DistinctMethod {
    Automatic,
    // Draw whole lists as the window does and keep the first without a repeat.
    WholeListRejection,
    // Keep each text on its own with chance lambda*w / (1 + lambda*w) and keep
    // the first pick of exactly n texts, then shuffle it.
    ConditionalPoisson,
};

// n different texts, as indices into outcomes.texts, distributed like the
// window's lists of n names conditioned on having no repeat: each ordered
// list with probability proportional to the product of its texts' weights.
// outcomes must be EnumerateOutcomes(maker). Requires n <= outcomes.size(). Uses only + - * / on doubles, so a seed
// gives the same list on every IEEE machine.
std::vector<std::uint32_t> DrawDistinct(const StyleOutcomes &outcomes, const NameMaker &maker,
                                        std::uint64_t n, ClockRandom &random,
                                        DistinctMethod method = DistinctMethod::Automatic);

// The method Automatic picks for n texts.
DistinctMethod ChooseDistinctMethod(const StyleOutcomes &outcomes, std::uint64_t n);

// Lists without repeats from a style too large to walk, by whole-list
// rejection, which is exact for any style: the most names for which a bound
// proves that a window list has no repeat at least half the time (any two of
// its n names are one text with a chance of at most 1/(n(n-1))), at most
// limits::kDistinctNames; 1 when the filters may refuse names.
std::uint64_t DistinctWithoutWalk(const StyleBounds &bounds);
// n different names, drawn as the window draws lists and thrown away at a
// repeat; gives up with std::runtime_error after limits::kDistinctTries lists.
std::vector<std::string> DrawDistinctNames(const NameMaker &maker, std::uint64_t n, ClockRandom &random);

} // namespace orvaldi
