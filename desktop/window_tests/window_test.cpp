// The real window under Xvfb: it opens, draws frames and is written to a
// screenshot; the program's one-shot requests open no window; without a
// display or without OpenGL it says so and exits 1.
#include "olv/desktop/data.hpp"
#include "olv/desktop/shell/entry.hpp"
#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/math_paint.hpp"
#include "olv/desktop/app/palette.hpp"
#include "olv/desktop/app/style.hpp"
#include "olv/desktop/shell/window.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// GLFW's native access (glfw3native.h would also want the RandR headers).
extern "C" Display* glfwGetX11Display();
extern "C" Window glfwGetX11Window(GLFWwindow* window);

namespace {

std::string screenshot_path(const std::string& name) {
    std::filesystem::create_directories(OLV_SCREENSHOT_DIR);
    return std::string(OLV_SCREENSHOT_DIR) + "/" + name + ".png";
}

std::array<std::uint8_t, 3> pixel(const rasterise::RgbaImage& image, std::uint32_t x, std::uint32_t y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

std::array<std::uint8_t, 3> colour(ImU32 packed) {
    return {static_cast<std::uint8_t>(packed & 0xff), static_cast<std::uint8_t>((packed >> 8) & 0xff),
            static_cast<std::uint8_t>((packed >> 16) & 0xff)};
}

struct ProgramRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program with arguments and an environment change; collects its
// output.
ProgramRun run_program(const std::vector<std::string>& arguments, const std::string& display) {
    const std::string out_file = std::filesystem::temp_directory_path() / ("olvane-out-" + std::to_string(getpid()));
    const std::string err_file = std::filesystem::temp_directory_path() / ("olvane-err-" + std::to_string(getpid()));
    const pid_t child = fork();
    if (child == 0) {
        if (display.empty()) unsetenv("DISPLAY");
        else setenv("DISPLAY", display.c_str(), 1);
        if (!std::freopen(out_file.c_str(), "w", stdout) || !std::freopen(err_file.c_str(), "w", stderr)) _exit(127);
        std::vector<char*> argv{const_cast<char*>(OLV_OLVANE_PROGRAM)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(OLV_OLVANE_PROGRAM, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ProgramRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream out, err;
    out << std::ifstream(out_file).rdbuf();
    err << std::ifstream(err_file).rdbuf();
    run.out = out.str();
    run.err = err.str();
    std::filesystem::remove(out_file);
    std::filesystem::remove(err_file);
    return run;
}

TEST(Window, OpensDrawsAndIsWrittenToAScreenshot) {
    rasterise::RgbaImage shot;
    shell::Hooks hooks;
    hooks.continuous = true;
    bool about_seen = false;
    hooks.after_render = [&](app::App& app, int frame) {
        if (frame == 6) {
            shot = shell::read_back_buffer();
            shell::write_png(screenshot_path("home-dark"), shot);
            app.about_open = true;
        }
        if (frame == 14) {
            about_seen = app.about_open;
            shell::write_png(screenshot_path("about-dark"), shell::read_back_buffer());
            return true;
        }
        return false;
    };
    app::LaunchOptions options;
    options.theme = "dark";
    const auto ran = shell::run_window(options, &hooks);
    ASSERT_TRUE(ran) << ran.error();
    ASSERT_EQ(shot.width, 1320u);
    ASSERT_EQ(shot.height, 860u);
    const app::Palette palette = app::Palette::of(true);
    // The top bar, the side panel and the page area (right of the cards) in
    // their colours; at the right edge the page's scroll bar, whose track is
    // not the page's fill.
    EXPECT_EQ(pixel(shot, 1300, 5), colour(palette.panel));
    EXPECT_EQ(pixel(shot, 100, 845), colour(palette.panel));
    EXPECT_EQ(pixel(shot, 1295, 840), colour(palette.background));
    EXPECT_NE(pixel(shot, 1313, 840), colour(palette.background));
    EXPECT_TRUE(about_seen);
}

TEST(Window, IsShownOnlyWithItsFirstFrameDrawnAndItsFontsInOneChannel) {
    // Whether the window is mapped when it opens and after each frame is
    // rendered (before it is put on the window).
    GLFWwindow* window = nullptr;
    std::vector<int> visible;
    GLint format = 0, width = 0, height = 0;
    const unsigned char* atlas_pixels = reinterpret_cast<const unsigned char*>(1);
    shell::Hooks hooks;
    hooks.continuous = true;
    hooks.on_open = [&](void* native) {
        window = static_cast<GLFWwindow*>(native);
        visible.push_back(glfwGetWindowAttrib(window, GLFW_VISIBLE));
    };
    hooks.after_render = [&](app::App&, int frame) {
        visible.push_back(glfwGetWindowAttrib(window, GLFW_VISIBLE));
        if (frame == 0) {
            const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
            atlas_pixels = atlas.TexPixelsAlpha8;
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(atlas.TexID)));
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
            EXPECT_EQ(width, atlas.TexWidth);
            EXPECT_EQ(height, atlas.TexHeight);
        }
        return frame == 2;
    };
    app::LaunchOptions options;
    options.theme = "dark";
    const auto ran = shell::run_window(options, &hooks);
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_EQ(visible, (std::vector<int>{0, 0, 1, 1}));
    // The texture holds the coverage alone, and the atlas keeps no copy.
    EXPECT_EQ(format, GL_R8);
    EXPECT_GT(width, 0);
    EXPECT_EQ(atlas_pixels, nullptr);
}

// The colour the X server shows at a point of the window, as red, green and
// blue.
std::array<std::uint8_t, 3> screen_pixel(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {0, 0, 0};
    const unsigned long value = XGetPixel(image, 0, 0);
    const auto channel = [value](unsigned long mask) {
        if (mask == 0) return std::uint8_t{0};
        int shift = 0;
        while (!((mask >> shift) & 1ul)) ++shift;
        return static_cast<std::uint8_t>(((value & mask) >> shift) * 255 / (mask >> shift));
    };
    const std::array<std::uint8_t, 3> rgb{channel(image->red_mask), channel(image->green_mask),
                                          channel(image->blue_mask)};
    XDestroyImage(image);
    return rgb;
}

// The size of the icon the window gives the X server (as width and height,
// the first two numbers of _NET_WM_ICON), or none.
std::optional<std::pair<long, long>> window_icon_size(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 2, False, XA_CARDINAL, &type, &format, &count, &left, &data) !=
        Success)
        return std::nullopt;
    std::optional<std::pair<long, long>> size;
    if (data && format == 32 && count == 2) {
        const auto* numbers = reinterpret_cast<const long*>(data);
        size = std::pair{numbers[0], numbers[1]};
    }
    if (data) XFree(data);
    return size;
}

// The icon is set once the first frame is on the screen (decoding it would
// hold the frame back), and is there from the frames after.
TEST(Window, HasItsIconOnceItsFirstFrameIsShown) {
    GLFWwindow* window = nullptr;
    std::optional<std::pair<long, long>> icon;
    shell::Hooks hooks;
    hooks.continuous = true;
    hooks.on_open = [&](void* native) { window = static_cast<GLFWwindow*>(native); };
    hooks.after_render = [&](app::App&, int frame) {
        if (frame < 2) return false;
        icon = window_icon_size(glfwGetX11Display(), glfwGetX11Window(window));
        return true;
    };
    app::LaunchOptions options;
    options.theme = "dark";
    ASSERT_TRUE(shell::run_window(options, &hooks));
    ASSERT_TRUE(icon.has_value());
    const std::optional<rasterise::RgbaImage> image = shell::icon_image();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(*icon, (std::pair<long, long>(image->width, image->height)));
}

// Whatever the X server shows of the window before a frame is put on it (at
// the map, or where it is exposed) is its background: the page's colour in
// either theme, never black. Cleared to its background, the shown window
// shows which it is.
TEST(Window, ItsBackgroundBeforeAnyFrameIsThePageColour) {
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        GLFWwindow* window = nullptr;
        std::array<std::uint8_t, 3> drawn{}, cleared{};
        shell::Hooks hooks;
        hooks.continuous = true;
        hooks.on_open = [&](void* native) { window = static_cast<GLFWwindow*>(native); };
        hooks.after_render = [&](app::App&, int frame) {
            if (frame < 2) return false;
            // The first frames are on the window; the top bar shows there.
            Display* display = glfwGetX11Display();
            const Window native = glfwGetX11Window(window);
            drawn = screen_pixel(display, native, 1300, 5);
            XClearWindow(display, native);
            cleared = screen_pixel(display, native, 1300, 5);
            return true;
        };
        app::LaunchOptions options;
        options.theme = dark ? "dark" : "light";
        const auto ran = shell::run_window(options, &hooks);
        ASSERT_TRUE(ran) << ran.error();
        const app::Palette palette = app::Palette::of(dark);
        EXPECT_EQ(drawn, colour(palette.panel));
        EXPECT_EQ(cleared, colour(palette.background));
    }
}

