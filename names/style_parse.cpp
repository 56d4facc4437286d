// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Reading a style file. Every problem is collected with its place, so a
// game master fixes a file in one go; a file with any problem gives no style.
#include "style.h"
#include "style_builder.h"

#include <algorithm>
#include <fstream>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace orvaldi {
namespace {

// Turns the bytes of a style file into a linked Style, or into a list of problems with line and
// column. ParseStyle and LoadStyleFile hand the bytes to a Parser, whose run cuts them into
// decoded lines, sends each line to readSetting or readEntry, and then calls resolve. Entries
// become pieces in a StyleBuilder; a [name] stays pending, so a list may be used before it is
// written, until resolve links it and checks loops, depth, lengths and filters. These steps share
// problems_, and one problem in it is enough to withhold the style.
constexpr std::string_view kSettings = "orvaldi";

// Unicode -> Windows-1252, or -1 for a character it cannot hold.
int toCp1252(char32_t c)
{
    // ASCII and U+00A0 to U+00FF have the same number in both sets. U+0080 to U+009F are left out
    // here and match nothing in the table, so they give -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // Index i stands for byte 0x80 + i: U+2019 sits at index 18 and gives 0x92. A 0 marks a byte
    // without a character; it cannot match by accident, because c == 0 has already returned above.
    static const char32_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i)
        if (high[i] == c)
            return 0x80 + i;
    return -1;
}

