// Every capability's worked examples with one number changed at a time:
// each number input, and each entry of each list and matrix, set in turn to
// the ends of the range of doubles, to zero, to a thousand times and a
// thousandth of its value; each quantity given in a unit a person mistakes
// for another (Pa for bar, K for °C), and each list's numbers in its other
// units. Whatever the procedure makes of such an input, the answer is the
// value or a refusal that says what to check, never an internal error: that
// is left for a defect of the program.
#include "capability_request.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using capability_test::describe;
using engine::InputPairs;
using engine::InputValue;

// The values an entry takes in turn, as texts; "*1000" and "/1000" scale the
// entry's own value.
constexpr std::string_view sizes[] = {"1e308", "-1e308", "1e-308", "1e-320", "0", "*1000", "/1000"};

// The number at the start of a text and where it ends: "0.01 m^3/s" gives
// 0.01 and 4.
struct Leading {
    double value;
    std::size_t end;
};
std::optional<Leading> leading_number(std::string_view text, std::size_t from = 0) {
    double x = 0.0;
    const char* first = text.data() + from;
    const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), x);
    if (ec != std::errc() || ptr == first) return std::nullopt;
    return Leading{x, static_cast<std::size_t>(ptr - text.data())};
}

std::string shortest(double x) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, ptr);
}

// The text of `size` for an entry whose value is `x`.
std::string sized(std::string_view size, double x) {
    if (size == "*1000") return shortest(x * 1000.0);
    if (size == "/1000") return shortest(x / 1000.0);
    return std::string(size);
}

// Where the numbers of a list or matrix text stand: each run that reads as a
// number and starts after a separator or a bracket.
std::vector<std::pair<std::size_t, Leading>> entries_of(std::string_view text) {
    std::vector<std::pair<std::size_t, Leading>> out;
    for (std::size_t at = 0; at < text.size();) {
        const bool starts = at == 0 || std::string_view("[,; ").find(text[at - 1]) != std::string_view::npos;
        if (starts) {
            if (auto number = leading_number(text, at)) {
                out.emplace_back(at, *number);
                at = number->end;
                continue;
            }
        }
        ++at;
    }
    return out;
}

struct Variant {
    std::string label; // "V=1e308 m^3", "Et[1]=1e-320"
    InputPairs inputs;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The unit a person writes by mistake for the one given, if any.
std::optional<std::string_view> slipped_unit(std::string_view unit) {
    if (unit == "Pa") return "bar";
    if (unit == "bar") return "Pa";
    if (unit == "K") return "degC";
    if (unit == "degC") return "K";
    return std::nullopt;
}

// The requests of the sweep for one worked example.
std::vector<Variant> variants_of(const pack::Procedure& procedure, const InputPairs& example) {
    std::vector<Variant> out;
    const auto add = [&](std::size_t index, std::string label, std::string text) {
        InputPairs inputs = example;
        inputs[index].second = InputValue(InputValue::Str{std::move(text)});
        out.push_back({std::move(label), std::move(inputs)});
    };
    for (std::size_t index = 0; index < example.size(); ++index) {
        const auto& [symbol, given] = example[index];
        const pack::InputSpec* spec = nullptr;
        for (const pack::InputSpec& input : procedure.inputs)
            if (input.symbol == symbol) spec = &input;
        if (!spec) continue;
        std::string text;
        if (given.is<InputValue::Str>()) text = given.as<InputValue::Str>().value;
        else if (given.is<InputValue::Int>()) text = std::to_string(given.as<InputValue::Int>().value);
        else if (given.is<InputValue::Float>()) text = shortest(given.as<InputValue::Float>().value);
        else if (given.is<InputValue::Json>() && given.as<InputValue::Json>().value.is_array())
            text = json::write(given.as<InputValue::Json>().value);
        else continue;

        if (spec->type == "vector" || spec->type == "matrix") {
            const auto entries = entries_of(text);
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const auto& [start, number] = entries[e];
                for (const std::string_view size : sizes) {
                    const std::string value = sized(size, number.value);
                    add(index, symbol + "[" + std::to_string(e) + "]=" + value,
                        text.substr(0, start) + value + text.substr(number.end));
                }
            }
            continue;
        }
        // The unit of the numbers of a list, chosen apart from them: each
        // other unit in turn, as a person picks the wrong one (bar for Pa).
        if (spec->type == "choice" && std::string_view(symbol).ends_with("unit")) {
            for (const std::string& choice : spec->choices)
                if (choice != text) add(index, symbol + "=" + choice, choice);
            continue;
        }
        if (!spec->type.empty() && spec->type != "number") continue;
        const auto number = leading_number(text);
        if (!number) continue;
        const std::string unit = text.substr(number->end);
        for (const std::string_view size : sizes) {
            const std::string value = sized(size, number->value) + unit;
            add(index, symbol + "=" + value, value);
        }
        if (const auto slip = slipped_unit(trimmed(unit)))
            add(index, symbol + "=" + text.substr(0, number->end) + " " + std::string(*slip),
                text.substr(0, number->end) + " " + std::string(*slip));
    }
    return out;
}

