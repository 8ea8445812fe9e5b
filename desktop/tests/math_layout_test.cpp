// Layout geometry with a fixed-metric font set: every character advances
// half an em and the first baseline lies 0.8 em below a block's top, so
// positions can be checked to the pixel.
#include "olv/desktop/math.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Both numbers feed FONTS, and baseline_of uses the second again to undo the block offset, so the
// expected positions hold only while they agree.
constexpr float advance = 0.5f;
constexpr float baseline = 0.8f;
const math::FixedMetricFonts FONTS(advance, baseline);
// Keeps a pointer to FONTS, which therefore has to be defined first. The second colour differs
// from the default so that a test can tell which text takes it.
const math::MathContext ctx{&FONTS, math::Rgba{}, math::Rgba{10, 20, 30, 255}};

json::Value parse(std::string_view text) {
    auto v = json::parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v ? *v : json::Value();
}

// A base of 0 stands for "same as size", the state of a formula at its outermost level. Passing a
// larger base imitates a nested script.
math::MathBox lay(std::string_view tree, float size, bool display = true, float base = 0.0f) {
    return math::layout(parse(tree), ctx, math::MathStyle{size, base > 0 ? base : size, display});
}

// The pointers refer into box.items, so the box must outlive them; a temporary box serves only
// within the same expression.
std::vector<const math::TextItem*> texts(const math::MathBox& box) {
    std::vector<const math::TextItem*> out;
    for (const auto& item : box.items)
        if (auto* t = std::get_if<math::TextItem>(&item)) out.push_back(t);
    return out;
}

// Gives the first match in item order, or null. Many callers dereference the result directly, so
// the text they name has to be present in the tree.
const math::TextItem* text_of(const math::MathBox& box, std::string_view text) {
    for (auto* t : texts(box))
        if (t->block->text == text) return t;
    return nullptr;
}

// The baseline of a text item, as a y offset in the box.
float baseline_of(const math::TextItem& t) { return t.pos.y + baseline * t.block->size; }

std::vector<const math::LineItem*> lines(const math::MathBox& box) {
    std::vector<const math::LineItem*> out;
    for (const auto& item : box.items)
        if (auto* l = std::get_if<math::LineItem>(&item)) out.push_back(l);
    return out;
}

// Tolerance in pixels for float rounding; the expected values are written out to four decimals at
// most.
constexpr float eps = 1e-3f;

TEST(MathText, HeightClassesComeFromTheCharacters) {
    struct Case {
        const char* text;
        float ascent_em, descent_em;
    };
    const Case cases[] = {
        {"x", 0.54f, 0.02f}, {"y", 0.54f, 0.22f}, {"X", 0.74f, 0.02f},  {"7", 0.74f, 0.02f},
        {"d", 0.74f, 0.02f}, {"∑", 0.74f, 0.02f}, {"()", 0.74f, 0.22f}, {"", 0.54f, 0.02f},
        {"λ", 0.54f, 0.02f}, {"θ", 0.54f, 0.02f}, {"β", 0.54f, 0.22f},  {"∂", 0.74f, 0.02f},
        {"ℓ", 0.74f, 0.02f}, {"Δ", 0.74f, 0.02f}, {"a,", 0.54f, 0.22f}, {"Ж", 0.74f, 0.02f},
    };
    for (const auto& c : cases) {
        const auto box = math::text_run(FONTS, c.text, "math", 20.0f, math::Rgba{});
        EXPECT_NEAR(box.ascent, c.ascent_em * 20.0f, eps) << c.text;
        EXPECT_NEAR(box.descent, c.descent_em * 20.0f, eps) << c.text;
    }
    // Without a glyph the block sits 0.93 em above the baseline.
    const auto empty = math::text_run(FONTS, "", "math", 20.0f, math::Rgba{});
    // An empty run still yields one text item, here at -18.6 px, though its width is zero.
    ASSERT_EQ(texts(empty).size(), 1u);
    EXPECT_NEAR(texts(empty)[0]->pos.y, -0.93f * 20.0f, eps);
    EXPECT_EQ(empty.width, 0.0f);
}

// The flag is set for an "i" node of exactly one character. λ counts although it takes two bytes
// in UTF-8, so characters are counted and not bytes; "xy" does not. Prose is set slightly smaller,
// 0.94 × 21 = 19.74 px.
TEST(MathText, NodeKindsChooseFamilyColourAndItalicFlag) {
    struct Case {
        const char* tree;
        const char* family;
        float size;
        bool single_italic;
    };
    const Case cases[] = {
        {R"j(["i", "x"])j", "math-it", 21.0f, true},
        {R"j(["i", "xy"])j", "math-it", 21.0f, false},
        {R"j(["i", "λ"])j", "math-it", 21.0f, true},
        {R"j(["k", "v"])j", "math-bf", 21.0f, false},
        {R"j(["n", "1"])j", "math", 21.0f, false},
        {R"j(["r", "ln"])j", "math", 21.0f, false},
        {R"j(["t", "for"])j", "prose", 0.94f * 21.0f, false},
    };
    for (const auto& c : cases) {
        const auto box = lay(c.tree, 21.0f);
        ASSERT_EQ(texts(box).size(), 1u) << c.tree;
        EXPECT_EQ(texts(box)[0]->block->family, c.family) << c.tree;
        EXPECT_NEAR(texts(box)[0]->block->size, c.size, eps) << c.tree;
        EXPECT_EQ(box.single_italic, c.single_italic) << c.tree;
    }
    // Prose takes the context's second colour.
    EXPECT_EQ(texts(lay(R"j(["t", "for"])j", 21.0f))[0]->block->color, (math::Rgba{10, 20, 30, 255}));
}

