// The phase-equilibrium capabilities end to end: engine requests on the
// model's stored package (unit conversion, input checks, the dispatcher, both
// runs of the body), checked against answers computed independently in
// CPython (tests/data/phase_equilibrium_gen.py); then the refusals in their
// documented order, and the shared helpers called directly with values that
// no request produces.
#include "olv/model/procedures/phase_equilibrium.hpp"

#include "capability_request.hpp"
#include "olv/engine/json.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using capability_test::Dispatched;
using capability_test::expect_refused_ending;
using capability_test::expect_residual_zero;
using capability_test::find_value;
using capability_test::floats;
using capability_test::In;
using capability_test::RefusalCase;
using capability_test::rows;
using capability_test::solve;
using engine::InputValue;

// Gives NaN when the symbol is missing or its value is not a number. NaN fails the equality, near,
// less-than and greater-than checks used here, so an absent output makes a test fail instead of
// passing as a plausible zero.
double number_of(const engine::Answer& answer, std::string_view symbol) {
    const engine::ValueEntry* entry = find_value(answer, symbol);
    return entry && entry->value.is_number() ? entry->value.as_double() : std::nan("");
}

// Gives an empty list when the symbol is missing or is not an array. Callers must therefore assert
// the size before they index the result, as the tests below do.
std::vector<double> list_of(const engine::Answer& answer, std::string_view symbol) {
    std::vector<double> out;
    const engine::ValueEntry* entry = find_value(answer, symbol);
    if (!entry || !entry->value.is_array()) return out;
    for (std::size_t i = 0; i < entry->value.size(); ++i) out.push_back(entry->value.at(i).as_double());
    return out;
}

// ---------------------------------------------------------------------------
// Solved requests against the CPython reference

struct ReferenceCase {
    // Becomes the label of the generated test through param_names::label, so it has to be unique
    // among the cases in the JSON file.
    std::string name;
    std::string key;
    engine::InputPairs inputs;
    // Kept as parsed JSON because the member order matters as well as the values: the test
    // compares it with the order in which the engine answers.
    json::Value outputs;
};

