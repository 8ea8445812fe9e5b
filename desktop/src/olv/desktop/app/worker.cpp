// Computations and figure re-rendering on the App's worker threads; their
// results come back over the App's channel, stamped with the request number.
#include "olv/desktop/app/app.hpp"
#include "olv/desktop/app/panels.hpp"

#include <exception>
#include <memory>

namespace app {

namespace {

constexpr float figure_scale = 2.0f;
constexpr const char* stopped_message = "This computation stopped unexpectedly. Try other inputs.";

// Owns copies of what the job reads, so the interface can go on editing the form or changing the
// look while it runs. The exception is `registration`, a bare pointer: the registration must
// outlive the job.
struct ComputeParcel {
    WorkerChannel::Sender sender;
    data::Form form;
    const lib::ModelRegistration* registration;
    std::function<void()> wake;
    std::uint64_t request;
    bool dark;
    ComputeBackend backend;
};

// Solves first, then draws figures from the very request text the solve returned. Either call may
// throw; the catch then drops a solved result too, so the page gets one whole answer or one error,
// and a message is sent in both cases.
void compute_worker(ComputeParcel parcel) {
    Computed message;
    message.request = parcel.request;
    message.dark = parcel.dark;
    try {
        compute::ComputeResult result = parcel.backend.compute(*parcel.registration, parcel.form);
        std::vector<compute::RenderedFigure> figures;
        if (result.solved)
            figures = parcel.backend.figures(parcel.registration->model, result.request, parcel.dark, figure_scale);
        message.result = std::move(result);
        message.figures = std::move(figures);
    } catch (...) {
        message.result = compute::ComputeResult{};
        message.result.outcome = "INTERNAL_ERROR";
        message.result.message = stopped_message;
        message.figures.clear();
    }
    parcel.sender.send(std::move(message));
    // Waking comes after sending, so that whoever is woken finds the message already in the
    // channel.
    if (parcel.wake) parcel.wake();
}

struct RerenderParcel {
    WorkerChannel::Sender sender;
    std::vector<compute::RenderedFigure> figures;
    std::function<void()> wake;
    std::uint64_t request;
    bool dark;
};

// Redraws existing figures in the other look without solving again. The parcel is sent back even
// after a throw, with the images that did succeed.
void rerender_worker(RerenderParcel parcel) {
    try {
        compute::draw_figures(parcel.figures, parcel.dark, figure_scale);
    } catch (...) {
        // Each figure whose drawing failed is left without an image.
    }
    parcel.sender.send(Rerendered{parcel.request, std::move(parcel.figures), parcel.dark});
    if (parcel.wake) parcel.wake();
}

} // namespace

void spawn_compute(App& app, Context& context) {
    CapabilityPage* page = capability_page(app);
    if (!page) return;
    // Each computation takes a new number, while a re-rendering reuses the current one because it
    // belongs to the same answer.
    ++app.request;
    page->computing = true;
    // The job holds the parcel by shared pointer, so copying the job does not copy the form. The
    // worker moves the contents out, so a job can run only once.
    auto parcel = std::make_shared<ComputeParcel>(
        ComputeParcel{app.sender, page->form, page->registration, context.wake, app.request, app.dark, app.backend});
    app.workers.submit([parcel] { compute_worker(std::move(*parcel)); });
}

void start_rerender(App& app, Context& context) {
    CapabilityPage* page = capability_page(app);
    // Nothing to do off a capability page, without figures, or when they already have the wanted
    // look.
    if (!page || page->figures.empty() || page->figures_dark == app.dark) return;
    RerenderParcel parcel{app.sender, {}, context.wake, app.request, app.dark};
    for (const ShownFigure& shown : page->figures) parcel.figures.push_back(shown.figure);
    auto shared = std::make_shared<RerenderParcel>(std::move(parcel));
    app.workers.submit([shared] { rerender_worker(std::move(*shared)); });
}

std::vector<ShownFigure> upload_figure_texture(Context& context, std::vector<compute::RenderedFigure> figures) {
    std::vector<ShownFigure> shown;
    shown.reserve(figures.size());
    for (compute::RenderedFigure& figure : figures) {
        Texture texture;
        // A figure without a usable image keeps an empty texture but still takes its place, so the
        // list stays as long as the input and in its order.
        if (figure.image && figure.image->width > 0 && figure.image->height > 0)
            texture = Texture(&context.shell, context.shell.create_texture(*figure.image));
        shown.push_back(ShownFigure{std::move(figure), std::move(texture)});
    }
    return shown;
}

ComputeBackend ComputeBackend::standard() {
    return {[](const lib::ModelRegistration& registration, const data::Form& form) {
                return compute::compute(registration, form);
            },
            [](const pack::Package& (*model)(), std::string_view request, bool dark, float scale) {
                return compute::figures(model, request, dark, scale);
            }};
}

} // namespace app
