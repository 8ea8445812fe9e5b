// Runtime values: sharing and aliasing, integer normalisation, truth values,
// the work budget and Dict assignment by runtime equality.

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/value.hpp"
#include "olv/runtime/pympf.hpp"
#include "olv/runtime/pysym.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <thread>

namespace {

using py::ErrorKind;
using py::Kind;
using py::Value;

const double quiet_nan = std::numeric_limits<double>::quiet_NaN();

Value I(std::int64_t i) { return Value::integer(i); }
Value F(double d) { return Value::real(d); }
Value S(const char* s) { return py::str(s); }

mpz_class pow2(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 2, k);
    return z;
}

TEST(Aliasing, AppendThroughOneNameIsSeenEverywhereButInATupleOfItsElements) {
    Value a = py::list({I(1), I(2)});
    // Copying a Value copies the handle, not the List, so both names reach one object.
    Value b = a; // b = a
    Value outer = py::list({a});
    Value in_dict = py::dict({{S("k"), a}});
    // Python itself refuses a List as a set member; here it is accepted, so sharing can be watched
    // through a Set too.
    Value in_set = py::new_set({a});
    // The Tuple gets its own sequence of element handles before the append, so it keeps two items
    // while the List grows to three.
    Value snapshot = py::new_tuple(a.items()); // tuple(a)

    b.items().push_back(I(3)); // b.append(3)

    EXPECT_EQ(a.items().size(), 3u);
    EXPECT_EQ(outer.items()[0].items().size(), 3u);
    EXPECT_EQ(in_dict.entries()[0].second.items().size(), 3u);
    EXPECT_EQ(in_set.members()[0].items().size(), 3u);
    EXPECT_TRUE(outer.items()[0].same_object(a));
    EXPECT_EQ(snapshot.items().size(), 2u) << "a Tuple of the List's elements is not the List";
}

TEST(Aliasing, ATupleHoldsItsListsShared) {
    Value inner = py::list({I(1)});
    Value t = py::tuple({inner, I(2)});
    // The Tuple's length does not change, but its first item is a handle to inner, so the append
    // shows through it.
    inner.items().push_back(I(5));
    EXPECT_EQ(t.items()[0].items().size(), 2u);
}

TEST(Aliasing, ClonesShareAndDropsRelease) {
    Value a = py::list({S("x")});
    EXPECT_EQ(a.object()->ref_count(), 1u);
    {
        // The inner block ends b's life before the last check, so the count goes 1, 2, 1.
        Value b = a.clone();
        EXPECT_EQ(a.object()->ref_count(), 2u);
        EXPECT_TRUE(b.same_object(a));
    }
    EXPECT_EQ(a.object()->ref_count(), 1u);
}

// The 64-bit range is lopsided: -2^63 is still an Int while 2^63 is already a BigInt. The rows
// stand on both sides of each border.
TEST(ValueFromBigint, NormalisesTo64BitsOnly) {
    struct Row {
        const char* name;
        mpz_class z;
        Kind kind;
    };
    const Row rows[] = {
        {"zero", mpz_class(0), Kind::Int},
        {"-2^63 is an Int", -pow2(63), Kind::Int},
        {"2^63 - 1 is an Int", pow2(63) - 1, Kind::Int},
        {"2^63 is a BigInt", pow2(63), Kind::BigInt},
        {"-2^63 - 1 is a BigInt", -pow2(63) - 1, Kind::BigInt},
        {"2^200", pow2(200), Kind::BigInt},
    };
    for (const Row& r : rows) {
        Value v = py::value_from_bigint(r.z);
        EXPECT_EQ(v.kind(), r.kind) << r.name;
        if (r.kind == Kind::Int) EXPECT_EQ(mpz_class(v.as_int()), r.z) << r.name;
        else EXPECT_EQ(v.as_bigint(), r.z) << r.name;
    }
    EXPECT_EQ(py::value_from_bigint(-pow2(63)).as_int(), std::numeric_limits<std::int64_t>::min());

    // 2^(n-1) has n bits, so with n = max_integer_bits it still passes, while 2^n is one bit too
    // long. The negative number shows that the limit applies to the magnitude.
    EXPECT_TRUE(py::value_from_bigint_checked(pow2(py::max_integer_bits - 1)).has_value());
    auto too_big = py::value_from_bigint_checked(-pow2(py::max_integer_bits));
    ASSERT_FALSE(too_big.has_value());
    EXPECT_EQ(too_big.error(), py::unsupported("an integer beyond 64 bits"));
}

