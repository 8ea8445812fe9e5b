#!/usr/bin/env python3
"""Reference values for the complex functions of expression trees.

Off the real axis the expected values are CPython's cmath functions and
complex `**`. On the real axis beyond the branch points of asin and acos the
trees follow the convention of mpmath and sympy (asin(2) = pi/2 - 1.317i),
which is the value cmath gives for a negative zero imaginary part, so those
rows come from mpmath. Rows: func a b c d want_re want_im source, where
c and d are the exponent for "pow" and 0 otherwise; numbers as Python repr.

Run: python3 gen_expr_complex.py > expr_complex.tsv
"""
import cmath
import math

import mpmath

mpmath.mp.prec = 200

REALS = [-3.5, -2.0, -1.0, -0.5, -1e-3, 0.3, 0.9, 1.5, 2.5, 7.0]
IMAGS = [-2.5, -0.7, -1e-3, 0.4, 1.2, 3.0]
EXPONENTS = [(0.5, 0.0), (1 / 3, 0.0), (-1.5, 0.0), (0.7, 0.4), (-1.0, 2.5), (2.25, -0.5)]

UNARY = {
    "exp": cmath.exp,
    "log": cmath.log,
    "sin": cmath.sin,
    "cos": cmath.cos,
    "tan": cmath.tan,
    "asin": cmath.asin,
    "acos": cmath.acos,
}


def row(name, a, b, c, d, w, source):
    print("\t".join([name, repr(a), repr(b), repr(c), repr(d), repr(w.real), repr(w.imag), source]))


def main():
    print("# func\ta\tb\tc\td\twant_re\twant_im\tsource")
    for name, f in UNARY.items():
        for a in REALS:
            for b in IMAGS:
                row(name, a, b, 0.0, 0.0, f(complex(a, b)), "cmath")
    for a in REALS:
        for b in IMAGS:
            for c, d in EXPONENTS:
                row("pow", a, b, c, d, complex(a, b) ** complex(c, d), "cpython")
    # Negative real bases with fractional exponents: the principal value.
    for a in [-8.0, -2.0, -0.5]:
        for c, d in [(1 / 3, 0.0), (0.5, 0.0), (-2.5, 0.0), (0.7, 0.4)]:
            row("pow", a, 0.0, c, d, complex(a, 0.0) ** complex(c, d), "cpython")
    # Logarithms of negative reals: +0 imaginary part, angle +pi.
    for a in [-0.25, -1.0, -10.0]:
        row("log", a, 0.0, 0.0, 0.0, cmath.log(complex(a, 0.0)), "cmath")
    # asin and acos on the real axis beyond +-1.
    for a in [-7.0, -2.0, -1.25, 1.0000001, 1.25, 2.0, 7.0]:
        for name, f in (("asin", mpmath.asin), ("acos", mpmath.acos)):
            w = complex(f(mpmath.mpf(a)))
            row(name, a, 0.0, 0.0, 0.0, w, "mpmath")


if __name__ == "__main__":
    main()
