/*
 * Checks how pack::load turns a JSON document of kinds, labels, procedures and relations into a
 * pack::Package, or into one error message. The first half reads a synthetic model from the test
 * data once, through model(), and compares it section by section; expression trees are judged by
 * evaluating them at chosen values. The second half builds small documents from text, mostly with
 * helpers that keep everything valid except the part under test, and compares the whole message.
 * Since loading stops at the first fault, those messages also fix the order in which the loader
 * reads a document.
 */
#include "olv/engine/pack.hpp"

#include "olv/engine/expr.hpp"
#include "olv/engine/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Opened in binary so that no platform translates line ends. A file that cannot be opened gives an
// empty text, which is not valid JSON, so the problem surfaces as a load failure in model().
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string& model_text() {
    // Read on the first call and kept until the program ends, so the reference stays valid and the
    // order in which globals are set up does not matter.
    static const std::string text = read_file(std::string(OLV_TEST_DATA) + "/pack_model.json");
    return text;
}

// The synthetic model, loaded once for every test that reads it.
const pack::Package& model() {
    // A static set up by a lambda, so the load runs once however many tests ask. If it fails, the
    // failure is recorded in the test that asked first; later tests get the empty package and fail
    // on their own checks.
    static const pack::Package package = [] {
        auto loaded = pack::load(model_text());
        if (!loaded) {
            ADD_FAILURE() << "the synthetic model does not load: " << loaded.error();
            return pack::Package{};
        }
        // Moves the package out, because *loaded names a value inside the result object and
        // returning it directly would copy it.
        return std::move(*loaded);
    }();
    return package;
}

// Looks a procedure up in the shared model. It has to return a reference, so it can neither use a
// fatal ASSERT nor report a missing key as null; it throws, and GoogleTest turns the exception
// into a failure of the running test.
const pack::Procedure& procedure(std::string_view key) {
    const pack::Procedure* found = pack::find(model().procedures, key);
    if (found == nullptr) throw std::runtime_error("no procedure " + std::string(key));
    return *found;
}

// The real value of a tree at the given variables; NaN when it fails or is
// complex, so a misread tree cannot pass by accident.
double value_of(const expr::ExprTree& tree, const expr::VarValues& values) {
    // NaN is unequal to everything, itself included, so returning it makes an EXPECT_EQ fail
    // whatever number was expected.
    auto value = expr::eval(tree, values);
    if (!value || value->im != 0.0) return std::nan("");
    return value->re;
}

// ---------------------------------------------------------------------------
// The synthetic model, section by section

TEST(PackLoad, PlainMembersAndTheQuestionReaderMaterialAreKeptAsGiven) {
    const pack::Package& p = model();
    EXPECT_EQ(p.model, "pack_test");
    EXPECT_EQ(p.distribution, "pack-test-distribution");
    EXPECT_EQ(p.version, "9.8.7");
    EXPECT_FALSE(p.dispatch);

    // Parses the same text a second time to have a reference the loader has not touched. JSON
    // equality compares member order and the spelling of numbers, so forms and terms must be
    // unaltered copies.
    auto document = json::parse(model_text());
    ASSERT_TRUE(document);
    // Copied whole, in order, whatever their elements are.
    ASSERT_EQ(p.forms.size(), 3u);
    EXPECT_EQ(p.forms, (*document)["forms"].items());
    EXPECT_EQ(p.terms, (*document)["terms"]);
}

TEST(PackLoad, QuantityKinds) {
    struct Case {
        const char* name;
        const char* unit;
        bool difference;
        // One fraction for each base dimension, found by position. In these rows the second place
        // counts metres, the third seconds and the fifth kelvins, so m/s^2 has 1 in the second
        // place and -2 in the third.
        std::array<units::Rational, units::Dim::count> exponents;
    };
    // Zero is 0 over 1. The denominator is compared too, so an exponent filled in by default must
    // have the 1 as well.
    const units::Rational z{0, 1};
    const std::vector<Case> cases = {
        {"length", "m", false, {z, {1, 1}, z, z, z, z, z, z}},
        // Fewer than eight exponents: the rest are zero.
        {"acceleration", "m/s^2", false, {z, {1, 1}, {-2, 1}, z, z, z, z, z}},
        {"temperature_difference", "K", true, {z, z, z, z, {1, 1}, z, z, z}},
        // Non-texts are skipped before counting; a fraction reads exactly;
        // texts beyond the eighth are ignored even when they do not read; a
        // unit and a flag of the wrong JSON kind take their defaults.
        {"odd", "", false, {units::Rational{1, 2}, z, z, z, z, z, z, {-3, 1}}},
        {"bare", "", false, {z, z, z, z, z, z, z, z}},
    };
    const pack::Package& p = model();
    // Together with the lookup of every name below, an equal count means the model has these kinds
    // and no others.
    ASSERT_EQ(p.kinds.size(), cases.size());
    for (const Case& c : cases) {
        // Adds the kind's name to any failure in this pass, which the plain comparisons would not
        // show.
        SCOPED_TRACE(c.name);
        auto it = p.kinds.find(std::string_view(c.name));
        ASSERT_NE(it, p.kinds.end());
        EXPECT_EQ(it->second.name, c.name);
        EXPECT_EQ(it->second.unit, c.unit);
        EXPECT_EQ(it->second.difference, c.difference);
        for (std::size_t i = 0; i < units::Dim::count; ++i) {
            // Numerator and denominator are compared separately, so a fraction must be stored in
            // the form listed: 2/4 would not match 1/2.
            EXPECT_EQ(it->second.dim.exponents[i].num, c.exponents[i].num) << "exponent " << i;
            EXPECT_EQ(it->second.dim.exponents[i].den, c.exponents[i].den) << "exponent " << i;
        }
    }
}

