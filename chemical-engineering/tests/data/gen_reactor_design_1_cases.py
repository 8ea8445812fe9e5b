"""Writes reactor_design_1_cases.txt: solved cases of the plug-flow, recycle,
reversible, series-reaction and residence-time capabilities, computed in
CPython with the bodies' operations in the bodies' order, outputs rounded to
12 significant digits as the procedures round them.

One case per line; every double is written with float.hex so the file is
exact:

    <capability key> <input>=<value> ... -> <output>=<hex> ...

An input value is one hex double, a comma-separated list of hex doubles
(vectors), or a bare word (the time unit). Random inputs come from a fixed
seed; cases whose outputs are not finite are left out.
"""
import math
import random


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
    for x in terms:
        t = total + x
        if abs(total) >= abs(x):
            c += (total - t) + x
        else:
            c += (x - t) + total
        total = t
    if c and math.isfinite(c):
        total += c
    return total


def pfr_volume_first_order(v0, k, X):
    return {"V": ((-v0) * math.log1p(-X)) / k}


def pfr_volume_second_order(v0, k, CA0, X):
    return {"V": (v0 * X) / ((k * CA0) * (1.0 - X))}


def pfr_conversion_second_order(v0, V, k, CA0):
    D = ((k * V) / v0) * CA0
    return {"X": D / (1.0 + D), "CA": CA0 / (1.0 + D)}


def pfr_gas_volume_first_order(FA0, CA0, k, eps, X):
    a = FA0 / (k * CA0)
    d = (-(1.0 + eps)) * math.log1p(-X)
    return {"V": a * (d - eps * X)}


def pfr_gas_volume_second_order(FA0, CA0, k, eps, X):
    a = FA0 / (k * CA0 ** 2)
    u1 = ((2 * eps) * (1 + eps)) * math.log1p(-X)
    s1 = u1 + (eps ** 2) * X
    u3 = ((1 + eps) ** 2 * X) / (1 - X)
    return {"V": a * (s1 + u3)}


def series_reaction_maximum(k1, k2, CA0):
    if abs(k1 - k2) <= 1e-9 * max(k1, k2):
        t_max = 1.0 / (0.5 * (k1 + k2))
        CB_max = CA0 / 2.718281828459045
    else:
        t_max = math.log(k2 / k1) / (k2 - k1)
        CB_max = CA0 * (k1 / k2) ** (k2 / (k2 - k1))
    CA = CA0 * math.exp((-k1) * t_max)
    return {"t_max": t_max, "CB_max": CB_max, "CA": CA, "CC": (CA0 - CA) - CB_max}


def trapezoid(x, y):
    return compensated_sum([((x[i + 1] - x[i]) * (y[i] + y[i + 1])) / 2.0 for i in range(len(x) - 1)])


def rtd_moments(t, C, t_unit):
    factor = {"s": 1.0, "min": 60.0, "h": 3600.0}[t_unit]
    ts = [ti * factor for ti in t]
    area = trapezoid(ts, C)
    t_mean = trapezoid(ts, [a * b for a, b in zip(ts, C)]) / area
    variance = trapezoid(ts, [(a - t_mean) ** 2 * b for a, b in zip(ts, C)]) / area
    return {"t_mean": t_mean, "variance": variance, "N_tanks": (t_mean * t_mean) / variance}


def recycle_reactor_first_order(v0, V, k, R):
    a = ((k * V) / v0) / (R + 1.0)
    if a < 700.0:
        q = 1.0 / ((R + 1.0) * math.exp(a) - R)
    else:
        e = math.exp(-a)
        q = e / ((R + 1.0) - R * e)
    return {"X": 1.0 - q}


