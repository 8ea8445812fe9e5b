#!/usr/bin/env python3
"""Reference values of Lambert W on branches 0 and -1 from mpmath (200 bits,
rounded once to a double). Rows: branch x want, numbers as Python repr.
The points cover each starting-value region: next to the branch point
-1/e (the series), the moderate range, x < 3 and large x.

Run: python3 gen_expr_lambert.py > expr_lambert.tsv
"""
import mpmath

mpmath.mp.prec = 200

MINUS_INV_E = float(-1 / mpmath.e)


def points_branch0():
    xs = [MINUS_INV_E + d for d in (1e-15, 1e-12, 1e-9, 1e-7, 1e-5, 1e-3, 0.01, 0.05, 0.1)]
    xs += [-0.3, -0.2, -0.1, -1e-5, -1e-300, 5e-324, 1e-300, 1e-10, 0.001, 0.1, 0.5, 1.0, 2.0, 2.999]
    xs += [3.0, 10.0, 100.0, 12345.678, 1e10, 1e100, 1e300, 1.79e308, 1.7976931348623157e308]
    return xs


def points_branch_m1():
    xs = [MINUS_INV_E + d for d in (1e-15, 1e-12, 1e-9, 1e-7, 1e-5, 1e-3, 0.01, 0.05, 0.1)]
    xs += [-0.3, -0.25, -0.2, -0.1, -0.01, -1e-5, -1e-20, -1e-100, -1e-300, -1e-305, -2.2250738585072014e-308]
    xs += [-1e-315, -5e-324]
    return xs


def main():
    print("# branch\tx\twant")
    for branch, xs in ((0, points_branch0()), (-1, points_branch_m1())):
        for x in xs:
            w = float(mpmath.lambertw(mpmath.mpf(x), branch).real)
            print(f"{branch}\t{x!r}\t{w!r}")


if __name__ == "__main__":
    main()
