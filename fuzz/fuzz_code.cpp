// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The list-code reader on arbitrary bytes. A code it accepts must survive
// being written again: the new code reads back to the very same recipe, or a
// shared code would make another list than its author's.

#include "list_code.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool sameFilters(const orvaldi::StyleFilters &a, const orvaldi::StyleFilters &b)
{
    return a.minLength == b.minLength && a.maxLength == b.maxLength && a.excluded == b.excluded;
}

bool sameRecipe(const orvaldi::ListRecipe &a, const orvaldi::ListRecipe &b)
{
    return a.style == b.style && a.count == b.count && a.seed == b.seed && a.distinct == b.distinct
        && a.tablesVersion == b.tablesVersion && a.styleFingerprint == b.styleFingerprint
        && a.variant == b.variant && sameFilters(a.filters, b.filters);
}

[[noreturn]] void fail(const char *what, std::string_view input, const std::string &again)
{
    std::fprintf(stderr, "%s\n  input: %.*s\n  written again: %s\n", what, int(input.size()), input.data(),
                 again.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const auto recipe = orvaldi::DecodeListCode(input);
    if (!recipe)
        return 0;
    const std::string again = orvaldi::EncodeListCode(*recipe);
    const auto back = orvaldi::DecodeListCode(again);
    if (!back)
        fail("a code read and written again is refused", input, again);
    if (!sameRecipe(*recipe, *back))
        fail("a code read and written again reads as another recipe", input, again);
    // Written from the same recipe, the code must not drift either.
    if (orvaldi::EncodeListCode(*back) != again)
        fail("the same recipe is written as two codes", input, again);
    // Read back from a lower-case copy, as a player may type it.
    std::string lower = again;
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const auto typed = orvaldi::DecodeListCode(lower);
    if (!typed || !sameRecipe(*recipe, *typed))
        fail("a code in lower case reads otherwise", input, lower);
    return 0;
}
