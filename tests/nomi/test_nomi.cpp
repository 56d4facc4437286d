// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The name core's generator and list machinery, and orvaldi-nomi run in
// process. Plain C++, so the same program runs natively and under Wine.

#include <doctest/doctest.h>

#include "distinct_draw.h"
#include "list_code.h"
#include "list_writer.h"
#include "name_generator.h"
#include "nomi.h"
#include "name_maker.h"
#include "style_outcomes.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

using namespace orvaldi;
using namespace orvaldi::nomi;

namespace {

// The code starts at -1, an exit code that none of the tests expects, so a Result that never got
// its code from Run cannot pass for a good one.
struct Result {
    int code = -1;
    std::string out;
    std::vector<std::string> said;
};

// Runs the program in process with the default set of commands. Output and messages are kept
// apart, so a test can check that a refusal wrote nothing and that a list said nothing. The output
// text is taken after Run has returned.
Result run(std::vector<std::string> args)
{
    Result r;
    StringOutput out;
    r.code = Run(args, out, [&](const std::string &line) { r.said.push_back(line); });
    r.out = out.text;
    return r;
}

// Expects the last line to end with a newline too, as the program's lists do: "a\n\nb\n" gives
// "a", "" and "b", with no extra empty entry at the end. An empty text gives no lines. A '\r'
// stays on its line, which the CRLF checks rely on.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// A style of one's own from the text of a style file, for fixtures.
std::shared_ptr<const Style> styleOf(const std::string &text)
{
    StyleLoad load = ParseStyle(text, "fixture.txt", "fixture");
    // FAIL_CHECK goes on after a failure, so each problem of the fixture is printed before the
    // REQUIRE below stops the test. A style that loads but has problems still fails.
    for (const StyleProblem &p : load.problems)
        FAIL_CHECK(FormatProblem(p));
    REQUIRE(load.style);
    return load.style;
}

// Splits a name into pieces of the given tables, in order.
bool decomposes(std::string_view name, const std::vector<std::vector<std::string>> &tables, std::size_t at = 0)
{
    // The tables are used up, so the split holds only if nothing of the name is left. Each table
    // gives exactly one piece, which may be the empty text.
    if (at == tables.size())
        return name.empty();
    // Tries the pieces with backtracking, because one piece may be the beginning of another. With
    // tables {a, ab} and {c}, "abc" first tries "a", fails on the rest "bc", then tries "ab" and
    // succeeds with "c".
    for (const std::string &piece : tables[at])
        if (name.substr(0, piece.size()) == piece && decomposes(name.substr(piece.size()), tables, at + 1))
            return true;
    return false;
}

// FNV-1a over the bytes, in unsigned 64-bit arithmetic that wraps by definition. It lets a long
// list be pinned by one number instead of its whole text, with the same result on each platform.
std::uint64_t fingerprint(const std::string &text)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // Read as unsigned char: a plain char may be signed, and bytes of accented letters would then
    // spread ones over the upper half of the hash.
    for (unsigned char c : text)
        h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

// Output that takes a limited number of bytes and then reports a closed pipe.
class ClosingOutput final : public Output {
public:
    // The limit is inclusive: exactly that many bytes pass, and the delivery that goes beyond them
    // throws.
    explicit ClosingOutput(std::size_t limit) : limit_(limit) {}
    std::size_t taken = 0;

protected:
    void deliver(const char *, std::size_t size) override
    {
        // Counted before the check, so the block that crosses the limit is part of taken. The
        // streaming test uses this to see how far past the limit the program went.
        taken += size;
        if (taken > limit_)
            throw WriteError{EPIPE};
    }

private:
    std::size_t limit_;
};

// Pinned once; a change here means seeds no longer give the lists they gave.
constexpr char kGoldenAccented[] = "L\xC3""\xA1""ur\xC3""\xA9""ssarth\xC3""\xA0""\nVaenur\xC3""\xA0""rya\nTarasurrs\xC3""\xB2""l\nCoryaphaeg\xC3""\xAD""th\nUnnp\xC3""\xA9""rdloss\nRow\xC3""\xA0""hc\xC3""\xA1""ne\xC3""\xA8""lae\n";
// The four blanks in front come from the list format and the "\r\n" from the line-end option. The
// blank after "drago" belongs to the name itself and must survive: trimming it would change the
// list.
constexpr char kGoldenInns[] = "    Felice sabato\r\n    Il soffio del drago \r\n    La locanda della caldaia\r\n";
constexpr char kGoldenDistinct[] = "Boldana\nDwdip\nGilina\nBoldip\nThdip\n";
// The code of a built-in style's list without filters, as codes were before
// style files: it must read the same in every version.
constexpr char kGoldenCode[] = "086EM-3THDM-94VSY-J";

std::string example(const char *file) { return std::string(ORVALDI_EXAMPLES) + "/" + file; }

// A folder of its own under the system's temporary folder, gone at the end.
struct TempDir {
    // The object owns its folder: paths taken from it are good only while it lives, so a test
    // declares it before the files it writes and keeps it to the end.
    TempDir()
    {
        // The counter keeps apart two folders made by this process even when the clock gives both
        // the same seed; the seed keeps apart runs of the program that share the temporary folder.
        static int made = 0;
        char name[64];
        std::snprintf(name, sizeof name, "orvaldi-nomi-%016llx-%d",
                      static_cast<unsigned long long>(ClockRandom::clockSeed()), ++made);
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(path);
    }
    ~TempDir()
    {
        // The overload with an error code does not report a failed removal by throwing, and an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string &name, const std::string &text) const
    {
        const std::filesystem::path p = path / name;
        // The name may hold folders of its own, such as "orvaldi/stili/elfi.txt", so they are made
        // first; an ofstream does not create them.
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps "\n" as one byte on Windows, so columns and fingerprints do not depend
        // on the system. The stream is a temporary, closed at the end of the statement: the text
        // is on disk before the path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::filesystem::path path;
};

// The change is to the whole process and lasts after the test that made it; an existing value is
// replaced.
void setEnv(const char *name, const std::string &value)
{
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

// A file that cannot be opened reads as an empty text, so a wrong path shows up later, in what the
// caller does with the text.
std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives an empty string when no message announces a code. Tests that go on to use the code first
// require that it is not empty.
std::string codeOf(const Result &r)
{
    const std::string prefix = "codice della lista: ";
    for (const std::string &line : r.said)
        if (line.rfind(prefix, 0) == 0)
            return line.substr(prefix.size());
    return {};
}

// A style file's lists read the simple way: a name at column 1, its entries
// indented below, comments and entry weights dropped. Enough for the example
// files, which use no escapes.
using Lists = std::map<std::string, std::vector<std::string>>;

// A weight "^3" or "^0.5" at the end of a text, outside brackets, goes.
std::string withoutWeight(std::string text)
{
    // Only a caret followed by nothing but digits and dots, with no closing bracket after it,
    // counts as the entry's own weight. "Bor^3" becomes "Bor", while "{a^2|b}" stays whole, since
    // its weight belongs to the alternative inside.
    const auto caret = text.rfind('^');
    if (caret != std::string::npos && text.find_first_of("]}", caret) == std::string::npos
        && text.find_first_not_of("0123456789.", caret + 1) == std::string::npos)
        text.erase(caret);
    return text;
}

Lists listsOf(const std::string &path)
{
    // The result is looked up by list name, so a block of settings read here as if it were a list
    // does no harm. A heading with no entries below it gets no place in the map.
    Lists lists;
    std::ifstream in(path, std::ios::binary);
    std::string line, current;
    while (std::getline(in, line)) {
        // The comment goes before the blanks are trimmed, or the blanks between an entry and its
        // comment would stay on the entry. The '\r' of a CRLF file, kept by the binary read, goes
        // in the same trimming.
        if (const auto comment = line.find("//"); comment != std::string::npos)
            line.erase(comment);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.pop_back();
        if (line.empty())
            continue;
        // Indentation alone tells a heading from an entry, so the test must come before the
        // leading blanks are cut off.
        if (line[0] != ' ' && line[0] != '\t')
            current = line;
        else
            lists[current].push_back(withoutWeight(line.substr(line.find_first_not_of(" \t"))));
    }
    return lists;
}

// Expects open to be the place of a '{', which takes the depth to 1; the matching bracket brings
// it back to 0. For "{a{b}c}" and open 0 the inner pair goes to 2 and back to 1, and the answer is
// 6. A bracket never closed gives the pattern's size.
std::size_t closing(std::string_view pattern, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < pattern.size(); ++i) {
        depth += pattern[i] == '{' ? 1 : pattern[i] == '}' ? -1 : 0;
        if (depth == 0)
            return i;
    }
    return pattern.size();
}

// Every place in name where a match of pattern can end, from each place in
// from. Letters compare without case: capitals are the style's business.
std::set<std::size_t> ends(std::string_view name, std::string_view pattern, std::set<std::size_t> from,
                           const Lists &lists)
{
    // The cast matters for the bytes of accented letters: tolower given a negative value is
    // undefined, and a plain char may be negative.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    std::size_t i = 0;
    // Works like a small automaton: from holds the places reached so far, and each part of the
    // pattern turns it into next. A set is needed because entries of different lengths can all
    // match. Once no place is left the match has failed, and the empty set is returned.
    while (i < pattern.size() && !from.empty()) {
        std::set<std::size_t> next;
        if (pattern[i] == '[') {
            const std::size_t close = pattern.find(']', i);
            // Each entry is itself a pattern, matched from all the places at once, and the union
            // of the results goes on. The lookup with at throws on a list the file does not have,
            // so a misread file fails the test loudly instead of looking like a name that does not
            // match.
            for (const std::string &entry : lists.at(std::string(pattern.substr(i + 1, close - i - 1))))
                next.merge(ends(name, entry, from, lists));
            i = close + 1;
        } else if (pattern[i] == '{') {
            // Braces are read as alternatives and nothing else. A range such as "{1-200}" would be
            // compared letter by letter, so a file that uses one needs more than this reader.
            const std::size_t close = closing(pattern, i);
            std::size_t start = i + 1;
            int depth = 0;
            // A bar splits only at depth 0, so bars inside nested brackets stay with their
            // alternative. The loop runs up to the closing bracket itself, which ends the last
            // alternative. In "{a^2|b}c" the alternatives are "a" and "b"; on the name "ac" the
            // places go from {0} to {1} and, after the "c", to {2}.
            for (std::size_t k = i + 1; k <= close; ++k) {
                const char c = pattern[k];
                if ((c == '|' && depth == 0) || k == close) {
                    next.merge(ends(name, withoutWeight(std::string(pattern.substr(start, k - start))), from, lists));
                    start = k + 1;
                }
                depth += c == '{' || c == '[' ? 1 : c == '}' || c == ']' ? -1 : 0;
            }
            i = close + 1;
        } else {
            // One byte a step: an accented letter in UTF-8 takes two steps, and both bytes have to
            // match. Places already at the end of the name drop out here.
            for (std::size_t at : from)
                if (at < name.size() && lower(name[at]) == lower(pattern[i]))
                    next.insert(at + 1);
            ++i;
        }
        from = std::move(next);
    }
    return from;
}

// The match has to start at 0 and be able to end at the name's last byte; a list that explains
// only the beginning of the name is not enough.
bool madeFrom(const std::string &name, const std::string &list, const Lists &lists)
{
    return ends(name, "[" + list + "]", {0}, lists).count(name.size()) > 0;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), hence one for each character:
// "più" has four bytes and counts 3. Length limits are checked with this, as they are in
// characters.
std::size_t characters(const std::string &utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string lowerAscii(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

TEST_CASE("generator matches the published xoshiro256** and SplitMix64 sequences")
{
    // splitMix64 takes the state by reference and moves it on, so the three checks depend on their
    // order.
    std::uint64_t x = 0;
    CHECK_EQ(Xoshiro256::splitMix64(x), 0xe220a8397b1dcdafULL);
    CHECK_EQ(Xoshiro256::splitMix64(x), 0x6e789e6aa1b965f4ULL);
    CHECK_EQ(Xoshiro256::splitMix64(x), 0x06c45d188009454fULL);
    // From the state 1, 2, 3, 4 the first value can be followed by hand: the second word, 2, times
    // 5 is 10, rotated left by 7 is 1280, times 9 is 11520. The step then makes the second word 2
    // ^ (3 ^ 1) = 0, which is why the second value is 0.
    auto g = Xoshiro256::fromState(1, 2, 3, 4);
    const std::uint64_t expected[] = {11520ULL, 0ULL, 1509978240ULL, 1215971899390074240ULL};
    for (std::uint64_t e : expected)
        CHECK_EQ(g(), e);
    // The 53-bit conversion: top bits only, never 1.
    auto top = Xoshiro256::fromState(1, 0x38e38e38e38e38e4ULL, 3, 4);
    const double r = top.nextDouble();
    CHECK(r >= 0.0);
    CHECK(r < 1.0);
}

TEST_CASE("a seed gives the same list everywhere (golden lists)")
{
    const Result accented = run({"-s", "accentati", "-n", "6", "-e", "2026"});
    CHECK_EQ(accented.code, 0);
    CHECK_EQ(accented.out, std::string(kGoldenAccented));
    const Result inns = run({"-s", "99", "-n", "3", "-e", "7", "-f", "lista", "-a", "crlf"});
    CHECK_EQ(inns.out, std::string(kGoldenInns));
    const Result distinct = run({"-s", "nane", "-n", "5", "-e", "11", "-u"});
    CHECK_EQ(distinct.out, std::string(kGoldenDistinct));
    const Result coded = run({"-s", "nani", "-n", "12", "-e", "2026", "-c"});
    CHECK_EQ(codeOf(coded), std::string(kGoldenCode));
    // The floating-point path of lists without repeats, pinned as a whole.
    const Result poisson = run({"-s", "nani", "-n", "1500", "-u", "-e", "8"});
    // The size comes first because it is easier to read when it fails: another length means other
    // names, while the fingerprint also catches a change that keeps the length.
    CHECK_EQ(poisson.out.size(), std::size_t(9864));
    CHECK_EQ(fingerprint(poisson.out), std::uint64_t(0xb037f36ead2eb696ULL));
}

TEST_CASE("every style's names split into its own tables; word and number agree")
{
    const NameTables &tables = FillNameTables();
    const std::pair<const char *, std::uint16_t> styles[] = {
        {"generici", 1}, {"accentati", 2}, {"nani", 3}, {"nani-femmine", 4}, {"elfi", 5},
        {"gnomi", 6}, {"halfling", 7}, {"orchi", 8}, {"umani", 9}, {"locande", 99}};
    // Not a structured binding: doctest's messages capture it in a lambda,
    // which clang before 16 refuses for a binding.
    for (const auto &entry : styles) {
        const char *const word = entry.first;
        const std::uint16_t style = entry.second;
        // One group of pieces for each table, in the order of TablesOfStyle, which is the order
        // the pieces have in a name. They are turned to UTF-8 because the names compared with them
        // come out in it.
        std::vector<std::vector<std::string>> pieces;
        for (TableId id : TablesOfStyle(style)) {
            pieces.emplace_back();
            for (std::string_view s : tables[id].texts)
                pieces.back().push_back(Cp1252ToUtf8(s));
        }
        const Result byWord = run({"-s", word, "-n", "1500", "-e", "99"});
        // The same request in long options with an equals sign and the style as a number, so this
        // run also checks that both ways of writing options are read alike.
        const Result byNumber = run({"--stile=" + std::to_string(style), "--numero=1500", "--seme=99"});
        CHECK_EQ(byWord.code, 0);
        CHECK_MESSAGE(byWord.out == byNumber.out, word);
        const auto names = lines(byWord.out);
        CHECK_EQ(names.size(), std::size_t(1500));
        // Stops at the first name that fails: one wrong table would otherwise print up to 1500
        // messages.
        for (const std::string &name : names)
            if (!decomposes(name, pieces)) {
                FAIL_CHECK(word << " made " << name);
                break;
            }
        // Windows-1252 output is the same names, byte for byte the tables'.
        const Result cp = run({"-s", word, "-n", "1500", "-e", "99", "-k", "windows-1252"});
        // The comparison decodes the Windows-1252 bytes and wants the UTF-8 list back, so the
        // encoding may change how names are written but not which ones are drawn.
        CHECK_EQ(Cp1252ToUtf8(cp.out), byWord.out);
    }
}

TEST_CASE("the core draws as the window does: slot int(r*N)+1, start, middle, end")
{
    // The same seed through the window's seam and through the fast path.
    const NameTables &tables = FillNameTables();
    for (std::uint16_t style : {1, 2, 3, 4, 5, 6, 7, 8, 9, 99}) {
        // Two generators with the same seed, one for each path, kept running over 500 names. If
        // one path drew a number more or fewer than the other, the names after it would differ
        // too, so the number of draws is checked together with the texts.
        ClockRandom a(5), b(5);
        const NameMaker maker(style);
        // One buffer of room() bytes is used again for each name. write puts no length in it: it
        // returns the end of what it wrote, and what lies after that is left from earlier names.
        std::string buffer(maker.room(), '\0');
        for (int i = 0; i < 500; ++i) {
            const std::string slow = ComposeName(style, tables, a);
            const char *end = maker.write(buffer.data(), b);
            // The cast gives both ends of the range the same pointer type, const char *, which the
            // string constructor needs.
            CHECK_EQ(std::string(static_cast<const char *>(buffer.data()), end), slow);
        }
    }
}

TEST_CASE("a list code rebuilds its list; codes of other tables and mistyped codes are refused")
{
    // The cases reach the edges of the fields a code carries: the largest 64-bit seed, seed 0 and
    // the largest count, 2^63 - 1. In the last case nobody chose the seed, so the code is the one
    // way back to the list.
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"-s", "elfi", "-n", "7", "-e", "5"},
          std::vector<std::string>{"-s", "locande", "-n", "12", "-u", "-e", "18446744073709551615"},
          std::vector<std::string>{"-s", "umani", "-n", "9223372036854775807", "-e", "0"},
          std::vector<std::string>{"-n", "4"}}) { // seed from the clock
        auto withCode = args;
        withCode.push_back("-c");
        StringOutput first;
        // The huge list can never be written whole. This output closes after 4096 bytes, and the
        // run must still end with 0 and have said its code exactly once.
        ClosingOutput capped(4096);
        std::vector<std::string> said;
        const bool huge = std::find(args.begin(), args.end(), "9223372036854775807") != args.end();
        Output &out = huge ? static_cast<Output &>(capped) : first;
        CHECK_EQ(Run(withCode, out, [&](const std::string &l) { said.push_back(l); }), 0);
        CHECK_EQ(said.size(), std::size_t(1));
        const std::string prefix = "codice della lista: ";
        CHECK(said[0].rfind(prefix, 0) == 0);
        const std::string code = said[0].substr(prefix.size());
        const auto recipe = DecodeListCode(code);
        CHECK(recipe.has_value());
        if (!recipe)
            continue;
        // Case, hyphens and the look-alike letters do not matter.
        std::string loose = code;
        loose.erase(std::remove(loose.begin(), loose.end(), '-'), loose.end());
        // Writes the code as a careless reader might: "086EM-3THDM" becomes "o86em3thdm". Decoding
        // must read the letter o as the digit 0 and give the same seed and count.
        std::transform(loose.begin(), loose.end(), loose.begin(), [](char c) { return c == '0' ? 'o' : char(std::tolower(c)); });
        const auto again = DecodeListCode(loose);
        REQUIRE(again.has_value());
        CHECK_EQ(again->seed, recipe->seed);
        CHECK_EQ(again->count, recipe->count);
        // The huge list is left out here, since recreating it into a string would not end.
        if (!huge)
            CHECK_EQ(run({"--ricrea", code}).out, first.text);
    }
    ListRecipe r;
    r.style = 5;
    r.count = 20;
    r.seed = 1234;
    // Flipping the lowest bit gives a version sure to differ from the program's own, whatever that
    // is. The code is well formed, so it has to be refused for its tables and not as mistyped.
    r.tablesVersion = TablesVersion(FillNameTables()) ^ 1;
    const Result other = run({"-r", EncodeListCode(r)});
    CHECK_EQ(other.code, 2);
    CHECK_EQ(other.said.size(), std::size_t(1));
    CHECK(other.said[0].find("altre tabelle") != std::string::npos);
    CHECK_EQ(other.out, std::string());

    // The second flip restores the program's version, so the same recipe now gives a code that is
    // accepted and can be spoiled one symbol at a time.
    r.tablesVersion ^= 1;
    std::string code = EncodeListCode(r);
    CHECK_EQ(run({"-r", code}).code, 0);
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '-')
            continue;
        std::string typo = code;
        // The symbol put in always differs from the one there: 'Z', or 'Y' where a 'Z' already
        // stands. Each position is tried, so a single wrong symbol has to be noticed wherever it
        // falls, and reported as an invalid code rather than as one for other tables.
        typo[i] = typo[i] == 'Z' ? 'Y' : 'Z';
        const Result bad = run({"-r", typo});
        CHECK_MESSAGE((bad.code == 2 && bad.said.size() == 1 && bad.said[0].find("codice non valido") != std::string::npos), typo);
    }
    CHECK_EQ(run({"-r", code.substr(0, code.size() - 2)}).code, 2);
    // A code already holds the count, so giving another beside it is bad usage even though the
    // code is good.
    CHECK_EQ(run({"-r", code, "-n", "3"}).code, 2);
}

