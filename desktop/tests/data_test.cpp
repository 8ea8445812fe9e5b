/*
 * Checks the stored catalogue and capability document, and the two JSON readers for those formats.
 * The first two tests pin the stored data by its counts and by the agreement between index and
 * document. The others feed small hand-written texts to the readers, which return either the
 * parsed value or an error text, and fix which members may be absent, which forms are accepted and
 * how refusals are worded. Changing the stored data means updating the counts here.
 */
#include "olv/desktop/data.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Catalogue, StoredIndexKeepsTheOneModelWithItsTopics) {
    const auto& models = data::catalogue();
    ASSERT_EQ(models.size(), 1u);
    const data::IndexModel& m = models[0];
    EXPECT_EQ(m.id, "chemical_engineering");
    EXPECT_EQ(m.display, "Chemical Engineering");
    EXPECT_EQ(m.version, "1.0.3");
    ASSERT_EQ(m.topics.size(), 10u);
    std::size_t caps = 0;
    // The document is fetched by the model's position in the catalogue, so index 0 here belongs to
    // the first entry above.
    const data::ModelDoc& doc = data::model_doc(0);
    for (const auto& topic : m.topics)
        for (const auto& [key, name, kind] : topic.caps) {
            ++caps;
            EXPECT_EQ(kind, "procedure");
            // Asserted, not merely expected, because the lookup on the next line throws for an
            // absent key.
            ASSERT_TRUE(doc.caps.contains(key)) << key;
            EXPECT_EQ(doc.caps.at(key).name, name) << key;
        }
    EXPECT_EQ(caps, 91u);
    EXPECT_EQ(m.topics.front().name, "Energy balances");
    EXPECT_EQ(m.topics.back().name, "Transport");
    // Comparing addresses shows that the lookup returns the catalogue's own entry and not a copy;
    // an unknown id gives null.
    EXPECT_EQ(data::catalogue_entry("chemical_engineering"), &m);
    EXPECT_EQ(data::catalogue_entry("other"), nullptr);
}

TEST(Catalogue, StoredCapabilityDocumentReads) {
    const data::ModelDoc& doc = data::model_doc(0);
    EXPECT_EQ(doc.id, "chemical_engineering");
    EXPECT_EQ(doc.caps.size(), 91u);
    EXPECT_FALSE(doc.explain.contains("chemeng_srk"));
    std::size_t cond_math = 0, conditions = 0;
    for (const auto& [key, cap] : doc.caps) {
        EXPECT_TRUE(cap.math.has_value()) << key;
        EXPECT_FALSE(cap.eq.empty()) << key;
        conditions += cap.conditions.size();
        // Each optional adds 1 if set and 0 if not. Only 57 trees are set against 193 conditions,
        // so code that shows conditions must cope with one that has no tree.
        for (const auto& tree : cap.cond_math) cond_math += tree.has_value();
    }
    EXPECT_EQ(conditions, 193u);
    EXPECT_EQ(cond_math, 57u);
}

TEST(IndexReader, MissingSummaryIsAnError) {
    auto read = data::read_index(R"([{"id":"a","display":"A","field":"F","version":"1","topics":[]}])");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "missing field `summary`");
}

// A record may also be written as an array, with its members taken by position: id, display,
// field, summary, version, topics. Position then replaces names, so a wrong length is refused with
// both counts in the message. Text after the closing bracket and an object at the top level are
// refused too.
TEST(IndexReader, ArrayFormAndTriples) {
    auto read = data::read_index(R"([["a","A","F","S","1",[["T",[["k","n","procedure"]]]]]])");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ((*read)[0].topics[0].caps[0][1], "n");
    auto short_array = data::read_index(R"([["a","A"]])");
    ASSERT_FALSE(short_array);
    EXPECT_EQ(short_array.error(), "invalid length 2, expected struct IndexModel with 6 elements");
    auto pair = data::read_index(R"([["a","A","F","S","1",[["T",[["k","n"]]]]]])");
    ASSERT_FALSE(pair);
    EXPECT_EQ(pair.error(), "invalid length 2, expected a tuple of size 3");
    EXPECT_FALSE(data::read_index("[] x"));
    EXPECT_FALSE(data::read_index("{}"));
}

// A capability document with one capability whose members are `cap`.
std::string doc_with(const std::string& cap) {
    // The text is spliced in unescaped, so it must itself be valid JSON; {"name":"N"} ends up as
    // the value of "k". The field and topics members show that the document reader passes over
    // what it does not need.
    return R"({"id":"m","display":"M","field":"skipped","topics":[1],"caps":{"k":)" + cap + "}}";
}

struct CapCase {
    const char* name;
    std::string cap;
    bool reads;
    const char* error; // when it does not read; "" to skip the text check
};

class CapDataRead : public ::testing::TestWithParam<CapCase> {};

