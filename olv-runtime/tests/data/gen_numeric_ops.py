#!/usr/bin/env python3
"""Writes the fixture tables of the runtime's arithmetic and numeric builtins.

    python3 gen_numeric_ops.py      (run in this directory; CPython 3.11)

numeric_ops.tsv   op  a  b  expected  cpython
numeric_sum.tsv   fn  elements  start  expected  reference
numeric_text.tsv  fn  text-hex  expected  cpython

Every row holds the runtime's expected result. The runtime follows Python's
semantics with a few deliberate decisions of its own (Int / Int divides as
doubles, the limits on integer and fraction powers, a Complex with an integer
beyond the double range is no number, ...). The rules below model those
decisions literally; each row is checked against CPython, and a row where
the two disagree carries CPython's own result in its last column instead of
"=", so every departure from CPython is listed and can be reviewed.

For sum() the reference is CPython 3.12's compensated sum (this machine has
3.11, so it is emulated here); for fsum the reference is CPython's math.fsum.

Value tokens: b:1 b:0 (Bool), i:<digits> (integer), f:<repr> (Float),
q:<num>/<den> (Fraction), c:<re repr>,<im repr> (Complex),
e:<ErrorKind> (an error of that kind).
"""

import math
import random
import sys
from fractions import Fraction

INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1
MAX_BITS = 4194304


class Err(Exception):
    def __init__(self, kind):
        super().__init__(kind)
        self.kind = kind


# ---------------------------------------------------------------- encoding

def enc(v):
    if isinstance(v, Err):
        return "e:" + v.kind
    if isinstance(v, bool):
        return "b:1" if v else "b:0"
    if isinstance(v, int):
        return "i:%d" % v
    if isinstance(v, float):
        return "f:" + repr(v)
    if isinstance(v, Fraction):
        return "q:%d/%d" % (v.numerator, v.denominator)
    if isinstance(v, complex):
        return "c:%r,%r" % (v.real, v.imag)
    raise TypeError(v)


def same(x, y):
    if type(x) is not type(y):
        return False
    if isinstance(x, Err):
        return x.kind == y.kind
    if isinstance(x, float):
        return (math.isnan(x) and math.isnan(y)) or (x == y and math.copysign(1, x) == math.copysign(1, y))
    if isinstance(x, complex):
        return same(x.real, y.real) and same(x.imag, y.imag)
    return x == y


def cpython(f):
    try:
        return f()
    except ZeroDivisionError:
        return Err("ZeroDivision")
    except OverflowError:
        return Err("Overflow")
    except TypeError:
        return Err("Type")
    except ValueError:
        return Err("Value")


# ------------------------------------------------- the runtime's rules

def is_int(v):  # Bool, Int, BigInt
    return isinstance(v, int)


def is_small(v):
    return isinstance(v, int) and INT64_MIN <= v <= INT64_MAX


def is_exact(v):
    return isinstance(v, (int, Fraction))


def is_real(v):  # Bool, Int, BigInt, Float
    return isinstance(v, (int, float))


def ratio_to_f64(q):
    try:
        return q.numerator / q.denominator  # correctly rounded by CPython
    except OverflowError:
        return math.inf if q > 0 else -math.inf


def to_float(v):
    if isinstance(v, bool):
        return 1.0 if v else 0.0
    if isinstance(v, int):
        try:
            return float(v)
        except OverflowError:
            raise Err("Overflow")
    if isinstance(v, float):
        return v
    if isinstance(v, Fraction):
        return ratio_to_f64(v)
    raise Err("Type")


def to_complex(v):
    if isinstance(v, complex):
        return (v.real, v.imag)
    try:
        return (to_float(v), 0.0)
    except Err:
        return None


def raw(f, *args):
    """The C library's result where Python's math module would raise."""
    try:
        return f(*args)
    except OverflowError:
        return math.inf
    except ValueError:
        return math.nan


def quotient(p, q, c, d):
    if abs(c) >= abs(d):
        if abs(c) == 0.0:
            raise Err("ZeroDivision")
        r = d / c
        den = c + d * r
        return complex((p + q * r) / den, (q - p * r) / den)
    if abs(d) >= abs(c):
        r = c / d
        den = c * r + d
        return complex((p * r + q) / den, (q * r - p) / den)
    return complex(math.nan, math.nan)


