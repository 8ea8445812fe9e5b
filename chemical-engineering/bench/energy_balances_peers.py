"""Plain CPython functions of the same computations as the energy-balance
capability bodies, used as the speed peers by compare_cpython.py.

Each function takes the body's arguments as the dispatcher hands them (SI
floats, lists, choice words; temperatures in kelvin), refuses the inputs the
body refuses with a ValueError, and returns a dict of the body's outputs
rounded to 12 significant digits as the body rounds them. The operations are
the body's, in its order and grouping, so the outputs agree to the last bit.
Sums are the runtime's compensated ones, written out: Python 3.11's sum()
does not compensate.
"""
import math

R_GAS = 8.31446261815324
# Moles of N2 per mole of O2 in dry air of 21 % O2.
AIR_N2_PER_O2 = 79.0 / 21.0

# Fuel -> (C, H, O) atom counts, in the order the refusal lists them.
FUELS = {
    "CH4": (1, 4, 0), "C2H6": (2, 6, 0), "C3H8": (3, 8, 0), "H2": (0, 2, 0),
    "CO": (1, 0, 1), "C2H4": (2, 4, 0), "C2H2": (2, 2, 0), "CH3OH": (1, 4, 1),
}

# 7-coefficient NASA polynomials: the break temperature, a1..a7 above it,
# a1..a7 at and below it.
NASA = {
    "CH4": [1000.0, 0.074851495, 0.0133909467, -5.73285809e-06, 1.22292535e-09, -1.0181523e-13, -9468.34459,
            18.437318, 5.14987613, -0.0136709788, 4.91800599e-05, -4.84743026e-08, 1.66693956e-11, -10246.6476,
            -4.64130376],
    "C2H6": [1000.0, 1.0718815, 0.0216852677, -1.00256067e-05, 2.21412001e-09, -1.9000289e-13, -11426.3932,
             15.1156107, 4.29142492, -0.0055015427, 5.99438288e-05, -7.08466285e-08, 2.68685771e-11, -11522.2055,
             2.66682316],
    "C3H8": [1000.0, 7.5341368, 0.018872239, -6.2718491e-06, 9.1475649e-10, -4.7838069e-14, -16467.516, -17.892349,
             0.93355381, 0.026424579, 6.1059727e-06, -2.1977499e-08, 9.5149253e-12, -13958.52, 19.201691],
    "H2": [1000.0, 3.3372792, -4.94024731e-05, 4.99456778e-07, -1.79566394e-10, 2.00255376e-14, -950.158922,
           -3.20502331, 2.34433112, 0.00798052075, -1.9478151e-05, 2.01572094e-08, -7.37611761e-12, -917.935173,
           0.683010238],
    "CO": [1000.0, 2.71518561, 0.00206252743, -9.98825771e-07, 2.30053008e-10, -2.03647716e-14, -14151.8724,
           7.81868772, 3.57953347, -0.00061035368, 1.01681433e-06, 9.07005884e-10, -9.04424499e-13, -14344.086,
           3.50840928],
    "C2H4": [1000.0, 2.03611116, 0.0146454151, -6.71077915e-06, 1.47222923e-09, -1.25706061e-13, 4939.88614,
             10.3053693, 3.95920148, -0.00757052247, 5.70990292e-05, -6.91588753e-08, 2.69884373e-11, 5089.77593,
             4.09733096],
    "C2H2": [1000.0, 4.14756964, 0.00596166664, -2.37294852e-06, 4.67412171e-10, -3.61235213e-14, 25935.9992,
             -1.23028121, 0.808681094, 0.0233615629, -3.55171815e-05, 2.80152437e-08, -8.50072974e-12, 26428.9807,
             13.9397051],
    "CH3OH": [1000.0, 1.78970791, 0.0140938292, -6.36500835e-06, 1.38171085e-09, -1.1706022e-13, -25374.8747,
              14.5023623, 5.71539582, -0.0152309129, 6.52441155e-05, -7.10806889e-08, 2.61352698e-11, -25642.7656,
              -1.50409823],
    "O2": [1000.0, 3.28253784, 0.00148308754, -7.57966669e-07, 2.09470555e-10, -2.16717794e-14, -1088.45772,
           5.45323129, 3.78245636, -0.00299673416, 9.84730201e-06, -9.68129509e-09, 3.24372837e-12, -1063.94356,
           3.65767573],
    "N2": [1000.0, 2.92664, 0.0014879768, -5.68476e-07, 1.0097038e-10, -6.753351e-15, -922.7977, 5.980528, 3.298677,
           0.0014082404, -3.963222e-06, 5.641515e-09, -2.444854e-12, -1020.8999, 3.950372],
    "CO2": [1000.0, 3.85746029, 0.00441437026, -2.21481404e-06, 5.23490188e-10, -4.72084164e-14, -48759.166,
            2.27163806, 2.35677352, 0.00898459677, -7.12356269e-06, 2.45919022e-09, -1.43699548e-13, -48371.9697,
            9.90105222],
    "H2O": [1000.0, 3.03399249, 0.00217691804, -1.64072518e-07, -9.7041987e-11, 1.68200992e-14, -30004.2971,
            4.9667701, 4.19864056, -0.0020364341, 6.52040211e-06, -5.48797062e-09, 1.77197817e-12, -30293.7267,
            -0.849032208],
}


