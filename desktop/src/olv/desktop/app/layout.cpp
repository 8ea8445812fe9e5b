#include "olv/desktop/app/layout.hpp"

#include <algorithm>
#include <cfloat>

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
    // The card is one group, so that beside another item (SameLine) the line
    // advances by the taller of the two: a lone closing item would put the
    // next line under this card even when its neighbour reaches lower.
    ImGui::BeginGroup();
    splitter_.Split(draw_list_, 2);
    splitter_.SetCurrentChannel(draw_list_, 1);
    const ImVec2 margin(pt(style.margin.x), pt(style.margin.y));
    ImGui::SetCursorScreenPos(ImVec2(start_.x + margin.x, start_.y + margin.y));
    region_ = new Region(width - 2.0f * margin.x);
}

Card::~Card() {
    delete region_;
    const float bottom = ImGui::GetItemRectMax().y + pt(style_.margin.y);
    const ImVec2 end(start_.x + width_, std::max(bottom, start_.y + 2.0f * pt(style_.margin.y)));
    splitter_.SetCurrentChannel(draw_list_, 0);
    draw_list_->AddRectFilled(start_, end, style_.fill, pt(style_.radius));
    if (style_.stroke != 0) draw_list_->AddRect(start_, end, style_.stroke, pt(style_.radius), 0, 1.0f);
    splitter_.Merge(draw_list_);
    ImGui::SetCursorScreenPos(start_);
    ImGui::Dummy(ImVec2(width_, end.y - start_.y));
    ImGui::EndGroup();
}

CardStyle page_card(ImU32 surface, ImU32 border) { return {surface, border, 10.0f, ImVec2(16.0f, 16.0f)}; }

void vspace(float points) { ImGui::Dummy(ImVec2(0.0f, std::max(0.0f, pt(points) - ImGui::GetStyle().ItemSpacing.y))); }

void wrapped(std::string_view text, ImU32 colour) {
    StyleColor color(ImGuiCol_Text, colour);
    wrapped(text);
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The byte length of the UTF-8 character that starts `text` (1 for a
// stray byte), never past its end.
std::size_t character_length(std::string_view text) {
    unsigned int c = 0;
    const int length = ImTextCharFromUtf8(&c, text.data(), text.data() + text.size());
    return std::clamp<std::size_t>(static_cast<std::size_t>(length), 1, text.size());
}

// Greedy filling of one paragraph (no newline in it).
void wrap_paragraph(const ImFont& font, float size, std::string_view text, float width,
                    std::vector<std::string_view>& lines) {
    auto measure = [&](std::size_t from, std::size_t to) {
        return font.CalcTextSizeA(size, FLT_MAX, 0.0f, text.data() + from, text.data() + to).x;
    };
    auto word_end = [&](std::size_t from) {
        while (from < text.size() && !is_blank(text[from])) ++from;
        return from;
    };
    auto skip_blanks = [&](std::size_t from) {
        while (from < text.size() && is_blank(text[from])) ++from;
        return from;
    };
    // The paragraph's leading blanks are its indent; a wrapped line has none.
    std::size_t start = 0;
    while (true) {
        std::size_t end = word_end(skip_blanks(start));
        float line_width = measure(start, end);
        if (line_width > width) {
            // The line's first word alone is too wide: as many of its
            // characters as fit, and at least one.
            std::size_t cut = start + character_length(text.substr(start));
            while (cut < end) {
                const std::size_t next = cut + character_length(text.substr(cut));
                if (measure(start, next) > width) break;
                cut = next;
            }
            end = cut;
        } else {
            while (end < text.size()) {
                const std::size_t next_end = word_end(skip_blanks(end));
                if (next_end == skip_blanks(end)) break; // only blanks are left
                const float with_next = line_width + measure(end, next_end);
                if (with_next > width) break;
                line_width = with_next;
                end = next_end;
            }
        }
        lines.push_back(text.substr(start, end - start));
        start = skip_blanks(end);
        if (start >= text.size()) return;
    }
}

} // namespace

std::vector<std::string_view> wrap_lines(const ImFont& font, float size, std::string_view text, float width) {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t newline = text.find('\n');
        wrap_paragraph(font, size, text.substr(0, newline), width, lines);
        if (newline == std::string_view::npos) return lines;
        text.remove_prefix(newline + 1);
    }
}

