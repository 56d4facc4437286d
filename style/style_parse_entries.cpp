// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// An entry: text, [references], {choices|in place} with their weights,
// {ranges}, and a weight of its own at the end.
#include "style_parser.h"

#include <algorithm>

namespace orvaldi::parse {

// Cuts one entry line into pieces: literal text, references to named lists, and nameless lists
// made for brace groups. readEntry starts readSequence at depth 0, readSequence hands each '{' to
// readChoice, and readChoice calls readSequence again for the options, one level deeper. They pass
// positions in the line's text and return where reading goes on. A reference is stored in refs_,
// while its piece holds kPending and the index there. Mistakes go to problem(), and what could be
// read is still used.
std::size_t Parser::readChoice(const Line &line, std::size_t open, std::size_t to, std::uint32_t list,
                               std::size_t entry, std::vector<StyleBuilder::Piece> &pieces, std::size_t depth)
{
    (void)list;
    const std::u32string &t = line.text;
    const int col = static_cast<int>(open + 1);
    // readChoice and readSequence call each other, so this bound is what keeps deeply nested
    // braces from using up the stack. A refused group leaves no piece behind.
    if (depth >= limits::kBraceDepth) {
        problem(line.number, col, "graffe annidate troppo a fondo",
                "al massimo " + std::to_string(limits::kBraceDepth) + " livelli");
        // Skip to the matching close, or the end.
        int level = 0;
        // Starts on the opening brace itself, so in "{a{b}}" level runs 1, 2, 1, 0 and the return
        // is the position after the last brace.
        for (std::size_t i = open; i < to; ++i) {
            // An escaped brace is text and must not change the level.
            if (t[i] == '\\') { ++i; continue; }
            if (t[i] == '{') ++level;
            if (t[i] == '}' && --level == 0) return i + 1;
        }
        return to;
    }
    // A plain body decides the special forms: ranges and what is refused.
    std::size_t close = open + 1;
    bool plain = true;
    // Looks as far as the first '}'. A body that is not plain is read as options further down; so
    // is one that is never closed, which is reported there.
    while (close < to && t[close] != '}') {
        if (t[close] == '{' || t[close] == '[' || t[close] == '|' || t[close] == '\\' || t[close] == '^')
            plain = false;
        ++close;
    }
    if (plain && close < to) {
        const std::u32string body = t.substr(open + 1, close - open - 1);
        const std::string b = utf8(body);
        if (b == "a" || b == "A" || b == "s") {
            problem(line.number, col, "{" + b + "} non è supportato", "articoli e plurali dell'inglese: scrivi il testo per intero");
            return close + 1;
        }
        if (b.rfind("import:", 0) == 0) {
            problem(line.number, col, "le importazioni non sono supportate",
                    "copia in questo file le liste di \"" + b.substr(7) + "\" che ti servono e usale con [nome della lista]");
            return close + 1;
        }
        // The first dash with something on both sides. "{-a}" and "{a-}" hold no range and are
        // read as plain text below.
        const std::size_t dash = body.find('-');
        if (dash != std::u32string::npos && dash > 0 && dash + 1 < body.size()) {
            const std::u32string lo = body.substr(0, dash), hi = body.substr(dash + 1);
            // Seven digits at most keep std::stoull far from overflow. A longer number makes no
            // range, and neither does "{Jean-Luc}": options stays empty and the body becomes one
            // option of text.
            auto allDigits = [](const std::u32string &s) {
                return !s.empty() && s.size() <= 7 && std::all_of(s.begin(), s.end(), [](char32_t c) { return c >= '0' && c <= '9'; });
            };
            auto letter = [](const std::u32string &s) {
                return s.size() == 1 && ((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z'));
            };
            std::vector<std::string> options;
            if (allDigits(lo) && allDigits(hi)) {
                const std::uint64_t a = std::stoull(utf8(lo)), z = std::stoull(utf8(hi));
                // a > z must be tested first: these are unsigned, and z - a would wrap around for
                // {5-2}.
                if (a > z || z > limits::kRangeTop || z - a + 1 > limits::kRangeOptions) {
                    problem(line.number, col, "intervallo non valido: {" + b + "}",
                            "da 0 a " + std::to_string(limits::kRangeTop) + ", al massimo "
                                + std::to_string(limits::kRangeOptions) + " valori, il primo non oltre il secondo");
                    return close + 1;
                }
                // Numbers are written anew, so leading zeros go: {08-11} gives 8, 9, 10 and 11.
                for (std::uint64_t k = a; k <= z; ++k)
                    options.push_back(std::to_string(k));
            } else if (letter(lo) && letter(hi)) {
                const bool lower = lo[0] >= 'a';
                if ((hi[0] >= 'a') != lower || lo[0] > hi[0]) {
                    problem(line.number, col, "intervallo non valido: {" + b + "}", "due lettere dello stesso tipo, in ordine: {a-z}");
                    return close + 1;
                }
                for (char32_t c = lo[0]; c <= hi[0]; ++c)
                    options.push_back(std::string(1, static_cast<char>(c)));
            }
            if (!options.empty()) {
                const std::uint32_t l = newList(std::string(), line.number, col);
                for (std::string &o : options) {
                    if (!countEntry(line, open))
                        break;
                    builder_.addEntry(l, StyleBuilder::Entry{{{std::move(o), Style::kNoList}}, 10000, line.number, col});
                }
                pieces.push_back({std::string(), l});
                return close + 1;
            }
        }
    }
    // Options separated by '|', each with its own weight.
    const std::uint32_t l = newList(std::string(), line.number, col);
    // Also the way for a group without '|': "{Anna}" becomes a list of one option. In "{a|}" the
    // second option has no pieces and is added as an empty one.
    std::size_t at = open + 1;
    for (;;) {
        StyleBuilder::Entry option;
        option.line = line.number;
        option.column = static_cast<int>(at + 1);
        option.weight = 10000;
        std::size_t stop = readSequence(line, at, to, l, entry, option.pieces, depth + 1, true);
        if (stop < to && t[stop] == '^') {
            // In "{rosso^2|blu}" stop is 6 and end becomes 8, so the weight is the text at 7 and
            // the next option starts at 9.
            std::size_t end = stop + 1;
            while (end < to && t[end] != '|' && t[end] != '}')
                ++end;
            const auto w = parseWeight(t, stop + 1, end);
            // A bad weight is reported and the option keeps the default, so the rest of the group
            // is still read.
            if (!w || *w == 0)
                problem(line.number, static_cast<int>(stop + 1),
                        w ? "peso zero" : "peso non valido: \"" + utf8(t, stop + 1, end) + "\"",
                        "un numero maggiore di zero, al massimo " + std::to_string(limits::kWeightTop) + ", con al più 4 decimali");
            else
                option.weight = *w;
            stop = end;
        }
        if (countEntry(line, at))
            builder_.addEntry(l, std::move(option));
        // Enclosing groups get "to" back as well, so "{a{b" is reported for both braces.
        if (stop >= to) {
            problem(line.number, col, "graffa { non chiusa", "aperta alla colonna " + std::to_string(col));
            pieces.push_back({std::string(), l});
            return to;
        }
        if (t[stop] == '}') {
            pieces.push_back({std::string(), l});
            return stop + 1;
        }
        at = stop + 1; // after '|'
    }
}

// Appends pieces from "at" on and returns the position of the character that stopped it, without
// consuming it. A return of "to" means the end, or a problem that gives up the rest.
std::size_t Parser::readSequence(const Line &line, std::size_t at, std::size_t to, std::uint32_t list,
                                 std::size_t entry, std::vector<StyleBuilder::Piece> &pieces, std::size_t depth,
                                 bool inChoice)
{
    const std::u32string &t = line.text;
    while (at < to) {
        const char32_t c = t[at];
        const int col = static_cast<int>(at + 1);
        // Must come before the handling of stray characters further down: inside a group '|' and
        // '}' are structure, outside one they are mistakes.
        if (inChoice && (c == '|' || c == '}' || c == '^'))
            return at;
        if (!inChoice && c == '^')
            return at;
        if (c == '\\') {
            if (at + 1 >= to) {
                problem(line.number, col, "\"\\\" alla fine della voce", "scrivi \\\\ per una barra rovesciata");
                return to;
            }
            const char32_t e = t[at + 1];
            if (e == 's') {
                addText(pieces, ' ');
            } else if (e == '[' || e == ']' || e == '{' || e == '}' || e == '|' || e == '^' || e == '\\' || e == '/'
                       || e == '=' || e == ' ') {
                addText(pieces, static_cast<char>(e));
            } else {
                problem(line.number, col, "sequenza \"\\" + utf8(t, at + 1, at + 2) + "\" non valida",
                        "valide: \\s \\[ \\] \\{ \\} \\| \\^ \\\\ \\/ \\=");
            }
            at += 2;
            continue;
        }
        if (c == '[') {
            std::size_t close = at + 1;
            // A second '[' ends the search too, so "[nome [cognome]" is reported at the first
            // bracket.
            while (close < to && t[close] != ']' && t[close] != '[')
                ++close;
            if (close >= to || t[close] != ']') {
                problem(line.number, col, "parentesi [ non chiusa", "aperta alla colonna " + std::to_string(col));
                return to;
            }
            std::size_t a = at + 1, b = close;
            while (a < b && isBlank(t[a]))
                ++a;
            while (b > a && isBlank(t[b - 1]))
                --b;
            bool ident = a < b && isNameStart(t[a]);
            for (std::size_t i = a; i < b && ident; ++i)
                ident = isNameChar(t[i]);
            if (!ident) {
                if (a == b)
                    problem(line.number, col, "riferimento vuoto: []", "scrivi il nome di una lista tra le parentesi");
                else
                    refuseReference(line, at, a, b);
            } else {
                refs_.push_back({utf8(t, a, b), line.number, static_cast<int>(a + 1)});
                pieces.push_back({std::string(), kPending, static_cast<std::uint32_t>(refs_.size() - 1)});
            }
            at = close + 1;
            continue;
        }
        if (c == '{') {
            at = readChoice(line, at, to, list, entry, pieces, depth);
            continue;
        }
        if (c == '<' || c == '&' || c == '.') {
            // Both helpers return "at" unchanged when the text is not theirs. The character then
            // falls through and is kept as text, as the dot in "St. John".
            if (const std::size_t end = c == '.' ? skipMethod(line, at, to) : skipHtml(line, at, to); end != at) {
                at = end;
                continue;
            }
        }
        if (c == ']' || c == '}' || c == '|') {
            problem(line.number, col, std::string("\"") + static_cast<char>(c) + "\" senza apertura",
                    c == '|' ? "le scelte vanno tra graffe: {a|b}" : "scrivi \\" + std::string(1, static_cast<char>(c)) + " per il carattere");
            ++at;
            continue;
        }
        if (c == '=' && !inChoice) {
            problem(line.number, col, "proprietà e variabili non sono supportate", "scrivi \\= per il carattere");
            return to;
        }
        // A character with no byte in Windows-1252 is left out and reported; the next ones are
        // still read, so one line can give several such problems.
        const int b = toCp1252(c);
        if (b < 0)
            problem(line.number, col, "carattere " + hex(c) + " (" + utf8(t, at, at + 1) + ") fuori da Windows-1252",
                    "i nomi restano in Windows-1252 come le liste della finestra");
        else
            addText(pieces, static_cast<char>(b));
        ++at;
    }
    return at;
}

void Parser::readEntry(const Line &line, std::uint32_t list)
{
    // Counted before anything is read, so a refused entry adds no lists or references of its own.
    if (!countEntry(line, line.indent))
        return;
    StyleBuilder::Entry e;
    e.line = line.number;
    e.column = static_cast<int>(line.indent + 1);
    e.weight = 10000;
    const std::u32string &t = line.text;
    // Placeholders for references point at the entry by its number in the list.
    const std::size_t entryIndex = builder_.lists()[list].entries.size();
    // With inChoice false the reading stops at '^', at the end of the line, or at a problem that
    // gives up the rest. After '^' the whole rest counts as the weight.
    const std::size_t stop = readSequence(line, line.indent, t.size(), list, entryIndex, e.pieces, 0, false);
    if (stop < t.size() && t[stop] == '^') {
        const auto w = parseWeight(t, stop + 1, t.size());
        if (!w || *w == 0) {
            const std::string written = utf8(t, stop + 1);
            problem(line.number, static_cast<int>(stop + 1),
                    w ? "peso zero" : written.find('[') != std::string::npos ? "pesi calcolati non sono supportati"
                                                                             : "peso non valido: \"" + written + "\"",
                    "un numero maggiore di zero, al massimo " + std::to_string(limits::kWeightTop) + ", con al più 4 decimali");
        } else {
            e.weight = *w;
        }
        // Blanks before the weight belong to neither.
        if (!e.pieces.empty() && e.pieces.back().list == Style::kNoList) {
            // The source decides, not the text: "Anna ^2" has a blank before '^' and gives "Anna",
            // while "Anna\s^2" has an 's' there and keeps its blank.
            std::string &s = e.pieces.back().text;
            while (!s.empty() && (s.back() == ' ' || s.back() == '\t') && stop > 0 && isBlank(t[stop - 1]))
                s.pop_back();
        }
    }
    builder_.addEntry(list, std::move(e));
}


} // namespace orvaldi::parse
