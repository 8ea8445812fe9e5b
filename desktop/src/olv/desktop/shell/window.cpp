#include "olv/desktop/shell/window.hpp"

#include "olv/desktop/shell/appearance.hpp"
#include "olv/desktop/shell/renderer.hpp"
#include "olv/desktop/app/keys.hpp"
#include "olv/desktop/app/palette.hpp"
#include "olv/desktop/product.hpp"
#include "olv/desktop/app/style.hpp"

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <X11/Xlib.h>
#include <imgui_impl_glfw.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

// GLFW's native access to its X display and windows, as glfw3native.h
// declares it (which would also want the RandR headers).
extern "C" Display* glfwGetX11Display();
extern "C" Window glfwGetX11Window(GLFWwindow* window);

extern "C" const unsigned char olv_icon_png[];
extern "C" const unsigned char olv_icon_png_end[];
extern "C" const std::uint8_t olv_font_atlas[];
extern "C" const std::uint8_t olv_font_atlas_end[];

namespace shell {

namespace {

std::string g_glfw_error;

void on_glfw_error(int code, const char* text) { g_glfw_error = text ? text : ("error " + std::to_string(code)); }

std::string take_error(std::string_view fallback) {
    std::string text = g_glfw_error.empty() ? std::string(fallback) : g_glfw_error;
    g_glfw_error.clear();
    return text;
}

// Key events, typed characters and mouse buttons wait here, in the order
// they came, until the frame that takes them. (The loop polls while the
// queue moves.)
app::KeyQueue g_keys;

void on_key(GLFWwindow*, int key, int scancode, int action, int mods) {
    g_keys.push(app::KeyEvent{key, scancode, action, mods});
}

void on_char(GLFWwindow*, unsigned int code) { g_keys.push(app::CharEvent{code}); }

// Mouse buttons too, so that keys typed after a click come after it.
void on_mouse_button(GLFWwindow*, int button, int action, int mods) {
    g_keys.push(app::ButtonEvent{button, action, mods});
}

void delete_texture(ImTextureID id) {
    const auto texture = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id));
    glDeleteTextures(1, &texture);
}

class GlfwShell final : public app::Shell {
public:
    void request_repaint() override { glfwPostEmptyEvent(); }

    ImTextureID create_texture(const rasterise::RgbaImage& image) override {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, 0x812F); // GL_CLAMP_TO_EDGE
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, 0x812F);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(image.width), static_cast<GLsizei>(image.height),
                     0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
    }

    void release_texture(ImTextureID id) override { delete_texture(id); }

    // X11 tells no light or dark preference, so the desktop's settings portal
    // is asked; without one the toolkit's fallback (dark) holds.
    std::optional<bool> system_dark() const override { return desktop_prefers_dark(); }
};

// Lets the kernel take back the whole pages of read-only program data; a
// later read brings them back from the file.
void release_pages(std::span<const std::uint8_t> data) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data.data()) + data.size()) / page * page;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

float content_scale() {
    float x = 1.0f, y = 1.0f;
    if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) glfwGetMonitorContentScale(monitor, &x, &y);
    return x > 0.0f ? x : 1.0f;
}

// The font atlas as a texture of one channel. The toolkit's back end would
// upload the atlas as RGBA converted from the atlas's single channel: four
// bytes a texel where one does and a quarter of a second before the first
// frame. So the atlas is uploaded here as coverage, which the texture's
// swizzle reads as white of that alpha: the colours the renderer would get
// from an RGBA texture.
void create_font_texture(GLFWwindow* window) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const app::AtlasPixels pixels = app::font_atlas_pixels();

    GLint last_texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_texture);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Texture swizzles are OpenGL 3.3's; an older context gets RGBA.
    const int major = glfwGetWindowAttrib(window, GLFW_CONTEXT_VERSION_MAJOR);
    const int minor = glfwGetWindowAttrib(window, GLFW_CONTEXT_VERSION_MINOR);
    if (major > 3 || (major == 3 && minor >= 3)) {
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pixels.width, pixels.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     pixels.alpha.data());
    } else {
        std::vector<std::uint32_t> rgba(pixels.alpha.size());
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = IM_COL32(255, 255, 255, pixels.alpha[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_texture));
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)));
    // The texture holds the pixels now: the atlas's own copy, when it built
    // one, goes, and so do the pages of the baked one, read again from the
    // program's file should they be needed.
    atlas.ClearTexData();
    release_pages(baked_font_atlas());
}

