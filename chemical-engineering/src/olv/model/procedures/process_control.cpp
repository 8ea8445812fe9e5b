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
#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/pymath/pymath.hpp"
#include "olv/runtime/pyfrac.hpp"
#include "olv/runtime/pympf.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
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

// ---------------------------------------------------------------------------
// Lags in series

// w -> sum(atan(w tau) for tau in taus) - pi: zero at the phase crossover.
Value crossover_phase_fn(Value taus) {
    return py::new_function([taus = std::move(taus)](py::Args args) -> PyResult {
        const Value w = first_arg(args);
        std::vector<Value> angles;
        for (const Value& tau : TRY(py::iter_values(taus))) angles.push_back(TRY(math(pymath::MathFn::atan, w * tau)));
        return py::sum_values(angles, py::integer(0)) - pi;
    });
}

// ---------------------------------------------------------------------------
// PI loop

// |L(jw)| = Kc K sqrt(1 + 1/(tauI w)^2)/prod(sqrt(1 + (w tau_i)^2)).
Value amplitude_ratio_fn(Value Kc, Value K, Value tauI, Value taus) {
    return py::new_function([Kc = std::move(Kc), K = std::move(K), tauI = std::move(tauI),
                             taus = std::move(taus)](py::Args args) -> PyResult {
        const Value w = first_arg(args);
        const Value gain = TRY(Kc * K);
        const Value square = TRY(py::pow(TRY(tauI * w), py::integer(2)));
        const Value root = TRY(sqrt(1.0 + 1.0 / square));
        const Value numerator = TRY(gain * root);
        std::vector<Value> lags;
        for (const Value& tau : TRY(py::iter_values(taus)))
            lags.push_back(TRY(sqrt(1.0 + py::pow(TRY(w * tau), py::integer(2)))));
        return numerator / py::prod(py::new_list(std::move(lags)));
    });
}

// arg L(jw) = (-pi/2 + atan(tauI w)) - sum(atan(w tau_i)), not wrapped.
Value phase_fn(Value tauI, Value taus) {
    return py::new_function([tauI = std::move(tauI), taus = std::move(taus)](py::Args args) -> PyResult {
        const Value w = first_arg(args);
        const Value integral = TRY(TRY(py::neg(py::real(pi))) / 2 + math(pymath::MathFn::atan, tauI * w));
        std::vector<Value> angles;
        for (const Value& tau : TRY(py::iter_values(taus))) angles.push_back(TRY(math(pymath::MathFn::atan, w * tau)));
        return integral - sum_of(std::move(angles));
    });
}

// w -> phase(w) + pi: zero at -180 degrees.
Value phase_crossover_fn(Value phase) {
    return py::new_function(
        [phase = std::move(phase)](py::Args args) -> PyResult { return py::call1(phase, first_arg(args)) + pi; });
}

// u -> ln |L(j e^u)|: zero at the gain crossover, searched over ln w.
Value log_frequency_fn(Value ratio) {
    return py::new_function([ratio = std::move(ratio)](py::Args args) -> PyResult {
        const Value w = TRY(exp(first_arg(args)));
        return log(py::call1(ratio, w));
    });
}

// ---------------------------------------------------------------------------
// First-order step fit

// The points after the dead time, shared by the inner functions of one fit.
struct StepData {
    std::vector<Value> s; // time after the dead time, s
    std::vector<Value> y; // output deviation
    Value M;
};

// tau -> (K, g): g_k = 1 - e^(-s_k/tau), K the least-squares gain for it.
PyResult step_fit_gain(const StepData& data, const Value& tau) {
    std::vector<Value> g;
    g.reserve(data.s.size());
    for (const Value& s : data.s) g.push_back(TRY(-math(pymath::MathFn::expm1, (-s) / tau)));
    std::vector<Value> gg, gy;
    for (std::size_t k = 0; k < g.size(); ++k) {
        gg.push_back(TRY(g[k] * g[k]));
        gy.push_back(TRY(g[k] * data.y[k]));
    }
    const Value Sgg = TRY(sum_of(std::move(gg)));
    const Value Sgy = TRY(sum_of(std::move(gy)));
    const Value K = TRY(Sgy / (data.M * Sgg));
    return py::new_tuple({K, py::new_list(std::move(g))});
}

