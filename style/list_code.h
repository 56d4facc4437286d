// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "builtin_styles.h"
#include "style.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvaldi {

// What a list code holds: enough to draw the very same list again.
struct ListRecipe {
    std::uint16_t style = 1; // a built-in style, or kOwnStyle for a style file's
    std::uint64_t count = 0;
    std::uint64_t seed = 0;
    bool distinct = false;
    std::uint32_t tablesVersion = 0;
    // Codes without these read and write as they always did.
    std::uint32_t styleFingerprint = 0; // the style file's, when style is kOwnStyle
    std::uint32_t variant = 0;          // 0 output, k the style's variant k - 1
    StyleFilters filters;               // beyond the style's own
};

// Crockford base 32 in groups of five, e.g. "1A2B3-C4D5E-...": the fields,
// then a check so that a mistyped code is refused rather than misread.
std::string EncodeListCode(const ListRecipe &recipe);

// Reads a code written by EncodeListCode. Case, blanks and hyphens do not
// matter; O reads as 0, I and L as 1. The table version is only reported,
// the caller decides.
std::optional<ListRecipe> DecodeListCode(std::string_view code);

} // namespace orvaldi
