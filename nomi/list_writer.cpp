// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "list_writer.h"

namespace orvaldi::nomi {
namespace {

// CSV fields are quoted when a reader could misread them: separators,
// quotes, line breaks, blanks at either end (some readers trim them) and the
// empty name (some readers skip empty lines).
bool needsQuotes(std::string_view s)
{
    // The empty test must come first: front() and back() are undefined on an empty view.
    return s.empty() || s.front() == ' ' || s.back() == ' '
           || s.find_first_of(",\"\r\n") != std::string_view::npos;
}

} // namespace

// The calls go begin(), then one name() or one startLine() and endLine() pair for each name, then
// end(). JSON relies on count being the exact number of names, since it decides the commas and the
// brackets.
ListWriter::ListWriter(Output &out, const Layout &layout, std::uint64_t count)
    : out_(out), layout_(layout), count_(count), eol_(layout.crlf ? "\r\n" : "\n")
{
}

void ListWriter::begin()
{
    // An empty JSON list is written whole here, as "[]", and end() then adds nothing. CSV gets its
    // header even with no names.
    if (layout_.format == Format::Csv)
        out_.write("nome" + eol_);
    else if (layout_.format == Format::Json)
        out_.write(count_ == 0 ? "[]" + eol_ : "[" + eol_);
}

void ListWriter::name(std::string_view name)
{
    // Counted before the name is written, so the last one finds written_ equal to count_ and gets
    // no comma: with three names, commas follow the first and second.
    ++written_;
    switch (layout_.format) {
    case Format::Text:
    case Format::List:
        endLine(std::copy(name.begin(), name.end(), startLine(name.size())));
        return;
    case Format::Csv:
        scratch_.clear();
        if (needsQuotes(name)) {
            scratch_ += '"';
            for (char c : name) {
                // A quote inside a quoted field is doubled: a"b becomes "a""b".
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
            // Where char is signed, the bytes of accented letters are negative and would pass for
            // control characters in the test against 0x20.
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
