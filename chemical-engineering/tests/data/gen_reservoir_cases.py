"""Writes reservoir_cases.txt: solved cases of the decline-curve, radial-flow,
line-source, Horner, Havlena-Odeh, back-pressure and p/z capabilities,
computed in CPython with the bodies' operations in the bodies' order,
outputs rounded to 12 significant digits as the procedures round them; and
reference values of the exponential integral E1 from mpmath.

One case per line; every double is written with float.hex so the file is
exact:

    <capability key> <input>=<value> ... -> <output>=<hex> ...
    e1 <x hex> -> <E1 hex>

An input value is one hex double, a comma-separated list of hex doubles
(vectors), or a bare word (a unit choice). The worked examples come first;
random inputs come from a fixed seed, and only inputs that every check
accepts are kept.
"""
import math
import random
import sys

import mpmath

PI = 3.141592653589793
PRESSURE = {"Pa": 1.0, "kPa": 1000.0, "MPa": 1000000.0, "bar": 100000.0, "atm": 101325.0,
            "psi": 6894.757293168361}
TIME = {"s": 1.0, "min": 60.0, "h": 3600.0}
OIL = {"m3": 1.0, "bbl": 0.158987294928}
GAS = {"m3": 1.0, "MMscf": 28316.846592, "Bscf": 28316846.592}
RATE = {"m3_per_day": 1.1574074074074073e-05, "Mscf_per_day": 0.00032774128}


class Refused(Exception):
    pass


def require(ok):
    if not ok:
        raise Refused()


def round_value(x):
    if x == 0:
        return 0.0
    if not math.isfinite(x):
        return x
    return float(format(x, ".12g")) + 0.0


def compensated_sum(terms):
    # The runtime's sum of Floats: Neumaier's compensated summation from 0,
    # the correction added at the end when it is finite and non-zero.
    total = 0.0
    c = 0.0
    for h in terms:
        l = total + h
        if abs(h) <= abs(total):
            c += (total - l) + h
        else:
            c += (h - l) + total
        total = l
    return total + c if c != 0.0 and math.isfinite(c) else total


def fit(xs, ys):
    n = len(xs)
    xm = compensated_sum(xs) / n
    ym = compensated_sum(ys) / n
    sxx = compensated_sum([(x - xm) ** 2 for x in xs])
    return n, xm, ym, sxx


def sxy(xs, xm, ys, ym):
    return compensated_sum([(x - xm) * (y - ym) for x, y in zip(xs, ys)])


def exponential(qi, Di, t):
    q = qi * math.exp((-Di) * t)
    Np = (qi * (-math.expm1((-Di) * t))) / Di
    return {"q": q, "Np": Np}


def harmonic(qi, Di, t):
    return {"q": qi / (1.0 + Di * t), "Np": (qi / Di) * math.log1p(Di * t)}


def hyperbolic(qi, Di, b, t):
    q = qi * (1.0 + (b * Di) * t) ** ((-1.0) / b)
    Np = (qi ** b / ((1.0 - b) * Di)) * (qi ** (1.0 - b) - q ** (1.0 - b))
    return {"q": q, "Np": Np}


def radial(k, h, mu, pe, pw, re, rw, S):
    require(rw < re and pw < pe)
    den = math.log(re / rw) + S
    require(0 < den)
    q = ((((2.0 * PI) * k) * h) * (pe - pw)) / (mu * den)
    return {"q": q, "PI": q / (pe - pw)}


def e1(x):
    if x <= 1.0:
        s, term, k = 0.0, 1.0, 1
        while True:
            term = term * ((-x) / k)
            d = (-term) / k
            s = s + d
            if abs(d) <= 1e-18 * abs(s) or k > 200:
                break
            k += 1
        return (-0.5772156649015329 - math.log(x)) + s
    b = x + 1.0
    c = 1e300
    d = 1.0 / b
    h = d
    for i in range(1, 500):
        a = (-i) * i
        b = b + 2.0
        d = 1.0 / (a * d + b)
        c = b + a / c
        delta = c * d
        h = h * delta
        if abs(delta - 1.0) <= 1e-16:
            break
    return h * math.exp(-x)


def line_source(q, mu, k, h, phi, ct, r, t, pi):
    x = ((((phi * mu) * ct) * r) * r) / ((4.0 * k) * t)
    require(x <= 50.0)
    dp = ((q * mu) / (((4.0 * PI) * k) * h)) * e1(x)
    require(dp < pi)
    return {"dp": dp, "p": pi - dp}


