// Query expansion, capability ranking, the capability search and the
// orders of readings.
#include "olv/ask/ask/reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Joins the list in its own order into one string such as "x:1.0 xy:0.5", so a single comparison
// checks terms, order and factors together. The float factor is widened to double before it is
// written, which is why 0.85f appears as 0.8500000238418579 in the expected texts.
std::string candidates(const ask::CandidateList& list) {
    std::string out;
    for (const ask::TermCandidate& c : list)
        out += (out.empty() ? "" : " ") + c.term + ":" + json::write(json::Value(static_cast<double>(c.factor)));
    return out;
}

TEST(ExpandQueryWord, ExactPrefixAndFuzzyMatches) {
    std::vector<std::string> terms = {"hat",      "heat",   "heats",       "pres",        "press",
                                      "pressure", "presto", "temperatura", "temperature", "tempreature",
                                      "x",        "xy",     "xylene"};
    // The literal list is already ascending; sorting keeps it so when a term is added out of
    // place.
    std::sort(terms.begin(), terms.end());
    struct Case {
        const char* word;
        bool prefix;
        const char* expected;
    };
    // An exact term gets 1.0, a completion 0.85 while typing and 0.7 otherwise, one edit 0.65 and
    // two edits 0.5. "heats" is both a completion of "heat" and one edit away, and comes out once
    // at the higher 0.7. "tempreature" is two edits from "temperature" because swapped letters
    // count as two substitutions. "xy" finds "xylene" only with the prefix flag, and the single
    // letter "x" finds no completion even with it.
    const Case cases[] = {
        {"x", true, "x:1.0"},
        {"xy", true, "xy:1.0 xylene:0.8500000238418579"},
        {"xy", false, "xy:1.0"},
        {"pre", false,
         "pres:0.699999988079071 press:0.699999988079071 pressure:0.699999988079071 presto:0.699999988079071"},
        {"heat", false, "heat:1.0 heats:0.699999988079071 hat:0.6499999761581421"},
        {"hest", false, "heat:0.6499999761581421"},
        {"temperature", false, "temperature:1.0 temperatura:0.6499999761581421 tempreature:0.5"},
        {"tempreture", true, "tempreature:0.6499999761581421 temperature:0.5"},
        {"", true, ""},
        {"zz", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(candidates(ask::expand_query_word(terms, c.word, c.prefix)), c.expected) << c.word;
}

TEST(ExpandQueryWord, KeepsFortyAndComparesFortyCharacters) {
    std::vector<std::string> terms = {"pre"};
    // With "pre" itself this makes 101 matching terms. The exact term comes first and 39
    // completions follow, pre100 to pre138, which fills the limit of forty.
    for (int i = 100; i < 200; ++i) terms.push_back("pre" + std::to_string(i));
    std::sort(terms.begin(), terms.end());
    const ask::CandidateList list = ask::expand_query_word(terms, "pre", true);
    ASSERT_EQ(list.size(), 40u);
    EXPECT_EQ(list[0].term, "pre");
    EXPECT_EQ(list[1].term, "pre100");
    EXPECT_EQ(list[39].term, "pre138");

    // Taken whole, the two words are five edits apart. Their first forty characters are equal, so
    // the term is still found, but at the one-edit factor 0.65 and not as an exact match.
    const std::string stem(40, 'a');
    const std::vector<std::string> long_terms = {stem + "xyz"};
    const ask::CandidateList fuzzy = ask::expand_query_word(long_terms, stem + "bcdef", false);
    ASSERT_EQ(fuzzy.size(), 1u);
    EXPECT_EQ(fuzzy[0].factor, 0.65f);
}

TEST(EditDistance, BoundedLevenshtein) {
    // The bound is inclusive: the distance is 3 and a limit of 3 still returns it, while a limit
    // of 2 returns no value.
    EXPECT_EQ(ask::edit_distance(U"kitten", U"sitting", 3), 3u);
    EXPECT_FALSE(ask::edit_distance(U"kitten", U"sitting", 2));
    EXPECT_EQ(ask::edit_distance(U"", U"abc", 3), 3u);
    // Distances count code points. The Greek letter takes two bytes in UTF-8 but is one
    // substitution here.
    EXPECT_EQ(ask::edit_distance(U"\u03c1ho", U"rho", 1), 1u);
    EXPECT_EQ(ask::edit_distance(U"abc", U"abc", 0), 0u);
    EXPECT_FALSE(ask::edit_distance(U"abcd", U"", 3));
}

// ---------------------------------------------------------------- a small model

pack::Procedure procedure(std::string key, std::string name, std::string method,
                          std::vector<std::string> questions = {}) {
    pack::Procedure p;
    p.key = std::move(key);
    p.name = std::move(name);
    // Stored with an underscore; a search hit shows it with a space, as WritesHitsInOrder expects.
    p.topic = "material_balances";
    p.method = std::move(method);
    p.questions = std::move(questions);
    return p;
}

const pack::Package& model() {
    // Built on the first call and then shared by the tests. They count hits and compare scores on
    // exactly these five procedures, so a new one that reuses a word such as "tank", "zebra" or
    // "alpha" changes their results.
    static const pack::Package package = [] {
        pack::Package p;
        p.model = "search test";
        p.procedures.push_back(procedure("chemeng_alpha_tank", "Alpha tank draining", "draining by gravity"));
        p.procedures.push_back(procedure("chemeng_beta_tank", "Beta tank draining", "draining by gravity"));
        p.procedures.push_back(procedure("chemeng_thermal_mixer", "Thermal mixer", "energy balance of a mixer"));
        // "zebra " plus 154 letters is 160 characters, and the next procedure's question is 161,
        // one on each side of the snippet limit. The first question here lacks "zebra", so a
        // snippet for that word has to pass over it.
        p.procedures.push_back(procedure("chemeng_zebra_long", "Zebra long", "zebra method",
                                         {"first text", "zebra " + std::string(154, 'l')}));
        p.procedures.push_back(
            procedure("chemeng_zebra_longer", "Zebra longer", "zebra method", {"zebra " + std::string(155, 'l')}));
        return p;
    }();
    return package;
}

struct Hit {
    std::string key;
    double score;
    std::string snippet;
};

// Runs the search and reads its JSON back into plain structs. The default limit is far above the
// five procedures of the model, so it cuts nothing off.
std::vector<Hit> hits(std::string_view text, std::size_t limit = 60) {
    const auto array = json::parse(ask::search(model(), text, limit));
    EXPECT_TRUE(array && array->is_array());
    std::vector<Hit> out;
    for (const json::Value& hit : array->items()) {
        // The six members are key, name, kind, topic, score and snippet; a member added to the
        // output fails here.
        EXPECT_EQ(hit.members().size(), 6u);
        out.push_back({hit["key"].as_string(), hit["score"].as_double(), hit["snippet"].as_string()});
    }
    return out;
}

// Returns -1 when the key is not among the hits, so a missing hit shows up as a wrong difference
// in the bonus tests.
double score_of(std::string_view text, std::string_view key) {
    for (const Hit& hit : hits(text))
        if (hit.key == key) return hit.score;
    return -1.0;
}

TEST(Search, NothingToSearch) {
    // A trailing space marks the last word as finished, so "the " is dropped as a stop word here,
    // while "the" without it is expanded in the next test.
    for (const char* text : {"", "   ", "the ", "x1 x2", "of and "})
        EXPECT_EQ(ask::search(model(), text, 10), "[]") << text;
    EXPECT_EQ(ask::search(model(), "alpha", 0), "[]");
}

TEST(Search, TheWordBeingTyped) {
    // "the" is a stop word, but while typed it is expanded: thermal.
    const auto typed = hits("the");
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].key, "chemeng_thermal_mixer");
    // Two letters find completions only while being typed.
    EXPECT_EQ(hits("mi").size(), 1u);
    EXPECT_TRUE(hits("mi ").empty());
    // Only the last word counts as being typed; an unknown word before it does not stop "mi" from
    // reaching "mixer".
    EXPECT_TRUE(hits("xq mi").size() == 1u);
}

