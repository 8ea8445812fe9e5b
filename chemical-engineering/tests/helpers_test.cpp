/*
 * Exercises the procedure helpers through runtime values: rounding to twelve significant digits,
 * the residual of two results, error formatting, input validators, bisection, integer ranges and
 * the constant tables. Most tests are tables whose rows hold an input, often wrapped in a closure,
 * and the exact result expected; a loop runs the rows and puts the row's name or input in the
 * failure message. Results arrive as PyResult, either a value or an error, so tests check which
 * one they hold before reading it. Floating-point answers are compared exactly, without a
 * tolerance, because the helpers are meant to reproduce Python's doubles.
 */
#include "olv/model/procedures/constants.hpp"
#include "olv/model/procedures/helpers.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <thread>

namespace {

using py::PyResult;
using py::Value;

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// Failure text for assertions. A successful result is shown just as "value", since callers stream
// this mainly to reveal an unexpected error.
std::string show(const PyResult& r) {
    if (!r) return "error " + procedures::fmt_error_debug(r.error());
    return "value";
}

// Uses EXPECT, not ASSERT, because gtest's fatal assertions need a function returning void. On an
// error or a value that is not a Float, the failure is recorded and -12345.0 is returned, so the
// caller carries on without reading a missing value. An Int is not converted: it fails here too.
double as_double(const PyResult& r) {
    EXPECT_TRUE(r.has_value()) << show(r);
    EXPECT_TRUE(r && r->is(py::Kind::Float));
    return r && r->is(py::Kind::Float) ? r->as_float() : -12345.0;
}

// Same double, bit for bit apart from NaN payloads.
void expect_same_double(double expected, double actual, const std::string& what) {
    // NaN is unequal to itself, so the equality below could not accept an expected NaN.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << ": got " << actual;
    } else {
        EXPECT_EQ(expected, actual) << what;
        // 0.0 == -0.0 holds, so the sign has to be compared on its own to tell the two zeros
        // apart.
        EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << what;
    }
}

// Wraps a C++ callable as a runtime function value for bisect to call. Called without arguments it
// passes None on, and arguments after the first are ignored. The callable is copied, but whatever
// it captured by reference must outlive the returned value.
Value function(std::function<PyResult(const Value&)> f) {
    return py::new_function([f](py::Args args) { return f(args.empty() ? py::none() : args[0]); });
}

// --- round_value and round_outputs ---------------------------------------

TEST(RoundValue, LeavesNonFloatsAndNonFiniteValuesAlone) {
    // NaN is left out of this list and checked after the loop, because the equality test used here
    // would reject it.
    const Value kept[] = {py::boolean(true), py::integer(7), py::str("text"),
                          py::none(),        py::real(inf),  py::real(-inf)};
    for (const Value& v : kept) {
        PyResult r = procedures::round_value(v);
        ASSERT_TRUE(r) << show(r);
        // Equality follows Python, where True equals 1, so the kind is compared as well to catch a
        // Bool that came back as an Int.
        EXPECT_EQ(r->kind(), v.kind());
        EXPECT_TRUE(py::op_eq(*r, v)) << py::kind_name(v.kind());
    }
    PyResult r = procedures::round_value(py::real(nan));
    ASSERT_TRUE(r && r->is(py::Kind::Float));
    EXPECT_TRUE(std::isnan(r->as_float()));
}

TEST(RoundValue, NegativeZeroBecomesPositiveZero) {
    expect_same_double(0.0, as_double(procedures::round_value(py::real(-0.0))), "-0.0");
}

TEST(RoundValue, TupleBecomesListOfRoundedElements) {
    // 1/3 keeps twelve threes, while the Int 2 must come back as an Int and not as 2.0.
    PyResult r = procedures::round_value(py::tuple({py::real(1.0 / 3.0), py::integer(2)}));
    ASSERT_TRUE(r && r->is(py::Kind::List)) << show(r);
    ASSERT_EQ(r->items().size(), 2u);
    EXPECT_EQ(r->items()[0].as_float(), 0.333333333333);
    EXPECT_TRUE(r->items()[1].is(py::Kind::Int));
    EXPECT_EQ(r->items()[1].as_int(), 2);
}

