// Solving requests against a small model package with a scripted dispatcher:
// every refusal with its precedence and wording, the arguments the procedure
// receives (SI values and coerced inputs), the self-check threshold, the
// outputs of procedures without native code, and the answer's fields.

#include "olv/engine/engine.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace {

using coerce::Arg;
using engine::Answer;
using engine::ProcedureOutcome;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

const std::string internal_error_text =
    "Internal error: this is a defect in the engine, not a property of your question. Please report it with the "
    "question.";
const std::string not_checked_text = "I computed a value but it did not pass the checks, so I am not showing it.";

const pack::Package& loaded_package() {
    static const pack::Package package = [] {
        std::ifstream file(std::string(OLV_TEST_DATA) + "/engine_model.json");
        std::stringstream text;
        text << file.rdbuf();
        auto loaded = pack::load(text.str());
        if (!loaded) throw std::runtime_error("engine_model.json: " + loaded.error());
        return std::move(*loaded);
    }();
    return package;
}

ProcedureOutcome solved(double Q, double residual = 0.0) {
    return ProcedureOutcome::Solved{{{"Q", json::Value(Q)}, {"A", json::Value(2.5)}, {"eta", json::Value(0.9)}},
                                    residual};
}

// A copy of the test package whose dispatcher records each call and answers
// with the scripted outcome.
class EngineTest : public testing::Test {
protected:
    EngineTest() : package(loaded_package()) {
        package.dispatch = [this](std::string_view key, const engine::ProcedureArgs& args) {
            ++calls;
            last_key = std::string(key);
            last_args = args;
            return script;
        };
    }

    Answer ask(std::string_view request_text) {
        auto request = json::parse(request_text);
        if (!request) throw std::runtime_error("bad request in test: " + request.error().message);
        return engine::solve(package, *request);
    }

    double arg_number(std::string_view symbol) const {
        const auto found = last_args.find(symbol);
        if (found == last_args.end() || !found->second.is<Arg::Number>()) return -12345.0;
        return found->second.as<Arg::Number>().value;
    }

    pack::Package package;
    ProcedureOutcome script = solved(1500.0);
    int calls = 0;
    std::string last_key;
    engine::ProcedureArgs last_args;
};

// --- the refusals, one row each ---------------------------------------------

struct FailureRow {
    const char* what;
    const char* request;
    const char* outcome;
    std::string message;
    std::optional<ProcedureOutcome> script = std::nullopt;
    bool without_dispatcher = false;
};

