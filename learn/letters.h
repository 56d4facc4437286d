// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Letters as the learner sees them: Windows-1252 bytes in lower case, each a
// vowel, a consonant or something else (a blank, a hyphen, an apostrophe),
// so a name splits into runs of one kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvaldi::learn {

enum class Kind : std::uint8_t { Vowel, Consonant, Other };

unsigned char LowerOf(unsigned char c);
bool IsLetter(unsigned char c);
Kind KindOf(unsigned char c); // of a lower-case byte
bool IsUpper(unsigned char c);
std::string Lowered(std::string_view cp1252);

// Unicode -> Windows-1252, or -1 for a character it cannot hold (the five
// bytes Windows-1252 leaves undefined included).
int ToCp1252(char32_t c);
// Windows-1252 -> Unicode; an undefined byte stays its own value, which
// ToCp1252 refuses.
char32_t FromCp1252(unsigned char b);
// UTF-8 -> Windows-1252, '?' for what it cannot hold or is not UTF-8.
std::string FromUtf8(std::string_view utf8);

} // namespace orvaldi::learn
