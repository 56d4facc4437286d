// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "name_tables.h"

// Texts are Windows-1252 bytes: accented letters are written as \x escapes,
// one byte each. A literal is split after an escape where a hex digit follows.

namespace orvaldi {
namespace {

// Holds the fixed texts the built-in styles draw from, name pieces and whole inn names, and hands
// them out as one NameTables object. Each array becomes a NameTable, a label with a view of the
// array, and FillNameTables puts these in TableId order on its first call. makeBuiltin in
// style.cpp then turns each table into a list with one equal entry per slot, so a text's chance is
// the number of its slots over the table's size. Position matters as well: adding, dropping or
// moving a text changes which name a given seed draws, and TablesVersion exists to tell such
// tables apart.
constexpr std::array<std::string_view, 72> kGenericStarts{
    "A", "Ab", "Ac", "Ad", "Af", "Agr", "Ast", "As", "Al", "Adw",
    "Adr", "Ar", "B", "Br", "C", "C", "C", "Cr", "Ch", "Cad",
    "D", "Dr", "Dw", "Ed", "Eth", "Et", "Er", "El", "Eow", "F",
    "Fr", "G", "Gr", "Gw", "Gw", "Gal", "Gl", "H", "Ha", "Ib",
    "Jer", "K", "Ka", "Ked", "L", "Loth", "Lar", "Leg", "M", "Mir",
    "N", "Nyd", "Ol", "Oc", "On", "P", "Pr", "R", "Rh", "S",
    "Sev", "T", "Tr", "Th", "Th", "V", "Y", "Yb", "Z", "W",
    "W", "Wic",
};

// "ae", "ea" and "ira" each fill two of the 36 slots, so each comes up once in 18 draws on
// average, twice as often as the other middles. Removing a repeat would change the odds and move
// the slots after it.
constexpr std::array<std::string_view, 36> kGenericMiddles{
    "a", "ae", "ae", "au", "ao", "are", "ale", "ali", "ay", "ardo",
    "e", "ei", "ea", "ea", "eri", "era", "ela", "eli", "enda", "erra",
    "i", "ia", "ie", "ire", "ira", "ila", "ili", "ira", "igo", "o",
    "oa", "oi", "oe", "ore", "u", "y",
};

// "th", "win", "wyn" and "wyr" have two slots each, a chance of 2 in 73. No ending is empty, so a
// generic name always has at least an ending after its start and middle.
constexpr std::array<std::string_view, 73> kGenericEnds{
    "a", "and", "b", "bwyn", "baen", "bard", "c", "ctred", "cred", "ch",
    "can", "d", "dan", "don", "der", "dric", "dfrid", "dus", "f", "g",
    "gord", "gan", "l", "li", "lgrin", "lin", "lith", "lath", "loth", "ld",
    "ldric", "ldan", "m", "mas", "mos", "mar", "mond", "n", "nydd", "nidd",
    "nnon", "nwan", "nyth", "nad", "nn", "nnor", "nd", "p", "r", "ron",
    "rd", "s", "sh", "seth", "sean", "t", "th", "th", "tha", "tlan",
    "trem", "tram", "v", "vudd", "w", "wan", "win", "win", "wyn", "wyn",
    "wyr", "wyr", "wyth",
};

// The first slot is empty here and in both tables that follow, so a name of this style may lack
// any of its parts. All three are empty once in 70 * 63 * 38 = 167580 draws on average, which
// gives an empty name. The split in "B\xFA" "c" keeps two bytes, FA and the letter c; joined, the
// escape would swallow the c and no longer fit in one char.
constexpr std::array<std::string_view, 70> kAccentedStarts{
    "", "Aeg", "Ael", "Ann\xE0", "Ar\xE9n", "Ath\xE0", "Aelf", "Aery", "Anor", "Baen",
    "Ban", "B\xE8l", "Brae", "B\xFA" "c", "Cars", "Caer", "Cor", "Cr\xEDs", "Crys", "Daem",
    "D\xE0gh", "Dal\xED", "Damar", "Draga", "Edda", "Fae", "Faena", "Futh\xE0", "Gae", "Gr\xE0v",
    "Gr\xF2m", "Haes", "H\xE0" "dra", "Hag\xE0l", "Ign\xED", "Inv\xE9r", "Ippa", "Kae", "K\xE8lsh", "Kyr\xE0",
    "L\xE1ur", "Lyr", "Mael", "Mar\xE0n", "M\xE1tr", "N\xF3" "c", "Od\xEDh", "Ol\xE0" "f", "Oras", "Rad\xECm",
    "Rai", "Row\xE0", "Row\xE0h", "S\xE1y", "S\xE8l", "Sh\xE1" "dr", "Stal", "Tal\xEDs", "Taras", "T\xECr",
    "Un", "Unn", "Vaen", "Vidhr", "Wyr", "Waer", "Yar", "Ys", "Z\xE1y", "Z\xE8l",
};

// An empty middle, 1 slot in 63, joins the start straight to the end. "\xE8'" needs no split,
// because an apostrophe is not a hex digit and ends the escape by itself.
constexpr std::array<std::string_view, 63> kAccentedMiddles{
    "", "ar", "ath\xE0", "aed\xE0", "aery", "atr", "baer", "b\xECn", "burr", "byr",
    "cael", "caen", "c\xE0l", "c\xE1ne", "cor", "dal\xE9", "d\xF2r", "\xE9s", "\xE9th", "\xE8'",
    "for\xE9t", "gan", "gann", "hannock", "\xEDs", "k\xE9ll", "kos", "laeh", "lan", "maar",
    "maer", "maes", "mar", "marr", "moor", "m\xF2r", "m\xF2rr", "m\xE8r", "nyr", "orr",
    "os", "pad", "paed", "pasa", "p\xE8n", "p\xE8nn", "p\xE9rd", "pyr", "raan", "taer",
    "\xFAla", "ur\xE0", "urr", "us", "vael", "van", "ward", "woc\xE0", "yan", "yapha",
    "yaphae", "zar", "zarr",
};

// "d\xED" "an" is one slot, since neighbouring literals without a comma are joined. A comma
// between them would make 39 texts for 38 places and stop the build.
constexpr std::array<std::string_view, 38> kAccentedEnds{
    "", "ar\xE9n", "\xE1ra", "\xE1yth", "c\xECrr", "d\xED" "an", "du\xE0n", "\xE8lae", "\xE9rad", "\xE9rlas",
    "f\xF3mar", "g\xE1th", "g\xEDth", "h\xEDsa", "\xECr", "\xECras", "l\xF9sa", "l\xF2r", "loss", "l\xF9m",
    "m\xECr", "myr", "nae", "naer\xE9", "nos", "plaen", "rad\xE0s", "roth", "roth\xE9", "rya",
    "sarth\xE0", "s\xEDl", "s\xF2l", "t\xE1s", "\xFAsae", "vyra", "w\xF9gh", "yaera",
};

// Styles 3 and 4 both draw from this table and from the middles below, so an edit here changes
// male and female names alike.
constexpr std::array<std::string_view, 20> kDwarfStarts{
    "B", "Bal", "Bel", "Bof", "Bol", "D", "Dal", "Dor", "Dw", "Far",
    "Gil", "Gim", "Kil", "Mor", "Nal", "Nor", "Ov", "Th", "Thor", "Thr",
};

// Nine slots hold a letter and eleven are empty, so 11 dwarf names in 20 have no middle: "Thor",
// "" and "in" give "Thorin". The run of empty texts sets these odds and is not padding. With 20
// slots, a draw of 0.5 picks index 10, one of the empty ones.
constexpr std::array<std::string_view, 20> kDwarfMiddles{
    "b", "d", "f", "g", "k", "m", "t", "v", "z", "",
    "", "", "", "", "", "", "", "", "", "",
};

// This table and the female one have ten slots each, so the same draws give both styles the same
// start and middle, and endings from the same position: index 1 is "ain" here and "ala" there. A
// change in the size of either table ends that match.
constexpr std::array<std::string_view, 10> kDwarfMaleEnds{
    "aim", "ain", "ak", "ar", "i", "im", "in", "o", "or", "ur",
};

// The order is not alphabetical ("ip" stands before "ia"), and sorting it would change the names
// drawn from existing seeds.
constexpr std::array<std::string_view, 10> kDwarfFemaleEnds{
    "a", "ala", "ana", "ip", "ia", "ila", "ina", "on", "ola", "ona",
};

constexpr std::array<std::string_view, 34> kElfStarts{
    "Al", "An", "Bal", "Bel", "Cal", "Cel", "El", "Elr", "Elv", "Eow",
    "E\xE4r", "F", "Fal", "Fel", "Fin", "G", "Gal", "Gel", "Gl", "Is",
    "Lan", "Leg", "L\xF3m", "N", "Nal", "Nel", "S", "Sal", "Sel", "T",
    "Tal", "Tel", "Thr", "Tin",
};

// "il-Ga" carries its own hyphen and capital. Built-in styles are made with Capitals::None, so it
// reaches the name exactly as written here.
constexpr std::array<std::string_view, 20> kElfMiddles{
    "a", "\xE1", "adrie", "ara", "e", "\xE9", "ebri", "ele", "ere", "i",
    "io", "ithra", "ilma", "il-Ga", "ili", "o", "orfi", "\xF3", "u", "y",
};

constexpr std::array<std::string_view, 26> kElfEnds{
    "l", "las", "lad", "ldor", "ldur", "lind\xEB", "lith", "mir", "n", "nd",
    "ndel", "ndil", "ndir", "nduil", "ng", "mbor", "r", "rith", "ril", "riand",
    "rion", "s", "thien", "viel", "wen", "wyn",
};

constexpr std::array<std::string_view, 33> kGnomeStarts{
    "Aar", "An", "Ar", "As", "C", "H", "Han", "Har", "Hel", "Iir",
    "J", "Jan", "Jar", "K", "L", "M", "Mar", "N", "Nik", "Os",
    "Ol", "P", "R", "S", "Sam", "San", "T", "Ter", "Tom", "Ul",
    "V", "W", "Y",
};

// No slot is empty, so a gnome name always has a vowel or a vowel pair between its start and its
// end.
constexpr std::array<std::string_view, 10> kGnomeMiddles{
    "a", "aa", "ai", "e", "ei", "i", "o", "uo", "u", "uu",
};

// "la" stands in two slots, at indexes 2 and 27, so its chance is 2 in 32.
constexpr std::array<std::string_view, 32> kGnomeEnds{
    "ron", "re", "la", "ki", "kseli", "ksi", "ku", "ja", "ta", "na",
    "namari", "neli", "nika", "nikki", "nu", "nukka", "ka", "ko", "li", "kki",
    "rik", "po", "to", "pekka", "rjaana", "rjatta", "rjukka", "la", "lla", "lli",
    "mo", "nni",
};

constexpr std::array<std::string_view, 22> kHalflingStarts{
    "B", "Ber", "Br", "D", "Der", "Dr", "F", "Fr", "G", "H",
    "L", "Ler", "M", "Mer", "N", "P", "Pr", "Per", "R", "S",
    "T", "W",
};

// With 22 starts and 25 ends, these 7 middles allow 22 * 7 * 25 = 3850 combinations, an upper
// limit on the different names a distinct halfling list can hold.
constexpr std::array<std::string_view, 7> kHalflingMiddles{
    "a", "e", "i", "ia", "o", "oi", "u",
};

constexpr std::array<std::string_view, 25> kHalflingEnds{
    "bo", "ck", "decan", "degar", "do", "doc", "go", "grin", "lba", "lbo",
    "lda", "ldo", "lla", "ll", "lo", "m", "mwise", "nac", "noc", "nwise",
    "p", "ppin", "pper", "tho", "to",
};

constexpr std::array<std::string_view, 14> kOrcStarts{
    "B", "Er", "G", "Gr", "H", "P", "Pr", "R", "V", "Vr",
    "T", "Tr", "M", "Dr",
};

// The orc tables are the smallest set of three after the dwarf ones with their many empty middles:
// 14 * 6 * 24 = 2016 combinations at most.
constexpr std::array<std::string_view, 6> kOrcMiddles{
    "a", "i", "o", "oo", "u", "ui",
};

constexpr std::array<std::string_view, 24> kOrcEnds{
    "dash", "dish", "dush", "gar", "gor", "gdush", "lo", "gdish", "k", "lg",
    "nak", "rag", "rbag", "rg", "rk", "ng", "nk", "rt", "ol", "urk",
    "shnak", "mog", "mak", "rak",
};

// These are the generic starts, in the same order, without "A", "Yb" and the repeated slots. The
// two tables are separate copies, so an edit to one does not reach the other.
constexpr std::array<std::string_view, 65> kHumanStarts{
    "Ab", "Ac", "Ad", "Af", "Agr", "Ast", "As", "Al", "Adw", "Adr",
    "Ar", "B", "Br", "C", "Cr", "Ch", "Cad", "D", "Dr", "Dw",
    "Ed", "Eth", "Et", "Er", "El", "Eow", "F", "Fr", "G", "Gr",
    "Gw", "Gal", "Gl", "H", "Ha", "Ib", "Jer", "K", "Ka", "Ked",
    "L", "Loth", "Lar", "Leg", "M", "Mir", "N", "Nyd", "Ol", "Oc",
    "On", "P", "Pr", "R", "Rh", "S", "Sev", "T", "Tr", "Th",
    "V", "Y", "Z", "W", "Wic",
};

// The generic middles with "ae" and "ea" reduced to one slot each; "ira" keeps its two slots, a
// chance of 2 in 34.
constexpr std::array<std::string_view, 34> kHumanMiddles{
    "a", "ae", "au", "ao", "are", "ale", "ali", "ay", "ardo", "e",
    "ei", "ea", "eri", "era", "ela", "eli", "enda", "erra", "i", "ia",
    "ie", "ire", "ira", "ila", "ili", "ira", "igo", "o", "oa", "oi",
    "oe", "ore", "u", "y",
};

// Only "wyr" still has two slots here, a chance of 2 in 70, whereas the generic ends also repeat
// "th", "win" and "wyn".
constexpr std::array<std::string_view, 70> kHumanEnds{
    "a", "and", "b", "bwyn", "baen", "bard", "c", "ctred", "cred", "ch",
    "can", "d", "dan", "don", "der", "dric", "dfrid", "dus", "f", "g",
    "gord", "gan", "l", "li", "lgrin", "lin", "lith", "lath", "loth", "ld",
    "ldric", "ldan", "m", "mas", "mos", "mar", "mond", "n", "nydd", "nidd",
    "nnon", "nwan", "nyth", "nad", "nn", "nnor", "nd", "p", "r", "ron",
    "rd", "s", "sh", "seth", "sean", "t", "th", "tha", "tlan", "trem",
    "tram", "v", "vudd", "w", "wan", "win", "wyn", "wyr", "wyr", "wyth",
};

// Each slot is a whole name, so one draw makes an inn and there are 63 different ones. Trailing
// and double blanks are part of the text: they count towards its length and stand before the line
// end in a list. Trimming them changes the output for existing seeds.
constexpr std::array<std::string_view, 63> kInnNames{
    "Le pedine selvagge",
    "La fortuna dello spavaldo",
    "La locanda dei Clowns ",
    "La torre del mago ",
    "Lo sgabello dorato",
    "Il pozzo del serpente",
    "La catena dorata",
    "La locanda  della gemma rosa",
    "Il pugno di ferro ",
    "Il lobotomista selvaggio",
    "La locanda delle anime perse",
    "Il signore errante ",
    "Il portale deviato",
    "La perla nera",
    "La gemma luccicante",
    "La formosa popolana",
    "La signora dell'oro",
    "Il soffio del drago ",
    "Il lancialo-in-dietro ",
    "La locanda del cinghiale",
    "Il cigno nero",
    "Il loto",
    "La locanda del vagabondo solo",
    "Il grifone dorato",
    "Le setole del porco",
    "La locanda",
    "Il pugno rotto",
    "La locanda del drago d'oro",
    "La spada che dorme ",
    "La locanda a met\xE0 strada ",
    "Il cinghiale nero ",
    "Il tamburo riparato ",
    "La locanda del grande braccio  ",
    "La locanda della popolana ben vestita",
    "La casa della birra didel grasso bob",
    "Sei bandiere sul prato",
    "C'e del peccato nei vostri occhi",
    "L'Halfling eccitato",
    "I prati ondulati",
    "La pattumiera della morte ",
    "La lavanderia sporca",
    "Gli amici della regina",
    "La locanda dei saccheggiatori",
    "Il luogo di raccolta ",
    "Felice sabato",
    "Il nido del corvo",
    "Locanda dell'artiglio del gatto",
    "Il grifone paralizzato",
    "La taverna dell'ego scheggiato",
    "La taverna della luna piena",
    "Il riposo del cinghiale",
    "La taverna della testa del cingiale",
    "La locanda della caldaia",
    "La locanda dell'orco capo",
    "Il boccale pieno",
    "Il mago grigio",
    "La vecchia lanterna ",
    "La grossa ",
    "La moneta del re  ",
    "La volpe e il segugio",
    "Il sangue del vino",
    "The inn",
    "Il Basilisco cieco",
};
// N is deduced from the array, so the view covers exactly its slots, empty ones included.
template <std::size_t N>
constexpr NameTable table(std::string_view name, const std::array<std::string_view, N> &texts)
{
    // The span refers to the array and copies nothing. That holds up because the arrays above have
    // static storage; an array local to a function would leave the table dangling.
    return NameTable{name, std::span<const std::string_view>(texts)};
}

} // namespace

// NameTables names this function as a friend because it alone fills the private array; others can
// only read it. Each call returns the same object.
const NameTables &FillNameTables()
{
    // The local static is built once, on the first call, and the language makes other threads wait
    // until it is ready. Filling it inside a lambda lets the finished object be const.
    static const NameTables tables = [] {
        NameTables t;
        // The order must be that of TableId, because operator[] uses the enum value as the index:
        // DwarfFemaleEnds is 9, so it must be the tenth line. Two swapped lines would still
        // compile and give styles the wrong pieces. A new table needs its enum value, its line
        // here and a larger kTableCount; with too few lines the last tables stay empty. The label
        // also becomes the list's name in makeBuiltin.
        t.tables_ = {
            table("GenericStarts", kGenericStarts),
            table("GenericMiddles", kGenericMiddles),
            table("GenericEnds", kGenericEnds),
            table("AccentedStarts", kAccentedStarts),
            table("AccentedMiddles", kAccentedMiddles),
            table("AccentedEnds", kAccentedEnds),
            table("DwarfStarts", kDwarfStarts),
            table("DwarfMiddles", kDwarfMiddles),
            table("DwarfMaleEnds", kDwarfMaleEnds),
            table("DwarfFemaleEnds", kDwarfFemaleEnds),
            table("ElfStarts", kElfStarts),
            table("ElfMiddles", kElfMiddles),
            table("ElfEnds", kElfEnds),
            table("GnomeStarts", kGnomeStarts),
            table("GnomeMiddles", kGnomeMiddles),
            table("GnomeEnds", kGnomeEnds),
            table("HalflingStarts", kHalflingStarts),
            table("HalflingMiddles", kHalflingMiddles),
            table("HalflingEnds", kHalflingEnds),
            table("OrcStarts", kOrcStarts),
            table("OrcMiddles", kOrcMiddles),
            table("OrcEnds", kOrcEnds),
            table("HumanStarts", kHumanStarts),
            table("HumanMiddles", kHumanMiddles),
            table("HumanEnds", kHumanEnds),
            table("InnNames", kInnNames),
        };
        return t;
    }();
    return tables;
}

} // namespace orvaldi
