// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "style_choice.h"

#include "builtin_styles.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace orvaldi::nomi {
namespace {

// Turns the text given for a style into a Chosen, then into a NameMaker, and words the messages
// about both. resolve tries the built-in words, then a number, then a file path, and last a stem
// looked up through styleFiles. Its Chosen goes to variantOf for a variant index, and both go on
// to makerOf. A null Chosen::file marks a built-in style, and input that cannot be used leaves as
// a UsageError or StyleFileError.
struct StyleWord {
    const char *word;
    std::uint16_t style;
};
// The style menu's words, in its order; the first word of a style is the one
// the program writes back.
constexpr StyleWord kStyleWords[] = {
    {"generici", 1}, {"accentati", 2}, {"nani", 3}, {"nani-maschi", 3}, {"nane", 4},
    {"nani-femmine", 4}, {"elfi", 5}, {"gnomi", 6}, {"halfling", 7}, {"orchi", 8},
    {"umani", 9}, {"locande", kInnStyle},
};

std::string builtinWords()
{
    // Written by hand, not built from kStyleWords: a word added to the table must be added here
    // too, or the error messages will not offer it.
    return "generici, accentati, nani, nane, elfi, gnomi, halfling, orchi, umani, locande, o 1-9 e 99";
}

Chosen loadFile(const std::string &path, const std::string &shown)
{
    StyleLoad load = LoadStyleFile(path);
    // One reported problem is enough to refuse the file, even if a style came back with it.
    if (!load.problems.empty() || !load.style)
        throw StyleFileError{std::move(load.problems)};
    return {0, std::move(load.style), "\"" + shown + "\"", shown};
}

Chosen byStem(const std::string &stem, StyleFiles styleFiles)
{
    std::string stems;
    for (const StyleFileEntry &entry : styleFiles ? styleFiles() : std::vector<StyleFileEntry>()) {
        // The first entry with this stem wins, so the order of styleFiles settles duplicates. The
        // stems gathered on the way serve only the error message.
        if (entry.stem == stem)
            return loadFile(entry.path, stem);
        stems += (stems.empty() ? "" : ", ") + entry.stem;
    }
    throw UsageError{"stile sconosciuto: \"" + stem + "\" (stili: " + builtinWords()
                     + (stems.empty() ? std::string() : "; nella cartella degli stili: " + stems)
                     + "; o il percorso di un file di stile)"};
}

} // namespace

