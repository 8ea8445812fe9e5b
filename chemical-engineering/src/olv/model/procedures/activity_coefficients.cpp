// Activity coefficients of liquid mixtures (Wilson, NRTL, UNIQUAC), the
// checks of their inputs, and the modified Raoult bubble pressure that uses
// stated activity coefficients. Declared in phase_equilibrium.hpp.
#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/model/procedures/phase_equilibrium.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pyfmt.hpp"
#include "olv/runtime/pymath/pymath.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

// Takes the terms by value: callers that are done with a list move it in, and one that still needs
// it passes a copy.
PyResult sum_of(std::vector<Value> terms) { return py::sum_values(terms); }

// True for an empty list. Callers gather all their flags first, so an entry that cannot be
// compared is reported as that error even when an earlier entry has already failed the test.
bool all_true(const std::vector<bool>& flags) {
    for (bool flag : flags)
        if (!flag) return false;
    return true;
}

// M[i][j]
PyResult entry(const Value& M, const Value& i, const Value& j) { return at(TRY(at(M, i)), j); }

// Every entry of every row above zero, all compared before the verdict.
py::Expected<bool> all_entries_positive(const Value& M) {
    // A NaN counts as not positive, because 0 < NaN is false.
    std::vector<bool> positive;
    for (const Value& row : TRY(py::iter_values(M)))
        for (const Value& v : TRY(py::iter_values(row))) positive.push_back(TRY(py::op_lt(py::integer(0), v)));
    return all_true(positive);
}

// exp of every entry, in order.
PyResult exp_each(const std::vector<Value>& values) {
    // The first exp that fails ends the function with its error, so no partly filled list gets
    // out.
    std::vector<Value> out;
    out.reserve(values.size());
    for (const Value& v : values) out.push_back(TRY(exp(v)));
    return py::new_list(std::move(out));
}

// gamma1 repeats the first entry of gamma. Rounding comes last, on the finished dictionary, so
// that both gamma and GE_RT are worked out from unrounded numbers.
PyResult activity_result(const Value& gamma, const Value& ge_rt) {
    return round_outputs(result_dict({{"gamma1", TRY(at(gamma, 0))}, {"gamma", gamma}, {"GE_RT", ge_rt}}));
}

} // namespace

// ---------------------------------------------------------------------------
// Input checks

PyResult activity_mole_fractions(const Value& x) {
    const Value n = TRY(py::builtin_len(x));
    // Follows the chained comparison 2 <= n <= 10: the second half is evaluated only when the
    // first holds.
    bool counted = TRY(py::op_le(py::integer(2), n));
    if (counted) counted = TRY(py::op_le(n, py::integer(10)));
    TRY(require(counted, "give 2 to 10 mole fractions"));
    TRY(check_fractions("x", x, 1e-6));
    // Logarithms of the fractions follow: infinite dilution is a tiny value.
    std::vector<bool> positive;
    // UNIQUAC divides by x_i and takes log(phi_i / x_i), so a zero that passed here would break it
    // later. A successful check returns None; callers only look for the error.
    for (const Value& v : TRY(py::iter_values(x))) positive.push_back(TRY(py::op_lt(py::integer(0), v)));
    TRY(require(all_true(positive), "every mole fraction must be positive (use a tiny value for infinite dilution)"));
    return py::none();
}

PyResult parameter_matrix(const Value& name, const Value& M, const Value& n, const Value& diag) {
    bool square = py::op_eq(TRY(py::builtin_len(M)), n);
    // The row lengths are looked at only when the number of rows is right. Both must hold before
    // the diagonal is read, since entry(M, i, i) relies on a square matrix.
    if (square) {
        std::vector<bool> rows_fit;
        for (const Value& row : TRY(py::iter_values(M))) rows_fit.push_back(py::op_eq(TRY(py::builtin_len(row)), n));
        square = all_true(rows_fit);
    }
    // The refusals are worded only when given: formatting an Int or a Float
    // cannot fail, so nothing else changes.
    if (!square)
        return require(false,
                       py::str_text(name) + " must be an n x n matrix for n = " +
                           py::str_text(TRY(pyfmt::format_value(n, ""))) + " components");
    // A diag of None asks for the shape check alone.
    if (diag.is_none()) return py::none();
    std::vector<bool> on_diagonal;
    for (const Value& i : int_range(0, TRY(py::to_i64(n)), 1)) {
        const Value d = TRY(entry(M, i, i));
        // The tolerance is absolute: with diag = 1, an entry of 1 + 1e-13 passes and 1 + 1e-9 is
        // refused. A NaN is refused too, as its comparison is false.
        on_diagonal.push_back(TRY(py::op_le(TRY(py::builtin_abs(TRY(d - diag))), py::real(1e-12))));
    }
    if (!all_true(on_diagonal))
        return require(false,
                       "the diagonal of " + py::str_text(name) + " must be " +
                           py::str_text(TRY(pyfmt::format_value(diag, "g"))));
    return py::none();
}

