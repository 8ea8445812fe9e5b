/*
 * Pins the results of the symbolic layer that lets expressions and polynomials act as py values.
 * Most tests build a table of calls, turn each result into text through show and compare it with
 * an exact string, so the kind, the printed form and the error wording are all fixed. Operands
 * come from the small builders below, which nest: one call's dereferenced result is the next
 * call's argument. The last test works one level lower, on sym expressions, and looks at the
 * coefficients taken out of them.
 */
#include "olv/runtime/pysym.hpp"

#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using py::Kind;
using py::PyResult;
using py::Value;

namespace {

// Each call makes a fresh symbol. Symbols of the same name still count as equal, which the rows
// where y - y cancels to 0 depend on.
Value X() { return pysym::sym_value(sym::make_symbol("x")); }
Value Y() { return pysym::sym_value(sym::make_symbol("y")); }
Value I(long n) { return Value::integer(n); }
Value F(double d) { return Value::real(d); }
Value S(const char* s) { return py::str(s); }

// Kind, then the printed value or the error.
std::string show(const PyResult& r) {
    if (!r) return "error " + r.error().debug_text();
    return std::string(py::kind_name(r->kind())) + " " + py::repr_text(*r);
}

// Failures come back inside the PyResult. A nested *fn(...) reads the value without a check, so
// use it only for inner calls that succeed.
PyResult fn(const char* name, std::vector<Value> args) { return pysym::call_function(name, args); }
PyResult method(const Value& v, const char* name, std::vector<Value> args = {}) {
    return py::call_method(v, name, args);
}
// The result is dereferenced unchecked, so e must be a polynomial in gen. An expression such as
// sin(x) has to go through fn("Poly", ...) instead, where the error can be shown.
Value poly(const Value& e, const char* gen = "x") { return *fn("Poly", {e, S(gen)}); }
// x**2 + 1 as a Poly
Value p21() { return poly(*py::op_add(*py::op_mul(X(), X()), I(1))); }

// got is computed while the table is being built, so every call of a table has run before its
// first comparison. want must match the output of show exactly.
struct Case {
    const char* name;
    PyResult got;
    const char* want;
};

} // namespace

