// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "style_outcomes.h"

#include <algorithm>
#include <cmath>

namespace orvaldi {

std::string FractionText(Mass a, Mass b)
{
    Mass x = a, y = b;
    while (y != 0) {
        const Mass t = x % y;
        x = y;
        y = t;
    }
    if (x == 0)
        x = 1;
    return MassText(a / x) + "/" + MassText(b / x);
}

StyleFigures ComputeFigures(const StyleOutcomes &outcomes, std::uint64_t n)
{
    StyleFigures f;
    f.different = outcomes.size();
    f.total = outcomes.total;
    f.topWeight = *std::max_element(outcomes.weights.begin(), outcomes.weights.end());
    const double total = static_cast<double>(outcomes.total);
    f.topProbability = static_cast<double>(f.topWeight) / total;

    // n - E[different] = sum over texts of (1 - p)^n - 1 + n p: summed term by
    // term, since n minus a sum close to n would keep only rounding.
    const double dn = static_cast<double>(n);
    double repeats = 0;
    for (Mass w : outcomes.weights) {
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
    for (Mass w : outcomes.weights) {
        const double p = static_cast<double>(w) / total;
        ++seen;
        for (std::size_t k = std::min<std::size_t>(seen, static_cast<std::size_t>(n)); k >= 1; --k)
            g[k] += static_cast<double>(k) * p * g[k - 1];
    }
    f.repeatChance = std::clamp(1.0 - g[static_cast<std::size_t>(n)], 0.0, 1.0);
    return f;
}

} // namespace orvaldi
