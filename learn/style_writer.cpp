// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "style_writer.h"

#include "cp1252.h"
#include "letters.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <unordered_map>

namespace orvaldi::learn {
namespace {

// Every list's weights add up to a power of two, so the engine's exact
// weights stay within its 128 bits: a list's mass is its total times the
// least common multiple of its lists' masses, and powers of two multiply
// only along a name, never across it. The lengths take 2^10, the letters
// 2^kLetterBits at most, fewer when names are long; and when even that
// is too coarse, each list writes more than one letter.
constexpr int kMassBits = 126;
constexpr int kVariantBits = 17; // output: the variants by their examples, at most 100000
constexpr int kChooserBits = 10;
constexpr int kLetterBits = 10;
constexpr int kFineBits = 7;

void appendUtf8(std::string &out, unsigned char b)
{
    AppendUtf8(out, FromCp1252(b));
}

// A text as an entry writes it: the characters with a meaning escaped, and a
// blank as \s where the reader would trim it.
std::string entryText(std::string_view cp1252, bool blanksAsEscapes)
{
    std::string out;
    for (char ch : cp1252) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ' && blanksAsEscapes)
            out += "\\s";
        else if (std::string_view("[]{}|^\\/=").find(static_cast<char>(c)) != std::string_view::npos)
            out += '\\', out += static_cast<char>(c);
        else
            appendUtf8(out, c);
    }
    return out;
}

std::string asciiOf(std::string_view cp1252)
{
    std::string out;
    for (char c : FoldForFilter(cp1252))
        out += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '_';
    return out;
}

// Whole weights that add up to total, each at least 1, as close to the
// shares as the largest remainders make them.
std::vector<std::uint64_t> wholeShares(const std::vector<double> &shares, std::uint64_t total)
{
    // More entries than the power of two: the next one that holds them all
    // (the count may then need more than 128 bits, and the figures be bounds).
    total = std::max<std::uint64_t>(total, std::bit_ceil(shares.size()));
    double sum = 0;
    for (double v : shares)
        sum += v;
    std::vector<std::uint64_t> out(shares.size());
    std::vector<std::pair<double, std::size_t>> rest;
    std::uint64_t given = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const double exact = shares[i] / sum * static_cast<double>(total);
        out[i] = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(exact));
        given += out[i];
        rest.emplace_back(exact - std::floor(exact), i);
    }
    std::stable_sort(rest.begin(), rest.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t k = 0; given < total; k = (k + 1) % rest.size(), ++given)
        ++out[rest[k].second];
    while (given > total) {
        const auto big = std::max_element(out.begin(), out.end());
        --*big;
        --given;
    }
    return out;
}

class PartWriter {
public:
    PartWriter(const WrittenPart &part, const Grouping &grouping, std::set<std::string> &taken)
        : part_(part), plan_(*part.plan), grouping_(grouping), taken_(taken)
    {
    }

