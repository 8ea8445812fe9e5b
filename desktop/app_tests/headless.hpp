// Headless frames of the window: an ImGui context with its font atlas built,
// a display size, the key map, and a fake shell that counts textures and
// repaint requests. No window, no OpenGL.
#pragma once

#include "olv/desktop/app/app.hpp"
#include "olv/desktop/app/keys.hpp"
#include "olv/desktop/app/style.hpp"

#include <imgui.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace headless {

class FakeShell final : public app::Shell {
public:
    void request_repaint() override { ++*repaints; }
    ImTextureID create_texture(const rasterise::RgbaImage&) override {
        ++created;
        return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(++next_id));
    }
    void release_texture(ImTextureID) override { ++released; }
    std::optional<bool> system_dark() const override { return system; }

    // Shared with the workers' wake function: an App's workers are joined
    // only when the App goes, which may be after the test's frames.
    std::shared_ptr<std::atomic<int>> repaints = std::make_shared<std::atomic<int>>(0);
    int created = 0;
    int released = 0;
    std::uintptr_t next_id = 0;
    std::optional<bool> system;
};

class Frames {
public:
    explicit Frames(float width = 1320.0f, float height = 860.0f) {
        // CreateContext keeps an earlier context current; these frames (and
        // the fonts installed below) are the new one's.
        context_ = ImGui::CreateContext();
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.DisplaySize = ImVec2(width, height);
        io.DeltaTime = 1.0f / 60.0f;
        app::set_key_map(io);
        app::set_ui_scale(1.0f);
        app::install_fonts(context);
        app::apply_theme(context, true);
    }
    ~Frames() { ImGui::DestroyContext(context_); }
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;

    // One frame of the App, after the glyphs wanted since the last one are
    // loaded, as the window loads them.
    void frame(app::App& app) {
        if (app::load_wanted_glyphs()) ++atlas_builds;
        ImGui::NewFrame();
        app.update(context);
        ImGui::Render();
    }
    void frames(app::App& app, int count) {
        for (int i = 0; i < count; ++i) frame(app);
    }

    // Key state for the next frame (a press lasts until released).
    void key(int code, bool down) { ImGui::GetIO().KeysDown[code] = down; }
    void ctrl(bool down) { ImGui::GetIO().KeyCtrl = down; }
    void mouse(float x, float y, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
    }

    // A key pressed for one frame and released in the next.
    void press(app::App& app, int code) {
        key(code, true);
        frame(app);
        key(code, false);
        frame(app);
    }
    // A click: the pointer moves there, goes down for a frame, and up.
    void click(app::App& app, ImVec2 at) {
        mouse(at.x, at.y, false);
        frame(app);
        mouse(at.x, at.y, true);
        frame(app);
        mouse(at.x, at.y, false);
        frame(app);
    }

    // Keys and characters as the window hands them over: they wait in the
    // window's queue, and each frame gets what the queue lets through,
    // applied as the window's back end applies them.
    void send(const app::InputEvent& event) { queue_.push(event); }
    void send_key(int key, int action) { send(app::KeyEvent{key, 0, action, 0}); }
    // One frame with the queue's events for it; their number.
    std::size_t queued_frame(app::App& app) {
        const std::vector<app::InputEvent> events = queue_.take_frame();
        for (const app::InputEvent& event : events) apply(event);
        if (buttons_sent_) {
            // As the back end does: a button pressed since the last frame is
            // down in this one, even when it is up again already.
            for (int b = 0; b < 3; ++b) ImGui::GetIO().MouseDown[b] = just_pressed_[b] || button_down_[b];
            std::fill(std::begin(just_pressed_), std::end(just_pressed_), false);
        }
        frame(app);
        return events.size();
    }
    bool queue_empty() const { return queue_.empty(); }

    // Ctrl+K, then the frames the focus request needs.
    void ctrl_k(app::App& app) {
        ctrl(true);
        key(app::key_k, true);
        frame(app);
        key(app::key_k, false);
        ctrl(false);
        frames(app, 2);
    }

    FakeShell shell;
    app::Context context{shell, [repaints = shell.repaints] { ++*repaints; }};
    // Builds of the atlas for wanted glyphs.
    int atlas_builds = 0;

private:
    void apply(const app::InputEvent& event) {
        ImGuiIO& io = ImGui::GetIO();
        if (const auto* button = std::get_if<app::ButtonEvent>(&event)) {
            buttons_sent_ = true;
            if (button->button < 0 || button->button >= 3) return;
            if (button->action == app::key_press) just_pressed_[button->button] = true;
            button_down_[button->button] = button->action == app::key_press;
        } else if (const auto* key = std::get_if<app::KeyEvent>(&event)) {
            if (key->action == app::key_press) io.KeysDown[key->key] = true;
            if (key->action == app::key_release) io.KeysDown[key->key] = false;
            // The back end works the modifiers out from their keys.
            io.KeyCtrl = io.KeysDown[app::key_left_control] || io.KeysDown[app::key_right_control];
            io.KeyShift = io.KeysDown[app::key_left_shift] || io.KeysDown[app::key_right_shift];
            io.KeyAlt = io.KeysDown[app::key_left_alt] || io.KeysDown[app::key_right_alt];
            io.KeySuper = io.KeysDown[app::key_left_super] || io.KeysDown[app::key_right_super];
        } else {
            io.AddInputCharacter(std::get<app::CharEvent>(event).code);
        }
    }

    ImGuiContext* context_ = nullptr;
    app::KeyQueue queue_;
    bool buttons_sent_ = false;
    bool just_pressed_[3] = {};
    bool button_down_[3] = {};
};

// An App whose computations finish at once with an empty answer and no
// figures.
inline std::unique_ptr<app::App> quiet_app() {
    auto app = std::make_unique<app::App>();
    app->backend.compute = [](const lib::ModelRegistration&, const data::Form&) { return compute::ComputeResult{}; };
    app->backend.figures = [](const pack::Package& (*)(), std::string_view, bool, float) {
        return std::vector<compute::RenderedFigure>{};
    };
    return app;
}

// Waits (at most a few seconds) until a condition holds.
inline bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

} // namespace headless
