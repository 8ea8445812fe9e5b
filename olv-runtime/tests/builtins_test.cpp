/*
 * Checks the runtime's Python-style numeric built-ins against expected results, covering number
 * conversion, sums and products, absolute values, complex parts and vector norms. Two tests read
 * rows from committed tables, decode the arguments and the expected outcome, call the built-in and
 * compare through same_result. The hand-written tests build tables of Case rows with the short
 * value makers and Err, then pass them to check, which compares values and errors. parse_float and
 * vector_norm give plain doubles, so their tests loop over their own tables and use same_double.
 * The tests share no mutable state here and need no order among themselves.
 */
#include "olv/runtime/py/builtins.hpp"

#include "numeric_fixture.hpp"
#include "olv/runtime/py/parse_number.hpp"
#include "olv/runtime/pympf.hpp"
#include "olv/runtime/pysym.hpp"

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
// The mpq_class constructor does not reduce the fraction, and GMP expects lowest terms with a
// positive denominator. The calls in these tests pass such pairs, for example Q(-7, 2); keep to
// that when adding rows.
Value Q(long n, long d) { return py::new_fraction(mpq_class(n, d)); }
// Takes decimal text, with an optional minus sign, for integers a C++ literal cannot hold.
// Malformed digits make mpz_class throw std::invalid_argument.
Value Big(const char* digits) { return py::value_from_bigint(mpz_class(digits, 10)); }
// Leaving the message empty makes check skip the comparison of error texts for that row.
PyResult Err(ErrorKind kind, std::string message = {}) {
    return std::unexpected(py::PyError{kind, std::move(message)});
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Turns pairs of hex digits into raw bytes, so "3130" gives "10". A lone "-" stands for the empty
// text. An odd last digit is dropped, and a pair that does not start with a hex digit makes
// std::stoi throw.
std::string unhex(const std::string& hex) {
    std::string out;
    if (hex == "-") return out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// sum (the runtime's compensated sum; rows where CPython 3.12's sum rounds
// differently are marked in the table) and math.fsum against CPython.
TEST(BuiltinsFixture, SumAndFsum) {
    auto rows = numeric_fixture::read_rows("numeric_sum.tsv");
    // Guards against a table that yields few or no rows, with which the loop would pass having
    // tested next to nothing.
    ASSERT_GT(rows.size(), 200u);
    int failures = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        Value list = py::new_list(numeric_fixture::decode_list(row[1]));
        // The expected outcome may be an error as well as a value, so it is decoded to a PyResult.
        // The fifth column is required by the size check but not read here.
        PyResult want = numeric_fixture::decode(row[3]);
        PyResult got;
        if (row[0] == "sum") {
            // "-" means the row gives no start value, so the call relies on the default one.
            if (row[2] == "-") {
                got = py::builtin_sum(list);
            } else {
                got = py::builtin_sum(list, numeric_fixture::decode_value(row[2]));
            }
        } else {
            // Every name other than "sum" lands here, and the start column is then ignored.
            got = py::fsum(list);
        }
        // The counter moves only on a mismatch, since && stops at a match. The first 20 mismatches
        // are printed in full and later ones are only counted, so one broad regression does not
        // flood the log.
        if (!same_result(got, want) && ++failures <= 20)
            ADD_FAILURE() << row[0] << "(" << row[1].substr(0, 80) << "): got " << show(got) << ", want " << show(want);
    }
    EXPECT_EQ(failures, 0);
}

// int() and float() of texts against CPython; only texts with non-ASCII
// digits, which the runtime does not read, depart.
TEST(BuiltinsFixture, NumberTexts) {
    auto rows = numeric_fixture::read_rows("numeric_text.tsv");
    ASSERT_GT(rows.size(), 50u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        std::string text = unhex(row[1]);
        // Any first column other than "int" is run as float.
        PyResult got = row[0] == "int" ? py::builtin_int(py::new_str(text)) : py::builtin_float(py::new_str(text));
        PyResult want = numeric_fixture::decode(row[2]);
        EXPECT_TRUE(same_result(got, want))
            << row[0] << "(" << text.substr(0, 40) << "): got " << show(got) << ", want " << show(want);
    }
}

// Both results are computed while the table is being built, so every call in a table has run
// before check looks at its first row. A crash in one call therefore hides the whole table's
// results.
struct Case {
    const char* name;
    PyResult got;
    PyResult want;
};

void check(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. The failure is
        // reported at this place for every table, so the name is what identifies the row.
        EXPECT_TRUE(same_result(c.got, c.want)) << c.name << ": got " << show(c.got) << ", want " << show(c.want);
        // Texts are compared only when both sides are errors and the row gives a message; this
        // also keeps error() from being called on a success.
        if (!c.want && !c.got && !c.want.error().message.empty()) {
            EXPECT_EQ(c.got.error().message, c.want.error().message) << c.name;
        }
    }
}