    // The part's lists: the length's first, then the nodes from the most
    // letters still to write down to the last ones. A node's list writes
    // letters until the letters left are a multiple of the grouping.
    std::string lists(const std::string &chooser)
    {
        std::vector<char> written(plan_.nodes.size(), 0);
        std::vector<std::size_t> todo;
        std::vector<std::size_t> lengths;
        for (std::size_t length = 0; length < plan_.roots.size(); ++length)
            if (plan_.roots[length] >= 0 && length < part_.lengths.size() && part_.lengths[length] > 0) {
                lengths.push_back(length);
                todo.push_back(static_cast<std::size_t>(plan_.roots[length]));
            }
        std::vector<std::vector<Way>> ways(plan_.nodes.size());
        while (!todo.empty()) {
            const std::size_t i = todo.back();
            todo.pop_back();
            if (written[i])
                continue;
            written[i] = 1;
            const int r = plan_.nodes[i].remaining;
            expand(static_cast<std::int32_t>(i), r % grouping_.letters ? r % grouping_.letters : grouping_.letters, {}, 1,
                   ways[i]);
            for (const Way &w : ways[i])
                if (w.to >= 0)
                    todo.push_back(static_cast<std::size_t>(w.to));
        }
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < written.size(); ++i)
            if (written[i])
                order.push_back(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return plan_.nodes[a].remaining < plan_.nodes[b].remaining; });
        std::vector<std::string> ref(plan_.nodes.size());
        std::unordered_map<std::string, std::string> same; // a list's entries -> its reference
        std::vector<std::string> bodies;
        for (std::size_t i : order) {
            std::vector<double> shares;
            for (const Way &w : ways[i])
                shares.push_back(w.chance);
            const auto weights = wholeShares(shares, std::uint64_t(1) << grouping_.bits);
            std::vector<std::string> texts;
            for (const Way &w : ways[i])
                texts.push_back(entryText(w.letters, true) + (w.to < 0 ? std::string() : ref[static_cast<std::size_t>(w.to)]));
            // A list of one entry is written where it is used.
            if (texts.size() == 1) {
                ref[i] = texts[0];
                continue;
            }
            std::string body;
            for (std::size_t e = 0; e < texts.size(); ++e)
                body += "  " + texts[e] + "^" + std::to_string(weights[e]) + "\n";
            if (const auto found = same.find(body); found != same.end()) {
                ref[i] = found->second;
                continue;
            }
            const Plan::Node &node = plan_.nodes[i];
            const std::string &context = part_.chain->states()[node.state].context;
            const std::string name = Identifier(part_.id + "_" + std::to_string(node.remaining)
                                                    + (context.empty() ? std::string() : "_" + asciiOf(context)),
                                                taken_);
            ref[i] = "[" + name + "]";
            same.emplace(body, ref[i]);
            bodies.push_back(name + "\n" + body);
        }
        std::vector<double> shares;
        for (std::size_t length : lengths)
            shares.push_back(part_.lengths[length]);
        const auto weights = wholeShares(shares, std::uint64_t(1) << kChooserBits);
        std::string out = chooser + "\n";
        for (std::size_t k = 0; k < lengths.size(); ++k)
            out += "  " + ref[static_cast<std::size_t>(plan_.roots[lengths[k]])] + "^" + std::to_string(weights[k]) + "\n";
        for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
            out += "\n" + *it;
        return out;
    }

private:
    struct Way {
        std::string letters;
        std::int32_t to;
        double chance;
    };
    void expand(std::int32_t node, int steps, const std::string &letters, double chance, std::vector<Way> &out) const
    {
        const Plan::Node &n = plan_.nodes[static_cast<std::size_t>(node)];
        for (const Plan::Entry &e : n.entries) {
            const std::string l = letters + static_cast<char>(e.letter);
            const double c = chance * e.weight / n.mass;
            if (steps == 1 || e.to < 0)
                out.push_back({l, e.to, c});
            else
                expand(e.to, steps - 1, l, c, out);
        }
    }

    const WrittenPart &part_;
    const Plan &plan_;
    const Grouping &grouping_;
    std::set<std::string> &taken_;
};

} // namespace

std::string Identifier(std::string_view utf8, std::set<std::string> &taken)
{
    std::string base;
    for (char c : asciiOf(FromUtf8(utf8)))
        if (c != '_' || (!base.empty() && base.back() != '_'))
            base += c;
    while (!base.empty() && base.back() == '_')
        base.pop_back();
    if (base.empty() || (base[0] >= '0' && base[0] <= '9'))
        base = "nomi" + (base.empty() ? std::string() : "_" + base);
    std::string name = base;
    for (int n = 2; !taken.insert(name).second; ++n)
        name = base + "_" + std::to_string(n);
    return name;
}

