// What the reader's question tables expect of one question: a refusal, with
// the doubt that says why and the values its form keeps, or an answer, with
// its capability, asked result and inputs.
#pragma once

#include "olv/ask/ask.hpp"
#include "olv/model/lib.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ask_expect {

struct Refused {
    const char* question;
    const char* capability;
    const char* doubt; // a text of the message that says why
    const char* inputs = nullptr; // the values the form keeps, as compact JSON; none: not compared
};

struct Answered {
    const char* question;
    const char* capability;
    const char* target; // "" for none: the answer gives the tied results alike
    const char* inputs; // the read inputs as compact JSON
};

inline json::Value asked(const char* question) { return ask::ask(lib::model(), question); }

inline void expect_refused(const Refused& q) {
    const json::Value result = asked(q.question);
    const std::string shown = json::write(result);
    SCOPED_TRACE(q.question);
    EXPECT_NE(result["outcome"], json::Value("SOLVED")) << shown;
    EXPECT_FALSE(result.contains("answer")) << shown;
    EXPECT_EQ(result["capability"], json::Value(q.capability)) << shown;
    ASSERT_TRUE(result["message"].is_string()) << shown;
    EXPECT_NE(result["message"].as_string().find(q.doubt), std::string::npos) << shown;
    if (q.inputs) {
        EXPECT_EQ(json::write(result["inputs"]), q.inputs) << shown;
    }
}

inline void expect_answered(const Answered& q) {
    const json::Value result = asked(q.question);
    const std::string shown = json::write(result);
    SCOPED_TRACE(q.question);
    EXPECT_EQ(result["outcome"], json::Value("SOLVED")) << shown;
    EXPECT_EQ(result["capability"], json::Value(q.capability)) << shown;
    if (*q.target == '\0') {
        EXPECT_TRUE(result["target"].is_null()) << shown;
    } else {
        EXPECT_EQ(result["target"], json::Value(q.target)) << shown;
    }
    EXPECT_EQ(json::write(result["inputs"]), q.inputs) << shown;
    ASSERT_TRUE(result.contains("answer")) << shown;
    EXPECT_EQ(result["answer"]["outcome"], json::Value("SOLVED")) << shown;
}

} // namespace ask_expect
