// Reading and writing a document the size of the stored model data (about
// 650 KB of objects, arrays, texts and numbers).
#include "olv/engine/json.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds the shared sample: 600 procedures of four inputs each, serialised with spacing and
// ASCII-only output. Both the parse and the write benchmark start from this text.
std::string model_sized_document() {
    json::Value procedures = json::Value::array();
    for (int i = 0; i < 600; ++i) {
        json::Value inputs = json::Value::array();
        for (int j = 0; j < 4; ++j) {
            json::Value input = json::Value::object();
            input.set("kind", "temperature_difference");
            input.set("max", 1e6 + j);
            input.set("meaning", "an input quantity described in a sentence of moderate length");
            input.set("min", 0.0);
            input.set("symbol", "x" + std::to_string(j));
            inputs.push_back(std::move(input));
        }
        json::Value procedure = json::Value::object();
        procedure.set("inputs", std::move(inputs));
        procedure.set("key", "chemeng_procedure_" + std::to_string(i));
        // The dash is outside ASCII, so under ascii_only it must be written as an escape, which
        // the parse benchmark then has to decode.
        procedure.set("name", "Procedure with a display name \xE2\x80\x94 and a dash");
        // The 16-digit factor gives most products a long fraction, so number reading and writing
        // are measured on more than short decimals.
        procedure.set("residual", 0.9500000000000001 * i);
        procedures.push_back(std::move(procedure));
    }
    json::Value doc = json::Value::object();
    doc.set("procedures", std::move(procedures));
    json::WriteOptions options;
    options.spaced = true;
    options.ascii_only = true;
    return json::write(doc, options);
}

void BM_JsonParse(benchmark::State& state) {
    const std::string text = model_sized_document();
    for (auto _ : state) benchmark::DoNotOptimize(json::parse(text));
    // Each pass reads the same text, so the total is its size times the passes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParse);

void BM_JsonWrite(benchmark::State& state) {
    const json::Value doc = *json::parse(model_sized_document());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = json::write(doc);
        // Default options are used here, so the length differs from the parsed sample's; the bytes
        // really written are counted instead.
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_JsonWrite);

void BM_JsonDoubleText(benchmark::State& state) {
    double x = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(json::double_text(x));
        // Changing x on each pass keeps the formatter from seeing one repeated value.
        x = x * 1.0000001 + 1e-9;
    }
}
BENCHMARK(BM_JsonDoubleText);

} // namespace