// Booleans count as the integers 1 and 0, but a whole Float or Fraction is refused rather than
// converted. A BigInt fails with a different error, since it is an integer that merely does not
// fit.
TEST(ToI64, Table) {
    struct Row {
        const char* name;
        Value v;
        // Empty when the call must fail; only then is the row's error compared.
        std::optional<std::int64_t> expected;
        py::PyError error;
    };
    const Row rows[] = {
        {"True", Value::boolean(true), 1, {}},
        {"False", Value::boolean(false), 0, {}},
        {"Int", I(-42), -42, {}},
        {"Float 1.0 is not an index", F(1.0), std::nullopt, py::type_error("an integer is required")},
        {"BigInt", py::value_from_bigint(pow2(64)), std::nullopt, py::unsupported("an integer beyond 64 bits")},
        {"Fraction 1/1", py::new_fraction(mpq_class(1)), std::nullopt, py::type_error("an integer is required")},
        {"Str", S("1"), std::nullopt, py::type_error("an integer is required")},
        {"None", Value::none(), std::nullopt, py::type_error("an integer is required")},
    };
    for (const Row& r : rows) {
        auto got = py::to_i64(r.v);
        if (r.expected) {
            ASSERT_TRUE(got.has_value()) << r.name;
            EXPECT_EQ(*got, *r.expected) << r.name;
        } else {
            ASSERT_FALSE(got.has_value()) << r.name;
            EXPECT_EQ(got.error(), r.error) << r.name;
        }
    }
}

Value mpf_of(double d) {
    auto* m = new pympf::Mpf(100);
    // Zero and NaN survive the rounding as themselves, which the Truthy rows depend on.
    mpfr_set_d(m->v, d, MPFR_RNDN);
    return Value::shared(Kind::Mpf, m);
}

// The coefficients are stored as given, so an empty vector makes the zero polynomial and {1} the
// constant 1.
Value poly_of(std::vector<mpq_class> coeffs) {
    auto* p = new sym::Poly;
    p->generator = "x";
    p->coeffs = std::move(coeffs);
    return Value::shared(Kind::Poly, p);
}

// Numbers are false only when they equal zero, so -0.0 is false and NaN is true; a complex number
// needs both parts zero to be false. Containers and texts go by their size alone, which makes
// [None] and '0' true.
TEST(Truthy, Table) {
    struct Row {
        const char* name;
        Value v;
        bool truth;
    };
    const Row rows[] = {
        {"None", Value::none(), false},
        {"False", Value::boolean(false), false},
        {"0", I(0), false},
        {"-1", I(-1), true},
        {"BigInt", py::value_from_bigint(pow2(100)), true},
        {"0.0", F(0.0), false},
        {"-0.0", F(-0.0), false},
        {"NaN", F(quiet_nan), true},
        {"complex(0, 0)", py::complex(0, 0), false},
        {"complex(-0.0, 0)", py::complex(-0.0, 0), false},
        {"complex(0, NaN)", py::complex(0, quiet_nan), true},
        {"complex(0, 1)", py::complex(0, 1), true},
        {"Fraction 0/1", py::new_fraction(mpq_class(0)), false},
        {"Fraction 1/3", py::new_fraction(mpq_class(1, 3)), true},
        {"''", S(""), false},
        {"'0'", S("0"), true},
        {"[]", py::list({}), false},
        {"[None]", py::list({Value::none()}), true},
        {"()", py::tuple({}), false},
        {"{}", py::dict({}), false},
        {"{0: 0}", py::dict({{I(0), I(0)}}), true},
        {"set()", py::new_set({}), false},
        {"{0}", py::new_set({I(0)}), true},
        {"Function", py::new_function([](py::Args) -> py::PyResult { return Value::none(); }), true},
        {"symbolic 0", pysym::sym_value(sym::make_num(mpq_class(0))), false},
        {"symbolic x", pysym::sym_value(sym::make_symbol("x")), true},
        {"zero polynomial", poly_of({}), false},
        {"polynomial 1", poly_of({1}), true},
        {"Mpf 0", mpf_of(0.0), false},
        {"Mpf NaN", mpf_of(quiet_nan), true},
    };
    for (const Row& r : rows) EXPECT_EQ(py::truthy(r.v), r.truth) << r.name;
}

