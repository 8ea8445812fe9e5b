/*
 * Computes steady and unsteady material balances on runtime values: tanks, recycle with purge, a
 * binary separator, blending, composition conversion and combustion. A balance body first tests
 * its arguments, then evaluates its equations with TRY handing the first error to the caller, and
 * finally passes its named results through result_dict and round_outputs. The checks come first
 * because later divisions, and the exponent of the draining or filling tank, rely on the ranges
 * they establish. Blending builds a small linear system and gives it to solve_linear_system, which
 * returns unrounded values so that blending can judge and tidy them before rounding. Combustion
 * parses a formula into atom counts and combines them with the per-thread tables.
 */
#include "olv/model/procedures/material_balances.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pyfmt.hpp"
#include "olv/runtime/pymath/pymath.hpp"
#include "olv/runtime/pyre/pyre.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

// ---------------------------------------------------------------------------
// Linear balance solver

const char* const singular_message = "the balance equations are singular: they do not determine every unknown";

// The key of the pivot search for column k: i -> abs(M[i][k]). It shares M
// with the solver, so it sees the rows as the elimination has left them.
Value pivot_magnitude(Value M, Value k) {
    return py::new_function([M = std::move(M), k = std::move(k)](py::Args args) -> PyResult {
        const Value i = args.empty() ? py::none() : args[0];
        return py::builtin_abs(TRY(at(TRY(at(M, i)), k)));
    });
}

// ---------------------------------------------------------------------------
// Combustion tables, one per thread

struct ElementMass {
    const char* symbol;
    // The unit must match that of the air molar mass, because the air-fuel ratio divides one by
    // the other and the grams cancel.
    double g_per_mol;
};

// The elements a fuel may contain, in the order the atom balance lists them.
constexpr ElementMass element_table[] = {
    {"C", 12.0107}, {"H", 1.00794}, {"O", 15.9994}, {"N", 14.0067}, {"S", 32.065},
};

// The dict serves two purposes in the combustion balance: its keys decide which symbols are
// accepted, and its values give the fuel's molar mass. A new row in element_table therefore makes
// a symbol acceptable, but the oxygen demand and the flue gas must be extended for it separately.
PyResult element_masses_init() {
    std::vector<std::pair<Value, Value>> entries;
    for (const ElementMass& row : element_table) entries.emplace_back(py::str(row.symbol), py::real(row.g_per_mol));
    return py::new_dict(std::move(entries));
}

// Follows from the table's masses and the 21/79 air used below: 0.21 * 31.9988 + 0.79 * 28.0134 =
// 28.850334 g/mol. A change to the O or N mass, or to the air composition, must be carried over
// here by hand.
PyResult air_molar_mass_init() { return py::real(28.850334); }

// counts.get(symbol, 0)
PyResult count_of(const Value& counts, const char* symbol) {
    // The default of 0 lets an element that the formula does not mention take part in the sums
    // like any other count.
    const Value args[] = {py::str(symbol), py::integer(0)};
    return py::call_method(counts, "get", args);
}

} // namespace

PyResult element_masses() { return thread_constant<element_masses_init>(); }
PyResult air_molar_mass() { return thread_constant<air_molar_mass_init>(); }

// ---------------------------------------------------------------------------
// Unsteady-state tanks

PyResult unsteady_mixing_tank(Value V, Value q, Value C_in, Value C0, Value t) {
    TRY(require_positive("the volume V and flow q", {V, q}));
    TRY(require_nonnegative("the concentrations and time", {C_in, C0, t}));
    Value difference = TRY(C0 - C_in);
    // The exponent is zero or negative, so decay runs from 1 at t = 0, where C equals C0, down
    // toward 0, where C approaches C_in. With V = 10, q = 2 and t = 5 it is exp(-1) = 0.368; from
    // C0 = 0 and C_in = 3 the tank reaches about 1.90.
    Value decay = TRY(exp((-q) * t / V));
    Value C = TRY(C_in + difference * decay);
    return round_outputs(result_dict({{"C", C}}));
}

