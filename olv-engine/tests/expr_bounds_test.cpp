// Error bounds of expression trees: the documented bounds, soundness of the
// bound against exact values (tests/data/gen_expr_bounds.py, mpmath), the
// tight and trustworthy tests, magnitudes and signs found from structure,
// and the sum at a trial value.
#include "olv/engine/expr.hpp"

#include "olv/engine/json.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double u = 0x1p-52;

expr::ExprTree tree_of(std::string_view text) {
    const auto doc = json::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    if (!doc) return expr::ExprTree::num(0);
    auto tree = expr::parse_tree(*doc);
    EXPECT_TRUE(tree.has_value()) << text << ": " << (tree ? "" : tree.error());
    return tree ? std::move(*tree) : expr::ExprTree::num(0);
}

expr::VarValues vars_of(std::string_view text) {
    expr::VarValues values;
    const auto doc = json::parse(text);
    EXPECT_TRUE(doc && doc->is_object()) << text;
    if (doc && doc->is_object())
        for (const auto& [key, value] : doc->members()) values[key] = value.as_double();
    return values;
}

double parse_double(const std::string& text) {
    double x = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_TRUE(res.ec == std::errc()) << text;
    return x;
}

std::string show(const std::optional<double>& v) {
    if (!v) return "none";
    std::ostringstream os;
    os.precision(17);
    os << *v;
    return os.str();
}

// ---------------------------------------------------------------------------
// Bounded evaluation

TEST(ExprBounds, DocumentedBounds) {
    struct Case {
        const char* json;
        const char* vars;
        double value;
        double bound;
    };
    const Case cases[] = {
        {R"({"n": 1})", "{}", 1, u},
        {R"({"n": -4})", "{}", -4, 4 * u},
        {R"({"s": "x"})", R"({"x": 0.5})", 0.5, u / 2},
        {R"({"q": [1, 4]})", "{}", 0.25, u / 4},
        {R"({"+": []})", "{}", 0, 0},
        {R"({"*": []})", "{}", 1, u},
        // u and 2u for the terms, plus 3u for the sum's own rounding.
        {R"({"+": [{"n": 1}, {"n": 2}]})", "{}", 3, 6 * u},
        {R"({"+": [{"n": 1}, {"n": -1}]})", "{}", 0, 4 * u},
        // A zero factor: its absolute bound (4u) scaled by the other factor
        // (3), no relative part since the product is 0.
        {R"({"*": [{"+": [{"n": 1}, {"n": -1}]}, {"n": 3}]})", "{}", 0, 12 * u},
        // A zero base that may not be zero, to a positive power: bound^power.
        {R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": 2}]})", "{}", 0, 16 * u * u},
        // A negative power of a base that may be zero may be anything.
        {R"({"^": [{"n": 0}, {"n": -1}]})", "{}", inf, inf},
        {R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": -0.5}]})", "{}", inf, inf},
        {R"({"^": [{"s": "x"}, {"n": -2}]})", R"({"x": 0})", inf, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto v = expr::eval_bounded(tree_of(c.json), vars_of(c.vars));
        ASSERT_TRUE(v) << v.error();
        EXPECT_EQ(v->value.re, c.value);
        EXPECT_EQ(v->value.im, 0);
        EXPECT_EQ(v->bound, c.bound);
    }
}

// log(x^y) is evaluated as y ln x so that the power never overflows; its
// bound follows the same road and stays finite and tight.
TEST(ExprBounds, LogOfAnOverflowingPowerKeepsAFiniteBound) {
    const expr::ExprTree tree = tree_of(R"({"f": "log", "a": [{"^": [{"s": "x"}, {"s": "y"}]}]})");
    const expr::VarValues values{{"x", 10.0}, {"y", 400.0}};
    const auto v = expr::eval_bounded(tree, values);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->value.re, 921.0340371976183);
    EXPECT_LT(v->bound, 1e-12);
    EXPECT_TRUE(expr::bound_is_tight(tree, values));
    EXPECT_TRUE(expr::is_trustworthy(tree, values));
    // A negative base takes the general road: the complex logarithm of the
    // power, with the power's bound.
    const expr::VarValues negative{{"x", -2.0}, {"y", 0.5}};
    const auto c = expr::eval_bounded(tree, negative);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->value.im, 1.5707963267948966, 1e-15);
    EXPECT_TRUE(std::isfinite(c->bound));
}