TEST_F(EngineTest, EveryFailureGivesItsOutcomeAndMessage) {
    const std::vector<FailureRow> rows = {
        {"unknown key", R"({"key": "test_nothing", "inputs": {"T": "300 K"}})", "INVALID_INPUT",
         "unknown capability 'test_nothing'"},
        {"undeclared input", R"({"key": "test_heater", "inputs": {"T": "300 K", "zz": 1}})", "INVALID_INPUT",
         "'zz' is not an input of test_heater. It takes: T (inlet temperature), dT (temperature rise), L (pipe "
         "length), f (wetted fraction), N (number of tubes), g (undeclared kind), mode (flow arrangement), x (mole "
         "fractions), n (number of passes), fluid (fluid name)."},
        {"text input of a declared procedure", R"({"key": "test_rectangle", "inputs": {"label": "x"}})",
         "INVALID_INPUT", "label: a text input is not supported by this build."},
        {"no number", R"({"key": "test_heater", "inputs": {"T": "hot"}})", "INVALID_INPUT",
         "cannot read T='hot': give a number and a unit of temperature (e.g. '3 K')."},
        {"not a unit", R"({"key": "test_heater", "inputs": {"T": "300 qqq"}})", "INVALID_INPUT",
         "cannot read T='300 qqq': give a number and a unit of temperature (e.g. '3 K')."},
        {"a list for a quantity", R"({"key": "test_heater", "inputs": {"dT": [1, 2]}})", "INVALID_INPUT",
         "cannot read dT=[1, 2]: give a number and a unit of temperature difference (e.g. '3 K')."},
        {"wrong dimension", R"({"key": "test_heater", "inputs": {"L": "2 s"}})", "INVALID_INPUT",
         "L is a length: its unit must be like m, not 's'."},
        {"plain number unreadable", R"({"key": "test_heater", "inputs": {"f": "1,5"}})", "INVALID_INPUT",
         "f='1,5' is not a number."},
        {"plain number null", R"({"key": "test_heater", "inputs": {"f": null}})", "INVALID_INPUT",
         "f=None is not a number."},
        {"kind the package lacks reads plainly", R"({"key": "test_heater", "inputs": {"g": "9.8 m/s^2"}})",
         "INVALID_INPUT", "g='9.8 m/s^2' is not a number."},
        {"coercion with a message", R"({"key": "test_heater", "inputs": {"mode": "cross"}})", "INVALID_INPUT",
         "mode: one of Co, Counter; got 'cross'."},
        {"coercion without a message", R"({"key": "test_heater", "inputs": {"x": 7}})", "INVALID_INPUT",
         "x: expected a vector, got 7."},
        {"missing inputs", R"({"key": "test_heater", "inputs": {}})", "NEEDS_INPUT",
         "test_heater needs T, dT (inlet temperature; temperature rise). Example: solve('test_heater', T='300 K', "
         "dT='10 K')."},
        {"one missing input", R"({"key": "test_heater", "inputs": [["dT", "4 K"]]})", "NEEDS_INPUT",
         "test_heater needs T (inlet temperature). Example: solve('test_heater', T='300 K', dT='10 K')."},
        {"not a whole number", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K", "N": "2.5"}})",
         "INVALID_INPUT", "Heater duty: N must be a whole number."},
        {"NaN is not whole", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K", "N": 1e400}})",
         "INVALID_INPUT", "Heater duty: N must be a whole number."},
        {"first condition", R"({"key": "test_heater", "inputs": {"T": "100 K", "dT": "-1 K"}})", "INVALID_INPUT",
         "Heater duty: the condition T > 200 K does not hold for these inputs."},
        {"second condition", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "0 K"}})", "INVALID_INPUT",
         "Heater duty: the condition dT > 0 does not hold for these inputs."},
        {"procedure refuses", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})", "INVALID_INPUT",
         "Heater duty: the flow is too small.", ProcedureOutcome::InvalidInput{"the flow is too small"}},
        {"procedure fails", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})", "INTERNAL_ERROR",
         internal_error_text, ProcedureOutcome::InternalError{}},
        {"no dispatcher", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})", "INTERNAL_ERROR",
         internal_error_text, std::nullopt, true},
        {"residual too large", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})", "INTERNAL_ERROR",
         not_checked_text, solved(1500.0, 2e-9)},
        {"residual NaN", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})", "INTERNAL_ERROR",
         not_checked_text, solved(1500.0, nan)},
        {"solved", R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})", "SOLVED", ""},
    };
    const engine::DispatchFn recording = package.dispatch;
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.what);
        script = row.script.value_or(solved(1500.0));
        package.dispatch = row.without_dispatcher ? engine::DispatchFn() : recording;
        const Answer answer = ask(row.request);
        EXPECT_EQ(engine::outcome_code(answer.outcome), row.outcome);
        EXPECT_EQ(answer.message, row.message);
    }
}

// Only the refusals after the inputs are read name the procedure's output and
// carry the SI list; the plain ones carry nothing but outcome and message.
TEST_F(EngineTest, RefusalsCarryWhatTheirBuilderFills) {
    const Answer plain = ask(R"({"key": "test_heater", "inputs": {"T": "300 K", "L": "2 s"}})");
    EXPECT_EQ(engine::answer_text(plain),
              R"({"outcome":"INVALID_INPUT","message":"L is a length: its unit must be like m, not 's'.",)"
              R"("value":null,"unit":null})");

    script = ProcedureOutcome::InvalidInput{"the flow is too small"};
    const Answer refused = ask(R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})");
    EXPECT_EQ(engine::answer_text(refused),
              R"({"outcome":"INVALID_INPUT","message":"Heater duty: the flow is too small.","value":null,)"
              R"("unit":null,"solved_for":"Q","si":[["T",300.0],["dT",10.0]]})");
}

// --- precedence ------------------------------------------------------------

