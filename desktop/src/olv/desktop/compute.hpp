// The compute bridge: one filled-in capability form becomes an engine
// request, the engine's answer becomes a `ComputeResult` for display with
// its explanation, and a solved request's figures are planned and handed to
// the rasteriser (rasterise.hpp) to be drawn.
//
// `compute` and `figures` of one computation run on the same thread, one
// after the other: the solved answer passes from the first to the second
// through the thread's last-answer cache, which spares the figure planner one
// evaluation and tells it what one evaluation costs.
#pragma once

#include "olv/desktop/data.hpp"
#include "olv/engine/engine.hpp"
#include "olv/engine/json.hpp"
#include "olv/model/lib.hpp"
#include "olv/engine/pack.hpp"
#include "olv/desktop/rasterise.hpp"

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
    std::string meaning; // from the form or the declared outputs; may be empty
    std::string value_text; // for reading: six significant digits, "none", "true"
    std::string digits; // every digit, or the compact JSON of the value
    std::string unit; // "1" shown as empty
};

struct ComputeResult {
    std::string outcome;
    std::string message;
    std::vector<AnswerRow> rows; // the outputs in the capability's order, or the asked one first
    bool asked_first = false; // the first row is the result a question asked for
    std::string heading;
    std::vector<std::string> assumptions;
    std::optional<std::string> explanation;
    double ms = 0.0; // the engine's time, request reading and answer writing included
    bool solved = false;
    std::string request; // the engine request text; the figure request too
};

// Runs the form's computation on the calling thread. Never fails: every
// engine outcome, and a request or answer that cannot be read, is a result.
ComputeResult compute(const lib::ModelRegistration& registration, const data::Form& form);

// Puts the row of the output a question asked for first, the others after
// it in their own order, and marks the result so; false, and nothing
// changed, when no row is that output. A procedure answers with all its
// outputs in its own order, whichever one was asked.
bool lead_with(ComputeResult& result, std::string_view asked);

// The request text of a form: {"key", "inputs", "target"}, each input the
// trimmed value, or the value, one space and the trimmed unit when the input's
// kind has an SI unit other than "1"; empty values left out, the target's
// field left out.
std::string request_text(const data::Form& form);

// The JSON value an explanation shows for a typed text: a boolean for a
// "boolean" field's true/false, an integer without leading zeros, a finite
// decimal as its shortest text, else the text itself.
json::Value explanation_value(std::string_view type, std::string_view text);

// ---------------------------------------------------------------------------
// The per-thread last-answer cache

struct CachedAnswer {
    engine::Answer answer;
    std::string request_key; // `figures::request_key` of its request
    std::uint64_t steps = 0; // runtime steps that computing it took
};

// Replaces the thread's cached answer, or empties the cache.
void remember_answer(std::optional<CachedAnswer> entry);

// A copy of the cached answer and its steps when it belongs to exactly this
// request key text; the cache is left as it is.
std::optional<std::pair<engine::Answer, std::uint64_t>> recall_answer(std::string_view request_key);

// ---------------------------------------------------------------------------
// Figures

struct RenderedFigure {
    std::string slug;
    std::string title;
    std::string caption;
    std::string svg; // as the planner wrote it; a theme switch draws it again
    std::shared_ptr<const rasterise::RgbaImage> image; // none when the SVG was not drawn
};

// The figures of a solved request text (the `request` of a `ComputeResult`),
// in the planner's order, each drawn at `scale` in the light or dark theme,
// side by side (`draw_figures`).
// A request that cannot be read gives none. Reuses the thread's cached answer
// when it belongs to this request.
std::vector<RenderedFigure> figures(const pack::Package& (*model)(), std::string_view request, bool dark, float scale);

// Draws every figure (again) with `rasterise::render_svg`, side by side on the calling
// thread and the helper threads; a figure that cannot be drawn is left
// without an image. When a drawing throws, its figure too is left without an
// image, and the first such fault is rethrown once every drawing has ended.
void draw_figures(std::vector<RenderedFigure>& figures, bool dark, float scale);

// The same figures not drawn yet (no image): `figures` is these, each then
// drawn by `rasterise::render_svg`. Lets a caller draw them later or elsewhere.
std::vector<RenderedFigure> planned_figures(const pack::Package& (*model)(), std::string_view request);

} // namespace compute
