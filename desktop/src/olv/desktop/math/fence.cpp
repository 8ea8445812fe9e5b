// Delimiters that grow with their body, and matrices. Tall delimiters are
// drawn as strokes rather than taken from stretchable glyphs.
#include "olv/desktop/math.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace math {

namespace {

// A straight-stroke delimiter: x in units of the delimiter's width, and
// whether each point lies at the top, the middle or the bottom.
enum class At { Top, Mid, Bottom };
struct StrokePoint {
    float x;
    At at;
};
// `count` says how many of the four slots are used. The rest are zero-filled, which reads as a
// point at the top left, so loops must stop at `count`.
struct StrokeShape {
    std::string_view text;
    StrokePoint points[4];
    int count;
};

// The points of an entry form one connected line in the order given. Closing shapes mirror their
// opening partners, each x becoming 1 - x, as in 0.35 and 0.65. The texts are compared as whole
// strings, so a new delimiter needs only a new entry.
constexpr StrokeShape stroke_shapes[] = {
    {"[", {{0.8f, At::Top}, {0.35f, At::Top}, {0.35f, At::Bottom}, {0.8f, At::Bottom}}, 4},
    {"]", {{0.2f, At::Top}, {0.65f, At::Top}, {0.65f, At::Bottom}, {0.2f, At::Bottom}}, 4},
    {"⌈", {{0.8f, At::Top}, {0.35f, At::Top}, {0.35f, At::Bottom}}, 3},
    {"⌊", {{0.35f, At::Top}, {0.35f, At::Bottom}, {0.8f, At::Bottom}}, 3},
    {"⌉", {{0.2f, At::Top}, {0.65f, At::Top}, {0.65f, At::Bottom}}, 3},
    {"⌋", {{0.65f, At::Top}, {0.65f, At::Bottom}, {0.2f, At::Bottom}}, 3},
    {"⟨", {{0.8f, At::Top}, {0.25f, At::Mid}, {0.8f, At::Bottom}}, 3},
    {"⟩", {{0.2f, At::Top}, {0.75f, At::Mid}, {0.2f, At::Bottom}}, 3},
    {"|", {{0.5f, At::Top}, {0.5f, At::Bottom}}, 2},
};

// Eases from 0 to 1 with zero slope at both ends, so the brace's curves join its straight stem
// without a kink. Expects v from 0 to 1; 0.25 gives about 0.156.
float smoothstep(float v) { return v * v * (3.0f - 2.0f * v); }

// Sets left, space, body, space, right on the baseline.
MathBox set_between(MathBox&& left, float gap_left, MathBox&& body, float gap_right, MathBox&& right) {
    MathBox box;
    float x = 0.0f;
    // The widths are taken before the boxes are moved away. place() leaves the parent's width
    // alone, so the running x supplies it at the end. A box without items but with a width acts as
    // plain space.
    const float lw = left.width, bw = body.width, rw = right.width;
    place(box, std::move(left), x, 0.0f);
    x += lw + gap_left;
    place(box, std::move(body), x, 0.0f);
    x += bw + gap_right;
    place(box, std::move(right), x, 0.0f);
    box.width = x + rw;
    box.single_italic = false;
    return box;
}

} // namespace

std::vector<Point> sample_points(float top, float bottom, float width, bool right) {
    std::vector<Point> points;
    points.reserve(17);
    for (int i = 0; i <= 16; ++i) {
        const float y = top + (bottom - top) * static_cast<float>(i) / 16.0f;
        // A half sine wave: no bulge at the ends and 0.45 of the width in the middle. A right
        // parenthesis thus runs from 0.3 of the width out to 0.75 and back, a left one from 0.7 to
        // 0.25.
        const float b = 0.45f * width * static_cast<float>(std::sin(std::numbers::pi * i / 16.0));
        points.push_back({right ? 0.3f * width + b : 0.7f * width - b, y});
    }
    return points;
}