// A label maps a phrase to a list of two, first the kind and then the role. A value of any other
// shape is dropped without an error, while a pair with a wrong element is kept and that element
// reads as empty.
TEST(PackLoad, LabelsKeepOnlyPairs) {
    const pack::Package& p = model();
    struct Case {
        const char* phrase;
        const char* kind;
        const char* role;
    };
    const Case cases[] = {
        {"how far", "length", "distance"},
        {"initial speed", "speed", "initial"},
        {"numbered", "", "input"}, // a non-text element reads as the empty text
    };
    // With the count fixed at three, any entry let through by mistake fails here, whatever its
    // phrase.
    EXPECT_EQ(p.labels.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        auto it = p.labels.find(std::string_view(c.phrase));
        ASSERT_NE(it, p.labels.end());
        EXPECT_EQ(it->second.kind, c.kind);
        EXPECT_EQ(it->second.role, c.role);
    }
    for (const char* skipped : {"one element", "three elements", "not a list"})
        EXPECT_FALSE(p.labels.contains(std::string_view(skipped))) << skipped;
}

TEST(PackLoad, ProceduresInDocumentOrder) {
    const pack::Package& p = model();
    // Fatal, because the three elements are then reached by index.
    ASSERT_EQ(p.procedures.size(), 3u);
    EXPECT_EQ(p.procedures[0].key, "test_tank");
    EXPECT_EQ(p.procedures[1].key, "test_product");
    // An element that is not an object is a procedure of defaults.
    const pack::Procedure& blank = p.procedures[2];
    // The element is kept and not dropped, so positions in the vector match those in the document.
    // Its key is empty, and every list is empty too.
    EXPECT_EQ(blank.key, "");
    EXPECT_EQ(blank.name, "");
    EXPECT_FALSE(blank.native);
    EXPECT_TRUE(blank.inputs.empty());
    EXPECT_TRUE(blank.outputs.empty());
    EXPECT_TRUE(blank.questions.empty());
}

// Follows the text members of one procedure, each of which has to land in its own field. Elements
// of a text list that are not texts are left out without failing the load.
TEST(PackLoad, NativeProcedureTexts) {
    const pack::Procedure& tank = procedure("test_tank");
    EXPECT_EQ(tank.name, "Tank volume");
    EXPECT_EQ(tank.method, "V = pi r^2 h");
    EXPECT_EQ(tank.primary, "V");
    EXPECT_TRUE(tank.native);
    EXPECT_EQ(tank.structured_example, "solve('test_tank', r='2 m', h='3 m')");
    EXPECT_EQ(tank.topic, "storage / tanks");
    EXPECT_EQ(tank.assumptions, (std::vector<std::string>{"rigid walls", "no leaks"})); // 7 skipped
    EXPECT_EQ(tank.keywords, (std::vector<std::string>{"tank", "volume"}));
    EXPECT_EQ(tank.templates, (std::vector<std::string>{"Tank volume: r = 2 m, h = 3 m"}));
    // A list separate from templates: here its first entry equals the only template and a second
    // one follows.
    EXPECT_EQ(tank.questions, (std::vector<std::string>{"Tank volume: r = 2 m, h = 3 m", "Tank volume: r = 2 m"}));
    EXPECT_TRUE(tank.conditions.empty());
    EXPECT_TRUE(tank.equations.empty());

    // An "expr" of null and a missing one come to the same: no tree and no error. A value of
    // another kind, such as 1, stops the load, as the case OutputExprNotAnObject shows.
    ASSERT_EQ(tank.outputs.size(), 2u);
    EXPECT_EQ(tank.outputs[0].symbol, "V");
    EXPECT_EQ(tank.outputs[0].kind, "volume");
    EXPECT_EQ(tank.outputs[0].meaning, "tank volume");
    EXPECT_FALSE(tank.outputs[0].expr); // "expr": null
    EXPECT_EQ(tank.outputs[1].symbol, "S");
    EXPECT_FALSE(tank.outputs[1].expr); // no "expr"
}

