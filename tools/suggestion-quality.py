#!/usr/bin/env python3
"""How well orvanda lookup's suggestions find the word meant.

For each language, every word of our common-word list (data/coverage/LL.txt) is given one
typing error of each kind: a letter dropped, a letter added, a letter replaced (a
neighbour on the keyboard) and two neighbours swapped, at a place drawn by a fixed seed.
Each variant is looked up in the language's pair with English (English: with French); the
"S" lines of the hint are the suggestions. Printed: a Markdown table per language.

    tools/suggestion-quality.py [ORVANDA] [DICTIONARY_DIR]

Defaults: build/bin/orvanda and the dictionaries folder beside it.
"""
import random
import subprocess
import sys
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ORVANDA = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/bin/orvanda"
DIR = Path(sys.argv[2]) if len(sys.argv) > 2 else ORVANDA.parent / "dictionaries"
PAIRS = {"en": "en-fr", "fr": "fr-en", "es": "es-en", "de": "de-en", "it": "it-en",
         "pt": "pt-en", "no": "no-en", "la": "la-en"}
# Keys next to each other on a QWERTY keyboard: the letters a wrong key gives.
ROWS = ["qwertyuiop", "asdfghjkl", "zxcvbnm"]


def neighbours(c):
    for r, row in enumerate(ROWS):
        i = row.find(c)
        if i < 0:
            continue
        near = [row[j] for j in (i - 1, i + 1) if 0 <= j < len(row)]
        for other in (r - 1, r + 1):
            if 0 <= other < len(ROWS):
                near += [ROWS[other][j] for j in (i - 1, i) if 0 <= j < len(ROWS[other])]
        return near
    return list("aeiou")


def fold(text):
    text = unicodedata.normalize("NFD", text.casefold())
    return "".join(c for c in text if not unicodedata.combining(c))


def variants(word, rng):
    w = word
    n = len(w)
    out = []
    i = rng.randrange(n)
    out.append(("dropped", w[:i] + w[i + 1:]))
    i = rng.randrange(n + 1)
    out.append(("added", w[:i] + rng.choice(neighbours(w[min(i, n - 1)].lower())) + w[i:]))
    i = rng.randrange(n)
    out.append(("replaced", w[:i] + rng.choice(neighbours(w[i].lower())) + w[i + 1:]))
    if n > 1:
        i = rng.randrange(n - 1)
        if w[i] != w[i + 1]:
            out.append(("swapped", w[:i] + w[i + 1] + w[i] + w[i + 2:]))
    return [(kind, v) for kind, v in out if fold(v) != fold(word) and len(v) >= 2]


def ask(pair, words):
    run = subprocess.run([str(ORVANDA), "lookup", "--dir", str(DIR), "--pair", pair, "--lines",
                          "1", "--tsv", "--stdin"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True)
    answers = run.stdout.split("\n\n")
    return [[l.split("\t")[1] for l in a.splitlines() if l.startswith("S\t")]
            for a in answers[:len(words)]]


def main():
    print("| language | variants | none: a word or its beginning | offered | among the five | first "
          "| among, of those offered | first, of those offered |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|")
    for lang, pair in PAIRS.items():
        words_file = ROOT / "data/coverage" / f"{lang}.txt"
        if not words_file.exists():
            continue
        words = [w.strip() for w in words_file.read_text(encoding="utf-8").splitlines()
                 if w.strip() and " " not in w.strip() and len(w.strip()) >= 3]
        rng = random.Random(18)
        cases = [(w, kind, v) for w in words for kind, v in variants(w, rng)]
        try:
            answers = ask(pair, [v for _, _, v in cases])
        except subprocess.CalledProcessError:
            continue
        among = first = offered = 0
        for (word, _, _), suggestions in zip(cases, answers):
            folded = [fold(s) for s in suggestions]
            offered += bool(suggestions)
            among += fold(word) in folded
            first += bool(folded) and folded[0] == fold(word)
        total = len(cases)

        def pct(k, of=total):
            return f"{100 * k / of:.0f} %" if of else "-"

        print(f"| {lang} ({pair}) | {total} | {pct(total - offered)} | {pct(offered)} | "
              f"{pct(among)} | {pct(first)} | {pct(among, offered)} | {pct(first, offered)} |")


if __name__ == "__main__":
    main()
