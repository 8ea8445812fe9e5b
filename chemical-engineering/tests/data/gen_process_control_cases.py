"""Writes process_control_cases.txt: solved cases of the eight process-control
capabilities, computed in CPython with the bodies' operations in the bodies'
order and the outputs rounded to 12 significant digits as the procedures
round them. The closed-loop poles come from mpmath's polyroots at 30 digits.

One case per line, fields separated by a tab:

    <capability key> <symbol>=<input> ... -> <symbol>=<output> ...

An input is written as the engine request gives it: a bare number for a
dimensionless number, a number and its unit ("300.0 s", "5.0 min"), a
bracketed list ("[1.0, 2.0]") or a choice word. An output is a number, a
bracketed list of numbers or a word. Every number is the shortest text that
reads back to the same double, so the file is exact. The worked examples
and the documented templates come first; random inputs come from a fixed
seed, and only inputs that every check accepts are kept.
"""
import math
import os
import random

import mpmath

PI = 3.141592653589793
TIME = {"s": 1.0, "min": 60.0, "h": 3600.0}


class Refused(Exception):
    pass


def nsum(values, start=0):
    """sum() of the runtime: exact for integers, Neumaier-compensated once a
    float takes part."""
    values = list(values)
    if all(isinstance(v, int) for v in values) and isinstance(start, int):
        return start + sum(values)
    f = float(start)
    c = 0.0
    for h in values:
        h = float(h)
        t = f + h
        if abs(h) <= abs(f):
            c += (f - t) + h
        else:
            c += (h - t) + f
        f = t
    return f + c if (c != 0.0 and math.isfinite(c)) else f


def prod(values):
    p = 1
    for v in values:
        p = p * v
    return p


def round12(v):
    if isinstance(v, (bool, str, int)):
        return v
    if isinstance(v, list):
        return [round12(x) for x in v]
    if v == 0:
        return 0.0
    if not math.isfinite(v):
        return v
    return float(format(v, ".12g")) + 0.0


def bisect(f, lo, hi, n):
    flo = f(lo)
    fhi = f(hi)
    if flo == 0:
        return lo
    if fhi == 0:
        return hi
    if (0 < flo) == (0 < fhi):
        raise Refused("no root in the interval")
    for _ in range(n):
        mid = 0.5 * (lo + hi)
        if mid == lo or mid == hi:
            break
        fm = f(mid)
        if fm == 0:
            return mid
        if (0 < fm) == (0 < flo):
            lo, flo = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


def seconds(values, unit):
    return [v * TIME[unit] for v in values]


# --- the procedures ---------------------------------------------------------

def ziegler_nichols(K, taus, t_unit, controller):
    ts = seconds(taus, t_unit)

    def f(w):
        return nsum([math.atan(w * tau) for tau in ts], 0) - PI

    hi = 1.0 / min(ts)
    while f(hi) < 0:
        hi = hi * 2.0
    wu = bisect(f, 0.0, hi, 500)
    Ku = prod([math.sqrt(1.0 + (wu * tau) ** 2) for tau in ts]) / K
    Pu = (2.0 * PI) / wu
    if controller == "P":
        out = {"Ku": Ku, "Pu": Pu, "Kc": 0.5 * Ku}
    elif controller == "PI":
        out = {"Ku": Ku, "Pu": Pu, "Kc": 0.45 * Ku, "tauI": Pu / 1.2}
    else:
        out = {"Ku": Ku, "Pu": Pu, "Kc": 0.6 * Ku, "tauI": Pu / 2.0, "tauD": Pu / 8.0}
    return out


def lag_frequency(K, taus, t_unit, w):
    ts = seconds(taus, t_unit)
    AR = K
    for tau in ts:
        AR = AR / math.sqrt(1.0 + (w * tau) ** 2)
    phase = -nsum([math.degrees(math.atan(w * tau)) for tau in ts])
    return {"AR": AR, "phase_deg": phase}


def fopdt(K, tau, theta, M, t):
    if t <= theta:
        return {"y": 0.0}
    return {"y": (K * M) * (-math.expm1(-(t - theta) / tau))}


