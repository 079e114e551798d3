#!/usr/bin/env bash
# Coverage and quality report of a dictionaries folder: "orvanda info" of every module, then
# for each installed pair how many words of our common-word list of the search language
# are found as headwords: among the first entries the lookup shows is the word itself,
# ignoring case, possibly with a sense number, "to", a remark or a variant ("2 casa", "to go",
# "Haus (Gebäude)", "plano, plana").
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
echo "== Common words found as headwords (lists in data/coverage)"
printf '%-16s %8s  %s\n' "pair" "found" "missing (first ten)"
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
    awk -F '\t' -v pair="$pair" '
      {
        total++
        word = tolower($1)
        n = split(tolower($2), entries, "\x1f")
        ok = 0
        for (i = 1; i <= n && !ok; i++) {
          e = entries[i]
          sub(/^[0-9]+ /, "", e) # a sense number
          sub(/^to /, "", e) # an English infinitive
          ok = e == word || index(e, word " (") == 1 || index(e, word ",") == 1
        }
        if (ok) found++
        else if (missing++ < 10) miss = miss (miss == "" ? "" : ", ") $1
      }
      END { printf "%-16s %3d/%-4d  %s\n", pair, found, total, miss }'
done