// Every input type, with the lenient readings of "required", the bounds and
// the length limits.
TEST(PackLoad, InputsOfEveryType) {
    // A bound is kept twice, as a number to compare with and as the text of the document, so 1e-05
    // can be shown just as it was written.
    struct Bound {
        double value;
        const char* text;
    };
    struct Case {
        const char* symbol;
        const char* kind;
        const char* type;
        bool required;
        std::vector<std::string> choices;
        // Empty when the document gives no usable bound; a bad bound is dropped and does not fail
        // the load. The two bounds are not checked against each other or the type: tol is an
        // integer input, yet it keeps 2.5 as its minimum and the smaller 1e-05 as its maximum.
        std::optional<Bound> min, max;
        // Only a plain integer from 0 up to the largest unsigned 64-bit value counts. The row for
        // fluid has that largest value, 2^64 - 1; one more does not fit and leaves the limit
        // empty, as do -1 and spellings such as 3.0 or 3e0.
        std::optional<std::uint64_t> min_length, max_length;
    };
    // In document order, since inputs are matched by index. An absent type stays empty and is not
    // replaced by "number", and "required" is false only where the document says so with a real
    // boolean.
    const std::vector<Case> cases = {
        {"r", "length", "number", true, {}, {}, {}, {}, {}},
        {"h", "length", "", true, {}, {}, {}, {}, {}}, // no "required": required
        // "required": "no" is not a boolean, so the input stays required.
        {"N", "number", "integer", true, {}, Bound{1.0, "1"}, Bound{200.0, "200"}, {}, {}},
        {"tol", "number", "integer", false, {}, Bound{2.5, "2.5"}, Bound{1e-05, "1e-05"}, {}, {}},
        // A text is no bound, nor is a number beyond the double range.
        {"k", "number", "integer", true, {}, {}, {}, {}, {}},
        {"ins", "number", "boolean", true, {}, {}, {}, {}, {}},
        {"fluid", "number", "text", true, {}, {}, {}, 3u, 18446744073709551615u},
        {"cls", "number", "choice", true, {"water", "oil"}, {}, {}, {}, {}},
        // 3.0, 3e0, -1 and 2^64 are no counts.
        {"x", "number", "vector", true, {}, {}, {}, {}, {}},
        {"A", "number", "matrix", true, {}, {}, {}, {}, {}},
        {"net", "number", "edges", true, {}, {}, {}, {}, {}},
        // An element that is not an object is an input of defaults.
        {"", "", "", true, {}, {}, {}, {}, {}},
    };
    const pack::Procedure& tank = procedure("test_tank");
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(tank.inputs.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const pack::InputSpec& in = tank.inputs[i];
        SCOPED_TRACE(std::string("input ") + c.symbol);
        EXPECT_EQ(in.symbol, c.symbol);
        EXPECT_EQ(in.kind, c.kind);
        EXPECT_EQ(in.type, c.type);
        EXPECT_EQ(in.required, c.required);
        EXPECT_EQ(in.choices, c.choices);
        // Presence is compared first and fatally. After that, testing the expected bound alone is
        // enough to know that both sides can be dereferenced.
        ASSERT_EQ(in.min.has_value(), c.min.has_value());
        if (c.min) {
            EXPECT_EQ(in.min->value, c.min->value);
            EXPECT_EQ(in.min->text, c.min->text);
        }
        ASSERT_EQ(in.max.has_value(), c.max.has_value());
        if (c.max) {
            EXPECT_EQ(in.max->value, c.max->value);
            EXPECT_EQ(in.max->text, c.max->text);
        }
        EXPECT_EQ(in.min_length, c.min_length);
        EXPECT_EQ(in.max_length, c.max_length);
    }
    EXPECT_EQ(tank.inputs[0].meaning, "tank radius");
}

TEST(PackLoad, NonNativeProcedureWithExpressions) {
    const pack::Procedure& product = procedure("test_product");
    EXPECT_FALSE(product.native); // "native": "true" is a text, not a boolean
    EXPECT_EQ(product.name, "Product");
    EXPECT_EQ(product.primary, "z");
    EXPECT_EQ(product.method, "");
    EXPECT_TRUE(product.assumptions.empty());
    ASSERT_EQ(product.inputs.size(), 2u);
    EXPECT_EQ(product.inputs[1].type, "");

    // One set of values for every tree in this procedure, with z = 6 equal to 2 times 3 so that
    // both sides of the equation agree. The first output then gives 6 and the second, x squared,
    // gives 4.
    const expr::VarValues at{{"x", 2.0}, {"y", 3.0}, {"z", 6.0}};
    ASSERT_EQ(product.outputs.size(), 2u);
    ASSERT_TRUE(product.outputs[0].expr);
    ASSERT_TRUE(product.outputs[1].expr);
    EXPECT_EQ(value_of(*product.outputs[0].expr, at), 6.0);
    EXPECT_EQ(value_of(*product.outputs[1].expr, at), 4.0);
    EXPECT_EQ(product.outputs[1].meaning, "the square of x");

    ASSERT_EQ(product.conditions.size(), 2u);
    EXPECT_EQ(product.conditions[0].text, "x > 0");
    EXPECT_EQ(product.conditions[0].op, ">");
    // A condition is stored as one tree, the left side minus the right, to be compared with zero
    // by op. At these values x > 0 gives 2 - 0 = 2, and y != 1 below gives 3 - 1 = 2.
    EXPECT_EQ(value_of(product.conditions[0].diff, at), 2.0);
    EXPECT_EQ(product.conditions[1].text, "y != 1");
    EXPECT_EQ(product.conditions[1].op, "!=");
    EXPECT_EQ(value_of(product.conditions[1].diff, at), 2.0);

    ASSERT_EQ(product.equations.size(), 1u);
    // Unlike a condition, an equation keeps its two sides as separate trees, so each one is
    // evaluated.
    EXPECT_EQ(value_of(product.equations[0].lhs, at), 6.0);
    EXPECT_EQ(value_of(product.equations[0].rhs, at), 6.0);
}

