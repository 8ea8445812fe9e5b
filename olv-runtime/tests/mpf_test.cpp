// Mpf values: conversions, rounding, the operators, mpf(), the per-thread
// precision and constants caches, and the fixed-point exp, sin and cos.
#include "olv/runtime/pympf.hpp"

#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <thread>

namespace {

using py::ErrorKind;
using py::Kind;
using py::PyResult;
using py::Value;
using pympf::MpfRef;

constexpr double inf = std::numeric_limits<double>::infinity();

// 1 + sum of 2^-k for each k given, exactly, at `bits` bits.
MpfRef one_plus(std::initializer_list<int> negative_powers, long bits = 256) {
    // The sum stays exact only while each k is below `bits`, since 1 + 2^-k spans k + 1 bits. The
    // largest k used here, 200, needs 201 of the 256; with k = 256 the last term would be rounded
    // away.
    MpfRef m = pympf::new_mpf(static_cast<std::uint64_t>(bits));
    mpfr_set_ui(m->v, 1, MPFR_RNDN);
    for (int k : negative_powers) {
        MpfRef t = pympf::new_mpf(static_cast<std::uint64_t>(bits));
        mpfr_set_ui_2exp(t->v, 1, -k, MPFR_RNDN);
        mpfr_add(m->v, m->v, t->v, MPFR_RNDN);
    }
    return m;
}

// A double carries at most 53 significant bits, so the default 64 hold it without rounding; fewer
// than 53 could change the value.
MpfRef exact(double d, long bits = 64) {
    MpfRef m = pympf::new_mpf(static_cast<std::uint64_t>(bits));
    mpfr_set_d(m->v, d, MPFR_RNDN);
    return m;
}

Value mpf_value_of(const MpfRef& m) { return Value::shared(Kind::Mpf, m.get()); }

// MPFR's equality is false for NaN and true for +0 against -0, so NaN is matched first and the
// sign bits are compared separately. The precisions are not compared: 1 at 64 bits equals 1 at 103
// bits.
bool same_value(const pympf::Mpf& a, const pympf::Mpf& b) {
    if (mpfr_nan_p(a.v) || mpfr_nan_p(b.v)) return mpfr_nan_p(a.v) && mpfr_nan_p(b.v);
    return mpfr_equal_p(a.v, b.v) && mpfr_signbit(a.v) == mpfr_signbit(b.v);
}

std::string show(const PyResult& r) { return r ? py::repr_text(*r) : r.error().debug_text(); }

class MpfTest : public ::testing::Test {
protected:
    // The precision belongs to the thread and outlives a test, so one that leaves 300 behind would
    // change the results of the next. Tests that start at 53 bits without setting it depend on
    // this reset.
    void TearDown() override { pympf::set_precision(53); }
};

TEST_F(MpfTest, NearestDoubleRoundsHalfToEvenFromTheTopWord) {
    struct Case {
        const char* label;
        MpfRef value;
        double want;
    };
    MpfRef negative_zero = exact(-0.0);
    MpfRef nan = pympf::new_mpf(64);
    MpfRef huge = pympf::new_mpf(64);
    mpfr_set_ui_2exp(huge->v, 1, 1024, MPFR_RNDN);
    // Just above half the smallest subnormal: the top word rounds to exactly
    // 2^-1075 and the scaling then rounds that tie to even, giving zero.
    MpfRef above_half_subnormal = pympf::new_mpf(128);
    mpfr_set_ui_2exp(above_half_subnormal->v, 1, -1075, MPFR_RNDN);
    {
        MpfRef tiny = pympf::new_mpf(128);
        // 2^-1135 is 60 places below the leading bit, so the 128-bit sum is exact and the small
        // term still lies in the top 64-bit word. A single rounding would give 2^-1074; the
        // expected 0 pins the two-step result.
        mpfr_set_ui_2exp(tiny->v, 1, -1075 - 60, MPFR_RNDN);
        mpfr_add(above_half_subnormal->v, above_half_subnormal->v, tiny->v, MPFR_RNDN);
    }
    // Doubles just above 1 are 2^-52 apart, so 1 + 2^-53 is a tie, and 2^-54 more makes it three
    // quarters of a step, which rounds up. The 2^-200 term lies in the lowest of the four 64-bit
    // words and breaks the tie only if the lower words are looked at.
    Case cases[] = {
        {"1 + 2^-53 (tie, even stays)", one_plus({53}), 1.0},
        {"1 + 3*2^-54", one_plus({53, 54}), 1.0 + 0x1p-52},
        {"1 + 2^-53 + 2^-200 (sticky in a lower word)", one_plus({53, 200}), 1.0 + 0x1p-52},
        {"1 + 2^-52 + 2^-53 (tie, odd rounds up)", one_plus({52, 53}), 1.0 + 0x1p-51},
        {"-0 gives +0", negative_zero, 0.0},
        {"2^1024 overflows", huge, inf},
        {"double rounding into the subnormal range", above_half_subnormal, 0.0},
    };
    for (const Case& c : cases) {
        double got = pympf::mpf_to_f64(*c.value);
        EXPECT_EQ(got, c.want) << c.label;
        // +0 and -0 compare equal as doubles, so the lost sign of the -0 case shows only in the
        // sign bit.
        EXPECT_EQ(std::signbit(got), std::signbit(c.want)) << c.label;
    }
    mpfr_set_nan(nan->v);
    EXPECT_TRUE(std::isnan(pympf::mpf_to_f64(*nan)));
}

TEST_F(MpfTest, RoundToPrecisionCarriesOutOfTheTopWord) {
    // 1 - 2^-70: two words whose top 70 bits are ones.
    MpfRef x = pympf::new_mpf(70);
    mpfr_set_ui_2exp(x->v, 1, -70, MPFR_RNDN);
    mpfr_ui_sub(x->v, 1, x->v, MPFR_RNDN);
    // MPFR keeps the significand in [1/2, 1), so 1 - 2^-70 has exponent 0 while 1 has exponent 1.
    // Rounding 70 ones to 64 bits carries through the whole top word, and the exponent must rise
    // with it.
    ASSERT_EQ(mpfr_get_exp(x->v), 0);
    MpfRef r = pympf::round_to_precision(x, 64);
    EXPECT_EQ(mpfr_cmp_ui(r->v, 1), 0);
    EXPECT_EQ(mpfr_get_exp(r->v), 1);

    // Nothing to round: the same object comes back.
    EXPECT_EQ(pympf::round_to_precision(x, 128).get(), x.get());
    EXPECT_EQ(pympf::round_to_precision(x, 0).get(), x.get());
    // Ties go to even at the kept precision.
    // Ties go to even at the kept precision: 1.001|1b up, 1.000|1b down.
    EXPECT_EQ(mpfr_cmp_d(pympf::round_to_precision(one_plus({3, 4}, 128), 4)->v, 1.25), 0);
    // At four bits 1.0625 lies halfway between 1.0 and 1.125, and 1.0 has the even last bit. For
    // 1.1875 the neighbours are 1.125 and 1.25, and 1.25 is the even one.
    EXPECT_EQ(mpfr_cmp_d(pympf::round_to_precision(one_plus({4}, 128), 4)->v, 1.0), 0);
}

TEST_F(MpfTest, ResultsAreFloatsUpToFiftyThreeBitsAndMpfsAbove) {
    MpfRef third = pympf::new_mpf(300);
    mpfr_set_ui(third->v, 1, MPFR_RNDN);
    mpfr_div_ui(third->v, third->v, 3, MPFR_RNDN);

    Value at53 = pympf::mpf_value(third);
    ASSERT_TRUE(at53.is(Kind::Float));
    EXPECT_EQ(at53.as_float(), 1.0 / 3.0);

    pympf::set_precision(103);
    Value at103 = pympf::mpf_value(third);
    ASSERT_TRUE(at103.is(Kind::Mpf));
    MpfRef want = pympf::new_mpf(103);
    mpfr_set(want->v, third->v, MPFR_RNDN);
    EXPECT_TRUE(same_value(at103.payload<pympf::Mpf>(), *want));
}

TEST_F(MpfTest, ToMpfConvertsNumbersAtTheWorkingPrecisionButNeverBelowSixtyFourBits) {
    // 2^100 + 1 needs 101 bits. The thread is still at 53 here, so the 64-bit floor applies and
    // the last 1 is lost; at 200 bits it survives.
    Value big = py::value_from_bigint((mpz_class(1) << 100) + 1);
    auto b = pympf::to_mpf(big);
    ASSERT_TRUE(b);
    EXPECT_EQ(mpfr_get_prec((*b)->v), 64);
    EXPECT_EQ(mpfr_cmp_ui_2exp((*b)->v, 1, 100), 0); // the +1 is rounded away

    pympf::set_precision(200);
    b = pympf::to_mpf(big);
    EXPECT_EQ(mpfr_get_prec((*b)->v), 200);
    EXPECT_NE(mpfr_cmp_ui_2exp((*b)->v, 1, 100), 0);

    EXPECT_TRUE(pympf::to_mpf(Value::boolean(true)));
    EXPECT_TRUE(pympf::to_mpf(py::new_fraction(mpq_class(1, 3))));
    EXPECT_FALSE(pympf::to_mpf(Value::complex(1, 0)));
    EXPECT_FALSE(pympf::to_mpf(py::str("1")));
    EXPECT_FALSE(pympf::to_mpf(Value::none()));
    // An Mpf is taken as it is: no rounding, the same object.
    MpfRef wide = pympf::new_mpf(500);
    mpfr_const_pi(wide->v, MPFR_RNDN);
    Value v = mpf_value_of(wide);
    EXPECT_EQ(pympf::to_mpf(v)->get(), wide.get());
}

TEST_F(MpfTest, DecimalReaderGrammar) {
    struct Case {
        const char* text;
        bool readable;
    };
    Case cases[] = {
        {"1.5", true}, {"-2", true},        {"+.5", true},  {"5.", true},     {"1e10", true},   {"1E-3", true},
        {"inf", true}, {"-INF", true},      {"NaN", true},  {"", false},      {".", false},     {"e5", false},
        {"1e", false}, {"1e+", false},      {"+-1", false}, {"0x10", false},  {"1_000", false}, {" 1", false},
        {"1 ", false}, {"infinity", false}, {"--1", false}, {"1.2.3", false},
    };
    for (const Case& c : cases) {
        MpfRef m = pympf::parse_mpf(c.text, 80);
        bool is_nan_text = std::string_view(c.text) == "NaN";
        // The reader reports unreadable text by returning NaN at the requested precision, not
        // through an error. A NaN thus counts as a refusal unless the text itself spells NaN.
        EXPECT_EQ(!mpfr_nan_p(m->v) || is_nan_text, c.readable) << "'" << c.text << "'";
        EXPECT_EQ(mpfr_get_prec(m->v), 80) << c.text;
    }
    EXPECT_EQ(mpfr_cmp_d(pympf::parse_mpf("-INF", 80)->v, -inf), 0);
}

TEST_F(MpfTest, MpfOfAValue) {
    pympf::set_precision(103);
    struct Case {
        const char* label;
        Value arg;
        PyResult want;
    };
    auto err = [](ErrorKind k, std::string m) { return PyResult(std::unexpected(py::PyError{k, std::move(m)})); };
    // mpf() strips surrounding blanks, including the wide space U+2003, though the reader itself
    // refuses " 1". It also refuses "nan" with the message used for unreadable text, while "-inf"
    // passes.
    Case cases[] = {
        {"blanks", py::str(" \t1.5\u2003\n"), Value::real(1.5)},
        {"nan text", py::str("nan"), err(ErrorKind::Value, "cannot create mpf from 'nan'")},
        {"unreadable", py::str("abc"), err(ErrorKind::Value, "cannot create mpf from 'abc'")},
        {"list", py::list({Value::integer(1)}), err(ErrorKind::Type, "cannot create mpf from this value")},
        {"complex", Value::complex(1, 2), err(ErrorKind::Type, "cannot create mpf from this value")},
        {"int", Value::integer(-7), Value::real(-7)},
        {"inf text", py::str("-inf"), Value::real(-inf)},
    };
    for (const Case& c : cases) {
        PyResult got = pympf::mpf_from_value(c.arg);
        if (!c.want) {
            ASSERT_FALSE(got) << c.label << ": " << show(got);
            EXPECT_EQ(got.error(), c.want.error()) << c.label;
            continue;
        }
        ASSERT_TRUE(got && got->is(Kind::Mpf)) << c.label << ": " << show(got);
        EXPECT_EQ(pympf::mpf_to_f64(got->payload<pympf::Mpf>()), c.want->as_float()) << c.label;
    }
    // At 53 bits mpf() is float().
    pympf::set_precision(53);
    PyResult f = pympf::mpf_from_value(Value::integer(3));
    ASSERT_TRUE(f && f->is(Kind::Float));
    EXPECT_EQ(f->as_float(), 3.0);
    EXPECT_FALSE(pympf::mpf_from_value(py::list({})));
}

TEST_F(MpfTest, Operators) {
    pympf::set_precision(103);
    // These operands must be made at 103 bits. At 53 they would be Floats, and binary_op does not
    // handle a pair without an Mpf.
    Value m1 = *pympf::mpf_from_value(Value::integer(1));
    Value m3 = *pympf::mpf_from_value(Value::integer(3));
    Value m0 = *pympf::mpf_from_value(Value::integer(0));
    Value m_8 = *pympf::mpf_from_value(Value::integer(-8));

    // 1 / 3: at 167 bits, then rounded to 103.
    PyResult third = *pympf::binary_op(Value::integer(1), m3, "/");
    ASSERT_TRUE(third && third->is(Kind::Mpf));
    // 167 is 103 plus 64 guard bits. The reference takes the same two roundings, to 167 and then
    // to 103, because a single rounding can differ in the last bit when the first one lands on a
    // tie.
    MpfRef want = pympf::new_mpf(167);
    mpfr_set_ui(want->v, 1, MPFR_RNDN);
    mpfr_div_ui(want->v, want->v, 3, MPFR_RNDN);
    mpfr_prec_round(want->v, 103, MPFR_RNDN);
    EXPECT_TRUE(same_value(third->payload<pympf::Mpf>(), *want));

    struct ErrorCase {
        const char* label;
        Value a, b;
        const char* op;
        ErrorKind kind;
        const char* message;
    };
    // A fractional power is refused by the base's sign bit, so -0.0 and -inf fail like -8. A zero
    // base with a negative exponent is a division by zero for -1, -0.5 and -inf alike.
    ErrorCase errors[] = {
        {"mpf(1) / mpf(0)", m1, m0, "/", ErrorKind::ZeroDivision, ""},
        {"mpf(-8) ** (1/3)", m_8, Value::real(1.0 / 3.0), "**", ErrorKind::Unsupported,
         "a complex power (mpc) of a negative mpf"},
        {"mpf(-0.0) ** 0.5", *pympf::mpf_from_value(Value::real(-0.0)), Value::real(0.5), "**", ErrorKind::Unsupported,
         "a complex power (mpc) of a negative mpf"},
        {"mpf(-inf) ** 0.5", *pympf::mpf_from_value(Value::real(-inf)), Value::real(0.5), "**", ErrorKind::Unsupported,
         "a complex power (mpc) of a negative mpf"},
        {"0 ** mpf(-1)", Value::integer(0), *pympf::mpf_from_value(Value::integer(-1)), "**", ErrorKind::ZeroDivision,
         ""},
        {"mpf(0) ** -inf", m0, Value::real(-inf), "**", ErrorKind::ZeroDivision, ""},
        {"mpf(0) ** -0.5", m0, Value::real(-0.5), "**", ErrorKind::ZeroDivision, ""},
        {"mpf + str", m1, py::str("x"), "+", ErrorKind::Type, "unsupported operand type(s) for +"},
        {"None * mpf", Value::none(), m1, "*", ErrorKind::Type, "unsupported operand type(s) for *"},
    };
    for (const ErrorCase& c : errors) {
        // The result has two layers: the outer one is empty when the operator is not handled here,
        // the inner one is a value or a Python error. A string beside an Mpf is handled, and
        // yields a type error.
        auto r = pympf::binary_op(c.a, c.b, c.op);
        ASSERT_TRUE(r) << c.label;
        ASSERT_FALSE(*r) << c.label << ": " << show(*r);
        EXPECT_EQ(r->error(), (py::PyError{c.kind, c.message})) << c.label;
    }

    struct ValueCase {
        const char* label;
        Value a, b;
        const char* op;
        double want;
    };
    // Integer powers of a negative base stay real: (-8) ** 3 is -512. A zero base gives 1 for
    // exponent 0 and 0 for positive ones, infinity included. A result too large for the exponent
    // becomes infinity, not an error.
    ValueCase values[] = {
        {"mpf(-8) ** 3", m_8, Value::integer(3), "**", -512},
        {"mpf(0) ** 0", m0, Value::integer(0), "**", 1},
        {"mpf(0) ** inf", m0, Value::real(inf), "**", 0},
        {"mpf(0) ** 0.5", m0, Value::real(0.5), "**", 0},
        {"mpf(2) ** -2", *pympf::mpf_from_value(Value::integer(2)), Value::integer(-2), "**", 0.25},
        {"mpf(2) ** 3e9 overflows the exponent", *pympf::mpf_from_value(Value::integer(2)), Value::real(3e9), "**",
         inf},
        {"mpf(1) - 1", m1, Value::integer(1), "-", 0},
        {"2.5 * mpf(3)", Value::real(2.5), m3, "*", 7.5},
        {"Fraction(1, 2) + mpf(1)", py::new_fraction(mpq_class(1, 2)), m1, "+", 1.5},
    };
    for (const ValueCase& c : values) {
        auto r = pympf::binary_op(c.a, c.b, c.op);
        ASSERT_TRUE(r && *r && (*r)->is(Kind::Mpf)) << c.label << ": " << (r ? show(*r) : "not handled");
        EXPECT_EQ(pympf::mpf_to_f64((*r)->payload<pympf::Mpf>()), c.want) << c.label;
    }
    // Built from a double because mpf() refuses the text "nan". The power must come back as a NaN
    // value, not as the complex-power error.
    MpfRef nan = exact(std::nan(""));
    auto nan_power = pympf::binary_op(mpf_value_of(nan), Value::real(0.5), "**");
    ASSERT_TRUE(nan_power && *nan_power);
    EXPECT_TRUE(mpfr_nan_p((*nan_power)->payload<pympf::Mpf>().v));

    // Not ours: no Mpf operand, or a Complex one.
    EXPECT_FALSE(pympf::binary_op(Value::integer(1), Value::real(2), "+"));
    // A Complex on either side leaves the outer result empty even beside an Mpf, where a string
    // would have been given a type error.
    EXPECT_FALSE(pympf::binary_op(m1, Value::complex(1, 1), "+"));
    EXPECT_FALSE(pympf::binary_op(Value::complex(1, 1), m1, "*"));
}

TEST_F(MpfTest, AnMpfMadeAtHighPrecisionGivesFloatsBackAtFiftyThree) {
    pympf::set_precision(103);
    Value two = *pympf::mpf_from_value(py::str("2"));
    ASSERT_TRUE(two.is(Kind::Mpf));
    // The operand stays an Mpf when the precision drops; what decides between Float and Mpf for
    // the result is the precision at the time of the operation.
    pympf::set_precision(53);
    auto r = pympf::binary_op(two, Value::real(0.5), "**");
    ASSERT_TRUE(r && *r);
    ASSERT_TRUE((*r)->is(Kind::Float));
    EXPECT_EQ((*r)->as_float(), std::sqrt(2.0));
}

TEST_F(MpfTest, PrecisionIsPerThreadAndScopesRestoreIt) {
    pympf::set_precision(300);
    std::uint64_t seen = 0;
    // A new thread starts at 53 whatever its parent set. `seen` may be read only after join, which
    // orders the thread's write before the read.
    std::thread([&] { seen = pympf::precision_bits(); }).join();
    EXPECT_EQ(seen, 53u);
    {
        pympf::PrecisionScope scope(103);
        EXPECT_EQ(pympf::precision_bits(), 103u);
    }
    EXPECT_EQ(pympf::precision_bits(), 300u);
}

// ---- constants caches ----

TEST_F(MpfTest, ConstantsCacheIsMadeOnFirstUseAndBorrowedExclusively) {
    bool before = true, after = false, float_only = true;
    // A fresh thread has no caches yet; the main thread may have made its own in an earlier test.
    std::thread([&] {
        before = pympf::constants_cache_exists();
        // Double arithmetic on a Float never touches the caches.
        (void)pympf::call_mpmath("exp", Value::real(1.0));
        float_only = pympf::constants_cache_exists();
        pympf::set_precision(103);
        (void)pympf::call_mpmath("exp", Value::real(1.0));
        after = pympf::constants_cache_exists();
    }).join();
    EXPECT_FALSE(before);
    EXPECT_FALSE(float_only);
    EXPECT_TRUE(after);

    // `first` holds the borrow to the end of the test, so the second request on the same thread
    // meets it and is answered with an error at once instead of waiting.
    auto first = pympf::borrow_constants();
    ASSERT_TRUE(first);
    auto second = pympf::borrow_constants();
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().kind, ErrorKind::Other);
}

