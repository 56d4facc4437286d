// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "name_maker.h"

#include <algorithm>

#include "cp1252.h"
#include "style_builder.h"

namespace orvaldi {

// Readies a compiled style for drawing and makes names from it. The main constructor settles the
// start list, joins the filters and has buildFlat and buildSlots lay the texts out in tables,
// which the header's draw reads; where the lists nest too deep for that, draw walks the style
// itself. The tables hold views and pointers into the style's own storage, so style_ must be kept
// as long as they are in use.
NameMaker::NameMaker(std::uint16_t builtin) : NameMaker(Style::Builtin(builtin)) {}

NameMaker::NameMaker(std::shared_ptr<const Style> style, std::size_t variant, const StyleFilters &extra)
    : style_(std::move(style)), variant_(variant)
{
    if (variant != kOutput && variant >= style_->variants().size())
        throw std::invalid_argument("variante sconosciuta");
    start_ = variant == kOutput ? style_->output() : style_->variants()[variant].list;
    // A list that only passes on to another (output = [inns]) is skipped:
    // the same draws, one step less for every name.
    for (int hops = 0; hops < 64; ++hops) {
        const Style::List &l = style_->lists()[start_];
        const Style::Entry &e = style_->entries()[l.firstEntry];
        // A plain entry has no pieces, so the test on pieceCount must come before firstPiece is
        // followed.
        if (l.entryCount != 1 || e.pieceCount != 1 || style_->pieces()[e.firstPiece].list == Style::kNoList)
            break;
        start_ = style_->pieces()[e.firstPiece].list;
    }
    filters_ = style_->filters() & extra;
    buildFlat();
    plain_ = filters_.empty() && style_->capitals() == Capitals::None;
    maxLength_ = style_->maxLength(start_);
}

void NameMaker::buildFlat()
{
    const Style &s = *style_;
    const Style::List &start = s.lists()[start_];
    auto plainTexts = [&](const Style::List &l) {
        for (std::uint32_t e = l.firstEntry; e < l.firstEntry + l.entryCount; ++e)
            if (!s.entries()[e].plain())
                return false;
        const auto first = static_cast<std::uint32_t>(views_.size());
        for (std::uint32_t e = l.firstEntry; e < l.firstEntry + l.entryCount; ++e)
            views_.push_back(s.text(s.entries()[e].offset, s.entries()[e].length));
        // A list of one entry gets n = 0, so index() takes no random number for it, just as
        // Style::pick does; otherwise every later draw would shift.
        Step step{first, l.entryCount == 1 ? 0 : l.entryCount};
        if (!l.uniform && step.n != 0) {
            step.cumulative = s.cumulative(l);
            step.total = l.total;
        }
        flat_.push_back(step);
        return true;
    };
    // A start of plain texts (the inns) is one draw from them.
    if (start.entryCount != 1 || s.entries()[start.firstEntry].plain()) {
        if (plainTexts(start))
            buildSlots();
        return;
    }
    const Style::Entry &entry = s.entries()[start.firstEntry];
    for (std::uint32_t p = entry.firstPiece; p < entry.firstPiece + entry.pieceCount; ++p) {
        const Style::Piece &piece = s.pieces()[p];
        if (piece.list == Style::kNoList) {
            // For "[a] di [b]" with three texts in a and one in b, views_ holds a's three, " di "
            // and b's one, and flat_ becomes {0,3}, {3,0}, {4,0}.
            flat_.push_back({static_cast<std::uint32_t>(views_.size()), 0});
            views_.push_back(s.text(piece.offset, piece.length));
        } else if (!plainTexts(s.lists()[piece.list])) {
            // All or nothing: a partial table would write partial names, while an empty flat_
            // sends draw to Style::write.
            flat_.clear();
            views_.clear();
            return;
        }
    }
    buildSlots();
}

void NameMaker::buildSlots()
{
    std::size_t longest = 0;
    for (std::string_view v : views_)
        longest = std::max(longest, v.size());
    if (views_.empty() || longest >= 64)
        return;
    // The last byte of a slot is kept for the length, so 15 bytes still fit a slot of 16 but 16
    // bytes need one of 32.
    slotSize_ = longest < 16 ? 16 : longest < 32 ? 32 : 64;
    slotBytes_.assign(views_.size() * slotSize_, '\0');
    for (std::size_t i = 0; i < views_.size(); ++i) {
        char *slot = slotBytes_.data() + i * slotSize_;
        std::memcpy(slot, views_[i].data(), views_[i].size());
        slot[slotSize_ - 1] = static_cast<char>(views_[i].size());
    }
}

std::string NameMaker::compose(RandomSource &random) const
{
    // Sized by room(), not maxLength(): the last slot is copied whole and may run past the name's
    // end. The resize below cuts that tail.
    std::string name(room(), '\0');
    const char *end = write(name.data(), random);
    name.resize(static_cast<std::size_t>(end - name.data()));
    return name;
}

std::optional<NameMaker> NameMaker::inUtf8() const
{
    if (!plain_)
        return std::nullopt;
    auto utf8 = StyleBuilder::recoded(*style_, [](std::string_view text) { return Cp1252ToUtf8(text); });
    return NameMaker(std::move(utf8), variant_);
}

bool SomeDrawPasses(const NameMaker &maker, int draws)
{
    ClockRandom random(1);
    std::string name(maker.maxLength(), '\0');
    for (int i = 0; i < draws; ++i) {
        // Style::write makes one draw and returns, where the maker's own write would redraw until
        // a name passes or throw.
        char *end = maker.style().write(maker.start(), name.data(), random);
        ApplyCapitals(maker.capitals(), maker.style().particles(), name.data(), end);
        if (maker.filters().accepts(std::string_view(name.data(), static_cast<std::size_t>(end - name.data()))))
            return true;
    }
    // False proves nothing about the style, only that none of these draws passed.
    return false;
}

std::string NameMaker::filterGaveUp()
{
    return "I filtri dello stile scartano quasi tutti i nomi: nessun nome trovato in "
           + std::to_string(limits::kFilterTries) + " tentativi";
}

} // namespace orvaldi
