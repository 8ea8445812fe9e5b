#include "olv/model/procedures/property_estimation.hpp"

#include "olv/model/procedures/body.hpp"
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"
#include "olv/engine/py/bridge.hpp"
#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

const char* const double_root_message =
    "the state is too close to a double root of the cubic (near the spinodal or critical point)";

// The constants of one cubic equation of state.
struct EosConstants {
    Value Omega_a;
    Value Omega_b;
    Value kappa0;
    Value kappa1;
    Value kappa2;
};

PyResult pr_omega_a_init() { return py::real(0.4572355289213822); }
PyResult pr_omega_b_init() { return py::real(0.07779607390388846); }
PyResult srk_omega_a_init() { return py::real(0.4274802335403414); }
PyResult srk_omega_b_init() { return py::real(0.08664034996495772); }

PyResult append(const Value& list, const Value& item) {
    const Value args[] = {item};
    return py::call_method(list, "append", args);
}

PyResult length(const Value& list) { return py::builtin_len(list); }

// ln phi at Z by Peng-Robinson: A and B come from the evaluation's cells,
// read afresh at every use, and c is sqrt(2).
PyResult ln_phi_fn(const Value& c, const py::GlobalCell& B_cell, const py::GlobalCell& A_cell, const Value& Z) {
    auto A = [&] { return py::global_get(A_cell); };
    auto B = [&] { return py::global_get(B_cell); };
    Value t = TRY(Z - 1.0);
    Value u = TRY(log(Z - B()));
    Value v = TRY(t - u);
    Value w = TRY(A() / ((2.0 * c) * B()));
    Value x = TRY(Z + (1.0 + c) * B());
    Value y = TRY(Z + (1.0 - c) * B());
    return v - w * log(x / y);
}

// ln phi at Z by Soave-Redlich-Kwong.
PyResult ln_phi_fn2(const py::GlobalCell& B_cell, const py::GlobalCell& A_cell, const Value& Z) {
    auto A = [&] { return py::global_get(A_cell); };
    auto B = [&] { return py::global_get(B_cell); };
    Value t = TRY(Z - 1.0);
    Value u = TRY(log(Z - B()));
    Value v = TRY(t - u);
    Value w = TRY(A() / B());
    Value x = TRY(1.0 + B() / Z);
    return v - w * log(x);
}

// The ln-phi function value of a method, sharing the cells of A and B with
// the evaluation that builds it.
Value ln_phi_function(bool peng_robinson_method, Value c, py::GlobalCell B_cell, py::GlobalCell A_cell) {
    if (peng_robinson_method)
        return py::new_function([c = std::move(c), B_cell, A_cell](py::Args args) -> PyResult {
            return ln_phi_fn(c, B_cell, A_cell, args.empty() ? py::none() : args[0]);
        });
    return py::new_function([B_cell, A_cell](py::Args args) -> PyResult {
        return ln_phi_fn2(B_cell, A_cell, args.empty() ? py::none() : args[0]);
    });
}

} // namespace

PyResult pr_omega_a() { return thread_constant<pr_omega_a_init>(); }
PyResult pr_omega_b() { return thread_constant<pr_omega_b_init>(); }
PyResult srk_omega_a() { return thread_constant<srk_omega_a_init>(); }
PyResult srk_omega_b() { return thread_constant<srk_omega_b_init>(); }

// ---------------------------------------------------------------------------
// Cubic root solver

