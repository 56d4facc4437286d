// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "name_maker.h"

namespace orvaldi {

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
    if (start.entryCount != 1)
        return;
    const Style::Entry &entry = s.entries()[start.firstEntry];
    struct Planned {
        std::size_t first, count;
    };
    std::vector<Planned> planned;
    for (std::uint32_t p = entry.firstPiece; p < entry.firstPiece + entry.pieceCount; ++p) {
        const Style::Piece &piece = s.pieces()[p];
        if (piece.list == Style::kNoList) {
            planned.push_back({views_.size(), 0});
            views_.push_back(s.text(piece.offset, piece.length));
            continue;
        }
        const Style::List &l = s.lists()[piece.list];
        if (!l.uniform)
            return;
        const std::size_t first = views_.size();
        for (std::uint32_t e = l.firstEntry; e < l.firstEntry + l.entryCount; ++e) {
            const Style::Entry &sub = s.entries()[e];
            if (!sub.plain())
                return;
            views_.push_back(s.text(sub.offset, sub.length));
        }
        planned.push_back({first, l.entryCount == 1 ? 0 : l.entryCount});
    }
    if (entry.pieceCount == 0)
        return;
    // Pointers only once the views stop moving.
    for (const Planned &p : planned)
        flat_.push_back({views_.data() + p.first, static_cast<std::uint32_t>(p.count)});
}

std::string NameMaker::compose(RandomSource &random) const
{
    std::string name(maxLength_, '\0');
    const char *end = write(name.data(), random);
    name.resize(static_cast<std::size_t>(end - name.data()));
    return name;
}

bool SomeDrawPasses(const NameMaker &maker, int draws)
{
    ClockRandom random(1);
    std::string name(maker.maxLength(), '\0');
    for (int i = 0; i < draws; ++i) {
        char *end = maker.style().write(maker.start(), name.data(), random);
        ApplyCapitals(maker.capitals(), name.data(), end);
        if (maker.filters().accepts(std::string_view(name.data(), static_cast<std::size_t>(end - name.data()))))
            return true;
    }
    return false;
}

std::string NameMaker::filterGaveUp()
{
    return "I filtri dello stile scartano quasi tutti i nomi: nessun nome trovato in "
           + std::to_string(limits::kFilterTries) + " tentativi";
}

} // namespace orvaldi
