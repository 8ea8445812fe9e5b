/*
 * Evaluates closed-form design equations for plug-flow, recycle, series-reaction and reversible
 * batch reactors, and reduces a sampled tracer curve to its moments. Each body first runs checks
 * that refuse unusable inputs, because later steps divide by these values or take logarithms of
 * them. The arithmetic then runs one runtime operation at a time, and TRY hands the first error
 * straight back to the caller. Results leave through result_dict and round_outputs, so rounding
 * touches the outputs and not the intermediate values. Only the tracer body needs the time-unit
 * table and the shared trapezoid integral.
 */
#include "olv/model/procedures/reactor_design_1.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/model/procedures/reactor_checks.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

// ---------------------------------------------------------------------------
// Residence-time distribution

// Seconds in one unit of the tracer sample times.
struct TimeUnit {
    const char* name;
    // Multiplier that turns a sample time into seconds: 2 in "min" becomes 120.
    double seconds;
};

constexpr TimeUnit time_units[] = {{"s", 1.0}, {"min", 60.0}, {"h", 3600.0}};

// Builds a new Dict on each call, keyed by unit name, for the lookup of t_unit in rtd_moments.
Value time_unit_table() {
    std::vector<std::pair<Value, Value>> entries;
    for (const TimeUnit& unit : time_units) entries.emplace_back(py::str(unit.name), py::real(unit.seconds));
    return py::new_dict(std::move(entries));
}

} // namespace

// ---------------------------------------------------------------------------
// Liquid-phase plug flow

PyResult pfr_volume_first_order(Value v0, Value k, Value X) {
    TRY(require_positive("v0 and k", {v0, k}));
    TRY(require_conversion(X));
    // V = -v0 ln(1 - X)/k. The logarithm is zero or negative, so negating v0 makes the volume come
    // out positive. With v0 = 2, k = 0.5 and X = 0.5, d is 1.386 and V is 2.773.
    Value a = TRY(-v0);
    Value b = TRY(-X);
    // log1p keeps the digits of small conversions that 1 - X would lose.
    Value c = TRY(math(pymath::MathFn::log1p, b));
    Value d = TRY(a * c);
    Value V = TRY(d / k);
    return round_outputs(result_dict({{"V", V}}));
}

// V = v0 X/(k CA0 (1 - X)). For v0 = 2, k = 0.5, CA0 = 4 and X = 0.5 this is 1/(2 * 0.5) = 1. The
// conversion check keeps 1 - X, and so the divisor, above zero.
PyResult pfr_volume_second_order(Value v0, Value k, Value CA0, Value X) {
    TRY(require_positive("v0, k and CA0", {v0, k, CA0}));
    TRY(require_conversion(X));
    Value t1 = TRY(v0 * X);
    Value t2 = TRY(k * CA0);
    Value t3 = TRY(1.0 - X);
    Value t4 = TRY(t2 * t3);
    Value V = TRY(t1 / t4);
    return round_outputs(result_dict({{"V", V}}));
}

PyResult pfr_conversion_second_order(Value v0, Value V, Value k, Value CA0) {
    TRY(require_positive("v0, V, k and CA0", {v0, V, k, CA0}));
    Value t1 = TRY(k * V);
    Value t2 = TRY(t1 / v0); // k tau
    Value D = TRY(t2 * CA0); // k tau CA0, the Damkoehler number
    Value s1 = TRY(1.0 + D);
    Value X = TRY(D / s1);
    // CA comes from CA0/(1 + D) rather than CA0 (1 - X), which would lose digits as X nears 1. The
    // sum repeats s1 in value, but runtime operations count as work steps, so merging the two
    // would change the count.
    Value s2 = TRY(1.0 + D);
    Value CA = TRY(CA0 / s2);
    return round_outputs(result_dict({{"X", X}, {"CA", CA}}));
}

// ---------------------------------------------------------------------------
// Gas-phase plug flow with a change of mole number

