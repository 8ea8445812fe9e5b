#!/usr/bin/env python3
"""Writes tests/data/gamma_cases.txt: math.gamma and math.lgamma as CPython
computes them. One line per case: function, argument, result; numbers as
float.hex(), failures as 'domain' (ValueError) or 'overflow' (OverflowError).

Run from this directory: python3 gamma_cases.py > ../data/gamma_cases.txt
"""
import math
import random


def outcome(f, x):
    try:
        return f(x).hex()
    except ValueError:
        return 'domain'
    except OverflowError:
        return 'overflow'


def arguments():
    xs = [0.0, -0.0, 5e-324, -5e-324, 1e-300, -1e-300, 1e-20, 9.9e-21, -9.9e-21, 1e-19,
          0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 5.0 - 2**-50, 5.0, 5.0 + 2**-49, 5.5245, 5.5247,
          139.9, 140.0, 140.1, 170.5, 171.0, 171.5, 171.7, 172.0, 199.5, 200.0, 200.5, 201.0,
          -199.5, -200.5, -201.5, -1000.5, -1e10 - 0.5, -170.5, -171.5, -184.5, -185.5,
          1e10, 1e300, 2.5e305, 1.7976931348623157e308, -1.7976931348623157e308,
          float('inf'), float('-inf'), float('nan'), 2**-1022, 0.9999999999999999, 1.0000000000000002,
          1.9999999999999998, 2.0000000000000004]
    xs += [float(n) for n in range(-5, 26)]
    rng = random.Random(20240611)
    for _ in range(1500):
        xs.append(rng.uniform(-185.0, 185.0))
    for _ in range(500):
        xs.append(rng.uniform(-6.0, 6.0))
    for _ in range(300):
        xs.append(rng.uniform(-1, 1) * 10.0 ** rng.uniform(-20, 3))
    for _ in range(200):
        xs.append(10.0 ** rng.uniform(2, 308))  # lgamma only grows slowly
    return xs


def main():
    for x in arguments():
        print('gamma', x.hex(), outcome(math.gamma, x))
        print('lgamma', x.hex(), outcome(math.lgamma, x))


if __name__ == '__main__':
    main()
