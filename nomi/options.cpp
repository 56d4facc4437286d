// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "options.h"

#include "name_generator.h"

#include <cerrno>
#include <cstring>

namespace orvaldi::nomi {
namespace {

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

} // namespace

const std::uint16_t kAllStyles[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, kInnStyle};

const char *wordOf(std::uint16_t style)
{
    for (const auto &w : kStyleWords)
        if (w.style == style)
            return w.word;
    return "?";
}



extern const char kHelp[];
const char kHelp[] =
    R"(Uso: orvaldi-nomi [OPZIONI]
Inventa nomi per i giochi di ruolo con le tabelle di Orvaldi: stesse tabelle e
stesse probabilità della finestra.

Lista:
  -s, --stile STILE          stile dei nomi (predefinito: generici)
  -n, --numero N             quanti nomi, da 0 a 9223372036854775807
                             (predefinito: 20)
  -u, --senza-ripetizioni    nomi tutti diversi: ogni lista ha la probabilità
                             che ha nella finestra, sapendo che non ripete nomi
  -e, --seme SEME            da 0 a 18446744073709551615: lo stesso seme dà la
                             stessa lista su ogni macchina (predefinito: l'ora)
  -c, --codice               scrive su standard error il codice della lista
  -r, --ricrea CODICE        ridà la lista del codice (stile, numero, seme e
                             senza ripetizioni vengono dal codice)
  -t, --statistiche          cifre esatte dalle tabelle per ogni stile (o per
                             quello di --stile), per una lista di N nomi

Uscita:
  -f, --formato FORMATO      testo (un nome a riga, predefinito), lista (quattro
                             spazi e il nome, come nella finestra), csv, json
  -k, --codifica CODIFICA    utf-8 (predefinita) o windows-1252
  -a, --a-capo TIPO          lf (predefinito) o crlf
  -h, --aiuto, --help        questo aiuto
  -V, --versione, --version  versione del programma e delle tabelle

Stili: generici (1), accentati (2), nani o nani-maschi (3), nane o
nani-femmine (4), elfi (5), gnomi (6), halfling (7), orchi (8), umani (9),
locande (99).

Statistiche: "testi diversi" conta i nomi diversi che lo stile può dare;
"più probabile" è la probabilità del nome più probabile in una estrazione;
"ripetizioni attese" è N meno il numero atteso di nomi diversi in una lista di
N nomi; "almeno una ripetizione" è la probabilità che un nome compaia più volte.

Codici di uscita: 0 riuscito, 1 errore di scrittura, 2 uso sbagliato.
)";



namespace {

std::optional<std::uint64_t> parseUnsigned(const std::string &s, std::uint64_t max)
{
    if (s.empty() || s.size() > 20)
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (v > (max - digit) / 10)
            return std::nullopt;
        v = v * 10 + digit;
    }
    return v;
}

std::uint16_t parseStyle(const std::string &s)
{
    for (const auto &w : kStyleWords)
        if (s == w.word)
            return w.style;
    if (const auto n = parseUnsigned(s, 99); n && IsKnownStyle(static_cast<std::uint16_t>(*n)))
        return static_cast<std::uint16_t>(*n);
    throw UsageError{"stile sconosciuto: \"" + s + "\" (stili: generici, accentati, nani, nane, elfi, gnomi, halfling, orchi, umani, locande, o 1-9 e 99)"};
}

template <class T>
T pick(const std::string &option, const std::string &value,
       std::initializer_list<std::pair<const char *, T>> choices)
{
    std::string names;
    for (const auto &[name, v] : choices) {
        if (value == name)
            return v;
        names += names.empty() ? "" : ", ";
        names += name;
    }
    throw UsageError{"valore non valido per " + option + ": \"" + value + "\" (valori: " + names + ")"};
}

} // namespace

