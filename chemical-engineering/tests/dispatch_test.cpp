#include "olv/model/procedures/procedures.hpp"

#include "olv/runtime/py/compare.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::ProcedureArgs;
using engine::ProcedureOutcome;
using py::Value;

// Every capability with its body's parameters in order; "=0.0" and "=None"
// mark the default of an optional input.
struct DocumentedProcedure {
    const char* key;
    const char* parameters;
};

const DocumentedProcedure documented[] = {
    {"chemeng_srk", "Tc Pc omega T P"},
    {"chemeng_pump_head", "p1 p2 rho dz=0.0 v1=0.0 v2=0.0 Q=None eta=None"},
    {"chemeng_rtd_moments", "t C t_unit"},
    {"chemeng_peng_robinson", "Tc Pc omega T P"},
    {"chemeng_recycle_purge", "F0 zA X f"},
    {"chemeng_blending_flows", "W p P"},
    {"chemeng_horner_buildup", "dt pws t_unit p_unit tp q mu h"},
    {"chemeng_npsh_available", "p_s p_v rho z_s h_f NPSHr=None"},
    {"chemeng_wilson_k_flash", "z Tc Pc omega p_unit T P"},
    {"chemeng_pi_loop_margins", "Kc tauI K taus t_unit"},
    {"chemeng_harmonic_decline", "qi Di t"},
    {"chemeng_kremser_absorber", "N A m y_in x_in"},
    {"chemeng_kremser_stripper", "N S m x_in y_in"},
    {"chemeng_p_control_offset", "Kc K taus t_unit"},
    {"chemeng_radial_darcy_flow", "k h mu pe pw re rw S=0.0"},
    {"chemeng_batch_coil_cooling", "M cp W cp_c t_in UA T0 t"},
    {"chemeng_batch_heating_time", "m cp UA T_s T0 T"},
    {"chemeng_hyperbolic_decline", "qi Di b t"},
    {"chemeng_combustion_flue_gas", "fuel excess_air"},
    {"chemeng_ergun_pressure_drop", "dp eps vs rho mu L"},
    {"chemeng_exponential_decline", "qi Di t"},
    {"chemeng_fopdt_step_response", "K tau theta M t"},
    {"chemeng_rachford_rice_flash", "z K"},
    {"chemeng_raoult_dew_pressure", "y ant units base T"},
    {"chemeng_carman_pressure_drop", "dp eps vs rho mu L"},
    {"chemeng_first_order_step_fit", "t y t_unit M theta"},
    {"chemeng_havlena_odeh_gas_cap", "F Eo Eg v_unit"},
    {"chemeng_line_source_drawdown", "q mu k h phi ct r t pi"},
    {"chemeng_mccabe_thiele_stages", "alpha zF xD xB q R"},
    {"chemeng_unsteady_mixing_tank", "V q C_in C0 t"},
    {"chemeng_variable_volume_tank", "V0 q_in q_out C_in C0 t"},
    {"chemeng_binary_minimum_reflux", "alpha zF xD q"},
    {"chemeng_closed_loop_stability", "num den Kc"},
    {"chemeng_fenske_minimum_stages", "alpha xD xB"},
    {"chemeng_gas_well_backpressure", "q pwf q_unit p_unit pr"},
    {"chemeng_pid_controller_output", "Kc tauI tauD dt e bias"},
    {"chemeng_rackett_liquid_volume", "T Tc Pc Zc"},
    {"chemeng_stefan_diffusion_flux", "D P T L yA1 yA2"},
    {"chemeng_batch_time_first_order", "k X"},
    {"chemeng_cake_filtration_volume", "A dP mu alpha c Rm t"},
    {"chemeng_lag_frequency_response", "K taus t_unit w"},
    {"chemeng_mass_to_mole_fractions", "w MW"},
    {"chemeng_pfr_volume_first_order", "v0 k X"},
    {"chemeng_raoult_bubble_pressure", "x ant units base T"},
    {"chemeng_raoult_dew_temperature", "y ant units base P"},
    {"chemeng_virial_compressibility", "T P Tc Pc omega"},
    {"chemeng_ziegler_nichols_tuning", "K taus t_unit controller"},
    {"chemeng_absorber_transfer_units", "y1 y2 x2 m A HOG"},
    {"chemeng_antoine_vapour_pressure", "A B C units base T"},
    {"chemeng_batch_time_second_order", "k CA0 X"},
    {"chemeng_crosscurrent_extraction", "F S K N XF"},
    {"chemeng_cstr_volume_first_order", "v0 k X"},
    {"chemeng_gas_pz_material_balance", "p z Gp p_unit gp_unit"},
    {"chemeng_pfr_volume_second_order", "v0 k CA0 X"},
    {"chemeng_raoult_isothermal_flash", "z ant units base T P"},
    {"chemeng_series_reaction_maximum", "k1 k2 CA0"},
    {"chemeng_binary_separator_balance", "F zF xD xB"},
    {"chemeng_cstr_volume_second_order", "v0 k CA0 X"},
    {"chemeng_filtration_constants_fit", "t V t_unit v_unit A dP mu c"},
    {"chemeng_multicomponent_underwood", "alpha z xD q lk hk"},
    {"chemeng_batch_heating_temperature", "m cp UA T_s T0 t"},
    {"chemeng_countercurrent_extraction", "F S K N XF YS"},
    {"chemeng_havlena_odeh_oil_in_place", "F Et v_unit"},
    {"chemeng_mass_transfer_coefficient", "geometry u L D rho mu"},
    {"chemeng_raoult_bubble_temperature", "x ant units base P"},
    {"chemeng_equimolar_counterdiffusion", "D P T L yA1 yA2"},
    {"chemeng_lee_kesler_vapour_pressure", "T Tc Pc omega"},
    {"chemeng_nrtl_activity_coefficients", "x tau alpha"},
    {"chemeng_pfr_conversion_first_order", "v0 V k"},
    {"chemeng_pfr_gas_volume_first_order", "FA0 CA0 k eps X"},
    {"chemeng_adiabatic_flame_temperature", "fuel excess_air T_in"},
    {"chemeng_antoine_boiling_temperature", "A B C units base P"},
    {"chemeng_cstr_conversion_first_order", "v0 V k"},
    {"chemeng_cstrs_in_series_first_order", "v0 V k N"},
    {"chemeng_pfr_conversion_second_order", "v0 V k CA0"},
    {"chemeng_pfr_gas_volume_second_order", "FA0 CA0 k eps X"},
    {"chemeng_pitzer_heat_of_vaporization", "T Tc omega"},
    {"chemeng_recycle_reactor_first_order", "v0 V k R"},
    {"chemeng_riedel_heat_of_vaporization", "Tb Tc Pc"},
    {"chemeng_sensible_heat_cp_polynomial", "n a b T1 T2 c=0.0 d=0.0"},
    {"chemeng_watson_heat_of_vaporization", "T T_ref Hvap_ref Tc"},
    {"chemeng_batch_conversion_first_order", "k t"},
    {"chemeng_cstr_conversion_second_order", "v0 V k CA0"},
    {"chemeng_cstrs_in_series_second_order", "v0 V k CA0 N"},
    {"chemeng_reversible_first_order_batch", "k1 k2 CA0 CB0 t"},
    {"chemeng_wilson_activity_coefficients", "x Lam"},
    {"chemeng_adiabatic_reactor_temperature", "n0 nu cp dH T_ref T_in key X"},
    {"chemeng_batch_conversion_second_order", "k CA0 t"},
    {"chemeng_uniquac_activity_coefficients", "x r q tau"},
    {"chemeng_modified_raoult_bubble_pressure", "x gamma Psat p_unit"},
    {"chemeng_reaction_enthalpy_at_temperature", "nu cp dH0 T0 T"},
};

