"""Expected answers of the staged-contacting capabilities, computed in plain
Python (the runtime's semantics are Python's), one JSON object per line:

  {"name", "key", "inputs", "outcome": "SOLVED", "values": {symbol: number}}
  {"name", "key", "inputs", "outcome": "INVALID_INPUT", "message": text}

Run: python3 gen_staged_contacting_cases.py > staged_contacting_cases.jsonl
Inputs with a unit are texts as a user writes them; the others are numbers
(integers for stage counts and key positions) or list texts. Stage counts
outside 1 to 200 never reach a body through a request (the engine holds the
declared limits), so the tests call the bodies directly for those.
"""
import json
import math


class Refused(Exception):
    pass


def require(cond, msg):
    if not cond:
        raise Refused(msg)


def is_num(x):
    return isinstance(x, (int, float)) and not isinstance(x, bool)


def require_finite(values):
    for x in values:
        require(is_num(x) and math.isfinite(x), "every input must be a finite number")


def require_positive(label, values):
    for x in values:
        require(is_num(x) and math.isfinite(x) and x > 0, label + " must be a positive number")


def require_nonnegative(label, values):
    for x in values:
        require(is_num(x) and math.isfinite(x) and 0 <= x, label + " must be zero or positive")


def fsum_neumaier(items):
    # The runtime's sum() over floats: Neumaier-compensated (Python 3.12's).
    total = 0
    items = list(items)
    i = 0
    while i < len(items) and isinstance(items[i], int):
        total += items[i]
        i += 1
    if i == len(items):
        return total
    f = float(total)
    c = 0.0
    for h in items[i:]:
        h = float(h)
        l = f + h
        if abs(f) >= abs(h):
            c += (f - l) + h
        else:
            c += (h - l) + f
        f = l
    return f + c if (math.isfinite(c) and c != 0) else f


def check_fractions(label, values, tol):
    for x in values:
        require(math.isfinite(x) and -1e-15 <= x <= 1 + 1e-15, label + ": every fraction must lie between 0 and 1")
    require(abs(fsum_neumaier(values) - 1.0) <= tol, label + ": the fractions must sum to 1")


def round_value(v):
    if isinstance(v, (bool, int)):
        return v
    if v == 0:
        return 0.0
    if not math.isfinite(v):
        return v
    return float(format(v, ".12g")) + 0.0


def rounded(d):
    return {k: round_value(v) for k, v in d.items()}


# --- binary columns


def check_binary_column(alpha, zF, xD, q, xB):
    require_finite((alpha, zF, xD, q))
    require(1.0 < alpha, "the relative volatility alpha must exceed 1")
    require(0 < zF < xD < 1, "the compositions must satisfy 0 < zF < xD < 1")
    if xB is not None:
        require(0 < xB < zF, "the bottoms composition must satisfy 0 < xB < zF")
    require(-5 <= q <= 5, "the feed quality q must lie between -5 and 5")


def bisect_rising(f, lo, hi, cap):
    for _ in range(cap):
        mid = 0.5 * (lo + hi)
        if mid <= lo or hi <= mid:
            break
        if 0 < f(mid):
            hi = mid
        else:
            lo = mid
    return 0.5 * (lo + hi)


def binary_underwood_rmin(alpha, zF, xD, q):
    f = lambda x: (alpha * zF) / (alpha - x) + (1 - zF) / (1 - x) - (1 - q)
    theta = bisect_rising(f, 1.0, alpha, 2000)
    return alpha * xD / (alpha - theta) + (1 - xD) / (1 - theta) - 1.0


def binary_minimum_reflux(alpha, zF, xD, q):
    check_binary_column(alpha, zF, xD, q, None)
    Rmin = binary_underwood_rmin(alpha, zF, xD, q)
    require(0 < Rmin, "the feed is richer than the distillate at the pinch: no minimum reflux exists")
    return rounded({"Rmin": Rmin})


