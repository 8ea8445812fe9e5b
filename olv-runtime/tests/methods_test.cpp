/*
 * Calls methods by name on runtime values and compares the outcome, written as short text, with
 * what Python code would see. Most container tests are tables of MethodCase rows that run_cases
 * works through: it makes the call, renders the result or error, then renders the receiver again
 * to show what the call changed or left alone. Tests about sharing keep several handles to one
 * container and look at it through each of them. The last group checks dispatch: kinds without
 * methods, and symbolic, polynomial, pattern and match receivers whose calls are answered by other
 * modules.
 */
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/text.hpp"

#include "method_test_support.hpp"
#include "olv/runtime/pyre/pyre.hpp"
#include "olv/runtime/pysym.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using method_test::call;
using method_test::render;
using py::integer;
using py::list;
using py::none;
using py::str;
using py::Value;

// 2^70 does not fit in 64 bits, so this value is an integer that can't serve as a list index.
Value big_int() { return py::value_from_bigint(mpz_class(1) << 70); }

// One call on a fresh receiver: the result and what the receiver holds
// afterwards.
struct MethodCase {
    Value receiver;
    std::string method;
    std::vector<Value> args;
    std::string result;
    // Stated for failing calls too, which checks that an error leaves the receiver as it was.
    std::string after;
};

// The trace text is built before the call, so a failure names the receiver in its initial state.
// The rows are const, yet a method can still change the list or dict behind the Value, and the
// second expectation reads that change.
void run_cases(const std::vector<MethodCase>& cases) {
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(render(c.receiver) + "." + c.method);
        EXPECT_EQ(render(call(c.receiver, c.method, c.args)), c.result);
        EXPECT_EQ(render(c.receiver), c.after);
    }
}

// A function and not a constant, because the calls change their receiver: each row needs its own
// list, or the effect of one row would show in the next.
Value l123() { return list({integer(1), integer(2), integer(3)}); }

TEST(ListMethods, Pop) {
    // A negative index counts from the end: -3 + 3 = 0 removes the first element, while -4 + 3 =
    // -1 is out of range. INT64_MIN checks the far end of that rule. True counts as the index 1,
    // but the float 1.0 is refused even though it is whole.
    run_cases({
        {list({}), "pop", {}, "Index", "[]"},
        {list({}), "pop", {integer(0)}, "Index", "[]"},
        // The empty check comes before the argument is looked at.
        {list({}), "pop", {str("x")}, "Index", "[]"},
        {l123(), "pop", {}, "3", "[1, 2]"},
        {l123(), "pop", {integer(-1)}, "3", "[1, 2]"},
        {l123(), "pop", {integer(-3)}, "1", "[2, 3]"},
        {l123(), "pop", {integer(-4)}, "Index", "[1, 2, 3]"},
        {l123(), "pop", {integer(3)}, "Index", "[1, 2, 3]"},
        {l123(), "pop", {integer(INT64_MIN)}, "Index", "[1, 2, 3]"},
        {l123(), "pop", {py::boolean(true)}, "2", "[1, 3]"},
        {l123(), "pop", {py::real(1.0)}, "Type: an integer is required", "[1, 2, 3]"},
        {l123(), "pop", {big_int()}, "Unsupported: an integer beyond 64 bits", "[1, 2, 3]"},
    });
}

