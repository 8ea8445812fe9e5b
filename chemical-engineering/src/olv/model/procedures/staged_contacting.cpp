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
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::Kind;
using py::PyResult;
using py::Value;

// Python's `a < b < c ...`: left to right, stopping at the first false link.
py::Expected<bool> ascending(std::initializer_list<Value> chain, bool strict) {
    const Value* previous = nullptr;
    for (const Value& v : chain) {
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

// -5 <= q <= 5, the lower bound the negated integer 5.
py::Expected<bool> feed_quality_in_range(const Value& q) {
    Value low = TRY(py::op_neg(py::integer(5)));
    return ascending({low, q, py::integer(5)}, false);
}

const char* const feed_quality_message = "the feed quality q must lie between -5 and 5";

// ---------------------------------------------------------------------------
// Underwood's feed equation and its root

// mid = 0.5 (lo + hi), or nothing once the bracket cannot be halved further.
py::Expected<std::optional<Value>> midpoint_inside(const Value& lo, const Value& hi) {
    Value mid = TRY(0.5 * (lo + hi));
    if (TRY(py::op_le(mid, lo))) return std::nullopt;
    if (TRY(py::op_le(hi, mid))) return std::nullopt;
    return mid;
}

// Bisection on a feed function that rises through the bracket [low, high]:
// halves until the midpoint no longer lies strictly inside (in doubles) or
// until `cap` halvings, then gives the last midpoint.
PyResult bisect_rising(const Value& f, Value lo, Value hi, int cap) {
    for (int i = 0; i < cap; ++i) {
        std::optional<Value> mid = TRY(midpoint_inside(lo, hi));
        if (!mid) break;
        Value fm = TRY(py::call1(f, *mid));
        if (TRY(py::op_lt(py::integer(0), fm))) hi = std::move(*mid);
        else lo = std::move(*mid);
    }
    return 0.5 * (lo + hi);
}

// theta -> alpha zF/(alpha - theta) + (1 - zF)/(1 - theta) - (1 - q): the
// two-component feed equation.
Value binary_underwood_function(Value alpha, Value zF, Value q) {
    auto feed = [alpha = std::move(alpha), zF = std::move(zF), q = std::move(q)](py::Args args) -> PyResult {
        const Value x = args.empty() ? py::none() : args[0];
        Value light = TRY((alpha * zF) / (alpha - x));
        Value heavy = TRY((1 - zF) / (1 - x));
        Value sum = TRY(light + heavy);
        return sum - (1 - q);
    };
    return py::new_function(std::move(feed));
}

// One halving of the binary Underwood bisection as the runtime counts its
// steps. Far from the work limit the whole halving is counted at once; near
// it every operation is counted as the runtime evaluates it, both operands of
// a binary operation before the operation itself, so a limit that falls
// inside leaves the same count.
class HalvingSteps {
public:
    // `steps` for a whole halving, or 0 for one that ends early: that one is
    // counted operation by operation.
    explicit HalvingSteps(std::uint64_t steps) : near_limit_(steps == 0 || !charge_whole(steps)) {}
    // One operation; false once the budget is spent.
    bool one() { return !near_limit_ || py::count_step().has_value(); }
    // Both operands of an operation, each counted even when the other failed.
    bool two() {
        const bool a = one();
        const bool b = one();
        return a && b;
    }

private:
    bool near_limit_ = false;
};

// The bracket of binary_underwood_bracket with the work steps its halvings
// take added to `steps`, none of them counted yet; nothing when a halving
// would divide by zero.
std::optional<std::pair<double, double>> plain_underwood_bracket(double alpha, double zF, double q, int cap,
                                                                 std::uint64_t& steps) {
    double lo = 1.0;
    double hi = alpha;
    // The same values every halving computes again.
    const double light_top = alpha * zF;
    const double heavy_top = 1.0 - zF;
    const double liquid = 1.0 - q;
    for (int i = 0; i < cap; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo) {
            steps += 3;
            break;
        }
        if (hi <= mid) {
            steps += 4;
            break;
        }
        const double light_bottom = alpha - mid;
        const double heavy_bottom = 1.0 - mid;
        if (light_bottom == 0.0 || heavy_bottom == 0.0) return std::nullopt;
        steps += 14;
        const double fm = (light_top / light_bottom + heavy_top / heavy_bottom) - liquid;
        if (0.0 < fm) hi = mid;
        else lo = mid;
    }
    return std::pair{lo, hi};
}

// bisect_rising(binary_underwood_function(alpha, zF, q), 1.0, alpha, cap) in
// doubles, for Float alpha, zF and q: the same operations in the same order
// with the same work steps (per halving: the midpoint and its two
// comparisons, the nine operations of the feed equation, the sign test).
// Gives the final bracket; the caller takes its midpoint.
py::Expected<std::pair<double, double>> binary_underwood_bracket(double alpha, double zF, double q, int cap) {
    // The halvings alone first, with their steps added up: when the budget
    // holds them all they are counted at once. A division by zero, or a
    // budget that runs out on the way, sends the work to the loop below,
    // which counts operation by operation so that the failure falls where
    // the runtime's would.
    std::uint64_t steps = 0;
    if (const auto bracket = plain_underwood_bracket(alpha, zF, q, cap, steps); bracket && charge_whole(steps))
        return *bracket;

    const auto work_limit = [] { return std::unexpected(py::work_limit_error()); };
    double lo = 1.0;
    double hi = alpha;
    for (int i = 0; i < cap; ++i) {
        const double mid = 0.5 * (lo + hi);
        const bool at_low = mid <= lo;
        const bool at_high = !at_low && hi <= mid;
        const double light_bottom = alpha - mid;
        const double heavy_bottom = 1.0 - mid;
        const bool whole = !at_low && !at_high && light_bottom != 0.0 && heavy_bottom != 0.0;
        HalvingSteps steps(whole ? 14 : 0);
        // 0.5 * (lo + hi), mid <= lo, hi <= mid
        if (!steps.one() || !steps.one() || !steps.one()) return work_limit();
        if (at_low) break;
        if (!steps.one()) return work_limit();
        if (at_high) break;
        // (alpha * zF) / (alpha - mid)
        if (!steps.two() || !steps.one()) return work_limit();
        if (light_bottom == 0.0) return std::unexpected(py::zero_division());
        // (1 - zF) / (1 - mid)
        if (!steps.two() || !steps.one()) return work_limit();
        if (heavy_bottom == 0.0) return std::unexpected(py::zero_division());
        // light + heavy, then sum - (1 - q), then 0 < fm
        if (!steps.one() || !steps.one() || !steps.one() || !steps.one()) return work_limit();
        const double light = (alpha * zF) / light_bottom;
        const double heavy = (1.0 - zF) / heavy_bottom;
        const double fm = (light + heavy) - (1.0 - q);
        if (0.0 < fm) hi = mid;
        else lo = mid;
    }
    return std::pair{lo, hi};
}

// theta -> sum(a z/(a - theta)) - (1 - q) over all components.
Value underwood_function(Value alpha, Value z, Value q) {
    return py::new_function([alpha = std::move(alpha), z = std::move(z), q = std::move(q)](py::Args args) -> PyResult {
        const Value theta = args.empty() ? py::none() : args[0];
        std::vector<Value> terms;
        for (auto& [a, zi] : TRY(zipped(alpha, z))) terms.push_back(TRY((a * zi) / (a - theta)));
        Value sum = TRY(py::sum_values(terms));
        return sum - (1 - q);
    });
}

// bisect_rising(underwood_function(alpha, z, q), lo, hi, cap) in doubles, as
// binary_underwood_bracket: per halving the midpoint and its comparisons,
// three operations per term (the sum of Floats takes none), the two of
// "- (1 - q)" and the sign test. The terms go over zip(alpha, z).
py::Expected<std::pair<double, double>> underwood_bracket(const std::vector<double>& alpha,
                                                          const std::vector<double>& z, double q, double lo, double hi,
                                                          int cap) {
    const auto work_limit = [] { return std::unexpected(py::work_limit_error()); };
    const std::size_t n = std::min(alpha.size(), z.size());
    std::vector<double> terms(n);
    for (int i = 0; i < cap; ++i) {
        const double mid = 0.5 * (lo + hi);
        const bool at_low = mid <= lo;
        const bool at_high = !at_low && hi <= mid;
        bool whole = !at_low && !at_high;
        for (std::size_t k = 0; whole && k < n; ++k) whole = alpha[k] - mid != 0.0;
        HalvingSteps steps(whole ? 4 + 3 * n + 3 : 0);
        if (!steps.one() || !steps.one() || !steps.one()) return work_limit();
        if (at_low) break;
        if (!steps.one()) return work_limit();
        if (at_high) break;
        for (std::size_t k = 0; k < n; ++k) {
            // (a * zi) / (a - theta)
            if (!steps.two() || !steps.one()) return work_limit();
            const double bottom = alpha[k] - mid;
            if (bottom == 0.0) return std::unexpected(py::zero_division());
            terms[k] = (alpha[k] * z[k]) / bottom;
        }
        // sum(terms) - (1 - q), then 0 < fm
        if (!steps.one() || !steps.one() || !steps.one()) return work_limit();
        const double fm = runtime_sum(terms.data(), n) - (1.0 - q);
        if (0.0 < fm) hi = mid;
        else lo = mid;
    }
    return std::pair{lo, hi};
}

PyResult underwood_root(const Value& alpha, const Value& z, const Value& q, const Value& low, const Value& high) {
    if (native_loops() && q.is(Kind::Float) && low.is(Kind::Float) && high.is(Kind::Float)) {
        const auto alphas = float_items(alpha);
        const auto zs = alphas ? float_items(z) : std::nullopt;
        if (zs) {
            const auto [lo, hi] =
                TRY(underwood_bracket(*alphas, *zs, q.as_float(), low.as_float(), high.as_float(), 3000));
            return 0.5 * (py::real(lo) + py::real(hi));
        }
    }
    return bisect_rising(underwood_function(alpha, z, q), low, high, 3000);
}

// ---------------------------------------------------------------------------
// McCabe-Thiele construction

// The equilibrium vapour over liquid x: alpha x / (1 + (alpha - 1) x).
PyResult equilibrium_y(const Value& alpha, const Value& x) {
    Value top = TRY(alpha * x);
    Value bottom = TRY(1 + (alpha - 1) * x);
    return top / bottom;
}

// The liquid in equilibrium with vapour y: y / (alpha - (alpha - 1) y).
PyResult equilibrium_x(const Value& alpha, const Value& y) {
    Value bottom = TRY(alpha - (alpha - 1) * y);
    return y / bottom;
}

struct OperatingLines {
    Value a; // rectifying slope R/(R + 1)
    Value b; // rectifying intercept xD/(R + 1)
    Value xi; // where the rectifying line meets the q-line
    Value yi;
    Value s; // stripping slope, through (xB, xB) and (xi, yi)
};

py::Expected<OperatingLines> operating_lines(const Value& alpha, const Value& zF, const Value& xD, const Value& xB,
                                             const Value& q, const Value& R) {
    OperatingLines lines;
    lines.a = TRY(R / (R + 1.0));
    lines.b = TRY(xD / (R + 1.0));
    Value offset = TRY(py::builtin_abs(TRY(q - 1.0)));
    if (TRY(py::op_lt(offset, py::real(1e-15)))) {
        // A saturated-liquid feed: the q-line is vertical at zF.
        lines.xi = zF;
    } else {
        Value numerator = TRY(lines.b + zF / (q - 1.0));
        Value denominator = TRY(q / (q - 1.0) - lines.a);
        lines.xi = TRY(numerator / denominator);
    }
    lines.yi = TRY(lines.a * lines.xi + lines.b);
    bool meets = TRY(ascending({xB, lines.xi, xD}, true));
    if (meets) meets = TRY(py::op_lt(lines.yi, TRY(equilibrium_y(alpha, lines.xi))));
    TRY(require(meets, "the operating lines must meet below the equilibrium curve (R above R_min)"));
    lines.s = TRY((lines.yi - xB) / (lines.xi - xB));
    return lines;
}

bool all_floats(std::initializer_list<Value> values) {
    for (const Value& v : values)
        if (!v.is(Kind::Float)) return false;
    return true;
}

const char* const too_many_stages = "more than 400 stages: the reflux ratio is too close to the minimum";

// The stage stepping of mccabe_thiele_stages in doubles, from the top
// stage's liquid x: per stage the test against xB and the side of the feed
// point, the operating line (two steps above the feed, three below), the
// four of equilibrium_x, the count's increment and its test against 400.
py::Expected<std::int64_t> count_stages_native(double alpha, double xB, double x, const OperatingLines& lines) {
    const double a = lines.a.as_float(), b = lines.b.as_float(), xi = lines.xi.as_float(), s = lines.s.as_float();
    StepTally steps;
    std::int64_t n = 1;
    while (true) {
        TRY(steps.one());
        if (!(xB < x)) return n;
        TRY(steps.one());
        double y;
        if (xi < x) {
            TRY(steps.take(2));
            y = a * x + b;
        } else {
            TRY(steps.take(3));
            y = xB + s * (x - xB);
        }
        // y / (alpha - (alpha - 1) y)
        TRY(steps.take(4));
        const double bottom = alpha - (alpha - 1.0) * y;
        if (bottom == 0.0) return std::unexpected(py::zero_division());
        x = y / bottom;
        TRY(steps.take(2));
        ++n;
        if (!(n <= 400)) return std::unexpected(py::value_error(too_many_stages));
    }
}

// mccabe_thiele_stages for Float inputs that pass every check, in doubles:
// the runtime path's operations in the same order (an Int constant such as
// the 1 of "1 - xD" taken as the double it converts to) and its count of work
// steps, one per arithmetic operation and per comparison, counted at once at
// the end. Anything else gives nothing: a refusal, a division by zero, more
// stages than allowed, or a budget that cannot hold the steps. The runtime
// path then runs from the start, so a failure comes where and as it would.
std::optional<PyResult> mccabe_thiele_native(double alpha, double zF, double xD, double xB, double q, double R) {
    std::uint64_t steps = 0;
    // check_binary_column: the finiteness tests take no step; 1 < alpha,
    // 0 < zF < xD < 1, 0 < xB < zF and -5 <= q <= 5 take one each.
    if (!(std::isfinite(alpha) && std::isfinite(zF) && std::isfinite(xD) && std::isfinite(q))) return std::nullopt;
    if (!(1.0 < alpha && 0.0 < zF && zF < xD && xD < 1.0 && 0.0 < xB && xB < zF && -5.0 <= q && q <= 5.0))
        return std::nullopt;
    steps += 8;
    if (!std::isfinite(R)) return std::nullopt;

    // binary_underwood_rmin: the bracket, its midpoint (two steps), the light
    // and heavy terms (three each) and their sum less one (two).
    const auto bracket = plain_underwood_bracket(alpha, zF, q, 2000, steps);
    if (!bracket) return std::nullopt;
    const double theta = 0.5 * (bracket->first + bracket->second);
    const double light_bottom = alpha - theta;
    const double heavy_bottom = 1.0 - theta;
    if (light_bottom == 0.0 || heavy_bottom == 0.0) return std::nullopt;
    const double Rmin = ((alpha * xD) / light_bottom + (1.0 - xD) / heavy_bottom) - 1.0;
    steps += 10;

    // Rmin (1 + 1e-6) < R and 0 < R, then the step of the unbuilt refusal text.
    if (!(Rmin * (1 + 1e-6) < R && 0.0 < R)) return std::nullopt;
    steps += 4;

    // operating_lines: the two slopes of R + 1 (four steps), |q - 1| and its
    // test (two), the q-line's crossing (seven, none for a saturated liquid),
    // yi (two), xB < xi < xD (two), equilibrium_y and its test (six), s (three).
    const double a = R / (R + 1.0);
    const double b = xD / (R + 1.0);
    const double offset = std::fabs(q - 1.0);
    steps += 6;
    double xi = zF;
    if (!(offset < 1e-15)) {
        const double denominator = q / (q - 1.0) - a;
        if (denominator == 0.0) return std::nullopt;
        xi = (b + zF / (q - 1.0)) / denominator;
        steps += 7;
    }
    const double yi = a * xi + b;
    const double curve_bottom = 1.0 + (alpha - 1.0) * xi;
    if (!(xB < xi && xi < xD) || curve_bottom == 0.0 || !(yi < (alpha * xi) / curve_bottom)) return std::nullopt;
    const double s = (yi - xB) / (xi - xB);
    steps += 2 + 2 + 6 + 3;

    // The top stage's liquid, equilibrium_x of xD (four steps), then the
    // stages as count_stages_native steps them.
    const double top_bottom = alpha - (alpha - 1.0) * xD;
    if (top_bottom == 0.0) return std::nullopt;
    double x = xD / top_bottom;
    steps += 4;
    std::int64_t n = 1;
    while (true) {
        steps += 1;
        if (!(xB < x)) break;
        steps += 1;
        double y;
        if (xi < x) {
            steps += 2;
            y = a * x + b;
        } else {
            steps += 3;
            y = xB + s * (x - xB);
        }
        steps += 4;
        const double bottom = alpha - (alpha - 1.0) * y;
        if (bottom == 0.0) return std::nullopt;
        x = y / bottom;
        steps += 2;
        ++n;
        if (!(n <= 400)) return std::nullopt;
    }
    if (!charge_whole(steps)) return std::nullopt;
    return round_outputs(result_dict({{"N", py::integer(n)}, {"Rmin", py::real(Rmin)}}));
}

} // namespace