// Weights 6, 3, 1: drawing one by one and skipping repeats gives (A, B)
// 0.45, while the window's lists without repeats give it 1/3.
TEST_CASE("lists without repeats follow the window's lists conditioned on no repeat")
{
    const NameMaker maker(styleOf("output\n  A^6\n  B^3\n  C\n"));
    const StyleOutcomes outcomes = EnumerateOutcomes(maker);
    CHECK_EQ(outcomes.size(), std::size_t(3));
    // Indexed by outcome number, so the check relies on the outcomes coming in the order A, B, C.
    const double w[] = {6, 3, 1};
    std::map<std::pair<int, int>, double> conditional, skipping;
    double total = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (a != b) {
                // The six ordered pairs have products 18, 18, 6, 6, 3 and 3, which add up to 54.
                // Dividing by that total is the conditioning: (A, B) gets 18/54, a third.
                conditional[{a, b}] = w[a] * w[b];
                total += w[a] * w[b];
                // Drawing one at a time: after a first of weight w[a], the second is drawn from
                // the 10 - w[a] that is left. For (A, B) that is 6/10 * 3/4 = 0.45.
                skipping[{a, b}] = w[a] / 10 * w[b] / (10 - w[a]);
            }
    for (auto &[pair, p] : conditional)
        p /= total;
    // Makes sure the two laws are far enough apart for the draws to tell them from each other:
    // 0.45 - 0.333 is about 0.117.
    CHECK(std::fabs(skipping[{0, 1}] - conditional[{0, 1}]) > 0.1);

    for (DistinctMethod method : {DistinctMethod::WholeListRejection, DistinctMethod::ConditionalPoisson}) {
        // A new generator for each method, so the result of one does not depend on how many
        // numbers the other used.
        ClockRandom random(31);
        const int draws = 30000;
        std::map<std::pair<int, int>, int> seen;
        for (int i = 0; i < draws; ++i) {
            const auto list = DrawDistinct(outcomes, maker, 2, random, method);
            ++seen[{int(list[0]), int(list[1])}];
        }
        double chiConditional = 0, chiSkipping = 0;
        for (const auto &[pair, p] : conditional) {
            // A pair that never came out counts as 0, since the map adds it with that value. The
            // smallest expected count is large enough for the test: 3/54 of 30000 is about 1667.
            const double e = p * draws, es = skipping[pair] * draws, o = seen[pair];
            chiConditional += (o - e) * (o - e) / e;
            chiSkipping += (o - es) * (o - es) / es;
        }
        // Five degrees of freedom: 20.5 is the 0.1 % point.
        CHECK_MESSAGE(chiConditional < 20.5, std::to_string(chiConditional));
        CHECK_MESSAGE(chiSkipping > 1000, std::to_string(chiSkipping));
    }
}

