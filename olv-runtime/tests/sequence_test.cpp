// Subscripts, slices, for-loop iteration, calls of function values and the
// sequence builtins.

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/pyre/pyre.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using py::ErrorKind;
using py::Kind;
using py::Value;

// A NaN is unequal to everything, itself included, so tables that expect one rely on the separate
// NaN branch in expect_result.
const double quiet_nan = std::numeric_limits<double>::quiet_NaN();

Value I(std::int64_t i) { return Value::integer(i); }
Value F(double d) { return Value::real(d); }
Value B(bool b) { return Value::boolean(b); }
Value S(const char* s) { return py::str(s); }
// Builds 2**bits through GMP, because a shift in a 64-bit type could not hold the exponents used
// here. Big(70) is past the int64 range, which lets the subscript tables reach the "beyond 64
// bits" error and the min/max table compare a big integer with a Float.
Value Big(unsigned long bits) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 2, bits);
    return py::value_from_bigint(z);
}
Value L(std::initializer_list<Value> items) { return py::list(items); }
Value T(std::initializer_list<Value> items) { return py::tuple(items); }
// Members go straight to new_set, not through builtin_set, whose merging of equal elements has its
// own test below. The callers here pass members that are already distinct.
Value SetOf(std::vector<Value> members) { return py::new_set(std::move(members)); }

// The expected result of an operation: a value (equal by == and of the same
// kind) or an error.
struct Want {
    // Decides which half counts: when it is set, the operation must succeed and error is ignored;
    // when it is empty, the operation must fail with exactly error.
    std::optional<Value> value;
    py::PyError error;
};
Want is(Value v) { return {std::move(v), {}}; }
Want fails(py::PyError e) { return {std::nullopt, std::move(e)}; }

// Compares one result with its expectation; what names the table row in a failure message. The
// ASSERT macros return from this helper only, so a failed row does not stop the caller's loop from
// checking the rows after it.
void expect_result(const py::PyResult& got, const Want& want, const std::string& what) {
    if (want.value) {
        ASSERT_TRUE(got.has_value()) << what << ": " << got.error().debug_text();
        // Kind is checked apart from equality because == crosses number kinds: an Int 1 where a
        // Float 1.0 is expected would pass op_eq alone.
        EXPECT_EQ(got->kind(), want.value->kind()) << what;
        // Two Float NaNs count as a match here, since op_eq would call them unequal and a row
        // expecting NaN could never pass.
        bool both_nan = got->is(Kind::Float) && want.value->is(Kind::Float) && std::isnan(got->as_float()) &&
            std::isnan(want.value->as_float());
        EXPECT_TRUE(both_nan || py::op_eq(*got, *want.value)) << what;
    } else {
        ASSERT_FALSE(got.has_value()) << what;
        EXPECT_EQ(got.error(), want.error) << what;
    }
}

// ------------------------------------------------------------ subscripts

