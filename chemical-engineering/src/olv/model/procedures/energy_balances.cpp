#include "olv/model/procedures/energy_balances.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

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
template <class N>
using Coefficients = std::array<N, 4>;

py::Expected<Coefficients<Value>> coefficients(const Value& row) {
    // (list(row) + [0.0, 0.0, 0.0])[:4] without building the two lists: the
    // concatenation's one work step, then the first four of the padded row.
    // Only a row without any element falls short of four.
    std::vector<Value> items = TRY(py::iter_values(row));
    TRY(py::count_step());
    for (int zeros = 0; zeros < 3 && items.size() < 4; ++zeros) items.push_back(py::real(0.0));
    if (items.size() < 4) return std::unexpected(py::value_error("unpack"));
    return Coefficients<Value>{std::move(items[0]), std::move(items[1]), std::move(items[2]), std::move(items[3])};
}

// The formulas below are written once for runtime values and for Counted
// doubles (the native loops, taken when every operand is a Float): the same
// operations in the same order, so the same result, error and work steps.

// A temperature with its powers 2, 3 and 4, each the runtime's power (which
// takes no step) or its error, met where the integral first uses it. The
// powers are pure, so taking them once for every row changes nothing.
template <class N>
struct Powered {
    N T;
    std::array<py::Expected<N>, 3> powers;
    // T ** n for n = 2, 3, 4, read without copying a failure's text.
    py::Result<N> power(std::int64_t n) const {
        const py::Expected<N>& p = powers[static_cast<std::size_t>(n - 2)];
        if (!p) [[unlikely]]
            return std::unexpected(p.error());
        return *p;
    }
};

template <class N>
Powered<N> powered(const N& T) {
    const auto expected = [](py::Result<N> r) -> py::Expected<N> { return TRY(r); };
    return {T, {expected(power_of(T, 2)), expected(power_of(T, 3)), expected(power_of(T, 4))}};
}

// (k / power) * (T2 ** power - T1 ** power): one term of the integral.
template <class N>
py::Result<N> integral_term(const N& k, std::int64_t power, const Powered<N>& T1, const Powered<N>& T2) {
    const N factor = TRY(k / power);
    const N upper = TRY(T2.power(power));
    const N lower = TRY(T1.power(power));
    return TRY(factor * TRY(upper - lower));
}

// The integral of cp from T1 to T2 for a padded row.
template <class N>
py::Result<N> integral_of(const Coefficients<N>& row, const Powered<N>& T1, const Powered<N>& T2) {
    const auto& [a, b, c, d] = row;
    N s = TRY(a * TRY(T2.T - T1.T));
    s = TRY(s + TRY(integral_term(b, 2, T1, T2)));
    s = TRY(s + TRY(integral_term(c, 3, T1, T2)));
    return TRY(s + TRY(integral_term(d, 4, T1, T2)));
}

// cp at T for a padded row, by Horner's rule.
template <class N>
py::Result<N> value_of(const Coefficients<N>& row, const N& T) {
    const auto& [a, b, c, d] = row;
    N p = TRY(T * d);
    p = TRY(c + p);
    p = TRY(T * p);
    p = TRY(b + p);
    p = TRY(T * p);
    return TRY(a + p);
}

// lo <= x <= hi as a chained comparison: the second test only when the
// first holds.
py::Expected<bool> within(const Value& lo, const Value& x, const Value& hi) {
    if (!TRY(py::op_le(lo, x))) return false;
    return py::op_le(x, hi);
}

// ---------------------------------------------------------------------------
// Adiabatic reactor: f(T) = base + sum_i nout_i * integral from T_ref to T of
// cp_i, increasing in T while the outlet heat capacity is positive.

// The outlet's species as runtime values: amount(i), and row(i) padded
// afresh, taking the padding's step, each time it is read.
struct RuntimeOutlet {
    Value nout, rows;
    std::int64_t n;
    py::PyResult amount(std::int64_t i) const { return at(nout, i); }
    py::Expected<Coefficients<Value>> row(std::int64_t i) const { return coefficients(TRY(at(rows, i))); }
};