TEST_CASE("without repeats: every text at most once, up to the style's limit and no further")
{
    // 63 is the number of different inn names, so this list has to hold each of them once, the
    // hardest length for a draw without repeats.
    const Result all = run({"-s", "locande", "-n", "63", "-u", "-e", "3"});
    CHECK_EQ(all.code, 0);
    const auto names = lines(all.out);
    CHECK_EQ(std::set<std::string>(names.begin(), names.end()).size(), std::size_t(63));

    // One more than there are texts cannot exist and is refused before a name is written. The
    // message has to give the limit; the blanks around it in the search keep a longer number from
    // matching.
    const Result over = run({"-s", "locande", "-n", "64", "-u"});
    CHECK_EQ(over.code, 2);
    CHECK_EQ(over.said.size(), std::size_t(1));
    CHECK(over.said[0].find(" 63 ") != std::string::npos);
    CHECK_EQ(over.out, std::string());

    // Far past the point where whole lists would almost never come out clean.
    const NameMaker maker(3);
    const StyleOutcomes outcomes = EnumerateOutcomes(maker);
    CHECK(ChooseDistinctMethod(outcomes, 1500) == DistinctMethod::ConditionalPoisson);
    CHECK(ChooseDistinctMethod(outcomes, 5) == DistinctMethod::WholeListRejection);
    const Result many = run({"-s", "nani", "-n", "1500", "-u", "-e", "8"});
    const auto dwarves = lines(many.out);
    CHECK_EQ(dwarves.size(), std::size_t(1500));
    CHECK_EQ(std::set<std::string>(dwarves.begin(), dwarves.end()).size(), std::size_t(1500));
}

namespace {

// Every slot combination of a built-in style's tables by nested loops, the
// ones that pass counted in a map.
template <class Passes>
std::map<std::string, std::uint64_t> countByHand(std::uint16_t style, Passes passes, std::uint64_t &combinations)
{
    const NameTables &tables = FillNameTables();
    std::map<std::string, std::uint64_t> counts;
    const auto ids = TablesOfStyle(style);
    // Set here and not by the caller, so the same variable can serve several styles.
    combinations = 0;
    // The same text reached by different slots adds up in one entry, as "a" + "bc" and "ab" + "c"
    // do. combinations grows only for texts that pass, so with filters both numbers are already
    // conditional on them.
    auto add = [&](const std::string &text) {
        if (passes(text))
            ++counts[text], ++combinations;
    };
    // A style has either one table of whole names or three, joined in the order of their ids. A
    // style with another number of tables would need its own branch here.
    if (ids.size() == 1) {
        for (std::string_view s : tables[ids[0]].texts)
            add(std::string(s));
    } else {
        for (std::string_view s : tables[ids[0]].texts)
            for (std::string_view m : tables[ids[1]].texts)
                for (std::string_view e : tables[ids[2]].texts)
                    add(std::string(s) + std::string(m) + std::string(e));
    }
    return counts;
}

// The figures against counts made by hand: exact fractions compared by
// cross-multiplying, the repeat chance of two names as the sum of p^2.
void checkFigures(const StyleFigures &f, const std::map<std::string, std::uint64_t> &counts, std::uint64_t combinations)
{
    // The highest number of slot combinations that spell one text, hence the weight of the
    // likeliest name.
    std::uint64_t top = 0;
    for (const auto &[text, n] : counts)
        top = std::max(top, n);
    CHECK_EQ(f.different, std::uint64_t(counts.size()));
    // Compares topWeight / total with top / combinations without dividing. The two sides may count
    // in different units, so only the ratio has to agree, and it has to agree exactly.
    CHECK((f.topWeight * Mass(combinations) == Mass(top) * f.total));
    double squares = 0;
    for (const auto &[text, n] : counts)
        squares += double(n) * double(n) / (double(combinations) * double(combinations));
    CHECK(std::fabs(f.repeatChance - squares) < 1e-10);
    // Holds for lists of two names alone: they have one repeat or none, so the expected number of
    // repeats is the chance of a repeat. Callers must therefore compute the figures for a length
    // of 2.
    CHECK(std::fabs(f.expectedRepeats - squares) < 1e-9 * squares);
}

} // namespace