TEST(GetItem, Table) {
    struct Row {
        const char* name;
        Value container, key;
        Want want;
    };
    // Negative indexes count from the end: on 'abc', -1 is 2 after adding the length 3, while -4
    // becomes -1 and is out of range. Sequences take True as 1 but refuse 2.0, whereas a Dict
    // finds 1 under 1.0 because its keys are matched by ==. In the C++ literals a \x escape
    // swallows every hex digit after it, so text placed right after \xa9 must not begin with 0-9
    // or a-f; split the literal if it does.
    const Row rows[] = {
        {"'h\u00e9llo'[1] is the character, not a byte", S("h\xc3\xa9llo"), I(1), is(S("\xc3\xa9"))},
        {"'h\u00e9llo'[-1]", S("h\xc3\xa9llo"), I(-1), is(S("o"))},
        {"'abc'[-1]", S("abc"), I(-1), is(S("c"))},
        {"'abc'[3] is out of range", S("abc"), I(3), fails(py::index_error())},
        {"'abc'[-4] is out of range", S("abc"), I(-4), fails(py::index_error())},
        {"[1, 2][True]", L({I(1), I(2)}), B(true), is(I(2))},
        {"[1, 2][-2]", L({I(1), I(2)}), I(-2), is(I(1))},
        {"(1, 2)[2.0] needs an integer", T({I(1), I(2)}), F(2.0), fails(py::type_error("an integer is required"))},
        {"(1, 2)[2**70]", T({I(1), I(2)}), Big(70), fails(py::unsupported("an integer beyond 64 bits"))},
        {"[][0]", L({}), I(0), fails(py::index_error())},
        {"[1][min int64] does not overflow", L({I(1)}), I(std::numeric_limits<std::int64_t>::min()),
         fails(py::index_error())},
        {"{1: 'a'}[1.0]", py::dict({{I(1), S("a")}}), F(1.0), is(S("a"))},
        {"{'k': 1}['x'] names the key by its repr", py::dict({{S("k"), I(1)}}), S("x"), fails(py::key_error("'x'"))},
        {"{}[(1, 2)]", py::dict({}), T({I(1), I(2)}), fails(py::key_error("(1, 2)"))},
        {"{[1]: 2}[[1.0]]: a List can be a key", py::dict({{L({I(1)}), I(2)}}), L({F(1.0)}), is(I(2))},
        {"5[0]", I(5), I(0), fails(py::type_error("object is not subscriptable"))},
        {"{1}[0]: a Set is not subscriptable", SetOf({I(1)}), I(0),
         fails(py::type_error("object is not subscriptable"))},
    };
    for (const Row& r : rows) expect_result(py::get_item(r.container, r.key), r.want, r.name);
}

TEST(GetItem, MatchGroups) {
    // Pattern first, then the text. Searching "xa" matches at the second character: group 0 and
    // the named group 1 are both "a", and the optional group 2 matches nothing. Group 2 still
    // exists, so m[2] is None, while m[3] is past the last group and an IndexError.
    Value args[] = {S("(?P<first>a)(b)?"), S("xa")};
    auto m = pyre::call_re("search", args);
    ASSERT_TRUE(m.has_value()) << m.error().debug_text();
    ASSERT_EQ(m->kind(), Kind::Match);
    expect_result(py::get_item(*m, I(0)), is(S("a")), "m[0]");
    expect_result(py::get_item(*m, S("first")), is(S("a")), "m['first']");
    expect_result(py::get_item(*m, I(2)), is(Value::none()), "a group that took no part is None");
    expect_result(py::get_item(*m, I(3)), fails(py::index_error()), "m[3]");
}

TEST(SetItem, ReplacesAppendsOrRefusesWithoutChange) {
    Value list = L({I(1), I(2)});
    // Index -1 on two elements is position 1, so only the second element changes. The new value is
    // a Str in place of an Int: a List does not hold its elements to one kind.
    ASSERT_TRUE(py::set_item(list, I(-1), S("x")).has_value());
    EXPECT_TRUE(py::op_eq(list, L({I(1), S("x")})));

    struct Row {
        const char* name;
        Value container, key;
        py::PyError error;
    };
    // The two List range rows sit just outside the bounds: -3 + 2 is -1, and 2 equals the length.
    // Assigning at the length is an error and does not append; only a Dict grows through set_item.
    const Row rows[] = {
        {"(1, 2)[0] = 5", T({I(1), I(2)}), I(0), py::type_error("object does not support item assignment")},
        {"'ab'[0] = 5", S("ab"), I(0), py::type_error("object does not support item assignment")},
        {"{1}[0] = 5", SetOf({I(1)}), I(0), py::type_error("object does not support item assignment")},
        {"[1, 2][-3] = 5", L({I(1), I(2)}), I(-3), py::index_error()},
        {"[1, 2][2] = 5", L({I(1), I(2)}), I(2), py::index_error()},
        {"[1, 2][0.0] = 5", L({I(1), I(2)}), F(0.0), py::type_error("an integer is required")},
        {"[1, 2][2**70] = 5", L({I(1), I(2)}), Big(70), py::unsupported("an integer beyond 64 bits")},
    };
    for (const Row& r : rows) {
        // A List needs a second List built from its items, because copying the Value would give
        // another handle to the same storage, and the comparison after the call would then hold
        // even if an element had been replaced.
        Value before = r.container.is(Kind::List) ? py::new_list(r.container.items()) : r.container;
        auto status = py::set_item(r.container, r.key, I(5));
        ASSERT_FALSE(status.has_value()) << r.name;
        EXPECT_EQ(status.error(), r.error) << r.name;
        EXPECT_TRUE(py::op_eq(r.container, before)) << r.name << ": container changed";
    }
}

