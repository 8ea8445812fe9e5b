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
#include "olv/runtime/pymath/pymath.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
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
const char* const pressure_beyond_doubles =
    "the Antoine equation gives a vapour pressure beyond the numbers this program can represent (about 1e308 Pa): "
    "check the coefficients A, B and C, their unit convention and the temperature";
const char* const pressure_below_doubles =
    "the Antoine equation gives a vapour pressure too small for this program to represent (below about 1e-308 "
    "Pa): check the coefficients A, B and C, their unit convention and the temperature";
const char* const below_singular_point =
    "the temperature is below the singular point of the Antoine equation (T + C <= 0)";

// The n doubles (n at most 3) of a List or Tuple of exactly n Floats, read in
// place.
std::optional<std::array<double, 3>> float_row(const Value& row, std::size_t n) {
    if (!row.is(py::Kind::List) && !row.is(py::Kind::Tuple)) return std::nullopt;
    const auto& items = row.items();
    if (items.size() != n) return std::nullopt;
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < n; ++i) {
        if (!items[i].is(py::Kind::Float)) return std::nullopt;
        out[i] = items[i].as_float();
    }
    return out;
}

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
// The formulas below are written once for runtime values and for Counted
// doubles (the native loops, taken when every operand is a Float): the same
// operations in the same order, so the same result, error and work steps.

// A row of Antoine coefficients in doubles.
struct AntoineRow {
    py::Counted A, B, C;
};

// Whether a Float is finite, read without a step (anything else counts as
// finite: its operations give their own errors).
inline bool finite_double(const Value& x) { return !x.is(py::Kind::Float) || std::isfinite(x.as_float()); }
inline bool finite_double(py::Counted x) { return std::isfinite(x.value()); }
// Whether a Float is zero, read the same way.
inline bool zero_double(const Value& x) { return x.is(py::Kind::Float) && x.as_float() == 0.0; }
inline bool zero_double(py::Counted x) { return x.value() == 0.0; }

// A vapour pressure beyond the doubles is the coefficients' doing (10^A with
// A in the thousands), not the program's: the refusal names what to check.
template <class N>
[[gnu::cold, gnu::noinline]] py::Result<N> pressure_failure(py::PyError error) {
    if (error.kind != py::ErrorKind::Overflow) return std::unexpected(std::move(error));
    return std::unexpected(beyond_doubles(pressure_beyond_doubles));
}

[[gnu::cold, gnu::noinline]] inline py::Status zero_pressure() {
    return std::unexpected(below_doubles(pressure_below_doubles));
}

// A vapour pressure to divide by that underflowed to zero: the same.
template <class N>
[[gnu::always_inline]] inline py::Status require_nonzero_pressure(const N& p) {
    if (!zero_double(p)) [[likely]]
        return {};
    return zero_pressure();
}

// The saturation pressure in Pa of the row (A, B, C) at T, with the unit
// convention's `factor` (pressure in its unit times factor is Pa) and
// `offset` (T in K less offset is its temperature): six steps, the refusal
// below the singular point after the third. `base()` gives the base of the
// logarithm, looked up where the formula first needs it.
template <class N, class Base>
[[gnu::always_inline]] inline py::Result<N> antoine_pressure_of(const N& A, const N& B, const N& C, const N& factor,
                                                                const N& offset, const Base& base, const N& T) {
    // (T - offset) + C, never T + (C - offset): the digits follow the formula.
    const N t = TRY(T - offset);
    const N s = TRY(t + C);
    const bool above = TRY(py::op_lt(number<N>(0), s));
    TRY(require_that(above, below_singular_point));
    const N b = TRY(base());
    const N e = TRY(A - TRY(B / s));
    // The power takes no step.
    py::Result<N> power = py::op_pow(b, e);
    if (!power) [[unlikely]]
        return pressure_failure<N>(power.error());
    py::Result<N> pressure = factor * *power;
    if (pressure && !finite_double(*pressure)) [[unlikely]]
        return pressure_failure<N>(py::overflow_error());
    return pressure;
}

