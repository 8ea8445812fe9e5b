// The font atlas the build baked into the program is the one the window
// would build at start-up, byte for byte, and the window reads it.
#include "olv/desktop/app/font_atlas.hpp"
#include "olv/desktop/app/style.hpp"
#include "olv/desktop/shell/window.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace {

TEST(BakedFontAtlas, IsTheAtlasTheWindowWouldBuild) {
    app::NoShell shell;
    app::Context context{shell, [] {}};
    app::set_ui_scale(1.0f);
    ImGuiContext* gui = ImGui::CreateContext();
    app::use_baked_fonts({});
    app::install_fonts(context);
    const std::vector<std::uint8_t> built = app::save_atlas(*ImGui::GetIO().Fonts, 1.0f, app::glyph_ranges());
    const std::span<const std::uint8_t> baked = shell::baked_font_atlas();
    ASSERT_EQ(baked.size(), built.size());
    EXPECT_TRUE(std::equal(baked.begin(), baked.end(), built.begin()));

    // Installed from the baked bytes, the atlas builds nothing and hands the
    // renderer the stored pixels.
    app::use_baked_fonts(baked);
    app::install_fonts(context);
    EXPECT_EQ(ImGui::GetIO().Fonts->TexPixelsAlpha8, nullptr);
    const app::AtlasPixels pixels = app::font_atlas_pixels();
    EXPECT_EQ(pixels.alpha.data(), app::saved_atlas_pixels(baked).data());
    EXPECT_EQ(pixels.alpha.size(), static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    app::use_baked_fonts({});
    ImGui::DestroyContext(gui);
}

} // namespace
