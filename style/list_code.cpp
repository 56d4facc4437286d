// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "list_code.h"

#include "builtin_styles.h"
#include "fnv1a.h"

#include <limits>
#include <vector>

namespace orvaldi {
namespace {

// Turns a list recipe into a short typed code and back. The encoder packs the recipe into bytes,
// appends a 16-bit check over them and writes the whole as 5-bit digits; the decoder undoes these
// steps in reverse and reads the fields only once the check agrees. Both sides must keep the same
// field order and widths, since nothing in the bytes names a field: the head byte alone tells
// which optional parts follow.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr unsigned kOwnIndex = 0x0F;

// Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02.
void putVarint(std::vector<unsigned char> &out, std::uint64_t v)
{
    while (v >= 0x80) {
        out.push_back(static_cast<unsigned char>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<unsigned char>(v));
}

// Moves `at` past the number. The bound is the whole vector, check bytes included, so callers
// compare `at` with the end of the body afterwards.
bool getVarint(const std::vector<unsigned char> &in, std::size_t &at, std::uint64_t &v)
{
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= in.size())
            return false;
        const unsigned char b = in[at++];
        // The tenth byte has room for bit 63 alone; a larger value would overflow 64 bits.
        if (shift == 63 && b > 1)
            return false;
        v |= std::uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80))
            return true;
    }
    return false;
}

std::uint16_t checkOf(const std::vector<unsigned char> &bytes, std::size_t n)
{
    Fnv1a f;
    for (std::size_t i = 0; i < n; ++i)
        f.byte(bytes[i]);
    // Folds the four 16-bit parts of the hash together, so that every part affects the check.
    return static_cast<std::uint16_t>(f.h ^ (f.h >> 16) ^ (f.h >> 32) ^ (f.h >> 48));
}

} // namespace

std::string EncodeListCode(const ListRecipe &r)
{
    std::vector<unsigned char> bytes;
    std::size_t styleIndex = 0;
    while (styleIndex < std::size(kBuiltinStyles) && kBuiltinStyles[styleIndex] != r.style)
        ++styleIndex;
    const bool own = r.style == kOwnStyle;
    // A built-in style without filters keeps the code it always had.
    const bool extended = own || !r.filters.empty();
    if (own)
        styleIndex = kOwnIndex;
    // Low four bits hold the style index, 0x10 marks distinct, 0x20 the extended part. Index 2
    // with distinct and no filters gives 0x12.
    bytes.push_back(static_cast<unsigned char>(styleIndex | (r.distinct ? 0x10 : 0) | (extended ? 0x20 : 0)));
    if (own) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(r.styleFingerprint >> (8 * i)));
        putVarint(bytes, r.variant);
    }
    if (extended) {
        putVarint(bytes, r.filters.minLength);
        // Stored one higher so that 0 can mean no upper limit: a maximum of 12 is written as 13.
        putVarint(bytes, r.filters.maxLength == std::numeric_limits<std::size_t>::max() ? 0 : r.filters.maxLength + 1);
        putVarint(bytes, r.filters.excluded.size());
        for (const std::string &e : r.filters.excluded) {
            putVarint(bytes, e.size());
            bytes.insert(bytes.end(), e.begin(), e.end());
        }
    }
    putVarint(bytes, r.count);
    putVarint(bytes, r.seed);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(r.tablesVersion >> (8 * i)));
    const std::uint16_t check = checkOf(bytes, bytes.size());
    bytes.push_back(static_cast<unsigned char>(check));
    bytes.push_back(static_cast<unsigned char>(check >> 8));

    std::string digits;
    std::uint32_t acc = 0;
    int bits = 0;
    for (unsigned char b : bytes) {
        acc = (acc << 8) | b;
        bits += 8;
        // Bits short of a full digit wait in `acc` for the next byte: 0x12 0x34 gives 2, 8, T and
        // one bit left over.
        while (bits >= 5) {
            bits -= 5;
            digits += kAlphabet[(acc >> bits) & 31];
        }
    }
    // Zeros fill the last digit on the right; the decoder refuses other padding.
    if (bits > 0)
        digits += kAlphabet[(acc << (5 - bits)) & 31];
    std::string code;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 5 == 0)
            code += '-';
        code += digits[i];
    }
    return code;
}