// The same in doubles, the rows padded beforehand: row(i) takes only the
// padding's step.
struct CountedOutlet {
    std::vector<py::Counted> nout;
    std::vector<Coefficients<py::Counted>> rows;
    std::int64_t n;
    py::CountedResult amount(std::int64_t i) const { return nout[static_cast<std::size_t>(i)]; }
    py::Checked<Coefficients<py::Counted>> row(std::int64_t i) const {
        py::counted_step();
        return rows[static_cast<std::size_t>(i)];
    }
};

// The outlet in doubles, or nothing when the runtime path must run: the
// native loops are off, or an amount or coefficient is not a Float.
std::optional<CountedOutlet> counted_outlet(const Value& rows, const Value& nout) {
    if (!native_loops() || !rows.is(py::Kind::List)) return std::nullopt;
    const std::optional<std::vector<double>> amounts = float_items(nout);
    if (!amounts || amounts->size() != rows.items().size()) return std::nullopt;
    CountedOutlet out{{amounts->begin(), amounts->end()}, {}, static_cast<std::int64_t>(amounts->size())};
    for (const Value& row : rows.items()) {
        const std::optional<std::vector<double>> r = float_items(row);
        if (!r || r->size() < 4) return std::nullopt;
        out.rows.push_back({(*r)[0], (*r)[1], (*r)[2], (*r)[3]});
    }
    return out;
}

// f(T), the sum's terms kept in `terms` between calls.
template <class N, class Outlet>
py::Result<N> reactor_residual(const Outlet& out, const N& base, const Powered<N>& T_ref, const N& T,
                               std::vector<N>& terms) {
    const Powered<N> T_powered = powered(T);
    terms.clear();
    for (std::int64_t i = 0; i < out.n; ++i) {
        const N amount = TRY(out.amount(i));
        terms.push_back(TRY(amount * TRY(integral_of(TRY(out.row(i)), T_ref, T_powered))));
    }
    const N S = TRY(sum_terms(terms));
    return TRY(base + S);
}

// Whether the outlet heat capacity stays positive on the grid 200, 250, ...,
// 3200 K.
template <class N, class Outlet>
py::Expected<bool> heat_capacity_positive(const Outlet& out, std::vector<N>& terms) {
    for (std::int64_t p = 0; p < 61; ++p) {
        const N T = TRY(200.0 + TRY(number<N>(p) * 50.0));
        terms.clear();
        for (std::int64_t j = 0; j < out.n; ++j) {
            const N amount = TRY(out.amount(j));
            terms.push_back(TRY(amount * TRY(value_of(TRY(out.row(j)), T))));
        }
        const N C = TRY(sum_terms(terms));
        if (!TRY(py::op_lt(number<N>(0), C))) return false;
    }
    return true;
}

// The outlet temperature: f's root between 200 and 3200 K.
template <class N, class Outlet>
PyResult reactor_outlet_temperature(const Outlet& out, const N& base, const N& T_ref) {
    std::vector<N> terms;
    // With the outlet heat capacity positive everywhere in the range, f
    // rises with T and has at most one root there.
    const bool rising = TRY(heat_capacity_positive(out, terms));
    TRY(require(rising, "the product heat capacity must stay positive from 200 to 3200 K"));
    const Powered<N> T_ref_powered = powered(T_ref);
    const auto f = [&](const N& T) { return reactor_residual(out, base, T_ref_powered, T, terms); };
    bool bracketed = TRY(py::op_lt(TRY(f(number<N>(200.0))), number<N>(0)));
    if (bracketed) bracketed = TRY(py::op_lt(number<N>(0), TRY(f(number<N>(3200.0)))));
    TRY(require(bracketed, "the adiabatic outlet temperature lies outside 200 to 3200 K"));
    const N T_out = TRY(bisect_with(f, number<N>(200.0), number<N>(3200.0), 500));
    return round_outputs(result_dict({{"T_out", to_value(T_out)}}));
}

// ---------------------------------------------------------------------------
// Flame temperature: products' enthalpy at T less the reactants' at T_in, in
// J per mol of fuel.

