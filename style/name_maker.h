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
    // The room write() needs.
    std::size_t maxLength() const { return maxLength_; }

    // One name into out. A filtered style draws again until a name passes
    // and throws std::runtime_error after limits::kFilterTries misses.
    template <class Random>
    char *write(char *out, Random &random) const
    {
        if (!flat_.empty() && plain_) {
            for (const Step &step : flat_) {
                const std::string_view s = step.n ? step.texts[Style::slot(random.next(), step.n)] : step.texts[0];
                std::memcpy(out, s.data(), s.size());
                out += s.size();
            }
            return out;
        }
        if (plain_)
            return style_->write(start_, out, random);
        for (int tries = 0; tries < limits::kFilterTries; ++tries) {
            char *end = style_->write(start_, out, random);
            ApplyCapitals(style_->capitals(), out, end);
            if (filters_.accepts(std::string_view(out, static_cast<std::size_t>(end - out))))
                return end;
        }
        throw std::runtime_error(filterGaveUp());
    }
    std::string compose(RandomSource &random) const;

private:
    static std::string filterGaveUp();
    void buildFlat();
    // A start of texts and draws from lists of plain equal entries (every
    // built-in style) is written as a flat run of table lookups.
    struct Step {
        const std::string_view *texts;
        std::uint32_t n; // 0: texts[0] as it is, no draw
    };
    std::vector<Step> flat_;
    std::vector<std::string_view> views_;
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
};
StyleBounds BoundStyle(const NameMaker &maker);

// Throws std::length_error when BoundStyle says it is not enumerable.
StyleOutcomes EnumerateOutcomes(const NameMaker &maker);

} // namespace orvaldi
