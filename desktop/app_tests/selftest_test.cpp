#include "olv/desktop/search.hpp"
#include "olv/desktop/app/selftest.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {

TEST(SelfTest, WorkerCount) {
    EXPECT_EQ(selftest::worker_count(0), 2u);
    EXPECT_EQ(selftest::worker_count(1), 1u);
    EXPECT_EQ(selftest::worker_count(8), 8u);
    EXPECT_EQ(selftest::worker_count(16), 8u);
}

TEST(SelfTest, FixedNotation) {
    EXPECT_EQ(selftest::fixed(0.0, 1), "0.0");
    EXPECT_EQ(selftest::fixed(0.0, 2), "0.00");
    EXPECT_EQ(selftest::fixed(2.5, 0), "2"); // ties to even
    EXPECT_EQ(selftest::fixed(3.5, 0), "4");
    EXPECT_EQ(selftest::fixed(681.4, 0), "681");
    EXPECT_EQ(selftest::fixed(100.0, 1), "100.0");
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SelfTest, RealModelReport) {
    std::ostringstream out;
    const int code = selftest::run(out, {.processors = 16, .verbose = false});
    const auto lines = lines_of(out.str());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Olvane Chemical Engineering 1.2.0 self-test: 1 models");
    EXPECT_EQ(lines[1], "model                       caps  solved  figures  explain        ms");
    EXPECT_EQ(lines[2].rfind("chemical_engineering          91      91", 0), 0u) << lines[2];
    const std::string& summary = lines.back();
    EXPECT_EQ(summary.rfind("SUMMARY models=1 capabilities=91 solved=91 not_answered=0 crashed=0 ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" threads=8 => "), std::string::npos);
    EXPECT_EQ(code == 0, summary.ends_with("=> PASS"));
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("  not answered: "), std::string::npos) << line;
        EXPECT_EQ(line.find("  crashed: "), std::string::npos) << line;
    }
    bool ask = false, math = false;
    for (const auto& line : lines) {
        if (line.rfind("ASK example_questions=91 ", 0) == 0) {
            ask = true;
            // The workers read the questions, one with each capability; the
            // counts add up over all of them.
            EXPECT_EQ(line, "ASK example_questions=91 read_as_own_capability=91 (100.0%) own_in_top6=91 (100.0%)");
        }
        if (line.rfind("MATH formulas=91 ", 0) == 0) {
            math = true;
            // Every equation and condition tree typesets with the window's fonts.
            EXPECT_EQ(line,
                      "MATH formulas=91 typeset=91 (100.00%) shown_as_text=0 conditions=193 "
                      "conditions_with_typeset_math=57 failed=0");
        }
    }
    EXPECT_TRUE(ask);
    EXPECT_TRUE(math);

    // The worked examples all compute, every figure is drawn, every formula
    // typesets: the run passes, and nothing is listed.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(summary.ends_with("=> PASS")) << summary;
    EXPECT_NE(summary.find(" figures_not_drawn=0 "), std::string::npos) << summary;
    for (const auto& line : lines) EXPECT_EQ(line.rfind("  figure not drawn: ", 0), std::string::npos) << line;

    // The model's "ms" is its wall time, so it cannot exceed the whole run's
    // (the capabilities' times, summed over eight threads, would).
    double model_ms = 0.0, total_s = 0.0;
    ASSERT_EQ(std::sscanf(lines[2].c_str(), "chemical_engineering %*u %*u %*u %*u %lf", &model_ms), 1) << lines[2];
    const auto total_at = summary.find(" total=");
    ASSERT_NE(total_at, std::string::npos);
    ASSERT_EQ(std::sscanf(summary.c_str() + total_at, " total=%lfs", &total_s), 1) << summary;
    EXPECT_LE(model_ms, total_s * 1000.0 + 50.0) << lines[2] << "\n" << summary; // total= is rounded to 0.1 s
}

TEST(SelfTest, VerboseSaysWhenEachModelStarts) {
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int code = selftest::run(out, {.processors = 4, .verbose = true});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << out.str();
    // No fault is caught in a passing run, so the one line is the start.
    EXPECT_EQ(err, "start chemical_engineering\n");

    std::ostringstream quiet_out;
    testing::internal::CaptureStderr();
    selftest::run(quiet_out, {.processors = 4, .verbose = false});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The example questions have no guard: a fault of the reader stops the whole
// self-test with that fault once the workers have ended, and nothing after
// the heading is written.
TEST(SelfTest, AFaultWhileReadingAQuestionStopsTheRun) {
    std::ostringstream out;
    auto faulty = [](std::string_view question) -> search::AskOutcome {
        if (question.find("Antoine") != std::string_view::npos) throw std::runtime_error("reader fault");
        return search::ask(question);
    };
    try {
        selftest::run(out, {.processors = 4, .verbose = false, .ask = faulty});
        ADD_FAILURE() << "the run went on:\n" << out.str();
    } catch (const std::runtime_error& fault) {
        EXPECT_STREQ(fault.what(), "reader fault");
    }
    EXPECT_EQ(out.str(), "Olvane Chemical Engineering 1.2.0 self-test: 1 models\n");
}

TEST(SelfTest, TypesetsValidTreesAndReportsInvalidOnes) {
    const math::FixedMetricFonts fonts;
    const auto bad = selftest::typeset_formula(fonts, json::Value("x"), 21.0);
    EXPECT_FALSE(bad.typeset);
    EXPECT_EQ(bad.error, "not a node: \"x\"");
    const auto empty = selftest::typeset_formula(fonts, *json::parse(R"(["g", []])"), 21.0);
    EXPECT_FALSE(empty.typeset);
    EXPECT_EQ(empty.error, "empty or not finite: 0 x 0+0");
    const auto good = selftest::typeset_formula(fonts, *json::parse(R"(["^", ["i", "x"], ["n", "2"]])"), 15.5);
    EXPECT_TRUE(good.typeset);
}

} // namespace
