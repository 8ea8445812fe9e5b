#include "compute.hpp"
#include "selftest.hpp"

#include <gtest/gtest.h>

#include <sstream>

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
    EXPECT_EQ(selftest::fixed(2.5, 0), "2");  // ties to even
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
            EXPECT_EQ(line, "MATH formulas=91 typeset=91 (100.00%) shown_as_text=0 conditions=193 "
                            "conditions_with_typeset_math=57 failed=0");
        }
    }
    EXPECT_TRUE(ask);
    EXPECT_TRUE(math);

    // Until figures can be rasterised every figure is listed as not drawn (at
    // most 40 lines), which fails the run; that is the only reason it fails.
    std::size_t not_drawn = 0;
    for (const auto& line : lines) not_drawn += line.rfind("  figure not drawn: ", 0) == 0;
    if (!compute::rasteriser_available()) {
        EXPECT_EQ(not_drawn, 40u);
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(summary.ends_with("=> FAIL"));
    }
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
