// The top bar: the product word that leads Home, the question field with
// "Ask", and at the right end the theme switch and "About".
#include "olv/desktop/app/app.hpp"
#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/keys.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/runtime/strings.hpp"
#include "olv/desktop/app/style.hpp"

#include <algorithm>
#include <imgui_stdlib.h>

namespace app {

namespace {

bool blank(std::string_view text) { return strings::trim(text).empty(); }

float button_width(const char* label) {
    return ImGui::CalcTextSize(label, nullptr, true).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

} // namespace

void top_panel(ImU32 accent, App& app, Context& context) { top_bar(accent, app, context); }

void top_bar(ImU32 accent, App& app, Context& context) {
    // 1. The product word.
    {
        FontScope font(Family::Bold, 19.0f);
        StyleColor text(ImGuiCol_Text, accent);
        StyleColor none(ImGuiCol_Button, IM_COL32(0, 0, 0, 0));
        StyleColor hovered(ImGuiCol_ButtonHovered, IM_COL32(0, 0, 0, 0));
        StyleColor active(ImGuiCol_ButtonActive, IM_COL32(0, 0, 0, 0));
        StyleVar padding(ImGuiStyleVar_FramePadding, ImVec2(0.0f, 0.0f));
        StyleVar frameless(ImGuiStyleVar_FrameBorderSize, 0.0f);
        if (ImGui::Button("Olvane##home")) {
            app.page = HomePage{};
            app.ask_reply.reset();
        }
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("Home");
    }
    // 2. A gap of 10 points.
    ImGui::SameLine(0.0f, pt(10.0f));
    // 3. The question field's width.
    const float w = std::max(ImGui::GetContentRegionAvail().x - pt(190.0f), pt(160.0f));
    bool asked = false;
    {
        StyleVar padding(ImGuiStyleVar_FramePadding, ImVec2(pt(8.0f), pt(5.0f)));
        ItemWidth width(w - pt(70.0f));
        ImGui::InputTextWithHint("##question",
                                 "Ask in words, e.g. A 3 kg object moves at 4 m/s. What is its kinetic energy?",
                                 &app.question);
        // Enter in the field: it loses the focus with Enter pressed this frame.
        if (ImGui::IsItemDeactivated() && enter_pressed()) asked = true;
    }
    ImGui::SameLine();
    {
        Disabled disabled(blank(app.question));
        FontScope font(TextStyle::Button);
        if (ImGui::Button("Ask")) asked = true;
    }
    if (asked) ask(app, context);
    // The right end: theme switch and "About", laid out from the right.
    ImGui::SameLine();
    theme_button(app, context);
}

void theme_button(App& app, Context& context) {
    FontScope font(TextStyle::Button);
    const char* theme_label = app.dark ? "\xE2\x98\x80 Light" : "\xE2\x98\xBE Dark";
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float needed = button_width(theme_label) + spacing + button_width("About");
    const float right = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), right - needed));
    if (ImGui::Button(theme_label)) {
        // The look itself changes at the end of the frame (App::update), as
        // this panel's pushed colours would restore the old look's.
        app.dark = !app.dark;
        start_rerender(app, context);
    }
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Switch theme");
    ImGui::SameLine();
    if (ImGui::Button("About")) app.about_open = true;
}

} // namespace app