namespace {

// The formula below is written once for runtime values and for Counted
// doubles (taken when a, b and c are Floats): the same operations in the
// same order, so the same roots, error and work steps. An operation whose
// two operands are operations of their own takes them side by side, as the
// runtime evaluates them.

// math.copysign, which takes no step.
PyResult copysign_of(const Value& x, const Value& y) { return py::copysign(x, y); }
py::CountedResult copysign_of(py::Counted x, py::Counted y) { return py::Counted(std::copysign(x.value(), y.value())); }

// The real roots of Z^3 + a Z^2 + b Z + c, each polished, in the order
// found: one or three of `roots`, their number returned.
template <class N>
py::Expected<int> polished_roots(const N& a, const N& b, const N& c, N (&roots)[3]) {
    // The depressed cubic t^3 + p t + q = 0 with Z = t - a/3.
    const N p = TRY(b - (a * a) / 3.0);
    const N a_cubed = TRY(power_of(a, 3));
    const N q = TRY(py::side_by_side_chains<2, 2>((2.0 * a_cubed) / 27.0, (a * b) / 3.0, std::minus<>{}) + c);
    // (q/2)^2 + (p/3)^3: both halves are taken before either power's error.
    const N half_q = TRY(q / 2.0);
    const N third_p = TRY(p / 3.0);
    const N q_squared = TRY(power_of(half_q, 2));
    const N p_cubed = TRY(power_of(third_p, 3));
    const N D = TRY(q_squared + p_cubed);

    // Near a double root D is the small difference of two large terms and
    // its sign means nothing; such states are refused rather than guessed.
    const N q_term = TRY(power_of(TRY(py::builtin_abs(TRY(q / 2.0))), 2));
    const N p_term = TRY(power_of(TRY(py::builtin_abs(TRY(p / 3.0))), 3));
    const N candidates[] = {q_term, p_term, number<N>(1e-300)};
    const N scale = TRY(extreme_of<N>(candidates, true));
    const N D_magnitude = TRY(py::builtin_abs(D));
    const N smallest = TRY(1e-08 * scale);
    TRY(require_lt(smallest, D_magnitude, double_root_message));

    int found = 0;
    if (TRY(py::op_lt(number<N>(0), D))) {
        // One real root by Cardano; the sign of s follows -q/2 so that the
        // two magnitudes add and nothing cancels.
        const N s = TRY(sqrt(D));
        const N minus_half_q = TRY(TRY(-q) / 2.0);
        const N w = TRY(py::op_le(q, number<N>(0))) ? TRY(minus_half_q + s) : TRY(minus_half_q - s);
        const N third = TRY(number<N>(1.0) / number<N>(3.0));
        const N magnitude = TRY(py::op_pow(TRY(py::builtin_abs(w)), third));
        const N u = TRY(copysign_of(magnitude, w));
        const N t = py::op_eq(u, number<N>(0)) ? number<N>(0.0) : TRY(u - p / (3.0 * u));
        roots[found++] = TRY(t - a / 3.0);
    } else {
        // Three real roots by the trigonometric method; k = 0 gives the
        // largest. The cosine argument is clamped against rounding.
        const N m = TRY(2.0 * sqrt(TRY(-p) / 3.0));
        const N inner[] = {number<N>(1.0), TRY(py::side_by_side(3.0 * q, p * m, std::divides<>{}))};
        const N outer[] = {number<N>(-1.0), TRY(extreme_of<N>(inner, false))};
        const N x = TRY(extreme_of<N>(outer, true));
        const N theta = TRY(math(pymath::MathFn::acos, x) / 3.0);
        const N pi = number<N>(3.141592653589793);
        for (std::int64_t k = 0; k < 3; ++k) {
            const N angle = TRY(theta - ((2.0 * pi) * number<N>(k)) / 3.0);
            roots[found++] = TRY(py::side_by_side(m * math(pymath::MathFn::cos, angle), a / 3.0, std::minus<>{}));
        }
    }

    // Newton polishing: four steps at most, no convergence test, so every
    // root costs the same work.
    for (int i = 0; i < found; ++i) {
        N z = roots[i];
        for (int step = 0; step < 4; ++step) {
            const N f = TRY(((z + a) * z + b) * z + c);
            const N slope = TRY(py::side_by_side(3.0 * z, 2.0 * a, std::plus<>{}) * z + b);
            if (py::op_eq(slope, number<N>(0))) break;
            z = TRY(z - f / slope);
        }
        roots[i] = std::move(z);
    }
    TRY(settle<N>());
    return found;
}

// The roots as a sorted() List: ascending, equal roots in their order.
template <class N>
PyResult sorted_roots(const N& a, const N& b, const N& c) {
    N roots[3];
    const int found = TRY(polished_roots(a, b, c, roots));
    std::vector<Value> sorted;
    sorted.reserve(found);
    for (int i = 0; i < found; ++i) sorted.push_back(to_value(roots[i]));
    TRY(py::stable_sort(sorted));
    return py::new_list(std::move(sorted));
}

} // namespace

PyResult cubic_roots(Value a, Value b, Value c) {
    if (native_loops() && a.is(py::Kind::Float) && b.is(py::Kind::Float) && c.is(py::Kind::Float))
        return sorted_roots<py::Counted>(a.as_float(), b.as_float(), c.as_float());
    return sorted_roots(a, b, c);
}

