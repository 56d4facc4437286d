// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What list-generator sites write that this format does not: special lines,
// variables, methods, list names with blanks, HTML. Each is refused with
// what to write instead, so a game master who pasted a generator can mend it.
#include "style_parser.h"

#include <algorithm>
#include <cctype>

namespace orvaldi::parse {
namespace {

// Answers syntax this format refuses with a message and, where one can be worked out, a
// replacement to type. refuseTopLine takes an unindented line and refuseReference the inside of
// brackets. skipMethod and skipHtml look at running text and return the position they were given
// when it is not theirs, so that readSequence keeps it. The helpers before them shape names and
// hints. outputMeant_ links two steps: refuseTopLine sets it, and refuseMissingOutput, which
// therefore has to run after the top lines, then adds nothing about the missing list.
std::u32string trimmed(const std::u32string &t, std::size_t from, std::size_t to)
{
    while (from < to && isBlank(t[from]))
        ++from;
    while (to > from && isBlank(t[to - 1]))
        --to;
    return t.substr(from, to - from);
}

bool isName(const std::u32string &s)
{
    return !s.empty() && isNameStart(s[0]) && std::all_of(s.begin(), s.end(), isNameChar);
}

// "my list", "cognome-x", "nome:" as a name of this format ("my_list",
// "cognome_x", "nome"), or nothing when no such name comes of it.
std::string asListName(const std::u32string &s)
{
    std::u32string out;
    // A separator becomes '_' only after a character that is not one already; elsewhere, like any
    // other foreign sign, it gives up with an empty string. Colons are dropped wherever they
    // stand: "cognome-x:" ends as "cognome_x".
    for (char32_t c : s) {
        if (isNameChar(c))
            out += c;
        else if ((isBlank(c) || c == '-' || c == '.') && !out.empty() && out.back() != '_')
            out += U'_';
        else if (c != ':')
            return {};
    }
    // A separator at the end leaves nothing to join: "nome-" gives "nome".
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    // Checked again as a whole, because a digit may stand first: "2 nomi" becomes "2_nomi", which
    // is no name.
    return isName(out) ? utf8(out) : std::string();
}

std::string lower(std::string s)
{
    // std::tolower is undefined for negative values other than EOF, and the bytes of UTF-8 beyond
    // ASCII are negative where char is signed.
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The sites' methods on a list, and what this format has instead.
std::string methodHint(const std::string &method)
{
    // Empty means nothing needs replacing, since a reference draws one entry anyway.
    // refuseReference then keeps its own ending, and skipMethod its own hint.
    if (method == "selectOne")
        return {};
    if (method == "titleCase")
        return "per le maiuscole scrivi nella lista orvaldi: maiuscole = parole";
    if (method == "sentenceCase")
        return "per la maiuscola scrivi nella lista orvaldi: maiuscole = iniziale";
    if (method == "upperCase")
        return "scrivi le voci in maiuscolo, o nella lista orvaldi maiuscole = parole";
    if (method == "lowerCase")
        return "scrivi le voci in minuscolo";
    return "scegliere più voci o trasformarle non si può: ogni [lista] dà una voce";
}

} // namespace

// Returns true for a line that starts with '$' and false for the others, though all of them are
// reported. The text must not be empty, as t[0] is read without a test.
bool Parser::refuseTopLine(const Line &line)
{
    const std::u32string &t = line.text;
    const std::size_t eq = t.find('=');
    const std::string value = eq == std::u32string::npos ? std::string() : utf8(trimmed(t, eq + 1, t.size()));
    const int n = line.number;
    if (t[0] == '$') {
        std::size_t end = 1;
        while (end < t.size() && isNameChar(t[end]))
            ++end;
        const std::string word = utf8(t, 1, end);
        if (word == "output") {
            // The refusal already tells how to write the list, so the later search for a missing
            // output stays quiet.
            outputMeant_ = true;
            problem(n, 1, "\"$output\" non è supportato",
                    value.empty() ? "scrivi output, senza $" : "scrivi output da solo su una riga e sotto, rientrato: " + value);
        } else if (word == "meta") {
            problem(n, 1, "\"$meta\" non è supportato", "il nome dello stile va nella lista orvaldi come nome = ...");
        } else {
            problem(n, 1, "\"" + utf8(t) + "\": le istruzioni speciali non sono supportate", "qui vanno solo liste e voci");
        }
        return true;
    }
    if (eq != std::u32string::npos) {
        const std::string key = utf8(trimmed(t, 0, eq));
        if (key == "output") {
            outputMeant_ = true;
            problem(n, 1, "\"output =\" non è supportato", "scrivi output da solo su una riga e sotto, rientrato: " + value);
        } else if (key == "title") {
            problem(n, 1, "\"title\" non è supportato", "il nome dello stile va nella lista orvaldi come nome = " + value);
        } else if (key == "description") {
            problem(n, 1, "\"description\" non è supportato",
                    "una descrizione va in un commento, // " + value + "; il nome dello stile nella lista orvaldi come nome = ...");
        } else if (key == "nome" || key == "maiuscole" || key == "particelle" || key == "lunghezza" || key == "escludi"
                   || key == "nomi esclusi" || key.rfind("variante", 0) == 0) {
            // These keys belong under orvaldi and were written without the indent. "variante" is
            // matched as a prefix, because its label follows it in the key.
            problem(n, 1, "impostazione fuori dalla lista orvaldi", "rientrala sotto una riga orvaldi");
        } else {
            problem(n, 1, "variabili non sono supportate", "una riga senza rientro è il nome di una lista");
        }
        return false;
    }
    // Without '=' the line is taken for an attempt at a list name. "Output:" turns into "Output",
    // which in lower case is enough to count as output meant.
    const std::string name = asListName(t);
    if (lower(name) == "output")
        outputMeant_ = true;
    problem(n, 1, "nome di lista non valido: \"" + utf8(t) + "\"",
            name.empty() ? "lettere dell'ASCII, cifre e _, senza spazi e non per prima una cifra; le voci vanno rientrate"
                         : "lettere, cifre e _, senza spazi né trattini: scrivi " + name + ", qui e in ogni [" + utf8(t) + "]");
    return false;
}

void Parser::refuseReference(const Line &line, std::size_t open, std::size_t from, std::size_t to)
{
    const std::u32string &t = line.text;
    const std::u32string inside = trimmed(t, from, to);
    const std::string shown = "[" + utf8(inside) + "]";
    const int n = line.number, col = static_cast<int>(open + 1);
    const std::size_t eq = inside.find('='), dot = inside.find('.');
    // '=' is tested first: in "[a.b = c]" the part before the dot is a name, and the text would
    // otherwise pass for a method call.
    if (eq != std::u32string::npos) {
        // [a = b.selectOne, a]: b drawn once, kept as a and written.
        std::size_t end = inside.find(',', eq);
        // npos is the largest size, so std::min passes over a dot that is missing. For "a =
        // b.selectOne, a" the comma is at 15 and the dot at 5, which leaves "b" as the list drawn.
        end = std::min(end == std::u32string::npos ? inside.size() : end, inside.find('.', eq));
        const std::u32string drawn = trimmed(inside, eq + 1, std::min(end, inside.size()));
        problem(n, col, shown + ": le variabili non sono supportate",
                isName(drawn) ? "scrivi [" + utf8(drawn) + "]: una voce non si tiene da parte per scriverla di nuovo"
                              : "tra parentesi quadre va solo il nome di una lista");
        return;
    }
    if (dot != std::u32string::npos && isName(trimmed(inside, 0, dot))) {
        const std::string list = utf8(trimmed(inside, 0, dot));
        std::string hint = "scrivi [" + list + "]";
        std::string why = ": ogni [lista] sceglie già una voce";
        // "at" stands on a dot at the start of each round. With several methods the last one that
        // has a hint wins: "[nome.selectMany(2).titleCase]" ends with the advice on capitals.
        for (std::size_t at = dot; at < inside.size();) {
            std::size_t next = inside.find('.', at + 1);
            next = next == std::u32string::npos ? inside.size() : next;
            std::u32string method = trimmed(inside, at + 1, next);
            method.erase(std::find(method.begin(), method.end(), U'('), method.end());
            if (const std::string more = methodHint(utf8(method)); !more.empty())
                why = "; " + more;
            at = next;
        }
        problem(n, col, shown + ": i metodi non sono supportati", hint + why);
        return;
    }
    // A name that just needs mending, such as "[my list]", gets the mended form; "[1-5]" yields
    // none and falls to the last message.
    if (const std::string name = asListName(inside); !name.empty()) {
        problem(n, col, "nome di lista non valido: \"" + shown + "\"",
                "lettere, cifre e _, senza spazi né trattini: scrivi [" + name + "] e chiama così la lista");
        return;
    }
    problem(n, col, shown + ": variabili e codice non sono supportati", "tra parentesi quadre va solo il nome di una lista");
}

std::size_t Parser::skipMethod(const Line &line, std::size_t at, std::size_t to)
{
    static const char *const methods[] = {"selectOne", "selectMany", "selectUnique", "selectAll", "joinItems",
                                          "titleCase", "upperCase", "lowerCase", "sentenceCase", "pluralForm",
                                          "singularForm"};
    const std::u32string &t = line.text;
    std::size_t end = at + 1;
    while (end < to && isNameChar(t[end]))
        ++end;
    const std::string word = utf8(t, at + 1, end);
    // Whole words of the table only, in this very spelling. The dot in "Anna.Maria" gives back the
    // position unchanged and stays text.
    if (std::none_of(std::begin(methods), std::end(methods), [&](const char *m) { return word == m; }))
        return at;
    // Its arguments, if any, go with it.
    if (end < to && t[end] == '(') {
        const std::size_t close = t.find(')', end);
        // The first ')' closes the arguments. If there is none before "to", the whole rest is
        // skipped with them.
        end = close == std::u32string::npos || close >= to ? to : close + 1;
    }
    const std::string hint = methodHint(word);
    problem(line.number, static_cast<int>(at + 1), "\"." + word + "\": i metodi non sono supportati",
            hint.empty() ? "togli ." + word + ": ogni [lista] sceglie già una voce" : hint);
    return end;
}

std::size_t Parser::skipHtml(const Line &line, std::size_t at, std::size_t to)
{
    const std::u32string &t = line.text;
    auto letter = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto digit = [](char32_t c) { return c >= '0' && c <= '9'; };
    std::size_t end = at + 1;
    std::string message, hint;
    if (t[at] == '<') {
        const bool closing = end < to && t[end] == '/';
        end += closing ? 1 : 0;
        // A tag needs a letter right after '<' or '</', so "<3" stays text.
        if (end >= to || !letter(t[end]))
            return at;
        const std::size_t nameFrom = end;
        while (end < to && (letter(t[end]) || digit(t[end])))
            ++end;
        const std::string tag = lower(utf8(t, nameFrom, end));
        while (end < to && t[end] != '>' && t[end] != '<')
            ++end;
        // Another '<' or the end before any '>' means this was no tag, and the text is kept.
        if (end >= to || t[end] != '>')
            return at;
        ++end;
        const std::string written = utf8(t, at, end);
        message = "HTML non è supportato: \"" + written + "\"";
        if (tag == "br" || tag == "p" || tag == "div" || tag == "hr")
            hint = "un nome sta su una riga: togli " + written;
        else
            hint = "i nomi sono testo semplice: togli " + (closing ? written : written + " e </" + tag + ">");
    } else {
        // &amp; &nbsp; &#233; &#xE9;
        std::string code;
        if (end < to && t[end] == '#') {
            ++end;
            const bool hex = end < to && (t[end] == 'x' || t[end] == 'X');
            end += hex ? 1 : 0;
            std::uint32_t value = 0;
            const std::size_t from = end;
            // Seven digits at most keep value within 32 bits, even in hexadecimal, where they fill
            // 28. An eighth digit then stands where ';' is required, and the text is kept.
            while (end < to && end - from < 7
                   && (digit(t[end]) || (hex && ((t[end] >= 'a' && t[end] <= 'f') || (t[end] >= 'A' && t[end] <= 'F'))))) {
                const char32_t c = t[end++];
                // c | 0x20 turns a capital into its small letter, so 'E' counts 14, and "&#xE9;"
                // gives 14 * 16 + 9 = 233, the same as "&#233;".
                value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
            }
            if (end == from)
                return at;
            if (toCp1252(value) >= 0 && value >= 0x20)
                code = utf8(std::u32string(1, value));
        } else {
            const std::size_t from = end;
            while (end < to && letter(t[end]) && end - from < 8)
                ++end;
            if (end - from < 2)
                return at;
            static const std::pair<const char *, const char *> known[] = {
                {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\\s"}};
            const std::string name = utf8(t, from, end);
            for (const auto &[entity, text] : known)
                if (name == entity)
                    code = text;
            // Only names HTML has: "Tom&Jerry;" stays text. Accented
            // letters are a letter and the accent's name ("&egrave;").
            static const char *const accents[] = {"acute", "grave", "circ", "uml", "tilde", "cedil", "ring", "slash", "lig"};
            // Compared after one letter or after two: "egrave" has "grave" from 1, "aelig" has
            // "lig" from 2.
            const bool accented = name.size() > 3
                                  && std::any_of(std::begin(accents), std::end(accents), [&](const char *a) {
                                         return name.compare(1, std::string::npos, a) == 0
                                                || (name.size() > 4 && name.compare(2, std::string::npos, a) == 0);
                                     });
            if (code.empty() && !accented && name != "szlig")
                return at;
        }
        if (end >= to || t[end] != ';')
            return at;
        ++end;
        message = "entità HTML non supportata: \"" + utf8(t, at, end) + "\"";
        hint = code.empty() ? "scrivi il carattere stesso" : "scrivi il carattere stesso: " + code;
    }
    // One report per line is enough: in "<b>Anna</b>" the hint for the first tag names the second
    // too. Later ones are still skipped, so they do not reach the name.
    if (htmlLine_ != line.number)
        problem(line.number, static_cast<int>(at + 1), message, hint);
    htmlLine_ = line.number;
    return end;
}

void Parser::refuseMissingOutput(const std::vector<std::string> &names)
{
    if (outputMeant_)
        return;
    // "Output" or "outptu": the list that was meant, at its own place.
    for (const std::string &name : names)
        if (lower(name) == "output") {
            // named_.at throws for an unknown key, so names must hold just names that are in
            // named_.
            const auto &list = builder_.lists()[named_.at(name)];
            problem(list.line, list.column, "manca la lista output",
                    "c'è \"" + name + "\": i nomi delle liste distinguono maiuscole e minuscole");
            return;
        }
    if (const std::string near = nearest("output", names); !near.empty()) {
        const auto &list = builder_.lists()[named_.at(near)];
        problem(list.line, list.column, "manca la lista output", "forse \"" + near + "\"?");
        return;
    }
    missingOutput_ = StyleProblem{file_, 1, 1, "manca la lista output", "la lista da cui parte ogni nome"};
}

} // namespace orvaldi::parse
