// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "style.h"
#include "style_builder.h"

#include "list_code.h"
#include "name_generator.h"
#include "name_tables.h"

#include <algorithm>

namespace orvaldi {

// Turns styles into names: it prepares the built-in styles and the NameMaker that draws from a
// style, and supplies the weighted choice, capitals and filters that names go through. A built-in
// style is assembled from the fixed tables with a StyleBuilder on first use, then shared as a
// const object. A NameMaker holds on to its style, finds the list to start from, joins the style's
// filters with the caller's, and lays simple styles out as flat arrays before any name is
// composed. Text is Windows-1252 throughout, so one byte is one character and lengths are byte
// counts.
std::string MassText(Mass m)
{
    // The loop below writes no digit for zero, which would give an empty text.
    if (m == 0)
        return "0";
    std::string s;
    // Digits come out lowest first: 120 is collected as "021" and then reversed.
    while (m > 0) {
        s += static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

// Gives "file:line:column: errore: message", followed by the hint in brackets when there is one.
std::string FormatProblem(const StyleProblem &p)
{
    std::string s = p.file + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": errore: " + p.message;
    if (!p.hint.empty())
        s += " (" + p.hint + ")";
    return s;
}

namespace {

// Windows-1252 letters with their capital; the rest have none.
unsigned char upperOf(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    // F7 is the division sign, not a letter. FF is left out because 32 less would be DF, the sharp
    // s; its capital is 9F, handled below.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    case 0xFF: return 0x9F; // ÿ
    default: return c;
    }
}

// Byte tests keep the answer independent of the locale. Letters without a capital, such as DF and
// 83, count too: they begin a word even though upperOf leaves them unchanged.
bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7)
           || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F
           || c == 0x83;
}

// Plain lower-case text for an accented or special letter, at times two letters long, or nullptr
// when the byte has no such form. ASCII gives nullptr as well, so the caller handles A to Z first.
const char *foldOf(unsigned char c)
{
    static const char *const high[64] = {
        // C0..CF
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        // D0..DF
        "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
        // E0..EF
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        // F0..FF
        "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",
    };
    if (c >= 0xC0)
        return high[c - 0xC0];
    switch (c) {
    case 0x8A: case 0x9A: return "s";
    case 0x8C: case 0x9C: return "oe";
    case 0x8E: case 0x9E: return "z";
    case 0x9F: return "y";
    case 0x83: return "f";
    default: return nullptr;
    }
}

} // namespace

// Makes filter matching ignore case and accents: "L\xF3m" becomes "lom". The result can be longer
// than the input, as C6 becomes "ae", so its positions don't map back to the name.
std::string FoldForFilter(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    for (char ch : cp1252) {
        // Where char is signed, an accented byte is negative and would fail each range test
        // without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c + 32);
        else if (const char *f = foldOf(c))
            out += f;
        else
            out += ch;
    }
    return out;
}

// Works in place, one byte for one byte, so the name's length never changes. "anna-bell" becomes
// "Anna-bell" with First and "Anna-Bell" with Words. An apostrophe starts no new word: "d'oro"
// becomes "D'oro".
void ApplyCapitals(Capitals capitals, char *begin, char *end)
{
    if (capitals == Capitals::None)
        return;
    // A word's first letter or digit decides: "2c" stays as it is.
    bool wordStart = true;
    for (char *p = begin; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        const bool letter = isLetter(c);
        if (letter || (c >= '0' && c <= '9')) {
            if (wordStart && letter)
                *p = static_cast<char>(upperOf(c));
            wordStart = false;
            if (capitals == Capitals::First)
                return;
        } else if (capitals == Capitals::Words && (c == ' ' || c == '-' || c == 0xA0)) {
            // Only a blank, a hyphen or the no-break space A0 gets here; other signs leave the
            // state as it was.
            wordStart = true;
        }
    }
}

