#!/bin/sh
# Builds the seed modules of the fuzzer into fuzz/corpus from the source lines in
# fuzz/seeds, with the orvanda command of the fuzzing build (first argument, default
# build-fuzz). Safe to run again: the seeds are rebuilt, the corpus's other files stay.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-fuzz}
orvanda=$build/bin/orvanda
corpus=$here/corpus
seeds=$here/seeds
large=$(mktemp)
work=$(mktemp -d)
trap 'rm -f "$large"; rm -rf "$work"' EXIT
if [ -x "$orvanda" ]; then
mkdir -p "$corpus"

build_seed() { # languages... source output
    "$orvanda" build --encoding utf-8 "$@" >/dev/null
}
echo "make-corpus: building the seed modules into $corpus"
build_seed --languages en fr "$seeds/english-french.txt" "$corpus/seed-english-french.ovd"
build_seed --languages en fr --user "$seeds/user-english-french.txt" "$corpus/seed-user-english-french.ovd"
build_seed --languages en en "$seeds/english-definitions.txt" "$corpus/seed-english-definitions.ovd"
build_seed --languages 0 en "$seeds/english-thesaurus.txt" "$corpus/seed-english-thesaurus.ovd"
# An older format version, and a module past the pages read at open (paging).
build_seed --languages de es --format-version 42 "$seeds/english-french.txt" "$corpus/seed-old-format.ovd"
awk 'BEGIN { for (i = 0; i < 800; i++) printf "word%05d [n.] = mot%05d numéro %d [n.m.]\n", i * 7919 % 10007, i, i }' >"$large"
build_seed --languages en fr "$large" "$corpus/seed-large.ovd"
ls -l "$corpus"/seed-*.ovd
else
    echo "make-corpus: $orvanda is missing; build it first (cmake --build $build --target orvanda)" >&2
fi

# Conjugation data files for conjugator_fuzzer (fuzz/corpus-conjugation): a few verbs of
# many models and the first verbs of the source, generated from the French paradigms of
# the target "conjugators" (build/data/conjugators/french.tsv) when it has been built.
conjgen=$build/bin/orvanda-conjgen
paradigms=$here/../build/data/conjugators/french.tsv
if [ -x "$conjgen" ] && [ -f "$paradigms" ]; then
    conjugation=$here/corpus-conjugation
    mkdir -p "$conjugation"
    grep -E '^(aller|avoir|être|faire|asseoir|gésir|payer|faillir|placer|jeter|broyer|ester|manoeuvrer|venir|dire)	' \
        "$paradigms" >"$work/irregular.tsv"
    head -n 3000 "$paradigms" >"$work/first.tsv"
    for name in irregular first; do
        "$conjgen" generate --lang fr "$work/$name.tsv" "$conjugation/seed-$name.ovt" "$work/$name.txt" >/dev/null
    done
    # German: separable (•) and inseparable (+) keys, a trailing word, the whole verbs.
    german=$here/../build/data/conjugators/german.tsv
    if [ -f "$german" ]; then
        grep -E '^(an•fangen|über\+setzen|Rad fahren|sein|haben|werden|können|müssen|wissen|bitten|fahren|laufen|erlöschen|essen)	' \
            "$german" >"$work/german.tsv"
        "$conjgen" generate --lang de "$work/german.tsv" "$conjugation/seed-german.ovt" "$work/german.txt" >/dev/null
    fi
    # English: be and have, modal verbs, every marker and text field.
    english=$here/../build/data/conjugators/english.tsv
    if [ -f "$english" ]; then
        grep -E '^(be|have|can|must|go|stop|carry|pay|panic|quiz|watch|love|die|cut)	' \
            "$english" >"$work/english.tsv"
        "$conjgen" generate --lang en "$work/english.tsv" "$conjugation/seed-english.ovt" "$work/english.txt" >/dev/null
    fi
    # Portuguese: verbs of the models with stem-change codes and notes.
    portuguese=$here/../build/data/conjugators/portuguese.tsv
    if [ -f "$portuguese" ]; then
        grep -E '^(falar|pôr|ser|ir|dormir|sentir|subir|convergir|emergir|abolir|enxaguar|dizer|traduzir|dar)	' \
            "$portuguese" >"$work/portuguese.tsv"
        "$conjgen" generate --lang portuguese "$work/portuguese.tsv" "$conjugation/seed-portuguese.ovt" "$work/portuguese.txt" >/dev/null
    fi
    ls -l "$conjugation"/seed-*.ovt
else
    echo "make-corpus: no conjugation seeds ($conjgen or $paradigms missing: build the target conjugators)" >&2
fi