// The saturation temperature in K of the row (A, B, C) at P: eight steps,
// the refusal outside the equation's range after the fourth.
template <class N, class Base>
py::Result<N> antoine_temperature_of(const N& A, const N& B, const N& C, const N& factor, const N& offset,
                                     const Base& base, const N& P) {
    // log(P / factor) / log(b); the logarithms take no step
    const N p = TRY(P / factor);
    const N lp = TRY(log(p));
    const N b = TRY(base());
    const N lb = TRY(log(b));
    const N x = TRY(lp / lb);
    const N room = TRY(A - x);
    const bool inside = TRY(py::op_lt(number<N>(0), room));
    TRY(require_that(inside, outside_antoine_range));
    // The difference formed again, as the formula writes it.
    const N quotient = TRY(B / TRY(A - x));
    return TRY(quotient - C) + offset;
}

// What the saturation formulas read, as runtime values: the composition and
// the rows are read afresh at every use and each row's convention and base
// looked up, as the formulas are written.
struct RuntimeSaturation {
    const Value &x, &ant, &units, &base, &P;
    py::Expected<std::vector<Value>> fractions() const { return py::iter_values(x); }
    py::Expected<std::vector<Value>> rows() const { return py::iter_values(ant); }
    PyResult pressure(const Value& row, const Value& T) const { return antoine_pressure(row, units, base, T); }
    PyResult temperature(const Value& row) const { return antoine_temperature(row, units, base, P); }
};

// The same in doubles, read and looked up once.
struct CountedSaturation {
    std::vector<py::Counted> x;
    std::vector<AntoineRow> ant;
    py::Counted factor, offset, base, P;
    py::Checked<std::span<const py::Counted>> fractions() const { return std::span<const py::Counted>(x); }
    py::Checked<std::span<const AntoineRow>> rows() const { return std::span<const AntoineRow>(ant); }
    [[gnu::always_inline]] py::CountedResult pressure(const AntoineRow& row, py::Counted T) const {
        const auto log_base = [this] { return py::CountedResult(base); };
        return antoine_pressure_of(row.A, row.B, row.C, factor, offset, log_base, T);
    }
    py::CountedResult temperature(const AntoineRow& row) const {
        const auto log_base = [this] { return py::CountedResult(base); };
        return antoine_temperature_of(row.A, row.B, row.C, factor, offset, log_base, P);
    }
};

// The operands in doubles, or nothing when the native loops are off or one
// is not a Float (or a table lookup would fail: the runtime path then gives
// its error).
py::Expected<std::optional<CountedSaturation>> counted_saturation(const Value& fractions, const Value& ant,
                                                                  const Value& units, const Value& base,
                                                                  const Value& P) {
    if (!native_loops() || !P.is(py::Kind::Float)) return std::nullopt;
    CountedSaturation d;
    auto x = counted_items(fractions);
    if (!x || (!ant.is(py::Kind::List) && !ant.is(py::Kind::Tuple))) return std::nullopt;
    d.x = std::move(*x);
    d.ant.reserve(ant.items().size());
    for (const Value& row : ant.items()) {
        const auto abc = float_row(row, 3);
        if (!abc) return std::nullopt;
        d.ant.push_back({(*abc)[0], (*abc)[1], (*abc)[2]});
    }
    const PyResult set = py::get_item(TRY(antoine_units()), units);
    const auto convention = set ? float_row(*set, 2) : std::nullopt;
    if (!convention) return std::nullopt;
    // A base above zero and finite: its powers are real.
    const PyResult b = py::get_item(TRY(log_bases()), base);
    if (!b || !b->is(py::Kind::Float) || !(0.0 < b->as_float()) || !std::isfinite(b->as_float())) return std::nullopt;
    d.factor = (*convention)[0];
    d.offset = (*convention)[1];
    d.base = b->as_float();
    d.P = P.as_float();
    return d;
}

