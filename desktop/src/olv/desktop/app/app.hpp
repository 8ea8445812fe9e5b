// The window's whole state and its per-frame update.
//
// `App` is created once on the UI thread after the window exists and is
// drawn by `App::update` every frame until the window closes. It calls no
// windowing or OpenGL function itself: repaint requests, textures and the
// system theme reach the toolkit through the `Shell` of the `Context`, so
// that every page can be driven headless in a test with a fake shell.
#pragma once

#include "olv/desktop/app/channel.hpp"
#include "olv/desktop/compute.hpp"
#include "olv/desktop/data.hpp"
#include "olv/model/lib.hpp"
#include "olv/desktop/search.hpp"
#include "olv/figures/workers.hpp"

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace app {

// The three optional values of the command line handed to `create_app`.
struct LaunchOptions {
    std::optional<std::string> open;
    std::optional<std::string> theme;
    std::optional<std::string> ask;
};

enum class Theme { Dark, Light };

// What the App needs of the window toolkit. Only `request_repaint` may be
// called from other threads; everything else runs on the UI thread.
class Shell {
public:
    virtual ~Shell() = default;
    // Wakes the event loop so that it draws another frame. Thread-safe.
    virtual void request_repaint() = 0;
    // A texture made from straight-alpha RGBA pixels, or null.
    virtual ImTextureID create_texture(const rasterise::RgbaImage& image) = 0;
    virtual void release_texture(ImTextureID texture) = 0;
    // The system's dark (true) or light (false) setting, when it gives one.
    virtual std::optional<bool> system_dark() const = 0;
};

// A shell without a window (the self-test, the font bake): nothing to
// repaint, no textures, no system theme.
class NoShell final : public Shell {
public:
    void request_repaint() override {}
    ImTextureID create_texture(const rasterise::RgbaImage&) override { return nullptr; }
    void release_texture(ImTextureID) override {}
    std::optional<bool> system_dark() const override { return std::nullopt; }
};

// The GUI context handed to pages and workers. `wake` is a thread-safe copy
// of the shell's repaint request that workers keep.
struct Context {
    Shell& shell;
    std::function<void()> wake;
};

// A GPU texture owned by the page that shows it; released with it.
class Texture {
public:
    Texture() = default;
    Texture(Shell* shell, ImTextureID id) : shell_(shell), id_(id) {}
    Texture(Texture&& other) noexcept : shell_(other.shell_), id_(std::exchange(other.id_, nullptr)) {}
    Texture& operator=(Texture&& other) noexcept {
        if (this != &other) {
            reset();
            shell_ = other.shell_;
            id_ = std::exchange(other.id_, nullptr);
        }
        return *this;
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { reset(); }
    ImTextureID id() const { return id_; }

private:
    void reset() {
        if (id_ && shell_) shell_->release_texture(id_);
        id_ = nullptr;
    }
    Shell* shell_ = nullptr;
    ImTextureID id_ = nullptr;
};

// A figure as the capability page shows it: the rendered figure and its
// texture (none when the figure has no image).
struct ShownFigure {
    compute::RenderedFigure figure;
    Texture texture;
};

// Worker results; each carries the request number it answers.
struct Computed {
    std::uint64_t request = 0;
    compute::ComputeResult result;
    std::vector<compute::RenderedFigure> figures;
    bool dark = false;
};

struct Rerendered {
    std::uint64_t request = 0;
    std::vector<compute::RenderedFigure> figures;
    bool dark = false;
};

using WorkerMessage = std::variant<Computed, Rerendered>;
using WorkerChannel = Channel<WorkerMessage>;

// The output a question asked for, and the request its read inputs made:
// an answer to exactly that request lists that output first.
struct AskedOutput {
    std::string symbol;
    std::string request;
};

// One open capability.
struct CapabilityPage {
    std::string key;
    std::string name;
    std::string topic;
    data::Form form;
    std::vector<ShownFigure> figures;
    std::optional<compute::ComputeResult> answer;
    std::optional<std::string> request_text;
    // Set when the page opened for a question it reads; dropped by Reset.
    std::optional<AskedOutput> asked;
    const lib::ModelRegistration* registration = nullptr;
    const data::CapData* cap_data = nullptr;
    bool figures_dark = false;
    bool computing = false;
};

struct HomePage {};
struct ModelPage {
    std::string model;
};
using Page = std::variant<HomePage, ModelPage, std::unique_ptr<CapabilityPage>>;

// A (model id, capability key) pair.
using CapabilityRef = std::pair<std::string, std::string>;

// The computation a worker runs; tests inject their own.
struct ComputeBackend {
    std::function<compute::ComputeResult(const lib::ModelRegistration&, const data::Form&)> compute;
    std::function<std::vector<compute::RenderedFigure>(const pack::Package& (*)(), std::string_view, bool, float)>
        figures;
    static ComputeBackend standard();
};

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // One frame: drain the worker channel, build the palette, handle the
    // shortcuts, lay out the top, side and central panels and the About
    // window. Runs between ImGui::NewFrame and ImGui::Render.
    void update(Context& context);

    // True while the App needs frames without input (a computation runs, so
    // its spinner turns, a focus request waits for the next frame, a result
    // just shown is still being laid out, or text waits for glyphs that the
    // next frame loads).
    bool wants_frames() const;

    Page page = HomePage{};
    WorkerChannel::Sender sender;
    WorkerChannel::Receiver receiver;
    std::string search_query;
    std::string question;
    std::optional<search::AskReply> ask_reply;
    std::optional<search::AskMiss> ask_miss;
    std::optional<std::string> focus_input;
    std::optional<CapabilityRef> asked_capability;
    std::optional<CapabilityRef> opened_capability;
    std::size_t selected_hit = 0;
    // The search row last scrolled into view: the list follows the
    // highlight when it moves and is the mouse's to scroll otherwise.
    std::optional<std::size_t> revealed_hit;
    std::uint64_t request = 0;
    bool dark = true;
    bool focus_search = false;
    bool about_open = false;
    bool scroll_to_top = false;

    // Window state the toolkit keeps for the run: the side panel's dragged
    // width and the top panel's measured height.
    float side_width = 0.0f; // 0: not dragged yet (the default width)
    float top_height = 0.0f;
    bool side_dragging = false;
    // Frames still to draw after a focus request, so that it takes effect,
    // or after a worker's result, so that the page's layout settles.
    int pending_frames = 0;

    ComputeBackend backend;

    // The threads that compute and re-render for this App, kept between
    // computations so that their memory stays warm; a burst of requests
    // beyond their number waits its turn. The first member to go: running
    // work ends and is joined, queued work is dropped, before the rest of
    // the App goes.
    static constexpr std::size_t worker_threads = 4;
    workers::Pool workers{worker_threads};

private:
    App(std::pair<WorkerChannel::Sender, WorkerChannel::Receiver> ends);
};

// The capability page shown, or null.
CapabilityPage* capability_page(App& app);

// Builds the App: fonts, theme (option, else the system's), channel, the
// warm-up thread, then "--ask" or "--open". Always succeeds.
std::unique_ptr<App> create_app(LaunchOptions options, Context& context);

// The warm-up's body: loads the model and builds the search index.
void warm_up();
// Called by the shell once the window's first frame is on the screen. The
// warm-up thread waits for it (at most two seconds) before it starts its
// work, so that it does not take the processor from that frame.
void first_frame_shown();

} // namespace app
