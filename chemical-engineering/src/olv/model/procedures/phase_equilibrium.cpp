#include "olv/model/procedures/phase_equilibrium.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pyfmt.hpp"
#include "olv/runtime/pymath/kernels.hpp"
#include "olv/runtime/pymath/pymath.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

// The values of a row or pair, exactly `count` of them.
py::Expected<std::vector<Value>> unpack(const Value& v, std::size_t count) {
    std::vector<Value> items = TRY(py::iter_values(v));
    if (items.size() != count) return std::unexpected(py::value_error("unpack"));
    return items;
}

// sum(terms), compensated for Floats.
PyResult sum_of(std::vector<Value> terms) { return py::sum_values(terms); }

bool all_true(const std::vector<Value>& flags) {
    for (const Value& flag : flags)
        if (!py::truthy(flag)) return false;
    return true;
}

// The text a refusal begins with: format(label, "").
py::Expected<std::string> label_text(const Value& label) { return py::str_text(TRY(pyfmt::format_value(label, ""))); }

// ---------------------------------------------------------------------------
// Antoine tables

struct AntoineUnitSet {
    const char* name;
    double pa_per_unit;
    double offset_K;
};

// Pressure in the convention's unit times the factor is Pa; T in K minus the
// offset is the convention's temperature.
constexpr AntoineUnitSet antoine_unit_table[] = {
    {"mmHg_degC", 133.322387415, 273.15},
    {"kPa_degC", 1000.0, 273.15},
    {"bar_degC", 100000.0, 273.15},
    {"mmHg_K", 133.322387415, 0.0},
    {"Pa_K", 1.0, 0.0},
    {"kPa_K", 1000.0, 0.0},
    {"bar_K", 100000.0, 0.0},
};

struct LogBase {
    const char* name;
    double base;
};

// "ln" is the double nearest to e, raised with the power operator like 10.
constexpr LogBase log_base_table[] = {{"log10", 10.0}, {"ln", 2.718281828459045}};

PyResult antoine_units_init() {
    std::vector<std::pair<Value, Value>> entries;
    for (const AntoineUnitSet& set : antoine_unit_table)
        entries.emplace_back(py::str(set.name), py::tuple({py::real(set.pa_per_unit), py::real(set.offset_K)}));
    return py::new_dict(std::move(entries));
}

PyResult log_bases_init() {
    std::vector<std::pair<Value, Value>> entries;
    for (const LogBase& entry : log_base_table) entries.emplace_back(py::str(entry.name), py::real(entry.base));
    return py::new_dict(std::move(entries));
}

const char* const B_not_positive = "the Antoine coefficient B must be positive";
const char* const outside_antoine_range = "this pressure lies outside the Antoine equation's range";
const char* const below_singular_point =
    "the temperature is below the singular point of the Antoine equation (T + C <= 0)";

// The factor and offset of a unit convention.
py::Expected<std::vector<Value>> unit_set(const Value& units) {
    return unpack(TRY(py::get_item(TRY(antoine_units()), units)), 2);
}

// Vapour pressures in Pa of every row of `ant` at T, in row order.
py::Expected<std::vector<Value>> vapour_pressures(const Value& ant, const Value& units, const Value& base,
                                                  const Value& T) {
    std::vector<Value> Psat;
    for (const Value& row : TRY(py::iter_values(ant))) Psat.push_back(TRY(antoine_pressure(row, units, base, T)));
    return Psat;
}

// ---------------------------------------------------------------------------
// Bubble- and dew-point residuals, each rising with T through 0 at its point

// sum x_i Psat_i(T) / P - 1
Value bubble_temperature_residual(Value x, Value ant, Value units, Value base, Value P) {
    return py::new_function([x = std::move(x), ant = std::move(ant), units = std::move(units), base = std::move(base),
                             P = std::move(P)](py::Args args) -> PyResult {
        const Value T = args.empty() ? py::none() : args[0];
        std::vector<Value> terms;
        for (const auto& [x_i, row_i] : TRY(zipped(x, ant)))
            terms.push_back(TRY(x_i * antoine_pressure(row_i, units, base, T)));
        const Value S = TRY(sum_of(std::move(terms)));
        return S / P - 1.0;
    });
}

// 1 - sum y_i P / Psat_i(T)
Value dew_temperature_residual(Value y, Value ant, Value units, Value base, Value P) {
    return py::new_function([y = std::move(y), ant = std::move(ant), units = std::move(units), base = std::move(base),
                             P = std::move(P)](py::Args args) -> PyResult {
        const Value T = args.empty() ? py::none() : args[0];
        std::vector<Value> terms;
        for (const auto& [y_i, row_i] : TRY(zipped(y, ant))) {
            const Value partial = TRY(y_i * P);
            terms.push_back(TRY(partial / antoine_pressure(row_i, units, base, T)));
        }
        const Value S = TRY(sum_of(std::move(terms)));
        return 1.0 - S;
    });
}

