#include "olv/model/procedures/transport.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

// Every step below is one runtime operation, written in the order and the
// grouping of the formula it follows, so that the work budget and the error
// that wins (should two steps fail) are those of the formula evaluated left
// to right.

// ---------------------------------------------------------------------------
// Packed beds

// dP = f_p rho vs^2 L / dp, shared by both friction-factor correlations.
PyResult bed_pressure_drop(const Value& f_p, const Value& rho, const Value& vs, const Value& L, const Value& dp) {
    Value x = TRY(f_p * rho);
    x = TRY(x * vs);
    x = TRY(x * vs);
    x = TRY(x * L);
    return x / dp;
}

// Re = dp rho vs / mu, the particle Reynolds number of both correlations.
PyResult particle_reynolds(const Value& dp, const Value& rho, const Value& vs, const Value& mu) {
    Value x = TRY(dp * rho);
    x = TRY(x * vs);
    return x / mu;
}

// (1 - eps)^2 / (eps^3 Re) times `bracket`, the common frame of both
// friction factors: the bracket is evaluated first, then the rest in order.
PyResult friction_factor(const Value& bracket, const Value& eps, const Value& Re) {
    const Value voids = TRY(1.0 - eps);
    const Value squared = TRY(py::pow(voids, py::integer(2)));
    const Value numerator = TRY(bracket * squared);
    const Value cubed = TRY(py::pow(eps, py::integer(3)));
    const Value denominator = TRY(cubed * Re);
    return numerator / denominator;
}

// ---------------------------------------------------------------------------
// Film diffusion

// The checks both film bodies share: positive D, P, T and L, the two mole
// fractions (a stagnant film needs yA1 < 1), and the direction of transfer.
PyResult check_film(const Value& D, const Value& P, const Value& T, const Value& L, const Value& yA1, const Value& yA2,
                    bool strict_high) {
    TRY(require_positive("D, P, T and L", {D, P, T, L}));
    TRY(require_fraction("yA1", yA1, false, strict_high));
    TRY(require_fraction("yA2", yA2, false, strict_high));
    return require(TRY(py::op_lt(yA2, yA1)), "A diffuses from yA1 to yA2: yA1 must exceed yA2");
}

// c = P / (R T) of an ideal gas.
PyResult total_concentration(const Value& P, const Value& T) {
    const Value R = TRY(gas_constant());
    const Value RT = TRY(R * T);
    return P / RT;
}

// ---------------------------------------------------------------------------
// Mass-transfer coefficient

struct Correlation {
    const char* geometry;
    const char* text;
};

// The admitted geometries in the order the refusal names them.
constexpr Correlation correlation_table[] = {
    {"sphere", "Ranz-Marshall Sh = 2 + 0.6 Re^(1/2) Sc^(1/3)"},
    {"flat_plate", "laminar flat plate (average) Sh = 0.664 Re^(1/2) Sc^(1/3)"},
    {"pipe", "Linton-Sherwood turbulent pipe Sh = 0.023 Re^0.83 Sc^(1/3)"},
};

PyResult sherwood_correlations_init() {
    std::vector<std::pair<Value, Value>> entries;
    for (const Correlation& row : correlation_table) entries.emplace_back(py::str(row.geometry), py::str(row.text));
    return py::new_dict(std::move(entries));
}

// low <= x <= high as Python chains it: the upper bound only when the lower
// one holds.
py::Expected<bool> within(const Value& low, const Value& x, const Value& high) {
    if (!TRY(py::op_le(low, x))) return false;
    return py::op_le(x, high);
}

// Whether Re and Sc lie in the stated range of the geometry's correlation;
// a false result comes with the refusal that names the range.
struct RangeCheck {
    bool admitted;
    std::string_view message;
};

