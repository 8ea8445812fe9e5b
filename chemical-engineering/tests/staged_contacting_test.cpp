// The nine staged-contacting capabilities end to end: engine requests on the
// model's stored package against answers computed independently in Python
// (tests/data/gen_staged_contacting_cases.py), and, for what no request can
// reach, the bodies and their shared helpers called directly.
#include "olv/model/procedures/staged_contacting.hpp"

#include "capability_request.hpp"
#include "olv/engine/json.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/engine/py/bridge.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using capability_test::find_value;
using capability_test::refusal_of;
using capability_test::solve;
using engine::InputValue;

// ---------------------------------------------------------------------------
// Requests against the Python fixture

struct FixtureCase {
    std::string name;
    json::Value line;
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

struct Fixture {
    std::vector<FixtureCase> cases;
    std::size_t lines = 0; // non-empty lines of the file, parsed or not
};

Fixture load_fixture() {
    Fixture fixture;
    std::ifstream in(std::string(OLV_TEST_DATA) + "/staged_contacting_cases.jsonl");
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty()) continue;
        ++fixture.lines;
        auto parsed = json::parse(text);
        if (parsed) fixture.cases.push_back({(*parsed)["name"].as_string(), std::move(*parsed)});
    }
    return fixture;
}

const Fixture& loaded() {
    static const Fixture fixture = load_fixture();
    return fixture;
}

const std::vector<FixtureCase>& fixture() { return loaded().cases; }

// A request made of the key and the inputs of a fixture line or a form, as
// their JSON records them.
engine::Answer solve_line(const json::Value& line) {
    json::Value request = json::Value::object();
    request.append("key", line["key"]);
    request.append("inputs", line["inputs"]);
    request.append("target", json::Value(nullptr));
    return engine::solve(lib::model(), request);
}

TEST(StagedContactingFixture, EveryLineIsACase) {
    EXPECT_GT(loaded().lines, 0u) << "the fixture file is missing or empty";
    EXPECT_EQ(loaded().cases.size(), loaded().lines);
}

class FixtureRequest : public testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureRequest, AnswersAsThePythonReference) {
    const json::Value& line = GetParam().line;
    engine::Answer answer = solve_line(line);
    const std::string& outcome = line["outcome"].as_string();
    ASSERT_EQ(engine::outcome_code(answer.outcome), outcome) << answer.message;
    if (outcome != "SOLVED") {
        EXPECT_EQ(answer.message, line["message"].as_string());
        return;
    }
    const json::Value& expected = line["values"];
    ASSERT_EQ(answer.values.size(), expected.size());
    std::size_t i = 0;
    for (const auto& [symbol, value] : expected.members()) {
        SCOPED_TRACE(symbol);
        // The outputs come in their declared order.
        EXPECT_EQ(answer.values[i++].symbol, symbol);
        const engine::ValueEntry* entry = find_value(answer, symbol);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->value.is_number());
        if (value.as_int64()) {
            // A stage count stays an integer: 11, not 11.0.
            EXPECT_EQ(entry->value.as_int64(), value.as_int64()) << entry->value.number_text();
        } else {
            EXPECT_EQ(entry->value.as_double(), value.as_double());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StagedContacting, FixtureRequest, testing::ValuesIn(fixture()),
                         param_names::label<&FixtureCase::name>);

// Every documented question form that the model data records as solved
// solves with the inputs it records (texts with units, integers as texts,
// lists as bracketed texts).
TEST(StagedContactingForms, SolvedFormsSolveWithTheirRecordedInputs) {
    const char* const keys[] = {
        "chemeng_binary_minimum_reflux",    "chemeng_mccabe_thiele_stages",    "chemeng_fenske_minimum_stages",
        "chemeng_multicomponent_underwood", "chemeng_kremser_absorber",        "chemeng_kremser_stripper",
        "chemeng_absorber_transfer_units",  "chemeng_crosscurrent_extraction", "chemeng_countercurrent_extraction",
    };
    std::size_t solved = 0;
    for (const json::Value& form : lib::model().forms) {
        if (!form["key"].is_string() || form["outcome"].as_string() != "SOLVED") continue;
        const std::string& key = form["key"].as_string();
        if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys)) continue;
        SCOPED_TRACE(form["q"].as_string());
        engine::Answer answer = solve_line(form);
        EXPECT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        ++solved;
    }
    // Two templates each, and the absorber's height in centimetres.
    EXPECT_EQ(solved, 19u);
}

