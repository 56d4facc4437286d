// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Styles learned from example names: a small list worked out by hand, the
// examples left out exactly, what the reader leaves out and why, the same
// file every time, variants and surnames, and the limits.

#include <doctest/doctest.h>

#include "distinct_draw.h"
#include "learn.h"
#include "letters.h"
#include "name_maker.h"
#include "nomi.h"
#include "output.h"
#include "style_outcomes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

using namespace orvaldi;

namespace {

// Builds the list in memory without going through ReadExamples, so a test can hand the learner
// names exactly as written, even an empty one.
learn::ExampleFile examples(const std::string &file, std::vector<std::string> names)
{
    learn::ExampleFile f;
    f.file = file;
    f.names = std::move(names);
    return f;
}

// For tests that expect success. FAIL_CHECK lets the loop go on, so every error is printed before
// REQUIRE ends the test over a missing style. Tests that expect a refusal call LearnStyle
// themselves.
learn::Learned learned(const std::vector<learn::ExampleFile> &files, const learn::LearnOptions &options = {},
                       const learn::ExampleFile *surnames = nullptr)
{
    learn::Learned l = learn::LearnStyle(files, surnames, options);
    for (const StyleProblem &p : l.errors)
        FAIL_CHECK(FormatProblem(p));
    REQUIRE(l.style);
    return l;
}

std::string readAll(const std::string &path)
{
    // Binary mode keeps line ends as they are in the file, which the byte-for-byte comparison with
    // a generated style depends on.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string example(const std::string &file) { return std::string(ORVALDI_EXAMPLES) + "/" + file; }

// The lists of a style file, from "orvaldi" on: the header is comments.
std::string body(const std::string &text) { return text.substr(text.find("\norvaldi\n") + 1); }

std::vector<std::string> draws(const std::shared_ptr<const Style> &style, std::size_t variant, int n)
{
    // Maker and generator are both built afresh, so one call's draws do not depend on how many
    // names an earlier call took.
    const NameMaker maker(style, variant);
    ClockRandom random(31);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(maker.compose(random));
    return out;
}

// Names that fold to the same text become one entry, so the size of the set can be smaller than
// the list's.
std::set<std::string> folded(const std::vector<std::string> &names)
{
    std::set<std::string> out;
    for (const std::string &n : names)
        out.insert(FoldForFilter(n));
    return out;
}

// Runs of vowels, of consonants and of the rest, lower case, as this test
// sees them: first in the name, inside, last, or the whole name.
using Runs = std::map<std::string, std::set<std::string>>;
// "Aldo" is lowered and cut into a, ld, o, filed under first, inside and last. The position is
// part of the key, so a run seen inside a name says nothing about its use at the start.
Runs runsOf(const std::vector<std::string> &names)
{
    // Gives 0 for a vowel, 1 for a consonant and 2 for the rest. The high bytes are Windows-1252
    // letters, and the parameter is unsigned because isalpha is undefined for negative values.
    auto kind = [](unsigned char c) {
        const std::string vowels = "aeiouy\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFF\x9C";
        if (vowels.find(static_cast<char>(c)) != std::string::npos)
            return 0;
        return std::isalpha(c) || c >= 0xC0 || c == 0x9A || c == 0x9E || c == 0x83 ? 1 : 2;
    };
    Runs runs;
    for (const std::string &written : names) {
        const std::string name = learn::Lowered(written);
        std::vector<std::string> parts;
        for (char c : name) {
            // The empty test comes first because back() needs a part to look at. After that a new
            // part starts whenever the kind changes.
            if (parts.empty() || kind(static_cast<unsigned char>(parts.back().back())) != kind(static_cast<unsigned char>(c)))
                parts.emplace_back();
            parts.back() += c;
        }
        // "whole" is tested before the others, since a lone part is the first and the last at
        // once.
        for (std::size_t i = 0; i < parts.size(); ++i)
            runs[parts.size() == 1 ? "whole" : i == 0 ? "first" : i + 1 == parts.size() ? "last" : "inside"].insert(parts[i]);
    }
    return runs;
}

} // namespace

TEST_CASE("a small list learned by hand: its lists, weights and exact chances")
{
    // Symbols: b 7, d 3, a 8, o 2 and the end 10, of 30. A context seen c
    // times with t different followers keeps c/(c+t) for its own counts and
    // lends the rest to the counts of all symbols.
    const std::vector<std::string> names{"ba", "ba", "ba", "ba", "ba", "bo", "bo", "da", "da", "da"};
    // own is the follower's share within its context, all its share among all symbols. For b at
    // the start: 10/12 of 7/10 plus 2/12 of 7/30, about 0.622.
    auto mix = [](double own, double c, double t, double all) { return c / (c + t) * own + t / (c + t) * all; };
    const double b = mix(7 / 10.0, 10, 2, 7 / 30.0), d = mix(3 / 10.0, 10, 2, 3 / 30.0);
    // The end is a symbol like any letter. All 8 a's are followed by it, so its own share is 1 and
    // the mix gives 8/9 + 1/9 * 1/3 = 25/27; after o it is 7/9.
    const double endA = mix(1, 8, 1, 10 / 30.0), endO = mix(1, 2, 1, 10 / 30.0);
    const double ba = mix(5 / 7.0, 7, 2, 8 / 30.0) * endA, bo = mix(2 / 7.0, 7, 2, 2 / 30.0) * endO;
    // "do" never occurs in the examples, so its own share is 0 and its chance comes from the lent
    // part alone: 1/4 * 2/30 * 7/9, about 0.013 against 0.756 for "da".
    const double da = mix(1, 3, 1, 8 / 30.0) * endA, dO = mix(0, 3, 1, 2 / 30.0) * endO;
    // "do" is under a tenth of "da", the best way after d: left out.
    CHECK(dO < 0.1 * da);
    // Each list's weights add up to 1024, the largest remainders rounded up.
    const double first = 1024 * b * (ba + bo) / (b * (ba + bo) + d * da);
    // Rounding to whole weights moves each by less than one. Here the exact share is about 716.08,
    // leaving 307.92 for "da", which becomes 308.
    CHECK(std::abs(first - 716) < 1);
    // The exact shares are about 773.498 and 250.502, so the unit left over goes to o and the list
    // reads 773 and 251.
    CHECK(std::abs(1024 * ba / (ba + bo) - 773) < 1);

    learn::LearnOptions o;
    // The sums above look back a single letter, so the learner must do the same for the weights to
    // agree.
    o.context = 1;
    // The three texts this style can spell are all examples; leaving them out would empty it, as
    // the second half of the test shows.
    o.keepExamples = true;
    const learn::Learned l = learned({examples("prova.txt", names)}, o);
    // Letters are learned in lower case, and so the examples were.
    CHECK(body(l.text) == "orvaldi\n\noutput\n  [prova_2]^1024\n\nprova_2\n  b[prova_1_b]^716\n  da^308\n\n"
                          "prova_1_b\n  a^773\n  o^251\n");
    const StyleOutcomes out = EnumerateOutcomes(NameMaker(l.style));
    REQUIRE(out.texts == std::vector<std::string>{"ba", "bo", "da"});
    // Chances multiply along the path: 716/1024 for the b entry, then 773/1024 for its a. "da" is
    // a single entry, so its 308/1024 reduces to 77/256.
    CHECK(FractionText(out.weights[0], out.total) == FractionText(716 * 773, 1024 * 1024));
    CHECK(FractionText(out.weights[1], out.total) == FractionText(716 * 251, 1024 * 1024));
    CHECK(FractionText(out.weights[2], out.total) == "77/256");

    // Without the examples nothing is left: said, and nothing written.
    o.keepExamples = false;
    // Called directly, because learned() would count the expected error as a failure.
    const learn::Learned none = learn::LearnStyle({examples("prova.txt", names)}, nullptr, o);
    CHECK(none.text.empty());
    REQUIRE(none.errors.size() == 1);
    CHECK(FormatProblem(none.errors[0]) == "prova.txt:1:1: errore: gli esempi sono tutti i nomi che lo stile saprebbe fare "
                                            "(con più esempi lo stile inventa di più)");
}

TEST_CASE("the examples left out exactly: each length's names keep their chances among the rest")
{
    const learn::ExampleFile file = learn::LoadExamples(example("dune/nomi.txt"));
    REQUIRE(file.names.size() == 201);
    learn::LearnOptions keep;
    keep.keepExamples = true;
    // The same file is learned both ways, so the two styles differ just by the exclusion and one
    // can serve to check the other.
    const learn::Learned with = learned({file}, keep), without = learned({file});
    CHECK(with.text.find("nomi esclusi") == std::string::npos);
    CHECK(without.text.find("  nomi esclusi = esempi\n") != std::string::npos);
    const StyleOutcomes all = EnumerateOutcomes(NameMaker(with.style));
    const StyleOutcomes kept = EnumerateOutcomes(NameMaker(without.style));

    // An independent count: every text of the style with the examples,
    // those that are an example without case or accents dropped, the rest
    // weighed again within their length.
    const std::set<std::string> examplesFolded = folded(file.names);
    std::map<std::size_t, Mass> allByLength, keptByLength;
    std::map<std::string, Mass> rest;
    std::set<std::string> dropped;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The comparison is on folded text, so a spelling that differs from an example by case or
        // accents alone is dropped too.
        if (examplesFolded.count(FoldForFilter(all.texts[i]))) {
            dropped.insert(FoldForFilter(all.texts[i]));
            continue;
        }
        rest[all.texts[i]] = all.weights[i];
        allByLength[all.texts[i].size()] += all.weights[i];
    }
    REQUIRE(kept.size() == rest.size());
    CHECK(kept.size() == all.size() - (all.size() - rest.size()));
    // dropped holds folded names, so two spellings of one example count once in this comparison.
    CHECK(dropped.size() == without.excluded);
    for (std::size_t i = 0; i < kept.size(); ++i)
        keptByLength[kept.texts[i].size()] += kept.weights[i];
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string &t = kept.texts[i];
        REQUIRE(rest.count(t));
        // The two styles may count in different totals, so what is compared is each name's share
        // of its own length. If the survivors of one length weigh 30 and 10, they must still stand
        // at 3/4 and 1/4 after the exclusion, whatever the scale.
        CHECK(FractionText(kept.weights[i], keptByLength[t.size()]) == FractionText(rest[t], allByLength[t.size()]));
    }
    // The list of names left out holds just the examples the style can spell.
    std::set<std::string> listed;
    // The 8 skips the marker itself, six letters and two newlines, so the list starts at its first
    // entry.
    const std::string list = without.text.substr(without.text.find("\nesempi\n") + 8);
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\n', at);
        // Each entry is indented by two blanks: for "  Ari" the newline is 5 past the start, and 5
        // - 2 leaves the three letters. The style file is UTF-8, so the name is converted before
        // folding.
        listed.insert(FoldForFilter(learn::FromUtf8(list.substr(at + 2, end - at - 2))));
        // The next entry starts after the newline, so the loop relies on the last entry ending
        // with one too.
        at = end + 1;
    }
    CHECK(listed == dropped);
    // Checks by drawing what was checked above by enumeration, since the two take different ways
    // through the name maker.
    for (const std::string &name : draws(without.style, NameMaker::kOutput, 2000))
        CHECK_FALSE(examplesFolded.count(FoldForFilter(name)));
}

