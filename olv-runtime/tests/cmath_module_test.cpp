// cmath.NAME(z) over runtime values: CPython's values and error kinds on
// finite arguments, the refusal of infinite and NaN parts, the order of the
// checks, and the arguments of real kinds.
#include "olv/runtime/pymath/pymath.hpp"

#include "olv/runtime/py/value.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

namespace {

using py::ErrorKind;
using py::Kind;
using py::PyResult;
using py::Value;

constexpr double inf = std::numeric_limits<double>::infinity();
// A quiet NaN passes through arithmetic without trapping. It compares unequal to itself, so the
// helpers below test for it with std::isnan or print it as text.
const double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = 3.141592653589793;

// Counts the doubles between a and b. Two NaNs count as equal, whatever their sign or payload, and
// a NaN against a number gives INT64_MAX, which is beyond the tolerance used here.
std::int64_t ulps_apart(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
    // 0.0 and -0.0 compare equal, so the sign is looked at separately: zeros of opposite sign
    // count as 1 apart. A wrong zero sign therefore fails a bit-for-bit match.
    if (a == b) return std::signbit(a) == std::signbit(b) ? 0 : 1;
    // Maps doubles to integers so that neighbouring doubles become neighbouring integers. Raw bits
    // of negative doubles run the other way, hence the subtraction: -0.0 has the bits INT64_MIN
    // and maps to 0, and the smallest negative subnormal maps to -1. The smallest subnormals of
    // either sign are thus 2 apart.
    auto ordered = [](double x) {
        std::int64_t bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? INT64_MIN - bits : bits;
    };
    std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// The %a form loses no bits and shows the sign of a zero, so comparing two such texts compares the
// doubles exactly. The literal texts expected in EdgeCases rely on the C library writing 1.0 as
// 0x1p+0.
std::string hex(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", x);
    return buffer;
}

// An outcome in the words of the kernel table: "domain", "overflow", or the
// two parts (of a Complex, or of polar's Tuple) in hex; other failures and
// kinds by name.
std::string describe(const PyResult& r) {
    if (!r) {
        // The whole error is compared, not just its kind: a value error with another message falls
        // through to debug_text() and so does not pass for "domain".
        if (r.error() == py::value_error("math domain error")) return "domain";
        if (r.error() == py::overflow_error()) return "overflow";
        return r.error().debug_text();
    }
    switch (r->kind()) {
    case Kind::Complex: return hex(r->re()) + " " + hex(r->im());
    case Kind::Float: return hex(r->as_float());
    case Kind::Bool: return r->as_bool() ? "True" : "False";
    case Kind::Tuple:
        // The size is tested before the items are indexed, so a Tuple of another length is
        // reported by the text below and not read out of bounds.
        if (r->items().size() == 2 && r->items()[0].is(Kind::Float) && r->items()[1].is(Kind::Float))
            return hex(r->items()[0].as_float()) + " " + hex(r->items()[1].as_float());
        return "a Tuple of another shape";
    default: return std::string("a ") + py::kind_name(r->kind());
    }
}

// The two parts of a successful result.
bool parts_of(const PyResult& r, double& first, double& second) {
    // On a false return first and second are left unwritten, so a caller has to look at the return
    // value before reading them.
    if (!r) return false;
    if (r->is(Kind::Complex)) {
        first = r->re();
        second = r->im();
        return true;
    }
    if (r->is(Kind::Tuple) && r->items().size() == 2 && r->items()[0].is(Kind::Float) &&
        r->items()[1].is(Kind::Float)) {
        first = r->items()[0].as_float();
        second = r->items()[1].as_float();
        return true;
    }
    return false;
}

// CPython's cmath.polar takes the C library's hypot, where this system uses
// the compensated norm of math.hypot and abs: its modulus may differ in the
// last bits. Every other function agrees with CPython bit for bit on this
// table, so only polar gets a tolerance: within a few ulps.
constexpr std::int64_t modulus_tolerance_ulps = 4;

// With failure set, only failure_kind counts; otherwise only first and second do.
struct Expectation {
    bool failure;
    std::string failure_kind; // "domain" or "overflow"
    double first = 0.0, second = 0.0;
};

// cmath.sin(z) is computed as -i·sinh(iz), and likewise cos, tan, asin and
// atan from cosh, tanh, asinh and atanh; CPython does the same. A table row
// for the hyperbolic function at w = (a, b) is therefore also CPython's
// answer for the circular one at z = (b, -a), for which iz = w.
struct Turned {
    const char* hyperbolic;
    const char* circular;
    bool rotate_result; // the result is (q, -p) of the kernel's (p, q)
};
// cosh needs no rotation because cos(z) = cosh(iz) directly. For the others -i(p + iq) = q - ip,
// which gives (q, -p). A function missing from this list is checked just under its own name.
constexpr Turned turned[] = {
    {"sinh", "sin", true},   {"cosh", "cos", false},  {"tanh", "tan", true},
    {"asinh", "asin", true}, {"atanh", "atan", true},
};

// Runs each table row under its own name, and a row of a listed hyperbolic function a second time
// as the matching circular one. The check lambda sorts outcomes into bitwise matches, tolerated
// differences and failures, and the totals are judged after the loop.
TEST(CmathModule, MatchesCPythonOnFiniteArguments) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/cmath_cases.txt");
    ASSERT_TRUE(in) << "missing cmath_cases.txt";
    std::string line;
    int cases = 0, exact = 0, failures = 0;
    std::map<std::string, int> inexact_by_name;

    auto check = [&](const std::string& name, double a, double b, const Expectation& want) {
        ++cases;
        PyResult got = pymath::call_cmath(name, Value::complex(a, b));
        bool bitwise, close;
        if (want.failure) {
            // A failure has no near miss: the error either is the expected one or is not, so both
            // flags take the same value.
            bitwise = close = describe(got) == want.failure_kind;
        } else {
            // p and q start uninitialised. ok stands first in both conditions below, so
            // short-circuiting keeps them from being read when the call failed or returned another
            // kind.
            double p, q;
            bool ok = parts_of(got, p, q);
            bitwise = ok && ulps_apart(p, want.first) == 0 && ulps_apart(q, want.second) == 0;
            // The tolerance covers the modulus of polar alone. Its angle still has to match
            // exactly, and a difference in another function counts as a failure.
            close = ok && name == "polar" && ulps_apart(p, want.first) <= modulus_tolerance_ulps &&
                ulps_apart(q, want.second) == 0;
        }
        if (bitwise) {
            ++exact;
            return;
        }
        ++inexact_by_name[name];
        // failures goes up for each mismatch that is not tolerated, but only the first ten are
        // printed, so a broken kernel does not flood the log with thousands of messages.
        if (!close && ++failures <= 10)
            ADD_FAILURE() << "cmath." << name << "(" << hex(a) << ", " << hex(b) << ") = " << describe(got)
                          << ", CPython "
                          << (want.failure ? want.failure_kind : hex(want.first) + " " + hex(want.second));
    };

    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, re, im, first, second;
        fields >> name >> re >> im >> first >> second;
        // strtod reads hexadecimal floats exactly, which extracting a double from a stream is not
        // guaranteed to do. That is why the fields are first read as strings.
        double a = std::strtod(re.c_str(), nullptr);
        double b = std::strtod(im.c_str(), nullptr);
        Expectation want;
        // In a failing row the fourth field holds the error word in place of a number, and the
        // fifth is not used.
        want.failure = first == "domain" || first == "overflow";
        if (want.failure) {
            want.failure_kind = first;
        } else {
            want.first = std::strtod(first.c_str(), nullptr);
            want.second = std::strtod(second.c_str(), nullptr);
        }
        check(name, a, b, want);
        for (const Turned& t : turned) {
            if (name != t.hyperbolic) continue;
            Expectation circular = want;
            // An error is the same for both functions, so just a successful result is rotated. The
            // negation also flips a zero: p = 0.0 makes the expected imaginary part -0.0.
            if (!want.failure && t.rotate_result) {
                circular.first = want.second;
                circular.second = -want.first;
            }
            // A sinh row at (0.5, 1.25) checks sin at (1.25, -0.5). With a = 0.0 the argument gets
            // the imaginary part -0.0, and that sign picks the side of a branch cut.
            check(t.circular, b, -a, circular);
        }
    }
    // Without a lower bound on the count, an empty or truncated table would pass with zero
    // failures.
    EXPECT_GT(cases, 20000);
    EXPECT_EQ(failures, 0);
    // Caps how many results may lean on the polar tolerance: at most 20 in the whole run.
    EXPECT_GE(exact, cases - 20);
    std::printf("cmath: %d of %d cases bit for bit as CPython\n", exact, cases);
    for (const auto& [name, count] : inexact_by_name)
        std::printf("  %s: %d within tolerance only\n", name.c_str(), count);
}

