#!/usr/bin/env python3
"""Expected answers of the closed-form reactor capabilities (batch reactors,
stirred tanks, tanks in series, first-order plug flow) for
reactor_design_2_cases.txt.

Each body is written with Python floats in the operation order of the C++
bodies, and every output is rounded as the model rounds: float(format(v,
".12g")) + 0.0.

Line format: name|key|inputs|outputs, inputs as symbol=text separated by
";" (a text starting with "#" is sent as a plain number, any other text as
written, with its unit), outputs as symbol=repr(float).

Run: python3 gen_reactor_design_2_cases.py > reactor_design_2_cases.txt
"""
import math


def rnd(v):
    if v == 0:
        return 0.0
    if not math.isfinite(v):
        return v
    return float(format(v, ".12g")) + 0.0


def batch_time_first_order(k, X):
    return {"t": (-math.log1p(-X)) / k}


def batch_time_second_order(k, CA0, X):
    return {"t": X / ((k * CA0) * (1.0 - X))}


def batch_conversion_first_order(k, t):
    return {"X": -math.expm1((-k) * t)}


def batch_conversion_second_order(k, CA0, t):
    Da = (k * CA0) * t
    return {"X": Da / (1.0 + Da), "CA": CA0 / (1.0 + Da)}


def cstr_conversion_first_order(v0, V, k):
    Da = (k * V) / v0
    return {"X": Da / (1.0 + Da)}


def cstr_conversion_second_order(v0, V, k, CA0):
    c = ((k * V) / v0) * CA0
    r = 2.0 / (1.0 + math.sqrt(1.0 + 4.0 * c))
    return {"X": 1.0 - r, "CA": CA0 * r}


def cstr_volume_first_order(v0, k, X):
    tau = X / (k * (1.0 - X))
    return {"V": v0 * tau, "tau": tau}


def cstr_volume_second_order(v0, k, CA0, X):
    tau = X / ((k * CA0) * (1 - X) ** 2)
    return {"V": v0 * tau, "tau": tau}


def cstrs_in_series_first_order(v0, V, k, N):
    a = (k * V) / v0
    return {"X": -math.expm1((-N) * math.log1p(a))}


def cstrs_in_series_second_order(v0, V, k, CA0, N):
    Da = ((k * V) / v0) * CA0
    r = 1.0
    for _ in range(N):
        r = (2.0 * r) / (1.0 + math.sqrt(1.0 + (4.0 * Da) * r))
    return {"X": 1.0 - r, "CA": CA0 * r}


def pfr_conversion_first_order(v0, V, k):
    return {"X": -math.expm1(((-k) * V) / v0)}


FLOW, VOL, K1, K2, CONC, TIME = "m^3/s", "m^3", "1/s", "m^3/(mol*s)", "mol/m^3", "s"
UNITS = {"v0": FLOW, "V": VOL, "CA0": CONC, "t": TIME}


def case(name, fn, k_unit=None, **inputs):
    texts = []
    for sym, v in inputs.items():
        if sym == "X":
            texts.append("X=#" + repr(v))
        elif sym == "N":
            texts.append("N=" + str(v))
        else:
            unit = k_unit if sym == "k" else UNITS[sym]
            texts.append("%s=%r %s" % (sym, v, unit))
    out = fn(**inputs)
    outs = ";".join("%s=%r" % (s, rnd(v)) for s, v in out.items())
    return "%s|chemeng_%s|%s|%s" % (name, fn.__name__, ";".join(texts), outs)


