// The seven energy-balance capabilities end to end: engine requests on the
// model's stored package (unit conversion, input checks, the dispatcher, both
// runs of the body) and, for what no request can reach, the bodies, the
// heat-capacity helpers and the combustion tables called directly.
#include "olv/model/procedures/energy_balances.hpp"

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

using capability_test::Dispatched;
using capability_test::DocumentedCapability;
using capability_test::expect_documented;
using capability_test::expect_outputs;
using capability_test::expect_primary;
using capability_test::expect_refused;
using capability_test::expect_residual_zero;
using capability_test::floats;
using capability_test::In;
using capability_test::PrimaryCase;
using capability_test::refusal_of;
using capability_test::RefusalCase;
using capability_test::Request;
using capability_test::rows;
using capability_test::solve;
using capability_test::SolvedCase;
using capability_test::with;
using capability_test::without;

// Capability keys as the stored package spells them; requests, direct dispatches and the document
// tests all look capabilities up by these strings.
const char* const flame = "chemeng_adiabatic_flame_temperature";
const char* const reactor = "chemeng_adiabatic_reactor_temperature";
const char* const coil = "chemeng_batch_coil_cooling";
const char* const heating_T = "chemeng_batch_heating_temperature";
const char* const heating_t = "chemeng_batch_heating_time";
const char* const kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
const char* const sensible = "chemeng_sensible_heat_cp_polynomial";

// Worked by hand: the integral of cp from 300 to 500 K is 29 * 200 + 0.001 * (500^2 - 300^2) =
// 5800 + 160 = 5960 J/mol. Ten moles give Q = 59600 J, and 5960 / 200 gives cp_mean = 29.8. Many
// cases below are this list with one or two inputs replaced.
const std::vector<In> sensible_example = {{"n", "10 mol"}, {"a", 29.0},     {"b", 0.002},   {"c", 0.0},
                                          {"d", 0.0},      {"T1", "300 K"}, {"T2", "500 K"}};
// All four coefficients are non-zero here, so the cubic and quartic terms of the integral count
// too; the example above would not notice an error in them.
const std::vector<In> sensible_second = {{"n", "1 mol"},    {"a", 19.89},       {"b", 0.05024},  {"c", 1.269e-05},
                                         {"d", -1.101e-08}, {"T1", "298.15 K"}, {"T2", "1000 K"}};
// The rows combine with nu into one cp difference: a = -27.27 - 81.03 + 49.24 = -59.06, b =
// 0.059606 and c = -1.42e-05. Its integral from 298.15 to 700 K is about -13277 J/mol, which added
// to dH0 gives -105497 J/mol.
const std::vector<In> kirchhoff_example = {{"nu", "[-1.0, -3.0, 2.0]"},
                                           {"cp", "27.27 0.004927 0 0; 27.01 0.003509 0 0; 24.62 0.03753 -7.1e-06 0"},
                                           {"dH0", "-92220 J/mol"},
                                           {"T0", "298.15 K"},
                                           {"T", "700 K"}};
// Rows of two coefficients, which the body has to pad. The cp difference is -13.7 + 0.008 T, and
// its integral up to 1000 K is about -5971 J/mol.
const std::vector<In> kirchhoff_second = {{"nu", "-1, -0.5, 1"},
                                          {"cp", "29 0; 29.4 0.004; 30 0.01"},
                                          {"dH0", "-241826 J/mol"},
                                          {"T0", "298.15 K"},
                                          {"T", "1000 K"}};
// The extent is 0.8 * 1 / 1 = 0.8, so 0.2, 1.2 and 0.8 mol leave. The reaction releases 48000 J
// and the feed brings about 9603 J above T_ref; the outlet mixture, with cp = 76.8 + 0.0228 T,
// takes up that sum at 932.35 K. key counts species from 1.
const std::vector<In> reactor_example = {{"n0", "1, 2, 0"},
                                         {"nu", "-1, -1, 1"},
                                         {"cp", "30 0.01; 29 0.004; 45 0.02"},
                                         {"dH", "-60000 J/mol"},
                                         {"T_ref", "298.15 K"},
                                         {"T_in", "400 K"},
                                         {"key", "1"},
                                         {"X", 0.8}};
// Endothermic, with an extent of 0.6 that absorbs 18000 J, so the outlet falls below the 900 K of
// the feed. The second species has a positive nu and no feed, which the refusals use by setting
// key to 2.
const std::vector<In> reactor_second = {{"n0", "2, 0"},
                                        {"nu", "-1, 2"},
                                        {"cp", "40 0.02; 25 0.01"},
                                        {"dH", "30000 J/mol"},
                                        {"T_ref", "298.15 K"},
                                        {"T_in", "900 K"},
                                        {"key", "1"},
                                        {"X", 0.3}};
// The time constant m cp / UA is 1000 * 4180 / 2000 = 2090 s, and t = 2090 * ln(100 / 40) = 1915
// s, where 100 and 40 K are the distances to the medium at the start and at the end.
const std::vector<In> time_example = {{"m", "1000 kg"},    {"cp", "4180 J/(kg*K)"}, {"UA", "2000 W/K"},
                                      {"T_s", "393.15 K"}, {"T0", "293.15 K"},      {"T", "353.15 K"}};
// The cooling direction: the medium is colder than the batch, so both distances change sign and
// their ratio stays positive. t = 2000 * ln(80 / 26.85), about 2184 s.
const std::vector<In> time_second = {{"m", "500 kg"},     {"cp", "2000 J/(kg*K)"}, {"UA", "500 W/K"},
                                     {"T_s", "273.15 K"}, {"T0", "353.15 K"},      {"T", "300 K"}};
// The same tank solved for temperature: T = 393.15 - 100 * exp(-3600 / 2090) = 375.29 K. For t =
// 1e9 s the exponential vanishes and the answer is the medium's 393.15 K.
const std::vector<In> temperature_example = {{"m", "1000 kg"},    {"cp", "4180 J/(kg*K)"}, {"UA", "2000 W/K"},
                                             {"T_s", "393.15 K"}, {"T0", "293.15 K"},      {"t", "3600 s"}};
// T = 273.15 + 80 * exp(-1800 / 2000) = 305.68 K.
const std::vector<In> temperature_second = {{"m", "500 kg"},     {"cp", "2000 J/(kg*K)"}, {"UA", "500 W/K"},
                                            {"T_s", "273.15 K"}, {"T0", "353.15 K"},      {"t", "1800 s"}};