TEST_CASE("no letter three times in a row, and no run of vowels or consonants the examples do not have there")
{
    std::vector<std::string> names = learn::LoadExamples(example("nordici/maschili.txt")).names;
    // A triple in the examples is no licence for one.
    names.push_back("Aaarn");
    const learn::Learned l = learned({examples("nordici.txt", names)});
    // The added "Aaarn" makes "aaa" an allowed first run here, so the comparison of runs would let
    // it pass; the letter by letter check below is the one that catches it.
    const Runs allowed = runsOf(names);
    for (const std::string &name : draws(l.style, NameMaker::kOutput, 3000)) {
        CAPTURE(name);
        const std::string lower = learn::Lowered(name);
        // Starting at 2 keeps both look-backs in range, and names shorter than three letters pass
        // without a comparison.
        for (std::size_t i = 2; i < lower.size(); ++i)
            CHECK_FALSE((lower[i] == lower[i - 1] && lower[i] == lower[i - 2]));
        // Each run must occur in the examples at the same position. The count test stands before
        // at(), which throws for a position the examples never fill.
        for (const auto &at : runsOf({name}))
            for (const std::string &run : at.second)
                CHECK_MESSAGE((allowed.count(at.first) && allowed.at(at.first).count(run)), at.first << " " << run);
    }
}