// Expected widths are the characters at half an em plus the gaps. A minus between operands gets
// 0.22 em on each side, other operators 0.28, and a word such as "sin" 0.2 towards each neighbour.
// A minus that starts the row or follows an opening bracket is a sign and gets none, while a
// leading "=" keeps its 0.56.
TEST(MathRow, OperatorGapsDependOnClassAndPosition) {
    struct Case {
        const char* tree;
        float size, base;
        bool display;
        float width_em; // in units of the size
    };
    // Each character is 0.5 em wide.
    const Case cases[] = {
        {R"j(["g", [["i", "a"], ["o", "−"], ["i", "b"]]])j", 21, 21, true, 1.5f + 0.44f},
        {R"j(["g", [["o", "−"], ["i", "b"]]])j", 21, 21, true, 1.0f},
        {R"j(["g", [["r", "("], ["o", "−"], ["i", "b"]]])j", 21, 21, true, 1.5f},
        {R"j(["g", [["o", "="], ["i", "b"]]])j", 21, 21, true, 1.0f + 0.56f},
        {R"j(["g", [["i", "a"], ["o", "-"], ["i", "b"]]])j", 21, 21, true, 1.5f + 0.56f},
        {R"j(["g", [["i", "a"], ["o", "≤"], ["i", "b"]]])j", 21, 21, true, 1.5f + 0.56f},
        {R"j(["g", [["i", "a"], ["o", "mod"], ["i", "b"]]])j", 21, 21, true, 2.5f + 0.56f},
        {R"j(["g", [["i", "a"], ["o", "="], ["i", "b"]]])j", 10, 15.5, false, 1.5f + 0.6f * 0.56f},
        {R"j(["g", [["i", "a"], ["o", "="], ["i", "b"]]])j", 15.5, 15.5, false, 1.5f + 0.56f},
        {R"j(["g", [["i", "a"], ["o", "="], ["i", "b"]]])j", 10, 15.5, true, 1.5f + 0.56f},
        {R"j(["g", [["i", "x"], ["r", "sin"], ["i", "y"]]])j", 21, 21, true, 2.5f + 0.4f},
        {R"j(["g", [["i", "x"], ["r", "("], ["i", "y"]]])j", 21, 21, true, 1.5f},
        {R"j(["g", [["r", ")"], ["r", "ln"]]])j", 21, 21, true, 1.5f + 0.2f},
        {R"j(["g", [["i", "x"], ["r", "x2"], ["i", "y"]]])j", 21, 21, true, 2.0f},
        {R"j(["g", [["p", ","], ["i", "y"]]])j", 21, 21, true, 1.0f + 0.17f},
        {R"j(["g", [["p", ","], ["i", "y"]]])j", 10, 21, false, 1.0f + 0.17f},
        {R"j(["g", [["s", 1], ["s", 0.5]]])j", 21, 21, true, 1.5f},
    };
    for (const auto& c : cases) {
        // Operator gaps shrink to 0.6 of their size only when both conditions hold: outside
        // display style and smaller than the base. At 10 px with base 15.5 the gaps of "=" come to
        // 0.6 × 5.6 = 3.36 px; in display style they stay 5.6. The 0.17 em after a comma is not
        // reduced.
        const auto box = lay(c.tree, c.size, c.display, c.base);
        EXPECT_NEAR(box.width, c.width_em * c.size, 2 * eps) << c.tree << " at " << c.size;
    }
    // The minus of a − b sits 4.62 pixels after a at size 21.
    const auto row = lay(R"j(["g", [["i", "a"], ["o", "−"], ["i", "b"]]])j", 21.0f);
    // Half of the 0.44 em total falls before the sign: 0.22 × 21 = 4.62.
    EXPECT_NEAR(text_of(row, "−")->pos.x, 10.5f + 4.62f, eps);
    // A row of spaces has no height.
    const auto spaces = lay(R"j(["g", [["s", 1]]])j", 21.0f);
    // Spaces add width alone, so the row does not get the default height that an empty text run
    // has.
    EXPECT_EQ(spaces.ascent, 0.0f);
    EXPECT_EQ(spaces.descent, 0.0f);
    EXPECT_NEAR(spaces.width, 21.0f, eps);
}

// The tree is checked before it is measured, so a malformed one reports the checker's message. A
// well-formed tree fails when its extent is empty, and the message gives width x ascent+descent.
TEST(MathTypeset, ReportsExtentOrError) {
    const auto empty = math::typeset(FONTS, parse(R"j(["g", []])j"), 21.0f);
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(empty.error(), "empty or not finite: 0 x 0+0");

    const auto bad = math::typeset(FONTS, parse(R"j(["f", ["n", "1"]])j"), 21.0f);
    ASSERT_FALSE(bad.has_value());
    EXPECT_EQ(bad.error(), "unknown node f with 1 arguments");

    // A negative space is a valid node, but alone it makes the width -0.5 × 10 = -5, which is
    // refused.
    const auto back = math::typeset(FONTS, parse(R"j(["s", -0.5])j"), 10.0f);
    ASSERT_FALSE(back.has_value());
    EXPECT_EQ(back.error(), "empty or not finite: -5 x 0+0");
    // A space alone has width and no height: it typesets.
    EXPECT_TRUE(math::typeset(FONTS, parse(R"j(["s", 0.5])j"), 10.0f).has_value());

    // X = 1 − e^(−kt)
    const auto eq = math::typeset(FONTS, parse(R"j(["g", [["i", "X"], ["o", "="], ["n", "1"], ["o", "−"],
                 ["^", ["i", "e"], ["g", [["o", "−"], ["i", "k"], ["i", "t"]]]]]])j"),
                                  21.0f);
    ASSERT_TRUE(eq.has_value()) << eq.error();
    EXPECT_GT(eq->width, 0.0f);
    // 15.54 px is the ascent of the capital and the digit alone, so the row can exceed it only if
    // the exponent is raised above them.
    EXPECT_GT(eq->ascent, 0.74f * 21.0f);
}

