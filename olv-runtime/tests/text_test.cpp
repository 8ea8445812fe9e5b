/*
 * Pins down the text of runtime values: the repr form, the str form and the decimal digits of big
 * integers. Tables of a value and its expected text run through check_repr, while quoting, complex
 * parts and digit counts are also checked on the narrower functions directly. One test builds
 * containers that hold themselves and must empty them again before it ends.
 */
#include "py/text.hpp"

#include "pympf.hpp"
#include "pyre/pyre.hpp"
#include "sym.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using py::Value;

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::nan("");

// GMP computes the power exactly, so borders such as 10**4300 are built without rounding. Both
// arguments are unsigned; callers negate the result for a negative number.
mpz_class pow_of(unsigned long base, unsigned long exponent) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), base, exponent);
    return z;
}

struct TextCase {
    Value value;
    std::string repr;
};

void check_repr(const std::vector<TextCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(py::repr_text(c.value), c.repr);
}

// GMP's two-argument constructor does not reduce mpq_class(6, 3), so the row expecting Fraction(2,
// 1) holds only if the runtime reduces it.
TEST(Repr, Scalars) {
    check_repr({
        {py::none(), "None"},
        {py::boolean(true), "True"},
        {py::boolean(false), "False"},
        {py::integer(0), "0"},
        {py::integer(-42), "-42"},
        {py::integer(INT64_MIN), "-9223372036854775808"},
        {py::value_from_bigint(pow_of(2, 64)), "18446744073709551616"},
        {py::real(1e16), "1e+16"},
        {py::real(2.0), "2.0"},
        {py::real(-0.0), "-0.0"},
        {py::new_fraction(mpq_class(-3, 4)), "Fraction(-3, 4)"},
        {py::new_fraction(mpq_class(6, 3)), "Fraction(2, 1)"},
        {py::new_function([](py::Args) -> py::PyResult { return py::none(); }), "<function>"},
    });
}

// A real part of positive zero is left out together with the parentheses, but a negative zero is
// kept: (0, 1) gives 1j and (-0.0, 1) gives (-0+1j).
TEST(Repr, ComplexNumbers) {
    check_repr({
        {py::complex(0, 1), "1j"},
        {py::complex(0, -0.0), "-0j"},
        {py::complex(0, 0), "0j"},
        {py::complex(-0.0, 1), "(-0+1j)"},
        {py::complex(1, nan_value), "(1+nanj)"},
        {py::complex(nan_value, nan_value), "(nan+nanj)"},
        {py::complex(0, nan_value), "nanj"},
        {py::complex(1.5, 2), "(1.5+2j)"},
        {py::complex(1, -0.0), "(1-0j)"},
        {py::complex(0, -1.5), "-1.5j"},
        {py::complex(-inf, inf), "(-inf+infj)"},
        {py::complex(1e16, 1e-5), "(1e+16+1e-05j)"},
    });
    EXPECT_EQ(py::complex_part_text(2.0), "2");
    EXPECT_EQ(py::complex_part_text(-0.0), "-0");
    EXPECT_EQ(py::complex_part_text(2.5), "2.5");
    EXPECT_EQ(py::complex_part_text(1e16), "1e+16");
    // The exponent form starts at 1e16, so 1e15 is still written with all its 16 digits.
    EXPECT_EQ(py::complex_part_text(1e15), "1000000000000000");
    EXPECT_EQ(py::complex_part_text(-inf), "-inf");
}

// Single quotes are the default. A text with an apostrophe and no double quote switches to double
// quotes; one with both goes back to single quotes and escapes the apostrophe. Non-ASCII
// characters stay as they are.
TEST(Repr, Texts) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "'abc'"},
        {"it's", "\"it's\""},
        {"a'b\"c", "'a\\'b\"c'"},
        {"say \"hi\"", "'say \"hi\"'"},
        {"tab\there", "'tab\\there'"},
        {"line\nfeed\rreturn", "'line\\nfeed\\rreturn'"},
        {"back\\slash", "'back\\\\slash'"},
        {"\x1b[0m", "'\\x1b[0m'"},
        {"\x7f\x01", "'\\x7f\\x01'"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "'caf\xC3\xA9 \xE2\x82\xAC'"},
        {"", "''"},
    };
    for (const auto& [text, repr] : cases) {
        EXPECT_EQ(py::repr_str(text), repr);
        EXPECT_EQ(py::repr_text(py::str(text)), repr);
        EXPECT_EQ(py::str_text(py::str(text)), text);
    }
    // A NUL character inside the text.
    EXPECT_EQ(py::repr_str(std::string_view("a\0b", 3)), "'a\\x00b'");
}

