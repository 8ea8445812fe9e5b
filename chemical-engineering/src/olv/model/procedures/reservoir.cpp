/*
 * Computes rates, volumes, permeability and pressures for wells and reservoirs from runtime
 * values. The scalar bodies check their ranges and then evaluate a formula, with the line-source
 * drawdown going through exponential_integral. The data bodies call paired_lists first, because
 * the means, pairings and divisions that follow rely on equal lengths of at least two, and then
 * fit a straight line by least squares. TRY leaves a body at the first error, so the order of the
 * checks decides which message a caller sees. Rounding happens only in the final round_outputs, so
 * intermediate values keep full precision.
 */
#include "olv/model/procedures/reservoir.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

constexpr double pi_constant = 3.141592653589793;

// ---------------------------------------------------------------------------
// Unit tables, one per thread

struct UnitFactor {
    std::string_view unit;
    // Multiplier that takes a number in this unit to SI: 2 bbl become 2 * 0.158987294928 =
    // 0.317974589856 m3.
    double to_si;
};

// The keys are the declared choices of "v_unit", "gp_unit" and "q_unit", in
// the same order.
constexpr UnitFactor oil_volume_table[] = {
    {"m3", 1.0},
    {"bbl", 0.158987294928},
};

// 10^6 and 10^9 cubic feet of 0.3048 m.
constexpr UnitFactor gas_volume_table[] = {
    {"m3", 1.0},
    {"MMscf", 28316.846592},
    {"Bscf", 28316846.592},
};

// A day of 86400 s; a thousand cubic feet per day.
constexpr UnitFactor rate_table[] = {
    {"m3_per_day", 1.1574074074074073e-05},
    {"Mscf_per_day", 0.00032774128},
};

// Builds a runtime Dict from unit name to Float factor in row order. N is deduced from the array,
// so a row added to a table is picked up without a separate count.
template <std::size_t N>
Value unit_dict(const UnitFactor (&table)[N]) {
    std::vector<std::pair<Value, Value>> entries;
    entries.reserve(N);
    for (const UnitFactor& row : table) entries.emplace_back(py::str(row.unit), py::real(row.to_si));
    return py::new_dict(std::move(entries));
}

// These builders take no arguments because each is passed as a template argument to
// thread_constant; the bodies reach the tables through the accessors below, not through these.
PyResult oil_volume_units_init() { return unit_dict(oil_volume_table); }
PyResult gas_volume_units_init() { return unit_dict(gas_volume_table); }
PyResult rate_units_init() { return unit_dict(rate_table); }

// ---------------------------------------------------------------------------
// Small steps the data fits share

PyResult sum_of(std::vector<Value> terms) { return py::sum_values(terms); }

// Each entry of `list` times the factor of `unit` in the table that `table`
// returns; the table and the factor are looked up again for every entry, the
// entry being the left operand.
py::Expected<std::vector<Value>> converted(const Value& list, PyResult (*table)(), const Value& unit) {
    // An unknown unit shows up only when the first entry is converted, so an empty list would
    // yield an empty result without the unit being looked up. The bodies rule that case out with
    // paired_lists.
    std::vector<Value> out;
    for (const Value& entry : TRY(py::iter_values(list))) {
        const Value factor = TRY(at(TRY(table()), unit));
        out.push_back(TRY(entry * factor));
    }
    return out;
}

// sum(values) / n
PyResult mean(const std::vector<Value>& values, const Value& n) { return sum_of(values) / n; }

// The sum of (x - xm) ** 2 over xs in order.
PyResult centred_squares(const std::vector<Value>& xs, const Value& xm) {
    // A result of 0 means no spread in x, which would leave a fitted slope undefined, so each fit
    // tests this sum with zero_lt before dividing by it. For xs 1, 2, 3 with mean 2 the sum is 1 +
    // 0 + 1 = 2.
    std::vector<Value> terms;
    terms.reserve(xs.size());
    for (const Value& x : xs) terms.push_back(TRY(py::pow(TRY(x - xm), py::integer(2))));
    return sum_of(std::move(terms));
}