TEST(MathFraction, DisplayFractionGeometry) {
    const auto box = lay(R"j(["f", ["n", "1"], ["i", "k"]])j", 21.0f);
    // The rule is centred 0.3 em (6.3 px) above the baseline and is 0.055 em (1.155 px) thick, so
    // its edges lie at -6.8775 and -5.7225. Each part keeps 0.16 em (3.36 px) from it. The
    // numerator's baseline is then 6.8775 + 3.36 + 0.42 descent = 10.6575 px up, and the
    // denominator's -5.7225 + 3.36 + 15.54 ascent = 13.1775 px down.
    EXPECT_NEAR(-baseline_of(*text_of(box, "1")), 10.6575f, eps);
    EXPECT_NEAR(baseline_of(*text_of(box, "k")), 13.1775f, eps);
    // The extents are the baselines plus the glyph heights: 10.6575 + 15.54 above and 13.1775 +
    // 0.42 below.
    EXPECT_NEAR(box.ascent, 26.1975f, eps);
    EXPECT_NEAR(box.descent, 13.5975f, eps);
    const math::RectItem* rule = nullptr;
    for (const auto& item : box.items)
        if (auto* r = std::get_if<math::RectItem>(&item)) rule = r;
    ASSERT_NE(rule, nullptr);
    EXPECT_NEAR(rule->min.y, -6.8775f, eps);
    EXPECT_NEAR(rule->max.y, -5.7225f, eps);
    // Each side has 0.12 em of room, and the rule reaches halfway into it, to 0.06 em from the
    // edge.
    EXPECT_NEAR(box.width, 10.5f + 2 * 0.12f * 21.0f, eps);
    EXPECT_NEAR(rule->min.x, 0.06f * 21.0f, eps);

    // Rule thickness floors at one pixel; a rule argument 0 removes it.
    const auto small = lay(R"j(["f", ["n", "1"], ["n", "2"]])j", 15.5f);
    for (const auto& item : small.items)
        if (auto* r = std::get_if<math::RectItem>(&item)) {
            // Here 0.055 × 15.5 = 0.85 px, below the floor.
            EXPECT_NEAR(r->max.y - r->min.y, 1.0f, eps);
        }
    const auto bare = lay(R"j(["f", ["n", "1"], ["n", "2"], 0])j", 21.0f);
    for (const auto& item : bare.items) EXPECT_FALSE(std::holds_alternative<math::RectItem>(item));
    // Written 0.0 the argument keeps the rule: three items, two texts and the rectangle. The
    // spelling of the number matters here, not only its value.
    const auto ruled = lay(R"j(["f", ["n", "1"], ["n", "2"], 0.0])j", 21.0f);
    EXPECT_EQ(ruled.items.size(), 3u);

    // Outside display style the parts are at script size.
    const auto inline_frac = lay(R"j(["f", ["n", "1"], ["n", "2"]])j", 21.0f, false);
    // Script size is 0.71 of the surrounding size: 0.71 × 21 = 14.91.
    EXPECT_NEAR(text_of(inline_frac, "1")->block->size, 14.91f, eps);
}

TEST(MathScripts, ScriptSizesShrinkToHalfTheBase) {
    // Each level multiplies by 0.71: 21, 14.91, 10.5861. The next would be 7.52 but stops at half
    // the base, 10.5. The base is handed down unchanged; taking the current size as base at each
    // level would let the scripts shrink without limit.
    const auto box = lay(R"j(["^", ["i", "a"], ["^", ["i", "b"], ["^", ["i", "c"], ["i", "d"]]]])j", 21.0f);
    EXPECT_NEAR(text_of(box, "b")->block->size, 14.91f, eps);
    EXPECT_NEAR(text_of(box, "c")->block->size, 10.5861f, eps);
    EXPECT_NEAR(text_of(box, "d")->block->size, 10.5f, eps);
}

