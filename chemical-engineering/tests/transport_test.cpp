// The transport and pump capabilities end to end: engine requests on the
// model's stored package against answers worked out independently (the
// table in data/transport_cases.jsonl, made by gen_transport_cases.py), the
// worked examples in the units people write, and, for what no request can
// reach, the dispatcher and the bodies called directly.
#include "olv/model/procedures/transport.hpp"

#include "capability_request.hpp"
#include "olv/engine/json.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using capability_test::dispatch;
using capability_test::expect_solved_for;
using capability_test::find_value;
using capability_test::floats;
using capability_test::In;
using capability_test::refusal_of;
using capability_test::solve;
using capability_test::value_symbols;

// The keys are sent as request keys and, in DocumentedForms, compared as text with the key of each
// form in the model. A key renamed in the model has to change here too, or that filter skips its
// forms.
const char* const ergun = "chemeng_ergun_pressure_drop";
const char* const carman = "chemeng_carman_pressure_drop";
const char* const stefan = "chemeng_stefan_diffusion_flux";
const char* const equimolar = "chemeng_equimolar_counterdiffusion";
const char* const sherwood = "chemeng_mass_transfer_coefficient";
const char* const pump = "chemeng_pump_head";
const char* const npsh = "chemeng_npsh_available";
const char* const cake = "chemeng_cake_filtration_volume";
const char* const fit = "chemeng_filtration_constants_fit";

// ---------------------------------------------------------------------------
// The reference table: every output to the last bit, every output key in
// its order and nothing more, every refusal message word for word.

struct TableCase {
    std::string name;
    std::string key;
    engine::InputPairs inputs;
    // The outcome code as text, compared with engine::outcome_code. It also decides which of the
    // next two members is read: message for INVALID_INPUT, values for SOLVED.
    std::string outcome;
    std::string message;
    json::Value values; // an object of outputs, for SOLVED
};

// Turns each JSON line into one TableCase. The message and the values are looked up with find
// because a row may lack them; the member then keeps its default, an empty text or a default
// json::Value.
std::vector<TableCase> load_table() {
    std::vector<TableCase> cases;
    for (const json::Value& row : capability_test::json_lines("transport_cases.jsonl")) {
        TableCase c;
        c.name = row["name"].as_string();
        c.key = row["key"].as_string();
        c.inputs = capability_test::float_inputs(row["inputs"]);
        c.outcome = row["outcome"].as_string();
        if (const json::Value* message = row.find("message")) c.message = message->as_string();
        if (const json::Value* values = row.find("values")) c.values = *values;
        cases.push_back(std::move(c));
    }
    return cases;
}

// Checks a row in stages: the outcome code, then the message of a refusal, then the values of a
// solution. A failed ASSERT leaves the whole test, so the rows after it are not tried; the trace
// names the row that stopped it.
TEST(ReferenceTable, EveryRequestAnswersAsTheReferenceModel) {
    const std::vector<TableCase> cases = load_table();
    // With an empty table the loop below would pass without testing anything, so the number of
    // rows is tested first. The bound is strict: 300 rows fail and 301 pass.
    ASSERT_GT(cases.size(), 300u) << "the table did not load";
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.key + ": " + c.name);
        const engine::Answer answer = engine::solve(lib::model(), c.key, c.inputs, std::nullopt);
        ASSERT_EQ(engine::outcome_code(answer.outcome), c.outcome) << answer.message;
        if (c.outcome == "INVALID_INPUT") {
            // The text is compared for INVALID_INPUT alone; a row with another unsolved outcome is
            // held to its code.
            EXPECT_EQ(answer.message, c.message);
        }
        if (c.outcome != "SOLVED") continue;
        // Gathered in the member order of the row's values object, which is the order the outputs
        // must have in the answer. The lookups by symbol in the loop would notice neither a wrong
        // order nor an extra output; comparing the two lists afterwards does.
        std::vector<std::string> expected_symbols;
        for (const auto& [symbol, expected] : c.values.members()) {
            expected_symbols.push_back(symbol);
            const engine::ValueEntry* entry = find_value(answer, symbol);
            ASSERT_NE(entry, nullptr) << symbol;
            ASSERT_TRUE(entry->value.is_number()) << symbol;
            // Compared without a tolerance, so a body that does the same arithmetic in another
            // order can fail here although its result is right to many digits. A NaN on either
            // side fails as well, since it equals nothing.
            EXPECT_EQ(entry->value.as_double(), expected.as_double()) << symbol;
        }
        // Optional outputs that were not computed are absent, not null.
        EXPECT_EQ(value_symbols(answer), expected_symbols);
    }
}