// A few of CPython's values for the circular functions, taken directly
// rather than through the hyperbolic table above.
TEST(CmathModule, CircularFunctionsAsCPython) {
    struct Row {
        const char* name;
        double a, b, re, im;
    };
    const Row rows[] = {
        {"sin", 0.5, -1.25, 0x1.cf8b2abbfa7c9p-1, -0x1.67e392e3c9db5p+0},
        {"sin", -2.0, 3.0, -0x1.24f1a831e7d2ep+3, -0x1.0acf5f2347e22p+2},
        {"sin", 3.0, 0.0, 0x1.210386db6d55bp-3, -0.0},
        {"cos", 0.5, -1.25, 0x1.a84165617a381p+0, 0x1.89376a932144bp-1},
        {"cos", -2.0, 3.0, -0x1.0c22d3cb4c50cp+2, 0x1.237ecb7eefaf3p+3},
        {"cos", 3.0, 0.0, -0x1.fae04be85e5d2p-1, -0.0},
        {"tan", 0.5, -1.25, 0x1.024535465ca0cp-3, -0x1.d03e3bca0c43fp-1},
        {"tan", -2.0, 3.0, 0x1.ed5bbe102970ep-9, 0x1.00d43f269153ep+0},
        {"tan", 3.0, 0.0, -0x1.23ef71254b86fp-3, 0.0},
        {"asin", 0.5, -1.25, 0x1.3b5f77fab7c7fp-2, -0x1.15e85864b70a4p+0},
        {"asin", -2.0, 3.0, -0x1.242c9a0c0f98fp-1, 0x1.fbbf409ccd560p+0},
        {"asin", 3.0, 0.0, 0x1.921fb54442d18p+0, 0x1.c34366179d427p+0},
        {"atan", 0.5, -1.25, 0x1.206600be7bd52p+0, -0x1.6aa6bc1fa7f7ap-1},
        {"atan", -2.0, 3.0, -0x1.68f095fdf593cp+0, 0x1.d5240f0e0e078p-3},
        {"atan", 3.0, 0.0, 0x1.3fc176b7a8560p+0, 0.0},
        {"atan", 0x1.56e1fc2f8f359p-997, -0.0, 0x1.56e1fc2f8f359p-997, -0.0},
    };
    // Comparing texts makes zero signs count, as in cos(3+0i), whose imaginary part is -0.0.
    // EXPECT_EQ on the doubles would accept either zero.
    for (const Row& r : rows)
        EXPECT_EQ(describe(pymath::call_cmath(r.name, Value::complex(r.a, r.b))), hex(r.re) + " " + hex(r.im))
            << "cmath." << r.name << "(" << r.a << ", " << r.b << ")";
}

