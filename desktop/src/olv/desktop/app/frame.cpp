// The per-frame update: drain, palette, shortcuts, panels, About.
#include "olv/desktop/app/app.hpp"
#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/keys.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/product.hpp"
#include "olv/desktop/app/style.hpp"

#include <algorithm>
#include <cmath>

namespace app {

Palette Palette::of(bool dark) {
    if (dark)
        return {rgb(0x121117), rgb(0x17161d), rgb(0x1d1c25), rgb(0x302e3b), rgb(0xe8e6ef),
                rgb(0xa09dac), rgb(0xff5c93), rgb(0x3dd69b), rgb(0xff8a7a), rgb(0x14131a)};
    return {rgb(0xf5f4f8), rgb(0xeeecf3), rgb(0xffffff), rgb(0xe0dee8), rgb(0x1d1b26),
            rgb(0x6b6878), rgb(0xe0306f), rgb(0x128a5e), rgb(0xb43a2a), rgb(0xfaf9fc)};
}

namespace {

constexpr ImGuiWindowFlags panel_flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;

// A panel's frame: fill, a 1-point outline (or none), inner margins, square
// corners.
struct PanelFrame {
    StyleColor fill;
    StyleColor outline;
    StyleVar border;
    StyleVar padding;
    StyleVar rounding;
    PanelFrame(ImU32 fill_colour, ImU32 outline_colour, float border_width, ImVec2 margin)
        : fill(ImGuiCol_WindowBg, fill_colour), outline(ImGuiCol_Border, outline_colour),
          border(ImGuiStyleVar_WindowBorderSize, border_width), padding(ImGuiStyleVar_WindowPadding, margin),
          rounding(ImGuiStyleVar_WindowRounding, 0.0f) {}
};

// Frames drawn after a frame that shows a worker's result, input or not.
// The toolkit lays a window out with its size of the frame before, so the
// scroll bar that a longer page needs comes one frame after the page grew,
// and the narrower cards beside it one frame after that.
constexpr int frames_after_a_result = 3;

// The engine's texts may repeat what was typed into the form.
void want_answer_glyphs(const compute::ComputeResult& result) {
    want_glyphs(result.message);
    want_glyphs(result.heading);
    for (const compute::AnswerRow& row : result.rows)
        for (const std::string* text : {&row.symbol, &row.meaning, &row.value_text, &row.digits, &row.unit})
            want_glyphs(*text);
    for (const std::string& assumption : result.assumptions) want_glyphs(assumption);
    if (result.explanation) want_glyphs(*result.explanation);
}

void drain(App& app, Context& context) {
    CapabilityPage* page = capability_page(app);
    const std::uint64_t current = app.request;
    bool accepted = false;
    while (std::optional<WorkerMessage> message = app.receiver.try_recv()) {
        if (!page) continue;
        if (auto* rerendered = std::get_if<Rerendered>(&*message)) {
            if (rerendered->request != current) continue;
            page->figures = upload_figure_texture(context, std::move(rerendered->figures));
            page->figures_dark = rerendered->dark;
        } else if (auto* computed = std::get_if<Computed>(&*message)) {
            if (computed->request != current) continue;
            page->computing = false;
            if (page->asked && page->asked->request == computed->result.request)
                compute::lead_with(computed->result, page->asked->symbol);
            want_answer_glyphs(computed->result);
            page->request_text = computed->result.request;
            page->answer = std::move(computed->result);
            page->figures = upload_figure_texture(context, std::move(computed->figures));
            page->figures_dark = computed->dark;
        }
        accepted = true;
    }
    if (accepted) app.pending_frames = std::max(app.pending_frames, frames_after_a_result);
}

void shortcuts(App& app, Context& context, bool& compute) {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.KeyCtrl && key_presses(key_k) > 0) {
        consume_key(key_k);
        app.focus_search = true;
    }
    const bool widget_focused = io.WantTextInput;
    if (io.KeyCtrl && enter_pressed()) {
        consume_key(key_enter);
        consume_key(key_kp_enter);
        compute = true;
    } else if (capability_page(app) && !widget_focused && enter_pressed()) {
        compute = true;
    }
    (void)context;
}

float side_panel_width(const App& app, float window_width) {
    const float wanted = app.side_width > 0.0f ? app.side_width : pt(side_panel_default_width);
    return std::clamp(std::min(wanted, window_width), std::min(pt(side_min), window_width),
                      std::min(pt(side_max), window_width));
}

// The side panel's right edge: dragging it sets the width, kept for the run.
void side_drag_handle(App& app, float width, float window_width) {
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const float grip = pt(4.0f);
    ClipRect clip(pos, ImVec2(pos.x + size.x, pos.y + size.y), false);
    // An item that takes no room in the layout: a full-height button here
    // would reach past the panel's margins and make the panel scrollable.
    const ImRect edge(ImVec2(pos.x + width - grip, pos.y), ImVec2(pos.x + width, pos.y + size.y));
    const ImGuiID id = ImGui::GetID("##side-edge");
    app.side_dragging = false;
    if (!ImGui::ItemAdd(edge, id)) return;
    bool hovered = false, held = false;
    ImGui::ButtonBehavior(edge, id, &hovered, &held);
    if (hovered || held) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    app.side_dragging = held;
    if (app.side_dragging) {
        const float dragged = ImGui::GetIO().MousePos.x - pos.x;
        app.side_width = std::clamp(std::min(dragged, window_width), std::min(pt(side_min), window_width),
                                    std::min(pt(side_max), window_width));
    }
}

} // namespace