// Writes at least four hex digits, so U+00E8 keeps its zeros. The longest code point, U+10FFFF,
// takes 8 characters and fits the buffer.
std::string hex(char32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// Names of lists are plain ASCII: a letter or _ first, then digits too. An accented letter in a
// list name is therefore refused, though it is fine in an entry.
bool isNameStart(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isNameChar(char32_t c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }

// Encodes the characters from..to-1 as UTF-8, for messages, keys and list names. An end past the
// text is clamped, so the default means "to the end", and a from beyond it gives an empty string.
std::string utf8(const std::u32string &s, std::size_t from = 0, std::size_t to = std::u32string::npos)
{
    std::string out;
    to = std::min(to, s.size());
    for (std::size_t i = from; i < to; ++i) {
        const char32_t c = s[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Levenshtein distance with one row instead of a full matrix. Letters are compared without case,
// so "Nome" and "nome" are at distance 0.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diag keeps the value up-left of the current cell. row[j] is overwritten in this pass, so
        // its old value is saved in up first and becomes diag for the next j.
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            const char x = static_cast<char>(std::tolower(static_cast<unsigned char>(a[i - 1])));
            const char y = static_cast<char>(std::tolower(static_cast<unsigned char>(b[j - 1])));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (x == y ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

// The closest of the names, if close enough to be a likely typo.
std::string nearest(std::string_view word, const std::vector<std::string> &names)
{
    std::string best;
    // The extra 1 goes with the strict comparison below: distances up to max(2, length / 3) are
    // accepted. A word of 4 letters may differ by 2, one of 12 letters by 4. With a tie the
    // earlier name wins, and with no match the result is empty.
    std::size_t bestDistance = std::max<std::size_t>(2, word.size() / 3) + 1;
    for (const std::string &n : names) {
        const std::size_t d = editDistance(word, n);
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    return best;
}

// One line that still has content after cutting. number counts the file's physical lines,
// including skipped ones, so messages point to the right place. text holds code points, so index +
// 1 is the column shown to the user; a tab counts as one blank in indent.
struct Line {
    int number = 0;
    std::u32string text; // comment and trailing blanks cut
    std::size_t indent = 0;
};

// A weight: an integer or a decimal of at most four places, scaled by 10^4.
std::optional<std::uint64_t> parseWeight(const std::u32string &s, std::size_t from, std::size_t to)
{
    // "2.5" gives whole 2, frac 5 and one place; padding makes frac 5000 and the result 25000.
    // Point and comma both work, and "2." or ".5" are accepted, but a lone point has no digits and
    // fails. Blanks are refused as well. Zero is returned as 0, and the callers refuse it with a
    // message of its own.
    std::uint64_t whole = 0, frac = 0;
    int places = 0;
    bool digits = false, point = false;
    for (std::size_t i = from; i < to; ++i) {
        const char32_t c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                if (++places > limits::kWeightPlaces)
                    return std::nullopt;
                frac = frac * 10 + (c - '0');
            } else {
                whole = whole * 10 + (c - '0');
                // Checked at each digit, so a long run of digits stops here before whole can
                // overflow.
                if (whole > limits::kWeightTop)
                    return std::nullopt;
            }
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    for (; places < limits::kWeightPlaces; ++places)
        frac *= 10;
    const std::uint64_t w = whole * 10000 + frac;
    // Catches what the check on the whole part lets through: the top value followed by a fraction
    // above zero.
    if (w > limits::kWeightTop * 10000)
        return std::nullopt;
    return w;
}

// Holds the state of one file. The problems are moved out at the end of run and the lists pile up
// in builder_, so each file needs a fresh Parser.
class Parser {
public:
    Parser(std::string file) : file_(std::move(file)) {}

    StyleLoad run(std::string_view bytes, const std::string &defaultName);

private:
    // A [name] as written, with the place of the name. Kept until resolve, when all lists are
    // known and an unknown name can still be reported where it stands.
    struct Ref {
        std::string name;
        int line, column;
    };
    // Marks a piece whose list is not known yet; its ref is then an index into refs_. It must
    // differ from kNoList, which marks a piece of plain text.
    static constexpr std::uint32_t kPending = Style::kNoList - 1;

    void problem(int line, int column, std::string message, std::string hint = {})
    {
        problems_.push_back({file_, line, column, std::move(message), std::move(hint)});
    }

    std::vector<Line> splitLines(std::string_view bytes);
    void readSetting(const Line &line);
    // Parses s[at..to) into pieces of an entry of list `list`; stops at any
    // of the stop characters at this depth. Returns where it stopped.
    std::size_t readSequence(const Line &line, std::size_t at, std::size_t to, std::uint32_t list,
                             std::size_t entry, std::vector<StyleBuilder::Piece> &pieces, std::size_t depth,
                             bool inChoice);
    std::size_t readChoice(const Line &line, std::size_t open, std::size_t to, std::uint32_t list,
                           std::size_t entry, std::vector<StyleBuilder::Piece> &pieces, std::size_t depth);
    void readEntry(const Line &line, std::uint32_t list);
    // Adds one Windows-1252 byte to the text piece being built. A new piece starts at the
    // beginning or after a list, so "ab[c]de" becomes three pieces: text, list, text.
    void addText(std::vector<StyleBuilder::Piece> &pieces, char c)
    {
        if (pieces.empty() || pieces.back().list != Style::kNoList)
            pieces.push_back({});
        pieces.back().text += c;
    }
    // Counts entries and choice options of the whole file together. A false result tells the
    // caller to drop the entry. The message comes only at the first one over the limit, while the
    // count goes on, so a huge file does not repeat it.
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
    // Adds the list even when the limit is passed, so callers get a usable number and reading can
    // go on to find other problems. The recorded problem already keeps the file from giving a
    // style. listsFull_ limits the message to one.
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

    // The file name is used for nothing but the place shown in problems.
    std::string file_;
    std::vector<StyleProblem> problems_;
    StyleBuilder builder_;
    // Name to list number. Inline choices, lists under a bad name and repeated lists are not in
    // it, so no reference can reach them by name.
    std::map<std::string, std::uint32_t> named_;
    // Pieces hold indices into this vector, so references may be appended but not removed or
    // reordered before resolve.
    std::vector<Ref> refs_;
    std::size_t entries_ = 0;
    bool listsFull_ = false;
    // Settings.
    std::string name_;
    // The list is kept by name, because the settings may come before the list they name; resolve
    // looks it up.
    struct VariantSetting {
        std::string label, list;
        int line, column;
    };
    std::vector<VariantSetting> variants_;
    Capitals capitals_ = Capitals::None;
    StyleFilters filters_;
    // Line of the first lunghezza or escludi setting, 0 while there is none. Filters are judged
    // together at the end, so their shared problem is reported here.
    int filterLine_ = 0;
    std::uint32_t fingerprint_ = 0;
};

std::vector<Line> Parser::splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t at = 0;
    // A UTF-8 byte order mark is skipped, or it would count as the first character of the first
    // list name and make it invalid.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        at = 3;
    int number = 0;
    while (at < bytes.size() || (at == bytes.size() && false)) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view raw = bytes.substr(at, end - at);
        at = end + 1;
        ++number;
        // Files with CR LF and with LF line ends read the same.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        Line line;
        line.number = number;
        // Decode, reporting bytes that are not UTF-8 at their column.
        bool bad = false;
        for (std::size_t i = 0; i < raw.size();) {
            const auto b = static_cast<unsigned char>(raw[i]);
            char32_t c = 0;
            // extra is the number of bytes after the first, or -1 for a byte that cannot start a
            // character. C0 and C1 are excluded because they could only begin overlong forms, and
            // F5 and above lie past U+10FFFF. For "è", bytes C3 A8: 0x03 from the first byte, then
            // (0x03 << 6) | 0x28 = 0xE8.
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
                extra = -1;
            }
            bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < raw.size() + (extra == 0 ? 1 : 0);
            for (int k = 1; ok && k <= extra; ++k) {
                const auto t = static_cast<unsigned char>(raw[i + static_cast<std::size_t>(k)]);
                if ((t & 0xC0) != 0x80)
                    ok = false;
                else
                    c = (c << 6) | (t & 0x3F);
            }
            // The byte patterns alone admit more than UTF-8 allows: overlong forms of three or
            // four bytes, surrogates, and values above U+10FFFF. They are refused here, once the
            // value is known.
            if (ok && ((extra == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF))))
                ok = false;
            if (!ok) {
                // One message per line is enough: a file saved in another encoding would otherwise
                // give one for each accented letter.
                if (!bad)
                    problem(number, static_cast<int>(line.text.size() + 1), "byte non valido in UTF-8",
                            "salva il file in UTF-8");
                bad = true;
                // A stand-in that raises no second problem: the file is refused anyway.
                line.text += U'\x1A';
                // Moves one byte on, not the whole expected length, so a valid character right
                // after a broken one is still decoded.
                ++i;
                continue;
            }
            line.text += c;
            i += static_cast<std::size_t>(extra) + 1;
        }
        // Measured before the comment is cut, so a long comment counts too. The column is that of
        // the first character too many.
        if (line.text.size() > limits::kLineChars) {
            problem(number, static_cast<int>(limits::kLineChars + 1), "riga troppo lunga",
                    "al massimo " + std::to_string(limits::kLineChars) + " caratteri");
        }
        // Cut the comment: "//" not escaped.
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            // Skips the escaped character, so "\/" cannot open a comment. In "\\//" the first pair
            // is an escaped backslash, and the comment starts after it. A text that needs two
            // slashes has to escape one of them.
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
            std::size_t slashes = 0;
            for (std::size_t i = line.text.size(); i-- > 0 && line.text[i] == '\\';)
                ++slashes;
            if (slashes % 2 == 1 && line.text.size() < raw.size())
                line.text += ' ';
        }
        while (line.indent < line.text.size() && isBlank(line.text[line.indent]))
            ++line.indent;
        // Blank lines and lines with just a comment are dropped here, though already counted in
        // number. The remaining lines have at least one character, which run relies on when it
        // looks at t[0].
        if (line.indent == line.text.size())
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

void Parser::readSetting(const Line &line)
{
    const std::u32string &t = line.text;
    // The first "=" separates key and value, so a value may contain further ones. Blanks around
    // both are dropped; those at the end of the line are already gone.
    const std::size_t eq = t.find('=', line.indent);
    const int col = static_cast<int>(line.indent + 1);
    if (eq == std::u32string::npos) {
        problem(line.number, col, "impostazione senza \"=\"", "scrivi ad esempio: nome = Nomi nordici");
        return;
    }
    std::size_t keyEnd = eq;
    while (keyEnd > line.indent && isBlank(t[keyEnd - 1]))
        --keyEnd;
    std::size_t v = eq + 1;
    while (v < t.size() && isBlank(t[v]))
        ++v;
    const std::string key = utf8(t, line.indent, keyEnd);
    const std::string value = utf8(t, v);
    const int valueCol = static_cast<int>(v + 1);
    // Converts t[from..to) and reports each character outside Windows-1252, not just the first.
    // Callers that need just the check pass a string they throw away, since the style's name and
    // the labels are kept in UTF-8.
    auto cp1252Value = [&](std::size_t from, std::size_t to, std::string &out) {
        bool ok = true;
        for (std::size_t i = from; i < to; ++i) {
            const int b = toCp1252(t[i]);
            if (b < 0) {
                problem(line.number, static_cast<int>(i + 1),
                        "carattere " + hex(t[i]) + " (" + utf8(t, i, i + 1) + ") fuori da Windows-1252",
                        "i nomi restano in Windows-1252 come le liste della finestra");
                ok = false;
            } else {
                out += static_cast<char>(b);
            }
        }
        return ok;
    };
    // A repeated nome replaces the earlier one, as do maiuscole and lunghezza; escludi adds to
    // what is there.
    if (key == "nome") {
        std::string ignored;
        if (value.empty())
            problem(line.number, valueCol, "nome vuoto");
        else if (cp1252Value(v, t.size(), ignored))
            name_ = value;
    } else if (key.rfind("variante", 0) == 0 && (key.size() == 8 || isBlank(static_cast<unsigned char>(key[8])))) {
        // Skips "variante" itself, 8 characters; what follows the blanks is the label, which may
        // contain blanks too. In "variante maschile = maschi" the label is "maschile" and the list
        // "maschi".
        std::size_t l = 8;
        while (l < key.size() && (key[l] == ' ' || key[l] == '\t'))
            ++l;
        const std::string label = key.substr(l);
        if (label.empty()) {
            problem(line.number, col, "variante senza etichetta", "scrivi ad esempio: variante maschile = maschi");
            return;
        }
        // Only the shape of the name is checked here. Whether the list exists is decided in
        // resolve, because it may be written further down.
        bool nameOk = !value.empty() && isNameStart(static_cast<unsigned char>(value[0]));
        for (char c : value)
            nameOk = nameOk && isNameChar(static_cast<unsigned char>(c));
        if (!nameOk) {
            problem(line.number, valueCol, "la variante vuole il nome di una lista", "scrivi ad esempio: variante maschile = maschi");
            return;
        }
        std::string ignored;
        // The range covers the whole key, but "variante" and blanks convert without trouble, so a
        // problem can come from the label alone.
        if (!cp1252Value(line.indent, keyEnd, ignored))
            return;
        for (const VariantSetting &other : variants_)
            if (other.label == label) {
                problem(line.number, col, "variante \"" + label + "\" definita due volte",
                        "la prima alla riga " + std::to_string(other.line));
                return;
            }
        if (variants_.size() >= limits::kVariants) {
            problem(line.number, col, "troppe varianti", "al massimo " + std::to_string(limits::kVariants));
            return;
        }
        variants_.push_back({label, value, line.number, valueCol});
    } else if (key == "maiuscole") {
        if (value == "iniziale")
            capitals_ = Capitals::First;
        else if (value == "parole")
            capitals_ = Capitals::Words;
        else if (value == "no")
            capitals_ = Capitals::None;
        else
            problem(line.number, valueCol, "valore non valido per maiuscole: \"" + value + "\"", "valori: iniziale, parole, no");
    } else if (key == "lunghezza") {
        // MIN-MAX, MIN- or -MAX, in characters.
        const std::size_t dash = value.find('-');
        // At most four digits, so the number cannot overflow. Out may already be changed when the
        // result is false, which is harmless because the setting is then refused before lo and hi
        // are stored.
        auto number = [](const std::string &s, std::size_t &out) {
            if (s.empty() || s.size() > 4)
                return false;
            out = 0;
            for (char c : s) {
                if (c < '0' || c > '9')
                    return false;
                out = out * 10 + static_cast<std::size_t>(c - '0');
            }
            return true;
        };
        auto trimmed = [](std::string s) {
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
            while (!s.empty() && s.front() == ' ')
                s.erase(0, 1);
            return s;
        };
        // A missing side keeps these defaults: "3-12" gives 3 and 12, "-8" gives 0 and 8, "3-"
        // gives 3 and the longest name allowed. A lone "-" is refused, and so is a minimum above
        // the maximum.
        std::size_t lo = 0, hi = limits::kNameChars;
        bool ok = dash != std::string::npos;
        if (ok) {
            const std::string a = trimmed(value.substr(0, dash)), b = trimmed(value.substr(dash + 1));
            ok = !(a.empty() && b.empty()) && (a.empty() || number(a, lo)) && (b.empty() || number(b, hi)) && lo <= hi;
        }
        if (!ok) {
            problem(line.number, valueCol, "lunghezza non valida: \"" + value + "\"",
                    "scrivi MIN-MAX, MIN- o -MAX in caratteri, ad esempio 3-12");
            return;
        }
        filters_.minLength = lo;
        filters_.maxLength = hi;
        filterLine_ = filterLine_ ? filterLine_ : line.number;
    } else if (key == "escludi") {
        std::size_t from = v;
        // The test is <= so that the text after a trailing comma is visited as well: "a," and an
        // empty value both report an empty text. At the last text comma is t.size(), and from =
        // comma + 1 ends the loop.
        while (from <= t.size()) {
            std::size_t comma = t.find(',', from);
            if (comma == std::u32string::npos)
                comma = t.size();
            std::size_t a = from, b = comma;
            while (a < b && isBlank(t[a]))
                ++a;
            while (b > a && isBlank(t[b - 1]))
                --b;
            if (a == b) {
                problem(line.number, static_cast<int>(a + 1), "testo da escludere vuoto", "separa i testi con virgole");
            } else if (b - a > limits::kExclusionChars) {
                problem(line.number, static_cast<int>(a + 1), "testo da escludere troppo lungo",
                        "al massimo " + std::to_string(limits::kExclusionChars) + " caratteri");
            } else if (filters_.excluded.size() >= limits::kExclusions) {
                problem(line.number, static_cast<int>(a + 1), "troppi testi da escludere",
                        "al massimo " + std::to_string(limits::kExclusions));
                break;
            } else {
                std::string text;
                // Stored as Windows-1252 bytes, the form names are made in. Backslash has no
                // special meaning here, so a comma cannot be part of an excluded text.
                if (cp1252Value(a, b, text))
                    filters_.excluded.push_back(text);
            }
            from = comma + 1;
        }
        filterLine_ = filterLine_ ? filterLine_ : line.number;
    } else {
        const std::string near = nearest(key, {"nome", "variante", "maiuscole", "lunghezza", "escludi"});
        problem(line.number, col, "impostazione sconosciuta: \"" + key + "\"",
                near.empty() ? "impostazioni: nome, variante, maiuscole, lunghezza, escludi" : "forse \"" + near + "\"?");
    }
}

// Reads from "{" at open to its "}" and appends a single piece that points to a new unnamed list,
// one entry per option. Returns the index after the brace, or to when it is not closed. It calls
// readSequence for each option, which calls back here for nested braces.
std::size_t Parser::readChoice(const Line &line, std::size_t open, std::size_t to, std::uint32_t list,
                               std::size_t entry, std::vector<StyleBuilder::Piece> &pieces, std::size_t depth)
{
    (void)list;
    const std::u32string &t = line.text;
    const int col = static_cast<int>(open + 1);
    // The limit also bounds the recursion between readChoice and readSequence. The whole group is
    // skipped, counting levels and passing over escaped braces, so that its inner braces raise no
    // further problems.
    if (depth >= limits::kBraceDepth) {
        problem(line.number, col, "graffe annidate troppo a fondo",
                "al massimo " + std::to_string(limits::kBraceDepth) + " livelli");
        // Skip to the matching close, or the end.
        int level = 0;
        for (std::size_t i = open; i < to; ++i) {
            if (t[i] == '\\') { ++i; continue; }
            if (t[i] == '{') ++level;
            if (t[i] == '}' && --level == 0) return i + 1;
        }
        return to;
    }
    // A plain body decides the special forms: ranges and what is refused.
    std::size_t close = open + 1;
    bool plain = true;
    while (close < to && t[close] != '}') {
        if (t[close] == '{' || t[close] == '[' || t[close] == '|' || t[close] == '\\' || t[close] == '^')
            plain = false;
        ++close;
    }
    if (plain && close < to) {
        const std::u32string body = t.substr(open + 1, close - open - 1);
        const std::string b = utf8(body);
        if (b == "a" || b == "A" || b == "s") {
            problem(line.number, col, "{" + b + "} non è supportato", "articoli e plurali dell'inglese: scrivi il testo per intero");
            return close + 1;
        }
        if (b.rfind("import:", 0) == 0) {
            problem(line.number, col, "le importazioni non sono supportate", "copia qui le liste che ti servono");
            return close + 1;
        }
        const std::size_t dash = body.find('-');
        // A dash needs something on both sides: {-5} and {a-} are not ranges and are read below as
        // choices with one option.
        if (dash != std::u32string::npos && dash > 0 && dash + 1 < body.size()) {
            const std::u32string lo = body.substr(0, dash), hi = body.substr(dash + 1);
            auto allDigits = [](const std::u32string &s) {
                // At most seven digits, so std::stoull can neither overflow nor throw.
                return !s.empty() && s.size() <= 7 && std::all_of(s.begin(), s.end(), [](char32_t c) { return c >= '0' && c <= '9'; });
            };
            auto letter = [](const std::u32string &s) {
                return s.size() == 1 && ((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z'));
            };
            std::vector<std::string> options;
            // {1-6} gives six options of equal weight. Values are written back from the number, so
            // {01-03} gives 1, 2 and 3 without the zeros.
            if (allDigits(lo) && allDigits(hi)) {
                const std::uint64_t a = std::stoull(utf8(lo)), z = std::stoull(utf8(hi));
                // The order of the tests matters: a > z comes first, because z - a is unsigned and
                // would wrap around.
                if (a > z || z > limits::kRangeTop || z - a + 1 > limits::kRangeOptions) {
                    problem(line.number, col, "intervallo non valido: {" + b + "}",
                            "da 0 a " + std::to_string(limits::kRangeTop) + ", al massimo "
                                + std::to_string(limits::kRangeOptions) + " valori, il primo non oltre il secondo");
                    return close + 1;
                }
                for (std::uint64_t k = a; k <= z; ++k)
                    options.push_back(std::to_string(k));
            } else if (letter(lo) && letter(hi)) {
                // Both letters must have the same case and be in order: {a-e} gives five options,
                // while {a-E} and {e-a} are refused. Without the case test, {A-z} would also take
                // in the signs that lie between Z and a.
                const bool lower = lo[0] >= 'a';
                if ((hi[0] >= 'a') != lower || lo[0] > hi[0]) {
                    problem(line.number, col, "intervallo non valido: {" + b + "}", "due lettere dello stesso tipo, in ordine: {a-z}");
                    return close + 1;
                }
                for (char32_t c = lo[0]; c <= hi[0]; ++c)
                    options.push_back(std::string(1, static_cast<char>(c)));
            }
            // Still empty when the body has a dash but is no range, such as {ab-cd} or {1-b}. It
            // then falls through and is read as ordinary text.
            if (!options.empty()) {
                const std::uint32_t l = newList(std::string(), line.number, col);
                for (std::string &o : options) {
                    if (!countEntry(line, open))
                        break;
                    builder_.addEntry(l, StyleBuilder::Entry{{{std::move(o), Style::kNoList}}, 10000, line.number, col});
                }
                pieces.push_back({std::string(), l});
                return close + 1;
            }
        }
    }
    // Options separated by '|', each with its own weight.
    const std::uint32_t l = newList(std::string(), line.number, col);
    std::size_t at = open + 1;
    for (;;) {
        StyleBuilder::Entry option;
        option.line = line.number;
        option.column = static_cast<int>(at + 1);
        // Weights are scaled by 10^4, so 10000 is weight 1, the default. In {a^2|b} a gets 20000
        // and b 10000.
        option.weight = 10000;
        // An option may be empty: {|a} has one without pieces, which writes nothing, and {} is a
        // choice with just that one.
        std::size_t stop = readSequence(line, at, to, l, entry, option.pieces, depth + 1, true);
        if (stop < to && t[stop] == '^') {
            std::size_t end = stop + 1;
            while (end < to && t[end] != '|' && t[end] != '}')
                ++end;
            const auto w = parseWeight(t, stop + 1, end);
            // A bad weight is reported and the option keeps weight 1, so the remaining options are
            // still read and checked.
            if (!w || *w == 0)
                problem(line.number, static_cast<int>(stop + 1),
                        w ? "peso zero" : "peso non valido: \"" + utf8(t, stop + 1, end) + "\"",
                        "un numero maggiore di zero, al massimo " + std::to_string(limits::kWeightTop) + ", con al più 4 decimali");
            else
                option.weight = *w;
            stop = end;
        }
        if (countEntry(line, at))
            builder_.addEntry(l, std::move(option));
        if (stop >= to) {
            problem(line.number, col, "graffa { non chiusa", "aperta alla colonna " + std::to_string(col));
            pieces.push_back({std::string(), l});
            return to;
        }
        if (t[stop] == '}') {
            pieces.push_back({std::string(), l});
            return stop + 1;
        }
        at = stop + 1; // after '|'
    }
}

// Cuts text into pieces until a stop character or to. Within a choice it stops at "|", "}" and
// "^"; in an entry only at "^", so a stray "|" or "}" there is a problem. The stop character is
// left for the caller. After a problem that makes the rest of the line unreadable it returns to.
std::size_t Parser::readSequence(const Line &line, std::size_t at, std::size_t to, std::uint32_t list,
                                 std::size_t entry, std::vector<StyleBuilder::Piece> &pieces, std::size_t depth,
                                 bool inChoice)
{
    const std::u32string &t = line.text;
    while (at < to) {
        const char32_t c = t[at];
        const int col = static_cast<int>(at + 1);
        if (inChoice && (c == '|' || c == '}' || c == '^'))
            return at;
        if (!inChoice && c == '^')
            return at;
        // Escapes come before every special character below, so "\[" or "\=" ends up as text. "\s"
        // writes a blank where a plain one would be cut, such as at the end of a line.
        if (c == '\\') {
            if (at + 1 >= to) {
                problem(line.number, col, "\"\\\" alla fine della voce", "scrivi \\\\ per una barra rovesciata");
                return to;
            }
            const char32_t e = t[at + 1];
            if (e == 's') {
                addText(pieces, ' ');
            } else if (e == '[' || e == ']' || e == '{' || e == '}' || e == '|' || e == '^' || e == '\\' || e == '/'
                       || e == '=' || e == ' ') {
                addText(pieces, static_cast<char>(e));
            } else {
                problem(line.number, col, "sequenza \"\\" + utf8(t, at + 1, at + 2) + "\" non valida",
                        "valide: \\s \\[ \\] \\{ \\} \\| \\^ \\\\ \\/ \\=");
            }
            at += 2;
            continue;
        }
        if (c == '[') {
            // The search also stops at a second "[", so in "[a [b]" the first bracket is reported
            // as not closed instead of taking "a [b" for a name.
            std::size_t close = at + 1;
            while (close < to && t[close] != ']' && t[close] != '[')
                ++close;
            if (close >= to || t[close] != ']') {
                problem(line.number, col, "parentesi [ non chiusa", "aperta alla colonna " + std::to_string(col));
                return to;
            }
            std::size_t a = at + 1, b = close;
            while (a < b && isBlank(t[a]))
                ++a;
            while (b > a && isBlank(t[b - 1]))
                --b;
            bool ident = a < b && isNameStart(t[a]);
            for (std::size_t i = a; i < b && ident; ++i)
                ident = isNameChar(t[i]);
            if (!ident) {
                const std::string inside = utf8(t, at + 1, close);
                if (a == b)
                    problem(line.number, col, "riferimento vuoto: []", "scrivi il nome di una lista tra le parentesi");
                else
                    problem(line.number, col, "[" + inside + "]: variabili e codice non sono supportati",
                            "tra parentesi quadre va solo il nome di una lista");
            } else {
                // Blanks inside the brackets do not matter: [ elfi ] is the same as [elfi]. The
                // column is that of the name itself, not of the bracket.
                refs_.push_back({utf8(t, a, b), line.number, static_cast<int>(a + 1)});
                pieces.push_back({std::string(), kPending, static_cast<std::uint32_t>(refs_.size() - 1)});
            }
            at = close + 1;
            continue;
        }
        if (c == '{') {
            at = readChoice(line, at, to, list, entry, pieces, depth);
            continue;
        }
        if (c == ']' || c == '}' || c == '|') {
            problem(line.number, col, std::string("\"") + static_cast<char>(c) + "\" senza apertura",
                    c == '|' ? "le scelte vanno tra graffe: {a|b}" : "scrivi \\" + std::string(1, static_cast<char>(c)) + " per il carattere");
            ++at;
            continue;
        }
        // Refused in entries alone: inside braces "=" is ordinary text.
        if (c == '=' && !inChoice) {
            problem(line.number, col, "proprietà e variabili non sono supportate", "scrivi \\= per il carattere");
            return to;
        }
        const int b = toCp1252(c);
        if (b < 0)
            problem(line.number, col, "carattere " + hex(c) + " (" + utf8(t, at, at + 1) + ") fuori da Windows-1252",
                    "i nomi restano in Windows-1252 come le liste della finestra");
        else
            addText(pieces, static_cast<char>(b));
        ++at;
    }
    return at;
}

// Reads one indented line as an entry of the list: a sequence at depth 0, then an optional
// "^weight" that runs to the end of the line. An entry over the limit is dropped unread.
void Parser::readEntry(const Line &line, std::uint32_t list)
{
    if (!countEntry(line, line.indent))
        return;
    StyleBuilder::Entry e;
    e.line = line.number;
    e.column = static_cast<int>(line.indent + 1);
    e.weight = 10000;
    const std::u32string &t = line.text;
    // Placeholders for references point at the entry by its number in the list.
    const std::size_t entryIndex = builder_.lists()[list].entries.size();
    const std::size_t stop = readSequence(line, line.indent, t.size(), list, entryIndex, e.pieces, 0, false);
    if (stop < t.size() && t[stop] == '^') {
        const auto w = parseWeight(t, stop + 1, t.size());
        if (!w || *w == 0) {
            const std::string written = utf8(t, stop + 1);
            problem(line.number, static_cast<int>(stop + 1),
                    w ? "peso zero" : written.find('[') != std::string::npos ? "pesi calcolati non sono supportati"
                                                                             : "peso non valido: \"" + written + "\"",
                    "un numero maggiore di zero, al massimo " + std::to_string(limits::kWeightTop) + ", con al più 4 decimali");
        } else {
            e.weight = *w;
        }
        // Blanks before the weight belong to neither.
        if (!e.pieces.empty() && e.pieces.back().list == Style::kNoList) {
            // "Elfo ^3" gives the text "Elfo". For "Elfo\s^3" the character before "^" in the line
            // is "s", so the written blank stays. Blanks after a reference, as in "[elfi] ^2",
            // leave an empty text piece, which writes nothing.
            std::string &s = e.pieces.back().text;
            while (!s.empty() && (s.back() == ' ' || s.back() == '\t') && stop > 0 && isBlank(t[stop - 1]))
                s.pop_back();
        }
    }
    builder_.addEntry(list, std::move(e));
}

// Walks the lines once. A line without indent opens a list or the settings; indented lines belong
// to what was opened last. Problems do not stop the walk, so later lines are checked as well.
StyleLoad Parser::run(std::string_view bytes, const std::string &defaultName)
{
    StyleLoad result;
    // The file's bytes as a whole: a list code made from another version of
    // the file is refused.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // FNV-1a over the raw bytes, comments and line ends included, so a change to a comment counts
    // as a change to the file. The 64 bits are then folded to 32 by xor of both halves.
    for (char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    fingerprint_ = static_cast<std::uint32_t>(h ^ (h >> 32));
    // Checked before any line is split. LoadStyleFile reads at most one byte over the limit, which
    // is enough to end up here.
    if (bytes.size() > limits::kFileBytes) {
        problem(1, 1, "file troppo grande", "al massimo " + std::to_string(limits::kFileBytes / 1024) + " KiB");
        result.problems = std::move(problems_);
        return result;
    }
    const std::vector<Line> lines = splitLines(bytes);
    constexpr std::uint32_t kNone = Style::kNoList;
    std::uint32_t current = kNone;
    bool inSettings = false, settingsSeen = false;
    std::size_t entryIndent = 0;
    std::map<std::string, int> firstLine;
    for (const Line &line : lines) {
        const std::u32string &t = line.text;
        if (line.indent == 0) {
            const int col = 1;
            current = kNone;
            inSettings = false;
            entryIndent = 0;
            bool ident = isNameStart(t[0]);
            for (char32_t c : t)
                ident = ident && isNameChar(c);
            if (!ident) {
                // The entries under a bad name still need a list, or each would be reported as
                // standing outside one. This one has no name, so nothing can refer to it.
                current = newList(std::string(), line.number, col);
                if (t[0] == '$')
                    problem(line.number, col, "\"" + utf8(t) + "\": le istruzioni speciali non sono supportate",
                            "qui vanno solo liste e voci");
                else if (t.find('=') != std::u32string::npos)
                    problem(line.number, col, "variabili non sono supportate", "una riga senza rientro è il nome di una lista");
                else
                    problem(line.number, col, "nome di lista non valido: \"" + utf8(t) + "\"",
                            "lettere, cifre e _, senza spazi; le voci vanno rientrate");
                continue;
            }
            const std::string name = utf8(t);
            // The settings share the syntax of lists, so this name is reserved: it does not enter
            // named_ and cannot be used in a reference.
            if (name == kSettings) {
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
            current = newList(name, line.number, col);
            named_[name] = current;
            continue;
        }
        if (inSettings) {
            readSetting(line);
            continue;
        }
        if (current == kNone) {
            problem(line.number, static_cast<int>(line.indent + 1), "voce fuori da una lista",
                    "scrivi prima, senza rientro, il nome della lista");
            continue;
        }
        // The first entry of each list sets its indent. With 4 blanks there, a line with 6 counts
        // as nested and is refused, while one with 2 is still taken as an entry.
        if (entryIndent == 0)
            entryIndent = line.indent;
        if (line.indent > entryIndent) {
            problem(line.number, static_cast<int>(line.indent + 1), "liste annidate non sono supportate",
                    "scrivi la sottolista come lista a sé e usala con [nome]");
            continue;
        }
        readEntry(line, current);
    }

    std::shared_ptr<Style> style = resolve();
    // resolve reports by topic and not by place, so problems are sorted by line and column. The
    // stable sort keeps those at the same place in the order they were found.
    std::stable_sort(problems_.begin(), problems_.end(), [](const StyleProblem &a, const StyleProblem &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    result.problems = std::move(problems_);
    if (result.problems.empty() && style) {
        // resolve has settled the style with an empty name, to run its checks on it. It is settled
        // again with the name from the file or, without one, the default.
        StyleBuilder::settle(*style, name_.empty() ? defaultName : name_, style->variants(), capitals_, filters_, fingerprint_);
        result.style = std::move(style);
    }
    return result;
}

// Links the references, then checks the graph of lists in stages. Each stage relies on the one
// before: the depth needs a graph without loops, and the lengths need a finished style. It returns
// null once a stage has left a problem, also one found earlier while reading.
std::shared_ptr<Style> Parser::resolve()
{
    auto &lists = builder_.lists();
    std::vector<std::string> names;
    for (const auto &[n, l] : named_)
        names.push_back(n);
    // Edges of the list graph, with the reference that makes each.
    struct Edge {
        std::uint32_t to;
        int ref; // -1 for an inline choice
    };
    // One node per list, choices in braces included. A choice is an edge of its own, so a loop
    // that runs through braces is found as well.
    std::vector<std::vector<Edge>> edges(lists.size());
    for (std::uint32_t l = 0; l < lists.size(); ++l)
        for (auto &e : lists[l].entries)
            for (auto &p : e.pieces) {
                if (p.list == kPending) {
                    const Ref &r = refs_[p.ref];
                    auto it = named_.find(r.name);
                    if (it == named_.end()) {
                        const std::string near = nearest(r.name, names);
                        problem(r.line, r.column, "lista sconosciuta: \"" + r.name + "\"",
                                near.empty() ? std::string() : "forse \"" + near + "\"?");
                        // Turned into plain text so that no pending mark remains and no edge is
                        // made to a list that does not exist.
                        p.list = Style::kNoList;
                        continue;
                    }
                    p.list = it->second;
                    edges[l].push_back({p.list, static_cast<int>(p.ref)});
                } else if (p.list != Style::kNoList) {
                    edges[l].push_back({p.list, -1});
                }
            }
    auto output = named_.find("output");
    if (output == named_.end())
        problem(1, 1, "manca la lista output", "la lista da cui parte ogni nome");
    for (const auto &[n, l] : named_)
        if (lists[l].entries.empty())
            problem(lists[l].line, lists[l].column, "lista \"" + n + "\" vuota", "scrivi le sue voci rientrate sotto il nome");

    // Loops: a reference back to a list still being walked.
    enum : char { kNew, kOpen, kDone };
    // Depth-first walk with its own stack instead of recursion, so long chains cannot exhaust the
    // call stack. A list is kOpen while on the stack and kDone once all its edges are followed;
    // path holds the open lists from the root to the current one.
    std::vector<char> state(lists.size(), kNew);
    std::vector<std::uint32_t> path;
    bool loops = false;
    for (std::uint32_t root = 0; root < lists.size(); ++root) {
        if (state[root] != kNew)
            continue;
        std::vector<std::pair<std::uint32_t, std::size_t>> stack{{root, 0}};
        state[root] = kOpen;
        path.assign(1, root);
        while (!stack.empty()) {
            auto &[l, next] = stack.back();
            if (next < edges[l].size()) {
                const Edge edge = edges[l][next++];
                // An edge to an open list closes a loop; one to a finished list is just a shared
                // list and is fine. With a using b and b using a, the walk from a reports "a -> b
                // -> a" at the reference in b. Unnamed choices along the way are left out of the
                // chain.
                if (state[edge.to] == kOpen) {
                    loops = true;
                    std::string chain;
                    const auto from = std::find(path.begin(), path.end(), edge.to);
                    for (auto it = from; it != path.end(); ++it)
                        if (!lists[*it].name.empty())
                            chain += lists[*it].name + " -> ";
                    chain += lists[edge.to].name.empty() ? "{...}" : lists[edge.to].name;
                    const int line = edge.ref >= 0 ? refs_[static_cast<std::size_t>(edge.ref)].line : lists[l].line;
                    const int column = edge.ref >= 0 ? refs_[static_cast<std::size_t>(edge.ref)].column : lists[l].column;
                    problem(line, column, "riferimento circolare: " + chain, "una lista non può portare a se stessa");
                } else if (state[edge.to] == kNew) {
                    state[edge.to] = kOpen;
                    path.push_back(edge.to);
                    // l and next refer into the top of the stack, and push_back may move its
                    // elements, so neither may be used after this line in the same round.
                    stack.push_back({edge.to, 0});
                }
            } else {
                state[l] = kDone;
                path.pop_back();
                stack.pop_back();
            }
        }
    }
    // Variants name lists too.
    std::vector<Style::Variant> variants;
    for (const VariantSetting &v : variants_) {
        auto it = named_.find(v.list);
        if (it == named_.end()) {
            const std::string near = nearest(v.list, names);
            problem(v.line, v.column, "lista sconosciuta: \"" + v.list + "\"", near.empty() ? std::string() : "forse \"" + near + "\"?");
        } else {
            variants.push_back({v.label, it->second});
        }
    }
    // The steps below need every reference linked and no loops, so any problem so far ends here.
    if (loops || output == named_.end() || !problems_.empty())
        return nullptr;

    // Depth of named lists below each start, deepest first.
    std::vector<int> depth(lists.size(), -1);
    // Lists in the order they are finished, so a list comes after all those it uses. The loop
    // below can therefore read depth[e.to] already computed; the -1 is not read.
    std::vector<std::uint32_t> order;
    {
        std::vector<char> seen(lists.size(), 0);
        std::vector<std::pair<std::uint32_t, std::size_t>> stack;
        for (std::uint32_t root = 0; root < lists.size(); ++root) {
            if (seen[root])
                continue;
            seen[root] = 1;
            stack.push_back({root, 0});
            while (!stack.empty()) {
                auto &[l, next] = stack.back();
                if (next < edges[l].size()) {
                    const std::uint32_t to = edges[l][next++].to;
                    if (!seen[to]) {
                        seen[to] = 1;
                        stack.push_back({to, 0});
                    }
                } else {
                    order.push_back(l);
                    stack.pop_back();
                }
            }
        }
    }
    for (std::uint32_t l : order) {
        int d = 0;
        for (const Edge &e : edges[l])
            d = std::max(d, depth[e.to]);
        // Only named lists count. If output uses elfi and elfi has a choice in braces, the choice
        // has depth 0, elfi 1 and output 2.
        depth[l] = d + (lists[l].name.empty() ? 0 : 1);
    }
    // Index 0 is output and index v is variant v - 1; the filter check below counts on this. It
    // keeps its own copies, because variants is moved into the style before the last use.
    std::vector<std::pair<std::uint32_t, std::string>> starts{{output->second, "output"}};
    for (const auto &v : variants)
        starts.push_back({v.list, "variante " + v.label});
    for (const auto &[l, what] : starts)
        if (static_cast<std::size_t>(depth[l]) > limits::kChainDepth)
            problem(lists[l].line, lists[l].column, "catena di liste troppo lunga",
                    "da " + lists[l].name + " al massimo " + std::to_string(limits::kChainDepth) + " liste una dentro l'altra");
    if (!problems_.empty())
        return nullptr;

    // The checks below still read name, line and column from the builder's lists, so finish has to
    // leave those in place.
    std::shared_ptr<Style> style = builder_.finish(output->second);
    StyleBuilder::settle(*style, std::string(), std::move(variants), capitals_, filters_, fingerprint_);
    for (const auto &[l, what] : starts) {
        const auto &list = lists[l];
        // Checked for each start, since a variant may reach lists that output does not. A name
        // that can come out empty is accepted if the filters ask for at least one character,
        // because they then discard it.
        if (style->maxLength(l) > limits::kNameChars)
            problem(list.line, list.column, "nomi troppo lunghi", "da " + list.name + " può venire un nome di "
                    + std::to_string(style->maxLength(l)) + " caratteri, al massimo " + std::to_string(limits::kNameChars));
        else if (style->minLength(l) == 0 && filters_.minLength == 0)
            problem(list.line, list.column, "il nome può venire vuoto",
                    "da " + list.name + " si può non scrivere nulla: togli la voce vuota o imposta lunghezza = 1-");
    }
    if (!problems_.empty() || filters_.empty())
        return problems_.empty() ? style : nullptr;
    // Filters that leave nothing: exact where the derivations can be walked.
    for (std::size_t v = 0; v < starts.size(); ++v) {
        const NameMaker maker(style, v == 0 ? NameMaker::kOutput : v - 1);
        const StyleBounds b = BoundStyle(maker);
        // The cheap test first: if even the longest name is too short, or the shortest too long,
        // nothing can pass. Otherwise all names are enumerated, provided there are few enough
        // derivations; above that limit the style is accepted without this proof.
        bool none = b.maxLength < filters_.minLength || b.minLength > filters_.maxLength;
        if (!none && b.enumerable && b.derivations <= limits::kFilterCheckDerivations)
            none = EnumerateOutcomes(maker).size() == 0;
        if (none) {
            problem(filterLine_, 1, "i filtri non lasciano nessun nome",
                    "da " + lists[starts[v].first].name + " ogni nome è scartato da lunghezza o escludi");
            return nullptr;
        }
    }
    return style;
}

} // namespace

// Reads a style from bytes already in memory. The file name serves for messages, and defaultName
// applies when the file has no nome setting.
StyleLoad ParseStyle(std::string_view bytes, const std::string &file, const std::string &defaultName)
{
    return Parser(file).run(bytes, defaultName);
}

StyleLoad LoadStyleFile(const std::string &path)
{
    // The default name is the file name without folders, with either kind of slash, and without a
    // final ".txt" in lower case. A file called just ".txt" keeps its name, so the default does
    // not become empty.
    std::string stem = path;
    if (const auto slash = stem.find_last_of("/\\"); slash != std::string::npos)
        stem.erase(0, slash + 1);
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".txt") == 0)
        stem.resize(stem.size() - 4);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        StyleLoad failed;
        failed.problems.push_back({path, 1, 1, "impossibile leggere il file", {}});
        return failed;
    }
    std::string bytes;
    // One byte over the limit, so that a file too large is recognised by run without being read
    // whole. A shorter file ends the read early, and gcount gives the true length.
    bytes.resize(limits::kFileBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return ParseStyle(bytes, path, stem);
}

} // namespace orvaldi
