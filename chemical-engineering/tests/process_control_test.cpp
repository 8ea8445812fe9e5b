// The eight process-control capabilities end to end: engine requests on the
// model's stored package (unit conversion, input checks, the dispatcher, both
// runs of the body), a table of CPython-computed cases with exact inputs,
// every refusal in its documented order, the documented question forms, and,
// for what no request can reach, the bodies, the Routh test, the lag
// polynomial and the closed-loop root finder called directly.
#include "olv/model/procedures/process_control.hpp"

#include "olv/ask/ask.hpp"
#include "capability_request.hpp"
#include "olv/model/lib.hpp"
#include "olv/model/procedures/procedures.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pympf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using capability_test::expect_outputs;
using capability_test::expect_refused_ending;
using capability_test::find_value;
using capability_test::floats;
using capability_test::In;
using capability_test::refusal_of;
using capability_test::solve;
using capability_test::with;
using engine::InputValue;
using py::Value;

// The keys name capabilities in the engine's requests and select the matching question forms near
// the end of the tests. They are compared as exact text, so a changed key here stops matching its
// forms as well as its requests.
const char* const zn = "chemeng_ziegler_nichols_tuning";
const char* const lag = "chemeng_lag_frequency_response";
const char* const fopdt = "chemeng_fopdt_step_response";
const char* const pi_margins = "chemeng_pi_loop_margins";
const char* const pid = "chemeng_pid_controller_output";
const char* const p_offset = "chemeng_p_control_offset";
const char* const step_fit = "chemeng_first_order_step_fit";
const char* const closed_loop = "chemeng_closed_loop_stability";

// NaN and infinity go only to the bodies and the Routh test called directly. The request tables
// below use finite numbers, though one of them has gains whose product overflows to infinity
// inside the procedure.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Gives the entry's own value rather than a copy, and nullptr when the answer has no such symbol.
// Keep the answer in a named variable while the pointer is in use, and check for null first where
// a missing output is a possible failure.
const json::Value* value_of(const engine::Answer& answer, std::string_view symbol) {
    const engine::ValueEntry* entry = find_value(answer, symbol);
    return entry ? &entry->value : nullptr;
}

// float(format(x, ".12g")), as the procedures round their outputs.
double round12(double x) {
    // Twelve significant digits with a sign, a point and an exponent take about twenty characters,
    // so the buffer has ample room and the error code needs no check.
    char buffer[64];
    // The general format with precision 12 writes what printf's %.12g would, but without regard to
    // the locale. The text is then read back, because the result wanted is the double nearest to
    // those twelve digits, not the text.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 12);
    double y = 0.0;
    std::from_chars(buffer, end, y);
    // Adding 0.0 turns a negative zero into a positive one and changes no other number, so a tiny
    // negative result and a true zero come out alike.
    return y + 0.0;
}

// ---------------------------------------------------------------------------
// The worked examples and documented values

using Documented = capability_test::SolvedCase;

// The class is empty because it serves only to carry the parameter type; gtest needs a fixture of
// its own for each set of parameterized cases.
class DocumentedValues : public testing::TestWithParam<Documented> {};

// Each row is a whole request and the numbers expected from it, so a new documented value needs a
// new row and no new test body. The outputs in a row are numbers, which is why the text verdict of
// the closed loop has a test of its own.
TEST_P(DocumentedValues, SolveToTheStatedNumbers) {
    const Documented& c = GetParam();
    expect_outputs(solve(c.key, c.inputs), c.outputs);
}

const double pu_unit_lags = 2.0 * 3.141592653589793 / (std::sqrt(3.0) / 60.0);

