"""Plain CPython functions of the same computations as the material-balance
capability bodies: the speed peers that compare_cpython.py times against the
engine. Each takes the body's own arguments (SI floats, lists, the fuel
formula as text) and returns the body's outputs as a dict, rounded to twelve
significant digits as the body rounds them; the input checks are made too,
as cheap tests that raise ValueError.
"""
import math
import re

ELEMENT_MASSES = {"C": 12.0107, "H": 1.00794, "O": 15.9994, "N": 14.0067, "S": 32.065}
AIR_MOLAR_MASS = 28.850334
AIR_NITROGEN_RATIO = 79.0 / 21.0
FORMULA = re.compile(r"(?:[A-Z][a-z]?\d*)+")
ELEMENT = re.compile(r"([A-Z][a-z]?)(\d*)")


def round_value(v):
    if isinstance(v, list):
        return [round_value(x) for x in v]
    if v == 0:
        return 0.0
    if not math.isfinite(v):
        return v
    return float(format(v, ".12g")) + 0.0


def rounded(d):
    return {k: round_value(v) for k, v in d.items()}


def require(holds, message):
    if not holds:
        raise ValueError(message)


def require_positive(label, values):
    require(all(math.isfinite(v) and v > 0 for v in values), label + " must be positive")


def require_nonnegative(label, values):
    require(all(math.isfinite(v) and v >= 0 for v in values), label + " must not be negative")


def require_fraction(label, value, strict_low, strict_high):
    low = 0 < value if strict_low else 0 <= value
    require(low and (value < 1 if strict_high else value <= 1), label + " must be a fraction between 0 and 1")


def check_fractions(label, values, tolerance):
    require(all(math.isfinite(x) and -1e-15 <= x <= 1 + 1e-15 for x in values),
            label + ": every fraction must lie between 0 and 1")
    require(abs(sum(values) - 1.0) <= tolerance, label + ": the fractions must sum to 1")


def unsteady_mixing_tank(V, q, C_in, C0, t):
    require_positive("the volume V and flow q", [V, q])
    require_nonnegative("the concentrations and time", [C_in, C0, t])
    C = C_in + (C0 - C_in) * math.exp(-q * t / V)
    return rounded({"C": C})


def variable_volume_tank(V0, q_in, q_out, C_in, C0, t):
    require_positive("the initial volume V0 and inflow q_in", [V0, q_in])
    require_nonnegative("the outflow, concentrations and time", [q_out, C_in, C0, t])
    V = V0 + (q_in - q_out) * t
    require(0 < V, "the tank would be empty before time t")
    if q_in == q_out:
        C = C_in + (C0 - C_in) * math.exp(-q_in * t / V0)
    else:
        C = C_in - (C_in - C0) * (V0 / V) ** (q_in / (q_in - q_out))
    return rounded({"V": V, "C": C})


def recycle_purge(F0, zA, X, f):
    require_positive("the fresh feed F0", [F0])
    require_fraction("zA", zA, True, False)
    require_fraction("the single-pass conversion X", X, True, True)
    require_fraction("the purge fraction f", f, True, True)
    A_in = (F0 * zA) / (1.0 - (1.0 - f) * (1.0 - X))
    I_in = (F0 * (1.0 - zA)) / f
    A_out = (1.0 - X) * A_in
    V = A_out + I_in
    return rounded({"R": (1.0 - f) * V, "P": f * V, "reactor_feed": A_in + I_in,
                    "X_overall": 1.0 - (f * A_out) / (F0 * zA), "product": X * A_in, "y_inert": I_in / V})


def binary_separator_balance(F, zF, xD, xB):
    require_positive("the feed flow F", [F])
    for label, x in (("zF", zF), ("xD", xD), ("xB", xB)):
        require_fraction(label, x, False, False)
    require(xB < zF < xD, "the compositions must satisfy xB < zF < xD")
    D = (F * (zF - xB)) / (xD - xB)
    B = F - D
    return rounded({"D": D, "B": B, "recovery_D": (D * xD) / (F * zF), "recovery_B": (B * (1 - xB)) / (F * (1 - zF))})