def complex_pow(a, b, c, d):
    finite = all(math.isfinite(t) for t in (a, b, c, d))
    if d == 0.0 and math.isfinite(c) and c == math.trunc(c) and abs(c) <= 100:
        n = int(c)
        k = abs(n)
        rr, ri, pr, pi = 1.0, 0.0, a, b
        mask = 1
        while mask <= k:
            if k & mask:
                rr, ri = rr * pr - ri * pi, rr * pi + ri * pr
            pr, pi = pr * pr - pi * pi, pr * pi + pi * pr
            mask <<= 1
        z = quotient(1.0, 0.0, rr, ri) if n < 0 else complex(rr, ri)
    elif c == 0.0 and d == 0.0:
        return complex(1.0, 0.0)
    elif a == 0.0 and b == 0.0:
        if c < 0.0 or d != 0.0:
            raise Err("ZeroDivision")
        return complex(0.0, 0.0)
    else:
        r = abs(complex(a, b))  # the C library's hypot
        length = raw(math.pow, r, c)
        theta = math.atan2(b, a)
        phase = theta * c
        if d != 0.0 or math.isnan(d):
            length = length / raw(math.exp, theta * d)
            phase = phase + d * raw(math.log, r)
        z = complex(length * raw(math.cos, phase), length * raw(math.sin, phase))
    if finite and not (math.isfinite(z.real) and math.isfinite(z.imag)):
        raise Err("Overflow")
    return z


def float_pow(x, y):
    if y == 0.0:
        return 1.0
    if math.isnan(x):
        return x
    if math.isnan(y):
        return 1.0 if x == 1.0 else y
    if math.isfinite(y) and y < 0.0 and x == 0.0:
        raise Err("ZeroDivision")
    if x < 0.0 and math.isfinite(y) and y != math.trunc(y):
        return complex_pow(x, 0.0, y, 0.0)
    try:
        return math.pow(x, y)
    except OverflowError:  # finite operands, infinite result
        raise Err("Overflow")


def check_bits(z):
    if z.bit_length() > MAX_BITS:
        raise Err("Unsupported")
    return z


def arith(a, b, op):
    if is_int(a) and is_int(b):
        r = {"+": a + b, "-": a - b, "*": a * b}[op]
        return check_bits(r) if op == "*" and not (is_small(a) and is_small(b)) else int(r)
    if isinstance(a, complex) or isinstance(b, complex):
        x, y = to_complex(a), to_complex(b)
        if x and y:
            (ar, ai), (br, bi) = x, y
            if op == "+":
                return complex(ar + br, ai + bi)
            if op == "-":
                return complex(ar - br, ai - bi)
            return complex(ar * br - ai * bi, ar * bi + ai * br)
    if (isinstance(a, Fraction) or isinstance(b, Fraction)) and is_exact(a) and is_exact(b):
        x, y = Fraction(a), Fraction(b)
        return {"+": x + y, "-": x - y, "*": x * y}[op]
    if isinstance(a, Fraction) and isinstance(b, float):
        return arith(to_float(a), b, op)
    if isinstance(a, float) and isinstance(b, Fraction):
        return arith(a, to_float(b), op)
    if is_real(a) and is_real(b):
        x, y = to_float(a), to_float(b)
        return {"+": x + y, "-": x - y, "*": x * y}[op]
    raise Err("Type")


def truediv(a, b):
    if isinstance(a, complex) or isinstance(b, complex):
        x, y = to_complex(a), to_complex(b)
        if x and y:
            return quotient(x[0], x[1], y[0], y[1])
    if (isinstance(a, Fraction) or isinstance(b, Fraction)) and is_exact(a) and is_exact(b):
        if b == 0:
            raise Err("ZeroDivision")
        return Fraction(a) / Fraction(b)
    if isinstance(a, Fraction) and isinstance(b, float):
        return truediv(to_float(a), b)
    if isinstance(a, float) and isinstance(b, Fraction):
        return truediv(a, to_float(b))
    if is_int(a) and is_int(b) and not (is_small(a) and is_small(b)):
        if b == 0:
            raise Err("ZeroDivision")
        d = ratio_to_f64(Fraction(a, b))
        if math.isinf(d):
            raise Err("Overflow")
        return d
    if is_real(a) and is_real(b):
        y = to_float(b)
        if y == 0.0:
            raise Err("ZeroDivision")
        return to_float(a) / y
    raise Err("Type")


