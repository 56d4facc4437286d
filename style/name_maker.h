// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Drawing from a style: a maker holds one start list with its capitals and
// filters, writes names into the caller's buffer, and answers exact figures.
#pragma once

#include "style.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvaldi {

// A style ready to draw from: its start list (output or a variant), with the
// style's capitals and its filters plus any given here.
class NameMaker {
public:
    // A built-in style by number; throws std::invalid_argument.
    explicit NameMaker(std::uint16_t builtin);
    // variant: an index into style->variants(), or kOutput.
    static constexpr std::size_t kOutput = static_cast<std::size_t>(-1);
    NameMaker(std::shared_ptr<const Style> style, std::size_t variant = kOutput, const StyleFilters &extra = {});

    const Style &style() const { return *style_; }
    std::size_t variant() const { return variant_; }
    std::uint32_t start() const { return start_; }
    const StyleFilters &filters() const { return filters_; }
    bool filtered() const { return !filters_.empty(); }
    Capitals capitals() const { return style_->capitals(); }
    // The longest name, in bytes.
    std::size_t maxLength() const { return maxLength_; }
    // The room write() needs: a little more than the longest name, as short
    // texts are copied a whole slot at a time.
    std::size_t room() const { return maxLength_ + slotSize_; }

    // One name into out. A filtered style draws again until a name passes
    // and throws std::runtime_error after limits::kFilterTries misses.
    template <class Random>
    char *write(char *out, Random &random) const
    {
        if (plain_)
            return draw(out, random);
        for (int tries = 0; tries < limits::kFilterTries; ++tries) {
            char *end = draw(out, random);
            ApplyCapitals(style_->capitals(), style_->particles(), out, end);
            if (filters_.accepts(std::string_view(out, static_cast<std::size_t>(end - out))))
                return end;
        }
        throw std::runtime_error(filterGaveUp());
    }
    std::string compose(RandomSource &random) const;
    // The same draws, written straight in UTF-8: for a maker without
    // capitals or filters, which work on Windows-1252; nothing otherwise.
    std::optional<NameMaker> inUtf8() const;

private:
    static std::string filterGaveUp();
    // One derivation's text, before capitals and filters.
    template <class Random>
    char *draw(char *out, Random &random) const
    {
        switch (slotSize_) {
        case 0: break;
        case 16: return writeSlots<16>(out, random);
        case 32: return writeSlots<32>(out, random);
        default: return writeSlots<64>(out, random);
        }
        if (flat_.empty())
            return style_->write(start_, out, random);
        const std::string_view *const views = views_.data();
        for (const Step &step : flat_) {
            const std::string_view s = views[index(step, random)];
            std::memcpy(out, s.data(), s.size());
            out += s.size();
        }
        return out;
    }
    void buildFlat();
    void buildSlots();
    template <std::size_t S, class Random>
    char *writeSlots(char *out, Random &random) const
    {
        const char *const table = slotBytes_.data();
        for (const Step &step : flat_) {
            const char *s = table + index(step, random) * S;
            std::memcpy(out, s, S);
            out += static_cast<unsigned char>(s[S - 1]);
        }
        return out;
    }
    // A start of texts and draws from lists of plain entries (every
    // built-in style, and many own ones) is written as a flat run of lookups.
    struct Step {
        std::uint32_t first; // in views_ (and the slots)
        std::uint32_t n;     // 0: the first text as it is, no draw
        const double *cumulative = nullptr; // a weighted list's, in the style
        double total = 0;
    };
    // The draw a list makes in Style::write, for one step.
    template <class Random>
    static std::uint32_t index(const Step &step, Random &random)
    {
        if (step.n == 0)
            return step.first;
        const double r = random.next();
        return step.first + (step.cumulative ? Style::weightedSlot(step.cumulative, step.n, step.total, r)
                                             : Style::slot(r, step.n));
    }
    std::vector<Step> flat_;
    std::vector<std::string_view> views_;
    // The same texts, each in a slot of 16, 32 or 64 bytes whose last byte is
    // its length, where every one fits: one fixed copy a piece, no call and
    // no branch on the length. Empty with slotSize_ 0 otherwise.
    std::vector<char> slotBytes_;
    std::size_t slotSize_ = 0;
    std::shared_ptr<const Style> style_;
    std::size_t variant_ = kOutput;
    std::uint32_t start_ = 0;
    StyleFilters filters_;
    bool plain_ = true;
    std::size_t maxLength_ = 0;
};

// Whether one of a few draws (from a fixed seed) passes the maker's filters:
// when one does, some name passes, and no walk of every derivation is needed
// to know it.
bool SomeDrawPasses(const NameMaker &maker, int draws = 100);

// Every different text a maker can give, with its exact weight: a text's
// chance in one draw is weight / total. Texts are sorted by bytes.
struct StyleOutcomes {
    std::vector<std::string> texts;
    std::vector<Mass> weights;
    Mass total = 0;
    std::size_t size() const { return texts.size(); }
};

// What can be said without walking the derivations.
struct StyleBounds {
    Mass derivations = 0;       // ways to draw a name, before filters
    bool derivationsOverflow = false; // more than a Mass holds
    double topDerivation = 0;   // chance of the likeliest way: the likeliest text has at least this
    double topDerivationLog10 = 0; // the same as a power of ten, where the chance is below any double
    std::size_t minLength = 0, maxLength = 0;
    // Exact figures and lists without repeats are within the budget.
    bool enumerable = false;
    // At most the chance of the likeliest text, capitals counted, as a power
    // of ten: proven without the walk, so it holds where two derivations
    // spell one text. It is the chance of a name drawn only where the
    // filters pass every name the style can make.
    double topTextLog10 = 0;
    bool filtersPassAll = true;
};
StyleBounds BoundStyle(const NameMaker &maker);

// Throws std::length_error when BoundStyle says it is not enumerable.
StyleOutcomes EnumerateOutcomes(const NameMaker &maker);

} // namespace orvaldi
