// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "nomi.h"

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

constexpr const char *kProgram = "orvaldi-nomi";
constexpr std::uint64_t kMaxCount = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kDefaultCount = 20;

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
constexpr std::uint16_t kAllStyles[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, kInnStyle};

const char *wordOf(std::uint16_t style)
{
    for (const auto &w : kStyleWords)
        if (w.style == style)
            return w.word;
    return "?";
}

// Bad usage: one line, exit 2.
struct UsageError {
    std::string message;
};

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

struct Options {
    std::optional<std::uint16_t> style;
    std::optional<std::uint64_t> count;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> code;
    bool distinct = false;
    bool printCode = false;
    bool statistics = false;
    bool help = false;
    bool version = false;
    bool formatGiven = false;
    Layout layout;
};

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
