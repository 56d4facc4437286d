// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The reader's small tools: characters, names that are nearly right, weights.
#include "style_parser.h"

#include "cp1252.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orvaldi::parse {

// Below 0x80 and from 0xA0 to 0xFF a code point is its own byte, so the table is needed just for
// the 32 bytes between. A code point from 0x80 to 0x9F is not in the table and gives -1.
int toCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // The place in the table is the byte less 0x80: U+20AC at 0 gives 0x80, U+0178 at 31 gives
    // 0x9F. A zero marks a byte with no character; U+0000 can't match one, having returned above.
    static const char32_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i)
        if (high[i] == c)
            return 0x80 + i;
    return -1;
}

std::string hex(char32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}


// The end is clamped to the text, so the default npos means "to the end", and a start at or past
// the end gives an empty string.
std::string utf8(const std::u32string &s, std::size_t from, std::size_t to)
{
    std::string out;
    to = std::min(to, s.size());
    for (std::size_t i = from; i < to; ++i)
        AppendUtf8(out, s[i]);
    return out;
}

// Levenshtein distance between bytes, letter case ignored, kept in a single row: after round i,
// row[j] is the cost of turning the first i bytes of a into the first j of b.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten: this value of the round before is the diagonal for
            // the next j.
            const std::size_t up = row[j];
            const char x = static_cast<char>(std::tolower(static_cast<unsigned char>(a[i - 1])));
            const char y = static_cast<char>(std::tolower(static_cast<unsigned char>(b[j - 1])));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (x == y ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::string nearest(std::string_view word, const std::vector<std::string> &names)
{
    std::string best;
    // One more than the largest distance allowed, as the test below is strict. A word of 4 allows
    // 2 changes, a word of 12 allows 4. On a tie the earlier name stays; with none near enough the
    // result is empty.
    std::size_t bestDistance = std::max<std::size_t>(2, word.size() / 3) + 1;
    for (const std::string &n : names) {
        const std::size_t d = editDistance(word, n);
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    return best;
}


// Reads s[from, to), which must lie within s. With four places, "2,5" gives whole 2 and frac 5,
// padded to 5000, so 25000. ".5" and "3." are read too; a lone point, a sign, a blank or a second
// point is refused.
std::optional<std::uint64_t> parseWeight(const std::u32string &s, std::size_t from, std::size_t to)
{
    std::uint64_t whole = 0, frac = 0;
    int places = 0;
    bool digits = false, point = false;
    for (std::size_t i = from; i < to; ++i) {
        const char32_t c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                if (++places > limits::kWeightPlaces)
                    return std::nullopt;
                frac = frac * 10 + (c - '0');
            } else {
                // Tested after each digit, so a long run of digits is refused before it can
                // overflow.
                whole = whole * 10 + (c - '0');
                if (whole > limits::kWeightTop)
                    return std::nullopt;
            }
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    for (; places < limits::kWeightPlaces; ++places)
        frac *= 10;
    const std::uint64_t w = whole * 10000 + frac;
    // The test in the loop sees the whole part alone: the top weight followed by a fraction above
    // zero gets this far.
    if (w > limits::kWeightTop * 10000)
        return std::nullopt;
    return w;
}

} // namespace orvaldi::parse