PyResult variable_volume_tank(Value V0, Value q_in, Value q_out, Value C_in, Value C0, Value t) {
    TRY(require_positive("the initial volume V0 and inflow q_in", {V0, q_in}));
    TRY(require_nonnegative("the outflow, concentrations and time", {q_out, C_in, C0, t}));
    Value V = TRY(V0 + (q_in - q_out) * t);
    // A tank that is empty exactly at t is refused too.
    TRY(require_lt(py::integer(0), V, "the tank would be empty before time t"));
    Value C;
    // Equal flows need their own branch, because the exponent below divides by q_in - q_out.
    if (py::op_eq(q_in, q_out)) {
        // Constant volume: the mixing tank's solution.
        Value difference = TRY(C0 - C_in);
        Value decay = TRY(exp((-q_in) * t / V0));
        C = TRY(C_in + difference * decay);
    } else {
        // (V0/V)^(q_in/(q_in - q_out)) lies in (0, 1) for filling and
        // draining alike, so C moves from C0 toward C_in.
        Value ratio = TRY(V0 / V);
        // Filling with V0 = 10, q_in = 2, q_out = 1, t = 10 gives V = 20, ratio 0.5 and exponent
        // 2, so a quarter of the initial gap C_in - C0 remains. Draining with q_in = 1, q_out = 2,
        // t = 5 gives V = 5, ratio 2 and exponent -1, so half of it remains. With no outflow the
        // exponent is 1 and the result is plain dilution.
        Value exponent = TRY(q_in / (q_in - q_out));
        Value power = TRY(py::pow(ratio, exponent));
        Value approach = TRY((C_in - C0) * power);
        C = TRY(C_in - approach);
    }
    return round_outputs(result_dict({{"V", V}, {"C", C}}));
}

// ---------------------------------------------------------------------------
// Recycle and purge

PyResult recycle_purge(Value F0, Value zA, Value X, Value f) {
    // The loop is solved in closed form, without iteration. The reactor's A is the fresh A plus
    // the unreacted share that returns, A_in = F0 zA + (1 - f)(1 - X) A_in, and solving this for
    // A_in gives the quotient below.
    TRY(require_positive("the fresh feed F0", {F0}));
    TRY(require_fraction("zA", zA, true, false));
    TRY(require_fraction("the single-pass conversion X", X, true, true));
    TRY(require_fraction("the purge fraction f", f, true, true));
    // A fed to the reactor, fresh plus recycled; the inert leaves only with
    // the purge, so at steady state the purge carries the fresh inert.
    Value A_in = TRY((F0 * zA) / (1.0 - (1.0 - f) * (1.0 - X)));
    // A smaller purge fraction raises the circulating inert in inverse proportion. With F0 = 100,
    // zA = 0.9, X = 0.5 and f = 0.2, A_in = 90 / 0.6 = 150 and I_in = 10 / 0.2 = 50.
    Value I_in = TRY((F0 * (1.0 - zA)) / f);
    Value A_out = TRY((1.0 - X) * A_in);
    Value I_out = I_in;
    // V holds only unreacted A and inert, since the product is taken out before the stream is
    // split. Continuing the example, V = 75 + 50 = 125, P = 25 and R = 100, and fresh feed plus
    // recycle gives back the reactor feed of 200.
    Value V = TRY(A_out + I_out);
    Value P = TRY(f * V);
    Value R = TRY((1.0 - f) * V);
    Value reactor_feed = TRY(A_in + I_in);
    // Unreacted A leaves the process only in the purge, so the overall conversion counts f * A_out
    // as lost, not all of A_out. In the example it is 1 - 15 / 90 = 0.833, against 0.5 for a
    // single pass.
    Value X_overall = TRY(1.0 - (f * A_out) / (F0 * zA));
    Value product = TRY(X * A_in);
    Value y_inert = TRY(I_out / V);
    return round_outputs(result_dict({
        {"R", R},
        {"P", P},
        {"reactor_feed", reactor_feed},
        {"X_overall", X_overall},
        {"product", product},
        {"y_inert", y_inert},
    }));
}