// The products of nonzero amount as runtime values: amount(k) and their
// enthalpy(k, T), table lookup included.
struct RuntimeProducts {
    std::vector<std::pair<Value, Value>> items;
    std::size_t size() const { return items.size(); }
    py::PyResult amount(std::size_t k) const { return items[k].second; }
    py::PyResult enthalpy(std::size_t k, const Value& T) const { return nasa_enthalpy(items[k].first, T); }
};

py::Expected<RuntimeProducts> runtime_products(const Value& products) {
    // products.items(): a Dict's entries are read in place, in the order
    // items() lists them.
    std::vector<std::pair<Value, Value>> items;
    if (products.is(py::Kind::Dict)) {
        items = products.entries();
    } else {
        for (const Value& pair : TRY(py::iter_values(TRY(py::call_method(products, "items", {}))))) {
            std::vector<Value> item = TRY(py::iter_values(pair));
            items.emplace_back(std::move(item[0]), std::move(item[1]));
        }
    }
    // A species absent from the products (no co2 from hydrogen, no O2
    // without excess air) adds nothing.
    RuntimeProducts out;
    for (auto& item : items)
        if (py::truthy(item.second)) out.items.push_back(std::move(item));
    return out;
}

// The same in doubles, each with its NASA coefficients.
struct CountedProducts {
    std::vector<std::pair<const double*, py::Counted>> items;
    py::Counted R;
    std::size_t size() const { return items.size(); }
    py::CountedResult amount(std::size_t k) const { return items[k].second; }
    py::CountedResult enthalpy(std::size_t k, py::Counted T) const {
        const double* c = items[k].first;
        // At the break temperature itself the low range applies.
        const double* a = TRY(py::op_lt(c[0], T)) ? c + 1 : c + 8;
        return nasa_enthalpy_of<py::Counted>({a[0], a[1], a[2], a[3], a[4], a[5]}, R, T);
    }
};

// Nothing when the runtime path must run: the native loops are off, or an
// amount or the gas constant is not a Float, or a species is not in the
// table (the runtime path then fails as it must).
py::Expected<std::optional<CountedProducts>> counted_products(const Value& products) {
    if (!native_loops() || !products.is(py::Kind::Dict)) return std::nullopt;
    const Value R = TRY(gas_constant());
    if (!R.is(py::Kind::Float)) return std::nullopt;
    CountedProducts out{{}, R.as_float()};
    for (const auto& [species, amount] : products.entries()) {
        if (!amount.is(py::Kind::Float) || !species.is(py::Kind::Str)) return std::nullopt;
        // The truth test of a Float: only a zero is false, NaN is true.
        if (amount.as_float() == 0.0) continue;
        const double* coefficients = nasa_coefficients(species.as_str());
        if (!coefficients) return std::nullopt;
        out.items.emplace_back(coefficients, amount.as_float());
    }
    return out;
}

// The products' enthalpy at T less H_react.
template <class N, class Products>
py::Result<N> flame_residual(const Products& products, const N& H_react, const N& T, std::vector<N>& terms) {
    terms.clear();
    for (std::size_t k = 0; k < products.size(); ++k) {
        const N amount = TRY(products.amount(k));
        terms.push_back(TRY(amount * TRY(products.enthalpy(k, T))));
    }
    const N s = TRY(sum_terms(terms));
    return TRY(s - H_react);
}

