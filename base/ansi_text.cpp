// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "ansi_text.h"

#include "cp1252.h"

QString FromAnsi(std::string_view bytes)
{
    const std::u16string wide = orvaldi::Cp1252ToUtf16(bytes);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string ToAnsi(const QString &text)
{
    return orvaldi::Utf16ToCp1252(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                            static_cast<std::size_t>(text.size())));
}
