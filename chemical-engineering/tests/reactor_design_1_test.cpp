// The plug-flow, recycle, reversible, series-reaction and residence-time
// capabilities end to end: engine requests on the model's stored package
// (unit conversion, the dispatcher, both runs of the body), a table of cases
// computed independently in CPython and compared to the last bit, and, for
// what no request can reach, the bodies called directly.
#include "olv/model/procedures/reactor_design_1.hpp"

#include "capability_request.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/engine/py/bridge.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using capability_test::DocumentedCapability;
using capability_test::ExactCase;
using capability_test::expect_documented;
using capability_test::expect_exact_outputs;
using capability_test::expect_outputs;
using capability_test::expect_primary;
using capability_test::expect_refused;
using capability_test::floats;
using capability_test::In;
using capability_test::PrimaryCase;
using capability_test::read_exact_case;
using capability_test::RefusalCase;
using capability_test::Request;
using capability_test::solve;
using capability_test::SolvedCase;
using coerce::Arg;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const char* const pfr1 = "chemeng_pfr_volume_first_order";
const char* const pfr2 = "chemeng_pfr_volume_second_order";
const char* const pfr_x2 = "chemeng_pfr_conversion_second_order";
const char* const gas1 = "chemeng_pfr_gas_volume_first_order";
const char* const gas2 = "chemeng_pfr_gas_volume_second_order";
const char* const series = "chemeng_series_reaction_maximum";
const char* const rtd = "chemeng_rtd_moments";
const char* const recycle = "chemeng_recycle_reactor_first_order";
const char* const reversible = "chemeng_reversible_first_order_batch";