# --- Shared steps -------------------------------------------------------------

def round_value(x):
    if x == 0:
        return 0.0
    if not math.isfinite(x):
        return x
    return float(format(x, ".12g")) + 0.0


def compensated_sum(terms):
    # Neumaier's summation from 0, the correction added at the end when it
    # is finite and non-zero.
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


def _is_number(x):
    return isinstance(x, (int, float)) and not isinstance(x, bool) and math.isfinite(x)


def require_positive(label, *values):
    for x in values:
        if not (_is_number(x) and 0 < x):
            raise ValueError(label + " must be a positive number")


def require_nonnegative(label, *values):
    for x in values:
        if not (_is_number(x) and 0 <= x):
            raise ValueError(label + " must be zero or positive")


def require_finite(*values):
    for x in values:
        if not _is_number(x):
            raise ValueError("every input must be a finite number")


def bisect(f, lo, hi, n):
    fa = f(lo)
    fb = f(hi)
    if fa == 0:
        return lo
    if fb == 0:
        return hi
    if (0 < fa) == (0 < fb):
        raise ValueError("no root in the interval")
    for _ in range(n):
        mid = 0.5 * (lo + hi)
        # Two adjacent doubles: the bracket cannot shrink further.
        if mid == lo or mid == hi:
            break
        fm = f(mid)
        if fm == 0:
            return mid
        if (0 < fm) == (0 < fa):
            lo, fa = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


# --- Heat-capacity polynomials cp(T) = a + bT + cT^2 + dT^3 -----------------

CP_ROWS_MESSAGE = "give one row of 1 to 4 cp coefficients (a, b, c, d) per species"


def cp_rows(cp, n):
    # Only the first row's length is examined: matrices have rows of equal
    # length.
    if not (len(cp) == n and 1 <= len(cp[0]) <= 4):
        raise ValueError(CP_ROWS_MESSAGE)
    return [list(r) + [0.0] * (4 - len(r)) for r in cp]


def coefficients(row):
    a, b, c, d = (list(row) + [0.0, 0.0, 0.0])[:4]
    return a, b, c, d


def cp_value(row, T):
    a, b, c, d = coefficients(row)
    return a + T * (b + T * (c + T * d))


def cp_integral(row, T1, T2):
    a, b, c, d = coefficients(row)
    s = a * (T2 - T1)
    s = s + (b / 2) * (T2 ** 2 - T1 ** 2)
    s = s + (c / 3) * (T2 ** 3 - T1 ** 3)
    return s + (d / 4) * (T2 ** 4 - T1 ** 4)


# --- Capabilities ----------------------------------------------------------------

def sensible_heat_cp_polynomial(n, a, b, T1, T2, c, d):
    require_positive("the amount n", n)
    require_finite(a, b, c, d)
    require_positive("the temperatures", T1, T2)
    if T1 == T2:
        raise ValueError("T1 and T2 must differ")
    Q = n * cp_integral((a, b, c, d), T1, T2)
    cp_mean = Q / (n * (T2 - T1))
    return {"Q": round_value(Q), "cp_mean": round_value(cp_mean)}


def reaction_enthalpy_at_temperature(nu, cp, dH0, T0, T):
    n = len(nu)
    rows = cp_rows(cp, n)
    require_finite(dH0, *nu)
    require_positive("the temperatures", T0, T)
    # Delta cp per mole of extent, column by column.
    delta = [compensated_sum([nu[i] * rows[i][j] for i in range(n)]) for j in range(4)]
    dH = dH0 + cp_integral(delta, T0, T)
    return {"dH": round_value(dH)}


def adiabatic_reactor_temperature(n0, nu, cp, dH, T_ref, T_in, key, X):
    n = len(nu)
    if len(n0) != n:
        raise ValueError("n0 and nu must have one entry per species")
    rows = cp_rows(cp, n)
    if not (isinstance(key, int) and 1 <= key <= n):
        raise ValueError("key is the number (1, 2, ...) of the limiting reactant in the species list")
    k = key - 1
    if not (nu[k] < 0 and 0 < n0[k]):
        raise ValueError("the key species must be a reactant present in the feed")
    require_finite(X)
    if not 0 <= X <= 1:
        raise ValueError("the conversion X must be a fraction between 0 and 1")
    for v in n0:
        if not 0 <= v:
            raise ValueError("feed amounts must be zero or positive")
    require_positive("the temperatures", T_ref, T_in)

    species = range(n)
    xi = (X * n0[k]) / (-nu[k])
    nout = [n0[i] + nu[i] * xi for i in species]
    # Round-off may leave a consumed reactant a hair below zero; more than
    # that means the conversion asks for more than the feed holds.
    floor = -1e-12 * max(n0)
    if not all(floor <= nout[i] for i in species):
        raise ValueError("the conversion would consume more of a reactant than is fed")

    # Feed from T_in to T_ref, then the reaction at T_ref.
    H_in = compensated_sum([n0[i] * cp_integral(rows[i], T_in, T_ref) for i in species])
    base = H_in + xi * dH

    def f(T):
        return base + compensated_sum([nout[i] * cp_integral(rows[i], T_ref, T) for i in species])

    # With the outlet heat capacity positive over the range, f rises with T
    # and has at most one root there.
    for p in range(61):
        Tg = 200.0 + p * 50.0
        if not 0 < compensated_sum([nout[j] * cp_value(rows[j], Tg) for j in species]):
            raise ValueError("the product heat capacity must stay positive from 200 to 3200 K")
    if not (f(200.0) < 0 and 0 < f(3200.0)):
        raise ValueError("the adiabatic outlet temperature lies outside 200 to 3200 K")
    T_out = bisect(f, 200.0, 3200.0, 500)
    return {"T_out": round_value(T_out)}


