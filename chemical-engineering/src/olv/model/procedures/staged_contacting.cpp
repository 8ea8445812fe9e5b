#include "olv/model/procedures/staged_contacting.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/pyfmt.hpp"
#include "olv/runtime/pymath/pymath.hpp"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::Kind;
using py::PyResult;
using py::Value;

// Python's `a < b < c ...`: left to right, stopping at the first false link.
template <class N>
py::Expected<bool> ascending(std::initializer_list<N> chain, bool strict) {
    const N* previous = nullptr;
    for (const N& v : chain) {
        if (previous) {
            bool holds = strict ? TRY(py::op_lt(*previous, v)) : TRY(py::op_le(*previous, v));
            if (!holds) return false;
        }
        previous = &v;
    }
    return true;
}

// isinstance(x, int): a Bool counts, as in Python.
bool is_integer(const Value& x) { return x.is(Kind::Bool) || x.is(Kind::Int) || x.is(Kind::BigInt); }

bool all_floats(std::initializer_list<Value> values) {
    for (const Value& v : values)
        if (!v.is(Kind::Float)) return false;
    return true;
}

// The formulas below are written once for runtime values and for Counted
// doubles (taken when every operand is a Float): the same operations in the
// same order, so the same result, error and work steps. An operation whose
// two operands are operations of their own takes them side by side, as the
// runtime evaluates them.

// -5 <= q <= 5, the lower bound the negated integer 5.
template <class N>
py::Expected<bool> feed_quality_in_range(const N& q) {
    const N low = TRY(-number<N>(5));
    return ascending<N>({low, q, number<N>(5)}, false);
}

const char* const feed_quality_message = "the feed quality q must lie between -5 and 5";

// The binary-column domain; `xB` absent when the body has no bottoms
// composition to check.
template <class N>
PyResult binary_column_checks(const N& alpha, const N& zF, const N& xD, const N& q, const N* xB) {
    TRY(require_finite({alpha, zF, xD, q}));
    TRY(require_lt(number<N>(1.0), alpha, "the relative volatility alpha must exceed 1"));
    TRY(require(ascending<N>({number<N>(0), zF, xD, number<N>(1)}, true),
                "the compositions must satisfy 0 < zF < xD < 1"));
    if (xB)
        TRY(require(ascending<N>({number<N>(0), *xB, zF}, true), "the bottoms composition must satisfy 0 < xB < zF"));
    TRY(require(feed_quality_in_range(q), feed_quality_message));
    return py::none();
}

// xB unless it is None.
const Value* bottoms(const Value& xB) { return py::op_is(xB, py::none()) ? nullptr : &xB; }
const py::Counted* bottoms(const py::Counted& xB) { return &xB; }

// ---------------------------------------------------------------------------
// Underwood's feed equation and its root

// Bisection on a feed function that rises through the bracket [lo, hi]:
// halves until the midpoint no longer lies strictly inside (in doubles) or
// until `cap` halvings, then gives the last midpoint.
template <class N, class Feed>
py::Result<N> bisect_rising(const Feed& f, N lo, N hi, int cap) {
    for (int i = 0; i < cap; ++i) {
        N mid = TRY(0.5 * (lo + hi));
        if (TRY(py::op_le(mid, lo))) break;
        if (TRY(py::op_le(hi, mid))) break;
        const N fm = TRY(f(mid));
        if (TRY(py::op_lt(number<N>(0), fm))) hi = std::move(mid);
        else lo = std::move(mid);
    }
    return py::settled(0.5 * (lo + hi));
}

// alpha zF/(alpha - theta) + (1 - zF)/(1 - theta) - (1 - q): the
// two-component feed equation at theta.
template <class N>
py::Result<N> binary_feed(const N& alpha, const N& zF, const N& q, const N& theta) {
    const N light = TRY(py::side_by_side(alpha * zF, alpha - theta, std::divides<>{}));
    const N heavy = TRY(py::side_by_side(1 - zF, 1 - theta, std::divides<>{}));
    const N sum = TRY(light + heavy);
    return TRY(sum - (1 - q));
}

// The root of the binary feed equation between 1 and alpha: the function is
// negative just above 1 and positive just below alpha, so the bracket
// always holds it.
template <class N>
py::Result<N> binary_underwood_theta(const N& alpha, const N& zF, const N& q) {
    const auto feed = [&](const N& theta) { return binary_feed(alpha, zF, q, theta); };
    return bisect_rising(feed, number<N>(1.0), alpha, 2000);
}

