// The ten reservoir and petroleum capabilities end to end: engine requests on
// the model's stored package (unit conversion, input checks, the dispatcher,
// both runs of the body), a table of CPython-computed cases dispatched with
// exact inputs, every refusal in its documented order, and, for what no
// request can reach, the bodies, the list check and the exponential integral
// called directly.
#include "olv/model/procedures/reservoir.hpp"

#include "capability_request.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/engine/py/bridge.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using capability_test::ExactCase;
using capability_test::expect_exact_outputs;
using capability_test::expect_refused;
using capability_test::floats;
using capability_test::hex_double;
using capability_test::In;
using capability_test::read_exact_case;
using capability_test::refusal_answer;
using capability_test::refusal_of;
using capability_test::RefusalCase;
using capability_test::solve;
using capability_test::with;

// These pointers double as identities: the decline boundary test compares a loop key with
// hyperbolic by address, which works because the loop walks these same constants and not copies of
// their text.
const char* const exponential = "chemeng_exponential_decline";
const char* const harmonic = "chemeng_harmonic_decline";
const char* const hyperbolic = "chemeng_hyperbolic_decline";
const char* const radial = "chemeng_radial_darcy_flow";
const char* const line_source = "chemeng_line_source_drawdown";
const char* const horner = "chemeng_horner_buildup";
const char* const oil_in_place = "chemeng_havlena_odeh_oil_in_place";
const char* const gas_cap = "chemeng_havlena_odeh_gas_cap";
const char* const backpressure = "chemeng_gas_well_backpressure";
const char* const gas_pz = "chemeng_gas_pz_material_balance";

// Scans the answer's outputs in order and returns the first numeric entry with this symbol. A
// missing symbol and a non-numeric value both give nullopt, so a caller that dereferences the
// result relies on the answer having been solved and on the symbol being one of that capability's
// outputs.
std::optional<double> value_of(const engine::Answer& answer, std::string_view symbol) {
    for (const engine::ValueEntry& entry : answer.values)
        if (entry.symbol == symbol && entry.value.is_number()) return entry.value.as_double();
    return std::nullopt;
}

// The worked examples of the capabilities, as the forms write them.
const std::vector<In> exponential_example = {{"qi", "0.0018401307283333335 m^3/s"},
                                             {"Di", "9.506426344208685e-09 1/s"},
                                             {"t", "63115200.0 s"}};
// Three times the period of 31557600 s that the exponential example takes twice, so Di t =
// 1.2675235125611581e-08 * 94672800 = 1.2.
const std::vector<In> harmonic_example = {{"qi", "0.0018401307283333335 m^3/s"},
                                          {"Di", "1.2675235125611581e-08 1/s"},
                                          {"t", "94672800.0 s"}};
const std::vector<In> hyperbolic_example = {{"qi", "0.0018401307283333335 m^3/s"},
                                            {"Di", "1.5844043907014474e-08 1/s"},
                                            {"b", 0.5},
                                            {"t", "94672800.0 s"}};
// The skin S is left out here although the capability declares eight inputs. The unit tests give S
// = 0 explicitly and expect identical results, and the skin tests append S to this list.
const std::vector<In> radial_example = {{"k", "9.869233e-14 m^2"},       {"h", "9.144 m"},
                                        {"mu", "0.0015 Pa*s"},           {"pe", "20684271.879505083 Pa"},
                                        {"pw", "17236893.232920904 Pa"}, {"re", "304.8 m"},
                                        {"rw", "0.09144000000000001 m"}};
// The exponential integral's argument phi mu ct r^2/(4 k t) is 2e-15 / 1.44e-9, about 1.39e-6, so
// this example sits far inside the small-argument branch. Tests that need another regime override
// r or pi.
const std::vector<In> line_source_example = {{"q", "0.001 m^3/s"}, {"mu", "0.001 Pa*s"}, {"k", "1e-13 m^2"},
                                             {"h", "10.0 m"},      {"phi", 0.2},         {"ct", "1e-09 1/Pa"},
                                             {"r", "0.1 m"},       {"t", "3600.0 s"},    {"pi", "30000000.0 Pa"}};
// The data lists are plain numbers in text, and t_unit and p_unit say how to read them, while the
// scalar inputs carry their own units. The producing time is 500 h, long against the 24 h of
// shut-in.
const std::vector<In> horner_example = {{"dt", "[2.0, 4.0, 8.0, 16.0, 24.0]"},
                                        {"pws", "[2960.0, 3015.0, 3069.0, 3122.0, 3150.0]"},
                                        {"t_unit", "h"},
                                        {"p_unit", "psi"},
                                        {"tp", "1800000.0 s"},
                                        {"q", "0.0005520392185 m^3/s"},
                                        {"mu", "0.0008 Pa*s"},
                                        {"h", "6.096 m"}};
// F/Et stays near 5.75e7 bbl for the four surveys, so a line through the origin has about that
// slope, which is roughly 9.1e6 m^3 after the barrel factor.
const std::vector<In> oil_example = {{"F", "[580700.0, 1600000.0, 2800000.0, 4100000.0]"},
                                     {"Et", "[0.0101, 0.0278, 0.0485, 0.0712]"},
                                     {"v_unit", "bbl"}};
// Dividing by Eo turns the surveys into points (Eg/Eo, F/Eo) that run from (2.5, 5.0e8) to about
// (3.06, 5.42e8). The fitted line meets the axis near 3.2e8 bbl and its slope is about 0.23 of
// that.
const std::vector<In> gas_cap_example = {{"F", "[5000000.0, 9300000.0, 14300000.0, 19500000.0]"},
                                         {"Eo", "[0.01, 0.018, 0.027, 0.036]"},
                                         {"Eg", "[0.025, 0.05, 0.08, 0.11]"},
                                         {"v_unit", "bbl"}};
// The reservoir pressure is 408.2 psi given in pascals, just above the largest flowing pressure of
// 403.1 psi. Each flowing pressure has to stay below it, so an override of p_unit or pr must keep
// the two consistent.
const std::vector<In> backpressure_example = {{"q", "[4288.0, 9265.0, 15552.0, 20177.0]"},
                                              {"pwf", "[403.1, 394.0, 378.5, 362.6]"},
                                              {"q_unit", "Mscf_per_day"},
                                              {"p_unit", "psi"},
                                              {"pr", "2814439.927071325 Pa"}};
