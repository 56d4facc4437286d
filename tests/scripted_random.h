// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "random_source.h"

#include <deque>
#include <stdexcept>
#include <vector>

// Hands out the draws a test chose, in order, and remembers how many were taken.
class ScriptedRandom final : public orvaldi::RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> values) { push(values); }

    void push(const std::vector<double> &values) { queue_.insert(queue_.end(), values.begin(), values.end()); }
    // Value handed out once the script runs dry.
    void setFallback(double r) { fallback_ = r; hasFallback_ = true; }
    int taken() const { return taken_; }
    std::size_t left() const { return queue_.size(); }

    double next() override
    {
        ++taken_;
        if (queue_.empty()) {
            if (!hasFallback_)
                throw std::logic_error("script ran out of draws");
            return fallback_;
        }
        const double r = queue_.front();
        queue_.pop_front();
        return r;
    }

private:
    std::deque<double> queue_;
    double fallback_ = 0;
    bool hasFallback_ = false;
    int taken_ = 0;
};

// The draw that lands on slot k (1-based) of a table of n slots.
inline double drawFor(int k, int n) { return (k - 1 + 0.5) / n; }
