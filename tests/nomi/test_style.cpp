// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The style engine: style files read or refused with every problem in its
// place, the built-in styles drawn as they always were, and exact figures.

#include <doctest/doctest.h>

#include "cp1252.h"
#include "distinct_draw.h"
#include "list_code.h"
#include "name_generator.h"
#include "name_maker.h"
#include "style_outcomes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

using namespace orvaldi;

namespace {

// Stands in for a file on disk: the text is parsed as "prova.txt", and "prova" is the name a style
// gets when its settings give none. REQUIRE ends the test case on a refused text, so callers can
// dereference the result without checking it.
std::shared_ptr<const Style> load(const std::string &text)
{
    StyleLoad l = ParseStyle(text, "prova.txt", "prova");
    std::string all;
    for (const auto &p : l.problems)
        all += FormatProblem(p) + "\n";
    // The message must be in scope before the REQUIRE, so that a failure prints every problem
    // found and not just a null pointer.
    INFO(all);
    REQUIRE(l.style);
    return l.style;
}

// text -> chance, from the engine's exact weights.
std::map<std::string, double> chances(const NameMaker &maker)
{
    // Weights are integers over a shared total, so the single division below is the only rounding.
    // Each text must appear once in the outcomes: a repeated text would overwrite its earlier
    // chance here, not add to it.
    const StyleOutcomes o = EnumerateOutcomes(maker);
    std::map<std::string, double> out;
    for (std::size_t i = 0; i < o.size(); ++i)
        out[o.texts[i]] = static_cast<double>(o.weights[i]) / static_cast<double>(o.total);
    return out;
}

// Gives the exact chance as a fraction in lowest terms, so tests can compare with hand-worked
// strings such as "1/6". A text that cannot come out gives "assente", which makes the comparison
// fail readably instead of throwing.
std::string weightOf(const StyleOutcomes &o, const std::string &text)
{
    for (std::size_t i = 0; i < o.size(); ++i)
        if (o.texts[i] == text)
            return FractionText(o.weights[i], o.total);
    return "assente";
}

} // namespace

TEST_CASE("the built-in styles draw as they always did: one slot int(r*N) per table, in order")
{
    const NameTables &tables = FillNameTables();
    for (std::uint16_t style : {1, 2, 3, 4, 5, 6, 7, 8, 9, 99}) {
        // Two generators with one seed: a feeds the plain calculation, b feeds the maker. They are
        // not reseeded between names, so a maker that took one draw too many or too few would put
        // all later names out of step.
        ClockRandom a(5), b(5);
        const NameMaker maker(style);
        std::string buffer(maker.room(), '\0');
        for (int i = 0; i < 500; ++i) {
            std::string expected;
            for (TableId id : TablesOfStyle(style)) {
                const NameTable &t = tables[id];
                // One draw per table, in table order. With 20 texts and a draw of 0.37 the slot is
                // int(7.4) = 7; a draw below 1 keeps the slot below the table's size.
                expected += t.texts[static_cast<std::size_t>(a.next() * static_cast<double>(t.size()))];
            }
            const char *end = maker.write(buffer.data(), b);
            // write() returns the end of what it wrote and the buffer keeps older text beyond it,
            // so the name is cut by pointers. The cast gives both pointers the same type, as the
            // range constructor needs.
            REQUIRE(std::string(static_cast<const char *>(buffer.data()), end) == expected);
        }
    }
    CHECK_THROWS_AS(NameMaker(std::uint16_t(10)), std::invalid_argument);
}