TEST_F(EngineTest, TheFirstProblemInTheDocumentedOrderIsReported) {
    struct Row {
        const char* what;
        const char* request;
        const char* message;
    };
    const Row rows[] = {
        {"unknown symbol before missing inputs", R"({"key": "test_heater", "inputs": {"zz": 1}})",
         "'zz' is not an input of test_heater."},
        {"first unusable input in request order", R"({"key": "test_heater", "inputs": {"L": "2 s", "T": "hot"}})",
         "L is a length: its unit must be like m, not 's'."},
        {"unusable input before a later unknown symbol", R"({"key": "test_heater", "inputs": {"T": "hot", "zz": 1}})",
         "cannot read T='hot'"},
        {"missing inputs before non-whole numbers", R"({"key": "test_heater", "inputs": {"N": 2.5}})",
         "test_heater needs T, dT"},
        {"non-whole numbers before conditions",
         R"({"key": "test_heater", "inputs": {"T": "1 K", "dT": "10 K", "N": 0.5}})",
         "Heater duty: N must be a whole number."},
        {"conditions before the procedure", R"({"key": "test_heater", "inputs": {"T": "1 K", "dT": "10 K"}})",
         "Heater duty: the condition T > 200 K"},
    };
    script = ProcedureOutcome::InvalidInput{"never shown"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Answer answer = ask(row.request);
        EXPECT_EQ(answer.message.rfind(row.message, 0), 0u) << answer.message;
    }
    EXPECT_EQ(calls, 0) << "no refusal before the procedure may run it";
}

TEST_F(EngineTest, FixingTheUnknownSymbolRevealsBothMissingInputs) {
    EXPECT_EQ(ask(R"({"key": "test_heater", "inputs": {"q": "1 m"}})").outcome, engine::Outcome::invalid_input);
    const Answer fixed = ask(R"({"key": "test_heater", "inputs": {"L": "1 m"}})");
    EXPECT_EQ(fixed.outcome, engine::Outcome::needs_input);
    EXPECT_NE(fixed.message.find("needs T, dT "), std::string::npos) << fixed.message;
}

// --- what the procedure receives -------------------------------------------

TEST_F(EngineTest, ArgumentsArriveInSiAndCoerced) {
    const Answer answer = ask(R"({"key": "test_heater", "target": "A", "inputs": {
        "T": "25 °C", "dT": "25 °C", "L": "2 km", "f": "1/4", "N": 3, "mode": " counter ",
        "x": "1, 2; 3", "n": "3.0", "fluid": "  water "}})");
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(last_key, "test_heater");

    const engine::ProcedureArgs expected = {
        {"T", Arg::Number{25.0 + 273.15}},
        {"dT", Arg::Number{25.0}}, // a difference: no offset
        {"L", Arg::Number{2000.0}},
        {"f", Arg::Number{0.25}},
        {"N", Arg::Number{3.0}},
        {"mode", Arg::Text{"Counter"}},
        {"x", Arg::Vector{{1.0, 2.0, 3.0}}},
        {"n", Arg::Integer{3}},
        {"fluid", Arg::Text{"  water "}},
    };
    EXPECT_EQ(last_args, expected);

    // The SI list and the given inputs follow the request order of the number
    // inputs; the text inputs come after them.
    ASSERT_EQ(answer.si.size(), 5u);
    const char* si_order[] = {"T", "dT", "L", "f", "N"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(answer.si[i].symbol, si_order[i]);
    ASSERT_EQ(answer.given.size(), 7u);
    EXPECT_EQ(answer.given[0].symbol, "T");
    EXPECT_EQ(answer.given[0].unit, "K");
    EXPECT_EQ(answer.given[0].value, 25.0 + 273.15);
    EXPECT_EQ(answer.given[0].text, "");
    EXPECT_EQ(answer.given[3].unit, ""); // kind "number"
    EXPECT_EQ(answer.given[4].unit, ""); // kind "integer" is no package kind
    std::set<std::string> texts;
    for (std::size_t i = 5; i < 7; ++i) {
        EXPECT_EQ(answer.given[i].unit, "");
        EXPECT_TRUE(std::isnan(answer.given[i].value));
        texts.insert(answer.given[i].symbol + "=" + answer.given[i].text);
    }
    EXPECT_EQ(texts, (std::set<std::string>{"mode=Counter", "fluid=  water "}));

    // A procedure computes its primary output whatever the target says.
    EXPECT_EQ(answer.target, "Q");
    EXPECT_EQ(answer.solved_for, "Q");
}