TEST_F(MpfTest, BorrowIsReleasedOnFailure) {
    pympf::set_precision(103);
    PyResult r = pympf::call_mpmath("log", Value::integer(-1));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "mpc");
    // This succeeds only if the failed call gave the caches back on its error path; a borrow still
    // held would make it fail like `second` in the test above.
    EXPECT_TRUE(pympf::borrow_constants());
}

TEST_F(MpfTest, FixedConstantsAreComputedOncePerKindAndBits) {
    // Both the cache and its counter belong to the thread, so a new one starts from zero whatever
    // other tests computed.
    std::thread([] {
        pympf::set_precision(150);
        ASSERT_EQ(pympf::fixed_constants_computed(), 0u);
        (void)pympf::call_mpmath("exp", Value::real(0.3));
        EXPECT_EQ(pympf::fixed_constants_computed(), 1u);
        (void)pympf::call_mpmath("exp", Value::real(-2.7));
        // An argument of other sign and size reuses the entry: at one precision both calls ask for
        // ln 2 at the same number of bits. That number, 198, is the key, not the working 150.
        EXPECT_EQ(pympf::fixed_constants_computed(), 1u);
        auto entries = pympf::fixed_constant_entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0], std::make_pair(std::uint64_t{198}, pympf::FixedConstant::Ln2));

        // ln 2 with 64 + 32 fraction bits, truncated.
        auto borrow = pympf::borrow_constants();
        auto ln2 = pympf::fixed_constant(pympf::FixedConstant::Ln2, 64, borrow->get());
        // ln 2 is below 1, so the 24 hex digits are just the 96 fraction bits. pi/2 is above 1 and
        // has one integer digit in front of its 24.
        EXPECT_EQ(*ln2, mpz_class("b17217f7d1cf79abc9e3b398", 16));
        auto half_pi = pympf::fixed_constant(pympf::FixedConstant::HalfPi, 64, borrow->get());
        EXPECT_EQ(*half_pi, mpz_class("1921fb54442d18469898cc518", 16)); // pi rounded up at 96 bits
    }).join();
}

