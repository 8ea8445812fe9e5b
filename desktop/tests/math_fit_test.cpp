// Fitting formulas to their width, with fixed metrics: every character is
// half an em wide, so the widths below follow from the rules alone.
#include "olv/desktop/math.hpp"

#include <gtest/gtest.h>

namespace {

using math::MathNode;

MathNode node(std::string_view text) { return *json::parse(text); }

// The sizes of the text blocks of a box, in painting order.
std::vector<float> text_sizes(const math::MathBox& box) {
    std::vector<float> sizes;
    for (const auto& item : box.items)
        if (const auto* text = std::get_if<math::TextItem>(&item)) sizes.push_back(text->block->size);
    return sizes;
}

// Clauses at 21 px: "a = b" is 10.5 + 5.88 + 10.5 + 5.88 + 10.5 = 43.26;
// "c = d" with a 0.25 em space and "e" is 59.01; "f" is 10.5.
const char* const three_clauses = R"(["g", [["i","a"],["o","="],["i","b"],["s",1.0],
    ["i","c"],["o","="],["i","d"],["s",0.25],["i","e"],["s",1],["i","f"]]])";

TEST(FitEquation, BreaksOnlyAtClauseSpacesAndPacksGreedily) {
    const math::FixedMetricFonts fonts;
    const MathNode tree = node(three_clauses);
    ASSERT_EQ(math::equation_segments(tree).size(), 3u);
    struct Row {
        float available;
        std::vector<float> widths;
    };
    const Row rows[] = {
        {200.0f, {154.77f}}, // fits whole: 43.26 + 21 + 59.01 + 21 + 10.5
        {120.0f, {43.26f, 90.51f}}, // 21 + 43.26 + 59.01 > 120; "f" joins one em after
        {85.0f, {43.26f, 59.01f, 10.5f}}, // 21 + 59.01 + 10.5 > 85
        {30.0f, {43.26f, 59.01f, 10.5f}}, // fitted to 80, not 30: nothing shrinks below 80
    };
    for (const Row& row : rows) {
        const auto lines = math::fit_equation(fonts, tree, row.available, {});
        ASSERT_EQ(lines.size(), row.widths.size()) << row.available;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].box.width, row.widths[i], 0.01f) << row.available << " line " << i;
            EXPECT_FLOAT_EQ(lines[i].size, 21.0f);
            for (const float size : text_sizes(lines[i].box)) EXPECT_FLOAT_EQ(size, 21.0f);
        }
    }
}

TEST(FitEquation, ASpaceThatStartsTheRowStaysInTheFirstClause) {
    const auto segments = math::equation_segments(node(R"(["g", [["s",1.0],["i","a"],["s",1.0],["i","b"]]])"));
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0], node(R"(["g", [["s",1.0],["i","a"]]])"));
    EXPECT_EQ(segments[1], node(R"(["g", [["i","b"]]])"));
    // A tree that is not a row is one clause.
    const MathNode fraction = node(R"(["f", ["i","a"], ["i","b"]])");
    EXPECT_EQ(math::equation_segments(fraction), std::vector<MathNode>{fraction});
}

TEST(FitEquation, AnUnbreakableLineShrinksToFitButNotBelowSevenTenths) {
    const math::FixedMetricFonts fonts;
    // 40 characters: 420 px at 21 px, not a row.
    const MathNode tree = node(R"(["i", "abcdefghijabcdefghijabcdefghijabcdefghij"])");
    struct Row {
        float available, size, width;
    };
    for (const Row& row : {Row{420.0f, 21.0f, 420.0f}, Row{336.0f, 16.8f, 336.0f}, Row{200.0f, 14.7f, 294.0f}}) {
        const auto lines = math::fit_equation(fonts, tree, row.available, {});
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0].box.width, row.width, 0.01f) << row.available;
        EXPECT_NEAR(lines[0].size, row.size, 0.001f) << row.available;
        EXPECT_NEAR(text_sizes(lines[0].box).at(0), row.size, 0.001f) << row.available;
    }
}

TEST(FitCondition, ShrinksToTheWidthButNotBelowItsFloor) {
    const math::FixedMetricFonts fonts;
    // 80 characters: 620 px at 15.5 px, twice a 310 px region.
    const MathNode wide = node(R"(["i", ")" + std::string(80, 'x') + R"("])");
    const math::MathBox floor = math::fit_condition(fonts, wide, 310.0f, {});
    EXPECT_FLOAT_EQ(text_sizes(floor).at(0), 11.625f); // not 7.75
    EXPECT_NEAR(floor.width, 465.0f, 0.01f); // painted in full and clipped
    // 50 characters (387.5 px) shrink to exactly 310.
    const MathNode less = node(R"(["i", ")" + std::string(50, 'x') + R"("])");
    const math::MathBox fitted = math::fit_condition(fonts, less, 310.0f, {});
    EXPECT_NEAR(fitted.width, 310.0f, 0.01f);
    EXPECT_NEAR(text_sizes(fitted).at(0), 12.4f, 0.001f);
    // One that fits stays at 15.5.
    const math::MathBox small = math::fit_condition(fonts, node(R"(["i", "x"])"), 310.0f, {});
    EXPECT_FLOAT_EQ(text_sizes(small).at(0), 15.5f);
}

TEST(FitEquation, SizesFollowTheContentScale) {
    const math::FixedMetricFonts fonts;
    const auto lines = math::fit_equation(fonts, node(three_clauses), 1000.0f, {}, 1.5f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].box.width, 154.77f * 1.5f, 0.02f);
    EXPECT_FLOAT_EQ(text_sizes(lines[0].box).at(0), 31.5f);
    // The 80-point floor is 120 pixels at 1.5.
    const auto narrow = math::fit_equation(fonts, node(three_clauses), 10.0f, {}, 1.5f);
    EXPECT_EQ(narrow.size(), 3u);
}

} // namespace