// ---------------------------------------------------------------------------
// Binary columns

PyResult check_binary_column(Value alpha, Value zF, Value xD, Value q, Value xB) {
    TRY(require_finite({alpha, zF, xD, q}));
    TRY(require_lt(py::real(1.0), alpha, "the relative volatility alpha must exceed 1"));
    TRY(require(ascending({py::integer(0), zF, xD, py::integer(1)}, true),
                "the compositions must satisfy 0 < zF < xD < 1"));
    if (!py::op_is(xB, py::none()))
        TRY(require(ascending({py::integer(0), xB, zF}, true), "the bottoms composition must satisfy 0 < xB < zF"));
    TRY(require(feed_quality_in_range(q), feed_quality_message));
    return py::none();
}

PyResult binary_underwood_rmin(Value alpha, Value zF, Value xD, Value q) {
    // The feed function is negative just above 1 and positive just below
    // alpha, so the bracket always holds its root.
    Value theta;
    if (native_loops() && alpha.is(Kind::Float) && zF.is(Kind::Float) && q.is(Kind::Float)) {
        const auto [lo, hi] = TRY(binary_underwood_bracket(alpha.as_float(), zF.as_float(), q.as_float(), 2000));
        theta = TRY(0.5 * (py::real(lo) + py::real(hi)));
    } else {
        theta = TRY(bisect_rising(binary_underwood_function(alpha, zF, q), py::real(1.0), alpha, 2000));
    }
    Value light = TRY((alpha * xD) / (alpha - theta));
    Value heavy = TRY((1 - xD) / (1 - theta));
    return light + heavy - 1.0;
}

