#include "procedures/energy_balances.hpp"

#include "procedures/body.hpp"
#include "procedures/constants.hpp"
#include "procedures/helpers.hpp"
#include "py/builtins.hpp"
#include "py/compare.hpp"
#include "py/methods.hpp"
#include "py/ops.hpp"
#include "py/sequence.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

const char* const cp_rows_message = "give one row of 1 to 4 cp coefficients (a, b, c, d) per species";

// a, b, c, d of a row: its elements followed by zeros, the first four taken.
// Only a row without any element falls short of four.
struct Coefficients {
    Value a, b, c, d;
};

py::Expected<Coefficients> coefficients(const Value& row) {
    // (list(row) + [0.0, 0.0, 0.0])[:4] without building the two lists: the
    // concatenation's one work step, then the first four of the padded row.
    std::vector<Value> items = TRY(py::iter_values(row));
    TRY(py::count_step());
    for (int zeros = 0; zeros < 3 && items.size() < 4; ++zeros) items.push_back(py::real(0.0));
    if (items.size() < 4) return std::unexpected(py::value_error("unpack"));
    return Coefficients{std::move(items[0]), std::move(items[1]), std::move(items[2]), std::move(items[3])};
}

// (k / power) * (T2 ** power - T1 ** power): one term of the integral.
PyResult integral_term(const Value& k, std::int64_t power, const Value& T1, const Value& T2) {
    const Value factor = TRY(k / power);
    const Value upper = TRY(py::op_pow(T2, py::integer(power)));
    const Value lower = TRY(py::op_pow(T1, py::integer(power)));
    return factor * (upper - lower);
}

// The sum of a list of terms, Python's sum() without a start value.
PyResult sum_of(std::vector<Value> terms) { return py::sum_values(terms); }

// lo <= x <= hi as a chained comparison: the second test only when the
// first holds.
py::Expected<bool> within(const Value& lo, const Value& x, const Value& hi) {
    if (!TRY(py::op_le(lo, x))) return false;
    return py::op_le(x, hi);
}

// ---------------------------------------------------------------------------
// Adiabatic reactor: f(T) = base + sum_i nout_i * integral from T_ref to T of
// cp_i, increasing in T while the outlet heat capacity is positive.

Value reactor_energy_residual(Value base, Value n, Value nout, Value rows, Value T_ref) {
    return py::new_function([base = std::move(base), n = std::move(n), nout = std::move(nout),
                             rows = std::move(rows), T_ref = std::move(T_ref)](py::Args args) -> PyResult {
        const Value T = args.empty() ? py::none() : args[0];
        std::vector<Value> terms;
        for (const Value& i : int_range(0, TRY(py::to_i64(n)), 1))
            terms.push_back(TRY(TRY(at(nout, i)) * TRY(cp_integral(TRY(at(rows, i)), T_ref, T))));
        const Value S = TRY(sum_of(std::move(terms)));
        return base + S;
    });
}

// The reactor's operands in doubles: a, b, c, d of every padded row, the
// outlet amounts, the residual's constant and T_ref.
struct ReactorData {
    std::vector<std::array<double, 4>> rows;
    std::vector<double> nout;
    double base;
    double T_ref;
    // T_ref ** 2, 3 and 4, or the error the power gives.
    std::array<py::Expected<double>, 3> T_ref_powers;
};

// T ** power as the runtime's power of a Float by an Int gives it, errors
// included; it takes no step.
py::Expected<double> float_power(double T, int power) {
    return TRY(py::float_pow(T, static_cast<double>(power))).as_float();
}

// Nothing when the runtime path must run: the native loops are off, or a
// value is not a Float, or a row is shorter than four.
std::optional<ReactorData> reactor_data(const Value& rows, const Value& nout, const Value& base, const Value& T_ref) {
    if (!native_loops() || !base.is(py::Kind::Float) || !T_ref.is(py::Kind::Float) || !rows.is(py::Kind::List))
        return std::nullopt;
    std::optional<std::vector<double>> amounts = float_items(nout);
    if (!amounts || amounts->size() != rows.items().size()) return std::nullopt;
    const double T0 = T_ref.as_float();
    ReactorData data{{}, std::move(*amounts), base.as_float(), T0,
                     {float_power(T0, 2), float_power(T0, 3), float_power(T0, 4)}};
    for (const Value& row : rows.items()) {
        const std::optional<std::vector<double>> r = float_items(row);
        if (!r || r->size() < 4) return std::nullopt;
        data.rows.push_back({(*r)[0], (*r)[1], (*r)[2], (*r)[3]});
    }
    return data;
}

