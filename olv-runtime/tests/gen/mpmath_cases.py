#!/usr/bin/env python3
"""Writes tests/data/mpmath_cases.tsv: reference values for the multi-precision
floats and the mpmath functions by name, computed with python3's mpmath.

Run from anywhere: python3 olv-runtime/tests/gen/mpmath_cases.py

Exact values are written as "MANpEXP" (value = MAN * 2**EXP, MAN odd), or
nan, inf, -inf, 0. Doubles are written with repr(). Each row is
kind <TAB> precision <TAB> name <TAB> argument(s) <TAB> expected.

Where our arithmetic rounds twice on purpose (operators at p + 64 bits then p;
sec = 1 / cos with cos already rounded), the reference does the same.
"""
import os

import mpmath
from mpmath import mp, mpf

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "mpmath_cases.tsv")


def enc(x):
    if not isinstance(x, mpf):
        x = mpf(x)  # ints only: exact
    if mpmath.isnan(x):
        return "nan"
    if mpmath.isinf(x):
        return "inf" if x > 0 else "-inf"
    if x == 0:
        return "0"
    sign, man, exp, _ = x._mpf_
    return "%s%dp%d" % ("-" if sign else "", man, exp)


def rounded(value_at_high, p):
    """value (an mpf computed at a higher precision) rounded to p bits."""
    with mp.workprec(p):
        return +value_at_high


rows = []


def row(*cells):
    rows.append("\t".join(str(c) for c in cells))


# ---- decimal reading -------------------------------------------------------
TEXTS = ["1.5", "0.1", "-2.5e-10", "3.14159265358979323846264338327950288419716939937510",
         "1e400", "123456789012345678901234567890", "6.02214076e23", "-0.0000001", "2.5",
         "7e-320", "1.", ".5", "+42", "1E-5", "0.333333333333333333333333333333333333333333333333"]
for p in (64, 103, 200, 333):
    for t in TEXTS:
        with mp.workprec(p):
            row("parse", p, "-", t, enc(mpf(t)))

# ---- operators: at d = max(p, 53) + 64 bits, then rounded to p --------------
OPERANDS = [("1", "3"), ("2", "0.1"), ("-7.25", "1e-30"), ("1e20", "3.3"), ("0.1", "0.2"),
            ("-8", "3"), ("2", "-3"), ("1.0000001", "1000"), ("3", "0.5"), ("10", "-2.5"),
            ("123456789.123456789", "98.7654321"), ("0.999", "-123456.5")]
for p in (64, 103, 200):
    d = max(p, 53) + 64
    for a_text, b_text in OPERANDS:
        with mp.workprec(p):
            a, b = mpf(a_text), mpf(b_text)
        for op in "+-*/":
            with mp.workprec(d):
                r = {"+": lambda: a + b, "-": lambda: a - b, "*": lambda: a * b, "/": lambda: a / b}[op]()
            row("op", p, op, a_text + "," + b_text, enc(rounded(r, p)))
        if a > 0 or b == int(b):
            with mp.workprec(d + 200):
                exact = mpmath.power(a, b)
            row("op", p, "**", a_text + "," + b_text, enc(rounded(rounded(exact, d), p)))

# ---- elementary functions on the multi-precision road -----------------------
FUNCTION_ARGS = ["0.5", "1", "-1.25", "3", "10", "1e-5", "-1e-20", "100.5", "0.75", "1e5", "-123456.7",
                 "1.5707963267948966", "3.141592653589793238462643383279502884197", "1e7", "999999.5"]