TEST_F(EngineTest, NumberInputsReadWithTheirUnits) {
    struct Row {
        const char* symbol;
        const char* value; // JSON
        double si;
    };
    const Row rows[] = {
        {"L", "2", 2.0},
        {"L", "2.5", 2.5},
        {"L", R"("2 km")", 2000.0},
        {"L", R"(".5m")", 0.5},
        {"L", R"("  3e-3  m ")", 0.003},
        {"L", R"("7")", 7.0}, // the kind's SI unit when none is written
        {"T", R"("25 °C")", 298.15},
        {"T", R"("300")", 300.0},
        {"T", "-40", -40.0}, // a bare number is in the SI unit: no offset
        {"dT", R"("25 °C")", 25.0},
        {"dT", R"("-3 K")", -3.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.symbol) + "=" + row.value);
        std::string request = R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "1 K", ")";
        request += row.symbol;
        request += "\": ";
        request += row.value;
        request += "}}";
        // A cold T fails a condition, but that answer carries the SI list too.
        const Answer answer = ask(request);
        bool seen = false;
        for (const engine::SiEntry& entry : answer.si) {
            if (entry.symbol != row.symbol) continue;
            seen = true;
            EXPECT_DOUBLE_EQ(entry.value, row.si);
        }
        EXPECT_TRUE(seen) << answer.message;
    }
}

TEST_F(EngineTest, PlainNumbersReadOrAreRefused) {
    struct Row {
        const char* value; // JSON
        std::optional<double> number;
        const char* shown = "";
    };
    const Row rows[] = {
        {R"("1/4")", 0.25},
        {R"(" 1 / 8 ")", 0.125},
        {R"("1 000")", 1000.0},
        {R"("2e3")", 2000.0},
        {R"("-.5")", -0.5},
        {R"("inf/2")", inf}, // the quotient reader takes the words
        {"true", 1.0},
        {"false", 0.0},
        {"3", 3.0},
        {"1e400", nan},
        {R"("1/0")", std::nullopt, "'1/0'"},
        {R"("1/x")", std::nullopt, "'1/x'"},
        {R"("1,5")", std::nullopt, "'1,5'"},
        {R"("3 apples")", std::nullopt, "'3 apples'"},
        {R"("inf")", std::nullopt, "'inf'"}, // a letter other than e
        {R"("1_000")", std::nullopt, "'1_000'"},
        {R"("  ")", std::nullopt, "'  '"},
        {R"("1e")", std::nullopt, "'1e'"},
        {R"("³")", std::nullopt, "'³'"},
        {R"("2π")", std::nullopt, "'2π'"},
        {"[1]", std::nullopt, "[1]"},
        {R"({"a": 1})", std::nullopt, "{'a': 1}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        calls = 0;
        const Answer answer = ask(std::string(R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "1 K", "f": )") +
                                  row.value + "}}");
        if (!row.number) {
            EXPECT_EQ(answer.message, std::string("f=") + row.shown + " is not a number.");
            EXPECT_EQ(calls, 0);
            continue;
        }
        ASSERT_EQ(calls, 1) << answer.message;
        if (std::isnan(*row.number)) EXPECT_TRUE(std::isnan(arg_number("f")));
        else EXPECT_EQ(arg_number("f"), *row.number);
    }
}

TEST_F(EngineTest, AnInputGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    const Answer answer = ask(
        R"({"key": "test_heater", "inputs": [["T", "300 K"], ["dT", "1 K"], ["T", "400 K"], ["mode", "co"], ["mode", "counter"]]})");
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    ASSERT_EQ(answer.si.size(), 2u);
    EXPECT_EQ(answer.si[0].symbol, "T");
    EXPECT_EQ(answer.si[0].value, 400.0);
    EXPECT_EQ(arg_number("T"), 400.0);
    EXPECT_EQ(last_args.at("mode"), Arg(Arg::Text{"Counter"}));
    ASSERT_EQ(answer.given.size(), 3u);
    EXPECT_EQ(answer.given[2].text, "Counter");
}

// --- the self-check and the answer of a solved procedure ----------------------

TEST_F(EngineTest, ResidualThreshold) {
    struct Row {
        double residual;
        bool accepted;
    };
    const Row rows[] = {
        {0.0, true},  {1e-12, true}, {1e-9, true}, {std::nextafter(1e-9, 1.0), false},
        {1.0, false}, {inf, false},  {nan, false}, {-1.0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.residual);
        script = solved(1500.0, row.residual);
        const Answer answer = ask(R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})");
        EXPECT_EQ(answer.outcome, row.accepted ? engine::Outcome::solved : engine::Outcome::internal_error);
        EXPECT_EQ(answer.value.has_value(), row.accepted);
        EXPECT_EQ(answer.values.empty(), !row.accepted);
        // Everything but the value is filled either way.
        EXPECT_EQ(answer.name, "Heater duty");
        EXPECT_EQ(answer.equation, "Q = m cp dT");
        EXPECT_EQ(answer.phrase, "heat duty");
        EXPECT_EQ(answer.unit, "W");
        EXPECT_EQ(answer.assumptions, (std::vector<std::string>{"steady state", "no heat losses"}));
        EXPECT_EQ(answer.si.size(), 2u);
    }
}

