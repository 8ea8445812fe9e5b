// The compute bridge: one filled-in capability form becomes an engine
// request, the engine's answer becomes a `ComputeResult` for display with
// its explanation, and a solved request's figures are drawn.
//
// `compute` and `figures` of one computation run on the same thread, one
// after the other: the solved answer passes from the first to the second
// through the thread's last-answer cache, which spares the figure planner one
// evaluation and tells it what one evaluation costs.
#pragma once

#include "data.hpp"
#include "engine.hpp"
#include "json.hpp"
#include "lib.hpp"
#include "pack.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace compute {

struct AnswerRow {
    std::string symbol;
    std::string meaning;     // from the form or the declared outputs; may be empty
    std::string value_text;  // for reading: six significant digits, "none", "true"
    std::string digits;      // every digit, or the compact JSON of the value
    std::string unit;        // "1" shown as empty
};

struct ComputeResult {
    std::string outcome;
    std::string message;
    std::vector<AnswerRow> rows;
    std::string heading;
    std::vector<std::string> assumptions;
    std::optional<std::string> explanation;
    double ms = 0.0;  // the engine's time, request reading and answer writing included
    bool solved = false;
    std::string request;  // the engine request text; the figure request too
};

// Runs the form's computation on the calling thread. Never fails: every
// engine outcome, and a request or answer that cannot be read, is a result.
ComputeResult compute(const lib::ModelRegistration& registration, const data::Form& form);

// The request text of a form: {"key", "inputs", "target"}, each input the
// trimmed value, or the value, one space and the trimmed unit when the input's
// kind has an SI unit other than "1"; empty values left out, the target's
// field left out.
std::string request_text(const data::Form& form);

// The JSON value an explanation shows for a typed text: a boolean for a
// "boolean" field's true/false, an integer without leading zeros, a finite
// decimal as its shortest text, else the text itself.
json::Value explanation_value(std::string_view type, std::string_view text);

// The text with leading and trailing Unicode White_Space removed.
std::string trim(std::string_view text);
// The text with leading Unicode White_Space removed.
std::string trim_start(std::string_view text);

// ---------------------------------------------------------------------------
// The per-thread last-answer cache

struct CachedAnswer {
    engine::Answer answer;
    std::string request_key;  // `figures::request_key` of its request
    std::uint64_t steps = 0;  // runtime steps that computing it took
};

// Replaces the thread's cached answer, or empties the cache.
void remember_answer(std::optional<CachedAnswer> entry);

// A copy of the cached answer and its steps when it belongs to exactly this
// request key text; the cache is left as it is.
std::optional<std::pair<engine::Answer, std::uint64_t>> recall_answer(std::string_view request_key);

// ---------------------------------------------------------------------------
// Figures

// Straight-alpha RGBA pixels, row by row from the top.
struct RgbaImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

struct RenderedFigure {
    std::string slug;
    std::string title;
    std::string caption;
    std::string svg;  // as the planner wrote it; a theme switch draws it again
    std::shared_ptr<const RgbaImage> image;  // none when the SVG was not drawn
};

// The figures of a solved request text (the `request` of a `ComputeResult`),
// in the planner's order, each drawn at `scale` in the light or dark theme,
// side by side (`draw_figures`).
// A request that cannot be read gives none. Reuses the thread's cached answer
// when it belongs to this request.
std::vector<RenderedFigure> figures(const pack::Package& (*model)(), std::string_view request, bool dark,
                                    float scale);

// Draws every figure (again) with `render_svg`, side by side on the calling
// thread and the helper threads; a figure that cannot be drawn is left
// without an image. When a drawing throws, its figure too is left without an
// image, and the first such fault is rethrown once every drawing has ended.
void draw_figures(std::vector<RenderedFigure>& figures, bool dark, float scale);

// The same figures not drawn yet (no image): `figures` is these, each then
// drawn by `render_svg`. Lets a caller draw them later or elsewhere.
std::vector<RenderedFigure> planned_figures(const pack::Package& (*model)(), std::string_view request);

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

} // namespace compute
