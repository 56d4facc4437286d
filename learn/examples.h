// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// A file of example names, one a line, in UTF-8 or, when it is not valid
// UTF-8, Windows-1252. Blank lines and // comments are skipped; a line that
// cannot become a name is left out with a warning at its place.
#pragma once

#include "style.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvaldi::learn {

namespace limits {
inline constexpr std::size_t kFileBytes = 16u << 20;
inline constexpr std::size_t kExamples = 100000; // over all files of one style
inline constexpr std::size_t kNameChars = 50;
inline constexpr std::size_t kFewest = 10;       // fewer left to learn from is an error
} // namespace limits

struct ExampleFile {
    std::string file;               // as messages name it
    std::vector<std::string> names; // Windows-1252, blanks trimmed and single
    std::vector<StyleProblem> warnings;
    std::size_t leftOut = 0;
    // The file as a whole could not be read as text: nothing else is set.
    std::optional<StyleProblem> refusal;
};

ExampleFile ReadExamples(std::string_view bytes, const std::string &file);
ExampleFile LoadExamples(const std::string &path);

// "file:line:column: avviso: message (hint)"
std::string FormatWarning(const StyleProblem &warning);

} // namespace orvaldi::learn
