// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "plan.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace orvaldi::learn {
namespace {

// A way is kept only if it is at least this share of the best way out of
// its node: letters that the examples follow rarely there, or that lead to
// little, are left to other contexts.
constexpr double kRarest = 1.0 / 10;

// How often each way out of a node is taken, among all names: the ways that
// matter least go first when there are too many.
using Flows = std::unordered_map<std::uint64_t, std::vector<double>>;
std::uint64_t keyOf(std::size_t r, std::size_t s) { return (static_cast<std::uint64_t>(r) << 32) | s; }

struct Lattice {
    const LetterChain &chain;
    std::size_t longest;
    const Flows *flows;
    double least;
    // mass[r][s]: the chance that r more letters from state s end a name;
    // ways[r][s]: how many spellings do.
    std::vector<std::vector<double>> mass, ways;

    Lattice(const LetterChain &c, std::size_t maxLength, const std::vector<std::vector<char>> &reached,
            const Flows *taken = nullptr, double takenAtLeast = 0)
        : chain(c), longest(maxLength), flows(taken), least(takenAtLeast)
    {
        const auto &states = chain.states();
        mass.assign(longest + 1, std::vector<double>(states.size(), 0));
        ways.assign(longest + 1, std::vector<double>(states.size(), 0));
        for (std::size_t s = 0; s < states.size(); ++s) {
            mass[0][s] = states[s].end;
            ways[0][s] = states[s].end > 0 ? 1 : 0;
        }
        for (std::size_t r = 1; r <= longest; ++r)
            for (std::size_t s = 0; s < states.size(); ++s)
                if (reached[r][s])
                    each(r, s, [&](const LetterChain::Next &n, double w) {
                        mass[r][s] += w;
                        ways[r][s] += ways[r - 1][n.to];
                    });
    }
    // The ways out of node (r, s) that are kept, with their weights.
    template <class F>
    void each(std::size_t r, std::size_t s, F f) const
    {
        const auto &next = chain.states()[s].next;
        const std::vector<double> *taken = nullptr;
        if (flows) {
            const auto found = flows->find(keyOf(r, s));
            if (found == flows->end())
                return;
            taken = &found->second;
        }
        double best = 0;
        for (const LetterChain::Next &n : next)
            best = std::max(best, n.chance * mass[r - 1][n.to]);
        for (std::size_t i = 0; i < next.size(); ++i) {
            const double w = next[i].chance * mass[r - 1][next[i].to];
            // The best way out always stays: every length keeps a name.
            if (w > 0 && w >= kRarest * best && (!taken || (*taken)[i] >= least || w == best))
                f(next[i], w);
        }
    }
    double derivations(std::size_t minLength) const
    {
        double total = 0;
        for (std::size_t length = std::max<std::size_t>(minLength, 1); length <= longest; ++length)
            total += ways[length][LetterChain::kStart];
        return total;
    }
};

// The share of all names that takes each way, the lengths weighed as given.
Flows flowsOf(const Lattice &lattice, std::size_t minLength, const std::vector<double> &lengths)
{
    std::map<std::uint64_t, double> reach; // in order of letters still to write, most first
    double total = 0;
    for (std::size_t length = std::max<std::size_t>(minLength, 1); length <= lattice.longest; ++length)
        if (length < lengths.size() && lattice.mass[length][LetterChain::kStart] > 0)
            total += lengths[length];
    for (std::size_t length = std::max<std::size_t>(minLength, 1); length <= lattice.longest; ++length)
        if (length < lengths.size() && lattice.mass[length][LetterChain::kStart] > 0)
            reach[keyOf(length, LetterChain::kStart)] += lengths[length] / total;
    Flows flows;
    while (!reach.empty()) {
        const auto last = std::prev(reach.end());
        const std::size_t r = static_cast<std::size_t>(last->first >> 32), s = last->first & 0xFFFFFFFFu;
        const double at = last->second;
        reach.erase(last);
        const auto &next = lattice.chain.states()[s].next;
        std::vector<double> &out = flows[keyOf(r, s)];
        out.assign(next.size(), 0);
        const double mass = lattice.mass[r][s];
        lattice.each(r, s, [&](const LetterChain::Next &n, double w) {
            const double f = at * w / mass;
            out[static_cast<std::size_t>(&n - next.data())] = f;
            if (r > 1)
                reach[keyOf(r - 1, n.to)] += f;
        });
    }
    return flows;
}

// The nodes a name can reach: a state with r letters still to write comes
// after at most maxLength - r letters. Others are not worth a look.
std::vector<std::vector<char>> reachedNodes(const LetterChain &chain, std::size_t maxLength)
{
    const auto &states = chain.states();
    std::vector<std::vector<char>> after(maxLength + 1, std::vector<char>(states.size(), 0));
    after[0][LetterChain::kStart] = 1;
    for (std::size_t d = 0; d < maxLength; ++d) {
        after[d + 1] = after[d];
        for (std::size_t s = 0; s < states.size(); ++s)
            if (after[d][s])
                for (const LetterChain::Next &n : states[s].next)
                    after[d + 1][n.to] = 1;
    }
    std::reverse(after.begin(), after.end());
    return after;
}

} // namespace