bool endsWithTxt(const std::string &s)
{
    // Without this test, size() - 4 would wrap round for a short name and substr would throw.
    if (s.size() < 4)
        return false;
    std::string end = s.substr(s.size() - 4);
    // The cast to unsigned char matters: tolower is undefined for negative values, which UTF-8
    // bytes can be where char is signed.
    for (char &c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".txt";
}

const char *wordOf(std::uint16_t style)
{
    for (const auto &w : kStyleWords)
        if (w.style == style)
            return w.word;
    return "?";
}

Chosen builtinChoice(std::uint16_t style) { return {style, nullptr, wordOf(style), wordOf(style)}; }

Chosen resolve(const std::string &given, StyleFiles styleFiles)
{
    // An alias keeps its spelling in given but is shown by its first word: "nani-maschi" gives
    // style 3, shown as "nani".
    for (const auto &w : kStyleWords)
        if (given == w.word)
            return {w.style, nullptr, wordOf(w.style), given};
    if (given.empty())
        throw UsageError{"stile vuoto (stili: " + builtinWords() + ", o un file di stile)"};
    // Text made only of digits never reaches the file lookup, so a file named "12" has to be given
    // as "./12".
    if (given.find_first_not_of("0123456789") == std::string::npos) {
        unsigned number = 0;
        // The cap keeps long input from overflowing, and from wrapping in the 16-bit cast: "65537"
        // goes 6, 65, 655, 1000, 1000 instead of ending up as style 1.
        for (char c : given)
            number = std::min(1000u, number * 10 + static_cast<unsigned>(c - '0'));
        if (IsKnownStyle(static_cast<std::uint16_t>(number)))
            return {static_cast<std::uint16_t>(number), nullptr, wordOf(static_cast<std::uint16_t>(number)), given};
        throw UsageError{"stile sconosciuto: \"" + given + "\" (stili: " + builtinWords() + ")"};
    }
    std::error_code error;
    // The path is UTF-8, which a narrow path on Windows is not.
    const bool isFile = std::filesystem::is_regular_file(std::filesystem::path(std::u8string(given.begin(), given.end())), error);
    // A bare name is a stem only if no regular file has that name; an existing file "nordici" in
    // the working directory comes before the stem "nordici".
    if (given.find_first_of("/\\") == std::string::npos && !endsWithTxt(given) && !isFile)
        return byStem(given, styleFiles);
    if (!isFile)
        throw UsageError{"file di stile non trovato: \"" + given + "\""};
    return loadFile(given, given);
}

std::size_t variantOf(const Chosen &chosen, const std::optional<std::string> &label)
{
    if (!label)
        return NameMaker::kOutput;
    if (!chosen.file)
        throw UsageError{"--variante vale solo per gli stili da file (-s FILE)"};
    const auto &variants = chosen.file->variants();
    if (variants.empty())
        throw UsageError{"lo stile " + chosen.shown + " non ha varianti: --variante non serve"};
    std::string labels;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // The index returned is a position in variants(), valid only for this same style; labels
        // must match exactly.
        if (variants[i].label == *label)
            return i;
        labels += (i ? ", " : "") + variants[i].label;
    }
    throw UsageError{"variante sconosciuta: \"" + *label + "\" (varianti di " + chosen.shown + ": " + labels + ")"};
}

NameMaker makerOf(const Chosen &chosen, std::size_t variant, const StyleFilters &extra)
{
    if (chosen.file)
        return NameMaker(chosen.file, variant, extra);
    if (extra.empty())
        return NameMaker(chosen.builtin);
    // variant is not passed on here: for a built-in style variantOf returns kOutput or throws.
    return NameMaker(Style::Builtin(chosen.builtin), NameMaker::kOutput, extra);
}

std::string hex8(std::uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08" PRIx32, v);
    return buf;
}

std::string derivationsText(const StyleBounds &bounds)
{
    // Once the count has overflowed, bounds.derivations is not read; the text names the largest
    // Mass as a lower limit.
    if (bounds.derivationsOverflow)
        return "più di " + MassText(std::numeric_limits<Mass>::max());
    return MassText(bounds.derivations);
}

std::string describeFilters(const StyleFilters &filters)
{
    std::string text;
    // A minimum of 0 and the largest size_t mean no bound. Limits 3 and 12 with "x" excluded give:
    // lunghezza 3-12, senza "x". With no filter the text is empty.
    const bool low = filters.minLength > 0;
    const bool high = filters.maxLength != std::numeric_limits<std::size_t>::max();
    if (low && high)
        text = "lunghezza " + std::to_string(filters.minLength) + "-" + std::to_string(filters.maxLength);
    else if (low)
        text = "lunghezza almeno " + std::to_string(filters.minLength);
    else if (high)
        text = "lunghezza al massimo " + std::to_string(filters.maxLength);
    if (!filters.excluded.empty()) {
        text += text.empty() ? "senza " : ", senza ";
        for (std::size_t i = 0; i < filters.excluded.size(); ++i)
            text += (i ? ", \"" : "\"") + Cp1252ToUtf8(filters.excluded[i]) + "\"";
    }
    return text;
}

std::string nothingPasses(const std::string &shown, const NameMaker &maker)
{
    return "nessun nome dello stile " + shown + " passa i filtri (" + describeFilters(maker.filters())
           + "): non c'è lista da fare";
}

} // namespace orvaldi::nomi