TEST(Search, WritesHitsInOrder) {
    const std::string json = ask::search(model(), "alpha", 1);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // score that follows is left open, and the check below pins the end of the text, which the
    // limit of 1 makes the end of the single hit.
    EXPECT_EQ(json.rfind(R"([{"key":"chemeng_alpha_tank","name":"Alpha tank draining","kind":"procedure",)"
                         R"("topic":"material balances","score":)",
                         0),
              0u)
        << json;
    EXPECT_TRUE(json.ends_with(R"(,"snippet":"draining by gravity"}])")) << json;

    // Equal scores come out by key.
    const auto tied = hits("tank draining ");
    ASSERT_EQ(tied.size(), 2u);
    EXPECT_EQ(tied[0].key, "chemeng_alpha_tank");
    EXPECT_EQ(tied[1].key, "chemeng_beta_tank");
    EXPECT_EQ(tied[0].score, tied[1].score);
    EXPECT_EQ(hits("tank draining ", 1).size(), 1u);
}

TEST(Search, KeyAndNameBonuses) {
    // The key spelt with spaces adds 10; the text found in the name adds 3.
    EXPECT_NEAR(score_of("chemeng alpha tank ", "chemeng_alpha_tank") -
                    score_of("alpha tank chemeng ", "chemeng_alpha_tank"),
                10.0, 0.0015);
    // Outer spaces and letter case do not matter for the name bonus, but word order does: "tank
    // alpha" is not part of "Alpha tank draining".
    EXPECT_NEAR(score_of("  Alpha TANK ", "chemeng_alpha_tank") - score_of("tank alpha ", "chemeng_alpha_tank"), 3.0,
                0.0015);
    // No bonus brings in a capability that no word finds.
    EXPECT_EQ(score_of("alpha tank ", "chemeng_beta_tank"), score_of("tank alpha ", "chemeng_beta_tank"));
    // Words beyond the twelfth are not read.
    EXPECT_TRUE(hits("q1 q2 q3 q4 q5 q6 q7 q8 q9 q10 q11 q12 alpha").empty());
    EXPECT_EQ(hits("q1 q2 q3 q4 q5 q6 q7 q8 q9 q10 q11 alpha").size(), 1u);
    // A hyphenated word searches its pieces too; a piece of one letter is skipped.
    EXPECT_EQ(hits("alpha-tank ").front().key, "chemeng_alpha_tank");
    EXPECT_TRUE(hits("q-x ").empty());
}

