#include "olv/model/procedures/process_control.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pymath/pymath.hpp"
#include "olv/runtime/pyfrac.hpp"
#include "olv/runtime/pympf.hpp"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

constexpr double pi = 3.141592653589793;

PyResult sum_of(std::vector<Value> terms) { return py::sum_values(terms); }

PyResult min_of(std::vector<Value> values) {
    const Value list[] = {py::new_list(std::move(values))};
    return py::builtin_min_max(list, false);
}

PyResult max_of(std::vector<Value> values) {
    const Value list[] = {py::new_list(std::move(values))};
    return py::builtin_min_max(list, true);
}

// lo <= n <= hi as Python chains it: the upper test only when the lower holds.
py::Expected<bool> count_between(std::int64_t lo, const Value& n, std::int64_t hi) {
    if (!TRY(py::op_le(py::integer(lo), n))) return false;
    return py::op_le(n, py::integer(hi));
}

// Refuses with `message` unless lo <= len(items) <= hi, chained as above.
PyResult require_count(std::int64_t lo, const Value& items, std::int64_t hi, std::string_view message) {
    const Value n = TRY(py::builtin_len(items));
    return require(count_between(lo, n, hi), message);
}

// 0 < x, the integer 0 on the left.
py::Expected<bool> positive(const Value& x) { return py::op_lt(py::integer(0), x); }

// Each entry of `values` times the factor of `unit` in the time-unit table,
// the entry on the left and the factor looked up again for every entry.
PyResult in_seconds(const Value& values, const Value& unit) {
    std::vector<Value> out;
    for (const Value& v : TRY(py::iter_values(values))) {
        const Value factor = TRY(at(TRY(time_units()), unit));
        out.push_back(TRY(v * factor));
    }
    return py::new_list(std::move(out));
}

// The Tuple (*head, *values, *tail).
PyResult tuple_of(std::vector<Value> head, const Value& values, std::vector<Value> tail = {}) {
    for (Value& v : TRY(py::iter_values(values))) head.push_back(std::move(v));
    for (Value& v : tail) head.push_back(std::move(v));
    return py::new_tuple(std::move(head));
}

// The first argument of a call of an inner function; extra ones are ignored.
Value first_arg(py::Args args) { return args.empty() ? py::none() : args[0]; }

// The formulas of the loops below are written once for runtime values and
// for Counted doubles (taken when every operand is a Float): the same
// operations in the same order, so the same result, error and work steps.
// `angles` is room for one angle per lag.

// The Counted doubles of Floats; nothing when one is not a Float.
std::optional<std::vector<py::Counted>> counted_items(std::span<const Value> values) {
    std::vector<py::Counted> out;
    out.reserve(values.size());
    for (const Value& v : values) {
        if (!v.is(py::Kind::Float)) return std::nullopt;
        out.emplace_back(v.as_float());
    }
    return out;
}

// ---------------------------------------------------------------------------
// Lags in series

// sum(atan(w tau) for tau in taus) - pi: zero at the phase crossover.
template <class N>
py::Result<N> crossover_phase(std::span<const N> taus, const N& w, std::span<N> angles) {
    for (std::size_t k = 0; k < taus.size(); ++k) angles[k] = TRY(math(pymath::MathFn::atan, w * taus[k]));
    return TRY(sum_terms(std::span<const N>(angles))) - pi;
}

// The ultimate frequency: hi doubled while the crossover phase there is
// negative, then the root on [0, hi].
template <class N>
py::Result<N> ultimate_frequency(std::span<const N> taus, N hi) {
    std::vector<N> angles(taus.size());
    const auto phase = [&](const N& w) { return crossover_phase<N>(taus, w, angles); };
    while (TRY(py::op_lt(TRY(phase(hi)), number<N>(0)))) hi = TRY(hi * 2.0);
    return bisect_with<N>(phase, number<N>(0.0), hi, 500);
}

// ---------------------------------------------------------------------------
// PI loop

// The gain, integral time and lags of a PI loop.
template <class N>
struct PiLoop {
    N Kc, K, tauI;
    std::span<const N> taus;
};

// |L(jw)| = Kc K sqrt(1 + 1/(tauI w)^2)/prod(sqrt(1 + (w tau_i)^2)), the
// product as prod() forms it from the Int 1. `factors` is room for one
// factor per lag.
template <class N>
py::Result<N> amplitude_of(const PiLoop<N>& loop, const N& w, std::span<N> factors) {
    const N gain = TRY(loop.Kc * loop.K);
    const N square = TRY(power_of(TRY(loop.tauI * w), 2));
    const N root = TRY(sqrt(1.0 + 1.0 / square));
    const N numerator = TRY(gain * root);
    for (std::size_t k = 0; k < loop.taus.size(); ++k) factors[k] = TRY(sqrt(1.0 + power_of(TRY(w * loop.taus[k]), 2)));
    N product = number<N>(1);
    for (const N& factor : factors) product = TRY(product * factor);
    return numerator / product;
}

Value amplitude_ratio_fn(Value Kc, Value K, Value tauI, Value taus) {
    return py::new_function([Kc = std::move(Kc), K = std::move(K), tauI = std::move(tauI),
                             taus = std::move(taus)](py::Args args) -> PyResult {
        const std::vector<Value> lags = TRY(py::iter_values(taus));
        std::vector<Value> factors(lags.size());
        return amplitude_of<Value>({Kc, K, tauI, lags}, first_arg(args), factors);
    });
}