TEST_F(MpfTest, FixedConstantCacheEmptiesWhenA65thEntryWouldBeAdded) {
    std::thread([] {
        auto borrow = pympf::borrow_constants();
        for (std::uint64_t b = 1; b <= 64; ++b)
            (void)pympf::fixed_constant(pympf::FixedConstant::HalfPi, b, borrow->get());
        EXPECT_EQ(pympf::fixed_constant_entries().size(), 64u);
        EXPECT_EQ(pympf::fixed_constants_computed(), 64u);
        (void)pympf::fixed_constant(pympf::FixedConstant::Ln2, 10, borrow->get());
        auto entries = pympf::fixed_constant_entries();
        // The whole cache is dropped, not just one old entry, and the new constant is stored after
        // the emptying, so it is the one that remains.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].second, pympf::FixedConstant::Ln2);
        (void)pympf::fixed_constant(pympf::FixedConstant::HalfPi, 1, borrow->get());
        // 64 fills, one ln 2 and the repeated pi/2 at 1 bit make 66. The count is of computations
        // and is not reset when the cache empties.
        EXPECT_EQ(pympf::fixed_constants_computed(), 66u); // asked for before, made again
    }).join();
}

// ---- fixed-point series ----

MpfRef library_result(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const pympf::Mpf& x, long p) {
    // The MPFR functions passed here round correctly, so their result at p bits is the one right
    // answer and the series can be held to it bit for bit.
    MpfRef r = pympf::new_mpf(static_cast<std::uint64_t>(p));
    f(r->v, x.v, MPFR_RNDN);
    return r;
}

