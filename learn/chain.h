// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What the examples say about their letters, as a graph of states: a state
// is the last letters written (as many as the examples have seen before a
// letter, up to the context asked for) and the run of one kind of letter in
// progress. From each state, the letters that may follow with their chances
// and the chance of ending there. Chances back off to shorter contexts where
// a context was seen rarely, so names are not only the examples' own
// spellings; a letter that would make a run the examples never have (at the
// start, inside or at the end), or a letter three times in a row, is not a
// way out of a state at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvaldi::learn {

class LetterChain {
public:
    struct Next {
        unsigned char letter;
        std::uint32_t to;
        double chance;
    };
    struct State {
        std::string context; // the letters it remembers, oldest first
        std::vector<Next> next;
        double end = 0;      // 0 where a name may not end
    };

    // names: lower case, Windows-1252, each at least one character.
    // context: letters remembered, 1 to 4. backoff: how readily a context
    // lends chances to letters only shorter contexts have seen.
    LetterChain(const std::vector<std::string> &names, int context, double backoff = 1.0);

    static constexpr std::uint32_t kStart = 0;
    const std::vector<State> &states() const { return states_; }

private:
    std::vector<State> states_;
};

} // namespace orvaldi::learn
