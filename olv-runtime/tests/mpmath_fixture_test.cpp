// The multi-precision floats and the mpmath functions against reference values
// that python3's mpmath computed (tests/gen/mpmath_cases.py writes the table).
#include "olv/runtime/pympf.hpp"

#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using py::Kind;
using py::PyResult;
using py::Value;

// One table line, its cells in column order. `precision` is in bits; how `args` and `expected` are
// to be read depends on `kind`.
struct Row {
    std::string kind;
    std::uint64_t precision;
    std::string name, args, expected;
};

std::vector<Row> read_rows() {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/mpmath_cases.tsv");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        EXPECT_EQ(cells.size(), 5u) << line;
        // A row with the wrong number of cells is reported and skipped, since the indexing below
        // needs all five. getline yields no cell after a trailing tab, so a row whose last column
        // is empty counts as short.
        if (cells.size() != 5) continue;
        rows.push_back({cells[0], std::stoull(cells[1]), cells[2], cells[3], cells[4]});
    }
    return rows;
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string cell;
    while (std::getline(ss, cell, sep)) out.push_back(cell);
    return out;
}

// from_chars ignores the locale and rounds correctly, so a double written with enough digits comes
// back unchanged. Unreadable text leaves d at 0.
double parse_double(const std::string& s) {
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

// The exact value in the table's notation: MANpEXP with MAN odd.
std::string encode(const pympf::Mpf& m) {
    if (mpfr_nan_p(m.v)) return "nan";
    if (mpfr_inf_p(m.v)) return mpfr_signbit(m.v) ? "-inf" : "inf";
    // Must come before the loop: a zero mantissa is even however often it is halved, and the loop
    // would not end. Both signs of zero are written "0".
    if (mpfr_zero_p(m.v)) return "0";
    mpz_class man;
    long e = mpfr_get_z_2exp(man.get_mpz_t(), m.v);
    // Halving until the mantissa is odd gives each value one spelling whatever its precision:
    // 12p-3 becomes 6p-2 and then 3p-1, which is 1.5.
    while (mpz_even_p(man.get_mpz_t())) {
        man /= 2;
        ++e;
    }
    return man.get_str() + "p" + std::to_string(e);
}

// Puts success and failure into one textual form, so a row can expect either. A division by zero
// has a word of its own; other errors are compared by message, such as "mpc" for log(-1).
std::string encode_result(const PyResult& r) {
    if (!r) {
        if (r.error().kind == py::ErrorKind::ZeroDivision) return "zerodiv";
        return r.error().message;
    }
    if (r->is(Kind::Mpf)) return encode(r->payload<pympf::Mpf>());
    if (r->is(Kind::Float)) return py::repr_text(*r);
    return "unexpected " + py::repr_text(*r);
}

// The text is converted at the thread's current precision, so set_precision must come first; at 53
// bits the result is a Float.
Value mpf_of(const std::string& text) {
    PyResult r = pympf::call_mpmath("mpf", py::str(text));
    EXPECT_TRUE(r.has_value()) << text;
    return r ? *r : Value();
}

class MpmathFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rows_ = new std::vector<Row>(read_rows()); }
    static void TearDownTestSuite() { delete rows_; }
    void TearDown() override { pympf::set_precision(53); }

    // Sets the row's precision before `compute` runs, because the conversions and functions read
    // it from the thread. Results are compared as text, so a single wrong bit is a failure.
    template <class F>
    void check_exact(const std::string& kind, F compute) {
        int count = 0, failures = 0;
        for (const Row& row : *rows_) {
            if (row.kind != kind) continue;
            ++count;
            pympf::set_precision(row.precision);
            std::string got = compute(row);
            // `++failures` runs only on a mismatch, and only the first 20 are printed; the check
            // at the end still sees the full count.
            if (got != row.expected && ++failures <= 20)
                ADD_FAILURE() << kind << " " << row.name << "(" << row.args << ") at " << row.precision << " bits: got "
                              << got << ", want " << row.expected;
        }
        // A missing data file or a misspelt kind gives no rows at all, which would otherwise pass
        // unnoticed.
        EXPECT_GT(count, 0) << "no rows of kind " << kind;
        EXPECT_EQ(failures, 0);
    }

    // googletest makes a new fixture object for each test, so the table is static: read once
    // before the first test and freed after the last.
    static std::vector<Row>* rows_;
};
std::vector<Row>* MpmathFixture::rows_ = nullptr;

