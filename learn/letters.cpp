// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "letters.h"

namespace orvaldi::learn {

unsigned char LowerOf(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    // In this range a capital sits 32 below its small letter, as È 0xC8 and è 0xE8; 0xD7 is the
    // multiplication sign and stays as it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A; // Š
    case 0x8C: return 0x9C; // Œ
    case 0x8E: return 0x9E; // Ž
    case 0x9F: return 0xFF; // Ÿ
    default: return c;
    }
}

// A letter that LowerOf leaves alone, such as ß, counts as not upper.
bool IsUpper(unsigned char c) { return LowerOf(c) != c; }

bool IsLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A
           || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F || c == 0x83;
}

Kind KindOf(unsigned char c)
{
    if (!IsLetter(c))
        return Kind::Other;
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
    case 0x9C: // œ
    case 0xE6: // æ
    case 0xF8: // ø
    case 0xFD: case 0xFF: // ý ÿ
        return Kind::Vowel;
    default:
        break;
    }
    // à..å, è..ï, ò..ö, ù..ü
    if ((c >= 0xE0 && c <= 0xE5) || (c >= 0xE8 && c <= 0xEF) || (c >= 0xF2 && c <= 0xF6) || (c >= 0xF9 && c <= 0xFC))
        return Kind::Vowel;
    // Only letters get this far, ç, ñ and ß among them. A capital vowel would too and pass for a
    // consonant, so the byte must be lowered first.
    return Kind::Consonant;
}

std::string Lowered(std::string_view cp1252)
{
    std::string out(cp1252);
    for (char &ch : out)
        ch = static_cast<char>(LowerOf(static_cast<unsigned char>(ch)));
    return out;
}

namespace {
// Indexed by the byte less 0x80; 0 marks an undefined byte.
const char32_t high[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
} // namespace

char32_t FromCp1252(unsigned char b)
{
    if (b < 0x80 || b >= 0xA0 || high[b - 0x80] == 0)
        return b;
    return high[b - 0x80];
}

int ToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // c is at least 0x80 here, so it cannot match a 0 slot; code points 0x80 to 0x9F find nothing
    // and give -1.
    for (int i = 0; i < 32; ++i)
        if (high[i] == c)
            return 0x80 + i;
    return -1;
}

std::string FromUtf8(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // The mask keeps the lead byte's own bits: 0xC3 0xA8 starts with 3, and 3 * 64 + 0x28
        // makes 0xE8, è.
        char32_t c = extra ? b & (0x3F >> extra) : b;
        bool ok = b < 0x80 || extra > 0;
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto t = i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0;
            ok = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3F);
        }
        const int cp = ok ? ToCp1252(c) : -1;
        out += cp < 0 ? '?' : static_cast<char>(cp);
        // After a broken sequence only one byte is skipped, so a good character right behind it is
        // still read. A well-formed character that Windows-1252 lacks is skipped whole and leaves
        // a single "?".
        i += ok ? extra + 1 : 1;
    }
    return out;
}

} // namespace orvaldi::learn