// The sum of (x - xm) * (y - ym) over the pairs of xs and ys in order.
PyResult centred_products(const std::vector<Value>& xs, const Value& xm, const std::vector<Value>& ys,
                          const Value& ym) {
    // zipped works on runtime lists, so the vectors are wrapped first. With xs 1, 2, 3 and ys 2,
    // 4, 6 the sum is 2 + 0 + 2 = 4; divided by the centred squares, 2, it gives the slope 2.
    const Value x_list = py::new_list(xs);
    const Value y_list = py::new_list(ys);
    std::vector<Value> terms;
    terms.reserve(xs.size());
    for (const auto& [x, y] : TRY(zipped(x_list, y_list))) terms.push_back(TRY((x - xm) * (y - ym)));
    return sum_of(std::move(terms));
}

// 0 < x, compared with the integer 0.
py::Expected<bool> zero_lt(const Value& x) { return py::op_lt(py::integer(0), x); }

} // namespace

PyResult oil_volume_units() { return thread_constant<oil_volume_units_init>(); }
PyResult gas_volume_units() { return thread_constant<gas_volume_units_init>(); }
PyResult rate_units() { return thread_constant<rate_units_init>(); }

// ---------------------------------------------------------------------------
// Decline curves

PyResult check_decline_inputs(const Value& qi, const Value& Di, const Value& t) {
    // Di must be strictly positive because each curve divides by it to get Np. t may be 0, where q
    // equals qi and Np is 0.
    TRY(require_positive("qi and Di", {qi, Di}));
    TRY(require_nonnegative("t", {t}));
    return py::none();
}

// Np is the integral of q from 0 to t, qi (1 - exp(-Di t)) / Di. With qi = 100, Di = 0.1 and t =
// 10, q is about 36.79 and Np about 632.1. Di and t must use reciprocal units, since only their
// product enters the exponent.
PyResult exponential_decline(Value qi, Value Di, Value t) {
    TRY(check_decline_inputs(qi, Di, t));
    Value q = TRY(qi * exp((-Di) * t));
    // Np from expm1 rather than from qi - q keeps its digits when Di t is
    // small.
    Value Np = TRY((qi * (-math(pymath::MathFn::expm1, (-Di) * t))) / Di);
    return round_outputs(result_dict({{"q", q}, {"Np", Np}}));
}

// The limit b = 1 of the hyperbolic curve, where the power-law integral turns into a logarithm.
// With qi = 100, Di = 0.1 and t = 10, q is 100 / 2 = 50 and Np is 1000 ln 2, about 693.1. log1p
// keeps the digits of a small Di t.
PyResult harmonic_decline(Value qi, Value Di, Value t) {
    TRY(check_decline_inputs(qi, Di, t));
    Value q = TRY(qi / (1.0 + Di * t));
    Value Np = TRY((qi / Di) * math(pymath::MathFn::log1p, Di * t));
    return round_outputs(result_dict({{"q", q}, {"Np", Np}}));
}

PyResult hyperbolic_decline(Value qi, Value Di, Value b, Value t) {
    TRY(check_decline_inputs(qi, Di, t));
    TRY(require_finite({b}));
    // Both ends are excluded because the formulas divide by b in the exponent and by 1 - b in the
    // scale.
    bool inside = TRY(py::op_lt(py::integer(0), b));
    if (inside) inside = TRY(py::op_lt(b, py::integer(1)));
    TRY(require(inside,
                "the hyperbolic exponent b must lie strictly between 0 and 1 (b = 0 exponential, b = 1 harmonic)"));
    Value base = TRY(1.0 + (b * Di) * t);
    Value exponent = TRY(py::real(-1.0) / b);
    Value q = TRY(qi * py::pow(base, exponent));
    Value scale = TRY(TRY(py::pow(qi, b)) / ((1.0 - b) * Di));
    Value qi_part = TRY(py::pow(qi, TRY(1.0 - b)));
    Value q_part = TRY(py::pow(q, TRY(1.0 - b)));
    Value Np = TRY(scale * (qi_part - q_part));
    return round_outputs(result_dict({{"q", q}, {"Np", Np}}));
}

// ---------------------------------------------------------------------------
// Radial Darcy flow