// The gain crossover, searched over ln w between ln lo and ln hi: the root
// of u -> ln |L(j e^u)|.
template <class N>
py::Result<N> gain_crossover(const PiLoop<N>& loop, const N& lo, const N& hi) {
    std::vector<N> factors(loop.taus.size());
    const auto log_ratio = [&](const N& u) -> py::Result<N> {
        const N w = TRY(exp(u));
        return log(amplitude_of<N>(loop, w, factors));
    };
    const N u_lo = TRY(log(lo));
    const N u_hi = TRY(log(hi));
    return exp(TRY(bisect_with<N>(log_ratio, u_lo, u_hi, 500)));
}

// arg L(jw) = (-pi/2 + atan(tauI w)) - sum(atan(w tau_i)), not wrapped.
// Inline: the crossing scan evaluates it at every point of its grid.
template <class N>
[[gnu::always_inline]] inline py::Result<N> phase_of(const N& tauI, std::span<const N> taus, const N& w,
                                                     std::span<N> angles) {
    // The limit looked at on entry: the look after the quotient below
    // assumes that no step before has passed it unseen.
    TRY(py::settled(py::Result<N>(w)));
    // Both operands of the integral term's sum are computed before the sum
    // meets a failure of either. The limit looked at after the first, and
    // the failure handed on as it is (TRY would settle a Counted count
    // again), count the second's step after a failure of the first, as the
    // runtime does.
    const py::Result<N> half = py::settled(number<N>(-pi) / 2);
    const py::Result<N> integral = half + math(pymath::MathFn::atan, tauI * w);
    if (!integral) return integral;
    for (std::size_t k = 0; k < taus.size(); ++k) angles[k] = TRY(math(pymath::MathFn::atan, w * taus[k]));
    return integral - sum_terms(std::span<const N>(angles));
}

Value phase_fn(Value tauI, Value taus) {
    return py::new_function([tauI = std::move(tauI), taus = std::move(taus)](py::Args args) -> PyResult {
        const std::vector<Value> lags = TRY(py::iter_values(taus));
        std::vector<Value> angles(lags.size());
        return phase_of<Value>(tauI, lags, first_arg(args), angles);
    });
}

// w -> phase(w) + pi: zero at -180 degrees.
Value phase_crossover_fn(Value phase) {
    return py::new_function(
        [phase = std::move(phase)](py::Args args) -> PyResult { return py::call1(phase, first_arg(args)) + pi; });
}

// ---------------------------------------------------------------------------
// First-order step fit

// The points after the dead time, shared by the inner functions of one fit.
template <class N>
struct StepPoints {
    std::vector<N> s; // time after the dead time, s
    std::vector<N> y; // output deviation
    N M;
};
using StepData = StepPoints<Value>;

// Room for the terms of one evaluation of the fit at a time constant: g, and
// two more terms per point.
template <class N>
struct StepFitTerms {
    explicit StepFitTerms(std::size_t n) : g(n), first(n), second(n) {}
    std::vector<N> g, first, second;
};

// The least-squares gain K for tau, with g_k = 1 - e^(-s_k/tau) in terms.g.
template <class N>
py::Result<N> step_fit_gain_of(const StepPoints<N>& data, const N& tau, StepFitTerms<N>& terms) {
    const std::size_t n = data.s.size();
    for (std::size_t k = 0; k < n; ++k) terms.g[k] = TRY(-math(pymath::MathFn::expm1, (-data.s[k]) / tau));
    for (std::size_t k = 0; k < n; ++k) {
        terms.first[k] = TRY(terms.g[k] * terms.g[k]);
        terms.second[k] = TRY(terms.g[k] * data.y[k]);
    }
    const N Sgg = TRY(sum_terms(std::span<const N>(terms.first)));
    const N Sgy = TRY(sum_terms(std::span<const N>(terms.second)));
    return Sgy / (data.M * Sgg);
}

// The residuals y_k - (K M) g_k at the least-squares gain K for tau, in
// terms.first; K is the result.
template <class N>
py::Result<N> step_fit_residuals_of(const StepPoints<N>& data, const N& tau, StepFitTerms<N>& terms) {
    const N K = TRY(step_fit_gain_of(data, tau, terms));
    for (std::size_t k = 0; k < data.s.size(); ++k) terms.first[k] = TRY(data.y[k] - (K * data.M) * terms.g[k]);
    return K;
}

// The residual sum of squares at tau: the residuals first, then their
// squares.
template <class N>
py::Result<N> step_fit_sse_of(const StepPoints<N>& data, const N& tau, StepFitTerms<N>& terms) {
    TRY(step_fit_residuals_of(data, tau, terms));
    for (std::size_t k = 0; k < data.s.size(); ++k) terms.second[k] = TRY(power_of(terms.first[k], 2));
    return sum_terms(std::span<const N>(terms.second));
}

// tau -> (K, g): g_k = 1 - e^(-s_k/tau), K the least-squares gain for it.
PyResult step_fit_gain(const StepData& data, const Value& tau) {
    StepFitTerms<Value> terms(data.s.size());
    const Value K = TRY(step_fit_gain_of(data, tau, terms));
    return py::new_tuple({K, py::new_list(std::move(terms.g))});
}

