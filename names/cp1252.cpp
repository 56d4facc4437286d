// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "cp1252.h"

#include <array>

namespace orvaldi {
namespace {

// Converts between Windows-1252 bytes and UTF-16 by copying values unchanged outside 0x80-0x9F and
// using this one table, indexed by byte minus 0x80, in both directions, so changing an entry
// changes reading and writing together.
constexpr std::array<char16_t, 32> kHighControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::u16string Cp1252ToUtf16(std::string_view bytes)
{
    std::u16string out;
    out.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Unsigned first: where char is signed, byte 0x80 would be negative and miss the table. As
        // 128 it takes entry 0 and gives 0x20AC.
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? kHighControlRange[b - 0x80] : char16_t(b);
    }
    return out;
}

std::string Utf16ToCp1252(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        char byte = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = static_cast<char>(c);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()
                   && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i; // one character outside the BMP: one '?'
        } else {
            // 0x20AC is found at k = 0 and gives 0x80. A surrogate without its partner also comes
            // here, matches nothing and stays '?'.
            for (std::size_t k = 0; k < kHighControlRange.size(); ++k) {
                if (kHighControlRange[k] == c) {
                    byte = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
        out.push_back(byte);
    }
    return out;
}

} // namespace orvaldi