def mccabe_thiele_stages(alpha, zF, xD, q, xB, R):
    check_binary_column(alpha, zF, xD, q, xB)
    require_finite((R,))
    Rmin = binary_underwood_rmin(alpha, zF, xD, q)
    require(Rmin * (1 + 1e-6) < R and 0 < R,
            "the reflux ratio must exceed the minimum reflux ratio " + format(Rmin, ".6g"))
    a = R / (R + 1.0)
    b = xD / (R + 1.0)
    if abs(q - 1.0) < 1e-15:
        xi = zF
    else:
        xi = (b + zF / (q - 1.0)) / (q / (q - 1.0) - a)
    yi = a * xi + b
    require((xB < xi < xD) and (yi < alpha * xi / (1 + (alpha - 1) * xi)),
            "the operating lines must meet below the equilibrium curve (R above R_min)")
    s = (yi - xB) / (xi - xB)
    x = xD / (alpha - (alpha - 1) * xD)
    n = 1
    while xB < x:
        if xi < x:
            y = a * x + b
        else:
            y = xB + s * (x - xB)
        x = y / (alpha - (alpha - 1) * y)
        n += 1
        require(n <= 400, "more than 400 stages: the reflux ratio is too close to the minimum")
    return rounded({"N": n, "Rmin": Rmin})


def fenske_minimum_stages(alpha, xD, xB):
    require_finite((alpha, xD, xB))
    require(alpha > 1.0, "the relative volatility alpha must exceed 1")
    require(0 < xB < xD < 1, "the compositions must satisfy 0 < xB < xD < 1")
    Nmin = math.log((xD / (1 - xD)) * ((1 - xB) / xB)) / math.log(alpha)
    return rounded({"Nmin": Nmin, "Nmin_trays": Nmin - 1.0})


def multicomponent_underwood(alpha, z, xD, q, lk, hk):
    n = len(alpha)
    require(2 <= n <= 10 and len(z) == n and len(xD) == n, "alpha, z and xD need one entry per component (2 to 10)")
    require(isinstance(lk, int) and isinstance(hk, int) and 1 <= lk <= n and 1 <= hk <= n and lk != hk,
            "lk and hk are component numbers (1 to n)")
    for a in alpha:
        require(math.isfinite(a) and a > 0, "every relative volatility must be positive")
    check_fractions("z", z, 1e-6)
    check_fractions("xD", xD, 1e-6)
    require(-5 <= q <= 5, "the feed quality q must lie between -5 and 5")
    aLK = alpha[lk - 1]
    aHK = alpha[hk - 1]
    require(aHK < aLK, "the light key must be more volatile than the heavy key")
    require(not any([aHK < a < aLK for a in alpha]), "the keys must be adjacent in volatility (no component between them)")
    require(len(set(alpha)) == n, "relative volatilities must be distinct")
    f = lambda t: fsum_neumaier([a * zi / (a - t) for a, zi in zip(alpha, z)]) - (1 - q)
    theta = bisect_rising(f, aHK, aLK, 3000)
    Rmin = fsum_neumaier([a * x / (a - theta) for a, x in zip(alpha, xD)]) - 1.0
    require(Rmin > 0, "no positive minimum reflux for this distillate")
    return rounded({"theta": theta, "Rmin": Rmin})


# --- countercurrent cascades


def check_stage_count(N, factors):
    require(isinstance(N, int) and 1 <= N <= 200, "N must be a whole number of stages from 1 to 200")
    require_positive("the factors and slopes", tuple(factors))


def kremser_fraction(A, N):
    if abs(A - 1.0) <= 1e-12:
        return N / (N + 1.0)
    return (A ** (N + 1) - A) / (A ** (N + 1) - 1.0)


def kremser_absorber(N, A, m, y_in, x_in):
    check_stage_count(N, (A, m))
    require_nonnegative("the compositions", (y_in, x_in))
    require(m * x_in < y_in, "no absorption: the entering gas is not richer than equilibrium with the entering liquid")
    f = kremser_fraction(A, N)
    y_out = y_in - f * (y_in - m * x_in)
    return rounded({"y_out": y_out, "recovery": (y_in - y_out) / y_in})