MathBox draw_delimiter(const MathContext& ctx, std::string_view text, float ascent, float descent, float size) {
    const float w = 0.45f * size;
    // Below a size of about 17.3 pixels the stroke stops thinning and stays at 1.3 pixels.
    const float t = std::max(0.075f * size, 1.3f);
    // y grows downwards from the baseline, so the top is negative. An ascent of 20 and a descent
    // of 10 give top -20, bottom 10 and middle -5.
    const float top = -ascent, bottom = descent, H = ascent + descent, mid = (descent - ascent) / 2.0f;
    MathBox box;
    box.width = w;
    box.ascent = ascent;
    box.descent = descent;
    if (text == "(" || text == ")") {
        box.items.push_back(LineItem{sample_points(top, bottom, w, text == ")"), t});
        return box;
    }
    if (text == "‖") {
        box.items.push_back(LineItem{{{0.35f * w, top}, {0.35f * w, bottom}}, t});
        box.items.push_back(LineItem{{{0.65f * w, top}, {0.65f * w, bottom}}, t});
        return box;
    }
    if (text == "{" || text == "}") {
        LineItem brace{{}, t};
        for (int i = 0; i <= 48; ++i) {
            const float y = top + H * static_cast<float>(i) / 48.0f;
            // Distance from the middle, 0 there and 1 at either end. The upper limit absorbs
            // rounding, and a brace without height takes 1 instead of dividing by zero.
            const float u = H > 0.0f ? std::min(std::abs(y - mid) / (H / 2.0f), 1.0f) : 1.0f;
            float f = 0.45f;
            // The stem stands at 0.45 of the width. The outer 18 percent of each half bends to
            // 0.82 and the inner 18 percent to 0.08, which makes the point; the closing brace
            // mirrors these values.
            if (u > 0.82f) f = 0.45f + 0.37f * smoothstep((u - 0.82f) / 0.18f);
            else if (u < 0.18f) f = 0.45f - 0.37f * smoothstep((0.18f - u) / 0.18f);
            brace.points.push_back({text == "{" ? f * w : (1.0f - f) * w, y});
        }
        box.items.push_back(std::move(brace));
        return box;
    }
    for (const auto& shape : stroke_shapes) {
        if (shape.text != text) continue;
        LineItem line{{}, t};
        for (int i = 0; i < shape.count; ++i) {
            const auto& p = shape.points[i];
            const float y = p.at == At::Top ? top : p.at == At::Mid ? mid : bottom;
            line.points.push_back({p.x * w, y});
        }
        box.items.push_back(std::move(line));
        return box;
    }
    // Not drawable: the glyph at the text size, with its own box.
    return text_run(*ctx.fonts, text, "math", size, ctx.color);
}

MathBox layout_fenced(std::string_view left, std::string_view right, MathBox&& body, const MathContext& ctx,
                      float size) {
    const float h = body.ascent + body.descent;
    const bool tall = h > 1.15f * size;
    // The fence covers at least an ordinary text line plus a margin. At size 20, a body of ascent
    // 18 and descent 6 is 24 high, over the limit of 23, so delimiters are drawn with ascent 19.6
    // and descent 7.6.
    const float A = std::max(body.ascent, 0.74f * size) + 0.08f * size;
    const float D = std::max(body.descent, 0.22f * size) + 0.08f * size;
    auto side = [&](std::string_view text) {
        // A missing side still takes a little room, and set_between adds the gap on that side as
        // well.
        if (text.empty()) {
            MathBox empty;
            empty.width = 0.05f * size;
            return empty;
        }
        if (!tall) return text_run(*ctx.fonts, text, "math", size, ctx.color);
        return draw_delimiter(ctx, text, A, D, size);
    };
    const float gap = tall ? 0.1f * size : 0.04f * size;
    MathBox l = side(left), r = side(right);
    return set_between(std::move(l), gap, std::move(body), gap, std::move(r));
}

