// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Texts of a style beside its lists: capitals, the folding filters compare
// with, problems and exact counts in words.
#include "style.h"

#include "fnv1a.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace orvaldi {

// Digits come out lowest first and are turned round at the end: 120 is gathered as "021". Zero has
// its own case because the loop would write nothing.
std::string MassText(Mass m)
{
    if (m == 0)
        return "0";
    std::string s;
    while (m > 0) {
        s += static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

// Gives "file:line:column: errore: message", with the hint in brackets after it when there is one.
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
    // In this range too the capital is 32 below: è 0xE8 gives È 0xC8. 0xF7 is the division sign,
    // and ÿ 0xFF is left to the switch, since 32 below it stands ß.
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

// Takes in letters that upperOf returns unchanged, such as ß and ƒ (0x83), so they don't break a
// word. The signs × 0xD7 and ÷ 0xF7 sit among the accented letters and are left out.
bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7)
           || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F
           || c == 0x83;
}

// The plain lower-case spelling of a letter outside ASCII, or null when there is none. No string
// here is longer than two characters: Folded and the buffers of twice the text depend on it.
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

namespace {

// Each byte folded, as at most two bytes: one look-up a letter.
struct Folded {
    // The second byte is 0 when size is 1.
    char bytes[2];
    unsigned char size;
};
// Built once, at the first call; later calls just read it.
const std::array<Folded, 256> &foldTable()
{
    static const std::array<Folded, 256> table = [] {
        std::array<Folded, 256> t{};
        for (unsigned c = 0; c < 256; ++c) {
            const char *f = foldOf(static_cast<unsigned char>(c));
            if (c >= 'A' && c <= 'Z')
                t[c] = {{static_cast<char>(c + 32), 0}, 1};
            else if (f)
                t[c] = {{f[0], f[1]}, static_cast<unsigned char>(f[1] ? 2 : 1)};
            else
                t[c] = {{static_cast<char>(c), 0}, 1};
        }
        return t;
    }();
    return table;
}

// Folds into out, which has room for twice the text; returns the length.
std::size_t foldInto(std::string_view cp1252, char *out)
{
    const std::array<Folded, 256> &table = foldTable();
    char *p = out;
    for (char ch : cp1252) {
        const Folded &f = table[static_cast<unsigned char>(ch)];
        p[0] = f.bytes[0];
        // Both bytes are written whatever the size, which saves a branch; a needless second one is
        // overwritten by the next letter or left out of the length. Hence the room for two bytes a
        // letter, even for the last.
        p[1] = f.bytes[1];
        p += f.size;
    }
    return static_cast<std::size_t>(p - out);
}

} // namespace

// Makes room for the worst case, then cuts to what was written: the 6 bytes of "Straße" get 12,
// and 7 remain as "strasse".
std::string FoldForFilter(std::string_view cp1252)
{
    std::string out(2 * cp1252.size(), '\0');
    out.resize(foldInto(cp1252, out.data()));
    return out;
}

const std::vector<std::string> &StandardParticles()
{
    // Sorted as std::string sorts, so a binary search finds them.
    static const std::vector<std::string> particles = [] {
        std::vector<std::string> p = {"d",    "da",    "dal",   "dall",  "dalla", "de",  "dei", "degli", "del",
                                      "dell", "della", "delle", "dello", "detta", "detto", "di", "il",   "l",
                                      "la",   "lo",    "of",    "the",   "van",   "von"};
        std::sort(p.begin(), p.end());
        return p;
    }();
    return particles;
}

// Works in place on Windows-1252 text: a capital is one byte like its small letter, so the length
// doesn't change. The particles must be sorted, for the binary search, and in lower case, as words
// are compared just as they are written.
void ApplyCapitals(Capitals capitals, const std::vector<std::string> &particles, char *begin, char *end)
{
    if (capitals == Capitals::None)
        return;
    auto wordChar = [](unsigned char c) { return isLetter(c) || (c >= '0' && c <= '9'); };
    // What an English apostrophe leaves: "King's", "won't".
    static const std::string_view endings[] = {"d", "ll", "m", "re", "s", "t", "ve"};
    bool wordStart = true, first = true, afterApostrophe = false;
    for (char *p = begin; p != end;) {
        const auto c = static_cast<unsigned char>(*p);
        if (wordChar(c)) {
            char *q = p;
            while (q != end && wordChar(static_cast<unsigned char>(*q)))
                ++q;
            const std::string_view word(p, static_cast<std::size_t>(q - p));
            // A word's first letter or digit decides: "2c" stays as it is.
            const bool lower = !first
                               && (std::binary_search(particles.begin(), particles.end(), word)
                                   || (afterApostrophe && std::find(std::begin(endings), std::end(endings), word) != std::end(endings)));
            // The first word gets its capital even if it is a particle: "de rossi" becomes "De
            // Rossi", while "maria de rossi" becomes "Maria de Rossi" when "de" is among the
            // particles. In "king's" the "s" after the apostrophe stays small.
            if (wordStart && isLetter(c) && !lower)
                *p = static_cast<char>(upperOf(c));
            // Stops after the first word whether or not it changed, so "2c rossi" stays as it is.
            if (capitals == Capitals::First)
                return;
            first = wordStart = afterApostrophe = false;
            p = q;
            continue;
        }
        // 0xA0 is the no-break space and 0x92 the curly apostrophe. Other signs leave the flags
        // alone: in "a.b" the "b" starts no new word and stays small.
        if (c == ' ' || c == '-' || c == 0xA0 || c == '\'' || c == 0x92) {
            wordStart = true;
            afterApostrophe = c == '\'' || c == 0x92;
        }
        ++p;
    }
}