// Most numbers follow by hand. Lags 10, 5, 2 with K = 1.5: Ku = (17 x 0.8 - 1) / 1.5 = 8.4, Kc =
// 0.45 x 8.4 = 3.78. A lag of 10 min is 600 s, so at 0.1 rad/s w tau is 60 and AR is 2/sqrt(3601).
// A single unit error gives 50 + 2 (1 + 1/10) = 52.2. After 30 time constants 10 (1 - e^-30)
// rounds to 10.0 in twelve digits; after 28 it still shows 9.99999999999. A loop gain of 7.8 lies
// just under 8, the limit for three equal lags.
INSTANTIATE_TEST_SUITE_P(
    ProcessControl, DocumentedValues,
    testing::Values(
        Documented{"ZieglerNicholsPid",
                   zn,
                   {{"K", 2.0}, {"taus", "[1.0, 1.0, 1.0]"}, {"t_unit", "min"}, {"controller", "PID"}},
                   {{"Ku", 4.0},
                    {"Kc", 2.4},
                    {"Pu", round12(pu_unit_lags)},
                    {"tauI", round12(pu_unit_lags / 2)},
                    {"tauD", round12(pu_unit_lags / 8)}}},
        // Choices are matched without regard to case.
        Documented{"ZieglerNicholsPLowerCase",
                   zn,
                   {{"K", 2.0}, {"taus", "[1.0, 1.0, 1.0]"}, {"t_unit", "MIN"}, {"controller", "p"}},
                   {{"Ku", 4.0}, {"Kc", 2.0}}},
        Documented{"ZieglerNicholsPi",
                   zn,
                   {{"K", 1.5}, {"taus", "[10.0, 5.0, 2.0]"}, {"t_unit", "s"}, {"controller", "PI"}},
                   {{"Ku", 8.4}, {"Kc", 3.78}}},
        Documented{"LagOneTimeConstant",
                   lag,
                   {{"K", 2.0}, {"taus", "[10.0]"}, {"t_unit", "s"}, {"w", "0.1 rad/s"}},
                   {{"AR", round12(2.0 / std::sqrt(2.0))}, {"phase_deg", -45.0}}},
        Documented{"LagInMinutes",
                   lag,
                   {{"K", 2.0}, {"taus", "[10.0]"}, {"t_unit", "min"}, {"w", "0.1 rad/s"}},
                   {{"AR", round12(2.0 / std::sqrt(3601.0))},
                    {"phase_deg", round12(-std::atan(60.0) * 57.29577951308232)}}},
        Documented{"LagThreeEqual",
                   lag,
                   {{"K", 1.0}, {"taus", "[1.0, 1.0, 1.0]"}, {"t_unit", "h"}, {"w", "0.0002777777777777778 rad/s"}},
                   {{"phase_deg", -135.0}}},
        Documented{"FopdtWorkedExample",
                   fopdt,
                   {{"K", 2.0}, {"tau", "300 s"}, {"theta", "60 s"}, {"M", 5.0}, {"t", "360 s"}},
                   {{"y", round12(10.0 * -std::expm1(-1.0))}}},
        Documented{"FopdtInMinutes",
                   fopdt,
                   {{"K", 2.0}, {"tau", "5 min"}, {"theta", "1 min"}, {"M", 5.0}, {"t", "6 min"}},
                   {{"y", round12(10.0 * -std::expm1(-1.0))}}},
        Documented{"FopdtAtTheDeadTime",
                   fopdt,
                   {{"K", 2.0}, {"tau", "300 s"}, {"theta", "60 s"}, {"M", 5.0}, {"t", "60 s"}},
                   {{"y", 0.0}}},
        Documented{"FopdtDuringTheDeadTime",
                   fopdt,
                   {{"K", -7.0}, {"tau", "300 s"}, {"theta", "60 s"}, {"M", 5.0}, {"t", "10 s"}},
                   {{"y", 0.0}}},
        Documented{"FopdtZeroDeadTimeAndTime",
                   fopdt,
                   {{"K", 2.0}, {"tau", "300 s"}, {"theta", "0 s"}, {"M", 5.0}, {"t", "0 s"}},
                   {{"y", 0.0}}},
        Documented{"FopdtThirtyTimeConstants",
                   fopdt,
                   {{"K", 2.0}, {"tau", "300 s"}, {"theta", "60 s"}, {"M", 5.0}, {"t", "9060 s"}},
                   {{"y", 10.0}}},
        Documented{"FopdtTwentyEightTimeConstants",
                   fopdt,
                   {{"K", 2.0}, {"tau", "300 s"}, {"theta", "60 s"}, {"M", 5.0}, {"t", "8460 s"}},
                   {{"y", 9.99999999999}}},
        Documented{"PidFirstOutputHasTheDerivativeKick",
                   pid,
                   {{"Kc", 2.0},
                    {"tauI", "10 s"},
                    {"tauD", "1 s"},
                    {"dt", "1 s"},
                    {"e", "[1.0, 0.8, 0.5, 0.3]"},
                    {"bias", 50.0}},
                   {}},
        Documented{"PidSingleZeroError",
                   pid,
                   {{"Kc", 2.0}, {"tauI", "10 s"}, {"tauD", "1 s"}, {"dt", "1 s"}, {"e", "[0.0]"}, {"bias", 50.0}},
                   {{"u_last", 50.0}}},
        Documented{"PidSingleUnitError",
                   pid,
                   {{"Kc", 2.0}, {"tauI", "10 s"}, {"tauD", "0 s"}, {"dt", "1 s"}, {"e", "[1.0]"}, {"bias", 50.0}},
                   {{"u_last", 52.2}}},
        Documented{
            "PidZeroGain",
            pid,
            {{"Kc", 0.0}, {"tauI", "10 s"}, {"tauD", "3 s"}, {"dt", "1 s"}, {"e", "[1.0, -4.0, 2.5]"}, {"bias", 12.5}},
            {{"u_last", 12.5}}},
        Documented{"POffsetWorkedExample",
                   p_offset,
                   {{"Kc", 2.0}, {"K", 1.5}, {"taus", "[5.0, 2.0]"}, {"t_unit", "min"}},
                   {{"y_ss", 0.75}, {"offset", 0.25}}},
        Documented{"POffsetSecondTemplate",
                   p_offset,
                   {{"Kc", 0.5}, {"K", 2.0}, {"taus", "[10.0, 5.0, 1.0]"}, {"t_unit", "s"}},
                   {{"y_ss", 0.5}, {"offset", 0.5}}},
        Documented{"POffsetJustStable",
                   p_offset,
                   {{"Kc", 3.9}, {"K", 2.0}, {"taus", "[10.0, 10.0, 10.0]"}, {"t_unit", "min"}},
                   {{"y_ss", round12(7.8 / 8.8)}, {"offset", round12(1.0 / 8.8)}}},
        Documented{"POffsetBothGainsNegative",
                   p_offset,
                   {{"Kc", -2.0}, {"K", -1.5}, {"taus", "[5.0, 2.0]"}, {"t_unit", "min"}},
                   {{"y_ss", 0.75}, {"offset", 0.25}}},
        Documented{"ClosedLoopUnstable",
                   closed_loop,
                   {{"num", "[1.0]"}, {"den", "[1.0, 3.0, 3.0, 1.0]"}, {"Kc", 10.0}},
                   {{"max_real", round12(std::cbrt(10.0) / 2 - 1)}, {"n_rhp", 2.0}}},
        Documented{"ClosedLoopStable",
                   closed_loop,
                   {{"num", "[2.0]"}, {"den", "[1.0, 3.0, 3.0, 1.0]"}, {"Kc", 2.0}},
                   {{"max_real", round12(std::cbrt(4.0) / 2 - 1)}, {"n_rhp", 0.0}}},
        // Poles at 0 and 1 after the shift by Kc: s^2 - s + 0 ... kept off
        // the axis: den (s - 1)(s + 2), Kc 0.
        Documented{"ClosedLoopCountsRightHalfPlane",
                   closed_loop,
                   {{"num", "[0.0]"}, {"den", "[1.0, 1.0, -2.0]"}, {"Kc", 0.0}},
                   {{"max_real", 1.0}, {"n_rhp", 1.0}}},
        // A zero gain leaves the poles of den: (s + 1)(s + 2)(s + 3).
        Documented{"ClosedLoopZeroGainKeepsThePolesOfDen",
                   closed_loop,
                   {{"num", "[1.0]"}, {"den", "[1.0, 6.0, 11.0, 6.0]"}, {"Kc", 0.0}},
                   {{"max_real", -1.0}, {"n_rhp", 0.0}}}),
    param_names::label<&Documented::name>);

// Looks at the whole output series of the request whose row in the table above lists no expected
// numbers.
TEST(ProcessControl, PidOutputsAtEverySample) {
    engine::Answer answer = solve(
        pid,
        {{"Kc", 2.0}, {"tauI", "10 s"}, {"tauD", "1 s"}, {"dt", "1 s"}, {"e", "[1.0, 0.8, 0.5, 0.3]"}, {"bias", 50.0}});
    // This has to stop the test on failure, since the lines below read values that an unsolved
    // answer need not have. The engine's message is printed to show the reason.
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    const json::Value* u = value_of(answer, "u");
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->size(), 4u);
    // The first error counts as a jump from zero, so the derivative term is 1 x (1 - 0) / 1 = 1.
    // With the integral term 1 x 1 / 10 = 0.1 this gives 50 + 2 (1 + 0.1 + 1) = 54.2; without the
    // jump it would be 52.2.
    EXPECT_EQ(u->at(0).as_double(), 54.2);
    // The single output u_last must be the very same double as the last sample of the series, so
    // the two may not be rounded in different ways.
    EXPECT_EQ(value_of(answer, "u_last")->as_double(), u->at(3).as_double());
}

// The characteristic polynomials are (s + 1)^3 + 10 and (s + 1)^3 + 4. Their rightmost poles have
// real parts cbrt(10)/2 - 1, about 0.077, and cbrt(4)/2 - 1, about -0.206, so the two loops fall
// on either side of the axis. An unstable loop is a solved answer here, not a refusal.
TEST(ProcessControl, ClosedLoopVerdictIsText) {
    engine::Answer unstable = solve(closed_loop, {{"num", "[1.0]"}, {"den", "[1.0, 3.0, 3.0, 1.0]"}, {"Kc", 10.0}});
    engine::Answer stable = solve(closed_loop, {{"num", "[2.0]"}, {"den", "[1.0, 3.0, 3.0, 1.0]"}, {"Kc", 2.0}});
    // Both answers are checked as solved before either is read, since the verdicts are fetched
    // without a null check.
    ASSERT_EQ(unstable.outcome, engine::Outcome::solved) << unstable.message;
    ASSERT_EQ(stable.outcome, engine::Outcome::solved) << stable.message;
    EXPECT_EQ(value_of(unstable, "stable")->as_string(), "unstable");
    EXPECT_EQ(value_of(stable, "stable")->as_string(), "stable");
}

// ---------------------------------------------------------------------------
// Cases computed in CPython (tests/data/gen_process_control_cases.py)

struct CpythonCase {
    // The line as read from the file, kept so that a failing case can be traced to its place in
    // the data.
    std::string line;
    std::string key;
    // Inputs and outputs stay as text in the order of the file. Whether a text is a number, a list
    // or a word is decided only when it is used, by request_of for inputs and by the comparing
    // test for outputs.
    std::vector<std::pair<std::string, std::string>> inputs;
    std::vector<std::pair<std::string, std::string>> outputs;
};