// An entry is the trace that a given road was taken. The number of bits is ignored, and callers
// need a fresh thread for its absence to mean anything.
bool has_entry(pympf::FixedConstant kind) {
    for (auto& [bits, k] : pympf::fixed_constant_entries())
        if (k == kind) return true;
    return false;
}

TEST_F(MpfTest, ExponentialTakesTheSeriesBelowAMillionAndTheLibraryFromThere) {
    std::thread([] {
        auto borrow = pympf::borrow_constants();
        pympf::MpConstants& c = borrow->get();
        MpfRef zero = exact(0.0);
        EXPECT_EQ(mpfr_cmp_ui(pympf::exp_mp(*zero, 103, c)->v, 1), 0);
        EXPECT_EQ(mpfr_cmp_ui(pympf::sin_mp(*zero, 103, c)->v, 0), 0);
        EXPECT_EQ(mpfr_cmp_ui(pympf::cos_mp(*zero, 103, c)->v, 1), 0);
        EXPECT_FALSE(has_entry(pympf::FixedConstant::Ln2));

        MpfRef million = exact(1e6);
        EXPECT_TRUE(same_value(*pympf::exp_mp(*million, 103, c), *library_result(mpfr_exp, *million, 103)));
        EXPECT_FALSE(has_entry(pympf::FixedConstant::Ln2));

        // Must come after the million: entries stay, so once the series has stored ln 2, a check
        // for its absence could no longer show that the library was used.
        MpfRef below = exact(999999.5);
        EXPECT_TRUE(same_value(*pympf::exp_mp(*below, 103, c), *library_result(mpfr_exp, *below, 103)));
        EXPECT_TRUE(has_entry(pympf::FixedConstant::Ln2));

        MpfRef minus_inf = exact(-inf);
        EXPECT_TRUE(mpfr_zero_p(pympf::exp_mp(*minus_inf, 103, c)->v));
    }).join();
}