// The coolant warms up along the coil, so UA acts through W cp_c (1 - exp(-UA / (W cp_c))) = 8360
// * 0.3015, about 2521 W/K. Over 7200 s and M cp = 12.5e6 J/K the exponent is 1.452, and T =
// 288.15 + 105 * exp(-1.452) = 312.73 K.
const std::vector<In> coil_example = {{"M", "5000 kg"},          {"cp", "2500 J/(kg*K)"}, {"W", "2 kg/s"},
                                      {"cp_c", "4180 J/(kg*K)"}, {"t_in", "288.15 K"},    {"UA", "3000 W/K"},
                                      {"T0", "393.15 K"},        {"t", "7200 s"}};
// Here the coolant enters hotter than the batch, so the same formula heats: the exponent is about
// 0.684 and T = 363.15 - 70 * exp(-0.684) = 327.85 K.
const std::vector<In> coil_second = {{"M", "1000 kg"},          {"cp", "4180 J/(kg*K)"}, {"W", "0.5 kg/s"},
                                     {"cp_c", "4180 J/(kg*K)"}, {"t_in", "363.15 K"},    {"UA", "1000 W/K"},
                                     {"T0", "293.15 K"},        {"t", "3600 s"}};

// excess_air is a fraction, so 0.1 means 10 percent and 4.0 is the upper limit that the refusal
// message calls 400 %. T_in is text because it carries its unit.
std::vector<In> fire(const char* fuel, double excess_air, const char* T_in) {
    return {{"fuel", fuel}, {"excess_air", excess_air}, {"T_in", T_in}};
}

// ---------------------------------------------------------------------------
// Solved requests

const SolvedCase solved_cases[] = {
    // Sensible heat
    {"sensible heat worked example", sensible, sensible_example, {{"Q", 59600.0}, {"cp_mean", 29.8}}},
    {"sensible heat without c and d",
     sensible,
     without(without(sensible_example, "c"), "d"),
     {{"Q", 59600.0}, {"cp_mean", 29.8}}},
    {"sensible heat in degrees Celsius",
     sensible,
     {{"n", "10 mol"}, {"a", 29.0}, {"b", 0.002}, {"T1", "26.85 degC"}, {"T2", "226.85 degC"}},
     {{"Q", 59600.0}, {"cp_mean", 29.8}}},
    {"sensible heat with a cubic cp", sensible, sensible_second, {{"Q", 38233.9339758}, {"cp_mean", 54.4759335695}}},
    {"sensible heat of cooling",
     sensible,
     with(sensible_example, {{"T1", "500 K"}, {"T2", "300 K"}}),
     {{"Q", -59600.0}, {"cp_mean", 29.8}}},
    // Kirchhoff
    {"heat of reaction worked example", kirchhoff, kirchhoff_example, {{"dH", -105497.164754}}},
    {"heat of reaction with padded rows", kirchhoff, kirchhoff_second, {{"dH", -247796.91869}}},
    {"heat of reaction at its own temperature",
     kirchhoff,
     with(kirchhoff_second, {{"T", "298.15 K"}}),
     {{"dH", -241826.0}}},
    // Adiabatic reactor
    {"reactor worked example", reactor, reactor_example, {{"T_out", 932.348285267}}},
    {"endothermic reactor", reactor, reactor_second, {{"T_out", 717.39341563}}},
    {"endothermic reactor without conversion", reactor, with(reactor_second, {{"X", 0.0}}), {{"T_out", 900.0}}},
    {"endothermic reactor at full conversion", reactor, with(reactor_second, {{"X", 1.0}}), {{"T_out", 321.019319324}}},
    {"reactor without conversion keeps the feed temperature",
     reactor,
     with(reactor_example, {{"X", 0.0}}),
     {{"T_out", 400.0}}},
    {"reactor fed at the reference temperature",
     reactor,
     with(reactor_example, {{"X", 0.0}, {"T_in", "298.15 K"}}),
     {{"T_out", 298.15}}},
    // Batch heating
    {"heating time worked example", heating_t, time_example, {{"t", 1915.04762962}}},
    {"cooling time", heating_t, time_second, {{"t", 2183.52162744}}},
    {"no time to stay at T0", heating_t, with(time_example, {{"T", "293.15 K"}}), {{"t", 0.0}}},
    {"no time to stay at T0 while cooling", heating_t, with(time_second, {{"T", "353.15 K"}}), {{"t", 0.0}}},
    {"heating temperature worked example", heating_T, temperature_example, {{"T", 375.287882174}}},
    {"cooling temperature", heating_T, temperature_second, {{"T", 305.675572779}}},
    {"heating temperature in other units",
     heating_T,
     {{"m", "1 t"}, {"cp", "4.18 kJ/(kg*K)"}, {"UA", "2 kW/K"}, {"T_s", "120 degC"}, {"T0", "20 degC"}, {"t", "1 h"}},
     {{"T", 375.287882174}}},
    {"no heating time", heating_T, with(temperature_example, {{"t", "0 s"}}), {{"T", 293.15}}},
    {"medium at the batch temperature", heating_T, with(temperature_example, {{"T_s", "293.15 K"}}), {{"T", 293.15}}},
    {"a very long time reaches the medium", heating_T, with(temperature_example, {{"t", "1e9 s"}}), {{"T", 393.15}}},
    // Batch coil cooling
    {"coil cooling worked example", coil, coil_example, {{"T", 312.732212458}}},
    {"coil heating", coil, coil_second, {{"T", 327.845444426}}},
    {"no coil time", coil, with(coil_example, {{"t", "0 s"}}), {{"T", 393.15}}},
    {"coolant at the batch temperature", coil, with(coil_example, {{"t_in", "393.15 K"}}), {{"T", 393.15}}},
    {"a very long time reaches the coolant inlet", coil, with(coil_example, {{"t", "1e12 s"}}), {{"T", 288.15}}},
    // Adiabatic flame
    {"methane flame", flame, fire("CH4", 0.0, "300 K"), {{"T_ad", 2326.32176453}}},
    {"methane flame with excess air", flame, fire("CH4", 0.1, "300 K"), {{"T_ad", 2189.09007661}}},
    {"methane flame with warm air", flame, fire("CH4", 0.0, "411.1 K"), {{"T_ad", 2405.78161488}}},
    {"methane flame in degrees Celsius and percent", flame, fire("ch4", 0.0, "26.85 degC"), {{"T_ad", 2326.32176453}}},
    {"propane flame", flame, fire("C3H8", 0.5, "400 K"), {{"T_ad", 1906.88271101}}},
    {"propane flame with more air", flame, fire("c3h8", 0.79, "400 K"), {{"T_ad", 1705.24024933}}},
    {"propane flame with warm air", flame, fire("C3H8", 0.5, "548.1 K"), {{"T_ad", 2023.08932343}}},
    {"stoichiometric propane flame", flame, fire("C3H8", 0.0, "300 K"), {{"T_ad", 2392.78687397}}},
    {"hydrogen flame has no CO2", flame, fire("H2", 0.0, "300 K"), {{"T_ad", 2520.29238296}}},
    {"carbon monoxide flame has no water", flame, fire("CO", 0.0, "300 K"), {{"T_ad", 2664.5056936}}},
    {"ethylene flame", flame, fire("C2H4", 0.0, "300 K"), {{"T_ad", 2565.16910918}}},
    {"the hottest flame of the data", flame, fire("C2H2", 0.0, "1000 K"), {{"T_ad", 3472.58052845}}},
    {"methane with 400 percent excess air", flame, fire("CH4", 4.0, "300 K"), {{"T_ad", 833.831466066}}},
};

