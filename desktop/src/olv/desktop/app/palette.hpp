// The window's ten colours for the current theme, built every frame from the
// App's `dark` flag and handed to the panels and pages.
#pragma once

#include <imgui.h>

namespace app {

struct Palette {
    ImU32 background;
    ImU32 panel;
    ImU32 surface;
    ImU32 border;
    ImU32 text;
    ImU32 weak_text;
    ImU32 accent;
    ImU32 success;
    ImU32 error;
    ImU32 inset;

    static Palette of(bool dark);
};

// An opaque colour from 0xRRGGBB.
constexpr ImU32 rgb(unsigned hex) { return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 0xff); }

} // namespace app
