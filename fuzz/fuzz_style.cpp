// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The style-file reader on arbitrary bytes, and then whatever a style that
// came out of it is used for: names from its start list and each variant,
// its bounds, and, when small, every text it can give and a list without
// repeats drawn as large styles draw them. Names are checked against what
// the style says of itself, and the same file saved with CR LF and a
// byte-order mark must mean the same style, so a wrong answer aborts as
// surely as a bad read or write does.

#include "distinct_draw.h"
#include "random_source.h"
#include "name_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Small enough that a run stays fast, large enough to reach the walk.
constexpr orvaldi::Mass kWalkLimit = 20000;
constexpr int kNames = 8;
// A filter that rejects nearly everything would spend a million tries a
// name; a draw budget keeps one input from stalling the run.
constexpr long kDrawBudget = 200000;

struct OutOfDraws {};

class BudgetRandom {
public:
    explicit BudgetRandom(std::uint64_t seed) : random_(seed) {}
    double next()
    {
        if (++draws_ > kDrawBudget)
            throw OutOfDraws{};
        return random_.next();
    }

private:
    orvaldi::ClockRandom random_;
    long draws_ = 0;
};

[[noreturn]] void fail(const char *what, std::string_view detail = {})
{
    std::fprintf(stderr, "%s: %.*s\n", what, int(detail.size()), detail.data());
    std::abort();
}

void exercise(const std::shared_ptr<const orvaldi::Style> &style, std::size_t variant)
{
    const orvaldi::NameMaker maker(style, variant);
    const std::size_t room = maker.room();
    // Exactly the room the maker asks for, so one byte more is caught.
    const auto buffer = std::make_unique<char[]>(room);
    const std::size_t shortest = style->minLength(maker.start());
    const std::size_t longest = style->maxLength(maker.start());
    if (shortest > longest || longest > room || longest > orvaldi::limits::kNameChars)
        fail("lengths disagree");

    std::vector<std::string> drawn;
    try {
        BudgetRandom random(20260101 + variant);
        for (int i = 0; i < kNames; ++i) {
            const char *end = maker.write(buffer.get(), random);
            const std::size_t length = static_cast<std::size_t>(end - buffer.get());
            if (length > room)
                fail("a name longer than its room");
            drawn.emplace_back(buffer.get(), length);
            if (length < shortest || length > longest)
                fail("a name outside the style's lengths", drawn.back());
            if (!maker.filters().accepts(drawn.back()))
                fail("a name the filters refuse", drawn.back());
        }
    } catch (const OutOfDraws &) {
    } catch (const std::runtime_error &) {
        // The filters found nothing in their tries: a documented end.
    }

    // Text through the RandomSource seam is the same name as in a buffer.
    if (!maker.filtered()) {
        orvaldi::ClockRandom a(7), b(7);
        const std::string composed = maker.compose(a);
        if (composed != std::string_view(buffer.get(), static_cast<std::size_t>(maker.write(buffer.get(), b) - buffer.get())))
            fail("compose and write differ", composed);
    }

    const orvaldi::StyleBounds bounds = orvaldi::BoundStyle(maker);
    if (bounds.minLength > bounds.maxLength || bounds.maxLength > room)
        fail("bounds: lengths disagree");
    if (!bounds.derivationsOverflow && bounds.derivations == 0)
        fail("bounds: no way to draw a name");
    // The likeliest way is at least as likely as the average one. Its chance
    // is kept as a power of ten, which stays finite where the double of the
    // chance itself rounds to 0.
    if (!(bounds.topDerivationLog10 <= 1e-9 && std::isfinite(bounds.topDerivationLog10)))
        fail("bounds: chance of the likeliest way outside (0, 1]");
    if (!(bounds.topDerivation >= 0 && bounds.topDerivation <= 1))
        fail("bounds: chance of the likeliest way outside [0, 1]");
    if (!bounds.derivationsOverflow
        && bounds.topDerivationLog10 + std::log10(static_cast<double>(bounds.derivations)) < -1e-9)
        fail("bounds: the likeliest way less likely than the average one");
    if (!bounds.enumerable || bounds.derivationsOverflow || bounds.derivations > kWalkLimit)
        return;

    const orvaldi::StyleOutcomes outcomes = orvaldi::EnumerateOutcomes(maker);
    if (outcomes.texts.size() != outcomes.weights.size())
        fail("outcomes: texts and weights differ in number");
    if (outcomes.size() > bounds.derivations)
        fail("outcomes: more texts than derivations");
    if (!std::is_sorted(outcomes.texts.begin(), outcomes.texts.end())
        || std::adjacent_find(outcomes.texts.begin(), outcomes.texts.end()) != outcomes.texts.end())
        fail("outcomes: texts not sorted or not different");
    orvaldi::Mass sum = 0;
    for (orvaldi::Mass w : outcomes.weights) {
        if (w == 0)
            fail("outcomes: a text of weight 0");
        sum += w;
    }
    if (sum != outcomes.total)
        fail("outcomes: weights do not add up to the total");
    for (const std::string &name : drawn)
        if (!std::binary_search(outcomes.texts.begin(), outcomes.texts.end(), name))
            fail("a drawn name is not among the outcomes", name);
    if (outcomes.size() == 0)
        return;

    // The likeliest text lies between the likeliest derivation and the bound
    // that lists without repeats of large styles rest on.
    const double top = std::log10(static_cast<double>(*std::max_element(outcomes.weights.begin(), outcomes.weights.end()))
                                  / static_cast<double>(outcomes.total));
    if (bounds.filtersPassAll && !(top <= bounds.topTextLog10 + 1e-9))
        fail("bounds: a text likelier than the bound on any text");
    if (!maker.filtered() && !(bounds.topDerivationLog10 <= top + 1e-9))
        fail("bounds: a derivation likelier than the likeliest text");
    // As many names as the bound allows, capped: a list of them has no repeat
    // at least half the time, so a hundred lists in a row with one would
    // mean a wrong bound.
    const std::uint64_t n = std::min<std::uint64_t>({orvaldi::DistinctWithoutWalk(bounds), outcomes.size(), 6});
    if (n < 2 || !bounds.filtersPassAll)
        return;
    orvaldi::ClockRandom random(99);
    std::vector<std::string> list;
    try {
        list = orvaldi::DrawDistinctNames(maker, n, random);
    } catch (const std::runtime_error &e) {
        fail("a list without repeats the bound promised", e.what());
    }
    std::sort(list.begin(), list.end());
    if (list.size() != n || std::adjacent_find(list.begin(), list.end()) != list.end())
        fail("a list without repeats that repeats or falls short");
    for (const std::string &name : list)
        if (!std::binary_search(outcomes.texts.begin(), outcomes.texts.end(), name))
            fail("a name of a list without repeats is not among the outcomes", name);
}