PyResult pfr_gas_volume_first_order(Value FA0, Value CA0, Value k, Value eps, Value X) {
    TRY(require_positive("FA0, CA0 and k", {FA0, CA0, k}));
    TRY(require_conversion(X));
    // Must follow require_conversion, since this check uses X without testing it.
    TRY(check_gas_pfr(eps, X));
    Value t1 = TRY(k * CA0);
    // V = a (-(1 + eps) ln(1 - X) - eps X). For eps = 1 and X = 0.5 the bracket is 1.386 - 0.5 =
    // 0.886; for eps = 0 it reduces to the constant-volume -ln(1 - X).
    Value a = TRY(FA0 / t1);
    Value t2 = TRY(1.0 + eps);
    Value b = TRY(-t2);
    Value t3 = TRY(-X);
    Value c = TRY(math(pymath::MathFn::log1p, t3));
    Value d = TRY(b * c);
    Value e = TRY(eps * X);
    Value f = TRY(d - e);
    Value V = TRY(a * f);
    return round_outputs(result_dict({{"V", V}}));
}

PyResult pfr_gas_volume_second_order(Value FA0, Value CA0, Value k, Value eps, Value X) {
    TRY(require_positive("FA0, CA0 and k", {FA0, CA0, k}));
    TRY(require_conversion(X));
    TRY(check_gas_pfr(eps, X));
    const Value two = py::integer(2);
    Value p = TRY(py::pow(CA0, two));
    Value q = TRY(k * p);
    // V = a (2 eps (1 + eps) ln(1 - X) + eps^2 X + (1 + eps)^2 X/(1 - X)), summed as u1, u2 and
    // u3. For eps = 1 and X = 0.5 that is -2.773 + 0.5 + 4 = 1.727; for eps = 0 only X/(1 - X)
    // remains.
    Value a = TRY(FA0 / q);
    Value t1 = TRY(2 * eps);
    Value t2 = TRY(1 + eps);
    Value t3 = TRY(t1 * t2);
    Value t4 = TRY(-X);
    Value c = TRY(math(pymath::MathFn::log1p, t4));
    Value u1 = TRY(t3 * c);
    Value t5 = TRY(py::pow(eps, two));
    Value u2 = TRY(t5 * X);
    Value s1 = TRY(u1 + u2);
    Value t6 = TRY(1 + eps);
    Value t7 = TRY(py::pow(t6, two));
    Value t8 = TRY(t7 * X);
    Value t9 = TRY(1 - X);
    Value u3 = TRY(t8 / t9);
    Value s2 = TRY(s1 + u3);
    Value V = TRY(a * s2);
    return round_outputs(result_dict({{"V", V}}));
}

// ---------------------------------------------------------------------------
// Series reactions

PyResult series_reaction_maximum(Value k1, Value k2, Value CA0) {
    TRY(require_positive("k1, k2 and CA0", {k1, k2, CA0}));
    // Rates within a relative 1e-9 of each other take the limit k1 = k2,
    // where the general formulas divide by a vanishing k2 - k1.
    Value d = TRY(py::builtin_abs(TRY(k1 - k2)));
    const Value rates[] = {k1, k2};
    Value m = TRY(py::builtin_min_max(rates, true));
    // The tolerance scales with the rates, so the choice of branch does not depend on their time
    // unit.
    const bool equal_rates = TRY(py::op_le(d, TRY(1e-9 * m)));
    Value t_max;
    Value CB_max;
    if (equal_rates) {
        Value k = TRY(0.5 * (k1 + k2));
        t_max = TRY(1.0 / k);
        // As k2 approaches k1, (k1/k2)^(k2/(k2 - k1)) tends to 1/e, hence the division by e.
        CB_max = TRY(CA0 / 2.718281828459045);
    } else {
        // Works for either rate being larger, because L and k2 - k1 change sign together. With k1
        // = 2, k2 = 1 and CA0 = 1, t_max = -0.693/-1 = 0.693 and CB_max = 2^-1 = 0.5.
        Value r = TRY(k2 / k1);
        Value L = TRY(log(r));
        t_max = TRY(L / (k2 - k1));
        Value base = TRY(k1 / k2);
        Value exponent = TRY(k2 / (k2 - k1));
        Value p = TRY(py::pow(base, exponent));
        CB_max = TRY(CA0 * p);
    }
    Value CA = TRY(CA0 * TRY(exp((-k1) * t_max)));
    // The balance CA + CB + CC = CA0 assumes a feed of pure A. In the example above CA =
    // exp(-1.386) = 0.25, leaving CC = 0.25.
    Value CC = TRY((CA0 - CA) - CB_max);
    return round_outputs(result_dict({{"t_max", t_max}, {"CB_max", CB_max}, {"CA", CA}, {"CC", CC}}));
}