MathBox layout_matrix(const json::Value& rows, std::string_view left, std::string_view right,
                      std::string_view alignment, const MathContext& ctx, float size, float base_size) {
    const float F = size;
    const MathStyle cell_style{size, base_size, false};
    std::vector<std::vector<MathBox>> cells;
    if (rows.is_array()) {
        for (const auto& row : rows.items()) {
            std::vector<MathBox> laid;
            // A row that is not an array is kept as a row without cells, so it still takes up
            // height.
            if (row.is_array())
                for (const auto& cell : row.items()) laid.push_back(layout(cell, ctx, cell_style));
            cells.push_back(std::move(laid));
        }
    }
    // Rows may differ in length. The longest sets the column count, and shorter rows leave their
    // right-hand columns blank.
    std::size_t columns = 0;
    for (const auto& row : cells) columns = std::max(columns, row.size());
    std::vector<float> column_width(columns, 0.0f);
    std::vector<float> row_ascent, row_descent;
    for (const auto& row : cells) {
        // Minimum row extents, so that rows of low symbols, or none, keep their spacing.
        float a = 0.7f * F, d = 0.2f * F;
        for (std::size_t j = 0; j < row.size(); ++j) {
            column_width[j] = std::max(column_width[j], row[j].width);
            a = std::max(a, row[j].ascent);
            d = std::max(d, row[j].descent);
        }
        row_ascent.push_back(a);
        row_descent.push_back(d);
    }
    float T = 0.0f;
    for (std::size_t i = 0; i < cells.size(); ++i) T += row_ascent[i] + row_descent[i] + (i > 0 ? 0.28f * F : 0.0f);
    // Puts the matrix's vertical centre 0.3 em above the baseline. Two minimum rows at size 20
    // give T = 41.6 and top = 26.8, so their baselines fall at -12.8 and 10.8.
    const float top = 0.3f * F + T / 2.0f;

    // Offset of a cell inside its column and the space after the column.
    auto offset_of = [&](std::size_t j, float column, float cell) {
        if (alignment == "l") return 0.0f;
        if (alignment == "rl") return j % 2 == 0 ? column - cell : 0.0f;
        return (column - cell) / 2.0f;
    };
    auto gap_after = [&](std::size_t j) {
        // Nothing follows the last column, so the body's width ends at its cells.
        if (j + 1 >= columns) return 0.0f;
        if (alignment == "l") return F;
        if (alignment == "rl") return j % 2 == 0 ? F : 0.0f;
        return 0.8f * F;
    };

    MathBox body;
    float acc = 0.0f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float baseline = acc + row_ascent[i] - top;
        float x = 0.0f;
        for (std::size_t j = 0; j < cells[i].size(); ++j) {
            const float offset = offset_of(j, column_width[j], cells[i][j].width);
            // The offset was computed from the cell's width before this move. x then advances by
            // the column's width, not the cell's, which keeps the columns aligned across rows.
            place(body, std::move(cells[i][j]), x + offset, baseline);
            x += column_width[j] + gap_after(j);
        }
        acc += row_ascent[i] + row_descent[i] + 0.28f * F;
    }
    // Summed over all columns because place() does not track width and a row may end early.
    float width = 0.0f;
    for (std::size_t j = 0; j < columns; ++j) width += column_width[j] + gap_after(j);
    body.width = width;
    // place() has only counted the cells themselves; this adds the minimum row heights.
    body.ascent = std::max(body.ascent, top);
    body.descent = std::max(body.descent, T - top);
    if (left.empty() && right.empty()) return body;

    const float A = body.ascent + 0.06f * F, D = body.descent + 0.06f * F;
    // An absent side stays a zero-width box, but its 0.18 em gap remains. Unlike layout_fenced, a
    // matrix asks for drawn delimiters at any height.
    MathBox l, r;
    if (!left.empty()) l = draw_delimiter(ctx, left, A, D, F);
    if (!right.empty()) r = draw_delimiter(ctx, right, A, D, F);
    return set_between(std::move(l), 0.18f * F, std::move(body), 0.18f * F, std::move(r));
}

} // namespace math
