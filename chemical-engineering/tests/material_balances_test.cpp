// The seven material-balance capabilities end to end: engine requests on the
// model's stored package (unit conversion, input checks, the dispatcher, both
// runs of the body) and, for what no request can reach, the bodies and the
// linear solver called directly.
#include "olv/model/procedures/material_balances.hpp"

#include "capability_request.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/engine/py/bridge.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using capability_test::describe;
using capability_test::Dispatched;
using capability_test::expect_outputs;
using capability_test::expect_primary;
using capability_test::expect_refused;
using capability_test::expect_residual_zero;
using capability_test::floats;
using capability_test::In;
using capability_test::list;
using capability_test::num;
using capability_test::Out;
using capability_test::PrimaryCase;
using capability_test::refusal_of;
using capability_test::RefusalCase;
using capability_test::Request;
using capability_test::rows;
using capability_test::solve;
using capability_test::SolvedCase;
using engine::InputValue;

// ---------------------------------------------------------------------------
// Solved requests

const char* const mixing = "chemeng_unsteady_mixing_tank";
// The key strings must match the stored ones character for character. The Documents test looks
// each of them up in the package's procedures and stops when no procedure carries that key.
const char* const variable = "chemeng_variable_volume_tank";
const char* const recycle = "chemeng_recycle_purge";
const char* const separator = "chemeng_binary_separator_balance";
const char* const blending = "chemeng_blending_flows";
const char* const mole = "chemeng_mass_to_mole_fractions";
const char* const combustion = "chemeng_combustion_flue_gas";

// Inputs with a dimension are text with a unit, so a request built from them passes through unit
// conversion. The example vectors and answers are namespace-scope objects, which C++ initialises
// in the order they are defined in this file. They therefore have to stay above solved_cases,
// which reads them while it is being initialised.
const std::vector<In> mixing_example = {{"V", "10 m^3"},
                                        {"q", "0.01 m^3/s"},
                                        {"C_in", "500 mol/m^3"},
                                        {"C0", "0 mol/m^3"},
                                        {"t", "1000 s"}};
// The net flow is 0.002 - 0.001 = 0.001 m^3/s, so the volume grows from 1 to 2 m^3 in 1000 s. The
// gap to the inlet concentration shrinks by (V0/V)^(q_in/(q_in - q_out)) = 0.5^2 = 0.25, which
// gives 1000 - 0.25 * 1000 = 750 mol/m^3.
const std::vector<In> variable_example = {{"V0", "1 m^3"},          {"q_in", "0.002 m^3/s"}, {"q_out", "0.001 m^3/s"},
                                          {"C_in", "1000 mol/m^3"}, {"C0", "0 mol/m^3"},     {"t", "1000 s"}};
// Fractions are bare numbers without a unit. In this table zA = 1.0 is solved and zA = 0.0 is
// refused, while X and f are refused at both ends, 0.0 and 1.0.
const std::vector<In> recycle_example = {{"F0", "100 mol/s"}, {"zA", 0.98}, {"X", 0.25}, {"f", 0.1}};
// A solvable request needs xB < zF < xD, with both inequalities strict. A product exactly as rich
// as the feed is among the refusals, while xB = 0.0 and xD = 1.0 are solved.
const std::vector<In> separator_example = {{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 0.95}, {"xB", 0.05}};
// In the text form a semicolon ends a row of W, and blanks or commas separate its entries; the
// nested bracket form in a later case gives the same answer. A row is one feed stream and a column
// is one component, so a row has to sum to 1 and a column does not.
const std::vector<In> blending_example = {{"W", "0.9 0.1; 0.2 0.8"}, {"p", "0.5, 0.5"}, {"P", "100 kg/s"}};
// The molar masses are plain numbers in g/mol, but MW_mean comes back in kg/mol. One gram of
// mixture holds 0.5/32.042 + 0.5/18.015 = 0.0433591 mol, so the mean is 23.0632 g/mol, reported as
// 0.0230632. The first mole fraction is 0.0156045/0.0433591 = 0.35989.
const std::vector<In> mole_example = {{"w", "[0.5, 0.5]"}, {"MW", "[32.042, 18.015]"}};
// Excess air is a fraction of the theoretical air, so 0.2 means 20 %. The accepted range runs from
// 0 to 5 with both ends included, and 20.0 is refused instead of being read as a percentage.
const std::vector<In> combustion_example = {{"fuel", "CH4"}, {"excess_air", 0.2}};

// With q*t/V = 0.01 * 1000 / 10 = 1, exactly one residence time has passed, so C = 500 * (1 -
// exp(-1)) = 316.06 mol/m^3. The cases in m^3/h, mol/L, L and L/min describe the same tank and
// share this answer: 36 m^3/h and 600 L/min are both 0.01 m^3/s.
const std::vector<Out> mixing_answer = {num("C", 316.060279414)};
const std::vector<Out> recycle_answer = {num("R", 221.538461538),
                                         num("P", 24.6153846154),
                                         num("reactor_feed", 321.538461538),
                                         num("X_overall", 0.769230769231),
                                         num("product", 75.3846153846),
                                         num("y_inert", 0.08125)};
// D = 100 * (0.4 - 0.05)/(0.95 - 0.05) = 38.889 and B is the remainder. The two recoveries follow
// different components: recovery_D is the light component in D over that in the feed, 36.944/40,
// while recovery_B is the heavy component in B over that in the feed, 58.056/60.
const std::vector<Out> separator_answer = {num("D", 38.8888888889), num("B", 61.1111111111),
                                           num("recovery_D", 0.923611111111), num("recovery_B", 0.967592592593)};
const std::vector<Out> blending_answer = {num("F1", 42.8571428571), list("F", {42.8571428571, 57.1428571429})};
const std::vector<Out> ch4_answer = {num("O2_theoretical", 2.0),
                                     num("air", 11.4285714286),
                                     num("n_CO2", 1.0),
                                     num("n_H2O", 2.0),
                                     num("n_SO2", 0.0),
                                     num("n_O2", 0.4),
                                     num("n_N2", 9.02857142857),
                                     num("y_CO2_dry", 0.0958904109589),
                                     num("y_O2_dry", 0.0383561643836),
                                     num("y_H2O_wet", 0.16091954023),
                                     num("AFR_mass", 20.5528393312)};