// A name passes the result when it passes both filters, so the narrower bound wins on each side.
// Lengths 3 to 5 with 7 to 9 give 7 to 5, which no name can meet.
StyleFilters StyleFilters::operator&(const StyleFilters &other) const
{
    StyleFilters both;
    both.minLength = std::max(minLength, other.minLength);
    both.maxLength = std::min(maxLength, other.maxLength);
    both.excluded = excluded;
    both.excluded.insert(both.excluded.end(), other.excluded.begin(), other.excluded.end());
    // With at most one set there is nothing to merge: the pointer is shared, or stays null when
    // both are.
    if (!excludedNames || !other.excludedNames) {
        both.excludedNames = excludedNames ? excludedNames : other.excludedNames;
    } else {
        // These names are folded already, and the new set sorts them and drops duplicates, so
        // joining them is enough.
        std::vector<std::string> names = excludedNames->names();
        names.insert(names.end(), other.excludedNames->names().begin(), other.excludedNames->names().end());
        both.excludedNames = std::make_shared<const NameSet>(std::move(names));
    }
    return both;
}

bool StyleFilters::accepts(std::string_view name) const
{
    // Length is counted before folding, one byte a character: "æ" counts as 1 though it folds to
    // two letters.
    if (name.size() < minLength || name.size() > maxLength)
        return false;
    if (excluded.empty() && !excludedNames)
        return true;
    // Folded on the stack: a filtered style asks this of every name it draws.
    char buffer[2 * limits::kNameChars];
    // The buffer has room for the folding of kNameChars characters; a longer name is folded on the
    // heap instead.
    if (name.size() > limits::kNameChars)
        return acceptsFolded(FoldForFilter(name));
    return acceptsFolded(std::string_view(buffer, foldInto(name, buffer)));
}

// The name must come in folded already. Entries of excluded are looked for anywhere in it, and an
// empty one is found in every name; excludedNames has to match it whole.
bool StyleFilters::acceptsFolded(std::string_view folded) const
{
    char part[2 * limits::kExclusionChars];
    for (const std::string &e : excluded) {
        // Being empty also tells that the stack buffer is to be used: a long entry never folds to
        // nothing, as each byte gives at least one.
        const std::string long_ = e.size() > limits::kExclusionChars ? FoldForFilter(e) : std::string();
        const std::string_view f = long_.empty() ? std::string_view(part, foldInto(e, part)) : std::string_view(long_);
        if (folded.find(f) != std::string_view::npos)
            return false;
    }
    return !excludedNames || !excludedNames->contains(folded);
}

// A hash table with open addressing over the sorted names. The names must be folded by the caller,
// as they are stored and hashed as given.
NameSet::NameSet(std::vector<std::string> folded) : names_(std::move(folded))
{
    std::sort(names_.begin(), names_.end());
    // Works because the names are sorted: unique drops just neighbours that are equal.
    names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
    std::size_t size = 16;
    // A power of two lets a mask stand for the remainder, and at least half the slots stay empty,
    // so each search meets an empty one and ends. 8 names take 16 slots, 9 take 32.
    while (size < 2 * names_.size())
        size *= 2;
    slots_.assign(size, 0);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        Fnv1a f;
        f.bytes(names_[i]);
        std::size_t at = static_cast<std::size_t>(f.h) & (size - 1);
        while (slots_[at] != 0)
            at = (at + 1) & (size - 1);
        // One more than the index, as 0 means an empty slot.
        slots_[at] = static_cast<std::uint32_t>(i + 1);
    }
}

bool NameSet::contains(std::string_view folded) const
{
    Fnv1a f;
    f.bytes(folded);
    const std::size_t mask = slots_.size() - 1;
    // Starts and steps just as the constructor does. No name is ever removed, so an empty slot
    // proves that the name is not there.
    for (std::size_t at = static_cast<std::size_t>(f.h) & mask; slots_[at] != 0; at = (at + 1) & mask)
        if (names_[slots_[at] - 1] == folded)
            return true;
    return false;
}

} // namespace orvaldi
