// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What orvaldi-nomi is asked to do: its options, read from the arguments.
#pragma once

#include "list_writer.h"
#include "style.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orvaldi::nomi {

inline constexpr const char *kProgram = "orvaldi-nomi";
inline constexpr std::uint64_t kMaxCount = std::numeric_limits<std::int64_t>::max();
inline constexpr std::uint64_t kDefaultCount = 20;

// Bad usage: one line, exit 2.
struct UsageError {
    std::string message;
};

// What -s named: a built-in style, a style file's path, or a word that may
// be the stem of a file in the style folders (looked up when the run starts).
struct StyleArg {
    enum Kind { Builtin, Path, Word } kind = Builtin;
    std::uint16_t builtin = 0;
    std::string text; // as given
};

struct Options {
    std::optional<StyleArg> style;
    std::optional<std::string> variant; // a style file's variant, by its label
    // Filters of the command line, on top of the style's own.
    StyleFilters filters;
    bool lengthGiven = false;
    // --verifica: the style files to check.
    std::vector<std::string> verify;
    bool verifying = false;
    std::optional<std::uint64_t> count;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> code;
    bool distinct = false;
    bool printCode = false;
    bool statistics = false;
    bool help = false;
    bool version = false;
    bool formatGiven = false;
    Layout layout;
};

extern const char kHelp[];
// The styles in the style menu's order, and the word that names each.
extern const std::uint16_t kAllStyles[10];
const char *wordOf(std::uint16_t style);
// The built-in styles' words, in the menu's order, for messages.
std::string builtinWords();

// "3-12", "3-" or "-12", in characters.
void parseLength(const std::string &value, StyleFilters &filters);
// One or more texts, comma-separated, each to be left out of every name.
void parseExcluded(const std::string &value, StyleFilters &filters);
// The filters in words, as orvaldi-nomi shows them (UTF-8).
std::string describeFilters(const StyleFilters &filters);

// Throws UsageError for anything it cannot take.
Options parse(const std::vector<std::string> &args);

} // namespace orvaldi::nomi