struct Case {
    const char* what;
    const char* name;
    Value arg;
    std::string expected; // in the words of describe()
};

TEST(CmathModule, EdgeCases) {
    // Integers, reals and booleans enter with imaginary part 0.0, so sqrt(-1) gives +i while an
    // explicit -0.0 gives -i. exp(710) overflows because the largest double is about e^709.78.
    // tan(800i) is i·tanh(800), which rounds to i, though sin and cos at 800i overflow. phase,
    // polar, isnan and isfinite take infinities and NaNs and return values.
    const Case cases[] = {
        {"sqrt(-1)", "sqrt", Value::integer(-1), "0x0p+0 0x1p+0"},
        {"sqrt(-1-0i)", "sqrt", Value::complex(-1.0, -0.0), "0x0p+0 -0x1p+0"},
        {"sqrt(0)", "sqrt", Value::integer(0), "0x0p+0 0x0p+0"},
        {"sqrt(4)", "sqrt", Value::integer(4), "0x1p+1 0x0p+0"},
        {"exp(0)", "exp", Value::boolean(false), "0x1p+0 0x0p+0"},
        {"exp(710)", "exp", Value::integer(710), "overflow"},
        {"exp(709+0i)", "exp", Value::complex(709.0, 0.0), hex(0x1.d422d2be5dc9bp+1022) + " 0x0p+0"},
        {"log(0)", "log", Value::integer(0), "domain"},
        {"log10(0)", "log10", Value::real(-0.0), "domain"},
        {"log(-1)", "log", Value::integer(-1), "0x0p+0 " + hex(pi)},
        {"log10(100)", "log10", Value::integer(100), "0x1p+1 0x0p+0"},
        {"atan(1j)", "atan", Value::complex(0.0, 1.0), "domain"},
        {"atan(-1j)", "atan", Value::complex(0.0, -1.0), "domain"},
        {"atanh(1)", "atanh", Value::integer(1), "domain"},
        {"atanh(2)", "atanh", Value::integer(2), hex(0.5493061443340549) + " " + hex(1.5707963267948966)},
        {"atanh(-2)", "atanh", Value::integer(-2), hex(-0.5493061443340549) + " " + hex(1.5707963267948966)},
        {"acos(2)", "acos", Value::integer(2), "0x0p+0 " + hex(-1.3169578969248166)},
        {"acos(2-0i)", "acos", Value::complex(2.0, -0.0), "0x0p+0 " + hex(1.3169578969248166)},
        {"sin(800) overflows in sinh", "sin", Value::complex(0.0, 800.0), "overflow"},
        {"cos(800i)", "cos", Value::complex(0.0, 800.0), "overflow"},
        {"cosh(-711+1i)", "cosh", Value::complex(-711.0, 1.0), "overflow"},
        {"tan(800i) does not overflow", "tan", Value::complex(0.0, 800.0), "0x0p+0 0x1p+0"},
        {"phase(-1-0i)", "phase", Value::complex(-1.0, -0.0), hex(-pi)},
        {"phase(NaN)", "phase", Value::complex(nan_value, 1.0), "nan"},
        {"phase of an infinity", "phase", Value::real(-inf), hex(pi)},
        {"polar(-1)", "polar", Value::integer(-1), "0x1p+0 " + hex(pi)},
        {"polar(inf+NaNi)", "polar", Value::complex(inf, nan_value), "inf nan"},
        {"polar(NaN+1i)", "polar", Value::complex(nan_value, 1.0), "nan nan"},
        {"polar of a too large modulus", "polar", Value::complex(1.7976931348623157e308, 1.7976931348623157e308),
         "overflow"},
        {"isnan(inf)", "isnan", Value::real(inf), "False"},
        {"isnan(1+NaNi)", "isnan", Value::complex(1.0, nan_value), "True"},
        {"isfinite(inf)", "isfinite", Value::complex(0.0, -inf), "False"},
        {"isfinite(7/2)", "isfinite", py::new_fraction(mpq_class(7, 2)), "True"},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(pymath::call_cmath(c.name, c.arg)), c.expected) << c.what;

    // The logarithm of a subnormal stays finite and exact in its scale.
    PyResult tiny = pymath::call_cmath("log", Value::real(1e-320));
    ASSERT_TRUE(tiny && tiny->is(Kind::Complex));
    // Doubles near 736.8 are about 1.1e-13 apart, so the bound allows roughly nine of them.
    EXPECT_NEAR(tiny->re(), -736.8272408909739, 1e-12);
    EXPECT_EQ(tiny->im(), 0.0);
}

