"""Expected answers of the phase-equilibrium capabilities.

Writes phase_equilibrium_cases.json next to this script: one entry per
solved request, with the request inputs as the engine receives them and the
outputs the capability must report (rounded to 12 significant digits). The
reference follows the procedures' operation order with CPython floats; sums
use the runtime's compensated (Neumaier) summation.

Run: python3 phase_equilibrium_gen.py
"""
import json
import math
import os

INF = float('inf')


def fsum_neumaier(items):
    s = 0.0
    c = 0.0
    for x in items:
        t = s + x
        if abs(s) >= abs(x):
            c += (s - t) + x
        else:
            c += (x - t) + s
        s = t
    if c != 0.0 and math.isfinite(c):
        s += c
    return s


def rnd(v):
    if isinstance(v, list):
        return [rnd(x) for x in v]
    if v == 0:
        return 0.0
    if not math.isfinite(v):
        return v
    return float(format(v, '.12g')) + 0.0


UNITS = {
    'mmHg_degC': (133.322387415, 273.15), 'kPa_degC': (1000.0, 273.15), 'bar_degC': (100000.0, 273.15),
    'mmHg_K': (133.322387415, 0.0), 'Pa_K': (1.0, 0.0), 'kPa_K': (1000.0, 0.0), 'bar_K': (100000.0, 0.0),
}
BASES = {'log10': 10.0, 'ln': 2.718281828459045}
PRESSURE = {'Pa': 1.0, 'kPa': 1000.0, 'MPa': 1000000.0, 'bar': 100000.0, 'atm': 101325.0,
            'psi': 6894.757293168361}


def antoine_pressure(row, units, base, T):
    A, B, C = row
    factor, offset = UNITS[units]
    s = (T - offset) + C
    assert s > 0
    return factor * BASES[base] ** (A - B / s)


def antoine_temperature(row, units, base, P):
    A, B, C = row
    factor, offset = UNITS[units]
    x = math.log(P / factor) / math.log(BASES[base])
    assert A - x > 0
    return ((B / (A - x)) - C) + offset


def bisect(f, lo, hi, n):
    fa, fb = f(lo), f(hi)
    if fa == 0:
        return lo
    if fb == 0:
        return hi
    assert (fa > 0) != (fb > 0)
    for _ in range(n):
        mid = 0.5 * (lo + hi)
        if mid == lo or mid == hi:
            break
        fm = f(mid)
        if fm == 0:
            return mid
        if (fm > 0) == (fa > 0):
            lo, fa = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


def vapour_pressure(A, B, C, units, base, T):
    return {'Psat': antoine_pressure((A, B, C), units, base, T)}


def boiling_temperature(A, B, C, units, base, P):
    return {'Tsat': antoine_temperature((A, B, C), units, base, P)}


def bubble_pressure(x, ant, units, base, T):
    Psat = [antoine_pressure(r, units, base, T) for r in ant]
    P = fsum_neumaier([xi * pi for xi, pi in zip(x, Psat)])
    return {'P': P, 'y': [(xi * pi) / P for xi, pi in zip(x, Psat)]}


def dew_pressure(y, ant, units, base, T):
    Psat = [antoine_pressure(r, units, base, T) for r in ant]
    P = 1.0 / fsum_neumaier([yi / pi for yi, pi in zip(y, Psat)])
    return {'P': P, 'x': [(yi * P) / pi for yi, pi in zip(y, Psat)]}


def bracket(ant, units, base, P):
    ts = [antoine_temperature(r, units, base, P) for r in ant]
    return min(ts), max(ts)


def bubble_temperature(x, ant, units, base, P):
    lo, hi = bracket(ant, units, base, P)

    def f(T):
        return fsum_neumaier([xi * antoine_pressure(r, units, base, T) for xi, r in zip(x, ant)]) / P - 1.0
    T = lo if lo == hi else bisect(f, lo, hi, 500)
    p = [antoine_pressure(r, units, base, T) for r in ant]
    return {'T': T, 'y': [(xi * pi) / P for xi, pi in zip(x, p)]}


