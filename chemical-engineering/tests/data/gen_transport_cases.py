#!/usr/bin/env python3
"""Writes transport_cases.jsonl: engine requests for the transport and pump
capabilities with the answers a straightforward Python model of each
procedure gives.

Every input is written in its SI unit (so the engine's conversion leaves the
double unchanged) and every operation below is done in the same order and
grouping as the compute bodies, so the outputs must agree to the last bit.
The summation and the output rounding are the runtime's own rules, written
out here (Python 3.11's sum() does not compensate).

Run from any folder: python3 gen_transport_cases.py > transport_cases.jsonl
"""
import json
import math
import random

R_GAS = 8.31446261815324
G = 9.80665

NAMES = {
    "chemeng_ergun_pressure_drop": "Packed-bed pressure drop (Ergun equation)",
    "chemeng_carman_pressure_drop": "Packed-bed pressure drop (Carman correlation)",
    "chemeng_stefan_diffusion_flux": "Diffusion of A through stagnant B (Stefan film)",
    "chemeng_equimolar_counterdiffusion": "Equimolar counterdiffusion flux",
    "chemeng_mass_transfer_coefficient": "Mass-transfer coefficient from a stated Sherwood correlation",
    "chemeng_pump_head": "Pump total head and power",
    "chemeng_npsh_available": "Net positive suction head available",
    "chemeng_cake_filtration_volume": "Constant-pressure cake filtration: filtrate volume after a time",
    "chemeng_filtration_constants_fit": "Specific cake and medium resistance from constant-pressure filtration data",
}

# SI units of the inputs; None for a plain number, "text" for a choice and
# "vector" for a list of plain numbers.
UNITS = {
    "chemeng_ergun_pressure_drop": [("dp", "m"), ("eps", None), ("vs", "m/s"), ("rho", "kg/m^3"),
                                    ("mu", "Pa*s"), ("L", "m")],
    "chemeng_stefan_diffusion_flux": [("D", "m^2/s"), ("P", "Pa"), ("T", "K"), ("L", "m"), ("yA1", None),
                                      ("yA2", None)],
    "chemeng_mass_transfer_coefficient": [("geometry", "text"), ("u", "m/s"), ("L", "m"), ("D", "m^2/s"),
                                          ("rho", "kg/m^3"), ("mu", "Pa*s")],
    "chemeng_pump_head": [("p1", "Pa"), ("p2", "Pa"), ("rho", "kg/m^3"), ("dz", "m"), ("v1", "m/s"),
                          ("v2", "m/s"), ("Q", "m^3/s"), ("eta", None)],
    "chemeng_npsh_available": [("p_s", "Pa"), ("p_v", "Pa"), ("rho", "kg/m^3"), ("z_s", "m"), ("h_f", "m"),
                               ("NPSHr", "m")],
    "chemeng_cake_filtration_volume": [("A", "m^2"), ("dP", "Pa"), ("mu", "Pa*s"), ("alpha", "m/kg"),
                                       ("c", "kg/m^3"), ("Rm", "1/m"), ("t", "s")],
    "chemeng_filtration_constants_fit": [("t", "vector"), ("V", "vector"), ("t_unit", "text"),
                                         ("v_unit", "text"), ("A", "m^2"), ("dP", "Pa"), ("mu", "Pa*s"),
                                         ("c", "kg/m^3")],
}
UNITS["chemeng_carman_pressure_drop"] = UNITS["chemeng_ergun_pressure_drop"]
UNITS["chemeng_equimolar_counterdiffusion"] = UNITS["chemeng_stefan_diffusion_flux"]


class Refused(Exception):
    pass


class Internal(Exception):
    pass


def require(condition, message):
    if not condition:
        raise Refused(message)


def is_number(x):
    return isinstance(x, (int, float)) and not isinstance(x, bool)


def require_positive(label, values):
    for x in values:
        if not (is_number(x) and math.isfinite(x) and x > 0):
            raise Refused(label + " must be a positive number")


def require_nonnegative(label, values):
    for x in values:
        if not (is_number(x) and math.isfinite(x) and 0 <= x):
            raise Refused(label + " must be zero or positive")


def require_finite(values):
    for x in values:
        if not (is_number(x) and math.isfinite(x)):
            raise Refused("every input must be a finite number")


