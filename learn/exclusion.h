// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Which examples a plan can spell, compared as the style's filters compare
// names (without case or accents), and how much of each length they take:
// the names that pass are the rest.
#pragma once

#include "plan.h"

#include <string>
#include <vector>

namespace orvaldi::learn {

struct Spelled {
    std::vector<bool> spelled;   // by example
    std::vector<double> byLength; // the chance that a name of that length is an example
};

// folded: the examples as FoldForFilter gives them, each once.
Spelled SpellExamples(const Plan &plan, const std::vector<std::string> &folded);

// The plan without the ways that spell an example, for a part of a name that
// no filter on whole names can see: each node on the way to an example is
// copied, its entry onward going to the copy of the next node and the
// entry that would end the example dropped; weights follow what is left.
void RemoveSpelled(Plan &plan, const std::vector<std::string> &folded);

} // namespace orvaldi::learn