PyResult radial_darcy_flow(Value k, Value h, Value mu, Value pe, Value pw, Value re, Value rw, Value S) {
    TRY(require_positive("k, h, mu, re and rw", {k, h, mu, re, rw}));
    TRY(require_positive("the pressures", {pe, pw}));
    TRY(require_finite({S}));
    // With rw below re the logarithm is positive, and with pw below pe the pressure difference
    // used as a divisor for PI cannot be zero.
    TRY(require_lt(rw, re, "the drainage radius re must exceed the well radius rw"));
    TRY(require_lt(pw, pe, "the boundary pressure must exceed the flowing well pressure"));
    // Constant pressure at re: no pseudo-steady-state term.
    Value den = TRY(log(re / rw) + S);
    // A negative skin may offset part of ln(re/rw) but not all of it. For re/rw = 1000 the
    // logarithm is about 6.908, so S = -5 leaves 1.908 and passes, while S = -7 gives -0.092 and
    // is refused.
    TRY(require(zero_lt(den), "the skin is so negative that the flow resistance vanishes"));
    Value q = TRY((((py::real(2.0) * py::real(pi_constant)) * k) * h * (pe - pw)) / (mu * den));
    Value PI = TRY(q / (pe - pw));
    return round_outputs(result_dict({{"q", q}, {"PI", PI}}));
}

// ---------------------------------------------------------------------------
// Line-source drawdown

PyResult exponential_integral(const Value& x) {
    // Needs x above 0, since the series takes ln x. The power series converges quickly for small
    // x, while the continued fraction converges faster as x grows, hence the switch at 1.
    const bool small = TRY(py::op_le(x, py::real(1.0)));
    if (small) {
        // E1(x) = -gamma - ln x - sum (-x)^k / (k k!), the sum to the
        // precision of a double.
        Value s = py::real(0.0);
        // term holds (-x)^k / k! and is updated from its predecessor, so no factorial is formed.
        // For x = 1 the contributions d are 1, -0.25, 0.0556 and so on; s tends to 0.7966 and the
        // result to 0.2194.
        Value term = py::real(1.0);
        Value k = py::integer(1);
        for (;;) {
            term = TRY(term * ((-x) / k));
            Value d = TRY((-term) / k);
            s = TRY(s + d);
            const Value size = TRY(py::builtin_abs(d));
            // The limit is relative to s and lies below the rounding of a double, so the terms
            // left out could no longer change the sum. The test on k below bounds the loop
            // regardless.
            const bool converged = TRY(py::op_le(size, TRY(1e-18 * py::builtin_abs(s))));
            if (converged) break;
            if (TRY(py::op_lt(py::integer(200), k))) break;
            k = TRY(k + 1);
        }
        return (py::real(-0.5772156649015329) - log(x)) + s;
    }
    // Modified Lentz evaluation of the continued fraction
    // e^-x (1/(x + 1 - 1/(x + 3 - 4/(x + 5 - ...)))).
    Value b = TRY(x + 1.0);
    // The huge start makes a / c negligible in the first pass, so c begins as b itself without a
    // division by zero.
    Value c = py::real(1e300);
    Value d = TRY(1.0 / b);
    Value h = d;
    for (std::int64_t i = 1; i < 500; ++i) {
        const Value index = py::integer(i);
        const Value a = TRY((-index) * index);
        // b runs through x + 3, x + 5 and so on while a is -1, -4, -9. For x = 2 the first pass
        // turns h from 1/3 into 1 / (3 - 1/5) = 0.35714, and further passes refine it.
        b = TRY(b + 2.0);
        d = TRY(1.0 / (a * d + b));
        c = TRY(b + a / c);
        const Value delta = TRY(c * d);
        h = TRY(h * delta);
        const Value change = TRY(py::builtin_abs(TRY(delta - 1.0)));
        // Doubles next to 1 differ from it by more than 1e-16, so this stops only when delta is
        // exactly 1 and h no longer moves, or else the loop ends after 499 passes.
        if (TRY(py::op_le(change, py::real(1e-16)))) break;
    }
    return h * exp(-x);
}

PyResult line_source_drawdown(Value q, Value mu, Value k, Value h, Value phi, Value ct, Value r, Value t, Value pi) {
    TRY(require_positive("q, mu, k, h, ct, r, t and pi", {q, mu, k, h, ct, r, t, pi}));
    TRY(require_fraction("the porosity phi", phi, true, true));
    Value x = TRY(((((phi * mu) * ct) * r) * r) / ((4.0 * k) * t));
    // Beyond 50, E1 is below 4e-24: the disturbance has not arrived.
    TRY(require_le(x, py::real(50.0),
                   "the pressure disturbance has not reached this radius yet (Ei argument above 50)"));
    Value coefficient = TRY((q * mu) / (((py::real(4.0) * py::real(pi_constant)) * k) * h));
    Value E1 = TRY(exponential_integral(x));
    Value dp = TRY(coefficient * E1);
    // Keeps the reported pressure p above zero.
    TRY(require_lt(dp, pi, "the drawdown exceeds the initial pressure"));
    Value p = TRY(pi - dp);
    return round_outputs(result_dict({{"dp", dp}, {"p", p}}));
}

