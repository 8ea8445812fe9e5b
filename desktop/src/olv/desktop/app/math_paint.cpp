/*
 * Lays out formulas with the window's fonts and turns the resulting items into ImGui draw calls. A
 * typeset formula is fitted to the available width, gets its rectangle reserved as a dummy item,
 * and is then painted relative to its baseline under a clip rectangle. Measuring and drawing look
 * fonts up by the same family name and size, so the widths used in layout match what appears. An
 * equation without a usable tree takes a separate route that wraps its stored text parts itself.
 * Nothing is kept between calls; the results depend on the current ImGui window and its cursor.
 */
#include "olv/desktop/app/math_paint.hpp"

#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/layout.hpp"
#include "olv/desktop/app/style.hpp"

#include <algorithm>
#include <cfloat>

namespace math {

namespace {

ImU32 im_colour(Rgba c) { return IM_COL32(c.r, c.g, c.b, c.a); }

// Reserves the box's rectangle (at most `fit_width` wide, the box's height
// plus a margin above and below) and paints the box into it, clipped two
// pixels beyond it.
void reserve_and_paint(const MathBox& box, float margin, float fit_width, ImU32 colour) {
    // Read before Dummy, which moves the cursor on; the painting below needs the old position.
    const ImVec2 top_left = ImGui::GetCursorScreenPos();
    // With ascent 12, descent 4 and margin 2 the height is 20. A box wider than `fit_width`
    // reserves only `fit_width`, and the clip cuts off the rest.
    const ImVec2 size(std::min(box.width, fit_width), box.ascent + box.descent + 2.0f * margin);
    ImGui::Dummy(size);
    // The space is already taken at this point, so a formula scrolled out of view keeps the page
    // height unchanged and only skips the drawing.
    if (!ImGui::IsItemVisible()) return;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const float grow = app::pt(2.0f);
    // The final `true` intersects with the current clip rectangle, so the two extra pixels cannot
    // spill out of a scroll area.
    painter->PushClipRect(ImVec2(top_left.x - grow, top_left.y - grow),
                          ImVec2(top_left.x + size.x + grow, top_left.y + size.y + grow), true);
    // Item positions count from the baseline, which lies one ascent below the top margin.
    paint_box(painter, ImVec2(top_left.x, top_left.y + margin + box.ascent), box.items, colour);
    painter->PopClipRect();
}

// The equation's stored text parts: exponents raised and indices lowered
// in a smaller size, wrapped at the region's width.
void plain_equation(const std::vector<data::EqRun>& runs, ImU32 colour) {
    const app::SizedFont large = app::sized_font(app::Family::Proportional, app::pt(20.0f));
    const app::SizedFont small = app::sized_font(app::Family::Proportional, app::pt(13.2f));
    if (!large.font || !small.font) return;
    const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    // `text` views the caller's runs and `font` points at the two locals above, so pieces must not
    // outlive this call.
    struct Piece {
        std::string_view text;
        const app::SizedFont* font;
        int style;
        int line;
        float x;
    };
    // Pieces are placed first and painted later, because the line count must be known before the
    // space is reserved.
    std::vector<Piece> pieces;
    int line = 0;
    float x = 0.0f;
    for (const data::EqRun& run : runs) {
        const app::SizedFont* font = run.style == 1 || run.style == 2 ? &small : &large;
        std::string_view rest = run.text;
        while (!rest.empty()) {
            // A word with the spaces after it.
            std::size_t end = rest.find(' ');
            // For "a  b" this moves `end` from 1 to 3, giving the word "a  ". When only spaces
            // follow, the next line takes the rest; `end` is at least 1 either way, so the loop
            // ends.
            end = end == std::string_view::npos ? rest.size() : rest.find_first_not_of(' ', end);
            if (end == std::string_view::npos) end = rest.size();
            const std::string_view word = rest.substr(0, end);
            rest.remove_prefix(end);
            const float w =
                font->font->CalcTextSizeA(font->draw_size, FLT_MAX, 0.0f, word.data(), word.data() + word.size()).x;
            // At width 100, a word 30 wide at x 80 would reach 110 and moves down. The test `x >
            // 0` leaves an overlong word at the start of its line instead of adding an empty line
            // before it.
            if (x > 0.0f && x + w > width) {
                ++line;
                x = 0.0f;
            }
            pieces.push_back({word, font, run.style, line, x});
            x += w;
        }
    }
    const float line_height = large.draw_size;
    const ImVec2 top_left = ImGui::GetCursorScreenPos();
    // `line` counts from zero, so even an empty equation reserves one line.
    ImGui::Dummy(ImVec2(width, line_height * static_cast<float>(line + 1)));
    if (!ImGui::IsItemVisible()) return;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    for (const Piece& piece : pieces) {
        const float top = top_left.y + line_height * static_cast<float>(piece.line);
        // With draw sizes 20 and 13.2, style 1 sits at the line's top and style 2 is 6.8 lower.
        // Large pieces are as tall as the line, so centring moves them by zero.
        float y = top + (line_height - piece.font->draw_size) / 2.0f; // centred
        if (piece.style == 1) y = top;
        else if (piece.style == 2) y = top + line_height - piece.font->draw_size;
        painter->AddText(piece.font->font, piece.font->draw_size, ImVec2(top_left.x + piece.x, y), colour,
                         piece.text.data(), piece.text.data() + piece.text.size());
    }
}

} // namespace

// Red is taken from the lowest byte and alpha from the highest, the order IM_COL32 packs by
// default: 0xFF0000FF becomes r 255, g 0, b 0, a 255.
Rgba rgba_of(ImU32 colour) {
    return Rgba{static_cast<std::uint8_t>(colour & 0xff), static_cast<std::uint8_t>((colour >> 8) & 0xff),
                static_cast<std::uint8_t>((colour >> 16) & 0xff), static_cast<std::uint8_t>((colour >> 24) & 0xff)};
}

TextBlockPtr GuiFonts::layout_text(std::string_view text, std::string_view family, float size, Rgba color) const {
    // An unknown family falls back to Proportional, as in `paint_box`; the two fallbacks must
    // agree or drawn text would not fit its measured width.
    const app::SizedFont sized = app::sized_font(app::family_named(family).value_or(app::Family::Proportional), size);
    if (!sized.font) return FixedMetricFonts().layout_text(text, family, size, color);
    auto block = std::make_shared<TextBlock>();
    block->text = std::string(text);
    block->family = std::string(family);
    block->size = size;
    block->color = color;
    if (!text.empty()) {
        block->right =
            sized.font->CalcTextSizeA(sized.draw_size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
        // Ascent belongs to the font's baked size and is scaled to the drawn one: 15 at a FontSize
        // of 20, drawn at 10, gives 7.5.
        block->first_baseline = sized.font->Ascent * sized.draw_size / sized.font->FontSize;
    }
    return block;
}

MathBox layout_with_fonts(const MathNode& node, float size, ImU32 colour) {
    const GuiFonts fonts;
    return layout_display(fonts, node, size, rgba_of(colour));
}

void paint_box(ImDrawList* painter, ImVec2 origin, const std::vector<MathItem>& items, ImU32 colour) {
    const bool invisible = ((colour >> IM_COL32_A_SHIFT) & 0xff) == 0;
    auto at = [&](Point p) { return ImVec2(origin.x + p.x, origin.y + p.y); };
    for (const MathItem& item : items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            const TextBlock& block = *text->block;
            const app::SizedFont sized =
                app::sized_font(app::family_named(block.family).value_or(app::Family::Proportional), block.size);
            if (!sized.font || block.text.empty()) continue;
            // AddText places the top left corner of the text, so `pos` is that corner and not the
            // baseline.
            painter->AddText(sized.font, sized.draw_size, at(text->pos), im_colour(block.color), block.text.data(),
                             block.text.data() + block.text.size());
        } else if (const auto* rect = std::get_if<RectItem>(&item)) {
            painter->AddRectFilled(at(rect->min), at(rect->max), colour);
        } else if (const auto* line = std::get_if<LineItem>(&item)) {
            // Skipped before the point vector is built: a line needs some width, some alpha and at
            // least two points to show.
            if (line->stroke <= 0.0f || invisible || line->points.size() < 2) continue;
            std::vector<ImVec2> points;
            points.reserve(line->points.size());
            for (const Point& p : line->points) points.push_back(at(p));
            painter->AddPolyline(points.data(), static_cast<int>(points.size()), colour, ImDrawFlags_None,
                                 line->stroke);
        } else if (const auto* dot = std::get_if<DotItem>(&item)) {
            painter->AddCircleFilled(at(dot->centre), dot->radius, colour);
        } else if (const auto* ring = std::get_if<RingItem>(&item)) {
            // Zero segments lets ImGui choose the count from the radius.
            painter->AddCircle(at(ring->centre), ring->radius, colour, 0, ring->stroke);
        }
    }
}

void paint_formula(const data::CapData& cap, const app::Palette& palette) {
    const ImU32 colour = palette.text;
    // The tree is checked before any layout sees it; a missing or rejected one falls back to the
    // text parts.
    if (!cap.math || !check_node(*cap.math)) {
        plain_equation(cap.eq, colour);
        return;
    }
    const float available = ImGui::GetContentRegionAvail().x;
    // Fitting gets the true width, while the reserved width may grow to the minimum, so a very
    // narrow region can be exceeded.
    const float fit_width = std::max(available, app::pt(min_fit_width));
    const GuiFonts fonts;
    for (const FittedLine& line : fit_equation(fonts, *cap.math, available, rgba_of(colour), app::ui_scale()))
        reserve_and_paint(line.box, app::pt(2.0f), fit_width, colour);
}

void condition_line(ImU32 formula_colour, ImU32 bullet_colour, const MathNode* tree, std::string_view text) {
    {
        // The inner scope ends the bullet's colour before the condition is drawn.
        app::StyleColor bullet(ImGuiCol_Text, bullet_colour);
        ImGui::TextUnformatted("\xE2\x80\xA2"); // •
    }
    ImGui::SameLine();
    if (!tree) {
        app::wrapped(text);
        return;
    }
    // Measured after SameLine, so the bullet's width is already taken off.
    const float available = ImGui::GetContentRegionAvail().x;
    const float fit_width = std::max(available, app::pt(min_fit_width));
    const GuiFonts fonts;
    const MathBox box = fit_condition(fonts, *tree, available, rgba_of(formula_colour), app::ui_scale());
    reserve_and_paint(box, app::pt(1.0f), fit_width, formula_colour);
}

} // namespace math