TEST(MathScripts, ItalicKernAndWidth) {
    const auto italic = lay(R"j(["^", ["i", "x"], ["n", "2"]])j", 21.0f);
    // A single italic letter leans into its superscript, so the kern is 0.06 em instead of 0.02.
    EXPECT_NEAR(text_of(italic, "2")->pos.x, 10.5f + 0.06f * 21.0f, eps);
    // The superscript adds 0.5 × 14.91 px and the whole ends with 0.04 em of room, 20.055 px in
    // all.
    EXPECT_NEAR(italic.width, 10.5f + 0.06f * 21.0f + 0.5f * 14.91f + 0.04f * 21.0f, eps);
    EXPECT_FALSE(italic.single_italic);
    // Superscript shift: max(0.42 em, ascent − 0.3 em, ...).
    EXPECT_NEAR(baseline_of(*text_of(italic, "2")), -0.42f * 21.0f, eps);

    const auto upright = lay(R"j(["^", ["n", "x"], ["n", "2"]])j", 21.0f);
    EXPECT_NEAR(text_of(upright, "2")->pos.x, 10.5f + 0.02f * 21.0f, eps);
    // Wrapping the letter in a row drops the italic flag, so the kern is the plain one even though
    // the same glyph is drawn.
    const auto row = lay(R"j(["^", ["g", [["i", "x"]]], ["n", "2"]])j", 21.0f);
    EXPECT_NEAR(text_of(row, "2")->pos.x, 10.5f + 0.02f * 21.0f, eps);

    const auto sub = lay(R"j(["_", ["i", "T"], ["r", "in"]])j", 21.0f);
    // Subscripts keep the 0.02 em kern even under an italic letter, because the slant leans away
    // from them.
    EXPECT_NEAR(text_of(sub, "in")->pos.x, 10.5f + 0.02f * 21.0f, eps);
    EXPECT_NEAR(baseline_of(*text_of(sub, "in")), 0.18f * 21.0f, eps);
}

TEST(MathScripts, BothScriptsKeepTheirClearance) {
    for (const char* tree : {R"j(["^_", ["i", "x"], ["n", "1"], ["n", "2"]])j",
                             R"j(["^_", ["i", "x"], ["f", ["n", "1"], ["n", "2"]], ["f", ["n", "1"], ["n", "2"]]])j",
                             R"j(["^_", ["i", "x"], ["i", "y"], ["i", "g"]])j"}) {
        const float F = 21.0f;
        const auto box = lay(tree, F);
        // The bottom of the superscript and the top of the subscript: find
        // the highest and lowest texts after the base.
        float sup_bottom = -1e9f, sub_top = 1e9f;
        const auto ts = texts(box);
        // The base gives one text and each script at least one, so the index arithmetic below
        // can't run under zero.
        ASSERT_GE(ts.size(), 3u);
        // In "^_" the subscript is argument 2 and the superscript argument 3. Each is laid out
        // alone with the style it has inside the box, 14.91 px outside display style, to learn its
        // own ascent and descent.
        const auto sup = math::layout(parse(tree).items()[3], ctx, math::MathStyle{14.91f, F, false});
        const auto subb = math::layout(parse(tree).items()[2], ctx, math::MathStyle{14.91f, F, false});
        // Positions of the first text of each script give their offsets.
        const float sup_dy =
            baseline_of(*ts[ts.size() - texts(subb).size() - texts(sup).size()]) - baseline_of(*texts(sup)[0]);
        // The superscript's texts come before the subscript's in the item list. With two fractions
        // there are five texts: the base at 0, the superscript from 5 - 2 - 2 = 1, the subscript
        // from 3. A first baseline in the box less the same baseline in the lone layout is the
        // script's vertical offset.
        const float sub_dy = baseline_of(*ts[ts.size() - texts(subb).size()]) - baseline_of(*texts(subb)[0]);
        sup_bottom = sup_dy + sup.descent;
        sub_top = sub_dy - subb.ascent;
        // y grows downwards, so the gap is the subscript's top minus the superscript's bottom. It
        // has to be at least 0.12 × 21 = 2.52 px, which tall scripts reach only by being pushed
        // apart.
        EXPECT_GE(sub_top - sup_bottom, 0.12f * F - eps) << tree;
    }
}

TEST(MathScripts, PrimesAreSetAfterTheBase) {
    const float F = 21.0f;
    const auto prime = lay(R"j(["^", ["i", "f"], ["r", "′"]])j", F);
    ASSERT_EQ(texts(prime).size(), 2u);
    const auto* mark = text_of(prime, "′");
    // A prime is not treated as a script: it follows after 0.17 em, rises by only 0.06 em and is
    // set at 0.92 of the text size instead of 0.71.
    EXPECT_NEAR(mark->pos.x, 10.5f + 0.17f * F, eps);
    EXPECT_NEAR(baseline_of(*mark), -0.06f * F, eps);
    EXPECT_NEAR(mark->block->size, 0.92f * F, eps);
    // No trailing room is added after a prime: 10.5 + 3.57 + 9.66 = 23.73 px.
    EXPECT_NEAR(prime.width, 10.5f + 0.17f * F + 0.5f * 0.92f * F, eps);

    // An exponent that starts with a prime is split. The prime joins the base, and the remaining 2
    // becomes an ordinary superscript beside the widened base, at 23.73 + 0.42 = 24.15 px.
    const auto prime2 = lay(R"j(["^", ["i", "f"], ["g", [["r", "′"], ["n", "2"]]]])j", F);
    const float after_prime = 10.5f + 0.17f * F + 0.5f * 0.92f * F;
    EXPECT_NEAR(text_of(prime2, "2")->pos.x, after_prime + 0.02f * F, eps);
    EXPECT_NEAR(text_of(prime2, "2")->block->size, 14.91f, eps);

    // A subscript with a prime: f′ with i below, kern 0.02 em after the widened base.
    const auto both = lay(R"j(["^_", ["i", "f"], ["i", "i"], ["r", "″"]])j", F);
    EXPECT_NEAR(text_of(both, "i")->pos.x, 10.5f + 0.17f * F + 0.5f * 0.92f * F + 0.02f * F, eps);
}