// ---------------------------------------------------------------------------
// Paired data lists

PyResult paired_lists(const Value& lists) {
    const std::vector<Value> all = TRY(py::iter_values(lists));
    const char* const length_message = "the lists must have the same length (at least 2 points)";
    // Must come before all.front(), which is undefined on an empty vector.
    if (all.empty()) return require(false, length_message);
    const Value n = TRY(py::builtin_len(all.front()));
    bool shaped = TRY(py::op_le(py::integer(2), n));
    if (shaped) {
        // Every length is compared before the comparisons are combined.
        bool equal = true;
        // The comparison stands left of &&, so a mismatch found earlier does not skip the length
        // call on later lists.
        for (const Value& list : all) equal = py::op_eq(TRY(py::builtin_len(list)), n) && equal;
        shaped = equal;
    }
    TRY(require(shaped, length_message));
    // Finiteness is tested only after the shape, so lists that fail both report the length
    // message.
    for (const Value& list : all) {
        std::vector<Value> items = TRY(py::iter_values(list));
        TRY(require_finite(py::new_tuple(std::move(items))));
    }
    return py::none();
}

// ---------------------------------------------------------------------------
// Horner build-up analysis

PyResult horner_buildup(Value dt, Value pws, Value t_unit, Value p_unit, Value tp, Value q, Value mu, Value h) {
    TRY(paired_lists(py::tuple({dt, pws})));
    TRY(require_positive("tp, q, mu and h", {tp, q, mu, h}));
    // tp is a scalar in SI units, so the shut-in times must be brought to seconds before the two
    // are added. They must also be positive, since each one is a divisor in the Horner ratio.
    const std::vector<Value> times = TRY(converted(dt, time_units, t_unit));
    TRY(require_positive(py::str("the shut-in times"), py::new_tuple(times)));

    std::vector<Value> xs;
    xs.reserve(times.size());
    // Horner abscissa log10((tp + dt) / dt). With tp of 10 hours, dt of 1 hour gives log10(11) =
    // 1.041 and dt of 10 hours gives log10(2) = 0.301, so later points lie further left.
    for (const Value& shut_in : times) xs.push_back(TRY(math(pymath::MathFn::log10, (tp + shut_in) / shut_in)));
    const std::vector<Value> ys = TRY(converted(pws, pressure_units, p_unit));

    const Value n = TRY(py::builtin_len(py::new_list(xs)));
    TRY(require_le(py::integer(3), n, "at least three build-up points are needed"));
    const Value x_mean = TRY(mean(xs, n));
    const Value y_mean = TRY(mean(ys, n));
    const Value Sxx = TRY(centred_squares(xs, x_mean));
    TRY(require(zero_lt(Sxx), "the shut-in times must differ"));
    const Value Sxy = TRY(centred_products(xs, x_mean, ys, y_mean));

    // Late shut-in times have small abscissae, so a rising build-up has a
    // negative slope and a positive m.
    const Value slope = TRY(Sxy / Sxx);
    const Value m = TRY(-slope);
    TRY(require(zero_lt(m), "the build-up pressure must rise with shut-in time"));
    const Value ln10 = TRY(log(py::real(10.0)));
    // m is the pressure change per factor of ten in the Horner ratio; ln 10 converts it to the
    // natural-log slope q mu / (4 pi k h), which is then solved for k.
    const Value k = TRY(((q * mu) * ln10) / (((py::real(4.0) * py::real(pi_constant)) * m) * h));
    // Height of the fitted line at abscissa 0, where the Horner ratio is 1, which corresponds to
    // infinite shut-in time.
    const Value p_star = TRY(y_mean - slope * x_mean);
    return round_outputs(result_dict({{"m", m}, {"k", k}, {"p_star", p_star}}));
}

// ---------------------------------------------------------------------------
// Havlena-Odeh material balance