// Keys are found by ==, which compares numbers across kinds: 1, 1.0 and
// True are one key. The first stored key stays, with its place.
TEST(SetItem, DictKeysOneOnePointZeroAndTrueAreOneEntry) {
    Value d = py::dict({{S("a"), I(0)}});
    ASSERT_TRUE(py::set_item(d, I(1), S("int")).has_value());
    ASSERT_TRUE(py::set_item(d, F(1.0), S("float")).has_value());
    ASSERT_TRUE(py::set_item(d, B(true), S("bool")).has_value());
    ASSERT_TRUE(py::set_item(d, S("b"), I(2)).has_value());
    const auto& entries = d.entries();
    // Five keys were written but three entries remain: 'a', the merged 1, and 'b'. The writes
    // under 1.0 and True replaced the value of entry 1 and left its key and position alone, so the
    // last of them, "bool", is what it holds.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].first.kind(), Kind::Int) << "the stored key stays the Int 1";
    EXPECT_EQ(entries[1].second.as_str(), "bool");
    EXPECT_EQ(entries[2].first.as_str(), "b");
    for (const Value& key : {I(1), F(1.0), B(true)}) {
        auto got = py::get_item(d, key);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->as_str(), "bool");
    }
    // The literal is the next double above 1.0, so it shows that key matching is exact and does
    // not round or truncate to the Int 1.
    EXPECT_FALSE(py::get_item(d, F(1.0000000000000002)).has_value());
}

TEST(SetItem, AssignmentThroughOneNameIsSeenThroughEveryAlias) {
    Value inner = L({I(1)});
    // Storing a List in a container stores a reference to it, so both slots of outer, the Dict
    // value and the Tuple element all lead to the one List that inner names. The Tuple itself
    // cannot be assigned to, yet the List inside it can still change.
    Value outer = L({inner, inner});
    Value holder = py::dict({{S("k"), inner}});
    Value tuple = T({inner});
    ASSERT_TRUE(py::set_item(inner, I(0), I(9)).has_value());
    for (const py::PyResult& seen : {py::get_item(outer, I(0)), py::get_item(outer, I(1)), py::get_item(holder, S("k")),
                                     py::get_item(tuple, I(0))}) {
        ASSERT_TRUE(seen.has_value());
        EXPECT_TRUE(py::op_eq(*seen, L({I(9)})));
        // Equality alone would also pass for separate Lists with the same content; identity proves
        // that no container made a copy.
        EXPECT_TRUE(py::op_is(*seen, inner));
    }
}

// ------------------------------------------------------------ slices

