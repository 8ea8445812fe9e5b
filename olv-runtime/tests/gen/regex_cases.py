#!/usr/bin/env python3
"""Writes ../data/regex_cases.tsv: CPython's results for the patterns that the
model's procedures, the input readers and the expression reader use, and for
the constructs whose meaning the translation to PCRE2 must keep (white space,
escapes, classes, braces, look-behind, non-ASCII positions).

Each line: op, pattern, subject, arg, expected, tab-separated, every field
escaped by esc() below. op is search, match, fullmatch (arg: pos), findall
(arg: pos), split (arg: maxsplit) or sub (arg: the template). expected is
ser() of the result: None, 'text', [a, b], (a, b), or a match as
<s,e;s,e;...> with the character span of every group (-1,-1 when a group took
no part).

The runtime deliberately differs from CPython 3.7+ on empty matches next to a
previous match (they are skipped) and on "\\0" in templates, so the iterating
operations here are limited to matches that are never empty; the script checks
that.

Run: python3 regex_cases.py > ../data/regex_cases.tsv
"""
import re
import sys
import warnings

warnings.simplefilter("ignore", FutureWarning)
warnings.simplefilter("ignore", DeprecationWarning)

FUNCS = (r"\b(arcsin|arccos|arctan|sinh|cosh|tanh|asin|acos|atan|sqrt|sin|cos|tan|sec|csc|cot|exp|log|ln)"
         r"\s*\*\*\s*(\d+)\s*\(")
WEIGHT = r"(?:\s+([-+−]?[\d.]+(?:[eE][-+]?\d+)?))?\s*"
DASH = r"\s*([^\s\-–]+)\s*[-–]\s*([^\s\-–]+)" + WEIGHT
SPACE = r"\s*(\S+)\s+(\S+)" + WEIGHT