// Where the propagation meets inf * 0 or inf / inf the error is of unknown
// size: the bound is +infinity, never a not-a-number.
TEST(ExprBounds, UnknownErrorsAreInfiniteNotNaN) {
    const char* trees[] = {
        R"({"*": [{"^": [{"n": 0}, {"n": -1}]}, {"n": 0}]})",
        R"({"f": "log", "a": [{"^": [{"n": -10}, {"n": 400}]}]})",
        R"({"f": "sin", "a": [{"^": [{"n": 0}, {"n": -1}]}]})",
    };
    for (const char* text : trees) {
        SCOPED_TRACE(text);
        const auto v = expr::eval_bounded(tree_of(text), {});
        ASSERT_TRUE(v);
        EXPECT_EQ(v->bound, inf);
    }
}

// x - y with x = 1 and y = 1 - 1e-15, written as x + (-1)*y: the difference
// keeps one digit; the bound (about 6u) says so.
TEST(ExprBounds, CancellationIsVisibleInTheBound) {
    const expr::ExprTree diff = tree_of(R"({"+": [{"s": "x"}, {"*": [{"n": -1}, {"s": "y"}]}]})");
    const expr::VarValues values{{"x", 1.0}, {"y", 1 - 1e-15}};
    const auto v = expr::eval_bounded(diff, values);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->value.re, 9.992007221626409e-16);
    EXPECT_NEAR(v->bound, 6 * u, 0.01 * u);
    EXPECT_FALSE(expr::bound_is_tight(diff, values));
    // Its magnitude is still known and both terms are trustworthy.
    EXPECT_TRUE(expr::is_trustworthy(diff, values));
}

// The computed value lies within its bound of the exact value, for every
// function kind, real and complex, near and away from trouble spots.
TEST(ExprBounds, BoundCoversTheExactValue) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/expr_bounds.tsv");
    ASSERT_TRUE(in) << "expr_bounds.tsv";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        SCOPED_TRACE(line);
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        ASSERT_EQ(fields.size(), 4u);
        const expr::ExprTree tree = tree_of(fields[0]);
        const expr::VarValues values = vars_of(fields[1]);
        const double re = parse_double(fields[2]);
        const double im = parse_double(fields[3]);
        const auto v = expr::eval_bounded(tree, values);
        ASSERT_TRUE(v) << v.error();
        ASSERT_TRUE(std::isfinite(v->bound)) << v->bound;
        // The exact value itself was rounded once more to a double.
        const double error = std::hypot(v->value.re - re, v->value.im - im);
        EXPECT_LE(error, v->bound + std::hypot(re, im) * u / 2)
            << "value (" << v->value.re << ", " << v->value.im << ") bound " << v->bound;
        // The bounded value is the plain value, except for the cube-root rule.
        const auto plain = expr::eval(tree, values);
        ASSERT_TRUE(plain);
        if (fields[0].find(R"({"q": [1, 3]})") == std::string::npos) {
            EXPECT_EQ(plain->re, v->value.re);
            EXPECT_EQ(plain->im, v->value.im);
        }
        ++rows;
    }
    EXPECT_GT(rows, 60);
}

TEST(ExprBounds, ErrorsAreThoseOfThePlainEvaluation) {
    const char* trees[] = {
        R"({"s": "zeta"})",
        R"({"+": [{"n": 1}, {"s": "zeta"}]})",
        R"({"*": [{"s": "zeta"}, {"n": 0}]})",
        R"({"^": [{"n": 2}, {"s": "zeta"}]})",
        R"({"f": "exp", "a": [{"s": "zeta"}]})",
        R"({"f": "atan", "a": [{"c": [0, 1]}]})",
        R"({"f": "LambertW", "a": [{"n": -1}]})",
        R"({"f": "LambertW", "a": [{"n": 1}, {"n": -1}]})",
        R"({"f": "LambertW", "a": [{"c": [1, 1]}]})",
    };
    for (const char* text : trees) {
        SCOPED_TRACE(text);
        const expr::ExprTree tree = tree_of(text);
        const auto plain = expr::eval(tree, {});
        const auto bounded = expr::eval_bounded(tree, {});
        ASSERT_FALSE(plain);
        ASSERT_FALSE(bounded);
        EXPECT_EQ(bounded.error(), plain.error());
    }
}

// ---------------------------------------------------------------------------
// Tight and trustworthy