// ---------------------------------------------------------------------------
// Worked examples and the documented variants in other units

struct UnitCase {
    const char* name;
    const char* key;
    std::vector<In> inputs;
    const char* symbol;
    double value; // the rounded output the SI request gives
};

// The pump case is 300 kPa over 1000 kg/m^3 times 9.80665 m/s^2, so 300000 / 9806.65 =
// 30.5914863893 m. In the cake case the volume solves 10000 V^2 + 100 V = 600 s, and V = 0.24 m^3
// gives 576 + 24 = 600.
const UnitCase unit_cases[] = {
    {"ergun in mm, cm/s and mPa s",
     ergun,
     {{"dp", "0.8 mm"}, {"eps", 0.4}, {"vs", "5 cm/s"}, {"rho", "1000 kg/m^3"}, {"mu", "1 mPa*s"}, {"L", "1 m"}},
     "dP",
     117187.5},
    {"stefan in cm^2/s, atm, degC and cm",
     stefan,
     {{"D", "0.26 cm^2/s"}, {"P", "1 atm"}, {"T", "25 degC"}, {"L", "10 cm"}, {"yA1", 0.0313}, {"yA2", 0.0}},
     "NA",
     0.000337949921666},
    {"pump in kPa", pump, {{"p1", "100 kPa"}, {"p2", "400 kPa"}, {"rho", "1000 kg/m^3"}}, "H", 30.5914863893},
    {"cake in minutes",
     cake,
     {{"A", "1 m^2"},
      {"dP", "100 kPa"},
      {"mu", "0.001 Pa*s"},
      {"alpha", "1e11 m/kg"},
      {"c", "20 kg/m^3"},
      {"Rm", "1e10 1/m"},
      {"t", "10 min"}},
     "V",
     0.24},
};

TEST(WorkedExamples, OtherUnitsGiveTheSameAnswer) {
    for (const UnitCase& c : unit_cases) {
        SCOPED_TRACE(c.name);
        const engine::Answer answer = solve(c.key, c.inputs);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        const engine::ValueEntry* entry = find_value(answer, c.symbol);
        ASSERT_NE(entry, nullptr);
        // Unit conversion may change the last bits, so the tolerance is relative: for 117187.5 Pa
        // it allows about 0.00012 Pa. An expected value of 0 would leave no tolerance at all.
        EXPECT_NEAR(entry->value.as_double(), c.value, 1e-9 * std::abs(c.value));
    }
}

TEST(WorkedExamples, PrimaryOutputAndUnitFollowTheDeclaration) {
    struct Case {
        const char* key;
        std::vector<In> inputs;
        const char* primary;
        const char* unit;
    };
    // The fit sends its data as bracketed texts without units and names the units in t_unit and
    // v_unit; its area, pressure, viscosity and concentration are ordinary quantities.
    const Case cases[] = {
        {ergun,
         {{"dp", "0.0008 m"},
          {"eps", 0.4},
          {"vs", "0.05 m/s"},
          {"rho", "1000 kg/m^3"},
          {"mu", "0.001 Pa*s"},
          {"L", "1 m"}},
         "dP",
         "Pa"},
        {equimolar,
         {{"D", "2.3e-05 m^2/s"}, {"P", "101325 Pa"}, {"T", "298.15 K"}, {"L", "0.1 m"}, {"yA1", 0.2}, {"yA2", 0.05}},
         "NA",
         "mol/(m^2*s)"},
        {sherwood,
         {{"geometry", "sphere"},
          {"u", "0.1 m/s"},
          {"L", "0.001 m"},
          {"D", "5e-09 m^2/s"},
          {"rho", "1000 kg/m^3"},
          {"mu", "0.001 Pa*s"}},
         "kc",
         "m/s"},
        {npsh,
         {{"p_s", "101325 Pa"}, {"p_v", "2339 Pa"}, {"rho", "998 kg/m^3"}, {"z_s", "2 m"}, {"h_f", "0.5 m"}},
         "NPSHa",
         "m"},
        {fit,
         {{"t", "[17.3, 41.3, 72.0, 108.3, 152.1, 201.7]"},
          {"V", "[0.5, 1.0, 1.5, 2.0, 2.5, 3.0]"},
          {"t_unit", "s"},
          {"v_unit", "L"},
          {"A", "0.0439 m^2"},
          {"dP", "338000 Pa"},
          {"mu", "0.000895 Pa*s"},
          {"c", "23.47 kg/m^3"}},
         "alpha",
         "m/kg"},
    };
    // Here just the primary symbol and its unit are given as expected; the numbers themselves are
    // the business of ReferenceTable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        expect_solved_for(solve(c.key, c.inputs), c.primary, c.unit);
    }
}

