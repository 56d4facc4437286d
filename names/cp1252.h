// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace orvaldi {

// Windows-1252 <-> UTF-16, over the whole 8-bit range (0x80-0x9F are not
// Latin-1 there). Undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the
// code points of the same value, so every byte string round-trips.
std::u16string Cp1252ToUtf16(std::string_view bytes);

// Characters with no Windows-1252 byte become '?'.
std::string Utf16ToCp1252(std::u16string_view text);

// The same between Windows-1252 and UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
// One code point appended to out in UTF-8.
void AppendUtf8(std::string &out, char32_t c);
// Characters with no Windows-1252 byte become '?'.
std::string Utf8ToCp1252(std::string_view text);
// Nothing when the text is not valid UTF-8 or has a character Windows-1252
// lacks: a filter must never match a stand-in '?'.
std::optional<std::string> Utf8ToCp1252Exact(std::string_view text);

// The UTF-8 of the Windows-1252 bytes 0x80 to 0xFF, made at compile time.
// The five bytes Windows-1252 leaves undefined keep their own value, as
// everywhere in the program.
struct Utf8Bytes {
    char bytes[3];
    unsigned char size;
};
constexpr std::array<Utf8Bytes, 128> MakeCp1252HighUtf8()
{
    constexpr char16_t k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::array<Utf8Bytes, 128> table{};
    for (unsigned b = 0x80; b < 0x100; ++b) {
        const unsigned c = b < 0xA0 ? k80to9F[b - 0x80] : b;
        Utf8Bytes &u = table[b - 0x80];
        if (c < 0x800) {
            u = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
        } else {
            u = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))},
                 3};
        }
    }
    return table;
}
inline constexpr std::array<Utf8Bytes, 128> kCp1252HighUtf8 = MakeCp1252HighUtf8();

// Windows-1252 bytes as UTF-8 at out (room for three bytes each); returns
// the end. Inline, for names written in place: eight plain bytes at a time,
// a table look-up for the others.
inline char *Cp1252ToUtf8(const char *begin, const char *end, char *out)
{
    while (end - begin >= 8) {
        std::uint64_t word;
        std::memcpy(&word, begin, 8);
        if (word & 0x8080808080808080ULL)
            break;
        std::memcpy(out, &word, 8);
        begin += 8;
        out += 8;
    }
    for (; begin != end; ++begin) {
        const auto b = static_cast<unsigned char>(*begin);
        if (b < 0x80) {
            *out++ = static_cast<char>(b);
            continue;
        }
        const Utf8Bytes &u = kCp1252HighUtf8[b - 0x80];
        std::memcpy(out, u.bytes, 3);
        out += u.size;
    }
    return out;
}


} // namespace orvaldi
