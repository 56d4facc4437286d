// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "verify.h"

#include "style_choice.h"

namespace orvaldi::nomi {
namespace {

// Loads each named style file in turn and writes either its problems or one line of figures to the
// Output. A bad file does not stop the run; it only turns the final result false. The figures come
// from the loaded style and from a NameMaker built on it without extra filters.
std::string counted(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::size_t namedLists(const Style &style)
{
    std::size_t named = 0;
    for (const Style::List &list : style.lists())
        named += !list.name.empty();
    return named;
}

} // namespace

bool verifyFiles(const std::vector<std::string> &files, const Layout &layout, Output &out)
{
    const std::string eol = layout.crlf ? "\r\n" : "\n";
    bool clean = true;
    for (const std::string &file : files) {
        const StyleLoad load = LoadStyleFile(file);
        std::string text;
        if (!load.problems.empty() || !load.style) {
            clean = false;
            for (const StyleProblem &problem : load.problems)
                text += FormatProblem(problem) + eol;
        } else {
            const Style &style = *load.style;
            text = file + ": nessun problema (" + counted(namedLists(style), "lista", "liste");
            if (!style.variants().empty())
                text += ", " + counted(style.variants().size(), "variante", "varianti");
            const NameMaker maker(load.style);
            const StyleBounds bounds = BoundStyle(maker);
            // Outcomes are enumerated only when the bounds allow it; otherwise the number of
            // derivations stands in, which may count the same text more than once.
            if (bounds.enumerable)
                text += ", " + counted(EnumerateOutcomes(maker).size(), "testo diverso", "testi diversi");
            else
                text += ", " + derivationsText(bounds) + " derivazioni, troppe per contare i testi diversi";
            text += ")" + eol;
        }
        // The text is built in UTF-8 and converted whole, just before writing. Nothing is flushed
        // here, so the caller has to finish the Output.
        out.write(layout.encoding == Encoding::Utf8 ? text : Utf8ToCp1252(text));
    }
    return clean;
}

} // namespace orvaldi::nomi
