// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What needs the whole file: references, loops, depths, lengths, variants
// and filters that leave nothing.
#include "style_parser.h"

#include "name_maker.h"

#include <algorithm>

namespace orvaldi::parse {

// Problems are gathered in stages, so that one run can tell several, and each stage needs what the
// one before has settled: references become list indices, loops are ruled out, depths are
// measured, then the style is built and its lengths and filters tried. Null comes back whenever a
// problem has been recorded.
std::shared_ptr<Style> Parser::resolve()
{
    auto &lists = builder_.lists();
    std::vector<std::string> names;
    for (const auto &[n, l] : named_)
        names.push_back(n);
    // Edges of the list graph, with the reference that makes each.
    struct Edge {
        std::uint32_t to;
        int ref; // -1 for an inline choice
    };
    // One row for each list, by its index in the builder. Text pieces make no edge.
    std::vector<std::vector<Edge>> edges(lists.size());
    for (std::uint32_t l = 0; l < lists.size(); ++l)
        for (auto &e : lists[l].entries)
            for (auto &p : e.pieces) {
                // Until now such a piece held an index into refs_, not a list; the name can be
                // looked up now that named_ is complete.
                if (p.list == kPending) {
                    const Ref &r = refs_[p.ref];
                    auto it = named_.find(r.name);
                    if (it == named_.end()) {
                        const std::string near = nearest(r.name, names);
                        problem(r.line, r.column, "lista sconosciuta: \"" + r.name + "\"",
                                near.empty() ? std::string() : "forse \"" + near + "\"?");
                        // Turned into a text piece, so that no pending mark is left to be taken
                        // for a list index. The problem just recorded already makes the result
                        // null.
                        p.list = Style::kNoList;
                        continue;
                    }
                    p.list = it->second;
                    edges[l].push_back({p.list, static_cast<int>(p.ref)});
                } else if (p.list != Style::kNoList) {
                    edges[l].push_back({p.list, -1});
                }
            }
    auto output = named_.find("output");
    // No return yet: the checks below can still tell more, and the end iterator is not followed
    // before the test that returns.
    if (output == named_.end())
        refuseMissingOutput(names);
    for (const auto &[n, l] : named_)
        if (lists[l].entries.empty())
            problem(lists[l].line, lists[l].column, "lista \"" + n + "\" vuota", "scrivi le sue voci rientrate sotto il nome");

    // Loops: a reference back to a list still being walked.
    enum : char { kNew, kOpen, kDone };
    // kOpen marks a list on the path being walked, kDone one whose edges have all been followed.
    // Reaching a done list again is plain sharing, not a loop.
    std::vector<char> state(lists.size(), kNew);
    std::vector<std::uint32_t> path;
    bool loops = false;
    for (std::uint32_t root = 0; root < lists.size(); ++root) {
        if (state[root] != kNew)
            continue;
        // Each element is a list and its next edge to follow. With a stack of its own the walk
        // doesn't use up the call stack on long chains.
        std::vector<std::pair<std::uint32_t, std::size_t>> stack{{root, 0}};
        state[root] = kOpen;
        path.assign(1, root);
        while (!stack.empty()) {
            auto &[l, next] = stack.back();
            if (next < edges[l].size()) {
                // Copied, and next advanced, before anything is pushed: push_back may move the
                // stack's elements and leave l and next dangling.
                const Edge edge = edges[l][next++];
                if (state[edge.to] == kOpen) {
                    loops = true;
                    std::string chain;
                    // The loop starts where the target stands on the path, and what led there is
                    // left out. With path x, a, b and an edge from b to a, the chain reads "a -> b
                    // -> a". Inline choices have no name and are skipped.
                    const auto from = std::find(path.begin(), path.end(), edge.to);
                    for (auto it = from; it != path.end(); ++it)
                        if (!lists[*it].name.empty())
                            chain += lists[*it].name + " -> ";
                    chain += lists[edge.to].name.empty() ? "{...}" : lists[edge.to].name;
                    // An inline choice has no reference to point at, so the place of the list
                    // holding it is given.
                    const int line = edge.ref >= 0 ? refs_[static_cast<std::size_t>(edge.ref)].line : lists[l].line;
                    const int column = edge.ref >= 0 ? refs_[static_cast<std::size_t>(edge.ref)].column : lists[l].column;
                    problem(line, column, "riferimento circolare: " + chain, "una lista non può portare a se stessa");
                } else if (state[edge.to] == kNew) {
                    state[edge.to] = kOpen;
                    path.push_back(edge.to);
                    stack.push_back({edge.to, 0});
                }
            } else {
                state[l] = kDone;
                path.pop_back();
                stack.pop_back();
            }
        }
    }
    // Has to run before filters_ is handed to the style and tested for being empty.
    if (excludedList_)
        readExcludedNames(names);
    // Variants name lists too.
    std::vector<Style::Variant> variants;
    for (const VariantSetting &v : variants_) {
        auto it = named_.find(v.list);
        if (it == named_.end()) {
            const std::string near = nearest(v.list, names);
            problem(v.line, v.column, "lista sconosciuta: \"" + v.list + "\"", near.empty() ? std::string() : "forse \"" + near + "\"?");
        } else {
            variants.push_back({v.label, it->second});
        }
    }
    // From here on there are no loops, each edge leads to a real list and output can be followed.
    // The depths below rely on it.
    if (loops || output == named_.end() || !problems_.empty())
        return nullptr;

    // Depth of named lists below each start, deepest first.
    std::vector<int> depth(lists.size(), -1);
    // Filled as lists are finished, so a list comes after those it refers to, and their depths are
    // known when its own is worked out.
    std::vector<std::uint32_t> order;
    {
        std::vector<char> seen(lists.size(), 0);
        std::vector<std::pair<std::uint32_t, std::size_t>> stack;
        for (std::uint32_t root = 0; root < lists.size(); ++root) {
            if (seen[root])
                continue;
            seen[root] = 1;
            stack.push_back({root, 0});
            while (!stack.empty()) {
                auto &[l, next] = stack.back();
                if (next < edges[l].size()) {
                    const std::uint32_t to = edges[l][next++].to;
                    if (!seen[to]) {
                        seen[to] = 1;
                        stack.push_back({to, 0});
                    }
                } else {
                    order.push_back(l);
                    stack.pop_back();
                }
            }
        }
    }
    for (std::uint32_t l : order) {
        int d = 0;
        for (const Edge &e : edges[l])
            d = std::max(d, depth[e.to]);
        // Inline choices add nothing. If output holds a choice that refers to a list of plain
        // text, that list has depth 1, the choice 1 and output 2.
        depth[l] = d + (lists[l].name.empty() ? 0 : 1);
    }
    // Output comes first and variant i at i + 1, an order the filter check at the end counts on.
    // Filled before variants is moved into the style.
    std::vector<std::pair<std::uint32_t, std::string>> starts{{output->second, "output"}};
    for (const auto &v : variants)
        starts.push_back({v.list, "variante " + v.label});
    for (const auto &[l, what] : starts)
        if (static_cast<std::size_t>(depth[l]) > limits::kChainDepth)
            problem(lists[l].line, lists[l].column, "catena di liste troppo lunga",
                    "da " + lists[l].name + " al massimo " + std::to_string(limits::kChainDepth) + " liste una dentro l'altra");
    if (!problems_.empty())
        return nullptr;

    std::shared_ptr<Style> style = builder_.finish(output->second);
    StyleBuilder::settle(*style, std::string(), std::move(variants), capitals_, filters_, fingerprint_, particles_);
    for (const auto &[l, what] : starts) {
        const auto &list = lists[l];
        if (style->maxLength(l) > limits::kNameChars)
            problem(list.line, list.column, "nomi troppo lunghi", "da " + list.name + " può venire un nome di "
                    + std::to_string(style->maxLength(l)) + " caratteri, al massimo " + std::to_string(limits::kNameChars));
        else if (style->minLength(l) == 0 && filters_.minLength == 0)
            problem(list.line, list.column, "il nome può venire vuoto",
                    "da " + list.name + " si può non scrivere nulla: togli la voce vuota o imposta lunghezza = 1-");
    }
    // Without filters nothing can be thrown away, so the last check isn't needed.
    if (!problems_.empty() || filters_.empty())
        return problems_.empty() ? style : nullptr;
    // Filters that leave nothing: exact where the derivations can be walked.
    for (std::size_t v = 0; v < starts.size(); ++v) {
        // Place 0 is output; the others are one ahead of the variant's own index.
        const NameMaker maker(style, v == 0 ? NameMaker::kOutput : v - 1);
        const StyleBounds b = BoundStyle(maker);
        // The cheap test first: if the longest name has 6 characters and the filter wants at least
        // 8, nothing can pass.
        bool none = b.maxLength < filters_.minLength || b.minLength > filters_.maxLength;
        // Outcomes are enumerated just when no draw has passed and the derivations are within the
        // limit, as this is the costly step. Past the limit none stays false and the style is
        // accepted.
        if (!none && b.enumerable && b.derivations <= limits::kFilterCheckDerivations && !SomeDrawPasses(maker))
            none = EnumerateOutcomes(maker).size() == 0;
        if (none) {
            problem(filterLine_, 1, "i filtri non lasciano nessun nome",
                    "da " + lists[starts[v].first].name + " ogni nome è scartato da lunghezza, escludi o nomi esclusi");
            return nullptr;
        }
    }
    return style;
}


} // namespace orvaldi::parse