TEST_F(MpfTest, SeriesAgreeWithTheLibraryOnBothSidesOfTheFourWordLimit) {
    auto borrow = pympf::borrow_constants();
    pympf::MpConstants& c = borrow->get();
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> exponent(-30.0, 12.0);
    for (long p : {60L, 150L, 186L, 187L, 202L, 203L, 300L, 1024L}) {
        for (int i = 0; i < 40; ++i) {
            // rng() >> 12 leaves 52 bits, so the first factor is a double in [1, 2) with a full
            // random fraction. The cast cuts the exponent to an integer from -30 to 11, so |d|
            // stays below 2^12 = 4096.
            double d = std::ldexp(1.0 + static_cast<double>(rng() >> 12) * 0x1p-52, static_cast<int>(exponent(rng)));
            if (i % 2) d = -d;
            MpfRef x = exact(d);
            EXPECT_TRUE(
                same_value(*pympf::exp_mp(*x, static_cast<std::uint64_t>(p), c), *library_result(mpfr_exp, *x, p)))
                << "exp(" << d << ") at " << p;
            EXPECT_TRUE(
                same_value(*pympf::sin_mp(*x, static_cast<std::uint64_t>(p), c), *library_result(mpfr_sin, *x, p)))
                << "sin(" << d << ") at " << p;
            EXPECT_TRUE(
                same_value(*pympf::cos_mp(*x, static_cast<std::uint64_t>(p), c), *library_result(mpfr_cos, *x, p)))
                << "cos(" << d << ") at " << p;
        }
    }
}

