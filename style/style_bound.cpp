// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Two derivations may spell one text, so the likeliest derivation's chance
// says nothing of the likeliest text's. What does, list by list:
// - a list's chance of a text is the weighted mean of its entries' chances,
//   and plain entries that spell the same text add up exactly;
// - an entry's pieces are drawn apart, and a text splits into them in at
//   most as many ways as their lengths can be chosen, all but the widest
//   piece's freely: so its chance is at most that count times the product
//   of its lists' bounds.
// Capitals only raise letters, so texts compared without case are counted
// together when the style has any.
#include "style_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace orvaldi {
namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();

// log10(10^a + 10^b), also where both are below the smallest double.
double logAdd(double a, double b)
{
    if (a < b)
        std::swap(a, b);
    if (b == kNone)
        return a;
    return a + std::log10(1 + std::pow(10.0, b - a));
}

// The inverse of the capitals ApplyCapitals gives, so a text and its
// capitals have one key.
unsigned char lowerOf(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

} // namespace

double TopTextChanceLog10(const Style &s, std::uint32_t start, bool caseless)
{
    const auto &lists = s.lists();
    std::vector<double> bound(lists.size(), 0);
    std::vector<char> done(lists.size(), 0);
    auto forSubs = [&](const Style::Entry &e, auto f) {
        for (std::uint32_t p = e.firstPiece; p < e.firstPiece + e.pieceCount; ++p)
            if (s.pieces()[p].list != Style::kNoList)
                f(s.pieces()[p].list);
    };
    // Children before parents, without recursion: chains may be deep.
    std::vector<std::uint32_t> stack{start};
    std::unordered_map<std::string, double> plain;
    while (!stack.empty()) {
        const std::uint32_t l = stack.back();
        const Style::List &list = lists[l];
        if (done[l]) {
            stack.pop_back();
            continue;
        }
        bool ready = true;
        for (std::uint32_t e = list.firstEntry; e < list.firstEntry + list.entryCount; ++e)
            forSubs(s.entries()[e], [&](std::uint32_t sub) {
                if (!done[sub]) {
                    stack.push_back(sub);
                    ready = false;
                }
            });
        if (!ready)
            continue;
        stack.pop_back();
        const double logTotal = std::log10(list.total);
        plain.clear();
        double rest = kNone;
        for (std::uint32_t e = list.firstEntry; e < list.firstEntry + list.entryCount; ++e) {
            const Style::Entry &entry = s.entries()[e];
            const double share = std::log10(static_cast<double>(s.weight(e))) - logTotal;
            if (entry.plain()) {
                std::string key(s.text(entry.offset, entry.length));
                if (caseless)
                    for (char &c : key)
                        c = static_cast<char>(lowerOf(static_cast<unsigned char>(c)));
                plain[key] += static_cast<double>(s.weight(e));
                continue;
            }
            double chance = 0, splits = 0, widest = 0;
            forSubs(entry, [&](std::uint32_t sub) {
                chance += bound[sub];
                const double lengths = std::log10(static_cast<double>(s.maxLength(sub) - s.minLength(sub) + 1));
                splits += lengths;
                widest = std::max(widest, lengths);
            });
            rest = logAdd(rest, share + std::min(0.0, chance + splits - widest));
        }
        double top = kNone;
        for (const auto &[text, weight] : plain)
            top = std::max(top, std::log10(weight) - logTotal);
        bound[l] = std::min(0.0, logAdd(top, rest));
        done[l] = 1;
    }
    return bound[start];
}

} // namespace orvaldi