TEST(Window, TheLightThemeIsDrawnLight) {
    rasterise::RgbaImage shot;
    shell::Hooks hooks;
    hooks.continuous = true;
    hooks.after_render = [&](app::App& app, int frame) {
        if (frame == 6) {
            shot = shell::read_back_buffer();
            shell::write_png(screenshot_path("home-light"), shot);
            app.about_open = true;
        }
        if (frame == 14) {
            shell::write_png(screenshot_path("about-light"), shell::read_back_buffer());
            return true;
        }
        return false;
    };
    app::LaunchOptions options;
    options.theme = "light";
    const auto ran = shell::run_window(options, &hooks);
    ASSERT_TRUE(ran) << ran.error();
    const app::Palette palette = app::Palette::of(false);
    EXPECT_EQ(pixel(shot, 1295, 840), colour(palette.background));
    EXPECT_NE(pixel(shot, 1313, 840), colour(palette.background));
    EXPECT_EQ(pixel(shot, 100, 845), colour(palette.panel));
}

// Opens a capability, waits for its answer and figures, and writes the page
// in both themes.
void capability_screenshots(const std::string& theme) {
    shell::Hooks hooks;
    hooks.continuous = true;
    int answered_at = -1;
    bool solved = false;
    std::size_t figures = 0;
    hooks.before_update = [&](app::App&, int frame) {
        // Then the foot of the page, where the figures are.
        if (answered_at >= 0 && frame == answered_at + 6)
            if (ImGuiWindow* central = ImGui::FindWindowByName("##central-panel"))
                ImGui::SetScrollY(central, 100000.0f);
    };
    hooks.after_render = [&](app::App& app, int frame) {
        app::CapabilityPage* page = app::capability_page(app);
        if (!page) return frame > 50;
        if (answered_at < 0 && page->answer && !page->computing) answered_at = frame;
        if (answered_at >= 0 && frame == answered_at + 5) {
            solved = page->answer->solved;
            figures = page->figures.size();
            shell::write_png(screenshot_path("absorber-" + theme), shell::read_back_buffer());
        }
        if (answered_at >= 0 && frame == answered_at + 10) {
            shell::write_png(screenshot_path("absorber-figures-" + theme), shell::read_back_buffer());
            return true;
        }
        return frame > 3000;
    };
    app::LaunchOptions options;
    options.theme = theme;
    options.open = "chemical_engineering/chemeng_absorber_transfer_units";
    const auto ran = shell::run_window(options, &hooks);
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_GE(answered_at, 0);
    EXPECT_TRUE(solved);
    EXPECT_GT(figures, 0u);
}