// A Tuple of one needs its trailing comma to differ from a value in parentheses, and the empty Set
// is spelled out because {} is the empty Dict.
TEST(Repr, Containers) {
    check_repr({
        {py::tuple({py::integer(1)}), "(1,)"},
        {py::tuple({}), "()"},
        {py::tuple({py::integer(1), py::str("a")}), "(1, 'a')"},
        {py::new_set({}), "set()"},
        {py::new_set({py::integer(1), py::real(2.5)}), "{1, 2.5}"},
        {py::dict({}), "{}"},
        {py::dict({{py::str("k"), py::list({})}, {py::integer(2), py::none()}}), "{'k': [], 2: None}"},
        {py::list({py::list({py::integer(1)}), py::tuple({py::integer(2)})}), "[[1], (2,)]"},
        {py::list({py::str("a"), py::real(1.0)}), "['a', 1.0]"},
    });
    // Elements keep their repr form even under str, so 'a' stays quoted.
    EXPECT_EQ(py::str_text(py::list({py::str("a"), py::real(1.0)})), "['a', 1.0]");
}

// A container that holds itself is shown with an ellipsis, not followed
// forever.
TEST(Repr, SelfContainingContainers) {
    Value list = py::list({py::integer(1)});
    // The pushed copy shares the List's storage, so the List now holds a reference to itself.
    list.items().push_back(list);
    EXPECT_EQ(py::repr_text(list), "[1, [...]]");

    Value dict = py::dict({});
    dict.entries().emplace_back(py::str("me"), dict);
    EXPECT_EQ(py::repr_text(dict), "{'me': {...}}");

    Value inner = py::list({});
    Value tuple = py::tuple({inner});
    inner.items().push_back(tuple);
    // Printing enters inner and meets the Tuple again there, so the ellipsis carries a Tuple's
    // brackets.
    EXPECT_EQ(py::repr_text(tuple), "([(...)],)");

    // The same list twice side by side is not a cycle.
    Value shared = py::list({py::integer(7)});
    EXPECT_EQ(py::repr_text(py::list({shared, shared})), "[[7], [7]]");
    list.items().clear();  // break the cycles so the storage is released
    dict.entries().clear();
    inner.items().clear();
}

TEST(Str, FractionsAndOtherKinds) {
    EXPECT_EQ(py::str_text(py::new_fraction(mpq_class(6, 3))), "2");
    EXPECT_EQ(py::str_text(py::new_fraction(mpq_class(-1, 3))), "-1/3");
    EXPECT_EQ(py::str_text(py::new_fraction(mpq_class(0, 5))), "0");
    EXPECT_EQ(py::str_text(py::boolean(true)), "True");
    EXPECT_EQ(py::str_text(py::real(2.0)), "2.0");
    // Fractions have no digit limit.
    mpq_class huge(pow_of(10, 5000), mpz_class(3));
    // 10**5000 has 5001 digits and no factor 3, so nothing cancels; "/3" adds the other two
    // characters.
    EXPECT_EQ(py::str_text(py::new_fraction(huge)).size(), 5001u + 2);
}

