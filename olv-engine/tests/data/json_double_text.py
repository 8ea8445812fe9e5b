#!/usr/bin/env python3
"""Writes json_double_text.tsv: doubles (as their 64 bits in hex) and the text
that a JSON number made from each carries.

The digits come from CPython's repr (the shortest text that reads back to the
same double); this script only rearranges them into the JSON layout: with E
the decimal exponent of the first digit, plain notation for -5 <= E <= 15 (an
integral value gets ".0"), otherwise d[.ddd]e+E / d[.ddd]e-E without leading
zeros in the exponent.

Run: python3 json_double_text.py > json_double_text.tsv
"""
import math
import random
import struct
from decimal import Decimal


def layout(x: float) -> str:
    sign = '-' if math.copysign(1.0, x) < 0 else ''
    if x == 0:
        return sign + '0.0'
    # repr of a nonzero double has no leading zeros in its digits; trailing
    # zeros ("100.0") are dropped into the exponent.
    _, digit_tuple, exp = Decimal(repr(abs(x))).as_tuple()
    digits = ''.join(map(str, digit_tuple))
    stripped = digits.rstrip('0')
    exp += len(digits) - len(stripped)
    digits = stripped
    e = len(digits) - 1 + exp  # exponent of the first digit
    if -5 <= e <= 15:
        if e >= 0:
            if len(digits) <= e + 1:
                text = digits + '0' * (e + 1 - len(digits)) + '.0'
            else:
                text = digits[:e + 1] + '.' + digits[e + 1:]
        else:
            text = '0.' + '0' * (-e - 1) + digits
    else:
        text = digits[0] + ('.' + digits[1:] if len(digits) > 1 else '')
        text += ('e-' if e < 0 else 'e+') + str(abs(e))
    assert float(sign + text) == x or (x == 0 and float(sign + text) == 0)
    return sign + text


def bits(x: float) -> str:
    return '%016x' % struct.unpack('<Q', struct.pack('<d', x))[0]


def values():
    tricky = [
        0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 0.1 + 0.2, 1 / 3, 2 / 3, 100.0, 123456789.0,
        1e15, 1e16, 9007199254740992.0, 9007199254740993.0, 123456789012345680.0,
        999999999999999.9, 9999999999999998.0, 1e15 + 0.5, 0.0001, 0.00001, 0.000001,
        0.000012345, 0.00009999999999999999, 1.5e-7, 2.5e-6, 5e-324, 2.2250738585072014e-308,
        2.225073858507201e-308, 1.7976931348623157e308, 0.9500000000000001, 1e22, 1e23,
        1e-5, 9.999999999999999e-6, 1e100, 1e-100, math.pi, math.e, 4.35, 0.5, 2.5e-5, 1e21,
        1.0000000000000002, 0.9999999999999999, 299792458.0, 6.02214076e23, 1.380649e-23,
    ]
    for x in tricky:
        yield x
    # Every power of ten and its neighbours, where the layout switches.
    for k in range(-325, 309):
        x = float('1e%d' % k)
        if x == 0 or math.isinf(x):
            continue
        yield x
        yield math.nextafter(x, 0)
        yield math.nextafter(x, math.inf)
    rng = random.Random(20240611)
    # Random bit patterns (finite only) and short decimal values.
    count = 0
    while count < 1500:
        x = struct.unpack('<d', struct.pack('<Q', rng.getrandbits(64)))[0]
        if math.isfinite(x):
            yield x
            count += 1
    for _ in range(1500):
        yield float('%de%d' % (rng.randrange(1, 100000), rng.randrange(-30, 30))) * rng.choice((1, -1))


def main():
    print('# bits of the double (hex)\tJSON number text')
    seen = set()
    for x in values():
        b = bits(x)
        if b in seen:
            continue
        seen.add(b)
        print('%s\t%s' % (b, layout(x)))


if __name__ == '__main__':
    main()
