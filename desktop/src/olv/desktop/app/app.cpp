// Creating the App, the warm-up thread, and opening capabilities.
#include "olv/desktop/app/app.hpp"

#include "olv/ask/ask.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/app/style.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace app {

App::App() : App(WorkerChannel::make()) {}
App::App(std::pair<WorkerChannel::Sender, WorkerChannel::Receiver> ends)
    : sender(std::move(ends.first)), receiver(std::move(ends.second)), backend(ComputeBackend::standard()) {}
App::~App() = default;

CapabilityPage* capability_page(App& app) {
    auto* page = std::get_if<std::unique_ptr<CapabilityPage>>(&app.page);
    return page ? page->get() : nullptr;
}

namespace {

std::mutex g_shown_mutex;
std::condition_variable g_shown_changed;
bool g_shown = false;

} // namespace

void first_frame_shown() {
    {
        const std::lock_guard lock(g_shown_mutex);
        g_shown = true;
    }
    g_shown_changed.notify_all();
}

void warm_up() {
    {
        std::unique_lock lock(g_shown_mutex);
        g_shown_changed.wait_for(lock, std::chrono::seconds(2), [] { return g_shown; });
    }
    (void)lib::model();
    (void)ask::search(lib::model(), "energy", 1);
}

std::unique_ptr<App> create_app(LaunchOptions options, Context& context) {
    // 1. Fonts. (The figure rasteriser is set up when the first capability
    // opens.)
    install_fonts(context);
    // 2. The theme: the option when it names one, else the system's.
    bool dark = true;
    if (options.theme == "dark") dark = true;
    else if (options.theme == "light") dark = false;
    else dark = context.shell.system_dark().value_or(true);
    // 3. Its look.
    apply_theme(context, dark);
    // 4. The App and its channel.
    auto app = std::make_unique<App>();
    app->dark = dark;
    // 5. The warm-up, on one of the App's workers; when none can start, the
    // model and index are built on first use.
    app->workers.submit(warm_up);
    // 6./7. "--ask" wins over "--open".
    if (options.ask) {
        app->question = *options.ask;
        want_typed_glyphs(app->question);
        ask(*app, context);
    } else if (options.open) {
        const std::string& text = *options.open;
        const std::size_t slash = text.find('/');
        const std::string model = text.substr(0, slash);
        const std::string key = slash == std::string::npos ? std::string() : text.substr(slash + 1);
        if (model == "chemical_engineering") {
            if (key.empty()) app->page = ModelPage{model};
            else open_capability(*app, context, model, key, true);
        }
    }
    // 8.
    return app;
}

void open_capability(App& app, Context& context, std::string_view model, std::string_view key, bool compute) {
    if (model != "chemical_engineering") return;
    std::optional<data::Form> form = data::form_for(key);
    if (!form) return;
    const std::optional<std::size_t> index = data::registration_index(model);
    if (!index) return;
    // The figure rasteriser's fonts and libraries (some 12 MiB, and tens of
    // milliseconds) are set up beside the first capability page, so that
    // they are ready when its figures are drawn; a window that shows no
    // capability never needs them.
    static std::once_flag rasteriser;
    std::call_once(rasteriser, [&app] { app.workers.submit(rasterise::init_rasteriser); });
    const data::ModelDoc& doc = data::model_doc(*index);
    auto page = std::make_unique<CapabilityPage>();
    page->key = std::string(key);
    if (auto found = doc.caps.find(page->key); found != doc.caps.end()) {
        page->cap_data = &found->second;
        page->name = found->second.name;
    } else {
        page->name = page->key;
        std::replace(page->name.begin(), page->name.end(), '_', ' ');
    }
    if (const data::IndexModel* entry = data::catalogue_entry(model)) {
        for (const data::IndexTopic& topic : entry->topics) {
            const bool holds =
                std::any_of(topic.caps.begin(), topic.caps.end(), [&](const auto& triple) { return triple[0] == key; });
            if (holds) {
                page->topic = topic.name;
                break;
            }
        }
    }
    page->form = std::move(*form);
    page->registration = data::registrations()[*index];
    page->figures_dark = app.dark;
    page->computing = false;
    app.page = std::move(page);
    // A field being edited keeps its own copy of its text; let go of it so
    // that the new page shows its own values.
    if (ImGui::GetCurrentContext()) ImGui::ClearActiveID();
    // A computation still running for the previous page must not report
    // into this one.
    ++app.request;
    app.opened_capability = CapabilityRef{std::string(model), std::string(key)};
    app.asked_capability.reset();
    app.scroll_to_top = true;
    if (compute) spawn_compute(app, context);
}

} // namespace app
