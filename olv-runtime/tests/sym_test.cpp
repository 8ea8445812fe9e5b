/*
 * Builds expressions through the symbolic kernel's constructors and checks what comes out: printed
 * text, node structure, ordering, numeric value, derivatives and substitutions. Short helpers and
 * operators wrap the kernel calls, so a case reads like ordinary algebra while its parts are
 * simplified from the inside outwards. Two tables carry most of the weight: one pins results
 * written here, the other matches named builders with rows of a fixture file. Printed text alone
 * can hide how a node is stored, so separate tests look at the argument lists directly.
 */
#include "olv/runtime/sym.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace sym;

namespace {

Expr X() { return make_symbol("x"); }
Expr Y() { return make_symbol("y"); }
Expr Zs() { return make_symbol("z"); }
// mpq_class(n, d) does not reduce the fraction by itself, so write arguments in lowest terms with
// a positive denominator. Reducing is checked separately through rational(6, 4).
Expr N(long n, long d = 1) { return make_num(mpq_class(n, d)); }
Expr Pi() { return make_special(ExprKind::Pi); }
Expr Ee() { return make_special(ExprKind::E); }
Expr Zoo() { return make_special(ExprKind::Zoo); }
Expr Nan() { return make_special(ExprKind::Nan); }
// These operators call the kernel's constructors, so an operand is already simplified when the
// outer call receives it. C++ precedence decides the grouping: N(2) * X() / Y() is div(mul2(2, x),
// y).
Expr operator+(Expr a, Expr b) { return sum({a, b}); }
Expr operator-(Expr a, Expr b) { return sum({a, neg(b)}); }
// Unary minus binds tighter than the binary operators, so -X() * Y() negates x first and then
// multiplies by y.
Expr operator-(Expr a) { return neg(a); }
Expr operator*(Expr a, Expr b) { return mul2(a, b); }
Expr operator/(Expr a, Expr b) { return div(a, b); }
// C++ has no power operator, and an overloaded ^ would bind looser than + and *, so powers are
// written as calls.
Expr P(Expr a, Expr b) { return power(a, b); }
// Goes through apply, which may replace the call by a value, as sin(pi) becomes 0. Cases that need
// the function node kept as built use make_func_node instead.
Expr F(FuncKind k, Expr a) { return apply(k, a); }
Expr Sin(Expr a) { return F(FuncKind::Sin, a); }
Expr Cos(Expr a) { return F(FuncKind::Cos, a); }
Expr Tan(Expr a) { return F(FuncKind::Tan, a); }
Expr Exp(Expr a) { return F(FuncKind::Exp, a); }
Expr Log(Expr a) { return F(FuncKind::Log, a); }
Expr AbsF(Expr a) { return F(FuncKind::Abs, a); }

// A lookup that knows no names, so evaluation of an expression with a symbol in it has to give no
// value.
std::optional<double> no_symbols(const std::string&) { return std::nullopt; }

// Holds a builder rather than a finished expression, so construction happens inside the test loop,
// next to the check that names the case.
struct TextCase {
    const char* name;
    std::function<Expr()> build;
    const char* text;
};

} // namespace

// Ranks run number, pi, E, symbol, then sum. Symbols compare by name, so x1 falls between x and y,
// and a sum that is a prefix of a longer one comes first. Sine precedes cosine, so functions are
// not ranked alphabetically.
TEST(SymOrder, TotalOrderAndEquality) {
    EXPECT_LT(expr_cmp(X(), X() + N(1)), 0);
    EXPECT_LT(expr_cmp(N(2), Pi()), 0);
    EXPECT_LT(expr_cmp(Pi(), Ee()), 0);
    EXPECT_LT(expr_cmp(Ee(), X()), 0);
    EXPECT_LT(expr_cmp(X(), make_symbol("x1")), 0);
    EXPECT_LT(expr_cmp(make_symbol("x1"), Y()), 0);
    EXPECT_LT(expr_cmp(X() + Y(), sum({X(), Y(), Zs()})), 0);
    EXPECT_LT(expr_cmp(Sin(X()), Cos(X())), 0);
    // Equality here is structural: nan equals itself, unlike a floating-point NaN.
    EXPECT_TRUE(expr_eq(Nan(), Nan()));
    EXPECT_TRUE(expr_eq(make_symbol("x"), make_symbol("x")));
    // Both sides reach the same canonical order whichever way they were written, so the comparison
    // gives exactly 0.
    EXPECT_EQ(expr_cmp(X() * Y() + N(1), N(1) + Y() * X()), 0);
}

