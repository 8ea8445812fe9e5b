// mpmath.polyroots: the choice between the multi-precision and the double
// computation, their limits and failures, cleanup and order of the roots.
#include "olv/runtime/pympf.hpp"

#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/text.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using py::ErrorKind;
using py::Kind;
using py::PyResult;
using py::Value;
using pympf::Keyword;
using pympf::MpfRef;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

Value I(std::int64_t n) { return Value::integer(n); }
Value F(double x) { return Value::real(x); }

std::string show(const PyResult& r) { return r ? py::repr_text(*r) : r.error().debug_text(); }

// call_mpmath receives no precision argument: the scope sets the working precision in bits and has
// to stay alive for the whole call.
PyResult roots(std::uint64_t precision, Value coefficients, std::vector<Keyword> keywords = {}) {
    pympf::PrecisionScope scope(precision);
    return pympf::call_mpmath("polyroots", coefficients, keywords);
}

// Real roots are Mpf values from the multi-precision computation and Floats from the double one. A
// Complex root must not be passed in.
double as_double(const Value& v) { return v.is(Kind::Mpf) ? pympf::mpf_to_f64(v.payload<pympf::Mpf>()) : v.as_float(); }

// ---- what comes back --------------------------------------------------------

TEST(Polyroots, DoublePrecisionRealRootsAscend) {
    // Coefficients run from the highest power down: x^2 - 3x + 2 = (x - 1)(x - 2).
    PyResult r = roots(53, py::list({I(1), I(-3), I(2)}));
    ASSERT_TRUE(r && r->is(Kind::List)) << show(r);
    ASSERT_EQ(r->items().size(), 2u);
    EXPECT_TRUE(r->items()[0].is(Kind::Float));
    EXPECT_NEAR(r->items()[0].as_float(), 1.0, 1e-15);
    EXPECT_NEAR(r->items()[1].as_float(), 2.0, 1e-15);

    PyResult with_error = roots(53, py::list({I(1), I(-3), I(2)}), {{"error", Value::boolean(true)}});
    // With error set, the answer is a Tuple of the list of roots and an error estimate.
    ASSERT_TRUE(with_error && with_error->is(Kind::Tuple)) << show(with_error);
    const Value& estimate = with_error->items()[1];
    ASSERT_TRUE(estimate.is(Kind::Float));
    // 2.220446049250313e-16 is 2**-52, the gap between 1 and the next double. The estimate does
    // not go below it, even if the roots come out exact.
    EXPECT_GE(estimate.as_float(), 2.220446049250313e-16);
}

TEST(Polyroots, DoublePrecisionImaginaryRootsHaveExactlyZeroRealParts) {
    // x^2 + 1 has the roots i and -i.
    PyResult r = roots(53, py::list({I(1), I(0), I(1)}));
    ASSERT_TRUE(r) << show(r);
    ASSERT_EQ(r->items().size(), 2u);
    double ims[2];
    for (int i = 0; i < 2; ++i) {
        const Value& z = r->items()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(z.is(Kind::Complex));
        EXPECT_EQ(z.re(), 0.0);
        // -0.0 == 0.0 holds, so the comparison above would let a negative zero pass.
        EXPECT_FALSE(std::signbit(z.re()));
        ims[i] = z.im();
    }
    // The order of the two conjugate roots is left open, so the smaller and the larger imaginary
    // part are compared instead of fixed positions.
    EXPECT_NEAR(std::min(ims[0], ims[1]), -1.0, 1e-15);
    EXPECT_NEAR(std::max(ims[0], ims[1]), 1.0, 1e-15);
}