TEST(PackLoad, RelationWithSymbolsDefaultsAndForms) {
    const pack::Package& p = model();
    // Fatal, as the reference on the next line needs the element to exist.
    ASSERT_EQ(p.relations.size(), 1u);
    const pack::Relation& r = p.relations[0];
    EXPECT_EQ(r.key, "test_motion");
    EXPECT_EQ(r.name, "Uniform acceleration");
    EXPECT_EQ(r.equation, "v = u + a t");
    EXPECT_EQ(r.lhs, "v");
    EXPECT_EQ(r.assumptions, (std::vector<std::string>{"no air resistance"}));
    // The trailing underscore is needed because requires is a keyword since C++20; default_
    // further down has one for the same reason.
    EXPECT_EQ(r.requires_, (std::vector<std::string>{"straight_line"}));
    EXPECT_EQ(r.excludes, (std::vector<std::string>{"relativistic"}));
    EXPECT_EQ(r.examples, (std::vector<std::string>{"a car speeds up"}));
    EXPECT_EQ(r.family, "kinematics");
    EXPECT_TRUE(r.dimensions_consistent);
    // Only the number of trees is checked for the two residual lists; their contents are not
    // evaluated here.
    EXPECT_EQ(r.residual_terms.size(), 2u);
    EXPECT_EQ(r.residual_bounded.size(), 1u);

    // Symbols follow "order"; a member of "symbols" outside it is left out.
    struct Case {
        const char* name;
        const char* kind;
        const char* role;
        const char* sign;
        const char* desc;
    };
    const Case cases[] = {
        {"v", "speed", "final", "positive", "final speed"},
        {"u", "speed", "initial", "any", "initial speed"},
        {"a", "acceleration", "plain", "any", "acceleration"}, // "role": "" is plain
        {"t", "time", "plain", "nonnegative", "time"},
    };
    // Fatal, and exact: a symbol that "order" does not name would make the count too high.
    ASSERT_EQ(r.symbols.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(r.symbols[i].name, cases[i].name);
        EXPECT_EQ(r.symbols[i].kind, cases[i].kind);
        EXPECT_EQ(r.symbols[i].role, cases[i].role);
        EXPECT_EQ(r.symbols[i].sign, cases[i].sign);
        EXPECT_EQ(r.symbols[i].desc, cases[i].desc);
    }
    EXPECT_FALSE(r.symbols[0].default_); // none given
    EXPECT_FALSE(r.symbols[1].default_); // not an object
    // Each member of a default is read on its own. The value must be a number or a text that reads
    // as one, the assumption is optional and stays empty when it is not a text, and a missing
    // "unless" gives an empty list.
    ASSERT_TRUE(r.symbols[2].default_);
    EXPECT_EQ(r.symbols[2].default_->value, 9.81);
    EXPECT_EQ(r.symbols[2].default_->unit, "m/s^2");
    EXPECT_EQ(r.symbols[2].default_->assumption, "free fall");
    EXPECT_EQ(r.symbols[2].default_->unless, (std::vector<std::string>{"rocket"}));
    ASSERT_TRUE(r.symbols[3].default_);
    EXPECT_EQ(r.symbols[3].default_->value, 2.5); // the text " 2.5 ", trimmed
    EXPECT_EQ(r.symbols[3].default_->unit, "s");
    EXPECT_FALSE(r.symbols[3].default_->assumption); // not a text
    EXPECT_TRUE(r.symbols[3].default_->unless.empty());

    ASSERT_EQ(r.forms.size(), 2u);
    // Values that satisfy v = u + a t: 1 + 2 * 3 = 7. Solving for t gives (7 - 1) / 2 = 3, so a
    // correct form returns the very value its symbol has here.
    const expr::VarValues at{{"u", 1.0}, {"a", 2.0}, {"t", 3.0}, {"v", 7.0}};
    // Forms are grouped by the symbol they solve for, and each symbol has a list, since there can
    // be more than one way to write the solution.
    auto v_forms = r.forms.find(std::string_view("v"));
    ASSERT_NE(v_forms, r.forms.end());
    ASSERT_EQ(v_forms->second.size(), 1u);
    const pack::RelationForm& v = v_forms->second[0];
    EXPECT_EQ(value_of(v.form, at), 7.0);
    EXPECT_FALSE(v.alt);
    EXPECT_TRUE(v.variants.empty());
    EXPECT_EQ(v.terms.size(), 2u);
    ASSERT_EQ(v.bounded_terms.size(), 1u);
    EXPECT_EQ(value_of(v.bounded_terms[0], at), 1.0);

    auto t_forms = r.forms.find(std::string_view("t"));
    ASSERT_NE(t_forms, r.forms.end());
    ASSERT_EQ(t_forms->second.size(), 2u);
    const pack::RelationForm& t = t_forms->second[0];
    EXPECT_EQ(value_of(t.form, at), 3.0);
    // The alternative is another tree for the same symbol, so at these values it has to agree with
    // the main form and give 3 as well.
    ASSERT_TRUE(t.alt);
    EXPECT_EQ(value_of(*t.alt, at), 3.0);
    ASSERT_EQ(t.variants.size(), 2u);
    // The variants have different values, 7 and 1, so a swapped order would be noticed.
    EXPECT_EQ(value_of(t.variants[0], at), 7.0);
    EXPECT_EQ(value_of(t.variants[1], at), 1.0);
    EXPECT_EQ(t.terms.size(), 2u);
    EXPECT_TRUE(t.bounded_terms.empty());
    // "alt": null is no alternative; variants that are not a list are none.
    const pack::RelationForm& t2 = t_forms->second[1];
    EXPECT_FALSE(t2.alt);
    EXPECT_TRUE(t2.variants.empty());
    // This second form gives 0 where the first gives 3, which shows that the two entries in the
    // list were not mixed up.
    EXPECT_EQ(value_of(t2.form, at), 0.0);
}

// ---------------------------------------------------------------------------
// pack::find