// The solved worked examples of every capability, in the model's order.
struct Example {
    std::string key;
    InputPairs inputs;
};
const std::vector<Example>& examples() {
    static const std::vector<Example> all = [] {
        std::vector<Example> out;
        for (const json::Value& form : lib::model().forms) {
            if (!form["key"].is_string() || !form["outcome"].is_string()) continue;
            if (form["outcome"].as_string() != "SOLVED" || !form["inputs"].is_object()) continue;
            out.push_back({form["key"].as_string(), capability_test::form_inputs(form["inputs"])});
        }
        return out;
    }();
    return all;
}

// Each capability once, in the order of its first example.
std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const Example& example : examples())
        if (std::find(out.begin(), out.end(), example.key) == out.end()) out.push_back(example.key);
    return out;
}

class InputSweep : public testing::TestWithParam<std::string> {};

TEST_P(InputSweep, NoInputEndsInAnInternalError) {
    const std::string& key = GetParam();
    const pack::Procedure* procedure = capability_test::procedure_of(key);
    ASSERT_NE(procedure, nullptr);
    std::size_t requests = 0;
    std::string failures;
    std::size_t form = 0;
    for (const Example& example : examples()) {
        if (example.key != key) continue;
        for (const Variant& variant : variants_of(*procedure, example.inputs)) {
            ++requests;
            const engine::Answer answer = capability_test::solve(key, variant.inputs);
            if (answer.outcome == engine::Outcome::internal_error)
                failures += "\n  example " + std::to_string(form) + ", " + variant.label + ": " + describe(answer);
        }
        ++form;
    }
    EXPECT_GT(requests, 0u);
    EXPECT_TRUE(failures.empty()) << key << ":" << failures;
}

INSTANTIATE_TEST_SUITE_P(Model, InputSweep, testing::ValuesIn(keys()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return param_names::sanitized(info.param);
                         });

// The requests of that kind met in use, each with the answer it must give:
// the value where one exists, otherwise a refusal that names the entry as it
// was given or says what left the range and which inputs to check.
struct Named {
    const char* name;
    const char* key;
    std::vector<capability_test::In> inputs;
    const char* refusal; // the end of the refusal; nullptr for a solved answer
    double value = 0.0; // the primary value of a solved answer
};

class NamedOverflows : public testing::TestWithParam<Named> {};

TEST_P(NamedOverflows, AreAnsweredOrRefusedWithTheirCause) {
    const Named& c = GetParam();
    const engine::Answer answer = capability_test::solve(c.key, c.inputs);
    if (!c.refusal) {
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << describe(answer);
        EXPECT_EQ(answer.value, c.value);
        return;
    }
    capability_test::expect_refused_ending(answer, c.refusal);
}

constexpr const char* beyond = ": with it, a result lies beyond the numbers this program can represent (about 1e-308 "
                               "to 1e308 in size)";
const std::string et_large = std::string("Et[1]=1e308 is too large") + beyond;
const std::string mw_small = std::string("MW[0]=1e-320 is too small") + beyond;
const std::string taus_large = std::string("taus[0]=1e308 is too large") + beyond;
const std::string e_large = std::string("e[2]=-1e308 is too large in magnitude") + beyond;
const std::string ant_large = std::string("ant[1][0]=1e308 is too large") + beyond;
const std::string written_entry = std::string("Et[1]=1e+308 is too large") + beyond;
constexpr const char* pressure_high =
    "the Antoine equation gives a vapour pressure beyond the numbers this program can represent (about 1e308 Pa): "
    "check the coefficients A, B and C, their unit convention and the temperature";
constexpr const char* pressure_low =
    "the Antoine equation gives a vapour pressure too small for this program to represent (below about 1e-308 "
    "Pa): check the coefficients A, B and C, their unit convention and the temperature";
constexpr const char* eos =
    "with these inputs the equation of state's terms (A = aP/(RT)^2, B = bP/(RT)) or the fugacity coefficients go "
    "beyond the numbers this program can represent: check P and Pc and their units, T and omega";
