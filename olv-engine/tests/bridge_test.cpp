/*
 * Exercises the bridge between runtime values and the engine's JSON and argument types, together
 * with its keyword and global-variable helpers. Values going out are compared as written JSON, so
 * number formatting is covered as well as structure. Arguments coming in are checked by kind and
 * by Python repr, which shows a Float as 1.0 and so tells it from an Int. The last tests cover
 * state that is changed in place: a keyword list that loses an entry, and cells whose copies share
 * one variable.
 */
#include "olv/engine/py/bridge.hpp"

#include "olv/engine/json.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pympf.hpp"
#include "olv/runtime/pysym.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using py::Kind;
using py::Value;

Value I(std::int64_t n) { return Value::integer(n); }
Value F(double x) { return Value::real(x); }

// One third at 200 bits, far finer than a double, so writing it as JSON has to round it to
// 0.3333333333333333.
Value mpf_third() {
    auto m = py::make_rc<pympf::Mpf>(200);
    mpfr_set_ui(m->v, 1, MPFR_RNDN);
    mpfr_div_ui(m->v, m->v, 3, MPFR_RNDN);
    return Value::shared(Kind::Mpf, m.get());
}

// 10 to the power k has k + 1 digits, so k = 4300 gives 4301 digits, just past the limit that the
// table below expects to turn into null.
Value pow_of_ten(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, k);
    return py::value_from_bigint(z);
}

