// The window's panels and pages, one function each, all drawn by
// `App::update` on the UI thread.
#pragma once

#include "olv/desktop/app/app.hpp"
#include "olv/desktop/app/palette.hpp"

#include <string_view>

namespace app {

// Top bar: the product word, the question field with "Ask", the theme
// switch and "About".
void top_panel(ImU32 accent, App& app, Context& context);
void top_bar(ImU32 accent, App& app, Context& context);
void theme_button(App& app, Context& context);

// Side panel: the search box and, below it, the ranked capabilities or the
// topic overview.
void search_panel(App& app, Context& context, const Palette& palette);

// Central panel: the scroll area and the page column.
void central_panel(App& app, const Palette& palette, Context& context);
// The page column: at most 1180 wide, centred; returns (margin, width).
struct Column {
    float margin;
    float width;
};
Column column_geometry(float available);
void page_column(App& app, Palette palette, Context& context);
void page_body(float width, App& app, const Palette& palette, Context& context);

// The model overview (Home and Model pages): a header card, then the topic
// cards in rows of `overview_columns` (one column per 360 points of width,
// one to three).
void model_page(App& app, std::string_view model_id, const Palette& palette, Context& context);
int overview_columns(float width);
void model_header(const data::IndexModel& model, ImU32 weak_text, ImU32 accent);
// A topic's name and one link per capability; a click sets `chosen`.
void topic_card(const data::IndexTopic& topic, ImU32 accent, std::optional<std::string>& chosen);

// The About window's body, its size line and the thousands grouping.
void about_text(ImU32 weak_text, ImU32 accent);
std::string about_size_line(const std::vector<data::IndexModel>& catalogue);
std::string group_thousands(std::uint64_t value);

// Opening capabilities and questions.
void open_capability(App& app, Context& context, std::string_view model, std::string_view key, bool compute);
void open_with_request(App& app, Context& context, std::string_view model, std::string_view key);
void ask(App& app, Context& context);
void spawn_compute(App& app, Context& context);
void start_rerender(App& app, Context& context);

// Shows a rendered figure list as textures on the page.
std::vector<ShownFigure> upload_figure_texture(Context& context, std::vector<compute::RenderedFigure> figures);

// The side panel's default width and its drag range, in points.
inline constexpr float side_panel_default_width = 330.0f;
inline constexpr float side_min = 250.0f;
inline constexpr float side_max = 560.0f;

} // namespace app