TEST_CASE("a maker's quick ways of writing give the names of the style's own walk, in either encoding")
{
    // A weighted pick is the first entry whose running weight passes r * total,
    // short list or long.
    ClockRandom weights(3), draws(4);
    // Every length from 1 to 40 is tried, so that both the short and the long way of searching are
    // compared with the same plain search.
    for (std::uint32_t n = 1; n <= 40; ++n) {
        std::vector<double> running;
        // Each weight is a whole number from 1 to 5, so the running sums strictly increase and no
        // entry has an empty share.
        for (double sum = 0; running.size() < n;)
            running.push_back(sum += 1 + std::floor(weights.next() * 5));
        for (int i = 0; i < 200; ++i) {
            // The first round forces a draw of exactly 0, which must land on entry 0; random draws
            // would hardly ever hit that edge.
            const double r = i == 0 ? 0 : draws.next();
            // upper_bound looks for a sum strictly greater than the target, so a draw exactly on a
            // boundary belongs to the next entry. With sums 2, 3, 4 and r = 0.5 the target is 2,
            // and the pick is entry 1, not entry 0. The cap on the next line keeps the expected
            // slot inside the list.
            const auto at = std::upper_bound(running.begin(), running.end(), r * running.back()) - running.begin();
            REQUIRE(Style::weightedSlot(running.data(), n, running.back(), r) == std::min<std::uint32_t>(static_cast<std::uint32_t>(at), n - 1));
        }
    }

    const std::string longText(70, 'x');
    std::vector<std::pair<const char *, std::shared_ptr<const Style>>> styles;
    for (std::uint16_t number : {1, 2, 5, 99})
        styles.push_back({"built-in", Style::Builtin(number)});
    // Between them these cover weighted lists, accented letters, literal text around a reference,
    // an inline choice, and a style with no reference at all. The last one sets capitals, so it
    // must have no UTF-8 maker.
    for (const char *text : {
             "output\n  [a][b]\na\n  Bor^3\n  D\xC3\xA0l\n  Thr^2\nb\n  in^0.5\n  \xC3\xABk\n  ar^2\n",
             "output\n  \xC3\x88 [a]-{x|y^3}\na\n  Mor\n  Lun\n",
             "output\n  Alfa\n  Beta^2\n  Gamma\n",
             "orvaldi\n  maiuscole = parole\noutput\n  [a] [a]\na\n  \xC3\xA8lan\n  bor\n",
         })
        styles.push_back({text, load(text)});
    styles.push_back({"a text too long for a slot", load("output\n  [a][b]\na\n  " + longText + "\n  y\nb\n  z\n  w\n")});
    for (const auto &[text, style] : styles) {
        // Emscripten's clang 14 cannot capture a structured binding.
        const char *what = text;
        CAPTURE(what);
        const NameMaker maker(style);
        // Same seed three times, one generator for each way of writing: a for the style's own
        // walk, b for the maker, c for its UTF-8 form. All three must take the same draws in the
        // same order.
        ClockRandom a(11), b(11), c(11);
        std::string buffer(maker.room(), '\0');
        const auto utf8 = maker.inUtf8();
        // A UTF-8 maker exists exactly when the style applies no capitals.
        CHECK(utf8.has_value() == (style->capitals() == Capitals::None));
        // The UTF-8 form has its own room: an accented letter is one byte in Windows-1252 and two
        // or more in UTF-8, so the other buffer's size would not do.
        std::string recoded(utf8 ? utf8->room() : 0, '\0');
        for (int i = 0; i < 300; ++i) {
            // The walk every style has, capitals applied as the maker does.
            std::string walked(style->maxLength(maker.start()), '\0');
            char *end = style->write(maker.start(), walked.data(), a);
            ApplyCapitals(style->capitals(), walked.data(), end);
            walked.resize(static_cast<std::size_t>(end - walked.data()));
            const std::string written(buffer.data(), maker.write(buffer.data(), b));
            REQUIRE(written == walked);
            if (utf8)
                REQUIRE(std::string(recoded.data(), utf8->write(recoded.data(), c)) == Cp1252ToUtf8(walked));
        }
    }
}

