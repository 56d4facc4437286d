// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The list "orvaldi": the program's own settings, which other readers of the
// syntax take for a list no one draws from.
#include "style_parser.h"

#include <algorithm>
#include <limits>

namespace orvaldi::parse {

// Reads one "key = value" line into the parser's fields: name_, variants_, capitals_, particles_,
// filters_ and excludedList_. A value that breaks its rule goes to problem(). Lists are kept by
// name and place, without a look at whether they exist; readExcludedNames later finds its one in
// named_, so it has to wait until the lists are filled, and it needs excludedList_ to be set,
// since it uses it untested. settingsText writes the same fields out in a fixed order.
void Parser::readSetting(const Line &line)
{
    const std::u32string &t = line.text;
    const std::size_t eq = t.find('=', line.indent);
    const int col = static_cast<int>(line.indent + 1);
    if (eq == std::u32string::npos) {
        problem(line.number, col, "impostazione senza \"=\"", "scrivi ad esempio: nome = Nomi nordici");
        return;
    }
    // For "  nome = Rossi" the '=' is at 7: keyEnd goes back from 7 to 6, v on from 8 to 9, and
    // valueCol is 10. A later '=' belongs to the value.
    std::size_t keyEnd = eq;
    while (keyEnd > line.indent && isBlank(t[keyEnd - 1]))
        --keyEnd;
    std::size_t v = eq + 1;
    while (v < t.size() && isBlank(t[v]))
        ++v;
    const std::string key = utf8(t, line.indent, keyEnd);
    const std::string value = utf8(t, v);
    const int valueCol = static_cast<int>(v + 1);
    // Appends the bytes to out and reports each character that has none, instead of stopping at
    // the first. After a false result out lacks those characters, so the callers do not store it.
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
    if (key == "nome") {
        // The conversion serves as a test here: name_ keeps the UTF-8 text, and the bytes are
        // thrown away.
        std::string ignored;
        if (value.empty())
            problem(line.number, valueCol, "nome vuoto");
        else if (cp1252Value(v, t.size(), ignored))
            name_ = value;
    } else if (key.rfind("variante", 0) == 0 && (key.size() == 8 || isBlank(static_cast<unsigned char>(key[8])))) {
        // 8 is the length of "variante"; the rest of the key, after its blanks, is the label:
        // "variante maschile" gives "maschile".
        std::size_t l = 8;
        while (l < key.size() && (key[l] == ' ' || key[l] == '\t'))
            ++l;
        const std::string label = key.substr(l);
        if (label.empty()) {
            problem(line.number, col, "variante senza etichetta", "scrivi ad esempio: variante maschile = maschi");
            return;
        }
        bool nameOk = !value.empty() && isNameStart(static_cast<unsigned char>(value[0]));
        for (char c : value)
            nameOk = nameOk && isNameChar(static_cast<unsigned char>(c));
        if (!nameOk) {
            problem(line.number, valueCol, "la variante vuole il nome di una lista", "scrivi ad esempio: variante maschile = maschi");
            return;
        }
        std::string ignored;
        // Runs over the key from the indent, so that the columns of the problems match the line;
        // the label itself is stored in UTF-8.
        if (!cp1252Value(line.indent, keyEnd, ignored))
            return;
        // The first definition stays. This comes before the limit, so a repeated label is called a
        // repeat even when the variants are full.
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
    } else if (key == "particelle") {
        // Lower-case words, beside the standard ones; an elided one may keep
        // its apostrophe ("dell'").
        auto lowerLetter = [](char32_t c) {
            // Beyond ASCII: 0xDF to 0xFF are the small letters of Latin-1 except 0xF7, the
            // division sign, and 0x161, 0x153 and 0x17E are š, œ and ž, which Windows-1252 has as
            // well.
            return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0x161 || c == 0x153 || c == 0x17E;
        };
        // The <= lets an empty last part come round once more: after "du," from equals t.size()
        // and the empty word is reported. With no comma left, comma + 1 goes past the end and the
        // loop stops.
        for (std::size_t from = v; from <= t.size();) {
            std::size_t comma = t.find(',', from);
            if (comma == std::u32string::npos)
                comma = t.size();
            std::size_t a = from, b = comma;
            while (a < b && isBlank(t[a]))
                ++a;
            while (b > a && isBlank(t[b - 1]))
                --b;
            // One apostrophe goes, straight or curved, so "dell'" is stored as "dell"; a lone one
            // leaves an empty word, which is refused.
            if (b > a && (t[b - 1] == '\'' || t[b - 1] == 0x2019))
                --b;
            std::string word;
            // particles_ grows over several lines, so the limit counts for them together; once it
            // is reached the rest of the line is not read.
            if (particles_.size() >= limits::kParticles) {
                problem(line.number, static_cast<int>(a + 1), "troppe particelle", "al massimo " + std::to_string(limits::kParticles));
                break;
            }
            if (a == b || b - a > limits::kParticleChars || !std::all_of(t.begin() + a, t.begin() + b, lowerLetter)
                || !cp1252Value(a, b, word)) {
                problem(line.number, static_cast<int>(a + 1), "particella non valida: \"" + utf8(t, a, b) + "\"",
                        "una parola di sole lettere minuscole, al massimo " + std::to_string(limits::kParticleChars)
                            + ", separata dalle altre con una virgola: particelle = du, zu");
            } else {
                particles_.push_back(word);
            }
            from = comma + 1;
        }
    } else if (key == "lunghezza") {
        // MIN-MAX, MIN- or -MAX, in characters.
        const std::size_t dash = value.find('-');
        auto number = [](const std::string &s, std::size_t &out) {
            // Four digits at most, so out never exceeds 9999 and cannot overflow.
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
        // An open side keeps its default: "3-" is 3 to the largest size, "-12" is 0 to 12. A lone
        // dash is refused.
        std::size_t lo = 0, hi = std::numeric_limits<std::size_t>::max();
        bool ok = dash != std::string::npos;
        if (ok) {
            const std::string a = trimmed(value.substr(0, dash)), b = trimmed(value.substr(dash + 1));
            // lo <= hi has to come last, after number has filled both. These are locals, so a
            // refused value leaves filters_ untouched.
            ok = !(a.empty() && b.empty()) && (a.empty() || number(a, lo)) && (b.empty() || number(b, hi)) && lo <= hi;
        }
        if (!ok) {
            problem(line.number, valueCol, "lunghezza non valida: \"" + value + "\"",
                    "scrivi MIN-MAX, MIN- o -MAX in caratteri, ad esempio 3-12");
            return;
        }
        filters_.minLength = lo;
        filters_.maxLength = hi;
        // Holds the first line that set a filter; later ones do not move it.
        filterLine_ = filterLine_ ? filterLine_ : line.number;
    } else if (key == "escludi") {
        std::size_t from = v;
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
                if (cp1252Value(a, b, text))
                    filters_.excluded.push_back(text);
            }
            from = comma + 1;
        }
        // Set even when none of the texts was accepted, unlike lunghezza, which returns before it.
        filterLine_ = filterLine_ ? filterLine_ : line.number;
    } else if (key == "nomi esclusi") {
        bool nameOk = !value.empty() && isNameStart(static_cast<unsigned char>(value[0]));
        for (char c : value)
            nameOk = nameOk && isNameChar(static_cast<unsigned char>(c));
        // A second line is refused and the first one stays, unlike nome and lunghezza, where the
        // last one counts.
        if (!nameOk)
            problem(line.number, valueCol, "nomi esclusi vuole il nome di una lista", "scrivi ad esempio: nomi esclusi = esempi");
        else if (excludedList_)
            problem(line.number, col, "nomi esclusi impostato due volte", "la prima alla riga " + std::to_string(excludedList_->line));
        else
            excludedList_ = Ref{value, line.number, valueCol};
        filterLine_ = filterLine_ ? filterLine_ : line.number;
    } else {
        const std::string near = nearest(key, {"nome", "variante", "maiuscole", "particelle", "lunghezza", "escludi", "nomi esclusi"});
        problem(line.number, col, "impostazione sconosciuta: \"" + key + "\"",
                near.empty() ? "impostazioni: nome, variante, maiuscole, particelle, lunghezza, escludi, nomi esclusi"
                             : "forse \"" + near + "\"?");
    }
}