// ---------------------------------------------------------------------------
// Cubic equations of state

// Far above any pressure the equation describes, its terms and the fugacity
// coefficients leave the doubles.
static const char* const eos_beyond_doubles =
    "with these inputs the equation of state's terms (A = aP/(RT)^2, B = bP/(RT)) or the fugacity "
    "coefficients go beyond the numbers this program can represent: check P and Pc and their units, T and omega";

static PyResult cubic_eos_body(Value method, Value Tc, Value Pc, Value omega, Value T, Value P) {
    // A and B live in cells that the ln-phi function value shares.
    py::GlobalCell A_cell;
    py::GlobalCell B_cell;
    auto A = [&] { return py::global_get(A_cell); };
    auto B = [&] { return py::global_get(B_cell); };

    TRY(require_positive("Tc, Pc, T and P", {Tc, Pc, T, P}));
    TRY(require_finite({omega}));
    // -0.5 < omega < 2, the upper bound tested only when the lower holds.
    Value lo = TRY(py::op_neg(py::real(0.5)));
    bool ok = TRY(py::op_lt(lo, omega));
    if (ok) ok = TRY(py::op_lt(omega, py::real(2.0)));
    TRY(require(ok, "the acentric factor must lie between -0.5 and 2"));

    Value R = TRY(gas_constant());
    Value RT = TRY(R * T);

    const bool is_pr = py::op_eq(method, py::str("PR"));
    const EosConstants k = is_pr
        ? EosConstants{TRY(pr_omega_a()), TRY(pr_omega_b()), py::real(0.37464), py::real(1.54226), py::real(0.26992)}
        : EosConstants{TRY(srk_omega_a()), TRY(srk_omega_b()), py::real(0.48), py::real(1.574), py::real(0.176)};

    Value b = TRY(((k.Omega_b * gas_constant()) * Tc) / Pc);
    Value kappa = TRY((k.kappa0 + k.kappa1 * omega) - (k.kappa2 * omega) * omega);
    Value a_c = TRY(((((k.Omega_a * gas_constant()) * gas_constant()) * Tc) * Tc) / Pc);
    Value Tr = TRY(T / Tc);
    Value s = TRY(sqrt(Tr));
    Value alpha = TRY(py::pow(TRY(1.0 + kappa * (1.0 - s)), py::integer(2)));
    Value a = TRY(a_c * alpha);

    py::global_set(A_cell, TRY((a * P) / (RT * RT)));
    py::global_set(B_cell, TRY((b * P) / RT));

    Value c2, c1, c0;
    if (is_pr) {
        // Z^3 - (1 - B) Z^2 + (A - 3B^2 - 2B) Z - (AB - B^2 - B^3) = 0
        c2 = TRY(-(1.0 - B()));
        c1 = TRY((A() - (3.0 * B()) * B()) - 2.0 * B());
        Value B_cubed = TRY(py::pow(TRY(B()), py::integer(3)));
        c0 = TRY(-(((A() * B()) - B() * B()) - B_cubed));
    } else {
        // Z^3 - Z^2 + (A - B - B^2) Z - AB = 0
        c2 = TRY(py::op_neg(py::real(1.0)));
        c1 = TRY((A() - B()) - B() * B());
        c0 = TRY(TRY(-TRY(A())) * B());
    }

    Value roots = TRY(cubic_roots(c2, c1, c0));

    Value c = is_pr ? TRY(sqrt(py::real(2.0))) : py::none();
    Value ln_phi = ln_phi_function(is_pr, c, B_cell, A_cell);

    // Roots at or below the covolume B have no physical meaning.
    Value kept = py::list({});
    py::ValueIter it = TRY(py::iter_begin(roots));
    while (std::optional<Value> Z = py::iter_next(it))
        if (TRY(py::op_lt(TRY(B()), *Z))) TRY(append(kept, *Z));
    TRY(require(kept, py::str("no physical root of the cubic")));

    // Of three roots the middle one is the unstable branch.
    if (py::op_eq(TRY(length(kept)), py::integer(3))) kept = py::list({TRY(at(kept, 0)), TRY(at(kept, 2))});
    if (py::op_eq(TRY(length(kept)), py::integer(2))) {
        Value Z0 = TRY(at(kept, 0));
        Value Z1 = TRY(at(kept, 1));
        bool apart = TRY(py::op_lt(TRY(0.0001 * Z1), TRY(Z1 - Z0)));
        TRY(require(apart, "the liquid and vapour roots nearly coincide"));
    }

    Value Z_liquid = TRY(at(kept, 0));
    Value Z_vapour = TRY(at(kept, -1));
    Value phi_vapour = TRY(exp(py::call1(ln_phi, Z_vapour)));
    Value phi_liquid = TRY(exp(py::call1(ln_phi, Z_liquid)));
    Value n_roots = py::integer(py::op_eq(TRY(length(kept)), py::integer(1)) ? 1 : 3);

    return round_outputs(result_dict({
        {"Z_vapour", Z_vapour},
        {"Z_liquid", Z_liquid},
        {"phi_vapour", phi_vapour},
        {"phi_liquid", phi_liquid},
        {"n_roots", n_roots},
    }));
}