// A choice is matched without regard to case and reaches the body as
// declared, so "L" and "l" read the same.
TEST(WorkedExamples, ChoicesAreReadWithoutRegardToCase) {
    std::vector<In> inputs = {{"t", "[17.3, 41.3, 72.0, 108.3, 152.1, 201.7]"},
                              {"V", "[0.5, 1.0, 1.5, 2.0, 2.5, 3.0]"},
                              {"t_unit", "S"},
                              {"v_unit", "l"},
                              {"A", "0.0439 m^2"},
                              {"dP", "338000 Pa"},
                              {"mu", "0.000895 Pa*s"},
                              {"c", "23.47 kg/m^3"}};
    const engine::Answer answer = solve(fit, inputs);
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    // alpha depends on the units of t and V, so its exact value shows that "S" and "l" were read
    // as seconds and litres, and not merely let through.
    EXPECT_EQ(find_value(answer, "alpha")->value.as_double(), 807822147431.0);

    const engine::Answer plate = solve(sherwood,
                                       {{"geometry", "Flat_Plate"},
                                        {"u", "1 m/s"},
                                        {"L", "0.1 m"},
                                        {"D", "1e-09 m^2/s"},
                                        {"rho", "1000 kg/m^3"},
                                        {"mu", "0.001 Pa*s"}});
    ASSERT_EQ(plate.outcome, engine::Outcome::solved) << plate.message;
    // Re = rho u L / mu = 1000 * 1 * 0.1 / 0.001 = 100000. The geometry has to reach the body as
    // "flat_plate", because the body itself does not ignore case, as GeometryIsMatchedExactly
    // shows.
    EXPECT_EQ(find_value(plate, "Re")->value.as_double(), 100000.0);
}

// Every documented question of these capabilities that should solve does,
// with the inputs its form says the reader takes, and so does each of its
// checks. Viscosities in centipoise are left out: the question reader turns
// them into pascal seconds before the engine sees them.
TEST(DocumentedForms, SolvedFormsAndTheirChecksSolve) {
    const std::vector<std::string> keys = {ergun, carman, stefan, equimolar, sherwood, pump, npsh, cake, fit};
    auto in_centipoise = [](const json::Value& inputs) {
        const json::Value* mu = inputs.find("mu");
        return mu != nullptr && mu->is_string() && mu->as_string().ends_with(" cP");
    };
    std::size_t solved = 0;
    for (const json::Value& form : lib::model().forms) {
        const json::Value* key = form.find("key");
        // Forms without a key are passed over. The assembler writes a key into solved forms alone,
        // so this also leaves out the forms that document a refusal or a missing input.
        if (key == nullptr || std::find(keys.begin(), keys.end(), key->as_string()) == keys.end()) continue;
        // The form's own inputs come first, then those of its checks. The pointers refer into the
        // form and are used only while it is the current one.
        std::vector<const json::Value*> variants = {&form["inputs"]};
        for (const json::Value& check : form["checks"].items()) variants.push_back(&check["inputs"]);
        for (const json::Value* inputs : variants) {
            if (in_centipoise(*inputs)) continue;
            SCOPED_TRACE(key->as_string() + " " + json::write(*inputs));
            const engine::Answer answer = solve(key->as_string(), capability_test::float_inputs(*inputs));
            EXPECT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
            ++solved;
        }
    }
    // Counts requests and not forms: a form with two checks adds three. Without this bound a
    // filter that matched nothing would let the test pass.
    EXPECT_GT(solved, 100u);
}

