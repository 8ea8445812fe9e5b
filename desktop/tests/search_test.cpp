// The desktop's search and question bridge: the one-entry cache, the order
// of rows, the value and unit split, and what a reader result becomes.
#include "olv/desktop/search.hpp"

#include "olv/ask/ask.hpp"
#include "olv/desktop/data.hpp"
#include "olv/model/lib.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The catalogue id that real search rows are expected to carry. The hand-built rows and the
// make_hit calls below use the same id.
constexpr std::string_view model_name = "chemical_engineering";

// Reports bad JSON with EXPECT rather than ASSERT, because ASSERT returns from the function
// without a value and so only compiles in void functions. A failed parse gives a default Value, so
// the calling test runs on, already marked as failed.
json::Value parse(std::string_view text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value) << text;
    return value ? *value : json::Value();
}

// Each row is the text, then the expected value and unit. The split needs a complete number
// followed by white space: "3kg" has no space, "1e kg" has an exponent without digits and ". kg"
// has no digit, so all three stay whole with an empty unit. Outer spaces are trimmed either way.
TEST(SplitValueUnit, NumberAndUnitOnlyWhenSpaceSeparatesThem) {
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"3 kg", "3", "kg"},
        {"  -2.5e3 Pa ", "-2.5e3", "Pa"},
        {"+1.5E-3 m^3/s", "+1.5E-3", "m^3/s"},
        {"3kg", "3kg", ""},
        {"1e kg", "1e kg", ""},
        {"1e5", "1e5", ""},
        {"[1, 2]", "[1, 2]", ""},
        {"2.50", "2.50", ""},
        {". kg", ". kg", ""},
        {"   ", "", ""},
        {"12 \xC2\xB0"
         "C",
         "12",
         "\xC2\xB0"
         "C"},
        {"5\xE2\x80\x83m", "5", "m"}, // an em space separates too
    };
    for (const auto& [text, value, unit] : rows) {
        const auto [v, u] = search::split_value_unit(text);
        // The value is compared as text, not as a number, so "2.50" must keep its last zero and
        // "+1.5E-3" its sign and capital E.
        EXPECT_EQ(v, value) << text;
        EXPECT_EQ(u, unit) << text;
    }
}

// The steps share one cache entry and depend on their order: each expectation describes what the
// search before it left behind. A step moved or inserted changes what the later ones see.
TEST(Search, TheCacheKeyIsTheQueryWithoutLeadingSpaceAndTheLimit) {
    search::clear_search_cache();
    EXPECT_TRUE(search::search("   ", 60).empty());
    EXPECT_FALSE(search::cached_search()); // blank: neither read nor written

    const auto rows = search::search("absorber", 60);
    ASSERT_FALSE(rows.empty());
    // An empty optional never equals a pair, so this also proves that an entry was stored.
    EXPECT_EQ(search::cached_search(), (std::pair<std::string, std::size_t>{"absorber", 60}));
    // Leading spaces are dropped before the key is made, so this query has the key already cached
    // and the entry looks the same afterwards.
    EXPECT_EQ(search::search("  absorber", 60).size(), rows.size());
    EXPECT_EQ(search::cached_search(), (std::pair<std::string, std::size_t>{"absorber", 60}));
    // A trailing space is kept, so "absorber " is a key of its own and replaces the entry for
    // "absorber".
    search::search("absorber ", 60);
    EXPECT_EQ(search::cached_search(), (std::pair<std::string, std::size_t>{"absorber ", 60}));
    // Same text, smaller limit. If the limit were not part of the key, the list cached for 60 rows
    // could come back here with more than six.
    const auto six = search::search("absorber ", 6);
    EXPECT_LE(six.size(), 6u);
    EXPECT_EQ(search::cached_search(), (std::pair<std::string, std::size_t>{"absorber ", 6}));
    // A blank query with a full cache must leave the entry alone; the first blank query above only
    // showed that it does not fill an empty one.
    search::search(" ", 6);
    EXPECT_EQ(search::cached_search(), (std::pair<std::string, std::size_t>{"absorber ", 6}));

    // Rows come from the catalogue, best first.
    EXPECT_EQ(rows[0].model_id, model_name);
    EXPECT_EQ(rows[0].model_display, "Chemical Engineering");
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].score, rows[i].score);
}