TEST_F(EngineTest, SolvedAnswerText) {
    const Answer answer = ask(R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})");
    EXPECT_EQ(engine::answer_text(answer),
              R"({"outcome":"SOLVED","message":"","value":1500.0,"unit":"W","solved_for":"Q",)"
              R"("si":[["T",300.0],["dT",10.0]],"values":[["Q",1500.0,"W"],["A",2.5,"m^2"],["eta",0.9,""]],)"
              R"("target":"Q","phrase":"heat duty","assumptions":["steady state","no heat losses"],)"
              R"("name":"Heater duty","equation":"Q = m cp dT"})");
}

TEST_F(EngineTest, PrimaryValuesThatAreNotNumbers) {
    const json::Value complex = *json::parse(R"({"re": 1.0, "im": -2.0})");
    const json::Value list = *json::parse("[1, 2]");
    const json::Value huge = *json::Value::number("1e400");
    for (const json::Value& value : {complex, list, huge, json::Value(true)}) {
        SCOPED_TRACE(json::write(value));
        script = ProcedureOutcome::Solved{{{"A", json::Value(1.0)}, {"Q", value}}, 0.0};
        const Answer answer = ask(R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})");
        EXPECT_EQ(answer.outcome, engine::Outcome::solved);
        EXPECT_FALSE(answer.value.has_value());
        ASSERT_EQ(answer.values.size(), 2u);
        EXPECT_EQ(answer.values[1].value, value);
        EXPECT_EQ(answer.values[1].unit, "W");
    }
    // A null primary output (a NaN or an infinity on the procedure's side) is
    // no answer, even with a residual of 0: it must not read as "SOLVED".
    // From finite inputs only their size makes a float infinite, so the input
    // furthest from 1 in size is refused.
    {
        script = ProcedureOutcome::Solved{{{"A", json::Value(1.0)}, {"Q", json::Value()}}, 0.0};
        const Answer sized = ask(R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "3e300 K"}})");
        EXPECT_EQ(sized.outcome, engine::Outcome::invalid_input);
        EXPECT_EQ(sized.message,
                  "Heater duty: dT='3e300 K' is too large: with it, a result lies beyond the numbers "
                  "this program can represent (about 1e-308 to 1e308 in size).");
        EXPECT_FALSE(sized.value.has_value());
        EXPECT_TRUE(sized.values.empty());
    }
    // An output the procedure does not declare has no unit.
    script = ProcedureOutcome::Solved{{{"extra", json::Value(1.0)}, {"Q", json::Value(2.0)}}, 0.0};
    const Answer answer = ask(R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})");
    ASSERT_EQ(answer.values.size(), 2u);
    EXPECT_EQ(answer.values[0].unit, "");
    EXPECT_EQ(answer.value, 2.0);
}

TEST_F(EngineTest, ConditionOperators) {
    struct Row {
        const char* op;
        double T; // the condition compares T - 200 with zero
        bool holds;
    };
    const Row rows[] = {
        {">", 201, true},   {">", 200, false}, {"<", 199, true},   {"<", 200, false}, {">=", 200, true},
        {">=", 199, false}, {"<=", 200, true}, {"<=", 201, false}, {"!=", 201, true}, {"!=", 200, false},
        {"==", 200, false}, {"", 201, false},  {"=>", 201, false},
    };
    pack::Procedure& heater = package.procedures[0];
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.op) + " at T = " + std::to_string(row.T));
        heater.conditions[0].op = row.op;
        const Answer answer =
            ask(std::string(R"({"key": "test_heater", "inputs": {"dT": "1 K", "T": )") + std::to_string(row.T) + "}}");
        EXPECT_EQ(answer.outcome, row.holds ? engine::Outcome::solved : engine::Outcome::invalid_input)
            << answer.message;
    }

    // A condition that cannot be evaluated, or whose value is not real, holds
    // for no operator.
    heater.conditions[0].op = "!=";
    heater.conditions[0].diff = expr::ExprTree::symbol("unknown_symbol");
    EXPECT_EQ(ask(R"({"key": "test_heater", "inputs": {"dT": "1 K", "T": 300}})").outcome,
              engine::Outcome::invalid_input);
    heater.conditions[0].diff = expr::ExprTree::complex(1.0, 1.0);
    EXPECT_EQ(ask(R"({"key": "test_heater", "inputs": {"dT": "1 K", "T": 300}})").outcome,
              engine::Outcome::invalid_input);
    // A negligible imaginary part is rounding, not a complex value.
    heater.conditions[0].diff = expr::ExprTree::complex(1.0, 1e-13);
    EXPECT_EQ(ask(R"({"key": "test_heater", "inputs": {"dT": "1 K", "T": 300}})").outcome, engine::Outcome::solved);
}

