#!/usr/bin/env python3
"""Writes format_spec.txt: format(value, spec) as CPython gives it, for the
integer and double format specs on which the runtime's formatter agrees
with CPython.

One case per line, fields separated by tabs:
    f <bits as 16 hex digits> <spec> <result>      a double
    i <decimal integer> <spec> <result>            an integer
A result "!Value <message>" or "!Overflow" is an error of that kind.

Left out on purpose, because the runtime lays these out differently:
  * "#" and "z" on doubles, and "_" grouping on doubles;
  * an explicit "-" sign on a double without width or alignment;
  * no type character on doubles (the runtime writes 12 significant digits);
  * the upper-case double types "E" and "G", and "F" of nan or infinity;
  * the zero flag, or the fill "0" with the alignment "=", together with
    grouping (CPython also groups the padding), and the zero flag with an
    explicit alignment (CPython then still fills with "0");
  * "n" with grouping (CPython refuses it), and "c" with a sign, "#",
    grouping, or without an explicit alignment (CPython aligns right);
  * "c" of a number that is not a character (CPython raises OverflowError,
    the runtime a Value error);
  * a precision together with "," on a non-decimal type (the runtime
    reports the precision first, CPython the grouping).
The seed is fixed, so the output is reproducible.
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


def outcome(value, spec):
    try:
        return format(value, spec)
    except OverflowError:
        return '!Overflow'
    except ValueError as e:
        return '!Value ' + str(e)


FILLS = ['', '*', '0', '\u00e9', ' ']
ALIGNS = ['<', '>', '=', '^']


def float_specs(rng, count):
    specs = []
    while len(specs) < count:
        align = rng.choice([''] * 3 + ALIGNS)
        fill = rng.choice(FILLS) if align else ''
        width = rng.choice(['', '', '1', '8', '12', '20'])
        sign = rng.choice(['', '', '+', ' ', '-'])
        zero = rng.choice(['', '', '0'])
        grouping = rng.choice(['', '', ','])
        precision = rng.choice(['', '.0', '.1', '.2', '.3', '.6', '.10', '.17', '.20'])
        kind = rng.choice(['e', 'f', 'g', '%', 'F'])
        if sign == '-' and not (width or align):
            continue
        if zero and (grouping or align or not width):
            continue
        if grouping and fill == '0' and align == '=':
            continue
        specs.append(fill + align + sign + zero + width + grouping + precision + kind)
    return specs


def int_specs(rng, count):
    specs = []
    while len(specs) < count:
        align = rng.choice([''] * 3 + ALIGNS)
        fill = rng.choice(FILLS) if align else ''
        width = rng.choice(['', '', '1', '6', '12', '30'])
        sign = rng.choice(['', '', '+', ' ', '-'])
        alternate = rng.choice(['', '', '#'])
        zero = rng.choice(['', '', '0'])
        grouping = rng.choice(['', '', ',', '_'])
        precision = rng.choice([''] * 8 + ['.2'])
        kind = rng.choice(['', 'd', 'b', 'o', 'x', 'X', 'n', 'c', 'e', 'f', 'g', '%'])
        if zero and (grouping or align or not width):
            continue
        if grouping and fill == '0' and align == '=':
            continue
        if precision and grouping == ',' and kind in ('b', 'o', 'x', 'X'):
            continue
        if kind == 'n' and grouping:
            continue
        if kind == 'c' and (sign or alternate or grouping or precision or not align):
            continue
        if kind in 'efg%' and kind and (alternate or grouping == '_' or (sign == '-' and not (width or align))):
            continue
        specs.append(fill + align + sign + alternate + zero + width + grouping + precision + kind)
    return specs


def float_values(rng):
    xs = [0.0, -0.0, 0.125, 2.675, -3.14159, 1234567.891, 0.5, 1e22, 1e-7, 5e-324, 12345.678,
          1.7976931348623157e308, math.inf, -math.inf, math.nan, 1.0, -1.0, 999999.5, 0.0005]
    for _ in range(60):
        e = rng.randrange(1000, 1100)
        xs.append(from_bits((rng.getrandbits(1) << 63) | (e << 52) | rng.getrandbits(52)))
    return xs


def int_values(rng):
    ns = [0, 1, -1, 42, -42, 65, 255, 1234567, 3735928559, 10 ** 30, -(2 ** 100), 2 ** 64,
          2 ** 63, -(2 ** 63), 2 ** 53 + 1, 10 ** 400, 0x10FFFF, 0xD800]
    ns += [rng.randrange(-10 ** 12, 10 ** 12) for _ in range(20)]
    ns += [rng.randrange(-10 ** 40, 10 ** 40) for _ in range(5)]
    return ns


def main():
    rng = random.Random(1106)
    lines = []
    for x in float_values(rng):
        for spec in float_specs(rng, 40):
            if spec.endswith('F') and not math.isfinite(x):
                continue
            if x == 1.7976931348623157e308 and ('f' in spec or '%' in spec or 'F' in spec):
                continue  # long but not interesting
            lines.append('f\t%016x\t%s\t%s' % (bits_of(x), spec, outcome(x, spec)))
    for n in int_values(rng):
        for spec in int_specs(rng, 40):
            if n == 10 ** 400 and spec[-1:] in ('f', '%'):
                continue
            if spec.endswith('c') and not (0 <= n <= 0x10FFFF and not 0xD800 <= n <= 0xDFFF):
                continue
            lines.append('i\t%d\t%s\t%s' % (n, spec, outcome(n, spec)))
    with open(os.path.join(HERE, 'format_spec.txt'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
