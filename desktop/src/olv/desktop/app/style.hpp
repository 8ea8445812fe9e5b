// Fonts, text styles, spacing and the two looks of the window.
//
// Every length the window uses is given in points and goes through `pt`, so
// that a display with a content scale (say 1.5 on a 144-dpi screen) gets
// the same layout, larger. The fonts are baked at that scale.
//
// Dear ImGui 1.86 sizes a font by its line height, not by its em; the fonts
// here are baked at em × (ascent − descent) / units per em (2384/2048 for
// DejaVu), so that a "14.5-point" text has a 14.5-point em and its advances
// are the font's own. Each family is baked at a few sizes; other sizes are
// drawn by scaling the nearest larger baked size down.
#pragma once

#include "olv/desktop/app/app.hpp"

#include <imgui.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The display's content scale; 1 until `set_ui_scale`.
float ui_scale();
void set_ui_scale(float scale);
// A length in points as pixels at the current scale.
inline float pt(float points) { return points * ui_scale(); }

// Font families; each is an ordered list of faces, and a glyph comes from
// the first face that has it:
//   Proportional  sans
//   Monospace     mono, sans
//   Bold          bold, sans
//   Math          serif, sans            ("math")
//   MathItalic    serif-it, serif, sans  ("math-it")
//   MathBold      serif-bf, serif, sans  ("math-bf")
// (The Serif faces lack ℓ ∖ ∮ ∯ ☾ and Mono lacks ℓ ∖ ∮ ∯; those come from
// Sans.)
enum class Family { Proportional, Monospace, Bold, Math, MathItalic, MathBold };
enum class TextStyle { Heading, Body, Button, Small, Monospace };

// The family a formula names: "prose" is the proportional family, "math",
// "math-it" and "math-bf" the serif ones; none for any other name.
std::optional<Family> family_named(std::string_view name);

// The size in points and family of a text style.
float text_style_size(TextStyle style);
Family text_style_family(TextStyle style);

// The code points every family holds: printable ASCII and Latin-1, every
// character of the stored documents (catalogue index and capability
// documents) and of the window's own texts. Sorted, without duplicates.
const std::vector<ImWchar>& glyph_code_points();
// The code points of the sizes that draw what people type into the fields
// and what repeats it (the proportional and monospace families, and the
// italic Body line): the above and the blocks people type or paste (Greek,
// super- and subscripts, letterlike symbols, arrows, mathematical
// operators) as far as DejaVu Sans draws them. Sorted, without duplicates.
// These are baked; any other character is loaded when text first asks for
// it (see `want_glyphs`).
const std::vector<ImWchar>& typed_code_points();
// Both as the toolkit's glyph ranges (pairs of first and last code point,
// closed by 0): [0] the glyph code points, [1] the typed ones.
const std::vector<std::vector<ImWchar>>& glyph_ranges();

// Registers the six faces with the GUI context's font atlas as the families
// above, at the current scale. The atlas is read from the baked one (see
// `use_baked_fonts`) when that was made at this scale, and built otherwise.
// Text pasted in the context from then on asks for its glyphs. Called once
// per context, before the first frame.
void install_fonts(Context& context);

// The atlas that the program's build baked with `save_atlas` (at scale 1),
// for `install_fonts` to read instead of building; the bytes must outlive
// every context. Bytes that are no saved atlas are ignored.
void use_baked_fonts(std::span<const std::uint8_t> atlas);

// The current context's atlas as single-channel pixels (coverage), rows
// from the top, for the renderer to upload: the baked pixels when the atlas
// was read from them, else the atlas's own, built on demand (the renderer
// may free those with `ClearTexData` once uploaded). Empty without fonts.
struct AtlasPixels {
    std::span<const std::uint8_t> alpha;
    int width = 0;
    int height = 0;
};
AtlasPixels font_atlas_pixels();

// Glyphs beyond the baked ones are loaded when first wanted. Text from
// outside the program's own documents asks for its glyphs before it is
// drawn: each character that a face has and the current context's atlas
// lacks is noted for the next build. Text typed or pasted into a field (and
// the question given on the command line) is drawn by the typed sizes,
// which take each such character with the rest of its Unicode block when
// the block is small, so that typing on in the same script loads nothing
// more; text shown anywhere else (the reader's and the engine's, which may
// repeat what was typed) takes its characters into every size. Characters
// outside the Basic Multilingual Plane, which the toolkit keeps as one
// replacement character, and characters no face has are not loaded: they
// draw as the fallback. Characters typed and text pasted through the
// toolkit ask by themselves (see `load_wanted_glyphs`, `install_fonts`).
void want_glyphs(std::string_view text);
void want_typed_glyphs(std::string_view text);
// Whether the current context's atlas waits for glyphs (the window then
// draws another frame, which loads them first).
bool glyphs_wanted();
// Between two frames: asks for the glyphs of the characters typed for the
// next frame, then, when any are wanted, builds the current context's atlas
// again with them (each glyph from the first face of its family that has
// it). True when it did: the renderer must upload the atlas again
// (`font_atlas_pixels`). Nothing is built while nothing new is wanted.
bool load_wanted_glyphs();

// A family's font for a size in pixels: the baked font to draw with and the
// size to hand ImGui (its line height units) so that the em is `em_px`.
// Null font when the fonts are not installed in the current context.
struct SizedFont {
    ImFont* font = nullptr;
    float draw_size = 0.0f;
};
SizedFont sized_font(Family family, float em_px);

// Gives the window its dark or light look: the toolkit's own dark or light
// colours with the program's accent, surfaces, outlines, rounder widgets
// and its spacing. Every call starts from the toolkit's defaults, so
// switching back and forth changes nothing but the look.
void apply_theme(Context& context, bool dark);

// Writes the spacing of the text styles into one style.
void set_text_styles(ImGuiStyle& style);

// The accent colour of a look (#ff5c93 dark, #e0306f light).
ImU32 accent_colour(bool dark);
// The selection fill as premultiplied red, green, blue, alpha: the accent
// times 0.45 (dark) or 0.25 (light), each product plus 0.5, truncated.
std::array<std::uint8_t, 4> selection_fill(bool dark);

// Draws with a family at a size in points until the scope ends.
class FontScope {
public:
    FontScope(Family family, float size_points);
    explicit FontScope(TextStyle style);
    ~FontScope();
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    ImFont* font_ = nullptr;
    float saved_scale_ = 1.0f;
};

// The text in capitals (full Unicode upper-casing).
std::string upper_case(std::string_view text);

// A small bold caption in capitals (11.5 points, family "bold").
void bold_label(ImU32 colour, std::string_view text);

// Italic text, wrapped, at Body size. ImGui 1.86 cannot slant a face, and
// no Sans Oblique is stored, so italics are set in DejaVu Serif Italic: a
// visibly different, slanted face.
void italic_label(ImU32 colour, std::string_view text);

// A link: its text in the accent colour, wrapped at the region's width,
// underlined while hovered. True on the frame it is clicked.
bool link(std::string_view text, ImU32 accent);

} // namespace app