// The budget guard restores "no limit" whatever a test does.
struct BudgetGuard {
    // As a destructor this also runs when a failed ASSERT leaves the test early. The step counter
    // is not reset, so tests set their limits relative to the current count.
    ~BudgetGuard() {
        py::work_budget().limit = std::numeric_limits<std::uint64_t>::max();
        py::work_budget().exceeded = false;
    }
};

TEST(WorkBudget, LimitLetsThreeAdditionsPassAndStopsTheFourth) {
    BudgetGuard guard;
    py::WorkBudget& budget = py::work_budget();
    budget.exceeded = false;
    // Three more steps are allowed. The additions take x from 1 to 4 and use them up; the power
    // between them must not take one, or the third addition would fail.
    budget.limit = budget.steps + 3;
    Value x = I(1);
    for (int i = 0; i < 3; ++i) {
        auto sum = py::op_add(x, I(1));
        ASSERT_TRUE(sum.has_value()) << "addition " << i + 1 << ": " << sum.error().debug_text();
        x = *sum;
        if (i == 1) {
            // A power in between counts no step.
            auto power = py::op_pow(F(2.0), I(10));
            ASSERT_TRUE(power.has_value());
        }
    }
    EXPECT_FALSE(budget.exceeded);
    auto fourth = py::op_add(x, I(1));
    ASSERT_FALSE(fourth.has_value());
    EXPECT_EQ(fourth.error(), py::unsupported("work limit"));
    EXPECT_TRUE(budget.exceeded);
    EXPECT_EQ(x.as_int(), 4);

    // Steps keep growing, so every later step fails until the limit is raised.
    EXPECT_FALSE(py::count_step().has_value());
    // The failed steps were counted too, so the new limit starts from the present count. One step
    // above it is enough for the next call to pass.
    budget.limit = budget.steps + 1;
    EXPECT_TRUE(py::count_step().has_value());
}

TEST(WorkBudget, CountStepAtTheLimit) {
    BudgetGuard guard;
    py::WorkBudget& budget = py::work_budget();
    budget.exceeded = false;
    std::uint64_t start = budget.steps;
    // A step passes as long as the count after it does not exceed the limit: start + 1 is
    // accepted, start + 2 is not.
    budget.limit = start + 1;
    EXPECT_TRUE(py::count_step().has_value());
    EXPECT_EQ(budget.steps, start + 1);
    auto over = py::count_step();
    ASSERT_FALSE(over.has_value());
    EXPECT_EQ(over.error(), py::unsupported("work limit"));
    EXPECT_TRUE(budget.exceeded);
    EXPECT_EQ(budget.steps, start + 2) << "a failing step still counts";
}

TEST(WorkBudget, IsPerThread) {
    BudgetGuard guard;
    py::work_budget().limit = 0; // this thread may take no more steps
    bool other_ok = false;
    // The new thread must see its own budget, untouched by the limit of 0 set here. The join makes
    // its write to other_ok visible before the check reads it.
    std::thread([&] { other_ok = py::count_step().has_value(); }).join();
    EXPECT_TRUE(other_ok);
}