// Each row holds a label, a capability key, the inputs and the outputs to compare. A row may list
// just some of the outputs: "purge near one" names three of the six that the recycle balance
// returns. Several rows sit on an edge, such as the equal flows, for which an exponent q_in/(q_in
// - q_out) would divide by zero, or the blending row whose first flow may come out slightly
// negative by round-off and must still be reported as 0.
const SolvedCase solved_cases[] = {
    // Unsteady tanks
    {"mixing tank worked example", mixing, mixing_example, mixing_answer},
    {"mixing tank in m^3/h and mol/L",
     mixing,
     {{"V", "10 m^3"}, {"q", "36 m^3/h"}, {"C_in", "0.5 mol/L"}, {"C0", "0 mol/L"}, {"t", "1000 s"}},
     mixing_answer},
    {"mixing tank in L and L/min",
     mixing,
     {{"V", "10000 L"}, {"q", "600 L/min"}, {"C_in", "500 mol/m^3"}, {"C0", "0 mol/m^3"}, {"t", "1000 s"}},
     mixing_answer},
    {"mixing tank second example",
     mixing,
     {{"V", "2 m^3"}, {"q", "0.001 m^3/s"}, {"C_in", "0 mol/m^3"}, {"C0", "800 mol/m^3"}, {"t", "3600 s"}},
     {num("C", 132.239110577)}},
    {"mixing tank at t = 0 keeps C0",
     mixing,
     {{"V", "2 m^3"}, {"q", "0.001 m^3/s"}, {"C_in", "0 mol/m^3"}, {"C0", "800 mol/m^3"}, {"t", "0 s"}},
     {num("C", 800.0)}},
    {"filling tank worked example", variable, variable_example, {num("V", 2.0), num("C", 750.0)}},
    {"draining tank second example",
     variable,
     {{"V0", "5 m^3"},
      {"q_in", "0.001 m^3/s"},
      {"q_out", "0.003 m^3/s"},
      {"C_in", "0 mol/m^3"},
      {"C0", "500 mol/m^3"},
      {"t", "1000 s"}},
     {num("V", 3.0), num("C", 387.298334621)}},
    {"equal flows take the constant-volume branch",
     variable,
     {{"V0", "2 m^3"},
      {"q_in", "0.001 m^3/s"},
      {"q_out", "0.001 m^3/s"},
      {"C_in", "100 mol/m^3"},
      {"C0", "0 mol/m^3"},
      {"t", "1000 s"}},
     {num("V", 2.0), num("C", 39.3469340287)}},
    {"pure filling",
     variable,
     {{"V0", "1 m^3"},
      {"q_in", "0.001 m^3/s"},
      {"q_out", "0 m^3/s"},
      {"C_in", "100 mol/m^3"},
      {"C0", "0 mol/m^3"},
      {"t", "1000 s"}},
     {num("V", 2.0), num("C", 50.0)}},
    // Recycle and purge
    {"recycle worked example", recycle, recycle_example, recycle_answer},
    {"recycle second example",
     recycle,
     {{"F0", "50 mol/s"}, {"zA", 0.9}, {"X", 0.6}, {"f", 0.05}},
     {num("R", 122.580645161), num("P", 6.45161290323), num("reactor_feed", 172.580645161),
      num("X_overall", 0.967741935484), num("product", 43.5483870968), num("y_inert", 0.775)}},
    {"recycle in kmol/h", recycle, {{"F0", "360 kmol/h"}, {"zA", 0.98}, {"X", 0.25}, {"f", 0.1}}, recycle_answer},
    {"recycle of a feed without inert",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 1.0}, {"X", 0.25}, {"f", 0.1}},
     {num("R", 207.692307692), num("P", 23.0769230769), num("reactor_feed", 307.692307692),
      num("X_overall", 0.769230769231), num("product", 76.9230769231), num("y_inert", 0.0)}},
    {"small purge lets the inert build up",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 0.98}, {"X", 0.25}, {"f", 0.001}},
     {num("R", 2290.82751745), num("P", 2.29312063809), num("reactor_feed", 2390.82751745),
      num("X_overall", 0.997008973081), num("product", 97.7068793619), num("y_inert", 0.872173913043)}},
    {"purge near one",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 0.98}, {"X", 0.25}, {"f", 0.999}},
     {num("R", 0.0755571683768), num("P", 75.4816112084), num("X_overall", 0.250187640731)}},
    // Binary separator
    {"separator worked example", separator, separator_example, separator_answer},
    {"separator second example",
     separator,
     {{"F", "2.5 mol/s"}, {"zF", 0.3}, {"xD", 0.9}, {"xB", 0.02}},
     {num("D", 0.795454545455), num("B", 1.70454545455), num("recovery_D", 0.954545454545),
      num("recovery_B", 0.954545454545)}},
    {"separator in kmol/h with percent-read compositions",
     separator,
     {{"F", "360 kmol/h"}, {"zF", 0.4}, {"xD", 0.9500000000000001}, {"xB", 0.05}},
     separator_answer},
    {"bottoms free of the light component",
     separator,
     {{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 0.95}, {"xB", 0.0}},
     {num("D", 42.1052631579), num("B", 57.8947368421), num("recovery_D", 1.0), num("recovery_B", 0.964912280702)}},
    {"sharp split",
     separator,
     {{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 1.0}, {"xB", 0.0}},
     {num("D", 40.0), num("B", 60.0), num("recovery_D", 1.0), num("recovery_B", 1.0)}},
    // Blending
    {"blending worked example", blending, blending_example, blending_answer},
    {"blending in kg/h",
     blending,
     {{"W", "[[0.9, 0.1], [0.2, 0.8]]"}, {"p", "[0.5, 0.5]"}, {"P", "360000 kg/h"}},
     blending_answer},
    {"blending of three feeds",
     blending,
     {{"W", "0.8, 0.1, 0.1; 0.1, 0.7, 0.2; 0.05, 0.15, 0.8"}, {"p", "[0.4, 0.3, 0.3]"}, {"P", "10 kg/s"}},
     {num("F1", 4.4578313253), list("F", {4.4578313253, 3.13253012048, 2.40963855422})}},
    {"pure feeds",
     blending,
     {{"W", "1 0; 0 1"}, {"p", "0.3, 0.7"}, {"P", "50 kg/s"}},
     {num("F1", 15.0), list("F", {15.0, 35.0})}},
    {"pure feeds in swapped order",
     blending,
     {{"W", "0 1; 1 0"}, {"p", "0.3, 0.7"}, {"P", "10 kg/s"}},
     {num("F1", 7.0), list("F", {7.0, 3.0})}},
    {"product equal to a feed",
     blending,
     {{"W", "0.9 0.1; 0.2 0.8"}, {"p", "0.9, 0.1"}, {"P", "100 kg/s"}},
     {num("F1", 100.0), list("F", {100.0, 0.0})}},
    {"round-off below zero is reported as zero",
     blending,
     {{"W", "0.05 0.95; 0.15 0.85"}, {"p", "0.15, 0.85"}, {"P", "100 kg/s"}},
     {num("F1", 0.0), list("F", {0.0, 100.0})}},
    // Mass to mole fractions
    {"mole fractions worked example",
     mole,
     mole_example,
     {list("z", {0.359889725713, 0.640110274287}), num("MW_mean", 0.0230631731826)}},
    {"mole fractions of three components",
     mole,
     {{"w", "0.2, 0.3, 0.5"}, {"MW", "16.043, 30.07, 44.097"}},
     {list("z", {0.369029335988, 0.2953277837, 0.335642880312}), num("MW_mean", 0.0296016881862)}},
    {"a zero mass fraction",
     mole,
     {{"w", "[0, 1]"}, {"MW", "[32.042, 18.015]"}},
     {list("z", {0.0, 1.0}), num("MW_mean", 0.018015)}},
    // Combustion
    {"methane with 20 % excess air", combustion, combustion_example, ch4_answer},
    {"propane with theoretical air",
     combustion,
     {{"fuel", "C3H8"}, {"excess_air", 0.0}},
     {num("O2_theoretical", 5.0), num("air", 23.8095238095), num("n_CO2", 3.0), num("n_H2O", 4.0), num("n_O2", 0.0),
      num("n_N2", 18.8095238095), num("y_CO2_dry", 0.137554585153), num("y_O2_dry", 0.0),
      num("y_H2O_wet", 0.154981549815), num("AFR_mass", 15.5777992074)}},
    {"ethanol adds up its two H groups",
     combustion,
     {{"fuel", "C2H5OH"}, {"excess_air", 0.5}},
     {num("O2_theoretical", 3.0), num("air", 21.4285714286), num("n_O2", 1.5), num("n_N2", 16.9285714286),
      num("y_CO2_dry", 0.0979020979021), num("y_H2O_wet", 0.128048780488), num("AFR_mass", 13.4196305075)}},
    {"sulfur dioxide counts in the dry gas",
     combustion,
     {{"fuel", "C2H6S"}, {"excess_air", 0.1}},
     {num("n_SO2", 1.0), num("O2_theoretical", 4.5), num("y_CO2_dry", 0.0906148867314),
      num("AFR_mass", 10.9447830391)}},
    {"fuel nitrogen leaves as N2",
     combustion,
     {{"fuel", "NH3"}, {"excess_air", 0.0}},
     {num("n_CO2", 0.0), num("n_N2", 3.32142857143), num("AFR_mass", 6.05013277004)}},
    {"hydrogen has no CO2",
     combustion,
     {{"fuel", "H2"}, {"excess_air", 0.0}},
     {num("n_CO2", 0.0), num("y_CO2_dry", 0.0), num("y_O2_dry", 0.0)}},
    {"blanks around the formula", combustion, {{"fuel", " CH4 "}, {"excess_air", 0.2}}, ch4_answer},
    {"excess air at the upper bound",
     combustion,
     {{"fuel", "CH4"}, {"excess_air", 5.0}},
     {num("O2_theoretical", 2.0), num("n_O2", 10.0)}},
};