void wrapped(std::string_view text) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const float wrap_pos = window->DC.TextWrapPos;
    const float width = ImGui::CalcWrapWidthForPos(window->DC.CursorPos, wrap_pos < 0.0f ? 0.0f : wrap_pos);
    const std::vector<std::string_view> lines = wrap_lines(*g.Font, g.FontSize, text, width);
    float widest = 0.0f;
    for (std::string_view line : lines) {
        const float line_width =
            g.Font->CalcTextSizeA(g.FontSize, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
        widest = std::max(widest, line_width);
    }
    // One item, laid out as the toolkit lays out a text item.
    const ImVec2 at(window->DC.CursorPos.x, window->DC.CursorPos.y + window->DC.CurrLineTextBaseOffset);
    const ImVec2 size(IM_FLOOR(widest + 0.95f), g.FontSize * static_cast<float>(lines.size()));
    const ImRect box(at, ImVec2(at.x + size.x, at.y + size.y));
    ImGui::ItemSize(size, 0.0f);
    if (!ImGui::ItemAdd(box, 0)) return;
    const ImU32 colour = ImGui::GetColorU32(ImGuiCol_Text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        window->DrawList->AddText(g.Font, g.FontSize, ImVec2(at.x, at.y + g.FontSize * static_cast<float>(i)), colour,
                                  lines[i].data(), lines[i].data() + lines[i].size());
    // A log or a copy of the window's text gets the text as written.
    if (g.LogEnabled) ImGui::LogRenderedText(&at, text.data(), text.data() + text.size());
}

void WrapRow::place(float width) {
    if (!first_) {
        ImGui::SameLine(0.0f, 0.0f);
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
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view word = text.substr(start, end - start);
        place(ImGui::CalcTextSize(word.data(), word.data() + word.size()).x);
        ImGui::TextUnformatted(word.data(), word.data() + word.size());
        start = end;
    }
}

bool WrapRow::link(std::string_view text, ImU32 colour, std::string_view id) {
    // Word by word like running text, so that a link longer than the line
    // wraps instead of running past the row's edge; any of its words
    // answers a click, and all of them are underlined while one is hovered.
    Id scope(id);
    struct Word {
        std::string_view text;
        ImVec2 at, size;
    };
    std::vector<Word> words;
    bool clicked = false, hovered = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view word = text.substr(start, end - start);
        start = end;
        const ImVec2 size = ImGui::CalcTextSize(word.data(), word.data() + word.size());
        place(size.x);
        Id word_scope(static_cast<int>(words.size()));
        const ImVec2 at = ImGui::GetCursorScreenPos();
        clicked |= ImGui::InvisibleButton("##link", ImVec2(std::max(size.x, 1.0f), size.y));
        hovered |= ImGui::IsItemHovered();
        words.push_back({word, at, size});
    }
    ImDrawList* draw = ImGui::GetWindowDrawList();
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    for (const Word& word : words) {
        draw->AddText(word.at, colour, word.text.data(), word.text.data() + word.text.size());
        if (hovered) {
            // Under the word without its trailing blank.
            const std::size_t ink = word.text.find_last_not_of(' ') + 1;
            const float width = ImGui::CalcTextSize(word.text.data(), word.text.data() + ink).x;
            draw->AddLine(ImVec2(word.at.x, word.at.y + word.size.y),
                          ImVec2(word.at.x + width, word.at.y + word.size.y), colour, 1.0f);
        }
    }
    return clicked;
}

} // namespace app