// ---------------------------------------------------------------------------
// Native loops: the residuals above and the Rachford-Rice sum below in
// doubles when every operand is a Float, each operation taking the step its
// runtime operation takes.

struct AntoineRow {
    double A, B, C;
};

// What a bubble- or dew-point residual reads.
struct SaturationData {
    std::vector<double> fractions; // x for the bubble point, y for the dew point
    std::vector<AntoineRow> rows;
    double factor, offset, base, P;
};

// The residual's operands in doubles, or nothing when one is not a Float
// (or a table lookup would fail: the runtime path then gives its error).
py::Expected<std::optional<SaturationData>> saturation_data(const Value& fractions, const Value& ant,
                                                            const Value& units, const Value& base, const Value& P) {
    if (!native_loops() || !P.is(py::Kind::Float)) return std::nullopt;
    SaturationData d;
    auto f = float_items(fractions);
    if (!f || (!ant.is(py::Kind::List) && !ant.is(py::Kind::Tuple))) return std::nullopt;
    d.fractions = std::move(*f);
    for (const Value& row : ant.items()) {
        const auto abc = float_items(row);
        if (!abc || abc->size() != 3) return std::nullopt;
        d.rows.push_back({(*abc)[0], (*abc)[1], (*abc)[2]});
    }
    const PyResult set = py::get_item(TRY(antoine_units()), units);
    const auto convention = set ? float_items(*set) : std::nullopt;
    if (!convention || convention->size() != 2) return std::nullopt;
    const PyResult b = py::get_item(TRY(log_bases()), base);
    if (!b || !b->is(py::Kind::Float) || !(0.0 < b->as_float()) || !std::isfinite(b->as_float())) return std::nullopt;
    d.factor = (*convention)[0];
    d.offset = (*convention)[1];
    d.base = b->as_float();
    d.P = P.as_float();
    return d;
}

// b ** e for a finite base above zero, as the runtime's float power gives
// it: its kernel, and an overflow where a finite exponent gives infinity.
py::Expected<double> positive_power(double b, double e) {
    if (e == 0.0) return 1.0;
    if (std::isnan(e)) return b == 1.0 ? 1.0 : e;
    const double r = pymath::pow_f64(b, e);
    if (std::isfinite(e) && std::isinf(r)) return std::unexpected(py::overflow_error());
    return r;
}

// antoine_pressure(row, units, base, T) in doubles: six steps, the refusal
// below the singular point after the third.
py::Expected<double> antoine_pressure_native(const SaturationData& d, const AntoineRow& row, double T,
                                             StepTally& steps) {
    // (T - offset) + C, then 0 < s
    TRY(steps.take(3));
    const double s = (T - d.offset) + row.C;
    if (!(0.0 < s)) return std::unexpected(py::value_error(below_singular_point));
    // A - B / s, then factor * b ** e (the power takes no step)
    TRY(steps.take(2));
    const double e = row.A - row.B / s;
    const double power = TRY(positive_power(d.base, e));
    TRY(steps.one());
    return d.factor * power;
}

// antoine_temperature(row, units, base, P) in doubles: eight steps, the
// refusal outside the equation's range after the fourth.
py::Expected<double> antoine_temperature_native(const SaturationData& d, const AntoineRow& row, StepTally& steps) {
    // log(P / factor) / log(b); the logarithms take no step
    TRY(steps.one());
    const double p = d.P / d.factor;
    if (p <= 0.0) return std::unexpected(py::value_error("math domain error"));
    const double lb = pymath::log_f64(d.base);
    TRY(steps.one());
    if (lb == 0.0) return std::unexpected(py::zero_division());
    const double x = pymath::log_f64(p) / lb;
    // 0 < A - x, then B / (A - x) with the difference formed again
    TRY(steps.take(2));
    if (!(0.0 < row.A - x)) return std::unexpected(py::value_error(outside_antoine_range));
    TRY(steps.take(2));
    const double quotient = row.B / (row.A - x);
    // (quotient - C) + offset
    TRY(steps.take(2));
    return (quotient - row.C) + d.offset;
}

// bubble_dew_bracket in doubles: every saturation temperature, then min()
// and max() of them, each comparison a step.
py::Expected<std::pair<double, double>> bracket_native(const SaturationData& d) {
    StepTally steps;
    std::vector<double> T(d.rows.size());
    for (std::size_t i = 0; i < T.size(); ++i) T[i] = TRY(antoine_temperature_native(d, d.rows[i], steps));
    double lo = T[0];
    for (std::size_t i = 1; i < T.size(); ++i) {
        TRY(steps.one());
        if (T[i] < lo) lo = T[i];
    }
    double hi = T[0];
    for (std::size_t i = 1; i < T.size(); ++i) {
        TRY(steps.one());
        if (hi < T[i]) hi = T[i];
    }
    return std::pair{lo, hi};
}

