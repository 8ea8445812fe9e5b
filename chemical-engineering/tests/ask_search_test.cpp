// The question reader's index, templates and capability search on the
// model's own package.
#include "olv/ask/ask.hpp"
#include "olv/model/lib.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

const ask::ReaderIndex& model_index() {
    static const std::shared_ptr<const ask::ReaderIndex> index = ask::index(lib::model());
    return *index;
}

TEST(ModelIndex, HoldsEveryCapabilityAndForm) {
    const pack::Package& package = lib::model();
    const ask::ReaderIndex& index = model_index();
    ASSERT_EQ(index.docs.size(), package.procedures.size());
    EXPECT_EQ(index.name_words.size(), index.docs.size());
    EXPECT_EQ(index.templates.size(), package.forms.size()) << "every stored form gives a template";
    EXPECT_EQ(ask::index(package).get(), &index) << "the cached index is shared";

    // chemeng is a word of every key.
    EXPECT_FLOAT_EQ(index.term_weights.at("chemeng"), static_cast<float>(std::log(2.0)));
    for (const ask::SearchDoc& doc : index.docs) {
        ASSERT_EQ(doc.term_bag.size(), 7u) << doc.key;
        EXPECT_TRUE(doc.term_bag[1].terms.contains("chemeng")) << doc.key;
    }
    const ask::SearchDoc& absorber = index.docs[0];
    ASSERT_EQ(absorber.key, "chemeng_absorber_transfer_units");
    for (const char* word : {"absorber", "transfer", "unit"}) EXPECT_TRUE(absorber.term_bag[1].terms.contains(word));
}

// The first documented question of the absorber reads other values at its
// confirmed slots; its documented non-answers match only their own wording.
TEST(ModelTemplates, ReadQuestionsWrittenLikeTheDocumentedOnes) {
    const ask::ReaderIndex& index = model_index();
    const ask::QuestionTemplate* absorber = nullptr;
    for (const ask::QuestionTemplate& t : index.templates)
        if (t.key == "chemeng_absorber_transfer_units") {
            absorber = &t;
            break;
        }
    ASSERT_NE(absorber, nullptr);
    std::size_t token_slots = 0;
    for (const ask::TemplateSlot& slot : absorber->slots) {
        const auto* token = std::get_if<ask::SlotSource::Token>(&slot.source.value);
        ASSERT_NE(token, nullptr) << slot.name << " is confirmed by its check";
        ++token_slots;
        EXPECT_EQ(token->kind.tag(), slot.name == "HOG" ? ask::SlotKindTag::QuantityText : ask::SlotKindTag::Number);
    }
    EXPECT_EQ(token_slots, 6u);

    ask::Tokens tokens =
        ask::tokenize("Absorber transfer units: y1 = 0.05, y2 = 0.001, x2 = 0.0, m = 1.2, A = 1.5, HOG = 0.6 m");
    const auto [start, end] = ask::strip_phrases(tokens);
    const auto inputs = ask::match_template(*absorber, std::span(tokens).subspan(start, end - start));
    ASSERT_TRUE(inputs);
    std::string read;
    for (const auto& [name, value] : *inputs) read += name + "=" + json::write(ask::value_json(value)) + " ";
    EXPECT_NE(read.find("y1=0.05 "), std::string::npos) << read;
    EXPECT_NE(read.find("HOG=\"0.6 m\" "), std::string::npos) << read;

    std::size_t non_answers = 0;
    for (const ask::QuestionTemplate& t : index.templates) {
        if (t.outcome == "SOLVED") continue;
        ++non_answers;
        EXPECT_TRUE(t.key.empty() && t.slots.empty());
        EXPECT_TRUE(ask::match_template(t, t.tokens)) << "a documented non-answer matches its own wording";
    }
    EXPECT_GT(non_answers, 0u);
}

// Search results against the expected results that an independent reading
// of the search rules computed from the stored model data
// (data/gen_ask_search_cases.py).
TEST(ModelSearch, MatchesTheExpectedResults) {
    std::ifstream file(std::string(OLV_TEST_DATA) + "/ask_search_cases.json");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const auto cases = json::parse(text.str());
    ASSERT_TRUE(cases && cases->is_array());
    ASSERT_GT(cases->size(), 20u);
    for (const json::Value& c : cases->items()) {
        const std::string& query = c["query"].as_string();
        const auto limit = static_cast<std::size_t>(*c["limit"].as_int64());
        const std::string written = ask::search(lib::model(), query, limit);
        const auto got = json::parse(written);
        ASSERT_TRUE(got && got->is_array()) << query;
        const json::Value& expected = c["result"];
        ASSERT_EQ(got->size(), expected.size()) << query << "\n" << written;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const json::Value& hit = got->at(i);
            const json::Value& want = expected.at(i);
            ASSERT_EQ(hit.members().size(), 6u);
            const char* keys[] = {"key", "name", "kind", "topic", "score", "snippet"};
            for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(hit.members()[k].key, keys[k]);
            EXPECT_EQ(hit["key"], want["key"]) << query << " #" << i;
            EXPECT_EQ(hit["name"], want["name"]) << query << " #" << i;
            EXPECT_EQ(hit["kind"], want["kind"]) << query << " #" << i;
            EXPECT_EQ(hit["topic"], want["topic"]) << query << " #" << i;
            EXPECT_EQ(hit["score"].as_double(), want["score"].as_double()) << query << " #" << i;
            EXPECT_EQ(hit["snippet"], want["snippet"]) << query << " #" << i;
        }
    }
}

TEST(ModelSearch, WarmUpSearchAndScoreLayout) {
    const std::string warm = ask::search(lib::model(), "energy", 1);
    EXPECT_TRUE(warm.starts_with(R"([{"key":"chemeng_)")) << warm;
    EXPECT_NE(warm.find(R"("score":4.816,)"), std::string::npos) << warm;
    EXPECT_EQ(ask::search(lib::model(), "", 60), "[]");
}

} // namespace
