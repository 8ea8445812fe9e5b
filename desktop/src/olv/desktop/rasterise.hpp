// The rasteriser: figure SVG drawn into straight-alpha RGBA images by
// librsvg on cairo. The SVG text is prepared first (geometry numbers limited,
// plain paths that reach far outside the figure clipped, the dark theme's
// greys recoloured); text is laid out with the program's own DejaVu faces
// through a private fontconfig configuration, never the system's fonts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rasterise {

// Straight-alpha RGBA pixels, row by row from the top.
struct RgbaImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

// Whether this build can draw SVG into images.
bool rasteriser_available();

// Makes the figures' private font configuration the process's current one
// and draws a small figure with text, once for the process, so that the
// libraries' one-time set-up is done before drawings run side by side; later
// calls, on any thread, do nothing and never return before it is done.
// `render_svg` calls it before it draws, so a program may set the rasteriser
// up ahead, on the main thread or beside workers that already compute, or
// leave it to whichever thread draws first.
void init_rasteriser();

// The figure drawn into an image, or none (empty or unreadable SVG). The
// geometry attributes' numbers are limited first (see `clamp_numbers`; plain
// straight-line paths reaching far outside the figure are clipped to a window
// around it), the dark theme recolours the figure's three greys, and the
// document is drawn at `scale` into an image of at most 4096 pixels a side.
//
// Any thread may call it, and drawings run side by side: each lays its text
// out with a pango font map that no other drawing holds at the time (the one
// part of the rasteriser that must not be shared), taken from a list of maps
// kept for the life of the process.
std::optional<RgbaImage> render_svg(std::string_view svg, bool dark, float scale);

// The SVG text as `render_svg` hands it to the rasteriser: every value of a
// geometry attribute written ` name="value"` limited (a plain path of
// absolute moves and lines reaching beyond +-3000 is clipped to the figure
// area with 4000 units around it; any other value has its numbers limited by
// `clamp_numbers`), then in the dark theme the three greys recoloured.
std::string prepare_svg(std::string_view svg, bool dark);

// The attribute value with every number token passed through `write_number`.
std::string clamp_numbers(std::string_view value);

// Appends one number token to `out` and empties the token: unchanged when it
// does not read as a number or lies within +-100000, "0" when not finite,
// else limited to +-100000 and written by `trim_number`.
void write_number(std::string& out, std::string& token);

// The double in fixed notation with at most two decimals, trailing zeros and
// a trailing point removed; a negative value keeps its "-" even when it
// rounds to zero (-0.001 gives "-0").
std::string trim_number(double value);

} // namespace rasterise
