// The text a frame drew, read back from its draw lists as a person would
// read the screen: a glyph is a quad whose texture corners are those of a
// glyph of the font atlas. Tests find a label where it was drawn (to click
// it, or to measure it) and the colour it was drawn in. Glyphs cut by a clip
// rectangle and spaces (which draw nothing) are not read.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drawn {

struct Glyph {
    unsigned int code = 0;
    ImVec2 min, max;
    ImU32 colour = 0;
    // The clip rectangle it is drawn with (x1, y1, x2, y2).
    ImVec4 clip{-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX};
    // Whether any of it shows inside its clip rectangle, and how far right.
    bool shown() const { return max.x > clip.x && min.x < clip.z && max.y > clip.y && min.y < clip.w; }
    float shown_right() const { return std::min(max.x, clip.z); }
};

// A line of glyphs drawn one after the other, left to right.
struct Run {
    std::string text; // UTF-8, without spaces
    std::vector<Glyph> glyphs;
    ImVec2 min, max;
    ImU32 colour = 0; // of its first glyph
    const ImDrawList* list = nullptr;
};

// The glyphs of one draw list, in drawing order.
inline std::vector<Glyph> glyphs(const ImDrawList& list) {
    std::map<std::pair<float, float>, const ImFontGlyph*> by_corner;
    for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
        for (const ImFontGlyph& glyph : font->Glyphs)
            if (glyph.Visible) by_corner.emplace(std::pair{glyph.U0, glyph.V0}, &glyph);
    // Each vertex's clip rectangle, from the command that draws it.
    const ImVector<ImDrawVert>& v = list.VtxBuffer;
    std::vector<ImVec4> clip(static_cast<std::size_t>(v.Size), ImVec4(-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX));
    for (const ImDrawCmd& command : list.CmdBuffer)
        for (unsigned int i = 0; i < command.ElemCount; ++i) {
            const unsigned int vertex = list.IdxBuffer[static_cast<int>(command.IdxOffset + i)] + command.VtxOffset;
            if (vertex < clip.size()) clip[vertex] = command.ClipRect;
        }
    std::vector<Glyph> found;
    for (int i = 0; i + 3 < v.Size; ++i) {
        const auto at = by_corner.find({v[i].uv.x, v[i].uv.y});
        if (at == by_corner.end()) continue;
        const ImFontGlyph& glyph = *at->second;
        if (v[i + 2].uv.x != glyph.U1 || v[i + 2].uv.y != glyph.V1) continue;
        found.push_back({glyph.Codepoint, v[i].pos, v[i + 2].pos, v[i].col, clip[static_cast<std::size_t>(i)]});
        i += 3;
    }
    return found;
}

inline void append_utf8(std::string& text, unsigned int code) {
    char buffer[5] = {};
    ImTextCharToUtf8(buffer, code);
    text += buffer;
}

// The runs of one draw list: a glyph continues the run when it lies on the
// same line, to the right of the previous one and less than a line height
// after it.
inline std::vector<Run> runs(const ImDrawList& list) {
    std::vector<Run> result;
    for (const Glyph& glyph : glyphs(list)) {
        bool continues = false;
        if (!result.empty()) {
            const Glyph& last = result.back().glyphs.back();
            const float height = std::max(last.max.y - last.min.y, glyph.max.y - glyph.min.y);
            const bool same_line = glyph.min.y < last.max.y && glyph.max.y > last.min.y;
            continues = same_line && glyph.min.x >= last.min.x && glyph.min.x - last.max.x < 1.5f * height;
        }
        if (!continues) {
            Run run;
            run.min = glyph.min;
            run.max = glyph.max;
            run.colour = glyph.colour;
            run.list = &list;
            result.push_back(std::move(run));
        }
        Run& run = result.back();
        run.glyphs.push_back(glyph);
        append_utf8(run.text, glyph.code);
        run.min = ImVec2(std::min(run.min.x, glyph.min.x), std::min(run.min.y, glyph.min.y));
        run.max = ImVec2(std::max(run.max.x, glyph.max.x), std::max(run.max.y, glyph.max.y));
    }
    return result;
}

// Every run of the last rendered frame.
inline std::vector<Run> frame_runs() {
    std::vector<Run> all;
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return all;
    for (int i = 0; i < data->CmdListsCount; ++i)
        for (Run& run : runs(*data->CmdLists[i])) all.push_back(std::move(run));
    return all;
}

inline std::string without_spaces(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ') out += c;
    return out;
}

// Where a text was drawn in the last rendered frame: the box of its glyphs
// in the first run that holds it (spaces are ignored); none when no run does.
struct Found {
    ImVec2 min, max;
    ImU32 colour = 0;
    const ImDrawList* list = nullptr;
    ImVec2 centre() const { return ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f); }
};

inline std::optional<Found> find_in(const std::vector<Run>& all, std::string_view text) {
    const std::string needle = without_spaces(text);
    if (needle.empty()) return std::nullopt;
    for (const Run& run : all) {
        const std::size_t at = run.text.find(needle);
        if (at == std::string::npos) continue;
        // Byte offsets to glyph indices.
        std::size_t first = 0, bytes = 0;
        while (bytes < at) {
            std::string one;
            append_utf8(one, run.glyphs[first].code);
            bytes += one.size();
            ++first;
        }
        std::size_t last = first;
        std::size_t end = at;
        while (end < at + needle.size()) {
            std::string one;
            append_utf8(one, run.glyphs[last].code);
            end += one.size();
            ++last;
        }
        Found found{run.glyphs[first].min, run.glyphs[first].max, run.glyphs[first].colour, run.list};
        for (std::size_t i = first; i < last; ++i) {
            found.min = ImVec2(std::min(found.min.x, run.glyphs[i].min.x), std::min(found.min.y, run.glyphs[i].min.y));
            found.max = ImVec2(std::max(found.max.x, run.glyphs[i].max.x), std::max(found.max.y, run.glyphs[i].max.y));
        }
        return found;
    }
    return std::nullopt;
}

inline std::optional<Found> find(std::string_view text) { return find_in(frame_runs(), text); }

// The runs a window drew itself (not its child windows or popups).
inline std::vector<Run> window_runs(std::string_view window) {
    std::vector<Run> all;
    for (Run& run : frame_runs())
        if (run.list->_OwnerName && window == run.list->_OwnerName) all.push_back(std::move(run));
    return all;
}

inline std::optional<Found> find_in_window(std::string_view window, std::string_view text) {
    return find_in(window_runs(window), text);
}

// The contrast of two colours as the web's accessibility guidelines define
// it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, 1 to 21.
inline double luminance(ImU32 colour) {
    auto channel = [&](int shift) {
        const double c = static_cast<double>((colour >> shift) & 0xff) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(IM_COL32_R_SHIFT) + 0.7152 * channel(IM_COL32_G_SHIFT) + 0.0722 * channel(IM_COL32_B_SHIFT);
}

inline double contrast(ImU32 a, ImU32 b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace drawn