def kremser_stripper(N, S, m, x_in, y_in):
    check_stage_count(N, (S, m))
    require_nonnegative("the compositions", (y_in, x_in))
    require(y_in / m < x_in, "no stripping: the entering liquid is not richer than equilibrium with the entering gas")
    f = kremser_fraction(S, N)
    x_out = x_in - f * (x_in - y_in / m)
    return rounded({"x_out": x_out, "recovery": (x_in - x_out) / x_in})


def absorber_transfer_units(y1, y2, x2, m, A, HOG):
    require_positive("m, A and HOG", (m, A, HOG))
    require_nonnegative("the compositions", (y1, y2, x2))
    require(y1 > y2 > m * x2,
            "need y1 > y2 > m x2 (gas in richer than gas out, which is above equilibrium with the entering liquid)")
    x1 = x2 + (y1 - y2) / (A * m)
    require(m * x1 < y1, "the operating line crosses the equilibrium line: the separation is impossible at this A")
    if abs(A - 1.0) <= 1e-12:
        NOG = (y1 - y2) / (y2 - m * x2)
    else:
        r = 1.0 / A
        s = ((1 - r) * (y1 - m * x2)) / (y2 - m * x2) + r
        NOG = math.log(s) / (1 - r)
    return rounded({"NOG": NOG, "Z": HOG * NOG})


def crosscurrent_extraction(F, S, K, N, XF):
    check_stage_count(N, (F, S, K))
    require_positive("XF", (XF,))
    E = K * S / F
    XN = XF / (1.0 + E) ** N
    return rounded({"XN": XN, "recovery": 1.0 - XN / XF})


def countercurrent_extraction(F, S, K, N, XF, YS):
    check_stage_count(N, (F, S, K))
    require_nonnegative("the solute ratios", (XF, YS))
    require(YS / K < XF, "no extraction: the feed is not richer than equilibrium with the entering solvent")
    E = K * S / F
    f = kremser_fraction(E, N)
    XN = XF - f * (XF - YS / K)
    Y1 = YS + F * (XF - XN) / S
    return rounded({"XN": XN, "Y1": Y1, "recovery": (XF - XN) / XF})


# --- the capabilities as requests

CAPS = {
    "chemeng_binary_minimum_reflux": ("Minimum reflux ratio of a binary column (Underwood)", binary_minimum_reflux,
                                      ["alpha", "zF", "xD", "q"]),
    "chemeng_mccabe_thiele_stages": ("McCabe-Thiele number of theoretical stages (binary)", mccabe_thiele_stages,
                                     ["alpha", "zF", "xD", "q", "xB", "R"]),
    "chemeng_fenske_minimum_stages": ("Minimum number of stages at total reflux (Fenske)", fenske_minimum_stages,
                                      ["alpha", "xD", "xB"]),
    "chemeng_multicomponent_underwood": ("Minimum reflux of a multicomponent column (Underwood)",
                                         multicomponent_underwood, ["alpha", "z", "xD", "q", "lk", "hk"]),
    "chemeng_kremser_absorber": ("Absorber with N equilibrium stages (Kremser)", kremser_absorber,
                                 ["N", "A", "m", "y_in", "x_in"]),
    "chemeng_kremser_stripper": ("Stripper with N equilibrium stages (Kremser)", kremser_stripper,
                                 ["N", "S", "m", "x_in", "y_in"]),
    "chemeng_absorber_transfer_units": ("Packed absorber: number of transfer units and height (Colburn)",
                                        absorber_transfer_units, ["y1", "y2", "x2", "m", "A", "HOG"]),
    "chemeng_crosscurrent_extraction": ("Crosscurrent (multiple-contact) extraction with fresh solvent",
                                        crosscurrent_extraction, ["F", "S", "K", "N", "XF"]),
    "chemeng_countercurrent_extraction": ("Countercurrent liquid-liquid extraction (N stages, immiscible solvents)",
                                          countercurrent_extraction, ["F", "S", "K", "N", "XF", "YS"]),
}

UNITS = {"kg/s": 1.0, "kg/h": 1.0 / 3600.0, "m": 1.0, "cm": 0.01}


