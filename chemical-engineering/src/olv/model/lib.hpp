// The chemical-engineering model as the rest of the program reaches it: one
// constant registration record, the two JSON documents stored in the program,
// and the model's package, loaded once on first use and shared read-only by
// every thread until the process ends.
//
// The documents are assembled at build time from the sources under
// chemical-engineering/data (see tools/documents.hpp); the generated source
// defines model_data_document, catalogue_document and registration as constant data.
#pragma once

#include "olv/engine/pack.hpp"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace lib {

// The model's single static record.
struct ModelRegistration {
    std::string_view id; // "chemical_engineering"
    const pack::Package& (*model)(); // `lib::model`
    std::string_view catalogue; // the capability document, `catalogue_document`
};

extern const ModelRegistration registration;
// The model data (ASCII JSON, read by the package loader).
extern const std::string_view model_data_document;
// The capability document (UTF-8 JSON, read by the desktop).
extern const std::string_view catalogue_document;

// A failure that ends the thread that meets it: the bundled data is broken,
// which no user action can repair.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A one-time guard whose fast path is a single load of its completed flag.
// Unlike a plain once-flag it is explicit about failure: when the
// initialisation throws, the guard stays incomplete and the next caller runs
// it again. Callers that arrive while it runs wait for it.
class OnceGuard {
public:
    constexpr OnceGuard() = default;
    OnceGuard(const OnceGuard&) = delete;
    OnceGuard& operator=(const OnceGuard&) = delete;

    template <class Init>
    void run(Init&& init) {
        if (done_.load(std::memory_order_acquire)) return;
        std::lock_guard lock(mutex_);
        if (done_.load(std::memory_order_relaxed)) return;
        init();
        done_.store(true, std::memory_order_release);
    }
    bool complete() const { return done_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> done_{false};
    std::mutex mutex_;
};

// The model's package: loaded by `init_model` on the first call, from any
// thread; every call returns the same package, whose dispatch hook is the
// model's dispatcher. A failed load throws `FatalError` and leaves the model
// unloaded, so that the next call tries again.
const pack::Package& model();

// Loads the stored model data into the model's slot and installs the
// dispatcher. Runs under `model`'s guard; call `model` instead.
void init_model();

// The package of a model data document with the model's dispatcher installed;
// a document the loader refuses throws `FatalError` with the message
// "the bundled model data is valid: " and the loader's message in quotes.
pack::Package build_model(std::string_view document);

// How many times `init_model` has stored a package (at most once per
// process); a diagnostic for the one-time guarantee.
std::size_t model_loads();

} // namespace lib