TEST(Polyroots, MultiPrecisionRootsAreMpfsOrComplexDoubles) {
    // (x - 1/3)(x^2 + 1): one real root at 100 bits and two complex ones.
    Value minus_third = py::new_fraction(mpq_class(-1, 3));
    // Expanded: x^3 - x^2/3 + x - 1/3. Passing the third as a Fraction keeps it exact; as a double
    // it would be good to about 53 bits and spoil the comparison below.
    PyResult r = roots(100, py::list({I(1), minus_third, I(1), minus_third}));
    ASSERT_TRUE(r) << show(r);
    ASSERT_EQ(r->items().size(), 3u);
    const Value& real = r->items()[0];
    ASSERT_TRUE(real.is(Kind::Mpf)) << show(r);
    // The root comes back rounded to the requested precision or less, without any extra bits used
    // on the way.
    EXPECT_LE(mpfr_get_prec(real.payload<pympf::Mpf>().v), 100);
    // Recomputes 1/3 with 300 bits, so the difference shows the error of the root alone. At 100
    // bits the last place of 1/3 is worth 2**-101, and the bound 2**-96 allows 32 such units.
    // Going through doubles would hide everything beyond 53 bits.
    MpfRef diff = pympf::new_mpf(300);
    mpfr_set_ui(diff->v, 1, MPFR_RNDN);
    mpfr_div_ui(diff->v, diff->v, 3, MPFR_RNDN);
    mpfr_sub(diff->v, real.payload<pympf::Mpf>().v, diff->v, MPFR_RNDN);
    EXPECT_LE(std::fabs(mpfr_get_d(diff->v, MPFR_RNDN)), 0x1p-96);
    // Roots that are not real come back as pairs of doubles even at 100 bits.
    EXPECT_TRUE(r->items()[1].is(Kind::Complex));
    EXPECT_TRUE(r->items()[2].is(Kind::Complex));

    PyResult with_error = roots(100, py::list({I(1), I(-3), I(2)}), {{"error", Value::boolean(true)}});
    ASSERT_TRUE(with_error && with_error->is(Kind::Tuple)) << show(with_error);
    const Value& estimate = with_error->items()[1];
    ASSERT_TRUE(estimate.is(Kind::Mpf));
    // The same floor as at 53 bits: 2**(1 - precision), here 2**-99.
    EXPECT_GE(pympf::mpf_to_f64(estimate.payload<pympf::Mpf>()), 0x1p-99);
}

TEST(Polyroots, ComplexCoefficientsAndANonMonicLead) {
    // 53 bits selects the double computation and 103 bits the multi-precision one; both have to
    // give the same answers.
    for (std::uint64_t p : {53u, 103u}) {
        // i x + 1 = 0 at x = i.
        PyResult r = roots(p, py::list({Value::complex(0, 1), I(1)}));
        ASSERT_TRUE(r) << show(r);
        ASSERT_EQ(r->items().size(), 1u);
        ASSERT_TRUE(r->items()[0].is(Kind::Complex)) << show(r);
        EXPECT_NEAR(r->items()[0].re(), 0.0, 1e-15);
        EXPECT_NEAR(r->items()[0].im(), 1.0, 1e-15);
        // 2x - 2 = 0 at x = 1.
        r = roots(p, py::list({I(2), I(-2)}));
        ASSERT_TRUE(r) << show(r);
        // The division by the leading coefficient, -2 / 2, is exact, so this root is compared
        // without a tolerance, unlike the one above.
        EXPECT_EQ(as_double(r->items()[0]), 1.0);
    }
}

// Real roots first, ascending; then by |im|, then by real part.
TEST(Polyroots, OrderOfRoots) {
    // Both computations order the roots themselves, so the same positions are checked for each.
    for (std::uint64_t p : {53u, 103u}) {
        // (x^2 - 4)(x^2 + 2x + 5)(x^2 + 9): -2, 2, -1 +- 2i, +-3i
        Value c = py::list({I(1), I(2), I(10), I(10), I(-11), I(-72), I(-180)});
        PyResult r = roots(p, c);
        ASSERT_TRUE(r) << show(r);
        const auto& z = r->items();
        ASSERT_EQ(z.size(), 6u);
        EXPECT_NEAR(as_double(z[0]), -2.0, 1e-13);
        EXPECT_NEAR(as_double(z[1]), 2.0, 1e-13);
        // The loop has to assert the kind first, because the checks below read re() and im() of
        // these four roots.
        for (std::size_t i = 2; i < 6; ++i) ASSERT_TRUE(z[i].is(Kind::Complex)) << show(r);
        EXPECT_NEAR(z[2].re(), -1.0, 1e-13);
        EXPECT_NEAR(std::fabs(z[2].im()), 2.0, 1e-13);
        EXPECT_NEAR(z[3].re(), -1.0, 1e-13);
        EXPECT_NEAR(std::fabs(z[4].im()), 3.0, 1e-13);
        // A real part that is just rounding noise has to be cleaned to exactly zero for the pair
        // 3i and -3i.
        EXPECT_EQ(z[4].re(), 0.0);
        EXPECT_EQ(z[5].re(), 0.0);
        // Conjugate roots tie on |im| and on the real part, so which comes first is not fixed.
        // Opposite signs, and hence a negative product, show that both members of the pair are
        // there.
        EXPECT_LT(z[2].im() * z[3].im(), 0.0);
        EXPECT_LT(z[4].im() * z[5].im(), 0.0);
    }
}

