// The side panel: the search box, the ranked capabilities or the topics.
#include "guards.hpp"
#include "panels.hpp"
#include "style.hpp"

#include <imgui_stdlib.h>

namespace app {

void search_panel(App& app, Context& context, const Palette& palette) {
    (void)context;
    (void)palette;
    if (app.focus_search) {
        ImGui::SetKeyboardFocusHere();
        app.focus_search = false;
        app.pending_frames = std::max(app.pending_frames, 2);
    }
    ItemWidth width(-1.0f);
    ImGui::InputTextWithHint("##search", "Search capabilities", &app.search_query);
}

} // namespace app