TEST(RoundValue, ComplexRoundsEachPart) {
    PyResult r = procedures::round_value(py::complex(1.0 / 3.0, -2.0 / 3.0));
    ASSERT_TRUE(r && r->is(py::Kind::Complex)) << show(r);
    EXPECT_EQ(r->re(), 0.333333333333);
    EXPECT_EQ(r->im(), -0.666666666667);
}

TEST(RoundValue, DictIsNotANumber) {
    PyResult r = procedures::round_value(py::dict({}));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, py::ErrorKind::Type);
}

// Fixture cases from CPython: float(format(x, ".12g")) + 0.0 and the
// relative residual of two doubles.
TEST(RoundValue, AgreesWithPythonOnFixture) {
    // A fixture line is either "round x expected" or "residual x y expected". Lines that start
    // with another word are skipped.
    std::ifstream in(std::string(OLV_TEST_DATA) + "/rounding_cases.txt");
    ASSERT_TRUE(in) << "missing rounding_cases.txt";
    std::string line;
    int rounds = 0, residuals = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string what, a, b, c;
        fields >> what >> a >> b;
        if (what == "round") {
            // strtod also reads hexadecimal floats, "inf" and "nan", which stream extraction into
            // a double does not do reliably. The fields are therefore taken as strings first.
            const double x = std::strtod(a.c_str(), nullptr);
            expect_same_double(std::strtod(b.c_str(), nullptr), as_double(procedures::round_value(py::real(x))), line);
            ++rounds;
        } else if (what == "residual") {
            fields >> c;
            const double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr);
            expect_same_double(std::strtod(c.c_str(), nullptr),
                               as_double(procedures::residual(py::real(x), py::real(y))), line);
            ++residuals;
        }
    }
    // Minimum counts keep a truncated or emptied fixture from passing merely because the loop had
    // nothing to compare.
    EXPECT_GT(rounds, 200);
    EXPECT_GT(residuals, 100);
}

