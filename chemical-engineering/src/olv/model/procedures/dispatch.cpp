// The procedure table and the dispatcher: a capability key and the engine's
// coerced arguments become one run of the capability's compute body, whose
// result the driver turns into the outcome.
#include "olv/model/procedures/procedures.hpp"

#include "olv/model/procedures/energy_balances.hpp"
#include "olv/model/procedures/material_balances.hpp"
#include "olv/model/procedures/phase_equilibrium.hpp"
#include "olv/model/procedures/process_control.hpp"
#include "olv/model/procedures/reservoir.hpp"
#include "olv/model/procedures/staged_contacting.hpp"
#include "olv/model/procedures/transport.hpp"
#include "olv/model/procedures/property_estimation.hpp"
#include "olv/model/procedures/reactor_design_1.hpp"
#include "olv/model/procedures/reactor_design_2.hpp"

#include "olv/engine/py/bridge.hpp"

#include <array>
#include <string>

namespace procedures {
namespace {

// Parameters follow the declared inputs of each capability, with two
// exceptions: the McCabe-Thiele body takes "xB" before "q", and the
// Cp-polynomial body takes its two optional coefficients last.
//
// An entry without a body belongs to a capability whose compute body is not
// built yet; it gets `body<name>` as its third member when the body is.
constexpr ProcedureEntry table[] = {
    {"chemeng_srk", {"Tc", "Pc", "omega", "T", "P"}, body<srk>},
    {"chemeng_pump_head",
     {"p1", "p2", "rho", or_zero("dz"), or_zero("v1"), or_zero("v2"), or_none("Q"), or_none("eta")},
     body<pump_head>},
    {"chemeng_rtd_moments", {"t", "C", "t_unit"}, body<rtd_moments>},
    {"chemeng_peng_robinson", {"Tc", "Pc", "omega", "T", "P"}, body<peng_robinson>},
    {"chemeng_recycle_purge", {"F0", "zA", "X", "f"}, body<recycle_purge>},
    {"chemeng_blending_flows", {"W", "p", "P"}, body<blending_flows>},
    {"chemeng_horner_buildup", {"dt", "pws", "t_unit", "p_unit", "tp", "q", "mu", "h"}, body<horner_buildup>},
    {"chemeng_npsh_available", {"p_s", "p_v", "rho", "z_s", "h_f", or_none("NPSHr")}, body<npsh_available>},
    {"chemeng_wilson_k_flash", {"z", "Tc", "Pc", "omega", "p_unit", "T", "P"}, body<wilson_k_flash>},
    {"chemeng_pi_loop_margins", {"Kc", "tauI", "K", "taus", "t_unit"}, body<pi_loop_margins>},
    {"chemeng_harmonic_decline", {"qi", "Di", "t"}, body<harmonic_decline>},
    {"chemeng_kremser_absorber", {"N", "A", "m", "y_in", "x_in"}, body<kremser_absorber>},
    {"chemeng_kremser_stripper", {"N", "S", "m", "x_in", "y_in"}, body<kremser_stripper>},
    {"chemeng_p_control_offset", {"Kc", "K", "taus", "t_unit"}, body<p_control_offset>},
    {"chemeng_radial_darcy_flow", {"k", "h", "mu", "pe", "pw", "re", "rw", or_zero("S")}, body<radial_darcy_flow>},
    {"chemeng_batch_coil_cooling", {"M", "cp", "W", "cp_c", "t_in", "UA", "T0", "t"}, body<batch_coil_cooling>},
    {"chemeng_batch_heating_time", {"m", "cp", "UA", "T_s", "T0", "T"}, body<batch_heating_time>},
    {"chemeng_hyperbolic_decline", {"qi", "Di", "b", "t"}, body<hyperbolic_decline>},
    {"chemeng_combustion_flue_gas", {"fuel", "excess_air"}, body<combustion_flue_gas>},
    {"chemeng_ergun_pressure_drop", {"dp", "eps", "vs", "rho", "mu", "L"}, body<ergun_pressure_drop>},
    {"chemeng_exponential_decline", {"qi", "Di", "t"}, body<exponential_decline>},
    {"chemeng_fopdt_step_response", {"K", "tau", "theta", "M", "t"}, body<fopdt_step_response>},
    {"chemeng_rachford_rice_flash", {"z", "K"}, body<rachford_rice_flash>},
    {"chemeng_raoult_dew_pressure", {"y", "ant", "units", "base", "T"}, body<raoult_dew_pressure>},
    {"chemeng_carman_pressure_drop", {"dp", "eps", "vs", "rho", "mu", "L"}, body<carman_pressure_drop>},
    {"chemeng_first_order_step_fit", {"t", "y", "t_unit", "M", "theta"}, body<first_order_step_fit>},
    {"chemeng_havlena_odeh_gas_cap", {"F", "Eo", "Eg", "v_unit"}, body<havlena_odeh_gas_cap>},
    {"chemeng_line_source_drawdown", {"q", "mu", "k", "h", "phi", "ct", "r", "t", "pi"}, body<line_source_drawdown>},
    {"chemeng_mccabe_thiele_stages", {"alpha", "zF", "xD", "xB", "q", "R"}, body<mccabe_thiele_stages>},
    {"chemeng_unsteady_mixing_tank", {"V", "q", "C_in", "C0", "t"}, body<unsteady_mixing_tank>},
    {"chemeng_variable_volume_tank", {"V0", "q_in", "q_out", "C_in", "C0", "t"}, body<variable_volume_tank>},
    {"chemeng_binary_minimum_reflux", {"alpha", "zF", "xD", "q"}, body<binary_minimum_reflux>},
    {"chemeng_closed_loop_stability", {"num", "den", "Kc"}, body<closed_loop_stability>},
    {"chemeng_fenske_minimum_stages", {"alpha", "xD", "xB"}, body<fenske_minimum_stages>},
    {"chemeng_gas_well_backpressure", {"q", "pwf", "q_unit", "p_unit", "pr"}, body<gas_well_backpressure>},
    {"chemeng_pid_controller_output", {"Kc", "tauI", "tauD", "dt", "e", "bias"}, body<pid_controller_output>},
    {"chemeng_rackett_liquid_volume", {"T", "Tc", "Pc", "Zc"}, body<rackett_liquid_volume>},
    {"chemeng_stefan_diffusion_flux", {"D", "P", "T", "L", "yA1", "yA2"}, body<stefan_diffusion_flux>},
    {"chemeng_batch_time_first_order", {"k", "X"}, body<batch_time_first_order>},
    {"chemeng_cake_filtration_volume", {"A", "dP", "mu", "alpha", "c", "Rm", "t"}, body<cake_filtration_volume>},
    {"chemeng_lag_frequency_response", {"K", "taus", "t_unit", "w"}, body<lag_frequency_response>},
    {"chemeng_mass_to_mole_fractions", {"w", "MW"}, body<mass_to_mole_fractions>},
    {"chemeng_pfr_volume_first_order", {"v0", "k", "X"}, body<pfr_volume_first_order>},
    {"chemeng_raoult_bubble_pressure", {"x", "ant", "units", "base", "T"}, body<raoult_bubble_pressure>},
    {"chemeng_raoult_dew_temperature", {"y", "ant", "units", "base", "P"}, body<raoult_dew_temperature>},
    {"chemeng_virial_compressibility", {"T", "P", "Tc", "Pc", "omega"}, body<virial_compressibility>},
    {"chemeng_ziegler_nichols_tuning", {"K", "taus", "t_unit", "controller"}, body<ziegler_nichols_tuning>},
    {"chemeng_absorber_transfer_units", {"y1", "y2", "x2", "m", "A", "HOG"}, body<absorber_transfer_units>},
    {"chemeng_antoine_vapour_pressure", {"A", "B", "C", "units", "base", "T"}, body<antoine_vapour_pressure>},
    {"chemeng_batch_time_second_order", {"k", "CA0", "X"}, body<batch_time_second_order>},
    {"chemeng_crosscurrent_extraction", {"F", "S", "K", "N", "XF"}, body<crosscurrent_extraction>},
    {"chemeng_cstr_volume_first_order", {"v0", "k", "X"}, body<cstr_volume_first_order>},
    {"chemeng_gas_pz_material_balance", {"p", "z", "Gp", "p_unit", "gp_unit"}, body<gas_pz_material_balance>},
    {"chemeng_pfr_volume_second_order", {"v0", "k", "CA0", "X"}, body<pfr_volume_second_order>},
    {"chemeng_raoult_isothermal_flash", {"z", "ant", "units", "base", "T", "P"}, body<raoult_isothermal_flash>},
    {"chemeng_series_reaction_maximum", {"k1", "k2", "CA0"}, body<series_reaction_maximum>},
    {"chemeng_binary_separator_balance", {"F", "zF", "xD", "xB"}, body<binary_separator_balance>},
    {"chemeng_cstr_volume_second_order", {"v0", "k", "CA0", "X"}, body<cstr_volume_second_order>},
    {"chemeng_filtration_constants_fit",
     {"t", "V", "t_unit", "v_unit", "A", "dP", "mu", "c"},
     body<filtration_constants_fit>},
    {"chemeng_multicomponent_underwood", {"alpha", "z", "xD", "q", "lk", "hk"}, body<multicomponent_underwood>},
    {"chemeng_batch_heating_temperature", {"m", "cp", "UA", "T_s", "T0", "t"}, body<batch_heating_temperature>},
    {"chemeng_countercurrent_extraction", {"F", "S", "K", "N", "XF", "YS"}, body<countercurrent_extraction>},
    {"chemeng_havlena_odeh_oil_in_place", {"F", "Et", "v_unit"}, body<havlena_odeh_oil_in_place>},
    {"chemeng_mass_transfer_coefficient", {"geometry", "u", "L", "D", "rho", "mu"}, body<mass_transfer_coefficient>},
    {"chemeng_raoult_bubble_temperature", {"x", "ant", "units", "base", "P"}, body<raoult_bubble_temperature>},
    {"chemeng_equimolar_counterdiffusion", {"D", "P", "T", "L", "yA1", "yA2"}, body<equimolar_counterdiffusion>},
    {"chemeng_lee_kesler_vapour_pressure", {"T", "Tc", "Pc", "omega"}, body<lee_kesler_vapour_pressure>},
    {"chemeng_nrtl_activity_coefficients", {"x", "tau", "alpha"}, body<nrtl_activity_coefficients>},
    {"chemeng_pfr_conversion_first_order", {"v0", "V", "k"}, body<pfr_conversion_first_order>},
    {"chemeng_pfr_gas_volume_first_order", {"FA0", "CA0", "k", "eps", "X"}, body<pfr_gas_volume_first_order>},
    {"chemeng_adiabatic_flame_temperature", {"fuel", "excess_air", "T_in"}, body<adiabatic_flame_temperature>},
    {"chemeng_antoine_boiling_temperature", {"A", "B", "C", "units", "base", "P"}, body<antoine_boiling_temperature>},
    {"chemeng_cstr_conversion_first_order", {"v0", "V", "k"}, body<cstr_conversion_first_order>},
    {"chemeng_cstrs_in_series_first_order", {"v0", "V", "k", "N"}, body<cstrs_in_series_first_order>},
    {"chemeng_pfr_conversion_second_order", {"v0", "V", "k", "CA0"}, body<pfr_conversion_second_order>},
    {"chemeng_pfr_gas_volume_second_order", {"FA0", "CA0", "k", "eps", "X"}, body<pfr_gas_volume_second_order>},
    {"chemeng_pitzer_heat_of_vaporization", {"T", "Tc", "omega"}, body<pitzer_heat_of_vaporization>},
    {"chemeng_recycle_reactor_first_order", {"v0", "V", "k", "R"}, body<recycle_reactor_first_order>},
    {"chemeng_riedel_heat_of_vaporization", {"Tb", "Tc", "Pc"}, body<riedel_heat_of_vaporization>},
    {"chemeng_sensible_heat_cp_polynomial",
     {"n", "a", "b", "T1", "T2", or_zero("c"), or_zero("d")},
     body<sensible_heat_cp_polynomial>},
    {"chemeng_watson_heat_of_vaporization", {"T", "T_ref", "Hvap_ref", "Tc"}, body<watson_heat_of_vaporization>},
    {"chemeng_batch_conversion_first_order", {"k", "t"}, body<batch_conversion_first_order>},
    {"chemeng_cstr_conversion_second_order", {"v0", "V", "k", "CA0"}, body<cstr_conversion_second_order>},
    {"chemeng_cstrs_in_series_second_order", {"v0", "V", "k", "CA0", "N"}, body<cstrs_in_series_second_order>},
    {"chemeng_reversible_first_order_batch", {"k1", "k2", "CA0", "CB0", "t"}, body<reversible_first_order_batch>},
    {"chemeng_wilson_activity_coefficients", {"x", "Lam"}, body<wilson_activity_coefficients>},
    {"chemeng_adiabatic_reactor_temperature",
     {"n0", "nu", "cp", "dH", "T_ref", "T_in", "key", "X"},
     body<adiabatic_reactor_temperature>},
    {"chemeng_batch_conversion_second_order", {"k", "CA0", "t"}, body<batch_conversion_second_order>},
    {"chemeng_uniquac_activity_coefficients", {"x", "r", "q", "tau"}, body<uniquac_activity_coefficients>},
    {"chemeng_modified_raoult_bubble_pressure",
     {"x", "gamma", "Psat", "p_unit"},
     body<modified_raoult_bubble_pressure>},
    {"chemeng_reaction_enthalpy_at_temperature",
     {"nu", "cp", "dH0", "T0", "T"},
     body<reaction_enthalpy_at_temperature>},
};

// The length of "chemeng_srk". It is subtracted from a key's length to get the key's slot in
// key_index, so a shorter key cannot join the table until this bound is lowered; table_is_sound
// stops the build otherwise.
constexpr std::size_t shortest_key = 11;
// The length of "chemeng_reaction_enthalpy_at_temperature". Together with shortest_key it fixes
// the number of slots in key_index: 40 - 11 + 1 = 30.
constexpr std::size_t longest_key = 40;

// The range of table entries whose keys have one length.
struct KeyGroup {
    // A half-open range: begin is the first entry, end is one past the last. The default 0, 0 is
    // the empty range, which stays in place for a length that no key has, such as 12.
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Strict order of the table: a shorter key comes first whatever its letters, and keys of equal
// length compare by their characters. So "chemeng_srk" (11) precedes "chemeng_pump_head" (17)
// although 's' sorts after 'p'. For two equal keys it is false both ways, which is how
// table_is_sound notices a duplicate.
constexpr bool key_before(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Checks, while compiling, the rules that the lookup and run rely on: key lengths within the
// bounds, strictly rising order, bodies that take as many arguments as the entry has parameters,
// and no gap in the parameter slots. It returns at the first entry that breaks one, so a bad row
// fails the static_assert below and never reaches a running program.
constexpr bool table_is_sound() {
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const ProcedureEntry& entry = table[i];
        // Without this bound the subtraction that picks a slot in key_index could wrap around or
        // run past the last slot.
        if (entry.key.size() < shortest_key || entry.key.size() > longest_key) return false;
        // Comparing neighbours is enough, since the order is transitive. It keeps keys of one
        // length side by side, which a single begin and end per length needs, and it rejects a key
        // entered twice. The first entry has no predecessor, hence the test of i.
        if (i > 0 && !key_before(table[i - 1].key, entry.key)) return false;
        // An entry without a body has arity 0; every body takes at least one
        // argument. (The arity, not the pointer, is tested: the sanitizers
        // make a function address unusable in a constant expression.)
        if (entry.body.arity != 0 && entry.body.arity != entry.parameters().size()) return false;
        // Slots after the first empty one must stay empty, or a parameter
        // would be silently dropped.
        for (std::size_t s = entry.parameters().size(); s < max_parameters; ++s)
            if (!entry.slots[s].symbol.empty()) return false;
    }
    return true;
}
// Adding or removing an entry means changing this number too, so a row lost or doubled in an edit
// does not go unnoticed.
static_assert(std::size(table) == 91);
static_assert(table_is_sound(), "keys sorted by length then bytes, bodies as long as their parameter lists");

// Keys grouped by length, one slot per length from 11 to 40, so a lookup
// compares only keys of the right length.
constexpr std::array<KeyGroup, longest_key - shortest_key + 1> key_index = [] {
    // Starts with every group empty; the loop then fills only the lengths that occur. Keys 3 and
    // 4, "chemeng_peng_robinson" and "chemeng_recycle_purge", both have 21 characters, so slot 21
    // - 11 = 10 ends up as begin 3, end 5.
    std::array<KeyGroup, longest_key - shortest_key + 1> index{};
    for (std::size_t i = 0; i < std::size(table); ++i) {
        KeyGroup& group = index[table[i].key.size() - shortest_key];
        // The group is still empty, so this is the first key of its length and opens the range.
        // From then on end is greater than begin, and later keys of that length leave begin alone.
        if (group.begin == group.end) group.begin = i;
        // Each further key of the same length moves the end on by one. This gives a gapless range
        // only because the table is sorted by length.
        group.end = i + 1;
    }
    return index;
}();

// Zero becomes the Float 0.0; every other fallback becomes None. That includes Required, so a
// caller has to rule Required out first, as run does.
py::Value fallback_value(Fallback fallback) { return fallback == Fallback::Zero ? py::real(0.0) : py::none(); }

// The error that stands in for a body's result when the entry has none. It travels through drive
// like a failure of a real first run.
py::PyResult not_built(const ProcedureEntry& entry) {
    return std::unexpected(py::other_error("the procedure " + std::string(entry.key) + " is not built yet"));
}

// Collects the arguments in the order of the entry's parameters, since a body receives them by
// position, then makes the first run and leaves the outcome to drive. For "chemeng_pump_head" with
// only p1, p2 and rho given, the body still gets eight values: those three, then 0.0 for dz, v1
// and v2, and None for Q and eta.
engine::ProcedureOutcome run(const ProcedureEntry& entry, const engine::ProcedureArgs& args) {
    std::vector<py::Value> values;
    values.reserve(entry.parameters().size());
    for (const Parameter& parameter : entry.parameters()) {
        // The lookup goes by parameter name, so the order of the map does not matter, and an
        // argument whose name is no parameter of the entry is ignored.
        auto found = args.find(parameter.symbol);
        // A fallback applies only to a name absent from the map. A required name that is absent
        // ends the call with an internal error, before the body runs and without going through
        // drive.
        if (found != args.end()) values.push_back(py::from_arg(found->second));
        else if (parameter.fallback != Fallback::Required) values.push_back(fallback_value(parameter.fallback));
        else return engine::ProcedureOutcome::InternalError{};
    }
    // The values are moved into the body and are gone afterwards. That is why drive gets the
    // engine's map as well: its self-check reads the arguments from there again for the second
    // run.
    py::PyResult first = entry.body.run ? entry.body.run(std::move(values)) : not_built(entry);
    // A failed first run is passed on too: drive turns a Value error into invalid input and other
    // kinds into an internal error.
    return drive(entry, std::move(first), args);
}

} // namespace

// A view of the constexpr table itself, in its sorted order; it stays valid for the whole program.
std::span<const ProcedureEntry> procedure_table() { return table; }

// Finds an entry by exact key, or returns null when there is none. The length picks one group and
// only its keys are compared: a key of 21 characters is checked against entries 3 and 4 alone. The
// pointer leads into the static table, so callers may keep it but not change the entry.
const ProcedureEntry* find_procedure(std::string_view key) {
    // This test must come before the subtraction below: the sizes are unsigned, so a key of 5
    // characters would give 5 - 11, a huge index, and one of 41 would land just past the last
    // slot.
    if (key.size() < shortest_key || key.size() > longest_key) return nullptr;
    const KeyGroup& group = key_index[key.size() - shortest_key];
    // For a length without keys begin equals end, so the loop is skipped and the result is null.
    for (std::size_t i = group.begin; i < group.end; ++i)
        if (table[i].key == key) return &table[i];
    return nullptr;
}

// Runs the procedure that the key names. An unknown key gives an internal error before any
// argument is read; it is not reported as invalid input.
engine::ProcedureOutcome dispatch(std::string_view key, const engine::ProcedureArgs& args) {
    const ProcedureEntry* entry = find_procedure(key);
    if (!entry) return engine::ProcedureOutcome::InternalError{};
    return run(*entry, args);
}

// Like dispatch, but runs the given body in place of the table's own, with the parameters,
// fallbacks and self-check of the entry found under the key. The substitute therefore has to
// accept the entry's parameters in their declared order.
engine::ProcedureOutcome dispatch_with(std::string_view key, const engine::ProcedureArgs& args, Body substitute) {
    const ProcedureEntry* found = find_procedure(key);
    if (!found) return engine::ProcedureOutcome::InternalError{};
    // A copy, because the table is constant. It lives until run returns, which covers both the
    // first run and the second one in drive, so both use the substitute.
    ProcedureEntry entry = *found;
    // The arity is set to the parameter count, which keeps the rule that table_is_sound enforces
    // for the table's own entries.
    entry.body = {substitute, entry.parameters().size()};
    return run(entry, args);
}

} // namespace procedures
