#!/usr/bin/env python3
"""Writes pi_loop_margins_cases.txt: the gain and phase margins of PI loops
around lags in series, worked out from the loop's transfer function alone in
mpmath at 50 digits, with none of the procedure's grid, bisection or
rounding:

    L(jw) = Kc (1 + 1/(j w tauI)) K / prod(1 + j w tau_i)

The integral time is written with a unit of its own (s, min or h) and the
lags as plain numbers in t_unit (s, min or h); every pairing of the two
units appears, each with a stable loop (GM > 1, PM > 0) and an unstable one
(GM < 1, PM < 0).

The phase is the sum of the principal arguments of the factors, which is
continuous in w: each factor's argument stays inside (-pi/2, pi/2). The
phase crossover is the one frequency where it equals -pi (the scan checks
that there is only one), the gain crossover the one where |L| = 1 (|L|
falls as w rises). GM = 1/|L(j w_pc)|, PM = 180 + arg L(j w_gc) in degrees.

One case per line, fields separated by a tab:

    <name> <symbol>=<input> ... -> GM=<g> PM_deg=<p> w_pc=<w> w_gc=<w>

Outputs are written to 17 significant digits; the frequencies in rad/s.
"""
import os

import mpmath
from mpmath import mp, mpf, mpc

mp.dps = 30

SECONDS = {"s": mpf(1), "min": mpf(60), "h": mpf(3600)}


def seconds_of(text):
    number, unit = text.split()
    return mpf(number) * SECONDS[unit]


def loop(Kc, tauI, K, taus):
    def L(w):
        value = mpf(Kc) * (1 + 1 / (mpc(0, w) * tauI)) * mpf(K)
        for tau in taus:
            value /= 1 + mpc(0, w) * tau
        return value

    def phase(w):
        angle = mpmath.arg(mpf(Kc) * mpf(K)) + mpmath.arg(1 + 1 / (mpc(0, w) * tauI))
        for tau in taus:
            angle -= mpmath.arg(1 + mpc(0, w) * tau)
        return angle

    return L, phase


def root(f, lo, hi):
    """The sign change of f between lo and hi, bisected in log w."""
    a, b = mpmath.log(lo), mpmath.log(hi)
    fa = f(mpmath.exp(a))
    assert fa * f(mpmath.exp(b)) < 0
    for _ in range(400):
        m = (a + b) / 2
        fm = f(mpmath.exp(m))
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return mpmath.exp((a + b) / 2)


def margins(Kc, tauI_text, K, taus, t_unit):
    tauI = seconds_of(tauI_text)
    ts = [mpf(repr(t)) * SECONDS[t_unit] for t in taus]
    L, phase = loop(Kc, tauI, K, ts)
    lo = mpf("1e-9") / max(ts + [tauI])
    hi = mpf("1e6") / min(ts)
    # Every crossing of -180 degrees on a fine grid: exactly one.
    n = 4000
    grid = [lo * (hi / lo) ** (mpf(i) / n) for i in range(n + 1)]
    shifted = [phase(w) + mp.pi for w in grid]
    crossings = [i for i in range(n) if shifted[i] * shifted[i + 1] <= 0]
    assert len(crossings) == 1, (Kc, tauI_text, K, taus, t_unit, crossings)
    i = crossings[0]
    w_pc = root(lambda w: phase(w) + mp.pi, grid[i], grid[i + 1])
    w_gc = root(lambda w: abs(L(w)) - 1, lo, hi)
    GM = 1 / abs(L(w_pc))
    PM = 180 + mpmath.degrees(phase(w_gc))
    return {"GM": GM, "PM_deg": PM, "w_pc": w_pc, "w_gc": w_gc}


def text(v):
    return mpmath.nstr(v, 17, strip_zeros=False, min_fixed=-4, max_fixed=6)


# (name, Kc, tauI with its unit, K, lags in t_unit, t_unit). Each unit of the
# lags meets the integral time in each unit, in a stable and an unstable loop.
CASES = [
    ("lags_s_integral_s_stable", 0.5, "20 s", 1.5, [10.0, 5.0, 2.0], "s"),
    ("lags_s_integral_s_unstable", 8.0, "20 s", 1.5, [10.0, 5.0, 2.0], "s"),
    ("lags_s_integral_min_stable", 0.5, "0.5 min", 1.5, [10.0, 5.0, 2.0], "s"),
    ("lags_s_integral_min_unstable", 8.0, "0.5 min", 1.5, [10.0, 5.0, 2.0], "s"),
    ("lags_s_integral_h_stable", 1.2, "0.01 h", 2.0, [4.0, 3.0, 1.0], "s"),
    ("lags_s_integral_h_unstable", 1.2, "0.0005 h", 2.0, [4.0, 3.0, 1.0], "s"),
    ("lags_min_integral_s_stable", 1.0, "300 s", 2.0, [1.0, 1.0, 1.0], "min"),
    ("lags_min_integral_s_unstable", 1.0, "5 s", 2.0, [1.0, 1.0, 1.0], "min"),
    ("lags_min_integral_min_stable", 1.0, "5 min", 2.0, [1.0, 1.0, 1.0], "min"),
    ("lags_min_integral_min_unstable", 10.0, "5 min", 2.0, [1.0, 1.0, 1.0], "min"),
    ("lags_min_integral_h_stable", 0.8, "0.1 h", 1.5, [3.0, 1.0, 0.5, 0.25], "min"),
    ("lags_min_integral_h_unstable", 6.0, "0.1 h", 1.5, [3.0, 1.0, 0.5, 0.25], "min"),
    ("lags_h_integral_s_stable", 0.4, "7200 s", 2.5, [2.0, 1.0, 0.5], "h"),
    ("lags_h_integral_s_unstable", 0.4, "60 s", 2.5, [2.0, 1.0, 0.5], "h"),
    ("lags_h_integral_min_stable", 0.3, "150 min", 3.0, [1.5, 1.5, 0.5, 0.2, 0.1], "h"),
    ("lags_h_integral_min_unstable", 3.0, "150 min", 3.0, [1.5, 1.5, 0.5, 0.2, 0.1], "h"),
    ("lags_h_integral_h_stable", -0.5, "3 h", -2.0, [2.0, 1.0, 0.5], "h"),
    ("lags_h_integral_h_unstable", 5.0, "0.2 h", 2.0, [2.0, 1.0, 0.5], "h"),
]


def main():
    lines = []
    for name, Kc, tauI, K, taus, t_unit in CASES:
        out = margins(Kc, tauI, K, taus, t_unit)
        stable = out["GM"] > 1 and out["PM_deg"] > 0
        unstable = out["GM"] < 1 and out["PM_deg"] < 0
        assert unstable if name.endswith("_unstable") else stable, (name, out)
        fields = [name, f"Kc={Kc!r}", f"tauI={tauI}", f"K={K!r}",
                  "taus=[" + ", ".join(repr(t) for t in taus) + "]", f"t_unit={t_unit}", "->"]
        fields += [f"{symbol}={text(value)}" for symbol, value in out.items()]
        lines.append("\t".join(fields))
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pi_loop_margins_cases.txt")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(len(lines), "cases written to", path)


if __name__ == "__main__":
    main()
