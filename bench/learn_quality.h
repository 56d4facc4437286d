// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Yardsticks for learned styles: a plain letter chain to compare against,
// and the figures both are judged by, from a held-out half of the examples.
// Names are Windows-1252 and judged in lower case.
#pragma once

#include "letters.h"
#include "style.h"
#include "xoshiro256.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvaldi::bench {

// A letter chain of the given order, as name sites and map makers draw
// them: each letter from the counts after the last `order` letters, until
// the end comes; examples drawn are drawn again.
class LetterChainBaseline {
public:
    LetterChainBaseline(const std::vector<std::string> &names, int order) : order_(static_cast<std::size_t>(order))
    {
        for (const std::string &name : names) {
            const std::string s = std::string(order_, '\0') + learn::Lowered(name);
            for (std::size_t i = order_; i <= s.size(); ++i)
                counts_[s.substr(i - order_, order_)].push_back(i < s.size() ? static_cast<unsigned char>(s[i]) : kEnd);
            examples_.insert(FoldForFilter(name));
        }
    }
    std::string draw(Xoshiro256 &random) const
    {
        for (;;) {
            std::string name, context(order_, '\0');
            for (;;) {
                const std::vector<int> &next = counts_.at(context);
                const int symbol = next[static_cast<std::size_t>(random.nextDouble() * static_cast<double>(next.size()))];
                if (symbol == kEnd || name.size() >= 50)
                    break;
                name += static_cast<char>(symbol);
                context = (context + static_cast<char>(symbol)).substr(1);
            }
            if (!name.empty() && !examples_.count(FoldForFilter(name)))
                return name;
        }
    }

private:
    static constexpr int kEnd = 256;
    std::size_t order_;
    std::map<std::string, std::vector<int>> counts_; // every symbol seen after a context, repeats kept
    std::set<std::string> examples_;
};

// A letter-trigram model of the held-out names with add-one smoothing, and
// their lengths.
class HeldOut {
public:
    explicit HeldOut(const std::vector<std::string> &held, const std::vector<std::string> &all)
    {
        std::set<char> alphabet{'\x01'}; // the end
        for (const std::string &name : all)
            for (char c : learn::Lowered(name))
                alphabet.insert(c);
        symbols_ = static_cast<double>(alphabet.size());
        for (const std::string &name : held) {
            const std::string s = padded(name);
            for (std::size_t i = 2; i < s.size(); ++i) {
                ++three_[s.substr(i - 2, 3)];
                ++two_[s.substr(i - 2, 2)];
            }
            lengths_.push_back(name.size());
        }
    }
    // Mean natural log-probability a predicted symbol, the end included.
    double closeness(const std::vector<std::string> &names) const
    {
        double sum = 0;
        std::size_t n = 0;
        for (const std::string &name : names) {
            const std::string s = padded(name);
            for (std::size_t i = 2; i < s.size(); ++i, ++n) {
                const auto t = three_.find(s.substr(i - 2, 3));
                const auto b = two_.find(s.substr(i - 2, 2));
                sum += std::log((t == three_.end() ? 0.0 : t->second) + 1.0)
                       - std::log((b == two_.end() ? 0.0 : b->second) + symbols_);
            }
        }
        return sum / static_cast<double>(n);
    }
    // Kolmogorov-Smirnov distance between the names' lengths and the held-out ones'.
    double shape(const std::vector<std::string> &names) const
    {
        std::vector<std::size_t> mine;
        for (const std::string &name : names)
            mine.push_back(name.size());
        double worst = 0;
        for (std::size_t x = 0; x <= 60; ++x) {
            auto below = [x](const std::vector<std::size_t> &v) {
                return static_cast<double>(std::count_if(v.begin(), v.end(), [x](std::size_t n) { return n <= x; }))
                       / static_cast<double>(v.size());
            };
            worst = std::max(worst, std::fabs(below(mine) - below(lengths_)));
        }
        return worst;
    }

private:
    static std::string padded(const std::string &name) { return std::string(2, '\0') + learn::Lowered(name) + '\x01'; }
    std::map<std::string, double> three_, two_;
    std::vector<std::size_t> lengths_;
    double symbols_ = 0;
};

inline std::size_t distinctAmongFirst(const std::vector<std::string> &names, std::size_t n)
{
    std::set<std::string> seen;
    for (std::size_t i = 0; i < n && i < names.size(); ++i)
        seen.insert(learn::Lowered(names[i]));
    return seen.size();
}

inline bool tripled(const std::string &name)
{
    const std::string s = learn::Lowered(name);
    for (std::size_t i = 2; i < s.size(); ++i)
        if (s[i] == s[i - 1] && s[i] == s[i - 2])
            return true;
    return false;
}

} // namespace orvaldi::bench
