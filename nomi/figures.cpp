// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "figures.h"

#include "list_code.h"
#include "style_choice.h"
#include "style_outcomes.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace orvaldi::nomi {
namespace {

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

// A chance given as a power of ten, in the form percent() gives small ones,
// also where it is below the smallest double.
std::string percentOfLog10(double log10p)
{
    if (log10p > -300)
        return percent(std::pow(10.0, log10p));
    double exponent = std::floor(log10p + 2);
    double mantissa = std::pow(10.0, log10p + 2 - exponent);
    if (mantissa >= 9.995) {
        mantissa /= 10;
        exponent += 1;
    }
    char power[16];
    std::snprintf(power, sizeof power, "e%+03d", static_cast<int>(exponent));
    return decimal(mantissa, 3) + power + " %";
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

} // namespace

void writeFigures(const Options &o, const NameTables &tables, Output &out)
{
    const std::string eol = o.layout.crlf ? "\r\n" : "\n";
    const std::uint64_t n = o.count.value_or(kDefaultCount);
    const Chosen chosen = o.style ? resolve(*o.style) : Chosen{};
    if (!chosen.file && o.variant)
        variantOf(chosen, o.variant); // refuses it
    std::string text;
    if (!chosen.file) {
        text = "Cifre esatte dalle tabelle " + hex8(TablesVersion(tables)) + ", " + countText(n)
               + (o.filters.empty() ? "" : ", contando solo i nomi che passano i filtri (" + describeFilters(o.filters) + ")")
               + eol + figuresHeader() + eol;
        for (std::uint16_t style : kBuiltinStyles) {
            if (chosen.builtin != 0 && style != chosen.builtin)
                continue;
            const NameMaker maker = makerOf(builtinChoice(style), NameMaker::kOutput, o.filters);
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
                        + "nome più probabile: almeno " + percentOfLog10(bounds.topDerivationLog10)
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

} // namespace orvaldi::nomi
