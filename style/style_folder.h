// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Where a game master's style files live, for the window and orvaldi-nomi
// alike: $XDG_DATA_HOME/orvaldi/stili (~/.local/share when unset), then
// orvaldi/stili under each folder of $XDG_DATA_DIRS (/usr/local/share and
// /usr/share when unset); %APPDATA%\orvaldi\stili on Windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvaldi {

struct StyleFileEntry {
    std::string path;
    std::string stem;      // file name without ".txt": the style's word on the command line
    std::int64_t stamp = 0; // last change, to read a changed file again
    std::uint64_t size = 0;
};

std::vector<std::string> StyleFolders();
// Every "*.txt" in the folders; a stem found in an earlier folder hides the
// same stem in later ones. Sorted by stem. Folders that do not exist are skipped.
std::vector<StyleFileEntry> FindStyleFiles();

} // namespace orvaldi