def dew_temperature(y, ant, units, base, P):
    lo, hi = bracket(ant, units, base, P)

    def f(T):
        return 1.0 - fsum_neumaier([(yi * P) / antoine_pressure(r, units, base, T) for yi, r in zip(y, ant)])
    T = lo if lo == hi else bisect(f, lo, hi, 500)
    p = [antoine_pressure(r, units, base, T) for r in ant]
    return {'T': T, 'x': [(yi * P) / pi for yi, pi in zip(y, p)]}


def rachford_rice(z, K):
    S1 = fsum_neumaier([zi * ki for zi, ki in zip(z, K)])
    assert 1.0 < S1 and 1.0 < fsum_neumaier([zi / ki for zi, ki in zip(z, K)])
    assert 0.01 < max(abs(k - 1.0) for k in K)
    kmax, kmin = max(K), min(K)
    lo = 1.0 / (1.0 - kmax) if 1 < kmax else -INF
    hi = 1.0 / (1.0 - kmin) if kmin < 1 else INF
    lo, hi = max(lo, 0.0), min(hi, 1.0)

    def f(V):
        return fsum_neumaier([(zi * (ki - 1.0)) / (1.0 + V * (ki - 1.0)) for zi, ki in zip(z, K)])
    VF = bisect(f, lo, hi, 500)
    x = [zi / (1.0 + VF * (ki - 1.0)) for zi, ki in zip(z, K)]
    return VF, x, [ki * xi for ki, xi in zip(K, x)]


def rr_flash(z, K):
    VF, x, y = rachford_rice(z, K)
    return {'VF': VF, 'x': x, 'y': y}


def raoult_flash(z, ant, units, base, T, P):
    VF, x, y = rachford_rice(z, [antoine_pressure(r, units, base, T) / P for r in ant])
    return {'VF': VF, 'x': x, 'y': y}


def wilson_flash(z, Tc, Pc, omega, p_unit, T, P):
    Pc_SI = [pc * PRESSURE[p_unit] for pc in Pc]
    K = [(pc / P) * math.exp((5.37 * (1.0 + w)) * (1.0 - tc / T)) for tc, pc, w in zip(Tc, Pc_SI, omega)]
    VF, x, y = rachford_rice(z, K)
    return {'VF': VF, 'x': x, 'y': y, 'K': K}


def wilson_gamma(x, Lam):
    n = len(x)
    S = [fsum_neumaier([x[j] * Lam[i][j] for j in range(n)]) for i in range(n)]
    lng = [(1.0 - math.log(S[i])) - fsum_neumaier([(x[k] * Lam[k][i]) / S[k] for k in range(n)]) for i in range(n)]
    g = [math.exp(v) for v in lng]
    return {'gamma1': g[0], 'gamma': g, 'GE_RT': -fsum_neumaier([x[i] * math.log(S[i]) for i in range(n)])}


def nrtl_gamma(x, tau, alpha):
    n = len(x)
    G = [[math.exp((-alpha[i][j]) * tau[i][j]) for j in range(n)] for i in range(n)]
    D = [fsum_neumaier([x[k] * G[k][i] for k in range(n)]) for i in range(n)]
    C = [fsum_neumaier([(x[j] * tau[j][i]) * G[j][i] for j in range(n)]) for i in range(n)]
    lng = [C[i] / D[i] + fsum_neumaier([((x[j] * G[i][j]) / D[j]) * (tau[i][j] - C[j] / D[j]) for j in range(n)])
           for i in range(n)]
    g = [math.exp(v) for v in lng]
    return {'gamma1': g[0], 'gamma': g, 'GE_RT': fsum_neumaier([(x[i] * C[i]) / D[i] for i in range(n)])}


