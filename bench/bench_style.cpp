// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Own styles: the time to read and compile a style file of 1,000 entries, and
// nanoseconds a name for a few own styles against a bare loop of the same
// draws and copies in the same run (the ratio is bare / name, so 1 means no
// cost beyond drawing and copying). Prints figures, asserts nothing on speed.
//   build/bench/bench_style

#include "maker_timing.h"
#include "random_source.h"
#include "name_maker.h"
#include "xoshiro256.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using orvaldi::bench::bestNs;
using orvaldi::bench::makerLoop;
using orvaldi::bench::processorNs;

// Syllables as a game master would type them, accents included, so the
// reader pays for UTF-8 and Windows-1252 as it would on a real file.
class Syllables {
public:
    explicit Syllables(std::uint64_t seed) : engine_(seed) {}
    std::string next()
    {
        static const char *const onsets[] = {"b", "br", "d", "dr", "g", "gr", "k", "th", "l", "m",
                                             "n", "r", "s", "t", "v", "z", "f", "h", "ch", "sk"};
        static const char *const vowels[] = {"a", "e", "i", "o", "u", "ae", "à", "è", "ö", "y"};
        static const char *const codas[] = {"", "", "n", "r", "l", "th", "s", "nd", "rk", "m"};
        std::string s = pick(onsets);
        s += pick(vowels);
        s += pick(codas);
        return s;
    }
    std::size_t below(std::size_t n) { return std::size_t(engine_.nextDouble() * double(n)); }

private:
    template <std::size_t N>
    const char *pick(const char *const (&a)[N]) { return a[below(N)]; }
    orvaldi::Xoshiro256 engine_;
};

// A weight as written in a file: mostly small whole numbers, some halves.
std::string weightText(Syllables &gen)
{
    switch (gen.below(6)) {
    case 0: return "";
    case 1: return "^0.5";
    case 2: return "^1.25";
    default: return std::string(1, '^').append(std::to_string(1 + gen.below(9)));
    }
}

// 1,000 entries over five lists: a start list of references and inline
// choices, syllable lists with weights, some entries with choices of their
// own, comments and blank lines between lists.
std::string thousandEntries()
{
    Syllables gen(2026);
    std::string file = "// Nomi per la campagna del nord\norvaldi\n  nome = Nomi del nord\n"
                       "  variante maschile = maschi\n  variante femminile = femmine\n\n";
    const char *const starts[] = {
        "[inizio][fine]^3", "[inizio][mezzo][fine]^2", "[inizio]{'|-}[fine]",
        "[titolo] [inizio][fine]^0.5", "[inizio][mezzo]{a|e|o^2}[fine]", "[inizio][fine] {il|la} [titolo]",
    };
    int entries = 0;
    file += "output\n";
    for (const char *s : starts) {
        file += "  " + std::string(s) + "\n";
        ++entries;
    }
    file += "\nmaschi\n  [inizio][fine]{o|us|ar}\n  [inizio][mezzo]{orn|ulf}\n";
    file += "\nfemmine\n  [inizio][fine]{a|ia|hild^2}\n  [inizio][mezzo]{a|wen}\n";
    entries += 4;
    struct Part { const char *name; int count; };
    const Part parts[] = {{"inizio", 400}, {"mezzo", 200}, {"fine", 350}};
    for (const Part &part : parts) {
        file += "\n// " + std::string(part.name) + "\n" + part.name + "\n";
        for (int i = 0; i < part.count; ++i) {
            std::string text = gen.next();
            if (gen.below(8) == 0)
                text.append(1, '{').append(gen.next()).append(1, '|').append(gen.next()).append("^2}");
            file += "  " + text + weightText(gen) + "\n";
        }
        entries += part.count;
    }
    file += "\ntitolo\n";
    while (entries < 1000) {
        std::string t = gen.next();
        t[0] = char(t[0] - 'a' + 'A');
        file += "  " + t + weightText(gen) + "\n";
        ++entries;
    }
    return file;
}

struct Timing {
    double median = 0, min = 0;
};