// ---------------------------------------------------------------------------
// The dispatcher: defaults of the optional inputs and the self-check

using coerce::Arg;

// The names in the order in which the outcome holds them. The caller must have made sure that the
// outcome is Solved, as the alternative is taken here without a test.
std::vector<std::string> item_names(const engine::ProcedureOutcome& outcome) {
    std::vector<std::string> names;
    for (const auto& item : outcome.as<engine::ProcedureOutcome::Solved>().items) names.push_back(item.name);
    return names;
}

// The expected item lists show what the optional inputs add: Q brings P_hydraulic, Q together with
// eta brings P_shaft, and NPSHr brings margin. Without them the body falls back on its defaults
// and these outputs are left out.
TEST(Dispatch, OptionalInputsDefaultAndSelfCheckAgrees) {
    struct Case {
        const char* name;
        const char* key;
        engine::ProcedureArgs args;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"pump without options",
         pump,
         {{"p1", Arg::Number{100000}}, {"p2", Arg::Number{400000}}, {"rho", Arg::Number{1000}}},
         {"H", "dp_equivalent"}},
        {"pump with flow",
         pump,
         {{"p1", Arg::Number{100000}},
          {"p2", Arg::Number{400000}},
          {"rho", Arg::Number{1000}},
          {"Q", Arg::Number{0.01}}},
         {"H", "dp_equivalent", "P_hydraulic"}},
        {"pump with everything",
         pump,
         {{"p1", Arg::Number{150000}},
          {"p2", Arg::Number{650000}},
          {"rho", Arg::Number{870}},
          {"dz", Arg::Number{2}},
          {"v1", Arg::Number{1.5}},
          {"v2", Arg::Number{3}},
          {"Q", Arg::Number{0.02}},
          {"eta", Arg::Number{0.7}}},
         {"H", "dp_equivalent", "P_hydraulic", "P_shaft"}},
        {"npsh without NPSHr",
         npsh,
         {{"p_s", Arg::Number{101325}},
          {"p_v", Arg::Number{2339}},
          {"rho", Arg::Number{998}},
          {"z_s", Arg::Number{2}},
          {"h_f", Arg::Number{0.5}}},
         {"NPSHa", "pressure_head", "vapour_head"}},
        {"npsh with NPSHr",
         npsh,
         {{"p_s", Arg::Number{101325}},
          {"p_v", Arg::Number{47400}},
          {"rho", Arg::Number{971.8}},
          {"z_s", Arg::Number{-3}},
          {"h_f", Arg::Number{0.8}},
          {"NPSHr", Arg::Number{2}}},
         {"NPSHa", "pressure_head", "vapour_head", "margin"}},
        {"sherwood",
         sherwood,
         {{"geometry", Arg::Text{"pipe"}},
          {"u", Arg::Number{1}},
          {"L", Arg::Number{0.025}},
          {"D", Arg::Number{1.5e-9}},
          {"rho", Arg::Number{998}},
          {"mu", Arg::Number{0.001}}},
         {"Re", "Sc", "Sh", "kc"}},
        {"fit",
         fit,
         {{"t", Arg::Vector{{2.0, 5.0, 9.5, 15.0, 21.5}}},
          {"V", Arg::Vector{{0.1, 0.2, 0.3, 0.4, 0.5}}},
          {"t_unit", Arg::Text{"min"}},
          {"v_unit", Arg::Text{"m3"}},
          {"A", Arg::Number{2}},
          {"dP", Arg::Number{150000}},
          {"mu", Arg::Number{0.001}},
          {"c", Arg::Number{30}}},
         {"alpha", "Rm", "slope", "intercept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::ProcedureOutcome outcome = dispatch(c.key, c.args);
        ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::Solved>());
        // The residual must be exactly zero, so a self-check that left even a rounding difference
        // would fail.
        EXPECT_EQ(outcome.as<engine::ProcedureOutcome::Solved>().residual, 0.0);
        EXPECT_EQ(item_names(outcome), c.items);
    }
}

