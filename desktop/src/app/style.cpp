// Stand-in fonts and looks: the toolkit's own font and its dark and light
// styles, until the embedded faces arrive.
#include "style.hpp"

#include "guards.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>

namespace app {

namespace {
float g_ui_scale = 1.0f;
}

float ui_scale() { return g_ui_scale; }
// Zero, a negative scale and NaN all fail the comparison and give 1, so `pt` never multiplies by
// them.
void set_ui_scale(float scale) { g_ui_scale = scale > 0.0f ? scale : 1.0f; }

float text_style_size(TextStyle style) {
    switch (style) {
    case TextStyle::Heading: return 22.0f;
    case TextStyle::Body: return 14.5f;
    case TextStyle::Button: return 14.0f;
    case TextStyle::Small: return 12.0f;
    case TextStyle::Monospace: return 14.0f;
    }
    return 14.5f;
}

Family text_style_family(TextStyle style) {
    switch (style) {
    case TextStyle::Heading: return Family::Bold;
    case TextStyle::Monospace: return Family::Monospace;
    default: return Family::Proportional;
    }
}

void install_fonts(Context&) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontConfig config;
    // The scale is read here once, so it must be set before the fonts are installed; 1.5 gives
    // 19.5 pixels.
    config.SizePixels = 13.0f * ui_scale();
    io.Fonts->AddFontDefault(&config);
    io.Fonts->Build();
}

// Assigns fresh values from `pt` instead of scaling the old ones, so repeated calls do not add up.
void set_text_styles(ImGuiStyle& style) {
    style.ItemSpacing = ImVec2(pt(8.0f), pt(7.0f));
    style.FramePadding = ImVec2(pt(10.0f), pt(5.0f));
}

void apply_theme(Context&, bool dark) {
    ImGuiStyle& style = ImGui::GetStyle();
    if (dark)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);
    set_text_styles(style);
}

FontScope::FontScope(Family, float size_points) {
    font_ = ImGui::GetIO().Fonts->Fonts.empty() ? nullptr : ImGui::GetIO().Fonts->Fonts[0];
    if (!font_) return;
    saved_scale_ = font_->Scale;
    // The factor turns the font's built size into the wanted one: 24 points at scale 1.5 are 36
    // pixels, so a 19.5-pixel font gets about 1.85. It is set before PushFont, which reads it.
    font_->Scale = pt(size_points) / font_->FontSize;
    ImGui::PushFont(font_);
}

FontScope::FontScope(TextStyle style) : FontScope(text_style_family(style), text_style_size(style)) {}

FontScope::~FontScope() {
    if (!font_) return;
    // Nested scopes share this one font, so the outer scope's factor must be back before PopFont
    // makes the font current again.
    font_->Scale = saved_scale_;
    ImGui::PopFont();
}

void bold_label(ImU32 colour, std::string_view text) {
    std::string upper;
    // The root locale keeps the capitals independent of the system's language. The result can be
    // longer than the input, as "ß" becomes "SS".
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toUpper(icu::Locale::getRoot())
        .toUTF8String(upper);
    FontScope font(Family::Bold, 11.5f);
    StyleColor color(ImGuiCol_Text, colour);
    ImGui::TextUnformatted(upper.data(), upper.data() + upper.size());
}

} // namespace app