TEST_CASE("figures match an independent enumeration of the tables")
{
    for (std::uint16_t style : {1, 2, 3, 4, 5, 6, 7, 8, 9, 99}) {
        CAPTURE(style);
        std::uint64_t combinations = 0;
        const auto counts = countByHand(style, [](const std::string &) { return true; }, combinations);
        checkFigures(ComputeFigures(EnumerateOutcomes(NameMaker(style)), 2), counts, combinations);
    }
}

// A filtered built-in: the figures are those of the names that pass, as if
// the others had never been in the tables.
TEST_CASE("figures of a filtered built-in style are conditional on the filters")
{
    // Gnome names are plain ASCII, so folding by hand is lower case alone.
    auto passes = [](const std::string &text) {
        std::string lower = text;
        for (char &c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text.size() >= 6 && text.size() <= 8 && lower.find("in") == std::string::npos;
    };
    std::uint64_t combinations = 0, all = 0;
    const auto counts = countByHand(6, passes, combinations);
    countByHand(6, [](const std::string &) { return true; }, all);
    REQUIRE(combinations > 0);
    REQUIRE(combinations < all); // the filter bites

    StyleFilters filters;
    filters.minLength = 6;
    filters.maxLength = 8;
    // Upper case on purpose, against the lower-case "in" of the check by hand: the two agree only
    // if the filter ignores case.
    filters.excluded = {"IN"};
    const NameMaker maker(Style::Builtin(6), NameMaker::kOutput, filters);
    checkFigures(ComputeFigures(EnumerateOutcomes(maker), 2), counts, combinations);

    // The program's row: the count of texts and the top fraction in lowest terms.
    std::uint64_t top = 0;
    for (const auto &[text, n] : counts)
        top = std::max(top, n);
    // The program prints the fraction reduced, so the counts made by hand are divided by their
    // common divisor before the text is compared.
    const std::uint64_t g = std::gcd(top, combinations);
    const Result r = run({"-t", "-s", "gnomi", "--lunghezza", "6-8", "--escludi", "IN", "-n", "2"});
    CHECK_EQ(r.code, 0);
    const auto rows = lines(r.out);
    // A line on the request, which names the filters, then the column titles, then the one row of
    // figures.
    REQUIRE_EQ(rows.size(), std::size_t(3));
    CHECK_NE(rows[0].find("lunghezza 6-8"), std::string::npos);
    const std::string expected = std::to_string(counts.size()) + "  " + std::to_string(top / g) + "/"
                                 + std::to_string(combinations / g) + " (";
    CHECK_MESSAGE(rows[2].find(expected) != std::string::npos, rows[2]);
    // Without -s the filters apply to every built-in style, one row each.
    const auto every = lines(run({"-t", "--lunghezza", "6-8", "--escludi", "IN", "-n", "2"}).out);
    // Two heading lines and the ten built-in styles.
    REQUIRE_EQ(every.size(), std::size_t(12));
    // The gnomes are the sixth style, so after the two heading lines their row has index 7. It
    // must be the very row that -s gives.
    CHECK_EQ(every[7], rows[2]);
}

// Two starts and two ends that meet in the middle: "ab" + "c" and "a" + "bc".
TEST_CASE("repeat figures for a list of three match counting every list")
{
    // "a" stands twice among the starts, as in the style text below: a repeated entry counts
    // double and does not merge into one. The nine ways give abc 3, ac 2, ad 2, abbc 1 and abd 1.
    const std::vector<std::string> starts = {"a", "ab", "a"}, ends = {"bc", "c", "d"};
    const NameMaker maker(styleOf("output\n  [start][end]\nstart\n  a\n  ab\n  a\nend\n  bc\n  c\n  d\n"));
    const StyleOutcomes o = EnumerateOutcomes(maker);
    CHECK_EQ(o.size(), std::size_t(5)); // abc, ac, ad, abbc, abd
    // The nine equally likely ways to draw a name, by hand.
    std::vector<std::string> ways;
    for (const std::string &s : starts)
        for (const std::string &e : ends)
            ways.push_back(s + e);
    const std::size_t c = ways.size();
    double withRepeat = 0, differentSum = 0;
    for (std::size_t x = 0; x < c; ++x)
        for (std::size_t y = 0; y < c; ++y)
            for (std::size_t z = 0; z < c; ++z) {
                // A set keeps one of each text, so its size is the number of different names in
                // that list of three; less than 3 means there was a repeat. All 9 * 9 * 9 = 729
                // lists are equally likely.
                const std::set<std::string> texts{ways[x], ways[y], ways[z]};
                withRepeat += texts.size() < 3;
                differentSum += double(texts.size());
            }
    const double lists = double(c * c * c);
    const StyleFigures f = ComputeFigures(o, 3);
    CHECK(std::fabs(f.repeatChance - withRepeat / lists) < 1e-12);
    // The expected repeats are the names beyond the first of each text: three less the average
    // number of different texts.
    CHECK(std::fabs(f.expectedRepeats - (3 - differentSum / lists)) < 1e-12);
    CHECK((f.topWeight * 3 == f.total)); // "abc": a+bc twice, ab+c once, of nine
    // Six names from five texts must repeat, so the chance has to be exactly 1, with no rounding
    // allowed for.
    CHECK_EQ(ComputeFigures(o, 6).repeatChance, 1.0);
}

// The table the names written in place go through, against the program's
// one Windows-1252 decoder: every byte, alone and inside runs long enough for
// the eight-byte path.
TEST_CASE("names written in place as UTF-8 match the Windows-1252 decoder")
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // The first literal is cut after \xE8 because a hexadecimal escape goes on as long as it finds
    // hexadecimal digits, and the "a" that follows is one.
    std::vector<std::string> texts = {all, "plain ascii text, then \xE8 and \x80", "\xC0\xE8" "abcdefghijklmn\x9F"};
    for (int b = 0; b < 256; ++b)
        texts.push_back(std::string(1, static_cast<char>(b)));
    for (const std::string &text : texts) {
        // Three bytes for each input byte is the most needed: the euro sign, 0x80 in Windows-1252,
        // takes three in UTF-8, and accented letters take two.
        std::string out(3 * text.size(), '\0');
        const char *end = Cp1252ToUtf8(text.data(), text.data() + text.size(), out.data());
        CHECK_EQ(std::string(static_cast<const char *>(out.data()), end), Cp1252ToUtf8(text));
    }
}

TEST_CASE("each format, encoding and line end, byte for byte")
{
    // Windows-1252 names: an accent, a blank at the end, an empty name, and
    // the characters CSV and JSON must escape.
    const std::vector<std::string> names = {"E\xE4r", "La grossa ", "", "a,\"b\\"};
    struct Row {
        Layout layout;
        std::string expected;
    };
    const Row rows[] = {
        {{Format::Text, Encoding::Utf8, false}, "E\xC3\xA4r\nLa grossa \n\na,\"b\\\n"},
        {{Format::Text, Encoding::Windows1252, true}, "E\xE4r\r\nLa grossa \r\n\r\na,\"b\\\r\n"},
        {{Format::List, Encoding::Utf8, true}, "    E\xC3\xA4r\r\n    La grossa \r\n    \r\n    a,\"b\\\r\n"},
        {{Format::Csv, Encoding::Utf8, false}, "nome\nE\xC3\xA4r\n\"La grossa \"\n\"\"\n\"a,\"\"b\\\"\n"},
        {{Format::Csv, Encoding::Windows1252, true}, "nome\r\nE\xE4r\r\n\"La grossa \"\r\n\"\"\r\n\"a,\"\"b\\\"\r\n"},
        {{Format::Json, Encoding::Utf8, false}, "[\n  \"E\xC3\xA4r\",\n  \"La grossa \",\n  \"\",\n  \"a,\\\"b\\\\\"\n]\n"},
        {{Format::Json, Encoding::Utf8, true}, "[\r\n  \"E\xC3\xA4r\",\r\n  \"La grossa \",\r\n  \"\",\r\n  \"a,\\\"b\\\\\"\r\n]\r\n"},
    };
    for (const Row &row : rows) {
        StringOutput out;
        ListWriter writer(out, row.layout, names.size());
        writer.begin();
        // The writer does not convert: it expects names already in the encoding of the layout, so
        // the Windows-1252 names are decoded first for the UTF-8 rows. What it adds is the line
        // ends, indents, separators and escapes.
        for (const std::string &n : names)
            writer.name(row.layout.encoding == Encoding::Utf8 ? Cp1252ToUtf8(n) : n);
        writer.end();
        // The text is compared only after the flush, which hands over whatever the output still
        // holds.
        out.flush();
        CHECK_EQ(out.text, row.expected);
    }
    // An empty list is still a valid file of its format.
    CHECK_EQ(run({"-n", "0", "-f", "json"}).out, std::string("[]\n"));
    CHECK_EQ(run({"-n", "0", "-f", "csv"}).out, std::string("nome\n"));
    CHECK_EQ(run({"-n", "0"}).out, std::string());
}

