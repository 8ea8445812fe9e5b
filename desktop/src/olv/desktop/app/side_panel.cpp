// The side panel: the search box over the model's capabilities, and below
// it the ranked rows or, while the box is blank, the topic overview.
#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/keys.hpp"
#include "olv/desktop/app/layout.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/runtime/strings.hpp"
#include "olv/desktop/app/style.hpp"

#include <imgui_stdlib.h>

#include <algorithm>

namespace app {

namespace {

// Upper bound on the rows asked of the search each frame; the arrow keys and Enter move and act
// within these rows only.
constexpr std::size_t search_limit = 60;

// One frame's exchange between the overview functions and their caller: reveal, current and
// weak_text go in, clicked and overview_model come back to be acted on after drawing.
// search_results fills it by position, so the field order matters.
struct OverviewState {
    std::optional<CapabilityRef> reveal;
    std::optional<CapabilityRef> current;
    ImU32 weak_text;
    std::optional<CapabilityRef> clicked;
    std::optional<std::string> overview_model;
};

// Scales every channel of the accent, alpha included, and rounds by adding a half. An opaque alpha
// of 255 becomes 56 in the dark theme (56.1 + 0.5, cut) and 26 in the light one.
ImU32 highlight(ImU32 accent, bool dark) {
    const float f = dark ? 0.22f : 0.1f;
    auto channel = [&](int shift) {
        const float c = static_cast<float>((accent >> shift) & 0xff) * f + 0.5f;
        return static_cast<ImU32>(std::clamp(static_cast<int>(c), 0, 255)) << shift;
    };
    return channel(IM_COL32_R_SHIFT) | channel(IM_COL32_G_SHIFT) | channel(IM_COL32_B_SHIFT) |
        channel(IM_COL32_A_SHIFT);
}

void hit_row(const search::CapabilityHit& hit, ImU32 text, ImU32 weak_text) {
    wrapped(hit.name, text);
    wrapped(hit.model_display + " \xC2\xB7 " + hit.topic, weak_text);
}

// Draws one model's link and its topics, and only records clicks in the state. In each triple, [0]
// is the capability's key and [1] the label shown.
void overview(std::size_t count, const data::IndexModel& entry, const lib::ModelRegistration& registration,
              OverviewState& state, ImU32 accent) {
    const std::string model(registration.id);
    {
        WrapRow row;
        if (row.link("Overview \xC2\xB7 " + std::to_string(count) + " capabilities", accent, entry.id))
            state.overview_model = model;
    }
    for (const data::IndexTopic& topic : entry.topics) {
        // The nested model, topic and key scopes keep widget ids apart when two topics or
        // capabilities share a label.
        Id model_scope(model.c_str());
        Id topic_scope(topic.name.c_str());
        const bool revealed = state.reveal && state.reveal->first == model &&
            std::any_of(topic.caps.begin(), topic.caps.end(),
                        [&](const auto& triple) { return triple[0] == state.reveal->second; });
        // Forces the header open only in the frame that carries a reveal request, so the user can
        // close it again afterwards.
        if (revealed) ImGui::SetNextItemOpen(true);
        bool open = false;
        {
            FontScope font(Family::Proportional, 13.5f);
            StyleColor colour(ImGuiCol_Text, state.weak_text);
            // The part after ## counts towards the widget's id but is not shown.
            open = ImGui::CollapsingHeader((topic.name + "##topic").c_str());
        }
        if (!open) continue;
        FontScope font(Family::Proportional, 13.5f);
        for (const auto& triple : topic.caps) {
            const bool selected = state.current && state.current->first == model && state.current->second == triple[0];
            Id key_scope(triple[0].c_str());
            if (ImGui::Selectable(triple[1].c_str(), selected)) state.clicked = CapabilityRef{model, triple[0]};
            // Centres the row only while a reveal is pending; doing it each frame would fight the
            // user's own scrolling.
            if (selected && state.reveal) ImGui::SetScrollHereY(0.5f);
        }
    }
}

void topic_overview(std::string_view field, OverviewState& state, ImU32 accent) {
    for (const data::IndexModel& entry : data::catalogue()) {
        // A single catalogue entry passes this test, so calls for other fields draw nothing.
        if (entry.field != field || entry.id != "chemical_engineering") continue;
        const std::optional<std::size_t> index = data::registration_index(entry.id);
        if (!index) continue;
        std::size_t count = 0;
        for (const data::IndexTopic& topic : entry.topics) count += topic.caps.size();
        overview(count, entry, *data::registrations()[*index], state, accent);
    }
}

void search_results(App& app, Context& context, const Palette& palette,
                    const std::vector<search::CapabilityHit>& rows) {
    if (strings::trim(app.search_query).empty()) {
        // Taking the request out of the app makes it last one frame.
        OverviewState state{std::exchange(app.opened_capability, std::nullopt),
                            std::nullopt,
                            palette.weak_text,
                            {},
                            {}};
        if (const CapabilityPage* page = capability_page(app))
            state.current = CapabilityRef{std::string(page->registration ? page->registration->id : ""), page->key};
        // The distinct fields, in the order the catalogue first names them.
        std::vector<std::string> fields;
        for (const data::IndexModel& entry : data::catalogue())
            if (std::find(fields.begin(), fields.end(), entry.field) == fields.end()) fields.push_back(entry.field);
        for (const std::string& field : fields) topic_overview(field, state, palette.accent);
        if (state.clicked) {
            open_capability(app, context, state.clicked->first, state.clicked->second, true);
            // The clicked row is already in view, so no reveal request is left for the next frame
            // to scroll to.
            app.opened_capability.reset();
        }
        if (state.overview_model) {
            app.page = ModelPage{*state.overview_model};
            app.scroll_to_top = true;
        }
        return;
    }
    if (rows.empty()) {
        wrapped("Nothing matches. Try fewer or shorter words.", palette.weak_text);
        return;
    }
    std::optional<CapabilityRef> clicked;
    const float width = available_width();
    // True when the selection moved since the last drawn list, or when an edit emptied
    // revealed_hit, since an empty optional differs from any index.
    const bool reveal = app.revealed_hit != app.selected_hit;
    app.revealed_hit = app.selected_hit;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Id scope(static_cast<int>(i));
        const bool selected = i == app.selected_hit;
        const ImVec2 start = ImGui::GetCursorScreenPos();
        {
            Card card(width,
                      CardStyle{selected ? highlight(palette.accent, app.dark) : 0u, 0u, 6.0f, ImVec2(8.0f, 5.0f)});
            hit_row(rows[i], palette.text, palette.weak_text);
        }
        const ImVec2 end = ImGui::GetItemRectMax();
        // The card is drawn first to learn its height, then the cursor goes back and an invisible
        // button of that size covers it, making the whole card clickable. The height is kept at 1
        // or more because the toolkit rejects a button of zero size.
        ImGui::SetCursorScreenPos(start);
        if (ImGui::InvisibleButton("##hit", ImVec2(width, std::max(1.0f, end.y - start.y))))
            clicked = CapabilityRef{std::string(rows[i].model_id), rows[i].key};
        // Refers to the button just submitted, and scrolls no further than needed to show it.
        if (selected && reveal && rows.size() > 1) ImGui::ScrollToItem(ImGuiScrollFlags_KeepVisibleEdgeY);
    }
    // Opened after the loop, so the app's state does not change while rows are being drawn.
    if (clicked) open_capability(app, context, clicked->first, clicked->second, true);
}

} // namespace