PyResult cubic_eos(Value method, Value Tc, Value Pc, Value omega, Value T, Value P) {
    return explaining_float_failures(cubic_eos_body(std::move(method), Tc, Pc, omega, T, P), eos_beyond_doubles);
}

PyResult peng_robinson(Value Tc, Value Pc, Value omega, Value T, Value P) {
    return cubic_eos(py::str("PR"), Tc, Pc, omega, T, P);
}

PyResult srk(Value Tc, Value Pc, Value omega, Value T, Value P) {
    return cubic_eos(py::str("SRK"), Tc, Pc, omega, T, P);
}

// ---------------------------------------------------------------------------
// Gas compressibility and liquid density

// Tr ** 4.2 underflows to zero for a reduced temperature far below 1.
static const char* const virial_beyond_doubles =
    "the reduced temperature T/Tc is so far from 1 that its powers leave the numbers this program can represent: "
    "check T and Tc and their units";

static PyResult virial_compressibility_body(Value T, Value P, Value Tc, Value Pc, Value omega) {
    TRY(require_positive("T, P, Tc and Pc", {T, P, Tc, Pc}));
    TRY(require_finite({omega}));
    Value Tr = TRY(T / Tc);
    Value B0 = TRY(0.083 - 0.422 / py::pow(Tr, py::real(1.6)));
    Value B1 = TRY(0.139 - 0.172 / py::pow(Tr, py::real(4.2)));
    Value B = TRY((((B0 + omega * B1) * gas_constant()) * Tc) / Pc);
    Value Z = TRY(1.0 + (B * P) / (gas_constant() * T));
    // B is negative below the Boyle temperature, so Z falls linearly with P
    // and the truncated series stops describing the gas long before zero.
    TRY(require_lt(py::real(0.5), Z, "the truncated virial equation is not valid here (Z would fall below 0.5)"));
    return round_outputs(result_dict({{"B", B}, {"Z", Z}}));
}

PyResult virial_compressibility(Value T, Value P, Value Tc, Value Pc, Value omega) {
    return explaining_float_failures(virial_compressibility_body(T, P, Tc, Pc, omega), virial_beyond_doubles);
}

PyResult rackett_liquid_volume(Value T, Value Tc, Value Pc, Value Zc) {
    TRY(require_positive("T, Tc, Pc and Zc", {T, Tc, Pc, Zc}));
    bool in_range = TRY(py::op_lt(T, Tc));
    if (in_range) in_range = TRY(py::op_lt(Zc, py::integer(1)));
    TRY(require(in_range, "T must be below Tc and Zc below 1"));
    Value V0 = TRY((gas_constant() * Tc) / Pc);
    Value Tr = TRY(T / Tc);
    Value n = TRY(1.0 + py::pow(TRY(1.0 - Tr), TRY(py::div(py::real(2.0), py::real(7.0)))));
    Value Vm = TRY(V0 * py::pow(Zc, n));
    return round_outputs(result_dict({{"Vm", Vm}}));
}

// ---------------------------------------------------------------------------
// Heat of vaporisation and vapour pressure