// Gives the X window the page's colour as its background, which the X
// server paints when it maps the window and whenever part of it is exposed
// before the next frame is put on it: without a compositor that holds the
// window's last frame, a window without a background shows black there.
void paint_background_as_page(GLFWwindow* window, ImU32 page) {
    Display* display = glfwGetX11Display();
    const Window native = glfwGetX11Window(window);
    if (!display || !native) return;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, native, &attributes) || !attributes.visual) return;
    const auto channel = [](unsigned long mask, unsigned value) {
        if (mask == 0) return 0ul;
        int shift = 0;
        while (!((mask >> shift) & 1ul)) ++shift;
        const unsigned long top = mask >> shift;
        return ((static_cast<unsigned long>(value) * top + 127) / 255) << shift;
    };
    const Visual& visual = *attributes.visual;
    const unsigned long pixel = channel(visual.red_mask, page & 0xff) | channel(visual.green_mask, (page >> 8) & 0xff) |
        channel(visual.blue_mask, (page >> 16) & 0xff);
    XSetWindowBackground(display, native, pixel);
}

void set_icon(GLFWwindow* window) {
    if (std::optional<rasterise::RgbaImage> icon = icon_image()) {
        GLFWimage image{static_cast<int>(icon->width), static_cast<int>(icon->height), icon->pixels.data()};
        glfwSetWindowIcon(window, 1, &image);
    }
}

// Hands the toolkit this frame's keys, characters and mouse buttons.
void feed_keys(GLFWwindow* window) {
    for (const app::InputEvent& event : g_keys.take_frame()) {
        if (const auto* key = std::get_if<app::KeyEvent>(&event))
            ImGui_ImplGlfw_KeyCallback(window, key->key, key->scancode, key->action, key->mods);
        else if (const auto* button = std::get_if<app::ButtonEvent>(&event))
            ImGui_ImplGlfw_MouseButtonCallback(window, button->button, button->action, button->mods);
        else ImGui_ImplGlfw_CharCallback(window, std::get<app::CharEvent>(event).code);
    }
}

} // namespace

std::span<const std::uint8_t> baked_font_atlas() {
    return {olv_font_atlas, static_cast<std::size_t>(olv_font_atlas_end - olv_font_atlas)};
}