TEST(Window, ACapabilityPageComputesItsWorkedExample) {
    capability_screenshots("dark");
    capability_screenshots("light");
}

TEST(Window, AClickOnTheThemeSwitchRedrawsThePageAndItsFigures) {
    // A real click, as a person would make it, on "☀ Light" at the top bar's
    // right end, once the dark page has its answer and figures.
    shell::Hooks hooks;
    hooks.continuous = true;
    std::thread clicker;
    bool clicked = false;
    int switched_at = -1;
    bool figures_light = false;
    hooks.after_render = [&](app::App& app, int frame) {
        app::CapabilityPage* page = app::capability_page(app);
        const bool answered = page && page->answer && !page->computing && !page->figures.empty();
        if (answered && !clicked) {
            clicked = true;
            clicker = std::thread([] {
                if (std::system("xdotool mousemove 1198 22 click 1") != 0) std::fprintf(stderr, "xdotool failed\n");
            });
        }
        if (switched_at < 0 && !app.dark && page && !page->figures_dark) switched_at = frame;
        if (switched_at >= 0 && frame == switched_at + 5) {
            figures_light = !page->figures.empty() && page->figures.front().texture.id() != nullptr;
            shell::write_png(screenshot_path("theme-switched-light"), shell::read_back_buffer());
            return true;
        }
        return frame > 20000;
    };
    app::LaunchOptions options;
    options.theme = "dark";
    options.open = "chemical_engineering/chemeng_absorber_transfer_units";
    const auto ran = shell::run_window(options, &hooks);
    if (clicker.joinable()) clicker.join();
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_GE(switched_at, 0);
    EXPECT_TRUE(figures_light);
}

