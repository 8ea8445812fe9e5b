/*
 * Checks the set methods by calling them by name and comparing rendered text, so that results and
 * errors are tested in the same way. The tables run each row on a fresh set and compare both what
 * the call returned and what the set holds afterwards, which tells a method that changes its
 * receiver from one that builds a new set. The last two tests keep one set through several calls,
 * because self-arguments, aliases and shared elements need more than one step to show; there the
 * order of the calls matters.
 */
#include "olv/runtime/py/set_methods.hpp"

#include "method_test_support.hpp"

#include <gtest/gtest.h>

namespace {

using method_test::call;
using method_test::render;
using py::integer;
using py::str;
using py::Value;

// Taken by value and then moved: run_cases passes the list of a const row, so the copy is made at
// the call and the table stays intact.
Value set_of(std::vector<Value> members) { return py::new_set(std::move(members)); }

// One call on a fresh set: the result and what the set holds afterwards.
struct SetCase {
    std::vector<Value> members;
    std::string method;
    std::vector<Value> args;
    std::string result;
    // Members render in the order they were added, so this column pins the order as well as the
    // contents. An empty set renders as set().
    std::string after;
};

void run_cases(const std::vector<SetCase>& cases) {
    for (const SetCase& c : cases) {
        Value s = set_of(c.members);
        // Rendered before the call, since the method may change s and the trace should show the
        // set the row started from.
        std::string before = render(s);
        SCOPED_TRACE(before + "." + c.method);
        EXPECT_EQ(render(call(s, c.method, c.args)), c.result);
        // Compared after errors too: the rows that expect an error also expect the members to be
        // unchanged.
        EXPECT_EQ(render(s), c.after);
    }
}

// Membership goes by numeric equality: adding 1.0 or True to {1, 2} changes nothing, and
// remove(2.0) takes out the integer 2. pop takes the first member, so {1, 2, 3} gives 1 and leaves
// {2, 3}. A second argument to add is ignored, while pop and clear, which need no argument, still
// fail on one that is not iterable.
TEST(SetMethods, SingleElements) {
    run_cases({
        {{integer(1), integer(2)}, "add", {py::real(1.0)}, "None", "{1, 2}"},
        {{integer(1), integer(2)}, "add", {py::boolean(true)}, "None", "{1, 2}"},
        {{integer(1), integer(2)}, "add", {integer(3)}, "None", "{1, 2, 3}"},
        {{integer(1)}, "add", {integer(3), integer(4)}, "None", "{1, 3}"},
        {{integer(1)}, "add", {}, "Type: add() missing an argument", "{1}"},
        {{integer(1), integer(2), integer(3)}, "pop", {}, "1", "{2, 3}"},
        {{}, "pop", {}, "Key: 'pop from an empty set'", "set()"},
        {{integer(1)}, "pop", {integer(5)}, "Type: object is not iterable", "{1}"},
        {{integer(1), integer(2), integer(3)}, "remove", {py::real(2.0)}, "None", "{1, 3}"},
        {{integer(1)}, "remove", {integer(9)}, "Key: 9", "{1}"},
        {{integer(1)}, "remove", {}, "Type: remove() missing an argument", "{1}"},
        {{integer(1), integer(2)}, "discard", {integer(1)}, "None", "{2}"},
        {{integer(1)}, "discard", {integer(9)}, "None", "{1}"},
        {{integer(1)}, "discard", {}, "Type: discard() missing an argument", "{1}"},
        // add, remove and discard take any value, even one that is not iterable.
        {{str("a")}, "discard", {py::real(2.5)}, "None", "{'a'}"},
        {{integer(1), integer(2)}, "clear", {}, "None", "set()"},
        {{integer(1), integer(2)}, "copy", {}, "{1, 2}", "{1, 2}"},
        {{integer(1)}, "clear", {integer(5)}, "Type: object is not iterable", "{1}"},
    });
}

// Results keep the receiver's order and then append new members: {1, 2, 3} intersected with [3, 2]
// gives {2, 3}, not {3, 2}. union, intersection, difference and update work through several
// arguments, but symmetric_difference uses just the first: {1, 2} with [4] and [1] gives {1, 2,
// 4}, where folding in [1] as well would give {2, 4}. A dict argument contributes its keys.
TEST(SetMethods, Algebra) {
    run_cases({
        {{integer(1), integer(2)}, "union", {py::list({integer(2), integer(3)}), str("a")}, "{1, 2, 3, 'a'}", "{1, 2}"},
        {{integer(1), integer(2)}, "union", {}, "{1, 2}", "{1, 2}"},
        {{integer(1)}, "union", {py::list({integer(3), integer(3), py::real(3.0)})}, "{1, 3}", "{1}"},
        {{integer(1), integer(2), integer(3)},
         "intersection",
         {py::list({integer(3), integer(2)})},
         "{2, 3}",
         "{1, 2, 3}"},
        {{integer(1), integer(2), integer(3)},
         "intersection",
         {py::list({integer(3), integer(2)}), py::tuple({integer(2)})},
         "{2}",
         "{1, 2, 3}"},
        {{integer(1), integer(2)}, "intersection", {}, "{1, 2}", "{1, 2}"},
        {{integer(1), integer(2), integer(3)},
         "difference",
         {py::list({integer(2)}), py::list({integer(3)})},
         "{1}",
         "{1, 2, 3}"},
        {{integer(1), integer(2)},
         "symmetric_difference",
         {py::list({integer(2), integer(3), integer(3)})},
         "{1, 3}",
         "{1, 2}"},
        {{integer(1), integer(2)},
         "symmetric_difference",
         {py::list({integer(4)}), py::list({integer(1)})},
         "{1, 2, 4}",
         "{1, 2}"},
        {{integer(1)}, "symmetric_difference", {}, "Type: symmetric_difference() missing an argument", "{1}"},
        {{integer(1), integer(2)},
         "update",
         {py::list({integer(2), integer(3)}), str("ab")},
         "None",
         "{1, 2, 3, 'a', 'b'}"},
        {{integer(1), integer(2), integer(3)},
         "intersection_update",
         {py::list({integer(3), integer(1)})},
         "None",
         "{1, 3}"},
        {{integer(1), integer(2), integer(3)},
         "difference_update",
         {py::dict({{integer(2), str("x")}})},
         "None",
         "{1, 3}"},
        {{str("k")}, "union", {py::dict({{str("k"), integer(1)}, {str("v"), integer(2)}})}, "{'k', 'v'}", "{'k'}"},
    });
}

// Unlike union and intersection, which accept an empty argument list, these three need one
// argument and report a type error without it.
TEST(SetMethods, Relations) {
    run_cases({
        {{}, "issubset", {py::list({})}, "True", "set()"},
        {{integer(1), integer(2)}, "issubset", {py::list({integer(2), integer(1), integer(3)})}, "True", "{1, 2}"},
        {{integer(1), integer(2)}, "issubset", {py::list({integer(2)})}, "False", "{1, 2}"},
        {{integer(1)}, "issubset", {}, "Type: issubset() missing an argument", "{1}"},
        {{integer(1), integer(2)}, "issuperset", {py::list({integer(2)})}, "True", "{1, 2}"},
        {{integer(1), integer(2)}, "issuperset", {py::list({integer(2), integer(5)})}, "False", "{1, 2}"},
        {{integer(1)}, "issuperset", {}, "Type: issuperset() missing an argument", "{1}"},
        {{integer(1)}, "isdisjoint", {str("a")}, "True", "{1}"},
        {{integer(1), str("a")}, "isdisjoint", {str("a")}, "False", "{1, 'a'}"},
        {{integer(1)}, "isdisjoint", {}, "Type: isdisjoint() missing an argument", "{1}"},
        // Only the first argument counts.
        {{integer(1)}, "issubset", {py::list({integer(1)}), py::list({})}, "True", "{1}"},
    });
}

// A bad argument wins over an unknown name, so frobnicate(5) gives the type error and
// frobnicate([]) the unsupported one. It also means update([7], 5) fails before 7 is added,
// leaving {1}.
TEST(SetMethods, ArgumentsAreConvertedBeforeTheNameIsLookedAt) {
    run_cases({
        {{integer(1), integer(2)}, "union", {integer(5)}, "Type: object is not iterable", "{1, 2}"},
        {{integer(1)}, "update", {py::list({integer(7)}), integer(5)}, "Type: object is not iterable", "{1}"},
        {{integer(1)}, "frobnicate", {}, "Unsupported: method set.frobnicate", "{1}"},
        {{integer(1)}, "frobnicate", {integer(5)}, "Type: object is not iterable", "{1}"},
        {{integer(1)}, "frobnicate", {py::list({})}, "Unsupported: method set.frobnicate", "{1}"},
        {{integer(1)}, "append", {}, "Unsupported: method set.append", "{1}"},
    });
}

// The argument has to be read in full before the receiver changes; otherwise difference_update
// would be removing members from the very set it is walking.
TEST(SetMethods, ASetGivenAsItsOwnArgumentActsAsACopy) {
    Value s = set_of({integer(1), integer(2)});
    ASSERT_TRUE(call(s, "update", {s}));
    EXPECT_EQ(render(s), "{1, 2}");
    ASSERT_TRUE(call(s, "intersection_update", {s}));
    EXPECT_EQ(render(s), "{1, 2}");
    // This form returns a new set and leaves s at {1, 2}, so the two calls below still start from
    // a set with members.
    EXPECT_EQ(render(call(s, "symmetric_difference", {s})), "set()");
    EXPECT_EQ(render(call(s, "issubset", {s})), "True");
    ASSERT_TRUE(call(s, "difference_update", {s}));
    EXPECT_EQ(render(s), "set()");
}

TEST(SetMethods, ChangesAreSeenThroughEveryCopyAndElementsStayShared) {
    Value inner = py::list({integer(1)});
    Value s = set_of({str("a")});
    // Copying a Value copies a handle to the same set, unlike the copy method used below.
    Value alias = s;
    ASSERT_TRUE(call(s, "add", {inner}));
    EXPECT_EQ(render(alias), "{'a', [1]}");
    // Taken before the pop, so it keeps 'a' when s and alias lose it.
    Value copy = *call(s, "copy");
    ASSERT_TRUE(call(alias, "pop"));
    EXPECT_EQ(render(s), "{[1]}");
    EXPECT_EQ(render(copy), "{'a', [1]}");
    // A shallow copy: the list inside is the same list.
    ASSERT_TRUE(call(inner, "append", {integer(2)}));
    EXPECT_EQ(render(copy), "{'a', [1, 2]}");
    // A list element is found by equality, not identity.
    ASSERT_TRUE(call(s, "remove", {py::list({integer(1), integer(2)})}));
    // The pop left the list as the only member, so removing an equal one empties the set, and
    // alias sees it.
    EXPECT_EQ(render(alias), "set()");
}

} // namespace