// R_min from Underwood's second equation at the root.
template <class N>
py::Result<N> underwood_rmin(const N& alpha, const N& zF, const N& xD, const N& q) {
    N theta;
    if constexpr (std::same_as<N, Value>) {
        // The root in doubles when its operands are Floats.
        if (native_loops() && all_floats({alpha, zF, q})) {
            theta = to_value(TRY(binary_underwood_theta<py::Counted>(alpha.as_float(), zF.as_float(), q.as_float())));
        } else {
            theta = TRY(binary_underwood_theta(alpha, zF, q));
        }
    } else {
        theta = TRY(binary_underwood_theta(alpha, zF, q));
    }
    const N light = TRY(py::side_by_side(alpha * xD, alpha - theta, std::divides<>{}));
    const N heavy = TRY(py::side_by_side(1 - xD, 1 - theta, std::divides<>{}));
    return light + heavy - 1.0;
}

// sum(a z/(a - theta)) - (1 - q) over the pairs of zip(alpha, z), the terms
// kept between calls.
template <class N>
py::Result<N> underwood_feed(std::span<const std::pair<N, N>> pairs, const N& q, const N& theta,
                             std::vector<N>& terms) {
    terms.clear();
    for (const auto& [a, zi] : pairs) terms.push_back(TRY(py::side_by_side(a * zi, a - theta, std::divides<>{})));
    const N sum = TRY(sum_terms(terms));
    return TRY(sum - (1 - q));
}

template <class N>
py::Result<N> underwood_theta(std::span<const std::pair<N, N>> pairs, const N& q, const N& low, const N& high) {
    std::vector<N> terms;
    const auto feed = [&](const N& theta) { return underwood_feed(pairs, q, theta, terms); };
    return bisect_rising(feed, low, high, 3000);
}

PyResult underwood_root(const Value& alpha, const Value& z, const Value& q, const Value& low, const Value& high) {
    if (native_loops() && all_floats({q, low, high})) {
        const auto alphas = float_items(alpha);
        const auto zs = alphas ? float_items(z) : std::nullopt;
        if (zs) {
            std::vector<std::pair<py::Counted, py::Counted>> pairs;
            for (std::size_t k = 0; k < std::min(alphas->size(), zs->size()); ++k)
                pairs.emplace_back((*alphas)[k], (*zs)[k]);
            return to_value(TRY(underwood_theta<py::Counted>(pairs, q.as_float(), low.as_float(), high.as_float())));
        }
    }
    const auto pairs = TRY(zipped(alpha, z));
    return underwood_theta<Value>(pairs, q, low, high);
}

// ---------------------------------------------------------------------------
// McCabe-Thiele construction

// The equilibrium vapour over liquid x: alpha x / (1 + (alpha - 1) x).
template <class N>
[[gnu::always_inline]] inline py::Result<N> equilibrium_y(const N& alpha, const N& x) {
    const N top = TRY(alpha * x);
    const N bottom = TRY(1 + (alpha - 1) * x);
    return TRY(top / bottom);
}

// The liquid in equilibrium with vapour y: y / (alpha - (alpha - 1) y).
template <class N>
[[gnu::always_inline]] inline py::Result<N> equilibrium_x(const N& alpha, const N& y) {
    const N bottom = TRY(alpha - (alpha - 1) * y);
    return TRY(y / bottom);
}

template <class N>
struct OperatingLines {
    N a; // rectifying slope R/(R + 1)
    N b; // rectifying intercept xD/(R + 1)
    N xi; // where the rectifying line meets the q-line
    N yi;
    N s; // stripping slope, through (xB, xB) and (xi, yi)
};

