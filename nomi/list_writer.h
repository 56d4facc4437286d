// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "cp1252.h"
#include "output.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace orvaldi::nomi {

enum class Format { Text, List, Csv, Json };
enum class Encoding { Utf8, Windows1252 };

struct Layout {
    Format format = Format::Text;
    Encoding encoding = Encoding::Utf8;
    bool crlf = false;
};

// Writes a list of a known length one name at a time. Names come already in
// the layout's encoding.
class ListWriter {
public:
    ListWriter(Output &out, const Layout &layout, std::uint64_t count);
    void begin();
    // The plain formats write in place: call room(), fill, then endLine().
    bool writesInPlace() const { return layout_.format == Format::Text || layout_.format == Format::List; }
    // Start of a name's line in the buffer, with room for maxName bytes.
    char *startLine(std::size_t maxName)
    {
        char *p = out_.room(maxName + 6);
        if (layout_.format == Format::List) {
            std::memcpy(p, "    ", 4);
            p += 4;
        }
        return p;
    }
    void endLine(char *p)
    {
        std::memcpy(p, eol_.data(), eol_.size());
        out_.commit(p + eol_.size());
    }
    void name(std::string_view name);
    void end();

private:
    Output &out_;
    Layout layout_;
    std::uint64_t count_;
    std::uint64_t written_ = 0;
    std::string eol_;
    std::string scratch_;
};

} // namespace orvaldi::nomi