// "Whole" refers to the text, not to the number: 2.5 is accepted, but "10 s", "[1.0]" and the
// empty text give nullopt because something is left over or nothing can be read. This is what
// tells plain numbers from quantities with a unit, lists and choices.
std::optional<double> whole_number(const std::string& text) {
    double x = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    // Both conditions are needed. Reading "10 s" succeeds with 10 and stops at the space, so only
    // the end pointer shows that the text is more than a number.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return x;
}

// The lines of a case file: the first field (a capability key, or a case's
// name) in `key`, then the inputs, "->" and the outputs.
std::vector<CpythonCase> read_cases(const std::string& file = "process_control_cases.txt") {
    std::vector<CpythonCase> cases;
    for (const std::string& line : capability_test::data_lines(file)) {
        CpythonCase c;
        c.line = line;
        std::istringstream fields(line);
        std::string field;
        // The first field has no "=", so it is taken off before the loop that splits the others at
        // theirs.
        std::getline(fields, c.key, '\t');
        bool outputs = false;
        while (std::getline(fields, field, '\t')) {
            // The arrow is only a switch: fields before it are stored as inputs and fields after
            // it as outputs. It is skipped itself so that it is not split as a pair.
            if (field == "->") {
                outputs = true;
                continue;
            }
            // The split is at the first "=", so a value may hold further ones. For "tauI=5 min"
            // the symbol is tauI and the value "5 min", with its space kept because fields are
            // divided by tabs.
            const std::size_t eq = field.find('=');
            (outputs ? c.outputs : c.inputs).emplace_back(field.substr(0, eq), field.substr(eq + 1));
        }
        // The case can be moved from because a fresh one is made for each line.
        cases.push_back(std::move(c));
    }
    return cases;
}

// Reads a list such as "[1.0, 2.5]" into doubles. The first and last characters are dropped
// without being looked at, so the caller must pass a bracketed text; "[]" gives an empty vector.
std::vector<double> numbers_of(const std::string& bracketed) {
    std::vector<double> out;
    std::string inner = bracketed.substr(1, bracketed.size() - 2);
    std::istringstream items(inner);
    std::string item;
    // After the split at commas an item may begin with a space, as in " 2.5". The spaces have to
    // go because std::from_chars does not skip them and would read no number at all.
    while (std::getline(items, item, ',')) {
        while (!item.empty() && item.front() == ' ') item.erase(item.begin());
        // The result is used without a check, so each item must be a number up to its last
        // character, with no space after it.
        out.push_back(*whole_number(item));
    }
    return out;
}

// A case's inputs as a request: numbers as numbers, everything else as text.
engine::InputPairs request_of(const CpythonCase& c) {
    // The pairs keep the order of the case file.
    engine::InputPairs pairs;
    for (const auto& [symbol, text] : c.inputs) {
        // The choice matters to the engine's conversion of units: "5 min" must arrive as text with
        // its unit, while 2.0 arrives as a float. A list such as "[1.0, 1.0]" does not read as one
        // number and so also goes as text, in the same form as in the hand-written rows.
        if (auto x = whole_number(text)) pairs.emplace_back(symbol, InputValue(InputValue::Float{*x}));
        else pairs.emplace_back(symbol, InputValue(InputValue::Str{text}));
    }
    return pairs;
}