TEST(GetSlice, Table) {
    using O = std::optional<std::int64_t>;
    // Stands for a part left out of the slice, which differs from any number: with a negative step
    // an absent stop runs through the front element, while a stop of -1 means the last position.
    const O none;
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const std::int64_t small = std::numeric_limits<std::int64_t>::min();
    Value five = L({I(0), I(1), I(2), I(3), I(4)});
    struct Row {
        const char* name;
        Value v;
        // Passed to get_slice as they are, before any adjustment for length or sign, so rows can
        // hold out-of-range values and the int64 limits.
        O start, stop, step;
        Want want;
    };
    // Bounds are clamped, never an IndexError. With five elements and step -1, a start of 10
    // becomes 4, while -10 + 5 = -5 falls before the front, so as a start it gives nothing and as
    // a stop it lets the walk include element 0. 'abcdef'[1:5:2] takes positions 1 and 3. The huge
    // steps check that going from the first element taken to the next does not overflow; small + 1
    // is the negative of big. Str and Tuple slices keep their kind, while Dict and Set slices
    // become Lists.
    const Row rows[] = {
        {"[0..4][::-2]", five, none, none, -2, is(L({I(4), I(2), I(0)}))},
        {"[0, 1, 2][-10:10]", L({I(0), I(1), I(2)}), -10, 10, none, is(L({I(0), I(1), I(2)}))},
        {"'abcdef'[1:5:2]", S("abcdef"), 1, 5, 2, is(S("bd"))},
        {"'h\u00e9llo'[1:3] counts characters", S("h\xc3\xa9llo"), 1, 3, none, is(S("\xc3\xa9l"))},
        {"'h\u00e9llo'[::-1]", S("h\xc3\xa9llo"), none, none, -1, is(S("oll\xc3\xa9h"))},
        {"(1, 2, 3)[5:] is an empty Tuple", T({I(1), I(2), I(3)}), 5, none, none, is(T({}))},
        {"(1, 2, 3)[1:]", T({I(1), I(2), I(3)}), 1, none, none, is(T({I(2), I(3)}))},
        {"[0..4][3:1:-1]", five, 3, 1, -1, is(L({I(3), I(2)}))},
        {"[0..4][-1:-3:-1]", five, -1, -3, -1, is(L({I(4), I(3)}))},
        {"[0..4][10::-1] starts at the end", five, 10, none, -1, is(L({I(4), I(3), I(2), I(1), I(0)}))},
        {"[0..4][-10::-1] is empty", five, -10, none, -1, is(L({}))},
        {"[0..4][:-10:-1] runs to the front", five, none, -10, -1, is(L({I(4), I(3), I(2), I(1), I(0)}))},
        {"[0..4][::huge] takes the first only", five, none, none, big, is(L({I(0)}))},
        {"[0..4][::-huge] takes the last only", five, none, none, small + 1, is(L({I(4)}))},
        {"[0..4][min:max]", five, small, big, none, is(five)},
        {"[0..4][1:-1]", five, 1, -1, none, is(L({I(1), I(2), I(3)}))},
        {"[0..4][-2:]", five, -2, none, 1, is(L({I(3), I(4)}))},
        {"[0..4][3:1] is empty", five, 3, 1, none, is(L({}))},
        {"[0..4][:-10] is empty", five, none, -10, none, is(L({}))},
        {"[0..4][max:] is empty", five, big, none, none, is(L({}))},
        {"(1, 2, 3)[-2:-1]", T({I(1), I(2), I(3)}), -2, -1, none, is(T({I(2)}))},
        {"a slice of a Dict is a List of keys", py::dict({{S("a"), I(1)}, {S("b"), I(2)}}), none, none, -1,
         is(L({S("b"), S("a")}))},
        {"a slice of a Set is a List", SetOf({I(1), I(2)}), 1, none, none, is(L({I(2)}))},
        {"step 0 on a List", five, none, none, 0, fails(py::value_error("slice step cannot be zero"))},
        {"step 0 on a Str", S("abc"), none, none, 0, fails(py::value_error("slice step cannot be zero"))},
        {"step 0 on a Tuple", T({}), none, none, 0, fails(py::value_error("slice step cannot be zero"))},
        {"5[:] is not iterable", I(5), none, none, none, fails(py::type_error("object is not iterable"))},
    };
    for (const Row& r : rows) expect_result(py::get_slice(r.v, r.start, r.stop, r.step), r.want, r.name);
}