// The least 64-bit integer has no positive counterpart in 64 bits, so its absolute value must
// become a big integer. For complex numbers an infinite part wins over a NaN part. Parts of
// 1.5e308 give about 2.12e308, above the largest double of about 1.798e308, and must overflow,
// while parts of 1e308 give about 1.41e308 and must not.
TEST(Builtins, Abs) {
    Value sym = pysym::sym_value(sym::make_symbol("x"));
    check({
        {"abs(min)", py::builtin_abs(I(std::numeric_limits<std::int64_t>::min())), Big("9223372036854775808")},
        {"abs(True)", py::builtin_abs(B(true)), I(1)},
        {"abs(-2**70)", py::builtin_abs(Big("-1180591620717411303424")), Big("1180591620717411303424")},
        {"abs(-0.0)", py::builtin_abs(F(-0.0)), F(0.0)},
        {"abs(3+4j)", py::builtin_abs(C(3, 4)), F(5.0)},
        {"abs(complex(inf, nan))", py::builtin_abs(C(nan, -inf)), F(inf)},
        {"abs(complex(nan, 1))", py::builtin_abs(C(nan, 1)), F(nan)},
        {"abs(complex(1.5e308, 1.5e308))", py::builtin_abs(C(1.5e308, 1.5e308)), Err(ErrorKind::Overflow)},
        {"abs(1e308 + 1e308j) below the limit", py::builtin_abs(C(1e308, 1e308)), F(1.4142135623730951e308)},
        {"abs of subnormal parts", py::builtin_abs(C(3e-320, 4e-320)), F(5e-320)},
        {"abs(Fraction(-1, 2))", py::builtin_abs(Q(-1, 2)), Q(1, 2)},
        {"abs(Sym)", py::builtin_abs(sym), Err(ErrorKind::Type, "unsupported operand for abs")},
        {"abs('a')", py::builtin_abs(py::str("a")), Err(ErrorKind::Type, "unsupported operand for abs")},
    });
}

// Conversion truncates toward zero: -7/2 gives -3, where rounding down would give -4. A symbolic
// number converts in the same way, while a free symbol is a Type error.
TEST(Builtins, Int) {
    // The two lengths sit on either side of the digit limit: 4300 digits must convert and 4301
    // must be refused.
    std::string digits4300(4300, '7'), digits4301(4301, '7');
    check({
        {"int(-2.7)", py::builtin_int(F(-2.7)), I(-2)},
        {"int(1e20)", py::builtin_int(F(1e20)), Big("100000000000000000000")},
        {"int(-9.3e18)", py::builtin_int(F(-9.3e18)), Big("-9300000000000000000")},
        {"int(nan)", py::builtin_int(F(nan)), Err(ErrorKind::Value, "cannot convert float NaN to integer")},
        {"int(inf)", py::builtin_int(F(inf)), Err(ErrorKind::Overflow)},
        {"int(Fraction(-7, 2))", py::builtin_int(Q(-7, 2)), I(-3)},
        {"int(True)", py::builtin_int(B(true)), I(1)},
        {"int(' -1_000 ')", py::builtin_int(py::str(" -1_000 ")), I(-1000)},
        {"int('1__0')", py::builtin_int(py::str("1__0")),
         Err(ErrorKind::Value, "invalid literal for int() with base 10: '1__0'")},
        {"int('0x10')", py::builtin_int(py::str("0x10")),
         Err(ErrorKind::Value, "invalid literal for int() with base 10: '0x10'")},
        {"int('') shows the text as it came", py::builtin_int(py::str(" ")),
         Err(ErrorKind::Value, "invalid literal for int() with base 10: ' '")},
        {"4301 digits", py::builtin_int(py::str(digits4301)),
         Err(ErrorKind::Value,
             "Exceeds the limit (4300 digits) for integer string conversion: value has 4301 digits; "
             "use sys.set_int_max_str_digits() to increase the limit")},
        {"4300 digits", py::builtin_int(py::str(digits4300)), py::value_from_bigint(mpz_class(digits4300, 10))},
        {"int(Sym 7/2)", py::builtin_int(pysym::sym_value(sym::make_num(mpq_class(-7, 2)))), I(-3)},
        {"int(Sym x)", py::builtin_int(pysym::sym_value(sym::make_symbol("x"))),
         Err(ErrorKind::Type, "Cannot convert expression to float")},
        {"int(None)", py::builtin_int(Value()), Err(ErrorKind::Type, "unsupported operand for int")},
        {"int(1j)", py::builtin_int(C(0, 1)), Err(ErrorKind::Type, "unsupported operand for int")},
    });
    // 9.2e18 is still below 2**63, about 9.223e18, so it lies just inside the 64-bit range.
    EXPECT_TRUE(same_result(py::int_from_float(9.2e18), Big("9200000000000000000")));
    EXPECT_TRUE(same_result(py::int_from_float(-9223372036854775808.0), I(std::numeric_limits<std::int64_t>::min())));
    // 2**63 is one past the largest 64-bit integer, yet converting that integer to double rounds
    // to this same value. A range test written with <= against it would let the number through to
    // an undefined cast.
    EXPECT_TRUE(same_result(py::int_from_float(9223372036854775808.0), Big("9223372036854775808")));
    // The digits spell out the exact value of the double nearest to -1e300, which is not a round
    // power of ten.
    EXPECT_TRUE(same_result(
        py::int_from_float(-1e300),
        Big("-1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160")));
}

