// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "learn.h"

#include "describe.h"
#include "exclusion.h"
#include "letters.h"
#include "style_writer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace orvaldi::learn {
namespace {

std::string stemOf(const std::string &path)
{
    std::string stem = path;
    if (const auto slash = stem.find_last_of("/\\"); slash != std::string::npos)
        stem.erase(0, slash + 1);
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    // A label lives in "variante LABEL = list": no "=" and no comment.
    for (char &c : stem)
        if (c == '=' || c == '/')
            c = '-';
    return stem.empty() ? "nomi" : stem;
}

// Capitals as the examples have them: most start with one, and most words
// after the first do too.
Capitals capitalsOf(const std::vector<const ExampleFile *> &files)
{
    std::size_t names = 0, first = 0, words = 0, wordsUpper = 0;
    for (const ExampleFile *f : files)
        for (const std::string &name : f->names) {
            ++names;
            bool wordStart = true, firstLetter = true;
            for (unsigned char c : name) {
                if (IsLetter(c)) {
                    if (wordStart && firstLetter)
                        first += IsUpper(c);
                    else if (wordStart)
                        ++words, wordsUpper += IsUpper(c);
                    wordStart = firstLetter = false;
                } else if (c == ' ' || c == '-') {
                    wordStart = true;
                }
            }
        }
    if (first * 2 <= names)
        return Capitals::None;
    return words > 0 && wordsUpper * 2 > words ? Capitals::Words : Capitals::First;
}

std::string inventive(int context)
{
    return context > 1 ? "con più esempi, o con meno contesto (--contesto " + std::to_string(context - 1) + "), lo stile inventa di più"
                       : "con più esempi lo stile inventa di più";
}

struct Part {
    std::unique_ptr<LetterChain> chain;
    Plan plan;
    std::vector<double> counts; // examples of each length
    std::size_t examples = 0;
};

Part learnPart(const ExampleFile &file, const LearnOptions &o, double budget)
{
    Part part;
    std::vector<std::string> names;
    std::size_t shortest = limits::kNameChars, longest = 1;
    for (const std::string &name : file.names) {
        // The reader keeps no such line, but a caller's own list may.
        if (name.size() > limits::kNameChars
            || std::none_of(name.begin(), name.end(), [](char c) { return IsLetter(static_cast<unsigned char>(c)); }))
            continue;
        names.push_back(Lowered(name));
        shortest = std::min(shortest, name.size());
        longest = std::max(longest, name.size());
    }
    const std::size_t low = o.minLength ? o.minLength : shortest;
    const std::size_t high = std::max(low, o.maxLength ? std::min(o.maxLength, limits::kNameChars) : longest);
    part.counts.assign(high + 1, 0);
    for (const std::string &name : names)
        if (name.size() >= low && name.size() <= high)
            part.counts[name.size()] += 1;
    // A length of the range no example has is kept, as rare as half an example.
    for (std::size_t length = low; length <= high; ++length)
        part.counts[length] = std::max(part.counts[length], 0.5);
    part.chain = std::make_unique<LetterChain>(names, o.context);
    part.plan = PlanNames(*part.chain, low, high, part.counts, budget);
    part.examples = file.names.size();
    return part;
}

} // namespace