TEST(MathBigOperator, SumIntegralAndWords) {
    const float F = 21.0f;
    const auto sum = lay(R"j(["L", "∑", null, null])j", F);
    // In display style the sign is set at 1.45 × 21 = 30.45 px. Its extent counts as 0.77 em above
    // and 0.25 em below its own baseline, whatever the glyph's class. Centring that on the axis
    // 6.3 px above the baseline lowers it by 0.26 × 30.45 - 6.3 = 1.617 px.
    EXPECT_NEAR(texts(sum)[0]->block->size, 30.45f, eps);
    EXPECT_NEAR(baseline_of(*texts(sum)[0]), 1.617f, eps);
    EXPECT_NEAR(sum.ascent, 21.8295f, eps);
    EXPECT_NEAR(sum.descent, 9.2295f, eps);

    // Display: limits centred above and below.
    const auto limits = lay(R"j(["L", "∑", ["i", "i"], ["i", "n"]])j", F);
    const float op_w = 0.5f * 30.45f;
    const float lim_w = 0.5f * 14.91f;
    // The narrower limit is centred over the operator: (15.225 - 7.455) / 2 = 3.885 px.
    EXPECT_NEAR(text_of(limits, "i")->pos.x, (op_w - lim_w) / 2.0f, eps);
    // Downwards from the baseline: the operator's descent, a gap of 0.12 em, then the limit's own
    // ascent, 19.80 px in all. The upper limit mirrors this with the operator's ascent and the
    // limit's descent.
    EXPECT_NEAR(baseline_of(*text_of(limits, "i")), 0.12f * F + 9.2295f + 0.54f * 14.91f, eps);
    EXPECT_NEAR(baseline_of(*text_of(limits, "n")), -(21.8295f + 0.12f * F + 0.02f * 14.91f), eps);
    EXPECT_NEAR(limits.width, op_w + 0.1f * F, eps);

    // Outside display style at 15.5: 17.05 pixels, limits at the side.
    const auto side = lay(R"j(["L", "∑", ["i", "i"], ["i", "n"]])j", 15.5f, false);
    // The sign grows by only 1.1 here, 1.1 × 15.5 = 17.05, and its limits are placed like scripts,
    // after a kern of 0.04 em.
    EXPECT_NEAR(text_of(side, "∑")->block->size, 17.05f, eps);
    EXPECT_NEAR(text_of(side, "n")->pos.x, 0.5f * 17.05f + 0.04f * 15.5f, eps);

    // Integral: limits at its side, the lower one tucked 0.18 em under it.
    const auto integral = lay(R"j(["L", "∫", ["n", "0"], ["n", "1"]])j", F);
    EXPECT_NEAR(text_of(integral, "∫")->block->size, 1.75f * F, eps);
    // Even in display style an integral keeps its limits at the side. The sign is 18.375 px wide,
    // so the lower limit starts at 14.595 px and the upper one at the full width.
    EXPECT_NEAR(text_of(integral, "0")->pos.x, 0.5f * 1.75f * F - 0.18f * F, eps);
    EXPECT_NEAR(text_of(integral, "1")->pos.x, 0.5f * 1.75f * F, eps);

    // An operator word stays at the text size with its limit centred below.
    const auto word = lay(R"j(["L", "min", ["i", "x"], null])j", F);
    EXPECT_NEAR(text_of(word, "min")->block->size, F, eps);
    // A word is not moved to the axis as a sign is; it stays on the text baseline.
    EXPECT_NEAR(baseline_of(*text_of(word, "min")), 0.0f, eps);
    EXPECT_NEAR(text_of(word, "x")->pos.x, (1.5f * F - lim_w) / 2.0f, eps);
    EXPECT_NEAR(baseline_of(*text_of(word, "x")), 0.02f * F + 0.12f * F + 0.54f * 14.91f, eps);
}

TEST(MathBigOperator, ScriptsOnAnOperatorBecomeItsLimits) {
    const auto box = lay(R"j(["_", ["L", "∑", ["i", "X"], null], ["i", "i"]])j", 21.0f);
    // The operator's own lower limit is replaced, not joined, by the subscript: X disappears and i
    // takes its place below.
    EXPECT_EQ(text_of(box, "X"), nullptr);
    ASSERT_NE(text_of(box, "i"), nullptr);
    EXPECT_GT(baseline_of(*text_of(box, "i")), 0.0f);
}