def require_fraction(label, x, strict_low, strict_high):
    require_finite([x])
    ok = (0 < x) if strict_low else (0 <= x)
    if ok:
        ok = (x < 1) if strict_high else (x <= 1)
    require(ok, label + " must be a fraction between 0 and 1")


def div(a, b):
    if b == 0:
        raise Internal("division by zero")
    return a / b


def rsum(values):
    """The runtime's sum of floats: Neumaier-compensated, from the int 0."""
    f, c = 0.0, 0.0
    for h in values:
        l = f + h
        if abs(f) >= abs(h):
            c += (f - l) + h
        else:
            c += (h - l) + f
        f = l
    return f + c if (math.isfinite(c) and c != 0) else f


def round_value(v):
    if v == 0:
        return 0.0
    if not math.isfinite(v):
        return v
    return float(format(v, ".12g")) + 0.0


def rounded(d):
    return {k: round_value(v) for k, v in d.items()}


# --- the procedures ----------------------------------------------------------

def packed_bed(dp, eps, vs, rho, mu, L):
    require_positive("dp, vs, rho, mu and L", [dp, vs, rho, mu, L])
    require_fraction("eps", eps, True, True)
    return div(((dp * rho) * vs), mu)


def bed_dP(bracket, eps, Re, rho, vs, L, dp):
    f_p = div(bracket * (1.0 - eps) ** 2, (eps ** 3) * Re)
    return div(((((f_p * rho) * vs) * vs) * L), dp)


def ergun(dp, eps, vs, rho, mu, L):
    Re = packed_bed(dp, eps, vs, rho, mu, L)
    bracket = 150.0 + div(1.75 * Re, 1.0 - eps)
    return rounded({"dP": bed_dP(bracket, eps, Re, rho, vs, L, dp)})


def carman(dp, eps, vs, rho, mu, L):
    Re = packed_bed(dp, eps, vs, rho, mu, L)
    Re1 = div(Re, 1.0 - eps)
    bracket = 180.0 + 2.871 * Re1 ** 0.9
    return rounded({"dP": bed_dP(bracket, eps, Re, rho, vs, L, dp)})


def film_checks(D, P, T, L, yA1, yA2, strict_high):
    require_positive("D, P, T and L", [D, P, T, L])
    require_fraction("yA1", yA1, False, strict_high)
    require_fraction("yA2", yA2, False, strict_high)
    require(yA2 < yA1, "A diffuses from yA1 to yA2: yA1 must exceed yA2")
    return div(P, R_GAS * T)


def stefan(D, P, T, L, yA1, yA2):
    c = film_checks(D, P, T, L, yA1, yA2, True)
    NA = div(c * D, L) * math.log(div(1.0 - yA2, 1.0 - yA1))
    return rounded({"NA": NA})


def equimolar(D, P, T, L, yA1, yA2):
    c = film_checks(D, P, T, L, yA1, yA2, False)
    NA = div((c * D) * (yA1 - yA2), L)
    NB = div(((-c) * D) * (yA1 - yA2), L)
    return rounded({"NA": NA, "NB": NB})


def mass_transfer(geometry, u, L, D, rho, mu):
    require_positive("u, L, D, rho and mu", [u, L, D, rho, mu])
    require(geometry in ("sphere", "flat_plate", "pipe"), "geometry must be sphere, flat_plate or pipe")
    Re = div(((rho * u) * L), mu)
    Sc = div(mu, rho * D)
    if geometry == "sphere":
        require(2 <= Re <= 200000 and 0.6 <= Sc <= 400,
                "Ranz-Marshall is stated for 2 <= Re <= 200000 and 0.6 <= Sc <= 400")
        Sh = 2.0 + (0.6 * math.sqrt(Re)) * Sc ** (1 / 3)
    elif geometry == "flat_plate":
        require(Re < 500000 and Sc >= 0.6, "the laminar flat-plate correlation needs Re < 500000 and Sc >= 0.6")
        Sh = (0.664 * math.sqrt(Re)) * Sc ** (1 / 3)
    else:
        require(2000 <= Re <= 70000 and 0.6 <= Sc <= 3000,
                "Linton-Sherwood is stated for 2000 <= Re <= 70000 and 0.6 <= Sc <= 3000")
        Sh = (0.023 * Re ** 0.83) * Sc ** (1 / 3)
    kc = div(Sh * D, L)
    return rounded({"Re": Re, "Sc": Sc, "Sh": Sh, "kc": kc})