// Runs once per entry of solved_cases; the base class hands the entry to the test through
// GetParam.
class SolvedRequest : public testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedRequest, AnswersWithTheDocumentedValues) {
    const SolvedCase& c = GetParam();
    // Inputs go in as a user would give them. Entries that differ in units alone, such as 26.85
    // degC for 300 K or 1 t for 1000 kg, therefore carry the same expected outputs as their plain
    // counterparts.
    expect_outputs(solve(c.key, c.inputs), c.outputs);
}

// Test names are derived from the name field. GoogleTest refuses a suite in which two parameters
// yield the same name, so a new entry needs a label of its own.
INSTANTIATE_TEST_SUITE_P(EnergyBalances, SolvedRequest, testing::ValuesIn(solved_cases),
                         param_names::label<&SolvedCase::name>);

// An ordinary test beside the parameterised ones: those are registered under the prefix
// EnergyBalances/, so the shared suite name does not mix two fixtures.
TEST(SolvedRequest, PrimaryValueAndUnitFollowTheDeclaration) {
    // Sensible heat returns both Q and cp_mean, and the case here pins Q as the primary one.
    const PrimaryCase cases[] = {
        {flame, fire("CH4", 0.0, "300 K"), "T_ad", 2326.32176453, "K"},
        {reactor, reactor_example, "T_out", 932.348285267, "K"},
        {coil, coil_example, "T", 312.732212458, "K"},
        {heating_T, temperature_example, "T", 375.287882174, "K"},
        {heating_t, time_example, "t", 1915.04762962, "s"},
        {kirchhoff, kirchhoff_example, "dH", -105497.164754, "J/mol"},
        {sensible, sensible_example, "Q", 59600.0, "J"},
    };
    for (const PrimaryCase& c : cases) expect_primary(c);
}

// The two runs of every worked example agree to the last bit.
TEST(SelfCheck, WorkedExamplesHaveResidualZero) {
    using coerce::Arg;
    // Arguments in the engine's own types, already in base units, so no text is parsed. key has to
    // be an Integer: the body refuses a float even when its value is whole.
    const Dispatched cases[] = {
        {flame, {{"fuel", Arg::Text{"CH4"}}, {"excess_air", Arg::Number{0}}, {"T_in", Arg::Number{300}}}},
        {reactor,
         {{"n0", Arg::Vector{{1, 2, 0}}},
          {"nu", Arg::Vector{{-1, -1, 1}}},
          {"cp", Arg::Matrix{{{30, 0.01}, {29, 0.004}, {45, 0.02}}}},
          {"dH", Arg::Number{-60000}},
          {"T_ref", Arg::Number{298.15}},
          {"T_in", Arg::Number{400}},
          {"key", Arg::Integer{1}},
          {"X", Arg::Number{0.8}}}},
        {coil,
         {{"M", Arg::Number{5000}},
          {"cp", Arg::Number{2500}},
          {"W", Arg::Number{2}},
          {"cp_c", Arg::Number{4180}},
          {"t_in", Arg::Number{288.15}},
          {"UA", Arg::Number{3000}},
          {"T0", Arg::Number{393.15}},
          {"t", Arg::Number{7200}}}},
        {heating_T,
         {{"m", Arg::Number{1000}},
          {"cp", Arg::Number{4180}},
          {"UA", Arg::Number{2000}},
          {"T_s", Arg::Number{393.15}},
          {"T0", Arg::Number{293.15}},
          {"t", Arg::Number{3600}}}},
        {heating_t,
         {{"m", Arg::Number{1000}},
          {"cp", Arg::Number{4180}},
          {"UA", Arg::Number{2000}},
          {"T_s", Arg::Number{393.15}},
          {"T0", Arg::Number{293.15}},
          {"T", Arg::Number{353.15}}}},
        {kirchhoff,
         {{"nu", Arg::Vector{{-1, -3, 2}}},
          {"cp", Arg::Matrix{{{27.27, 0.004927, 0, 0}, {27.01, 0.003509, 0, 0}, {24.62, 0.03753, -7.1e-06, 0}}}},
          {"dH0", Arg::Number{-92220}},
          {"T0", Arg::Number{298.15}},
          {"T", Arg::Number{700}}}},
        // c and d left out: the self-check must read them back with their
        // defaults.
        {sensible,
         {{"n", Arg::Number{10}},
          {"a", Arg::Number{29}},
          {"b", Arg::Number{0.002}},
          {"T1", Arg::Number{300}},
          {"T2", Arg::Number{500}}}},
    };
    for (const Dispatched& c : cases) {
        SCOPED_TRACE(c.key);
        // Exact agreement is a fair demand because both runs do the same arithmetic on the same
        // numbers; anything other than zero means that a run changed its inputs or that the
        // arguments were read back differently.
        expect_residual_zero(c.key, c.args);
    }
}

// ---------------------------------------------------------------------------
// Refusals, in the order the checks are made

// The message of each case is the whole answer message.
#define SENSIBLE "Sensible heat with a polynomial heat capacity: "
// Macros rather than constants, because adjacent string literals are joined by the compiler and a
// const char* could not be. The text is the capability's title, a colon and a space.
#define KIRCHHOFF "Heat of reaction at another temperature (Kirchhoff): "
#define REACTOR "Adiabatic reactor outlet temperature: "
#define TIME "Batch heating of a stirred tank: time to reach a temperature: "
#define TEMPERATURE "Batch heating of a stirred tank: temperature after a time: "
#define COIL "Batch cooling (or heating) with a non-isothermal coolant in a coil: "
#define FLAME "Adiabatic flame temperature (complete combustion, NASA polynomials): "