TEST_F(EngineTest, WholeNumberCheck) {
    struct Row {
        const char* N; // JSON
        bool whole;
    };
    const Row rows[] = {{"3", true},         {"3.0", true},  {"-0.0", true},     {"\"1e300\"", true},
                        {"\"inf/1\"", true}, {"2.5", false}, {"-1e-300", false}, {"1e400", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.N);
        const Answer answer =
            ask(std::string(R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "1 K", "N": )") + row.N + "}}");
        EXPECT_EQ(answer.outcome, row.whole ? engine::Outcome::solved : engine::Outcome::invalid_input)
            << answer.message;
    }
}

// --- procedures without native code ----------------------------------------

TEST_F(EngineTest, DeclaredOutputsAreEvaluatedAndChecked) {
    package.dispatch = nullptr; // never needed here
    const Answer answer = ask(R"({"key": "test_rectangle", "inputs": {"a": "2 m", "b": "300 cm", "shape": "FLAT"}})");
    EXPECT_EQ(engine::answer_text(answer),
              R"({"outcome":"SOLVED","message":"","value":6.0,"unit":"m^2","solved_for":"S",)"
              R"("si":[["a",2.0],["b",3.0]],"values":[["S",6.0,"m^2"],["d",-1.0,""]],"target":"S",)"
              R"("phrase":"area","name":"Rectangle","equation":"S = a b"})");
    ASSERT_EQ(answer.given.size(), 3u);
    EXPECT_EQ(answer.given[2].text, "flat");

    // Equal sides give a zero difference, written without its sign.
    const Answer zero = ask(R"({"key": "test_rectangle", "inputs": {"a": 2, "b": 2}})");
    ASSERT_EQ(zero.values.size(), 2u);
    EXPECT_EQ(json::write(zero.values[1].value), "0.0");

    // An equation that does not hold fails the self-check.
    package.procedures[1].equations[0].rhs =
        expr::ExprTree::add({expr::ExprTree::symbol("a"), expr::ExprTree::symbol("b")});
    const Answer failed = ask(R"({"key": "test_rectangle", "inputs": {"a": 2, "b": 3}})");
    EXPECT_EQ(failed.outcome, engine::Outcome::internal_error);
    EXPECT_EQ(failed.message, not_checked_text);
    // An equation that cannot be evaluated makes the residual infinite.
    package.procedures[1].equations[0].rhs = expr::ExprTree::symbol("nowhere");
    EXPECT_EQ(ask(R"({"key": "test_rectangle", "inputs": {"a": 2, "b": 3}})").message, not_checked_text);
}

