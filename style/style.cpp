// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What a compiled style answers about its own lists.
#include "style.h"

#include <algorithm>

namespace orvaldi {

std::uint32_t Style::weighted(const List &l, double r) const
{
    const double x = r * l.total;
    const double *begin = cumulative_.data() + l.firstCumulative;
    const double *end = begin + l.entryCount;
    const double *at = std::upper_bound(begin, end, x);
    return at == end ? l.entryCount - 1 : static_cast<std::uint32_t>(at - begin);
}

std::size_t Style::maxLength(std::uint32_t list) const { return maxLength_[list]; }
std::size_t Style::minLength(std::uint32_t list) const { return minLength_[list]; }

} // namespace orvaldi