TEST_F(MpmathFixture, DecimalTextIsReadCorrectlyRounded) {
    check_exact("parse", [](const Row& row) { return encode(*pympf::parse_mpf(row.args, row.precision)); });
}

TEST_F(MpmathFixture, OperatorsRoundOnceAtSixtyFourGuardBitsThenToThePrecision) {
    check_exact("op", [](const Row& row) {
        auto operands = split(row.args, ',');
        Value a = mpf_of(operands[0]), b = mpf_of(operands[1]);
        auto r = pympf::binary_op(a, b, row.name);
        return r ? encode_result(*r) : std::string("not handled");
    });
}

TEST_F(MpmathFixture, ElementaryFunctionsOnTheMultiPrecisionRoad) {
    check_exact("fn", [](const Row& row) { return encode_result(pympf::call_mpmath(row.name, mpf_of(row.args))); });
}

TEST_F(MpmathFixture, ExponentialIntegral) {
    check_exact("e1", [](const Row& row) {
        // At 53 bits mpf() gives a Float, which e1 reads exactly.
        Value x = row.precision <= 53 ? Value::real(parse_double(row.args)) : mpf_of(row.args);
        return encode_result(pympf::call_mpmath("e1", x));
    });
}

TEST_F(MpmathFixture, MultiPrecisionFsum) {
    check_exact("fsum", [](const Row& row) {
        std::vector<Value> items;
        for (const auto& t : split(row.args, ',')) items.push_back(Value::real(parse_double(t)));
        return encode_result(pympf::call_mpmath("fsum", py::new_list(std::move(items))));
    });
}

// Euler-Maclaurin in doubles: within a few units in the last place.
TEST_F(MpmathFixture, ZetaOfADouble) {
    int count = 0;
    for (const Row& row : *rows_) {
        if (row.kind != "zeta") continue;
        ++count;
        double s = parse_double(row.args), want = parse_double(row.expected);
        auto got = pympf::zeta_f64(s);
        ASSERT_TRUE(got.has_value()) << row.args;
        // The bound is four times the step from `want` to the next larger double: for a value in
        // [1, 2) that is 4 * 2^-52 = 2^-50. Multiplying by four is exact, so the bound itself is
        // not rounded.
        EXPECT_LE(std::fabs(*got - want), 4 * std::nextafter(want, INFINITY) - 4 * want) << "zeta(" << row.args << ")";
    }
    EXPECT_GT(count, 0);
}

struct Root {
    bool real;
    double re, im; // a real root's value as a double, im 0
    std::string exact; // a real root's exact value (multi-precision)
};

std::vector<Root> expected_roots(const std::string& cell) {
    std::vector<Root> out;
    for (const auto& item : split(cell, ';')) {
        if (item.starts_with("r:")) {
            std::string e = item.substr(2);
            double v = 0;
            // "0" has no 'p' to split at, so it is left out of the parsing and v stays 0.
            if (e != "0") {
                auto p = e.find('p');
                // "3p-1" gives 3 * 2^-1 = 1.5. A long mantissa is rounded to a double here, which
                // is why the full text is kept in `exact` for the closer comparison.
                v = std::ldexp(std::stod(e.substr(0, p)), std::stoi(e.substr(p + 1)));
            }
            out.push_back({true, v, 0.0, e});
        } else {
            auto parts = split(item.substr(2), ',');
            out.push_back({false, parse_double(parts[0]), parse_double(parts[1]), {}});
        }
    }
    return out;
}

