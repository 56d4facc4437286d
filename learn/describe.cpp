// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "describe.h"

#include "name_maker.h"

#include <cmath>

namespace orvaldi::learn {
namespace {

// Builds the Italian text that goes with a learned style: header lines telling its sources, method
// and command, and a summary of how many different names it can give. The header is composed from
// the example files, the options and the result of learning, while the summary needs the result
// alone and counts names through a maker for the style and one for each variant. Both return one
// string per line and keep nothing between calls. The small helpers hold the wording they share,
// so a count of lines left out reads the same in both.
std::string baseName(const std::string &path)
{
    // Both separators are looked for, so "liste/nomi.txt" and "liste\nomi.txt" both give
    // "nomi.txt". A path without either comes back whole.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string counted(std::size_t n, const char *one, const char *many)
{
    // Only 1 takes the singular; 0 takes the plural, as Italian wants: "0 nomi".
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string filesText(const std::vector<ExampleFile> &files, const ExampleFile *surnames)
{
    std::string text;
    // The separator goes before each file but the first, giving "a.txt (1 nome), b.txt (20 nomi)".
    // The surnames pointer may be null, and then their part is not written.
    for (const ExampleFile &f : files)
        text += (text.empty() ? "" : ", ") + baseName(f.file) + " (" + counted(f.names.size(), "nome", "nomi") + ")";
    if (surnames)
        text += "; cognomi: " + baseName(surnames->file) + " (" + counted(surnames->names.size(), "cognome", "cognomi") + ")";
    return text;
}

// The command that makes the same file: the window's learning is the
// command line's with its defaults. Files by name only, so the same
// examples give the same file from any folder.
std::string commandOf(const std::vector<ExampleFile> &files, const ExampleFile *surnames, const LearnOptions &o)
{
    std::string c = "orvaldi-nomi --impara";
    for (const ExampleFile &f : files)
        c += " " + baseName(f.file);
    if (surnames)
        c += " --cognomi " + baseName(surnames->file);
    // An option is written only where it differs from its default, read from a fresh LearnOptions,
    // so a changed default changes this line by itself.
    if (o.context != LearnOptions().context)
        c += " --contesto " + std::to_string(o.context);
    // 0 means that end of the range was not given, and its side of the dash stays empty: 4 and 0
    // give "4-", 0 and 8 give "-8", and two zeros write no option.
    if (o.minLength || o.maxLength)
        c += " --lunghezza " + (o.minLength ? std::to_string(o.minLength) : std::string()) + "-"
             + (o.maxLength ? std::to_string(o.maxLength) : std::string());
    if (o.keepExamples)
        c += " --con-esempi";
    if (!o.name.empty())
        c += " --nome \"" + o.name + "\"";
    return c;
}

std::string leftOutText(std::size_t n)
{
    return n == 1 ? "1 riga lasciata fuori" : std::to_string(n) + " righe lasciate fuori";
}

} // namespace

std::vector<std::string> HeaderLines(const std::vector<ExampleFile> &files, const ExampleFile *surnames,
                                     const LearnOptions &o, const Learned &learned,
                                     std::size_t shortest, std::size_t longest)
{
    std::vector<std::string> lines{"Stile imparato da esempi di nomi con orvaldi-nomi --impara.",
                                   "Esempi: " + filesText(files, surnames)
                                       + (learned.leftOut ? "; " + leftOutText(learned.leftOut) : std::string()) + "."};
    const std::string context = o.context == 1 ? "la lettera" : "le " + std::to_string(o.context) + " lettere";
    // One sentence runs over the next several elements, so their order and the words at each break
    // matter: a line added or moved here would cut it in two.
    lines.push_back("Metodo: ogni lettera segue " + context + " prima di lei come negli esempi (meno, dove");
    lines.push_back("gli esempi ne dicono poco) e sa quante ne mancano alla fine del nome; i nomi hanno");
    // Equal ends give one number, "5 lettere", and different ones a range, "da 4 a 9 lettere". The
    // outer parentheses are needed because + binds tighter than ?:, and without them the rest of
    // the sentence would join only the second case.
    lines.push_back((shortest == longest ? std::to_string(shortest) + " lettere"
                                         : "da " + std::to_string(shortest) + " a " + std::to_string(longest) + " lettere")
                    + ", con la frequenza delle lunghezze negli esempi; nessun gruppo di vocali o di");
    lines.push_back("consonanti che negli esempi non c'è (al principio, in mezzo o alla fine), nessuna lettera");
    lines.push_back("tre volte di fila; restano fuori le vie più rare, perché i nomi si possano contare.");
    // The order of the cases matters: kept examples win even when there are surnames, and the
    // count of excluded examples is given only when neither holds.
    if (o.keepExamples)
        lines.push_back("Gli esempi possono tornare come nomi.");
    else if (surnames)
        lines.push_back("Nessun nome né cognome è uno degli esempi.");
    else
        lines.push_back("Nessun nome è uno degli esempi: la lista esempi tiene quelli che lo stile saprebbe comporre ("
                        + std::to_string(learned.excluded) + " di " + std::to_string(learned.examples) + ").");
    lines.push_back("Comando: " + commandOf(files, surnames, o));
    lines.push_back("");
    // The list names below are literals, not taken from the style, so a new naming scheme for
    // lists must be carried over here by hand.
    lines.push_back("Come si legge: la prima lista sceglie la lunghezza del nome; una lista come nomi_4_ar");
    lines.push_back("scrive una lettera che negli esempi viene dopo \"ar\" quando ne mancano ancora 4, e la");
    lines.push_back("lista tra quadre dopo la lettera continua il nome. Il peso di una voce è la frequenza");
    lines.push_back("della lettera negli esempi per la probabilità di finire il nome da lì. Una lista con un");
    lines.push_back("numero in fondo (nomi_4_ar_2) è un'altra lista per lo stesso punto: dopo lettere che");
    lines.push_back("senza accenti sono le stesse, dopo un gruppo più lungo, o senza la via di un esempio.");
    lines.push_back("Una lista di una voce sola è scritta dove si usa, due liste uguali una volta sola.");
    lines.push_back("Pesi e voci si possono cambiare o cancellare a mano: il file resta uno stile.");
    return lines;
}

std::vector<std::string> DescribeLearned(const Learned &learned)
{
    std::vector<std::string> lines;
    std::string read = "esempi imparati: " + std::to_string(learned.examples);
    if (learned.surnames)
        read += ", cognomi: " + std::to_string(learned.surnames);
    if (learned.leftOut)
        read += "; " + leftOutText(learned.leftOut);
    lines.push_back(read);
    // Without a style there is nothing to count, and the code below reads the variants through
    // this pointer. The caller still gets the line about the examples.
    if (!learned.style)
        return lines;
    // Where the outcomes can be listed, they are all composed and counted, so the figure is exact.
    // Otherwise the number of derivations stands in as an upper bound: two ways may spell the same
    // name, but one way never gives two.
    auto about = [&](std::size_t variant, const std::string &what) {
        const NameMaker maker(learned.style, variant);
        const StyleBounds bounds = BoundStyle(maker);
        if (bounds.enumerable)
            lines.push_back(what + std::to_string(EnumerateOutcomes(maker).size()) + " nomi diversi (cifra esatta)");
        else
            lines.push_back(what + "al massimo " + MassText(bounds.derivations)
                            + " nomi diversi (un limite: i modi di comporre un nome sono troppi per contarli)");
    };
    const auto &variants = learned.style->variants();
    // The whole style comes first, then its variants in their own order. "In tutto" is said only
    // when variants follow to compare it with.
    about(NameMaker::kOutput, variants.empty() ? "lo stile fa " : "lo stile fa in tutto ");
    for (std::size_t v = 0; v < variants.size(); ++v)
        about(v, "la variante " + variants[v].label + " fa ");
    return lines;
}

} // namespace orvaldi::learn