void App::update(Context& context) {
    // 1. Worker results.
    drain(*this, context);
    // 2. The palette.
    const bool palette_dark = dark;
    const Palette palette = Palette::of(dark);
    // 3. Shortcuts, before any widget sees the keys.
    bool compute = false;
    shortcuts(*this, context, compute);
    if (compute) spawn_compute(*this, context);

    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // 4. The top panel, as tall as its content.
    {
        const float estimate = pt(19.0f) * 1.2f + 2.0f * pt(9.0f);
        const float height = top_height > 0.0f ? top_height : estimate;
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(display.x, height));
        PanelFrame frame(palette.panel, palette.border, 1.0f, ImVec2(pt(14.0f), pt(9.0f)));
        Window window("##top-panel", nullptr, panel_flags);
        top_panel(palette.accent, *this, context);
        top_height = std::max(pt(20.0f), ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + pt(9.0f));
    }
    const float top = top_height;
    // 5. The side panel, resizable by its right edge.
    const float side = side_panel_width(*this, display.x);
    {
        ImGui::SetNextWindowPos(ImVec2(0, top));
        ImGui::SetNextWindowSize(ImVec2(side, std::max(0.0f, display.y - top)));
        PanelFrame frame(palette.panel, palette.border, 1.0f, ImVec2(pt(12.0f), pt(12.0f)));
        // The panel itself never scrolls: the search box and the list stay
        // where they are, and only the list scrolls inside its own area.
        Window window("##side-panel", nullptr, panel_flags | ImGuiWindowFlags_NoScrollWithMouse);
        search_panel(*this, context, palette);
        side_drag_handle(*this, side, display.x);
    }
    // 6. The central panel: the rest of the window.
    {
        ImGui::SetNextWindowPos(ImVec2(side, top));
        ImGui::SetNextWindowSize(ImVec2(std::max(0.0f, display.x - side), std::max(0.0f, display.y - top)));
        if (scroll_to_top) {
            ImGui::SetNextWindowScroll(ImVec2(-1.0f, 0.0f));
            scroll_to_top = false;
        }
        PanelFrame frame(palette.background, palette.border, 0.0f, ImVec2(pt(20.0f), pt(14.0f)));
        // A vertical scroll area as the toolkit makes one by default: the
        // wheel scrolls it and its bar shows where the page is.
        Window window("##central-panel", nullptr,
                      panel_flags & ~(ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoScrollbar));
        central_panel(*this, palette, context);
    }
    // 7. The About window.
    bool open = about_open;
    if (open) {
        const std::string title = "About " + program::product_title() + "###about";
        // The title bar is drawn in the font current at Begin: the Heading.
        FontScope title_font(TextStyle::Heading);
        // 420 points wide by default, or as wide as the title needs, as a
        // window never cuts its own title.
        const ImGuiStyle& style = ImGui::GetStyle();
        const float title_width = ImGui::CalcTextSize(title.c_str(), nullptr, true).x + 2.0f * style.FramePadding.x +
            ImGui::GetFontSize() + style.ItemInnerSpacing.x + 2.0f * style.WindowPadding.x;
        ImGui::SetNextWindowSize(ImVec2(std::max(pt(420.0f), title_width), 0.0f), ImGuiCond_FirstUseEver);
        Window window(title.c_str(), &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
        if (window) about_text(palette.weak_text, palette.accent);
    }
    about_open = open;
    // A theme switch in this frame restyles the window from the next frame
    // on. The style changes here, outside every panel: a panel pops the
    // colours it pushed back to their values at the push, which would bring
    // the old look's window fill back under the new look's text.
    if (dark != palette_dark) apply_theme(context, dark);
    if (pending_frames > 0) --pending_frames;
}

bool App::wants_frames() const {
    if (pending_frames > 0 || side_dragging || glyphs_wanted()) return true;
    if (auto* page = std::get_if<std::unique_ptr<CapabilityPage>>(&this->page)) return *page && (*page)->computing;
    return false;
}

void central_panel(App& app, const Palette& palette, Context& context) { page_column(app, palette, context); }

Column column_geometry(float available) {
    const float width = std::min(available - pt(14.0f), pt(1180.0f));
    return {std::max(0.0f, (available - width) / 2.0f), width};
}

void page_column(App& app, Palette palette, Context& context) {
    const float available = ImGui::GetContentRegionAvail().x;
    const Column column = column_geometry(available);
    const float margin = std::round(column.margin * 32.0f) / 32.0f;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + margin);
    page_body(column.width, app, palette, context);
}

} // namespace app