def horner(dt, pws, t_unit, p_unit, tp, q, mu, h):
    times = [d * TIME[t_unit] for d in dt]
    require(all(x > 0 for x in times))
    xs = [math.log10((tp + x) / x) for x in times]
    ys = [v * PRESSURE[p_unit] for v in pws]
    n, xm, ym, Sxx = fit(xs, ys)
    require(n >= 3 and 0 < Sxx)
    slope = sxy(xs, xm, ys, ym) / Sxx
    m = -slope
    require(0 < m)
    k = ((q * mu) * math.log(10.0)) / (((4.0 * PI) * m) * h)
    return {"m": m, "k": k, "p_star": ym - slope * xm}


def oil_in_place(F, Et, v_unit):
    require(all(e > 0 for e in Et) and all(f > 0 for f in F))
    N = compensated_sum([f * e for f, e in zip(F, Et)]) / compensated_sum([e * e for e in Et])
    return {"N": N * OIL[v_unit]}


def gas_cap(F, Eo, Eg, v_unit):
    require(all(e > 0 for e in Eo) and len(F) >= 3)
    xs = [g / o for g, o in zip(Eg, Eo)]
    ys = [f / o for f, o in zip(F, Eo)]
    n, xm, ym, Sxx = fit(xs, ys)
    require(0 < Sxx)
    slope = sxy(xs, xm, ys, ym) / Sxx
    intercept = ym - slope * xm
    require(0 < intercept)
    return {"N": intercept * OIL[v_unit], "m": slope / intercept}


def backpressure(q, pwf, q_unit, p_unit, pr):
    rates = [x * RATE[q_unit] for x in q]
    ps = [x * PRESSURE[p_unit] for x in pwf]
    require(all(r > 0 for r in rates) and all(0 <= p < pr for p in ps))
    xs = [math.log10(pr * pr - p * p) for p in ps]
    ys = [math.log10(r) for r in rates]
    _, xm, ym, sxx = fit(xs, ys)
    require(0 < sxx)
    n = sxy(xs, xm, ys, ym) / sxx
    log10_C = ym - n * xm
    require(0.3 < n < 1.5)
    return {"n": n, "log10_C": log10_C, "AOF": 10.0 ** (log10_C + n * math.log10(pr * pr))}


def pz(p, z, Gp, p_unit, gp_unit):
    require(all(v > 0 for v in p + z))
    xs = [g * GAS[gp_unit] for g in Gp]
    ys = [(v * PRESSURE[p_unit]) / zf for v, zf in zip(p, z)]
    _, xm, ym, Sxx = fit(xs, ys)
    require(0 < Sxx)
    slope = sxy(xs, xm, ys, ym) / Sxx
    b = ym - slope * xm
    require(slope < 0 and 0 < b)
    return {"G": (-b) / slope, "pz_initial": b}


CAPABILITIES = {
    "chemeng_exponential_decline": (exponential, ["qi", "Di", "t"]),
    "chemeng_harmonic_decline": (harmonic, ["qi", "Di", "t"]),
    "chemeng_hyperbolic_decline": (hyperbolic, ["qi", "Di", "b", "t"]),
    "chemeng_radial_darcy_flow": (radial, ["k", "h", "mu", "pe", "pw", "re", "rw", "S"]),
    "chemeng_line_source_drawdown": (line_source, ["q", "mu", "k", "h", "phi", "ct", "r", "t", "pi"]),
    "chemeng_horner_buildup": (horner, ["dt", "pws", "t_unit", "p_unit", "tp", "q", "mu", "h"]),
    "chemeng_havlena_odeh_oil_in_place": (oil_in_place, ["F", "Et", "v_unit"]),
    "chemeng_havlena_odeh_gas_cap": (gas_cap, ["F", "Eo", "Eg", "v_unit"]),
    "chemeng_gas_well_backpressure": (backpressure, ["q", "pwf", "q_unit", "p_unit", "pr"]),
    "chemeng_gas_pz_material_balance": (pz, ["p", "z", "Gp", "p_unit", "gp_unit"]),
}