// The residuals y_k - (K M) g_k at the least-squares gain for tau.
py::Expected<std::vector<Value>> step_fit_residuals(const StepData& data, const Value& tau) {
    StepFitTerms<Value> terms(data.s.size());
    TRY(step_fit_residuals_of(data, tau, terms));
    return std::move(terms.first);
}

// tau -> the residual sum of squares.
PyResult step_fit_sse(const StepData& data, const Value& tau) {
    StepFitTerms<Value> terms(data.s.size());
    return step_fit_sse_of(data, tau, terms);
}

// tau -> sum r_k (s_k/tau^2) e^(-s_k/tau): the slope of the residual sum in
// tau at fixed gain, over 2 K M; only its sign is used.
PyResult step_fit_slope(const StepData& data, const Value& tau) {
    const std::vector<Value> r = TRY(step_fit_residuals(data, tau));
    std::vector<Value> terms;
    for (std::size_t k = 0; k < r.size(); ++k) {
        const Value& s = data.s[k];
        const Value weighted = TRY(r[k] * (s / py::pow(tau, py::integer(2))));
        terms.push_back(TRY(weighted * exp((-s) / tau)));
    }
    return sum_of(std::move(terms));
}

// ---------------------------------------------------------------------------
// Closed-loop poles

// Puts the thread's working precision back on every way out.
class PrecisionRestore {
public:
    PrecisionRestore() : bits_(pympf::working_precision().bits) {}
    ~PrecisionRestore() { pympf::set_precision(static_cast<std::uint64_t>(bits_)); }
    PrecisionRestore(const PrecisionRestore&) = delete;
    PrecisionRestore& operator=(const PrecisionRestore&) = delete;

private:
    long bits_;
};

// Bits for a number of decimal digits, as mpmath's mp.dps sets them:
// round((dps + 1) * log2(10)), saturated to an unsigned count, at least 1.
PyResult bits_for_digits(const Value& digits) {
    const double dps = std::trunc(TRY(py::to_float(digits)));
    const double bits = std::nearbyint((dps + 1.0) * 3.3219280948873626);
    std::uint64_t count = 0;
    if (bits >= 18446744073709551615.0) count = std::numeric_limits<std::uint64_t>::max();
    else if (bits > 0.0) count = static_cast<std::uint64_t>(bits);
    if (count < 1) count = 1;
    return py::integer(static_cast<std::int64_t>(std::min<std::uint64_t>(count, INT64_MAX)));
}

// ---------------------------------------------------------------------------
// The PI loop's frequency grid and its crossing scan

constexpr std::int64_t grid_intervals = 4000;

// The frequency grid lo * (hi / lo) ** (i / 4000), i = 0 .. 4000; ** takes
// no step.
template <class N>
py::Expected<std::vector<N>> log_grid(const N& lo, const N& hi) {
    std::vector<N> ws;
    ws.reserve(grid_intervals + 1);
    for (std::int64_t i = 0; i <= grid_intervals; ++i) {
        const N span = TRY(hi / lo);
        const N fraction = TRY(number<N>(i) / 4000.0);
        ws.push_back(TRY(lo * py::op_pow(span, fraction)));
    }
    // The limit looked at as the grid leaves.
    TRY(py::settled(py::Result<N>(ws.back())));
    return ws;
}

// The intervals of the grid over which `shifted(w)`, the phase plus pi,
// changes sign: a * b <= 0 for the values a and b at its ends. Both ends of
// every interval are evaluated anew on the runtime path; on Counted the
// value at a point is kept for the next interval, whose evaluation there
// only takes its steps again (and runs anew where the budget has no room for
// them, to fail where the runtime path would).
template <class N, class Shifted>
py::Expected<std::vector<std::int64_t>> phase_crossings(std::span<const N> ws, const Shifted& shifted) {
    std::vector<std::int64_t> crossings;
    [[maybe_unused]] N kept{};
    [[maybe_unused]] std::uint64_t kept_steps = 0;
    for (std::size_t i = 0; i + 1 < ws.size(); ++i) {
        N a, b;
        if constexpr (std::same_as<N, py::Counted>) {
            if (i > 0 && py::counted_again(kept_steps)) a = kept;
            else a = TRY(shifted(ws[i]));
            const std::uint64_t before = py::counted_so_far();
            b = TRY(shifted(ws[i + 1]));
            kept = b;
            kept_steps = py::counted_so_far() - before;
        } else {
            a = TRY(shifted(ws[i]));
            b = TRY(shifted(ws[i + 1]));
        }
        if (TRY(py::op_le(TRY(a * b), number<N>(0)))) crossings.push_back(static_cast<std::int64_t>(i));
    }
    return crossings;
}

// The grid of the PI loop's margins and the one interval of it where the
// phase passes -180 degrees. An Expected on either number type: a failure
// handed back as a CountedResult would settle its count again, losing the
// step the phase counts beside a failure (the root in the interval is the
// runtime's for that reason).
template <class N>
py::Expected<std::pair<N, N>> phase_crossover_bracket(const N& lo, const N& hi, const N& tauI,
                                                      std::span<const N> taus) {
    const std::vector<N> ws = TRY(log_grid(lo, hi));
    std::vector<N> angles(taus.size());
    const auto shifted = [&](const N& w) { return phase_of<N>(tauI, taus, w, angles) + pi; };
    // A grid point exactly at -180 degrees marks the two intervals that share
    // it.
    const std::vector<std::int64_t> crossings = TRY(phase_crossings(std::span<const N>(ws), shifted));
    TRY(require(crossings.size() == 1,
                "the phase crosses -180 degrees more than once (or never): margins are not unique"));
    const std::size_t i0 = static_cast<std::size_t>(crossings.front());
    return std::pair<N, N>(ws[i0], ws[i0 + 1]);
}