struct DocumentedParameter {
    std::string symbol;
    std::string fallback; // "", "0.0" or "None"
};

std::vector<DocumentedParameter> parse(const char* text) {
    std::vector<DocumentedParameter> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const auto eq = word.find('=');
        if (eq == std::string::npos) out.push_back({word, ""});
        else out.push_back({word.substr(0, eq), word.substr(eq + 1)});
    }
    return out;
}

// The recording body: keeps the values of every call on this thread and
// answers with an empty result, so the self-check agrees.
thread_local std::vector<std::vector<Value>> recorded;

py::PyResult recording_body(std::vector<Value> args) {
    recorded.push_back(std::move(args));
    return py::dict({});
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        recorded.clear();
        unsetenv("OLV_DEBUG");
    }
    void TearDown() override { recorded.clear(); }
};

// One distinct number per parameter, so the order of the values shows.
ProcedureArgs numbered_args(const std::vector<DocumentedParameter>& parameters, bool with_optional) {
    ProcedureArgs args;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (with_optional || parameters[i].fallback.empty())
            args.emplace(parameters[i].symbol, coerce::Arg::Number{100.0 + static_cast<double>(i)});
    return args;
}

TEST_F(Dispatch, TableHoldsExactlyTheDocumentedProcedures) {
    std::vector<std::string> table_keys, documented_keys;
    for (const auto& entry : procedures::procedure_table()) table_keys.emplace_back(entry.key);
    for (const auto& row : documented) documented_keys.emplace_back(row.key);
    EXPECT_EQ(table_keys, documented_keys);
    EXPECT_EQ(table_keys.size(), 91u);

    for (const auto& row : documented) {
        const procedures::ProcedureEntry* entry = procedures::find_procedure(row.key);
        ASSERT_NE(entry, nullptr) << row.key;
        const auto expected = parse(row.parameters);
        ASSERT_EQ(entry->parameters().size(), expected.size()) << row.key;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const procedures::Parameter& p = entry->parameters()[i];
            EXPECT_EQ(p.symbol, expected[i].symbol) << row.key;
            const char* fallback = p.fallback == procedures::Fallback::Zero ? "0.0"
                : p.fallback == procedures::Fallback::None                  ? "None"
                                                                            : "";
            EXPECT_EQ(fallback, expected[i].fallback) << row.key << " " << p.symbol;
        }
    }
}