TEST(ListMethods, InsertAppendExtend) {
    // Unlike pop, insert clamps its position: -10 + 3 = -7 becomes 0, and 10 becomes the end. -1 +
    // 3 = 2 puts the 9 before the last element. The position is checked before the second argument
    // is missed, so a lone "a" reports the integer and a lone 1 reports the missing argument.
    // append ignores a surplus argument, and extending by a dict adds its keys.
    run_cases({
        {l123(), "insert", {integer(-10), integer(0)}, "None", "[0, 1, 2, 3]"},
        {l123(), "insert", {integer(10), integer(4)}, "None", "[1, 2, 3, 4]"},
        {l123(), "insert", {integer(-1), integer(9)}, "None", "[1, 2, 9, 3]"},
        {l123(), "insert", {integer(1), integer(9)}, "None", "[1, 9, 2, 3]"},
        {l123(), "insert", {integer(INT64_MIN), integer(9)}, "None", "[9, 1, 2, 3]"},
        {l123(), "insert", {py::boolean(true), integer(9)}, "None", "[1, 9, 2, 3]"},
        {l123(), "insert", {str("a")}, "Type: an integer is required", "[1, 2, 3]"},
        {l123(), "insert", {str("a"), integer(1)}, "Type: an integer is required", "[1, 2, 3]"},
        {l123(), "insert", {integer(1)}, "Type: insert() missing an argument", "[1, 2, 3]"},
        {l123(), "insert", {}, "Type: insert() missing an argument", "[1, 2, 3]"},
        {list({}), "append", {}, "Type: append() missing an argument", "[]"},
        {list({}), "append", {integer(1), integer(2)}, "None", "[1]"},
        {list({integer(1)}), "extend", {str("ab")}, "None", "[1, 'a', 'b']"},
        {list({}), "extend", {py::dict({{str("k"), integer(1)}})}, "None", "['k']"},
        {list({}), "extend", {py::new_set({integer(2), integer(1)})}, "None", "[2, 1]"},
        {list({}), "extend", {integer(5)}, "Type: object is not iterable", "[]"},
        {list({}), "extend", {}, "Type: extend() missing an argument", "[]"},
    });
}

TEST(ListMethods, SearchAndRemove) {
    // Elements are compared by value across kinds, so 1, 1.0 and True all count as 1. remove takes
    // out the first match and leaves later ones: [1, 2, 1] becomes [2, 1]. A failed index names
    // the value it looked for, while remove has one fixed message.
    run_cases({
        {list({integer(1), integer(2)}), "index", {py::real(2.0)}, "1", "[1, 2]"},
        {list({integer(1)}), "index", {integer(5)}, "Value: 5 is not in list", "[1]"},
        {list({integer(1)}), "index", {str("b")}, "Value: 'b' is not in list", "[1]"},
        {list({integer(1), integer(2), integer(1)}), "index", {integer(1), integer(1)}, "0", "[1, 2, 1]"},
        {list({integer(1)}), "index", {}, "Type: index() missing an argument", "[1]"},
        {list({integer(1), integer(2), integer(1)}), "count", {integer(1)}, "2", "[1, 2, 1]"},
        {list({integer(1), py::real(1.0), py::boolean(true)}), "count", {integer(1)}, "3", "[1, float 1, True]"},
        {list({}), "count", {}, "Type: count() missing an argument", "[]"},
        {list({integer(1)}), "remove", {integer(2)}, "Value: list.remove(x): x not in list", "[1]"},
        {list({integer(1), integer(2), integer(1)}), "remove", {py::real(1.0)}, "None", "[2, 1]"},
        {list({}), "remove", {}, "Type: remove() missing an argument", "[]"},
        {l123(), "clear", {}, "None", "[]"},
        {l123(), "copy", {}, "[1, 2, 3]", "[1, 2, 3]"},
    });
}

TEST(ListMethods, AddAndUpdateKeepTheListDistinct) {
    // Here a list takes the set methods add and update. An element equal to one already present is
    // dropped and the older one stays, so adding 1 to [1.0] keeps the float. update applies the
    // same test to each new element in turn, which is why 3, 3, 4 adds a single 3.
    run_cases({
        {list({py::real(1.0)}), "add", {integer(1)}, "None", "[float 1]"},
        {list({integer(1)}), "add", {integer(2)}, "None", "[1, 2]"},
        {list({}), "add", {}, "Type: add() missing an argument", "[]"},
        {list({integer(1)}), "update", {list({integer(3), integer(3), integer(4)})}, "None", "[1, 3, 4]"},
        {list({str("a")}), "update", {str("abca")}, "None", "['a', 'b', 'c']"},
        {list({}), "update", {integer(3)}, "Type: object is not iterable", "[]"},
        {list({}), "update", {}, "Type: update() missing an argument", "[]"},
    });
}

