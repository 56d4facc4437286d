// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Builds a Style from lists given in any order (an inline choice is made
// while its entry is still being read). Private to the engine.
#pragma once

#include "style.h"

#include <functional>

namespace orvaldi {

class StyleBuilder {
public:
    struct Piece {
        std::string text; // Windows-1252
        std::uint32_t list = Style::kNoList;
        std::uint32_t ref = 0; // the reader's own note, e.g. where a name was written
    };
    struct Entry {
        std::vector<Piece> pieces;
        std::uint64_t weight = 1;
        int line = 0, column = 0;
    };
    struct List {
        std::string name;
        int line = 0, column = 0;
        std::vector<Entry> entries;
    };

    std::uint32_t addList(std::string name, int line, int column);
    void addEntry(std::uint32_t list, Entry entry);
    std::vector<List> &lists() { return lists_; }
    const std::vector<List> &lists() const { return lists_; }

    // The lists must not lead back to themselves.
    std::shared_ptr<Style> finish(std::uint32_t output);
    // What the lists and the settings (given as a text of their own) mean,
    // not how the file was saved: named lists in the order of their names,
    // entries with their weights and texts, inline choices where they stand.
    // References must be resolved.
    std::uint32_t fingerprint(std::string_view settings) const;
    // What a style file says beside its lists.
    // particles: the file's own, beside the standard ones.
    static void settle(Style &style, std::string name, std::vector<Style::Variant> variants, Capitals capitals,
                       StyleFilters filters, std::uint32_t fingerprint, const std::vector<std::string> &particles = {});
    static void markBuiltin(Style &style, std::uint16_t number) { style.builtin_ = number; }
    // The same lists with every text recoded (lengths then count its bytes).
    using Recode = std::function<std::string(std::string_view)>;
    static std::shared_ptr<const Style> recoded(const Style &style, const Recode &recode);

private:
    // Each list's shortest and longest name, from its entries.
    static void measure(Style &style);
    std::vector<List> lists_;
};

} // namespace orvaldi
