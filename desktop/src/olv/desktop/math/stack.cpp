// Node kinds that stack boxes or change the size: fractions, scripts with
// primes, big operators with limits, accents and radicals.
#include "olv/desktop/math.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace math {

namespace {

// Static for the same reason as any fallback returned by reference: it must outlive the call.
const std::string NO_TEXT;

const std::string& tag_of(const MathNode& node) {
    if (!node.is_array() || node.items().empty() || !node.items()[0].is_string()) return NO_TEXT;
    return node.items()[0].as_string();
}

bool is_prime_node(const MathNode& node) {
    if (tag_of(node) != "r" || node.items().size() < 2 || !node.items()[1].is_string()) return false;
    const std::string& t = node.items()[1].as_string();
    return t == "′" || t == "″" || t == "‴";
}

// Keeps the base size, which the lower limit on script size is measured from, and turns display
// off for everything nested below.
MathStyle small_style(float size, float base) { return MathStyle{size, base, false}; }

bool is_integral(std::string_view op) { return op == "∫" || op == "∬" || op == "∭" || op == "∮" || op == "∯"; }

} // namespace

MathBox layout_fraction(const MathNode& numerator, const MathNode& denominator, bool rule, const MathContext& ctx,
                        const MathStyle& style) {
    const float F = style.size;
    // In display style the parts keep the full size but lose the display flag, so a fraction
    // nested inside one of them drops to script size.
    const MathStyle parts = small_style(style.display ? F : style.script_size(), style.base_size);
    MathBox num = layout(numerator, ctx, parts);
    MathBox den = layout(denominator, ctx, parts);
    const float t = std::max(0.055f * F, 1.0f);
    const float g = style.display ? 0.16f * F : 0.1f * F;
    const float p = 0.12f * F;
    const float a = 0.3f * F;
    const float W = std::max(num.width, den.width) + 2.0f * p;
    MathBox box;
    const float num_dx = (W - num.width) / 2.0f, num_dy = -(a + t / 2.0f + g + num.descent);
    const float den_dx = (W - den.width) / 2.0f, den_dy = g + den.ascent + t / 2.0f - a;
    place(box, std::move(num), num_dx, num_dy);
    place(box, std::move(den), den_dx, den_dy);
    if (rule) box.items.push_back(RectItem{{0.06f * F, -(a + t / 2.0f)}, {W - 0.06f * F, -(a - t / 2.0f)}});
    box.width = W;
    return box;
}