TEST(PackFind, ExactKeyFirstMatch) {
    // The keys are near misses of one another: one extends another, two are equal, and one differs
    // only after a NUL byte. Results are compared by address, because the equal keys make a
    // comparison by key say nothing about which element was found.
    std::vector<pack::Procedure> list(4);
    list[0].key = "chemeng_srk";
    list[1].key = "chemeng_srk_extra";
    list[2].key = "chemeng_srk";
    list[2].name = "second";
    // The length 13 is 11 letters, the NUL and the x. Without it the string would end at the NUL
    // and become a third copy of the plain key.
    list[3].key = std::string("chemeng_srk\0x", 13); // same prefix, embedded NUL
    EXPECT_EQ(pack::find(list, "chemeng_srk"), &list[0]);
    EXPECT_EQ(pack::find(list, "chemeng_srk_extra"), &list[1]);
    EXPECT_EQ(pack::find(list, std::string_view("chemeng_srk\0x", 13)), &list[3]);
    // The sv suffix keeps the NUL in the last text, making it 12 bytes long. It has to miss both
    // the 11-byte key and the 13-byte one, so a comparison that stops at a NUL would fail. Case
    // and trailing blanks count too, and an empty key finds nothing when no element has one.
    for (std::string_view miss : {"chemeng_sr"sv, "Chemeng_srk"sv, "chemeng_srk "sv, ""sv, "chemeng_srk\0"sv})
        EXPECT_EQ(pack::find(list, miss), nullptr) << miss;
    // The same function serves relations as well as procedures. An empty list gives null, so
    // nothing points into the temporary vector afterwards.
    EXPECT_EQ(pack::find(std::vector<pack::Relation>{}, "x"), nullptr);
    EXPECT_EQ(pack::find(model().relations, "test_motion"), &model().relations[0]);
}

// ---------------------------------------------------------------------------
// The common member readers