TEST(Window, AQuestionTypedWithRealKeysOpensItsAnsweredPage) {
    // Real key events from another client: every character and the Enter
    // must survive the key queue, however fast they come.
    const std::string question = data::model_doc(0).caps.at("chemeng_absorber_transfer_units").question;
    std::thread typist;
    // The window is on the screen once its first frame is: a click sent
    // before that finds nothing to land on, however long one waits first.
    std::atomic<bool> shown{false};
    shell::Hooks hooks;
    hooks.continuous = true;
    hooks.on_open = [&](void*) {
        typist = std::thread([question, &shown] {
            while (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string click = "xdotool mousemove 600 20 click 1";
            const std::string type = "xdotool type --delay 2 '" + question + "'";
            const std::string enter = "xdotool key Return";
            for (const std::string& command : {click, type, enter})
                if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
        });
    };
    std::string typed;
    int answered_at = -1;
    bool solved = false;
    hooks.after_render = [&](app::App& app, int frame) {
        if (frame >= 1) shown = true;
        typed = app.question;
        app::CapabilityPage* page = app::capability_page(app);
        if (answered_at < 0 && page && page->answer && !page->computing) answered_at = frame;
        if (answered_at >= 0 && frame == answered_at + 5) {
            solved = page->answer->solved;
            shell::write_png(screenshot_path("question-answered"), shell::read_back_buffer());
            return true;
        }
        return frame > 20000;
    };
    app::LaunchOptions options;
    options.theme = "dark";
    const auto ran = shell::run_window(options, &hooks);
    shown = true; // a window that never drew leaves the typist nothing to wait for
    if (typist.joinable()) typist.join();
    ASSERT_TRUE(ran) << ran.error();
    EXPECT_EQ(typed, question);
    EXPECT_GE(answered_at, 0);
    EXPECT_TRUE(solved);
}

// Equations and conditions of a few capabilities, painted over the page in
// a window of their own: fractions, scripts, radicals, fences, a long
// equation that breaks, and conditions at their own size.
TEST(Window, FormulasArePaintedTypeset) {
    const char* const keys[] = {"chemeng_absorber_transfer_units", "chemeng_nrtl_activity_coefficients",
                                "chemeng_adiabatic_reactor_temperature", "chemeng_wilson_activity_coefficients"};
    rasterise::RgbaImage shot;
    shell::Hooks hooks;
    hooks.continuous = true;
    const app::Palette palette = app::Palette::of(true);
    hooks.before_update = [&](app::App&, int) {
        ImGui::SetNextWindowPos(ImVec2(360, 90));
        // Narrower than the absorber's equation (487.5 px), which breaks.
        ImGui::SetNextWindowSize(ImVec2(450, 740));
        ImGui::SetNextWindowFocus();
        app::Window window("Formulas", nullptr, ImGuiWindowFlags_NoSavedSettings);
        for (const char* key : keys) {
            const data::CapData& cap = data::model_doc(0).caps.at(key);
            app::Id id(key);
            app::bold_label(palette.weak_text, cap.name);
            math::paint_formula(cap, palette);
            for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
                const math::MathNode* tree = nullptr;
                if (i < cap.cond_math.size() && cap.cond_math[i] && math::check_node(*cap.cond_math[i]))
                    tree = &*cap.cond_math[i];
                math::condition_line(palette.text, palette.accent, tree, cap.conditions[i]);
            }
            ImGui::Separator();
        }
    };
    hooks.after_render = [&](app::App&, int frame) {
        if (frame < 6) return false;
        shot = shell::read_back_buffer();
        shell::write_png(screenshot_path("formulas-dark"), shot);
        return true;
    };
    app::LaunchOptions options;
    options.theme = "dark";
    ASSERT_TRUE(shell::run_window(options, &hooks));
    // Formula ink in the text colour inside the window.
    const auto text = colour(palette.text);
    std::size_t inked = 0;
    for (std::uint32_t y = 100; y < 820; ++y)
        for (std::uint32_t x = 370; x < 800; ++x) inked += pixel(shot, x, y) == text;
    EXPECT_GT(inked, 500u);
}

