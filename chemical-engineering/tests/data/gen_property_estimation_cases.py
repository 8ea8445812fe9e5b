#!/usr/bin/env python3
"""Writes property_estimation_cases.txt: requests to the property-estimation
capabilities and the answers they must give, computed here by a plain Python
version of each correlation (same operations in the same order, outputs
rounded to 12 significant digits).

Each line holds four fields separated by " | ":
  capability key | case name | inputs "symbol=value text" joined by "; " |
  "SOLVED symbol=repr, ..." or "INVALID_INPUT message" or "INTERNAL_ERROR"
Input values are written with units the engine reads ("400 K", "1000000 Pa");
the reference works on their SI numbers.

Run: python3 gen_property_estimation_cases.py > property_estimation_cases.txt
"""
import math

R = 8.31446261815324


class Refusal(Exception):
    pass


def rnd(v):
    if isinstance(v, float):
        return float(format(v, ".12g")) + 0.0
    return v


def positive(label, values):
    for v in values:
        if not (math.isfinite(v) and 0 < v):
            raise Refusal(label + " must be a positive number")


def finite(values):
    for v in values:
        if not math.isfinite(v):
            raise Refusal("every input must be a finite number")


def require(cond, message):
    if not cond:
        raise Refusal(message)


def cubic_roots(a, b, c):
    p = b - a * a / 3.0
    q = 2.0 * a**3 / 27.0 - a * b / 3.0 + c
    D = (q / 2.0) ** 2 + (p / 3.0) ** 3
    scale = max(abs(q / 2.0) ** 2, abs(p / 3.0) ** 3, 1e-300)
    require(1e-08 * scale < abs(D),
            "the state is too close to a double root of the cubic (near the spinodal or critical point)")
    if 0 < D:
        s = math.sqrt(D)
        w = -q / 2.0 + s if q <= 0 else -q / 2.0 - s
        u = math.copysign(abs(w) ** (1.0 / 3.0), w)
        t = u - p / (3.0 * u) if u != 0 else 0.0
        roots = [t - a / 3.0]
    else:
        m = 2.0 * math.sqrt(-p / 3.0)
        x = max(-1.0, min(1.0, 3.0 * q / (p * m)))
        theta = math.acos(x) / 3.0
        roots = []
        for k in range(3):
            roots.append(m * math.cos(theta - 2.0 * 3.141592653589793 * k / 3.0) - a / 3.0)
    out = []
    for z in roots:
        for _ in range(4):
            f = ((z + a) * z + b) * z + c
            fp = (3.0 * z + 2.0 * a) * z + b
            if fp == 0:
                break
            z = z - f / fp
        out.append(z)
    return sorted(out)


def cubic_eos(method, Tc, Pc, omega, T, P):
    positive("Tc, Pc, T and P", (Tc, Pc, T, P))
    finite((omega,))
    require(-0.5 < omega and omega < 2.0, "the acentric factor must lie between -0.5 and 2")
    RT = R * T
    if method == "PR":
        Oa, Ob, k0, k1, k2 = 0.4572355289213822, 0.07779607390388846, 0.37464, 1.54226, 0.26992
    else:
        Oa, Ob, k0, k1, k2 = 0.4274802335403414, 0.08664034996495772, 0.48, 1.574, 0.176
    b = Ob * R * Tc / Pc
    kappa = (k0 + k1 * omega) - (k2 * omega) * omega
    a_c = Oa * R * R * Tc * Tc / Pc
    alpha = (1.0 + kappa * (1.0 - math.sqrt(T / Tc))) ** 2
    a = a_c * alpha
    A = a * P / (RT * RT)
    B = b * P / RT
    if method == "PR":
        coeffs = (-(1.0 - B), (A - 3.0 * B * B) - 2.0 * B, -((A * B - B * B) - B**3))
        c = math.sqrt(2.0)

        def lnphi(Z):
            return (Z - 1.0 - math.log(Z - B)) - A / (2.0 * c * B) * math.log((Z + (1.0 + c) * B) / (Z + (1.0 - c) * B))
    else:
        coeffs = (-1.0, (A - B) - B * B, -A * B)

        def lnphi(Z):
            return (Z - 1.0 - math.log(Z - B)) - A / B * math.log(1.0 + B / Z)
    kept = [Z for Z in cubic_roots(*coeffs) if B < Z]
    require(kept, "no physical root of the cubic")
    if len(kept) == 3:
        kept = [kept[0], kept[2]]
    if len(kept) == 2:
        require(0.0001 * kept[1] < kept[1] - kept[0], "the liquid and vapour roots nearly coincide")
    Zl, Zv = kept[0], kept[-1]
    phiv = math.exp(lnphi(Zv))
    phil = math.exp(lnphi(Zl))
    return {"Z_vapour": Zv, "Z_liquid": Zl, "phi_vapour": phiv, "phi_liquid": phil,
            "n_roots": 1 if len(kept) == 1 else 3}


