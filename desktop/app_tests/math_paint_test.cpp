// Formulas with the window's own fonts: text runs measured from the DejaVu
// faces, and every stored equation and condition fitted and painted.
#include "drawn_text.hpp"
#include "headless.hpp"
#include "olv/desktop/app/math_paint.hpp"
#include "olv/desktop/app/guards.hpp"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

TEST(GuiFonts, TextRunsTakeWidthAndBaselineFromTheFonts) {
    headless::Frames frames;
    const math::GuiFonts fonts;
    // A serif "x" advances 1155/2048 em; the first baseline lies the font's
    // ascent (1901/2048 em) below the block's top.
    const auto x = fonts.layout_text("x", "math", 21.0f, {});
    EXPECT_NEAR(x->right - x->left, 11.843f, 0.001f);
    ASSERT_TRUE(x->first_baseline.has_value());
    EXPECT_NEAR(*x->first_baseline, 1901.0f / 2048.0f * 21.0f, 0.6f);
    // Italic, bold and prose come from their own faces: an italic "x" has
    // the serif advance, a bold one 1221/2048 em, prose is Sans (1212).
    EXPECT_NEAR(fonts.layout_text("x", "math-bf", 21.0f, {})->right, 1221.0f / 2048.0f * 21.0f, 0.005f);
    EXPECT_NEAR(fonts.layout_text("x", "prose", 21.0f, {})->right, 1212.0f / 2048.0f * 21.0f, 0.005f);
    EXPECT_FALSE(fonts.layout_text("", "math-it", 21.0f, {})->first_baseline.has_value());
}

const data::CapData& capability(std::string_view key) {
    const data::ModelDoc& doc = data::model_doc(0);
    return doc.caps.at(std::string(key));
}

TEST(GuiFonts, TheAbsorberEquationHasItsRealWidth) {
    headless::Frames frames;
    const data::CapData& cap = capability("chemeng_absorber_transfer_units");
    ASSERT_TRUE(cap.math);
    const math::MathBox box = math::layout_with_fonts(*cap.math, 21.0f, IM_COL32_WHITE);
    EXPECT_NEAR(box.width, 487.5f, 0.5f);
}

TEST(PaintFormula, EveryStoredEquationFitsOrShrinksToItsFloor) {
    headless::Frames frames;
    const math::GuiFonts fonts;
    std::size_t equations = 0, broken = 0, shrunk = 0;
    for (const auto& [key, cap] : data::model_doc(0).caps) {
        if (!cap.math) continue;
        ++equations;
        ASSERT_TRUE(math::check_node(*cap.math)) << key;
        for (const float available : {1200.0f, 420.0f, 240.0f}) {
            const auto lines = math::fit_equation(fonts, *cap.math, available, {});
            ASSERT_FALSE(lines.empty()) << key;
            broken += lines.size() > 1;
            for (const math::FittedLine& line : lines) {
                EXPECT_GT(line.box.width, 0.0f) << key;
                EXPECT_LE(line.size, 21.0f) << key;
                EXPECT_GE(line.size, 21.0f * 0.7f - 0.001f) << key;
                // A line wider than the region is one shrunk as far as it may go.
                if (line.box.width > available + 0.01f) {
                    ++shrunk;
                    EXPECT_NEAR(line.size, 21.0f * 0.7f, 0.001f) << key << " at " << available;
                }
            }
        }
    }
    EXPECT_EQ(equations, 91u);
    // Wide equations exist: some break at 420, and at 240 some still shrink.
    EXPECT_GT(broken, 0u);
    EXPECT_GT(shrunk, 0u);
}

// The glyphs the current window has drawn since `from` (a vertex index of
// its draw list).
std::size_t glyphs_since(int from) {
    const ImDrawList& list = *ImGui::GetWindowDrawList();
    ImDrawList tail(list._Data);
    tail.VtxBuffer.resize(list.VtxBuffer.Size - from);
    for (int i = from; i < list.VtxBuffer.Size; ++i) tail.VtxBuffer[i - from] = list.VtxBuffer[i];
    return drawn::glyphs(tail).size();
}