template <class Work>
Timing timeRounds(int rounds, Work work)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const double t0 = processorNs();
        work();
        ms.push_back((processorNs() - t0) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

// What the start list draws, flattened: literal text, or one pick from a
// list whose entries are all plain text.
struct Step {
    std::string_view literal;
    std::vector<std::string_view> texts;
    std::vector<double> cumulative; // empty when every weight is equal
};

bool flattenList(const orvaldi::Style &style, std::uint32_t list, Step &step)
{
    const auto &l = style.lists()[list];
    std::uint64_t first = 0;
    bool equal = true;
    double sum = 0;
    for (std::uint32_t e = l.firstEntry; e < l.firstEntry + l.entryCount; ++e) {
        const auto &entry = style.entries()[e];
        if (!entry.plain())
            return false;
        step.texts.push_back(style.text(entry.offset, entry.length));
        if (e == l.firstEntry)
            first = style.weight(e);
        equal = equal && style.weight(e) == first;
        sum += double(style.weight(e));
        step.cumulative.push_back(sum);
    }
    if (equal)
        step.cumulative.clear();
    return true;
}

// A start list of whole names, or one entry of texts and references to such
// lists: the shapes of the styles measured here.
bool flatten(const orvaldi::NameMaker &maker, std::vector<Step> &steps)
{
    const orvaldi::Style &style = maker.style();
    const auto &start = style.lists()[maker.start()];
    const auto &entry = style.entries()[start.firstEntry];
    if (start.entryCount > 1 || entry.plain()) {
        steps.emplace_back();
        return flattenList(style, maker.start(), steps.back());
    }
    for (std::uint32_t p = entry.firstPiece; p < entry.firstPiece + entry.pieceCount; ++p) {
        const auto &piece = style.pieces()[p];
        steps.emplace_back();
        if (piece.list == orvaldi::Style::kNoList)
            steps.back().literal = style.text(piece.offset, piece.length);
        else if (!flattenList(style, piece.list, steps.back()))
            return false;
    }
    return true;
}

// The floor: xoshiro256** draws, a slot found as plainly as it can be (a
// multiply, or a binary search over running sums), plain copies into a
// reused buffer, with nothing else.
std::size_t bareLoop(const std::vector<Step> &steps, int names, char *buffer)
{
    orvaldi::Xoshiro256 engine(42);
    std::size_t sink = 0;
    for (int n = 0; n < names; ++n) {
        char *p = buffer;
        for (const Step &step : steps) {
            std::string_view s = step.literal;
            if (!step.texts.empty()) {
                const double r = engine.nextDouble();
                std::size_t i;
                if (step.cumulative.empty()) {
                    i = std::size_t(r * double(step.texts.size()));
                } else {
                    const double target = r * step.cumulative.back();
                    i = std::size_t(std::upper_bound(step.cumulative.begin(), step.cumulative.end(), target)
                                    - step.cumulative.begin());
                    i = std::min(i, step.texts.size() - 1);
                }
                s = step.texts[i];
            }
            std::memcpy(p, s.data(), s.size());
            p += s.size();
        }
        sink += std::size_t(p - buffer) + std::size_t(buffer[0]);
    }
    return sink;
}

// Own styles of the shapes game masters write: start, middle and end lists,
// or one list of whole names; each with and without weights.
std::string ownStyle(bool threeLists, bool weights)
{
    Syllables gen(7);
    std::string file;
    auto list = [&](const char *name, int count, int syllables) {
        file += std::string(name) + "\n";
        for (int i = 0; i < count; ++i) {
            std::string text;
            for (int k = 0; k < syllables; ++k)
                text += gen.next();
            file += "  " + text;
            if (weights)
                file.append(1, '^').append(std::to_string(1 + gen.below(9)));
            file += "\n";
        }
        file += "\n";
    };
    if (threeLists) {
        file += "output\n  [inizio][mezzo][fine]\n\n";
        list("inizio", 60, 1);
        list("mezzo", 20, 1);
        list("fine", 50, 1);
    } else {
        list("output", 300, 3);
    }
    return file;
}

} // namespace

int main()
{
    std::size_t sink = 0;

    const std::string big = thousandEntries();
    const orvaldi::StyleLoad check = orvaldi::ParseStyle(big, "nord.txt", "nord");
    if (!check.style) {
        for (const auto &problem : check.problems)
            std::fprintf(stderr, "%s\n", orvaldi::FormatProblem(problem).c_str());
        return 1;
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_style_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".txt");
    std::ofstream(path, std::ios::binary) << big;
    const int rounds = 101;
    const Timing parse = timeRounds(rounds, [&] { sink += orvaldi::ParseStyle(big, "nord.txt", "nord").style->lists().size(); });
    const Timing load = timeRounds(rounds, [&] {
        const auto loaded = orvaldi::LoadStyleFile(path.string());
        sink += loaded.style ? loaded.style->lists().size() : 0;
    });
    std::filesystem::remove(path);
    std::printf("style file of 1,000 entries (%zu bytes, %zu lists with the inline choices), %d rounds\n",
                big.size(), check.style->lists().size(), rounds);
    std::printf("%-22s %10s %10s\n", "", "median ms", "min ms");
    std::printf("%-22s %10.3f %10.3f\n", "ParseStyle", parse.median, parse.min);
    std::printf("%-22s %10.3f %10.3f\n", "LoadStyleFile", load.median, load.min);
    std::printf("target: under 2 ms a file\n\n");

    struct Own { const char *label; bool threeLists, weights; };
    const Own owns[] = {
        {"three lists, weights", true, true},
        {"three lists, plain", true, false},
        {"one list, weights", false, true},
        {"one list, plain", false, false},
    };
    std::printf("%-22s %12s %10s %10s %8s\n", "own style", "names/s", "ns/name", "bare ns", "ratio");
    const int n = 4'000'000;
    double worst = 1e9;
    for (const Own &own : owns) {
        const orvaldi::StyleLoad loaded = orvaldi::ParseStyle(ownStyle(own.threeLists, own.weights), "own.txt", "own");
        if (!loaded.style) {
            for (const auto &problem : loaded.problems)
                std::fprintf(stderr, "%s\n", orvaldi::FormatProblem(problem).c_str());
            return 1;
        }
        const orvaldi::NameMaker maker(loaded.style);
        std::vector<Step> steps;
        if (!flatten(maker, steps)) {
            std::fprintf(stderr, "%s: not a shape the bare loop follows\n", own.label);
            return 1;
        }
        std::vector<char> buffer(maker.room() + 1);
        // Alternate, so a busy spell on the machine hits both.
        double bare = 1e9, name = 1e9;
        for (int turn = 0; turn < 5; ++turn) {
            bare = std::min(bare, bestNs([&](int k) { return bareLoop(steps, k, buffer.data()); }, n / 4, sink));
            name = std::min(name, bestNs([&](int k) { return makerLoop(maker, k, buffer.data()); }, n / 4, sink));
        }
        worst = std::min(worst, bare / name);
        std::printf("%-22s %12.0f %10.2f %10.2f %8.2f\n", own.label, 1e9 / name, name, bare, bare / name);
    }
    std::printf("lowest ratio %.2f (target at least 0.70)\n", worst);
    return sink == 0 ? 1 : 0;
}
