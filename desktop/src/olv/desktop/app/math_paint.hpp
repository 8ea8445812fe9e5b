// Formulas in the window: text measured and drawn with the window's own
// fonts, equations and conditions fitted to their region and painted.
// UI thread only, inside a frame of a context whose fonts `install_fonts`
// built.
#pragma once

#include "olv/desktop/data.hpp"
#include "olv/desktop/math.hpp"
#include "olv/desktop/app/palette.hpp"

#include <imgui.h>

#include <string_view>
#include <vector>

namespace math {

// The current GUI context's fonts: widths and first baselines of text runs
// come from the baked DejaVu faces (the families "prose", "math", "math-it",
// "math-bf"). Without installed fonts it measures like `FixedMetricFonts`.
class GuiFonts final : public Fonts {
public:
    TextBlockPtr layout_text(std::string_view text, std::string_view family, float size, Rgba color) const override;
};

Rgba rgba_of(ImU32 colour);

// A tree laid out with the context's fonts in display style at `size`
// pixels, in one colour.
MathBox layout_with_fonts(const MathNode& node, float size, ImU32 colour);

// Adds one shape per item at `origin`: texts in their own colour, shapes in
// `colour`.
void paint_box(ImDrawList* painter, ImVec2 origin, const std::vector<MathItem>& items, ImU32 colour);

// The equation of a capability, typeset and fitted to the region's width
// (broken at its clauses, shrunk), in the palette's text colour; its plain
// text parts when it has no valid formula tree.
void paint_formula(const data::CapData& cap, const app::Palette& palette);

// One condition line: a bullet, then the typeset condition at its own size
// (or its text when there is no tree). `tree` is null when the condition
// has no formula tree that passed `check_node`.
void condition_line(ImU32 formula_colour, ImU32 bullet_colour, const MathNode* tree, std::string_view text);

} // namespace math
