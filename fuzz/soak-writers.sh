#!/bin/sh
# Soak run of the writers, by hand (never in CI): many `orvanda add` at once, and
# `orvanda update-format` killed at random moments, on a copy of one module pair. After
# each round every addition reported as saved must be found, and nothing may be hidden or
# left behind.
#   fuzz/soak-writers.sh build-core/bin/orvanda [rounds]
set -eu
orvanda=$(realpath "$1")
rounds=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "round $round: $*" >&2; exit 1; }

printf 'cat = chat\nhouse = maison\n' > base.txt
for round in $(seq 1 "$rounds"); do
    rm -rf d && mkdir d
    "$orvanda" build --languages en fr base.txt d/English-French.ovd > /dev/null
    # Writers at once: each reports "Added" or fails with a message; none may be lost.
    for i in $(seq 1 30); do
        "$orvanda" add --dir d --pair en-fr "word$round$i = mot$i" > "out.$i" 2>&1 &
    done
    wait
    added=$(cat out.* | grep -c '^Added' || true)
    found=$("$orvanda" export d/English-French-additions.ovd | grep -c '^word' || true)
    [ "$added" = "$found" ] || fail "$added reported as added, $found in the file"
    rm -f out.*

    # An update of an older format, killed at a random moment, then a new start.
    "$orvanda" export d/English-French-additions.ovd > additions.txt
    rm d/English-French-additions.ovd
    "$orvanda" build --user --format-version 42 --languages en fr additions.txt \
        d/English-French-additions.ovd > /dev/null
    "$orvanda" update-format --dir d > /dev/null 2>&1 &
    pid=$!
    sleep "0.0$(od -An -N1 -tu1 /dev/urandom | tr -d ' ')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    "$orvanda" update-format --dir d > /dev/null 2>&1 || fail "update-format after the kill"
    after=$("$orvanda" export d/English-French-additions.ovd | grep -c '^word' || true)
    [ "$after" = "$found" ] || fail "$found additions before the update, $after after"
    ls d | grep -q -e '\.tmp-' -e '\.updating$' && fail "left behind: $(ls d)"
    echo "round $round: $found additions kept"
done