def uniquac_gamma(x, r, q, tau):
    n = len(x)
    rs = fsum_neumaier([rj * xj for rj, xj in zip(r, x)])
    qs = fsum_neumaier([qj * xj for qj, xj in zip(q, x)])
    phi = [(r[i] * x[i]) / rs for i in range(n)]
    theta = [(q[i] * x[i]) / qs for i in range(n)]
    l = [5.0 * (r[i] - q[i]) - (r[i] - 1.0) for i in range(n)]
    sxl = fsum_neumaier([x[j] * l[j] for j in range(n)])
    s = [fsum_neumaier([theta[k] * tau[k][j] for k in range(n)]) for j in range(n)]
    lng = []
    for i in range(n):
        C = ((math.log(phi[i] / x[i]) + (5.0 * q[i]) * math.log(theta[i] / phi[i])) + l[i]) - (phi[i] / x[i]) * sxl
        E = fsum_neumaier([(theta[j] * tau[i][j]) / s[j] for j in range(n)])
        lng.append(C + q[i] * ((1.0 - math.log(s[i])) - E))
    g = [math.exp(v) for v in lng]
    return {'gamma1': g[0], 'gamma': g}


def modified_raoult(x, gamma, Psat, p_unit):
    f = PRESSURE[p_unit]
    t = [((xi * gi) * pi) * f for xi, gi, pi in zip(x, gamma, Psat)]
    P = fsum_neumaier(t)
    y = [ti / P for ti in t]
    return {'P': P, 'y1': y[0], 'y': y}


# Request texts of the worked examples and the values the procedures receive.
ANT = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]
ANT_TEXT = '6.90565 1211.033 220.79; 6.95464 1344.8 219.482'
WATER = dict(A=8.07131, B=1730.63, C=233.426)
SOLVENT = dict(A=4.72583, B=1660.652, C=-1.461)


def vec(v):
    return ', '.join(repr(x) for x in v)


def mat(m):
    return '; '.join(' '.join(repr(x) for x in row) for row in m)


cases = []


def case(name, key, fn, inputs, args):
    result = fn(*args)
    cases.append({'name': name, 'key': 'chemeng_' + key, 'inputs': inputs,
                  'outputs': {k: rnd(v) for k, v in result.items()}})


def antoine_inputs(c, units, base, extra):
    d = {'A': c['A'], 'B': c['B'], 'C': c['C'], 'units': units, 'base': base}
    d.update(extra)
    return d


case('vapour pressure of water at 373.15 K', 'antoine_vapour_pressure', vapour_pressure,
     antoine_inputs(WATER, 'mmHg_degC', 'log10', {'T': '373.15 K'}), (8.07131, 1730.63, 233.426, 'mmHg_degC', 'log10', 373.15))
case('vapour pressure at 100 degC', 'antoine_vapour_pressure', vapour_pressure,
     antoine_inputs(WATER, 'mmHg_degC', 'log10', {'T': '100 degC'}), (8.07131, 1730.63, 233.426, 'mmHg_degC', 'log10', 373.15))
case('vapour pressure in bar and K', 'antoine_vapour_pressure', vapour_pressure,
     antoine_inputs(SOLVENT, 'bar_K', 'log10', {'T': '350.0 K'}), (4.72583, 1660.652, -1.461, 'bar_K', 'log10', 350.0))
case('vapour pressure with the natural logarithm', 'antoine_vapour_pressure', vapour_pressure,
     {'A': 10.0, 'B': 1000.0, 'C': 0.0, 'units': 'Pa_K', 'base': 'ln', 'T': '1000 K'},
     (10.0, 1000.0, 0.0, 'Pa_K', 'ln', 1000.0))
case('vapour pressure in kPa and degC', 'antoine_vapour_pressure', vapour_pressure,
     {'A': 6.20963, 'B': 2354.731, 'C': 7.559, 'units': 'kPa_degC', 'base': 'log10', 'T': '300 K'},
     (6.20963, 2354.731, 7.559, 'kPa_degC', 'log10', 300.0))
case('boiling temperature of water at 101325 Pa', 'antoine_boiling_temperature', boiling_temperature,
     antoine_inputs(WATER, 'mmHg_degC', 'log10', {'P': '101325.0 Pa'}), (8.07131, 1730.63, 233.426, 'mmHg_degC', 'log10', 101325.0))
case('boiling temperature at 1 atm', 'antoine_boiling_temperature', boiling_temperature,
     antoine_inputs(WATER, 'mmHg_degC', 'log10', {'P': '1 atm'}), (8.07131, 1730.63, 233.426, 'mmHg_degC', 'log10', 101325.0))
