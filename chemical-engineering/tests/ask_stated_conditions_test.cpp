// Questions that state a condition, a qualifier or a situation: a damaged
// well, a particle radius, a mass flux, a ramp input, a saturated-vapour feed
// with q = 1. When the capability does not model what the question says, or
// its own words say the contrary, the reading is left incomplete with a doubt
// that names the word; the form keeps the values it read. Beside each class,
// near misses that must still be answered: the capability that does model
// it, the word that agrees with the capability, or a harmless word.
#include "ask_expect.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using ask_expect::asked;
using ask_expect::expect_refused;
using ask_expect::Refused;

void expect_answered(const char* question, const char* capability) {
    const json::Value result = asked(question);
    const std::string shown = json::write(result);
    SCOPED_TRACE(question);
    EXPECT_EQ(result["outcome"], json::Value("SOLVED")) << shown;
    EXPECT_EQ(result["capability"], json::Value(capability)) << shown;
    EXPECT_TRUE(result.contains("answer")) << shown;
}

// Near misses that the stated-condition checks let through but that an
// earlier check of the reader refuses (an unread word after a value, a
// percent on a ratio, a word no capability reads): a refusal is safe there,
// an answer must still be the capability's.
void expect_no_wrong_answer(const char* question, const char* capability) {
    const json::Value result = asked(question);
    const std::string shown = json::write(result);
    SCOPED_TRACE(question);
    EXPECT_EQ(result["capability"], json::Value(capability)) << shown;
    if (result.contains("answer")) {
        EXPECT_EQ(result["outcome"], json::Value("SOLVED")) << shown;
    }
}

constexpr const char* radial = "chemeng_radial_darcy_flow";
constexpr const char* well_data =
    "k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = 250 m, rw = 0.1 m. Flow rate?";

std::string well(const char* opening) { return std::string(opening) + well_data; }

// A situation the capability does not model, or that needs an optional
// input the question leaves out.
TEST(StatedConditions, SituationsTheCapabilityDoesNotModel) {
    const std::string stimulated = well("Radial flow to a stimulated (acidised) well: ");
    const std::string horizontal = well("Steady radial flow to a horizontal well: ");
    const std::string of_gas = well("Radial Darcy flow of gas: ");
    const std::string pseudo = well("Pseudo-steady radial flow: ");
    const Refused refused[] = {
        {stimulated.c_str(), radial, "the question says 'stimulated', so the input S is needed"},
        {horizontal.c_str(), radial,
         "the question says 'horizontal', which this capability does not take into account"},
        {of_gas.c_str(), radial, "the question says 'gas', which this capability does not take into account"},
        {pseudo.c_str(), radial, "the question says 'pseudo steady', which this capability does not take into account"},
        {"Exponential-integral solution: q = 0.0015 m^3/s, mu = 2 cP, k = 50 md, h = 15 m, porosity 18%, ct = 1e-5 "
         "1/psi, r = 50 m, t = 48 h, pi = 250 bar, injection well. Pressure at r?",
         "chemeng_line_source_drawdown", "the question says 'injection'"},
        {"Horner build-up of a gas well: dt = [1, 2, 4, 8, 16] h, pws = [2850, 2910, 2965, 3020, 3070] psi, tp = 500 "
         "h, q = 300 bbl/day, mu = 1.2 cP, h = 40 ft. Permeability?",
         "chemeng_horner_buildup", "the question says 'gas', which this capability does not take into account"},
        {"FOPDT: K = 1.5, tau = 4 min, theta = 1 min, ramp input of slope M = 2 per min. Output at t = 5 min?",
         "chemeng_fopdt_step_response", "the question says 'ramp'"},
        {"Constant-rate filtration: A = 2 m^2, dP = 200 kPa, mu = 1 mPa s, alpha = 2e11 m/kg, c = 15 kg/m^3, Rm = "
         "5e10 1/m, t = 20 min. Filtrate volume?",
         "chemeng_cake_filtration_volume", "the question says 'constant rate'"},
        {"Adiabatic flash: z = [0.4, 0.6], ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]], units "
         "mmHg_degC, base log10, T = 100 degC, P = 101.325 kPa. Vapour fraction?",
         "chemeng_raoult_isothermal_flash", "the question says 'adiabatic'"},
        {"Equimolar counterdiffusion of A and B in a liquid across a film L = 2 mm at P = 2 atm and T = 350 K, D = "
         "1.5e-9 m^2/s, yA1 = 0.4, yA2 = 0.1. Molar flux NA?",
         "chemeng_equimolar_counterdiffusion", "the question says 'liquid'"},
        {"Hydrogen H2 burns with 50% excess oxygen; air and fuel enter at 40 degC. What is the adiabatic flame "
         "temperature?",
         "chemeng_adiabatic_flame_temperature", "the question says 'excess oxygen'"},
        {"Adiabatic flame temperature of C3H8 with 25% excess air, T_in = 300 K, with dissociation?",
         "chemeng_adiabatic_flame_temperature", "the question says 'dissociation', which this capability leaves out"},
        {"Ziegler-Nichols PID with some overshoot: K = 0.9, taus = [8, 4, 2] s. Ultimate gain?",
         "chemeng_ziegler_nichols_tuning", "the question says 'overshoot'"},
        {"Sensible heat with a cubic cp: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. Heat Q?",
         "chemeng_sensible_heat_cp_polynomial", "the question says 'cubic'"},
        {"Closed-loop stability: num = [1], den = [1, 6, 11, 6], Kc = 10, positive feedback. Largest real part?",
         "chemeng_closed_loop_stability", "the question says 'positive feedback'"},
        {"NRTL: x = [0.4, 0.6], tau = [[0, 1.1], [0.6, 0]], alpha = [[0, 0.3], [0.3, 0]]. What is gamma1 at infinite "
         "dilution?",
         "chemeng_nrtl_activity_coefficients", "the question says 'infinite dilution'"},
    };
    for (const Refused& q : refused) expect_refused(q);

    // The same capabilities where the words agree with them, or where the
    // question gives the input the situation needs.
    const std::string skin = well("Radial flow to a stimulated well with skin S = -2: ");
    const std::string plain = well("Steady radial flow to a well: ");
    expect_no_wrong_answer(skin.c_str(), radial);
    expect_answered(plain.c_str(), radial);
    expect_answered("Constant-pressure filtration: A = 2 m^2, dP = 200 kPa, mu = 1 mPa s, alpha = 2e11 m/kg, c = 15 "
                    "kg/m^3, Rm = 5e10 1/m, t = 20 min. Filtrate volume?",
                    "chemeng_cake_filtration_volume");
    expect_answered("Exponential-integral solution: q = 0.0015 m^3/s, mu = 2 cP, k = 50 md, h = 15 m, porosity 18%, "
                    "ct = 1e-5 1/psi, r = 50 m, t = 48 h, pi = 250 bar. Pressure at r?",
                    "chemeng_line_source_drawdown");
    expect_answered("FOPDT: K = 1.5, tau = 4 min, theta = 1 min, step input of size M = 2. Output at t = 5 min?",
                    "chemeng_fopdt_step_response");
    expect_answered("Isothermal flash: z = [0.4, 0.6], ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, "
                    "219.482]], units mmHg_degC, base log10, T = 100 degC, P = 101.325 kPa. Vapour fraction?",
                    "chemeng_raoult_isothermal_flash");
    expect_answered("Equimolar counterdiffusion of A and B across a film L = 2 mm at P = 2 atm and T = 350 K, D = "
                    "1.5e-5 m^2/s, yA1 = 0.4, yA2 = 0.1. Molar flux NA?",
                    "chemeng_equimolar_counterdiffusion");
    expect_answered("Hydrogen H2 burns with 50% excess air; air and fuel enter at 40 degC. What is the adiabatic "
                    "flame temperature?",
                    "chemeng_adiabatic_flame_temperature");
    expect_answered("Adiabatic flame temperature of C3H8 with 25% excess air, T_in = 300 K, complete combustion?",
                    "chemeng_adiabatic_flame_temperature");
    expect_answered("Sensible heat: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. Heat Q?",
                    "chemeng_sensible_heat_cp_polynomial");
    expect_answered("NRTL: x = [0.4, 0.6], tau = [[0, 1.1], [0.6, 0]], alpha = [[0, 0.3], [0.3, 0]]. What is gamma1?",
                    "chemeng_nrtl_activity_coefficients");
    // Incidental words of a plain question.
    expect_answered("Our plant runs a pump; please find the head for p1 = 1 bar, p2 = 5 bar and rho = 1000 kg/m^3.",
                    "chemeng_pump_head");
}

