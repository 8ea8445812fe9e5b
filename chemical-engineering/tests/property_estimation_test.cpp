// The eight property-estimation capabilities end to end: engine requests on
// the model's stored package against answers computed independently in
// Python (tests/data/gen_property_estimation_cases.py), every documented
// question form of the topic, unit variants, and, for what no request can
// reach (non-finite values, Bools, the root solver alone, runtime errors),
// the bodies called directly.
#include "olv/model/procedures/property_estimation.hpp"

#include "capability_request.hpp"
#include "olv/engine/json.hpp"
#include "olv/runtime/py/value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using capability_test::find_value;
using capability_test::float_inputs;
using capability_test::refusal_answer;
using capability_test::refusal_of;
using capability_test::solve;
using capability_test::split;
using engine::InputValue;

// ---------------------------------------------------------------------------
// The fixture table

// One line of property_estimation_cases.txt.
struct Case {
    std::string key;
    std::string name;
    std::vector<std::pair<std::string, std::string>> inputs; // symbol, value text
    std::string outcome; // SOLVED, INVALID_INPUT, INTERNAL_ERROR, ROOTS
    std::string rest; // outputs, message or roots
};

std::vector<Case> load_cases() {
    std::vector<Case> cases;
    for (const std::string& line : capability_test::data_lines("property_estimation_cases.txt")) {
        std::vector<std::string> fields = split(line, " | ");
        if (fields.size() != 4) continue;
        Case c{fields[0], fields[1], {}, {}, {}};
        for (const std::string& item : split(fields[2], "; ")) {
            std::size_t eq = item.find('=');
            c.inputs.emplace_back(eq == std::string::npos ? "" : item.substr(0, eq),
                                  eq == std::string::npos ? item : item.substr(eq + 1));
        }
        std::size_t space = fields[3].find(' ');
        c.outcome = fields[3].substr(0, space);
        c.rest = space == std::string::npos ? "" : fields[3].substr(space + 1);
        cases.push_back(std::move(c));
    }
    return cases;
}

const std::vector<Case>& all_cases() {
    static const std::vector<Case> cases = load_cases();
    return cases;
}

// The engine requests of the table; the rows of the root solver alone are
// keyed "cubic_roots".
const std::vector<Case>& request_cases() {
    static const std::vector<Case> cases = [] {
        std::vector<Case> out;
        for (const Case& c : all_cases())
            if (c.key != "cubic_roots") out.push_back(c);
        return out;
    }();
    return cases;
}

double read_double(const std::string& text) { return std::stod(text); }

// A value text with a unit goes to the engine as text, a bare number as a
// Float.
engine::InputPairs request_inputs(const std::vector<std::pair<std::string, std::string>>& inputs) {
    engine::InputPairs pairs;
    for (const auto& [symbol, text] : inputs) {
        if (text.find(' ') != std::string::npos) pairs.emplace_back(symbol, InputValue(InputValue::Str{text}));
        else pairs.emplace_back(symbol, InputValue(InputValue::Float{read_double(text)}));
    }
    return pairs;
}

TEST(PropertyEstimation, FixtureTableIsReadable) {
    std::set<std::string> keys;
    for (const Case& c : all_cases()) keys.insert(c.key);
    // Eight capabilities and the root solver.
    EXPECT_EQ(keys.size(), 9u);
}

