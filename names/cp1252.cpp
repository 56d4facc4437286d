// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "cp1252.h"

#include <array>

namespace orvaldi {
namespace {

// Entry k is the code point of byte 0x80 + k, read by index in one direction and searched by value
// in the other, so the order matters and no value may appear twice.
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
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Outside 0x80 to 0x9F a byte is its own code point: 0xE9 gives U+00E9, while 0x80 takes
        // entry 0, U+20AC.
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
        // U+0080 to U+009F are left to the table search: U+0081 is found and gives 0x81, U+0080 is
        // not and stays '?'. Half of a surrogate pair on its own also ends as '?'.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = static_cast<char>(c);
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()
                   && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i; // one character outside the BMP: one '?'
        } else {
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

void AppendUtf8(std::string &out, char32_t c)
{
    // The lead byte takes the top bits and each later byte six more: U+00E9 becomes 0xC3 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + 8);
    for (char16_t c : Cp1252ToUtf16(bytes))
        AppendUtf8(out, c);
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::u16string wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte alone sets the length, and the bytes after it are not checked. 0xE2 0x82
        // 0xAC starts from 2, grows to 0x82, then to 0x20AC, which ends as byte 0x80.
        const int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut off by the end of the text keeps the bits read so far.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        // Values past 0xFFFF must be replaced before the cast, which would drop their high bits
        // and could leave an ordinary character.
        wide += c > 0xFFFF ? u'?' : static_cast<char16_t>(c);
    }
    return Utf16ToCp1252(wide);
}

std::optional<std::string> Utf8ToCp1252Exact(std::string_view text)
{
    std::u16string wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // 0xC0 and 0xC1 could only start overlong forms, and a lead from 0xF0 up has no
        // Windows-1252 character, so all of these are refused at once.
        const int extra = b < 0x80 ? 0 : b >= 0xC2 && b < 0xE0 ? 1 : b >= 0xE0 && b < 0xF0 ? 2 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
            return std::nullopt;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : (b & 0x0F);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Three bytes for a value two could hold, such as 0xE0 0x80 0xAF for '/', and encoded
        // surrogates are not valid UTF-8.
        if ((extra == 2 && c < 0x800) || (c >= 0xD800 && c < 0xE000))
            return std::nullopt;
        i += static_cast<std::size_t>(extra) + 1;
        wide += static_cast<char16_t>(c);
    }
    // Converting back tells a real '?' from a replacement: U+0100 returns as U+003F and differs,
    // while a '?' in the text returns unchanged.
    std::string bytes = Utf16ToCp1252(wide);
    // A character without a byte came back as '?'.
    if (Cp1252ToUtf16(bytes) != wide)
        return std::nullopt;
    return bytes;
}

} // namespace orvaldi