// Several entries break two rules at once to pin the order of the checks: with n = 0 and T1 = T2
// the amount is reported, not the equal temperatures. For the second reactant that runs out, the
// extent 0.8 exceeds the 0.5 mol fed. For the negative heat capacity, the outlet mixture has cp =
// 76.8 - 0.0332 T, which crosses zero near 2313 K, inside the range that must stay positive.
const RefusalCase refusal_cases[] = {
    // Sensible heat
    {"no amount, although the temperatures are equal too", sensible,
     with(sensible_example, {{"n", "0 mol"}, {"T2", "300 K"}}), SENSIBLE "the amount n must be a positive number."},
    {"sensible heat at zero kelvin", sensible, with(sensible_example, {{"T1", "0 K"}}),
     SENSIBLE "the temperatures must be a positive number."},
    {"equal temperatures", sensible, with(sensible_example, {{"T2", "300 K"}}), SENSIBLE "T1 and T2 must differ."},
    // Kirchhoff
    {"two rows for three species", kirchhoff, with(kirchhoff_example, {{"cp", "27.27 0.004927; 27.01 0.003509"}}),
     KIRCHHOFF "give one row of 1 to 4 cp coefficients (a, b, c, d) per species."},
    {"rows of five coefficients, and a temperature of zero", kirchhoff,
     with(kirchhoff_second, {{"cp", "29 0 0 0 1; 29.4 0.004 0 0 1; 30 0.01 0 0 1"}, {"T", "0 K"}}),
     KIRCHHOFF "give one row of 1 to 4 cp coefficients (a, b, c, d) per species."},
    {"heat of reaction at zero kelvin", kirchhoff, with(kirchhoff_example, {{"T", "0 K"}}),
     KIRCHHOFF "the temperatures must be a positive number."},
    // Adiabatic reactor
    {"feed and stoichiometry of different lengths", reactor, with(reactor_example, {{"n0", "1, 2"}}),
     REACTOR "n0 and nu must have one entry per species."},
    {"one cp row too few", reactor, with(reactor_example, {{"cp", "30 0.01; 29 0.004"}}),
     REACTOR "give one row of 1 to 4 cp coefficients (a, b, c, d) per species."},
    {"key beyond the species", reactor, with(reactor_second, {{"key", "3"}}),
     REACTOR "key is the number (1, 2, ...) of the limiting reactant in the species list."},
    {"key names a product", reactor, with(reactor_second, {{"key", "2"}}),
     REACTOR "the key species must be a reactant present in the feed."},
    {"key reactant not fed", reactor, with(reactor_example, {{"n0", "0, 2, 0"}}),
     REACTOR "the key species must be a reactant present in the feed."},
    {"conversion above one", reactor, with(reactor_example, {{"X", 1.2}}),
     REACTOR "the conversion X must be a fraction between 0 and 1."},
    {"negative feed", reactor, with(reactor_example, {{"n0", "1, 2, -1"}}),
     REACTOR "feed amounts must be zero or positive."},
    {"a second reactant that runs out", reactor, with(reactor_example, {{"n0", "1, 0.5, 0"}}),
     REACTOR "the conversion would consume more of a reactant than is fed."},
    {"negative product heat capacity", reactor, with(reactor_example, {{"cp", "30 0.01; 29 0.004; 45 -0.05"}}),
     REACTOR "the product heat capacity must stay positive from 200 to 3200 K."},
    {"too much heat released", reactor, with(reactor_example, {{"dH", "-600000 J/mol"}}),
     REACTOR "the adiabatic outlet temperature lies outside 200 to 3200 K."},
    {"feed too cold", reactor, with(reactor_second, {{"X", 0.0}, {"T_in", "150 K"}}),
     REACTOR "the adiabatic outlet temperature lies outside 200 to 3200 K."},
    // Batch heating time
    {"T beyond the medium", heating_t, with(time_example, {{"T", "400 K"}}),
     TIME "T must lie between T0 and the medium temperature T_s."},
    {"T equal to the medium", heating_t, with(time_example, {{"T", "393.15 K"}}),
     TIME "T must lie between T0 and the medium temperature T_s."},
    {"T on the far side of T0", heating_t, with(time_example, {{"T", "283.15 K"}}),
     TIME "T must lie between T0 and the medium temperature T_s."},
    {"cooling past the start", heating_t, with(time_second, {{"T", "360 K"}}),
     TIME "T must lie between T0 and the medium temperature T_s."},
    {"medium at the start temperature", heating_t, with(time_example, {{"T_s", "293.15 K"}, {"T", "293.15 K"}}),
     TIME "T must lie between T0 and the medium temperature T_s."},
    {"no mass, although T is out of range", heating_t, with(time_example, {{"m", "0 kg"}, {"T", "400 K"}}),
     TIME "m, cp and UA must be a positive number."},
    {"a temperature of zero before the range", heating_t, with(time_example, {{"T0", "0 K"}}),
     TIME "the temperatures must be a positive number."},
    // Batch heating temperature
    {"no heat transfer", heating_T, with(temperature_example, {{"UA", "0 W/K"}}),
     TEMPERATURE "m, cp and UA must be a positive number."},
    {"a medium at zero kelvin", heating_T, with(temperature_example, {{"T_s", "0 K"}}),
     TEMPERATURE "the temperatures must be a positive number."},
    {"negative time", heating_T, with(temperature_example, {{"t", "-1 s"}}),
     TEMPERATURE "the time t must be zero or positive."},
    // Coil
    {"no coolant flow, although the time is negative", coil, with(coil_example, {{"W", "0 kg/s"}, {"t", "-1 s"}}),
     COIL "M, cp, W, cp_c and UA must be a positive number."},
    {"coolant at zero kelvin, although the time is negative", coil,
     with(coil_example, {{"t_in", "0 K"}, {"t", "-1 s"}}), COIL "the temperatures must be a positive number."},
    {"negative coil time", coil, with(coil_example, {{"t", "-1 s"}}), COIL "the time t must be zero or positive."},
    // Flame
    {"excess air just above 400 percent", flame, fire("CH4", 4.0000001, "300 K"),
     FLAME "the excess air must be between 0 and 400 %."},
    {"negative excess air", flame, fire("CH4", -0.01, "300 K"), FLAME "the excess air must be between 0 and 400 %."},
    {"inlet below the data", flame, fire("CH4", 0.0, "299.99 K"),
     FLAME "the inlet temperature must be between 300 and 1000 K (range of the data)."},
    {"inlet above the data", flame, fire("CH4", 0.0, "1000.0000001 K"),
     FLAME "the inlet temperature must be between 300 and 1000 K (range of the data)."},
};