class RequestCase : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RequestCase, AnswersAsTheReference) {
    const Case& c = request_cases()[GetParam()];
    SCOPED_TRACE(c.key + ": " + c.name);
    engine::Answer answer = solve(c.key, request_inputs(c.inputs));
    ASSERT_EQ(engine::outcome_code(answer.outcome), c.outcome) << answer.message;
    if (c.outcome == "INVALID_INPUT") {
        // The engine introduces the body's refusal with the capability's name.
        EXPECT_EQ(answer.message, refusal_answer(c.key, c.rest));
        return;
    }
    if (c.outcome != "SOLVED") return;
    for (const std::string& item : split(c.rest, ", ")) {
        std::size_t eq = item.find('=');
        const std::string symbol = item.substr(0, eq);
        SCOPED_TRACE(symbol);
        const engine::ValueEntry* entry = find_value(answer, symbol);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->value.is_number());
        EXPECT_EQ(entry->value.as_double(), read_double(item.substr(eq + 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RequestCase, ::testing::Range<std::size_t>(0, request_cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const Case& c = request_cases()[info.param];
                             return param_names::sanitized(c.key + "_" + c.name);
                         });

// ---------------------------------------------------------------------------
// Documented question forms

const char* const topic_keys[] = {
    "chemeng_peng_robinson",
    "chemeng_srk",
    "chemeng_virial_compressibility",
    "chemeng_rackett_liquid_volume",
    "chemeng_watson_heat_of_vaporization",
    "chemeng_riedel_heat_of_vaporization",
    "chemeng_pitzer_heat_of_vaporization",
    "chemeng_lee_kesler_vapour_pressure",
};

// Every solved form of the topic, and every variant of it, is answered: the
// documented examples and their checks stay inside the correlations' ranges.
TEST(PropertyEstimation, EverySolvedFormAndCheckIsSolved) {
    std::set<std::string> keys(std::begin(topic_keys), std::end(topic_keys));
    std::set<std::string> seen;
    for (const json::Value& form : lib::model().forms) {
        if (!form.contains("key") || !keys.count(form["key"].as_string())) continue;
        const std::string key = form["key"].as_string();
        seen.insert(key);
        SCOPED_TRACE(form["q"].as_string());
        engine::Answer answer = solve(key, float_inputs(form["inputs"]));
        EXPECT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        for (const json::Value& check : form["checks"].items()) {
            SCOPED_TRACE(check["q"].as_string());
            engine::Answer varied = solve(key, float_inputs(check["inputs"]));
            EXPECT_EQ(varied.outcome, engine::Outcome::solved) << varied.message;
        }
    }
    EXPECT_EQ(seen.size(), keys.size());
}

// ---------------------------------------------------------------------------
// Units

struct UnitCase {
    const char* key;
    std::vector<std::pair<const char*, const char*>> si;
    std::vector<std::pair<const char*, const char*>> other;
};

engine::InputPairs text_inputs(const std::vector<std::pair<const char*, const char*>>& inputs) {
    engine::InputPairs pairs;
    for (const auto& [symbol, text] : inputs) pairs.emplace_back(symbol, InputValue(InputValue::Str{text}));
    return pairs;
}

// The engine converts every input to SI before the body runs, so the same
// state in other units gives the same answer (to the rounding of the
// conversion).
TEST(PropertyEstimation, OtherUnitsGiveTheSameAnswer) {
    const UnitCase cases[] = {
        {"chemeng_peng_robinson",
         {{"Tc", "507.6 K"}, {"Pc", "3025000 Pa"}, {"omega", "0.2975"}, {"T", "400 K"}, {"P", "1000000 Pa"}},
         {{"Tc", "507.6 K"}, {"Pc", "30.25 bar"}, {"omega", "0.2975"}, {"T", "400 K"}, {"P", "1 MPa"}}},
        {"chemeng_srk",
         {{"Tc", "507.6 K"}, {"Pc", "3025000 Pa"}, {"omega", "0.2975"}, {"T", "400 K"}, {"P", "1000000 Pa"}},
         {{"Tc", "507.6 K"}, {"Pc", "3025 kPa"}, {"omega", "0.2975"}, {"T", "400 K"}, {"P", "10 bar"}}},
        {"chemeng_watson_heat_of_vaporization",
         {{"T", "298.15 K"}, {"T_ref", "373.15 K"}, {"Hvap_ref", "40656 J/mol"}, {"Tc", "647.1 K"}},
         {{"T", "25 degC"}, {"T_ref", "100 degC"}, {"Hvap_ref", "40.656 kJ/mol"}, {"Tc", "647.1 K"}}},
        {"chemeng_lee_kesler_vapour_pressure",
         {{"T", "400 K"}, {"Tc", "568.7 K"}, {"Pc", "2490000 Pa"}, {"omega", "0.399"}},
         {{"T", "400 K"}, {"Tc", "568.7 K"}, {"Pc", "24.9 bar"}, {"omega", "0.399"}}},
        {"chemeng_rackett_liquid_volume",
         {{"T", "272.03889 K"}, {"Tc", "369.83 K"}, {"Pc", "4248000 Pa"}, {"Zc", "0.2763"}},
         {{"T", "272.03889 K"}, {"Tc", "369.83 K"}, {"Pc", "4.248 MPa"}, {"Zc", "0.2763"}}},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Answer si = solve(c.key, text_inputs(c.si));
        engine::Answer other = solve(c.key, text_inputs(c.other));
        ASSERT_EQ(si.outcome, engine::Outcome::solved) << si.message;
        ASSERT_EQ(other.outcome, engine::Outcome::solved) << other.message;
        ASSERT_EQ(si.values.size(), other.values.size());
        for (std::size_t i = 0; i < si.values.size(); ++i) {
            SCOPED_TRACE(si.values[i].symbol);
            const double a = si.values[i].value.as_double();
            const double b = other.values[i].value.as_double();
            EXPECT_NEAR(a, b, 1e-10 * std::fabs(a));
        }
    }
}

// ---------------------------------------------------------------------------
// Bodies called directly

py::Value F(double x) { return py::real(x); }

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// What the engine never passes (it refuses non-finite input values itself):
// non-finite and Bool arguments, in the documented order of the checks.
TEST(PropertyEstimation, NonFiniteAndBoolArgumentsAreRefusedInOrder) {
    using namespace procedures;
    const std::string finite = "every input must be a finite number";
    struct Row {
        const char* name;
        py::PyResult result;
        std::string refusal;
    };
    const Row rows[] = {
        {"PR, NaN omega", peng_robinson(F(507.6), F(3025000), F(nan), F(400), F(1e6)), finite},
        {"SRK, infinite omega", srk(F(507.6), F(3025000), F(-inf), F(400), F(1e6)), finite},
        {"PR, infinite T before NaN omega", peng_robinson(F(507.6), F(3025000), F(nan), F(inf), F(1e6)),
         "Tc, Pc, T and P must be a positive number"},
        {"PR, Bool Pc", peng_robinson(F(507.6), py::boolean(true), F(0.2975), F(400), F(1e6)),
         "Tc, Pc, T and P must be a positive number"},
        {"virial, NaN omega", virial_compressibility(F(510), F(2.5e6), F(425.1), F(3796000), F(nan)), finite},
        {"virial, Bool omega", virial_compressibility(F(510), F(2.5e6), F(425.1), F(3796000), py::boolean(false)),
         finite},
        {"Rackett, infinite Tc", rackett_liquid_volume(F(300), F(inf), F(4248000), F(0.2763)),
         "T, Tc, Pc and Zc must be a positive number"},
        {"Watson, NaN T", watson_heat_of_vaporization(F(nan), F(373.15), F(40656), F(647.1)),
         "T, T_ref, Hvap_ref and Tc must be a positive number"},
        {"Riedel, infinite Pc", riedel_heat_of_vaporization(F(294), F(466), F(inf)),
         "Tb, Tc and Pc must be a positive number"},
        {"Pitzer, infinite omega", pitzer_heat_of_vaporization(F(452), F(645.6), F(inf)), finite},
        {"Pitzer, NaN omega above Tc", pitzer_heat_of_vaporization(F(700), F(645.6), F(nan)), finite},
        {"Lee-Kesler, NaN omega", lee_kesler_vapour_pressure(F(400), F(568.7), F(2490000), F(nan)), finite},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(refusal_of(row.result), row.refusal);
    }
}

// Integer arguments are numbers like any other: the bodies follow Python's
// mixed arithmetic and give the Float answer.
TEST(PropertyEstimation, IntegerArgumentsGiveTheFloatAnswer) {
    using namespace procedures;
    py::PyResult from_ints = riedel_heat_of_vaporization(py::integer(294), py::integer(466), py::integer(5550000));
    py::PyResult from_floats = riedel_heat_of_vaporization(F(294), F(466), F(5550000));
    ASSERT_TRUE(from_ints && from_floats);
    EXPECT_EQ(from_ints->entries()[0].second.as_float(), from_floats->entries()[0].second.as_float());
}

std::vector<double> floats_of(const py::Value& list) {
    std::vector<double> out;
    for (const py::Value& v : list.items()) out.push_back(v.as_float());
    return out;
}

// The root solver on its own, against the Python reference: one or three
// roots in ascending order, or the double-root refusal on either side of
// zero. Roots agree to a few units in the last place (the cosine and arc
// cosine kernels may differ from the C library's by one).
TEST(CubicRoots, MatchesTheReference) {
    std::size_t count = 0;
    for (const Case& c : all_cases()) {
        if (c.key != "cubic_roots") continue;
        ++count;
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.inputs.size(), 3u);
        py::PyResult roots =
            procedures::cubic_roots(F(read_double(c.inputs[0].second)), F(read_double(c.inputs[1].second)),
                                    F(read_double(c.inputs[2].second)));
        if (c.outcome == "INVALID_INPUT") {
            EXPECT_EQ(refusal_of(roots), c.rest);
            continue;
        }
        ASSERT_TRUE(roots) << refusal_of(roots);
        ASSERT_TRUE(roots->is(py::Kind::List));
        std::vector<double> got = floats_of(*roots);
        std::vector<std::string> want = split(c.rest, ", ");
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const double expected = read_double(want[i]);
            EXPECT_NEAR(got[i], expected, 4e-16 * std::max(1.0, std::fabs(expected))) << "root " << i;
            if (i > 0) {
                EXPECT_LE(got[i - 1], got[i]);
            }
        }
    }
    EXPECT_GT(count, 0u);
}

TEST(CubicRoots, ExactRootsComeBackExactly) {
    // Z^3 - Z: the middle root is polished to zero exactly.
    py::PyResult roots = procedures::cubic_roots(F(0.0), F(-1.0), F(0.0));
    ASSERT_TRUE(roots);
    EXPECT_EQ(floats_of(*roots), (std::vector<double>{-1.0, 0.0, 1.0}));
}

TEST(CubicRoots, ARuntimeErrorPassesUnchanged) {
    // A text coefficient is a type error of the runtime, not a refusal.
    py::PyResult roots = procedures::cubic_roots(py::str("x"), F(1.0), F(1.0));
    ASSERT_FALSE(roots);
    EXPECT_EQ(roots.error().kind, py::ErrorKind::Type);
}

// The step budget reaches into the shared evaluation: an exhausted budget
// stops it with the runtime's own error, which is not a refusal.
TEST(PropertyEstimation, WorkLimitStopsTheEvaluation) {
    py::WorkBudget& budget = py::work_budget();
    const py::WorkBudget saved = budget;
    budget.limit = budget.steps + 40;
    py::PyResult result = procedures::peng_robinson(F(507.6), F(3025000), F(0.2975), F(400), F(1e6));
    budget = saved;
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, py::ErrorKind::Unsupported);
    EXPECT_EQ(result.error().message, "work limit");
}

// The equation-of-state constants are per thread: threads evaluating at
// once get the same answer as this one.
TEST(PropertyEstimation, ThreadsEvaluateIndependently) {
    const py::PyResult here = procedures::srk(F(507.6), F(3025000), F(0.2975), F(400), F(1e6));
    ASSERT_TRUE(here);
    const double Z_here = here->entries()[0].second.as_float();
    std::vector<double> Z(4, 0.0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < Z.size(); ++i)
        threads.emplace_back([&Z, i] {
            for (int run = 0; run < 50; ++run) {
                py::PyResult r =
                    procedures::srk(py::real(507.6), py::real(3025000), py::real(0.2975), py::real(400), py::real(1e6));
                Z[i] = r ? r->entries()[0].second.as_float() : -1.0;
            }
        });
    for (std::thread& t : threads) t.join();
    for (double z : Z) EXPECT_EQ(z, Z_here);
}

} // namespace