// Sends each stored case through the engine and compares the full set of outputs with the stored
// ones.
TEST(ProcessControl, CasesComputedInCpython) {
    const std::vector<CpythonCase> cases = read_cases();
    // Without a lower bound the test would pass on an empty or cut-down data file, since the loop
    // below would simply have less to do.
    ASSERT_GE(cases.size(), 80u);
    for (const CpythonCase& c : cases) {
        // Names the data line in any failure inside the loop, which otherwise would show only two
        // numbers.
        SCOPED_TRACE(c.line);
        engine::Answer answer = engine::solve(lib::model(), c.key, request_of(c), std::nullopt);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        // Equal counts, together with finding each expected symbol below, show that the answer has
        // no output beyond those in the file.
        ASSERT_EQ(answer.values.size(), c.outputs.size());
        for (const auto& [symbol, text] : c.outputs) {
            SCOPED_TRACE(symbol);
            const json::Value* v = value_of(answer, symbol);
            ASSERT_NE(v, nullptr);
            // The form of the stored text picks the comparison: a bracket means a list, a complete
            // number means a number, and anything else is compared as text, as for a verdict. The
            // stored text must not be empty, since its first character is read.
            if (text.front() == '[') {
                const std::vector<double> expected = numbers_of(text);
                // The sizes are settled first so that the loop does not index past the end of a
                // shorter list.
                ASSERT_EQ(v->size(), expected.size());
                // Exact equality is meant. Both sides are doubles read from twelve-digit results,
                // so a difference in the last rounded digit is a failure and not noise.
                for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(v->at(i).as_double(), expected[i]);
            } else if (auto x = whole_number(text)) {
                // The comparison is made as doubles, so a count such as n_rhp can be checked in
                // the same way as a real output.
                EXPECT_EQ(v->as_double(), *x);
            } else {
                EXPECT_EQ(v->as_string(), text);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// PI loop margins from the loop's transfer function alone, worked out in
// mpmath (tests/data/gen_pi_loop_margins_cases.py): the integral time in s,
// min and h beside lags in s, min and h, each pairing in a stable and an
// unstable loop. The integral time counts in the unit written beside it.

TEST(ProcessControl, PiMarginsAreThoseOfTheIntegralTimeInItsOwnUnit) {
    const std::vector<CpythonCase> cases = read_cases("pi_loop_margins_cases.txt");
    // Three units for the integral time, three for the lags and two loops for each pairing make 3
    // x 3 x 2 = 18 cases. The exact count catches a pairing that has dropped out of the file.
    ASSERT_EQ(cases.size(), 18u);
    for (const CpythonCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The capability is given here by name because the first field of this file is the name of
        // the case, not a key.
        engine::Answer answer = engine::solve(lib::model(), pi_margins, request_of(c), std::nullopt);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        for (const auto& [symbol, text] : c.outputs) {
            SCOPED_TRACE(symbol);
            const json::Value* v = value_of(answer, symbol);
            ASSERT_NE(v, nullptr);
            // The outputs in this file must all be plain numbers, since the text is read without a
            // fallback.
            const double want = *whole_number(text);
            // Twelve digits as rounded; the phase margin, near zero in some
            // loops, to a billionth of a degree.
            const double room = symbol == "PM_deg" ? 1e-9 : 1e-11 * std::fabs(want);
            // For a gain margin of 3.22 the room is about 3.2e-11, some three units in the twelfth
            // digit. A relative room would shrink to almost nothing for a phase margin near zero,
            // hence the fixed one in degrees.
            EXPECT_NEAR(v->as_double(), want, room);
        }
    }
}

// The stored worked-example question states 5 min and reads to the margins of
// 5 min; worded freely with 300 s, the same. The stored free wording of the
// loop with 5 s reads to the unstable loop of an integral time sixty times
// shorter. Each is solved as the reader's request.
TEST(ProcessControl, PiQuestionsReadToTheMarginsOfTheIntegralTimeTheyState) {
    const pack::Package& package = lib::model();
    std::string worked_example;
    // The first form stored for the capability is taken as the worked example, so the order of the
    // forms in the package matters to this test.
    for (const json::Value& form : package.forms)
        if (const json::Value* key = form.find("key"); key && key->as_string() == pi_margins) {
            // The question is copied out of the package, so the table below stays true to the
            // stored wording.
            worked_example = form["q"].as_string();
            break;
        }
    // The expected margins hold only for 5 min. If the stored example were reworded to another
    // time, this stops the test with the question shown, rather than with a puzzling mismatch of
    // numbers further down.
    ASSERT_NE(worked_example.find("tauI = 5.0 min"), std::string::npos) << worked_example;
    const std::string five_seconds = "What are the gain and phase margins of a PI loop with Kc = 1, tauI = 5 s, K = 2 "
                                     "and three lags taus = [1, 1, 1] with t_unit = min?";
    bool stored = false;
    // The flag keeps its value once it is set, so it tells whether some line of the file has
    // exactly this question.
    for (const json::Value& line : capability_test::json_lines("ask_free_wording.jsonl"))
        stored = stored || line["q"].as_string() == five_seconds;
    // Ties the literal above to the stored data: if the stored wording changes, this copy has to
    // be changed with it.
    ASSERT_TRUE(stored) << five_seconds;
    // The first two questions state one and the same time, 5 min = 300 s, and must give the same
    // margins. In the third, 5 s acts against lags of 60 s: the gain margin of 0.04 is below 1 and
    // the phase margin is negative, so that loop is unstable.
    const struct {
        std::string question;
        double tauI_s, GM, PM_deg;
    } asked[] = {
        {worked_example, 300.0, 3.22093727123, 51.0530801489},
        {"Gain and phase margins of a PI loop with Kc = 1, tauI = 300 s, K = 2, taus = [1, 1, 1] and t_unit = min",
         300.0, 3.22093727123, 51.0530801489},
        {five_seconds, 5.0, 0.039572950131, -92.3107485426},
    };
    for (const auto& q : asked) {
        SCOPED_TRACE(q.question);
        const json::Value result = ask::ask(package, q.question);
        // The reader must have picked the PI margins capability before its request can be judged;
        // the whole result is printed if it has not.
        ASSERT_EQ(result["capability"], json::Value(pi_margins)) << json::write(result);
        // Solves the request the reader made, so the test sees how the question was read and not
        // only the reply to it.
        const engine::Answer answer = engine::solve(package, result["request"]);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        // Looks up the integral time as the engine converted it to SI units. A fault in reading
        // the unit then shows here by itself, apart from any fault in the margins.
        const auto tauI = std::find_if(answer.si.begin(), answer.si.end(),
                                       [](const engine::SiEntry& entry) { return entry.symbol == "tauI"; });
        // The iterator is dereferenced on the next line, so a missing entry must end the test
        // here.
        ASSERT_NE(tauI, answer.si.end());
        EXPECT_EQ(tauI->value, q.tauI_s);
        // A relative room works for the gain margin because it is positive in all three rows; for
        // 0.04 it comes to about 4e-13.
        EXPECT_NEAR(value_of(answer, "GM")->as_double(), q.GM, 1e-11 * q.GM);
        EXPECT_NEAR(value_of(answer, "PM_deg")->as_double(), q.PM_deg, 1e-9);
    }
}

// ---------------------------------------------------------------------------
// Refusals through the engine

// The message of each case is the procedure's refusal, without the
// capability's name the engine puts before it.
using Refusal = capability_test::RefusalCase;

// Kept apart from the fixture of solved cases because its rows carry a message in place of
// outputs.
class Refusals : public testing::TestWithParam<Refusal> {};

// The rows state only the end of the message, so the procedure's own words are tested without
// repeating the capability's name in each row.
TEST_P(Refusals, AreInvalidInputWithTheMessage) {
    const Refusal& c = GetParam();
    expect_refused_ending(solve(c.key, c.inputs), c.message);
}

// This and the following examples are complete requests with acceptable values. A refusal row
// changes one input of an example, so the message can come only from that change; a row that
// changes two does so to reach a state one change cannot, or to show which check comes first.
const std::vector<In> zn_example = {{"K", 2.0}, {"taus", "[1.0, 1.0, 1.0]"}, {"t_unit", "min"}, {"controller", "PID"}};

const std::vector<In> lag_example = {{"K", 2.0}, {"taus", "[10.0]"}, {"t_unit", "s"}, {"w", "0.1 rad/s"}};
const std::vector<In> fopdt_example = {{"K", 2.0}, {"tau", "300 s"}, {"theta", "60 s"}, {"M", 5.0}, {"t", "360 s"}};
const std::vector<In> pi_example = {{"Kc", 1.0},
                                    {"tauI", "5 min"},
                                    {"K", 2.0},
                                    {"taus", "[1.0, 1.0, 1.0]"},
                                    {"t_unit", "min"}};
// The interval of 1 s and four samples match the documented example, so a refusal built on it
// comes from the changed time and not from the series.
const std::vector<In> pid_example =
    {{"Kc", 2.0}, {"tauI", "10 s"}, {"tauD", "1 s"}, {"dt", "1 s"}, {"e", "[1.0, 0.8, 0.5, 0.3]"}, {"bias", 50.0}};
const std::vector<In> offset_example = {{"Kc", 2.0}, {"K", 1.5}, {"taus", "[5.0, 2.0]"}, {"t_unit", "min"}};
// The dead time is 60 s while the sample times are in minutes, so it equals 1 min and the points
// from t = 2 on lie after it. Twelve points in each list let one row shorten t alone and so break
// the equal lengths.
const std::vector<In> fit_example = {{"t", "[0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20]"},
                                     {"y", "[0.0, 0.0, 1.7, 3.1, 4.3, 5.2, 6.0, 7.1, 7.9, 8.4, 8.8, 9.1]"},
                                     {"t_unit", "min"},
                                     {"M", 5.0},
                                     {"theta", "60 s"}};
// This loop is unstable but still solves, so a refusal built on it is due to the changed input and
// not to the instability.
const std::vector<In> loop_example = {{"num", "[1.0]"}, {"den", "[1.0, 3.0, 3.0, 1.0]"}, {"Kc", 10.0}};

const char* const not_unique = "the phase crosses -180 degrees more than once (or never): margins are not unique";
// Used for the P control offset, which needs a steady state to exist. The closed-loop capability
// reports an unstable loop as an answer instead.
const char* const unstable = "the closed loop is unstable at this controller gain: there is no steady state";
// Shared by the refusal rows and the direct Routh cases, since the offset procedure passes on the
// refusal of the Routh test unchanged.
const char* const marginal = "the Routh array has a zero in its first column (marginal case)";
// Two quite different data sets end here: an output that stays at zero, and one that has reached
// its final value at the first sample after the start.
const char* const no_interior = "the data do not determine a time constant (no interior minimum)";

// Three lags of 10 with Kc K = 8 give 1000, 300, 30, 9, and 300 x 30 - 1000 x 9 = 0: marginal, in
// seconds, minutes and hours alike. Gains of 1e200 multiply to infinity and end in the same
// message. With dead time 1.5 s only t = 2 and 3 remain, one point too few. Denominator -2s + 1
// plus 2 times s leaves no s term. 1, 2.0005, 1.0005 has its roots at -1 and -1.0005. The zero
// interval also has a negative tauD, which shows that dt is checked first.
INSTANTIATE_TEST_SUITE_P(
    ProcessControl, Refusals,
    testing::Values(
        Refusal{"ZnZeroGain", zn, with(zn_example, {{"K", 0.0}}), "the process gain must be positive"},
        Refusal{"ZnNegativeGain", zn, with(zn_example, {{"K", -2.0}}), "the process gain must be positive"},
        Refusal{"ZnZeroLag", zn, with(zn_example, {{"taus", "[1.0, 0.0, 1.0]"}}),
                "the time constants must be a positive number"},
        Refusal{"LagZeroGain", lag, with(lag_example, {{"K", 0.0}}), "the process gain must be positive"},
        Refusal{"LagNegativeLag", lag, with(lag_example, {{"taus", "[-10.0]"}}),
                "the time constants and the frequency must be a positive number"},
        Refusal{"LagZeroFrequency", lag, with(lag_example, {{"w", "0 rad/s"}}),
                "the time constants and the frequency must be a positive number"},
        Refusal{"FopdtZeroTau", fopdt, with(fopdt_example, {{"tau", "0 s"}}), "tau must be a positive number"},
        Refusal{"FopdtNegativeTheta", fopdt, with(fopdt_example, {{"theta", "-1 s"}}),
                "theta and t must be zero or positive"},
        Refusal{"FopdtNegativeTime", fopdt, with(fopdt_example, {{"t", "-1 s"}}),
                "theta and t must be zero or positive"},
        Refusal{"PiOppositeGains", pi_margins, with(pi_example, {{"Kc", -1.0}}), "the loop gain must be positive"},
        Refusal{"PiZeroGain", pi_margins, with(pi_example, {{"Kc", 0.0}}), "the loop gain must be positive"},
        Refusal{"PiZeroIntegralTime", pi_margins, with(pi_example, {{"tauI", "0 s"}}),
                "tauI and the time constants must be a positive number"},
        Refusal{"PiNegativeLag", pi_margins, with(pi_example, {{"taus", "[1.0, -1.0, 1.0]"}}),
                "tauI and the time constants must be a positive number"},
        Refusal{"PiGainBelowOneEverywhere", pi_margins, with(with(pi_example, {{"Kc", 1e-7}}), {{"K", 1.0}}),
                "no root in the interval"},
        Refusal{"PidZeroIntegralTime", pid, with(pid_example, {{"tauI", "0 s"}}),
                "tauI and dt must be a positive number"},
        Refusal{"PidZeroInterval", pid, with(with(pid_example, {{"dt", "0 s"}}), {{"tauD", "-1 s"}}),
                "tauI and dt must be a positive number"},
        Refusal{"PidNegativeDerivativeTime", pid, with(pid_example, {{"tauD", "-1 s"}}),
                "tauD must be zero or positive"},
        Refusal{"OffsetZeroGain", p_offset, with(offset_example, {{"Kc", 0.0}}),
                "the loop gain Kc K must be positive (negative feedback)"},
        Refusal{"OffsetZeroLag", p_offset, with(offset_example, {{"taus", "[5.0, 0.0]"}}),
                "the time constants must be a positive number"},
        Refusal{"OffsetUnstable",
                p_offset,
                {{"Kc", 20.0}, {"K", 2.0}, {"taus", "[10, 10, 10]"}, {"t_unit", "s"}},
                unstable},
        Refusal{"OffsetMarginalSeconds",
                p_offset,
                {{"Kc", 4.0}, {"K", 2.0}, {"taus", "[10, 10, 10]"}, {"t_unit", "s"}},
                marginal},
        Refusal{"OffsetMarginalMinutes",
                p_offset,
                {{"Kc", 4.0}, {"K", 2.0}, {"taus", "[10, 10, 10]"}, {"t_unit", "min"}},
                marginal},
        Refusal{"OffsetMarginalHours",
                p_offset,
                {{"Kc", 4.0}, {"K", 2.0}, {"taus", "[10, 10, 10]"}, {"t_unit", "h"}},
                marginal},
        Refusal{"OffsetOverflowingGain", p_offset, with(with(offset_example, {{"Kc", 1e200}}), {{"K", 1e200}}),
                marginal},
        Refusal{"FitUnequalLengths", step_fit, with(fit_example, {{"t", "[0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15]"}}),
                "t and y need the same number of points (at least 4)"},
        Refusal{"FitZeroStep", step_fit, with(fit_example, {{"M", 0.0}}), "the step size M must not be zero"},
        Refusal{"FitNegativeZeroStep", step_fit, with(fit_example, {{"M", -0.0}}), "the step size M must not be zero"},
        Refusal{"FitNegativeDeadTime", step_fit, with(fit_example, {{"theta", "-1 s"}}),
                "theta must be zero or positive"},
        Refusal{"FitRepeatedTime", step_fit, with(fit_example, {{"t", "[0, 1, 2, 3, 4, 5, 6, 8, 10, 10, 15, 20]"}}),
                "times must increase"},
        Refusal{"FitDecreasingTime", step_fit, with(fit_example, {{"t", "[0, 1, 2, 3, 4, 5, 6, 8, 10, 9, 15, 20]"}}),
                "times must increase"},
        Refusal{"FitTooFewAfterDeadTime",
                step_fit,
                {{"t", "[0, 1, 2, 3]"}, {"y", "[0, 0, 1, 2]"}, {"t_unit", "s"}, {"M", 1.0}, {"theta", "1.5 s"}},
                "need at least three points after the dead time"},
        Refusal{"FitAllZero", step_fit, with(fit_example, {{"y", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"}}),
                no_interior},
        Refusal{"FitAlreadySettled",
                step_fit,
                {{"t", "[0, 1, 2, 3]"}, {"y", "[0, 1, 1, 1]"}, {"t_unit", "s"}, {"M", 1.0}, {"theta", "0 s"}},
                no_interior},
        Refusal{"LoopDenominatorAllZero", closed_loop, with(loop_example, {{"den", "[0.0, 0.0, 5.0]"}}),
                "the denominator must have degree 1 to 8"},
        Refusal{"LoopImproper",
                closed_loop,
                {{"num", "[1.0, 0.0, 1.0]"}, {"den", "[1.0, 1.0]"}, {"Kc", 1.0}},
                "the process must be proper (numerator degree <= denominator degree)"},
        Refusal{"LoopLosesLeadingTerm",
                closed_loop,
                {{"num", "[1.0, 0.0]"}, {"den", "[-2.0, 1.0]"}, {"Kc", 2.0}},
                "the closed-loop characteristic polynomial loses its leading term"},
        Refusal{"LoopRepeatedPoles",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1.0, 2.0, 1.0]"}, {"Kc", 0.0}},
                "closed-loop poles nearly repeated: refused"},
        Refusal{"LoopNearlyRepeatedPoles",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1.0, 2.0005, 1.0005]"}, {"Kc", 0.0}},
                "closed-loop poles nearly repeated: refused"},
        // Exactly repeated poles, which the root finder cannot converge on:
        // a zero gain or a zero numerator leaves den's own triple or higher
        // root, and a gain too small to change a coefficient does too.
        Refusal{"LoopZeroNumeratorTripleRoot", closed_loop, with(loop_example, {{"num", "[0.0]"}}),
                "closed-loop poles nearly repeated: refused"},
        Refusal{"LoopZeroGainTripleRoot", closed_loop, with(loop_example, {{"Kc", 0.0}}),
                "closed-loop poles nearly repeated: refused"},
        Refusal{"LoopTinyGainTripleRoot", closed_loop, with(loop_example, {{"Kc", 1e-300}}),
                "closed-loop poles nearly repeated: refused"},
        Refusal{"LoopFourfoldRoot",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1.0, 4.0, 6.0, 4.0, 1.0]"}, {"Kc", 10.0}},
                "closed-loop poles nearly repeated: refused"},
        Refusal{"LoopEightfoldRoot",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1.0, 8.0, 28.0, 56.0, 70.0, 56.0, 28.0, 8.0, 1.0]"}, {"Kc", 0.0}},
                "closed-loop poles nearly repeated: refused"},
        // (s + 0.1)^3 in the decimals the coefficients are written in.
        Refusal{"LoopDecimalTripleRoot",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1.0, 0.3, 0.03, 0.001]"}, {"Kc", 0.0}},
                "closed-loop poles nearly repeated: refused"},
        // (s + 1)^2 (s^2 + 1): a double root beside two simple ones.
        Refusal{"LoopDoubleRootBesideOthers",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1.0, 2.0, 2.0, 2.0, 1.0]"}, {"Kc", 0.0}},
                "closed-loop poles nearly repeated: refused"},
        // Poles near -1 and -1e30: the root finder's absolute tolerance is out
        // of reach of 30 digits at the larger one, and no pole is repeated.
        Refusal{"LoopPolesTooFarApartInSize",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1e-30, 1.0, 1.0]"}, {"Kc", 0.0}},
                "the closed-loop poles cannot be found to 30 digits for these coefficients"},
        Refusal{"LoopPolesOnTheAxis",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1.0, 0.0, 1.0]"}, {"Kc", 0.0}},
                "a closed-loop pole lies on the imaginary axis (marginal stability)"},
        Refusal{"LoopPoleAtZero",
                closed_loop,
                {{"num", "[0.0]"}, {"den", "[1.0, 0.0]"}, {"Kc", 0.0}},
                "a closed-loop pole lies on the imaginary axis (marginal stability)"}),
    param_names::label<&Refusal::name>);