TEST(PaintFormula, PaintsEveryEquationAndConditionInAFrame) {
    // Each capability in a frame of its own, at three widths: its equation
    // and every one of its conditions put glyphs on the screen (a condition
    // more than its bullet).
    headless::Frames frames;
    const app::Palette palette = app::Palette::of(true);
    std::size_t painted = 0, conditions = 0;
    for (const float width : {900.0f, 300.0f, 60.0f}) {
        for (const auto& [key, cap] : data::model_doc(0).caps) {
            ImGui::NewFrame();
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(width, 4000.0f));
            {
                app::Window window("formulas");
                int from = ImGui::GetWindowDrawList()->VtxBuffer.Size;
                math::paint_formula(cap, palette);
                const std::size_t equation = glyphs_since(from);
                EXPECT_GT(equation, 0u) << key << " at " << width;
                painted += equation > 0;
                for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
                    const math::MathNode* tree = nullptr;
                    if (i < cap.cond_math.size() && cap.cond_math[i] && math::check_node(*cap.cond_math[i]))
                        tree = &*cap.cond_math[i];
                    from = ImGui::GetWindowDrawList()->VtxBuffer.Size;
                    math::condition_line(palette.text, palette.accent, tree, cap.conditions[i]);
                    EXPECT_GT(glyphs_since(from), 1u) << key << " condition " << i << " at " << width;
                    ++conditions;
                }
            }
            ImGui::Render();
        }
    }
    EXPECT_EQ(painted, 3u * 91u);
    EXPECT_GT(conditions, 3u * 91u);
}

TEST(PaintFormula, WithoutATreeTheStoredTextIsShown) {
    headless::Frames frames;
    data::CapData cap;
    cap.eq = {{"E = m c", 0}, {"2", 1}, {"i", 2}};
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(400.0f, 300.0f));
    float height = 0.0f;
    std::vector<drawn::Glyph> glyphs;
    {
        app::Window window("plain");
        const float top = ImGui::GetCursorPosY();
        const int from = ImGui::GetWindowDrawList()->VtxBuffer.Size;
        math::paint_formula(cap, app::Palette::of(false));
        height = ImGui::GetCursorPosY() - top - ImGui::GetStyle().ItemSpacing.y;
        ImDrawList tail(ImGui::GetWindowDrawList()->_Data);
        const ImVector<ImDrawVert>& all = ImGui::GetWindowDrawList()->VtxBuffer;
        for (int i = from; i < all.Size; ++i) tail.VtxBuffer.push_back(all[i]);
        glyphs = drawn::glyphs(tail);
    }
    ImGui::Render();
    // One line at the 20-point size (the cursor moves in whole pixels).
    EXPECT_NEAR(height, 20.0f * 2384.0f / 2048.0f, 1.0f);
    // The text as stored, in order: E = m c, the exponent 2 and the index i.
    std::string text;
    for (const drawn::Glyph& glyph : glyphs) text += static_cast<char>(glyph.code);
    ASSERT_EQ(text, "E=mc2i");
    const drawn::Glyph& c = glyphs[3];
    const drawn::Glyph& two = glyphs[4];
    const drawn::Glyph& i = glyphs[5];
    // The exponent sits higher than the base line and the index lower, both
    // smaller, and after the "c".
    EXPECT_LT(two.max.y, c.max.y - 2.0f);
    EXPECT_GT(i.max.y, c.max.y + 0.5f);
    EXPECT_LT(two.max.y - two.min.y, glyphs[0].max.y - glyphs[0].min.y);
    EXPECT_GT(two.min.x, c.max.x - 0.5f);
    EXPECT_GT(i.min.x, two.max.x - 0.5f);
}

} // namespace