// p/z falls from about 3765 to 2591 psi over 55 Bscf. The fitted line reaches zero near 176 Bscf,
// which is about 5e9 m^3.
const std::vector<In> pz_example = {{"p", "[3200.0, 2925.0, 2525.0, 2125.0]"},
                                    {"z", "[0.85, 0.84, 0.83, 0.82]"},
                                    {"Gp", "[0.0, 15.0, 35.0, 55.0]"},
                                    {"p_unit", "psi"},
                                    {"gp_unit", "Bscf"}};

// ---------------------------------------------------------------------------
// Worked examples: the closed forms the examples are built on

TEST(WorkedExample, DeclineCurvesFollowTheirClosedForms) {
    // Di t is 0.6, 1.2 and (with b = 0.5) 1.5 in the three examples.
    const double qi = 0.0018401307283333335;
    // One row per decline curve. The expected rate and cumulative production are worked out here
    // in C++ from the closed forms, independently of the procedures under test.
    struct Case {
        const char* key;
        const std::vector<In>* inputs;
        double q;
        double Np;
    };
    // The same rates as in the example texts. They have to be changed together with those texts,
    // since the constants 0.6, 2.2 and 1.75 below are fixed products of these rates and the
    // example times.
    const double D_exp = 9.506426344208685e-09, D_harm = 1.2675235125611581e-08, D_hyp = 1.5844043907014474e-08;
    // The hyperbolic rate is qi / (1 + b Di t)^(1/b). With b = 0.5 and Di t = 1.5 the base is 1.75
    // and the power is 2.
    const double q_hyp = qi / (1.75 * 1.75);
    // Cumulative production is (qi - q)/D for the exponential curve and (qi/D) ln(1 + D t) for the
    // harmonic one. The hyperbolic form is qi^b / ((1 - b) D) * (qi^(1-b) - q^(1-b)), where b =
    // 0.5 makes both powers square roots and 1 - b the factor 0.5.
    const Case cases[] = {
        {exponential, &exponential_example, qi * std::exp(-0.6), (qi - qi * std::exp(-0.6)) / D_exp},
        {harmonic, &harmonic_example, qi / 2.2, (qi / D_harm) * std::log(2.2)},
        {hyperbolic, &hyperbolic_example, q_hyp, (std::sqrt(qi) / (0.5 * D_hyp)) * (std::sqrt(qi) - std::sqrt(q_hyp))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Answer answer = solve(c.key, *c.inputs);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        EXPECT_EQ(answer.solved_for, "q");
        EXPECT_EQ(answer.unit.value_or("?"), "m^3/s");
        // The tolerance is relative because q is near 1e-3 while Np is several orders of magnitude
        // larger. It leaves room for rounding in the rate constants and in the different order of
        // operations.
        EXPECT_NEAR(*value_of(answer, "q"), c.q, 1e-11 * c.q);
        EXPECT_NEAR(*value_of(answer, "Np"), c.Np, 1e-11 * c.Np);
    }
}

// Checks which output is reported as the answer, its unit and its order of magnitude. The harmonic
// and hyperbolic curves have no row because the closed-form test above already pins their values.
TEST(WorkedExample, EveryCapabilitySolvesItsExampleWithItsPrimaryOutput) {
    struct Case {
        const char* key;
        const std::vector<In>* inputs;
        const char* primary;
        const char* unit;
        double low;
        double high;
    };
    // The bounds are deliberately loose: they catch a missing or doubled unit conversion, such as
    // barrels left unconverted in a tight row or psi read as Pa, while the exact-value cases check
    // the digits.
    const Case cases[] = {
        {exponential, &exponential_example, "q", "m^3/s", 1e-3, 1.1e-3},
        {radial, &radial_example, "q", "m^3/s", 1e-3, 1e-2},
        // dp is about a thirtieth of the initial pressure.
        {line_source, &line_source_example, "dp", "Pa", 3e7 / 40, 3e7 / 20},
        // k of the order of 1e-14 m^2 (about 10 md).
        {horner, &horner_example, "k", "m^2", 1e-15, 1e-13},
        {oil_in_place, &oil_example, "N", "m^3", 1e6, 1e7},
        {gas_cap, &gas_cap_example, "N", "m^3", 1e5, 1e8},
        {backpressure, &backpressure_example, "AOF", "m^3/s", 1.0, 100.0},
        // A few times 1e9 m^3.
        {gas_pz, &pz_example, "G", "m^3", 1e9, 1e10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Answer answer = solve(c.key, *c.inputs);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        EXPECT_EQ(answer.solved_for, c.primary);
        EXPECT_EQ(answer.unit.value_or("?"), c.unit);
        // The value is optional, so it is asserted before the two comparisons dereference it.
        ASSERT_TRUE(answer.value.has_value());
        EXPECT_GT(*answer.value, c.low);
        EXPECT_LT(*answer.value, c.high);
    }
}

TEST(WorkedExample, PhysicalRangesOfTheWellTests) {
    // With tp = 500 h the Horner ratio (tp + dt)/dt falls from 251 at 2 h to about 21.8 at 24 h,
    // that is from 2.40 to 1.34 on a log10 scale. The pressure gains 190 psi meanwhile, so the
    // slope is near 179 psi, or 1.2e6 Pa, per cycle.
    engine::Answer horner_answer = solve(horner, horner_example);
    ASSERT_EQ(horner_answer.outcome, engine::Outcome::solved) << horner_answer.message;
    // m of the order of a megapascal per cycle; p* above the last pressure.
    EXPECT_GT(*value_of(horner_answer, "m"), 1e5);
    EXPECT_LT(*value_of(horner_answer, "m"), 1e7);
    // The factor converts the last reading from psi to Pa. Extending the line from a ratio of 21.8
    // to a ratio of 1 adds more than one log cycle of a rising pressure, so p_star has to end
    // above 3150 psi.
    EXPECT_GT(*value_of(horner_answer, "p_star"), 3150.0 * 6894.757293168361);

    engine::Answer bp = solve(backpressure, backpressure_example);
    ASSERT_EQ(bp.outcome, engine::Outcome::solved) << bp.message;
    // The first and last points alone give ln(20177/4288) / ln(35148/4138), about 0.724, where the
    // divisor's terms are pr^2 - pwf^2 in psi^2. A fit over the four points should stay close to
    // that.
    EXPECT_GT(*value_of(bp, "n"), 0.7);
    EXPECT_LT(*value_of(bp, "n"), 0.75);

    engine::Answer cap = solve(gas_cap, gas_cap_example);
    ASSERT_EQ(cap.outcome, engine::Outcome::solved) << cap.message;
    EXPECT_GT(*value_of(cap, "m"), 0.0);
    EXPECT_LT(*value_of(cap, "m"), 1.0);

    engine::Answer drawdown = solve(line_source, line_source_example);
    ASSERT_EQ(drawdown.outcome, engine::Outcome::solved) << drawdown.message;
    // The pressure and the drawdown must add up to the initial pressure. The tolerance is
    // absolute, in Pa, and is far wider than the spacing of doubles near 3e7, which is about 4e-9.
    EXPECT_NEAR(*value_of(drawdown, "p"), 3e7 - *value_of(drawdown, "dp"), 1e-4);
}

// ---------------------------------------------------------------------------
// Exact values: CPython cases dispatched with the same doubles

struct CaseFile {
    // Two kinds of data share one file: full capability cases, replayed through the dispatcher,
    // and single points of the exponential integral, checked against the function itself.
    std::vector<ExactCase> cases;
    std::vector<std::pair<double, double>> e1; // x, E1(x)
};

// Reads the data file on the first call and keeps it in a function-local static, so the tests that
// use it share one parse, whatever order they run in.
const CaseFile& case_file() {
    static const CaseFile file = [] {
        CaseFile out;
        for (const std::string& line : capability_test::data_lines("reservoir_cases.txt")) {
            std::stringstream words(line);
            std::string head;
            words >> head;
            // The first word decides the kind of line: "e1" marks a point of the exponential
            // integral, and anything else is handed on as a capability case.
            if (head == "e1") {
                std::string x, arrow, value;
                // The rest of such a line is the argument, a separator word that is read and
                // dropped, and the expected value.
                words >> x >> arrow >> value;
                out.e1.emplace_back(hex_double(x), hex_double(value));
                continue;
            }
            // The helper receives the whole line, including the first word that has already been
            // read from the stream, because that word belongs to the case.
            out.cases.push_back(read_exact_case(line));
        }
        return out;
    }();
    return file;
}

TEST(ExactCases, DispatchedCasesMatchCPythonAndCheckThemselves) {
    const CaseFile& file = case_file();
    // Without a minimum count an empty or shortened data file would let the loop pass without
    // checking anything.
    ASSERT_GE(file.cases.size(), 250u);
    std::map<std::string, int> per_key;
    for (const ExactCase& c : file.cases) {
        expect_exact_outputs(c);
        ++per_key[c.key];
    }
    // Counting distinct keys makes sure that the cases cover ten capabilities and are not all
    // spent on a few of them.
    EXPECT_EQ(per_key.size(), 10u);
}

TEST(ExponentialIntegral, AgreesWithMpmathToTwelveDigitsOnBothBranches) {
    const CaseFile& file = case_file();
    ASSERT_GE(file.e1.size(), 50u);
    for (const auto& [x, expected] : file.e1) {
        SCOPED_TRACE(x);
        py::PyResult got = procedures::exponential_integral(py::real(x));
        ASSERT_TRUE(got.has_value()) << got.error().debug_text();
        // The kind is checked before as_float, so an integer or None result fails here and is not
        // read as a float.
        ASSERT_TRUE(got->is(py::Kind::Float));
        // The tolerance is relative because E1 spans many decades: it is about 0.22 at x = 1 and
        // below 1e-23 at x = 50, where an absolute tolerance of this size would accept zero.
        EXPECT_NEAR(got->as_float(), expected, 5e-13 * expected);
    }
}

// Evaluates the function at 1 and at the next double above it, which fall on opposite sides of the
// switch between the two methods. The true function changes by only about 8e-17 over that step, so
// a larger gap would come from the methods disagreeing.
TEST(ExponentialIntegral, BranchesMeetAtOne) {
    const double below = procedures::exponential_integral(py::real(1.0))->as_float();
    const double above = procedures::exponential_integral(py::real(std::nextafter(1.0, 2.0)))->as_float();
    EXPECT_NEAR(below, 0.21938393439552029, 1e-15);
    EXPECT_NEAR(above, below, 1e-14);
}

// ---------------------------------------------------------------------------
// Units: the same data in other units give the same answer

TEST(Units, DataListsConvertedByTheirUnitChoice) {
    // Two requests to one capability that describe the same physical data. The tolerance is
    // relative, and zero demands identical doubles.
    struct Pair {
        const char* name;
        const char* key;
        std::vector<In> a;
        std::vector<In> b;
        double tolerance;
    };
    // Each second list is the first one converted by hand: 2 h is 120 min, 20.1 MPa is 20100 kPa,
    // 15 Bscf is 15000 MMscf, 580700 bbl is 92323.92 m^3 and 3.6 m^3/h is 0.001 m^3/s. Converted
    // inputs may differ in the last bits, hence 1e-11. The skin row changes no number, it only
    // spells out S = 0, so it has to match exactly.
    const Pair pairs[] = {
        {"shut-in times in minutes",
         horner,
         horner_example,
         {{"dt", "[120, 240, 480, 960, 1440]"},
          {"pws", "[2960.0, 3015.0, 3069.0, 3122.0, 3150.0]"},
          {"t_unit", "min"},
          {"p_unit", "psi"},
          {"tp", "1800000.0 s"},
          {"q", "0.0005520392185 m^3/s"},
          {"mu", "0.0008 Pa*s"},
          {"h", "6.096 m"}},
         1e-11},
        {"pressures in kPa and MPa",
         horner,
         {{"dt", "[1.0, 3.0, 10.0, 30.0]"},
          {"pws", "[20.1, 20.6, 21.05, 21.4]"},
          {"t_unit", "h"},
          {"p_unit", "MPa"},
          {"tp", "720000.0 s"},
          {"q", "0.002 m^3/s"},
          {"mu", "0.001 Pa*s"},
          {"h", "10.0 m"}},
         {{"dt", "[1.0, 3.0, 10.0, 30.0]"},
          {"pws", "[20100, 20600, 21050, 21400]"},
          {"t_unit", "h"},
          {"p_unit", "kPa"},
          {"tp", "720000.0 s"},
          {"q", "0.002 m^3/s"},
          {"mu", "0.001 Pa*s"},
          {"h", "10.0 m"}},
         1e-11},
        {"production in MMscf and Bscf",
         gas_pz,
         pz_example,
         {{"p", "[3200.0, 2925.0, 2525.0, 2125.0]"},
          {"z", "[0.85, 0.84, 0.83, 0.82]"},
          {"Gp", "[0, 15000, 35000, 55000]"},
          {"p_unit", "psi"},
          {"gp_unit", "MMscf"}},
         1e-11},
        {"withdrawals in m3 and bbl",
         oil_in_place,
         oil_example,
         {{"F", "[92323.9221646896, 254379.67188480002, 445164.4257984, 651847.9092048]"},
          {"Et", "[0.0101, 0.0278, 0.0485, 0.0712]"},
          {"v_unit", "m3"}},
         1e-11},
        {"radial flow with S = 0 given",
         radial,
         radial_example,
         {{"k", "9.869233e-14 m^2"},
          {"h", "9.144 m"},
          {"mu", "0.0015 Pa*s"},
          {"pe", "20684271.879505083 Pa"},
          {"pw", "17236893.232920904 Pa"},
          {"re", "304.8 m"},
          {"rw", "0.09144000000000001 m"},
          {"S", 0.0}},
         0.0},
        {"line source in bar, cm, h and m^3/h",
         line_source,
         line_source_example,
         {{"q", "3.6 m^3/h"},
          {"mu", "0.001 Pa*s"},
          {"k", "1e-13 m^2"},
          {"h", "10 m"},
          {"phi", 0.2},
          {"ct", "1e-9 1/Pa"},
          {"r", "10 cm"},
          {"t", "1 h"},
          {"pi", "300 bar"}},
         1e-11},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        engine::Answer a = solve(p.key, p.a);
        engine::Answer b = solve(p.key, p.b);
        ASSERT_EQ(a.outcome, engine::Outcome::solved) << a.message;
        ASSERT_EQ(b.outcome, engine::Outcome::solved) << b.message;
        // The outputs are compared by position, so equal counts must be established before the
        // loop indexes both lists.
        ASSERT_EQ(a.values.size(), b.values.size());
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            const double x = a.values[i].value.as_double();
            const double y = b.values[i].value.as_double();
            // With a zero tolerance EXPECT_NEAR accepts only a difference of zero, which makes
            // this an equality test for the skin row.
            EXPECT_NEAR(x, y, p.tolerance * std::fabs(x)) << a.values[i].symbol;
        }
    }
}

TEST(Units, BarrelFactorScalesOilInPlaceButNotTheGasCapRatio) {
    // Unlike the pairs above, the numbers of F are kept and only their unit changes, so the two
    // requests describe different reservoirs and N should differ by the barrel factor.
    const std::vector<In> cap_m3 = {{"F", "[5000000.0, 9300000.0, 14300000.0, 19500000.0]"},
                                    {"Eo", "[0.01, 0.018, 0.027, 0.036]"},
                                    {"Eg", "[0.025, 0.05, 0.08, 0.11]"},
                                    {"v_unit", "m3"}};
    engine::Answer bbl = solve(gas_cap, gas_cap_example);
    engine::Answer m3 = solve(gas_cap, cap_m3);
    ASSERT_EQ(bbl.outcome, engine::Outcome::solved);
    ASSERT_EQ(m3.outcome, engine::Outcome::solved);
    // m is the slope divided by the intercept, so a common volume factor cancels. Exact equality
    // also rules out a rounding trace of that factor in m.
    EXPECT_EQ(*value_of(bbl, "m"), *value_of(m3, "m"));
    EXPECT_NEAR(*value_of(bbl, "N"), *value_of(m3, "N") * 0.158987294928, 1e-11 * *value_of(bbl, "N"));
}

// ---------------------------------------------------------------------------
// Refusals, each in its documented order

// The message of each case is the procedure's refusal, without the
// capability's name the engine puts before it.

const char* const lengths = "the lists must have the same length (at least 2 points)";
// The request table below has no row with this text. It is expected only from the list check and
// the bodies when they are called directly with NaN or infinity.
const char* const finite = "every input must be a finite number";

// Most rows change a worked example in one place, so a single check can fail. Rows with two bad
// inputs pin the order of the checks, as where a negative qi is reported before a negative t. Some
// rely on arithmetic: r = 1000 m multiplies the Ei argument 1.39e-6 by 1e8, giving about 139,
// above 50, and S = -20 outweighs ln(re/rw), about 8.1. The zero-intercept row puts F/Eo = Eg/Eo,
// a line through the origin, so N is 0.
const RefusalCase refusal_cases[] = {
    // Decline curves
    {"zero qi", exponential, with(exponential_example, {{"qi", "0 m^3/s"}}), "qi and Di must be a positive number"},
    {"zero Di", harmonic, with(harmonic_example, {{"Di", "0 1/s"}}), "qi and Di must be a positive number"},
    {"negative t", exponential, with(exponential_example, {{"t", "-1 s"}}), "t must be zero or positive"},
    {"qi before t", hyperbolic, with(hyperbolic_example, {{"qi", "-1 m^3/s"}, {"t", "-1 s"}}),
     "qi and Di must be a positive number"},
    {"b = 0", hyperbolic, with(hyperbolic_example, {{"b", 0.0}}),
     "the hyperbolic exponent b must lie strictly between 0 and 1 (b = 0 exponential, b = 1 harmonic)"},
    {"b = 1", hyperbolic, with(hyperbolic_example, {{"b", 1.0}}),
     "the hyperbolic exponent b must lie strictly between 0 and 1 (b = 0 exponential, b = 1 harmonic)"},
    {"b negative after a negative t", hyperbolic, with(hyperbolic_example, {{"b", -0.5}, {"t", "-1 s"}}),
     "t must be zero or positive"},
    // Radial Darcy flow
    {"pe below pw", radial, with(radial_example, {{"pe", "10000000 Pa"}}),
     "the boundary pressure must exceed the flowing well pressure"},
    {"pe equal to pw", radial, with(radial_example, {{"pe", "17236893.232920904 Pa"}}),
     "the boundary pressure must exceed the flowing well pressure"},
    {"re equal to rw", radial, with(radial_example, {{"re", "0.09144000000000001 m"}}),
     "the drainage radius re must exceed the well radius rw"},
    {"zero k before bad pressures", radial, with(radial_example, {{"k", "0 m^2"}, {"pw", "-1 Pa"}}),
     "k, h, mu, re and rw must be a positive number"},
    {"negative pw", radial, with(radial_example, {{"pw", "-1 Pa"}}), "the pressures must be a positive number"},
    {"skin cancels ln(re/rw)",
     radial,
     {{"k", "1e-13 m^2"},
      {"h", "10 m"},
      {"mu", "0.001 Pa*s"},
      {"pe", "2e7 Pa"},
      {"pw", "1e7 Pa"},
      {"re", "100 m"},
      {"rw", "0.1 m"},
      {"S", -std::log(1000.0)}},
     "the skin is so negative that the flow resistance vanishes"},
    {"skin beyond ln(re/rw)", radial, with(radial_example, {{"S", -20.0}}),
     "the skin is so negative that the flow resistance vanishes"},
    // Line-source drawdown
    {"zero porosity", line_source, with(line_source_example, {{"phi", 0.0}}),
     "the porosity phi must be a fraction between 0 and 1"},
    {"porosity of one", line_source, with(line_source_example, {{"phi", 1.0}}),
     "the porosity phi must be a fraction between 0 and 1"},
    {"negative time before porosity", line_source, with(line_source_example, {{"t", "-5 s"}, {"phi", 2.0}}),
     "q, mu, k, h, ct, r, t and pi must be a positive number"},
    {"far from the well", line_source, with(line_source_example, {{"r", "1000 m"}}),
     "the pressure disturbance has not reached this radius yet (Ei argument above 50)"},
    {"drawdown above the initial pressure", line_source, with(line_source_example, {{"pi", "100000 Pa"}}),
     "the drawdown exceeds the initial pressure"},
    // Horner build-up
    {"unequal lists before anything else", horner, with(horner_example, {{"dt", "[2, 4, 8]"}, {"tp", "0 s"}}), lengths},
    {"zero producing time", horner, with(horner_example, {{"tp", "0 s"}}), "tp, q, mu and h must be a positive number"},
    {"zero shut-in time", horner,
     with(horner_example, {{"dt", "[0, 4, 8, 16, 24]"}, {"pws", "[2960, 3015, 3069, 3122, 3150]"}}),
     "the shut-in times must be a positive number"},
    {"equal shut-in times", horner, with(horner_example, {{"dt", "[5, 5, 5, 5]"}, {"pws", "[2960, 3015, 3069, 3122]"}}),
     "the shut-in times must differ"},
    {"level pressures", horner, with(horner_example, {{"pws", "[3000, 3000, 3000, 3000, 3000]"}}),
     "the build-up pressure must rise with shut-in time"},
    {"falling pressures", horner, with(horner_example, {{"pws", "[3150, 3122, 3069, 3015, 2960]"}}),
     "the build-up pressure must rise with shut-in time"},
    // Havlena-Odeh
    {"zero expansion", oil_in_place, with(oil_example, {{"Et", "[0, 0.0278, 0.0485, 0.0712]"}}),
     "F and Et must be positive"},
    {"zero withdrawal", oil_in_place, with(oil_example, {{"F", "[0, 1600000, 2800000, 4100000]"}}),
     "F and Et must be positive"},
    {"oil lists of unequal length", oil_in_place, with(oil_example, {{"F", "[1, 2, 3]"}}), lengths},
    {"zero Eo", gas_cap, with(gas_cap_example, {{"Eo", "[0.01, 0, 0.027, 0.036]"}}),
     "Eo must be positive and at least three surveys are needed"},
    {"equal ratios",
     gas_cap,
     {{"F", "[1, 2, 3]"}, {"Eo", "[0.01, 0.02, 0.03]"}, {"Eg", "[0.02, 0.04, 0.06]"}, {"v_unit", "m3"}},
     "Eg/Eo must vary between surveys"},
    {"zero intercept",
     gas_cap,
     {{"F", "[1, 2, 3]"}, {"Eo", "[1, 1, 1]"}, {"Eg", "[1, 2, 3]"}, {"v_unit", "m3"}},
     "the fitted oil in place is not positive"},
    // Back-pressure test
    {"rates of unequal length", backpressure, with(backpressure_example, {{"q", "[1, 2, 3]"}}), lengths},
    {"zero pr before a zero rate", backpressure,
     with(backpressure_example, {{"pr", "0 Pa"}, {"q", "[0, 9265, 15552, 20177]"}}), "pr must be a positive number"},
    {"zero rate", backpressure, with(backpressure_example, {{"q", "[0, 9265, 15552, 20177]"}}),
     "the rates must be a positive number"},
    {"flowing pressure equal to pr", backpressure,
     with(backpressure_example, {{"p_unit", "Pa"}, {"pwf", "[2814439.927071325, 2000000, 1500000, 1000000]"}}),
     "flowing pressures must lie between 0 and the reservoir pressure"},
    {"negative flowing pressure", backpressure, with(backpressure_example, {{"pwf", "[403.1, 394, 378.5, -1]"}}),
     "flowing pressures must lie between 0 and the reservoir pressure"},
    {"equal flowing pressures", backpressure,
     with(backpressure_example, {{"q", "[4288, 9265]"}, {"pwf", "[394, 394]"}}), "the flowing pressures must differ"},
    {"exponent out of range", backpressure, with(backpressure_example, {{"q", "[4288, 4289, 4290, 4291]"}}),
     "the back-pressure exponent n falls outside 0.3 to 1.5: the data do not fit the back-pressure equation"},
    // p/z material balance
    {"p/z lists of unequal length", gas_pz, with(pz_example, {{"Gp", "[0, 15, 35]"}}), lengths},
    {"zero z factor", gas_pz, with(pz_example, {{"z", "[0.85, 0, 0.83, 0.82]"}}),
     "pressures and z must be a positive number"},
    {"equal productions", gas_pz, with(pz_example, {{"Gp", "[10, 10, 10, 10]"}}),
     "the cumulative productions must differ"},
    {"rising p/z", gas_pz, with(pz_example, {{"p", "[2125, 2525, 2925, 3200]"}}), "p/z must fall as gas is produced"},
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

// Sends the row through the engine as a full request, so unit conversion and input checks run
// ahead of the procedure. An input the engine turned away by itself would give another message and
// fail here.
TEST_P(Refusal, IsRefusedWithTheDocumentedMessage) {
    const RefusalCase& c = GetParam();
    expect_refused(solve(c.key, c.inputs), refusal_answer(c.key, c.message));
}

// Test names come from the name field of the rows. GoogleTest requires distinct names within a
// suite, so a new row needs a name that is not already taken.
INSTANTIATE_TEST_SUITE_P(Reservoir, Refusal, testing::ValuesIn(refusal_cases), param_names::label<&RefusalCase::name>);

// ---------------------------------------------------------------------------
// Boundaries that pass

TEST(Boundaries, AcceptedEdgesOfTheChecks) {
    // At t = 0 each decline curve keeps q = qi and has produced nothing.
    for (const char* key : {exponential, harmonic, hyperbolic}) {
        SCOPED_TRACE(key);
        std::vector<In> inputs = {{"qi", "0.01 m^3/s"}, {"Di", "1e-8 1/s"}, {"t", "0 s"}};
        // Only the hyperbolic curve declares b; the other two have just the three inputs above.
        if (key == hyperbolic) inputs.push_back({"b", 0.5});
        engine::Answer answer = solve(key, inputs);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        // Exact equality is fair at t = 0: the factor dividing or multiplying qi is exactly 1, and
        // the production comes from a difference of zero or from ln 1.
        EXPECT_EQ(*value_of(answer, "q"), 0.01);
        EXPECT_EQ(*value_of(answer, "Np"), 0.0);
    }
    // A flowing pressure of zero is accepted; with two points the line
    // passes through both, so n is the exponent the rates were made with
    // and the open flow is the rate at zero.
    engine::Answer zero_pwf = solve(backpressure,
                                    {{"q", "[1000, 3775.6968642177367]"},
                                     {"pwf", "[9, 0]"},
                                     {"q_unit", "m3_per_day"},
                                     {"p_unit", "MPa"},
                                     {"pr", "10 MPa"}});
    ASSERT_EQ(zero_pwf.outcome, engine::Outcome::solved) << zero_pwf.message;
    // With pr = 10 MPa the two values of pr^2 - pwf^2 are 100 - 81 = 19 and 100 - 0 = 100. The
    // second rate was made as 1000 * (100/19)^0.8, so the slope on log scales is 0.8.
    EXPECT_NEAR(*value_of(zero_pwf, "n"), 0.8, 1e-12);
    // The rates were given per day and the open flow is reported per second, hence the division by
    // 86400.
    EXPECT_NEAR(*value_of(zero_pwf, "AOF"), 3775.6968642177367 / 86400.0, 1e-12);
    // Two points: the line passes through both, and G is where it reaches 0.
    engine::Answer two =
        solve(gas_pz, {{"p", "[20, 10]"}, {"z", "[1, 1]"}, {"Gp", "[0, 100]"}, {"p_unit", "MPa"}, {"gp_unit", "m3"}});
    ASSERT_EQ(two.outcome, engine::Outcome::solved) << two.message;
    // p/z drops from 20 to 10 MPa while 100 m^3 is produced, so it loses 0.1 MPa per m^3 and
    // reaches zero at 200 m^3.
    EXPECT_EQ(*value_of(two, "G"), 200.0);
    // The line starts at 20 MPa at zero production, reported in Pa.
    EXPECT_EQ(*value_of(two, "pz_initial"), 2e7);
    // Two surveys suffice through the origin.
    engine::Answer origin = solve(oil_in_place, {{"F", "[2, 4]"}, {"Et", "[1, 2]"}, {"v_unit", "m3"}});
    ASSERT_EQ(origin.outcome, engine::Outcome::solved) << origin.message;
    // Both surveys have F/Et = 2, so the slope through the origin is exactly 2, and the m3 unit
    // has factor 1.
    EXPECT_EQ(*value_of(origin, "N"), 2.0);
    // A falling gas-cap line gives a negative m without a refusal.
    engine::Answer falling =
        solve(gas_cap, {{"F", "[3, 2, 1]"}, {"Eo", "[1, 1, 1]"}, {"Eg", "[1, 2, 3]"}, {"v_unit", "m3"}});
    ASSERT_EQ(falling.outcome, engine::Outcome::solved) << falling.message;
    // Eo is 1 throughout, so the points are (1, 3), (2, 2) and (3, 1) on the line y = 4 - x. Its
    // intercept is N = 4.
    EXPECT_EQ(*value_of(falling, "N"), 4.0);
    // The slope is -1, and -1 divided by the intercept 4 is -0.25. The refusal concerns the sign
    // of N and not that of m.
    EXPECT_EQ(*value_of(falling, "m"), -0.25);
    // A negative skin is fine while the resistance stays positive.
    engine::Answer skin = solve(radial, with(radial_example, {{"S", -3.0}}));
    // ln(304.8 / 0.09144) is about 8.11, so S = -3 leaves a resistance term of about 5.11.
    EXPECT_EQ(skin.outcome, engine::Outcome::solved) << skin.message;
}

TEST(Boundaries, LineSourceReachesFiftyExactly) {
    // phi mu ct r^2/(4 k t) = 0.5 * 1 * 1 * 20 * 20 / (4 * 1 * 1) = 50.
    auto run = [](double r) {
        // The arguments are q, mu, k, h, phi, ct, r, t and pi. The values are small whole numbers
        // or halves, so the limit is hit without rounding, and the large initial pressure keeps
        // the later drawdown check from interfering.
        return procedures::line_source_drawdown(py::real(1.0), py::real(1.0), py::real(1.0), py::real(1.0),
                                                py::real(0.5), py::real(1.0), py::real(r), py::real(1.0),
                                                py::real(1e6));
    };
    EXPECT_TRUE(run(20.0).has_value());
    // The next double above 20 raises the argument by about 1.8e-14, more than the spacing of
    // doubles near 50. The limit itself is therefore accepted and the first step beyond it
    // refused.
    py::PyResult beyond = run(std::nextafter(20.0, 21.0));
    ASSERT_FALSE(beyond.has_value());
    EXPECT_EQ(beyond.error().message,
              "the pressure disturbance has not reached this radius yet (Ei argument above 50)");
}

// ---------------------------------------------------------------------------
// Bodies and the list check called directly

TEST(PairedLists, LengthBeforeFiniteness) {
    // NaN and infinity are built here because these lists go straight to the check, without a
    // request that would have to carry them as text.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        py::Value lists;
        const char* message; // nullptr: passes
    };
    // The rows that combine a NaN with bad lengths expect the length message, which fixes the
    // order of the two tests. The row of three lists shows that the comparison does not stop after
    // the first pair.
    const Case cases[] = {
        {"two lists of two", py::tuple({floats({1, 2}), floats({3, 4})}), nullptr},
        {"empty first list", py::tuple({floats({}), floats({nan})}), lengths},
        {"one point", py::tuple({floats({1}), floats({1})}), lengths},
        {"lengths 3 and 2", py::tuple({floats({1, 2, 3}), floats({1, 2})}), lengths},
        {"only the last of three differs", py::tuple({floats({1, 2}), floats({1, 2}), floats({1})}), lengths},
        {"infinity in the second list", py::tuple({floats({1, 2}), floats({1, inf})}), finite},
        {"NaN with unequal lengths", py::tuple({floats({nan, 2, 3}), floats({1, 2})}), lengths},
        {"NaN in the first list", py::tuple({floats({nan, 2}), floats({1, 2})}), finite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        py::PyResult result = procedures::paired_lists(c.lists);
        if (c.message == nullptr) {
            // On success the check returns None and no data: its callers use it only as a gate in
            // front of their own work.
            ASSERT_TRUE(result.has_value()) << refusal_of(result);
            EXPECT_TRUE(result->is(py::Kind::None));
        } else {
            EXPECT_EQ(refusal_of(result), c.message);
        }
    }
}

TEST(DirectCall, RefusalsNoRequestReaches) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        py::PyResult result;
        const char* message;
    };
    // The procedures run while this array is being built, and the loop below only compares stored
    // results. Two points satisfy paired_lists, which asks for at least 2, so the rows with two
    // build-up points or two gas-cap surveys show that those bodies enforce their own minimum of
    // three. In the underflow row phi mu ct holds 1e-300 twice, so the product becomes 0 before
    // the division.
    const Case cases[] = {
        // A NaN b passes the decline check and then the finiteness test.
        {"NaN exponent", procedures::hyperbolic_decline(py::real(1), py::real(1), py::real(nan), py::real(1)), finite},
        {"NaN exponent after a bad qi",
         procedures::hyperbolic_decline(py::real(0), py::real(1), py::real(nan), py::real(1)),
         "qi and Di must be a positive number"},
        {"infinite skin",
         procedures::radial_darcy_flow(py::real(1), py::real(1), py::real(1), py::real(2), py::real(1), py::real(2),
                                       py::real(1), py::real(std::numeric_limits<double>::infinity())),
         finite},
        {"NaN porosity",
         procedures::line_source_drawdown(py::real(1), py::real(1), py::real(1), py::real(1), py::real(nan),
                                          py::real(1), py::real(1), py::real(1), py::real(1)),
         finite},
        // x underflows to 0: the series' logarithm refuses.
        {"argument underflowing to zero",
         procedures::line_source_drawdown(py::real(1e-3), py::real(1e-300), py::real(1e-13), py::real(10),
                                          py::real(0.2), py::real(1e-300), py::real(1e-10), py::real(3600),
                                          py::real(3e7)),
         "math domain error"},
        {"two build-up points",
         procedures::horner_buildup(floats({1, 2}), floats({10, 11}), py::str("h"), py::str("MPa"), py::real(1e5),
                                    py::real(1e-3), py::real(1e-3), py::real(10)),
         "at least three build-up points are needed"},
        {"two gas-cap surveys",
         procedures::havlena_odeh_gas_cap(floats({1, 2}), floats({1, 1}), floats({1, 2}), py::str("m3")),
         "Eo must be positive and at least three surveys are needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(c.result), c.message);
    }
}

// These failures carry a Python-style error kind instead of a message meant for the user. An
// unknown unit fails as a key lookup in a unit table, and a vanished divisor as a division by
// zero.
TEST(DirectCall, FaultsThatAreNotRefusals) {
    struct Case {
        const char* name;
        py::PyResult result;
        py::ErrorKind kind;
    };
    // The lists and scalars of the unit rows pass the earlier checks, so the lookup is what fails.
    // In the last row k and t are both 1e-200, and their product is too small for a double.
    const Case cases[] = {
        {"unknown time unit",
         procedures::horner_buildup(floats({1, 2, 3}), floats({10, 11, 12}), py::str("day"), py::str("MPa"),
                                    py::real(1e5), py::real(1e-3), py::real(1e-3), py::real(10)),
         py::ErrorKind::Key},
        {"unknown oil unit", procedures::havlena_odeh_oil_in_place(floats({1, 2}), floats({1, 2}), py::str("gal")),
         py::ErrorKind::Key},
        {"unknown rate unit",
         procedures::gas_well_backpressure(floats({1, 2}), floats({1, 2}), py::str("scf"), py::str("Pa"), py::real(10)),
         py::ErrorKind::Key},
        {"unknown gas unit",
         procedures::gas_pz_material_balance(floats({2, 1}), floats({1, 1}), floats({0, 1}), py::str("Pa"),
                                             py::str("scf")),
         py::ErrorKind::Key},
        // 4 k t underflows to zero.
        {"zero divisor",
         procedures::line_source_drawdown(py::real(1e-3), py::real(1e-3), py::real(1e-200), py::real(10), py::real(0.2),
                                          py::real(1e-9), py::real(0.1), py::real(1e-200), py::real(3e7)),
         py::ErrorKind::ZeroDivision},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be an assertion, because reading the error on the next line is valid only when
        // there is one.
        ASSERT_FALSE(c.result.has_value());
        EXPECT_EQ(c.result.error().kind, c.kind);
    }
    // Through the dispatcher an unknown unit is an internal error.
    engine::ProcedureArgs args = {{"F", coerce::Arg::Vector{{1, 2}}},
                                  {"Et", coerce::Arg::Vector{{1, 2}}},
                                  {"v_unit", coerce::Arg::Text{"gal"}}};
    // The arguments are already coerced and go directly to the dispatcher, so no input check
    // compares "gal" with the declared unit choices first. The result must be an internal error,
    // distinct from a refusal of the user's data.
    EXPECT_TRUE(lib::model().dispatch(oil_in_place, args).is<engine::ProcedureOutcome::InternalError>());
}

TEST(DirectCall, UnitTablesAreSharedPerThread) {
    // Both values stay alive until the address comparison below, so a match cannot come from a
    // freed table whose memory was used again.
    const py::Value a = *procedures::gas_volume_units();
    const py::Value b = *procedures::gas_volume_units();
    // The text form fixes the order of the units as well as their factors. The Bscf factor is 1000
    // times the MMscf one, which the unit tests rely on.
    EXPECT_EQ(py::repr_text(a), "{'m3': 1.0, 'MMscf': 28316.846592, 'Bscf': 28316846.592}");
    // Equal addresses show that a second call hands out the same table and does not build a new
    // one.
    EXPECT_EQ(&a.entries(), &b.entries());
    EXPECT_EQ(py::repr_text(*procedures::oil_volume_units()), "{'m3': 1.0, 'bbl': 0.158987294928}");
    // These are the volumes per day divided by 86400: 1/86400 for m3, and 28.316846592/86400 for
    // Mscf.
    EXPECT_EQ(py::repr_text(*procedures::rate_units()),
              "{'m3_per_day': 1.1574074074074073e-05, 'Mscf_per_day': 0.00032774128}");
}

// ---------------------------------------------------------------------------
// The model data: declarations and documented forms

TEST(ModelData, DocumentedSolvedFormsSolveWhenTheirUnitsAreKnown) {
    // Runs the inputs stored with the package's documented forms through the engine, so an example
    // that the procedures would refuse is found here.
    const pack::Package& package = lib::model();
    const char* const keys[] = {exponential, harmonic,     hyperbolic, radial,       line_source,
                                horner,      oil_in_place, gas_cap,    backpressure, gas_pz};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        std::size_t solved = 0;
        for (const json::Value& form : package.forms) {
            const json::Value* form_key = form.find("key");
            // The package holds the forms of its capabilities in one list, so forms without a key
            // or with another key are passed over.
            if (form_key == nullptr || form_key->as_string() != key) continue;
            // Collects the form's own inputs and those of its checks. The pointers refer into the
            // package, which is not modified while they are in use.
            std::vector<const json::Value*> inputs = {&form["inputs"]};
            for (const json::Value& check : form["checks"].items()) inputs.push_back(&check["inputs"]);
            for (const json::Value* given : inputs) {
                engine::InputPairs pairs;
                bool unknown_unit = false;
                for (const auto& [symbol, value] : given->members()) {
                    // Oilfield units the engine's unit parser does not read.
                    if (value.is_string() && value.as_string().find(' ') != std::string::npos)
                        for (const char* unit : {"bbl", "md", "cP", "psi"})
                            if (value.as_string().find(unit) != std::string::npos) unknown_unit = true;
                    // The pair is added even after an unreadable unit was seen; the whole request
                    // is dropped after the loop. The search looks only at strings with a space
                    // because a bare "bbl" or "psi" is a valid unit choice, while "20 md" is a
                    // quantity the engine would have to parse.
                    pairs.emplace_back(symbol, engine::input_value_from_json(value));
                }
                if (unknown_unit) continue;
                engine::Answer answer = engine::solve(package, key, pairs, std::nullopt);
                EXPECT_EQ(answer.outcome, engine::Outcome::solved) << form["q"].as_string() << ": " << answer.message;
                ++solved;
            }
        }
        // Skipped requests count for nothing, so this minimum keeps the test from passing when
        // nearly everything was skipped for its units.
        EXPECT_GE(solved, 4u);
    }
}