// The rounding without text must give the text's double bit for bit: over
// random bit patterns of every magnitude, and over numbers built to sit on or
// next to a twelve-digit half, a power of ten, or the ends of the exact powers.
TEST(RoundValue, TwelveDigitsWithoutTextAgreeWithTheText) {
    // A fixed seed makes a disagreement reproducible from run to run with the same standard
    // library.
    std::mt19937_64 random(20261213);
    std::vector<double> xs;
    for (int i = 0; i < 200000; ++i) {
        double x;
        const std::uint64_t bits = random();
        // Copying raw bits spreads the samples evenly over the exponents, subnormals included,
        // which a uniform real distribution would hardly ever reach. About one pattern in 2048 is
        // an infinity or NaN and is dropped.
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x)) xs.push_back(x);
    }
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    // These decades get extra samples, since random bit patterns spread over the whole exponent
    // range put few values in them.
    std::uniform_int_distribution<int> decade(-15, 36);
    for (int i = 0; i < 200000; ++i) xs.push_back(unit(random) * std::pow(10.0, decade(random)));
    // Halves: 11 digits then a 5, and its neighbours one ulp away.
    for (int i = 0; i < 50000; ++i) {
        // The draw runs from 100000000000 to 999999999999, so the appended 5 is the thirteenth
        // digit and lies halfway between two twelve-digit results. With digits 123456789012 and
        // exponent 0 the text is 1234567890125, which a double holds exactly: a true tie. With
        // many other exponents the nearest double falls slightly to one side of the half.
        const std::uint64_t digits = 100000000000ULL + random() % 900000000000ULL;
        const std::string text = std::to_string(digits) + "5e" + std::to_string(decade(random));
        const double x = std::strtod(text.c_str(), nullptr);
        // The two neighbours must round to opposite sides of the half, and -x checks that the sign
        // does not change the choice.
        xs.insert(xs.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300), -x});
    }
    // Powers of ten and values just below them test the carry: the three factors lie at and on
    // both sides of the point where twelve nines round up to the next power, which also changes
    // the decimal exponent.
    for (int e = -40; e <= 40; ++e) {
        const double x = std::pow(10.0, e);
        for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300), x * 0.9999999999995, x * 0.99999999999949,
                         x * 0.99999999999951})
            xs.insert(xs.end(), {y, -y});
    }
    int disagreements = 0;
    for (double x : xs) {
        const double fast = procedures::round_12_digits(x), text = procedures::round_12_digits_by_text(x);
        // Comparing bytes also tells -0.0 from 0.0. Every disagreement is counted, but only the
        // first ten are printed, so a broken rounding does not flood the log with some 600,000
        // lines.
        if (std::memcmp(&fast, &text, sizeof fast) != 0 && ++disagreements <= 10)
            ADD_FAILURE() << std::hexfloat << x << ": " << fast << " against " << text;
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(RoundOutputs, KeepsKeyOrderAndLeavesArgumentUnchanged) {
    // "z" stands before "a" so that a result sorted by key would fail the order checks below.
    Value d = py::dict({{py::str("z"), py::real(2.0 / 3.0)}, {py::str("a"), py::integer(3)}});
    PyResult r = procedures::round_outputs(d);
    ASSERT_TRUE(r && r->is(py::Kind::Dict)) << show(r);
    EXPECT_FALSE(r->same_object(d));
    ASSERT_EQ(r->entries().size(), 2u);
    EXPECT_EQ(r->entries()[0].first.as_str(), "z");
    EXPECT_EQ(r->entries()[0].second.as_float(), 0.666666666667);
    EXPECT_EQ(r->entries()[1].first.as_str(), "a");
    // The original must still hold the unrounded 2/3, which shows that the rounding went into a
    // new Dict.
    EXPECT_EQ(d.entries()[0].second.as_float(), 2.0 / 3.0);

    PyResult empty = procedures::round_outputs(py::dict({}));
    ASSERT_TRUE(empty && empty->is(py::Kind::Dict));
    EXPECT_TRUE(empty->entries().empty());

    // Handed over, a Dict nothing else holds is rounded in place; one still
    // held elsewhere is copied, so its other holder sees no change.
    PyResult fresh = procedures::round_outputs(py::dict({{py::str("x"), py::real(1.0 / 3.0)}}));
    ASSERT_TRUE(fresh && fresh->is(py::Kind::Dict)) << show(fresh);
    EXPECT_EQ(fresh->entries()[0].second.as_float(), 0.333333333333);
    // Value(d) is a temporary like the Dict above, but d still refers to the same object, so
    // rounding in place would change d.
    PyResult shared = procedures::round_outputs(Value(d));
    ASSERT_TRUE(shared && shared->is(py::Kind::Dict)) << show(shared);
    EXPECT_FALSE(shared->same_object(d));
    EXPECT_EQ(shared->entries()[0].second.as_float(), 0.666666666667);
    EXPECT_EQ(d.entries()[0].second.as_float(), 2.0 / 3.0);
}

TEST(RoundOutputs, RefusesWhatCannotBeRounded) {
    EXPECT_FALSE(procedures::round_outputs(py::list({}))); // no items()
    // A Dict is accepted at the top level but not as an output's value, where round_value refuses
    // it.
    PyResult r = procedures::round_outputs(py::dict({{py::str("x"), py::dict({})}}));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, py::ErrorKind::Type);
}

// --- residual -------------------------------------------------------------

struct ResidualCase {
    const char* name;
    // Operands are built when the loop calls these, so a row holds recipes rather than live
    // values.
    std::function<Value()> first;
    std::function<Value()> second;
    double expected;
};