// ---------------------------------------------------------------------------
// Internal errors that valid-looking inputs reach

InputValue f(double x) { return InputValue(InputValue::Float{x}); }
InputValue i(std::int64_t n) { return InputValue(InputValue::Int{n}); }
InputValue s(const char* text) { return InputValue(InputValue::Str{text}); }

// The bisection closes on alpha itself when the feed is within rounding of
// pure, and R_min would divide by zero: the refusal says what to check.
TEST(StagedContactingRefusal, DegenerateUnderwoodRootsSayWhatToCheck) {
    const std::pair<const char*, engine::InputPairs> cases[] = {
        {"chemeng_binary_minimum_reflux", {{"alpha", f(2.5)}, {"zF", f(1e-20)}, {"xD", f(0.5)}, {"q", f(-5)}}},
        {"chemeng_mccabe_thiele_stages",
         {{"alpha", f(2.5)}, {"zF", f(1e-20)}, {"xD", f(0.5)}, {"q", f(-5)}, {"xB", f(1e-21)}, {"R", f(2)}}},
    };
    for (const auto& [key, inputs] : cases)
        capability_test::expect_refused_ending(solve(key, inputs),
                                               "the Underwood root falls on a relative volatility within the "
                                               "precision of the numbers (the feed is too near pure): check zF, q "
                                               "and alpha");
}

// Many stages of a large absorption or stripping factor: the power is beyond
// the doubles, the fraction absorbed or stripped is 1.
TEST(StagedContactingSolved, PowersBeyondTheDoublesLeaveTheWholeFraction) {
    const engine::Answer absorber =
        solve("chemeng_kremser_absorber",
              engine::InputPairs{{"N", i(200)}, {"A", f(50)}, {"m", f(2)}, {"y_in", f(0.05)}, {"x_in", f(0)}});
    ASSERT_EQ(absorber.outcome, engine::Outcome::solved) << absorber.message;
    EXPECT_EQ(capability_test::find_value(absorber, "recovery")->value.as_double(), 1.0);
    EXPECT_EQ(capability_test::find_value(absorber, "y_out")->value.as_double(), 0.0);
    const engine::Answer stripper =
        solve("chemeng_kremser_stripper",
              engine::InputPairs{{"N", i(200)}, {"S", f(50)}, {"m", f(2)}, {"x_in", f(0.05)}, {"y_in", f(0)}});
    ASSERT_EQ(stripper.outcome, engine::Outcome::solved) << stripper.message;
    EXPECT_EQ(capability_test::find_value(stripper, "recovery")->value.as_double(), 1.0);
}

// Underwood's root between the keys needs both keys in the feed: without one
// the root runs onto its volatility. The feed is refused for it, and a key
// too scarce to keep the root off its volatility in doubles is named as the
// cause, never an internal error.
TEST(StagedContactingRefusal, AFeedWithoutAKeyIsRefused) {
    struct Case {
        const char* name;
        const char* z;
        const char* message;
    };
    const Case cases[] = {
        {"no heavy key", "0.4, 0.0, 0.6", "the feed must contain both keys"},
        {"no light key", "0.0, 0.4, 0.6", "the feed must contain both keys"},
        {"a trace of the heavy key", "0.4, 1e-30, 0.6", "a key is too scarce in the feed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Answer answer = solve("chemeng_multicomponent_underwood",
                                            {{"alpha", s("2.5, 1.0, 0.5")},
                                             {"z", s(c.z)},
                                             {"xD", s("0.9, 0.1, 0.0")},
                                             {"q", f(1)},
                                             {"lk", i(1)},
                                             {"hk", i(2)}});
        EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << answer.message;
        EXPECT_NE(answer.message.find(c.message), std::string::npos) << answer.message;
    }
}