constexpr const char* wilson = "a K-value comes out as 0 or beyond the numbers this program can represent (about "
                               "1e-308 to 1e308): check Tc, Pc and its unit, omega, T and P";
constexpr const char* uniquac =
    "the activity coefficients go beyond the numbers this program can represent (about 1e-308 to 1e308): check r, q "
    "and tau";

const char* const recycle = "chemeng_recycle_reactor_first_order";
const char* const oil = "chemeng_havlena_odeh_oil_in_place";
const std::vector<capability_test::In> raoult = {{"P", "101325.0 Pa"},
                                                 {"ant", "6.90565, 1211.033, 220.79; 6.95464, 1344.8, 219.482"},
                                                 {"base", "log10"},
                                                 {"units", "mmhg_degc"}};
const std::vector<capability_test::In> antoine = {{"A", 8.07131},    {"B", 1730.63},    {"C", 233.426},
                                                  {"T", "373.15 K"}, {"base", "log10"}, {"units", "mmhg_degc"}};
const std::vector<capability_test::In> pr = {{"Tc", "507.6 K"},
                                             {"Pc", "3025000.0 Pa"},
                                             {"omega", 0.2975},
                                             {"T", "400.0 K"},
                                             {"P", "1000000.0 Pa"}};
const std::vector<capability_test::In> flash = {{"P", "2000000.0 Pa"},
                                                {"Pc", "[45.99, 42.48, 30.25]"},
                                                {"T", "300.0 K"},
                                                {"Tc", "[190.564, 369.83, 507.6]"},
                                                {"omega", "[0.011, 0.152, 0.3]"},
                                                {"p_unit", "bar"},
                                                {"z", "[0.3, 0.4, 0.3]"}};
using capability_test::with;