// p1 is absent although the optional Q is given. A request that lacks an input is documented as
// NEEDS_INPUT, but a call that gets as far as the dispatcher without one has broken its
// precondition, hence the internal error.
TEST(Dispatch, MissingRequiredInputIsAnInternalError) {
    const engine::ProcedureOutcome outcome =
        dispatch(pump, {{"p2", Arg::Number{400000}}, {"rho", Arg::Number{1000}}, {"Q", Arg::Number{0.01}}});
    EXPECT_TRUE(outcome.is<engine::ProcedureOutcome::InternalError>());
}

// A product dp rho vs beyond the double range makes Re infinite and f_p NaN:
// no refusal, and the output travels as null rather than as a number.
TEST(Dispatch, OverflowingReynoldsNumberGivesNoNumber) {
    // dp times vs is 1e400, beyond the largest double of about 1.8e308, while each input taken
    // alone is finite and positive. A check of single inputs therefore cannot stop this case.
    const engine::ProcedureArgs args = {{"dp", Arg::Number{1e200}}, {"eps", Arg::Number{0.4}},
                                        {"vs", Arg::Number{1e200}}, {"rho", Arg::Number{1000}},
                                        {"mu", Arg::Number{0.001}}, {"L", Arg::Number{1}}};
    for (const char* key : {ergun, carman}) {
        SCOPED_TRACE(key);
        const engine::ProcedureOutcome outcome = dispatch(key, args);
        ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::Solved>());
        const auto& solved = outcome.as<engine::ProcedureOutcome::Solved>();
        ASSERT_EQ(solved.items.size(), 1u);
        // The output keeps its place in the list and has a null value, unlike an optional output
        // that was not computed, which is missing from the list.
        EXPECT_TRUE(solved.items[0].value.is_null());
    }
}

// ---------------------------------------------------------------------------
// The bodies called directly, with arguments no request can carry

TEST(Bodies, GeometryIsMatchedExactly) {
    // The cases cover another case, a trailing blank and an unknown word. The body compares the
    // text as it is given, so a direct caller must pass the declared spelling.
    for (const char* geometry : {"Sphere", "sphere ", "PIPE", "cylinder"}) {
        SCOPED_TRACE(geometry);
        const py::PyResult result =
            procedures::mass_transfer_coefficient(py::str(geometry), py::real(0.1), py::real(0.001), py::real(5e-9),
                                                  py::real(1000), py::real(0.001));
        EXPECT_EQ(refusal_of(result), "geometry must be sphere, flat_plate or pipe");
    }
    // Positivity is tested first.
    const py::PyResult zero_speed =
        procedures::mass_transfer_coefficient(py::str("cylinder"), py::real(0.0), py::real(0.001), py::real(5e-9),
                                              py::real(1000), py::real(0.001));
    // Both the speed and the geometry are bad in this call, so the message tells which of the two
    // tests ran first.
    EXPECT_EQ(refusal_of(zero_speed), "u, L, D, rho and mu must be a positive number");
}

// The keys are compared by position, so an added or moved geometry fails here. The refusal in
// GeometryIsMatchedExactly names the same three in the same order and must be kept in step with
// the table.
TEST(Bodies, SherwoodTableHoldsTheThreeGeometriesInOrder) {
    const py::PyResult table = procedures::sherwood_correlations();
    ASSERT_TRUE(table);
    const std::vector<py::Value> keys = py::iter_values(*table).value();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(py::str_text(keys[0]), "sphere");
    EXPECT_EQ(py::str_text(keys[1]), "flat_plate");
    EXPECT_EQ(py::str_text(keys[2]), "pipe");
}

