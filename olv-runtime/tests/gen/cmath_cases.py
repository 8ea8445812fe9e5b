#!/usr/bin/env python3
"""Writes tests/data/cmath_cases.txt: CPython's cmath on finite arguments, for
the kernels behind the cmath functions. One line per case: function name,
real and imaginary part of the argument, then the result's two parts (for
polar: modulus and phase); numbers as float.hex(), failures as 'domain'
(ValueError) or 'overflow' (OverflowError).

Run from this directory: python3 cmath_cases.py > ../data/cmath_cases.txt
"""
import cmath
import random

FUNCTIONS = ['exp', 'log', 'log10', 'sqrt', 'sinh', 'cosh', 'tanh', 'asinh', 'acosh', 'acos',
             'atanh', 'polar']

SPECIAL_PARTS = [0.0, -0.0, 5e-324, -5e-324, 1e-310, 2.2250738585072014e-308, 1e-300, 1e-160,
                 1e-20, 0.5, -0.5, 0.7, 0.71, 1.0, -1.0, 1.2, 1.73, 2.0, -2.0, 3.0, 10.0, -10.0,
                 22.0, 100.0, 708.0, 708.5, -708.5, 709.5, 710.0, -710.0, 711.0, 1e10, 1e150,
                 7e153, -7e153, 1e300, 4.5e307, -4.5e307, 1.7976931348623157e308,
                 -1.7976931348623157e308]


def outcome(name, z):
    try:
        r = getattr(cmath, name)(z)
    except ValueError:
        return 'domain'
    except OverflowError:
        return 'overflow'
    if name == 'polar':
        return '%s %s' % (r[0].hex(), r[1].hex())
    return '%s %s' % (r.real.hex(), r.imag.hex())


def arguments():
    args = [(a, b) for a in SPECIAL_PARTS[::2] for b in SPECIAL_PARTS[1::2]]
    args += [(a, b) for a in SPECIAL_PARTS[1::2] for b in SPECIAL_PARTS[::2]]
    rng = random.Random(20240612)
    for _ in range(400):
        args.append((rng.uniform(-3, 3), rng.uniform(-3, 3)))
    for _ in range(200):
        args.append((rng.uniform(-1, 1) * 10.0 ** rng.uniform(-320, 308),
                     rng.uniform(-1, 1) * 10.0 ** rng.uniform(-320, 308)))
    for _ in range(100):
        t = rng.uniform(0, 6.3)
        r = 1 + rng.uniform(-1e-6, 1e-6)  # near the unit circle
        args.append((r * cmath.cos(t).real, r * cmath.sin(t).real))
    return args


def main():
    for a, b in arguments():
        for name in FUNCTIONS:
            print(name, a.hex(), b.hex(), outcome(name, complex(a, b)))


if __name__ == '__main__':
    main()