// (lo, hi): every saturation temperature, then min() and max() of them.
template <class N, class Table>
py::Expected<std::pair<N, N>> bracket_of(const Table& t) {
    std::vector<N> T;
    for (const auto& row : TRY(t.rows())) T.push_back(TRY(t.temperature(row)));
    const N lo = TRY(extreme_of<N>(T, false));
    const N hi = TRY(extreme_of<N>(T, true));
    TRY(settle<N>());
    return std::pair<N, N>(lo, hi);
}

// ---------------------------------------------------------------------------
// Bubble- and dew-point residuals, each rising with T through 0 at its point;
// the sum's terms kept in `terms` between calls.

// sum x_i Psat_i(T) / P - 1
template <class N, class Table>
py::Result<N> bubble_residual(const Table& t, const N& T, std::vector<N>& terms) {
    const auto x = TRY(t.fractions());
    const auto rows = TRY(t.rows());
    const std::size_t n = std::min(x.size(), rows.size());
    terms.resize(n);
    for (std::size_t i = 0; i < n; ++i) terms[i] = TRY(x[i] * TRY(t.pressure(rows[i], T)));
    const N S = TRY(sum_terms(terms));
    return S / t.P - 1.0;
}

// 1 - sum y_i P / Psat_i(T)
template <class N, class Table>
py::Result<N> dew_residual(const Table& t, const N& T, std::vector<N>& terms) {
    const auto y = TRY(t.fractions());
    const auto rows = TRY(t.rows());
    const std::size_t n = std::min(y.size(), rows.size());
    terms.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const N partial = TRY(y[i] * t.P);
        const N p = TRY(t.pressure(rows[i], T));
        TRY(require_nonzero_pressure(p));
        terms[i] = TRY(partial / p);
    }
    const N S = TRY(sum_terms(terms));
    return 1.0 - S;
}

enum class SaturationPoint { bubble, dew };

// The bubble or dew temperature: bisection of the point's residual between
// the pure-component saturation temperatures, or their common value when
// they coincide (the residual is then never evaluated).
template <class N, class Table>
PyResult saturation_temperature(SaturationPoint point, const Table& t) {
    const auto [lo, hi] = TRY(bracket_of<N>(t));
    if (py::op_eq(lo, hi)) return to_value(lo);
    std::vector<N> terms;
    const auto bubble = [&](const N& T) { return bubble_residual(t, T, terms); };
    const auto dew = [&](const N& T) { return dew_residual(t, T, terms); };
    const N root =
        point == SaturationPoint::bubble ? TRY(bisect_with(bubble, lo, hi, 500)) : TRY(bisect_with(dew, lo, hi, 500));
    return to_value(root);
}

// The other phase at T: the vapour pressures of every row, then per
// component (x_i p_i) / P, the vapour over the bubble-point liquid, or
// (y_i P) / p_i, the liquid under the dew-point vapour.
template <class N, class Table>
PyResult other_phase(SaturationPoint point, const Table& t, const N& T) {
    std::vector<N> p;
    for (const auto& row : TRY(t.rows())) p.push_back(TRY(t.pressure(row, T)));
    const auto f = TRY(t.fractions());
    const std::size_t n = std::min(f.size(), p.size());
    std::vector<Value> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (point == SaturationPoint::dew) TRY(require_nonzero_pressure(p[i]));
        const N o = point == SaturationPoint::bubble ? TRY(TRY(f[i] * p[i]) / t.P) : TRY(TRY(f[i] * t.P) / p[i]);
        out.push_back(to_value(o));
    }
    TRY(settle<N>());
    return py::new_list(std::move(out));
}

// The T or the other phase of a bubble or dew point: in doubles when `data`
// holds the operands, on the runtime values otherwise.
PyResult saturation_temperature(SaturationPoint point, const std::optional<CountedSaturation>& data,
                                const RuntimeSaturation& values) {
    if (data && !data->ant.empty()) return saturation_temperature<py::Counted>(point, *data);
    return saturation_temperature<Value>(point, values);
}
PyResult other_phase(SaturationPoint point, const std::optional<CountedSaturation>& data,
                     const RuntimeSaturation& values, const Value& T) {
    if (data && T.is(py::Kind::Float)) return other_phase(point, *data, py::Counted(T.as_float()));
    return other_phase(point, values, T);
}

