// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Exact figures: every derivation of a name walked once, equal texts added
// up. A list's weights are integers, so a list of total T whose entries
// draw from lists of masses P_e gets the mass T * lcm(P_e), and each of its
// texts an integer share of it: chances stay exact fractions.
#include "name_maker.h"
#include "style_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

namespace orvaldi {
namespace {

// Turns a style's lists into exact chances for whole names, in two passes. Walker goes through the
// lists reachable from the start, children first, and stores for each one its derivation count,
// mass and likeliest chance. BoundStyle reports from those figures alone, without building a text.
// EnumerateOutcomes tests them against the limits first, and only then lets Enumerator spell the
// texts out, since Enumerator reads Walker's optionals unchecked. Capitals and filters are applied
// last, on the finished texts.
constexpr Mass kMassMax = ~Mass(0);

// True when the product fits. On false, out holds the wrapped value, so the caller must drop it or
// raise a flag of its own.
bool mul(Mass a, Mass b, Mass &out) { return !__builtin_mul_overflow(a, b, &out); }

// Euclid's method: gcd(12, 8) goes through (8, 4) to (4, 0) and gives 4. With b zero the answer is
// a.
Mass gcd(Mass a, Mass b)
{
    while (b != 0) {
        const Mass t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Keeps a reference to the style, which must outlive it. Figures are filled in only for lists
// reached by visit(); for the others the optionals stay empty.
struct Walker {
    const Style &s;
    // Per list: derivations (saturating), mass (nullopt once it overflows),
    // likeliest derivation as a power of ten: a long chain of rare draws is
    // rarer than the smallest double.
    std::vector<std::optional<Mass>> derivations, mass;
    std::vector<bool> derivationsOverflow;
    std::vector<double> topLog10;
    std::vector<bool> done;

    explicit Walker(const Style &style)
        : s(style), derivations(style.lists().size()), mass(style.lists().size()),
          derivationsOverflow(style.lists().size(), false), topLog10(style.lists().size(), 0),
          done(style.lists().size(), false)
    {
    }

    // Calls f once per reference, not once per list: an entry that names a list of 3 derivations
    // twice has 3 * 3 = 9 ways.
    template <class F>
    void forRefs(const Style::Entry &e, F f) const
    {
        if (e.plain())
            return;
        for (std::uint32_t p = e.firstPiece; p < e.firstPiece + e.pieceCount; ++p)
            if (s.pieces()[p].list != Style::kNoList)
                f(s.pieces()[p].list);
    }

    // Children before parents, without recursion: chains may be deep.
    void visit(std::uint32_t root)
    {
        // An explicit stack; it empties only because lists do not lead back to themselves.
        std::vector<std::uint32_t> stack{root};
        while (!stack.empty()) {
            const std::uint32_t l = stack.back();
            // Two entries may push the same list before it is done; the later copy is dropped
            // here.
            if (done[l]) {
                stack.pop_back();
                continue;
            }
            const Style::List &list = s.lists()[l];
            bool ready = true;
            for (std::uint32_t e = list.firstEntry; e < list.firstEntry + list.entryCount; ++e)
                forRefs(s.entries()[e], [&](std::uint32_t sub) {
                    if (!done[sub]) {
                        stack.push_back(sub);
                        ready = false;
                    }
                });
            // The list stays below its unfinished children and is looked at again once they are
            // popped.
            if (!ready)
                continue;
            stack.pop_back();
            compute(l);
            done[l] = true;
        }
    }

    // Needs every list it refers to done. Example: total 3, a plain entry of weight 1 and one of
    // weight 2 drawing from a list of mass 2. The products are 1 and 2, their lcm is 2, and the
    // mass is 3 * 2 = 6.
    void compute(std::uint32_t l)
    {
        const Style::List &list = s.lists()[l];
        Mass count = 0;
        bool overflow = false;
        std::optional<Mass> lcm = Mass(1);
        // Lower than any real chance, so the first entry replaces it.
        double best = -std::numeric_limits<double>::infinity();
        for (std::uint32_t e = list.firstEntry; e < list.firstEntry + list.entryCount; ++e) {
            const Style::Entry &entry = s.entries()[e];
            Mass ways = 1;
            std::optional<Mass> product = Mass(1);
            // Logarithms add where chances multiply: weight 1 in 100 is -2, and a sublist whose
            // best is -3 brings it to -5.
            double chance = std::log10(static_cast<double>(s.weight(e))) - std::log10(static_cast<double>(list.total));
            forRefs(entry, [&](std::uint32_t sub) {
                // The flag is tested beside the number because a saturated count times 1 does not
                // overflow and would pass for an exact one.
                if (derivationsOverflow[sub] || !mul(ways, *derivations[sub], ways))
                    overflow = true;
                // Once emptied, the product stays empty for the rest of the entry, and through it
                // the lcm for the rest of the list.
                if (!product || !mass[sub] || !mul(*product, *mass[sub], *product))
                    product.reset();
                chance += topLog10[sub];
            });
            if (!overflow && __builtin_add_overflow(count, ways, &count))
                overflow = true;
            if (lcm && product) {
                const Mass g = gcd(*lcm, *product);
                // Dividing by g before multiplying means this fails only when the lcm itself does
                // not fit.
                if (!mul(*lcm / g, *product, *lcm))
                    lcm.reset();
            } else {
                lcm.reset();
            }
            best = std::max(best, chance);
        }
        derivations[l] = overflow ? kMassMax : count;
        derivationsOverflow[l] = overflow;
        Mass total = static_cast<Mass>(list.total);
        // Otherwise the mass stays empty, which also empties the mass of each list that draws from
        // this one.
        if (lcm && mul(total, *lcm, total))
            mass[l] = total;
        topLog10[l] = best;
    }
};

using Texts = std::unordered_map<std::string, Mass>;

// Spells out each list once and keeps the result in memo. The starting list must have a mass; the
// lists below it then have one too.
struct Enumerator {
    const Style &s;
    Walker &w;
    std::vector<std::optional<std::vector<std::pair<std::string, Mass>>>> memo;

    // Calls itself for sublists. The reference it returns stays good because memo is sized
    // beforehand and its slots are filled, not moved.
    const std::vector<std::pair<std::string, Mass>> &of(std::uint32_t l)
    {
        if (memo[l])
            return *memo[l];
        const Style::List &list = s.lists()[l];
        Texts merged;
        // Derivations are an upper bound on different texts; the cap keeps the reservation within
        // the limit.
        merged.reserve(static_cast<std::size_t>(std::min<Mass>(*w.derivations[l], limits::kDerivations)));
        const Mass listMass = *w.mass[l];
        // Undoes the last multiplication in compute(), so the division is exact.
        const Mass lcm = listMass / static_cast<Mass>(list.total);
        for (std::uint32_t e = list.firstEntry; e < list.firstEntry + list.entryCount; ++e) {
            const Style::Entry &entry = s.entries()[e];
            // One empty text of weight 1, for the pieces to extend.
            std::vector<std::pair<std::string, Mass>> cur{{std::string(), Mass(1)}};
            Mass product = 1;
            if (entry.plain()) {
                cur[0].first = s.text(entry.offset, entry.length);
            } else {
                for (std::uint32_t p = entry.firstPiece; p < entry.firstPiece + entry.pieceCount; ++p) {
                    const Style::Piece &piece = s.pieces()[p];
                    if (piece.list == Style::kNoList) {
                        const std::string_view t = s.text(piece.offset, piece.length);
                        for (auto &c : cur)
                            c.first += t;
                        continue;
                    }
                    const auto &sub = of(piece.list);
                    product *= *w.mass[piece.list];
                    std::vector<std::pair<std::string, Mass>> next;
                    // Every text so far is joined with every text of the sublist. Equal results,
                    // such as "a" + "bc" and "ab" + "c", stay apart until they reach merged.
                    next.reserve(cur.size() * sub.size());
                    for (const auto &a : cur)
                        for (const auto &b : sub)
                            next.emplace_back(a.first + b.first, a.second * b.second);
                    cur.swap(next);
                }
            }
            // Exact, as the lcm is a multiple of every entry's product. In the example at
            // compute(), the plain text gets 1 * (2 / 1) = 2 of 6, and the sublist's texts share 2
            // * (2 / 2) * 2 = 4.
            const Mass factor = static_cast<Mass>(s.weight(e)) * (lcm / product);
            for (auto &c : cur)
                merged[std::move(c.first)] += c.second * factor;
        }
        auto &out = memo[l].emplace();
        out.reserve(merged.size());
        while (!merged.empty()) {
            // A map's keys are const in place; taking the node out lets the string be moved
            // instead of copied.
            auto node = merged.extract(merged.begin());
            out.emplace_back(std::move(node.key()), node.mapped());
        }
        return *memo[l];
    }
};

} // namespace

// Costs one walk of the lists, however many names they can make.
StyleBounds BoundStyle(const NameMaker &maker)
{
    const Style &s = maker.style();
    Walker w(s);
    w.visit(maker.start());
    StyleBounds b;
    b.derivations = *w.derivations[maker.start()];
    b.derivationsOverflow = w.derivationsOverflow[maker.start()];
    b.topDerivationLog10 = w.topLog10[maker.start()];
    // Can underflow to 0 for very rare names; the logarithm above stays usable.
    b.topDerivation = std::pow(10.0, b.topDerivationLog10);
    b.minLength = s.minLength(maker.start());
    b.maxLength = s.maxLength(maker.start());
    // The same conditions under which EnumerateOutcomes does not throw.
    b.enumerable = !b.derivationsOverflow && b.derivations <= limits::kDerivations && w.mass[maker.start()].has_value();
    b.topTextLog10 = TopTextChanceLog10(s, maker.start(), maker.capitals() != Capitals::None);
    const StyleFilters &f = maker.filters();
    // True only when nothing can be refused: lengths 3 to 9 pass a filter of 2 to 12, but not one
    // of 4 to 12. An exclusion that would match no name still makes it false.
    b.filtersPassAll = f.excluded.empty() && !f.excludedNames && f.minLength <= b.minLength && f.maxLength >= b.maxLength;
    return b;
}

// Texts come out different from each other and sorted, with weights at the same positions. Throws
// std::length_error when the style is too large to count.
StyleOutcomes EnumerateOutcomes(const NameMaker &maker)
{
    const Style &s = maker.style();
    Walker w(s);
    w.visit(maker.start());
    if (w.derivationsOverflow[maker.start()] || *w.derivations[maker.start()] > limits::kDerivations
        || !w.mass[maker.start()])
        throw std::length_error("troppe derivazioni per contarle tutte");
    Enumerator en{s, w, std::vector<std::optional<std::vector<std::pair<std::string, Mass>>>>(s.lists().size())};
    en.of(maker.start());
    auto all = std::move(*en.memo[maker.start()]);
    // Frees the sublists' texts before the results are copied out.
    en.memo.clear();

    StyleOutcomes out;
    // With nothing to alter or refuse, the texts are already different and the total is the whole
    // mass.
    if (!maker.filtered() && maker.capitals() == Capitals::None) {
        std::sort(all.begin(), all.end());
        out.total = *w.mass[maker.start()];
        for (auto &[text, m] : all) {
            out.texts.push_back(std::move(text));
            out.weights.push_back(m);
        }
        return out;
    }
    // Capitals can make two texts one; filters keep what passes, and the
    // chances are then those of a name given that it passed.
    Texts kept;
    for (auto &[text, m] : all) {
        // Capitals come first, so the filters judge the text in its final form.
        ApplyCapitals(maker.capitals(), s.particles(), text.data(), text.data() + text.size());
        if (maker.filters().accepts(text))
            kept[std::move(text)] += m;
    }
    // Hash order is arbitrary; sorting makes the result repeatable.
    std::vector<std::pair<std::string, Mass>> sorted(kept.begin(), kept.end());
    std::sort(sorted.begin(), sorted.end());
    for (auto &[text, m] : sorted) {
        out.texts.push_back(std::move(text));
        out.weights.push_back(m);
        out.total += m;
    }
    return out;
}

} // namespace orvaldi