TEST(ListMethods, ChangesAreSharedAndSelfArgumentsActAsCopies) {
    Value l = list({integer(1), integer(2)});
    Value outer = list({l});
    Value alias = l;
    // The argument is the list being extended, so its elements have to be fixed before it grows.
    // Reading it while appending would never reach an end or would read moved storage. The alias
    // and the enclosing list then show the change because they hold the same list.
    ASSERT_TRUE(call(l, "extend", {l}));
    EXPECT_EQ(render(alias), "[1, 2, 1, 2]");
    EXPECT_EQ(render(outer), "[[1, 2, 1, 2]]");
    // Each element is already present, so updating a list with itself adds nothing, even though
    // the list holds duplicates.
    ASSERT_TRUE(call(l, "update", {l}));
    EXPECT_EQ(render(l), "[1, 2, 1, 2]");
    // append stores the list itself, not a copy of it.
    Value inner = list({});
    ASSERT_TRUE(call(l, "append", {inner}));
    ASSERT_TRUE(call(inner, "append", {str("x")}));
    EXPECT_EQ(render(alias), "[1, 2, 1, 2, ['x']]");
    // copy is shallow.
    Value copy = *call(l, "copy");
    // Removes the inner list from the copy only; l keeps its five elements.
    ASSERT_TRUE(call(copy, "pop"));
    EXPECT_EQ(render(l), "[1, 2, 1, 2, ['x']]");
    ASSERT_TRUE(call(l, "append", {l})); // a list inside itself is the same list
    // Compares identity instead of rendering, because render() would follow the cycle without end.
    EXPECT_TRUE(l.items().back().same_object(l));
    l.items().clear(); // break the cycle so the test does not leak
}

TEST(TupleMethods, IndexAndCount) {
    // One tuple can serve several rows, since no call here changes it.
    Value t = py::tuple({str("a"), integer(2), str("a")});
    run_cases({
        {t, "index", {str("a")}, "0", "('a', 2, 'a')"},
        {t, "index", {py::real(2.0)}, "1", "('a', 2, 'a')"},
        {py::tuple({str("a")}), "index", {str("b")}, "Value: 'b' is not in list", "('a',)"},
        {t, "count", {str("a")}, "2", "('a', 2, 'a')"},
        {t, "index", {}, "Type: index() missing an argument", "('a', 2, 'a')"},
        {t, "append", {integer(1)}, "Unsupported: method .append", "('a', 2, 'a')"},
    });
}

// Builds a new dict on each call, for the same reason as l123.
Value dab() { return py::dict({{str("a"), integer(1)}, {str("b"), integer(2)}}); }