// ---------------------------------------------------------------------------
// Wilson

PyResult wilson_activity_coefficients(Value x, Value Lam) {
    // Computes ln gamma_i = 1 - ln S_i - sum_k x_k Lam_ki / S_k. For x = (0.5, 0.5), Lam_12 = 0.5
    // and Lam_21 = 0.8, S is (0.75, 0.9), ln gamma_1 is 1 + 0.2877 - (0.6667 + 0.4444) = 0.1766
    // and gamma_1 about 1.193.
    const Value n = TRY(py::builtin_len(x));
    TRY(activity_mole_fractions(x));
    TRY(parameter_matrix(py::str("Lam"), Lam, n, py::real(1.0)));
    // Positive parameters and fractions keep each S_i above zero, which the logarithms and the
    // divisions by S_k below depend on.
    TRY(require(all_entries_positive(Lam), "Wilson parameters must be positive"));

    const std::vector<Value> index = int_range(0, TRY(py::to_i64(n)), 1);
    // S_i = sum_j x_j Lam_ij
    std::vector<Value> S_items;
    for (const Value& i : index) {
        std::vector<Value> terms;
        for (const Value& j : index) terms.push_back(TRY(at(x, j) * entry(Lam, i, j)));
        S_items.push_back(TRY(sum_of(std::move(terms))));
    }
    const Value S = py::new_list(std::move(S_items));

    std::vector<Value> ln_gamma;
    for (const Value& i : index) {
        const Value first = TRY(1.0 - log(at(S, i)));
        std::vector<Value> terms;
        for (const Value& k : index) {
            // The indices are turned round compared with S: this sum runs down column i (Lam_ki),
            // while S_i ran along row i. Lam need not be symmetric, so swapping them changes the
            // result.
            const Value weighted = TRY(at(x, k) * entry(Lam, k, i));
            terms.push_back(TRY(weighted / at(S, k)));
        }
        ln_gamma.push_back(TRY(first - sum_of(std::move(terms))));
    }
    const Value gamma = TRY(exp_each(ln_gamma));

    std::vector<Value> excess;
    for (const Value& i : index) {
        const Value x_i = TRY(at(x, i));
        excess.push_back(TRY(x_i * log(at(S, i))));
    }
    // GE_RT = -sum_i x_i ln S_i. In the example above this is 0.5 * 0.2877 + 0.5 * 0.1054 =
    // 0.1965, equal to sum_i x_i ln gamma_i, a handy check after a change.
    const Value ge_rt = TRY(-sum_of(std::move(excess)));
    return activity_result(gamma, ge_rt);
}

// ---------------------------------------------------------------------------
// NRTL

// G = exp(-alpha tau) with alpha tau in the hundreds leaves the doubles.
static const char* const nrtl_beyond_doubles =
    "the activity coefficients go beyond the numbers this program can represent (about 1e-308 to 1e308): "
    "check tau and alpha";