def solve_linear_system(A, b):
    """Gaussian elimination with partial pivoting on the augmented matrix."""
    n = len(A)
    M = [list(row) + [b[r]] for r, row in enumerate(A)]
    scale = max(abs(v) for row in A for v in row) or 1.0
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(M[i][k]))
        require(1e-12 * scale < abs(M[p][k]), "the balance equations are singular")
        M[k], M[p] = M[p], M[k]
        pivot_row = M[k]
        for i in range(k + 1, n):
            row_i = M[i]
            factor = row_i[k] / pivot_row[k]
            if factor == 0:
                continue
            for j in range(k, n + 1):
                row_i[j] = row_i[j] - factor * pivot_row[j]
    x = [0.0] * n
    for i in reversed(range(n)):
        s = sum(M[i][j] * x[j] for j in range(i + 1, n))
        x[i] = (M[i][n] - s) / M[i][i]
    return x


def blending_flows(W, p, P):
    n = len(W)
    require(2 <= n <= 6 and all(len(row) == n for row in W) and len(p) == n,
            "give as many feed streams as components (2 to 6)")
    for i, row in enumerate(W):
        check_fractions(f"feed stream {i + 1}", row, 1e-6)
    check_fractions("product composition p", p, 1e-6)
    require_positive("the product flow P", [P])
    # Row j of the balance holds component j of every feed.
    A = [[W[i][j] for i in range(n)] for j in range(n)]
    F = solve_linear_system(A, [P * p_j for p_j in p])
    require(all(-1e-9 * P <= F_i for F_i in F), "this product cannot be made from these feeds")
    cleaned = [0.0 if abs(F_i) <= 1e-12 * P else F_i for F_i in F]
    return rounded({"F1": cleaned[0], "F": cleaned})


def mass_to_mole_fractions(w, MW):
    require(2 <= len(w) == len(MW) <= 20, "give one molar mass per mass fraction (2 to 20 components)")
    check_fractions("w", w, 1e-6)
    require_positive("the molar masses", MW)
    total = sum(w_i / M_i for w_i, M_i in zip(w, MW))
    z = [(w_i / M_i) / total for w_i, M_i in zip(w, MW)]
    # Molar masses in g/mol, the mean in kg/mol.
    return rounded({"z": z, "MW_mean": 0.001 * sum(z_i * M_i for z_i, M_i in zip(z, MW))})


def combustion_flue_gas(fuel, excess_air):
    fuel = str(fuel).strip()
    require(len(fuel) <= 200, "the fuel formula is too long")
    require(FORMULA.fullmatch(fuel), "write the fuel as a molecular formula such as CH4")
    counts = {}
    for symbol, digits in ELEMENT.findall(fuel):
        require(symbol in ELEMENT_MASSES, f"element {symbol} is not supported")
        counts[symbol] = counts.get(symbol, 0) + (int(digits) if digits else 1)
    require(counts.get("C", 0) + counts.get("H", 0) + counts.get("S", 0) > 0, "the fuel must contain C, H or S")
    atoms = {symbol: counts.get(symbol, 0) for symbol in ELEMENT_MASSES}
    C, H, O, N, S = atoms["C"], atoms["H"], atoms["O"], atoms["N"], atoms["S"]
    require(math.isfinite(excess_air) and 0 <= excess_air <= 5, "the excess air must be between 0 and 500 %")
    e = excess_air
    O2_th = C + H / 4.0 + S - O / 2.0
    require(0 < O2_th, "this formula needs no oxygen to burn")
    O2_supplied = (1.0 + e) * O2_th
    n_CO2, n_H2O, n_SO2, n_O2 = float(C), H / 2.0, float(S), e * O2_th
    n_N2 = AIR_NITROGEN_RATIO * O2_supplied + N / 2.0
    total = sum((n_CO2, n_H2O, n_SO2, n_O2, n_N2))
    dry = total - n_H2O
    M_fuel = sum(ELEMENT_MASSES[symbol] * count for symbol, count in atoms.items())
    air = O2_supplied / 0.21
    return rounded({
        "O2_theoretical": O2_th, "air": air, "n_CO2": n_CO2, "n_H2O": n_H2O, "n_SO2": n_SO2, "n_O2": n_O2,
        "n_N2": n_N2, "y_CO2_dry": n_CO2 / dry, "y_O2_dry": n_O2 / dry, "y_H2O_wet": n_H2O / total,
        "AFR_mass": air * AIR_MOLAR_MASS / M_fuel,
    })
