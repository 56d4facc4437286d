// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "examples.h"

#include "cp1252.h"
#include "letters.h"
#include "text_input.h"

#include <cstdio>

namespace orvaldi::learn {
namespace {

// Reads example names, one a line, from UTF-8 or Windows-1252 bytes and gives them back in
// Windows-1252. A problem with the whole file sets the refusal and ends the reading with no names,
// while a bad line becomes a warning, is counted as left out, and the next line is read. Each line
// is decoded to characters before its comment is cut and its letters are checked, so the columns
// in warnings count characters, not bytes. Loading from a path only fetches the bytes and passes
// them to the same reader.
std::string hexOf(char32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

std::string utf8Of(char32_t c)
{
    std::string out;
    AppendUtf8(out, c);
    return out;
}

// The characters of a line: UTF-8 decoded (the file is known to be valid),
// or each byte as Windows-1252 says, -1 where it says nothing.
std::u32string decode(std::string_view raw, bool utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < raw.size();) {
        const auto b = static_cast<unsigned char>(raw[i]);
        // Bytes below 0x80 mean the same in both encodings, so one branch serves them.
        if (!utf8 || b < 0x80) {
            out += FromCp1252(b);
            ++i;
            continue;
        }
        // The first byte tells how many follow, and the mask keeps its payload bits: 0x1F, 0x0F or
        // 0x07. For "è", C3 A8, 0x03 shifted by six and joined with 0x28 gives U+00E8. The bytes
        // after it are read without a length check, which relies on valid UTF-8; cutting at line
        // ends splits no character, since a newline is never part of a longer one.
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
        char32_t c = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(raw[i + static_cast<std::size_t>(k)]) & 0x3F);
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool blank(char32_t c) { return c == ' ' || c == '\t'; }

} // namespace

std::string FormatWarning(const StyleProblem &w)
{
    std::string s = w.file + ":" + std::to_string(w.line) + ":" + std::to_string(w.column) + ": avviso: " + w.message;
    if (!w.hint.empty())
        s += " (" + w.hint + ")";
    return s;
}

ExampleFile ReadExamples(std::string_view bytes, const std::string &file)
{
    ExampleFile out;
    out.file = file;
    // The size is tested before the content is looked at; a file of exactly the limit passes.
    // Shifting by 20 turns bytes into MiB for the hint.
    if (bytes.size() > limits::kFileBytes) {
        out.refusal = StyleProblem{file, 1, 1, "file troppo grande", "al massimo " + std::to_string(limits::kFileBytes >> 20) + " MiB"};
        return out;
    }
    if (auto refusal = RefuseAsText(bytes, file)) {
        out.refusal = std::move(refusal);
        return out;
    }
    // The encoding is settled once for the whole file. The byte-order mark goes before the first
    // line is cut, or it would count as a character of that line.
    const bool utf8 = IsUtf8(bytes);
    if (utf8 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    int number = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            end = bytes.size();
        // A last line without a newline is read too: its end is the end of the bytes, and the step
        // past it stops the loop. The number grows before any line is skipped, so warnings give
        // the line's true place in the file.
        std::string_view raw = bytes.substr(at, end - at);
        at = end + 1;
        ++number;
        // A CR left here would be taken for a control character and cost the line its name.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        std::u32string text = decode(raw, utf8);
        if (const auto comment = text.find(U"//"); comment != std::u32string::npos)
            text.resize(comment);
        // Trimming moves only the two indexes and leaves the text alone, so i + 1 is still the
        // column in the line as written. Lines left empty, or holding only a comment, are passed
        // over without a warning.
        std::size_t from = 0, to = text.size();
        while (from < to && blank(text[from]))
            ++from;
        while (to > from && blank(text[to - 1]))
            --to;
        if (from == to)
            continue;
        auto leaveOut = [&](std::size_t i, std::string message, std::string hint) {
            out.warnings.push_back({file, number, static_cast<int>(i + 1), std::move(message), std::move(hint)});
            ++out.leftOut;
        };
        std::string name;
        bool ok = true, letters = false;
        for (std::size_t i = from; i < to && ok; ++i) {
            const char32_t c = text[i];
            if (blank(c)) {
                // The name is never empty here, because the first character looked at is not
                // blank. Several blanks in a row become one space, whether spaces or tabs.
                if (name.back() != ' ')
                    name += ' ';
                continue;
            }
            const int b = ToCp1252(c);
            if (b < 0) {
                leaveOut(i, "carattere " + hexOf(c) + (utf8 ? " (" + utf8Of(c) + ")" : std::string()) + " fuori da Windows-1252",
                         "la riga resta fuori: i nomi sono in Windows-1252 come le liste della finestra");
                // This ends the loop over the line, so a line gives one warning however many bad
                // characters it has.
                ok = false;
            } else if (b < 0x20 || b == 0x7F) {
                leaveOut(i, "carattere di controllo " + hexOf(c), "la riga resta fuori");
                ok = false;
            } else {
                name += static_cast<char>(b);
                letters = letters || IsLetter(static_cast<unsigned char>(b));
            }
        }
        if (!ok)
            continue;
        // The length is measured after blanks are joined, one byte a character. A line such as
        // "123" has no letter and stays out.
        if (!letters)
            leaveOut(from, "riga senza lettere", "la riga resta fuori");
        else if (name.size() > limits::kNameChars)
            leaveOut(from, "nome troppo lungo: " + std::to_string(name.size()) + " caratteri",
                     "al massimo " + std::to_string(limits::kNameChars) + "; la riga resta fuori");
        else
            out.names.push_back(std::move(name));
    }
    return out;
}

ExampleFile LoadExamples(const std::string &path)
{
    // A file that cannot be read gives the same kind of result as one refused for its content, so
    // callers check the refusal alone.
    UserFile read = ReadUserFile(path, limits::kFileBytes);
    if (read.problem) {
        ExampleFile out;
        out.file = path;
        out.refusal = std::move(read.problem);
        return out;
    }
    return ReadExamples(read.bytes, path);
}

} // namespace orvaldi::learn
