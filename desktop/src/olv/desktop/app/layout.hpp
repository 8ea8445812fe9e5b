// Layout helpers the pages share: a top-down region of a given width (so
// that wrapping, item widths and the available width follow it), the page
// card drawn behind its content, vertical space, wrapping rows and links.
#pragma once

#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/style.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>
#include <vector>

namespace app {

// The available width at the cursor.
inline float available_width() { return ImGui::GetContentRegionAvail().x; }

// A top-down region `width` wide starting at the cursor; everything inside
// wraps and measures against its right edge.
class Region {
public:
    explicit Region(float width);
    ~Region();
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

private:
    ImGuiWindow* window_;
    float saved_content_;
    float saved_work_;
};

// A card: fill, a 1-pixel stroke (none when `stroke` is 0), a corner radius
// and inner margins, drawn behind its content; `width` wide.
struct CardStyle {
    ImU32 fill;
    ImU32 stroke;
    float radius;
    ImVec2 margin; // in points
};

class Card {
public:
    Card(float width, const CardStyle& style);
    ~Card();
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

private:
    CardStyle style_;
    float width_;
    ImVec2 start_;
    ImDrawListSplitter splitter_;
    ImDrawList* draw_list_;
    Region* region_;
};

// The standard page card: fill `surface`, 1-pixel `border` stroke, radius
// 10, inner margin 16; the caller adds the 10 pixels after it.
CardStyle page_card(ImU32 surface, ImU32 border);

// Vertical space of `points` between the previous item and the next.
void vspace(float points);

// The lines of `text` set in `font` at `size` pixels and wrapped at `width`
// pixels, as pieces of `text`. Lines break at a newline and at blanks (space,
// tab), which the break swallows; a word is broken between two characters
// only when it alone is wider than the line. Dear ImGui's own word wrap also
// breaks after '.' and ',', which cuts numbers such as "3.586" in two.
std::vector<std::string_view> wrap_lines(const ImFont& font, float size, std::string_view text, float width);

// A label in a colour, wrapping at the current wrap position (the region's
// edge unless a TextWrap says otherwise), one item.
void wrapped(std::string_view text, ImU32 colour);
void wrapped(std::string_view text);

// Words laid out left to right, wrapping onto further lines as needed.
class WrapRow {
public:
    // Places the next piece of text (split at spaces when it does not fit).
    void text(std::string_view text, ImU32 colour);
    // A clickable piece; true when clicked. `id` names it among the row's
    // links from frame to frame (a click spans two frames), so it must not
    // depend on where the frame keeps its copy of the link.
    bool link(std::string_view text, ImU32 colour, std::string_view id);

private:
    bool first_ = true;
    void place(float width);
};

} // namespace app
