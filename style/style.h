// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The style engine: a style is named lists of weighted entries, an entry is
// text and references to other lists (inline choices are lists without a
// name), and a name is drawn from a start list. The ten built-in styles are
// styles of this kind made from the name tables; a game master's own styles
// come from style files. This header and name_maker.h, which draws from a
// style, are the whole contract.
#pragma once

#include "random_source.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvaldi {

// Probabilities are exact fractions of these: a list's weights are scaled to
// integers, and a name's weight is a product of them.
__extension__ typedef unsigned __int128 Mass;

// The value of a selected style that comes from a style file (built-in
// styles are 1..9 and 99).
inline constexpr std::uint16_t kOwnStyle = 100;
std::string MassText(Mass m);

// The limits a style file must keep; the manual page states them.
namespace limits {
inline constexpr std::size_t kFileBytes = 1 << 20;
inline constexpr std::size_t kLineChars = 10000;
inline constexpr std::size_t kLists = 10000;        // named lists and inline choices
inline constexpr std::size_t kEntries = 100000;     // entries and inline options
inline constexpr std::size_t kBraceDepth = 8;       // { } inside { }
inline constexpr std::size_t kChainDepth = 32;      // lists inside lists, from output down
inline constexpr std::size_t kNameChars = 1000;     // the longest name a style may make
inline constexpr std::size_t kRangeOptions = 10000; // {a-b}: b - a + 1
inline constexpr std::uint64_t kRangeTop = 1000000;
inline constexpr int kWeightPlaces = 4;             // decimals of a weight
inline constexpr std::uint64_t kWeightTop = 1000000;
inline constexpr std::size_t kVariants = 16;
inline constexpr std::size_t kExclusions = 100;
inline constexpr std::size_t kExclusionChars = 50;
inline constexpr std::size_t kParticles = 100;       // words kept in lower case, beyond the standard ones
inline constexpr std::size_t kParticleChars = 20;
// Exact figures and lists without repeats walk every derivation: at most this
// many, checked before the walk starts (about 3 s and 250 MB at the top).
inline constexpr std::uint64_t kDerivations = 1000000;
// Reading a file with filters checks that some name passes by walking its
// derivations when there are at most this many (the largest built-in style
// has 189,216), so the window's menu opens at once.
inline constexpr std::uint64_t kFilterCheckDerivations = 200000;
// A filtered draw that finds nothing in this many tries gives up.
inline constexpr int kFilterTries = 1000000;
// Lists without repeats of a style too large to walk: at most this many
// names, and this many lists drawn before giving up (each has no repeat at
// least half the time, so giving up has a chance below 2^-100).
inline constexpr std::uint64_t kDistinctNames = 1000000;
inline constexpr int kDistinctTries = 100;
} // namespace limits

// One problem of a style file; line and column count from 1, the column in
// characters. Message and hint are Italian, UTF-8.
struct StyleProblem {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;
    std::string hint;
};
// "file:line:column: errore: message (hint)"
std::string FormatProblem(const StyleProblem &problem);

enum class Capitals { None, First, Words };

// Whole names, folded as FoldForFilter folds, each once, looked up by a hash:
// a filtered style asks of every name it draws.
class NameSet {
public:
    explicit NameSet(std::vector<std::string> folded);
    bool contains(std::string_view folded) const;
    // Sorted.
    const std::vector<std::string> &names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::vector<std::uint32_t> slots_; // an index into names_ plus one; 0 is free
};

// Filters a name must pass: its length in characters, texts that must not
// appear anywhere in it, and whole names it must not be, both compared
// without case and accents.
struct StyleFilters {
    std::size_t minLength = 0;
    std::size_t maxLength = std::numeric_limits<std::size_t>::max();
    std::vector<std::string> excluded; // Windows-1252
    // Shared, as a style's list of them may be long.
    std::shared_ptr<const NameSet> excludedNames;
    bool empty() const
    {
        return minLength == 0 && maxLength == std::numeric_limits<std::size_t>::max() && excluded.empty()
               && !excludedNames;
    }
    // Both sets of filters at once.
    StyleFilters operator&(const StyleFilters &other) const;
    bool accepts(std::string_view name) const;

private:
    bool acceptsFolded(std::string_view folded) const;
};

// The text a filter compares: lower case, accents off ("Æ" -> "ae").
std::string FoldForFilter(std::string_view cp1252);
// The words "maiuscole = parole" leaves in lower case inside a name ("Ugo da
// Forlì detto il Pio"): Windows-1252, lower case, sorted. A style file may
// add its own.
const std::vector<std::string> &StandardParticles();
// Capitals on a Windows-1252 name, in place: the first word's first letter,
// and with Capitals::Words every word's but a particle's; after an
// apostrophe a word starts ("O'Brien", "dell'Orso"), but not an English
// ending ("King's"). Capitals are only added, never taken away.
// particles: sorted, in lower case.
void ApplyCapitals(Capitals capitals, const std::vector<std::string> &particles, char *begin, char *end);
inline void ApplyCapitals(Capitals capitals, char *begin, char *end)
{
    ApplyCapitals(capitals, StandardParticles(), begin, end);
}