TEST(PysymOperators, Table) {
    // A Poly stays a Poly only while the result is still a polynomial in x: p + 3 does, but p + y,
    // p / 2 and p ** -1 fall back to Sym. Power 3 is expanded, while power 513 stays an unexpanded
    // Sym. Floats enter as exact fractions, so 0.1 becomes 3602879701896397/2**55, the value the
    // double really holds.
    const Case cases[] = {
        {"x / 0", py::op_truediv(X(), I(0)), "Sym zoo"},
        {"x / 0.0", py::op_truediv(X(), F(0.0)), "Sym zoo"},
        {"x / (y - y)", py::op_truediv(X(), *py::op_sub(Y(), Y())), "Sym zoo"},
        {"2 ** x", py::op_pow(I(2), X()), "Sym 2**x"},
        {"True + x", py::op_add(Value::boolean(true), X()), "Sym x + 1"},
        {"x + 'a'", py::op_add(X(), S("a")), "error Type(\"unsupported operand for +\")"},
        {"x * 0.1", py::op_mul(X(), F(0.1)), "Sym 3602879701896397*x/36028797018963968"},
        {"-x", py::op_neg(*py::op_add(X(), I(1))), "Sym -x - 1"},
        {"p + 3", py::op_add(p21(), I(3)), "Poly Poly(x**2 + 4, x, domain='QQ')"},
        {"p + x", py::op_add(p21(), X()), "Poly Poly(x**2 + x + 1, x, domain='QQ')"},
        {"p - p", py::op_sub(p21(), p21()), "Poly Poly(0, x, domain='QQ')"},
        {"p * (x - 1)", py::op_mul(p21(), *py::op_sub(X(), I(1))), "Poly Poly(x**3 - x**2 + x - 1, x, domain='QQ')"},
        {"p + y", py::op_add(p21(), Y()), "Sym x**2 + y + 1"},
        {"p ** 3", py::op_pow(p21(), I(3)), "Poly Poly(x**6 + 3*x**4 + 3*x**2 + 1, x, domain='QQ')"},
        {"p ** 0", py::op_pow(p21(), I(0)), "Poly Poly(1, x, domain='QQ')"},
        {"p ** -1", py::op_pow(p21(), I(-1)), "Sym 1/(x**2 + 1)"},
        {"p ** 513", py::op_pow(p21(), I(513)), "Sym (x**2 + 1)**513"},
        {"2 ** p", py::op_pow(I(2), p21()), "Sym 2**(x**2 + 1)"},
        {"p / 2", py::op_truediv(p21(), I(2)), "Sym x**2/2 + 1/2"},
        {"p + 'a'", py::op_add(p21(), S("a")), "error Type(\"cannot use str as an expression\")"},
        {"-p", py::op_neg(p21()), "Poly Poly(-x**2 - 1, x, domain='QQ')"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(c.got), c.want) << c.name;
    // Two plain numbers give a false result here, not a sum.
    EXPECT_FALSE(pysym::binary_op(I(1), F(2.0), "+"));
}

TEST(PysymFunctions, Table) {
    Value x3 = *py::op_pow(X(), I(3));
    // acos(-1) stands in for pi. In diff, a number after a variable is a repeat count: x**3 with
    // count 2 goes to 3*x**2, then 6*x, and count 0 changes nothing. A count of 1e30 on exp(x) can
    // only finish if the steps are not all carried out. Poly(p, y) puts the new generator in place
    // of x, and an empty prod gives 1.
    const Case cases[] = {
        {"N(2)", fn("N", {I(2)}), "Float 2.0"},
        {"N(pi)", fn("N", {*fn("S", {*fn("acos", {I(-1)})})}), "Float 3.141592653589793"},
        {"N(x)", fn("N", {X()}), "Float nan"},
        {"N(sqrt(-1))", fn("N", {*fn("sqrt", {I(-1)})}), "Complex (nan+nanj)"},
        {"N(zoo)", fn("N", {*py::op_truediv(X(), I(0))}), "Float nan"},
        {"evalf(15)", method(*fn("sqrt", {I(2)}), "evalf", {I(15)}), "Float 1.4142135623730951"},
        {"sign(-2.5)", fn("sign", {F(-2.5)}), "Sym -1"},
        {"sign(0)", fn("sign", {I(0)}), "Sym 0"},
        {"sign(pi)", fn("sign", {*fn("acos", {I(-1)})}), "Sym 1"},
        {"sign(x)", fn("sign", {X()}), "error Unsupported(\"sign\")"},
        {"sign('a')", fn("sign", {S("a")}), "error Type(\"sign() of this value\")"},
        {"diff(x**3, x, 2)", fn("diff", {x3, X(), I(2)}), "Sym 6*x"},
        {"diff(x**3, x, 0)", fn("diff", {x3, X(), I(0)}), "Sym x**3"},
        {"diff(x**3*y, 'x', y)", fn("diff", {*py::op_mul(x3, Y()), S("x"), Y()}), "Sym 3*x**2"},
        {"diff(e)", fn("diff", {x3}), "error Type(\"diff() needs a variable\")"},
        {"diff(e, 2)", fn("diff", {x3, I(2)}), "error Type(\"a variable is expected\")"},
        {"diff()", fn("diff", {}), "error Type(\"sympy.diff() missing an argument\")"},
        {"diff(exp, huge)", fn("diff", {*fn("exp", {X()}), X(), F(1e30)}), "Sym exp(x)"},
        {"Poly(x*y, x)", method(poly(*py::op_mul(X(), Y())), "degree"), "Int 1"},
        {"Poly(sin(x), x)", fn("Poly", {*fn("sin", {X()}), X()}), "error Other(\"PolynomialError\")"},
        {"Poly(x)", fn("Poly", {X()}), "error Unsupported(\"Poly without a generator\")"},
        {"Poly(p, y)", fn("Poly", {p21(), S("y")}), "Poly Poly(y**2 + 1, y, domain='QQ')"},
        {"prod([])", fn("prod", {py::new_list({})}), "Sym 1"},
        {"prod([2, 3])", fn("prod", {py::list({I(2), I(3)})}), "Sym 6"},
        {"prod([p, x])", fn("prod", {py::list({p21(), X()})}), "Poly Poly(x**3 + x, x, domain='QQ')"},
        {"S(p)", fn("S", {p21()}), "Poly Poly(x**2 + 1, x, domain='QQ')"},
        {"S(0.5)", fn("S", {F(0.5)}), "Sym 1/2"},
        {"cos(pi/3)", fn("cos", {*py::op_truediv(*fn("acos", {I(-1)}), I(3))}), "Sym 1/2"},
        {"exp('a')", fn("exp", {S("a")}), "error Type(\"cannot use str as an expression\")"},
        {"unknown", fn("factor", {X()}), "error Unsupported(\"sympy.factor\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(c.got), c.want) << c.name;
}

TEST(PysymMethods, SymReceiver) {
    // The sum x + y + 1 contains x + 1 only as a selection of its terms, not as a subexpression of
    // its own, so has(x + 1) is false on it.
    Value e = *py::op_add(*py::op_add(X(), Y()), I(1));
    Value x1 = *py::op_add(X(), I(1));
    Value d = py::new_dict({{X(), I(1)}});
    // has('x') is false because a text is not read as a symbol there, although diff in the
    // previous table accepts 'x' as its variable. subs takes a dict or a pair of arguments; a list
    // of pairs is an argument error.
    const Case cases[] = {
        {"has()", method(x1, "has"), "Bool False"},
        {"has(x)", method(x1, "has", {X()}), "Bool True"},
        {"has('x')", method(x1, "has", {S("x")}), "Bool False"},
        {"has(x + 1) in x + y + 1", method(e, "has", {x1}), "Bool False"},
        {"subs({x: 1})", method(x1, "subs", {d}), "Sym 2"},
        {"subs(x, 1)", method(x1, "subs", {X(), I(1)}), "Sym 2"},
        {"subs({})", method(x1, "subs", {py::new_dict({})}), "Sym x + 1"},
        {"subs()", method(x1, "subs"), "error Type(\".subs() missing an argument\")"},
        {"subs([(x, 1)])", method(x1, "subs", {py::list({py::tuple({X(), I(1)})})}),
         "error Type(\"subs() arguments\")"},
        {"subs(1, 2)", method(x1, "subs", {I(1), I(2)}), "error Type(\"a variable is expected\")"},
        {"diff(x)", method(*py::op_mul(x1, x1), "diff", {X()}), "Sym 2*x + 2"},
        {"expand", method(*py::op_mul(x1, x1), "expand"), "Sym x**2 + 2*x + 1"},
        {"factor", method(x1, "factor"), "error Unsupported(\"expression method .factor\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(c.got), c.want) << c.name;
}

TEST(PysymMethods, PolyReceiver) {
    Value lin = poly(*py::op_add(*py::op_mul(I(2), X()), I(4)));
    // Subtraction is used to reach the zero polynomial. It has no leading coefficient to divide
    // by, so monic returns it unchanged, and its degree is the Float -inf.
    Value zero = *py::op_sub(p21(), p21());
    Value cubic = poly(*py::op_add(*py::op_mul(I(3), *py::op_mul(X(), X())), I(1)));
    // The kind of the point decides the kind of the value: at 2, x**2 + 1 gives Sym 5, and at 2.0
    // it gives Float 5.0. x*y is accepted as a Poly in x, but its coefficient y is not rational,
    // so eval refuses it.
    const Case cases[] = {
        {"monic 2x+4", method(lin, "monic"), "Poly Poly(x + 2, x, domain='QQ')"},
        {"monic 0", method(zero, "monic"), "Poly Poly(0, x, domain='QQ')"},
        {"degree 0", method(zero, "degree"), "Float -inf"},
        {"diff const", method(poly(I(5)), "diff"), "Poly Poly(0, x, domain='QQ')"},
        {"diff 3x**2+1", method(cubic, "diff"), "Poly Poly(6*x, x, domain='QQ')"},
        {"eval(2)", method(p21(), "eval", {I(2)}), "Sym 5"},
        {"eval(2.0)", method(p21(), "eval", {F(2.0)}), "Float 5.0"},
        {"eval()", method(p21(), "eval"), "error Type(\"eval() needs a point\")"},
        {"eval('a')", method(p21(), "eval", {S("a")}), "error Type(\"a number is required\")"},
        {"roots", method(p21(), "roots"), "error Unsupported(\"polynomial method .roots\")"},
        {"irrational eval", method(poly(*py::op_mul(X(), Y())), "eval", {I(1)}),
         "error Unsupported(\"method .eval of a polynomial with irrational coefficients\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(c.got), c.want) << c.name;
}

TEST(PysymPoly, CoefficientLists) {
    // Joins the coefficients from the constant term upwards, each closed by a semicolon: x*y in x
    // has constant 0 and linear coefficient y, giving "0;y;". Any failure becomes "fail", whatever
    // its cause.
    auto coeffs = [](const sym::Expr& e) {
        std::string out;
        auto c = pysym::expr_coeffs(e, "x");
        if (!c) return std::string("fail");
        for (const auto& k : *c) out += sym::to_text(k) + ";";
        return out;
    };
    sym::Expr x = sym::make_symbol("x"), y = sym::make_symbol("y");
    EXPECT_EQ(coeffs(sym::power(sym::sum({x, sym::make_int(1)}), sym::make_int(2))), "1;2;1;");
    EXPECT_EQ(coeffs(sym::mul2(x, y)), "0;y;");
    EXPECT_EQ(coeffs(sym::apply(sym::FuncKind::Sin, x)), "fail");
    EXPECT_EQ(coeffs(sym::power(x, sym::make_int(513))), "fail");
    EXPECT_FALSE(pysym::expr_to_poly(sym::mul2(x, y), "x"));
    // expr_coeffs accepts y as a coefficient, but expr_to_poly needs rational ones. The
    // not_rational flag lets a caller tell this case from an expression that is no polynomial at
    // all.
    EXPECT_TRUE(pysym::expr_to_poly(sym::mul2(x, y), "x").error().not_rational);
}

} // namespace