TEST(Bodies, FiltrationFitRefusesTooFewPointsAndFailsOnUnknownUnits) {
    // Fixes dP, mu and c at valid values and leaves open what the calls vary: the points, their
    // units and the area.
    auto call = [](py::Value t, py::Value V, const char* t_unit, const char* v_unit, double A) {
        return procedures::filtration_constants_fit(std::move(t), std::move(V), py::str(t_unit), py::str(v_unit),
                                                    py::real(A), py::real(338000), py::real(0.000895), py::real(23.47));
    };
    EXPECT_EQ(refusal_of(call(floats({17.3, 41.3}), floats({0.5, 1.0}), "s", "L", 0.0439)),
              "t and V need the same number of points (at least 3)");
    // The count comes before the positivity of A.
    EXPECT_EQ(refusal_of(call(floats({17.3, 41.3}), floats({0.5, 1.0}), "s", "L", 0.0)),
              "t and V need the same number of points (at least 3)");
    // Three points and a positive area pass the tests that come first, so the unit lookup is
    // reached. The unknown "gal" then ends in a Key error and not in a refusal worded for the
    // user.
    const py::PyResult unknown = call(floats({17.3, 41.3, 72.0}), floats({0.5, 1.0, 1.5}), "s", "gal", 0.0439);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().kind, py::ErrorKind::Key);
}

TEST(Bodies, EquimolarFluxOfBIsTheExactNegative) {
    const py::PyResult result =
        procedures::equimolar_counterdiffusion(py::real(2.3e-5), py::real(101325), py::real(298.15), py::real(0.1),
                                               py::real(0.2), py::real(0.05));
    ASSERT_TRUE(result);
    const double NA = py::to_float(py::get_item(*result, py::str("NA")).value()).value();
    const double NB = py::to_float(py::get_item(*result, py::str("NB")).value()).value();
    // The equality has no tolerance. A flux of B computed on its own could differ from -NA in the
    // last bit; the negated NA cannot.
    EXPECT_EQ(NB, -NA);
    // yA1 = 0.2 is above yA2 = 0.05, so A diffuses in the positive direction and NA has no sign
    // bit.
    EXPECT_FALSE(std::signbit(NA));
}

// The per-thread constants (gravity, the gas constant, the correlation table)
// are built on each thread's first use; every thread answers alike.
TEST(Threads, EveryThreadGivesTheSameAnswers) {
    // Gives back a plain yes or no, which the main thread judges after the joins. Each outcome is
    // tested before its value is looked up, so a failed request ends the chain first.
    auto run = [] {
        const engine::Answer a = solve(sherwood,
                                       {{"geometry", "sphere"},
                                        {"u", "0.1 m/s"},
                                        {"L", "0.001 m"},
                                        {"D", "5e-09 m^2/s"},
                                        {"rho", "1000 kg/m^3"},
                                        {"mu", "0.001 Pa*s"}});
        const engine::Answer b = solve(pump, {{"p1", "100000 Pa"}, {"p2", "400000 Pa"}, {"rho", "1000 kg/m^3"}});
        return a.outcome == engine::Outcome::solved && find_value(a, "kc")->value.as_double() == 0.000185441064293 &&
            b.outcome == engine::Outcome::solved && find_value(b, "H")->value.as_double() == 30.5914863893;
    };
    // A vector of int and not of bool: the threads write neighbouring elements at the same time,
    // which is allowed for separate objects, while vector<bool> packs its elements into shared
    // words and the writes would race.
    std::vector<int> ok(4, 0);
    std::vector<std::thread> threads;
    // k is captured by value because the loop goes on changing it while the threads run. The
    // vector ok is captured by reference and outlives them, as they are joined before it is read.
    for (int k = 0; k < 4; ++k) threads.emplace_back([&, k] { ok[k] = run() ? 1 : 0; });
    for (std::thread& t : threads) t.join();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ok[k], 1) << "thread " << k;
}

} // namespace

// ---------------------------------------------------------------------------
// Quantities beyond the double range in SI are refused as the user's input,
// naming it, before any body sees an infinity.