std::optional<ListRecipe> DecodeListCode(std::string_view code)
{
    std::vector<unsigned char> bytes;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : code) {
        if (c == '-' || c == ' ')
            continue;
        // Upper case comes first, so that o, i and l also reach the look-alike replacements below.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c == 'O')
            c = '0';
        else if (c == 'I' || c == 'L')
            c = '1';
        const auto at = kAlphabet.find(c);
        if (at == std::string_view::npos)
            return std::nullopt;
        acc = (acc << 5) | static_cast<std::uint32_t>(at);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>(acc >> bits));
        }
    }
    // Leftover bits are padding: fewer than five, and zero.
    if (bits >= 5 || (acc & ((1u << bits) - 1)) != 0 || bytes.size() < 9)
        return std::nullopt;
    // Cannot wrap: the shortest code has nine bytes, namely head, count, seed, four of table
    // version and two of check.
    const std::size_t body = bytes.size() - 2;
    const std::uint16_t check = static_cast<std::uint16_t>(bytes[body] | (bytes[body + 1] << 8));
    if (check != checkOf(bytes, body))
        return std::nullopt;

    ListRecipe r;
    std::size_t at = 0;
    const unsigned char head = bytes[at++];
    const bool extended = (head & 0x20) != 0;
    const bool own = extended && (head & 0x0F) == kOwnIndex;
    // Must precede the table lookup below, which has no bounds check of its own. The two top bits
    // of the head are unused and have to be zero.
    if (((head & 0x0F) >= std::size(kBuiltinStyles) && !own) || (head & 0xC0) != 0)
        return std::nullopt;
    r.style = own ? kOwnStyle : kBuiltinStyles[head & 0x0F];
    r.distinct = (head & 0x10) != 0;
    if (own) {
        if (body - at < 4)
            return std::nullopt;
        for (int i = 0; i < 4; ++i)
            r.styleFingerprint |= std::uint32_t(bytes[at++]) << (8 * i);
        std::uint64_t variant = 0;
        // The limit is tested on the 64-bit value, before narrowing could hide an excess.
        if (!getVarint(bytes, at, variant) || variant > limits::kVariants)
            return std::nullopt;
        r.variant = static_cast<std::uint32_t>(variant);
    }
    if (extended) {
        std::uint64_t lo = 0, hi = 0, n = 0;
        if (!getVarint(bytes, at, lo) || !getVarint(bytes, at, hi) || !getVarint(bytes, at, n)
            || lo > limits::kNameChars || hi > limits::kNameChars + 1 || n > limits::kExclusions)
            return std::nullopt;
        r.filters.minLength = static_cast<std::size_t>(lo);
        r.filters.maxLength = hi == 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(hi - 1);
        for (std::uint64_t i = 0; i < n; ++i) {
            std::uint64_t size = 0;
            // `at > body` is tested before the subtraction, which is unsigned and would wrap if
            // the length had been read out of the check bytes.
            if (!getVarint(bytes, at, size) || size == 0 || size > limits::kExclusionChars || at > body || body - at < size)
                return std::nullopt;
            r.filters.excluded.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                            bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
            at += static_cast<std::size_t>(size);
        }
        // The same recipe has one code only.
        if (!own && r.filters.empty())
            return std::nullopt;
    }
    // Exactly the four bytes of the table version must remain, so surplus bytes are refused even
    // when the check agrees.
    if (!getVarint(bytes, at, r.count) || !getVarint(bytes, at, r.seed) || at > body || body - at != 4)
        return std::nullopt;
    for (int i = 0; i < 4; ++i)
        r.tablesVersion |= std::uint32_t(bytes[at++]) << (8 * i);
    return r;
}

} // namespace orvaldi
