#!/usr/bin/env python3
"""Writes the fixture tables for the runtime's exact-to-double conversions.

Expected values come from CPython: int / int true division and float(int)
are correctly rounded (ties to even), and float.as_integer_ratio gives the
exact rational of a double. Where CPython raises OverflowError the row says
"inf" (the quotient of a rational, which the runtime returns as an infinity)
or "overflow" (float() of an integer, which the runtime refuses too).

Rows are plain text so the C++ tests need no parser beyond whitespace:
  ratio_to_f64.txt    numerator denominator expected
  bigint_to_f64.txt   integer expected
  float_ratio.txt     double-bits numerator denominator
with a double written as the 16 hex digits of its IEEE bits.

Run from anywhere: python3 gen_numeric_conversions.py (writes beside itself).
"""
import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
rng = random.Random(20240613)


def bits(x):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def from_bits(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


def quotient(n, d):
    try:
        return bits(n / d)
    except OverflowError:
        return "inf" if (n < 0) == (d < 0) else "-inf"


def ratio_rows():
    rows = set()

    def add(n, d):
        if d < 0:
            n, d = -n, -d
        if d == 0:
            return
        g = math.gcd(n, d)
        rows.add((n // g, d // g))

    # Named cases.
    for n, d in [(1, 3), (2, 3), (1, 10), (-1, 3), (0, 7), (1, 1), (-7, 1), (1, 2**1075), (3, 2**1076),
                 (-1, 2**1100), (2**1024, 1), (1, 2**1074), (1, 2**1022), (-1, 2**1074), (2**1023, 1),
                 (2**1024 - 1, 1), (10**400, 3), (-10**400, 7), (1, 10**400)]:
        add(n, d)

    # Around the smallest subnormal: exactly half of it, just above and below,
    # odd multiples of half (ties), and three-quarters.
    for k in range(0, 4):
        for m in range(1, 20):
            add(m, 2**(1075 + k))
            add(2 * m + 1, 2**(1076 + k))
            add(-(2 * m + 1), 2**(1076 + k))
    for e in (1074, 1075, 1076):
        for delta in (-3, -1, 1, 3):
            add(2**80 + delta, 2**(80 + e))
            add(3 * 2**80 + delta, 2**(81 + e))

    # Around the subnormal/normal boundary 2^-1022.
    for delta in range(-20, 21):
        add(2**200 + delta, 2**(200 + 1022))
        add(2**60 * (2**53 - 1) + delta, 2**(60 + 1074))

    # Ties between adjacent doubles in both ranges: (2m+1) / 2^k.
    for _ in range(150):
        m = rng.randrange(2**52, 2**53)
        for shift in (1100, 1090, 1060, 1000, 60, 0, -500, -960):
            n = 2 * m + 1
            if shift >= 0:
                add(n, 2**(shift + 1))
            else:
                add(n * 2**(-shift - 1), 1)
        # The same tie nudged by one part in a huge denominator.
        big = 2**300
        add((2 * m + 1) * big + 1, 2 * big * 2**40)
        add((2 * m + 1) * big - 1, 2 * big * 2**40)

    # Overflow boundary: max double, the halfway point to 2^1024 and around.
    max_double = (2**53 - 1) * 2**971
    half_up = (2**54 - 1) * 2**970
    for delta in (-2, -1, 0, 1, 2):
        add(max_double + delta, 1)
        add(half_up + delta, 1)
        add(-(half_up + delta), 1)
        add(half_up * 3 + delta, 3)
    add(2**1025, 3)
    add(2**1026, 3)
    add(2**1024 * 7 - 1, 7)

    # Random rationals of many sizes and signs.
    for _ in range(1500):
        nb = rng.choice([1, 5, 30, 53, 54, 63, 64, 65, 100, 200, 600, 1100, 1500])
        db = rng.choice([1, 2, 5, 30, 53, 64, 65, 100, 200, 600, 1100, 1500])
        n = rng.getrandbits(nb) or 1
        d = rng.getrandbits(db) or 1
        if rng.random() < 0.4:
            n = -n
        add(n, d)
    return sorted(rows, key=lambda r: (abs(r[0]).bit_length() - r[1].bit_length(), r))


def bigint_rows():
    rows = set()
    for k in list(range(62, 70)) + list(range(1018, 1030)) + rng.sample(range(70, 1018), 60):
        for delta in (-1, 0, 1):
            rows.add(2**k + delta)
            rows.add(-(2**k + delta))
    # Ties at 53 significant bits with and without a sticky tail.
    for _ in range(250):
        m = rng.randrange(2**52, 2**53)
        k = rng.randrange(1, 960)
        tie = (2 * m + 1) * 2**k
        rows.update({tie, tie + 1, tie - 1, -tie})
    max_double = (2**53 - 1) * 2**971
    half_up = (2**54 - 1) * 2**970
    for delta in (-2, -1, 0, 1, 2):
        rows.update({max_double + delta, half_up + delta, -(half_up + delta)})
    for _ in range(500):
        z = rng.getrandbits(rng.choice([64, 65, 70, 100, 200, 500, 1000, 1023, 1024, 1025, 1100])) | 2**63
        rows.add(z if rng.random() < 0.6 else -z)
    out = []
    for z in sorted(rows, key=lambda z: (abs(z).bit_length(), z)):
        try:
            out.append((z, bits(float(z))))
        except OverflowError:
            out.append((z, "overflow"))
    return out


def float_ratio_rows():
    values = [0.0, -0.0, 0.1, -0.1, 1.0, 0.5, 3.0, 1e300, 1e-300, 5e-324, -5e-324, 2.2250738585072014e-308,
              2.225073858507201e-308, 1.7976931348623157e308, -1.7976931348623157e308, 2.0**52, 2.0**53,
              2.0**1023, 1 / 3, math.pi, 1e22, 1e23, 123456.789]
    for _ in range(1200):
        b = rng.getrandbits(64)
        x = from_bits(b)
        if math.isfinite(x):
            values.append(x)
    for _ in range(200):
        values.append(from_bits(rng.getrandbits(52)))  # subnormals
    out = []
    seen = set()
    for x in values:
        b = bits(x)
        if b in seen:
            continue
        seen.add(b)
        n, d = x.as_integer_ratio()
        out.append((b, n, d))
    return out


def write(name, header, rows):
    with open(os.path.join(HERE, name), "w") as f:
        f.write("# " + header + "\n")
        for row in rows:
            f.write(" ".join(str(c) for c in row) + "\n")


write("ratio_to_f64.txt", "numerator denominator expected-bits-or-inf (CPython n / d)",
      [(n, d, quotient(n, d)) for n, d in ratio_rows()])
write("bigint_to_f64.txt", "integer expected-bits-or-overflow (CPython float(z))", bigint_rows())
write("float_ratio.txt", "double-bits numerator denominator (CPython float.as_integer_ratio)", float_ratio_rows())