TEST_F(EngineTest, DeclaredOutputFailures) {
    struct Row {
        const char* what;
        std::optional<expr::ExprTree> expr;
        const char* a;
        const char* outcome;
        std::string message;
    };
    const expr::ExprTree a = expr::ExprTree::symbol("a");
    const std::vector<Row> rows = {
        {"no expression", std::nullopt, "1", "INTERNAL_ERROR", internal_error_text},
        {"unknown symbol", expr::ExprTree::symbol("b"), "1", "INTERNAL_ERROR", internal_error_text},
        // An ordinary input that overflows an output is no reason to blame it;
        // one far beyond any physical quantity is.
        {"overflow", expr::ExprTree::func(expr::ExprFunc::Exp, {a}), "1000", "INTERNAL_ERROR", internal_error_text},
        {"overflow from a huge input", expr::ExprTree::pow(a, expr::ExprTree::num(4.0)), "1e100", "INVALID_INPUT",
         "Declared outputs: a=1e+100 is too large: with it, a result lies beyond the numbers this program can "
         "represent (about 1e-308 to 1e308 in size)."},
        {"complex", expr::ExprTree::pow(a, expr::ExprTree::num(0.5)), "-4", "INVALID_INPUT",
         "Declared outputs: y has no real value for these inputs."},
        {"underflow", expr::ExprTree::func(expr::ExprFunc::Exp, {a}), "-1000", "INVALID_INPUT",
         "Declared outputs: with these inputs, y comes out at about 1e-435, smaller than the smallest number this "
         "program can represent (about 1e-308): it is effectively zero."},
        {"an honest zero", expr::ExprTree::mul({a, expr::ExprTree::num(0.0)}), "5", "SOLVED", ""},
        {"fine", expr::ExprTree::func(expr::ExprFunc::Exp, {a}), "0", "SOLVED", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        package.procedures[2].outputs[0].expr = row.expr;
        const Answer answer = ask(std::string(R"({"key": "test_declared_checks", "inputs": {"a": )") + row.a + "}}");
        EXPECT_EQ(engine::outcome_code(answer.outcome), row.outcome);
        EXPECT_EQ(answer.message, row.message);
    }
}

// --- formula capabilities ----------------------------------------------------

// A relation key is answered by the engine's own formula road; the model's
// dispatcher is never called for it. This package's relation names a kind the
// package lacks, which is an internal fault of the package.
TEST_F(EngineTest, FormulaCapabilitiesNeverCallTheDispatcher) {
    const Answer answer = ask(R"({"key": "test_ohm", "inputs": {"R": 2, "I": 3}, "target": "U"})");
    EXPECT_EQ(answer.outcome, engine::Outcome::internal_error);
    EXPECT_EQ(answer.message, engine::internal_error_answer().message);
    EXPECT_EQ(calls, 0);
}

// --- the JSON entry ------------------------------------------------------------

TEST_F(EngineTest, RequestText) {
    EXPECT_EQ(engine::solve_text(package, R"({"key": "test_heater", "inputs": {"T": "300 K"}})").substr(0, 36),
              R"({"outcome":"NEEDS_INPUT","message":")");
    const std::string refused = engine::solve_text(package, "{\"key\": ");
    EXPECT_EQ(refused.rfind(R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )", 0), 0u) << refused;
    // A request whose members have other shapes is read as far as it goes.
    EXPECT_EQ(engine::solve_text(package, R"({"key": 5, "inputs": "x"})"),
              R"({"outcome":"INVALID_INPUT","message":"unknown capability ''","value":null,"unit":null})");
}

// solve_text reads the common request straight from its text; whatever it
// reads must answer exactly as the JSON tree of the same text does, and what
// it does not read falls to the tree.
TEST_F(EngineTest, RequestTextAnswersAsItsJsonTree) {
    const char* const requests[] = {
        R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}})",
        R"({"key":"test_heater","inputs":{"T":"300 K","dT":"10 K"}})",
        " \t\r\n{ \"key\" : \"test_heater\" , \"inputs\" : { \"T\" : \"300 K\" , \"dT\" : \"10 K\" } } \n",
        R"({"inputs": {"T": "300 K", "dT": "10 K"}, "key": "test_heater", "target": "Q"})",
        R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}, "target": null})",
        R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}, "target": 5})",
        // numbers of every JSON form
        R"({"key": "test_heater", "inputs": {"T": 300, "dT": 1e1, "f": -0.0, "N": 3}})",
        R"({"key": "test_heater", "inputs": {"T": 300.0, "dT": 10E+0, "L": 123456789012345678901234567890}})",
        R"({"key": "test_heater", "inputs": {"T": 1e400, "dT": 10}})",
        R"({"key": "test_heater", "inputs": {"T": -1e-400, "dT": 10}})",
        R"({"key": "test_heater", "inputs": {"T": 300, "dT": 01}})",
        R"({"key": "test_heater", "inputs": {"T": 300, "dT": 1.}})",
        R"({"key": "test_heater", "inputs": {"T": 300, "dT": +1}})",
        R"({"key": "test_heater", "inputs": {"T": 300, "dT": NaN}})",
        // a symbol given twice keeps its first place and its last value
        R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K", "T": "310 K"}})",
        // members the direct reader leaves to the tree
        R"({"key": "test_heater", "key": "other", "inputs": {"T": "300 K", "dT": "10 K"}})",
        R"({"key": "test_heater", "inputs": {"T": "300 K"}, "inputs": {"dT": "10 K"}})",
        R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K"}, "extra": [1, {"a": null}]})",
        R"({"key": "test_heater", "inputs": [["T", "300 K"], ["dT", "10 K"]]})",
        R"({"key": "test_heater", "inputs": {"T": true, "dT": [1], "L": null, "f": {"a": 1}}})",
        R"({"key": "test_heater", "inputs": {"\u0054": "300 K", "dT": "10\tK"}})",
        R"({"key": "test_heater", "inputs": {"T": "300 \u004b", "dT": "10 K"}})",
        "{\"key\": \"test_heater\", \"inputs\": {\"T\": \"300\xc2\xa0K\", \"dT\": \"10 K\"}}",
        "{\"key\": \"test_heater\", \"inputs\": {\"T\": \"300 K\xff\", \"dT\": \"10 K\"}}",
        "{\"key\": \"caf\xc3\xa9\"}",
        R"({"key": 5, "inputs": "x"})",
        R"({"key": "test_heater"})",
        R"({"key": "test_heater", "inputs": {}})",
        R"({})",
        R"([])",
        R"(null)",
        // malformed texts: the tree's reader words the error
        "",
        "{",
        R"({"key": "test_heater", "inputs": {"T": "300 K",}})",
        R"({"key": "test_heater", "inputs": {"T": "300 K"}} x)",
        R"({"key": "test_heater", "inputs": {"T": "300 K"})",
        "{\"key\": \"test_heater\", \"inputs\": {\"T\": \"300 K\x01\"}}",
        "\xef\xbb\xbf{\"key\": \"test_heater\"}",
    };
    // Past a few members the direct reader finds a repeated name by its
    // place, kept from the first time: T keeps its first place, takes its
    // last value and is refused before the unknown names that follow it.
    std::string many = R"({"key": "test_heater", "inputs": {"T": "300 K", "dT": "10 K")";
    for (int i = 0; i < 40; ++i) many += ", \"x" + std::to_string(i) + "\": 1";
    many += R"(, "x3": "2 K", "T": "hot"}})";
    std::vector<std::string> texts(std::begin(requests), std::end(requests));
    texts.push_back(many);
    for (const std::string& text : texts) {
        const auto tree = json::parse(text);
        const std::string expected =
            tree ? engine::answer_text(engine::solve(package, *tree)) : std::string("(unreadable)");
        const std::string got = engine::solve_text(package, text);
        if (tree) EXPECT_EQ(got, expected) << text;
        else EXPECT_EQ(got.rfind(R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )", 0), 0u) << text;
    }
}

