# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# bash completion for orvaldi-nomi: options, styles, formats, encodings and
# line ends.

_orvaldi_nomi() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} words
  case $prev in
    -s | --stile) words="generici accentati nani nani-maschi nane nani-femmine elfi gnomi halfling orchi umani locande" ;;
    -f | --formato) words="testo lista csv json" ;;
    -k | --codifica) words="utf-8 windows-1252" ;;
    -a | --a-capo) words="lf crlf" ;;
    -n | --numero | -e | --seme | -r | --ricrea) return 0 ;;
    *)
      [[ $cur == -* ]] || return 0
      words="--stile --numero --senza-ripetizioni --seme --codice --ricrea --statistiche --formato --codifica --a-capo --aiuto --versione"
      ;;
  esac
  mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}
complete -F _orvaldi_nomi orvaldi-nomi