case('boiling temperature in bar and K', 'antoine_boiling_temperature', boiling_temperature,
     antoine_inputs(SOLVENT, 'bar_K', 'log10', {'P': '50000.0 Pa'}), (4.72583, 1660.652, -1.461, 'bar_K', 'log10', 50000.0))
case('boiling temperature just inside the range', 'antoine_boiling_temperature', boiling_temperature,
     {'A': 5.0, 'B': 1000.0, 'C': 0.0, 'units': 'Pa_K', 'base': 'log10', 'P': '99999 Pa'},
     (5.0, 1000.0, 0.0, 'Pa_K', 'log10', 99999.0))

for label, key, fn, comp in (('bubble', 'raoult_bubble_pressure', bubble_pressure, 'x'),
                             ('dew', 'raoult_dew_pressure', dew_pressure, 'y')):
    for c, T in (([0.4, 0.6], 368.15), ([0.25, 0.75], 380.0), ([0.6, 0.4], 380.0), ([1.0, 0.0], 368.15),
                 ([0.4, 0.6000009], 368.15)):
        case(f'{label} pressure {c} at {T} K', key, fn,
             {comp: vec(c), 'ant': ANT_TEXT, 'units': 'mmHg_degC', 'base': 'log10', 'T': f'{T} K'},
             (c, ANT, 'mmHg_degC', 'log10', T))
case('bubble pressure of three components in kPa and K', 'raoult_bubble_pressure', bubble_pressure,
     {'x': '0.2, 0.3, 0.5', 'ant': '13.7819 2726.81 217.572; 13.9320 3056.96 217.625; 14.0098 3103.01 219.787',
      'units': 'kPa_degC', 'base': 'ln', 'T': '363.15 K'},
     ([0.2, 0.3, 0.5], [[13.7819, 2726.81, 217.572], [13.9320, 3056.96, 217.625], [14.0098, 3103.01, 219.787]],
      'kPa_degC', 'ln', 363.15))

for label, key, fn, comp in (('bubble', 'raoult_bubble_temperature', bubble_temperature, 'x'),
                             ('dew', 'raoult_dew_temperature', dew_temperature, 'y')):
    for c, P, text in (([0.4, 0.6], 101325.0, '101325.0 Pa'), ([0.7, 0.3], 50000.0, '50000.0 Pa'),
                       ([0.4, 0.6], 101325.0, '1 atm')):
        case(f'{label} temperature {c} at {text}', key, fn,
             {comp: vec(c), 'ant': ANT_TEXT, 'units': 'mmHg_degC', 'base': 'log10', 'P': text},
             (c, ANT, 'mmHg_degC', 'log10', P))
    same = [ANT[0], ANT[0]]
    case(f'{label} temperature of identical components', key, fn,
         {comp: '0.5, 0.5', 'ant': mat(same), 'units': 'mmHg_degC', 'base': 'log10', 'P': '101325 Pa'},
         ([0.5, 0.5], same, 'mmHg_degC', 'log10', 101325.0))

case('Rachford-Rice worked example', 'rachford_rice_flash', rr_flash,
     {'z': '0.5, 0.3, 0.2', 'K': '1.685, 0.742, 0.532'}, ([0.5, 0.3, 0.2], [1.685, 0.742, 0.532]))
case('Rachford-Rice second example', 'rachford_rice_flash', rr_flash,
     {'z': '[0.2, 0.5, 0.3]', 'K': '[4.2, 1.1, 0.15]'}, ([0.2, 0.5, 0.3], [4.2, 1.1, 0.15]))
case('Rachford-Rice with K = 1.01 and 0.99', 'rachford_rice_flash', rr_flash,
     {'z': '0.502, 0.498', 'K': '1.01, 0.99'}, ([0.502, 0.498], [1.01, 0.99]))
case('Rachford-Rice near the dew point', 'rachford_rice_flash', rr_flash,
     {'z': '0.5, 0.5', 'K': '3.0, 0.34'}, ([0.5, 0.5], [3.0, 0.34]))