TEST_CASE("style file problems: each with its place, message and hint")
{
    // The place must match exactly, while message and hint only need to contain the given text. An
    // empty hint is found in any string, so "" means that the hint is not checked.
    struct Row {
        const char *what;
        std::string text;
        int line, column;
        const char *message;
        const char *hint;
    };
    // Nine braces against a limit of 8. The first stands in column 3 after the indent, so the
    // ninth, which is the one reported, stands in column 11.
    const std::string deep = "output\n  " + std::string(9, '{') + "a" + std::string(9, '}') + "\n";
    // output refers to l0, l0 to l1 and so on down to l33, which holds plain text. There is no
    // loop, so only the depth of the chain can be the reason for refusal.
    std::string chain = "output\n  [l0]\n";
    for (int i = 0; i < 33; ++i)
        chain.append("l").append(std::to_string(i)).append("\n  [l").append(std::to_string(i + 1)).append("]\n");
    chain += "l33\n  x\n";
    // Lines and columns count from 1 and include the indent. An unknown or circular reference is
    // placed at the name after the bracket, an unclosed bracket at the bracket itself, and a
    // problem of the style as a whole at 1:1. The literal "a\xFF" "b\n" is split because b would
    // otherwise be read as another hex digit.
    const Row rows[] = {
        {"unknown list", "output\n  [nomee]\nnome\n  a\n", 2, 4, "lista sconosciuta: \"nomee\"", "forse \"nome\"?"},
        {"loop", "output\n  [a]\na\n  [b]\nb\n  x[a]\n", 6, 5, "riferimento circolare: a -> b -> a", "se stessa"},
        {"list refers to itself", "output\n  x[output]\n", 2, 5, "riferimento circolare: output -> output", ""},
        {"unclosed bracket", "output\n  ab[cd\n", 2, 5, "parentesi [ non chiusa", "aperta alla colonna 5"},
        {"unclosed brace", "output\n  a{b|c\n", 2, 4, "graffa { non chiusa", "aperta alla colonna 4"},
        {"bad weight", "output\n  a^x\n", 2, 4, "peso non valido: \"x\"", "maggiore di zero"},
        {"zero weight", "output\n  a^0\n  b\n", 2, 4, "peso zero", ""},
        {"too many decimals", "output\n  a^0.12345\n", 2, 4, "peso non valido", "4 decimali"},
        {"weight too large", "output\n  a^1000001\n", 2, 4, "peso non valido", ""},
        {"entry with no list", "  a\noutput\n  b\n", 1, 3, "voce fuori da una lista", ""},
        {"list defined twice", "output\n  [a]\na\n  x\na\n  y\n", 5, 1, "lista \"a\" definita due volte", "la prima alla riga 3"},
        {"empty list", "output\n  [a]\na\n", 3, 1, "lista \"a\" vuota", ""},
        {"no output", "nomi\n  a\n", 1, 1, "manca la lista output", ""},
        {"empty name", "output\n  {a|}\n", 1, 1, "il nome può venire vuoto", "lunghezza = 1-"},
        {"filters leave nothing", "orvaldi\n  escludi = A\noutput\n  à\n  bá\n", 2, 1, "i filtri non lasciano nessun nome", ""},
        {"length leaves nothing", "orvaldi\n  lunghezza = 5-9\noutput\n  abc\n", 2, 1, "i filtri non lasciano nessun nome", ""},
        {"outside Windows-1252", "output\n  abΩ\n", 2, 5, "carattere U+03A9 (Ω) fuori da Windows-1252", ""},
        {"emoji", "output\n  a\xF0\x9F\x90\x89\n", 2, 4, "fuori da Windows-1252", ""},
        {"not UTF-8", "output\n  a\xFF" "b\n", 2, 4, "byte non valido in UTF-8", ""},
        {"variables", "output\n  [x = 3]\n", 2, 3, "variabili e codice non sono supportati", ""},
        {"method call", "output\n  [nome.selectOne]\nnome\n  a\n", 2, 3, "variabili e codice", ""},
        {"import", "output\n  {import:nomi}\n", 2, 3, "le importazioni non sono supportate", ""},
        {"special line", "$meta\n  title = x\noutput\n  a\n", 1, 1, "istruzioni speciali", ""},
        {"article", "output\n  {a} elfo\n", 2, 3, "{a} non è supportato", ""},
        {"property", "output\n  a = b\n", 2, 5, "proprietà e variabili", ""},
        {"nested list", "output\n  a\n    b\n", 3, 5, "liste annidate non sono supportate", ""},
        {"bad list name", "my list\n  a\noutput\n  b\n", 1, 1, "nome di lista non valido", ""},
        {"unknown setting", "orvaldi\n  lungheza = 3-5\noutput\n  a\n", 2, 3, "impostazione sconosciuta", "forse \"lunghezza\"?"},
        {"unknown variant list", "orvaldi\n  variante m = maschio\noutput\n  a\nmaschi\n  b\n", 2, 16, "lista sconosciuta: \"maschio\"", "forse \"maschi\"?"},
        {"bad escape", "output\n  a\\qb\n", 2, 4, "sequenza \"\\q\" non valida", ""},
        {"stray brace", "output\n  a}b\n", 2, 4, "\"}\" senza apertura", ""},
        {"braces too deep", deep, 2, 11, "graffe annidate troppo a fondo", "8 livelli"},
        {"range too wide", "output\n  {1-20000}\n", 2, 3, "intervallo non valido", ""},
        {"chain too deep", chain, 1, 1, "catena di liste troppo lunga", ""},
        {"name too long", "output\n  " + std::string(1001, 'a') + "\n", 1, 1, "nomi troppo lunghi", ""},
        {"line too long", "output\n  " + std::string(10001, 'a') + "\n", 2, 10001, "riga troppo lunga", ""},
        {"file too large", "output\n" + std::string(limits::kFileBytes, ' ') + "  a\n", 1, 1, "file troppo grande", ""},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        const StyleLoad l = ParseStyle(row.text, "s.txt", "s");
        CHECK_FALSE(l.style);
        // Must be a REQUIRE, as front() on an empty vector is undefined. Only the first problem is
        // compared; a row may cause others after it.
        REQUIRE_FALSE(l.problems.empty());
        const StyleProblem &p = l.problems.front();
        CHECK(p.file == "s.txt");
        CHECK(p.line == row.line);
        CHECK(p.column == row.column);
        CHECK_MESSAGE(p.message.find(row.message) != std::string::npos, p.message);
        CHECK_MESSAGE(p.hint.find(row.hint) != std::string::npos, p.hint);
    }
}