// Reading a request is linear in its size: a million names, each to be
// checked against the names read before it, are read and refused at the
// first that the capability does not take (a scan per name would not end in
// hours).
TEST_F(EngineTest, RequestTextWithAMillionNamesIsRefusedAtTheFirstUnknownName) {
    std::string text = R"({"key": "test_heater", "inputs": {"T": "300 K")";
    for (int i = 0; i < 1'000'000; ++i) text += ", \"x" + std::to_string(i) + "\": 1";
    text += R"(, "x0": 2}})";
    const std::string answer = engine::solve_text(package, text);
    EXPECT_EQ(answer.rfind(R"({"outcome":"INVALID_INPUT","message":"'x0' is not an input of test_heater. It takes: )",
                           0),
              0u)
        << answer.substr(0, 200);
    EXPECT_LT(answer.size(), 1000u);
}

TEST(ReadRequest, InputsAsObjectOrList) {
    const auto request = json::parse(
        R"({"key": "k", "target": 3, "inputs": [["a", 1], ["b"], [2, "x"], "junk", ["c", "2 m", "extra"]]})");
    const engine::Request read = engine::read_request(*request);
    EXPECT_EQ(read.key, "k");
    EXPECT_FALSE(read.target.has_value());
    const engine::InputPairs expected = {
        {"a", engine::InputValue::Int{1}},     {"b", engine::InputValue::Json{json::Value()}},
        {"", engine::InputValue::Str{"x"}},    {"", engine::InputValue::Json{json::Value()}},
        {"c", engine::InputValue::Str{"2 m"}},
    };
    EXPECT_EQ(read.inputs, expected);
    EXPECT_EQ(engine::read_request(*request, 2).inputs.size(), 2u);

    const auto object = json::parse(R"({"key": "k", "target": "y", "inputs": {"b": 2.5, "a": "x"}})");
    const engine::Request from_object = engine::read_request(*object);
    EXPECT_EQ(from_object.target, "y");
    const engine::InputPairs in_order = {{"b", engine::InputValue::Float{2.5}}, {"a", engine::InputValue::Str{"x"}}};
    EXPECT_EQ(from_object.inputs, in_order);
}

} // namespace
