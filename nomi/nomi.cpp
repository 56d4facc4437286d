// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "nomi.h"
#include "options.h"

#include "distinct_draw.h"
#include "list_code.h"
#include "list_writer.h"
#include "name_generator.h"
#include "style.h"
#include "style_folder.h"
#include "style_outcomes.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#ifndef ORVALDI_VERSION
#define ORVALDI_VERSION "0"
#endif

namespace orvaldi::nomi {
namespace {

std::string errorText(int error)
{
    switch (error) {
    case ENOSPC: return "spazio esaurito sul dispositivo";
    case EBADF: return "l'uscita standard è chiusa";
    case EIO: return "errore di ingresso/uscita";
    case EFBIG: return "file troppo grande";
#ifdef EDQUOT
    case EDQUOT: return "quota del disco esaurita";
#endif
    case EACCES: return "permesso negato";
    default: return "errore di sistema " + std::to_string(error);
    }
}

// A style file with problems: they go to standard error, one a line.
struct StyleFileError {
    std::vector<StyleProblem> problems;
};

// The style a run draws from: a built-in one, or a style file's.
struct Chosen {
    std::uint16_t builtin = 0;
    std::shared_ptr<const Style> file;
    std::string shown; // how messages name it: elfi, "nordici.txt"
    std::string given; // the word or path as typed
};

std::string hex8(std::uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08" PRIx32, v);
    return buf;
}

Chosen loadFile(const std::string &path, const std::string &shown)
{
    StyleLoad load = LoadStyleFile(path);
    if (!load.problems.empty() || !load.style)
        throw StyleFileError{std::move(load.problems)};
    return {0, std::move(load.style), "\"" + shown + "\"", shown};
}

Chosen resolve(const StyleArg &arg)
{
    switch (arg.kind) {
    case StyleArg::Builtin: return {arg.builtin, nullptr, wordOf(arg.builtin), arg.text};
    case StyleArg::Path: {
        std::error_code error;
        if (!std::filesystem::is_regular_file(arg.text, error))
            throw UsageError{"file di stile non trovato: \"" + arg.text + "\""};
        return loadFile(arg.text, arg.text);
    }
    case StyleArg::Word: break;
    }
    std::string stems;
    for (const StyleFileEntry &entry : FindStyleFiles()) {
        if (entry.stem == arg.text)
            return loadFile(entry.path, arg.text);
        stems += (stems.empty() ? "" : ", ") + entry.stem;
    }
    throw UsageError{"stile sconosciuto: \"" + arg.text + "\" (stili: " + builtinWords()
                     + (stems.empty() ? std::string() : "; nella cartella degli stili: " + stems)
                     + "; o il percorso di un file di stile)"};
}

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
    if (extra.empty())
        return NameMaker(chosen.builtin);
    return NameMaker(Style::Builtin(chosen.builtin), NameMaker::kOutput, extra);
}

std::string derivationsText(const StyleBounds &bounds)
{
    if (bounds.derivationsOverflow)
        return "più di " + MassText(std::numeric_limits<Mass>::max());
    return MassText(bounds.derivations);
}

std::string nothingPasses(const std::string &shown, const NameMaker &maker)
{
    return "nessun nome dello stile " + shown + " passa i filtri (" + describeFilters(maker.filters())
           + "): non c'è lista da fare";
}

// What a list needs before its first name is written: the texts for a list
// without repeats, and a refusal rather than a hunt for names no filter lets
// through.
std::optional<StyleOutcomes> prepare(const NameMaker &maker, const ListRecipe &recipe, const std::string &shown)
{
    if (!recipe.distinct && !maker.filtered())
        return std::nullopt;
    const StyleBounds bounds = BoundStyle(maker);
    if (!bounds.enumerable && recipe.distinct)
        throw UsageError{"lo stile " + shown + " ha " + derivationsText(bounds)
                         + " modi di comporre un nome, oltre i " + std::to_string(limits::kDerivations)
                         + " che si possono contare: liste senza ripetizioni impossibili"};
    // Walking a large style only to learn that some name passes costs more
    // than the draws that would find out: past a small walk, the lengths
    // decide, and the draw gives up if nothing passes.
    if (!recipe.distinct
        && (!bounds.enumerable || bounds.derivations > limits::kFilterCheckDerivations)) {
        const StyleFilters &f = maker.filters();
        if (f.minLength > bounds.maxLength || f.maxLength < bounds.minLength)
            throw UsageError{nothingPasses(shown, maker)};
        return std::nullopt;
    }
    StyleOutcomes outcomes = EnumerateOutcomes(maker);
    if (outcomes.size() == 0)
        throw UsageError{nothingPasses(shown, maker)};
    if (recipe.distinct && recipe.count > outcomes.size())
        throw UsageError{"lo stile " + shown + (maker.filtered() ? ", con i filtri," : "")
                         + " dà al massimo " + std::to_string(outcomes.size())
                         + " nomi diversi: non se ne possono avere " + std::to_string(recipe.count)
                         + " senza ripetizioni"};
    return outcomes;
}

void writeList(const NameMaker &maker, const ListRecipe &recipe, const StyleOutcomes *outcomes,
               const Layout &layout, Output &out)
{
    ClockRandom random(recipe.seed);
    ListWriter writer(out, layout, recipe.count);
    const bool utf8 = layout.encoding == Encoding::Utf8;
    if (recipe.distinct) {
        const auto list = DrawDistinct(*outcomes, maker, recipe.count, random);
        writer.begin();
        for (std::uint32_t text : list)
            writer.name(utf8 ? Cp1252ToUtf8(outcomes->texts[text]) : outcomes->texts[text]);
        writer.end();
        return;
    }
    const std::size_t longest = maker.maxLength();
    std::string name(longest, '\0');
    writer.begin();
    if (writer.writesInPlace() && !utf8) {
        for (std::uint64_t i = 0; i < recipe.count; ++i)
            writer.endLine(maker.write(writer.startLine(longest), random));
    } else if (writer.writesInPlace()) {
        // Every style keeps Windows-1252 bytes; UTF-8 takes at most three a byte.
        for (std::uint64_t i = 0; i < recipe.count; ++i) {
            const char *end = maker.write(name.data(), random);
            writer.endLine(Cp1252ToUtf8(name.data(), end, writer.startLine(3 * longest)));
        }
    } else {
        for (std::uint64_t i = 0; i < recipe.count; ++i) {
            const char *end = maker.write(name.data(), random);
            const std::string_view text(name.data(), static_cast<std::size_t>(end - name.data()));
            writer.name(utf8 ? Cp1252ToUtf8(text) : std::string(text));
        }
    }
    writer.end();
}

std::string decimal(double v, int digits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    std::string s = buf;
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s;
}

// below1: the true value is known to be under 1, however close.
std::string percent(double p, bool below1 = false)
{
    if (p > 0 && p < 1e-4)
        return decimal(p * 100, 3) + " %";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", p * 100);
    std::string s = buf;
    // Short of certain is not certain.
    if ((p < 1 || below1) && s == "100.0000")
        return "> 99,9999 %";
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s + " %";
}

std::string figuresRow(const std::string &word, const std::string &number, const StyleOutcomes &outcomes,
                       std::uint64_t n)
{
    char line[512];
    if (outcomes.size() == 0) {
        std::snprintf(line, sizeof line, "%-10s %5s %14d  %-25s %19s %23s", word.c_str(), number.c_str(), 0,
                      "-", "-", "-");
        return line;
    }
    const StyleFigures f = ComputeFigures(outcomes, n);
    const std::string top = FractionText(f.topWeight, f.total) + " (" + percent(f.topProbability) + ")";
    std::snprintf(line, sizeof line, "%-10s %5s %14" PRIu64 "  %-25s %19s %23s", word.c_str(), number.c_str(),
                  f.different, top.c_str(), decimal(f.expectedRepeats, 6).c_str(),
                  percent(f.repeatChance, n <= f.different).c_str());
    return line;
}

std::string figuresHeader()
{
    char line[256];
    std::snprintf(line, sizeof line, "%-10s %5s %14s  %-26s %19s %23s", "stile", "n.", "testi diversi",
                  "più probabile", "ripetizioni attese", "almeno una ripetizione");
    return line;
}

std::string countText(std::uint64_t n)
{
    return "per una lista di " + std::to_string(n) + (n == 1 ? " nome" : " nomi");
}

// Exact figures, conditioned on the filters when there are any. Built-in
// styles are always within the budget; a file's style may not be, and then
// what is exact is said instead.
void writeFigures(const Options &o, const NameTables &tables, Output &out)
{
    const std::string eol = o.layout.crlf ? "\r\n" : "\n";
    const std::uint64_t n = o.count.value_or(kDefaultCount);
    const Chosen chosen = o.style ? resolve(*o.style) : Chosen{};
    std::string text;
    if (!chosen.file) {
        text = "Cifre esatte dalle tabelle " + hex8(TablesVersion(tables)) + ", " + countText(n)
               + (o.filters.empty() ? "" : ", contando solo i nomi che passano i filtri (" + describeFilters(o.filters) + ")")
               + eol + figuresHeader() + eol;
        for (std::uint16_t style : kAllStyles) {
            if (chosen.builtin != 0 && style != chosen.builtin)
                continue;
            const NameMaker maker = makerOf(Chosen{style, nullptr, wordOf(style), wordOf(style)}, NameMaker::kOutput, o.filters);
            text += figuresRow(wordOf(style), std::to_string(style), EnumerateOutcomes(maker), n) + eol;
        }
    } else {
        const std::size_t variant = variantOf(chosen, o.variant);
        const NameMaker maker = makerOf(chosen, variant, o.filters);
        std::string about = "stile \"" + chosen.file->name() + "\" (" + chosen.given + ", impronta "
                            + hex8(chosen.file->fingerprint());
        if (variant != NameMaker::kOutput)
            about += ", variante " + chosen.file->variants()[variant].label;
        about += ")";
        const std::string filters = maker.filtered() ? describeFilters(maker.filters()) : std::string();
        const StyleBounds bounds = BoundStyle(maker);
        if (bounds.enumerable) {
            const StyleOutcomes outcomes = EnumerateOutcomes(maker);
            if (outcomes.size() == 0)
                throw UsageError{nothingPasses(chosen.shown, maker)};
            text = "Cifre esatte dello " + about + ", " + countText(n)
                   + (filters.empty() ? "" : ", contando solo i nomi che passano i filtri (" + filters + ")") + eol
                   + figuresHeader() + eol + figuresRow(std::filesystem::path(chosen.given).stem().string(), "-", outcomes, n) + eol;
        } else {
            text = "Cifre dello " + about + ": i modi di comporre un nome sono più di "
                   + std::to_string(limits::kDerivations)
                   + ", troppi per contare i testi diversi; ecco quello che si sa con esattezza." + eol;
            if (filters.empty()) {
                text += "derivazioni (modi di comporre un nome): " + derivationsText(bounds) + eol
                        + "testi diversi: al massimo " + derivationsText(bounds) + eol
                        + "nome più probabile: almeno " + percent(bounds.topDerivation)
                        + " (la derivazione più probabile)" + eol;
            } else {
                text += "derivazioni prima dei filtri (" + filters + "): " + derivationsText(bounds) + eol
                        + "testi diversi che passano i filtri: al massimo " + derivationsText(bounds) + eol
                        + "nome più probabile: con i filtri non si può dire" + eol;
            }
            text += "Senza cifre esatte non si calcolano le ripetizioni di una lista, e le liste senza ripetizioni non si possono fare."
                    + eol;
        }
    }
    out.write(o.layout.encoding == Encoding::Utf8 ? text : Utf8ToCp1252(text));
}

std::string counted(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::size_t namedLists(const Style &style)
{
    std::size_t named = 0;
    for (const Style::List &list : style.lists())
        named += !list.name.empty();
    return named;
}

// Every problem of every file, then a line for each clean one. Exit 0 only
// when all are clean.
int verifyFiles(const std::vector<std::string> &files, const Layout &layout, Output &out)
{
    const std::string eol = layout.crlf ? "\r\n" : "\n";
    bool clean = true;
    for (const std::string &file : files) {
        const StyleLoad load = LoadStyleFile(file);
        std::string text;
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
            if (bounds.enumerable)
                text += ", " + counted(EnumerateOutcomes(maker).size(), "testo diverso", "testi diversi");
            else
                text += ", " + derivationsText(bounds) + " derivazioni, troppe per contare i testi diversi";
            text += ")" + eol;
        }
        out.write(layout.encoding == Encoding::Utf8 ? text : Utf8ToCp1252(text));
    }
    return clean ? kSuccess : kStyleFileError;
}

// The recipe a code holds, checked against this program and the style file
// given with it.
ListRecipe recipeOfCode(const Options &o, std::uint32_t version, Chosen &chosen)
{
    const auto decoded = DecodeListCode(*o.code);
    if (!decoded)
        throw UsageError{"codice non valido: \"" + *o.code + "\" (controlla di averlo copiato per intero)"};
    if (decoded->count > kMaxCount)
        throw UsageError{"codice non valido: \"" + *o.code + "\" (numero fuori misura)"};
    if (decoded->style == kOwnStyle) {
        if (!o.style || o.style->kind == StyleArg::Builtin)
            throw UsageError{"il codice è di uno stile da file: indica con -s il file con cui è stato fatto"};
        chosen = resolve(*o.style);
        const std::uint32_t fingerprint = chosen.file->fingerprint();
        if (decoded->styleFingerprint != fingerprint)
            throw UsageError{"il codice è stato fatto con un'altra versione del file di stile " + chosen.shown
                             + ", o con un altro file (impronta " + hex8(decoded->styleFingerprint) + ", questa è " + hex8(fingerprint)
                             + "): la sua lista non si può ricreare"};
        if (decoded->variant > chosen.file->variants().size())
            throw UsageError{"codice non valido per il file " + chosen.shown + " (variante che il file non ha)"};
        return *decoded;
    }
    if (o.style)
        throw UsageError{std::string("il codice porta già il suo stile (") + wordOf(decoded->style)
                         + "): non si combina con -s"};
    if (decoded->tablesVersion != version)
        throw UsageError{"il codice viene da altre tabelle dei nomi (" + hex8(decoded->tablesVersion) + ", queste sono "
                         + hex8(version) + "): la sua lista non si può ricreare"};
    if (decoded->variant != 0)
        throw UsageError{"codice non valido: \"" + *o.code + "\" (variante di uno stile che non ne ha)"};
    chosen = {decoded->style, nullptr, wordOf(decoded->style), wordOf(decoded->style)};
    return *decoded;
}

} // namespace

