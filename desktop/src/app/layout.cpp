/*
 * Fits ImGui items into a given width: a region that narrows the current window, a card with a
 * filled background, and a row in which words and links wrap together. Region and Card work by
 * scope: the constructor changes the window's state, the content is submitted, and the destructor
 * puts the state back, so nested ones must end in reverse order. Card holds a Region inside its
 * margins and draws its background last.
 */
#include "layout.hpp"

#include <algorithm>

namespace app {

Region::Region(float width) : window_(ImGui::GetCurrentWindow()) {
    saved_content_ = window_->ContentRegionRect.Max.x;
    saved_work_ = window_->WorkRect.Max.x;
    ImGui::BeginGroup();
    // A region started beside framed widgets must not inherit their text
    // offset, or its first line sits lower than its neighbour's.
    window_->DC.CurrLineTextBaseOffset = 0.0f;
    const float right = ImGui::GetCursorScreenPos().x + std::max(0.0f, width);
    window_->ContentRegionRect.Max.x = right;
    window_->WorkRect.Max.x = right;
}

Region::~Region() {
    window_->ContentRegionRect.Max.x = saved_content_;
    window_->WorkRect.Max.x = saved_work_;
    ImGui::EndGroup();
}

Card::Card(float width, const CardStyle& style)
    : style_(style), width_(width), start_(ImGui::GetCursorScreenPos()), draw_list_(ImGui::GetWindowDrawList()) {
    // Two channels let the background be added once the content's height is known and still lie
    // beneath it.
    splitter_.Split(draw_list_, 2);
    splitter_.SetCurrentChannel(draw_list_, 1);
    const ImVec2 margin(pt(style.margin.x), pt(style.margin.y));
    ImGui::SetCursorScreenPos(ImVec2(start_.x + margin.x, start_.y + margin.y));
    region_ = new Region(width - 2.0f * margin.x);
}

Card::~Card() {
    delete region_;
    // Deleting the region closed its group, which is now the last item, so its rectangle gives the
    // content's bottom.
    const float bottom = ImGui::GetItemRectMax().y + pt(style_.margin.y);
    const ImVec2 end(start_.x + width_, std::max(bottom, start_.y + 2.0f * pt(style_.margin.y)));
    splitter_.SetCurrentChannel(draw_list_, 0);
    draw_list_->AddRectFilled(start_, end, style_.fill, pt(style_.radius));
    if (style_.stroke != 0) draw_list_->AddRect(start_, end, style_.stroke, pt(style_.radius), 0, 1.0f);
    splitter_.Merge(draw_list_);
    // The cursor goes back so that one item of the card's full size stands for it in the layout;
    // what follows then starts below the bottom margin.
    ImGui::SetCursorScreenPos(start_);
    ImGui::Dummy(ImVec2(width_, end.y - start_.y));
}

CardStyle page_card(ImU32 surface, ImU32 border) { return {surface, border, 10.0f, ImVec2(16.0f, 16.0f)}; }

void vspace(float points) {
    // Dummy adds the item spacing itself. With 7 pixels of spacing at scale 1, 20 points need a
    // dummy of 13; a request below 7 still adds 7.
    ImGui::Dummy(ImVec2(0.0f, std::max(0.0f, pt(points) - ImGui::GetStyle().ItemSpacing.y)));
}

void wrapped(std::string_view text, ImU32 colour) {
    StyleColor color(ImGuiCol_Text, colour);
    wrapped(text);
}

void wrapped(std::string_view text) {
    TextWrap wrap(0.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void WrapRow::place(float width) {
    if (!first_) {
        ImGui::SameLine(0.0f, 0.0f);
        // A piece wider than a whole line gets a fresh line but is not split.
        if (ImGui::GetContentRegionAvail().x < width) ImGui::NewLine();
    }
    first_ = false;
}

void WrapRow::text(std::string_view text, ImU32 colour) {
    // Word by word, so that a long piece wraps like running text.
    StyleColor color(ImGuiCol_Text, colour);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        // The space stays with the word before it and counts in its width: "a bc" gives "a " and
        // "bc".
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view word = text.substr(start, end - start);
        place(ImGui::CalcTextSize(word.data(), word.data() + word.size()).x);
        ImGui::TextUnformatted(word.data(), word.data() + word.size());
        start = end;
    }
}

bool WrapRow::link(std::string_view text, ImU32 colour, const void* id) {
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    place(size.x);
    Id scope(id);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // InvisibleButton does not accept a zero width, hence the minimum of one pixel.
    const bool clicked = ImGui::InvisibleButton("##link", ImVec2(std::max(size.x, 1.0f), size.y));
    const bool hovered = ImGui::IsItemHovered();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddText(at, colour, text.data(), text.data() + text.size());
    if (hovered) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        draw->AddLine(ImVec2(at.x, at.y + size.y), ImVec2(at.x + size.x, at.y + size.y), colour, 1.0f);
    }
    return clicked;
}

} // namespace app