case('Raoult flash worked example', 'raoult_isothermal_flash', raoult_flash,
     {'z': '0.5, 0.5', 'ant': ANT_TEXT, 'units': 'mmHg_degC', 'base': 'log10', 'T': '368.15 K', 'P': '101325.0 Pa'},
     ([0.5, 0.5], ANT, 'mmHg_degC', 'log10', 368.15, 101325.0))
case('Raoult flash second example', 'raoult_isothermal_flash', raoult_flash,
     {'z': '0.3, 0.7', 'ant': ANT_TEXT, 'units': 'mmHg_degC', 'base': 'log10', 'T': '373.0 K', 'P': '101325.0 Pa'},
     ([0.3, 0.7], ANT, 'mmHg_degC', 'log10', 373.0, 101325.0))

TC, PC, OM = [190.564, 369.83, 507.6], [45.99, 42.48, 30.25], [0.011, 0.152, 0.3]
case('Wilson K flash worked example', 'wilson_k_flash', wilson_flash,
     {'z': '0.3, 0.4, 0.3', 'Tc': vec(TC), 'Pc': vec(PC), 'omega': vec(OM), 'p_unit': 'bar', 'T': '300 K',
      'P': '2000000 Pa'}, ([0.3, 0.4, 0.3], TC, PC, OM, 'bar', 300.0, 2e6))
case('Wilson K flash with pressures in kPa', 'wilson_k_flash', wilson_flash,
     {'z': '0.3, 0.4, 0.3', 'Tc': vec(TC), 'Pc': '4599, 4248, 3025', 'omega': vec(OM), 'p_unit': 'kPa',
      'T': '300 K', 'P': '2000000 Pa'}, ([0.3, 0.4, 0.3], TC, [4599.0, 4248.0, 3025.0], OM, 'kPa', 300.0, 2e6))
case('Wilson K flash second example', 'wilson_k_flash', wilson_flash,
     {'z': '0.5, 0.5', 'Tc': '425.12, 507.6', 'Pc': '3.796, 3.025', 'omega': '0.2, 0.3', 'p_unit': 'MPa',
      'T': '380.0 K', 'P': '1000000.0 Pa'}, ([0.5, 0.5], [425.12, 507.6], [3.796, 3.025], [0.2, 0.3], 'MPa', 380.0, 1e6))
case('Wilson K flash with a negative acentric factor', 'wilson_k_flash', wilson_flash,
     {'z': '0.3, 0.4, 0.3', 'Tc': vec(TC), 'Pc': vec(PC), 'omega': '-0.2, 0.152, 0.3', 'p_unit': 'bar',
      'T': '300 K', 'P': '2000000 Pa'}, ([0.3, 0.4, 0.3], TC, PC, [-0.2, 0.152, 0.3], 'bar', 300.0, 2e6))

case('Wilson worked example', 'wilson_activity_coefficients', wilson_gamma,
     {'x': '0.3, 0.7', 'Lam': '1 0.5; 1.5 1'}, ([0.3, 0.7], [[1.0, 0.5], [1.5, 1.0]]))
LAM3 = [[1.0, 0.8, 0.4], [1.2, 1.0, 0.9], [0.6, 1.1, 1.0]]
case('Wilson three components', 'wilson_activity_coefficients', wilson_gamma,
     {'x': '0.2, 0.3, 0.5', 'Lam': mat(LAM3)}, ([0.2, 0.3, 0.5], LAM3))
case('Wilson ideal solution', 'wilson_activity_coefficients', wilson_gamma,
     {'x': '0.3, 0.7', 'Lam': '1 1; 1 1'}, ([0.3, 0.7], [[1.0, 1.0], [1.0, 1.0]]))
case('Wilson near infinite dilution', 'wilson_activity_coefficients', wilson_gamma,
     {'x': '1e-10, 0.9999999999', 'Lam': '1 0.5; 1.5 1'}, ([1e-10, 0.9999999999], [[1.0, 0.5], [1.5, 1.0]]))

case('NRTL worked example', 'nrtl_activity_coefficients', nrtl_gamma,
     {'x': '0.3, 0.7', 'tau': '0 0.8; 1.2 0', 'alpha': '0 0.3; 0.3 0'},
     ([0.3, 0.7], [[0.0, 0.8], [1.2, 0.0]], [[0.0, 0.3], [0.3, 0.0]]))