// Kept apart from the public function so that an error from any early return in here passes
// through one place, where the message about tau and alpha is attached.
static PyResult nrtl_activity_coefficients_body(Value x, Value tau, Value alpha) {
    const Value n = TRY(py::builtin_len(x));
    TRY(activity_mole_fractions(x));
    // Zero diagonals make G_ii = exp(0) = 1, so a component has no interaction term with itself.
    TRY(parameter_matrix(py::str("tau"), tau, n, py::real(0.0)));
    TRY(parameter_matrix(py::str("alpha"), alpha, n, py::real(0.0)));

    const std::vector<Value> index = int_range(0, TRY(py::to_i64(n)), 1);
    // The model has one non-randomness parameter per pair: alpha_ij and
    // alpha_ji are the same number, equal to within the rounding of a typed
    // value (1e-12 of the larger).
    std::vector<bool> paired;
    for (const Value& i : index) {
        for (const Value& j : index) {
            const Value a = TRY(entry(alpha, i, j));
            const Value b = TRY(entry(alpha, j, i));
            // The margin scales with the larger magnitude: 0.3 against 0.3 + 1e-13 passes, as
            // 1e-13 is below 3e-13, while 0.3 against 0.30001 is refused. Two zeros pass because
            // the test is <= and not <.
            const Value larger = TRY(py::op_lt(TRY(py::builtin_abs(a)), TRY(py::builtin_abs(b))))
                ? TRY(py::builtin_abs(b))
                : TRY(py::builtin_abs(a));
            paired.push_back(TRY(py::op_le(TRY(py::builtin_abs(TRY(a - b))), TRY(larger * 1e-12))));
        }
    }
    TRY(require(all_true(paired), "alpha must be symmetric (alpha_ij = alpha_ji)"));
    // G_ij = exp(-alpha_ij tau_ij)
    std::vector<Value> G_rows;
    for (const Value& i : index) {
        std::vector<Value> row;
        for (const Value& j : index) {
            const Value minus_alpha = TRY(-entry(alpha, i, j));
            row.push_back(TRY(exp(minus_alpha * entry(tau, i, j))));
        }
        G_rows.push_back(py::new_list(std::move(row)));
    }
    const Value G = py::new_list(std::move(G_rows));

    // D_i = sum_k x_k G_ki and C_i = sum_j x_j tau_ji G_ji (column i).
    std::vector<Value> D_items;
    // D_i contains the term x_i G_ii, which is about x_i and so above zero; the later divisions by
    // D rely on it.
    for (const Value& i : index) {
        std::vector<Value> terms;
        for (const Value& k : index) terms.push_back(TRY(at(x, k) * entry(G, k, i)));
        D_items.push_back(TRY(sum_of(std::move(terms))));
    }
    const Value D = py::new_list(std::move(D_items));
    std::vector<Value> C_items;
    for (const Value& i : index) {
        std::vector<Value> terms;
        for (const Value& j : index) {
            const Value x_tau = TRY(at(x, j) * entry(tau, j, i));
            terms.push_back(TRY(x_tau * entry(G, j, i)));
        }
        C_items.push_back(TRY(sum_of(std::move(terms))));
    }
    const Value C = py::new_list(std::move(C_items));

    // ln gamma_i = C_i / D_i + sum_j (x_j G_ij / D_j)(tau_ij - C_j / D_j). For x = (0.5, 0.5),
    // tau_12 = 1, tau_21 = 0.5 and alpha = 0.3, the ratios C / D are 0.2313 and 0.4256, and ln
    // gamma_1 is 0.2313 - 0.1243 + 0.2445 = 0.3514.
    std::vector<Value> ln_gamma;
    for (const Value& i : index) {
        const Value first = TRY(at(C, i) / at(D, i));
        std::vector<Value> terms;
        for (const Value& j : index) {
            // G and tau are read along row i here, but down column i in D and C above.
            const Value x_G = TRY(at(x, j) * entry(G, i, j));
            const Value share = TRY(x_G / at(D, j));
            const Value mean_tau = TRY(at(C, j) / at(D, j));
            const Value deviation = TRY(entry(tau, i, j) - mean_tau);
            terms.push_back(TRY(share * deviation));
        }
        ln_gamma.push_back(TRY(first + sum_of(std::move(terms))));
    }
    const Value gamma = TRY(exp_each(ln_gamma));

    std::vector<Value> excess;
    for (const Value& i : index) {
        const Value x_C = TRY(at(x, i) * at(C, i));
        // GE_RT is the sum of x_i C_i / D_i, 0.5 * (0.2313 + 0.4256) = 0.3284 in the example
        // above.
        excess.push_back(TRY(x_C / at(D, i)));
    }
    const Value ge_rt = TRY(sum_of(std::move(excess)));
    return activity_result(gamma, ge_rt);
}

// For example, alpha = 0.3 with tau = -3000 asks for exp(900), past the largest double of about
// 1.8e308.
PyResult nrtl_activity_coefficients(Value x, Value tau, Value alpha) {
    return explaining_float_failures(nrtl_activity_coefficients_body(x, tau, alpha), nrtl_beyond_doubles);
}

// ---------------------------------------------------------------------------
// UNIQUAC

// Activity coefficients of exp(q ...) with large q leave the doubles.
static const char* const uniquac_beyond_doubles =
    "the activity coefficients go beyond the numbers this program can represent (about 1e-308 to 1e308): "
    "check r, q and tau";

