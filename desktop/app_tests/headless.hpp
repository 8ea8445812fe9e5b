// Headless frames of the window: an ImGui context with its font atlas built,
// a display size, the key map, and a fake shell that counts textures and
// repaint requests. No window, no OpenGL.
#pragma once

#include "app.hpp"
#include "keys.hpp"
#include "style.hpp"

#include <imgui.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace headless {

class FakeShell final : public app::Shell {
public:
    void request_repaint() override { ++*repaints; }
    ImTextureID create_texture(const compute::RgbaImage&) override {
        ++created;
        return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(++next_id));
    }
    void release_texture(ImTextureID) override { ++released; }
    std::optional<bool> system_dark() const override { return system; }

    // Shared with the workers' wake function: a worker may finish after the
    // test that started it has ended and its frames are gone.
    std::shared_ptr<std::atomic<int>> repaints = std::make_shared<std::atomic<int>>(0);
    int created = 0;
    int released = 0;
    std::uintptr_t next_id = 0;
    std::optional<bool> system;
};

class Frames {
public:
    explicit Frames(float width = 1320.0f, float height = 860.0f) {
        context_ = ImGui::CreateContext();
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

    // One frame of the App.
    void frame(app::App& app) {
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
    // Ctrl+K, then the frames the focus request needs.
    void ctrl_k(app::App& app) {
        ctrl(true);
        key(app::KEY_K, true);
        frame(app);
        key(app::KEY_K, false);
        ctrl(false);
        frames(app, 2);
    }

    FakeShell shell;
    app::Context context{shell, [repaints = shell.repaints] { ++*repaints; }};

private:
    ImGuiContext* context_ = nullptr;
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