# (op, pattern, subjects, arg)
CASES = [
    # Fuel formula reader.
    ("fullmatch", r"(?:[A-Z][a-z]?\d*)+",
     ["CH4", "C3H8", "C2H5OH", "", "ch4", "H2O ", "CH₄", "C٣H8", "NaCl", "C12H22O11", "Xx9Yy", "4CH"], 0),
    ("findall", r"([A-Z][a-z]?)(\d*)", ["C2H5OH", "CH4", "NaCl", "C12H22O11", "C٣H8", "HeH+"], 0),
    # Edge-list reader.
    ("split", r"[;,]\s*", ["A-B 4, B–C 2; C D", "A-B;B-C", "a,\tb,\x1cc, d", "x, y;\u3000z", "one"], 0),
    ("fullmatch", DASH,
     ["A-B 4", " A – B −2.5e3 ", "A-B", "A - B 1e-3", "A-B-C", "A B 4", "A–B +7", "Tank1-Pump 2.",
      "A-B 4 5", "α-β 1E+2", "A\x1c-\x1cB", "A-B\u00a03", "A-\u200bB"], 0),
    ("fullmatch", SPACE,
     ["A B 4", "A B", "A\tB +3", "A B C D", " A  B  -1.5e-2 ", "A\x1cB", "A\u0085B", "A\u200bB", "A", "α β −4"], 0),
    # Expression reader.
    ("search", FUNCS,
     ["2+sin ** 2 (x)", "sinh**2(x)", "asin**3(y)", "xsin**2(x)", "sin**x(x)", "arctan ** 12 (x+1)",
      "log**2 x", "(cos**2(t))"], 0),
    ("findall", r"[A-Za-z_]+", ["2xy+sin(x_1)*θ", "theta abc", "Δx+e", "3.5"], 0),
    ("sub", r"(\d)\s*(?![eE][-+]?\d)([A-Za-z(])",
     ["2x", "3 (x+1)", "2e", "1e5", "2.5E-3", "2e+5x", "0x1f", "2j", "2 e-x", "12ab", "2\u00a0x"], r"\1*\2"),
    ("sub", r"\)\s*([A-Za-z0-9(])", ["(x+1)(x-1)", "(x+1) 2", "(a)b", "(a)+b", "f(x) (y)"], r")*\1"),
    # End of text, classes, braces.
    ("search", r"a$", ["xa\n", "xa\nb", "xa", "a\n\n"], 0),
    ("search", r"a\Z", ["xa\n", "xa"], 0),
    ("match", r"[]a]", ["]", "a", "b"], 0),
    ("findall", r"[[]", ["a[b[", "ab"], 0),
    ("findall", r"[^]]+", ["ab]cd]]e"], 0),
    ("findall", r"a{2}", ["aaaa", "aaaaa"], 0),
    ("findall", r"a{1,2}", ["aaaaa"], 0),
    ("findall", r"a{2,}", ["a aa aaaa"], 0),
    ("findall", r"x{", ["x{", "x{{"], 0),
    ("findall", r"x{a}", ["x{a}"], 0),
    ("findall", r"x{ 2}", ["x{ 2}"], 0),
    ("findall", r"x{-1}", ["x{-1}"], 0),
    ("search", r"a}", ["ba}"], 0),
    ("findall", r"[\s\-]+", ["a - b\u2003-c"], 0),
    # White space as Python reads it.
    ("split", r"\s+", ["a\x1cb\u2003c\u00a0d\u200be\x0bf\u2028g"], 0),
    ("findall", r"\S+", ["a\x1cb\u2003c\u200bd"], 0),
    ("findall", r"[^\s]+", ["a\x1cb\u3000c"], 0),
    ("findall", r"[\S]+", ["a\x1fb c"], 0),
    # Word characters, digits and boundaries in Unicode.
    ("findall", r"\w+", ["Straße Δx ρ₁ 3µm a_b ½", "e\u0301t\u00e9"], 0),
    ("findall", r"\d+", ["T=300K, ٣٤ and ²3 x12"], 0),
    ("findall", r"\bx\b", ["x éx xé x x_ xα"], 0),
    ("findall", r"\Bx", ["x éx xé ax"], 0),
    ("findall", r"(?i)σ", ["Σς σ"], 0),
    ("findall", r"(?i)k", ["kK\u212a"], 0),
    ("search", r"(?i)straße", ["STRASSE", "STRAßE"], 0),
    # Positions in non-ASCII text.
    ("search", r"l+", ["héllo"], 0),
    ("search", r"−\d+", ["x = −42 K", "x = -42 K"], 0),
    ("search", r"[α-ω]+", ["Δ αβγ x"], 0),
    ("search", r"(–)\s*(\d+)", ["10 – 20 €", "a–3"], 0),
    ("search", r"\d", ["€€€5", "αβγ3"], 2),
    ("match", r"β", ["αβγ"], 1),
    ("fullmatch", r"βγ", ["αβγ"], 1),
    ("search", r"(?<=α)β", ["αβ"], 1),
    # Starting at a later position.
    ("match", r"ab", ["xab", "xxab"], 1),
    ("search", r"ab", ["xab", "xxab"], 1),
    ("fullmatch", r"ab", ["xab", "xabx"], 1),
    ("search", r"ab", ["xab"], -5),
    ("search", r"ab", ["xab"], 99),
    ("search", r"$", ["xab"], 99),
    ("search", r"(?<=a)b", ["ab", "cb"], 1),
    ("match", r"(?<=a)b", ["ab"], 1),
    ("search", r"^b", ["ab"], 1),
    ("search", r"\Ab", ["ab"], 1),
    ("search", r"\bb", ["ab", "a b"], 1),
    ("findall", r"\d+", ["12a34b5"], 3),
    ("findall", r"[a-z]", ["αbγd"], 1),
    # Escapes.
    ("search", r"\v", ["a\x0bb", "a\nb"], 0),
    ("search", r"[\v]", ["a\x0bb", "a\nb"], 0),
    ("search", r"\x41\x2b", ["zA+"], 0),
    ("search", r"\u00e9", ["caf\u00e9"], 0),
    ("search", r"\U0001F600", ["x\U0001F600y"], 0),
    ("search", r"\N{EN DASH}", ["A–B"], 0),
    ("search", r"\N{greek small letter alpha}+", ["xααy"], 0),
    ("search", r"\101\102", ["zAB"], 0),
    ("search", r"\0", ["a\x00b"], 0),
    ("search", r"\07", ["a\x07b"], 0),
    ("search", r"(a)\1", ["baab"], 0),
    ("search", r"[\101-\103]+", ["zABCD"], 0),
    ("search", r"[\b]", ["a\x08b", "ab"], 0),
    ("search", r"\.\*\$", ["a.*$b"], 0),
    ("search", r"\t\n\r\f\a", ["\t\n\r\f\x07"], 0),
    ("search", r"[\d.]+", ["pH 7.25!"], 0),
    ("search", r"[\w]+", ["--ab_c--"], 0),
    ("search", r"[\W]+", ["ab--cd"], 0),
    ("search", r"\-\–", ["a-–b"], 0),
    # Groups, alternation, quantifiers.
    ("search", r"(?P<num>\d+)(?P<unit>[a-z]+)", ["T=300K 25degC"], 0),
    ("search", r"(?P<q>['\"])(.*?)(?P=q)", ["say \"hi\" 'x'"], 0),
    ("search", r"a|ab", ["ab"], 0),
    ("search", r"(a|ab)(c|bcd)", ["abcd"], 0),
    ("findall", r"a+?", ["aaa"], 0),
    ("search", r"a*+a", ["aaa"], 0),
    ("search", r"(?>a+)b", ["aaab"], 0),
    ("search", r"(a)|(b)", ["xb"], 0),
    ("search", r"(?:(a)|b)+", ["ab"], 0),
    ("search", r"(a)?b", ["b"], 0),
    ("search", r"(?=(\d+))\d", ["x123"], 0),
    ("search", r"(?<![\d.])\d+(?![\d.])", ["1.5 and 42."], 0),
    ("search", r"(?s)a.b", ["a\nb"], 0),
    ("search", r"a.b", ["a\nb", "a\rb"], 0),
    ("findall", r"(?m)^\w", ["ab\ncd\n"], 0),
    ("search", r"(?x) a  b # comment", ["ab"], 0),
    ("match", r"(?x) a  b # comment", ["ab", "xab"], 0),
    ("fullmatch", r"(?x) a [ ]b # comment", ["a b", "a bc"], 0),
    ("fullmatch", r"(?x) b # comment", ["ab", "abc"], 1),
    ("search", r"(?i)[a-c]+", ["xAbC"], 0),
    ("search", r"(\d+)(?:\.(\d+))?", ["v 3.14", "v 3"], 0),
    ("search", r"(?#note)x", ["ax"], 0),
    ("search", r"(a)?(?(1)b|c)", ["ab", "c"], 0),
    # split and sub beyond the readers.
    ("split", r",", ["a,b,,c", ",a,", "abc"], 0),
    ("split", r",", ["a,b,c"], 1),
    ("split", r"(,)", ["a,b"], 0),
    ("split", r"(,)|(;)", ["a,b;c"], 0),
    ("split", r"[-–]", ["10–20-30"], 0),
    ("sub", r"(a)(b)?", ["ab a"], r"[\1|\2]"),
    ("sub", r"(?P<num>\d+)(?P<unit>[a-z]+)", ["T=300K 25degC"], r"\g<unit>=\g<num>"),
    ("sub", r"(?P<num>\d+)(?P<unit>[a-z]+)", ["25degC"], r"\g<2>\g<+1>\g<0>"),
    ("sub", r",", ["a,b"], r"\n\t\\"),
    ("sub", r",", ["a,b"], r"\.\-\é"),
    ("sub", r"(a)|b", ["ab"], r"[\1]"),
    ("sub", r"é", ["héé"], "e"),
    ("sub", r"x", ["αxβxγ"], "–"),
]


