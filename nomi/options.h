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

struct Options {
    // What -s named, as given: a built-in style's word or number, a style
    // file's path, or the stem of a file in the style folders.
    std::optional<std::string> style;
    std::optional<std::string> variant; // a style file's variant, by its label
    // Filters of the command line, on top of the style's own.
    StyleFilters filters;
    bool lengthGiven = false;
    // --verifica: the style files to check.
    std::vector<std::string> verify;
    bool verifying = false;
    // --impara: a style learned from files of example names, one a variant;
    // --lunghezza then gives the lengths it learns.
    std::vector<std::string> learn;
    bool learning = false;
    std::optional<std::string> surnames;   // --cognomi
    std::optional<std::string> outputFile; // -o
    std::optional<int> context;            // --contesto
    bool keepExamples = false;             // --con-esempi
    std::optional<std::string> styleName;  // --nome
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

// "3-12", "3-" or "-12", in characters.
void parseLength(const std::string &value, StyleFilters &filters);
// One or more texts, comma-separated, each to be left out of every name.
void parseExcluded(const std::string &value, StyleFilters &filters);

// Throws UsageError for anything it cannot take.
Options parse(const std::vector<std::string> &args);

} // namespace orvaldi::nomi