static PyResult uniquac_activity_coefficients_body(Value x, Value r, Value q, Value tau) {
    const Value n = TRY(py::builtin_len(x));
    TRY(activity_mole_fractions(x));
    // len(r) == len(q) == n
    const Value n_q = TRY(py::builtin_len(q));
    // Follows len(r) == len(q) == n from left to right: q is compared with n only when r and q
    // agree.
    bool fits = py::op_eq(TRY(py::builtin_len(r)), n_q);
    if (fits) fits = py::op_eq(n_q, n);
    TRY(require(fits, "give r and q for every component"));
    // r and q are joined into one sequence so that a single check, with a single message, covers
    // both.
    std::vector<Value> sizes = TRY(py::iter_values(r));
    for (Value& q_i : TRY(py::iter_values(q))) sizes.push_back(std::move(q_i));
    TRY(require_positive(py::str("r and q"), py::new_tuple(std::move(sizes))));
    TRY(parameter_matrix(py::str("tau"), tau, n, py::real(1.0)));
    // Since the theta_k are positive as well, each s_j is above zero before it is divided by or
    // put in a logarithm.
    TRY(require(all_entries_positive(tau), "UNIQUAC tau must be positive"));

    std::vector<Value> r_x;
    for (const auto& [r_j, x_j] : TRY(zipped(r, x))) r_x.push_back(TRY(r_j * x_j));
    const Value rs = TRY(sum_of(std::move(r_x)));
    std::vector<Value> q_x;
    for (const auto& [q_j, x_j] : TRY(zipped(q, x))) q_x.push_back(TRY(q_j * x_j));
    const Value qs = TRY(sum_of(std::move(q_x)));

    const std::vector<Value> index = int_range(0, TRY(py::to_i64(n)), 1);
    // Volume and area fractions, and l_i = (z/2)(r_i - q_i) - (r_i - 1).
    std::vector<Value> phi_items, theta_items, l_items;
    for (const Value& i : index) {
        const Value r_i = TRY(at(r, i));
        const Value q_i = TRY(at(q, i));
        const Value x_i = TRY(at(x, i));
        // Dividing by the totals makes phi and theta each sum to 1: r = (2, 3) with x = (0.5, 0.5)
        // gives rs = 2.5 and phi = (0.4, 0.6).
        phi_items.push_back(TRY((r_i * x_i) / rs));
        theta_items.push_back(TRY((q_i * x_i) / qs));
    }
    for (const Value& i : index) {
        const Value r_i = TRY(at(r, i));
        const Value q_i = TRY(at(q, i));
        // 5.0 is z / 2, so z is 10 here, and the same 5 returns in five_q below; the two have to
        // change together. With r_i = 3 and q_i = 2.5, l_i is 2.5 - 2 = 0.5.
        const Value half_z_term = TRY(5.0 * (r_i - q_i));
        l_items.push_back(TRY(half_z_term - (r_i - 1.0)));
    }
    const Value phi = py::new_list(std::move(phi_items));
    const Value theta = py::new_list(std::move(theta_items));
    const Value l = py::new_list(std::move(l_items));

    std::vector<Value> x_l;
    for (const Value& j : index) x_l.push_back(TRY(at(x, j) * at(l, j)));
    // The sum over x_j l_j is the same for each component, so it is formed once before the main
    // loop.
    const Value sxl = TRY(sum_of(std::move(x_l)));

    // s_j = sum_k theta_k tau_kj
    std::vector<Value> s_items;
    for (const Value& j : index) {
        std::vector<Value> terms;
        for (const Value& k : index) terms.push_back(TRY(at(theta, k) * entry(tau, k, j)));
        s_items.push_back(TRY(sum_of(std::move(terms))));
    }
    const Value s = py::new_list(std::move(s_items));

    const Value ln_gamma = py::new_list({});
    for (const Value& i : index) {
        const Value phi_i = TRY(at(phi, i));
        const Value theta_i = TRY(at(theta, i));
        const Value x_i = TRY(at(x, i));
        const Value q_i = TRY(at(q, i));
        // Combinatorial part; ln(phi/x) is taken before theta/phi is formed.
        const Value ln_phi_x = TRY(log(phi_i / x_i));
        const Value five_q = TRY(5.0 * q_i);
        const Value ln_theta_phi = TRY(log(theta_i / phi_i));
        const Value size_terms = TRY((ln_phi_x + five_q * ln_theta_phi) + at(l, i));
        const Value phi_x = TRY(phi_i / x_i);
        // The combinatorial part is ln(phi_i / x_i) + 5 q_i ln(theta_i / phi_i) + l_i - (phi_i /
        // x_i) sum_j x_j l_j.
        const Value combinatorial = TRY(size_terms - phi_x * sxl);
        // Residual part.
        std::vector<Value> terms;
        for (const Value& j : index) {
            // tau is read along row i here, whereas s_j summed down column j.
            const Value theta_tau = TRY(at(theta, j) * entry(tau, i, j));
            terms.push_back(TRY(theta_tau / at(s, j)));
        }
        const Value E = TRY(sum_of(std::move(terms)));
        const Value first = TRY(1.0 - log(at(s, i)));
        // The residual part is q_i (1 - ln s_i - E). With every tau equal to 1, s_i and E are both
        // 1 and it vanishes, leaving the combinatorial part alone.
        const Value residual_part = TRY(q_i * (first - E));
        const Value args[] = {TRY(combinatorial + residual_part)};
        TRY(py::call_method(ln_gamma, "append", args));
    }
    const Value gamma = TRY(exp_each(TRY(py::iter_values(ln_gamma))));
    // Unlike the Wilson and NRTL results, this one has no GE_RT entry, so it does not go through
    // activity_result.
    return round_outputs(result_dict({{"gamma1", TRY(at(gamma, 0))}, {"gamma", gamma}}));
}