PyResult havlena_odeh_oil_in_place(Value F, Value Et, Value v_unit) {
    TRY(paired_lists(py::tuple({F, Et})));
    bool positive = true;
    for (const Value& e : TRY(py::iter_values(Et))) {
        positive = TRY(py::op_lt(py::integer(0), e));
        if (!positive) break;
    }
    if (positive) {
        for (const Value& f : TRY(py::iter_values(F))) {
            positive = TRY(py::op_lt(py::integer(0), f));
            if (!positive) break;
        }
    }
    TRY(require(positive, "F and Et must be positive"));

    // Least-squares slope of a line forced through the origin: sum(F Et) / sum(Et^2). For F = 2,
    // 4.2 and Et = 1, 2 this is (2 + 8.4) / 5 = 2.08. Points with large Et therefore weigh most.
    std::vector<Value> FE;
    for (const auto& [f, e] : TRY(zipped(F, Et))) FE.push_back(TRY(f * e));
    const Value sfe = TRY(sum_of(std::move(FE)));
    std::vector<Value> EE;
    for (const Value& e : TRY(py::iter_values(Et))) EE.push_back(TRY(e * e));
    const Value see = TRY(sum_of(std::move(EE)));
    Value N = TRY(sfe / see);
    // N is proportional to F, so converting once here equals converting every F beforehand.
    N = TRY(N * at(TRY(oil_volume_units()), v_unit));
    return round_outputs(result_dict({{"N", N}}));
}

PyResult havlena_odeh_gas_cap(Value F, Value Eo, Value Eg, Value v_unit) {
    TRY(paired_lists(py::tuple({F, Eo, Eg})));
    bool usable = true;
    for (const Value& e : TRY(py::iter_values(Eo))) {
        usable = TRY(py::op_lt(py::integer(0), e));
        if (!usable) break;
    }
    // The length of F stands for all three lists, because paired_lists has already found them
    // equal.
    if (usable) usable = TRY(py::op_le(py::integer(3), TRY(py::builtin_len(F))));
    TRY(require(usable, "Eo must be positive and at least three surveys are needed"));

    // Dividing the balance by Eo turns it into a line with Eg/Eo as x and F/Eo as y, which is why
    // Eo must be positive.
    std::vector<Value> xs;
    for (const auto& [g, o] : TRY(zipped(Eg, Eo))) xs.push_back(TRY(g / o));
    std::vector<Value> ys;
    for (const auto& [f, o] : TRY(zipped(F, Eo))) ys.push_back(TRY(f / o));
    const Value n = TRY(py::builtin_len(py::new_list(xs)));
    const Value x_mean = TRY(mean(xs, n));
    const Value y_mean = TRY(mean(ys, n));
    const Value Sxx = TRY(centred_squares(xs, x_mean));
    TRY(require(zero_lt(Sxx), "Eg/Eo must vary between surveys"));
    const Value Sxy = TRY(centred_products(xs, x_mean, ys, y_mean));
    const Value slope = TRY(Sxy / Sxx);
    const Value intercept = TRY(y_mean - slope * x_mean);
    // The intercept is also the divisor for m: an intercept of 100 and a slope of 50 give m = 0.5.
    TRY(require(zero_lt(intercept), "the fitted oil in place is not positive"));
    // The intercept is N and the slope N m, both in the unit of F, so m
    // does not depend on it.
    const Value N = TRY(intercept * at(TRY(oil_volume_units()), v_unit));
    const Value m = TRY(slope / intercept);
    return round_outputs(result_dict({{"N", N}, {"m", m}}));
}

// ---------------------------------------------------------------------------
// Gas-well back-pressure test