def bigint_pow(x, n):
    if x.bit_length() > 1 and (x.bit_length() - 1) * n > MAX_BITS:
        raise Err("Unsupported")
    return x**n


def fraction_pow(q, n):
    if abs(n) > 100000:
        raise Err("Unsupported")
    if n < 0 and q == 0:
        raise Err("ZeroDivision")
    return Fraction(q) ** n


def integer_pow(x, n):
    if is_small(x) and is_small(n):
        if n < 0:
            if x == 0:
                raise Err("ZeroDivision")
            return float_pow(float(x), float(n))
        if x in (-1, 0, 1):
            return int(x**n)
        if n >= 2**32:
            raise Err("Unsupported")
        return bigint_pow(int(x), n)
    if n >= 0:
        if x in (0, 1, -1):
            return int(x**n)
        if not is_small(n):
            raise Err("Unsupported")
        return bigint_pow(int(x), n)
    return float_pow(to_float(x), to_float(n))


def power(a, b):
    if isinstance(a, complex) or isinstance(b, complex):
        x, y = to_complex(a), to_complex(b)
        if x and y:
            return complex_pow(x[0], x[1], y[0], y[1])
    if isinstance(a, Fraction) or isinstance(b, Fraction):
        n = None
        if is_small(b):
            n = int(b)
        elif isinstance(b, Fraction) and b.denominator == 1:
            if not is_small(b.numerator):
                raise Err("Unsupported")
            n = b.numerator
        if n is not None:
            if is_int(a):
                return integer_pow(a, n) if n >= 0 else fraction_pow(Fraction(a), n)
            if isinstance(a, Fraction):
                return fraction_pow(a, n)
            if isinstance(a, float):
                return float_pow(a, to_float(b))
            raise Err("Type")
        if is_real(a) or isinstance(a, Fraction):
            return float_pow(to_float(a), to_float(b))
        raise Err("Type")
    if is_int(a) and is_int(b):
        return integer_pow(a, b)
    if is_real(a) and is_real(b):
        return float_pow(to_float(a), to_float(b))
    raise Err("Type")


def neg(a):
    if isinstance(a, bool):
        return -int(a)
    if isinstance(a, (int, Fraction)):
        return -a
    if isinstance(a, float):
        return -a
    if isinstance(a, complex):
        return complex(-a.real, -a.imag)
    raise Err("Type")


def runtime(f):
    try:
        return f()
    except Err as e:
        return e


# ------------------------------------------------------------- arithmetic

INTS = [0, 1, -1, 2, 3, -7, 10, 2**53 + 1, 2**62, INT64_MAX, INT64_MIN, 2**63, -(2**63) - 1,
        2**64, 10**30, -(10**30), 10**400]
BOOLS = [True, False]
FLOATS = [0.0, -0.0, 1.0, -2.5, 0.1, 0.5, 3.0, 1e300, -1e-300, 5e-324, math.inf, -math.inf, math.nan]
FRACTIONS = [Fraction(0), Fraction(1, 3), Fraction(-3, 4), Fraction(5), Fraction(10**30, 7), Fraction(-2)]
COMPLEXES = [1 + 2j, 3 - 4j, complex(-0.5, 0.0), 0j, complex(0.0, -0.0), complex(1e200, 1e200),
             complex(math.inf, 0.0), complex(0.0, 1.0)]
OPERANDS = BOOLS + INTS + FLOATS + FRACTIONS + COMPLEXES
# Powers use a smaller pool: big exponents would take CPython forever.
POW_BASES = [True, False, 0, 1, -1, 2, 3, -7, 2**62, INT64_MIN, 2**64, 10**400,
             0.0, -0.0, 1.0, -2.5, 0.5, 1e300, math.inf, -math.inf, math.nan,
             Fraction(0), Fraction(1, 3), Fraction(-3, 4), Fraction(5),
             1 + 2j, complex(-0.5, 0.0), 0j, complex(1e200, 1e200), complex(math.inf, 0.0)]