TEST_CASE("bad usage: exit 2, one line that says what, nothing written")
{
    TempDir dir;
    // Beyond two million ways to make a name: no exact figures.
    std::string letters = "output\n  [a][a][a][a][a]\na\n";
    std::string everyLetter;
    // Twenty letters, b to u, in five slots make 20^5 = 3200000 ways. The second text lists the
    // same letters with commas, ready to be given to --escludi so that nothing can pass.
    for (char c = 'b'; c <= 'u'; ++c) {
        letters += std::string("  ") + c + "\n";
        everyLetter += std::string(everyLetter.empty() ? "" : ",") + c;
    }
    const std::string big = dir.file("grande.txt", letters);
    const std::string merchants = example("mercanti.txt");
    const std::string valley = example("valligiani.txt");
    // Counted from the file and not written as a number, so the example can gain or lose names
    // without breaking the messages checked below.
    const std::size_t merchantTexts = EnumerateOutcomes(NameMaker(LoadStyleFile(merchants).style)).size();
    struct Row {
        std::vector<std::string> args;
        std::string says; // a part of the message
    };
    // Several values sit one step past a limit: 9223372036854775808 is 2^63, one more than the
    // largest count, and 18446744073709551616 is 2^64, one more than the largest seed. Others are
    // refused for a combination, each option being good alone, such as json with windows-1252.
    const Row rows[] = {
        {{"-s", "draghi"}, "stile sconosciuto"}, {{"-s", "0"}, "stile sconosciuto"}, {{"-s", "98"}, "stile sconosciuto"},
        {{"-n", "-1"}, "numero"}, {{"-n", "venti"}, "numero"}, {{"-n", "1e3"}, "numero"},
        {{"-n", "9223372036854775808"}, "numero"}, {{"-n"}, "manca"}, {{"--numero"}, "manca"},
        {{"-e", "18446744073709551616"}, "seme"}, {{"-x"}, "sconosciuta"}, {{"--colore"}, "sconosciuta"},
        {{"elfi"}, "inatteso"}, {{"-f", "xml"}, "xml"}, {{"-k", "latin1"}, "latin1"}, {{"-a", "cr"}, "cr"},
        {{"-u=1"}, "sconosciuta"}, {{"--senza-ripetizioni=si"}, "non vuole"}, {{"-f", "json", "-k", "windows-1252"}, "json"},
        {{"-t", "-e", "3"}, "--statistiche"}, {{"-r", "ABC"}, "codice non valido"},
        // Style files and variants.
        {{"-s", "non/esiste.txt"}, "non trovato"},
        {{"--variante", "femminile"}, "solo per gli stili da file"},
        {{"-s", "elfi", "--variante", "femminile"}, "solo per gli stili da file"},
        {{"-s", valley, "--variante", "anziana"}, "(varianti di \"" + valley + "\": maschile, femminile, neutra)"},
        {{"-s", merchants, "--variante", "femminile"}, "non ha varianti"},
        {{"-s", merchants, "-u", "-n", std::to_string(merchantTexts + 1)}, "al massimo " + std::to_string(merchantTexts) + " nomi diversi"},
        // Lists without repeats of a style too large to walk: past what a bound
        // proves, or with filters that make the chances unknown.
        {{"-s", big, "-u", "-n", "1790"}, "3200000 modi di comporre un nome, oltre i 1000000 che si possono contare: senza "
                                          "contarli si garantiscono liste senza ripetizioni fino a 1789 nomi, non di 1790"},
        {{"-s", big, "-u", "-n", "3", "--escludi", "b"}, "con i filtri non si sa quanto spesso un nome si ripete"},
        // Filters.
        {{"--lunghezza", "abc"}, "lunghezza non valida"}, {{"--lunghezza", "7"}, "lunghezza non valida"},
        {{"--lunghezza", "-"}, "lunghezza non valida"}, {{"--lunghezza", "9-3"}, "il minimo supera il massimo"},
        {{"--escludi", ""}, "--escludi"}, {{"--escludi", " , "}, "--escludi"},
        {{"--escludi", "\xE6\x97\xA5"}, "Windows-1252"}, {{"--escludi", "\xC3"}, "Windows-1252"},
        {{"--escludi", std::string(51, 'x')}, "troppo lungo"},
        // Filters that leave nothing, found before the first name, or
        // while drawing when the style is too large to count.
        {{"-s", "nani", "--lunghezza", "40-"}, "nessun nome dello stile nani passa i filtri (lunghezza almeno 40)"},
        {{"-s", "locande", "--escludi", "a,e,i,o,u"}, "nessun nome dello stile locande"},
        {{"-s", "nani", "-u", "-n", "2", "--lunghezza", "30-"}, "nessun nome"},
        {{"-t", "-s", merchants, "--lunghezza", "200-"}, "nessun nome"},
        {{"-s", big, "--lunghezza", "6-"}, "nessun nome"},
        {{"-s", big, "--escludi", everyLetter}, "filtri"},
        // --verifica takes files and little else.
        {{"--verifica"}, "almeno un file"}, {{"--verifica", merchants, "-n", "3"}, "--verifica"},
        {{"--verifica", merchants, "-s", "elfi"}, "--verifica"},
        {{merchants}, "inatteso"},
        {{"-r", kGoldenCode, "--lunghezza", "3-"}, "--ricrea"},
        {{"-r", kGoldenCode, "-s", "nani"}, "porta già il suo stile"},
    };
    for (const Row &row : rows) {
        std::string joined;
        for (const auto &a : row.args)
            joined += a + " ";
        CAPTURE(joined);
        const Result r = run(row.args);
        CHECK_EQ(r.code, 2);
        // REQUIRE, because the lines after it read said[0], which does not exist if nothing was
        // said.
        REQUIRE_EQ(r.said.size(), std::size_t(1));
        CHECK_EQ(r.said[0].rfind("orvaldi-nomi: ", 0), 0u);
        CHECK_EQ(r.said[0].find('\n'), std::string::npos);
        CHECK_MESSAGE(r.said[0].find(row.says) != std::string::npos, r.said[0]);
        CHECK(r.out.empty());
    }
}

TEST_CASE("help, version and figures")
{
    // Help was asked for, so it is a result: it goes to the output with exit 0 and nothing is said
    // as a message.
    for (const char *help : {"-h", "--help", "--aiuto"}) {
        const Result r = run({help});
        CHECK_EQ(r.code, 0);
        CHECK(r.said.empty());
        CHECK_EQ(r.out.rfind("Uso: orvaldi-nomi", 0), 0u);
    }
    for (const char *version : {"-V", "--version", "--versione"}) {
        const Result r = run({version});
        CHECK_EQ(r.code, 0);
        CHECK_EQ(r.out.rfind("orvaldi-nomi " ORVALDI_VERSION " (tabelle dei nomi ", 0), 0u);
    }
    const Result figures = run({"-t", "-n", "20"});
    CHECK_EQ(figures.code, 0);
    // Without -s there is one row for each of the ten built-in styles, after two heading lines.
    CHECK_EQ(lines(figures.out).size(), std::size_t(12));
    const Result inns = run({"-t", "-s", "locande", "-n", "64"});
    const auto innLines = lines(inns.out);
    // 63 different inn names: a list of 64 always repeats one.
    REQUIRE_EQ(innLines.size(), std::size_t(3));
    CHECK_NE(innLines[2].find("100,0000 %"), std::string::npos);
    // With 63 a list without repeats is possible, however unlikely: not 100 %.
    const auto justPossible = lines(run({"-t", "-s", "locande", "-n", "63"}).out);
    REQUIRE_EQ(justPossible.size(), std::size_t(3));
    CHECK_NE(justPossible[2].find("> 99,9999 %"), std::string::npos);
}

// The page's first engine runs the lists alone (Commands{}): what it writes
// must be what the whole program writes, byte for byte, or a seed or a code
// would give the page another list.
TEST_CASE("lists alone: the whole program's output for every list, the other commands refused")
{
    const std::string valley = example("valligiani.txt");
    const std::vector<std::vector<std::string>> lists = {
        {"-s", "accentati", "-n", "6", "-e", "42"},
        {"-s", "locande", "-n", "3", "-e", "7", "-f", "lista", "-a", "crlf", "-c"},
        {"-s", "nani", "-u", "-n", "5", "-e", "1"},
        {"-s", valley, "--variante", "femminile", "-n", "9", "-e", "5", "-c", "-k", "windows-1252"},
        {"-s", "elfi", "--lunghezza", "5-7", "--escludi", "ae", "-n", "8", "-e", "3", "-f", "json"},
        {"-r", kGoldenCode, "-f", "testo"},
        {"-s", "nani", "--lunghezza", "40-"},
        {"-h"},
        {"-V"},
    };
    const auto joined = [](const std::vector<std::string> &args) {
        std::string text;
        for (const std::string &a : args)
            text += a + " ";
        return text;
    };
    // Not only good lists: the set includes filters that leave no name, help and version. The exit
    // code and the messages are compared as well, so both sets of commands have to fail in the
    // same words.
    for (const auto &args : lists) {
        const std::string shown = joined(args);
        CAPTURE(shown);
        StringOutput out;
        std::vector<std::string> said;
        const int code = Run(args, out, [&](const std::string &l) { said.push_back(l); }, Commands{});
        // With no fourth argument, Run has its default commands, which is the whole program the
        // short one is measured against.
        const Result whole = run(args);
        CHECK_EQ(code, whole.code);
        CHECK_EQ(out.text, whole.out);
        CHECK_EQ(said, whole.said);
    }
    const std::pair<std::vector<std::string>, std::string> others[] = {
        {{"--impara", example("dune/nomi.txt")}, "--impara"},
        {{"-t", "-s", "elfi"}, "--statistiche"},
        {{"--verifica", valley}, "--verifica"},
    };
    for (const auto &[args, option] : others) {
        const std::string shown = joined(args);
        CAPTURE(shown);
        StringOutput out;
        std::vector<std::string> said;
        // The option is known but switched off, so the answer is a usage error that names it and
        // not the message for an unknown option.
        CHECK_EQ(Run(args, out, [&](const std::string &l) { said.push_back(l); }, Commands{}), kUsageError);
        CHECK(out.text.empty());
        REQUIRE_EQ(said.size(), std::size_t(1));
        CHECK_EQ(said[0], "orvaldi-nomi: " + option + " non c'è in questa versione del programma; vedi orvaldi-nomi --aiuto");
        // ...and the whole program has each of them.
        CHECK_NE(run(args).code, int(kUsageError));
    }
}

