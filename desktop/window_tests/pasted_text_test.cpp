// The real window under Xvfb: text pasted into the question field with
// real keys is drawn on the screen with its own glyphs, loaded when it came.
#include "../app_tests/drawn_text.hpp"
#include "olv/desktop/shell/window.hpp"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string screenshot_path(const std::string& name) {
    std::filesystem::create_directories(OLV_SCREENSHOT_DIR);
    return std::string(OLV_SCREENSHOT_DIR) + "/" + name + ".png";
}

void xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
}

// The glyphs of the question field's text, as the last frame drew them,
// when they read `text`.
std::optional<std::vector<drawn::Glyph>> field_glyphs(std::string_view text) {
    for (const drawn::Run& run : drawn::window_runs("##top-panel"))
        if (run.text == text) return run.glyphs;
    return std::nullopt;
}

// The screen under one glyph and the same box of another screen: how many
// pixels differ clearly, and the largest difference of a channel.
struct Difference {
    int clear = 0;
    int largest = 0;
};

Difference compare(const rasterise::RgbaImage& a, const rasterise::RgbaImage& b, const drawn::Glyph& box) {
    Difference difference;
    const auto x0 = static_cast<std::uint32_t>(std::max(0.0f, std::floor(box.min.x)));
    const auto y0 = static_cast<std::uint32_t>(std::max(0.0f, std::floor(box.min.y)));
    const auto x1 = std::min(a.width, static_cast<std::uint32_t>(std::ceil(box.max.x)));
    const auto y1 = std::min(a.height, static_cast<std::uint32_t>(std::ceil(box.max.y)));
    for (std::uint32_t y = y0; y < y1; ++y)
        for (std::uint32_t x = x0; x < x1; ++x) {
            int largest = 0;
            for (std::size_t c = 0; c < 3; ++c) {
                const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4 + c;
                largest = std::max(largest, std::abs(int(a.pixels[at]) - int(b.pixels[at])));
            }
            difference.largest = std::max(difference.largest, largest);
            difference.clear += largest > 64;
        }
    return difference;
}

TEST(PastedText, LettersOfOtherScriptsAreDrawnAsThemselvesNotAsQuestionMarks) {
    // "x??x" is pasted into the question field first and its screen kept;
    // then, over it, "xčЖx", whose č and Ж the baked atlas lacks.
    const std::string marks = "x??x", letters = "x\xC4\x8D\xD0\x96x";
    GLFWwindow* window = nullptr;
    std::atomic<bool> shown{false};
    std::atomic<int> phase{0}; // 0: marks pasted next, 1: letters, 2: done
    std::thread typist;
    shell::Hooks hooks;
    hooks.continuous = true;
    hooks.on_open = [&](void* native) {
        window = static_cast<GLFWwindow*>(native);
        glfwSetClipboardString(window, marks.c_str());
        typist = std::thread([&] {
            while (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            xdotool("mousemove 600 22 click 1");
            xdotool("key ctrl+v");
            while (phase == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (phase == 1) xdotool("key ctrl+a ctrl+v");
        });
    };
    rasterise::RgbaImage with_marks, with_letters;
    std::optional<std::vector<drawn::Glyph>> marks_drawn, letters_drawn;
    std::string question;
    int since = -1;
    hooks.after_render = [&](app::App& app, int frame) {
        if (frame >= 1) shown = true;
        question = app.question;
        const std::string& wanted = phase == 0 ? marks : letters;
        if (since < 0 && app.question == wanted) since = frame;
        // A few frames after the paste: the glyphs are loaded by then.
        if (since >= 0 && frame == since + 5) {
            since = -1;
            if (phase == 0) {
                with_marks = shell::read_back_buffer();
                marks_drawn = field_glyphs(marks);
                glfwSetClipboardString(window, letters.c_str());
                phase = 1;
            } else {
                with_letters = shell::read_back_buffer();
                letters_drawn = field_glyphs(letters);
                shell::write_png(screenshot_path("pasted-letters"), with_letters);
                phase = 2;
                return true;
            }
        }
        return frame > 20000;
    };
    app::LaunchOptions options;
    options.theme = "light";
    const auto ran = shell::run_window(options, &hooks);
    shown = true;
    phase = 2;
    if (typist.joinable()) typist.join();
    ASSERT_TRUE(ran) << ran.error();
    ASSERT_EQ(question, letters);
    ASSERT_TRUE(marks_drawn);
    ASSERT_TRUE(letters_drawn) << "the field was not drawn as " << letters;
    ASSERT_EQ(letters_drawn->size(), 4u);

    // The screen agrees: the first "x" is the same pixels as before, drawn
    // from the atlas built again and uploaded anew, and č and Ж are not the
    // question marks that stood there.
    const Difference first_x = compare(with_marks, with_letters, (*letters_drawn)[0]);
    EXPECT_LE(first_x.largest, 8);
    for (const std::size_t i : {std::size_t{1}, std::size_t{2}}) {
        drawn::Glyph both = (*letters_drawn)[i];
        both.min = ImVec2(std::min(both.min.x, (*marks_drawn)[i].min.x), std::min(both.min.y, (*marks_drawn)[i].min.y));
        both.max = ImVec2(std::max(both.max.x, (*marks_drawn)[i].max.x), std::max(both.max.y, (*marks_drawn)[i].max.y));
        EXPECT_GE(compare(with_marks, with_letters, both).clear, 10) << "glyph " << i;
    }
}

} // namespace