TEST_CASE("example files: what cannot be a name is left out with its place; the rest is learned")
{
    struct Row {
        const char *what;
        std::string bytes;
        std::vector<std::string> names; // Windows-1252
        std::string warning;            // "" for none
    };
    // Expected names are Windows-1252 whatever the input was: the UTF-8 pair C3 81 in the first
    // row must come out as the single byte C1. In the second row C1 is itself in the input; UTF-8
    // has no such byte, so the whole file must be read as Windows-1252.
    const Row rows[] = {
        {"a letter Windows-1252 lacks", "Ari\nB\xC7\xAB\xC3\xB0varr\n\xC3\x81ki\n", {"Ari", "\xC1ki"},
         "f.txt:2:2: avviso: carattere U+01EB (\xC7\xAB) fuori da Windows-1252 (la riga resta fuori: i nomi sono in "
         "Windows-1252 come le liste della finestra)"},
        {"Windows-1252 when not UTF-8", "\xC1ki\r\nB\xF6\xF0varr\r\n", {"\xC1ki", "B\xF6\xF0varr"}, ""},
        {"a byte Windows-1252 leaves undefined", "Ari\nX\x81y\n\xC1ki\n", {"Ari", "\xC1ki"},
         "f.txt:2:2: avviso: carattere U+0081 fuori da Windows-1252 (la riga resta fuori: i nomi sono in Windows-1252 "
         "come le liste della finestra)"},
        {"comments, blanks and a byte-order mark", "\xEF\xBB\xBF// nomi\n\n  Abu \t Bakr  // detto\nEgill\n",
         {"Abu Bakr", "Egill"}, ""},
        {"a line with no letter", "Ari\n1234\n", {"Ari"}, "f.txt:2:1: avviso: riga senza lettere (la riga resta fuori)"},
        {"a name over 50 characters", "Ari\n" + std::string(51, 'a') + "\n", {"Ari"},
         "f.txt:2:1: avviso: nome troppo lungo: 51 caratteri (al massimo 50; la riga resta fuori)"},
        {"a control character", "Ari\nA\x07ri\n", {"Ari"},
         "f.txt:2:2: avviso: carattere di controllo U+0007 (la riga resta fuori)"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.what);
        const learn::ExampleFile f = learn::ReadExamples(row.bytes, "f.txt");
        CHECK_FALSE(f.refusal);
        CHECK(f.names == row.names);
        // No row has more than one bad line, so the count is 0 or 1 and agrees with the presence
        // of a warning.
        CHECK(f.leftOut == (row.warning.empty() ? 0u : 1u));
        if (!row.warning.empty()) {
            REQUIRE(f.warnings.size() == 1);
            CHECK(learn::FormatWarning(f.warnings[0]) == row.warning);
        }
    }
    // What is not text is refused whole, as a style file is.
    const learn::ExampleFile utf16 = learn::ReadExamples(std::string("\xFF\xFE" "A\0r\0i\0", 8), "f.txt");
    // Must stop the test when there is no refusal, because the next line reads through it.
    REQUIRE(utf16.refusal);
    CHECK(utf16.refusal->message == "il file è in UTF-16 (\"Unicode\")");

    // Learned from the rest, with the count of what was left out.
    const std::string text = readAll(example("nordici/maschili.txt")) + "B\xC7\xAB\xC3\xB0varr\n";
    // The added line holds a letter outside Windows-1252, so it must be counted as left out while
    // the list's own 153 names are learned.
    learn::ExampleFile withOne = learn::ReadExamples(text, "nordici.txt");
    const learn::Learned l = learned({withOne});
    CHECK(l.leftOut == 1);
    CHECK(l.warnings.size() == 1);
    CHECK(learn::DescribeLearned(l).front() == "esempi imparati: 153; 1 riga lasciata fuori");
    CHECK(l.text.find("; 1 riga lasciata fuori.") != std::string::npos);
}

