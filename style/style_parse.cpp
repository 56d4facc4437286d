// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Reading a style file. Every problem is collected with its place, so a
// game master fixes a file in one go; a file with any problem gives no style.
#include "style_parser.h"

#include "text_input.h"

#include <algorithm>
#include <cstdio>

namespace orvaldi {
namespace parse {
namespace {

// Turns the bytes of a style file into a Style or a list of problems. LoadStyleFile reads the file
// and takes a default name from its path, ParseStyle refuses what is not text, and Parser::run
// does the rest. run has splitLines decode and trim the lines, then sorts them by indentation: an
// unindented line opens a list or the settings, an indented one belongs to whatever was opened
// last. References are resolved only after the last line, so a list may be used above the place
// where it is written. Problems gather in the parser along the way, and a style is handed out only
// when there are none.
enum IndentKind { kSpaces, kTabs, kMixed };

// An empty indentation counts as spaces.
IndentKind indentKind(const std::u32string &indent)
{
    const bool tabs = indent.find(U'\t') != std::u32string::npos;
    const bool spaces = indent.find(U' ') != std::u32string::npos;
    return tabs && spaces ? kMixed : tabs ? kTabs : kSpaces;
}

// The indentation in words for a problem's advice: one tab gives "una tabulazione", four spaces "4
// spazi". A mixture is named without a count.
std::string indentWords(const std::u32string &indent)
{
    const std::size_t n = indent.size();
    switch (indentKind(indent)) {
    case kSpaces: return n == 1 ? "uno spazio" : std::to_string(n) + " spazi";
    case kTabs: return n == 1 ? "una tabulazione" : std::to_string(n) + " tabulazioni";
    default: return "tabulazioni e spazi";
    }
}

} // namespace

// Returns only lines with something on them, so each has a non-blank character at its indent and
// text[0] can be read. A byte order mark is skipped, and both "\n" and "\r\n" end a line.
std::vector<Line> Parser::splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t at = 0;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        at = 3;
    int number = 0;
    while (at < bytes.size() || (at == bytes.size() && false)) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view raw = bytes.substr(at, end - at);
        at = end + 1;
        // Counted before blank lines are dropped, so numbers match what an editor shows.
        ++number;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        Line line;
        line.number = number;
        // Decode, reporting bytes that are not UTF-8 at their column.
        bool bad = false;
        for (std::size_t i = 0; i < raw.size();) {
            const auto b = static_cast<unsigned char>(raw[i]);
            char32_t c = 0;
            // The lead byte gives the first bits and how many bytes follow. For C3 A8, C3 leaves 3
            // with one byte to come, and (3 << 6) | 0x28 is E8, "è".
            int extra = 0;
            if (b < 0x80) {
                c = b;
            } else if (b >= 0xC2 && b <= 0xDF) {
                c = b & 0x1F;
                extra = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                c = b & 0x0F;
                extra = 2;
            } else if (b >= 0xF0 && b <= 0xF4) {
                c = b & 0x07;
                extra = 3;
            } else {
                // A continuation byte with no lead, or a lead that valid UTF-8 does not use (C0,
                // C1, F5 and above).
                extra = -1;
            }
            // A character cut short by the end of the line fails here, before the loop below could
            // read past raw.
            bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < raw.size() + (extra == 0 ? 1 : 0);
            for (int k = 1; ok && k <= extra; ++k) {
                const auto t = static_cast<unsigned char>(raw[i + static_cast<std::size_t>(k)]);
                if ((t & 0xC0) != 0x80)
                    ok = false;
                else
                    c = (c << 6) | (t & 0x3F);
            }
            // Refuses longer spellings than needed, surrogates and values past 10FFFF: E0 80 AF
            // would decode to 2F, which one byte can hold. Two-byte forms need no test, as leads
            // start at C2.
            if (ok && ((extra == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF))))
                ok = false;
            if (!ok) {
                // One report per line, at its first bad byte.
                if (!bad)
                    problem(number, static_cast<int>(line.text.size() + 1), "byte non valido in UTF-8",
                            "salva il file in UTF-8");
                bad = true;
                // A stand-in that raises no second problem: the file is refused anyway.
                line.text += U'\x1A';
                // Moves on by a single byte, so a good character right after the bad one is still
                // read.
                ++i;
                continue;
            }
            // One element per character, so columns count characters and not bytes.
            line.text += c;
            i += static_cast<std::size_t>(extra) + 1;
        }
        // Measured before the comment is cut, so a comment counts towards the length.
        if (line.text.size() > limits::kLineChars) {
            problem(number, static_cast<int>(limits::kLineChars + 1), "riga troppo lunga",
                    "al massimo " + std::to_string(limits::kLineChars) + " caratteri");
        }
        // Cut the comment: "//" not escaped.
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            // A backslash and the character after it are skipped as a pair: in "\//x" the first
            // slash is escaped and no comment starts, while in "\\//x" the backslash is the
            // escaped one and the comment does.
            if (line.text[i] == '\\') {
                ++i;
                continue;
            }
            if (line.text[i] == '/' && i + 1 < line.text.size() && line.text[i + 1] == '/') {
                line.text.resize(i);
                break;
            }
        }
        while (!line.text.empty() && isBlank(line.text.back()))
            line.text.pop_back();
        // An escaped blank at the end was cut with the blank: keep it.
        if (!line.text.empty() && line.text.back() == '\\') {
            // Backslashes pair up from the left, so only an odd run at the end leaves one that
            // escapes the lost blank: one does, two do not.
            std::size_t slashes = 0;
            for (std::size_t i = line.text.size(); i-- > 0 && line.text[i] == '\\';)
                ++slashes;
            if (slashes % 2 == 1 && line.text.size() < raw.size())
                line.text += ' ';
        }
        while (line.indent < line.text.size() && isBlank(line.text[line.indent]))
            ++line.indent;
        if (line.indent == line.text.size())
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}


