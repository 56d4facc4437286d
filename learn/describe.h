// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What a learned style says about itself: the header of its file.
#pragma once

#include "learn.h"

#include <string>
#include <vector>

namespace orvaldi::learn {

std::vector<std::string> HeaderLines(const std::vector<ExampleFile> &files, const ExampleFile *surnames,
                                     const LearnOptions &options, const Learned &learned,
                                     std::size_t shortest, std::size_t longest);

} // namespace orvaldi::learn