TEST_P(CapDataRead, ReadsOrRefuses) {
    const CapCase& c = GetParam();
    auto read = data::read_model_doc(doc_with(c.cap));
    EXPECT_EQ(read.has_value(), c.reads) << (read ? "" : read.error());
    // The wording is compared only when the reader refused and the case gives a text, so an empty
    // one asks for refusal alone.
    if (!read && *c.error) {
        EXPECT_EQ(read.error(), c.error);
    }
}

// The name is the one member a capability needs, and null does not stand in for it. A style must
// fit an unsigned byte, so 2 reads while 256, -1 and 1.5 do not. An example entry is exactly two
// strings, so one, three or a bare number fail. The array form holds eleven members and a twelfth
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapDataRead,
    ::testing::Values(
        CapCase{"name_alone", R"({"name":"N"})", true, ""},
        CapCase{"null_math", R"({"name":"N","math":null,"cond_math":[null,["i","x"]]})", true, ""},
        CapCase{"null_name", R"({"name":null})", false, "invalid type: null, expected a string"},
        CapCase{"no_name", R"({"kind":"procedure"})", false, "missing field `name`"},
        CapCase{"style_2", R"({"name":"N","eq":[["x",2]]})", true, ""},
        CapCase{"style_256", R"({"name":"N","eq":[["x",256]]})", false, "invalid value: integer `256`, expected u8"},
        CapCase{"style_negative", R"({"name":"N","eq":[["x",-1]]})", false, ""},
        CapCase{"style_fraction", R"({"name":"N","eq":[["x",1.5]]})", false,
                "invalid type: floating point `1.5`, expected u8"},
        CapCase{"example_one", R"({"name":"N","example":{"a":["1"]}})", false,
                "invalid length 1, expected a tuple of size 2"},
        CapCase{"example_three", R"({"name":"N","example":{"a":["1","",""]}})", false, ""},
        CapCase{"example_number", R"({"name":"N","example":{"a":[0.6,""]}})", false, ""},
        CapCase{"unknown_key_skipped", R"({"name":"N","extra":{"deep":[1,2]}})", true, ""},
        CapCase{"array_form", R"(["N","procedure","p",[],null,["c"],[null],[["s","m","u"]],"q",null,{}])", true, ""},
        CapCase{"array_too_long", R"(["N","k","p",[],null,[],[],[],"q",null,{},1])", false, ""},
        CapCase{"string_record", R"("N")", false, "invalid type: string \"N\", expected struct CapData"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelDocReader, FieldsAndDefaults) {
    auto read = data::read_model_doc(
        R"({"id":"m","display":"M","caps":{"k":{"name":"N","eq":[["x",2]],"outputs":[{"symbol":"Z"}],)"
        R"("example":{"a":["1, 2",""],"a":["3","m"]}}},"explain":{"k":{"short":"s","standard":null}}})");
    ASSERT_TRUE(read) << read.error();
    const data::CapData& cap = read->caps.at("k");
    EXPECT_EQ(cap.eq[0].style, 2);
    EXPECT_EQ(cap.outputs[0].symbol, "Z");
    // An output's unit that was not given reads as empty text, whereas math and target stay unset.
    EXPECT_EQ(cap.outputs[0].unit, "");
    EXPECT_FALSE(cap.math);
    EXPECT_FALSE(cap.target);
    // A repeated map key replaces the earlier value.
    EXPECT_EQ(cap.example.at("a").first, "3");
    // The member carries a trailing underscore because "short" is a C++ keyword; the JSON key has
    // none.
    EXPECT_EQ(read->explain.at("k").short_, "s");
    EXPECT_FALSE(read->explain.at("k").standard);
    EXPECT_EQ(read->dist, "");

    // Explanations may be missing from a document and then read as an empty map, but capabilities
    // may not.
    auto no_explain = data::read_model_doc(R"({"id":"m","display":"M","caps":{}})");
    ASSERT_TRUE(no_explain);
    EXPECT_TRUE(no_explain->explain.empty());
    auto no_caps = data::read_model_doc(R"({"id":"m","display":"M"})");
    ASSERT_FALSE(no_caps);
    EXPECT_EQ(no_caps.error(), "missing field `caps`");
    EXPECT_FALSE(data::read_model_doc("[]"));
    EXPECT_FALSE(data::read_model_doc(R"({"id":"m",})"));
}

TEST(ModelDocReader, NestingBeyondTheLimitIsRefused) {
    // The brackets balance, 200 opening and 200 closing, so the text is well-formed JSON and only
    // its depth can be the reason for refusing it.
    std::string deep(200, '[');
    deep += std::string(200, ']');
    EXPECT_FALSE(data::read_model_doc(doc_with(R"({"name":"N","math":)" + deep + "}")));
}

} // namespace
