// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What a compiled style answers about its own lists.
#include "style.h"

#include <algorithm>

namespace orvaldi {

std::uint32_t Style::weightedSlot(const double *cumulative, std::uint32_t n, double total, double r)
{
    const double x = r * total;
    // The running weights rise strictly, so the entries at or below x are
    // those before the first above it; counted without a branch in a short
    // list, where a search would mispredict at every step.
    std::uint32_t at = 0;
    if (n <= 16) {
        for (std::uint32_t i = 0; i < n; ++i)
            at += cumulative[i] <= x;
    } else {
        at = static_cast<std::uint32_t>(std::upper_bound(cumulative, cumulative + n, x) - cumulative);
    }
    return at == n ? n - 1 : at;
}

std::size_t Style::maxLength(std::uint32_t list) const { return maxLength_[list]; }
std::size_t Style::minLength(std::uint32_t list) const { return minLength_[list]; }

} // namespace orvaldi