def pi_margins(Kc, tauI, K, taus, t_unit):
    # tauI arrives in seconds; only the lags are read in t_unit.
    ts = [tau * TIME[t_unit] for tau in taus]
    tI = tauI

    def ratio(w):
        num = (Kc * K) * math.sqrt(1.0 + 1.0 / (tI * w) ** 2)
        return num / prod([math.sqrt(1.0 + (w * tau) ** 2) for tau in ts])

    def phase(w):
        return (-PI / 2 + math.atan(tI * w)) - nsum([math.atan(w * tau) for tau in ts])

    lo = 1e-06 / max(ts + [tI])
    hi = 10000.0 / min(ts)
    ws = [lo * (hi / lo) ** (i / 4000.0) for i in range(4001)]
    crossings = [i for i in range(4000) if (phase(ws[i]) + PI) * (phase(ws[i + 1]) + PI) <= 0]
    if len(crossings) != 1:
        raise Refused("the phase crosses -180 degrees more than once (or never): margins are not unique")
    i0 = crossings[0]
    w_pc = bisect(lambda w: phase(w) + PI, ws[i0], ws[i0 + 1], 500)
    w_gc = math.exp(bisect(lambda u: math.log(ratio(math.exp(u))), math.log(lo), math.log(hi), 500))
    GM = 1.0 / ratio(w_pc)
    PM = 180.0 + math.degrees(phase(w_gc))
    return {"GM": GM, "PM_deg": PM, "w_pc": w_pc, "w_gc": w_gc}


def pid(Kc, tauI, tauD, dt, e, bias):
    u = []
    s = 0.0
    e_prev = 0.0
    for e_k in e:
        s = s + e_k
        a = e_k + (dt / tauI) * s
        d = (tauD / dt) * (e_k - e_prev)
        u.append(bias + Kc * (a + d))
        e_prev = e_k
    return {"u_last": u[-1], "u": u}


def lag_polynomial(ts):
    p = [1.0]
    for tau in ts:
        b = [tau, 1.0]
        out = [0.0] * (len(p) + len(b) - 1)
        for i in range(len(p)):
            for j in range(len(b)):
                out[i + j] = out[i + j] + p[i] * b[j]
        p = out
    return p


def routh(coeffs):
    c = list(coeffs)
    if c[0] < 0:
        c = [-x for x in c]
    n = len(c) - 1
    tol = 1e-12 * max(abs(x) for x in c)
    rows = [c[0::2]]
    odd = c[1::2]
    rows.append(odd + [0.0] * (len(rows[0]) - len(odd)))
    for _ in range(n - 1):
        a, b = rows[-2], rows[-1]
        if not tol < abs(b[0]):
            raise Refused("marginal")
        row = [(b[0] * a[j + 1] - a[0] * b[j + 1]) / b[0] for j in range(len(a) - 1)]
        rows.append(row + [0.0])
    first = [row[0] for row in rows[: n + 1]]
    if not all(tol < abs(x) for x in first):
        raise Refused("marginal")
    return all(0 < x for x in first)


def p_offset(Kc, K, taus, t_unit):
    coeffs = lag_polynomial(seconds(taus, t_unit))
    coeffs[-1] = coeffs[-1] + Kc * K
    if not routh(coeffs):
        raise Refused("unstable")
    return {"y_ss": (Kc * K) / (1.0 + Kc * K), "offset": 1.0 / (1.0 + Kc * K)}


def step_fit(t, y, t_unit, M, theta):
    ts = seconds(t, t_unit)
    if not all(ts[k] < ts[k + 1] for k in range(len(ts) - 1)):
        raise Refused("times must increase")
    pts = [(tk - theta, yk) for tk, yk in zip(ts, y) if theta < tk]
    if len(pts) < 3:
        raise Refused("need at least three points after the dead time")

    def gain(tau):
        g = [-math.expm1((-s) / tau) for s, _ in pts]
        Sgg = nsum([gk * gk for gk in g])
        Sgy = nsum([gk * yk for gk, (_, yk) in zip(g, pts)])
        return Sgy / (M * Sgg), g

    def sse(tau):
        K, g = gain(tau)
        return nsum([(yk - (K * M) * gk) ** 2 for gk, (_, yk) in zip(g, pts)])

    def slope(tau):
        K, g = gain(tau)
        return nsum([((yk - (K * M) * gk) * (s / tau ** 2)) * math.exp((-s) / tau)
                     for gk, (s, yk) in zip(g, pts)])

    S = max(s for s, _ in pts)
    grid = [(S * 0.001) * 100000.0 ** (j / 400.0) for j in range(401)]
    v = [sse(tau) for tau in grid]
    i = min(range(401), key=lambda j: v[j])
    if not (0 < i < 400):
        raise Refused("no interior minimum")
    d_lo, d_hi = slope(grid[i - 1]), slope(grid[i + 1])
    tau = bisect(slope, grid[i - 1], grid[i + 1], 500) if d_lo * d_hi < 0 else grid[i]
    return {"K": gain(tau)[0], "tau": tau}