POW_EXPONENTS = [True, False, 0, 1, 2, 3, -1, -2, 7, 63, 64, 101, 2**64, -(2**64),
                 0.0, 0.5, -0.5, -2.5, 2.0, 1.0 / 3, 400.0, math.inf, -math.inf, math.nan,
                 Fraction(1, 2), Fraction(-3, 1), Fraction(3, 1), Fraction(1, 3),
                 2j, complex(2.0, 0.0), complex(-1.0, 0.0), complex(100.0, 0.0), complex(0.5, 0.5)]


def pow_is_feasible(a, b):
    """Whether CPython can compute a ** b in reasonable time and memory."""
    if isinstance(b, int) and not isinstance(b, bool) and abs(b) > 1000:
        return isinstance(a, float) or a in (0, 1, -1, True, False)
    if isinstance(a, int) and isinstance(b, int) and b > 0:
        return abs(a).bit_length() * b < 8000
    return True


def arithmetic_rows():
    rows = []
    ops = {"+": lambda a, b: a + b, "-": lambda a, b: a - b, "*": lambda a, b: a * b}
    for a in OPERANDS:
        for b in OPERANDS:
            for op, f in ops.items():
                rows.append((op, a, b, runtime(lambda: arith(a, b, op)), cpython(lambda: f(a, b))))
            rows.append(("/", a, b, runtime(lambda: truediv(a, b)), cpython(lambda: a / b)))
    for a in POW_BASES:
        for b in POW_EXPONENTS:
            if pow_is_feasible(a, b):
                rows.append(("**", a, b, runtime(lambda: power(a, b)), cpython(lambda: a**b)))
    for a in OPERANDS:
        rows.append(("neg", a, None, runtime(lambda: neg(a)), cpython(lambda: -a)))
    return rows


# -------------------------------------------------------------- sums

def sum_runtime(elements, start=0):
    total = start
    i = 0
    while i < len(elements) and type(total) is int and isinstance(elements[i], int):
        total = total + elements[i]
        i += 1
    if i == len(elements):
        return total
    if isinstance(total, (int, float)) and all(isinstance(e, (int, float)) for e in elements[i:]):
        f = to_float(total)
        c = 0.0
        for e in elements[i:]:
            h = to_float(e)
            t = f + h
            if abs(h) <= abs(f):
                c += (f - t) + h
            else:
                c += (h - t) + f
            f = t
        return f + c if c != 0.0 and math.isfinite(c) else f
    for e in elements[i:]:
        total = total + e
    return total


def sum_cpython312(elements, start=0):
    """CPython 3.12's builtin sum (Python/bltinmodule.c), step by step."""
    it = iter(elements)
    result = start
    if type(result) is int:
        i_result = result
        if INT64_MIN <= i_result <= INT64_MAX:
            result = None
            for item in it:
                if type(item) in (int, bool):
                    b = int(item)
                    if INT64_MIN <= b <= INT64_MAX and INT64_MIN <= i_result + b <= INT64_MAX:
                        i_result += b
                        continue
                result = i_result + item
                break
            else:
                return i_result
    if type(result) is float:
        f_result = result
        c = 0.0
        result = None
        for item in it:
            if type(item) is float:
                x = item
                t = f_result + x
                if abs(f_result) >= abs(x):
                    c += (f_result - t) + x
                else:
                    c += (x - t) + f_result
                f_result = t
                continue
            if isinstance(item, int) and INT64_MIN <= item <= INT64_MAX:
                f_result += float(item)
                continue
            result = f_result + item
            break
        else:
            if c and math.isfinite(c):
                f_result += c
            return f_result
    for item in it:
        result = result + item
    return result