// A name passes the result only if it passes both sides. The bounds may cross, say at least 8 and
// at most 5, and then accepts refuses every name.
StyleFilters StyleFilters::operator&(const StyleFilters &other) const
{
    StyleFilters both;
    both.minLength = std::max(minLength, other.minLength);
    both.maxLength = std::min(maxLength, other.maxLength);
    both.excluded = excluded;
    both.excluded.insert(both.excluded.end(), other.excluded.begin(), other.excluded.end());
    return both;
}

// Checks length first, as it needs no folding. An excluded text counts anywhere in the name: "LOM"
// refuses "L\xF3mir", because both sides are folded before the search.
bool StyleFilters::accepts(std::string_view name) const
{
    if (name.size() < minLength || name.size() > maxLength)
        return false;
    if (excluded.empty())
        return true;
    const std::string folded = FoldForFilter(name);
    for (const std::string &e : excluded)
        if (folded.find(FoldForFilter(e)) != std::string::npos)
            return false;
    return true;
}

// Finds the first running sum above r * total. With sums 1 and 4, r = 0.2 gives 0.8 and entry 0,
// while r = 0.25 gives exactly 1 and entry 1. The sums must ascend for the binary search to work.
std::uint32_t Style::weighted(const List &l, double r) const
{
    const double x = r * l.total;
    const double *begin = cumulative_.data() + l.firstCumulative;
    const double *end = begin + l.entryCount;
    const double *at = std::upper_bound(begin, end, x);
    // Rounding can bring x up to the last sum, where nothing is greater; the last entry is then
    // taken instead of an index past the list.
    return at == end ? l.entryCount - 1 : static_cast<std::uint32_t>(at - begin);
}

std::size_t Style::maxLength(std::uint32_t list) const { return maxLength_[list]; }
std::size_t Style::minLength(std::uint32_t list) const { return minLength_[list]; }

namespace {

// Each table is a list of equal slots; output is one entry that draws from
// them in order, so the draws are those the window always made.
std::shared_ptr<const Style> makeBuiltin(std::uint16_t number)
{
    const NameTables &tables = FillNameTables();
    StyleBuilder b;
    const std::uint32_t output = b.addList("output", 0, 0);
    StyleBuilder::Entry start;
    for (TableId id : TablesOfStyle(number)) {
        const NameTable &t = tables[id];
        const std::uint32_t l = b.addList(std::string(t.name), 0, 0);
        // Repeated and empty texts each get an entry of their own, which keeps the table's odds.
        for (std::string_view text : t.texts)
            b.addEntry(l, StyleBuilder::Entry{{{std::string(text), Style::kNoList}}, 1, 0, 0});
        start.pieces.push_back({std::string(), l});
    }
    // Added last, because its pieces need the indexes of the lists made in the loop.
    b.addEntry(output, std::move(start));
    auto s = b.finish(output);
    StyleBuilder::settle(*s, std::string(), {}, Capitals::None, {}, TablesVersion(tables));
    StyleBuilder::markBuiltin(*s, number);
    return s;
}

// One made at first use and kept: a static of its own for each number, as
// the MinGW compilers without POSIX threads have no std::mutex.
template <std::uint16_t N>
const std::shared_ptr<const Style> &builtinOf()
{
    // If makeBuiltin throws, the static stays unset and the next call tries again.
    static const std::shared_ptr<const Style> style = makeBuiltin(N);
    return style;
}

} // namespace

// The number must be a compile-time constant to pick a static, hence the switch. A new built-in
// style needs a case here as well as in TablesOfStyle and builtinMaker.
std::shared_ptr<const Style> Style::Builtin(std::uint16_t number)
{
    switch (number) {
    case 1: return builtinOf<1>();
    case 2: return builtinOf<2>();
    case 3: return builtinOf<3>();
    case 4: return builtinOf<4>();
    case 5: return builtinOf<5>();
    case 6: return builtinOf<6>();
    case 7: return builtinOf<7>();
    case 8: return builtinOf<8>();
    case 9: return builtinOf<9>();
    case 99: return builtinOf<99>();
    default: throw std::invalid_argument("Stile di nome sconosciuto: " + std::to_string(number));
    }
}