// ---------------------------------------------------------------------------
// Residence-time distribution moments

PyResult rtd_moments(Value t, Value C, Value t_unit) {
    // The length test on 3 <= len(t) runs only for lists of equal length.
    bool lengths_ok = py::op_eq(TRY(py::builtin_len(t)), TRY(py::builtin_len(C)));
    if (lengths_ok) lengths_ok = TRY(py::op_le(py::integer(3), TRY(py::builtin_len(t))));
    TRY(require(lengths_ok, "t and C need the same number of points (at least 3)"));

    // Converting the times first puts t_mean in seconds and variance in seconds squared, whatever
    // the input unit.
    Value factor = TRY(at(time_unit_table(), t_unit));
    std::vector<Value> seconds;
    for (const Value& ti : TRY(py::iter_values(t))) seconds.push_back(TRY(ti * factor));
    const Value ts = py::new_list(std::move(seconds));

    // Each test compares every entry before it decides, as building the list
    // of comparisons would (the work steps count them all).
    bool increasing = true;
    // Pairs each time with its successor. The comparison is strict, so a repeated time is refused
    // too.
    for (const auto& [a, b] : TRY(zipped(ts, TRY(py::get_slice(ts, 1, std::nullopt)))))
        increasing = TRY(py::op_lt(a, b)) && increasing;
    TRY(require(increasing, "times must increase"));

    const std::vector<Value> concentrations = TRY(py::iter_values(C));
    bool usable = true;
    for (const Value& c : concentrations) usable = TRY(py::op_le(py::integer(0), c)) && usable;
    if (usable) {
        // One positive entry among nonnegative ones, over increasing times, makes the area
        // positive; the moments below divide by it.
        bool any_positive = false;
        for (const Value& c : concentrations) any_positive = TRY(py::op_lt(py::integer(0), c)) || any_positive;
        usable = any_positive;
    }
    TRY(require(usable, "tracer concentrations must be zero or positive, not all zero"));

    // Binds the times once, so the area and both moments are integrated over the same grid.
    const Value integral = make_rtd_integral(ts);
    const std::vector<std::pair<Value, Value>> samples = TRY(zipped(ts, C));

    Value area = TRY(py::call1(integral, C));
    std::vector<Value> first_moment;
    for (const auto& [ti, ci] : samples) first_moment.push_back(TRY(ti * ci));
    // The mean has to exist before the second moment, which is taken about it. For times 0, 1, 2 s
    // and C = 1, 2, 1 the area is 3, t_mean is 3/3 = 1, variance is 1/3 and N_tanks is 3.
    Value t_mean = TRY(TRY(py::call1(integral, py::new_list(std::move(first_moment)))) / area);
    std::vector<Value> second_moment;
    for (const auto& [ti, ci] : samples)
        second_moment.push_back(TRY(TRY(py::pow(TRY(ti - t_mean), py::integer(2))) * ci));
    Value variance = TRY(TRY(py::call1(integral, py::new_list(std::move(second_moment)))) / area);
    // Guards the division below. C = 0, 1, 0 at times 0, 1, 2 passes the earlier tests yet has
    // zero variance, as its only nonzero sample sits at the mean.
    TRY(require_lt(py::integer(0), variance, "the tracer response has no spread"));

    Value N_tanks = TRY((t_mean * t_mean) / variance);
    return round_outputs(result_dict({{"t_mean", t_mean}, {"variance", variance}, {"N_tanks", N_tanks}}));
}