def sum_rows(rng):
    cases = [
        ([1, 2, 3], None), ([0.1] * 10, None), ([1, 2**70, 0.5], None), ([], 5), ([1, 2], True),
        ([1e100, 1.0, -1e100], None), ([1e308, 1e308], None), ([1e308, 1e308, -1e308], None),
        ([math.inf, 1.0], None), ([math.inf, -math.inf], None), ([-0.0], None), ([-0.0, -0.0], -0.0),
        ([0.1, 0.2, 0.3], None), ([1, 1e-16, 1e-16], None), ([2**63, 0.5], None), ([2**62, 2**62, 0.5], None),
        ([1.5, 2**53, -(2**53)], None), ([True, 0.25], None), ([0.25, True, 3], None), ([1e16, 1.0, 1.0], None),
    ]
    for _ in range(60):
        n = rng.randint(2, 12)
        xs = [rng.choice([1.0, -1.0]) * rng.random() * 10.0 ** rng.randint(-20, 20) for _ in range(n)]
        cases.append((xs, None))
    for _ in range(20):
        n = rng.randint(2, 8)
        xs = [rng.choice([rng.randint(-1000, 1000), rng.uniform(-1e3, 1e3), 10.0 ** rng.randint(-17, 17)])
              for _ in range(n)]
        cases.append((xs, None))
    rows = []
    for xs, start in cases:
        args = (xs,) if start is None else (xs, start)
        rows.append(("sum", xs, start, cpython(lambda: sum_runtime(*args)), cpython(lambda: sum_cpython312(*args))))
    return rows


def fsum_runtime(xs):
    """math.fsum with the runtime's handling of specials and overflow."""
    specials = [x for x in map(float, xs) if not math.isfinite(x)]
    if specials:
        return sum(specials)  # IEEE: inf + -inf is nan, nan stays nan
    return math.fsum(xs)  # OverflowError for an intermediate overflow


def fsum_rows(rng):
    cases = [
        [0.1] * 10, [1e-16, 1, 1e16], [], [-0.0], [-0.0, -0.0], [1.0, -1.0], [1e308, 1e308], [1e308, 1e308, -1e308],
        [math.inf, 1.0], [math.inf, -math.inf], [math.nan, 1.0], [-math.inf, -math.inf], [2**53, 1.0, 1e-16],
        [1.0, 1e100, 1.0, -1e100], [1e-308, 1e-308, -5e-324], [0.1, 0.2, -0.3], [2**70, 1, 0.5], [True, 0.5],
        # Half-even across partials.
        [1.0, 2**-53, 2**-106], [1.0, -(2**-53), -(2**-106)], [1.0, 2**-53], [1.0 + 2**-52, 2**-53],
    ]
    for _ in range(150):
        n = rng.randint(2, 20)
        xs = []
        for _ in range(n):
            x = rng.choice([1.0, -1.0]) * rng.random() * 2.0 ** rng.randint(-80, 80)
            xs.append(x)
            if rng.random() < 0.3:
                xs.append(-x * (1 + 2**-52 * rng.randint(-4, 4)))
        rng.shuffle(xs)
        cases.append(xs)
    return [("fsum", xs, None, cpython(lambda: fsum_runtime(xs)), cpython(lambda: math.fsum(xs))) for xs in cases]


def encode_list(xs):
    return " ".join(enc(x) for x in xs) if xs else "-"


# ------------------------------------------------------------ number texts

WHITE_SPACE = set(chr(c) for c in [0x9, 0xA, 0xB, 0xC, 0xD, 0x20, 0x85, 0xA0, 0x1680, *range(0x2000, 0x200B),
                                   0x2028, 0x2029, 0x202F, 0x205F, 0x3000])


def trim(t):
    i, j = 0, len(t)
    while i < j and t[i] in WHITE_SPACE:
        i += 1
    while j > i and t[j - 1] in WHITE_SPACE:
        j -= 1
    return t[i:j]


def int_text_runtime(text):
    t = trim(text)
    negative = False
    if t[:1] in ("+", "-"):
        negative = t[0] == "-"
        t = t[1:]
    if not t or any(c not in "0123456789_" for c in t) or t[0] == "_" or t[-1] == "_" or "__" in t:
        raise Err("Value")
    digits = t.replace("_", "")
    if len(digits) > 4300:
        raise Err("Value")
    return -int(digits) if negative else int(digits)


