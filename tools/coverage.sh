#!/usr/bin/env bash
# Coverage and quality report of a dictionaries folder: "orvanda info" of every module, then
# for each installed pair, over our common-word list of the search language:
#   lands: the first entry the lookup shows is the word itself (ignoring case, the note and,
#          for English, a leading "to ");
#   found: among the first entries shown is the word itself, possibly with a sense number,
#          "to", a remark or a variant ("2 casa", "to go", "Haus (Gebäude)", "plano, plana").
# The words that land elsewhere are listed with the entry they land on.
#
#   tools/coverage.sh [ORVANDA] [DICTIONARY_DIR]
# Defaults: build/bin/orvanda and build/bin/dictionaries.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORVANDA="${1:-$ROOT/build/bin/orvanda}"
DIR="${2:-$(dirname "$ORVANDA")/dictionaries}"
LISTS="$ROOT/data/coverage"

if [ ! -x "$ORVANDA" ]; then
  echo "coverage: no orvanda program at $ORVANDA" >&2
  exit 2
fi
shopt -s nullglob
modules=("$DIR"/*.ovd)
if [ ${#modules[@]} -eq 0 ]; then
  echo "coverage: no modules in $DIR" >&2
  exit 2
fi

echo "== Modules in $DIR"
"$ORVANDA" info "${modules[@]}"

# Search language, then the pair as orvanda lookup takes it.
pairs=(
  "en en-fr" "fr fr-en" "en en-es" "es es-en" "en en-de" "de de-en" "en en-it" "it it-en"
  "en en-pt" "pt pt-en" "en en-no" "no no-en" "en en-la" "la la-en"
  "fr fr-de" "de de-fr" "fr fr-es" "es es-fr" "fr fr-it" "it it-fr" "fr fr-pt" "pt pt-fr"
  "es es-de" "de de-es" "es es-it" "it it-es" "es es-pt" "pt pt-es"
  "de de-it" "it it-de" "de de-pt" "pt pt-de" "it it-pt" "pt pt-it"
  "en en-en"
  "en en-thesaurus" "fr fr-thesaurus" "es es-thesaurus" "de de-thesaurus"
  "it it-thesaurus" "pt pt-thesaurus" "no no-thesaurus"
)

echo
echo "== Common words: landing on the word, found among the first entries (lists in data/coverage)"
printf '%-16s %8s %8s  %s\n' "pair" "lands" "found" "lands elsewhere (first eight), then missing"
for p in "${pairs[@]}"; do
  read -r lang pair <<<"$p"
  list="$LISTS/$lang.txt"
  [ -f "$list" ] || continue
  if ! answers="$("$ORVANDA" lookup --dir "$DIR" --pair "$pair" --stdin --tsv --lines 20 <"$list" 2>/dev/null)"; then
    continue # no module of that pair
  fi
  # Each answer ends with a blank line; keep its entry lines ("E<TAB>text<TAB>note") joined
  # on one line, one line per word.
  paste -d '\t' "$list" <(printf '%s\n\n' "$answers" |
    awk -F '\t' '$0 == "" { print entries; entries = ""; next }
                 $1 == "E" { entries = entries "\x1f" $2 }') |
    awk -F '\t' -v pair="$pair" -v english="$([ "$lang" = en ] && echo 1)" '
      {
        total++
        word = tolower($1)
        n = split($2, entries, "\x1f")
        first = tolower(entries[2])
        if (english) sub(/^to /, "", first)
        if (first == word) landed++
        else if (off++ < 8) offs = offs (offs == "" ? "" : ", ") $1 " > " entries[2]
        ok = 0
        for (i = 2; i <= n && !ok; i++) {
          e = tolower(entries[i])
          sub(/^[0-9]+ /, "", e) # a sense number
          sub(/^to /, "", e) # an English infinitive
          ok = e == word || index(e, word " (") == 1 || index(e, word ",") == 1
        }
        if (ok) found++
        else if (missing++ < 10) miss = miss (miss == "" ? "" : ", ") $1
      }
      END {
        printf "%-16s %3d/%-4d %3d/%-4d %s%s\n", pair, landed, total, found, total, offs,
               miss == "" ? "" : "; missing: " miss
      }'
done

# A headword the merged pair shows twice, once without a note and once with one ("house"
# and "house [n.]"), because one database (or one direction) leaves its part of speech open.
echo
echo "== Split entries: headwords shown both without and with a note, per pair"
printf '%-36s %8s %8s  %s\n' "pair" "first" "second" "examples"
declare -A pair_modules=()
declare -a pair_order=()
for m in "${modules[@]}"; do
  languages="$("$ORVANDA" info "$m" | sed -n 's/^  languages: *//p')"
  read -r a _ b _ <<<"${languages//,/ }"
  [ "$a" != 0 ] && [ "$a" != "$b" ] || continue # thesauri and definitions have no notes to split
  key="$languages"
  [ -n "${pair_modules[$key]:-}" ] || pair_order+=("$key")
  pair_modules[$key]+="$m"$'\n'
done
for key in "${pair_order[@]}"; do
  mapfile -t files < <(printf '%s' "${pair_modules[$key]}")
  for f in "${files[@]}"; do "$ORVANDA" export "$f"; done |
    LC_ALL=C awk -v pair="$key" '
      # A side: its text and its note (a final bracketed group, none after "PRON:").
      function side(s, i) {
        text = s; note = ""
        if (s ~ /\]$/ && s !~ /PRON:/) {
          i = match(s, / \[[^\[]*\]$/)
          if (i) { text = substr(s, 1, i - 1); note = substr(s, i + 2, length(s) - i - 2) }
        }
      }
      function entry(n, s) {
        side(s)
        if (note == "") bare[n SUBSEP text] = 1
        else noted[n SUBSEP text] = 1
      }
      {
        if (match($0, / =>= /)) { dir = ">" } else if (match($0, / =<= /)) { dir = "<" }
        else if (match($0, / = /)) { dir = "=" } else next
        left = substr($0, 1, RSTART - 1); right = substr($0, RSTART + RLENGTH)
        if (dir != "<") entry(1, left)
        if (dir != ">") entry(2, right)
      }
      END {
        for (k in bare) if (k in noted) {
          split(k, p, SUBSEP); count[p[1]]++
          if (shown++ < 4) ex = ex (ex == "" ? "" : ", ") p[2]
        }
        printf "%-36s %8d %8d  %s\n", pair, count[1], count[2], ex
      }' | iconv -f WINDOWS-1252 -t UTF-8
done
