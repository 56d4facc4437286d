// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// orvaldi-nomi's run: the options read, then a list (from a style or a code),
// the figures, or the checks of style files.
#include "nomi.h"
#include "options.h"

#include "distinct_draw.h"
#include "list_code.h"
#include "list_writer.h"
#include "name_generator.h"
#include "style_choice.h"
#include "style_outcomes.h"

#include <cerrno>
#include <optional>
#include <stdexcept>

#ifndef ORVALDI_VERSION
// Run joins this with + into the -V line, so a build that defines its own value must give a quoted
// string as well.
#define ORVALDI_VERSION "0"
#endif

namespace orvaldi::nomi {
namespace {

// Turns the arguments into output and an exit code. Run chooses between the help, the version, a
// command supplied by its caller and a list. A list's recipe is either built from the options or
// taken from a code by recipeOfCode; from there both share one path through makerOf, prepare and
// writeList. prepare makes its refusals before any of the list is written. The helpers report
// trouble by throwing, and the handlers at the end of Run turn that into lines for say and an exit
// code.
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

// What a list needs before its first name is written: the texts for a list
// without repeats, and a refusal rather than a hunt for names no filter lets
// through, or for a list without repeats that the style can rarely give.
// Without texts, a list without repeats is drawn by whole-list rejection.
std::optional<StyleOutcomes> prepare(const NameMaker &maker, const ListRecipe &recipe, const std::string &shown)
{
    // With repeats allowed and no filter, any draw is good, so there is nothing to check.
    if (!recipe.distinct && !maker.filtered())
        return std::nullopt;
    const StyleBounds bounds = BoundStyle(maker);
    if (!bounds.enumerable && recipe.distinct) {
        // The longest list without repeats that can be promised from the bounds alone. A count up
        // to this passes, gets no texts below, and is drawn by DrawDistinctNames in writeList.
        const std::uint64_t most = DistinctWithoutWalk(bounds);
        const std::string ways = "lo stile " + shown + " ha " + derivationsText(bounds)
                                 + " modi di comporre un nome, oltre i " + std::to_string(limits::kDerivations)
                                 + " che si possono contare";
        // This comes before the next test because it explains the same excess differently: when
        // the filters may reject names, the limit cannot be put down to the style's size alone.
        if (recipe.count > most && !bounds.filtersPassAll)
            throw UsageError{ways + ", e con i filtri non si sa quanto spesso un nome si ripete: liste senza ripetizioni impossibili"};
        if (recipe.count > most)
            throw UsageError{ways + ": senza contarli si garantiscono liste senza ripetizioni fino a " + std::to_string(most)
                             + (most == 1 ? " nome" : " nomi") + ", non di " + std::to_string(recipe.count)};
    }
    // Walking a large style only to learn that some name passes costs more
    // than the draws that would find out: past a small walk, the lengths
    // decide, and the draw gives up if nothing passes.
    if ((!recipe.distinct || !bounds.enumerable)
        && (!bounds.enumerable || bounds.derivations > limits::kFilterCheckDerivations)) {
        // Two cases get here: a style too large to enumerate, and a filtered list with repeats
        // whose style exceeds kFilterCheckDerivations. An enumerable style without repeats goes on
        // to the walk whatever its size, as it needs its texts.
        const StyleFilters &f = maker.filters();
        // Refuses only when the two length ranges do not meet. For a style of 3 to 10 characters,
        // a filter of 12-15 is refused, while 8-15 goes on to the draw even though no name is yet
        // known to pass.
        if (f.minLength > bounds.maxLength || f.maxLength < bounds.minLength)
            throw UsageError{nothingPasses(shown, maker)};
        return std::nullopt;
    }
    // One passing draw is enough for a list with repeats and spares the walk. If none passed, that
    // proves nothing, and the enumeration below settles it.
    if (!recipe.distinct && SomeDrawPasses(maker))
        return std::nullopt;
    StyleOutcomes outcomes = EnumerateOutcomes(maker);
    if (outcomes.size() == 0)
        throw UsageError{nothingPasses(shown, maker)};
    // A count equal to the number of texts is allowed: with 10 texts, 10 names use each one once,
    // and 11 are refused.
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
    // One generator, started from the recipe's seed, serves the whole list. Adding, dropping or
    // moving a draw changes the names that follow, and with them the lists that existing codes
    // stand for.
    ClockRandom random(recipe.seed);
    ListWriter writer(out, layout, recipe.count);
    const bool utf8 = layout.encoding == Encoding::Utf8;
    if (recipe.distinct && !outcomes) {
        // Drawn in full before begin(): if the draw gives up with an exception, no header or
        // bracket has been written.
        const auto names = DrawDistinctNames(maker, recipe.count, random);
        writer.begin();
        for (const std::string &text : names)
            writer.name(utf8 ? Cp1252ToUtf8(text) : text);
        writer.end();
        return;
    }
    if (recipe.distinct) {
        const auto list = DrawDistinct(*outcomes, maker, recipe.count, random);
        writer.begin();
        // The list holds indexes into outcomes->texts, not the texts, so outcomes must outlive
        // this loop.
        for (std::uint32_t text : list)
            writer.name(utf8 ? Cp1252ToUtf8(outcomes->texts[text]) : outcomes->texts[text]);
        writer.end();
        return;
    }
    const std::size_t longest = maker.maxLength();
    // write() is given no size, so the buffer has to be as large as room() asks. It is reused for
    // each name.
    std::string name(maker.room(), '\0');
    writer.begin();
    // Texts recoded once rather than every name: a plain maker writes UTF-8
    // as fast as Windows-1252.
    const std::optional<NameMaker> recoded = utf8 && writer.writesInPlace() ? maker.inUtf8() : std::nullopt;
    if (writer.writesInPlace() && (!utf8 || recoded)) {
        const NameMaker &inPlace = recoded ? *recoded : maker;
        const std::size_t room = inPlace.room();
        // write() returns the end of the name, where endLine() puts the line break and commits.
        // Nothing else may be written to out between the two calls.
        for (std::uint64_t i = 0; i < recipe.count; ++i)
            writer.endLine(inPlace.write(writer.startLine(room), random));
    } else if (writer.writesInPlace()) {
        // Every style keeps Windows-1252 bytes; UTF-8 takes at most three a byte.
        for (std::uint64_t i = 0; i < recipe.count; ++i) {
            const char *end = maker.write(name.data(), random);
            // If the longest name has 10 bytes, 30 are asked for, and startLine() adds 6 for the
            // indent and the line break.
            writer.endLine(Cp1252ToUtf8(name.data(), end, writer.startLine(3 * longest)));
        }
    } else {
        for (std::uint64_t i = 0; i < recipe.count; ++i) {
            const char *end = maker.write(name.data(), random);
            // A view of the reused buffer, good only until the next write().
            const std::string_view text(name.data(), static_cast<std::size_t>(end - name.data()));
            writer.name(utf8 ? Cp1252ToUtf8(text) : std::string(text));
        }
    }
    writer.end();
}

// The recipe a code holds, checked against this program and the style file
// given with it.
ListRecipe recipeOfCode(const Options &o, std::uint32_t version, StyleFiles styleFiles, Chosen &chosen)
{
    const auto decoded = DecodeListCode(*o.code);
    if (!decoded)
        throw UsageError{"codice non valido: \"" + *o.code + "\" (controlla di averlo copiato per intero)"};
    // The same ceiling parse sets for -n, so a code cannot ask for a longer list than the options
    // can.
    if (decoded->count > kMaxCount)
        throw UsageError{"codice non valido: \"" + *o.code + "\" (numero fuori misura)"};
    if (decoded->style == kOwnStyle) {
        if (o.style)
            chosen = resolve(*o.style, styleFiles);
        // chosen.file is unset both when -s is missing and when it names a built-in style; neither
        // can supply the file's contents.
        if (!chosen.file)
            throw UsageError{"il codice è di uno stile da file: indica con -s il file con cui è stato fatto"};
        const std::uint32_t fingerprint = chosen.file->fingerprint();
        if (decoded->styleFingerprint != fingerprint)
            throw UsageError{"il codice è stato fatto con un'altra versione del file di stile " + chosen.shown
                             + ", o con un altro file (impronta " + hex8(decoded->styleFingerprint) + ", questa è " + hex8(fingerprint)
                             + "): la sua lista non si può ricreare"};
        // Variant 0 is the output list and k is the file's variant k - 1, so equality is valid: a
        // file with two variants accepts 0, 1 and 2, and refuses 3.
        if (decoded->variant > chosen.file->variants().size())
            throw UsageError{"codice non valido per il file " + chosen.shown + " (variante che il file non ha)"};
        return *decoded;
    }
    if (o.style)
        throw UsageError{std::string("il codice porta già il suo stile (") + wordOf(decoded->style)
                         + "): non si combina con -s"};
    // The same seed gives other names from other tables, so a mismatch is refused rather than
    // answered with a different list.
    if (decoded->tablesVersion != version)
        throw UsageError{"il codice viene da altre tabelle dei nomi (" + hex8(decoded->tablesVersion) + ", queste sono "
                         + hex8(version) + "): la sua lista non si può ricreare"};
    if (decoded->variant != 0)
        throw UsageError{"codice non valido: \"" + *o.code + "\" (variante di uno stile che non ne ha)"};
    chosen = builtinChoice(decoded->style);
    return *decoded;
}

} // namespace

int Run(const std::vector<std::string> &args, Output &out, const Say &say, const Commands &commands)
{
    // The tables come before the options because -V prints their version and a code is checked
    // against it.
    const NameTables &tables = FillNameTables();
    const std::uint32_t version = TablesVersion(tables);
    try {
        const Options o = parse(args);
        int code = kSuccess;
        if (o.help) {
            out.write(kHelp);
        } else if (o.version) {
            out.write(std::string(kProgram) + " " + ORVALDI_VERSION + " (tabelle dei nomi " + hex8(version) + ")\n");
        } else if (o.learning || o.verifying || o.statistics) {
            const Command command = o.learning ? commands.learn : o.verifying ? commands.verify : commands.figures;
            if (!command)
                throw UsageError{std::string(o.learning ? "--impara" : o.verifying ? "--verifica" : "--statistiche")
                                 + " non c'è in questa versione del programma"};
            // A command may return a failure code without throwing; what it wrote is still
            // finished below, and its code returned.
            code = command(o, out, say);
        } else {
            ListRecipe recipe;
            Chosen chosen;
            if (o.code) {
                recipe = recipeOfCode(o, version, commands.styleFiles, chosen);
            } else {
                chosen = o.style ? resolve(*o.style, commands.styleFiles) : builtinChoice(kGenericStyle);
                const std::size_t variant = variantOf(chosen, o.variant);
                recipe.style = chosen.file ? kOwnStyle : chosen.builtin;
                recipe.count = o.count.value_or(kDefaultCount);
                // The clock is read once and kept in the recipe, so the code printed by -c holds
                // the very seed that writeList uses.
                recipe.seed = o.seed ? *o.seed : ClockRandom::clockSeed();
                recipe.distinct = o.distinct;
                recipe.tablesVersion = version;
                if (chosen.file) {
                    recipe.styleFingerprint = chosen.file->fingerprint();
                    // Shifted by one to leave 0 for the output list: the file's variant 1 is
                    // stored as 2, and makerOf's argument below subtracts the one again.
                    recipe.variant = variant == NameMaker::kOutput ? 0 : static_cast<std::uint32_t>(variant + 1);
                }
                recipe.filters = o.filters;
            }
            const NameMaker maker = makerOf(chosen, recipe.variant == 0 ? NameMaker::kOutput : recipe.variant - 1,
                                            recipe.filters);
            // This must precede both the code and the list, so that a refused recipe prints
            // neither.
            const auto outcomes = prepare(maker, recipe, chosen.shown);
            if (o.printCode)
                say("codice della lista: " + EncodeListCode(recipe));
            writeList(maker, recipe, outcomes ? &*outcomes : nullptr, o.layout, out);
        }
        // Kept inside the try because the last buffered bytes are written here, and a full disk
        // may show up only now.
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
            // Names already drawn are sent out before the message. A write error at this point is
            // dropped, since the run is already ending with a failure.
            out.finish();
        } catch (const WriteError &) {
        }
        say(std::string(kProgram) + ": " + e.what());
        return kUsageError;
    }
}

} // namespace orvaldi::nomi