// The lags as Counted when the margins' searches run on Counted: lo and hi
// Floats with a positive finite ratio (no power of a negative span), tauI and
// every lag a Float.
std::optional<std::vector<py::Counted>> counted_lags(const Value& lo, const Value& hi, const Value& tauI,
                                                     std::span<const Value> taus) {
    if (!native_loops() || !lo.is(py::Kind::Float) || !hi.is(py::Kind::Float) || !tauI.is(py::Kind::Float))
        return std::nullopt;
    const double low = lo.as_float();
    const double span = hi.as_float() / low;
    if (low == 0.0 || !std::isfinite(span) || !(span > 0.0)) return std::nullopt;
    return counted_items(taus);
}

} // namespace

// ---------------------------------------------------------------------------
// Ziegler-Nichols tuning

PyResult ultimate_gain(const Value& K, const Value& taus) {
    const Value n_lags = TRY(py::builtin_len(taus));
    TRY(require_le(py::integer(3), n_lags, "at least three lags are needed for a finite ultimate gain"));
    // With three or more lags the phase passes -pi at some finite frequency,
    // so the doubling ends.
    const std::vector<Value> lags = TRY(py::iter_values(taus));
    const Value hi = TRY(1.0 / min_of(lags));
    const auto counted = native_loops() && hi.is(py::Kind::Float) ? counted_items(lags) : std::nullopt;
    const Value wu = counted ? to_value(TRY(ultimate_frequency<py::Counted>(*counted, hi.as_float())))
                             : TRY(ultimate_frequency<Value>(lags, hi));
    std::vector<Value> factors;
    for (const Value& tau : TRY(py::iter_values(taus)))
        factors.push_back(TRY(sqrt(1.0 + py::pow(TRY(wu * tau), py::integer(2)))));
    const Value Ku = TRY(py::prod(py::new_list(std::move(factors))) / K);
    const Value Pu = TRY(py::real(2.0) * py::real(pi) / wu);
    return py::new_tuple({Ku, Pu});
}

PyResult ziegler_nichols_rules(const Value& Ku, const Value& Pu, const Value& controller) {
    if (py::op_eq(controller, py::str("P")))
        return round_outputs(result_dict({{"Ku", Ku}, {"Pu", Pu}, {"Kc", TRY(0.5 * Ku)}}));
    if (py::op_eq(controller, py::str("PI")))
        return round_outputs(result_dict({{"Ku", Ku}, {"Pu", Pu}, {"Kc", TRY(0.45 * Ku)}, {"tauI", TRY(Pu / 1.2)}}));
    return round_outputs(
        result_dict({{"Ku", Ku}, {"Pu", Pu}, {"Kc", TRY(0.6 * Ku)}, {"tauI", TRY(Pu / 2.0)}, {"tauD", TRY(Pu / 8.0)}}));
}

PyResult ziegler_nichols_tuning(Value K, Value taus, Value t_unit, Value controller) {
    TRY(require_finite({K}));
    TRY(require(positive(K), "the process gain must be positive"));
    TRY(require_count(3, taus, 6, "give 3 to 6 time constants"));
    const Value checked = TRY(tuple_of({}, taus));
    TRY(require_positive(py::str("the time constants"), checked));
    const Value taus_s = TRY(in_seconds(taus, t_unit));
    const Value ultimate = TRY(ultimate_gain(K, taus_s));
    const Value Ku = TRY(at(ultimate, 0));
    const Value Pu = TRY(at(ultimate, 1));
    return ziegler_nichols_rules(Ku, Pu, controller);
}

// ---------------------------------------------------------------------------
// Frequency response of lags in series

PyResult lag_frequency_response(Value K, Value taus, Value t_unit, Value w) {
    TRY(require_finite({K}));
    TRY(require(positive(K), "the process gain must be positive"));
    TRY(require_count(1, taus, 3, "give 1 to 3 time constants"));
    const Value checked = TRY(tuple_of({}, taus, {w}));
    TRY(require_positive(py::str("the time constants and the frequency"), checked));
    const Value taus_s = TRY(in_seconds(taus, t_unit));
    // One lag at a time, so each division sees its own factor.
    Value AR = K;
    for (const Value& tau : TRY(py::iter_values(taus_s)))
        AR = TRY(AR / sqrt(1.0 + py::pow(TRY(w * tau), py::integer(2))));
    std::vector<Value> angles;
    for (const Value& tau : TRY(py::iter_values(taus_s)))
        angles.push_back(TRY(math(pymath::MathFn::degrees, math(pymath::MathFn::atan, w * tau))));
    const Value phase_deg = TRY(-sum_of(std::move(angles)));
    return round_outputs(result_dict({{"AR", AR}, {"phase_deg", phase_deg}}));
}

// ---------------------------------------------------------------------------
// First-order-plus-dead-time step response

