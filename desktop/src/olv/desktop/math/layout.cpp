/*
 * Turns a node tree into a box of positioned text, rules and strokes. The dispatcher picks a
 * handler by the node's tag, and handlers lay out their children through it again, so sizes and
 * the display flag travel down while finished boxes travel up. Boxes share one convention: the
 * origin is the left end of the baseline and y grows downward, so raising a child means a negative
 * offset. Parents merge children with place, which updates heights but leaves the width to the
 * caller. Malformed nodes produce empty boxes here, which is why typeset validates the tree before
 * measuring it.
 */
#include "olv/desktop/math.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace math {

namespace {

struct Range {
    char32_t first, last;
};

// Upper-case letters outside ASCII that formulas meet: Latin-1 and Latin
// Extended capitals, Greek and Cyrillic capitals, letterlike capitals.
constexpr Range upper_ranges[] = {
    {0x00C0, 0x00D6}, {0x00D8, 0x00DE}, {0x0386, 0x0386}, {0x0388, 0x038F}, {0x0391, 0x03A1}, {0x03A3, 0x03AB},
    {0x03CF, 0x03CF}, {0x03D2, 0x03D4}, {0x0400, 0x042F}, {0x1E9E, 0x1E9E}, {0x2102, 0x2102}, {0x2107, 0x2107},
    {0x210B, 0x210D}, {0x2110, 0x2112}, {0x2115, 0x2115}, {0x2119, 0x211D}, {0x2124, 0x2124}, {0x2126, 0x2126},
    {0x2128, 0x2128}, {0x212A, 0x212D}, {0x2130, 0x2131}, {0x2133, 0x2133}, {0xFF21, 0xFF3A},
};

// Letters beyond ASCII (from U+00AA on) that an upright word may hold.
constexpr Range alpha_ranges[] = {
    {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02C1},
    {0x0370, 0x0374}, {0x0376, 0x037D}, {0x037F, 0x037F}, {0x0386, 0x0386}, {0x0388, 0x03F5}, {0x03F7, 0x0481},
    {0x048A, 0x052F}, {0x0531, 0x0556}, {0x05D0, 0x05EA}, {0x0620, 0x064A}, {0x1E00, 0x1FBC}, {0x2071, 0x2071},
    {0x207F, 0x207F}, {0x2102, 0x2102}, {0x2107, 0x2107}, {0x210A, 0x2113}, {0x2115, 0x2115}, {0x2119, 0x211D},
    {0x2124, 0x2124}, {0x2126, 0x2126}, {0x2128, 0x2128}, {0x212A, 0x212D}, {0x212F, 0x2139}, {0x4E00, 0x9FFF},
    {0xAC00, 0xD7A3}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
};

// Both ends of a range are inclusive. The scan is linear, so the tables need not be sorted for it
// to work.
bool in_ranges(char32_t c, const auto& ranges) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool contains_cp(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

constexpr std::u32string_view tall_glyphs = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂";
constexpr std::u32string_view deep_glyphs = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";
// An operator listed here loses its gaps in prefix position in layout_group; one that is not
// listed keeps the wider relation spacing everywhere.
constexpr std::u32string_view binary_operators = U"+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";

bool is_tall(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || in_ranges(c, upper_ranges) ||
        contains_cp(tall_glyphs, c);
}

bool is_letter(char32_t c) {
    // The 0xAA test skips the table scan for ASCII and must stay no higher than the first entry of
    // alpha_ranges.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xAA && in_ranges(c, alpha_ranges));
}

// The accessors below return references, so their fallback needs static lifetime; a local string
// would dangle.
const std::string EMPTY_TEXT;

// Calls items() without testing for an array, so use it only on a node whose tag has already been
// found.
const std::string& text_arg(const MathNode& node) {
    if (node.items().size() < 2 || !node.items()[1].is_string()) return EMPTY_TEXT;
    return node.items()[1].as_string();
}

// An empty result means "not a node", and callers can compare it with a tag without further
// checks.
const std::string& tag_of(const MathNode& node) {
    if (!node.is_array() || node.items().empty() || !node.items()[0].is_string()) return EMPTY_TEXT;
    return node.items()[0].as_string();
}

// An upright name of two or more letters ("sin", "ln") gets thin spaces.
bool is_upright_word(const MathNode& node) {
    if (tag_of(node) != "r") return false;
    const auto cps = code_points(text_arg(node));
    return cps.size() >= 2 && std::all_of(cps.begin(), cps.end(), is_letter);
}

// The classes are node tags. Operators, punctuation and spaces are absent because they bring their
// own gaps, and "r" is absent, so two upright words in a row get no thin space between them.
bool word_neighbour(std::string_view cls) {
    static constexpr std::string_view classes[] = {"^", "_", "a", "d", "f", "g", "i", "k", "n", "q", "^_"};
    return std::find(std::begin(classes), std::end(classes), cls) != std::end(classes);
}

std::string float_text(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

// The final branch takes each remaining item kind to have a centre. A new kind positioned in
// another way needs its own branch.
void translate(MathItem& item, float dx, float dy) {
    auto shift = [&](Point& p) {
        p.x += dx;
        p.y += dy;
    };
    std::visit(
        [&](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, TextItem>) shift(it.pos);
            else if constexpr (std::is_same_v<T, RectItem>) {
                shift(it.min);
                shift(it.max);
            } else if constexpr (std::is_same_v<T, LineItem>) {
                for (auto& p : it.points) shift(p);
            } else shift(it.centre);
        },
        item);
}

} // namespace

// Gives predictable metrics without a real font: width is code points, not bytes, times a fixed
// advance. Three characters with an advance of 0.5 em at size 20 are 30 wide. Empty text leaves
// the baseline unset, and text_run then falls back to 0.93 of the size.
TextBlockPtr FixedMetricFonts::layout_text(std::string_view text, std::string_view family, float size,
                                           Rgba color) const {
    auto block = std::make_shared<TextBlock>();
    block->text = std::string(text);
    block->family = std::string(family);
    block->size = size;
    block->color = color;
    const auto n = code_points(text).size();
    block->left = 0.0f;
    block->right = static_cast<float>(n) * advance_em_ * size;
    if (n > 0) block->first_baseline = baseline_em_ * size;
    return block;
}

// The result can repeat a character: the integral sign occurs in three of the joined sets. A
// caller that needs unique entries must remove duplicates.
std::u32string named_characters() {
    std::u32string all;
    for (const std::u32string_view set : {tall_glyphs, deep_glyphs, binary_operators, std::u32string_view(U"∫∬∭∮∯")})
        all.append(set);
    return all;
}

float MathStyle::script_size() const { return std::max(0.71f * size, 0.5f * base_size); }

// Only the width and baseline come from the font; heights are estimated from the characters. At
// size 20 "x" gets ascent 10.8 and descent 0.4, while "g" gets descent 4.4. One tall or deep
// character sets the height for the whole run.
MathBox text_run(const Fonts& fonts, std::string_view text, std::string_view family, float size, Rgba color) {
    TextBlockPtr block = fonts.layout_text(text, family, size, color);
    MathBox box;
    box.width = block->right - block->left;
    const float baseline = block->first_baseline.value_or(0.93f * size);
    const auto cps = code_points(text);
    const bool tall = std::any_of(cps.begin(), cps.end(), is_tall);
    const bool deep = std::any_of(cps.begin(), cps.end(), [](char32_t c) { return contains_cp(deep_glyphs, c); });
    box.ascent = (tall ? 0.74f : 0.54f) * size;
    box.descent = (deep ? 0.22f : 0.02f) * size;
    // Lifting the block by its baseline puts the text's baseline at y = 0, which the stacking
    // arithmetic elsewhere depends on.
    box.items.push_back(TextItem{std::move(block), {0.0f, -baseline}});
    return box;
}

// Grows the parent's heights around the shifted child: ascent 10 placed at dy = -8 needs 18 above
// the baseline. The width is untouched, so the caller must set it, and the child's items are moved
// out.
void place(MathBox& parent, MathBox&& child, float dx, float dy) {
    // std::max keeps the first argument when the second is NaN.
    parent.ascent = std::max(parent.ascent, child.ascent - dy);
    parent.descent = std::max(parent.descent, child.descent + dy);
    for (auto& item : child.items) {
        translate(item, dx, dy);
        parent.items.push_back(std::move(item));
    }
}

MathBox layout(const MathNode& node, const MathContext& ctx, const MathStyle& style) {
    const std::string& tag = tag_of(node);
    if (tag.empty()) return {};
    const auto& args = node.items();
    // A non-empty tag proves there is at least one element, so this subtraction cannot wrap.
    const std::size_t n = args.size() - 1;
    auto arg = [&](std::size_t i) -> const json::Value& { return args[i + 1]; };
    const Fonts& fonts = *ctx.fonts;

    if (tag == "g") {
        if (n < 1 || !arg(0).is_array()) return {};
        return layout_group(arg(0).items(), ctx, style);
    }
    if (tag == "i") {
        MathBox box = text_run(fonts, text_arg(node), "math-it", style.size, ctx.color);
        // Marks a lone italic letter, so that scripts, primes and accents placed on it can be
        // moved right to follow its slant.
        box.single_italic = code_points(text_arg(node)).size() == 1;
        return box;
    }
    if (tag == "k") return text_run(fonts, text_arg(node), "math-bf", style.size, ctx.color);
    if (tag == "n" || tag == "o" || tag == "p" || tag == "r")
        return text_run(fonts, text_arg(node), "math", style.size, ctx.color);
    if (tag == "t") return text_run(fonts, text_arg(node), "prose", 0.94f * style.size, ctx.prose_color);
    if (tag == "s") {
        MathBox box;
        // A negative em gives a negative width, which pulls the following items of a row back to
        // the left.
        if (n >= 1 && arg(0).is_number()) box.width = static_cast<float>(arg(0).as_double()) * style.size;
        return box;
    }
    if (tag == "f" && n >= 2) {
        // The fraction line is drawn unless the optional third argument is the integer 0, so ["f",
        // a, b, 0] stacks two parts without a line.
        bool rule = true;
        if (n >= 3 && arg(2).is_number())
            if (auto v = arg(2).as_int64(); v && *v == 0) rule = false;
        return layout_fraction(arg(0), arg(1), rule, ctx, style);
    }
    if (tag == "_" && n >= 2) return layout_scripts(arg(0), &arg(1), nullptr, ctx, style);
    if (tag == "^" && n >= 2) return layout_scripts(arg(0), nullptr, &arg(1), ctx, style);
    if (tag == "^_" && n >= 3) return layout_scripts(arg(0), &arg(1), &arg(2), ctx, style);
    if (tag == "L" && n >= 3)
        return layout_big_operator(arg(0).is_string() ? std::string_view(arg(0).as_string()) : "", arg(1), arg(2), ctx,
                                   style);
    if (tag == "a" && n >= 2)
        return layout_accent(arg(0).is_string() ? std::string_view(arg(0).as_string()) : "", arg(1), ctx, style);
    if (tag == "d" && n >= 3) {
        // The body is laid out first because layout_fenced takes a finished box rather than a
        // node.
        MathBox body = layout(arg(2), ctx, style);
        return layout_fenced(arg(0).is_string() ? std::string_view(arg(0).as_string()) : "",
                             arg(1).is_string() ? std::string_view(arg(1).as_string()) : "", std::move(body), ctx,
                             style.size);
    }
    if (tag == "q" && n >= 1) return layout_radical(arg(0), n >= 2 ? &arg(1) : nullptr, ctx, style);
    if (tag == "m" && n >= 3) {
        const std::string_view alignment =
            n >= 4 && arg(3).is_string() ? std::string_view(arg(3).as_string()) : std::string_view("c");
        return layout_matrix(arg(0), arg(1).is_string() ? std::string_view(arg(1).as_string()) : "",
                             arg(2).is_string() ? std::string_view(arg(2).as_string()) : "", alignment, ctx, style.size,
                             style.base_size);
    }
    // An unknown tag, or a known one with too few arguments, ends here as an empty box without an
    // error.
    return {};
}

// Walks the row with a pen position x and the class of the previous item, which together decide
// the gaps. The final x becomes the width, so trailing gaps count.
MathBox layout_group(const std::vector<MathNode>& items, const MathContext& ctx, const MathStyle& style) {
    MathBox row;
    const float size = style.size;
    // Outside display style, rows clearly smaller than the base size, such as scripts, get
    // operator gaps cut to 60 percent.
    const bool full = size >= 0.99f * style.base_size || style.display;
    float x = 0.0f;
    std::string prev; // the previous item's class; empty before the first
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MathNode& node = items[i];
        const std::string& tag = tag_of(node);
        if (tag == "o") {
            const std::string& text = text_arg(node);
            // An operator with no operand before it is taken as a sign. At size 20 the minus in "a
            // − b" gets 4.4 on each side, but the one in "= −b" gets none, while "=" keeps 5.6 on
            // each side.
            const bool prefix = prev.empty() || prev == "open" || prev == "o" || prev == "p" || prev == "s";
            const auto cps = code_points(text);
            float factor = 0.28f;
            if (cps.size() == 1 && contains_cp(binary_operators, cps[0])) factor = prefix ? 0.0f : 0.22f;
            float gap = factor * size;
            if (!full) gap *= 0.6f;
            x += gap;
            MathBox op = text_run(*ctx.fonts, text, "math", size, ctx.color);
            const float w = op.width;
            place(row, std::move(op), x, 0.0f);
            x += w + gap;
            prev = "o";
            continue;
        }
        const bool word = is_upright_word(node);
        // A word such as "sin" gets 0.2 em after an operand or a closing bracket, so "2 sin x"
        // does not run together. The space after the word is added below by looking ahead at the
        // next item's tag.
        if (word && (word_neighbour(prev) || prev == "close")) x += 0.2f * size;
        MathBox box = layout(node, ctx, style);
        const float w = box.width;
        place(row, std::move(box), x, 0.0f);
        x += w;
        if (tag == "p") x += 0.17f * size;
        if (word && i + 1 < items.size() && word_neighbour(tag_of(items[i + 1]))) x += 0.2f * size;
        // Brackets arrive as plain upright text. Recording them as "open" or "close" lets a minus
        // after "(" count as a sign and a word after ")" get its space.
        if (tag == "r") {
            const std::string& text = text_arg(node);
            if (text == "(" || text == "[" || text == "{") prev = "open";
            else if (text == ")" || text == "]" || text == "}") prev = "close";
            else prev = tag;
        } else {
            prev = tag;
        }
    }
    row.width = x;
    row.ascent = std::max(row.ascent, 0.0f);
    row.descent = std::max(row.descent, 0.0f);
    return row;
}

// Measures a tree at the given size in display style. The check runs first because layout hides
// structural errors behind empty boxes; colours are left at their default since only the extents
// are returned.
std::expected<Extent, std::string> typeset(const Fonts& fonts, const json::Value& node, float size) {
    if (auto ok = check_node(node); !ok) return std::unexpected(ok.error());
    const MathContext ctx{&fonts, Rgba{}, Rgba{}};
    const MathBox box = layout(node, ctx, MathStyle{size, size, true});
    // A valid but empty tree, such as a row with no items, passes the check and is rejected here
    // for its zero width.
    if (!std::isfinite(box.width) || !std::isfinite(box.ascent) || !std::isfinite(box.descent) || !(box.width > 0.0f))
        return std::unexpected("empty or not finite: " + float_text(box.width) + " x " + float_text(box.ascent) + "+" +
                               float_text(box.descent));
    return Extent{box.width, box.ascent, box.descent};
}

} // namespace math