TEST_CASE("what is not a text file is refused in one line, not a column of byte errors")
{
    // Widens each byte to a little-endian UTF-16 unit by adding a zero byte: "Bo" becomes 42 00 6F
    // 00. This holds for the \xE9 below too, whose code point is the same number.
    auto utf16 = [](std::string_view text, bool bom) {
        std::string out = bom ? "\xFF\xFE" : "";
        for (char c : text)
            out += std::string{c, '\0'};
        return out;
    };
    const std::string lists = "output\n  Bor\n  D\xE9na\n";
    // Bytes with zeros inside need an explicit length, since a plain literal would stop at the
    // first zero. The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so that row fails
    // if the shorter mark is accepted first.
    const struct {
        const char *what;
        std::string bytes;
        const char *message;
        const char *hint;
    } rows[] = {
        {"UTF-16 with its mark", utf16(lists, true), "UTF-16", "salva il file in UTF-8"},
        {"UTF-16 without a mark", utf16(lists, false), "UTF-16", "salva il file in UTF-8"},
        {"UTF-32", std::string("\xFF\xFE\0\0o\0\0\0", 8), "UTF-32", "salva il file in UTF-8"},
        {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "non è un file di testo", ".txt"},
        {"control bytes", "output\n  a\x01\x02\x03\x04\n", "non è un file di testo", ""},
    };
    for (const auto &row : rows) {
        CAPTURE(row.what);
        const StyleLoad l = ParseStyle(row.bytes, "s.txt", "s");
        CHECK_FALSE(l.style);
        // Exactly one problem, unlike the table of syntax problems, where more may follow the
        // first.
        REQUIRE(l.problems.size() == 1);
        // rfind with position 0 looks only at the start of the string, so this tests a prefix.
        CHECK(FormatProblem(l.problems[0]).rfind("s.txt:1:1: errore: ", 0) == 0);
        CHECK_MESSAGE(l.problems[0].message.find(row.message) != std::string::npos, l.problems[0].message);
        CHECK_MESSAGE(l.problems[0].hint.find(row.hint) != std::string::npos, l.problems[0].hint);
    }
    // A folder given as a style file.
    const StyleLoad folder = LoadStyleFile(ORVALDI_EXAMPLES);
    REQUIRE(folder.problems.size() == 1);
    CHECK(folder.problems[0].message == "è una cartella");
    // A Windows-1252 byte in a UTF-8 file is still shown where it stands.
    const StyleLoad latin = ParseStyle("output\n  D\xE9na\n", "s.txt", "s");
    // One invalid byte does not make the whole file "not text". It is reported in column 4, after
    // two blanks and the D.
    REQUIRE(latin.problems.size() == 1);
    CHECK(latin.problems[0].line == 2);
    CHECK(latin.problems[0].column == 4);
}

TEST_CASE("every problem is reported, in file order, in the compiler's form")
{
    const StyleLoad l = ParseStyle("output\n  [a\n  b^0\n  [c]\n", "dir/s.txt", "s");
    // Reading goes on after each bad line. The unclosed "[a" gives one problem and not also an
    // unknown list "a", and the unknown "c" takes its place by line.
    REQUIRE(l.problems.size() == 3);
    CHECK(FormatProblem(l.problems[0]) == "dir/s.txt:2:3: errore: parentesi [ non chiusa (aperta alla colonna 3)");
    CHECK(l.problems[1].line == 3);
    CHECK(l.problems[2].line == 4);
    CHECK(l.problems[2].message == "lista sconosciuta: \"c\"");
}

TEST_CASE("any bytes give a style or problems, never a crash")
{
    // Fragments of the syntax in random order, truncated anywhere.
    const char *parts[] = {"output\n", "  ", "[", "]", "{", "}", "|", "^", "2", "a", "\\", "/", "//", "\n", "b\n",
                           "orvaldi\n", "  nome = x\n", "{1-3}", "[output]", "\xC3", "\xA8", "\t", "=", "$"};
    // A fixed seed, so a failing round comes back on every run.
    ClockRandom random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int n = static_cast<int>(random.next() * 40);
        // The two bytes of "è" are separate fragments, so the text holds a valid letter only when
        // they happen to meet and broken UTF-8 otherwise. With n = 0 the text is empty, which must
        // give problems as well.
        for (int i = 0; i < n; ++i)
            text += parts[Style::slot(random.next(), std::size(parts))];
        const StyleLoad l = ParseStyle(text, "f", "f");
        // True only when exactly one of the two is present: a style with problems fails, and so
        // does a refusal without any.
        CHECK((l.style != nullptr) != !l.problems.empty());
        // A text that loads must also be usable: its maker has to compose a name within the length
        // limit.
        if (l.style) {
            const NameMaker maker(l.style);
            ClockRandom r(2);
            CHECK(maker.compose(r).size() <= limits::kNameChars);
        }
    }
}