TEST(MathAccent, ShapesAndPlacement) {
    const float F = 21.0f;
    const auto hat = lay(R"j(["a", "hat", ["i", "x"]])j", F);
    ASSERT_EQ(lines(hat).size(), 1u);
    const auto& pts = lines(hat)[0]->points;
    ASSERT_EQ(pts.size(), 3u);
    // Point 1 is the tip: half the letter's width plus a slant of 0.08 em, 5.25 + 1.68 = 6.93 px.
    EXPECT_NEAR(pts[1].x, 10.5f / 2.0f + 0.08f * F, eps); // skewed over the italic letter
    EXPECT_NEAR(pts[0].y, -(0.54f * F + 0.1f * F), eps);
    // From the baseline up: letter 11.34, gap 2.1, mark 4.62, so 18.06 px. The width stays that of
    // the letter.
    EXPECT_NEAR(hat.ascent, 0.54f * F + 0.1f * F + 0.22f * F, eps);
    EXPECT_NEAR(hat.width, 10.5f, eps);
    EXPECT_FALSE(hat.single_italic);

    const auto wide = lay(R"j(["a", "hat", ["n", "abcdefghijklmnopqrstuvwxyz"]])j", F);
    const auto& wp = lines(wide)[0]->points;
    // The mark grows with its base only up to 4 em: the 26 letters are 273 px wide, the hat 84.
    EXPECT_NEAR(wp[2].x - wp[0].x, 4.0f * F, eps);
    const auto narrow = lay(R"j(["a", "hat", ["n", ""]])j", F);
    const auto& np = lines(narrow)[0]->points;
    // Over an empty base it keeps a least width of 0.36 em, 7.56 px.
    EXPECT_NEAR(np[2].x - np[0].x, 0.36f * F, eps);

    struct Case {
        const char* name;
        std::size_t lines, rects, dots, rings, wave_points;
    };
    // An unknown accent name is drawn as the tilde's wave of 13 points instead of failing.
    const Case cases[] = {
        {"hat", 1, 0, 0, 0, 0},  {"bar", 0, 1, 0, 0, 0},  {"vec", 2, 0, 0, 0, 0},    {"dot", 0, 0, 1, 0, 0},
        {"ddot", 0, 0, 2, 0, 0}, {"ring", 0, 0, 0, 1, 0}, {"tilde", 1, 0, 0, 0, 13}, {"whatever", 1, 0, 0, 0, 13},
    };
    for (const auto& c : cases) {
        const auto box = math::layout_accent(c.name, parse(R"j(["n", "v"])j"), ctx, math::MathStyle{F, F, true});
        std::size_t l = 0, r = 0, d = 0, g = 0;
        for (const auto& item : box.items) {
            // Each test adds 0 or 1, so these are counts by item kind. The base letter is a text
            // item and falls in none of them.
            l += std::holds_alternative<math::LineItem>(item);
            r += std::holds_alternative<math::RectItem>(item);
            d += std::holds_alternative<math::DotItem>(item);
            g += std::holds_alternative<math::RingItem>(item);
        }
        EXPECT_EQ(l, c.lines) << c.name;
        EXPECT_EQ(r, c.rects) << c.name;
        EXPECT_EQ(d, c.dots) << c.name;
        EXPECT_EQ(g, c.rings) << c.name;
        if (c.wave_points) {
            EXPECT_EQ(lines(box)[0]->points.size(), c.wave_points) << c.name;
        }
    }
}

TEST(MathRadical, SignGeometry) {
    const float F = 21.0f;
    const auto box = lay(R"j(["q", ["i", "x"]])j", F);
    ASSERT_EQ(lines(box).size(), 1u);
    const auto& sign = *lines(box)[0];
    ASSERT_EQ(sign.points.size(), 5u);
    // All of these are shares of the 21 px size. The bar lies at 0.7 em, the letter's 0.54 em
    // ascent plus 0.16; the sign reaches 0.06 em below the baseline; the body starts at 0.67 em,
    // and the sign adds 0.78 em to the width.
    EXPECT_NEAR(sign.points[0].x, 0.0f, eps);
    EXPECT_NEAR(sign.points[3].y, -14.7f, eps);
    EXPECT_NEAR(sign.points[2].y, 1.26f, eps);
    EXPECT_NEAR(sign.stroke, 1.26f, eps);
    EXPECT_NEAR(text_of(box, "x")->pos.x, 14.07f, eps);
    // The bar's height plus 0.06 em of room above it: 14.7 + 1.26.
    EXPECT_NEAR(box.ascent, 15.96f, eps);
    EXPECT_NEAR(box.descent, 1.26f, eps);
    EXPECT_NEAR(box.width, 10.5f + 16.38f, eps);

    // An index no wider than 0.217 em leaves the sign in place.
    const auto narrow = lay(R"j(["q", ["i", "x"], ["n", ""]])j", F);
    EXPECT_NEAR(lines(narrow)[0]->points[0].x, 0.0f, eps);
    const auto cube = lay(R"j(["q", ["i", "x"], ["n", "3"]])j", F);
    // An index is two script steps down: 0.71 × 0.71 × 21.
    EXPECT_NEAR(text_of(cube, "3")->block->size, 10.5861f, eps);
    // A wider index moves the sign right by its width less 0.217 em.
    const auto wide = lay(R"j(["q", ["i", "x"], ["n", "123"]])j", F);
    // The index is 15.88 px wide and 4.56 px of it fit over the sign's left part, so the sign
    // starts at 11.32 px. The body moves with it.
    EXPECT_NEAR(lines(wide)[0]->points[0].x, 1.5f * 10.5861f - 0.35f * 0.62f * F, eps);
}