// ---------------------------------------------------------------------------
// Bodies called directly: what the engine's input checks keep away

struct DirectRefusal {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters and
    // digits.
    const char* name;
    // A plain function pointer, so the lambdas in the table may capture nothing and use only
    // constants of the file. The procedure runs inside the test and not while the table is being
    // built.
    py::PyResult (*call)();
    const char* message;
};

class DirectRefusals : public testing::TestWithParam<DirectRefusal> {};

// The whole message is compared, not just its end, because no capability name is put before it
// when a body is called directly.
TEST_P(DirectRefusals, RefuseWithTheMessage) { EXPECT_EQ(refusal_of(GetParam().call()), GetParam().message); }

// Shared by the rows that show this check coming ahead of the other checks of the same procedure.
const char* const finite = "every input must be a finite number";

INSTANTIATE_TEST_SUITE_P(
    ProcessControl, DirectRefusals,
    testing::Values(
        DirectRefusal{
            "ZnInfiniteGainBeforeSign",
            [] {
                // The gain is infinite and negative, and there are only two lags. The message
                // about finite numbers must win over those for the sign and for the count.
                return procedures::ziegler_nichols_tuning(py::real(-inf), floats({1, 1}), py::str("s"), py::str("P"));
            },
            finite},
        DirectRefusal{
            "ZnTwoLags",
            [] {
                // Two lags is one below the lower limit; the seven of the next row are one above
                // the upper limit.
                return procedures::ziegler_nichols_tuning(py::real(2), floats({1, 1}), py::str("min"), py::str("PID"));
            },
            "give 3 to 6 time constants"},
        DirectRefusal{"ZnSevenLags",
                      [] {
                          return procedures::ziegler_nichols_tuning(py::real(2), floats({1, 1, 1, 1, 1, 1, 1}),
                                                                    py::str("s"), py::str("P"));
                      },
                      "give 3 to 6 time constants"},
        DirectRefusal{"UltimateGainOfTwoLags",
                      [] {
                          // This helper is called by itself because the tuning procedure refuses
                          // two lags with its own message first. Two lags together approach a
                          // phase of -180 degrees but do not reach it at a finite frequency, so
                          // there is no ultimate gain.
                          return procedures::ultimate_gain(py::real(1), floats({1, 1}));
                      },
                      "at least three lags are needed for a finite ultimate gain"},
        DirectRefusal{"LagNanGain",
                      [] {
                          // A NaN fails any comparison with zero, so a sign check alone could also
                          // refuse it; the row fixes which of the two messages is given.
                          return procedures::lag_frequency_response(py::real(nan), floats({1}), py::str("s"),
                                                                    py::real(1));
                      },
                      finite},
        DirectRefusal{"LagNegativeZeroGain",
                      [] {
                          // Negative zero compares equal to zero, so it is not positive and is
                          // refused like a plain zero.
                          return procedures::lag_frequency_response(py::real(-0.0), floats({1}), py::str("s"),
                                                                    py::real(1));
                      },
                      "the process gain must be positive"},
        DirectRefusal{"LagNoTimeConstants",
                      [] {
                          // With no lags there is no process to respond, so the lower limit is one
                          // time constant.
                          return procedures::lag_frequency_response(py::real(1), floats({}), py::str("s"), py::real(1));
                      },
                      "give 1 to 3 time constants"},
        DirectRefusal{
            "LagFourTimeConstants",
            [] {
                return procedures::lag_frequency_response(py::real(1), floats({1, 1, 1, 1}), py::str("s"), py::real(1));
            },
            "give 1 to 3 time constants"},
        DirectRefusal{"LagInfiniteFrequency",
                      [] {
                          // An infinite frequency is greater than zero, yet it is refused with the
                          // message for positive numbers and not with the one for finite inputs.
                          return procedures::lag_frequency_response(py::real(1), floats({1}), py::str("s"),
                                                                    py::real(inf));
                      },
                      "the time constants and the frequency must be a positive number"},
        DirectRefusal{"FopdtInfiniteStepBeforeTau",
                      [] {
                          // The time constant is zero as well, so this row fixes that the check
                          // for finite inputs comes before the check of tau.
                          return procedures::fopdt_step_response(py::real(1), py::real(0), py::real(0), py::real(inf),
                                                                 py::real(1));
                      },
                      finite},
        DirectRefusal{"PiNanGain",
                      [] {
                          // The other inputs are all acceptable here, so the NaN gain is the only
                          // reason for the refusal.
                          return procedures::pi_loop_margins(py::real(nan), py::real(5), py::real(2), floats({1, 1, 1}),
                                                             py::str("s"));
                      },
                      finite},
        DirectRefusal{"PiTwoLagsBeforeTheirSign",
                      [] {
                          // There are two faults, too few lags and a negative one. The count is
                          // reported, so it is checked before the values.
                          return procedures::pi_loop_margins(py::real(1), py::real(5), py::real(2), floats({1, -1}),
                                                             py::str("s"));
                      },
                      "give 3 to 5 time constants"},
        DirectRefusal{"PiSixLags",
                      [] {
                          // Five lags is the upper limit here, one less than the six that the
                          // tuning procedure takes.
                          return procedures::pi_loop_margins(py::real(1), py::real(5), py::real(2),
                                                             floats({1, 1, 1, 1, 1, 1}), py::str("s"));
                      },
                      "give 3 to 5 time constants"},
        DirectRefusal{"PidNanBias",
                      [] {
                          // The integral time, the derivative time and the interval are all out of
                          // range too. The NaN bias is still the one reported, so the finite check
                          // comes ahead of the three range checks.
                          return procedures::pid_controller_output(py::real(1), py::real(0), py::real(-1), py::real(0),
                                                                   floats({1}), py::real(nan));
                      },
                      finite},
        DirectRefusal{"PidNoSamples",
                      [] {
                          return procedures::pid_controller_output(py::real(1), py::real(1), py::real(0), py::real(1),
                                                                   floats({}), py::real(0));
                      },
                      "give 1 to 500 error samples"},
        DirectRefusal{"PidTooManySamples",
                      [] {
                          // 501 samples is one above the upper limit. They are all valid numbers,
                          // so only the length can be the reason.
                          return procedures::pid_controller_output(py::real(1), py::real(1), py::real(0), py::real(1),
                                                                   py::new_list(std::vector<Value>(501, py::real(0.1))),
                                                                   py::real(0));
                      },
                      "give 1 to 500 error samples"},
        DirectRefusal{"OffsetNoTimeConstants",
                      [] { return procedures::p_control_offset(py::real(1), py::real(1), floats({}), py::str("s")); },
                      "give 1 to 6 time constants"},
        DirectRefusal{"OffsetSevenTimeConstants",
                      [] {
                          // The offset takes a single lag at the least, since it needs no crossing
                          // of -180 degrees, but the upper limit of six is the same as for the
                          // tuning.
                          return procedures::p_control_offset(py::real(1), py::real(1), floats({1, 1, 1, 1, 1, 1, 1}),
                                                              py::str("s"));
                      },
                      "give 1 to 6 time constants"},
        DirectRefusal{"FitThreePoints",
                      [] {
                          // The lists are equally long but one point short of four; the same
                          // message covers this and unequal lengths.
                          return procedures::first_order_step_fit(floats({0, 1, 2}), floats({0, 1, 2}), py::str("s"),
                                                                  py::real(1), py::real(0));
                      },
                      "t and y need the same number of points (at least 4)"},
        DirectRefusal{"FitNanOutput",
                      [] {
                          // The step size is zero as well, which has a message of its own. The NaN
                          // among the outputs is reported first.
                          return procedures::first_order_step_fit(floats({0, 1, 2, 3}), floats({0, 1, nan, 2}),
                                                                  py::str("s"), py::real(0), py::real(0));
                      },
                      finite},
        DirectRefusal{"FitNanTime",
                      [] {
                          // A NaN among the times is caught by the order check: any comparison
                          // with NaN is false, so 1 followed by NaN does not count as increasing.
                          return procedures::first_order_step_fit(floats({0, 1, nan, 3}), floats({0, 1, 1.5, 2}),
                                                                  py::str("s"), py::real(1), py::real(0));
                      },
                      "times must increase"},
        DirectRefusal{"LoopInfiniteCoefficient",
                      [] {
                          // Two coefficients make an acceptable degree of 1, so only the infinite
                          // one can cause the refusal.
                          return procedures::closed_loop_stability(floats({1}), floats({1, inf}), py::real(1));
                      },
                      finite},
        DirectRefusal{"LoopDenominatorTooLong",
                      [] {
                          // Ten coefficients make a polynomial of degree 9, one above the limit.
                          return procedures::closed_loop_stability(floats({1}), floats({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
                                                                   py::real(1));
                      },
                      "the denominator must have degree 1 to 8"}),
    param_names::label<&DirectRefusal::name>);

// Counterpart of the direct calls above: through a request the same wrong lengths are stopped
// earlier. Only the outcome is compared, because the wording here belongs to the engine and not to
// the procedure.
TEST(ProcessControl, VectorLengthsOutsideTheDeclarationAreInvalidInput) {
    // The engine checks the declared lengths before the body runs.
    for (const auto& [key, inputs] : std::vector<std::pair<const char*, std::vector<In>>>{
             {zn, with(zn_example, {{"taus", "[1, 1]"}})},
             {zn, with(zn_example, {{"taus", "[1, 1, 1, 1, 1, 1, 1]"}})},
             {pi_margins, with(pi_example, {{"taus", "[1, 1, 1, 1, 1, 1]"}})},
             {lag, with(lag_example, {{"taus", "[1, 1, 1, 1]"}})},
             {p_offset, with(offset_example, {{"taus", "[1, 1, 1, 1, 1, 1, 1]"}})}}) {
        engine::Answer answer = solve(key, inputs);
        // This does not stop the loop, so one run shows all the pairs that fail; the key is
        // printed to tell them apart.
        EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input) << key << ": " << answer.message;
    }
}

// A refusal is an error of kind Value, as the Routh test below also relies on. An unknown unit is
// a failed table lookup instead, so it must come back as kind Key and not be mistaken for bad
// input by the user.
TEST(ProcessControl, UnitOutsideTheTableIsNotARefusal) {
    auto zn_result = procedures::ziegler_nichols_tuning(py::real(2), floats({1, 1, 1}), py::str("day"), py::str("PID"));
    // The error may be read only when there is one, so this check has to stop the test.
    ASSERT_FALSE(zn_result);
    EXPECT_EQ(zn_result.error().kind, py::ErrorKind::Key);
    // The trailing space is the point of this call: the unit is looked up as exact text and is not
    // trimmed.
    auto lag_result = procedures::lag_frequency_response(py::real(2), floats({1}), py::str("min "), py::real(1));
    ASSERT_FALSE(lag_result);
    EXPECT_EQ(lag_result.error().kind, py::ErrorKind::Key);
}

TEST(ProcessControl, ZieglerNicholsRulesOtherTextsGetPid) {
    // Only the engine folds the case of a choice; the rules compare exactly.
    auto lower = procedures::ziegler_nichols_tuning(py::real(2), floats({1, 1, 1}), py::str("min"), py::str("pi"));
    auto upper = procedures::ziegler_nichols_tuning(py::real(2), floats({1, 1, 1}), py::str("min"), py::str("PID"));
    ASSERT_TRUE(lower) << refusal_of(lower);
    ASSERT_TRUE(upper) << refusal_of(upper);
    // Comparing the printed forms covers keys, their order and all values at once.
    EXPECT_EQ(py::repr_text(*lower), py::repr_text(*upper));
    // Five entries are the full PID set of Ku, Kc, Pu, tauI and tauD, so the integral and
    // derivative times are both there.
    EXPECT_EQ(py::repr_text(*py::builtin_len(*lower)), "5");
}

// ---------------------------------------------------------------------------
// The Routh test and the lag polynomial

struct RouthCase {
    // Highest power first, the same order in which lag_polynomial returns its coefficients.
    std::vector<double> coeffs;
    const char* expected; // "true", "false" or "marginal"
};

class RouthArray : public testing::TestWithParam<RouthCase> {};

// The procedure has three ends: true for a stable polynomial, false for an unstable one, and a
// refusal when the first column has a zero. The test folds them into one text so that a table row
// can name any of them.
TEST_P(RouthArray, DecidesOrRefuses) {
    std::vector<Value> items;
    for (double c : GetParam().coeffs) items.push_back(py::real(c));
    const Value coeffs = py::new_list(items);
    // Taken before the call. The list is shared with the procedure, so a row reduced in place
    // would show up as a change of the caller's coefficients.
    const std::string before = py::repr_text(coeffs);
    auto result = procedures::routh_array(coeffs);
    // Only the marginal refusal, of the right kind and with the exact message, counts as
    // "marginal". Any other error puts its own message in the result, so the comparison fails and
    // shows what happened.
    std::string got = !result
        ? (result.error().kind == py::ErrorKind::Value && result.error().message == marginal ? "marginal"
                                                                                             : refusal_of(result))
        : (py::truthy(*result) ? "true" : "false");
    EXPECT_EQ(got, GetParam().expected);
    EXPECT_EQ(py::repr_text(coeffs), before) << "the caller's list is left as it was";
}

// For 1, 3, 3, c the third entry of the first column is (3 x 3 - c)/3: 1/3 for 8, zero for 9 and
// -1/3 for 10, hence true, marginal and false. The pair -2, -3 is stable because what counts is
// one common sign, not a positive one. Five ones give (1 x 1 - 1 x 1)/1 = 0. An entry of 1e-13 of
// either sign counts as zero, so rounding noise cannot decide the verdict. A zero leading
// coefficient and an infinite one are marginal too.
INSTANTIATE_TEST_SUITE_P(
    ProcessControl, RouthArray,
    testing::Values(RouthCase{{2, 3}, "true"}, RouthCase{{2, -3}, "false"}, RouthCase{{-2, 3}, "false"},
                    RouthCase{{-2, -3}, "true"}, RouthCase{{5}, "true"}, RouthCase{{1, 3, 2}, "true"},
                    RouthCase{{1, 3, 3, 8}, "true"}, RouthCase{{1, 3, 3, 10}, "false"},
                    RouthCase{{1, 3, 3, 9}, "marginal"}, RouthCase{{1, 1, 1, 1, 1}, "marginal"},
                    RouthCase{{0, 1, 2}, "marginal"}, RouthCase{{1, 2, inf}, "marginal"},
                    RouthCase{{1, 1e-13, 1}, "marginal"}, RouthCase{{1, -1e-13, 1}, "marginal"},
                    // (s + 1)^6: width 4, seven rows, all positive.
                    RouthCase{{1, 6, 15, 20, 15, 6, 1}, "true"}, RouthCase{{1, 6, 15, 20, 15, 6, -1}, "false"}),
    [](const testing::TestParamInfo<RouthCase>& info) { return param_names::numbers(info.param.coeffs); });

// An empty list fails as an index error, as reading the first item of an empty list does in
// Python. It is not a refusal, so callers must check the length before they come here.
TEST(ProcessControl, RouthEmptyListIsAnIndexError) {
    auto result = procedures::routh_array(floats({}));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, py::ErrorKind::Index);
}