def pump(p1, p2, rho, dz=0.0, v1=0.0, v2=0.0, Q=None, eta=None):
    require_positive("rho", [rho])
    require(0 < p1 and 0 < p2, "pressures are absolute and must be positive")
    require_finite([dz, v1, v2])
    require(0 <= v1 and 0 <= v2, "the speeds must be zero or positive")
    H = div(p2 - p1, rho * G) + dz + div(v2 * v2 - v1 * v1, 2 * G)
    require(0 < H, "the pump must add head (H > 0)")
    out = {"H": H, "dp_equivalent": (rho * G) * H}
    if Q is not None:
        require_positive("Q", [Q])
        out["P_hydraulic"] = ((rho * G) * Q) * H
        if eta is not None:
            require(0 < eta <= 1, "the pump efficiency must lie in (0, 1]")
            out["P_shaft"] = div(((rho * G) * Q) * H, eta)
    elif eta is not None:
        raise Refused("the shaft power needs the flow Q as well as the efficiency")
    return rounded(out)


def npsh(p_s, p_v, rho, z_s, h_f, NPSHr=None):
    require_positive("p_s and rho", [p_s, rho])
    require(0 <= p_v, "the vapour pressure must be zero or positive")
    require_finite([z_s, h_f])
    require(0 <= h_f, "the suction friction head loss must be zero or positive")
    NPSHa = div(p_s - p_v, rho * G) + z_s - h_f
    out = {"NPSHa": NPSHa, "pressure_head": div(p_s, rho * G), "vapour_head": div(p_v, rho * G)}
    if NPSHr is not None:
        require(0 <= NPSHr, "the required NPSH must be zero or positive")
        out["margin"] = NPSHa - NPSHr
    return rounded(out)


def cake(A, dP, mu, alpha, c, Rm, t):
    require_positive("A, dP, mu, alpha, c and Rm", [A, dP, mu, alpha, c, Rm])
    require_nonnegative("t", [t])
    a = div((mu * alpha) * c, ((2.0 * A) * A) * dP)
    b = div(mu * Rm, A * dP)
    V = div(2.0 * t, b + math.sqrt((b * b) + ((4.0 * a) * t)))
    return rounded({"V": V})


TIME_UNITS = {"s": 1.0, "min": 60.0, "h": 3600.0}
VOLUME_UNITS = {"m3": 1.0, "L": 0.001}


def fit(t, V, t_unit, v_unit, A, dP, mu, c):
    require(len(t) == len(V) and 3 <= len(V), "t and V need the same number of points (at least 3)")
    require_positive("A, dP, mu and c", [A, dP, mu, c])
    ts = [x * TIME_UNITS[t_unit] for x in t]
    Vs = [x * VOLUME_UNITS[v_unit] for x in V]
    require(all([0 < v for v in Vs]) and all([0 < x for x in ts]), "times and volumes must be positive")
    y = [div(a, b) for a, b in zip(ts, Vs)]
    n = len(Vs)
    xbar = rsum(Vs) / n
    ybar = rsum(y) / n
    Sxx = rsum([(v - xbar) ** 2 for v in Vs])
    require(0 < Sxx, "the volumes must not all be equal")
    Sxy = rsum([(v - xbar) * (w - ybar) for v, w in zip(Vs, y)])
    slope = Sxy / Sxx
    intercept = ybar - slope * xbar
    require(0 < slope and 0 < intercept, "the data do not give a positive slope and intercept of t/V against V")
    alpha = div(((((2.0 * slope) * A) * A) * dP), mu * c)
    Rm = div(((intercept * A) * dP), mu)
    return rounded({"alpha": alpha, "Rm": Rm, "slope": slope, "intercept": intercept})


PROCEDURES = {
    "chemeng_ergun_pressure_drop": ergun,
    "chemeng_carman_pressure_drop": carman,
    "chemeng_stefan_diffusion_flux": stefan,
    "chemeng_equimolar_counterdiffusion": equimolar,
    "chemeng_mass_transfer_coefficient": mass_transfer,
    "chemeng_pump_head": pump,
    "chemeng_npsh_available": npsh,
    "chemeng_cake_filtration_volume": cake,
    "chemeng_filtration_constants_fit": fit,
}


# --- cases -------------------------------------------------------------------

def request_inputs(key, args):
    out = {}
    for symbol, unit in UNITS[key]:
        if symbol not in args:
            continue
        x = args[symbol]
        if unit is None:
            out[symbol] = x
        elif unit == "text":
            out[symbol] = x
        elif unit == "vector":
            out[symbol] = "[" + ", ".join(repr(float(v)) for v in x) + "]"
        else:
            out[symbol] = repr(float(x)) + " " + unit
    return out