TEST(GetSlice, MakesANewList) {
    Value a = L({I(1), I(2)});
    // Both bounds are absent and the step is left to its default, so this is a[:]. It covers the
    // whole List, the case where handing back the same object would be tempting but wrong: the
    // write to the copy below would then show in a.
    auto copy = py::get_slice(a, std::nullopt, std::nullopt);
    ASSERT_TRUE(copy.has_value());
    EXPECT_FALSE(py::op_is(*copy, a));
    ASSERT_TRUE(py::set_item(*copy, I(0), I(7)).has_value());
    EXPECT_EQ(a.items()[0].as_int(), 1);
}

// ------------------------------------------------------------ loops

std::vector<Value> run_loop(const Value& v, const std::function<void(const Value&)>& body) {
    // Records each element in visiting order, so callers can check both how many times the body
    // ran and what it was given.
    std::vector<Value> seen;
    auto it = py::iter_begin(v);
    // EXPECT is used because ASSERT expands to a return without a value, which does not compile in
    // a function that returns a vector. The explicit check after it keeps a failed iterator from
    // being dereferenced.
    EXPECT_TRUE(it.has_value());
    if (!it) return seen;
    while (auto x = py::iter_next(*it)) {
        // The element is recorded before the body runs, so it is counted even when the body
        // removes it from the container.
        seen.push_back(*x);
        body(*x);
        // Bounds the test when the body keeps growing a List that is read live, which would
        // otherwise never finish. No loop here comes near 100 elements when iteration works as
        // expected.
        if (seen.size() > 100) break;
    }
    return seen;
}

TEST(Loops, ListIsReadLiveOtherKindsAreCopied) {
    // Appending to the List in the loop body: the new elements are visited.
    Value list = L({I(1), I(2)});
    auto seen = run_loop(list, [&](const Value& x) {
        // Visiting 1 appends 3 and visiting 2 appends 4; those two then fail the x < 3 condition
        // and add nothing, so the loop ends after 1, 2, 3, 4.
        if (x.as_int() < 3) list.items().push_back(I(x.as_int() + 2));
    });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].as_int(), 4);

    // Shortening it ends the loop early.
    Value shrinking = L({I(1), I(2), I(3), I(4)});
    // Each visit drops the last element: after the first the length is 3, after the second it is
    // 2, and the next position, 2, is no longer inside the List.
    seen = run_loop(shrinking, [&](const Value&) { shrinking.items().pop_back(); });
    EXPECT_EQ(seen.size(), 2u);

    // Adding keys to a Dict during the loop: only the keys present at the start.
    Value d = py::dict({{S("a"), I(1)}, {S("b"), I(2)}});
    int added = 0;
    // The new keys are the Ints 0 and 1, unequal to the Str keys, so each call adds an entry. The
    // Dict ends with four entries although the loop saw two.
    seen = run_loop(d, [&](const Value&) { py::dict_set(d, I(added++), I(0)); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].as_str(), "b");
    EXPECT_EQ(d.entries().size(), 4u);

    seen = run_loop(S("h\xc3\xa9"), [](const Value&) {});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].as_str(), "\xc3\xa9");

    // A value that cannot be iterated fails when the loop begins, so iter_next has no error to
    // report.
    auto bad = py::iter_begin(F(1.0));
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error(), py::type_error("object is not iterable"));
}

TEST(Call1, CallsFunctionsOnly) {
    Value captured = I(10);
    // The function value owns its copy of captured, and call1 hands its one argument over as
    // args[0]: 5 + 10 gives 15.
    Value add_captured = py::new_function(
        [captured](py::Args args) -> py::PyResult { return Value::integer(args[0].as_int() + captured.as_int()); });
    auto r = py::call1(add_captured, I(5));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->as_int(), 15);

    Value failing = py::new_function([](py::Args) -> py::PyResult { return std::unexpected(py::value_error("no")); });
    // An error returned by the called function comes back from call1 unchanged, with its kind and
    // text; a value that is not a function gives a TypeError of call1's own.
    EXPECT_EQ(py::call1(failing, I(1)).error(), py::value_error("no"));
    EXPECT_EQ(py::call1(I(1), I(1)).error(), py::type_error("object is not callable"));
}