// The fixture is empty because its one task is to bind the parameter type. GoogleTest fixes one
// parameter type per suite, so solved requests and refusals, whose rows differ, need separate
// fixtures.
class SolvedRequest : public testing::TestWithParam<SolvedCase> {};

// The body runs once per row of solved_cases as a test of its own, so one wrong row neither hides
// the others nor stops them, and a single row can be selected with a filter.
TEST_P(SolvedRequest, AnswersWithTheDocumentedValues) {
    const SolvedCase& c = GetParam();
    // solve takes the inputs as a user would give them, so unit conversion and input checks run
    // before the balance is computed. A change in any of those stages can therefore fail a row
    // here, while the DirectCall tests below isolate the bodies.
    expect_outputs(solve(c.key, c.inputs), c.outputs);
}

// The last argument builds the test name from the row's label. GoogleTest requires the names
// within one instantiation to be unique, so a new row needs a label of its own.
INSTANTIATE_TEST_SUITE_P(MaterialBalances, SolvedRequest, testing::ValuesIn(solved_cases),
                         param_names::label<&SolvedCase::name>);

// This is a plain TEST, so it runs under the suite name SolvedRequest, while the parameterised
// tests run under MaterialBalances/SolvedRequest. A filter of SolvedRequest.* selects only this
// one.
TEST(SolvedRequest, PrimaryValueAndUnitFollowTheDeclaration) {
    // One row per capability fixes which output is the primary one and the unit it is reported in.
    // The primary output need not be the first one returned: the filling tank returns V before C
    // but reports C, and the mole conversion returns the list z first but reports MW_mean. The
    // flue-gas value is a fraction, so its unit is the empty string.
    const PrimaryCase cases[] = {
        {mixing, mixing_example, "C", 316.060279414, "mol/m^3"},
        {variable, variable_example, "C", 750.0, "mol/m^3"},
        {recycle, recycle_example, "R", 221.538461538, "mol/s"},
        {separator, separator_example, "D", 38.8888888889, "mol/s"},
        {blending, blending_example, "F1", 42.8571428571, "kg/s"},
        {mole, mole_example, "MW_mean", 0.0230631731826, "kg/mol"},
        {combustion, combustion_example, "y_CO2_dry", 0.0958904109589, ""},
    };
    for (const PrimaryCase& c : cases) expect_primary(c);
}

// The two runs of every worked example agree exactly.
TEST(SelfCheck, WorkedExamplesHaveResidualZero) {
    using coerce::Arg;
    // These are the worked examples again, but as typed arguments. Quantities are plain numbers
    // already in the units the bodies use, so "10 m^3" becomes 10 and no text is parsed or
    // converted. When a worked example above changes, the matching row here has to be changed by
    // hand, since nothing links the two.
    const Dispatched cases[] = {
        {mixing,
         {{"V", Arg::Number{10}},
          {"q", Arg::Number{0.01}},
          {"C_in", Arg::Number{500}},
          {"C0", Arg::Number{0}},
          {"t", Arg::Number{1000}}}},
        {variable,
         {{"V0", Arg::Number{1}},
          {"q_in", Arg::Number{0.002}},
          {"q_out", Arg::Number{0.001}},
          {"C_in", Arg::Number{1000}},
          {"C0", Arg::Number{0}},
          {"t", Arg::Number{1000}}}},
        {recycle,
         {{"F0", Arg::Number{100}}, {"zA", Arg::Number{0.98}}, {"X", Arg::Number{0.25}}, {"f", Arg::Number{0.1}}}},
        {separator,
         {{"F", Arg::Number{100}}, {"zF", Arg::Number{0.4}}, {"xD", Arg::Number{0.95}}, {"xB", Arg::Number{0.05}}}},
        {blending,
         {{"W", Arg::Matrix{{{0.9, 0.1}, {0.2, 0.8}}}}, {"p", Arg::Vector{{0.5, 0.5}}}, {"P", Arg::Number{100}}}},
        {mole, {{"w", Arg::Vector{{0.5, 0.5}}}, {"MW", Arg::Vector{{32.042, 18.015}}}}},
        {combustion, {{"fuel", Arg::Text{"CH4"}}, {"excess_air", Arg::Number{0.2}}}},
    };
    // All capabilities share one test, so the trace is what tells which key a failure belongs to.
    for (const Dispatched& c : cases) {
        SCOPED_TRACE(c.key);
        expect_residual_zero(c.key, c.args);
    }
}