PyResult fopdt_step_response(Value K, Value tau, Value theta, Value M, Value t) {
    TRY(require_finite({K, M}));
    TRY(require_positive("tau", {tau}));
    TRY(require_nonnegative("theta and t", {theta, t}));
    Value y = py::real(0.0);
    if (!TRY(py::op_le(t, theta))) {
        // expm1 keeps the digits of a response just past the dead time.
        const Value KM = TRY(K * M);
        const Value elapsed = TRY(t - theta);
        const Value rise = TRY(-math(pymath::MathFn::expm1, (-elapsed) / tau));
        y = TRY(KM * rise);
    }
    return round_outputs(result_dict({{"y", y}}));
}

// ---------------------------------------------------------------------------
// PI loop margins

PyResult pi_loop_functions(const Value& Kc, const Value& tauI, const Value& K, const Value& taus) {
    return py::new_tuple({amplitude_ratio_fn(Kc, K, tauI, taus), phase_fn(tauI, taus)});
}

PyResult pi_loop_margins(Value Kc, Value tauI, Value K, Value taus, Value t_unit) {
    TRY(require_finite({Kc, K}));
    const Value loop_gain = TRY(Kc * K);
    TRY(require(positive(loop_gain), "the loop gain must be positive"));
    TRY(require_count(3, taus, 5, "give 3 to 5 time constants"));
    const Value checked = TRY(tuple_of({tauI}, taus));
    TRY(require_positive(py::str("tauI and the time constants"), checked));

    // The lags are plain numbers in t_unit; the integral time came with a
    // unit of its own and is already in seconds, so t_unit leaves it as it is.
    const Value taus_s = TRY(in_seconds(taus, t_unit));
    const Value& tauI_s = tauI;
    const Value functions = TRY(pi_loop_functions(Kc, tauI_s, K, taus_s));
    const Value ratio = TRY(at(functions, 0));
    const Value phase = TRY(at(functions, 1));

    const std::vector<Value> lags = TRY(py::iter_values(taus_s));
    std::vector<Value> every = lags;
    every.push_back(tauI_s);
    const Value lo = TRY(1e-06 / max_of(std::move(every)));
    const Value hi = TRY(10000.0 / min_of(lags));

    // The grid and the interval of it where the phase passes -180 degrees,
    // the phase crossover in it, and the gain crossover.
    const auto counted = counted_lags(lo, hi, tauI_s, lags);
    std::pair<Value, Value> bracket;
    if (counted) {
        const auto [a, b] =
            TRY(phase_crossover_bracket<py::Counted>(lo.as_float(), hi.as_float(), tauI_s.as_float(), *counted));
        bracket = {to_value(a), to_value(b)};
    } else {
        bracket = TRY(phase_crossover_bracket<Value>(lo, hi, tauI_s, lags));
    }
    const Value w_pc = TRY(bisect(phase_crossover_fn(phase), bracket.first, bracket.second, py::integer(500)));
    const Value w_gc = counted && Kc.is(py::Kind::Float) && K.is(py::Kind::Float)
        ? to_value(TRY(gain_crossover<py::Counted>({Kc.as_float(), K.as_float(), tauI_s.as_float(), *counted},
                                                   lo.as_float(), hi.as_float())))
        : TRY(gain_crossover<Value>({Kc, K, tauI_s, lags}, lo, hi));
    const Value GM = TRY(1.0 / py::call1(ratio, w_pc));
    const Value PM_deg = TRY(180.0 + math(pymath::MathFn::degrees, py::call1(phase, w_gc)));
    return round_outputs(result_dict({{"GM", GM}, {"PM_deg", PM_deg}, {"w_pc", w_pc}, {"w_gc", w_gc}}));
}

// ---------------------------------------------------------------------------
// Discrete PID controller output

PyResult pid_controller_output(Value Kc, Value tauI, Value tauD, Value dt, Value e, Value bias) {
    TRY(require_finite({Kc, bias}));
    TRY(require_positive("tauI and dt", {tauI, dt}));
    TRY(require_nonnegative("tauD", {tauD}));
    TRY(require_count(1, e, 500, "give 1 to 500 error samples"));

    // Rectangular integral including the current sample; the loop is at
    // rest before the first one, so its derivative kick is (tauD/dt) e_1.
    const Value u = py::new_list({});
    Value s = py::real(0.0);
    Value e_prev = py::real(0.0);
    for (const Value& e_k : TRY(py::iter_values(e))) {
        s = TRY(py::op_iadd(s, e_k));
        const Value a = TRY(e_k + (dt / tauI) * s);
        const Value d = TRY((tauD / dt) * (e_k - e_prev));
        const Value u_k = TRY(bias + Kc * (a + d));
        const Value item[] = {u_k};
        TRY(py::call_method(u, "append", item));
        e_prev = e_k;
    }
    const Value u_last = TRY(at(u, -1));
    return round_outputs(result_dict({{"u_last", u_last}, {"u", u}}));
}

// ---------------------------------------------------------------------------
// Proportional control offset and the Routh test