def case(name, key, **args):
    try:
        values = PROCEDURES[key](**args)
        answer = {"outcome": "SOLVED", "values": {k: (v if math.isfinite(v) else None) for k, v in values.items()}}
    except Refused as refusal:
        answer = {"outcome": "INVALID_INPUT", "message": f"{NAMES[key]}: {refusal}."}
    except Internal:
        answer = {"outcome": "INTERNAL_ERROR"}
    return {"name": name, "key": key, "inputs": request_inputs(key, args), **answer}


def cases():
    ergun_k, carman_k = "chemeng_ergun_pressure_drop", "chemeng_carman_pressure_drop"
    stefan_k, equi_k = "chemeng_stefan_diffusion_flux", "chemeng_equimolar_counterdiffusion"
    mt_k, pump_k, npsh_k = "chemeng_mass_transfer_coefficient", "chemeng_pump_head", "chemeng_npsh_available"
    cake_k, fit_k = "chemeng_cake_filtration_volume", "chemeng_filtration_constants_fit"

    bed1 = dict(dp=0.0008, eps=0.4, vs=0.05, rho=1000.0, mu=0.001, L=1.0)
    bed2 = dict(dp=0.005, eps=0.38, vs=1.2, rho=1.2, mu=1.8e-05, L=2.0)
    out = []
    for key, word in ((ergun_k, "ergun"), (carman_k, "carman")):
        out += [
            case(f"{word} worked example", key, **bed1),
            case(f"{word} second example", key, **bed2),
            case(f"{word} voidage near one", key, **{**bed1, "eps": 0.999}),
            case(f"{word} voidage near zero", key, **{**bed1, "eps": 0.001}),
            case(f"{word} voidage one", key, **{**bed1, "eps": 1.0}),
            case(f"{word} voidage zero", key, **{**bed1, "eps": 0.0}),
            case(f"{word} positivity before voidage", key, **{**bed1, "dp": 0.0, "eps": 2.0}),
            case(f"{word} reversed flow", key, **{**bed1, "vs": -0.05}),
            case(f"{word} zero viscosity", key, **{**bed1, "mu": 0.0}),
            case(f"{word} zero depth", key, **{**bed1, "L": 0.0}),
            case(f"{word} voidage cube underflows", key, **{**bed1, "eps": 1e-110}),
        ]

    st1 = dict(D=2.6e-05, P=101325.0, T=298.15, L=0.1, yA1=0.0313, yA2=0.0)
    st2 = dict(D=1e-05, P=200000.0, T=350.0, L=0.005, yA1=0.6, yA2=0.2)
    eq1 = dict(D=2.3e-05, P=101325.0, T=298.15, L=0.1, yA1=0.2, yA2=0.05)
    eq2 = dict(D=1e-05, P=200000.0, T=400.0, L=0.02, yA1=0.6, yA2=0.0)
    out += [
        case("stefan worked example", stefan_k, **st1),
        case("stefan second example", stefan_k, **st2),
        case("stefan refuses yA1 = 1", stefan_k, **{**st1, "yA1": 1.0}),
        case("stefan yA1 = 0 fails the direction", stefan_k, **{**st1, "yA1": 0.0}),
        case("stefan equal fractions", stefan_k, **{**st1, "yA1": 0.3, "yA2": 0.3}),
        case("stefan positivity before fractions", stefan_k, **{**st1, "D": 0.0, "yA1": 2.0}),
        case("stefan negative yA1", stefan_k, **{**st1, "yA1": -0.1}),
        case("stefan yA2 above one before direction", stefan_k, **{**st1, "yA1": 0.5, "yA2": 1.5}),
        case("stefan zero temperature", stefan_k, **{**st1, "T": 0.0}),
        case("equimolar worked example", equi_k, **eq1),
        case("equimolar second example", equi_k, **eq2),
        case("equimolar accepts yA1 = 1", equi_k, **{**eq1, "yA1": 1.0, "yA2": 0.0}),
        case("equimolar exchanged fractions", equi_k, **{**eq1, "yA1": 0.05, "yA2": 0.2}),
        case("equimolar equal fractions", equi_k, **{**eq1, "yA1": 0.2, "yA2": 0.2}),
        case("equimolar yA2 above one", equi_k, **{**eq1, "yA1": 0.5, "yA2": 1.5}),
        case("equimolar positivity before fractions", equi_k, **{**eq1, "P": -1.0, "yA1": 2.0}),
    ]

    mt1 = dict(geometry="sphere", u=0.1, L=0.001, D=5e-09, rho=1000.0, mu=0.001)
    mt2 = dict(geometry="pipe", u=1.0, L=0.025, D=1.5e-09, rho=998.0, mu=0.001)
    plate = dict(geometry="flat_plate", u=1.0, L=0.1, D=1e-09, rho=1000.0, mu=0.001)
    out += [
        case("sherwood worked example", mt_k, **mt1),
        case("sherwood pipe example", mt_k, **mt2),
        case("sherwood flat plate", mt_k, **plate),
        case("sherwood pipe in laminar flow", mt_k, **{**mt2, "u": 0.01, "rho": 998.0}),
        # Re and Sc exactly on the bounds: rho = 1000, mu = 0.001, so Re = u L 1e6 and Sc = 1e-6 / D.
        case("sphere at Re = 2", mt_k, geometry="sphere", u=0.002, L=0.001, D=5e-09, rho=1000.0, mu=0.001),
        case("sphere at Re = 200000", mt_k, geometry="sphere", u=2.0, L=0.1, D=5e-09, rho=1000.0, mu=0.001),
        case("sphere above Re = 200000", mt_k, geometry="sphere", u=2.1, L=0.1, D=5e-09, rho=1000.0, mu=0.001),
        case("sphere at Sc = 400", mt_k, geometry="sphere", u=0.1, L=0.001, D=2.5e-09, rho=1000.0, mu=0.001),
        case("sphere above Sc = 400", mt_k, geometry="sphere", u=0.1, L=0.001, D=2e-09, rho=1000.0, mu=0.001),
        case("sphere below Sc = 0.6", mt_k, geometry="sphere", u=0.1, L=0.001, D=2e-06, rho=1000.0, mu=0.001),
        case("pipe at Re = 2000", mt_k, geometry="pipe", u=0.08, L=0.025, D=1e-09, rho=1000.0, mu=0.001),
        case("pipe at Re = 70000", mt_k, geometry="pipe", u=2.8, L=0.025, D=1e-09, rho=1000.0, mu=0.001),
        case("pipe above Sc = 3000", mt_k, geometry="pipe", u=1.0, L=0.025, D=3e-10, rho=1000.0, mu=0.001),
        case("plate at Re = 500000", mt_k, geometry="flat_plate", u=5.0, L=0.1, D=1e-09, rho=1000.0, mu=0.001),
        case("plate at tiny Re", mt_k, geometry="flat_plate", u=1e-06, L=0.001, D=1e-09, rho=1000.0, mu=0.001),
        case("plate at huge Sc", mt_k, geometry="flat_plate", u=1.0, L=0.1, D=1e-14, rho=1000.0, mu=0.001),
        case("plate below Sc = 0.6", mt_k, geometry="flat_plate", u=1.0, L=0.1, D=2e-05, rho=1.0, mu=1e-05),
        case("sherwood zero velocity", mt_k, **{**mt1, "u": 0.0}),
        case("sherwood negative diffusivity", mt_k, **{**mt1, "D": -5e-09}),
    ]

    out += [
        case("pump worked example", pump_k, p1=100000.0, p2=400000.0, rho=1000.0),
        case("pump second example", pump_k, p1=150000.0, p2=650000.0, rho=870.0, dz=2.0, v1=1.5, v2=3.0,
             Q=0.02, eta=0.7),
        case("pump refuses a head drop", pump_k, p1=400000.0, p2=100000.0, rho=1000.0),
        case("pump refuses zero head", pump_k, p1=200000.0, p2=200000.0, rho=1000.0),
        case("pump with negative dz", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, dz=-5.0),
        case("pump negative dz removing the head", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, dz=-40.0),
        case("pump flow without efficiency", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, Q=0.01),
        case("pump efficiency one", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, Q=0.01, eta=1.0),
        case("pump efficiency zero", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, Q=0.01, eta=0.0),
        case("pump efficiency above one", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, Q=0.01, eta=1.5),
        case("pump efficiency without flow", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, eta=0.7),
        case("pump bad efficiency without flow", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, eta=1.5),
        case("pump zero flow", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, Q=0.0),
        case("pump density before pressure", pump_k, p1=0.0, p2=400000.0, rho=0.0),
        case("pump zero suction pressure", pump_k, p1=0.0, p2=400000.0, rho=1000.0),
        case("pump zero suction velocity", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, v1=0.0, v2=2.0),
        case("pump negative velocity", pump_k, p1=100000.0, p2=400000.0, rho=1000.0, v1=-1.0),
        case("pump head check before flow", pump_k, p1=400000.0, p2=100000.0, rho=1000.0, Q=0.0, eta=7.0),
        case("pump velocity head alone", pump_k, p1=100000.0, p2=100000.0, rho=1000.0, v1=1.0, v2=3.0),
    ]

    n1 = dict(p_s=101325.0, p_v=2339.0, rho=998.0, z_s=2.0, h_f=0.5)
    n2 = dict(p_s=101325.0, p_v=47400.0, rho=971.8, z_s=-3.0, h_f=0.8, NPSHr=2.0)
    out += [
        case("npsh worked example", npsh_k, **n1),
        case("npsh second example", npsh_k, **n2),
        case("npsh negative friction loss", npsh_k, **{**n1, "h_f": -0.5}),
        case("npsh zero friction loss", npsh_k, **{**n1, "h_f": 0.0}),
        case("npsh zero vapour pressure", npsh_k, **{**n1, "p_v": 0.0}),
        case("npsh vapour pressure above surface pressure", npsh_k, **{**n1, "p_v": 150000.0}),
        case("npsh suction lift", npsh_k, **{**n1, "z_s": -6.0}),
        case("npsh zero required head", npsh_k, **{**n1, "NPSHr": 0.0}),
        case("npsh negative required head", npsh_k, **{**n1, "NPSHr": -1.0}),
        case("npsh zero surface pressure", npsh_k, **{**n1, "p_s": 0.0}),
        case("npsh zero density before other checks", npsh_k, **{**n1, "rho": 0.0, "p_v": -1.0}),
        case("npsh negative vapour pressure", npsh_k, **{**n1, "p_v": -1.0}),
    ]

    c1 = dict(A=1.0, dP=100000.0, mu=0.001, alpha=1e11, c=20.0, Rm=1e10, t=600.0)
    c2 = dict(A=10.0, dP=300000.0, mu=0.0012, alpha=5e10, c=50.0, Rm=5e10, t=3600.0)
    out += [
        case("cake worked example", cake_k, **c1),
        case("cake second example", cake_k, **c2),
        case("cake at t = 0", cake_k, **{**c1, "t": 0.0}),
        case("cake refuses Rm = 0", cake_k, **{**c1, "Rm": 0.0}),
        case("cake refuses A = 0", cake_k, **{**c1, "A": 0.0}),
        case("cake refuses negative t", cake_k, **{**c1, "t": -1.0}),
        case("cake positivity before time", cake_k, **{**c1, "A": -1.0, "t": -1.0}),
        case("cake short time without cancellation", cake_k, **{**c1, "t": 1e-18}),
    ]

    f1 = dict(t=[17.3, 41.3, 72.0, 108.3, 152.1, 201.7], V=[0.5, 1.0, 1.5, 2.0, 2.5, 3.0], t_unit="s",
              v_unit="L", A=0.0439, dP=338000.0, mu=0.000895, c=23.47)
    f2 = dict(t=[2.0, 5.0, 9.5, 15.0, 21.5], V=[0.1, 0.2, 0.3, 0.4, 0.5], t_unit="min", v_unit="m3", A=2.0,
              dP=150000.0, mu=0.001, c=30.0)
    out += [
        case("fit worked example", fit_k, **f1),
        case("fit second example", fit_k, **f2),
        case("fit times in hours", fit_k, **{**f2, "t_unit": "h"}),
        case("fit points reversed", fit_k, **{**f1, "t": f1["t"][::-1], "V": f1["V"][::-1]}),
        case("fit equal volumes", fit_k, **{**f1, "t": [10.0, 20.0, 30.0], "V": [1.0, 1.0, 1.0]}),
        case("fit falling t/V", fit_k, **{**f1, "t": [10.0, 15.0, 18.0], "V": [1.0, 2.0, 3.0]}),
        case("fit negative intercept", fit_k, **{**f1, "t": [1.0, 4.0, 10.0], "V": [1.0, 2.0, 3.0],
                                                   "v_unit": "m3"}),
        case("fit zero volume", fit_k, **{**f1, "V": [0.0, 1.0, 1.5, 2.0, 2.5, 3.0]}),
        case("fit negative time", fit_k, **{**f1, "t": [-17.3, 41.3, 72.0, 108.3, 152.1, 201.7]}),
        case("fit unequal lengths first", fit_k, **{**f1, "t": f1["t"][:5], "A": 0.0}),
        case("fit zero area", fit_k, **{**f1, "A": 0.0}),
        case("fit unordered points", fit_k, **{**f1, "t": [72.0, 17.3, 201.7, 41.3, 152.1, 108.3],
                                                 "V": [1.5, 0.5, 3.0, 1.0, 2.5, 2.0]}),
    ]

    # Random inputs over wide ranges, each solved or refused as the model says.
    rng = random.Random(20240607)

    def lg(lo, hi):
        return float(f"{10 ** rng.uniform(lo, hi):.6g}")

    for k in range(25):
        args = dict(dp=lg(-4, -1), eps=round(rng.uniform(0.2, 0.7), 4), vs=lg(-3, 1), rho=lg(0, 3.3),
                    mu=lg(-5, -1), L=lg(-1, 1))
        out.append(case(f"random bed {k}", ergun_k, **args))
        out.append(case(f"random bed {k}", carman_k, **args))
    for k in range(25):
        y1 = round(rng.uniform(0.01, 0.95), 4)
        y2 = round(rng.uniform(0.0, y1 * 0.9), 4)
        args = dict(D=lg(-6, -4), P=lg(4, 6.5), T=round(rng.uniform(250, 700), 2), L=lg(-3, 0), yA1=y1, yA2=y2)
        out.append(case(f"random film {k}", stefan_k, **args))
        out.append(case(f"random film {k}", equi_k, **args))
    for k in range(30):
        geometry = ("sphere", "flat_plate", "pipe")[k % 3]
        args = dict(geometry=geometry, u=lg(-3, 0.5), L=lg(-3, -1), D=lg(-9.5, -8), rho=lg(2.9, 3.1),
                    mu=lg(-3.3, -2.7))
        out.append(case(f"random sherwood {k}", mt_k, **args))
    for k in range(25):
        p1 = lg(4.5, 5.5)
        args = dict(p1=p1, p2=float(f"{p1 * rng.uniform(1.2, 8):.6g}"), rho=lg(2.8, 3.2))
        if k % 2:
            args.update(dz=round(rng.uniform(-3, 10), 3), v1=round(rng.uniform(0, 3), 3),
                        v2=round(rng.uniform(0, 5), 3))
        if k % 3:
            args["Q"] = lg(-3, -0.5)
            if k % 3 == 2:
                args["eta"] = round(rng.uniform(0.3, 0.95), 3)
        out.append(case(f"random pump {k}", pump_k, **args))
    for k in range(20):
        args = dict(p_s=lg(4.5, 5.5), p_v=lg(2.5, 4.8), rho=lg(2.8, 3.2), z_s=round(rng.uniform(-6, 6), 3),
                    h_f=round(rng.uniform(0, 3), 3))
        if k % 2:
            args["NPSHr"] = round(rng.uniform(0, 8), 3)
        out.append(case(f"random npsh {k}", npsh_k, **args))
    for k in range(20):
        args = dict(A=lg(-1, 1.5), dP=lg(4, 6), mu=lg(-3.5, -2), alpha=lg(9, 12), c=lg(0.5, 2.5), Rm=lg(9, 11.5),
                    t=lg(0, 4))
        out.append(case(f"random cake {k}", cake_k, **args))
    for k in range(20):
        npts = rng.randint(3, 12)
        a, b = lg(3, 5), lg(1, 3)
        V = sorted({round(rng.uniform(0.1, 5), 3) for _ in range(npts)})
        while len(V) < 3:
            V.append(V[-1] + 0.5)
        t = [round((a * v + b) * v * rng.uniform(0.97, 1.03), 3) for v in V]
        args = dict(t=t, V=V, t_unit=("s", "min", "h")[k % 3], v_unit=("m3", "L")[k % 2], A=lg(-1.5, 0.5),
                    dP=lg(4.5, 6), mu=lg(-3.2, -2.8), c=lg(0.5, 2))
        out.append(case(f"random fit {k}", fit_k, **args))
    return out


if __name__ == "__main__":
    for c in cases():
        print(json.dumps(c))