// ---- edge cases and failures, as a table ---------------------------------------

struct Case {
    const char* label;
    std::uint64_t precision;
    Value coefficients;
    std::vector<Keyword> keywords;
    // Either an error, or the number of roots and whether they must be Floats
    // (the double computation) rather than Mpf values.
    std::optional<py::PyError> error;
    std::size_t count = 0;
    bool doubles = false;
};

// GoogleTest finds this function by argument-dependent lookup and prints the label where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class PolyrootsCase : public ::testing::TestWithParam<Case> {};

TEST_P(PolyrootsCase, Answers) {
    const Case& c = GetParam();
    PyResult r = roots(c.precision, c.coefficients, c.keywords);
    if (c.error) {
        ASSERT_FALSE(r) << c.label << ": " << show(r);
        // Compares kind and message, so an expected error with an empty message requires an empty
        // one in the answer.
        EXPECT_EQ(r.error(), *c.error) << c.label;
        return;
    }
    // Success means a List in each row, also for the constant [7] at 100 bits: it asks for the
    // error estimate and still gets a bare empty list, not a Tuple.
    ASSERT_TRUE(r && r->is(Kind::List)) << c.label << ": " << show(r);
    ASSERT_EQ(r->items().size(), c.count) << c.label;
    for (const Value& v : r->items()) {
        // Both computations return non-real roots as Complex, so these say nothing about which one
        // ran.
        if (v.is(Kind::Complex)) continue;
        EXPECT_TRUE(v.is(c.doubles ? Kind::Float : Kind::Mpf)) << c.label << ": " << show(r);
    }
}

// Shared by two different rules: at 100 bits it answers an empty list or a single zero, at 53 bits
// a zero leading coefficient.
const py::PyError zero_polynomial{ErrorKind::Value, "Input to polyroots must not be the zero polynomial"};
// The roots 1 and 2 are both real, so the kind check applies to each and shows which computation
// ran.
Value quadratic() { return py::list({I(1), I(-3), I(2)}); }

