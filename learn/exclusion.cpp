// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "exclusion.h"

#include "style.h"

#include <array>

namespace orvaldi::learn {
namespace {

struct Speller {
    const Plan &plan;
    std::array<std::string, 256> fold;
    const std::string *target = nullptr;
    double found = 0;

    explicit Speller(const Plan &p) : plan(p)
    {
        for (int b = 0; b < 256; ++b)
            fold[static_cast<std::size_t>(b)] = FoldForFilter(std::string(1, static_cast<char>(b)));
    }
    // Every way from node that spells the rest of the target from at.
    void walk(std::int32_t node, std::size_t at, double chance)
    {
        const Plan::Node &n = plan.nodes[static_cast<std::size_t>(node)];
        for (const Plan::Entry &e : n.entries) {
            const std::string &f = fold[e.letter];
            if (target->compare(at, f.size(), f) != 0)
                continue;
            const double c = chance * e.weight / n.mass;
            const std::size_t next = at + f.size();
            if (e.to < 0) {
                if (next == target->size())
                    found += c;
            } else if (next < target->size()) {
                walk(e.to, next, c);
            }
        }
    }
};

} // namespace

Spelled SpellExamples(const Plan &plan, const std::vector<std::string> &folded)
{
    Spelled out;
    out.spelled.assign(folded.size(), false);
    out.byLength.assign(plan.roots.size(), 0);
    Speller speller(plan);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        speller.target = &folded[i];
        // A letter folds to one or two: "æ" is "ae".
        const std::size_t size = folded[i].size();
        for (std::size_t length = (size + 1) / 2; length <= size && length < plan.roots.size(); ++length) {
            if (plan.roots[length] < 0)
                continue;
            speller.found = 0;
            speller.walk(plan.roots[length], 0, 1);
            if (speller.found > 0) {
                out.spelled[i] = true;
                out.byLength[length] += speller.found;
            }
        }
    }
    return out;
}

} // namespace orvaldi::learn
