#!/usr/bin/env python3
"""Writes tests/data/math_cases.txt: CPython's math.NAME(x) for the one-argument
functions the runtime dispatches, over Float, Int, big Int, Fraction and Bool
arguments. One line per case:

    name kind argument outcome

kind is float (argument as float.hex()), int (decimal, any size), frac
(numerator/denominator) or bool (0 or 1). outcome is 'float HEX', 'int
DECIMAL', 'bool 0|1', 'value MESSAGE' (ValueError) or 'overflow'
(OverflowError).

Run from this directory: python3 math_cases.py > ../data/math_cases.txt
"""
import math
import random
from fractions import Fraction

NAMES = ['sqrt', 'exp', 'expm1', 'log', 'log2', 'log10', 'log1p', 'sin', 'cos', 'tan', 'asin',
         'acos', 'atan', 'asinh', 'acosh', 'atanh', 'erf', 'erfc', 'sinh', 'cosh', 'tanh', 'fabs',
         'floor', 'ceil', 'trunc', 'isnan', 'isinf', 'isfinite', 'radians', 'degrees', 'gamma',
         'lgamma']

INF = float('inf')
FLOATS = [0.0, -0.0, 5e-324, -5e-324, 1e-300, 1e-20, -1e-20, 1e-10, 0.1, 0.5, -0.5, 0.7, 1.0,
          -1.0, 1.0 + 2**-52, 1 - 2**-53, -1 + 2**-53, 1.5, 2.0, -2.0, 2.5, -2.5, -2.7, 3.0, -3.0,
          10.0, -10.0, 23.0, 24.0, 100.0, -100.5, 140.5, 171.5, 172.0, -200.5, 709.0,
          709.782712893384, 709.7827128933841, 710.0, -710.0, 710.4758600739439,
          710.475860073944, -711.0, -745.5, -1000.0, 1e10, 1e15 + 0.5, 9.2e18, -9.3e18, 1e20,
          1e300, -1e300, 1.7976931348623157e308, INF, -INF, float('nan')]

INTS = [0, 1, -1, 2, 7, -7, 22, 23, 100, 2**53 + 1, -2**63, 2**63 - 1, 2**63, 10**20, 3**400,
        -(3**400), 2**1023, 2**1024 - 2**970, 2**1024 - 2**969, 2**1024 - 1, 2**1024, 10**400,
        -(10**400), 7**2000, 2**5000 - 1]

FRACTIONS = [Fraction(-7, 2), Fraction(7, 2), Fraction(1, 3), Fraction(-1, 3), Fraction(-10, 5),
             Fraction(10**30 + 1, 3), Fraction(-(10**30) - 1, 7), Fraction(2**80 + 1, 2**10),
             Fraction(3, 10**40), Fraction(10**400, 3), Fraction(-(10**400), 7)]


def outcome(name, x):
    try:
        r = getattr(math, name)(x)
    except ValueError as e:
        return 'value ' + str(e)
    except OverflowError:
        return 'overflow'
    if isinstance(r, bool):
        return 'bool %d' % r
    if isinstance(r, int):
        return 'int %d' % r
    return 'float ' + r.hex()


def arguments():
    args = [('float', x.hex(), x) for x in FLOATS]
    rng = random.Random(20240613)
    for _ in range(40):
        x = rng.uniform(-1, 1) * 10.0 ** rng.uniform(-5, 3)
        args.append(('float', x.hex(), x))
    args += [('int', str(n), n) for n in INTS]
    args += [('frac', '%d/%d' % (q.numerator, q.denominator), q) for q in FRACTIONS]
    args += [('bool', '1', True), ('bool', '0', False)]
    return args


def main():
    for kind, text, x in arguments():
        for name in NAMES:
            print(name, kind, text, outcome(name, x))


if __name__ == '__main__':
    main()