TEST_CASE("the same examples give the same file: the examples' styles are what the command makes of their files")
{
    struct Row {
        const char *style;
        std::vector<std::string> args;
    };
    // These are the arguments the example styles are made with. A change to the learner that
    // alters its output fails here until the style files are made again with the same arguments,
    // in the same order.
    const Row rows[] = {
        {"nordici.txt", {"--impara", example("nordici/maschili.txt"), example("nordici/femminili.txt"), "--nome", "Nomi nordici"}},
        {"romani.txt", {"--impara", example("romani/gentilizi.txt"), "--cognomi", example("romani/cognomi.txt"), "--nome", "Nomi romani"}},
        {"dune.txt", {"--impara", example("dune/nomi.txt"), "--nome", "Popolo delle dune"}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.style);
        nomi::StringOutput out;
        std::vector<std::string> said;
        REQUIRE(nomi::Run(row.args, out, [&](const std::string &line) { said.push_back(line); }) == 0);
        // Compares the whole text, header comments included, so a change in wording or spacing
        // fails as a changed weight does.
        CHECK(out.text == readAll(example(row.style)));
    }
}

TEST_CASE("variants from several files, a surname after every name, and hand edits that keep the file a style")
{
    // Men's names end in o, women's in a: each variant keeps to its own.
    const std::vector<std::string> men{"Aldo", "Bruno", "Carlo", "Dario", "Elio", "Fabio", "Gino", "Italo", "Lino", "Mario",
                                       "Nello", "Osvaldo", "Paolo", "Remo", "Silvio", "Tullio", "Ugo", "Vito", "Guido", "Marco"};
    const std::vector<std::string> women{"Alba", "Bruna", "Carla", "Daria", "Elena", "Fabia", "Gina", "Ida", "Lina", "Maria",
                                         "Nella", "Olga", "Paola", "Rina", "Silvia", "Tina", "Ulla", "Vera", "Gilda", "Marta"};
    // Each variant takes its label from its file's name without the extension, and its weight from
    // the number of names, 20 in both lists. Their order is the order of the files.
    const learn::Learned two = learned({examples("uomini.txt", men), examples("donne.txt", women)});
    const auto &variants = two.style->variants();
    // REQUIRE, because the lines below index both variants.
    REQUIRE(variants.size() == 2);
    CHECK(variants[0].label == "uomini");
    CHECK(variants[1].label == "donne");
    CHECK(two.text.find("output\n  [uomini]^20\n  [donne]^20\n") != std::string::npos);
    // Both lists go into one set, so a variant is also checked against the examples of the other.
    const std::set<std::string> all = folded([&] {
        std::vector<std::string> both = men;
        both.insert(both.end(), women.begin(), women.end());
        return both;
    }());
    for (std::size_t v = 0; v < 2; ++v)
        for (const std::string &name : draws(two.style, v, 500)) {
            CAPTURE(name);
            CHECK(name.back() == (v == 0 ? 'o' : 'a'));
            CHECK_FALSE(all.count(FoldForFilter(name)));
        }

    // With surnames: a name, a blank and a surname, each capitalised,
    // neither part an example.
    const learn::ExampleFile surnames = examples(
        "cognomi.txt", {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco",
                        "Bruno", "Gallo", "Conti", "Costa", "Giordano", "Mancini", "Rizzo", "Lombardi", "Moretti", "Barbieri"});
    const learn::Learned full = learned({examples("uomini.txt", men)}, {}, &surnames);
    // The sets stay apart because each half of a name is held against its own list: a first name
    // that matches an example surname is no failure.
    const std::set<std::string> surnameFolds = folded(surnames.names), menFolds = folded(men);
    for (const std::string &name : draws(full.style, NameMaker::kOutput, 1000)) {
        CAPTURE(name);
        const std::size_t blank = name.find(' ');
        REQUIRE(blank != std::string::npos);
        // A second blank would mean a third part, so this and the REQUIRE above together ask for
        // exactly one.
        CHECK(name.find(' ', blank + 1) == std::string::npos);
        CHECK(std::isupper(static_cast<unsigned char>(name[0])));
        // If the name ended at the blank, this index would be the string's size, which reads as a
        // zero character and fails the check without leaving the string.
        CHECK(std::isupper(static_cast<unsigned char>(name[blank + 1])));
        CHECK_FALSE(menFolds.count(FoldForFilter(name.substr(0, blank))));
        CHECK_FALSE(surnameFolds.count(FoldForFilter(name.substr(blank + 1))));
    }
    CHECK(BoundStyle(NameMaker(full.style)).enumerable);

    // A weight changed and an entry deleted by hand: still a style.
    std::string edited = two.text;
    // Starting from a line that begins with "uomini_" passes over the output list, where
    // "[uomini]^20" also matches "]^".
    const std::size_t weight = edited.find("]^", edited.find("\nuomini_"));
    // weight + 2 is the first digit, and the length runs up to the line's end: in "]^716" the
    // newline is 5 past the bracket, so 5 - 2 removes three digits.
    edited.replace(weight + 2, edited.find('\n', weight) - weight - 2, "3");
    const std::size_t list = edited.find("\ndonne_");
    // list is itself the position of a newline, so the search starts one further on to find the
    // one that ends the list's name.
    const std::size_t entry = edited.find('\n', list + 1);
    // Removes from that newline up to the one after the first entry, which stays to end the line
    // with the list's name. The next entry then follows it directly, with no blank line between.
    edited.erase(entry, edited.find('\n', entry + 1) - entry);
    const StyleLoad load = ParseStyle(edited, "a_mano.txt", "a_mano");
    for (const StyleProblem &p : load.problems)
        FAIL_CHECK(FormatProblem(p));
    CHECK(load.style);
}