// bubble_temperature_residual at T: per component the pressure and x_i times
// it, then S / P - 1.0.
py::Expected<double> bubble_residual_native(const SaturationData& d, double T, StepTally& steps,
                                            std::vector<double>& terms) {
    const std::size_t n = std::min(d.fractions.size(), d.rows.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double p = TRY(antoine_pressure_native(d, d.rows[i], T, steps));
        TRY(steps.one());
        terms[i] = d.fractions[i] * p;
    }
    const double S = runtime_sum(terms.data(), n);
    TRY(steps.one());
    if (d.P == 0.0) return std::unexpected(py::zero_division());
    const double ratio = S / d.P;
    TRY(steps.one());
    return ratio - 1.0;
}

// dew_temperature_residual at T: per component y_i P, the pressure and the
// quotient, then 1.0 - S.
py::Expected<double> dew_residual_native(const SaturationData& d, double T, StepTally& steps,
                                         std::vector<double>& terms) {
    const std::size_t n = std::min(d.fractions.size(), d.rows.size());
    for (std::size_t i = 0; i < n; ++i) {
        TRY(steps.one());
        const double partial = d.fractions[i] * d.P;
        const double p = TRY(antoine_pressure_native(d, d.rows[i], T, steps));
        TRY(steps.one());
        if (p == 0.0) return std::unexpected(py::zero_division());
        terms[i] = partial / p;
    }
    const double S = runtime_sum(terms.data(), n);
    TRY(steps.one());
    return 1.0 - S;
}

// rachford_rice_residual at V: per component z_i (K_i - 1) over
// 1 + V (K_i - 1), six steps, then their sum (which takes none).
py::Expected<double> rachford_rice_native(const std::vector<double>& z, const std::vector<double>& K, double V,
                                          StepTally& steps, std::vector<double>& terms) {
    const std::size_t n = std::min(z.size(), K.size());
    for (std::size_t i = 0; i < n; ++i) {
        TRY(steps.take(5));
        const double numerator = z[i] * (K[i] - 1.0);
        const double denominator = 1.0 + V * (K[i] - 1.0);
        TRY(steps.one());
        if (denominator == 0.0) return std::unexpected(py::zero_division());
        terms[i] = numerator / denominator;
    }
    return runtime_sum(terms.data(), n);
}

const char* const not_two_phase = "the mixture is not two-phase at these K-values (sum zK <= 1: all liquid; "
                                  "sum z/K <= 1: all vapour)";
const char* const ill_conditioned =
    "every K-value lies within 1 % of unity: the vapour fraction is too ill-conditioned to report";

// rachford_rice(z, K) in doubles, for Float z and K of one length: the
// phase tests, the conditioning test and the asymptotes with the steps of
// their runtime operations (one per product, quotient, difference and
// comparison; sums and abs() take none), the root, then x and y.
PyResult rachford_rice_doubles(const std::vector<double>& z, const std::vector<double>& K) {
    const std::size_t n = z.size();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> terms(n);
    double lo = -inf, hi = inf;
    {
        StepTally steps;
        for (std::size_t i = 0; i < n; ++i) {
            TRY(steps.one());
            terms[i] = z[i] * K[i];
        }
        TRY(steps.one());
        bool two_phase = 1.0 < runtime_sum(terms.data(), n);
        if (two_phase) {
            for (std::size_t i = 0; i < n; ++i) {
                TRY(steps.one());
                if (K[i] == 0.0) return std::unexpected(py::zero_division());
                terms[i] = z[i] / K[i];
            }
            TRY(steps.one());
            two_phase = 1.0 < runtime_sum(terms.data(), n);
        }
        if (!two_phase) return std::unexpected(py::value_error(not_two_phase));

        // max(abs(K_i - 1.0)), then max(K) and min(K): the first extreme
        // wins a tie, each comparison a step.
        for (std::size_t i = 0; i < n; ++i) {
            TRY(steps.one());
            terms[i] = std::fabs(K[i] - 1.0);
        }
        double M = terms[0];
        for (std::size_t i = 1; i < n; ++i) {
            TRY(steps.one());
            if (M < terms[i]) M = terms[i];
        }
        TRY(steps.one());
        if (!(0.01 < M)) return std::unexpected(py::value_error(ill_conditioned));
        double K_max = K[0];
        for (std::size_t i = 1; i < n; ++i) {
            TRY(steps.one());
            if (K_max < K[i]) K_max = K[i];
        }
        double K_min = K[0];
        for (std::size_t i = 1; i < n; ++i) {
            TRY(steps.one());
            if (K[i] < K_min) K_min = K[i];
        }
        TRY(steps.one());
        if (1.0 < K_max) {
            TRY(steps.take(2));
            if (1.0 - K_max == 0.0) return std::unexpected(py::zero_division());
            lo = 1.0 / (1.0 - K_max);
        }
        TRY(steps.one());
        if (K_min < 1.0) {
            TRY(steps.take(2));
            if (1.0 - K_min == 0.0) return std::unexpected(py::zero_division());
            hi = 1.0 / (1.0 - K_min);
        }
        // max(lo, 0.0) and min(hi, 1.0)
        TRY(steps.one());
        if (lo < 0.0) lo = 0.0;
        TRY(steps.one());
        if (1.0 < hi) hi = 1.0;
    }

    const auto residual = [&](double V, StepTally& steps) { return rachford_rice_native(z, K, V, steps, terms); };
    const double VF = TRY(bisect_with(tallied(residual), py::Counted(lo), py::Counted(hi), 500)).value();

    // x_i = z_i / (1.0 + VF (K_i - 1.0)), then y_i = K_i x_i.
    StepTally steps;
    std::vector<Value> x, y;
    x.reserve(n);
    y.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        TRY(steps.take(3));
        const double bottom = 1.0 + VF * (K[i] - 1.0);
        TRY(steps.one());
        if (bottom == 0.0) return std::unexpected(py::zero_division());
        x.push_back(py::real(z[i] / bottom));
    }
    for (std::size_t i = 0; i < n; ++i) {
        TRY(steps.one());
        y.push_back(py::real(K[i] * x[i].as_float()));
    }
    return py::tuple({py::real(VF), py::new_list(std::move(x)), py::new_list(std::move(y))});
}

