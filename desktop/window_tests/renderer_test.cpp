// The window's renderer against the toolkit's OpenGL 3 back end under Xvfb:
// the same frames, drawn by each into the same back buffer, give the same
// pixels: glyphs from the one-channel atlas, figures sampled from their
// textures, blended edges and clipped panels.
#include "olv/desktop/app/app.hpp"
#include "olv/desktop/app/palette.hpp"
#include "olv/desktop/shell/renderer.hpp"
#include "olv/desktop/shell/window.hpp"
#include "param_names.hpp"

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

// Runs the window once per entry of a page table and compares two renderings of one late frame.
// Hooks steer each run: one scrolls, the other waits until the page has settled, reads the back
// buffer, then redraws the same draw data with a second renderer and reads it again. The hooks
// hand images and counts to the test through captured locals, which are checked only after the
// window's run has returned.
std::string screenshot_path(const std::string& name) {
    std::filesystem::create_directories(OLV_SCREENSHOT_DIR);
    return std::string(OLV_SCREENSHOT_DIR) + "/" + name + ".png";
}

struct Page {
    const char* name;
    const char* theme;
    std::optional<std::string> open; // a capability, drawn with its answer and figures
    // Consulted only when open is empty, since the hook tests open first.
    bool about = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter.
void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }

const Page pages[] = {
    {"home-dark", "dark", std::nullopt},
    {"about-light", "light", std::nullopt, true},
    {"absorber-figures-dark", "dark", "chemical_engineering/chemeng_absorber_transfer_units"},
    {"absorber-figures-light", "light", "chemical_engineering/chemeng_absorber_transfer_units"},
};

struct Difference {
    std::size_t pixels = 0; // differing in any channel
    int largest = 0; // the largest difference of one channel
};

Difference compare(const rasterise::RgbaImage& a, const rasterise::RgbaImage& b) {
    Difference difference;
    // b is indexed by a's bounds, so the caller must first establish that both images have the
    // same size.
    for (std::size_t at = 0; at + 3 < a.pixels.size(); at += 4) {
        int largest = 0;
        for (std::size_t channel = 0; channel < 4; ++channel)
            largest = std::max(largest, std::abs(int(a.pixels[at + channel]) - int(b.pixels[at + channel])));
        // Adds one per pixel however many channels differ: channel differences of 0, 3, 1 and 0
        // add one pixel and offer 3 as the largest.
        difference.pixels += largest > 0;
        difference.largest = std::max(difference.largest, largest);
    }
    return difference;
}

class Renderers : public testing::TestWithParam<Page> {};

TEST_P(Renderers, DrawTheSamePixels) {
    const Page& page = GetParam();
    rasterise::RgbaImage assembly, glsl;
    std::string window_renderer;
    // -1 until the answer is seen; both hooks time their steps from it.
    int answered_at = -1;
    std::size_t figures = 0;
    shell::Hooks hooks;
    hooks.continuous = true;
    hooks.before_update = [&](app::App&, int frame) {
        // With the answer seen at frame 40, the scroll is set before frame 46 and the capture
        // follows at frame 50, once the scrolled page has been laid out.
        if (answered_at >= 0 && frame == answered_at + 6)
            if (ImGuiWindow* central = ImGui::FindWindowByName("##central-panel"))
                ImGui::SetScrollY(central, 100000.0f);
    };
    hooks.after_render = [&](app::App& app, int frame) {
        int at = 6;
        if (page.open) {
            app::CapabilityPage* capability = app::capability_page(app);
            // Giving up here leaves both images empty, so the width assertion fails instead of the
            // test hanging.
            if (!capability) return frame > 50;
            if (answered_at < 0 && capability->answer && !capability->computing) answered_at = frame;
            if (answered_at < 0) return frame > 3000;
            figures = capability->figures.size();
            at = answered_at + 10;
        } else if (page.about && frame == 6) {
            app.about_open = true;
            at = 14;
        } else if (page.about) {
            // Holds the capture back on the frames around 6 as well; with the default of 6, frame
            // 7 would already be captured.
            at = 14;
        }
        if (frame < at) return false;
        window_renderer = ImGui::GetIO().BackendRendererName ? ImGui::GetIO().BackendRendererName : "";
        // Must come before the clear and second draw, which overwrite this same buffer.
        assembly = shell::read_back_buffer();
        // The frame again, on the page's colour, with the toolkit's shaders.
        std::unique_ptr<shell::Renderer> back_end =
            shell::Renderer::create(reinterpret_cast<shell::GlLoader>(&glfwGetProcAddress), true);
        if (!back_end) return true;
        EXPECT_TRUE(back_end->uses_glsl());
        const ImVec4 clear = ImGui::ColorConvertU32ToFloat4(app::Palette::of(app.dark).background);
        glClearColor(clear.x, clear.y, clear.z, 1.0f);
        // Without this, blended edges would be blended over the first renderer's pixels.
        glClear(GL_COLOR_BUFFER_BIT);
        back_end->draw(*ImGui::GetDrawData());
        glsl = shell::read_back_buffer();
        return true;
    };
    app::LaunchOptions options;
    options.theme = page.theme;
    options.open = page.open;
    const auto ran = shell::run_window(options, &hooks);
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_EQ(window_renderer, "olvane_opengl_assembly");
    if (page.open) {
        EXPECT_GT(figures, 0u);
    }
    ASSERT_EQ(assembly.width, 1320u);
    // Also catches a back end that could not be created, as glsl then stays empty.
    ASSERT_EQ(glsl.width, assembly.width);
    ASSERT_EQ(glsl.height, assembly.height);
    shell::write_png(screenshot_path(std::string("renderer-") + page.name), assembly);
    const Difference difference = compare(assembly, glsl);
    if (difference.pixels > 0) shell::write_png(screenshot_path(std::string("renderer-") + page.name + "-glsl"), glsl);
    EXPECT_EQ(difference.pixels, 0u) << "pixels differ by up to " << difference.largest << " in a channel";
}

INSTANTIATE_TEST_SUITE_P(Window, Renderers, testing::ValuesIn(pages), param_names::label<&Page::name>);

} // namespace
