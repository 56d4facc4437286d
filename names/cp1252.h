// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <string>
#include <string_view>

namespace orvaldi {

// Windows-1252 <-> UTF-16, over the whole 8-bit range (0x80-0x9F are not
// Latin-1 there). Undefined bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the
// code points of the same value, so every byte string round-trips.
std::u16string Cp1252ToUtf16(std::string_view bytes);

// Characters with no Windows-1252 byte become '?'.
std::string Utf16ToCp1252(std::u16string_view text);

} // namespace orvaldi