// The Wilson K-values (Pc_i / P) exp(5.37 (1 + omega_i) (1 - Tc_i / T)) in
// doubles, when Tc, Pc and omega are Floats of one length and T, P and the
// pressure unit's factor are Floats: first every Pc in Pa (a step each),
// then per component seven steps and the exponential (none), which fails
// as math.exp does. Nothing when the runtime path must run.
py::Expected<std::optional<std::vector<double>>> wilson_k_doubles(const Value& Tc, const Value& Pc, const Value& omega,
                                                                  const Value& p_unit, const Value& T, const Value& P) {
    if (!native_loops() || !T.is(py::Kind::Float) || !P.is(py::Kind::Float)) return std::nullopt;
    const auto tc = float_items(Tc);
    const auto pc = tc ? float_items(Pc) : std::nullopt;
    const auto w = pc ? float_items(omega) : std::nullopt;
    if (!w || tc->size() != pc->size() || pc->size() != w->size()) return std::nullopt;
    const PyResult unit = py::get_item(TRY(pressure_units()), p_unit);
    if (!unit || !unit->is(py::Kind::Float)) return std::nullopt;
    const double t = T.as_float(), p = P.as_float();
    const std::size_t n = tc->size();
    StepTally steps;
    std::vector<double> pc_si(n);
    for (std::size_t i = 0; i < n; ++i) {
        TRY(steps.one());
        pc_si[i] = (*pc)[i] * unit->as_float();
    }
    std::vector<double> K(n);
    for (std::size_t i = 0; i < n; ++i) {
        TRY(steps.one());
        if (p == 0.0) return std::unexpected(py::zero_division());
        const double r = pc_si[i] / p;
        TRY(steps.take(3));
        if (t == 0.0) return std::unexpected(py::zero_division());
        const double c = 5.37 * (1.0 + (*w)[i]);
        const double q = (*tc)[i] / t;
        TRY(steps.take(2));
        const double e = c * (1.0 - q);
        const double growth = pymath::exp_f64(e);
        if (std::isfinite(e) && std::isinf(growth)) return std::unexpected(py::overflow_error());
        if (std::isfinite(e) && std::isnan(growth)) return std::unexpected(py::value_error("math domain error"));
        TRY(steps.one());
        K[i] = r * growth;
    }
    return K;
}

enum class SaturationPoint { bubble, dew };

// The bubble or dew temperature: bisection of the point's residual between
// the pure-component saturation temperatures, or their common value when
// they coincide (the residual is then never evaluated). `data` holds the
// operands in doubles when the native loops may run.
PyResult saturation_temperature(SaturationPoint point, const std::optional<SaturationData>& data,
                                const Value& fractions, const Value& ant, const Value& units, const Value& base,
                                const Value& P) {
    if (data && !data->rows.empty()) {
        const auto [lo, hi] = TRY(bracket_native(*data));
        if (lo == hi) return py::real(lo);
        std::vector<double> terms(data->fractions.size());
        const auto residual = [&](double T, StepTally& steps) {
            return point == SaturationPoint::bubble ? bubble_residual_native(*data, T, steps, terms)
                                                    : dew_residual_native(*data, T, steps, terms);
        };
        return py::real(TRY(bisect_with(tallied(residual), py::Counted(lo), py::Counted(hi), 500)).value());
    }
    const std::vector<Value> ends = TRY(unpack(TRY(bubble_dew_bracket(ant, units, base, P)), 2));
    const Value& lo = ends[0];
    const Value& hi = ends[1];
    if (py::op_eq(lo, hi)) return lo;
    const Value f = point == SaturationPoint::bubble ? bubble_temperature_residual(fractions, ant, units, base, P)
                                                     : dew_temperature_residual(fractions, ant, units, base, P);
    return bisect(f, lo, hi, py::integer(500));
}