INSTANTIATE_TEST_SUITE_P(
    Model, NamedOverflows,
    testing::Values(
        // A fast reaction in a large reactor converts everything; exp(k tau/(R + 1)) alone is beyond the doubles.
        Named{"RecycleFastReaction",
              recycle,
              {{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "1.1 1/s"}, {"R", 2.0}},
              nullptr,
              1.0},
        Named{"RecycleLargeReactor",
              recycle,
              {{"v0", "0.01 m^3/s"}, {"V", "58 m^3"}, {"k", "1.1 1/s"}, {"R", 2.0}},
              nullptr,
              1.0},
        Named{"PlugFlowFastReaction",
              recycle,
              {{"v0", "0.01 m^3/s"}, {"V", "40 m^3"}, {"k", "5.001 1/s"}, {"R", 0.0}},
              nullptr,
              1.0},
        // Entries of lists and matrices far beyond any physical size, named as given.
        Named{"HavlenaOdehEt",
              oil,
              {{"Et", "[0.0101, 1e308, 0.0485, 0.0712]"},
               {"F", "[580700.0, 1600000.0, 2800000.0, 4100000.0]"},
               {"v_unit", "bbl"}},
              et_large.c_str()},
        Named{"HavlenaOdehEtAsWritten",
              oil,
              {{"Et", "[0.0101, 1e+308, 0.0485, 0.0712]"},
               {"F", "[580700.0, 1600000.0, 2800000.0, 4100000.0]"},
               {"v_unit", "bbl"}},
              written_entry.c_str()},
        Named{"MassToMoleMW",
              "chemeng_mass_to_mole_fractions",
              {{"w", "[0.5, 0.5]"}, {"MW", "[1e-320, 18.015]"}},
              mw_small.c_str()},
        Named{"LagTau",
              "chemeng_lag_frequency_response",
              {{"K", 2.0}, {"t_unit", "s"}, {"taus", "[1e308]"}, {"w", "0.1 rad/s"}},
              taus_large.c_str()},
        Named{"PidError",
              "chemeng_pid_controller_output",
              {{"Kc", 2.0},
               {"bias", 50.0},
               {"dt", "1.0 s"},
               {"e", "[1.0, 0.8, -1e308, 0.3]"},
               {"tauD", "1.0 s"},
               {"tauI", "10.0 s"}},
              e_large.c_str()},
        Named{"RaoultBubbleAntoineMatrix",
              "chemeng_raoult_bubble_pressure",
              {{"T", "368.15 K"},
               {"ant", "6.90565, 1211.033, 220.79; 1e308, 1344.8, 219.482"},
               {"base", "log10"},
               {"units", "mmhg_degc"},
               {"x", "[0.4, 0.6]"}},
              ant_large.c_str()},
        // Moderate inputs that take a procedure beyond the doubles: what left the range, and what to check.
        Named{"AntoineLargeA", "chemeng_antoine_vapour_pressure", with(antoine, {{"A", 2308.0}}), pressure_high},
        Named{"BubbleTemperatureLargeA", "chemeng_raoult_bubble_temperature",
              with(raoult, {{"ant", "6.90565, 1211.033, 220.79; 6795964, 1344.8, 219.482"}, {"x", "[0.4, 0.6]"}}),
              pressure_high},
        Named{"DewTemperatureLargeA", "chemeng_raoult_dew_temperature",
              with(raoult, {{"ant", "265111, 1211.033, 220.79; 6.95464, 1344.8, 219.482"}, {"y", "[0.4, 0.6]"}}),
              "the temperature is below the singular point of the Antoine equation (T + C <= 0)"},
        Named{"DewTemperatureSmallB", "chemeng_raoult_dew_temperature",
              with(raoult, {{"ant", "6.90565, 1211.033, 220.79; 6.95464, 1.3448, 219.482"}, {"y", "[0.4, 0.6]"}}),
              pressure_low},
        Named{"DewPressureLargeB",
              "chemeng_raoult_dew_pressure",
              {{"T", "368.15 K"},
               {"ant", "6.90565, 1211033, 220.79; 6.95464, 1344.8, 219.482"},
               {"base", "log10"},
               {"units", "mmhg_degc"},
               {"y", "[0.4, 0.6]"}},
              pressure_low},
        Named{"FlashLargeA",
              "chemeng_raoult_isothermal_flash",
              {{"P", "101325.0 Pa"},
               {"T", "368.15 K"},
               {"ant", "6905.65, 1211.033, 220.79; 6.95464, 1344.8, 219.482"},
               {"base", "log10"},
               {"units", "mmhg_degc"},
               {"z", "[0.5, 0.5]"}},
              pressure_high},
        Named{"PengRobinsonTeraPascal", "chemeng_peng_robinson", with(pr, {{"P", "1e12 Pa"}}), eos},
        Named{"PengRobinsonBarAsPa", "chemeng_peng_robinson", with(pr, {{"P", "1000000.0 bar"}}), eos},
        Named{"PengRobinsonCriticalPressureSlip", "chemeng_peng_robinson", with(pr, {{"Pc", "30.25 Pa"}}), eos},
        Named{"SrkHugePressure", "chemeng_srk", with(pr, {{"P", "1e18 Pa"}}), eos},
        Named{"SrkCriticalPressureSlip", "chemeng_srk", with(pr, {{"Pc", "30.25 Pa"}}), eos},
        Named{"WilsonLargeTc", "chemeng_wilson_k_flash", with(flash, {{"Tc", "[190.564, 369830, 507.6]"}}), wilson},
        Named{"WilsonLargeOmega", "chemeng_wilson_k_flash", with(flash, {{"omega", "[0.011, 152, 0.3]"}}), wilson},
        Named{"WilsonAllLiquid", "chemeng_wilson_k_flash",
              with(flash, {{"Pc", "[45999, 42.48, 30.25]"}, {"omega", "[5.152, 0.152, 0.3]"}, {"T", "107 K"}}),
              "the mixture is not two-phase at these K-values (sum zK <= 1: all liquid; sum z/K <= 1: all vapour)"},
        Named{"RachfordRiceNearZeroK",
              "chemeng_rachford_rice_flash",
              {{"K", "[1.685, 0.742, 1e-51]"}, {"z", "[0.5, 0.3, 0.2]"}},
              "a K-value is too near 0 for the vapour fraction to be found within the precision of the numbers: "
              "check K"},
        Named{"MinimumRefluxNearlyPureFeed",
              "chemeng_binary_minimum_reflux",
              {{"alpha", 2.5}, {"zF", 1e-51}, {"xD", 0.95}, {"q", 1.0}},
              "the Underwood root falls on a relative volatility within the precision of the numbers (the feed is "
              "too near pure): check zF, q and alpha"},
        Named{"VirialFarBelowCritical",
              "chemeng_virial_compressibility",
              {{"T", "1e-100 K"}, {"P", "2500000 Pa"}, {"Tc", "425.1 K"}, {"Pc", "3796000 Pa"}, {"omega", 0.2}},
              "the reduced temperature T/Tc is so far from 1 that its powers leave the numbers this program can "
              "represent: check T and Tc and their units"},
        Named{"UniquacLargeQ",
              "chemeng_uniquac_activity_coefficients",
              {{"q", "[1972, 1.4]"}, {"r", "[2.1055, 0.92]"}, {"tau", "1.0, 0.9; 1.1, 1.0"}, {"x", "[0.3, 0.7]"}},
              uniquac}),
    param_names::label<&Named::name>);

} // namespace