TEST_F(Dispatch, EveryKeyPassesItsArgumentsInParameterOrderToBothRuns) {
    for (const auto& row : documented) {
        recorded.clear();
        const auto parameters = parse(row.parameters);
        ProcedureArgs args = numbered_args(parameters, true);
        args.emplace("zz_not_a_parameter", coerce::Arg::Text{"ignored"});

        const ProcedureOutcome outcome = procedures::dispatch_with(row.key, args, recording_body);
        ASSERT_TRUE(outcome.is<ProcedureOutcome::Solved>()) << row.key;
        EXPECT_EQ(outcome.as<ProcedureOutcome::Solved>().residual, 0.0) << row.key;
        ASSERT_EQ(recorded.size(), 2u) << row.key << ": the body runs once and once more for the check";
        for (const auto& run : recorded) {
            ASSERT_EQ(run.size(), parameters.size()) << row.key;
            for (std::size_t i = 0; i < run.size(); ++i) {
                ASSERT_TRUE(run[i].is(py::Kind::Float)) << row.key << " " << parameters[i].symbol;
                EXPECT_EQ(run[i].as_float(), 100.0 + static_cast<double>(i)) << row.key << " " << parameters[i].symbol;
            }
        }
    }
}

TEST_F(Dispatch, AbsentOptionalInputsGetTheirDefaults) {
    int optional_count = 0;
    for (const auto& row : documented) {
        const auto parameters = parse(row.parameters);
        recorded.clear();
        const ProcedureOutcome outcome =
            procedures::dispatch_with(row.key, numbered_args(parameters, false), recording_body);
        ASSERT_TRUE(outcome.is<ProcedureOutcome::Solved>()) << row.key;
        ASSERT_EQ(recorded.size(), 2u) << row.key;
        for (const auto& run : recorded) {
            ASSERT_EQ(run.size(), parameters.size()) << row.key;
            for (std::size_t i = 0; i < run.size(); ++i) {
                const std::string& fallback = parameters[i].fallback;
                if (fallback == "0.0") {
                    ASSERT_TRUE(run[i].is(py::Kind::Float)) << row.key << " " << parameters[i].symbol;
                    EXPECT_EQ(run[i].as_float(), 0.0);
                } else if (fallback == "None") {
                    EXPECT_TRUE(run[i].is_none()) << row.key << " " << parameters[i].symbol;
                } else {
                    EXPECT_EQ(run[i].as_float(), 100.0 + static_cast<double>(i)) << row.key;
                }
            }
        }
        optional_count += static_cast<int>(
            std::count_if(parameters.begin(), parameters.end(), [](const auto& p) { return !p.fallback.empty(); }));
    }
    EXPECT_EQ(optional_count, 9);
}

TEST_F(Dispatch, PumpHeadWithOnlyPressuresAndDensity) {
    ProcedureArgs args;
    args.emplace("p1", coerce::Arg::Number{1e5});
    args.emplace("p2", coerce::Arg::Number{3e5});
    args.emplace("rho", coerce::Arg::Number{998.0});
    ASSERT_TRUE(procedures::dispatch_with("chemeng_pump_head", args, recording_body).is<ProcedureOutcome::Solved>());
    ASSERT_FALSE(recorded.empty());
    const auto& run = recorded.front();
    ASSERT_EQ(run.size(), 8u);
    EXPECT_EQ(run[0].as_float(), 1e5);
    EXPECT_EQ(run[1].as_float(), 3e5);
    EXPECT_EQ(run[2].as_float(), 998.0);
    for (int i : {3, 4, 5}) {
        ASSERT_TRUE(run[i].is(py::Kind::Float));
        EXPECT_EQ(run[i].as_float(), 0.0);
    }
    EXPECT_TRUE(run[6].is_none());
    EXPECT_TRUE(run[7].is_none());
}