template <class N>
py::Expected<OperatingLines<N>> operating_lines(const N& alpha, const N& zF, const N& xD, const N& xB, const N& q,
                                                const N& R) {
    OperatingLines<N> lines;
    lines.a = TRY(R / (R + 1.0));
    lines.b = TRY(xD / (R + 1.0));
    const N offset = TRY(py::builtin_abs(TRY(q - 1.0)));
    if (TRY(py::op_lt(offset, number<N>(1e-15)))) {
        // A saturated-liquid feed: the q-line is vertical at zF.
        lines.xi = zF;
    } else {
        const N numerator = TRY(lines.b + zF / (q - 1.0));
        const N denominator = TRY(q / (q - 1.0) - lines.a);
        lines.xi = TRY(numerator / denominator);
    }
    lines.yi = TRY(lines.a * lines.xi + lines.b);
    bool meets = TRY(ascending<N>({xB, lines.xi, xD}, true));
    if (meets) meets = TRY(py::op_lt(lines.yi, TRY(equilibrium_y(alpha, lines.xi))));
    TRY(require(meets, "the operating lines must meet below the equilibrium curve (R above R_min)"));
    lines.s = TRY(py::side_by_side(lines.yi - xB, lines.xi - xB, std::divides<>{}));
    return lines;
}

const char* const too_many_stages = "more than 400 stages: the reflux ratio is too close to the minimum";

// The stages stepped off from the top stage's liquid x, counted from 1: each
// takes its vapour from the operating line above or below the feed point and
// its liquid in equilibrium with that vapour.
template <class N>
py::Result<N> step_stages(const N& alpha, const N& xB, N x, const OperatingLines<N>& lines) {
    N n = number<N>(1);
    while (TRY(py::op_lt(xB, x))) {
        const N y = TRY(TRY(py::op_lt(lines.xi, x)) ? lines.a * x + lines.b : xB + lines.s * (x - xB));
        x = TRY(equilibrium_x(alpha, y));
        n = TRY(n + 1);
        TRY(require_le(n, number<N>(400), too_many_stages));
    }
    return n;
}

// The stage count as the Int the runtime counts it in.
const Value& stage_count(const Value& n) { return n; }
Value stage_count(py::Counted n) { return py::integer(static_cast<std::int64_t>(n.value())); }

template <class N>
PyResult minimum_reflux(const N& alpha, const N& zF, const N& xD, const N& q) {
    TRY(binary_column_checks<N>(alpha, zF, xD, q, nullptr));
    const N Rmin = TRY(underwood_rmin(alpha, zF, xD, q));
    TRY(require_lt(number<N>(0), Rmin,
                   "the feed is richer than the distillate at the pinch: no minimum reflux exists"));
    return round_outputs(result_dict({{"Rmin", to_value(Rmin)}}));
}

template <class N>
PyResult mccabe_thiele(const N& alpha, const N& zF, const N& xD, const N& xB, const N& q, const N& R) {
    TRY(binary_column_checks(alpha, zF, xD, q, bottoms(xB)));
    TRY(require_finite({R}));
    const N Rmin = TRY(underwood_rmin(alpha, zF, xD, q));

    // A small margin above R_min keeps the stepping away from the pinch.
    bool above = TRY(py::op_lt(TRY(Rmin * (1 + 1e-6)), R));
    if (above) above = TRY(py::op_lt(number<N>(0), R));
    if (above) {
        // Joining the refusal's text is a runtime step, counted whether or not
        // the refusal is given; the text itself is built only for a refusal.
        TRY(one_step<N>());
    } else {
        const Value message = TRY(py::str("the reflux ratio must exceed the minimum reflux ratio ") +
                                  TRY(pyfmt::format_value(to_value(Rmin), ".6g")));
        TRY(require(py::boolean(above), message));
    }

    const OperatingLines<N> lines = TRY(operating_lines(alpha, zF, xD, xB, q, R));

    // The top stage's liquid is in equilibrium with the distillate vapour
    // (total condenser); every further stage takes its vapour from the
    // operating line above or below the feed point.
    const N x = TRY(equilibrium_x(alpha, xD));
    if constexpr (std::same_as<N, Value>) {
        // The stepping in doubles when its operands are Floats.
        if (native_loops() && all_floats({alpha, xB, x, lines.a, lines.b, lines.xi, lines.s})) {
            const OperatingLines<py::Counted> counted{lines.a.as_float(), lines.b.as_float(), lines.xi.as_float(),
                                                      lines.yi.as_float(), lines.s.as_float()};
            const py::Counted n =
                TRY(py::settled(step_stages<py::Counted>(alpha.as_float(), xB.as_float(), x.as_float(), counted)));
            return round_outputs(result_dict({{"N", stage_count(n)}, {"Rmin", Rmin}}));
        }
    }
    const N n = TRY(py::settled(step_stages(alpha, xB, x, lines)));
    return round_outputs(result_dict({{"N", stage_count(n)}, {"Rmin", to_value(Rmin)}}));
}

} // namespace

