// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "list_writer.h"

#include "cp1252.h"

namespace orvaldi::nomi {
namespace {

// Converts names between Windows-1252 and UTF-8 and writes a list of them as plain lines, CSV or
// JSON. A ListWriter is used in order: begin(), name() once for each name, end(). The count given
// at construction must match the number of names, because the JSON brackets and commas are decided
// from it.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough for the UTF-16 units passed in: U+20AC, the euro sign, becomes E2
        // 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// CSV fields are quoted when a reader could misread them: separators,
// quotes, line breaks, blanks at either end (some readers trim them) and the
// empty name (some readers skip empty lines).
bool needsQuotes(std::string_view s)
{
    // The empty test must come first, as front() and back() need at least one character.
    return s.empty() || s.front() == ' ' || s.back() == ' '
           || s.find_first_of(",\"\r\n") != std::string_view::npos;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + 8);
    for (char16_t c : Cp1252ToUtf16(bytes))
        appendUtf8(out, c);
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::u16string wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte alone decides the length and the bytes after it are not checked, so this
        // expects well-formed UTF-8. "è", C3 A8, gives 0xE8.
        const int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        // A character beyond 16 bits has no place in Windows-1252 and becomes one "?", not two
        // surrogates.
        wide += c > 0xFFFF ? u'?' : static_cast<char16_t>(c);
    }
    return Utf16ToCp1252(wide);
}

std::optional<std::string> Utf8ToCp1252Exact(std::string_view text)
{
    std::u16string wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // C0 and C1 could only start overlong forms, 80 to BF cannot start a character, and from
        // F0 up nothing fits Windows-1252: all give -1.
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
        // Refuses three-byte overlong forms, such as E0 80 AF for "/", and surrogates, which are
        // not characters.
        if ((extra == 2 && c < 0x800) || (c >= 0xD800 && c < 0xE000))
            return std::nullopt;
        i += static_cast<std::size_t>(extra) + 1;
        wide += static_cast<char16_t>(c);
    }
    // A real "?" survives the round trip, because wide holds "?" too; a replaced character does
    // not match.
    std::string bytes = Utf16ToCp1252(wide);
    // A character without a byte came back as '?'.
    if (Cp1252ToUtf16(bytes) != wide)
        return std::nullopt;
    return bytes;
}

ListWriter::ListWriter(Output &out, const Layout &layout, std::uint64_t count)
    : out_(out), layout_(layout), count_(count), eol_(layout.crlf ? "\r\n" : "\n")
{
}

void ListWriter::begin()
{
    // An empty JSON list is written whole here, and end() then adds nothing.
    if (layout_.format == Format::Csv)
        out_.write("nome" + eol_);
    else if (layout_.format == Format::Json)
        out_.write(count_ == 0 ? "[]" + eol_ : "[" + eol_);
}

void ListWriter::name(std::string_view name)
{
    // Counted before the switch, so the last JSON name finds written_ equal to count_ and gets no
    // comma.
    ++written_;
    switch (layout_.format) {
    case Format::Text:
    case Format::List:
        // The name is copied straight into the space startLine() hands out, and endLine() gets the
        // position after its last byte. These formats skip scratch_.
        endLine(std::copy(name.begin(), name.end(), startLine(name.size())));
        return;
    case Format::Csv:
        scratch_.clear();
        if (needsQuotes(name)) {
            scratch_ += '"';
            for (char c : name) {
                // A quote inside the field is doubled: a"b becomes "a""b".
                if (c == '"')
                    scratch_ += '"';
                scratch_ += c;
            }
            scratch_ += '"';
        } else {
            scratch_ = name;
        }
        break;
    case Format::Json:
        scratch_ = "  \"";
        for (char c : name) {
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                scratch_ += '\\';
                scratch_ += c;
            } else if (b < 0x20) {
                static const char hex[] = "0123456789abcdef";
                scratch_ += "\\u00";
                scratch_ += hex[b >> 4];
                scratch_ += hex[b & 15];
            } else {
                scratch_ += c;
            }
        }
        scratch_ += '"';
        if (written_ < count_)
            scratch_ += ',';
        break;
    }
    scratch_ += eol_;
    out_.write(scratch_);
}

void ListWriter::end()
{
    if (layout_.format == Format::Json && count_ > 0)
        out_.write("]" + eol_);
}

} // namespace orvaldi::nomi