// reactor_energy_residual's function at T in doubles, with the steps of its
// runtime operations: per species one for the row's padding, two for
// a (T - T_ref), per higher term one for the coefficient's division (the
// powers take none) and three for the difference, the product and the
// running sum, one for the amount; the sum takes none, adding the constant
// one. The powers, the same for every species and free of steps, are taken
// once; an error of one comes out where the runtime meets it first.
py::Expected<double> reactor_residual_native(const ReactorData& data, double T, StepTally& steps,
                                             std::vector<double>& terms) {
    const py::Expected<double> T_powers[] = {float_power(T, 2), float_power(T, 3), float_power(T, 4)};
    terms.clear();
    for (std::size_t i = 0; i < data.rows.size(); ++i) {
        const auto& [a, b, c, d] = data.rows[i];
        TRY(steps.take(3));
        double s = a * (T - data.T_ref);
        const double ks[] = {b, c, d};
        for (int power = 2; power <= 4; ++power) {
            TRY(steps.one());
            const double factor = ks[power - 2] / power;
            const double upper = TRY(T_powers[power - 2]);
            const double lower = TRY(data.T_ref_powers[power - 2]);
            TRY(steps.take(3));
            s = s + factor * (upper - lower);
        }
        TRY(steps.one());
        terms.push_back(data.nout[i] * s);
    }
    TRY(steps.one());
    return data.base + runtime_sum(terms.data(), terms.size());
}