// The other phase at T: the vapour pressures of every row, then per
// component (x_i p_i) / P, the vapour over the bubble-point liquid, or
// (y_i P) / p_i, the liquid under the dew-point vapour.
PyResult other_phase(SaturationPoint point, const std::optional<SaturationData>& data, const Value& fractions,
                     const Value& ant, const Value& units, const Value& base, const Value& P, const Value& T) {
    if (data && T.is(py::Kind::Float)) {
        StepTally steps;
        std::vector<double> p(data->rows.size());
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = TRY(antoine_pressure_native(*data, data->rows[i], T.as_float(), steps));
        const std::size_t n = std::min(data->fractions.size(), p.size());
        std::vector<Value> out;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            TRY(steps.take(2));
            const double f = data->fractions[i];
            if (point == SaturationPoint::bubble) {
                if (data->P == 0.0) return std::unexpected(py::zero_division());
                out.push_back(py::real((f * p[i]) / data->P));
            } else {
                if (p[i] == 0.0) return std::unexpected(py::zero_division());
                out.push_back(py::real((f * data->P) / p[i]));
            }
        }
        return py::new_list(std::move(out));
    }
    const Value p = py::new_list(TRY(vapour_pressures(ant, units, base, T)));
    std::vector<Value> out;
    for (const auto& [f_i, p_i] : TRY(zipped(fractions, p)))
        out.push_back(point == SaturationPoint::bubble ? TRY((f_i * p_i) / P) : TRY((f_i * P) / p_i));
    return py::new_list(std::move(out));
}

// ---------------------------------------------------------------------------
// Rachford-Rice

// f(V) = sum z_i (K_i - 1) / (1 + V (K_i - 1)), falling as V rises on [0, 1].
Value rachford_rice_residual(Value z, Value K) {
    return py::new_function([z = std::move(z), K = std::move(K)](py::Args args) -> PyResult {
        const Value V = args.empty() ? py::none() : args[0];
        std::vector<Value> terms;
        for (const auto& [z_i, K_i] : TRY(zipped(z, K))) {
            const Value numerator = TRY(z_i * (K_i - 1.0));
            const Value denominator = TRY(1.0 + V * (K_i - 1.0));
            terms.push_back(TRY(numerator / denominator));
        }
        return sum_of(std::move(terms));
    });
}

PyResult builtin_max(const Value& a, const Value& b) {
    const Value args[] = {a, b};
    return py::builtin_min_max(args, true);
}
PyResult builtin_min(const Value& a, const Value& b) {
    const Value args[] = {a, b};
    return py::builtin_min_max(args, false);
}
PyResult extreme_of(const Value& iterable, bool is_max) {
    const Value args[] = {iterable};
    return py::builtin_min_max(args, is_max);
}

// The result Dict of a flash.
PyResult flash_result(const Value& solution) {
    const std::vector<Value> parts = TRY(unpack(solution, 3));
    return round_outputs(result_dict({{"VF", parts[0]}, {"x", parts[1]}, {"y", parts[2]}}));
}

} // namespace

// ---------------------------------------------------------------------------
// Antoine equation

PyResult antoine_units() { return thread_constant<antoine_units_init>(); }
PyResult log_bases() { return thread_constant<log_bases_init>(); }

// antoine_rows for a table of Float rows of three whose count fits, in
// doubles: per row the finiteness test (no step), then 0 < B (a step).
// Nothing when the runtime checks must run.
static std::optional<PyResult> antoine_rows_native(const Value& rows, const Value& count) {
    if (!native_loops() || (!rows.is(py::Kind::List) && !rows.is(py::Kind::Tuple))) return std::nullopt;
    for (const Value& row : rows.items()) {
        const auto abc = float_items(row);
        if (!abc || abc->size() != 3) return std::nullopt;
    }
    if (!count.is_none() && !py::op_eq(py::integer(static_cast<std::int64_t>(rows.items().size())), count))
        return std::nullopt;
    StepTally steps;
    for (const Value& row : rows.items()) {
        const auto& abc = row.items();
        if (PyResult finite = require_finite({abc[0], abc[1], abc[2]}); !finite) return finite;
        if (const auto counted = steps.one(); !counted) return PyResult(std::unexpected(counted.error()));
        if (!(0.0 < abc[1].as_float())) return PyResult(std::unexpected(py::value_error(B_not_positive)));
    }
    return PyResult(rows);
}

PyResult antoine_rows(const Value& rows, const Value& count) {
    if (auto checked = antoine_rows_native(rows, count)) return std::move(*checked);
    // Every length is taken before any is judged.
    std::vector<Value> three;
    for (const Value& row : TRY(py::iter_values(rows)))
        three.push_back(py::boolean(py::op_eq(TRY(py::builtin_len(row)), py::integer(3))));
    TRY(require(all_true(three), "give three Antoine coefficients (A, B, C) per component"));
    if (!count.is_none()) {
        const Value n_rows = TRY(py::builtin_len(rows));
        TRY(require(py::op_eq(n_rows, count), "give one row of Antoine coefficients per component"));
    }
    for (const Value& row : TRY(py::iter_values(rows))) {
        std::vector<Value> coefficients = TRY(py::iter_values(row));
        TRY(require_finite(py::new_tuple(std::move(coefficients))));
        const Value B = TRY(at(row, 1));
        TRY(require_lt(py::integer(0), B, B_not_positive));
    }
    return rows;
}