// The same file with CR LF line ends and a byte-order mark: the same style,
// the same fingerprint.
void resaved(std::string_view bytes, const orvaldi::Style &style)
{
    if (bytes.find('\r') != std::string_view::npos || bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return;
    std::string crlf = "\xEF\xBB\xBF";
    for (char c : bytes)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (crlf.size() > orvaldi::limits::kFileBytes)
        return;
    const orvaldi::StyleLoad again = orvaldi::ParseStyle(crlf, "fuzz.txt", "fuzz");
    if (!again.style)
        fail("saved with CR LF and a byte-order mark, the style has problems",
             again.problems.empty() ? std::string_view() : std::string_view(again.problems.front().message));
    if (again.style->fingerprint() != style.fingerprint())
        fail("saved with CR LF and a byte-order mark, the style has another fingerprint");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const orvaldi::StyleLoad load = orvaldi::ParseStyle(bytes, "fuzz.txt", "fuzz");
    for (const orvaldi::StyleProblem &problem : load.problems)
        (void)orvaldi::FormatProblem(problem);
    if (!load.style) {
        if (load.problems.empty())
            fail("neither a style nor a problem");
        return 0;
    }
    const auto &style = load.style;
    if (style->variants().size() > orvaldi::limits::kVariants)
        fail("too many variants");
    exercise(style, orvaldi::NameMaker::kOutput);
    for (std::size_t v = 0; v < style->variants().size(); ++v)
        exercise(style, v);
    resaved(bytes, *style);
    return 0;
}
