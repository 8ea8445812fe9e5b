// What the capability tests share: an engine request built from value texts
// and plain numbers, solved on the model's stored package, and the answer's
// values looked up by symbol; the checks every topic makes of its answers
// (the documented values, the primary output, the refusal, the self-check,
// the work limit in either run); the runtime values the tests hand to the
// bodies they call directly; and the test data's files, with the tables of
// cases computed in CPython.
#pragma once

#include "olv/engine/engine.hpp"
#include "olv/engine/json.hpp"
#include "olv/model/lib.hpp"

#include "param_names.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/value.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace capability_test {

using engine::InputValue;

// ---------------------------------------------------------------------------
// Requests

// One request input: a text with its unit ("10 mol", "[1.0, 2.0]", "CH4")
// or a plain number.
struct In {
    const char* symbol;
    std::variant<const char*, double> value;
};

inline engine::InputPairs request_inputs(const std::vector<In>& inputs) {
    engine::InputPairs pairs;
    for (const In& in : inputs) {
        if (const auto* text = std::get_if<const char*>(&in.value))
            pairs.emplace_back(in.symbol, InputValue(InputValue::Str{*text}));
        else pairs.emplace_back(in.symbol, InputValue(InputValue::Float{std::get<double>(in.value)}));
    }
    return pairs;
}

// A copy of a worked example with some inputs given other values; an input
// the example does not have is added at the end.
inline std::vector<In> with(std::vector<In> inputs, const std::vector<In>& changes) {
    for (const In& change : changes) {
        bool found = false;
        for (In& in : inputs)
            if (std::string_view(in.symbol) == change.symbol) in.value = change.value, found = true;
        if (!found) inputs.push_back(change);
    }
    return inputs;
}

// A copy of a worked example without one of its inputs.
inline std::vector<In> without(std::vector<In> inputs, std::string_view symbol) {
    std::erase_if(inputs, [&](const In& in) { return symbol == in.symbol; });
    return inputs;
}

inline engine::Answer solve(std::string_view key, const engine::InputPairs& inputs) {
    return engine::solve(lib::model(), key, inputs, std::nullopt);
}

inline engine::Answer solve(std::string_view key, const std::vector<In>& inputs) {
    return solve(key, request_inputs(inputs));
}

// A capability's key and the inputs of a request of it.
struct Request {
    const char* key;
    std::vector<In> inputs;
};

// The inputs of a documented question form (or of one of its checks) as the
// model data records them: texts stay texts, whole numbers are integers.
inline engine::InputPairs form_inputs(const json::Value& inputs) {
    engine::InputPairs pairs;
    for (const auto& [symbol, value] : inputs.members())
        pairs.emplace_back(symbol, engine::input_value_from_json(value));
    return pairs;
}

// Inputs written as JSON (a reference table's row, a question form): texts
// stay texts, every number, whole or not, is a Float.
inline engine::InputPairs float_inputs(const json::Value& inputs) {
    engine::InputPairs pairs;
    for (const auto& [symbol, value] : inputs.members()) {
        if (value.is_string()) pairs.emplace_back(symbol, InputValue(InputValue::Str{value.as_string()}));
        else pairs.emplace_back(symbol, InputValue(InputValue::Float{value.as_double()}));
    }
    return pairs;
}

// The capability of this key in the model's stored package, or nullptr.
inline const pack::Procedure* procedure_of(std::string_view key) {
    for (const pack::Procedure& procedure : lib::model().procedures)
        if (procedure.key == key) return &procedure;
    return nullptr;
}

// A capability as the stored documents name it, with the number of its
// question templates.
struct DocumentedCapability {
    const char* key;
    const char* name;
    std::size_t questions;
};

inline void expect_documented(const DocumentedCapability& c) {
    SCOPED_TRACE(c.key);
    const pack::Procedure* procedure = procedure_of(c.key);
    ASSERT_NE(procedure, nullptr);
    EXPECT_EQ(procedure->name, c.name);
    EXPECT_EQ(procedure->questions.size(), c.questions);
}

// ---------------------------------------------------------------------------
// Answers

// The outcome and the message, for failure messages.
inline std::string describe(const engine::Answer& answer) {
    return std::string(engine::outcome_code(answer.outcome)) + " " + answer.message;
}

// The answer's value of this symbol, or nullptr.
inline const engine::ValueEntry* find_value(const engine::Answer& answer, std::string_view symbol) {
    for (const engine::ValueEntry& entry : answer.values)
        if (entry.symbol == symbol) return &entry;
    return nullptr;
}

// The symbols of the answer's values, in the order it gives them.
inline std::vector<std::string> value_symbols(const engine::Answer& answer) {
    std::vector<std::string> symbols;
    for (const engine::ValueEntry& entry : answer.values) symbols.push_back(entry.symbol);
    return symbols;
}

// An expected output: a number or a list of numbers, compared exactly with
// the rounded value the capability reports.
struct Out {
    Out(const char* symbol, double value) : symbol(symbol), values{value} {}
    Out(const char* symbol, std::vector<double> values, bool is_list)
        : symbol(symbol), values(std::move(values)), is_list(is_list) {}