// ---------------------------------------------------------------------------
// Binary columns

PyResult check_binary_column(Value alpha, Value zF, Value xD, Value q, Value xB) {
    return binary_column_checks(alpha, zF, xD, q, bottoms(xB));
}

PyResult binary_underwood_rmin(Value alpha, Value zF, Value xD, Value q) {
    if (native_loops() && all_floats({alpha, zF, xD, q}))
        return to_value(TRY(
            py::settled(underwood_rmin<py::Counted>(alpha.as_float(), zF.as_float(), xD.as_float(), q.as_float()))));
    return underwood_rmin(alpha, zF, xD, q);
}

// A feed composition within rounding of 0 or 1 puts the Underwood root on a
// relative volatility, where its terms divide by zero.
static const char* const underwood_beyond_doubles =
    "the Underwood root falls on a relative volatility within the precision of the numbers (the feed is too near "
    "pure): check zF, q and alpha";

PyResult binary_minimum_reflux(Value alpha, Value zF, Value xD, Value q) {
    if (native_loops() && all_floats({alpha, zF, xD, q}))
        return explaining_float_failures(minimum_reflux<py::Counted>(alpha.as_float(), zF.as_float(), xD.as_float(),
                                                                     q.as_float()),
                                         underwood_beyond_doubles);
    return explaining_float_failures(minimum_reflux(alpha, zF, xD, q), underwood_beyond_doubles);
}

PyResult mccabe_thiele_stages(Value alpha, Value zF, Value xD, Value xB, Value q, Value R) {
    if (native_loops() && all_floats({alpha, zF, xD, xB, q, R}))
        return explaining_float_failures(mccabe_thiele<py::Counted>(alpha.as_float(), zF.as_float(), xD.as_float(),
                                                                    xB.as_float(), q.as_float(), R.as_float()),
                                         underwood_beyond_doubles);
    return explaining_float_failures(mccabe_thiele(alpha, zF, xD, xB, q, R), underwood_beyond_doubles);
}

PyResult fenske_minimum_stages(Value alpha, Value xD, Value xB) {
    TRY(require_finite({alpha, xD, xB}));
    TRY(require_lt(py::real(1.0), alpha, "the relative volatility alpha must exceed 1"));
    TRY(require(ascending({py::integer(0), xB, xD, py::integer(1)}, true),
                "the compositions must satisfy 0 < xB < xD < 1"));
    Value top = TRY(xD / (1 - xD));
    Value bottom = TRY((1 - xB) / xB);
    Value separation = TRY(log(top * bottom));
    Value Nmin = TRY(separation / log(alpha));
    return round_outputs(result_dict({{"Nmin", Nmin}, {"Nmin_trays", TRY(Nmin - 1.0)}}));
}

// A key within rounding of absent from the feed puts the root on its
// relative volatility, where the terms divide by zero.
static const char* const underwood_key_too_scarce =
    "the Underwood root falls on a key's relative volatility within the precision of the numbers (a key is too "
    "scarce in the feed): check z, q and alpha";

// Underwood's root between the keys and the minimum reflux from the
// distillate at it.
static PyResult underwood_reflux(const Value& alpha, const Value& z, const Value& xD, const Value& q,
                                 const Value& alpha_HK, const Value& alpha_LK) {
    Value theta = TRY(underwood_root(alpha, z, q, alpha_HK, alpha_LK));
    std::vector<Value> terms;
    for (auto& [a, x] : TRY(zipped(alpha, xD))) terms.push_back(TRY((a * x) / (a - theta)));
    Value Rmin = TRY(TRY(py::sum_values(terms)) - 1.0);
    TRY(require_lt(py::integer(0), Rmin, "no positive minimum reflux for this distillate"));
    return round_outputs(result_dict({{"theta", theta}, {"Rmin", Rmin}}));
}