Plan PlanNames(const LetterChain &chain, std::size_t minLength, std::size_t maxLength, const std::vector<double> &lengths,
               double budget)
{
    const auto reached = reachedNodes(chain, maxLength);
    const Lattice all(chain, maxLength, reached);
    Flows flows;
    double least = 0;
    if (all.derivations(minLength) > budget) {
        // The least taken ways go first: the smallest share on a grid
        // sixteen steps to a halving, made by products alone so that every
        // system gets the same steps.
        flows = flowsOf(all, minLength, lengths);
        std::vector<double> grid{1};
        while (grid.back() > 1e-18)
            grid.push_back(grid.back() * 0.9576032806985737); // 2^(-1/16)
        std::size_t fits = 0, over = grid.size() - 1;
        while (over - fits > 1) {
            const std::size_t mid = (fits + over) / 2;
            if (Lattice(chain, maxLength, reached, &flows, grid[mid]).derivations(minLength) > budget)
                over = mid;
            else
                fits = mid;
        }
        least = grid[fits];
    }
    const Lattice lattice(chain, maxLength, reached, flows.empty() ? nullptr : &flows, least);

    Plan plan;
    plan.least = least;
    plan.derivations = lattice.derivations(minLength);
    plan.roots.assign(maxLength + 1, -1);
    std::map<std::pair<std::size_t, std::uint32_t>, std::int32_t> index;
    auto nodeOf = [&](std::size_t r, std::uint32_t s) {
        const auto [it, added] = index.emplace(std::make_pair(r, s), static_cast<std::int32_t>(plan.nodes.size()));
        if (added)
            plan.nodes.push_back({static_cast<int>(r), s, {}, 0});
        return it->second;
    };
    for (std::size_t length = std::max<std::size_t>(minLength, 1); length <= maxLength; ++length)
        if (lattice.mass[length][LetterChain::kStart] > 0)
            plan.roots[length] = nodeOf(length, LetterChain::kStart);
    // Nodes are added while walked: each one's entries, then theirs.
    for (std::size_t i = 0; i < plan.nodes.size(); ++i) {
        const std::size_t r = static_cast<std::size_t>(plan.nodes[i].remaining);
        const std::uint32_t s = plan.nodes[i].state;
        std::vector<Plan::Entry> entries;
        double total = 0;
        lattice.each(r, s, [&](const LetterChain::Next &n, double w) {
            entries.push_back({n.letter, r > 1 ? nodeOf(r - 1, n.to) : -1, w});
            total += w;
        });
        plan.nodes[i].entries = std::move(entries);
        plan.nodes[i].mass = total;
    }
    return plan;
}

} // namespace orvaldi::learn