Options parse(const std::vector<std::string> &args)
{
    struct Rule {
        char shortName;
        const char *longName;
        const char *alias;
        bool takesValue;
    };
    static const Rule rules[] = {
        {'s', "stile", nullptr, true},        {'n', "numero", nullptr, true},
        {'u', "senza-ripetizioni", nullptr, false}, {'e', "seme", nullptr, true},
        {'c', "codice", nullptr, false},      {'r', "ricrea", nullptr, true},
        {'t', "statistiche", nullptr, false}, {'f', "formato", nullptr, true},
        {'k', "codifica", nullptr, true},     {'a', "a-capo", nullptr, true},
        {'h', "aiuto", "help", false},        {'V', "versione", "version", false},
    };
    Options o;
    auto apply = [&](const Rule &rule, const std::string &shown, const std::string &value) {
        switch (rule.shortName) {
        case 's': o.style = parseStyle(value); break;
        case 'n':
            o.count = parseUnsigned(value, kMaxCount);
            if (!o.count)
                throw UsageError{"numero non valido: \"" + value + "\" (serve un intero da 0 a 9223372036854775807)"};
            break;
        case 'e':
            o.seed = parseUnsigned(value, std::numeric_limits<std::uint64_t>::max());
            if (!o.seed)
                throw UsageError{"seme non valido: \"" + value + "\" (serve un intero da 0 a 18446744073709551615)"};
            break;
        case 'u': o.distinct = true; break;
        case 'c': o.printCode = true; break;
        case 'r': o.code = value; break;
        case 't': o.statistics = true; break;
        case 'f':
            o.formatGiven = true;
            o.layout.format = pick<Format>(shown, value, {{"testo", Format::Text}, {"lista", Format::List},
                                                          {"csv", Format::Csv}, {"json", Format::Json}});
            break;
        case 'k':
            o.layout.encoding = pick<Encoding>(shown, value, {{"utf-8", Encoding::Utf8},
                                                              {"windows-1252", Encoding::Windows1252}});
            break;
        case 'a': o.layout.crlf = pick<bool>(shown, value, {{"lf", false}, {"crlf", true}}); break;
        case 'h': o.help = true; break;
        case 'V': o.version = true; break;
        }
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        auto valueFor = [&](const std::string &shown) {
            if (i + 1 >= args.size())
                throw UsageError{"manca il valore di " + shown};
            return args[++i];
        };
        if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            const auto eq = arg.find('=');
            const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const Rule *rule = nullptr;
            for (const Rule &s : rules)
                if (name == s.longName || (s.alias && name == s.alias))
                    rule = &s;
            if (!rule)
                throw UsageError{"opzione sconosciuta: \"--" + name + "\""};
            const std::string shown = "--" + name;
            if (!rule->takesValue && eq != std::string::npos)
                throw UsageError{shown + " non vuole un valore"};
            apply(*rule, shown, !rule->takesValue ? std::string()
                                : eq != std::string::npos ? arg.substr(eq + 1)
                                                          : valueFor(shown));
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "--") {
            // Short options may be bundled (-uc); one that takes a value takes
            // the rest of the word or the next argument.
            for (std::size_t k = 1; k < arg.size(); ++k) {
                const Rule *rule = nullptr;
                for (const Rule &s : rules)
                    if (arg[k] == s.shortName)
                        rule = &s;
                const std::string shown = std::string("-") + arg[k];
                if (!rule)
                    throw UsageError{"opzione sconosciuta: \"" + shown + "\""};
                if (rule->takesValue) {
                    apply(*rule, shown, k + 1 < arg.size() ? arg.substr(k + 1) : valueFor(shown));
                    break;
                }
                apply(*rule, shown, std::string());
            }
        } else {
            throw UsageError{"argomento inatteso: \"" + arg + "\" (lo stile va con -s, il numero con -n)"};
        }
    }
    if (o.code && (o.style || o.count || o.seed || o.distinct))
        throw UsageError{"--ricrea prende stile, numero, seme e ripetizioni dal codice: non si combina con -s, -n, -e o -u"};
    if (o.statistics && (o.seed || o.code || o.distinct || o.printCode || o.formatGiven))
        throw UsageError{"--statistiche si combina solo con --stile, --numero, --codifica e --a-capo"};
    if (o.layout.format == Format::Json && o.layout.encoding == Encoding::Windows1252)
        throw UsageError{"il formato json è sempre in utf-8: non si combina con --codifica windows-1252"};
    return o;
}

} // namespace orvaldi::nomi
