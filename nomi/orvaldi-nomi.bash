# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# bash completion for orvaldi-nomi: options, styles (built-in words, the
# style folders' files by stem, and files), variants of the style file
# already named, formats, encodings, line ends, the files to check and the
# example files to learn from.

# The *.txt files of the style folders, in the order orvaldi-nomi looks
# them up.
_orvaldi_nomi_style_files() {
  local home=${XDG_DATA_HOME:-} dirs=${XDG_DATA_DIRS:-/usr/local/share:/usr/share} dir file
  [[ $home == /* ]] || home=$HOME/.local/share
  local IFS=:
  for dir in "$home" $dirs; do
    [[ $dir == /* ]] || continue
    for file in "$dir"/orvaldi/stili/*.txt; do
      [[ -f $file ]] && printf '%s\n' "$file"
    done
  done
}

# A stem found twice is one style: the first hides the others.
_orvaldi_nomi_stems() {
  local file
  while IFS= read -r file; do
    file=${file##*/}
    printf '%s\n' "${file%.txt}"
  done < <(_orvaldi_nomi_style_files) | awk '!seen[$0]++'
}

# The variant labels of the style named by -s, a path or a folder stem:
# the "variante LABEL = list" lines of its orvaldi list.
_orvaldi_nomi_variants() {
  local file=$1 found
  if [[ ! -f $file ]]; then
    file=
    while IFS= read -r found; do
      [[ ${found##*/} == "$1.txt" ]] && { file=$found; break; }
    done < <(_orvaldi_nomi_style_files)
  fi
  [[ -n $file ]] || return 0
  awk '/^[^ \t]/ { inside = ($1 == "orvaldi") }
       inside && /^[ \t]+variante[ \t]/ { sub(/^[ \t]+variante[ \t]+/, ""); sub(/[ \t]*=.*/, ""); print }' "$file"
}

_orvaldi_nomi() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} words i style='' verifying=''
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      -s | --stile) style=${COMP_WORDS[i + 1]} ;;
      --stile=*) style=${COMP_WORDS[i]#--stile=} ;;
      --verifica | --verifica=* | --impara | --impara=*) verifying=1 ;;
    esac
  done
  case $prev in
    -s | --stile)
      words="generici accentati nani nani-maschi nane nani-femmine elfi gnomi halfling orchi umani locande $(_orvaldi_nomi_stems)"
      mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur"; compgen -f -- "$cur")
      return 0
      ;;
    --variante)
      [[ -n $style ]] && mapfile -t COMPREPLY < <(compgen -W "$(_orvaldi_nomi_variants "$style")" -- "$cur")
      return 0
      ;;
    -f | --formato) words="testo lista csv json" ;;
    -k | --codifica) words="utf-8 windows-1252" ;;
    -a | --a-capo) words="lf crlf" ;;
    --cognomi | -o | --uscita)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return 0
      ;;
    --contesto) words="1 2 3 4" ;;
    -n | --numero | -e | --seme | -r | --ricrea | --lunghezza | --escludi | --nome) return 0 ;;
    *)
      if [[ $cur != -* ]]; then
        [[ -n $verifying ]] && mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return 0
      fi
      words="--stile --variante --lunghezza --escludi --numero --senza-ripetizioni --seme --codice --ricrea --statistiche --verifica --impara --cognomi --uscita --contesto --con-esempi --nome --formato --codifica --a-capo --aiuto --versione"
      ;;
  esac
  mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}
complete -o filenames -F _orvaldi_nomi orvaldi-nomi
