// Fitting equations and conditions to the width they are painted in:
// breaking a row at its clause spaces, packing the clauses into lines and
// shrinking what still does not fit.
#include "olv/desktop/math.hpp"

#include <algorithm>

namespace math {

namespace {

// The 0.99 threshold accepts a space of about one em or more as a clause boundary; thinner spaces
// stay inside their clause.
bool is_clause_space(const MathNode& node) {
    if (!node.is_array() || node.items().size() < 2) return false;
    const auto& items = node.items();
    return items[0].is_string() && items[0].as_string() == "s" && items[1].is_number() && items[1].as_double() >= 0.99;
}

bool is_row(const MathNode& node) {
    return node.is_array() && node.items().size() >= 2 && node.items()[0].is_string() &&
        node.items()[0].as_string() == "g" && node.items()[1].is_array();
}

MathNode space(double em) { return MathNode::array({MathNode("s"), MathNode(em)}); }

} // namespace

// Passes size as base size too, so script sizes below are bounded relative to this line's own
// size.
MathBox layout_display(const Fonts& fonts, const MathNode& node, float size, Rgba colour) {
    const MathContext ctx{&fonts, colour, colour};
    return layout(node, ctx, MathStyle{size, size, true});
}

// Splits only at the top level of a row; a clause space nested inside another node does not break.
// The splitting space is dropped, but one with nothing before it is kept: a, space, space, b gives
// [a] and [space, b]. A tree that is not a row comes back as one segment.
std::vector<MathNode> equation_segments(const MathNode& tree) {
    if (!is_row(tree)) return {tree};
    std::vector<MathNode> segments;
    std::vector<MathNode> current;
    for (const MathNode& item : tree.items()[1].items()) {
        if (is_clause_space(item) && !current.empty()) {
            segments.push_back(group_node(std::move(current)));
            current.clear();
            continue;
        }
        current.push_back(item);
    }
    if (!current.empty()) segments.push_back(group_node(std::move(current)));
    return segments;
}

std::vector<FittedLine> fit_equation(const Fonts& fonts, const MathNode& tree, float available, Rgba colour,
                                     float scale) {
    const float size = equation_size * scale;
    const float width = std::max(available, min_fit_width * scale);
    std::vector<FittedLine> lines;
    MathBox whole = layout_display(fonts, tree, size, colour);
    if (whole.width <= width) {
        lines.push_back({std::move(whole), size});
        return lines;
    }

    // Clauses packed greedily, one em apart.
    std::vector<std::vector<MathNode>> packed;
    float x = 0.0f;
    for (MathNode& segment : equation_segments(tree)) {
        const float w = layout_display(fonts, segment, size, colour).width;
        // The leading size term is the one em gap that would join the clause to the line. With
        // size 20, width 300 and clauses of 120, 120 and 100, the second gives 20+120+120 = 260
        // and stays; the third gives 20+260+100 = 380 and starts a new line. A clause wider than
        // the limit still gets a line of its own.
        if (packed.empty() || (!packed.back().empty() && size + x + w > width)) {
            packed.emplace_back();
            x = 0.0f;
        }
        if (!packed.back().empty()) {
            packed.back().push_back(space(1.0));
            x += size;
        }
        packed.back().push_back(std::move(segment));
        x += w;
    }

    for (std::vector<MathNode>& items : packed) {
        const MathNode line = group_node(std::move(items));
        MathBox box = layout_display(fonts, line, size, colour);
        float line_size = size;
        if (box.width > width) {
            // Shrinks in proportion, 400 into 300 giving a factor of 0.75, but never below
            // equation_min_shrink, so a line held at that floor can remain wider than the limit.
            // The line is laid out again because minimum stroke widths do not scale.
            line_size = size * std::max(width / box.width, equation_min_shrink);
            box = layout_display(fonts, line, line_size, colour);
        }
        lines.push_back({std::move(box), line_size});
    }
    return lines;
}

// A condition stays on one line and is laid out with display off, so its fractions use
// script-sized parts. The floor here is a size, not a ratio, and a box held at it may still exceed
// the width.
MathBox fit_condition(const Fonts& fonts, const MathNode& tree, float available, Rgba colour, float scale) {
    const float size = condition_size * scale;
    const float width = std::max(available, min_fit_width * scale);
    const MathContext ctx{&fonts, colour, colour};
    MathBox box = layout(tree, ctx, MathStyle{size, size, false});
    if (box.width > width) {
        const float shrunk = std::max(width * size / box.width, condition_floor * scale);
        box = layout(tree, ctx, MathStyle{shrunk, shrunk, false});
    }
    return box;
}

} // namespace math
