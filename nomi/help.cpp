// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "options.h"

namespace orvaldi::nomi {

// The help and the manual pages state these limits in words.
static_assert(limits::kDerivations == 1000000 && limits::kFilterTries == 1000000);

// Run writes this text as it stands for -h, so its bytes stay UTF-8 whatever -k says. Being a raw
// string, it keeps its line breaks as typed and ends at the first closing parenthesis directly
// followed by a double quote; the text itself must not contain that pair. It begins right after
// the delimiter to avoid a blank first line, and its last line break is the only one Run prints.
// The compiler checks just the two limits asserted above: other numbers here, such as the ranges
// of --numero, --seme and --contesto, repeat what parse accepts and must be changed together with
// it.
const char kHelp[] =
    R"(Uso: orvaldi-nomi [OPZIONI]
       orvaldi-nomi --verifica FILE...
       orvaldi-nomi --impara ESEMPI... [--cognomi COGNOMI] [-o FILE]
Inventa nomi per i giochi di ruolo con gli stili di Orvaldi, gli stessi della
finestra con le stesse probabilità, o con uno stile scritto in un file.

Lista:
  -s, --stile STILE          stile dei nomi: una parola o un numero degli stili
                             di Orvaldi, il percorso di un file di stile, o il
                             nome di un file della cartella degli stili senza
                             .txt (predefinito: generici)
      --variante ETICHETTA   la variante di uno stile da file (per esempio
                             femminile); senza, si parte dalla lista output
      --lunghezza MIN-MAX    solo nomi da MIN a MAX caratteri; anche MIN- o
                             -MAX
      --escludi TESTO        nessun nome che contenga TESTO, senza badare a
                             maiuscole e accenti; si ripete, o più testi
                             separati da virgole
  -n, --numero N             quanti nomi, da 0 a 9223372036854775807
                             (predefinito: 20)
  -u, --senza-ripetizioni    nomi tutti diversi: ogni lista ha la probabilità
                             che ha nella finestra, sapendo che non ripete nomi
  -e, --seme SEME            da 0 a 18446744073709551615: lo stesso seme dà la
                             stessa lista su ogni macchina (predefinito: l'ora)
  -c, --codice               scrive su standard error il codice della lista
  -r, --ricrea CODICE        ridà la lista del codice (stile, variante, filtri,
                             numero, seme e senza ripetizioni vengono dal
                             codice; per uno stile da file serve anche -s FILE,
                             lo stesso file di allora)
  -t, --statistiche          cifre esatte per ogni stile di Orvaldi (o per
                             quello di --stile, con i suoi filtri), per una
                             lista di N nomi
      --verifica FILE...     controlla i file di stile e scrive ogni errore,
                             uno a riga: file:riga:colonna: errore: messaggio

Imparare uno stile da esempi:
      --impara ESEMPI...     scrive uno stile imparato dai file di nomi d'esempio
                             (uno a riga, in UTF-8 o Windows-1252): le stesse
                             lettere, con le loro frequenze e lunghezze, mai un
                             esempio; un file è una variante
      --cognomi COGNOMI      un file di cognomi d'esempio: ogni nome ne ha uno
  -o, --uscita FILE          scrive lo stile nel FILE invece che sull'uscita
      --contesto N           da quante lettere dipende ogni lettera, da 1 a 4
                             (predefinito: 2; più contesto, nomi più vicini
                             agli esempi; meno, più inventati)
      --lunghezza MIN-MAX    con --impara: le lunghezze dei nomi (predefinite:
                             quelle degli esempi)
      --con-esempi           gli esempi possono tornare come nomi
      --nome NOME            il nome dello stile (predefinito: quello del file)

Uscita:
  -f, --formato FORMATO      testo (un nome a riga, predefinito), lista (quattro
                             spazi e il nome, come nella finestra), csv, json
  -k, --codifica CODIFICA    utf-8 (predefinita) o windows-1252
  -a, --a-capo TIPO          lf (predefinito) o crlf
  -h, --aiuto, --help        questo aiuto
  -V, --versione, --version  versione del programma e delle tabelle

Stili: generici (1), accentati (2), nani o nani-maschi (3), nane o
nani-femmine (4), elfi (5), gnomi (6), halfling (7), orchi (8), umani (9),
locande (99). Le parole degli stili di Orvaldi valgono più dei file della
cartella degli stili con lo stesso nome. Come si scrive un file di stile:
man 5 orvaldi-stile.

Statistiche: "testi diversi" conta i nomi diversi che lo stile può dare;
"più probabile" è la probabilità del nome più probabile in una estrazione;
"ripetizioni attese" è N meno il numero atteso di nomi diversi in una lista di
N nomi; "almeno una ripetizione" è la probabilità che un nome compaia più volte.
Con i filtri contano solo i nomi che li passano. Uno stile con più di
1000000 modi di comporre un nome non ha cifre esatte: se ne danno i limiti.

Codici di uscita: 0 riuscito, 1 errore di scrittura, 2 uso sbagliato, 3 file
di stile o di esempi con errori.
)";

} // namespace orvaldi::nomi