PyResult lag_polynomial(const Value& taus) {
    Value p = py::list({py::real(1.0)});
    for (const Value& tau : TRY(py::iter_values(taus))) {
        const Value b = py::list({tau, py::real(1.0)});
        const std::int64_t np = TRY(py::to_i64(TRY(py::builtin_len(p))));
        const std::int64_t nb = TRY(py::to_i64(TRY(py::builtin_len(b))));
        const Value out = TRY(py::list({py::real(0.0)}) * (np + nb - 1));
        for (std::int64_t i = 0; i < np; ++i)
            for (std::int64_t j = 0; j < nb; ++j) {
                const Value index = py::integer(i + j);
                Value entry = TRY(at(out, index) + at(p, i) * at(b, j));
                TRY(py::set_item(out, index, std::move(entry)));
            }
        p = out;
    }
    return p;
}

PyResult routh_array(const Value& coeffs) {
    const char* const marginal = "the Routh array has a zero in its first column (marginal case)";
    std::vector<Value> c = TRY(py::iter_values(coeffs));
    if (TRY(py::op_lt(TRY(at(coeffs, 0)), py::integer(0))))
        for (Value& x : c) x = TRY(-x);
    const std::int64_t n = static_cast<std::int64_t>(c.size()) - 1;

    std::vector<Value> magnitudes;
    for (const Value& x : c) magnitudes.push_back(TRY(py::builtin_abs(x)));
    const Value tol = TRY(1e-12 * max_of(std::move(magnitudes)));

    std::vector<Value> even, odd;
    for (std::size_t k = 0; k < c.size(); ++k) (k % 2 == 0 ? even : odd).push_back(c[k]);
    while (odd.size() < even.size()) odd.push_back(py::real(0.0));
    std::vector<std::vector<Value>> rows = {std::move(even), std::move(odd)};

    for (std::int64_t pass = 0; pass < n - 1; ++pass) {
        const std::vector<Value> a = rows[rows.size() - 2];
        const std::vector<Value> b = rows[rows.size() - 1];
        const Value pivot = TRY(py::builtin_abs(b[0]));
        TRY(require_lt(tol, pivot, marginal));
        std::vector<Value> row;
        for (std::size_t j = 0; j + 1 < a.size(); ++j) row.push_back(TRY((b[0] * a[j + 1] - a[0] * b[j + 1]) / b[0]));
        row.push_back(py::real(0.0));
        rows.push_back(std::move(row));
    }

    std::vector<Value> first_column;
    for (std::int64_t k = 0; k <= n; ++k) first_column.push_back(rows[static_cast<std::size_t>(k)][0]);
    bool nonzero = true;
    for (const Value& f : first_column) nonzero = nonzero && TRY(py::op_lt(tol, TRY(py::builtin_abs(f))));
    TRY(require(nonzero, marginal));
    bool stable = true;
    for (const Value& f : first_column) stable = stable && TRY(positive(f));
    return py::boolean(stable);
}

PyResult p_control_offset(Value Kc, Value K, Value taus, Value t_unit) {
    TRY(require_finite({Kc, K}));
    const Value loop_gain = TRY(Kc * K);
    TRY(require(positive(loop_gain), "the loop gain Kc K must be positive (negative feedback)"));
    TRY(require_count(1, taus, 6, "give 1 to 6 time constants"));
    const Value checked = TRY(tuple_of({}, taus));
    TRY(require_positive(py::str("the time constants"), checked));
    const Value taus_s = TRY(in_seconds(taus, t_unit));
    // The closed-loop characteristic polynomial prod(tau_i s + 1) + Kc K.
    const Value coeffs = TRY(lag_polynomial(taus_s));
    const Value last = TRY(at(coeffs, -1) + Kc * K);
    TRY(py::set_item(coeffs, py::integer(-1), last));
    const Value stable = TRY(routh_array(coeffs));
    TRY(require(py::truthy(stable), "the closed loop is unstable at this controller gain: there is no steady state"));
    const Value y_ss = TRY((Kc * K) / (1.0 + Kc * K));
    const Value offset = TRY(1.0 / (1.0 + Kc * K));
    return round_outputs(result_dict({{"y_ss", y_ss}, {"offset", offset}}));
}

// ---------------------------------------------------------------------------
// First-order step fit