// The header of -t says where each column is; every row keeps to it.
TEST_CASE("-t: the columns stay where the header puts them, whatever the file's name and fractions")
{
    // One character a place: "più" is three columns wide, not four. The
    // figures hold nothing past two bytes of UTF-8.
    auto chars = [](const std::string &line) {
        std::u32string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A byte 110xxxxx and the one after it make one character: five bits of the first and
            // six of the second. The "ù" of "più", C3 B9, gives 3 * 64 + 57 = 249. Other bytes are
            // taken as they are.
            const auto c = static_cast<unsigned char>(line[i]);
            if ((c & 0xE0) == 0xC0 && i + 1 < line.size())
                text += static_cast<char32_t>(((c & 0x1F) << 6) | (static_cast<unsigned char>(line[++i]) & 0x3F));
            else
                text += static_cast<char32_t>(c);
        }
        return text;
    };
    TempDir dir;
    const Result builtin = run({"-t", "-s", "nani", "-n", "2"});
    const auto rows = lines(builtin.out);
    REQUIRE_EQ(rows.size(), std::size_t(3));
    // As it always was.
    CHECK_EQ(rows[1], "stile         n.  testi diversi  più probabile              ripetizioni attese  almeno una ripetizione");
    CHECK_EQ(rows[2], "nani           3           2000  11/4000 (0,2750 %)                   0,001625                0,1625 %");
    // The names cover one longer than the usual column and one with an accent. The second style
    // makes a long fraction, since a weight of 0.0001 beside 999999.9999 needs ten digits on each
    // side of the bar.
    for (const std::string &name : {std::string("nani delle colline di sopra.txt"), std::string("città.txt")})
        for (const std::string &style : {std::string("output\n  Bor\n  Dain\n"), std::string("output\n  a^999999.9999\n  b^0.0001\n")})
            for (const char *encoding : {"utf-8", "windows-1252"}) {
                CAPTURE(name);
                CAPTURE(style);
                // Paths are UTF-8 to the program; Windows' narrow paths are not.
                const std::filesystem::path file = dir.path / std::filesystem::path(std::u8string(name.begin(), name.end()));
                std::ofstream(file, std::ios::binary) << style;
                const std::u8string written = file.u8string();
                const Result r = run({"-t", "-s", std::string(written.begin(), written.end()), "-k", encoding});
                REQUIRE_EQ(r.code, 0);
                // In Windows-1252 the table is decoded before it is measured, so both encodings
                // are judged in characters.
                const auto table = lines(std::string(encoding) == "utf-8" ? r.out : Cp1252ToUtf8(r.out));
                REQUIRE_EQ(table.size(), std::size_t(3));
                const std::u32string head = chars(table[1]), row = chars(table[2]);
                CHECK_EQ(row.size(), head.size());
                // Right-aligned columns end where their titles end; the
                // likeliest text starts where its title starts.
                for (const char32_t *title : {U"n.", U"testi diversi", U"ripetizioni attese"}) {
                    // The place just after the title: in a right-aligned column the row has its
                    // last digit one before it and a blank at it.
                    const std::size_t end = head.find(title) + std::char_traits<char32_t>::length(title);
                    // Guards the two reads by index below, which would go past the end of a row
                    // that is too short.
                    REQUIRE_LT(end, row.size());
                    CHECK_NE(row[end - 1], U' ');
                    CHECK_EQ(row[end], U' ');
                }
                const std::size_t top = head.find(U"più probabile");
                CHECK_EQ(row.substr(top - 2, 2), U"  ");
                CHECK_NE(row[top], U' ');
                CHECK_NE(row.back(), U' ');
            }
}

TEST_CASE("a list of any length streams and stops quietly when the reader goes")
{
    ClosingOutput out(1 << 20);
    std::vector<std::string> said;
    CHECK_EQ(Run({"-n", "9223372036854775807", "-e", "1"}, out, [&](const std::string &l) { said.push_back(l); }), 0);
    CHECK(said.empty());
    // More than the limit has to arrive, so the run stopped because the output closed and not
    // before.
    CHECK_GT(out.taken, std::size_t(1) << 20);
    // The overrun stays under 128 KiB, so the program writes in blocks of bounded size and stops
    // at the first failed write.
    CHECK_LT(out.taken, (std::size_t(1) << 20) + (std::size_t(1) << 17));
}

TEST_CASE("--verifica: every problem a line, one line for a clean file, exit 0 only when all are clean")
{
    TempDir dir;
    const std::string clean = dir.file("pulito.txt", "output\n  [nomi]\nnomi\n  anna\n  bruno\n");
    // An unclosed bracket at line 2 column 10, a zero weight at line 3
    // column 4.
    const std::string broken = dir.file("rotto.txt", "output\n  [nomi] [cognomi\n  x^0\nnomi\n  anna\n");
    // Never created, so the path is inside the folder but names no file.
    const std::string missing = (dir.path / "manca.txt").string();
    const std::string cleanLine = clean + ": nessun problema (2 liste, 2 testi diversi)";

    const Result one = run({"--verifica", clean});
    CHECK_EQ(one.code, 0);
    CHECK_EQ(one.out, cleanLine + "\n");
    CHECK(one.said.empty());

    // The broken file does not hide the verdict on the clean one: lines come in the order of the
    // files, and one bad file is enough for exit 3. The line-end option holds for the verdicts
    // too, which leaves the '\r' on them.
    const Result both = run({"--verifica", clean, broken, "-a", "crlf"});
    CHECK_EQ(both.code, 3);
    CHECK(both.said.empty());
    std::vector<std::string> got = lines(both.out);
    REQUIRE_EQ(got.size(), std::size_t(3));
    CHECK_EQ(got[0], cleanLine + "\r");
    CHECK_EQ(got[1].rfind(broken + ":2:10: errore: ", 0), 0u);
    CHECK_EQ(got[2].rfind(broken + ":3:4: errore: ", 0), 0u);

    // The same problems, in the same form, when -s names the broken file:
    // on standard error, with nothing on standard output.
    const auto problems = lines(run({"--verifica", broken}).out);
    // The fingerprint is not filled in, so this code matches no particular file. The run is still
    // expected to report the problems of the broken file, which therefore come before any
    // comparison with the code.
    ListRecipe own;
    own.style = kOwnStyle;
    own.count = 3;
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"-s", broken}, {"-t", "-s", broken}, {"-r", EncodeListCode(own), "-s", broken}}) {
        const Result r = run(args);
        CHECK_EQ(r.code, 3);
        CHECK_EQ(r.said, problems);
        CHECK(r.out.empty());
    }
    // After a missing file the check goes on with the next one. The "--" ends the options, and
    // what follows is taken as a file.
    const Result gone = run({"--verifica", missing, "--", clean});
    CHECK_EQ(gone.code, 3);
    got = lines(gone.out);
    REQUIRE_EQ(got.size(), std::size_t(2));
    CHECK_EQ(got[0].rfind(missing + ":", 0), 0u);
    CHECK_NE(got[0].find(": errore: "), std::string::npos);
    CHECK_EQ(got[1], cleanLine);
}

