// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The style a run draws from, found from what -s names: the built-in styles'
// words, style files by path or by stem, their variants, and the words that
// messages about a style use.
#pragma once

#include "name_maker.h"
#include "nomi.h"
#include "options.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvaldi::nomi {

// A style file with problems: they go to standard error, one a line.
struct StyleFileError {
    std::vector<StyleProblem> problems;
};

// The style a run draws from: a built-in one, or a style file's.
struct Chosen {
    std::uint16_t builtin = 0;
    std::shared_ptr<const Style> file;
    std::string shown; // how messages name it: elfi, "nordici.txt"
    std::string given; // the word or path as typed
};

// The word that names a built-in style, as the program writes it back.
const char *wordOf(std::uint16_t style);
Chosen builtinChoice(std::uint16_t style);
// A built-in word or number, a path, or a stem of one of styleFiles (if
// any); throws UsageError or StyleFileError.
Chosen resolve(const std::string &given, StyleFiles styleFiles);
// A name -s reads as a style file's, not a stem: it ends in .txt, in any case.
bool endsWithTxt(const std::string &name);
// A variant by its label, or NameMaker::kOutput without one.
std::size_t variantOf(const Chosen &chosen, const std::optional<std::string> &label);
NameMaker makerOf(const Chosen &chosen, std::size_t variant, const StyleFilters &extra);

// Texts of messages and figures.
std::string hex8(std::uint32_t v);
std::string derivationsText(const StyleBounds &bounds);
// The filters in words (UTF-8).
std::string describeFilters(const StyleFilters &filters);
std::string nothingPasses(const std::string &shown, const NameMaker &maker);

} // namespace orvaldi::nomi
