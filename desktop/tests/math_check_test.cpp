/*
 * Runs formula trees, written as JSON arrays with the node kind first, through the structural
 * check and compares the exact error text. A table covers well-formed and malformed trees, each
 * parsed and then passed to math::check_node. A last test builds a row with group_node and
 * confirms that the result serialises as expected and passes the same check.
 */
#include "olv/desktop/math.hpp"

#include <gtest/gtest.h>

namespace {

// On a parse failure the test is marked failed and a default value is returned, so the caller can
// go on without dereferencing an empty result.
json::Value parse(std::string_view text) {
    auto v = json::parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v ? *v : json::Value();
}

struct CheckCase {
    const char* tree;
    const char* error; // empty: the tree passes
};

// Extra arguments are ignored for some kinds, as in the "i" row with "x" and "y", but "^" rejects
// a third. When a tree has several faults the first one met is reported: a matrix with a bad cell
// and a bad delimiter 5 gives "n: text", from the cell.
const CheckCase check_cases[] = {
    {R"j(["g", []])j", ""},
    {R"j(["i"])j", "i: text"},
    {R"j(["i", 5])j", "i: text"},
    {R"j(["i", "x", "y"])j", ""},
    {R"j(["t", "for"])j", ""},
    {R"j(["g"])j", "g: row"},
    {R"j(["g", 1])j", "g: row"},
    {R"j(["^", ["i", "x"]])j", "unknown node ^ with 1 arguments"},
    {R"j(["^", ["i", "x"], ["n", "2"], ["n", "3"]])j", "unknown node ^ with 3 arguments"},
    {R"j(["q"])j", "unknown node q with 0 arguments"},
    {R"j(["q", ["i", "x"], ["n", "3"]])j", ""},
    {R"j(["f", ["n", "1"]])j", "unknown node f with 1 arguments"},
    {R"j(["f", ["n", "1"], ["n", "2"], 0, "ignored"])j", ""},
    {R"j(["s", "1"])j", "s: em"},
    {R"j(["s"])j", "s: em"},
    {R"j(["s", 0.17])j", ""},
    {R"j(["s", 1e400])j", "s: em"},
    {R"j(["L", "∑", null, null])j", ""},
    {R"j(["L", 5, null, null])j", "L: text"},
    {R"j(["L", "∑", ["i", "i"], 3])j", "not a node: 3"},
    {R"j(["a", 1, ["i", "x"]])j", "a: text"},
    {R"j(["d", "(", 1, ["i", "x"]])j", "d: text"},
    {R"j(["d", "(", ")", ["i"]])j", "i: text"},
    {R"j(["m", [], "(", ")"])j", ""},
    {R"j(["m", [1], "(", ")"])j", "m: row"},
    {R"j(["m", {}, "(", ")"])j", "m: rows"},
    {R"j(["m", [[["n", "1"]]], "(", 5])j", "m: text"},
    {R"j(["m", [[["n"]]], "(", 5])j", "n: text"},
    {R"j(["m", [[]], "(", ")", 7])j", ""},
    {R"j(["^_", ["i", "x"], ["n", "1"], ["z"]])j", "unknown node z with 0 arguments"},
    {R"j(42)j", "not a node: 42"},
    {R"j(1.50)j", "not a node: 1.50"},
    {R"j([])j", "not a node: []"},
    {R"j([1, 2])j", "not a node: [1,2]"},
    {R"j(["g", [["x"], 7]])j", "unknown node x with 0 arguments"},
    {R"j(["g", [["i", "a"], "b"]])j", "not a node: \"b\""},
};

TEST(MathCheck, TreesFromTheTable) {
    for (const auto& c : check_cases) {
        const auto result = math::check_node(parse(c.tree));
        if (*c.error == '\0') {
            EXPECT_TRUE(result.has_value()) << c.tree << " -> " << (result ? "" : result.error());
        } else {
            // Has to stop here on success, because error() may not be read from a result that
            // holds a value.
            ASSERT_FALSE(result.has_value()) << c.tree;
            EXPECT_EQ(result.error(), c.error) << c.tree;
        }
    }
}

TEST(MathCheck, GroupNodeWrapsItemsInOrderAndPassesTheCheck) {
    const auto row = math::group_node({parse(R"j(["n", "2"])j"), parse(R"j(["i", "x"])j")});
    // Comparing the serialised text pins both the item order and the nesting: one array of items
    // inside the "g" node.
    EXPECT_EQ(json::write(row), R"j(["g",[["n","2"],["i","x"]]])j");
    EXPECT_TRUE(math::check_node(row).has_value());
    EXPECT_EQ(math::space_em_error(), "s: em");
}

} // namespace
