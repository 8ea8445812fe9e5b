// The native window: GLFW with an OpenGL renderer, the Dear ImGui back
// ends, the key queue, textures, the system theme and the event loop that
// idles until input, a worker's repaint request or a pending frame.
#pragma once

#include "olv/desktop/app/app.hpp"

#include <expected>
#include <functional>
#include <span>
#include <string>

namespace shell {

// Window settings, in points (multiplied by the display's content scale).
inline constexpr int window_width = 1320;
inline constexpr int window_height = 860;
inline constexpr int window_min_width = 760;
inline constexpr int window_min_height = 520;

// Test seams around each frame of the real window.
struct Hooks {
    // Before the App's update of frame `frame` (inside the ImGui frame).
    std::function<void(app::App&, int frame)> before_update;
    // After the frame is rendered, before the swap: return true to close.
    std::function<bool(app::App&, int frame)> after_render;
    // Called once on the UI thread when the window exists.
    std::function<void(void* native_window)> on_open;
    // Draw frame after frame instead of idling until input.
    bool continuous = false;
};

// Opens the window, runs the event loop until it closes. The error is the
// toolkit's text when the window or its OpenGL context cannot be created.
std::expected<void, std::string> run_window(app::LaunchOptions options, const Hooks* hooks = nullptr);

// The back buffer as straight RGBA rows from the top (call after rendering,
// before the swap).
rasterise::RgbaImage read_back_buffer();

// Writes an image as PNG; false on failure.
bool write_png(const std::string& path, const rasterise::RgbaImage& image);

// The window's font atlas as the build baked it (see app::save_atlas).
std::span<const std::uint8_t> baked_font_atlas();

// The embedded icon decoded to RGBA, or none.
std::optional<rasterise::RgbaImage> icon_image();

} // namespace shell