TEST(BridgeToJson, Texts) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Negative zero loses its sign, also inside a complex number. Dict keys become text, so 1 and
    // '1' fall together and the later entry wins, leaving {"1":"b"}. The set comes out in the
    // order it was given, and a function becomes null.
    struct Case {
        const char* name;
        Value value;
        const char* json;
    } cases[] = {
        {"-0.0", F(-0.0), "0.0"},
        {"1e16", F(1e16), "1e+16"},
        {"1e15 stays plain", F(1e15), "1000000000000000.0"},
        {"0.0001", F(0.0001), "0.0001"},
        {"0.00001 stays plain", F(0.00001), "0.00001"},
        {"123456789.0", F(123456789.0), "123456789.0"},
        {"2.5e-6", F(2.5e-6), "2.5e-6"},
        {"1.5e-7", F(1.5e-7), "1.5e-7"},
        {"-1.25e300", F(-1.25e300), "-1.25e+300"},
        {"NaN", F(nan), "null"},
        {"-inf", F(-inf), "null"},
        {"-7", I(-7), "-7"},
        {"True", Value::boolean(true), "true"},
        {"None", Value(), "null"},
        {"2**70", py::value_from_bigint(mpz_class("1180591620717411303424")), "1180591620717411303424"},
        {"a BigInt beyond 4300 digits", pow_of_ten(4300), "null"},
        {"Fraction(1, 3)", py::new_fraction(mpq_class(1, 3)), "0.3333333333333333"},
        {"Fraction(-0/1) is 0.0", py::new_fraction(mpq_class(0)), "0.0"},
        {"complex(1, -0.0)", Value::complex(1.0, -0.0), R"({"re":1.0,"im":0.0})"},
        {"complex(nan, 2)", Value::complex(nan, 2.0), R"({"re":null,"im":2.0})"},
        {"Dict {1: 'a', '1': 'b'}", py::dict({{I(1), py::str("a")}, {py::str("1"), py::str("b")}}), R"({"1":"b"})"},
        {"Dict keys by str()", py::dict({{F(0.5), I(1)}, {Value(), I(2)}, {py::new_fraction(mpq_class(1, 2)), I(3)}}),
         R"({"0.5":1,"None":2,"1/2":3})"},
        {"Tuple (1, None)", py::tuple({I(1), Value()}), "[1,null]"},
        {"nested", py::list({Value::complex(0, 1), F(nan), py::tuple({})}), R"([{"re":0.0,"im":1.0},null,[]])"},
        {"Set", py::new_set({I(2), I(1)}), "[2,1]"},
        {"Str", py::str("é\"\n"), R"("é\"\n")"},
        {"Function", py::new_function([](py::Args) -> py::PyResult { return Value(); }), "null"},
        {"Sym pi", pysym::sym_value(sym::make_special(sym::ExprKind::Pi)), "3.141592653589793"},
        {"Sym 1/4", pysym::sym_value(sym::make_num(mpq_class(1, 4))), "0.25"},
        {"Mpf 1/3", mpf_third(), "0.3333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(json::write(py::to_json(c.value)), c.json) << c.name;
}

// The table above writes pi and 1/4 as numbers because they have a numeric value. A free symbol or
// a polynomial has none and is written as text.
TEST(BridgeToJson, SymbolicTextsAreStrings) {
    Value x = pysym::sym_value(sym::make_symbol("x"));
    json::Value j = py::to_json(x);
    ASSERT_TRUE(j.is_string());
    EXPECT_EQ(j.as_string(), sym::to_text(sym::make_symbol("x")));

    auto* p = new sym::Poly;
    p->generator = "s";
    // Coefficients run from the lowest power up, so this is 1 + 2s.
    p->coeffs = {mpq_class(1), mpq_class(2)};
    json::Value poly = py::to_json(Value::shared(Kind::Poly, p));
    EXPECT_TRUE(poly.is_string());
}

TEST(BridgeFromArg, MakesNewValues) {
    using coerce::Arg;
    Value n = py::from_arg(Arg::Number{2.5});
    ASSERT_TRUE(n.is(Kind::Float));
    EXPECT_EQ(n.as_float(), 2.5);
    Value i = py::from_arg(Arg::Integer{-3});
    ASSERT_TRUE(i.is(Kind::Int));
    EXPECT_EQ(i.as_int(), -3);
    // Text passes through unchanged, with its surrounding spaces.
    Value t = py::from_arg(Arg::Text{" a "});
    ASSERT_TRUE(t.is(Kind::Str));
    EXPECT_EQ(t.as_str(), " a ");
    Value b = py::from_arg(Arg::Boolean{true});
    ASSERT_TRUE(b.is(Kind::Bool));
    EXPECT_TRUE(b.as_bool());

    Value v = py::from_arg(Arg::Vector{{1.0, 2.0}});
    ASSERT_TRUE(v.is(Kind::List));
    EXPECT_EQ(py::repr_text(v), "[1.0, 2.0]");

    Arg matrix = Arg::Matrix{{{1.0, 2.0}, {3.0, 4.0}}};
    Value m = py::from_arg(matrix);
    EXPECT_EQ(py::repr_text(m), "[[1.0, 2.0], [3.0, 4.0]]");
    // Each row is its own list: changing one leaves the other and the Arg alone.
    m.items()[0].items().push_back(F(9.0));
    EXPECT_EQ(m.items()[1].items().size(), 2u);
    EXPECT_EQ(std::get<Arg::Matrix>(matrix.value).rows[0].size(), 2u);
    // A second conversion is a new list.
    EXPECT_FALSE(py::from_arg(matrix).same_object(m));

    // An edge with a weight becomes a tuple of three; one without becomes a tuple of two rather
    // than carrying None.
    Value weighted = py::from_arg(Arg::Edges{{{"A", "B", 2.0}, {"B", "C", 3.0}}});
    EXPECT_EQ(py::repr_text(weighted), "[('A', 'B', 2.0), ('B', 'C', 3.0)]");
    Value plain = py::from_arg(Arg::Edges{{{"A", "B", std::nullopt}}});
    EXPECT_EQ(py::repr_text(plain), "[('A', 'B')]");
}

TEST(BridgeFromArg, TagsFollowTheDeclaredOrder) {
    using coerce::Arg;
    // The numbers are positions in the list of alternatives, so reordering them or inserting one
    // before the end changes the tags checked here.
    EXPECT_EQ(Arg(Arg::Number{1}).tag(), 0u);
    EXPECT_EQ(Arg(Arg::Integer{1}).tag(), 1u);
    EXPECT_EQ(Arg(Arg::Text{}).tag(), 2u);
    EXPECT_EQ(Arg(Arg::Boolean{}).tag(), 3u);
    EXPECT_EQ(Arg(Arg::Vector{}).tag(), 4u);
    EXPECT_EQ(Arg(Arg::Matrix{}).tag(), 5u);
    EXPECT_EQ(Arg(Arg::Edges{}).tag(), 6u);
}

// The first entry keyed "name" is removed from the list and returned. The rest keep their order,
// including a second "name" and a key that is not a string.
TEST(BridgeKwargs, TakesTheFirstName) {
    py::KeywordArgs kwargs = {{py::str("name"), py::str("a")}, {I(1), py::str("x")}, {py::str("name"), py::str("b")}};
    auto first = py::take_name_kwarg(kwargs);
    ASSERT_TRUE(first && first->is(Kind::Str));
    EXPECT_EQ(first->as_str(), "a");
    ASSERT_EQ(kwargs.size(), 2u);
    EXPECT_TRUE(kwargs[0].first.is(Kind::Int));
    EXPECT_EQ(kwargs[1].second.as_str(), "b");

    // The match is case-sensitive, and when nothing matches the list is left as it was.
    py::KeywordArgs others = {{py::str("Name"), I(1)}, {I(0), I(2)}};
    EXPECT_FALSE(py::take_name_kwarg(others));
    EXPECT_EQ(others.size(), 2u);
    py::KeywordArgs empty;
    EXPECT_FALSE(py::take_name_kwarg(empty));
}

TEST(BridgeGlobals, CellsAreSharedVariables) {
    py::GlobalCell cell;
    // Reading a cell before it is set gives a NameError instead of None.
    auto unset = py::global_get(cell);
    ASSERT_FALSE(unset);
    EXPECT_EQ(unset.error(), py::other_error("NameError"));

    py::GlobalCell captured = cell; // a nested function's copy
    py::global_set(cell, I(1));
    // Setting through the copy replaces the 1 stored through the original, and the read through
    // cell below sees the list.
    py::global_set(captured, py::list({I(2)}));
    auto got = py::global_get(cell);
    ASSERT_TRUE(got && got->is(Kind::List));
    // A copy of the value, aliasing the same list.
    got->items().push_back(I(3));
    EXPECT_EQ(py::global_get(captured)->items().size(), 2u);
}

} // namespace