// Roots in our order, matched to mpmath's within a tolerance: the iteration
// differs from mpmath's in its last bits, and conjugates with equal real parts
// may come in either order.
TEST_F(MpmathFixture, PolynomialRootsAgreeWithMpmath) {
    int count = 0;
    for (const Row& row : *rows_) {
        if (row.kind != "roots") continue;
        ++count;
        pympf::set_precision(row.precision);
        std::vector<Value> coefficients;
        for (const auto& t : split(row.args, ',')) coefficients.push_back(mpf_of(t));
        std::vector<pympf::Keyword> keywords{{"maxsteps", Value::integer(400)}, {"extraprec", Value::integer(80)}};
        PyResult r = pympf::call_mpmath("polyroots", py::new_list(coefficients), keywords);
        ASSERT_TRUE(r.has_value()) << row.args << ": " << r.error().debug_text();
        const auto& got = r->items();
        auto want = expected_roots(row.expected);
        ASSERT_EQ(got.size(), want.size()) << row.args;
        // Marks computed roots already matched, so one root cannot serve two expected ones and a
        // double root has to appear twice.
        std::vector<bool> used(got.size(), false);
        for (std::size_t i = 0; i < want.size(); ++i) {
            const Root& w = want[i];
            // The same position holds a root with the same |im| and re.
            const Value& g = got[i];
            if (w.real) {
                Kind kind = row.precision > 53 ? Kind::Mpf : Kind::Float;
                ASSERT_TRUE(g.is(kind)) << row.args << " root " << i << ": " << py::repr_text(g);
                double gv = g.is(Kind::Mpf) ? pympf::mpf_to_f64(g.payload<pympf::Mpf>()) : g.as_float();
                // The tolerance is relative for roots beyond 1 and absolute within, so a root at 0
                // does not demand an exact hit.
                EXPECT_NEAR(gv, w.re, 1e-13 * std::max(1.0, std::fabs(w.re))) << row.args;
                if (row.precision > 53 && g.is(Kind::Mpf)) {
                    // Agreement to all but the last few of p bits.
                    auto diff = pympf::new_mpf(row.precision + 64);
                    auto expected = pympf::parse_mpf("0", 64);
                    if (w.exact != "0") {
                        auto p = w.exact.find('p');
                        mpz_class man(w.exact.substr(0, p));
                        expected = pympf::new_mpf(row.precision + 64);
                        mpfr_set_z_2exp(expected->v, man.get_mpz_t(), std::stol(w.exact.substr(p + 1)), MPFR_RNDN);
                    }
                    mpfr_sub(diff->v, g.payload<pympf::Mpf>().v, expected->v, MPFR_RNDN);
                    double scale = std::max(1.0, std::fabs(w.re));
                    // At 103 bits and a root no larger than 1 the bound is 2^(12 - 103) = 2^-91,
                    // far finer than the check on doubles above.
                    EXPECT_LE(std::fabs(mpfr_get_d(diff->v, MPFR_RNDN)),
                              std::ldexp(scale, -static_cast<int>(row.precision) + 12))
                        << row.args << " at " << row.precision;
                }
            } else {
                ASSERT_TRUE(g.is(Kind::Complex)) << row.args << " root " << i << ": " << py::repr_text(g);
                EXPECT_NEAR(g.re(), w.re, 1e-13) << row.args;
                // Conjugates may stand in swapped places, so here only the size of the imaginary
                // part counts; the search below takes its sign into account.
                EXPECT_NEAR(std::fabs(g.im()), std::fabs(w.im), 1e-13) << row.args;
            }
            // Every expected root is present once (conjugates included).
            bool found = false;
            for (std::size_t j = 0; j < got.size() && !found; ++j) {
                if (used[j]) continue;
                // Brings real and complex roots into one form, so both go through the same
                // distance test.
                auto z = pympf::make_complex(got[j]);
                if (std::hypot(z->re() - w.re, z->im() - w.im) < 1e-12 * std::max(1.0, std::hypot(w.re, w.im)))
                    used[j] = found = true;
            }
            EXPECT_TRUE(found) << row.args << ": no root near " << w.re << " + " << w.im << "i";
        }
    }
    EXPECT_GT(count, 0);
}

} // namespace