TEST(Residual, Table) {
    auto f = [](double x) { return [x] { return py::real(x); }; };
    // For numbers the residual is the difference over the larger magnitude: 2.0 against 2.5 gives
    // 0.5 / 2.5 = 0.2. Two numbers both below 1e-15 count as equal, but 0.0 against exactly 1e-15
    // is not below that floor and gives 1e-15 / 1e-15 = 1. Pairs that cannot be compared give
    // infinity, not an error.
    const ResidualCase cases[] = {
        {"relative difference", f(2.0), f(2.5), 0.2},
        {"int against float", [] { return py::integer(5); }, f(5.0), 0.0},
        {"both below the floor", f(1e-16), f(-1e-16), 0.0},
        {"floor is strict", f(0.0), f(1e-15), 1.0},
        {"lists of different length",
         [] {
             // The shared elements agree, yet the lengths 2 and 3 alone make the residual
             // infinite.
             return py::list({py::real(1), py::real(2)});
         },
         [] {
             return py::list({py::real(1), py::real(2), py::real(3)});
         },
         inf},
        {"list against tuple",
         [] {
             // A list and a tuple are compared element by element; the container's kind does not
             // count.
             return py::list({py::real(1), py::real(2)});
         },
         [] {
             return py::tuple({py::real(1), py::real(2)});
         },
         0.0},
        {"empty lists", [] { return py::list({}); }, [] { return py::list({}); }, 0.0},
        {"list against number", [] { return py::list({py::real(1)}); }, f(1.0), inf},
        {"largest element residual",
         [] {
             // The element residuals are 0 and 0.5 / 2.5 = 0.2, and the largest is the answer.
             return py::list({py::real(1), py::real(2)});
         },
         [] {
             return py::list({py::real(1), py::real(2.5)});
         },
         0.2},
        {"NaN first in a list wins",
         [] {
             // This follows Python's max, which replaces its candidate only when a later one
             // compares greater. The second pair gives 0.5, but 0.5 > NaN is false, so the leading
             // NaN stays.
             return py::list({py::real(nan), py::real(1)});
         },
         [] {
             return py::list({py::real(nan), py::real(2)});
         },
         nan},
        {"NaN later in a list is passed over",
         [] {
             // The same rule in the other order: the first pair gives 0.0, and NaN > 0.0 is false,
             // so the NaN never takes its place.
             return py::list({py::real(1), py::real(nan)});
         },
         [] {
             return py::list({py::real(1), py::real(nan)});
         },
         0.0},
        {"equal texts", [] { return py::str("a"); }, [] { return py::str("a"); }, 0.0},
        {"different texts", [] { return py::str("a"); }, [] { return py::str("b"); }, inf},
        {"True equals 1", [] { return py::boolean(true); }, [] { return py::integer(1); }, 0.0},
        {"None and None", [] { return py::none(); }, [] { return py::none(); }, inf},
        {"complex", [] { return py::complex(1, 1); }, [] { return py::complex(1, 1); }, inf},
        {"NaN and NaN", f(nan), f(nan), nan},
        {"infinity and infinity", f(inf), f(inf), nan},
    };
    for (const ResidualCase& c : cases)
        expect_same_double(c.expected, as_double(procedures::residual(c.first(), c.second())), c.name);
}

TEST(Residual, IntegerBeyondDoubleRangeIsAnError) {
    // 2 to the power 2000 is far above the largest double, just under 2 to the power 1024, so the
    // Int cannot be converted and the error must come through instead of an infinity.
    Value huge = py::value_from_bigint(mpz_class(1) << 2000);
    PyResult r = procedures::residual(huge, py::real(1.0));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, py::ErrorKind::Overflow);
}

// --- fmt_error_debug ------------------------------------------------------

TEST(FmtErrorDebug, Table) {
    struct Case {
        py::PyError error;
        std::string expected;
    };
    const Case cases[] = {
        {py::zero_division(), "ZeroDivision"},
        {py::overflow_error(), "Overflow"},
        {py::index_error(), "Index"},
        {py::value_error("no root in the interval"), "Value(\"no root in the interval\")"},
        {py::unsupported("work limit"), "Unsupported(\"work limit\")"},
        {py::type_error("a number is required"), "Type(\"a number is required\")"},
        {py::key_error("'torr'"), "Key(\"'torr'\")"},
        {py::other_error(""), "Other(\"\")"},
        {py::value_error("a\"b\\c"), "Value(\"a\\\"b\\\\c\")"},
        {py::value_error(std::string("t\tr\rn\nz\0", 8)), "Value(\"t\\tr\\rn\\nz\\0\")"},
        {py::value_error("\x01\x7f"), "Value(\"\\u{1}\\u{7f}\")"},
        {py::value_error("caf\u00e9 \u03b1 \u2212"), "Value(\"caf\u00e9 \u03b1 \u2212\")"},
        {py::value_error("a\u00a0b\u2028c\u200bd"), "Value(\"a\\u{a0}b\\u{2028}c\\u{200b}d\")"},
    };
    for (const Case& c : cases) EXPECT_EQ(procedures::fmt_error_debug(c.error), c.expected);
}

// --- validators -----------------------------------------------------------

struct RefusalCase {
    const char* name;
    std::function<PyResult()> check;
    const char* refusal; // nullptr: the check passes
};

