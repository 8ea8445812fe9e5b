"""Writes rounding_cases.txt: doubles rounded to 12 significant digits the
way the procedures round their outputs, and the relative residual of pairs
of doubles. Every double is written with float.hex so the file is exact.

    round <x> <float(format(x, '.12g')) + 0.0>
    residual <a> <b> <residual>
"""
import math
import random


def round_value(x):
    if x == 0:
        return 0.0
    if not math.isfinite(x):
        return x
    return float(format(x, ".12g")) + 0.0


def residual(a, b):
    d = abs(a - b)
    if d == 0:
        return 0.0
    if abs(a) < 1e-15 and abs(b) < 1e-15:
        return 0.0
    return d / max(abs(a), abs(b))


def main():
    rng = random.Random(20240611)
    values = [0.1 + 0.2, 1 / 3, 2 / 3, -2 / 3, 1e-5 / 3, 123456789012345.0, 999999999999.5,
              9999999999995.0, 0.5e-4, 1.00000000000049999, 5e-324, 2.2250738585072014e-308,
              1.7976931348623157e308, -1.7976931348623157e308, 1e16 / 3, 0.0001234567890125,
              12.3456789012345, -0.0, 0.0]
    for _ in range(150):
        mantissa = rng.uniform(-10, 10)
        values.append(mantissa * 10.0 ** rng.randint(-310, 300))
    for _ in range(60):
        # Halfway-looking decimals, where the 12th digit decides.
        digits = rng.randint(10 ** 12, 10 ** 13 - 1) // 10 * 10 + 5
        values.append(digits * 10.0 ** rng.randint(-20, 10))
    lines = []
    for x in values:
        if math.isinf(x):
            continue
        lines.append(f"round {x.hex()} {round_value(x).hex()}")
    for _ in range(150):
        a = rng.uniform(-1, 1) * 10.0 ** rng.randint(-20, 20)
        kind = rng.randint(0, 3)
        if kind == 0:
            b = a
        elif kind == 1:
            b = a * (1 + rng.uniform(-1e-9, 1e-9))
        elif kind == 2:
            b = rng.uniform(-1, 1) * 10.0 ** rng.randint(-20, 20)
        else:
            b = rng.uniform(-1e-15, 1e-15)
            a = rng.uniform(-1e-15, 1e-15) if rng.random() < 0.5 else a
        lines.append(f"residual {a.hex()} {b.hex()} {residual(a, b).hex()}")
    with open("rounding_cases.txt", "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