PyResult binary_minimum_reflux(Value alpha, Value zF, Value xD, Value q) {
    TRY(check_binary_column(alpha, zF, xD, q, py::none()));
    Value Rmin = TRY(binary_underwood_rmin(alpha, zF, xD, q));
    TRY(require_lt(py::integer(0), Rmin,
                   "the feed is richer than the distillate at the pinch: no minimum reflux exists"));
    return round_outputs(result_dict({{"Rmin", Rmin}}));
}

PyResult mccabe_thiele_stages(Value alpha, Value zF, Value xD, Value xB, Value q, Value R) {
    if (native_loops() && all_floats({alpha, zF, xD, xB, q, R})) {
        if (std::optional<PyResult> done = mccabe_thiele_native(alpha.as_float(), zF.as_float(), xD.as_float(),
                                                                xB.as_float(), q.as_float(), R.as_float()))
            return std::move(*done);
    }
    TRY(check_binary_column(alpha, zF, xD, q, xB));
    TRY(require_finite({R}));
    Value Rmin = TRY(binary_underwood_rmin(alpha, zF, xD, q));

    // A small margin above R_min keeps the stepping away from the pinch.
    bool above = TRY(py::op_lt(TRY(Rmin * (1 + 1e-6)), R));
    if (above) above = TRY(py::op_lt(py::integer(0), R));
    if (above) {
        // Joining the refusal's text is a runtime step, counted whether or not
        // the refusal is given; the text itself is built only for a refusal.
        TRY(py::count_step());
    } else {
        Value message = TRY(py::str("the reflux ratio must exceed the minimum reflux ratio ") +
                            TRY(pyfmt::format_value(Rmin, ".6g")));
        TRY(require(py::boolean(above), message));
    }

    OperatingLines lines = TRY(operating_lines(alpha, zF, xD, xB, q, R));

    // The top stage's liquid is in equilibrium with the distillate vapour
    // (total condenser); every further stage takes its vapour from the
    // operating line above or below the feed point.
    Value x = TRY(equilibrium_x(alpha, xD));
    if (native_loops() && all_floats({alpha, xB, x, lines.a, lines.b, lines.xi, lines.s})) {
        const std::int64_t N = TRY(count_stages_native(alpha.as_float(), xB.as_float(), x.as_float(), lines));
        return round_outputs(result_dict({{"N", py::integer(N)}, {"Rmin", Rmin}}));
    }
    Value n = py::integer(1);
    while (TRY(py::op_lt(xB, x))) {
        Value y;
        if (TRY(py::op_lt(lines.xi, x))) y = TRY(lines.a * x + lines.b);
        else y = TRY(xB + lines.s * (x - xB));
        x = TRY(equilibrium_x(alpha, y));
        n = TRY(py::op_iadd(n, py::integer(1)));
        TRY(require_le(n, py::integer(400), too_many_stages));
    }
    return round_outputs(result_dict({{"N", n}, {"Rmin", Rmin}}));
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

    Value theta = TRY(underwood_root(alpha, z, q, alpha_HK, alpha_LK));
    std::vector<Value> terms;
    for (auto& [a, x] : TRY(zipped(alpha, xD))) terms.push_back(TRY((a * x) / (a - theta)));
    Value Rmin = TRY(TRY(py::sum_values(terms)) - 1.0);
    TRY(require_lt(py::integer(0), Rmin, "no positive minimum reflux for this distillate"));
    return round_outputs(result_dict({{"theta", theta}, {"Rmin", Rmin}}));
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

PyResult kremser_absorber(Value N, Value A, Value m, Value y_in, Value x_in) {
    TRY(check_stage_count(N, py::tuple({A, m})));
    TRY(require_nonnegative("the compositions", {y_in, x_in}));
    const Value y_equilibrium = TRY(m * x_in);
    TRY(require_lt(y_equilibrium, y_in,
                   "no absorption: the entering gas is not richer than equilibrium with the entering liquid"));
    Value f = TRY(kremser_fraction(A, N));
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
    Value f = TRY(kremser_fraction(S, N));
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