// The flame temperature: the residual's root between T_in and 3500 K.
template <class N, class Products>
PyResult flame_temperature(const Products& products, const N& H_react, const N& T_in) {
    std::vector<N> terms;
    const auto f = [&](const N& T) { return flame_residual(products, H_react, T, terms); };
    // The polynomials hold up to 3500 K; the products must be able to take
    // up the released heat below it.
    const N r3500 = TRY(f(number<N>(3500.0)));
    const bool below_limit = TRY(py::op_lt(number<N>(0), r3500));
    TRY(require(below_limit, "the flame temperature would exceed 3500 K, the range of the data"));
    const N T_ad = TRY(bisect_with(f, T_in, number<N>(3500.0), 500));
    return round_outputs(result_dict({{"T_ad", to_value(T_ad)}}));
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

PyResult cp_value(const Value& row, const Value& T) { return value_of(TRY(coefficients(row)), T); }

PyResult cp_integral(const Value& row, const Value& T1, const Value& T2) {
    // Floats throughout, what the requests nearly always give: the same
    // integral on Counted doubles, the row padded as coefficients() pads it
    // (its one step, then zeros, the first four kept).
    if (native_loops() && T1.is(py::Kind::Float) && T2.is(py::Kind::Float)) {
        if (const std::optional<std::vector<double>> items = float_items(row); items && !items->empty()) {
            py::counted_step();
            Coefficients<py::Counted> padded{};
            for (std::size_t i = 0; i < padded.size() && i < items->size(); ++i) padded[i] = (*items)[i];
            const py::Counted I = TRY(py::settled(
                integral_of(padded, powered(py::Counted(T1.as_float())), powered(py::Counted(T2.as_float())))));
            return py::real(I.value());
        }
    }
    return integral_of(TRY(coefficients(row)), powered(T1), powered(T2));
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
        delta.push_back(TRY(sum_terms(terms)));
    }
    const Value dH = TRY(dH0 + TRY(cp_integral(py::new_list(std::move(delta)), T0, T)));
    return round_outputs(result_dict({{"dH", dH}}));
}

// ---------------------------------------------------------------------------
// Adiabatic reactor outlet temperature

PyResult adiabatic_reactor_temperature(Value n0, Value nu, Value cp, Value dH, Value T_ref, Value T_in, Value key,
                                       Value X) {
    const Value n = TRY(py::builtin_len(nu));
    const Value n_feed = TRY(py::builtin_len(n0));
    TRY(require(py::op_eq(n_feed, n), "n0 and nu must have one entry per species"));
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
        TRY(require_le(py::integer(0), v, "feed amounts must be zero or positive"));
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
    const Value H_in = TRY(sum_terms(feed_terms));
    const Value base = TRY(H_in + xi * dH);

    if (base.is(py::Kind::Float) && T_ref.is(py::Kind::Float))
        if (const std::optional<CountedOutlet> out = counted_outlet(rows, nout))
            return reactor_outlet_temperature(*out, py::Counted(base.as_float()), py::Counted(T_ref.as_float()));
    return reactor_outlet_temperature(RuntimeOutlet{nout, rows, TRY(py::to_i64(n))}, base, T_ref);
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

    const Value co2 = TRY(py::builtin_float(C));
    const Value H2O = TRY(H / 2.0);
    const Value O2_out = TRY(e * O2s);
    r = TRY(air_nitrogen_ratio());
    const Value N2_out = TRY(TRY(r * TRY(1 + e)) * O2s);
    const Value products =
        py::new_dict({{py::str("CO2"), co2}, {py::str("H2O"), H2O}, {py::str("O2"), O2_out}, {py::str("N2"), N2_out}});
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
    TRY(require(within(py::integer(0), excess_air, py::integer(4)), "the excess air must be between 0 and 400 %"));
    // Not a number or infinite fails here too: T_in has no test of its own.
    TRY(require(within(py::integer(300), T_in, py::integer(1000)),
                "the inlet temperature must be between 300 and 1000 K (range of the data)"));

    const std::vector<Value> streams = TRY(py::iter_values(TRY(combustion_products(fuel, excess_air))));
    const Value& reactants = streams[0];
    const Value& products = streams[1];
    std::vector<Value> terms;
    for (const Value& pair : TRY(py::iter_values(TRY(py::call_method(reactants, "items", {}))))) {
        std::vector<Value> item = TRY(py::iter_values(pair));
        terms.push_back(TRY(item[1] * TRY(nasa_enthalpy(item[0], T_in))));
    }
    const Value H_react = TRY(sum_terms(terms));

    if (H_react.is(py::Kind::Float) && T_in.is(py::Kind::Float))
        if (const std::optional<CountedProducts> counted = TRY(counted_products(products)))
            return flame_temperature(*counted, py::Counted(H_react.as_float()), py::Counted(T_in.as_float()));
    return flame_temperature(TRY(runtime_products(products)), H_react, T_in);
}

} // namespace procedures