def closed_loop(num, den, Kc):
    while len(den) > 1 and den[0] == 0:
        den = den[1:]
    while len(num) > 1 and num[0] == 0:
        num = num[1:]
    cl = list(den)
    for i, c in enumerate(num):
        k = len(den) - len(num) + i
        cl[k] += Kc * c
    with mpmath.workdps(30):
        roots = mpmath.polyroots([mpmath.mpf(repr(float(c))) for c in cl], maxsteps=400, extraprec=80)
    roots = [complex(r) for r in roots]
    scale = max(math.hypot(r.real, r.imag) for r in roots)
    for i in range(len(roots)):
        for j in range(i + 1, len(roots)):
            if not 0.001 * scale < math.hypot(roots[i].real - roots[j].real, roots[i].imag - roots[j].imag):
                raise Refused("nearly repeated")
    max_real = max(r.real for r in roots)
    if not 1e-06 * scale < abs(max_real):
        raise Refused("imaginary axis")
    n_rhp = sum(1 for r in roots if r.real > 0)
    return {"max_real": max_real, "n_rhp": n_rhp, "stable": "stable" if n_rhp == 0 else "unstable"}


# --- writing ------------------------------------------------------------------

def text(v, unit=None):
    if isinstance(v, list):
        return "[" + ", ".join(repr(float(x)) for x in v) + "]"
    if isinstance(v, str):
        return v
    return repr(float(v)) + (" " + unit if unit else "")


def line(key, inputs, outputs):
    fields = [key] + [f"{s}={v}" for s, v in inputs] + ["->"]
    for s, v in outputs.items():
        v = round12(v)
        fields.append(f"{s}={v if isinstance(v, str) else (str(v) if isinstance(v, int) else text(v))}")
    return "\t".join(fields)