TEST(MathFence, GlyphsForShortBodiesStrokesForTallOnes) {
    const float F = 21.0f;
    const auto shortf = lay(R"j(["d", "(", ")", ["i", "x"]])j", F);
    ASSERT_NE(text_of(shortf, "("), nullptr);
    ASSERT_NE(text_of(shortf, ")"), nullptr);
    // Glyph fences leave 0.04 em on each side of the body.
    EXPECT_NEAR(text_of(shortf, "x")->pos.x, 10.5f + 0.04f * F, eps);
    EXPECT_NEAR(shortf.width, 3 * 10.5f + 0.08f * F, eps);

    const auto tall = lay(R"j(["d", "(", ")", ["f", ["n", "1"], ["i", "k"]]])j", F);
    // The fraction is about 39.8 px high, too tall for a glyph at the text size, so each bracket
    // becomes a stroked curve reaching 0.08 em past the body at both ends.
    ASSERT_EQ(lines(tall).size(), 2u);
    const auto& arc = *lines(tall)[0];
    ASSERT_EQ(arc.points.size(), 17u);
    EXPECT_NEAR(arc.points.front().y, -(26.1975f + 0.08f * F), eps);
    EXPECT_NEAR(arc.points.back().y, 13.5975f + 0.08f * F, eps);
    // A drawn bracket is 0.45 em wide, 9.45 px. The curve starts at 0.7 of that and bulges to 0.25
    // at its middle, point 8 of 17.
    EXPECT_NEAR(arc.points.front().x, 0.7f * 0.45f * F, eps);
    EXPECT_NEAR(arc.points[8].x, 0.25f * 0.45f * F, eps);
    // The numerator sits 0.12 em inside the fraction; taking that off gives the body's start, the
    // bracket's width plus a 0.1 em gap.
    EXPECT_NEAR(text_of(tall, "1")->pos.x - 0.12f * F, 0.45f * F + 0.1f * F, eps);

    const auto no_left = lay(R"j(["d", "", "|", ["i", "x"]])j", F);
    // An absent delimiter still takes 0.05 em, so the body starts at 1.89 px and not at 0.
    EXPECT_NEAR(text_of(no_left, "x")->pos.x, 0.05f * F + 0.04f * F, eps);

    // A tall fence with an unknown delimiter sets the glyph at the text size.
    const auto slash = lay(R"j(["d", "/", "", ["f", ["n", "1"], ["i", "k"]]])j", F);
    ASSERT_NE(text_of(slash, "/"), nullptr);
    EXPECT_NEAR(text_of(slash, "/")->block->size, F, eps);
}

TEST(MathFence, DrawnDelimiterShapes) {
    const auto paren = math::draw_delimiter(ctx, "(", 10.0f, 5.0f, 10.0f);
    // The arguments after the text are ascent, descent and size: 0.45 × 10 = 4.5 px. The extents
    // asked for come back unchanged.
    EXPECT_NEAR(paren.width, 4.5f, eps);
    EXPECT_NEAR(lines(paren)[0]->stroke, 1.3f, eps);
    EXPECT_EQ(paren.ascent, 10.0f);
    EXPECT_EQ(paren.descent, 5.0f);

    struct Case {
        const char* text;
        std::vector<math::Point> points; // in units of w, y: -1 top, 0 mid, 1 bottom
    };
    const float w = 4.5f;
    // Turns the table's units into pixels: the sign of y picks the top at -10, the bottom at 5 or
    // the middle, (-10 + 5) / 2 = -2.5.
    auto pt = [&](float x, float y) { return math::Point{x * w, y < 0 ? -10.0f : y > 0 ? 5.0f : -2.5f}; };
    const Case cases[] = {
        {"[", {pt(0.8f, -1), pt(0.35f, -1), pt(0.35f, 1), pt(0.8f, 1)}},
        {"]", {pt(0.2f, -1), pt(0.65f, -1), pt(0.65f, 1), pt(0.2f, 1)}},
        {"⌈", {pt(0.8f, -1), pt(0.35f, -1), pt(0.35f, 1)}},
        {"⌊", {pt(0.35f, -1), pt(0.35f, 1), pt(0.8f, 1)}},
        {"⌉", {pt(0.2f, -1), pt(0.65f, -1), pt(0.65f, 1)}},
        {"⌋", {pt(0.65f, -1), pt(0.65f, 1), pt(0.2f, 1)}},
        {"⟨", {pt(0.8f, -1), pt(0.25f, 0), pt(0.8f, 1)}},
        {"⟩", {pt(0.2f, -1), pt(0.75f, 0), pt(0.2f, 1)}},
        {"|", {pt(0.5f, -1), pt(0.5f, 1)}},
    };
    for (const auto& c : cases) {
        const auto box = math::draw_delimiter(ctx, c.text, 10.0f, 5.0f, 10.0f);
        ASSERT_EQ(lines(box).size(), 1u) << c.text;
        const auto& got = lines(box)[0]->points;
        ASSERT_EQ(got.size(), c.points.size()) << c.text;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.points[i].x, eps) << c.text << " point " << i;
            EXPECT_NEAR(got[i].y, c.points[i].y, eps) << c.text << " point " << i;
        }
    }
    EXPECT_EQ(lines(math::draw_delimiter(ctx, "‖", 10.0f, 5.0f, 10.0f)).size(), 2u);

    // Equal ascent and descent put the middle at y = 0. Of the 49 points, 24 is the tip, at 0.08
    // of the width, and 12 lies halfway along the upper half, on the stem at 0.45.
    const auto brace = math::draw_delimiter(ctx, "{", 10.0f, 10.0f, 10.0f);
    const auto& bp = lines(brace)[0]->points;
    ASSERT_EQ(bp.size(), 49u);
    EXPECT_NEAR(bp.front().x, 0.82f * w, eps);
    EXPECT_NEAR(bp[24].x, 0.08f * w, eps);
    EXPECT_NEAR(bp[12].x, 0.45f * w, eps);
    const auto rbrace = math::draw_delimiter(ctx, "}", 10.0f, 10.0f, 10.0f);
    // The closing brace mirrors the opening one: 1 - 0.08 = 0.92.
    EXPECT_NEAR(lines(rbrace)[0]->points[24].x, 0.92f * w, eps);

    // A delimiter without a drawn shape falls back to its glyph, so the result has a text item and
    // no strokes.
    const auto other = math::draw_delimiter(ctx, "/", 10.0f, 5.0f, 10.0f);
    EXPECT_TRUE(lines(other).empty());
    EXPECT_NE(text_of(other, "/"), nullptr);
}