// Attaches a subscript, a superscript or both to a base. Primes are peeled off the superscript
// first and set beside the base; what remains is laid out at script size, raised by u or lowered
// by d.
MathBox layout_scripts(const MathNode& base, const MathNode* subscript, const MathNode* superscript,
                       const MathContext& ctx, const MathStyle& style) {
    if (tag_of(base) == "L") {
        const auto& args = base.items();
        const std::string_view op = args.size() > 1 && args[1].is_string() ? std::string_view(args[1].as_string()) : "";
        // A missing script becomes a null limit, which layout_big_operator skips. The scripts
        // given here serve as the operator's limits.
        static const json::Value null_value;
        return layout_big_operator(op, subscript ? *subscript : null_value, superscript ? *superscript : null_value,
                                   ctx, style);
    }
    const float F = style.size;
    MathBox box = layout(base, ctx, style);
    bool italic = box.single_italic;
    box.single_italic = false;

    // Declared outside the block because superscript may point to it until the scripts are laid
    // out.
    MathNode remaining; // the superscript left after its primes
    if (superscript) {
        const MathNode* prime = nullptr;
        const std::vector<MathNode>* rest = nullptr;
        // A prime counts if it is the whole superscript or the first item of a row there. For a
        // row of prime and 2, the prime is set next to the base and 2 stays as the superscript.
        if (is_prime_node(*superscript)) prime = superscript;
        else if (tag_of(*superscript) == "g" && superscript->items().size() > 1 && superscript->items()[1].is_array() &&
                 !superscript->items()[1].items().empty() && is_prime_node(superscript->items()[1].items()[0])) {
            rest = &superscript->items()[1].items();
            prime = &rest->front();
        }
        if (prime) {
            // A lone italic letter leans towards the mark, so it gets a wider gap than an upright
            // or compound base.
            const float k = italic ? 0.17f : 0.04f;
            MathBox mark = text_run(*ctx.fonts, prime->items()[1].as_string(), "math", 0.92f * F, ctx.color);
            const float base_width = box.width;
            const float mark_width = mark.width;
            place(box, std::move(mark), base_width + k * F, -0.06f * F);
            box.width = base_width + k * F + mark_width;
            if (rest && rest->size() > 1) {
                remaining = group_node(std::vector<MathNode>(rest->begin() + 1, rest->end()));
                superscript = &remaining;
            } else {
                superscript = nullptr;
            }
            if (!superscript && !subscript) return box;
            // The mark now stands between the base and any superscript, so the slant correction no
            // longer applies.
            italic = false;
        }
    }

    const MathStyle scripts = small_style(style.script_size(), style.base_size);
    std::optional<MathBox> sub, sup;
    if (subscript) sub = layout(*subscript, ctx, scripts);
    if (superscript) sup = layout(*superscript, ctx, scripts);
    const float base_width = box.width;
    float u = 0.0f, d = 0.0f;
    // The raise is the largest of a minimum, a share of the base's height and the clearance for
    // the script's own descent. At F = 20, "x" with superscript 2 gives max(8.4, 4.8, 5.28) = 8.4,
    // while a tall base of ascent 14.8 lifts it to 8.8.
    if (sup) u = std::max({0.42f * F, box.ascent - 0.3f * F, sup->descent + 0.25f * F});
    if (sub) d = std::max({0.18f * F, box.descent + 0.06f * F, sub->ascent - 0.55f * F});
    if (sub && sup) {
        d = std::max(d, 0.25f * F);
        // The free space between the bottom of the superscript and the top of the subscript. It
        // must be at least 0.12 em; at F = 20 a gap of 1 is short by 1.4, and the subscript alone
        // moves down by that much.
        const float c = (u - sup->descent) - (sub->ascent - d);
        if (c < 0.12f * F) d += 0.12f * F - c;
    }
    const float k = italic ? 0.06f : 0.02f;
    float reach = 0.0f;
    if (sup) {
        reach = std::max(reach, k * F + sup->width);
        place(box, std::move(*sup), base_width + k * F, -u);
    }
    if (sub) {
        // Both scripts start near the base's right edge, so the wider one sets the reach rather
        // than their sum.
        reach = std::max(reach, 0.02f * F + sub->width);
        place(box, std::move(*sub), base_width + 0.02f * F, d);
    }
    box.width = base_width + reach + 0.04f * F;
    box.single_italic = false;
    return box;
}