PyResult first_order_step_fit(Value t, Value y, Value t_unit, Value M, Value theta) {
    {
        const Value n_t = TRY(py::builtin_len(t));
        const Value n_y = TRY(py::builtin_len(y));
        bool enough = py::op_eq(n_t, n_y);
        if (enough) enough = TRY(py::op_le(py::integer(4), n_y));
        TRY(require(enough, "t and y need the same number of points (at least 4)"));
    }
    const Value numbers = TRY(tuple_of({M}, y));
    TRY(require_finite(numbers));
    TRY(require(!py::op_eq(M, py::integer(0)), "the step size M must not be zero"));
    TRY(require_nonnegative("theta", {theta}));

    const std::vector<Value> ts = TRY(py::iter_values(TRY(in_seconds(t, t_unit))));
    {
        // Every neighbouring pair is compared first; a NaN time fails its own
        // comparisons.
        std::vector<bool> increasing;
        for (std::size_t k = 0; k + 1 < ts.size(); ++k) increasing.push_back(TRY(py::op_lt(ts[k], ts[k + 1])));
        for (bool ok : increasing) TRY(require(ok, "times must increase"));
    }

    auto data = std::make_shared<StepData>();
    data->M = M;
    {
        const std::vector<Value> ys = TRY(py::iter_values(y));
        for (std::size_t k = 0; k < ts.size(); ++k) {
            // A sample at the dead time itself has not moved yet.
            if (!TRY(py::op_lt(theta, ts[k]))) continue;
            data->s.push_back(TRY(ts[k] - theta));
            data->y.push_back(ys[k]);
        }
    }
    TRY(require_le(py::integer(3), py::integer(static_cast<std::int64_t>(data->s.size())),
                   "need at least three points after the dead time"));

    const Value gain = py::new_function([data](py::Args args) { return step_fit_gain(*data, first_arg(args)); });
    const Value sse = py::new_function([data](py::Args args) { return step_fit_sse(*data, first_arg(args)); });
    const Value slope = py::new_function([data](py::Args args) { return step_fit_slope(*data, first_arg(args)); });

    // 401 values from S/1000 to 100 S, 80 per decade.
    const Value S = TRY(max_of(data->s));
    constexpr std::int64_t grid_size = 401;
    std::vector<Value> grid;
    grid.reserve(grid_size);
    for (const Value& j : int_range(0, grid_size, 1)) {
        const Value start = TRY(S * 0.001);
        grid.push_back(TRY(start * py::pow(py::real(100000.0), TRY(j / 400.0))));
    }
    std::vector<Value> sums;
    sums.reserve(grid_size);
    {
        // On Counted doubles when every operand is a Float.
        std::optional<StepPoints<py::Counted>> counted;
        if (native_loops() && data->M.is(py::Kind::Float)) {
            auto s_counted = counted_items(data->s);
            auto y_counted = counted_items(data->y);
            if (s_counted && y_counted)
                counted = StepPoints<py::Counted>{std::move(*s_counted), std::move(*y_counted), data->M.as_float()};
        }
        StepFitTerms<py::Counted> terms(counted ? data->s.size() : 0);
        for (const Value& tau : grid) {
            if (counted && tau.is(py::Kind::Float))
                sums.push_back(
                    to_value(TRY(py::settled(step_fit_sse_of<py::Counted>(*counted, tau.as_float(), terms)))));
            else sums.push_back(TRY(py::call1(sse, tau)));
        }
    }
    const Value sums_list = py::new_list(std::move(sums));
    const Value key = py::new_function([sums_list](py::Args args) { return at(sums_list, first_arg(args)); });

    // The earliest of equal sums wins; a NaN sum never displaces the best.
    const Value i = TRY(py::builtin_min_max_key(py::new_list(int_range(0, grid_size, 1)), key, false));
    bool interior = TRY(positive(i));
    if (interior) interior = TRY(py::op_lt(i, TRY(py::integer(grid_size) - 1)));
    TRY(require(interior, "the data do not determine a time constant (no interior minimum)"));

    const std::int64_t index = TRY(py::to_i64(i));
    const Value& below = grid[static_cast<std::size_t>(index - 1)];
    const Value& above = grid[static_cast<std::size_t>(index + 1)];
    const Value d_lo = TRY(py::call1(slope, below));
    const Value d_hi = TRY(py::call1(slope, above));
    Value tau = grid[static_cast<std::size_t>(index)];
    if (TRY(py::op_lt(TRY(d_lo * d_hi), py::integer(0)))) tau = TRY(bisect(slope, below, above, py::integer(500)));

    const Value K = TRY(at(TRY(py::call1(gain, tau)), 0));
    return round_outputs(result_dict({{"K", K}, {"tau", tau}}));
}

// ---------------------------------------------------------------------------
// Closed-loop stability

namespace {

// A polynomial with exact coefficients, highest power first; empty for zero.
using ExactPolynomial = std::vector<mpq_class>;

void drop_leading_zeros(ExactPolynomial& p) {
    const auto first = std::find_if(p.begin(), p.end(), [](const mpq_class& c) { return c != 0; });
    p.erase(p.begin(), first);
}

// The remainder of a divided by b (b not zero).
ExactPolynomial remainder(ExactPolynomial a, const ExactPolynomial& b) {
    drop_leading_zeros(a);
    while (a.size() >= b.size()) {
        const mpq_class q = a[0] / b[0];
        for (std::size_t i = 0; i < b.size(); ++i) a[i] -= q * b[i];
        drop_leading_zeros(a);
    }
    return a;
}

// Whether the polynomial, read with the decimal values its coefficients print
// as (as the root finder reads them), has a repeated root: a common factor
// with its derivative, found exactly by Euclid's algorithm.
py::Expected<bool> has_repeated_root(const Value& coeffs) {
    ExactPolynomial p;
    for (const Value& c : TRY(py::iter_values(coeffs))) {
        const std::optional<mpq_class> exact = pyfrac::fraction_from_float(TRY(py::to_float(c)));
        if (!exact) return false;
        p.push_back(*exact);
    }
    drop_leading_zeros(p);
    if (p.size() < 3) return false;
    ExactPolynomial a = p, b;
    const std::size_t degree = p.size() - 1;
    for (std::size_t k = 0; k < degree; ++k) b.push_back(p[k] * static_cast<unsigned long>(degree - k));
    while (!b.empty()) {
        // Monic remainders keep the fractions from growing.
        const mpq_class lead = b[0];
        for (mpq_class& c : b) c /= lead;
        ExactPolynomial r = remainder(a, b);
        a = std::move(b);
        b = std::move(r);
    }
    return a.size() > 1;
}

} // namespace