TEST(Search, EqualScoresSortByModelThenKeyBytes) {
    // All rows have the same model, so equal scores are decided by the key. Score 2 puts z first
    // and score 0 puts c last, although c sorts before z by key. The four rows at 1.0 go a, ab, b,
    // then the accented letter: its first byte, 0xC3, is above 'b' only when bytes compare as
    // unsigned.
    std::vector<search::CapabilityHit> rows{{"b", "", "", "", model_name, 1.0f},
                                            {"a", "", "", "", model_name, 1.0f},
                                            {"z", "", "", "", model_name, 2.0f},
                                            {"ab", "", "", "", model_name, 1.0f},
                                            {"\xC3\xA9", "", "", "", model_name, 1.0f},
                                            {"c", "", "", "", model_name, 0.0f}};
    search::sort_hits(rows);
    std::string order;
    for (const auto& row : rows) order += row.key + "|";
    EXPECT_EQ(order, "z|a|ab|b|\xC3\xA9|c|");
}

TEST(Search, MakeHitTakesNameAndTopicFromTheCatalogue) {
    // For a key the catalogue lists, its own name and topic win over the ones passed in.
    const search::CapabilityHit listed =
        search::make_hit(model_name, "chemeng_absorber_transfer_units", "engine name", "engine topic", 0.5f);
    EXPECT_EQ(listed.name, "Packed absorber: number of transfer units and height (Colburn)");
    EXPECT_EQ(listed.topic, "Separations");
    // For an unlisted key the passed topic is kept, and the empty name is replaced by the key, so
    // the row still has something to show.
    const search::CapabilityHit unlisted = search::make_hit(model_name, "no_such_key", "", "t", 0.0f);
    EXPECT_EQ(unlisted.name, "no_such_key");
    EXPECT_EQ(unlisted.topic, "t");
}

TEST(Ask, ABlankQuestionReadsNothing) {
    const auto outcome = search::ask(" \t ");
    // get_if gives null when the variant holds the other type. The ASSERT that follows must stay
    // ahead of the first use of the pointer.
    const auto* miss = std::get_if<search::AskMiss>(&outcome);
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->message, "Type a question, e.g. one of the worked examples.");
    EXPECT_TRUE(miss->closest.empty());
}

TEST(Ask, AReadingBecomesAReplyWithItsInputsAndDistinctAlternatives) {
    // One result that mixes valid entries with ones to be skipped. It has two "inputs" objects,
    // and only the one inside "request" may reach the reply.
    const json::Value result = parse(R"({
        "capability": "chemeng_absorber_transfer_units", "name": "x", "outcome": "NEEDS_INPUT",
        "message": "I need A.", "needs": ["A", 3, "m"],
        "request": {"key": "chemeng_absorber_transfer_units",
                    "inputs": {"m": "3 kg", "n": 2.50, "v": [1, 2.5, "x"], "flag": true, "w": null,
                               "M": [[1, 2]], "o": {"a": 1}},
                    "target": "Z"},
        "inputs": {"ignored": 1},
        "alternatives": [
            {"capability": "chemeng_absorber_transfer_units"}, {"capability": "a1"}, {"capability": "a1"},
            {"capability": 5}, {"capability": "a2"}, {"capability": "a3"}, {"capability": "a4"},
            {"capability": "a5"}, {"capability": "a6"}, {"capability": "a7"}],
        "answer": {"outcome": "SOLVED"}})");
    const auto outcome = search::read_result(result, "question");
    const auto* reply = std::get_if<search::AskReply>(&outcome);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->hit.key, "chemeng_absorber_transfer_units");
    EXPECT_EQ(reply->hit.name, "Packed absorber: number of transfer units and height (Colburn)");
    // The inputs keep the order of the request. Only the string "3 kg" yields a unit; the number
    // 2.50 keeps its written form, a flat list is joined with commas, null becomes empty text, and
    // a nested list or an object is shown as compact JSON.
    const std::vector<std::tuple<std::string, std::string, std::string>> inputs{{"m", "3", "kg"},
                                                                                {"n", "2.50", ""},
                                                                                {"v", "1, 2.5, x", ""},
                                                                                {"flag", "true", ""},
                                                                                {"w", "", ""},
                                                                                {"M", "[[1,2]]", ""},
                                                                                {"o", "{\"a\":1}", ""}};
    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(reply->inputs.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(reply->inputs[i].symbol, std::get<0>(inputs[i]));
        EXPECT_EQ(reply->inputs[i].value, std::get<1>(inputs[i]));
        EXPECT_EQ(reply->inputs[i].unit, std::get<2>(inputs[i]));
    }
    std::string alternatives;
    for (const auto& hit : reply->alternatives) alternatives += hit.key + " ";
    // Of the ten alternatives, the reply's own capability, the second a1 and the non-string 5 are
    // dropped. That leaves a1 to a7, and the cut at six removes a7.
    EXPECT_EQ(alternatives, "a1 a2 a3 a4 a5 a6 ");
    // The 3 in "needs" is not a string and is skipped.
    EXPECT_EQ(reply->needs, (std::vector<std::string>{"A", "m"}));
    EXPECT_EQ(reply->target, "Z");
    EXPECT_EQ(reply->outcome, "NEEDS_INPUT");
    // The outcome is still NEEDS_INPUT here; it is the "answer" object in the result that goes
    // with answered being true.
    EXPECT_TRUE(reply->answered);
}