def float_text_runtime(text):
    t = trim(text)
    if not t:
        raise Err("Value")
    negative = False
    if t[0] in "+-":
        negative = t[0] == "-"
        t = t[1:]
    if not t:
        raise Err("Value")
    if t.lower() in ("inf", "infinity"):
        return -math.inf if negative else math.inf
    if t.lower() == "nan":
        return math.nan
    for i, c in enumerate(t):
        if c == "_" and not (0 < i < len(t) - 1 and t[i - 1].isascii() and t[i - 1].isdigit()
                             and t[i + 1].isascii() and t[i + 1].isdigit()):
            raise Err("Value")
    t = t.replace("_", "")
    if any(c not in "0123456789+-.eE" for c in t) or not any(c.isdigit() for c in t) or t[0] in "eE+-":
        raise Err("Value")
    try:
        v = float(t)  # correctly rounded; the grammar checks above leave only decimal forms
    except ValueError:
        raise Err("Value")
    return -v if negative else v


INT_TEXTS = ["0", "7", "-7", "+7", " -1_000 ", "1_000_000", "1__0", "_1", "1_", "0x10", "", " ", "-", "+-1",
             "00012", "-0", "9223372036854775807", "9223372036854775808", "-9223372036854775809",
             "123456789012345678901234567890", "1.0", "1e3", "\t42\n", "\u200342\u3000", "\x1c5", "\u0665",
             "1 2", "٣", "1\u00a0", "0_0", "--1", "1" * 4300, "1" * 4301]
FLOAT_TEXTS = [" 2.5 ", "-1e-3", "1_000.5", "+Inf", "-inf", "infinity", "-Infinity", "nan", "-nan", "NaN", ".5", "5.",
               "1e400", "-1e400", "1e-400", "1,5", "--1", "+-1", "1_", "e5", "0x10", "", "abc", "1_0", "_1",
               "1._5", "1_.5", "1e_5", "1_e5", "1e5_0", "1e+5", "1E-5", "1e", "1e+", ".", "..5", "1.2.3", "1-2",
               "0.1", "4.9e-324", "2.4e-324", "2.5e-324", "1.7976931348623157e308", "1.7976931348623159e308",
               "0000.0001", "9007199254740993", "\u20031.5", "\x1c1.5", "\u0661.5", "in f", "nan(1)", "+.5e-2",
               "123456789012345678901234567890e-30", "0." + "0" * 400 + "1e400"]


def text_rows():
    rows = []
    for t in INT_TEXTS:
        rows.append(("int", t, runtime(lambda: int_text_runtime(t)), cpython(lambda: int(t))))
    for t in FLOAT_TEXTS:
        rows.append(("float", t, runtime(lambda: float_text_runtime(t)), cpython(lambda: float(t))))
    return rows


# ------------------------------------------------------------------ main

def main():
    # Results of the power table have more digits than CPython converts by default.
    sys.set_int_max_str_digits(0)
    rng = random.Random(20240611)
    differs = 0
    with open("numeric_ops.tsv", "w") as out:
        out.write("# op\ta\tb\texpected\tcpython (= when equal)\n")
        for op, a, b, want, cpy in arithmetic_rows():
            mark = "=" if same(want, cpy) else enc(cpy)
            differs += mark != "="
            out.write("\t".join([op, enc(a), "-" if b is None else enc(b), enc(want), mark]) + "\n")
    with open("numeric_sum.tsv", "w") as out:
        out.write("# fn\telements\tstart\texpected\treference (= when equal)\n")
        for fn, xs, start, want, ref in sum_rows(rng) + fsum_rows(rng):
            mark = "=" if same(want, ref) else enc(ref)
            differs += mark != "="
            out.write("\t".join([fn, encode_list(xs), "-" if start is None else enc(start), enc(want), mark]) + "\n")
    sys.set_int_max_str_digits(4300)  # int() of texts keeps CPython's default limit
    with open("numeric_text.tsv", "w") as out:
        out.write("# fn\ttext (UTF-8 hex)\texpected\tcpython (= when equal)\n")
        for fn, text, want, cpy in text_rows():
            mark = "=" if same(want, cpy) else enc(cpy)
            differs += mark != "="
            out.write("\t".join([fn, text.encode().hex() or "-", enc(want), mark]) + "\n")
    print("rows departing from CPython:", differs)


if __name__ == "__main__":
    main()