// A text too large for a double becomes infinity, while an integer too large for one is an
// Overflow error.
TEST(Builtins, Float) {
    check({
        {"float('1e400')", py::builtin_float(py::str("1e400")), F(inf)},
        {"float('abc')", py::builtin_float(py::str("abc")),
         Err(ErrorKind::Value, "could not convert string to float: 'abc'")},
        {"float(10**400)", py::builtin_float(Big(("1" + std::string(400, '0')).c_str())), Err(ErrorKind::Overflow)},
        {"float(Fraction(1, 3))", py::builtin_float(Q(1, 3)), F(1.0 / 3)},
        {"float(True)", py::builtin_float(B(true)), F(1.0)},
        {"float(1j)", py::builtin_float(C(0, 1)), Err(ErrorKind::Type, "a number is required")},
    });
    // An empty want means the text must be rejected. Underflow keeps its sign, so "-1e-400" gives
    // -0.0. One literal is split in two because a hex escape would otherwise swallow the 7 that
    // follows it.
    struct TextCase {
        const char* text;
        std::optional<double> want;
    } texts[] = {
        {"nan", nan},
        {"-nan", nan},
        {"1_0", 10.0},
        {"_1", std::nullopt},
        {" 2.5 ", 2.5},
        {"+Inf", inf},
        {"5.", 5.0},
        {"\xe2\x80\x83"
         "7",
         7.0},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"4.9e-324", 5e-324},
        {"1e99999999999999999999", inf},
        {"1e-99999999999999999999", 0.0},
        {"", std::nullopt},
    };
    for (const auto& t : texts) {
        auto got = py::parse_float(t.text);
        // Once this holds, want has a value whenever got has, so both can be dereferenced below. A
        // mismatch ends the test and skips the remaining texts.
        ASSERT_EQ(got.has_value(), t.want.has_value()) << t.text;
        if (got) {
            EXPECT_TRUE(numeric_fixture::same_double(*got, *t.want)) << t.text << " gave " << *got;
        }
    }
}

// The second argument is multiplied by 1j and added to the first, so two arguments of 1j give 1j +
// 1j*1j = -1+1j. A negative zero imaginary part must survive.
TEST(Builtins, Complex) {
    Value one = I(1), j = C(0, 1);
    check({
        {"complex(1, 2)", pympf::make_complex(one, I(2)), C(1, 2)},
        {"complex(1j, 1j)", pympf::make_complex(j, j), C(-1, 1)},
        {"complex(1, -0.0)", pympf::make_complex(one, F(-0.0)), C(1, -0.0)},
        {"complex(Fraction(1, 2))", pympf::make_complex(Q(1, 2)), C(0.5, 0)},
        {"complex('1')", pympf::make_complex(py::str("1")), Err(ErrorKind::Type, "unsupported operand for complex")},
        {"complex(1, '1')", pympf::make_complex(one, py::str("1")),
         Err(ErrorKind::Type, "unsupported operand for complex")},
    });
}