TEST(ExprBounds, TightAndTrustworthy) {
    struct Case {
        const char* json;
        const char* vars;
        bool tight;
        bool trustworthy;
    };
    const Case cases[] = {
        {R"({"n": 1})", "{}", true, true},
        {R"({"n": 0})", "{}", true, true},
        {R"({"c": [3, 4]})", "{}", true, true},
        {R"({"*": []})", "{}", true, true},
        {R"({"s": "zeta"})", "{}", false, false},
        // 1 - 1: zero with a nonzero bound, and no known magnitude.
        {R"({"+": [{"n": 1}, {"n": -1}]})", "{}", false, false},
        {R"({"*": [{"n": 2}, {"+": [{"n": 1}, {"n": -1}]}]})", "{}", false, false},
        // Overflowing values are not tight, but their decades are sure.
        {R"({"^": [{"n": 10}, {"n": 400}]})", "{}", false, true},
        {R"({"f": "exp", "a": [{"n": 1000}]})", "{}", false, true},
        {R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"n": 1}]})", "{}", false, true},
        // An exponent that is uncertain by about 1e5 is not.
        {R"({"f": "exp", "a": [{"+": [{"n": 1e20}, {"n": -1e20}, {"n": 5}]}]})", "{}", false, false},
        {R"({"^": [{"n": 10}, {"+": [{"n": 1e20}, {"n": -1e20}, {"n": 5}]}]})", "{}", false, false},
        // A complex or missing exponent gives no trust in the power.
        {R"({"^": [{"n": 2}, {"c": [0, 1]}]})", "{}", true, false},
        {R"({"f": "exp", "a": [{"c": [0, 1]}]})", "{}", true, false},
        // At the branch point of asin the bound grows like sqrt(2b).
        {R"({"f": "asin", "a": [{"n": 1}]})", "{}", true, true},
        {R"({"f": "log", "a": [{"s": "x"}]})", R"({"x": 1.000000000000001})", true, true},
        {R"({"f": "log", "a": [{"+": [{"s": "x"}, {"n": -1}]}]})", R"({"x": 1.000000000000001})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const expr::ExprTree tree = tree_of(c.json);
        const expr::VarValues values = vars_of(c.vars);
        EXPECT_EQ(expr::bound_is_tight(tree, values), c.tight);
        EXPECT_EQ(expr::is_trustworthy(tree, values), c.trustworthy);
    }
}

// ---------------------------------------------------------------------------
// Magnitudes and signs

TEST(ExprBounds, MagnitudesAndSigns) {
    struct Case {
        const char* json;
        std::optional<double> log10_abs;
        std::optional<double> log10_magnitude;
        std::optional<double> sign;
    };
    const std::optional<double> none;
    const double log10_2 = std::log10(2.0);
    const Case cases[] = {
        {R"({"n": 0})", none, none, none},
        {R"({"n": -100})", 2, 2, -1},
        {R"({"c": [3, 4]})", std::log10(5.0), std::log10(5.0), none},
        {R"({"s": "zeta"})", none, none, none},
        {R"({"*": []})", 0, 0, 1},
        // Overflow and underflow: the structure still knows.
        {R"({"f": "exp", "a": [{"n": 1000}]})", none, 434.2944819032518, 1},
        {R"({"f": "exp", "a": [{"s": "zeta"}]})", none, none, 1},
        {R"({"^": [{"n": 10}, {"n": 400}]})", none, 400, 1},
        {R"({"^": [{"n": 1e-200}, {"n": 2}]})", none, -400, 1},
        {R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"n": 1}]})", none, 600, 1},
        {R"({"+": [{"n": 1}, {"*": [{"n": -1}, {"n": 1e300}, {"n": 1e300}]}]})", none, 600, -1},
        {R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"*": [{"n": 1e290}, {"n": 1e290}]}]})", none, 600, 1},
        // Within 17 decades, or two equal leaders: they might cancel.
        {R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"*": [{"n": 1e295}, {"n": 1e290}]}]})", none, none, none},
        {R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"*": [{"n": -1e300}, {"n": 1e300}]}]})", none, none, none},
        {R"({"+": [{"*": [{"n": 1e300}, {"n": 1e300}]}, {"n": 0}]})", none, none, none},
        // inf * 0 has no plain value; the decades cancel exactly.
        {R"({"*": [{"f": "exp", "a": [{"n": 1000}]}, {"f": "exp", "a": [{"n": -1000}]}]})", none, 0, 1},
        // Powers of a negative base.
        {R"({"^": [{"n": -2}, {"n": 3}]})", std::log10(8.0), 3 * log10_2, -1},
        {R"({"^": [{"n": -2}, {"n": 2}]})", std::log10(4.0), 2 * log10_2, 1},
        {R"({"^": [{"n": -2}, {"n": 0.5}]})", std::log10(std::sqrt(2.0)), 0.5 * log10_2, none},
        {R"({"^": [{"n": -10}, {"n": 401}]})", none, 401, -1},
        {R"({"^": [{"n": 2}, {"n": 0.5}]})", std::log10(std::sqrt(2.0)), 0.5 * log10_2, 1},
        {R"({"^": [{"n": 0}, {"n": 2}]})", none, none, none},
        // Other functions: the plain value.
        {R"({"f": "log", "a": [{"n": 0.01}]})", std::log10(4.605170185988091), std::log10(4.605170185988091), -1},
        {R"({"f": "sin", "a": [{"c": [0, 1]}]})", std::log10(1.1752011936438014), std::log10(1.1752011936438014), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const expr::ExprTree tree = tree_of(c.json);
        const auto a = expr::log10_abs(tree, {});
        const auto m = expr::log10_magnitude(tree, {});
        const auto s = expr::sign_of(tree, {});
        ASSERT_EQ(a.has_value(), c.log10_abs.has_value()) << show(a);
        if (a) {
            EXPECT_NEAR(*a, *c.log10_abs, 1e-15) << show(a);
        }
        ASSERT_EQ(m.has_value(), c.log10_magnitude.has_value()) << show(m);
        if (m) {
            EXPECT_NEAR(*m, *c.log10_magnitude, 1e-12) << show(m);
        }
        EXPECT_EQ(s, c.sign) << show(s);
    }
}