TEST(DictAssignment, KeyOnePointZeroReplacesTheValueOfKeyOne) {
    Value d = py::dict({{I(1), S("one")}, {S("x"), I(0)}});
    // 1, 1.0 and True are equal as keys, so the assignment changes the value in place: the entry
    // keeps its Int key and the Dict does not grow. The lookup gives the entry's position, or -1
    // when no key matches, as for the text '1'.
    ASSERT_TRUE(py::set_item(d, F(1.0), S("float")).has_value());
    ASSERT_EQ(d.entries().size(), 2u);
    EXPECT_EQ(d.entries()[0].first.kind(), Kind::Int);
    EXPECT_EQ(d.entries()[0].first.as_int(), 1);
    EXPECT_EQ(d.entries()[0].second.as_str(), "float");
    EXPECT_EQ(py::dict_find(d, Value::boolean(true)), 0);
    EXPECT_EQ(py::dict_find(d, S("1")), -1);
}

// A Str key is found by its text only: against keys of every kind, the
// lookup agrees with runtime equality, entry by entry.
TEST(DictAssignment, StrKeysMatchOnlyStrKeysOfTheSameText) {
    // The table holds this object and a separate Str of the same text, so a key is looked up both
    // by the very same object and by an equal one.
    const Value shared = S("k");
    const std::vector<Value> keys = {Value(),
                                     Value::boolean(true),
                                     I(0),
                                     I(1),
                                     py::value_from_bigint(pow2(80)),
                                     F(1.0),
                                     F(quiet_nan),
                                     Value::complex(1.0, 0.0),
                                     py::new_fraction(mpq_class(1, 2)),
                                     S(""),
                                     S("k"),
                                     S("K"),
                                     S("k "),
                                     shared,
                                     S("\u00e9"),
                                     py::list({S("k")}),
                                     py::tuple({S("k")}),
                                     py::dict({{S("k"), I(1)}}),
                                     *pympf::mpf_from_value(F(1.0))};
    // Each round drops one key, and the last round, with leave_out equal to the size, drops none.
    // Without the first "k" at index 10, the lookup must go on to the shared one, which has moved
    // from index 13 to 12.
    for (std::size_t leave_out = 0; leave_out <= keys.size(); ++leave_out) {
        std::vector<std::pair<Value, Value>> entries;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (i != leave_out) entries.emplace_back(keys[i], I(static_cast<std::int64_t>(i)));
        const Value d = py::new_dict(entries);
        for (const Value& key : {S("k"), shared, S(""), S("K"), S("k "), S("\u00e9"), S("absent")}) {
            std::ptrdiff_t expected = -1;
            // The first equal entry wins. Positions are counted in the vector handed to new_dict,
            // so the test relies on equal keys such as True, 1 and 1.0 staying separate entries
            // there.
            for (std::size_t i = 0; i < entries.size() && expected < 0; ++i)
                if (py::op_eq(entries[i].first, key)) expected = static_cast<std::ptrdiff_t>(i);
            EXPECT_EQ(py::dict_find(d, key), expected) << py::repr_text(key) << " without key " << leave_out;
        }
    }
}

// An error with a message shows it in quotes after the kind; one without shows the kind alone,
// with no empty parentheses.
TEST(ErrorText, DiagnosticForms) {
    EXPECT_EQ(py::type_error("object is not callable").debug_text(), "Type(\"object is not callable\")");
    EXPECT_EQ(py::index_error().debug_text(), "Index");
    EXPECT_EQ(py::zero_division().debug_text(), "ZeroDivision");
    EXPECT_EQ(py::unsupported("work limit").debug_text(), "Unsupported(\"work limit\")");
}

// A Str yields characters, not bytes: the three bytes here make two elements. A Dict yields its
// keys in insertion order, so "b" comes before "a".
TEST(IterValues, ElementViews) {
    auto chars = py::iter_values(S("a\xc3\xa9"));
    ASSERT_TRUE(chars.has_value());
    ASSERT_EQ(chars->size(), 2u);
    EXPECT_EQ((*chars)[1].as_str(), "\xc3\xa9");
    auto keys = py::iter_values(py::dict({{S("b"), I(1)}, {S("a"), I(2)}}));
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ((*keys)[0].as_str(), "b");
    auto none = py::iter_values(I(1));
    ASSERT_FALSE(none.has_value());
    EXPECT_EQ(none.error(), py::type_error("object is not iterable"));
}

} // namespace