// ---------------------------------------------------------------------------
// Binary separator balance

PyResult binary_separator_balance(Value F, Value zF, Value xD, Value xB) {
    TRY(require_positive("the feed flow F", {F}));
    TRY(require_fraction("zF", zF, false, false));
    TRY(require_fraction("xD", xD, false, false));
    TRY(require_fraction("xB", xB, false, false));
    // xB < zF < xD, the second link only when the first holds.
    bool ordered = TRY(py::op_lt(xB, zF));
    if (ordered) ordered = TRY(py::op_lt(zF, xD));
    TRY(require(ordered, "the compositions must satisfy xB < zF < xD (light component enriched in the distillate)"));
    // This is the lever rule, and the ordering just tested keeps xD - xB above zero and D between
    // 0 and F. With F = 100, zF = 0.4, xD = 0.9 and xB = 0.1, D = 30 / 0.8 = 37.5 and B = 62.5.
    Value D = TRY((F * (zF - xB)) / (xD - xB));
    Value B = TRY(F - D);
    Value recovery_D = TRY((D * xD) / (F * zF));
    // This recovery follows the heavy component, hence the complements 1 - xB and 1 - zF, while
    // recovery_D follows the light one. In the example they are 56.25 / 60 = 0.9375 and 33.75 / 40
    // = 0.84375.
    Value recovery_B = TRY((B * (1 - xB)) / (F * (1 - zF)));
    return round_outputs(result_dict({{"D", D}, {"B", B}, {"recovery_D", recovery_D}, {"recovery_B", recovery_B}}));
}

// ---------------------------------------------------------------------------
// Linear balance solver