PyResult polynomial_roots(const Value& coeffs) {
    std::vector<Value> found;
    {
        const PrecisionRestore restore;
        const Value bits = TRY(bits_for_digits(py::integer(30)));
        pympf::set_precision(static_cast<std::uint64_t>(TRY(py::to_i64(bits))));
        // Each coefficient enters as the decimal value its double prints as.
        std::vector<Value> converted;
        for (const Value& c : TRY(py::iter_values(coeffs))) {
            const std::string text = py::repr_text(TRY(py::builtin_float(c)));
            converted.push_back(TRY(pympf::call_mpmath("mpf", py::str(text))));
        }
        const pympf::Keyword keywords[] = {{"maxsteps", py::integer(400)}, {"extraprec", py::integer(80)}};
        const Value roots = TRY(pympf::call_mpmath("polyroots", py::new_list(std::move(converted)), keywords));
        if (roots.is(py::Kind::List)) found = TRY(py::iter_values(roots));
        else found.push_back(roots);
    }
    std::vector<Value> out;
    out.reserve(found.size());
    for (const Value& root : found) {
        const auto z = py::to_complex(root);
        if (!z) return std::unexpected(py::type_error("a number is required"));
        out.push_back(py::complex(z->first, z->second));
    }
    return py::new_list(std::move(out));
}

PyResult closed_loop_stability(Value num, Value den, Value Kc) {
    {
        std::vector<Value> numbers = {Kc};
        for (const Value& c : TRY(py::iter_values(num))) numbers.push_back(c);
        const Value coefficients = TRY(tuple_of(std::move(numbers), den));
        TRY(require_finite(coefficients));
    }
    auto strip_leading_zeros = [](Value& poly) -> py::Expected<bool> {
        while (TRY(py::op_lt(py::integer(1), TRY(py::builtin_len(poly)))) &&
               py::op_eq(TRY(at(poly, 0)), py::integer(0)))
            poly = TRY(py::get_slice(poly, 1, std::nullopt));
        return true;
    };
    TRY(strip_leading_zeros(den));
    TRY(strip_leading_zeros(num));
    const Value n_den = TRY(py::builtin_len(den));
    TRY(require(count_between(2, n_den, 9), "the denominator must have degree 1 to 8"));
    const Value n_num = TRY(py::builtin_len(num));
    TRY(require_le(n_num, n_den, "the process must be proper (numerator degree <= denominator degree)"));

    // num is aligned on the lowest power of s.
    const Value cl = py::new_list(TRY(py::iter_values(den)));
    {
        std::int64_t i = 0;
        for (const Value& c : TRY(py::iter_values(num))) {
            const Value index = TRY((n_den - n_num) + i);
            const Value entry = TRY(py::op_iadd(TRY(at(cl, index)), TRY(Kc * c)));
            TRY(py::set_item(cl, index, entry));
            ++i;
        }
    }
    const Value leading = TRY(at(cl, 0));
    TRY(require(!py::op_eq(leading, py::integer(0)),
                "the closed-loop characteristic polynomial loses its leading term"));

    // The 30-digit root finder cannot meet its tolerance near a repeated
    // root: its approximations of a k-fold root stall about eps^(1/k) apart.
    // Such poles are what the pair test below refuses. Without a repeated
    // root, a finder that does not converge meets poles it cannot separate
    // or size at 30 digits: a refusal too, not a fault of the program.
    PyResult poles = polynomial_roots(cl);
    if (!poles && poles.error() == py::other_error("NoConvergence")) {
        const bool repeated = TRY(has_repeated_root(cl));
        TRY(require(!repeated, "closed-loop poles nearly repeated: refused"));
        return std::unexpected(
            py::value_error("the closed-loop poles cannot be found to 30 digits for these coefficients"));
    }
    const std::vector<Value> roots = TRY(py::iter_values(TRY(std::move(poles))));
    std::vector<Value> re, im, moduli;
    for (const Value& r : roots) {
        re.push_back(TRY(py::attr_real(r)));
        im.push_back(TRY(py::attr_imag(r)));
        moduli.push_back(TRY(pymath::hypot(re.back(), im.back())));
    }
    const Value scale = TRY(max_of(std::move(moduli)));
    for (std::size_t i = 0; i < roots.size(); ++i)
        for (std::size_t j = i + 1; j < roots.size(); ++j) {
            const Value d = TRY(pymath::hypot(TRY(re[i] - re[j]), TRY(im[i] - im[j])));
            const Value closest = TRY(0.001 * scale);
            TRY(require_lt(closest, d, "closed-loop poles nearly repeated: refused"));
        }
    const Value max_real = TRY(max_of(re));
    const Value nearest_axis = TRY(1e-06 * scale);
    const Value distance = TRY(py::builtin_abs(max_real));
    TRY(require_lt(nearest_axis, distance, "a closed-loop pole lies on the imaginary axis (marginal stability)"));
    std::vector<Value> right;
    for (const Value& x : re)
        if (TRY(positive(x))) right.push_back(py::integer(1));
    const Value n_rhp = TRY(sum_of(std::move(right)));
    const Value stable = py::str(py::op_eq(n_rhp, py::integer(0)) ? "stable" : "unstable");
    return round_outputs(result_dict({{"max_real", max_real}, {"n_rhp", n_rhp}, {"stable", stable}}));
}

} // namespace procedures
