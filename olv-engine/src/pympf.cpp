/*
 * Does arithmetic on MPFR numbers for runtime values, with the precision taken from per-thread
 * state. binary_op turns both operands into Mpf through to_mpf, computes into a new Mpf and hands
 * that to mpf_value, which gives a plain Float at low precision. An empty optional means the
 * operands are not for this code; an error inside it means the operation itself was refused.
 */
#include "pympf.hpp"

#include <algorithm>

namespace pympf {

WorkingPrecision& working_precision() {
    thread_local WorkingPrecision precision;
    return precision;
}

mpz_class bigint_mul_i64(const mpz_class& a, std::int64_t b) {
    mpz_class r;
    mpz_mul_si(r.get_mpz_t(), a.get_mpz_t(), b);
    return r;
}

void set_precision(std::uint64_t bits) { working_precision().bits = static_cast<long>(bits); }

py::PyResult call_mpmath(std::string_view name, const py::Value&, std::span<const Keyword>) {
    // The mpmath functions arrive with the multi-precision library proper.
    return std::unexpected(py::unsupported("mpmath." + std::string(name)));
}

bool is_zero(const Mpf& m) { return mpfr_zero_p(m.v) != 0; }

double mpf_to_f64(const Mpf& m) { return mpfr_get_d(m.v, MPFR_RNDN); }

py::Value mpf_value(py::Rc<Mpf> m) {
    // A double has a 53-bit significand, so up to that precision a Float can carry the result.
    if (working_precision().bits <= 53) return py::Value::real(mpf_to_f64(*m));
    return py::Value::shared(py::Kind::Mpf, m.get());
}

std::optional<py::Rc<Mpf>> to_mpf(const py::Value& v) {
    using py::Kind;
    if (v.is(Kind::Mpf)) return py::Rc<Mpf>(&v.payload<Mpf>());
    // At least 64 bits, so a Float's 53 significant bits stay exact even at a lower working
    // precision. A BigInt or Fraction may already be rounded here.
    mpfr_prec_t prec = std::max<long>(working_precision().bits, 64);
    auto m = py::make_rc<Mpf>(prec);
    switch (v.kind()) {
    case Kind::Bool: mpfr_set_si(m->v, v.as_bool() ? 1 : 0, MPFR_RNDN); break;
    case Kind::Int: mpfr_set_si(m->v, v.as_int(), MPFR_RNDN); break;
    case Kind::BigInt: mpfr_set_z(m->v, v.as_bigint().get_mpz_t(), MPFR_RNDN); break;
    case Kind::Float: mpfr_set_d(m->v, v.as_float(), MPFR_RNDN); break;
    case Kind::Fraction: mpfr_set_q(m->v, v.as_fraction().get_mpq_t(), MPFR_RNDN); break;
    default: return std::nullopt;
    }
    return m;
}

std::optional<py::PyResult> binary_op(const py::Value& a, const py::Value& b, std::string_view op) {
    using py::Kind;
    if (!a.is(Kind::Mpf) && !b.is(Kind::Mpf)) return std::nullopt;
    if (a.is(Kind::Complex) || b.is(Kind::Complex)) return std::nullopt;
    auto x = to_mpf(a);
    auto y = to_mpf(b);
    if (!x || !y)
        return py::PyResult(std::unexpected(py::type_error("unsupported operand type(s) for " + std::string(op))));
    auto r = py::make_rc<Mpf>(std::max<long>(working_precision().bits, MPFR_PREC_MIN));
    if (op == "+") {
        mpfr_add(r->v, (*x)->v, (*y)->v, MPFR_RNDN);
    } else if (op == "-") {
        mpfr_sub(r->v, (*x)->v, (*y)->v, MPFR_RNDN);
    } else if (op == "*") {
        mpfr_mul(r->v, (*x)->v, (*y)->v, MPFR_RNDN);
    } else if (op == "/") {
        // mpfr_div would return an infinity or NaN here rather than report an error.
        if (mpfr_zero_p((*y)->v)) return py::PyResult(std::unexpected(py::zero_division()));
        mpfr_div(r->v, (*x)->v, (*y)->v, MPFR_RNDN);
    } else {
        // mpfr_pow gives NaN for such operands: (-8) ** 0.5 stops here, while (-8) ** 3 goes on.
        if (mpfr_sgn((*x)->v) < 0 && !mpfr_integer_p((*y)->v))
            return py::PyResult(std::unexpected(py::unsupported("a complex power (mpc) of a negative mpf")));
        mpfr_pow(r->v, (*x)->v, (*y)->v, MPFR_RNDN);
    }
    return py::PyResult(mpf_value(std::move(r)));
}

} // namespace pympf