// ------------------------------------------------------------ builtins

TEST(Builtins, LenReversedEnumerateZip) {
    struct Row {
        const char* name;
        // The builtins run while the table is being built; the loop below only compares stored
        // results.
        py::PyResult got;
        Want want;
    };
    Value list = L({I(1), I(2), I(3)});
    // zip stops at its shortest input: 'ab' has two characters, so the 3 gets no partner and two
    // pairs come out.
    Value args_zip[] = {L({I(1), I(2), I(3)}), S("ab")};
    Value args_bad[] = {L({I(1)}), I(5)};
    const Row rows[] = {
        {"len('h\u00e9llo')", py::builtin_len(S("h\xc3\xa9llo")), is(I(5))},
        {"len of a Dict", py::builtin_len(py::dict({{I(1), I(2)}})), is(I(1))},
        {"len of a Set", py::builtin_len(SetOf({I(1), I(2)})), is(I(2))},
        {"len(5)", py::builtin_len(I(5)), fails(py::type_error("object has no len()"))},
        {"reversed of a Tuple is a List", py::builtin_reversed(T({I(1), I(2)})), is(L({I(2), I(1)}))},
        {"reversed of a Str is a List", py::builtin_reversed(S("ab")), is(L({S("b"), S("a")}))},
        {"reversed(1)", py::builtin_reversed(I(1)), fails(py::type_error("object is not iterable"))},
        {"enumerate", py::builtin_enumerate(S("ab")), is(L({T({I(0), S("a")}), T({I(1), S("b")})}))},
        {"zip([1, 2, 3], 'ab')", py::builtin_zip(args_zip), is(L({T({I(1), S("a")}), T({I(2), S("b")})}))},
        {"zip()", py::builtin_zip({}), is(L({}))},
        {"zip with a non-iterable", py::builtin_zip(args_bad), fails(py::type_error("object is not iterable"))},
    };
    for (const Row& r : rows) expect_result(r.got, r.want, r.name);
    auto rev = py::builtin_reversed(list);
    EXPECT_EQ(list.items()[0].as_int(), 1) << "reversed leaves its argument alone";
    EXPECT_FALSE(py::op_is(*rev, list));
}

TEST(Builtins, SetKeepsFirstOfEqualElements) {
    // 1.0 and True equal the Int 1 already present and are dropped, and 2.0 is dropped in favour
    // of the Int 2, so five elements leave two members, both of kind Int and in order of first
    // appearance.
    auto s = py::builtin_set(L({I(1), F(1.0), B(true), I(2), F(2.0)}));
    ASSERT_TRUE(s.has_value());
    ASSERT_EQ(s->kind(), Kind::Set);
    const auto& m = s->members();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].kind(), Kind::Int);
    EXPECT_EQ(m[1].kind(), Kind::Int);
    EXPECT_EQ(m[1].as_int(), 2);

    // [1] and [1.0] are equal element by element, so the second is dropped, and [2] makes the
    // other member.
    auto lists = py::builtin_set(L({L({I(1)}), L({F(1.0)}), L({I(2)})}));
    ASSERT_TRUE(lists.has_value());
    EXPECT_EQ(lists->members().size(), 2u) << "Lists can be members; equality decides";

    auto nans = py::builtin_set(L({F(quiet_nan), F(quiet_nan)}));
    ASSERT_TRUE(nans.has_value());
    EXPECT_EQ(nans->members().size(), 2u) << "NaN is unequal to itself";

    EXPECT_EQ(py::builtin_set(I(1)).error(), py::type_error("object is not iterable"));
}