int Run(const std::vector<std::string> &args, Output &out, const Say &say)
{
    const NameTables &tables = FillNameTables();
    const std::uint32_t version = TablesVersion(tables);
    try {
        const Options o = parse(args);
        int code = kSuccess;
        if (o.help) {
            out.write(kHelp);
        } else if (o.version) {
            out.write(std::string(kProgram) + " " + ORVALDI_VERSION + " (tabelle dei nomi " + hex8(version) + ")\n");
        } else if (o.verifying) {
            code = verifyFiles(o.verify, o.layout, out);
        } else if (o.statistics) {
            writeFigures(o, tables, out);
        } else {
            ListRecipe recipe;
            Chosen chosen;
            if (o.code) {
                recipe = recipeOfCode(o, version, chosen);
            } else {
                chosen = resolve(o.style.value_or(StyleArg{StyleArg::Builtin, kGenericStyle, "generici"}));
                const std::size_t variant = chosen.file ? variantOf(chosen, o.variant) : NameMaker::kOutput;
                recipe.style = chosen.file ? kOwnStyle : chosen.builtin;
                recipe.count = o.count.value_or(kDefaultCount);
                recipe.seed = o.seed ? *o.seed : ClockRandom::clockSeed();
                recipe.distinct = o.distinct;
                recipe.tablesVersion = version;
                if (chosen.file) {
                    recipe.styleFingerprint = chosen.file->fingerprint();
                    recipe.variant = variant == NameMaker::kOutput ? 0 : static_cast<std::uint32_t>(variant + 1);
                }
                recipe.filters = o.filters;
            }
            const NameMaker maker = makerOf(chosen, recipe.variant == 0 ? NameMaker::kOutput : recipe.variant - 1,
                                            recipe.filters);
            const auto outcomes = prepare(maker, recipe, chosen.shown);
            if (o.printCode)
                say("codice della lista: " + EncodeListCode(recipe));
            writeList(maker, recipe, outcomes ? &*outcomes : nullptr, o.layout, out);
        }
        out.finish();
        return code;
    } catch (const UsageError &e) {
        say(std::string(kProgram) + ": " + e.message + "; vedi " + kProgram + " --aiuto");
        return kUsageError;
    } catch (const StyleFileError &e) {
        for (const StyleProblem &problem : e.problems)
            say(FormatProblem(problem));
        return kStyleFileError;
    } catch (const WriteError &e) {
        // The reader has gone (e.g. head): nothing more to say to anyone.
        if (e.error == EPIPE)
            return kSuccess;
        say(std::string(kProgram) + ": errore di scrittura: " + errorText(e.error));
        return kOutputError;
    } catch (const std::runtime_error &e) {
        // A filter that lets almost nothing through, found out while drawing.
        try {
            out.finish();
        } catch (const WriteError &) {
        }
        say(std::string(kProgram) + ": " + e.what());
        return kUsageError;
    }
}

} // namespace orvaldi::nomi