PyResult uniquac_activity_coefficients(Value x, Value r, Value q, Value tau) {
    return explaining_float_failures(uniquac_activity_coefficients_body(x, r, q, tau), uniquac_beyond_doubles);
}

// ---------------------------------------------------------------------------
// Modified Raoult's law

PyResult modified_raoult_bubble_pressure(Value x, Value gamma, Value Psat, Value p_unit) {
    // 2 <= n <= 10 and len(gamma) == n and len(Psat) == n, left to right.
    const Value n = TRY(py::builtin_len(x));
    // Each later test runs only while the earlier ones hold, so the length of gamma is not asked
    // for when the number of components is already out of range.
    bool fits = TRY(py::op_le(py::integer(2), n));
    if (fits) fits = TRY(py::op_le(n, py::integer(10)));
    if (fits) fits = py::op_eq(TRY(py::builtin_len(gamma)), n);
    if (fits) fits = py::op_eq(TRY(py::builtin_len(Psat)), n);
    TRY(require(fits, "x, gamma and Psat need one entry per component (2 to 10)"));
    // No test for positive fractions is added here, as activity_mole_fractions does, because
    // nothing below divides by x or takes its logarithm.
    TRY(check_fractions("x", x, 1e-6));
    for (const Value& g : TRY(py::iter_values(gamma))) {
        // Finiteness is tested first, so NaN and infinity are refused before the range is
        // compared. A coefficient of exactly 100 is accepted, 0 is not.
        bool ok = py::truthy(TRY(pymath::call_math(pymath::MathFn::isfinite, g)));
        if (ok) ok = TRY(py::op_lt(py::integer(0), g));
        if (ok) ok = TRY(py::op_le(g, py::integer(100)));
        TRY(require(ok, "every activity coefficient must lie in (0, 100]"));
    }
    for (const Value& p : TRY(py::iter_values(Psat))) {
        bool ok = py::truthy(TRY(pymath::call_math(pymath::MathFn::isfinite, p)));
        if (ok) ok = TRY(py::op_lt(py::integer(0), p));
        TRY(require(ok, "every vapour pressure must be positive"));
    }

    // Looked up only after the numeric checks, so a refusal of x, gamma or Psat comes before an
    // error about the unit.
    const Value f = TRY(py::get_item(TRY(pressure_units()), p_unit));
    std::vector<Value> partial;
    {
        const Value columns[] = {x, gamma, Psat};
        // zip stops at its shortest column; the length checks above ensure that no component is
        // dropped.
        for (const Value& triple : TRY(py::iter_values(TRY(py::builtin_zip(columns))))) {
            const std::vector<Value> t = TRY(py::iter_values(triple));
            if (t.size() != 3) return std::unexpected(py::value_error("unpack"));
            // Partial pressure x_i gamma_i Psat_i times the unit factor: 0.5 * 1.2 * 100 with a
            // factor of 1000 gives 60000.
            partial.push_back(TRY(((t[0] * t[1]) * t[2]) * f));
        }
    }
    // partial is copied and not moved, because the vapour fractions below read it again.
    const Value P = TRY(sum_of(partial));
    std::vector<Value> y_items;
    // Dividing by the total makes y sum to 1 up to rounding: partial pressures of 60000 and 35000
    // give P = 95000 and y1 of about 0.632. The unit factor cancels out of y.
    for (const Value& t_i : partial) y_items.push_back(TRY(t_i / P));
    const Value y = py::new_list(std::move(y_items));
    return round_outputs(result_dict({{"P", P}, {"y1", TRY(at(y, 0))}, {"y", y}}));
}

} // namespace procedures
