// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "options.h"


#include <cerrno>
#include <cstring>
#include <filesystem>

namespace orvaldi::nomi {




namespace {

// Reads the command line into Options. parse goes through the arguments once, matching each
// against a table of rules; apply stores the value, with parseLength and parseExcluded filling the
// shared filters, and words that are not options are set aside. Combinations are judged only after
// the last argument, so the order of options does not matter there. Bad input leaves as a
// UsageError, which Run turns into a message and exit code 2.
std::optional<std::uint64_t> parseUnsigned(const std::string &s, std::uint64_t max)
{
    // The largest 64-bit number has 20 digits. Longer input is refused even when it is only
    // leading zeros.
    if (s.empty() || s.size() > 20)
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tests v * 10 + digit against max without computing it, so nothing can overflow. With max
        // 25 and v 2, digit 5 gives 20 / 10 = 2 and passes, while digit 6 gives 19 / 10 = 1 and is
        // refused. max must be at least 9, or max - digit would wrap around.
        if (v > (max - digit) / 10)
            return std::nullopt;
        v = v * 10 + digit;
    }
    return v;
}

template <class T>
T pick(const std::string &option, const std::string &value,
       std::initializer_list<std::pair<const char *, T>> choices)
{
    // Collects the accepted words for the error message only. The match is exact, so "LF" for -a
    // is refused with "valori: lf, crlf".
    std::string names;
    for (const auto &[name, v] : choices) {
        if (value == name)
            return v;
        names += names.empty() ? "" : ", ";
        names += name;
    }
    throw UsageError{"valore non valido per " + option + ": \"" + value + "\" (valori: " + names + ")"};
}

std::string trimmed(std::string_view s)
{
    // Only spaces and tabs count as blanks. A text made of nothing else comes back empty, which
    // parseExcluded skips.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

} // namespace

void parseLength(const std::string &value, StyleFilters &filters)
{
    // Splits at the first dash: "4-10" gives 4 and 10, "-8" gives an empty minimum and 8. In
    // "4-8-9" the second part is "8-9", which parseUnsigned refuses.
    const auto dash = value.find('-');
    const std::string low = dash == std::string::npos ? value : value.substr(0, dash);
    const std::string high = dash == std::string::npos ? std::string() : value.substr(dash + 1);
    const std::uint64_t top = std::numeric_limits<std::uint32_t>::max();
    const auto min = low.empty() ? std::optional<std::uint64_t>(0) : parseUnsigned(low, top);
    // A missing maximum becomes the largest size_t, beyond what can be typed, as typed values stop
    // at 32 bits. learnStyle recognises an open range by this value.
    const auto max = high.empty() ? std::optional<std::uint64_t>(std::numeric_limits<std::size_t>::max())
                                  : parseUnsigned(high, top);
    // Must stay ahead of the comparison below, which reads both optionals. A single number such as
    // "6" is refused here for want of a dash.
    if (dash == std::string::npos || (low.empty() && high.empty()) || !min || !max)
        throw UsageError{"lunghezza non valida: \"" + value + "\" (scrivi MIN-MAX, MIN- o -MAX, in caratteri, per esempio 4-10)"};
    if (*min > *max)
        throw UsageError{"lunghezza non valida: \"" + value + "\" (il minimo supera il massimo)"};
    // Both ends are replaced, so when --lunghezza is repeated the last one holds.
    filters.minLength = static_cast<std::size_t>(*min);
    filters.maxLength = static_cast<std::size_t>(*max);
}

void parseExcluded(const std::string &value, StyleFilters &filters)
{
    bool any = false;
    std::size_t at = 0;
    // The test is <= because a value may end in a comma: for "ab," the second round starts at 3,
    // the size, finds an empty piece and moves to 4, which ends the loop.
    while (at <= value.size()) {
        std::size_t comma = value.find(',', at);
        if (comma == std::string::npos)
            comma = value.size();
        const std::string text = trimmed(std::string_view(value).substr(at, comma - at));
        at = comma + 1;
        // Empty pieces are passed over: "ab, ,c" excludes "ab" and "c".
        if (text.empty())
            continue;
        any = true;
        // Styles hold Windows-1252 bytes, so the text is converted to match them. That also makes
        // size() below a count of characters, where UTF-8 would count an accented letter twice.
        const auto cp1252 = Utf8ToCp1252Exact(text);
        if (!cp1252)
            throw UsageError{"testo da escludere non valido: \"" + text + "\" (solo caratteri di Windows-1252, in UTF-8)"};
        if (cp1252->size() > limits::kExclusionChars)
            throw UsageError{"testo da escludere troppo lungo: \"" + text + "\" (al massimo "
                             + std::to_string(limits::kExclusionChars) + " caratteri)"};
        // The vector keeps growing when --escludi is repeated, so the limit covers all its uses
        // together.
        if (filters.excluded.size() >= limits::kExclusions)
            throw UsageError{"troppi testi da escludere (al massimo " + std::to_string(limits::kExclusions) + ")"};
        filters.excluded.push_back(*cp1252);
    }
    // Reached without a text when the value holds only commas and blanks, or nothing.
    if (!any)
        throw UsageError{"--escludi vuole un testo"};
}

Options parse(const std::vector<std::string> &args)
{
    // Options with no short form have a key that no letter takes.
    enum : char { kVariant = 1, kLength, kExclude, kVerify, kLearn, kSurnames, kContext, kKeep, kName };
    struct Rule {
        // Selects the case in apply and is also the short letter. The named keys run from 1 to 9,
        // below the space character, so hasShort() keeps them from matching a byte typed after a
        // single dash.
        char key;
        const char *longName;
        const char *alias;
        bool takesValue;
        bool hasShort() const { return key > ' '; }
    };
    // Each key needs its case in apply, which has no default: a rule without one would be accepted
    // and ignored. --verifica and --impara are marked as taking no value because they accept
    // several files, gathered from the loose arguments.
    static const Rule rules[] = {
        {'s', "stile", nullptr, true},        {'n', "numero", nullptr, true},
        {'u', "senza-ripetizioni", nullptr, false}, {'e', "seme", nullptr, true},
        {'c', "codice", nullptr, false},      {'r', "ricrea", nullptr, true},
        {'t', "statistiche", nullptr, false}, {'f', "formato", nullptr, true},
        {'k', "codifica", nullptr, true},     {'a', "a-capo", nullptr, true},
        {'h', "aiuto", "help", false},        {'V', "versione", "version", false},
        {kVariant, "variante", nullptr, true}, {kLength, "lunghezza", nullptr, true},
        {kExclude, "escludi", nullptr, true}, {kVerify, "verifica", nullptr, false},
        {kLearn, "impara", nullptr, false},   {kSurnames, "cognomi", nullptr, true},
        {'o', "uscita", nullptr, true},       {kContext, "contesto", nullptr, true},
        {kKeep, "con-esempi", nullptr, false}, {kName, "nome", nullptr, true},
    };
    Options o;
    std::vector<std::string> loose; // arguments that are not options
    // shown is the option as the user typed it, short or long, for the messages of pick.
    auto apply = [&](const Rule &rule, const std::string &shown, const std::string &value) {
        switch (rule.key) {
        case 's': o.style = value; break;
        case 'n':
            o.count = parseUnsigned(value, kMaxCount);
            // An empty count also means that -n was not given, so a failed parse has to stop here
            // or the default would quietly take over.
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
            // Text is also the default, so the layout alone cannot tell whether -f was used; the
            // checks on combinations need to know.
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
        case kVariant:
            if (value.empty())
                throw UsageError{"--variante vuole un'etichetta"};
            o.variant = value;
            break;
        case kLength:
            parseLength(value, o.filters);
            // Recorded even for a range that limits nothing, such as "0-", so the option still
            // counts in the checks below.
            o.lengthGiven = true;
            break;
        case kExclude: parseExcluded(value, o.filters); break;
        case kVerify: o.verifying = true; break;
        case kLearn: o.learning = true; break;
        case kSurnames: o.surnames = value; break;
        case 'o': o.outputFile = value; break;
        case kContext:
            // Exactly one digit is accepted, which rules out an empty value as well as "10".
            if (value.size() != 1 || value[0] < '1' || value[0] > '4')
                throw UsageError{"contesto non valido: \"" + value + "\" (da 1 a 4 lettere)"};
            o.context = value[0] - '0';
            break;
        case kKeep: o.keepExamples = true; break;
        case kName:
            if (value.empty())
                throw UsageError{"--nome vuole il nome dello stile"};
            o.styleName = value;
            break;
        }
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        auto valueFor = [&](const std::string &shown) {
            if (i + 1 >= args.size())
                throw UsageError{"manca il valore di " + shown};
            // Advances the loop's own index, so the value is not read again as an option. It is
            // taken even if it begins with a dash, which is what makes "--lunghezza -8" work.
            return args[++i];
        };
        if (optionsEnded) {
            loose.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg.rfind("--", 0) == 0) {
            const auto eq = arg.find('=');
            // Only the first equals sign separates: in "--stile=a=b", eq is 7, the name is the 5
            // characters "stile" and the value is "a=b".
            const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const Rule *rule = nullptr;
            for (const Rule &s : rules)
                if (name == s.longName || (s.alias && name == s.alias))
                    rule = &s;
            if (!rule)
                throw UsageError{"opzione sconosciuta: \"--" + name + "\""};
            const std::string shown = "--" + name;
            // Handled ahead of the next test, which would refuse the equals sign because these
            // rules take no value.
            if ((rule->key == kVerify || rule->key == kLearn) && eq != std::string::npos) {
                // --verifica=FILE and --impara=FILE name their first file.
                (rule->key == kVerify ? o.verifying : o.learning) = true;
                loose.push_back(arg.substr(eq + 1));
                continue;
            }
            if (!rule->takesValue && eq != std::string::npos)
                throw UsageError{shown + " non vuole un valore"};
            apply(*rule, shown, !rule->takesValue ? std::string()
                                : eq != std::string::npos ? arg.substr(eq + 1)
                                                          : valueFor(shown));
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Short options may be bundled (-uc); one that takes a value takes
            // the rest of the word or the next argument.
            for (std::size_t k = 1; k < arg.size(); ++k) {
                const Rule *rule = nullptr;
                for (const Rule &s : rules)
                    if (s.hasShort() && arg[k] == s.key)
                        rule = &s;
                const std::string shown = std::string("-") + arg[k];
                if (!rule)
                    throw UsageError{"opzione sconosciuta: \"" + shown + "\""};
                if (rule->takesValue) {
                    // "-un5" sets u, then gives n the value "5"; "-un 5" does the same with the
                    // next argument. An equals sign is not special here: "-n=5" passes "=5", which
                    // is refused.
                    apply(*rule, shown, k + 1 < arg.size() ? arg.substr(k + 1) : valueFor(shown));
                    // The rest of the word was the value, so its letters must not be read as
                    // options.
                    break;
                }
                apply(*rule, shown, std::string());
            }
        } else {
            loose.push_back(arg);
        }
    }
    // Help and version skip the checks on combinations. An unknown option or a bad value has
    // already thrown in the loop, even next to -h.
    if (o.help || o.version)
        return o;
    const bool filtered = !o.filters.empty() || o.lengthGiven;
    const bool learnOnly = o.surnames || o.outputFile || o.context || o.keepExamples || o.styleName;
    if (o.learning) {
        // Tests the exclusions alone instead of filtered, because --lunghezza has a meaning of its
        // own for the learner.
        if (o.verifying || o.style || o.variant || !o.filters.excluded.empty() || o.count || o.seed || o.code
            || o.distinct || o.printCode || o.statistics || o.formatGiven)
            throw UsageError{"--impara si combina solo con --cognomi, -o, --contesto, --lunghezza, --con-esempi e --nome"};
        if (loose.empty())
            throw UsageError{"--impara vuole almeno un file di esempi"};
        o.learn = loose;
        return o;
    }
    // Placed after the return for --impara, so any of its options found here was given without it.
    if (learnOnly)
        throw UsageError{"--cognomi, -o, --contesto, --con-esempi e --nome valgono solo con --impara"};
    if (o.verifying) {
        if (o.style || o.variant || filtered || o.count || o.seed || o.code || o.distinct || o.printCode
            || o.statistics || o.formatGiven)
            throw UsageError{"--verifica si combina solo con --codifica e --a-capo"};
        if (loose.empty())
            throw UsageError{"--verifica vuole almeno un file di stile"};
        o.verify = loose;
        return o;
    }
    // Both modes that take files have returned by now, so a loose word has no use. The message
    // points to -s and -n.
    if (!loose.empty())
        throw UsageError{"argomento inatteso: \"" + loose.front() + "\" (lo stile va con -s, il numero con -n)"};
    // A code carries all of these itself. -s stays allowed, because the code of a style from a
    // file needs that file; recipeOfCode decides.
    if (o.code && (o.count || o.seed || o.distinct || o.variant || filtered))
        throw UsageError{"--ricrea prende numero, seme, ripetizioni, variante e filtri dal codice: non si combina con -n, -e, -u, --variante, --lunghezza o --escludi"};
    if (o.statistics && (o.seed || o.code || o.distinct || o.printCode || o.formatGiven))
        throw UsageError{"--statistiche si combina solo con --stile, --variante, --lunghezza, --escludi, --numero, --codifica e --a-capo"};
    // Only the presence of -s can be checked here; whether it names a file is not known until the
    // style is resolved.
    if (o.variant && !o.style)
        throw UsageError{"--variante vale solo per gli stili da file (-s FILE)"};
    if (o.layout.format == Format::Json && o.layout.encoding == Encoding::Windows1252)
        throw UsageError{"il formato json è sempre in utf-8: non si combina con --codifica windows-1252"};
    return o;
}

} // namespace orvaldi::nomi