TEST_F(MpfTest, SineNearPiRepeatsTheReductionWithMoreBits) {
    std::thread([] {
        auto borrow = pympf::borrow_constants();
        MpfRef x = pympf::new_mpf(200);
        // The 200-bit pi misses the true one by less than 2^-199, and the sine of x is nearly that
        // small difference. The reduction cancels almost all leading bits, so one sized for 200
        // good bits leaves too few.
        mpfr_const_pi(x->v, MPFR_RNDN);
        auto r = pympf::sin_cos_mp(*x, 200, borrow->get(), 0);
        ASSERT_TRUE(r);
        EXPECT_FALSE(mpfr_zero_p((*r)->v));
        EXPECT_TRUE(same_value(**r, *library_result(mpfr_sin, *x, 200)));
        bool wide_reduction = false;
        // The thread began with an empty cache, so a pi/2 entry at 512 bits can only come from
        // this call and proves that the wider reduction ran.
        for (auto& [bits, kind] : pympf::fixed_constant_entries())
            wide_reduction = wide_reduction || (kind == pympf::FixedConstant::HalfPi && bits == 512);
        EXPECT_TRUE(wide_reduction);
    }).join();
}

TEST_F(MpfTest, LargeSineArgumentsReduceWithTheWideHalfPi) {
    std::thread([] {
        auto borrow = pympf::borrow_constants();
        (void)pympf::sin_mp(*exact(1e6), 103, borrow->get());
        EXPECT_TRUE(has_entry(pympf::FixedConstant::HalfPi));
        // The smaller argument comes first, because a HalfPiWide entry left by 1e7 would hide
        // which constant 1e6 used.
        EXPECT_FALSE(has_entry(pympf::FixedConstant::HalfPiWide));
        MpfRef x = exact(1e7);
        EXPECT_TRUE(same_value(*pympf::sin_mp(*x, 103, borrow->get()), *library_result(mpfr_sin, *x, 103)));
        EXPECT_TRUE(has_entry(pympf::FixedConstant::HalfPiWide));
    }).join();
}

