// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "ansi_text.h"

#include "cp1252.h"

QString FromAnsi(std::string_view bytes)
{
    const std::u16string wide = orvaldi::Cp1252ToUtf16(bytes);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

QString FromAnsiLines(std::string_view bytes)
{
    // The upper half of the code page, looked up once.
    static const std::u16string upper = [] {
        // Bytes 0x80 to 0xFF are converted in order, so upper[b - 0x80] is the character for b:
        // 0xE8 is found at index 104.
        std::string all(128, '\0');
        for (int i = 0; i < 128; ++i)
            all[std::size_t(i)] = char(0x80 + i);
        return orvaldi::Cp1252ToUtf16(all);
    }();
    // One UTF-16 unit per byte is the most the loop can write; truncate() below cuts off what the
    // dropped CRs leave unused, so "a\r\nb" takes 4 and keeps 3.
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Only a CR directly before an LF is dropped; a lone one, or one ending the text, stays.
        if (b == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            continue;
        *out++ = b < 0x80 ? QChar(b) : QChar(upper[b - 0x80]);
    }
    text.truncate(out - text.constData());
    return text;
}

std::string ToAnsi(const QString &text)
{
    return orvaldi::Utf16ToCp1252(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                            static_cast<std::size_t>(text.size())));
}
