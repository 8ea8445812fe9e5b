// The mpmath functions by name: which road each call takes, and the fixed
// answers and errors of the names that have no real implementation here.
#include "olv/runtime/pympf.hpp"

#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pymath/pymath.hpp"
#include "olv/runtime/pymath/special.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using py::ErrorKind;
using py::Kind;
using py::PyResult;
using py::Value;
using pympf::MpfRef;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Puts an expected error in the same type as an expected value, so one table column can hold
// either. same_result hands the whole error, kind and message together, to PyError's own equality.
PyResult Err(ErrorKind kind, std::string message = {}) {
    return std::unexpected(py::PyError{kind, std::move(message)});
}
// These short makers fix the kind of a value as well as its number, and same_result tells kinds
// apart: I(0) and F(0) are different answers, which is how the row for im of I(5) can demand an
// Int.
Value F(double x) { return Value::real(x); }
Value I(std::int64_t n) { return Value::integer(n); }
Value C(double re, double im) { return Value::complex(re, im); }

// Stricter than == about zeros and looser about NaN: 0.0 and -0.0 differ through their sign bits,
// while two NaNs match whatever their sign or payload.
bool same_double(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// Same kind and value; an Mpf is compared through its nearest double.
bool same_result(const PyResult& got, const PyResult& want) {
    // Two results match here only when both failed with equal errors. This has to come first,
    // because every line below dereferences both sides.
    if (!got || !want) return !got && !want && got.error() == want.error();
    // The kind shows which road a call took, so a Float 2.0 does not pass for an Mpf 2.0 even
    // though the numbers agree.
    if (got->kind() != want->kind()) return false;
    switch (got->kind()) {
    case Kind::Float: return same_double(got->as_float(), want->as_float());
    // The parts are compared one by one, so a zero of the wrong sign in either part fails the row.
    case Kind::Complex: return same_double(got->re(), want->re()) && same_double(got->im(), want->im());
    case Kind::Int: return got->as_int() == want->as_int();
    case Kind::Mpf:
        // Rounding both sides to a double lets M(pi / 2), which carries only a double's digits,
        // match an asin(1) worked out at 103 bits. Digits beyond a double are therefore not
        // checked by the table; the MpmathRoads tests do that with mpfr_equal_p.
        return same_double(pympf::mpf_to_f64(got->payload<pympf::Mpf>()),
                           pympf::mpf_to_f64(want->payload<pympf::Mpf>()));
    default: return py::repr_text(*got) == py::repr_text(*want);
    }
}

// Names the kind beside the text, since a failure may be a right number of the wrong kind.
std::string show(const PyResult& r) {
    return r ? std::string(py::kind_name(r->kind())) + " " + py::repr_text(*r) : r.error().debug_text();
}

// An Mpf result holding d (for the table's expectations at high precision).
PyResult M(double d) {
    // A double has 53 significant bits, so 64 hold it exactly and the rounding mode on the next
    // line never matters. The explicit size also keeps M apart from the working precision of the
    // row.
    MpfRef m = pympf::new_mpf(64);
    mpfr_set_d(m->v, d, MPFR_RNDN);
    return Value::shared(Kind::Mpf, m.get());
}

// One row of the table: a call and the answer it must give. The rows are written as plain brace
// lists, so the order of the fields is the order of the values in each row.
struct Case {
    // Working precision in bits. The same call can have two rows to show both roads: log of 0 is
    // F(-inf) at 53 and M(-inf) at 103.
    std::uint64_t precision;
    const char* name;
    // The single positional argument. Functions that need a second one are listed too, to pin
    // which check comes first: power of a Str complains about the non-number, but atan2 of a Str
    // complains about the missing argument.
    Value arg;
    // Passed on unchanged. gammainc(3) is 2! = 2; with regularized set it is divided by gamma(3) =
    // 2, so the answer becomes 1.
    std::vector<pympf::Keyword> keywords;
    PyResult want;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// otherwise a failing row is printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name << "(" << py::repr_text(c.arg);
    for (const auto& [name, value] : c.keywords) *os << ", " << name << "=" << py::repr_text(value);
    *os << ") at " << c.precision;
}

class MpmathByName : public ::testing::TestWithParam<Case> {
protected:
    // The precision outlives the call that sets it, so a row at 400 bits would change the road of
    // the next test. TearDown also runs after a failed expectation.
    void TearDown() override { pympf::set_precision(53); }
};

TEST_P(MpmathByName, Answers) {
    const Case& c = GetParam();
    // Must precede the call, which picks its road by the precision in force at that moment.
    pympf::set_precision(c.precision);
    PyResult got = pympf::call_mpmath(c.name, c.arg, c.keywords);
    EXPECT_TRUE(same_result(got, c.want)) << c.name << "(" << py::repr_text(c.arg) << ") at " << c.precision
                                          << " bits: got " << show(got) << ", want " << show(c.want);
}

// The logarithm of -1 is ln|-1| plus i times the angle of -1, which is 0 + pi i; this is the
// second part.
const double log_minus_one_im = std::numbers::pi;

// Some rows pin the order of checks or a limit. chebyt of 3 lacks an argument, but 3.5 and 6000
// are refused for their degree first. e1 of 1 is refused at 301 bits, while e1 of 0 and of
// infinity are still answered at 400 and 301. zeta(61) is 1.0 because its excess, about 2^-61, is
// far below the spacing of doubles at 1. The fsum row wants 0.6, where adding 0.1, 0.2 and 0.3 in
// turn as doubles gives 0.6000000000000001. Names are case-sensitive: Exp is unknown.
INSTANTIATE_TEST_SUITE_P(
    Roads, MpmathByName,
    ::testing::Values(
        // log: both roads at zero, the complex answer only in double precision.
        Case{53, "log", I(0), {}, F(-inf)}, Case{103, "log", I(0), {}, M(-inf)}, Case{103, "ln", F(-0.0), {}, M(-inf)},
        Case{53, "log", I(-1), {}, C(0, log_minus_one_im)},
        Case{103, "log", I(-1), {}, Err(ErrorKind::Unsupported, "mpc")},
        Case{103, "log", C(-1, 0), {}, C(0, log_minus_one_im)},
        Case{103, "log", F(-inf), {}, Err(ErrorKind::Unsupported, "mpc")}, Case{103, "log", F(nan), {}, M(nan)},
        Case{103, "log", F(inf), {}, M(inf)}, Case{53, "exp", I(1), {}, F(2.718281828459045)},
        Case{53, "ceil", F(2.5), {}, F(3.0)}, Case{53, "floor", F(-2.5), {}, F(-3.0)},
        Case{103, "ceil", F(2.5), {}, F(3.0)}, Case{53, "ceil", C(1, 1), {}, Err(ErrorKind::Unsupported, "cmath.ceil")},
        Case{53, "sec", F(0.0), {}, F(1.0)}, Case{53, "csc", F(0.0), {}, Err(ErrorKind::ZeroDivision)},
        Case{103, "csc", F(0.0), {}, Err(ErrorKind::ZeroDivision)},
        Case{103, "cot", I(0), {}, Err(ErrorKind::ZeroDivision)}, Case{103, "sec", I(0), {}, M(1.0)},
        Case{53, "cot", C(1, 1), {}, Err(ErrorKind::Type, "a number is required")},
        Case{53, "asin", F(2.0), {}, pymath::call_cmath("asin", F(2.0))},
        Case{103, "asin", F(2.0), {}, Err(ErrorKind::Unsupported, "mpc")},
        Case{103, "acos", F(-inf), {}, Err(ErrorKind::Unsupported, "mpc")},
        Case{103, "asin", F(1.0), {}, M(std::numbers::pi / 2)}, Case{53, "sqrt", I(-4), {}, C(0, 2)},
        Case{103, "sqrt", F(-0.0), {}, Err(ErrorKind::Unsupported, "mpc")},
        Case{103, "sqrt", I(-4), {}, Err(ErrorKind::Unsupported, "mpc")}, Case{103, "sqrt", I(4), {}, M(2)},
        Case{103, "fabs", I(-3), {}, M(3)}, Case{53, "fabs", I(-3), {}, F(3)},
        Case{53, "fabs", C(3, 4), {}, Err(ErrorKind::Unsupported, "cmath.fabs")},
        Case{53, "expm1", C(0, 1), {}, Err(ErrorKind::Unsupported, "cmath.expm1")},
        Case{103, "log1p", I(-1), {}, M(-inf)}, Case{103, "log1p", I(-2), {}, Err(ErrorKind::Unsupported, "mpc")},
        Case{53, "log1p", I(-1), {}, pymath::call_math("log1p", F(-1))},
        // log10, and every Complex or Str argument, take the double road at any precision.
        Case{103, "log10", I(100), {}, F(2.0)}, Case{103, "exp", C(0, 0), {}, C(1, 0)},
        Case{103, "tan", py::str("1"), {}, Err(ErrorKind::Type, "a number is required")},
        Case{53, "erf", F(0.5), {}, pymath::call_math("erf", F(0.5))},
        Case{53, "erfc", I(1), {}, pymath::call_math("erfc", F(1))}, Case{53, "gamma", I(5), {}, F(24.0)},
        Case{53, "gamma", I(0), {}, Err(ErrorKind::Value, "gamma")},
        Case{53, "gamma", F(200.0), {}, Err(ErrorKind::Value, "gamma")}, Case{53, "factorial", I(5), {}, F(120.0)},
        Case{53, "factorial", I(-1), {}, Err(ErrorKind::Value, "factorial")},
        Case{53, "zeta", I(1), {}, Err(ErrorKind::Value, "zeta(1) is a pole")},
        Case{53, "zeta", F(0.5), {}, Err(ErrorKind::Unsupported, "mpmath.zeta for s <= 1")},
        Case{53, "zeta", I(61), {}, F(1.0)}, Case{53, "zeta", F(nan), {}, F(nan)},
        Case{53, "gammainc", I(3), {}, F(2.0)},
        Case{53, "gammainc", I(3), {{"regularized", Value::boolean(true)}}, F(1.0)},
        Case{53, "gammainc", F(0.5), {}, F(*pymath::gamma(0.5))},
        Case{53, "gammainc", I(0), {}, Err(ErrorKind::Unsupported, "mpmath.gammainc of an order <= 0")},
        Case{53, "gammainc", I(-1), {}, Err(ErrorKind::Unsupported, "mpmath.gammainc of an order <= 0")},
        Case{53, "gammainc", F(nan), {}, Err(ErrorKind::Unsupported, "mpmath.gammainc of an order <= 0")},
        Case{53, "gammainc", F(500), {}, Err(ErrorKind::Overflow)},
        // E1: its four fixed answers at any precision.
        Case{53, "e1", I(0), {}, F(inf)}, Case{400, "e1", I(0), {}, M(inf)}, Case{301, "e1", F(inf), {}, M(0)},
        Case{53, "e1", F(nan), {}, F(nan)},
        Case{53, "e1", I(-1), {}, Err(ErrorKind::Unsupported, "mpmath.e1 of a negative argument (complex)")},
        Case{103, "e1", F(-inf), {}, Err(ErrorKind::Unsupported, "mpmath.e1 of a negative argument (complex)")},
        Case{53, "e1", py::str("1"), {}, Err(ErrorKind::Type, "e1 of a non-number")},
        Case{301, "e1", I(1), {}, Err(ErrorKind::Unsupported, "mpmath.e1 above 300 bits")},
        Case{53, "e1", I(1), {}, F(0.21938393439552029)}, Case{53, "e1", I(20), {}, F(9.835525290649882e-11)},
        // fsum, mpf, mpc, re, im
        Case{103, "fsum", py::list({I(1), py::str("x")}), {}, Err(ErrorKind::Type, "fsum of a non-number")},
        Case{53, "fsum", py::list({I(1), py::str("x")}), {}, py::fsum(py::list({I(1), py::str("x")}))},
        Case{103, "fsum", py::list({}), {}, M(0)},
        Case{103, "fsum", I(3), {}, Err(ErrorKind::Type, "object is not iterable")},
        Case{53, "fsum", py::list({F(0.1), F(0.2), F(0.3)}), {}, F(0.6)}, Case{53, "mpf", py::str("1.5"), {}, F(1.5)},
        Case{53, "mpf", py::str("abc"), {}, Err(ErrorKind::Value, "could not convert string to float: 'abc'")},
        Case{103, "mpf", py::str("abc"), {}, Err(ErrorKind::Value, "cannot create mpf from 'abc'")},
        Case{53, "mpf", I(2), {}, F(2.0)}, Case{103, "mpf", I(2), {}, M(2.0)}, Case{53, "mpc", I(1), {}, C(1, 0)},
        Case{53, "mpc", py::str("x"), {}, Err(ErrorKind::Type, "unsupported operand for complex")},
        Case{53, "re", C(1, 2), {}, F(1)}, Case{53, "im", I(5), {}, I(0)},
        // Names that need a second argument, and unknown names.
        Case{53, "chebyt", I(3), {}, Err(ErrorKind::Type, "chebyt() missing an argument")},
        Case{53, "legendre", I(5000), {}, Err(ErrorKind::Type, "legendre() missing an argument")},
        Case{53, "chebyt", F(3.5), {}, Err(ErrorKind::Unsupported, "mpmath.orthogonal polynomial of this degree")},
        Case{53, "chebyt", I(6000), {}, Err(ErrorKind::Unsupported, "mpmath.orthogonal polynomial of this degree")},
        Case{53, "legendre", F(nan), {}, Err(ErrorKind::Unsupported, "mpmath.orthogonal polynomial of this degree")},
        Case{53, "legendre", I(-1), {}, Err(ErrorKind::Unsupported, "mpmath.orthogonal polynomial of this degree")},
        Case{53, "power", py::str("2"), {}, Err(ErrorKind::Type, "a number is required")},
        Case{53, "power", I(2), {}, Err(ErrorKind::Type, "power() missing an argument")},
        Case{53, "besselj", I(2), {}, Err(ErrorKind::Type, "besselj() missing an argument")},
        Case{53, "atan2", py::str("2"), {}, Err(ErrorKind::Type, "atan2() missing an argument")},
        Case{53, "findroot", I(0), {}, Err(ErrorKind::Type, "findroot() missing an argument")},
        Case{53, "diff", I(0), {}, Err(ErrorKind::Type, "diff() needs a point")},
        Case{53, "taylor", I(0), {}, Err(ErrorKind::Type, "taylor() needs a point")},
        Case{53, "besselk", I(0), {}, Err(ErrorKind::Unsupported, "mpmath.besselk")},
        Case{103, "Exp", I(0), {}, Err(ErrorKind::Unsupported, "mpmath.Exp")}),
    param_names::printed);

TEST(MpmathRoads, ExponentialOfAnIntAtHighPrecisionIsAnMpf) {
    pympf::PrecisionScope scope(103);
    PyResult r = pympf::call_mpmath("exp", I(1));
    // An assertion and not an expectation, because the payload reads below need a result that
    // exists and is an Mpf.
    ASSERT_TRUE(r && r->is(Kind::Mpf)) << show(r);
    // The reference needs the same 103 bits as the scope: MPFR rounds to the precision of its
    // target, so another size would give another last bit.
    MpfRef e = pympf::new_mpf(103);
    mpfr_set_ui(e->v, 1, MPFR_RNDN);
    mpfr_exp(e->v, e->v, MPFR_RNDN);
    // Compares the full stored values, without the rounding to a double that same_result does.
    EXPECT_TRUE(mpfr_equal_p(r->payload<pympf::Mpf>().v, e->v));
    // Equal values do not prove equal precision, since a wider number can hold the same value, so
    // the size is checked by itself.
    EXPECT_EQ(mpfr_get_prec(r->payload<pympf::Mpf>().v), 103);
}

// expm1 and log1p of tiny arguments keep their leading bits: the extra
// precision grows with -log2|x|, and below the double range (where 16 extra
// bits would cancel to 0) the answer is still x to the working precision.
TEST(MpmathRoads, Expm1AndLog1pOfTinyArguments) {
    pympf::PrecisionScope scope(103);
    // The three sizes test different things. For 2^-40, expm1 is 2^-40 + 2^-81 and smaller terms,
    // and 103 bits reach down to 2^-142, so the second term must show up. For 2^-1000 the second
    // term is 2^-2001, far below the last bit, and the answer rounds to x. 2^-5000 does the same
    // below the smallest double, 2^-1074.
    for (long exponent : {-1000L, -5000L, -40L}) {
        MpfRef x = pympf::new_mpf(64);
        // Set from an exponent because a double could not carry 2^-5000; a power of two is exact
        // at any precision.
        mpfr_set_ui_2exp(x->v, 1, exponent, MPFR_RNDN);
        Value arg = Value::shared(Kind::Mpf, x.get());
        // Both MPFR functions have the same signature, so the pairs share one type and one loop
        // body serves both.
        for (auto [name, f] : {std::pair{"expm1", &mpfr_expm1}, std::pair{"log1p", &mpfr_log1p}}) {
            PyResult r = pympf::call_mpmath(name, arg);
            ASSERT_TRUE(r && r->is(Kind::Mpf)) << name << " 2^" << exponent << ": " << show(r);
            MpfRef want = pympf::new_mpf(103);
            // MPFR rounds correctly from the exact x, so this is the one right 103-bit answer and
            // the match can be demanded bit for bit.
            f(want->v, x->v, MPFR_RNDN);
            EXPECT_TRUE(mpfr_equal_p(r->payload<pympf::Mpf>().v, want->v)) << name << " 2^" << exponent;
        }
    }
    // Zero comes back as it is.
    MpfRef zero = pympf::new_mpf(64);
    // The negative sign matters: an answer built afresh as a plain zero would lose it.
    mpfr_set_zero(zero->v, -1);
    Value z = Value::shared(Kind::Mpf, zero.get());
    PyResult r = pympf::call_mpmath("expm1", z);
    ASSERT_TRUE(r);
    // Identity is asked for, not just equality, so the argument itself must be returned, sign and
    // 64-bit precision included.
    EXPECT_TRUE(r->same_object(z));
}

} // namespace