void search_panel(App& app, Context& context, const Palette& palette) {
    bool edited = false;
    bool active = false;
    bool deactivated = false;
    {
        StyleVar padding(ImGuiStyleVar_FramePadding, ImVec2(pt(8.0f), pt(5.0f)));
        ItemWidth width(-FLT_MIN);
        if (app.focus_search) {
            // Applies to the next widget, so it must come before the field. The focus lands in a
            // later frame, hence at least two more are requested.
            ImGui::SetKeyboardFocusHere();
            app.focus_search = false;
            app.pending_frames = std::max(app.pending_frames, 2);
        }
        edited = ImGui::InputTextWithHint("##search", "Search this model  (Ctrl+K)", &app.search_query);
        // These queries describe the last submitted item, so they must directly follow the field.
        active = ImGui::IsItemActive();
        deactivated = ImGui::IsItemDeactivated();
    }
    if (edited) {
        // New rows: their first is highlighted and brought into view.
        app.selected_hit = 0;
        app.revealed_hit.reset();
    }
    // Searched after the field has taken this frame's typing, so the keys below work on rows that
    // match the current text.
    const std::vector<search::CapabilityHit> rows = search::search(app.search_query, search_limit);
    // The field gives up the focus on Enter and on Escape (which also undoes
    // the edit), so the keys count while it is active or just let go.
    if (active || deactivated) {
        // Several presses can arrive in one frame. The selection stops at the ends: three presses
        // down from index 58 of 60 rows give 59.
        for (int i = key_presses(key_down); i > 0; --i)
            if (app.selected_hit + 1 < rows.size()) ++app.selected_hit;
        for (int i = key_presses(key_up); i > 0; --i)
            if (app.selected_hit > 0) --app.selected_hit;
        // The rows were found before this clears the text, which is why the query is tested again
        // when the list is drawn.
        if (key_presses(key_escape) > 0) app.search_query.clear();
    }
    std::optional<search::CapabilityHit> open;
    // Copies the hit the arrow keys left selected; the bound check covers an empty result.
    if (deactivated && enter_pressed() && app.selected_hit < rows.size()) open = rows[app.selected_hit];
    vspace(6.0f);
    {
        // A child region scrolls by itself, so the search field stays in place.
        Child list("##search-results");
        search_results(app, context, palette,
                       strings::trim(app.search_query).empty() ? std::vector<search::CapabilityHit>{} : rows);
    }
    if (open) open_capability(app, context, open->model_id, open->key, true);
}

} // namespace app
