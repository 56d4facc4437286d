// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The style-file reader, shared by its files: lines and settings
// (style_parse.cpp, style_parse_settings.cpp), entries
// (style_parse_entries.cpp) and the checks that need the whole file
// (style_resolve.cpp). Private to the engine.
#pragma once

#include "style.h"
#include "style_builder.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvaldi::parse {

inline constexpr std::string_view kSettings = "orvaldi";

// Unicode -> Windows-1252, or -1 for a character it cannot hold.
int toCp1252(char32_t c);
std::string hex(char32_t c);
inline bool isNameStart(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool isNameChar(char32_t c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
inline bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }
std::string utf8(const std::u32string &s, std::size_t from = 0, std::size_t to = std::u32string::npos);
// The closest of the names, if close enough to be a likely typo.
std::string nearest(std::string_view word, const std::vector<std::string> &names);

struct Line {
    int number = 0;
    std::u32string text; // comment and trailing blanks cut
    std::size_t indent = 0;
};

// A weight: an integer or a decimal of at most four places, scaled by 10^4.
std::optional<std::uint64_t> parseWeight(const std::u32string &s, std::size_t from, std::size_t to);

class Parser {
public:
    Parser(std::string file) : file_(std::move(file)) {}

    StyleLoad run(std::string_view bytes, const std::string &defaultName);

private:
    struct Ref {
        std::string name;
        int line, column;
    };
    static constexpr std::uint32_t kPending = Style::kNoList - 1;

    void problem(int line, int column, std::string message, std::string hint = {})
    {
        problems_.push_back({file_, line, column, std::move(message), std::move(hint)});
    }

    std::vector<Line> splitLines(std::string_view bytes);
    void readSetting(const Line &line);
    // The settings as the fingerprint reads them: what they say, not how.
    std::string settingsText() const;
    // Parses s[at..to) into pieces of an entry of list `list`; stops at any
    // of the stop characters at this depth. Returns where it stopped.
    std::size_t readSequence(const Line &line, std::size_t at, std::size_t to, std::uint32_t list,
                             std::size_t entry, std::vector<StyleBuilder::Piece> &pieces, std::size_t depth,
                             bool inChoice);
    std::size_t readChoice(const Line &line, std::size_t open, std::size_t to, std::uint32_t list,
                           std::size_t entry, std::vector<StyleBuilder::Piece> &pieces, std::size_t depth);
    void readEntry(const Line &line, std::uint32_t list);
    // What list-generator sites write that this format does not, each refused
    // with what to write instead (style_parse_foreign.cpp). A line at column
    // 1 that names no list: true when the lines indented under it are its
    // own and go unread.
    bool refuseTopLine(const Line &line);
    // [inside] that is no list's name; inside is t[from, to).
    void refuseReference(const Line &line, std::size_t open, std::size_t from, std::size_t to);
    // A method of the sites (".titleCase") at `at`: where it ends, or `at`.
    std::size_t skipMethod(const Line &line, std::size_t at, std::size_t to);
    // HTML at `at` (a tag or an entity): where it ends, or `at` when there is none.
    std::size_t skipHtml(const Line &line, std::size_t at, std::size_t to);
    // No list output: at the list that was meant, if one was; otherwise
    // told last, after what may have caused it.
    void refuseMissingOutput(const std::vector<std::string> &names);
    void addText(std::vector<StyleBuilder::Piece> &pieces, char c)
    {
        if (pieces.empty() || pieces.back().list != Style::kNoList)
            pieces.push_back({});
        pieces.back().text += c;
    }
    bool countEntry(const Line &line, std::size_t at)
    {
        if (++entries_ > limits::kEntries) {
            if (entries_ == limits::kEntries + 1)
                problem(line.number, static_cast<int>(at + 1), "troppe voci",
                        "al massimo " + std::to_string(limits::kEntries) + " voci e opzioni");
            return false;
        }
        return true;
    }
    std::uint32_t newList(std::string name, int line, int column)
    {
        if (builder_.lists().size() >= limits::kLists) {
            if (!listsFull_)
                problem(line, column, "troppe liste", "al massimo " + std::to_string(limits::kLists) + " liste e scelte tra graffe");
            listsFull_ = true;
        }
        return builder_.addList(std::move(name), line, column);
    }
    std::shared_ptr<Style> resolve();
    // The texts of the list that "nomi esclusi" names, into the filters.
    void readExcludedNames(const std::vector<std::string> &names);

    std::string file_;
    std::vector<StyleProblem> problems_;
    StyleBuilder builder_;
    std::map<std::string, std::uint32_t> named_;
    std::vector<Ref> refs_;
    std::size_t entries_ = 0;
    bool listsFull_ = false;
    // Settings.
    std::string name_;
    struct VariantSetting {
        std::string label, list;
        int line, column;
    };
    std::vector<VariantSetting> variants_;
    Capitals capitals_ = Capitals::None;
    std::vector<std::string> particles_; // Windows-1252, lower case
    StyleFilters filters_;
    int filterLine_ = 0;
    // "nomi esclusi": the list whose entries no name may be.
    std::optional<Ref> excludedList_;
    std::uint32_t fingerprint_ = 0;
    // A line that meant to be output was refused with its own hint.
    bool outputMeant_ = false;
    std::optional<StyleProblem> missingOutput_;
    int htmlLine_ = 0; // HTML is told once a line
};


} // namespace orvaldi::parse