PyResult antoine_pressure(const Value& row, const Value& units, const Value& base, const Value& T) {
    const std::vector<Value> abc = TRY(unpack(row, 3));
    const Value &A = abc[0], &B = abc[1], &C = abc[2];
    const std::vector<Value> convention = TRY(unit_set(units));
    const Value &factor = convention[0], &offset = convention[1];
    // (T - offset) + C, never T + (C - offset): the digits follow the formula.
    const Value t = TRY(T - offset);
    const Value s = TRY(t + C);
    TRY(require_lt(py::integer(0), s, below_singular_point));
    const Value b = TRY(py::get_item(TRY(log_bases()), base));
    const Value e = TRY(A - B / s);
    return factor * py::pow(b, e);
}

PyResult antoine_temperature(const Value& row, const Value& units, const Value& base, const Value& P) {
    const std::vector<Value> abc = TRY(unpack(row, 3));
    const Value &A = abc[0], &B = abc[1], &C = abc[2];
    const std::vector<Value> convention = TRY(unit_set(units));
    const Value &factor = convention[0], &offset = convention[1];
    const Value p = TRY(P / factor);
    const Value lp = TRY(log(p));
    const Value b = TRY(py::get_item(TRY(log_bases()), base));
    const Value lb = TRY(log(b));
    const Value x = TRY(lp / lb);
    const Value room = TRY(A - x);
    TRY(require_lt(py::integer(0), room, outside_antoine_range));
    const Value quotient = TRY(B / (A - x));
    return (quotient - C) + offset;
}

PyResult antoine_vapour_pressure(Value A, Value B, Value C, Value units, Value base, Value T) {
    TRY(antoine_rows(py::list({py::list({A, B, C})}), py::none()));
    TRY(require_positive("T", {T}));
    const Value Psat = TRY(antoine_pressure(py::tuple({A, B, C}), units, base, T));
    return round_outputs(result_dict({{"Psat", Psat}}));
}

PyResult antoine_boiling_temperature(Value A, Value B, Value C, Value units, Value base, Value P) {
    TRY(antoine_rows(py::list({py::list({A, B, C})}), py::none()));
    TRY(require_positive("P", {P}));
    const Value Tsat = TRY(antoine_temperature(py::tuple({A, B, C}), units, base, P));
    return round_outputs(result_dict({{"Tsat", Tsat}}));
}

// ---------------------------------------------------------------------------
// Compositions

PyResult flash_fractions(const Value& label, const Value& fractions) {
    const Value n = TRY(py::builtin_len(fractions));
    bool counted = TRY(py::op_le(py::integer(2), n));
    if (counted) counted = TRY(py::op_le(n, py::integer(10)));
    if (!counted) return require(false, TRY(label_text(label)) + ": give 2 to 10 mole fractions");
    TRY(check_fractions(label, fractions, py::real(1e-6)));
    return py::none();
}

// ---------------------------------------------------------------------------
// Bubble and dew pressures

PyResult raoult_bubble_pressure(Value x, Value ant, Value units, Value base, Value T) {
    TRY(flash_fractions(py::str("x"), x));
    TRY(antoine_rows(ant, TRY(py::builtin_len(x))));
    TRY(require_positive("T", {T}));
    const Value Psat = py::new_list(TRY(vapour_pressures(ant, units, base, T)));
    std::vector<Value> partial;
    for (const auto& [x_i, Psat_i] : TRY(zipped(x, Psat))) partial.push_back(TRY(x_i * Psat_i));
    const Value P = TRY(sum_of(std::move(partial)));
    std::vector<Value> y;
    for (const auto& [x_i, Psat_i] : TRY(zipped(x, Psat))) y.push_back(TRY((x_i * Psat_i) / P));
    return round_outputs(result_dict({{"P", P}, {"y", py::new_list(std::move(y))}}));
}

PyResult raoult_dew_pressure(Value y, Value ant, Value units, Value base, Value T) {
    TRY(flash_fractions(py::str("y"), y));
    TRY(antoine_rows(ant, TRY(py::builtin_len(y))));
    TRY(require_positive("T", {T}));
    const Value Psat = py::new_list(TRY(vapour_pressures(ant, units, base, T)));
    std::vector<Value> quotients;
    for (const auto& [y_i, Psat_i] : TRY(zipped(y, Psat))) quotients.push_back(TRY(y_i / Psat_i));
    const Value s = TRY(sum_of(std::move(quotients)));
    const Value P = TRY(1.0 / s);
    std::vector<Value> x;
    for (const auto& [y_i, Psat_i] : TRY(zipped(y, Psat))) x.push_back(TRY((y_i * P) / Psat_i));
    return round_outputs(result_dict({{"P", P}, {"x", py::new_list(std::move(x))}}));
}

