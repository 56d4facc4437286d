// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Learned styles against plain letter chains: each list of examples split
// into a learning half and a held-out half (alternate lines), 2,000 names
// of the style learned from the learning half (default options) beside
// 2,000 of a letter chain of order 2 and of order 3 trained on it, judged
// by the held-out half. Then the learner's time for 10,000 and 100,000
// examples, and names a second of a learned style against a bare walk of
// its lists. Prints figures, asserts nothing on speed.
//   build/bench/bench_learn SOURCE_DIR

#include "learn_quality.h"
#include "maker_timing.h"

#include "learn.h"
#include "name_maker.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace orvaldi;
using orvaldi::bench::bestNs;
using orvaldi::bench::processorNs;

// The files are joined in the order given before the alternate split, so the split runs on across
// file boundaries.
struct Source {
    const char *name;
    std::vector<const char *> files;
};
const Source kSources[] = {
    {"italiani", {"bench/data/italiani.txt"}},
    {"giapponesi", {"bench/data/giapponesi.txt"}},
    {"gallesi", {"bench/data/gallesi.txt"}},
    {"finlandesi", {"bench/data/finlandesi.txt"}},
    {"norreni", {"docs/stili/nordici/maschili.txt", "docs/stili/nordici/femminili.txt"}},
    {"cognomi romani", {"docs/stili/romani/cognomi.txt"}},
    {"selvani (inventati)", {"bench/data/selvani.txt"}},
    {"dune (inventati)", {"docs/stili/dune/nomi.txt"}},
};

// Parses the learner's text through the ordinary style parser, so the measurements use the style
// as written out, not the learner's own state. Problems are only printed; the pointer is returned
// as ParseStyle left it.
std::shared_ptr<const Style> styleOf(const learn::Learned &learned)
{
    const StyleLoad load = ParseStyle(learned.text, "imparato.txt", "imparato");
    for (const StyleProblem &p : load.problems)
        std::fprintf(stderr, "%s\n", FormatProblem(p).c_str());
    return load.style;
}

learn::Learned learnFrom(const std::vector<std::string> &names, const learn::LearnOptions &options = {})
{
    learn::ExampleFile file;
    file.file = "esempi.txt";
    file.names = names;
    return learn::LearnStyle({file}, nullptr, options);
}

struct Row {
    double closeness, shape;
    std::size_t variety, back, tripled;
};

Row judge(const bench::HeldOut &held, const std::vector<std::string> &names, const std::vector<std::string> &learnt)
{
    std::set<std::string> examples;
    // Both sides are folded with FoldForFilter before comparing, so spellings that fold alike
    // count as the same name.
    for (const std::string &e : learnt)
        examples.insert(FoldForFilter(e));
    Row r{held.closeness(names), held.shape(names), bench::distinctAmongFirst(names, 200), 0, 0};
    for (const std::string &n : names) {
        // A set's count is 0 or 1, so this adds one for each generated name that is an example; a
        // name generated twice is counted twice.
        r.back += examples.count(FoldForFilter(n));
        r.tripled += bench::tripled(n);
    }
    return r;
}

void print(const char *what, const Row &r)
{
    std::printf("  %-14s %9.3f %8zu %8.3f %6zu %8zu\n", what, r.closeness, r.variety, r.shape, r.back, r.tripled);
}

// 10,000 or 100,000 different names of up to 50 letters to learn from,
// drawn from two built-in styles.
std::vector<std::string> manyNames(std::size_t n)
{
    const NameMaker generic(1), accented(2);
    ClockRandom random(77);
    std::set<std::string> seen;
    std::vector<std::string> out;
    while (out.size() < n) {
        // The style follows the number of names accepted so far, so a rejected draw is retried
        // with the same style: even positions come from style 2, odd ones from style 1. The loop
        // ends only when n different names are found, so both styles must be able to supply their
        // share.
        std::string name = (out.size() % 2 ? generic : accented).compose(random);
        // The length is tested first, so an overlong name never enters the set. The insert copies
        // the name, which leaves it free to be moved into the result.
        if (name.size() <= 50 && seen.insert(name).second)
            out.push_back(std::move(name));
    }
    return out;
}

// The floor: the learned lists walked as plainly as can be, a binary search
// over running sums at each list and a copy of its text.
struct Walk {
    // Three parallel vectors, one element per entry of the list; cumulative holds running sums, so
    // its last element is the total weight.
    struct Node {
        std::vector<double> cumulative;
        std::vector<std::string_view> texts;
        std::vector<std::int32_t> next; // -1: the name ends
    };
    std::vector<Node> nodes;
    std::int32_t start = 0;

