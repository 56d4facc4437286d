// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What orvaldi-nomi is asked to do: its options, read from the arguments.
#pragma once

#include "list_writer.h"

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
    std::optional<std::uint16_t> style;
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

// Throws UsageError for anything it cannot take.
Options parse(const std::vector<std::string> &args);

} // namespace orvaldi::nomi
