// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "exclusion.h"

#include "style.h"

#include <algorithm>
#include <array>
#include <map>

namespace orvaldi::learn {
namespace {

// Matching by this table relies on a name's fold being the folds of its letters in a row.
std::array<std::string, 256> folds()
{
    std::array<std::string, 256> fold;
    for (int b = 0; b < 256; ++b)
        fold[static_cast<std::size_t>(b)] = FoldForFilter(std::string(1, static_cast<char>(b)));
    return fold;
}

// walk only adds to found, so the caller sets target and puts found back to 0 before each walk
// from a root.
struct Speller {
    const Plan &plan;
    std::array<std::string, 256> fold = folds();
    const std::string *target = nullptr;
    double found = 0;

    explicit Speller(const Plan &p) : plan(p) {}
    // Every way from node that spells the rest of the target from at.
    void walk(std::int32_t node, std::size_t at, double chance)
    {
        const Plan::Node &n = plan.nodes[static_cast<std::size_t>(node)];
        for (const Plan::Entry &e : n.entries) {
            const std::string &f = fold[e.letter];
            if (target->compare(at, f.size(), f) != 0)
                continue;
            // Weight over mass is the chance of taking this entry, so c is the chance of the whole
            // way so far: weights 3 and 1 give 3/4 and 1/4.
            const double c = chance * e.weight / n.mass;
            const std::size_t next = at + f.size();
            // An ending entry counts only if the target ends there too; another goes on only while
            // the target has letters left, which keeps at within the string for compare.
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
        // A target of 5 characters can thus come from 3, 4 or 5 letters, and other lengths are not
        // tried.
        for (std::size_t length = (size + 1) / 2; length <= size && length < plan.roots.size(); ++length) {
            if (plan.roots[length] < 0)
                continue;
            speller.found = 0;
            speller.walk(plan.roots[length], 0, 1);
            if (speller.found > 0) {
                out.spelled[i] = true;
                // Distinct examples never share a spelling, so their chances add up; an example
                // listed twice would count twice and make LearnStyle raise this length too far.
                out.byLength[length] += speller.found;
            }
        }
    }
    return out;
}

void RemoveSpelled(Plan &plan, const std::vector<std::string> &folded)
{
    // The examples as a tree of their beginnings; -1 is off every example.
    struct Branch {
        std::map<char, std::int32_t> next;
        bool example = false;
    };
    std::vector<Branch> tree(1);
    for (const std::string &f : folded) {
        std::int32_t at = 0;
        for (char c : f) {
            auto found = tree[static_cast<std::size_t>(at)].next.find(c);
            if (found == tree[static_cast<std::size_t>(at)].next.end()) {
                // This may move the whole tree, so branches are held by index and looked up again
                // afterwards.
                tree.emplace_back();
                found = tree[static_cast<std::size_t>(at)].next.emplace(c, static_cast<std::int32_t>(tree.size() - 1)).first;
            }
            at = found->second;
        }
        tree[static_cast<std::size_t>(at)].example = true;
    }
    const auto fold = folds();
    auto follow = [&](std::int32_t at, unsigned char letter) {
        for (char c : fold[letter]) {
            if (at < 0)
                return at;
            const auto found = tree[static_cast<std::size_t>(at)].next.find(c);
            at = found == tree[static_cast<std::size_t>(at)].next.end() ? -1 : found->second;
        }
        return at;
    };
    // A copy for each node reached while still on an example's beginning.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> copies;
    std::vector<std::pair<std::int32_t, std::int32_t>> made; // copy -> (node, branch)
    auto copyOf = [&](std::int32_t node, std::int32_t branch) {
        // The size before the push is the copy's index, so copies lie at the end of plan.nodes in
        // the order of made.
        const auto [it, added] = copies.emplace(std::make_pair(node, branch), static_cast<std::int32_t>(plan.nodes.size()));
        if (added) {
            Plan::Node copy = plan.nodes[static_cast<std::size_t>(node)];
            plan.nodes.push_back(std::move(copy));
            made.emplace_back(node, branch);
        }
        return it->second;
    };
    for (std::int32_t &root : plan.roots)
        if (root >= 0)
            root = copyOf(root, 0);
    // made grows as copyOf meets new pairs, so the loop goes by index and takes each pair by
    // value.
    for (std::size_t k = 0; k < made.size(); ++k) {
        const auto [node, branch] = made[k];
        std::vector<Plan::Entry> entries;
        // Entries come from the original, which stays unchanged: e.to is an original's index here,
        // and the original's mass is still whole for the scaling below.
        for (Plan::Entry e : plan.nodes[static_cast<std::size_t>(node)].entries) {
            const std::int32_t next = follow(branch, e.letter);
            // With "anna" the only example, the copy reached by "ann" loses its ending "a" but
            // keeps "i". An entry that leaves the examples still leads to the original node.
            if (e.to < 0 && next >= 0 && tree[static_cast<std::size_t>(next)].example)
                continue;
            if (e.to >= 0 && next >= 0)
                e.to = copyOf(e.to, next);
            entries.push_back(e);
        }
        plan.nodes[static_cast<std::size_t>(copyOf(node, branch))].entries = std::move(entries);
    }
    // Weights from the last letters up: an entry into a copy weighs what its
    // copy has left of the node it copies.
    std::vector<std::int32_t> order(made.size());
    for (std::size_t k = 0; k < made.size(); ++k)
        order[k] = copies[made[k]];
    // An entry leads to a node with fewer letters remaining, so a copy is finished before an entry
    // into it is weighed. Until then it has the original's mass, and the scaling would change
    // nothing.
    std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return plan.nodes[static_cast<std::size_t>(a)].remaining < plan.nodes[static_cast<std::size_t>(b)].remaining;
    });
    for (std::int32_t c : order) {
        Plan::Node &node = plan.nodes[static_cast<std::size_t>(c)];
        std::vector<Plan::Entry> kept;
        node.mass = 0;
        for (Plan::Entry e : node.entries) {
            // With 40 nodes before and 5 copies, the copies are 40 to 44, and 42 belongs to
            // made[2].
            if (e.to >= 0 && static_cast<std::size_t>(e.to) >= plan.nodes.size() - made.size()) {
                const Plan::Node &copy = plan.nodes[static_cast<std::size_t>(e.to)];
                const Plan::Node &original = plan.nodes[static_cast<std::size_t>(made[static_cast<std::size_t>(e.to) - (plan.nodes.size() - made.size())].first)];
                // If the copy keeps mass 1 of the original's 3, a weight of 3 becomes 1.
                e.weight *= copy.mass / original.mass;
            }
            // An entry into an emptied copy weighs 0 and goes too, so dead ends close upward to
            // the root.
            if (e.weight > 0) {
                kept.push_back(e);
                node.mass += e.weight;
            }
        }
        node.entries = std::move(kept);
    }
    for (std::int32_t &root : plan.roots)
        if (root >= 0 && plan.nodes[static_cast<std::size_t>(root)].mass <= 0)
            root = -1;
}

} // namespace orvaldi::learn
