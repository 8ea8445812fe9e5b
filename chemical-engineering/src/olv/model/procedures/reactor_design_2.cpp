#include "olv/model/procedures/reactor_design_2.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/model/procedures/reactor_checks.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"

#include <cstdint>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

PyResult log1p(const PyResult& x) { return math(pymath::MathFn::log1p, x); }
PyResult expm1(const PyResult& x) { return math(pymath::MathFn::expm1, x); }

// N is a whole count of tanks from 1 to 50. The engine coerces and bounds N
// for requests; this guards direct calls, where a Float N (even a whole one)
// is refused.
PyResult require_tank_count(const Value& N) {
    bool holds = false;
    if (N.is(py::Kind::Bool) || N.is(py::Kind::Int) || N.is(py::Kind::BigInt)) {
        holds = TRY(py::op_le(py::integer(1), N));
        if (holds) holds = TRY(py::op_le(N, py::integer(50)));
    }
    return require(py::boolean(holds), py::str("N must be a whole number of tanks from 1 to 50"));
}

// X = Da/(1 + Da) for a Damkohler number Da >= 0. A Da that overflowed to
// infinity stands for complete conversion: inf/inf would report NaN.
PyResult conversion_of(const Value& Da) {
    if (!py::truthy(TRY(math(pymath::MathFn::isfinite, Da)))) return py::real(1.0);
    return Da / (1.0 + Da);
}

} // namespace

// ---------------------------------------------------------------------------
// Batch reactors

PyResult batch_time_first_order(Value k, Value X) {
    TRY(require_positive("k", {k}));
    TRY(require_conversion(X));
    // ln(1/(1 - X)) as -log1p(-X): exact for small conversions.
    Value t = TRY(-log1p(-X) / k);
    return round_outputs(result_dict({{"t", t}}));
}

PyResult batch_time_second_order(Value k, Value CA0, Value X) {
    TRY(require_positive("k and CA0", {k, CA0}));
    TRY(require_conversion(X));
    Value a = TRY(k * CA0);
    Value b = TRY(1.0 - X);
    Value c = TRY(a * b);
    Value t = TRY(X / c);
    return round_outputs(result_dict({{"t", t}}));
}

PyResult batch_conversion_first_order(Value k, Value t) {
    TRY(require_positive("k", {k}));
    TRY(require_nonnegative("t", {t}));
    // 1 - exp(-k t) as -expm1(-k t), so a short time keeps its digits.
    Value e = TRY((-k) * t);
    Value X = TRY(-expm1(e));
    return round_outputs(result_dict({{"X", X}}));
}

PyResult batch_conversion_second_order(Value k, Value CA0, Value t) {
    TRY(require_positive("k and CA0", {k, CA0}));
    TRY(require_nonnegative("t", {t}));
    Value Da = TRY((k * CA0) * t);
    // X from Da rather than 1 - CA/CA0, which would cancel for small Da.
    Value X = TRY(conversion_of(Da));
    Value CA = TRY(CA0 / (1.0 + Da));
    return round_outputs(result_dict({{"X", X}, {"CA", CA}}));
}

// ---------------------------------------------------------------------------
// One stirred tank

PyResult cstr_conversion_first_order(Value v0, Value V, Value k) {
    TRY(require_positive("v0, V and k", {v0, V, k}));
    Value Da = TRY((k * V) / v0);
    Value X = TRY(conversion_of(Da));
    return round_outputs(result_dict({{"X", X}}));
}

PyResult cstr_conversion_second_order(Value v0, Value V, Value k, Value CA0) {
    TRY(require_positive("v0, V, k and CA0", {v0, V, k, CA0}));
    Value a = TRY(k * V);
    Value b = TRY(a / v0);
    Value c = TRY(b * CA0);
    // CA/CA0 = 2/(1 + sqrt(1 + 4 k tau CA0)): the positive root of
    // CA0 - CA = k tau CA^2 without subtracting nearly equal numbers.
    Value d = TRY(4.0 * c);
    Value e = TRY(1.0 + d);
    Value s = TRY(sqrt(e));
    Value g = TRY(1.0 + s);
    Value r = TRY(2.0 / g);
    Value X = TRY(1.0 - r);
    Value CA = TRY(CA0 * r);
    return round_outputs(result_dict({{"X", X}, {"CA", CA}}));
}

PyResult cstr_volume_first_order(Value v0, Value k, Value X) {
    TRY(require_positive("v0 and k", {v0, k}));
    TRY(require_conversion(X));
    Value tau = TRY(X / (k * (1.0 - X)));
    Value V = TRY(v0 * tau);
    return round_outputs(result_dict({{"V", V}, {"tau", tau}}));
}

PyResult cstr_volume_second_order(Value v0, Value k, Value CA0, Value X) {
    TRY(require_positive("v0, k and CA0", {v0, k, CA0}));
    TRY(require_conversion(X));
    Value kc = TRY(k * CA0);
    Value m = TRY(1 - X);
    Value p = TRY(py::pow(m, py::integer(2)));
    Value den = TRY(kc * p);
    Value tau = TRY(X / den);
    Value V = TRY(v0 * tau);
    return round_outputs(result_dict({{"V", V}, {"tau", tau}}));
}

// ---------------------------------------------------------------------------
// Equal stirred tanks in series

PyResult cstrs_in_series_first_order(Value v0, Value V, Value k, Value N) {
    TRY(require_positive("v0, V and k", {v0, V, k}));
    TRY(require_tank_count(N));
    Value a = TRY((k * V) / v0);
    // 1 - (1 + a)^(-N) as -expm1(-N log1p(a)): no cancellation for small a.
    Value L = TRY(log1p(a));
    Value q = TRY((-N) * L);
    Value e = TRY(expm1(q));
    Value X = TRY(-e);
    return round_outputs(result_dict({{"X", X}}));
}

PyResult cstrs_in_series_second_order(Value v0, Value V, Value k, Value CA0, Value N) {
    TRY(require_positive("v0, V, k and CA0", {v0, V, k, CA0}));
    TRY(require_tank_count(N));
    Value Da = TRY(((k * V) / v0) * CA0);
    // r is C/CA0 of the stream entering the next tank; each tank takes the
    // positive root of its balance C_prev - C = k tau C^2.
    Value r = py::real(1.0);
    const std::int64_t tanks = TRY(py::to_i64(N));
    for (std::int64_t i = 0; i < tanks; ++i) {
        // A stream without A leaves every later tank without A; going on
        // would multiply an overflowed 4 Da by 0 and report NaN.
        if (py::op_eq(r, py::integer(0))) break;
        Value t1 = TRY(2.0 * r);
        Value t2 = TRY(4.0 * Da);
        Value t3 = TRY(t2 * r);
        Value t4 = TRY(1.0 + t3);
        Value s = TRY(sqrt(t4));
        Value t6 = TRY(1.0 + s);
        r = TRY(t1 / t6);
    }
    Value X = TRY(1.0 - r);
    Value CA = TRY(CA0 * r);
    return round_outputs(result_dict({{"X", X}, {"CA", CA}}));
}

// ---------------------------------------------------------------------------
// Plug-flow reactor

PyResult pfr_conversion_first_order(Value v0, Value V, Value k) {
    TRY(require_positive("v0, V and k", {v0, V, k}));
    // -k tau formed as (-k V)/v0; tau itself is not needed.
    Value e = TRY(((-k) * V) / v0);
    Value X = TRY(-expm1(e));
    return round_outputs(result_dict({{"X", X}}));
}

} // namespace procedures