PyResult solve_linear_system(const Value& A, const Value& b) {
    const Value n = TRY(py::builtin_len(A));
    const std::int64_t rows = TRY(py::to_i64(n));

    // The augmented matrix [A | b], a working copy whose rows the
    // elimination exchanges and rewrites in place.
    std::vector<Value> augmented;
    augmented.reserve(static_cast<std::size_t>(rows));
    {
        std::int64_t r = 0;
        for (const Value& row : TRY(py::iter_values(A))) {
            // The row goes into a new list, because the elimination overwrites entries and the
            // caller's A must stay unchanged.
            Value copy = py::new_list(TRY(py::iter_values(row)));
            Value rhs = TRY(at(b, r));
            augmented.push_back(TRY(copy + py::list({rhs})));
            ++r;
        }
    }
    const Value M = py::new_list(std::move(augmented));

    // The singularity threshold is relative to the largest entry of A.
    std::vector<Value> magnitudes;
    for (const Value& row : TRY(py::iter_values(A)))
        for (const Value& v : TRY(py::iter_values(row))) magnitudes.push_back(TRY(py::builtin_abs(v)));
    // With no entries the scale stays 1, and an A of zero rows passes through both loops to give
    // an empty x.
    Value scale = py::real(1.0);
    if (!magnitudes.empty()) {
        const Value list[] = {py::new_list(std::move(magnitudes))};
        scale = TRY(py::builtin_min_max(list, true));
    }
    if (py::op_eq(scale, py::integer(0))) scale = py::real(1.0);

    for (std::int64_t k = 0; k < rows; ++k) {
        const Value column = py::integer(k);
        const Value candidates = py::new_list(int_range(k, rows, 1));
        // Among equal magnitudes the lowest row wins, so row k stays when it
        // is among the largest.
        const Value p = TRY(py::builtin_min_max_key(candidates, pivot_magnitude(M, column), true));
        Value pivot = TRY(py::builtin_abs(TRY(at(TRY(at(M, p)), column))));
        const Value smallest = TRY(1e-12 * scale);
        // The test comes before the division by this pivot. As p holds the largest magnitude left
        // in the column, a failure here means that no remaining row could serve. Because the limit
        // scales with A, multiplying all of A by a constant does not change the verdict, apart
        // from rounding.
        TRY(require_lt(smallest, pivot, singular_message));

        Value row_p = TRY(at(M, p));
        Value row_k = TRY(at(M, column));
        // Both rows were fetched before either slot is written, so the exchange loses nothing, and
        // with p equal to k it changes nothing. The right-hand side moves along because it is the
        // last entry of the row.
        TRY(py::set_item(M, column, std::move(row_p)));
        TRY(py::set_item(M, p, std::move(row_k)));

        const Value pivot_row = TRY(at(M, column));
        const std::int64_t below = TRY(py::to_i64(TRY(column + 1)));
        const std::int64_t columns = TRY(py::to_i64(TRY(n + 1)));
        for (const Value& i : int_range(below, rows, 1)) {
            const Value row_i = TRY(at(M, i));
            // Taken before the inner loop, whose first step overwrites this very entry. Pivoting
            // keeps its magnitude at 1 or below, which limits the growth of round-off. For A =
            // [[1, 1], [2, 4]] and b = [3, 10] the rows are exchanged, the factor is 1 / 2, and
            // the second row becomes [0, -1, -2].
            Value factor = TRY(TRY(at(row_i, column)) / TRY(at(pivot_row, column)));
            if (py::op_eq(factor, py::integer(0))) continue;
            // The range runs through column n, the right-hand side, so both sides of the equation
            // receive the same row operation.
            for (const Value& j : int_range(k, columns, 1)) {
                Value updated = TRY(TRY(at(row_i, j)) - factor * TRY(at(pivot_row, j)));
                TRY(py::set_item(row_i, j, std::move(updated)));
            }
        }
    }

    const Value x = TRY(py::list({py::real(0.0)}) * n);
    std::vector<Value> order = int_range(0, rows, 1);
    // Back substitution goes from the last row upward, because row i needs the values of x after
    // i. In the example x[1] = -2 / -1 = 2 comes first, then x[0] = (10 - 4 * 2) / 2 = 1.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Value& i = *it;
        const Value row_i = TRY(at(M, i));
        const std::int64_t after = TRY(py::to_i64(TRY(i + 1)));
        std::vector<Value> products;
        for (const Value& j : int_range(after, rows, 1)) products.push_back(TRY(TRY(at(row_i, j)) * TRY(at(x, j))));
        Value s = TRY(py::sum_values(products));
        // The divisor is the pivot of step i, which passed the singularity test and has not been
        // altered since, as later steps touch only lower rows.
        Value xi = TRY((TRY(at(row_i, n)) - s) / TRY(at(row_i, i)));
        TRY(py::set_item(x, i, std::move(xi)));
    }
    return x;
}

// ---------------------------------------------------------------------------
// Blending flows

