// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "chain.h"

#include "letters.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace orvaldi::learn {
namespace {

constexpr int kEnd = 256;
// Before the first letter the context is this byte, which no name holds.
constexpr char kPad = '\0';

struct Counts {
    std::vector<std::pair<int, std::uint32_t>> next; // symbol, count
    std::uint32_t total = 0;
    void add(int symbol)
    {
        ++total;
        for (auto &[s, n] : next)
            if (s == symbol) {
                ++n;
                return;
            }
        next.emplace_back(symbol, 1);
    }
};

// Runs of one kind as the examples have them: first in a name, inside, last,
// or the whole name; and every beginning of each, to know a run in progress
// can still become one.
struct Runs {
    std::unordered_set<std::string> first, inside, last, whole, beginFirst, beginInside;
    explicit Runs(const std::vector<std::string> &names)
    {
        for (const std::string &name : names) {
            std::vector<std::string> runs;
            for (unsigned char c : name) {
                if (runs.empty() || KindOf(c) != KindOf(static_cast<unsigned char>(runs.back().back())))
                    runs.emplace_back();
                runs.back() += static_cast<char>(c);
            }
            if (runs.size() == 1) {
                whole.insert(runs[0]);
                prefixes(runs[0], beginFirst);
                continue;
            }
            first.insert(runs.front());
            prefixes(runs.front(), beginFirst);
            last.insert(runs.back());
            prefixes(runs.back(), beginInside);
            for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
                inside.insert(runs[i]);
                prefixes(runs[i], beginInside);
            }
        }
    }
    static void prefixes(const std::string &run, std::unordered_set<std::string> &into)
    {
        for (std::size_t n = 1; n <= run.size(); ++n)
            into.insert(run.substr(0, n));
    }
};

} // namespace

LetterChain::LetterChain(const std::vector<std::string> &names, int context, double backoff)
{
    const std::size_t k = static_cast<std::size_t>(std::clamp(context, 1, 4));
    // counts[o][context of o letters]
    std::vector<std::unordered_map<std::string, Counts>> counts(k + 1);
    for (const std::string &name : names) {
        const std::string padded = std::string(k, kPad) + name;
        for (std::size_t i = k; i <= padded.size(); ++i) {
            const int symbol = i < padded.size() ? static_cast<unsigned char>(padded[i]) : kEnd;
            for (std::size_t o = 0; o <= k; ++o)
                counts[o][padded.substr(i - o, o)].add(symbol);
        }
    }
    const Runs runs(names);

    // The chances after a context the examples have seen: each order's own
    // counts, leaning on the order below by how many different symbols
    // followed against how often the context came.
    std::unordered_map<std::string, std::array<double, 257>> chances;
    auto chancesAfter = [&](const std::string &ctx) -> const std::array<double, 257> & {
        auto found = chances.find(ctx);
        if (found != chances.end())
            return found->second;
        std::array<double, 257> d{};
        for (std::size_t o = 0; o <= ctx.size(); ++o) {
            const Counts &c = counts[o].at(ctx.substr(ctx.size() - o));
            const double t = static_cast<double>(c.total);
            const double lambda = o == 0 ? 1.0 : t / (t + backoff * static_cast<double>(c.next.size()));
            for (double &v : d)
                v *= 1 - lambda;
            for (const auto &[s, n] : c.next)
                d[static_cast<std::size_t>(s)] += lambda * static_cast<double>(n) / t;
        }
        return chances.emplace(ctx, d).first->second;
    };
    // The longest end of the letters written that the examples have seen as
    // a context: longer ones add nothing to its chances.
    auto remembered = [&](const std::string &written) {
        for (std::size_t o = std::min(k, written.size()); o > 0; --o) {
            const std::string ctx = written.substr(written.size() - o);
            if (counts[o].count(ctx))
                return ctx;
        }
        return std::string();
    };

    struct Key {
        std::string context, run;
        bool first;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const
        {
            return std::hash<std::string>()(key.context + '\x01' + key.run) ^ (key.first ? 0x9E3779B9u : 0);
        }
    };
    std::unordered_map<Key, std::uint32_t, KeyHash> index;
    std::vector<Key> keys;
    std::deque<std::uint32_t> todo;
    auto stateOf = [&](Key key) {
        const auto [it, added] = index.emplace(key, static_cast<std::uint32_t>(keys.size()));
        if (added) {
            keys.push_back(std::move(key));
            states_.emplace_back();
            todo.push_back(it->second);
        }
        return it->second;
    };
    stateOf({std::string(k, kPad), std::string(), true});
    while (!todo.empty()) {
        const std::uint32_t s = todo.front();
        todo.pop_front();
        const Key key = keys[s];
        const auto &d = chancesAfter(key.context);
        const bool runEnds = !key.run.empty() && (key.first ? runs.whole : runs.last).count(key.run);
        std::vector<Next> next;
        for (int x = 1; x < 256; ++x) {
            if (d[static_cast<std::size_t>(x)] <= 0)
                continue;
            const auto letter = static_cast<unsigned char>(x);
            Key to{remembered(key.context + static_cast<char>(letter)), std::string(1, static_cast<char>(letter)), key.first};
            const std::string &run = key.run;
            if (!run.empty() && KindOf(letter) == KindOf(static_cast<unsigned char>(run.back()))) {
                if (run.size() >= 2 && run.back() == static_cast<char>(letter) && run[run.size() - 2] == static_cast<char>(letter))
                    continue;
                to.run = run + static_cast<char>(letter);
            } else if (!run.empty()) {
                if (!(key.first ? runs.first : runs.inside).count(run))
                    continue;
                to.first = false;
            }
            if (!(to.first ? runs.beginFirst : runs.beginInside).count(to.run))
                continue;
            next.push_back({letter, stateOf(std::move(to)), d[static_cast<std::size_t>(x)]});
        }
        // The letters it remembers, without the start's padding.
        const std::size_t letters = key.context.find_first_not_of(kPad);
        states_[s].context = letters == std::string::npos ? std::string() : key.context.substr(letters);
        states_[s].next = std::move(next);
        states_[s].end = runEnds ? d[kEnd] : 0;
    }
}

} // namespace orvaldi::learn
