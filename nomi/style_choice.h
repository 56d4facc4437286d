// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The style a run draws from, found from what -s names, and the checks of
// style files that --verifica asks for.
#pragma once

#include "list_writer.h"
#include "options.h"
#include "output.h"
#include "style.h"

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

std::string hex8(std::uint32_t v);
// A built-in word, a path or a stem in the style folders; throws UsageError
// or StyleFileError.
Chosen resolve(const StyleArg &arg);
std::size_t variantOf(const Chosen &chosen, const std::optional<std::string> &label);
NameMaker makerOf(const Chosen &chosen, std::size_t variant, const StyleFilters &extra);
std::string derivationsText(const StyleBounds &bounds);
std::string nothingPasses(const std::string &shown, const NameMaker &maker);
// Every problem of every file, then a line for each clean one. True when all
// are clean.
bool verifyFiles(const std::vector<std::string> &files, const Layout &layout, Output &out);

} // namespace orvaldi::nomi
