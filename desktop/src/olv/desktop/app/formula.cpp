// The capability header's equation and conditions, typeset with the window's
// fonts, and the italic question lines.
#include "olv/desktop/app/capability_page.hpp"
#include "olv/desktop/app/math_paint.hpp"
#include "olv/desktop/app/style.hpp"

namespace app {

void paint_equation(const data::CapData& cap, const Palette& palette) { math::paint_formula(cap, palette); }

void paint_condition(ImU32 text, ImU32 accent, const json::Value* node, std::string_view condition) {
    math::condition_line(text, accent, node, condition);
}

void italic_text(std::string_view text, ImU32 colour) { italic_label(colour, text); }

} // namespace app