    // Visits the lists reachable from the start, breadth first, and numbers them in order of
    // discovery. The texts are views into the style, which must therefore outlive the walk.
    explicit Walk(const Style &s, std::uint32_t from)
    {
        std::map<std::uint32_t, std::int32_t> index;
        std::vector<std::uint32_t> todo{from};
        index[from] = 0;
        nodes.emplace_back();
        for (std::size_t k = 0; k < todo.size(); ++k) {
            const Style::List &l = s.lists()[todo[k]];
            Node node;
            double sum = 0;
            for (std::uint32_t e = l.firstEntry; e < l.firstEntry + l.entryCount; ++e) {
                const Style::Entry &entry = s.entries()[e];
                sum += static_cast<double>(s.weight(e));
                node.cumulative.push_back(sum);
                std::int32_t next = -1;
                std::string_view text = s.text(entry.offset, entry.length);
                if (!entry.plain()) {
                    // A letter or two and a reference, as the learner writes them.
                    const Style::Piece &first = s.pieces()[entry.firstPiece];
                    text = s.text(first.offset, first.length);
                    const Style::Piece &ref = s.pieces()[entry.firstPiece + entry.pieceCount - 1];
                    const auto [it, added] = index.emplace(ref.list, static_cast<std::int32_t>(todo.size()));
                    if (added) {
                        todo.push_back(ref.list);
                        nodes.emplace_back();
                    }
                    next = it->second;
                }
                node.texts.push_back(text);
                node.next.push_back(next);
            }
            nodes[static_cast<std::size_t>(index[todo[k]])] = std::move(node);
        }
    }
    // Nothing checks the buffer's end, so it must hold the longest possible name. The fixed seed
    // makes each call with the same count draw the same names.
    std::size_t run(int names, char *buffer) const
    {
        Xoshiro256 engine(42);
        std::size_t sink = 0;
        for (int n = 0; n < names; ++n) {
            char *p = buffer;
            for (std::int32_t at = start; at >= 0;) {
                const Node &node = nodes[static_cast<std::size_t>(at)];
                std::size_t i = 0;
                // A list with a single entry needs no choice, so no random number is spent on it.
                if (node.texts.size() > 1) {
                    const double target = engine.nextDouble() * node.cumulative.back();
                    // Picks the first running sum above the target. With weights 3, 1, 2 the sums
                    // are 3, 4, 6; a draw of 0.5 gives target 3, which is not below the first sum,
                    // so entry 1 is chosen. If the target reached the last sum, the search would
                    // return the end, and min brings it back to the last entry.
                    i = std::min(node.texts.size() - 1,
                                 std::size_t(std::upper_bound(node.cumulative.begin(), node.cumulative.end(), target)
                                             - node.cumulative.begin()));
                }
                std::memcpy(p, node.texts[i].data(), node.texts[i].size());
                p += node.texts[i].size();
                at = node.next[i];
            }
            // Feeding the length and first byte into the result keeps the compiler from dropping
            // the copies as unused work.
            sink += std::size_t(p - buffer) + std::size_t(buffer[0]);
        }
        return sink;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_learn CARTELLA_DEI_SORGENTI\n");
        return 2;
    }
    const std::string root = std::string(argv[1]) + "/";
    std::size_t sink = 0;
    std::printf("closeness: mean ln-probability a letter (the end included) under a letter-trigram model of the\n"
                "held-out half, add-one; variety: distinct among the first 200; shape: KS distance of the lengths\n"
                "from the held-out lengths; back: learned examples among the 2,000; tripled: a letter three times\n\n");
    bool met = true;
    for (const Source &source : kSources) {
        std::vector<std::string> all;
        for (const char *f : source.files) {
            const learn::ExampleFile file = learn::LoadExamples(root + f);
            all.insert(all.end(), file.names.begin(), file.names.end());
        }
        std::vector<std::string> learnt, held;
        // Even positions are learned from and odd ones held out, so with an odd total the learning
        // half has one more: 5 names give 3 and 2.
        for (std::size_t i = 0; i < all.size(); ++i)
            (i % 2 ? held : learnt).push_back(all[i]);
        const bench::HeldOut judgeBy(held, all);
        const learn::Learned learned = learnFrom(learnt);
        const auto style = styleOf(learned);
        if (!style)
            return 1;
        const NameMaker maker(style);
        const StyleBounds bounds = BoundStyle(maker);
        ClockRandom random(2026);
        // Each chain has its own engine, so however many numbers one consumes, the other's
        // sequence does not shift.
        Xoshiro256 engine2(2026), engine3(2026);
        const bench::LetterChainBaseline chain2(learnt, 2), chain3(learnt, 3);
        std::vector<std::string> ours, two, three;
        for (int i = 0; i < 2000; ++i) {
            ours.push_back(maker.compose(random));
            two.push_back(chain2.draw(engine2));
            three.push_back(chain3.draw(engine3));
        }
        std::printf("%s: %zu names, %zu to learn, %zu held out; learned style %zu bytes, %s derivations%s\n",
                    source.name, all.size(), learnt.size(), held.size(), learned.text.size(),
                    MassText(bounds.derivations).c_str(), bounds.enumerable ? " (exact figures)" : " (bounds only)");
        std::printf("  %-14s %9s %8s %8s %6s %8s\n", "", "closeness", "variety", "shape", "back", "tripled");
        const Row o = judge(judgeBy, ours, learnt), c2 = judge(judgeBy, two, learnt), c3 = judge(judgeBy, three, learnt);
        print("learned", o);
        print("chain order 2", c2);
        print("chain order 3", c3);
        // Only order 2 sets the bar; order 3 is printed for comparison. Closeness is a mean
        // logarithm, so higher is better: -2.1 beats -2.3. A missed target changes the printed
        // verdict, not the exit code.
        const bool ok = o.closeness >= c2.closeness && o.variety >= c2.variety && o.shape <= 0.15 && o.back == 0 && o.tripled == 0;
        // Shows how far apart two halves of the same list already are, which puts the 0.15 limit
        // on shape in proportion.
        std::printf("  the learning half's own lengths against the held-out ones: %.3f\n", judgeBy.shape(learnt));
        std::printf("  targets (closeness and variety at least order 2's, shape at most 0.15, none back, none tripled): %s\n\n",
                    ok ? "met" : "MISSED");
        met = met && ok;
    }
    std::printf("every target on every list: %s\n\n", met ? "met" : "MISSED");

