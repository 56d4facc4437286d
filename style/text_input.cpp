// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "text_input.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace orvaldi {
namespace {

// The count given to substr is cut to what is there, so a file shorter than the prefix compares
// unequal without a length check.
bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// UTF-16 without a byte-order mark still gives itself away: text of Latin
// letters has a zero in every other byte.
bool looksLikeUtf16(std::string_view bytes)
{
    // The sample is rounded down to an even count, which keeps bytes[i + 1] in range when the file
    // has an odd length.
    const std::size_t n = std::min<std::size_t>(bytes.size(), 512) & ~std::size_t(1);
    if (n < 4)
        return false;
    std::size_t evenZeros = 0, oddZeros = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        evenZeros += bytes[i] == '\0';
        oddZeros += bytes[i + 1] == '\0';
    }
    const std::size_t half = n / 2;
    // Zeros in the odd places point to little-endian text, in the even places to big-endian. A
    // full sample has 256 pairs, so one side needs at least 180 zeros and the other at most 25.
    return (oddZeros * 10 >= half * 7 && evenZeros * 10 < half) || (evenZeros * 10 >= half * 7 && oddZeros * 10 < half);
}

} // namespace

UserFile ReadUserFile(const std::string &path, std::size_t maxBytes)
{
    UserFile file;
    // Going through u8string makes the library read the path as UTF-8; a plain std::string would
    // be taken in the system's narrow encoding on Windows.
    const std::filesystem::path p(std::u8string(path.begin(), path.end()));
    std::error_code error;
    // The error_code overload does not throw: a missing path gives false here and is reported by
    // the failed open below.
    if (std::filesystem::is_directory(p, error)) {
        file.problem = StyleProblem{path, 1, 1, "è una cartella", "scegli un file di testo"};
        return file;
    }
    // Plain C streams: file streams would bring the whole locale library into
    // the web page's engine.
#ifdef _WIN32
    std::FILE *in = _wfopen(p.c_str(), L"rb");
#else
    std::FILE *in = std::fopen(path.c_str(), "rb");
#endif
    if (!in) {
        file.problem = StyleProblem{path, 1, 1, "impossibile leggere il file", {}};
        return file;
    }
    // With maxBytes 10, a file of 25 bytes comes back as 11, which is how the caller sees the
    // excess. The second resize trims the buffer to what was read.
    file.bytes.resize(maxBytes + 1);
    file.bytes.resize(std::fread(file.bytes.data(), 1, file.bytes.size(), in));
    std::fclose(in);
    return file;
}

std::optional<StyleProblem> RefuseAsText(std::string_view bytes, const std::string &file)
{
    // UTF-32 has to be tried first, because its little-endian mark begins with the UTF-16 one, FF
    // FE. The explicit length 4 keeps the zeros, where a C string would stop.
    if (startsWith(bytes, std::string_view("\xFF\xFE\0\0", 4)) || startsWith(bytes, std::string_view("\0\0\xFE\xFF", 4)))
        return StyleProblem{file, 1, 1, "il file è in UTF-32", "salva il file in UTF-8"};
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF") || looksLikeUtf16(bytes))
        return StyleProblem{file, 1, 1, "il file è in UTF-16 (\"Unicode\")", "salva il file in UTF-8"};
    // A zero byte, or more control bytes than a stray one or two, is no text
    // anyone wrote: a picture, a document, a program.
    std::size_t control = 0;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0)
            return StyleProblem{file, 1, 1, "non è un file di testo", "scegli un file .txt scritto con un editor di testo"};
        control += c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v';
    }
    // Both conditions must hold: three control bytes refuse a file of 299 bytes but not one of
    // 300.
    if (control > 2 && control * 100 > bytes.size())
        return StyleProblem{file, 1, 1, "non è un file di testo", "scegli un file .txt scritto con un editor di testo"};
    return std::nullopt;
}

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int extra;
        char32_t c;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            // The lead byte C2 already puts the value at 0x80 or above, so two-byte forms need no
            // check for overlong spelling later.
            extra = 1, c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2, c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3, c = b & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so a character cut off by the end of
        // the input is refused before it is read.
        if (i + static_cast<std::size_t>(extra) >= bytes.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (t & 0x3F);
        }
        // Refuses overlong forms, surrogates and values past Unicode's end: E0 80 80 decodes to 0,
        // ED A0 80 to D800 and F4 90 80 80 to 110000, though their bytes are well formed one by
        // one.
        if ((extra == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

} // namespace orvaldi