NameMaker::NameMaker(std::uint16_t builtin) : NameMaker(Style::Builtin(builtin)) {}

// The parameter is moved from, so the body must use style_ and never style.
NameMaker::NameMaker(std::shared_ptr<const Style> style, std::size_t variant, const StyleFilters &extra)
    : style_(std::move(style)), variant_(variant)
{
    if (variant != kOutput && variant >= style_->variants().size())
        throw std::invalid_argument("variante sconosciuta");
    start_ = variant == kOutput ? style_->output() : style_->variants()[variant].list;
    // A list that only passes on to another (output = [inns]) is skipped:
    // the same draws, one step less for every name.
    for (int hops = 0; hops < 64; ++hops) {
        // A list must have at least one entry, as its first is read before the count is tested.
        // The limit of 64 steps ends the loop even if lists lead round in a circle.
        const Style::List &l = style_->lists()[start_];
        const Style::Entry &e = style_->entries()[l.firstEntry];
        if (l.entryCount != 1 || e.pieceCount != 1 || style_->pieces()[e.firstPiece].list == Style::kNoList)
            break;
        // For inns this moves from "output" to the table of 63 names; a style with three pieces
        // stays at "output".
        start_ = style_->pieces()[e.firstPiece].list;
    }
    filters_ = style_->filters() & extra;
    // Needs the final start_, so it must follow the loop above.
    buildFlat();
    plain_ = filters_.empty() && style_->capitals() == Capitals::None;
    maxLength_ = style_->maxLength(start_);
}

// Lays out a start list of one entry whose pieces are fixed texts or equal-odds lists of plain
// texts. For style 3 that is 50 views in runs of 20, 20 and 10. In other cases it returns early
// with flat_ empty, though views_ may already hold some texts.
void NameMaker::buildFlat()
{
    const Style &s = *style_;
    const Style::List &start = s.lists()[start_];
    if (start.entryCount != 1)
        return;
    const Style::Entry &entry = s.entries()[start.firstEntry];
    struct Planned {
        std::size_t first, count;
    };
    std::vector<Planned> planned;
    for (std::uint32_t p = entry.firstPiece; p < entry.firstPiece + entry.pieceCount; ++p) {
        const Style::Piece &piece = s.pieces()[p];
        if (piece.list == Style::kNoList) {
            planned.push_back({views_.size(), 0});
            views_.push_back(s.text(piece.offset, piece.length));
            continue;
        }
        const Style::List &l = s.lists()[piece.list];
        if (!l.uniform)
            return;
        const std::size_t first = views_.size();
        for (std::uint32_t e = l.firstEntry; e < l.firstEntry + l.entryCount; ++e) {
            const Style::Entry &sub = s.entries()[e];
            if (!sub.plain())
                return;
            views_.push_back(s.text(sub.offset, sub.length));
        }
        // A list with one entry leaves nothing to choose, so it gets count 0 like a fixed text.
        planned.push_back({first, l.entryCount == 1 ? 0 : l.entryCount});
    }
    if (entry.pieceCount == 0)
        return;
    // Pointers only once the views stop moving.
    for (const Planned &p : planned)
        flat_.push_back({views_.data() + p.first, static_cast<std::uint32_t>(p.count)});
}

std::string NameMaker::compose(RandomSource &random) const
{
    // maxLength_ is the upper bound for the start list, so the buffer is made that long, filled by
    // write, and cut at the end pointer it returns.
    std::string name(maxLength_, '\0');
    const char *end = write(name.data(), random);
    name.resize(static_cast<std::size_t>(end - name.data()));
    return name;
}

std::string NameMaker::filterGaveUp()
{
    return "I filtri dello stile scartano quasi tutti i nomi: nessun nome trovato in "
           + std::to_string(limits::kFilterTries) + " tentativi";
}

} // namespace orvaldi