std::optional<rasterise::RgbaImage> icon_image() {
    int width = 0, height = 0, channels = 0;
    const auto size = static_cast<int>(olv_icon_png_end - olv_icon_png);
    unsigned char* pixels = stbi_load_from_memory(olv_icon_png, size, &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    rasterise::RgbaImage image;
    image.width = static_cast<std::uint32_t>(width);
    image.height = static_cast<std::uint32_t>(height);
    image.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

rasterise::RgbaImage read_back_buffer() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    rasterise::RgbaImage image;
    image.width = static_cast<std::uint32_t>(viewport[2]);
    image.height = static_cast<std::uint32_t>(viewport[3]);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> flipped(row * image.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    image.pixels.resize(flipped.size());
    for (std::uint32_t y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + y * row, flipped.data() + (image.height - 1 - y) * row, row);
    return image;
}

bool write_png(const std::string& path, const rasterise::RgbaImage& image) {
    return stbi_write_png(path.c_str(), static_cast<int>(image.width), static_cast<int>(image.height), 4,
                          image.pixels.data(), static_cast<int>(image.width * 4)) != 0;
}

std::expected<void, std::string> run_window(app::LaunchOptions options, const Hooks* hooks) {
    glfwSetErrorCallback(on_glfw_error);
    if (!glfwInit()) return std::unexpected(take_error("the window system could not be started"));
    const float scale = content_scale();
    const std::string title = program::product_title();
    const std::string id = program::program_id();
    glfwWindowHintString(GLFW_X11_CLASS_NAME, id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, id.c_str());
    // Hidden until its first frame is drawn, so that it never shows black.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(static_cast<int>(window_width * scale),
                                          static_cast<int>(window_height * scale), title.c_str(), nullptr, nullptr);
    if (!window) {
        std::string error = take_error("the window could not be created");
        glfwTerminate();
        return std::unexpected(error);
    }
    glfwSetWindowSizeLimits(window, static_cast<int>(window_min_width * scale),
                            static_cast<int>(window_min_height * scale), GLFW_DONT_CARE, GLFW_DONT_CARE);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    // Keys, characters and mouse buttons go through the queue; the back
    // end's callbacks are called from it.
    glfwSetKeyCallback(window, on_key);
    glfwSetCharCallback(window, on_char);
    glfwSetMouseButtonCallback(window, on_mouse_button);
    std::unique_ptr<Renderer> renderer = Renderer::create(reinterpret_cast<GlLoader>(&glfwGetProcAddress));
    if (!renderer) {
        ImGui_ImplGlfw_Shutdown();
        ImGui::DestroyContext();
        glfwDestroyWindow(window);
        glfwTerminate();
        return std::unexpected("the OpenGL renderer could not be started");
    }
    app::set_ui_scale(scale);
    app::use_baked_fonts(baked_font_atlas());

    GlfwShell native;
    app::Context context{native, [] { glfwPostEmptyEvent(); }};
    std::unique_ptr<app::App> app = app::create_app(std::move(options), context);
    // The glyphs of a question given on the command line, before the first
    // upload.
    app::load_wanted_glyphs();
    create_font_texture(window);
    if (hooks && hooks->on_open) hooks->on_open(window);

    // After any input the toolkit may need a few frames to settle (hover,
    // window sizes, a focus request that takes effect one frame later).
    constexpr int settle_frames = 3;
    int settle = settle_frames;
    int frame = 0;
    while (!glfwWindowShouldClose(window)) {
        // Waiting input is handed over frame after frame while the queue
        // moves; one that took nothing last frame gets its next frame after
        // a pause (or the next input), so that no event, however odd, can
        // keep the processor busy.
        const bool keys_move = !g_keys.empty() && !g_keys.stalled();
        if (settle > 0 || keys_move || (hooks && hooks->continuous)) glfwPollEvents();
        else if (!g_keys.empty() || app->wants_frames()) glfwWaitEventsTimeout(1.0 / 30.0);
        else glfwWaitEvents();
        if (settle <= 0) settle = settle_frames;
        --settle;
        if (glfwWindowShouldClose(window)) break;

        feed_keys(window);
        // Glyphs that this frame's characters or the last frame's text
        // asked for: the atlas is built again with them, and uploaded anew.
        if (const ImTextureID previous = io.Fonts->TexID; app::load_wanted_glyphs()) {
            delete_texture(previous);
            create_font_texture(window);
        }
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        if (hooks && hooks->before_update) hooks->before_update(*app, frame);
        app->update(context);
        ImGui::Render();
        int width = 0, height = 0;
        glfwGetFramebufferSize(window, &width, &height);
        glViewport(0, 0, width, height);
        const ImVec4 clear = ImGui::ColorConvertU32ToFloat4(app::Palette::of(app->dark).background);
        glClearColor(clear.x, clear.y, clear.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer->draw(*ImGui::GetDrawData());
        if (hooks && hooks->after_render && hooks->after_render(*app, frame)) glfwSetWindowShouldClose(window, 1);
        // The first frame is drawn to the end (the driver may draw only when
        // the frame is put on the window) before the window is shown, and
        // put on it as soon as it is there; until then the window shows the
        // page's colour.
        if (frame == 0) {
            glFinish();
            paint_background_as_page(window, app::Palette::of(app->dark).background);
            glfwShowWindow(window);
        }
        glfwSwapBuffers(window);
        if (frame == 0) {
            app::first_frame_shown();
            // The icon is for the window's frame and the task switcher,
            // which need not wait for it: decoding it costs the first frame
            // a few milliseconds.
            set_icon(window);
        }
        ++frame;
    }

    app.reset();
    renderer.reset();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return {};
}

} // namespace shell