// The outlet heat capacity on the grid 200, 250, ..., 3200 K in doubles,
// whether it stays positive: per point two steps for the temperature, per
// species eight (the row's padding, Horner's six, the amount), the sum none
// and the test one.
py::Expected<bool> outlet_heat_capacity_positive(const ReactorData& data, std::vector<double>& terms) {
    StepTally steps;
    for (int p = 0; p < 61; ++p) {
        TRY(steps.take(2));
        const double T = 200.0 + static_cast<double>(p) * 50.0;
        terms.clear();
        for (std::size_t j = 0; j < data.rows.size(); ++j) {
            const auto& [a, b, c, d] = data.rows[j];
            TRY(steps.take(8));
            double h = T * d;
            h = c + h;
            h = T * h;
            h = b + h;
            h = T * h;
            terms.push_back(data.nout[j] * (a + h));
        }
        TRY(steps.one());
        if (!(0.0 < runtime_sum(terms.data(), terms.size()))) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Flame temperature: products' enthalpy at T less the reactants' at T_in, in
// J per mol of fuel.

Value flame_residual(Value products, Value H_react) {
    return py::new_function(
        [products = std::move(products), H_react = std::move(H_react)](py::Args args) -> PyResult {
            const Value T = args.empty() ? py::none() : args[0];
            // products.items(): a Dict's entries are read in place, in the
            // order items() lists them.
            std::vector<std::pair<Value, Value>> items;
            if (products.is(py::Kind::Dict)) {
                items = products.entries();
            } else {
                for (const Value& pair : TRY(py::iter_values(TRY(py::call_method(products, "items", {}))))) {
                    std::vector<Value> item = TRY(py::iter_values(pair));
                    items.emplace_back(std::move(item[0]), std::move(item[1]));
                }
            }
            std::vector<Value> terms;
            for (const auto& [species, amount] : items) {
                // A species absent from the products (no CO2 from hydrogen,
                // no O2 without excess air) adds nothing.
                if (!py::truthy(amount)) continue;
                terms.push_back(TRY(amount * TRY(nasa_enthalpy(species, T))));
            }
            const Value s = TRY(sum_of(std::move(terms)));
            return s - H_react;
        });
}

// The flame residual's operands in doubles: the products of nonzero amount
// with their NASA coefficients, in the order the residual takes them.
struct FlameData {
    std::vector<std::pair<const double*, double>> products;
    double H_react;
    double R;
};

// Nothing when the runtime path must run: the native loops are off, or an
// amount, H_react or the gas constant is not a Float, or a species is not
// in the table (the runtime path then fails as it must).
py::Expected<std::optional<FlameData>> flame_data(const Value& products, const Value& H_react) {
    if (!native_loops() || !products.is(py::Kind::Dict) || !H_react.is(py::Kind::Float)) return std::nullopt;
    const Value R = TRY(gas_constant());
    if (!R.is(py::Kind::Float)) return std::nullopt;
    FlameData data{{}, H_react.as_float(), R.as_float()};
    for (const auto& [species, amount] : products.entries()) {
        if (!amount.is(py::Kind::Float) || !species.is(py::Kind::Str)) return std::nullopt;
        // The truth test of a Float: only a zero is false, NaN is true.
        if (amount.as_float() == 0.0) continue;
        const double* coefficients = nasa_coefficients(species.as_str());
        if (!coefficients) return std::nullopt;
        data.products.emplace_back(coefficients, amount.as_float());
    }
    return data;
}

// flame_residual's function at T in doubles, with the steps of its runtime
// operations: per product the enthalpy's seventeen (the range test, then
// R T, the three divided coefficients, T a5 / 5, the nested sum, a6 / T
// added, times R T) and one for the amount; the sum takes none, the
// difference with H_react one.
py::Expected<double> flame_residual_native(const FlameData& data, double T, StepTally& steps,
                                           std::vector<double>& terms) {
    terms.clear();
    for (const auto& [c, amount] : data.products) {
        // At the break temperature itself the low range applies.
        TRY(steps.one());
        const double* a = c[0] < T ? c + 1 : c + 8;
        TRY(steps.take(6));
        const double p = data.R * T;
        const double d2 = a[1] / 2.0;
        const double d3 = a[2] / 3.0;
        const double d4 = a[3] / 4.0;
        const double q = (T * a[4]) / 5.0;
        TRY(steps.take(7));
        double s = T * (d4 + q);
        s = T * (d3 + s);
        s = T * (d2 + s);
        s = a[0] + s;
        TRY(steps.one());
        if (T == 0.0) return std::unexpected(py::zero_division());
        const double last = a[5] / T;
        TRY(steps.take(3));
        s = s + last;
        terms.push_back(amount * (p * s));
    }
    TRY(steps.one());
    return runtime_sum(terms.data(), terms.size()) - data.H_react;
}

} // namespace

// ---------------------------------------------------------------------------
// Heat-capacity polynomials

PyResult cp_rows(const Value& cp, const Value& n) {
    // Only the first row's length is examined: the engine's matrices have
    // rows of equal length.
    bool shaped = py::op_eq(TRY(py::builtin_len(cp)), n);
    if (shaped) {
        const Value L = TRY(py::builtin_len(TRY(at(cp, 0))));
        shaped = TRY(within(py::integer(1), L, py::integer(4)));
    }
    TRY(require(shaped, cp_rows_message));
    std::vector<Value> padded;
    for (const Value& r : TRY(py::iter_values(cp))) {
        const Value zeros = TRY(py::list({py::real(0.0)}) * TRY(4 - TRY(py::builtin_len(r))));
        padded.push_back(TRY(py::new_list(TRY(py::iter_values(r))) + zeros));
    }
    return py::new_list(std::move(padded));
}

PyResult cp_value(const Value& row, const Value& T) {
    const auto [a, b, c, d] = TRY(coefficients(row));
    Value p = TRY(T * d);
    p = TRY(c + p);
    p = TRY(T * p);
    p = TRY(b + p);
    p = TRY(T * p);
    return a + p;
}

PyResult cp_integral(const Value& row, const Value& T1, const Value& T2) {
    const auto [a, b, c, d] = TRY(coefficients(row));
    Value s = TRY(a * TRY(T2 - T1));
    s = TRY(s + TRY(integral_term(b, 2, T1, T2)));
    s = TRY(s + TRY(integral_term(c, 3, T1, T2)));
    return s + TRY(integral_term(d, 4, T1, T2));
}

// ---------------------------------------------------------------------------
// Sensible heat

PyResult sensible_heat_cp_polynomial(Value n, Value a, Value b, Value T1, Value T2, Value c, Value d) {
    TRY(require_positive("the amount n", {n}));
    TRY(require_finite({a, b, c, d}));
    TRY(require_positive("the temperatures", {T1, T2}));
    TRY(require(!py::op_eq(T1, T2), "T1 and T2 must differ"));
    const Value I = TRY(cp_integral(py::tuple({a, b, c, d}), T1, T2));
    const Value Q = TRY(n * I);
    const Value span = TRY(T2 - T1);
    const Value cp_mean = TRY(Q / TRY(n * span));
    return round_outputs(result_dict({{"Q", Q}, {"cp_mean", cp_mean}}));
}

// ---------------------------------------------------------------------------
// Heat of reaction at another temperature

PyResult reaction_enthalpy_at_temperature(Value nu, Value cp, Value dH0, Value T0, Value T) {
    const Value n = TRY(py::builtin_len(nu));
    const Value rows = TRY(cp_rows(cp, n));
    {
        std::vector<Value> checked{dH0};
        for (Value& v : TRY(py::iter_values(nu))) checked.push_back(std::move(v));
        TRY(require_finite(py::new_tuple(std::move(checked))));
    }
    TRY(require_positive("the temperatures", {T0, T}));
    // Delta cp per mole of extent, column by column.
    const std::vector<Value> species = int_range(0, TRY(py::to_i64(n)), 1);
    std::vector<Value> delta;
    for (const Value& j : int_range(0, 4, 1)) {
        std::vector<Value> terms;
        for (const Value& i : species) terms.push_back(TRY(TRY(at(nu, i)) * TRY(at(TRY(at(rows, i)), j))));
        delta.push_back(TRY(sum_of(std::move(terms))));
    }
    const Value dH = TRY(dH0 + TRY(cp_integral(py::new_list(std::move(delta)), T0, T)));
    return round_outputs(result_dict({{"dH", dH}}));
}

// ---------------------------------------------------------------------------
// Adiabatic reactor outlet temperature

PyResult adiabatic_reactor_temperature(Value n0, Value nu, Value cp, Value dH, Value T_ref, Value T_in, Value key,
                                       Value X) {
    const Value n = TRY(py::builtin_len(nu));
    TRY(require(py::op_eq(TRY(py::builtin_len(n0)), n), "n0 and nu must have one entry per species"));
    const Value rows = TRY(cp_rows(cp, n));
    {
        bool valid = key.is(py::Kind::Bool) || key.is(py::Kind::Int) || key.is(py::Kind::BigInt);
        if (valid) valid = TRY(within(py::integer(1), key, n));
        TRY(require(valid, "key is the number (1, 2, ...) of the limiting reactant in the species list"));
    }
    const Value k = TRY(key - 1);
    {
        bool reactant = TRY(py::op_lt(TRY(at(nu, k)), py::integer(0)));
        if (reactant) reactant = TRY(py::op_lt(py::integer(0), TRY(at(n0, k))));
        TRY(require(reactant, "the key species must be a reactant present in the feed"));
    }
    TRY(require_fraction("the conversion X", X, false, false));
    for (const Value& v : TRY(py::iter_values(n0)))
        TRY(require(TRY(py::op_le(py::integer(0), v)), "feed amounts must be zero or positive"));
    TRY(require_positive("the temperatures", {T_ref, T_in}));

    const std::vector<Value> species = int_range(0, TRY(py::to_i64(n)), 1);
    const Value xi = TRY(TRY(X * TRY(at(n0, k))) / TRY(-TRY(at(nu, k))));
    std::vector<Value> outlet;
    for (const Value& i : species) outlet.push_back(TRY(TRY(at(n0, i)) + TRY(at(nu, i)) * xi));
    const Value nout = py::new_list(std::move(outlet));

    // Round-off may leave a consumed reactant a hair below zero; more than
    // that means the conversion asks for more than the feed holds.
    {
        bool all_kept = true;
        for (const Value& i : species) {
            const Value n0_values[] = {n0};
            const Value largest = TRY(py::builtin_min_max(n0_values, true));
            const Value floor = TRY(-py::real(1e-12) * largest);
            all_kept = TRY(py::op_le(floor, TRY(at(nout, i)))) && all_kept;
        }
        TRY(require(all_kept, "the conversion would consume more of a reactant than is fed"));
    }

    // Feed from T_in to T_ref, then the reaction at T_ref.
    std::vector<Value> feed_terms;
    for (const Value& i : species)
        feed_terms.push_back(TRY(TRY(at(n0, i)) * TRY(cp_integral(TRY(at(rows, i)), T_in, T_ref))));
    const Value H_in = TRY(sum_of(std::move(feed_terms)));
    const Value base = TRY(H_in + xi * dH);

    if (const std::optional<ReactorData> data = reactor_data(rows, nout, base, T_ref)) {
        std::vector<double> work;
        TRY(require(TRY(outlet_heat_capacity_positive(*data, work)),
                    "the product heat capacity must stay positive from 200 to 3200 K"));
        const auto residual = [&](double T, StepTally& steps) {
            return reactor_residual_native(*data, T, steps, work);
        };
        bool bracketed = false;
        {
            StepTally steps;
            const double low = TRY(residual(200.0, steps));
            TRY(steps.one());
            bracketed = low < 0.0;
            if (bracketed) {
                const double high = TRY(residual(3200.0, steps));
                TRY(steps.one());
                bracketed = 0.0 < high;
            }
        }
        TRY(require(bracketed, "the adiabatic outlet temperature lies outside 200 to 3200 K"));
        const double T_out = TRY(bisect_with(tallied(residual), py::Counted(200.0), py::Counted(3200.0), 500)).value();
        return round_outputs(result_dict({{"T_out", py::real(T_out)}}));
    }

    const Value f = reactor_energy_residual(base, n, nout, rows, T_ref);

    // With the outlet heat capacity positive everywhere in the range, f
    // rises with T and has at most one root there.
    for (const Value& p : int_range(0, 61, 1)) {
        const Value Tg = TRY(200.0 + p * 50.0);
        std::vector<Value> terms;
        for (const Value& j : species) terms.push_back(TRY(TRY(at(nout, j)) * TRY(cp_value(TRY(at(rows, j)), Tg))));
        const Value C = TRY(sum_of(std::move(terms)));
        TRY(require(TRY(py::op_lt(py::integer(0), C)),
                    "the product heat capacity must stay positive from 200 to 3200 K"));
    }
    {
        bool bracketed = TRY(py::op_lt(TRY(py::call1(f, py::real(200.0))), py::integer(0)));
        if (bracketed) bracketed = TRY(py::op_lt(py::integer(0), TRY(py::call1(f, py::real(3200.0)))));
        TRY(require(bracketed, "the adiabatic outlet temperature lies outside 200 to 3200 K"));
    }
    const Value T_out = TRY(bisect(f, py::real(200.0), py::real(3200.0), py::integer(500)));
    return round_outputs(result_dict({{"T_out", T_out}}));
}

// ---------------------------------------------------------------------------
// Batch heating and cooling of a stirred tank

PyResult batch_heating_time(Value m, Value cp, Value UA, Value T_s, Value T0, Value T) {
    TRY(require_positive("m, cp and UA", {m, cp, UA}));
    TRY(require_positive("the temperatures", {T_s, T0, T}));
    {
        // Heating: T0 <= T < T_s; cooling: T_s < T <= T0. The medium's own
        // temperature is reached only after infinite time.
        bool between = TRY(py::op_le(T0, T));
        if (between) between = TRY(py::op_lt(T, T_s));
        if (!between) {
            between = TRY(py::op_lt(T_s, T));
            if (between) between = TRY(py::op_le(T, T0));
        }
        TRY(require(between, "T must lie between T0 and the medium temperature T_s"));
    }
    const Value a = TRY(m * cp);
    const Value b = TRY(a / UA);
    const Value c = TRY(T_s - T0);
    const Value d = TRY(T_s - T);
    const Value e = TRY(c / d);
    const Value f = TRY(log(e));
    const Value t = TRY(b * f);
    return round_outputs(result_dict({{"t", t}}));
}

PyResult batch_heating_temperature(Value m, Value cp, Value UA, Value T_s, Value T0, Value t) {
    TRY(require_positive("m, cp and UA", {m, cp, UA}));
    TRY(require_positive("the temperatures", {T_s, T0}));
    TRY(require_nonnegative("the time t", {t}));
    const Value c = TRY(T_s - T0);
    const Value n = TRY(-UA);
    const Value x = TRY(n * t);
    const Value y = TRY(m * cp);
    const Value z = TRY(x / y);
    const Value e = TRY(exp(z));
    const Value w = TRY(c * e);
    const Value T = TRY(T_s - w);
    return round_outputs(result_dict({{"T", T}}));
}

PyResult batch_coil_cooling(Value M, Value cp, Value W, Value cp_c, Value t_in, Value UA, Value T0, Value t) {
    TRY(require_positive("M, cp, W, cp_c and UA", {M, cp, W, cp_c, UA}));
    TRY(require_positive("the temperatures", {t_in, T0}));
    TRY(require_nonnegative("the time t", {t}));
    // The coil factor K: the fraction of the batch-to-inlet difference by
    // which the coolant has warmed when it leaves the coil.
    const Value n = TRY(-UA);
    const Value p = TRY(W * cp_c);
    const Value q = TRY(n / p);
    const Value e1 = TRY(exp(q));
    const Value K = TRY(1.0 - e1);
    const Value d0 = TRY(T0 - t_in);
    Value a = TRY(-W);
    a = TRY(a * cp_c);
    a = TRY(a * K);
    a = TRY(a * t);
    const Value y = TRY(M * cp);
    const Value z = TRY(a / y);
    const Value e = TRY(exp(z));
    const Value g = TRY(d0 * e);
    const Value T = TRY(t_in + g);
    return round_outputs(result_dict({{"T", T}}));
}

// ---------------------------------------------------------------------------
// Adiabatic flame temperature

PyResult combustion_products(const Value& fuel, const Value& excess_air) {
    const Value& e = excess_air;
    const Value table = TRY(fuels());
    const std::vector<Value> atoms = TRY(py::iter_values(TRY(py::get_item(table, fuel))));
    if (atoms.size() != 3) return std::unexpected(py::value_error("unpack"));
    const Value& C = atoms[0];
    const Value& H = atoms[1];
    const Value& O = atoms[2];
    const Value O2s = TRY(TRY(C + TRY(H / 4.0)) - TRY(O / 2.0));

    const Value O2_in = TRY(TRY(1 + e) * O2s);
    Value r = TRY(air_nitrogen_ratio());
    const Value N2_in = TRY(TRY(r * TRY(1 + e)) * O2s);
    const Value reactants = py::new_dict({{fuel, py::real(1.0)}, {py::str("O2"), O2_in}, {py::str("N2"), N2_in}});

    const Value CO2 = TRY(py::builtin_float(C));
    const Value H2O = TRY(H / 2.0);
    const Value O2_out = TRY(e * O2s);
    r = TRY(air_nitrogen_ratio());
    const Value N2_out = TRY(TRY(r * TRY(1 + e)) * O2s);
    const Value products = py::new_dict(
        {{py::str("CO2"), CO2}, {py::str("H2O"), H2O}, {py::str("O2"), O2_out}, {py::str("N2"), N2_out}});
    return py::tuple({reactants, products});
}

PyResult adiabatic_flame_temperature(Value fuel, Value excess_air, Value T_in) {
    {
        const Value table = TRY(fuels());
        const bool known = TRY(py::op_in(table, fuel));
        const Value join_args[] = {table};
        const Value names = TRY(py::call_method(py::str(", "), "join", join_args));
        const Value message = TRY(py::str("fuel must be one of ") + names);
        TRY(require(py::boolean(known), message));
    }
    TRY(require_finite({excess_air}));
    TRY(require(TRY(within(py::integer(0), excess_air, py::integer(4))), "the excess air must be between 0 and 400 %"));
    // Not a number or infinite fails here too: T_in has no test of its own.
    TRY(require(TRY(within(py::integer(300), T_in, py::integer(1000))),
                "the inlet temperature must be between 300 and 1000 K (range of the data)"));

    const std::vector<Value> streams = TRY(py::iter_values(TRY(combustion_products(fuel, excess_air))));
    const Value& reactants = streams[0];
    const Value& products = streams[1];
    std::vector<Value> terms;
    for (const Value& pair : TRY(py::iter_values(TRY(py::call_method(reactants, "items", {}))))) {
        std::vector<Value> item = TRY(py::iter_values(pair));
        terms.push_back(TRY(item[1] * TRY(nasa_enthalpy(item[0], T_in))));
    }
    const Value H_react = TRY(sum_of(std::move(terms)));

    if (const std::optional<FlameData> data = TRY(flame_data(products, H_react)); data && T_in.is(py::Kind::Float)) {
        std::vector<double> work;
        const auto residual = [&](double T, StepTally& steps) {
            return flame_residual_native(*data, T, steps, work);
        };
        bool below_limit = false;
        {
            StepTally steps;
            const double r3500 = TRY(residual(3500.0, steps));
            TRY(steps.one());
            below_limit = 0.0 < r3500;
        }
        TRY(require(below_limit, "the flame temperature would exceed 3500 K, the range of the data"));
        const double T_ad = TRY(bisect_with(tallied(residual), py::Counted(T_in.as_float()), py::Counted(3500.0), 500)).value();
        return round_outputs(result_dict({{"T_ad", py::real(T_ad)}}));
    }

    const Value f = flame_residual(products, H_react);

    // The polynomials hold up to 3500 K; the products must be able to take
    // up the released heat below it.
    const Value r3500 = TRY(py::call1(f, py::real(3500.0)));
    TRY(require(TRY(py::op_lt(py::integer(0), r3500)), "the flame temperature would exceed 3500 K, the range of the data"));
    const Value T_ad = TRY(bisect(f, T_in, py::real(3500.0), py::integer(500)));
    return round_outputs(result_dict({{"T_ad", T_ad}}));
}

} // namespace procedures