Grouping GroupingFor(const StyleSheet &sheet)
{
    auto longest = [](const WrittenPart &part) {
        std::size_t n = 0;
        for (std::size_t length = 0; length < part.plan->roots.size(); ++length)
            if (part.plan->roots[length] >= 0)
                n = length;
        return n;
    };
    std::size_t given = 0;
    for (const WrittenPart &part : sheet.parts)
        given = std::max(given, longest(part));
    const std::size_t surname = sheet.surnames ? longest(*sheet.surnames) : 0;
    const int room = kMassBits - (sheet.parts.size() > 1 ? kVariantBits : 0) - kChooserBits * (sheet.surnames ? 2 : 1);
    Grouping best{1, 0};
    for (int letters = 1; letters <= 4; ++letters) {
        const auto lists = static_cast<int>((given + letters - 1) / letters + (surname + letters - 1) / letters);
        // Output, the variant's list and the lengths' stand above the letters.
        if (static_cast<std::size_t>(std::max((given + letters - 1) / letters, (surname + letters - 1) / letters)) + 3
            > orvaldi::limits::kChainDepth)
            continue;
        const int bits = std::min(kLetterBits, room / std::max(lists, 1));
        if (bits > best.bits)
            best = {letters, bits};
        if (bits >= kFineBits)
            return {letters, bits};
    }
    // Past any exact count: the figures give bounds, the weights stay fine.
    return best.bits >= 4 ? best : Grouping{1, kLetterBits};
}

std::string WriteStyle(const StyleSheet &sheet)
{
    std::string out;
    for (const std::string &line : sheet.header)
        out += line.empty() ? "//\n" : "// " + line + "\n";
    out += "\norvaldi\n";
    if (!sheet.name.empty())
        out += "  nome = " + sheet.name + "\n";
    if (sheet.capitals != Capitals::None)
        out += std::string("  maiuscole = ") + (sheet.capitals == Capitals::Words ? "parole" : "iniziale") + "\n";
    const bool variants = sheet.parts.size() > 1;
    if (variants)
        for (const WrittenPart &part : sheet.parts)
            out += "  variante " + part.label + " = " + part.id + "\n";
    if (!sheet.excluded.empty())
        out += "  nomi esclusi = esempi\n";

    const Grouping grouping = GroupingFor(sheet);
    std::set<std::string> taken{"orvaldi", "output", "esempi"};
    for (const WrittenPart &part : sheet.parts)
        taken.insert(part.id);
    if (sheet.surnames)
        taken.insert(sheet.surnames->id);
    const std::string surname = sheet.surnames ? " [" + sheet.surnames->id + "]" : std::string();
    if (!variants && !sheet.surnames) {
        out += "\n" + PartWriter(sheet.parts[0], grouping, taken).lists("output");
    } else if (!variants) {
        out += "\noutput\n  [" + sheet.parts[0].id + "]" + surname + "\n\n" + PartWriter(sheet.parts[0], grouping, taken).lists(sheet.parts[0].id);
    } else {
        out += "\noutput\n";
        for (const WrittenPart &part : sheet.parts)
            out += "  [" + part.id + "]^" + std::to_string(static_cast<long long>(part.weight)) + "\n";
        for (const WrittenPart &part : sheet.parts) {
            out += "\n";
            if (sheet.surnames) {
                const std::string given = Identifier(part.id + "_nome", taken);
                out += part.id + "\n  [" + given + "]" + surname + "\n\n" + PartWriter(part, grouping, taken).lists(given);
            } else {
                out += PartWriter(part, grouping, taken).lists(part.id);
            }
        }
    }
    if (sheet.surnames)
        out += "\n" + PartWriter(*sheet.surnames, grouping, taken).lists(sheet.surnames->id);
    if (!sheet.excluded.empty()) {
        out += "\nesempi\n";
        for (const std::string &name : sheet.excluded)
            out += "  " + entryText(name, false) + "\n";
    }
    return out;
}

} // namespace orvaldi::learn
