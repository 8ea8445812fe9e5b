// The page body: the question-miss card, then the Home, model or capability
// page. Actions the user takes while a page is drawn are applied after it.
#include "guards.hpp"
#include "panels.hpp"
#include "style.hpp"

namespace app {

void page_body(float width, App& app, const Palette& palette, Context& context) {
    (void)width;
    if (std::holds_alternative<HomePage>(app.page)) {
        model_page(app, "chemical_engineering", palette, context);
    } else if (auto* model = std::get_if<ModelPage>(&app.page)) {
        const std::string id = model->model;
        model_page(app, id, palette, context);
    } else if (CapabilityPage* page = capability_page(app)) {
        FontScope font(Family::Bold, 24.0f);
        ImGui::TextUnformatted(page->name.c_str());
    }
    ImGui::Dummy(ImVec2(0.0f, pt(24.0f)));
}

} // namespace app