// Every function that computes a complex value refuses an infinite or NaN
// part and names the kernel that would have done the work.
TEST(CmathModule, RefusesInfiniteAndNanParts) {
    struct Refusal {
        const char* name;
        const char* kernel;
    };
    // The circular functions report their hyperbolic kernel and log10 reports log, while acos has
    // a kernel of its own. A change in which kernel does the work shows up here as a changed
    // message.
    const Refusal refusals[] = {
        {"exp", "exp"},   {"log", "log"},     {"log10", "log"},   {"sqrt", "sqrt"},
        {"sin", "sinh"},  {"cos", "cosh"},    {"tan", "tanh"},    {"asin", "asinh"},
        {"acos", "acos"}, {"atan", "atanh"},  {"sinh", "sinh"},   {"cosh", "cosh"},
        {"tanh", "tanh"}, {"asinh", "asinh"}, {"acosh", "acosh"}, {"atanh", "atanh"},
    };
    // Covers a bad real part, a bad imaginary part beside a finite one, and both bad at once, so
    // testing one part alone would not be enough.
    const Value arguments[] = {Value::real(inf),
                               Value::real(-inf),
                               Value::real(nan_value),
                               Value::complex(1.0, inf),
                               Value::complex(-0.0, nan_value),
                               Value::complex(nan_value, inf)};
    for (const Refusal& r : refusals) {
        for (const Value& arg : arguments) {
            PyResult got = pymath::call_cmath(r.name, arg);
            // Stops the test here, because error() may be read only from a failed result.
            ASSERT_FALSE(got) << r.name;
            EXPECT_EQ(got.error(),
                      py::unsupported("cmath." + std::string(r.kernel) + " of an infinite or nan argument"))
                << r.name << " of " << hex(arg.is(Kind::Complex) ? arg.im() : arg.as_float());
        }
    }
}