// Each example: clean, its names made of its own lists (of the variant
// asked for and not of the other), the same seed the same list, and the
// list's code bringing it back.
TEST_CASE("example style files: clean, names from their lists, reproducible, codes that bring the list back")
{
    const Result checked = run({"--verifica", example("briganti.txt"), example("mercanti.txt"), example("valligiani.txt")});
    CHECK_EQ(checked.code, 0);
    const auto verdicts = lines(checked.out);
    REQUIRE_EQ(verdicts.size(), std::size_t(3));
    for (const std::string &line : verdicts)
        CHECK_NE(line.find(": nessun problema ("), std::string::npos);

    // A null notFrom means there is no list to rule out. The lengths and the absent texts include
    // what the file's own filters ask for, not just those given in args.
    struct Row {
        const char *file;
        std::vector<std::string> args;
        const char *from;    // the list every name is made of
        const char *notFrom; // a list no name is made of
        std::size_t minLength, maxLength;
        std::vector<std::string> absent; // lower case
    };
    const std::size_t any = std::numeric_limits<std::size_t>::max();
    const Row rows[] = {
        {"valligiani.txt", {}, "output", nullptr, 0, any, {}},
        {"valligiani.txt", {"--variante", "femminile"}, "femmine", "maschi", 0, any, {}},
        {"valligiani.txt", {"--variante", "maschile", "--escludi", "ARD"}, "maschi", "femmine", 0, any, {"ard"}},
        {"valligiani.txt", {"--variante", "neutra", "-u", "-n", "60"}, "chiunque", nullptr, 0, any, {}},
        {"mercanti.txt", {}, "output", nullptr, 0, any, {}},
        {"mercanti.txt", {"-u", "-n", "160", "--lunghezza", "-24", "--escludi", "monna,detto"}, "output", nullptr, 0, 24, {"monna", "detto"}},
        {"briganti.txt", {}, "output", nullptr, 8, 18, {"cacca", "merda", "culo"}},
        {"briganti.txt", {"--lunghezza", "12-"}, "output", nullptr, 12, 18, {"cacca", "merda", "culo"}},
    };
    for (const Row &row : rows) {
        const std::string path = example(row.file);
        const Lists lists = listsOf(path);
        std::vector<std::string> args = {"-s", path, "-n", "200", "-e", "17", "-c"};
        // The row's options follow the common ones, so a row with a -n of its own gives it after
        // the 200. That is why the number of names is checked only against 60, the smallest a row
        // asks for.
        args.insert(args.end(), row.args.begin(), row.args.end());
        std::string joined;
        for (const auto &a : args)
            joined += a + " ";
        CAPTURE(joined);
        const Result r = run(args);
        REQUIRE_EQ(r.code, 0);
        const auto names = lines(r.out);
        CHECK_GE(names.size(), std::size_t(60));
        for (const std::string &name : names) {
            CAPTURE(name);
            CHECK(madeFrom(name, row.from, lists));
            if (row.notFrom)
                CHECK_FALSE(madeFrom(name, row.notFrom, lists));
            CHECK_GE(characters(name), row.minLength);
            CHECK_LE(characters(name), row.maxLength);
            for (const std::string &text : row.absent)
                CHECK_EQ(lowerAscii(name).find(text), std::string::npos);
        }
        if (std::find(args.begin(), args.end(), "-u") != args.end())
            CHECK_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        CHECK_EQ(run(args).out, r.out);
        const std::string code = codeOf(r);
        REQUIRE_FALSE(code.empty());
        // Neither the variant nor the filters are given again: the list comes back only if the
        // code carries both. The style file has to be named, since a code does not contain its
        // text.
        const Result again = run({"-r", code, "-s", path});
        CHECK_EQ(again.code, 0);
        CHECK_EQ(again.out, r.out);
    }

    // The brigands' own filters do bite: without them the syllables make
    // what they keep out.
    std::string text = readAll(example("briganti.txt"));
    const auto at = text.find("  escludi =");
    REQUIRE_NE(at, std::string::npos);
    // Cuts from the setting to the end of its line but leaves the newline, so the settings around
    // it are untouched. The search depends on the file writing "  escludi =" just so, hence the
    // REQUIRE before it.
    text.erase(at, text.find('\n', at) - at);
    // The whole set of outcomes is searched and not a drawn sample, so the result does not hang on
    // a seed. The file's other settings still apply.
    const StyleOutcomes unfiltered = EnumerateOutcomes(NameMaker(styleOf(text)));
    CHECK(std::any_of(unfiltered.texts.begin(), unfiltered.texts.end(),
                      [](const std::string &t) { return lowerAscii(t).find("culo") != std::string::npos; }));
}

TEST_CASE("codes of own styles: the file is needed, and another version of it is refused")
{
    TempDir dir;
    // A copy, because the test adds a line to the file further on and the example itself must not
    // change.
    const std::string path = dir.file("mercanti.txt", readAll(example("mercanti.txt")));
    const Result first = run({"-s", path, "-n", "9", "-e", "3", "-c", "--escludi", "Ugo"});
    const std::string code = codeOf(first);
    REQUIRE_FALSE(code.empty());
    const auto recipe = DecodeListCode(code);
    REQUIRE(recipe.has_value());
    CHECK_EQ(recipe->style, kOwnStyle);
    CHECK_EQ(recipe->styleFingerprint, LoadStyleFile(path).style->fingerprint());
    // The code keeps the text as it was typed, with its capital, and leaves the folding to the
    // filter.
    CHECK_EQ(recipe->filters.excluded, std::vector<std::string>{"Ugo"});

    // The code says that the style is the user's own but not where its file is, so without -s the
    // run asks for it.
    const Result without = run({"-r", code});
    CHECK_EQ(without.code, 2);
    REQUIRE_EQ(without.said.size(), std::size_t(1));
    CHECK_NE(without.said[0].find("indica con -s il file"), std::string::npos);

    // One more nickname: the same seed would no longer give the same list.
    std::ofstream(path, std::ios::binary | std::ios::app) << "  il Muto\n";
    // The fingerprint in the code is of the file before the added line, so the file is refused
    // instead of quietly giving another list.
    const Result changed = run({"-r", code, "-s", path});
    CHECK_EQ(changed.code, 2);
    REQUIRE_EQ(changed.said.size(), std::size_t(1));
    CHECK_NE(changed.said[0].find("un'altra versione del file di stile \"" + path + "\""), std::string::npos);
    CHECK(changed.out.empty());

    // A built-in style with filters: a code of its own, read back with them.
    const Result filtered = run({"-s", "nani", "-n", "12", "-e", "2026", "-c", "--lunghezza", "5-", "--escludi", "th"});
    const std::string filteredCode = codeOf(filtered);
    // Style, count and seed are those of the pinned code; the filters alone make the difference,
    // and so they must be part of the code.
    CHECK_NE(filteredCode, std::string(kGoldenCode));
    const auto back = DecodeListCode(filteredCode);
    REQUIRE(back.has_value());
    CHECK_EQ(back->style, 3);
    CHECK_EQ(back->filters.minLength, std::size_t(5));
    CHECK_EQ(run({"-r", filteredCode}).out, filtered.out);
    for (const std::string &name : lines(filtered.out)) {
        CHECK_GE(name.size(), std::size_t(5));
        CHECK_EQ(lowerAscii(name).find("th"), std::string::npos);
    }
}

TEST_CASE("filters: without case or accents, several texts in one option or many, three ways to give a length")
{
    // Every spelling of the same letter leaves out the same names.
    const Result plain = run({"-s", "accentati", "-n", "3000", "-e", "5", "--escludi", "a"});
    CHECK_EQ(plain.code, 0);
    // Comparing whole lists shows more than the absence of a letter: with the same seed, each
    // spelling must let through and turn down the same names all along.
    for (const char *spelling : {"A", "\xC3\xA0" /* à */, "\xC3\x81" /* Á */, "\xC3\xA4" /* ä */})
        CHECK_EQ(run({"-s", "accentati", "-n", "3000", "-e", "5", "--escludi", spelling}).out, plain.out);
    for (const std::string &name : lines(plain.out))
        for (const char *a : {"a", "A", "\xC3\xA0", "\xC3\xA1", "\xC3\xA2", "\xC3\xA3", "\xC3\xA4", "\xC3\xA5",
                              "\xC3\x80", "\xC3\x81", "\xC3\x82", "\xC3\x84"})
            CHECK_MESSAGE(name.find(a) == std::string::npos, name);

    const Result separate = run({"-s", "gnomi", "-n", "500", "-e", "2", "--escludi", "in", "--escludi", "ar"});
    // The same two texts with a comma, with blanks and capitals, and in two options with an equals
    // sign. All have to give the list of two separate options, so the blanks around a text do not
    // count as part of it.
    for (const std::vector<std::string> &same : {std::vector<std::string>{"--escludi", "in,ar"}, {"--escludi", " IN , ar "},
                                                 {"--escludi=in", "--escludi=AR"}}) {
        std::vector<std::string> args = {"-s", "gnomi", "-n", "500", "-e", "2"};
        args.insert(args.end(), same.begin(), same.end());
        CHECK_EQ(run(args).out, separate.out);
    }

    struct Length {
        std::vector<std::string> args;
        std::size_t min, max;
    };
    // An open end is written with a bare hyphen: "6-" sets no upper limit, for which 1000 stands
    // in the check, and "-5" sets no lower one. In "7-7" both ends are included, so names of
    // exactly seven pass.
    const Length lengths[] = {
        {{"--lunghezza", "6-8"}, 6, 8}, {{"--lunghezza=6-"}, 6, 1000}, {{"--lunghezza", "-5"}, 0, 5}, {{"--lunghezza", "7-7"}, 7, 7},
    };
    for (const Length &l : lengths) {
        std::vector<std::string> args = {"-s", "orchi", "-n", "400", "-e", "8"};
        args.insert(args.end(), l.args.begin(), l.args.end());
        const Result r = run(args);
        REQUIRE_EQ(r.code, 0);
        const auto names = lines(r.out);
        CHECK_EQ(names.size(), std::size_t(400));
        for (const std::string &name : names) {
            CHECK_GE(name.size(), l.min);
            CHECK_LE(name.size(), l.max);
        }
    }
}