TEST(ModelData, DeclarationsOfTheTenCapabilities) {
    struct Case {
        const char* key;
        const char* primary;
        std::size_t inputs;
        std::size_t questions;
    };
    // The input counts include optional ones: the radial row has 8 although its worked example
    // gives 7, leaving out S. Adding an input or a question to the model data means changing the
    // matching count here.
    const Case cases[] = {
        {exponential, "q", 3, 6},    {harmonic, "q", 3, 4}, {hyperbolic, "q", 4, 5},   {radial, "q", 8, 6},
        {line_source, "dp", 9, 5},   {horner, "k", 8, 4},   {oil_in_place, "N", 3, 4}, {gas_cap, "N", 4, 4},
        {backpressure, "AOF", 5, 4}, {gas_pz, "G", 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Stays null when the key is not declared, which the assertion after the search turns into
        // a clear failure before anything is dereferenced.
        const pack::Procedure* procedure = nullptr;
        for (const pack::Procedure& p : lib::model().procedures)
            if (p.key == c.key) procedure = &p;
        ASSERT_NE(procedure, nullptr);
        EXPECT_EQ(procedure->primary, c.primary);
        EXPECT_EQ(procedure->inputs.size(), c.inputs);
        EXPECT_EQ(procedure->questions.size(), c.questions);
        // Ties the declaration to the compiled code: the procedure must be marked native, and the
        // lookup that follows must find a registered body under the same key.
        EXPECT_TRUE(procedure->native);
        // The parameters of the body follow the declared inputs.
        const procedures::ProcedureEntry* entry = procedures::find_procedure(c.key);
        ASSERT_NE(entry, nullptr);
        // Equal sizes are asserted first because the loop indexes both lists up to this count.
        // Comparing symbol by symbol then catches two inputs that were swapped, which a count
        // alone would miss.
        ASSERT_EQ(entry->parameters().size(), c.inputs);
        for (std::size_t i = 0; i < c.inputs; ++i)
            EXPECT_EQ(entry->parameters()[i].symbol, procedure->inputs[i].symbol);
    }
}

} // namespace
