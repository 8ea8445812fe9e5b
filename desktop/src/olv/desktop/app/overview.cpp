// The model overview: the Home page and the Model page.
#include "olv/desktop/data.hpp"
#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/layout.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/app/style.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {

namespace {

// A page card: fill `surface`, a 1-point `border` outline, corner radius 10
// and an inner margin of 16, as wide as `width` and as tall as its content.
// The content is drawn first, on the upper channel, so the fill can be put
// under it once its height is known.
void page_card(const Palette& palette, float width, const std::function<void(float inner)>& body) {
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float margin = pt(16.0f);
    // A card narrower than its two margins would give a negative width: 20 wide with margins of 16
    // makes -12, raised to 1.
    const float inner = std::max(1.0f, width - 2.0f * margin);
    // ImGui cannot split a draw list's channels twice at once, so `body` must not draw another
    // page card in the same window.
    painter->ChannelsSplit(2);
    painter->ChannelsSetCurrent(1);
    ImGui::SetCursorScreenPos(ImVec2(start.x + margin, start.y + margin));
    {
        Group group;
        // The wrap position is relative to the window, hence GetCursorPosX and not the screen
        // position.
        TextWrap wrap(ImGui::GetCursorPosX() + inner);
        body(inner);
    }
    // The group has just closed and is the last item, so its rectangle covers the whole body.
    // Reading this inside the scope would give only the last item of the content.
    const float bottom = ImGui::GetItemRectMax().y + margin;
    painter->ChannelsSetCurrent(0);
    const ImVec2 end(start.x + width, bottom);
    painter->AddRectFilled(start, end, palette.surface, pt(10.0f));
    painter->AddRect(start, end, palette.border, pt(10.0f), ImDrawFlags_None, pt(1.0f));
    painter->ChannelsMerge();
    // Going back and reserving the full rectangle makes the card itself the last item;
    // `model_page` reads its bottom edge from there.
    ImGui::SetCursorScreenPos(start);
    ImGui::Dummy(ImVec2(width, bottom - start.y));
}

void text(std::string_view line) { wrapped(line); }

} // namespace

int overview_columns(float width) {
    // 800 points give 2.2, so 2 columns; 200 points give 0, raised to 1; 1500 points give 4, cut
    // to 3.
    const float n = std::floor(width / pt(360.0f));
    return static_cast<int>(std::clamp(n, 1.0f, 3.0f));
}

void model_header(const data::IndexModel& model, ImU32 weak_text, ImU32 accent) {
    bold_label(weak_text, model.field);
    {
        FontScope font(Family::Bold, 26.0f);
        text(model.display);
    }
    {
        StyleColor colour(ImGuiCol_Text, weak_text);
        text(model.summary);
    }
    // Summed over topics, so a capability listed under two topics counts twice.
    std::size_t capabilities = 0;
    for (const data::IndexTopic& topic : model.topics) capabilities += topic.caps.size();
    FontScope font(TextStyle::Small);
    StyleColor colour(ImGuiCol_Text, accent);
    text(std::to_string(capabilities) + " capabilities in " + std::to_string(model.topics.size()) +
         " topics \xC2\xB7 version " + model.version);
}

void topic_card(const data::IndexTopic& topic, ImU32 accent, std::optional<std::string>& chosen) {
    {
        FontScope font(Family::Bold, 15.0f);
        text(topic.name);
    }
    ImGui::Dummy(ImVec2(0.0f, pt(2.0f)));
    for (const auto& triple : topic.caps) {
        // The key keeps links with equal labels apart within a card.
        Id id(triple[0].c_str());
        if (link(triple[1], accent)) chosen = triple[0];
    }
}

void model_page(App& app, std::string_view model_id, const Palette& palette, Context& context) {
    const data::IndexModel* entry = data::catalogue_entry(model_id);
    // An unknown model id draws nothing.
    if (!entry) return;
    FontScope body(TextStyle::Body);
    const float width = ImGui::GetContentRegionAvail().x;
    page_card(palette, width, [&](float) { model_header(*entry, palette.weak_text, palette.accent); });
    ImGui::Dummy(ImVec2(0.0f, pt(10.0f)));

    std::optional<std::string> chosen;
    const int columns = overview_columns(width);
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // At width 800 with a gap of 10, two columns are (800 - 10) / 2 = 395 wide.
    const float column_width = (width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const auto& topics = entry->topics;
    for (std::size_t first = 0; first < topics.size(); first += static_cast<std::size_t>(columns)) {
        const ImVec2 row_start = ImGui::GetCursorScreenPos();
        float bottom = row_start.y;
        for (int i = 0; i < columns && first + static_cast<std::size_t>(i) < topics.size(); ++i) {
            const data::IndexTopic& topic = topics[first + static_cast<std::size_t>(i)];
            // The topic's index separates cards that list the same capability key.
            Id id(static_cast<int>(first) + i);
            // Each card moves the cursor below itself, so every column is put back at the row's
            // top.
            ImGui::SetCursorScreenPos(ImVec2(row_start.x + static_cast<float>(i) * (column_width + gap), row_start.y));
            page_card(palette, column_width, [&](float) { topic_card(topic, palette.accent, chosen); });
            // The tallest card decides where the next row starts.
            bottom = std::max(bottom, ImGui::GetItemRectMax().y);
        }
        ImGui::SetCursorScreenPos(ImVec2(row_start.x, bottom));
        ImGui::Dummy(ImVec2(0.0f, pt(6.0f)));
    }
    // The cards only record the click; opening waits until the last one is drawn, so the app's
    // state does not change halfway through the page.
    if (chosen) open_capability(app, context, model_id, *chosen, true);
}

} // namespace app