    for (std::size_t n : {std::size_t(10000), std::size_t(100000)}) {
        const std::vector<std::string> names = manyNames(n);
        learn::Learned learned;
        double best = 1e18;
        // The small size is timed three times and the lowest figure kept, to shed noise; the large
        // one runs once.
        for (int round = 0; round < (n > 10000 ? 1 : 3); ++round) {
            const double t0 = processorNs();
            learned = learnFrom(names);
            best = std::min(best, (processorNs() - t0) / 1e6);
        }
        const auto style = styleOf(learned);
        std::printf("learning %zu different examples: %.0f ms (target for 10,000: under 1 s); style %zu bytes, %zu lists, %s derivations\n",
                    n, best, learned.text.size(), style ? style->lists().size() : 0,
                    style ? MassText(BoundStyle(NameMaker(style)).derivations).c_str() : "-");
    }

    // Here the whole list is learned from, with no held-out half, since only speed is measured.
    std::vector<std::string> italian;
    for (const std::string &n : learn::LoadExamples(root + "bench/data/italiani.txt").names)
        italian.push_back(n);
    const learn::Learned learned = learnFrom(italian);
    learn::LearnOptions keep;
    keep.keepExamples = true;
    const learn::Learned unfiltered = learnFrom(italian, keep);
    std::printf("\nnames a second, learned from the Italian list, against a bare walk of the same lists\n");
    std::printf("%-34s %12s %10s %10s %8s\n", "", "names/s", "ns/name", "bare ns", "ratio");
    // The pairs hold pointers, so the learned styles are not copied; both outlive the loop.
    for (const auto &[what, l] : {std::pair<const char *, const learn::Learned *>{"examples left out (nomi esclusi)", &learned},
                                  {"examples allowed (no filter)", &unfiltered}}) {
        const auto style = styleOf(*l);
        const NameMaker maker(style);
        // Starts from the maker's own start list, so both loops walk the same lists. The walk
        // never checks for examples, so in the first row the ratio also includes whatever leaving
        // them out costs.
        const Walk walk(*style, maker.start());
        std::vector<char> buffer(maker.room());
        double bare = 1e9, name = 1e9;
        // The two loops take turns and each keeps its lowest time, so a slow spell on the machine
        // is less likely to distort just one side of the ratio.
        for (int turn = 0; turn < 5; ++turn) {
            bare = std::min(bare, bestNs([&](int k) { return walk.run(k, buffer.data()); }, 1'000'000, sink));
            name = std::min(name, bestNs([&](int k) { return bench::makerLoop(maker, k, buffer.data()); }, 1'000'000, sink));
        }
        // The ratio is bare time over maker time: 20 ns against 25 ns prints 0.80, with 40,000,000
        // names a second.
        std::printf("%-34s %12.0f %10.2f %10.2f %8.2f\n", what, 1e9 / name, name, bare, bare / name);
    }
    // Using sink in the exit code gives the timed loops a visible result.
    return sink == 0 ? 1 : 0;
}