// An ASSERT leaves this function at once, so the first row with the wrong outcome hides the rows
// after it; a wrong kind or message lets the loop go on.
void run_refusals(std::span<const RefusalCase> cases) {
    for (const RefusalCase& c : cases) {
        PyResult r = c.check();
        if (!c.refusal) {
            ASSERT_TRUE(r) << c.name << ": " << show(r);
            EXPECT_TRUE(r->is_none()) << c.name;
        } else {
            ASSERT_FALSE(r) << c.name << " passed";
            // A refusal is a Value error. Another kind would mean that the check itself broke
            // down, which RuntimeErrorsAreNotRefusals covers.
            EXPECT_EQ(r.error().kind, py::ErrorKind::Value) << c.name;
            EXPECT_EQ(r.error().message, c.refusal) << c.name;
        }
    }
}

TEST(Validators, RequireAndPerElementChecks) {
    const char* positive = "the volume V and flow q must be a positive number";
    const char* nonnegative = "the concentrations and time must be zero or positive";
    const char* finite = "every input must be a finite number";
    // The first number passed is 10.0 in each row, so the second alone decides. Both are captured
    // by value because the check runs later, inside run_refusals.
    auto pos = [](Value a, Value b) {
        return [a, b] { return procedures::require_positive("the volume V and flow q", {a, b}); };
    };
    // require goes by Python truth: an empty list is false, but [0] is true because it has an
    // element. Its message is converted as by str(), so 42 becomes "42". The numeric checks refuse
    // a Bool although Python counts it as an integer, and do not parse the text "3".
    const RefusalCase cases[] = {
        {"require 0", [] { return procedures::require(py::integer(0), py::str("no")); }, "no"},
        {"require []", [] { return procedures::require(py::list({}), py::str("empty")); }, "empty"},
        {"require [0]", [] { return procedures::require(py::list({py::integer(0)}), py::str("x")); }, nullptr},
        {"require message str()", [] { return procedures::require(py::none(), py::integer(42)); }, "42"},
        {"positive zero", pos(py::real(10.0), py::real(0.0)), positive},
        {"positive negative", pos(py::real(10.0), py::real(-1.0)), positive},
        {"positive NaN", pos(py::real(10.0), py::real(nan)), positive},
        {"positive inf", pos(py::real(10.0), py::real(inf)), positive},
        {"positive Bool", pos(py::real(10.0), py::boolean(true)), positive},
        {"positive None", pos(py::real(10.0), py::none()), positive},
        {"positive Str", pos(py::real(10.0), py::str("3")), positive},
        {"positive Int counts", pos(py::real(10.0), py::integer(3)), nullptr},
        {"positive empty", [] { return procedures::require_positive("x", {}); }, nullptr},
        {"positive on a List",
         [] {
             // This form takes its label and its numbers as runtime values, as a procedure would
             // pass them. One bad element is enough to refuse the list.
             return procedures::require_positive(py::str("v"), py::list({py::real(1), py::real(-2)}));
         },
         "v must be a positive number"},
        {"nonnegative zeros",
         [] {
             // -0.0 passes because it is not less than zero.
             return procedures::require_nonnegative("the concentrations and time",
                                                    {py::real(0.0), py::real(-0.0), py::integer(0)});
         },
         nullptr},
        {"nonnegative tiny negative",
         [] {
             // There is no tolerance below zero: even -1e-300 is refused.
             return procedures::require_nonnegative("the concentrations and time", {py::real(0), py::real(-1e-300)});
         },
         nonnegative},
        {"finite Int and Float",
         [] {
             return procedures::require_finite({py::integer(1), py::real(-2.5)});
         },
         nullptr},
        {"finite inf",
         [] {
             return procedures::require_finite({py::real(1), py::real(-inf)});
         },
         finite},
        {"finite Bool", [] { return procedures::require_finite({py::boolean(false)}); }, finite},
    };
    run_refusals(cases);
}