TEST_CASE("a simple generator in the shared list syntax loads unchanged")
{
    // Covers what such files mix freely: comments on their own line and after an entry, blank
    // lines between lists, and indents of blanks or of a tab.
    const auto style = load(R"(// Nomi elfici
output
  [first] [last]

first
  Ael{a|o}ra^2
  Thal{i|e}on
  Syl[vowel]n // una vocale

vowel
	a
	e
	i

last
  Luna{sussurro|ombra}
  Stella{cadente|canto}^0.5
  della casa {1-9}
)");
    CHECK(style->name() == "prova");
    const NameMaker maker(style);
    const auto c = chances(maker);
    // 2 + 2 + 3 firsts, 2 + 2 + 9 lasts: no two derivations meet.
    CHECK(c.size() == 7 * 13);
    // "Ael" weighs 2 of 2 + 1 + 1, then "a" is one of two; "Luna" weighs 1 of 1 + 0.5 + 1, then
    // "ombra" is one of two. That is 0.25 * 0.2 = 0.05 for the whole name.
    const double first = 2.0 / 4 * 0.5, last = 1.0 / 2.5 * 0.5;
    CHECK(c.at("Aelara Lunaombra") == doctest::Approx(first * last));
    CHECK(c.at("Sylen della casa 7") == doctest::Approx(1.0 / 4 / 3 * (1.0 / 2.5 / 9)));
}

TEST_CASE("exact figures of a small style match fractions worked by hand")
{
    // a: x 2/3, y 1/3; b: z 1/4, then w or nothing 3/8 each.
    const auto style = load("output\n  [a][b]\na\n  x^2\n  y\nb\n  z\n  {w|}^3\n");
    const StyleOutcomes o = EnumerateOutcomes(NameMaker(style));
    // Two choices from a times z, w or nothing from b. The empty choice is allowed here because a
    // always supplies a letter, so no whole name is empty.
    CHECK(o.size() == 6);
    CHECK(weightOf(o, "xz") == "1/6");
    CHECK(weightOf(o, "xw") == "1/4");
    CHECK(weightOf(o, "x") == "1/4");
    CHECK(weightOf(o, "yz") == "1/12");
    CHECK(weightOf(o, "yw") == "1/8");
    CHECK(weightOf(o, "y") == "1/8");
    const StyleFigures f = ComputeFigures(o, 2);
    // The highest chance is shared: "xw" and "x" both have 1/4.
    CHECK(FractionText(f.topWeight, f.total) == "1/4");
    // The chance that two independent draws agree is the sum of the squared chances, here 110/576,
    // about 0.191.
    const double squares = 1.0 / 36 + 1.0 / 16 + 1.0 / 16 + 1.0 / 144 + 1.0 / 64 + 1.0 / 64;
    CHECK(f.repeatChance == doctest::Approx(squares).epsilon(1e-12));
    // Decimal weights are exact too: 0.1 against 0.2 is 1/3 against 2/3.
    const StyleOutcomes d = EnumerateOutcomes(NameMaker(load("output\n  a^0.1\n  b^0,2\n")));
    CHECK(weightOf(d, "a") == "1/3");
    CHECK(weightOf(d, "b") == "2/3");
}

TEST_CASE("two derivations that spell one text are one text")
{
    // a+ab and aa+b both spell "aab".
    const StyleOutcomes o = EnumerateOutcomes(NameMaker(load("output\n  [p][q]\np\n  a\n  aa\nq\n  ab\n  b\n")));
    // Four equally likely derivations, three texts: "aab" comes from two of them and gets 2/4, the
    // other two get 1/4 each.
    CHECK(o.size() == 3);
    CHECK(weightOf(o, "aab") == "1/2");
    CHECK(weightOf(o, "ab") == "1/4");
    CHECK(weightOf(o, "aaab") == "1/4");
    const StyleBounds b = BoundStyle(NameMaker(load("output\n  [p][q]\np\n  a\n  aa\nq\n  ab\n  b\n")));
    // The bounds count derivations, not texts, so this is 4 where the enumeration above has 3.
    CHECK(b.derivations == 4);
    CHECK(b.enumerable);
}

TEST_CASE("variants: each starts from its list; the neutral one draws from both")
{
    const auto style = load(R"(orvaldi
  nome = Prova
  variante maschile = maschi
  variante femminile = femmine
  variante neutra = neutri
output
  [neutri]
maschi
  Bor
  Dain
femmine
  Asa
neutri
  [maschi]
  [femmine]
)");
    CHECK(style->name() == "Prova");
    // Variants keep the order of the file, and that position is the number given to NameMaker
    // below. The REQUIRE guards the indexing that follows.
    REQUIRE(style->variants().size() == 3);
    CHECK(style->variants()[1].label == "femminile");
    const auto m = chances(NameMaker(style, 0));
    const auto f = chances(NameMaker(style, 1));
    const auto n = chances(NameMaker(style, 2));
    // Comparing doubles with == works in these maps because 1, 0.5 and 0.25 are exact in binary.
    CHECK(m == std::map<std::string, double>{{"Bor", 0.5}, {"Dain", 0.5}});
    CHECK(f == std::map<std::string, double>{{"Asa", 1.0}});
    // The neutral list first picks a list, then an entry of it: Asa gets 1/2, Bor and Dain 1/2 *
    // 1/2. Merging both lists would give 1/3 each.
    CHECK(n == std::map<std::string, double>{{"Asa", 0.5}, {"Bor", 0.25}, {"Dain", 0.25}});
    // Without a variant the maker starts from output, which refers to the same neutral list.
    CHECK(chances(NameMaker(style)) == n);
    CHECK_THROWS_AS(NameMaker(style, 3), std::invalid_argument);
    // Drawn names follow the same law.
    ClockRandom r(9);
    const NameMaker neutral(style, 2);
    int asa = 0;
    for (int i = 0; i < 4000; ++i)
        asa += neutral.compose(r) == "Asa";
    // With chance 1/2 over 4000 draws the standard deviation is about 32, so a margin of 200 is
    // more than six of them.
    CHECK(std::abs(asa - 2000) < 200);
}