TEST_CASE("limits: 100,000 examples make a style within the style limits; more, or fewer than ten, are refused")
{
    // Distinct names of up to 50 letters, drawn from two built-in styles.
    std::set<std::string> seen;
    std::vector<std::string> many;
    ClockRandom random(5);
    const NameMaker generic(1), accented(2);
    // Stops one short of 100000, leaving room for the empty name added below.
    while (many.size() < 99999) {
        // The two makers alternate by the count of accepted names. A rejected name leaves the
        // count unchanged, so the same maker tries again.
        const std::string name = (many.size() % 2 ? generic : accented).compose(random);
        // The length is tested first, so a name that is too long never enters seen; insert then
        // refuses one that is already there.
        if (name.size() <= 50 && seen.insert(name).second)
            many.push_back(name);
    }
    // A caller's own list may hold what the reader never keeps.
    many.push_back("");
    const learn::Learned big = learned({examples("molti.txt", many)});
    // The empty name counts towards the total, which puts this list exactly on the limit and the
    // next one just over it.
    CHECK(big.examples == 100000);
    CHECK(big.text.size() <= limits::kFileBytes);
    CHECK(BoundStyle(NameMaker(big.style)).enumerable);

    many.push_back("Ultimo");
    const learn::Learned over = learn::LearnStyle({examples("molti.txt", many)}, nullptr, {});
    CHECK(over.text.empty());
    REQUIRE(over.errors.size() == 1);
    CHECK(FormatProblem(over.errors[0]) == "molti.txt:1:1: errore: troppi esempi: 100001 (al massimo 100000 in tutto)");

    const learn::Learned few = learn::LearnStyle({examples("pochi.txt", {"Ari", "Bo", "Cid"})}, nullptr, {});
    CHECK(few.text.empty());
    REQUIRE(few.errors.size() == 1);
    CHECK(FormatProblem(few.errors[0]) == "pochi.txt:1:1: errore: troppo pochi esempi: 3 (ne servono almeno 10 per imparare uno stile)");
}

TEST_CASE("a learned style's lists without repeats: its weights are far beyond 2^64, its names all different")
{
    const learn::Learned l = learned({learn::LoadExamples(example("nordici/maschili.txt"))});
    const StyleOutcomes o = EnumerateOutcomes(NameMaker(l.style));
    // The shift binds tighter than the comparison. Starting from Mass(1) matters, since a plain
    // int cannot be shifted by 64.
    CHECK(o.total > Mass(1) << 64);
    ClockRandom random(8);
    const auto list = DrawDistinct(o, NameMaker(l.style), 400, random, DistinctMethod::ConditionalPoisson);
    // The draw returns positions in the outcomes, not texts. A set drops repeats, so a size of 400
    // shows that no position came twice.
    CHECK(std::set<std::uint32_t>(list.begin(), list.end()).size() == 400);
}