TEST(Builtins, Dict) {
    using Pair = std::pair<Value, Value>;
    struct Row {
        const char* name;
        py::PyResult got;
        Want want;
    };
    // Applied after the source as further writes: 'a' exists and is overwritten with 10, 'c' is
    // new and is added, and 'b' keeps the value from the source.
    const Pair keywords[] = {{S("a"), I(10)}, {S("c"), I(3)}};
    const Row rows[] = {
        {"dict() is empty", py::builtin_dict(std::nullopt), is(py::dict({}))},
        {"later pairs win: dict([('a', 1), ('a', 2)])", py::builtin_dict(L({T({S("a"), I(1)}), T({S("a"), I(2)})})),
         is(py::dict({{S("a"), I(2)}}))},
        {"2-character texts are pairs", py::builtin_dict(L({S("ab")})), is(py::dict({{S("a"), S("b")}}))},
        {"keywords after the source win", py::builtin_dict(py::dict({{S("a"), I(1)}, {S("b"), I(2)}}), keywords),
         is(py::dict({{S("a"), I(10)}, {S("b"), I(2)}, {S("c"), I(3)}}))},
        {"dict([(1, 2, 3)])", py::builtin_dict(L({T({I(1), I(2), I(3)})})),
         fails(py::value_error("dictionary update sequence element has the wrong length"))},
        {"dict(['abc'])", py::builtin_dict(L({S("abc")})),
         fails(py::value_error("dictionary update sequence element has the wrong length"))},
        {"dict([1])", py::builtin_dict(L({I(1)})), fails(py::type_error("object is not iterable"))},
        {"dict(1)", py::builtin_dict(I(1)), fails(py::type_error("object is not iterable"))},
    };
    for (const Row& r : rows) expect_result(r.got, r.want, r.name);

    // The pairs keep insertion order, and 1 and 1.0 are one key.
    auto d = py::builtin_dict(L({T({I(1), S("x")}), T({S("k"), I(0)}), T({F(1.0), S("y")})}));
    ASSERT_TRUE(d.has_value());
    // Three pairs give two entries. The third pair, under 1.0, replaces the value of the first
    // entry, which keeps its Int key and its place ahead of 'k'.
    ASSERT_EQ(d->entries().size(), 2u);
    EXPECT_EQ(d->entries()[0].first.kind(), Kind::Int);
    EXPECT_EQ(d->entries()[0].second.as_str(), "y");

    // A copy, not the source itself.
    Value source = py::dict({{S("a"), I(1)}});
    auto copy = py::builtin_dict(source);
    ASSERT_TRUE(copy.has_value());
    EXPECT_FALSE(py::op_is(*copy, source));
}

TEST(Builtins, MinMax) {
    struct Row {
        const char* name;
        // A single argument is iterated for its candidates, while two or more are the candidates
        // themselves. That is why max(5) complains that 5 is not iterable, and max('abc') compares
        // characters.
        std::vector<Value> args;
        bool is_max;
        Want want;
    };
    // One error serves both functions: max reports an empty input with the min() wording, so the
    // rows for both share this value.
    const auto empty = py::value_error("min() arg is an empty sequence");
    // A candidate replaces the current best only when it compares strictly better, which settles
    // ties and NaN alike. 1.0 is not greater than 1, so the first stays. Every comparison with NaN
    // is false, so a leading NaN is never replaced, and in (1, NaN, 2) the NaN is passed over and
    // 2 then beats 1.
    const Row rows[] = {
        {"max([]) uses the min() text", {L({})}, true, fails(empty)},
        {"min('')", {S("")}, false, fails(empty)},
        {"max(1, 1.0) is the first of equals", {I(1), F(1.0)}, true, is(I(1))},
        {"min(1.0, 1) is the first of equals", {F(1.0), I(1)}, false, is(F(1.0))},
        {"min('b', 'a')", {S("b"), S("a")}, false, is(S("a"))},
        {"max('abc') over characters", {S("abc")}, true, is(S("c"))},
        {"max of one List", {L({I(3), I(7), I(5)})}, true, is(I(7))},
        {"a NaN first stays", {F(quiet_nan), I(1), I(2)}, true, is(F(quiet_nan))},
        {"a NaN later never replaces", {I(1), F(quiet_nan), I(2)}, true, is(I(2))},
        {"max(2**70, 3.5)", {Big(70), F(3.5)}, true, is(Big(70))},
        {"max(1, 'a')", {I(1), S("a")}, true, fails(py::type_error("'<' not supported"))},
        {"max(5) of a non-iterable", {I(5)}, true, fails(py::type_error("object is not iterable"))},
        {"max() of nothing", {}, true, fails(empty)},
    };
    for (const Row& r : rows) expect_result(py::builtin_min_max(r.args, r.is_max), r.want, r.name);
}