// ---------------------------------------------------------------------------
// Bubble and dew temperatures

PyResult bubble_dew_bracket(const Value& ant, const Value& units, const Value& base, const Value& P) {
    std::vector<Value> Tsat;
    for (const Value& row : TRY(py::iter_values(ant))) Tsat.push_back(TRY(antoine_temperature(row, units, base, P)));
    const Value all = py::new_list(std::move(Tsat));
    const Value lo = TRY(extreme_of(all, false));
    const Value hi = TRY(extreme_of(all, true));
    return py::tuple({lo, hi});
}

PyResult bubble_temperature(const Value& x, const Value& ant, const Value& units, const Value& base, const Value& P) {
    const auto data = TRY(saturation_data(x, ant, units, base, P));
    return saturation_temperature(SaturationPoint::bubble, data, x, ant, units, base, P);
}

PyResult dew_temperature(const Value& y, const Value& ant, const Value& units, const Value& base, const Value& P) {
    const auto data = TRY(saturation_data(y, ant, units, base, P));
    return saturation_temperature(SaturationPoint::dew, data, y, ant, units, base, P);
}

PyResult raoult_bubble_temperature(Value x, Value ant, Value units, Value base, Value P) {
    TRY(flash_fractions(py::str("x"), x));
    TRY(antoine_rows(ant, TRY(py::builtin_len(x))));
    TRY(require_positive("P", {P}));
    const auto data = TRY(saturation_data(x, ant, units, base, P));
    const Value T = TRY(saturation_temperature(SaturationPoint::bubble, data, x, ant, units, base, P));
    const Value y = TRY(other_phase(SaturationPoint::bubble, data, x, ant, units, base, P, T));
    return round_outputs(result_dict({{"T", T}, {"y", y}}));
}

PyResult raoult_dew_temperature(Value y, Value ant, Value units, Value base, Value P) {
    TRY(flash_fractions(py::str("y"), y));
    TRY(antoine_rows(ant, TRY(py::builtin_len(y))));
    TRY(require_positive("P", {P}));
    const auto data = TRY(saturation_data(y, ant, units, base, P));
    const Value T = TRY(saturation_temperature(SaturationPoint::dew, data, y, ant, units, base, P));
    const Value x = TRY(other_phase(SaturationPoint::dew, data, y, ant, units, base, P, T));
    return round_outputs(result_dict({{"T", T}, {"x", x}}));
}

// ---------------------------------------------------------------------------
// Isothermal flash

PyResult rachford_rice(const Value& z, const Value& K) {
    if (native_loops()) {
        const auto zs = float_items(z);
        const auto Ks = zs ? float_items(K) : std::nullopt;
        if (Ks && !zs->empty() && zs->size() == Ks->size()) return rachford_rice_doubles(*zs, *Ks);
    }
    const auto pairs = TRY(zipped(z, K));

    // Two phases need sum z K > 1 (below the bubble point) and sum z / K > 1
    // (above the dew point); the second sum is formed only when needed.
    std::vector<Value> zK;
    for (const auto& [z_i, K_i] : pairs) zK.push_back(TRY(z_i * K_i));
    const Value S1 = TRY(sum_of(std::move(zK)));
    bool two_phase = TRY(py::op_lt(py::real(1.0), S1));
    if (two_phase) {
        std::vector<Value> z_over_K;
        for (const auto& [z_i, K_i] : pairs) z_over_K.push_back(TRY(z_i / K_i));
        const Value S2 = TRY(sum_of(std::move(z_over_K)));
        two_phase = TRY(py::op_lt(py::real(1.0), S2));
    }
    TRY(require(two_phase, not_two_phase));

    std::vector<Value> distances;
    for (const Value& K_i : TRY(py::iter_values(K))) distances.push_back(TRY(py::builtin_abs(TRY(K_i - 1.0))));
    const Value M = TRY(extreme_of(py::new_list(std::move(distances)), true));
    TRY(require_lt(py::real(0.01), M, ill_conditioned));

    const Value K_max = TRY(extreme_of(K, true));
    const Value K_min = TRY(extreme_of(K, false));
    // The asymptotes of the sum, clipped to the physical range [0, 1].
    const double inf = std::numeric_limits<double>::infinity();
    Value lo = TRY(py::op_lt(py::integer(1), K_max)) ? TRY(1.0 / (1.0 - K_max)) : TRY(-py::real(inf));
    Value hi = TRY(py::op_lt(K_min, py::integer(1))) ? TRY(1.0 / (1.0 - K_min)) : py::real(inf);
    lo = TRY(builtin_max(lo, py::real(0.0)));
    hi = TRY(builtin_min(hi, py::real(1.0)));

    const Value VF = TRY(bisect(rachford_rice_residual(z, K), lo, hi, py::integer(500)));

    std::vector<Value> x;
    for (const auto& [z_i, K_i] : pairs) {
        const Value spread = TRY(VF * (K_i - 1.0));
        x.push_back(TRY(z_i / (1.0 + spread)));
    }
    const Value x_list = py::new_list(std::move(x));
    std::vector<Value> y;
    for (const auto& [K_i, x_i] : TRY(zipped(K, x_list))) y.push_back(TRY(K_i * x_i));
    return py::tuple({VF, x_list, py::new_list(std::move(y))});
}