PyResult gas_well_backpressure(Value q, Value pwf, Value q_unit, Value p_unit, Value pr) {
    TRY(paired_lists(py::tuple({q, pwf})));
    TRY(require_positive("pr", {pr}));
    const std::vector<Value> rates = TRY(converted(q, rate_units, q_unit));
    const std::vector<Value> pressures = TRY(converted(pwf, pressure_units, p_unit));
    TRY(require_positive(py::str("the rates"), py::new_tuple(rates)));

    // Every pressure is tested before the results are looked at.
    std::vector<bool> in_range;
    in_range.reserve(pressures.size());
    for (const Value& p : pressures) {
        // A flowing pressure of 0 is allowed, but one equal to pr is not: pr^2 - p^2 has to stay
        // positive for the logarithm below. The pressures are already converted here, matching the
        // SI unit of pr.
        bool ok = TRY(py::op_le(py::integer(0), p));
        if (ok) ok = TRY(py::op_lt(p, pr));
        in_range.push_back(ok);
    }
    bool all_in_range = true;
    for (bool ok : in_range)
        if (!ok) {
            all_in_range = false;
            break;
        }
    TRY(require(all_in_range, "flowing pressures must lie between 0 and the reservoir pressure"));

    std::vector<Value> xs;
    xs.reserve(pressures.size());
    for (const Value& p : pressures) xs.push_back(TRY(math(pymath::MathFn::log10, pr * pr - p * p)));
    std::vector<Value> ys;
    ys.reserve(rates.size());
    for (const Value& rate : rates) ys.push_back(TRY(math(pymath::MathFn::log10, rate)));

    const Value count = TRY(py::builtin_len(py::new_list(xs)));
    const Value x_mean = TRY(mean(xs, count));
    const Value y_mean = TRY(mean(ys, count));
    const Value sxx = TRY(centred_squares(xs, x_mean));
    TRY(require(zero_lt(sxx), "the flowing pressures must differ"));
    const Value sxy = TRY(centred_products(xs, x_mean, ys, y_mean));
    // In logarithms the equation is log10 q = log10 C + n log10(pr^2 - pwf^2), so the slope is n
    // and the intercept log10 C.
    const Value n = TRY(sxy / sxx);
    const Value log10_C = TRY(y_mean - n * x_mean);
    bool fits = TRY(py::op_lt(py::real(0.3), n));
    if (fits) fits = TRY(py::op_lt(n, py::real(1.5)));
    TRY(require(fits,
                "the back-pressure exponent n falls outside 0.3 to 1.5: the data do not fit the back-pressure "
                "equation"));
    // The fitted line evaluated at a flowing pressure of 0, combined in logarithms before the
    // power is taken. With pr = 10, n = 1 and log10 C = -1 the exponent is -1 + 2 = 1 and the open
    // flow is 10.
    const Value aof = TRY(py::pow(py::real(10.0), TRY(log10_C + n * math(pymath::MathFn::log10, pr * pr))));
    return round_outputs(result_dict({{"n", n}, {"log10_C", log10_C}, {"AOF", aof}}));
}

// ---------------------------------------------------------------------------
// Gas p/z material balance

PyResult gas_pz_material_balance(Value p, Value z, Value Gp, Value p_unit, Value gp_unit) {
    TRY(paired_lists(py::tuple({p, z, Gp})));
    // Adding two runtime lists joins them, as in Python, so one check covers every pressure and
    // every z, the latter being divisors below.
    const Value p_and_z = TRY(p + z);
    TRY(require_positive(py::str("pressures and z"), p_and_z));
    const std::vector<Value> xs = TRY(converted(Gp, gas_volume_units, gp_unit));
    std::vector<Value> ys;
    for (const auto& [v, zf] : TRY(zipped(p, z))) {
        const Value factor = TRY(at(TRY(pressure_units()), p_unit));
        ys.push_back(TRY((v * factor) / zf));
    }
    const Value n = TRY(py::builtin_len(py::new_list(xs)));
    const Value x_mean = TRY(mean(xs, n));
    const Value y_mean = TRY(mean(ys, n));
    const Value Sxx = TRY(centred_squares(xs, x_mean));
    TRY(require(zero_lt(Sxx), "the cumulative productions must differ"));
    const Value Sxy = TRY(centred_products(xs, x_mean, ys, y_mean));
    const Value slope = TRY(Sxy / Sxx);
    const Value b = TRY(y_mean - slope * x_mean);
    // A negative slope together with a positive intercept makes G positive and rules out a
    // division by zero. With b = 300 and a slope of -2, G is 150.
    bool falls = TRY(py::op_lt(slope, py::integer(0)));
    if (falls) falls = TRY(py::op_lt(py::integer(0), b));
    TRY(require(falls, "p/z must fall as gas is produced"));
    // The line reaches p/z = 0 at the production G.
    const Value G = TRY((-b) / slope);
    return round_outputs(result_dict({{"G", G}, {"pz_initial", b}}));
}

} // namespace procedures