// Runs once per entry of refusal_cases.
class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, IsAnInvalidInputWithTheDocumentedMessage) {
    const RefusalCase& c = GetParam();
    // The body's own message has neither title nor full stop, as the direct calls below show. The
    // comparison here covers what the request path puts around it.
    expect_refused(solve(c.key, c.inputs), c.message);
}

// As with the solved cases, the labels must give distinct test names.
INSTANTIATE_TEST_SUITE_P(EnergyBalances, Refusal, testing::ValuesIn(refusal_cases),
                         param_names::label<&RefusalCase::name>);

TEST(Refusal, UnknownFuelIsRefusedByTheChoiceBeforeTheBody) {
    // The other two inputs are valid, so the fuel alone can cause the refusal. The message is
    // printed on failure but not pinned, since it comes from the choice check and not from the
    // body.
    engine::Answer answer = solve(flame, fire("C8H18", 0.2, "300 K"));
    EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << answer.message;
}

// ---------------------------------------------------------------------------
// Runtime overflows: the size of an input, refused naming it

TEST(Refusal, FourthPowerBeyondTheDoubleRangeNamesTheInput) {
    // (1.2e77)^4 overflows even with d = 0; (1.1e77)^4 does not.
    const engine::Answer sensible_huge = solve(sensible, with(sensible_example, {{"T2", "1.2e77 K"}}));
    EXPECT_EQ(sensible_huge.outcome, engine::Outcome::invalid_input) << sensible_huge.message;
    // The input is quoted as the user typed it, unit included. Just the part of the message that
    // names it is checked, so the wording after "too large" may change without breaking the test.
    EXPECT_NE(sensible_huge.message.find(": T2='1.2e77 K' is too large: "), std::string::npos) << sensible_huge.message;
    // The neighbour below the limit: (1.1e77)^4 is about 1.46e308, still under the largest double
    // of about 1.80e308, whereas (1.2e77)^4 would be about 2.07e308.
    EXPECT_EQ(solve(sensible, with(sensible_example, {{"T2", "1.1e77 K"}})).outcome, engine::Outcome::solved);
    // The other capability that integrates cp polynomials reports the overflow in the same way,
    // naming its own input T.
    const engine::Answer kirchhoff_huge = solve(kirchhoff, with(kirchhoff_example, {{"T", "1.2e77 K"}}));
    EXPECT_EQ(kirchhoff_huge.outcome, engine::Outcome::invalid_input) << kirchhoff_huge.message;
    EXPECT_NE(kirchhoff_huge.message.find(": T='1.2e77 K' is too large: "), std::string::npos)
        << kirchhoff_huge.message;
}

using WorkLimit = capability_test::WorkLimit;

// Running out of work says nothing about the user's input, so it must not come back as a refusal,
// whichever of the two runs it happens in.
TEST_F(WorkLimit, ExhaustedInEitherRunIsAnInternalError) {
    // One worked example per capability is enough, because these requests are known to be solved
    // when the budget is ample.
    const Request cases[] = {
        {flame, fire("CH4", 0.0, "300 K")}, {reactor, reactor_example}, {coil, coil_example},
        {heating_T, temperature_example},   {heating_t, time_example},  {kirchhoff, kirchhoff_example},
        {sensible, sensible_example},
    };
    for (const Request& c : cases) {
        SCOPED_TRACE(c.key);
        // The request is handed over as a callable, so the helper decides when it runs and under
        // which limit.
        expect_either_run_can_run_out([&] { return solve(c.key, c.inputs); });
    }
}

// ---------------------------------------------------------------------------
// Helpers and bodies called directly

double as_double(const py::PyResult& result) {
    // EXPECT rather than ASSERT, because the function returns a value. On an error the NaN
    // returned equals no expected number, so the caller's comparison fails too and shows where the
    // value was wanted.
    EXPECT_TRUE(result.has_value()) << refusal_of(result);
    if (!result) return std::numeric_limits<double>::quiet_NaN();
    // An integer result is a failure even if its value is right: the bodies are expected to return
    // floats.
    EXPECT_TRUE(result->is(py::Kind::Float)) << py::repr_text(*result);
    return result->as_float();
}

double output(const py::PyResult& result, const char* key) {
    EXPECT_TRUE(result.has_value()) << refusal_of(result);
    if (!result) return std::numeric_limits<double>::quiet_NaN();
    // A key that the result does not have arrives as an error from get_item, and as_double reports
    // it.
    return as_double(py::get_item(*result, py::str(key)));
}

// These are runtime values for passing to the bodies, not plain doubles; code that needs a C++ NaN
// in this part uses std::nan or numeric_limits.
const py::Value nan = py::real(std::numeric_limits<double>::quiet_NaN());
const py::Value inf = py::real(std::numeric_limits<double>::infinity());
// Without the final full stop, as the helper itself returns it; the request-level messages above
// add the title and the stop.
const char* const cp_rows_refusal = "give one row of 1 to 4 cp coefficients (a, b, c, d) per species";

