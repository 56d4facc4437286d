// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "style_outcomes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvaldi {

StyleOutcomes EnumerateOutcomes(const NameMaker &maker)
{
    StyleOutcomes out;
    std::uint64_t combinations = 1;
    for (std::size_t i = 0; i < maker.pieceCount(); ++i)
        combinations *= maker.table(i).size();
    out.combinations = combinations;

    // Every combination's text, then sorted indices group equal texts.
    std::vector<std::string> all(combinations);
    std::vector<std::size_t> digit(maker.pieceCount(), 0);
    for (std::uint64_t c = 0; c < combinations; ++c) {
        std::string &s = all[c];
        for (std::size_t i = 0; i < maker.pieceCount(); ++i)
            s += maker.table(i).texts[digit[i]];
        // The last table's slot changes fastest, as in (i * Nm + j) * Ne + k.
        for (std::size_t i = maker.pieceCount(); i-- > 0;) {
            if (++digit[i] < maker.table(i).size())
                break;
            digit[i] = 0;
        }
    }
    std::vector<std::uint32_t> order(combinations);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return all[a] != all[b] ? all[a] < all[b] : a < b;
    });
    out.textOfCombination.resize(combinations);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::uint32_t c = order[k];
        if (k == 0 || all[c] != all[order[k - 1]]) {
            out.texts.push_back(all[c]);
            out.weights.push_back(0);
        }
        ++out.weights.back();
        out.textOfCombination[c] = static_cast<std::uint32_t>(out.texts.size() - 1);
    }
    return out;
}

StyleFigures ComputeFigures(const StyleOutcomes &outcomes, std::uint64_t n)
{
    StyleFigures f;
    f.different = outcomes.size();
    f.combinations = outcomes.combinations;
    f.topWeight = *std::max_element(outcomes.weights.begin(), outcomes.weights.end());
    const double total = static_cast<double>(outcomes.combinations);
    f.topProbability = static_cast<double>(f.topWeight) / total;

    // n - E[different] = sum over texts of (1 - p)^n - 1 + n p: summed term by
    // term, since n minus a sum close to n would keep only rounding.
    const double dn = static_cast<double>(n);
    double repeats = 0;
    for (std::uint64_t w : outcomes.weights) {
        const double p = static_cast<double>(w) / total;
        repeats += (p >= 1 ? -1.0 : std::expm1(dn * std::log1p(-p))) + dn * p;
    }
    f.expectedRepeats = std::max(0.0, repeats);

    if (n <= 1) {
        f.repeatChance = 0;
        return f;
    }
    if (n > f.different) {
        f.repeatChance = 1;
        return f;
    }
    // P(no repeat) = n! e_n(p) is at most prod_{k<n} (1 - k/M) (equal texts
    // are the most spread out); below 1e-20, 1 - P is 1 in a double anyway.
    double bound = 1;
    const double m = static_cast<double>(f.different);
    for (std::uint64_t k = 1; k < n && bound >= 1e-20; ++k)
        bound *= 1.0 - static_cast<double>(k) / m;
    if (bound < 1e-20) {
        f.repeatChance = 1;
        return f;
    }
    // g[k] = k! e_k(p over the texts so far): the chance that k draws among
    // those texts are all different. Stays within [0, 1], so no overflow;
    // 1 - g[n] is good to about 1e-11 absolute, well past what is printed.
    std::vector<double> g(static_cast<std::size_t>(n) + 1, 0.0);
    g[0] = 1;
    std::size_t seen = 0;
    for (std::uint64_t w : outcomes.weights) {
        const double p = static_cast<double>(w) / total;
        ++seen;
        for (std::size_t k = std::min<std::size_t>(seen, static_cast<std::size_t>(n)); k >= 1; --k)
            g[k] += static_cast<double>(k) * p * g[k - 1];
    }
    f.repeatChance = std::clamp(1.0 - g[static_cast<std::size_t>(n)], 0.0, 1.0);
    return f;
}

} // namespace orvaldi