// The X resources of the test's display with "Xft.dpi" set, as a desktop
// with a 144-dpi screen sets them, for as long as this lives. The open
// connection also keeps the server from resetting, which would drop them.
class ScreenDpi {
public:
    explicit ScreenDpi(int dpi) : display_(XOpenDisplay(nullptr)) {
        if (!display_) return;
        const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
        XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
        XSync(display_, False);
    }
    ~ScreenDpi() {
        if (!display_) return;
        XDeleteProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER);
        XCloseDisplay(display_);
    }
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;
    explicit operator bool() const { return display_ != nullptr; }

private:
    Display* display_;
};

TEST(Window, A144DpiScreenScalesEverythingByOneAndAHalf) {
    ScreenDpi dpi(144);
    ASSERT_TRUE(dpi);
    rasterise::RgbaImage shot;
    float scale = 0.0f, body = 0.0f, spacing = 0.0f;
    shell::Hooks hooks;
    hooks.continuous = true;
    hooks.after_render = [&](app::App&, int frame) {
        if (frame < 6) return false;
        shot = shell::read_back_buffer();
        shell::write_png(screenshot_path("home-dark-144dpi"), shot);
        scale = app::ui_scale();
        body = ImGui::GetIO().FontDefault->FontSize;
        spacing = ImGui::GetStyle().ItemSpacing.y;
        return true;
    };
    app::LaunchOptions options;
    options.theme = "dark";
    ASSERT_TRUE(shell::run_window(options, &hooks));
    app::set_ui_scale(1.0f);
    EXPECT_FLOAT_EQ(scale, 1.5f);
    EXPECT_EQ(shot.width, 1980u);
    EXPECT_EQ(shot.height, 1290u);
    // Fonts are baked at the scale: Body's em is 14.5 x 1.5 pixels.
    EXPECT_NEAR(body, 14.5f * 1.5f * 2384.0f / 2048.0f, 0.01f);
    EXPECT_FLOAT_EQ(spacing, 7.0f * 1.5f);
}

TEST(Program, OneShotRequestsOpenNoWindow) {
    // No display at all: a window could not open, so success shows none was tried.
    const ProgramRun version = run_program({"--ask", "-V"}, "");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "Olvane Chemical Engineering 1.2.0 (model chemical_engineering)\n");
    const ProgramRun help = run_program({"--selftest", "-h"}, "");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, program::usage_line() + "\n");
    const ProgramRun selftest = run_program({"--selftest"}, "");
    EXPECT_EQ(selftest.code, 0) << selftest.out << selftest.err;
    ASSERT_GE(selftest.out.size(), 5u);
    EXPECT_NE(selftest.out.rfind("PASS"), std::string::npos);
    EXPECT_EQ(selftest.out.rfind("SUMMARY"), selftest.out.rfind('\n', selftest.out.size() - 2) + 1) << selftest.out;
}

TEST(Program, WithoutADisplayItSaysSoAndExitsOne) {
    const ProgramRun run = run_program({}, "");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.rfind("Olvane could not open its window: ", 0), 0u) << run.err;
    EXPECT_GT(run.err.size(), std::string("Olvane could not open its window: \n").size());
}

TEST(Program, WithoutOpenGLItSaysSoAndExitsOne) {
    // A second X server without the GLX extension.
    const std::string display = ":" + std::to_string(300 + getpid() % 500);
    const pid_t server = fork();
    if (server == 0) {
        std::freopen("/dev/null", "w", stderr);
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1400x900x24", "-extension", "GLX", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const ProgramRun run = run_program({}, display);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.rfind("Olvane could not open its window: ", 0), 0u) << run.err;
}

} // namespace