TEST(ProcessControl, LagPolynomialMultipliesTheFactors) {
    auto p = procedures::lag_polynomial(floats({2.0, 3.0, 5.0}));
    ASSERT_TRUE(p);
    // (2s + 1)(3s + 1)(5s + 1) = 30 s^3 + 31 s^2 + 10 s + 1
    EXPECT_EQ(py::repr_text(*p), "[30.0, 31.0, 10.0, 1.0]");
    // No lags give the empty product, the constant 1, which is also the start value the factors
    // are multiplied onto.
    EXPECT_EQ(py::repr_text(*procedures::lag_polynomial(floats({}))), "[1.0]");
}

// ---------------------------------------------------------------------------
// Closed-loop poles

TEST(ProcessControl, PolynomialRootsKeepTheWorkingPrecision) {
    // The working precision is state shared by the whole process, so the test sets a known value
    // before it looks at what the call leaves behind.
    pympf::set_precision(53);
    // The polynomial is (s + 1)^3 + 10, with one real root near -3.15 and a complex pair, all well
    // apart.
    auto roots = procedures::polynomial_roots(floats({1.0, 3.0, 3.0, 11.0}));
    ASSERT_TRUE(roots) << py::error_kind_name(roots.error().kind) << " " << roots.error().message;
    // The root finder needs more digits than 53 bits hold, so it has to raise the shared precision
    // while it works and put it back afterwards.
    EXPECT_EQ(pympf::working_precision().bits, 53);
    ASSERT_EQ(py::repr_text(*py::builtin_len(*roots)), "3");
    const std::vector<Value> poles = *py::iter_values(*roots);
    // The real root must come back as a complex number too, so a caller can take real and
    // imaginary parts of each pole without asking for its kind.
    for (const Value& r : poles) EXPECT_TRUE(r.is(py::Kind::Complex));

    // Another precision in force, and a call that fails: still put back.
    pympf::set_precision(80);
    // The polynomial s^2 + 1 has its poles at i and -i. They can be found, and the refusal comes
    // from where they lie, so this covers a failure that follows the root finding.
    auto refused = procedures::closed_loop_stability(floats({0.0}), floats({1.0, 0.0, 1.0}), py::real(0.0));
    EXPECT_EQ(refusal_of(refused), "a closed-loop pole lies on the imaginary axis (marginal stability)");
    EXPECT_EQ(pympf::working_precision().bits, 80);
    // A constant has no roots to find, so the root finder itself fails here. That path too must
    // leave the 80 bits in force.
    auto no_roots = procedures::polynomial_roots(floats({0.0}));
    EXPECT_FALSE(no_roots);
    EXPECT_EQ(pympf::working_precision().bits, 80);
    // Puts back the value set at the start, since tests that run later in the same process share
    // it.
    pympf::set_precision(53);
}