PyResult blending_flows(Value W, Value p, Value P) {
    const Value n = TRY(py::builtin_len(W));
    const std::int64_t feeds = TRY(py::to_i64(n));

    // 2 <= n <= 6, every row of length n, len(p) == n; the row lengths are
    // all compared before they are combined.
    bool shaped = TRY(py::op_le(py::integer(2), n));
    if (shaped) shaped = TRY(py::op_le(n, py::integer(6)));
    if (shaped) {
        bool rows_fit = true;
        // The comparison stands to the left of &&, so the length of a later row is still taken
        // after a mismatch, and an error from taking it is not hidden.
        for (const Value& row : TRY(py::iter_values(W))) rows_fit = py::op_eq(TRY(py::builtin_len(row)), n) && rows_fit;
        shaped = rows_fit;
    }
    if (shaped) shaped = py::op_eq(TRY(py::builtin_len(p)), n);
    TRY(require(shaped, "give as many feed streams as components (2 to 6): W is n x n and p has n entries"));

    {
        std::int64_t i = 0;
        for (const Value& row : TRY(py::iter_values(W))) {
            // Feed streams are numbered from 1 in the error text, while i counts from 0.
            Value number = TRY(py::integer(i) + 1);
            TRY(check_fractions(py::str("feed stream " + py::str_text(number)), row, py::real(1e-6)));
            ++i;
        }
    }
    TRY(check_fractions("product composition p", p, 1e-6));
    TRY(require_positive("the product flow P", {P}));

    // Component balances: row j of A holds component j of every feed.
    std::vector<Value> A_rows;
    for (const Value& j : int_range(0, feeds, 1)) {
        std::vector<Value> row;
        // Transposes W: feeds [0.9, 0.1] and [0.2, 0.8] become the rows [0.9, 0.2] and [0.1, 0.8].
        // For p = [0.55, 0.45] and P = 100 the right-hand side is [55, 45] and both feeds come out
        // as 50. No total balance is added, since the component balances sum to it when the
        // fractions sum to one.
        for (const Value& i : int_range(0, feeds, 1)) row.push_back(TRY(at(TRY(at(W, i)), j)));
        A_rows.push_back(py::new_list(std::move(row)));
    }
    std::vector<Value> rhs;
    for (const Value& p_j : TRY(py::iter_values(p))) rhs.push_back(TRY(P * p_j));
    // Feeds whose compositions depend on each other are refused here with the solver's singular
    // message; two identical feeds, for instance, leave a zero second pivot.
    const Value F = TRY(solve_linear_system(py::new_list(std::move(A_rows)), py::new_list(std::move(rhs))));

    // A flow negative by no more than 1e-9 P is round-off, not an
    // infeasible product.
    const std::vector<Value> flows = TRY(py::iter_values(F));
    bool feasible = true;
    for (const Value& F_i : flows) feasible = TRY(py::op_le(TRY(-py::real(1e-9) * P), F_i)) && feasible;
    TRY(require(feasible, "this product cannot be made from these feeds (a feed flow would be negative)"));

    // Round-off remnants become an exact zero.
    std::vector<Value> cleaned;
    cleaned.reserve(flows.size());
    for (const Value& F_i : flows) {
        // The limit scales with P, so the result does not depend on the size of the flows: for P =
        // 100, a magnitude up to 1e-10 is replaced by 0.0.
        const bool negligible = TRY(py::op_le(TRY(py::builtin_abs(F_i)), TRY(1e-12 * P)));
        cleaned.push_back(negligible ? py::real(0.0) : F_i);
    }
    const Value cleaned_list = py::new_list(std::move(cleaned));
    const Value F1 = TRY(at(cleaned_list, 0));
    return round_outputs(result_dict({{"F1", F1}, {"F", cleaned_list}}));
}

// ---------------------------------------------------------------------------
// Mass to mole fractions

PyResult mass_to_mole_fractions(Value w, Value MW) {
    const Value n_w = TRY(py::builtin_len(w));
    bool counted = TRY(py::op_le(py::integer(2), n_w));
    if (counted) {
        const Value n_MW = TRY(py::builtin_len(MW));
        counted = py::op_eq(n_w, n_MW);
        // The upper bound is tested on MW alone, which is enough because both lengths are equal by
        // now.
        if (counted) counted = TRY(py::op_le(n_MW, py::integer(20)));
    }
    TRY(require(counted, "give one molar mass per mass fraction (2 to 20 components)"));
    TRY(check_fractions("w", w, 1e-6));
    TRY(require_positive(py::str("the molar masses"), MW));

    std::vector<Value> moles;
    // Each quotient is the amount of one component per unit mass of mixture. For w = [0.2, 0.8]
    // and MW = [2, 32] they are 0.1 and 0.025, total 0.125, so z = [0.8, 0.2].
    for (const auto& [w_i, M_i] : TRY(zipped(w, MW))) moles.push_back(TRY(w_i / M_i));
    const Value total = TRY(py::sum_values(moles));

    std::vector<Value> fractions;
    for (const auto& [w_i, M_i] : TRY(zipped(w, MW))) fractions.push_back(TRY((w_i / M_i) / total));
    const Value z = py::new_list(std::move(fractions));

    std::vector<Value> weighted;
    for (const auto& [z_i, M_i] : TRY(zipped(z, MW))) weighted.push_back(TRY(z_i * M_i));
    // The molar masses are in g/mol; the output is in kg/mol.
    const Value MW_mean = TRY(0.001 * py::sum_values(weighted));
    return round_outputs(result_dict({{"z", z}, {"MW_mean", MW_mean}}));
}