// The residuals y_k - (K M) g_k at the least-squares gain for tau.
py::Expected<std::vector<Value>> step_fit_residuals(const StepData& data, const Value& tau) {
    const Value gain = TRY(step_fit_gain(data, tau));
    const Value K = TRY(at(gain, 0));
    const std::vector<Value> g = TRY(py::iter_values(TRY(at(gain, 1))));
    std::vector<Value> r;
    r.reserve(g.size());
    for (std::size_t k = 0; k < g.size(); ++k) r.push_back(TRY(data.y[k] - (K * data.M) * g[k]));
    return r;
}

// tau -> the residual sum of squares.
PyResult step_fit_sse(const StepData& data, const Value& tau) {
    std::vector<Value> squares;
    for (const Value& r : TRY(step_fit_residuals(data, tau))) squares.push_back(TRY(py::pow(r, py::integer(2))));
    return sum_of(std::move(squares));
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
// Native loops

// phase_fn(w) + pi in doubles: (-pi)/2 + atan(tauI w), less the runtime sum
// of atan(w tau_i), plus pi.
double shifted_phase(double tauI, const std::vector<double>& taus, double w, std::vector<double>& angles) {
    const double integral = (-pi) / 2.0 + pymath::atan_f64(tauI * w);
    for (std::size_t k = 0; k < taus.size(); ++k) angles[k] = pymath::atan_f64(w * taus[k]);
    return (integral - runtime_sum(angles.data(), angles.size())) + pi;
}

// The work steps of `intervals` intervals of the crossing scan, taken as the
// runtime path takes them. Per phase evaluation (`per_evaluation` steps):
// the two operands of the integral term's sum, the sum, one product per lag,
// the difference, then "+ pi"; per interval two evaluations, the product a*b
// and the comparison. The integral term's two operands are both evaluated
// before their sum sees a failure, so a work limit that falls on the first
// of them costs one step more.
py::Status scan_steps(std::uint64_t intervals, std::uint64_t per_evaluation) {
    const std::uint64_t per_interval = 2 * per_evaluation + 2;
    py::WorkBudget& budget = py::work_budget();
    const std::uint64_t left = budget.steps < budget.limit ? budget.limit - budget.steps : 0;
    if (left / per_interval >= intervals) return py::count_steps(per_interval * intervals);
    // The failing step and, when it is the first operand of the pair, its
    // partner.
    const std::uint64_t offset = left % per_interval;
    TRY(py::count_steps(left));
    if (offset == 0 || offset == per_evaluation) (void)py::count_step();
    return py::count_step();
}

// The frequency grid lo * (hi / lo) ** (i / divisor), i = 0 .. intervals, in
// doubles when lo and hi are Floats with a positive finite ratio. Each point
// takes the runtime's three steps (the ratio, the exponent, the product; **
// takes none), all counted at once: a limit inside them fails as the runtime
// path would, and nothing else happens in between. False when the runtime
// path must run instead.
py::Expected<bool> log_grid_native(const Value& lo, const Value& hi, std::int64_t intervals, double divisor,
                                   std::vector<Value>& ws) {
    if (!native_loops() || !lo.is(py::Kind::Float) || !hi.is(py::Kind::Float)) return false;
    const double low = lo.as_float();
    const double span = hi.as_float() / low;
    if (low == 0.0 || !std::isfinite(span) || !(span > 0.0)) return false;
    TRY(py::count_steps(3 * static_cast<std::uint64_t>(intervals + 1)));
    for (std::int64_t i = 0; i <= intervals; ++i) {
        // float() of the Int, then the division; x ** 0.0 is 1.0 without pow.
        const double fraction = static_cast<double>(i) / divisor;
        ws.push_back(py::real(low * (fraction == 0.0 ? 1.0 : pymath::pow_f64(span, fraction))));
    }
    return true;
}

// The crossing scan of the PI-loop margins over the grid `ws` in doubles,
// when tauI, the lags and every grid point are Floats. Each grid point is
// evaluated once, but the steps of evaluating both ends of every interval
// are taken. False when the runtime path must run instead.
py::Expected<bool> phase_crossings_native(const Value& tauI, const Value& taus, const std::vector<Value>& ws,
                                          std::vector<std::int64_t>& crossings) {
    if (!native_loops() || !tauI.is(py::Kind::Float)) return false;
    const auto lags = float_items(taus);
    if (!lags || lags->empty()) return false;
    for (const Value& w : ws)
        if (!w.is(py::Kind::Float)) return false;
    TRY(scan_steps(ws.size() - 1, lags->size() + 5));
    std::vector<double> angles(lags->size());
    double a = shifted_phase(tauI.as_float(), *lags, ws[0].as_float(), angles);
    for (std::size_t i = 0; i + 1 < ws.size(); ++i) {
        const double b = shifted_phase(tauI.as_float(), *lags, ws[i + 1].as_float(), angles);
        if (a * b <= 0.0) crossings.push_back(static_cast<std::int64_t>(i));
        a = b;
    }
    return true;
}

// The residual sum of squares of the step fit at tau in doubles, as
// step_fit_sse computes it; nothing when a runtime operation would fail
// there (a zero divisor, a kernel overflow), so that the runtime path gives
// its error. The caller takes the steps.
std::optional<double> step_fit_sse_native(const std::vector<double>& s, const std::vector<double>& y, double M,
                                          double tau, std::vector<double>& g, std::vector<double>& work) {
    const std::size_t n = s.size();
    if (tau == 0.0) return std::nullopt;
    for (std::size_t k = 0; k < n; ++k) {
        const double x = (-s[k]) / tau;
        const double e = pymath::expm1_f64(x);
        if (std::isfinite(x) && !std::isfinite(e)) return std::nullopt;
        g[k] = -e;
    }
    for (std::size_t k = 0; k < n; ++k) work[k] = g[k] * g[k];
    const double Sgg = runtime_sum(work.data(), n);
    for (std::size_t k = 0; k < n; ++k) work[k] = g[k] * y[k];
    const double Sgy = runtime_sum(work.data(), n);
    const double divisor = M * Sgg;
    if (divisor == 0.0) return std::nullopt;
    const double K = Sgy / divisor;
    const double KM = K * M;
    for (std::size_t k = 0; k < n; ++k) {
        const double r = y[k] - KM * g[k];
        const double square = std::isnan(r) ? r : pymath::pow_f64(r, 2.0);
        if (std::isfinite(r) && std::isinf(square)) return std::nullopt;
        work[k] = square;
    }
    return runtime_sum(work.data(), n);
}

// crossover_phase_fn(taus) at w in doubles: one product per lag (the atan
// and the sum take no step), then "- pi".
py::Expected<double> crossover_phase_native(const std::vector<double>& taus, double w, StepTally& steps,
                                            std::vector<double>& angles) {
    for (std::size_t k = 0; k < taus.size(); ++k) {
        TRY(steps.one());
        angles[k] = pymath::atan_f64(w * taus[k]);
    }
    TRY(steps.one());
    return runtime_sum(angles.data(), angles.size()) - pi;
}

// The ultimate frequency in doubles, for Float lags: hi doubled while the
// crossover phase there is negative (the test and each doubling a step),
// then the bisection on [0, hi].
py::Expected<double> ultimate_frequency_native(const std::vector<double>& taus, double hi) {
    std::vector<double> angles(taus.size());
    const auto phase = [&](double w, StepTally& steps) { return crossover_phase_native(taus, w, steps, angles); };
    {
        StepTally steps;
        while (true) {
            const double f = TRY(phase(hi, steps));
            TRY(steps.one());
            if (!(f < 0.0)) break;
            TRY(steps.one());
            hi = hi * 2.0;
        }
    }
    return TRY(bisect_with(tallied(phase), py::Counted(0.0), py::Counted(hi), 500)).value();
}

} // namespace