SIMPLE = {
    "ln": mpmath.log, "exp": mpmath.exp, "sqrt": mpmath.sqrt, "sin": mpmath.sin, "cos": mpmath.cos,
    "tan": mpmath.tan, "atan": mpmath.atan, "sinh": mpmath.sinh, "cosh": mpmath.cosh,
    "tanh": mpmath.tanh, "asin": mpmath.asin, "acos": mpmath.acos, "expm1": mpmath.expm1,
    "log1p": mpmath.log1p, "fabs": mpmath.fabs,
}
for p in (64, 103, 200, 400, 1030):
    for t in FUNCTION_ARGS:
        with mp.workprec(p):
            x = mpf(t)
        for name, f in SIMPLE.items():
            if name in ("ln", "sqrt") and x < 0:
                expected = "mpc"
            elif name in ("asin", "acos") and abs(x) > 1:
                expected = "mpc"
            elif name == "log1p" and x <= -1:
                expected = "mpc"
            elif name in ("sinh", "cosh", "exp", "expm1") and abs(x) > 1e5:
                continue
            else:
                with mp.workprec(p + 200):
                    expected = enc(rounded(f(x), p))
            row("fn", p, name, t, expected)
        # sec, csc and cot divide the already rounded sine and cosine.
        with mp.workprec(p + 200):
            s, c = mpmath.sin(x), mpmath.cos(x)
        s, c = rounded(s, p), rounded(c, p)
        with mp.workprec(p):
            row("fn", p, "sec", t, enc(1 / c))
            row("fn", p, "csc", t, enc(1 / s))
            row("fn", p, "cot", t, enc(c / s))

# ---- E1 ------------------------------------------------------------------------
for p in (53, 64, 103, 200, 300):
    for t in ["0.001", "0.5", "1", "2.5", "10", "19.9", "20", "25", "50", "100", "700", "1e-30"]:
        with mp.workprec(p):
            x = mpf(t)
        with mp.workprec(p + 200):
            v = mpmath.e1(x)
        if p == 53:
            row("e1", p, "-", t, repr(float(rounded(v, 53))))
        else:
            row("e1", p, "-", t, enc(rounded(v, p)))

# ---- zeta of a double ------------------------------------------------------------
for s in [1.0000001, 1.5, 2.0, 2.5, 3.0, 4.0, 5.5, 7.0, 10.0, 20.0, 30.0, 45.25, 59.0, 60.0, 61.0, 100.0]:
    with mp.workprec(200):
        v = mpmath.zeta(mpf(s))
    row("zeta", 53, "-", repr(s), repr(float(v)))

# ---- fsum at p + 64 bits -----------------------------------------------------------
for p in (64, 103, 200):
    for items in (["0.1", "0.2", "0.3"], ["1e100", "1.0", "-1e100"], ["1", "1e-30", "-1"],
                  ["0.5", "0.25", "0.125", "3.3"]):
        with mp.workprec(p + 64):
            total = mpf(0)
            for it in items:
                total = total + mpf(float(it))
        row("fsum", p, "-", ",".join(items), enc(rounded(total, p)))

# ---- polyroots ----------------------------------------------------------------------
POLYS = [
    ["1", "-3", "2"],
    ["1", "0", "1"],
    ["1", "6", "11", "6"],
    ["2", "-4", "-22", "24"],
    ["1", "0", "0", "0", "-1"],
    ["1", "3.2", "4.41", "2.1", "0.5"],
    ["0.5", "1.7", "2.9", "3.1", "1.25", "0.8"],
    ["1", "-1", "0"],
    ["3", "0", "-2", "7"],
    ["1", "0.0001", "1e-8"],
    ["1", "-10", "35", "-50", "24"],
    ["12.5", "40.3", "51.2", "33.7", "11.1", "1.45"],
]


def root_cell(r, p):
    if isinstance(r, mpmath.mpc):
        return "c:%r,%r" % (float(r.real), float(r.imag))
    return "r:" + enc(r)


for p in (53, 103, 200):
    for coeffs in POLYS:
        with mp.workprec(p):
            cs = [mpf(c) for c in coeffs]
            roots = mpmath.polyroots(cs, maxsteps=400, extraprec=80)
        row("roots", p, "-", ",".join(coeffs), ";".join(root_cell(r, p) for r in roots))

with open(OUT, "w") as out:
    out.write("# generated by tests/gen/mpmath_cases.py with mpmath %s\n" % mpmath.__version__)
    out.write("\n".join(rows) + "\n")
print("wrote", len(rows), "rows to", os.path.normpath(OUT))