TEST_CASE("capitals and filters: names and exact chances given that a name passes")
{
    const auto words = load("orvaldi\n  maiuscole = parole\noutput\n  anna maria\n  éva-lú\n  œdipo\n");
    // Equal chances divide to the same double as 1.0 / 3, so == holds here too. Results are in
    // Windows-1252, where \x8C is the capital of "œ"; its literal is split because the d would be
    // read as a hex digit. The letter after a hyphen gets a capital as well.
    CHECK(chances(NameMaker(words)) == std::map<std::string, double>{
                                           {"Anna Maria", 1.0 / 3}, {"\xC9va-L\xFA", 1.0 / 3}, {"\x8C" "dipo", 1.0 / 3}});
    const auto first = load("orvaldi\n  maiuscole = iniziale\noutput\n  anna maria\n");
    ClockRandom r(1);
    CHECK(NameMaker(first).compose(r) == "Anna maria");
    // A word that starts with a digit keeps its letters.
    const auto digits = load("orvaldi\n  maiuscole = parole\noutput\n  2c x-'y\n");
    // The digit already starts the word "2c", so its c stays small, while x and y are each the
    // first letter after a blank or punctuation.
    CHECK(NameMaker(digits).compose(r) == "2c X-'Y");

    // Capitals first, then the filters, which ignore case and accents.
    const auto filtered = load("orvaldi\n  lunghezza = 2-3\n  escludi = É\noutput\n  [a][b]\na\n  e^2\n  o\n  x\nb\n  \n  n\n  èn\n");
    const StyleOutcomes o = EnumerateOutcomes(NameMaker(filtered));
    // Of eo, on, o\xE8n, xn, x\xE8n... only on and xn keep 2-3 letters and no e.
    CHECK(o.size() == 2);
    // Chances are taken over the names that pass. The o and x starts weigh the same, so 1/2 each
    // remains, and the weight 2 of e disappears with its names.
    CHECK(weightOf(o, "on") == "1/2");
    CHECK(weightOf(o, "xn") == "1/2");
    ClockRandom d(3);
    const NameMaker maker(filtered);
    for (int i = 0; i < 200; ++i) {
        // Drawing must obey the same filters as the enumeration, so only those two names may
        // appear.
        const std::string name = maker.compose(d);
        CHECK((name == "on" || name == "xn"));
    }

    // Filters given from outside, on a built-in style, against a plain count.
    StyleFilters extra;
    extra.minLength = 5;
    extra.maxLength = 6;
    // One text in capitals and one accented letter in Windows-1252, so the filter has to fold both
    // case and accents to match.
    extra.excluded = {"TH", "\xE9"};
    const StyleOutcomes g = EnumerateOutcomes(NameMaker(Style::Builtin(1), NameMaker::kOutput, extra));
    const NameTables &tables = FillNameTables();
    std::map<std::string, std::uint64_t> count;
    std::uint64_t passed = 0;
    for (auto s : tables[TableId::GenericStarts].texts)
        for (auto m : tables[TableId::GenericMiddles].texts)
            for (auto e : tables[TableId::GenericEnds].texts) {
                // The plain count walks every start, middle and end with equal weight. Triples
                // that spell the same name add up in the map, as their weights do in the engine.
                std::string name = std::string(s) + std::string(m) + std::string(e);
                std::string lower;
                // tolower takes the value of an unsigned char; an accented byte would be negative
                // where char is signed.
                for (char c : name)
                    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // "\xE9" without its accent is every e.
                if (name.size() >= 5 && name.size() <= 6 && lower.find("th") == std::string::npos
                    && lower.find('e') == std::string::npos)
                    ++count[name], ++passed;
            }
    REQUIRE(g.size() == count.size());
    CHECK(g.total == passed);
    // operator[] gives 0 for a name the count does not have, so an extra outcome fails here
    // without an error of its own.
    for (std::size_t i = 0; i < g.size(); ++i)
        CHECK(g.weights[i] == count[g.texts[i]]);
}

