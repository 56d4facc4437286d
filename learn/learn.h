// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// A style learned from example names, written as an ordinary style file: the
// window, orvaldi-nomi and the web page share it. The letters of the names
// follow the examples' letters (which start a name, which follow which,
// which end it) with the examples' frequencies and lengths; no name is one
// of the examples unless asked, none has a letter three times in a row or a
// run of vowels or consonants the examples never have there.
#pragma once

#include "examples.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace orvaldi::learn {

struct LearnOptions {
    int context = 2;           // letters a letter depends on, 1 to 4
    std::size_t minLength = 0; // 0: the shortest example's length
    std::size_t maxLength = 0; // 0: the longest example's length
    bool keepExamples = false; // examples may come back as names
    std::string name;          // the style's name; empty: the file's own
    // The most ways to spell a name the whole style may have: within it the
    // figures are exact and lists without repeats can be drawn.
    double budget = 100000;
};

struct Learned {
    std::string text;                 // the style file (UTF-8); empty when nothing was learned
    std::shared_ptr<const Style> style; // the file read back
    std::vector<StyleProblem> warnings; // lines left out, in file order
    std::vector<StyleProblem> errors;   // why nothing was learned
    std::size_t examples = 0, leftOut = 0, surnames = 0;
    std::size_t excluded = 0; // examples the style could spell, in its list of names left out
};

// files: one per variant (a single file makes a style without variants), each
// named as its label after its file's name; surnames: an optional file whose
// surname follows every name.
Learned LearnStyle(const std::vector<ExampleFile> &files, const ExampleFile *surnames, const LearnOptions &options);

// The lines that say what was learned: examples read and left out, and the
// names the style can make, exact or bounds (UTF-8).
std::vector<std::string> DescribeLearned(const Learned &learned);

} // namespace orvaldi::learn
