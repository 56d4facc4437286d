// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// A learned style as the text of a style file: the settings, a list that
// picks a length for each part, the chain's nodes as lists named by their
// part, the letters they still have to write and the letters they come
// after, and the examples no name may be.
#pragma once

#include "plan.h"
#include "style.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvaldi::learn {

struct WrittenPart {
    std::string id;    // the lists' names start with it
    std::string label; // the variant's label (UTF-8); empty without variants
    const Plan *plan = nullptr;
    const LetterChain *chain = nullptr;
    std::vector<double> lengths; // weight of each length, 0 where none
    double weight = 1;           // among the variants, for output
};

struct StyleSheet {
    std::vector<std::string> header; // comment lines, UTF-8
    std::string name;                // UTF-8; empty: the file's name
    Capitals capitals = Capitals::None;
    std::vector<WrittenPart> parts; // one per variant, or one alone
    std::optional<WrittenPart> surnames;
    std::vector<std::string> excluded; // Windows-1252
};

// Letters a list writes, and the power of two its weights add up to.
struct Grouping {
    int letters = 1;
    int bits = 10;
};
Grouping GroupingFor(const StyleSheet &sheet);

std::string WriteStyle(const StyleSheet &sheet);

// A list name made of a text: its letters without accents, in lower case,
// "_" for the rest, and a number after it if taken.
std::string Identifier(std::string_view utf8, std::set<std::string> &taken);

} // namespace orvaldi::learn