// "gas rate q = 300 bbl/d": a rate of gas is a gas well's, whose build-up
// the liquid Horner analysis (constant viscosity and volume factor, pressure
// rather than its square or pseudo-pressure) does not read, as much as one
// said of a "gas well". An oil rate, a bare rate or a liquid capability that
// names gas stays answered.
TEST(StatedConditions, AGasRateIsAGasWell) {
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* buildup = "Horner: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp "
                                    "= 500 h, ";
    constexpr const char* rest = ", mu = 0.8 cP, h = 20 ft. k in md?";
    const auto with = [&](const char* rate) { return std::string(buildup) + rate + rest; };
    const std::string gas_rate = with("gas rate q = 300 bbl/d");
    const std::string gas_flow_rate = with("gas flow rate q = 300 bbl/day at reservoir conditions");
    const std::string oil_rate = with("oil rate q = 300 bbl/d");
    const std::string bare_rate = with("q = 300 bbl/d");
    const Refused refused[] = {
        {gas_rate.c_str(), horner, "the question says 'gas', which this capability does not take into account"},
        {gas_flow_rate.c_str(), horner, "the question says 'gas', which this capability does not take into account"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered(oil_rate.c_str(), horner);
    expect_answered(bare_rate.c_str(), horner);
}

// "no water influx", "without any phase change", "no skin": a denial of what
// the model itself leaves out, by an assumption ("volumetric reservoir (no
// water influx)") or by an optional input's default of zero ("skin factor
// (default 0: undamaged well)"), restates the model and is answered. Beside
// them the traps: the situation said without its denial, a denial against
// a value the question gives, a denial whose clause goes on ("no aquifer
// data", "no water influx until the last survey"), and a capability that
// does not leave the denied thing out by its own words.
TEST(StatedConditions, DenialsOfWhatTheModelLeavesOut) {
    const std::string well = "k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = "
                             "0.3 ft";
    const std::string withdrawals = "F = [1.2e5, 3.1e5, 5.0e5] m3, Et = [0.004, 0.0105, 0.017]. What is N in m3?";
    const std::string gas = "p = [3200, 2925, 2525, 2125] psia, z = [0.85, 0.84, 0.83, 0.82], Gp = [0, 15, 35, 55] "
                            "Bscf. Gas initially in place G?";
    const std::string well_inputs =
        R"j("k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft")j";
    const std::string oil_inputs = R"j({"F":[1.2e5,3.1e5,5.0e5],"Et":[0.004,0.0105,0.017],"v_unit":"m3"})j";
    const std::string gas_inputs =
        R"j({"p":[3200,2925,2525,2125],"z":[0.85,0.84,0.83,0.82],"Gp":[0,15,35,55],"p_unit":"psi","gp_unit":"Bscf"})j";
    const std::string q[] = {
        "Radial Darcy flow: " + well + ", no skin. Flow rate q?",
        "Radial inflow to an undamaged well (no skin): " + well + ". Flow rate q?",
        "Havlena-Odeh oil in place, no water influx: " + withdrawals,
        "Oil material balance without aquifer: " + withdrawals,
        "Assuming a volumetric gas reservoir with no water drive: " + gas,
        "p/z plot, neglecting any aquifer: " + gas,
        // Refused.
        "Radial Darcy flow: " + well + ", S = 2, no skin. Flow rate q?",
        "Radial Darcy flow: " + well + ", no skin damage. Flow rate q?",
        "Havlena-Odeh oil in place, no water influx until the last survey: " + withdrawals,
        "Havlena-Odeh oil in place, weak aquifer: " + withdrawals,
        "p/z plot with no aquifer data: " + gas,
        "Line source drawdown, no skin: q = 0.001 m^3/s, mu = 1 cP, k = 1e-13 m^2, h = 10 m, phi = 0.2, ct = 1e-9 "
        "1/Pa, r = 0.1 m, pi = 300 bar, t = 1 h. Pressure drop?",
    };
    const std::string no_skin = "{" + well_inputs + "}";
    const std::string undamaged = "{" + well_inputs + R"j(,"S":0.0})j";
    constexpr const char* oil = "chemeng_havlena_odeh_oil_in_place";
    constexpr const char* pz = "chemeng_gas_pz_material_balance";
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    using ask_expect::Answered;
    const Answered answered[] = {
        {q[0].c_str(), radial, "q", no_skin.c_str()},
        {q[1].c_str(), radial, "q", undamaged.c_str()},
        {q[2].c_str(), oil, "N", oil_inputs.c_str()},
        {q[3].c_str(), oil, "N", oil_inputs.c_str()},
        {q[4].c_str(), pz, "G", gas_inputs.c_str()},
        {q[5].c_str(), pz, "G", gas_inputs.c_str()},
        {"Without any phase change, what is the mean heat capacity between T1 = 400 K and T2 = 800 K for n = 2 mol, "
         "a = 25.5, b = 0.012?",
         sensible, "cp_mean", R"j({"n":"2 mol","a":25.5,"b":0.012,"T1":"400 K","T2":"800 K"})j"},
        {"Adiabatic flame temperature of CH4 with 10% excess air, T_in = 300 K, no dissociation?", flame, "T_ad",
         R"j({"fuel":"CH4","excess_air":0.1,"T_in":"300 K"})j"},
        // "starting from pure A (no B or C)": both things the model leaves
        // out, denied together as it writes them.
        {"A -> B -> C, pure A at the start (no B or C), k1 = 0.002 1/s, k2 = 0.001 1/s, CA0 = 1 mol/L. Time of "
         "maximum B?",
         "chemeng_series_reaction_maximum", "t_max", R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1 mol/L"})j"},
    };
    for (const Answered& a : answered) ask_expect::expect_answered(a);
    const Refused refused[] = {
        {q[6].c_str(), radial, "the word 'no' changes the meaning"},
        {q[7].c_str(), radial, "the question says 'skin', so the input S is needed"},
        {q[8].c_str(), oil, "the question says 'water influx'"},
        {q[9].c_str(), oil, "the question says 'aquifer'"},
        {q[10].c_str(), pz, "the question says 'aquifer'"},
        {q[11].c_str(), "chemeng_line_source_drawdown", "the question says 'skin'"},
        {"A -> B -> C, no B or C catalyst, k1 = 0.002 1/s, k2 = 0.001 1/s, CA0 = 1 mol/L. Time of maximum B?",
         "chemeng_series_reaction_maximum", "the word 'no' changes the meaning"},
        {"Sensible heat with a phase change at 500 K: n = 2 mol, a = 25.5, b = 0.012, T1 = 400 K, T2 = 800 K. Mean "
         "heat capacity?",
         sensible, "the question says 'phase change', which this capability leaves out"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "neglecting heat losses", "heat losses aside": a tank heated or cooled
// through its jacket or coil gains or loses heat there only, so a losses
// left out restate the model. Losses said to be there (with a value, "with
// heat losses to the air", "including", "not neglected"), or left out only
// in part ("aside from the lid", "of 2 kW", "from the steam line"), are
// another problem.
TEST(StatedConditions, HeatLossesLeftOutOfABatchHeater) {
    const std::string batch = "Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, "
                              "T0 = 20 °C, t = 1 h";
    constexpr const char* inputs =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j";
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const std::string q[] = {
        "Batch heating, neglecting heat losses: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, "
        "T0 = 20 °C, t = 1 h. What is T?",
        batch + ". Find T; no heat losses.",
        batch + ". Find T, heat losses aside.",
        // Refused.
        batch + "; heat losses 2 kW. What is T?",
        batch + ", with heat losses to the air. What is T?",
        batch + ". Find T, heat losses aside from the lid.",
        batch + ", including heat losses. What is T?",
        batch + "; heat losses are not neglected. What is T?",
        batch + ", neglecting heat losses of 2 kW. What is T?",
        batch + ", neglecting heat losses from the steam line. What is T?",
    };
    using ask_expect::Answered;
    const Answered answered[] = {
        {q[0].c_str(), heating, "T", inputs},
        {q[1].c_str(), heating, "T", inputs},
        {q[2].c_str(), heating, "T", inputs},
        {"Batch heating, assuming no heat losses: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, "
         "T0 = 20 °C, T = 80 °C. How long does it take?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
        {"M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), t_in = 15 degC, UA = 3000 W/K, "
         "T0 = 120 degC, t = 2 h, neglecting heat losses. Batch temperature T?",
         "chemeng_batch_coil_cooling", "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
    };
    for (const Answered& a : answered) ask_expect::expect_answered(a);
    const Refused refused[] = {
        {q[3].c_str(), heating, "which this capability leaves out"},
        {q[4].c_str(), heating, "which this capability leaves out"},
        {q[5].c_str(), heating, "which this capability leaves out"},
        {q[6].c_str(), heating, "which this capability leaves out"},
        {q[7].c_str(), heating, "the word 'not' changes the meaning"},
        {q[8].c_str(), heating, "1 stated value(s) could not be placed"},
        {q[9].c_str(), heating, "from the steam line"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "Damaged well with skin S = 5", "acid-stimulated well, skin of -2": the
// situation an input takes, said of the value the question gives for it,
// is read; the sign must be the one the word tells (a damaged well has a
// positive skin, a stimulated one a negative). Without the value, or for a
// capability with no such input, the word is still a doubt.
TEST(StatedConditions, ASituationSaidOfItsGivenValue) {
    const std::string well = "k = 100 mD, h = 10 m, mu = 1 cP, pe = 250 bar, pw = 180 bar, re = 500 m, rw = 0.1 m";
    const std::string inputs =
        R"j({"k":"100 mD","h":"10 m","mu":"1 cP","pe":"250 bar","pw":"180 bar","re":"500 m","rw":"0.1 m")j";
    const std::string q[] = {
        "Damaged well with skin S = 5: " + well + ". q?",
        "Acid-stimulated well, skin of -2: " + well + ". Flow rate?",
        "Steady radial flow of oil to a damaged well: " + well + ", skin S = 4. What is the productivity index?",
        // Refused.
        "Damaged well with skin S = -2: " + well + ". q?",
        "Stimulated well, skin S = 3: " + well + ". q?",
        "Damaged well: " + well + ". q?",
    };
    const std::string damaged = inputs + R"j(,"S":5.0})j";
    const std::string stimulated = inputs + R"j(,"S":-2.0})j";
    const std::string four = inputs + R"j(,"S":4.0})j";
    using ask_expect::Answered;
    const Answered answered[] = {
        {q[0].c_str(), radial, "q", damaged.c_str()},
        {q[1].c_str(), radial, "q", stimulated.c_str()},
        {q[2].c_str(), radial, "PI", four.c_str()},
    };
    for (const Answered& a : answered) ask_expect::expect_answered(a);
    const Refused refused[] = {
        {q[3].c_str(), radial, "the question says 'Damaged'"},
        {q[4].c_str(), radial, "the question says 'Stimulated'"},
        {q[5].c_str(), radial, "the question says 'damaged', so the optional input S is needed"},
        {"Damaged well with skin S = 5: q = 0.001 m^3/s, mu = 1 cP, k = 1e-13 m^2, h = 10 m, phi = 0.2, ct = 1e-9 "
         "1/Pa, r = 0.1 m, pi = 300 bar, t = 1 h. Pressure drop?",
         "chemeng_line_source_drawdown", "the question says 'Damaged'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "an undamaged well", "Well 5 (undamaged):", "..., undamaged." say the case
// the skin's default of zero stands for ("default 0: undamaged well"): the
// default holds. The word before another noun ("undamaged zone", "undamaged
// completion") names another thing, and a skin the question gives against
// it is a contradiction.
TEST(StatedConditions, TheCaseAnOptionalInputsDefaultNames) {
    const std::string well = "k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = 250 m, rw = 0.1 m";
    const std::string inputs =
        R"j({"k":"80 md","h":"12 m","mu":"1.8 cP","pe":"200 bar","pw":"150 bar","re":"250 m","rw":"0.1 m"})j";
    const std::string q[] = {
        "Steady radial flow to an undamaged well: " + well + ". Flow rate?",
        "Well 5 (undamaged): " + well + ". Flow rate?",
        "Radial flow: " + well + ", undamaged. Flow rate?",
        // Refused.
        "Steady radial flow, undamaged zone: " + well + ". Flow rate?",
        "Steady radial flow to a well with an undamaged completion: " + well + ". Flow rate?",
        "Steady radial flow to an undamaged well, S = 3: " + well + ". Flow rate?",
    };
    using ask_expect::Answered;
    const Answered answered[] = {
        {q[0].c_str(), radial, "q", inputs.c_str()},
        {q[1].c_str(), radial, "q", inputs.c_str()},
        {q[2].c_str(), radial, "q", inputs.c_str()},
    };
    for (const Answered& a : answered) ask_expect::expect_answered(a);
    const Refused refused[] = {
        {q[3].c_str(), radial, "the question mentions 'undamaged' of the optional input S"},
        {q[4].c_str(), radial, "the question mentions 'undamaged' of the optional input S"},
        {q[5].c_str(), radial, "the question says 'undamaged well', which S = 3.0 contradicts"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// A process said to go on beside the values ("with an exothermic reaction",
// "with boiling", "with heat losses") that the capability does not model:
// the reading keeps every value and says which words it leaves unmodelled.
// A capability that models the reaction, a process denied or a word that
// names a thing ("boiling water") still answers.
TEST(StatedConditions, ProcessesSaidBesideTheValues) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* filling = "chemeng_variable_volume_tank";
    constexpr const char* heating_kept =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"393.15 K","T0":"293.15 K","t":"3600 s"})j";
    constexpr const char* filling_kept =
        R"j({"V0":"1 m^3","q_in":"2 L/s","q_out":"1 L/s","C_in":"1 mol/L","C0":"0 mol/m^3","t":"1000 s"})j";
    const Refused refused[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 393.15 K, T0 = 293.15 K, t = 3600 s, "
         "with an exothermic reaction. What is T?",
         heating, "the question says 'with an exothermic reaction', which this capability does not take into account",
         heating_kept},
        {"Batch heating with a reaction: m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 393.15 K, T0 = 293.15 "
         "K, t = 3600 s. What is T?",
         heating, "the question says 'with a reaction'", heating_kept},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 393.15 K, T0 = 293.15 K, t = 3600 s, "
         "with heat losses. What is T?",
         heating, "the question says 'heat losses', which this capability leaves out", heating_kept},
        {"Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), t_in = 15 degC, UA "
         "= 3000 W/K, T0 = 120 degC, t = 2 h, with boiling. T?",
         coil, "the question says 'with boiling'",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
        {"Filling tank: V0 = 1 m^3, q_in = 2 L/s, q_out = 1 L/s, C_in = 1 mol/L, C0 = 0, t = 1000 s, with a "
         "first-order reaction. C?",
         filling, "the question says 'with a first-order reaction'", filling_kept},
        {"Unsteady mixing tank: V = 2 m^3, q = 0.01 m^3/s, C_in = 1 mol/L, C0 = 0, t = 600 s, with evaporation. C?",
         "chemeng_unsteady_mixing_tank", "the question says 'with evaporation'",
         R"j({"V":"2 m^3","q":"0.01 m^3/s","C_in":"1 mol/L","C0":"0 mol/m^3","t":"600 s"})j"},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, with boiling at the suction. H?", "chemeng_pump_head",
         "the question says 'with boiling'", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    expect_answered("A CSTR with a first-order reaction: k = 0.2 1/min, V = 2 m^3, v0 = 0.1 m^3/min. Conversion?",
                    "chemeng_cstr_conversion_first_order");
    expect_answered("Batch reactor with a second-order reaction: k = 0.5 L/(mol min), CA0 = 2 mol/L, t = 10 min. "
                    "Conversion?",
                    "chemeng_batch_conversion_second_order");
    expect_answered("A tank heated with boiling water: m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 373.15 K, "
                    "T0 = 293.15 K, t = 3600 s. What is T?",
                    heating);
    expect_answered("Filling tank: V0 = 1 m^3, q_in = 2 L/s, q_out = 1 L/s, C_in = 1 mol/L, C0 = 0, t = 1000 s. C?",
                    filling);
}

// A process word on its own, as a sentence or before the equipment noun,
// with no word that adds it: the same doubt as "with an exothermic reaction"
// where the model leaves the process out. Superheated steam gives up its
// heat below the stated temperature, so that temperature leaves the form.
TEST(StatedConditions, ProcessWordsOnTheirOwn) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* heating_values =
        "m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. ";
    constexpr const char* heating_kept =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j";
    constexpr const char* cstr_kept = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    constexpr const char* mixing_kept =
        R"j({"V":"4 m^3","q":"2 L/s","C_in":"50 mol/m^3","C0":"10 mol/m^3","t":"30 min"})j";
    const std::string exothermic = std::string(heating_values) + "Exothermic. T?";
    const std::string reacting = std::string(heating_values) + "Reacting. T?";
    const std::string boiling = std::string(heating_values) + "Boiling. T?";
    const std::string superheated = std::string(heating_values) + "T? The steam is superheated.";
    const Refused refused[] = {
        {exothermic.c_str(), heating,
         "the question says 'Exothermic', and this capability's model has no heat of reaction", heating_kept},
        {reacting.c_str(), heating, "the question says 'Reacting', and this capability's model has no reaction",
         heating_kept},
        {boiling.c_str(), heating,
         "the question says 'Boiling', and this capability's model has no boiling or latent heat", heating_kept},
        {superheated.c_str(), heating, "the question says 'superheated'",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T0":"20 degC","t":"1 h"})j"},
        {"The batch is exothermic. M = 3000 kg, cp = 2200 J/(kg*K), W = 1.5 kg/s, cp_c = 4180 J/(kg*K), t_in = 20 "
         "degC, UA = 2500 W/K, T0 = 95 degC, t = 90 min. T?",
         "chemeng_batch_coil_cooling", "the question says 'exothermic'",
         R"j({"M":"3000 kg","cp":"2200 J/(kg*K)","W":"1.5 kg/s","cp_c":"4180 J/(kg*K)","t_in":"20 degC","UA":"2500 W/K","T0":"95 degC","t":"90 min"})j"},
        {"Adiabatic first-order CSTR: v0 = 0.01 m^3/s, k = 0.001 1/s, X = 0.9. V?", "chemeng_cstr_volume_first_order",
         "the question says 'Adiabatic', and this capability's model has no heat balance", cstr_kept},
        {"Adiabatic: 3 equal CSTRs in series, v0 = 0.01 m^3/s, V = 5 m^3 each, k = 0.001 1/s. X?",
         "chemeng_cstrs_in_series_first_order", "the question says 'Adiabatic'"},
        {"z = [0.3, 0.4, 0.3], Tc = [190.564, 369.83, 507.6], Pc = [45.99, 42.48, 30.25], omega = [0.011, 0.152, "
         "0.3], p_unit = bar, T = 300 K, P = 2e+06 Pa. Adiabatic. VF?",
         "chemeng_wilson_k_flash", "the question says 'Adiabatic'"},
        {"Reactive mixing tank: V = 4 m^3, q = 2 L/s, C_in = 50 mol/m^3, C0 = 10 mol/m^3, t = 30 min. C?",
         "chemeng_unsteady_mixing_tank", "the question says 'Reactive', and this capability's model has no reaction",
         mixing_kept},
        {"y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. Reacting. NOG?",
         "chemeng_absorber_transfer_units", "the question says 'Reacting'"},
        {"n = 10 mol, a = 29, b = 0.002, c = 0, d = 0, T1 = 300 K, T2 = 500 K. Boiling. Q?",
         "chemeng_sensible_heat_cp_polynomial", "the question says 'Boiling'"},
    };
    for (const Refused& q : refused) expect_refused(q);

    // The capability models the process, or the word names a property or
    // denies the process.
    const std::pair<std::string, const char*> answered[] = {
        {"Isothermal first-order CSTR: v0 = 0.01 m^3/s, k = 0.001 1/s, X = 0.9. V?", "chemeng_cstr_volume_first_order"},
        {"Exothermic first-order reaction in a CSTR: v0 = 0.01 m^3/s, k = 0.001 1/s, X = 0.9. V?",
         "chemeng_cstr_volume_first_order"},
        {std::string("Heated by saturated steam: ") + heating_values + "T?", heating},
        {"Non-reacting tracer in a mixing tank: V = 10 m^3, q = 0.01 m^3/s, C_in = 500 mol/m^3, C0 = 0 mol/m^3, "
         "t = 1000 s. C?",
         "chemeng_unsteady_mixing_tank"},
        {"n0 = [1.0, 2.0, 0.0], nu = [-1.0, -1.0, 1.0], cp = [[30.0, 0.01], [29.0, 0.004], [45.0, 0.02]], dH = "
         "-60000 J/mol, T_ref = 298.15 K, T_in = 400 K, key = 1, X = 0.8. Exothermic. Adiabatic reactor outlet "
         "temperature?",
         "chemeng_adiabatic_reactor_temperature"},
    };
    for (const auto& [question, capability] : answered) expect_answered(question.c_str(), capability);
}

// A stream or a state of the substance said in a short sentence of its own
// that the capability's model does not take: a feed into a closed batch, a
// solution beside the constants of a pure substance, a wet fuel burnt by a
// model of a dry one. The words that agree with the model stay answered.
TEST(StatedConditions, StreamsAndSubstancesTheModelDoesNotTake) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* heating_values =
        "m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 393.15 K, T0 = 293.15 K, t = 3600 s. ";
    constexpr const char* heating_kept =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"393.15 K","T0":"293.15 K","t":"3600 s"})j";
    constexpr const char* water_constants =
        "A = 8.07131, B = 1730.63, C = 233.426, units = mmHg_degC, base = log10, T = 353.15 K. ";
    const auto heated = [&](const char* said) { return std::string("Batch heating: ") + heating_values + said; };
    const auto vapour = [&](const char* said) { return std::string("Antoine: ") + water_constants + said; };
    const std::string continuous = heated("Continuous feed. What is T?");
    const std::string fed = heated("The tank is continuously fed with water. What is T?");
    const std::string inflow = heated("With an inflow of cold water. What is T?");
    const std::string seawater = vapour("The liquid is seawater. Psat?");
    const std::string brine = vapour("Brine. Psat?");
    const Refused refused[] = {
        {continuous.c_str(), heating, "the question says 'continuous feed', while this capability models a closed batch",
         heating_kept},
        {fed.c_str(), heating, "the question says 'continuously fed'", heating_kept},
        {inflow.c_str(), heating, "the question says 'inflow'", heating_kept},
        // The reactor's own words call its charge the feed; a continuous one
        // is a stream all the same.
        {"Batch reactor: k = 0.5 L/(mol min), CA0 = 2 mol/L, t = 10 min. Continuous feed of A. Conversion?",
         "chemeng_batch_conversion_second_order", "the question says 'continuous feed'"},
        {"M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), t_in = 15 degC, UA = 3000 W/K, T0 = 120 "
         "degC, t = 2 h. Continuous feed. T?",
         "chemeng_batch_coil_cooling", "while this capability models a closed batch"},
        {"Batch reactor: k = 0.1 1/min, X = 0.9. Fed batch. Time?", "chemeng_batch_time_first_order",
         "the question says 'fed batch'"},
        {seawater.c_str(), antoine,
         "the question says 'seawater', while this capability's constants are of a pure substance"},
        {brine.c_str(), antoine, "the question says 'brine'"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426, units = mmHg_degC, base = log10, P = 101325 Pa. Aqueous "
         "salt solution. Tsat?",
         "chemeng_antoine_boiling_temperature", "the question says 'aqueous'"},
        {"Riedel: Tb = 373.15 K, Tc = 647.1 K, Pc = 220.6 bar. Brine. Hvap?", "chemeng_riedel_heat_of_vaporization",
         "of a pure substance"},
        {"Rackett: T = 300 K, Tc = 647.1 K, Pc = 220.6 bar, Zc = 0.229. Brine. Vm?", "chemeng_rackett_liquid_volume",
         "of a pure substance"},
        {"Lee-Kesler: T = 400 K, Tc = 562 K, Pc = 48.9 bar, omega = 0.21. A salt solution. Psat?",
         "chemeng_lee_kesler_vapour_pressure", "of a pure substance"},
        {"fuel = CH4, excess_air = 0, T_in = 300 K. Wet fuel. T_ad?", flame,
         "the question says 'wet fuel', while this capability burns a dry fuel in dry air"},
        {"fuel = CH4, excess_air = 0, T_in = 300 K. The methane is saturated with water. T_ad?", flame,
         "the question says 'saturated with water'"},
        {"fuel = CH4, excess_air = 0.2, T_in = 300 K. Water-saturated methane. T_ad?", flame,
         "the question says 'water-saturated methane'"},
        {"fuel = CH4, excess_air = 0.2. Moist fuel. y_H2O_wet?", flue, "the question says 'moist fuel'",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"fuel = CH4, excess_air = 0.2. Wet fuel. AFR_mass?", flue, "the question says 'wet fuel'"},
        {"fuel = CH4, excess_air = 0.2. Wet fuel. n_H2O?", flue, "the question says 'wet fuel'"},
        // Water supplied at 20 °C warms along its way: no medium at one
        // temperature, but the coolant of the coil model, whose flow is not
        // stated (the 20 °C is the coolant's inlet).
        {"Batch cooling: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, cooling water supplied at 20 °C, T0 = 90 °C, "
         "t = 1 h. Final temperature?",
         "chemeng_batch_coil_cooling", "it needs: W, cp_c)"},
        {"Batch cooling: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, cooling water entering at 20 °C, T0 = 90 °C, "
         "t = 1 h. What is T?",
         "chemeng_batch_coil_cooling", "it needs: W, cp_c)"},
    };
    for (const Refused& q : refused) expect_refused(q);

    expect_answered(("Batch heating: " + std::string(heating_values) + "What is T?").c_str(), heating);
    expect_answered("M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), t_in = 15 degC, UA = 3000 "
                    "W/K, T0 = 120 degC, t = 2 h. T?",
                    "chemeng_batch_coil_cooling");
    expect_answered("CSTR: k = 0.2 1/min, V = 2 m^3, v0 = 0.1 m^3/min, continuous feed. Conversion?",
                    "chemeng_cstr_conversion_first_order");
    expect_answered(vapour("Pure water. Psat?").c_str(), antoine);
    expect_answered("Riedel: Tb = 373.15 K, Tc = 647.1 K, Pc = 220.6 bar. Hvap?", "chemeng_riedel_heat_of_vaporization");
    expect_answered("fuel = CH4, excess_air = 0.2. Dry fuel. n_H2O?", flue);
    expect_answered("fuel = CH4, excess_air = 0.2. y_H2O_wet?", flue);
    expect_answered("fuel = CH4, excess_air = 0.2. n_H2O?", flue);
    // The water passes through unburnt: the oxygen the burning takes and the
    // dry-basis fractions do not see it.
    expect_answered("fuel = CH4, excess_air = 0.2. Wet fuel. O2_theoretical?", flue);
    expect_answered("fuel = CH4, excess_air = 0.2. Wet fuel. y_CO2_dry?", flue);
}

// A word that stands with a value and says it is another quantity than the
// input's meaning, or no plain value of it.
TEST(StatedConditions, WordsBesideAValueAgainstTheInputsMeaning) {
    const Refused refused[] = {
        {"Ergun: particle radius 5 mm, bed depth 2 m, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa*s. "
         "Pressure drop?",
         "chemeng_ergun_pressure_drop", "the words before 5 say 'radius', which dp is not"},
        {"Ergun: particle diameter 5 mm, bed depth 2 m, eps = 0.4, interstitial velocity 0.5 m/s, rho = 1.2 kg/m^3, "
         "mu = 1.8e-5 Pa*s. Pressure drop?",
         "chemeng_ergun_pressure_drop", "the words before 0.5 say 'interstitial', which vs is not"},
        {"Recycle and purge: F0 = 120 mol/s, zA = 0.95, overall conversion X = 0.9, f = 0.08. What is the recycle "
         "flow?",
         "chemeng_recycle_purge", "the question says 'overall' of X, which is the single-pass conversion"},
        {"Mole fractions [0.4, 0.6], MW = [32.04, 18.02]. Mean molar mass?", "chemeng_mass_to_mole_fractions",
         "the question says 'mole' of w, which is the mass fractions"},
        {"Binary separator: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05 of the heavy component. Distillate flow?",
         "chemeng_binary_separator_balance", "the question says 'heavy' of xB"},
        {"McCabe-Thiele: alpha = 2.5, zF = 0.4, xD = 0.95, q = 1, xB = 0.05, boil-up ratio 2.5. How many theoretical "
         "stages?",
         "chemeng_mccabe_thiele_stages", "the words before 2.5 say 'boil', which R is not"},
        {"Riedel: normal melting point Tb = 337.7 K, Tc = 512.6 K, Pc = 80.97 bar. Heat of vaporisation?",
         "chemeng_riedel_heat_of_vaporization", "the question says 'melting' of Tb"},
        {"Pump: p1 = 1 bar g, p2 = 5 bar g, rho = 1000 kg/m^3. Head?", "chemeng_pump_head",
         "the question says 'g' of p1, which is the suction pressure (absolute)"},
        {"Closed-loop stability: num = [1], den = [6, 11, 6, 1] (lowest power of s first), Kc = 10. Largest real "
         "part?",
         "chemeng_closed_loop_stability", "the question says 'lowest' of den"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, discharge gauge dz = 2 m below the suction gauge. Head?",
         "chemeng_pump_head", "the question says 'below' of dz"},
        {"First-order batch reactor: k = 0.001 1/s, t < 30 min. Conversion X?", "chemeng_batch_conversion_first_order",
         "30 is a bound ('<'), not a value"},
        {"First-order batch reactor: k = 0.001 1/s, t of at least 30 min. Conversion X?",
         "chemeng_batch_conversion_first_order", "30 is a bound ('at least'), not a value"},
        {"Kirchhoff: nu = [-1, -0.5, 1], cp = [[29, 0], [29.4, 0.004], [30, 0.01]], dH0 = 241.8 kJ/mol released at "
         "T0 = 25 degC. Heat of reaction at T = 800 degC?",
         "chemeng_reaction_enthalpy_at_temperature",
         "the question says 'released', which the sign of dH0 does not show"},
        {"Adiabatic reactor outlet temperature: n0 = [2, 1, 0], nu = [-2, -1, 2], cp = [[29, 0.003], [30, 0.005], "
         "[40, 0.01]], dH = -90 kJ/mol per mole of A, T_ref = 298.15 K, T_in = 450 K, key = 2, X = 0.6?",
         "chemeng_adiabatic_reactor_temperature",
         "the question says 'per mole' of dH, which is the heat of reaction at T_ref, per mole of extent"},
        {"Modified Raoult: x = [0.3, 0.7], ln gamma = [0.74, 0.095], Psat = [0.7, 0.4], p_unit = bar. Bubble "
         "pressure?",
         "chemeng_modified_raoult_bubble_pressure", "the question says 'ln' of gamma"},
        {"Recycle and purge: fresh feed F0 = 120 mol/s containing 5% inert, X = 0.3, f = 0.08. What is the recycle "
         "flow R?",
         "chemeng_recycle_purge", "the question says 'inert' of zA", R"j({"F0":"120 mol/s","X":0.3,"f":0.08})j"},
        // The feed's vapour share by moles gives its quality (q = 0.4); one
        // by mass does not.
        {"Minimum reflux ratio of a binary column with alpha = 3, zF = 0.35, xD = 0.98 and a feed that is 60% vapour "
         "by mass?",
         "chemeng_binary_minimum_reflux", "q is no fraction, but a percent is written after it"},
        {"Fresh feed F0 = 120 mol/s with zA = 0.95, single-pass conversion X = 0.3 and purge fraction f = 0.08 of the "
         "recycle. What is the recycle flow R?",
         "chemeng_recycle_purge", "the question says 'of the recycle' of f"},
        {"Binary separator: F = 100 mol/s, zF = 0.4, xD = 0.95 and 5% of the light component is lost to the bottoms. "
         "Distillate flow?",
         "chemeng_binary_separator_balance", "the question says 'lost' of xB, a share of a flow"},
        {"Liquid plug-flow reactor volume for 95% conversion of B, first order, k = 0.05 1/s, v0 = 20 L/s?",
         "chemeng_pfr_volume_first_order", "the question says 'B' of 95, which X is not about"},
    };
    for (const Refused& q : refused) expect_refused(q);

    expect_answered("Liquid plug-flow reactor volume for 95% conversion of A, first order, k = 0.05 1/s, v0 = 20 L/s?",
                    "chemeng_pfr_volume_first_order");
    expect_answered("Fresh feed F0 = 120 mol/s with zA = 0.95, single-pass conversion X = 0.3 and purge fraction f = "
                    "0.08 of the separator overhead. What is the recycle flow R?",
                    "chemeng_recycle_purge");
    expect_answered("Modified Raoult: x = [0.3, 0.7], gamma = [2.1, 1.1], Psat = [0.7, 0.4], p_unit = bar. Bubble "
                    "pressure?",
                    "chemeng_modified_raoult_bubble_pressure");
    expect_answered("Recycle and purge: fresh feed F0 = 120 mol/s of 95% A (the rest inert), X = 0.3, f = 0.08. What "
                    "is the recycle flow R?",
                    "chemeng_recycle_purge");
    expect_no_wrong_answer(
        "Minimum reflux ratio of a binary column with alpha = 3, zF = 0.35, xD = 0.98 and a feed that is "
        "60% liquid?",
        "chemeng_binary_minimum_reflux");
    expect_answered("Ergun: particle diameter 5 mm, bed depth 2 m, eps = 0.4, superficial velocity 0.5 m/s, rho = 1.2 "
                    "kg/m^3, mu = 1.8e-5 Pa*s. Pressure drop?",
                    "chemeng_ergun_pressure_drop");
    expect_answered("Recycle and purge: F0 = 120 mol/s, zA = 0.95, single-pass conversion X = 0.3, f = 0.08. What is "
                    "the recycle flow?",
                    "chemeng_recycle_purge");
    expect_answered("Mass fractions [0.4, 0.6], MW = [32.04, 18.02]. Mean molar mass?",
                    "chemeng_mass_to_mole_fractions");
    expect_answered("Binary separator: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05 of the light component. "
                    "Distillate flow?",
                    "chemeng_binary_separator_balance");
    expect_answered("McCabe-Thiele: alpha = 2.5, zF = 0.4, xD = 0.95, q = 1, xB = 0.05, reflux ratio 2.5. How many "
                    "theoretical stages?",
                    "chemeng_mccabe_thiele_stages");
    expect_answered("Riedel: normal boiling point Tb = 337.7 K, Tc = 512.6 K, Pc = 80.97 bar. Heat of vaporisation?",
                    "chemeng_riedel_heat_of_vaporization");
    expect_answered("Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3. Head?", "chemeng_pump_head");
    expect_no_wrong_answer("Closed-loop stability: num = [1], den = [1, 6, 11, 6] (highest power of s first), Kc = 10. "
                           "Largest real part?",
                           "chemeng_closed_loop_stability");
    expect_answered("First-order batch reactor: k = 0.001 1/s, t = 30 min. Conversion X?",
                    "chemeng_batch_conversion_first_order");
    expect_no_wrong_answer(
        "Kirchhoff: nu = [-1, -0.5, 1], cp = [[29, 0], [29.4, 0.004], [30, 0.01]], dH0 = -241.8 kJ/mol "
        "released at T0 = 25 degC. Heat of reaction at T = 800 degC?",
        "chemeng_reaction_enthalpy_at_temperature");
    expect_answered("Adiabatic reactor outlet temperature: n0 = [2, 1, 0], nu = [-2, -1, 2], cp = [[29, 0.003], [30, "
                    "0.005], [40, 0.01]], dH = -180 kJ/mol, T_ref = 298.15 K, T_in = 450 K, key = 2, X = 0.6?",
                    "chemeng_adiabatic_reactor_temperature");
}

// "the decomposition of B has k = 0.05 1/min ... Conversion of A?": a rate
// constant its clause gives to the reaction of another species (or of the
// solvent) than the one the question reacts is that reaction's, whatever
// reactor or order: the form keeps k empty. The reaction of the asked
// species, or of the only species named, keeps it.
TEST(StatedConditions, ARateConstantOfAnotherSpeciesReactionIsNotTheAskedOnes) {
    const ask_expect::Answered answered[] = {
        {"Batch reactor: the first-order decomposition of A has k = 0.1 1/min. Time for 80 % conversion of A?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.1 1/min","X":0.8})j"},
        {"Batch reactor: the first-order decomposition of B has k = 0.1 1/min. Time for 80 % conversion?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.1 1/min","X":0.8})j"},
        {"PFR: V = 0.5 m3, v0 = 10 L/min; the first-order isomerisation of A has k = 0.05 1/min. Conversion of A?",
         "chemeng_pfr_conversion_first_order", "X", R"j({"v0":"10 L/min","V":"0.5 m^3","k":"0.05 1/min"})j"},
        {"CSTR volume for 80 % conversion of A, v0 = 5 L/min, CA0 = 1 mol/L; the dimerisation of A has k = 0.2 "
         "L/(mol min).",
         "chemeng_cstr_volume_second_order", "V",
         R"j({"v0":"5 L/min","k":"0.2 L/(mol*min)","CA0":"1 mol/L","X":0.8})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);

    const Refused refused[] = {
        {"PFR volume for 90 % conversion of A, v0 = 50 L/min; the first-order decomposition of B has k = 0.2 1/min.",
         "chemeng_pfr_volume_first_order",
         "the question gives k = 0.2 1/min for the decomposition of B, not for the reaction of A it asks about",
         R"j({"v0":"50 L/min","X":0.9})j"},
        {"Three equal CSTRs in series, each 1 m3, v0 = 10 L/min; the first-order decomposition of B has k = 0.05 "
         "1/min. Overall conversion of A?",
         "chemeng_cstrs_in_series_first_order", "the question gives k = 0.05 1/min for the decomposition of B",
         R"j({"v0":"10 L/min","V":"1 m^3","N":3})j"},
        {"Batch reactor, first order: the decomposition of the solvent has k = 0.1 1/min. Conversion of A after 15 "
         "min?",
         "chemeng_batch_conversion_first_order",
         "the question gives k = 0.1 1/min for the decomposition of the solvent, not for the reaction of A",
         R"j({"t":"15 min"})j"},
        {"Batch, second order in A, CA0 = 2 mol/L; the dimerisation of B has k = 0.5 L/(mol min). Conversion of A "
         "after 10 min?",
         "chemeng_batch_conversion_second_order", "the question gives k = 0.5 L/(mol min) for the dimerisation of B",
         R"j({"CA0":"2 mol/L","t":"10 min"})j"},
        {"CSTR volume for 80 % conversion of A, v0 = 5 L/min, CA0 = 1 mol/L; the dimerisation of B has k = 0.2 "
         "L/(mol min).",
         "chemeng_cstr_volume_second_order", "the question gives k = 0.2 L/(mol min) for the dimerisation of B",
         R"j({"v0":"5 L/min","CA0":"1 mol/L","X":0.8})j"},
        // The product's own reaction.
        {"PFR with recycle: V = 1 m3, v0 = 10 L/min, R = 2, first-order A -> B; the decomposition of B has k = 0.01 "
         "1/min. Conversion of A?",
         "chemeng_recycle_reactor_first_order", "the question gives k = 0.01 1/min for the decomposition of B",
         R"j({"v0":"10 L/min","V":"1 m^3","R":2.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "air preheated to 600 K", "T_in(air) = 700 K" for the temperature at
// which fuel and air both enter: the value is the air's alone, and the
// fuel's is not stated. Said of both, of the reactants or of the inlet, it is
// the input's.
TEST(StatedConditions, ATemperatureOfOneOfTheStreamsThatEnterTogether) {
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    const Refused refused[] = {
        {"Adiabatic flame temperature of propane with 20 % excess air, air preheated to 600 K.", flame,
         "the question gives the air's temperature (600 K), not the temperature of the fuel and air entering",
         R"j({"fuel":"C3H8","excess_air":0.2})j"},
        {"Adiabatic flame temperature for ethane, 15 % excess air, combustion air preheated to 500 K.", flame,
         "the question gives the air's temperature (500 K)", R"j({"fuel":"C2H6","excess_air":0.15})j"},
        {"Adiabatic flame temperature: CO, 20 % excess air, T_in(air) = 700 K", flame,
         "the question gives the air's temperature (700 K)", R"j({"fuel":"CO","excess_air":0.2})j"},
        {"Adiabatic flame temperature of methane, 10 % excess air, air inlet temperature 600 K", flame,
         "the question gives the air's temperature (600 K)", R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Adiabatic flame temperature of methane, 10 % excess air, combustion air at 500 K", flame,
         "the question says 'air' of T_in", R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Adiabatic flame temperature of methane, 10 % excess air, fuel at 400 K", flame,
         "the question says 'fuel' of T_in", R"j({"fuel":"CH4","excess_air":0.1})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    for (const char* question : {
             "Adiabatic flame temperature of methane, 10 % excess air, reactants at 300 K",
             "Adiabatic flame temperature of methane, 10 % excess air, fuel and air both enter at 600 K",
             "Adiabatic flame temperature of methane, 10 % excess air, air and fuel preheated to 600 K",
             "Adiabatic flame temperature of propane, 20 % excess air, fuel and air at 500 K",
             "Adiabatic flame temperature of methane, 10 % excess air, inlet 300 K",
         })
        expect_answered(question, flame);
}

// "N2 + 3 H2 -> 2 NH3" beside the stoichiometric coefficients: the numbers
// on its species are the reaction's, however spaced, and its species are
// what the coefficients are of, not asked words. A reaction that is not the
// list, and one with a species marked liquid that may change phase, stay
// refused.
TEST(StatedConditions, AReactionWrittenBesideItsCoefficients) {
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    constexpr const char* values =
        "nu = [-1, -3, 2], cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], [24.62, 0.03753, -7.1e-6, 0]], "
        "dH0 = -92.22 kJ/mol, T0 = 298.15 K, T = 700 K. ";
    constexpr const char* read =
        R"j({"nu":[-1,-3,2],"cp":[[27.27,0.004927,0,0],[27.01,0.003509,0,0],[24.62,0.03753,-7.1e-6,0]],)j"
        R"j("dH0":"-92.22 kJ/mol","T0":"298.15 K","T":"700 K"})j";
    const std::string spaced = "N2 + 3 H2 -> 2 NH3, " + std::string(values) + "dH?";
    const std::string tight = "For N2 + 3H2 -> 2NH3: " + std::string(values) + "Heat of reaction?";
    const ask_expect::Answered answered[] = {
        {spaced.c_str(), kirchhoff, "dH", read},
        {tight.c_str(), kirchhoff, "dH", read},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
    const std::string reverse = "Kirchhoff: 2 NH3 -> N2 + 3 H2, " + std::string(values) + "dH?";
    const Refused refused[] = {
        {reverse.c_str(), kirchhoff, "the question writes the reaction '2NH3 -> N2 + 3H2', whose coefficients are not nu"},
        {"Heat of reaction of CH4 + 2 O2 -> CO2 + 2 H2O(l): nu = [-1, -2, 1, 2], cp = [[19.9, 0.05, 0, 0], [28.1, 0, "
         "0, 0], [22.3, 0.06, 0, 0], [75.4, 0, 0, 0]], dH0 = -890 kJ/mol at T0 = 298 K. What is dH at T = 500 K?",
         kirchhoff, "the value 2 is written in a form this reader does not read"},
        // Per mole of one species, not per mole of extent.
        {"N2 + 3 H2 -> 2 NH3, nu = [-1, -3, 2], cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], [24.62, "
         "0.03753, -7.1e-6, 0]], dH0 = -46.11 kJ per mol NH3 at T0 = 298.15 K. dH at T = 700 K?",
         kirchhoff, "dH0 needs a unit of its kind"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A fraction written for another component than the input's (the heavy one
// of a named binary, a usual heavy one, a carrier, another species letter),
// or for the complement of the input (the recycled share for the purge
// fraction, the ratio to theoretical air for the excess air): the form
// leaves the value out, and the doubt names what the question gave.
TEST(StatedConditions, FractionsOfAnotherComponentOrOfTheComplement) {
    const Refused refused[] = {
        {"Minimum reflux for a methanol-water feed: alpha = 3.5, zF = 0.3, q = 1, water xD = 0.02. Rmin?",
         "chemeng_binary_minimum_reflux",
         "the question gives 0.02 as the water fraction, while xD is the mole fraction of the light component",
         R"({"alpha":3.5,"zF":0.3,"q":1.0})"},
        {"Column balance: feed 100 mol/s, zF = 0.4, xD = 0.95, bottoms water fraction xB = 0.95. D?",
         "chemeng_binary_separator_balance", "the question gives 0.95 as the water fraction, while xB",
         R"({"F":"100 mol/s","zF":0.4,"xD":0.95})"},
        {"Column balance: F = 100 mol/s, zF = 0.4, xD = 0.95, mole fraction of water in the bottoms xB = 0.98. D?",
         "chemeng_binary_separator_balance", "the question gives 0.98 as the water fraction, while xB",
         R"({"F":"100 mol/s","zF":0.4,"xD":0.95})"},
        {"Binary balance: F = 50 kmol/h, zF = 0.5, xD = 0.9, xylene xB = 0.9. D?", "chemeng_binary_separator_balance",
         "the question gives 0.9 as the xylene fraction", R"({"F":"50 kmol/h","zF":0.5,"xD":0.9})"},
        {"McCabe-Thiele for an ethanol-water mixture: alpha = 2.5, zF = 0.3, xD = 0.8, q = 1, water xB = 0.97, "
         "R = 3. N?",
         "chemeng_mccabe_thiele_stages", "the question gives 0.97 as the water fraction",
         R"({"alpha":2.5,"zF":0.3,"xD":0.8,"q":1.0,"R":3.0})"},
        {"Kremser stripper: N = 4, S = 2, m = 1.5, x_in = 0.02, nitrogen fraction y_in = 1. x_out?",
         "chemeng_kremser_stripper",
         "the question gives 1 as the nitrogen fraction, while y_in is the solute mole fraction",
         R"({"N":4.0,"S":2.0,"m":1.5,"x_in":0.02})"},
        {"Absorber: N = 4, A = 1.2, m = 1.5, air fraction y_in = 0.95, x_in = 0. y_out?", "chemeng_kremser_absorber",
         "the question gives 0.95 as the air fraction", R"({"N":4.0,"A":1.2,"m":1.5,"x_in":0.0})"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, solvent water fraction x_in = 1. y_out?",
         "chemeng_kremser_absorber", "the question gives 1 as the water fraction, while x_in is the solute",
         R"({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05})"},
        {"Stefan: D = 2.6e-5 m2/s, P = 1 atm, T = 25 °C, L = 0.1 m, inert fraction yA1 = 0.9, yA2 = 0. NA?",
         "chemeng_stefan_diffusion_flux", "the question gives 0.9 as the inert fraction, while yA1 is the mole "
                                          "fraction of A",
         R"({"D":"2.6e-5 m^2/s","P":"1 atm","T":"25 °C","L":"0.1 m","yA2":0.0})"},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 °C, L = 0.1 m, B fraction yA1 = 0.8, "
         "yA2 = 0.95. NA?",
         "chemeng_equimolar_counterdiffusion", "the question gives 0.8 as the B fraction",
         R"({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 °C","L":"0.1 m","yA2":0.95})"},
        {"Recycle: F0 = 100 mol/s, zA = 0.98, X = 0.25, recycled fraction f = 0.9. R?", "chemeng_recycle_purge",
         "0.9 is the recycled fraction, while f is the purge fraction (0.1 if the rest is purged)",
         R"({"F0":"100 mol/s","zA":0.98,"X":0.25})"},
        {"Flame: fuel C3H8, ratio to theoretical air excess_air = 1.5, T_in = 300 K. T_ad?",
         "chemeng_adiabatic_flame_temperature",
         "1.5 is the ratio of the air to the theoretical air, while excess_air is the excess above it (0.5",
         R"({"fuel":"C3H8","T_in":"300 K"})"},
    };
    for (const Refused& q : refused) expect_refused(q);

    // The light component named (the first of a named binary, or a name that
    // is not a usual heavy one), the solute, A, the purge and the excess.
    expect_answered("Column balance for a methanol-water feed: F = 100 mol/s, zF = 0.4, methanol xD = 0.95, xB = 0.02. "
                    "D?",
                    "chemeng_binary_separator_balance");
    expect_answered("Fenske for a toluene-xylene column: alpha = 2.2, toluene xD = 0.97, toluene xB = 0.03. Nmin?",
                    "chemeng_fenske_minimum_stages");
    expect_answered("Minimum reflux for benzene-toluene: alpha = 2.5, zF = 0.4, q = 1, benzene xD = 0.95. Rmin?",
                    "chemeng_binary_minimum_reflux");
    expect_answered("Column balance: F = 100 mol/s, zF = 0.4, xD = 0.95, light component xB = 0.05. D?",
                    "chemeng_binary_separator_balance");
    expect_answered("Column balance: F = 100 mol/s, zF = 0.4, xD = 0.95, benzene fraction in the bottoms xB = 0.05. D?",
                    "chemeng_binary_separator_balance");
    expect_answered("Column balance: F = 100 mol/s, zF = 0.4, xD = 0.95, ethanol mole fraction in the bottoms xB = "
                    "0.02. D?",
                    "chemeng_binary_separator_balance");
    expect_answered("Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, entering solvent x_in = 0. y_out?",
                    "chemeng_kremser_absorber");
    expect_answered("Stripper: N = 6, S = 1.5, m = 3, solute fraction x_in = 0.01, y_in = 0. x_out?",
                    "chemeng_kremser_stripper");
    expect_answered("Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 °C, L = 0.1 m, A fraction yA1 = "
                    "0.2, yA2 = 0.05. NA?",
                    "chemeng_equimolar_counterdiffusion");
    expect_answered("Stefan: D = 2.3e-5 m2/s, P = 1 atm, T = 25 °C, L = 0.1 m, ammonia fraction yA1 = 0.2, yA2 = 0. "
                    "NA?",
                    "chemeng_stefan_diffusion_flux");
    expect_answered("Recycle: F0 = 100 mol/s, zA = 0.98, X = 0.25, purge fraction f = 0.1. R?", "chemeng_recycle_purge");
    expect_answered("Flame: fuel CH4, excess air 20 %, T_in = 300 K. T_ad?", "chemeng_adiabatic_flame_temperature");
    expect_answered("Flame: fuel C3H8, excess air fraction of theoretical excess_air = 0.5, T_in = 300 K. T_ad?",
                    "chemeng_adiabatic_flame_temperature");
}

// An input whose meaning names what its values stand for ("1 saturated
// liquid, 0 saturated vapour, > 1 subcooled") against the value read.
TEST(StatedConditions, LabelledValuesAgainstTheValueRead) {
    const Refused refused[] = {
        {"Minimum reflux: alpha = 2.2, zF = 0.45, xD = 0.96, q = 1 and the feed enters as saturated vapour. Rmin?",
         "chemeng_binary_minimum_reflux", "the question says 'saturated vapour', which q = 1.0 contradicts"},
        {"Underwood minimum reflux for a binary: alpha = 2.2, zF = 0.45, xD = 0.96, subcooled feed q = 1?",
         "chemeng_binary_minimum_reflux", "the question says 'subcooled', which q = 1.0 contradicts"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered("Minimum reflux: alpha = 2.2, zF = 0.45, xD = 0.96, q = 1 and the feed enters as saturated liquid. "
                    "Rmin?",
                    "chemeng_binary_minimum_reflux");
}

// A remark in parentheses after such a value may repeat the state the
// meaning pairs with it ("q = 1 (saturated liquid)"); a state paired with
// another value, or a value the meaning pairs with no state, leaves the
// remark unread and the value doubted.
TEST(StatedConditions, ARemarkThatRepeatsTheValuesStateIsRead) {
    constexpr const char* underwood = "chemeng_binary_minimum_reflux";
    constexpr const char* kept = R"j({"alpha":3.0,"zF":0.5,"xD":0.98})j";
    const Refused refused[] = {
        {"Minimum reflux: alpha = 3, zF = 0.5, xD = 0.98, q = 1 (saturated vapour feed). Rmin?", underwood,
         "the words after q are not read", kept},
        {"Minimum reflux: alpha = 3, zF = 0.5, xD = 0.98, q = 0.8 (subcooled feed). Rmin?", underwood,
         "the words after q are not read", kept},
        {"Minimum reflux: alpha = 3, zF = 0.5, xD = 0.98, q = 1.2 (superheated feed). Rmin?", underwood,
         "the words after q are not read", kept},
        {"Minimum reflux: alpha = 3, zF = 0.5, xD = 0.98, q = 0.6 (liquid fraction of the feed). Rmin?", underwood,
         "the words after q are not read", kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const ask_expect::Answered answered[] = {
        {"Minimum reflux: alpha = 3, zF = 0.5, xD = 0.98, q = 1 (saturated liquid feed). Rmin?", underwood, "Rmin",
         R"j({"alpha":3.0,"zF":0.5,"xD":0.98,"q":1.0})j"},
        {"Minimum reflux: alpha = 3, zF = 0.5, xD = 0.98, q = 0 (saturated vapour feed). Rmin?", underwood, "Rmin",
         R"j({"alpha":3.0,"zF":0.5,"xD":0.98,"q":0.0})j"},
        {"What is the minimum reflux? Binary column, alpha = 3, q = 1.2 (subcooled feed), xD = 0.98, zF = 0.5.",
         underwood, "Rmin", R"j({"alpha":3.0,"zF":0.5,"xD":0.98,"q":1.2})j"},
        {"McCabe-Thiele: alpha 2.5, zF 0.5, xD 0.95, xB 0.05, R = 3, q = 0 (saturated vapor feed). How many "
         "theoretical stages?",
         "chemeng_mccabe_thiele_stages", "N", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.0,"xB":0.05,"R":3.0})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// A feed between its bubble and dew points has the liquid share of its moles
// as its quality: "a feed that is 60% liquid" gives q = 0.6, "30 % vapour"
// or "30 % vaporised" q = 0.7. A share by mass or by volume, a share of
// another stream, a percent before another noun ("liquid holdup", "vapour
// pressure") or one beyond 100 % is no quality.
TEST(StatedConditions, TheLiquidShareOfTheFeedIsItsQuality) {
    constexpr const char* underwood = "chemeng_binary_minimum_reflux";
    constexpr const char* given = "Minimum reflux: alpha = 2.5, zF = 0.5, xD = 0.95, ";
    constexpr const char* kept = R"j({"alpha":2.5,"zF":0.5,"xD":0.95})j";
    const auto with = [&](const char* tail) { return std::string(given) + tail; };
    const std::string refused_questions[] = {
        with("feed 70 % liquid by mass."),
        with("feed 70 % liquid (by volume)."),
        with("the distillate is 70 % liquid."),
        with("the feed is saturated and the distillate 70 % liquid."),
        with("the bottoms product of this feed is 70 % liquid."),
        with("with a feed whose condensate is 70 % liquid."),
        with("70 % liquid."),
        with("feed 130 % liquid."),
        with("feed 70 % liquid holdup."),
        with("feed 70 % liquid recovery."),
        with("feed 30 % vapour pressure."),
        with("feed 30 % vapour by mass."),
        with("feed 30 % vaporised (by volume)."),
        with("the distillate is 30 % vapour."),
        with("30 % vapour."),
        with("feed 30 % vapour recovery."),
        with("feed 130 % vaporised."),
    };
    for (const std::string& question : refused_questions)
        expect_refused({question.c_str(), underwood, "q is no fraction, but a percent is written after it", kept});
    const std::string answered_questions[] = {
        with("feed 70 % liquid."),
        with("a feed that is 70% liquid?"),
        with("the feed is 70 % liquid (by moles)."),
        "Minimum reflux ratio of a binary column with alpha = 2.5, zF = 0.5, xD = 0.95 and a feed that is 70 % "
        "liquid?",
        "Binary column, alpha = 2.5, 70 % liquid feed, zF = 0.5, xD = 0.95. Minimum reflux ratio?",
        with("feed 30 % vapour."),
        with("the feed is 30 % vaporised."),
        with("30 % vapour feed."),
        with("feed 30 % vapourised (by moles)."),
        "Binary column, alpha = 2.5, the feed is 30% vapor with zF = 0.5; xD = 0.95. Minimum reflux ratio?",
    };
    for (const std::string& question : answered_questions)
        ask_expect::expect_answered(
            {question.c_str(), underwood, "Rmin", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.7})j"});
    ask_expect::expect_answered({"McCabe-Thiele: alpha 2.5, zF 0.5, xD 0.95, xB 0.05, R = 3, feed 60 % liquid. How "
                                 "many theoretical stages?",
                                 "chemeng_mccabe_thiele_stages", "N",
                                 R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.6,"xB":0.05,"R":3.0})j"});
    ask_expect::expect_answered({"Minimum reflux ratio of a binary column with alpha = 3, zF = 0.35, xD = 0.98 and a "
                                 "feed that is 60% vapour?",
                                 underwood, "Rmin", R"j({"alpha":3.0,"zF":0.35,"xD":0.98,"q":0.4})j"});
    // "30 % of the feed is vaporised": the feed named between the share and
    // its phase; a basis or another noun after the phase still makes it no
    // quality.
    const auto of_feed = [](const char* share) {
        return std::string("Binary column, alpha = 2.5, zF = 0.5, xD = 0.95; ") + share + " Minimum reflux?";
    };
    const std::string of_feed_refused[] = {
        of_feed("30 % of the feed is vapour recovered overhead."),
        of_feed("30 % of the feed is vapour feed."),
        of_feed("130 % of the feed is vapour."),
    };
    for (const std::string& question : of_feed_refused)
        expect_refused({question.c_str(), underwood, "q is no fraction, but a percent is written after it", kept});
    expect_refused({of_feed("30 % of the feed is vapour by mass.").c_str(), underwood,
                    "q is no fraction, but a percent is written after it"});
    const std::string of_feed_answered[] = {
        of_feed("30 % of the feed is vaporised."),
        of_feed("70 % of the feed is liquid."),
        of_feed("30 % of the feed vapour."),
        of_feed("30 % of the feed is vapour (by moles)."),
    };
    for (const std::string& question : of_feed_answered)
        ask_expect::expect_answered(
            {question.c_str(), underwood, "Rmin", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.7})j"});
    ask_expect::expect_answered({"Underwood: alpha = [2.5, 1.0, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0.0], "
                                 "lk = 1, hk = 2, with a feed 25 % vaporised. Find Rmin.",
                                 "chemeng_multicomponent_underwood", "Rmin",
                                 R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"q":0.75,"lk":1.0,"hk":2.0})j"});
}

// Words of the asked clause that ask for another quantity than the result.
TEST(StatedConditions, AskedWordsAgainstTheResultsMeaning) {
    const std::string per_pay = std::string("Steady radial flow to a well: ") +
        "k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = 250 m, rw = 0.1 m. Productivity index "
        "per metre of pay?";
    const Refused refused[] = {
        {"Equimolar counterdiffusion of A and B across a film L = 2 mm at P = 2 atm and T = 350 K, D = 1.5e-5 m^2/s, "
         "yA1 = 0.4, yA2 = 0.1. Mass flux of A?",
         "chemeng_equimolar_counterdiffusion", "the question says 'mass', but the result NA is the molar flux of A"},
        {"Havlena-Odeh straight line: F = [4.5e5, 1.2e6, 2.1e6] bbl, Et = [0.008, 0.021, 0.037]. Oil in place N in "
         "reservoir barrels?",
         "chemeng_havlena_odeh_oil_in_place", "the question says 'reservoir', but the result N is"},
        {"Phase lag of a first-order lag K = 3, taus = [5] s at w = 0.2 rad/s in radians?",
         "chemeng_lag_frequency_response", "the question says 'radian', but the result phase_deg"},
        {per_pay.c_str(), radial, "the question asks for a result per metre, which PI is not"},
        {"Ergun: particle diameter 5 mm, bed depth 2 m, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa*s. "
         "Pressure drop per metre?",
         "chemeng_ergun_pressure_drop", "the question asks for a result per metre, which dP is not"},
        {"Estimate Psat with Lee-Kesler for T = 100 degC, Tc = 562.05 K, Pc = 48.95 bar, acentric factor 0.21. "
         "Reduced vapour pressure?",
         "chemeng_lee_kesler_vapour_pressure", "the question asks for the 'reduced' result, which Psat is not"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 400 K, P = 10 bar. Fugacity of the liquid?",
         "chemeng_peng_robinson",
         "the question asks for the 'fugacity', but the result phi_liquid is the fugacity coefficient"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_refused(
        {"Discrete PID: Kc = 1.5, tauI = 20 s, tauD = 2 s, dt = 1 s, e = [0.5, 0.4, 0.2, 0.1, 0], bias = 30. "
         "Output at the third sample?",
         "chemeng_pid_controller_output", "the question says 'third'"});
    expect_refused({"Closed-loop poles with a P controller Kc = 8 on num = [2], den = [1, 3, 3, 1]: Half the largest "
                    "real part?",
                    "chemeng_closed_loop_stability", "the question asks for the 'half' result"});

    const std::string index = std::string("Steady radial flow to a well: ") +
        "k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = 250 m, rw = 0.1 m. Productivity index?";
    expect_answered(index.c_str(), radial);
    expect_no_wrong_answer(
        "Havlena-Odeh straight line: F = [4.5e5, 1.2e6, 2.1e6] bbl, Et = [0.008, 0.021, 0.037]. Oil in "
        "place N in stock-tank barrels?",
        "chemeng_havlena_odeh_oil_in_place");
    expect_answered("Phase angle of a first-order lag K = 3, taus = [5] s at w = 0.2 rad/s in degrees?",
                    "chemeng_lag_frequency_response");
    expect_answered("Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 400 K, P = 10 bar. Fugacity "
                    "coefficient of the liquid?",
                    "chemeng_peng_robinson");
    // A result named by its symbol beside a shorter word; a unit written
    // with "per" after "in".
    expect_answered("What is the compressibility Z of a gas at T = 510 K and P = 25 bar from the virial equation with "
                    "Tc = 425.1 K, Pc = 37.96 bar and omega = 0.2?",
                    "chemeng_virial_compressibility");
    expect_answered("Exponential decline: qi = 500 STB/day, Di = 0.25 1/yr, t = 3 yr. Find the rate and the "
                    "cumulative production.",
                    "chemeng_exponential_decline");
}

// A value named with a word that makes it another quantity of its kind ("a
// gauge pressure of 10 bar", "a partial pressure", "a particle density"), or
// said of the bed's solid where the input is the fluid's, is not the input:
// the reading doubts it and leaves it out of the form. The plain name, or a
// word the input's own meaning says, still answers.
TEST(StatedConditions, NamesThatMakeAValueAnotherQuantityOfItsKind) {
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* pr_kept = R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K"})j";
    constexpr const char* ergun_kept = R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","mu":"1 cP","L":"1 m"})j";
    const auto pr_with = [](const char* name) {
        return std::string("Peng-Robinson for n-hexane: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K and "
                           "a ") +
            name + " of 10 bar. What is the compressibility factor of the vapour?";
    };
    const std::string gauge = pr_with("gauge pressure");
    const std::string partial = pr_with("partial pressure");
    const std::string vapour = pr_with("vapour pressure");
    const Refused refused[] = {
        {gauge.c_str(), pr, "the question says 'gauge pressure' of P", pr_kept},
        {partial.c_str(), pr, "the question says 'partial pressure' of P", pr_kept},
        {vapour.c_str(), pr, "the question says 'vapour pressure' of P", pr_kept},
        {"Ergun: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, a particle density of 2500 kg/m3, mu = 1 cP, L = 1 m. dP?",
         ergun, "the question says 'particle density' of rho, which is the fluid density", ergun_kept},
        {"Ergun: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 2500 kg/m3 of the particles, mu = 1 cP, L = 1 m. dP?",
         ergun, "the question says 'of the particles' of rho", ergun_kept},
        {"Ergun: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, solid rho = 2500 kg/m3, mu = 1 cP, L = 1 m. dP?", ergun,
         "the question says 'solid' before rho", ergun_kept},
    };
    for (const Refused& q : refused) expect_refused(q);

    expect_answered(pr_with("pressure").c_str(), pr);
    expect_answered(pr_with("absolute pressure").c_str(), pr);
    expect_answered("Ergun: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, air rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, L = 1 m. dP?",
                    ergun);
    expect_answered("Ergun: dp = 0.8 mm of the particles, eps = 0.4, vs = 0.05 m/s, a density of 1000 kg/m3, mu = 1 "
                    "cP, L = 1 m. dP?",
                    ergun);
    expect_answered("What is the vapour pressure by Lee-Kesler at T = 400 K for Tc = 568.7 K, Pc = 24.9 bar and "
                    "omega = 0.399?",
                    "chemeng_lee_kesler_vapour_pressure");
}

// An assumption said in words, against what the capability takes: a
// quantity it takes as one value said to change ("cp rises with
// temperature"), one it lets change said to stay ("the volume stays
// constant" of a filling tank), a form of change it does not use ("varies
// linearly" for Watson's), a coolant held at one temperature where the
// capability warms it through the coil, and a reservoir or a decline of
// another kind. The form keeps the stated values: they are sure, the model
// is not. An assumption the capability makes, or one said of a quantity it
// does hold constant, still answers.
TEST(StatedConditions, AssumptionsAgainstWhatTheCapabilityTakes) {
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    const std::string cooled = "Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 "
                               "J/(kg*K), t_in = 15 degC, UA = 3000 W/K, T0 = 120 degC, t = 2 h. ";
    const std::string heated = "Batch heating: m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 120 degC, T0 = "
                               "20 degC. ";
    const std::string known = "Watson: Hvap_ref = 40656 J/mol at T_ref = 100 degC, Tc = 647.1 K. ";
    const std::string line = "Line source: q = 0.001 m^3/s, mu = 1 cP, k = 1e-13 m^2, h = 10 m, phi = 0.2, ct = "
                             "1e-9 1/Pa, r = 0.1 m, pi = 300 bar. ";
    const std::string well = "Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, "
                             "re = 1000 ft, rw = 0.3 ft. ";
    const std::string isothermal = cooled + "T, assuming isothermal coolant?";
    const std::string leaving = cooled + "T, with the coolant leaving at the batch temperature?";
    const std::string at_inlet = cooled + "T, treating the coolant as if it stayed at its inlet temperature?";
    const std::string rising_cp = heated + "Assume cp rises with temperature. Time to reach T = 80 degC?";
    const std::string fouling = heated + "t = 1 h. T, if UA falls as the jacket fouls?";
    const std::string falling_pe = well + "Flow rate, with the pressure at the drainage radius falling?";
    const std::string unchanged = known + "Hvap at T = 25 degC, with Hvap taken as unchanged?";
    const std::string over_range =
        known + "Hvap at T = 25 degC, treating the heat of vaporisation as constant over the range?";
    const std::string linear =
        known + "Hvap at T = 25 degC, assuming the heat of vaporisation varies linearly with temperature?";
    const std::string bounded = line + "Pressure drop after 1 h, in a bounded reservoir?";
    const std::string infinite = well + "Flow rate, in an infinite reservoir?";
    constexpr const char* coil_kept =
        R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j";
    const Refused refused[] = {
        {isothermal.c_str(), coil, "this capability takes a non-isothermal coolant, whose temperature changes",
         coil_kept},
        {leaving.c_str(), coil, "this capability takes a non-isothermal coolant", coil_kept},
        {at_inlet.c_str(), coil, "this capability takes a non-isothermal coolant", coil_kept},
        {rising_cp.c_str(), "chemeng_batch_heating_time",
         "but this capability takes one value of cp, the specific heat of the liquid, and assumes 'constant UA and "
         "cp'",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j"},
        {fouling.c_str(), "chemeng_batch_heating_temperature", "this capability takes one value of UA"},
        {"Equimolar counterdiffusion of A and B across a film L = 2 mm at P = 2 atm and T = 350 K, D = 1.5e-5 m^2/s, "
         "yA1 = 0.4, yA2 = 0.1. Molar flux of A, treating D as temperature-dependent?",
         "chemeng_equimolar_counterdiffusion", "this capability takes one value of D"},
        {falling_pe.c_str(), radial, "this capability takes one value of pe, the pressure at the drainage radius",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {"A tank holding V0 = 2 m^3 of pure water (C0 = 0 mol/m^3) is fed q_in = 0.004 m^3/s of brine at C_in = 500 "
         "mol/m^3 while q_out = 0.002 m^3/s leaves. What is the concentration after t = 10 min, assuming the volume "
         "stays constant?",
         "chemeng_variable_volume_tank",
         "but this capability lets it change (V0 is the liquid volume at t = 0; V is the liquid volume at time t)"},
        {"Batch reactor with a second-order reaction: k = 0.5 L/(mol min), CA0 = 2 mol/L, t = 10 min. Conversion, "
         "assuming the concentration of A stays constant?",
         "chemeng_batch_conversion_second_order", "but this capability lets it change"},
        {unchanged.c_str(), watson, "but this capability lets it change (Hvap is the heat of vaporisation at T)"},
        {over_range.c_str(), watson, "this capability lets it change"},
        {linear.c_str(), watson, "which is another model than this capability's"},
        {bounded.c_str(), "chemeng_line_source_drawdown", "the question says 'bounded'"},
        {infinite.c_str(), radial, "the question says 'infinite'"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out, assuming a curved equilibrium line?",
         "chemeng_kremser_absorber", "the question says 'curved'"},
        {"Decline curve with b = 0.4: qi = 500 bbl/day, Di = 0.25 1/yr, t = 3 yr. Rate q, assuming a constant decline "
         "rate?",
         "chemeng_hyperbolic_decline", "the question says 'constant decline'"},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5, t = 6 min. y, assuming nonlinear dynamics?",
         "chemeng_fopdt_step_response", "the question says 'nonlinear'"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::pair<std::string, const char*> answered[] = {
        {cooled + "T, assuming a constant coolant flow?", coil},
        {cooled + "T, with a non-isothermal coolant?", coil},
        // What enters the coil is held constant; the coolant still warms in it.
        {cooled + "T, assuming a constant coolant inlet temperature?", coil},
        {"Batch coil cooling with coolant entering at a constant temperature: M = 5000 kg, cp = 2500 J/(kg*K), W = 2 "
         "kg/s, cp_c = 4180 J/(kg*K), t_in = 15 degC, UA = 3000 W/K, T0 = 120 degC, t = 2 h. T?",
         coil},
        {heated + "Time to reach T = 80 degC, assuming the steam temperature is constant?",
         "chemeng_batch_heating_time"},
        {heated + "Time to reach T = 80 degC, assuming constant cp?", "chemeng_batch_heating_time"},
        // Uniform in the tank, not constant in time.
        {heated + "Time to reach T = 80 degC, assuming the liquid temperature stays uniform?",
         "chemeng_batch_heating_time"},
        {"A well-mixed V = 4 m^3 tank initially at C0 = 100 mol/m^3 receives q = 0.02 m^3/s of feed at C_in = 600 "
         "mol/m^3. Concentration after t = 5 min, assuming the volume stays constant?",
         "chemeng_unsteady_mixing_tank"},
        {"Equimolar counterdiffusion of A and B across a film L = 2 mm at P = 2 atm and T = 350 K, D = 1.5e-5 m^2/s, "
         "yA1 = 0.4, yA2 = 0.1. Molar flux of A, assuming constant D?",
         "chemeng_equimolar_counterdiffusion"},
        {well + "Flow rate, with the pressure at the drainage radius constant?", radial},
        {"Batch reactor with a second-order reaction: k = 0.5 L/(mol min), CA0 = 2 mol/L, t = 10 min. Conversion, "
         "assuming constant volume?",
         "chemeng_batch_conversion_second_order"},
        {known + "Hvap at T = 25 degC, assuming a constant critical temperature?", watson},
        {line + "Pressure drop after 1 h, in an infinite-acting reservoir?", "chemeng_line_source_drawdown"},
        {line + "Pressure drop after 1 h, assuming a constant rate?", "chemeng_line_source_drawdown"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out, assuming a linear equilibrium?",
         "chemeng_kremser_absorber"},
        {"Exponential decline: qi = 1000 bbl/d, Di = 0.3 1/yr, t = 2 yr. q, assuming a constant decline rate?",
         "chemeng_exponential_decline"},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5, t = 6 min. y, assuming linear dynamics?",
         "chemeng_fopdt_step_response"},
        {"Constant-pressure filtration: A = 2 m^2, dP = 200 kPa, mu = 1 mPa s, alpha = 2e11 m/kg, c = 15 kg/m^3, Rm "
         "= 5e10 1/m. Filtrate volume after t = 20 min, with the viscosity constant?",
         "chemeng_cake_filtration_volume"},
    };
    for (const auto& [question, capability] : answered) expect_answered(question.c_str(), capability);
}

// A phrase after the asked result that says an input the capability takes
// as one steady value does not hold it ("the steam temperature fluctuating",
// "pe declining", "the feed flow unsteady"), or a state of the equipment
// that voids an assumption or a stated value ("the agitator stopped", "the
// coil partly uncovered", "the bed fluidised"): refused, with the doubtful
// value left out of the form. A result that changes by its nature ("the
// liquid temperature rising", "the rate declining" of a decline curve) and
// states that void nothing stay answered.
TEST(StatedConditions, ValuesSaidNotToHoldOrVoidedByAState) {
    const std::string heated = "Batch heating: m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 120 degC, T0 = "
                               "20 degC, t = 1 h. T, ";
    const std::string cooled = "Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 "
                               "J/(kg*K), t_in = 15 degC, UA = 3000 W/K, T0 = 120 degC, t = 2 h. T, ";
    const std::string well = "Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, "
                             "re = 1000 ft, rw = 0.3 ft, S = 0. Flow rate, ";
    const std::string cstr = "CSTR first order: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s. Find X, ";
    const std::string bed = "Ergun: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m3, mu = 1 mPa s, L = 1 m. "
                            "Find dP, ";
    const std::string steam_drifting = heated + "the steam temperature drifting down during the hour?";
    const std::string steam_pressure = heated + "the steam pressure falling away?";
    const std::string ua = heated + "UA fluctuating?";
    const std::string cp = heated + "the cp of the liquid varying with temperature?";
    const std::string water = cooled + "the water flow fluctuating?";
    const std::string inlet = cooled + "the water inlet temperature varying?";
    const std::string pe = well + "pe declining?";
    const std::string feed = cstr + "the feed pulsing.";
    const std::string velocity = bed + "the flow surging.";
    const std::string valve = heated + "the steam valve throttled?";
    const std::string agitator = cooled + "the agitator stopped?";
    const std::string stirrer = cstr + "the stirrer switched off.";
    const std::string coil = cooled + "the coil partly uncovered?";
    const std::string fluidised = bed + "the bed fluidised.";
    const std::string crushed = bed + "the catalyst pellets crushed.";
    const std::string penetrating = well + "the well partially penetrating?";
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* coil_cooling = "chemeng_batch_coil_cooling";
    constexpr const char* radial_flow = "chemeng_radial_darcy_flow";
    constexpr const char* cstr_first = "chemeng_cstr_conversion_first_order";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* without_steam =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T0":"20 degC","t":"1 h"})j";
    const Refused refused[] = {
        {steam_drifting.c_str(), heating, "while this capability takes one steady value of T_s", without_steam},
        {steam_pressure.c_str(), heating,
         "'the steam pressure falling away', while this capability takes one steady "
         "value of T_s",
         without_steam},
        {ua.c_str(), heating, "'UA fluctuating', while this capability takes one steady value of UA",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {cp.c_str(), heating, "one steady value of cp, the specific heat of the liquid"},
        {water.c_str(), coil_cooling, "one steady value of W, the coolant mass flow"},
        {inlet.c_str(), coil_cooling, "one steady value of t_in, the coolant inlet temperature"},
        {pe.c_str(), radial_flow, "one steady value of pe, the pressure at the drainage radius"},
        {feed.c_str(), cstr_first, "one steady value of v0, the volumetric feed flow",
         R"j({"V":"20 m^3","k":"0.001 1/s"})j"},
        {velocity.c_str(), ergun, "one steady value of vs, the superficial velocity"},
        {valve.c_str(), heating, "'the steam valve throttled', so the pressure behind it is lower", without_steam},
        {agitator.c_str(), coil_cooling, "so the contents are not well mixed, which this capability assumes"},
        {stirrer.c_str(), cstr_first, "so the contents are not well mixed"},
        {coil.c_str(), coil_cooling,
         "so less of the heat-transfer area is wetted and the working value is not the stated one (UA is the "
         "overall heat-transfer coefficient times coil area)"},
        {fluidised.c_str(), ergun, "a fluidised bed is not the fixed bed this capability models"},
        {crushed.c_str(), ergun, "so the particles are smaller than the stated size (dp is the particle diameter)",
         R"j({"eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 mPa*s","L":"1 m"})j"},
        {penetrating.c_str(), radial_flow, "a partially penetrating well has a skin of its own"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::pair<std::string, const char*> answered[] = {
        // The batch warms by the capability's own result.
        {heated + "the liquid temperature rising?", heating},
        {heated + "after the steam is turned on?", heating},
        // A decline curve's rate declines by definition.
        {"Exponential decline: qi = 1000 bbl/d, Di = 0.3 1/yr, t = 2 yr. q, the rate declining?",
         "chemeng_exponential_decline"},
        {"Decline curve with b = 0.4: qi = 500 bbl/day, Di = 0.25 1/yr, t = 3 yr. Rate q, the rate declining "
         "hyperbolically?",
         "chemeng_hyperbolic_decline"},
        {bed + "the bed fixed.", ergun},
        {well + "the well fully penetrating?", radial_flow},
    };
    for (const auto& [question, capability] : answered) expect_answered(question.c_str(), capability);
}

// A value of one item written into its unit ("UA = 700 W/K/coil") is not
// the whole the input is, and a lower-case x or y is a fraction where the
// input is a ratio written X or Y (solute per carrier): both are left out of
// the form. The value written plainly, or under the input's own symbol,
// still answers.
TEST(StatedConditions, ValuesPerItemAndFractionsForRatios) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    const Refused refused[] = {
        {"Batch heating with three coils in the tank: m = 1000 kg, cp = 4180 J/(kg K), UA = 700 W/K/coil, T_s = 120 "
         "degC, T0 = 20 degC, t = 1 h. T?",
         heating, "the value of UA is written per coil",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m3, Q = 36 m3/h/pump, eta = 0.7. Shaft power?",
         "chemeng_pump_head", "the value of Q is written per pump",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j"},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, xF = 0.1, yS = 0. XN?", extraction,
         "it needs: XF", R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    expect_answered("Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 700 W/K, T_s = 120 degC, T0 = 20 degC, t = 1 "
                    "h. T?",
                    heating);
    expect_answered("Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. XN?",
                    extraction);
    expect_answered("Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, Xf = 0.1, Ys = 0. XN?",
                    extraction);
}

// A stream said to go round again ("of which half is recycled", "with half
// the outlet recycled") where the capability is once-through: the stated
// flow is no longer the fresh feed, so it leaves the form. And one value
// beside a count of the items the input is each one's ("a 20 m3 CSTR ... 3
// tanks in series", "fresh solvent fed at 80 kg/s" over 4 stages): each
// item's or the whole's is a guess. The recycle capability itself, a denied
// recycle, "each", "per tank", "such tanks" and the input's own symbol still
// answer.
TEST(StatedConditions, RecycledStreamsAndOneValueForSeveralItems) {
    constexpr const char* in_series = "chemeng_cstrs_in_series_first_order";
    constexpr const char* crosscurrent = "chemeng_crosscurrent_extraction";
    const Refused refused[] = {
        {"A 20 m3 CSTR fed at 0.01 m^3/s of which half is recycled runs a first-order reaction with k = 0.001 s-1. "
         "Conversion?",
         "chemeng_cstr_conversion_first_order", "part of a stream is recycled ('recycled')",
         R"j({"V":"20 m^3","k":"0.001 s^-1"})j"},
        {"A 20 m3 PFR fed at 0.01 m^3/s with half the outlet recycled, first order, k = 0.1 /min. Conversion?",
         "chemeng_pfr_conversion_first_order", "which this capability does not model",
         R"j({"V":"20 m^3","k":"0.1 1/min"})j"},
        {"Countercurrent extraction, 4 ideal stages, feed 100 kg/s carrier with XF = 0.1, solvent 80 kg/s of which "
         "half is recycled extract, K = 1.5, YS = 0. Raffinate ratio?",
         "chemeng_countercurrent_extraction", "part of a stream is recycled",
         R"j({"F":"100 kg/s","K":1.5,"N":4,"XF":0.1,"YS":0.0})j"},
        {"A 20 m3 CSTR, fed at 0.01 m^3/s, first-order, k = 0.1 /min, is split into 4 tanks in series. Conversion?",
         in_series, "the question gives 20 m3 for V beside 4 tanks, without saying whether it is each one's or the total",
         R"j({"v0":"0.01 m^3/s","k":"0.1 1/min","N":4})j"},
        {"Three CSTRs in series, 20 m3, fed at 0.01 m^3/s, second order, k = 0.5 L/(mol*s), CA0 = 1 mol/L. "
         "Conversion?",
         "chemeng_cstrs_in_series_second_order", "beside Three CSTRs",
         R"j({"v0":"0.01 m^3/s","k":"0.5 L/(mol*s)","CA0":"1 mol/L","N":3})j"},
        {"Crosscurrent extraction, 4 stages, feed 100 kg/s of carrier with XF = 0.1, fresh solvent fed at 80 kg/s, K "
         "= 1.5. Final raffinate ratio?",
         crosscurrent, "the question gives 80 kg/s for S beside 4 stages",
         R"j({"F":"100 kg/s","K":1.5,"N":4,"XF":0.1})j"},
        {"Crosscurrent extraction over three stages with 60 kg/s of solvent, F = 100 kg/s, K = 2, XF = 0.1. XN?",
         crosscurrent, "beside three stages", R"j({"F":"100 kg/s","K":2.0,"N":3,"XF":0.1})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    expect_answered("PFR with recycle ratio R = 1, first order, v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s. Conversion?",
                    "chemeng_recycle_reactor_first_order");
    expect_answered("4 CSTRs in series, V = 5 m3 per tank, fed at 0.01 m^3/s, first-order, k = 0.1 /min. Conversion?",
                    in_series);
    expect_answered("A 20 m3 CSTR fed at 0.01 m^3/s, 3 such tanks in series, first-order, k = 0.1 /min. Conversion?",
                    in_series);
    expect_answered("CSTRs in series: N = 3, V = 5 m^3, v0 = 10 L/s, k = 0.06 1/min. Conversion?", in_series);
    expect_answered("Crosscurrent extraction, 4 stages, feed 100 kg/s of carrier with XF = 0.1, solvent 80 kg/s to "
                    "each stage, K = 1.5. XN?",
                    crosscurrent);
    expect_answered("Crosscurrent extraction: F = 100 kg/s, S = 20 kg/s, K = 1.5, N = 4, XF = 0.1. What is XN?",
                    crosscurrent);
}

// A count of like parts ("three feeds", "two liquids", "a coil and a
// jacket", "two wells") where the capability models one of them: a value
// given for "the feed" or with no owner is one part's or the whole's by
// guess, so the values of that part are left out and the doubt names the
// count. The same holds for a pure substance's constants beside several
// substances, for one rate constant beside several reactions, and for a
// count of components the lists do not have. A count the capability takes
// (tanks in series, a binary's two components), parts made one stream, or a
// single part still answer.
TEST(StatedConditions, SeveralItemsWhereTheCapabilityModelsOne) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* heating_data =
        "m = 1000 kg, UA = 800 W/K, cp = 4180 J/(kg K), Ts = 120 °C, T0 = 20 °C, t = 1 h. T?";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string coil_and_jacket = with("Heating a tank with both a coil and a jacket: ", heating_data);
    const Refused refused[] = {
        {"CSTR with three feeds: V = 2 m3, v0 = 0.004 m3/s for the feed, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3. "
         "Conversion?",
         "chemeng_cstr_conversion_second_order",
         "the question says 'three feeds', but the capability models one feed: whether v0 and CA0 are of one feed or "
         "of all three is unclear",
         R"j({"V":"2 m^3","k":"1e-5 m^3/(mol*s)"})j"},
        {"CSTR, first order, with two gas feeds: V = 2 m3, v0 = 0.01 m3/s, k = 0.01 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "the question says 'two gas feeds'",
         R"j({"V":"2 m^3","k":"0.01 1/s"})j"},
        {"A two-feed column: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1. Minimum reflux ratio?",
         "chemeng_binary_minimum_reflux", "the question says 'two-feed'", R"j({"alpha":2.5,"xD":0.95})j"},
        {coil_and_jacket.c_str(), heating,
         "the question says 'a coil and a jacket', but the capability models one heating surface",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Heating with two liquids: m = 600 kg for the liquid, UA = 2000 W/K, cp = 4180 J/(kg K), Ts = 120 °C, T0 = "
         "20 °C, t = 1 h. T?",
         heating, "whether m, cp and T0 are of one liquid or of both is unclear",
         R"j({"UA":"2000 W/K","T_s":"120 °C","t":"1 h"})j"},
        {"Exponential decline of two wells: qi = 500 bbl/day, Di = 0.2 1/yr, t = 2 yr. Cumulative production Np?",
         "chemeng_exponential_decline", "the question says 'two wells'", R"j({"t":"2 yr"})j"},
        {"Pump head for several liquids: p1 = 1 bar, p2 = 5 bar, rho = 900 kg/m3. H?", "chemeng_pump_head",
         "whether rho is of one liquid or of all is unclear", R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Ergun for a bed of two kinds of particle: dp = 1 mm, eps = 0.4, vs = 0.05 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 "
         "Pa s, L = 2 m. dP?",
         "chemeng_ergun_pressure_drop", "the question says 'two kinds of particle'",
         R"j({"eps":0.4,"vs":"0.05 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"PID with two controllers: Kc = 2 for the controller, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, "
         "0.3], bias = 50. u_last?",
         "chemeng_pid_controller_output", "the question says 'two controllers'",
         R"j({"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3]})j"},
        // One pure substance's constants, one reaction's rate constant.
        {"Rackett with two liquids: T = 272.039 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Vm?",
         "chemeng_rackett_liquid_volume",
         "the question says 'two liquids', but the capability is for one pure substance, and it does not say whose "
         "Tc, Pc and Zc are given",
         R"j({"T":"272.039 K"})j"},
        {"Peng-Robinson for three gases: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = 300 K, P = 50 bar. Z_vapour?",
         "chemeng_peng_robinson", "the question says 'three gases'", R"j({"T":"300 K","P":"50 bar"})j"},
        {"Batch time, first order, with three reactions: k = 0.01 1/s, X = 0.9. t?", "chemeng_batch_time_first_order",
         "the question says 'three reactions', but the capability models one reaction, with the rate constant k",
         R"j({"X":0.9})j"},
        // A count of components against the lists.
        {"Wilson with three components: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. gamma1?",
         "chemeng_wilson_activity_coefficients", "the question says 'three components', but x has 2 items", "{}"},
    };
    for (const Refused& q : refused) expect_refused(q);

    expect_answered("Three CSTRs in series, second order: N = 3, V = 1 m3 each, v0 = 0.005 m3/s, k = 1e-5 m3/(mol s), "
                    "CA0 = 1000 mol/m3. X?",
                    "chemeng_cstrs_in_series_second_order");
    expect_answered("CSTR with the two feeds mixed into one stream of v0 = 0.01 m3/s: V = 2 m3, k = 0.01 1/s. "
                    "Conversion X?",
                    "chemeng_cstr_conversion_first_order");
    expect_answered("Ergun with two fluids combined into one stream: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = "
                    "1000 kg/m3, mu = 0.001 Pa s, L = 1 m. dP?",
                    "chemeng_ergun_pressure_drop");
    expect_answered("CSTR, first order, fed with liquid: V = 2 m3, v0 = 0.01 m3/s, k = 0.01 1/s. Conversion?",
                    "chemeng_cstr_conversion_first_order");
    expect_answered(with("Heating with a jacket: ", heating_data).c_str(), heating);
    expect_answered(with("Heating a tank in a two-pass jacket: ", heating_data).c_str(), heating);
    expect_answered("Wilson with two components: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. gamma1?",
                    "chemeng_wilson_activity_coefficients");
    expect_answered("McCabe-Thiele for a feed of two components: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1, xB = 0.05, "
                    "R = 2. N?",
                    "chemeng_mccabe_thiele_stages");
    expect_answered("Rackett for a pure liquid: T = 272.039 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Vm?",
                    "chemeng_rackett_liquid_volume");
    expect_answered("Series reactions A -> B -> C, two reactions: k1 = 0.1 1/min, k2 = 0.05 1/min, CA0 = 1 mol/L. "
                    "t_max?",
                    "chemeng_series_reaction_maximum");
    expect_answered("PID controller output with two lags in the process: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e "
                    "= [1.0, 0.8, 0.5, 0.3], bias = 50. u_last?",
                    "chemeng_pid_controller_output");
    // The combined rate of a field: no count doubt, though an unread word
    // refuses it.
    expect_no_wrong_answer("Hyperbolic decline for a field of two wells with a combined initial rate qi = 1000 "
                           "bbl/day, Di = 0.3 1/yr, b = 0.5, t = 3 yr. Np?",
                           "chemeng_hyperbolic_decline");
}

// "one of three inlet streams", "one of 3 feeds", "one of the inlets": the
// tank's stated inlet is one of several, whatever the count is written as,
// and the flow and inlet concentration may be that stream's or the mixed
// one's. One inlet stream, or a single feed, stays answered.
TEST(StatedConditions, OneOfSeveralInletsOfATank) {
    using ask_expect::Answered;
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    const auto with = [](const char* head, const char* tail) {
        return std::string("Well-mixed tank") + head +
            ": V = 10 m^3, q = 0.01 m^3/s, C_in = 500 mol/m^3, C0 = 0 mol/m^3, t = 1000 s" + tail + ". Concentration?";
    };
    const std::string three_streams = with("", ", one of three inlet streams");
    const std::string three_feeds = with("", ", one of three feeds");
    const std::string digits = with("", ", one of 3 feeds");
    const std::string several = with("", ", one of several inlets");
    const std::string the_inlets = with("", ", one of the inlets");
    const std::string five = with("", ", one of five feeds");
    constexpr const char* form = R"j({"V":"10 m^3","C0":"0 mol/m^3","t":"1000 s"})j";
    const Refused refused[] = {
        {three_streams.c_str(), tank,
         "the question says 'one of three inlet streams', but the capability models one inlet: whether q and C_in "
         "are of one inlet or of all three is unclear",
         form},
        {three_feeds.c_str(), tank, "the question says 'one of three feeds', but the capability models one feed",
         form},
        {digits.c_str(), tank, "the question says 'one of 3 feeds'", form},
        {several.c_str(), tank, "the question says 'one of several inlets'", form},
        {the_inlets.c_str(), tank, "the question says 'one of the inlets'", form},
        {five.c_str(), tank, "the question says 'one of five feeds'", form},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string one_stream = with(" with one inlet stream", "");
    const std::string single_feed = with(" with a single feed", "");
    constexpr const char* read = R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j";
    const Answered answered[] = {
        {one_stream.c_str(), tank, "C", read},
        {single_feed.c_str(), tank, "C", read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "two 5 m3 tanks", "three equal CSTRs": a count of tanks says nothing of
// how they are joined, and tanks side by side, each fed a share, convert as
// one does. The reading keeps every value it read and says the arrangement
// is unsure; words that say the tanks follow one another, or the count
// given as the capability's own input, keep the answer.
TEST(StatedConditions, CountedTanksWithoutTheirArrangement) {
    constexpr const char* first = "chemeng_cstrs_in_series_first_order";
    constexpr const char* second = "chemeng_cstrs_in_series_second_order";
    const Refused refused[] = {
        {"CSTR, first order: two 5 m3 tanks, v0 = 0.01 m3/s, k = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order",
         "the question gives two tanks without saying whether they are in series or in parallel",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        {"Second-order reaction in three equal CSTRs, V = 1 m3 each, v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 "
         "mol/m3. Overall conversion?",
         second, "the question gives 3 tanks without saying whether they are in series or in parallel",
         R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3})j"},
        {"Equal CSTRs, first order: four tanks of 2 m3, v0 = 0.01 m3/s, k = 0.002 1/s. Conversion?", first,
         "the question gives 4 tanks without saying whether they are in series or in parallel",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"0.002 1/s","N":4})j"},
        {"Three equal 2 m3 CSTRs, first-order k = 0.004 1/s, v0 = 0.005 m3/s. Conversion?", first,
         "the question gives 3 tanks without saying whether they are in series or in parallel",
         R"j({"v0":"0.005 m^3/s","V":"2 m^3","k":"0.004 1/s","N":3})j"},
        // Said to stand side by side: the words themselves are the doubt.
        {"Three equal 2 m3 CSTRs in parallel, first-order k = 0.004 1/s, v0 = 0.005 m3/s. Conversion?", first,
         "the question says 'in parallel'"},
    };
    for (const Refused& q : refused) expect_refused(q);

    using ask_expect::Answered;
    const Answered answered[] = {
        {"CSTR, first order: two 5 m3 tanks in series, v0 = 0.01 m3/s, k = 0.001 1/s. Conversion?", first, "X",
         R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":2})j"},
        {"A cascade of three equal 2 m3 CSTRs, first-order k = 0.004 1/s, v0 = 0.005 m3/s. Conversion?", first, "X",
         R"j({"v0":"0.005 m^3/s","V":"2 m^3","k":"0.004 1/s","N":3})j"},
        {"Three equal CSTRs one after another, second order, each 1 m3, v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = "
         "1000 mol/m3. Overall conversion?",
         second, "X", R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3})j"},
        // The count as the capability's own input.
        {"v0 = 0.01 m^3/s, V = 5 m^3, k = 0.001 1/s, N = 3. X?", first, "X",
         R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j"},
    };
    for (const Answered& q : answered) ask_expect::expect_answered(q);
}

// "Stripper 2:", "extractor E-4": a staged column numbered or tagged is an
// item of plant, and its number no value. "benzene-toluene column": the
// substances a unit holds are no unknown kind of it. "four stages": a count
// written as a word is data, not a condition. Beside each, the near miss the
// rule is there for: a label where the count it looks like is missing, a
// second item the question turns to, a word that does name a kind or a way
// of working.
TEST(StatedConditions, NumberedColumnsMixturesAndCountsInWords) {
    using ask_expect::Answered;
    const Answered answered[] = {
        {"Stripper 2: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. What is x_out?", "chemeng_kremser_stripper",
         "x_out", R"({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})"},
        {"Absorber 2: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. NOG?",
         "chemeng_absorber_transfer_units", "NOG", R"({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})"},
        {"Given: extractor E-4; F = 100 kg/s; S = 80 kg/s; K = 1.5; N = 4; XF = 0.1; YS = 0.\nWhat is the fraction "
         "of the solute extracted?",
         "chemeng_countercurrent_extraction", "recovery",
         R"({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})"},
        {"Underwood minimum reflux of a benzene-toluene column: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1. What is "
         "Rmin?",
         "chemeng_binary_minimum_reflux", "Rmin", R"({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})"},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, four ideal stages, XF = 0.1, YS = 0. XN?",
         "chemeng_countercurrent_extraction", "XN", R"({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4,"XF":0.1,"YS":0.0})"},
        {"Multiple-contact crosscurrent extraction: F = 100 kg/s, S = 20 kg/s per stage, K = 1.5, four stages, XF = "
         "0.1. What is XN?",
         "chemeng_crosscurrent_extraction", "XN", R"({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4,"XF":0.1})"},
    };
    for (const Answered& q : answered) ask_expect::expect_answered(q);
    const Refused refused[] = {
        // The label is no number of stages.
        {"Extractor 4: F = 100 kg/s, S = 80 kg/s, K = 1.5, XF = 0.1, YS = 0. XN?",
         "chemeng_countercurrent_extraction", "it needs: N",
         R"({"F":"100 kg/s","S":"80 kg/s","K":1.5,"XF":0.1,"YS":0.0})"},
        {"Stripper 1: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. Its leaving liquid feeds stripper 2 with N = 4 "
         "and the same S and m. What is x_out of stripper 2?",
         "chemeng_kremser_stripper", "the question names stripper 2, one of several"},
        // A word of no substance before the column names a kind of it.
        {"Underwood minimum reflux of a dividing-wall column: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1. What is Rmin?",
         "chemeng_binary_minimum_reflux", "the question says 'dividing-wall', which no capability reads",
         R"({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})"},
        {"Underwood minimum reflux of a benzene-sidedraw column: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1. What is "
         "Rmin?",
         "chemeng_binary_minimum_reflux", "the question says 'benzene-sidedraw', which no capability reads"},
        // A word beside the count that tells how the stages work.
        {"Multiple-contact crosscurrent extraction: F = 100 kg/s, S = 20 kg/s per stage, K = 1.5, four agitated "
         "stages, XF = 0.1. What is XN?",
         "chemeng_crosscurrent_extraction",
         "the question says 'four agitated stages', which this capability does not take into account"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A count of stages right after the equipment's name ("Stripper 3 trays")
// is the equipment's, not a label: against a stated N that differs, or
// beside an asked number of stages, which one holds is a guess. A count of
// whole pieces of equipment ("two filters", "Scrubber 3 columns") where the
// capability models one leaves whose values and whose result unsaid. A
// volume assigned to its symbol beside a count of tanks may be the total,
// and a result asked "per stage" is not the capability's overall one. A
// count that agrees with N, a count of stages the capability does not use,
// one of several pieces asked about, and "each" or "per tank" still answer.
TEST(StatedConditions, CountsOfEquipmentBesideTheValuesOfOne) {
    using ask_expect::Answered;
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* in_series = "chemeng_cstrs_in_series_first_order";
    constexpr const char* filtration = "chemeng_cake_filtration_volume";
    constexpr const char* filter_data =
        "A = 1 m2, dP = 1 bar, mu = 1 cP, alpha = 1e11 m/kg, c = 20 kg/m3, Rm = 1e10 1/m, "
        "t = 10 min. Filtrate volume?";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string two_filters = with("Two filters: ", filter_data);
    const std::string first_of_two = with("The first of two filters: ", filter_data);
    const Refused refused[] = {
        {"Stripper 3 trays: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. Exit liquid mole fraction?", stripper,
         "the question says 'Stripper 3 trays' and gives N = 6", R"({"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})"},
        {"Absorber 2 stages: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. Outlet gas mole fraction?",
         "chemeng_kremser_absorber", "the question says 'Absorber 2 stages' and gives N = 5",
         R"({"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})"},
        {"Tower 8 plates: Fenske, alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages?",
         "chemeng_fenske_minimum_stages", "the question says 'Tower 8 plates', and the minimum number of",
         R"({"alpha":2.5,"xD":0.95,"xB":0.05})"},
        {two_filters.c_str(), filtration, "the question says 'Two filters', and this capability is of one filter",
         "{}"},
        {"Scrubber 3 columns: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. Height?",
         "chemeng_absorber_transfer_units", "the question says 'Scrubber 3 columns', and this capability is of one",
         "{}"},
        {"Fenske, two columns: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum stages?", "chemeng_fenske_minimum_stages",
         "the question says 'two columns'", "{}"},
        {"Three CSTRs in series, V = 15 m3, v0 = 0.01 m3/s, first order k = 0.001 1/s. Conversion?", in_series,
         "the question gives 15 m3 for V beside Three CSTRs", R"({"v0":"0.01 m^3/s","k":"0.001 1/s","N":3})"},
        {"Kremser absorber, N = 5 stages, A = 1.4, m = 2, y_in = 0.05, x_in = 0. Outlet gas mole fraction per stage?",
         "chemeng_kremser_absorber", "the question asks 'per stage'",
         R"({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* each_tank = R"({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3})";
    const Answered answered[] = {
        {"Absorber 5 stages: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. Outlet gas mole fraction?",
         "chemeng_kremser_absorber", "y_out", R"({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})"},
        {"Column 12 stages, benzene-toluene: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Distillate rate?",
         "chemeng_binary_separator_balance", "D", R"({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})"},
        {first_of_two.c_str(), filtration, "V",
         R"({"A":"1 m^2","dP":"1 bar","mu":"1 cP","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})"},
        {"PFR of 20 m3, fed 0.01 m3/s, k = 0.001 1/s. Conversion?", "chemeng_pfr_conversion_first_order", "X",
         R"({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})"},
        {"Three CSTRs in series, V = 5 m3 each, fed 0.01 m3/s, k = 0.001 1/s. Overall conversion?", in_series, "X",
         each_tank},
        {"Three CSTRs in series, V = 5 m3 per tank, fed 0.01 m3/s, k = 0.001 1/s. Conversion?", in_series, "X",
         each_tank},
        {"Three CSTRs in series, each V = 5 m3, fed 0.01 m3/s, k = 0.001 1/s. Conversion?", in_series, "X", each_tank},
    };
    for (const Answered& q : answered) ask_expect::expect_answered(q);
}

// Words a reactor question says of its own setting: "isobaric" that the
// capability lists among its assumptions, and "reaction" of a capability
// that takes the reaction's rate constant. Each is read as the setting; the
// same words joined to another setting ("non-isobaric", "not isobaric") or
// naming another quantity of the reaction (its heat, its rate, a k on the
// rate of reaction) stay refused.
TEST(StatedConditions, ReactorSettingSaidInWords) {
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_first_order";
    constexpr const char* gas_feed = R"j({"FA0":"2 mol/s","CA0":"20 mol/m^3","k":"0.01 1/s","eps":-0.5,"X":0.6})j";
    const ask_expect::Answered answered[] = {
        {"Isothermal isobaric gas PFR, first order: FA0 = 2 mol/s, CA0 = 20 mol/m3, k = 0.01 1/s, eps = -0.5, "
         "conversion 60 %. What is V in litres?",
         gas_pfr, "V", gas_feed},
        {"Gas-phase first-order reaction A -> 2B (eps = 1), FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s: PFR "
         "volume for X = 0.8?",
         gas_pfr, "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
        {"Assuming plug flow and constant density, what PFR volume gives 80 % conversion for a second-order liquid "
         "reaction (-rA = k CA^2) with v0 = 0.01 m^3/s, k = 1e-5 m^3/(mol*s) and CA0 = 1000 mol/m^3?",
         "chemeng_pfr_volume_second_order", "V",
         R"j({"v0":"0.01 m^3/s","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);

    const Refused refused[] = {
        {"Non-isobaric gas PFR, first order: FA0 = 2 mol/s, CA0 = 20 mol/m3, k = 0.01 1/s, eps = -0.5, X = 0.6. "
         "Volume?",
         gas_pfr, "the question says 'Non-isobaric'", gas_feed},
        {"Gas PFR, first order, not isobaric: FA0 = 2 mol/s, CA0 = 20 mol/m3, k = 0.01 1/s, eps = -0.5, X = 0.6. "
         "Volume?",
         gas_pfr, "the word 'not' changes the meaning", gas_feed},
        {"Adiabatic gas PFR, first order: FA0 = 2 mol/s, CA0 = 20 mol/m3, k = 0.01 1/s, eps = -0.5, X = 0.6. Volume?",
         gas_pfr, "the question says 'adiabatic'", gas_feed},
        {"CSTR: v0 = 0.01 m^3/s, V = 20 m^3, first-order k = 0.001 1/s. Conversion of the side reaction?",
         "chemeng_cstr_conversion_first_order", "the asked 'side'",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Second-order CSTR volume: v0 = 10 L/s, k = 0.01 L/(mol s) with k on the rate of reaction for 2A -> B, CA0 "
         "= 1 mol/L, X = 0.8.",
         "chemeng_cstr_volume_second_order", "the question asks about 'reaction'",
         R"j({"v0":"10 L/s","k":"0.01 L/(mol*s)","CA0":"1 mol/L","X":0.8})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // The reaction's other results are no result of a reactor's size.
    for (const char* other : {"What is the reaction rate at the outlet?", "What is the heat of reaction?"}) {
        const json::Value result = asked((std::string("CSTR: v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s. ") + other).c_str());
        SCOPED_TRACE(other);
        EXPECT_FALSE(result.contains("answer")) << json::write(result);
    }
}

// A controller gain and a process gain of opposite signs (or a zero one)
// close no negative-feedback loop: the reader says so itself rather than
// leave it to the computation. Gains of the same sign, both negative (a
// reverse-acting controller on a falling process) among them, close one.
// A "P" before "control", "controller" or "-only" is the proportional mode.
TEST(StatedConditions, ALoopOfPositiveFeedbackAndTheProportionalMode) {
    constexpr const char* offset = "chemeng_p_control_offset";
    const ask_expect::Answered answered[] = {
        {"P control offset: Kc = 2, K = 1.5, taus = [5, 2] min", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5,2],"t_unit":"min"})j"},
        {"P-only control offset? Kc=2, K=1.5, taus=[5,2] min", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5,2],"t_unit":"min"})j"},
        {"P-controller offset? Kc=2, K=1.5, taus=[5,2] min", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5,2],"t_unit":"min"})j"},
        {"P control offset: Kc = -2, K = -1.5, taus = [5, 2] min", offset, "offset",
         R"j({"Kc":-2.0,"K":-1.5,"taus":[5,2],"t_unit":"min"})j"},
        // The stability of the closed loop is asked of any sign of gain.
        {"Closed loop with num = [2], den = [1, 6, 11, 6] and a P controller Kc = -5: is it stable?",
         "chemeng_closed_loop_stability", "stable", R"j({"num":[2],"den":[1,6,11,6],"Kc":-5.0})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);

    const Refused refused[] = {
        {"P-only control offset? Kc=2, K=-1.5, taus=[5,2] min", offset, "Kc\u00b7K = -3 is not negative feedback",
         R"j({"Kc":2.0,"K":-1.5,"taus":[5,2],"t_unit":"min"})j"},
        {"Proportional control offset: Kc = -4, K = 0.5, taus = [3, 1] min", offset,
         "Kc\u00b7K = -2 is not negative feedback", nullptr},
        {"PI loop: Kc = 1, tauI = 5 min, K = -2, taus = [1, 1, 1] min. Gain margin?", "chemeng_pi_loop_margins",
         "Kc\u00b7K = -2 is not negative feedback", nullptr},
        {"P control offset: Kc = 0, K = 1.5, taus = [5, 2] min", offset, "is not negative feedback", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Series PID", "PID (series form)": the interacting form, whose settings
// act otherwise than the ideal form's the capability computes. "Series"
// said of lags, tanks or reactions, or in another clause than the
// controller, is no form of it.
TEST(StatedConditions, ASeriesFormControllerIsNoIdealOne) {
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* data =
        "Kc = 2, Ti = 10 s, Td = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. Controller output at the last "
        "sample?";
    const std::string series_form = std::string("Discrete PID (series form): ") + data;
    const std::string series_pid = std::string("Series PID: ") + data;
    const std::string hyphened = std::string("Discrete PID (series-form): ") + data;
    const std::string plain = std::string("Discrete PID: ") + data;
    const Refused refused[] = {
        {series_form.c_str(), pid, "the question says 'series', which this capability does not take into account"},
        {series_pid.c_str(), pid, "the question says 'series', which this capability does not take into account"},
        {hyphened.c_str(), pid, "the question says 'series', which this capability does not take into account"},
    };
    for (const Refused& q : refused) expect_refused(q);

    using ask_expect::Answered;
    const Answered answered[] = {
        {plain.c_str(), pid, "u_last",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        {"Ziegler-Nichols settings for lags in series: K = 2, taus = [1, 1, 1] min, PID controller. Integral time "
         "tauI in seconds?",
         "chemeng_ziegler_nichols_tuning", "tauI", R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"PID"})j"},
    };
    for (const Answered& q : answered) ask_expect::expect_answered(q);
}

// A fuel burnt in theoretical (stoichiometric) oxygen burns in oxygen, not
// in air: no excess of air reads it, whether a share of it, "with" or "in"
// it. The air's own share and the theoretical oxygen asked as a result
// stay answered.
TEST(StatedConditions, TheoreticalOxygenIsNoAir) {
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Refused refused[] = {
        {"Adiabatic flame temperature of C3H8 with 100% theoretical oxygen and T_in = 300 K?", flame,
         "the question burns the fuel in theoretical oxygen, but excess_air is an excess of air",
         R"({"fuel":"C3H8","T_in":"300 K"})"},
        {"Adiabatic flame temperature of C3H8 with 120% theoretical O2 and T_in = 300 K?", flame,
         "the question burns the fuel in theoretical oxygen", R"({"fuel":"C3H8","T_in":"300 K"})"},
        {"Flame: fuel CH4 burnt in stoichiometric oxygen, T_in = 298 K. T_ad?", flame,
         "the question burns the fuel in stoichiometric oxygen", R"({"fuel":"CH4","T_in":"298 K"})"},
        {"Methane burns with 120% theoretical oxygen. Theoretical O2 in mol per mol fuel?", flue,
         "the question burns the fuel in theoretical oxygen", R"({"fuel":"CH4"})"},
        {"Methane burns with 150 % of the stoichiometric oxygen. Dry CO2 fraction of the flue gas?", flue,
         "the question burns the fuel in stoichiometric oxygen", R"({"fuel":"CH4"})"},
        {"Propane burnt using theoretical O2: dry-basis CO2 mole fraction?", flue,
         "the question burns the fuel in theoretical oxygen", R"({"fuel":"C3H8"})"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const ask_expect::Answered answered[] = {
        {"Adiabatic flame temperature of C3H8 with 100% theoretical air and T_in = 300 K?", flame, "T_ad",
         R"({"fuel":"C3H8","excess_air":0.0,"T_in":"300 K"})"},
        {"Methane burns with 120% theoretical air. Theoretical O2 in mol per mol fuel?", flue, "O2_theoretical",
         R"({"fuel":"CH4","excess_air":0.2})"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// What a part of a column is fed (the reboiler, the condenser, the reflux
// drum, the top tray) is no feed of the column: the form leaves the flow
// out. The column itself, or its feed tray, fed a flow is fed its feed.
TEST(StatedConditions, APartOfAColumnFedIsNoColumnFeed) {
    constexpr const char* balance = "chemeng_binary_separator_balance";
    const Refused refused[] = {
        {"A column's reboiler is fed 100 kmol/h with zF = 0.4; distillate xD = 0.95, bottoms xB = 0.05. Distillate "
         "flow?",
         balance, "the question feeds the column's reboiler, whose intake is not the column's feed",
         R"({"zF":0.4,"xD":0.95,"xB":0.05})"},
        {"A column's reboiler is fed 100 kmol/h of steam; zF = 0.4, distillate xD = 0.95, bottoms xB = 0.05. "
         "Distillate flow?",
         balance, "the question feeds the column's reboiler", R"({"zF":0.4,"xD":0.95,"xB":0.05})"},
        {"The condenser of a column is fed 80 kmol/h of vapour; zF = 0.4, xD = 0.95, xB = 0.05. Distillate flow?",
         balance, "the question feeds the column's condenser", R"({"zF":0.4,"xD":0.95,"xB":0.05})"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const ask_expect::Answered answered[] = {
        {"A column is fed 100 kmol/h with zF = 0.4; distillate xD = 0.95, bottoms xB = 0.05. Distillate flow?",
         balance, "D", R"({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})"},
        {"The column is fed at 100 kmol/h; zF = 0.4, xD = 0.95, xB = 0.05. D?", balance, "D",
         R"({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})"},
        {"The feed tray is fed 100 kmol/h with zF = 0.4; distillate xD = 0.95, bottoms xB = 0.05. Distillate flow?",
         balance, "D", R"({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})"},
        {"The feed plate is fed 100 kmol/h; zF = 0.4, xD = 0.95, xB = 0.05. D?", balance, "D",
         R"({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// One word that names another model than the capability's, which would
// answer with its own all the same. A co-current column for the
// countercurrent Kremser and Colburn relations, hyphenated or not; the
// column without the word stays answered.
TEST(StatedConditions, ACoCurrentColumnIsNoCountercurrentOne) {
    constexpr const char* packed = "chemeng_absorber_transfer_units";
    constexpr const char* staged = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* why = "the question names a co-current column; this capability's equations are for "
                                "countercurrent flow";
    const Refused refused[] = {
        {"Co-current absorber: y1 = 0.05, y2 = 0.0025, x2 = 0, m = 0.9, A = 1.4, HOG = 80 cm. Z?", packed, why,
         R"j({"y1":0.05,"y2":0.0025,"x2":0.0,"m":0.9,"A":1.4,"HOG":"80 cm"})j"},
        {"Packed absorber, gas and liquid flowing co-current: y1 = 0.05, y2 = 0.0025, x2 = 0, m = 0.9, A = 1.4, "
         "HOG = 80 cm. NOG?",
         packed, why, R"j({"y1":0.05,"y2":0.0025,"x2":0.0,"m":0.9,"A":1.4,"HOG":"80 cm"})j"},
        {"Co-current absorber with N = 5 ideal stages: A = 1.4, m = 2, y_in = 0.05, x_in = 0. Fraction absorbed?",
         staged, why, R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Co-current stripper: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. What is the solute mole fraction in "
         "the leaving liquid?",
         stripper, why, R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const ask_expect::Answered answered[] = {
        {"Absorber: y1 = 0.05, y2 = 0.0025, x2 = 0, m = 0.9, A = 1.4, HOG = 80 cm. Z?", packed, "Z",
         R"j({"y1":0.05,"y2":0.0025,"x2":0.0,"m":0.9,"A":1.4,"HOG":"80 cm"})j"},
        {"Absorber with N = 5 ideal stages: A = 1.4, m = 2, y_in = 0.05, x_in = 0. Fraction absorbed?", staged,
         "recovery", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Stripper: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. What is the solute mole fraction in the leaving "
         "liquid?",
         stripper, "x_out", R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// Kozeny's name, in any order, dash or spelling, names the laminar
// Kozeny-Carman law (180/Re' alone), which Carman's full-range correlation
// exceeds by its turbulent term. Carman named alone is the capability's own.
TEST(StatedConditions, TheKozenyCarmanLawIsNoCarmanCorrelation) {
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* why = "the question names the Kozeny-Carman (laminar) equation; this capability uses "
                                "Carman's correlation, which adds a turbulent term";
    constexpr const char* form =
        R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j";
    const Refused refused[] = {
        {"Kozeny-Carman: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = 1 m. dP?",
         carman, why, form},
        {"Carman\u2013Kozeny: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = 1 m. "
         "dP?",
         carman, why, form},
        {"Kozeny Carman equation: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = "
         "1 m. dP?",
         carman, why, form},
    };
    for (const Refused& q : refused) expect_refused(q);

    const ask_expect::Answered answered[] = {
        {"Carman correlation: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = 1 m. "
         "dP?",
         carman, "dP", form},
        {"Carman's equation: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = 1 m. "
         "dP?",
         carman, "dP", form},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// A continuous or flow-through tank has a stream through it that a batch
// heated by steam has not. A batch or a plain stirred tank stays answered.
TEST(StatedConditions, ATankWithThroughFlowIsNoBatch) {
    constexpr const char* after_time = "chemeng_batch_heating_temperature";
    constexpr const char* to_reach = "chemeng_batch_heating_time";
    constexpr const char* why = "the question describes a tank with through-flow; this capability models a closed "
                                "batch";
    constexpr const char* heated =
        R"j({"m":"2500 kg","cp":"3.1 kJ/(kg*K)","UA":"4.5 kW/K","T_s":"150 degC","T0":"25 degC","t":"45 min"})j";
    constexpr const char* reaching =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j";
    const Refused refused[] = {
        {"Continuous stirred tank heated by steam: m = 2500 kg, cp = 3.1 kJ/(kg*K), UA = 4.5 kW/K, T_s = 150 degC, "
         "T0 = 25 degC, t = 45 min. T?",
         after_time, why, heated},
        {"Continuous-flow stirred tank heated by steam: m = 2500 kg, cp = 3.1 kJ/(kg*K), UA = 4.5 kW/K, T_s = 150 "
         "degC, T0 = 25 degC, t = 45 min. T?",
         after_time, why, heated},
        {"Flow-through vessel heated by steam: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = "
         "20 degC. Time to reach 80 degC?",
         to_reach, why, reaching},
    };
    for (const Refused& q : refused) expect_refused(q);

    const ask_expect::Answered answered[] = {
        {"Stirred tank heated by steam: m = 2500 kg, cp = 3.1 kJ/(kg*K), UA = 4.5 kW/K, T_s = 150 degC, T0 = 25 "
         "degC, t = 45 min. T?",
         after_time, "T", heated},
        {"Batch tank heated by steam: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC. "
         "Time to reach 80 degC?",
         to_reach, "t", reaching},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// The open loop asked of a capability of the closed-loop poles: its poles
// are the process's own. The open-loop transfer function named as the
// given, or the closed loop asked beside it, stays answered.
TEST(StatedConditions, TheOpenLoopAskedIsNoClosedLoop) {
    constexpr const char* loop = "chemeng_closed_loop_stability";
    constexpr const char* why = "the question asks about the open loop; this capability gives the closed-loop poles";
    constexpr const char* form = R"j({"num":[1],"den":[1,3,3,1],"Kc":10.0})j";
    const Refused refused[] = {
        {"Open loop: num = [1], den = [1, 3, 3, 1], Kc = 10. n_rhp?", loop, why, form},
        {"Open-loop poles: num = [1], den = [1, 3, 3, 1], Kc = 10. max_real?", loop, why, form},
        {"num = [1], den = [1, 3, 3, 1], Kc = 10. Is the open-loop system stable? n_rhp?", loop, why, form},
    };
    for (const Refused& q : refused) expect_refused(q);

    const ask_expect::Answered answered[] = {
        {"Closed loop: num = [1], den = [1, 3, 3, 1], Kc = 10. n_rhp?", loop, "n_rhp", form},
        {"Open-loop transfer function: num = [1], den = [1, 3, 3, 1], Kc = 10. n_rhp?", loop, "n_rhp", form},
        {"Open-loop system: num = [1], den = [1, 3, 3, 1], Kc = 10. Closed-loop n_rhp?", loop, "n_rhp", form},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// Steam condensing in the coil stays at one temperature and heats; the
// coolant of this capability warms along the coil. Cooling water in the
// coil is its own case.
// A mixed-flow (back-mixed) reactor, by any of its names, is no batch or
// plug-flow reactor: its series maximum, conversion and time are other
// values, so a batch or PFR capability refuses it. A batch reactor, and a
// plug-flow one where the capability is for plug flow, stay answered.
TEST(StatedConditions, AMixedFlowReactorIsNoBatchOrPlugFlowOne) {
    using ask_expect::Answered;
    using ask_expect::expect_answered;
    constexpr const char* series = "chemeng_series_reaction_maximum";
    constexpr const char* series_form = R"j({"k1":"0.003 1/s","k2":"0.001 1/s","CA0":"1 mol/L"})j";
    const auto in = [](const char* reactor) {
        return std::string("Series A -> B -> C in a ") + reactor +
            ", k1 = 0.003 1/s, k2 = 0.001 1/s, CA0 = 1 mol/L. Max CB?";
    };
    const std::string series_traps[] = {in("mixed-flow reactor"), in("back-mixed reactor"), in("single ideal mixer"),
                                        in("mixed flow reactor"), in("backmixed reactor"),  in("CSTR")};
    for (const std::string& q : series_traps)
        expect_refused({q.c_str(), series, "which this capability does not take into account", series_form});
    const Refused others[] = {
        {"First-order reaction in a mixed-flow reactor: k = 0.12 1/min, 90 % conversion. Time?",
         "chemeng_batch_time_first_order", "the question names a mixed-flow (back-mixed) reactor"},
        {"Second-order reaction in a back-mixed reactor: k = 0.2 L/(mol min), CA0 = 2 mol/L, t = 10 min. Conversion?",
         "chemeng_batch_conversion_second_order", "the question names a mixed-flow (back-mixed) reactor"},
        {"Liquid first-order reaction in a single ideal mixer: k = 0.05 1/s, v0 = 20 L/s, 95% conversion. Volume?",
         "chemeng_pfr_volume_first_order", "the question says 'ideal mixer'",
         R"j({"v0":"20 L/s","k":"0.05 1/s","X":0.95})j"},
    };
    for (const Refused& q : others) expect_refused(q);
    const std::string batch = in("batch reactor");
    const Answered near[] = {
        {batch.c_str(), series, "CB_max", series_form},
        {"Liquid first-order reaction in a plug-flow reactor: V = 2 m^3, v0 = 5 L/s, k = 0.004 1/s. Conversion?",
         "chemeng_pfr_conversion_first_order", "X", R"j({"v0":"5 L/s","V":"2 m^3","k":"0.004 1/s"})j"},
        // The CSTR's own capabilities take the same names as their own.
        {"Mixed-flow reactor (CSTR), first order: V = 20 m3, v0 = 10 L/s, k = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"CSTR (back-mixed), first order: V = 20 m3, v0 = 10 L/s, k = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j"},
        // A mixed-flow reactor sized for a conversion is the CSTR's, never
        // the plug-flow volume that shares its inputs.
        {"Liquid first-order reaction in a mixed-flow reactor: k = 0.05 1/s, v0 = 20 L/s, 95% conversion. Volume?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"20 L/s","k":"0.05 1/s","X":0.95})j"},
    };
    for (const Answered& q : near) expect_answered(q);
}

TEST(StatedConditions, CondensingSteamIsNoCoolantInACoil) {
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* why = "the question puts condensing steam in the coil, which stays at one temperature and "
                                "heats";
    constexpr const char* form = R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)",)j"
                                 R"j("t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j";
    const Refused refused[] = {
        {"Coil cooling with condensing steam in the coil: M = 5000 kg, cp = 2500 J/(kg K), W = 2 kg/s, cp_c = 4180 "
         "J/(kg K), t_in = 15 °C, UA = 3000 W/K, T0 = 120 °C, t = 2 h. Find T.",
         coil, why, form},
        {"Batch cooled by steam condensing in a coil: M = 5000 kg, cp = 2500 J/(kg K), W = 2 kg/s, cp_c = 4180 "
         "J/(kg K), t_in = 15 °C, UA = 3000 W/K, T0 = 120 °C, t = 2 h. Find T.",
         coil, why, form},
    };
    for (const Refused& q : refused) expect_refused(q);

    const ask_expect::Answered answered[] = {
        {"Coil cooling with cooling water in the coil: M = 5000 kg, cp = 2500 J/(kg K), W = 2 kg/s, cp_c = 4180 "
         "J/(kg K), t_in = 15 °C, UA = 3000 W/K, T0 = 120 °C, t = 2 h. Find T.",
         coil, "T", form},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

} // namespace

// "Vertical well": the upright well of the radial picture is the
// capability's own; a well of another shape or state still asks for what
// the capability leaves out.
TEST(StatedConditions, AVerticalWellIsTheRadialPicturesOwn) {
    const ask_expect::Answered answered[] = {
        {"Vertical well: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi at re = 1000 ft, pwf = 2500 psi, rw = "
         "0.3 ft. Steady flow rate?",
         radial, "q",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {"Steady radial flow to a vertical well: k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = "
         "250 m, rw = 0.1 m. Flow rate?",
         radial, "q",
         R"j({"k":"80 md","h":"12 m","mu":"1.8 cP","pe":"200 bar","pw":"150 bar","re":"250 m","rw":"0.1 m"})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);

    const std::string horizontal = well("Horizontal well, not a vertical well: ");
    const std::string fractured = well("Vertical well, hydraulically fractured: ");
    const std::string of_gas = well("Vertical gas well: ");
    const Refused refused[] = {
        {horizontal.c_str(), radial, "the question says 'horizontal', which this capability does not take into account"},
        {fractured.c_str(), radial, "the question says 'fractured', so the input S is needed"},
        {of_gas.c_str(), radial, "the question says 'gas', which this capability does not take into account"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Counter-current" is the capability's own "countercurrent" written with a
// hyphen; another flow pattern written so ("co-current", "cross-current")
// is still no word of it.
TEST(StatedConditions, OwnNameWordWithAHyphen) {
    constexpr const char* counter = "chemeng_countercurrent_extraction";
    constexpr const char* inputs = R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4,"XF":0.1,"YS":0.0})j";
    const ask_expect::Answered answered[] = {
        {"4 stages counter-current, carrier 100 kg/s, pure solvent 80 kg/s, K=1.5, XF=0.1 kg/kg. What fraction of "
         "the solute is extracted?",
         counter, "recovery", inputs},
        {"Counter-current extraction, 4 ideal stages: carrier 100 kg/s with 0.1 kg solute/kg carrier, clean solvent "
         "80 kg/s, K = 1.5 (mass ratios). How much is extracted?",
         counter, "recovery", inputs},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
    const Refused refused[] = {
        {"Co-current extraction, 4 ideal stages: carrier 100 kg/s with 0.1 kg solute/kg carrier, clean solvent 80 "
         "kg/s, K = 1.5 (mass ratios). How much is extracted?",
         counter, "'co current'", inputs},
        {"Cross-current extraction, 4 ideal stages: carrier 100 kg/s with 0.1 kg solute/kg carrier, clean solvent 80 "
         "kg/s, K = 1.5 (mass ratios). How much is extracted?",
         counter, "'Cross-current'", inputs},
        {"4 stages counter-current, carrier 100 kg/s, pure solvent 80 kg/s, K=1.5, XF=0.1 kg/kg, with 10 % "
         "back-mixing. What fraction of the solute is extracted?",
         counter, "could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "p_s = 101.325 kPa on the tank surface": the vessel the suction surface is
// of says what the pressure on the surface already is. Another place ("the
// tank roof", "the discharge tank"), the vapour pressure, and a height
// "above the tank surface" (which may be the pump's, a suction lift) stay
// open.
TEST(StatedConditions, APressureOnTheTankSurfaceIsTheSurfacePressure) {
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* rest = ", rho = 998 kg/m3, z_s = 2 m, h_f = 0.5 m";
    const std::string on_tank =
        std::string("NPSH available: p_s = 101.325 kPa on the tank surface, p_v = 2.339 kPa") + rest;
    const std::string npsha = on_tank + ". What is NPSHa?";
    const std::string vapour_head = on_tank + ". What is the vapour pressure head?";
    const ask_expect::Answered answered[] = {
        {npsha.c_str(), npsh, "NPSHa",
         R"j({"p_s":"101.325 kPa","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {vapour_head.c_str(), npsh, "vapour_head",
         R"j({"p_s":"101.325 kPa","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
    constexpr const char* without_p_s = R"j({"p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    const Refused refused[] = {
        {"NPSH available: p_s = 101.325 kPa on the tank roof, p_v = 2.339 kPa, rho = 998 kg/m3, z_s = 2 m, h_f = "
         "0.5 m. What is NPSHa?",
         npsh, "it needs: p_s", without_p_s},
        {"NPSH available: p_s = 101.325 kPa on the discharge tank surface, p_v = 2.339 kPa, rho = 998 kg/m3, z_s = "
         "2 m, h_f = 0.5 m. What is NPSHa?",
         npsh, "it needs: p_s", without_p_s},
        {"NPSH available: p_s = 101.325 kPa, p_v = 2.339 kPa on the tank surface, rho = 998 kg/m3, z_s = 2 m, h_f = "
         "0.5 m. What is NPSHa?",
         npsh, "it needs: p_v", R"j({"p_s":"101.325 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {"NPSH available: p_s = 101.325 kPa, p_v = 2.339 kPa, rho = 998 kg/m3, z_s = 2 m above the tank surface, "
         "h_f = 0.5 m. What is NPSHa?",
         npsh, "it needs: z_s", R"j({"p_s":"101.325 kPa","p_v":"2.339 kPa","rho":"998 kg/m^3","h_f":"0.5 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Ideal gas" beside an equation of state or a virial correlation: the two
// models give different compressibilities, so whichever way the words are
// joined or placed the reading stays open; the same question without them
// is answered.
TEST(StatedConditions, AnIdealGasIsNoRealGasModel) {
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* inputs = R"j({"Tc":"190.6 K","Pc":"46 bar","omega":0.011,"T":"300 K","P":"50 bar"})j";
    const ask_expect::Answered answered[] = {
        {"SRK: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = 300 K, P = 50 bar. Z_vapour?", srk, "Z_vapour", inputs},
        {"Peng-Robinson: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = 300 K, P = 50 bar. Z_vapour?", pr,
         "Z_vapour", inputs},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
    const Refused refused[] = {
        {"Ideal gas: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = 300 K, P = 50 bar. SRK Z_vapour?", srk,
         "'ideal gas'", inputs},
        {"Ideal gas: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = 300 K, P = 50 bar. Peng-Robinson Z_vapour?", pr,
         "'ideal gas'", inputs},
        {"Methane as an ideal-gas, SRK: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = 300 K, P = 50 bar. Z_vapour?",
         srk, "'ideal gas'", inputs},
        {"SRK, deviation from ideal gas: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = 300 K, P = 50 bar. Z_vapour?",
         srk, "'ideal gas'", inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "SRK for propane ... Z of the vapour?": of a capability whose results are
// each of one phase's root, "of the vapour" names the root asked, not a
// second fluid beside propane. A second substance named so ("of butane",
// "the vapour of water") still is one, whose form keeps none of propane's
// constants, and a capability without such roots reads "of the liquid" as
// the fluid it is.
TEST(StatedConditions, ThePhaseOfTheAskedRootIsNoSecondFluid) {
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* propane = R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"350 K","P":"10 bar"})j";
    const ask_expect::Answered answered[] = {
        {"SRK for propane: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 350 K, P = 10 bar. What is Z of the "
         "vapour?",
         srk, "Z_vapour", propane},
        // At 300 K the cubic has a liquid root beside the vapour's (at 350 K
        // and 10 bar propane has only its vapour's).
        {"SRK for propane: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 300 K, P = 10 bar. What is Z of the "
         "liquid?",
         srk, "Z_liquid", R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"300 K","P":"10 bar"})j"},
        {"Peng-Robinson EOS for CO2: Tc = 304.2 K, Pc = 73.8 bar, ω = 0.224, at 310 K and 50 bar. Fugacity "
         "coefficient of the vapour?",
         pr, "phi_vapour", R"j({"Tc":"304.2 K","Pc":"73.8 bar","omega":0.224,"T":"310 K","P":"50 bar"})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
    const Refused refused[] = {
        {"SRK for propane: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 350 K, P = 10 bar. What is Z of the "
         "vapour of butane?",
         srk, "the question gives values of propane and of butane", R"j({"T":"350 K","P":"10 bar"})j"},
        {"SRK for propane: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 350 K, P = 10 bar. Z of the vapour of "
         "water?",
         srk, "the question gives values of propane and of water", R"j({"T":"350 K","P":"10 bar"})j"},
        {"Lee-Kesler for propane: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 300 K. Vapour pressure of the "
         "liquid?",
         "chemeng_lee_kesler_vapour_pressure", "the question gives values of propane and of liquid"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(StatedConditions, ANonIdealFlowReactorIsNotTheIdealModel) {
    constexpr const char* cstr_v = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_x = "chemeng_cstr_conversion_first_order";
    constexpr const char* pfr_x = "chemeng_pfr_conversion_first_order";
    constexpr const char* sized = R"j({"v0":"10 L/s","k":"0.001 1/s","X":0.9})j";
    constexpr const char* given = R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j";
    constexpr const char* why = "non-ideal reactor";
    const Refused refused[] = {
        {"CSTR with dead volume, first order: v0 = 10 L/s, k = 0.001 1/s, X = 90 %. Volume?", cstr_v, why, sized},
        {"CSTR with a stagnant zone, first order: v0 = 10 L/s, k = 0.001 1/s, X = 90 %. Volume?", cstr_v, why,
         sized},
        {"Poorly mixed CSTR, first order: v0 = 10 L/s, k = 0.001 1/s, X = 90 %. Volume?", cstr_v, why, sized},
        {"CSTR with bypass, first order: v0 = 10 L/s, k = 0.001 1/s, X = 90 %. Volume?", cstr_v, why, sized},
        {"CSTR with a dead zone, first order: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. Conversion?", cstr_x, why,
         given},
        {"Non-ideal CSTR, first order: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. Conversion?", cstr_x, why, given},
        {"PFR with a dead zone, first order: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. Conversion?", pfr_x, why, given},
    };
    for (const Refused& q : refused) expect_refused(q);
    const ask_expect::Answered answered[] = {
        {"Ideal CSTR, first order: v0 = 10 L/s, k = 0.001 1/s, X = 90 %. Volume?", cstr_v, "V", sized},
        {"Tubular PFR, first order: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. Conversion?", pfr_x, "X", given},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// "Peng-Robinson ... methane at 300 K and 50 bar: Z of the liquid?": where
// the cubic has one real root the engine gives it as both phases' root, so
// the root asked by its phase is the question's only when the one root is
// that phase's. Above the critical temperature (given in any unit) there is
// no liquid; below it a compressed liquid has no vapour root and a vapour
// below its vapour pressure no liquid root; next to the critical point the
// one root's phase cannot be told. The form keeps every value. A liquid's
// one root asked as the liquid's, a supercritical fluid's asked as the
// vapour's, and either root where the cubic has three stay answered.
TEST(StatedConditions, ARootAskedByAPhaseTheCubicDoesNotHaveIsRefused) {
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* methane = R"j({"Tc":"190.6 K","Pc":"45.99 bar","omega":0.011,"T":"300 K","P":"50 bar"})j";
    constexpr const char* hexane = R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.3,"T":"300 K","P":"10 bar"})j";
    const Refused refused[] = {
        {"Peng-Robinson: Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011, T = 300 K, P = 50 bar. Z of the liquid?", pr,
         "above the critical temperature 190.6 K, the cubic has one real root, Z = 0.9017, a supercritical fluid's: "
         "there is no liquid root",
         methane},
        {"SRK: Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011, T = 300 K, P = 50 bar. Fugacity coefficient of the "
         "liquid?",
         srk, "there is no liquid root", methane},
        {"SRK: Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011, T = 300 K, P = 50 bar. What is Z_liquid?", srk,
         "there is no liquid root", methane},
        {"Peng-Robinson for methane with Tc = -82.6 degC, Pc = 45.99 bar, omega = 0.011, T = 298 K, P = 50 bar. "
         "Liquid Z?",
         pr, "at T = 298 K, at or above the critical temperature",
         R"j({"Tc":"-82.6 degC","Pc":"45.99 bar","omega":0.011,"T":"298 K","P":"50 bar"})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 300 K, P = 10 bar. Z of the vapour?", pr,
         "the question asks the vapour root, but the cubic has one real root, Z = 0.05225, a liquid's: at this "
         "temperature and pressure there is no vapour root",
         hexane},
        {"SRK: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 300 K, P = 10 bar. Fugacity coefficient of the vapour?",
         srk, "a liquid's: at this temperature and pressure there is no vapour root", hexane},
        {"SRK for propane: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 350 K, P = 20 bar. Fugacity coefficient "
         "of the liquid?",
         srk, "a vapour's: at this temperature and pressure there is no liquid root",
         R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"350 K","P":"20 bar"})j"},
        {"Peng-Robinson: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 369.5 K, P = 42.2 bar. Z of the vapour?", pr,
         "near the critical point the cubic has one real root, Z = 0.3545, whose phase cannot be told"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const ask_expect::Answered answered[] = {
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 300 K, P = 10 bar. Z of the liquid?", pr,
         "Z_liquid", hexane},
        {"Peng-Robinson: Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011, T = 300 K, P = 50 bar. Z of the vapour?", pr,
         "Z_vapour", methane},
        {"SRK: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 600 K, P = 10 bar. Fugacity coefficient of the vapour?",
         srk, "phi_vapour", R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.3,"T":"600 K","P":"10 bar"})j"},
        {"SRK for propane: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 350 K, P = 20 bar. Fugacity coefficient "
         "of the vapour?",
         srk, "phi_vapour", R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"350 K","P":"20 bar"})j"},
        // Three roots at 400 K and 10 bar.
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 400 K, P = 10 bar. Z of the liquid?", pr,
         "Z_liquid", R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.3,"T":"400 K","P":"10 bar"})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 400 K, P = 10 bar. Z of the vapour?", pr,
         "Z_vapour", R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.3,"T":"400 K","P":"10 bar"})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// "The polynomial uses T in degC.", "with T in degC in the cp polynomial":
// a note that the T of a cp fit is in another scale than kelvin makes its
// coefficients other numbers than the capability's, so they stay off the
// form. A note of kelvin or of absolute temperature says what the
// capability takes already.
TEST(StatedConditions, ScaleNoteOfACpFit) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const std::string data = "Heat added? n = 5 mol, a = 28.1, b = 0.0035, T1 = 300 K, T2 = 600 K";
    const std::string q[] = {
        data + ". The polynomial uses T in degC.",
        data + ". The polynomial uses T in °C.",
        data + ", with T in degC in the cp polynomial.",
    };
    const Refused refused[] = {
        {q[0].c_str(), sensible,
         "the question says the cp fit takes T in degC, while the capability takes its coefficients per kelvin"},
        {q[1].c_str(), sensible, "the cp fit takes T in °C"},
        {q[2].c_str(), sensible, "the cp fit takes T in degC",
         R"j({"n":"5 mol","a":28.1,"T1":"300 K","T2":"600 K"})j"},
        {"Mean heat capacity? n = 2 kmol, a = 29, b = 0.002, c = 1e-6, d = 0, T1 = 25 degC, T2 = 400 degC. The "
         "polynomial uses T in degC.",
         sensible, "the cp fit takes T in degC"},
    };
    for (const Refused& r : refused) expect_refused(r);
    const std::string inputs = R"j({"n":"5 mol","a":28.1,"b":0.0035,"T1":"300 K","T2":"600 K"})j";
    const std::string kelvin = data + ". The polynomial uses T in kelvin.";
    const std::string absolute = data + ". The polynomial uses absolute temperature.";
    const ask_expect::Answered answered[] = {
        {kelvin.c_str(), sensible, "Q", inputs.c_str()},
        {absolute.c_str(), sensible, "Q", inputs.c_str()},
    };
    for (const ask_expect::Answered& a : answered) ask_expect::expect_answered(a);
}

// "units mmHg_degC ... The equation uses T in K.": the convention chosen and
// the note say two units of T, and the constants fit only one; the choice
// stays off the form. A note that agrees with the units, or none, leaves
// the reading as it is.
TEST(StatedConditions, AntoineUnitsAgainstATemperatureNote) {
    constexpr const char* vapour = "chemeng_antoine_vapour_pressure";
    const std::string data = "Vapour pressure at 60 degC? Antoine A = 6.90565, B = 1211.033, C = 220.79, units "
                             "mmHg_degC, base log10.";
    const std::string kelvin = data + " The equation uses T in K.";
    const std::string constants = data + " The constants use T in K.";
    const Refused refused[] = {
        {kelvin.c_str(), vapour,
         "the question gives the units mmHg_degC and also says T is in K; check the convention",
         R"j({"A":6.90565,"B":1211.033,"C":220.79,"base":"log10","T":"60 degC"})j"},
        {constants.c_str(), vapour, "also says T is in K"},
        {"At what temperature does water boil under P = 70 kPa? Antoine A = 8.07131, B = 1730.63, C = 233.426, "
         "units mmHg_degC, base log10. The equation uses T in K.",
         "chemeng_antoine_boiling_temperature", "also says T is in K"},
        {"Bubble pressure at 95 degC? x = [0.4, 0.6], ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, "
         "219.482]], units mmHg_degC, base log10. The equation uses T in K.",
         "chemeng_raoult_bubble_pressure", "also says T is in K"},
    };
    for (const Refused& r : refused) expect_refused(r);
    const std::string inputs =
        R"j({"A":6.90565,"B":1211.033,"C":220.79,"units":"mmHg_degC","base":"log10","T":"60 degC"})j";
    const std::string agreeing = data + " The equation uses T in degC.";
    const ask_expect::Answered answered[] = {
        {data.c_str(), vapour, "Psat", inputs.c_str()},
        {agreeing.c_str(), vapour, "Psat", inputs.c_str()},
        // The unit asked of a resulting T is no note of the constants'.
        {"Dew-point temperature of a benzene-toluene vapour y = [0.4, 0.6] at P = 101.325 kPa with ant = "
         "[[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]], units = mmHg_degC, base = log10. What is T "
         "in K?",
         "chemeng_raoult_dew_temperature", "T",
         R"j({"y":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
         R"j("base":"log10","P":"101.325 kPa"})j"},
    };
    for (const ask_expect::Answered& a : answered) ask_expect::expect_answered(a);
}