// Leading zeros have to go before degrees are compared. Otherwise num, with three coefficients,
// and den, also with three, would count as quadratics, and the sum would begin with a zero.
TEST(ProcessControl, ClosedLoopStripsLeadingZeros) {
    // den [0, 1, 1] is s + 1; num [0, 0, 2] is 2: the pole is -1 - 2 Kc.
    auto result = procedures::closed_loop_stability(floats({0.0, 0.0, 2.0}), floats({0.0, 1.0, 1.0}), py::real(0.5));
    ASSERT_TRUE(result) << refusal_of(result);
    // The printed form also fixes what the numeric rows cannot: the order of the keys, and that
    // n_rhp is an integer 0 and not 0.0.
    EXPECT_EQ(py::repr_text(*result), "{'max_real': -2.0, 'n_rhp': 0, 'stable': 'stable'}");
    // num [0.0] stays a zero polynomial: the poles of den itself.
    auto open = procedures::closed_loop_stability(floats({0.0}), floats({2.0, 1.0}), py::real(100.0));
    ASSERT_TRUE(open) << refusal_of(open);
    EXPECT_EQ(py::repr_text(*open), "{'max_real': -0.5, 'n_rhp': 0, 'stable': 'stable'}");
}

// ---------------------------------------------------------------------------
// The documented question forms