TEST_F(Dispatch, ArgumentsKeepTheirCoercedKinds) {
    ProcedureArgs args;
    args.emplace("K", coerce::Arg::Number{2.0});
    args.emplace("taus", coerce::Arg::Vector{{1.0, 5.0}});
    args.emplace("t_unit", coerce::Arg::Text{"min"});
    args.emplace("controller", coerce::Arg::Text{"PI"});
    ASSERT_TRUE(procedures::dispatch_with("chemeng_ziegler_nichols_tuning", args, recording_body)
                    .is<ProcedureOutcome::Solved>());
    const auto& run = recorded.front();
    ASSERT_EQ(run.size(), 4u);
    EXPECT_TRUE(run[0].is(py::Kind::Float));
    ASSERT_TRUE(run[1].is(py::Kind::List));
    EXPECT_EQ(run[1].items().size(), 2u);
    EXPECT_EQ(run[2].as_str(), "min");
    EXPECT_EQ(run[3].as_str(), "PI");
}

TEST_F(Dispatch, MalformedKeysAreInternalErrorsWithoutRunningABody) {
    ProcedureArgs args = numbered_args(parse("Tc Pc omega T P"), true);
    const char* keys[] = {
        "",
        "chemeng_sr", // 10 bytes
        "chemeng_srk_", // 12 bytes: no capability has that length
        "chemeng_reaction_enthalpy_at_temperatures", // 41 bytes
        "CHEMENG_SRK",
        "chemeng_SRK",
        "chemeng_srk ",
        " chemeng_srk",
        "chemeng_srl",
        "chemeng_pump_heae",
        "chemeng_reaction_enthalpy_at_temperaturf",
    };
    for (const char* key : keys) {
        EXPECT_TRUE(procedures::dispatch_with(key, args, recording_body).is<ProcedureOutcome::InternalError>())
            << "'" << key << "'";
        EXPECT_TRUE(procedures::dispatch(key, args).is<ProcedureOutcome::InternalError>()) << "'" << key << "'";
    }
    EXPECT_TRUE(recorded.empty());
}

TEST_F(Dispatch, MissingRequiredInputIsAnInternalErrorWithoutRunningTheBody) {
    for (const char* missing : {"Tc", "omega", "P"}) {
        ProcedureArgs args = numbered_args(parse("Tc Pc omega T P"), true);
        args.erase(missing);
        EXPECT_TRUE(
            procedures::dispatch_with("chemeng_srk", args, recording_body).is<ProcedureOutcome::InternalError>())
            << missing;
    }
    // A symbol differing only in case is another symbol.
    ProcedureArgs args = numbered_args(parse("Tc Pc omega T P"), true);
    args.erase("T");
    args.emplace("t", coerce::Arg::Number{300.0});
    EXPECT_TRUE(procedures::dispatch_with("chemeng_srk", args, recording_body).is<ProcedureOutcome::InternalError>());
    EXPECT_TRUE(recorded.empty());
}

TEST_F(Dispatch, InstallsAsThePackageHook) {
    engine::DispatchFn hook = procedures::dispatch;
    EXPECT_TRUE(hook("chemeng_unknown", {}).is<ProcedureOutcome::InternalError>());
}

// A capability without a body is an internal error that says so under
// OLV_DEBUG, and quietly otherwise; it never pretends to compute. Every entry
// of the table has its body, so the seam stands in with none.
TEST_F(Dispatch, UnbuiltBodyIsAnInternalError) {
    const ProcedureArgs args = numbered_args(parse("Tc Pc omega T P"), true);

    setenv("OLV_DEBUG", "", 1);
    testing::internal::CaptureStderr();
    ProcedureOutcome outcome = procedures::dispatch_with("chemeng_srk", args, nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    unsetenv("OLV_DEBUG");
    EXPECT_TRUE(outcome.is<ProcedureOutcome::InternalError>());
    EXPECT_EQ(err, "internal error: Other(\"the procedure chemeng_srk is not built yet\")\n");

    testing::internal::CaptureStderr();
    outcome = procedures::dispatch_with("chemeng_srk", args, nullptr);
    err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(outcome.is<ProcedureOutcome::InternalError>());
    EXPECT_EQ(err, "");
}

} // namespace
