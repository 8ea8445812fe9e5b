// The model overview: the Home page and the Model page.
#include "data.hpp"
#include "guards.hpp"
#include "panels.hpp"
#include "style.hpp"

namespace app {

void model_page(App& app, std::string_view model_id, const Palette& palette, Context& context) {
    (void)app;
    (void)context;
    const data::IndexModel* entry = data::catalogue_entry(model_id);
    if (!entry) return;
    {
        FontScope font(TextStyle::Heading);
        ImGui::TextUnformatted(entry->display.c_str());
    }
    StyleColor weak(ImGuiCol_Text, palette.weak_text);
    ImGui::TextWrapped("%s", entry->summary.c_str());
}

} // namespace app