PyResult multicomponent_underwood(Value alpha, Value z, Value xD, Value q, Value lk, Value hk) {
    Value n = TRY(py::builtin_len(alpha));
    bool sized = TRY(ascending({py::integer(2), n, py::integer(10)}, false));
    if (sized) sized = py::op_eq(TRY(py::builtin_len(z)), n);
    if (sized) sized = py::op_eq(TRY(py::builtin_len(xD)), n);
    TRY(require(sized, "alpha, z and xD need one entry per component (2 to 10)"));

    bool keys = is_integer(lk) && is_integer(hk);
    if (keys) keys = TRY(ascending({py::integer(1), lk, n}, false));
    if (keys) keys = TRY(ascending({py::integer(1), hk, n}, false));
    if (keys) keys = !py::op_eq(lk, hk);
    TRY(require(keys, "lk and hk are component numbers (1 to n)"));

    for (const Value& a : TRY(py::iter_values(alpha))) {
        bool positive = py::truthy(TRY(pymath::call_math(pymath::MathFn::isfinite, a)));
        if (positive) positive = TRY(py::op_lt(py::integer(0), a));
        TRY(require(positive, "every relative volatility must be positive"));
    }
    TRY(check_fractions("z", z, 1e-6));
    TRY(check_fractions("xD", xD, 1e-6));
    TRY(require(feed_quality_in_range(q), feed_quality_message));

    Value alpha_LK = TRY(at(alpha, TRY(lk - 1)));
    Value alpha_HK = TRY(at(alpha, TRY(hk - 1)));
    TRY(require_lt(alpha_HK, alpha_LK, "the light key must be more volatile than the heavy key"));

    // Every entry is tested before the verdict, as the list is built first.
    std::vector<bool> between;
    for (const Value& a : TRY(py::iter_values(alpha))) between.push_back(TRY(ascending({alpha_HK, a, alpha_LK}, true)));
    bool adjacent = true;
    for (bool b : between) adjacent = adjacent && !b;
    TRY(require(adjacent, "the keys must be adjacent in volatility (no component between them)"));
    const Value distinct = TRY(py::builtin_set(alpha));
    const Value n_distinct = TRY(py::builtin_len(distinct));
    TRY(require(py::op_eq(n_distinct, n), "relative volatilities must be distinct"));

    // The root between the keys' volatilities lies between the poles of
    // their feed terms; a key absent from the feed has no pole there, and
    // the root runs onto its volatility.
    bool both_keys = TRY(py::op_lt(py::integer(0), TRY(at(z, TRY(lk - 1)))));
    if (both_keys) both_keys = TRY(py::op_lt(py::integer(0), TRY(at(z, TRY(hk - 1)))));
    TRY(require(both_keys, "the feed must contain both keys: z of components lk and hk must exceed 0"));

    return explaining_float_failures(underwood_reflux(alpha, z, xD, q, alpha_HK, alpha_LK), underwood_key_too_scarce);
}

// ---------------------------------------------------------------------------
// Countercurrent cascades

PyResult check_stage_count(const Value& N, const Value& factors) {
    bool whole = is_integer(N);
    if (whole) whole = TRY(py::op_le(py::integer(1), N));
    if (whole) whole = TRY(py::op_le(N, py::integer(200)));
    TRY(require(whole, "N must be a whole number of stages from 1 to 200"));
    Value checked = py::new_tuple(TRY(py::iter_values(factors)));
    TRY(require_positive(py::str("the factors and slopes"), checked));
    return py::none();
}

PyResult kremser_fraction(const Value& A, const Value& N) {
    Value d = TRY(py::builtin_abs(TRY(A - 1.0)));
    if (TRY(py::op_le(d, py::real(1e-12)))) return N / (N + 1.0);
    Value numerator = TRY(TRY(py::op_pow(A, TRY(N + 1))) - A);
    Value denominator = TRY(TRY(py::op_pow(A, TRY(N + 1))) - 1.0);
    return numerator / denominator;
}

// The Kremser fraction of an absorber or stripper. Many stages of a large
// factor take A^(N + 1) beyond the doubles, but the same fraction over
// A^-(N + 1), (1 - A^-N)/(1 - A^-(N + 1)), is not, and it leaves the whole
// solute absorbed (or stripped) to every shown digit.
static PyResult stage_fraction(const Value& A, const Value& N) {
    PyResult f = kremser_fraction(A, N);
    if (f || f.error().kind != py::ErrorKind::Overflow) return f;
    Value inverse = TRY(py::op_pow(A, TRY(-TRY(N + 1))));
    return TRY(1.0 - TRY(A * inverse)) / TRY(1.0 - inverse);
}