PyResult watson_heat_of_vaporization(Value T, Value T_ref, Value Hvap_ref, Value Tc) {
    TRY(require_positive("T, T_ref, Hvap_ref and Tc", {T, T_ref, Hvap_ref, Tc}));
    bool below = TRY(py::op_lt(T, Tc));
    if (below) below = TRY(py::op_lt(T_ref, Tc));
    TRY(require(below, "both temperatures must be below the critical temperature"));
    Value a = TRY(T / Tc);
    Value b = TRY(1.0 - a);
    Value c = TRY(T_ref / Tc);
    Value d = TRY(1.0 - c);
    Value q = TRY(b / d);
    Value p = TRY(py::pow(q, py::real(0.38)));
    Value Hvap = TRY(Hvap_ref * p);
    return round_outputs(result_dict({{"Hvap", Hvap}}));
}

PyResult riedel_heat_of_vaporization(Value Tb, Value Tc, Value Pc) {
    TRY(require_positive("Tb, Tc and Pc", {Tb, Tc, Pc}));
    // The denominator 0.93 - Tb/Tc vanishes at Tb = 0.93 Tc.
    Value m = TRY(0.93 * Tc);
    TRY(require_lt(Tb, m, "the normal boiling point must lie well below Tc"));
    Value Tbr = TRY(Tb / Tc);
    Value u = TRY(1.093 * Tb);
    Value v = TRY(u * gas_constant());
    Value w = TRY(Pc / 100000.0); // the critical pressure in bar
    Value l = TRY(log(w));
    Value x = TRY(l - 1.013);
    Value n = TRY(v * x);
    Value e = TRY(0.93 - Tbr);
    Value Hvap_b = TRY(n / e);
    return round_outputs(result_dict({{"Hvap_b", Hvap_b}}));
}

PyResult pitzer_heat_of_vaporization(Value T, Value Tc, Value omega) {
    TRY(require_positive("T and Tc", {T, Tc}));
    TRY(require_finite({omega}));
    TRY(require_lt(T, Tc, "T must be below the critical temperature"));
    Value tau = TRY(1.0 - T / Tc);
    Value s = TRY(gas_constant() * Tc);
    Value p1 = TRY(py::pow(tau, py::real(0.354)));
    Value t1 = TRY(7.08 * p1);
    Value k = TRY(10.95 * omega);
    Value p2 = TRY(py::pow(tau, py::real(0.456)));
    Value t2 = TRY(k * p2);
    Value sum = TRY(t1 + t2);
    Value Hvap = TRY(s * sum);
    return round_outputs(result_dict({{"Hvap", Hvap}}));
}

// Far below the critical temperature exp(f0 + omega f1) leaves the doubles.
static const char* const lee_kesler_beyond_doubles =
    "the vapour pressure Pc exp(f0 + omega f1) goes beyond the numbers this program can represent: "
    "check T, Tc and omega";

static PyResult lee_kesler_vapour_pressure_body(Value T, Value Tc, Value Pc, Value omega) {
    TRY(require_positive("T, Tc and Pc", {T, Tc, Pc}));
    TRY(require_finite({omega}));
    TRY(require_lt(T, Tc, "T must be below the critical temperature"));
    Value Tr = TRY(T / Tc);
    const Value six = py::integer(6);

    Value a0 = TRY(6.09648 / Tr);
    Value b0 = TRY(5.92714 - a0);
    Value l0 = TRY(log(Tr));
    Value c0 = TRY(1.28862 * l0);
    Value d0 = TRY(b0 - c0);
    Value e0 = TRY(py::pow(Tr, six));
    Value g0 = TRY(0.169347 * e0);
    Value f0 = TRY(d0 + g0);

    Value a1 = TRY(15.6875 / Tr);
    Value b1 = TRY(15.2518 - a1);
    Value l1 = TRY(log(Tr));
    Value c1 = TRY(13.4721 * l1);
    Value d1 = TRY(b1 - c1);
    Value e1 = TRY(py::pow(Tr, six));
    Value g1 = TRY(0.43577 * e1);
    Value f1 = TRY(d1 + g1);

    // exp fails with an Overflow for a very negative omega at low Tr and
    // underflows to 0.0 far on the other side; neither is a refusal.
    Value h = TRY(omega * f1);
    Value x = TRY(f0 + h);
    Value y = TRY(exp(x));
    Value Psat = TRY(Pc * y);
    return round_outputs(result_dict({{"Psat", Psat}}));
}

PyResult lee_kesler_vapour_pressure(Value T, Value Tc, Value Pc, Value omega) {
    return explaining_float_failures(lee_kesler_vapour_pressure_body(T, Tc, Pc, omega), lee_kesler_beyond_doubles);
}

} // namespace procedures