TEST_CASE("whole names left out: no name equals an entry of the list named, figures exact among the rest")
{
    // Six derivations: Bora Bori Dòra Dòri Gira Giri, the ends weighing 2 and 1.
    const std::string lists = "output\n  [a][b]\na\n  Bo\n  D\xC3\xB2\n  Gi\nb\n  ra^2\n  ri\nesempi\n  bora\n  DORA\n  Bora\n";
    // The same lists with and without the setting, so that any difference comes from the exclusion
    // alone. The examples differ from the names in case and accent, and one is repeated.
    const auto plain = load(lists);
    const auto without = load("orvaldi\n  nomi esclusi = esempi\n" + lists);
    // An independent count: every derivation with its weight, then the
    // examples dropped where the name, in lower case and without its
    // accent, is one of them.
    std::map<std::string, std::uint64_t> byHand;
    // \xF2 is "ò" in Windows-1252, the encoding of the outcomes, while the style text above spells
    // it in UTF-8.
    for (const char *start : {"Bo", "D\xF2", "Gi"})
        for (auto [end, w] : std::initializer_list<std::pair<const char *, int>>{{"ra", 2}, {"ri", 1}})
            byHand[std::string(start) + end] += static_cast<std::uint64_t>(w);
    // The loop has no increment: erase() returns the next entry, and the other branch steps on by
    // itself. Incrementing an erased iterator would be undefined.
    for (auto it = byHand.begin(); it != byHand.end();) {
        std::string bare;
        for (char c : it->first)
            bare += c == '\xF2' ? 'o' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        it = bare == "bora" || bare == "dora" ? byHand.erase(it) : std::next(it);
    }
    const StyleOutcomes all = EnumerateOutcomes(NameMaker(plain));
    CHECK(all.size() == 6);
    CHECK(weightOf(all, "Bora") == "2/9");
    CHECK(byHand.size() == 4);
    const StyleOutcomes kept = EnumerateOutcomes(NameMaker(without));
    REQUIRE(kept.size() == byHand.size());
    std::uint64_t total = 0;
    for (const auto &[text, w] : byHand)
        total += w;
    // Of a total of 9, Bora and Dòra take away 2 each. The rest is measured against 5, so Gira has
    // 2/5 and the three others 1/5 each.
    for (const auto &[text, w] : byHand)
        CHECK(weightOf(kept, text) == FractionText(w, total));
    ClockRandom r(9);
    const NameMaker maker(without);
    for (int i = 0; i < 300; ++i) {
        const std::string name = maker.compose(r);
        CHECK(byHand.count(name) == 1);
    }
    // A long list costs no more than a short one to look up.
    std::string many = "orvaldi\n  nomi esclusi = tanti\noutput\n  x{0-9}{0-9}\ntanti\n";
    // 90000 lines but only 90 different texts, x0 to x89, so repeats must be accepted. What
    // remains is x00 to x09 and x90 to x99.
    for (int i = 0; i < 90000; ++i)
        many += "  x" + std::to_string(i % 90) + "\n";
    // x00..x99 less x10..x89: the x0..x9 of the list are not two digits.
    CHECK(EnumerateOutcomes(NameMaker(load(many))).size() == 20);

    const struct {
        std::string text;
        const char *message;
    } refused[] = {
        {"orvaldi\n  nomi esclusi = esempio\n" + lists, "lista sconosciuta: \"esempio\""},
        {"orvaldi\n  nomi esclusi = tutti\n" + lists + "tutti\n  bora\n  bori\n  dora\n  dori\n  gira\n  giri\n",
         "i filtri non lasciano nessun nome"},
        {"orvaldi\n  nomi esclusi = output\n" + lists, "vuole solo testi"},
    };
    for (const auto &row : refused) {
        const StyleLoad l = ParseStyle(row.text, "s.txt", "s");
        CHECK_FALSE(l.style);
        REQUIRE_FALSE(l.problems.empty());
        CHECK_MESSAGE(l.problems.front().message.find(row.message) != std::string::npos, l.problems.front().message);
    }
}

TEST_CASE("too many derivations: recognised before the walk, with exact counts and bounds")
{
    std::string text = "output\n  [l1][l2][l3][l4][l5]\n";
    for (int l = 1; l <= 5; ++l) {
        text.append("l").append(std::to_string(l)).append("\n");
        // s0 to s9 have two characters and s10 to s49 three, which gives the length bounds 5 * 2 =
        // 10 and 5 * 3 = 15 below. The count is 50^5 = 312500000.
        for (int e = 0; e < 50; ++e)
            text += "  s" + std::to_string(e) + "\n";
    }
    const NameMaker maker(load(text));
    const StyleBounds b = BoundStyle(maker);
    CHECK_FALSE(b.enumerable);
    CHECK(b.derivations == Mass(312500000));
    CHECK(MassText(b.derivations) == "312500000");
    CHECK(b.topDerivation == doctest::Approx(1.0 / 312500000));
    CHECK(b.minLength == 10);
    CHECK(b.maxLength == 15);
    // The walk refuses such a style by throwing, so callers should look at enumerable first.
    CHECK_THROWS_AS(EnumerateOutcomes(maker), std::length_error);
    // Past any integer: 50^30 ways still give an answer, not an overflow.
    std::string huge = "output\n  ";
    for (int i = 0; i < 30; ++i)
        huge += "[l1]";
    huge += "\nl1\n";
    // All fifty entries are the same, so only one text can come out. The style still counts as not
    // enumerable, because the bound is on derivations.
    for (int e = 0; e < 50; ++e)
        huge += "  s\n";
    const StyleBounds h = BoundStyle(NameMaker(load(huge)));
    CHECK(h.derivationsOverflow);
    CHECK_FALSE(h.enumerable);
}