TEST(HeatCapacity, RowsArePaddedToFourCoefficients) {
    struct Case {
        const char* name;
        py::Value cp;
        // The number of species, which the count of rows has to match.
        std::int64_t n;
        const char* padded; // repr, or the refusal
    };
    // Covers both ends of the permitted row length, 1 and 4, and the lengths just outside, 0 and
    // 5. All accepted rows come back as floats of length four, even when written as whole numbers.
    const Case cases[] = {
        {"two coefficients each", rows({{29.0, 0.0}, {29.4, 0.004}, {30.0, 0.01}}), 3,
         "[[29.0, 0.0, 0.0, 0.0], [29.4, 0.004, 0.0, 0.0], [30.0, 0.01, 0.0, 0.0]]"},
        {"four coefficients stay", rows({{1, 2, 3, 4}, {5, 6, 7, 8}}), 2,
         "[[1.0, 2.0, 3.0, 4.0], [5.0, 6.0, 7.0, 8.0]]"},
        {"one coefficient", rows({{29}, {30}}), 2, "[[29.0, 0.0, 0.0, 0.0], [30.0, 0.0, 0.0, 0.0]]"},
        {"a row too few", rows({{29.0, 0.0}, {29.4, 0.004}}), 3, cp_rows_refusal},
        {"five coefficients", rows({{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}), 2, cp_rows_refusal},
        {"an empty first row", py::list({py::list({}), py::list({})}), 2, cp_rows_refusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        py::PyResult padded = procedures::cp_rows(c.cp, py::integer(c.n));
        // Success and refusal are compared as text in one column, so an unexpected refusal shows
        // its message in the failure output.
        EXPECT_EQ(padded ? py::repr_text(*padded) : refusal_of(padded), c.padded);
    }
    // The padded rows are new lists: the user's matrix is left alone.
    const py::Value cp = rows({{29.0, 0.0}, {30.0, 0.01}});
    ASSERT_TRUE(procedures::cp_rows(cp, py::integer(2)).has_value());
    // If the helper appended zeros in place, the rows would read four long here.
    EXPECT_EQ(py::repr_text(cp), "[[29.0, 0.0], [30.0, 0.01]]");
}

TEST(HeatCapacity, ValuesAndIntegrals) {
    // 30 + 0.01 * 300 = 33. The row is a tuple here and a list in the other calls; the helper
    // takes both, and a row shorter than four.
    EXPECT_EQ(as_double(procedures::cp_value(py::tuple({py::real(30.0), py::real(0.01)}), py::real(300.0))), 33.0);
    // At 1000 K the terms are 19.89 + 50.24 + 12.69 - 11.01 = 71.81. They are not exact in binary,
    // hence the tolerance.
    EXPECT_NEAR(as_double(procedures::cp_value(floats({19.89, 0.05024, 1.269e-05, -1.101e-08}), py::real(1000.0))),
                71.81, 1e-12);
    const py::Value row = floats({29.0, 0.002, 0.0, 0.0});
    // 5800 from the constant term and 160 from the linear one. Swapping the limits must flip the
    // sign and nothing else, and equal limits must give zero.
    EXPECT_EQ(as_double(procedures::cp_integral(row, py::real(300.0), py::real(500.0))), 5960.0);
    EXPECT_EQ(as_double(procedures::cp_integral(row, py::real(500.0), py::real(300.0))), -5960.0);
    EXPECT_EQ(as_double(procedures::cp_integral(row, py::real(400.0), py::real(400.0))), 0.0);
    EXPECT_EQ(as_double(procedures::cp_integral(floats({29.0}), py::real(300.0), py::real(500.0))), 5800.0);

    py::PyResult empty = procedures::cp_value(py::list({}), py::real(300.0));
    ASSERT_FALSE(empty.has_value());
    // An empty row has no coefficient to unpack, which is reported as a value error and not as a
    // cp of zero.
    EXPECT_EQ(empty.error(), py::value_error("unpack"));
    py::PyResult overflow = procedures::cp_integral(row, py::real(300.0), py::real(1.2e77));
    ASSERT_FALSE(overflow.has_value());
    // The fourth power is formed even though d is 0.0, so the overflow arises in this helper and
    // is passed up with its kind, which is what lets the engine name the input.
    EXPECT_EQ(overflow.error().kind, py::ErrorKind::Overflow);

    // A row is padded as (list(row) + [0.0] * 3)[:4]: one work step for the
    // concatenation, whatever its length, and the six of the polynomial; extra
    // coefficients are left out. An empty row fails after the concatenation.
    const std::vector<std::pair<std::vector<double>, double>> padded = {{{2.0}, 2.0},
                                                                        {{2.0, 0.5}, 4.5},
                                                                        {{2.0, 0.5, 0.25}, 10.75},
                                                                        {{2.0, 0.5, 0.25, 1.0}, 135.75},
                                                                        {{2.0, 0.5, 0.25, 1.0, 99.0}, 135.75},
                                                                        {{}, 0.0}};
    const auto list_of = [](const std::vector<double>& values) {
        std::vector<py::Value> items;
        for (double v : values) items.push_back(py::real(v));
        return py::new_list(std::move(items));
    };
    for (const auto& [coefficients, value] : padded) {
        // The budget is shared state: it is copied, replaced by a fresh one so that the count
        // starts from zero, and put back before the first expectation.
        const py::WorkBudget saved = py::work_budget();
        py::work_budget() = py::WorkBudget{};
        // The list is built inside the counted section, yet the expected totals are fully used up
        // by the padding and the polynomial, so building it must cost no step.
        const py::PyResult cp = procedures::cp_value(list_of(coefficients), py::real(5.0));
        const std::uint64_t steps = py::work_budget().steps;
        py::work_budget() = saved;
        SCOPED_TRACE(coefficients.size());
        if (coefficients.empty()) {
            EXPECT_FALSE(cp.has_value());
            // The concatenation has been charged by the time the unpacking fails; a count of 0
            // would mean that the emptiness was tested earlier.
            EXPECT_EQ(steps, 1u);
        } else {
            // At T = 5 the terms are 2, 0.5 * 5 = 2.5, 0.25 * 25 = 6.25 and 1 * 125, so the sums
            // run 2, 4.5, 10.75 and 135.75. The fifth coefficient, 99, must leave the last sum
            // unchanged.
            EXPECT_EQ(as_double(cp), value);
            EXPECT_EQ(steps, 7u);
        }
    }
}

TEST(NasaPolynomials, EnthalpiesOnTheScaleOfTheData) {
    struct Case {
        const char* species;
        double T;
        double h;
    };
    // At 298.15 K the values are the heats of formation, about -393.5 kJ/mol for CO2 and
    // practically zero for the element O2. This shared scale is what allows reactant and product
    // enthalpies to be balanced without a separate heat of combustion. The two CO2 entries at and
    // just above 1000 K differ by about 0.00014 J/mol, the small step where one polynomial takes
    // over from the other.
    const Case cases[] = {
        {"CO2", 298.15, -393507.75767041126},
        {"H2O", 298.15, -241824.62162536493},
        {"CH4", 298.15, -74599.5744749737},
        {"O2", 298.15, 1.6343331963025457e-05},
        // The break temperature itself belongs to the low range.
        {"CO2", 1000.0, -360110.69236052263},
        {"CO2", std::nextafter(1000.0, 2000.0), -360110.6924992078},
        {"CH4", 3500.0, 216715.15926031838},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        // Compared exactly, so even a reordering of the polynomial's terms that changes the last
        // bit will show.
        EXPECT_EQ(as_double(procedures::nasa_enthalpy(py::str(c.species), py::real(c.T))), c.h);
    }
    py::PyResult argon = procedures::nasa_enthalpy(py::str("Ar"), py::real(300.0));
    ASSERT_FALSE(argon.has_value());
    // A species without data is a failed lookup, not a value error, so it would not be presented
    // to a user as a refusal of the input.
    EXPECT_EQ(argon.error().kind, py::ErrorKind::Key);
}

TEST(Fuels, TableIsBuiltOncePerThreadInTheDocumentedOrder) {
    py::PyResult first = procedures::fuels();
    py::PyResult second = procedures::fuels();
    ASSERT_TRUE(first.has_value() && second.has_value());
    // Identity, not equality: the second call has to return the very table that the first one
    // built.
    EXPECT_TRUE(first->same_object(*second));
    // Each tuple holds the carbon, hydrogen and oxygen atoms of the fuel, as (1, 4, 1) for CH3OH
    // shows. The order matters beyond this test, because the refusal of an unknown fuel lists the
    // names in the same sequence.
    EXPECT_EQ(py::repr_text(*first),
              "{'CH4': (1, 4, 0), 'C2H6': (2, 6, 0), 'C3H8': (3, 8, 0), 'H2': (0, 2, 0), 'CO': (1, 0, 1), "
              "'C2H4': (2, 4, 0), 'C2H2': (2, 2, 0), 'CH3OH': (1, 4, 1)}");
    std::string other_text;
    // Starts as true so that the expectation below fails unless the thread has really compared the
    // tables.
    bool shared = true;
    // Joined at once, so the thread has finished with the locals it captures by reference before
    // they are read here.
    std::thread([&] {
        py::PyResult table = procedures::fuels();
        other_text = py::repr_text(*table);
        shared = table->same_object(*first);
    }).join();
    // The other thread must get a table of its own with the same contents; sharing one would mean
    // two threads using the same runtime object.
    EXPECT_FALSE(shared);
    EXPECT_EQ(other_text, py::repr_text(*first));
}

TEST(Combustion, ReactantsAndProductsPerMoleOfFuel) {
    struct Case {
        const char* fuel;
        double excess_air;
        const char* streams;
    };
    // Oxygen demand is C + H/4 - O/2: 1 + 1 = 2 mol for CH4 and 1 + 1 - 0.5 = 1.5 mol for CH3OH.
    // Nitrogen follows as O2 * 0.79 / 0.21, so 2 mol bring 7.5238 mol. With an excess of 0.5 the
    // feed holds 3 mol of O2, of which 1 mol is left over.
    const Case cases[] = {
        {"CH4", 0.0,
         "({'CH4': 1.0, 'O2': 2.0, 'N2': 7.523809523809524}, {'CO2': 1.0, 'H2O': 2.0, 'O2': 0.0, 'N2': "
         "7.523809523809524})"},
        {"CH4", 0.5,
         "({'CH4': 1.0, 'O2': 3.0, 'N2': 11.285714285714285}, {'CO2': 1.0, 'H2O': 2.0, 'O2': 1.0, 'N2': "
         "11.285714285714285})"},
        {"CH3OH", 0.0,
         "({'CH3OH': 1.0, 'O2': 1.5, 'N2': 5.642857142857142}, {'CO2': 1.0, 'H2O': 2.0, 'O2': 0.0, 'N2': "
         "5.642857142857142})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        py::PyResult streams = procedures::combustion_products(py::str(c.fuel), py::real(c.excess_air));
        ASSERT_TRUE(streams.has_value()) << refusal_of(streams);
        // The repr fixes the order of the species and the last digit of each amount. It also shows
        // that O2 stays among the products as 0.0 when there is no excess air, instead of being
        // dropped.
        EXPECT_EQ(py::repr_text(*streams), c.streams);
    }
}

TEST(DirectCall, RefusalsThatNoRequestReaches) {
    using procedures::adiabatic_flame_temperature;
    // A valid inlet temperature, for the cases in which something else is to be refused.
    const py::Value f = py::real(300.0);
    struct Case {
        const char* name;
        // Evaluated while the table is built, so the bodies have already run when the loop starts.
        py::PyResult result;
        const char* message;
    };
    // The request path would stop or convert these values first: it accepts "ch4" in lower case,
    // while the body knows just the exact spelling. Pairs of bad values fix the order again, the
    // fuel before the excess air and the excess air before the inlet range. A NaN must fail the
    // range checks rather than slip through them, which is why some NaN cases expect a range
    // message.
    const Case cases[] = {
        {"fuel in lower case", adiabatic_flame_temperature(py::str("ch4"), py::real(0.0), f),
         "fuel must be one of CH4, C2H6, C3H8, H2, CO, C2H4, C2H2, CH3OH"},
        {"fuel before a bad excess air", adiabatic_flame_temperature(py::str("C8H18"), nan, nan),
         "fuel must be one of CH4, C2H6, C3H8, H2, CO, C2H4, C2H2, CH3OH"},
        {"excess air not a number", adiabatic_flame_temperature(py::str("CH4"), nan, py::real(100.0)),
         "every input must be a finite number"},
        {"excess air not a number kind", adiabatic_flame_temperature(py::str("CH4"), py::str("0"), f),
         "every input must be a finite number"},
        {"inlet not a number", adiabatic_flame_temperature(py::str("CH4"), py::real(0.0), nan),
         "the inlet temperature must be between 300 and 1000 K (range of the data)"},
        {"inlet infinite", adiabatic_flame_temperature(py::str("CH4"), py::real(0.0), inf),
         "the inlet temperature must be between 300 and 1000 K (range of the data)"},
        {"a cp coefficient not a number",
         procedures::sensible_heat_cp_polynomial(py::real(10), py::real(29), nan, py::real(300), py::real(500),
                                                 py::real(0), py::real(0)),
         "every input must be a finite number"},
        {"dH0 not a number",
         procedures::reaction_enthalpy_at_temperature(floats({-1, 1}), rows({{29}, {30}}), nan, py::real(298.15),
                                                      py::real(500)),
         "every input must be a finite number"},
        {"a key that is not an integer",
         procedures::adiabatic_reactor_temperature(floats({1, 2, 0}), floats({-1, -1, 1}),
                                                   rows({{30, 0.01}, {29, 0.004}, {45, 0.02}}), py::real(-60000),
                                                   py::real(298.15), py::real(400), py::real(1.0), py::real(0.8)),
         "key is the number (1, 2, ...) of the limiting reactant in the species list"},
        {"a conversion not a number",
         procedures::adiabatic_reactor_temperature(floats({1, 2, 0}), floats({-1, -1, 1}),
                                                   rows({{30, 0.01}, {29, 0.004}, {45, 0.02}}), py::real(-60000),
                                                   py::real(298.15), py::real(400), py::integer(1), nan),
         "every input must be a finite number"},
        {"a feed amount not a number",
         procedures::adiabatic_reactor_temperature(floats({1, 2, std::nan("")}), floats({-1, -1, 1}),
                                                   rows({{30, 0.01}, {29, 0.004}, {45, 0.02}}), py::real(-60000),
                                                   py::real(298.15), py::real(400), py::integer(1), py::real(0.8)),
         "feed amounts must be zero or positive"},
        {"an outlet species with a cp not a number",
         procedures::adiabatic_reactor_temperature(floats({1, 2, 0}), floats({-1, -1, 1}),
                                                   rows({{30, 0.01}, {29, 0.004}, {std::nan(""), 0.02}}),
                                                   py::real(-60000), py::real(298.15), py::real(400), py::integer(1),
                                                   py::real(0.8)),
         "the product heat capacity must stay positive from 200 to 3200 K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bare message of the body, without the title that a request would put in front.
        EXPECT_EQ(refusal_of(c.result), c.message);
    }
}

// Negative zero compares equal to zero, so it passes the lower limit of the range check; this
// makes sure that the sign does not disturb the result either.
TEST(DirectCall, MinusZeroExcessAirBurnsLikeZero) {
    const py::PyResult zero = procedures::adiabatic_flame_temperature(py::str("CH4"), py::real(0.0), py::real(300.0));
    const py::PyResult minus = procedures::adiabatic_flame_temperature(py::str("CH4"), py::real(-0.0), py::real(300.0));
    // Exact equality with a number of twelve digits holds because the body returns a value that is
    // already rounded.
    EXPECT_EQ(output(zero, "T_ad"), 2326.32176453);
    EXPECT_EQ(output(minus, "T_ad"), 2326.32176453);
}

TEST(DirectCall, LimitsOfTheAcceptedRanges) {
    // The ends of the flame's inlet range are accepted.
    EXPECT_TRUE(procedures::adiabatic_flame_temperature(py::str("CH4"), py::real(0.0), py::real(300.0)).has_value());
    // Just outside these ends, 299.99 K and 1000.0000001 K are refused in the table above.
    EXPECT_TRUE(procedures::adiabatic_flame_temperature(py::str("CH4"), py::real(0.0), py::real(1000.0)).has_value());
    // A batch so small that m cp rounds to zero divides by zero: an
    // internal error, not a refusal.
    py::PyResult tiny = procedures::batch_heating_temperature(py::real(1e-200), py::real(1e-200), py::real(1),
                                                              py::real(393.15), py::real(293.15), py::real(3600));
    ASSERT_FALSE(tiny.has_value());
    // Both factors pass the check for positive numbers on their own, but their product 1e-400 lies
    // below the smallest positive double, about 5e-324.
    EXPECT_EQ(tiny.error().kind, py::ErrorKind::ZeroDivision);
}

// ---------------------------------------------------------------------------
// The stored documents

TEST(Documents, HoldTheSevenCapabilitiesWithTheirForms) {
    // The titles are the same texts that open the refusal messages above, so renaming a capability
    // in the package means changing both places.
    const DocumentedCapability cases[] = {
        {flame, "Adiabatic flame temperature (complete combustion, NASA polynomials)", 6},
        {reactor, "Adiabatic reactor outlet temperature", 4},
        {coil, "Batch cooling (or heating) with a non-isothermal coolant in a coil", 4},
        {heating_T, "Batch heating of a stirred tank: temperature after a time", 5},
        {heating_t, "Batch heating of a stirred tank: time to reach a temperature", 5},
        {kirchhoff, "Heat of reaction at another temperature (Kirchhoff)", 4},
        {sensible, "Sensible heat with a polynomial heat capacity", 5},
    };
    for (const DocumentedCapability& c : cases) expect_documented(c);
}

// Every solved form and every variant of it is answered, except the variant
// that names a product as the limiting reactant.
TEST(Documents, SolvedFormsAndTheirChecksAreAnswered) {
    const pack::Package& package = lib::model();
    const std::vector<std::string> keys = {flame, reactor, coil, heating_T, heating_t, kirchhoff, sensible};
    // Counted so that the loop cannot pass by finding nothing: a changed key or an empty package
    // would otherwise leave the test green without a single request.
    std::size_t forms = 0;
    for (const json::Value& form : package.forms) {
        const json::Value* key = form.find("key");
        // The null test comes first because a form may have no key. Forms that belong to other
        // capabilities are skipped without being counted.
        if (key == nullptr || std::find(keys.begin(), keys.end(), key->as_string()) == keys.end()) continue;
        ++forms;
        // Captures the key of the current form, and is used for the form itself and for its
        // variants, which bring their own inputs but are put to the same capability.
        auto answer_of = [&](const json::Value& inputs) {
            return engine::solve(package, key->as_string(), capability_test::form_inputs(inputs), std::nullopt);
        };
        engine::Answer answer = answer_of(form["inputs"]);
        // The question text is printed on failure, because the loop has no other label for a form.
        EXPECT_EQ(answer.outcome, engine::Outcome::solved) << form["q"].as_string() << ": " << answer.message;
        for (const json::Value& check : form["checks"].items()) {
            const std::string& q = check["q"].as_string();
            engine::Answer variant = answer_of(check["inputs"]);
            // The exception is recognised by the wording of the question, which must contain both
            // the feed 2.0, 0.0 and key = 2: the second species is then a product that is not in
            // the feed. Rewriting that question in the document would make the variant count as
            // one that should be solved.
            const bool product_key =
                q.find("n0 = [2.0, 0.0]") != std::string::npos && q.find("key = 2") != std::string::npos;
            // The exceptional variant must be refused as invalid input; an internal error there
            // would fail the test too.
            EXPECT_EQ(variant.outcome, product_key ? engine::Outcome::invalid_input : engine::Outcome::solved)
                << q << ": " << variant.message;
        }
    }
    // Adding or removing a form of these seven capabilities in the package requires a new total
    // here.
    EXPECT_EQ(forms, 17u);
}

} // namespace
