// Inputs whose size alone takes a computation beyond the range of doubles:
// each capability's worked example with one input made huge or tiny. Whether
// the body overflows silently to an infinite output, raises an overflow, or
// divides by a product that underflowed to zero, the answer is a refusal
// that names that input as it was given, never an internal error.
#include "capability_request.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Sized {
    const char* name;
    const char* key;
    const char* symbol;
    const char* value;
    const char* message;
};

class InputSizes : public testing::TestWithParam<Sized> {};

// The worked example of the capability, with `symbol` given `value`.
engine::InputPairs example_with(std::string_view key, std::string_view symbol, std::string_view value) {
    engine::InputPairs pairs;
    for (const json::Value& form : lib::model().forms) {
        if (!form["key"].is_string() || form["key"].as_string() != key) continue;
        if (!form["outcome"].is_string() || form["outcome"].as_string() != "SOLVED") continue;
        for (const auto& [name, given] : form["inputs"].members())
            pairs.emplace_back(name,
                               name == symbol ? engine::InputValue(engine::InputValue::Str{std::string(value)})
                                              : engine::input_value_from_json(given));
        break;
    }
    return pairs;
}

TEST_P(InputSizes, AreRefusedNamingTheInput) {
    const Sized& c = GetParam();
    const engine::InputPairs inputs = example_with(c.key, c.symbol, c.value);
    ASSERT_FALSE(inputs.empty()) << "no solved worked example of " << c.key;
    capability_test::expect_refused_ending(capability_test::solve(c.key, inputs),
                                           std::string(c.message) +
                                               ": with it, a result lies beyond the numbers this program can "
                                               "represent (about 1e-308 to 1e308 in size)");
}

INSTANTIATE_TEST_SUITE_P(
    Model, InputSizes,
    testing::Values(
        // An output that overflows to infinity (or a NaN made from one).
        Sized{"ErgunViscosity", "chemeng_ergun_pressure_drop", "mu", "1e308 Pa*s", "mu='1e308 Pa*s' is too large"},
        Sized{"FopdtNegativeGain", "chemeng_fopdt_step_response", "K", "-1e308",
              "K='-1e308' is too large in magnitude"},
        Sized{"PumpHeadDensity", "chemeng_pump_head", "rho", "1e-308 kg/m^3", "rho='1e-308 kg/m^3' is too small"},
        Sized{"AbsorberGasIn", "chemeng_absorber_transfer_units", "y1", "1e308", "y1='1e308' is too large"},
        // An overflow the runtime raises.
        Sized{"AntoineConstant", "chemeng_antoine_vapour_pressure", "A", "1e308", "A='1e308' is too large"},
        Sized{"SensibleHeatInCelsius", "chemeng_sensible_heat_cp_polynomial", "T2", "1e308 degC",
              "T2='1e308 degC' is too large"},
        Sized{"VirialTemperature", "chemeng_virial_compressibility", "T", "1e308 K", "T='1e308 K' is too large"},
        // A division by a product that underflowed to zero.
        Sized{"VirialTinyTemperature", "chemeng_virial_compressibility", "T", "1e-308 K", "T='1e-308 K' is too small"},
        Sized{"PiLoopTinyIntegralTime", "chemeng_pi_loop_margins", "tauI", "1e-308 s", "tauI='1e-308 s' is too small"}),
    param_names::label<&Sized::name>);

} // namespace