def si(value):
    """The SI number of a request input as the engine converts it."""
    if isinstance(value, str) and value.startswith("["):
        return [float(x) for x in value[1:-1].split(",")]
    if isinstance(value, str):
        number, unit = value.split(" ", 1)
        factor = UNITS[unit]
        return float(number) if factor == 1.0 else float(number) * factor
    return value


def case(name, key, **inputs):
    title, body, order = CAPS[key]
    args = [si(inputs[s]) for s in order]
    line = {"name": name, "key": key, "inputs": inputs}
    try:
        line["outcome"] = "SOLVED"
        line["values"] = body(*args)
    except Refused as refusal:
        line.pop("values", None)
        line["outcome"] = "INVALID_INPUT"
        line["message"] = title + ": " + str(refusal) + "."
    return line


BMR = "chemeng_binary_minimum_reflux"
MT = "chemeng_mccabe_thiele_stages"
FEN = "chemeng_fenske_minimum_stages"
MU = "chemeng_multicomponent_underwood"
KA = "chemeng_kremser_absorber"
KS = "chemeng_kremser_stripper"
TU = "chemeng_absorber_transfer_units"
CC = "chemeng_crosscurrent_extraction"
CN = "chemeng_countercurrent_extraction"

CASES = [
    # Binary minimum reflux
    case("binary worked example", BMR, alpha=2.5, zF=0.5, xD=0.95, q=1.0),
    case("binary second template", BMR, alpha=2.4, zF=0.4, xD=0.97, q=0.5),
    case("binary variant alpha", BMR, alpha=3.53, zF=0.5, xD=0.95, q=1.0),
    case("binary variant zF", BMR, alpha=2.5, zF=0.79, xD=0.95, q=1.0),
    case("binary variant q", BMR, alpha=2.5, zF=0.5, xD=0.95, q=1.47),
    case("binary second variant alpha", BMR, alpha=3.39, zF=0.4, xD=0.97, q=0.5),
    case("binary second variant zF", BMR, alpha=2.4, zF=0.65, xD=0.97, q=0.5),
    case("binary second variant q", BMR, alpha=2.4, zF=0.4, xD=0.97, q=0.79),
    case("binary q at its upper bound", BMR, alpha=2.5, zF=0.5, xD=0.95, q=5.0),
    case("binary q at its lower bound", BMR, alpha=2.5, zF=0.5, xD=0.95, q=-5.0),
    case("binary saturated vapour feed", BMR, alpha=2.5, zF=0.5, xD=0.95, q=0.0),
    case("binary q just above 5", BMR, alpha=2.5, zF=0.5, xD=0.95, q=5.000001),
    case("binary alpha of one", BMR, alpha=1.0, zF=0.5, xD=0.95, q=1.0),
    case("binary alpha below one", BMR, alpha=0.8, zF=0.5, xD=0.95, q=1.0),
    case("binary zF equal to xD", BMR, alpha=2.5, zF=0.95, xD=0.95, q=1.0),
    case("binary pure distillate", BMR, alpha=2.5, zF=0.5, xD=1.0, q=1.0),
    case("binary empty feed", BMR, alpha=2.5, zF=0.0, xD=0.95, q=1.0),
    case("binary negative minimum reflux", BMR, alpha=1.5, zF=0.1, xD=0.2, q=2.0),
    # McCabe-Thiele
    case("stages worked example", MT, alpha=2.5, zF=0.5, xD=0.95, q=1.0, xB=0.05, R=2.0),
    case("stages second template", MT, alpha=2.4, zF=0.4, xD=0.97, q=0.5, xB=0.02, R=3.5),
    case("stages variant alpha", MT, alpha=3.53, zF=0.5, xD=0.95, q=1.0, xB=0.05, R=2.0),
    case("stages variant zF", MT, alpha=2.5, zF=0.79, xD=0.95, q=1.0, xB=0.05, R=2.0),
    case("stages variant q", MT, alpha=2.5, zF=0.5, xD=0.95, q=1.47, xB=0.05, R=2.0),
    case("stages variant xB", MT, alpha=2.5, zF=0.5, xD=0.95, q=1.0, xB=0.169, R=2.0),
    case("stages variant R", MT, alpha=2.5, zF=0.5, xD=0.95, q=1.0, xB=0.05, R=2.84),
    case("stages second variant alpha", MT, alpha=3.39, zF=0.4, xD=0.97, q=0.5, xB=0.02, R=3.5),
    case("stages second variant zF", MT, alpha=2.4, zF=0.65, xD=0.97, q=0.5, xB=0.02, R=3.5),
    case("stages second variant q", MT, alpha=2.4, zF=0.4, xD=0.97, q=0.79, xB=0.02, R=3.5),
    case("stages second variant xB", MT, alpha=2.4, zF=0.4, xD=0.97, q=0.5, xB=0.127, R=3.5),
    case("stages second variant R", MT, alpha=2.4, zF=0.4, xD=0.97, q=0.5, xB=0.02, R=4.89),
    case("stages reflux below the minimum", MT, alpha=2.5, zF=0.5, xD=0.95, q=1.0, xB=0.05, R=1.0),
    case("stages negative minimum reflux", MT, alpha=1.5, zF=0.1, xD=0.2, q=2.0, xB=0.05, R=0.5),
    case("stages zero reflux under a negative minimum", MT, alpha=1.5, zF=0.1, xD=0.2, q=2.0, xB=0.05, R=0.0),
    case("stages intersection below the bottoms", MT, alpha=2.5, zF=0.1, xD=0.6, q=-1.0, xB=0.05, R=20.0),
    case("stages past the cap of 400", MT, alpha=1.05, zF=0.5, xD=0.95, q=1.0, xB=0.05, R=36.0),
    case("stages close-boiling pair under the cap", MT, alpha=1.05, zF=0.5, xD=0.95, q=1.0, xB=0.05, R=37.0),
    case("stages bottoms equal to the feed", MT, alpha=2.5, zF=0.5, xD=0.95, q=1.0, xB=0.5, R=2.0),
    case("stages single stage", MT, alpha=100.0, zF=0.3, xD=0.5, q=1.0, xB=0.02, R=1.0),
    case("stages general q-line near 1", MT, alpha=2.5, zF=0.5, xD=0.95, q=1.00000000000001, xB=0.05, R=2.0),
    # Fenske
    case("fenske worked example", FEN, alpha=2.5, xD=0.95, xB=0.05),
    case("fenske second template", FEN, alpha=1.5, xD=0.99, xB=0.01),
    case("fenske variant alpha", FEN, alpha=3.53, xD=0.95, xB=0.05),
    case("fenske variant xB", FEN, alpha=2.5, xD=0.95, xB=0.169),
    case("fenske fewer than one stage", FEN, alpha=100.0, xD=0.6, xB=0.4),
    case("fenske alpha barely above one", FEN, alpha=1.0000001, xD=0.95, xB=0.05),
    case("fenske alpha below one", FEN, alpha=0.9, xD=0.95, xB=0.05),
    case("fenske alpha of one", FEN, alpha=1.0, xD=0.95, xB=0.05),
    case("fenske xB equal to xD", FEN, alpha=2.5, xD=0.5, xB=0.5),
    case("fenske empty bottoms", FEN, alpha=2.5, xD=0.95, xB=0.0),
    case("fenske pure distillate", FEN, alpha=2.5, xD=1.0, xB=0.05),
    # Multicomponent Underwood
    case("underwood worked example", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3]", xD="[0.9, 0.1, 0.0]", q=1.0,
         lk=1, hk=2),
    case("underwood second template", MU, alpha="[4.0, 2.0, 1.0, 0.6]", z="[0.1, 0.3, 0.3, 0.3]",
         xD="[0.24, 0.7, 0.06, 0.0]", q=0.5, lk=2, hk=3),
    case("underwood component between the keys", MU, alpha="[2.5, 1.0, 1.5]", z="[0.4, 0.3, 0.3]",
         xD="[0.9, 0.1, 0.0]", q=1.0, lk=1, hk=2),
    case("underwood equal keys", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3]", xD="[0.9, 0.1, 0.0]", q=1.0,
         lk=2, hk=2),
    case("underwood key beyond the components", MU, alpha="[2.5, 1.0]", z="[0.4, 0.6]", xD="[0.9, 0.1]", q=1.0,
         lk=3, hk=2),
    case("underwood keys swapped", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3]", xD="[0.9, 0.1, 0.0]", q=1.0,
         lk=2, hk=1),
    case("underwood repeated volatility", MU, alpha="[2.5, 1.0, 0.5, 0.5]", z="[0.4, 0.3, 0.15, 0.15]",
         xD="[0.9, 0.1, 0.0, 0.0]", q=1.0, lk=1, hk=2),
    case("underwood zero volatility before the fractions", MU, alpha="[2.5, 1.0, 0.0]", z="[0.4, 0.3, 0.4]",
         xD="[0.9, 0.1, 0.0]", q=9.0, lk=1, hk=2),
    case("underwood negative volatility", MU, alpha="[2.5, -1.0, 0.5]", z="[0.4, 0.3, 0.3]", xD="[0.9, 0.1, 0.0]",
         q=1.0, lk=1, hk=2),
    case("underwood most superheated feed", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3]", xD="[0.9, 0.1, 0.0]",
         q=-5.0, lk=1, hk=2),
    case("underwood most subcooled feed", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3]", xD="[0.9, 0.1, 0.0]",
         q=5.0, lk=1, hk=2),
    case("underwood q above 5", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3]", xD="[0.9, 0.1, 0.0]", q=5.5,
         lk=1, hk=2),
    case("underwood feed sum within tolerance", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3000005]",
         xD="[0.9, 0.1, 0.0]", q=1.0, lk=1, hk=2),
    case("underwood feed sum off by 1e-5", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.30001]",
         xD="[0.9, 0.1, 0.0]", q=1.0, lk=1, hk=2),
    case("underwood feed fraction above one", MU, alpha="[2.5, 1.0, 0.5]", z="[1.2, -0.2, 0.0]",
         xD="[0.9, 0.1, 0.0]", q=1.0, lk=1, hk=2),
    case("underwood distillate sum off", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3]", xD="[0.9, 0.2, 0.0]",
         q=1.0, lk=1, hk=2),
    case("underwood distillate equal to the feed", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.3, 0.3]",
         xD="[0.4, 0.3, 0.3]", q=1.0, lk=1, hk=2),
    case("underwood lengths differ", MU, alpha="[2.5, 1.0, 0.5]", z="[0.4, 0.6]", xD="[0.9, 0.1, 0.0]", q=1.0,
         lk=1, hk=2),
    # Kremser absorber and stripper
    case("absorber worked example", KA, N=5, A=1.4, m=2.0, y_in=0.05, x_in=0.0),
    case("absorber second template", KA, N=3, A=1.0, m=1.5, y_in=0.02, x_in=0.001),
    case("absorber one stage", KA, N=1, A=0.5, m=2.0, y_in=0.05, x_in=0.0),
    case("absorber 200 stages", KA, N=200, A=0.5, m=2.0, y_in=0.05, x_in=0.0),
    case("absorber factor just off one", KA, N=5, A=1.000000000001, m=2.0, y_in=0.05, x_in=0.0),
    case("absorber gas at equilibrium", KA, N=5, A=1.4, m=2.0, y_in=0.02, x_in=0.01),
    case("absorber nothing to absorb", KA, N=5, A=1.4, m=2.0, y_in=0.0, x_in=0.0),
    case("absorber zero factor", KA, N=5, A=0.0, m=2.0, y_in=0.05, x_in=0.0),
    case("absorber zero slope", KA, N=5, A=1.4, m=0.0, y_in=0.05, x_in=0.0),
    case("absorber negative liquid", KA, N=5, A=1.4, m=2.0, y_in=0.05, x_in=-0.01),
    case("stripper worked example", KS, N=6, S=1.5, m=3.0, x_in=0.01, y_in=0.0),
    case("stripper second template", KS, N=4, S=0.8, m=2.0, x_in=0.05, y_in=0.01),
    case("stripper liquid at equilibrium", KS, N=4, S=0.8, m=2.0, x_in=0.01, y_in=0.02),
    case("stripper nothing to strip", KS, N=4, S=0.8, m=2.0, x_in=0.0, y_in=0.0),
    case("stripper negative gas checked first", KS, N=4, S=0.8, m=2.0, x_in=-0.01, y_in=-0.01),
    case("stripper zero factor", KS, N=4, S=0.0, m=2.0, x_in=0.05, y_in=0.01),
    # Packed absorber
    case("packed worked example", TU, y1=0.02, y2=0.001, x2=0.0, m=1.2, A=1.5, HOG="0.6 m"),
    case("packed height in centimetres", TU, y1=0.02, y2=0.001, x2=0.0, m=1.2, A=1.5, HOG="60 cm"),
    case("packed second template", TU, y1=0.05, y2=0.005, x2=0.0005, m=0.8, A=2.0, HOG="1.0 m"),
    case("packed absorption factor of one", TU, y1=0.02, y2=0.001, x2=0.0, m=1.2, A=1.0, HOG="0.6 m"),
    case("packed absorption factor below one", TU, y1=0.02, y2=0.001, x2=0.0, m=1.2, A=0.98, HOG="0.6 m"),
    case("packed lines cross", TU, y1=0.02, y2=0.001, x2=0.0, m=1.2, A=0.9, HOG="0.6 m"),
    case("packed no change in the gas", TU, y1=0.02, y2=0.02, x2=0.0, m=1.2, A=1.5, HOG="0.6 m"),
    case("packed gas out at equilibrium", TU, y1=0.02, y2=0.0, x2=0.0, m=1.2, A=1.5, HOG="0.6 m"),
    case("packed zero factor before compositions", TU, y1=0.02, y2=0.03, x2=-1.0, m=1.2, A=0.0, HOG="0.6 m"),
    case("packed zero height", TU, y1=0.02, y2=0.001, x2=0.0, m=1.2, A=1.5, HOG="0 m"),
    case("packed negative composition", TU, y1=0.02, y2=0.001, x2=-0.001, m=1.2, A=1.5, HOG="0.6 m"),
    # Extraction
    case("crosscurrent worked example", CC, F="100 kg/s", S="20 kg/s", K=1.5, N=4, XF=0.1),
    case("crosscurrent second template", CC, F="10 kg/s", S="10 kg/s", K=2.0, N=1, XF=0.2),
    case("crosscurrent in kg/h", CC, F="360000 kg/h", S="72000 kg/h", K=1.5, N=4, XF=0.1),
    case("crosscurrent feed without solute", CC, F="100 kg/s", S="20 kg/s", K=1.5, N=4, XF=0.0),
    case("crosscurrent negative feed ratio", CC, F="100 kg/s", S="20 kg/s", K=1.5, N=4, XF=-0.1),
    case("crosscurrent no feed", CC, F="0 kg/s", S="20 kg/s", K=1.5, N=4, XF=0.1),
    case("countercurrent worked example", CN, F="100 kg/s", S="80 kg/s", K=1.5, N=4, XF=0.1, YS=0.0),
    case("countercurrent second template", CN, F="10 kg/s", S="5 kg/s", K=2.0, N=3, XF=0.2, YS=0.01),
    case("countercurrent feed without solute", CN, F="100 kg/s", S="80 kg/s", K=1.5, N=4, XF=0.0, YS=0.0),
    case("countercurrent feed at equilibrium", CN, F="100 kg/s", S="80 kg/s", K=2.0, N=4, XF=0.05, YS=0.1),
    case("countercurrent negative solvent ratio", CN, F="100 kg/s", S="80 kg/s", K=1.5, N=4, XF=0.1, YS=-0.01),
    case("countercurrent zero K", CN, F="100 kg/s", S="80 kg/s", K=0.0, N=4, XF=0.1, YS=0.0),
]

if __name__ == "__main__":
    for line in CASES:
        print(json.dumps(line))