PyResult kremser_absorber(Value N, Value A, Value m, Value y_in, Value x_in) {
    TRY(check_stage_count(N, py::tuple({A, m})));
    TRY(require_nonnegative("the compositions", {y_in, x_in}));
    const Value y_equilibrium = TRY(m * x_in);
    TRY(require_lt(y_equilibrium, y_in,
                   "no absorption: the entering gas is not richer than equilibrium with the entering liquid"));
    Value f = TRY(stage_fraction(A, N));
    Value driving = TRY(y_in - m * x_in);
    Value y_out = TRY(y_in - f * driving);
    Value recovery = TRY((y_in - y_out) / y_in);
    return round_outputs(result_dict({{"y_out", y_out}, {"recovery", recovery}}));
}

PyResult kremser_stripper(Value N, Value S, Value m, Value x_in, Value y_in) {
    TRY(check_stage_count(N, py::tuple({S, m})));
    TRY(require_nonnegative("the compositions", {y_in, x_in}));
    const Value x_equilibrium = TRY(y_in / m);
    TRY(require_lt(x_equilibrium, x_in,
                   "no stripping: the entering liquid is not richer than equilibrium with the entering gas"));
    Value f = TRY(stage_fraction(S, N));
    Value driving = TRY(x_in - y_in / m);
    Value x_out = TRY(x_in - f * driving);
    Value recovery = TRY((x_in - x_out) / x_in);
    return round_outputs(result_dict({{"x_out", x_out}, {"recovery", recovery}}));
}

PyResult absorber_transfer_units(Value y1, Value y2, Value x2, Value m, Value A, Value HOG) {
    TRY(require_positive("m, A and HOG", {m, A, HOG}));
    TRY(require_nonnegative("the compositions", {y1, y2, x2}));
    bool ordered = TRY(py::op_lt(y2, y1));
    if (ordered) ordered = TRY(py::op_lt(TRY(m * x2), y2));
    TRY(require(ordered,
                "need y1 > y2 > m x2 (gas in richer than gas out, which is above equilibrium with the "
                "entering liquid)"));
    // The liquid leaving at the bottom, from the solute balance with
    // L/V = A m; the operating line must stay above equilibrium there.
    Value x1 = TRY(x2 + (y1 - y2) / (A * m));
    const Value y1_equilibrium = TRY(m * x1);
    TRY(require_lt(y1_equilibrium, y1,
                   "the operating line crosses the equilibrium line: the separation is impossible at this A"));
    Value NOG;
    if (TRY(py::op_le(TRY(py::builtin_abs(TRY(A - 1.0))), py::real(1e-12)))) {
        // Parallel operating and equilibrium lines: the limit of Colburn's
        // equation.
        Value span = TRY(y1 - y2);
        NOG = TRY(span / (y2 - m * x2));
    } else {
        Value r = TRY(1.0 / A);
        Value scaled = TRY((1 - r) * (y1 - m * x2));
        Value s = TRY(scaled / (y2 - m * x2) + r);
        Value ln_s = TRY(log(s));
        NOG = TRY(ln_s / (1 - r));
    }
    Value Z = TRY(HOG * NOG);
    return round_outputs(result_dict({{"NOG", NOG}, {"Z", Z}}));
}

PyResult crosscurrent_extraction(Value F, Value S, Value K, Value N, Value XF) {
    TRY(check_stage_count(N, py::tuple({F, S, K})));
    TRY(require_positive("XF", {XF}));
    // Each stage receives the full S of fresh solvent.
    Value E = TRY(K * S / F);
    Value XN = TRY(XF / TRY(py::op_pow(TRY(1.0 + E), N)));
    Value recovery = TRY(1.0 - XN / XF);
    return round_outputs(result_dict({{"XN", XN}, {"recovery", recovery}}));
}

PyResult countercurrent_extraction(Value F, Value S, Value K, Value N, Value XF, Value YS) {
    TRY(check_stage_count(N, py::tuple({F, S, K})));
    TRY(require_nonnegative("the solute ratios", {XF, YS}));
    const Value X_equilibrium = TRY(YS / K);
    TRY(require_lt(X_equilibrium, XF,
                   "no extraction: the feed is not richer than equilibrium with the entering solvent"));
    Value E = TRY(K * S / F);
    Value f = TRY(kremser_fraction(E, N));
    Value XN = TRY(XF - f * (XF - YS / K));
    Value Y1 = TRY(YS + F * (XF - XN) / S);
    Value recovery = TRY((XF - XN) / XF);
    return round_outputs(result_dict({{"XN", XN}, {"Y1", Y1}, {"recovery", recovery}}));
}

} // namespace procedures