TEST(MathMatrix, TwoByTwoCentred) {
    const float F = 21.0f;
    const auto box = lay(R"j(["m", [[["n", "1"], ["n", "2"]], [["n", "3"], ["n", "4"]]], "(", ")"])j", F);
    // The content starts after the drawn bracket and 0.18 em of padding, at 13.23 px; columns are
    // 0.8 em apart.
    const float x0 = 0.45f * F + 0.18f * F;
    EXPECT_NEAR(text_of(box, "1")->pos.x, x0, eps);
    EXPECT_NEAR(text_of(box, "2")->pos.x, x0 + 10.5f + 0.8f * F, eps);
    EXPECT_NEAR(baseline_of(*text_of(box, "1")), -13.44f, eps);
    // The two baselines lie 25.62 px, or 1.22 em, apart.
    EXPECT_NEAR(baseline_of(*text_of(box, "3")), 12.18f, eps);
    EXPECT_NEAR(box.width, 2 * (0.45f * F + 0.18f * F) + 21.0f + 0.8f * F, eps);
    ASSERT_EQ(lines(box).size(), 2u);
    // The top row reaches 13.44 + 15.54 = 28.98 px up, and the brackets go 0.06 em beyond it,
    // which also sets the box's ascent.
    EXPECT_NEAR(lines(box)[0]->points.front().y, -(28.98f + 0.06f * F), eps);
    EXPECT_NEAR(box.ascent, 28.98f + 0.06f * F, eps);
}

TEST(MathMatrix, AlignmentsAndRaggedRows) {
    const float F = 10.0f;
    // "rl": right, one em, left, no space, right, one em, left.
    const auto rl = lay(R"j(["m", [[["n", "1"], ["n", "22"], ["n", "3"], ["n", "4"]],
                                  [["n", "11"], ["n", "2"], ["n", "33"], ["n", "4"]]], "", "", "rl"])j",
                        F);
    // The first column is as wide as "11", 10 px, so the right-aligned "1" starts at 5. The
    // two-letter pattern repeats for columns three and four.
    EXPECT_NEAR(text_of(rl, "1")->pos.x, 5.0f, eps);
    EXPECT_NEAR(text_of(rl, "22")->pos.x, 10.0f + F, eps);
    EXPECT_NEAR(text_of(rl, "3")->pos.x, 10.0f + F + 10.0f + 5.0f, eps);
    // Columns of 10, 10, 10 and 5 px plus two gaps of one em. Absent delimiters add no padding in
    // a matrix.
    EXPECT_NEAR(rl.width, 35.0f + 2 * F, eps);

    const auto l = lay(R"j(["m", [[["n", "1"], ["n", "2"]], [["n", "111"]]], "", "", "l"])j", F);
    EXPECT_NEAR(text_of(l, "1")->pos.x, 0.0f, eps);
    // The longest row sets the number of columns; the second row simply has no cell here. Column
    // one is as wide as "111", 15 px, and one em follows.
    EXPECT_NEAR(text_of(l, "2")->pos.x, 15.0f + F, eps);
    EXPECT_NEAR(l.width, 15.0f + F + 5.0f, eps);

    const auto c = lay(R"j(["m", [[["n", "1"]], [["n", "111"], ["n", "2"]]], "[", "]"])j", F);
    // Without an alignment argument cells are centred: "1" in a 15 px column is inset by 5.
    EXPECT_NEAR(text_of(c, "1")->pos.x, 0.45f * F + 0.18f * F + 5.0f, eps);

    const auto empty = lay(R"j(["m", [], "(", ")"])j", F);
    // With no rows the brackets still stand, centred 0.3 em above the baseline with 0.06 em each
    // way.
    EXPECT_NEAR(empty.ascent, 0.3f * F + 0.06f * F, eps);
    EXPECT_NEAR(empty.width, 2 * (0.45f * F + 0.18f * F), eps);
    const auto bare = lay(R"j(["m", [], "", ""])j", F);
    // Without delimiters nothing is left but that 0.3 em height, 3 px, and no width.
    EXPECT_EQ(bare.width, 0.0f);
    EXPECT_NEAR(bare.ascent, 3.0f, eps);
}

} // namespace
