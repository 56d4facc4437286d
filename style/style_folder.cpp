// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "style_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace orvaldi {
namespace {

// Finds the style files a user can choose from. StyleFolders turns environment variables into a
// list of folders, the user's own first, and FindStyleFiles scans them in that order, so the order
// decides which of two files with one stem is kept. An unset variable and an empty one are treated
// alike. Paths are handled as UTF-8 strings outside std::filesystem.
std::string env(const char *name)
{
    const char *v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string narrow(const std::filesystem::path &p)
{
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

} // namespace

// The folders are not checked for existence here.
std::vector<std::string> StyleFolders()
{
    std::vector<std::string> folders;
#ifdef _WIN32
    if (const std::string appData = env("APPDATA"); !appData.empty())
        folders.push_back(appData + "\\orvaldi\\stili");
#else
    // Relative entries are to be ignored, as the base directory rules say.
    std::string home = env("XDG_DATA_HOME");
    // If HOME is empty too, home ends up empty and no personal folder is added.
    if (home.empty() || home[0] != '/') {
        const std::string h = env("HOME");
        home = h.empty() ? std::string() : h + "/.local/share";
    }
    if (!home.empty())
        folders.push_back(home + "/orvaldi/stili");
    std::string dirs = env("XDG_DATA_DIRS");
    if (dirs.empty())
        dirs = "/usr/local/share:/usr/share";
    std::size_t at = 0;
    // The <= lets the piece after the last colon be read. For "/a:/b", at goes 0, 3, 6 and stops.
    while (at <= dirs.size()) {
        std::size_t end = dirs.find(':', at);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string d = dirs.substr(at, end - at);
        if (!d.empty() && d[0] == '/')
            folders.push_back(d + "/orvaldi/stili");
        at = end + 1;
    }
#endif
    return folders;
}

std::vector<StyleFileEntry> FindStyleFiles()
{
    namespace fs = std::filesystem;
    std::vector<StyleFileEntry> found;
    std::set<std::string> stems;
    for (const std::string &folder : StyleFolders()) {
        // With an error code a missing or unreadable folder ends its own loop instead of throwing,
        // and the next folder is tried.
        std::error_code ec;
        fs::directory_iterator it(fs::path(std::u8string(folder.begin(), folder.end())), ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            const fs::path &p = it->path();
            // The comparison minds case: "elfi.TXT" is passed over.
            if (p.extension() != ".txt")
                continue;
            // Separate from ec, so trouble with one file does not end the listing.
            std::error_code fileError;
            if (!it->is_regular_file(fileError))
                continue;
            const std::string stem = narrow(p.stem());
            // Comes after the file test, so a directory called "elfi.txt" does not claim the stem.
            if (stem.empty() || !stems.insert(stem).second)
                continue;
            StyleFileEntry e;
            e.path = narrow(p);
            e.stem = stem;
            e.size = static_cast<std::uint64_t>(it->file_size(fileError));
            const auto when = it->last_write_time(fileError);
            e.stamp = fileError ? 0 : static_cast<std::int64_t>(when.time_since_epoch().count());
            found.push_back(std::move(e));
        }
    }
    std::sort(found.begin(), found.end(), [](const StyleFileEntry &a, const StyleFileEntry &b) { return a.stem < b.stem; });
    return found;
}

} // namespace orvaldi