def esc(s: str) -> str:
    out = []
    for ch in s:
        if ch == "\\":
            out.append("\\\\")
        elif ch == "\t":
            out.append("\\t")
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\r":
            out.append("\\r")
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            out.append("\\x%02x" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def ser(x) -> str:
    if x is None:
        return "None"
    if isinstance(x, str):
        return "'" + x.replace("\\", "\\\\").replace("'", "\\'") + "'"
    if isinstance(x, list):
        return "[" + ", ".join(ser(e) for e in x) + "]"
    if isinstance(x, tuple):
        return "(" + ", ".join(ser(e) for e in x) + ")"
    if isinstance(x, re.Match):
        return "<" + ";".join("%d,%d" % x.span(g) for g in range(x.re.groups + 1)) + ">"
    raise TypeError(type(x))


def run(op, p, s, arg):
    if op in ("search", "match", "fullmatch"):
        return getattr(p, op)(s, arg)
    if op == "findall":
        return p.findall(s, arg)
    if op == "split":
        return p.split(s, arg)
    if op == "sub":
        return p.sub(arg, s)
    raise ValueError(op)


def main():
    w = sys.stdout
    for op, pattern, subjects, arg in CASES:
        p = re.compile(pattern)
        for s in subjects:
            if op in ("findall", "split", "sub"):
                start = arg if op == "findall" else 0
                for m in p.finditer(s, start):
                    assert m.end() > m.start(), (pattern, s)
            result = run(op, p, s, arg)
            w.write("\t".join([op, esc(pattern), esc(s), esc(str(arg)), esc(ser(result))]) + "\n")


if __name__ == "__main__":
    main()