// ---------------------------------------------------------------------------
// Ziegler-Nichols tuning

PyResult ultimate_gain(const Value& K, const Value& taus) {
    const Value n_lags = TRY(py::builtin_len(taus));
    TRY(require_le(py::integer(3), n_lags, "at least three lags are needed for a finite ultimate gain"));
    // With three or more lags the phase passes -pi at some finite frequency,
    // so the doubling ends.
    Value hi = TRY(1.0 / min_of(TRY(py::iter_values(taus))));
    const auto lags = native_loops() && hi.is(py::Kind::Float) ? float_items(taus) : std::nullopt;
    Value wu;
    if (lags) {
        wu = py::real(TRY(ultimate_frequency_native(*lags, hi.as_float())));
    } else {
        const Value f = crossover_phase_fn(taus);
        while (TRY(py::op_lt(TRY(py::call1(f, hi)), py::integer(0)))) hi = TRY(hi * 2.0);
        wu = TRY(bisect(f, py::real(0.0), hi, py::integer(500)));
    }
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

    // The integral time is read in t_unit like the lags.
    const Value taus_s = TRY(in_seconds(taus, t_unit));
    const Value tauI_s = TRY(tauI * at(TRY(time_units()), t_unit));
    const Value functions = TRY(pi_loop_functions(Kc, tauI_s, K, taus_s));
    const Value ratio = TRY(at(functions, 0));
    const Value phase = TRY(at(functions, 1));

    std::vector<Value> lags = TRY(py::iter_values(taus_s));
    std::vector<Value> every = lags;
    every.push_back(tauI_s);
    const Value lo = TRY(1e-06 / max_of(std::move(every)));
    const Value hi = TRY(10000.0 / min_of(std::move(lags)));

    constexpr std::int64_t intervals = 4000;
    std::vector<Value> ws;
    ws.reserve(intervals + 1);
    if (!TRY(log_grid_native(lo, hi, intervals, 4000.0, ws))) {
        for (const Value& i : int_range(0, intervals + 1, 1)) {
            const Value span = TRY(hi / lo);
            const Value fraction = TRY(i / 4000.0);
            ws.push_back(TRY(lo * py::pow(span, fraction)));
        }
    }

    // Both ends of every interval are evaluated anew; a grid point exactly
    // at -180 degrees marks the two intervals that share it.
    std::vector<std::int64_t> crossings;
    if (!TRY(phase_crossings_native(tauI_s, taus_s, ws, crossings))) {
        for (std::int64_t i = 0; i < intervals; ++i) {
            const Value a = TRY(py::call1(phase, ws[i]) + pi);
            const Value b = TRY(py::call1(phase, ws[i + 1]) + pi);
            if (TRY(py::op_le(TRY(a * b), py::integer(0)))) crossings.push_back(i);
        }
    }
    TRY(require(crossings.size() == 1,
                "the phase crosses -180 degrees more than once (or never): margins are not unique"));
    const std::int64_t i0 = crossings.front();

    const Value w_pc = TRY(bisect(phase_crossover_fn(phase), ws[i0], ws[i0 + 1], py::integer(500)));
    const Value u_gc = TRY(bisect(log_frequency_fn(ratio), TRY(log(lo)), TRY(log(hi)), py::integer(500)));
    const Value w_gc = TRY(exp(u_gc));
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
        // In doubles when every operand is a Float; a grid value where a
        // runtime operation would fail takes the runtime path.
        std::optional<std::vector<double>> s_native, y_native;
        if (native_loops() && data->M.is(py::Kind::Float)) {
            s_native = float_items(py::new_list(data->s));
            y_native = float_items(py::new_list(data->y));
        }
        const bool native = s_native && y_native;
        const std::size_t n = data->s.size();
        std::vector<double> g(n), work(n);
        // Per point: the quotient in g, g*g and g*y, K*M times g and the
        // difference; then M*Sgg and the quotient K.
        const std::uint64_t steps = 6 * n + 2;
        for (const Value& tau : grid) {
            if (native && tau.is(py::Kind::Float)) {
                if (const auto sum =
                        step_fit_sse_native(*s_native, *y_native, data->M.as_float(), tau.as_float(), g, work)) {
                    TRY(py::count_steps(steps));
                    sums.push_back(py::real(*sum));
                    continue;
                }
            }
            sums.push_back(TRY(py::call1(sse, tau)));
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