def virial(T, P, Tc, Pc, omega):
    positive("T, P, Tc and Pc", (T, P, Tc, Pc))
    finite((omega,))
    Tr = T / Tc
    B0 = 0.083 - 0.422 / Tr**1.6
    B1 = 0.139 - 0.172 / Tr**4.2
    B = (B0 + omega * B1) * R * Tc / Pc
    Z = 1.0 + B * P / (R * T)
    require(0.5 < Z, "the truncated virial equation is not valid here (Z would fall below 0.5)")
    return {"B": B, "Z": Z}


def rackett(T, Tc, Pc, Zc):
    positive("T, Tc, Pc and Zc", (T, Tc, Pc, Zc))
    require(T < Tc and Zc < 1, "T must be below Tc and Zc below 1")
    V0 = R * Tc / Pc
    n = 1.0 + (1.0 - T / Tc) ** (2.0 / 7.0)
    return {"Vm": V0 * Zc**n}


def watson(T, T_ref, Hvap_ref, Tc):
    positive("T, T_ref, Hvap_ref and Tc", (T, T_ref, Hvap_ref, Tc))
    require(T < Tc and T_ref < Tc, "both temperatures must be below the critical temperature")
    return {"Hvap": Hvap_ref * ((1.0 - T / Tc) / (1.0 - T_ref / Tc)) ** 0.38}


def riedel(Tb, Tc, Pc):
    positive("Tb, Tc and Pc", (Tb, Tc, Pc))
    require(Tb < 0.93 * Tc, "the normal boiling point must lie well below Tc")
    return {"Hvap_b": 1.093 * Tb * R * (math.log(Pc / 100000.0) - 1.013) / (0.93 - Tb / Tc)}


def pitzer(T, Tc, omega):
    positive("T and Tc", (T, Tc))
    finite((omega,))
    require(T < Tc, "T must be below the critical temperature")
    tau = 1.0 - T / Tc
    return {"Hvap": R * Tc * (7.08 * tau**0.354 + 10.95 * omega * tau**0.456)}


def lee_kesler(T, Tc, Pc, omega):
    positive("T, Tc and Pc", (T, Tc, Pc))
    finite((omega,))
    require(T < Tc, "T must be below the critical temperature")
    Tr = T / Tc
    f0 = 5.92714 - 6.09648 / Tr - 1.28862 * math.log(Tr) + 0.169347 * Tr**6
    f1 = 15.2518 - 15.6875 / Tr - 13.4721 * math.log(Tr) + 0.43577 * Tr**6
    return {"Psat": Pc * math.exp(f0 + omega * f1)}


# What a capability says when its numbers leave the range of doubles.
EOS_BEYOND = ("with these inputs the equation of state's terms (A = aP/(RT)^2, B = bP/(RT)) or the fugacity "
              "coefficients go beyond the numbers this program can represent: check P and Pc and their units, T and "
              "omega")
BEYOND_DOUBLES = {
    "chemeng_peng_robinson": EOS_BEYOND,
    "chemeng_srk": EOS_BEYOND,
    "chemeng_lee_kesler_vapour_pressure": "the vapour pressure Pc exp(f0 + omega f1) goes beyond the numbers this "
                                          "program can represent: check T, Tc and omega",
}

K, PA, JMOL = "K", "Pa", "J/mol"
EOS = [("Tc", K), ("Pc", PA), ("omega", None), ("T", K), ("P", PA)]
CAPS = {
    "chemeng_peng_robinson": (lambda *a: cubic_eos("PR", *a), EOS),
    "chemeng_srk": (lambda *a: cubic_eos("SRK", *a), EOS),
    "chemeng_virial_compressibility": (virial, [("T", K), ("P", PA), ("Tc", K), ("Pc", PA), ("omega", None)]),
    "chemeng_rackett_liquid_volume": (rackett, [("T", K), ("Tc", K), ("Pc", PA), ("Zc", None)]),
    "chemeng_watson_heat_of_vaporization": (watson, [("T", K), ("T_ref", K), ("Hvap_ref", JMOL), ("Tc", K)]),
    "chemeng_riedel_heat_of_vaporization": (riedel, [("Tb", K), ("Tc", K), ("Pc", PA)]),
    "chemeng_pitzer_heat_of_vaporization": (pitzer, [("T", K), ("Tc", K), ("omega", None)]),
    "chemeng_lee_kesler_vapour_pressure": (lee_kesler, [("T", K), ("Tc", K), ("Pc", PA), ("omega", None)]),
}