py::Expected<RangeCheck> correlation_range(const Value& geometry, const Value& Re, const Value& Sc) {
    if (py::op_eq(geometry, py::str("sphere"))) {
        bool ok = TRY(within(py::integer(2), Re, py::integer(200000)));
        if (ok) ok = TRY(within(py::real(0.6), Sc, py::integer(400)));
        return RangeCheck{ok, "Ranz-Marshall is stated for 2 <= Re <= 200000 and 0.6 <= Sc <= 400"};
    }
    if (py::op_eq(geometry, py::str("flat_plate"))) {
        bool ok = TRY(py::op_lt(Re, py::integer(500000)));
        if (ok) ok = TRY(py::op_le(py::real(0.6), Sc));
        return RangeCheck{ok, "the laminar flat-plate correlation needs Re < 500000 and Sc >= 0.6"};
    }
    bool ok = TRY(within(py::integer(2000), Re, py::integer(70000)));
    if (ok) ok = TRY(within(py::real(0.6), Sc, py::integer(3000)));
    return RangeCheck{ok, "Linton-Sherwood is stated for 2000 <= Re <= 70000 and 0.6 <= Sc <= 3000"};
}

// ---------------------------------------------------------------------------
// Filtration

struct UnitFactor {
    const char* unit;
    double to_si;
};

// The declared choices of t_unit and v_unit with their factors to seconds
// and cubic metres.
constexpr UnitFactor filtration_time_units[] = {{"s", 1.0}, {"min", 60.0}, {"h", 3600.0}};
constexpr UnitFactor filtration_volume_units[] = {{"m3", 1.0}, {"L", 0.001}};

template <std::size_t N>
Value unit_table(const UnitFactor (&rows)[N]) {
    std::vector<std::pair<Value, Value>> entries;
    entries.reserve(N);
    for (const UnitFactor& row : rows) entries.emplace_back(py::str(row.unit), py::real(row.to_si));
    return py::new_dict(std::move(entries));
}

// [x * table[unit] for x in values]; a unit outside the table is a KeyError.
PyResult scaled(const Value& values, const Value& table, const Value& unit) {
    const Value factor = TRY(at(table, unit));
    std::vector<Value> out;
    for (const Value& x : TRY(py::iter_values(values))) out.push_back(TRY(x * factor));
    return py::new_list(std::move(out));
}