class Style {
public:
    struct Variant {
        std::string label; // UTF-8, as written
        std::uint32_t list = 0;
    };
    struct Piece {
        std::uint32_t offset = 0, length = 0; // text in the pool
        std::uint32_t list = kNoList;         // or a list drawn from
    };
    // An entry without pieces is plain text, copied at once.
    struct Entry {
        std::uint32_t offset = 0, length = 0;
        std::uint32_t firstPiece = 0, pieceCount = 0;
        bool plain() const { return pieceCount == 0; }
    };
    struct List {
        std::uint32_t firstEntry = 0, entryCount = 0;
        bool uniform = true;       // every weight equal: slot int(r * n)
        std::uint32_t firstCumulative = 0;
        double total = 0;          // sum of weights, exact in a double
        std::string name;          // empty for an inline choice
        int line = 0, column = 0;  // where it is defined
    };
    static constexpr std::uint32_t kNoList = 0xFFFFFFFFu;

    // 1..9 and 99; throws std::invalid_argument for another number.
    static std::shared_ptr<const Style> Builtin(std::uint16_t number);

    const std::string &name() const { return name_; } // UTF-8
    std::uint32_t fingerprint() const { return fingerprint_; }
    std::uint32_t output() const { return output_; }
    const std::vector<Variant> &variants() const { return variants_; }
    Capitals capitals() const { return capitals_; }
    // The words Capitals::Words leaves in lower case: the standard ones and the file's.
    const std::vector<std::string> &particles() const { return particles_; }
    const StyleFilters &filters() const { return filters_; }
    std::uint16_t builtinNumber() const { return builtin_; } // 0 for a file's

    const std::vector<List> &lists() const { return lists_; }
    const std::vector<Entry> &entries() const { return entries_; }
    const std::vector<Piece> &pieces() const { return pieces_; }
    std::string_view text(std::uint32_t offset, std::uint32_t length) const { return std::string_view(pool_).substr(offset, length); }

    // Longest and shortest name a list can make (before filters).
    std::size_t maxLength(std::uint32_t list) const;
    std::size_t minLength(std::uint32_t list) const;

    template <class Random>
    char *write(std::uint32_t list, char *out, Random &random) const
    {
        const Entry &entry = entries_[pick(lists_[list], random)];
        if (entry.plain()) {
            std::memcpy(out, pool_.data() + entry.offset, entry.length);
            return out + entry.length;
        }
        return writePieces(entry, out, random);
    }
    // An entry's integer weight (the list's weights divided by their gcd).
    std::uint64_t weight(std::uint32_t entry) const { return weights_[entry]; }

    // Slot int(r * n), kept inside the list if a source breaks its [0, 1).
    static std::uint32_t slot(double r, std::uint32_t n)
    {
        const double scaled = r * static_cast<double>(n);
        if (scaled >= static_cast<double>(n))
            return n - 1;
        return scaled > 0 ? static_cast<std::uint32_t>(scaled) : 0;
    }
    // The entry whose range of the running weights holds r * total.
    static std::uint32_t weightedSlot(const double *cumulative, std::uint32_t n, double total, double r);
    // A list's running weights, for weightedSlot.
    const double *cumulative(const List &l) const { return cumulative_.data() + l.firstCumulative; }

private:
    friend class StyleBuilder;
    template <class Random>
    std::uint32_t pick(const List &l, Random &random) const
    {
        if (l.entryCount == 1)
            return l.firstEntry;
        const double r = random.next();
        return l.firstEntry + (l.uniform ? slot(r, l.entryCount) : weightedSlot(cumulative(l), l.entryCount, l.total, r));
    }
    // A list drawn from inside an entry is written here without a call when
    // its entry is plain, as table slots are.
    template <class Random>
    char *writePieces(const Entry &entry, char *out, Random &random) const
    {
        const Piece *p = pieces_.data() + entry.firstPiece;
        const Piece *const end = p + entry.pieceCount;
        for (; p != end; ++p) {
            if (p->list == kNoList) {
                std::memcpy(out, pool_.data() + p->offset, p->length);
                out += p->length;
                continue;
            }
            const Entry &sub = entries_[pick(lists_[p->list], random)];
            if (sub.plain()) {
                std::memcpy(out, pool_.data() + sub.offset, sub.length);
                out += sub.length;
            } else {
                out = writePieces(sub, out, random);
            }
        }
        return out;
    }

    std::string name_;
    std::uint32_t fingerprint_ = 0;
    std::uint32_t output_ = 0;
    std::uint16_t builtin_ = 0;
    std::vector<Variant> variants_;
    Capitals capitals_ = Capitals::None;
    std::vector<std::string> particles_ = StandardParticles();
    StyleFilters filters_;
    std::vector<List> lists_;
    std::vector<Entry> entries_;
    std::vector<Piece> pieces_;
    std::vector<double> cumulative_;
    std::vector<std::uint64_t> weights_;
    std::string pool_; // every text, Windows-1252
    std::vector<std::uint32_t> maxLength_, minLength_;
};

// A style file read: a style, or every problem found.
struct StyleLoad {
    std::shared_ptr<const Style> style;
    std::vector<StyleProblem> problems;
};
// bytes: the file's content (UTF-8). file: the name problems carry.
// defaultName: the style's name when the file gives none (e.g. its stem).
StyleLoad ParseStyle(std::string_view bytes, const std::string &file, const std::string &defaultName);
// Reads the file (at most limits::kFileBytes) and parses it; the default
// name is the file's name without folder and extension.
StyleLoad LoadStyleFile(const std::string &path);

} // namespace orvaldi