TEST(Ask, TheAskedResultIsTheReadersTargetAndTheFormsTargetTheRequests) {
    // A procedure computes all its outputs and its request takes no target;
    // only the reader's own "target" says which of them the question asks.
    struct Row {
        const char* result;
        std::optional<std::string> asked, target;
    };
    // A null, missing or non-string target gives nullopt, and neither field stands in for the
    // other: the last row has only the request's target, and asked stays empty.
    const Row rows[] = {
        {R"({"target": "gamma", "request": {"target": null}})", "gamma", std::nullopt},
        {R"({"target": "H", "request": {"target": "H"}})", "H", "H"},
        {R"({"target": null, "request": {"target": null}})", std::nullopt, std::nullopt},
        {R"({"target": 5, "request": {}})", std::nullopt, std::nullopt},
        {R"({"request": {"target": "Z"}})", std::nullopt, "Z"},
    };
    for (const Row& row : rows) {
        json::Value result = parse(row.result);
        // Each row needs a capability, because a result without one becomes an AskMiss and there
        // would be no reply to inspect.
        result.set("capability", json::Value("chemeng_pump_head"));
        const auto outcome = search::read_result(result, "q");
        const auto* reply = std::get_if<search::AskReply>(&outcome);
        ASSERT_NE(reply, nullptr) << row.result;
        EXPECT_EQ(reply->asked, row.asked) << row.result;
        EXPECT_EQ(reply->target, row.target) << row.result;
    }
    // Questions whose asked result is not their capability's first output.
    const std::pair<const char*, const char*> questions[] = {
        {"NRTL: x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]]. What is the activity "
         "coefficient of component 2?",
         "gamma"},
        {"Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the "
         "shaft power?",
         "P_shaft"},
    };
    // The same rule through the whole path, from question text to reply: asked names the wanted
    // output while target stays empty.
    for (const auto& [question, asked] : questions) {
        const auto outcome = search::ask(question);
        const auto* reply = std::get_if<search::AskReply>(&outcome);
        ASSERT_NE(reply, nullptr) << question;
        EXPECT_TRUE(reply->answered) << question;
        EXPECT_EQ(reply->asked, asked) << question;
        EXPECT_EQ(reply->target, std::nullopt) << question;
    }
}

TEST(Ask, AnAmbiguousReadingIsNeverAnswered) {
    // The result names a capability, so it is a reply and not a miss. It also has an "answer"
    // object, yet answered must be false. With no "request" there are no inputs to list.
    const auto outcome = search::read_result(
        parse(R"({"capability": "chemeng_absorber_transfer_units", "outcome": "AMBIGUOUS", "answer": {}})"), "q");
    const auto* reply = std::get_if<search::AskReply>(&outcome);
    ASSERT_NE(reply, nullptr);
    EXPECT_FALSE(reply->answered);
    EXPECT_TRUE(reply->inputs.empty());
}

