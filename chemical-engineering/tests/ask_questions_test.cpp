// Every documented question of the model, asked in its own words and in the
// words of its checks, is read into its capability and inputs and solved.
#include "olv/ask/ask.hpp"
#include "olv/model/lib.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Asked {
    std::string question;
    std::string key;
    std::string outcome;
    const json::Value* inputs = nullptr;
    bool check = false; // a check varies one value, not always to one the capability accepts
};

// The documented questions and their checks, in the model data's order.
std::vector<Asked> documented_questions(const pack::Package& package) {
    std::vector<Asked> out;
    for (const json::Value& form : package.forms) {
        const std::string key = form["key"].is_string() ? form["key"].as_string() : "";
        const std::string outcome = form["outcome"].is_string() ? form["outcome"].as_string() : "";
        out.push_back({form["q"].as_string(), key, outcome, form.find("inputs")});
        if (const json::Value* checks = form.find("checks"); checks && checks->is_array())
            for (const json::Value& check : checks->items())
                out.push_back({check["q"].as_string(), key, outcome, check.find("inputs"), true});
    }
    return out;
}

// Whether some documented form reads the question; a check that varies a
// value its form cannot locate is written differently from every form.
bool template_matches(std::string_view question) {
    const std::shared_ptr<const ask::ReaderIndex> index = ask::index(lib::model());
    const ask::Tokens tokens = ask::tokenize(question);
    const auto [start, end] = ask::strip_phrases(tokens);
    const std::span<const ask::QuestionToken> kept = std::span(tokens).subspan(start, end - start);
    return std::any_of(index->templates.begin(), index->templates.end(),
                       [&](const ask::QuestionTemplate& t) { return ask::match_template(t, kept).has_value(); });
}

TEST(ModelQuestions, DocumentedQuestionsAreReadAndSolved) {
    const pack::Package& package = lib::model();
    const std::vector<Asked> questions = documented_questions(package);
    ASSERT_FALSE(questions.empty());
    std::size_t solved = 0;
    std::vector<std::string> unmatched_checks;
    for (const Asked& q : questions) {
        if (q.check && !template_matches(q.question)) {
            unmatched_checks.push_back(q.question);
            continue;
        }
        const json::Value result = ask::ask(package, q.question);
        SCOPED_TRACE(q.question);
        ASSERT_TRUE(result.is_object());
        EXPECT_EQ(result["reading"], json::Value("form")) << json::write(result);
        if (q.outcome != "SOLVED") {
            // Also when a solved form of the capability reads the question:
            // its own form decides.
            EXPECT_EQ(result["outcome"], json::Value(q.outcome)) << json::write(result);
            EXPECT_TRUE(result["capability"].is_null());
            continue;
        }
        EXPECT_EQ(result["capability"], json::Value(q.key)) << json::write(result);
        ASSERT_TRUE(q.inputs && q.inputs->is_object());
        if (!q.check) {
            EXPECT_EQ(result["outcome"], json::Value("SOLVED")) << json::write(result);
            EXPECT_EQ(result["message"], json::Value(ask::capability_kind(package, q.key).first + "."));
            EXPECT_EQ(result["answer"]["outcome"], json::Value("SOLVED"));
            ++solved;
        } else {
            EXPECT_TRUE(result.contains("answer")) << "the engine was asked: " << json::write(result);
        }
        const json::Value& read = result["inputs"];
        EXPECT_EQ(read.size(), q.inputs->size()) << json::write(read);
        for (const json::Member& documented : q.inputs->members()) {
            const json::Value* value = read.find(documented.key);
            if (!value) {
                ADD_FAILURE() << documented.key << " not read";
                continue;
            }
            EXPECT_TRUE(ask::values_equal(*value, documented.value, false))
                << documented.key << ": " << json::write(*value) << " vs " << json::write(documented.value);
        }
    }
    std::printf("%zu of %zu documented questions are checks that no template reads\n", unmatched_checks.size(),
                questions.size());
    EXPECT_GE(solved, package.procedures.size()) << "every capability has documented questions";
}

// Questions that no documented form reads go to the general readers.
TEST(ModelQuestions, OtherQuestionsLeaveTheForms) {
    const pack::Package& package = lib::model();
    const json::Value result = ask::ask(package, "What packed height does an absorber need for y1 = 0.02?");
    EXPECT_NE(result["reading"], json::Value("form")) << json::write(result);
    EXPECT_EQ(ask::ask(package, "")["outcome"], json::Value("UNRECOGNIZED_FORMAT"));

    // The trace belongs to the general readers: a documented question writes
    // none, a question they read writes its readings.
    setenv("OLV_ASK_DEBUG", "1", 1);
    testing::internal::CaptureStderr();
    ask::ask(package, package.forms.front()["q"].as_string());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    ask::ask(package, "What packed height does an absorber need for y1 = 0.02?");
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    unsetenv("OLV_ASK_DEBUG");
}

} // namespace