def batch_heating_time(m, cp, UA, T_s, T0, T):
    require_positive("m, cp and UA", m, cp, UA)
    require_positive("the temperatures", T_s, T0, T)
    # Heating: T0 <= T < T_s; cooling: T_s < T <= T0. The medium's own
    # temperature is reached only after infinite time.
    if not (T0 <= T < T_s or T_s < T <= T0):
        raise ValueError("T must lie between T0 and the medium temperature T_s")
    t = ((m * cp) / UA) * math.log((T_s - T0) / (T_s - T))
    return {"t": round_value(t)}


def batch_heating_temperature(m, cp, UA, T_s, T0, t):
    require_positive("m, cp and UA", m, cp, UA)
    require_positive("the temperatures", T_s, T0)
    require_nonnegative("the time t", t)
    T = T_s - (T_s - T0) * math.exp(((-UA) * t) / (m * cp))
    return {"T": round_value(T)}


def batch_coil_cooling(M, cp, W, cp_c, t_in, UA, T0, t):
    require_positive("M, cp, W, cp_c and UA", M, cp, W, cp_c, UA)
    require_positive("the temperatures", t_in, T0)
    require_nonnegative("the time t", t)
    # The coil factor K: the fraction of the batch-to-inlet difference by
    # which the coolant has warmed when it leaves the coil.
    K = 1.0 - math.exp((-UA) / (W * cp_c))
    T = t_in + (T0 - t_in) * math.exp(((((-W) * cp_c) * K) * t) / (M * cp))
    return {"T": round_value(T)}


def nasa_enthalpy(species, T):
    """Molar enthalpy in J/mol at T, formation enthalpy included."""
    c = NASA[species]
    # At the break temperature itself the low range applies.
    a1, a2, a3, a4, a5, a6 = c[1:7] if c[0] < T else c[8:14]
    # h/RT = a1 + a2 T/2 + a3 T^2/3 + a4 T^3/4 + a5 T^4/5 + a6/T, nested.
    s = a1 + T * (a2 / 2 + T * (a3 / 3 + T * (a4 / 4 + (T * a5) / 5)))
    return (R_GAS * T) * (s + a6 / T)


def combustion_products(fuel, excess_air):
    """(reactants, products) in mol per mol of fuel burnt completely with the
    fraction excess_air of excess dry air."""
    e = excess_air
    C, H, O = FUELS[fuel]
    O2s = (C + H / 4.0) - O / 2.0
    reactants = {fuel: 1.0, "O2": (1 + e) * O2s, "N2": (AIR_N2_PER_O2 * (1 + e)) * O2s}
    products = {"CO2": float(C), "H2O": H / 2.0, "O2": e * O2s, "N2": (AIR_N2_PER_O2 * (1 + e)) * O2s}
    return reactants, products


def adiabatic_flame_temperature(fuel, excess_air, T_in):
    if fuel not in FUELS:
        raise ValueError("fuel must be one of " + ", ".join(FUELS))
    require_finite(excess_air)
    if not 0 <= excess_air <= 4:
        raise ValueError("the excess air must be between 0 and 400 %")
    if not 300 <= T_in <= 1000:
        raise ValueError("the inlet temperature must be between 300 and 1000 K (range of the data)")

    reactants, products = combustion_products(fuel, excess_air)
    H_react = compensated_sum([amount * nasa_enthalpy(species, T_in) for species, amount in reactants.items()])

    def f(T):
        # A species absent from the products (no CO2 from hydrogen, no O2
        # without excess air) adds nothing.
        return compensated_sum([amount * nasa_enthalpy(species, T)
                                for species, amount in products.items() if amount]) - H_react

    # The polynomials hold up to 3500 K; the products must be able to take
    # up the released heat below it.
    if not 0 < f(3500.0):
        raise ValueError("the flame temperature would exceed 3500 K, the range of the data")
    T_ad = bisect(f, T_in, 3500.0, 500)
    return {"T_ad": round_value(T_ad)}