TEST(DictMethods, LookupsAndRemoval) {
    // Keys match by value, so True and 1.0 both find the key 1. pop without a default reports the
    // missing key itself, while an explicit default of None counts as a default and gives None.
    // keys, values and items return lists in insertion order.
    run_cases({
        {py::dict({{str("a"), integer(1)}}), "get", {str("b")}, "None", "{'a': 1}"},
        {py::dict({{str("a"), integer(1)}}), "get", {str("b"), integer(0)}, "0", "{'a': 1}"},
        {py::dict({{str("a"), integer(1)}}), "get", {str("a"), integer(0)}, "1", "{'a': 1}"},
        {py::dict({{integer(1), str("x")}}), "get", {py::boolean(true)}, "'x'", "{1: 'x'}"},
        {py::dict({{integer(1), str("x")}}), "get", {py::real(1.0)}, "'x'", "{1: 'x'}"},
        {dab(), "get", {}, "Type: get() missing an argument", "{'a': 1, 'b': 2}"},
        {dab(), "pop", {str("a")}, "1", "{'b': 2}"},
        {dab(), "pop", {str("x"), none()}, "None", "{'a': 1, 'b': 2}"},
        {dab(), "pop", {str("x")}, "Key: 'x'", "{'a': 1, 'b': 2}"},
        {dab(), "pop", {integer(7)}, "Key: 7", "{'a': 1, 'b': 2}"},
        {dab(), "pop", {}, "Type: pop() missing an argument", "{'a': 1, 'b': 2}"},
        {dab(), "keys", {}, "['a', 'b']", "{'a': 1, 'b': 2}"},
        {dab(), "values", {}, "[1, 2]", "{'a': 1, 'b': 2}"},
        {dab(), "items", {}, "[('a', 1), ('b', 2)]", "{'a': 1, 'b': 2}"},
        {dab(), "copy", {}, "{'a': 1, 'b': 2}", "{'a': 1, 'b': 2}"},
        {dab(), "clear", {}, "None", "{}"},
        {dab(), "setdefault", {str("a")}, "Unsupported: method .setdefault", "{'a': 1, 'b': 2}"},
    });
}

TEST(DictMethods, Update) {
    // An existing key keeps its place and its original form and takes just the new value: updating
    // {1: 'x'} with {1.0: 'y'} gives {1: 'y'}, with the integer key.
    run_cases({
        {dab(),
         "update",
         {py::dict({{str("a"), integer(9)}, {str("c"), integer(3)}})},
         "None",
         "{'a': 9, 'b': 2, 'c': 3}"},
        {py::dict({{integer(1), str("x")}}), "update", {py::dict({{py::real(1.0), str("y")}})}, "None", "{1: 'y'}"},
        {dab(),
         "update",
         {list({py::tuple({str("a"), integer(1)})})},
         "Unsupported: dict.update with a non-dict",
         "{'a': 1, 'b': 2}"},
        {dab(), "update", {}, "Type: update() missing an argument", "{'a': 1, 'b': 2}"},
    });
    Value d = dab();
    // The source and the target are the same dict here, so the call must cope with reading the
    // entries it is writing.
    ASSERT_TRUE(call(d, "update", {d}));
    EXPECT_EQ(render(d), "{'a': 1, 'b': 2}");
}

TEST(DictMethods, ResultsAreNewContainersOfSharedElements) {
    Value inner = list({});
    Value d = py::dict({{str("k"), inner}});
    Value values = *call(d, "values");
    Value copy = *call(d, "copy");
    // Made after values and copy were taken. Both hold the same inner list, so the new element
    // shows in values; clearing copy afterwards empties that container alone and leaves d intact.
    ASSERT_TRUE(call(inner, "append", {integer(1)}));
    EXPECT_EQ(render(values), "[[1]]");
    ASSERT_TRUE(call(copy, "clear"));
    EXPECT_EQ(render(d), "{'k': [1]}");
}

TEST(MethodDispatch, KindsWithoutMethods) {
    // One receiver of each kind that has no methods at all. None of the names tried below may
    // succeed on them, not even is_integer on a float.
    const Value receivers[] = {
        none(),
        py::boolean(true),
        integer(3),
        big_int(),
        py::real(2.5),
        py::complex(1, 2),
        py::new_fraction(mpq_class(1, 3)),
        py::new_function([](py::Args) -> py::PyResult { return none(); }),
    };
    for (const Value& r : receivers) {
        for (const char* name : {"is_integer", "sort", "append", "real", "x"}) {
            // The expected message does not mention the kind, so the trace is what tells which
            // receiver failed.
            SCOPED_TRACE(std::string(py::kind_name(r.kind())) + "." + name);
            EXPECT_EQ(render(call(r, name)), std::string("Unsupported: method .") + name);
        }
    }
    EXPECT_EQ(render(call(l123(), "sort")), "Unsupported: method .sort");
    EXPECT_EQ(render(call(l123(), "reverse")), "Unsupported: method .reverse");
    EXPECT_EQ(render(call(l123(), "Append", {integer(1)})), "Unsupported: method .Append");
    // Texts and sets word this error differently from lists, "str.sort" and "method set.sort", so
    // each has its own expectation.
    EXPECT_EQ(render(call(str("a"), "sort")), "Unsupported: str.sort");
    EXPECT_EQ(render(call(py::new_set({}), "sort")), "Unsupported: method set.sort");
}

