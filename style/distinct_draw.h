// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "name_maker.h"

#include <cstdint>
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

} // namespace orvaldi