// Sets the limits above and below the operator, or at its right when side is true. A null limit
// takes no space.
MathBox layout_big_operator(std::string_view op, const json::Value& lower, const json::Value& upper,
                            const MathContext& ctx, const MathStyle& style) {
    const float F = style.size;
    const MathStyle limits = small_style(style.script_size(), style.base_size);
    std::optional<MathBox> lo, up;
    if (!lower.is_null()) lo = layout(lower, ctx, limits);
    if (!upper.is_null()) up = layout(upper, ctx, limits);

    MathBox oper;
    bool side = false;
    bool integral = false;
    // A name of two or more characters, such as "lim", is set at normal size and keeps its limits
    // above and below even outside display style.
    if (code_points(op).size() >= 2) {
        oper = text_run(*ctx.fonts, op, "math", F, ctx.color);
    } else {
        integral = is_integral(op);
        const float m = style.display ? (integral ? 1.75f : 1.45f) : (integral ? 1.25f : 1.1f);
        MathBox glyph = text_run(*ctx.fonts, op, "math", F * m, ctx.color);
        const float h = (integral ? 0.93f : 0.77f) * F * m;
        const float q = (integral ? 0.26f : 0.25f) * F * m;
        // Shifts the enlarged glyph so that its middle lies 0.3 em above the baseline, level with
        // fraction lines. For a display sum at F = 20, h is 22.33 and q is 7.25, so c is 1.54; the
        // ascent 20.79 and descent 8.79 then centre on 6.
        const float c = (h - q) / 2.0f - 0.3f * F;
        oper.width = glyph.width;
        place(oper, std::move(glyph), 0.0f, c);
        // Replaces the heights that place took from text_run's estimate with those assumed for the
        // enlarged glyph, so the limits clear it.
        oper.ascent = h - c;
        oper.descent = q + c;
        side = integral || !style.display;
    }

    MathBox box;
    // Copied out because oper is handed over to place before the limits are positioned.
    const float op_width = oper.width, op_ascent = oper.ascent, op_descent = oper.descent;
    if (!side) {
        const float W = std::max({op_width, lo ? lo->width : 0.0f, up ? up->width : 0.0f});
        place(box, std::move(oper), (W - op_width) / 2.0f, 0.0f);
        if (up) {
            const float dx = (W - up->width) / 2.0f, dy = -(op_ascent + 0.12f * F + up->descent);
            place(box, std::move(*up), dx, dy);
        }
        if (lo) {
            const float dx = (W - lo->width) / 2.0f, dy = 0.12f * F + op_descent + lo->ascent;
            place(box, std::move(*lo), dx, dy);
        }
        box.width = W + 0.1f * F;
    } else {
        const float e = integral ? 0.0f : 0.04f * F;
        // Pulls the lower limit of an integral left, under the slanted foot of the sign, while the
        // upper limit starts at its right edge.
        const float f = integral ? 0.18f * F : 0.0f;
        const float up_width = up ? up->width : 0.0f, lo_width = lo ? lo->width : 0.0f;
        place(box, std::move(oper), 0.0f, 0.0f);
        if (up) {
            const float dy = -(op_ascent - 0.35f * F + std::min(up->descent, 0.1f * F));
            place(box, std::move(*up), op_width + e, dy);
        }
        if (lo) {
            const float dy = op_descent - 0.1f * F + 0.5f * lo->ascent;
            place(box, std::move(*lo), op_width - f, dy);
        }
        box.width = op_width + std::max({0.0f, up_width, lo_width}) + 0.12f * F;
    }
    box.single_italic = false;
    return box;
}

