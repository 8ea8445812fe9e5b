/*
 * Checks the Python operators of the runtime for the value, the kind of value and the error they
 * give. Large numbers of cases come from a table file: each row is decoded, run through apply and
 * compared by same_result. Hand-written cases take the same path through check, which also
 * compares error messages where a case names one. Tests on object identity, tolerances or the step
 * count call the operators directly. The work budget is state shared by the tests, so the one that
 * lowers its limit puts the saved copy back at its end.
 */
#include "olv/runtime/py/ops.hpp"

#include "numeric_fixture.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/pyfrac.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using numeric_fixture::same_result;
using numeric_fixture::show;
using py::ErrorKind;
using py::Kind;
using py::PyResult;
using py::Value;

Value I(std::int64_t n) { return Value::integer(n); }
Value F(double x) { return Value::real(x); }
Value C(double re, double im) { return Value::complex(re, im); }
Value B(bool b) { return Value::boolean(b); }
Value Q(long n, long d) { return py::new_fraction(mpq_class(n, d)); }
Value Big(const char* digits) { return py::value_from_bigint(mpz_class(digits, 10)); }
Value Pow2(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 2, k);
    return py::value_from_bigint(z);
}
Value Pow10(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, k);
    return py::value_from_bigint(z);
}
// An empty message means that the text does not matter: check compares messages just where the
// expected one is not empty.
PyResult Err(ErrorKind kind, std::string message = {}) {
    return std::unexpected(py::PyError{kind, std::move(message)});
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Every name other than the five binary operators selects negation, which ignores b. The tables in
// this file write it as "neg" with an empty second Value.
PyResult apply(const std::string& op, const Value& a, const Value& b) {
    if (op == "+") return py::op_add(a, b);
    if (op == "-") return py::op_sub(a, b);
    if (op == "*") return py::op_mul(a, b);
    if (op == "/") return py::op_truediv(a, b);
    if (op == "**") return py::op_pow(a, b);
    return py::op_neg(a);
}

// Every pair of a pool of Bools, Ints, BigInts, Floats, Fractions and
// Complexes under every operator, against CPython 3.11. Rows where the
// runtime deliberately departs from CPython carry CPython's result in the
// last column (Int / Int as doubles, a Complex with an integer beyond the
// double range, the integer-power limits, complex powers with infinite or
// overflowing parts, a negative infinite base with a fractional exponent...);
// the expected column is the runtime's rule in every row.
TEST(OpsFixture, NumbersAgainstCPython) {
    auto rows = numeric_fixture::read_rows("numeric_ops.tsv");
    // read_rows gives an empty table when the file cannot be opened, and the loop below would then
    // pass without testing anything.
    ASSERT_GT(rows.size(), 5000u);
    int failures = 0, departures = 0;
    for (const auto& row : rows) {
        // The cells are operator, first operand, second operand, expected result and CPython's
        // result. The last one needs some text, because read_rows drops an empty final cell.
        ASSERT_EQ(row.size(), 5u);
        Value a = numeric_fixture::decode_value(row[1]);
        // "-" marks a row without a second operand; the default Value given in its place is not
        // read by negation.
        Value b = row[2] == "-" ? Value() : numeric_fixture::decode_value(row[2]);
        PyResult want = numeric_fixture::decode(row[3]);
        PyResult got = apply(row[0], a, b);
        // "=" in the last column says that CPython gives the expected result too; any other text
        // counts as a departure.
        departures += row[4] != "=";
        // The counter goes up for each mismatch, but just the first 30 are printed. The check
        // after the loop still fails on the full number.
        if (!same_result(got, want) && ++failures <= 30)
            ADD_FAILURE() << row[1].substr(0, 40) << " " << row[0] << " " << row[2].substr(0, 40) << ": got "
                          << show(got) << ", want " << show(want);
    }
    EXPECT_EQ(failures, 0);
    // The departures are few and reviewed; a jump here means the generator's
    // rules drifted from CPython.
    EXPECT_LT(departures, 200);
}

// One operation and its outcome. For negation b is written {}, and want holds either a value or an
// error built by Err.
struct OpCase {
    const char* name;
    std::string op;
    Value a, b;
    PyResult want;
};

// Runs all cases even after a failure, so one broken rule does not hide the others.
void check(const std::vector<OpCase>& cases) {
    for (const auto& c : cases) {
        PyResult got = apply(c.op, c.a, c.b);
        EXPECT_TRUE(same_result(got, c.want)) << c.name << ": got " << show(got) << ", want " << show(c.want);
        // same_result looks at the kind of an error and not at its text, so the message is
        // compared here, once both sides are known to be errors.
        if (!c.want && !got && !c.want.error().message.empty()) {
            EXPECT_EQ(got.error().message, c.want.error().message) << c.name;
        }
    }
}

// Because same_result compares kinds, the cases prove that a result leaving 64 bits becomes a
// BigInt and one that fits again becomes an Int: negating 2**63 has to give the Int
// -9223372036854775808. The last two pin the size limit of products. 2**4194000 * 2**303 is
// 2**4194303, a number of 4194304 bits, and is accepted; 2**4194400 is refused.
TEST(OpsIntegers, GrowIntoBigIntsAndBack) {
    Value max = I(std::numeric_limits<std::int64_t>::max());
    Value min = I(std::numeric_limits<std::int64_t>::min());
    check({
        {"max + 1", "+", max, I(1), Big("9223372036854775808")},
        {"(max + 1) - 1", "-", Big("9223372036854775808"), I(1), max},
        {"min - 1", "-", min, I(1), Big("-9223372036854775809")},
        {"min * -1", "*", min, I(-1), Big("9223372036854775808")},
        {"max * max", "*", max, max, Big("85070591730234615847396907784232501249")},
        {"True + True", "+", B(true), B(true), I(2)},
        {"-(min)", "neg", min, {}, Big("9223372036854775808")},
        {"-(2**63) is the Int min", "neg", Big("9223372036854775808"), {}, min},
        {"-True", "neg", B(true), {}, I(-1)},
        {"-0.0", "neg", F(0.0), {}, F(-0.0)},
        {"-Fraction", "neg", Q(1, 3), {}, Q(-1, 3)},
        {"product beyond the bit limit", "*", Pow2(4194000), Pow2(400),
         Err(ErrorKind::Unsupported, "an integer beyond 64 bits")},
        {"product at the bit limit", "*", Pow2(4194000), Pow2(303), Pow2(4194303)},
    });
}

// Integers are divided exactly and rounded once: 10**400 / 10**399 is 10.0 although neither
// operand fits a double, while 10**400 / 1 overflows. A zero divisor wins over that overflow. For
// (1+2j)/(3+4j) the ratio is 3/4 = 0.75 and the denominator 3 * 0.75 + 4 = 6.25, giving 2.75 /
// 6.25 = 0.44 and 0.5 / 6.25 = 0.08. With parts of 1e300 a plain c*c would be infinite, and the
// ratio avoids it. Results are compared to the last bit, so a different formula may fail here.
TEST(OpsDivision, Rules) {
    check({
        {"7 / 2", "/", I(7), I(2), F(3.5)},
        {"1 / 0", "/", I(1), I(0), Err(ErrorKind::ZeroDivision)},
        {"1.0 / 0.0", "/", F(1.0), F(0.0), Err(ErrorKind::ZeroDivision)},
        {"1.0 / -0.0", "/", F(1.0), F(-0.0), Err(ErrorKind::ZeroDivision)},
        {"10**30 / 7 correctly rounded", "/", Pow10(30), I(7), F(1.4285714285714286e29)},
        {"10**400 / 10**399", "/", Pow10(400), Pow10(399), F(10.0)},
        {"10**400 / 1", "/", Pow10(400), I(1), Err(ErrorKind::Overflow)},
        {"divisor checked first", "/", Pow10(400), F(0.0), Err(ErrorKind::ZeroDivision)},
        {"Fraction / 0", "/", Q(1, 2), I(0), Err(ErrorKind::ZeroDivision)},
        {"exact Fraction quotient", "/", Q(1, 2), Q(1, 4), Q(2, 1)},
        {"Smith: (1+2j)/(3+4j)", "/", C(1, 2), C(3, 4), C(0.44, 0.08)},
        {"complex / 0j", "/", C(1, 1), C(0, 0), Err(ErrorKind::ZeroDivision)},
        {"no overflow in c*c + d*d", "/", C(1e300, 1e300), C(1e300, 1e300), C(1.0, 0.0)},
        {"NaN divisor part", "/", C(1, 1), C(nan, 0.0), C(nan, nan)},
        {"Str / Int", "/", py::str("a"), I(1), Err(ErrorKind::Type, "unsupported operand for /")},
    });
}

// The kind of the result depends on the exponent. 2 ** -1 is the Float 0.5, but 2 ** Fraction(-1,
// 1) is the Fraction 1/2, and 2 ** Fraction(3, 1) is the Int 8. The size limit must not stop a
// base of -1: for 2**64 + 1 just the parity counts, and an odd exponent gives -1. A Fraction base
// has its own limit, checked on both signs of the exponent. The complex square is exact: (1+2j) **
// 2 = 1 - 4 + 4j.
TEST(OpsPower, Rules) {
    check({
        {"2 ** -1", "**", I(2), I(-1), F(0.5)},
        {"0 ** -1", "**", I(0), I(-1), Err(ErrorKind::ZeroDivision)},
        {"2 ** 64", "**", I(2), I(64), Pow2(64)},
        {"(-1) ** big odd", "**", I(-1), Big("18446744073709551617"), I(-1)},
        {"2 ** 2**32", "**", I(2), Pow2(32), Err(ErrorKind::Unsupported, "an integer beyond 64 bits")},
        {"2 ** 4294967295", "**", I(2), I(4294967295), Err(ErrorKind::Unsupported, "an integer beyond 64 bits")},
        {"2 ** 4194305", "**", I(2), I(4194305), Err(ErrorKind::Unsupported, "an integer beyond 64 bits")},
        {"(2**64) ** 2**64", "**", Pow2(64), Pow2(64), Err(ErrorKind::Unsupported, "an integer beyond 64 bits")},
        {"10.0 ** 400", "**", F(10.0), I(400), Err(ErrorKind::Overflow)},
        {"NaN ** 0", "**", F(nan), I(0), F(1.0)},
        {"1 ** NaN", "**", I(1), F(nan), F(1.0)},
        {"0.0 ** -inf", "**", F(0.0), F(-inf), F(inf)},
        {"Fraction ** 100001", "**", Q(1, 2), I(100001), Err(ErrorKind::Unsupported, "an exact power beyond 100000")},
        {"Fraction ** -100001", "**", Q(1, 2), I(-100001), Err(ErrorKind::Unsupported, "an exact power beyond 100000")},
        {"Fraction(2, 3) ** -2", "**", Q(2, 3), I(-2), Q(9, 4)},
        {"2 ** Fraction(3, 1)", "**", I(2), Q(3, 1), I(8)},
        {"2 ** Fraction(-1, 1)", "**", I(2), Q(-1, 1), Q(1, 2)},
        {"Fraction ** Fraction(2**64, 1)", "**", Q(1, 2),
         py::new_fraction(mpq_class(mpz_class("18446744073709551616"))),
         Err(ErrorKind::Unsupported, "an integer beyond 64 bits")},
        {"0 ** Fraction(-1, 1)", "**", I(0), Q(-1, 1), Err(ErrorKind::ZeroDivision)},
        {"Str ** Fraction", "**", py::str("a"), Q(1, 2), Err(ErrorKind::Type, "unsupported operand for **")},
        {"(1+2j) ** 2", "**", C(1, 2), I(2), C(-3, 4)},
        {"0j ** -1", "**", C(0, 0), I(-1), Err(ErrorKind::ZeroDivision)},
        {"0j ** 0", "**", C(0, 0), I(0), C(1, 0)},
        {"0j ** 1j", "**", C(0, 0), C(0, 1), Err(ErrorKind::ZeroDivision)},
        {"0j ** 2.5", "**", C(0, 0), F(2.5), C(0, 0)},
        {"(1e200+1e200j) ** 2", "**", C(1e200, 1e200), I(2), Err(ErrorKind::Overflow)},
        {"List ** 2", "**", py::list({I(1)}), I(2), Err(ErrorKind::Type, "unsupported operand for **")},
    });
    // (-8) ** (1/3) is the principal complex cube root.
    PyResult r = py::op_pow(I(-8), F(1.0 / 3));
    ASSERT_TRUE(r && r->is(Kind::Complex));
    // The root has modulus 2 and an angle of 60 degrees: 2 * cos 60 = 1 and 2 * sin 60 = sqrt(3).
    // The real root -2 would be wrong here. The tolerance is needed because 1.0 / 3 is itself
    // rounded.
    EXPECT_NEAR(r->re(), 1.0, 1e-15);
    EXPECT_NEAR(r->im(), std::sqrt(3.0), 1e-15);
}

TEST(OpsPower, BitLimitIsExact) {
    PyResult ok = py::op_pow(I(2), I(4194304));
    ASSERT_TRUE(ok && ok->is(Kind::BigInt));
    // 2**n takes n + 1 bits. A length of 4194305 bits together with a lowest set bit at index
    // 4194304 leaves room for a single set bit, so the value is exactly 2**4194304.
    EXPECT_EQ(mpz_sizeinbase(ok->as_bigint().get_mpz_t(), 2), 4194305u);
    EXPECT_EQ(mpz_scan1(ok->as_bigint().get_mpz_t(), 0), 4194304u);
    // One more in the exponent crosses the limit. Together with the accepted case above, this
    // fixes the boundary to the exact step.
    PyResult refused = py::op_pow(I(2), I(4194305));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), (py::PyError{ErrorKind::Unsupported, "an integer beyond 64 bits"}));
}

