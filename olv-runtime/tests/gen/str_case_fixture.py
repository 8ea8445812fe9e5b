#!/usr/bin/env python3
"""Writes tests/data/str_case.tsv: CPython's str.upper() and str.lower().

Each line is `method<TAB>input<TAB>expected`, both texts as code points in
hexadecimal separated by spaces (an empty text is an empty column). The
table holds every assigned code point whose upper or lower mapping is not the
character itself, plus words where the context matters (final sigma) or one
character maps to several.

Run from anywhere: python3 str_case_fixture.py
"""
import os
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "str_case.tsv")

WORDS = [
    "straße", "STRASSE", "Maße", "ﬁnale", "ŉ", "ǰ", "ΐ", "ᾳ", "ᾼ", "ﬀ",
    "ΟΔΟΣ", "ΟΔΟΣ ΟΔΟΣ.", "ΣΑ", "Σ", "ΑΣ", "ΑΣ1", "ΑΣΑ", "Α.Σ", "ΑΣ'", "ΑΣ'Β", "Ὀδυσσεύς", "ΌΣΟΣ",
    "İstanbul", "KIRIKKALE", "ıi", "İ", "Iİıi",
    "Ǆemal ǅ ǆ", "ǈ", "Ａｂｃ", "Ꭰꭰ", "𐐀𐐨",
    "x − y – z", "αβγ ΑΒΓ", "Ωμέγα", "ÀÉÎÕÜ àéîõü", "ñÑ ÿŸ", "Ǳ ǲ ǳ",
]


def hexes(text):
    return " ".join(f"{ord(c):04X}" for c in text)


def main():
    rows = []
    for cp in range(0x110000):
        c = chr(cp)
        if unicodedata.category(c) in ("Cn", "Cs", "Co"):
            continue
        if c.upper() != c:
            rows.append(("upper", c, c.upper()))
        if c.lower() != c:
            rows.append(("lower", c, c.lower()))
    for w in WORDS:
        rows.append(("upper", w, w.upper()))
        rows.append(("lower", w, w.lower()))
    with open(OUT, "w", encoding="ascii", newline="\n") as f:
        f.write(f"# CPython {unicodedata.unidata_version} case mappings; made by tests/gen/str_case_fixture.py\n")
        for method, text, expected in rows:
            f.write(f"{method}\t{hexes(text)}\t{hexes(expected)}\n")


if __name__ == "__main__":
    main()