TEST(PackReaders, TextsAndTextLists) {
    auto record = json::parse(R"({"s": "text", "n": 1, "l": ["a", 1, null, "b", ["c"]], "e": [], "o": {"a": "x"}})");
    ASSERT_TRUE(record);
    // A wrong kind, a missing member and a value that is not an object all read as the empty text.
    // The caller therefore cannot tell an absent text from an empty one.
    EXPECT_EQ(pack::read_text(*record, "s"), "text");
    EXPECT_EQ(pack::read_text(*record, "n"), "");
    EXPECT_EQ(pack::read_text(*record, "missing"), "");
    EXPECT_EQ(pack::read_text(json::Value("s"), "s"), ""); // not a record
    // Only the texts directly in the list are taken, in order. The number, the null and the nested
    // list are passed over, and the "c" inside that nested list is not pulled out.
    EXPECT_EQ(pack::read_text_list(*record, "l"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(pack::read_text_list(*record, "e").empty());
    // A single text is not treated as a list of one, and the object below is not read for its
    // values either. Both give an empty list.
    EXPECT_TRUE(pack::read_text_list(*record, "s").empty());
    EXPECT_TRUE(pack::read_text_list(*record, "o").empty());
    EXPECT_TRUE(pack::read_text_list(*record, "missing").empty());
}

// Tree lists are strict where text lists are lenient: a missing member or one that is not a list
// is an error, and so is a single unreadable element. An empty list is fine and gives no trees.
TEST(PackReaders, TreeLists) {
    auto record = json::parse(
        R"({"ok": [{"n": 1}, {"s": "x"}], "empty": [], "bad": [{"n": 1}, {"n": "2"}, {"q": 1}], "obj": {"n": 1}, "null": null})");
    ASSERT_TRUE(record);
    auto ok = pack::read_tree_list(*record, "ok");
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 2u);
    // The second element, {"s": "x"}, names a variable, so its value is whatever x is given: 5.
    EXPECT_EQ(value_of((*ok)[1], expr::VarValues{{"x", 5.0}}), 5.0);
    auto empty = pack::read_tree_list(*record, "empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    struct Case {
        const char* key;
        const char* message;
    };
    // The list under "bad" has two faulty elements. The message belongs to the first, {"n": "2"},
    // whose number is written as a text, so reading stopped before {"q": 1}.
    for (const Case& c : {Case{"bad", "bad number"}, Case{"obj", "expected a list"}, Case{"null", "expected a list"},
                          Case{"missing", "expected a list"}}) {
        auto read = pack::read_tree_list(*record, c.key);
        ASSERT_FALSE(read) << c.key;
        EXPECT_EQ(read.error(), c.message) << c.key;
    }
}

// ---------------------------------------------------------------------------
// Documents that load, however little they hold

TEST(PackLoad, SmallDocumentsLoadWithDefaults) {
    // Only "kinds" and "relations" have to be there with the right type, and both may be empty.
    // Every other section may be missing or of the wrong kind and then takes its default, as
    // "model": 3 becomes the empty text.
    const char* documents[] = {
        R"({"kinds": {}, "relations": []})",
        R"({"kinds": {}, "relations": [], "procedures": {}, "labels": [], "forms": {}, "model": 3})",
        R"({"relations": [], "kinds": {}, "procedures": "none", "labels": "none", "forms": "none", "terms": null})",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        auto loaded = pack::load(document);
        ASSERT_TRUE(loaded) << loaded.error();
        EXPECT_TRUE(loaded->kinds.empty());
        EXPECT_TRUE(loaded->relations.empty());
        EXPECT_TRUE(loaded->procedures.empty());
        EXPECT_TRUE(loaded->labels.empty());
        EXPECT_TRUE(loaded->forms.empty());
        EXPECT_TRUE(loaded->terms.is_null());
        EXPECT_EQ(loaded->model, "");
        EXPECT_FALSE(loaded->dispatch);
    }
}

// ---------------------------------------------------------------------------
// Failures: each message, and which one wins when a document has several
// faults (the reading order decides).

// Builds a one-relation document around the given relation object text, with
// a valid kind and an optional procedures array text.
std::string with_relation(const std::string& relation, const std::string& procedures = "[]") {
    // Both arguments are pasted in as they are, without any check. That lets a caller pass
    // something that is not a relation, such as 3, or two relations joined by a comma.
    return R"({"kinds": {"length": {"dim": ["0", "1"], "unit": "m"}}, "relations": [)" + relation +
        R"(], "procedures": )" + procedures + "}";
}

// A relation whose parts can each be replaced.
std::string relation(const std::string& symbols = R"({"x": {"kind": "length"}})",
                     const std::string& forms = R"({"x": [{"form": {"n": 1}, "terms": [], "bounded_terms": []}]})",
                     const std::string& rest = R"("residual_terms": [], "residual_bounded": [])") {
    // An empty argument leaves its member out entirely, which is how the cases for missing members
    // are made. The key and the order are fixed, so messages start with rel, and replaced symbols
    // have to define x unless the missing symbol is the point.
    std::string text = R"({"key": "rel", "order": ["x"])";
    if (!symbols.empty()) text += R"(, "symbols": )" + symbols;
    if (!forms.empty()) text += R"(, "forms": )" + forms;
    if (!rest.empty()) text += ", " + rest;
    return text + "}";
}

// Puts the given text in as the default of x and leaves the rest of the document valid. With
// {"value": true} the symbol becomes {"kind": "length", "default": {"value": true}}, so a failure
// can only come from the default.
std::string with_default(const std::string& default_value) {
    return with_relation(relation(R"({"x": {"kind": "length", "default": )" + default_value + "}}"));
}

// Places the text in the list of forms for x. The symbol itself is an empty object, which is
// enough for it to load, so reading gets as far as the form.
std::string with_form(const std::string& form) {
    return with_relation(relation(R"({"x": {}})", R"({"x": [)" + form + "]}"));
}

// The relation in front is valid, because procedures are read only after all relations have
// loaded. The text goes between the brackets of the array, so it may hold several procedures
// separated by commas.
std::string with_procedure(const std::string& procedure) { return with_relation(relation(), "[" + procedure + "]"); }

struct FailureCase {
    // Becomes the last part of the test's name, so within one suite it has to be unique and made
    // of letters, digits and underscores only.
    const char* name;
    std::string document;
    std::string message;
};

// GoogleTest finds this through the argument's type when it prints a parameter. Without it, a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// An empty fixture that only carries the parameter, so both groups of cases below can run through
// the same test body.
class PackLoadFailure : public ::testing::TestWithParam<FailureCase> {};

// Runs for both groups. The one called Order fixes the reading sequence: kinds, relations, then
// procedures. Within a relation come the symbols with their defaults, the forms and the two
// residual lists; within a form "alt", "variants", "form", "terms" and "bounded_terms"; within a
// procedure the outputs, conditions and equations, left side first. In VariantsBeforeForm, for
// example, the form is missing as well, but the unknown constant in the variants is met earlier
// and gives the message. Swapping two steps in the loader breaks these cases even if each message
// stays the same.
TEST_P(PackLoadFailure, GivesTheDocumentedMessage) {
    const FailureCase& c = GetParam();
    auto loaded = pack::load(c.document);
    ASSERT_FALSE(loaded) << c.document;
    EXPECT_EQ(loaded.error(), c.message) << c.document;
}

// A complete form that loads. FormListsInDocumentOrder puts it first in a list so that the message
// has to come from the element after it.
const std::string form_document = R"({"form": {"n": 1}, "terms": [], "bounded_terms": []})";

// Covers the messages in roughly the order the loader meets their causes. Some name the place,
// such as "bad dimension of late" or "rel: unknown symbol y", while those about trees and lists
// are passed on as they are and do not say which relation or procedure they came from. A default
// that is neither a number nor a text gives "rel: bad default"; a text that does not read as a
// number gives the decimal reader's own message, and one made of blanks counts as empty, so blanks
// must be trimmed before that test.
INSTANTIATE_TEST_SUITE_P(
    Messages, PackLoadFailure,
    ::testing::Values(
        FailureCase{"EmptyObject", "{}", "no kinds"}, FailureCase{"NotAnObject", "[]", "no kinds"},
        FailureCase{"KindsAList", R"({"kinds": [], "relations": []})", "no kinds"},
        FailureCase{"KindsMissing", R"({"relations": [], "procedures": []})", "no kinds"},
        FailureCase{"DimNotARational", R"({"kinds": {"k": {"dim": ["x"]}}, "relations": []})", "bad dimension of k"},
        FailureCase{
            "DimZeroDenominator",
            R"({"kinds": {"ok": {"dim": ["1"]}, "late": {"dim": ["0", "0", "0", "0", "0", "0", "0", "1/0"]}}, "relations": []})",
            "bad dimension of late"},
        FailureCase{"DimEmptyText", R"({"kinds": {"blank": {"dim": [""]}}, "relations": []})",
                    "bad dimension of blank"},
        FailureCase{"RelationsMissing", R"({"kinds": {}, "procedures": []})", "no relations"},
        FailureCase{"RelationsAnObject", R"({"kinds": {}, "relations": {}})", "no relations"},
        FailureCase{"SymbolsMissing", with_relation(relation("")), "no symbols"},
        FailureCase{"SymbolsAList", with_relation(relation("[]")), "no symbols"},
        FailureCase{"RelationNotAnObject", with_relation("3"), "no symbols"},
        FailureCase{"OrderNamesAnUnknownSymbol",
                    with_relation(R"({"key": "rel", "order": ["x", "y"], "symbols": {"x": {}}, "forms": {}})"),
                    "rel: unknown symbol y"},
        FailureCase{"DefaultValueNotANumber", with_default(R"({"value": true})"), "rel: bad default"},
        FailureCase{"DefaultValueMissing", with_default(R"({"unit": "m"})"), "rel: bad default"},
        FailureCase{"DefaultValueNull", with_default(R"({"value": null})"), "rel: bad default"},
        FailureCase{"DefaultValueText", with_default(R"({"value": "abc"})"), "invalid float literal"},
        FailureCase{"DefaultValueTextWithSeparator", with_default(R"({"value": "1_000"})"), "invalid float literal"},
        FailureCase{"DefaultValueTextWithUnit", with_default(R"({"value": "2.5 m"})"), "invalid float literal"},
        FailureCase{"DefaultValueBlank", with_default(R"({"value": "  "})"), "cannot parse float from empty string"},
        FailureCase{"DefaultValueEmpty", with_default(R"({"value": ""})"), "cannot parse float from empty string"},
        FailureCase{"FormsMissing", with_relation(relation(R"({"x": {}})", "")), "no forms"},
        FailureCase{"FormsAList", with_relation(relation(R"({"x": {}})", "[]")), "no forms"},
        FailureCase{"FormListNotAList", with_relation(relation(R"({"x": {}})", R"({"x": {}})")), "bad forms"},
        FailureCase{"FormWithoutForm", with_form(R"({"terms": [], "bounded_terms": []})"),
                    "an expression node must be an object"},
        FailureCase{"FormNotAnObject", with_form("1"), "an expression node must be an object"},
        FailureCase{"FormWithoutTerms", with_form(R"({"form": {"n": 1}, "bounded_terms": []})"), "expected a list"},
        FailureCase{"FormWithoutBoundedTerms", with_form(R"({"form": {"n": 1}, "terms": []})"), "expected a list"},
        FailureCase{"FormTermUnreadable",
                    with_form(R"({"form": {"n": 1}, "terms": [{"n": "2"}], "bounded_terms": []})"), "bad number"},
        FailureCase{"FormAltUnreadable",
                    with_form(R"({"alt": {"k": "tau"}, "form": {"n": 1}, "terms": [], "bounded_terms": []})"),
                    "unknown constant tau"},
        FailureCase{
            "FormVariantUnreadable",
            with_form(
                R"({"variants": [{"n": 1}, {"f": "sqrt", "a": [{"n": 4}]}], "form": {"n": 1}, "terms": [], "bounded_terms": []})"),
            "unsupported function sqrt"},
        FailureCase{"ResidualTermsMissing",
                    with_relation(relation(R"({"x": {}})", R"({})", R"("residual_bounded": [])")), "expected a list"},
        FailureCase{"ResidualBoundedMissing",
                    with_relation(relation(R"({"x": {}})", R"({})", R"("residual_terms": [])")), "expected a list"},
        FailureCase{"ResidualTermUnreadable",
                    with_relation(relation(R"({"x": {}})", R"({})",
                                           R"("residual_terms": [{}], "residual_bounded": [])")),
                    "unknown expression node"},
        FailureCase{"OutputExprUnreadable", with_procedure(R"({"outputs": [{"expr": {"^": [{"n": 2}]}}]})"),
                    "bad power"},
        FailureCase{"OutputExprNotAnObject", with_procedure(R"({"outputs": [{"expr": 1}]})"),
                    "an expression node must be an object"},
        FailureCase{"ConditionWithoutDiff", with_procedure(R"({"conditions": [{"text": "x > 0", "op": ">"}]})"),
                    "an expression node must be an object"},
        FailureCase{"ConditionNotAnObject", with_procedure(R"({"conditions": ["x > 0"]})"),
                    "an expression node must be an object"},
        FailureCase{"EquationWithoutRhs", with_procedure(R"({"equations": [{"lhs": {"s": "x"}}]})"),
                    "an expression node must be an object"},
        FailureCase{"EquationLhsUnreadable", with_procedure(R"({"equations": [{"lhs": {"s": 1}, "rhs": {"s": "x"}}]})"),
                    "bad symbol"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Two or more faults: the first one met in the reading order is reported.
INSTANTIATE_TEST_SUITE_P(
    Order, PackLoadFailure,
    ::testing::Values(
        // Kinds come first, whatever the member order in the document.
        FailureCase{"KindsBeforeRelations", R"({"relations": {}, "kinds": {"k": {"dim": ["?"]}}})",
                    "bad dimension of k"},
        FailureCase{"KindsInDocumentOrder", R"({"kinds": {"b": {"dim": ["?"]}, "a": {"dim": ["!"]}}, "relations": []})",
                    "bad dimension of b"},
        FailureCase{"RelationsBeforeProcedures", R"({"kinds": {}, "procedures": [{"conditions": [{}]}]})",
                    "no relations"},
        FailureCase{"RelationsInDocumentOrder", with_relation(relation(R"({"x": {}})", "[]") + ", " + relation("")),
                    "no forms"},
        FailureCase{"SymbolsBeforeDefaults", with_relation(R"({"key": "rel", "order": ["x"]})"), "no symbols"},
        FailureCase{
            "DefaultsInOrderOfOrder",
            with_relation(
                R"({"key": "rel", "order": ["b", "a"], "symbols": {"a": {"default": {"value": "x"}}, "b": {"default": {"value": " "}}}})"),
            "cannot parse float from empty string"},
        FailureCase{"DefaultsBeforeForms", with_relation(relation(R"({"x": {"default": {}}})", "")),
                    "rel: bad default"},
        FailureCase{"FormsBeforeResiduals", with_relation(relation(R"({"x": {}})", R"({"x": 1})", "")), "bad forms"},
        FailureCase{"FormListsInDocumentOrder",
                    with_relation(relation(R"({"x": {}})",
                                           R"({"x": [)" + form_document + R"(, {"form": {"n": "1"}}], "y": 2})")),
                    "bad number"},
        FailureCase{"AltBeforeVariants", with_form(R"({"variants": [{"k": "tau"}], "alt": {"s": 1}})"), "bad symbol"},
        FailureCase{"VariantsBeforeForm", with_form(R"({"variants": [{"k": "tau"}]})"), "unknown constant tau"},
        FailureCase{"FormBeforeTerms", with_form(R"({"form": {"n": "1"}})"), "bad number"},
        FailureCase{"TermsBeforeBoundedTerms",
                    with_form(R"({"form": {"n": 1}, "terms": [{"s": 1}], "bounded_terms": [{"n": "1"}]})"),
                    "bad symbol"},
        FailureCase{"ResidualTermsBeforeResidualBounded",
                    with_relation(relation(R"({"x": {}})", R"({})", R"("residual_bounded": [{}])")), "expected a list"},
        FailureCase{"RelationsBeforeProcedureTrees",
                    with_relation(relation(R"({"x": {}})", R"({})", R"("residual_terms": [])"),
                                  R"([{"outputs": [{"expr": {}}]}])"),
                    "expected a list"},
        FailureCase{"OutputsBeforeConditions",
                    with_procedure(R"({"conditions": [{}], "outputs": [{"expr": {"n": "x"}}]})"), "bad number"},
        FailureCase{"OutputExprBeforeItsTexts", with_procedure(R"({"outputs": [{"symbol": 1, "expr": {"s": 2}}]})"),
                    "bad symbol"},
        FailureCase{"ConditionsBeforeEquations",
                    with_procedure(R"({"equations": [{}], "conditions": [{"diff": {"n": "x"}}]})"), "bad number"},
        FailureCase{"LhsBeforeRhs", with_procedure(R"({"equations": [{"rhs": {"n": "x"}, "lhs": {"s": 2}}]})"),
                    "bad symbol"},
        FailureCase{"ProceduresInDocumentOrder",
                    with_procedure(R"({"equations": [{"lhs": {"s": 2}}]}, {"outputs": [{"expr": {"n": "x"}}]})"),
                    "bad symbol"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A default given as text is read by the plain decimal reader: blanks around
// it, signs, a bare point and the words inf, infinity and nan are fine;
// separators, units, hexadecimal and a lone exponent are not.
TEST(PackLoad, DefaultValueTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        std::optional<double> value; // none: "invalid float literal"
    };
    // Wider than JSON's own numbers: .5, 5., +2 and 007 are all fine inside a text, and 1e400
    // becomes infinity instead of an error. The doubled backslashes put \t and \n into the
    // document as JSON escapes, which the JSON reader turns into a real tab and newline before the
    // decimal reader trims them; the raw characters would already be refused as invalid JSON.
    const Case cases[] = {
        {"1e3", 1000.0}, {".5", 0.5},       {"5.", 5.0},     {"+2", 2.0},     {"\\t-0.25\\n", -0.25},
        {"-inf", -inf},  {"Infinity", inf}, {"1E-3", 0.001}, {"1e400", inf},  {"007", 7.0},
        {"1e", {}},      {"e5", {}},        {".", {}},       {"0x10", {}},    {"1,5", {}},
        {"- 5", {}},     {"1 000", {}},     {"2 m", {}},     {"infinit", {}}, {"1e+", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts the row's text between quotes, so the row .5 gives {"value": ".5"} and reaches the
        // decimal reader as a text and not as a JSON number.
        auto loaded = pack::load(with_default(std::string(R"({"value": ")") + c.text + "\"}"));
        if (!c.value) {
            ASSERT_FALSE(loaded);
            EXPECT_EQ(loaded.error(), "invalid float literal");
            // A refused text has no package to look into, so the checks below are skipped for it.
            continue;
        }
        ASSERT_TRUE(loaded) << loaded.error();
        // The checked at() throws if the relation or the symbol is absent, which ends the test
        // with a failure. The reference points into loaded, which lives until the end of this
        // pass.
        const auto& fallback = loaded->relations.at(0).symbols.at(0).default_;
        ASSERT_TRUE(fallback);
        EXPECT_EQ(fallback->value, *c.value);
    }
    // Kept out of the table because NaN is unequal to itself, so the comparison used there could
    // not pass. The infinities do compare equal and can stay in it.
    auto nan = pack::load(with_default(R"({"value": "nan"})"));
    ASSERT_TRUE(nan) << nan.error();
    EXPECT_TRUE(std::isnan(nan->relations[0].symbols[0].default_->value));
}

TEST(PackLoad, InvalidJsonGivesTheReadersMessage) {
    // The four texts are empty, end an object with a comma, lack a comma on the second line, and
    // go on after the end of the document.
    for (const char* text : {"", "{\"kinds\": {}, \"relations\": [],}", "{\"kinds\": {}\n, \"relations\": [1 2]}",
                             "{\"kinds\": {}, \"relations\": []} x"}) {
        SCOPED_TRACE(text);
        auto parsed = json::parse(text);
        // Fatal, because the reader's own error is what the loader's message is compared with.
        ASSERT_FALSE(parsed);
        auto loaded = pack::load(text);
        ASSERT_FALSE(loaded);
        // The message has to pass through unchanged, with nothing added in front. The expected
        // text is taken from json::parse and not spelt out, so rewording the reader's errors does
        // not break this test; the next check makes sure that the position is still part of it.
        EXPECT_EQ(loaded.error(), parsed.error().message);
        EXPECT_NE(loaded.error().find("line"), std::string::npos);
    }
}

} // namespace