// The name is looked up before the argument is converted: rect with a text reports the unknown
// name, not the type error that sqrt gives for a text.
TEST(CmathModule, NamesAndArgumentsAreCheckedInOrder) {
    struct ErrorCase {
        const char* what;
        const char* name;
        Value arg;
        py::PyError error;
    };
    // 10^400 lies far beyond the largest double, about 1.8e308, so it cannot be converted. The
    // expected outcome is the type error for an unsupported operand, not an overflow.
    mpz_class huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 400);
    const ErrorCase cases[] = {
        {"an unknown name", "rect", Value::integer(1), py::unsupported("cmath.rect")},
        {"an unknown name before its argument", "rect", py::str("x"), py::unsupported("cmath.rect")},
        {"a name of math only", "floor", Value::real(1.5), py::unsupported("cmath.floor")},
        {"a text", "sqrt", py::str("4"), py::type_error("unsupported operand for sqrt")},
        {"None to phase", "phase", Value::none(), py::type_error("unsupported operand for phase")},
        {"an integer beyond the double range", "exp", py::value_from_bigint(huge),
         py::type_error("unsupported operand for exp")},
        {"a text to isnan", "isnan", py::str("nan"), py::type_error("unsupported operand for isnan")},
    };
    for (const ErrorCase& c : cases) {
        PyResult got = pymath::call_cmath(c.name, c.arg);
        ASSERT_FALSE(got) << c.what;
        EXPECT_EQ(got.error(), c.error) << c.what;
    }
}

// Real arguments of every kind become (x, 0.0).
TEST(CmathModule, RealArgumentsOfEveryKind) {
    const Value twos[] = {Value::integer(2), Value::real(2.0), py::new_fraction(mpq_class(2, 1)),
                          py::value_from_bigint(mpz_class(2))};
    PyResult want = pymath::call_cmath("sqrt", Value::complex(2.0, 0.0));
    // The texts include the sign of the zero imaginary part, so this also pins that a real
    // argument gets 0.0 there and not -0.0, which would turn up in the root.
    for (const Value& two : twos) EXPECT_EQ(describe(pymath::call_cmath("sqrt", two)), describe(want));
    EXPECT_EQ(describe(pymath::call_cmath("log", py::new_fraction(mpq_class(1, 2)))),
              hex(-0.6931471805599453) + " 0x0p+0");
    // True counts as 1.0, where acosh is exactly zero.
    EXPECT_EQ(describe(pymath::call_cmath("acosh", Value::boolean(true))), "0x0p+0 0x0p+0");
}

} // namespace