EX_PR = (507.6, 3025000, 0.2975, 400, 1000000)
EX_PR2 = (190.564, 4599000, 0.011, 300, 5000000)

CASES = [
    # Cubic equations of state, both methods on the same states.
    *[(key, name, args) for key in ("chemeng_peng_robinson", "chemeng_srk") for name, args in [
        ("worked example, three roots", EX_PR),
        ("second example, one root", EX_PR2),
        ("tenfold pressure", (507.6, 3025000, 0.2975, 400, 10000000)),
        ("compressed liquid", (507.6, 3025000, 0.2975, 250, 2e8)),
        ("omega just above -0.5", (507.6, 3025000, -0.4999, 400, 1000000)),
        ("omega just below 2", (507.6, 3025000, 1.9999, 400, 1000000)),
        ("omega -0.5 refused", (507.6, 3025000, -0.5, 400, 1000000)),
        ("omega 2 refused", (507.6, 3025000, 2, 400, 1000000)),
        ("zero Tc refused before omega", (0, 3025000, 5, 400, 1000000)),
        ("zero P refused", (507.6, 3025000, 0.2975, 400, 0)),
        ("at the critical temperature and pressure", (507.6, 3025000, 0.2975, 507.6, 3025000)),
        ("exp overflow at 1e11 Pa", (507.6, 3025000, 0.2975, 400, 1e11)),
    ]],
    # Virial compressibility
    ("chemeng_virial_compressibility", "worked example", (510, 2500000, 425.1, 3796000, 0.2)),
    ("chemeng_virial_compressibility", "second example", (300, 1000000, 304.2, 7383000, 0.224)),
    ("chemeng_virial_compressibility", "omega zero", (510, 2500000, 425.1, 3796000, 0)),
    ("chemeng_virial_compressibility", "negative omega", (510, 2500000, 425.1, 3796000, -0.1)),
    ("chemeng_virial_compressibility", "T equal to Tc", (425.1, 2500000, 425.1, 3796000, 0.2)),
    ("chemeng_virial_compressibility", "supercritical", (900, 2500000, 425.1, 3796000, 0.2)),
    ("chemeng_virial_compressibility", "zero P refused", (510, 0, 425.1, 3796000, 0.2)),
    ("chemeng_virial_compressibility", "negative Pc refused", (510, 2500000, 425.1, -3796000, 0.2)),
    ("chemeng_virial_compressibility", "Z below 0.5 refused", (300, 10200000, 304.2, 7383000, 0.224)),
    ("chemeng_virial_compressibility", "Z just above 0.5", (300, 10100000, 304.2, 7383000, 0.224)),
    # Rackett
    ("chemeng_rackett_liquid_volume", "worked example", (272.03889, 369.83, 4248000, 0.2763)),
    ("chemeng_rackett_liquid_volume", "second example", (298.15, 562.05, 4895000, 0.268)),
    ("chemeng_rackett_liquid_volume", "close below Tc", (369.8299, 369.83, 4248000, 0.2763)),
    ("chemeng_rackett_liquid_volume", "T equal to Tc refused", (369.83, 369.83, 4248000, 0.2763)),
    ("chemeng_rackett_liquid_volume", "T above Tc refused", (400, 369.83, 4248000, 0.2763)),
    ("chemeng_rackett_liquid_volume", "Zc equal to 1 refused", (272.03889, 369.83, 4248000, 1)),
    ("chemeng_rackett_liquid_volume", "zero T refused", (0, 369.83, 4248000, 0.2763)),
    ("chemeng_rackett_liquid_volume", "zero Zc refused before the range", (400, 369.83, 4248000, 0)),
    # Watson
    ("chemeng_watson_heat_of_vaporization", "worked example", (298.15, 373.15, 40656, 647.1)),
    ("chemeng_watson_heat_of_vaporization", "second example", (400, 353.24, 30720, 562.05)),
    ("chemeng_watson_heat_of_vaporization", "T equal to T_ref", (350, 350, 30720, 562.05)),
    ("chemeng_watson_heat_of_vaporization", "T equal to Tc refused", (647.1, 373.15, 40656, 647.1)),
    ("chemeng_watson_heat_of_vaporization", "T_ref equal to Tc refused", (298.15, 647.1, 40656, 647.1)),
    ("chemeng_watson_heat_of_vaporization", "zero Hvap_ref refused", (298.15, 373.15, 0, 647.1)),
    ("chemeng_watson_heat_of_vaporization", "zero Hvap_ref refused before the order", (700, 800, 0, 647.1)),
    # Riedel
    ("chemeng_riedel_heat_of_vaporization", "worked example", (294, 466, 5550000)),
    ("chemeng_riedel_heat_of_vaporization", "second example", (353.24, 562.05, 4895000)),
    ("chemeng_riedel_heat_of_vaporization", "Tb at 0.93 Tc refused", (465, 500, 5550000)),
    ("chemeng_riedel_heat_of_vaporization", "Tb just below 0.93 Tc", (464.9, 500, 5550000)),
    ("chemeng_riedel_heat_of_vaporization", "Pc of 1 bar gives a negative value", (294, 466, 100000)),
    ("chemeng_riedel_heat_of_vaporization", "zero Pc refused", (294, 466, 0)),
    # Pitzer
    ("chemeng_pitzer_heat_of_vaporization", "worked example", (452, 645.6, 0.35)),
    ("chemeng_pitzer_heat_of_vaporization", "second example", (300, 425.12, 0.2)),
    ("chemeng_pitzer_heat_of_vaporization", "omega zero", (452, 645.6, 0)),
    ("chemeng_pitzer_heat_of_vaporization", "below the fit range", (193.68, 645.6, 0.35)),
    ("chemeng_pitzer_heat_of_vaporization", "T equal to Tc refused", (645.6, 645.6, 0.35)),
    ("chemeng_pitzer_heat_of_vaporization", "zero T refused", (0, 645.6, 0.35)),
    # Lee-Kesler
    ("chemeng_lee_kesler_vapour_pressure", "worked example", (400, 568.7, 2490000, 0.399)),
    ("chemeng_lee_kesler_vapour_pressure", "second example", (300, 425.12, 3796000, 0.2)),
    ("chemeng_lee_kesler_vapour_pressure", "omega zero", (400, 568.7, 2490000, 0)),
    ("chemeng_lee_kesler_vapour_pressure", "negative omega", (100, 500, 1000000, -0.3)),
    ("chemeng_lee_kesler_vapour_pressure", "T equal to Tc refused", (568.7, 568.7, 2490000, 0.399)),
    ("chemeng_lee_kesler_vapour_pressure", "T above Tc refused", (600, 568.7, 2490000, 0.399)),
    ("chemeng_lee_kesler_vapour_pressure", "zero T refused first", (0, 568.7, 2490000, 0.399)),
    ("chemeng_lee_kesler_vapour_pressure", "exp underflows to zero", (5, 500, 2490000, 0.399)),
    ("chemeng_lee_kesler_vapour_pressure", "exp overflow", (1, 500, 1000000, -1)),
]