PyResult rachford_rice_flash(Value z, Value K) {
    TRY(flash_fractions(py::str("z"), z));
    bool fits = py::op_eq(TRY(py::builtin_len(K)), TRY(py::builtin_len(z)));
    if (fits) {
        std::vector<Value> positive;
        for (const Value& k : TRY(py::iter_values(K)))
            positive.push_back(py::boolean(TRY(py::op_lt(py::integer(0), k))));
        fits = all_true(positive);
    }
    TRY(require(fits, "give one positive K-value per component"));
    return flash_result(TRY(rachford_rice(z, K)));
}

PyResult raoult_isothermal_flash(Value z, Value ant, Value units, Value base, Value T, Value P) {
    TRY(flash_fractions(py::str("z"), z));
    TRY(antoine_rows(ant, TRY(py::builtin_len(z))));
    TRY(require_positive("T and P", {T, P}));
    // Raoult's law: K_i = Psat_i(T) / P.
    std::vector<Value> K;
    const auto data = TRY(saturation_data(z, ant, units, base, P));
    if (data && T.is(py::Kind::Float)) {
        StepTally steps;
        for (const AntoineRow& row : data->rows) {
            const double Psat = TRY(antoine_pressure_native(*data, row, T.as_float(), steps));
            TRY(steps.one());
            if (data->P == 0.0) return std::unexpected(py::zero_division());
            K.push_back(py::real(Psat / data->P));
        }
    } else {
        for (const Value& row : TRY(py::iter_values(ant))) K.push_back(TRY(antoine_pressure(row, units, base, T) / P));
    }
    return flash_result(TRY(rachford_rice(z, py::new_list(std::move(K)))));
}

PyResult wilson_k_flash(Value z, Value Tc, Value Pc, Value omega, Value p_unit, Value T, Value P) {
    const Value n = TRY(py::builtin_len(z));
    TRY(flash_fractions(py::str("z"), z));
    // len(Tc) == len(Pc) == len(omega) == n, each link only when the last held.
    const Value n_Pc = TRY(py::builtin_len(Pc));
    bool fits = py::op_eq(TRY(py::builtin_len(Tc)), n_Pc);
    if (fits) {
        const Value n_omega = TRY(py::builtin_len(omega));
        fits = py::op_eq(n_Pc, n_omega);
        if (fits) fits = py::op_eq(n_omega, n);
    }
    TRY(require(fits, "give Tc, Pc and omega for every component"));
    std::vector<Value> critical = TRY(py::iter_values(Tc));
    for (Value& pc : TRY(py::iter_values(Pc))) critical.push_back(std::move(pc));
    TRY(require_positive(py::str("Tc and Pc"), py::new_tuple(std::move(critical))));
    TRY(require_positive("T and P", {T, P}));

    std::vector<Value> K;
    if (const auto K_native = TRY(wilson_k_doubles(Tc, Pc, omega, p_unit, T, P))) {
        K.reserve(K_native->size());
        for (double k : *K_native) K.push_back(py::real(k));
    } else {
        std::vector<Value> Pc_SI;
        for (const Value& pc : TRY(py::iter_values(Pc)))
            Pc_SI.push_back(TRY(pc * py::get_item(TRY(pressure_units()), p_unit)));

        // Wilson: K_i = (Pc_i / P) exp(5.37 (1 + omega_i) (1 - Tc_i / T)).
        const Value columns[] = {Tc, py::new_list(std::move(Pc_SI)), omega};
        for (const Value& triple : TRY(py::iter_values(TRY(py::builtin_zip(columns))))) {
            const std::vector<Value> t = TRY(unpack(triple, 3));
            const Value &tc = t[0], &pc = t[1], &w = t[2];
            const Value r = TRY(pc / P);
            const Value a = TRY(1.0 + w);
            const Value c = TRY(5.37 * a);
            const Value q = TRY(tc / T);
            const Value d = TRY(1.0 - q);
            const Value e = TRY(c * d);
            K.push_back(TRY(r * exp(e)));
        }
    }
    const Value K_list = py::new_list(std::move(K));
    const std::vector<Value> parts = TRY(unpack(TRY(rachford_rice(z, K_list)), 3));
    return round_outputs(result_dict({{"VF", parts[0]}, {"x", parts[1]}, {"y", parts[2]}, {"K", K_list}}));
}

} // namespace procedures