    const char* symbol;
    std::vector<double> values; // one element for a number
    bool is_list = false;
};

inline Out num(const char* symbol, double v) { return {symbol, v}; }
inline Out list(const char* symbol, std::vector<double> v) { return {symbol, std::move(v), true}; }

// The answer is solved and has each of these outputs with exactly its value.
inline void expect_outputs(const engine::Answer& answer, const std::vector<Out>& expected) {
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    for (const Out& out : expected) {
        SCOPED_TRACE(out.symbol);
        const engine::ValueEntry* entry = find_value(answer, out.symbol);
        ASSERT_NE(entry, nullptr);
        if (!out.is_list) {
            ASSERT_TRUE(entry->value.is_number());
            EXPECT_EQ(entry->value.as_double(), out.values[0]);
            continue;
        }
        ASSERT_TRUE(entry->value.is_array());
        ASSERT_EQ(entry->value.size(), out.values.size());
        for (std::size_t i = 0; i < out.values.size(); ++i) EXPECT_EQ(entry->value.at(i).as_double(), out.values[i]);
    }
}

// A request of a table of solved cases: its outputs with their values.
struct SolvedCase {
    const char* name;
    const char* key;
    std::vector<In> inputs;
    std::vector<Out> outputs;
};

// The answer is solved for the declared primary output, in its unit.
inline void expect_solved_for(const engine::Answer& answer, std::string_view primary, std::string_view unit) {
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    EXPECT_EQ(answer.solved_for, primary);
    EXPECT_EQ(answer.unit.value_or("?"), unit);
}

// ... and the primary value is exactly this one.
inline void expect_primary(const engine::Answer& answer, std::string_view primary, double value,
                           std::string_view unit) {
    ASSERT_NO_FATAL_FAILURE(expect_solved_for(answer, primary, unit));
    ASSERT_TRUE(answer.value.has_value());
    EXPECT_EQ(*answer.value, value);
}

// A request and the primary output its answer declares, with its value and
// unit.
struct PrimaryCase {
    const char* key;
    std::vector<In> inputs;
    const char* primary;
    double value;
    const char* unit;
};

inline void expect_primary(const PrimaryCase& c) {
    SCOPED_TRACE(c.key);
    expect_primary(solve(c.key, c.inputs), c.primary, c.value, c.unit);
}

// A request of a table of refusals. The message is the whole answer message
// or, where the table says so, the procedure's refusal alone.
struct RefusalCase {
    const char* name;
    const char* key;
    std::vector<In> inputs;
    const char* message;
};

// The engine's answer to a refusal: the capability's name, the refusal and a
// full stop.
inline std::string refusal_answer(std::string_view key, std::string_view refusal) {
    const pack::Procedure* procedure = procedure_of(key);
    if (procedure == nullptr) return "(no procedure " + std::string(key) + ")";
    return procedure->name + ": " + std::string(refusal) + ".";
}

// The answer is a refusal with exactly this message.
inline void expect_refused(const engine::Answer& answer, std::string_view message) {
    EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << describe(answer);
    EXPECT_EQ(answer.message, message);
}

// The answer is a refusal whose message ends in ": <refusal>.", whatever
// the capability's name before it.
inline void expect_refused_ending(const engine::Answer& answer, std::string_view refusal) {
    EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << answer.message;
    EXPECT_TRUE(answer.message.ends_with(": " + std::string(refusal) + ".")) << answer.message;
}

// ---------------------------------------------------------------------------
// The dispatcher and the self-check

// The arguments a capability's body is called with, past the engine's
// conversion of the request.
struct Dispatched {
    const char* key;
    engine::ProcedureArgs args;
};

inline engine::ProcedureOutcome dispatch(std::string_view key, const engine::ProcedureArgs& args) {
    return lib::model().dispatch(key, args);
}

// Both runs of the body (the answer and the self-check) agree exactly.
inline void expect_residual_zero(std::string_view key, const engine::ProcedureArgs& args) {
    engine::ProcedureOutcome outcome = dispatch(key, args);
    ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::Solved>());
    EXPECT_EQ(outcome.as<engine::ProcedureOutcome::Solved>().residual, 0.0);
}

// ---------------------------------------------------------------------------
// The runtime's work budget

// Saves the thread's work budget before each test and puts it back after.
class WorkLimit : public testing::Test {
protected:
    void SetUp() override { saved_ = py::work_budget(); }
    void TearDown() override { py::work_budget() = saved_; }
    static void limit_to(std::uint64_t steps) { py::work_budget() = py::WorkBudget{0, steps, false}; }