// A bubble or dew point by Raoult's law: the checks of the composition
// (named `label` in refusals) and of the table, T, and the other phase under
// the key `other`.
PyResult raoult_saturation_point(SaturationPoint point, const char* label, const char* other, const Value& fractions,
                                 const Value& ant, const Value& units, const Value& base, const Value& P) {
    TRY(flash_fractions(py::str(label), fractions));
    TRY(antoine_rows(ant, TRY(py::builtin_len(fractions))));
    TRY(require_positive("P", {P}));
    const auto data = TRY(counted_saturation(fractions, ant, units, base, P));
    const RuntimeSaturation values{fractions, ant, units, base, P};
    const Value T = TRY(saturation_temperature(point, data, values));
    const Value phase = TRY(other_phase(point, data, values, T));
    return round_outputs(result_dict({{"T", T}, {other, phase}}));
}

// Raoult's K-values at T: K_i = Psat_i(T) / P.
template <class N, class Table>
py::Expected<std::vector<Value>> raoult_k_values(const Table& t, const N& T) {
    std::vector<Value> K;
    for (const auto& row : TRY(t.rows())) K.push_back(to_value(TRY(TRY(t.pressure(row, T)) / t.P)));
    TRY(settle<N>());
    return K;
}

// ---------------------------------------------------------------------------
// Rachford-Rice

// f(V) = sum z_i (K_i - 1) / (1 + V (K_i - 1)), falling as V rises on [0, 1]:
// six steps a component, then the sum (which takes none); the terms kept in
// `terms` between calls.
template <class N>
py::Result<N> rachford_rice_residual(std::span<const N> z, std::span<const N> K, const N& V, std::vector<N>& terms) {
    const std::size_t n = std::min(z.size(), K.size());
    terms.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const N numerator = TRY(z[i] * TRY(K[i] - 1.0));
        const N denominator = TRY(1.0 + TRY(V * TRY(K[i] - 1.0)));
        terms.push_back(TRY(numerator / denominator));
    }
    return sum_terms(terms);
}

const char* const not_two_phase = "the mixture is not two-phase at these K-values (sum zK <= 1: all liquid; "
                                  "sum z/K <= 1: all vapour)";
const char* const ill_conditioned =
    "every K-value lies within 1 % of unity: the vapour fraction is too ill-conditioned to report";