TEST(Repr, PayloadKinds) {
    auto m = pympf::to_mpf(py::real(0.1));
    ASSERT_TRUE(m);
    EXPECT_EQ(py::repr_text(Value::shared(py::Kind::Mpf, m->get())), "mpf('0.1')");

    EXPECT_EQ(py::repr_text(pysym::sym_value(sym::make_symbol("x"))), "x");
    EXPECT_EQ(py::str_text(pysym::sym_value(sym::make_num(mpq_class(3, 4)))), "3/4");

    // Coefficients run from the constant term upwards: {0, 1} is x, {5/2} is a constant, and an
    // empty vector is the zero polynomial.
    auto poly = [](std::vector<mpq_class> coeffs) {
        auto* p = new sym::Poly;
        p->generator = "x";
        p->coeffs = std::move(coeffs);
        return Value::shared(py::Kind::Poly, p);
    };
    EXPECT_EQ(py::repr_text(poly({})), "Poly(0, x, domain='QQ')");
    EXPECT_EQ(py::repr_text(poly({mpq_class(0), mpq_class(1)})), "Poly(x, x, domain='QQ')");
    EXPECT_EQ(py::repr_text(poly({mpq_class(5, 2)})), "Poly(5/2, x, domain='QQ')");

    EXPECT_EQ(py::regex_repr("a'b"), "re.compile(\"a'b\")");
    EXPECT_EQ(py::regex_repr("\\d+"), "re.compile('\\\\d+')");
    EXPECT_EQ(py::match_repr(2, 3, "b"), "<re.Match object; span=(2, 3), match='b'>");
}

// Patterns show the text they were compiled from; a match's span counts
// characters, not bytes.
TEST(Repr, RegexAndMatch) {
    auto regex = pyre::compile("b|'");
    ASSERT_TRUE(regex.has_value());
    EXPECT_EQ(py::repr_text(*regex), "re.compile(\"b|'\")");
    // The literal is split because \xA9b would be read as one hex escape. The b is character 2 but
    // byte 3, so a byte count would give another span.
    auto match = pyre::run_match(regex->payload<pyre::PyRegex>(), "search", py::str("a\xC3\xA9" "b"), 0);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(py::repr_text(*match), "<re.Match object; span=(2, 3), match='b'>");
}

struct DigitCase {
    const char* name;
    mpz_class value;
    bool within;
};

// The 4300-digit limit around its border, where the bit length alone
// decides and where the digits must be counted.
TEST(BigIntText, DigitLimit) {
    // Numbers of up to 14284 bits lie below 10**4300 and those of 14286 or more lie above it. Only
    // at 14285 bits do both outcomes occur, which is why several rows sit there.
    const DigitCase cases[] = {
        {"10**4299", pow_of(10, 4299), true},
        {"10**4300 - 1", pow_of(10, 4300) - 1, true},  // 14285 bits, 4300 digits
        {"-(10**4300 - 1)", -(pow_of(10, 4300) - 1), true},
        {"10**4300", pow_of(10, 4300), false},         // 14285 bits, 4301 digits
        {"-(10**4300)", -pow_of(10, 4300), false},
        {"2**14284 - 1", pow_of(2, 14284) - 1, true},
        {"2**14284", pow_of(2, 14284), true},  // 14285 bits, 4300 digits
        {"2**14288 - 1", pow_of(2, 14288) - 1, false},
        {"2**14288", pow_of(2, 14288), false},
        {"10**5000", pow_of(10, 5000), false},
    };
    for (const auto& c : cases) {
        auto text = py::bigint_text(c.value);
        EXPECT_EQ(text.has_value(), c.within) << c.name;
        // The predicate and the conversion must agree, whichever sign the number has.
        EXPECT_EQ(py::exceeds_str_digits(c.value), !c.within) << c.name;
        if (text) {
            EXPECT_EQ(*text, c.value.get_str()) << c.name;
        } else {
            EXPECT_EQ(text.error().message,
                      "Exceeds the limit (4300 digits) for integer string conversion; use "
                      "sys.set_int_max_str_digits() to increase the limit");
        }
    }
    // These forms return plain text, so a refused number shows its bit length instead of an error.
    // The sign does not appear.
    EXPECT_EQ(py::repr_text(py::value_from_bigint(pow_of(10, 4300))), "<int of 14285 bits>");
    EXPECT_EQ(py::str_text(py::value_from_bigint(-pow_of(10, 4300))), "<int of 14285 bits>");
    EXPECT_EQ(py::repr_text(py::value_from_bigint(pow_of(10, 4299))).size(), 4300u);
}

} // namespace