TEST(ExprBounds, ContainsLog1p) {
    struct Case {
        const char* json;
        bool want;
    };
    const Case cases[] = {
        {R"({"f": "log1p", "a": [{"s": "x"}]})", true},
        {R"({"f": "log", "a": [{"s": "x"}]})", false},
        {R"({"+": [{"n": 1}, {"*": [{"n": 2}, {"f": "log1p", "a": [{"n": 1}]}]}]})", true},
        {R"({"^": [{"n": 2}, {"f": "log1p", "a": [{"n": 1}]}]})", true},
        {R"({"^": [{"f": "log1p", "a": [{"n": 1}]}, {"n": 2}]})", true},
        {R"({"f": "exp", "a": [{"f": "sin", "a": [{"f": "log1p", "a": [{"n": 1}]}]}]})", true},
        {R"({"+": [{"n": 1}, {"q": [1, 2]}, {"c": [1, 2]}, {"s": "log1p"}]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(expr::contains_log1p(tree_of(c.json)), c.want);
    }
}

// ---------------------------------------------------------------------------
// Sums at a trial value

TEST(ExprBounds, SumAtATrialValue) {
    const expr::VarValues values{{"a", 2.0}, {"t", 100.0}};
    const expr::VarValues before = values;

    EXPECT_EQ(expr::sum_at({}, values, "t", 1.0), (std::pair{0.0, 0.0}));

    // a*t + (-1)*a^2 at t = 3: 6 - 4; the trial value replaces t's value.
    std::vector<expr::ExprTree> trees;
    trees.push_back(tree_of(R"({"*": [{"s": "a"}, {"s": "t"}]})"));
    trees.push_back(tree_of(R"({"*": [{"n": -1}, {"^": [{"s": "a"}, {"n": 2}]}]})"));
    const auto sum = expr::sum_at(trees, values, "t", 3.0);
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->first, 2.0);
    double bounds = 0;
    expr::VarValues at = values;
    at["t"] = 3.0;
    for (const expr::ExprTree& t : trees) bounds += expr::eval_bounded(t, at)->bound;
    EXPECT_EQ(sum->second, bounds);
    EXPECT_GT(sum->second, 0);
    EXPECT_EQ(values, before);

    // The symbol being set need not have a value; any other must.
    const std::vector<expr::ExprTree> uses_z{tree_of(R"({"s": "z"})")};
    EXPECT_EQ(expr::sum_at(uses_z, values, "z", 5.0), (std::pair{5.0, 5 * u}));
    EXPECT_FALSE(expr::sum_at(uses_z, values, "t", 5.0));

    // Complex, infinite or failing terms give none.
    const char* refused[] = {
        R"({"c": [1, 1]})",
        R"({"f": "exp", "a": [{"s": "t"}]})",
        R"({"f": "atan", "a": [{"c": [0, 1]}]})",
        R"({"f": "log", "a": [{"*": [{"n": -1}, {"s": "t"}]}]})",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        std::vector<expr::ExprTree> list;
        list.push_back(tree_of(R"({"n": 1})"));
        list.push_back(tree_of(text));
        EXPECT_FALSE(expr::sum_at(list, values, "t", 1000.0));
    }
}

} // namespace