TAU3 = [[0.0, 1.5, 0.4], [0.2, 0.0, 2.0], [0.9, -0.3, 0.0]]
ALPHA3 = [[0.0, 0.3, 0.2], [0.3, 0.0, 0.47], [0.2, 0.47, 0.0]]
case('NRTL three components', 'nrtl_activity_coefficients', nrtl_gamma,
     {'x': '0.25, 0.25, 0.5', 'tau': mat(TAU3), 'alpha': mat(ALPHA3)}, ([0.25, 0.25, 0.5], TAU3, ALPHA3))
case('NRTL without interaction', 'nrtl_activity_coefficients', nrtl_gamma,
     {'x': '0.3, 0.7', 'tau': '0 0; 0 0', 'alpha': '0 0.3; 0.3 0'},
     ([0.3, 0.7], [[0.0, 0.0], [0.0, 0.0]], [[0.0, 0.3], [0.3, 0.0]]))

case('UNIQUAC worked example', 'uniquac_activity_coefficients', uniquac_gamma,
     {'x': '0.3, 0.7', 'r': '2.1055, 0.92', 'q': '1.972, 1.4', 'tau': '1 0.9; 1.1 1'},
     ([0.3, 0.7], [2.1055, 0.92], [1.972, 1.4], [[1.0, 0.9], [1.1, 1.0]]))
TAUU = [[1.0, 0.7, 1.3], [1.2, 1.0, 0.6], [0.5, 1.6, 1.0]]
case('UNIQUAC three components', 'uniquac_activity_coefficients', uniquac_gamma,
     {'x': '0.2, 0.3, 0.5', 'r': '2.5735, 3.1878, 0.92', 'q': '2.336, 2.4, 1.4', 'tau': mat(TAUU)},
     ([0.2, 0.3, 0.5], [2.5735, 3.1878, 0.92], [2.336, 2.4, 1.4], TAUU))
case('UNIQUAC combinatorial part only', 'uniquac_activity_coefficients', uniquac_gamma,
     {'x': '0.3, 0.7', 'r': '2.1055, 0.92', 'q': '1.972, 1.4', 'tau': '1 1; 1 1'},
     ([0.3, 0.7], [2.1055, 0.92], [1.972, 1.4], [[1.0, 1.0], [1.0, 1.0]]))
case('UNIQUAC of equal molecules', 'uniquac_activity_coefficients', uniquac_gamma,
     {'x': '0.3, 0.7', 'r': '1, 1', 'q': '1, 1', 'tau': '1 1; 1 1'},
     ([0.3, 0.7], [1.0, 1.0], [1.0, 1.0], [[1.0, 1.0], [1.0, 1.0]]))

case('modified Raoult worked example', 'modified_raoult_bubble_pressure', modified_raoult,
     {'x': '0.4, 0.6', 'gamma': '1.8, 1.2', 'Psat': '55, 30', 'p_unit': 'kPa'},
     ([0.4, 0.6], [1.8, 1.2], [55.0, 30.0], 'kPa'))
case('modified Raoult three components', 'modified_raoult_bubble_pressure', modified_raoult,
     {'x': '0.2, 0.3, 0.5', 'gamma': '2.0, 1.1, 1.05', 'Psat': '1.2, 0.8, 0.3', 'p_unit': 'bar'},
     ([0.2, 0.3, 0.5], [2.0, 1.1, 1.05], [1.2, 0.8, 0.3], 'bar'))
case('modified Raoult of a pure liquid in psi', 'modified_raoult_bubble_pressure', modified_raoult,
     {'x': '1, 0', 'gamma': '100, 0.5', 'Psat': '14.7, 3', 'p_unit': 'psi'},
     ([1.0, 0.0], [100.0, 0.5], [14.7, 3.0], 'psi'))

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, 'phase_equilibrium_cases.json'), 'w') as fh:
    json.dump(cases, fh, indent=1)
    fh.write('\n')
print(len(cases), 'cases')
