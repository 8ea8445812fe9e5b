#include "olv/model/lib.hpp"

#include "olv/engine/engine.hpp"
#include "olv/model/procedures/procedures.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using DispatchPointer = engine::ProcedureOutcome (*)(std::string_view, const engine::ProcedureArgs&);

// Runs `call` on `count` threads released together, and returns what each saw.
template <class Call>
std::vector<const void*> call_together(std::size_t count, Call call) {
    std::vector<const void*> seen(count, nullptr);
    std::latch start(static_cast<std::ptrdiff_t>(count));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = call();
        });
    for (std::thread& thread : threads) thread.join();
    return seen;
}

// Kept first in this file: run alone (as ctest does) it makes the process's
// first calls of lib::model, concurrently.
TEST(Model, ConcurrentFirstCallsShareOnePackageAndLoadItOnce) {
    auto seen = call_together(8, [] { return static_cast<const void*>(&lib::model()); });
    for (const void* address : seen) EXPECT_EQ(address, seen.front());
    EXPECT_EQ(&lib::model(), seen.front());
    EXPECT_EQ(&lib::model(), &lib::model());
    EXPECT_EQ(lib::model_loads(), 1u);
}

TEST(Model, TheFirstCallReturnsThePackageWithTheModelDispatcher) {
    const pack::Package& package = lib::model();
    ASSERT_TRUE(static_cast<bool>(package.dispatch));
    const DispatchPointer* target = package.dispatch.target<DispatchPointer>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, &procedures::dispatch);
    // The hook is live: a key the model does not have is an internal error.
    EXPECT_TRUE(package.dispatch("chemeng_no_such_capability", {}).is<engine::ProcedureOutcome::InternalError>());
}

// The request text is answered without the list of given inputs, which its
// answer leaves out; everything it does write must be what the whole answer
// writes. Every stored question form with inputs, refusals included.
TEST(Model, EveryStoredFormAnswersAlikeAsTextAndAsAnAnswer) {
    const pack::Package& package = lib::model();
    const json::Value model = *json::parse(lib::model_data_document);
    std::size_t requests = 0;
    std::size_t with_given = 0;
    std::string key;
    for (const json::Value& form : model["forms"].items()) {
        if (form.contains("key")) key = form["key"].as_string();
        if (!form.contains("inputs")) continue;
        json::Value request = json::Value::object();
        request.append("key", json::Value(key));
        request.append("inputs", form["inputs"]);
        const engine::Answer answer = engine::solve(package, request);
        EXPECT_EQ(engine::solve_text(package, json::write(request)), engine::answer_text(answer))
            << json::write(request);
        ++requests;
        if (!answer.given.empty()) ++with_given;
    }
    EXPECT_GE(requests, 91u);
    // The whole answer still lists them.
    EXPECT_GE(with_given, 91u);
}

TEST(Model, RegistrationRecordNamesTheModelAndItsDocuments) {
    EXPECT_EQ(lib::registration.id, "chemical_engineering");
    EXPECT_EQ(&lib::registration.model(), &lib::model());
    EXPECT_EQ(lib::registration.catalogue.data(), lib::catalogue_document.data());
    EXPECT_EQ(lib::registration.catalogue.size(), lib::catalogue_document.size());
    const pack::Package& package = lib::model();
    EXPECT_EQ(package.model, lib::registration.id);
    EXPECT_EQ(package.distribution, "chemical-engineering-olvane");
    EXPECT_EQ(package.version, "1.0.3");
    EXPECT_EQ(package.kinds.size(), 72u);
    EXPECT_EQ(package.labels.size(), 317u);
}

TEST(Model, ModelDataTheLoaderRefusesIsFatalWithTheLoaderMessage) {
    struct Case {
        const char* document;
        const char* message; // exact, or null where only its form is fixed
    };
    const Case cases[] = {
        {R"({"relations": []})", R"(the bundled model data is valid: "no kinds")"},
        {R"({"kinds": {}})", R"(the bundled model data is valid: "no relations")"},
        {"", nullptr}, // the JSON reader's message, with its position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        try {
            (void)lib::build_model(c.document);
            ADD_FAILURE() << "no fatal error";
        } catch (const lib::FatalError& error) {
            // The loader's own wording may change; the prefix and the quoting may not.
            std::string what = error.what();
            EXPECT_TRUE(what.starts_with("the bundled model data is valid: \"")) << what;
            EXPECT_TRUE(what.ends_with("\"")) << what;
            if (c.message != nullptr) {
                EXPECT_EQ(what, c.message);
            }
        }
    }
    // The stored model data itself loads, with the hook installed.
    pack::Package package = lib::build_model(lib::model_data_document);
    EXPECT_TRUE(static_cast<bool>(package.dispatch));
}

TEST(OnceGuard, ConcurrentCallersRunTheInitialisationOnceAndAllSeeItsResult) {
    lib::OnceGuard guard;
    std::atomic<int> runs{0};
    int value = 0;
    auto seen = call_together(8, [&] {
        guard.run([&] {
            runs.fetch_add(1);
            // Widen the window in which the other callers arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            value = 42;
        });
        return static_cast<const void*>(value == 42 ? &value : nullptr);
    });
    EXPECT_EQ(runs.load(), 1);
    for (const void* address : seen) EXPECT_EQ(address, &value);
    EXPECT_TRUE(guard.complete());
}

TEST(OnceGuard, AFailedInitialisationLetsTheNextCallerTryAgain) {
    lib::OnceGuard guard;
    int attempts = 0;
    auto init = [&] {
        ++attempts;
        if (attempts == 1) throw lib::FatalError("the bundled model data is valid: \"no kinds\"");
    };
    EXPECT_THROW(guard.run(init), lib::FatalError);
    EXPECT_FALSE(guard.complete());
    EXPECT_NO_THROW(guard.run(init));
    EXPECT_TRUE(guard.complete());
    guard.run(init);
    EXPECT_EQ(attempts, 2);
}

} // namespace