const std::vector<In> pfr1_example = {{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", 0.9}};
const std::vector<In> pfr2_example = {{"v0", "0.01 m^3/s"},
                                      {"k", "1e-05 m^3/(mol*s)"},
                                      {"CA0", "1000 mol/m^3"},
                                      {"X", 0.8}};
const std::vector<In> pfr_x2_example = {{"v0", "0.01 m^3/s"},
                                        {"V", "2 m^3"},
                                        {"k", "1e-05 m^3/(mol*s)"},
                                        {"CA0", "1000 mol/m^3"}};
const std::vector<In> gas1_example = {{"FA0", "10 mol/s"},
                                      {"CA0", "40 mol/m^3"},
                                      {"k", "0.05 1/s"},
                                      {"eps", 1.0},
                                      {"X", 0.8}};
const std::vector<In> gas2_example = {{"FA0", "10 mol/s"},
                                      {"CA0", "40 mol/m^3"},
                                      {"k", "0.001 m^3/(mol*s)"},
                                      {"eps", 1.0},
                                      {"X", 0.8}};
const std::vector<In> series_example = {{"k1", "0.002 1/s"}, {"k2", "0.001 1/s"}, {"CA0", "1000 mol/m^3"}};
const std::vector<In> rtd_example = {{"t", "[0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 12.0, 14.0]"},
                                     {"C", "[0.0, 1.0, 5.0, 8.0, 10.0, 8.0, 6.0, 4.0, 3.0, 2.2, 1.5, 0.6, 0.0]"},
                                     {"t_unit", "min"}};
const std::vector<In> recycle_example = {{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}, {"R", 2.0}};
const std::vector<In> reversible_example = {{"k1", "0.002 1/s"},
                                            {"k2", "0.001 1/s"},
                                            {"CA0", "1000 mol/m^3"},
                                            {"CB0", "0 mol/m^3"},
                                            {"t", "300 s"}};

// ---------------------------------------------------------------------------
// Solved requests with the documented values

const SolvedCase solved_cases[] = {
    // Liquid-phase plug flow
    {"first order worked example", pfr1, pfr1_example, {{"V", 23.0258509299}}},
    {"first order second example",
     pfr1,
     {{"v0", "0.002 m^3/s"}, {"k", "0.05 1/s"}, {"X", 0.5}},
     {{"V", 0.0277258872224}}},
    {"first order in L/min and 1/min",
     pfr1,
     {{"v0", "600 L/min"}, {"k", "0.06 1/min"}, {"X", 0.9}},
     {{"V", 23.0258509299}}},
    {"first order without conversion", pfr1, {{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", 0.0}}, {{"V", 0.0}}},
    {"first order close to full conversion",
     pfr1,
     {{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", 0.999999}},
     {{"V", 138.155105579}}},
    {"second order worked example rounds 4.000000000000001", pfr2, pfr2_example, {{"V", 4.0}}},
    {"second order second example",
     pfr2,
     {{"v0", "0.001 m^3/s"}, {"k", "1e-06 m^3/(mol*s)"}, {"CA0", "500 mol/m^3"}, {"X", 0.5}},
     {{"V", 2.0}}},
    {"second order without conversion",
     pfr2,
     {{"v0", "0.01 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 0.0}},
     {{"V", 0.0}}},
    {"second order conversion worked example", pfr_x2, pfr_x2_example, {{"X", 0.666666666667}, {"CA", 333.333333333}}},
    {"second order conversion second example",
     pfr_x2,
     {{"v0", "0.001 m^3/s"}, {"V", "1 m^3"}, {"k", "1e-06 m^3/(mol*s)"}, {"CA0", "500 mol/m^3"}},
     {{"X", 0.333333333333}, {"CA", 333.333333333}}},
    // Gas-phase plug flow
    {"gas first order worked example", gas1, gas1_example, {{"V", 12.0943791243}}},
    {"gas first order with contraction",
     gas1,
     {{"FA0", "2 mol/s"}, {"CA0", "20 mol/m^3"}, {"k", "0.01 1/s"}, {"eps", -0.5}, {"X", 0.6}},
     {{"V", 7.58145365937}}},
    {"gas first order without volume change equals the liquid",
     gas1,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.05 1/s"}, {"eps", 0.0}, {"X", 0.8}},
     {{"V", 8.04718956217}}},
    {"liquid first order with v0 = FA0/CA0",
     pfr1,
     {{"v0", "0.25 m^3/s"}, {"k", "0.05 1/s"}, {"X", 0.8}},
     {{"V", 8.04718956217}}},
    {"gas first order at the largest eps",
     gas1,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.05 1/s"}, {"eps", 10.0}, {"X", 0.0}},
     {{"V", 0.0}}},
    {"gas second order worked example", gas2, gas2_example, {{"V", 64.7640521891}}},
    {"gas second order with contraction",
     gas2,
     {{"FA0", "2 mol/s"}, {"CA0", "20 mol/m^3"}, {"k", "0.0005 m^3/(mol*s)"}, {"eps", -0.5}, {"X", 0.6}},
     {{"V", 9.83145365937}}},
    {"gas second order without volume change",
     gas2,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.001 m^3/(mol*s)"}, {"eps", 0.0}, {"X", 0.8}},
     {{"V", 25.0}}},
    {"gas second order just above eps = -1",
     gas2,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.001 m^3/(mol*s)"}, {"eps", -0.999}, {"X", 0.0}},
     {{"V", 0.0}}},
    // Series reactions
    {"series worked example",
     series,
     series_example,
     {{"t_max", 693.14718056}, {"CB_max", 500.0}, {"CA", 250.0}, {"CC", 250.0}}},
    {"series second example",
     series,
     {{"k1", "0.01 1/s"}, {"k2", "0.05 1/s"}, {"CA0", "200 mol/m^3"}},
     {{"t_max", 40.2359478109}, {"CB_max", 26.7496121991}, {"CA", 133.748060995}, {"CC", 39.5023268057}}},
    {"series with equal rates",
     series,
     {{"k1", "0.003 1/s"}, {"k2", "0.003 1/s"}, {"CA0", "1000 mol/m^3"}},
     {{"t_max", 333.333333333}, {"CB_max", 367.879441171}, {"CA", 367.879441171}, {"CC", 264.241117657}}},
    {"series with the rates swapped",
     series,
     {{"k1", "0.001 1/s"}, {"k2", "0.002 1/s"}, {"CA0", "1000 mol/m^3"}},
     {{"t_max", 693.14718056}, {"CB_max", 250.0}, {"CA", 500.0}, {"CC", 250.0}}},
    {"series in 1/min",
     series,
     {{"k1", "0.12 1/min"}, {"k2", "0.06 1/min"}, {"CA0", "1 mol/L"}},
     {{"t_max", 693.14718056}, {"CB_max", 500.0}, {"CA", 250.0}, {"CC", 250.0}}},
    // Residence-time distribution
    {"rtd worked example in minutes",
     rtd,
     rtd_example,
     {{"t_mean", 307.640671273}, {"variance", 21424.3447229}, {"N_tanks", 4.41753453118}}},
    {"rtd second example in seconds",
     rtd,
     {{"t", "[0.0, 5.0, 10.0, 20.0, 30.0, 45.0, 60.0]"}, {"C", "[0.0, 4.0, 6.0, 5.0, 3.0, 1.0, 0.2]"}, {"t_unit", "s"}},
     {{"t_mean", 20.3550295858}, {"variance", 144.992297188}, {"N_tanks", 2.85758097135}}},
    {"rtd with zeros among the concentrations",
     rtd,
     {{"t", "[0, 1, 2, 3]"}, {"C", "[0, 2, 2, 0]"}, {"t_unit", "s"}},
     {{"t_mean", 1.5}, {"variance", 0.25}, {"N_tanks", 9.0}}},
    // Plug flow with recycle
    {"recycle worked example", recycle, recycle_example, {{"X", 0.739800310274}}},
    {"recycle ratio zero is a plain plug flow",
     recycle,
     {{"v0", "0.002 m^3/s"}, {"V", "0.1 m^3"}, {"k", "0.05 1/s"}, {"R", 0.0}},
     {{"X", 0.917915001376}}},
    {"recycle at the largest ratio nears a stirred tank",
     recycle,
     {{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}, {"R", 10000.0}},
     {{"X", 0.666688886667}}},
    // Reversible first-order batch
    {"reversible worked example",
     reversible,
     reversible_example,
     {{"CA", 604.37977316}, {"CB", 395.62022684}, {"X", 0.39562022684}, {"X_eq", 0.666666666667}}},
    {"reversible second example",
     reversible,
     {{"k1", "0.01 1/s"}, {"k2", "0.04 1/s"}, {"CA0", "500 mol/m^3"}, {"CB0", "100 mol/m^3"}, {"t", "30 s"}},
     {{"CA", 484.462603203}, {"CB", 115.537396797}, {"X", 0.0310747935941}, {"X_eq", 0.04}}},
    {"reversible running from B to A gives negative conversions",
     reversible,
     {{"k1", "0.01 1/s"}, {"k2", "0.01 1/s"}, {"CA0", "100 mol/m^3"}, {"CB0", "1000 mol/m^3"}, {"t", "30 s"}},
     {{"CA", 303.034763758}, {"CB", 796.965236242}, {"X", -2.03034763758}, {"X_eq", -4.5}}},
    {"reversible at equilibrium after a long time",
     reversible,
     {{"k1", "0.002 1/s"}, {"k2", "0.001 1/s"}, {"CA0", "1000 mol/m^3"}, {"CB0", "0 mol/m^3"}, {"t", "1e6 s"}},
     {{"CA", 333.333333333}, {"CB", 666.666666667}, {"X", 0.666666666667}, {"X_eq", 0.666666666667}}},
};

class SolvedRequest : public testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedRequest, AnswersWithTheDocumentedValues) {
    const SolvedCase& c = GetParam();
    expect_outputs(solve(c.key, c.inputs), c.outputs);
}

INSTANTIATE_TEST_SUITE_P(ReactorDesign, SolvedRequest, testing::ValuesIn(solved_cases),
                         param_names::label<&SolvedCase::name>);

TEST(SolvedRequest, PrimaryValueAndUnitFollowTheDeclaration) {
    const PrimaryCase cases[] = {
        {pfr1, pfr1_example, "V", 23.0258509299, "m^3"},          {pfr2, pfr2_example, "V", 4.0, "m^3"},
        {pfr_x2, pfr_x2_example, "X", 0.666666666667, ""},        {gas1, gas1_example, "V", 12.0943791243, "m^3"},
        {gas2, gas2_example, "V", 64.7640521891, "m^3"},          {series, series_example, "t_max", 693.14718056, "s"},
        {rtd, rtd_example, "t_mean", 307.640671273, "s"},         {recycle, recycle_example, "X", 0.739800310274, ""},
        {reversible, reversible_example, "X", 0.39562022684, ""},
    };
    for (const PrimaryCase& c : cases) expect_primary(c);
}

// The result Dicts keep their documented key order.
TEST(SolvedRequest, OutputsComeInTheDocumentedOrder) {
    struct Case {
        const char* key;
        std::vector<In> inputs;
        std::vector<std::string> symbols;
    };
    const Case cases[] = {
        {pfr_x2, pfr_x2_example, {"X", "CA"}},
        {series, series_example, {"t_max", "CB_max", "CA", "CC"}},
        {rtd, rtd_example, {"t_mean", "variance", "N_tanks"}},
        {reversible, reversible_example, {"CA", "CB", "X", "X_eq"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Answer answer = solve(c.key, c.inputs);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        EXPECT_EQ(capability_test::value_symbols(answer), c.symbols);
    }
}

// ---------------------------------------------------------------------------
// Cases computed in CPython with the same operations in the same order

std::vector<ExactCase> read_fixture() {
    std::vector<ExactCase> cases;
    for (const std::string& line : capability_test::data_lines("reactor_design_1_cases.txt"))
        cases.push_back(read_exact_case(line));
    return cases;
}

TEST(IndependentCases, AgreeToTheLastBitWithResidualZero) {
    const std::vector<ExactCase> cases = read_fixture();
    ASSERT_GE(cases.size(), 200u);
    std::size_t keys_seen = 0;
    std::string last_key;
    for (const ExactCase& c : cases) {
        if (c.key != last_key) ++keys_seen, last_key = c.key;
        expect_exact_outputs(c);
    }
    EXPECT_GT(keys_seen, 9u);
}

// ---------------------------------------------------------------------------
// Refusals through the engine, in the order the checks run

// The message of each case is the whole answer message.
#define PFR1 "PFR volume for a conversion (first order, liquid): "
#define PFR2 "PFR volume for a conversion (second order, liquid): "
#define PFRX2 "PFR conversion for a volume (second order, liquid): "
#define GAS1 "Gas-phase PFR volume with volume change (first order): "
#define GAS2 "Gas-phase PFR volume with volume change (second order): "
#define SERIES "Series reactions A -> B -> C: maximum of the intermediate (batch or PFR): "
#define RTD "Residence-time distribution: mean, variance and tanks-in-series number from tracer data: "
#define RECYCLE "Plug-flow reactor with recycle: conversion (first order): "
#define REVERSIBLE "Reversible first-order reaction A <-> B in a batch reactor: "

const char* const conversion_message = "the conversion X must be a fraction between 0 and 1.";
const char* const eps_message = "the volume-change factor eps must exceed -1.";

const RefusalCase refusal_cases[] = {
    // Liquid-phase plug flow
    {"no feed flow",
     pfr1,
     {{"v0", "0 m^3/s"}, {"k", "0.001 1/s"}, {"X", 0.9}},
     PFR1 "v0 and k must be a positive number."},
    {"negative rate constant",
     pfr1,
     {{"v0", "0.01 m^3/s"}, {"k", "-1 1/s"}, {"X", 0.9}},
     PFR1 "v0 and k must be a positive number."},
    {"full conversion",
     pfr1,
     {{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", 1.0}},
     PFR1 "the conversion X must be a "
          "fraction between 0 and 1."},
    {"conversion above one",
     pfr1,
     {{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", 1.5}},
     PFR1 "the conversion X must be a fraction between 0 and 1."},
    {"negative conversion",
     pfr1,
     {{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", -0.1}},
     PFR1 "the conversion X must be a fraction between 0 and 1."},
    {"second order positivity before the conversion",
     pfr2,
     {{"v0", "0 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 2.0}},
     PFR2 "v0, k and CA0 must be a positive number."},
    {"second order without feed concentration",
     pfr2,
     {{"v0", "0.01 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "0 mol/m^3"}, {"X", 0.8}},
     PFR2 "v0, k and CA0 must be a positive number."},
    {"second order full conversion",
     pfr2,
     {{"v0", "0.01 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 1.0}},
     PFR2 "the conversion X must be a fraction between 0 and 1."},
    {"second order conversion without volume",
     pfr_x2,
     {{"v0", "0.01 m^3/s"}, {"V", "0 m^3"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}},
     PFRX2 "v0, V, k and CA0 must be a positive number."},
    // Gas-phase plug flow
    {"gas positivity before eps",
     gas1,
     {{"FA0", "0 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.05 1/s"}, {"eps", -2.0}, {"X", 0.8}},
     GAS1 "FA0, CA0 and k must be a positive number."},
    {"gas conversion before eps",
     gas1,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.05 1/s"}, {"eps", -2.0}, {"X", 1.0}},
     GAS1 "the conversion X must be a fraction between 0 and 1."},
    {"gas eps of -1",
     gas1,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.05 1/s"}, {"eps", -1.0}, {"X", 0.8}},
     GAS1 "the volume-change factor eps must exceed -1."},
    {"gas eps below -1",
     gas1,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.05 1/s"}, {"eps", -2.0}, {"X", 0.8}},
     GAS1 "the volume-change factor eps must exceed -1."},
    {"gas eps above ten shares the message",
     gas1,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.05 1/s"}, {"eps", 10.5}, {"X", 0.8}},
     GAS1 "the volume-change factor eps must exceed -1."},
    {"gas second order without rate constant",
     gas2,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0 m^3/(mol*s)"}, {"eps", 1.0}, {"X", 0.8}},
     GAS2 "FA0, CA0 and k must be a positive number."},
    {"gas second order eps above ten",
     gas2,
     {{"FA0", "10 mol/s"}, {"CA0", "40 mol/m^3"}, {"k", "0.001 m^3/(mol*s)"}, {"eps", 10.000001}, {"X", 0.8}},
     GAS2 "the volume-change factor eps must exceed -1."},
    // Series reactions
    {"series without a first step",
     series,
     {{"k1", "0 1/s"}, {"k2", "0.001 1/s"}, {"CA0", "1000 mol/m^3"}},
     SERIES "k1, k2 and CA0 must be a positive number."},
    {"series with a negative feed",
     series,
     {{"k1", "0.002 1/s"}, {"k2", "0.001 1/s"}, {"CA0", "-1 mol/m^3"}},
     SERIES "k1, k2 and CA0 must be a positive number."},
    // Residence-time distribution
    {"rtd lists of unequal length",
     rtd,
     {{"t", "[0, 1, 2, 3]"}, {"C", "[0, 1, 0]"}, {"t_unit", "s"}},
     RTD "t and C need the same number of points (at least 3)."},
    {"rtd repeated time",
     rtd,
     {{"t", "[0, 1, 1, 2]"}, {"C", "[0, 1, 2, 0]"}, {"t_unit", "s"}},
     RTD "times must increase."},
    {"rtd decreasing time with all-zero tracer names the time",
     rtd,
     {{"t", "[0, 2, 1]"}, {"C", "[0, 0, 0]"}, {"t_unit", "min"}},
     RTD "times must increase."},
    {"rtd all-zero tracer",
     rtd,
     {{"t", "[0, 1, 2]"}, {"C", "[0, 0, 0]"}, {"t_unit", "s"}},
     RTD "tracer concentrations must be zero or positive, not all zero."},
    {"rtd negative tracer",
     rtd,
     {{"t", "[0, 1, 2]"}, {"C", "[0, 5, -1]"}, {"t_unit", "s"}},
     RTD "tracer concentrations must be zero or positive, not all zero."},
    {"rtd response without spread",
     rtd,
     {{"t", "[0, 1, 2]"}, {"C", "[0, 1, 0]"}, {"t_unit", "s"}},
     RTD "the tracer response has no spread."},
    // Plug flow with recycle
    {"recycle without volume before a bad ratio",
     recycle,
     {{"v0", "0.01 m^3/s"}, {"V", "0 m^3"}, {"k", "0.001 1/s"}, {"R", -1.0}},
     RECYCLE "v0, V and k must be a positive number."},
    {"recycle with a negative ratio",
     recycle,
     {{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}, {"R", -0.5}},
     RECYCLE "the recycle ratio R must be zero or positive."},
    {"recycle ratio above ten thousand",
     recycle,
     {{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}, {"R", 10000.5}},
     RECYCLE "the recycle ratio R must be zero or positive."},
    // Reversible first-order batch
    {"reversible irreversible reaction",
     reversible,
     {{"k1", "0.002 1/s"}, {"k2", "0 1/s"}, {"CA0", "1000 mol/m^3"}, {"CB0", "0 mol/m^3"}, {"t", "300 s"}},
     REVERSIBLE "k1 and k2 must be a positive number."},
    {"reversible without A",
     reversible,
     {{"k1", "0.002 1/s"}, {"k2", "0.001 1/s"}, {"CA0", "0 mol/m^3"}, {"CB0", "-1 mol/m^3"}, {"t", "300 s"}},
     REVERSIBLE "CA0 must be a positive number."},
    {"reversible negative time",
     reversible,
     {{"k1", "0.002 1/s"}, {"k2", "0.001 1/s"}, {"CA0", "1000 mol/m^3"}, {"CB0", "0 mol/m^3"}, {"t", "-1 s"}},
     REVERSIBLE "CB0 and t must be zero or positive."},
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, IsAnInvalidInputWithTheDocumentedMessage) {
    const RefusalCase& c = GetParam();
    expect_refused(solve(c.key, c.inputs), c.message);
}

INSTANTIATE_TEST_SUITE_P(ReactorDesign, Refusal, testing::ValuesIn(refusal_cases),
                         param_names::label<&RefusalCase::name>);

// ---------------------------------------------------------------------------
// Internal errors: the runtime's work budget running out

using WorkLimit = capability_test::WorkLimit;

TEST_F(WorkLimit, ExhaustedInEitherRunIsAnInternalError) {
    const Request cases[] = {
        {pfr1, pfr1_example}, {pfr2, pfr2_example},       {pfr_x2, pfr_x2_example},
        {gas1, gas1_example}, {gas2, gas2_example},       {series, series_example},
        {rtd, rtd_example},   {recycle, recycle_example}, {reversible, reversible_example},
    };
    for (const Request& c : cases) {
        SCOPED_TRACE(c.key);
        // The answer whose self-check ran out carries no values.
        EXPECT_TRUE(expect_either_run_can_run_out([&] { return solve(c.key, c.inputs); }).values.empty());
    }
}

// ---------------------------------------------------------------------------
// Arguments no form produces: non-finite numbers, extreme magnitudes

using Args = engine::ProcedureArgs;

Args numbers(std::initializer_list<std::pair<const char*, double>> entries) {
    Args args;
    for (const auto& [symbol, value] : entries) args.emplace(symbol, Arg(Arg::Number{value}));
    return args;
}

using capability_test::dispatch;

TEST(ExtremeArguments, NonFiniteInputsAreRefusedByTheirCheck) {
    struct Case {
        const char* key;
        Args args;
        const char* message;
    };
    const char* const finite = "every input must be a finite number";
    const Case cases[] = {
        {pfr1, numbers({{"v0", inf}, {"k", 0.001}, {"X", 0.9}}), "v0 and k must be a positive number"},
        {pfr1, numbers({{"v0", nan}, {"k", 0.001}, {"X", 0.9}}), "v0 and k must be a positive number"},
        {pfr1, numbers({{"v0", 0.01}, {"k", 0.001}, {"X", nan}}), finite},
        {pfr2, numbers({{"v0", 0.01}, {"k", 1e-5}, {"CA0", 1000}, {"X", -inf}}), finite},
        {gas1, numbers({{"FA0", 10}, {"CA0", 40}, {"k", 0.05}, {"eps", nan}, {"X", 0.8}}), finite},
        {gas2, numbers({{"FA0", 10}, {"CA0", 40}, {"k", 0.001}, {"eps", inf}, {"X", 0.8}}), finite},
        {series, numbers({{"k1", 0.002}, {"k2", inf}, {"CA0", 1000}}), "k1, k2 and CA0 must be a positive number"},
        {recycle, numbers({{"v0", 0.01}, {"V", 20}, {"k", 0.001}, {"R", inf}}), finite},
        {recycle, numbers({{"v0", 0.01}, {"V", 20}, {"k", 0.001}, {"R", nan}}), finite},
        {reversible, numbers({{"k1", 0.002}, {"k2", 0.001}, {"CA0", 1000}, {"CB0", 0}, {"t", inf}}),
         "CB0 and t must be zero or positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::ProcedureOutcome outcome = dispatch(c.key, c.args);
        ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::InvalidInput>());
        EXPECT_EQ(outcome.as<engine::ProcedureOutcome::InvalidInput>().message, c.message);
    }
    // A not-a-number tracer entry fails its comparison.
    Args nan_tracer{{"t", Arg(Arg::Vector{{0, 1, 2}})},
                    {"C", Arg(Arg::Vector{{0, nan, 1}})},
                    {"t_unit", Arg(Arg::Text{"s"})}};
    engine::ProcedureOutcome outcome = dispatch(rtd, nan_tracer);
    ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::InvalidInput>());
    EXPECT_EQ(outcome.as<engine::ProcedureOutcome::InvalidInput>().message,
              "tracer concentrations must be zero or positive, not all zero");
}

TEST(ExtremeArguments, UnderflowAndOverflowOfThePowerAreInternalErrors) {
    const Args cases[] = {
        // k CA0 underflows to 0.0 and the division fails.
        numbers({{"v0", 0.01}, {"k", 1e-200}, {"CA0", 1e-200}, {"X", 0.8}}),
    };
    for (const Args& args : cases) EXPECT_TRUE(dispatch(pfr2, args).is<engine::ProcedureOutcome::InternalError>());
    EXPECT_TRUE(dispatch(gas1, numbers({{"FA0", 10}, {"CA0", 1e-200}, {"k", 1e-200}, {"eps", 1}, {"X", 0.8}}))
                    .is<engine::ProcedureOutcome::InternalError>());
    // CA0 ** 2 underflows to 0.0, or overflows with an error.
    EXPECT_TRUE(dispatch(gas2, numbers({{"FA0", 10}, {"CA0", 1e-200}, {"k", 0.001}, {"eps", 1}, {"X", 0.8}}))
                    .is<engine::ProcedureOutcome::InternalError>());
    EXPECT_TRUE(dispatch(gas2, numbers({{"FA0", 10}, {"CA0", 1e155}, {"k", 0.001}, {"eps", 1}, {"X", 0.8}}))
                    .is<engine::ProcedureOutcome::InternalError>());
}

// A fast reaction in a large reactor: exp(k tau/(R + 1)) is beyond the double
// range, the conversion is not.
TEST(ExtremeArguments, FastRecycleReactionConvertsEverything) {
    for (const Args& args : {numbers({{"v0", 1}, {"V", 710}, {"k", 1}, {"R", 0}}),
                             numbers({{"v0", 0.01}, {"V", 20}, {"k", 1.1}, {"R", 2}}),
                             numbers({{"v0", 0.01}, {"V", 58}, {"k", 5.001}, {"R", 1}})}) {
        const engine::ProcedureOutcome outcome = dispatch(recycle, args);
        ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::Solved>());
        const auto& solved = outcome.as<engine::ProcedureOutcome::Solved>();
        ASSERT_EQ(solved.items.size(), 1u);
        EXPECT_EQ(solved.items[0].value.as_double(), 1.0);
        EXPECT_EQ(solved.residual, 0.0);
    }
}

// Outputs that overflow are answered as JSON null, with residual 0.
TEST(ExtremeArguments, NonFiniteOutputsAreNullWithResidualZero) {
    struct Case {
        const char* key;
        Args args;
        std::vector<std::optional<double>> values; // none for null
    };
    const Case cases[] = {
        {pfr1, numbers({{"v0", 1e300}, {"k", 1e-10}, {"X", 0.9}}), {std::nullopt}},
        {pfr_x2, numbers({{"v0", 1}, {"V", 1e300}, {"k", 1e300}, {"CA0", 1}}), {std::nullopt, 0.0}},
        {gas1, numbers({{"FA0", 1e300}, {"CA0", 1e-10}, {"k", 1e-10}, {"eps", 1}, {"X", 0.0}}), {std::nullopt}},
        // k V/v0 beyond the double range: exp(inf) is inf and X is exactly 1.
        {recycle, numbers({{"v0", 1e-300}, {"V", 1e300}, {"k", 1e300}, {"R", 2}}), {1.0}},
        // k2/k1 beyond the double range: log gives inf and t_max is inf.
        {series, numbers({{"k1", 1e-300}, {"k2", 1e300}, {"CA0", 1}}), {std::nullopt, 0.0, 0.0, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::ProcedureOutcome outcome = dispatch(c.key, c.args);
        ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::Solved>());
        const auto& solved = outcome.as<engine::ProcedureOutcome::Solved>();
        EXPECT_EQ(solved.residual, 0.0);
        ASSERT_EQ(solved.items.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            SCOPED_TRACE(solved.items[i].name);
            if (!c.values[i]) {
                EXPECT_TRUE(solved.items[i].value.is_null());
            } else {
                ASSERT_TRUE(solved.items[i].value.is_number());
                EXPECT_EQ(solved.items[i].value.as_double(), *c.values[i]);
            }
        }
    }
}

TEST(ExtremeArguments, LogarithmOfAnUnderflowedRatioIsARefusal) {
    // k2/k1 underflows to 0.0 and math.log refuses it.
    engine::ProcedureOutcome outcome = dispatch(series, numbers({{"k1", 1e300}, {"k2", 1e-300}, {"CA0", 1}}));
    ASSERT_TRUE(outcome.is<engine::ProcedureOutcome::InvalidInput>());
    EXPECT_EQ(outcome.as<engine::ProcedureOutcome::InvalidInput>().message, "math domain error");
}

// ---------------------------------------------------------------------------
// Bodies called directly, with values no engine request produces

double number(const py::PyResult& result, const char* key) {
    EXPECT_TRUE(result.has_value());
    if (!result) return nan;
    py::PyResult value = py::get_item(*result, py::str(key));
    EXPECT_TRUE(value.has_value());
    return value ? py::to_float(*value).value_or(nan) : nan;
}

TEST(DirectCall, ZeroConversionOfEitherSignGivesPositiveZero) {
    for (double X : {0.0, -0.0}) {
        SCOPED_TRACE(X);
        const double V1 = number(procedures::pfr_volume_first_order(py::real(0.01), py::real(0.001), py::real(X)), "V");
        const double V2 =
            number(procedures::pfr_volume_second_order(py::real(0.01), py::real(1e-5), py::real(1000), py::real(X)),
                   "V");
        const double V3 = number(procedures::pfr_gas_volume_first_order(py::real(10), py::real(40), py::real(0.05),
                                                                        py::real(-0.5), py::real(X)),
                                 "V");
        const double V4 = number(procedures::pfr_gas_volume_second_order(py::real(10), py::real(40), py::real(0.001),
                                                                         py::real(2), py::real(X)),
                                 "V");
        for (double V : {V1, V2, V3, V4}) {
            EXPECT_EQ(V, 0.0);
            EXPECT_FALSE(std::signbit(V));
        }
    }
}

TEST(DirectCall, ReversibleAtTimeZeroKeepsTheStart) {
    py::PyResult result = procedures::reversible_first_order_batch(py::real(0.002), py::real(0.001), py::real(1000),
                                                                   py::real(250), py::real(0));
    EXPECT_EQ(number(result, "CA"), 1000.0);
    EXPECT_EQ(number(result, "CB"), 250.0);
    EXPECT_LT(std::abs(number(result, "X")), 1e-15);
}

TEST(DirectCall, SeriesRatesWithinOnePartInABillionCountAsEqual) {
    const double k1 = 0.004;
    const double close =
        number(procedures::series_reaction_maximum(py::real(k1), py::real(k1 * (1 + 5e-10)), py::real(1000)), "CB_max");
    EXPECT_EQ(close, 367.879441171);
    const double apart =
        number(procedures::series_reaction_maximum(py::real(k1), py::real(k1 * (1 + 2e-9)), py::real(1000)), "CB_max");
    // The general formula near k1 = k2: CA0 (k1/k2)^(k2/(k2 - k1)) tends to CA0/e, but it is not the equal-rate
    // branch's exact CA0/e.
    EXPECT_NEAR(apart, 367.879441171, 1e-4);
    EXPECT_NE(apart, close);
}

TEST(DirectCall, RtdRefusalsAndFailuresThatNoRequestReaches) {
    // Two points pass the declared length only when called directly.
    py::PyResult two = procedures::rtd_moments(floats({0, 1}), floats({1, 1}), py::str("s"));
    ASSERT_FALSE(two.has_value());
    EXPECT_EQ(two.error().kind, py::ErrorKind::Value);
    EXPECT_EQ(two.error().message, "t and C need the same number of points (at least 3)");
    // A unit outside the table fails the lookup.
    py::PyResult days = procedures::rtd_moments(floats({0, 1, 2}), floats({0, 1, 1}), py::str("d"));
    ASSERT_FALSE(days.has_value());
    EXPECT_EQ(days.error().kind, py::ErrorKind::Key);
    // Trapezoid terms that underflow leave an area of zero.
    py::PyResult tiny =
        procedures::rtd_moments(floats({0, 1e-300, 2e-300}), floats({1e-300, 1e-300, 1e-300}), py::str("s"));
    ASSERT_FALSE(tiny.has_value());
    EXPECT_EQ(tiny.error().kind, py::ErrorKind::ZeroDivision);
}

TEST(DirectCall, RtdHoursScaleTheMoments) {
    py::Value t = floats({0, 5, 10, 20, 30, 45, 60});
    py::Value C = floats({0, 4, 6, 5, 3, 1, 0.2});
    py::PyResult seconds = procedures::rtd_moments(t, C, py::str("s"));
    py::PyResult hours = procedures::rtd_moments(t, C, py::str("h"));
    EXPECT_EQ(number(hours, "t_mean"), 73278.1065089);
    EXPECT_NEAR(number(hours, "t_mean"), 3600 * number(seconds, "t_mean"), 1e-5);
    EXPECT_NEAR(number(hours, "variance"), 3600.0 * 3600.0 * number(seconds, "variance"), 1e-1);
    EXPECT_EQ(number(hours, "N_tanks"), number(seconds, "N_tanks"));
    // The inputs are left as they were.
    EXPECT_EQ(py::repr_text(t), "[0.0, 5.0, 10.0, 20.0, 30.0, 45.0, 60.0]");
}

// ---------------------------------------------------------------------------
// The stored documents

TEST(Documents, HoldTheNineCapabilitiesWithSolvableForms) {
    const pack::Package& package = lib::model();
    const DocumentedCapability cases[] = {
        {pfr1, "PFR volume for a conversion (first order, liquid)", 5},
        {pfr2, "PFR volume for a conversion (second order, liquid)", 4},
        {pfr_x2, "PFR conversion for a volume (second order, liquid)", 4},
        {gas1, "Gas-phase PFR volume with volume change (first order)", 4},
        {gas2, "Gas-phase PFR volume with volume change (second order)", 4},
        {series, "Series reactions A -> B -> C: maximum of the intermediate (batch or PFR)", 4},
        {rtd, "Residence-time distribution: mean, variance and tanks-in-series number from tracer data", 5},
        {recycle, "Plug-flow reactor with recycle: conversion (first order)", 4},
        {reversible, "Reversible first-order reaction A <-> B in a batch reactor", 4},
    };
    for (const DocumentedCapability& c : cases) {
        ASSERT_NO_FATAL_FAILURE(expect_documented(c));
        SCOPED_TRACE(c.key);
        // Every solved form, and every variant of it, solves.
        std::size_t solved_forms = 0;
        for (const json::Value& form : package.forms) {
            const json::Value* key = form.find("key");
            if (key == nullptr || key->as_string() != c.key) continue;
            ++solved_forms;
            std::vector<const json::Value*> variants = {&form};
            // A variant that changes the 1 of a unit such as "1/s" ("0.001 2/s") has no readable unit: it
            // shows the question reader that this number is no value of the form, and is not solved here.
            for (const json::Value& check : form["checks"].items())
                if (check["q"].as_string().find(" 2/") == std::string::npos) variants.push_back(&check);
            for (const json::Value* variant : variants) {
                engine::Answer answer =
                    engine::solve(package, c.key, capability_test::form_inputs((*variant)["inputs"]), std::nullopt);
                EXPECT_EQ(answer.outcome, engine::Outcome::solved)
                    << (*variant)["q"].as_string() << ": " << answer.message;
            }
        }
        EXPECT_GE(solved_forms, 2u);
    }
}

} // namespace
