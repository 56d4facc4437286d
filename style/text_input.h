// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Files a game master hands in (style files, lists of example names), looked
// at before any syntax: what is not text at all is refused in one line, not
// as a column of errors over raw bytes.
#pragma once

#include "style.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvaldi {

// A file's bytes, at most maxBytes + 1 of them (so the caller can tell a
// file over the limit), or why it could not be read: a folder, a file that
// cannot be opened.
struct UserFile {
    std::string bytes;
    std::optional<StyleProblem> problem;
};
// Paths are UTF-8 on every system.
UserFile ReadUserFile(const std::string &path, std::size_t maxBytes);

// A problem at 1:1 when the bytes are UTF-16 or UTF-32 (Notepad's
// "Unicode") or not text at all; nothing when they may be read as text.
std::optional<StyleProblem> RefuseAsText(std::string_view bytes, const std::string &file);

bool IsUtf8(std::string_view bytes);

} // namespace orvaldi