// Builds the parameters of the Reference suite, so it runs while the tests are being set up,
// outside any test body, where an assertion could not report properly. A file that fails to parse
// yields an empty list; CoversEveryCapability then turns that into visible failures.
std::vector<ReferenceCase> reference_cases() {
    std::ifstream file(std::string(OLV_TEST_DATA) + "/phase_equilibrium_cases.json");
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = json::parse(text.str());
    std::vector<ReferenceCase> cases;
    // Without this check the loop below would dereference an empty parse result before a single
    // test had started.
    if (!parsed) return cases;
    for (std::size_t i = 0; i < parsed->size(); ++i) {
        const json::Value& entry = parsed->at(i);
        ReferenceCase c{entry["name"].as_string(), entry["key"].as_string(), {}, entry["outputs"]};
        for (const auto& [symbol, value] : entry["inputs"].members()) {
            // JSON strings go in as text, such as a list of fractions or a quantity with its unit.
            // Other values are read with as_double and go in as floats, so an integer in the file
            // reaches the engine as a float too.
            if (value.is_string()) c.inputs.emplace_back(symbol, InputValue(InputValue::Str{value.as_string()}));
            else c.inputs.emplace_back(symbol, InputValue(InputValue::Float{value.as_double()}));
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

// The instantiation prefix names the generated suite PhaseEquilibrium/Reference, so the plain test
// named Reference further down is a separate suite and does not clash with this fixture.
class Reference : public testing::TestWithParam<ReferenceCase> {};

// Compares doubles for equality, without a tolerance. A change in a procedure that is harmless on
// paper, such as another summation order or log10 in place of a quotient of logarithms, can alter
// the last bit and fail here. The expected numbers have to be regenerated together with such a
// change.
TEST_P(Reference, AnswersWithTheReferenceValues) {
    const ReferenceCase& c = GetParam();
    const engine::Answer answer = solve(c.key, c.inputs);
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    // Collects the expected symbols in file order while the loop checks their values, for the
    // order comparison at the end.
    std::vector<std::string> order;
    for (const auto& [symbol, expected] : c.outputs.members()) {
        SCOPED_TRACE(symbol);
        order.push_back(symbol);
        const engine::ValueEntry* entry = find_value(answer, symbol);
        // Has to be an assertion that ends the test, because the entry is dereferenced right after
        // it.
        ASSERT_NE(entry, nullptr);
        if (expected.is_number()) {
            ASSERT_TRUE(entry->value.is_number());
            EXPECT_EQ(entry->value.as_double(), expected.as_double());
            continue;
        }
        ASSERT_TRUE(entry->value.is_array());
        // The sizes must agree before the loop, which indexes the answer by the expected length.
        ASSERT_EQ(entry->value.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(entry->value.at(i).as_double(), expected.at(i).as_double()) << "entry " << i;
    }
    // The outputs come in the declared order.
    std::vector<std::string> answered;
    for (const engine::ValueEntry& entry : answer.values) answered.push_back(entry.symbol);
    // Also catches an output that the reference does not list. The loop above looks up expected
    // symbols and would never notice an extra one.
    EXPECT_EQ(answered, order);
}

INSTANTIATE_TEST_SUITE_P(PhaseEquilibrium, Reference, testing::ValuesIn(reference_cases()),
                         param_names::label<&ReferenceCase::name>);

// Guards the parametrised suite against passing by having nothing to run. If the data file is
// absent, fails to parse or loses the cases of one capability, the keys without a case are
// reported here. A new capability needs its key added to this list as well as a reference case.
TEST(Reference, CoversEveryCapability) {
    const char* const keys[] = {
        "chemeng_antoine_vapour_pressure",
        "chemeng_antoine_boiling_temperature",
        "chemeng_raoult_bubble_pressure",
        "chemeng_raoult_dew_pressure",
        "chemeng_raoult_bubble_temperature",
        "chemeng_raoult_dew_temperature",
        "chemeng_rachford_rice_flash",
        "chemeng_raoult_isothermal_flash",
        "chemeng_wilson_k_flash",
        "chemeng_wilson_activity_coefficients",
        "chemeng_nrtl_activity_coefficients",
        "chemeng_uniquac_activity_coefficients",
        "chemeng_modified_raoult_bubble_pressure",
    };
    const std::vector<ReferenceCase> cases = reference_cases();
    for (const char* key : keys) {
        bool found = false;
        for (const ReferenceCase& c : cases) found = found || c.key == key;
        // A non-fatal check, so one run reports all the keys that lack a case.
        EXPECT_TRUE(found) << key;
    }
}

// ---------------------------------------------------------------------------
// Physical consistency the reference alone would not catch

const char* const ant_text = "6.90565 1211.033 220.79; 6.95464 1344.8 219.482";

// Chains four requests: the bubble temperature found first is fed back as the temperature of a
// bubble pressure, a dew pressure and a flash. An error in one capability therefore shows up as a
// disagreement with the others, even if its own reference value were wrong in the same way.
TEST(Consistency, BubbleAndDewPointsBracketTheFlash) {
    // At the bubble temperature of a liquid, its bubble pressure is P again;
    // the dew point of the same composition lies at a lower pressure.
    const engine::Answer bubble_T =
        solve("chemeng_raoult_bubble_temperature",
              {{"x", "0.4, 0.6"}, {"ant", ant_text}, {"units", "mmHg_degC"}, {"base", "log10"}, {"P", "101325 Pa"}});
    ASSERT_EQ(bubble_T.outcome, engine::Outcome::solved) << bubble_T.message;
    const double T = number_of(bubble_T, "T");
    // The temperature has to survive the trip through text nearly intact. Near 368 K this
    // mixture's bubble pressure rises by roughly 3000 Pa per kelvin, so the 1e-6 Pa tolerance
    // below leaves room for an error of about 3e-10 K in the printed value.
    const std::string T_text = procedures::plain_decimal(T) + " K";
    const engine::Answer bubble_P =
        solve("chemeng_raoult_bubble_pressure",
              {{"x", "0.4, 0.6"}, {"ant", ant_text}, {"units", "mmHg_degC"}, {"base", "log10"}, {"T", T_text.c_str()}});
    ASSERT_EQ(bubble_P.outcome, engine::Outcome::solved) << bubble_P.message;
    EXPECT_NEAR(number_of(bubble_P, "P"), 101325.0, 1e-6);
    const std::vector<double> y = list_of(bubble_T, "y");
    // Stops before y is indexed, since list_of returns an empty list when the output is missing.
    ASSERT_EQ(y.size(), 2u);
    // At about 95 degC the first component's vapour pressure is near 1180 mmHg, so its share of
    // the bubble is about 0.4 * 1180 / 760 = 0.62.
    EXPECT_GT(y[0], 0.4); // the lighter component enriches the bubble
    EXPECT_NEAR(y[0] + y[1], 1.0, 1e-11);

    const engine::Answer dew_P =
        solve("chemeng_raoult_dew_pressure",
              {{"y", "0.4, 0.6"}, {"ant", ant_text}, {"units", "mmHg_degC"}, {"base", "log10"}, {"T", T_text.c_str()}});
    ASSERT_EQ(dew_P.outcome, engine::Outcome::solved);
    // The bubble pressure is the weighted arithmetic mean of the vapour pressures and the dew
    // pressure their weighted harmonic mean, which is lower unless they are equal. Here it is
    // about 628 mmHg against 760 mmHg.
    EXPECT_LT(number_of(dew_P, "P"), 101325.0);

    // Between the dew and the bubble pressure the feed splits in two phases.
    const double P_mid = 0.5 * (number_of(dew_P, "P") + 101325.0);
    // The midpoint, roughly 694 mmHg, is well away from both limits, so rounding cannot push the
    // flash into the not-two-phase refusal.
    const std::string P_text = procedures::plain_decimal(P_mid) + " Pa";
    const engine::Answer flash = solve("chemeng_raoult_isothermal_flash",
                                       {{"z", "0.4, 0.6"},
                                        {"ant", ant_text},
                                        {"units", "mmHg_degC"},
                                        {"base", "log10"},
                                        {"T", T_text.c_str()},
                                        {"P", P_text.c_str()}});
    ASSERT_EQ(flash.outcome, engine::Outcome::solved) << flash.message;
    // Both bounds are strict: a fraction of exactly 0 or 1 would mean that the feed sits on the
    // bubble or dew point, not between them.
    EXPECT_GT(number_of(flash, "VF"), 0.0);
    EXPECT_LT(number_of(flash, "VF"), 1.0);
}

// Checks the identity GE/RT = sum of x_i * ln(gamma_i). It ties two outputs of the same answer
// together without repeating the Wilson or NRTL formula.
TEST(Consistency, ExcessGibbsEnergyIsTheMeanLogActivity) {
    struct Case {
        const char* key;
        std::vector<In> inputs;
    };
    const Case cases[] = {
        {"chemeng_wilson_activity_coefficients", {{"x", "0.2, 0.3, 0.5"}, {"Lam", "1 0.8 0.4; 1.2 1 0.9; 0.6 1.1 1"}}},
        {"chemeng_nrtl_activity_coefficients",
         {{"x", "0.25, 0.25, 0.5"},
          {"tau", "0 1.5 0.4; 0.2 0 2; 0.9 -0.3 0"},
          {"alpha", "0 0.3 0.2; 0.3 0 0.47; 0.2 0.47 0"}}},
    };
    // Repeats the x texts of the cases above as numbers, matched by index. Adding, changing or
    // reordering a case means doing the same here, or the mean is weighted with the wrong
    // composition.
    const std::vector<double> fractions[] = {{0.2, 0.3, 0.5}, {0.25, 0.25, 0.5}};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].key);
        const engine::Answer answer = solve(cases[k].key, cases[k].inputs);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        const std::vector<double> gamma = list_of(answer, "gamma");
        // The mean below reads three entries, so a missing or shorter list must end the test here.
        ASSERT_EQ(gamma.size(), 3u);
        // The scalar output gamma1 must be the very same double as the first list entry, not a
        // second calculation that could differ in its last bits.
        EXPECT_EQ(number_of(answer, "gamma1"), gamma[0]);
        double mean = 0.0;
        for (std::size_t i = 0; i < 3; ++i) mean += fractions[k][i] * std::log(gamma[i]);
        // Needs a small tolerance because the logarithms are taken again from gammas that are
        // already rounded.
        EXPECT_NEAR(number_of(answer, "GE_RT"), mean, 1e-10);
    }
}

// Passes typed arguments instead of request text, so no unit parsing takes place and the numbers
// must already be in the units the procedures expect: T in kelvin and P in pascal. Pc is the
// exception, because its unit is named by p_unit: 45.99 is in bar while P, at 2e6, is in Pa.
TEST(SelfCheck, WorkedExamplesHaveResidualZero) {
    using coerce::Arg;
    const Arg::Matrix ant{{{6.90565, 1211.033, 220.79}, {6.95464, 1344.8, 219.482}}};
    const Dispatched cases[] = {
        {"chemeng_raoult_bubble_temperature",
         {{"x", Arg::Vector{{0.4, 0.6}}},
          {"ant", ant},
          {"units", Arg::Text{"mmHg_degC"}},
          {"base", Arg::Text{"log10"}},
          {"P", Arg::Number{101325}}}},
        {"chemeng_raoult_dew_temperature",
         {{"y", Arg::Vector{{0.4, 0.6}}},
          {"ant", ant},
          {"units", Arg::Text{"mmHg_degC"}},
          {"base", Arg::Text{"log10"}},
          {"P", Arg::Number{101325}}}},
        {"chemeng_wilson_k_flash",
         {{"z", Arg::Vector{{0.3, 0.4, 0.3}}},
          {"Tc", Arg::Vector{{190.564, 369.83, 507.6}}},
          {"Pc", Arg::Vector{{45.99, 42.48, 30.25}}},
          {"omega", Arg::Vector{{0.011, 0.152, 0.3}}},
          {"p_unit", Arg::Text{"bar"}},
          {"T", Arg::Number{300}},
          {"P", Arg::Number{2e6}}}},
        {"chemeng_uniquac_activity_coefficients",
         {{"x", Arg::Vector{{0.3, 0.7}}},
          {"r", Arg::Vector{{2.1055, 0.92}}},
          {"q", Arg::Vector{{1.972, 1.4}}},
          {"tau", Arg::Matrix{{{1.0, 0.9}, {1.1, 1.0}}}}}},
    };
    for (const Dispatched& c : cases) {
        SCOPED_TRACE(c.key);
        expect_residual_zero(c.key, c.args);
    }
}

// ---------------------------------------------------------------------------
// Refusals through requests, first failing check first

// The message of each case is the procedure's refusal, without the
// capability's name the engine puts before it.

std::vector<In> antoine(double A, double B, double C, const char* units, const char* base, In last) {
    // The last pair is the one input that differs between the two Antoine capabilities: T for the
    // vapour pressure, P for the boiling temperature.
    return {{"A", A}, {"B", B}, {"C", C}, {"units", units}, {"base", base}, last};
}
// The name of the composition is a parameter because bubble points take the liquid fractions x and
// dew points the vapour fractions y. The refusal text starts with that same name. The last pair is
// T or P, depending on which of the two is the unknown.
std::vector<In> raoult(const char* comp, const char* fractions, const char* ant, In last) {
    return {{comp, fractions}, {"ant", ant}, {"units", "mmHg_degC"}, {"base", "log10"}, last};
}
std::vector<In> raoult_flash(const char* z, const char* ant, const char* T, const char* P) {
    return {{"z", z}, {"ant", ant}, {"units", "mmHg_degC"}, {"base", "log10"}, {"T", T}, {"P", P}};
}
// Pc carries no unit in its text, so p_unit is fixed to bar here, whereas T and P bring their own
// units. The lists stay free text so that a case can give them the wrong length or a bad entry.
std::vector<In> wilson_flash(const char* z, const char* Tc, const char* Pc, const char* omega, const char* T,
                             const char* P) {
    return {{"z", z}, {"Tc", Tc}, {"Pc", Pc}, {"omega", omega}, {"p_unit", "bar"}, {"T", T}, {"P", P}};
}

// These keys share the eight-character prefix "chemeng_", which the naming function of the Refusal
// suite cuts off.
const char* const vp = "chemeng_antoine_vapour_pressure";
const char* const bt = "chemeng_antoine_boiling_temperature";
const char* const bubble_p = "chemeng_raoult_bubble_pressure";
const char* const dew_p = "chemeng_raoult_dew_pressure";
const char* const bubble_t = "chemeng_raoult_bubble_temperature";
const char* const dew_t = "chemeng_raoult_dew_temperature";
const char* const rr = "chemeng_rachford_rice_flash";
const char* const rflash = "chemeng_raoult_isothermal_flash";
const char* const wflash = "chemeng_wilson_k_flash";
const char* const wilson = "chemeng_wilson_activity_coefficients";
const char* const nrtl = "chemeng_nrtl_activity_coefficients";
const char* const uniquac = "chemeng_uniquac_activity_coefficients";
const char* const mraoult = "chemeng_modified_raoult_bubble_pressure";

// Shared by the three flash capabilities. For z = 0.5, 0.5 and K = 0.5, 0.8, sum zK is 0.65: all
// liquid. For K = 4, 1.5, sum z/K is 0.125 + 0.333 = 0.458: all vapour. K = 1.5, 0.5 gives a sum
// zK of exactly 1, which pins that the bubble point itself is refused.
const char* const not_two_phase =
    "the mixture is not two-phase at these K-values (sum zK <= 1: all liquid; sum z/K <= 1: all vapour)";
// The case for this message must pass the two-phase check first. With z = 0.2, 0.357, 0.443 and K
// = 1.009, 0.995, 1.0, sum zK is 1.000015 and sum z/K is 1.00001, both above 1, so the closeness
// of the K-values is what refuses it.
const char* const ill_conditioned =
    "every K-value lies within 1 % of unity: the vapour fraction is too ill-conditioned to report";
// T is in the unit of the coefficient set. With C = 233.426 in degC, 30 K is -243.15 degC and T +
// C = -9.724. At 39.724 K the sum is zero, which is refused as well because the equation divides
// by it.
const char* const singular = "the temperature is below the singular point of the Antoine equation (T + C <= 0)";
// The boiling temperature divides B by A - log10(P). With A = 5 and P = 100000 Pa that divisor is
// 5 - 5 = 0. With A = 2 and 760 mmHg it is 2 - 2.88, which is negative and has no physical
// temperature.
const char* const out_of_range = "this pressure lies outside the Antoine equation's range";
// A valid 2 x 2 matrix with a unit diagonal and positive entries, for UNIQUAC cases that must be
// refused over r or q. With a faulty tau they could not show which input was judged.
const char* const wc = "1 0.5; 1.5 1";

// Many rows carry two faults on purpose, to pin the order of the checks: "B zero before T zero"
// passes only if the refusal names B. When adding a row, either leave a single fault or make the
// expected message the one that must come first. Reordering checks in a procedure changes which
// message the user sees and fails such rows.
const RefusalCase refusal_cases[] = {
    // Antoine: coefficients, then T or P, then the equation's limits
    {"B zero before T zero", vp, antoine(8.07131, 0.0, 233.426, "mmHg_degC", "log10", {"T", "0 K"}),
     "the Antoine coefficient B must be positive"},
    {"B slightly negative", vp, antoine(8.0, -1e-9, 230.0, "mmHg_degC", "log10", {"T", "300 K"}),
     "the Antoine coefficient B must be positive"},
    {"T zero", vp, antoine(8.07131, 1730.63, 233.426, "mmHg_degC", "log10", {"T", "0 K"}),
     "T must be a positive number"},
    {"T below the singular point", vp, antoine(8.07131, 1730.63, 233.426, "mmHg_degC", "log10", {"T", "30 K"}),
     singular},
    {"T exactly at the singular point", vp, antoine(8.07131, 1730.63, 233.426, "mmHg_degC", "log10", {"T", "39.724 K"}),
     singular},
    {"negative C in kelvin at its singular point", vp,
     antoine(4.72583, 1660.652, -1.461, "bar_K", "log10", {"T", "1.461 K"}), singular},
    {"P zero", bt, antoine(8.07131, 1730.63, 233.426, "mmHg_degC", "log10", {"P", "0 Pa"}),
     "P must be a positive number"},
    {"P at the top of the range", bt, antoine(5.0, 1000.0, 0.0, "Pa_K", "log10", {"P", "100000 Pa"}), out_of_range},

    // Raoult bubble and dew pressures
    {"fractions that do not sum to 1", bubble_p, raoult("x", "0.4, 0.5", ant_text, {"T", "0 K"}),
     "x: the fractions must sum to 1"},
    {"a negative fraction", dew_p, raoult("y", "0.4, 0.7, -0.1", ant_text, {"T", "368.15 K"}),
     "y: every fraction must lie between 0 and 1"},
    {"three rows for two fractions before T", bubble_p,
     raoult("x", "0.4, 0.6", "6.9 1211 220; 6.9 1344 219; 7 1400 220", {"T", "0 K"}),
     "give one row of Antoine coefficients per component"},
    {"a row of two coefficients", dew_p, raoult("y", "0.4, 0.6", "6.9 1211; 6.9 1344", {"T", "368.15 K"}),
     "give three Antoine coefficients (A, B, C) per component"},
    {"a zero B in the second row", bubble_p, raoult("x", "0.4, 0.6", "6.9 1211 220; 6.9 0 219", {"T", "368.15 K"}),
     "the Antoine coefficient B must be positive"},
    {"T zero with good inputs", bubble_p, raoult("x", "0.4, 0.6", ant_text, {"T", "0 K"}),
     "T must be a positive number"},
    {"T below the second row's singular point", dew_p,
     raoult("y", "0.4, 0.6", "6.9 1211 300; 6.9 1344 219", {"T", "50 K"}), singular},

    // Raoult bubble and dew temperatures
    {"documented sum refusal", bubble_t, raoult("x", "0.4, 0.5", ant_text, {"P", "1 atm"}),
     "x: the fractions must sum to 1"},
    {"wrong row count before a negative P", dew_t,
     raoult("y", "0.4, 0.6", "6.9 1211 220; 6.9 1344 219; 7 1400 220", {"P", "-5 Pa"}),
     "give one row of Antoine coefficients per component"},
    {"P zero", bubble_t, raoult("x", "0.4, 0.6", ant_text, {"P", "0 Pa"}), "P must be a positive number"},
    {"P beyond one component's range", dew_t,
     raoult("y", "0.4, 0.6", "6.90565 1211.033 220.79; 2 1344.8 219.482", {"P", "101325 Pa"}), out_of_range},
    {"bracket end below another component's singular point", bubble_t,
     raoult("x", "0.5, 0.5", "6.90565 1211.033 220.79; 6.95464 1344.8 -100", {"P", "101325 Pa"}), singular},

    // Rachford-Rice with given K-values
    {"documented all-liquid feed", rr, {{"z", "0.5, 0.5"}, {"K", "0.5, 0.8"}}, not_two_phase},
    {"feed exactly at its bubble point", rr, {{"z", "0.5, 0.5"}, {"K", "1.5, 0.5"}}, not_two_phase},
    {"all vapour", rr, {{"z", "0.5, 0.5"}, {"K", "4, 1.5"}}, not_two_phase},
    {"K-values within 1 % of unity", rr, {{"z", "0.2, 0.357, 0.443"}, {"K", "1.009, 0.995, 1.0"}}, ill_conditioned},
    {"feed above 1 leaves no root", rr, {{"z", "0.5000005, 0.5"}, {"K", "1.2, 0.7999992"}}, "no root in the interval"},
    {"K shorter than z", rr, {{"z", "0.5, 0.3, 0.2"}, {"K", "1.6, 0.7"}}, "give one positive K-value per component"},
    {"a zero K-value", rr, {{"z", "0.5, 0.5"}, {"K", "1.6, 0"}}, "give one positive K-value per component"},
    {"z is judged before K", rr, {{"z", "0.5, 0.6"}, {"K", "1.6, 0"}}, "z: the fractions must sum to 1"},

    // Raoult isothermal flash
    {"documented all-liquid flash at 5 bar", rflash, raoult_flash("0.5, 0.5", ant_text, "368.15 K", "5 bar"),
     not_two_phase},
    {"P zero after z and ant", rflash, raoult_flash("0.5, 0.5", ant_text, "368.15 K", "0 Pa"),
     "T and P must be a positive number"},
    {"bad z before T zero", rflash, raoult_flash("0.5, 0.6", ant_text, "0 K", "101325 Pa"),
     "z: the fractions must sum to 1"},

    // Wilson K flash
    {"omega long before a zero Tc", wflash,
     wilson_flash("0.5, 0.5", "0, 507.6", "37.96, 30.25", "0.2, 0.3, 0.4", "380 K", "1e6 Pa"),
     "give Tc, Pc and omega for every component"},
    {"a zero Tc", wflash, wilson_flash("0.5, 0.5", "0, 507.6", "37.96, 30.25", "0.2, 0.3", "380 K", "1e6 Pa"),
     "Tc and Pc must be a positive number"},
    {"a bad Pc before T zero", wflash,
     wilson_flash("0.5, 0.5", "425.12, 507.6", "37.96, -1", "0.2, 0.3", "0 K", "1e6 Pa"),
     "Tc and Pc must be a positive number"},
    {"T zero", wflash, wilson_flash("0.5, 0.5", "425.12, 507.6", "37.96, 30.25", "0.2, 0.3", "0 K", "1e6 Pa"),
     "T and P must be a positive number"},
    {"far below the bubble point", wflash,
     wilson_flash("0.5, 0.5", "425.12, 507.6", "37.96, 30.25", "0.2, 0.3", "250 K", "5e6 Pa"), not_two_phase},

    // Activity coefficients
    {"Wilson: fractions out of range",
     wilson,
     {{"x", "-0.1, 1.1"}, {"Lam", "1 0.5 0; 1.5 1 0; 0 0 1"}},
     "x: every fraction must lie between 0 and 1"},
    {"Wilson: a zero fraction",
     wilson,
     {{"x", "0.5, 0.5, 0"}, {"Lam", "1 0.5 1; 1.5 1 1; 1 1 1"}},
     "every mole fraction must be positive (use a tiny value for infinite dilution)"},
    {"Wilson: 3 x 3 for two components",
     wilson,
     {{"x", "0.3, 0.7"}, {"Lam", "1 0.5 1; 1.5 1 1; 1 1 1"}},
     "Lam must be an n x n matrix for n = 2 components"},
    {"Wilson: diagonal before sign",
     wilson,
     {{"x", "0.3, 0.7"}, {"Lam", "1 -0.5; 1.5 2"}},
     "the diagonal of Lam must be 1"},
    {"Wilson: a zero parameter",
     wilson,
     {{"x", "0.3, 0.7"}, {"Lam", "1 0; 1.5 1"}},
     "Wilson parameters must be positive"},
    {"NRTL: tau before alpha",
     nrtl,
     {{"x", "0.3, 0.7"}, {"tau", "0.5 0.8; 1.2 0"}, {"alpha", "0 0.3 0; 0.3 0 0; 0 0 0"}},
     "the diagonal of tau must be 0"},
    {"NRTL: alpha shape",
     nrtl,
     {{"x", "0.3, 0.7"}, {"tau", "0 0.8; 1.2 0"}, {"alpha", "0 0.3 0; 0.3 0 0; 0 0 0"}},
     "alpha must be an n x n matrix for n = 2 components"},
    {"NRTL: alpha diagonal",
     nrtl,
     {{"x", "0.3, 0.7"}, {"tau", "0 0.8; 1.2 0"}, {"alpha", "0 0.3; 0.3 1.1e-12"}},
     "the diagonal of alpha must be 0"},
    {"NRTL: alpha not symmetric",
     nrtl,
     {{"x", "0.3, 0.7"}, {"tau", "0 0.8; 1.2 0"}, {"alpha", "0 -0.2; 0.5 0"}},
     "alpha must be symmetric (alpha_ij = alpha_ji)"},
    {"NRTL: alpha pairs apart by more than the rounding",
     nrtl,
     {{"x", "0.2, 0.3, 0.5"}, {"tau", "0 0.8 0.1; 1.2 0 0.4; 0.3 0.2 0"}, {"alpha", "0 0.3 0.2; 0.3 0 0.47; 0.2 0.4700000001 0"}},
     "alpha must be symmetric (alpha_ij = alpha_ji)"},
    {"UNIQUAC: x first",
     uniquac,
     {{"x", "0.4, 0.7"}, {"r", "1, 2, 3"}, {"q", "0, 1"}, {"tau", "1 0; 0 1"}},
     "x: the fractions must sum to 1"},
    {"UNIQUAC: r longer than x",
     uniquac,
     {{"x", "0.3, 0.7"}, {"r", "1, 2, 3"}, {"q", "0, 1"}, {"tau", wc}},
     "give r and q for every component"},
    {"UNIQUAC: a zero r",
     uniquac,
     {{"x", "0.3, 0.7"}, {"r", "2.1055, 0"}, {"q", "1.972, 1.4"}, {"tau", wc}},
     "r and q must be a positive number"},
    {"UNIQUAC: tau diagonal",
     uniquac,
     {{"x", "0.3, 0.7"}, {"r", "2.1055, 0.92"}, {"q", "1.972, 1.4"}, {"tau", "1 0.9; 1.1 1.0000001"}},
     "the diagonal of tau must be 1"},
    {"UNIQUAC: a zero tau",
     uniquac,
     {{"x", "0.3, 0.7"}, {"r", "2.1055, 0.92"}, {"q", "1.972, 1.4"}, {"tau", "1 0; 1.1 1"}},
     "UNIQUAC tau must be positive"},
    {"UNIQUAC: tau shape",
     uniquac,
     {{"x", "0.3, 0.7"}, {"r", "2.1055, 0.92"}, {"q", "1.972, 1.4"}, {"tau", "1 0.9 1; 1.1 1 1"}},
     "tau must be an n x n matrix for n = 2 components"},

    // Modified Raoult
    {"documented sum refusal",
     mraoult,
     {{"x", "0.4, 0.7"}, {"gamma", "1.8, 1.2"}, {"Psat", "55, 30"}, {"p_unit", "kPa"}},
     "x: the fractions must sum to 1"},
    {"lengths before the composition",
     mraoult,
     {{"x", "0.4, 0.7"}, {"gamma", "1.8, 1.2, 1"}, {"Psat", "55, 30"}, {"p_unit", "kPa"}},
     "x, gamma and Psat need one entry per component (2 to 10)"},
    {"gamma above 100 before a zero Psat",
     mraoult,
     {{"x", "0.4, 0.6"}, {"gamma", "1.8, 100.0001"}, {"Psat", "0, 30"}, {"p_unit", "kPa"}},
     "every activity coefficient must lie in (0, 100]"},
    {"gamma zero",
     mraoult,
     {{"x", "0.4, 0.6"}, {"gamma", "0, 1.2"}, {"Psat", "55, 30"}, {"p_unit", "kPa"}},
     "every activity coefficient must lie in (0, 100]"},
    {"Psat zero",
     mraoult,
     {{"x", "0.4, 0.6"}, {"gamma", "1.8, 1.2"}, {"Psat", "55, 0"}, {"p_unit", "kPa"}},
     "every vapour pressure must be positive"},
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

// Compares the end of the message, so the expected text must run to the refusal's last character.
// A fragment from its middle would not match.
TEST_P(Refusal, IsAnInvalidInputWithTheDocumentedMessage) {
    const RefusalCase& c = GetParam();
    expect_refused_ending(solve(c.key, c.inputs), c.message);
}

INSTANTIATE_TEST_SUITE_P(PhaseEquilibrium, Refusal, testing::ValuesIn(refusal_cases),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             // GoogleTest needs unique parameter names, and some case names
                             // repeat: "T zero" is used for both the vapour pressure and the
                             // Wilson K flash. The key in front keeps them apart, and substr(8)
                             // drops the shared "chemeng_".
                             return param_names::sanitized(std::string(info.param.key).substr(8) + "_" +
                                                           info.param.name);
                         });

// alpha_ij and alpha_ji typed from the same number may differ in the last
// digits; that is still one parameter per pair.
TEST(Nrtl, AlphaPairsEqualWithinRoundingAreAccepted) {
    // The two alphas differ by 1e-14 and pass, while the refusal table has a pair, 0.47 and
    // 0.4700000001, that differs by 1e-10 and is refused. Together they bracket the symmetry
    // tolerance, so it can be neither dropped nor widened freely.
    const engine::Answer answer =
        solve(nrtl, {{"x", "0.3, 0.7"}, {"tau", "0 0.8; 1.2 0"}, {"alpha", "0 0.3; 0.30000000000001 0"}});
    EXPECT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
}

// Moderate inputs that take a formula beyond the doubles are the inputs'
// doing: the refusal says what left the range and what to check.
TEST(Overflow, IsRefusedWithItsCause) {
    // exp(800) in G of NRTL, and a power of 10 beyond the double range.
    expect_refused_ending(solve(nrtl, {{"x", "0.3, 0.7"}, {"tau", "0 -800; 0 0"}, {"alpha", "0 1; 1 0"}}),
                          "the activity coefficients go beyond the numbers this program can represent (about 1e-308 "
                          "to 1e308): check tau and alpha");
    // The exponent is 400 - 1/300, about 399.997, far above the 308 or so that a double can hold.
    // B and T + C are both positive, so the earlier coefficient and singular-point checks let the
    // request through to the power itself.
    expect_refused_ending(solve(vp, antoine(400.0, 1.0, 0.0, "Pa_K", "log10", {"T", "300 K"})),
                          "the Antoine equation gives a vapour pressure beyond the numbers this program can represent "
                          "(about 1e308 Pa): check the coefficients A, B and C, their unit convention and the "
                          "temperature");
}

// The step budget that figures set stops the bisections like any other
// operation, in either run, and is reported as an internal error.
TEST(InternalError, WorkLimitInEitherRun) {
    // The budget is state that outlives this test, so it is copied here and put back at the end.
    // Otherwise later tests would run under the last small limit.
    const py::WorkBudget saved = py::work_budget();
    const std::vector<In> inputs = {{"z", "0.5, 0.3, 0.2"}, {"K", "1.685, 0.742, 0.532"}};
    // Starts the count at zero with a limit that cannot be reached, so that the next request
    // measures what a full solve costs.
    py::work_budget() = py::WorkBudget{0, std::numeric_limits<std::uint64_t>::max(), false};
    ASSERT_EQ(solve(rr, inputs).outcome, engine::Outcome::solved);
    // The count covers both runs of the body. The limits below are derived from it, so they follow
    // along when the procedure becomes cheaper or dearer.
    const std::uint64_t both_runs = py::work_budget().steps;
    // A limit of 10 stops the first run almost at once, half the total plus 10 lands just inside
    // the second run, and one below the total fails at the very last step.
    for (std::uint64_t limit : {std::uint64_t{10}, both_runs / 2 + 10, both_runs - 1}) {
        // Sets a fresh budget for each limit, so that the steps of the previous request do not
        // count against this one.
        py::work_budget() = py::WorkBudget{0, limit, false};
        EXPECT_EQ(solve(rr, inputs).outcome, engine::Outcome::internal_error) << limit;
    }
    // A limit equal to the number of steps needed is still enough. With the both_runs - 1 case
    // above, this pins the boundary to a single step.
    py::work_budget() = py::WorkBudget{0, both_runs, false};
    EXPECT_EQ(solve(rr, inputs).outcome, engine::Outcome::solved);
    py::work_budget() = saved;
}

// ---------------------------------------------------------------------------
// Helpers called directly

std::string refusal_of(const py::PyResult& result) {
    // Looks at success alone. What an accepted call returned has to be tested separately, as
    // AntoineRows does for its table.
    if (result) return "accepted";
    if (result.error().kind != py::ErrorKind::Value) return "not a refusal: " + result.error().debug_text();
    return result.error().message;
}

// Runs the same fractions through both checkers to show where they part. The flash accepts a zero
// fraction or round-off such as -1e-16, whereas the activity models need each fraction above zero.
// Their range and sum refusals otherwise agree, with the label z or x in front.
TEST(DirectCall, CompositionChecks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        py::Value fractions;
        const char* flash_message; // flash_fractions with the label "z"
        const char* activity_message; // activity_mole_fractions
    };
    // The pairs bracket the tolerances: -1e-16 passes the range check and -2e-15 does not; a sum
    // of 1.0000009 passes and 1.000002 does not. The fractions 0.4, 0.7, -0.1 add up to 1, so the
    // range check alone can refuse them. The eleven fractions also add up to 1, which leaves their
    // count as the fault.
    const Case cases[] = {
        {"one fraction", floats({1.0}), "z: give 2 to 10 mole fractions", "give 2 to 10 mole fractions"},
        {"eleven fractions", floats({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.05, 0.05}),
         "z: give 2 to 10 mole fractions", "give 2 to 10 mole fractions"},
        {"no fractions", floats({}), "z: give 2 to 10 mole fractions", "give 2 to 10 mole fractions"},
        {"ten tenths", floats({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}), "accepted", "accepted"},
        {"a pure component", floats({1.0, 0.0}), "accepted",
         "every mole fraction must be positive (use a tiny value for infinite dilution)"},
        {"a tiny negative fraction", floats({-1e-16, 1.0}), "accepted",
         "every mole fraction must be positive (use a tiny value for infinite dilution)"},
        {"a negative fraction beyond round-off", floats({-2e-15, 1.0}), "z: every fraction must lie between 0 and 1",
         "x: every fraction must lie between 0 and 1"},
        {"just above 1", floats({1.0000000000000009, 0.0}), "accepted",
         "every mole fraction must be positive (use a tiny value for infinite dilution)"},
        {"NaN is out of range", floats({nan, 0.5}), "z: every fraction must lie between 0 and 1",
         "x: every fraction must lie between 0 and 1"},
        {"range before sum", floats({0.4, 0.7, -0.1}), "z: every fraction must lie between 0 and 1",
         "x: every fraction must lie between 0 and 1"},
        {"within the sum tolerance", floats({0.4, 0.6000009}), "accepted", "accepted"},
        {"beyond the sum tolerance", floats({0.4, 0.600002}), "z: the fractions must sum to 1",
         "x: the fractions must sum to 1"},
        {"near infinite dilution", floats({1e-12, 1 - 1e-12}), "accepted", "accepted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(procedures::flash_fractions(py::str("z"), c.fractions)), c.flash_message);
        EXPECT_EQ(refusal_of(procedures::activity_mole_fractions(c.fractions)), c.activity_message);
    }
}

// Calls the matrix check shared by the activity models, with the matrix name and the required
// diagonal as arguments. The message is built from both, which is why the cases vary the name.
TEST(DirectCall, ParameterMatrixChecks) {
    const py::Value two = py::integer(2);
    struct Case {
        const char* name;
        const char* matrix_name;
        py::Value M;
        // The value required on the diagonal, or none to skip that check. With none, a diagonal of
        // 7 and 9 is accepted.
        py::Value diag;
        const char* message;
    };
    // The diagonal may be off by 1e-12 inclusive. Around 0 that value is held as written and
    // passes. Around 1 the doubles are 2.2e-16 apart, so 1 + 1e-12 is stored about 1.00009e-12
    // above 1 and is refused. The cases near 1 therefore use 0.9e-12 for the accepted side.
    const Case cases[] = {
        {"2 x 3", "Lam", rows({{1, 0.5, 1}, {1.5, 1, 1}}), py::real(1.0),
         "Lam must be an n x n matrix for n = 2 components"},
        {"shape before diagonal", "Lam", rows({{5, 0.5}, {1.5, 1}, {1, 1}}), py::real(1.0),
         "Lam must be an n x n matrix for n = 2 components"},
        {"diagonal within 0.9e-12 of 1", "Lam", rows({{1 + 0.9e-12, 0.5}, {1.5, 1}}), py::real(1.0), "accepted"},
        {"diagonal 1e-12 above 1", "Lam", rows({{1 + 1e-12, 0.5}, {1.5, 1}}), py::real(1.0),
         "the diagonal of Lam must be 1"},
        {"diagonal of exactly 1e-12", "tau", rows({{1e-12, 0.5}, {1.5, -1e-12}}), py::real(0.0), "accepted"},
        {"diagonal of 1.1e-12", "alpha", rows({{0, 0.5}, {1.5, 1.1e-12}}), py::real(0.0),
         "the diagonal of alpha must be 0"},
        {"no diagonal rule", "M", rows({{7, 0.5}, {1.5, 9}}), py::none(), "accepted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(procedures::parameter_matrix(py::str(c.matrix_name), c.M, two, c.diag)), c.message);
    }
}

// Pins the order of the checks: row lengths, then the number of rows, then the rows one by one,
// each for finite entries before the sign of B.
TEST(DirectCall, AntoineRows) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        py::Value table;
        // The number of rows required, or none to accept any number, including an empty table.
        // Zero is a real requirement: one row against a count of 0 is refused, so the procedure
        // may not treat 0 as "not given".
        py::Value count;
        const char* message;
    };
    // In "lengths before the count" the table has two rows for a count of 5 and a short second
    // row, and the short row is reported. In "first bad row decides" the NaN sits in the second
    // row, so B = 0 in the first one wins.
    const Case cases[] = {
        {"one row, any count", rows({{8.07131, 1730.63, 233.426}}), py::none(), "accepted"},
        {"empty table, any count", rows({}), py::none(), "accepted"},
        {"lengths before the count", rows({{8, 1700, 230}, {8, 1700}}), py::integer(5),
         "give three Antoine coefficients (A, B, C) per component"},
        {"three rows for two", rows({{8, 1700, 230}, {8, 1700, 230}, {8, 1700, 230}}), py::integer(2),
         "give one row of Antoine coefficients per component"},
        {"a count of zero is tested", rows({{8, 1700, 230}}), py::integer(0),
         "give one row of Antoine coefficients per component"},
        {"finite before B", rows({{nan, -1, 230}}), py::none(), "every input must be a finite number"},
        {"first bad row decides", rows({{8, 0, 230}, {nan, 1700, 230}}), py::none(),
         "the Antoine coefficient B must be positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(procedures::antoine_rows(c.table, c.count)), c.message);
    }
    // The table comes back as the same shared value.
    const py::Value table = rows({{8.07131, 1730.63, 233.426}});
    const py::PyResult back = procedures::antoine_rows(table, py::none());
    ASSERT_TRUE(back);
    // Tests identity, not equality: the check hands back its argument without building a copy, so
    // a caller may go on with either value.
    EXPECT_TRUE(py::op_is(*back, table));
}

// Takes the temperature from the pressure and then the pressure from that temperature. The first
// step is compared with the formula written out here, the second with the starting pressure.
TEST(DirectCall, AntoineRoundTrip) {
    const py::Value row = py::tuple({py::real(8.07131), py::real(1730.63), py::real(233.426)});
    const py::PyResult T =
        procedures::antoine_temperature(row, py::str("mmHg_degC"), py::str("log10"), py::real(101325.0));
    ASSERT_TRUE(T);
    // Worked through: 101325 / 133.322387415 is about 760 mmHg with log10 about 2.8808, and
    // 1730.63 / (8.07131 - 2.8808) is about 333.423. Subtracting 233.426 gives 99.997 degC, or
    // 373.147 K.
    const double expected_T =
        1730.63 / (8.07131 - std::log(101325.0 / 133.322387415) / std::log(10.0)) - 233.426 + 273.15;
    // Exact equality, so the expected value must follow the same order of operations, including
    // log(x) / log(10) instead of std::log10, which may round differently.
    EXPECT_EQ(T->as_float(), expected_T);
    const py::PyResult P = procedures::antoine_pressure(row, py::str("mmHg_degC"), py::str("log10"), *T);
    ASSERT_TRUE(P);
    // The way back goes through a power of 10, which magnifies the rounding of T, so this
    // comparison needs a tolerance where the one above does not.
    EXPECT_NEAR(P->as_float(), 101325.0, 1e-8);
    // The "ln" base is the stored double near e raised with the power
    // operator, not an exponential.
    const py::PyResult ln = procedures::antoine_pressure(py::tuple({py::real(10.0), py::real(1000.0), py::real(0.0)}),
                                                         py::str("Pa_K"), py::str("ln"), py::real(1000.0));
    ASSERT_TRUE(ln);
    // With A = 10, B = 1000, C = 0 and T = 1000 the exponent is 10 - 1000/1000 = 9 without
    // rounding, and Pa_K needs no conversion. The comparison thus isolates the base and the power.
    EXPECT_EQ(ln->as_float(), std::pow(2.718281828459045, 9.0));
    // A unit set outside the table is no refusal.
    EXPECT_EQ(refusal_of(procedures::antoine_pressure(row, py::str("mmhg_degc"), py::str("log10"), py::real(373.15))),
              "not a refusal: Key(\"'mmhg_degc'\")");
}

// Puts the returned vapour fraction back into the Rachford-Rice sum instead of comparing it with a
// stored root. For these inputs the sum is 0.1715 at VF = 0 and about -0.077 at VF = 1, so a root
// lies strictly between them.
TEST(DirectCall, RachfordRiceSolvesToTheBracketPrecision) {
    const py::PyResult solution = procedures::rachford_rice(floats({0.5, 0.3, 0.2}), floats({1.685, 0.742, 0.532}));
    ASSERT_TRUE(solution);
    const std::vector<py::Value> parts = *py::iter_values(*solution);
    // The solution is a sequence of three parts with the vapour fraction first. The size is
    // asserted before that first part is read.
    ASSERT_EQ(parts.size(), 3u);
    const double VF = parts[0].as_float();
    const double K[] = {1.685, 0.742, 0.532};
    const double z[] = {0.5, 0.3, 0.2};
    double f = 0.0;
    // Each term is z_i (K_i - 1) / (1 + VF (K_i - 1)). With positive K-values the denominators
    // stay positive for VF from 0 to 1, so the sum is finite over the whole interval.
    for (int i = 0; i < 3; ++i) f += z[i] * (K[i] - 1.0) / (1.0 + VF * (K[i] - 1.0));
    // Near the root the sum changes by a few tenths per unit of VF, so 1e-14 allows an error in VF
    // of only some 1e-14. A bisection that stopped early would fail here.
    EXPECT_NEAR(f, 0.0, 1e-14);
    EXPECT_GT(VF, 0.0);
    EXPECT_LT(VF, 1.0);
    // A zero K-value is the caller's fault, not the user's.
    EXPECT_EQ(refusal_of(procedures::rachford_rice(floats({0.5, 0.5}), floats({3.0, 0.0}))),
              "not a refusal: ZeroDivision");
}

TEST(DirectCall, AntoineTablesAreSharedWithinAThread) {
    const py::PyResult a = procedures::antoine_units();
    const py::PyResult b = procedures::antoine_units();
    ASSERT_TRUE(a && b);
    // Both calls come from this one thread and must return the same object, which shows that the
    // second call does not build a new table.
    EXPECT_TRUE(py::op_is(*a, *b));
    // The counts of unit sets and logarithm bases are pinned, so adding an entry to either table
    // means updating this test.
    EXPECT_EQ(py::builtin_len(*a)->as_int(), 7);
    const py::PyResult bases = procedures::log_bases();
    ASSERT_TRUE(bases);
    EXPECT_EQ(py::builtin_len(*bases)->as_int(), 2);
}

} // namespace
