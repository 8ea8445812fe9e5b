// Stand-in painting of equations and conditions as their text runs, until
// formulas are typeset with the fonts' own metrics.
#include "capability_page.hpp"
#include "guards.hpp"
#include "layout.hpp"
#include "style.hpp"

namespace app {

void paint_equation(const data::CapData& cap, const Palette& palette) {
    WrapRow row;
    for (const data::EqRun& run : cap.eq) {
        FontScope font(Family::Math, run.style == 0 ? 21.0f : 14.0f);
        row.text(run.text, palette.text);
    }
}

void paint_condition(ImU32 text, ImU32 accent, const json::Value* node, std::string_view condition) {
    (void)node;
    WrapRow row;
    row.text("\xE2\x80\xA2 ", accent);
    row.text(condition, text);
}

void italic_text(std::string_view text, ImU32 colour) { wrapped(text, colour); }

} // namespace app