TEST(SymOrder, FreeSymbolsInOrderOfFirstAppearance) {
    std::vector<std::string> names;
    // The walk follows the stored order, not the written one: y*x is kept as x*y, so x is reported
    // first.
    free_symbols(Y() * X() + P(Sin(X()), Zs()), names);
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z"}));
    // The list is extended, not replaced. Starting from y, the sum x + y adds x at the end and
    // does not repeat y.
    names = {"y"};
    free_symbols(X() + Y(), names);
    EXPECT_EQ(names, (std::vector<std::string>{"y", "x"}));
    EXPECT_TRUE(is_constant(Pi() + N(2)));
}

TEST(SymEval, NumericValue) {
    auto x3 = [](const std::string& n) -> std::optional<double> {
        return n == "x" ? std::optional(3.0) : std::nullopt;
    };
    auto x0 = [](const std::string& n) -> std::optional<double> {
        return n == "x" ? std::optional(0.0) : std::nullopt;
    };
    auto x1 = [](const std::string& n) -> std::optional<double> {
        return n == "x" ? std::optional(1.0) : std::nullopt;
    };
    // make_node keeps the power as given. The comparison is exact, so the result must match
    // std::sqrt to the last bit.
    EXPECT_EQ(eval_f64(make_node(ExprKind::Pow, {N(2), N(1, 2)})), std::sqrt(2.0));
    // A negative base with a fractional exponent has no real principal value, so the real cube
    // root -2 is not returned.
    EXPECT_FALSE(eval_f64(P(N(-8), N(1, 3))));
    // Overflow differs by operation: pi**1000 is about 10**497 and gives infinity, while exp(1000)
    // gives no value at all.
    EXPECT_EQ(eval_f64(P(Pi(), N(1000))), std::numeric_limits<double>::infinity());
    EXPECT_FALSE(eval_f64(Exp(N(1000))));
    EXPECT_EQ(eval_f64(X(), x3), 3.0);
    EXPECT_FALSE(eval_f64(Log(X()), x0));
    // One to any power is 1, yet no value is expected here: the exponent 2**40 rules it out, not
    // the size of the result.
    EXPECT_FALSE(eval_f64(P(X(), make_num(mpq_class(mpz_class(1) << 40))), x1));
    EXPECT_FALSE(eval_f64(P(X(), N(-1)), x0));
    // Built as a raw node so that evaluation itself meets an argument outside the range -1 to 1.
    EXPECT_FALSE(eval_f64(make_func_node(FuncKind::Acos, N(2))));
    EXPECT_FALSE(eval_f64(X() + N(1), no_symbols));
    EXPECT_EQ(eval_f64(Sin(N(1)) * N(2)), std::sin(1.0) * 2.0);
    // Truncation goes towards zero: -7/2 is -3.5 and gives -3, where rounding down would give -4.
    EXPECT_EQ(trunc_rational(mpq_class(-7, 2)), -3);
    EXPECT_EQ(trunc_rational(mpq_class(5)), 5);
    EXPECT_TRUE(expr_eq(rational(6, 4), N(3, 2)));
}