TEST(ProcessControl, EverySolvedFormAndCheckSolves) {
    const pack::Package& package = lib::model();
    for (const char* key : {zn, lag, fopdt, pi_margins, pid, p_offset, step_fit, closed_loop}) {
        SCOPED_TRACE(key);
        // Counts the requests made for this key, solved or not; a failed one is reported by its
        // own check.
        std::size_t solved = 0;
        for (const json::Value& form : package.forms) {
            const json::Value* form_key = form.find("key");
            if (form_key == nullptr || form_key->as_string() != key) continue;
            // A form has one main set of inputs, and each of its checks brings another. Pointers
            // are enough because all of them belong to the package, which outlives the loop.
            std::vector<const json::Value*> inputs = {&form["inputs"]};
            for (const json::Value& check : form["checks"].items()) inputs.push_back(&check["inputs"]);
            for (const json::Value* given : inputs) {
                // The pairs are built anew for each set, so no input carries over from one request
                // to the next.
                engine::InputPairs pairs;
                for (const auto& [symbol, value] : given->members())
                    pairs.emplace_back(symbol, engine::input_value_from_json(value));
                engine::Answer answer = engine::solve(package, key, pairs, std::nullopt);
                EXPECT_EQ(answer.outcome, engine::Outcome::solved) << form["q"].as_string() << ": " << answer.message;
                ++solved;
            }
        }
        // If no form matched the key, the loop above would pass without testing anything. Two is
        // met by a form with one check or by two forms.
        EXPECT_GE(solved, 2u);
    }
}

// A zero numerator read from a question reaches the repeated poles of den
// (s + 1)^3 as a request does, and is refused the same way.
TEST(ProcessControl, ZeroNumeratorQuestionIsRefused) {
    // The gain of 10 multiplies a zero numerator, so the characteristic polynomial is den itself
    // with its triple root at -1.
    const json::Value result =
        ask::ask(lib::model(), "Closed-loop stability: num = [0.0], den = [1.0, 3.0, 3.0, 1.0], Kc = 10.0");
    EXPECT_EQ(result["capability"], json::Value(closed_loop)) << json::write(result);
    // Here the answer is JSON, so the outcome is compared as the text it is written as and not as
    // a value of the enumeration.
    EXPECT_EQ(result["answer"]["outcome"], json::Value("INVALID_INPUT")) << json::write(result);
    // The full stop is part of the comparison: the answer to a question ends with one, while the
    // procedure's own message, as compared in the direct calls, has none.
    EXPECT_TRUE(result["answer"]["message"].as_string().ends_with("closed-loop poles nearly repeated: refused."))
        << json::write(result);
}

} // namespace
