// Fonts, text styles, spacing and the two looks of the window.
//
// Every length the window uses is given in points and goes through `pt`, so
// that a display with a content scale (say 1.5 on a 144-dpi screen) gets
// the same layout, larger.
#pragma once

#include "app.hpp"

#include <imgui.h>

#include <string_view>

namespace app {

// The display's content scale; 1 until `set_ui_scale`.
float ui_scale();
void set_ui_scale(float scale);
// A length in points as pixels at the current scale.
inline float pt(float points) { return points * ui_scale(); }

enum class Family { Proportional, Monospace, Bold, Math, MathItalic, MathBold };
enum class TextStyle { Heading, Body, Button, Small, Monospace };

// The size in points and family of a text style.
float text_style_size(TextStyle style);
Family text_style_family(TextStyle style);

// Registers the fonts with the GUI context. Called once, before the first frame.
void install_fonts(Context& context);

// Gives the window its dark or light look.
void apply_theme(Context& context, bool dark);

// Writes the text styles and spacing into one style.
void set_text_styles(ImGuiStyle& style);

// Draws with a family at a size in points until the scope ends.
class FontScope {
public:
    FontScope(Family family, float size_points);
    explicit FontScope(TextStyle style);
    ~FontScope();
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    ImFont* font_ = nullptr;
    float saved_scale_ = 1.0f;
};

// A small bold caption in capitals (11.5 points, family "bold").
void bold_label(ImU32 colour, std::string_view text);

} // namespace app