TEST(Builtins, MinMaxKey) {
    int calls = 0;
    Value negate = py::new_function([&calls](py::Args args) -> py::PyResult {
        ++calls;
        return Value::integer(-args[0].as_int());
    });
    // The keys are -1, -3 and -2; the largest is -1, so max returns the candidate 1.
    auto r = py::builtin_min_max_key(L({I(1), I(3), I(2)}), negate, true);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->as_int(), 1) << "the candidate, not its key";
    EXPECT_EQ(calls, 3) << "the key is called once per candidate";

    // Ties keep the first candidate.
    Value parity = py::new_function([](py::Args args) -> py::PyResult { return Value::integer(args[0].as_int() % 2); });
    // The keys of 4, 2 and 3 are 0, 0 and 1. Both 4 and 2 have the smallest key, and 4 comes
    // first.
    auto first = py::builtin_min_max_key(L({I(4), I(2), I(3)}), parity, false);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->as_int(), 4);

    // An empty view fails before the key is looked at.
    EXPECT_EQ(py::builtin_min_max_key(L({}), I(0), true).error(), py::value_error("min() arg is an empty sequence"));
    // One candidate is enough for the key to be called, even though there is nothing to compare it
    // with, so a key that is not a function fails here, and so does one that returns an error.
    EXPECT_EQ(py::builtin_min_max_key(L({I(1)}), I(0), true).error(), py::type_error("object is not callable"));
    Value refuse =
        py::new_function([](py::Args) -> py::PyResult { return std::unexpected(py::value_error("no key")); });
    EXPECT_EQ(py::builtin_min_max_key(L({I(1)}), refuse, true).error(), py::value_error("no key"));
    Value to_text = py::new_function([](py::Args args) -> py::PyResult {
        return args[0].as_int() == 2 ? py::str("two") : Value::integer(args[0].as_int());
    });
    // The keys are the Int 1 and the Str "two". Both calls succeed; the failure comes from
    // comparing the two keys, although the candidates themselves are both Ints.
    EXPECT_EQ(py::builtin_min_max_key(L({I(1), I(2)}), to_text, true).error(), py::type_error("'<' not supported"));
    EXPECT_EQ(py::builtin_min_max_key(I(3), negate, true).error(), py::type_error("object is not iterable"));
}

TEST(Builtins, MinMaxCountSteps) {
    // A reference to a counter that other operations may already have advanced, so the test
    // measures the difference from a saved reading and does not assume a start at zero.
    py::WorkBudget& budget = py::work_budget();
    std::uint64_t before = budget.steps;
    // The one List argument supplies four candidates. The first becomes the best without a
    // comparison and each of the other three costs one, so the count rises by 3; iterating over
    // the List adds no steps of its own.
    ASSERT_TRUE(py::builtin_min_max(std::vector<Value>{L({I(3), I(1), I(2), I(5)})}, true).has_value());
    EXPECT_EQ(budget.steps, before + 3) << "one < per later candidate";
}

} // namespace
