// Questions in free words, not written like any documented question, read
// by the capability reader against this model and solved when complete.
#include "olv/ask/ask.hpp"
#include "olv/model/lib.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FreeQuestion {
    const char* question;
    const char* capability; // "" when no capability is named
    const char* outcome;
    const char* inputs; // the read inputs as compact JSON
    const char* target; // "" for none
};

class FreeQuestions : public testing::TestWithParam<FreeQuestion> {};

TEST_P(FreeQuestions, ReadIntoCapabilityInputsAndTarget) {
    const FreeQuestion& q = GetParam();
    const pack::Package& package = lib::model();
    const json::Value result = ask::ask(package, q.question);
    const std::string shown = json::write(result);
    ASSERT_TRUE(result["outcome"].is_string()) << shown;
    EXPECT_EQ(result["outcome"].as_string(), q.outcome) << shown;
    if (*q.capability == '\0') {
        EXPECT_TRUE(result["capability"].is_null()) << shown;
        return;
    }
    ASSERT_TRUE(result["capability"].is_string()) << shown;
    EXPECT_EQ(result["capability"].as_string(), q.capability) << shown;
    EXPECT_EQ(json::write(result["inputs"]), q.inputs) << shown;
    EXPECT_EQ(result["reading"], json::Value("reader")) << shown;
    if (*q.target == '\0') EXPECT_TRUE(result["target"].is_null()) << shown;
    else EXPECT_EQ(result["target"], json::Value(q.target)) << shown;
}

const FreeQuestion questions[] = {
    {"A CSTR has a volumetric feed flow of 0.01 m^3/s, k = 0.001 s^-1 and conversion X = 0.9. What is the reactor "
     "volume?",
     "chemeng_cstr_volume_first_order", "SOLVED", R"({"v0":"0.01 m^3/s","k":"0.001 s^-1","X":0.9})", "V"},
    {"For X = 0.9 and k = 0.001 s^-1, what is the reaction time of a first-order batch reactor?",
     "chemeng_batch_time_first_order", "SOLVED", R"({"k":"0.001 s^-1","X":0.9})", "t"},
    // The rate constant is missing: the capability is named, the values it
    // got are kept, and the engine is not asked.
    {"A CSTR has a volumetric feed flow of 0.01 m^3/s and conversion X = 0.9. What is the reactor volume?",
     "chemeng_cstr_volume_first_order", "NEEDS_INPUT", R"({"v0":"0.01 m^3/s","X":0.9})", "V"},
    // Unit text belongs to its value: the "/" of m^3/s is no arithmetic the
    // question asks for, the "1" of s^-1 or 1/s no value of its own, and a
    // unit of more than seven tokens is read whole.
    {"What space time does a first-order CSTR need for X = 0.8 with k = 0.002 s^-1 and v0 = 0.005 m^3/s?",
     "chemeng_cstr_volume_first_order", "SOLVED", R"({"v0":"0.005 m^3/s","k":"0.002 s^-1","X":0.8})", "tau"},
    {"What is the batch time of a first-order reaction with k = 0.1 1/s and X = 0.9?", "chemeng_batch_time_first_order",
     "SOLVED", R"({"k":"0.1 1/s","X":0.9})", "t"},
    {"What is the batch time of a first-order reaction with a rate constant of 0.002 s^-1 for X = 0.9?",
     "chemeng_batch_time_first_order", "SOLVED", R"({"k":"0.002 s^-1","X":0.9})", "t"},
    {"What is the batch time of a second-order reaction with k = 5e-6 m^3/(mol*s), CA0 = 1000 mol/m^3 and X = 0.8?",
     "chemeng_batch_time_second_order", "SOLVED", R"j({"k":"5e-6 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j", "t"},
    // "P" and "p" are two inputs: each symbol goes to the input spelt so.
    // "feed flow" names both outputs alike and nothing else tells them apart:
    // no target, and the answer gives both.
    {"What is the blending feed flow for W = [[0.9, 0.1], [0.2, 0.8]], p = [0.5, 0.5] and P = 100 kg/s?",
     "chemeng_blending_flows", "SOLVED", R"({"W":[[0.9,0.1],[0.2,0.8]],"p":[0.5,0.5],"P":"100 kg/s"})", ""},
};

INSTANTIATE_TEST_SUITE_P(Model, FreeQuestions, testing::ValuesIn(questions),
                         [](const testing::TestParamInfo<FreeQuestion>& info) {
                             return param_names::sanitized(std::string(info.param.capability) + " " +
                                                           info.param.outcome + " " + std::to_string(info.index));
                         });

} // namespace