TEST(OutOfRangeInputs, AreRefusedNamingTheInput) {
    struct Case {
        const char* p2;
        const char* message;
    };
    // The first exponent is the largest signed 64-bit integer, and the second lies beyond that
    // range. 1e306 is a finite number but becomes 1e309 once kPa is turned into Pa. In the last
    // case the unit itself overflows, with a factor of 10^1200, so the value counts as unreadable
    // and not as too large.
    const Case cases[] = {
        {"10e9223372036854775807 Pa",
         "p2='10e9223372036854775807 Pa' is too large: give a number whose value in SI units is finite."},
        {"1e99999999999999999999 Pa",
         "p2='1e99999999999999999999 Pa' is too large: give a number whose value in SI units is finite."},
        {"1e306 kPa", "p2='1e306 kPa' is too large: give a number whose value in SI units is finite."},
        {"1 Pa*(km/m)^400", "cannot read p2='1 Pa*(km/m)^400': give a number and a unit of pressure (e.g. '3 Pa')."},
    };
    for (const Case& c : cases) {
        const engine::Answer answer = solve(pump, {{"p1", "100000 Pa"}, {"p2", c.p2}, {"rho", "1000 kg/m^3"}});
        EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << c.p2;
        EXPECT_EQ(answer.message, c.message) << c.p2;
    }
    // The largest pressure that still reads is the body's to judge.
    const engine::Answer largest =
        solve(pump, {{"p1", "100000 Pa"}, {"p2", "1.7976931348623157e308 Pa"}, {"rho", "1000 kg/m^3"}});
    // The value is finite, so the request passes the reading of its inputs. Whether the body then
    // solves or refuses it is left open; an internal error alone is ruled out.
    EXPECT_NE(largest.outcome, engine::Outcome::internal_error) << largest.message;
}

// A refusal shows the value as it was sent: a raw JSON number beyond the
// double range with its own digits and sign, and a long value cut after 60
// characters, whether the request is read directly from its text or from
// its JSON tree.
TEST(OutOfRangeInputs, ShowTheValueAsSent) {
    // A million digits make a number of about 1.1e999999 without any exponent, which tries both
    // the overflow and the cut.
    const std::string million_ones(1'000'000, '1');
    const std::string sixty_ones(60, '1');
    const std::string finite = ": give a number whose value in SI units is finite.";
    struct Case {
        std::string p2; // as it stands in the request's JSON
        std::string message;
    };
    // A text is shown in single quotes and a raw number bare, and a negative value is called too
    // large in magnitude. In the fifth case the unit is lost with the cut digits, and the closing
    // quote follows the ellipsis.
    const Case cases[] = {
        {"1e999", "p2=1e999 is too large" + finite},
        {"-1e999", "p2=-1e999 is too large in magnitude" + finite},
        {"10e9223372036854775807", "p2=10e9223372036854775807 is too large" + finite},
        {"\"-1e999 Pa\"", "p2='-1e999 Pa' is too large in magnitude" + finite},
        {"\"" + million_ones + " Pa\"", "p2='" + sixty_ones + "\u2026' is too large" + finite},
        {million_ones, "p2=" + sixty_ones + "\u2026 is too large" + finite},
    };
    for (const Case& c : cases) {
        const std::string request = R"({"key": "chemeng_pump_head", "inputs": {"p1": "100000 Pa", "p2": )" + c.p2 +
            R"(, "rho": "1000 kg/m^3"}})";
        // Failure output shows the first 40 characters at most, as two of the values are a million
        // digits long.
        const std::string shown = c.p2.substr(0, 40);
        const auto direct = json::parse(engine::solve_text(lib::model(), request));
        ASSERT_TRUE(direct.has_value()) << shown;
        EXPECT_EQ((*direct)["outcome"], json::Value("INVALID_INPUT")) << shown;
        EXPECT_EQ((*direct)["message"], json::Value(c.message)) << shown;
        // The tree has to keep the number's own digits: as a double, 1e999 would be an infinity
        // and the message could not quote it.
        const auto tree = json::parse(request);
        ASSERT_TRUE(tree.has_value()) << shown;
        const engine::Answer answer = engine::solve(lib::model(), *tree);
        EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << shown;
        EXPECT_EQ(answer.message, c.message) << shown;
    }
}
