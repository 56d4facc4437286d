// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "style_choice.h"

#include "style_folder.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace orvaldi::nomi {
namespace {

// Turns the style argument into a Chosen and that into a NameMaker, and checks style files on
// request. resolve() comes first; its result goes to variantOf() for the variant's index, and both
// go to makerOf(). In a Chosen, a non-null file decides and the built-in number counts only
// without one. A wrong argument ends in UsageError and a file that fails to load in
// StyleFileError, while verifyFiles() writes the problems out and goes on to the next file.
Chosen loadFile(const std::string &path, const std::string &shown)
{
    StyleLoad load = LoadStyleFile(path);
    if (!load.problems.empty() || !load.style)
        throw StyleFileError{std::move(load.problems)};
    return {0, std::move(load.style), "\"" + shown + "\"", shown};
}

// Only 1 takes the singular: 1 gives "1 lista", 0 gives "0 liste".
std::string counted(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Lists without a name are left out of the count; each comparison adds 0 or 1.
std::size_t namedLists(const Style &style)
{
    std::size_t named = 0;
    for (const Style::List &list : style.lists())
        named += !list.name.empty();
    return named;
}

} // namespace

// Pads with zeros to eight lowercase digits: 255 gives "000000ff".
std::string hex8(std::uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08" PRIx32, v);
    return buf;
}

Chosen resolve(const StyleArg &arg)
{
    switch (arg.kind) {
    case StyleArg::Builtin: return {arg.builtin, nullptr, wordOf(arg.builtin), arg.text};
    case StyleArg::Path: {
        std::error_code error;
        // The error_code overload does not throw, so a path that cannot be examined gets the same
        // message as a missing file or a folder.
        if (!std::filesystem::is_regular_file(arg.text, error))
            throw UsageError{"file di stile non trovato: \"" + arg.text + "\""};
        return loadFile(arg.text, arg.text);
    }
    case StyleArg::Word: break;
    }
    std::string stems;
    // The first entry with this stem wins, in the order FindStyleFiles() returns them. The stems
    // passed on the way are kept only for the message below, which is reached when none matched.
    for (const StyleFileEntry &entry : FindStyleFiles()) {
        if (entry.stem == arg.text)
            return loadFile(entry.path, arg.text);
        stems += (stems.empty() ? "" : ", ") + entry.stem;
    }
    throw UsageError{"stile sconosciuto: \"" + arg.text + "\" (stili: " + builtinWords()
                     + (stems.empty() ? std::string() : "; nella cartella degli stili: " + stems)
                     + "; o il percorso di un file di stile)"};
}

// Gives the position of the label in the file's variants, or kOutput without a label. With a
// label, chosen.file must be set, since it is dereferenced without a check.
std::size_t variantOf(const Chosen &chosen, const std::optional<std::string> &label)
{
    if (!label)
        return NameMaker::kOutput;
    const auto &variants = chosen.file->variants();
    if (variants.empty())
        throw UsageError{"lo stile " + chosen.shown + " non ha varianti: --variante non serve"};
    std::string labels;
    for (std::size_t i = 0; i < variants.size(); ++i) {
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
    // A built-in style without extra filters is made from its number alone; with filters it goes
    // through a Style object, the form that takes them. The variant argument plays no part for
    // built-in styles.
    if (extra.empty())
        return NameMaker(chosen.builtin);
    return NameMaker(Style::Builtin(chosen.builtin), NameMaker::kOutput, extra);
}

std::string derivationsText(const StyleBounds &bounds)
{
    // After an overflow the count is not usable as a figure, so the largest Mass is given as a
    // lower bound.
    if (bounds.derivationsOverflow)
        return "più di " + MassText(std::numeric_limits<Mass>::max());
    return MassText(bounds.derivations);
}

std::string nothingPasses(const std::string &shown, const NameMaker &maker)
{
    return "nessun nome dello stile " + shown + " passa i filtri (" + describeFilters(maker.filters())
           + "): non c'è lista da fare";
}

bool verifyFiles(const std::vector<std::string> &files, const Layout &layout, Output &out)
{
    const std::string eol = layout.crlf ? "\r\n" : "\n";
    bool clean = true;
    for (const std::string &file : files) {
        const StyleLoad load = LoadStyleFile(file);
        std::string text;
        // A load that gives no style counts as failed even if it lists no problem. One failure
        // makes the final result false, whatever the later files give.
        if (!load.problems.empty() || !load.style) {
            clean = false;
            for (const StyleProblem &problem : load.problems)
                text += FormatProblem(problem) + eol;
        } else {
            const Style &style = *load.style;
            text = file + ": nessun problema (" + counted(namedLists(style), "lista", "liste");
            if (!style.variants().empty())
                text += ", " + counted(style.variants().size(), "variante", "varianti");
            const NameMaker maker(load.style);
            const StyleBounds bounds = BoundStyle(maker);
            // Counting different texts means listing every outcome, so it is done only when the
            // bounds allow it; otherwise the number of derivations is shown, which may count the
            // same text more than once.
            if (bounds.enumerable)
                text += ", " + counted(EnumerateOutcomes(maker).size(), "testo diverso", "testi diversi");
            else
                text += ", " + derivationsText(bounds) + " derivazioni, troppe per contare i testi diversi";
            text += ")" + eol;
        }
        // The whole report of a file is built as UTF-8 and converted once here, file names and
        // problems included.
        out.write(layout.encoding == Encoding::Utf8 ? text : Utf8ToCp1252(text));
    }
    return clean;
}

} // namespace orvaldi::nomi
