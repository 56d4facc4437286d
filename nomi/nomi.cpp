// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "nomi.h"
#include "options.h"

#include "distinct_draw.h"
#include "list_code.h"
#include "list_writer.h"
#include "name_generator.h"
#include "style_outcomes.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>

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

// The tables of a style in the chosen encoding; they keep their slots, so the
// draws are those of the window.
class EncodedStyle {
public:
    EncodedStyle(std::uint16_t style, const NameTables &tables, Encoding encoding)
    {
        for (TableId id : TablesOfStyle(style)) {
            const NameTable &t = tables[id];
            if (encoding == Encoding::Windows1252) {
                pointers_.push_back(&t);
                continue;
            }
            auto &texts = storage_.emplace_back(std::make_unique<std::vector<std::string>>());
            for (std::string_view s : t.texts)
                texts->push_back(Cp1252ToUtf8(s));
            auto &views = views_.emplace_back(std::make_unique<std::vector<std::string_view>>());
            for (const std::string &s : *texts)
                views->push_back(s);
            converted_.push_back(std::make_unique<NameTable>(NameTable{t.name, *views}));
            pointers_.push_back(converted_.back().get());
        }
    }
    NameMaker maker() const { return NameMaker(pointers_); }

private:
    std::vector<std::unique_ptr<std::vector<std::string>>> storage_;
    std::vector<std::unique_ptr<std::vector<std::string_view>>> views_;
    std::vector<std::unique_ptr<NameTable>> converted_;
    std::vector<const NameTable *> pointers_;
};

std::string encodeText(std::string_view cp1252, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? Cp1252ToUtf8(cp1252) : std::string(cp1252);
}

void writeList(const ListRecipe &recipe, const Layout &layout, const NameTables &tables, Output &out)
{
    ClockRandom random(recipe.seed);
    ListWriter writer(out, layout, recipe.count);
    if (recipe.distinct) {
        const NameMaker maker(recipe.style, tables);
        const StyleOutcomes outcomes = EnumerateOutcomes(maker);
        const auto list = DrawDistinct(outcomes, maker, recipe.count, random);
        writer.begin();
        for (std::uint32_t text : list)
            writer.name(encodeText(outcomes.texts[text], layout.encoding));
        writer.end();
        return;
    }
    const EncodedStyle encoded(recipe.style, tables, layout.encoding);
    const NameMaker maker = encoded.maker();
    writer.begin();
    if (writer.writesInPlace()) {
        const std::size_t longest = maker.maxLength();
        for (std::uint64_t i = 0; i < recipe.count; ++i)
            writer.endLine(maker.write(writer.startLine(longest), random));
    } else {
        std::string name(maker.maxLength(), '\0');
        for (std::uint64_t i = 0; i < recipe.count; ++i) {
            const char *end = maker.write(name.data(), random);
            writer.name(std::string_view(name.data(), static_cast<std::size_t>(end - name.data())));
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

void writeFigures(std::uint16_t only, std::uint64_t n, const Layout &layout, const NameTables &tables,
                  Output &out)
{
    const std::string eol = layout.crlf ? "\r\n" : "\n";
    char version[16];
    std::snprintf(version, sizeof version, "%08" PRIx32, TablesVersion(tables));
    std::string text = "Cifre esatte dalle tabelle " + std::string(version) + ", per una lista di "
                       + std::to_string(n) + (n == 1 ? " nome" : " nomi") + eol;
    char line[256];
    std::snprintf(line, sizeof line, "%-10s %5s %14s  %-26s %19s %23s", "stile", "n.", "testi diversi",
                  "più probabile", "ripetizioni attese", "almeno una ripetizione");
    text += line + eol;
    for (std::uint16_t style : kAllStyles) {
        if (only != 0 && style != only)
            continue;
        const StyleOutcomes outcomes = EnumerateOutcomes(NameMaker(style, tables));
        const StyleFigures f = ComputeFigures(outcomes, n);
        const std::uint64_t g = std::gcd(f.topWeight, f.combinations);
        const std::string top = std::to_string(f.topWeight / g) + "/" + std::to_string(f.combinations / g)
                                + " (" + percent(f.topProbability) + ")";
        std::snprintf(line, sizeof line, "%-10s %5u %14" PRIu64 "  %-25s %19s %23s", wordOf(style),
                      unsigned(style), f.different, top.c_str(), decimal(f.expectedRepeats, 6).c_str(),
                      percent(f.repeatChance, n <= f.different).c_str());
        text += line + eol;
    }
    out.write(layout.encoding == Encoding::Utf8 ? text : Utf8ToCp1252(text));
}

} // namespace

int Run(const std::vector<std::string> &args, Output &out, const Say &say)
{
    const NameTables &tables = FillNameTables();
    const std::uint32_t version = TablesVersion(tables);
    try {
        const Options o = parse(args);
        if (o.help) {
            out.write(kHelp);
        } else if (o.version) {
            char line[128];
            std::snprintf(line, sizeof line, "%s %s (tabelle dei nomi %08" PRIx32 ")\n", kProgram,
                          ORVALDI_VERSION, version);
            out.write(line);
        } else if (o.statistics) {
            writeFigures(o.style.value_or(0), o.count.value_or(kDefaultCount), o.layout, tables, out);
        } else {
            ListRecipe recipe;
            if (o.code) {
                const auto decoded = DecodeListCode(*o.code);
                if (!decoded)
                    throw UsageError{"codice non valido: \"" + *o.code + "\" (controlla di averlo copiato per intero)"};
                if (decoded->tablesVersion != version) {
                    char buf[160];
                    std::snprintf(buf, sizeof buf,
                                  "il codice viene da altre tabelle dei nomi (%08" PRIx32 ", queste sono %08" PRIx32
                                  "): la sua lista non si può ricreare",
                                  decoded->tablesVersion, version);
                    throw UsageError{buf};
                }
                if (decoded->count > kMaxCount)
                    throw UsageError{"codice non valido: \"" + *o.code + "\" (numero fuori misura)"};
                recipe = *decoded;
            } else {
                recipe.style = o.style.value_or(kGenericStyle);
                recipe.count = o.count.value_or(kDefaultCount);
                recipe.seed = o.seed ? *o.seed : ClockRandom::clockSeed();
                recipe.distinct = o.distinct;
                recipe.tablesVersion = version;
            }
            if (recipe.distinct) {
                const StyleOutcomes outcomes = EnumerateOutcomes(NameMaker(recipe.style, tables));
                if (recipe.count > outcomes.size())
                    throw UsageError{std::string("lo stile ") + wordOf(recipe.style) + " dà al massimo "
                                     + std::to_string(outcomes.size())
                                     + " nomi diversi: non se ne possono avere " + std::to_string(recipe.count)
                                     + " senza ripetizioni"};
            }
            if (o.printCode)
                say("codice della lista: " + EncodeListCode(recipe));
            writeList(recipe, o.layout, tables, out);
        }
        out.finish();
        return kSuccess;
    } catch (const UsageError &e) {
        say(std::string(kProgram) + ": " + e.message + "; vedi " + kProgram + " --aiuto");
        return kUsageError;
    } catch (const WriteError &e) {
        // The reader has gone (e.g. head): nothing more to say to anyone.
        if (e.error == EPIPE)
            return kSuccess;
        say(std::string(kProgram) + ": errore di scrittura: " + errorText(e.error));
        return kOutputError;
    }
}

} // namespace orvaldi::nomi