TEST(Validators, FractionsAndCompositions) {
    const char* conversion = "the conversion X must be a fraction between 0 and 1";
    const char* finite = "every input must be a finite number";
    // The two flags open the lower and the upper end. With false, true the value 0 passes and 1 is
    // refused; eps below uses true, true, so 0 is refused as well.
    auto x = [](Value v) { return [v] { return procedures::require_fraction("the conversion X", v, false, true); }; };
    auto eps = [](double v) { return [v] { return procedures::require_fraction("eps", py::real(v), true, true); }; };
    auto w = [](std::initializer_list<double> values) {
        // The values are copied into a list now, because the array behind an initializer_list is
        // gone by the time the returned check runs.
        std::vector<Value> items;
        for (double v : values) items.push_back(py::real(v));
        Value list = py::new_list(std::move(items));
        return [list] { return procedures::check_fractions("w", list, 1e-6); };
    };
    // Finiteness is checked before the range, so NaN gets the "finite number" message from
    // require_fraction. In check_fractions the range comes before the sum: 1.2 and -0.2 add up to
    // 1 but are refused for their range. 0.5 + 0.5000005 misses 1 by 5e-7, inside the 1e-6
    // tolerance, while an empty list sums to 0. The range has a slack of its own, which admits an
    // excess of 4e-16 but not 2e-15.
    const RefusalCase cases[] = {
        {"X 0", x(py::real(0.0)), nullptr},
        {"X 0.999", x(py::real(0.999)), nullptr},
        {"X Int 0", x(py::integer(0)), nullptr},
        {"X 1 (open)", x(py::real(1.0)), conversion},
        {"X Int 1 (open)", x(py::integer(1)), conversion},
        {"X -0.1", x(py::real(-0.1)), conversion},
        {"X NaN", x(py::real(nan)), finite},
        {"X Bool", x(py::boolean(false)), finite},
        {"eps 0 (open)", eps(0.0), "eps must be a fraction between 0 and 1"},
        {"eps 0.4", eps(0.4), nullptr},
        {"closed upper 1", [] { return procedures::require_fraction("q", py::real(1.0), false, false); }, nullptr},
        {"w halves", w({0.5, 0.5}), nullptr},
        {"w within tolerance", w({0.5, 0.5000005}), nullptr},
        {"w sum", w({0.6, 0.5}), "w: the fractions must sum to 1"},
        {"w range before sum", w({1.2, -0.2}), "w: every fraction must lie between 0 and 1"},
        {"w range slack", w({1.0000000000000004, 0.0}), nullptr},
        {"w just beyond slack", w({1.000000000000002, 0.0}), "w: every fraction must lie between 0 and 1"},
        {"w NaN", w({nan, 1.0}), "w: every fraction must lie between 0 and 1"},
        {"w empty", w({}), "w: the fractions must sum to 1"},
    };
    run_refusals(cases);
}

TEST(Validators, RuntimeErrorsAreNotRefusals) {
    // A Float where an iterable is expected is a mistake in the call, so it gives a Type error and
    // not the wording of a refusal.
    PyResult not_iterable = procedures::require_positive(py::str("x"), py::real(1.0));
    ASSERT_FALSE(not_iterable);
    EXPECT_EQ(not_iterable.error(), py::type_error("object is not iterable"));

    PyResult not_number = procedures::check_fractions("w", py::list({py::str("a")}), 1e-6);
    ASSERT_FALSE(not_number);
    EXPECT_EQ(not_number.error(), py::type_error("a number is required"));
}

// --- bisect and int_range -------------------------------------------------

struct BisectCase {
    const char* name;
    std::function<PyResult(const Value&)> f;
    Value lo, hi;
    // The most halvings allowed; bisect may stop sooner.
    std::int64_t n;
    double expected;
    int calls; // evaluations of f
};

