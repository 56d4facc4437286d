// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "distinct_draw.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace orvaldi {
namespace {

// Whole-list rejection with the window's own draws. A list is dropped at its
// first repeat: it would be dropped at the end anyway, and this saves draws.
std::vector<std::uint32_t> byRejection(const StyleOutcomes &o, const NameMaker &maker, std::size_t n,
                                       ClockRandom &random)
{
    std::unordered_map<std::string_view, std::uint32_t> index;
    index.reserve(o.size());
    for (std::uint32_t i = 0; i < o.size(); ++i)
        index.emplace(o.texts[i], i);
    std::string buffer(maker.room(), '\0');
    std::vector<std::uint32_t> list;
    list.reserve(n);
    std::vector<std::uint64_t> seenIn(o.size(), 0);
    for (std::uint64_t attempt = 1;; ++attempt) {
        list.clear();
        bool repeat = false;
        while (list.size() < n && !repeat) {
            const char *end = maker.write(buffer.data(), random);
            const auto found = index.find(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
            if (found == index.end())
                throw std::logic_error("a name outside the style's outcomes");
            const std::uint32_t text = found->second;
            repeat = seenIn[text] == attempt;
            seenIn[text] = attempt;
            list.push_back(text);
        }
        if (!repeat)
            return list;
    }
}

std::vector<std::uint32_t> byConditionalPoisson(const StyleOutcomes &o, std::size_t n,
                                                ClockRandom &random)
{
    const std::size_t m = o.size();
    std::vector<std::uint32_t> list;
    if (n == m) {
        for (std::uint32_t i = 0; i < m; ++i)
            list.push_back(i);
    } else {
        // Any lambda gives the exact distribution; the one whose expected
        // pick size is n makes a pick of size n most likely. Bisection with a
        // fixed number of steps keeps it the same on every machine.
        auto expectedSize = [&](double lambda) {
            double sum = 0;
            for (Mass w : o.weights) {
                const double lw = lambda * static_cast<double>(w);
                sum += lw / (1 + lw);
            }
            return sum;
        };
        const double target = static_cast<double>(n);
        double lo = 0, hi = 1;
        while (expectedSize(hi) < target)
            hi *= 2;
        // Weights of long chains of lists are far beyond 2^64, and their
        // lambda far below what 64 halvings of [0, 1] reach: start nearer.
        if (expectedSize(0x1p-40) >= target)
            while (expectedSize(hi / 2) >= target)
                hi /= 2;
        for (int step = 0; step < 64; ++step) {
            const double mid = (lo + hi) / 2;
            (expectedSize(mid) < target ? lo : hi) = mid;
        }
        std::vector<double> keep(m);
        for (std::size_t i = 0; i < m; ++i) {
            const double lw = hi * static_cast<double>(o.weights[i]);
            keep[i] = lw / (1 + lw);
        }
        for (;;) {
            list.clear();
            for (std::size_t i = 0; i < m; ++i) {
                if (random.next() < keep[i]) {
                    list.push_back(static_cast<std::uint32_t>(i));
                    if (list.size() > n)
                        break;
                }
                if (list.size() + (m - 1 - i) < n)
                    break;
            }
            if (list.size() == n)
                break;
        }
    }
    // Every order of one set has the same product of weights: shuffle evenly.
    for (std::size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[Style::slot(random.next(), static_cast<std::uint32_t>(i))]);
    return list;
}

} // namespace

DistinctMethod ChooseDistinctMethod(const StyleOutcomes &o, std::uint64_t n)
{
    // Expected pairs of equal names in a window list: at most one means at
    // most a few whole lists are thrown away on average.
    double squares = 0;
    for (Mass w : o.weights)
        squares += static_cast<double>(w) * static_cast<double>(w);
    const double total = static_cast<double>(o.total);
    const double dn = static_cast<double>(n);
    const double pairs = dn * (dn - 1) / 2 * squares / (total * total);
    return pairs <= 1.0 ? DistinctMethod::WholeListRejection : DistinctMethod::ConditionalPoisson;
}

std::uint64_t DistinctWithoutWalk(const StyleBounds &b)
{
    if (!b.filtersPassAll)
        return 1;
    // n(n-1) <= 1/U: the chance of a repeat is at most n(n-1)/2 * U <= 1/2.
    const double top = static_cast<double>(limits::kDistinctNames);
    if (-b.topTextLog10 >= 2 * std::log10(top))
        return limits::kDistinctNames;
    const double inverse = std::pow(10.0, -b.topTextLog10);
    auto n = static_cast<std::uint64_t>((1 + std::sqrt(1 + 4 * inverse)) / 2);
    while (n > 1 && static_cast<double>(n) * static_cast<double>(n - 1) > inverse)
        --n;
    return std::max<std::uint64_t>(n, 1);
}

std::vector<std::string> DrawDistinctNames(const NameMaker &maker, std::uint64_t n, ClockRandom &random)
{
    std::string buffer(maker.room(), '\0');
    std::unordered_set<std::string> seen;
    std::vector<std::string> list;
    for (int attempt = 0; attempt < limits::kDistinctTries; ++attempt) {
        list.clear();
        seen.clear();
        while (list.size() < n) {
            const char *end = maker.write(buffer.data(), random);
            std::string name(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
            // Dropped at its first repeat: it would be dropped at the end anyway.
            if (!seen.insert(name).second)
                break;
            list.push_back(std::move(name));
        }
        if (list.size() == n)
            return list;
    }
    throw std::runtime_error("nessuna lista senza ripetizioni in " + std::to_string(limits::kDistinctTries)
                             + " liste: lo stile ripete i nomi più spesso di quanto sembrava");
}

std::vector<std::uint32_t> DrawDistinct(const StyleOutcomes &outcomes, const NameMaker &maker,
                                        std::uint64_t n, ClockRandom &random, DistinctMethod method)
{
    if (n > outcomes.size())
        throw std::invalid_argument("more names than different texts");
    if (n == 0)
        return {};
    if (method == DistinctMethod::Automatic)
        method = ChooseDistinctMethod(outcomes, n);
    const auto count = static_cast<std::size_t>(n);
    return method == DistinctMethod::WholeListRejection ? byRejection(outcomes, maker, count, random)
                                                        : byConditionalPoisson(outcomes, count, random);
}

} // namespace orvaldi