    // Counts the steps of both runs of a solved request, then runs it out of
    // work in the first run and in the self-check: each is an internal error,
    // and with exactly the steps it needs it solves again. Returns the answer
    // whose self-check ran out.
    static engine::Answer expect_either_run_can_run_out(const std::function<engine::Answer()>& request) {
        engine::Answer self_check;
        run_out_in_either_run(request, self_check);
        return self_check;
    }

private:
    static void run_out_in_either_run(const std::function<engine::Answer()>& request, engine::Answer& self_check) {
        limit_to(std::numeric_limits<std::uint64_t>::max());
        ASSERT_EQ(request().outcome, engine::Outcome::solved);
        const std::uint64_t both_runs = py::work_budget().steps;
        ASSERT_GT(both_runs, 2u);

        limit_to(1);
        engine::Answer first = request();
        EXPECT_EQ(first.outcome, engine::Outcome::internal_error) << first.message;

        limit_to(both_runs - 1);
        self_check = request();
        EXPECT_EQ(self_check.outcome, engine::Outcome::internal_error) << self_check.message;

        limit_to(both_runs);
        EXPECT_EQ(request().outcome, engine::Outcome::solved);
    }

    py::WorkBudget saved_;
};

// ---------------------------------------------------------------------------
// Bodies called directly

// A list of Floats.
inline py::Value floats(std::initializer_list<double> values) {
    std::vector<py::Value> items;
    for (double v : values) items.push_back(py::real(v));
    return py::new_list(std::move(items));
}

// A list of lists of Floats.
inline py::Value rows(std::initializer_list<std::initializer_list<double>> values) {
    std::vector<py::Value> items;
    for (auto row : values) items.push_back(floats(row));
    return py::new_list(std::move(items));
}

// The message of a refusal (an error of kind Value), or what came instead.
inline std::string refusal_of(const py::PyResult& result) {
    if (result) return "no refusal: " + py::repr_text(*result);
    if (result.error().kind != py::ErrorKind::Value) return "not a refusal: " + result.error().debug_text();
    return result.error().message;
}

// ---------------------------------------------------------------------------
// The test data's files

// The lines of a file of the test data, without the empty ones; none when
// the file is missing.
inline std::vector<std::string> data_lines(const std::string& name) {
    std::ifstream file(std::string(OLV_TEST_DATA) + "/" + name);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The JSON values of the lines of a file of the test data; a line that is
// not JSON is a failure of the test that reads it.
inline std::vector<json::Value> json_lines(const std::string& name) {
    std::vector<json::Value> lines;
    for (const std::string& line : data_lines(name)) {
        auto value = json::parse(line);
        if (!value) {
            ADD_FAILURE() << "not JSON: " << line;
            continue;
        }
        lines.push_back(std::move(*value));
    }
    return lines;
}

// The pieces of the text between the separators (one piece more than there
// are separators).
inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return parts;
}

// A number written in C99 hexadecimal ("0x1.8p+1"), exact to the bit, or in
// decimal.
inline double hex_double(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// One line of a table of cases computed in CPython with the same operations
// in the same order: "<key> <name>=<value> ... -> <output>=<value> ...".
// Numbers are hexadecimal, a value with commas is a list of them, any other
// value a text; the outputs come in the order the body gives them.
struct ExactCase {
    std::string line;
    std::string key;
    engine::ProcedureArgs args;
    std::vector<std::pair<std::string, double>> outputs;
};

inline ExactCase read_exact_case(const std::string& line) {
    using coerce::Arg;
    ExactCase c;
    c.line = line;
    std::istringstream words(line);
    words >> c.key;
    std::string word;
    bool outputs = false;
    while (words >> word) {
        if (word == "->") {
            outputs = true;
            continue;
        }
        const std::size_t eq = word.find('=');
        const std::string name = word.substr(0, eq);
        const std::string value = word.substr(eq + 1);
        if (outputs) {
            c.outputs.emplace_back(name, hex_double(value));
        } else if (value.find(',') != std::string::npos) {
            std::vector<double> entries;
            std::istringstream parts(value);
            std::string part;
            while (std::getline(parts, part, ',')) entries.push_back(hex_double(part));
            c.args.emplace(name, Arg(Arg::Vector{entries}));
        } else if (value.starts_with("0x") || value.starts_with("-0x")) {
            c.args.emplace(name, Arg(Arg::Number{hex_double(value)}));
        } else {
            c.args.emplace(name, Arg(Arg::Text{value}));
        }
    }
    return c;
}

// The body, dispatched with the case's arguments, solves with residual zero
// and gives exactly the case's outputs, in its order.
inline void expect_exact_outputs(const ExactCase& c) {
    SCOPED_TRACE(c.line);
    engine::ProcedureOutcome outcome = dispatch(c.key, c.args);
    ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::Solved>());
    const auto& solved = outcome.as<engine::ProcedureOutcome::Solved>();
    EXPECT_EQ(solved.residual, 0.0);
    ASSERT_EQ(solved.items.size(), c.outputs.size());
    for (std::size_t i = 0; i < c.outputs.size(); ++i) {
        EXPECT_EQ(solved.items[i].name, c.outputs[i].first);
        ASSERT_TRUE(solved.items[i].value.is_number());
        EXPECT_EQ(solved.items[i].value.as_double(), c.outputs[i].second) << c.outputs[i].first;
    }
}

} // namespace capability_test
