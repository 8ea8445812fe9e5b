#!/usr/bin/env python3
"""Writes the double-to-text fixture tables from CPython.

float_repr.txt: "<bits> <repr(x)>" per line, bits as 16 hex digits.
format_g.txt:   "<bits> <N> <format(x, '.{N}g')>" per line.

Run from any directory; the tables are written beside this script. The seed
is fixed, so the output is reproducible.
"""
import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def bits_of(x):
    return struct.unpack('<Q', struct.pack('<d', x))[0]


def from_bits(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def random_with_exponent(rng, biased_exponent):
    sign = rng.getrandbits(1) << 63
    return from_bits(sign | (biased_exponent << 52) | rng.getrandbits(52))


def repr_cases(rng):
    xs = []
    # Random bit patterns, the NaN and infinity patterns included.
    xs += [from_bits(rng.getrandbits(64)) for _ in range(2000)]
    # Every exponent range, evenly.
    for e in range(0, 2047):
        xs.append(random_with_exponent(rng, e))
        xs.append(random_with_exponent(rng, e))
    # Subnormals: the smallest ones and random ones.
    xs += [from_bits(k) for k in range(1, 40)]
    xs += [from_bits(rng.getrandbits(52) | 1) for _ in range(700)]
    xs += [-from_bits(rng.getrandbits(40)) for _ in range(100)]
    # Powers of ten and their neighbours (the positional/exponent borders).
    for k in range(-325, 309):
        p = float('1e%d' % k)
        if p == 0.0 or math.isinf(p):
            continue
        xs += [p, math.nextafter(p, 0.0), math.nextafter(p, math.inf)]
    # Powers of two.
    xs += [math.ldexp(1.0, k) for k in range(-1074, 1024)]
    # Decimal texts halfway between neighbouring doubles, and short decimals.
    for _ in range(800):
        a = random_with_exponent(rng, rng.randrange(900, 1150))
        b = math.nextafter(a, math.inf)
        if math.isfinite(b):
            xs.append(float((a + b) / 2))
            xs.append(b)
    for _ in range(800):
        digits = rng.randrange(1, 18)
        mant = rng.randrange(10 ** (digits - 1), 10 ** digits)
        xs.append(float('%de%d' % (mant, rng.randrange(-30, 30))))
    xs += [k + 0.5 for k in range(0, 200)]
    xs += [0.0, -0.0, math.inf, -math.inf, math.nan, 0.1 + 0.2, 5e-324, 1.7976931348623157e308,
           2.2250738585072014e-308, 9007199254740993.0, 1e15, 1e16, 9999999999999998.0,
           0.0001, 0.00001, 1.2345678901234568e17, 1e-7, 123.456]
    return xs


def g_cases(rng):
    rows = []
    for _ in range(3000):
        # Mostly decimal exponents from -30 to 30, where every layout occurs.
        x = random_with_exponent(rng, rng.randrange(923, 1123))
        rows.append((x, rng.randrange(1, 18)))
    for _ in range(800):
        rows.append((random_with_exponent(rng, rng.randrange(0, 2047)), rng.randrange(1, 18)))
    # Ties on the exact binary value: short binary fractions with a final 5.
    for _ in range(800):
        k = rng.randrange(1, 10 ** 6)
        scale = rng.randrange(1, 12)
        x = math.ldexp(2 * k + 1, -scale)
        n = len(('%.60f' % x).rstrip('0').replace('.', '').lstrip('0')) - 1
        rows.append((x, max(1, min(17, n))))
        rows.append((-x, rng.randrange(1, 18)))
    for x in [0.0, -0.0, math.inf, -math.inf, math.nan, 0.5, 1.5, 2.5, 2.675, 0.125, 1234567.0, 123456.0,
              0.0001234, 0.00001234, 1e16, 1e-5, 9.9999995, 99999.5, 999999.5, 5e-324,
              1.7976931348623157e308]:
        for n in range(0, 18):
            rows.append((x, n))
    return rows


def main():
    rng = random.Random(20240611)
    with open(os.path.join(HERE, 'float_repr.txt'), 'w') as f:
        for x in repr_cases(rng):
            f.write('%016x %s\n' % (bits_of(x), repr(x)))
    with open(os.path.join(HERE, 'format_g.txt'), 'w') as f:
        for x, n in g_cases(rng):
            f.write('%016x %d %s\n' % (bits_of(x), n, format(x, '.%dg' % n)))


if __name__ == '__main__':
    main()
