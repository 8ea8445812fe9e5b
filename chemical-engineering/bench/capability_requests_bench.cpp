// Every capability's worked example as one whole request through
// `engine::solve_text` (JSON in, answer text out: input reading and units,
// both runs of the body, rounding, the answer), plus the model load. The
// worked examples are the first form of each capability source under
// chemical-engineering/data/capabilities.
//
// `dispatch/<key>` times the dispatcher alone on the same example's
// arguments, caught beforehand.
//
// `--print-args` prints, one JSON line per capability, the arguments the
// dispatcher hands the compute body, in its parameter order (absent optional
// inputs as their fallback), and the outputs the body gives for them:
// bench/compare_cpython.py feeds the arguments to the CPython peer of the same
// computation, checks that the peer gives the same outputs, and prints the
// speed ratio.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/engine/py/bridge.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Example {
    std::string key;
    std::string request; // the engine request text
};

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Example> worked_examples() {
    std::vector<Example> out;
    for (const auto& file : std::filesystem::directory_iterator(CHEMENG_DATA_DIR "/capabilities")) {
        if (file.path().extension() != ".json") continue;
        const auto source = json::parse(read_file(file.path()));
        if (!source) continue;
        const json::Value& forms = (*source)["forms"];
        if (!forms.is_array() || forms.size() == 0 || !(*source)["key"].is_string()) continue;
        json::Value request = json::Value::object();
        request.append("key", (*source)["key"]);
        request.append("inputs", forms.at(0)["inputs"]);
        out.push_back({(*source)["key"].as_string(), json::write(request)});
    }
    std::sort(out.begin(), out.end(), [](const Example& a, const Example& b) { return a.key < b.key; });
    return out;
}

void solve_request(benchmark::State& state, const Example& example) {
    const pack::Package& package = lib::model();
    for (auto _ : state) {
        std::string answer = engine::solve_text(package, example.request);
        benchmark::DoNotOptimize(answer);
        if (answer.rfind("{\"outcome\":\"SOLVED\"", 0) != 0) {
            state.SkipWithError(answer.c_str());
            break;
        }
    }
}

void model_load(benchmark::State& state) {
    for (auto _ : state) {
        pack::Package package = lib::build_model(lib::model_data_document);
        benchmark::DoNotOptimize(package);
    }
}

// The arguments the engine hands the dispatcher for each worked example,
// caught at the dispatch hook; none for a request that never reaches it.
std::vector<std::optional<engine::ProcedureArgs>> dispatched_args(const std::vector<Example>& examples) {
    pack::Package package = lib::build_model(lib::model_data_document);
    std::vector<std::optional<engine::ProcedureArgs>> out;
    out.reserve(examples.size());
    for (const Example& example : examples) {
        std::optional<engine::ProcedureArgs>& caught = out.emplace_back();
        package.dispatch = [&caught](std::string_view key, const engine::ProcedureArgs& args) {
            caught = args;
            return procedures::dispatch(key, args);
        };
        if (const auto request = json::parse(example.request)) engine::solve(package, *request);
    }
    return out;
}

// The dispatch alone: both runs of the body and the self-check, on
// arguments read beforehand; no request text, no units, no answer. It is
// the least a request can cost, whatever the engine around it does.
void dispatch_only(benchmark::State& state, const std::string& key, const engine::ProcedureArgs& args) {
    for (auto _ : state) {
        engine::ProcedureOutcome outcome = procedures::dispatch(key, args);
        benchmark::DoNotOptimize(outcome);
        if (!outcome.is<engine::ProcedureOutcome::Solved>()) {
            state.SkipWithError("the worked example is not solved");
            break;
        }
    }
}

// The body's arguments for each worked example in its parameter order, and
// the outputs it gives for them, one JSON line per capability.
int print_args(const std::vector<Example>& examples) {
    const std::vector<std::optional<engine::ProcedureArgs>> caught = dispatched_args(examples);
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const Example& example = examples[i];
        json::Value line = json::Value::object();
        line.append("key", json::Value(example.key));
        json::Value positional = json::Value::array();
        json::Value names = json::Value::array();
        json::Value outputs = json::Value::object();
        const std::optional<engine::ProcedureArgs>& args = caught[i];
        const procedures::ProcedureEntry* entry = procedures::find_procedure(example.key);
        if (args && entry) {
            for (const procedures::Parameter& parameter : entry->parameters()) {
                names.push_back(json::Value(parameter.symbol));
                const auto arg = args->find(parameter.symbol);
                if (arg != args->end()) positional.push_back(py::to_json(py::from_arg(arg->second)));
                else if (parameter.fallback == procedures::Fallback::Zero) positional.push_back(json::Value(0.0));
                else positional.push_back(json::Value());
            }
            const engine::ProcedureOutcome outcome = procedures::dispatch(example.key, *args);
            if (outcome.is<engine::ProcedureOutcome::Solved>())
                for (const engine::OutputItem& item : outcome.as<engine::ProcedureOutcome::Solved>().items)
                    outputs.append(item.name, item.value);
        }
        line.append("names", std::move(names));
        line.append("args", std::move(positional));
        line.append("outputs", std::move(outputs));
        std::cout << json::write(line) << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Example> examples = worked_examples();
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--print-args") == 0) return print_args(examples);

    for (const Example& example : examples)
        benchmark::RegisterBenchmark(("solve_text/" + example.key).c_str(),
                                     [&example](benchmark::State& state) { solve_request(state, example); });
    const std::vector<std::optional<engine::ProcedureArgs>> caught = dispatched_args(examples);
    for (std::size_t i = 0; i < examples.size(); ++i) {
        if (!caught[i]) continue;
        const std::string& key = examples[i].key;
        const engine::ProcedureArgs& args = *caught[i];
        benchmark::RegisterBenchmark(("dispatch/" + key).c_str(),
                                     [&key, &args](benchmark::State& state) { dispatch_only(state, key, args); });
    }
    benchmark::RegisterBenchmark("model_load", model_load)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