// Canonical construction: each case's printed form (which also pins the
// structure, since printing follows the canonical order).
TEST(SymCanonical, Table) {
    // Some rows pin choices that are easy to undo by accident. Symbols count as real, so
    // sqrt(x**2) becomes Abs(x) and sqrt(x**4) becomes x**2, while sqrt(x**3) stays. A root of a
    // negative number is left alone, as in sqrt(-4). cos picks one sign for its argument, so cos(1
    // - x) and cos(x - 1) print alike, whereas acos(-x) keeps its sign. A plain number spreads
    // over a lone sum: 2*(x + y) becomes 2*x + 2*y.
    const TextCase cases[] = {
        {"sum none", [] { return sum({}); }, "0"},
        {"sum one", [] { return sum({X()}); }, "x"},
        {"x - x",
         [] {
             return sum({X(), -X()});
         },
         "0"},
        {"1 + x - 1",
         [] {
             // The constants cancel to 0, and a sum left with a single term becomes that term
             // instead of a one-argument Add.
             return sum({N(1), X(), N(-1)});
         },
         "x"},
        {"2 + 3",
         [] {
             return sum({N(2), N(3)});
         },
         "5"},
        {"x + zoo",
         [] {
             return sum({X(), Zoo()});
         },
         "zoo"},
        {"zoo + zoo",
         [] {
             // Complex infinity has no direction, so two of them do not add up to infinity: the
             // result is undefined.
             return sum({Zoo(), Zoo()});
         },
         "nan"},
        {"zoo + nan",
         [] {
             return sum({Zoo(), Nan()});
         },
         "nan"},
        {"(x+1) + x",
         [] {
             // The inner sum is flattened before like terms are gathered: x + 1 + x gives the
             // coefficient 2 for x and leaves the 1.
             return sum({X() + N(1), X()});
         },
         "2*x + 1"},
        {"product none", [] { return product({}); }, "1"},
        {"2*x*3",
         [] {
             return product({N(2), X(), N(3)});
         },
         "6*x"},
        {"x*x", [] { return X() * X(); }, "x**2"},
        {"x/x", [] { return X() / X(); }, "1"},
        {"0*x", [] { return N(0) * X(); }, "0"},
        {"0*zoo", [] { return N(0) * Zoo(); }, "nan"},
        {"zoo*x", [] { return Zoo() * X(); }, "zoo"},
        {"nan*0", [] { return Nan() * N(0); }, "nan"},
        {"2*(x+y)", [] { return N(2) * (X() + Y()); }, "2*x + 2*y"},
        {"2*x*(x+y)",
         [] {
             // With another factor present the 2 is not spread over the sum, unlike the row above
             // where number and sum stand alone.
             return product({N(2), X(), X() + Y()});
         },
         "2*x*(x + y)"},
        {"exp(x)*exp(-x)", [] { return Exp(X()) * Exp(-X()); }, "1"},
        {"E*exp(x)", [] { return Ee() * Exp(X()); }, "exp(x + 1)"},
        {"E*E", [] { return Ee() * Ee(); }, "exp(2)"},
        {"sqrt2*sqrt2", [] { return sqrt(N(2)) * sqrt(N(2)); }, "2"},
        {"2*sqrt2", [] { return N(2) * sqrt(N(2)); }, "2*sqrt(2)"},
        {"sqrt2*sqrt3", [] { return sqrt(N(2)) * sqrt(N(3)); }, "sqrt(2)*sqrt(3)"},
        {"neg(x+1)", [] { return -(X() + N(1)); }, "-x - 1"},
        {"1/2", [] { return N(1) / N(2); }, "1/2"},
        {"0**0", [] { return P(N(0), N(0)); }, "1"},
        {"zoo**0", [] { return P(Zoo(), N(0)); }, "1"},
        {"1**zoo", [] { return P(N(1), Zoo()); }, "1"},
        {"zoo**x", [] { return P(Zoo(), X()); }, "nan"},
        {"zoo**2", [] { return P(Zoo(), N(2)); }, "zoo"},
        {"zoo**-1", [] { return P(Zoo(), N(-1)); }, "0"},
        {"0**-1", [] { return P(N(0), N(-1)); }, "zoo"},
        {"0**(1/2)", [] { return P(N(0), N(1, 2)); }, "0"},
        {"0**(-1/2)", [] { return P(N(0), N(-1, 2)); }, "zoo"},
        {"E**x", [] { return P(Ee(), X()); }, "exp(x)"},
        {"(x**2)**3", [] { return P(P(X(), N(2)), N(3)); }, "x**6"},
        {"(2x)**2", [] { return P(N(2) * X(), N(2)); }, "4*x**2"},
        {"exp(x)**2", [] { return P(Exp(X()), N(2)); }, "exp(2*x)"},
        {"Abs(x)**2", [] { return P(AbsF(X()), N(2)); }, "x**2"},
        {"Abs(x)**3", [] { return P(AbsF(X()), N(3)); }, "Abs(x)**3"},
        {"sqrt(x**2)", [] { return sqrt(P(X(), N(2))); }, "Abs(x)"},
        {"sqrt(x**4)", [] { return sqrt(P(X(), N(4))); }, "x**2"},
        {"sqrt(x**3)", [] { return sqrt(P(X(), N(3))); }, "sqrt(x**3)"},
        {"sqrt(pi**2)", [] { return sqrt(P(Pi(), N(2))); }, "sqrt(pi**2)"},
        {"4**(1/2)", [] { return sqrt(N(4)); }, "2"},
        {"8**(2/3)", [] { return P(N(8), N(2, 3)); }, "4"},
        {"(-4)**(1/2)", [] { return sqrt(N(-4)); }, "sqrt(-4)"},
        {"2**-2", [] { return P(N(2), N(-2)); }, "1/4"},
        {"(2/3)**-1", [] { return P(N(2, 3), N(-1)); }, "3/2"},
        {"(1/2)**(1/2)", [] { return sqrt(N(1, 2)); }, "1/sqrt(2)"},
        {"(3/2)**(1/2)", [] { return sqrt(N(3, 2)); }, "sqrt(3)/sqrt(2)"},
        {"2**(1/2**32)", [] { return P(N(2), make_num(mpq_class(mpz_class(1), mpz_class(1) << 32))); },
         "2**(1/4294967296)"},
        {"sin(pi)", [] { return Sin(Pi()); }, "0"},
        {"cos(pi)", [] { return Cos(Pi()); }, "-1"},
        {"tan(pi/4)", [] { return Tan(Pi() / N(4)); }, "1"},
        {"tan(pi/2)", [] { return Tan(Pi() / N(2)); }, "zoo"},
        {"sin(7pi/6)", [] { return Sin(N(7, 6) * Pi()); }, "-1/2"},
        {"cos(pi/3)", [] { return Cos(Pi() / N(3)); }, "1/2"},
        {"sin(pi/5)", [] { return Sin(Pi() / N(5)); }, "sin(pi/5)"},
        {"cos(x-1)", [] { return Cos(X() - N(1)); }, "cos(x - 1)"},
        {"cos(1-x)", [] { return Cos(N(1) - X()); }, "cos(x - 1)"},
        {"cos(3y-2z)", [] { return Cos(N(3) * Y() - N(2) * Zs()); }, "cos(-3*y + 2*z)"},
        {"cos(2z-3y)", [] { return Cos(N(2) * Zs() - N(3) * Y()); }, "cos(-3*y + 2*z)"},
        {"acos(-1)", [] { return F(FuncKind::Acos, N(-1)); }, "pi"},
        {"acos(-x)", [] { return F(FuncKind::Acos, -X()); }, "acos(-x)"},
        {"asin(-1/2)", [] { return F(FuncKind::Asin, N(-1, 2)); }, "-asin(1/2)"},
        {"log(exp(x))", [] { return Log(Exp(X())); }, "x"},
        {"log(E)", [] { return Log(Ee()); }, "1"},
        {"log(0)", [] { return Log(N(0)); }, "zoo"},
        {"exp(1)", [] { return Exp(N(1)); }, "E"},
        {"exp(0)", [] { return Exp(N(0)); }, "1"},
        {"Abs(-x)", [] { return AbsF(-X()); }, "Abs(x)"},
        {"Abs(x**2)", [] { return AbsF(P(X(), N(2))); }, "x**2"},
        {"Abs(Abs(x))", [] { return AbsF(AbsF(X())); }, "Abs(x)"},
        {"sin(zoo)", [] { return Sin(Zoo()); }, "nan"},
        {"exp(zoo)", [] { return Exp(Zoo()); }, "nan"},
        {"log(zoo)", [] { return Log(Zoo()); }, "zoo"},
        {"Abs(zoo)", [] { return AbsF(Zoo()); }, "zoo"},
        {"cosh(nan)", [] { return F(FuncKind::Cosh, Nan()); }, "nan"},
        {"-3/4 term", [] { return X() - N(3, 4); }, "x - 3/4"},
        {"(-2)**x term", [] { return P(N(-2), X()) + N(1); }, "(-2)**x + 1"},
        {"x**sin(y)", [] { return P(X(), Sin(Y())); }, "x**(sin(y))"},
        {"x*y**(1/2) deg", [] { return sqrt(X()) * Y() + P(X(), N(2)); }, "x**2 + y*sqrt(x)"},
        {"expand (x-y)**3", [] { return expand(P(X() - Y(), N(3))); }, "-3*y*x**2 - y**3 + 3*x*y**2 + x**3"},
        // Factors keep the canonical order: symbols before sums before powers.
        {"diff x**x", [] { return diff(P(X(), X()), "x"); }, "(log(x) + 1)*x**x"},
        {"y*x**3",
         [] {
             // Powers of one base merge, 1 + 2 = 3, and the symbol y then goes before the power.
             return product({X(), P(X(), N(2)), Y()});
         },
         "y*x**3"},
        {"2*sqrt(2)*x", [] { return N(2) * sqrt(N(2)) * X(); }, "2*x*sqrt(2)"},
        {"expand (x+1)**(1/2)", [] { return expand(sqrt(X() + N(1))); }, "sqrt(x + 1)"},
        {"expand (x+1)**65 stays", [] { return expand(P(X() + N(1), N(65))); }, "(x + 1)**65"},
        {"diff zoo", [] { return diff(Zoo(), "x"); }, "nan"},
        {"diff y", [] { return diff(Y(), "x"); }, "0"},
        {"diff 3x", [] { return diff(N(3) * X(), "x"); }, "3"},
        {"subs swap",
         [] {
             // Replacement is simultaneous. Done one after the other, x to y would give y*y and y
             // to x would then give x**2.
             return subs(X() * Y(), {{"x", Y()}, {"y", X()}});
         },
         "x*y"},
        {"subs first",
         [] {
             // When a name is listed twice the first entry wins: 2 + 1 = 3, not 5 + 1 = 6.
             return subs(X() + N(1), {{"x", N(2)}, {"x", N(5)}});
         },
         "3"},
        {"subs into func",
         [] {
             // The function is rebuilt after the replacement, so sin(pi/6) collapses to its exact
             // value.
             return subs(Sin(X()), {{"x", Pi() / N(6)}});
         },
         "1/2"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_text(c.build()), c.text) << c.name;
}

TEST(SymCanonical, SumAndProductStructure) {
    Expr s = sum({X() + N(1), X()});
    ASSERT_EQ(s->kind, ExprKind::Add);
    // The constant is stored first although it is printed last, as in 2*x + 1. Code that reads
    // args must not rely on the printed order.
    EXPECT_TRUE(expr_eq(s->args[0], N(1)));
    Expr t = sum({N(3) * X(), N(2) * Y()});
    EXPECT_TRUE(expr_eq(t->args[0], N(2) * Y())); // leading numbers decide between products
    Expr u = sum({X(), N(2) * X() * Y()});
    EXPECT_TRUE(expr_eq(u->args[0], X()));
    Expr n = -(X() + N(1));
    // Negation reaches into the sum, giving an Add of -1 and -x rather than a Mul of -1 and a sum.
    ASSERT_EQ(n->kind, ExprKind::Add);
    EXPECT_TRUE(expr_eq(n->args[0], N(-1)));
    Expr p = sqrt(N(3, 2));
    ASSERT_EQ(p->kind, ExprKind::Mul); // the two leftover powers keep their built order
    // The first factor is 3**(1/2), and its own first argument is the base 3; the power of 2
    // follows it.
    EXPECT_TRUE(expr_eq(p->args[0]->args[0], N(3)));
}

// Splits n into root**q * rest with the largest root: 72 = 6**2 * 2. The prime 1000003 yields
// nothing, but its square must still be recognised despite the large factor. For 7 with q of four
// billion, even 2**q exceeds n, so the root is 1.
TEST(SymCanonical, ExtractPower) {
    auto check = [](const mpz_class& n, unsigned long q, const mpz_class& root, const mpz_class& rest) {
        auto [r, s] = extract_power(n, q);
        EXPECT_EQ(r, root) << n.get_str();
        EXPECT_EQ(s, rest) << n.get_str();
    };
    check(72, 2, 6, 2);
    check(1000003, 2, 1, 1000003);
    check(mpz_class(1000003) * 1000003, 2, 1000003, 1);
    check(7, 4000000000UL, 1, 7);
}

TEST(SymCanonical, HugeIntegerPowerStaysAPower) {
    // Exact evaluation of 3**(10**15) would not fit in memory; the power stays symbolic.
    Expr e = P(N(3), make_num(mpq_class(mpz_class("1000000000000000"))));
    EXPECT_EQ(e->kind, ExprKind::Pow);
    // For base -1 the parity of the exponent settles the result. 10**15 + 1 is odd, so the answer
    // is -1 without any large computation.
    EXPECT_EQ(to_text(P(N(-1), make_num(mpq_class(mpz_class("1000000000000001"))))), "-1");
}

TEST(SymCalculus, ExpandCountsTerms) {
    Expr e = expand(P(X() + N(1), N(64)));
    ASSERT_EQ(e->kind, ExprKind::Add);
    // Powers 0 to 64 of x give 65 terms. The table above shows (x + 1)**65 left unexpanded, so
    // this exponent sits right at the limit.
    EXPECT_EQ(e->args.size(), 65u);
}

TEST(SymPrint, MatchesSympyFixture) {
    // Keys must match the first column of the fixture file. A new row needs a builder here and a
    // new builder needs a row, or the test fails.
    std::map<std::string, std::function<Expr()>> build = {
        {"sum_poly", [] { return P(X(), N(2)) + N(2) * X() + N(1); }},
        {"sum_xy1",
         [] {
             return sum({X(), Y(), N(1)});
         }},
        {"sum_neg", [] { return -X() - N(1); }},
        {"sum_frac_const", [] { return X() - N(3, 4); }},
        {"mul_div", [] { return N(2) * X() / Y(); }},
        {"mul_half", [] { return X() / N(2); }},
        {"mul_sum_factor",
         [] {
             return product({N(2), X(), X() + N(1)});
         }},
        {"mul_frac_den", [] { return N(-3, 4) * X() / P(Y() + N(1), N(2)); }},
        {"mul_inv_2x", [] { return N(1) / (N(2) * X()); }},
        {"mul_y_sqrtx", [] { return Y() / sqrt(X()); }},
        {"neg_xy", [] { return -X() * Y(); }},
        {"neg_inv", [] { return -(N(1) / X()); }},
        {"pow_neg2", [] { return P(X(), N(-2)); }},
        {"pow_3_2", [] { return P(X(), N(3, 2)); }},
        {"pow_2_13", [] { return P(N(2), N(1, 3)); }},
        {"pow_2x", [] { return P(N(2), X()); }},
        {"pow_xpi", [] { return P(X(), Pi()); }},
        {"pow_x2y", [] { return P(X(), N(2) * Y()); }},
        {"pow_sum3", [] { return P(X() + N(1), N(3)); }},
        {"sqrt_sum", [] { return sqrt(X() + N(1)); }},
        {"inv_sum", [] { return N(1) / (X() + N(1)); }},
        {"sqrt12", [] { return sqrt(N(12)); }},
        {"pow2_52", [] { return P(N(2), N(5, 2)); }},
        {"pow2_m12", [] { return P(N(2), N(-1, 2)); }},
        {"sin_pi6", [] { return Sin(-Pi() / N(6)); }},
        {"cos_2pi3", [] { return Cos(N(2) * Pi() / N(3)); }},
        {"sin_pi4", [] { return Sin(Pi() / N(4)); }},
        {"tan_pi3", [] { return Tan(Pi() / N(3)); }},
        {"cos_pi6", [] { return Cos(Pi() / N(6)); }},
        {"atan_m1", [] { return F(FuncKind::Atan, N(-1)); }},
        {"asin_1", [] { return F(FuncKind::Asin, N(1)); }},
        {"acos_0", [] { return F(FuncKind::Acos, N(0)); }},
        {"sin_negx", [] { return Sin(-X()); }},
        {"cos_negx", [] { return Cos(-X()); }},
        {"exp_log", [] { return Exp(Log(X())); }},
        {"exp_prod", [] { return Exp(X()) * Exp(-X()); }},
        {"abs_neg", [] { return AbsF(N(-3, 2)); }},
        {"diff_x3", [] { return diff(P(X(), N(3)), "x"); }},
        {"diff_log", [] { return diff(Log(X()), "x"); }},
        {"diff_sin2", [] { return diff(P(Sin(X()), N(2)), "x"); }},
        {"diff_tan", [] { return diff(Tan(X()), "x"); }},
        {"diff_atan", [] { return diff(F(FuncKind::Atan, X()), "x"); }},
        {"diff_exp2", [] { return diff(Exp(N(2) * X()) * X(), "x"); }},
        {"expand_sq", [] { return expand(P(X() + N(1), N(2))); }},
        {"expand_mul", [] { return expand(X() * (Y() + N(1))); }},
        {"expand_sin", [] { return expand(Sin(X() * (X() + N(1)))); }},
        {"sum_inv",
         [] {
             return sum({X(), N(1), P(X(), N(-1))});
         }},
        {"sum_sinx1", [] { return Sin(X()) + N(1); }},
        {"sum_like",
         [] {
             // Like terms that are not adjacent are gathered too: 3*x - x leaves 2*x beside 2*y.
             return sum({N(3) * X(), N(2) * Y(), -X()});
         }},
    };
    // OLV_TEST_DATA must be defined by the build as a string naming the fixture directory.
    std::ifstream in(std::string(OLV_TEST_DATA) + "/sym_print_cases.tsv");
    ASSERT_TRUE(in) << "missing fixture";
    std::string line;
    std::size_t seen = 0;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos);
        // Everything after the first tab is the expected text, compared exactly, so trailing
        // blanks in a row matter.
        std::string name = line.substr(0, tab), want = line.substr(tab + 1);
        auto it = build.find(name);
        ASSERT_NE(it, build.end()) << name;
        EXPECT_EQ(to_text(it->second()), want) << name;
        ++seen;
    }
    // The loop visits just the rows that exist, so without this count a row dropped from the file
    // would go unnoticed.
    EXPECT_EQ(seen, build.size());
}

} // namespace