// all(0 < x for x in values), every comparison made before the scan.
py::Expected<bool> all_positive(const Value& values) {
    std::vector<bool> tests;
    for (const Value& x : TRY(py::iter_values(values))) tests.push_back(TRY(py::op_lt(py::integer(0), x)));
    for (bool test : tests)
        if (!test) return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Packed beds

PyResult check_packed_bed(Value dp, Value eps, Value vs, Value rho, Value mu, Value L) {
    TRY(require_positive("dp, vs, rho, mu and L", {dp, vs, rho, mu, L}));
    TRY(require_fraction("eps", eps, true, true));
    return py::none();
}

PyResult ergun_pressure_drop(Value dp, Value eps, Value vs, Value rho, Value mu, Value L) {
    TRY(check_packed_bed(dp, eps, vs, rho, mu, L));
    const Value Re = TRY(particle_reynolds(dp, rho, vs, mu));
    // 150 + 1.75 Re / (1 - eps): the viscous and inertial terms over a common
    // (1 - eps)^2 / (eps^3 Re).
    const Value inertial = TRY(1.75 * Re);
    const Value voids = TRY(1.0 - eps);
    const Value ratio = TRY(inertial / voids);
    const Value bracket = TRY(150.0 + ratio);
    const Value f_p = TRY(friction_factor(bracket, eps, Re));
    const Value dP = TRY(bed_pressure_drop(f_p, rho, vs, L, dp));
    return round_outputs(result_dict({{"dP", dP}}));
}

PyResult carman_pressure_drop(Value dp, Value eps, Value vs, Value rho, Value mu, Value L) {
    TRY(check_packed_bed(dp, eps, vs, rho, mu, L));
    const Value Re = TRY(particle_reynolds(dp, rho, vs, mu));
    const Value voids = TRY(1.0 - eps);
    const Value Re1 = TRY(Re / voids);
    // 180 + 2.871 Re1^0.9; the frame divides by the plain Re, not Re1.
    const Value power = TRY(py::pow(Re1, py::real(0.9)));
    const Value term = TRY(2.871 * power);
    const Value bracket = TRY(180.0 + term);
    const Value f_p = TRY(friction_factor(bracket, eps, Re));
    const Value dP = TRY(bed_pressure_drop(f_p, rho, vs, L, dp));
    return round_outputs(result_dict({{"dP", dP}}));
}

// ---------------------------------------------------------------------------
// Film diffusion

PyResult stefan_diffusion_flux(Value D, Value P, Value T, Value L, Value yA1, Value yA2) {
    TRY(check_film(D, P, T, L, yA1, yA2, true));
    const Value c = TRY(total_concentration(P, T));
    const Value cD = TRY(c * D);
    const Value conductance = TRY(cD / L);
    const Value inert_end = TRY(1.0 - yA2);
    const Value inert_start = TRY(1.0 - yA1);
    // The quotient is at least 1 once yA2 < yA1 < 1, so the flux is never
    // negative.
    const Value log_ratio = TRY(log(inert_end / inert_start));
    const Value NA = TRY(conductance * log_ratio);
    return round_outputs(result_dict({{"NA", NA}}));
}

PyResult equimolar_counterdiffusion(Value D, Value P, Value T, Value L, Value yA1, Value yA2) {
    TRY(check_film(D, P, T, L, yA1, yA2, false));
    const Value c = TRY(total_concentration(P, T));
    Value x = TRY(c * D);
    x = TRY(x * (yA1 - yA2));
    const Value NA = TRY(x / L);
    // From -c rather than -NA: the same magnitude, and never a -0.0 beside a
    // 0.0 (yA1 > yA2 keeps both nonzero anyway).
    x = TRY(-c);
    x = TRY(x * D);
    x = TRY(x * (yA1 - yA2));
    const Value NB = TRY(x / L);
    return round_outputs(result_dict({{"NA", NA}, {"NB", NB}}));
}

// ---------------------------------------------------------------------------
// Mass-transfer coefficient

PyResult sherwood_correlations() { return thread_constant<sherwood_correlations_init>(); }

PyResult sherwood_number(Value geometry, Value Re, Value Sc) {
    if (py::op_eq(geometry, py::str("sphere"))) {
        const Value root = TRY(sqrt(Re));
        const Value scaled_root = TRY(0.6 * root);
        const Value third = TRY(py::integer(1) / py::integer(3));
        const Value sc_term = TRY(py::pow(Sc, third));
        const Value product = TRY(scaled_root * sc_term);
        return 2.0 + product;
    }
    if (py::op_eq(geometry, py::str("flat_plate"))) {
        const Value root = TRY(sqrt(Re));
        const Value scaled_root = TRY(0.664 * root);
        const Value third = TRY(py::integer(1) / py::integer(3));
        const Value sc_term = TRY(py::pow(Sc, third));
        return scaled_root * sc_term;
    }
    const Value power = TRY(py::pow(Re, py::real(0.83)));
    const Value scaled_power = TRY(0.023 * power);
    const Value third = TRY(py::integer(1) / py::integer(3));
    const Value sc_term = TRY(py::pow(Sc, third));
    return scaled_power * sc_term;
}

PyResult mass_transfer_coefficient(Value geometry, Value u, Value L, Value D, Value rho, Value mu) {
    TRY(require_positive("u, L, D, rho and mu", {u, L, D, rho, mu}));
    const Value correlations = TRY(sherwood_correlations());
    TRY(require(py::op_in(correlations, geometry), "geometry must be sphere, flat_plate or pipe"));
    Value x = TRY(rho * u);
    x = TRY(x * L);
    const Value Re = TRY(x / mu);
    const Value rhoD = TRY(rho * D);
    const Value Sc = TRY(mu / rhoD);
    const RangeCheck range = TRY(correlation_range(geometry, Re, Sc));
    TRY(require(range.admitted, range.message));
    const Value Sh = TRY(sherwood_number(geometry, Re, Sc));
    const Value ShD = TRY(Sh * D);
    const Value kc = TRY(ShD / L);
    return round_outputs(result_dict({{"Re", Re}, {"Sc", Sc}, {"Sh", Sh}, {"kc", kc}}));
}

// ---------------------------------------------------------------------------
// Pumps

PyResult pump_head(Value p1, Value p2, Value rho, Value dz, Value v1, Value v2, Value Q, Value eta) {
    TRY(require_positive("rho", {rho}));
    {
        bool absolute = TRY(py::op_lt(py::integer(0), p1));
        if (absolute) absolute = TRY(py::op_lt(py::integer(0), p2));
        TRY(require(absolute, "pressures are absolute and must be positive"));
    }
    TRY(require_finite({dz, v1, v2}));
    {
        bool forward = TRY(py::op_le(py::integer(0), v1));
        if (forward) forward = TRY(py::op_le(py::integer(0), v2));
        TRY(require(forward, "the speeds must be zero or positive"));
    }

    // H = (p2 - p1)/(rho g) + dz + (v2^2 - v1^2)/(2 g), the squares as
    // products.
    Value g = TRY(gravity());
    const Value rise = TRY(p2 - p1);
    Value rho_g = TRY(rho * g);
    const Value pressure_head = TRY(rise / rho_g);
    const Value static_head = TRY(pressure_head + dz);
    const Value v2_sq = TRY(v2 * v2);
    const Value v1_sq = TRY(v1 * v1);
    const Value kinetic = TRY(v2_sq - v1_sq);
    const Value two_g = TRY(2 * g);
    const Value velocity_head = TRY(kinetic / two_g);
    const Value H = TRY(static_head + velocity_head);
    TRY(require_lt(py::integer(0), H, "the pump must add head (H > 0)"));

    g = TRY(gravity());
    rho_g = TRY(rho * g);
    const Value dp_equivalent = TRY(rho_g * H);
    const Value result = result_dict({{"H", H}, {"dp_equivalent", dp_equivalent}});

    if (!py::op_is(Q, py::none())) {
        TRY(require_positive("Q", {Q}));
        g = TRY(gravity());
        Value power = TRY(rho * g);
        power = TRY(power * Q);
        const Value P_hydraulic = TRY(power * H);
        TRY(py::set_item(result, py::str("P_hydraulic"), P_hydraulic));
        if (!py::op_is(eta, py::none())) {
            bool efficiency = TRY(py::op_lt(py::integer(0), eta));
            if (efficiency) efficiency = TRY(py::op_le(eta, py::integer(1)));
            TRY(require(efficiency, "the pump efficiency must lie in (0, 1]"));
            g = TRY(gravity());
            power = TRY(rho * g);
            power = TRY(power * Q);
            power = TRY(power * H);
            const Value P_shaft = TRY(power / eta);
            TRY(py::set_item(result, py::str("P_shaft"), P_shaft));
        }
    } else if (!py::op_is(eta, py::none())) {
        return std::unexpected(py::value_error("the shaft power needs the flow Q as well as the efficiency"));
    }
    return round_outputs(result);
}

PyResult npsh_available(Value p_s, Value p_v, Value rho, Value z_s, Value h_f, Value NPSHr) {
    TRY(require_positive("p_s and rho", {p_s, rho}));
    TRY(require_le(py::integer(0), p_v, "the vapour pressure must be zero or positive"));
    TRY(require_finite({z_s, h_f}));
    TRY(require_le(py::integer(0), h_f, "the suction friction head loss must be zero or positive"));

    // NPSHa = (p_s - p_v)/(rho g) + z_s - h_f; z_s is negative for a
    // suction lift. Nothing compares it with zero or with NPSHr: a negative
    // head or margin is an answer, not a refusal.
    Value g = TRY(gravity());
    const Value excess = TRY(p_s - p_v);
    Value rho_g = TRY(rho * g);
    const Value excess_head = TRY(excess / rho_g);
    const Value with_static = TRY(excess_head + z_s);
    const Value NPSHa = TRY(with_static - h_f);

    g = TRY(gravity());
    rho_g = TRY(rho * g);
    const Value pressure_head = TRY(p_s / rho_g);
    g = TRY(gravity());
    rho_g = TRY(rho * g);
    const Value vapour_head = TRY(p_v / rho_g);
    const Value result =
        result_dict({{"NPSHa", NPSHa}, {"pressure_head", pressure_head}, {"vapour_head", vapour_head}});

    if (!py::op_is(NPSHr, py::none())) {
        TRY(require_le(py::integer(0), NPSHr, "the required NPSH must be zero or positive"));
        const Value margin = TRY(NPSHa - NPSHr);
        TRY(py::set_item(result, py::str("margin"), margin));
    }
    return round_outputs(result);
}

// ---------------------------------------------------------------------------
// Filtration

PyResult cake_filtration_volume(Value A, Value dP, Value mu, Value alpha, Value c, Value Rm, Value t) {
    TRY(require_positive("A, dP, mu, alpha, c and Rm", {A, dP, mu, alpha, c, Rm}));
    TRY(require_nonnegative("t", {t}));

    // t = a V^2 + b V
    Value numerator = TRY(mu * alpha);
    numerator = TRY(numerator * c);
    Value denominator = TRY(2.0 * A);
    denominator = TRY(denominator * A);
    denominator = TRY(denominator * dP);
    const Value a = TRY(numerator / denominator);
    const Value mu_Rm = TRY(mu * Rm);
    const Value A_dP = TRY(A * dP);
    const Value b = TRY(mu_Rm / A_dP);

    // The positive root as 2t / (b + sqrt(b^2 + 4 a t)): no cancellation
    // when 4 a t is small beside b^2, and the denominator is at least 2b > 0.
    const Value two_t = TRY(2.0 * t);
    const Value b_sq = TRY(b * b);
    Value growth = TRY(4.0 * a);
    growth = TRY(growth * t);
    const Value root = TRY(sqrt(b_sq + growth));
    const Value V = TRY(two_t / TRY(b + root));
    return round_outputs(result_dict({{"V", V}}));
}

PyResult filtration_constants_fit(Value t, Value V, Value t_unit, Value v_unit, Value A, Value dP, Value mu, Value c) {
    {
        bool counted = py::op_eq(TRY(py::builtin_len(t)), TRY(py::builtin_len(V)));
        if (counted) counted = TRY(py::op_le(py::integer(3), TRY(py::builtin_len(V))));
        TRY(require(counted, "t and V need the same number of points (at least 3)"));
    }
    TRY(require_positive("A, dP, mu and c", {A, dP, mu, c}));

    const Value ts = TRY(scaled(t, unit_table(filtration_time_units), t_unit));
    const Value Vs = TRY(scaled(V, unit_table(filtration_volume_units), v_unit));
    {
        bool positive = TRY(all_positive(Vs));
        if (positive) positive = TRY(all_positive(ts));
        TRY(require(positive, "times and volumes must be positive"));
    }

    // The line t/V = slope V + intercept by least squares.
    std::vector<Value> ordinates;
    for (const auto& [t_i, V_i] : TRY(zipped(ts, Vs))) ordinates.push_back(TRY(t_i / V_i));
    const Value y = py::new_list(std::move(ordinates));

    const Value n = TRY(py::builtin_len(Vs));
    const Value xbar = TRY(TRY(py::builtin_sum(Vs)) / n);
    const Value ybar = TRY(TRY(py::builtin_sum(y)) / n);

    std::vector<Value> squares;
    for (const Value& V_i : TRY(py::iter_values(Vs))) squares.push_back(TRY(py::pow(TRY(V_i - xbar), py::integer(2))));
    const Value Sxx = TRY(py::sum_values(squares));
    TRY(require_lt(py::integer(0), Sxx, "the volumes must not all be equal"));

    std::vector<Value> products;
    for (const auto& [V_i, y_i] : TRY(zipped(Vs, y))) {
        const Value dx = TRY(V_i - xbar);
        const Value dy = TRY(y_i - ybar);
        products.push_back(TRY(dx * dy));
    }
    const Value Sxy = TRY(py::sum_values(products));

    const Value slope = TRY(Sxy / Sxx);
    const Value intercept = TRY(ybar - TRY(slope * xbar));
    {
        bool physical = TRY(py::op_lt(py::integer(0), slope));
        if (physical) physical = TRY(py::op_lt(py::integer(0), intercept));
        TRY(require(physical, "the data do not give a positive slope and intercept of t/V against V"));
    }

    // slope = mu alpha c / (2 A^2 dP) and intercept = mu Rm / (A dP).
    Value x = TRY(2.0 * slope);
    x = TRY(x * A);
    x = TRY(x * A);
    x = TRY(x * dP);
    const Value alpha = TRY(x / TRY(mu * c));
    x = TRY(intercept * A);
    x = TRY(x * dP);
    const Value Rm = TRY(x / mu);
    return round_outputs(result_dict({{"alpha", alpha}, {"Rm", Rm}, {"slope", slope}, {"intercept", intercept}}));
}

} // namespace procedures