// The rows pair the two computations and stand on both sides of their limits. At 1000 bits the
// roots are Mpf values, at 1001 Floats; an extraprec of 4096.9 still passes as 4096, while 4097
// leads to doubles, and so do a maxsteps of 100001 and a keyword other than error, maxsteps and
// extraprec. The meaning of maxsteps differs: -5 counts as 0 at 103 bits and fails to converge,
// but as 50 at 53 bits. A Str coefficient first leaves the multi-precision path and then fails in
// the double one.
INSTANTIATE_TEST_SUITE_P(
    Table, PolyrootsCase,
    ::testing::Values(
        Case{"no coefficients at 53", 53, py::list({}), {}, {}, 0, true},
        Case{"[0] at 53", 53, py::list({I(0)}), {}, {}, 0, true},
        Case{"[7] at 53", 53, py::list({I(7)}), {}, {}, 0, true},
        Case{"no coefficients at 100", 100, py::list({}), {}, zero_polynomial},
        Case{"[0] at 100", 100, py::list({F(-0.0)}), {}, zero_polynomial},
        Case{"[7] at 100", 100, py::list({I(7)}), {{"error", Value::boolean(true)}}, {}, 0},
        Case{"[nan] at 100", 100, py::list({F(nan)}), {}, {}, 0},
        Case{"zero lead at 53", 53, py::list({I(0), I(1), I(2)}), {}, zero_polynomial},
        Case{"zero lead at 100", 100, py::list({I(0), I(1), I(2)}), {}, py::PyError{ErrorKind::ZeroDivision, {}}},
        Case{"maxsteps 0 at 53 still sweeps", 53, quadratic(), {{"maxsteps", I(0)}}, {}, 2, true},
        Case{"maxsteps 0 at 100",
             100,
             quadratic(),
             {{"maxsteps", I(0)}},
             py::PyError{ErrorKind::Other, "NoConvergence"}},
        Case{"maxsteps -5 at 103 is 0",
             103,
             quadratic(),
             {{"maxsteps", I(-5)}},
             py::PyError{ErrorKind::Other, "NoConvergence"}},
        Case{"maxsteps -5 at 53 counts as 50", 53, quadratic(), {{"maxsteps", I(-5)}}, {}, 2, true},
        Case{"too few steps at 200",
             200,
             py::list({I(1), I(2), I(3), I(4), I(5), I(6), I(7)}),
             {{"maxsteps", I(3)}},
             py::PyError{ErrorKind::Other, "NoConvergence"}},
        Case{"1001 bits", 1001, quadratic(), {}, {}, 2, true}, Case{"1000 bits", 1000, quadratic(), {}, {}, 2, false},
        Case{"extraprec 4097", 100, quadratic(), {{"extraprec", I(4097)}}, {}, 2, true},
        Case{"extraprec 4096", 100, quadratic(), {{"extraprec", F(4096.9)}}, {}, 2, false},
        Case{"extraprec nan", 100, quadratic(), {{"extraprec", F(nan)}}, {}, 2, false},
        Case{"maxsteps 100001", 100, quadratic(), {{"maxsteps", I(100001)}}, {}, 2, true},
        Case{"another keyword", 100, quadratic(), {{"cleanup", Value::boolean(true)}}, {}, 2, true},
        Case{"20 bits", 20, quadratic(), {}, {}, 2, true},
        Case{"a Str coefficient declines, then float() fails",
             100,
             py::list({I(1), py::str("x")}),
             {},
             py::PyError{ErrorKind::Type, "a number is required"}},
        Case{"maxsteps not an integer",
             100,
             quadratic(),
             {{"maxsteps", F(1.5)}},
             py::PyError{ErrorKind::Type, "an integer is required"}},
        Case{"extraprec not a number",
             100,
             quadratic(),
             {{"extraprec", py::str("80")}},
             py::PyError{ErrorKind::Type, "a number is required"}},
        Case{"not iterable", 100, I(3), {}, py::PyError{ErrorKind::Type, "object is not iterable"}},
        Case{"NaN roots at 53",
             53,
             py::list({I(1), F(nan), I(1)}),
             {},
             py::PyError{ErrorKind::Unsupported, "polyroots did not converge"}}),
    param_names::label<&Case::label>);

// Normalised coefficients of 1e15 and more make the tolerance at least 1: no
// sweep runs, the error estimate stays at its initial 1, and the roots are
// whatever three Newton steps from the initial points give.
TEST(Polyroots, HugeCoefficientsSkipTheSweeps) {
    PyResult r = roots(53, py::list({I(1), I(0), F(1e16)}), {{"error", Value::boolean(true)}});
    ASSERT_TRUE(r && r->is(Kind::Tuple)) << show(r);
    // Just the number of roots is checked, because without a sweep their values carry no
    // guarantee.
    EXPECT_EQ(r->items()[0].items().size(), 2u);
    EXPECT_EQ(r->items()[1].as_float(), 1.0);
}

// At 103 bits a NaN coefficient gives NaN roots and no error, whereas the table above expects the
// same polynomial to be refused at 53 bits.
TEST(Polyroots, NanCoefficientAtHighPrecisionGivesNanRoots) {
    PyResult r = roots(103, py::list({I(1), F(nan), I(1)}), {{"maxsteps", I(20)}});
    ASSERT_TRUE(r) << show(r);
    ASSERT_EQ(r->items().size(), 2u);
    for (const Value& z : r->items()) {
        ASSERT_TRUE(z.is(Kind::Complex)) << show(r);
        EXPECT_TRUE(std::isnan(z.re()) && std::isnan(z.im()));
    }
}

// ---- the complex helpers ----------------------------------------------------

MpfRef mp(double d) {
    MpfRef m = pympf::new_mpf(64);
    mpfr_set_d(m->v, d, MPFR_RNDN);
    return m;
}