EXAMPLES = [
    ("chemeng_exponential_decline", [0.0018401307283333335, 9.506426344208685e-09, 63115200.0]),
    ("chemeng_exponential_decline", [0.01, 3.1688087814028953e-09, 157788000.0]),
    ("chemeng_harmonic_decline", [0.0018401307283333335, 1.2675235125611581e-08, 94672800.0]),
    ("chemeng_harmonic_decline", [0.01, 3.168808781402895e-08, 315576000.0]),
    ("chemeng_hyperbolic_decline", [0.0018401307283333335, 1.5844043907014474e-08, 0.5, 94672800.0]),
    ("chemeng_hyperbolic_decline", [0.01, 3.168808781402895e-08, 0.8, 315576000.0]),
    ("chemeng_radial_darcy_flow", [9.869233e-14, 9.144, 0.0015, 20684271.879505083, 17236893.232920904, 304.8,
                                   0.09144000000000001, 0.0]),
    ("chemeng_radial_darcy_flow", [5e-14, 15.0, 0.002, 25000000.0, 18000000.0, 300.0, 0.1, 3.0]),
    ("chemeng_line_source_drawdown", [0.001, 0.001, 1e-13, 10.0, 0.2, 1e-09, 0.1, 3600.0, 30000000.0]),
    ("chemeng_line_source_drawdown", [0.002, 0.0015, 5e-14, 20.0, 0.15, 2e-09, 100.0, 86400.0, 25000000.0]),
    ("chemeng_horner_buildup", [[2.0, 4.0, 8.0, 16.0, 24.0], [2960.0, 3015.0, 3069.0, 3122.0, 3150.0], "h", "psi",
                                1800000.0, 0.0005520392185, 0.0008, 6.096]),
    ("chemeng_horner_buildup", [[1.0, 3.0, 10.0, 30.0], [20.1, 20.6, 21.05, 21.4], "h", "MPa", 720000.0, 0.002,
                                0.001, 10.0]),
    ("chemeng_havlena_odeh_oil_in_place", [[580700.0, 1600000.0, 2800000.0, 4100000.0],
                                           [0.0101, 0.0278, 0.0485, 0.0712], "bbl"]),
    ("chemeng_havlena_odeh_oil_in_place", [[120000.0, 260000.0, 410000.0], [0.004, 0.0085, 0.0137], "m3"]),
    ("chemeng_havlena_odeh_gas_cap", [[5000000.0, 9300000.0, 14300000.0, 19500000.0], [0.01, 0.018, 0.027, 0.036],
                                      [0.025, 0.05, 0.08, 0.11], "bbl"]),
    ("chemeng_havlena_odeh_gas_cap", [[200000.0, 390000.0, 620000.0], [0.005, 0.0095, 0.015],
                                      [0.008, 0.016, 0.026], "m3"]),
    ("chemeng_havlena_odeh_gas_cap", [[3.0, 2.0, 1.0], [1.0, 1.0, 1.0], [1.0, 2.0, 3.0], "m3"]),
    ("chemeng_gas_well_backpressure", [[4288.0, 9265.0, 15552.0, 20177.0], [403.1, 394.0, 378.5, 362.6],
                                       "Mscf_per_day", "psi", 2814439.927071325]),
    ("chemeng_gas_well_backpressure", [[100000.0, 200000.0, 320000.0], [18.0, 15.5, 11.0], "m3_per_day", "MPa",
                                       20000000.0]),
    ("chemeng_gas_pz_material_balance", [[3200.0, 2925.0, 2525.0, 2125.0], [0.85, 0.84, 0.83, 0.82],
                                         [0.0, 15.0, 35.0, 55.0], "psi", "Bscf"]),
    ("chemeng_gas_pz_material_balance", [[25.0, 22.1, 18.9], [0.9, 0.89, 0.88],
                                         [100000000.0, 300000000.0, 500000000.0], "MPa", "m3"]),
]


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def random_inputs(rng, key):
    u = rng.uniform
    if key in ("chemeng_exponential_decline", "chemeng_harmonic_decline"):
        return [log_uniform(rng, 1e-4, 1.0), log_uniform(rng, 1e-10, 1e-7), u(0.0, 5e8)]
    if key == "chemeng_hyperbolic_decline":
        return [log_uniform(rng, 1e-4, 1.0), log_uniform(rng, 1e-10, 1e-7), u(0.01, 0.99), u(0.0, 5e8)]
    if key == "chemeng_radial_darcy_flow":
        pw = u(1e6, 3e7)
        return [log_uniform(rng, 1e-16, 1e-12), u(1, 100), log_uniform(rng, 1e-4, 1e-1), pw + u(1e4, 1e7), pw,
                u(50, 1000), u(0.05, 0.2), u(-3, 20)]
    if key == "chemeng_line_source_drawdown":
        return [log_uniform(rng, 1e-4, 1e-2), log_uniform(rng, 1e-4, 1e-2), log_uniform(rng, 1e-15, 1e-12),
                u(1, 50), u(0.05, 0.35), log_uniform(rng, 1e-10, 1e-8), log_uniform(rng, 0.05, 1000),
                log_uniform(rng, 60, 1e7), u(1e7, 5e7)]
    if key == "chemeng_horner_buildup":
        n = rng.randint(3, 12)
        dt = sorted(u(0.1, 100) for _ in range(n))
        p0 = u(1000, 5000)
        pws = [p0 + u(50, 150) * math.log10(d) + u(-2, 2) for d in dt]
        return [dt, pws, rng.choice(list(TIME)), rng.choice(list(PRESSURE)), log_uniform(rng, 3.6e4, 1e8),
                log_uniform(rng, 1e-5, 1e-2), log_uniform(rng, 1e-4, 1e-2), u(1, 50)]
    if key == "chemeng_havlena_odeh_oil_in_place":
        n = rng.randint(2, 10)
        N = log_uniform(rng, 1e6, 1e9)
        Et = sorted(u(0.001, 0.1) for _ in range(n))
        return [[N * e * u(0.95, 1.05) for e in Et], Et, rng.choice(list(OIL))]
    if key == "chemeng_havlena_odeh_gas_cap":
        n = rng.randint(3, 10)
        N, m = log_uniform(rng, 1e6, 1e9), u(0.05, 1.5)
        Eo = sorted(u(0.001, 0.05) for _ in range(n))
        Eg = [e * u(1.5, 4.0) for e in Eo]
        return [[N * (o + m * g) * u(0.98, 1.02) for o, g in zip(Eo, Eg)], Eo, Eg, rng.choice(list(OIL))]
    if key == "chemeng_gas_well_backpressure":
        n = rng.randint(2, 8)
        unit = rng.choice(list(PRESSURE))
        pr = u(5e6, 4e7)
        C, expo = log_uniform(rng, 1e-12, 1e-6), u(0.5, 1.0)
        pwf = sorted((u(0.3, 0.98) * pr for _ in range(n)), reverse=True)
        q_unit = rng.choice(list(RATE))
        q = [C * (pr * pr - p * p) ** expo * u(0.97, 1.03) / RATE[q_unit] for p in pwf]
        return [q, [p / PRESSURE[unit] for p in pwf], q_unit, unit, pr]
    if key == "chemeng_gas_pz_material_balance":
        n = rng.randint(2, 10)
        unit, gp_unit = rng.choice(list(PRESSURE)), rng.choice(list(GAS))
        G = log_uniform(rng, 1e8, 1e11)
        pz0 = u(1e7, 5e7)
        Gp = sorted(u(0, 0.7) * G for _ in range(n))
        z = [u(0.7, 1.1) for _ in range(n)]
        p = [pz0 * (1 - g / G) * zf * u(0.99, 1.01) / PRESSURE[unit] for g, zf in zip(Gp, z)]
        return [p, z, [g / GAS[gp_unit] for g in Gp], unit, gp_unit]
    raise KeyError(key)


