#include "olv/model/lib.hpp"

#include "olv/model/procedures/procedures.hpp"

namespace lib {

namespace {

OnceGuard model_guard;
// Never freed: detached threads may still read the package while the process
// exits, so it must outlive every static destructor.
const pack::Package* model_slot = nullptr;
std::atomic<std::size_t> loads{0};

} // namespace

pack::Package build_model(std::string_view document) {
    auto loaded = pack::load(document);
    if (!loaded) throw FatalError("the bundled model data is valid: " + json::write(json::Value(loaded.error())));
    loaded->dispatch = procedures::dispatch;
    return std::move(*loaded);
}

void init_model() {
    // The hook is set before the package is published, so that no reader
    // ever sees a package without it.
    model_slot = new pack::Package(build_model(model_data_document));
    loads.fetch_add(1, std::memory_order_relaxed);
}

const pack::Package& model() {
    model_guard.run(init_model);
    return *model_slot;
}

std::size_t model_loads() { return loads.load(std::memory_order_relaxed); }

} // namespace lib
