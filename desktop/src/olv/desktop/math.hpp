// Formula typesetting: formula trees (JSON arrays whose first element is a
// tag), their validation, and a small box layout that turns a checked tree
// into drawing items with a width, an ascent and a descent in pixels.
//
// Text is measured through the `Fonts` interface, so the layout does not
// depend on any particular text engine; the window supplies its toolkit's
// text layout, and `FixedMetricFonts` stands in where no font engine is at
// hand (tests, the self-test). Text heights never come from the fonts: they
// are two fixed character classes.
#pragma once

#include "olv/engine/json.hpp"

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace math {

// ---- Formula trees --------------------------------------------------------

// A formula node: a JSON array whose first element is the tag.
using MathNode = json::Value;

// Validates a whole tree depth first and returns the first error met.
std::expected<void, std::string> check_node(const json::Value& node);

// The row node "g" holding the items in order.
MathNode group_node(std::vector<MathNode> items);

// The error text of a space node without a finite number.
std::string space_em_error();

// ---- Text measurement -----------------------------------------------------

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

// One laid-out line of text as the text engine gave it. Coordinates are
// relative to the block's top-left corner, y downwards.
struct TextBlock {
    std::string text;
    std::string family; // "prose" is the proportional family
    float size = 0.0f;
    Rgba color;
    float left = 0.0f; // bounding rectangle's left edge
    float right = 0.0f; // bounding rectangle's right edge
    // Baseline of the first glyph; none when the block has no glyph.
    std::optional<float> first_baseline;
};
using TextBlockPtr = std::shared_ptr<const TextBlock>;

// A font set: lays out one section of text without wrapping, left aligned.
// The family is "prose" for the proportional family, otherwise a named
// family ("math", "math-it", "math-bf").
class Fonts {
public:
    virtual ~Fonts() = default;
    virtual TextBlockPtr layout_text(std::string_view text, std::string_view family, float size, Rgba color) const = 0;
};

// Every character advances by a fixed fraction of the size; the first
// baseline lies a fixed fraction of the size below the block's top.
class FixedMetricFonts final : public Fonts {
public:
    explicit FixedMetricFonts(float advance_em = 0.5f, float baseline_em = 0.8f)
        : advance_em_(advance_em), baseline_em_(baseline_em) {}
    TextBlockPtr layout_text(std::string_view text, std::string_view family, float size, Rgba color) const override;

private:
    float advance_em_;
    float baseline_em_;
};

// ---- Boxes ----------------------------------------------------------------

struct Point {
    float x = 0.0f, y = 0.0f;
    bool operator==(const Point&) const = default;
};

struct TextItem {
    TextBlockPtr block;
    Point pos; // top-left corner of the block
};
struct RectItem {
    Point min, max;
};
struct LineItem {
    std::vector<Point> points;
    float stroke = 0.0f;
};
struct DotItem {
    Point centre;
    float radius = 0.0f;
};
struct RingItem {
    Point centre;
    float radius = 0.0f;
    float stroke = 0.0f;
};
using MathItem = std::variant<TextItem, RectItem, LineItem, DotItem, RingItem>;

// A laid-out formula; its origin is the left end of its baseline, y down.
struct MathBox {
    std::vector<MathItem> items;
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    bool single_italic = false;
};

struct MathStyle {
    float size = 0.0f; // the current em in pixels
    float base_size = 0.0f; // the whole formula's size
    bool display = false;

    // The size of scripts, limits and small fraction parts.
    float script_size() const;
};

struct MathContext {
    const Fonts* fonts = nullptr;
    Rgba color;
    Rgba prose_color;
};

// ---- Layout core ----------------------------------------------------------

MathBox layout(const MathNode& node, const MathContext& ctx, const MathStyle& style);
MathBox text_run(const Fonts& fonts, std::string_view text, std::string_view family, float size, Rgba color);
// Moves the child's items into the parent at the offset and grows the
// parent's ascent and descent; the width is left to the caller.
void place(MathBox& parent, MathBox&& child, float dx, float dy);
MathBox layout_group(const std::vector<MathNode>& items, const MathContext& ctx, const MathStyle& style);

struct Extent {
    float width = 0.0f, ascent = 0.0f, descent = 0.0f;
};
// Checks and lays out a tree in display style and reports its extent.
std::expected<Extent, std::string> typeset(const Fonts& fonts, const json::Value& node, float size);

// ---- Fractions, scripts, big operators, accents, radicals ------------------

MathBox layout_fraction(const MathNode& numerator, const MathNode& denominator, bool rule, const MathContext& ctx,
                        const MathStyle& style);
MathBox layout_scripts(const MathNode& base, const MathNode* subscript, const MathNode* superscript,
                       const MathContext& ctx, const MathStyle& style);
// `lower` and `upper` may be JSON null.
MathBox layout_big_operator(std::string_view op, const json::Value& lower, const json::Value& upper,
                            const MathContext& ctx, const MathStyle& style);
MathBox layout_accent(std::string_view name, const MathNode& base, const MathContext& ctx, const MathStyle& style);
MathBox layout_radical(const MathNode& radicand, const MathNode* index, const MathContext& ctx, const MathStyle& style);

// ---- Fences, delimiters, matrices ----------------------------------------

MathBox layout_fenced(std::string_view left, std::string_view right, MathBox&& body, const MathContext& ctx,
                      float size);
MathBox draw_delimiter(const MathContext& ctx, std::string_view text, float ascent, float descent, float size);
// The 17 points of a drawn parenthesis between top and bottom.
std::vector<Point> sample_points(float top, float bottom, float width, bool right);
MathBox layout_matrix(const json::Value& rows, std::string_view left, std::string_view right,
                      std::string_view alignment, const MathContext& ctx, float size, float base_size);

// ---- Fitting a formula to the width it is painted in -----------------------
//
// Sizes are in points; `scale` turns them into pixels (the display's content
// scale), so a formula keeps its proportions to the window's text.

inline constexpr float equation_size = 21.0f; // display style
inline constexpr float equation_min_shrink = 0.7f;
inline constexpr float condition_size = 15.5f; // not display style
inline constexpr float condition_floor = 11.625f;
inline constexpr float min_fit_width = 80.0f;

// Lays a checked tree out in display style at `size` pixels, the colour
// serving formula and prose alike.
MathBox layout_display(const Fonts& fonts, const MathNode& node, float size, Rgba colour);

// The clauses of an equation: a row is cut at each space of at least 0.99
// em that follows some items (the space itself is dropped); a space that
// starts a clause stays in it. Each clause is a row node; a tree that is not
// a row is one clause.
std::vector<MathNode> equation_segments(const MathNode& tree);

// An equation fitted to the width `available` (at least 80 points): one line
// when it fits; else its clauses packed greedily into lines 1 em apart,
// each line shrunk to fit but never below 0.7 of the size. A line that
// still does not fit is wider than `available`.
struct FittedLine {
    MathBox box;
    float size = 0.0f; // the size the line was laid out at, in pixels
};
std::vector<FittedLine> fit_equation(const Fonts& fonts, const MathNode& tree, float available, Rgba colour,
                                     float scale = 1.0f);

// A condition at 15.5 points, not display style, shrunk to the width (at
// least 80 points) but never below 11.625 points.
MathBox fit_condition(const Fonts& fonts, const MathNode& tree, float available, Rgba colour, float scale = 1.0f);

// ---- Text helpers shared by the layout ------------------------------------

// The characters the layout treats by name (tall and deep ones, binary
// operators, integral signs); a font set for formulas should hold them.
std::u32string named_characters();

// Unicode scalar values of UTF-8 text (invalid bytes become U+FFFD).
std::vector<char32_t> code_points(std::string_view text);

} // namespace math