def text_of(value):
    if isinstance(value, str):
        return value
    if isinstance(value, list):
        return ",".join(float(v).hex() for v in value)
    return float(value).hex()


def line(key, values):
    body, names = CAPABILITIES[key]
    outputs = body(*values)
    ins = " ".join(f"{name}={text_of(v)}" for name, v in zip(names, values))
    outs = " ".join(f"{name}={round_value(v).hex()}" for name, v in outputs.items())
    return f"{key} {ins} -> {outs}"


def main():
    rng = random.Random(20240917)
    lines = [line(key, values) for key, values in EXAMPLES]
    for key in CAPABILITIES:
        made = 0
        while made < 25:
            values = random_inputs(rng, key)
            try:
                lines.append(line(key, values))
                made += 1
            except Refused:
                continue
    mpmath.mp.prec = 80
    points = [1e-300, 1e-10, 1e-6, 0.01, 0.1, 0.5, 0.999, 1.0, 1.0000000000000002, 1.001, 1.5, 2.0, 5.0, 10.0,
              20.0, 35.0, 49.9, 50.0]
    points += [log_uniform(rng, 1e-8, 50.0) for _ in range(40)]
    for x in points:
        lines.append(f"e1 {x.hex()} -> {float(mpmath.e1(x)).hex()}")
    out = sys.argv[1] if len(sys.argv) > 1 else "reservoir_cases.txt"
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