TEST(Ask, AMissShowsTheReadersAlternativesOrTheClosestSearchHits) {
    // A null capability makes the result a miss. For an ambiguous one the reader's own message and
    // alternatives are passed on.
    const auto ambiguous =
        search::read_result(parse(R"({"capability": null, "outcome": "AMBIGUOUS", "message": "Which one?",
                  "alternatives": [{"capability": "b"}, {"capability": "b"}]})"),
                            "q");
    const auto* miss = std::get_if<search::AskMiss>(&ambiguous);
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->message, "Which one?");
    EXPECT_EQ(miss->closest.size(), 2u); // a miss keeps repeats

    // Here the reader's message is replaced by a fixed sentence, and with no alternatives given
    // the closest rows come from a search for the question. That is why the second argument is a
    // phrase the catalogue can match, not "q".
    const auto unread = search::read_result(parse(R"({"capability": null, "outcome": "UNRECOGNIZED_FORMAT",
                                                      "message": "reader text"})"),
                                            "packed absorber height");
    miss = std::get_if<search::AskMiss>(&unread);
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->message,
              "No model reads this question. Try other words, use a worked example's wording, or "
              "search on the left.");
    EXPECT_FALSE(miss->closest.empty());
    EXPECT_LE(miss->closest.size(), 6u);
}

TEST(Ask, WorkedExampleQuestionsAreReadAsTheirCapability) {
    const data::ModelDoc& doc = data::model_doc(0);
    for (const char* key : {"chemeng_absorber_transfer_units", "chemeng_cstr_volume_first_order"}) {
        auto found = doc.caps.find(key);
        // Stops before found->second is read if the catalogue no longer has the key.
        ASSERT_NE(found, doc.caps.end()) << key;
        const auto outcome = search::ask(found->second.question);
        const auto* reply = std::get_if<search::AskReply>(&outcome);
        ASSERT_NE(reply, nullptr) << key;
        EXPECT_EQ(reply->hit.key, key);
        EXPECT_TRUE(reply->answered) << reply->outcome << " " << reply->message;
        EXPECT_FALSE(reply->inputs.empty());
    }
    const auto hello = search::ask("hello");
    const auto* miss = std::get_if<search::AskMiss>(&hello);
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->message,
              "No model reads this question. Try other words, use a worked example's wording, or "
              "search on the left.");
    // Only the upper limit is checked, as a greeting need not match anything in the search.
    EXPECT_LE(miss->closest.size(), 6u);
    // A question that names no capability well is read as the closest one,
    // not answered, and says what it lacks.
    const auto heat = search::ask("heat exchanger please");
    const auto* vague = std::get_if<search::AskReply>(&heat);
    ASSERT_NE(vague, nullptr);
    EXPECT_FALSE(vague->answered);
    EXPECT_FALSE(vague->message.empty());
    EXPECT_NE(vague->message.find("exchanger"), std::string::npos) << vague->message;
    // Words the reader does not know at all are a miss with the closest
    // capabilities of the search, at most six.
    const auto unknown = search::ask("xyzzy plugh");
    miss = std::get_if<search::AskMiss>(&unknown);
    ASSERT_NE(miss, nullptr);
    EXPECT_FALSE(miss->closest.empty());
    EXPECT_LE(miss->closest.size(), 6u);
}

TEST(Search, TheWarmUpAndTheFirstSearchMayRace) {
    // The warm-up thread builds the reader's index while the window searches.
    search::clear_search_cache();
    // The thread's result is thrown away; what matters is that it uses the same model while the
    // search below runs.
    std::thread warm([] { (void)ask::search(lib::model(), "energy", 1); });
    const auto first = search::search("energy balance", 60);
    // The join comes before any ASSERT, because an early return with the thread still joinable
    // would end the whole test program through std::terminate.
    warm.join();
    // Without this the second search could be served from the cache and the first result would be
    // compared with itself. Now it is computed again, with no other thread running, and serves as
    // the reference.
    search::clear_search_cache();
    const auto again = search::search("energy balance", 60);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].key, again[i].key);
}

} // namespace