// A power that overflows because an input lies far beyond any physical
// size is that input's fault, and the refusal names it.
TEST(StagedContactingRefusal, PowersOfAHugeInputNameIt) {
    struct Case {
        const char* name;
        const char* key;
        engine::InputPairs inputs;
    };
    const Case cases[] = {
        {"crosscurrent power beyond the double range",
         "chemeng_crosscurrent_extraction",
         {{"F", s("1 kg/s")}, {"S", s("1 kg/s")}, {"K", f(1e200)}, {"N", i(2)}, {"XF", f(0.1)}}},
        {"countercurrent power beyond the double range",
         "chemeng_countercurrent_extraction",
         {{"F", s("1 kg/s")}, {"S", s("1 kg/s")}, {"K", f(1e200)}, {"N", i(2)}, {"XF", f(0.1)}, {"YS", f(0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Answer answer = solve(c.key, c.inputs);
        EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << answer.message;
        EXPECT_NE(answer.message.find(": K=1e+200 is too large: "), std::string::npos) << answer.message;
    }
}

TEST(StagedContactingSolved, AnOverflowingHeightIsReportedNotRefused) {
    // HOG * NOG beyond the double range: the body returns an infinite Z.
    py::PyResult r = procedures::absorber_transfer_units(py::real(0.02), py::real(0.001), py::real(0.0), py::real(1.2),
                                                         py::real(1.5), py::real(1e308));
    ASSERT_TRUE(r.has_value());
    py::PyResult Z = py::get_item(*r, py::str("Z"));
    ASSERT_TRUE(Z.has_value());
    EXPECT_TRUE(std::isinf(Z->as_float()));
}

// ---------------------------------------------------------------------------
// Bodies and helpers called directly

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

py::Value r(double x) { return py::real(x); }
py::Value n(std::int64_t v) { return py::integer(v); }

const char* const finite = "every input must be a finite number";
const char* const stage_count = "N must be a whole number of stages from 1 to 200";
const char* const factors = "the factors and slopes must be a positive number";

TEST(StagedContactingDirect, RefusalsThatNoRequestReaches) {
    struct Case {
        const char* name;
        py::PyResult result;
        const char* message;
    };
    const Case cases[] = {
        // Finiteness comes before every range check.
        {"binary infinite alpha", procedures::binary_minimum_reflux(r(inf), r(0.5), r(0.95), r(1)), finite},
        {"binary NaN q with alpha out of range", procedures::binary_minimum_reflux(r(0.5), r(0.5), r(0.95), r(nan)),
         finite},
        {"stages NaN zF", procedures::mccabe_thiele_stages(r(2.5), r(nan), r(0.95), r(0.05), r(1), r(2)), finite},
        {"stages NaN bottoms by the range check",
         procedures::mccabe_thiele_stages(r(2.5), r(0.5), r(0.95), r(nan), r(1), r(2)),
         "the bottoms composition must satisfy 0 < xB < zF"},
        {"stages infinite reflux", procedures::mccabe_thiele_stages(r(2.5), r(0.5), r(0.95), r(0.05), r(1), r(inf)),
         finite},
        {"fenske NaN xB", procedures::fenske_minimum_stages(r(2.5), r(0.95), r(nan)), finite},
        {"underwood infinite volatility",
         procedures::multicomponent_underwood(py::list({r(inf), r(1), r(0.5)}), py::list({r(0.4), r(0.3), r(0.3)}),
                                              py::list({r(0.9), r(0.1), r(0)}), r(1), n(1), n(2)),
         "every relative volatility must be positive"},
        {"underwood key as a float",
         procedures::multicomponent_underwood(py::list({r(2.5), r(1), r(0.5)}), py::list({r(0.4), r(0.3), r(0.3)}),
                                              py::list({r(0.9), r(0.1), r(0)}), r(1), r(1.0), n(2)),
         "lk and hk are component numbers (1 to n)"},
        {"underwood one component",
         procedures::multicomponent_underwood(py::list({r(2.5)}), py::list({r(1)}), py::list({r(1)}), r(1), n(1), n(1)),
         "alpha, z and xD need one entry per component (2 to 10)"},
        {"underwood NaN feed fraction",
         procedures::multicomponent_underwood(py::list({r(2.5), r(1), r(0.5)}), py::list({r(0.4), r(nan), r(0.3)}),
                                              py::list({r(0.9), r(0.1), r(0)}), r(1), n(1), n(2)),
         "z: every fraction must lie between 0 and 1"},
        // Stage counts: a float is never whole; the count comes before the factors.
        {"absorber float stage count", procedures::kremser_absorber(r(5.0), r(1.4), r(2), r(0.05), r(0)), stage_count},
        {"absorber zero stages and zero factor", procedures::kremser_absorber(n(0), r(0), r(2), r(0.05), r(0)),
         stage_count},
        {"absorber 201 stages", procedures::kremser_absorber(n(201), r(1.4), r(2), r(0.05), r(0)), stage_count},
        {"absorber NaN factor", procedures::kremser_absorber(n(5), r(nan), r(2), r(0.05), r(0)), factors},
        {"stripper infinite slope", procedures::kremser_stripper(n(5), r(1.5), r(inf), r(0.01), r(0)), factors},
        {"absorber infinite composition", procedures::kremser_absorber(n(5), r(1.4), r(2), r(inf), r(0)),
         "the compositions must be zero or positive"},
        {"crosscurrent zero stages and no feed", procedures::crosscurrent_extraction(r(0), r(20), r(1.5), n(0), r(0.1)),
         stage_count},
        {"crosscurrent infinite feed ratio", procedures::crosscurrent_extraction(r(100), r(20), r(1.5), n(4), r(inf)),
         "XF must be a positive number"},
        {"countercurrent zero stages and no feed",
         procedures::countercurrent_extraction(r(0), r(80), r(1.5), n(0), r(0.1), r(0)), stage_count},
        {"countercurrent 201 stages",
         procedures::countercurrent_extraction(r(100), r(80), r(1.5), n(201), r(0.1), r(0)), stage_count},
        {"packed NaN height", procedures::absorber_transfer_units(r(0.02), r(0.001), r(0), r(1.2), r(1.5), r(nan)),
         "m, A and HOG must be a positive number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(c.result), c.message);
    }
}

TEST(StagedContactingDirect, StageCountBoundsAndBoolCounts) {
    EXPECT_TRUE(procedures::check_stage_count(n(1), py::tuple({r(1)})).has_value());
    EXPECT_TRUE(procedures::check_stage_count(n(200), py::tuple({r(1)})).has_value());
    // A Bool is an int to Python: True passes as one stage.
    EXPECT_TRUE(procedures::check_stage_count(py::boolean(true), py::tuple({r(1)})).has_value());
    EXPECT_EQ(refusal_of(procedures::check_stage_count(py::boolean(false), py::tuple({r(1)}))), stage_count);
    // ...but not as a factor.
    EXPECT_EQ(refusal_of(procedures::check_stage_count(n(3), py::tuple({r(1), py::boolean(true)}))), factors);
    EXPECT_EQ(refusal_of(procedures::check_stage_count(n(3), py::tuple({r(-1)}))), factors);
    // An integer factor is a number.
    EXPECT_TRUE(procedures::check_stage_count(n(3), py::list({n(2)})).has_value());
}

TEST(StagedContactingDirect, KremserFraction) {
    struct Case {
        const char* name;
        double A;
        std::int64_t N;
        double expected;
    };
    const Case cases[] = {
        {"limit form at one", 1.0, 5, 5.0 / 6.0},
        {"limit form for one stage", 1.0, 1, 0.5},
        {"limit form for 200 stages", 1.0, 200, 200.0 / 201.0},
        {"general form near one", 1.0 + 1e-12, 5,
         (std::pow(1.0 + 1e-12, 6) - (1.0 + 1e-12)) / (std::pow(1.0 + 1e-12, 6) - 1.0)},
        {"small factor", 0.5, 200, 0.5},
        {"textbook absorber", 1.4, 5, (std::pow(1.4, 6) - 1.4) / (std::pow(1.4, 6) - 1.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        py::PyResult value = procedures::kremser_fraction(r(c.A), n(c.N));
        ASSERT_TRUE(value.has_value());
        ASSERT_TRUE(value->is(py::Kind::Float));
        EXPECT_EQ(value->as_float(), c.expected);
    }
    // 1 + 1e-12 lies just above the threshold in doubles: the general form
    // gives practically the limit.
    EXPECT_NEAR(procedures::kremser_fraction(r(1.0 + 1e-12), n(5))->as_float(), 5.0 / 6.0, 1e-9);
    py::PyResult overflow = procedures::kremser_fraction(r(50), n(200));
    ASSERT_FALSE(overflow.has_value());
    EXPECT_EQ(overflow.error().kind, py::ErrorKind::Overflow);
}

TEST(StagedContactingDirect, BinaryColumnCheckSkipsAMissingBottoms) {
    EXPECT_TRUE(procedures::check_binary_column(r(2.5), r(0.5), r(0.95), r(1), py::none()).has_value());
    EXPECT_EQ(refusal_of(procedures::check_binary_column(r(2.5), r(0.5), r(0.95), r(1), r(inf))),
              "the bottoms composition must satisfy 0 < xB < zF");
    // The documented example: theta at 10/7, R_min 1.1 before rounding.
    py::PyResult Rmin = procedures::binary_underwood_rmin(r(2.5), r(0.5), r(0.95), r(1));
    ASSERT_TRUE(Rmin.has_value());
    EXPECT_NEAR(Rmin->as_float(), 1.1, 1e-12);
}

TEST(StagedContactingDirect, RefluxMarginIsStrict) {
    // R equal to R_min (1 + 1e-6) is refused; a little above it is accepted
    // and needs far more stages than the example.
    const double Rmin = procedures::binary_underwood_rmin(r(2.5), r(0.5), r(0.95), r(1))->as_float();
    const double margin = Rmin * (1 + 1e-6);
    EXPECT_EQ(refusal_of(procedures::mccabe_thiele_stages(r(2.5), r(0.5), r(0.95), r(0.05), r(1), r(margin))),
              "the reflux ratio must exceed the minimum reflux ratio 1.1");
    py::PyResult above = procedures::mccabe_thiele_stages(r(2.5), r(0.5), r(0.95), r(0.05), r(1), r(Rmin * 1.0001));
    ASSERT_TRUE(above.has_value()) << refusal_of(above);
    py::PyResult N = py::get_item(*above, py::str("N"));
    ASSERT_TRUE(N.has_value() && N->is(py::Kind::Int));
    EXPECT_GT(N->as_int(), 11);
}

// ---------------------------------------------------------------------------
// The self-check and the work budget

using StagedContactingBudget = capability_test::WorkLimit;

TEST_F(StagedContactingBudget, ExhaustedInEitherRunIsAnInternalError) {
    for (const FixtureCase& c : fixture()) {
        if (c.name.find("worked example") == std::string::npos) continue;
        SCOPED_TRACE(c.name);
        // The answer whose self-check ran out carries no values.
        EXPECT_TRUE(expect_either_run_can_run_out([&] { return solve_line(c.line); }).values.empty());
    }
}

} // namespace