def main():
    rnd = random.Random(20261213)
    lines = []

    def add(key, fn, inputs):
        """inputs: list of (symbol, value, unit-or-None); fn gets the values,
        a time in seconds as the engine converts it."""
        try:
            out = fn(*[v * TIME[u] if u in TIME else v for _, v, u in inputs])
        except (Refused, ValueError, ZeroDivisionError, OverflowError):
            return False
        lines.append(line(key, [(s, text(v, u)) for s, v, u in inputs], out))
        return True

    def pick_unit():
        return rnd.choice(["s", "min", "h"])

    def scale_taus(n, lo, hi):
        return [round(rnd.uniform(lo, hi), 3) for _ in range(n)]

    zn = "chemeng_ziegler_nichols_tuning"
    add(zn, ziegler_nichols, [("K", 2.0, None), ("taus", [1.0, 1.0, 1.0], None), ("t_unit", "min", None), ("controller", "PID", None)])
    add(zn, ziegler_nichols, [("K", 1.5, None), ("taus", [10.0, 5.0, 2.0], None), ("t_unit", "s", None), ("controller", "PI", None)])
    add(zn, ziegler_nichols, [("K", 2.0, None), ("taus", [1.0, 1.0, 1.0], None), ("t_unit", "min", None), ("controller", "P", None)])
    for _ in range(12):
        add(zn, ziegler_nichols, [("K", round(rnd.uniform(0.1, 20), 4), None),
                                  ("taus", scale_taus(rnd.randint(3, 6), 0.05, 50), None),
                                  ("t_unit", pick_unit(), None), ("controller", rnd.choice(["P", "PI", "PID"]), None)])

    lag = "chemeng_lag_frequency_response"
    add(lag, lag_frequency, [("K", 2.0, None), ("taus", [10.0], None), ("t_unit", "s", None), ("w", 0.1, "rad/s")])
    add(lag, lag_frequency, [("K", 1.0, None), ("taus", [5.0, 2.0, 1.0], None), ("t_unit", "min", None), ("w", 0.01, "rad/s")])
    add(lag, lag_frequency, [("K", 2.0, None), ("taus", [10.0], None), ("t_unit", "min", None), ("w", 0.1, "rad/s")])
    for _ in range(12):
        add(lag, lag_frequency, [("K", round(rnd.uniform(0.01, 50), 4), None),
                                 ("taus", scale_taus(rnd.randint(1, 3), 0.01, 100), None),
                                 ("t_unit", pick_unit(), None), ("w", round(10 ** rnd.uniform(-4, 1), 6), "rad/s")])

    fo = "chemeng_fopdt_step_response"
    add(fo, fopdt, [("K", 2.0, None), ("tau", 300.0, "s"), ("theta", 60.0, "s"), ("M", 5.0, None), ("t", 360.0, "s")])
    add(fo, fopdt, [("K", -0.8, None), ("tau", 120.0, "s"), ("theta", 30.0, "s"), ("M", 10.0, None), ("t", 600.0, "s")])
    add(fo, fopdt, [("K", 2.0, None), ("tau", 300.0, "s"), ("theta", 60.0, "s"), ("M", 5.0, None), ("t", 61.0, "s")])
    add(fo, fopdt, [("K", 2.0, None), ("tau", 300.0, "s"), ("theta", 60.0, "s"), ("M", 5.0, None), ("t", 8460.0, "s")])
    add(fo, fopdt, [("K", 2.0, None), ("tau", 300.0, "s"), ("theta", 60.0, "s"), ("M", 5.0, None), ("t", 9060.0, "s")])
    for _ in range(10):
        add(fo, fopdt, [("K", round(rnd.uniform(-5, 5), 3), None), ("tau", round(rnd.uniform(1, 1000), 2), "s"),
                        ("theta", round(rnd.uniform(0, 200), 2), "s"), ("M", round(rnd.uniform(-20, 20), 2), None),
                        ("t", round(rnd.uniform(0, 3000), 2), "s")])

    # The integral time is written in the unit of the lags, as the worked
    # example's 5 min beside lags in minutes.
    pim = "chemeng_pi_loop_margins"
    add(pim, pi_margins, [("Kc", 1.0, None), ("tauI", 5.0, "min"), ("K", 2.0, None), ("taus", [1.0, 1.0, 1.0], None), ("t_unit", "min", None)])
    add(pim, pi_margins, [("Kc", 0.5, None), ("tauI", 20.0, "s"), ("K", 1.5, None), ("taus", [10.0, 5.0, 2.0], None), ("t_unit", "s", None)])
    add(pim, pi_margins, [("Kc", 1.0, None), ("tauI", 5.0, "s"), ("K", 2.0, None), ("taus", [1.0, 1.0, 1.0], None), ("t_unit", "s", None)])
    add(pim, pi_margins, [("Kc", 10.0, None), ("tauI", 5.0, "min"), ("K", 2.0, None), ("taus", [1.0, 1.0, 1.0], None), ("t_unit", "min", None)])
    add(pim, pi_margins, [("Kc", -1.0, None), ("tauI", 5.0, "min"), ("K", -2.0, None), ("taus", [1.0, 1.0, 1.0], None), ("t_unit", "min", None)])
    for _ in range(5):
        Kc = round(rnd.uniform(0.1, 5), 3)
        tauI = round(rnd.uniform(0.5, 50), 2)
        K = round(rnd.uniform(0.2, 5), 3)
        taus = scale_taus(rnd.randint(3, 5), 0.5, 20)
        unit = pick_unit()
        add(pim, pi_margins, [("Kc", Kc, None), ("tauI", tauI, unit), ("K", K, None), ("taus", taus, None),
                              ("t_unit", unit, None)])

    pd = "chemeng_pid_controller_output"
    add(pd, pid, [("Kc", 2.0, None), ("tauI", 10.0, "s"), ("tauD", 1.0, "s"), ("dt", 1.0, "s"), ("e", [1.0, 0.8, 0.5, 0.3], None), ("bias", 50.0, None)])
    add(pd, pid, [("Kc", 0.5, None), ("tauI", 60.0, "s"), ("tauD", 0.0, "s"), ("dt", 2.0, "s"), ("e", [2.0, 2.0, 1.5, 1.0, 0.5], None), ("bias", 40.0, None)])
    add(pd, pid, [("Kc", 2.0, None), ("tauI", 10.0, "s"), ("tauD", 0.0, "s"), ("dt", 1.0, "s"), ("e", [1.0], None), ("bias", 50.0, None)])
    for _ in range(6):
        add(pd, pid, [("Kc", round(rnd.uniform(-5, 5), 3), None), ("tauI", round(rnd.uniform(1, 200), 2), "s"),
                      ("tauD", round(rnd.uniform(0, 20), 2), "s"), ("dt", round(rnd.uniform(0.1, 10), 2), "s"),
                      ("e", [round(rnd.uniform(-3, 3), 3) for _ in range(rnd.randint(1, 40))], None),
                      ("bias", round(rnd.uniform(0, 100), 2), None)])

    po = "chemeng_p_control_offset"
    add(po, p_offset, [("Kc", 2.0, None), ("K", 1.5, None), ("taus", [5.0, 2.0], None), ("t_unit", "min", None)])
    add(po, p_offset, [("Kc", 0.5, None), ("K", 2.0, None), ("taus", [10.0, 5.0, 1.0], None), ("t_unit", "s", None)])
    add(po, p_offset, [("Kc", 3.9, None), ("K", 2.0, None), ("taus", [10.0, 10.0, 10.0], None), ("t_unit", "s", None)])
    add(po, p_offset, [("Kc", -2.0, None), ("K", -1.5, None), ("taus", [5.0, 2.0], None), ("t_unit", "min", None)])
    for _ in range(8):
        add(po, p_offset, [("Kc", round(rnd.uniform(0.1, 10), 3), None), ("K", round(rnd.uniform(0.1, 3), 3), None),
                           ("taus", scale_taus(rnd.randint(1, 6), 0.1, 30), None), ("t_unit", pick_unit(), None)])

    sf = "chemeng_first_order_step_fit"
    add(sf, step_fit, [("t", [0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 15.0, 20.0], None),
                       ("y", [0.0, 0.0, 1.7, 3.1, 4.3, 5.2, 6.0, 7.1, 7.9, 8.4, 8.8, 9.1], None),
                       ("t_unit", "min", None), ("M", 5.0, None), ("theta", 60.0, "s")])
    add(sf, step_fit, [("t", [0.0, 10.0, 20.0, 30.0, 40.0, 60.0, 80.0, 100.0, 150.0, 200.0], None),
                       ("y", [0.0, -0.9, -1.75, -2.4, -2.95, -3.7, -4.2, -4.5, -4.85, -4.95], None),
                       ("t_unit", "s", None), ("M", 2.0, None), ("theta", 0.0, "s")])
    for _ in range(8):
        n = rnd.randint(6, 30)
        unit = pick_unit()
        step = round(rnd.uniform(0.5, 5), 2)
        times = [round(k * step, 4) for k in range(n)]
        K = rnd.uniform(-4, 4)
        M = round(rnd.uniform(0.5, 10), 2)
        theta_s = round(rnd.uniform(0, 3) * step * TIME[unit], 3)
        tau_s = rnd.uniform(2, 8) * step * TIME[unit]
        y = [round(K * M * (-math.expm1(-(tk * TIME[unit] - theta_s) / tau_s)) + rnd.gauss(0, 0.05), 4)
             if tk * TIME[unit] > theta_s else round(rnd.gauss(0, 0.05), 4) for tk in times]
        add(sf, step_fit, [("t", times, None), ("y", y, None), ("t_unit", unit, None), ("M", M, None),
                           ("theta", theta_s, "s")])

    cls = "chemeng_closed_loop_stability"
    add(cls, closed_loop, [("num", [1.0], None), ("den", [1.0, 3.0, 3.0, 1.0], None), ("Kc", 10.0, None)])
    add(cls, closed_loop, [("num", [2.0], None), ("den", [1.0, 3.0, 3.0, 1.0], None), ("Kc", 2.0, None)])
    add(cls, closed_loop, [("num", [0.0, 0.0, 2.0], None), ("den", [0.0, 1.0, 1.0], None), ("Kc", 0.5, None)])
    add(cls, closed_loop, [("num", [1.0, 0.0], None), ("den", [1.0, 1.0], None), ("Kc", 3.0, None)])
    for _ in range(10):
        nd = rnd.randint(2, 9)
        den = [round(rnd.uniform(0.5, 5), 3)] + [round(rnd.uniform(-2, 8), 3) for _ in range(nd - 1)]
        nn = rnd.randint(1, nd)
        num = [round(rnd.uniform(-3, 3), 3) for _ in range(nn)]
        add(cls, closed_loop, [("num", num, None), ("den", den, None), ("Kc", round(rnd.uniform(-5, 20), 3), None)])

    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "process_control_cases.txt")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(len(lines), "cases written to", path)


if __name__ == "__main__":
    main()