// Weights 6, 3, 1: drawing one by one and skipping repeats gives (A, B)
// 0.45, the lists without repeats 1/3.
TEST_CASE("an own style's lists without repeats follow its lists conditioned on no repeat")
{
    const NameMaker maker(load("output\n  A^6\n  B^3\n  C\n"));
    const StyleOutcomes o = EnumerateOutcomes(maker);
    // DrawDistinct gives positions in these texts, and the weights below are indexed the same way,
    // so the order has to be fixed before the counts mean anything.
    REQUIRE(o.texts == std::vector<std::string>{"A", "B", "C"});
    const double w[] = {6, 3, 1};
    std::map<std::pair<int, int>, double> conditional;
    double total = 0;
    // Ordered pairs without repeats, each weighted by its product. They add up to 2 * (18 + 6 + 3)
    // = 54, so (A, B) has 18/54 = 1/3.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (a != b)
                total += conditional[{a, b}] = w[a] * w[b];
    for (DistinctMethod method : {DistinctMethod::WholeListRejection, DistinctMethod::ConditionalPoisson}) {
        ClockRandom random(31);
        const int draws = 30000;
        std::map<std::pair<int, int>, int> seen;
        for (int i = 0; i < draws; ++i) {
            const auto list = DrawDistinct(o, maker, 2, random, method);
            // The pair keeps the order of drawing: (A, B) and (B, A) are counted apart, which
            // makes six cells.
            ++seen[{int(list[0]), int(list[1])}];
        }
        double chi = 0;
        for (const auto &[pair, weight] : conditional) {
            // The rarest pairs, B with C, are expected 3/54 * 30000, about 1667 times, plenty for
            // the chi-square approximation. A pair that never came out reads as 0 and adds its
            // full expected count.
            const double e = weight / total * draws, seenHere = seen[pair];
            chi += (seenHere - e) * (seenHere - e) / e;
        }
        // Five degrees of freedom: 20.5 is the 0.1 % point.
        CHECK_MESSAGE(chi < 20.5, chi);
    }
}

TEST_CASE("list codes carry an own style's fingerprint, variant and filters")
{
    ListRecipe r;
    r.style = kOwnStyle;
    r.count = 12;
    r.seed = 99;
    r.distinct = true;
    r.tablesVersion = TablesVersion(FillNameTables());
    r.styleFingerprint = 0xDEADBEEF;
    r.variant = 2;
    r.filters.minLength = 3;
    r.filters.maxLength = 9;
    // The second text holds a byte above 127, so the code must carry excluded texts as raw bytes
    // and not only as ASCII.
    r.filters.excluded = {"th", "\xE8s"};
    const auto back = DecodeListCode(EncodeListCode(r));
    // Decoding gives an optional; the REQUIRE stops the test before the fields are read from an
    // empty one.
    REQUIRE(back);
    CHECK(back->style == kOwnStyle);
    CHECK(back->styleFingerprint == 0xDEADBEEF);
    CHECK(back->variant == 2);
    CHECK(back->filters.minLength == 3);
    CHECK(back->filters.maxLength == 9);
    CHECK(back->filters.excluded == r.filters.excluded);
    CHECK(back->count == 12);
    CHECK(back->seed == 99);
    CHECK(back->distinct);
    // A built-in style without filters keeps its short code.
    ListRecipe plain;
    plain.style = 5;
    plain.count = 20;
    plain.seed = 1234;
    plain.tablesVersion = r.tablesVersion;
    // A copy that differs only in one filter, so the longer code can come from nothing else.
    ListRecipe filtered = plain;
    filtered.filters.maxLength = 8;
    CHECK(EncodeListCode(plain).size() < EncodeListCode(filtered).size());
    const auto f = DecodeListCode(EncodeListCode(filtered));
    REQUIRE(f);
    CHECK(f->style == 5);
    CHECK(f->filters.maxLength == 8);
    // A file's fingerprint is its bytes: one more blank, another style.
    CHECK(load("output\n  a\n")->fingerprint() != load("output\n  a \n")->fingerprint());
}