TEST(Search, Snippets) {
    const auto found = hits("zebra ");
    ASSERT_EQ(found.size(), 2u);
    // Looks at the key of each hit, so the test does not depend on which of the two ranks first.
    for (const Hit& hit : found) {
        if (hit.key == "chemeng_zebra_long") {
            EXPECT_EQ(hit.snippet, "zebra " + std::string(154, 'l')) << "160 characters, whole";
        } else {
            EXPECT_EQ(hit.snippet, "zebra " + std::string(154, 'l') + "\u2026") << "161 characters, cut";
        }
    }
    // The first text with a word of the query; the summary when none has one.
    EXPECT_EQ(hits("first ").front().snippet, "first text");
    // No question contains "long", so the method text stands in. Both zebra procedures share that
    // text, so the result is the same whichever comes first.
    EXPECT_EQ(hits("long ").front().snippet, "zebra method");
}

TEST(Search, ScoresAreRoundedToThreeDecimals) {
    // 0.0625 is exact in binary and lies halfway, so it shows that halves round up. 7.2f widens to
    // about 7.1999998, which the rounding turns back into 7.2.
    const std::pair<float, const char*> cases[] = {
        {0.0625f, "0.063"}, {2.0004998f, "2.0"}, {12.3456f, "12.346"},
        {3.0f, "3.0"},      {7.2f, "7.2"},       {12.345f, "12.345"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(json::write(ask::hit_score(score)), text) << score;
    // The limit counts characters, not bytes: two characters are kept here, which take three
    // bytes.
    EXPECT_EQ(ask::clip_query("\u00e9t\u00e9s", 2), "\u00e9t");
    EXPECT_EQ(ask::clip_query("ab", 5), "ab");
}

TEST(RankCapabilities, NameBonusTiesAndEmptyQueries) {
    const ask::ReaderIndex index = ask::build_index(model());
    const auto rank = [&](std::vector<ask::CandidateList> query) { return ask::rank_capabilities(index, query); };
    // No words, words without candidates and a term outside the index each give an empty ranking,
    // not an error.
    EXPECT_TRUE(rank({}).empty());
    EXPECT_TRUE(rank({{}, {}}).empty());
    EXPECT_TRUE(rank({{{"not-a-term", 1.0f}}}).empty());

    // Every name word matched exactly gains 4; prefix matches gain nothing.
    const auto exact = rank({{{"thermal", 1.0f}}, {{"mixer", 1.0f}}});
    // A factor just below 1 leaves the word scores almost unchanged but no longer counts as exact,
    // so the difference isolates the bonus of 4.
    const auto inexact = rank({{{"thermal", 0.9999999f}}, {{"mixer", 0.9999999f}}});
    ASSERT_EQ(exact.size(), 1u);
    ASSERT_EQ(inexact.size(), 1u);
    EXPECT_NEAR(exact[0].score - inexact[0].score, 4.0f, 1e-4f);

    const auto tied = rank({{{"tank", 1.0f}}});
    ASSERT_EQ(tied.size(), 2u);
    EXPECT_EQ(index.docs[tied[0].doc].key, "chemeng_alpha_tank");
    EXPECT_EQ(tied[0].score, tied[1].score);
}

TEST(Orders, ReadingsBestFirst) {
    const auto reading = [](const char* key, float score) {
        ask::Reading r;
        r.capability = key;
        r.score = score;
        return r;
    };
    // Higher scores come first and equal ones are ordered by key, where a key that is the
    // beginning of another precedes it. The NaN reading must end up last: plain comparisons with
    // NaN are all false and would give a sort no consistent order.
    std::vector<ask::Reading> readings = {
        reading("chemeng_adiabatic_flame_temperature", 0.8f),
        reading("chemeng_b", 0.5f),
        reading("chemeng_absorber_transfer_units", 0.8f),
        reading("chemeng_b", 0.5f),
        reading("chemeng_ab", 0.5f),
        reading("chemeng_a", 0.5f),
        reading("chemeng_nan", std::numeric_limits<float>::quiet_NaN()),
        reading("chemeng_x", 0.9f),
    };
    // After sorting, the two equal readings stand at positions 5 and 6, and the mark shows which
    // of them came first.
    readings[1].fit = 1.0f; // marks the first of the two equal readings
    ask::order_readings(readings);
    std::vector<std::string> keys;
    for (const ask::Reading& r : readings) keys.push_back(r.capability);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"chemeng_x", "chemeng_absorber_transfer_units",
                                        "chemeng_adiabatic_flame_temperature", "chemeng_a", "chemeng_ab", "chemeng_b",
                                        "chemeng_b", "chemeng_nan"}));
    EXPECT_EQ(readings[5].fit, 1.0f) << "equal readings keep their order";

    // Larger counts come first; "b" and "c" share the count 3 and stay in that order.
    std::vector<std::pair<std::size_t, std::string>> counted = {{2, "a"}, {3, "b"}, {3, "c"}, {0, "d"}};
    ask::order_by_count(counted);
    EXPECT_EQ(counted, (std::vector<std::pair<std::size_t, std::string>>{{3, "b"}, {3, "c"}, {2, "a"}, {0, "d"}}));
}

} // namespace
