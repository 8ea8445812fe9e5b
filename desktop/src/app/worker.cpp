// Computations and figure re-rendering on short-lived worker threads; their
// results come back over the App's channel, stamped with the request number.
#include "app.hpp"
#include "panels.hpp"

#include <pthread.h>

#include <exception>
#include <memory>

namespace app {

namespace {

constexpr std::size_t WORKER_STACK_BYTES = 64u * 1024u * 1024u;
constexpr float FIGURE_SCALE = 2.0f;
constexpr const char* STOPPED_MESSAGE = "This computation stopped unexpectedly. Try other inputs.";

void* run_body(void* raw) {
    // Takes over the function that `spawn_detached` allocated, so it is freed even when the body
    // throws. An exception leaving a thread's start function would end the whole program.
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(raw));
    try {
        (*body)();
    } catch (...) {
        // A worker reports its own failures; anything left ends the thread quietly.
    }
    return nullptr;
}

// The worker gets its own copies of the form, theme and request number, so it never reads the App
// while the window goes on changing it. The registration is only pointed to and must outlive the
// worker.
struct ComputeParcel {
    WorkerChannel::Sender sender;
    data::Form form;
    const lib::ModelRegistration* registration;
    std::function<void()> wake;
    std::uint64_t request;
    bool dark;
    ComputeBackend backend;
};

// Sends one message whether the computation succeeds or throws. Both backend calls run here in
// this order because the standard backend passes the solved answer on through a per-thread cache.
void compute_worker(ComputeParcel parcel) {
    Computed message;
    message.request = parcel.request;
    message.dark = parcel.dark;
    try {
        compute::ComputeResult result = parcel.backend.compute(*parcel.registration, parcel.form);
        std::vector<compute::RenderedFigure> figures;
        if (result.solved)
            figures = parcel.backend.figures(parcel.registration->model, result.request, parcel.dark, FIGURE_SCALE);
        // Moved only now, since drawing the figures still reads the request text inside it.
        message.result = std::move(result);
        message.figures = std::move(figures);
    } catch (...) {
        // A throw while drawing figures also lands here, so a solved answer is then replaced by
        // the error as well.
        message.result = compute::ComputeResult{};
        message.result.outcome = "INTERNAL_ERROR";
        message.result.message = STOPPED_MESSAGE;
        message.figures.clear();
    }
    parcel.sender.send(std::move(message));
    // The wake comes after the send, so that whoever it wakes can find the message; an empty
    // function is skipped.
    if (parcel.wake) parcel.wake();
}

struct RerenderParcel {
    WorkerChannel::Sender sender;
    std::vector<compute::RenderedFigure> figures;
    std::function<void()> wake;
    std::uint64_t request;
    bool dark;
};

// Each drawing has its own catch: a figure that fails is sent without an image, and the others
// keep their place and order.
void rerender_worker(RerenderParcel parcel) {
    for (compute::RenderedFigure& figure : parcel.figures) {
        std::optional<compute::RgbaImage> image;
        try {
            image = compute::render_svg(figure.svg, parcel.dark, FIGURE_SCALE);
        } catch (...) {
            image.reset();
        }
        figure.image = image ? std::make_shared<const compute::RgbaImage>(std::move(*image)) : nullptr;
    }
    parcel.sender.send(Rerendered{parcel.request, std::move(parcel.figures), parcel.dark});
    if (parcel.wake) parcel.wake();
}

} // namespace

// Returns whether the thread started. Nobody joins it, so the body must own what it uses or point
// to things that outlive it.
bool spawn_detached(std::function<void()> body) {
    auto* owned = new std::function<void()>(std::move(body));
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        delete owned;
        return false;
    }
    pthread_attr_setstacksize(&attributes, WORKER_STACK_BYTES);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    // On success the new thread owns the function and may already have freed it; only on failure
    // is it deleted here.
    const int started = pthread_create(&thread, &attributes, run_body, owned);
    pthread_attr_destroy(&attributes);
    if (started != 0) {
        delete owned;
        return false;
    }
    return true;
}

void spawn_compute(App& app, Context& context) {
    CapabilityPage* page = capability_page(app);
    if (!page) return;
    // Raised before the parcel copies it, so the result carries the new number: after request 4,
    // this one is stamped 5.
    ++app.request;
    page->computing = true;
    auto parcel = std::make_shared<ComputeParcel>(ComputeParcel{app.sender, page->form, page->registration,
                                                                context.wake, app.request, app.dark, app.backend});
    // A lambda's captures are const when it runs, so a parcel held by value could not be moved
    // out. The shared pointer allows it, but the body can then run only once.
    spawn_detached([parcel] { compute_worker(std::move(*parcel)); });
}

void start_rerender(App& app, Context& context) {
    CapabilityPage* page = capability_page(app);
    if (!page || page->figures.empty() || page->figures_dark == app.dark) return;
    // Uses the current request number without raising it, so a computation still running keeps its
    // valid stamp.
    RerenderParcel parcel{app.sender, {}, context.wake, app.request, app.dark};
    for (const ShownFigure& shown : page->figures) parcel.figures.push_back(shown.figure);
    auto shared = std::make_shared<RerenderParcel>(std::move(parcel));
    spawn_detached([shared] { rerender_worker(std::move(*shared)); });
}

std::vector<ShownFigure> upload_figure_texture(Context& context, std::vector<compute::RenderedFigure> figures) {
    std::vector<ShownFigure> shown;
    shown.reserve(figures.size());
    for (compute::RenderedFigure& figure : figures) {
        Texture texture;
        // A figure without pixels keeps an empty texture and stays in the list, so its title and
        // caption are not lost.
        if (figure.image && figure.image->width > 0 && figure.image->height > 0)
            texture = Texture(&context.shell, context.shell.create_texture(*figure.image));
        shown.push_back(ShownFigure{std::move(figure), std::move(texture)});
    }
    return shown;
}

ComputeBackend ComputeBackend::standard() {
    // The order matters: the first function fills `compute`, the second `figures`.
    return {[](const lib::ModelRegistration& registration, const data::Form& form) {
                return compute::compute(registration, form);
            },
            [](const pack::Package& (*model)(), std::string_view request, bool dark, float scale) {
                return compute::figures(model, request, dark, scale);
            }};
}

} // namespace app