def reversible_first_order_batch(k1, k2, CA0, CB0, t):
    total = CA0 + CB0
    C_Ae = (k2 * total) / (k1 + k2)
    CA = C_Ae + (CA0 - C_Ae) * math.exp((-(k1 + k2)) * t)
    return {"CA": CA, "CB": total - CA, "X": 1.0 - CA / CA0, "X_eq": 1.0 - C_Ae / CA0}


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def cases(rng):
    for _ in range(25):
        yield "chemeng_pfr_volume_first_order", pfr_volume_first_order, [
            ("v0", log_uniform(rng, 1e-5, 10)), ("k", log_uniform(rng, 1e-5, 10)), ("X", rng.uniform(0, 0.9999))]
        yield "chemeng_pfr_volume_second_order", pfr_volume_second_order, [
            ("v0", log_uniform(rng, 1e-5, 10)), ("k", log_uniform(rng, 1e-8, 1e-2)),
            ("CA0", log_uniform(rng, 1, 1e4)), ("X", rng.uniform(0, 0.9999))]
        yield "chemeng_pfr_conversion_second_order", pfr_conversion_second_order, [
            ("v0", log_uniform(rng, 1e-5, 10)), ("V", log_uniform(rng, 1e-3, 100)),
            ("k", log_uniform(rng, 1e-8, 1e-2)), ("CA0", log_uniform(rng, 1, 1e4))]
        yield "chemeng_pfr_gas_volume_first_order", pfr_gas_volume_first_order, [
            ("FA0", log_uniform(rng, 1e-2, 100)), ("CA0", log_uniform(rng, 1, 1e3)),
            ("k", log_uniform(rng, 1e-4, 1)), ("eps", rng.uniform(-0.99, 10)), ("X", rng.uniform(0, 0.999))]
        yield "chemeng_pfr_gas_volume_second_order", pfr_gas_volume_second_order, [
            ("FA0", log_uniform(rng, 1e-2, 100)), ("CA0", log_uniform(rng, 1, 1e3)),
            ("k", log_uniform(rng, 1e-6, 1e-2)), ("eps", rng.uniform(-0.99, 10)), ("X", rng.uniform(0, 0.999))]
        k1 = log_uniform(rng, 1e-4, 1)
        k2 = k1 * (1 + 4e-10) if rng.random() < 0.15 else log_uniform(rng, 1e-4, 1)
        yield "chemeng_series_reaction_maximum", series_reaction_maximum, [
            ("k1", k1), ("k2", k2), ("CA0", log_uniform(rng, 1, 1e4))]
        yield "chemeng_recycle_reactor_first_order", recycle_reactor_first_order, [
            ("v0", log_uniform(rng, 1e-4, 1)), ("V", log_uniform(rng, 1e-2, 100)),
            ("k", log_uniform(rng, 1e-4, 1e-1)), ("R", rng.choice([0.0, rng.uniform(0, 5), log_uniform(rng, 1, 1e4)]))]
        yield "chemeng_reversible_first_order_batch", reversible_first_order_batch, [
            ("k1", log_uniform(rng, 1e-4, 1)), ("k2", log_uniform(rng, 1e-4, 1)),
            ("CA0", log_uniform(rng, 1, 1e4)), ("CB0", rng.choice([0.0, log_uniform(rng, 1, 1e4)])),
            ("t", rng.choice([0.0, log_uniform(rng, 1, 1e4)]))]
    for _ in range(20):
        n = rng.randint(3, 40)
        t = sorted(rng.sample(range(0, 400), n))
        step = rng.choice([1.0, 0.5, 0.25])
        t = [ti * step for ti in t]
        C = [rng.choice([0.0, round(rng.uniform(0, 20), 2)]) for _ in range(n)]
        C[n // 2] = round(rng.uniform(1, 20), 2)
        C[n // 2 + 1 if n // 2 + 1 < n else n // 2 - 1] = round(rng.uniform(1, 20), 2)
        yield "chemeng_rtd_moments", rtd_moments, [("t", t), ("C", C), ("t_unit", rng.choice(["s", "min", "h"]))]


def text_of(value):
    if isinstance(value, str):
        return value
    if isinstance(value, list):
        return ",".join(float(v).hex() for v in value)
    return float(value).hex()


def main():
    rng = random.Random(20250611)
    lines = []
    for key, body, inputs in cases(rng):
        outputs = body(*[v for _, v in inputs])
        if not all(math.isfinite(v) for v in outputs.values()):
            continue
        ins = " ".join(f"{name}={text_of(v)}" for name, v in inputs)
        outs = " ".join(f"{name}={round_value(v).hex()}" for name, v in outputs.items())
        lines.append(f"{key} {ins} -> {outs}")
    with open("reactor_design_1_cases.txt", "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