std::string Parser::settingsText() const
{
    std::string s = "nome=" + name_ + "\n";
    for (const VariantSetting &v : variants_)
        s += "variante " + v.label + "=" + v.list + "\n";
    s += "maiuscole=" + std::to_string(static_cast<int>(capitals_)) + "\n";
    // Sorted and without repeats, in a copy: "zu, du, zu" and "du, zu" write the same text.
    // Variants and excluded texts keep the order in which they were read.
    std::vector<std::string> particles = particles_;
    std::sort(particles.begin(), particles.end());
    particles.erase(std::unique(particles.begin(), particles.end()), particles.end());
    for (const std::string &p : particles)
        s += "particella=" + p + "\n";
    // No upper bound is written as none: the largest size differs between
    // 32 and 64 bits, and a code must read the same on the page.
    const bool unbounded = filters_.maxLength == std::numeric_limits<std::size_t>::max();
    s += "lunghezza=" + std::to_string(filters_.minLength) + "-" + (unbounded ? std::string() : std::to_string(filters_.maxLength))
         + "\n";
    // The length in front tells where a text ends whatever it contains, even a sign that is used
    // here as a separator.
    for (const std::string &e : filters_.excluded)
        s += "escludi=" + std::to_string(e.size()) + ":" + e + "\n";
    if (excludedList_)
        s += "nomi esclusi=" + excludedList_->name + "\n";
    return s;
}

void Parser::readExcludedNames(const std::vector<std::string> &names)
{
    const auto it = named_.find(excludedList_->name);
    // Nothing is set for an unknown list: filters_.excludedNames stays as it was.
    if (it == named_.end()) {
        const std::string near = nearest(excludedList_->name, names);
        problem(excludedList_->line, excludedList_->column, "lista sconosciuta: \"" + excludedList_->name + "\"",
                near.empty() ? std::string() : "forse \"" + near + "\"?");
        return;
    }
    // Collected apart and handed over at the end, so a list with one bad entry changes nothing in
    // filters_.
    std::vector<std::string> folded;
    for (const StyleBuilder::Entry &entry : builder_.lists()[it->second].entries) {
        std::string text;
        for (const StyleBuilder::Piece &piece : entry.pieces) {
            // References and brace groups both put a piece with a list into an entry, even
            // "{Anna}", which has one option. The first such entry ends the reading.
            if (piece.list != Style::kNoList) {
                problem(entry.line, entry.column, "la lista dei nomi esclusi vuole solo testi",
                        "niente [liste] né {scelte}: un nome intero a riga");
                return;
            }
            text += piece.text;
        }
        folded.push_back(FoldForFilter(text));
    }
    filters_.excludedNames = std::make_shared<const NameSet>(std::move(folded));
}


} // namespace orvaldi::parse