// The position in coeffs is the power of x, lowest first: {-1, 0, 1} stands for x**2 - 1. With
// symbolic set, the same numbers are also stored as expressions, which marks the polynomial as one
// whose coefficients are not plain rationals.
Value poly_value(std::vector<mpq_class> coeffs, bool symbolic = false) {
    auto* p = new sym::Poly();
    p->generator = "x";
    if (symbolic) {
        std::vector<sym::Expr> exprs;
        // Has to run before coeffs is moved into the polynomial below, which leaves the vector
        // without its elements.
        for (const auto& q : coeffs) exprs.push_back(sym::make_num(q));
        p->symbolic_coeffs = std::move(exprs);
    }
    p->coeffs = std::move(coeffs);
    return Value::shared(py::Kind::Poly, p);
}

TEST(MethodDispatch, SymbolicReceiversReachTheSymbolicModule) {
    Value x = pysym::sym_value(sym::make_symbol("x"));
    EXPECT_EQ(render(call(x, "factor")), "Unsupported: expression method .factor");
    py::PyResult expanded = call(x, "expand");
    ASSERT_TRUE(expanded);
    EXPECT_EQ(py::repr_text(*expanded), "x");

    Value p = poly_value({mpq_class(-1), mpq_class(0), mpq_class(1)});
    EXPECT_EQ(render(call(p, "degree")), "2");
    EXPECT_EQ(render(call(p, "roots")), "Unsupported: polynomial method .roots");
    py::PyResult monic = call(p, "monic");
    ASSERT_TRUE(monic);
    EXPECT_EQ(py::repr_text(*monic), "Poly(x**2 - 1, x, domain='QQ')");
    // A polynomial without coefficients is zero, and its degree is minus infinity. No Int can hold
    // that, so the result is a Float here, while other degrees come back as Ints.
    py::PyResult zero_degree = call(poly_value({}), "degree");
    ASSERT_TRUE(zero_degree && zero_degree->is(py::Kind::Float));
    EXPECT_TRUE(std::isinf(zero_degree->as_float()) && zero_degree->as_float() < 0);

    // The numbers 1 and 2 are rational, but the symbolic coefficients being present is enough to
    // have monic refused. The degree needs no division and is still given.
    Value irrational = poly_value({mpq_class(1), mpq_class(2)}, true);
    EXPECT_EQ(render(call(irrational, "degree")), "1");
    EXPECT_EQ(render(call(irrational, "monic")),
              "Unsupported: method .monic of a polynomial with irrational coefficients");
}

TEST(MethodDispatch, PatternAndMatchReceiversReachTheRegexModule) {
    // Runs a pattern through all three steps: compile gives the pattern, search on it gives a
    // match, and group on that gives the text. In "xaay" the pattern a+ matches the two letters in
    // the middle.
    py::PyResult pattern = pyre::call_re("compile", std::vector<Value>{str("a+")});
    ASSERT_TRUE(pattern) << pattern.error().debug_text();
    py::PyResult m = call(*pattern, "search", {str("xaay")});
    // Checks the kind as well, because a search that finds nothing could still be a successful
    // result, and group would then be called on something that is not a match.
    ASSERT_TRUE(m && m->is(py::Kind::Match)) << render(m);
    EXPECT_EQ(render(call(*m, "group")), "'aa'");
}

} // namespace