// ---------------------------------------------------------------------------
// Combustion flue gas

// Far longer than any real formula, and short enough that the formula
// pattern never reaches its match limit.
constexpr std::int64_t max_formula_chars = 200;
// Counts are used as doubles: up to 2^53 they stay exact integers.
constexpr std::int64_t max_atom_count = std::int64_t{1} << 53;

PyResult combustion_flue_gas(Value fuel_arg, Value excess_air) {
    // Surrounding blanks are removed before the length is measured, so they do not count toward
    // the limit.
    const Value fuel = TRY(py::call_method(py::str(py::str_text(fuel_arg)), "strip", {}));
    const Value length = TRY(py::builtin_len(fuel));
    TRY(require_le(length, py::integer(max_formula_chars), "the fuel formula is too long (at most 200 characters)"));

    {
        // The whole text must consist of symbols with optional digits, so an empty formula,
        // parentheses, charges and inner blanks are refused. This lets the findall below split the
        // text without leaving any of it unread.
        const Value args[] = {py::str(R"((?:[A-Z][a-z]?\d*)+)"), fuel};
        const Value whole = TRY(pyre::call_re("fullmatch", args));
        TRY(require(py::truthy(whole), "write the fuel as a molecular formula such as CH4, C3H8 or C2H5OH"));
    }

    const Value masses = TRY(element_masses());
    const Value counts = py::new_dict({});
    {
        // The two groups yield one (symbol, digits) pair per atom group: C2H5OH gives C 2, H 5, O
        // and H without digits. Case matters, as CO reads as carbon and oxygen but Co as a single
        // symbol, which the table does not hold.
        const Value args[] = {py::str(R"(([A-Z][a-z]?)(\d*))"), fuel};
        const Value groups = TRY(pyre::call_re("findall", args));
        for (const Value& group : TRY(py::iter_values(groups))) {
            std::vector<Value> parts = TRY(py::iter_values(group));
            const Value& symbol = parts[0];
            const Value& digits = parts[1];
            if (!TRY(py::op_in(masses, symbol))) {
                const Value text = TRY(pyfmt::format_value(symbol, ""));
                return std::unexpected(
                    py::value_error("element " + text.as_str() + " is not supported (fuels of C, H, O, N and S only)"));
            }
            // No digits means one atom; int() reads leading zeros.
            const Value n = py::truthy(digits) ? TRY(py::builtin_int(digits)) : py::integer(1);
            const Value get_args[] = {symbol, py::integer(0)};
            // Adds to the earlier count because a symbol may recur: C2H5OH ends with H = 5 + 1 =
            // 6.
            Value sum = TRY(TRY(py::call_method(counts, "get", get_args)) + n);
            TRY(require_le(sum, py::integer(max_atom_count), "the atom count is too large"));
            TRY(py::set_item(counts, symbol, std::move(sum)));
        }
    }
    {
        const Value burnable = TRY(count_of(counts, "C") + count_of(counts, "H") + count_of(counts, "S"));
        // Refuses fuels such as O2 or N2, and also a formula like C0, whose only count is zero.
        TRY(require_lt(py::integer(0), burnable, "the fuel must contain C, H or S"));
    }

    std::vector<std::pair<Value, Value>> atom_entries;
    // Rebuilding the counts in table order gives all five elements an entry and makes the mass sum
    // below independent of how the formula was written, so C2H5OH and C2H6O give identical
    // results.
    for (const ElementMass& element : element_table) {
        Value count = TRY(count_of(counts, element.symbol));
        atom_entries.emplace_back(py::str(element.symbol), std::move(count));
    }
    const Value atoms = py::new_dict(std::move(atom_entries));
    const Value C = TRY(at(atoms, py::str("C")));
    const Value H = TRY(at(atoms, py::str("H")));
    const Value O = TRY(at(atoms, py::str("O")));
    const Value N = TRY(at(atoms, py::str("N")));
    const Value S = TRY(at(atoms, py::str("S")));

    TRY(require_finite({excess_air}));
    {
        // excess_air is a fraction, so the upper limit of 5 stands for 500 % and 0.2 means 20 %.
        bool in_range = TRY(py::op_le(py::integer(0), excess_air));
        if (in_range) in_range = TRY(py::op_le(excess_air, py::integer(5)));
        TRY(require(in_range, "the excess air must be between 0 and 500 %"));
    }
    const Value& e = excess_air;

    // One O2 burns one C, one S or four H, and two O atoms already in the fuel save one O2. CH4
    // needs 1 + 4 / 4 = 2 and C2H5OH needs 2 + 1.5 - 0.5 = 3, while CO2 comes to 0 and is refused
    // next.
    const Value O2_th = TRY(C + H / 4.0 + S - O / 2.0);
    TRY(require_lt(py::integer(0), O2_th, "this formula needs no oxygen to burn"));
    const Value O2_supplied = TRY((1.0 + e) * O2_th);

    // Air brings 79/21 mol of N2 per mol of O2; fuel nitrogen leaves as N2.
    const Value ratio = TRY(air_nitrogen_ratio());
    const Value n_CO2 = TRY(py::builtin_float(C));
    const Value n_H2O = TRY(H / 2.0);
    const Value n_SO2 = TRY(py::builtin_float(S));
    // Only the excess is left after complete combustion. For CH4 with e = 0.2, 2.4 mol of O2 is
    // supplied and 0.4 remains, beside 1 CO2, 2 H2O and about 9.03 N2.
    const Value n_O2 = TRY(e * O2_th);
    const Value n_N2 = TRY(ratio * O2_supplied + N / 2.0);
    const Value flue = result_dict({{"CO2", n_CO2}, {"H2O", n_H2O}, {"SO2", n_SO2}, {"O2", n_O2}, {"N2", n_N2}});
    const Value total = TRY(py::builtin_sum(TRY(py::call_method(flue, "values", {}))));
    // The dry basis leaves out the water only: SO2 counts.
    const Value dry = TRY(total - n_H2O);

    std::vector<Value> element_mass;
    for (const Value& pair : TRY(py::iter_values(TRY(py::call_method(atoms, "items", {}))))) {
        std::vector<Value> kv = TRY(py::iter_values(pair));
        element_mass.push_back(TRY(TRY(at(masses, kv[0])) * kv[1]));
    }
    const Value M_fuel = TRY(py::sum_values(element_mass));
    // Oxygen is 21 % of the air by moles, the same split that the nitrogen ratio uses; the two
    // must change together.
    const Value air = TRY(O2_supplied / 0.21);
    const Value M_air = TRY(air_molar_mass());
    const Value y_CO2_dry = TRY(n_CO2 / dry);
    const Value y_O2_dry = TRY(n_O2 / dry);
    const Value y_H2O_wet = TRY(n_H2O / total);
    // Converts moles of air per mole of fuel into a mass ratio. For CH4 with e = 0.2, 11.43 *
    // 28.85 / 16.04 gives about 20.55.
    const Value AFR_mass = TRY(air * M_air / M_fuel);

    return round_outputs(result_dict({
        {"O2_theoretical", O2_th},
        {"air", air},
        {"n_CO2", n_CO2},
        {"n_H2O", n_H2O},
        {"n_SO2", n_SO2},
        {"n_O2", n_O2},
        {"n_N2", n_N2},
        {"y_CO2_dry", y_CO2_dry},
        {"y_O2_dry", y_O2_dry},
        {"y_H2O_wet", y_H2O_wet},
        {"AFR_mass", AFR_mass},
    }));
}

} // namespace procedures
