// A built font atlas as bytes, so that it can be built once, when the
// program is built, and only read back at start-up: building the window's
// fonts rasterises every glyph of 26 fonts, a few hundred milliseconds before
// the first frame, for a result that is the same at every start.
//
// The bytes hold what the toolkit's atlas builder leaves behind: the
// texture's single-channel pixels, the glyph tables of every font, the
// atlas's own rectangles (white pixel, mouse cursors, thick lines) and the
// lists of glyph ranges the fonts were built with. The fonts themselves (their
// configuration and the faces they read) are added to the atlas as usual;
// only their building is replaced. Written and read by the same program on
// the same machine, so numbers are kept in the machine's own byte order.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace app {

// The bytes of an atlas made at UI scale `scale`, whose fonts were added
// with glyph ranges from `ranges` (each a list of pairs of first and last
// code point, closed by 0); builds it first when it is not built.
std::vector<std::uint8_t> save_atlas(ImFontAtlas& atlas, float scale, std::span<const std::vector<ImWchar>> ranges);

// What the bytes say before the atlas is touched: the scale they were made
// at and the lists of glyph ranges, which the fonts must be added with as
// they were for the saved atlas. None when the bytes are not a saved atlas.
struct SavedAtlasHeader {
    float scale = 0.0f;
    std::vector<std::vector<ImWchar>> ranges;
};
std::optional<SavedAtlasHeader> read_atlas_header(std::span<const std::uint8_t> bytes);

// Makes `atlas`, whose fonts were added as for the saved one but not built,
// the saved atlas: glyphs, metrics, rectangles and texture size. The pixels
// stay in the bytes (see `saved_atlas_pixels`); the atlas holds none, so it
// would build itself again if asked for them. False, and the atlas left
// unbuilt, when the bytes do not match its fonts.
bool load_atlas(ImFontAtlas& atlas, std::span<const std::uint8_t> bytes);

// The single-channel pixels in the bytes, rows from the top, width times
// height bytes; empty when the bytes are not a saved atlas.
std::span<const std::uint8_t> saved_atlas_pixels(std::span<const std::uint8_t> bytes);

} // namespace app