// Draws the mark straight into the base's box, above its ascent, and leaves the width unchanged,
// so a wide mark on a narrow base can stick out at the sides.
MathBox layout_accent(std::string_view name, const MathNode& base, const MathContext& ctx, const MathStyle& style) {
    const float F = style.size;
    MathBox box = layout(base, ctx, style);
    const float k = box.single_italic ? 0.08f * F : 0.0f;
    const float y0 = box.ascent + 0.1f * F;
    const float t = std::max(0.05f * F, 1.0f);
    const float cx = box.width / 2.0f + k;
    // Half the mark's width follows the base within limits. At F = 20 a base 4 wide gets 3.6
    // instead of 1.8, and one 200 wide gets 40 instead of 90.
    const float hw = std::clamp(0.45f * box.width, 0.18f * F, 2.0f * F);
    if (name == "hat") {
        box.items.push_back(LineItem{{{cx - hw, -y0}, {cx, -y0 - 0.16f * F}, {cx + hw, -y0}}, t});
    } else if (name == "bar") {
        box.items.push_back(RectItem{{cx - hw, -y0 - t}, {cx + hw, -y0}});
    } else if (name == "vec") {
        const float yv = -y0 - 0.08f * F;
        box.items.push_back(LineItem{{{cx - hw, yv}, {cx + hw, yv}}, t});
        box.items.push_back(
            LineItem{{{cx + hw - 0.12f * F, yv - 0.08f * F}, {cx + hw, yv}, {cx + hw - 0.12f * F, yv + 0.08f * F}}, t});
    } else if (name == "dot") {
        box.items.push_back(DotItem{{cx, -y0 - 0.06f * F}, 0.055f * F});
    } else if (name == "ddot") {
        box.items.push_back(DotItem{{cx - 0.12f * F, -y0 - 0.06f * F}, 0.055f * F});
        box.items.push_back(DotItem{{cx + 0.12f * F, -y0 - 0.06f * F}, 0.055f * F});
    } else if (name == "ring") {
        box.items.push_back(RingItem{{cx, -y0 - 0.09f * F}, 0.08f * F, 0.8f * t});
    } else {
        // Any name not matched above gets a wave. Thirteen points in steps of 30 degrees trace one
        // full sine period across the mark's width.
        LineItem wave{{}, t};
        for (int i = 0; i <= 12; ++i) {
            const float x = cx - hw + 2.0f * hw * static_cast<float>(i) / 12.0f;
            const double angle = std::numbers::pi / 6.0 * i;
            wave.points.push_back({x, -y0 - 0.08f * F - 0.06f * F * static_cast<float>(std::sin(angle))});
        }
        box.items.push_back(std::move(wave));
    }
    // Items pushed directly do not change the box's heights, so room for the mark is reserved
    // here. The same allowance serves each kind of mark.
    box.ascent = std::max(box.ascent, y0 + 0.22f * F);
    box.single_italic = false;
    return box;
}

// The sign is drawn as strokes, so it stretches to the body: E is the height of the bar above the
// baseline and w the depth of the lowest point below it.
MathBox layout_radical(const MathNode& radicand, const MathNode* index, const MathContext& ctx,
                       const MathStyle& style) {
    const float F = style.size, B = style.base_size;
    MathBox body = layout(radicand, ctx, style);
    const float E = body.ascent + 0.16f * F;
    const float w = body.descent + 0.04f * F;
    const float v = 0.62f * F;
    MathBox box;
    float H = 0.0f;
    if (index) {
        const float s1 = std::max(0.71f * F, 0.5f * B);
        // The index is two script steps down, each held at half the base size: 20 gives 14.2 and
        // then 10.08.
        const float s2 = std::max(0.71f * s1, 0.5f * B);
        MathBox idx = layout(*index, ctx, small_style(s2, B));
        // The index may overlap the first 35 percent of the sign, and only the excess pushes the
        // sign right. At F = 20, v is 12.4, so an index 8 wide gives H = 3.66 and one narrower
        // than 4.34 gives 0.
        H = std::max(idx.width - 0.35f * v, 0.0f);
        const float dy = -(0.15f * E + idx.descent + 0.1f * F);
        place(box, std::move(idx), 0.0f, dy);
    }
    const float stroke = std::max(0.06f * F, 1.0f);
    const float body_width = body.width;
    MathBox sign;
    // One continuous path: a short rise, the stroke down to w, the long stroke up to E and the
    // bar. The bar ends 0.05 em past the body, which starts 0.05 em after v.
    sign.items.push_back(LineItem{{{H, -0.3f * E},
                                   {H + 0.18f * v, -0.4f * E},
                                   {H + 0.48f * v, w},
                                   {H + v, -E},
                                   {H + v + body_width + 0.1f * F, -E}},
                                  stroke});
    place(box, std::move(sign), 0.0f, 0.0f);
    place(box, std::move(body), H + v + 0.05f * F, 0.0f);
    // The sign's box holds strokes without heights of its own, so the bar with its thickness and
    // the lowest point are added by hand.
    box.ascent = std::max(box.ascent, E + stroke);
    box.descent = std::max(box.descent, w);
    box.width = H + v + body_width + 0.16f * F;
    box.single_italic = false;
    return box;
}

} // namespace math