TEST_F(MpfTest, FixedPointConversions) {
    // Fixed point is the value times 2 to the number of fraction bits: -1.75 * 16 = -28. With one
    // bit it is -3.5, cut to -3 where a floor would give -4.
    EXPECT_EQ(*pympf::to_fixed(*exact(-1.75), 4), -28);
    EXPECT_EQ(*pympf::to_fixed(*exact(-1.75), 1), -3); // truncated toward zero
    EXPECT_EQ(*pympf::to_fixed(*exact(0.0), 10), 0);
    EXPECT_FALSE(pympf::to_fixed(*exact(inf), 10));
    // The value is the integer times 2^(exponent - fraction bits): -3 * 2^(4 - 1) = -24.
    EXPECT_EQ(pympf::mpf_to_f64(**pympf::fixed_to_mpf(mpz_class(-3), 1, 4, 64)), -24.0);
    // 3 * 2^-2 rounded to one bit: 0.75 -> 1.0 (tie to even).
    EXPECT_EQ(pympf::mpf_to_f64(**pympf::fixed_to_mpf(mpz_class(3), 2, 0, 1)), 1.0);
    EXPECT_FALSE(pympf::fixed_to_mpf(mpz_class(1), 0, (1 << 28) + 1, 64));
}

TEST_F(MpfTest, FourWordArithmeticMatchesBigIntegers) {
    std::mt19937_64 rng(5);
    auto random_value = [&](int words) {
        mpz_class v = 0;
        for (int i = 0; i < words; ++i) v = (v << 64) + mpz_class(std::to_string(rng()));
        if (rng() & 1) v = -v;
        return v;
    };
    for (int i = 0; i < 300; ++i) {
        // One to four words shifted down by up to 59 bits give varied lengths. The magnitude stays
        // within 256 bits, so the conversions below must succeed.
        mpz_class a = random_value(1 + static_cast<int>(rng() % 4)) >> static_cast<unsigned>(rng() % 60);
        mpz_class b = random_value(1 + static_cast<int>(rng() % 4)) >> static_cast<unsigned>(rng() % 60);
        unsigned f = static_cast<unsigned>(rng() % 300);
        auto fa = pympf::fixed256_from_bigint(a), fb = pympf::fixed256_from_bigint(b);
        ASSERT_TRUE(fa && fb);
        EXPECT_EQ(pympf::fixed256_to_bigint(*fa), a);

        mpz_class product = a * b, floor_shift;
        // Rounds toward minus infinity: -3 >> 1 is -2. fixed256_mul_shift must do the same, unlike
        // to_fixed, which truncates.
        mpz_fdiv_q_2exp(floor_shift.get_mpz_t(), product.get_mpz_t(), f);
        auto got = pympf::fixed256_mul_shift(*fa, *fb, f);
        // Two 256-bit factors can give 512 bits, so a small shift may leave more than four words;
        // the value is checked when it fits.
        bool fits = mpz_sizeinbase(floor_shift.get_mpz_t(), 2) <= 256;
        if (fits) {
            ASSERT_TRUE(got) << a << " * " << b << " >> " << f;
            EXPECT_EQ(pympf::fixed256_to_bigint(*got), floor_shift);
            EXPECT_TRUE(!got->negative || floor_shift < 0);
        }
        // fixed256_add returns a plain value with no way to report overflow, so the sum has to fit
        // beforehand. |a| + |b| bounds |a + b| for any signs.
        if (mpz_sizeinbase(mpz_class(abs(a) + abs(b)).get_mpz_t(), 2) <= 256) {
            pympf::Fixed256 sum = pympf::fixed256_add(*fa, *fb);
            EXPECT_EQ(pympf::fixed256_to_bigint(sum), a + b);
        }
    }
    // The sign is kept apart from a 256-bit magnitude, so 2^256 - 1 is the largest that converts
    // and 2^256, with 257 bits, is refused.
    EXPECT_FALSE(pympf::fixed256_from_bigint(mpz_class(1) << 256));
    EXPECT_TRUE(pympf::fixed256_from_bigint((mpz_class(1) << 256) - 1));
    auto minus_one = *pympf::fixed256_from_bigint(mpz_class(-1));
    auto one = *pympf::fixed256_from_bigint(mpz_class(1));
    EXPECT_FALSE(pympf::fixed256_add(minus_one, one).negative); // zero is positive
}

} // namespace