Learned LearnStyle(const std::vector<ExampleFile> &files, const ExampleFile *surnames, const LearnOptions &o)
{
    Learned out;
    std::vector<const ExampleFile *> all;
    for (const ExampleFile &f : files)
        all.push_back(&f);
    if (surnames)
        all.push_back(surnames);
    std::size_t total = 0;
    for (const ExampleFile *f : all) {
        if (f->refusal) {
            out.errors.push_back(*f->refusal);
            continue;
        }
        out.warnings.insert(out.warnings.end(), f->warnings.begin(), f->warnings.end());
        out.leftOut += f->leftOut;
        total += f->names.size();
        if (f->names.size() < limits::kFewest)
            out.errors.push_back({f->file, 1, 1, "troppo pochi esempi: " + std::to_string(f->names.size()),
                                  "ne servono almeno " + std::to_string(limits::kFewest)
                                      + " per imparare uno stile"});
    }
    if (total > limits::kExamples)
        out.errors.push_back({all.front()->file, 1, 1, "troppi esempi: " + std::to_string(total),
                              "al massimo " + std::to_string(limits::kExamples) + " in tutto"});
    if (files.empty())
        out.errors.push_back({"", 0, 0, "nessun file di esempi", {}});
    if (!out.errors.empty())
        return out;

    // The whole style within the budget: with a surname the ways multiply,
    // and each part gets the root of its share.
    const double share = o.budget / static_cast<double>(files.size());
    const double budget = surnames ? std::sqrt(share) : share;
    std::vector<Part> parts;
    for (const ExampleFile &f : files) {
        parts.push_back(learnPart(f, o, budget));
        out.examples += f.names.size();
    }
    std::optional<Part> surnamePart;
    if (surnames) {
        surnamePart = learnPart(*surnames, o, budget);
        out.surnames = surnames->names.size();
    }

    // Every example of every file, once as the filters see it; those some
    // part can spell go in the list of names left out, and each length is
    // drawn more often as the examples take more of it.
    std::map<std::string, std::string> folded; // folded -> as first written
    for (const ExampleFile &f : files)
        for (const std::string &name : f.names)
            folded.emplace(FoldForFilter(name), name);
    std::vector<std::string> keys;
    for (const auto &[key, name] : folded)
        keys.push_back(key);
    std::vector<bool> spelled(keys.size(), false);
    if (!o.keepExamples && surnames) {
        // A name and a surname are never one example: each part leaves its
        // own examples out.
        for (Part &part : parts)
            RemoveSpelled(part.plan, keys);
        std::set<std::string> foldedSurnames;
        for (const std::string &name : surnames->names)
            foldedSurnames.insert(FoldForFilter(name));
        RemoveSpelled(surnamePart->plan, std::vector<std::string>(foldedSurnames.begin(), foldedSurnames.end()));
    }
    if (!o.keepExamples && !surnames)
        for (Part &part : parts) {
            const Spelled s = SpellExamples(part.plan, keys);
            for (std::size_t i = 0; i < keys.size(); ++i)
                spelled[i] = spelled[i] || s.spelled[i];
            // At most ten times as often, so a length the examples all but
            // fill does not draw again and again for its few other names.
            for (std::size_t length = 0; length < part.counts.size() && length < s.byLength.size(); ++length) {
                const double pass = 1 - s.byLength[length];
                part.counts[length] = pass > 1e-9 ? part.counts[length] / std::max(pass, 0.1) : 0;
            }
        }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        bool any = false;
        for (std::size_t length = 0; length < parts[i].counts.size(); ++length)
            any = any || (parts[i].counts[length] > 0 && length < parts[i].plan.roots.size() && parts[i].plan.roots[length] >= 0);
        if (!any)
            out.errors.push_back({files[i].file, 1, 1, "gli esempi sono tutti i nomi che lo stile saprebbe fare",
                                  inventive(o.context)});
    }
    if (surnamePart) {
        bool any = false;
        for (std::int32_t root : surnamePart->plan.roots)
            any = any || root >= 0;
        if (!any)
            out.errors.push_back({surnames->file, 1, 1, "i cognomi degli esempi sono tutti i cognomi che lo stile saprebbe fare",
                                  inventive(o.context)});
    }
    if (!out.errors.empty())
        return out;

    StyleSheet sheet;
    sheet.name = o.name;
    sheet.capitals = capitalsOf(all);
    // A surname is a word of its own.
    if (surnames && sheet.capitals == Capitals::First)
        sheet.capitals = Capitals::Words;
    std::set<std::string> taken{"orvaldi", "output", "esempi"};
    for (std::size_t i = 0; i < files.size(); ++i) {
        WrittenPart w;
        w.label = stemOf(files[i].file);
        w.id = Identifier(w.label, taken);
        w.plan = &parts[i].plan;
        w.chain = parts[i].chain.get();
        w.lengths = parts[i].counts;
        w.weight = static_cast<double>(parts[i].examples);
        sheet.parts.push_back(std::move(w));
    }
    if (surnamePart) {
        WrittenPart w;
        w.id = Identifier("cognomi", taken);
        w.plan = &surnamePart->plan;
        w.chain = surnamePart->chain.get();
        w.lengths = surnamePart->counts;
        sheet.surnames = std::move(w);
    }
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (spelled[i])
            sheet.excluded.push_back(folded[keys[i]]);
    out.excluded = sheet.excluded.size();
    std::size_t shortest = limits::kNameChars, longest = 0;
    for (const Part &part : parts) {
        for (std::size_t length = 0; length < part.plan.roots.size(); ++length)
            if (part.plan.roots[length] >= 0 && part.counts[length] > 0)
                shortest = std::min(shortest, length), longest = std::max(longest, length);
    }
    sheet.header = HeaderLines(files, surnames, o, out, shortest, longest);
    out.text = WriteStyle(sheet);
    // What is written must read back as a style; a file that would not is
    // never handed out.
    StyleLoad check = ParseStyle(out.text, "imparato.txt", "imparato");
    if (!check.style) {
        for (StyleProblem &p : check.problems)
            out.errors.push_back({p.file, p.line, p.column, "lo stile imparato non si legge: " + p.message, p.hint});
        out.text.clear();
        return out;
    }
    out.style = std::move(check.style);
    return out;
}

} // namespace orvaldi::learn