// (VF, x, y) of the feed z at the K-values K, zipped to the shorter.
template <class N>
PyResult rachford_rice_of(std::span<const N> z, std::span<const N> K) {
    const std::size_t n = std::min(z.size(), K.size());
    std::vector<N> terms;
    terms.reserve(n);

    // Two phases need sum z K > 1 (below the bubble point) and sum z / K > 1
    // (above the dew point); the second sum is formed only when needed.
    for (std::size_t i = 0; i < n; ++i) terms.push_back(TRY(z[i] * K[i]));
    const N S1 = TRY(sum_terms(terms));
    bool two_phase = TRY(py::op_lt(number<N>(1.0), S1));
    if (two_phase) {
        terms.clear();
        for (std::size_t i = 0; i < n; ++i) terms.push_back(TRY(z[i] / K[i]));
        const N S2 = TRY(sum_terms(terms));
        two_phase = TRY(py::op_lt(number<N>(1.0), S2));
    }
    TRY(require_that(two_phase, not_two_phase));

    std::vector<N> distances;
    distances.reserve(K.size());
    for (const N& K_i : K) distances.push_back(TRY(py::builtin_abs(TRY(K_i - 1.0))));
    const N M = TRY(extreme_of<N>(distances, true));
    const bool conditioned = TRY(py::op_lt(number<N>(0.01), M));
    TRY(require_that(conditioned, ill_conditioned));

    const N K_max = TRY(extreme_of<N>(K, true));
    const N K_min = TRY(extreme_of<N>(K, false));
    // The asymptotes of the sum, clipped to the physical range [0, 1].
    const double inf = std::numeric_limits<double>::infinity();
    N lo = TRY(py::op_lt(number<N>(1), K_max)) ? TRY(1.0 / TRY(1.0 - K_max)) : number<N>(-inf);
    N hi = TRY(py::op_lt(K_min, number<N>(1))) ? TRY(1.0 / TRY(1.0 - K_min)) : number<N>(inf);
    lo = TRY(max_of(lo, number<N>(0.0)));
    hi = TRY(min_of(hi, number<N>(1.0)));

    const auto f = [&](const N& V) { return rachford_rice_residual(z, K, V, terms); };
    const N VF = TRY(bisect_with(f, lo, hi, 500));

    // x_i = z_i / (1.0 + VF (K_i - 1.0)), then y_i = K_i x_i.
    std::vector<N> x;
    x.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const N spread = TRY(VF * TRY(K[i] - 1.0));
        x.push_back(TRY(z[i] / TRY(1.0 + spread)));
    }
    std::vector<Value> x_values, y_values;
    x_values.reserve(n);
    y_values.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        y_values.push_back(to_value(TRY(K[i] * x[i])));
        x_values.push_back(to_value(x[i]));
    }
    TRY(settle<N>());
    return py::tuple({to_value(VF), py::new_list(std::move(x_values)), py::new_list(std::move(y_values))});
}

// ---------------------------------------------------------------------------
// Wilson K-values

// K = (Pc / P) exp(5.37 (1 + omega) (1 - Tc / T)), Pc in Pa: seven steps and
// the exponential (none), which fails as math.exp does.
template <class N>
py::Result<N> wilson_k(const N& Tc, const N& Pc, const N& omega, const N& T, const N& P) {
    const N r = TRY(Pc / P);
    const N a = TRY(1.0 + omega);
    const N c = TRY(5.37 * a);
    const N q = TRY(Tc / T);
    const N d = TRY(1.0 - q);
    const N e = TRY(c * d);
    return r * exp(e);
}

// Every K-value: first every Pc in Pa (a step each), `unit()` giving the
// pressure unit's factor, then K of each component, zipped to the shortest.
template <class N, class Unit>
py::Expected<std::vector<Value>> wilson_k_values(std::span<const N> Tc, std::span<const N> Pc, std::span<const N> omega,
                                                 const Unit& unit, const N& T, const N& P) {
    std::vector<N> Pc_SI;
    Pc_SI.reserve(Pc.size());
    for (const N& pc : Pc) Pc_SI.push_back(TRY(pc * TRY(unit())));
    const std::size_t n = std::min({Tc.size(), Pc_SI.size(), omega.size()});
    std::vector<Value> K;
    K.reserve(n);
    for (std::size_t i = 0; i < n; ++i) K.push_back(to_value(TRY(wilson_k(Tc[i], Pc_SI[i], omega[i], T, P))));
    TRY(settle<N>());
    return K;
}

