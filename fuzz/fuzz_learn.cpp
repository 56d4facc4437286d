// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The learner on arbitrary bytes: the reader of example files, then the
// style learned from what it kept. The first byte picks the options; lines
// "==" split the rest into files, one a variant, and with the surname bit
// the last one is the surnames. A learned style must read back as a style,
// and no name drawn from it may be an example, hold a letter three times in
// a row, or fall outside the style's own figures; each text the style can
// make is checked the same way.

#include "learn.h"
#include "name_maker.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what, std::string_view detail = {})
{
    std::fprintf(stderr, "%s: %.*s\n", what, int(detail.size()), detail.data());
    std::abort();
}

constexpr orvaldi::Mass kWalkLimit = 20000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned options = data[0];
    std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t split = rest.find("\n==\n");
        parts.push_back(rest.substr(0, split));
        if (split == std::string_view::npos || parts.size() == 4)
            break;
        rest.remove_prefix(split + 4);
    }
    const bool withSurnames = (options & 8) && parts.size() > 1;
    std::vector<orvaldi::learn::ExampleFile> files;
    for (std::size_t i = 0; i + (withSurnames ? 1 : 0) < parts.size(); ++i) {
        files.push_back(orvaldi::learn::ReadExamples(parts[i], "esempi" + std::to_string(i) + ".txt"));
        for (const orvaldi::StyleProblem &w : files.back().warnings)
            (void)orvaldi::learn::FormatWarning(w);
    }
    const orvaldi::learn::ExampleFile surnames =
        withSurnames ? orvaldi::learn::ReadExamples(parts.back(), "cognomi.txt") : orvaldi::learn::ExampleFile{};
    orvaldi::learn::LearnOptions o;
    o.context = 1 + static_cast<int>(options & 3);
    o.keepExamples = options & 4;
    if (options & 16)
        o.maxLength = 3 + (options >> 5);
    // A small budget: quick runs, and every style small enough to walk.
    o.budget = (options & 0x80) ? 20000 : 2000;
    const orvaldi::learn::Learned learned = orvaldi::learn::LearnStyle(files, withSurnames ? &surnames : nullptr, o);
    if (learned.text.empty() == learned.errors.empty())
        fail("neither a style nor an error, or both");
    for (const orvaldi::StyleProblem &e : learned.errors)
        if (e.message.rfind("lo stile imparato non si legge", 0) == 0)
            fail("a learned style that does not read back", e.message);
    if (!learned.style)
        return 0;

    std::set<std::string> examples;
    for (const orvaldi::learn::ExampleFile &f : files)
        for (const std::string &n : f.names)
            examples.insert(orvaldi::FoldForFilter(n));
    std::set<std::string> surnameExamples;
    for (const std::string &n : surnames.names)
        surnameExamples.insert(orvaldi::FoldForFilter(n));
    // Where an example holds a blank a learned part may too, and a name no
    // longer says where its surname starts: then only one-word parts are
    // checked for a surname handed back.
    bool oneWordParts = true;
    for (const std::string &n : surnames.names)
        oneWordParts = oneWordParts && n.find(' ') == std::string::npos;
    for (const orvaldi::learn::ExampleFile &f : files)
        for (const std::string &n : f.names)
            oneWordParts = oneWordParts && n.find(' ') == std::string::npos;
    auto check = [&](const std::string &name) {
        std::string lower = name;
        for (char &c : lower)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        for (std::size_t i = 2; i < lower.size(); ++i)
            if (lower[i] == lower[i - 1] && lower[i] == lower[i - 2])
                fail("a letter three times in a row", name);
        if (o.keepExamples)
            return;
        if (!withSurnames && examples.count(orvaldi::FoldForFilter(name)))
            fail("an example handed back", name);
        if (withSurnames) {
            const std::size_t blank = name.rfind(' ');
            if (blank == std::string::npos)
                fail("a name without its surname", name);
            if (oneWordParts && surnameExamples.count(orvaldi::FoldForFilter(name.substr(blank + 1))))
                fail("a surname example handed back", name);
        }
    };
    const orvaldi::NameMaker maker(learned.style);
    orvaldi::ClockRandom random(11);
    std::vector<std::string> drawn;
    try {
        for (int i = 0; i < 16; ++i) {
            drawn.push_back(maker.compose(random));
            check(drawn.back());
        }
    } catch (const std::runtime_error &) {
        // Filters that keep almost nothing give up: a documented end.
    }
    const orvaldi::StyleBounds bounds = orvaldi::BoundStyle(maker);
    if (!bounds.enumerable || bounds.derivations > kWalkLimit)
        return 0;
    const orvaldi::StyleOutcomes outcomes = orvaldi::EnumerateOutcomes(maker);
    std::set<std::string> texts(outcomes.texts.begin(), outcomes.texts.end());
    for (const std::string &t : outcomes.texts)
        check(t);
    for (const std::string &n : drawn)
        if (!texts.count(n))
            fail("a drawn name outside the style's texts", n);
    return 0;
}
