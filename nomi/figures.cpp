// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "figures.h"

#include "distinct_draw.h"
#include "list_code.h"
#include "style_choice.h"
#include "style_outcomes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <cstdio>
#include <filesystem>

namespace orvaldi::nomi {
namespace {

// Replaces each point, so it must get a plain C-formatted number without thousands separators. An
// exponent form such as "3.13e-12" keeps its exponent and becomes "3,13e-12".
std::string withComma(std::string s)
{
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s;
}

// digits counts significant digits, not decimals: %g drops trailing zeros and moves to an exponent
// for very large or small values, so 1234567 with 6 digits reads "1,23457e+06".
std::string decimal(double v, int digits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return withComma(buf);
}

// A small percentage, 0 < v < 0,01, with three significant digits written
// out ("0,0000313"), as the larger ones are; below 10^-10 the zeros would
// hide the digits, and a power of ten says it.
std::string smallPercent(double v)
{
    if (v < 1e-10)
        return decimal(v, 3);
    // Decimals needed to reach the third significant digit. For 0.0000313 the logarithm is about
    // -4.5, its floor -5, and 2 + 5 = 7 places give "0.0000313". A zero must not get here, since
    // it has no logarithm.
    const int places = 2 - static_cast<int>(std::floor(std::log10(v)));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places, v);
    std::string s = buf;
    // Rounding can carry: 0.00999996 prints as "0.01000" and is cut to "0.01". A nonzero digit is
    // left to stop the loop.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return withComma(s);
}

// below1: the true value is known to be under 1, however close.
std::string percent(double p, bool below1 = false)
{
    // Under 0,01 % four decimals would show fewer than three significant digits. An exact zero
    // skips this branch, because smallPercent() takes a logarithm, and prints as "0,0000 %".
    if (p > 0 && p < 1e-4)
        return smallPercent(p * 100) + " %";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", p * 100);
    std::string s = buf;
    // Short of certain is not certain.
    if ((p < 1 || below1) && s == "100.0000")
        return "> 99,9999 %";
    return withComma(s) + " %";
}

// A chance given as a power of ten, in the form percent() gives, also where
// it is below the smallest double.
std::string percentOfLog10(double log10p)
{
    // Above -300 the power still fits a double at full precision. Upper bounds may come out
    // greater than 1, so the logarithm is capped at 0 and they read as 100 %.
    if (log10p > -300)
        return percent(std::pow(10.0, std::min(0.0, log10p)));
    // Adding 2 turns the chance into a percentage. For -400.5 that is -398.5, split into exponent
    // -399 and mantissa 10^0.5, giving "3,16e-399 %". Minus infinity must not come in, as the
    // exponent is cast to int.
    double exponent = std::floor(log10p + 2);
    double mantissa = std::pow(10.0, log10p + 2 - exponent);
    // From 9.995 on, three digits would round the mantissa to 10. A mantissa of 9.997 becomes
    // 0.9997 with the exponent raised by one, and prints as "1".
    if (mantissa >= 9.995) {
        mantissa /= 10;
        exponent += 1;
    }
    char power[16];
    std::snprintf(power, sizeof power, "e%+03d", static_cast<int>(exponent));
    return decimal(mantissa, 3) + power + " %";
}

// Characters, not bytes: the table is written in UTF-8 or Windows-1252.
std::size_t width(const std::string &utf8)
{
    // Skips UTF-8 continuation bytes (10xxxxxx), so "più" counts 3 although it takes 4 bytes.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
// The min() keeps the unsigned subtraction from wrapping when s is wider than w; such a text comes
// back uncut.
std::string left(const std::string &s, std::size_t w) { return s + std::string(w - std::min(w, width(s)), ' '); }
std::string right(const std::string &s, std::size_t w) { return std::string(w - std::min(w, width(s)), ' ') + s; }

// One row of the table: style, number, texts, the likeliest, repeats, chance.
using Row = std::array<std::string, 6>;

Row figuresRow(const std::string &word, const std::string &number, const StyleOutcomes &outcomes, std::uint64_t n)
{
    // With no text left there is no likeliest one and no chance to compute, so the row shows
    // dashes.
    if (outcomes.size() == 0)
        return {word, number, "0", "-", "-", "-"};
    const StyleFigures f = ComputeFigures(outcomes, n);
    // A repeat is certain only when the list is longer than the number of different texts: with 3
    // texts, 4 names must repeat, while 3 names may all differ and must not be shown as 100 %.
    return {word, number, std::to_string(f.different), FractionText(f.topWeight, f.total) + " (" + percent(f.topProbability) + ")",
            decimal(f.expectedRepeats, 6), percent(f.repeatChance, n <= f.different)};
}

// The header and the rows, each column as wide as its widest cell, so a long
// file name or fraction moves no column of another row.
std::string figuresTable(const std::vector<Row> &rows, const std::string &eol)
{
    const Row header = {"stile", "n.", "testi diversi", "più probabile", "ripetizioni attese", "almeno una ripetizione"};
    // Starting widths already hold the captions, so only the rows are measured below. A longer
    // caption needs a larger number here.
    std::array<std::size_t, 6> w = {10, 5, 14, 25, 19, 23};
    for (const Row &row : rows)
        for (std::size_t i = 0; i < w.size(); ++i)
            w[i] = std::max(w[i], width(row[i]));
    auto line = [&](const Row &r) {
        return left(r[0], w[0]) + " " + right(r[1], w[1]) + " " + right(r[2], w[2]) + "  " + left(r[3], w[3]) + " "
               + right(r[4], w[4]) + " " + right(r[5], w[5]) + eol;
    };
    std::string text = line(header);
    for (const Row &row : rows)
        text += line(row);
    return text;
}

std::string countText(std::uint64_t n)
{
    return "per una lista di " + std::to_string(n) + (n == 1 ? " nome" : " nomi");
}

// What is exact of a style too large to walk, and what can be proven.
std::string boundsText(const StyleBounds &bounds, const std::string &filters, std::uint64_t n, const std::string &eol)
{
    const std::string ways = derivationsText(bounds);
    std::string text;
    // Filters only take texts away, so the count stays a valid maximum. The chances of the
    // remaining names can grow, however, so no probability bound carries over.
    if (!bounds.filtersPassAll) {
        return "derivazioni prima dei filtri (" + filters + "): " + ways + eol
               + "testi diversi che passano i filtri: al massimo " + ways + eol
               + "nome più probabile: con i filtri non si può dire" + eol
               + "almeno una ripetizione: con i filtri non si può dire" + eol
               + "liste senza ripetizioni: con i filtri, di un nome soltanto" + eol;
    }
    if (!filters.empty())
        text += "i filtri (" + filters + ") lasciano passare ogni nome dello stile" + eol;
    // Logarithm of the number of pairs, n(n-1)/2. Two independent draws agree at most as often as
    // the likeliest text appears, so pairs times that chance bounds a repeat: 1000 names make
    // 499500 pairs, about 5.7 here. Below two names there is no pair, and n - 1 would wrap for n =
    // 0.
    const double pairs = n < 2 ? -std::numeric_limits<double>::infinity()
                               : std::log10(static_cast<double>(n)) + std::log10(static_cast<double>(n - 1)) - std::log10(2.0);
    const std::uint64_t most = DistinctWithoutWalk(bounds);
    // Several derivations can give the same text. Their number is therefore only a maximum for the
    // different texts, and the likeliest derivation only a minimum for the likeliest text.
    return text + "derivazioni (modi di comporre un nome): " + ways + eol + "testi diversi: al massimo " + ways + eol
           + "nome più probabile: almeno " + percentOfLog10(bounds.topDerivationLog10)
           + " (la derivazione più probabile), al massimo " + percentOfLog10(bounds.topTextLog10) + eol
           + "almeno una ripetizione in una lista di " + std::to_string(n) + (n == 1 ? " nome" : " nomi") + ": al massimo "
           + (n < 2 ? percent(0) : percentOfLog10(pairs + bounds.topTextLog10)) + eol
           + "liste senza ripetizioni: fino a " + std::to_string(most) + (most == 1 ? " nome" : " nomi") + eol;
}

} // namespace

// Builds the whole report in memory and writes it once at the end, so a refused variant or a style
// that yields nothing throws before any output. Built-in styles share one table; a style file gets
// exact figures or, when too large, bounds.
void writeFigures(const Options &o, const NameTables &tables, StyleFiles styleFiles, Output &out)
{
    const std::string eol = o.layout.crlf ? "\r\n" : "\n";
    const std::uint64_t n = o.count.value_or(kDefaultCount);
    const Chosen chosen = o.style ? resolve(*o.style, styleFiles) : Chosen{};
    if (!chosen.file && o.variant)
        variantOf(chosen, o.variant); // refuses it
    std::string text;
    if (!chosen.file) {
        text = "Cifre esatte dalle tabelle " + hex8(TablesVersion(tables)) + ", " + countText(n)
               + (o.filters.empty() ? "" : ", contando solo i nomi che passano i filtri (" + describeFilters(o.filters) + ")")
               + eol;
        std::vector<Row> rows;
        for (std::uint16_t style : kBuiltinStyles) {
            // builtin stays 0 when no style was asked for, and then every built-in style gets a
            // row.
            if (chosen.builtin != 0 && style != chosen.builtin)
                continue;
            const NameMaker maker = makerOf(builtinChoice(style), NameMaker::kOutput, o.filters);
            rows.push_back(figuresRow(wordOf(style), std::to_string(style), EnumerateOutcomes(maker), n));
        }
        text += figuresTable(rows, eol);
    } else {
        const std::size_t variant = variantOf(chosen, o.variant);
        const NameMaker maker = makerOf(chosen, variant, o.filters);
        std::string about = "stile \"" + chosen.file->name() + "\" (" + chosen.given + ", impronta "
                            + hex8(chosen.file->fingerprint());
        // kOutput stands for no chosen variant and must not be used as an index into variants().
        if (variant != NameMaker::kOutput)
            about += ", variante " + chosen.file->variants()[variant].label;
        about += ")";
        const std::string filters = maker.filtered() ? describeFilters(maker.filters()) : std::string();
        const StyleBounds bounds = BoundStyle(maker);
        // The walk over all outcomes runs only after BoundStyle() has found it feasible.
        if (bounds.enumerable) {
            const StyleOutcomes outcomes = EnumerateOutcomes(maker);
            // Unlike a built-in style, which keeps a row of dashes, a file whose names all fail is
            // reported as a usage error.
            if (outcomes.size() == 0)
                throw UsageError{nothingPasses(chosen.shown, maker)};
            text = "Cifre esatte dello " + about + ", " + countText(n)
                   + (filters.empty() ? "" : ", contando solo i nomi che passano i filtri (" + filters + ")") + eol
                   + figuresTable({figuresRow(std::filesystem::path(chosen.given).stem().string(), "-", outcomes, n)}, eol);
        } else {
            text = "Cifre dello " + about + ": i modi di comporre un nome sono più di "
                   + std::to_string(limits::kDerivations)
                   + ", troppi per contare i testi diversi; ecco quello che si sa con esattezza e quello che si può dimostrare."
                   + eol + boundsText(bounds, filters, n, eol);
        }
    }
    // Conversion comes last because width() counts characters in UTF-8.
    out.write(o.layout.encoding == Encoding::Utf8 ? text : Utf8ToCp1252(text));
}

} // namespace orvaldi::nomi