// Meant for one call per parser: problems and lists build up in its members, and the problems are
// moved out at the end.
StyleLoad Parser::run(std::string_view bytes, const std::string &defaultName)
{
    StyleLoad result;
    // Checked before decoding, so an oversized file costs nothing more and gives this one problem.
    if (bytes.size() > limits::kFileBytes) {
        problem(1, 1, "file troppo grande", "al massimo " + std::to_string(limits::kFileBytes / 1024) + " KiB");
        result.problems = std::move(problems_);
        return result;
    }
    const std::vector<Line> lines = splitLines(bytes);
    constexpr std::uint32_t kNone = Style::kNoList;
    std::uint32_t current = kNone;
    bool inSettings = false, settingsSeen = false, skipping = false;
    // The first entry's indentation and line: the others are measured by it.
    std::u32string entryIndent;
    int entryLine = 0;
    std::map<std::string, int> firstLine;
    for (const Line &line : lines) {
        const std::u32string &t = line.text;
        if (line.indent == 0) {
            const int col = 1;
            // Every unindented line closes what was open, so no list inherits the indentation of
            // the one before.
            current = kNone;
            inSettings = false;
            entryIndent.clear();
            bool ident = isNameStart(t[0]);
            for (char32_t c : t)
                ident = ident && isNameChar(c);
            if (!ident) {
                // A line that is not a name still opens a nameless list. refuseTopLine then
                // decides whether the lines under it are read or skipped.
                current = newList(std::string(), line.number, col);
                skipping = refuseTopLine(line);
                continue;
            }
            skipping = false;
            const std::string name = utf8(t);
            if (name == kSettings) {
                // A second settings block is reported but still read, so its own problems show up
                // too.
                if (settingsSeen)
                    problem(line.number, col, "lista orvaldi definita due volte", "la prima alla riga " + std::to_string(firstLine[name]));
                settingsSeen = true;
                firstLine[name] = line.number;
                inSettings = true;
                continue;
            }
            if (auto it = named_.find(name); it != named_.end()) {
                problem(line.number, col, "lista \"" + name + "\" definita due volte",
                        "la prima alla riga " + std::to_string(builder_.lists()[it->second].line));
                // Its entries are read, for their own problems, into a list no one uses.
                current = newList(std::string(), line.number, col);
                continue;
            }
            // Known by name from here on; a later line with the same name is caught above.
            current = newList(name, line.number, col);
            named_[name] = current;
            continue;
        }
        if (inSettings) {
            readSetting(line);
            continue;
        }
        if (skipping)
            continue;
        // Reached only before the first unindented line, since each of those opens a list or the
        // settings.
        if (current == kNone) {
            problem(line.number, static_cast<int>(line.indent + 1), "voce fuori da una lista",
                    "scrivi prima, senza rientro, il nome della lista");
            continue;
        }
        if (entryIndent.empty()) {
            entryIndent = t.substr(0, line.indent);
            entryLine = line.number;
        }
        // Only lines indented further than the first entry are questioned. After a first entry
        // with one tab, four spaces are longer but of another kind, so the advice is about mixing;
        // two tabs are of the same kind and read as a nested list.
        if (line.indent > entryIndent.size()) {
            const std::u32string indent = t.substr(0, line.indent);
            if (indentKind(indent) != indentKind(entryIndent) || indentKind(indent) == kMixed)
                problem(line.number, 1, "rientro misto di tabulazioni e spazi",
                        "la prima voce della lista, alla riga " + std::to_string(entryLine) + ", è rientrata con "
                            + indentWords(entryIndent) + ", questa con " + indentWords(indent)
                            + ": rientra tutte le voci allo stesso modo");
            else
                problem(line.number, static_cast<int>(line.indent + 1), "liste annidate non sono supportate",
                        "scrivi la sottolista come lista a sé e usala con [nome]");
            continue;
        }
        readEntry(line, current);
    }

    // Runs even after problems, so that bad references are reported in the same go.
    std::shared_ptr<Style> style = resolve();
    // Resolving reports problems after the lines were read, so they are put back in file order.
    // Being stable, the sort keeps problems at one place in the order they were found.
    std::stable_sort(problems_.begin(), problems_.end(), [](const StyleProblem &a, const StyleProblem &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    // A missing output is told last: what else is wrong is more often its cause.
    if (missingOutput_)
        problems_.push_back(std::move(*missingOutput_));
    result.problems = std::move(problems_);
    if (result.problems.empty() && style) {
        // A list code made from a file that means something else is refused;
        // one saved another way still reads.
        fingerprint_ = builder_.fingerprint(settingsText());
        // A name set while parsing wins over the caller's default.
        StyleBuilder::settle(*style, name_.empty() ? defaultName : name_, style->variants(), capitals_, filters_, fingerprint_,
                             particles_);
        result.style = std::move(style);
    }
    return result;
}


} // namespace parse

// A refusal is returned alone, without parsing. Otherwise each call gets a new parser, so nothing
// carries over between files.
StyleLoad ParseStyle(std::string_view bytes, const std::string &file, const std::string &defaultName)
{
    if (auto refusal = RefuseAsText(bytes, file))
        return {nullptr, {std::move(*refusal)}};
    return parse::Parser(file).run(bytes, defaultName);
}

// The default name is the file name without its folder and ".txt": "stili/elfi.txt" gives "elfi".
// Both kinds of slash are recognised on every system, and a file called just ".txt" keeps its
// name, so the default is not empty.
StyleLoad LoadStyleFile(const std::string &path)
{
    std::string stem = path;
    if (const auto slash = stem.find_last_of("/\\"); slash != std::string::npos)
        stem.erase(0, slash + 1);
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".txt") == 0)
        stem.resize(stem.size() - 4);
    // A file that cannot be read comes back as a problem in the result, like a mistake in its
    // text.
    UserFile file = ReadUserFile(path, limits::kFileBytes);
    if (file.problem)
        return {nullptr, {std::move(*file.problem)}};
    return ParseStyle(file.bytes, path, stem);
}

} // namespace orvaldi