// ---------------------------------------------------------------------------
// Refusals

// The message of each case is the whole answer message.
const RefusalCase refusal_cases[] = {
    // Unsteady tanks
    {"mixing tank without flow",
     mixing,
     {{"V", "10 m^3"}, {"q", "0 m^3/s"}, {"C_in", "500 mol/m^3"}, {"C0", "0 mol/m^3"}, {"t", "1000 s"}},
     "Unsteady well-mixed tank (concentration change): the volume V and flow q must be a positive number."},
    {"mixing tank with a negative volume and a negative time",
     mixing,
     {{"V", "-10 m^3"}, {"q", "0.01 m^3/s"}, {"C_in", "500 mol/m^3"}, {"C0", "0 mol/m^3"}, {"t", "-1 s"}},
     "Unsteady well-mixed tank (concentration change): the volume V and flow q must be a positive number."},
    {"mixing tank with a negative concentration",
     mixing,
     {{"V", "10 m^3"}, {"q", "0.01 m^3/s"}, {"C_in", "500 mol/m^3"}, {"C0", "-1 mol/m^3"}, {"t", "1000 s"}},
     "Unsteady well-mixed tank (concentration change): the concentrations and time must be zero or positive."},
    {"draining tank runs empty",
     variable,
     {{"V0", "1 m^3"},
      {"q_in", "0.001 m^3/s"},
      {"q_out", "0.003 m^3/s"},
      {"C_in", "0 mol/m^3"},
      {"C0", "500 mol/m^3"},
      {"t", "1000 s"}},
     "Filling or draining well-mixed tank (variable volume): the tank would be empty before time t."},
    {"draining tank empty exactly at t",
     variable,
     {{"V0", "1 m^3"},
      {"q_in", "0.001 m^3/s"},
      {"q_out", "0.002 m^3/s"},
      {"C_in", "0 mol/m^3"},
      {"C0", "500 mol/m^3"},
      {"t", "1000 s"}},
     "Filling or draining well-mixed tank (variable volume): the tank would be empty before time t."},
    {"variable tank without inflow",
     variable,
     {{"V0", "1 m^3"},
      {"q_in", "0 m^3/s"},
      {"q_out", "0.003 m^3/s"},
      {"C_in", "0 mol/m^3"},
      {"C0", "500 mol/m^3"},
      {"t", "1000 s"}},
     "Filling or draining well-mixed tank (variable volume): the initial volume V0 and inflow q_in must be a "
     "positive number."},
    {"variable tank with a negative outflow",
     variable,
     {{"V0", "1 m^3"},
      {"q_in", "0.001 m^3/s"},
      {"q_out", "-0.003 m^3/s"},
      {"C_in", "0 mol/m^3"},
      {"C0", "500 mol/m^3"},
      {"t", "1000 s"}},
     "Filling or draining well-mixed tank (variable volume): the outflow, concentrations and time must be zero or "
     "positive."},
    // Recycle and purge, in the order of the checks
    {"no fresh feed, although a fraction is out of range too",
     recycle,
     {{"F0", "0 mol/s"}, {"zA", 0.0}, {"X", 0.25}, {"f", 0.1}},
     "Reactor with recycle and purge: the fresh feed F0 must be a positive number."},
    {"feed without A",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 0.0}, {"X", 0.25}, {"f", 0.1}},
     "Reactor with recycle and purge: zA must be a fraction between 0 and 1."},
    {"zA above one before a bad conversion",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 1.01}, {"X", 1.0}, {"f", 0.1}},
     "Reactor with recycle and purge: zA must be a fraction between 0 and 1."},
    {"no conversion",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 0.98}, {"X", 0.0}, {"f", 0.1}},
     "Reactor with recycle and purge: the single-pass conversion X must be a fraction between 0 and 1."},
    {"full conversion",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 0.98}, {"X", 1.0}, {"f", 0.1}},
     "Reactor with recycle and purge: the single-pass conversion X must be a fraction between 0 and 1."},
    {"no purge",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 0.98}, {"X", 0.25}, {"f", 0.0}},
     "Reactor with recycle and purge: the purge fraction f must be a fraction between 0 and 1."},
    {"purge of everything",
     recycle,
     {{"F0", "100 mol/s"}, {"zA", 0.98}, {"X", 0.25}, {"f", 1.0}},
     "Reactor with recycle and purge: the purge fraction f must be a fraction between 0 and 1."},
    // Binary separator
    {"no feed",
     separator,
     {{"F", "0 mol/s"}, {"zF", 0.4}, {"xD", 0.3}, {"xB", 0.05}},
     "Two-product separator balance (binary distillation column): the feed flow F must be a positive number."},
    {"feed composition above one",
     separator,
     {{"F", "100 mol/s"}, {"zF", 1.2}, {"xD", 1.2}, {"xB", 0.05}},
     "Two-product separator balance (binary distillation column): zF must be a fraction between 0 and 1."},
    {"distillate composition above one",
     separator,
     {{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 1.2}, {"xB", -0.1}},
     "Two-product separator balance (binary distillation column): xD must be a fraction between 0 and 1."},
    {"negative bottoms composition",
     separator,
     {{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 0.95}, {"xB", -0.1}},
     "Two-product separator balance (binary distillation column): xB must be a fraction between 0 and 1."},
    {"distillate leaner than the feed",
     separator,
     {{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 0.3}, {"xB", 0.05}},
     "Two-product separator balance (binary distillation column): the compositions must satisfy xB < zF < xD "
     "(light component enriched in the distillate)."},
    {"distillate as rich as the feed",
     separator,
     {{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 0.4}, {"xB", 0.05}},
     "Two-product separator balance (binary distillation column): the compositions must satisfy xB < zF < xD "
     "(light component enriched in the distillate)."},
    {"bottoms as rich as the feed",
     separator,
     {{"F", "100 mol/s"}, {"zF", 0.4}, {"xD", 0.95}, {"xB", 0.4}},
     "Two-product separator balance (binary distillation column): the compositions must satisfy xB < zF < xD "
     "(light component enriched in the distillate)."},
    // Blending, in the order of the checks
    {"a single feed row",
     blending,
     {{"W", "[[0.5, 0.5]]"}, {"p", "0.5, 0.5"}, {"P", "0 kg/s"}},
     "Blending: feed flows that make a product of given composition: give as many feed streams as components "
     "(2 to 6): W is n x n and p has n entries."},
    {"three feeds for two components",
     blending,
     {{"W", "0.9 0.1; 0.2 0.8; 0.5 0.5"}, {"p", "0.5, 0.5"}, {"P", "100 kg/s"}},
     "Blending: feed flows that make a product of given composition: give as many feed streams as components "
     "(2 to 6): W is n x n and p has n entries."},
    {"product with another number of components",
     blending,
     {{"W", "1.33 0.1; 0.2 0.8"}, {"p", "0.5, 0.3, 0.2"}, {"P", "100 kg/s"}},
     "Blending: feed flows that make a product of given composition: give as many feed streams as components "
     "(2 to 6): W is n x n and p has n entries."},
    {"feed fraction above one",
     blending,
     {{"W", "1.33 0.1; 0.2 0.8"}, {"p", "0.79, 0.5"}, {"P", "0 kg/s"}},
     "Blending: feed flows that make a product of given composition: feed stream 1: every fraction must lie between "
     "0 and 1."},
    {"second feed does not sum to one",
     blending,
     {{"W", "0.9 0.1; 0.2 0.7"}, {"p", "0.79, 0.5"}, {"P", "0 kg/s"}},
     "Blending: feed flows that make a product of given composition: feed stream 2: the fractions must sum to 1."},
    {"product does not sum to one",
     blending,
     {{"W", "0.9 0.1; 0.2 0.8"}, {"p", "0.79, 0.5"}, {"P", "0 kg/s"}},
     "Blending: feed flows that make a product of given composition: product composition p: the fractions must sum "
     "to 1."},
    {"negative product fraction",
     blending,
     {{"W", "0.9 0.1; 0.2 0.8"}, {"p", "1.2, -0.2"}, {"P", "100 kg/s"}},
     "Blending: feed flows that make a product of given composition: product composition p: every fraction must lie "
     "between 0 and 1."},
    {"no product flow",
     blending,
     {{"W", "0.9 0.1; 0.2 0.8"}, {"p", "0.5, 0.5"}, {"P", "0 kg/s"}},
     "Blending: feed flows that make a product of given composition: the product flow P must be a positive number."},
    {"two feeds of one composition",
     blending,
     {{"W", "0.9 0.1; 0.9 0.1"}, {"p", "0.9, 0.1"}, {"P", "100 kg/s"}},
     "Blending: feed flows that make a product of given composition: the balance equations are singular: they do not "
     "determine every unknown."},
    {"product beyond the reach of the feeds",
     blending,
     {{"W", "0.9 0.1; 0.2 0.8"}, {"p", "0.95, 0.05"}, {"P", "100 kg/s"}},
     "Blending: feed flows that make a product of given composition: this product cannot be made from these feeds (a "
     "feed flow would be negative)."},
    // Mass to mole fractions
    {"more molar masses than fractions",
     mole,
     {{"w", "0.5, 0.5"}, {"MW", "32.042, 18.015, 44.0"}},
     "Mass fractions to mole fractions and mean molar mass: give one molar mass per mass fraction (2 to 20 "
     "components)."},
    {"fractions out of range before their sum",
     mole,
     {{"w", "1.2, -0.2"}, {"MW", "0, 18.015"}},
     "Mass fractions to mole fractions and mean molar mass: w: every fraction must lie between 0 and 1."},
    {"fractions that do not sum to one",
     mole,
     {{"w", "0.79, 0.5"}, {"MW", "0, 18.015"}},
     "Mass fractions to mole fractions and mean molar mass: w: the fractions must sum to 1."},
    {"zero molar mass",
     mole,
     {{"w", "0.5, 0.5"}, {"MW", "0, 18.015"}},
     "Mass fractions to mole fractions and mean molar mass: the molar masses must be a positive number."},
    // Combustion, in the order of the checks
    {"lower-case formula",
     combustion,
     {{"fuel", "ch4"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: write the fuel as a molecular formula "
     "such as CH4, C3H8 or C2H5OH."},
    {"blank inside the formula",
     combustion,
     {{"fuel", "C H4"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: write the fuel as a molecular formula "
     "such as CH4, C3H8 or C2H5OH."},
    {"a charge sign",
     combustion,
     {{"fuel", "CH4+"}, {"excess_air", 9.0}},
     "Combustion with excess air: air requirement and flue-gas composition: write the fuel as a molecular formula "
     "such as CH4, C3H8 or C2H5OH."},
    {"chlorine",
     combustion,
     {{"fuel", "CH4Cl"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: element Cl is not supported (fuels of C, "
     "H, O, N and S only)."},
    {"cobalt is one symbol",
     combustion,
     {{"fuel", "Co"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: element Co is not supported (fuels of C, "
     "H, O, N and S only)."},
    {"oxygen alone",
     combustion,
     {{"fuel", "O2"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: the fuel must contain C, H or S."},
    {"nitrogen alone",
     combustion,
     {{"fuel", "N2"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: the fuel must contain C, H or S."},
    {"a count of zero adds nothing",
     combustion,
     {{"fuel", "C0O2"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: the fuel must contain C, H or S."},
    {"excess air below zero",
     combustion,
     {{"fuel", "CH4"}, {"excess_air", -0.01}},
     "Combustion with excess air: air requirement and flue-gas composition: the excess air must be between 0 and "
     "500 %."},
    {"excess air given as a percentage number",
     combustion,
     {{"fuel", "CH4"}, {"excess_air", 20.0}},
     "Combustion with excess air: air requirement and flue-gas composition: the excess air must be between 0 and "
     "500 %."},
    {"excess air above five before a burnt fuel",
     combustion,
     {{"fuel", "CO2"}, {"excess_air", 5.01}},
     "Combustion with excess air: air requirement and flue-gas composition: the excess air must be between 0 and "
     "500 %."},
    {"carbon dioxide",
     combustion,
     {{"fuel", "CO2"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: this formula needs no oxygen to burn."},
    {"hydrogen peroxide",
     combustion,
     {{"fuel", "H2O2"}, {"excess_air", 0.2}},
     "Combustion with excess air: air requirement and flue-gas composition: this formula needs no oxygen to burn."},
};

// The rows pair a faulty request with the complete message of the answer. That message is the
// capability's name, a colon, the text given by the body and a full stop; the DirectCall tests see
// only the body's text, without the name and the full stop.
class Refusal : public testing::TestWithParam<RefusalCase> {};

// Rows with more than one fault pin the order of the checks. CO2 with 5.01 excess air reports the
// air limit, so that limit is tested before the oxygen demand. A feed fraction of 1.33 together
// with a product that sums to 1.29 reports the feed. Reordering checks in a body changes which
// message such a row gets, even though the request is refused either way.
TEST_P(Refusal, IsAnInvalidInputWithTheDocumentedMessage) {
    const RefusalCase& c = GetParam();
    // Several rows lie exactly on a limit. The tank with 0.001 m^3/s in and 0.002 out holds 1 -
    // 0.001 * 1000 = 0 m^3 at time t and counts as empty. CO2 needs 1 - 2/2 = 0 mol of O2 and is
    // refused as not burnable. Asking for 0.95 from feeds of 0.9 and 0.2 would need F1 = 107.14
    // and F2 = -7.14 kg/s, well beyond the round-off that is reported as zero.
    expect_refused(solve(c.key, c.inputs), c.message);
}

INSTANTIATE_TEST_SUITE_P(MaterialBalances, Refusal, testing::ValuesIn(refusal_cases),
                         param_names::label<&RefusalCase::name>);

// ---------------------------------------------------------------------------
// Internal errors: the runtime's work budget running out

using WorkLimit = capability_test::WorkLimit;

// TEST_F is needed here because the helper called below belongs to the fixture. A plain TEST could
// not reach it.
TEST_F(WorkLimit, ExhaustedInEitherRunIsAnInternalError) {
    // The requests are the worked examples, which are known to solve. An error seen here therefore
    // comes from the exhausted budget and not from the inputs.
    const Request cases[] = {
        {mixing, mixing_example},         {variable, variable_example}, {recycle, recycle_example},
        {separator, separator_example},   {blending, blending_example}, {mole, mole_example},
        {combustion, combustion_example},
    };
    // The request is handed over as a lambda, so the fixture's helper decides when the solve runs
    // and under which limit. The helper returns an answer, and its values must be empty: numbers
    // whose self-check did not finish must not reach the user.
    for (const Request& c : cases) {
        SCOPED_TRACE(c.key);
        // The answer whose self-check ran out carries no values.
        EXPECT_TRUE(expect_either_run_can_run_out([&] { return solve(c.key, c.inputs); }).values.empty());
    }
}

// ---------------------------------------------------------------------------
// Bodies called directly, with values no engine request produces

TEST(LinearSolver, SolvesWithPartialPivoting) {
    // x holds the expected unknowns in column order. They are compared exactly and not within a
    // tolerance, so a new system should be one whose elimination gives the listed doubles without
    // rounding trouble.
    struct Case {
        const char* name;
        py::Value A;
        py::Value b;
        std::vector<double> x;
    };
    // The first system needs its rows exchanged: the pivot is 4, elimination leaves -0.5 x2 =
    // -0.5, and back substitution gives (7 - 3)/4 = 1. The smallness test is relative to the size
    // of the matrix, which is why a matrix of 1e-20 entries is solved. In the matrix with entries
    // 1 and 2e-12 the small pivot still passes, giving 1/2e-12 = 5e11. An empty system has an
    // empty solution and is not an error.
    const Case cases[] = {
        {"rows exchanged for the larger pivot", rows({{2, 1}, {4, 3}}), floats({3, 7}), {1.0, 1.0}},
        {"zero in the first pivot position", rows({{0, 1}, {1, 0}}), floats({2, 3}), {3.0, 2.0}},
        {"equal magnitudes keep the first row", rows({{1, 1}, {-1, 1}}), floats({2, 0}), {1.0, 1.0}},
        {"three unknowns", rows({{2, 1, 1}, {4, -6, 0}, {-2, 7, 2}}), floats({5, -2, 9}), {1.0, 1.0, 2.0}},
        {"tiny but well-conditioned", rows({{1e-20, 0}, {0, 1e-20}}), floats({1e-20, 2e-20}), {1.0, 2.0}},
        {"pivot just above the threshold", rows({{1, 0}, {0, 2e-12}}), floats({1, 1}), {1.0, 5e11}},
        {"no equations", py::new_list({}), py::new_list({}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The matrix is recorded as text because a text cannot change along with the list.
        // Comparing it after the call shows any write the solver made into its argument, such as a
        // row exchange.
        const std::string A_before = py::repr_text(c.A);
        py::PyResult x = procedures::solve_linear_system(c.A, c.b);
        // The value may be read only when the call succeeded, hence ASSERT and not EXPECT. An
        // ASSERT leaves the whole test function, so the systems after a failing one are not tried.
        ASSERT_TRUE(x.has_value()) << refusal_of(x);
        ASSERT_TRUE(x->is(py::Kind::List));
        // The sizes must agree before the loop below, which indexes both the result and the
        // expected values by the same i.
        ASSERT_EQ(x->items().size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            // The kind is checked first because as_float is meant for a Float, and a whole-number
            // solution such as 1.0 must still come back as a Float.
            ASSERT_TRUE(x->items()[i].is(py::Kind::Float));
            EXPECT_EQ(x->items()[i].as_float(), c.x[i]);
        }
        EXPECT_EQ(py::repr_text(c.A), A_before) << "the solver works on its own copy";
    }
}

TEST(LinearSolver, RefusesSingularAndNearlySingularSystems) {
    // This is the bare text of the solver. The blending refusal for two feeds of one composition
    // shows the same words behind the capability's name and before a full stop, so a change of
    // wording has to be made in both places.
    const char* singular = "the balance equations are singular: they do not determine every unknown";
    struct Case {
        const char* name;
        py::Value A;
        py::Value b;
    };
    // In the first system the pivot is 2, and elimination leaves 2 - 0.5 * 4 = 0 in the second
    // row. The last two rows fix the limit from below: with a largest entry of 1, a pivot of 1e-13
    // is refused and so is one of exactly 1e-12. Together with the 2e-12 system that is solved
    // above, they show that the comparison includes equality.
    const Case cases[] = {
        {"dependent rows", rows({{1, 2}, {2, 4}}), floats({3, 6})},
        {"a single zero", rows({{0}}), floats({1})},
        {"pivot below the relative threshold", rows({{1, 0}, {0, 1e-13}}), floats({1, 1})},
        {"pivot equal to the threshold", rows({{1, 0}, {0, 1e-12}}), floats({1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(procedures::solve_linear_system(c.A, c.b)), singular);
    }
}

TEST(LinearSolver, ErrorsOfTheEntriesPassThrough) {
    // The text "a" stands in the first column, where the solver needs a number for its first
    // pivot. The Type error must come back with its own kind and must not be turned into the
    // singular-system refusal.
    py::Value A = py::list({py::list({py::str("a"), py::real(1)}), py::list({py::real(1), py::real(2)})});
    py::PyResult x = procedures::solve_linear_system(A, floats({1, 2}));
    // The result has to hold an error before error() is read on the next line, so a success ends
    // the test here.
    ASSERT_FALSE(x.has_value());
    EXPECT_EQ(x.error().kind, py::ErrorKind::Type);
}

TEST(DirectCall, RefusalsThatNoRequestReaches) {
    // NaN and infinity are passed straight to the bodies. The expected text is the one about
    // finite numbers and not the one about the range, which shows that a non-finite value is
    // recognised before it is compared with the limits.
    const py::Value nan = py::real(std::numeric_limits<double>::quiet_NaN());
    const py::Value inf = py::real(std::numeric_limits<double>::infinity());
    struct Case {
        const char* name;
        py::PyResult result;
        const char* message;
    };
    // The bodies run while this array is being built, before the loop starts, and the loop only
    // compares what they returned. The rows also fix some orders: an empty formula is reported
    // even when the excess air is NaN, and a formula of blanks is stripped first and then counts
    // as empty. A Bool is refused as a feed flow, although true would otherwise count as 1.
    const Case cases[] = {
        {"a non-finite conversion", procedures::recycle_purge(py::real(100), py::real(0.98), nan, py::real(0.1)),
         "every input must be a finite number"},
        {"a non-finite purge after zA and X have passed",
         procedures::recycle_purge(py::real(100), py::real(0.98), py::real(0.25), inf),
         "every input must be a finite number"},
        {"a Bool is not a feed flow",
         procedures::recycle_purge(py::boolean(true), py::real(0.98), py::real(0.25), py::real(0.1)),
         "the fresh feed F0 must be a positive number"},
        {"a non-finite bottoms composition",
         procedures::binary_separator_balance(py::real(100), py::real(0.4), py::real(0.95), nan),
         "every input must be a finite number"},
        {"one component", procedures::mass_to_mole_fractions(floats({2.0}), floats({1.0})),
         "give one molar mass per mass fraction (2 to 20 components)"},
        {"a non-finite excess air", procedures::combustion_flue_gas(py::str("CH4"), nan),
         "every input must be a finite number"},
        {"the formula is read before the excess air", procedures::combustion_flue_gas(py::str(""), nan),
         "write the fuel as a molecular formula such as CH4, C3H8 or C2H5OH"},
        {"an empty formula", procedures::combustion_flue_gas(py::str("   "), py::real(0.2)),
         "write the fuel as a molecular formula such as CH4, C3H8 or C2H5OH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(c.result), c.message);
    }
}

TEST(DirectCall, MinusZeroExcessAirGivesPositiveZeros) {
    // Minus zero passes the check that excess air is at least 0, since -0.0 equals 0.0. Multiplied
    // by the 2 mol of theoretical O2 it would give -0.0 for the leftover oxygen.
    py::PyResult result = procedures::combustion_flue_gas(py::str("CH4"), py::real(-0.0));
    ASSERT_TRUE(result.has_value()) << refusal_of(result);
    // These are the two outputs proportional to the excess air, so they are the ones that could
    // inherit its sign.
    for (const char* key : {"n_O2", "y_O2_dry"}) {
        py::PyResult value = py::get_item(*result, py::str(key));
        ASSERT_TRUE(value.has_value());
        ASSERT_TRUE(value->is(py::Kind::Float));
        EXPECT_EQ(value->as_float(), 0.0);
        // The comparison above cannot see the sign, because -0.0 == 0.0 holds. Only signbit tells
        // the two zeros apart.
        EXPECT_FALSE(std::signbit(value->as_float())) << key;
    }
}

TEST(DirectCall, OutputsComeInTheDocumentedOrder) {
    struct Case {
        py::PyResult result;
        const char* keys;
    };
    // The mixing tank, for which the tables above list the single output C, has no row. The
    // expected strings are the printed form of a list of keys, with single quotes and a comma and
    // blank between entries.
    const Case cases[] = {
        {procedures::variable_volume_tank(py::real(1), py::real(0.002), py::real(0.001), py::real(1000), py::real(0),
                                          py::real(1000)),
         "['V', 'C']"},
        {procedures::recycle_purge(py::real(100), py::real(0.98), py::real(0.25), py::real(0.1)),
         "['R', 'P', 'reactor_feed', 'X_overall', 'product', 'y_inert']"},
        {procedures::binary_separator_balance(py::real(100), py::real(0.4), py::real(0.95), py::real(0.05)),
         "['D', 'B', 'recovery_D', 'recovery_B']"},
        {procedures::blending_flows(rows({{0.9, 0.1}, {0.2, 0.8}}), floats({0.5, 0.5}), py::real(100)), "['F1', 'F']"},
        {procedures::mass_to_mole_fractions(floats({0.5, 0.5}), floats({32.042, 18.015})), "['z', 'MW_mean']"},
        {procedures::combustion_flue_gas(py::str("CH4"), py::real(0.2)),
         "['O2_theoretical', 'air', 'n_CO2', 'n_H2O', 'n_SO2', 'n_O2', 'n_N2', 'y_CO2_dry', 'y_O2_dry', 'y_H2O_wet', "
         "'AFR_mass']"},
    };
    // Collecting the keys in the order of entries() and printing them as one list checks the
    // names, their number and their order in a single comparison. An added output fails here even
    // if the solved cases do not mention it.
    for (const Case& c : cases) {
        ASSERT_TRUE(c.result.has_value()) << refusal_of(c.result);
        std::vector<py::Value> keys;
        for (const auto& [key, value] : c.result->entries()) keys.push_back(key);
        EXPECT_EQ(py::repr_text(py::new_list(std::move(keys))), c.keys);
    }
}

TEST(CombustionTables, AreBuiltOncePerThreadAndSharedWithinIt) {
    py::PyResult first = procedures::element_masses();
    py::PyResult second = procedures::element_masses();
    ASSERT_TRUE(first.has_value() && second.has_value());
    // same_object compares identity and not content, so a second table with equal entries would
    // fail. That is what proves the table is kept and not rebuilt on every call.
    EXPECT_TRUE(first->same_object(*second));
    // The printed text pins both the masses and the order of the elements. The AFR_mass values in
    // the solved cases depend on these numbers, so changing a mass moves them as well.
    EXPECT_EQ(py::repr_text(*first), "{'C': 12.0107, 'H': 1.00794, 'O': 15.9994, 'N': 14.0067, 'S': 32.065}");
    // The mean follows from the table with 21 % O2 and 79 % N2: 0.21 * 2 * 15.9994 + 0.79 * 2 *
    // 14.0067 = 28.850334 g/mol. The comparison is exact, so even a change in the order of the
    // arithmetic may show here.
    EXPECT_EQ(procedures::air_molar_mass()->as_float(), 28.850334);

    // Both variables live outside the thread, which writes them through references. The join at
    // the end of the statement is what makes it valid to read other_text afterwards.
    py::Value other_thread_table;
    std::string other_text;
    std::thread([&] {
        py::PyResult table = procedures::element_masses();
        other_text = py::repr_text(*table);
        other_thread_table = *table; // compared by address only, never used here
        // The table of the main thread is still held by first while this runs, so the two
        // addresses cannot be equal merely because one object took over the memory of the other.
        EXPECT_FALSE(other_thread_table.same_object(*first));
        // The reference is dropped on the thread that built the table. Without this line the
        // variable would still hold that table after the thread has ended, and the main thread
        // would release it.
        other_thread_table = py::none();
    }).join();
    // The two tables are separate objects but must have the same content, so a capability gives
    // the same result on whichever thread it runs.
    EXPECT_EQ(other_text, py::repr_text(*first));
}

// ---------------------------------------------------------------------------
// The stored documents

TEST(Documents, HoldTheSevenCapabilitiesWithTheirForms) {
    const pack::Package& package = lib::model();
    struct Case {
        const char* key;
        const char* name;
        std::size_t questions;
    };
    // The names are the same texts that open the refusal messages above, so renaming a capability
    // in the stored documents changes those expected messages too. The last column is the exact
    // number of stored questions, so adding a question to the documents needs a new count here.
    const Case cases[] = {
        {mixing, "Unsteady well-mixed tank (concentration change)", 5},
        {variable, "Filling or draining well-mixed tank (variable volume)", 5},
        {recycle, "Reactor with recycle and purge", 5},
        {separator, "Two-product separator balance (binary distillation column)", 7},
        {blending, "Blending: feed flows that make a product of given composition", 6},
        {mole, "Mass fractions to mole fractions and mean molar mass", 4},
        {combustion, "Combustion with excess air: air requirement and flue-gas composition", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The pointer is set inside the loop and refers to an element of the package's own list,
        // so nothing is copied. It stays null when the key is absent, and the assertion after the
        // loop stops the test before it is used.
        const pack::Procedure* procedure = nullptr;
        for (const pack::Procedure& p : package.procedures)
            if (p.key == c.key) procedure = &p;
        ASSERT_NE(procedure, nullptr);
        EXPECT_EQ(procedure->name, c.name);
        EXPECT_TRUE(procedure->native);
        // Its documented forms that must be SOLVED are solved.
        std::size_t forms = 0;
        // This count is exact, while the count of forms after the loop is only a lower bound,
        // because forms without a key of their own are left out there.
        EXPECT_EQ(procedure->questions.size(), c.questions);
        // The forms of all capabilities lie in one list, so it is scanned once for each case and
        // filtered by key.
        for (const json::Value& form : package.forms) {
            // find returns null for a form that has no "key", and such a form is skipped here. The
            // null test has to come before as_string in the condition below, which relies on the
            // short circuit of ||.
            const json::Value* key = form.find("key");
            if (key == nullptr || key->as_string() != c.key) continue;
            ++forms;
            // A fresh list is built for every form, and the symbols are added in the order the
            // document holds them.
            engine::InputPairs pairs;
            for (const auto& [symbol, value] : form["inputs"].members())
                pairs.emplace_back(symbol, engine::input_value_from_json(value));
            // The stored inputs are sent through the same engine entry as a user's request. Only
            // the outcome is checked, not the numbers, and the question text in the failure
            // message tells which form broke.
            engine::Answer answer = engine::solve(package, c.key, pairs, std::nullopt);
            EXPECT_EQ(answer.outcome, engine::Outcome::solved) << form["q"].as_string() << ": " << answer.message;
        }
        // Without this bound the loop would pass even if no form matched the key, since it would
        // then check nothing.
        EXPECT_GE(forms, 2u);
    }
    // The search is for exact compact JSON: no blank after the colon, and "name" as the first
    // member of the entry. Writing the catalogue with other spacing or another member order fails
    // this line even when its data is unchanged.
    EXPECT_NE(lib::catalogue_document.find("\"chemeng_combustion_flue_gas\":{\"name\""), std::string_view::npos);
}

} // namespace

// ---------------------------------------------------------------------------
// Combustion: formulas too long for the formula pattern and atom counts
// beyond exact doubles are the user's input, refused with a message.

TEST(CombustionLimits, LongFormulasAndHugeCountsAreRefused) {
    // The engine puts the capability's name and a colon before the body's text and a full stop
    // after it. The expected messages are assembled in the same way because whole answer messages
    // are compared.
    const std::string prefix = "Combustion with excess air: air requirement and flue-gas composition: ";
    const std::string too_long = prefix + "the fuel formula is too long (at most 200 characters).";
    const std::string too_many = prefix + "the atom count is too large.";
    // Appending three characters at a time stops at 500001, far beyond the limit of 200, so this
    // formula has to be refused for its length alone.
    std::string repeated;
    while (repeated.size() < 500000) repeated += "CH4";
    // An empty message means that the request must be solved, so the same table holds the accepted
    // and the refused side of each limit.
    struct Case {
        std::string fuel;
        std::optional<std::string> message; // none: solved
    };
    // "C" with 199 H is 200 characters and is solved; one more H is too long. The count limit is
    // 2^53 = 9007199254740992, the end of the range in which a double holds every integer. The
    // formula with that count and a second C sums to 2^53 + 1, which a double would round back to
    // 2^53, so the sum has to be checked exactly. A C with 199 nines is within the length limit
    // and fails on its count.
    const Case cases[] = {
        {"C" + std::string(199, 'H'), std::nullopt},
        {"C" + std::string(200, 'H'), too_long},
        {"  C" + std::string(199, 'H') + "  ", std::nullopt}, // the blanks are stripped first
        {repeated, too_long},
        {"C" + std::string(199, '9'), too_many},
        {"C9007199254740992", std::nullopt},
        {"C9007199254740993", too_many},
        {"C9007199254740992C", too_many},
        {"CH" + std::string(40, '0') + "4", std::nullopt}, // leading zeros are no size
    };
    for (const Case& c : cases) {
        // Only the first 60 characters go into the trace, since one of the formulas has 500001 of
        // them and would flood the test output.
        SCOPED_TRACE(c.fuel.substr(0, 60));
        engine::InputPairs inputs;
        // The fuel is passed as a Str value directly, so the blanks around one of the formulas
        // reach the engine unchanged.
        inputs.emplace_back("fuel", InputValue(InputValue::Str{c.fuel}));
        inputs.emplace_back("excess_air", InputValue(InputValue::Float{0.2}));
        const engine::Answer answer = engine::solve(lib::model(), combustion, inputs, std::nullopt);
        // Both refusals must be invalid_input and not an internal error: a formula that is too
        // long or a count that is too large is something the user can correct.
        if (c.message) {
            EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << describe(answer);
            EXPECT_EQ(answer.message, *c.message);
        } else {
            EXPECT_EQ(answer.outcome, engine::Outcome::solved) << describe(answer);
        }
    }
}