TEST_CASE("a style too large to count: exact figures refused with what is exact instead; lists still drawn")
{
    TempDir dir;
    std::string letters = "output\n  [a][a][a][a][a]\na\n";
    for (char c = 'b'; c <= 'u'; ++c)
        letters += std::string("  ") + c + "\n";
    const std::string big = dir.file("grande.txt", letters);

    // Being too large to count is not a problem of the file, so the check still ends with 0; it
    // gives the number of derivations, 20^5, in place of the different texts.
    const Result checked = run({"--verifica", big});
    CHECK_EQ(checked.code, 0);
    CHECK_EQ(checked.out, big + ": nessun problema (2 liste, 3200000 derivazioni, troppe per contare i testi diversi)\n");

    const Result figures = run({"-t", "-s", big});
    CHECK_EQ(figures.code, 0);
    CHECK_NE(figures.out.find("derivazioni (modi di comporre un nome): 3200000\n"), std::string::npos);
    CHECK_NE(figures.out.find("testi diversi: al massimo 3200000\n"), std::string::npos);
    // 1/3200000 = 0,00003125 %, written out as the exact figures are; no
    // two of these derivations spell one text, so the bounds meet.
    CHECK_NE(figures.out.find("nome più probabile: almeno 0,0000312 % (la derivazione più probabile), al massimo 0,0000312 %\n"),
             std::string::npos);
    // 20 * 19 / 2 pairs of 1/3200000 each.
    CHECK_NE(figures.out.find("almeno una ripetizione in una lista di 20 nomi: al massimo 0,00594 %\n"), std::string::npos);
    // The limit fits the number of pairs times the chance of the likeliest name: 1789 * 1788 / 2
    // pairs over 3200000 make about 0.4998, and 1790 names would make 0.5004, past one half.
    CHECK_NE(figures.out.find("liste senza ripetizioni: fino a 1789 nomi\n"), std::string::npos);
    const Result filtered = run({"-t", "-s", big, "--escludi", "b"});
    CHECK_EQ(filtered.code, 0);
    CHECK_NE(filtered.out.find("prima dei filtri (senza \"b\"): 3200000"), std::string::npos);

    // 141 draws from 200 texts: the likeliest way has a chance of 200^-141,
    // 3,59e-323 %, below the smallest double.
    std::string rare = "output\n  ";
    for (int i = 0; i < 141; ++i)
        rare += "{1-200}";
    const Result rareFigures = run({"-t", "-s", dir.file("rara.txt", rare + "\n")});
    CHECK_EQ(rareFigures.code, 0);
    CHECK_NE(rareFigures.out.find("nome più probabile: almeno 3,59e-323 % (la derivazione più probabile), al massimo "),
             std::string::npos);

    // Leaving out "b" keeps 19^5 = 2476099 of the 3200000 ways, about three in four, so names that
    // pass are common although the style is never counted whole.
    const Result list = run({"-s", big, "-n", "50", "-e", "1", "--escludi", "b"});
    CHECK_EQ(list.code, 0);
    const auto names = lines(list.out);
    CHECK_EQ(names.size(), std::size_t(50));
    for (const std::string &name : names) {
        CHECK_EQ(name.size(), std::size_t(5));
        CHECK_EQ(name.find('b'), std::string::npos);
    }
}

TEST_CASE("lists without repeats of a style too large to walk: drawn whole where a bound proves they rarely repeat")
{
    TempDir dir;
    // Five letters of twenty: 3,200,000 derivations, each its own text.
    std::string letters = "output\n  [a][a][a][a][a]\na\n";
    for (char c = 'b'; c <= 'u'; ++c)
        letters += std::string("  ") + c + "\n";
    const std::string big = dir.file("grande.txt", letters);
    // 300 names are 44850 pairs, each equal with chance 1/3200000, so a whole list holds a repeat
    // about once in seventy. That is well inside the limit of 1789.
    const Result r = run({"-s", big, "-u", "-n", "300", "-e", "4", "-c"});
    REQUIRE_EQ(r.code, 0);
    const auto names = lines(r.out);
    REQUIRE_EQ(names.size(), std::size_t(300));
    CHECK_EQ(std::set<std::string>(names.begin(), names.end()).size(), std::size_t(300));
    for (const std::string &name : names)
        CHECK_MESSAGE((name.size() == 5 && name.find_first_not_of("bcdefghijklmnopqrstu") == std::string::npos), name);
    // The same list again from the seed and from its code; with capitals
    // that only raise the first letter, the names are the same draws.
    CHECK_EQ(run({"-s", big, "-u", "-n", "300", "-e", "4"}).out, r.out);
    const Result again = run({"-r", codeOf(r), "-s", big});
    CHECK_EQ(again.code, 0);
    CHECK_EQ(again.out, r.out);
    const std::string capital = dir.file("maiuscole.txt", "orvaldi\n  maiuscole = iniziale\n" + letters);
    std::string raised = r.out;
    // Goes from one line start to the next. After the last newline the place equals the size and
    // the loop ends, which relies on the list ending with a newline.
    for (std::size_t at = 0; at < raised.size(); at = raised.find('\n', at) + 1)
        raised[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(raised[at])));
    CHECK_EQ(run({"-s", capital, "-u", "-n", "300", "-e", "4"}).out, raised);

    // Twenty-one times a or aa: 2,097,152 derivations, each of chance 2^-21,
    // but they spell only the 22 lengths from 21 to 42 letters. A bound from
    // the likeliest derivation would promise lists of a thousand different
    // names and then draw forever; the texts' bound allows two.
    std::string runs = "output\n  ";
    for (int i = 0; i < 21; ++i)
        runs += "{a|aa}";
    const std::string few = dir.file("pochi.txt", runs + "\n");
    // The commonest length has 352716 of the 2097152 derivations, a chance of about 0.168. Two
    // names are one pair; three names are three pairs, about 0.505, past one half, as 1790 names
    // are for the letters above.
    CHECK_NE(run({"-t", "-s", few}).out.find("liste senza ripetizioni: fino a 2 nomi\n"), std::string::npos);
    const Result two = run({"-s", few, "-u", "-n", "2", "-e", "9"});
    CHECK_EQ(two.code, 0);
    const auto pair = lines(two.out);
    REQUIRE_EQ(pair.size(), std::size_t(2));
    CHECK_NE(pair[0], pair[1]);
    // 3 is the first length past the limit, and 30 is more than the 22 texts there are. Both get
    // the same answer, since the program knows the limit but not how many texts exist.
    for (const char *n : {"3", "30"}) {
        const Result refused = run({"-s", few, "-u", "-n", n});
        CHECK_EQ(refused.code, 2);
        REQUIRE_EQ(refused.said.size(), std::size_t(1));
        CHECK_NE(refused.said[0].find("fino a 2 nomi, non di " + std::string(n)), std::string::npos);
    }
}

TEST_CASE("-s: a built-in word wins over a file of the style folder; a folder stem draws as its path; without folders, no stem")
{
    TempDir data;
    const std::string merchants = data.file("orvaldi/stili/mercanti.txt", readAll(example("mercanti.txt")));
    // Its only name is one the built-in elves do not have, so it would be plain at once if the
    // file were used in place of the built-in style.
    data.file("orvaldi/stili/elfi.txt", "output\n  Nonelfo\n");
    setEnv("XDG_DATA_HOME", data.path.string());
    // A folder that does not exist, so styles installed on the machine cannot be found and change
    // the message checked below.
    setEnv("XDG_DATA_DIRS", (data.path / "nessuna").string());
    // Set beside the XDG names so that the same folder is found on Windows too; the variables a
    // system does not use make no difference there.
    setEnv("APPDATA", data.path.string());

    const Result byStem = run({"-s", "mercanti", "-n", "8", "-e", "4", "-c"});
    CHECK_EQ(byStem.code, 0);
    CHECK_EQ(byStem.out, run({"-s", example("mercanti.txt"), "-n", "8", "-e", "4"}).out);
    // The stem works with a code as well: it leads to the file, whose fingerprint is then the one
    // in the code.
    CHECK_EQ(run({"-r", codeOf(byStem), "-s", "mercanti"}).out, byStem.out);
    // The number 5 cannot be mistaken for a file stem here, so it gives the built-in list to
    // compare the word with.
    CHECK_EQ(run({"-s", "elfi", "-n", "8", "-e", "4"}).out, run({"-s", "5", "-n", "8", "-e", "4"}).out);
    CHECK_EQ(run({"-s", merchants, "-n", "8", "-e", "4"}).out, byStem.out);

    // The message helps by naming what the folder holds, in alphabetical order. "elfi" is among
    // them although the word alone gives the built-in style.
    const Result unknown = run({"-s", "draghi"});
    CHECK_EQ(unknown.code, 2);
    REQUIRE_EQ(unknown.said.size(), std::size_t(1));
    CHECK_NE(unknown.said[0].find("nella cartella degli stili: elfi, mercanti"), std::string::npos);

    // A program that looks in no style folder (the page's first engine)
    // knows the stem for nothing, and names no folder's styles.
    StringOutput out;
    std::vector<std::string> said;
    CHECK_EQ(Run({"-s", "mercanti", "-n", "8"}, out, [&](const std::string &l) { said.push_back(l); }, Commands{}), 2);
    CHECK(out.text.empty());
    REQUIRE_EQ(said.size(), std::size_t(1));
    CHECK_NE(said[0].find("stile sconosciuto: \"mercanti\""), std::string::npos);
    // Nothing about a folder may be said either, since this set of commands did not look in one.
    CHECK_EQ(said[0].find("cartella"), std::string::npos);
}