# The cubic root solver on its own: coefficients a, b, c of Z^3 + a Z^2 + b Z + c.
ROOT_CASES = [
    ("roots 1, 2 and 3", (-6.0, 11.0, -6.0)),
    ("roots -1, 0 and 1", (0.0, -1.0, 0.0)),
    ("one real root of Z^3 + Z + 1", (0.0, 1.0, 1.0)),
    ("double root at 1", (-4.0, 5.0, -2.0)),
    ("triple root at 1", (-3.0, 3.0, -1.0)),
    ("all coefficients zero", (0.0, 0.0, 0.0)),
    ("D just below the threshold, positive", (0.0, -3.0, 2.0 * (1.0 + 0.4e-8))),
    ("D just above the threshold, positive", (0.0, -3.0, 2.0 * (1.0 + 0.6e-8))),
    ("D just below the threshold, negative", (0.0, -3.0, 2.0 * (1.0 - 0.4e-8))),
    ("D just above the threshold, negative", (0.0, -3.0, 2.0 * (1.0 - 0.6e-8))),
    ("two negative roots kept", (1.5, -0.5, -0.3)),
]


def text(value, unit):
    s = repr(float(value)) if not isinstance(value, int) else str(value)
    return s + " " + unit if unit else s


def main():
    for key, name, args in CASES:
        fn, params = CAPS[key]
        inputs = "; ".join(sym + "=" + text(v, unit) for (sym, unit), v in zip(params, args))
        try:
            out = fn(*[float(v) for v in args])
            expected = "SOLVED " + ", ".join(f"{k}={rnd(v)!r}" for k, v in out.items())
        except Refusal as refusal:
            expected = "INVALID_INPUT " + str(refusal)
        except OverflowError:
            expected = "INVALID_INPUT " + BEYOND_DOUBLES[key]
        print(" | ".join((key, name, inputs, expected)))
    for name, (a, b, c) in ROOT_CASES:
        try:
            expected = "ROOTS " + ", ".join(repr(z) for z in cubic_roots(a, b, c))
        except Refusal as refusal:
            expected = "INVALID_INPUT " + str(refusal)
        print(" | ".join(("cubic_roots", name, "; ".join(repr(x) for x in (a, b, c)), expected)))


if __name__ == "__main__":
    main()