TEST(OpsSequences, ConcatenationRepetitionAndSetDifference) {
    // A nested list whose identity is followed through the operations below: repeating or joining
    // sequences has to keep the same element object and not a copy of it.
    Value shared = py::list({I(9)});
    Value ab = py::str("ab");
    // Repetition takes a Str and an Int in either order, and a negative count gives the empty
    // string. Unlike in CPython, a Bool is no count and a Tuple cannot be repeated.
    check({
        {"'ab' * -3", "*", ab, I(-3), py::str("")},
        {"3 * 'ab'", "*", I(3), ab, py::str("ababab")},
        {"True * 'ab'", "*", B(true), ab, Err(ErrorKind::Type, "unsupported operand for *")},
        {"'ab' * 2.0", "*", ab, F(2.0), Err(ErrorKind::Type, "unsupported operand for *")},
        {"(1,) * 2", "*", py::tuple({I(1)}), I(2), Err(ErrorKind::Type, "unsupported operand for *")},
        {"'a' + 'b'", "+", py::str("a"), py::str("b"), py::str("ab")},
        {"'a' + 1", "+", py::str("a"), I(1), Err(ErrorKind::Type, "unsupported operand for +")},
        {"List - Tuple", "-", py::list({I(1)}), py::tuple({I(1)}), Err(ErrorKind::Type, "unsupported operand for -")},
        {"None + 1", "+", Value(), I(1), Err(ErrorKind::Type, "unsupported operand for +")},
    });

    PyResult twice = py::op_mul(py::list({I(1), shared}), I(2));
    ASSERT_TRUE(twice && twice->is(Kind::List));
    // The result is 1, shared, 1, shared, which puts the nested list at indexes 1 and 3.
    ASSERT_EQ(twice->items().size(), 4u);
    EXPECT_TRUE(twice->items()[1].same_object(shared));
    EXPECT_TRUE(twice->items()[3].same_object(shared));

    PyResult joined = py::op_add(py::tuple({I(1)}), py::tuple({shared}));
    ASSERT_TRUE(joined && joined->is(Kind::Tuple));
    EXPECT_TRUE(joined->items()[1].same_object(shared));

    // Subtracting two Lists gives a Set: both 2s go, 1.0 is dropped as equal to the 1 before it,
    // and 1 and 3 remain in the order of their first appearance.
    PyResult diff = py::op_sub(py::list({I(1), I(2), I(2), I(3), F(1.0)}), py::list({I(2)}));
    ASSERT_TRUE(diff && diff->is(Kind::Set));
    ASSERT_EQ(diff->members().size(), 2u); // 1.0 repeats 1
    EXPECT_TRUE(py::op_eq(diff->members()[0], I(1)));
    EXPECT_TRUE(py::op_eq(diff->members()[1], I(3)));
}