CASES = [
    case("batch time first order worked example", batch_time_first_order, K1, k=0.001, X=0.9),
    case("batch time first order second example", batch_time_first_order, K1, k=0.05, X=0.5),
    case("batch time first order without conversion", batch_time_first_order, K1, k=0.001, X=0.0),
    case("batch time first order at the largest conversion", batch_time_first_order, K1, k=0.001,
         X=0.9999999999999999),
    case("batch time first order small conversion", batch_time_first_order, K1, k=1.0, X=1e-12),
    case("batch time second order worked example", batch_time_second_order, K2, k=0.0001, CA0=1000.0, X=0.8),
    case("batch time second order second example", batch_time_second_order, K2, k=5e-06, CA0=2000.0, X=0.5),
    case("batch time second order without conversion", batch_time_second_order, K2, k=5e-06, CA0=2000.0, X=0.0),
    case("batch conversion first order worked example", batch_conversion_first_order, K1, k=0.001, t=1000.0),
    case("batch conversion first order second example", batch_conversion_first_order, K1, k=0.02, t=60.0),
    case("batch conversion first order at time zero", batch_conversion_first_order, K1, k=0.001, t=0.0),
    case("batch conversion first order complete", batch_conversion_first_order, K1, k=0.04, t=1000.0),
    case("batch conversion first order short time", batch_conversion_first_order, K1, k=1e-10, t=1e-5),
    case("batch conversion second order worked example", batch_conversion_second_order, K2, k=0.0001,
         CA0=1000.0, t=40.0),
    case("batch conversion second order second example", batch_conversion_second_order, K2, k=5e-06,
         CA0=2000.0, t=600.0),
    case("batch conversion second order at time zero", batch_conversion_second_order, K2, k=5e-06,
         CA0=2000.0, t=0.0),
    case("cstr conversion first order worked example", cstr_conversion_first_order, K1, v0=0.01, V=20.0,
         k=0.001),
    case("cstr conversion first order second example", cstr_conversion_first_order, K1, v0=0.002, V=0.1,
         k=0.05),
    case("cstr conversion first order huge Damkohler number", cstr_conversion_first_order, K1, v0=1.0,
         V=1e10, k=1e10),
    case("cstr conversion second order worked example", cstr_conversion_second_order, K2, v0=0.01, V=2.0,
         k=1e-05, CA0=1000.0),
    case("cstr conversion second order second example", cstr_conversion_second_order, K2, v0=0.001, V=1.0,
         k=1e-06, CA0=500.0),
    case("cstr conversion second order group beyond the double range", cstr_conversion_second_order, K2,
         v0=1e-300, V=1e200, k=1e200, CA0=1.0),
    case("cstr volume first order worked example", cstr_volume_first_order, K1, v0=0.01, k=0.001, X=0.9),
    case("cstr volume first order second example", cstr_volume_first_order, K1, v0=0.002, k=0.05, X=0.5),
    case("cstr volume first order without conversion", cstr_volume_first_order, K1, v0=0.002, k=0.05, X=0.0),
    case("cstr volume first order at the largest conversion", cstr_volume_first_order, K1, v0=0.01, k=0.001,
         X=0.9999999999999999),
    case("cstr volume second order worked example", cstr_volume_second_order, K2, v0=0.01, k=1e-05,
         CA0=1000.0, X=0.8),
    case("cstr volume second order second example", cstr_volume_second_order, K2, v0=0.002, k=0.0001,
         CA0=200.0, X=0.5),
    case("cstr volume second order without conversion", cstr_volume_second_order, K2, v0=0.002, k=0.0001,
         CA0=200.0, X=0.0),
    case("tanks in series first order worked example", cstrs_in_series_first_order, K1, v0=0.01, V=5.0,
         k=0.001, N=3),
    case("tanks in series first order second example", cstrs_in_series_first_order, K1, v0=0.002, V=0.05,
         k=0.05, N=2),
    case("tanks in series first order fifty tanks", cstrs_in_series_first_order, K1, v0=0.01, V=5.0, k=0.001,
         N=50),
    case("tanks in series first order tiny Damkohler number", cstrs_in_series_first_order, K1, v0=1.0, V=1.0,
         k=1e-20, N=1),
    case("tanks in series first order Damkohler number beyond the double range", cstrs_in_series_first_order,
         K1, v0=1e-300, V=1e10, k=1e10, N=3),
    case("tanks in series second order worked example", cstrs_in_series_second_order, K2, v0=0.01, V=1.0,
         k=1e-05, CA0=1000.0, N=3),
    case("tanks in series second order second example", cstrs_in_series_second_order, K2, v0=0.001, V=0.5,
         k=1e-06, CA0=500.0, N=4),
    case("tanks in series second order one tank", cstrs_in_series_second_order, K2, v0=0.001, V=1.0, k=1e-06,
         CA0=500.0, N=1),
    case("tanks in series second order fifty tanks", cstrs_in_series_second_order, K2, v0=0.01, V=1.0,
         k=1e-05, CA0=1000.0, N=50),
    case("tanks in series second order one tank beyond the double range", cstrs_in_series_second_order, K2,
         v0=1e-300, V=1e10, k=1e10, CA0=1.0, N=1),
    case("pfr conversion first order worked example", pfr_conversion_first_order, K1, v0=0.01, V=20.0,
         k=0.001),
    case("pfr conversion first order second example", pfr_conversion_first_order, K1, v0=0.002, V=0.1,
         k=0.05),
    case("pfr conversion first order complete", pfr_conversion_first_order, K1, v0=0.01, V=400.0, k=0.001),
    case("pfr conversion first order short reactor", pfr_conversion_first_order, K1, v0=1.0, V=1e-9,
         k=1e-9),
]

if __name__ == "__main__":
    print("# generated by gen_reactor_design_2_cases.py; do not edit")
    for line in CASES:
        print(line)
