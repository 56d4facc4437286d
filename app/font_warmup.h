// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <thread>

namespace orvaldi {

// Reads the system's font configuration on a second thread while the
// application connects to the display: the first caption measured would
// otherwise wait for it on the way to the first paint.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { Wait(); }
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;
    // Returns once the configuration is loaded; call before any text is measured.
    void Wait();

private:
    std::thread thread_;
};

} // namespace orvaldi