TEST(OpsSequences, AugmentedAdditionExtendsInPlace) {
    Value a = py::list({I(1)});
    // Copying a Value shares the list behind it, so growth in place has to show through alias as
    // well.
    Value alias = a;
    PyResult r = py::op_iadd(a, py::tuple({I(2), I(3)}));
    ASSERT_TRUE(r);
    // A List is extended by the items of a Tuple, and the result is the left operand itself and
    // not a new list.
    EXPECT_TRUE(r->same_object(a));
    EXPECT_EQ(alias.items().size(), 3u);
    // a += a doubles the list.
    ASSERT_TRUE(py::op_iadd(a, a));
    // Three items become six: what is appended is the items present before the call, although the
    // list being read is also the one that grows.
    EXPECT_EQ(alias.items().size(), 6u);
    // Anything else is a new value.
    PyResult s = py::op_iadd(py::str("x"), py::str("y"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->as_str(), "xy");
}

TEST(OpsBudget, StepCountedBeforeOperandsAreLookedAt) {
    py::WorkBudget saved = py::work_budget();
    // The limit is set relative to the steps already used, since the counter is not reset between
    // tests. Three more steps fit: the first addition, the failing addition and the
    // multiplication. The power between them uses none, so the addition after them is the one
    // refused.
    py::work_budget().limit = py::work_budget().steps + 3;
    EXPECT_TRUE(py::op_add(I(1), I(1)));
    EXPECT_FALSE(py::op_add(py::str("a"), I(1))); // fails, but counted
    EXPECT_TRUE(py::op_pow(I(2), I(2))); // powers count nothing
    EXPECT_TRUE(py::op_mul(I(2), I(2)));
    PyResult limited = py::op_add(I(1), I(1));
    ASSERT_FALSE(limited);
    EXPECT_EQ(limited.error(), py::unsupported("work limit"));
    EXPECT_TRUE(py::work_budget().exceeded);
    // Powers and negation still answer once the budget is exceeded, as they do not consume steps.
    EXPECT_TRUE(py::op_pow(I(2), I(2)));
    EXPECT_TRUE(py::op_neg(I(2)));
    // Puts back the counter, the limit and the exceeded flag together; otherwise the additions of
    // later tests would run into this test's limit.
    py::work_budget() = saved;
}

TEST(OpsBudget, FractionAndFloatCountTwice) {
    // The counter keeps running across tests, so just the difference means something. An addition
    // of two Ints costs one step, a Fraction with a Float two.
    std::uint64_t before = py::work_budget().steps;
    ASSERT_TRUE(py::op_add(Q(1, 2), F(0.25)));
    EXPECT_EQ(py::work_budget().steps - before, 2u);
}

TEST(OpsShortForms, FormulaReadsAsWritten) {
    // The operators accept results as well as values, so a chain such as k * x * x needs no check
    // between its steps. TRY unwraps the value or returns the error from the lambda, which is why
    // the return type is spelled out.
    auto body = [](const Value& k, const Value& x) -> PyResult {
        auto y = TRY(k * x * x + 1);
        return -(y / 2.0);
    };
    PyResult r = body(I(3), I(2));
    ASSERT_TRUE(r);
    // 3 * 2 * 2 + 1 = 13, then 13 / 2.0 = 6.5, then the sign.
    EXPECT_TRUE(same_result(r, F(-6.5)));
    // An error passes through the rest of the formula unchanged.
    PyResult e = body(Value(), I(2));
    ASSERT_FALSE(e);
    // The first product fails on None. The later multiplication and the + 1 must hand that error
    // on; a new one would name a different operator.
    EXPECT_EQ(e.error(), py::type_error("unsupported operand for *"));
    EXPECT_TRUE(same_result(py::pow(I(2), I(10)), I(1024)));
}

TEST(Pyfrac, FractionFromFloatReadsTheShortestText) {
    // The double nearest to 0.1 is not exactly one tenth, so the expected 1/10 can come just from
    // its shortest decimal text. In the same way -1.25e-7 is -125 / 10**9 = -1/8000000. Negative
    // zero becomes plain 0, as a fraction has no signed zero, and infinity and NaN have no
    // fraction at all.
    struct Case {
        double x;
        std::optional<mpq_class> want;
    } cases[] = {
        {0.1, mpq_class(1, 10)},
        {1e-05, mpq_class(1, 100000)},
        {2.5, mpq_class(5, 2)},
        {-0.0, mpq_class(0)},
        {-1.25e-7, mpq_class(-1, 8000000)},
        {1e16, mpq_class(mpz_class("10000000000000000"))},
        {123456789.0, mpq_class(123456789)},
        {inf, std::nullopt},
        {nan, std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = pyfrac::fraction_from_float(c.x);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.x;
        if (got) {
            EXPECT_EQ(*got, *c.want) << c.x;
        }
    }
}

} // namespace