// The Wilson K-values in doubles when Tc, Pc and omega are Floats of one
// length and T, P and the pressure unit's factor are Floats; on the runtime
// values otherwise.
py::Expected<std::vector<Value>> wilson_k_list(const Value& Tc, const Value& Pc, const Value& omega,
                                               const Value& p_unit, const Value& T, const Value& P) {
    if (native_loops() && T.is(py::Kind::Float) && P.is(py::Kind::Float)) {
        const auto tc = counted_items(Tc);
        const auto pc = tc ? counted_items(Pc) : std::nullopt;
        const auto w = pc ? counted_items(omega) : std::nullopt;
        if (w && tc->size() == pc->size() && pc->size() == w->size()) {
            const PyResult unit = py::get_item(TRY(pressure_units()), p_unit);
            if (unit && unit->is(py::Kind::Float)) {
                const py::Counted factor = unit->as_float();
                return wilson_k_values<py::Counted>(
                    *tc, *pc, *w, [factor] { return py::CountedResult(factor); }, T.as_float(), P.as_float());
            }
        }
    }
    const auto unit = [&p_unit]() -> PyResult { return py::get_item(TRY(pressure_units()), p_unit); };
    return wilson_k_values<Value>(TRY(py::iter_values(Tc)), TRY(py::iter_values(Pc)), TRY(py::iter_values(omega)), unit,
                                  T, P);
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

// antoine_rows for a table of Float rows of three whose count fits, read in
// place: per row the finiteness test (no step), then 0 < B (a step).
// Nothing when the runtime checks must run.
static std::optional<PyResult> antoine_rows_native(const Value& rows, const Value& count) {
    if (!native_loops() || (!rows.is(py::Kind::List) && !rows.is(py::Kind::Tuple))) return std::nullopt;
    for (const Value& row : rows.items())
        if (!float_row(row, 3)) return std::nullopt;
    if (!count.is_none() && !py::op_eq(py::integer(static_cast<std::int64_t>(rows.items().size())), count))
        return std::nullopt;
    for (const Value& row : rows.items()) {
        const auto& abc = row.items();
        if (PyResult finite = require_finite({abc[0], abc[1], abc[2]}); !finite) return finite;
        const py::Checked<bool> positive = py::op_lt(0, py::Counted(abc[1].as_float()));
        if (!positive) return PyResult(std::unexpected(positive.error()));
        if (!*positive) return PyResult(std::unexpected(py::value_error(B_not_positive)));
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
    const std::vector<Value> convention = TRY(unit_set(units));
    const auto log_base = [&base]() -> PyResult { return py::get_item(TRY(log_bases()), base); };
    return antoine_pressure_of(abc[0], abc[1], abc[2], convention[0], convention[1], log_base, T);
}

PyResult antoine_temperature(const Value& row, const Value& units, const Value& base, const Value& P) {
    const std::vector<Value> abc = TRY(unpack(row, 3));
    const std::vector<Value> convention = TRY(unit_set(units));
    const auto log_base = [&base]() -> PyResult { return py::get_item(TRY(log_bases()), base); };
    return antoine_temperature_of(abc[0], abc[1], abc[2], convention[0], convention[1], log_base, P);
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
    for (const auto& [y_i, Psat_i] : TRY(zipped(y, Psat))) {
        TRY(require_nonzero_pressure(Psat_i));
        quotients.push_back(TRY(y_i / Psat_i));
    }
    const Value s = TRY(sum_of(std::move(quotients)));
    const Value P = TRY(1.0 / s);
    std::vector<Value> x;
    for (const auto& [y_i, Psat_i] : TRY(zipped(y, Psat))) x.push_back(TRY((y_i * P) / Psat_i));
    return round_outputs(result_dict({{"P", P}, {"x", py::new_list(std::move(x))}}));
}

// ---------------------------------------------------------------------------
// Bubble and dew temperatures

PyResult bubble_dew_bracket(const Value& ant, const Value& units, const Value& base, const Value& P) {
    // The bracket reads no composition.
    const Value none = py::none();
    const auto [lo, hi] = TRY(bracket_of<Value>(RuntimeSaturation{none, ant, units, base, P}));
    return py::tuple({lo, hi});
}

PyResult bubble_temperature(const Value& x, const Value& ant, const Value& units, const Value& base, const Value& P) {
    const auto data = TRY(counted_saturation(x, ant, units, base, P));
    return saturation_temperature(SaturationPoint::bubble, data, RuntimeSaturation{x, ant, units, base, P});
}

PyResult dew_temperature(const Value& y, const Value& ant, const Value& units, const Value& base, const Value& P) {
    const auto data = TRY(counted_saturation(y, ant, units, base, P));
    return saturation_temperature(SaturationPoint::dew, data, RuntimeSaturation{y, ant, units, base, P});
}

PyResult raoult_bubble_temperature(Value x, Value ant, Value units, Value base, Value P) {
    return raoult_saturation_point(SaturationPoint::bubble, "x", "y", x, ant, units, base, P);
}

PyResult raoult_dew_temperature(Value y, Value ant, Value units, Value base, Value P) {
    return raoult_saturation_point(SaturationPoint::dew, "y", "x", y, ant, units, base, P);
}

// ---------------------------------------------------------------------------
// Isothermal flash

PyResult rachford_rice(const Value& z, const Value& K) {
    if (native_loops()) {
        const auto zs = counted_items(z);
        const auto Ks = zs ? counted_items(K) : std::nullopt;
        if (Ks && !zs->empty() && zs->size() == Ks->size()) return rachford_rice_of<py::Counted>(*zs, *Ks);
    }
    const std::vector<Value> zs = TRY(py::iter_values(z));
    const std::vector<Value> Ks = TRY(py::iter_values(K));
    return rachford_rice_of<Value>(zs, Ks);
}

// A K-value within rounding of 0 puts a pole of the Rachford-Rice function on
// the end of the vapour fractions, where it divides by zero.
static const char* const rachford_rice_beyond_doubles =
    "a K-value is too near 0 for the vapour fraction to be found within the precision of the numbers: check K";

static PyResult rachford_rice_flash_body(Value z, Value K) {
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

PyResult rachford_rice_flash(Value z, Value K) {
    return explaining_float_failures(rachford_rice_flash_body(std::move(z), std::move(K)),
                                     rachford_rice_beyond_doubles);
}

// A K-value Psat/P far from 1 is the inputs' doing.
static const char* const raoult_k_beyond_doubles =
    "a K-value comes out as 0 or beyond the numbers this program can represent (about 1e-308 to 1e308): "
    "check the Antoine coefficients, their unit convention, T and P";

static PyResult raoult_isothermal_flash_body(Value z, Value ant, Value units, Value base, Value T, Value P) {
    TRY(flash_fractions(py::str("z"), z));
    TRY(antoine_rows(ant, TRY(py::builtin_len(z))));
    TRY(require_positive("T and P", {T, P}));
    const auto data = TRY(counted_saturation(z, ant, units, base, P));
    std::vector<Value> K = data && T.is(py::Kind::Float)
        ? TRY(raoult_k_values(*data, py::Counted(T.as_float())))
        : TRY(raoult_k_values(RuntimeSaturation{z, ant, units, base, P}, T));
    return flash_result(TRY(rachford_rice(z, py::new_list(std::move(K)))));
}

PyResult raoult_isothermal_flash(Value z, Value ant, Value units, Value base, Value T, Value P) {
    return explaining_float_failures(raoult_isothermal_flash_body(z, ant, units, base, T, P), raoult_k_beyond_doubles);
}

// A K-value of exp(5.37 (1 + omega)(1 - Tc/T)) far from 1 is the inputs' doing.
static const char* const wilson_k_beyond_doubles =
    "a K-value comes out as 0 or beyond the numbers this program can represent (about 1e-308 to 1e308): "
    "check Tc, Pc and its unit, omega, T and P";

static PyResult wilson_k_flash_body(Value z, Value Tc, Value Pc, Value omega, Value p_unit, Value T, Value P) {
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

    // Wilson: K_i = (Pc_i / P) exp(5.37 (1 + omega_i) (1 - Tc_i / T)).
    std::vector<Value> K = TRY(wilson_k_list(Tc, Pc, omega, p_unit, T, P));
    const Value K_list = py::new_list(std::move(K));
    const std::vector<Value> parts = TRY(unpack(TRY(rachford_rice(z, K_list)), 3));
    return round_outputs(result_dict({{"VF", parts[0]}, {"x", parts[1]}, {"y", parts[2]}, {"K", K_list}}));
}

PyResult wilson_k_flash(Value z, Value Tc, Value Pc, Value omega, Value p_unit, Value T, Value P) {
    return explaining_float_failures(wilson_k_flash_body(z, Tc, Pc, omega, p_unit, T, P), wilson_k_beyond_doubles);
}

} // namespace procedures
