// Builds the window's font atlas at scale 1, as the window would at
// start-up, and writes it with `app::save_atlas` into the file the program
// stores (the build runs this whenever the window's code, fonts or documents
// change). Prints what was built: the texture's size, the fonts, the glyphs
// and the time the building took.
//
//   bake_fonts <output file>
#include "olv/desktop/app/font_atlas.hpp"
#include "olv/desktop/app/style.hpp"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_fonts <output file>\n");
        return 2;
    }
    ImGui::CreateContext();
    app::set_ui_scale(1.0f);
    app::NoShell shell;
    app::Context context{shell, [] {}};
    const auto start = std::chrono::steady_clock::now();
    app::install_fonts(context);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const std::vector<std::uint8_t> bytes = app::save_atlas(atlas, 1.0f, app::glyph_ranges());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "bake_fonts: %s could not be written\n", argv[1]);
        return 1;
    }
    std::size_t glyphs = 0;
    float bottom = 0.0f; // of the lowest glyph, as a fraction of the height
    for (const ImFont* font : atlas.Fonts) {
        glyphs += static_cast<std::size_t>(font->Glyphs.Size);
        for (const ImFontGlyph& glyph : font->Glyphs) bottom = std::max(bottom, glyph.V1);
    }
    std::printf("font atlas %d x %d (%.0f rows used), %d fonts, %zu code points (%zu at the typed sizes), %zu glyphs, "
                "built in %.0f ms, %zu bytes\n",
                atlas.TexWidth, atlas.TexHeight, bottom * static_cast<float>(atlas.TexHeight), atlas.Fonts.Size,
                app::glyph_code_points().size(), app::typed_code_points().size(), glyphs, ms, bytes.size());
    ImGui::DestroyContext();
    return 0;
}