// Sums and products of integers grow past 64 bits instead of wrapping: 2**40 * 2**40 gives 2**80.
// Fractions stay exact, and a Float among integers makes the result a Float. copysign reads the
// sign bit, so -0.0 counts as negative and the NaN used here as positive.
TEST(Builtins, SumProdCopysign) {
    Value big = Big("1180591620717411303424");
    check({
        {"sum([1, 2, 3])", py::builtin_sum(py::list({I(1), I(2), I(3)})), I(6)},
        {"sum into a BigInt", py::builtin_sum(py::list({I(std::numeric_limits<std::int64_t>::max()), I(1)})),
         Big("9223372036854775808")},
        {"sum([1, 2**70, 0.5])", py::builtin_sum(py::list({I(1), big, F(0.5)})), F(1.1805916207174113e21)},
        {"sum([], 5)", py::builtin_sum(py::list({}), I(5)), I(5)},
        {"sum([1, 2], True)", py::builtin_sum(py::list({I(1), I(2)}), B(true)), F(4.0)},
        {"sum of Fractions", py::builtin_sum(py::list({Q(1, 3), Q(2, 3)})), Q(1, 1)},
        {"sum of complex", py::builtin_sum(py::list({C(1, 1), F(0.5)})), C(1.5, 1)},
        {"sum(['a'])", py::builtin_sum(py::list({py::str("a")})), Err(ErrorKind::Type, "unsupported operand for +")},
        {"sum(5)", py::builtin_sum(I(5)), Err(ErrorKind::Type, "object is not iterable")},
        {"sum with a BigInt beyond double range",
         py::builtin_sum(py::list({F(1.0), Big(("1" + std::string(400, '0')).c_str())})), Err(ErrorKind::Overflow)},
        {"prod([])", py::prod(py::list({})), I(1)},
        {"prod([2, 3.0])", py::prod(py::list({I(2), F(3.0)})), F(6.0)},
        {"prod([2**40, 2**40])", py::prod(py::list({I(1LL << 40), I(1LL << 40)})), Big("1208925819614629174706176")},
        {"copysign(3, -0.0)", py::copysign(I(3), F(-0.0)), F(-3.0)},
        {"copysign(1, -0.0)", py::copysign(I(1), F(-0.0)), F(-1.0)},
        {"copysign(-2.0, nan)", py::copysign(F(-2.0), F(nan)), F(2.0)},
        {"copysign('a', 1)", py::copysign(py::str("a"), I(1)), Err(ErrorKind::Type, "a number is required")},
    });
    // An empty list as start makes the sum join lists. Only the kind and length of the result are
    // checked, not its elements.
    PyResult lists = py::builtin_sum(py::list({py::list({I(1)}), py::list({I(2)})}), py::list({}));
    ASSERT_TRUE(lists && lists->is(Kind::List));
    EXPECT_EQ(lists->items().size(), 2u);
}

// The imaginary part follows the operand's kind: an Int gives the integer 0 and a Float gives 0.0.
TEST(Builtins, RealAndImag) {
    check({
        {"(5).imag", py::attr_imag(I(5)), I(0)},
        {"(2.5).imag", py::attr_imag(F(2.5)), F(0.0)},
        {"True.real", py::attr_real(B(true)), I(1)},
        {"(1-2j).imag", py::attr_imag(C(1, -2)), F(-2.0)},
        {"(1-2j).real", py::attr_real(C(1, -2)), F(1.0)},
        {"big.real", py::attr_real(Big("1180591620717411303424")), Big("1180591620717411303424")},
        {"Fraction.real", py::attr_real(Q(1, 2)), Err(ErrorKind::Type, "object has no attribute 'real'")},
        {"Str.imag", py::attr_imag(py::str("a")), Err(ErrorKind::Type, "object has no attribute 'imag'")},
    });
}

// Squaring 1e300 would overflow and squaring 1e-320 would vanish to zero, so these rows need a
// norm that scales its input. NaN is signalled by the flag alone, as no row holds one among its
// magnitudes; with the flag set, an infinite maximum still gives infinity.
TEST(Builtins, VectorNorm) {
    struct Case {
        std::vector<double> xs;
        bool any_nan;
        double want;
    } cases[] = {
        {{3.0, 4.0}, false, 5.0},
        {{1e300, 1e300, 1e300}, false, 1.7320508075688774e300},
        {{1e-320, 1e-320}, false, 1.414e-320},
        {{inf, 1.0}, true, inf},
        {{1.0, 2.0}, true, nan},
        {{7.0}, false, 7.0},
        {{0.0, 0.0}, false, 0.0},
        {{1.0, 1.0, 1.0, 1.0}, false, 2.0},
    };
    for (const auto& c : cases) {
        // vector_norm takes the largest magnitude from its caller. Starting from zero is enough
        // because the magnitudes are not negative.
        double max = 0.0;
        for (double x : c.xs) max = std::fmax(max, x);
        EXPECT_TRUE(numeric_fixture::same_double(py::vector_norm(c.xs, max, c.any_nan), c.want))
            << c.xs.size() << " magnitudes, largest " << max;
    }
}

} // namespace