// ---------------------------------------------------------------------------
// Plug flow with recycle

// Beyond this exponent exp() nears the largest double (it overflows past
// about 709.78).
constexpr double large_exponent = 700.0;

PyResult recycle_reactor_first_order(Value v0, Value V, Value k, Value R) {
    TRY(require_positive("v0, V and k", {v0, V, k}));
    TRY(require_finite({R}));
    bool in_range = TRY(py::op_le(py::integer(0), R));
    if (in_range) in_range = TRY(py::op_le(R, py::real(10000.0)));
    TRY(require(in_range, "the recycle ratio R must be zero or positive"));
    // k tau/(R + 1) = ln[(1 + R(1 - X))/((R + 1)(1 - X))] solved for X:
    // X = 1 - 1/((R + 1) E - R) with E = exp(k tau/(R + 1)).
    Value a = TRY(k * V);
    a = TRY(a / v0);
    Value b = TRY(R + 1.0);
    a = TRY(a / b);
    Value b2 = TRY(R + 1.0);
    Value q;
    // Below the limit E stays under about 1.02e304, and with R at most 10000 the product (R + 1) E
    // still fits a double. Raising either bound could overflow it. For k V/v0 = 2 and R = 1, a =
    // 1, q = 1/(2 * 2.718 - 1) = 0.225 and X = 0.775.
    if (TRY(py::op_lt(a, py::real(large_exponent)))) {
        Value E = TRY(exp(a));
        q = TRY(b2 * E);
        q = TRY(q - R);
        q = TRY(1.0 / q);
    } else {
        // A fast reaction in a large reactor: E is beyond the doubles, but
        // 1/((R + 1) E - R) = e/((R + 1) - R e) with e = 1/E is not, and it
        // leaves X = 1 to every shown digit.
        Value e = TRY(exp(TRY(-a)));
        // If e underflows to zero the divisor is still R + 1, at least 1, so q is 0 and X is 1.
        q = TRY(e / TRY(b2 - TRY(R * e)));
    }
    Value X = TRY(1.0 - q);
    return round_outputs(result_dict({{"X", X}}));
}

// ---------------------------------------------------------------------------
// Reversible first-order batch reaction

PyResult reversible_first_order_batch(Value k1, Value k2, Value CA0, Value CB0, Value t) {
    TRY(require_positive("k1 and k2", {k1, k2}));
    // CA0 must be strictly positive because both conversions divide by it, whereas CB0 and t may
    // be zero.
    TRY(require_positive("CA0", {CA0}));
    TRY(require_nonnegative("CB0 and t", {CB0, t}));
    Value total = TRY(CA0 + CB0);
    Value num = TRY(k2 * total);
    Value s = TRY(k1 + k2);
    Value C_Ae = TRY(num / s);
    // Distance from equilibrium, which decays as exp(-(k1 + k2) t). It is negative when the charge
    // starts beyond equilibrium, and then X_eq is negative: k1 = 3, k2 = 1, CA0 = 1 and CB0 = 7
    // give C_Ae = 2 and X_eq = -1.
    Value dA = TRY(CA0 - C_Ae);
    Value s2 = TRY(k1 + k2);
    Value n = TRY(-s2);
    Value x = TRY(n * t);
    Value e = TRY(exp(x));
    Value p = TRY(dA * e);
    Value CA = TRY(C_Ae + p);
    // One A turns into one B, so the total stays fixed and CB follows by difference.
    Value CB = TRY(total - CA);
    Value X = TRY(1.0 - TRY(CA / CA0));
    Value X_eq = TRY(1.0 - TRY(C_Ae / CA0));
    return round_outputs(result_dict({{"CA", CA}, {"CB", CB}, {"X", X}, {"X_eq", X_eq}}));
}

} // namespace procedures