TEST(Bisect, Table) {
    auto minus = [](double c) { return [c](const Value& x) { return py::op_sub(x, py::real(c)); }; };
    auto square_minus_two = [](const Value& x) -> PyResult { return py::op_sub(TRY(py::op_mul(x, x)), py::real(2.0)); };
    // Calls are the two ends plus one per midpoint tried. With no halving on [0, 3] the answer is
    // the untested midpoint 1.5 after 2 calls; with one, f(1.5) is negative, the bracket becomes
    // [1.5, 3] and the answer is 2.25 after 3 calls. For 1e-300 the bracket shrinks to [0, 2^-499]
    // in 500 halvings, so the midpoint 2^-500, about 3.05e-151, comes back after 502 calls.
    const BisectCase cases[] = {
        {"x - 2", minus(2.0), py::real(0.0), py::real(3.0), 500, 2.0, 54},
        {"x - 2 reversed", minus(2.0), py::real(3.0), py::real(0.0), 500, 2.0, 54},
        {"x*x - 2 stops when the bracket cannot shrink", square_minus_two, py::real(0.0), py::real(3.0), 500,
         1.414213562373095, 56},
        {"x - 1e-300 uses every halving", minus(1e-300), py::real(-1.0), py::real(1.0), 500, 3.054936363499605e-151,
         502},
        {"x - 1.5 at the first midpoint", minus(1.5), py::real(0.0), py::real(3.0), 500, 1.5, 3},
        {"x - 1", minus(1.0), py::real(0.0), py::real(3.0), 500, 1.0, 55},
        {"no halving", minus(2.0), py::real(0.0), py::real(3.0), 0, 1.5, 2},
        {"one halving", minus(2.0), py::real(0.0), py::real(3.0), 1, 2.25, 3},
    };
    for (const BisectCase& c : cases) {
        int calls = 0;
        // Capturing by reference is fine here because f is used only within this pass of the loop,
        // while calls and c are alive.
        Value f = function([&](const Value& x) {
            ++calls;
            return c.f(x);
        });
        PyResult r = procedures::bisect(f, c.lo, c.hi, py::integer(c.n));
        EXPECT_EQ(as_double(r), c.expected) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST(Bisect, ExactRootAtAnEndIsReturnedAsGiven) {
    Value identity = function([](const Value& x) { return PyResult(x); });
    // A root at an end comes back as the caller's own Int 0, not as the Float that a midpoint
    // would give.
    PyResult at_lo = procedures::bisect(identity, py::integer(0), py::integer(5), py::integer(500));
    ASSERT_TRUE(at_lo && at_lo->is(py::Kind::Int));
    EXPECT_EQ(at_lo->as_int(), 0);

    Value minus_five = function([](const Value& x) { return py::op_sub(x, py::integer(5)); });
    // f(0) is -5 and f(5) is 0, so the upper end is the one returned.
    PyResult at_hi = procedures::bisect(minus_five, py::integer(0), py::integer(5), py::integer(500));
    ASSERT_TRUE(at_hi && at_hi->is(py::Kind::Int));
    EXPECT_EQ(at_hi->as_int(), 5);
}

TEST(Bisect, Failures) {
    // x*x + 1 is 2 at both ends, so there is no change of sign.
    Value no_root =
        function([](const Value& x) -> PyResult { return py::op_add(TRY(py::op_mul(x, x)), py::real(1.0)); });
    EXPECT_EQ(procedures::bisect(no_root, py::real(-1.0), py::real(1.0), py::integer(500)).error(),
              py::value_error("no root in the interval"));
    // x - 10 is negative at both ends, -10 and -7: the root exists but lies outside the bracket.
    Value far = function([](const Value& x) { return py::op_sub(x, py::real(10.0)); });
    EXPECT_EQ(procedures::bisect(far, py::real(0.0), py::real(3.0), py::integer(500)).error(),
              py::value_error("no root in the interval"));
    // A bad bracket is reported before a bad halving count.
    EXPECT_EQ(procedures::bisect(far, py::real(0.0), py::real(3.0), py::real(500.0)).error(),
              py::value_error("no root in the interval"));
    // This bracket is good, so the count is reached, and the Float 500.0 is refused although it is
    // a whole number.
    Value ok = function([](const Value& x) { return py::op_sub(x, py::real(2.0)); });
    EXPECT_EQ(procedures::bisect(ok, py::real(0.0), py::real(3.0), py::real(500.0)).error(),
              py::type_error("an integer is required"));

    EXPECT_EQ(procedures::bisect(py::real(1.0), py::real(0.0), py::real(3.0), py::integer(500)).error(),
              py::type_error("object is not callable"));

    // An error raised by the function must come back unchanged and stop the search at the first
    // evaluation, before the other end is tried.
    int calls = 0;
    Value refuses = function([&](const Value&) -> PyResult {
        ++calls;
        return std::unexpected(py::value_error("the temperature must be positive"));
    });
    EXPECT_EQ(procedures::bisect(refuses, py::real(0.0), py::real(3.0), py::integer(500)).error(),
              py::value_error("the temperature must be positive"));
    EXPECT_EQ(calls, 1);
}

TEST(IntRange, Table) {
    struct Case {
        std::int64_t start, stop, step;
        std::vector<std::int64_t> expected;
    };
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // The stop is excluded, and a step pointing away from it gives nothing. A zero step also gives
    // an empty range, where Python's range would raise an error. In the last row, max - 1 + 5 does
    // not fit in 64 bits, so the loop must end without forming that sum.
    const Case cases[] = {
        {0, 3, 1, {0, 1, 2}},         {2, 2, 1, {}}, {3, 0, 1, {}},
        {3, 0, -1, {3, 2, 1}},        {0, 3, 0, {}}, {0, 7, 3, {0, 3, 6}},
        {max - 1, max, 5, {max - 1}}, // the step past the end leaves 64 bits
    };
    for (const Case& c : cases) {
        std::vector<Value> values = procedures::int_range(c.start, c.stop, c.step);
        std::vector<std::int64_t> got;
        for (const Value& v : values) {
            EXPECT_TRUE(v.is(py::Kind::Int));
            got.push_back(v.as_int());
        }
        EXPECT_EQ(got, c.expected) << c.start << ", " << c.stop << ", " << c.step;
    }
}

// --- constants ------------------------------------------------------------

double unit_factor(const PyResult& table, const char* unit) {
    EXPECT_TRUE(table);
    return as_double(py::get_item(*table, py::str(unit)));
}

TEST(Constants, Values) {
    EXPECT_EQ(as_double(procedures::gas_constant()), 8.31446261815324);
    EXPECT_EQ(as_double(procedures::air_nitrogen_ratio()), 79.0 / 21.0);
    // The same ratio pinned as a literal, so the quotient above is not the only witness.
    EXPECT_EQ(as_double(procedures::air_nitrogen_ratio()), 3.761904761904762);
    EXPECT_EQ(as_double(procedures::gravity()), 9.80665);

    const PyResult pressure = procedures::pressure_units();
    EXPECT_EQ(unit_factor(pressure, "psi"), 6894.757293168361);
    // Multiplying through the runtime checks the factor as a procedure uses it: 14.7 psi is about
    // 101352.93 Pa, close to the 101325 of one atm but not equal to it.
    EXPECT_EQ(as_double(py::op_mul(py::real(14.7), py::real(unit_factor(pressure, "psi")))), 101352.9322095749);
    EXPECT_EQ(unit_factor(pressure, "atm"), 101325.0);
    EXPECT_EQ(unit_factor(pressure, "bar"), 100000.0);
    EXPECT_EQ(unit_factor(procedures::time_units(), "min"), 60.0);
    EXPECT_EQ(unit_factor(procedures::time_units(), "h"), 3600.0);

    // An unknown unit must raise a Key error rather than fall back to some factor.
    PyResult torr = py::get_item(*pressure, py::str("torr"));
    ASSERT_FALSE(torr);
    EXPECT_EQ(torr.error().kind, py::ErrorKind::Key);
}

TEST(Constants, KeysInDeclaredChoiceOrder) {
    // Lists the keys in stored order without sorting, so a reordered table fails the comparisons
    // below.
    auto keys = [](const PyResult& table) {
        std::vector<std::string> out;
        for (const auto& entry : table->entries()) out.push_back(entry.first.as_str());
        return out;
    };
    EXPECT_EQ(keys(procedures::time_units()), (std::vector<std::string>{"s", "min", "h"}));
    EXPECT_EQ(keys(procedures::pressure_units()), (std::vector<std::string>{"Pa", "kPa", "MPa", "bar", "atm", "psi"}));
}

TEST(Constants, OneTablePerThread) {
    // Two calls on one thread must share a single Dict, not build equal copies.
    const PyResult a = procedures::pressure_units();
    const PyResult b = procedures::pressure_units();
    EXPECT_TRUE(a->same_object(*b));

    // The thread is joined at once, so a outlives the reference captured here and this thread does
    // not touch it meanwhile.
    std::thread([&] {
        // Values may not cross threads; compare by content here and let the
        // other thread's dict die with it.
        PyResult mine = procedures::pressure_units();
        // Since a is still held, its object cannot have been freed and its address reused, so a
        // difference here proves that there are two tables.
        EXPECT_FALSE(mine->object() == a->object());
        EXPECT_EQ(mine->entries().size(), a->entries().size());
        for (std::size_t i = 0; i < mine->entries().size(); ++i) {
            EXPECT_EQ(mine->entries()[i].first.as_str(), a->entries()[i].first.as_str());
            EXPECT_EQ(mine->entries()[i].second.as_float(), a->entries()[i].second.as_float());
        }
    }).join();
}

} // namespace
