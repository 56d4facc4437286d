// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "style_builder.h"

#include "fnv1a.h"

#include <algorithm>
#include <numeric>

namespace orvaldi {
namespace {

// Each text with its length first, so no two different lists of texts run
// together into the same bytes.
void hashText(Fnv1a &f, std::string_view text)
{
    f.number(text.size());
    f.bytes(text);
}

// Feeds one list's entries to the hash. A reference to a named list goes in by name only, as
// fingerprint hashes that list's content on its own turn; an inline choice has no name, so its
// content is hashed in place and the recursion follows inline choices alone.
void hashList(Fnv1a &f, const std::vector<StyleBuilder::List> &lists, std::uint32_t l)
{
    const StyleBuilder::List &list = lists[l];
    f.number(list.entries.size());
    for (const StyleBuilder::Entry &e : list.entries) {
        // The weight goes in as the draft holds it, before finish divides by the common divisor,
        // so 1 and 2 feed other bytes than 2 and 4.
        f.number(e.weight);
        // Adjacent texts are one text, and an empty one is none, as the
        // style draws them: "[a] ^2" and "[a]^2" mean the same.
        std::string text;
        for (const StyleBuilder::Piece &p : e.pieces) {
            if (p.list == Style::kNoList) {
                text += p.text;
                continue;
            }
            if (!text.empty()) {
                // The tag byte tells kinds apart: the text "x" and a reference to a list named "x"
                // would otherwise feed the same bytes.
                f.byte('t');
                hashText(f, text);
                text.clear();
            }
            if (!lists[p.list].name.empty()) {
                f.byte('r');
                hashText(f, lists[p.list].name);
            } else {
                f.byte('{');
                hashList(f, lists, p.list);
            }
        }
        if (!text.empty()) {
            f.byte('t');
            hashText(f, text);
        }
        f.byte(';');
    }
}

} // namespace

std::uint32_t StyleBuilder::fingerprint(std::string_view settings) const
{
    Fnv1a f;
    hashText(f, settings);
    std::vector<std::uint32_t> named;
    for (std::uint32_t l = 0; l < lists_.size(); ++l)
        if (!lists_[l].name.empty())
            named.push_back(l);
    // Sorted by name, so the order in which lists were added does not change the fingerprint.
    // Lines and columns are left out of it too.
    std::sort(named.begin(), named.end(), [&](std::uint32_t a, std::uint32_t b) { return lists_[a].name < lists_[b].name; });
    for (std::uint32_t l : named) {
        hashText(f, lists_[l].name);
        hashList(f, lists_, l);
    }
    return f.folded32();
}

// The index returned is what pieces and variants refer to. finish keeps the lists in this order,
// so it stays valid in the finished style, and a list may be referred to before its entries are
// added.
std::uint32_t StyleBuilder::addList(std::string name, int line, int column)
{
    lists_.push_back(List{std::move(name), line, column, {}});
    return static_cast<std::uint32_t>(lists_.size() - 1);
}

void StyleBuilder::addEntry(std::uint32_t list, Entry entry) { lists_[list].entries.push_back(std::move(entry)); }

// Flattens the drafts into the style's shared arrays. Each list's entries, and each entry's
// pieces, must end up side by side, since they are found by a first index and a count.
std::shared_ptr<Style> StyleBuilder::finish(std::uint32_t output)
{
    auto s = std::make_shared<Style>();
    s->output_ = output;
    for (const List &draft : lists_) {
        Style::List l;
        l.name = draft.name;
        l.line = draft.line;
        l.column = draft.column;
        l.firstEntry = static_cast<std::uint32_t>(s->entries_.size());
        l.entryCount = static_cast<std::uint32_t>(draft.entries.size());
        l.firstCumulative = static_cast<std::uint32_t>(s->cumulative_.size());
        // gcd(0, w) is w, so zero is the neutral start. Weights 20000 and 5000 give 5000 and are
        // stored as 4 and 1.
        std::uint64_t g = 0;
        for (const Entry &e : draft.entries)
            g = std::gcd(g, e.weight);
        double running = 0;
        for (const Entry &e : draft.entries) {
            // Adjacent texts become one, so a plain entry is a single copy.
            std::vector<Piece> pieces;
            // An empty text is dropped, or adds nothing to the text before it: "a", "", "b", [x]
            // leaves "ab", [x].
            for (const Piece &p : e.pieces) {
                if (p.list == Style::kNoList && !pieces.empty() && pieces.back().list == Style::kNoList)
                    pieces.back().text += p.text;
                else if (p.list != Style::kNoList || !p.text.empty())
                    pieces.push_back(p);
            }
            Style::Entry out;
            // The divisor is zero only when every weight is zero; each entry then counts as 1, and
            // no division by zero happens.
            const std::uint64_t weight = g ? e.weight / g : 1;
            const bool plain = pieces.empty() || (pieces.size() == 1 && pieces[0].list == Style::kNoList);
            if (plain) {
                out.offset = static_cast<std::uint32_t>(s->pool_.size());
                out.length = pieces.empty() ? 0 : static_cast<std::uint32_t>(pieces[0].text.size());
                if (!pieces.empty())
                    s->pool_ += pieces[0].text;
            } else {
                out.firstPiece = static_cast<std::uint32_t>(s->pieces_.size());
                out.pieceCount = static_cast<std::uint32_t>(pieces.size());
                for (const Piece &p : pieces) {
                    Style::Piece sp;
                    sp.list = p.list;
                    if (p.list == Style::kNoList) {
                        sp.offset = static_cast<std::uint32_t>(s->pool_.size());
                        sp.length = static_cast<std::uint32_t>(p.text.size());
                        s->pool_ += p.text;
                    }
                    s->pieces_.push_back(sp);
                }
            }
            // With weights 4 and 1 the running sums are 4 and 5. A draw of 0.9 gives x = 4.5, one
            // sum is at or below it, and weightedSlot returns the second entry.
            running += static_cast<double>(weight);
            s->cumulative_.push_back(running);
            s->weights_.push_back(weight);
            s->entries_.push_back(out);
        }
        l.total = running;
        // On an empty list all_of is true without calling the test, so front() is not reached.
        l.uniform = std::all_of(draft.entries.begin(), draft.entries.end(),
                                [&](const Entry &e) { return e.weight == draft.entries.front().weight; });
        s->lists_.push_back(l);
    }

    measure(*s);
    return s;
}

// Works with an explicit stack: a list stays on it until all the lists it draws from are measured,
// then is looked at again and settled. References must not form a cycle, or a list in it would
// never be ready.
void StyleBuilder::measure(Style &s)
{
    // Shortest and longest name of each list, deepest lists first.
    const std::size_t n = s.lists_.size();
    constexpr std::uint32_t kUnset = 0xFFFFFFFFu;
    // Lengths are capped here, below kUnset, so a measured list can't be taken for an unmeasured
    // one.
    constexpr std::uint32_t kHuge = 0x7FFFFFFFu;
    s.maxLength_.assign(n, kUnset);
    s.minLength_.assign(n, kUnset);
    std::vector<std::uint32_t> stack;
    for (std::uint32_t root = 0; root < n; ++root) {
        if (s.maxLength_[root] != kUnset)
            continue;
        stack.push_back(root);
        while (!stack.empty()) {
            const std::uint32_t l = stack.back();
            bool ready = true;
            const Style::List &list = s.lists_[l];
            for (std::uint32_t e = list.firstEntry; e < list.firstEntry + list.entryCount; ++e) {
                const Style::Entry &entry = s.entries_[e];
                if (entry.plain())
                    continue;
                for (std::uint32_t p = entry.firstPiece; p < entry.firstPiece + entry.pieceCount; ++p) {
                    const std::uint32_t sub = s.pieces_[p].list;
                    if (sub != Style::kNoList && s.maxLength_[sub] == kUnset) {
                        // A list used by two pieces may be pushed twice; the check after the pop
                        // discards the second copy.
                        stack.push_back(sub);
                        ready = false;
                    }
                }
            }
            if (!ready)
                continue;
            stack.pop_back();
            if (s.maxLength_[l] != kUnset)
                continue;
            // The shortest starts at the cap so that the first entry lowers it; an empty list gets
            // 0 for both.
            std::uint64_t longest = 0, shortest = list.entryCount ? kHuge : 0;
            for (std::uint32_t e = list.firstEntry; e < list.firstEntry + list.entryCount; ++e) {
                const Style::Entry &entry = s.entries_[e];
                std::uint64_t hi = 0, lo = 0;
                if (entry.plain()) {
                    hi = lo = entry.length;
                } else {
                    for (std::uint32_t p = entry.firstPiece; p < entry.firstPiece + entry.pieceCount; ++p) {
                        const Style::Piece &piece = s.pieces_[p];
                        // A text of 4 bytes beside a list of 3 to 7 bytes gives hi = 11 and lo =
                        // 7. The sums are 64 bits wide, so they are capped only after adding.
                        hi += piece.list == Style::kNoList ? piece.length : s.maxLength_[piece.list];
                        lo += piece.list == Style::kNoList ? piece.length : s.minLength_[piece.list];
                    }
                }
                longest = std::max(longest, std::min<std::uint64_t>(hi, kHuge));
                shortest = std::min(shortest, std::min<std::uint64_t>(lo, kHuge));
            }
            s.maxLength_[l] = static_cast<std::uint32_t>(longest);
            s.minLength_[l] = static_cast<std::uint32_t>(shortest);
        }
    }
}

// Copies the style and rewrites only its texts. Lists, weights and indexes stay the same, so the
// same random numbers choose the same entries. Filters and particles are copied without recoding.
std::shared_ptr<const Style> StyleBuilder::recoded(const Style &style, const Recode &recode)
{
    auto s = std::make_shared<Style>(style);
    s->pool_.clear();
    auto moved = [&](std::uint32_t &offset, std::uint32_t &length) {
        // Reads from the source style, as the copy's pool is being rebuilt; offset and length
        // still point into the old pool until the lines below replace them.
        const std::string text = recode(style.text(offset, length));
        offset = static_cast<std::uint32_t>(s->pool_.size());
        length = static_cast<std::uint32_t>(text.size());
        s->pool_ += text;
    };
    // Entries with pieces are passed over: their texts belong to the pieces, moved in the next
    // loop.
    for (Style::Entry &entry : s->entries_)
        if (entry.plain())
            moved(entry.offset, entry.length);
    for (Style::Piece &piece : s->pieces_)
        if (piece.list == Style::kNoList)
            moved(piece.offset, piece.length);
    // Recoding can change byte lengths ("ì" is one byte in Windows-1252 and two in UTF-8), and
    // buffers are sized from these figures.
    measure(*s);
    return s;
}

void StyleBuilder::settle(Style &style, std::string name, std::vector<Style::Variant> variants, Capitals capitals,
                          StyleFilters filters, std::uint32_t fingerprint, const std::vector<std::string> &particles)
{
    // Starts again from the standard words, so a second call replaces earlier additions instead of
    // piling them up.
    style.particles_ = StandardParticles();
    style.particles_.insert(style.particles_.end(), particles.begin(), particles.end());
    // unique removes only neighbours that are equal, so the sort must come first; ApplyCapitals
    // also expects the words sorted.
    std::sort(style.particles_.begin(), style.particles_.end());
    style.particles_.erase(std::unique(style.particles_.begin(), style.particles_.end()), style.particles_.end());
    style.name_ = std::move(name);
    style.variants_ = std::move(variants);
    style.capitals_ = capitals;
    style.filters_ = std::move(filters);
    style.fingerprint_ = fingerprint;
}

} // namespace orvaldi