TEST(PolyrootsHelpers, ComplexDivisionAbsoluteValueAndMaximum) {
    auto q = pympf::complex_div_mp({mp(1), mp(2)}, {mp(3), mp(4)}, 100); // (1+2i)/(3+4i) = 0.44 + 0.08i
    ASSERT_TRUE(q);
    EXPECT_NEAR(pympf::mpf_to_f64(*q->re), 0.44, 1e-16);
    EXPECT_NEAR(pympf::mpf_to_f64(*q->im), 0.08, 1e-16);
    // A divisor of 0 and -0.0 counts as zero whatever the signs.
    auto zero = pympf::complex_div_mp({mp(1), mp(0)}, {mp(0), mp(-0.0)}, 100);
    ASSERT_FALSE(zero);
    EXPECT_EQ(zero.error().kind, ErrorKind::ZeroDivision);

    // sqrt(9 + 16) is exactly 5. In the next line the real part is a zero, if a negative one, and
    // the result is the absolute value of the other part.
    EXPECT_EQ(pympf::mpf_to_f64(*pympf::complex_abs_mp({mp(3), mp(-4)}, 64)), 5.0);
    EXPECT_EQ(pympf::mpf_to_f64(*pympf::complex_abs_mp({mp(-0.0), mp(-2.5)}, 64)), 2.5);
    // Infinite and NaN parts count as non-zero: no shortcut to the other part.
    EXPECT_TRUE(std::isnan(pympf::mpf_to_f64(*pympf::complex_abs_mp({mp(INFINITY), mp(nan)}, 64))));
    // A zero part still allows the shortcut when the other part is infinite, so this gives
    // infinity where the NaN part above gives NaN.
    EXPECT_EQ(pympf::mpf_to_f64(*pympf::complex_abs_mp({mp(INFINITY), mp(0)}, 64)), INFINITY);

    // The position of a NaN matters. Any comparison with NaN is false, so a later NaN does not
    // replace the largest value so far, and a leading NaN is not replaced by any number.
    std::vector<MpfRef> values{mp(1), mp(nan), mp(3), mp(2)};
    EXPECT_EQ(pympf::mpf_to_f64(*pympf::max_mpf(values)), 3.0);
    std::vector<MpfRef> nan_first{mp(nan), mp(5)};
    EXPECT_TRUE(std::isnan(pympf::mpf_to_f64(*pympf::max_mpf(nan_first))));
}

// What the process-control procedures do: 30 digits, coefficients from text,
// maxsteps 400 and extraprec 80, every root through complex().
TEST(Polyroots, ClosedLoopPolesAtThirtyDigits) {
    // 30 digits correspond to 103 bits: (30 + 1) * 3.3219 = 102.98. The scope covers the whole
    // test, because the coefficients are converted from text at this precision too, before
    // polyroots runs.
    pympf::PrecisionScope scope(103);
    std::vector<Value> coefficients;
    for (const char* text : {"1", "3.5", "4.75", "2.625", "1.5"})
        coefficients.push_back(*pympf::call_mpmath("mpf", py::str(text)));
    PyResult r =
        pympf::call_mpmath("polyroots", py::new_list(coefficients), {{"maxsteps", I(400)}, {"extraprec", I(80)}});
    ASSERT_TRUE(r) << show(r);
    ASSERT_EQ(r->items().size(), 4u);
    for (const Value& root : r->items()) {
        // make_complex brings an Mpf or a Complex root to a pair of doubles, so the check below
        // needs no case distinction.
        PyResult z = pympf::make_complex(root);
        ASSERT_TRUE(z) << show(z);
        // Each root satisfies the polynomial to near double precision.
        double re = z->re(), im = z->im(), pr = 1, pi = 0;
        // Horner's rule in complex arithmetic, started with the leading coefficient 1: p becomes p
        // * z + c for each further coefficient. The doubles here equal the decimal texts above
        // exactly, since all of them are binary fractions.
        for (double c : {3.5, 4.75, 2.625, 1.5}) {
            // Both new parts are computed before either is stored, because the imaginary part
            // still needs the old real part.
            double nr = pr * re - pi * im + c, ni = pr * im + pi * re;
            pr = nr, pi = ni;
        }
        // The root was rounded to doubles, so the polynomial comes out near zero and not exactly
        // zero.
        EXPECT_LT(std::hypot(pr, pi), 1e-13) << re << " + " << im << "i";
    }
}

} // namespace
