// An answer is a promise: the capability, the asked result, every value and
// every unit are what the question says. Where one of them would rest on a
// guess, the reader states its doubt and fills the form only with what it
// read surely. Each table pairs the questions that must be refused, with the
// doubt that says why and the values the form keeps, with near neighbours in
// plain wording that must still be answered.
#include "ask_expect.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using ask_expect::Answered;
using ask_expect::asked;
using ask_expect::expect_answered;
using ask_expect::expect_refused;
using ask_expect::Refused;

constexpr const char* separator = "chemeng_binary_separator_balance";
constexpr const char* separator_inputs = R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j";
constexpr const char* purge = "chemeng_recycle_purge";
constexpr const char* purge_inputs = R"j({"F0":"150 mol/s","zA":0.9,"X":0.25,"f":0.1})j";
constexpr const char* series = "chemeng_series_reaction_maximum";
constexpr const char* series_inputs = R"j({"k1":"0.5 1/min","k2":"0.2 1/min","CA0":"2 mol/L"})j";
constexpr const char* film_inputs =
    R"j({"D":"2e-5 m^2/s","P":"101.3 kPa","T":"300 K","L":"5 mm","yA1":0.3,"yA2":0.05})j";
constexpr const char* heating = "chemeng_batch_heating_temperature";
constexpr const char* heating_inputs =
    R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"300 K","t":"1 h"})j";
constexpr const char* pump = "chemeng_pump_head";
constexpr const char* pump_inputs = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j";
constexpr const char* darcy = "chemeng_radial_darcy_flow";
constexpr const char* darcy_inputs =
    R"j({"k":"5e-14 m^2","h":"12 m","mu":"2 mPa*s","pe":"20 MPa","pw":"15 MPa","re":"300 m","rw":"0.1 m"})j";

// The words after the asked result (its species after "of", its stream
// after "in", an extreme before it) choose among results that share a noun;
// one that the chosen result lacks means another result was asked for.
TEST(SureReading, WordsAfterTheAskedResultChooseIt) {
    const Refused refused[] = {
        {"Binary separator with F = 100 mol/s, zF = 0.4, xD = 0.95 and xB = 0.05: what is the recovery of the light "
         "component in the bottoms?",
         separator, "the result recovery_D is not about the asked 'bottom'", separator_inputs},
        {"Binary separator with F = 100 mol/s, zF = 0.4, xD = 0.95 and xB = 0.05: what is the recovery of the heavy "
         "component in the distillate?",
         separator, "the result recovery_B is not about the asked 'distillate'", separator_inputs},
        {"Binary separator with F = 100 mol/s, zF = 0.4, xD = 0.95 and xB = 0.05: what is the distillate recovery of "
         "the heavy component?",
         separator, "the result recovery_D is not about the asked 'heavy'", separator_inputs},
        {"Reversible reaction A <-> B batch: k1 = 0.2 1/min, k2 = 0.05 1/min, CA0 = 1 mol/L, CB0 = 0 mol/L, t = 10 "
         "min. What is the conversion of B?",
         "chemeng_reversible_first_order_batch", "the result X is not about the asked 'B'",
         R"j({"k1":"0.2 1/min","k2":"0.05 1/min","CA0":"1 mol/L","CB0":"0 mol/L","t":"10 min"})j"},
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. What is the flow of A in the purge?", purge,
         "is not about the asked 'A'", purge_inputs},
        // "a" is no article here: a capital letter after "of" is a species.
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. What is the mole fraction of A in the "
         "recycle?",
         purge, "the result y_inert is not about the asked 'A'", purge_inputs},
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. What is the production rate of A?", purge,
         "the result product is not about the asked 'A'", purge_inputs},
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min and CA0 = 2 mol/L: what is the maximum "
         "concentration of C?",
         series, "the result CC is not the asked 'maximum'", series_inputs},
        // Three results are concentrations and the primary is none of them:
        // the headline would answer something not asked.
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min and CA0 = 2 mol/L: what is the "
         "concentration?",
         series, "the question names the results CB_max, CA, CC alike", series_inputs},
        {"Stagnant film: D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K, L = 5 mm, yA1 = 0.3 and yA2 = 0.05. What is the "
         "diffusion of B?",
         "chemeng_stefan_diffusion_flux", "the result NA is not about the asked 'B'", film_inputs},
        {"Kremser absorber: N = 6, A = 1.3, m = 1.8, y_in = 0.03, x_in = 0. What is the fraction of the solvent "
         "absorbed?",
         "chemeng_kremser_absorber", "the result recovery is not about the asked 'solvent'",
         R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
        // The capability computes the head, but the asked shaft power needs
        // the flow and the efficiency.
        {"Pump with p1 = 1 bar, p2 = 5 bar and rho = 1000 kg/m^3: what shaft power does it need?", pump,
         "the result P_shaft needs them", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        // A bare noun that may be short for "mole fraction" names both.
        {"Kremser absorber: N = 6, A = 1.3, m = 1.8, y_in = 0.03, x_in = 0. Fraction?", "chemeng_kremser_absorber",
         "the question names the results y_out, recovery alike",
         R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
        // One flux restates the other with its sign, but of another species.
        {"Equimolar counterdiffusion: D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K, L = 5 mm, yA1 = 0.3 and yA2 = 0.05. "
         "Flux?",
         "chemeng_equimolar_counterdiffusion", "the question names the results NA, NB alike", film_inputs},
        // The results are at B's maximum; a condition on another species is
        // another moment.
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min and CA0 = 2 mol/L: concentration of A when "
         "C is at its maximum?",
         series, "the result CA is not about the asked 'C'", series_inputs},
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min and CA0 = 2 mol/L: what is the "
         "concentration of C at the maximum of A?",
         series, "the result CC is not about the asked 'A'", series_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Binary separator with F = 100 mol/s, zF = 0.4, xD = 0.95 and xB = 0.05: what is the recovery of the light "
         "component in the distillate?",
         separator, "recovery_D", separator_inputs},
        {"Binary separator with F = 100 mol/s, zF = 0.4, xD = 0.95 and xB = 0.05: what is the recovery of the heavy "
         "component in the bottoms?",
         separator, "recovery_B", separator_inputs},
        {"Reversible reaction A <-> B batch: k1 = 0.2 1/min, k2 = 0.05 1/min, CA0 = 1 mol/L, CB0 = 0 mol/L, t = 10 "
         "min. What is the conversion of A?",
         "chemeng_reversible_first_order_batch", "X",
         R"j({"k1":"0.2 1/min","k2":"0.05 1/min","CA0":"1 mol/L","CB0":"0 mol/L","t":"10 min"})j"},
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. What is the purge flow?", purge, "P",
         purge_inputs},
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. What is the mole fraction of inert in the "
         "recycle?",
         purge, "y_inert", purge_inputs},
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. What is the production rate of B?", purge,
         "product", purge_inputs},
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min and CA0 = 2 mol/L: what is the maximum "
         "concentration of B?",
         series, "CB_max", series_inputs},
        {"Equimolar counterdiffusion: D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K, L = 5 mm, yA1 = 0.3 and yA2 = 0.05. "
         "What is the molar flux of A?",
         "chemeng_equimolar_counterdiffusion", "NA", film_inputs},
        {"Kremser absorber: N = 6, A = 1.3, m = 1.8, y_in = 0.03, x_in = 0. What is the fraction of the solute "
         "absorbed?",
         "chemeng_kremser_absorber", "recovery", R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
        {"Reversible reaction A <-> B batch: k1 = 0.2 1/min, k2 = 0.05 1/min, CA0 = 1 mol/L, CB0 = 0 mol/L, t = 10 "
         "min. Conversion X?",
         "chemeng_reversible_first_order_batch", "X",
         R"j({"k1":"0.2 1/min","k2":"0.05 1/min","CA0":"1 mol/L","CB0":"0 mol/L","t":"10 min"})j"},
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min and CA0 = 2 mol/L: concentration of A when "
         "B is at its maximum?",
         series, "CA", series_inputs},
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min and CA0 = 2 mol/L: what is the "
         "concentration of C at the maximum of B?",
         series, "CC", series_inputs},
        {"Equimolar counterdiffusion: D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K, L = 5 mm, yA1 = 0.3 and yA2 = 0.05. "
         "What is the equimolar counterdiffusion flux?",
         "chemeng_equimolar_counterdiffusion", "", film_inputs},
        {"Blending: W = [[0.9, 0.1], [0.3, 0.7]], p = [0.5, 0.5], P = 10 kg/s. Flows of all feeds?",
         "chemeng_blending_flows", "F", R"j({"W":[[0.9,0.1],[0.3,0.7]],"p":[0.5,0.5],"P":"10 kg/s"})j"},
        // The plural names the list of every component's.
        {"What are the activity coefficients from the Wilson equation for x = [0.3, 0.7] and Lam = [[1, 0.5], [1.5, "
         "1]]?",
         "chemeng_wilson_activity_coefficients", "gamma", R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
        // Tied results headed by the primary one: the answer gives them all.
        {"What is the activity coefficient from the Wilson equation for x = [0.3, 0.7] and Lam = [[1, 0.5], [1.5, "
         "1]]?",
         "chemeng_wilson_activity_coefficients", "", R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A reactor capability's conversion is A's, whose rate and feed the question
// states: a conversion asked of another species is none of its results,
// however the species is said ("X is of B?", "after 10 min of B?"). A span
// of time followed by other words, or by A, asks the capability's own.
TEST(SureReading, AConversionAskedOfAnotherSpeciesIsNotA) {
    constexpr const char* pfr = "chemeng_pfr_conversion_second_order";
    constexpr const char* pfr_given = "PFR, second order, k = 0.8 L/(mol min), CA0 = 0.5 mol/L, v0 = 2 L/min, V = 10 L.";
    constexpr const char* pfr_inputs = R"j({"v0":"2 L/min","V":"10 L","k":"0.8 L/(mol*min)","CA0":"0.5 mol/L"})j";
    constexpr const char* batch = "chemeng_batch_conversion_second_order";
    constexpr const char* batch_given = "Batch reactor, -rA = k CA^2, k = 0.05 L/(mol s), CA0 = 0.2 mol/L.";
    constexpr const char* batch_inputs = R"j({"k":"0.05 L/(mol*s)","CA0":"0.2 mol/L","t":"10 min"})j";
    constexpr const char* first = "chemeng_batch_conversion_first_order";
    constexpr const char* first_inputs = R"j({"k":"0.1 1/min","t":"10 min"})j";
    const auto with = [](const char* given, const char* ask) { return std::string(given) + " " + ask; };
    const std::string refused_questions[] = {
        with(pfr_given, "X is of B?"),
        with(batch_given, "Conversion after 10 min of B?"),
        with(batch_given, "Conversion of B after 10 min?"),
        "Batch, first order, k = 0.1 1/min: conversion after 10 min of B?",
        with(pfr_given, "What conversion, of B?"),
    };
    const Refused refused[] = {
        {refused_questions[0].c_str(), pfr, "the result X is not about the asked 'B'", pfr_inputs},
        {refused_questions[1].c_str(), batch, "the result X is not about the asked 'B'", batch_inputs},
        {refused_questions[2].c_str(), batch, "the result X is not about the asked 'B'", batch_inputs},
        {refused_questions[3].c_str(), first, "the result X is not about the asked 'B'", first_inputs},
        {refused_questions[4].c_str(), pfr, "the result X is not about the asked 'B'", pfr_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string answered_questions[] = {
        with(pfr_given, "X is of A?"),
        with(pfr_given, "X?"),
        with(pfr_given, "What conversion, of A?"),
        with(batch_given, "Conversion after 10 min?"),
        with(batch_given, "Conversion after 10 min of A?"),
        with(batch_given, "A -> B. Conversion after 10 min?"),
        "Batch, first order, k = 0.1 1/min: conversion after 10 min of reaction?",
    };
    const Answered answered[] = {
        {answered_questions[0].c_str(), pfr, "X", pfr_inputs},
        {answered_questions[1].c_str(), pfr, "X", pfr_inputs},
        {answered_questions[2].c_str(), pfr, "X", pfr_inputs},
        {answered_questions[3].c_str(), batch, "X", batch_inputs},
        {answered_questions[4].c_str(), batch, "X", batch_inputs},
        {answered_questions[5].c_str(), batch, "X", batch_inputs},
        {answered_questions[6].c_str(), first, "X", first_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// An asked symbol names a result only as that result's own symbol; one that
// is an input's symbol, in any case, asks about an input.
TEST(SureReading, AskedSymbolsAreReadExactly) {
    const Refused refused[] = {
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t "
         "= 1 h. What is the time t?",
         heating, "the asked quantity is the input t", heating_inputs},
        {"Equimolar counterdiffusion: D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K, L = 5 mm, yA1 = 0.3 and yA2 = 0.05. "
         "What is the flux NA of B?",
         "chemeng_equimolar_counterdiffusion", "the result NA is not about the asked 'B'", film_inputs},
        {"Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is rho?",
         pump, "the asked quantity is the input rho", pump_inputs},
        {"Radial Darcy flow: k = 5e-14 m^2, h = 12 m, mu = 2 mPa s, pe = 20 MPa, pw = 15 MPa, re = 300 m, rw = 0.1 "
         "m. What is the permeability k?",
         darcy, "the asked quantity is the input k", darcy_inputs},
        // The asked word is none of the capability's words.
        {"Wilson activity coefficients for x = [0.3, 0.7] and Lam = [[1, 0.5], [1.5, 1]]: what is the heat of "
         "mixing?",
         "chemeng_wilson_activity_coefficients", "the asked 'heat' is not a word of this capability",
         R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t "
         "= 1 h. What is the liquid temperature T?",
         heating, "T", heating_inputs},
        {"Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the "
         "shaft power?",
         pump, "P_shaft", pump_inputs},
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, PID controller. What is the integral time tauI?",
         "chemeng_ziegler_nichols_tuning", "tauI", R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min","controller":"PID"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words that change an input's value or case: the case a default stands for,
// a share of the theoretical air, percent in words, a stated condition that
// the value contradicts, a word right after the value.
TEST(SureReading, WordsThatChangeAValueAreRead) {
    const Refused refused[] = {
        {"Radial Darcy flow to a damaged well: k = 5e-14 m^2, h = 12 m, mu = 2 mPa s, pe = 20 MPa, pw = 15 MPa, re = "
         "300 m, rw = 0.1 m. What is the flow rate?",
         darcy, "the question says 'damaged', so the optional input S is needed", darcy_inputs},
        {"Minimum reflux: alpha = 2.2, zF = 0.45, xD = 0.96, q = 1 and the feed enters as saturated vapour. Rmin?",
         "chemeng_binary_minimum_reflux", "the question says 'saturated vapour', which q as stated is not",
         R"j({"alpha":2.2,"zF":0.45,"xD":0.96})j"},
        {"Binary separator: F = 100 mol/s, zF = 0.6 heavy, xD = 0.95, xB = 0.05. What is the distillate flow D?",
         separator, "the words after zF are not read", R"j({"F":"100 mol/s","xD":0.95,"xB":0.05})j"},
        {"Pump: p1 = 1 bar g, p2 = 5 bar g, rho = 1000 kg/m^3. What is the total head H?", pump,
         "the words after p1 are not read", R"j({"rho":"1000 kg/m^3"})j"},
        // A word after a value that is no word of its input may make it
        // another quantity: each such value is left out of the form.
        {"Ergun pressure drop: dp = 0.5 mm, eps = 0.38, vs = 5 mm/s, rho = 1000 kg/m^3, mu = 0.001 Pa*s, L = 0.8 m "
         "diameter",
         "chemeng_ergun_pressure_drop", "the question says 'diameter' after the value of L, which is the bed depth",
         R"j({"dp":"0.5 mm","eps":0.38,"vs":"5 mm/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
        {"Exponential decline: qi = 1000 STB/day, Di = 0.25 1/yr effective, t = 3 yr. Rate?",
         "chemeng_exponential_decline",
         "the question says 'effective' of Di, which is the initial nominal decline rate",
         R"j({"qi":"1000 STB/day","t":"3 yr"})j"},
        // A value left over whose words name the items of a list may be one
        // more item: the list is left out of the form.
        {"PI loop: Kc = 0.8, tauI = 4 min, process gain 1.5, lags 2, 1 and 0.5 min, plus a measurement lag of 0.5 "
         "min. Gain margin?",
         "chemeng_pi_loop_margins", "left over may be one more item of taus",
         R"j({"Kc":0.8,"tauI":"4 min","K":1.5,"t_unit":"min"})j"},
        // The whole feed of a mixture is not the feed of A.
        {"Gas-phase plug-flow reactor, first order, k = 0.05 s^-1, total molar feed 20 mol/s with yA0 = 0.5, CA0 = "
         "40 mol/m^3, eps = 0.5, X = 0.8. Volume?",
         "chemeng_pfr_gas_volume_first_order", "the question says 'total' of FA0",
         R"j({"CA0":"40 mol/m^3","k":"0.05 s^-1","eps":0.5,"X":0.8})j"},
        // A stripping factor is not the absorption factor A.
        {"Kremser absorber: N = 5, stripping factor A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?",
         "chemeng_kremser_absorber", "the question says 'stripping' of A",
         R"j({"N":5.0,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        // An effective (secant) decline is not the nominal rate Di.
        {"Harmonic decline: qi = 1000 bbl/day, effective Di = 0.4 1/yr, t = 3 yr. Rate?", "chemeng_harmonic_decline",
         "the question says 'effective' of Di", R"j({"qi":"1000 bbl/day","t":"3 yr"})j"},
        {"Equimolar counterdiffusion, D = 2.3e-5 m^2/s, P = 101325 Pa, T = 298.15 K, L = 0.1 m, yA1 = 2000 ppm, yA2 = "
         "500 ppm. Molar flux of A?",
         "chemeng_equimolar_counterdiffusion", "the question says 'ppm' after the value of yA1",
         R"j({"D":"2.3e-5 m^2/s","P":"101325 Pa","T":"298.15 K","L":"0.1 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Radial Darcy flow to a well: k = 5e-14 m^2, h = 12 m, mu = 2 mPa s, pe = 20 MPa, pw = 15 MPa, re = 300 m, "
         "rw = 0.1 m. What is the flow rate?",
         darcy, "q", darcy_inputs},
        // 120% of the theoretical air is 20% excess.
        {"Adiabatic flame temperature of CH4 with 120% theoretical air and T_in = 300 K?",
         "chemeng_adiabatic_flame_temperature", "T_ad", R"j({"fuel":"CH4","excess_air":0.2,"T_in":"300 K"})j"},
        {"Adiabatic flame temperature of CH4 with 20% excess air and T_in = 300 K?",
         "chemeng_adiabatic_flame_temperature", "T_ad", R"j({"fuel":"CH4","excess_air":0.2,"T_in":"300 K"})j"},
        {"CSTR first order with v0 = 1 L/s, k = 0.1 1/s and X = 50 percent: what is the reactor volume V?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"1 L/s","k":"0.1 1/s","X":0.5})j"},
        {"Binary separator: F = 100 mol/s, zF = 40 per cent, xD = 95 per cent, xB = 5 per cent. Distillate flow D?",
         separator, "D", R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Minimum reflux: alpha = 2.2, zF = 0.45, xD = 0.96, q = 1 and the feed enters as saturated liquid. Rmin?",
         "chemeng_binary_minimum_reflux", "Rmin", R"j({"alpha":2.2,"zF":0.45,"xD":0.96,"q":1.0})j"},
        {"Harmonic decline: qi = 1000 bbl/day, nominal Di = 0.4 1/yr, t = 3 yr. Rate?", "chemeng_harmonic_decline", "q",
         R"j({"qi":"1000 bbl/day","Di":"0.4 1/yr","t":"3 yr"})j"},
        // Words after a value that belong to a clause of their own, to
        // another value of the same phrase, or to the asked unit.
        {"A tank holding V0 = 2 m^3 of pure water (C0 = 0 mol/m^3) is fed q_in = 0.004 m^3/s of brine at C_in = 500 "
         "mol/m^3 while q_out = 0.002 m^3/s leaves. What is the concentration after t = 10 min?",
         "chemeng_variable_volume_tank", "C",
         R"j({"V0":"2 m^3","q_in":"0.004 m^3/s","q_out":"0.002 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"10 min"})j"},
        {"Minimum reflux of a binary column, alpha = 2.4, zF = 0.45 saturated liquid feed (q = 1), xD = 0.97?",
         "chemeng_binary_minimum_reflux", "Rmin", R"j({"alpha":2.4,"zF":0.45,"xD":0.97,"q":1.0})j"},
        {"Phase angle of a first-order lag K = 3, taus = [5] s at w = 0.2 rad/s in degrees?",
         "chemeng_lag_frequency_response", "phase_deg", R"j({"K":3.0,"taus":[5],"t_unit":"s","w":"0.2 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "With half the volume of part (a), V = 20 m3": a scale said of an input
// beside its value leaves unsure whether the value is the earlier case's or
// this one's; the form leaves it out. A scale of something that is no input
// ("half the catalyst") said right before a value doubts that value. The
// same value said plainly, or a share said of a stream rather than of the
// case, is answered.
TEST(SureReading, AScaleOfAnotherCaseLeavesTheStatedValueOut) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* cstr_form = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* kremser_form = R"j({"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j";
    const Refused refused[] = {
        {"With half the volume of part (a), V = 20 m3: v0 = 0.01 m3/s, k = 0.001 1/s. First-order CSTR conversion?",
         cstr, "the question says 'half the volume', so the stated V may be the value of another case", cstr_form},
        {"With half the volume: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s. First-order CSTR conversion?", cstr,
         "'half the volume'", cstr_form},
        {"With twice the volume of the first reactor, V = 20 m3: v0 = 0.01 m3/s, k = 0.001 1/s. First-order CSTR "
         "conversion?",
         cstr, "'twice the volume'", cstr_form},
        {"With 20 % more volume than part (a), V = 20 m3: v0 = 0.01 m3/s, k = 0.001 1/s. First-order CSTR conversion?",
         cstr, "'20 % more volume'", cstr_form},
        {"With the square root of the volume of part (a), V = 20 m3: v0 = 0.01 m3/s, k = 0.001 1/s. First-order CSTR "
         "conversion?",
         cstr, "'square root of the volume'", cstr_form},
        {"With one more stage than part (a), N = 5: A = 1.4, m = 2, y_in = 0.05, x_in = 0. Kremser y_out?", kremser,
         "'one more stage', so the stated N", kremser_form},
        {"With one stage added to part (a), N = 5: A = 1.4, m = 2, y_in = 0.05, x_in = 0. Kremser y_out?", kremser,
         "'one stage added', so the stated N", kremser_form},
        {"With a third of the solvent used before, S = 90 kg/s: F = 100 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. "
         "Countercurrent XN?",
         "chemeng_countercurrent_extraction", "'a third of the solvent', so the stated S",
         R"j({"F":"100 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        {"At half the pressure of the first test, dP = 100 kPa: A = 1 m2, mu = 0.001 Pa s, alpha = 1e11 m/kg, c = 20 "
         "kg/m3, Rm = 1e10 1/m, t = 10 min. Filtrate volume?",
         "chemeng_cake_filtration_volume", "'half the pressure', so the stated dP",
         R"j({"A":"1 m^2","mu":"0.001 Pa*s","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j"},
        // The rate of a feed is its flow, not the rate constant.
        {"With half the feed rate of the first case, FA0 = 10 mol/s: CA0 = 40 mol/m3, k = 0.05 1/s, eps = 1, X = 0.8. "
         "Gas PFR volume, first order?",
         "chemeng_pfr_gas_volume_first_order", "'half the feed rate', so the stated FA0 may",
         R"j({"CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
        {"With four times the UA: UA = 500 W/K, m = 1000 kg, cp = 4180 J/(kg K), T_s = 393 K, T0 = 293 K, t = 2 h. T?",
         heating, "'four times the UA', so the stated UA",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"393 K","T0":"293 K","t":"2 h"})j"},
        {"With half the catalyst: k = 0.002 1/s, t = 20 min. First-order batch conversion?",
         "chemeng_batch_conversion_first_order", "'half the catalyst', so the stated k", R"j({"t":"20 min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"As before: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s. First-order CSTR conversion?", cstr, "X",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Using the results above: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s. First-order CSTR conversion?", cstr, "X",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Half the feed leaves as distillate: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Distillate flow?",
         separator, "D", separator_inputs},
        {"With three stages, N = 3: A = 1.4, m = 2, y_in = 0.05, x_in = 0. Kremser y_out?", kremser, "y_out",
         R"j({"N":3.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"With more stages, N = 8: A = 1.4, m = 2, y_in = 0.05, x_in = 0. Kremser y_out?", kremser, "y_out",
         R"j({"N":8.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Today's flow is 20 % higher", "k rises by 50 %", "the feed is split
// equally between two reactors", "half the feed bypasses the reactor": a
// clause of its own that changes a value the question gives. The stated value
// is not the asked case's and the changed one is not worked out, so the form
// leaves the input out and keeps the rest. A percent said as a level ("eta =
// 70 %", "80 % conversion", "20 % excess air"), as an adjective of a case
// not asked ("a 10 % higher flow would need ...") or as a make-up ("10 % of
// which is inert") changes no value on the form.
TEST(SureReading, AValueChangedInAClauseOfItsOwnLeavesTheForm) {
    constexpr const char* pump_without_flow = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j";
    constexpr const char* pump_stated = "Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 70 %. ";
    constexpr const char* cstr_volume = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_conversion = "chemeng_cstr_conversion_first_order";
    constexpr const char* cstr_stated =
        "What conversion does the CSTR reach? Its volume is 800 L. The feed is 2 L/min. The first-order rate constant "
        "is 0.01 1/min. ";
    const std::string later = std::string(pump_stated) + "Next year the flow will be 15 % lower. Shaft power then?";
    const std::string per_cent = std::string(pump_stated) + "The flow is now 20 per cent lower. Shaft power?";
    const std::string bypass = std::string(cstr_stated) + "Half the feed bypasses the reactor.";
    const std::string split = std::string(cstr_stated) + "The feed is split equally between two such reactors.";
    const std::string inert =
        "Find the CSTR volume for 80 % conversion. Feed 10 L/s, 10 % of which is inert; k = 0.05 1/s (first order).";
    const std::string aside = std::string(pump_stated) + "What is the shaft power? A 10 % higher flow would need a "
                                                         "larger motor.";
    const std::string plain = std::string(pump_stated) + "What is the shaft power?";
    const Refused refused[] = {
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 70 percent. Today's flow is 20 % "
         "higher. Shaft power today?",
         pump, "the question says '20 % higher' of Q, a change of the value it gives", pump_without_flow},
        {later.c_str(), pump, "'15 % lower' of Q", pump_without_flow},
        {per_cent.c_str(), pump, "'20 per cent lower' of Q", pump_without_flow},
        // Said in parentheses after the value, of the feed by its noun.
        {"Find the CSTR volume for 80 % conversion. Feed 10 L/s; k = 0.05 1/s (first order). (Feed from yesterday's "
         "log; today's feed is 10 % higher.)",
         cstr_volume, "'10 % higher' of v0", R"j({"k":"0.05 1/s"})j"},
        {"Find the CSTR volume for 80 % conversion. Feed 10 L/s; k = 0.05 1/s (first order). At the new temperature "
         "k rises by 50 %.",
         cstr_volume, "'rises by 50 %' of k", R"j({"v0":"10 L/s","X":0.8})j"},
        {"First-order batch reactor: k = 0.002 1/s, t = 20 min. The rate constant is 30 % higher with the new "
         "catalyst. Conversion with the new catalyst?",
         "chemeng_batch_conversion_first_order", "'30 % higher' of k", R"j({"t":"20 min"})j"},
        {bypass.c_str(), cstr_conversion, "'Half the feed bypasses' of v0, a share of the value it gives",
         R"j({"V":"800 L","k":"0.01 1/min"})j"},
        {split.c_str(), cstr_conversion, "two reactors", R"j({"V":"800 L","k":"0.01 1/min"})j"},
        // Refused for the percent left unread, with the stated values kept.
        {inert.c_str(), cstr_volume, "1 stated value(s) could not be placed", R"j({"v0":"10 L/s","k":"0.05 1/s"})j"},
        {aside.c_str(), pump, "1 stated value(s) could not be placed", pump_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {plain.c_str(), pump, "P_shaft", pump_inputs},
        {"Find the CSTR volume for X = 80 %. Feed 10 L/s; k = 0.05 1/s (first order).", cstr_volume, "V",
         R"j({"v0":"10 L/s","k":"0.05 1/s","X":0.8})j"},
        {"Adiabatic flame temperature of CH4 with 20 % excess air and T_in = 300 K?",
         "chemeng_adiabatic_flame_temperature", "T_ad", R"j({"fuel":"CH4","excess_air":0.2,"T_in":"300 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "at 2x the flow", "the flow x2", "if the flow rises tenfold", "a 2x larger
// tank", "k is 3x higher at 80 degC", "UA 3x larger": a multiple of a value
// the question gives asks at another value of that input, which the form
// leaves out; the other stated values stay. A symbol such as x2 ("x2 = 0")
// is no multiple.
TEST(SureReading, AMultipleOfAStatedValueLeavesTheForm) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* cstr_stated = "First-order CSTR: V = 2 m^3, v0 = 5 L/s, k = 0.004 1/s";
    constexpr const char* without_flow = R"j({"V":"2 m^3","k":"0.004 1/s"})j";
    constexpr const char* tank_stated =
        "Flushing a stirred tank: V = 3 m^3, q = 60 L/min, C_in = 0 mol/L, C0 = 1.5 mol/L";
    const std::string times_flow = std::string(cstr_stated) + ". What is the conversion at 2x the flow?";
    const std::string flow_times = std::string(cstr_stated) + ". What is the conversion with the flow x2?";
    const std::string fold = std::string(cstr_stated) + ". Conversion if the flow rises tenfold?";
    const std::string larger = std::string(cstr_stated) + ". What is the conversion with a 2x larger tank?";
    const std::string hotter = std::string(cstr_stated) + "; k is 3x higher at 80 degC. Conversion at 80 degC?";
    const std::string raised = std::string(tank_stated) + ", flow then raised 3x. Outlet concentration after 1 h?";
    const std::string plain = std::string(cstr_stated) + ". Conversion?";
    const Refused refused[] = {
        {times_flow.c_str(), cstr, "the question says '2x' of v0, a change of the value it gives", without_flow},
        {flow_times.c_str(), cstr, "the question says 'x2' of v0", without_flow},
        {fold.c_str(), cstr, "tenfold", without_flow},
        {larger.c_str(), cstr, "the question says '2x' of V", R"j({"v0":"5 L/s","k":"0.004 1/s"})j"},
        {hotter.c_str(), cstr, "the question says '3x' of k", R"j({"v0":"5 L/s","V":"2 m^3"})j"},
        {raised.c_str(), "chemeng_unsteady_mixing_tank", "the question says '3x' of q",
         R"j({"V":"3 m^3","C_in":"0 mol/L","C0":"1.5 mol/L","t":"1 h"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. Shaft power at 2x the flow?",
         pump, "the question says '2x' of Q", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j"},
        {"A jacketed kettle holds m = 800 kg of oil (cp = 2.1 kJ/(kg K)) at T0 = 15 degC; steam at T_s = 150 degC "
         "heats it through UA = 1.2 kW/K. Oil temperature after t = 45 min, with UA 3x larger?",
         heating, "the question says '3x' of UA",
         R"j({"m":"800 kg","cp":"2.1 kJ/(kg*K)","T_s":"150 degC","T0":"15 degC","t":"45 min"})j"},
        {"Carman: dp = 0.5 mm, eps = 0.38, vs = 5 mm/s, rho = 1000 kg/m^3, mu = 0.001 Pa*s, L = 0.8 m. Pressure drop "
         "at 2x the superficial velocity?",
         "chemeng_carman_pressure_drop", "the question says '2x' of vs",
         R"j({"dp":"0.5 mm","eps":0.38,"rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"0.8 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Colburn: y1 = 0.04, y2 = 0.002, x2 = 0, m = 0.9, A = 1.6, HOG = 0.75 m. Packed height?",
         "chemeng_absorber_transfer_units", "Z", R"j({"y1":0.04,"y2":0.002,"x2":0.0,"m":0.9,"A":1.6,"HOG":"0.75 m"})j"},
        {plain.c_str(), cstr, "X",
         R"j({"v0":"5 L/s","V":"2 m^3","k":"0.004 1/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "t = 30 min. C after 1 h instead?", "Head if the liquid were 20 % denser?":
// the result asked under a changed value. The stated value of the changed
// input is another case's, so a refused reading leaves it off the form,
// whether the change is a value in the asked clause or words that name the
// input ("denser", "efficient", "suction losses", "gas velocity"). The asked
// time with no other time stated is the case itself and is answered.
TEST(SureReading, AResultAskedUnderAChangedValueLeavesTheStatedOneOut) {
    constexpr const char* second_order = "chemeng_batch_conversion_second_order";
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* npsh_stated =
        "NPSH: p_s = 1 atm, p_v = 2.339 kPa, rho = 998 kg/m3, z_s = 2 m, h_f = 0.5 m. ";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* ergun_stated =
        "Ergun: dp = 5 mm, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, L = 2 m. ";
    const std::string losses = std::string(npsh_stated) + "NPSHa if the suction losses doubled?";
    const std::string tank = std::string(npsh_stated) + "NPSHa with the tank 3 m above the pump instead?";
    const std::string denser_gas = std::string(ergun_stated) + "dP with a denser gas?";
    const std::string faster_gas = std::string(ergun_stated) + "dP if the gas velocity were raised?";
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    const Refused refused[] = {
        {"Mixing tank: V = 4 m3, q = 2 L/s, C_in = 50 mol/m3, C0 = 10 mol/m3, t = 30 min. What is C after 1 h?",
         "chemeng_unsteady_mixing_tank", "the question asks for the result after 1 h, not the stated t",
         R"j({"V":"4 m^3","q":"2 L/s","C_in":"50 mol/m^3","C0":"10 mol/m^3"})j"},
        // The asked time is quoted in the question's own words.
        {"Mixing tank: V = 4 m3, q = 2 L/s, C_in = 50 mol/m3, C0 = 10 mol/m3, t = 30 min. What is C in 1 h?",
         "chemeng_unsteady_mixing_tank", "the question asks for the result in 1 h, not the stated t",
         R"j({"V":"4 m^3","q":"2 L/s","C_in":"50 mol/m^3","C0":"10 mol/m^3"})j"},
        {"Mixing tank: V = 4 m3, q = 2 L/s, C_in = 50 mol/m3, C0 = 10 mol/m3, t = 30 min. C within 1 h?",
         "chemeng_unsteady_mixing_tank", "the question asks for the result within 1 h, not the stated t",
         R"j({"V":"4 m^3","q":"2 L/s","C_in":"50 mol/m^3","C0":"10 mol/m^3"})j"},
        {"Second-order batch reactor: k = 2e-4 m^3/(mol s), CA0 = 500 mol/m^3, t = 30 s. Conversion after 90 s "
         "instead?",
         second_order, "after 90 s, not the stated t", R"j({"k":"2e-4 m^3/(mol*s)","CA0":"500 mol/m^3"})j"},
        {"Exponential decline: qi = 500 bbl/day, Di = 0.25 1/yr, t = 1 yr. Np after 3 yr instead?",
         "chemeng_exponential_decline", "after 3 yr, not the stated t", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr"})j"},
        {"Pump: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3. Head if the liquid were 20 % denser?", pump,
         "a changed liquid density (rho)", R"j({"p1":"1 bar","p2":"4 bar"})j"},
        {"Pump: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3, Q = 36 m3/h, eta = 0.7. Shaft power at 80 % efficiency "
         "instead?",
         pump, "a changed pump efficiency", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"36 m^3/h"})j"},
        {losses.c_str(), npsh, "h_f", R"j({"p_v":"2.339 kPa","rho":"998 kg/m^3"})j"},
        {tank.c_str(), npsh, "z_s", R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","h_f":"0.5 m"})j"},
        {denser_gas.c_str(), ergun, "a changed fluid density (rho)",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {faster_gas.c_str(), ergun, "vs", R"j({"dp":"5 mm","eps":0.4,"rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        // A bare comparative names the changed input: a larger reactor its
        // volume, a hotter drum its temperature.
        {"CSTR: v0 = 0.01 m3/s, k = 0.05 1/s, V = 1 m3, first order. What would the conversion be had the reactor "
         "been larger?",
         cstr, "a changed reactor volume (V)", R"j({"v0":"0.01 m^3/s","k":"0.05 1/s"})j"},
        {"CSTR, first order: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. X should the tank be bigger?", cstr,
         "a changed reactor volume (V)", R"j({"v0":"10 L/s","k":"0.001 1/s"})j"},
        {"Flash at 95 °C and 1 atm: z = [0.5, 0.5], Antoine log10 mmHg °C [[6.90565, 1211.033, 220.79], [6.95464, "
         "1344.8, 219.482]]. V/F were the drum hotter?",
         "chemeng_raoult_isothermal_flash", "(T)", nullptr},
        // Unnamed, the changed input stays a guess and the form keeps the
        // stated values; a comparative beside a value may tell the asked
        // case from a stated reference, which stays.
        {"CSTR: v0 = 0.01 m3/s, k = 0.05 1/s, V = 1 m3, first order. What is the new conversion?", cstr,
         "the new conversion", R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"0.05 1/s"})j"},
        {"Watson: T_ref = 373.15 K, Hvap_ref = 40656 J/mol, Tc = 647.1 K. Watson Hvap at a temperature 75 K lower?",
         "chemeng_watson_heat_of_vaporization", "",
         R"j({"T_ref":"373.15 K","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Mixing tank: V = 4 m3, q = 2 L/s, C_in = 50 mol/m3, C0 = 10 mol/m3. C after 1 h?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"4 m^3","q":"2 L/s","C_in":"50 mol/m^3","C0":"10 mol/m^3","t":"1 h"})j"},
        {"Second-order batch reactor: k = 2e-4 m^3/(mol s), CA0 = 500 mol/m^3. Conversion after 90 s?", second_order,
         "X", R"j({"k":"2e-4 m^3/(mol*s)","CA0":"500 mol/m^3","t":"90 s"})j"},
        {"Batch heating: m = 1500 kg, cp = 3.9 kJ/(kg K), UA = 900 W/K, Ts = 110 degC, T0 = 15 degC. Temperature "
         "after 3 h?",
         heating, "T",
         R"j({"m":"1500 kg","cp":"3.9 kJ/(kg*K)","UA":"900 W/K","T_s":"110 degC","T0":"15 degC","t":"3 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "k = 0.0.01", "R = 2..5", "K=1 .5", "Kc = 1 0": a mistyped number is no
// value, and its leading part (0.0, 2, 1) would be a wrong one; the form
// leaves the input empty and the doubt quotes the number. Digits grouped in
// thousands, a decimal that ends a sentence, a unit that starts with a digit
// and a mixed fraction are read as before.
TEST(SureReading, AMistypedNumberIsNoValue) {
    const Refused refused[] = {
        {"First order batch reactor, k = 0.0.01 1/s. What conversion after 1000 s?",
         "chemeng_batch_conversion_first_order", "the value '0.0.01' is not a number this reader can read",
         R"j({"t":"1000 s"})j"},
        {"Recycle reactor: v0 0.01 m3/s, V 20 m3, k 0.001 1/s, recycle ratio R = 2..5. Conversion?",
         "chemeng_recycle_reactor_first_order", "the value '2..5'",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Kremser absorber: N=5 stages, A=1..4, m=2, y_in=0.05, x_in=0. Outlet gas mole fraction?",
         "chemeng_kremser_absorber", "the value '1..4'", R"j({"N":5.0,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        // The feed of 100 kg/s holds its solute: no carrier flow F either.
        {"Countercurrent extraction: feed 100 kg/s, solvent 80 kg/s, K=1 .5, 4 stages, XF=0.1, YS=0. Raffinate XN?",
         "chemeng_countercurrent_extraction", "the value '1 .5'", R"j({"S":"80 kg/s","N":4,"XF":0.1,"YS":0.0})j"},
        {"Closed loop stability: num [1], den [1, 3, 3, 1], Kc = 1 0. stable?", "chemeng_closed_loop_stability",
         "the value '1 0'", R"j({"num":[1],"den":[1,3,3,1]})j"},
        {"Lee-Kesler Psat at T = 400 K, Tc = 568.7 K, Pc = 24.9 bar, omega = .3.99",
         "chemeng_lee_kesler_vapour_pressure", "the value '.3.99'",
         R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar"})j"},
        {"Antoine A=8.0.7131, B=1730.63, C=233.426 (mmHg, degC, log10). Vapour pressure at 100 degC?",
         "chemeng_antoine_vapour_pressure", "the value '8.0.7131'",
         R"j({"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 degC"})j"},
        {"Fenske: alpha = 2.5, xD = 0..95, xB = 0.05. Minimum number of stages?", "chemeng_fenske_minimum_stages",
         "the value '0..95'", R"j({"alpha":2.5,"xB":0.05})j"},
        // A value placed by its label, not by "=".
        {"Peng-Robinson: Tc 507.6 K, Pc 30.25 bar, omega 0..2975, T 400 K, P 10 bar. Vapour Z?",
         "chemeng_peng_robinson", "the value '0..2975'",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","T":"400 K","P":"10 bar"})j"},
        // A space after the point or inside the decimals: the leading digits
        // alone are another value.
        {"Batch reactor, first order: k = 0. 05 1/s, t = 100 s. Conversion?", "chemeng_batch_conversion_first_order",
         "the value '0. 05' is not a number this reader can read", R"j({"t":"100 s"})j"},
        {"Batch reactor, first order, k = 0.0 5 1/s, t = 100 s. Conversion?", "chemeng_batch_conversion_first_order",
         "the value '0.0 5'", R"j({"t":"100 s"})j"},
        {"Exponential decline: qi = 500 bbl/d, Di = 0. 2 1/yr, t = 4 yr. Rate?", "chemeng_exponential_decline",
         "the value '0. 2'", R"j({"qi":"500 bbl/day","t":"4 yr"})j"},
        {"Fenske: alpha = 2.5, xD = 0.9 5, xB = 0.05. Nmin?", "chemeng_fenske_minimum_stages", "the value '0.9 5'",
         R"j({"alpha":2.5,"xB":0.05})j"},
        {"Rackett: T = 272 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.27 63. Molar volume?",
         "chemeng_rackett_liquid_volume", "the value '0.27 63'",
         R"j({"T":"272 K","Tc":"369.83 K","Pc":"42.48 bar"})j"},
        // The broken number ends the sentence.
        {"Virial: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0. 2. Z?",
         "chemeng_virial_compressibility", "the value '0. 2'",
         R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar"})j"},
        // A free value after "at".
        {"Antoine A=8.07131, B=1730.63, C=233.426 (mmHg, degC, log10). Boiling point at 760. 5 mmHg?",
         "chemeng_antoine_boiling_temperature", "the value '760. 5'",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Fenske: alpha = 2.5, xB = 0.05, xD = 0.95. Minimum number of stages?", "chemeng_fenske_minimum_stages",
         "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {"Stirred tank: V = 10 m3, q = 0.01 m3/s, C_in = 1 000 mol/m3, C0 = 0 mol/m3, t = 1000 s. C?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"1000 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Stirred tank: V = 10 m3, q = 0.01 m3/s, C_in = 500 mol/m3, C0 = 0 mol/m3, t = 1 1/2 h. C?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1.5 h"})j"},
        {"Batch, first order: k = 2 1/h, t = 2 h. X?", "chemeng_batch_conversion_first_order", "X",
         R"j({"k":"2 1/h","t":"2 h"})j"},
        {"PI loop: Kc = 1, tauI = 5 min, K = 2, lags [1, 1, 1] min. Gain margin?", "chemeng_pi_loop_margins", "GM",
         R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1,1,1],"t_unit":"min"})j"},
        {"Closed loop stability: num [1], den [1, 3, 3, 1], Kc = 10. stable?", "chemeng_closed_loop_stability",
         "stable", R"j({"num":[1],"den":[1,3,3,1],"Kc":10.0})j"},
        {"Antoine A=8.07131, B=1730.63, C=233.426 (mmHg, degC, log10). Vapour pressure at 100 degC?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 degC"})j"},
        // A decimal that ends a sentence, and a unit with digits after one.
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?", "chemeng_kremser_absorber",
         "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Batch, first order: k = 0.5 1/h, t = 2 h. X?", "chemeng_batch_conversion_first_order", "X",
         R"j({"k":"0.5 1/h","t":"2 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A method, correlation or reaction order named anywhere in the question,
// also before the data, chooses the capability or makes a doubt.
TEST(SureReading, NamedMethodsChooseTheCapability) {
    const Refused refused[] = {
        {"Peng-Robinson for Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011, T = 300 K and P = 50 bar: what is the "
         "compressibility factor Z?",
         "chemeng_peng_robinson", "the asked quantity is written as the symbol 'z'",
         R"j({"Tc":"190.6 K","Pc":"45.99 bar","omega":0.011,"T":"300 K","P":"50 bar"})j"},
        {"Hyperbolic decline with qi = 1000 bbl/day, Di = 0.3 1/yr and t = 2 yr: what is the rate q?",
         "chemeng_hyperbolic_decline", "it needs: b", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Cohen-Coon settings for K = 2, taus = [1, 2, 3] min and a PI controller: what is the controller gain Kc?",
         "chemeng_pi_loop_margins", "the question names the method 'Cohen-Coon', which no capability computes",
         R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // Each of the two, asked alone, is not a reading of the other.
    const json::Value virial = asked("Peng-Robinson for Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011, T = 300 K and P = "
                                     "50 bar: what is the compressibility factor of the gas?");
    EXPECT_FALSE(virial.contains("answer")) << json::write(virial);
    const json::Value exponential = asked("Hyperbolic decline with qi = 1000 bbl/day, Di = 0.3 1/yr and t = 2 yr: "
                                          "what is the rate?");
    EXPECT_NE(exponential["capability"], json::Value("chemeng_exponential_decline")) << json::write(exponential);
    EXPECT_FALSE(exponential.contains("answer")) << json::write(exponential);
    const Answered answered[] = {
        {"Virial equation for Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011, T = 300 K and P = 50 bar: what is the "
         "compressibility factor Z?",
         "chemeng_virial_compressibility", "Z",
         R"j({"T":"300 K","P":"50 bar","Tc":"190.6 K","Pc":"45.99 bar","omega":0.011})j"},
        {"Exponential decline with qi = 1000 bbl/day, Di = 0.3 1/yr and t = 2 yr: what is the rate q?",
         "chemeng_exponential_decline", "q", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"A first-order reaction in a CSTR: v0 = 1 L/s, k = 0.1 1/s, X = 0.5. What is the reactor volume?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"1 L/s","k":"0.1 1/s","X":0.5})j"},
        {"Lee-Kesler for T = 400 K, Tc = 562.05 K, Pc = 48.95 bar and omega = 0.21: what is the vapour pressure "
         "Psat?",
         "chemeng_lee_kesler_vapour_pressure", "Psat",
         R"j({"T":"400 K","Tc":"562.05 K","Pc":"48.95 bar","omega":0.21})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// When no capability reads the question completely, the form shown is the
// one of the capability whose own name the question says ("exponentially
// declining"), not of one that ranks higher on words many capabilities share
// ("well", "rate"). A question that names no such capability keeps its form.
TEST(SureReading, RefusedReadingShowsTheNamedCapability) {
    const Refused refused[] = {
        {"An exponentially declining well fell from 800 to 600 STB/d in one year. What is the rate after 3 years?",
         "chemeng_exponential_decline", "it needs: qi, Di", R"j({"t":"3 yr"})j"},
        {"A harmonically declining well went from 900 to 700 bbl/d in a year. What is the rate after 4 years?",
         "chemeng_harmonic_decline", "it needs: qi, Di", R"j({"t":"4 yr"})j"},
        {"A well with hyperbolic decline fell from 800 to 600 STB/d over one year. What will the rate be in 3 years?",
         "chemeng_hyperbolic_decline", "it needs: qi, Di, b", R"j({"t":"3 yr"})j"},
        // Nothing but the common words: the first ranked form stays.
        {"A well produces from a reservoir with k = 50 md and h = 10 m. What is the flow rate?", darcy,
         "it needs: mu, pe, pw, re, rw", R"j({"k":"50 md","h":"10 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Radial Darcy flow to a well: k = 5e-14 m^2, h = 12 m, mu = 2 mPa s, pe = 20 MPa, pw = 15 MPa, re = 300 m, "
         "rw = 0.1 m. What is the flow rate?",
         darcy, "q", darcy_inputs},
        {"Exponential decline with qi = 1000 bbl/day, Di = 0.3 1/yr and t = 2 yr: what is the rate q?",
         "chemeng_exponential_decline", "q", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The capability's own setting, restated as its assumptions write it ("pulse
// tracer", "perfect mixing"), and a quotient of its symbols that its texts
// write ("p/z", "t/V") are its own words. A word of an assumption in another
// phrase ("truncated after C"), a pulse fed to a step response, a unit after
// a slash and paired lists of other lengths stay doubts.
TEST(SureReading, OwnAssumptionsAndNotationAreNoForeignWords) {
    constexpr const char* tracer_times = "[0,1,2,3,4,5,6,7,8,9,10,12,14]";
    const std::string tracer =
        std::string(R"j({"t":)j") + tracer_times + R"j(,"C":[0,1,5,8,10,8,6,4,3,2.2,1.5,0.6,0],"t_unit":"min"})j";
    const Answered answered[] = {
        {"Pulse tracer test: t = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14] min, C = [0, 1, 5, 8, 10, 8, 6, 4, 3, "
         "2.2, 1.5, 0.6, 0] g/m^3. Mean residence time?",
         "chemeng_rtd_moments", "t_mean", tracer.c_str()},
        {"Assuming perfect mixing and constant volume, what is the tank concentration after t = 1000 s? V = 10 m^3, "
         "q = 0.01 m^3/s, C_in = 500 mol/m^3, and the tank starts with C0 = 0 mol/m^3.",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Estimate the gas initially in place from a p/z plot with p = [3200, 2925, 2525, 2125], z = [0.85, 0.84, "
         "0.83, 0.82], Gp = [0, 15, 35, 55], p_unit = psi, gp_unit = Bscf.",
         "chemeng_gas_pz_material_balance", "G",
         R"j({"p":[3200,2925,2525,2125],"z":[0.85,0.84,0.83,0.82],"Gp":[0,15,35,55],"p_unit":"psi","gp_unit":"Bscf"})j"},
        {"Filtration constants fit: t = [0.5, 1.2, 2.1, 3.2, 4.5] min, V = [1, 2, 3, 4, 5] L, A = 0.05 m2, dP = 200 "
         "kPa, mu = 1 cP, c = 15 kg/m3. What is the slope of t/V against V?",
         "chemeng_filtration_constants_fit", "slope",
         R"j({"t":[0.5,1.2,2.1,3.2,4.5],"V":[1,2,3,4,5],"t_unit":"min","v_unit":"L","A":"0.05 m^2","dP":"200 kPa","mu":"1 cP","c":"15 kg/m^3"})j"},
        // The assumption written before the method word, as the name of the
        // method the capability computes by.
        {"Truncated virial equation for a gas at T = 236.85 degC and P = 2.5 MPa, Tc = 425.1 K, Pc = 3.796 MPa, "
         "acentric factor 0.2. What is the compressibility factor?",
         "chemeng_virial_compressibility", "Z",
         R"j({"T":"236.85 degC","P":"2.5 MPa","Tc":"425.1 K","Pc":"3.796 MPa","omega":0.2})j"},
        {"Truncated virial equation: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. "
         "Compressibility factor?",
         "chemeng_virial_compressibility", "Z",
         R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        // The initials of "equation of state", which the name writes.
        {"Peng-Robinson EOS for n-butane: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2, T = 300 K, P = 5 bar. What is "
         "the fugacity coefficient of the liquid root?",
         "chemeng_peng_robinson", "phi_liquid",
         R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"300 K","P":"5 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Virial truncated after C: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z?",
         "chemeng_virial_compressibility", "'truncated'"},
        // Initials the capability's name does not spell.
        {"Virial EOS for n-butane: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. What is Z?",
         "chemeng_virial_compressibility", "the question says 'EOS', which no capability reads"},
        {"Peng-Robinson EOSX for n-butane: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2, T = 300 K, P = 5 bar. What is "
         "the fugacity coefficient of the liquid root?",
         "chemeng_peng_robinson", "the question says 'EOSX', which no capability reads"},
        // Another capability's assumption, another method, and a term past
        // the truncation stay doubts.
        {"Truncated Peng-Robinson equation: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. "
         "Vapour Z?",
         "chemeng_peng_robinson", "the question names the method 'Truncated'"},
        {"Extended virial equation: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z?",
         "chemeng_virial_compressibility", "the question names the method 'Extended'"},
        {"Truncated virial equation with the third coefficient: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 "
         "bar, omega = 0.2. Z?",
         "chemeng_virial_compressibility", "'third'"},
        {"FOPDT process: K = 2, tau = 5 min, theta = 1 min, a pulse of height 5 lasting 2 min. What is the output "
         "deviation at t = 6 min?",
         "chemeng_fopdt_step_response", "'pulse'"},
        {"Binary separator: F = 100 kmol/h, zF = 0.4, xD = 0.95, xB = 0.05. Light component in the distillate, "
         "kmol/h?",
         "chemeng_binary_separator_balance", "'/'"},
        {"Pulse tracer test: t = [0, 1, 2, 3, 4, 5] min, C = [0, 1, 5, 8, 10, 8, 6]. Mean residence time?",
         "chemeng_rtd_moments", "the lists t and C pair item by item, but hold 6 and 7 values"},
        {"Pulse tracer RTD: t = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14] min, C = [0, 1, 5, 8, 10, 8, 6, 4, 3, 2.2, "
         "1.5, 0.6, 0, 0] g/m3. What is the mean residence time?",
         "chemeng_rtd_moments", "hold 13 and 14 values"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Reservoir questions written as engineers write them: the adverb of the
// capability's own word ("declines exponentially"), the asked result after a
// colon with the one time it is asked at ("...: rate after 3 years?"), an
// absolute pressure unit after a list ("psia" for the choice psi) and the
// starred notation of the result ("p*"). Near them, wordings where the same
// reading would guess: an adverb no capability's name holds, two times
// asked at once, a gauge pressure, a volume unit that is no choice and a
// star on a symbol that is not the result's notation.
TEST(SureReading, ReservoirNotationAndAdverbsAreRead) {
    constexpr const char* pz = "chemeng_gas_pz_material_balance";
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* horner_data = "Horner: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] ";
    const std::string horner_psi =
        std::string(horner_data) + "psi, tp = 500 h, q = 300 bbl/day, mu = 0.8 cP, h = 20 ft.";
    const std::string horner_psig =
        std::string(horner_data) + "psig, tp = 500 h, q = 300 bbl/day, mu = 0.8 cP, h = 20 ft.";
    const std::string p_star = horner_psi + " p*?";
    const std::string k_star = horner_psi + " k*?";
    const std::string extrapolated_psig = horner_psig + " Extrapolated pressure p*?";
    const Answered answered[] = {
        {"A well declines exponentially from qi = 1000 STB/day with Di = 0.3 per year. What is the rate after 2 "
         "years?",
         "chemeng_exponential_decline", "q", R"j({"qi":"1000 STB/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Hyperbolic decline with b = 0.5, qi = 1000 bbl/day, Di = 0.5 per year: rate after 3 years?",
         "chemeng_hyperbolic_decline", "q", R"j({"qi":"1000 bbl/day","Di":"0.5 1/yr","b":0.5,"t":"3 yr"})j"},
        {"Harmonic decline from 500 bbl/day with an initial nominal decline of 0.25 per year: cumulative production "
         "after 2.5 years?",
         "chemeng_harmonic_decline", "Np", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"2.5 yr"})j"},
        {"p/z plot: p = [3000, 2700, 2400] psia, z = [0.88, 0.87, 0.86], Gp = [0, 10, 22] Bscf. Gas initially in "
         "place?",
         pz, "G", R"j({"p":[3000,2700,2400],"z":[0.88,0.87,0.86],"Gp":[0,10,22],"p_unit":"psi","gp_unit":"Bscf"})j"},
        {p_star.c_str(), horner, "p_star",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"A well declines linearly from qi = 1000 bbl/day with Di = 0.3 1/yr. What is the rate after 2 years?",
         "chemeng_exponential_decline", "the question does not say 'exponential'"},
        {"Hyperbolic decline with b = 0.5, qi = 1000 bbl/day, Di = 0.5 per year: rate after 3 and 5 years?",
         "chemeng_hyperbolic_decline", "the question does not name a result this capability gives"},
        {"p/z plot: p = [3000, 2700, 2400] psig, z = [0.88, 0.87, 0.86], Gp = [0, 10, 22] Bscf. Gas initially in "
         "place?",
         pz, "'psig' after the value of p", R"j({"z":[0.88,0.87,0.86],"Gp":[0,10,22],"gp_unit":"Bscf"})j"},
        {"p/z plot: p = [3000, 2700, 2400] psia, z = [0.88, 0.87, 0.86], Gp = [0, 10, 22] Mscf. Gas initially in "
         "place?",
         pz, "'mscf' after the value of Gp", R"j({"p":[3000,2700,2400],"z":[0.88,0.87,0.86],"p_unit":"psi"})j"},
        {k_star.c_str(), horner, "the question asks about '*'"},
        {extrapolated_psig.c_str(), horner, "'psig' after the value of pws"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "R = 0 (no recycle)" says the zero again in words; a "no" beside any other
// value, or of a thing the input does not name, turns the meaning.
// "nominal exponential decline 0.3 per year": a word of the capability's
// name before the input's own words says which model the rate is of. A
// word of another model or of another fluid there stays foreign.
TEST(SureReading, TheModelsNameBeforeAnInputsWordsIsRead) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    expect_answered({"Oil well: initial rate 1000 bbl/day, nominal exponential decline 0.3 per year. What is the rate "
                     "after 2 years?",
                     exponential, "q", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"});
    const Refused refused[] = {
        {"Oil well, exponential decline: initial rate 1000 bbl/day, nominal harmonic decline 0.3 per year. What is "
         "the rate after 2 years?",
         exponential, "the words before 0.3 say 'harmonic', which Di is not",
         R"j({"qi":"1000 bbl/day","t":"2 yr"})j"},
        {"Oil well on exponential decline: initial rate 1000 bbl/day, nominal gas decline 0.3 per year. What is the "
         "rate after 2 years?",
         exponential, "the words before 0.3 say 'gas', which Di is not", R"j({"qi":"1000 bbl/day","t":"2 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(SureReading, ANoThatRestatesAZeroIsRead) {
    expect_answered({"Recycle reactor: v0 = 0.01 m^3/s, V = 10 m^3, k = 0.001 1/s, R = 0 (no recycle). Conversion X?",
                     "chemeng_recycle_reactor_first_order", "X",
                     R"j({"v0":"0.01 m^3/s","V":"10 m^3","k":"0.001 1/s","R":0.0})j"});
    const Refused refused[] = {
        {"Recycle reactor: v0 = 0.01 m^3/s, V = 10 m^3, k = 0.001 1/s, R = 1 (no recycle). Conversion X?",
         "chemeng_recycle_reactor_first_order", "the word 'no' changes the meaning"},
        {"Recycle reactor: v0 = 0.01 m^3/s, V = 10 m^3, k = 0.001 1/s, R = 0 (no mixing). Conversion X?",
         "chemeng_recycle_reactor_first_order", "the word 'no' changes the meaning"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Not counting the reboiler" counts out of the asked result the part its
// meaning already leaves out (the trays, the reboiler excluded). A column
// without a reboiler, or a part the result does not leave out, turns the
// meaning.
TEST(SureReading, ANegationThatRestatesWhatTheResultLeavesOutIsRead) {
    const char* fenske = R"({"alpha":2.5,"xD":0.95,"xB":0.05})";
    const Answered answered[] = {
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages, not counting the reboiler?",
         "chemeng_fenske_minimum_stages", "Nmin_trays", fenske},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages, the reboiler not counted?",
         "chemeng_fenske_minimum_stages", "Nmin_trays", fenske},
        // The negation right after the asked count, with no comma between.
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. What is the minimum number of stages not counting the "
         "reboiler?",
         "chemeng_fenske_minimum_stages", "Nmin_trays", fenske},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum trays not counting the reboiler?",
         "chemeng_fenske_minimum_stages", "Nmin_trays", fenske},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages, not counting the condenser?",
         "chemeng_fenske_minimum_stages", "the word 'not' changes the meaning"},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages not counting the condenser?",
         "chemeng_fenske_minimum_stages", "the word 'not' changes the meaning"},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum trays not counting the feed tray?",
         "chemeng_fenske_minimum_stages", "the word 'not' changes the meaning"},
        {"Fenske: alpha = 2.4, xD = 0.98, xB = 0.02, with a total condenser and no reboiler. Nmin?",
         "chemeng_fenske_minimum_stages", "the word 'no' changes the meaning"},
        // A second negation that counts nothing out.
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages, not counting the reboiler, at a "
         "reflux ratio that is not total?",
         "chemeng_fenske_minimum_stages", "the word 'not' changes the meaning"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The unit after a value or a list is read, or it is a doubt: never skipped,
// never taken from a symbol. Units as engineers write them, with spaced
// factors or a middle dot, are read.
TEST(SureReading, UnitsAfterValuesAreReadOrDoubted) {
    const Refused refused[] = {
        {"Mass fractions w = [0.5, 0.5] and MW = [0.016, 0.044] kilograms per mole: what is the mean molar mass?",
         "chemeng_mass_to_mole_fractions", "the unit written after the list of MW is not the one it is read in",
         R"j({"w":[0.5,0.5]})j"},
        {"Mass fractions w = [0.5, 0.5] and MW = [0.016, 0.044] kg/mol: what is the mean molar mass?",
         "chemeng_mass_to_mole_fractions", "the unit written after the list of MW is not the one it is read in",
         R"j({"w":[0.5,0.5]})j"},
        // The g of the meaning's "g/mol" is no gram named: a list of masses.
        {"Mass fractions w = [0.2, 0.8], MW = [58.12, 30.07] g. Mean molar mass?",
         "chemeng_mass_to_mole_fractions", "the unit written after the list of MW is not the one it is read in",
         R"j({"w":[0.2,0.8]})j"},
        {"Wilson K flash of z = [0.5, 0.5], Tc = [343, 666] R, Pc = [4.6, 3.0] MPa, omega = [0.011, 0.152], T = 300 "
         "K and P = 10 bar: what is the vapour fraction VF?",
         "chemeng_wilson_k_flash", "the unit written after the list of Tc is not read",
         R"j({"z":[0.5,0.5],"Pc":[4.6,3.0],"omega":[0.011,0.152],"p_unit":"MPa","T":"300 K","P":"10 bar"})j"},
        // "h = 10 m" assigns a thickness; it writes no unit of the times.
        {"Horner build-up: dt = [1, 2, 4, 8], pws = [20, 21, 21.5, 21.8] MPa, tp = 100 h, q = 0.01 m^3/s, mu = 1 mPa "
         "s, h = 10 m. What is the permeability?",
         "chemeng_horner_buildup", "it needs: t_unit",
         R"j({"dt":[1,2,4,8],"pws":[20,21,21.5,21.8],"p_unit":"MPa","tp":"100 h","q":"0.01 m^3/s","mu":"1 mPa*s","h":"10 m"})j"},
        {"Rachford-Rice flash of z = [a, b] with K = [2, 0.5]: what is the vapour fraction?",
         "chemeng_rachford_rice_flash", "a list that is not a list of numbers", R"j({"K":[2,0.5]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Mass fractions w = [0.5, 0.5] and MW = [16, 44] kg/kmol: what is the mean molar mass?",
         "chemeng_mass_to_mole_fractions", "MW_mean", R"j({"w":[0.5,0.5],"MW":[16,44]})j"},
        {"Horner build-up: dt = [1, 2, 4, 8] h, pws = [20, 21, 21.5, 21.8] MPa, tp = 100 h, q = 0.01 m^3/s, mu = 1 "
         "mPa s, h = 10 m. What is the permeability?",
         "chemeng_horner_buildup", "k",
         R"j({"dt":[1,2,4,8],"pws":[20,21,21.5,21.8],"t_unit":"h","p_unit":"MPa","tp":"100 h","q":"0.01 m^3/s","mu":"1 mPa*s","h":"10 m"})j"},
        {"Ergun pressure drop: dp = 5 mm, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa s, L = 2 m. What "
         "is the pressure drop?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Carman pressure drop: dp = 0.5 mm, eps = 0.38, vs = 2 mm/s, rho = 998 kg/m^3, mu = 1 mPa\u00B7s, L = 0.8 m. "
         "What is the pressure drop?",
         "chemeng_carman_pressure_drop", "dP",
         R"j({"dp":"0.5 mm","eps":0.38,"vs":"2 mm/s","rho":"998 kg/m^3","mu":"1 mPa*s","L":"0.8 m"})j"},
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t "
         "= 1 h. What is the liquid temperature?",
         heating, "T", heating_inputs},
        {"Second-order PFR volume: v0 = 2 L/s, k = 0.5 L/(mol s), CA0 = 1 mol/L, X = 0.8. What is the reactor volume?",
         "chemeng_pfr_volume_second_order", "V", R"j({"v0":"2 L/s","k":"0.5 L/(mol*s)","CA0":"1 mol/L","X":0.8})j"},
        {"RTD moments: t = [0, 1, 2, 3, 4] min, C = [0, 2, 4, 2, 0] mg/L. What is the mean residence time?",
         "chemeng_rtd_moments", "t_mean", R"j({"t":[0,1,2,3,4],"C":[0,2,4,2,0],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Temperature scales as they are typed: "120 deg C", "60 degrees F", a
// bare C or F closing a temperature's value, and "kJ/kg.K" with a point for
// the product below the slash. A letter that also names a tank or an
// Antoine constant, that opens a longer unit ("C/h") or a word after it,
// a degree with no scale, and a point before another unit stay unread.
TEST(SureReading, TemperatureScalesWrittenAsLettersAreRead) {
    constexpr const char* given = "Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, ";
    const auto batch = [&](const char* rest) { return std::string(given) + rest; };
    const std::string questions[] = {
        batch("T_s = 120 C, T0 = 20 C, t = 1 h. Find T."),
        batch("T_s = 248 F, T0 = 68 F, t = 1 h. Find T."),
        batch("steam at 120 deg C, T0 = 20 degrees C, t = 1 h. Find T."),
    };
    const char* read[] = {
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j",
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"248 degF","T0":"68 degF","t":"1 h"})j",
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j",
    };
    for (std::size_t k = 0; k < std::size(questions); ++k)
        expect_answered({questions[k].c_str(), heating, "T", read[k]});
    const Answered answered[] = {
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/kg.K, UA = 2 kW/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. Final "
         "temperature T?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Antoine (log10, mmHg and degC): A = 8.07131, B = 1730.63, C = 233.426. Vapour pressure at 180 F?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"180 degF"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string named_tank = "Batch heating of tank C: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = "
                                   "120 C, T0 = 20 C, t = 1 h. Find T.";
    const std::string rate = batch("T_s = 120 C/h, T0 = 20 C, t = 1 h. Find T.");
    const std::string worded = batch("T_s = 120 C steam, T0 = 20 C, t = 1 h. Find T.");
    const std::string no_scale = batch("T_s = 120 deg, T0 = 20 deg, t = 1 h. Find T.");
    const Refused refused[] = {
        {named_tank.c_str(), heating, "T_s needs a unit of its kind",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        {rate.c_str(), heating, "T_s needs a unit of its kind",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T0":"20 degC","t":"1 h"})j"},
        {worded.c_str(), heating, "T_s needs a unit of its kind",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T0":"20 degC","t":"1 h"})j"},
        {no_scale.c_str(), heating, "T0 needs a unit of its kind",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/kg.m, UA = 2 kW/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. Final "
         "temperature T?",
         heating, "cp needs a unit of its kind",
         R"j({"m":"1000 kg","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Antoine (log10, mmHg and degC): A = 8.07131, B = 1730.63, C = 233.426. Vapour pressure at 80 C?",
         "chemeng_antoine_vapour_pressure", "it needs: T",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Reactor questions as engineers write them: the order after the asked
// noun or hyphened before it, the count of tanks in words, the molar and
// the cubic decimetre and a written rate law are read; the same words
// beside another species, another order or a result not given still refuse.
TEST(SureReading, ReactorWordingsAreReadAsTheyAreMeant) {
    const Answered answered[] = {
        {"PFR conversion first order: v0 = 10 L/s, V = 20 m^3, k = 0.001 1/s",
         "chemeng_pfr_conversion_first_order", "X", R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Batch time second order: k = 0.5 L/(mol*min), CA0 = 2 mol/L, X = 0.9", "chemeng_batch_time_second_order",
         "t", R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L","X":0.9})j"},
        {"Three equal 5 m^3 CSTRs in series, first order, k = 0.001 1/s, feed 0.01 m^3/s: overall conversion?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3})j"},
        {"Two 5 m^3 CSTRs in series, 10 L/s, first order with k = 0.002 s^-1: conversion?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"10 L/s","V":"5 m^3","k":"0.002 s^-1","N":2})j"},
        {"Second-order batch reactor with k = 0.5 M-1 min-1, CA0 = 2 M and t = 30 min. What is the conversion of A?",
         "chemeng_batch_conversion_second_order", "X",
         R"j({"k":"0.5 (mol/L)^-1*min^-1","CA0":"2 (mol/L)","t":"30 min"})j"},
        {"Second-order CSTR: v0 = 10 L/s, k = 10 L/(mol s), CA0 = 1 mM, X = 0.8. What is the reactor volume in m3?",
         "chemeng_cstr_volume_second_order", "V", R"j({"v0":"10 L/s","k":"10 L/(mol*s)","CA0":"1 (mmol/L)","X":0.8})j"},
        {"Second-order batch reactor with k = 0.5 dm3/(mol min), CA0 = 2 mol/dm3 and t = 30 min. What is the "
         "conversion of A?",
         "chemeng_batch_conversion_second_order", "X", R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L","t":"30 min"})j"},
        {"PFR conversion second order: v0 = 10 L/s, V = 2 m^3, k = 0.01 dm^3 mol^-1 s^-1, CA0 = 1 mol dm^-3",
         "chemeng_pfr_conversion_second_order", "X",
         R"j({"v0":"10 L/s","V":"2 m^3","k":"0.01 L*mol^-1*s^-1","CA0":"1 mol*L^-1"})j"},
        {"PFR volume? v0=0.01 m^3/s, k=0.001 1/s, X=0.9, X is of A", "chemeng_pfr_volume_first_order", "V",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        {"first-order PFR volume? v0=0.01 m^3/s, k=0.001 1/s, X=0.9", "chemeng_pfr_volume_first_order", "V",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        {"Second-order CSTR volume: v0 = 10 L/s, k = 0.01 L/(mol s), CA0 = 1 mol/L, X = 0.8.",
         "chemeng_cstr_volume_second_order", "V", R"j({"v0":"10 L/s","k":"0.01 L/(mol*s)","CA0":"1 mol/L","X":0.8})j"},
        {"CSTR volume for 80 % conversion, -rA = k CA^2, k = 0.05 L/(mol min), CA0 = 2 mol/L, v0 = 10 L/min?",
         "chemeng_cstr_volume_second_order", "V",
         R"j({"v0":"10 L/min","k":"0.05 L/(mol*min)","CA0":"2 mol/L","X":0.8})j"},
        // The "2" of "2B" in the meaning's example is a coefficient, not a
        // value of eps that "A -> 2B with pure A" would contradict.
        {"Gas-phase PFR, first order A -> 2B with pure A: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, eps = 1, X = "
         "0.8. What is the reactor volume?",
         "chemeng_pfr_gas_volume_first_order", "V",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        // A heading that names no result, and one whose question asks for
        // a result the capability does not give.
        {"Batch first order: k = 0.06 1/min, t = 25 min. Find it.", "chemeng_batch_conversion_first_order",
         "the question does not name a result this capability gives"},
        {"PFR conversion first order: V = 50 ft3, v0 = 10 ft3/min, k = 0.3 min^-1. What is the outlet flow of A?",
         "chemeng_pfr_volume_first_order", "the question does not name a result this capability gives"},
        // Two counts of the tanks: the one not read is still a word the
        // capability does not know.
        {"Two or three equal CSTRs in series, 5 m\u00B3 each, v0 = 0.01 m\u00B3/s, k = 1e-3 s\u207B\u00B9: overall "
         "conversion?",
         "chemeng_cstrs_in_series_second_order", "the question asks about 'two', which this capability does not mention"},
        // A molar concentration of another reactant is a value left over.
        {"Second-order CSTR, V = 2 m3, v0 = 0.01 m3/s, k = 0.5 M-1 min-1, CA0 = 2 M, with 2 M of B fed as well. "
         "Conversion?",
         "chemeng_cstr_conversion_second_order", "1 stated value(s) could not be placed",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"0.5 (mol/L)^-1*min^-1","CA0":"2 (mol/L)"})j"},
        // A decimetre that is not cubed is no unit of a concentration.
        {"Second-order batch reactor with k = 0.5 dm3/(mol min), CA0 = 2 mol/dm and t = 30 min. What is the "
         "conversion of A?",
         "chemeng_batch_conversion_second_order", "CA0 needs a unit of its kind",
         R"j({"k":"0.5 L/(mol*min)","t":"30 min"})j"},
        // A conversion said to be of another species than A is left out.
        {"first-order PFR volume? v0=0.01 m^3/s, k=0.001 1/s, X=0.9, X is of B", "chemeng_pfr_volume_first_order",
         "the question says 'X is of B'", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        {"Second-order jacket volume? v0 = 10 L/s, k = 0.01 L/(mol s), CA0 = 1 mol/L, X = 0.8",
         "chemeng_cstr_volume_second_order", "the result is the 'reactor' one, which the question does not say"},
        {"CSTR volume for 80 % conversion, -rA = k CA CB, k = 0.05 L/(mol min), CA0 = 2 mol/L, v0 = 10 L/min?",
         "chemeng_cstr_volume_second_order", "the question writes the rate with CB"},
        {"CSTR volume for 80 % conversion, -rA = k CA^3, k = 0.05 L/(mol min), CA0 = 2 mol/L, v0 = 10 L/min?",
         "chemeng_cstr_volume_second_order", "the question states the rate as CA^3"},
        {"Gas-phase PFR, first order A -> 2B with pure A: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, eps = 0.5, X = "
         "0.8. What is the reactor volume?",
         "chemeng_pfr_gas_volume_first_order", "for which eps = 1.0, not 0.5",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","X":0.8})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "1st order", "2nd-order": the order of a reaction written with a figure is
// the word, and chooses the capability as "first order" does. Only before
// "order" is the figure an ordinal of the kinetics: "the 2nd tank" is one of
// several, and an order the capability is not is still doubted.
TEST(SureReading, AnOrderWrittenWithAFigureIsTheWord) {
    const Answered answered[] = {
        {"Batch 1st order: k = 0.001 1/s, t = 1000 s. Conversion?", "chemeng_batch_conversion_first_order", "X",
         R"j({"k":"0.001 1/s","t":"1000 s"})j"},
        {"CSTR 2nd order: v0 = 0.01 m3/s, V = 2 m3, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3. Conversion?",
         "chemeng_cstr_conversion_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Gas PFR 1st-order: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, eps = 1, X = 0.8. Volume?",
         "chemeng_pfr_gas_volume_first_order", "V",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
        {"two CSTRs in series, each 1 m3, 2ND ORDER, k = 1e-5 m3/mol/s, CA0 = 1000 mol/m3, v0 = 0.01 m3/s, N=2. "
         "Conversion?",
         "chemeng_cstrs_in_series_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/mol/s","CA0":"1000 mol/m^3","N":2.0})j"},
        {"Recycle reactor: fresh feed 0.6 m3/min, V 20 m3, 1st order k 0.001 1/s, recycle ratio R = 2. Conversion?",
         "chemeng_recycle_reactor_first_order", "X", R"j({"v0":"0.6 m^3/min","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        // The order written disagrees with the rate constant's unit.
        {"Batch 2nd order: k = 0.001 1/s, t = 1000 s. Conversion?", "chemeng_batch_conversion_second_order",
         "k needs a unit of its kind", R"j({"t":"1000 s"})j"},
        {"Batch 3rd order: k = 1e-4 m3/(mol s), CA0 = 1000 mol/m3, t = 40 s. Conversion?",
         "chemeng_batch_conversion_second_order", "the question says 'third order', which this capability is not"},
        // An ordinal of a tank or of a batch is a number the question states.
        {"CSTRs in series, 1st order: V = 5 m3, N = 3, k = 0.001 1/s, v0 = 0.01 m3/s. X after the 2nd tank?",
         "chemeng_cstrs_in_series_first_order", "1 stated value(s) could not be placed"},
        {"Batch 1st order: k = 0.001 1/s, t = 1000 s. Conversion of the 2nd batch?",
         "chemeng_batch_conversion_first_order", "1 stated value(s) could not be placed"},
        // Glued to another figure the letters are no ordinal of the order.
        {"Batch 21st order: k = 0.001 1/s, t = 1000 s. Conversion?", "chemeng_batch_conversion_second_order",
         "the question says 'st', which no capability reads"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A feed concentration above pure water's 55 kmol/m3 is no solution, and a
// rate constant that runs the reaction its course within a tenth of a
// millisecond is faster than any vessel mixes: both are slips of a unit or of
// an exponent's minus. Values just inside stay read.
TEST(SureReading, ReactionValuesBeyondAnyVesselAreDoubted) {
    const Answered answered[] = {
        {"CSTR 2nd order: v0 = 0.01 m3/s, V = 2 m3, k = 1e-5 m3/(mol s), CA0 = 50 mol/L. Conversion?",
         "chemeng_cstr_conversion_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"50 mol/L"})j"},
        {"CSTR 2nd order: v0 = 0.01 m3/s, V = 2 m3, k = 5 m3/(mol s), CA0 = 1 mol/m3. Conversion?",
         "chemeng_cstr_conversion_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"5 m^3/(mol*s)","CA0":"1 mol/m^3"})j"},
        {"Batch 1st order: k = 2e3 1/s, t = 1 s. Conversion?", "chemeng_batch_conversion_first_order", "X",
         R"j({"k":"2e3 1/s","t":"1 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"CSTR 2nd order: v0 = 0.01 m3/s, V = 2 m3, k = 1e-5 m3/(mol s), CA0 = 70 mol/L. Conversion?",
         "chemeng_cstr_conversion_second_order", "CA0 = 70 mol/L, far outside any real feed",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)"})j"},
        {"CSTR 2nd order: v0 = 0.01 m3/s, V = 2 m3, k = 1e5 m3/(mol s), CA0 = 1000 mol/m3. Conversion?",
         "chemeng_cstr_conversion_second_order",
         "faster than any vessel mixes its feed; check the sign of the exponent",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","CA0":"1000 mol/m^3"})j"},
        {"Batch 1st order: k = 20000 1/s, t = 1000 s. Conversion?", "chemeng_batch_conversion_first_order",
         "faster than any vessel mixes its feed; check the value and its unit", R"j({"t":"1000 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "A -> 2B, pure A", "feed 50 % A and 50 % inert": one reaction of A alone
// and a feed of A alone or of A and inerts fix the volume-change factor the
// question leaves unstated (eps = y_A0 times the moles gained per mole of
// A). Another diluent, a share by mass, a condensing product, a second
// reaction or step, a reaction going both ways, a case not the question's or
// two feeds said at once leave it to the person.
TEST(SureReading, AVolumeChangeFollowsFromTheReactionAndAPlainFeed) {
    const char* const gas = "chemeng_pfr_gas_volume_first_order";
    const Answered answered[] = {
        {"Gas-phase PFR, first order, A -> 2B with pure A feed: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 s-1, X = "
         "80 %. What volume is needed?",
         gas, "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 s^-1","eps":1.0,"X":0.8})j"},
        {"Gas-phase PFR, first order, 2A -> B with pure A: FA0 = 36 kmol/h, CA0 = 0.04 mol/L, k = 3 min-1, X = 0.9. "
         "What is V?",
         gas, "V", R"j({"FA0":"36 kmol/h","CA0":"0.04 mol/L","k":"3 min^-1","eps":-0.5,"X":0.9})j"},
        {"Gas-phase PFR, first order, A -> B, pure A: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, X = 0.8. Volume?",
         gas, "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":0.0,"X":0.8})j"},
        {"Gas-phase PFR, first order A -> 3B, feed 40 % A and 60 % inert: FA0 = 10 mol/s, CA0 = 20 mol/m3, k = 0.1 "
         "1/s, X = 0.6. Reactor volume?",
         gas, "V", R"j({"FA0":"10 mol/s","CA0":"20 mol/m^3","k":"0.1 1/s","eps":0.8,"X":0.6})j"},
        {"Gas-phase PFR, A -> 2B, feed 50 mol% A and 50 mol% inert: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, X "
         "= 0.8. Volume?",
         gas, "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":0.5,"X":0.8})j"},
        {"Isothermal gas-phase PFR for A -> 2B, pure A fed at FA0 = 10 mol/s with CA0 = 40 mol/m3, -rA = k CA^2 with "
         "k = 0.001 m3/(mol s). Volume for 80 % conversion?",
         "chemeng_pfr_gas_volume_second_order", "V",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":1.0,"X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const char* const needs_eps = "it needs: eps";
    const Refused refused[] = {
        {"Gas-phase PFR, first order, A -> 2B: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, X = 0.8. Volume?", gas,
         needs_eps},
        {"Gas-phase PFR, first order A -> 3B, feed 50 % A and 30 % inert: FA0 = 10 mol/s, CA0 = 20 mol/m3, k = 0.1 "
         "1/s, X = 0.6. Reactor volume?",
         gas, needs_eps},
        {"Gas-phase PFR, first order A -> 3B, feed 50 wt% inert: FA0 = 10 mol/s, CA0 = 20 mol/m3, k = 0.1 1/s, X = "
         "0.6. Reactor volume?",
         gas, needs_eps},
        {"Gas-phase PFR, first order A -> 2B, feed half A and half nitrogen: FA0 = 10 mol/s, CA0 = 20 mol/m3, k = 0.1 "
         "1/s, X = 0.6. Reactor volume?",
         gas, needs_eps},
        {"Gas-phase PFR, first order, A + B -> C with pure A: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, X = 0.8. "
         "Volume?",
         gas, needs_eps},
        {"Gas-phase PFR, first order, A -> B + C(l), pure A: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, X = 0.8. "
         "Volume?",
         gas, needs_eps},
        {"Gas-phase PFR, first order, A -> 2B; if the feed were pure A: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, "
         "X = 0.8. Volume?",
         gas, needs_eps},
        {"Gas-phase PFR, first order, A -> 2B, B -> C, pure A: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, X = 0.8. "
         "Volume?",
         gas, needs_eps},
        {"Gas-phase PFR, first order, A <-> 2B, pure A: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, X = 0.8. "
         "Volume?",
         gas, needs_eps},
        {"Gas-phase PFR, first order, A -> 2B, pure A, 50 % inerts: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, X = "
         "0.8. Volume?",
         gas, needs_eps},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "second order in A": the "A" after the order is the species the rate goes
// with, not the ampere of a unit stated for the data. Another species, or an
// "in A" after a value, is still no reading of the rate in A.
TEST(SureReading, AnOrderInAIsTheRateOfA) {
    const Answered answered[] = {
        {"Plug-flow reactor volume, second order in A: v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, X = "
         "0.8. What is V?",
         "chemeng_pfr_volume_second_order", "V",
         R"j({"v0":"0.01 m^3/s","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
        {"Batch reactor, first order in A: k = 2.5e-4 s^-1, reaction time 1.5 h. Find X.",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"2.5e-4 s^-1","t":"1.5 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Plug-flow reactor volume, second order in B: v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, X = "
         "0.8. What is V?",
         "chemeng_pfr_volume_second_order", "the question says 'order in B'"},
        {"Plug-flow reactor volume, second order: v0 = 0.01 m3/s in A, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, X = "
         "0.8. What is V?",
         "chemeng_pfr_volume_second_order", "the unit stated after 'in' is not read"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "5 mol%" is a percent of the moles: a mole fraction written so is read
// as that share. The same "mol" alone is an amount, and a percent on an
// input that is no share, or on a flow, is still doubted.
TEST(SureReading, AMolePercentIsAShareOfTheMoles) {
    constexpr const char* kremser = "chemeng_kremser_absorber";
    const Refused refused[] = {
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 5 mol, x_in = 0. What is y_out?", kremser,
         "y_in is a pure number, but a unit is written after it", R"j({"N":5.0,"A":1.4,"m":2.0,"x_in":0.0})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2 mol%, y_in = 0.05, x_in = 0. What is y_out?", kremser,
         "m is no fraction, but a percent is written after it", R"j({"N":5.0,"A":1.4,"y_in":0.05,"x_in":0.0})j"},
        {"Binary separator: F = 40 mol%, zF = 0.4, xD = 0.95, xB = 0.05. Distillate flow D?", separator,
         "F needs a unit of its kind", R"j({"zF":0.4,"xD":0.95,"xB":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Kremser absorber: N = 8, A = 1.2, m = 1.5, y_in = 2 mol%, x_in = 0.1 mol%. What fraction of the solute is "
         "absorbed?",
         kremser, "recovery", R"j({"N":8.0,"A":1.2,"m":1.5,"y_in":0.02,"x_in":0.001})j"},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, entering liquid x_in = 1 mol %, y_in = 0. What is x_out?",
         "chemeng_kremser_stripper", "x_out", R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"Binary separator with F = 100 mol/s, zF = 40 mol%, xD = 95 mol%, xB = 5 mol%. Distillate flow D?",
         separator, "D", separator_inputs},
        {"Equimolar counterdiffusion: D = 0.23 cm2/s, P = 101.325 kPa, T = 25 degC, path L = 10 cm, yA1 = 20 mol %, "
         "yA2 = 5 mol %. What is the molar flux of A?",
         "chemeng_equimolar_counterdiffusion", "NA",
         R"j({"D":"0.23 cm^2/s","P":"101.325 kPa","T":"25 degC","L":"10 cm","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A mass ratio written with the words of its own meaning ("kg solute per kg
// carrier") is that pure number. Per kg of another stream, or per another
// unit, it is another quantity, and the form leaves it empty.
TEST(SureReading, ARatioWrittenAsItsMeaningIsAPureNumber) {
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* start = "Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, ";
    const std::string per_solution = std::string(start) + "XF = 0.1, YS = 0.001 kg solute per kg of solution. XN?";
    const std::string per_solvent = std::string(start) + "XF = 0.1 kg solute per kg solvent, YS = 0. XN?";
    const std::string per_gram = std::string(start) + "XF = 0.1 g solute per kg carrier, YS = 0. XN?";
    const std::string own =
        std::string(start) + "XF = 0.1 kg solute/kg carrier, YS = 0.002 kg solute per kg solvent. XN?";
    const Refused refused[] = {
        {per_solution.c_str(), extraction, "YS is a pure number, but a unit is written after it", nullptr},
        {per_solvent.c_str(), extraction, "XF is a pure number, but a unit is written after it", nullptr},
        {per_gram.c_str(), extraction, "XF is a pure number, but a unit is written after it", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {own.c_str(), extraction, "XN", R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.002})j"},
        {"Crosscurrent extraction with fresh solvent: F = 100 kg/s of carrier, S = 20 kg/s to each stage, K = 1.5, "
         "N = 4 stages, XF = 0.1 kg solute per kg carrier. What is the solute ratio in the final raffinate?",
         "chemeng_crosscurrent_extraction", "XN", R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value is what the words beside it say: a list named by a phrase of
// another quantity, a ratio unit of the other basis on a fraction, or a sum
// left to work out is not the input's value, and the form leaves it empty.
TEST(SureReading, NamesAndUnitsBesideValuesSayWhatTheyAre) {
    constexpr const char* raoult = "chemeng_modified_raoult_bubble_pressure";
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    constexpr const char* loop = "chemeng_closed_loop_stability";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* mean_mass = "chemeng_mass_to_mole_fractions";
    const Refused refused[] = {
        {"Bubble pressure by the modified Raoult law: x = [0.3, 0.7], fugacity coefficients [1.1, 1.4], vapour "
         "pressures [80, 40] kPa. What is the bubble-point pressure?",
         raoult, "the list named 'fugacity coefficients' is not gamma",
         R"j({"x":[0.3,0.7],"Psat":[80,40],"p_unit":"kPa"})j"},
        {"Wilson K flash: z = [0.5, 0.5], Tc = [190.6, 369.8] K, Pc = [45.99, 42.48] bar, T = 250 K, P = 10 bar, "
         "molar masses [16.04, 44.1]. What is the vapour fraction?",
         wilson, "the list named 'molar masses' is not omega",
         R"j({"z":[0.5,0.5],"Tc":[190.6,369.8],"Pc":[45.99,42.48],"p_unit":"bar","T":"250 K","P":"10 bar"})j"},
        {"Bubble pressure by the modified Raoult law: x = [0.3, 0.7], the fugacity coefficients are [1.1, 1.4], "
         "vapour pressures [80, 40] kPa. What is the bubble-point pressure?",
         raoult, "the list named 'fugacity coefficients' is not gamma",
         R"j({"x":[0.3,0.7],"Psat":[80,40],"p_unit":"kPa"})j"},
        {"Wilson K flash: z = [0.5, 0.5], Tc = [190.6, 369.8] K, Pc = [45.99, 42.48] bar, T = 250 K, P = 10 bar, "
         "critical compressibilities: [0.286, 0.276]. What is the vapour fraction?",
         wilson, "the list named 'critical compressibilities' is not omega",
         R"j({"z":[0.5,0.5],"Tc":[190.6,369.8],"Pc":[45.99,42.48],"p_unit":"bar","T":"250 K","P":"10 bar"})j"},
        {"Closed-loop stability of a P-controlled process with roots [2], poles [1, 3, 2] and Kc = 4. What is the "
         "largest real part of the closed-loop poles?",
         loop, "the list named 'poles' is not den", R"j({"Kc":4.0})j"},
        {"Fenske: alpha = 3, xD = 0.9 kg/kg, xB = 0.1. What is the minimum number of stages?", fenske,
         "the unit kg/kg after xD says a mass fraction", R"j({"alpha":3.0,"xB":0.1})j"},
        {"Mass fractions w = [0.2, 0.8] mol/mol and MW = [16, 44] g/mol: what is the mean molar mass?", mean_mass,
         "the unit mol/mol after w says a mole fraction", R"j({"MW":[16,44]})j"},
        {"Fenske: alpha = 3, xD = 0.9, xB = 1 - 0.9. What is the minimum number of stages?", fenske,
         "the value of xB is written against another value", R"j({"alpha":3.0,"xD":0.9})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Bubble pressure by the modified Raoult law: x = [0.3, 0.7], activity coefficients [1.1, 1.4], vapour "
         "pressures [80, 40] kPa. What is the bubble-point pressure?",
         raoult, "P", R"j({"x":[0.3,0.7],"gamma":[1.1,1.4],"Psat":[80,40],"p_unit":"kPa"})j"},
        {"Wilson K flash: z = [0.5, 0.5], Tc = [190.6, 369.8] K, Pc = [45.99, 42.48] bar, T = 250 K, P = 10 bar, "
         "acentric factors [0.011, 0.152]. What is the vapour fraction?",
         wilson, "VF",
         R"j({"z":[0.5,0.5],"Tc":[190.6,369.8],"Pc":[45.99,42.48],"omega":[0.011,0.152],"p_unit":"bar","T":"250 K","P":"10 bar"})j"},
        {"Bubble pressure by the modified Raoult law: x = [0.3, 0.7], the activity coefficients are [1.1, 1.4], "
         "vapour pressures [80, 40] kPa. What is the bubble-point pressure?",
         raoult, "P", R"j({"x":[0.3,0.7],"gamma":[1.1,1.4],"Psat":[80,40],"p_unit":"kPa"})j"},
        {"Wilson K flash: z = [0.5, 0.5], Tc = [190.6, 369.8] K, Pc = [45.99, 42.48] bar, T = 250 K, P = 10 bar, "
         "acentric factors: [0.011, 0.152]. What is the vapour fraction?",
         wilson, "VF",
         R"j({"z":[0.5,0.5],"Tc":[190.6,369.8],"Pc":[45.99,42.48],"omega":[0.011,0.152],"p_unit":"bar","T":"250 K","P":"10 bar"})j"},
        {"Closed-loop stability of a P-controlled process with numerator [2], denominator [1, 3, 2] and Kc = 4. What "
         "is the largest real part of the closed-loop poles?",
         loop, "max_real", R"j({"num":[2],"den":[1,3,2],"Kc":4.0})j"},
        {"Fenske: alpha = 3, xD = 0.9 mol/mol, xB = 0.1 mol/mol. What is the minimum number of stages?", fenske, "Nmin",
         R"j({"alpha":3.0,"xD":0.9,"xB":0.1})j"},
        {"Mass fractions w = [0.2, 0.8] kg/kg and MW = [16, 44] g/mol: what is the mean molar mass?", mean_mass,
         "MW_mean", R"j({"w":[0.2,0.8],"MW":[16,44]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A rate law, an equation's form or a substance written out in the
// question is read against the capability's own: a law of another order or
// with another species, coefficients of another form of the equation and a
// quantity named by another head before "of" are doubts; a fuel named by a
// word of one formula is that formula.
TEST(SureReading, WrittenLawsFormsAndNamesAreReadAgainstTheCapability) {
    constexpr const char* cstr = "chemeng_cstr_conversion_second_order";
    constexpr const char* cstr_inputs =
        R"j({"v0":"0.02 m^3/s","V":"3 m^3","k":"2e-5 m^3/(mol*s)","CA0":"500 mol/m^3"})j";
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Refused refused[] = {
        {"CSTR, -rA = k CA: k = 2e-5 m3/(mol s), V = 3 m3, v0 = 0.02 m3/s, CA0 = 500 mol/m3. What is the conversion X?",
         cstr, "a rate law of the first order, which is not the order of this capability", cstr_inputs},
        {"CSTR with -rA = k CA CB, k = 2e-5 m3/(mol s), V = 3 m3, v0 = 0.02 m3/s, CA0 = 500 mol/m3. What is the "
         "conversion X?",
         cstr, "the question writes the rate with CB", cstr_inputs},
        {"Antoine with ln P = A + B/(T + C), units kPa_K: A = 16.3872, B = -3885.70, C = -42.98. What is the vapour "
         "pressure at T = 373.15 K?",
         antoine, "the question states ln P = A+B/(T+C)",
         R"j({"A":16.3872,"units":"kPa_K","base":"ln","T":"373.15 K"})j"},
        {"Heat of reaction at another temperature: nu = [-1, 1], cp = [[30, 0, 0, 0], [40, 0, 0, 0]], free energy of "
         "reaction -50 kJ/mol at T0 = 298.15 K. dH at T = 500 K?",
         kirchhoff, "the words before -50 say 'free', which dH0 is not",
         R"j({"nu":[-1,1],"cp":[[30,0,0,0],[40,0,0,0]],"T0":"298.15 K","T":"500 K"})j"},
        {"Combustion: fuel = kerosene, excess air = 0.1. What is the air-fuel ratio?", flue,
         "'kerosene' is a name, and fuel is the molecular formula", R"j({"excess_air":0.1})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"CSTR, -rA = k CA^2: k = 2e-5 m3/(mol s), V = 3 m3, v0 = 0.02 m3/s, CA0 = 500 mol/m3. What is the "
         "conversion X?",
         cstr, "X", cstr_inputs},
        {"Antoine with ln P = A - B/(T + C), units kPa_K: A = 16.3872, B = 3885.70, C = -42.98. What is the vapour "
         "pressure at T = 373.15 K?",
         antoine, "Psat", R"j({"A":16.3872,"B":3885.7,"C":-42.98,"units":"kPa_K","base":"ln","T":"373.15 K"})j"},
        {"Heat of reaction at another temperature: nu = [-1, 1], cp = [[30, 0, 0, 0], [40, 0, 0, 0]], heat of "
         "reaction -50 kJ/mol at T0 = 298.15 K. dH at T = 500 K?",
         kirchhoff, "dH",
         R"j({"nu":[-1,1],"cp":[[30,0,0,0],[40,0,0,0]],"dH0":"-50 kJ/mol","T0":"298.15 K","T":"500 K"})j"},
        {"Combustion: fuel = propane, excess air = 0.1. What is the air-fuel ratio?", flue, "AFR_mass",
         R"j({"fuel":"C3H8","excess_air":0.1})j"},
        {"Combustion: fuel = ethanol, excess air = 0.1. What is the air-fuel ratio?", flue, "AFR_mass",
         R"j({"fuel":"C2H5OH","excess_air":0.1})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// More of the same kinds, in other wording and other topics: a percent of a
// quantity that is no fraction, a ratio of percents, a word opposite to the
// input's meaning after a value, a word before a value or a list that names
// another quantity, a result given only for some choices, a bare asked word
// that heads an input, a sign the words contradict, a question after the
// one read, and an asked phrase after a colon.
TEST(SureReading, OtherWordingsOfTheSameDoubts) {
    const Refused refused[] = {
        {"FOPDT: K = 1.5, tau = 4 min, theta = 1 min, M = 2 %, t = 5 min. What is the output deviation y?",
         "chemeng_fopdt_step_response", "M is no fraction, but a percent is written after it",
         R"j({"K":1.5,"tau":"4 min","theta":"1 min","t":"5 min"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, discharge gauge 2 m below the suction nozzle. What is the "
         "total head H?",
         pump, "the question says 'below' of 2, which dz is not",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"Ergun: dp = 4 mm, eps = 0.36, interstitial velocity 0.8 m/s, rho = 2.5 kg/m^3, mu = 2e-5 Pa s, L = 3 m. "
         "What is the pressure drop?",
         "chemeng_ergun_pressure_drop", "the words before 0.8 say 'interstitial', which vs is not",
         R"j({"dp":"4 mm","eps":0.36,"rho":"2.5 kg/m^3","mu":"2e-5 Pa*s","L":"3 m"})j"},
        {"Recycle and purge: F0 = 120 mol/s, zA = 0.95, overall conversion X = 0.9, f = 0.08. What is the recycle "
         "flow?",
         purge, "the words before X say 'overall', which it is not", R"j({"F0":"120 mol/s","zA":0.95,"f":0.08})j"},
        // The mole fractions are no mass fractions: the form leaves w empty.
        {"Mole fractions [0.4, 0.6], MW = [32.04, 18.02]. Mean molar mass?", "chemeng_mass_to_mole_fractions",
         "the words before the list of w say 'mole', which it is not", R"j({"MW":[32.04,18.02]})j"},
        {"Ziegler-Nichols tuning: K = 0.9, taus = [8, 4, 2] s, P controller. What is the integral time tauI?",
         "chemeng_ziegler_nichols_tuning", "the result tauI is not given for controller P",
         R"j({"K":0.9,"taus":[8,4,2],"t_unit":"s","controller":"P"})j"},
        {"Exponential decline: qi = 120 m^3/day, Di = 0.15 1/yr, t = 4 yr. Time?", "chemeng_exponential_decline",
         "the asked quantity is the input t", R"j({"qi":"120 m^3/day","Di":"0.15 1/yr","t":"4 yr"})j"},
        {"Kirchhoff: nu = [-1, -0.5, 1], cp = [[29, 0], [29.4, 0.004], [30, 0.01]], an exothermic dH0 of 241.8 "
         "kJ/mol at T0 = 25 degC. Heat of reaction at T = 800 degC?",
         "chemeng_reaction_enthalpy_at_temperature", "the question says 'exothermic', which the sign of dH0 is not",
         R"j({"nu":[-1,-0.5,1],"cp":[[29,0],[29.4,0.004],[30,0.01]],"T0":"25 degC","T":"800 degC"})j"},
        {"Steady radial flow to a horizontal well: k = 5e-14 m^2, h = 12 m, mu = 2 mPa s, pe = 20 MPa, pw = 15 MPa, re "
         "= 300 m, rw = 0.1 m. What is the flow rate?",
         darcy, "the question says 'horizontal', which no capability reads", darcy_inputs},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K, with cp in cal/(mol K). What is the "
         "heat Q?",
         "chemeng_sensible_heat_cp_polynomial", "the unit stated after 'in' is not read",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Estimate Psat with Lee-Kesler for T = 400 K, Tc = 562.05 K, Pc = 48.95 bar, omega = 0.21. Reduced vapour "
         "pressure?",
         "chemeng_lee_kesler_vapour_pressure", "the question after the one read is not read",
         R"j({"T":"400 K","Tc":"562.05 K","Pc":"48.95 bar","omega":0.21})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"FOPDT: K = 1.5 %/%, tau = 4 min, theta = 1 min, M = 2, t = 5 min. What is the output deviation y?",
         "chemeng_fopdt_step_response", "y", R"j({"K":1.5,"tau":"4 min","theta":"1 min","M":2.0,"t":"5 min"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, discharge gauge 2 m above the suction gauge. What is the "
         "total head H?",
         pump, "H", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","dz":"2 m"})j"},
        {"Ergun: dp = 4 mm, eps = 0.36, superficial velocity 0.8 m/s, rho = 2.5 kg/m^3, mu = 2e-5 Pa s, L = 3 m. What "
         "is the pressure drop?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"4 mm","eps":0.36,"vs":"0.8 m/s","rho":"2.5 kg/m^3","mu":"2e-5 Pa*s","L":"3 m"})j"},
        {"Recycle and purge: F0 = 120 mol/s, zA = 0.95, single-pass conversion X = 0.3, f = 0.08. What is the recycle "
         "flow?",
         purge, "R", R"j({"F0":"120 mol/s","zA":0.95,"X":0.3,"f":0.08})j"},
        {"Mass fractions [0.4, 0.6], MW = [32.04, 18.02]. Mean molar mass?", "chemeng_mass_to_mole_fractions",
         "MW_mean", R"j({"w":[0.4,0.6],"MW":[32.04,18.02]})j"},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. What is the heat Q?",
         "chemeng_sensible_heat_cp_polynomial", "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Exponential decline: qi = 120 m^3/day, Di = 0.15 1/yr, t = 4 yr. Rate?", "chemeng_exponential_decline", "q",
         R"j({"qi":"120 m^3/day","Di":"0.15 1/yr","t":"4 yr"})j"},
        {"Kirchhoff: nu = [-1, -0.5, 1], cp = [[29, 0], [29.4, 0.004], [30, 0.01]], an exothermic dH0 of -241.8 "
         "kJ/mol at T0 = 25 degC. Heat of reaction at T = 800 degC?",
         "chemeng_reaction_enthalpy_at_temperature", "dH",
         R"j({"nu":[-1,-0.5,1],"cp":[[29,0],[29.4,0.004],[30,0.01]],"dH0":"-241.8 kJ/mol","T0":"25 degC","T":"800 degC"})j"},
        {"First-order lags K = 2, taus = [1, 5] s, w = 0.5 rad/s: phase angle?", "chemeng_lag_frequency_response",
         "phase_deg", R"j({"K":2.0,"taus":[1,5],"t_unit":"s","w":"0.5 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value with words beside it that put it near the number ("just over",
// "a shade under", "some"), a spoken amount beside it as its alternative or
// the other end of a span ("three or 4", "4 (or five)", "from two to 3"), or
// "or so" after the words that name it is no value to compute with: the
// form leaves that input empty. A decimal point said as a word reads as a
// point only where it cannot be anything else ("point 01").
TEST(SureReading, HedgedAndAlternativeValuesAreDoubted) {
    const Refused refused[] = {
        {"Pump: p1 = 1 bar, p2 just over 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?",
         pump, "the question says 'just over' 5 bar, not the value of p2",
         R"j({"p1":"1 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta a shade under 0.7. What is the head "
         "H?",
         pump, "the question says 'a shade under' 0.7, not the value of eta",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j"},
        {"Series reactions A -> B -> C: k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 some 2 mol/L. Maximum concentration of "
         "B?",
         series, "the question says 'some' 2 mol/L, not the value of CA0", R"j({"k1":"0.5 1/min","k2":"0.2 1/min"})j"},
        {"Exponential decline: qi = 120 m^3/day, Di = 0.15 1/yr, t three or 4 yr. Rate?", "chemeng_exponential_decline",
         "two values or a span of t ('three or 4')", R"j({"qi":"120 m^3/day","Di":"0.15 1/yr"})j"},
        {"Exponential decline: qi = 120 m^3/day, Di = 0.15 1/yr, t 4 yr (or five). Rate?",
         "chemeng_exponential_decline", "two values or a span of t ('4 or five')",
         R"j({"qi":"120 m^3/day","Di":"0.15 1/yr"})j"},
        {"Batch reactor, first order, k = 0.002 1/s, time from two to 3 h. What conversion?",
         "chemeng_batch_conversion_first_order", "two values or a span of t ('from two to 3')",
         R"j({"k":"0.002 1/s"})j"},
        {"Ziegler-Nichols, PID: process gain between 2 and three, three lags of 1 min each. Ultimate gain?",
         "chemeng_ziegler_nichols_tuning", "two values or a span of K ('between 2 and three')",
         R"j({"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})j"},
        {"Batch reactor, first order, k = 0.002 1/s. Time to reach 80 percent conversion or thereabouts?",
         "chemeng_batch_time_first_order", "the question says 'or thereabouts' of 80 %, not the value of X",
         R"j({"k":"0.002 1/s"})j"},
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25 single pass or so, f = 0.1. Recycle flow?", purge,
         "the question says 'or so' of 0.25, not the value of X", R"j({"F0":"150 mol/s","zA":0.9,"f":0.1})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, flow point 5 m^3/s, eta = 0.7. What is the head H?", pump,
         "the question says 'point 5', which may be 5 or a decimal read out",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = point 01 m^3/s, eta = 0.7. What is the head H?", pump,
         "H", pump_inputs},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7, just one pump. What is the head "
         "H?",
         pump, "H", pump_inputs},
        {"Batch reactor, first order, k = 0.002 1/s. Time to reach 80 percent conversion?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.002 1/s","X":0.8})j"},
        // "point" after the name of a temperature names the point.
        {"Riedel: normal boiling point 294 K, Tc = 466 K, Pc = 55 bar. Heat of vaporisation at the boiling point?",
         "chemeng_riedel_heat_of_vaporization", "Hvap_b", R"j({"Tb":"294 K","Tc":"466 K","Pc":"55 bar"})j"},
        // A spoken count of items is no alternative to the value before it.
        {"Ziegler-Nichols, PID: process gain 2, three lags of 1 min each. Ultimate gain?",
         "chemeng_ziegler_nichols_tuning", "Ku", R"j({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value the form keeps is as sure as in a complete reading: where a stated
// length finds no place, the length that did is a guess too and stays out.
TEST(SureReading, AFormKeepsOnlySureValues) {
    const Refused refused[] = {
        {"Ergun: packed bed of 5 mm spheres, porosity 0.4, 2 m long, air at 0.5 m/s, density 1.2 kg/m^3 and "
         "viscosity 1.8e-5 Pa s. What is the pressure drop?",
         "chemeng_ergun_pressure_drop", "stated value(s) could not be placed",
         R"j({"eps":0.4,"rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

constexpr const char* pid = "chemeng_pid_controller_output";
constexpr const char* pid_settings = R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","bias":50.0})j";
constexpr const char* pid_inputs =
    R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j";
constexpr const char* underwood = "chemeng_multicomponent_underwood";

// A value given under a name of its own is that quantity's: no input of
// another name takes it, whatever its kind, unless the name is a spelling
// of an input or a word of what it is.
TEST(SureReading, ValuesNamedForAnotherQuantityStayUnplaced) {
    const Refused refused[] = {
        {"PI controller (tauD = 0 s): Kc = 0.8, tauI = 1 min, dt = 5 s, measurements = [2, 1.5, 1, 0.5], bias = 50. "
         "Controller output at every sample?",
         pid, "1 stated value(s) could not be placed",
         R"j({"Kc":0.8,"tauI":"1 min","tauD":"0 s","dt":"5 s","bias":50.0})j"},
        {"Underwood: alpha = [2.5, 1.0, 0.5], z = [0.4, 0.3, 0.3], xW = [0.9, 0.1, 0.0], q = 1, lk = 1, hk = 2. Rmin?",
         underwood, "1 stated value(s) could not be placed",
         R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"q":1.0,"lk":1.0,"hk":2.0})j"},
        {"NRTL: x = [0.3, 0.7], g = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]]. gamma1?",
         "chemeng_nrtl_activity_coefficients", "1 stated value(s) could not be placed",
         R"j({"x":[0.3,0.7],"alpha":[[0,0.3],[0.3,0]]})j"},
        {"Back-pressure test: q = [4288, 9265, 15552, 20177] Mscf_per_day, pwh = [403.1, 394.0, 378.5, 362.6] psi, pr "
         "= 408.2 psi. AOF?",
         "chemeng_gas_well_backpressure", "1 stated value(s) could not be placed",
         R"j({"q":[4288,9265,15552,20177],"q_unit":"Mscf_per_day","p_unit":"psi","pr":"408.2 psi"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        // A word of the input's meaning names it.
        {"PI controller (tauD = 0 s): Kc = 0.8, tauI = 1 min, dt = 5 s, errors = [2, 1.5, 1, 0.5], bias = 50. "
         "Controller output at every sample?",
         pid, "u", R"j({"Kc":0.8,"tauI":"1 min","tauD":"0 s","dt":"5 s","e":[2,1.5,1,0.5],"bias":50.0})j"},
        // The symbol in another case.
        {"PI controller (tauD = 0 s): Kc = 0.8, tauI = 1 min, dt = 5 s, E = [2, 1.5, 1, 0.5], bias = 50. Controller "
         "output at every sample?",
         pid, "u", R"j({"Kc":0.8,"tauI":"1 min","tauD":"0 s","dt":"5 s","e":[2,1.5,1,0.5],"bias":50.0})j"},
        // A name in the meaning's own symbol ("Lambda_ij") and a Greek letter.
        {"Wilson equation: x = [0.3, 0.7], Lambda = [[1, 0.5], [1.5, 1]]. gamma1?",
         "chemeng_wilson_activity_coefficients", "gamma1", R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
        {"Wilson equation: x = [0.3, 0.7], \u039B = [[1, 0.5], [1.5, 1]]. gamma1?",
         "chemeng_wilson_activity_coefficients", "gamma1", R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
        {"Underwood: alpha = [2.5, 1.0, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0.0], q = 1, lk = 1, hk = 2. Rmin?",
         underwood, "Rmin",
         R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"q":1.0,"lk":1.0,"hk":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The words right before a free value or right after its unit name it
// ("1500 psia flowing pressure", "a flowing pressure of 1500 psia"). Where
// they name another input than the one the value would fill (a list of
// flowing pressures, the lags' time constants, an input given already), the
// value is left out of the form with that doubt; words that name the input
// it fills place it, and so do words that name only a thing the value is of
// ("a bed of 3 mm particles", "tanks of 250 L").
TEST(SureReading, WordsNamingAValueForAnotherInputKeepItOut) {
    constexpr const char* backpressure = "chemeng_gas_well_backpressure";
    constexpr const char* margins = "chemeng_pi_loop_margins";
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* test_data = R"j({"q":[4288,9265,15552,20177],"pwf":[403.1,394,378.5,362.6],)j"
                                      R"j("q_unit":"Mscf_per_day","p_unit":"psi"})j";
    constexpr const char* loop = R"j({"Kc":2.0,"K":1.0,"taus":[10,5,2],"t_unit":"s"})j";
    const Refused refused[] = {
        {"The gas well deliverability test gave 5 MMscf/d at 1500 psia flowing pressure. What is the absolute "
         "open flow?",
         backpressure, "the question calls 1500 psia 'flowing pressure', which names pwf, not pr", "{}"},
        {"Gas well: 5 MMscf/d at a flowing pressure of 1500 psia. n?", backpressure,
         "the question calls 1500 psia 'flowing pressure', which names pwf, not pr", "{}"},
        {"Back-pressure test: q = [4288, 9265, 15552, 20177] Mscf/d, pwf = [403.1, 394, 378.5, 362.6] psi, 408.2 psi "
         "flowing pressure. AOF?",
         backpressure, "the question calls 408.2 psi 'flowing pressure', which names pwf, not pr", test_data},
        {"PI loop with lags taus = [10, 5, 2] s, Kc = 2, K = 1, 5 s time constant. Gain margin?", margins,
         "the question calls 5 s 'time constant', which names taus, not tauI", loop},
        // A shut-in time is one of the times after shut-in, not the producing
        // time before it, though the producing time is counted to the shut-in.
        {"Horner build-up: pws = [2960, 3015, 3069, 3122, 3150] psi at dt = [2, 4, 8, 16, 24] h, q = 300 bbl/day, "
         "mu = 0.8 cP, h = 20 ft, 500 h shut-in time. Permeability?",
         horner, "the question calls 500 h 'shut-in time', which names dt, not tp",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi",)j"
         R"j("q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j"},
        // The name of an input already given a value.
        {"Pump: p1 = 1 bar, a suction pressure of 5 bar, rho = 1000 kg/m3, Q = 0.01 m3/s, eta = 0.7. H?", pump,
         "the question calls 5 bar 'suction pressure', which names p1, not p2",
         R"j({"p1":"1 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, 300 K steam temperature, t = 1 h. "
         "T?",
         heating, "the question calls 300 K 'steam temperature', which names T_s, not T0",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Back-pressure test: q = [4288, 9265, 15552, 20177] Mscf/d, pwf = [403.1, 394, 378.5, 362.6] psi, 408.2 psi "
         "reservoir pressure. AOF?",
         backpressure, "AOF",
         R"j({"q":[4288,9265,15552,20177],"pwf":[403.1,394,378.5,362.6],"q_unit":"Mscf_per_day","p_unit":"psi",)j"
         R"j("pr":"408.2 psi"})j"},
        {"Back-pressure test: q = [4288, 9265, 15552, 20177] Mscf/d, pwf = [403.1, 394, 378.5, 362.6] psi, a shut-in "
         "pressure of 408.2 psi. AOF?",
         backpressure, "AOF",
         R"j({"q":[4288,9265,15552,20177],"pwf":[403.1,394,378.5,362.6],"q_unit":"Mscf_per_day","p_unit":"psi",)j"
         R"j("pr":"408.2 psi"})j"},
        // The flowing pressure of radial flow is a value of its own.
        {"Radial Darcy flow: k = 100 mD, h = 30 ft, mu = 1.5 cP, pe = 2000 psia, re = 1000 ft, rw = 0.3 ft, "
         "1500 psia flowing pressure. q?",
         darcy, "q",
         R"j({"k":"100 mD","h":"30 ft","mu":"1.5 cP","pe":"2000 psi","pw":"1500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {"Radial Darcy flow: k = 100 mD, h = 30 ft, mu = 1.5 cP, pe = 2000 psia, pw = 1500 psia, 1000 ft drainage "
         "radius, 0.3 ft wellbore radius. q?",
         darcy, "q",
         R"j({"k":"100 mD","h":"30 ft","mu":"1.5 cP","pe":"2000 psi","pw":"1500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {"PI loop with lags taus = [10, 5, 2] s, Kc = 2, K = 1, 5 s integral time. Gain margin?", margins, "GM",
         R"j({"Kc":2.0,"tauI":"5 s","K":1.0,"taus":[10,5,2],"t_unit":"s"})j"},
        {"Horner build-up: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, 500 h producing time, "
         "q = 300 bbl/day, mu = 0.8 cP, h = 20 ft. k?",
         horner, "k",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
         R"j("q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, 400 K steam temperature, 300 K initial "
         "temperature, t = 1 h. T?",
         heating, "T", heating_inputs},
        {"Carman correlation for a bed of 3 mm particles with voidage 38 %, superficial velocity 0.2 m/s, air rho = "
         "1.2 kg/m3, mu = 1.8e-5 Pa s, bed 1.5 m deep. What is the pressure drop?",
         "chemeng_carman_pressure_drop", "dP",
         R"j({"dp":"3 mm","eps":0.38,"vs":"0.2 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"1.5 m"})j"},
        {"Second-order cascade of N = 4 equal tanks of 250 L each: v0 = 2 L/s, k = 0.001 L/(mol s), CA0 = 2 mol/L. "
         "What is the exit concentration of A?",
         "chemeng_cstrs_in_series_second_order", "CA",
         R"j({"v0":"2 L/s","V":"250 L","k":"0.001 L/(mol*s)","CA0":"2 mol/L","N":4.0})j"},
        {"Water (998 kg/m3) enters a pump at 1.2 bar absolute and leaves at 5.8 bar absolute. What total head does "
         "the pump develop?",
         pump, "H", R"j({"p1":"1.2 bar","p2":"5.8 bar","rho":"998 kg/m^3"})j"},
        {"FOPDT: gain 2, 5 min dead time, 10 min time constant, step size 1, t = 20 min. Output?",
         "chemeng_fopdt_step_response", "y", R"j({"K":2.0,"tau":"10 min","theta":"5 min","M":1.0,"t":"20 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A letter written before a list names the list ("K [1.7, 0.7]", "the
// K-values are ..."); a unit stands after its values. An input whose meaning
// has that letter only as its unit ("critical temperatures, K") is left
// empty, and so is one whose list the words before it give to another
// quantity. The same letters after the values, or said as a unit, are read.
TEST(SureReading, ALetterBeforeAListNamesItAndIsNoUnit) {
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    const Refused refused[] = {
        {"z [0.5, 0.3, 0.2], K [1.685, 0.742, 0.532]. Flash: vapour?", wilson,
         "the list is named 'K' before its values, which is not Tc", R"j({"z":[0.5,0.3,0.2]})j"},
        {"A liquid feed with 50, 30 and 20 mol% of three components is flashed; the K-values are 1.685, 0.742 and "
         "0.532. What fraction of the feed is vaporized?",
         wilson, "the list is named 'K-values' before its values, which is not Tc", R"j({"z":[0.5,0.3,0.2]})j"},
        {"Mass fractions w = [0.2, 0.8], g [46.07, 18.02]. Mean molar mass?", "chemeng_mass_to_mole_fractions",
         "the list is named 'g' before its values, which is not MW", R"j({"w":[0.2,0.8]})j"},
        // Placed by order, a list the words before it give to another
        // quantity is no value of the form either.
        {"Flash with vapour pressures [3.2, 1.1, 0.25, 0.05] bar and feed mole fractions z = [0.25, 0.25, 0.3, 0.2]. "
         "What is the vapour fraction?",
         wilson, "the words before the list of Tc say 'vapour'", R"j({"z":[0.25,0.25,0.3,0.2]})j"},
        // Units written among units before the list are its units: the list
        // stays in the form.
        {"Bubble temperature at 1 atm of x = [0.4, 0.6], Antoine log10 mmHg °C [[6.90565, 1211.033, 220.79], "
         "[6.95464, 1344.8, 219.482]]?",
         "chemeng_raoult_bubble_temperature", "it needs: units",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"base":"log10","P":"1 atm"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"z [0.5, 0.3, 0.2], K [1.685, 0.742, 0.532]. Rachford-Rice flash: vapour fraction?",
         "chemeng_rachford_rice_flash", "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        {"Rachford-Rice flash: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. Vapour fraction?",
         "chemeng_rachford_rice_flash", "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        {"Wilson K flash: z [0.5, 0.3, 0.2], Tc [190.6, 369.8, 507.6] K, Pc [46, 42.5, 33.7] bar, omega [0.011, "
         "0.152, 0.251], T = 300 K, P = 10 bar. V/F?",
         wilson, "VF",
         R"j({"z":[0.5,0.3,0.2],"Tc":[190.6,369.8,507.6],"Pc":[46,42.5,33.7],"omega":[0.011,0.152,0.251],)j"
         R"j("p_unit":"bar","T":"300 K","P":"10 bar"})j"},
        {"Wilson K-value flash: z = [0.5, 0.3, 0.2], critical temperatures [190.6, 369.8, 507.6] K, Pc = [46, 42.5, "
         "33.7] bar, omega = [0.011, 0.152, 0.251], T = 300 K, P = 10 bar. V/F?",
         wilson, "VF",
         R"j({"z":[0.5,0.3,0.2],"Tc":[190.6,369.8,507.6],"Pc":[46,42.5,33.7],"omega":[0.011,0.152,0.251],)j"
         R"j("p_unit":"bar","T":"300 K","P":"10 bar"})j"},
        {"Mass fractions w = [0.2, 0.8], molar masses [46.07, 18.02] g/mol. Mean molar mass?",
         "chemeng_mass_to_mole_fractions", "MW_mean", R"j({"w":[0.2,0.8],"MW":[46.07,18.02]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A refused reading's form is completed and computed as it stands, so no
// value goes in that a person would have to check: the composition of a
// named phase or in weight percent is not the feed's mole fractions, a list
// after "and" carries on the list before it, the unit after a list left out
// as another quantity chooses no pressure unit, and the number
// of a heading ("Step 3:") counts nothing. The plain wordings beside them
// stay answered.
TEST(SureReading, ARefusedFormHoldsNoValueToCheck) {
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    constexpr const char* rachford = "chemeng_rachford_rice_flash";
    const Refused refused[] = {
        {"Flash with K-values [3.2, 1.1, 0.25, 0.05] and vapour mole fractions [0.25, 0.25, 0.3, 0.2]. What is the "
         "vapour fraction?",
         wilson, "the list named 'vapour mole fractions' is not z", "{}"},
        {"Rachford-Rice: K = [2.1, 0.9, 0.4], gas composition [0.6, 0.3, 0.1]. Vapour fraction?", rachford,
         "the list named 'gas composition' is not z", R"j({"K":[2.1,0.9,0.4]})j"},
        {"Flash: feed 50, 30 and 20 weight percent, K = [1.685, 0.742, 0.532]. Vapour fraction?", wilson,
         "the values given for z are weight percents", "{}"},
        {"Rachford-Rice flash: feed 50, 30 and 20 wt%, K = [1.685, 0.742, 0.532]. Vapour fraction?", rachford,
         "the values given for z are weight percents", R"j({"K":[1.685,0.742,0.532]})j"},
        {"Raoult bubble P: x = [0.4, 0.6], Antoine (log10, mmHg, degC) A/B/C = [6.90565, 1211.033, 220.79] and "
         "[6.95464, 1344.8, 219.482], T = 95 °C. Dew pressure?",
         "chemeng_raoult_dew_pressure", "it needs: y",
         R"j({"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"95 °C"})j"},
        {"Flash a feed of 0.5, 0.3, 0.2 mole fractions with 1/K values of 0.5, 2 and 4. Vapour fraction?", wilson,
         "the list is named '1/K' before its values, which is not Tc", "{}"},
        {"Wilson K flash: z = [0.5, 0.3, 0.2], Tc = [190.6, 369.8, 507.6] K, boiling points [300, 320, 340] bar, "
         "omega = [0.011, 0.152, 0.251], T = 300 K. V/F?",
         wilson, "the list named 'boiling points' is not Pc",
         R"j({"z":[0.5,0.3,0.2],"Tc":[190.6,369.8,507.6],"omega":[0.011,0.152,0.251],"p_unit":"bar","T":"300 K"})j"},
        {"Step 3: size the CSTR for a first-order reaction, v0 = 0.5 m3/min, X = 0.75.",
         "chemeng_first_order_step_fit", "does not name a result this capability gives", R"j({"t_unit":"min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Rachford-Rice flash: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. Vapour fraction?", rachford, "VF",
         R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        // A feed named with its phase is still the feed.
        {"Rachford-Rice flash: a vapour feed of z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. Vapour fraction?",
         rachford, "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        {"Flash: z = [0.5, 0.3, 0.2], K = [2.1, 0.9, 0.4]. What is the vapour composition y?", rachford, "y",
         R"j({"z":[0.5,0.3,0.2],"K":[2.1,0.9,0.4]})j"},
        {"Antoine A = 6.90565, B = 1211.033, C = 220.79 (log10, mmHg, degC). Vapour pressure at 95 degC?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":6.90565,"B":1211.033,"C":220.79,"units":"mmHg_degC","base":"log10","T":"95 degC"})j"},
        {"Wilson K flash: z = [0.5, 0.3, 0.2], Tc = [190.6, 369.8, 507.6] K, Pc = [46, 42.5, 33.7] bar, omega = "
         "[0.011, 0.152, 0.251], T = 300 K, P = 10 bar. V/F?",
         wilson, "VF",
         R"j({"z":[0.5,0.3,0.2],"Tc":[190.6,369.8,507.6],"Pc":[46,42.5,33.7],"omega":[0.011,0.152,0.251],)j"
         R"j("p_unit":"bar","T":"300 K","P":"10 bar"})j"},
        // A numbered heading before a plain question, and a count stated
        // with its things, are read as before.
        {"Part 2) A CSTR with v0 = 0.5 m3/min, k = 0.2 1/min, first order, X = 0.75. Volume?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"0.5 m^3/min","k":"0.2 1/min","X":0.75})j"},
        {"Step 2: Kremser absorber with N = 5 stages, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?",
         "chemeng_kremser_absorber", "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Figure 2", "step (2)", "train (3) of equal tanks": a number that labels a
// figure, a step or a layout is no value of the input its noun may name
// (the step size, the number of tanks). The form leaves that input empty
// and asks for it; where the question states it, the label changes nothing.
TEST(SureReading, ANumberThatLabelsAFigureOrAStepIsNoValue) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* fopdt_given = R"j({"K":2.0,"tau":"5 min","theta":"1 min","t":"6 min"})j";
    constexpr const char* recycle = "chemeng_recycle_reactor_first_order";
    constexpr const char* recycle_given = R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j";
    const Refused refused[] = {
        {"Given: K = 2, tau = 5 min, theta = 1 min, t = 6 min. Find: output deviation for step (2).", fopdt,
         "it needs: M", fopdt_given},
        {"Given: K = 2, tau = 5 min, theta = 1 min, t = 6 min, step 2. Find: output deviation.", fopdt, "it needs: M",
         fopdt_given},
        {"Given: K = 2, tau = 5 min, theta = 1 min, t = 6 min. Find: output deviation after the step of Fig. 2.",
         fopdt, "it needs: M", fopdt_given},
        {"Given: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s. Find: conversion of the recycle reactor of Figure 2.",
         recycle, "it needs: R", recycle_given},
        {"Given: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s. Find: conversion of the recycle reactor in layout (2).",
         recycle, "it needs: R", recycle_given},
        {"What is the conversion in a recycle reactor with v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s, using scheme 2?",
         recycle, "it needs: R", recycle_given},
        {"Kremser absorber, train (3) of equal stages: A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?",
         "chemeng_kremser_absorber", "it needs: N", R"j({"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Given: p1 = 1 bar (abs), p2 = 4 bar (abs), rho = 1000 kg/m3, Q = 0.01 m3/s. Find: shaft power of the pump "
         "of Figure 3.",
         "chemeng_pump_head", "it needs: eta", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j"},
        {"Given: fuel CH4. Find: dry CO2 mole fraction for the excess air of Figure 2.", "chemeng_combustion_flue_gas",
         "it needs: excess_air", R"j({"fuel":"CH4"})j"},
        {"Given: qi = 1000 bbl/day, Di = 0.5 1/yr, t = 3 yr. Find: rate from hyperbolic decline with the exponent of "
         "Figure 1.",
         "chemeng_hyperbolic_decline", "it needs: b", R"j({"qi":"1000 bbl/day","Di":"0.5 1/yr","t":"3 yr"})j"},
        {"Given: F0 = 100 mol/s, zA = 0.98, X = 0.25. Find: recycle flow for the purge of Figure 1.",
         "chemeng_recycle_purge", "it needs: f", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25})j"},
        // A label before the value asked for the results leaves the second
        // asked result to be read as such.
        {"Problem 2.7: Given m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C. Find the time "
         "to reach 80 °C and the steam consumption.",
         "chemeng_batch_heating_time", "also asks for 'steam consumption'", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Given: K = 2, tau = 5 min, theta = 1 min, t = 6 min. Find: output deviation for a step of 2.", fopdt, "y",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":2.0,"t":"6 min"})j"},
        {"Given: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s, R = 2 (Figure 2). Find: conversion of the recycle reactor.",
         recycle, "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
        {"Recycle reactor, first order: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s, recycle ratio 2 (drawing 1). "
         "Conversion?",
         recycle, "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
        {"Given: fuel CH4, excess air 20 % (Figure 2). Find: dry CO2 mole fraction.", "chemeng_combustion_flue_gas",
         "y_CO2_dry", R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Given: v0 = 0.01 m3/s, V = 5 m3 each, k = 0.001 1/s, 3 tanks in series (Figure 2.4). Find: conversion.",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3})j"},
        {"Given: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = 0.3 ft, skin 2. "
         "Find: flow rate.",
         "chemeng_radial_darcy_flow", "q",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft",)j"
         R"j("S":2.0})j"},
        {"Problem 2.7: Given m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C. Find the time "
         "to reach 80 °C.",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
        // What a homework question is worth is no list of values.
        {"Q7 [4 marks]. Kremser absorber with N = 5 stages, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?",
         "chemeng_kremser_absorber", "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Kremser absorber (6 marks): N = 5 stages, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?",
         "chemeng_kremser_absorber", "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A homework sentence that only says how to present the answer (figures,
// decimal places, working shown) or takes standard gravity, which no
// capability here reads, is no question and no value: the question is the
// one before it. A sentence that asks for another case or another result, or
// takes another g or another value of an input, is still read.
TEST(SureReading, HomeworkSentencesAboutTheAnswerAreNoQuestion) {
    constexpr const char* pump_given = "Given: p1 = 1 bar (abs), p2 = 4 bar (abs), rho = 1000 kg/m3. Find: pump head.";
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_read = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    const auto pump_with = [&](const char* tail) { return std::string(pump_given) + tail; };
    const std::string moon = pump_with(" Take g = 1.62 m/s2.");
    const std::string pump_b = pump_with(" Give the answer for pump B.");
    const std::string as_well = pump_with(" Give the power as well.");
    const std::string density = pump_with(" Take rho = 998 kg/m3.");
    const Refused refused[] = {
        {moon.c_str(), pump, "1 stated value(s) could not be placed", pump_read},
        {pump_b.c_str(), pump, "the question asks for pump B", pump_read},
        {as_well.c_str(), pump, "as well", pump_read},
        {density.c_str(), pump, "rho is given twice", R"j({"p1":"1 bar","p2":"4 bar"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 1 h. Find T. "
         "Take cp = 4.2 kJ/(kg K).",
         heating, "cp is given twice", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string figures = pump_with(" Give your answer to 2 d.p.");
    const std::string working = pump_with(" Give your answer to 3 s.f. and show all your working.");
    const std::string gravity = pump_with(" Give your answer to 3 s.f. Take g = 9.807 m/s^2.");
    const Answered answered[] = {
        {figures.c_str(), pump, "", pump_read},
        {working.c_str(), pump, "", pump_read},
        {gravity.c_str(), pump, "", pump_read},
        {"Problem 4.2 [5 marks]\nGiven: v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9.\nFind: CSTR volume. Give your answer "
         "to 3 s.f.",
         cstr, "V", cstr_read},
        {"Given: v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9. Take g = 9.81 m/s2. Find: CSTR volume.", cstr, "V",
         cstr_read},
        {"First-order CSTR: v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9. What volume is needed? Express the result correct "
         "to 3 significant figures.",
         cstr, "V", cstr_read},
        {"Batch reactor, first order: k = 0.001 1/s, t = 1000 s. Conversion? Use g = 9.8 m/s2.",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"0.001 1/s","t":"1000 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "fell from 800 to 600 STB/d": a bare number joined to the next by "to",
// "and" or a dash shares the unit written after that one, so it is no plain
// number for a dimensionless input (the skin). Joined to a word, it stays
// the value its words give.
TEST(SureReading, ABareNumberBeforeARangesUnitIsNoPlainNumber) {
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    const char* stated =
        R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j";
    const Refused refused[] = {
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft; last month the rate fell from 800 to 600 STB/d. q?",
         darcy, "2 stated value(s) could not be placed", stated},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft, skin 2 and 5 % water cut. q?",
         darcy, "could not be placed", stated},
    };
    for (const Refused& q : refused) expect_refused(q);

    const char* with_skin = R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi",)j"
                            R"j("re":"1000 ft","rw":"0.3 ft","S":2.0})j";
    const Answered answered[] = {
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft and skin 2. q?",
         darcy, "q", with_skin},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, skin 2 and "
         "re = 1000 ft, rw = 0.3 ft. q?",
         darcy, "q", with_skin},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words on the order of a list's samples or on the sign of a difference
// that its input's meaning does not write alike leave the list out.
TEST(SureReading, ListOrderAndSignWordsAreRead) {
    const Refused refused[] = {
        {"Position-form PID, Kc=2, tauI=10 s, tauD=1 s, dt=1 s, bias=50; error samples newest first: [0.3, 0.5, 0.8, "
         "1.0]. u_last?",
         pid, "say 'newest first', an order of its items", pid_settings},
        {"Position-form PID, Kc=2, tauI=10 s, tauD=1 s, dt=1 s, bias=50; errors = [0.3, 0.5, 0.8, 1.0], most recent "
         "first. u_last?",
         pid, "say 'most recent first', an order of its items", pid_settings},
        {"Position-form PID, Kc=2, tauI=10 s, tauD=1 s, dt=1 s, bias=50; errors in reverse chronological order: [0.3, "
         "0.5, 0.8, 1.0]. u_last?",
         pid, "say 'reverse', an order of its items", pid_settings},
        {"Position-form PID, Kc=2, tauI=10 s, tauD=1 s, dt=1 s, bias=50; errors as measurement minus set point: [1.0, "
         "0.8, 0.5, 0.3]. u_last?",
         pid, "say 'measurement minus set point', which e is not", pid_settings},
        {"Position-form PID, Kc=2, tauI=10 s, tauD=1 s, dt=1 s, bias=50; errors (PV - SP): [1.0, 0.8, 0.5, 0.3]. "
         "u_last?",
         pid, "say 'pv minus sp', which e is not", pid_settings},
        // Rows named in an order of their own, beside fractions whose order
        // the compound name gives.
        {"Dew-point temperature by Raoult's law of a benzene-toluene vapour with y = [0.4, 0.6] at P = 1 atm, Antoine "
         "(log10, mmHg, degC) rows [[6.95464, 1344.8, 219.482], [6.90565, 1211.033, 220.79]] (toluene row first). "
         "What is the dew temperature?",
         "chemeng_raoult_dew_temperature", "say 'toluene row first', an order of its items",
         R"j({"y":[0.4,0.6],"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Position-form PID, Kc=2, tauI=10 s, tauD=1 s, dt=1 s, bias=50; error samples oldest first: [1.0, 0.8, 0.5, "
         "0.3]. u_last?",
         pid, "u_last", pid_inputs},
        {"Position-form PID, Kc=2, tauI=10 s, tauD=1 s, dt=1 s, bias=50; errors as set point minus measurement: [1.0, "
         "0.8, 0.5, 0.3]. u_last?",
         pid, "u_last", pid_inputs},
        {"Dew-point temperature by Raoult's law of a benzene-toluene vapour with y = [0.4, 0.6] at P = 1 atm, Antoine "
         "(log10, mmHg, degC) rows [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]. What is the dew "
         "temperature?",
         "chemeng_raoult_dew_temperature", "T",
         R"j({"y":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
         R"j("base":"log10","P":"1 atm"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Shares and values of the components written one after another over
// slashes ("z = 0.2/0.5/0.3", "x 0.4/0.6") are a list. Whole numbers over a
// slash may be a quotient, shares in percent or a date, and a decimal over a
// whole number a quotient ("0.06/60"): those stay doubts.
TEST(SureReading, ValuesOverSlashesAreAList) {
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    constexpr const char* raoult = "chemeng_modified_raoult_bubble_pressure";
    const Answered answered[] = {
        {"Rachford-Rice: z = 0.2/0.5/0.3, K = 3.1/0.95/0.28. V/F?", flash, "VF",
         R"j({"z":[0.2,0.5,0.3],"K":[3.1,0.95,0.28]})j"},
        {"Rachford-Rice flash: z 0.5/0.3/0.2, K 1.685/0.742/0.532. Vapour fraction?", flash, "VF",
         R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        // Shares that make up one, the last of them a plain zero.
        {"Rachford-Rice: z = 0.5/0.5/0, K = 3.1/0.3/0.28. V/F?", flash, "VF",
         R"j({"z":[0.5,0.5,0],"K":[3.1,0.3,0.28]})j"},
        {"Modified Raoult bubble P: x = 0.4/0.6, gamma = 1.8/1.2, Psat = [55, 30] kPa.", raoult, "P",
         R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Modified Raoult bubble P: x = 0.4/0.6, gamma = 1.8/1.2, Psat = 55/30 kPa.", raoult,
         "the value of Psat is written as a fraction", R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"p_unit":"kPa"})j"},
        {"Rachford-Rice: z = 2/5/3, K = 3.1/0.95/0.28. V/F?", flash, "the value of z is written as a fraction",
         R"j({"K":[3.1,0.95,0.28]})j"},
        {"Rachford-Rice: z = 0.2/0.5/0.3 on 12/03/2024, K = 3.1/0.95/0.28. V/F?", flash,
         "the value 12 is written in a form this reader does not read"},
        {"Rachford-Rice: z = 20/50/30, K = 3.1/0.95/0.28. V/F?", flash, "the value of z is written as a fraction",
         R"j({"K":[3.1,0.95,0.28]})j"},
        // Two decimals over a slash for a single value are no value of it.
        {"Fenske: alpha = 2.4/1.2, xD = 0.95, xB = 0.05. Nmin?", "chemeng_fenske_minimum_stages",
         "1 stated value(s) could not be placed", R"j({"xD":0.95,"xB":0.05})j"},
        {"PFR, first order liquid, v0 = 0.01 m3/s, k = 0.06/60 1/s. Volume for 90 % conversion?",
         "chemeng_pfr_volume_first_order", "the value of k is written as two numbers over a slash",
         R"j({"v0":"0.01 m^3/s","X":0.9})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A whole number written in words right before a unit written in words
// ("ten litres per second", "ninety per cent", "three hundred and fifty
// seconds", "two and a half hours") is that value, as the digits would be.
// The words around it are read as they are around digits: a hedge, two
// values, a total of the tanks or a share of a product keep it out, and a
// number word before no unit ("two or three hours", "three equal CSTRs")
// is no value.
TEST(SureReading, AWholeNumberInWordsBeforeItsUnitIsTheValue) {
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_x = "chemeng_cstr_conversion_first_order";
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    const Answered answered[] = {
        {"First-order liquid reaction in a CSTR: feed of ten litres per second, V = 2 m3, k = 0.004 1/s. Conversion?",
         cstr_x, "X", R"j({"v0":"10 L/s","V":"2 m^3","k":"0.004 1/s"})j"},
        {"Liquid-phase first-order CSTR: v0 = twelve litres per second, k = 0.0015 1/s, X = 0.9. Volume?", cstr,
         "V", R"j({"v0":"12 L/s","k":"0.0015 1/s","X":0.9})j"},
        {"Liquid-phase first-order CSTR: v0 = 12 L/s, k = 0.0015 1/s, ninety percent conversion. Volume?", cstr,
         "V", R"j({"v0":"12 L/s","k":"0.0015 1/s","X":0.9})j"},
        {"Liquid-phase first-order CSTR: v0 = 12 L/s, k = 0.0015 1/s, ninety per cent conversion. Volume?", cstr,
         "V", R"j({"v0":"12 L/s","k":"0.0015 1/s","X":0.9})j"},
        {"Batch reactor, first order, k = 0.012 1/min. Conversion after two and a half hours?", batch, "X",
         R"j({"k":"0.012 1/min","t":"2.5 h"})j"},
        {"Batch reactor, first order, k = 0.012 1/min. Conversion after a thousand seconds?", batch, "X",
         R"j({"k":"0.012 1/min","t":"1000 s"})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = four hundred kelvin, P = ten bar. Z of "
         "the vapour?",
         "chemeng_peng_robinson", "Z_vapour",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
        {"Second-order liquid reaction in a batch, k = 2.5e-4 m3/(mol s), CA0 = 800 mol/m3. What is CA after three "
         "hundred and fifty seconds?",
         "chemeng_batch_conversion_second_order", "CA",
         R"j({"k":"2.5e-4 m^3/(mol*s)","CA0":"800 mol/m^3","t":"350 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"First-order liquid reaction in a CSTR: feed of about ten litres per second, V = 2 m3, k = 0.004 1/s. "
         "Conversion?",
         "chemeng_cstr_conversion_second_order", "the question says 'about' 10 L/s, not the value of v0"},
        {"First-order liquid reaction in a CSTR: feed of ten or twelve litres per second, V = 2 m3, k = 0.004 1/s. "
         "Conversion?",
         "chemeng_cstr_conversion_second_order", "the question gives two values or a span of v0"},
        // The order of each of the reactions, no time.
        {"Two second order reactions in series, k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. Time of the maximum "
         "of B?",
         "chemeng_series_reaction_maximum", "the question says 'second order', which this capability is not"},
        {"Batch reactor, first order, k = 0.012 1/min. Conversion after two or three hours?", batch,
         "the question asks about 'two'", R"j({"k":"0.012 1/min"})j"},
        {"Liquid-phase first-order CSTR: v0 = 12 L/s, k = 0.0015 1/s, ninety percent of B formed. Volume?", cstr,
         "1 stated value(s) could not be placed", R"j({"v0":"12 L/s","k":"0.0015 1/s"})j"},
        // Tanks not said to be equal may share the total any way.
        {"First-order liquid reaction in three CSTRs in series with a total volume of six cubic metres, v0 = 10 "
         "L/s, k = 0.004 1/s. Conversion?",
         "chemeng_cstrs_in_series_first_order", "the question says 'total' of V",
         R"j({"v0":"10 L/s","k":"0.004 1/s","N":3})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A number in words right after "=" is the value given, whatever follows
// it: "CA0 = two mol/L", "N = three", "A = one and a half", "x1 = three
// tenths". A word that changes the number ("two or three", "two times",
// "three tenths of the feed", "two to three") keeps it off the form.
TEST(SureReading, ANumberInWordsAfterTheEqualsSignIsTheValue) {
    constexpr const char* batch = "chemeng_batch_time_second_order";
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    const Answered answered[] = {
        {"Second-order batch: k = 0.05 L/(mol*min), CA0 = two mol/L, X = 0.75. Time?", batch, "t",
         R"j({"k":"0.05 L/(mol*min)","CA0":"2 mol/L","X":0.75})j"},
        {"NRTL: x1 = three tenths, x2 = seven tenths; tau12 = 0.8, tau21 = 1.2; alpha = 0.3. gamma?", nrtl, "gamma",
         R"j({"x":[0.3,0.7],"tau":[[0.0,0.8],[1.2,0.0]],"alpha":[[0.0,0.3],[0.3,0.0]]})j"},
        {"Absorber: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = one and a half, HOG = 2 ft. NOG?",
         "chemeng_absorber_transfer_units", "NOG",
         R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"2 ft"})j"},
        {"Wilson: x1 = 0.3, x2 = 0.7, Lambda12 = one half, Lambda21 = one and a half. gamma1?",
         "chemeng_wilson_activity_coefficients", "gamma1", R"j({"x":[0.3,0.7],"Lam":[[1.0,0.5],[1.5,1.0]]})j"},
        {"Kremser absorber: N = five, A = 1.4, m = two, y_in = 0.05, x_in = 0. y_out?", kremser, "y_out",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Second-order batch: k = 0.05 L/(mol*min), CA0 = two or three mol/L, X = 0.75. Time?", batch,
         "it needs: CA0", R"j({"k":"0.05 L/(mol*min)","X":0.75})j"},
        {"Second-order batch: k = 0.05 L/(mol*min), CA0 = two times 1 mol/L, X = 0.75. Time?", batch,
         "it needs: CA0", R"j({"k":"0.05 L/(mol*min)","X":0.75})j"},
        {"NRTL: x1 = three tenths of the feed, x2 = 0.7; tau12 = 0.8, tau21 = 1.2; alpha = 0.3. gamma?", nrtl,
         "it needs: x", R"j({"tau":[[0.0,0.8],[1.2,0.0]],"alpha":[[0.0,0.3],[0.3,0.0]]})j"},
        {"Kremser absorber: N = two to three, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?", kremser,
         "it needs: N", R"j({"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Years, months and weeks are units written in words as hours are: "rate
// after three years" is the time of three years, "eighteen months" is a
// year and a half. A hedge, two values or a time counted from another
// moment keep the time out as they do beside digits.
TEST(SureReading, AWholeNumberOfYearsOrMonthsInWordsIsTheTime) {
    constexpr const char* decline = "chemeng_exponential_decline";
    constexpr const char* harmonic = "chemeng_harmonic_decline";
    constexpr const char* from = "Exponential decline from qi = 500 bbl/day at Di = 0.25 1/yr";
    const auto with = [&](const char* rest) { return std::string(from) + rest; };
    const std::string three = with(": rate after three years?");
    const std::string eighteen = with(": rate after eighteen months?");
    const Answered answered[] = {
        {three.c_str(), decline, "q", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"3 yr"})j"},
        {eighteen.c_str(), decline, "q", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"1.5 yr"})j"},
        {"Harmonic decline: qi = 1200 bbl/d, Di = 0.4 per year. Cumulative after five years?", harmonic, "Np",
         R"j({"qi":"1200 bbl/day","Di":"0.4 1/yr","t":"5 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string about = with(": rate after about three years?");
    const std::string span = with(": rate after two or three years?");
    const std::string began = with(", which began two years ago: rate three years from now?");
    const Refused refused[] = {
        {about.c_str(), decline, "it needs: t", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr"})j"},
        {span.c_str(), decline, "the question asks about 'two'", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr"})j"},
        {began.c_str(), decline, "it needs: t", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Lists read right whose items are not what the input means: outputs that
// sit at a level before the step where deviations are taken, a tracer curve
// on a background or cut off before it comes back, amounts to date that
// fall, molar masses in kg/mol; and a basis in brackets inside the asked
// phrase. A list whose reading is unsure is left out of the form; a tracer
// curve is the question's own data, unsure only in what the result would
// mean, and stays in it. Plain neighbours stay answered.
TEST(SureReading, ListsThatContradictTheirInputsMeaning) {
    constexpr const char* step = "chemeng_first_order_step_fit";
    constexpr const char* tracer = "chemeng_rtd_moments";
    constexpr const char* balance = "chemeng_havlena_odeh_oil_in_place";
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Refused refused[] = {
        {"Step test: M = 4, t = [0, 5, 10, 15, 20, 30] s, y = [120, 120, 124, 127, 129, 130]. theta = 5 s. tau?", step,
         "the values of y start at 120 at the moment of the step, where a deviation is 0",
         R"j({"t":[0,5,10,15,20,30],"t_unit":"s","M":4.0,"theta":"5 s"})j"},
        {"Pulse tracer: t = [0, 1, 2, 3, 4, 6, 8] min, C = [0.2, 3, 8, 5, 2, 0.5, 0.2]. Mean residence time?", tracer,
         "C are 0.2 at the injection, before the pulse can reach the outlet, and 0.2 again at the end: a background",
         R"j({"t":[0,1,2,3,4,6,8],"C":[0.2,3,8,5,2,0.5,0.2],"t_unit":"min"})j"},
        // A background seen at the start alone is one all the same.
        {"Pulse tracer: t = [0, 1, 2, 3, 4, 6, 8] min, C = [0.5, 3, 8, 5, 2, 0.5, 0]. Variance?", tracer,
         "C are 0.5 at the injection, before the pulse can reach the outlet: a background",
         R"j({"t":[0,1,2,3,4,6,8],"C":[0.5,3,8,5,2,0.5,0],"t_unit":"min"})j"},
        {"Pulse tracer: t = [0, 2, 4, 6, 8, 10] min, C = [0, 4, 9, 7, 5, 4]. Variance?", tracer,
         "the tracer curve C ends at 4, over a quarter of its peak of 9: its tail is cut off",
         R"j({"t":[0,2,4,6,8,10],"C":[0,4,9,7,5,4],"t_unit":"min"})j"},
        {"Pulse tracer: t = [0, 2, 4, 6, 8, 10] min, C = [0, 1, 3, 5, 8, 10]. Mean residence time?", tracer,
         "the tracer curve C ends at its peak of 10", R"j({"t":[0,2,4,6,8,10],"C":[0,1,3,5,8,10],"t_unit":"min"})j"},
        {"Material balance: F = [4100000, 2800000, 1600000, 580700] bbl, Et = [0.0101, 0.0278, 0.0485, 0.0712]. N?",
         balance, "the values of F fall from 4100000 to 580700",
         R"j({"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j"},
        {"Material balance: F = [580700, 1600000, 1500000, 4100000] bbl, Et = [0.0101, 0.0278, 0.0485, 0.0712]. N?",
         balance, "the values of F fall from 1600000 to 1500000"},
        {"Material balance, gas cap: F = [19500000, 14300000, 9300000, 5000000] bbl, Eo = [0.01, 0.018, 0.027, "
         "0.036], Eg = [0.025, 0.05, 0.08, 0.11]. Gas-cap ratio m?",
         "chemeng_havlena_odeh_gas_cap", "the lists may stand in opposite orders"},
        {"Mass fractions w = [0.3, 0.7], MW = [0.044, 0.028]. Mole fractions?", "chemeng_mass_to_mole_fractions",
         "the molar masses MW = [0.044, 0.028] are all below 1 g/mol", R"j({"w":[0.3,0.7]})j"},
        {"Propane burned with 10% excess air. Flue gas CO2 (wet basis) mole fraction?", flue, "says 'wet'"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        // A zero with noise on it, a step down, samples from after the step.
        {"Step test. M = 3. t = [0, 1, 2, 4, 6, 10] s, y = [0.0, 0.02, 1.5, 3.2, 4.0, 4.6]. theta = 1 s. Process gain "
         "K?",
         step, "K", R"j({"t":[0,1,2,4,6,10],"y":[0.0,0.02,1.5,3.2,4.0,4.6],"t_unit":"s","M":3.0,"theta":"1 s"})j"},
        {"Step test: M = -2, t = [0, 1, 2, 3, 5, 8] min, y = [0, 0, -1.1, -1.9, -2.8, -3.4]. theta = 1 min. Gain?",
         step, "K", R"j({"t":[0,1,2,3,5,8],"y":[0,0,-1.1,-1.9,-2.8,-3.4],"t_unit":"min","M":-2.0,"theta":"1 min"})j"},
        {"Step test: M = 2, t = [1, 2, 3, 5, 8, 12] min, y = [0.5, 1.4, 2.1, 3.0, 3.6, 3.9]. theta = 0 min. tau?",
         step, "tau", R"j({"t":[1,2,3,5,8,12],"y":[0.5,1.4,2.1,3.0,3.6,3.9],"t_unit":"min","M":2.0,"theta":"0 min"})j"},
        // A mixed vessel's curve falls from its first sample; a tail near 0.
        {"Pulse tracer: t = [0, 1, 2, 3, 4, 6, 8] min, C = [10, 6.1, 3.7, 2.2, 1.4, 0.5, 0.2]. Mean residence time?",
         tracer, "t_mean", R"j({"t":[0,1,2,3,4,6,8],"C":[10,6.1,3.7,2.2,1.4,0.5,0.2],"t_unit":"min"})j"},
        {"Pulse tracer: t = [0, 2, 4, 6, 8, 10] min, C = [0, 4, 9, 7, 4, 2]. Number of tanks in series?", tracer,
         "N_tanks", R"j({"t":[0,2,4,6,8,10],"C":[0,4,9,7,4,2],"t_unit":"min"})j"},
        {"Pulse tracer: t = [2, 4, 6, 8, 10, 14] min, C = [1, 5, 8, 4, 1, 0]. Mean residence time?", tracer, "t_mean",
         R"j({"t":[2,4,6,8,10,14],"C":[1,5,8,4,1,0],"t_unit":"min"})j"},
        {"Material balance: F = [580700, 1600000, 2800000, 4100000] bbl, Et = [0.0101, 0.0278, 0.0485, 0.0712]. N?",
         balance, "N", R"j({"F":[580700,1600000,2800000,4100000],"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j"},
        {"Mass fractions w = [0.5, 0.5], MW = [32.042, 18.015]. Mole fractions?", "chemeng_mass_to_mole_fractions",
         "z", R"j({"w":[0.5,0.5],"MW":[32.042,18.015]})j"},
        {"Methane burned with 20% excess air. Flue gas CO2 (dry basis) mole fraction?", flue, "y_CO2_dry",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Methane burned with 20% excess air. Flue gas H2O (wet basis) mole fraction?", flue, "y_H2O_wet",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Ethane burned with 15% excess air. What is the flue gas composition?", flue, "",
         R"j({"fuel":"C2H6","excess_air":0.15})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words beside a value, or in the question, that make the stated value
// another quantity than the input (a pore velocity, a ratio the other way
// round, an amount of another material, a total for each, a narrowed
// stream, a share of the whole, another reaction, a table written by
// columns) or that change it ("if tauI is halved"): the value is left out
// of the form. A plain neighbour of each stays answered.
TEST(SureReading, WordsThatMakeAValueAnotherQuantity) {
    const Refused refused[] = {
        {"Carman pressure drop: dp = 2 mm, eps = 0.4, rho = 1000 kg/m^3, mu = 1 mPa s, L = 1 m, and the velocity in "
         "the pores is 0.1 m/s. What is the pressure drop?",
         "chemeng_carman_pressure_drop", "the question says 'pore' of vs",
         R"j({"dp":"2 mm","eps":0.4,"rho":"1000 kg/m^3","mu":"1 mPa*s","L":"1 m"})j"},
        {"Fenske: relative volatility of the heavy to the light 0.45, xD = 0.96, xB = 0.04. Minimum stages?",
         "chemeng_fenske_minimum_stages", "the question says 'heavy to light' of alpha", R"j({"xD":0.96,"xB":0.04})j"},
        {"Filtration constants: t = [0.5, 1.2, 2.1, 3.2] min, V = [1, 2, 3, 4] L, A = 0.2 m^2, dP = 150 kPa, mu = 1 "
         "mPa s, c = 15 kg/m^3 of suspension. Specific cake resistance?",
         "chemeng_filtration_constants_fit", "the question says 'suspension' after the value of c",
         R"j({"t":[0.5,1.2,2.1,3.2],"V":[1,2,3,4],"t_unit":"min","v_unit":"L","A":"0.2 m^2","dP":"150 kPa","mu":"1 mPa*s"})j"},
        // The unit's own brackets do not end the words after it.
        {"Second-order batch reactor: k = 0.2 L/(mol s) referred to B, CA0 = 1 mol/L, t = 60 s. Conversion?",
         "chemeng_batch_conversion_second_order", "the question says 'referred' after the value of k",
         R"j({"CA0":"1 mol/L","t":"60 s"})j"},
        {"Equal CSTRs in series, first order: v0 = 0.01 m^3/s, k = 0.001 1/s, N = 3, V = 5 m^3 for all tanks. "
         "Overall conversion?",
         "chemeng_cstrs_in_series_first_order", "the question says 'all' of V",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","N":3.0})j"},
        {"Adiabatic flame temperature: fuel = C3H8, excess_air = 0.1, T_in = 298 K for the air only",
         "chemeng_adiabatic_flame_temperature", "the question says 'only' after the value of T_in",
         R"j({"fuel":"C3H8","excess_air":0.1})j"},
        {"Adiabatic flame temperature: fuel = C3H8, excess_air = 1.5 of theoretical, T_in = 300 K",
         "chemeng_adiabatic_flame_temperature", "the question says 'theoretical' after the value of excess_air",
         R"j({"fuel":"C3H8","T_in":"300 K"})j"},
        {"Series reactions A -> B -> C: k1 = 0.3 1/min for B -> C, k2 = 0.6 1/min for A -> B, CA0 = 1 mol/L. Maximum "
         "concentration of B?",
         series, "the question says 'B -> C' after the value of k1", R"j({"CA0":"1 mol/L"})j"},
        {"Blending: W = [[0.7, 0.2], [0.3, 0.8]] with one row per component, p = [0.4, 0.6], P = 10 kg/s. Feed flows?",
         "chemeng_blending_flows", "the question gives one row of W per 'component'",
         R"j({"p":[0.4,0.6],"P":"10 kg/s"})j"},
        {"Blending: W = [[0.7, 0.2], [0.3, 0.8]], each column a feed stream, p = [0.4, 0.6], P = 10 kg/s. Feed flows?",
         "chemeng_blending_flows", "the question gives one column of W per 'feed stream'",
         R"j({"p":[0.4,0.6],"P":"10 kg/s"})j"},
        {"PI loop margins: Kc = 1.2, tauI = 5 min, K = 2, taus = [4, 2, 1] min. Phase margin if tauI is halved?",
         "chemeng_pi_loop_margins", "the question says 'halved' of tauI",
         R"j({"Kc":1.2,"K":2.0,"taus":[4,2,1],"t_unit":"min"})j"},
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. Recycle flow if X is increased by 10 %?",
         purge, "the question says 'increased' of X", R"j({"F0":"150 mol/s","zA":0.9,"f":0.1})j"},
        {"Minimum stages by Fenske for alpha = 2.0, xD = 0.95, xB = 0.05 when the condenser is partial?",
         "chemeng_fenske_minimum_stages", "the question says 'condenser is partial'",
         R"j({"alpha":2.0,"xD":0.95,"xB":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Carman pressure drop: dp = 2 mm, eps = 0.4, rho = 1000 kg/m^3, mu = 1 mPa s, L = 1 m, and the superficial "
         "velocity is 0.1 m/s. What is the pressure drop?",
         "chemeng_carman_pressure_drop", "dP",
         R"j({"dp":"2 mm","eps":0.4,"vs":"0.1 m/s","rho":"1000 kg/m^3","mu":"1 mPa*s","L":"1 m"})j"},
        // A chemical after "of" is what the flow is of.
        {"A column splits F = 120 kmol/h of a methanol-water feed with zF = 0.4 into a distillate at xD = 0.95 and "
         "bottoms at xB = 0.02. What is the distillate flow D?",
         separator, "D", R"j({"F":"120 kmol/h","zF":0.4,"xD":0.95,"xB":0.02})j"},
        {"A column splits F = 100 kmol/h of an equimolar mixture of hexane and heptane with zF = 0.5 into a distillate "
         "at xD = 0.95 and bottoms at xB = 0.05. What is the distillate flow D?",
         separator, "D", R"j({"F":"100 kmol/h","zF":0.5,"xD":0.95,"xB":0.05})j"},
        {"Second-order batch reactor: k = 0.2 L/(mol s), CA0 = 1 mol/L, t = 60 s. Conversion?",
         "chemeng_batch_conversion_second_order", "X", R"j({"k":"0.2 L/(mol*s)","CA0":"1 mol/L","t":"60 s"})j"},
        {"Equal CSTRs in series, first order: v0 = 0.02 m^3/s, V = 2 m^3 each, k = 0.002 1/s, N = 3. Overall "
         "conversion?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"0.02 m^3/s","V":"2 m^3","k":"0.002 1/s","N":3.0})j"},
        {"Series reactions A -> B -> C: k1 = 0.6 1/min for A -> B, k2 = 0.3 1/min for B -> C, CA0 = 1 mol/L. Maximum "
         "concentration of B?",
         series, "CB_max", R"j({"k1":"0.6 1/min","k2":"0.3 1/min","CA0":"1 mol/L"})j"},
        {"Blending: W = [[0.7, 0.3], [0.2, 0.8]] with one row per feed stream, p = [0.4, 0.6], P = 10 kg/s. Feed "
         "flows?",
         "chemeng_blending_flows", "F", R"j({"W":[[0.7,0.3],[0.2,0.8]],"p":[0.4,0.6],"P":"10 kg/s"})j"},
        {"PI loop margins: Kc = 1.2, tauI = 5 min, K = 2, taus = [4, 2, 1] min. Phase margin?",
         "chemeng_pi_loop_margins", "PM_deg", R"j({"Kc":1.2,"tauI":"5 min","K":2.0,"taus":[4,2,1],"t_unit":"min"})j"},
        {"Minimum stages by Fenske for alpha = 2.0, xD = 0.95, xB = 0.05 when the condenser is total?",
         "chemeng_fenske_minimum_stages", "Nmin", R"j({"alpha":2.0,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value the question states for the whole (the solvent shared by all the
// stages, the volume divided among the tanks, the feed with its solute) is
// not the input stated for one item or one part of it, wherever the words
// stand in the value's sentence; the form leaves it out even when another
// doubt is the one stated. Nor is a value of one item or one part (one of
// two inlets, one species of a feed, a partial pressure) the input for the
// whole. Per-item and per-part wordings of the input stay answered.
TEST(SureReading, AWholeOrAPartIsNotTheInput) {
    constexpr const char* cross = "chemeng_crosscurrent_extraction";
    constexpr const char* counter = "chemeng_countercurrent_extraction";
    constexpr const char* tanks = "chemeng_cstrs_in_series_first_order";
    const Refused refused[] = {
        {"Crosscurrent extraction: N = 4, F = 100 kg/s, K = 1.5, XF = 0.1, with 80 kg/s of solvent in total shared "
         "equally by the stages. XN?",
         cross, "the question says 'total' of S", R"j({"F":"100 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {"Crosscurrent extraction: N = 4, F = 100 kg/s, K = 1.5, XF = 0.1, S = 80 kg/s, shared equally by the "
         "stages. XN?",
         cross, "the question says 'shared' of S", R"j({"F":"100 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {"Crosscurrent extraction: N = 4, F = 100 kg/s, K = 1.5, XF = 0.1, and the stages get S = 80 kg/s of "
         "solvent between them in all. XN?",
         cross, "the question says 'in all' of S", R"j({"F":"100 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {"Equal CSTRs in series, first order: N = 3, v0 = 0.02 m^3/s, k = 0.005 1/s, and a total volume V = 12 "
         "m^3. Overall conversion?",
         tanks, "the question says 'total' of V", R"j({"v0":"0.02 m^3/s","k":"0.005 1/s","N":3.0})j"},
        {"Equal CSTRs in series, first order: v0 = 0.01 m^3/s, the whole volume V = 15 m^3, k = 0.001 1/s, N = 3. "
         "Overall conversion X?",
         tanks, "the question says 'whole' of V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","N":3.0})j"},
        // "in total" belongs to the other volume, which no input takes: the
        // volume of each tank stays in the form.
        {"Equal CSTRs in series, first order: v0 = 0.01 m^3/s, V = 5 m^3, k = 0.001 1/s, N = 3 tanks, giving 15 m^3 "
         "in total. Overall conversion X?",
         tanks, "1 stated value(s) could not be placed",
         R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j"},
        // A running sum of the samples, or the steps between readings, for
        // the samples or readings themselves.
        {"RTD from tracer data: t = [0, 5, 10, 15, 20] min, cumulative fraction of tracer out C = [0, 0.3, 0.7, 0.9, "
         "1.0]. Mean residence time?",
         "chemeng_rtd_moments", "the question says 'cumulative' of C", R"j({"t":[0,5,10,15,20],"t_unit":"min"})j"},
        {"Gas in place from p/z: p = [3000, 2700, 2400] psi, z = [0.87, 0.86, 0.86], Gp = [0, 10, 10] Bscf produced "
         "in each period. Gas initially in place?",
         "chemeng_gas_pz_material_balance", "the question says 'each period' of Gp",
         R"j({"p":[3000,2700,2400],"z":[0.87,0.86,0.86],"p_unit":"psi","gp_unit":"Bscf"})j"},
        // The count of stirred tanks is read; the total of tanks not said
        // to be equal still stays out.
        {"A total reactor volume of 15 m^3 is divided into three stirred tanks in series fed at 0.01 m^3/s; "
         "first-order k = 0.001 s^-1. Overall conversion?",
         tanks, "the question says 'total' of V, which is the volume of EACH tank",
         R"j({"v0":"0.01 m^3/s","k":"0.001 s^-1","N":3})j"},
        {"Countercurrent extraction: F = 100 kg/s of feed, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. XN?", counter,
         "the question says 'feed' after the value of F", R"j({"S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        {"Binary separator: F = 40 kmol/h of benzene in a benzene-toluene feed with zF = 0.4, xD = 0.95 and xB = "
         "0.05. Distillate flow D?",
         separator, "the question says 'benzene in a benzene-toluene feed' after the value of F",
         R"j({"zF":0.4,"xD":0.95,"xB":0.05})j"},
        // Beside two inlets, C_in may be one inlet's or the mixed one's too.
        {"Unsteady mixing tank: V = 2 m^3, two inlets of q = 0.01 m^3/s each, C_in = 1 mol/L, C0 = 0 mol/L, t = 10 "
         "min. Concentration in the tank?",
         "chemeng_unsteady_mixing_tank", "the question says 'each' of q",
         R"j({"V":"2 m^3","C0":"0 mol/L","t":"10 min"})j"},
        {"Equimolar counterdiffusion: D = 2e-5 m^2/s, partial pressure of A P = 30 kPa, T = 300 K, L = 5 mm, yA1 = "
         "0.3, yA2 = 0.05. What is the flux NA?",
         "chemeng_equimolar_counterdiffusion", "the question says 'partial' of P",
         R"j({"D":"2e-5 m^2/s","T":"300 K","L":"5 mm","yA1":0.3,"yA2":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Crosscurrent extraction: N = 4, F = 100 kg/s, K = 1.5, XF = 0.1, S = 20 kg/s to each stage. XN?", cross, "XN",
         R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {"Equal CSTRs in series, first order: N = 3, V = 4 m^3 each, v0 = 0.02 m^3/s, k = 0.005 1/s. Overall "
         "conversion?",
         tanks, "X", R"j({"v0":"0.02 m^3/s","V":"4 m^3","k":"0.005 1/s","N":3.0})j"},
        {"Countercurrent extraction: F = 100 kg/s of carrier, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. XN?",
         counter, "XN", R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        {"Crosscurrent extraction: F = 100 kg/s of carrier in the feed, S = 20 kg/s per stage, K = 1.5, N = 4, XF = "
         "0.1. XN?",
         cross, "XN", R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        // The input is itself the part the words name.
        {"Gas-phase PFR, first order: FA0 = 20 mol/s of A in the feed, CA0 = 0.5 mol/L, k = 0.1 1/s, eps = 1 and X = "
         "0.8. Reactor volume?",
         "chemeng_pfr_gas_volume_first_order", "V",
         R"j({"FA0":"20 mol/s","CA0":"0.5 mol/L","k":"0.1 1/s","eps":1.0,"X":0.8})j"},
        {"Unsteady mixing tank: V = 2 m^3 of water in the tank, q = 0.01 m^3/s, C_in = 1 mol/L, C0 = 0 mol/L, t = 10 "
         "min. Concentration in the tank?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"2 m^3","q":"0.01 m^3/s","C_in":"1 mol/L","C0":"0 mol/L","t":"10 min"})j"},
        {"Equimolar counterdiffusion: D = 2e-5 m^2/s, total pressure P = 101.3 kPa, T = 300 K, L = 5 mm, yA1 = 0.3, "
         "yA2 = 0.05. What is the flux NA?",
         "chemeng_equimolar_counterdiffusion", "NA",
         R"j({"D":"2e-5 m^2/s","P":"101.3 kPa","T":"300 K","L":"5 mm","yA1":0.3,"yA2":0.05})j"},
        {"RTD from tracer data: t = [0, 5, 10, 15, 20] min, C = [0, 3, 5, 2, 0] mg/L. Mean residence time?",
         "chemeng_rtd_moments", "t_mean", R"j({"t":[0,5,10,15,20],"C":[0,3,5,2,0],"t_unit":"min"})j"},
        {"Gas in place from p/z: p = [3000, 2700, 2400] psi, z = [0.87, 0.86, 0.86], cumulative Gp = [0, 10, 20] "
         "Bscf. Gas initially in place?",
         "chemeng_gas_pz_material_balance", "G",
         R"j({"p":[3000,2700,2400],"z":[0.87,0.86,0.86],"Gp":[0,10,20],"p_unit":"psi","gp_unit":"Bscf"})j"},
        // A count of the items that each get a value is no share of it.
        {"Crosscurrent extraction: 100 kg/s carrier F, fresh solvent S = 25 kg/s to each of N = 3 stages, K = 2, XF = "
         "0.15. Final raffinate XN?",
         cross, "XN", R"j({"F":"100 kg/s","S":"25 kg/s","K":2.0,"N":3.0,"XF":0.15})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A capability answers only the model it is: a reaction written in the
// question must be one its own words write, and a structure or method the
// question states (parallel reactions, trapezoidal integration, a cascade)
// must be one it takes into account. Words of its own name choose neither
// its capability's sibling nor one of its results over another.
TEST(SureReading, TheStatedModelIsTheCapabilitys) {
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    constexpr const char* reversible_inputs =
        R"j({"k1":"0.3 1/min","k2":"0.1 1/min","CA0":"2 mol/L","CB0":"0.5 mol/L","t":"10 min"})j";
    constexpr const char* combustion = "chemeng_combustion_flue_gas";
    constexpr const char* combustion_inputs = R"j({"fuel":"CH4","excess_air":0.2})j";
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* pid_inputs =
        R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j";
    const Refused refused[] = {
        {"Reversible A <-> B + C: k1 = 0.3 1/min, k2 = 0.1 1/min, CA0 = 2 mol/L, CB0 = 0.5 mol/L, t = 10 min. "
         "Conversion of A?",
         reversible, "the question writes the reaction 'A <-> B + C', which this capability does not model",
         reversible_inputs},
        {"Reversible 2A ⇌ B: k1 = 0.3 1/min, k2 = 0.1 1/min, CA0 = 2 mol/L, CB0 = 0.5 mol/L, t = 10 min. "
         "Conversion of A?",
         reversible, "the reaction '2A <-> B'", reversible_inputs},
        {"Reactions A -> B and A -> C with k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L: maximum concentration "
         "of B?",
         series, "the reaction 'A -> C'", series_inputs},
        {"Parallel reactions with k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L: maximum concentration of B?", series,
         "the question says 'parallel'", series_inputs},
        {"Discrete PID with trapezoidal integration: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, "
         "0.3], bias = 50. u_last?",
         pid, "the question says 'trapezoidal'", pid_inputs},
        {"Velocity-form discrete PID: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. "
         "u_last?",
         pid, "the question says 'velocity form'", pid_inputs},
        // A rate constant stated for the other step is not its input's.
        {"Reversible A <-> B: k1 = 0.3 1/min for B -> A, k2 = 0.1 1/min for A -> B, CA0 = 2 mol/L, CB0 = 0.5 mol/L, "
         "t = 10 min. Conversion of A?",
         reversible, "the question says 'B -> A' after the value of k1",
         R"j({"CA0":"2 mol/L","CB0":"0.5 mol/L","t":"10 min"})j"},
        // "In the flue gas" holds for every result of a flue-gas capability:
        // the amount and the fraction of CO2 stay tied.
        {"fuel = CH4, excess_air = 0.2: CO2 in the flue gas?", combustion,
         "the question names the results n_CO2, y_CO2_dry alike", combustion_inputs},
        // b = 0 is the exponential decline, which the hyperbolic capability
        // (0 < b < 1) leaves out.
        {"Hyperbolic decline with b = 0: qi = 500 bbl/day, Di = 0.25 1/yr, t = 3 yr. Rate q?",
         "chemeng_hyperbolic_decline", "b = 0 is the exponential member of the family",
         R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"3 yr"})j"},
        // Another vessel's volume is not the reactor's.
        {"First-order CSTR: jacket volume 800 L, v0 = 2 L/min, k = 0.01 1/min. Conversion X?",
         "chemeng_cstr_volume_first_order", "stated value(s) could not be placed",
         R"j({"v0":"2 L/min","k":"0.01 1/min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Reversible A <-> B: k1 = 0.3 1/min, k2 = 0.1 1/min, CA0 = 2 mol/L, CB0 = 0.5 mol/L, t = 10 min. "
         "Conversion of A?",
         reversible, "X", reversible_inputs},
        {"Reversible A ⇌ B: k1 = 0.3 1/min, k2 = 0.1 1/min, CA0 = 2 mol/L, CB0 = 0.5 mol/L, t = 10 min. "
         "Conversion of A?",
         reversible, "X", reversible_inputs},
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L: maximum concentration "
         "of B?",
         series, "CB_max", series_inputs},
        {"Reversible A <-> B: k1 = 0.3 1/min for A -> B, k2 = 0.1 1/min for B -> A, CA0 = 2 mol/L, CB0 = 0.5 mol/L, "
         "t = 10 min. Conversion of A?",
         reversible, "X", reversible_inputs},
        {"Discrete PID with rectangular integration: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, "
         "0.3], bias = 50. u_last?",
         pid, "u_last", pid_inputs},
        {"fuel = CH4, excess_air = 0.2: CO2 in the flue gas, mol per mol fuel?", combustion, "n_CO2",
         combustion_inputs},
        {"fuel = CH4, excess_air = 0.2: dry CO2 mole fraction in the flue gas?", combustion, "y_CO2_dry",
         combustion_inputs},
        // Arps' b = 0 and b = 1 name the exponential and harmonic declines.
        {"Decline curve with b = 0: qi = 500 bbl/day, Di = 0.25 1/yr, t = 3 yr. Rate q?", "chemeng_exponential_decline",
         "q", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"3 yr"})j"},
        {"Decline curve with b = 1: qi = 500 bbl/day, Di = 0.25 1/yr, t = 3 yr. Rate q?", "chemeng_harmonic_decline",
         "q", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"3 yr"})j"},
        {"Decline curve with b = 0.5: qi = 500 bbl/day, Di = 0.25 1/yr, t = 3 yr. Rate q?",
         "chemeng_hyperbolic_decline", "q", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","b":0.5,"t":"3 yr"})j"},
        // The working volume of a reactor is its volume: the asked conversion
        // keeps its capability.
        {"First-order CSTR: working volume 800 L, v0 = 2 L/min, k = 0.01 1/min. Conversion X?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"2 L/min","V":"800 L","k":"0.01 1/min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Combustion results named in plain words: the air-fuel ratio by mass is
// the one result AFR_mass is; a species formula the result's meaning writes
// ("O2 mole fraction") names it, and the flue gas holds every fraction; a
// fuel named in words is the formula the input offers. Another basis,
// another species or a fuel the input does not offer stays refused.
TEST(SureReading, CombustionResultsAndFuelsInWords) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    const Answered answered[] = {
        {"Methane burned with 10 percent excess air. What is the air-fuel ratio by mass?", flue, "AFR_mass",
         R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Propane C3H8 with 15 percent excess air: what is the mass air-fuel ratio?", flue, "AFR_mass",
         R"j({"fuel":"C3H8","excess_air":0.15})j"},
        {"CH4 burned with 10 % excess air. What is the O2 mole fraction in the dry flue gas?", flue, "y_O2_dry",
         R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Ethanol C2H5OH burned with 25 % excess air. Flue-gas N2, mol per mol fuel?", flue, "n_N2",
         R"j({"fuel":"C2H5OH","excess_air":0.25})j"},
        {"Adiabatic flame temperature of methane with stoichiometric air, both entering at 300 K?", flame, "T_ad",
         R"j({"fuel":"CH4","excess_air":0.0,"T_in":"300 K"})j"},
        {"Adiabatic flame temperature of methanol CH3OH with 25% excess air, T_in = 300 K?", flame, "T_ad",
         R"j({"fuel":"CH3OH","excess_air":0.25,"T_in":"300 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Methane burned with 20 % excess air. What is the air-fuel ratio by mole?", flue,
         "the question says 'mole', but the result AFR_mass", R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Methane burned with 20 % excess air. What is the air-fuel ratio on a volume basis?", flue, "volume",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        // No result is the N2 fraction: the O2 one is not its neighbour.
        {"fuel = CH4, excess_air = 0.2. Mole fraction of N2 in the dry flue gas?", flue,
         "the result y_O2_dry is not about the asked 'flue'", R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"CH4 burned with 10 % excess air. What is the O2 mole fraction in the wet flue gas?", flue, "'wet'",
         R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Adiabatic flame temperature of octane with 10 % excess air, fuel and air entering at 300 K?", flame,
         "it needs: fuel", R"j({"excess_air":0.1,"T_in":"300 K"})j"},
        {"Adiabatic flame temperature of methane and propane with 10 % excess air, fuel and air entering at 300 K?",
         flame, "it needs: fuel", R"j({"excess_air":0.1,"T_in":"300 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The temperature of the fuel and air entering a burner, said as the
// reactants, the inlet or both of the pair, and a fuel "burned with" its
// air under the flame temperature named whole, are plain readings. The
// fuel or the air alone, the products, or a temperature that is no reading
// of the inlet stay refused.
TEST(SureReading, FlameInletWordsAndBurnedFuel) {
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    const Answered answered[] = {
        {"Adiabatic flame temperature of methane with 10 % excess air, reactants at 300 K?", flame, "T_ad",
         R"j({"fuel":"CH4","excess_air":0.1,"T_in":"300 K"})j"},
        {"Methane with 110 % of theoretical air, inlet 300 K. Adiabatic flame temperature?", flame, "T_ad",
         R"j({"fuel":"CH4","excess_air":0.1,"T_in":"300 K"})j"},
        {"What is the adiabatic flame temperature of propane burned with 20 % excess air, fuel and air entering at "
         "300 K?",
         flame, "T_ad", R"j({"fuel":"C3H8","excess_air":0.2,"T_in":"300 K"})j"},
        {"Adiabatic flame temperature of propane with 10 % excess air; fuel and air both enter at 600 K.", flame,
         "T_ad", R"j({"fuel":"C3H8","excess_air":0.1,"T_in":"600 K"})j"},
        // "both" right after the air is named: the fuel and the air.
        {"Adiabatic flame temp for H2 with 50 % excess air, both at 300 K?", flame, "T_ad",
         R"j({"fuel":"H2","excess_air":0.5,"T_in":"300 K"})j"},
        {"Propane burned with stoichiometric air, both preheated to 500 K: T_ad?", flame, "T_ad",
         R"j({"fuel":"C3H8","excess_air":0.0,"T_in":"500 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Adiabatic flame temperature of methane with 10 % excess air, air inlet at 300 K?", flame,
         "the question says 'air' of T_in", R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Adiabatic flame temperature of methane with 10 % excess air, fuel at 300 K?", flame,
         "the question says 'fuel' of T_in", R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Adiabatic flame temperature of methane with 10 % excess air, products at 300 K?", flame, "it needs: T_in",
         R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Adiabatic flame temperature of methane with 10 % excess air, reactants at 300 K and products at 2000 K?",
         flame, "it needs: T_in", R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Adiabatic flame temperature of methane burned with 10 % excess oxygen, fuel and air entering at 300 K?",
         flame, "'excess oxygen'", R"j({"fuel":"CH4","T_in":"300 K"})j"},
        {"Adiabatic flame temperature of methane cooled with 10 % excess air, fuel and air entering at 300 K?", flame,
         "'cooled'", R"j({"fuel":"CH4","excess_air":0.1,"T_in":"300 K"})j"},
        // "both" of other things than the fuel and the air.
        {"Two burners, both at 300 K, fire methane with 20 % excess air. Adiabatic flame temperature?", flame,
         "the question says 'both' before 300", R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Methane and propane, both at 300 K, burned with 20 % excess air. Adiabatic flame temperature?", flame,
         "the question says 'both' before 300", R"j({"excess_air":0.2})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Values written under most of a capability's own symbols, which its
// sibling of the same input kinds has in no case, tell the two apart as a
// word of the name would. Half of them, or symbols the sibling shares, do
// not; nor do the symbols choose a result the capability does not give.
TEST(SureReading, OwnSymbolsTellACapabilityFromItsSibling) {
    const Refused refused[] = {
        {"F = 100 mol/s, zF = 0.4, xD = 0.95 and the bottoms 0.05. D?", separator,
         "the question does not say 'balance', which tells this capability from Reactor with recycle and purge",
         separator_inputs},
        {"F = 100 mol/s, z = 0.4, x = 0.95, xB = 0.05. D?", separator, "the question does not say 'balance'",
         R"j({"F":"100 mol/s","xB":0.05})j"},
        {"F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Recycle flow?", purge, "it needs: F0, zA, X, f"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. D?", separator, "D", separator_inputs},
        {"Bottoms flow? F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05", separator, "B", separator_inputs},
        {"F 100 mol/s, zF 0.4, xD 0.95, xB 0.05. Distillate flow?", separator, "D", separator_inputs},
        {"F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. R?", purge, "R", purge_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Plug-flow reactor" written out says the PFR of the capability's name as
// surely as the abbreviation does, and so tells it from its CSTR sibling.
// Spelled out, it still leaves every other doubt standing: a result the
// capability does not give, a rate constant of another order, a recycle, a
// second reactor asked beside it.
TEST(SureReading, AnAbbreviationWrittenOutNamesTheCapability) {
    constexpr const char* pfr_volume = "chemeng_pfr_volume_second_order";
    const Answered answered[] = {
        {"Plug-flow reactor volume, second order: v0 = 36 m3/h, k = 0.01 m3/(kmol s), CA0 = 1 kmol/m3, X = 0.8. "
         "What is V?",
         pfr_volume, "V", R"j({"v0":"36 m^3/h","k":"0.01 m^3/(kmol*s)","CA0":"1 kmol/m^3","X":0.8})j"},
        {"Plug-flow reactor volume for X = 0.9 with v0 = 0.01 m3/s and k = 0.001 1/s?",
         "chemeng_pfr_volume_first_order", "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        {"Plug-flow reactor of 20 m3, feed 0.01 m3/s, k = 0.001 1/s: conversion?", "chemeng_pfr_conversion_first_order",
         "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Plug-flow reactor volume, second order: v0 = 36 m3/h, k = 0.01 m3/(kmol s), CA0 = 1 kmol/m3, X = 0.8. "
         "What is the space time?",
         "chemeng_cstr_volume_second_order", "the question says 'plug flow', which this capability does not take"},
        {"Plug-flow reactor volume, second order: v0 = 36 m3/h, k = 0.01 min-1, CA0 = 1 kmol/m3, X = 0.8. What is V?",
         pfr_volume, "k needs a unit of its kind", R"j({"v0":"36 m^3/h","CA0":"1 kmol/m^3","X":0.8})j"},
        {"Plug-flow reactor volume, second order: v0 = 36 m3/h, k = 0.01 m3/(kmol s), CA0 = 1 kmol/m3, X = 0.8 "
         "overall with 50 % of the outlet recycled. What is V?",
         pfr_volume, "the question says 'overall' of X",
         R"j({"v0":"36 m^3/h","k":"0.01 m^3/(kmol*s)","CA0":"1 kmol/m^3"})j"},
        {"Feed 0.01 m^3/s, first-order k = 0.001 s^-1, 90% conversion: find the volume of a plug-flow reactor and of "
         "a CSTR and their ratio.",
         "chemeng_cstr_volume_first_order", "the question also asks for 'of a CSTR'",
         R"j({"v0":"0.01 m^3/s","k":"0.001 s^-1","X":0.9})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// An acronym made of the initials of words the capability's name writes in
// a row ("PFR" for "Plug-flow reactor", "EOS" for "equation of state") is
// that name shortened; an acronym of another name ("CSTR") still is not.
TEST(SureReading, AnAcronymOfTheNameNamesTheCapability) {
    constexpr const char* recycle = "chemeng_recycle_reactor_first_order";
    constexpr const char* recycle_inputs = R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j";
    const Answered answered[] = {
        {"PFR with recycle: fresh feed v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s, recycle ratio R = 2. Overall "
         "conversion?",
         recycle, "X", recycle_inputs},
        {"Peng-Robinson EOS, Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K and P = 10 bar: fugacity "
         "coefficient on the liquid root?",
         "chemeng_peng_robinson", "phi_liquid",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"CSTR with recycle: fresh feed v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s, recycle ratio R = 2. Overall "
         "conversion?",
         recycle, "the question asks about 'cstr'", recycle_inputs},
        {"PFR with recycle: fresh feed v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s, recycle ratio R = 2. Overall "
         "conversion in the CSTR?",
         recycle, "'cstr'", recycle_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "What volume is needed?" asks for the volume: the need is said of the
// words that name the asked result. Said of a symbol, which may be an input
// of the sibling capability, or of no asked words at all, it is still read
// as a word the capability does not know; a verb that merely ends the
// asked words ("gives 90 % conversion") leaves the value to the words after it.
TEST(SureReading, TheWordsOfTheAskingAreNotQuantities) {
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_inputs = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    const Answered answered[] = {
        {"First-order CSTR with v0 = 0.01 m^3/s, k = 0.001 1/s and X = 0.9. What reactor volume is needed?", cstr,
         "V", cstr_inputs},
        {"First-order CSTR with v0 = 0.01 m^3/s and k = 0.001 1/s. What volume is needed for 90 % conversion?", cstr,
         "V", cstr_inputs},
        {"First-order CSTR with v0 = 0.01 m^3/s, k = 0.001 1/s and X = 0.9. What reactor volume is required?", cstr,
         "V", cstr_inputs},
        {"First-order CSTR with v0 = 0.01 m^3/s and k = 0.001 1/s. What reactor volume gives 90 % conversion?", cstr,
         "V", cstr_inputs},
        {"First-order batch reaction with k = 0.15 1/h. What batch time gives 75 % conversion?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.15 1/h","X":0.75})j"},
        {"A 10 m3 CSTR gets 0.02 m3/s of feed; first-order, k = 0.004 1/s. What's the conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"0.02 m^3/s","V":"10 m^3","k":"0.004 1/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Second-order CSTR: v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3 and the conversion is 0.6. What "
         "volume V is needed?",
         "chemeng_cstr_volume_second_order", "the question asks about 'needed'"},
        {"First-order CSTR with v0 = 0.01 m^3/s, k = 0.001 1/s and X = 0.9. The volume needed?", cstr,
         "the question asks about 'needed'", cstr_inputs},
        {"First-order CSTR with v0 = 0.01 m^3/s, k = 0.001 1/s and X = 0.9. What volume is needed for cooling?", cstr,
         "the question asks about 'cooling'", cstr_inputs},
        {"First-order CSTR with v0 = 0.01 m^3/s and k = 0.001 1/s. What reactor volume gives 90 % selectivity?", cstr,
         "could not be placed", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        {"First-order CSTR with v0 = 0.01 m^3/s and k = 0.001 1/s. What reactor volume gives a yield of 90 %?", cstr,
         "could not be placed", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        // Asked beside the symbol of an input the result is still in doubt,
        // but the value after "gives" is the input's and the form keeps it.
        {"What CSTR volume gives X = 0.9 for first-order k = 0.001 1/s at v0 = 0.01 m3/s?", cstr,
         "the asked quantity is the input X", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A recycle ratio is the recycled flow over the flow leaving the system; one
// written over the reactor feed or the fresh feed is another number for the
// same loop, and its value is left to the person.
TEST(SureReading, ARatioOverAnotherFlowIsAnotherRatio) {
    constexpr const char* recycle = "chemeng_recycle_reactor_first_order";
    constexpr const char* kept = R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j";
    expect_answered({"Recycle PFR: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s, the recycle ratio (R = 0.5). Find X.",
                     recycle, "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":0.5})j"});
    const Refused refused[] = {
        {"Recycle PFR: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s, the recycle flow over the reactor feed (R = 0.5). "
         "Find X.",
         recycle, "the question divides R by the 'reactor'", kept},
        {"Recycle PFR: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s, the recycle flow divided by the fresh feed (R = "
         "0.5). Find X.",
         recycle, "the question divides R by the 'fresh'", kept},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A capability whose words fit the question better, but which leaves stated
// values unplaced, reads less of it than one that places every value and
// gives the same asked result. Where the better-fitting one is named, or no
// capability places every value, the question stays refused.
TEST(SureReading, TheReadingThatPlacesEveryValueIsChosen) {
    constexpr const char* column = R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j";
    const Answered answered[] = {
        {"Binary column: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2. Minimum reflux?",
         "chemeng_mccabe_thiele_stages", "Rmin", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
        {"Binary column: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, reflux ratio R = 2. What is the minimum "
         "reflux ratio?",
         "chemeng_mccabe_thiele_stages", "Rmin", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Underwood: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2. Minimum reflux?",
         "chemeng_binary_minimum_reflux", "2 stated value(s) could not be placed", column},
        {"Binary column: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2, F = 100 mol/s. Minimum reflux?",
         "chemeng_binary_minimum_reflux", "3 stated value(s) could not be placed", column},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A word that no capability knows, in a question otherwise read, may name a
// method or a model that none computes: the answer would be another one's.
TEST(SureReading, WordsNoCapabilityKnowsAreDoubts) {
    constexpr const char* rackett = "chemeng_rackett_liquid_volume";
    constexpr const char* rackett_inputs = R"j({"T":"272 K","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j";
    const Refused refused[] = {
        {"Saturated liquid volume by COSTALD: T = 272 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Vm?", rackett,
         "the question says 'COSTALD', which no capability reads", rackett_inputs},
        {"Tank with a first-order decay of the solute: V = 10 m^3, q = 0.01 m^3/s, C_in = 500 mol/m^3, C0 = 0 "
         "mol/m^3, t = 1000 s. C?",
         "chemeng_unsteady_mixing_tank", "the question says 'decay', which no capability reads",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Saturated liquid volume by Rackett: T = 272 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Vm?", rackett,
         "Vm", rackett_inputs},
        // Words a question is told with name no model.
        {"A first-order liquid reaction with k = 0.15 1/min runs batchwise for t = 20 min. What conversion is "
         "reached?",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"0.15 1/min","t":"20 min"})j"},
        // Nor does a participle that tells how a value read is applied.
        {"A first-order lag with K = 2 and tau = 10 s is driven at w = 0.1 rad/s. Amplitude ratio?",
         "chemeng_lag_frequency_response", "AR", R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"A first-order lag with K = 2 and tau = 10 s is driven by a sinusoid at w = 0.1 rad/s. Amplitude ratio?",
         "chemeng_lag_frequency_response", "AR", R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min; the input is stepped by M = 5. Output deviation at t = 6 min?",
         "chemeng_fopdt_step_response", "y", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    // An adjective or a noun beside the same data may name another model,
    // and so may a participle with no value read after it ("the last is
    // bypassed").
    const Refused models[] = {
        {"Crosscurrent extraction, 4 stages of which the last is bypassed: F = 100 kg/s, S = 20 kg/s to each stage, "
         "K = 1.5, XF = 0.1. XN?",
         "chemeng_crosscurrent_extraction", "the question says 'bypassed', which no capability reads",
         R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4,"XF":0.1})j"},
        {"Three interacting lags, process gain 0.8, time constants [1, 2, 4] s, input sinusoid at an angular "
         "frequency of 0.5 rad/s. What is AR?",
         "chemeng_lag_frequency_response", "the question says 'interacting', which no capability reads",
         R"j({"K":0.8,"taus":[1,2,4],"t_unit":"s","w":"0.5 rad/s"})j"},
        {"P control with a ramp set point: Kc = 2, K = 1.5, taus = [5, 2] min. offset?", "chemeng_p_control_offset",
         "the question says 'ramp', which no capability reads", R"j({"Kc":2.0,"K":1.5,"taus":[5,2],"t_unit":"min"})j"},
    };
    for (const Refused& q : models) expect_refused(q);
}

// "a jacketed tank", "a kettle", "Vessel with 3000 kg of oil": the equipment
// a read input's meaning names ("coil or jacket", "liquid in the tank") said
// as having that part, or the tank by another of its names, is no unknown
// word. Near misses: a tank's name where no input is of a tank, a state of
// the part ("fouled") and a participle of no part the inputs name.
TEST(SureReading, EquipmentTheInputsNameIsNoUnknownWord) {
    constexpr const char* time = "chemeng_batch_heating_time";
    constexpr const char* jacket_inputs =
        R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j";
    const Answered answered[] = {
        {"A jacketed tank heats 1000 kg of water from 20 °C with steam at 120 °C; UA = 2 kW/K, cp 4.18 kJ/(kg K). "
         "Temperature after 1 h?",
         heating, "T", jacket_inputs},
        {"Jacketed kettle: 1000 kg batch, cp 4180 J/(kg K), starts at 20 degC, jacket steam condensing at 120 degC, "
         "UA 2000 W/K. What's the batch temperature after 1 h?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"A kettle of 1000 kg of water (cp 4180 J/(kg K)) is heated from 20 °C to 80 °C by steam at 120 °C with a "
         "jacket UA of 2000 W/K. How long does it take?",
         time, "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
        {"Vessel with 3000 kg of oil, cp 2.1 kJ/(kg K), initially 25 °C, steam at 150 °C, UA = 3000 W/K. Time to "
         "reach 100 °C?",
         time, "t",
         R"j({"m":"3000 kg","cp":"2.1 kJ/(kg*K)","UA":"3000 W/K","T_s":"150 °C","T0":"25 °C","T":"100 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"The vessel was fabricated in 2012. qi = 0.00184013 m^3/s, Di = 1.5844e-08 1/s, b = 0.5, t = 9.46728e+07 s. "
         "q?",
         "chemeng_hyperbolic_decline", "the question says 'vessel', which no capability reads"},
        {"A kettle with a fouled jacket heats 1000 kg of water from 20 °C with steam at 120 °C; UA = 2 kW/K, cp 4.18 "
         "kJ/(kg K). Temperature after 1 h?",
         heating, "the question says 'fouled', which no capability reads", jacket_inputs},
        {"A kettle with an unlagged lid heats 1000 kg of water from 20 °C with steam at 120 °C; UA = 2 kW/K, cp 4.18 "
         "kJ/(kg K). Temperature after 1 h?",
         heating, "the question says 'unlagged', which no capability reads", jacket_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "a jacket held at a constant 20 degC", "brine held at -5 °C": a medium
// held at a temperature is the medium at constant temperature, as the
// input says. Near misses: the batch itself held at a temperature, and a
// thing of no input ("the room") held at one.
TEST(SureReading, AMediumHeldAtATemperatureIsTheConstantMedium) {
    constexpr const char* time = "chemeng_batch_heating_time";
    const Answered answered[] = {
        {"A 1000 kg batch (cp 4180 J/(kg K)) at 90 degC is cooled by a jacket held at a constant 20 degC, "
         "UA = 2000 W/K. Temperature after 1 h?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"20 degC","T0":"90 degC","t":"1 h"})j"},
        {"Brine held at -5 °C in the jacket cools 2000 kg of juice (cp 3.9 kJ/(kg K)) from 80 °C; UA = 1.2 kW/K. "
         "Temperature after 2 h?",
         heating, "T",
         R"j({"m":"2000 kg","cp":"3.9 kJ/(kg*K)","UA":"1.2 kW/K","T_s":"-5 °C","T0":"80 °C","t":"2 h"})j"},
        {"Batch cooling of m = 1500 kg of oil, cp = 2000 J/kg/K, in a jacket with water held at T_s = 15 degC; "
         "UA = 1200 W/K, T0 = 90 degC, T = 30 degC. How long does the cooling take?",
         time, "t",
         R"j({"m":"1500 kg","cp":"2000 J/kg/K","UA":"1200 W/K","T_s":"15 degC","T0":"90 degC","T":"30 degC"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"A 1000 kg batch (cp 4180 J/(kg K)) is held at 90 degC in a jacket with water at 20 degC, UA = 2000 W/K. "
         "Temperature after 2 h?",
         heating, "the question says 'jacket' after the value of T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"20 degC","t":"2 h"})j"},
        {"A 1000 kg batch (cp 4180 J/(kg K)) at 90 degC is cooled by a jacket, the room held at 20 degC, "
         "UA = 2000 W/K. Temperature after 2 h?",
         heating, "2 stated value(s) could not be placed",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"2 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A tag ("P-101", "TIC-12") or a name beside the thing it names ("pump Oak",
// "Alder batch sheet") is no value and no model; a hyphen between a symbol
// of the capability and a number ("T-101" on batch heating) may be a value
// written short, and a name standing alone may be a method's.
TEST(SureReading, TagsAndNamesOfPlantAreNoValues) {
    const Refused refused[] = {
        {"Given: T-101 m = 1000 kg; cp = 4.18 kJ/(kg K); UA = 2 kW/K; T_s = 400 K; T0 = 300 K; t = 1 h. What is T?",
         heating, "1 stated value(s) could not be placed", heating_inputs},
        {"Hankinson pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?",
         pump, "the question says 'Hankinson', which no capability reads", pump_inputs},
        {"Linden: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. What is T?", heating,
         "the question says 'Linden', which no capability reads", heating_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Pump P-101: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?", pump,
         "H", pump_inputs},
        {"The transfer pump from tank T-101 to column C-301A: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. Head H?",
         pump, "H", pump_inputs},
        {"Pump Oak: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?", pump,
         "H", pump_inputs},
        {"Tank Alder: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. What is T?",
         heating, "T", heating_inputs},
        {"Alder batch sheet: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. What is T?",
         heating, "T", heating_inputs},
        {"Column Pine: alpha = 2.5, xD = 0.95, xB = 0.05. What is Nmin?", "chemeng_fenske_minimum_stages", "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {"Loop TIC-12: K = 2, taus = [1, 1, 1] min, w = 0.5 rad/min. Amplitude ratio?",
         "chemeng_lag_frequency_response", "AR", R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","w":"0.5 rad/min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A data sheet's title tags its item with one digit under two capitals or
// more ("FOPDT model, TIC-7", "Cascade, TK-3") or after the noun of the item
// ("Flash V-3", "Reservoir R-1", "tag P-101"): the digit is no value. One
// capital and a digit without that noun ("K-2", "P-2") may be the symbol's
// value, and "CSTR-2" may count the reactor of a series: they stay unplaced.
TEST(SureReading, ATagOfOneDigitOnASheetTitleIsNoValue) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* series = "chemeng_cstrs_in_series_first_order";
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* series_read = R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j";
    constexpr const char* virial_read = R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j";
    const Answered answered[] = {
        {"FOPDT model, TIC-7\nK: 2\ntau: 5 min\ntheta: 1 min\nstep M: 5\nt: 6 min\nFind: y", fopdt, "y",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
        {"Cascade of equal tanks, TK-3\nv0: 0.01 m3/s\nV: 5 m3\nk: 0.001 1/s\nN: 3\nFind: X", series, "X",
         series_read},
        {"Flash V-3\nz = [0.5, 0.3, 0.2]\nK = [1.685, 0.742, 0.532]\nFind: V/F", "chemeng_rachford_rice_flash", "VF",
         R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        {"Reservoir R-1 material balance\nF (bbl): [5.0e6, 9.3e6, 14.3e6, 19.5e6]\nEo: [0.01, 0.018, 0.027, "
         "0.036]\nEg: [0.025, 0.05, 0.08, 0.11]\nFind: N",
         "chemeng_havlena_odeh_gas_cap", "N",
         R"j({"F":[5.0e6,9.3e6,14.3e6,19.5e6],"Eo":[0.01,0.018,0.027,0.036],"Eg":[0.025,0.05,0.08,0.11],"v_unit":"bbl"})j"},
        {"Given: tag P-101; T = 510 K; P = 25 bar; Tc = 425.1 K; Pc = 37.96 bar; omega = 0.2.\nWhat is the "
         "compressibility factor Z from the virial equation?",
         virial, "Z", virial_read},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Cascade of equal tanks\nv0: 0.01 m3/s\nV: 5 m3\nk: 0.001 1/s\nN: 3\nFind: X of CSTR-2", series,
         "1 stated value(s) could not be placed", series_read},
        {"FOPDT model K-2\ntau: 5 min\ntheta: 1 min\nM: 5\nt: 6 min\nFind: y", fopdt, "it needs: K",
         R"j({"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
        {"Given: T = 510 K; P-2 = 25 bar; Tc = 425.1 K; Pc = 37.96 bar; omega = 0.2.\nWhat is the compressibility "
         "factor Z from the virial equation?",
         virial, "it needs: P", R"j({"T":"510 K","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The revision number of a data sheet ("Batch reactor B-2 (Rev. 3)",
// "Filtration test, Rev. 1") labels the sheet and measures nothing. A unit
// after the number makes it a value, and a revision written with a point
// ("Rev. 2.1") is not read as a label: the number stays unplaced.
TEST(SureReading, TheRevisionOfADataSheetIsNoValue) {
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    constexpr const char* batch_read = R"j({"k":"0.05 min^-1","t":"30 min"})j";
    const Answered answered[] = {
        {"Batch reactor B-2 (Rev. 3)\nk = 0.05 min-1\nt = 30 min\nFind: conversion X", batch, "X", batch_read},
        {"Batch reactor, Rev. 3\nk = 0.05 min-1\nt = 30 min\nFind: conversion X", batch, "X", batch_read},
        {"Batch reactor B-2 (revision 4)\nk = 0.05 min-1\nt = 30 min\nFind: conversion X", batch, "X", batch_read},
        {"Column C-101 (Rev. 2), total reflux\nalpha = 2.5\nxD = 95 mol%\nxB = 5 mol%\nFind: minimum number of stages",
         "chemeng_fenske_minimum_stages", "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Batch reactor, Rev. 30 min\nk = 0.05 min-1\nFind: conversion X", batch, "it needs: t",
         R"j({"k":"0.05 min^-1"})j"},
        {"Batch reactor B-2 (Rev. 2.1)\nk = 0.05 min-1\nt = 30 min\nFind: conversion X", batch,
         "1 stated value(s) could not be placed", batch_read},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A sheet's title that says what the sheet holds ("CSTR rating", "Material
// balance worksheet", "lab sheet") names no model and no case. A load, a
// second k from the lab or a power rating beside it are values the reader
// cannot place, and keep the question refused.
TEST(SureReading, ASheetTitleOfRatingWorksheetOrLabIsNoModel) {
    constexpr const char* volume = "chemeng_cstr_volume_first_order";
    const auto rating = [](const char* title, const char* more = "") {
        return std::string(title) + "\nV: 5 m3\nv0: 0.5 m3/min\nk: 0.3 min-1" + more + "\nconversion?";
    };
    const std::string cstr = rating("CSTR rating"), pfr = rating("PFR rating"),
                      load = rating("CSTR rating at 80 % load"), power = rating("CSTR rating", "\npower rating: 15 kW"),
                      two_k = rating("CSTR rating", " (lab)\nk: 0.25 min-1 (plant)");
    const Answered answered[] = {
        {cstr.c_str(), "chemeng_cstr_conversion_first_order", "X",
         R"j({"v0":"0.5 m^3/min","V":"5 m^3","k":"0.3 min^-1"})j"},
        {pfr.c_str(), "chemeng_pfr_conversion_first_order", "X",
         R"j({"v0":"0.5 m^3/min","V":"5 m^3","k":"0.3 min^-1"})j"},
        {"Second-order batch, lab worksheet\nk: 1e-4 m3/(mol s)\nCA0: 1000 mol/m3\nX: 0.8\nBatch time?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
        {"Material balance worksheet\nF (rb) | Et (rb/STB)\n580700 | 0.0101\n1600000 | 0.0278\n2800000 | "
         "0.0485\n4100000 | 0.0712\nFind: N",
         "chemeng_havlena_odeh_oil_in_place", "N",
         R"j({"F":[580700,1600000,2800000,4100000],"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {load.c_str(), volume, "2 stated value(s) could not be placed"},
        {power.c_str(), volume, "2 stated value(s) could not be placed"},
        {two_k.c_str(), volume, "k is given twice"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A boiler, a burner or a furnace with its number ("Boiler 3 burns CH4")
// is the one item the data are of: the number is no value and the noun no
// model. A length after the number makes it a value; an answer asked of
// another numbered item, or data of two, keep their doubt.
TEST(SureReading, TheNumberOfAFiredItemIsNoValue) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Answered answered[] = {
        {"Boiler 3 burns CH4 with 20 % excess air. Air-fuel mass ratio?", flue, "AFR_mass",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"The furnace 2 burns CH4 with 20 % excess air. Air-fuel mass ratio?", flue, "AFR_mass",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"A burner 3 m long burns CH4 with 20 % excess air. Air-fuel mass ratio?", flue,
         "1 stated value(s) could not be placed"},
        {"Boiler 3 burns CH4 with 20 % excess air. What is the air-fuel mass ratio of boiler 4?", flue, "'boiler'"},
        {"Boiler 3 burns CH4 with 20 % excess air. Boiler 4 burns CH4 with 40 % excess air. Air-fuel mass ratio of "
         "boiler 4?",
         flue, "it needs: excess_air"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A tag after the noun of a piece of plant ("well S-3", "tank N-3", "Pump
// #2", "Well S 3") or before the thing it names ("K-4 solvent") names that
// item, even where its letter is an input's symbol: its number is no value.
// The input it seems to give stays missing (or at its default where it is
// optional). A number after a stage or a sample names one of a row, which a
// result of the whole does not describe. Symbols with their values in a
// terse list, counts and stated values beside a tag are still read.
TEST(SureReading, ATagAfterTheNounOfAnItemGivesNoValue) {
    constexpr const char* tanks = "chemeng_cstrs_in_series_first_order";
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* kremser_inputs = R"j({"N":6.0,"A":1.6,"m":0.8,"y_in":0.02,"x_in":0.001})j";
    const Refused refused[] = {
        {"Equal CSTRs in series, tank N-3: v0 = 0.02 m3/s, V = 2 m3, k = 0.002 1/s. X?", tanks, "it needs: N",
         R"j({"v0":"0.02 m^3/s","V":"2 m^3","k":"0.002 1/s"})j"},
        {"FOPDT for unit K-2: tau = 300 s, theta = 60 s, M = 5, t = 360 s. y?", fopdt, "it needs: K",
         R"j({"tau":"300 s","theta":"60 s","M":5.0,"t":"360 s"})j"},
        {"Recycle with purge, reactor X-4: F0 = 150 mol/s, zA = 0.9, f = 0.1. Recycle flow R?", purge, "it needs: X",
         R"j({"F0":"150 mol/s","zA":0.9,"f":0.1})j"},
        {"Crosscurrent extraction with K-4 solvent: F = 100 kg/s, S = 20 kg/s, N = 4, XF = 0.1. XN?",
         "chemeng_crosscurrent_extraction", "it needs: K", R"j({"F":"100 kg/s","S":"20 kg/s","N":4.0,"XF":0.1})j"},
        {"Kremser absorber: N = 6, m = 0.8, A = 1.6, y_in = 0.02, x_in = 0.001. What is the mole fraction in the gas "
         "leaving stage 3?",
         kremser, "the question names stage 3, one of several", kremser_inputs},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 2, XF = 0.1, YS = 0. What leaves at the bottom "
         "(stage 6)?",
         "chemeng_countercurrent_extraction", "the question names stage 6, one of several",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":2.0,"XF":0.1,"YS":0.0})j"},
        {"Reactor R-2 (the second of 3 CSTRs in series, V = 1 m3 each) gets v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), "
         "CA0 = 1000 mol/m3. Conversion?",
         "chemeng_cstrs_in_series_second_order", "the question names the second of 3, one of several",
         R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Radial Darcy flow, well S-3: k = 5e-14 m^2, h = 12 m, mu = 2 mPa*s, pe = 20 MPa, pw = 15 MPa, re = 300 m, "
         "rw = 0.1 m. q?",
         darcy, "q", darcy_inputs},
        {"Well S 3: k = 5e-14 m^2, h = 12 m, mu = 2 mPa*s, pe = 20 MPa, pw = 15 MPa, re = 300 m, rw = 0.1 m. Radial "
         "flow rate q?",
         darcy, "q", darcy_inputs},
        {"Radial flow to well 12 with k = 5e-14 m^2, h = 12 m, mu = 2 mPa*s, pe = 20 MPa, pw = 15 MPa, re = 300 m, rw "
         "= 0.1 m. q?",
         darcy, "q", darcy_inputs},
        {"Radial Darcy flow: k = 5e-14 m^2, h = 12 m, mu = 2 mPa*s, pe = 20 MPa, pw = 15 MPa, re = 300 m, rw = 0.1 m, "
         "skin S 3. q?",
         darcy, "q",
         R"j({"k":"5e-14 m^2","h":"12 m","mu":"2 mPa*s","pe":"20 MPa","pw":"15 MPa","re":"300 m","rw":"0.1 m","S":3.0})j"},
        {"Pump #2: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?", pump,
         "H", pump_inputs},
        {"Pump G-4: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?", pump,
         "H", pump_inputs},
        {"For pump 3 the suction is at p1 = 1 bar and the discharge at p2 = 5 bar; rho = 1000 kg/m^3, Q = 0.01 m^3/s, "
         "eta = 0.7. Head H?",
         pump, "H", pump_inputs},
        {"Pump P-2: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, pump efficiency 0.7. Shaft power?", pump,
         "P_shaft", pump_inputs},
        {"Recycle with purge, reactor X-2: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. Recycle flow R?", purge, "R",
         purge_inputs},
        {"Equal CSTRs in series, N = 3 tanks: v0 = 0.02 m3/s, V = 2 m3, k = 0.002 1/s. X?", tanks, "X",
         R"j({"v0":"0.02 m^3/s","V":"2 m^3","k":"0.002 1/s","N":3.0})j"},
        {"FOPDT: K 2, tau 300 s, theta 60 s, M 5, t 360 s. y?", fopdt, "y",
         R"j({"K":2.0,"tau":"300 s","theta":"60 s","M":5.0,"t":"360 s"})j"},
        {"Kremser absorber: N = 6, m = 0.8, A = 1.6, y_in = 0.02, x_in = 0.001. y_out?", kremser, "y_out",
         kremser_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value written without its symbol whose unit's kind only one input of
// the capability has ("1000 kg of water", "heated for 1 h") is that input's.
// Where two inputs share the kind, two values have it, or the words before
// it name another thing, it is left out of the form.
TEST(SureReading, AValueOfTheOnlyInputOfItsKindIsPlaced) {
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    const Refused refused[] = {
        // Two temperatures: the words do not say which input "water at" is.
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, water at 300 K, t = 1 h. "
         "What is T?",
         heating, "it needs: T0", R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","t":"1 h"})j"},
        // Two masses: neither is surely the batch's.
        {"Batch heating: 1000 kg of water and 200 kg of steam, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. What is T?",
         heating, "it needs: m", R"j({"cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"300 K","t":"1 h"})j"},
        {"Batch heating: the jacket holds 200 kg of steam; cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. What is T?",
         heating, "it needs: m", R"j({"cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"300 K","t":"1 h"})j"},
        // A second time beside the one assigned, added to it: the form
        // keeps neither.
        {"First-order batch: k = 0.001 1/s, t = 1000 s, then 500 s more. Conversion X?", batch,
         "1 stated value(s) could not be placed", R"j({"k":"0.001 1/s"})j"},
        // The tail of a number written with a decimal comma is no value.
        {"First-order batch: k = 0.001 1/s, run for 0,5 h. Conversion X?", batch, "", R"j({"k":"0.001 1/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Batch heating: 1000 kg of water, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. What is T?",
         heating, "T", heating_inputs},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, heated for 1 h. What is T?",
         heating, "T", heating_inputs},
        {"First-order batch: k = 0.001 1/s, run for 1000 s. Conversion X?", batch, "X",
         R"j({"k":"0.001 1/s","t":"1000 s"})j"},
        {"PFR: V = 2 m^3, 0.5 m^3/min of feed, k = 0.2 1/min, first order. X?", "chemeng_pfr_conversion_first_order",
         "X", R"j({"v0":"0.5 m^3/min","V":"2 m^3","k":"0.2 1/min"})j"},
        {"What conversion does a 2 m^3 CSTR give with a feed of 5 L/s and a first-order k = 0.004 1/s?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"5 L/s","V":"2 m^3","k":"0.004 1/s"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?", pump, "H",
         pump_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Tc 469.7 K, Pc 33.7 bar": an input's own symbol written exactly before
// its value, as an item of its own, names it as "Tc = 469.7 K" does,
// so the state "at 420 K and 5 bar" is the plain temperature and pressure.
// A symbol in another case, a value that says more after it, a value
// measured from the symbol's, or another temperature with no input of its
// own keep a value a guess.
TEST(SureReading, AnOwnSymbolBeforeAValueNamesIt) {
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* pentane = R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"420 K","P":"5 bar"})j";
    const Refused refused[] = {
        {"SRK for n-pentane: TC 469.7 K, Pc 33.7 bar, omega 0.252, at 420 K and 5 bar. Vapour Z?", srk,
         "it needs: Tc, T", R"j({"Pc":"33.7 bar","omega":0.252,"P":"5 bar"})j"},
        {"SRK for n-pentane: Tc 469.7 K (estimated), Pc 33.7 bar, omega 0.252, at 420 K and 5 bar. Vapour Z?", srk,
         "it needs: Tc, T", R"j({"Pc":"33.7 bar","omega":0.252,"P":"5 bar"})j"},
        {"SRK for n-pentane: Tc 469.7 K or 470 K, Pc 33.7 bar, omega 0.252, at 420 K and 5 bar. Vapour Z?", srk,
         "it needs: Tc, T", R"j({"Pc":"33.7 bar","omega":0.252,"P":"5 bar"})j"},
        {"Peng-Robinson: Tb 309 K, Tc 469.7 K, Pc 33.7 bar, omega 0.252, at 420 K and 5 bar. Vapour Z?",
         "chemeng_peng_robinson", "it needs: T",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"P":"5 bar"})j"},
        {"SRK for n-pentane: Tc 469.7 K, Pc 33.7 bar, omega 0.252, at 420 K and 5 bar gauge. Vapour Z?", srk,
         "'gauge' of 5", R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"420 K"})j"},
        // A temperature measured from the critical one is neither.
        {"SRK: n-pentane at 20 K above Tc 469.7 K, Pc 33.7 bar, omega 0.252, at 5 bar. Vapour Z?", srk,
         "it needs: Tc, T", R"j({"Pc":"33.7 bar","omega":0.252,"P":"5 bar"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"SRK for n-pentane: Tc 469.7 K, Pc 33.7 bar, omega 0.252, at 420 K and 5 bar. Vapour Z?", srk, "Z_vapour",
         pentane},
        {"SRK for n-pentane (Tc 469.7 K, Pc 33.7 bar, ω 0.252) at 420 K and 5 bar. Vapour Z?", srk, "Z_vapour",
         pentane},
        {"SRK: n-pentane Tc 469.7 K, Pc 33.7 bar, omega 0.252, at 420 K and 5 bar. Vapour Z?", srk, "Z_vapour",
         pentane},
        {"Peng-Robinson: Tc 369.8 K, Pc 616.1 psi, omega 0.152, at 170.33 °F and 145 psi. Vapour Z?",
         "chemeng_peng_robinson", "Z_vapour",
         R"j({"Tc":"369.8 K","Pc":"616.1 psi","omega":0.152,"T":"170.33 °F","P":"145 psi"})j"},
        {"Virial: P = 25 bar, T = 510 K; Tc 425.1 K; Pc 37.96 bar; omega 0.2. Z?", "chemeng_virial_compressibility",
         "Z", R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A temperature after "at" with no symbol ("benzene at 25 °C") is the state
// the result is asked at: where the data state the other temperatures by
// their symbols, it is the plain temperature's. A named temperature left
// open (critical, boiling point, reference), a symbol the words give
// another meaning, or values read through decimal commas keep it a guess.
TEST(SureReading, ATemperatureTheResultIsAskedAtIsThePlainOne) {
    constexpr const char* pitzer = "chemeng_pitzer_heat_of_vaporization";
    constexpr const char* lee_kesler = "chemeng_lee_kesler_vapour_pressure";
    const Refused refused[] = {
        // The open temperature is the critical one the words moved away.
        {"Pitzer: T = 645.6 K critical, omega = 0.35. Heat of vaporisation at 452 K?", pitzer, "it needs: Tc, T",
         R"j({"omega":0.35})j"},
        // The open temperature is a named point, not the state asked at.
        {"Heat of vaporization of ethanol at 78 degC from Tc = 513.9 K and Pc = 61.4 bar. What is Hvap?",
         "chemeng_riedel_heat_of_vaporization", "it needs: Tb", R"j({"Tc":"513.9 K","Pc":"61.4 bar"})j"},
        // The stated T is the reference one; the asked one is left open.
        {"Watson: Tc = 647.1 K; Hvap at T = 373.15 K is 40656 J/mol. Hvap at 298.15 K?",
         "chemeng_watson_heat_of_vaporization", "the question asks at another T than the stated one",
         R"j({"Tc":"647.1 K"})j"},
        // Values read through decimal commas.
        {"Lee-Kesler vapour pressure at 400 K, with Tc = 568,7 K, Pc = 24,9 bar, omega = 0,399?", lee_kesler,
         "it needs: T", R"j({"Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Saturated liquid molar volume (Rackett) of benzene at 25 degC: Tc = 562.05 K, Pc = 48.95 bar, Zc = 0.268.",
         "chemeng_rackett_liquid_volume", "Vm", R"j({"T":"25 degC","Tc":"562.05 K","Pc":"48.95 bar","Zc":0.268})j"},
        {"Pitzer: Tc = 645.6 K, acentric factor 0.35. Heat of vaporisation at 452 K?", pitzer, "Hvap",
         R"j({"T":"452 K","Tc":"645.6 K","omega":0.35})j"},
        {"Vapour pressure by Lee-Kesler at 440 K; Tc = 568.7 K, Pc = 24.9 bar, omega 0.399.", lee_kesler, "Psat",
         R"j({"T":"440 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    // The pressure joined to that temperature ("at 350 K and 15 bar") is of
    // the same state; a mark written onto its unit or a gauge word keeps it a
    // guess, and so does a pressure alone after "at".
    constexpr const char* virial = "chemeng_virial_compressibility";
    const Answered state[] = {
        {"Virial (Pitzer correlation) Z of propane at 350 K and 15 bar; Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152.",
         virial, "Z", R"j({"T":"350 K","P":"15 bar","Tc":"369.8 K","Pc":"42.48 bar","omega":0.152})j"},
        {"Use the virial equation with Pitzer's correlation for n-butane at 510 K and 25 bar (Tc = 425.1 K, Pc = "
         "37.96 bar, ω = 0.2). What is Z?",
         virial, "Z", R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
    };
    for (const Answered& q : state) expect_answered(q);
    const Refused gauge[] = {
        {"Virial (Pitzer correlation) Z of propane at 350 K and 15 bar(g); Tc = 369.8 K, Pc = 42.48 bar, omega = "
         "0.152.",
         virial, "it needs: P", R"j({"T":"350 K","Tc":"369.8 K","Pc":"42.48 bar","omega":0.152})j"},
        {"Virial (Pitzer correlation) Z of propane at 350 K and 15 bar gauge; Tc = 369.8 K, Pc = 42.48 bar, omega = "
         "0.152.",
         virial, "the question says 'gauge' of 15, not the value of P",
         R"j({"T":"350 K","Tc":"369.8 K","Pc":"42.48 bar","omega":0.152})j"},
        {"Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). Boiling point at 1 bar(g)?",
         "chemeng_antoine_boiling_temperature", "it needs: units, P", nullptr},
    };
    for (const Refused& q : gauge) expect_refused(q);
}

// A pressure marked as a reading against the atmosphere ("13 bar (g)",
// "100 mmHg (vac)", "100 mmHg, vacuum") is no absolute pressure where the
// question gives no atmosphere, wherever the value stands; a result asked
// as such a reading ("in inHg vacuum") is not the absolute result either.
// A plain or absolute pressure, a vapour "(g)" after a species and a unit
// asked plainly stay answered.
TEST(SureReading, AReadingAgainstTheAtmosphereIsNoAbsolutePressure) {
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* virial_data = "Tc = 206.1 °F, Pc = 616.4 psia, omega = 0.152. Z?";
    constexpr const char* virial_form = R"j({"T":"300 °F","Tc":"206.1 °F","Pc":"616.4 psi","omega":0.152})j";
    const auto propane = [&](const char* pressure) {
        return std::string("Virial: propane at 300 °F and ") + pressure + "; " + virial_data;
    };
    constexpr const char* antoine = "Antoine (log10, mmHg and degC): A = 8.07131, B = 1730.63, C = 233.426. ";
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    constexpr const char* vapour = "chemeng_antoine_vapour_pressure";
    constexpr const char* antoine_form =
        R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j";
    constexpr const char* vapour_form =
        R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"180 °F"})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };

    const std::string marked[] = {propane("13 bar (g)"), propane("13 bar (G)"), propane("1300 kPa (ga)"),
                                  propane("13 atm (g)")};
    const std::string written[] = {"13 bar '(g)'", "13 bar '(G)'", "1300 kPa '(ga)'", "13 atm '(g)'"};
    for (std::size_t k = 0; k < std::size(marked); ++k) {
        const std::string doubt = "the question marks " + written[k] + ", a gauge reading, not the absolute pressure P";
        expect_refused({marked[k].c_str(), virial, doubt.c_str(), virial_form});
    }
    const std::string assigned =
        std::string("Virial: propane at 300 °F, P = 13 bar (g); ") + virial_data;
    const std::string at_vacuum = with(antoine, "Boiling point at 100 mmHg (vac)?");
    const std::string comma_vacuum = with(antoine, "Boiling point at 100 mmHg, vacuum?");
    const std::string gauge_flash =
        "Wilson K flash at 300 K and 19 bar (g): z = [0.3, 0.4, 0.3], Tc = [190.6, 369.8, 507.6] K, Pc = [46, "
        "42.5, 30.3] bar, omega = [0.011, 0.152, 0.3]. VF?";
    const std::string srk = "SRK for n-butane at 250 °F and 9 bar (g): Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. "
                            "Vapour Z?";
    // The result asked below the atmosphere, in units this reader reads and
    // in those of a column of mercury.
    const std::string inhg = with(antoine, "Vapour pressure at 180 °F, in inHg vacuum?");
    const std::string of_vacuum = with(antoine, "Vapour pressure at 180 °F, as inHg of vacuum?");
    const std::string inches = with(antoine, "Vapour pressure at 180 °F, in inches of mercury vacuum?");
    const std::string bracketed = with(antoine, "Vapour pressure at 180 °F, in inHg(vac)?");
    const std::string mbar = with(antoine, "Vapour pressure at 180 °F, in mbar vacuum?");
    const std::string mmhg_gauge = with(antoine, "Vapour pressure at 180 °F, in mmHg gauge?");
    const Refused refused[] = {
        {assigned.c_str(), virial, "the question marks 13 bar '(g)', a gauge reading, not the absolute pressure P",
         virial_form},
        {at_vacuum.c_str(), boiling, "the question marks 100 mmHg '(vac)', a vacuum reading", antoine_form},
        {comma_vacuum.c_str(), boiling, "the question marks 100 mmHg 'vacuum', a vacuum reading", antoine_form},
        {gauge_flash.c_str(), "chemeng_wilson_k_flash", "the question marks 19 bar '(g)', a gauge reading",
         R"j({"z":[0.3,0.4,0.3],"Tc":[190.6,369.8,507.6],"Pc":[46,42.5,30.3],"omega":[0.011,0.152,0.3],)j"
         R"j("p_unit":"bar","T":"300 K"})j"},
        {srk.c_str(), "chemeng_srk", "the question marks 9 bar '(g)'",
         R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"250 °F"})j"},
        {inhg.c_str(), vapour,
         "the question asks for Psat in inHg vacuum, a vacuum reading, which needs an atmospheric pressure the "
         "question does not give",
         vapour_form},
        {of_vacuum.c_str(), vapour, "the question asks for Psat in inHg of vacuum, a vacuum reading", vapour_form},
        {inches.c_str(), vapour, "in inches of mercury vacuum, a vacuum reading", vapour_form},
        {bracketed.c_str(), vapour, "in inHg (vac), a vacuum reading", vapour_form},
        {mbar.c_str(), vapour, "in mbar vacuum, a vacuum reading", vapour_form},
        {mmhg_gauge.c_str(), vapour, "in mmHg gauge, a gauge reading", vapour_form},
    };
    for (const Refused& q : refused) expect_refused(q);

    constexpr const char* virial_inputs =
        R"j({"T":"300 °F","P":"13 bar","Tc":"206.1 °F","Pc":"616.4 psi","omega":0.152})j";
    const std::string plain = propane("13 bar");
    const std::string absolute = propane("13 bara");
    const std::string species = std::string("Virial: propane(g) at 300 °F and 13 bar; ") + virial_data;
    const std::string at_plain = with(antoine, "Boiling point at 100 mmHg?");
    const std::string in_mmhg = with(antoine, "Vapour pressure at 180 °F, in mmHg?");
    const std::string in_inches = with(antoine, "Vapour pressure at 180 °F, in inches of mercury?");
    const Answered answered[] = {
        {plain.c_str(), virial, "Z", virial_inputs},
        {absolute.c_str(), virial, "Z", virial_inputs},
        {species.c_str(), virial, "Z", virial_inputs},
        {at_plain.c_str(), boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"100 mmHg"})j"},
        {in_mmhg.c_str(), vapour, "Psat", vapour_form},
        {in_inches.c_str(), vapour, "Psat", vapour_form},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value named only by the plain noun of its kind ("temperature 508 K",
// "fraction 0.05", "time 5 min", "10 cm diameter") says which input it is
// only where no other quantity of the capability goes by the same noun and
// nothing sets the input apart from its kind (critical, particle, integral,
// of each tank, above the suction). Otherwise the reading names the doubt
// and the form leaves the value out; the noun with its qualifier, the
// unqualified input itself, a value said for each item or a state the
// question starts from stay answered.
TEST(SureReading, AValueNamedOnlyByItsKindIsOneOfSeveral) {
    const Refused refused[] = {
        // Another input goes by the same noun.
        {"Rackett liquid volume: T = 300 K, temperature 508 K, Pc = 47 bar, Zc = 0.23. Saturated liquid molar volume?",
         "chemeng_rackett_liquid_volume",
         "the question gives 'temperature 508 K' without saying which; Tc is the critical temperature, and T the "
         "temperature",
         R"j({"T":"300 K","Pc":"47 bar","Zc":0.23})j"},
        {"Virial: temperature = 425.1 K, Pc = 37.96 bar, omega = 0.2, T = 510 K, P = 25 bar. Z?",
         "chemeng_virial_compressibility", "'temperature = 425.1 K' without saying which",
         R"j({"T":"510 K","P":"25 bar","Pc":"37.96 bar","omega":0.2})j"},
        {"Binary separator balance: F = 100 mol/s, zF = 0.4, xD = 0.95, fraction 0.05. Distillate flow?", separator,
         "'fraction 0.05' without saying which; xB is the mole fraction of the light component in the bottoms",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95})j"},
        {"Radial Darcy flow: k = 100 md, h = 10 m, mu = 1 cP, pe = 200 bar, pw = 150 bar, re = 300 m, radius 0.1 m. "
         "Flow rate?",
         darcy, "'radius 0.1 m' without saying which; rw is the wellbore radius, and re the drainage radius",
         R"j({"k":"100 md","h":"10 m","mu":"1 cP","pe":"200 bar","pw":"150 bar","re":"300 m"})j"},
        {"Sensible heat with a cp polynomial: n = 2 mol, a = 29, b = 0.004, temperature 300 K, T2 = 500 K. Heat added?",
         "chemeng_sensible_heat_cp_polynomial", "T1 is the initial temperature, and T2 the final temperature",
         R"j({"n":"2 mol","a":29.0,"b":0.004,"T2":"500 K"})j"},
        // A result not asked for goes by the same noun.
        {"Recycle with purge: F0 = 100 mol/s, zA = 0.98, a conversion of 25 %, f = 0.1. Purge flow?", purge,
         "X is the single-pass conversion of A in the reactor, and the result X_overall the overall conversion of A",
         R"j({"F0":"100 mol/s","zA":0.98,"f":0.1})j"},
        // The word that sets the input apart from its kind is not said.
        {"Riedel: Tb = 350 K, temperature 560 K, Pc = 40 bar. Heat of vaporisation at the normal boiling point?",
         "chemeng_riedel_heat_of_vaporization",
         "'temperature 560 K' without saying which; the capability takes the critical temperature Tc",
         R"j({"Tb":"350 K","Pc":"40 bar"})j"},
        {"Ergun: 10 cm diameter, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m3, mu = 0.001 Pa s, L = 1 m. Pressure drop?",
         "chemeng_ergun_pressure_drop", "the capability takes the particle diameter dp",
         R"j({"eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j"},
        // Words said to be the value name another quantity of its kind.
        {"Ergun: the column diameter is 5 cm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m3, mu = 0.001 Pa s, L = 1 m. "
         "Pressure drop?",
         "chemeng_ergun_pressure_drop", "the words before 5 say 'column', which dp is not",
         R"j({"eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j"},
        {"PI loop margins: Kc = 2, time 5 min, K = 1, taus = [1, 2, 3], t_unit = min. Gain margin?",
         "chemeng_pi_loop_margins", "the capability takes the integral (reset) time tauI",
         R"j({"Kc":2.0,"K":1.0,"taus":[1,2,3],"t_unit":"min"})j"},
        {"CSTRs in series, first order: v0 = 0.01 m3/s, volume 2 m3, N = 3, k = 0.005 1/s. Overall conversion?",
         "chemeng_cstrs_in_series_first_order",
         "'volume 2 m3' without saying whether it is for each one or for all; V is the volume of EACH tank",
         R"j({"v0":"0.01 m^3/s","k":"0.005 1/s","N":3.0})j"},
        {"Pump: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3, discharge elevation 5 m. Total head?", pump,
         "'discharge elevation 5 m' without saying above what", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        // The unqualified input, and the noun with its qualifier.
        {"Virial: temperature 510 K, pressure 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z?",
         "chemeng_virial_compressibility", "Z",
         R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {"Lee-Kesler: T = 400 K, Tc = 568.7 K, critical pressure 24.9 bar, omega = 0.399. Psat?",
         "chemeng_lee_kesler_vapour_pressure", "Psat",
         R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
        {"PID controller: gain 2, integral time 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. "
         "Controller output at the last sample?",
         pid, "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"PID controller: gain 2, reset time 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. "
         "Controller output at the last sample?",
         pid, "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"Recycle with purge: fresh feed 100 mol/s, zA = 0.98, single-pass conversion 25 %, f = 0.1. Recycle flow?",
         purge, "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
        // The words name the input's own head phrase, though a result's
        // meaning has them further on ("mole fraction of inert in the
        // recycle and purge").
        {"Recycle with purge: fresh feed F0 = 100 mol/s, zA = 0.98, single-pass conversion 25 %, purge fraction 0.1. "
         "Recycle flow?",
         purge, "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
        // The words around the value name the input ("a process with gain").
        {"A PI controller with Kc = 0.8 and integral time 6 min controls a process with gain 1.5 and three lags of 3, "
         "2 and 1 min. What is the gain margin?",
         "chemeng_pi_loop_margins", "GM", R"j({"Kc":0.8,"tauI":"6 min","K":1.5,"taus":[3.0,2.0,1.0],"t_unit":"min"})j"},
        // The value said for each item, or named by the item.
        {"CSTRs in series, first order: v0 = 0.01 m3/s, volume 2 m3 each, N = 3, k = 0.005 1/s. Overall conversion?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"0.005 1/s","N":3.0})j"},
        {"CSTRs in series, first order: v0 = 0.01 m3/s, 3 tanks of 2 m3, k = 0.005 1/s. Overall conversion?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"0.005 1/s","N":3})j"},
        {"Crosscurrent extraction: F = 100 kg/s, solvent 20 kg/s per stage, K = 1.5, N = 4, XF = 0.1. XN?",
         "chemeng_crosscurrent_extraction", "XN", R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        // A solvent flow that is not one of each stage's.
        {"Countercurrent extraction: F = 100 kg/s, solvent 50 kg/s, K = 2, N = 3, XF = 0.1, YS = 0. XN?",
         "chemeng_countercurrent_extraction", "XN",
         R"j({"F":"100 kg/s","S":"50 kg/s","K":2.0,"N":3.0,"XF":0.1,"YS":0.0})j"},
        {"Pump: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3, discharge 5 m above suction. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","dz":"5 m"})j"},
        // The state the question starts from, beside results of its kind.
        {"Series reactions A -> B -> C: k1 = 0.002 1/s, k2 = 0.001 1/s, concentration 1000 mol/m3. Maximum "
         "concentration of B?",
         series, "CB_max", R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3"})j"},
        {"Line source drawdown: q = 0.001 m3/s, mu = 0.001 Pa s, k = 100 md, h = 10 m, phi = 0.2, ct = 1e-9 1/Pa, r = "
         "10 m, t = 10 h, pressure 300 bar. Pressure drop?",
         "chemeng_line_source_drawdown", "dp",
         R"j({"q":"0.001 m^3/s","mu":"0.001 Pa*s","k":"100 md","h":"10 m","phi":0.2,"ct":"1e-9 1/Pa","r":"10 m","t":"10 h","pi":"300 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value between a count of like tanks and their plural ("three equal 5 m3
// CSTRs"), or after "each" that closes them ("three CSTRs in series, each 4
// m^3"), is every tank's volume, which the cascade takes as V. Where the
// capability is of one tank, the value is said of a total, or "each" names
// no items ("sampled each 5 min"), the value stays out of the form.
TEST(SureReading, AValueOfEveryOneOfCountedTanksIsEachTanks) {
    constexpr const char* cascade = "chemeng_cstrs_in_series_first_order";
    const Answered answered[] = {
        {"Three equal CSTRs in series, each 4 m^3, v0 = 0.02 m^3/s, k = 0.005 1/s. Overall conversion?", cascade, "X",
         R"j({"v0":"0.02 m^3/s","V":"4 m^3","k":"0.005 1/s","N":3})j"},
        {"3 CSTRs in series, each 5 m3, feed 0.01 m3/s, first-order k 0.001 1/s. Conversion?", cascade, "X",
         R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3})j"},
        {"Four equal 5 m3 CSTRs in series, v0 = 0.01 m3/s, first-order k = 0.001 1/s. Overall conversion?", cascade,
         "X", R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":4})j"},
        {"Three equal 1 m3 CSTRs in series, -rA = k CA^2 with k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, v0 = 0.01 "
         "m3/s. Overall conversion?",
         "chemeng_cstrs_in_series_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"First-order batch reactor, k = 0.1 1/min, sampled each 5 min. Conversion?",
         "chemeng_batch_conversion_first_order", "1 stated value(s) could not be placed", R"j({"k":"0.1 1/min"})j"},
        {"Three 5 m3 CSTRs in parallel share a feed of 0.03 m3/s; first-order k = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "'in parallel'", R"j({"v0":"0.03 m^3/s","k":"0.001 1/s"})j"},
        {"Three CSTRs in parallel, each 5 m3, share a feed of 0.03 m3/s; first-order k = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "'in parallel'", R"j({"v0":"0.03 m^3/s","k":"0.001 1/s"})j"},
        {"Equal CSTRs in series: three 15 m3 tanks in all, v0 = 0.01 m3/s, k = 0.001 1/s, first order. Overall "
         "conversion?",
         cascade, "'in all' of V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","N":3})j"},
        {"Three equal CSTRs in series, each 5 m3 of which 4 m3 is liquid, v0 = 0.01 m3/s, k = 0.001 1/s, first "
         "order. Overall conversion?",
         cascade, "2 stated value(s) could not be placed", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","N":3})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A phrase after "by" or "with" that closes the question names the method,
// the model or the condition the result is asked under: in words the
// capability never uses, the answer would be its own model's. The
// capability's own method and a phrase that labels a value stay answered.
TEST(SureReading, MethodsAndConditionsTheResultIsAskedUnder) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* ergun_inputs =
        R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j";
    constexpr const char* ergun_data =
        "Ergun pressure drop: dp = 3 mm, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa s, L = 2 m. ";
    constexpr const char* heating_data = "Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 "
                                         "kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. ";
    constexpr const char* flash = "chemeng_wilson_k_flash";
    constexpr const char* flash_inputs =
        R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],)j"
        R"j("p_unit":"bar","T":"300 K","P":"20 bar"})j";
    constexpr const char* flash_data = "Flash: z = [0.3, 0.4, 0.3], Tc = [190.564, 369.83, 507.6] K, Pc = [45.99, "
                                       "42.48, 30.25] bar, omega = [0.011, 0.152, 0.3], T = 300 K, P = 20 bar. ";
    const std::string compound = std::string(ergun_data) + "What is dP by Blake-Kozeny?";
    const std::string losses = std::string(heating_data) + "What is T with radiation losses?";
    const std::string species = std::string(flash_data) + "What is the vapour fraction with argon?";
    const Refused refused[] = {
        // A compound name is one method: Kozeny's name alone is no Ergun.
        {compound.c_str(), ergun, "the question asks for the result 'by Blake-Kozeny'", ergun_inputs},
        {losses.c_str(), heating, "the question asks for the result 'with radiation losses'", heating_inputs},
        // A component the lists do not hold.
        {species.c_str(), flash, "the question asks for the result 'with argon'", flash_inputs},
        // Among the data, a part of the equipment no capability has.
        {"McCabe-Thiele for a binary: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2 with a top "
         "pump-around. How many theoretical stages?",
         "chemeng_mccabe_thiele_stages", "the question asks for the result 'with a top pump-around'",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string own = std::string(ergun_data) + "What is dP by Ergun?";
    const std::string jacket = std::string(heating_data) + "What is T with steam in the jacket?";
    const std::string wilson = std::string(flash_data) + "What is the vapour fraction with Wilson K-values?";
    const Answered answered[] = {
        {own.c_str(), ergun, "dP", ergun_inputs},
        {jacket.c_str(), heating, "T", heating_inputs},
        {wilson.c_str(), flash, "VF", flash_inputs},
        {"McCabe-Thiele for a binary: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, saturated liquid feed q = 1, "
         "with a reflux ratio R = 2. How many theoretical stages?",
         "chemeng_mccabe_thiele_stages", "N", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value said of one of the two things its input is of, or of two species
// at once, and a rate law of another order or in another species, state a
// case the capability does not compute: the value is left out of the form.
TEST(SureReading, ValuesAndRatesOfAnotherCase) {
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* flame_data = "Adiabatic flame temperature of CH4 with 20 % excess air, ";
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* cstr_inputs = R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j";
    constexpr const char* cstr_data = "First-order CSTR: v0 = 10 L/s, V = 20 m^3, k = 0.001 1/s, with -rA = k ";
    constexpr const char* pfr = "chemeng_pfr_conversion_first_order";
    constexpr const char* pfr_inputs = R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j";
    constexpr const char* series_data = "Series reactions A -> B -> C: k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L ";
    const std::string air = std::string(flame_data) + "air at T_in = 350 K. What is the flame temperature?";
    const std::string mixture = std::string(series_data) + "of A and C. What is t_max?";
    const std::string half = std::string(cstr_data) + "CA^2. What is the conversion X?";
    const Refused refused[] = {
        {air.c_str(), flame, "the question says 'air' of T_in", R"j({"fuel":"CH4","excess_air":0.2})j"},
        {mixture.c_str(), series, "the question says 'of A and C' of CA0", R"j({"k1":"0.5 1/min","k2":"0.2 1/min"})j"},
        {half.c_str(), cstr, "the question states the rate as CA^2", cstr_inputs},
        {"First-order PFR, first order in C: V = 20 m^3, v0 = 0.01 m^3/s, k = 0.001 1/s. What is the conversion X?",
         pfr, "the question says 'order in C'", pfr_inputs},
        // A gas's flow for a slightly compressible fluid's drawdown.
        {"Line-source drawdown: q = 0.001 m^3/s of gas, mu = 0.02 cP, k = 100 md, h = 10 m, phi = 0.2, ct = 1e-9 "
         "1/Pa, r = 0.1 m, t = 1 h and pi = 300 bar. What is dp?",
         "chemeng_line_source_drawdown", "the question says 'of gas' of q",
         R"j({"mu":"0.02 cP","k":"100 md","h":"10 m","phi":0.2,"ct":"1e-9 1/Pa","r":"0.1 m","t":"1 h","pi":"300 bar"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string both = std::string(flame_data) + "fuel and air at T_in = 350 K. What is the flame temperature?";
    const std::string pure = std::string(series_data) + "of A. What is t_max?";
    const std::string first = std::string(cstr_data) + "CA^1. What is the conversion X?";
    const Answered answered[] = {
        {both.c_str(), flame, "T_ad", R"j({"fuel":"CH4","excess_air":0.2,"T_in":"350 K"})j"},
        {pure.c_str(), series, "t_max", R"j({"k1":"0.5 1/min","k2":"0.2 1/min","CA0":"2 mol/L"})j"},
        {first.c_str(), cstr, "X", cstr_inputs},
        {"First-order PFR, first order in the reactant A: V = 20 m^3, v0 = 0.01 m^3/s, k = 0.001 1/s. What is the "
         "conversion X?",
         pfr, "X", pfr_inputs},
        {"Line-source drawdown: q = 0.001 m^3/s of oil, mu = 2 cP, k = 100 md, h = 10 m, phi = 0.2, ct = 1e-9 1/Pa, "
         "r = 0.1 m, t = 1 h and pi = 300 bar. What is dp?",
         "chemeng_line_source_drawdown", "dp",
         R"j({"q":"0.001 m^3/s","mu":"2 cP","k":"100 md","h":"10 m","phi":0.2,"ct":"1e-9 1/Pa","r":"0.1 m","t":"1 h",)j"
         R"j("pi":"300 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A model told by the question's own notation or by a name rather than by
// the capability's words: a written rate law whose powers add up to another
// order than the capability's (zero order for k alone, a power in
// superscript, k glued to the concentration), n beside a rate constant as
// the order rather than a count of tanks, a named controller, law or
// correlation of another form, and a flow regime or a coolant the model does
// not have. Each is refused with the values left in the form; the wordings
// that agree with the capability stay answered.
TEST(SureReading, ModelsToldIndirectlyAgainstTheCapability) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* batch1 = "chemeng_batch_conversion_first_order";
    constexpr const char* batch2 = "chemeng_batch_conversion_second_order";
    constexpr const char* batch1_inputs = R"j({"k":"0.18 1/min","t":"10 min"})j";
    constexpr const char* batch2_inputs = R"j({"k":"0.2 L/(mol*s)","CA0":"1 mol/L","t":"60 s"})j";
    constexpr const char* batch2_data = ": k = 0.2 L/(mol s), CA0 = 1 mol/L, t = 60 s. Conversion?";
    const std::string zero2 = std::string("Batch, -rA = k") + batch2_data;
    const std::string first2 = std::string("Batch, -rA = kCA") + batch2_data;
    const std::string third2 = std::string("Batch, -rA = k CA\u00B3") + batch2_data;
    const Refused refused[] = {
        {"Batch conversion: k = 0.18 1/min, t = 10 min, -rA = k.", batch1, "a rate law of the zeroth order",
         batch1_inputs},
        {"Batch conversion: k = 0.18 1/min, t = 10 min, rate = k C^2.", batch1, "a rate law of the second order",
         batch1_inputs},
        {"Batch conversion: k = 0.18 1/min, t = 10 min, r = kCA\u00B2.", batch1, "a rate law of the second order",
         batch1_inputs},
        {"PFR volume with rate = k: v0 = 600 L/min, k = 0.18 1/min, X = 0.9.", "chemeng_pfr_volume_first_order",
         "a rate law of the zeroth order", R"j({"v0":"600 L/min","k":"0.18 1/min","X":0.9})j"},
        {zero2.c_str(), batch2, "a rate law of the zeroth order", batch2_inputs},
        {first2.c_str(), batch2, "a rate law of the first order", batch2_inputs},
        {third2.c_str(), batch2, "a rate law of the third order", batch2_inputs},
        // n is the order of the reaction, not a count of tanks.
        {"First-order CSTRs: V = 4 m^3, v0 = 600 L/min, k = 0.18 1/min, n = 2. Conversion?",
         "chemeng_cstrs_in_series_first_order", "n = 2 beside a rate constant reads as the reaction order",
         R"j({"v0":"600 L/min","V":"4 m^3","k":"0.18 1/min"})j"},
        {"Pitzer correlation: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Z?",
         "chemeng_virial_compressibility", "may be another than the Pitzer-Abbott correlation",
         R"j({"T":"400 K","P":"10 bar","Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975})j"},
        {"Three-term controller, Kc = 1, tauI = 5 min, K = 2, taus = [1,1,1] min. Gain margin?",
         "chemeng_pi_loop_margins", "which is a PID controller"},
        {"Bubble pressure by Raoult's law: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] kPa.",
         "chemeng_modified_raoult_bubble_pressure", "Raoult's law without 'modified'"},
        {"Activity coefficients, Margules: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]].",
         "chemeng_wilson_activity_coefficients", "the question says 'Margules'",
         R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
        {"Harmonic decline qi = 1000 bbl/day, Di = 0.3 1/yr, t = 2 yr, transient flow. Rate?",
         "chemeng_harmonic_decline", "the question says 'transient'",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Batch cooling, isothermal coolant at 20 degC, W = 2 kg/s, cp_c = 4180 J/(kg K): M = 1000 kg, cp = 4180 "
         "J/(kg K), UA = 2000 W/K, T0 = 90 degC, t = 1 h. T?",
         "chemeng_batch_coil_cooling", "the question says 'isothermal'"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string squared = std::string("Second-order batch, -rA = k CA\u00B2") + batch2_data;
    const std::string glued = std::string("Batch, r = kCA^2") + batch2_data;
    const Answered answered[] = {
        {"First-order CSTR, -rA = k CA: V = 4 m^3, v0 = 600 L/min, k = 0.18 1/min. Conversion?", cstr, "X",
         R"j({"v0":"600 L/min","V":"4 m^3","k":"0.18 1/min"})j"},
        {squared.c_str(), batch2, "X", batch2_inputs},
        {glued.c_str(), batch2, "X", batch2_inputs},
        {"Batch time: k = 0.18 1/min, X = 0.9, rate = k C.", "chemeng_batch_time_first_order", "t",
         R"j({"k":"0.18 1/min","X":0.9})j"},
        // The tanks are said, or N is written as the count's own symbol.
        {"CSTRs in series: V = 4 m^3, v0 = 600 L/min, k = 0.18 1/min, n = 2. Conversion?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"600 L/min","V":"4 m^3","k":"0.18 1/min","N":2.0})j"},
        {"CSTRs in series, second order N = 2: v0 = 0.01 m^3/s, V = 1 m^3, k = 1e-5 m^3/(mol*s), CA0 = 1000 "
         "mol/m^3. X?",
         "chemeng_cstrs_in_series_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":2.0})j"},
        {"Pitzer-Abbott correlation: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Z?",
         "chemeng_virial_compressibility", "Z",
         R"j({"T":"400 K","P":"10 bar","Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975})j"},
        {"Bubble pressure by the modified Raoult's law: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] kPa.",
         "chemeng_modified_raoult_bubble_pressure", "P",
         R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
        {"Activity coefficients, Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]].",
         "chemeng_wilson_activity_coefficients", "gamma", R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
        {"Harmonic decline qi = 1000 bbl/day, Di = 0.3 1/yr, t = 2 yr, boundary-dominated flow. Rate?",
         "chemeng_harmonic_decline", "q", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A stated equation form, a mixture or a denied assumption describe another
// model than the one the capability computes.
TEST(SureReading, StatedFormsAndCasesOfAnotherModel) {
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    constexpr const char* rows = " with rows [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], [24.62, 0.03753, 0, "
                                 "0]], dH0 = -92.22 kJ/mol at T0 = 298.15 K. What is dH at T = 700 K?";
    constexpr const char* kirchhoff_kept = R"j({"nu":[-1,-3,2],"dH0":"-92.22 kJ/mol","T0":"298.15 K","T":"700 K"})j";
    constexpr const char* lee_kesler = "chemeng_lee_kesler_vapour_pressure";
    constexpr const char* lee_kesler_inputs = R"j({"T":"350 K","Tc":"507.6 K","Pc":"30.25 bar","omega":0.3})j";
    constexpr const char* lee_kesler_data = ": T = 350 K, Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3. What is Psat?";
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    constexpr const char* absorber_inputs = R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    constexpr const char* absorber_data = " gas: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. NOG?";
    const std::string inverse = std::string("Kirchhoff: nu = [-1, -3, 2], cp = a + bT + cT^2 + d/T^2") + rows;
    const std::string mixture =
        std::string("Lee-Kesler vapour pressure of a mixture of hexane and heptane") + lee_kesler_data;
    const std::string non_dilute = std::string("Packed absorber for a non-dilute") + absorber_data;
    const Refused refused[] = {
        {inverse.c_str(), kirchhoff, "the question states cp = a+bT+cT^2+d/T^2", kirchhoff_kept},
        {mixture.c_str(), lee_kesler, "this capability is for a pure substance", lee_kesler_inputs},
        {non_dilute.c_str(), absorber, "the question says 'non-dilute'", absorber_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string cubic = std::string("Kirchhoff: nu = [-1, -3, 2], cp = a + bT + cT^2 + dT^3") + rows;
    const std::string pure = std::string("Lee-Kesler vapour pressure of n-hexane") + lee_kesler_data;
    const std::string dilute = std::string("Packed absorber for a dilute") + absorber_data;
    const Answered answered[] = {
        {cubic.c_str(), kirchhoff, "dH",
         R"j({"nu":[-1,-3,2],"cp":[[27.27,0.004927,0,0],[27.01,0.003509,0,0],[24.62,0.03753,0,0]],)j"
         R"j("dH0":"-92.22 kJ/mol","T0":"298.15 K","T":"700 K"})j"},
        {pure.c_str(), lee_kesler, "Psat", lee_kesler_inputs},
        {dilute.c_str(), absorber, "NOG", absorber_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A count of items the question states (names of substances, "binary", "two
// lags") that a list read for them does not have: the lists are left out.
TEST(SureReading, StatedCountsMatchTheLists) {
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    const Refused refused[] = {
        {"Rachford-Rice: z = [0.5, 0.3, 0.2] for propane, butane, pentane and hexane, K = [1.685, 0.742, 0.532]. VF?",
         flash, "the question names 4 substances, but z has 3 items", R"j({"K":[1.685,0.742,0.532]})j"},
        {"Binary Rachford-Rice: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. VF?", flash,
         "the question says 'binary', but z has 3 items", R"j({"K":[1.685,0.742,0.532]})j"},
        {"PI margins for two lags: Kc = 1, tauI = 5 min, K = 2, taus = [1, 1, 1] min. PM_deg?",
         "chemeng_pi_loop_margins", "the question says 'two lag', but taus has 3 items",
         R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"t_unit":"min"})j"},
        {"Lags: K = 2, taus = [10, 5] s for a single first-order lag, w = 0.1 rad/s. AR?",
         "chemeng_lag_frequency_response", "the question says 'single lag', but taus has 2 items",
         R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        // A substance named beside the ones the lists hold.
        {"Mass to mole: w = [0.5, 0.5] for methanol and water, plus ethanol, MW = [32.042, 18.015] g/mol. z?",
         "chemeng_mass_to_mole_fractions", "the question names 3 substances, but w has 2 items", "{}"},
        {"Mass to mole: w = [0.5, 0.5], MW = [32.042, 18.015] g/mol, the rest is ethanol. z?",
         "chemeng_mass_to_mole_fractions", "the question says the rest is 'ethanol', but w already sums to 1",
         R"j({"MW":[32.042,18.015]})j"},
        {"Adiabatic reactor, species A, B, C and inert I: n0 = [1, 2, 0], nu = [-1, -1, 1], cp = [[30, 0.01], [29, "
         "0.004], [45, 0.02]], dH = -60000 J/mol, T_ref = 298.15 K, T_in = 400 K, key = 1, X = 0.8. T_out?",
         "chemeng_adiabatic_reactor_temperature", "the question names 4 substances, but n0 has 3 items",
         R"j({"nu":[-1,-1,1],"dH":"-60000 J/mol","T_ref":"298.15 K","T_in":"400 K","key":1.0,"X":0.8})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Rachford-Rice: z = [0.5, 0.3, 0.2] for propane, butane and pentane, K = [1.685, 0.742, 0.532]. VF?", flash,
         "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        {"PI margins for three lags: Kc = 1, tauI = 5 min, K = 2, taus = [1, 1, 1] min. PM_deg?",
         "chemeng_pi_loop_margins", "PM_deg", R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1,1,1],"t_unit":"min"})j"},
        {"Lags: K = 2, taus = [10, 5] s for two first-order lags, w = 0.1 rad/s. AR?", "chemeng_lag_frequency_response",
         "AR", R"j({"K":2.0,"taus":[10,5],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Mass to mole: w = [0.5, 0.5] for methanol and water, MW = [32.042, 18.015] g/mol. z?",
         "chemeng_mass_to_mole_fractions", "z", R"j({"w":[0.5,0.5],"MW":[32.042,18.015]})j"},
        {"Adiabatic reactor, species A, B and C: n0 = [1, 2, 0], nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], "
         "[45, 0.02]], dH = -60000 J/mol, T_ref = 298.15 K, T_in = 400 K, key = 1, X = 0.8. T_out?",
         "chemeng_adiabatic_reactor_temperature", "T_out",
         R"j({"n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60000 J/mol",)j"
         R"j("T_ref":"298.15 K","T_in":"400 K","key":1.0,"X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A model, a method, a controller or a treatment of the data that the
// capability does not compute, named anywhere in the question, or named
// beside the capability's own so that the question contradicts itself.
TEST(SureReading, ModelsTheCapabilityDoesNotComputeAreDoubts) {
    constexpr const char* flash = "chemeng_wilson_k_flash";
    constexpr const char* flash_inputs =
        R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],)j"
        R"j("p_unit":"bar","T":"300 K","P":"20 bar"})j";
    constexpr const char* flash_data = "z = [0.3, 0.4, 0.3], Tc = [190.564, 369.83, 507.6] K, Pc = [45.99, 42.48, "
                                       "30.25] bar, omega = [0.011, 0.152, 0.3], T = 300 K, P = 20 bar. VF?";
    constexpr const char* stability = "chemeng_closed_loop_stability";
    constexpr const char* stability_inputs = R"j({"num":[1.0],"den":[1.0,3.0,3.0,1.0],"Kc":10.0})j";
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_second_order";
    constexpr const char* gas_pfr_inputs =
        R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":1.0,"X":0.8})j";
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    constexpr const char* zn_inputs = R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"PID"})j";
    constexpr const char* step_fit = "chemeng_first_order_step_fit";
    constexpr const char* step_inputs =
        R"j({"t":[0,1,2,3,4,5,6,8,10,12,15,20],"y":[0,0,1.7,3.1,4.3,5.2,6.0,7.1,7.9,8.4,8.8,9.1],)j"
        R"j("t_unit":"min","M":5.0,"theta":"1 min"})j";
    constexpr const char* step_data = "Step test: t = [0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20] min, y = [0, 0, 1.7, "
                                      "3.1, 4.3, 5.2, 6.0, 7.1, 7.9, 8.4, 8.8, 9.1], M = 5, theta = 1 min, ";
    constexpr const char* oil = "chemeng_havlena_odeh_oil_in_place";
    constexpr const char* oil_inputs =
        R"j({"F":[580700.0,1600000.0,2800000.0,4100000.0],"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j";
    constexpr const char* oil_data = "Havlena-Odeh oil in place: F = [580700.0, 1600000.0, 2800000.0, 4100000.0], Et "
                                     "= [0.0101, 0.0278, 0.0485, 0.0712], v_unit = bbl";
    const std::string peng = std::string("Flash with Peng-Robinson K-values: ") + flash_data;
    const std::string raoult = std::string("Flash with Raoult's-law K-values: ") + flash_data;
    const std::string second = std::string(step_data) + "second-order fit. tau?";
    const std::string excluded = std::string(oil_data) + ", first point excluded. N?";
    const Refused refused[] = {
        // Another capability's method, named by its proper name.
        {peng.c_str(), flash, "the question names 'Peng-Robinson'", flash_inputs},
        {raoult.c_str(), flash, "which this capability does not mention", flash_inputs},
        {"Closed-loop stability with a PD controller: num = [1.0], den = [1.0, 3.0, 3.0, 1.0], Kc = 10. stable?",
         stability, "the question names a PD controller", stability_inputs},
        // The capability's own model beside another one.
        {"Gas PFR volume, second order: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol*s), eps = 1, X = 0.8, "
         "liquid phase. V?",
         gas_pfr, "the question also says 'liquid'", gas_pfr_inputs},
        {"PFR conversion (first order): v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s, laminar flow. X?",
         "chemeng_pfr_conversion_first_order", "the question also says 'laminar'",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Cake filtration at constant rate then constant pressure: A = 1 m^2, dP = 1 bar, mu = 1 cP, alpha = 1e11 "
         "m/kg, c = 20 kg/m^3, Rm = 1e10 1/m, t = 10 min. V?",
         "chemeng_cake_filtration_volume", "the question also says 'constant rate'",
         R"j({"A":"1 m^2","dP":"1 bar","mu":"1 cP","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j"},
        {"Ziegler-Nichols from the reaction curve: K = 2, taus = [1, 1, 1] min, controller = PID. Kc?", zn,
         "the question says 'reaction curve'", zn_inputs},
        // A model order the capability's key names.
        {second.c_str(), step_fit, "the question says 'second order', which this capability is not", step_inputs},
        {excluded.c_str(), oil, "the question says 'excluded' of some of the data", oil_inputs},
        // A state named in words against a stated value.
        {"Underwood binary: alpha = 2.5, zF = 0.5, xD = 0.95, feed at its bubble point, q = 0.5. Rmin?",
         "chemeng_binary_minimum_reflux", "the question says 'saturated liquid', which q = 0.5 contradicts",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.5})j"},
        // A lift's size is the negative of the height its input measures.
        {"NPSHa: p_s = 101.3 kPa, p_v = 4.2 kPa, rho = 995 kg/m^3, suction lift z_s = 3 m, h_f = 0.8 m",
         "chemeng_npsh_available", "the question says 'suction lift' of z_s, which is negative for it",
         R"j({"p_s":"101.3 kPa","p_v":"4.2 kPa","rho":"995 kg/m^3","h_f":"0.8 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string wilson = std::string("Flash with Wilson K-values: ") + flash_data;
    const std::string first = std::string(step_data) + "first-order fit. tau?";
    const std::string all_points = std::string(oil_data) + ". N?";
    const Answered answered[] = {
        {wilson.c_str(), flash, "VF", flash_inputs},
        {"Closed-loop stability with a P controller: num = [1.0], den = [1.0, 3.0, 3.0, 1.0], Kc = 10. stable?",
         stability, "stable", stability_inputs},
        {"Gas PFR volume, second order: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol*s), eps = 1, X = 0.8. "
         "V?",
         gas_pfr, "V", gas_pfr_inputs},
        {"Ziegler-Nichols closed-loop tuning: K = 2, taus = [1, 1, 1] min, controller = PID. Kc?", zn, "Kc", zn_inputs},
        // A heading that names the controller assigns nothing to it.
        {"Ziegler-Nichols PID controller: K = 2, taus = [1, 1, 1] min. Kc?", zn, "Kc", zn_inputs},
        {first.c_str(), step_fit, "tau", step_inputs},
        {all_points.c_str(), oil, "N", oil_inputs},
        {"Underwood binary: alpha = 2.5, zF = 0.5, xD = 0.95, feed at its bubble point, q = 1. Rmin?",
         "chemeng_binary_minimum_reflux", "Rmin", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j"},
        {"NPSHa: p_s = 101.3 kPa, p_v = 4.2 kPa, rho = 995 kg/m^3, suction lift z_s = -3 m, h_f = 0.8 m",
         "chemeng_npsh_available", "NPSHa",
         R"j({"p_s":"101.3 kPa","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"-3 m","h_f":"0.8 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A count written after the capability's own word before the things a
// stated list holds one each of ("blending two feeds" beside two rows of W,
// "one row per feed stream") counts them; it names no method, though
// another capability's name starts with it ("Two-product separator"). The
// count joined to the word of that name, before things no list holds one
// each of, or against the rows stated, keeps its doubt.
TEST(SureReading, ACountOfTheStatedItemsNamesNoMethod) {
    constexpr const char* blending = "chemeng_blending_flows";
    constexpr const char* data = ": W = [[0.9, 0.1], [0.2, 0.8]], product p = [0.5, 0.5], P = 100 kg/s. What is the "
                                 "flow of the first feed?";
    constexpr const char* inputs = R"j({"W":[[0.9,0.1],[0.2,0.8]],"p":[0.5,0.5],"P":"100 kg/s"})j";
    const auto with = [&](const char* head) { return std::string(head) + data; };
    const std::string feeds = with("Blending two feeds");
    const std::string feed_streams = with("Blending two feed streams");
    const Answered answered[] = {
        {feeds.c_str(), blending, "F1", inputs},
        {feed_streams.c_str(), blending, "F1", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string named = with("Two-product blending of two feeds");
    const std::string products = with("Blending two products");
    const std::string three = with("Blending three feeds");
    const Refused refused[] = {
        {named.c_str(), blending, "the question names 'two'", inputs},
        {products.c_str(), blending, "the question names 'two'", inputs},
        {three.c_str(), blending, "the question says 'three feed', but W has 2 items",
         R"j({"p":[0.5,0.5],"P":"100 kg/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The count may follow the name's word as its verb ("Blend two feeds") or
// at the head of the question before a colon ("Blending: two feeds"); a
// remark in brackets after a list that says again what its meaning says
// ("(mass fractions)", "(mass fractions, one row per feed)") changes
// nothing. A count against the rows, another thing counted, or a remark in
// other words ("mole fractions", "one column per feed", "set points" where
// the errors are set point minus measurement) keeps its doubt.
TEST(SureReading, TheNamesVerbAndARemarkThatRestatesTheList) {
    constexpr const char* blending = "chemeng_blending_flows";
    constexpr const char* inputs = R"j({"W":[[0.9,0.1],[0.2,0.8]],"p":[0.5,0.5],"P":"100 kg/s"})j";
    const Answered answered[] = {
        {"Blending: two feeds with mass fractions W = [[0.9, 0.1], [0.2, 0.8]], product p = [0.5, 0.5] at P = 100 "
         "kg/s. What is the flow of the first feed?",
         blending, "F1", inputs},
        {"Blend two feeds, W = [[0.9, 0.1], [0.2, 0.8]] (mass fractions), to make P = 100 kg/s of product p = [0.5, "
         "0.5]: how much of each feed?",
         blending, "F", inputs},
        {"Blending: W = [[0.9, 0.1], [0.2, 0.8]] (mass fractions, one row per feed), product p = [0.5, 0.5] at P = "
         "100 kg/s. What are the flows of every feed stream?",
         blending, "F", inputs},
        {"Blend W = [[0.9, 0.1], [0.2, 0.8]] to p = [0.5, 0.5], P = 100 kg/s. F1?", blending, "F1", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Blending: three feeds with mass fractions W = [[0.9, 0.1], [0.2, 0.8]], product p = [0.5, 0.5] at P = 100 "
         "kg/s. What is the flow of the first feed?",
         blending, "'three"},
        {"Blend two products, W = [[0.9, 0.1], [0.2, 0.8]] (mass fractions), to make P = 100 kg/s of product p = "
         "[0.5, 0.5]: how much of each feed?",
         blending, "'two'"},
        {"Blending: W = [[0.9, 0.1], [0.2, 0.8]] (mole fractions), product p = [0.5, 0.5] at P = 100 kg/s. What is "
         "the flow of the first feed?",
         blending, "the words after W are not read"},
        {"Blending: W = [[0.9, 0.2], [0.1, 0.8]] (mass fractions, one column per feed), product p = [0.5, 0.5] at P "
         "= 100 kg/s. What is the flow of the first feed?",
         blending, "the question gives one column of W per 'feed'", R"j({"p":[0.5,0.5],"P":"100 kg/s"})j"},
        {"PID output: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, bias = 50, e = [1, 0.8, 0.5, 0.3] (set points). "
         "What is u_last?",
         "chemeng_pid_controller_output", "the words after e are not read"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A clause that holds no value, after the data or in an assumption, states a
// condition, a model or a basis: told in words the capability does not have,
// or naming a symbol in words its meaning does not have, it asks another
// problem. Clauses in the capability's own words, that restate what it
// assumes, or that take a side it has none of stay answered.
TEST(SureReading, ClausesWithoutAValueAreTheCapabilitys) {
    constexpr const char* darcy_data =
        "Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 "
        "psi, re = 1000 ft, rw = 0.3 ft, ";
    constexpr const char* darcy_field =
        R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j";
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* virial_inputs = R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* nrtl_inputs = R"j({"x":[0.3,0.7],"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})j";
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* horner_data =
        "Horner build-up: dt = [2, 4, 8, 16, 24], pws = [2960, 3015, 3069, 3122, 3150], "
        "t_unit = h, p_unit = psi, tp = 500 h, ";
    constexpr const char* horner_inputs =
        R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
        R"j("q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j";
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    constexpr const char* kirchhoff_rest =
        R"j("cp":[[27.27,0.004927,0,0],[27.01,0.003509,0,0],[24.62,0.03753,-7.1e-6,0]],)j"
        R"j("dH0":"-92.22 kJ/mol","T0":"298.15 K","T":"700 K"})j";
    constexpr const char* kirchhoff_data = "cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], [24.62, 0.03753, "
                                           "-7.1e-6, 0]], dH0 = -92.22 kJ/mol, T0 = 298.15 K, T = 700 K.";
    constexpr const char* sherwood = "chemeng_mass_transfer_coefficient";
    constexpr const char* sherwood_data = "Mass-transfer coefficient kc? geometry = sphere, u = 0.1 m/s, L = 1 mm, D = "
                                          "5e-9 m^2/s, rho = 1000 kg/m^3, mu = 1 cP, ";
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_second_order";
    constexpr const char* gas_pfr_inputs =
        R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":1.0,"X":0.8})j";
    constexpr const char* mccabe = "chemeng_mccabe_thiele_stages";
    constexpr const char* mccabe_inputs = R"j({"alpha":3.0,"zF":0.45,"xD":0.9,"q":1.0,"xB":0.1,"R":1.5})j";
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* pid_inputs =
        R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string partial = with(darcy_data, "assuming a partially penetrating well.");
    const std::string incompressible = with(darcy_data, "assuming incompressible flow.");
    const std::string stb = with(horner_data, "q = 300 STB/day, mu = 0.8 cP, h = 20 ft. Permeability k?");
    const std::string reservoir =
        with(horner_data, "q = 300 bbl/day, mu = 0.8 cP, h = 20 ft, q at reservoir conditions. Permeability k?");
    const std::string gauge =
        with(horner_data, "q = 300 bbl/day, mu = 0.8 cP, h = 20 ft, pws are gauge. Permeability k?");
    const std::string positive =
        with("Heat of reaction at another temperature: nu = [1, 3, -2] with reactants positive, ", kirchhoff_data);
    const std::string negative =
        with("Heat of reaction at another temperature: nu = [-1, -3, 2] with reactants negative, ", kirchhoff_data);
    const std::string radius = with(sherwood_data, "L is the sphere radius");
    const std::string diameter = with(sherwood_data, "L is the sphere diameter");
    const std::string gas_film = with(sherwood_data, "kG in mol/(m^2 s Pa)");
    const std::string sherwood_kept = R"j({"geometry":"sphere","u":"0.1 m/s",)j";
    const std::string radius_kept = sherwood_kept + R"j("D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 cP"})j";
    const std::string sherwood_inputs =
        sherwood_kept + R"j("L":"1 mm","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 cP"})j";
    const std::string without_nu = std::string("{") + kirchhoff_rest;
    const std::string with_nu = std::string(R"j({"nu":[-1,-3,2],)j") + kirchhoff_rest;
    const Refused refused[] = {
        // A model the capability does not compute, in its own clause.
        {partial.c_str(), darcy, "the question says 'assuming a partially penetrating well'", darcy_field},
        {"NRTL gamma1? x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]], for the vapour phase",
         nrtl, "the question says 'for the vapour phase'", nrtl_inputs},
        {"Lee-Kesler vapour pressure? T = 400 K, Tc = 568.7 K, Pc = 24.9 bar, omega = 0.399, of the mixture",
         "chemeng_lee_kesler_vapour_pressure", "the question says 'of the mixture'",
         R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
        {"Gas PFR volume, second order: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol*s), eps = 1, X = 0.8, "
         "with pressure drop. V?",
         gas_pfr, "the question says 'with pressure drop'", gas_pfr_inputs},
        // Of two feeds, which one zF and q describe is unsure: left out.
        {"McCabe-Thiele Rmin? alpha = 3, zF = 0.45, xD = 0.9, xB = 0.1, q = 1, R = 1.5, two feeds", mccabe,
         "the question says 'two feeds'", R"j({"alpha":3.0,"xD":0.9,"xB":0.1,"R":1.5})j"},
        {gas_film.c_str(), sherwood, "the question says 'kG in mol/(m^2 s Pa)'", sherwood_inputs.c_str()},
        {"PID controller output: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. "
         "Suppose the errors were negative: what is the output at the last sample?",
         pid, "the question says 'Suppose the errors were negative'", pid_inputs},
        // What the capability names only to leave out does not account for it.
        {"Havlena-Odeh oil in place: F = [580700, 1600000, 2800000, 4100000], Et = [0.0101, 0.0278, 0.0485, 0.0712], "
         "v_unit = bbl, combination drive with aquifer",
         "chemeng_havlena_odeh_oil_in_place", "the question says 'aquifer'",
         R"j({"F":[580700,1600000,2800000,4100000],"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j"},
        // A symbol named in words its meaning does not have: left out.
        {"UNIQUAC activity coefficients: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], "
         "[1.1, 1]], assuming x are volume fractions.",
         uniquac, "the question says 'volume' of x",
         R"j({"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1,0.9],[1.1,1]]})j"},
        {radius.c_str(), sherwood, "the question says 'radius' of L", radius_kept.c_str()},
        {"NPSHa? p_s = 101.3 kPa, p_v = 2.3 kPa, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m, p_s at the pump discharge",
         npsh, "the question says 'pump' of p_s",
         R"j({"p_v":"2.3 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {"AR @ w=1 rad/s for K=3, taus=[0.5, 2, 4] s, taus are lead time constants", "chemeng_lag_frequency_response",
         "the question says 'lead' of taus", R"j({"K":3.0,"t_unit":"s","w":"1 rad/s"})j"},
        {"Havlena-Odeh gas cap ratio m? F = [5e6, 9.3e6, 1.43e7, 1.95e7], Eo = [0.01, 0.018, 0.027, 0.036], Eg = "
         "[0.025, 0.05, 0.08, 0.11], v_unit = bbl, m as gas cap volume over total",
         "chemeng_havlena_odeh_gas_cap", "the question says 'total' of m"},
        // An assumption the question contradicts.
        {"Virial compressibility: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2, assuming a polar "
         "gas.",
         virial, "the question says 'polar', but this capability assumes 'non-polar or slightly polar gas'",
         virial_inputs},
        // Signs and heights written the other way round, a stock-tank rate
        // for a reservoir rate: the value is left out.
        {positive.c_str(), kirchhoff, "the question says 'positive' of the reactant in nu", without_nu.c_str()},
        {"NPSHa? p_s = 101.3 kPa, p_v = 2.3 kPa, rho = 998 kg/m^3, lift z_s = 2 m, h_f = 0.5 m", npsh,
         "the question says 'lift' of z_s, which is negative for it",
         R"j({"p_s":"101.3 kPa","p_v":"2.3 kPa","rho":"998 kg/m^3","h_f":"0.5 m"})j"},
        {"NPSHa? p_s = 101.3 kPa, p_v = 2.3 kPa, rho = 998 kg/m^3, pump above tank z_s = 2 m, h_f = 0.5 m", npsh,
         "the question says 'pump above tank' of z_s",
         R"j({"p_s":"101.3 kPa","p_v":"2.3 kPa","rho":"998 kg/m^3","h_f":"0.5 m"})j"},
        {stb.c_str(), horner, "the question says 'stb' of q",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
         R"j("mu":"0.8 cP","h":"20 ft"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {incompressible.c_str(), darcy, "q", darcy_field},
        {"NRTL gamma1? x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]], for the liquid phase",
         nrtl, "gamma1", nrtl_inputs},
        {"Lee-Kesler vapour pressure? T = 400 K, Tc = 568.7 K, Pc = 24.9 bar, omega = 0.399, for a pure substance",
         "chemeng_lee_kesler_vapour_pressure", "Psat",
         R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
        {"Gas PFR volume, second order: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol*s), eps = 1, X = 0.8, "
         "assuming ideal gas. V?",
         gas_pfr, "V", gas_pfr_inputs},
        {"McCabe-Thiele Rmin? alpha = 3, zF = 0.45, xD = 0.9, xB = 0.1, q = 1, R = 1.5, one feed", mccabe, "Rmin",
         mccabe_inputs},
        {diameter.c_str(), sherwood, "kc", sherwood_inputs.c_str()},
        // The capability's own assumption, told again.
        {"Assuming the loop was at rest before the first sample, what is the controller output at the last sample? "
         "Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, errors e = [1, 0.8, 0.5, 0.3], bias = 50.",
         pid, "u_last", pid_inputs},
        {"UNIQUAC activity coefficients: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], "
         "[1.1, 1]], assuming x are mole fractions.",
         uniquac, "gamma", R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1,0.9],[1.1,1]]})j"},
        {"Virial compressibility: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2, assuming a "
         "slightly polar gas.",
         virial, "Z", virial_inputs},
        {negative.c_str(), kirchhoff, "dH", with_nu.c_str()},
        {"NPSHa? p_s = 101.3 kPa, p_v = 2.3 kPa, rho = 998 kg/m^3, tank above pump z_s = 2 m, h_f = 0.5 m", npsh,
         "NPSHa", R"j({"p_s":"101.3 kPa","p_v":"2.3 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {reservoir.c_str(), horner, "k", horner_inputs},
        // Pressures whose meaning says neither gauge nor absolute.
        {gauge.c_str(), horner, "k", horner_inputs},
        // How to show the answer is no condition.
        {"Adiabatic flame temperature T_ad: fuel = CO, excess_air = 0.3, T_in = 350 K, and report it in degC too.",
         "chemeng_adiabatic_flame_temperature", "T_ad", R"j({"fuel":"CO","excess_air":0.3,"T_in":"350 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A second quantity asked beside the first must be a result too: the answer
// would leave it out without a word.
TEST(SureReading, ASecondAskedQuantityIsAResult) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    const Refused refused[] = {
        {"Two-product separator balance: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. D and the condenser duty?",
         separator, "the question also asks for 'condenser duty', which this capability does not give",
         separator_inputs},
        {"Batch heating temperature: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. "
         "What is T, and the steam outlet temperature at that time?",
         heating, "the question also asks for 'steam outlet temperature'", heating_inputs},
        // Joined by "and" after the last value, with no "?" to end it.
        {"Fenske minimum stages: alpha = 2.5, xD = 0.95, xB = 0.05, and the minimum reflux", fenske,
         "the question also asks for 'minimum reflux', which this capability does not give", fenske_inputs},
        {"Two-product separator balance: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05, and the condenser duty.",
         separator, "the question also asks for 'condenser duty'", separator_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Two-product separator balance: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. D and the distillate "
         "recovery?",
         separator, "D", separator_inputs},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. XN and the "
         "recovery?",
         "chemeng_countercurrent_extraction", "XN",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        {"Binary separator, F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05: what are the distillate flow D and the "
         "light-component recovery in it?",
         separator, "D", separator_inputs},
        {"What are the mole fractions and mean molar mass for w = [0.2, 0.3, 0.5] and MW = [16, 30, 44]?",
         "chemeng_mass_to_mole_fractions", "z", R"j({"w":[0.2,0.3,0.5],"MW":[16,30,44]})j"},
        // The last value joined by "and", or a result the capability gives.
        {"Fenske minimum stages: alpha = 2.5, xD = 0.95 and xB = 0.05", fenske, "Nmin", fenske_inputs},
        {"Fenske minimum stages: alpha = 2.5, xD = 0.95, xB = 0.05, and the number of trays", fenske, "Nmin",
         fenske_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Integral time and the derivative time?" of a PI controller: a second
// asked result is one the capability gives for the choice read, or the
// answer leaves it out without a word.
TEST(SureReading, ASecondAskedResultIsGivenForTheChoiceRead) {
    constexpr const char* tuning = "chemeng_ziegler_nichols_tuning";
    constexpr const char* lags = "Lags of 2, 4 and 8 s, process gain 0.5, Ziegler-Nichols ";
    const auto with = [&](const char* tail) { return std::string(lags) + tail; };
    const auto form = [](const char* controller) {
        return std::string(R"j({"K":0.5,"taus":[2.0,4.0,8.0],"t_unit":"s","controller":")j") + controller + "\"}";
    };
    const std::string pi_form = form("PI");
    const std::string pid_form = form("PID");
    const std::string pi_minutes = with("PI. Integral time in minutes and the derivative time?");
    const std::string pi_plain = with("PI. Integral time and the derivative time?");
    const std::string pi_dead = with("PI. Integral time in minutes and the dead time?");
    const Refused refused[] = {
        {pi_minutes.c_str(), tuning,
         "the question also asks for 'derivative time', which is not given for controller PI", pi_form.c_str()},
        {pi_plain.c_str(), tuning, "the question also asks for 'derivative time', which is not given for controller PI",
         pi_form.c_str()},
        // After the unit of the first, a second ask no result is.
        {pi_dead.c_str(), tuning, "the question also asks for 'dead time', which this capability does not give",
         pi_form.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string pid_minutes = with("PID. Integral time in minutes and the derivative time?");
    const std::string pi_gain = with("PI. Integral time in minutes and the controller gain?");
    const Answered answered[] = {
        {pid_minutes.c_str(), tuning, "tauI", pid_form.c_str()},
        {pi_gain.c_str(), tuning, "tauI", pi_form.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The answer gives a result in its own unit: a unit asked of another kind
// asks for another quantity, and a unit of the same kind is the same result.
TEST(SureReading, TheUnitAResultIsAskedInIsOfItsKind) {
    constexpr const char* pitzer = "chemeng_pitzer_heat_of_vaporization";
    constexpr const char* pitzer_inputs = R"j({"T":"450 K","Tc":"591.8 K","omega":0.263})j";
    constexpr const char* tank_words = "Filling well-mixed tank: V0 = 1 m3, q_in = 2 L/s, q_out = 1 L/s, C_in = 1 "
                                       "mol/L, C0 = 0 mol/m3, t = 1000 s. ";
    constexpr const char* tank_form =
        R"j({"V0":"1 m^3","q_in":"2 L/s","q_out":"1 L/s","C_in":"1 mol/L","C0":"0 mol/m^3","t":"1000 s"})j";
    constexpr const char* darcy_words = "Radial Darcy flow of oil to a well: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = "
                                        "3000 psi at the drainage radius re = 1000 ft, pw = 2500 psi, rw = 0.3 ft. ";
    constexpr const char* darcy_field =
        R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string tank_percent = with(tank_words, "What is the concentration in %?");
    const std::string tank_molar = with(tank_words, "What is the concentration in mol/L?");
    const std::string darcy_stb = with(darcy_words, "What is the productivity index in STB/d/psi?");
    const std::string darcy_plain = with(darcy_words, "What is the productivity index?");
    const Refused refused[] = {
        {"Pitzer heat of vaporization: T = 450 K, Tc = 591.8 K, omega = 0.263. Hvap in K?", pitzer,
         "the question asks for Hvap in K, which is no unit of it", pitzer_inputs},
        {"PI loop margins: Kc = 0.8, tauI = 120 s, K = 1.5, taus = [10, 20, 40] s. Gain margin in dB?",
         "chemeng_pi_loop_margins", "the question asks for the result in 'dB', which is not read",
         R"j({"Kc":0.8,"tauI":"120 s","K":1.5,"taus":[10,20,40],"t_unit":"s"})j"},
        // A share asked of a concentration.
        {tank_percent.c_str(), "chemeng_variable_volume_tank", "the question asks for C in %, which is no unit of it",
         tank_form},
        // A stock-tank volume is not the reservoir volume the index is of.
        {darcy_stb.c_str(), darcy, "the question says 'stb', but the result PI", darcy_field},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Pitzer heat of vaporization: T = 450 K, Tc = 591.8 K, omega = 0.263. Hvap in kJ/mol?", pitzer, "Hvap",
         pitzer_inputs},
        {tank_molar.c_str(), "chemeng_variable_volume_tank", "C", tank_form},
        {"First-order CSTR: reactor volume V = 2000 L, feed v0 = 40 L/min, k = 0.1 1/min. What is the conversion of A "
         "in %?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"40 L/min","V":"2000 L","k":"0.1 1/min"})j"},
        {darcy_plain.c_str(), darcy, "PI", darcy_field},
        {"Batch reactor time first order: k = 0.001 1/s, X = 0.9. t in minutes?", "chemeng_batch_time_first_order", "t",
         R"j({"k":"0.001 1/s","X":0.9})j"},
        // The unit after a second asked result is that result's.
        {"CSTR volume first order: v0 = 0.01 m^3/s, k = 0.001 1/s, X = 0.9. V and tau in minutes?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        // "mol per mol of fuel" says more than a unit.
        {"Methane, fuel = CH4, burns with excess_air = 0.2. Find the CO2 in the flue gas, n_CO2, in mol per mol of "
         "fuel.",
         "chemeng_combustion_flue_gas", "n_CO2", R"j({"fuel":"CH4","excess_air":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "in kg of cake": a unit said of a thing is the unit the result is asked
// in all the same, and one of another kind asks for another quantity. A
// unit of the result's kind said of its own matter is the result.
TEST(SureReading, AUnitSaidOfAThingIsTheUnitTheResultIsAskedIn) {
    constexpr const char* filtration = "chemeng_cake_filtration_volume";
    constexpr const char* filtration_words = "Constant-pressure filtration: A = 2 m², ΔP = 150 kPa, filtrate 1 cP, alpha "
                                             "= 1.5e11 m/kg, c = 15 kg/m³, Rm = 8e9 1/m. Filtrate after 30 min, ";
    constexpr const char* filtration_form = R"j({"A":"2 m²","dP":"150 kPa","mu":"1 cP","alpha":"1.5e11 m/kg",)j"
                                            R"j("c":"15 kg/m³","Rm":"8e9 1/m","t":"30 min"})j";
    constexpr const char* batch = "chemeng_batch_time_first_order";
    constexpr const char* batch_form = R"j({"k":"0.001 1/s","X":0.9})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string cake = with(filtration_words, "in kg of cake?");
    const Refused refused[] = {
        {cake.c_str(), filtration, "the question asks for V in kg of cake, which is no unit of it", filtration_form},
        {"Batch reactor time first order: k = 0.001 1/s, X = 0.9. t in kg of product?", batch,
         "the question asks for t in kg of product, which is no unit of it", batch_form},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string litres = with(filtration_words, "in litres of filtrate?");
    const std::string plain_litres = with(filtration_words, "in litres?");
    const Answered answered[] = {
        {litres.c_str(), filtration, "V", filtration_form},
        {plain_litres.c_str(), filtration, "V", filtration_form},
        {"Batch reactor time first order: k = 0.001 1/s, X = 0.9. t in hours?", batch, "t", batch_form},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The unit the answer is wanted in may be said outside the asking clause:
// a sentence of its own ("Answer in mm.", "Units: mol/L.", "cP please."), a
// bracket after the asked words or after the question, an arrow after the
// asked symbol. A unit of another kind there asks for another quantity as
// "in X?" does; one of the result's own kind, or none the reader knows, is
// the same result.
TEST(SureReading, TheUnitOfTheAnswerSaidApartFromTheAskIsOfItsKind) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* ergun_words =
        "Ergun: dp = 3 mm, eps = 0.4, vs = 0.2 m/s, rho = 850 kg/m3, mu = 5 cP, L = 2 m. ";
    constexpr const char* ergun_form =
        R"j({"dp":"3 mm","eps":0.4,"vs":"0.2 m/s","rho":"850 kg/m^3","mu":"5 cP","L":"2 m"})j";
    constexpr const char* heating_words =
        "Batch of 1000 kg liquid, cp = 4.18 kJ/(kg K), T0 = 20 °C, T_s = 120 °C, UA = 2000 W/K, t = 60 min. ";
    constexpr const char* heating_form =
        R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"60 min"})j";
    constexpr const char* series_words =
        "Series reactions A -> B -> C: k1 = 0.12 1/min, k2 = 0.06 1/min, CA0 = 2 mol/L. Time of the maximum of B, ";
    constexpr const char* series_form = R"j({"k1":"0.12 1/min","k2":"0.06 1/min","CA0":"2 mol/L"})j";
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* sensible_words = "Sensible heat: n = 10 kmol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. ";
    constexpr const char* sensible_form = R"j({"n":"10 kmol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j";
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* virial_words =
        "Virial: T = 510 K, P = 25 atm, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Second virial coefficient ";
    constexpr const char* virial_form = R"j({"T":"510 K","P":"25 atm","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string ergun_mm = with(ergun_words, "Pressure drop dP? Answer in mm.");
    const std::string ergun_gradient = with(ergun_words, "Pressure drop dP? (in Pa/m)");
    const std::string ergun_viscosity = with(ergun_words, "Pressure drop dP? cP please.");
    const std::string ergun_velocity = with(ergun_words, "Pressure drop; units m/s.");
    const std::string ergun_length = with(ergun_words, "Pressure drop dP (m)?");
    const std::string heating_time = with(heating_words, "Find T. Answer in seconds.");
    const std::string series_concentration = with(series_words, "t_max? Units: mol/L.");
    const std::string sensible_power = with(sensible_words, "Q -> W");
    const std::string virial_volume = with(virial_words, "(cm3)?");
    const Refused refused[] = {
        {ergun_mm.c_str(), ergun, "the question asks for dP in mm, which is no unit of it", ergun_form},
        {ergun_gradient.c_str(), ergun, "the question asks for dP in Pa/m, which is no unit of it", ergun_form},
        {ergun_viscosity.c_str(), ergun, "the question asks for dP in cP, which is no unit of it", ergun_form},
        {ergun_velocity.c_str(), ergun, "the question asks for dP in m/s, which is no unit of it", ergun_form},
        {ergun_length.c_str(), ergun, "the question asks for dP in m, which is no unit of it", ergun_form},
        {heating_time.c_str(), heating, "the question asks for T in s, which is no unit of it", heating_form},
        {series_concentration.c_str(), series, "the question asks for t_max in mol/L, which is no unit of it",
         series_form},
        {sensible_power.c_str(), sensible, "the question asks for Q in W, which is no unit of it", sensible_form},
        // A volume, where the coefficient is a volume per mole.
        {virial_volume.c_str(), virial, "the question asks for B in cm^3, which is no unit of it", virial_form},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string ergun_kpa = with(ergun_words, "Pressure drop dP? Answer in kPa.");
    const std::string ergun_bar = with(ergun_words, "Pressure drop dP? (in bar)");
    const std::string ergun_pa = with(ergun_words, "Pressure drop dP? Units: Pa.");
    const std::string ergun_psi = with(ergun_words, "Pressure drop dP (psi)?");
    // No unit the reader knows: the result stands as it is.
    const std::string ergun_si = with(ergun_words, "Pressure drop dP? Answer in SI units.");
    const std::string heating_celsius = with(heating_words, "Find T. Result in °C please.");
    const std::string series_minutes = with(series_words, "t_max? (in min)");
    const std::string sensible_kj = with(sensible_words, "Q -> kJ");
    const Answered answered[] = {
        {ergun_kpa.c_str(), ergun, "dP", ergun_form},
        {ergun_bar.c_str(), ergun, "dP", ergun_form},
        {ergun_pa.c_str(), ergun, "dP", ergun_form},
        {ergun_psi.c_str(), ergun, "dP", ergun_form},
        {ergun_si.c_str(), ergun, "dP", ergun_form},
        {heating_celsius.c_str(), heating, "T", heating_form},
        {series_minutes.c_str(), series, "t_max", series_form},
        {sensible_kj.c_str(), sensible, "Q", sensible_form},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A prefix nobody writes for the quantity, whose case swapped is the
// everyday one, is surely mistyped where it puts the value far outside any
// process: which was meant is unsure, so the value leaves the form. The
// everyday prefixes, and "mPa s" of a viscosity, are read.
TEST(SureReading, AMistypedPrefixLeavesTheValueOut) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* ergun_head = "Ergun: eps = 0.4, vs = 0.2 m/s, rho = 850 kg/m3, mu = 5 mPa s, L = 2 m, ";
    constexpr const char* virial_kept = R"j({"T":"510 K","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string megametres = with(ergun_head, "dp = 3 Mm. Pressure drop?");
    const std::string millimetres = with(ergun_head, "dp = 3 mm. Pressure drop?");
    const Refused refused[] = {
        {megametres.c_str(), ergun, "the question writes dp = 3 Mm, which is 3 megametres; check the unit",
         R"j({"eps":0.4,"vs":"0.2 m/s","rho":"850 kg/m^3","mu":"5 mPa*s","L":"2 m"})j"},
        {"Virial: T = 510 K, P = 2.5 mPa, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z?", virial,
         "the question writes P = 2.5 mPa, which is 2.5 millipascals; check the unit", virial_kept},
        {"Virial: T = 510 K, P = 25 Mbar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z?", virial,
         "which is 25 megabars", virial_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {millimetres.c_str(), ergun, "dP",
         R"j({"dp":"3 mm","eps":0.4,"vs":"0.2 m/s","rho":"850 kg/m^3","mu":"5 mPa*s","L":"2 m"})j"},
        {"Virial: T = 510 K, P = 2.5 MPa, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z?", virial, "Z",
         R"j({"T":"510 K","P":"2.5 MPa","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {"Virial: T = 510 K, P = 25 mbar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z?", virial, "Z",
         R"j({"T":"510 K","P":"25 mbar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "n = 5 mol of gas", "10 lbmol of N2": a gas named right after the amount
// of a capability of one substance says what the amount is of and is no
// foreign word. A second substance named (of the amount, of the
// coefficients), a liquid beside it, or an amount that is no amount of
// substance keeps the word a doubt.
TEST(SureReading, TheGasOfTheStatedAmountIsNoForeignWord) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"How much heat is needed to warm n = 5 mol of gas from T1 = 300 K to T2 = 600 K with a = 28.1 and b = "
         "0.0035?",
         sensible, "Q", R"j({"n":"5 mol","a":28.1,"b":0.0035,"T1":"300 K","T2":"600 K"})j"},
        {"Sensible heat: n = 10 lbmol of N2 from 80 °F to 500 °F with a = 29 and b = 0.002. Heat Q?", sensible, "Q",
         R"j({"n":"10 lbmol","a":29.0,"b":0.002,"T1":"80 °F","T2":"500 °F"})j"},
        {"Sensible heat to warm 10 mol of methane from 300 K to 500 K with a = 19.9 and b = 0.05. Heat Q?", sensible,
         "Q", R"j({"n":"10 mol","a":19.9,"b":0.05,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Sensible heat to warm 10 mol of N2 and 5 mol of O2 from 300 K to 500 K with a = 29 and b = 0.002. Heat Q?",
         sensible, "the question asks about 'n2'"},
        {"Sensible heat to warm 10 mol of N2 from 300 K to 500 K with a = 29 and b = 0.002 for CO2. Heat Q?",
         sensible, "the question asks about 'n2'"},
        {"Sensible heat to warm n = 10 mol of N2 steam from 300 K to 500 K with a = 29 and b = 0.002. Heat Q?",
         sensible, "the question asks about 'n2'"},
        {"Sensible heat to warm 10 kg of N2 from 300 K to 500 K with a = 29 and b = 0.002. Heat Q?", sensible,
         "the question asks about 'n2'"},
        {"Sensible heat to warm 10 mol of gas from 300 K to 500 K with a = 29 and b = 0.002 for the liquid. Heat Q?",
         sensible, "the question gives values of gas and of liquid"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A substance that opens a value's label ("water viscosity mu = 0.5 cP")
// says whose value it is; in a capability of one fluid, a value of another
// substance than the one that flows is not the input, and leaves the form.
TEST(SureReading, AValueLabelledWithAnotherSubstanceIsNotTheFluids) {
    constexpr const char* head = "Steady radial Darcy flow of ";
    constexpr const char* tail =
        ", pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = 0.3 ft. What is the oil flow rate?";
    constexpr const char* kept =
        R"j({"k":"100 md","h":"30 ft","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j";
    const auto with = [&](const char* middle) { return std::string(head) + middle + tail; };
    const std::string water_viscosity = with("oil to a well: k = 100 md, h = 30 ft, water viscosity mu = 0.5 cP");
    const std::string oil_in_water = with("water to a well: k = 100 md, h = 30 ft, oil viscosity 1.5 cP");
    const std::string oil_viscosity = with("oil to a well: k = 100 md, h = 30 ft, oil viscosity mu = 1.5 cP");
    const Refused refused[] = {
        {water_viscosity.c_str(), darcy, "the question gives values of oil and of water", kept},
        {oil_in_water.c_str(), darcy, "the question gives values of water and of oil", kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({oil_viscosity.c_str(), darcy, "q",
                     R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft",)j"
                     R"j("rw":"0.3 ft"})j"});
}

// A clause of its own that holds no value but names an input, by its symbol
// or by its head noun, says what that value is; the value is left out of
// the form when the clause makes it another quantity.
TEST(SureReading, ASentenceOfItsOwnSaysWhatAValueIs) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_data =
        "Fenske minimum stages for alpha = 2.5, xD = 0.95 and xB = 0.05. What is the minimum number of stages?";
    constexpr const char* purge_data = "Reactor with recycle and purge: fresh feed F0 = 100 mol/s with zA = 0.98, ";
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_second_order";
    constexpr const char* gas_pfr_data = "Gas-phase PFR, second order, A -> 2B from pure A: FA0 = 10 mol/s, CA0 = 40 "
                                         "mol/m3, k = 0.001 m3/(mol s), eps = 1, X = 0.8. ";
    constexpr const char* gas_pfr_kept = R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":1.0})j";
    constexpr const char* molar_mass = "chemeng_mass_to_mole_fractions";
    constexpr const char* molar_mass_data =
        "Mean molar mass of a mixture with w = [0.5, 0.5] and MW = [32.042, 18.015] g/mol. ";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string said_mass = with("All fractions below are mass fractions. ", fenske_data);
    const std::string za_inert =
        with(purge_data,
             "single-pass conversion X = 0.25, purge fraction f = 0.1. zA is the inert fraction. What is "
             "the recycle flow?");
    const std::string x_overall =
        with(purge_data,
             "conversion X = 0.25, purge fraction f = 0.1. The conversion given is the overall one. What "
             "is the recycle flow?");
    const std::string x_of_b = with(gas_pfr_data, "X is the conversion of B. What is the reactor volume?");
    const std::string w_said_mole = with(molar_mass_data, "These are mole fractions. What is the mean molar mass?");
    const std::string said_mole = with("All fractions below are mole fractions. ", fenske_data);
    const std::string x_single_pass =
        with(purge_data,
             "conversion X = 0.25, purge fraction f = 0.1. The conversion given is the single-pass one. "
             "What is the recycle flow?");
    const std::string x_of_a = with(gas_pfr_data, "X is the conversion of A. What is the reactor volume?");
    const std::string w_said_mass = with(molar_mass_data, "These are mass fractions. What is the mean molar mass?");
    const Refused refused[] = {
        {said_mass.c_str(), fenske, "the question says 'mass' of xD", R"j({"alpha":2.5})j"},
        {za_inert.c_str(), purge, "the question says 'inert' of zA", R"j({"F0":"100 mol/s","X":0.25,"f":0.1})j"},
        {x_overall.c_str(), purge, "the question says 'overall' of X", R"j({"F0":"100 mol/s","zA":0.98,"f":0.1})j"},
        {x_of_b.c_str(), gas_pfr, "the question says 'B' of X", gas_pfr_kept},
        {w_said_mole.c_str(), molar_mass, "the question says 'mole' of w", R"j({"MW":[32.042,18.015]})j"},
        // A clause after the data, in the same sentence.
        {"Binary separator with F = 100 mol/s, zF = 0.4, xD = 0.95 and xB = 0.05, mole fractions of the heavy "
         "component. What is D?",
         separator, "the question says 'heavy' of zF", R"j({"F":"100 mol/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {said_mole.c_str(), fenske, "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {x_single_pass.c_str(), purge, "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
        {x_of_a.c_str(), gas_pfr, "V",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":1.0,"X":0.8})j"},
        {w_said_mass.c_str(), molar_mass, "MW_mean", R"j({"w":[0.5,0.5],"MW":[32.042,18.015]})j"},
        {"Binary separator with F = 100 mol/s, zF = 0.4, xD = 0.95 and xB = 0.05, mole fractions of the light "
         "component. What is D?",
         separator, "D", separator_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A result is answered only as what it is: a count of some poles is not a
// count of all, the absorbed share not the desorbed one, a frequency not the
// gain at it, the loop with its integral action not the loop without, the
// result at T not the one at T0, the volume after the stated time not the
// one in its first minute.
TEST(SureReading, TheAskedResultIsOneTheCapabilityGives) {
    constexpr const char* poles = "chemeng_closed_loop_stability";
    constexpr const char* poles_data = "Closed-loop stability with num = [1], den = [1, 3, 3, 1] and Kc = 5. ";
    constexpr const char* poles_form = R"j({"num":[1],"den":[1,3,3,1],"Kc":5.0})j";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* kremser_data = "Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. ";
    constexpr const char* kremser_form = R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j";
    constexpr const char* margins = "chemeng_pi_loop_margins";
    constexpr const char* margins_data = "PI loop margins: Kc = 1, tauI = 5 min, K = 2, taus = [1, 1, 1] min. ";
    constexpr const char* margins_form = R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1,1,1],"t_unit":"min"})j";
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    constexpr const char* kirchhoff_data =
        "Heat of reaction at temperature: nu = [-1, -3, 2], cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], "
        "[24.62, 0.03753, -7.1e-6, 0]], dH0 = -92.22 kJ/mol, T0 = 298.15 K, T = 700 K. ";
    constexpr const char* kirchhoff_form =
        R"j({"nu":[-1,-3,2],"cp":[[27.27,0.004927,0,0],[27.01,0.003509,0,0],[24.62,0.03753,-7.1e-6,0]],)j"
        R"j("dH0":"-92.22 kJ/mol","T0":"298.15 K","T":"700 K"})j";
    constexpr const char* filtration = "chemeng_cake_filtration_volume";
    constexpr const char* filtration_data = "Constant-pressure cake filtration with A = 1 m2, dP = 100 kPa, mu = 1 cP, "
                                            "alpha = 1e11 m/kg, c = 20 kg/m3, Rm = 1e10 1/m and t = 10 min. ";
    constexpr const char* filtration_form = R"j({"A":"1 m^2","dP":"100 kPa","mu":"1 cP","alpha":"1e11 m/kg",)j"
                                            R"j("c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string all_poles = with(poles_data, "How many closed-loop poles are there?");
    const std::string axis_poles = with(poles_data, "How many poles on the imaginary axis?");
    const std::string complex_poles = with(poles_data, "How many closed-loop poles are complex?");
    const std::string desorbed = with(kremser_data, "What fraction of the solute is desorbed?");
    const std::string gain_at = with(margins_data, "What is the gain at the gain-crossover frequency?");
    const std::string without_integral =
        with(margins_data, "What is the gain margin with the integral action removed?");
    const std::string at_t0 = with(kirchhoff_data, "What is dH at T0?");
    const std::string first_minute = with(filtration_data, "What filtrate volume is collected in the first minute?");
    const std::string rhp_poles = with(poles_data, "How many closed-loop poles are in the right half-plane?");
    const std::string absorbed = with(kremser_data, "What fraction of the solute is absorbed?");
    const std::string crossover = with(margins_data, "What is the gain-crossover frequency?");
    const std::string margin = with(margins_data, "What is the gain margin?");
    const std::string at_t = with(kirchhoff_data, "What is dH at T?");
    const std::string collected = with(filtration_data, "What filtrate volume is collected?");
    const Refused refused[] = {
        {all_poles.c_str(), poles, "the question does not say which are counted", poles_form},
        {axis_poles.c_str(), poles, "the question does not say which are counted", poles_form},
        {complex_poles.c_str(), poles, "the question does not say which are counted", poles_form},
        {desorbed.c_str(), kremser, "the question says 'desorbed'", kremser_form},
        {gain_at.c_str(), margins, "the question asks for the 'gain' at the frequency", margins_form},
        {without_integral.c_str(), margins, "the question asks for the result with a part removed", margins_form},
        {at_t0.c_str(), kirchhoff, "the question asks for the result 'at T0'", kirchhoff_form},
        {first_minute.c_str(), filtration, "the question asks for the first minute only", filtration_form},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {rhp_poles.c_str(), poles, "n_rhp", poles_form},
        {absorbed.c_str(), kremser, "recovery", kremser_form},
        {crossover.c_str(), margins, "w_gc", margins_form},
        {margin.c_str(), margins, "GM", margins_form},
        {at_t.c_str(), kirchhoff, "dH", kirchhoff_form},
        // The result's meaning names the input's ("at the normal boiling point").
        {"Riedel: normal boiling point Tb = 337.7 K, Tc = 512.6 K, Pc = 80.97 bar. Heat of vaporisation at Tb?",
         "chemeng_riedel_heat_of_vaporization", "Hvap_b", R"j({"Tb":"337.7 K","Tc":"512.6 K","Pc":"80.97 bar"})j"},
        {collected.c_str(), filtration, "V", filtration_form},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// An everyday word for a quantity is met only by the result that is that
// quantity: the bare "reflux ratio" or "number of trays" is the one a
// column runs at, not the minimum that a method or total reflux bounds it
// by; "production" may be a rate as well as a cumulative volume, "vapour"
// the fraction as well as the composition; the pressure drop across a
// distributor or screen, or the temperature the steam leaves at, is not the
// bed's or the batch's; and a second ask about the steam a batch takes is
// no result, although the steam is a word of the capability's own.
TEST(SureReading, AnEverydayWordMeetsOnlyTheQuantityItNames) {
    constexpr const char* binary = "chemeng_binary_minimum_reflux";
    constexpr const char* binary_data = "alpha 2.5, zF 0.5, xD 0.95, q 1. ";
    constexpr const char* binary_form = R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j";
    constexpr const char* underwood = "chemeng_multicomponent_underwood";
    constexpr const char* underwood_data =
        "alpha = [2.5, 1.0, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0.0], q = 1, lk 1, hk 2. ";
    constexpr const char* underwood_form =
        R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"q":1.0,"lk":1,"hk":2})j";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_data = "alpha 2.5, xD 0.95, xB 0.05. ";
    constexpr const char* fenske_form = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    constexpr const char* decline = "chemeng_exponential_decline";
    constexpr const char* decline_data = "qi 1000 bbl/day, Di 0.3 1/yr, t 2 yr. Exponential decline: ";
    constexpr const char* decline_form = R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j";
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    constexpr const char* flash_data = "z [0.5, 0.3, 0.2], K [1.685, 0.742, 0.532]. Rachford-Rice flash: ";
    constexpr const char* flash_form = R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* bed_data = "dp 0.8 mm, eps 0.4, vs 0.05 m/s, rho 1000 kg/m3, mu 1 mPa s, L 1 m. ";
    constexpr const char* bed_form =
        R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 mPa*s","L":"1 m"})j";
    constexpr const char* heating_data =
        "Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. ";
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    constexpr const char* steam_data = "1000 kg of water, cp 4180 J/(kg K), starts at 20 degC in a tank with a steam "
                                       "coil (steam 120 degC, UA 2000 W/K). ";
    constexpr const char* steam_time_form =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    constexpr const char* minimum = "the result is the 'minimum' one, which the question does not say";
    const std::string run_at = with(binary_data, "What reflux ratio should the column run at?");
    const std::string which_reflux = with(underwood_data, "Which reflux ratio?");
    const std::string trays = with(fenske_data, "Number of trays?");
    const std::string production = with(decline_data, "what is the production?");
    const std::string vapour = with(flash_data, "vapour?");
    const std::string screen = with(bed_data, "Ergun: pressure drop across the inlet screen?");
    const std::string plate = with(bed_data, "Carman: pressure drop across the distributor plate?");
    const std::string guard = with(bed_data, "Ergun: what is the pressure drop across the guard bed?");
    const std::string steam_out = with(heating_data, "What temperature does the steam come out at?");
    const std::string condensate_out = with(heating_data, "What temperature does the condensate exit at?");
    const std::string steam_used = with(steam_data, "What time is needed to reach 80 degC, and how much steam is used?");
    const std::string steam_usage = with(heating_data, "Temperature, and what's the steam usage?");
    const Refused refused[] = {
        {run_at.c_str(), binary, minimum, binary_form},
        {which_reflux.c_str(), underwood, minimum, underwood_form},
        {trays.c_str(), fenske, minimum, fenske_form},
        {production.c_str(), decline, "the result is the 'cumulative' one, which the question does not say",
         decline_form},
        {vapour.c_str(), flash, "the asked 'vapour' may be VF (vapour fraction V/F) or y (vapour mole fractions)",
         flash_form},
        {screen.c_str(), ergun, "the question asks for the pressure drop across the inlet screen, and the result dP",
         bed_form},
        {plate.c_str(), carman, "the question asks for the pressure drop across the distributor plate", bed_form},
        {guard.c_str(), ergun, "the question asks for the pressure drop across the guard bed", bed_form},
        {steam_out.c_str(), heating, "the question asks for the temperature of the steam, and the result T",
         heating_inputs},
        {condensate_out.c_str(), heating, "the question asks for the temperature of the condensate", heating_inputs},
        {steam_used.c_str(), heating_time, "the question also asks for 'how much steam is used'", steam_time_form},
        {steam_usage.c_str(), heating, "the question also asks for 'steam usage'", heating_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string minimum_reflux = with(binary_data, "Minimum reflux ratio?");
    const std::string named_method = with(binary_data, "Underwood: reflux ratio?");
    const std::string underwood_minimum = with(underwood_data, "Minimum reflux ratio?");
    const std::string fenske_trays = with(fenske_data, "Fenske: number of trays?");
    const std::string total_reflux = with(fenske_data, "How many stages at total reflux?");
    const std::string cumulative = with(decline_data, "what is the cumulative production?");
    const std::string rate = with(decline_data, "what is the production rate?");
    const std::string fraction = with(flash_data, "vapour fraction?");
    const std::string across_bed = with(bed_data, "Carman: pressure drop across the bed?");
    const std::string catalyst = with(bed_data, "Ergun: pressure drop across the catalyst bed?");
    const std::string temperature = with(heating_data, "Temperature?");
    const Answered answered[] = {
        {minimum_reflux.c_str(), binary, "Rmin", binary_form},
        {named_method.c_str(), binary, "Rmin", binary_form},
        {underwood_minimum.c_str(), underwood, "Rmin", underwood_form},
        {fenske_trays.c_str(), fenske, "Nmin_trays", fenske_form},
        {total_reflux.c_str(), fenske, "Nmin", fenske_form},
        {cumulative.c_str(), decline, "Np", decline_form},
        {rate.c_str(), decline, "q", decline_form},
        {fraction.c_str(), flash, "VF", flash_form},
        {across_bed.c_str(), carman, "dP", bed_form},
        {catalyst.c_str(), ergun, "dP", bed_form},
        {temperature.c_str(), heating, "T", heating_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value said of one of several parts ("each", "per coil"), with its sign
// in words after it ("a step M = 5 down"), or of another rate basis ("r = k
// CA^2" for 2A -> products) is not the input's; the form leaves it empty.
TEST(SureReading, AValueOfAPartASignWordOrAnotherBasisIsLeftOut) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* fopdt_data = "FOPDT process with K = 2, tau = 5 min, theta = 1 min and a step ";
    constexpr const char* heating_data = "Batch heating of a stirred tank: m = 1000 kg, cp = 4180 J/(kg K), ";
    constexpr const char* heating_rest = ", steam at T_s = 120 degC, T0 = 20 degC, t = 1 h. What is the liquid "
                                         "temperature?";
    constexpr const char* heating_kept =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"120 degC","T0":"20 degC","t":"1 h"})j";
    constexpr const char* batch = "chemeng_batch_conversion_second_order";
    constexpr const char* batch_rest =
        " -> products with r = k CA^2, k = 0.05 L/(mol*min), CA0 = 2 mol/L and t = 30 min. What conversion of A is "
        "reached?";
    constexpr const char* extraction = "chemeng_crosscurrent_extraction";
    constexpr const char* extraction_data =
        "Crosscurrent extraction: F = 100 kg/s, S = 20 kg/s, K = 1.5, N = 4, XF = 0.1. ";
    constexpr const char* extraction_form = R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j";
    const auto with = [](std::string head, const char* tail) { return head + tail; };
    const std::string step_down = with(fopdt_data, "M = 5 down: what is the output deviation at t = 6 min?");
    const std::string step_minus = with(fopdt_data, "M = -5: what is the output deviation at t = 6 min?");
    const std::string coils_each = with(with(heating_data, "two coils each with UA = 2 kW/K"), heating_rest);
    const std::string per_coil = with(with(heating_data, "UA = 2 kW/K per coil"), heating_rest);
    const std::string one_coil = with(with(heating_data, "a coil with UA = 2 kW/K"), heating_rest);
    const std::string twice_a = with("Batch reactor for 2A", batch_rest);
    const std::string once_a = with("Batch reactor for A", batch_rest);
    const std::string of_solvent = with(extraction_data, "What is XN of the solvent?");
    const std::string of_raffinate = with(extraction_data, "What is XN of the raffinate?");
    const Refused refused[] = {
        {step_down.c_str(), fopdt, "the words after M are not read",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","t":"6 min"})j"},
        {coils_each.c_str(), heating, "the question gives UA 'each'", heating_kept},
        {per_coil.c_str(), heating, "the question gives UA 'per coil'", heating_kept},
        {twice_a.c_str(), batch, "the question writes the rate of reaction r for 2A",
         R"j({"CA0":"2 mol/L","t":"30 min"})j"},
        // The result is the raffinate's, whatever the capability's name says of the solvent.
        {of_solvent.c_str(), extraction, "the question says 'solvent', but the result XN", extraction_form},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {step_minus.c_str(), fopdt, "y", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":-5.0,"t":"6 min"})j"},
        // "down to" leads to the next value.
        {"Batch cooling of a stirred tank with cooling water at T_s = 15 degC: m = 1000 kg, cp = 4180 J/(kg K), UA = "
         "2000 W/K, from T0 = 80 degC down to T = 30 degC. What is the time needed?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"15 degC","T0":"80 degC","T":"30 degC"})j"},
        {one_coil.c_str(), heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        // "each" after a value whose input is of each tank, before the next symbol.
        {"X? second-order CSTRs in series: v0=0.01 m^3/s V=1 m^3 each k=1e-5 m^3/(mol*s) CA0=1000 mol/m^3 N=3",
         "chemeng_cstrs_in_series_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3.0})j"},
        {once_a.c_str(), batch, "X", R"j({"k":"0.05 L/(mol*min)","CA0":"2 mol/L","t":"30 min"})j"},
        {of_raffinate.c_str(), extraction, "XN", extraction_form},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Symbols typeset with subscripts, braces or Greek letters name the inputs
// written plainly; the case of a letter still counts, and a difference sign
// is no letter of a symbol.
TEST(SureReading, SymbolsAreReadAsTheyAreTypeset) {
    constexpr const char* separator = "chemeng_binary_separator_balance";
    const Refused refused[] = {
        // A capital X writes a mole ratio, not the fraction xB.
        {"Binary separator: F = 100 mol/s, z_F = 0.4, x_D = 0.95, X_B = 0.05. What is D?", separator, "it needs: xB",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95})j"},
        // A pressure difference is not the particle diameter dp.
        {"Ergun pressure drop: Δp = 2 mm, ε = 0.4, vs = 0.5 m/s, ρ = 1.2 kg/m3, μ = 1.8e-5 Pa s, L = 2 m. Pressure "
         "drop?",
         "chemeng_ergun_pressure_drop", "it needs: dp",
         R"j({"eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Binary separator: F = 100 mol/s, z_{F} = 0.4, x_{D} = 0.95, x_B = 0.05. What is D?", separator, "D",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Ergun pressure drop: d_p = 2 mm, ε = 0.4, v_s = 0.5 m/s, ρ = 1.2 kg/m3, μ = 1.8e-5 Pa s, L = 2 m. Pressure "
         "drop?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"2 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Sensible heat, cp polynomial: n = 10 mol, a = 29, b = 0.002, T₁ = 300 K, T₂ = 500 K. Q?",
         "chemeng_sensible_heat_cp_polynomial", "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"NRTL activity coefficient γ₁: x = [0.3, 0.7], τ = [[0, 0.8], [1.2, 0]], α = [[0, 0.3], [0.3, 0]].",
         "chemeng_nrtl_activity_coefficients", "gamma1",
         R"j({"x":[0.3,0.7],"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})j"},
        // The symbol of one lag over a list of lags.
        {"Ultimate gain for K = 1.2 and lags τ = [10, 5, 2] s (PI tuning)?", "chemeng_ziegler_nichols_tuning", "Ku",
         R"j({"K":1.2,"taus":[10,5,2],"t_unit":"s","controller":"PI"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A Greek letter with one capital after it is a symbol whose subscript
// lost its mark ("τI" for tau_I): each such symbol fills its own input. A
// capital that subscripts no input, a subscript of an input the capability
// does not take, or the same input written both ways leave the value out.
TEST(SureReading, AGreekLetterWithACapitalAfterItIsASubscriptedSymbol) {
    constexpr const char* pi_loop = "chemeng_pi_loop_margins";
    const Answered answered[] = {
        {"PI loop: Kc = 1, τI = 5 min, K = 2, lags [1, 1, 1] min. Gain margin?", pi_loop, "GM",
         R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1,1,1],"t_unit":"min"})j"},
        {"PID: Kc = 2, τI = 10 s, τD = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. Output at the last "
         "sample?",
         "chemeng_pid_controller_output", "u_last",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        // Written the other way round, each still names its own.
        {"PID: Kc = 2, τD = 10 s, τI = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. Output at the last "
         "sample?",
         "chemeng_pid_controller_output", "u_last",
         R"j({"Kc":2.0,"tauI":"1 s","tauD":"10 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    constexpr const char* form = R"j({"Kc":1.0,"K":2.0,"taus":[1,1,1],"t_unit":"min"})j";
    const Refused refused[] = {
        {"PI loop: Kc = 1, τX = 5 min, K = 2, lags [1, 1, 1] min. Gain margin?", pi_loop, "it needs: tauI", form},
        {"PI loop: Kc = 1, τD = 5 min, K = 2, lags [1, 1, 1] min. Gain margin?", pi_loop, "it needs: tauI", form},
        {"PI loop: Kc = 1, τI = 5 min, tauI = 4 min, K = 2, lags [1, 1, 1] min. Gain margin?", pi_loop,
         "tauI is given twice", form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "d = 1 mm" beside "D = 5e-9 m2/s": a lower-case d in a length, where D
// is a diffusivity and one length input is a diameter, is that diameter.
// A d in the diffusivity's own unit still names D; a named plate (whose
// length the input is too), or a stated L beside it, leave it unsure.
TEST(SureReading, ALowerCaseDInALengthBesideADiffusivityIsTheDiameter) {
    constexpr const char* transfer = "chemeng_mass_transfer_coefficient";
    constexpr const char* sphere_form =
        R"j({"geometry":"sphere","u":"0.1 m/s","L":"1 mm","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j";
    const Answered answered[] = {
        {"Mass transfer, sphere: u = 0.1 m/s, d = 1 mm, D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa s. kc?",
         transfer, "kc", sphere_form},
        {"Mass transfer, sphere: u = 0.1 m/s, L = 1 mm, d = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa s. kc?",
         transfer, "kc", sphere_form},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Mass transfer, flat plate: u = 0.1 m/s, d = 1 mm, D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa s. kc?",
         transfer, "D needs a unit of its kind",
         R"j({"geometry":"flat_plate","u":"0.1 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
        {"Mass transfer, sphere: u = 0.1 m/s, d = 1 mm, L = 2 mm, D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa "
         "s. kc?",
         transfer, "L is given twice",
         R"j({"geometry":"sphere","u":"0.1 m/s","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "kf", "kr", "kb" write a rate constant by the first letter of its
// direction, and "k-1" ("k₋₁") the reverse of step 1: the forward and the
// reverse constant of a reversible reaction. A direction given twice,
// another letter, or a capability whose rate constant has no direction
// leaves the value out.
TEST(SureReading, ARateConstantWrittenByItsDirectionIsThatOne) {
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    const Answered answered[] = {
        {"Reversible first-order A <-> B batch: kf = 0.002 1/s, kr = 0.001 1/s, CA0 = 1000 mol/m3, CB0 = 0 mol/m3, "
         "t = 300 s. What is the conversion of A?",
         reversible, "X", R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j"},
        {"Reversible A <-> B batch: k_f = 0.002 1/s, k_b = 0.001 1/s, CA0 = 1 mol/L, CB0 = 0 mol/L, t = 5 min. "
         "Conversion of A?",
         reversible, "X", R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1 mol/L","CB0":"0 mol/L","t":"5 min"})j"},
        {"Reversible batch: k1 = 0.002 1/s, k-1 = 0.001 1/s, CA0 = 1000 mol/m^3, CB0 = 0 mol/m^3, t = 300 s. "
         "Conversion?",
         reversible, "X", R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j"},
        {"A ⇌ B, k₁ = 2×10⁻³ s⁻¹, k₋₁ = 1×10⁻³ s⁻¹, C_A0 = 1 mol/L, C_B0 = 0, t = 5 min. X?", reversible, "X",
         R"j({"k1":"2e-3 s^-1","k2":"1e-3 s^-1","CA0":"1 mol/L","CB0":"0 mol/m^3","t":"5 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"A ⇌ B, k₁ = 2×10⁻³ s⁻¹, k₋₁ = 1×10⁻³ s⁻¹, k₂ = 5×10⁻⁴ s⁻¹, C_A0 = 1 mol/L, C_B0 = 0, t = 5 min. X?",
         reversible, "k2 is given twice", R"j({"k1":"2e-3 s^-1","CA0":"1 mol/L","CB0":"0 mol/m^3","t":"5 min"})j"},
        {"Reversible A <-> B batch: k1 = 0.002 1/s, kf = 0.003 1/s, kr = 0.001 1/s, CA0 = 1000 mol/m3, CB0 = 0 "
         "mol/m3, t = 300 s. Conversion?",
         reversible, "k1 is given twice",
         R"j({"k2":"0.001 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j"},
        {"Reversible A <-> B batch: kf = 0.002 1/s, kx = 0.001 1/s, CA0 = 1000 mol/m3, CB0 = 0 mol/m3, t = 300 s. "
         "Conversion?",
         reversible, "it needs: k2", R"j({"k1":"0.002 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j"},
        {"CSTR, first order: v0 = 0.01 m3/s, V = 20 m3, kr = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "it needs: k", R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Units as engineers type them read as the units they are; a written
// reaction bounds the volume-change factor, and its coefficients are no
// values of the question.
TEST(SureReading, TypedUnitsAndWrittenReactionsAreRead) {
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_first_order";
    const Refused refused[] = {
        {"Gas PFR first order: A -> B, FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.05 1/s, eps = 1, X = 0.8. V?", gas_pfr,
         "the question writes the reaction 'A -> B', for which eps = 1.0 is not possible",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","X":0.8})j"},
        // Zero degrees is a temperature only with its scale.
        {"Batch heating temperature: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = 0, t = 1 h. "
         "What is T?",
         "chemeng_batch_heating_temperature", "T0 needs a unit of its kind",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","t":"1 h"})j"},
        // Other words in the parentheses still say more than the choices.
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, degC, fitted above 60 degC), T = 20 degC. "
         "Psat?",
         "chemeng_antoine_vapour_pressure", "the words after C are not read",
         R"j({"A":8.07131,"B":1730.63,"units":"mmHg_degC","base":"log10","T":"20 degC"})j"},
        // A gauge pressure is not the absolute one the capability takes.
        {"Pump total head: p1 = 1 bar g, p2 = 5 bar abs, rho = 1000 kg/m3, Q = 0.01 m3/s, eta = 0.7. What is the "
         "head?",
         "chemeng_pump_head", "the words after p1 are not read",
         R"j({"p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        // A negative power typed without its caret is read, so a rate
        // constant of another order shows as one.
        {"CSTR volume, second order: k = 0.5 s-1, CA0 = 1 mol/L, X = 0.8, v0 = 2 L/s. V?",
         "chemeng_cstr_volume_second_order", "k needs a unit of its kind",
         R"j({"v0":"2 L/s","CA0":"1 mol/L","X":0.8})j"},
        // No month is a unit the engine reads: the length of single months
        // is a guess (whole quarters of a year are read as such).
        {"Exponential decline: qi = 1000 bbl/d, Di = 0.3 1/yr, t = 7 months. q?", "chemeng_exponential_decline",
         "t needs a unit of its kind", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"NPSHa: p_s = 14.7 psia, p_v = 4.2 kPa, rho = 995 kg/m3, z_s = 3 m, h_f = 0.8 m", "chemeng_npsh_available",
         "NPSHa", R"j({"p_s":"14.7 psi","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"3 m","h_f":"0.8 m"})j"},
        {"Exponential decline: qi = 1000 bbl/d, Di = 0.3 1/yr, t = 2 yr. q?", "chemeng_exponential_decline", "q",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        // Nothing is nothing in any unit.
        {"Mixing tank: V = 10 m^3, q = 0.01 m^3/s, C_in = 500 mol/m^3, C0 = 0, t = 1000 s. C?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        // The Antoine convention in parentheses names the two choices.
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, degC), T = 100 degC. Psat?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 degC"})j"},
        // A pressure is absolute already: "abs" after it says nothing more.
        {"Pump total head: p1 = 1 bar abs, p2 = 5 bar abs, rho = 1000 kg/m3, Q = 0.01 m3/s, eta = 0.7. What is the "
         "head?",
         "chemeng_pump_head", "", pump_inputs},
        // Times spelt out, in the plural or as "d".
        {"Exponential decline: qi = 1000 bbl/d, Di = 0.3 1/yr, t = 730 d. q?", "chemeng_exponential_decline", "q",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"730 day"})j"},
        {"Exponential decline: qi = 1000 bbl/d, Di = 0.3 1/yr, t = 2 years. q?", "chemeng_exponential_decline", "q",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Isothermal batch, first order: k = 3 1/h, reaction time t = 45 minutes. What is X?",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"3 1/h","t":"45 min"})j"},
        // A letter that a value is assigned to is the next symbol, not a unit.
        {"Countercurrent Y1? F=100 kg/s S=80 kg/s K=1.5 N=4 XF=0.1 YS=0", "chemeng_countercurrent_extraction", "Y1",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        // The unit after a list names the unit choice in the choice's own spelling.
        {"Havlena-Odeh oil in place: F = [120000, 260000, 410000] m3, Et = [0.004, 0.0085, 0.0137], v_unit = m3. N?",
         "chemeng_havlena_odeh_oil_in_place", "N",
         R"j({"F":[120000,260000,410000],"Et":[0.004,0.0085,0.0137],"v_unit":"m3"})j"},
        {"Gas PFR first order: A -> 2B, FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.05 1/s, eps = 1, X = 0.8. V?", gas_pfr,
         "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
        // Negative powers as they are typed and pasted, with spaces between
        // the factors.
        {"CSTR volume, second order: k = 0.5 L mol-1 s-1, CA0 = 1 mol/L, X = 0.8, v0 = 2 L/s. V?",
         "chemeng_cstr_volume_second_order", "V",
         R"j({"v0":"2 L/s","k":"0.5 L*mol^-1*s^-1","CA0":"1 mol/L","X":0.8})j"},
        {"CSTR volume, second order: k = 0.5 L mol⁻¹ s⁻¹, CA0 = 1 mol/L, X = 0.8, v0 = 2 L/s. V?",
         "chemeng_cstr_volume_second_order", "V",
         R"j({"v0":"2 L/s","k":"0.5 L*mol^-1*s^-1","CA0":"1 mol/L","X":0.8})j"},
        {"Pump total head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg m-3, Q = 0.01 m3 s-1, eta = 0.7. What is the head?",
         "chemeng_pump_head", "",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg*m^-3","Q":"0.01 m^3*s^-1","eta":0.7})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words of the asked result that turn it round (a heat released for a heat
// added), put it in another stream, or name a model beside the
// capability's own.
TEST(SureReading, TheAskedResultIsTheCapabilitysAsWritten) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    constexpr const char* tank_inputs =
        R"j({"V":"5 m^3","q":"0.5 m^3/min","C_in":"200 mol/m^3","C0":"0 mol/m^3","t":"10 min"})j";
    constexpr const char* burner = "chemeng_combustion_flue_gas";
    constexpr const char* burner_inputs = R"j({"fuel":"CH4","excess_air":0.2})j";
    const Refused refused[] = {
        {"Sensible heat, cp polynomial: n = 10 mol, a = 29, b = 0.002, cooled from T1 = 500 K to T2 = 350 K. How much "
         "heat is given off?",
         sensible, "the question asks for the heat given off",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"500 K","T2":"350 K"})j"},
        {"Unsteady plug-flow tank: V = 5 m3, q = 0.5 m3/min, C_in = 200 mol/m3, C0 = 0 mol/m3, t = 10 min. What is "
         "the outlet concentration?",
         tank, "the question says 'plug flow'", tank_inputs},
        {"Combustion with excess air: fuel = CH4, excess_air = 0.2. What is the CO2 mole fraction in the air?", burner,
         "the question asks for a fraction in the air", burner_inputs},
        {"Three-phase Rachford-Rice flash with z = [0.4, 0.35, 0.25] and K = [2.1, 0.9, 0.3]: what is the vapour "
         "fraction?",
         "chemeng_rachford_rice_flash", "the question says 'three phase'",
         R"j({"z":[0.4,0.35,0.25],"K":[2.1,0.9,0.3]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Sensible heat, cp polynomial: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. How much heat is "
         "added?",
         sensible, "Q", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Unsteady well-mixed tank: V = 5 m3, q = 0.5 m3/min, C_in = 200 mol/m3, C0 = 0 mol/m3, t = 10 min. What is "
         "the outlet concentration?",
         tank, "C", tank_inputs},
        {"Combustion with excess air: fuel = CH4, excess_air = 0.2. What is the CO2 mole fraction in the flue gas on "
         "a dry basis?",
         burner, "y_CO2_dry", burner_inputs},
        {"Rachford-Rice flash with z = [0.4, 0.35, 0.25] and K = [2.1, 0.9, 0.3]: what is the vapour fraction?",
         "chemeng_rachford_rice_flash", "VF", R"j({"z":[0.4,0.35,0.25],"K":[2.1,0.9,0.3]})j"},
        {"Soave-Redlich-Kwong equation of state: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2, T = 400 K, P = 10 bar. "
         "Z_vapour?",
         "chemeng_srk", "Z_vapour", R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K","P":"10 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

constexpr const char* tank = "chemeng_variable_volume_tank";
constexpr const char* tank_inputs =
    R"j({"V0":"1 m^3","q_in":"2 L/s","q_out":"1 L/s","C_in":"1 mol/L","C0":"0 mol/L","t":"1000 s"})j";
constexpr const char* tank_question = "Variable volume tank: V0 = 1 m^3, q_in = 2 L/s, q_out = 1 L/s, C_in = 1 mol/L, "
                                      "C0 = 0 mol/L, t = 1000 s. ";
constexpr const char* pid_read =
    R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j";
constexpr const char* pid_question =
    "PID output: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, bias = 50, e = [1, 0.8, 0.5, 0.3]. ";
constexpr const char* batch_question = "A second-order batch reaction has k = 0.3 L/(mol min) and CA0 = 1.5 mol/L. ";

std::string with(const char* data, const char* asked) { return std::string(data) + asked; }

// A case said after the asked result ("at the next sample", "when the
// recycle ratio goes to infinity", "to halve") that no stated value and no
// result's own words give is another case than the values compute.
TEST(SureReading, AskedCasesTheValuesDoNotStateAreDoubts) {
    const std::string next = with(pid_question, "What is the controller output after one more sample?");
    const std::string downstream = with(tank_question, "What is the concentration in the tank that its outflow fills?");
    const std::string halve = with(batch_question, "Find the time for CA to drop to half if X = 0.8.");
    const Refused refused[] = {
        {next.c_str(), pid, "a case its values do not state", pid_read},
        {downstream.c_str(), tank, "a case its values do not state", tank_inputs},
        {halve.c_str(), "chemeng_batch_time_second_order", "a case its values do not state"},
        {"Recycle reactor: v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s, R = 2. What is the overall conversion when "
         "R becomes very large?",
         "chemeng_recycle_reactor_first_order", "a case its values do not state"},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. What heat is added at constant "
         "volume?",
         "chemeng_sensible_heat_cp_polynomial", "'at constant volume', a case its values do not state"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string last = with(pid_question, "What is the controller output at the last sample?");
    const std::string at_t = with(tank_question, "What is the concentration at time t?");
    const std::string stated = with(batch_question, "What is the reaction time if X = 0.9?");
    const Answered answered[] = {
        {last.c_str(), pid, "u_last", pid_read},
        {at_t.c_str(), tank, "C", tank_inputs},
        {stated.c_str(), "chemeng_batch_time_second_order", "t",
         R"j({"k":"0.3 L/(mol*min)","CA0":"1.5 mol/L","X":0.9})j"},
        // A relative clause in the result's own words ("the leaving gas").
        {"Kremser absorber: A = 1.4, N = 5, y_in = 0.02, x_in = 0, m = 1.2. What is the solute mole fraction in the "
         "gas that leaves?",
         "chemeng_kremser_absorber", "y_out", R"j({"N":5.0,"A":1.4,"m":1.2,"y_in":0.02,"x_in":0.0})j"},
        // The peak of B is the moment a result names.
        {"Series reactions A -> B -> C with k1 = 0.5 1/min, k2 = 0.2 1/min and CA0 = 2 mol/L: what is the "
         "concentration of A when B peaks?",
         series, "CA", series_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A part added to the asked result ("counting the condenser", "the
// distributor included", "taking the analyser delay into account", "through
// the thermowell", "over bed and screen") makes another quantity than the
// one the capability gives, unless the result's own words hold that part.
TEST(SureReading, WhatIsAddedToTheAskedResultIsOneItLeavesOut) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_question = "Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. ";
    constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* ergun_question =
        "Ergun: dp = 3 mm, eps = 0.38, vs = 0.5 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, L = 2 m. ";
    constexpr const char* ergun_inputs =
        R"j({"dp":"3 mm","eps":0.38,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j";
    constexpr const char* tanks = "chemeng_cstrs_in_series_first_order";
    constexpr const char* tanks_question =
        "CSTRs in series, first order: V = 5 m3 each, N = 3, k = 0.001 1/s, v0 = 0.01 m3/s. ";
    constexpr const char* tanks_inputs = R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j";
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* fopdt_question = "FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5, t = 6 min. ";
    constexpr const char* fopdt_inputs = R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j";
    const std::string condenser = with(fenske_question, "Nmin, counting the condenser as a stage?");
    const std::string counted = with(fenske_question, "Nmin (condenser counted)?");
    const std::string counted_as = with(fenske_question, "Nmin, the condenser counted as a stage?");
    // The trays are the stages without the reboiler.
    const std::string trays = with(fenske_question, "Minimum number of trays including the reboiler?");
    const std::string balls = with(ergun_question, "dP, taking the hold-down balls into account?");
    const std::string screen = with(ergun_question, "dP over bed and screen?");
    const std::string hold_tank = with(tanks_question, "X, counting the hold tank?");
    const std::string preheater = with(tanks_question, "X, including the feed preheater?");
    const std::string analyser = with(fopdt_question, "y, the analyser delay included?");
    const Refused refused[] = {
        {condenser.c_str(), fenske,
         "Nmin 'counting the condenser as a stage', but Nmin is the minimum number of "
         "equilibrium stages (partial reboiler included), which does not include the "
         "condenser",
         fenske_inputs},
        {counted.c_str(), fenske, "which does not include the condenser", fenske_inputs},
        {counted_as.c_str(), fenske, "which does not include the condenser", fenske_inputs},
        {trays.c_str(), fenske, "the reboiler excluded), which does not include the reboiler", fenske_inputs},
        {balls.c_str(), ergun, "which does not include the hold-down balls", ergun_inputs},
        {screen.c_str(), ergun,
         "dP 'over bed and screen', but dP is the pressure drop across the bed, which does "
         "not include the screen",
         ergun_inputs},
        {hold_tank.c_str(), tanks, "which does not include the hold tank", tanks_inputs},
        {preheater.c_str(), tanks, "which does not include the feed preheater", tanks_inputs},
        {analyser.c_str(), fopdt, "which does not include the analyser delay", fopdt_inputs},
        {"Lag: K = 2, taus = [10, 5] s, w = 0.1 rad/s. AR through the thermowell?", "chemeng_lag_frequency_response",
         "which does not include the thermowell", R"j({"K":2.0,"taus":[10,5],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426 (mmHg, degC), T = 100 °C. Psat, allowing for the "
         "dissolved air?",
         "chemeng_antoine_vapour_pressure", "which does not include the dissolved air",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","T":"100 °C"})j"},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. x_out, counting the reboiler?",
         "chemeng_kremser_stripper", "which does not include the reboiler",
         R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // The reboiler is a stage of the Fenske count, the dead time is in the
    // step response, the tanks and the bed are what the results are of.
    const std::string reboiler = with(fenske_question, "Nmin, counting the reboiler?");
    const std::string including = with(fenske_question, "Nmin, including the reboiler?");
    const std::string reboiler_as = with(fenske_question, "Nmin, the reboiler counted as a stage?");
    const std::string stages = with(fenske_question, "Find the minimum number of stages including the reboiler.");
    const std::string bed = with(ergun_question, "dP through the bed?");
    const std::string over_bed = with(ergun_question, "dP over the bed?");
    const std::string dead_time = with(fopdt_question, "y, taking the dead time into account?");
    const std::string all_tanks = with(tanks_question, "X, all tanks included?");
    const Answered answered[] = {
        {reboiler.c_str(), fenske, "Nmin", fenske_inputs},
        {including.c_str(), fenske, "Nmin", fenske_inputs},
        {reboiler_as.c_str(), fenske, "Nmin", fenske_inputs},
        {stages.c_str(), fenske, "Nmin", fenske_inputs},
        {bed.c_str(), ergun, "dP", ergun_inputs},
        {over_bed.c_str(), ergun, "dP", ergun_inputs},
        {dead_time.c_str(), fopdt, "y", fopdt_inputs},
        {all_tanks.c_str(), tanks, "X", tanks_inputs},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 °C, L = 0.1 m, yA1 = 0.2, yA2 = 0.05. NA "
         "through the film?",
         "chemeng_equimolar_counterdiffusion", "NA",
         R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 °C","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A clause of no value that adds a part, a species or a stream ("with the
// jacket also in use", "B also in the feed"), switches one off or keeps one
// alone changes the problem the stated values pose, even in the
// capability's own words; a value stated for one of the parts it names
// ("UA of the coil or jacket") leaves the form. A part the question leaves
// out of a count that another result leaves out too asks for that result.
// Clauses that state a value, or restate what the capability takes, are
// answered.
TEST(SureReading, AClauseThatAddsOrDropsAPartChangesTheProblem) {
    constexpr const char* coil_question = "Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), coil UA = 2 kW/K, steam "
                                          "at 400 K, initial temperature 300 K. ";
    constexpr const char* jacket_question = "Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), jacket UA = 2 kW/K, "
                                            "steam at 400 K, initial temperature 300 K. ";
    constexpr const char* without_ua = R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","T_s":"400 K","T0":"300 K","t":"1 h"})j";
    constexpr const char* series_question = "A -> B -> C, k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. ";
    constexpr const char* purge_question =
        "Recycle with purge: F0 = 150 mol/s, zA = 0.9, single-pass conversion 25 %, purge fraction 0.1. ";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_question = "Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. ";
    constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    constexpr const char* transfer = "chemeng_mass_transfer_coefficient";
    constexpr const char* transfer_question =
        "Mass transfer: geometry pipe, u = 1 m/s, L = 0.05 m, D = 1e-9 m^2/s, rho = 1000 kg/m^3, mu = 1 mPa s. ";
    constexpr const char* transfer_inputs =
        R"j({"geometry":"pipe","u":"1 m/s","L":"0.05 m","D":"1e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 mPa*s"})j";
    const std::string jacket_too = with(coil_question, "Liquid temperature after 1 h, with the jacket heating too?");
    const std::string own_sentence = with(coil_question, "The jacket is on as well. Liquid temperature after 1 h?");
    const std::string coil_off = with(coil_question, "Liquid temperature after 1 h, with the coil switched off?");
    const std::string jacket_alone = with(coil_question, "Liquid temperature after 1 h, with only the jacket heating?");
    const std::string coil_also = with(jacket_question, "Liquid temperature after 1 h, coil also in service?");
    const std::string c_fed = with(series_question, "When does B peak, with C also in the feed?");
    const std::string b_fed = with(series_question, "B also fed. Maximum concentration of B?");
    const std::string b_recycled = with(purge_question, "Purge flow, with some B also in the recycle?");
    const std::string also_left_out = with(fenske_question, "Minimum stages, the reboiler also excluded?");
    const std::string sphere_too = with(transfer_question, "Mass-transfer coefficient, for a sphere too?");
    const Refused refused[] = {
        {jacket_too.c_str(), heating,
         "the question says 'with the jacket heating too', but UA, the overall heat-transfer "
         "coefficient times area of the coil or jacket, is stated for one of these alone",
         without_ua},
        {own_sentence.c_str(), heating, "the question says 'The jacket is on as well', but UA", without_ua},
        {coil_off.c_str(), heating, "the question says 'with the coil switched off', but UA", without_ua},
        {jacket_alone.c_str(), heating, "the question says 'with only the jacket heating', but UA", without_ua},
        {coil_also.c_str(), heating, "the question says 'coil also in service', but UA", without_ua},
        {c_fed.c_str(), series,
         "the question says 'with C also in the feed', but the capability assumes starting from pure A (no B or C)",
         series_inputs},
        {b_fed.c_str(), series, "the question says 'B also fed', but the capability assumes starting from pure A",
         series_inputs},
        {b_recycled.c_str(), purge,
         "the question says 'with some B also in the recycle', which changes the problem in a way this capability "
         "does not take into account",
         purge_inputs},
        {also_left_out.c_str(), fenske,
         "the question says 'the reboiler also excluded', which leaves unsure what else is left out", fenske_inputs},
        {sphere_too.c_str(), transfer,
         "the question says 'for a sphere too', but geometry takes one case alone: sphere, flat_plate or pipe"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string only_jacket = with(jacket_question, "Liquid temperature after 1 h, with only the jacket in use?");
    const std::string with_jacket = with(jacket_question, "Liquid temperature after 1 h, with the jacket?");
    const std::string a_fed = with(series_question, "Maximum concentration of B, with A also in the feed?");
    const std::string inert_purged = with(purge_question, "Purge flow, with the inert also purged?");
    const std::string trays_left = with(fenske_question, "Minimum number of stages, partial reboiler excluded?");
    const std::string with_left = with(fenske_question, "Minimum number of stages, with the reboiler excluded?");
    const std::string condenser = with(fenske_question, "Minimum number of stages, the condenser excluded?");
    const std::string pipe_too = with(transfer_question, "Mass-transfer coefficient, for the pipe too?");
    const Answered answered[] = {
        {only_jacket.c_str(), heating, "T", R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K",)j"
                                            R"j("T0":"300 K","t":"1 h"})j"},
        {with_jacket.c_str(), heating, "T", R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K",)j"
                                            R"j("T0":"300 K","t":"1 h"})j"},
        {a_fed.c_str(), series, "CB_max", series_inputs},
        {inert_purged.c_str(), purge, "P", purge_inputs},
        // The trays are the stages without the reboiler; the total
        // condenser is no stage of either count.
        {trays_left.c_str(), fenske, "Nmin_trays", fenske_inputs},
        {with_left.c_str(), fenske, "Nmin_trays", fenske_inputs},
        {condenser.c_str(), fenske, "Nmin", fenske_inputs},
        {pipe_too.c_str(), transfer, "kc", transfer_inputs},
        // The clause states a value for an input, or the capability's own
        // case: the light component is in the bottoms at xB.
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3. Total head, with the discharge also 4 m above the "
         "suction?",
         "chemeng_pump_head", "H", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","dz":"4 m"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s. Shaft power, with the efficiency also "
         "70 %?",
         "chemeng_pump_head", "P_shaft", pump_inputs},
        {"Binary column: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2. Theoretical stages, with the "
         "light component also in the bottoms?",
         "chemeng_mccabe_thiele_stages", "N",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A part set aside after the asked result ("reboiler apart", "less the
// reboiler", "the distillate aside") asks for the result without that part:
// the tray count where the capability gives one, the other product where the
// part is one of two; a count that has no result without the part is
// refused. An asked result that is an input of the capability ("Required
// NPSH?" beside the NPSH available) is refused too. A sentence-level
// "aside", a part counted in, or one the result never counts stays
// answered.
TEST(SureReading, APartSetAsideAsksForTheResultWithoutIt) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_question = "Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. ";
    constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    constexpr const char* mccabe = "chemeng_mccabe_thiele_stages";
    constexpr const char* mccabe_question = "McCabe-Thiele: alpha 2.5, zF 0.5, xD 0.95, xB 0.05, saturated liquid "
                                            "feed q = 1, reflux ratio R = 2. ";
    constexpr const char* mccabe_inputs = R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j";
    constexpr const char* balance = "chemeng_binary_separator_balance";
    constexpr const char* balance_question = "Binary column: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. ";
    constexpr const char* balance_inputs = R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j";
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* npsh_question =
        "NPSH: p_s = 101.3 kPa, p_v = 3.17 kPa, rho = 997 kg/m3, z_s = 2 m, h_f = 0.5 m, NPSHr = 3 m. ";
    constexpr const char* npsh_inputs =
        R"j({"p_s":"101.3 kPa","p_v":"3.17 kPa","rho":"997 kg/m^3","z_s":"2 m","h_f":"0.5 m","NPSHr":"3 m"})j";
    constexpr const char* no_tray_count = "the question sets the reboiler aside, but N is the theoretical stages "
                                          "including the partial reboiler, and no result of this capability leaves "
                                          "the reboiler out";
    const std::string wordings[] = {
        "reboiler apart?",      "reboiler aside?",          "reboiler excepted?", "reboiler omitted?",
        "the reboiler left out?", "less the reboiler?",     "other than the reboiler?",
    };
    for (const std::string& wording : wordings) {
        const std::string trays = std::string(fenske_question) + "Minimum number of stages, " + wording;
        expect_answered({trays.c_str(), fenske, "Nmin_trays", fenske_inputs});
        const std::string stages = std::string(mccabe_question) + "How many theoretical stages, " + wording;
        expect_refused({stages.c_str(), mccabe, no_tray_count, mccabe_inputs});
    }
    const std::string sans = with(mccabe_question, "How many theoretical stages, sans the reboiler?");
    const std::string required = with(npsh_question, "Required NPSH?");
    const std::string the_required = with(npsh_question, "What is the required NPSH?");
    const std::string is_required = with(npsh_question, "What NPSH is required?");
    const Refused refused[] = {
        {sans.c_str(), mccabe, no_tray_count, mccabe_inputs},
        {required.c_str(), npsh,
         "the asked 'Required NPSH' is the input NPSHr, a value this capability takes, not a result it computes",
         npsh_inputs},
        {the_required.c_str(), npsh, "the asked 'required NPSH' is the input NPSHr", npsh_inputs},
        {is_required.c_str(), npsh, "the asked 'NPSH is required' is the input NPSHr", npsh_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string distillate_aside = with(balance_question, "Product flow, the distillate aside?");
    const std::string less_distillate = with(balance_question, "Product flow, less the distillate?");
    const std::string distillate_excluded = with(balance_question, "Product flow, distillate excluded?");
    const std::string bottoms_aside = with(balance_question, "Distillate flow, the bottoms aside?");
    const std::string included = with(fenske_question, "Minimum number of stages (reboiler included)?");
    const std::string partial = with(fenske_question, "Minimum number of stages with a partial reboiler?");
    const std::string as_stage = with(fenske_question, "Minimum number of stages, counting the reboiler as a stage?");
    const std::string condenser = with(fenske_question, "Minimum number of stages, condenser aside?");
    const std::string mccabe_included = with(mccabe_question, "How many theoretical stages, reboiler included?");
    const std::string reflux = with(mccabe_question, "Minimum reflux ratio, reboiler aside?");
    const std::string available = with(npsh_question, "What is the NPSH available?");
    const std::string bare = with(npsh_question, "NPSH?");
    const Answered answered[] = {
        {distillate_aside.c_str(), balance, "B", balance_inputs},
        {less_distillate.c_str(), balance, "B", balance_inputs},
        {distillate_excluded.c_str(), balance, "B", balance_inputs},
        {bottoms_aside.c_str(), balance, "D", balance_inputs},
        {included.c_str(), fenske, "Nmin", fenske_inputs},
        {partial.c_str(), fenske, "Nmin", fenske_inputs},
        {as_stage.c_str(), fenske, "Nmin", fenske_inputs},
        // A total condenser is no stage of the count.
        {condenser.c_str(), fenske, "Nmin", fenske_inputs},
        {mccabe_included.c_str(), mccabe, "N", mccabe_inputs},
        // The reflux ratio counts no stage.
        {reflux.c_str(), mccabe, "Rmin", mccabe_inputs},
        {available.c_str(), npsh, "NPSHa", npsh_inputs},
        {bare.c_str(), npsh, "NPSHa", npsh_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A sentence after the question that names one more thing ("And the
// energy.", "Also the diameter.") or a spread asked beside the result ("±
// ?") asks for what no result gives; one more result of the capability is
// in the answer, which shows them all.
TEST(SureReading, AnAskAfterTheQuestionIsAResult) {
    constexpr const char* margins = "chemeng_pi_loop_margins";
    constexpr const char* margins_question = "PI loop margins: Kc = 1, tauI = 5 min, K = 2, taus = [1, 1, 1] min. ";
    constexpr const char* margins_inputs = R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1,1,1],"t_unit":"min"})j";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_question = "First-order CSTR: k = 0.001 1/s, v0 = 0.01 m3/s, X = 0.9. ";
    constexpr const char* cstr_inputs = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* flame_question = "Adiabatic flame: fuel = CH4, excess_air = 0.1, T_in = 300 K. ";
    constexpr const char* flame_inputs = R"j({"fuel":"CH4","excess_air":0.1,"T_in":"300 K"})j";
    const std::string ultimate = with(margins_question, "GM? And the ultimate gain.");
    const std::string diameter = with(cstr_question, "V? Also the diameter.");
    const std::string spread = with(cstr_question, "V ± ?");
    const std::string water = with(flame_question, "T_ad? Also, the water.");
    const std::string reflux = "Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. What is Nmin? Please also give the minimum "
                               "reflux.";
    const std::string plus_minus = with(flame_question, "T_ad +/- ?");
    const Refused refused[] = {
        {"M = 5000 kg, cp = 2500 J/(kg·K), W = 2 kg/s, cp_c = 4180 J/(kg·K), t_in = 15 °C, UA = 3000 W/K, T0 = "
         "120 °C, t = 2 h. T? And the energy.",
         "chemeng_batch_coil_cooling", "the question also asks for 'energy', which this capability does not give",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j"},
        {ultimate.c_str(), margins, "the question also asks for 'ultimate gain'", margins_inputs},
        {diameter.c_str(), cstr, "the question also asks for 'diameter'", cstr_inputs},
        {water.c_str(), flame, "the question also asks for 'water'", flame_inputs},
        {reflux.c_str(), "chemeng_fenske_minimum_stages", "the question also asks for 'minimum reflux'",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        // The output amplitude is a term of the amplitude ratio, not the ratio.
        {"Lag: K = 2, taus = [10, 5] s, w = 0.1 rad/s. AR? Also the output amplitude.",
         "chemeng_lag_frequency_response", "the question also asks for 'output amplitude'",
         R"j({"K":2.0,"taus":[10,5],"t_unit":"s","w":"0.1 rad/s"})j"},
        {spread.c_str(), cstr, "the question asks for the uncertainty of V", cstr_inputs},
        {plus_minus.c_str(), flame, "the question asks for the uncertainty of T_ad", flame_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string phase_margin = with(margins_question, "GM? And the phase margin.");
    const std::string space_time = with(cstr_question, "V? Also please give the space time.");
    const Answered answered[] = {
        {phase_margin.c_str(), margins, "GM", margins_inputs},
        {space_time.c_str(), cstr, "V", cstr_inputs},
        {"Two-product separator balance: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. D? Also the B flow.", separator,
         "D", separator_inputs},
        {"Exponential decline: qi = 500 m3/d, Di = 0.24 1/yr, t = 1.5 yr. q? And Np.", "chemeng_exponential_decline",
         "q", R"j({"qi":"500 m^3/day","Di":"0.24 1/yr","t":"1.5 yr"})j"},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 °C, L = 0.1 m, yA1 = 0.2, yA2 = 0.05. NA? "
         "And the flux of B.",
         "chemeng_equimolar_counterdiffusion", "NA",
         R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 °C","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The asked result is not the one a result's words give when the question
// asks for its complement (the left half-plane, the part not extracted), for
// a marked symbol (B' beside B), for the quantity a result is divided by
// something, or for a kind of its noun that the result only is expressed as.
TEST(SureReading, AKinOfAResultIsNotTheResult) {
    constexpr const char* loop = "chemeng_closed_loop_stability";
    constexpr const char* loop_inputs = R"j({"num":[1],"den":[1,3,3,1],"Kc":10.0})j";
    constexpr const char* extraction = "chemeng_crosscurrent_extraction";
    constexpr const char* extraction_inputs = R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j";
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* virial_inputs = R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j";
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* wilson_inputs = R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j";
    constexpr const char* head_inputs = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","dz":"3 m"})j";
    const Refused refused[] = {
        {"num = [1], den = [1, 3, 3, 1], Kc = 10: how many closed-loop poles are there in the left half-plane?", loop,
         "the question says 'left'", loop_inputs},
        {"Crosscurrent extraction, F = 100 kg/s, S = 20 kg/s per stage, K = 1.5, N = 4, XF = 0.1: what fraction of "
         "the solute remains unextracted?",
         extraction, "the part that is 'unextracted'", extraction_inputs},
        {"Crosscurrent extraction, F = 100 kg/s, S = 20 kg/s per stage, K = 1.5, N = 4, XF = 0.1: what fraction of "
         "the solute is not extracted?",
         extraction, "the part that is 'not extracted'", extraction_inputs},
        {"Virial equation: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. What is B'?", virial,
         "the asked 'B'' is no result of this capability", virial_inputs},
        {"Wilson equation for x = [0.3, 0.7] and Lam = [[1, 0.5], [1.5, 1]]: what is the excess Gibbs energy?", wilson,
         "the result GE_RT is the excess Gibbs energy over RT", wilson_inputs},
        {"Pump total head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3 and dz = 3 m. Pressure head?", pump,
         "not the asked 'pressure head'", head_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"num = [1], den = [1, 3, 3, 1], Kc = 10: how many closed-loop poles are in the right half-plane?", loop,
         "n_rhp", loop_inputs},
        {"Crosscurrent extraction, F = 100 kg/s, S = 20 kg/s per stage, K = 1.5, N = 4, XF = 0.1: what fraction of "
         "the solute is extracted?",
         extraction, "recovery", extraction_inputs},
        {"Virial equation: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. What is the second "
         "virial coefficient B?",
         virial, "B", virial_inputs},
        // A quote around a symbol is no prime.
        {"Virial equation: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. What is 'Z'?", virial, "Z",
         virial_inputs},
        {"Wilson equation for x = [0.3, 0.7] and Lam = [[1, 0.5], [1.5, 1]]: what is the excess Gibbs energy over "
         "RT?",
         wilson, "GE_RT", wilson_inputs},
        {"Pump total head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3 and dz = 3 m. What is the head as a pressure?",
         pump, "dp_equivalent", head_inputs},
        // No result asked, only the capability named: its primary result,
        // though the Underwood root's words name the method too.
        {"Multicomponent Underwood: alpha = [3, 1.5, 1], z = [0.3, 0.4, 0.3], xD = [0.8, 0.2, 0], q = 1, lk = 2, "
         "hk = 3",
         underwood, "Rmin", R"j({"alpha":[3,1.5,1],"z":[0.3,0.4,0.3],"xD":[0.8,0.2,0],"q":1.0,"lk":2.0,"hk":3.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A rate constant written for the rate of another species, a unit asked of
// the primary result, and a method's proper name at the head of a question.
TEST(SureReading, RatesUnitsAndNamesAtTheHeadOfAQuestion) {
    constexpr const char* pfr = "chemeng_pfr_volume_second_order";
    constexpr const char* pump_head = "chemeng_pump_head";
    constexpr const char* pump_inputs = R"j({"p1":"1.2 bar","p2":"6 bar","rho":"850 kg/m^3"})j";
    const Refused refused[] = {
        {"Liquid reaction 2A -> B in a plug-flow reactor with rB = k CA^2: v0 = 0.02 m3/s, k = 2e-5 m3/(mol*s), CA0 = "
         "800 mol/m3 and X = 0.9. What is the reactor volume?",
         pfr, "the question writes the rate for B, and the rate constant is of A's rate",
         R"j({"v0":"0.02 m^3/s","CA0":"800 mol/m^3","X":0.9})j"},
        {"Pump head: p1 = 1.2 bar, p2 = 6 bar, rho = 850 kg/m^3. Head in s?", pump_head,
         "the question asks for H in s, which is no unit of it", pump_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Liquid reaction A -> B in a plug-flow reactor with rB = k CA^2: v0 = 0.02 m3/s, k = 2e-5 m3/(mol*s), CA0 = "
         "800 mol/m3 and X = 0.9. What is the reactor volume?",
         pfr, "V", R"j({"v0":"0.02 m^3/s","k":"2e-5 m^3/(mol*s)","CA0":"800 mol/m^3","X":0.9})j"},
        {"Pump head: p1 = 1.2 bar, p2 = 6 bar, rho = 850 kg/m^3. Head in ft?", pump_head, "", pump_inputs},
        {"Lee-Kesler vapour pressure of n-hexane at T = 350 K with Tc = 507.6 K, Pc = 30.25 bar and omega = 0.301: "
         "what is Psat?",
         "chemeng_lee_kesler_vapour_pressure", "Psat",
         R"j({"T":"350 K","Tc":"507.6 K","Pc":"30.25 bar","omega":0.301})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    // "Antoine" heads the question: the Lee-Kesler capability, which the
    // stated critical data would fit, does not answer it.
    const json::Value antoine = asked("Antoine vapour pressure of n-hexane at T = 350 K with Tc = 507.6 K, Pc = 30.25 "
                                      "bar and omega = 0.301: what is Psat?");
    EXPECT_NE(antoine["outcome"], json::Value("SOLVED")) << json::write(antoine);
}

// Words right before an assigned symbol say what its value is. Words that
// make it another quantity (a gross thickness for the net pay, flowing
// pressures for shut-in ones, another stream's pressure, the other
// input's expansion, another dimension of the same plate or pipe), a
// capital letter that writes a mole ratio for a mole fraction, the share of
// the other part named before a value, a difference stated the other way
// round and closed-loop time constants for process lags leave the value
// out of the form. Words of the input's own meaning still place it, and
// "initially" places a value at the start, never an inlet's.
TEST(SureReading, WordsBeforeASymbolAreRead) {
    constexpr const char* antoine = "ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]], units = "
                                    "mmHg_degC, base = log10";
    const std::string flash = std::string("Isothermal flash: ") + antoine + ", z = [0.5, 0.5], T = 368.15 K, ";
    const std::string bubble = std::string("Bubble-point temperature: x = [0.4, 0.6], ") + antoine + ", ";
    const std::string upstream = flash + "upstream P = 2 bar. VF?";
    const std::string vapour = bubble + "vapour pressure P = 760 mmHg.";
    const std::string operating = bubble + "operating pressure P = 760 mmHg.";
    constexpr const char* flash_kept =
        R"j({"z":[0.5,0.5],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"368.15 K"})j";
    constexpr const char* bubble_kept =
        R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10"})j";
    constexpr const char* gas_cap = "chemeng_havlena_odeh_gas_cap";
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* transfer = "chemeng_mass_transfer_coefficient";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* tuning = "chemeng_ziegler_nichols_tuning";
    constexpr const char* mixing = "chemeng_unsteady_mixing_tank";
    const Refused refused[] = {
        {"Radial Darcy flow: k = 5e-14 m^2, gross thickness h = 12 m, mu = 2 mPa s, pe = 20 MPa, pw = 15 MPa, re = "
         "300 m, rw = 0.1 m. Flow rate?",
         darcy, "the question says 'gross' before h",
         R"j({"k":"5e-14 m^2","mu":"2 mPa*s","pe":"20 MPa","pw":"15 MPa","re":"300 m","rw":"0.1 m"})j"},
        {"Horner analysis: tp = 200 h, q = 250 bbl/day, mu = 1 cP, h = 15 ft, dt = [1, 2, 4, 8] h, flowing pressures "
         "pws = [2500, 2560, 2615, 2670] psi. Permeability k?",
         horner, "the question says 'flowing' before pws",
         R"j({"dt":[1,2,4,8],"t_unit":"h","p_unit":"psi","tp":"200 h","q":"250 bbl/day","mu":"1 cP","h":"15 ft"})j"},
        {"Havlena-Odeh gas cap: F = [5.0e6, 9.3e6, 14.3e6, 19.5e6], gas-cap expansion Eo = [0.025, 0.05, 0.08, "
         "0.11], oil expansion Eg = [0.01, 0.018, 0.027, 0.036], v_unit = bbl. Oil in place N?",
         gas_cap, "the question says 'cap' before Eo", R"j({"F":[5.0e6,9.3e6,14.3e6,19.5e6],"v_unit":"bbl"})j"},
        {"Pump total head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, volumetric efficiency eta = "
         "0.7. Shaft power?",
         pump, "the question says 'volumetric' before eta",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j"},
        {"Mass-transfer coefficient for a pipe (geometry = pipe): u = 0.5 m/s, pipe length L = 3 m, D = 1e-9 m^2/s, "
         "rho = 1000 kg/m^3, mu = 1 mPa s. kc?",
         transfer, "the question says 'pipe length' before L",
         R"j({"geometry":"pipe","u":"0.5 m/s","D":"1e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 mPa*s"})j"},
        {"Mass-transfer coefficient: geometry = flat_plate, u = 2 m/s, plate width L = 0.5 m, D = 2e-5 m^2/s, rho = "
         "1.2 kg/m^3, mu = 1.8e-5 Pa s. kc?",
         transfer, "the question says 'plate width' before L",
         R"j({"geometry":"flat_plate","u":"2 m/s","D":"2e-5 m^2/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j"},
        {upstream.c_str(), "chemeng_raoult_isothermal_flash", "the question says 'upstream' before P", flash_kept},
        {vapour.c_str(), "chemeng_raoult_bubble_temperature", "'vapour'", bubble_kept},
        {"Wilson equation: x = [0.4, 0.6], transposed Lam = [[1, 0.6], [1.4, 1]]. gamma1?",
         "chemeng_wilson_activity_coefficients", "the question says 'transposed' before Lam", R"j({"x":[0.4,0.6]})j"},
        {"Kremser absorber: N = 4, A = 1.3, m = 1.5, Y_in = 0.04, x_in = 0. What is y_out?", kremser,
         "the question writes Y_in", R"j({"N":4.0,"A":1.3,"m":1.5,"x_in":0.0})j"},
        {"Recycle and purge: F0 = 150 mol/s of feed with an inert fraction 0.1, X = 0.25, f = 0.1. What is the purge "
         "flow P?",
         purge, "the question says 'inert fraction' of zA", R"j({"F0":"150 mol/s","X":0.25,"f":0.1})j"},
        {"Underwood minimum reflux: alpha = [2.5, 1.0, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0.0], lk = 1, hk = "
         "2, vapour fraction of the feed 0.25. Rmin?",
         underwood, "the question says 'vapour fraction' of q, which is 0 for saturated vapour",
         R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"lk":1.0,"hk":2.0})j"},
        {"Discrete PID output; the errors below are measurement minus set point. Kc = 2, tauI = 10 s, tauD = 1 s, dt "
         "= 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. u_last?",
         pid, "the question says 'measurement minus set point' of e", pid_settings},
        {"Ziegler-Nichols tuning: K = 1.5, closed-loop taus = [2, 1, 1], t_unit = min, controller = PI. Ku?", tuning,
         "the question says 'closed loop' of taus", R"j({"K":1.5,"t_unit":"min","controller":"PI"})j"},
        // The inlet's concentration is no value of the start.
        {"Unsteady well-mixed tank: V = 10 m3, q = 36 m3/h in and out, initially C_in = 0.5 mol/L, C0 = 0 mol/L, "
         "t = 1000 s. What is the tank concentration?",
         mixing, "the question says 'initially' before C_in",
         R"j({"V":"10 m^3","q":"36 m^3/h","C0":"0 mol/L","t":"1000 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Radial Darcy flow: k = 5e-14 m^2, net pay h = 12 m, mu = 2 mPa s, pe = 20 MPa, pw = 15 MPa, re = 300 m, "
         "rw = 0.1 m. Flow rate?",
         darcy, "q", darcy_inputs},
        {"Horner analysis: tp = 200 h, q = 250 bbl/day, mu = 1 cP, h = 15 ft, dt = [1, 2, 4, 8], t_unit = h, shut-in "
         "pressures pws = [2500, 2560, 2615, 2670], p_unit = psi. Permeability k?",
         horner, "k",
         R"j({"dt":[1,2,4,8],"pws":[2500,2560,2615,2670],"t_unit":"h","p_unit":"psi","tp":"200 h","q":"250 bbl/day","mu":"1 cP","h":"15 ft"})j"},
        {"Havlena-Odeh gas cap: F = [5.0e6, 9.3e6, 14.3e6, 19.5e6], oil expansion Eo = [0.025, 0.05, 0.08, 0.11], "
         "gas-cap expansion Eg = [0.01, 0.018, 0.027, 0.036], v_unit = bbl. Oil in place N?",
         gas_cap, "N",
         R"j({"F":[5.0e6,9.3e6,14.3e6,19.5e6],"Eo":[0.025,0.05,0.08,0.11],"Eg":[0.01,0.018,0.027,0.036],"v_unit":"bbl"})j"},
        {"Pump total head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, pump efficiency eta = 0.7. "
         "Shaft power?",
         pump, "P_shaft", pump_inputs},
        // "Initially" says the moment of the concentration at t = 0.
        {"Unsteady well-mixed tank: V = 10 m3, q = 36 m3/h in and out, inlet C_in = 0.5 mol/L, initially C0 = 0 "
         "mol/L, t = 1000 s. What is the tank concentration?",
         mixing, "C", R"j({"V":"10 m^3","q":"36 m^3/h","C_in":"0.5 mol/L","C0":"0 mol/L","t":"1000 s"})j"},
        {"Mass-transfer coefficient: geometry = flat_plate, u = 2 m/s, plate length L = 0.5 m, D = 2e-5 m^2/s, rho = "
         "1.2 kg/m^3, mu = 1.8e-5 Pa s. kc?",
         transfer, "kc",
         R"j({"geometry":"flat_plate","u":"2 m/s","L":"0.5 m","D":"2e-5 m^2/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j"},
        {operating.c_str(), "chemeng_raoult_bubble_temperature", "T",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","P":"760 mmHg"})j"},
        {"Kremser absorber: N = 4, A = 1.3, m = 1.5, y_in = 0.04, x_in = 0. What is y_out?", kremser, "y_out",
         R"j({"N":4.0,"A":1.3,"m":1.5,"y_in":0.04,"x_in":0.0})j"},
        // Words of the same sense as the meaning's, and of the capability's field.
        {"Kremser absorber: N = 4, A = 1.3, m = 1.5, inlet gas y_in = 0.04, inlet liquid x_in = 0. What is y_out?",
         kremser, "y_out", R"j({"N":4.0,"A":1.3,"m":1.5,"y_in":0.04,"x_in":0.0})j"},
        {"Radial Darcy flow: permeability k = 5e-14 m^2, net pay thickness h = 12 m, mu = 2 mPa s, reservoir pressure "
         "pe = 20 MPa, bottom-hole pressure pw = 15 MPa, drainage radius re = 300 m, wellbore radius rw = 0.1 m. Flow "
         "rate?",
         darcy, "q", darcy_inputs},
        {"Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. What is the purge flow P?", purge, "P",
         purge_inputs},
        {"Underwood minimum reflux: alpha = [2.5, 1.0, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0.0], lk = 1, hk = "
         "2, feed quality q = 0.75. Rmin?",
         underwood, "Rmin",
         R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"q":0.75,"lk":1.0,"hk":2.0})j"},
        {"Discrete PID output; the errors below are set point minus measurement. Kc = 2, tauI = 10 s, tauD = 1 s, dt "
         "= 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. u_last?",
         pid, "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"Ziegler-Nichols tuning: K = 1.5, process lags taus = [2, 1, 1], t_unit = min, controller = PI. Ku?", tuning,
         "Ku", R"j({"K":1.5,"taus":[2,1,1],"t_unit":"min","controller":"PI"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A stream or phase named right before a symbol that is not the one the
// input is of ("steam m" for the batch liquid's mass, "air rho" for the
// pumped liquid's density, "solvent F" for the carrier flow, "coolant T0"
// for the batch's start), and a word written without the qualifier that
// makes its input an excess ("air = 1.2" for the excess air) leave the value
// out of the form. The input's own stream, the liquid's substance and the
// qualifier said after the value still place it.
TEST(SureReading, AnotherStreamNamedBeforeASymbol) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* extraction = "chemeng_crosscurrent_extraction";
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* heating_tail = ", UA = 2000 W/K, T_s = 393.15 K, T0 = 293.15 K, t = 3600 s. What is T?";
    const std::string steam_mass = std::string("Batch heating: steam m = 50 kg, cp = 4180 J/(kg*K)") + heating_tail;
    const std::string air_cp = std::string("Batch heating: m = 1000 kg, air cp = 1005 J/(kg*K)") + heating_tail;
    const std::string own_words =
        std::string("Batch heating: liquid m = 1000 kg, liquid cp = 4180 J/(kg*K)") + heating_tail;
    const std::string water = std::string("Batch heating: water m = 1000 kg, water cp = 4180 J/(kg*K)") + heating_tail;
    constexpr const char* heating_inputs =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"393.15 K","T0":"293.15 K","t":"3600 s"})j";
    constexpr const char* coil_inputs =
        R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j";
    constexpr const char* extraction_inputs = R"j({"F":"20 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j";
    const Refused refused[] = {
        {steam_mass.c_str(), heating, "the question says 'steam' before m, which is the mass of liquid in the tank",
         R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"393.15 K","T0":"293.15 K","t":"3600 s"})j"},
        {air_cp.c_str(), heating, "the question says 'air' before cp",
         R"j({"m":"1000 kg","UA":"2000 W/K","T_s":"393.15 K","T0":"293.15 K","t":"3600 s"})j"},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, air rho = 1.2 kg/m^3. What is H?", pump,
         "the question says 'air' before rho, which is the liquid density", R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, air density rho = 1.2 kg/m^3. What is H?", pump,
         "the question says 'air' before rho", R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Crosscurrent extraction: solvent F = 20 kg/s, S = 20 kg/s, K = 1.5, N = 4, XF = 0.1. What is XN?",
         extraction, "the question says 'solvent' before F", R"j({"S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {"Batch coil cooling: M = 5000 kg, coolant cp = 4180 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), t_in = 15 "
         "degC, UA = 3000 W/K, T0 = 120 degC, t = 2 h. T?",
         coil, "the question says 'coolant' before cp, which is the specific heat of the batch liquid",
         R"j({"M":"5000 kg","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
        {"Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), t_in = 15 degC, UA "
         "= 3000 W/K, coolant T0 = 120 degC, t = 2 h. T?",
         coil, "the question says 'coolant' before T0",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","t":"2 h"})j"},
        {"Combustion: fuel = CH4, air = 1.2. What is y_CO2_dry?", flue,
         "the question writes 'air = 1.2', which does not say 'excess'", R"j({"fuel":"CH4"})j"},
        {"Adiabatic flame temperature: fuel = C3H8, air = 1.5, T_in = 300 K. T_ad?",
         "chemeng_adiabatic_flame_temperature", "the question writes 'air = 1.5', which does not say 'excess'",
         R"j({"fuel":"C3H8","T_in":"300 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {own_words.c_str(), heating, "T", heating_inputs},
        {water.c_str(), heating, "T", heating_inputs},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, water rho = 1000 kg/m^3. What is H?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, liquid density rho = 1000 kg/m^3. What is H?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        // The feed named as a stream holds its solute (XF = 0.1): only its
        // carrier is F.
        {"Crosscurrent extraction: feed carrier F = 20 kg/s, solvent S = 20 kg/s, K = 1.5, N = 4, XF = 0.1. What is "
         "XN?",
         extraction, "XN", extraction_inputs},
        {"Crosscurrent extraction: carrier F = 20 kg/s, S = 20 kg/s, K = 1.5, N = 4, XF = 0.1. What is XN?",
         extraction, "XN", extraction_inputs},
        {"Batch coil cooling: M = 5000 kg, batch cp = 2500 J/(kg*K), W = 2 kg/s, coolant cp_c = 4180 J/(kg*K), t_in "
         "= 15 degC, UA = 3000 W/K, T0 = 120 degC, t = 2 h. T?",
         coil, "T", coil_inputs},
        {"Combustion: fuel = CH4, air = 20 % excess. What is y_CO2_dry?", flue, "y_CO2_dry",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Combustion: fuel = CH4, excess air = 0.2. What is y_CO2_dry?", flue, "y_CO2_dry",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Relations, streams and tables as the question writes them: a relation
// written the other way round, a stream said to hold none of the solute, a
// value with arithmetic after its unit, a table by columns, and the part
// of the solute that stays in the raffinate.
TEST(SureReading, RelationsStreamsAndTablesAsWritten) {
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* blending = "chemeng_blending_flows";
    constexpr const char* blend_rest = "into P = 50 kg/s of product p = [0.3, 0.4, 0.3]. What is F1?";
    const std::string by_columns =
        std::string("Blending three feeds, one column of W per feed: W = [[0.6, 0.3, 0.1], [0.1, 0.6, 0.3], [0.3, "
                    "0.1, 0.6]] ") +
        blend_rest;
    const std::string by_rows = std::string("Blending three feeds, one row of W per feed: W = [[0.6, 0.3, 0.1], [0.1, "
                                            "0.6, 0.3], [0.3, 0.1, 0.6]] ") +
        blend_rest;
    const Refused refused[] = {
        {"Colburn absorber: y1 = 0.05, y2 = 0.0025, x2 = 0.0005, equilibrium x = m y with m = 2, A = 1.25, HOG = 40 "
         "cm. What is the packed height Z?",
         absorber, "the question writes x = m y", R"j({"y1":0.05,"y2":0.0025,"x2":0.0005,"A":1.25,"HOG":"40 cm"})j"},
        {"Kremser stripper: N = 5, stripping factor S = 1.4, m = 2.5, x_in = 0.02 and solute-free stripping gas with "
         "y_in = 0.001. x_out?",
         stripper, "the question says 'solute free', which y_in = 0.001 contradicts",
         R"j({"N":5.0,"S":1.4,"m":2.5,"x_in":0.02})j"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 0.025 1/yr * 12, t = 2 yr. What is the rate?",
         "chemeng_exponential_decline", "the value of Di is written with arithmetic after its unit",
         R"j({"qi":"1000 bbl/day","t":"2 yr"})j"},
        {"Filling well-mixed tank: V0 = 1 m3, q_in = 2 L/s, net outflow q_out = 1 L/s, C_in = 1 mol/L, C0 = 0 mol/L, "
         "t = 400 s. What is C?",
         "chemeng_variable_volume_tank", "the question says 'net' of q_out",
         R"j({"V0":"1 m^3","q_in":"2 L/s","C_in":"1 mol/L","C0":"0 mol/L","t":"400 s"})j"},
        {by_columns.c_str(), blending, "the question gives one column of W per 'feed'",
         R"j({"p":[0.3,0.4,0.3],"P":"50 kg/s"})j"},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. What fraction of "
         "the solute is left in the raffinate?",
         "chemeng_countercurrent_extraction", "the question says 'raffinate', but the result recovery",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Colburn absorber: y1 = 0.05, y2 = 0.0025, x2 = 0.0005, equilibrium y = m x with m = 2, A = 1.25, HOG = 40 "
         "cm. What is the packed height Z?",
         absorber, "Z", R"j({"y1":0.05,"y2":0.0025,"x2":0.0005,"m":2.0,"A":1.25,"HOG":"40 cm"})j"},
        {"Kremser stripper: N = 5, stripping factor S = 1.4, m = 2.5, x_in = 0.02 and solute-free stripping gas with "
         "y_in = 0. x_out?",
         stripper, "x_out", R"j({"N":5.0,"S":1.4,"m":2.5,"x_in":0.02,"y_in":0.0})j"},
        {by_rows.c_str(), blending, "F1",
         R"j({"W":[[0.6,0.3,0.1],[0.1,0.6,0.3],[0.3,0.1,0.6]],"p":[0.3,0.4,0.3],"P":"50 kg/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value named for the end of a process is not its start's, and a result
// asked for one part of a cascade or a bed is not the whole one's.
TEST(SureReading, EndsAndPartsAreNotTheWhole) {
    constexpr const char* cstr = "chemeng_cstr_volume_second_order";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* bed =
        "Ergun equation: dp = 3 mm, eps = 0.38, vs = 0.2 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, "
        "L = 2 m. ";
    constexpr const char* bed_inputs =
        R"j({"dp":"3 mm","eps":0.38,"vs":"0.2 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j";
    const std::string part = std::string(bed) + "What is the pressure drop over the first metre of the bed?";
    const std::string whole = std::string(bed) + "What is the pressure drop over the bed?";
    const Refused refused[] = {
        {"CSTR volume for a second-order reaction: v0 = 10 L/s, k = 0.01 L/(mol*s), final concentration of A 1 mol/L, "
         "X = 80 %. What is the reactor volume?",
         cstr, "the question says 'final' of CA0", R"j({"v0":"10 L/s","k":"0.01 L/(mol*s)","X":0.8})j"},
        {part.c_str(), ergun, "the question asks for the first metre only", bed_inputs},
        // Values of two substances for one fluid's property.
        {"Pitzer heat of vaporisation of ethanol: T = 452 K, Tc = 645.6 K of water, omega = 0.35. What is Hvap?",
         "chemeng_pitzer_heat_of_vaporization", "the question gives values of ethanol and of water", nullptr},
        // A gas whose moles change does not keep the density these models
        // hold constant.
        {"Recycle reactor for the first-order gas-phase reaction A -> 2B: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s, R "
         "= 2. What is the overall conversion?",
         "chemeng_recycle_reactor_first_order", "whose change in moles this capability does not take into account",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"CSTR volume for a second-order reaction: v0 = 10 L/s, k = 0.01 L/(mol*s), initial concentration of A 1 "
         "mol/L, X = 80 %. What is the reactor volume?",
         cstr, "V", R"j({"v0":"10 L/s","k":"0.01 L/(mol*s)","CA0":"1 mol/L","X":0.8})j"},
        {whole.c_str(), ergun, "dP", bed_inputs},
        {"Pitzer heat of vaporisation of ethanol: T = 452 K, Tc = 513.9 K, omega = 0.645. What is Hvap?",
         "chemeng_pitzer_heat_of_vaporization", "Hvap", R"j({"T":"452 K","Tc":"513.9 K","omega":0.645})j"},
        {"Recycle reactor for the first-order liquid-phase reaction A -> 2B: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 "
         "1/s, R = 2. What is the overall conversion?",
         "chemeng_recycle_reactor_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A conversion stated for one species against the number of the species
// that the capability's key names.
TEST(SureReading, AConversionIsOfTheKeySpecies) {
    constexpr const char* reactor = "chemeng_adiabatic_reactor_temperature";
    constexpr const char* data = "Adiabatic reactor: n0 = [1, 2, 0], nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], "
                                 "[45, 0.02]], dH = -60000 J/mol, T_ref = 298.15 K, T_in = 400 K, key = 1, ";
    constexpr const char* kept = R"j({"n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],)j"
                                 R"j("dH":"-60000 J/mol","T_ref":"298.15 K","T_in":"400 K")j";
    const std::string of_b = std::string(data) + "conversion of B X = 0.8. T_out?";
    const std::string of_a = std::string(data) + "conversion of A X = 0.8. T_out?";
    const std::string kept_b = std::string(kept) + "}";
    const std::string kept_a = std::string(kept) + R"j(,"key":1.0,"X":0.8})j";
    const Refused refused[] = {
        {of_b.c_str(), reactor, "the question gives the conversion of B, but key = 1.0 names another species",
         kept_b.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {{of_a.c_str(), reactor, "T_out", kept_a.c_str()}};
    for (const Answered& q : answered) expect_answered(q);
}

// What a value is of, said around it: the whole slurry for the filtrate, one
// species of a feed that is A plus inert, the reactor's inlet where the
// recycle has joined the fresh feed, a moment before the step, a rise for a
// temperature, a liquid fuel for a capability that burns gases, and the
// density and the viscosity of two fluids.
TEST(SureReading, WhatAValueIsOfIsTheInputs) {
    constexpr const char* filter = "chemeng_cake_filtration_volume";
    constexpr const char* recycle = "chemeng_recycle_reactor_first_order";
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* sphere = "chemeng_mass_transfer_coefficient";
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    const Refused refused[] = {
        {"Constant-pressure cake filtration: A = 1 m2, dP = 100 kPa, slurry viscosity mu = 5 cP, alpha = 1e11 m/kg, "
         "c = 20 kg/m3, Rm = 1e10 1/m. What filtrate volume is collected in t = 10 min?",
         filter, "the question says 'slurry' before mu",
         R"j({"A":"1 m^2","dP":"100 kPa","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j"},
        {"Reactor with recycle and purge: fresh feed of A F0 = 100 mol/s, zA = 0.98, single-pass X = 0.25, purge "
         "fraction f = 0.1. What is the recycle flow?",
         purge, "the question says 'of A' before F0", R"j({"zA":0.98,"X":0.25,"f":0.1})j"},
        {"Plug-flow reactor with recycle, first order: v0 = 0.03 m3/s entering the reactor, V = 20 m3, k = 0.001 "
         "1/s, R = 2. What is the overall conversion?",
         recycle, "the question gives v0 where the recycle has joined", R"j({"V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
        {"Plug-flow reactor with recycle, first order: v0 = 0.03 m3/s at the reactor (fresh plus recycle), V = 20 "
         "m3, k = 0.001 1/s, R = 2. What is the overall conversion?",
         recycle, "the words after v0 are not read", R"j({"V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
        {"FOPDT step response: K = 2, tau = 5 min, theta = 1 min, M = 5. What is y at t = 6 min before the step?",
         fopdt, "the words after t are not read", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0})j"},
        {"Adiabatic flame temperature of C3H8 liquid with 20 % excess air and T_in = 300 K. What is T_ad?", flame,
         "the question says 'liquid'", R"j({"fuel":"C3H8","excess_air":0.2,"T_in":"300 K"})j"},
        {"Mass-transfer coefficient for a sphere (Ranz-Marshall): u = 0.01 m/s, L = 1 mm, D = 5e-9 m2/s, rho = "
         "1000 kg/m3 of the water, mu = 0.018 cP of the air. What is kc?",
         sphere, "the question gives values of water and of air", nullptr},
        {"Batch heating time of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, medium at T_s = "
         "393.15 K, initial T0 = 293.15 K, a temperature rise of 60 K. What is the time needed?",
         heating_time, "the words before 60 say 'rise', which T is not",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"393.15 K","T0":"293.15 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Constant-pressure cake filtration: A = 1 m2, dP = 100 kPa, filtrate viscosity mu = 5 cP, alpha = 1e11 "
         "m/kg, c = 20 kg/m3, Rm = 1e10 1/m. What filtrate volume is collected in t = 10 min?",
         filter, "V",
         R"j({"A":"1 m^2","dP":"100 kPa","mu":"5 cP","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m",)j"
         R"j("t":"10 min"})j"},
        {"Reactor with recycle and purge: fresh feed F0 = 100 mol/s, zA = 0.98, single-pass X = 0.25, purge "
         "fraction f = 0.1. What is the recycle flow?",
         purge, "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
        {"Plug-flow reactor with recycle, first order: fresh feed v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s, R = 2. "
         "What is the overall conversion?",
         recycle, "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
        {"FOPDT step response: K = 2, tau = 5 min, theta = 1 min, M = 5. What is y at t = 6 min after the step?", fopdt,
         "y", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
        {"Adiabatic flame temperature of C3H8 with 20 % excess air and T_in = 300 K. What is T_ad?", flame, "T_ad",
         R"j({"fuel":"C3H8","excess_air":0.2,"T_in":"300 K"})j"},
        {"Mass-transfer coefficient for a sphere (Ranz-Marshall): u = 0.01 m/s, L = 1 mm, D = 5e-9 m2/s, rho = "
         "1000 kg/m3 and mu = 1 cP of the water. What is kc?",
         sphere, "kc",
         R"j({"geometry":"sphere","u":"0.01 m/s","L":"1 mm","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 cP"})j"},
        {"Batch heating time of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, medium at T_s = "
         "393.15 K, initial T0 = 293.15 K, a temperature of 353.15 K to reach. What is the time needed?",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"393.15 K","T0":"293.15 K",)j"
         R"j("T":"353.15 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words that say which way things go or how many there are, against the
// values: a reaction that makes the capability's reactant, cooling from a
// lower to a higher temperature, "three stages" with N = 4, a suction lift
// with a positive height.
TEST(SureReading, TheWayAndTheCountAreTheValues) {
    constexpr const char* pfr = "chemeng_pfr_volume_first_order";
    constexpr const char* heat = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* heat_inputs = R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j";
    constexpr const char* stages =
        "ideal stages, N = 4, F = 500 kg/h, S = 400 kg/h, K = 1.2, XF = 0.08, YS = 0. What is XN?";
    const std::string three = std::string("Countercurrent extraction with three ") + stages;
    const std::string four_n = std::string("Countercurrent extraction with ") + stages;
    const Refused refused[] = {
        {"PFR volume for a first-order liquid reaction B -> A: v0 = 0.01 m3/s, k = 0.001 1/s, 90 % conversion of A. "
         "What is the reactor volume?",
         pfr, "the question writes the reaction 'B -> A', in which A is made", nullptr},
        {"Sensible heat to cool a gas with a polynomial cp: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. "
         "What is the heat added?",
         heat, "the question says 'cool', but T2 is above T1", heat_inputs},
        {three.c_str(), extraction, "the question says 'three stage', but N = 4.0",
         R"j({"F":"500 kg/h","S":"400 kg/h","K":1.2,"XF":0.08,"YS":0.0})j"},
        {"Net positive suction head available for a suction lift: p_s = 1 atm, p_v = 2.339 kPa, rho = 998 kg/m3, z_s "
         "= 2 m, h_f = 0.5 m. What is NPSHa?",
         npsh, "the question says 'suction lift', for which z_s is negative",
         R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","h_f":"0.5 m"})j"},
        {"Net positive suction head available with the pump above the tank: p_s = 1 atm, p_v = 2.339 kPa, rho = 998 "
         "kg/m3, z_s = 2 m, h_f = 0.5 m. What is NPSHa?",
         npsh, "for which z_s is negative", R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","h_f":"0.5 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"PFR volume for a first-order liquid reaction A -> B: v0 = 0.01 m3/s, k = 0.001 1/s, 90 % conversion of A. "
         "What is the reactor volume?",
         pfr, "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        {"Sensible heat to warm a gas with a polynomial cp: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. "
         "What is the heat added?",
         heat, "Q", heat_inputs},
        {four_n.c_str(), extraction, "XN", R"j({"F":"500 kg/h","S":"400 kg/h","K":1.2,"N":4.0,"XF":0.08,"YS":0.0})j"},
        {"Net positive suction head available for a suction lift: p_s = 1 atm, p_v = 2.339 kPa, rho = 998 kg/m3, z_s "
         "= -2 m, h_f = 0.5 m. What is NPSHa?",
         npsh, "NPSHa", R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"-2 m","h_f":"0.5 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A comma inside a written list parts its items only where the list's own
// writing says so: one list with commas spaced and unspaced ("[1,5, 2, 0]",
// "[3,200, 2,925]") holds decimal commas or thousands separators, and two
// whole numbers under a bare comma set apart from their "=" may be one
// number. Such a list is left out of the form; lists written one way
// throughout, and every item of a list in words, are read.
TEST(SureReading, CommasInsideListsAreReadOnlyWhenTheyPartItems) {
    const Refused refused[] = {
        {"Mass to mole fractions: w = [0,5, 0,5], MW = [32, 18] g/mol. Mean molar mass?",
         "chemeng_mass_to_mole_fractions", "the list [0,5, 0,5] has commas with a space after them and commas without",
         R"j({"MW":[32,18]})j"},
        {"p/z material balance: p = [3,200, 2,925, 2,525, 2,125] psi, z = [0.85, 0.84, 0.83, 0.82], Gp = [0, 15, 35, "
         "55] Bscf. G?",
         "chemeng_gas_pz_material_balance", "some may be decimal commas or thousands separators",
         R"j({"z":[0.85,0.84,0.83,0.82],"Gp":[0,15,35,55],"p_unit":"psi","gp_unit":"Bscf"})j"},
        // Inside a list of lists too.
        {"Blending: W = [[0,9, 0,1], [0,2, 0,8]], p = [0.5, 0.5], P = 100 kg/s. Flow of the first feed?",
         "chemeng_blending_flows", "the list [[0,9, 0,1], [0,2, 0,8]] has commas with a space after them",
         R"j({"p":[0.5,0.5],"P":"100 kg/s"})j"},
        // A list in words, not assigned to a symbol.
        {"Mass to mole fractions of mass fractions [0,5, 0,5] and molar masses [32, 18] g/mol: what is the mean "
         "molar mass?",
         "chemeng_mass_to_mole_fractions", "the list [0,5, 0,5] has commas with a space after them", nullptr},
        // A list in words, read as a run of numbers.
        {"Ziegler-Nichols tuning of lags 1, 1,5 and 2 min with K = 2, PID: Kc?", "chemeng_ziegler_nichols_tuning",
         "the numbers from 1 are parted by commas with a space after them and commas without",
         R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        {"Frequency response of first-order lags: K = 2, \u03C4 = [2,5] s, w = 0.1 rad/s. Amplitude ratio?",
         "chemeng_lag_frequency_response", "'[2,5]' may be one number written with a decimal comma",
         R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Frequency response of first-order lags: K = 2, \u03C4 = [2, 5] s, w = 0.1 rad/s. Amplitude ratio?",
         "chemeng_lag_frequency_response", "AR", R"j({"K":2.0,"taus":[2,5],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Frequency response of first-order lags: K = 2, \u03C4 = [2.5] s, w = 0.1 rad/s. Amplitude ratio?",
         "chemeng_lag_frequency_response", "AR", R"j({"K":2.0,"taus":[2.5],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Mass to mole fractions: w = [0.3,0.7], MW = [32, 18] g/mol. Mean molar mass?",
         "chemeng_mass_to_mole_fractions", "MW_mean", R"j({"w":[0.3,0.7],"MW":[32,18]})j"},
        {"RTD moments: t = [0,1,2,3,4] min, C = [0,2,4,2,0] mg/L. What is the mean residence time?",
         "chemeng_rtd_moments", "t_mean", R"j({"t":[0,1,2,3,4],"C":[0,2,4,2,0],"t_unit":"min"})j"},
        {"Ziegler-Nichols tuning of lags 1, 1.5 and 2 min with K = 2, PID: Kc?", "chemeng_ziegler_nichols_tuning", "Kc",
         R"j({"K":2.0,"taus":[1.0,1.5,2.0],"t_unit":"min","controller":"PID"})j"},
        // The item after "and" closes the list, whatever follows it.
        {"Discrete PID controller: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, errors 1.0, 0.8, 0.5 and 0.3, bias = "
         "50. What is the controller output at the last sample?",
         pid, "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        {"Discrete PID controller: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, errors 1.0, 0.8 and 0.5, bias = 50. "
         "What is the controller output at the last sample?",
         pid, "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5],"bias":50.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value said of a case other than the question's ("would be 1 for pure
// A"), the size of a vessel that the question fills only in part, and a
// capital letter that writes a mole ratio where the input is a mole
// fraction are not the input's value: the form leaves them out.
TEST(SureReading, ValuesOfAnotherCaseOrQuantityStayOutOfTheForm) {
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_second_order";
    constexpr const char* gas_pfr_inputs = R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","X":0.8})j";
    constexpr const char* mixing = "chemeng_unsteady_mixing_tank";
    const Refused refused[] = {
        {"Second-order gas PFR: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol\u00B7s), X = 0.8; "
         "\u03B5 would be 1 for pure A but the feed is half inert. V?",
         gas_pfr, "the question says 'would be' of eps", gas_pfr_inputs},
        {"Second-order gas PFR: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol\u00B7s), X = 0.8; eps "
         "would have been 1 for pure A. V?",
         gas_pfr, "the question says 'would be' of eps", gas_pfr_inputs},
        {"Unsteady mixing tank: the 10 m^3 tank is kept half full, q = 0.01 m^3/s, C_in = 500 mol/m^3, C0 "
         "= 0 mol/m^3, t = 1000 s. Concentration C?",
         mixing, "the question says 'half full' of V",
         R"j({"q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Second-order gas PFR: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol s), X = 0.8; if the feed were "
         "pure A, eps = 1. V?",
         gas_pfr, "the question says 'if ... were' of eps", gas_pfr_inputs},
        {"Unsteady mixing tank: the 10 m^3 tank is kept 80 % full, q = 0.01 m^3/s, C_in = 500 mol/m^3, C0 = 0 "
         "mol/m^3, t = 1000 s. Concentration C?",
         mixing, "the question says '80 % full' of V", nullptr},
        {"Unsteady mixing tank: a 10 m^3 tank, three-quarters full, q = 0.01 m^3/s, C_in = 500 mol/m^3, C0 = 0 "
         "mol/m^3, t = 1000 s. Concentration C?",
         mixing, "the question says 'three-quarters full' of V",
         R"j({"q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, Y_in = 0.05, X_in = 0", "chemeng_kremser_absorber",
         "the question writes Y_in, and y_in is the solute mole fraction", R"j({"N":5.0,"A":1.4,"m":2.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Second-order gas PFR: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol\u00B7s), X = 0.8, eps "
         "= 0.5. V?",
         gas_pfr, "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":0.5,"X":0.8})j"},
        {"Unsteady mixing tank: V = 5 m^3, q = 0.01 m^3/s, C_in = 500 mol/m^3, C0 = 0 mol/m^3, t = 1000 "
         "s. Concentration C?",
         mixing, "C", R"j({"V":"5 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0", "chemeng_kremser_absorber", "y_out",
         R"j({"A":1.4,"N":"5","m":2.0,"x_in":0.0,"y_in":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

} // namespace

// Numbers as people paste them: a sign spaced off its digits after "=", a
// vulgar or written fraction, a power of ten in superscripts and a per mille
// are read exactly, and so is a value in two parts whose units step exactly;
// a space or a point that may group thousands, another value in two parts, a
// value written against another and a factor after a list are doubts, and
// the form leaves that value out rather than keep a part of it.
TEST(SureReading, PastedNumbersAreReadExactlyOrDoubted) {
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* head = "Pump head: p1 = 1 bar, p2 = 3 bar, rho = 998 kg/m^3, ";
    const std::string pump_dz = std::string(head) + "dz = ";
    const std::string questions[] = {
        pump_dz + "\u2212 3 m. What is the total head?", pump_dz + "- 3 m. What is the total head?",
        pump_dz + "\u2013 3 m. What is the total head?", pump_dz + "-3 m. What is the total head?",
        pump_dz + "1\u00BD m. What is the total head?",  pump_dz + "\u00BD m. What is the total head?",
    };
    const char* dz[] = {"-3 m", "-3 m", "-3 m", "-3 m", "1.5 m", "0.5 m"};
    for (std::size_t i = 0; i < std::size(questions); ++i) {
        const std::string inputs =
            std::string(R"j({"p1":"1 bar","p2":"3 bar","rho":"998 kg/m^3","dz":")j") + dz[i] + "\"}";
        expect_answered({questions[i].c_str(), pump, "H", inputs.c_str()});
    }
    const Answered answered[] = {
        {"Rackett liquid volume of propane: T = \u2013 15 \u00B0C, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. What "
         "is Vm?",
         "chemeng_rackett_liquid_volume", "Vm", R"j({"T":"-15 °C","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j"},
        {"Kremser absorber: N = 4, A = 1.2, m = 2/3, y_in = 0.04, x_in = 0. What is y_out?", kremser, "y_out",
         R"j({"N":4.0,"A":1.2,"m":0.6666666666666666,"y_in":0.04,"x_in":0.0})j"},
        {"Kremser absorber: N = 4, A = 1.2, m = 0.8, y_in = 4 \u2030, x_in = 0. What is y_out?", kremser, "y_out",
         R"j({"N":4.0,"A":1.2,"m":0.8,"y_in":0.004,"x_in":0.0})j"},
        {"Kremser absorber: N = 4, A = 1.2, m = 0.8, y_in = 4\u00D710\u207B\u00B3, x_in = 0. What is y_out?", kremser,
         "y_out", R"j({"N":4.0,"A":1.2,"m":0.8,"y_in":0.004,"x_in":0.0})j"},
        {"Fenske minimum stages: alpha = 2.2, xD = 0.98, xB = 10\u207B\u00B2. Nmin?", "chemeng_fenske_minimum_stages",
         "Nmin", R"j({"alpha":2.2,"xD":0.98,"xB":0.01})j"},
        {"CSTR conversion, first order: v0 = 0.01 m3/s, V = 20 m3, k = 2.5 \u00D7 10\u207B\u2074 1/s. What is X?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"2.5e-4 1/s"})j"},
        // A unit's "1/s" after a value is no fraction of it.
        {"CSTR conversion, first order: v0 = 0.01 m3/s, V = 20 m3, k = 0.00025 1/s. What is X?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.00025 1/s"})j"},
        {"Exponential decline: qi = 2.5 bbl/day, Di = 0.2 1/yr, t = 3 yr. What is the rate?",
         "chemeng_exponential_decline", "q", R"j({"qi":"2.5 bbl/day","Di":"0.2 1/yr","t":"3 yr"})j"},
        // A sign after a word that a value follows is the value's.
        {"Rackett liquid volume of propane at a temperature of - 20 \u00B0C with Tc = 369.83 K, Pc = 42.48 bar and "
         "Zc = 0.2763. What is Vm?",
         "chemeng_rackett_liquid_volume", "Vm", R"j({"T":"-20 °C","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j"},
        {"Antoine vapour pressure: A = 8.07131, B = 1730.63, C = 233.426, units = mmHg_degC, base = log10, T = "
         "\u201110 \u00B0C",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"-10 °C"})j"},
        // Two parts whose units step exactly are summed in the smaller one.
        {"Batch heating temperature: m = 800 kg, cp = 4180 J/(kg K), UA = 1500 W/K, T_s = 110 \u00B0C, T0 = 25 "
         "\u00B0C, t = 2 h 15 min. What is the liquid temperature?",
         heating, "T",
         R"j({"m":"800 kg","cp":"4180 J/(kg*K)","UA":"1500 W/K","T_s":"110 °C","T0":"25 °C","t":"135 min"})j"},
        {"Pump head: p1 = 1 bar, p2 = 3 bar, rho = 998 kg/m^3, dz = 3 m 20 cm. What is the total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"3 bar","rho":"998 kg/m^3","dz":"320 cm"})j"},
        {"Sensible heat with a polynomial cp: n = 4 mol, a = 29, b = 0.002, T1 = 320 K and T2 = 470 K. Q?",
         "chemeng_sensible_heat_cp_polynomial", "Q", R"j({"n":"4 mol","a":29.0,"b":0.002,"T1":"320 K","T2":"470 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Kremser absorber: N = 4, A = 1.2, m = 1\u2153, y_in = 0.04, x_in = 0. What is y_out?", kremser,
         "the value of m is written with '\u2153' after its digits", R"j({"N":4.0,"A":1.2,"y_in":0.04,"x_in":0.0})j"},
        // An efficiency in per mille is a slip more likely than a value.
        {"Pump total head and power: p1 = 1 bar, p2 = 3 bar, rho = 998 kg/m^3, dz = 2 m, Q = 0.02 m^3/s, eta = "
         "0.65\u2030. Shaft power?",
         pump, "eta is written in per mille",
         R"j({"p1":"1 bar","p2":"3 bar","rho":"998 kg/m^3","dz":"2 m","Q":"0.02 m^3/s"})j"},
        {"Antoine vapour pressure: A = 7.96681, B = 1 668.21, C = 228, units = mmHg_degC, base = log10, T = 60 \u00B0C",
         "chemeng_antoine_vapour_pressure", "the value of B is written with spaces between its digits",
         R"j({"A":7.96681,"C":228.0,"units":"mmHg_degC","base":"log10","T":"60 °C"})j"},
        {"Antoine vapour pressure: A = 7.96681, B = 1'668.21, C = 228, units = mmHg_degC, base = log10, T = 60 \u00B0C",
         "chemeng_antoine_vapour_pressure", "the value of B is written with an apostrophe in it",
         R"j({"A":7.96681,"C":228.0,"units":"mmHg_degC","base":"log10","T":"60 °C"})j"},
        {"Exponential decline: qi = 2.000 bbl/day, Di = 0.2 1/yr, t = 3 yr. What is the rate?",
         "chemeng_exponential_decline", "the value of qi is written with a point that may group thousands",
         R"j({"Di":"0.2 1/yr","t":"3 yr"})j"},
        // 75 min is no part of an hour.
        {"Batch heating temperature: m = 800 kg, cp = 4180 J/(kg K), UA = 1500 W/K, T_s = 110 \u00B0C, T0 = 25 "
         "\u00B0C, t = 2 h 75 min. What is the temperature?",
         heating, "the value of t is written in two parts",
         R"j({"m":"800 kg","cp":"4180 J/(kg*K)","UA":"1500 W/K","T_s":"110 °C","T0":"25 °C"})j"},
        {"Harmonic decline: qi = 800 bbl/day, Di = 0.3 1/yr, t = 2 yr 3 months. Rate?", "chemeng_harmonic_decline",
         "the value of t is written in two parts", R"j({"qi":"800 bbl/day","Di":"0.3 1/yr"})j"},
        {"Sensible heat with a polynomial cp: n = 4 mol, a = 29, b = 0.002, T1 = 320 K and T2 = T1 + 150 K. Q?",
         "chemeng_sensible_heat_cp_polynomial", "the value of T2 is written against another value",
         R"j({"n":"4 mol","a":29.0,"b":0.002,"T1":"320 K"})j"},
        {"Rackett liquid volume: T = Tc \u2212 80 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Vm?",
         "chemeng_rackett_liquid_volume", "the value of T is written against another value",
         R"j({"Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 0.3 1/yr, t = 2 yr 6 mo. What is the rate?",
         "chemeng_exponential_decline", "the value of t is written in two parts",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr"})j"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 0.3 1/yr, t = 1 yr and 6 months. What is the rate?",
         "chemeng_exponential_decline", "the value of t is written in two parts",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr"})j"},
        {"Kremser absorber: N = 4, A = 1.2, m = 4 / 5, y_in = 0.04, x_in = 0. What is y_out?", kremser,
         "the value of m is written as a fraction", R"j({"N":4.0,"A":1.2,"y_in":0.04,"x_in":0.0})j"},
        {"Kremser absorber: N = 4, A = 1.2, m = 0.8, y_in = 0.004, x_in = 1/0. What is y_out?", kremser,
         "the value of x_in is written as a fraction", R"j({"N":4.0,"A":1.2,"m":0.8,"y_in":0.004})j"},
        // A sign spaced off the digits after no word that a value follows
        // makes the number part of a sum.
        {"Pump head: p1 = 1 bar, p2 = 3 bar, rho = 998 kg/m^3 with the outlet at the inlet level - 3 m. What is the "
         "total head?",
         pump, "the value 3 is written in a form this reader does not read",
         R"j({"p1":"1 bar","p2":"3 bar","rho":"998 kg/m^3"})j"},
        {"Rachford-Rice flash: z = [0.6, 0.4], K = [21.0, 3.5] \u00D7 10\u207B\u00B9. Vapour fraction?",
         "chemeng_rachford_rice_flash", "the list of K is written with a factor after it", R"j({"z":[0.6,0.4]})j"},
        {"Column balance: feed 2 400 kmol/h at 40 mol % light, distillate 95 mol %, bottoms 5 mol %. Distillate "
         "flow?",
         separator, "the value 2 400 is written in a form this reader does not read", "{}"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A time in two parts that no "t =" heads ("a reaction time of 1 h 30 min",
// "after 16 min 40 s") sums as exactly as an assigned one. Parts that do not
// step exactly (75 min is no part of an hour, half an hour before minutes)
// and a second part in another kind (30 m, a length) stay unread.
TEST(SureReading, AFreeTimeInTwoPartsIsItsSum) {
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    const Answered answered[] = {
        {"First-order batch reactor with k = 0.02 1/min and a reaction time of 1 h 30 min. What is the conversion?",
         batch, "X", R"j({"k":"0.02 1/min","t":"90 min"})j"},
        {"The Tuesday batch: first order, k = 3.6 h^-1. Conversion after 16 min 40 s?", batch, "X",
         R"j({"k":"3.6 h^-1","t":"1000 s"})j"},
        {"A first-order liquid reaction with k = 0.15 per minute runs batchwise for 2 min 30 s. What conversion is "
         "reached?",
         batch, "X", R"j({"k":"0.15 1/min","t":"150 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"First-order batch reactor with k = 0.02 1/min and a reaction time of 2 h 75 min. What is the conversion?",
         batch, "could not be placed", R"j({"k":"0.02 1/min"})j"},
        {"First-order batch reactor with k = 0.02 1/min and a reaction time of 1.5 h 30 min. What is the conversion?",
         batch, "could not be placed", R"j({"k":"0.02 1/min"})j"},
        // A second part the reader does not read may still be the time's:
        // the first part alone is no sure time.
        {"Batch reactor conversion, first order: k = 0.02 1/min, reaction time 1 h 30 m. Conversion X?", batch,
         "the time 1 h is followed by '30 m'", R"j({"k":"0.02 1/min"})j"},
        {"Batch reactor conversion, first order: k = 0.001 1/s, t = 1 h 30. Conversion X?", batch,
         "the time 1 h is followed by '30.'", R"j({"k":"0.001 1/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "CSTR 20 m3, feed 10 L/s": a volume right after the reactor's own short
// name is its volume, as in "a 20 m3 CSTR". A volume after another vessel's
// noun, or after the short name of a reactor the capability is not, stays
// unplaced; a feed of A in mmol/m3 is doubted for its prefix.
TEST(SureReading, AVolumeAfterTheReactorsOwnNameIsItsVolume) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* pfr2 = "chemeng_pfr_conversion_second_order";
    const Answered answered[] = {
        {"CSTR 20 m3, feed 10 L/s, k = 0.001 1/s, first order. X?", cstr, "X",
         R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"CSTR 5 m\u00B3, 0.5 m\u00B3/min feed, k = 0.2 1/min, first order. Conversion in percent?", cstr, "X",
         R"j({"v0":"0.5 m³/min","V":"5 m³","k":"0.2 1/min"})j"},
        {"PFR 20 m\u00B3, feed 0.01 m\u00B3/s, k = 3.6 h\u207B\u00B9. X?", "chemeng_pfr_conversion_first_order", "X",
         R"j({"v0":"0.01 m³/s","V":"20 m³","k":"3.6 h^-1"})j"},
        {"PFR 2 m3, v0 = 0.01 m3/s, second order k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3. conversion?", pfr2, "X",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"CSTR, feed tank 50 m3, feed 10 L/s, k = 0.001 1/s, first order. X?", cstr, "could not be placed",
         R"j({"v0":"10 L/s","k":"0.001 1/s"})j"},
        {"PFR 20 m3, feed 10 L/s, k = 0.001 1/s, first order. CSTR conversion?", cstr, "could not be placed",
         R"j({"v0":"10 L/s","k":"0.001 1/s"})j"},
        {"PFR 2 m3, v0 = 0.01 m3/s, second order k = 1e-5 m3/(mol s), CA0 = 1000 mmol/m3. conversion?", pfr2,
         "check the prefix", R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "xB = 500 ppm (mole)": parts per million with the moles said as their
// basis are a mole fraction times a million. A bare ppm, a ppm of the mass
// or by weight, a ppm of a share that is no mole fraction, and a basis the
// words after it contradict stay doubts.
TEST(SureReading, PartsPerMillionOfTheMoles) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95})j";
    const Answered answered[] = {
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 500 ppm (mole). Nmin?", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.0005})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 500 ppm (molar), x_in = 0. y_out?", kremser, "y_out",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.0005,"x_in":0.0})j"},
        {"Stripping column of N = 6 theoretical stages with S = 1.5, m = 3, x_in = 100 ppm (mol) and y_in = 0. "
         "Solute mole fraction in the leaving liquid?",
         "chemeng_kremser_stripper", "x_out", R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.0001,"y_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 500 ppm. Nmin?", fenske, "'ppm'", fenske_inputs},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 500 ppm (mass). Nmin?", fenske, "'mass'", fenske_inputs},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 500 ppmw. Nmin?", fenske, "'ppmw'", fenske_inputs},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 500 ppm (mole) of the heavy component. Nmin?", fenske, "'heavy'",
         fenske_inputs},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 500 ppm (mole). XN?",
         "chemeng_countercurrent_extraction", "YS is written in ppm of the moles"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 500 ppm (molar) 0.0005, x_in = 0. y_out?", kremser,
         "could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}
// A share in ppm or percent of the moles said "of" a substance says whose
// share it is: for the light component's only the first of a binary named
// ("benzene" of a benzene-toluene column) or the substance every share of
// the light component is written of; for the solute's none but the solute.
// Water, a third substance or the heavy one of the binary leave the input
// open, whatever the value would give.
TEST(SureReading, PartsPerMillionOfAnotherSubstance) {
    constexpr const char* balance = "chemeng_binary_separator_balance";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* balance_inputs = R"j({"F":"120 kmol/h","zF":0.35,"xD":0.96})j";
    constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95})j";
    const Answered answered[] = {
        {"Benzene-toluene column: F = 120 kmol/h, zF = 0.35, xD = 0.96, xB = 500 ppm (mole) of benzene. Bottoms "
         "flow?",
         balance, "B", R"j({"F":"120 kmol/h","zF":0.35,"xD":0.96,"xB":0.0005})j"},
        {"Two-product column: F = 120 kmol/h, zF = 0.35 methanol, xD = 0.96 methanol, xB = 500 ppm (mole) of "
         "methanol. Bottoms flow?",
         balance, "B", R"j({"F":"120 kmol/h","zF":0.35,"xD":0.96,"xB":0.0005})j"},
        {"Column Pine: distillate 95 mol% of methanol, bottoms 5 mol% of methanol, average relative volatility 2.5. "
         "Minimum stages at total reflux?",
         fenske, "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {"N = 5, A = 1.4, m = 2, y_in = 500 ppm (mole) of the solute, x_in = 0. y_out?", "chemeng_kremser_absorber",
         "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.0005,"x_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Two-product column: F = 120 kmol/h, zF = 0.35, xD = 0.96, xB = 500 ppm (mole) of water. Bottoms flow?",
         balance, "the question says 'water' after the value of xB", balance_inputs},
        // Methanol may be the light component or a third one.
        {"Two-product column: F = 120 kmol/h, zF = 0.35, xD = 0.96, xB = 500 ppm (mole) of methanol. Bottoms flow?",
         balance, "the question says 'methanol' after the value of xB", balance_inputs},
        {"Benzene-toluene column: F = 120 kmol/h, zF = 0.35, xD = 0.96, xB = 500 ppm (mole) of toluene. Bottoms "
         "flow?",
         balance, "the question says 'toluene' after the value of xB", balance_inputs},
        {"Benzene-toluene, Fenske: alpha = 2.5, xD = 0.95, xB = 0.05 mol% of toluene. Minimum stages?", fenske,
         "the question says 'toluene' after the value of xB", fenske_inputs},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05 mol% of water. Minimum stages?", fenske,
         "the question says 'water' after the value of xB", fenske_inputs},
        {"N = 5, A = 1.4, m = 2, y_in = 500 ppm (mole) of water, x_in = 0. y_out of the solute?",
         "chemeng_kremser_absorber", "the question says 'water' after the value of y_in",
         R"j({"N":5.0,"A":1.4,"m":2.0,"x_in":0.0})j"},
        {"Stripping column of N = 6 theoretical stages with S = 1.5, m = 3, x_in = 100 ppm (mole) of water and "
         "y_in = 0. Solute mole fraction in the leaving liquid?",
         "chemeng_kremser_stripper", "the question says 'water' after the value of x_in",
         R"j({"N":6.0,"S":1.5,"m":3.0,"y_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "solvent with 0.1 mol% water", "stripping gas with 0.1 mol% water": a
// share of the entering stream right followed by a substance that is not
// the solute is that substance's share, written without "of" as with it.
// The solute's own share stays read.
TEST(SureReading, AShareOfAnotherSubstanceInTheEnteringStream) {
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    const Refused refused[] = {
        {"Kremser absorber, 5 stages, A = 1.4, m = 2, y_in = 0.05, solvent with 0.1 mol% water. Fraction absorbed?",
         kremser, "the question says 'water' after the value of x_in",
         R"j({"N":5,"A":1.4,"m":2.0,"y_in":0.05})j"},
        {"Kremser absorber, 5 stages, A = 1.4, m = 2, y_in = 0.05, x_in = 0.1 mol% water. Fraction absorbed?",
         kremser, "the question says 'water' after the value of x_in", R"j({"N":5,"A":1.4,"m":2.0,"y_in":0.05})j"},
        {"Kremser stripper, 5 stages, S = 1.4, m = 2, liquid in at x_in = 0.05, stripping gas with 0.1 mol% water. "
         "Fraction stripped?",
         stripper, "the question says 'water' after the value of y_in", R"j({"N":5,"S":1.4,"m":2.0,"x_in":0.05})j"},
        {"Kremser stripper, 5 stages, S = 1.4, m = 2, x_in = 0.05, stripping gas with 0.1 mol% air. Fraction "
         "stripped?",
         stripper, "the question says 'air' after the value of y_in", R"j({"N":5,"S":1.4,"m":2.0,"x_in":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Kremser absorber, 5 stages, A = 1.4, m = 2, y_in = 0.05, solvent with 0.1 mol% solute. Fraction absorbed?",
         kremser, "recovery", R"j({"N":5,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.001})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}
// Months that make whole quarters of a year are that part of a year; single
// months, whose length depends on which months they are, a part of a month,
// months with more written after them, or months asked of a part of the
// period stay doubts.
TEST(SureReading, MonthsInWholeQuartersAreReadAsYears) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    const Answered answered[] = {
        {"Exponential decline: qi = 500 m3/d, Di = 0.24 1/yr, t = 18 months. q?", exponential, "q",
         R"j({"qi":"500 m^3/day","Di":"0.24 1/yr","t":"1.5 yr"})j"},
        {"Exponential decline: qi = 500 m3/d, Di = 0.24 1/yr, t = 18 mo. q?", exponential, "q",
         R"j({"qi":"500 m^3/day","Di":"0.24 1/yr","t":"1.5 yr"})j"},
        {"Exponential decline with qi = 500 STB/d, Di = 0.2 1/yr, t = 36 months. What is the cumulative production?",
         exponential, "Np", R"j({"qi":"500 STB/day","Di":"0.2 1/yr","t":"3 yr"})j"},
        {"Exponential decline: qi = 1000 bbl/d, Di = 0.3 1/yr, t = 24 months. q?", exponential, "q",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Hyperbolic decline: qi = 500 bbl/day, Di = 0.5 1/yr, decline exponent 0.3, t = 9 months. Rate?",
         "chemeng_hyperbolic_decline", "q", R"j({"qi":"500 bbl/day","Di":"0.5 1/yr","b":0.3,"t":"0.75 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Hyperbolic decline: qi = 500 bbl/day, Di = 0.5 1/yr, decline exponent 0.3, t = 1 month. Rate?",
         "chemeng_hyperbolic_decline", "t needs a unit of its kind",
         R"j({"qi":"500 bbl/day","Di":"0.5 1/yr","b":0.3})j"},
        {"Exponential decline: qi = 500 m3/d, Di = 0.24 1/yr, t = 1.5 months. q?", exponential,
         "t needs a unit of its kind", R"j({"qi":"500 m^3/day","Di":"0.24 1/yr"})j"},
        {"Exponential decline: qi = 500 m3/d, Di = 0.24 1/yr, t = 18 months 10 days. q?", exponential,
         "t needs a unit of its kind", R"j({"qi":"500 m^3/day","Di":"0.24 1/yr"})j"},
        {"Exponential decline: qi = 500 m3/d, Di = 0.24 1/yr, t = 18 months per well. q?", exponential,
         "t needs a unit of its kind", R"j({"qi":"500 m^3/day","Di":"0.24 1/yr"})j"},
        {"Exponential decline: qi = 500 m3/d, Di = 0.24 1/yr, t = 18 months ago. q?", exponential, "'ago'",
         R"j({"qi":"500 m^3/day","Di":"0.24 1/yr"})j"},
        {"Exponential decline: qi = 500 m3/d, Di = 0.24 1/yr, t = 18 months. Np in the last 6 months?", exponential,
         "'last'", R"j({"qi":"500 m^3/day","Di":"0.24 1/yr","t":"1.5 yr"})j"},
        {"Harmonic decline: qi = 800 bbl/day, Di = 0.3 1/yr, t = 2 yr 3 months. Rate?", "chemeng_harmonic_decline",
         "the value of t is written in two parts", R"j({"qi":"800 bbl/day","Di":"0.3 1/yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The same months written free ("after 24 months") are as sure a time as
// after "t ="; single months, parts of a month and months with more after
// them stay left over. A typed unit divided by a spelt one ("STB per day")
// and barrels in words read as typed; "per" with no unit after it is none.
TEST(SureReading, FreeMonthsAndSpeltFieldRatesAreRead) {
    constexpr const char* harmonic = "chemeng_harmonic_decline";
    const Answered answered[] = {
        {"Harmonic decline: qi = 500 bbl/day, Di = 0.4 1/yr. Cumulative production after 24 months?", harmonic, "Np",
         R"j({"qi":"500 bbl/day","Di":"0.4 1/yr","t":"2 yr"})j"},
        {"q after 18 months? Harmonic, qi = 80 m3/day, Di = 0.6 1/yr", harmonic, "q",
         R"j({"qi":"80 m^3/day","Di":"0.6 1/yr","t":"1.5 yr"})j"},
        {"Harmonic decline: initial rate 1000 barrels per day, nominal decline 0.4 per year. Rate after 3 years?",
         harmonic, "q", R"j({"qi":"1000 bbl/day","Di":"0.4 1/yr","t":"3 yr"})j"},
        {"Hyperbolic decline: qi = 2000 STB per day, Di = 0.3 1/yr, b = 0.8. Cumulative production after 730 days?",
         "chemeng_hyperbolic_decline", "Np", R"j({"qi":"2000 STB/day","Di":"0.3 1/yr","b":0.8,"t":"730 day"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* decline_inputs = R"j({"qi":"500 bbl/day","Di":"0.4 1/yr"})j";
    const Refused refused[] = {
        {"Harmonic decline: qi = 500 bbl/day, Di = 0.4 1/yr. Cumulative production after 7 months?", harmonic,
         "1 stated value(s) could not be placed", decline_inputs},
        {"Harmonic decline: qi = 500 bbl/day, Di = 0.4 1/yr. Cumulative production after 1.5 months?", harmonic,
         "1 stated value(s) could not be placed", decline_inputs},
        {"Harmonic decline: qi = 500 bbl/day, Di = 0.4 1/yr. Cumulative production after 18 months 10 days?",
         harmonic, "2 stated value(s) could not be placed", decline_inputs},
        {"Harmonic decline: qi = 500 bbl/day, Di = 0.4 1/yr. Cumulative production after 24 months per well?",
         harmonic, "per well", decline_inputs},
        {"Harmonic decline: qi = 1000 STB per well, Di = 0.4 1/yr, t = 3 yr. Rate?", harmonic,
         "qi needs a unit of its kind", R"j({"Di":"0.4 1/yr","t":"3 yr"})j"},
        {"Harmonic decline: qi = 1000 bbl per month, Di = 0.4 1/yr, t = 3 yr. Rate?", harmonic,
         "qi needs a unit of its kind", R"j({"Di":"0.4 1/yr","t":"3 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A moment closing the asked clause that repeats the stated time asks at that
// time ("t = 3 yr. Rate after 3 years?"); another time there, or more words
// after it, asks at a moment the data do not state.
TEST(SureReading, AskedMomentRepeatingTheStatedTimeIsRead) {
    constexpr const char* hyperbolic = "chemeng_hyperbolic_decline";
    constexpr const char* stated = R"j({"qi":"1000 bbl/day","Di":"0.5 1/yr","b":0.5,"t":"3 yr"})j";
    const Answered answered[] = {
        {"Hyperbolic decline: qi = 1000 bbl/d, Di = 0.5 1/yr, b = 0.5, t = 3 yr. What is the rate after 3 years?",
         hyperbolic, "q", stated},
        {"Harmonic decline: qi = 1000 bbl/d, Di = 0.4 1/yr, t = 3 yr. What is the rate at 3 years?",
         "chemeng_harmonic_decline", "q", R"j({"qi":"1000 bbl/day","Di":"0.4 1/yr","t":"3 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Hyperbolic decline: qi = 1000 bbl/d, Di = 0.5 1/yr, b = 0.5, t = 3 yr. What is the rate after 4 years?",
         hyperbolic, "1 stated value(s) could not be placed", R"j({"qi":"1000 bbl/day","Di":"0.5 1/yr","b":0.5})j"},
        {"Hyperbolic decline: qi = 1000 bbl/d, Di = 0.5 1/yr, b = 0.5, t = 3 yr. What is the rate after 3 yr and "
         "after 5 yr?",
         hyperbolic, "could not be placed"},
        {"Line-source drawdown: q = 0.001 m3/s, mu = 1 cP, k = 1e-13 m2, h = 10 m, phi = 0.2, ct = 1e-9 1/Pa, "
         "r = 0.1 m, t = 1 h, pi = 300 bar. What is the pressure drop after 1 h of shut-in?",
         "chemeng_line_source_drawdown", "1 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A clock is a duration where it says which fields it has ("0:05:00",
// "12:30 (mm:ss)"); "0:10" alone may be hours or minutes. A comma between
// digits is a decimal comma where the question writes its decimals with
// commas, and commas group thousands where the number could hold no decimal
// comma ("20,000.0"); "1,000" is a doubt, and its digits after the comma are
// no value of their own. A group after a space that
// starts with a zero ("20 000") groups thousands.
TEST(SureReading, ClocksCommasAndGroupedDigitsAreReadOrDoubted) {
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    constexpr const char* reversible_inputs =
        R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3"})j";
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    constexpr const char* tank_question =
        "Stirred tank: V = 10 m3, q = 0.01 m3/s, C_in = 500 mol/m3, C0 = 0 mol/m3, ";
    constexpr const char* tank_inputs = R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3"})j";
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    const std::string tank_clock = std::string(tank_question) + "t = 0:10. C?";
    const std::string tank_mislabelled = std::string(tank_question) + "t = 0:10 (min:s:ms). C?";
    const Refused refused[] = {
        {tank_clock.c_str(), tank,
         "the value of t is written as a clock time that may be hours and minutes or minutes and seconds",
         tank_inputs},
        // A label that does not name the fields reads no clock either.
        {tank_mislabelled.c_str(), tank,
         "the value of t is written as a clock time that may be hours and minutes or minutes and seconds",
         tank_inputs},
        // Beside a decimal point a comma is no sure decimal.
        {"Pitzer: T = 400 K, Tc = 562.1 K, omega = 0,21. Hvap?", "chemeng_pitzer_heat_of_vaporization",
         "the value of omega is written with a comma that may be a decimal comma or part two values",
         R"j({"T":"400 K","Tc":"562.1 K"})j"},
        {"Exponential decline: qi = 1,000 bbl/day, Di = 0.3 1/yr, t = 2 yr. What is the rate?",
         "chemeng_exponential_decline",
         "the value of qi is written with a comma that may be a decimal comma or a thousands separator",
         R"j({"Di":"0.3 1/yr","t":"2 yr"})j"},
        // Zeros after the comma say nothing of which comma it is, even
        // beside a decimal comma.
        {"Batch heating: m = 1,000 kg, cp = 4,18 kJ/(kg K), UA = 2 kW/K, T_s = 120 \u00B0C, T0 = 20 \u00B0C, t = 1 h. "
         "What is T?",
         heating, "the value of m is written with a comma that may be a decimal comma or a thousands separator",
         R"j({"cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        // Points elsewhere make "2,5" no sure decimal: the 5 is no diameter.
        {"Sphere of 2,5 mm diameter in water at 0.2 m/s, D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 1 mPa s. kc?",
         "chemeng_mass_transfer_coefficient", "the value 2,5 is written in a form this reader does not read",
         R"j({"geometry":"sphere","u":"0.2 m/s","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 mPa*s"})j"},
        // The viscosity's "mPa" is no pressure unit "MPa" for the list.
        {"Horner build-up: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150], tp = 500 h, q = 300 "
         "bbl/day, mu = 0,8 mPa s, h = 20 ft. k?",
         "chemeng_horner_buildup", "it needs: p_unit)",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","tp":"500 h","q":"300 bbl/day",)j"
         R"j("mu":"0.8 mPa*s","h":"20 ft"})j"},
        // The second value of B's fraction is no fraction of A.
        {"Equimolar counterdiffusion through a 10 cm film, 1 atm, 25 \u00B0C, D = 0.23 cm2/s; yB = 0.8 at z = 0 and "
         "0.95 at z = L. Flux of A?",
         "chemeng_equimolar_counterdiffusion", "it needs: yA1, yA2",
         R"j({"D":"0.23 cm^2/s","P":"1 atm","T":"25 °C","L":"10 cm"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string tank_minutes = std::string(tank_question) + "t = 12:30 (mm:ss). C?";
    const std::string tank_unlabelled = std::string(tank_question) + "t = 1:30:00. C?";
    const std::string tank_minutes_inputs = std::string(tank_inputs).substr(0, std::string(tank_inputs).size() - 1) +
        R"j(,"t":"750 s"})j";
    const std::string tank_hours_inputs = std::string(tank_inputs).substr(0, std::string(tank_inputs).size() - 1) +
        R"j(,"t":"5400 s"})j";
    const std::string reversible_clock_inputs =
        std::string(reversible_inputs).substr(0, std::string(reversible_inputs).size() - 1) + R"j(,"t":"300 s"})j";
    const Answered answered[] = {
        {"A <-> B batch: k1 = 0.002 1/s, k2 = 0.001 1/s, CA0 = 1000 mol/m3, CB0 = 0 mol/m3, t = 0:05:00 (h:mm:ss). "
         "CA?",
         reversible, "CA", reversible_clock_inputs.c_str()},
        {tank_minutes.c_str(), tank, "C", tank_minutes_inputs.c_str()},
        {tank_unlabelled.c_str(), tank, "C", tank_hours_inputs.c_str()},
        {"Minimum reflux: alpha = 2,5, zF = 0,5, xD = 0,95, q = 1.", "chemeng_binary_minimum_reflux", "Rmin",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j"},
        // A lone "0,21" with no decimal point anywhere can only be a decimal.
        {"Pitzer: T = 400 K, Tc = 562 K, omega = 0,21. Hvap?", "chemeng_pitzer_heat_of_vaporization", "Hvap",
         R"j({"T":"400 K","Tc":"562 K","omega":0.21})j"},
        // "233,426" could group thousands alone; beside "8,07131" it is a
        // decimal.
        {"Antoine vapour pressure: A = 8,07131, B = 1730,63, C = 233,426, units = mmHg_degC, base = log10, T = 60 "
         "\u00B0C",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"60 °C"})j"},
        {"CSTR first order: v0 = 36 m^3/h, V = 20 000 L, k = 0.001 1/s. Conversion?", cstr, "X",
         R"j({"v0":"36 m^3/h","V":"20000 L","k":"0.001 1/s"})j"},
        {"CSTR first order: v0 = 36 m^3/h, V = 20,000.0 L, k = 0.001 1/s. Conversion?", cstr, "X",
         R"j({"v0":"36 m^3/h","V":"20000.0 L","k":"0.001 1/s"})j"},
        // Whole units and a share of one; "2 1/s" is a value and its unit.
        {"Batch first order: k = 0.002 1/s, t = 2 3/4 h. X?", "chemeng_batch_conversion_first_order", "X",
         R"j({"k":"0.002 1/s","t":"2.75 h"})j"},
        {"CSTR first order: v0 = 0.01 m3/s, V = 20 m3, k = 2 1/s. Conversion?", cstr, "X",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"2 1/s"})j"},
        {"CSTR first order: v0 = 0.01 m3/s, V = 20 m3, k = 10\u207B\u00B3 1/s. Conversion?", cstr, "X",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"1e-3 1/s"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 \u2103, T0 = 20 \u2103, t = 1 h. "
         "Find T.",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        // Lists typed with commas stay lists.
        {"Mass to mole fractions: w = [0.3,0.7], MW = [32, 18] g/mol. Mean molar mass?",
         "chemeng_mass_to_mole_fractions", "MW_mean", R"j({"w":[0.3,0.7],"MW":[32,18]})j"},
        {"Ziegler-Nichols tuning of lags 1, 2 and 4 min with K = 2, PID: Kc?", "chemeng_ziegler_nichols_tuning", "Kc",
         R"j({"K":2.0,"taus":[1.0,2.0,4.0],"t_unit":"min","controller":"PID"})j"},
        // The feed flows asked in the plural are every feed's flow.
        {"Blending: W = [[0.9, 0.1], [0.2, 0.8]], p = [0.5, 0.5], P = 1 000 kg/h. What are the feed flows?",
         "chemeng_blending_flows", "F", R"j({"W":[[0.9,0.1],[0.2,0.8]],"p":[0.5,0.5],"P":"1000 kg/h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A share of a unit written free in a phrase ("a gauge 1/2 m above", "gas at
// 1/2 m/s", "a film 5/4 mm thick", "1-1/2 m") is the one value it is, as
// "dz = 1/2 m" is; its denominator alone is no value with the unit. A share
// of no unit ("3/4 conversion", "feed 2/3 liquid") is not read so, and its
// denominator is no value either.
TEST(SureReading, AShareOfAUnitWrittenFreeIsOneValue) {
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    const Answered answered[] = {
        {"Pump: p1 = 100 kPa, p2 = 450 kPa, rho = 1000 kg/m^3, discharge gauge 1/2 m above the suction gauge. Total "
         "head?",
         pump, "H", R"j({"p1":"100 kPa","p2":"450 kPa","rho":"1000 kg/m^3","dz":"0.5 m"})j"},
        {"NPSH available: p_s = 1 atm, p_v = 4.2 kPa, rho = 995 kg/m^3, liquid level 1-1/2 m above the pump, suction "
         "friction h_f = 0.4 m?",
         "chemeng_npsh_available", "NPSHa",
         R"j({"p_s":"1 atm","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
        {"Ergun: particle diameter 5 mm, bed depth 2 m, eps = 0.4, gas flowing at 1/2 m/s superficial, rho = 1.2 "
         "kg/m^3, mu = 1.8e-5 Pa*s. Pressure drop?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        // An improper share, and a time asked after.
        {"Diffusion of A through stagnant B: D = 1e-5 m^2/s, P = 200 kPa, T = 350 K, a film 5/4 mm thick, yA1 = "
         "0.6, yA2 = 0.2. NA?",
         stefan, "NA", R"j({"D":"1e-5 m^2/s","P":"200 kPa","T":"350 K","L":"1.25 mm","yA1":0.6,"yA2":0.2})j"},
        {"Flushing a stirred tank: V = 3 m^3, q = 60 L/min, C_in = 0 mol/L, C0 = 1.5 mol/L. What is the outlet "
         "concentration after 3/4 h?",
         tank, "C", R"j({"V":"3 m^3","q":"60 L/min","C_in":"0 mol/L","C0":"1.5 mol/L","t":"0.75 h"})j"},
        // Read as before: after "=", and with a space for the hyphen.
        {"Pump: p1 = 100 kPa, p2 = 450 kPa, rho = 1000 kg/m^3, dz = 1/2 m. Total head?", pump, "H",
         R"j({"p1":"100 kPa","p2":"450 kPa","rho":"1000 kg/m^3","dz":"0.5 m"})j"},
        {"Carman: dp = 0.5 mm, eps = 0.38, vs = 5 mm/s, rho = 1000 kg/m^3, mu = 0.001 Pa*s, a bed 1 1/2 m deep. "
         "Pressure drop?",
         "chemeng_carman_pressure_drop", "dP",
         R"j({"dp":"0.5 mm","eps":0.38,"vs":"5 mm/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1.5 m"})j"},
        {"First-order-plus-dead-time: K = -1/2, tau = 90 s, theta = 20 s, M = 10; response y at t = 3 min?",
         "chemeng_fopdt_step_response", "y", R"j({"K":-0.5,"tau":"90 s","theta":"20 s","M":10.0,"t":"3 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"First-order batch, k = 0.05 1/min: time for 3/4 conversion?", "chemeng_batch_conversion_first_order",
         "the value 3 is written in a form this reader does not read", R"j({"k":"0.05 1/min"})j"},
        {"McCabe-Thiele: alpha 2.5, zF 0.5, xD 0.95, xB 0.05, feed 2/3 liquid, reflux ratio 3. Stages?",
         "chemeng_mccabe_thiele_stages", "'2/3' is a fraction; its denominator 3 is no value of q",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"xB":0.05,"R":3.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "t = 51/2 min", "dz = 21/2 m": a numerator of two or more digits whose last
// digit over the one-digit denominator is a share below one may be a whole
// number and a share typed without the space (5 1/2 min), as well as the
// quotient (25.5 min). Which is meant is a guess. A one-digit numerator
// ("7/4 h"), a last digit of no share ("15/4 h", "10/4 h") and the spaced
// form ("5 1/2 min") are one value.
TEST(SureReading, AWholeAndAShareTypedWithoutTheSpaceIsADoubt) {
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    const Refused refused[] = {
        {"Pump: p1 = 100 kPa, p2 = 450 kPa, rho = 1000 kg/m^3, dz = 21/2 m. Total head?", pump,
         "'21/2' may be the quotient 10.5 or the mixed number 2 1/2 with its space left out: dz is not sure",
         R"j({"p1":"100 kPa","p2":"450 kPa","rho":"1000 kg/m^3"})j"},
        {"Flushing a stirred tank: V = 3 m^3, q = 60 L/min, C_in = 0 mol/L, C0 = 1.5 mol/L, t = 31/2 h. Outlet "
         "concentration?",
         "chemeng_unsteady_mixing_tank", "'31/2' may be the quotient 15.5 or the mixed number 3 1/2",
         R"j({"V":"3 m^3","q":"60 L/min","C_in":"0 mol/L","C0":"1.5 mol/L"})j"},
        {"Diffusion of A through stagnant B: D = 1e-5 m^2/s, P = 200 kPa, T = 350 K, L = 21/4 mm, yA1 = 0.6, yA2 = "
         "0.2. NA?",
         "chemeng_stefan_diffusion_flux", "'21/4' may be the quotient 5.25 or the mixed number 2 1/4",
         R"j({"D":"1e-5 m^2/s","P":"200 kPa","T":"350 K","yA1":0.6,"yA2":0.2})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // Named as another capability, the time still leaves the form.
    const json::Value batch_time = asked("First-order batch reaction, k = 0.002 1/s, t = 51/2 min. Conversion?");
    EXPECT_NE(batch_time["outcome"], json::Value("SOLVED")) << json::write(batch_time);
    EXPECT_FALSE(batch_time["inputs"].contains("t")) << json::write(batch_time);
    const Answered answered[] = {
        {"First-order batch reaction, k = 0.002 1/s, t = 7/4 h. Conversion?", batch, "X",
         R"j({"k":"0.002 1/s","t":"1.75 h"})j"},
        {"First-order batch reaction, k = 0.002 1/s, t = 15/4 h. Conversion?", batch, "X",
         R"j({"k":"0.002 1/s","t":"3.75 h"})j"},
        {"First-order batch reaction, k = 0.002 1/s, t = 10/4 h. Conversion?", batch, "X",
         R"j({"k":"0.002 1/s","t":"2.5 h"})j"},
        {"First-order batch reaction, k = 0.002 1/s, t = 5 1/2 min. Conversion?", batch, "X",
         R"j({"k":"0.002 1/s","t":"5.5 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A comma between digits is a decimal comma where it can be nothing else: the
// question writes no decimal point, the number cannot group thousands
// ("0,001", "4,18", "1000,5"), and no comma with a space after it parts the
// items of the same run. Items parted by semicolons ("[0,4; 0,6]") are read
// through their decimal commas. A question that writes decimals both ways, a
// lone "1,500" or "1,000", and decimal commas inside a run parted by commas
// are doubts.
TEST(SureReading, DecimalCommasAreReadOnlyWhereNothingElseFits) {
    constexpr const char* pfr = "chemeng_pfr_conversion_first_order";
    constexpr const char* molar = "chemeng_mass_to_mole_fractions";
    constexpr const char* tuning = "chemeng_ziegler_nichols_tuning";
    const Answered answered[] = {
        {"PFR conversion first order: v0 = 10 L/s, V = 20 m^3, k = 0,001 1/s", pfr, "X",
         R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Batch heating: m = 1000 kg, cp = 4,18 kJ/kg.K, UA = 2 kW/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. "
         "Final temperature T?",
         heating, "T", R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        // Four digits before the comma group no thousands.
        {"First-order batch: k = 0,001 1/s, t = 1000,5 s. Find X.", "chemeng_batch_conversion_first_order", "X",
         R"j({"k":"0.001 1/s","t":"1000.5 s"})j"},
        {"Mass to mole: w = [0,4; 0,6], MW = [46,07; 18,02]. z?", molar, "z",
         R"j({"w":[0.4,0.6],"MW":[46.07,18.02]})j"},
        {"Mass to mole: w = [0.4; 0.6], MW = [46.07; 18.02]. z?", molar, "z",
         R"j({"w":[0.4,0.6],"MW":[46.07,18.02]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // One decimal point makes every comma of the question unsure.
        {"PFR conversion first order: v0 = 0.01 m^3/s, V = 20 m^3, k = 0,001 1/s", pfr,
         "the value of k is written with a comma that may be a decimal comma or part two values",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
        {"Pitzer: T = 452 K, Tc = 645,6 K, omega = 0.35. Heat of vaporisation?", "chemeng_pitzer_heat_of_vaporization",
         "the value of Tc is written with a comma that may be a decimal comma or part two values",
         R"j({"T":"452 K","omega":0.35})j"},
        // Three digits after a leading digit may group thousands.
        {"Harmonic decline: qi = 1,500 bbl/day, Di = 4 1/yr, t = 3 yr. Rate?", "chemeng_harmonic_decline",
         "the value of qi is written with a comma that may be a decimal comma or a thousands separator",
         R"j({"Di":"4 1/yr","t":"3 yr"})j"},
        // Beside a decimal comma, zeros after the comma still say nothing.
        {"First-order batch reactor: k = 0,001 1/s, t = 1,000 s. Conversion?", "chemeng_batch_conversion_first_order",
         "the value of t is written with a comma that may be a decimal comma or a thousands separator",
         R"j({"k":"0.001 1/s"})j"},
        // Commas that part items beside commas inside them.
        {"Ziegler-Nichols tuning of lags 1, 1,5 and 2 min with K = 2, PID: Kc?", tuning,
         "are parted by commas with a space after them and commas without",
         R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        {"Ziegler-Nichols tuning of lags 1,5, 2,5 and 3 min with K = 2, PID: Kc?", tuning,
         "are parted by commas with a space after them and commas without",
         R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        {"Mass to mole: w = [0,4; 0,6], MW = [46,07, 18,02]. z?", molar,
         "has commas with a space after them and commas without", R"j({"w":[0.4,0.6]})j"},
        // A semicolon list mixing both marks is read by neither.
        {"Mass to mole: w = [0,4; 0.6], MW = [46,07; 18,02]. z?", molar, "a list that is not a list of numbers",
         "{}"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// What stands between a symbol and its "=" says what the value is: a unit
// the input's quantity takes ("T/K", "k [L/(mol s)]") is the value's unit;
// a unit of another kind or scale, a species, a basis, a note, a
// definition other than the input's own or a power of ten on the symbol
// makes the value another quantity, so the form leaves it out.
TEST(SureReading, WhatStandsBetweenASymbolAndItsValue) {
    constexpr const char* heat = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* heat_inputs = R"j({"n":"5 mol","a":29.0,"T1":"300 K","T2":"800 K"})j";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* stripper_inputs = R"j({"N":6.0,"m":3.0,"x_in":0.01,"y_in":0.0})j";
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    constexpr const char* stefan_inputs =
        R"j({"D":"2.6e-5 m^2/s","P":"101325 Pa","T":"298.15 K","L":"0.1 m","yA2":0.0})j";
    constexpr const char* batch = "chemeng_batch_conversion_second_order";
    constexpr const char* molar = "chemeng_mass_to_mole_fractions";
    const Refused refused[] = {
        {"Sensible heat, polynomial cp: n = 5 mol, a = 29, 10^3 b = 2.0, T1 = 300 K, T2 = 800 K. What is Q?", heat,
         "the symbol b is written with a power of ten", heat_inputs},
        {"Sensible heat, polynomial cp: n = 5 mol, a = 29, 10\u00B3b = 2.0, T1 = 300 K, T2 = 800 K. What is Q?", heat,
         "the symbol b is written with a power of ten", heat_inputs},
        {"Sensible heat, polynomial cp: n = 5 mol, a = 29, b = 2.0 (\u00D710^-3), T1 = 300 K, T2 = 800 K. What is Q?",
         heat, "the value of b is written with a power of ten after it", heat_inputs},
        // The unit after the scaled list is the list's: it chooses no unit.
        {"Filtration constants fit: t = [17.3, 41.3, 72.0, 108.3, 152.1, 201.7] s, V \u00D7 10^3 = [0.5, 1.0, 1.5, "
         "2.0, 2.5, 3.0] m3, A = 0.0439 m2, dP = 3.38 bar, mu = 0.000895 Pa*s, c = 23.47 kg/m3. What is the filter "
         "medium resistance Rm?",
         "chemeng_filtration_constants_fit", "the symbol V is written with a power of ten",
         R"j({"t":[17.3,41.3,72.0,108.3,152.1,201.7],"t_unit":"s","A":"0.0439 m^2","dP":"3.38 bar","mu":"0.000895 Pa*s","c":"23.47 kg/m^3"})j"},
        // L/(m V) is the absorption factor, the inverse of S.
        {"Stripper with N = 6 ideal stages, stripping factor S = L/(m V) = 1.5, m = 3, x_in = 0.01 and y_in = 0. What "
         "is x_out?",
         stripper, "S is written as L/(m V), which is not the stripping factor", stripper_inputs},
        {"Stripper with N = 6 ideal stages, stripping factor S (L/mV) = 1.5, m = 3, x_in = 0.01 and y_in = 0. What is "
         "x_out?",
         stripper, "the unit L/mV written beside S is not one it is read in", stripper_inputs},
        {"Stripper with N = 6 ideal stages, S = 1.5, m (x/y) = 3, x_in = 0.01 and y_in = 0. What is x_out?", stripper,
         "the question writes 'x/y' beside m", R"j({"N":6.0,"S":1.5,"x_in":0.01,"y_in":0.0})j"},
        // The remark in zA's meaning says the rest is inert: "inert" beside
        // zA says 0.02 is that rest.
        {"Recycle with purge: F0 = 100 mol/s, zA (inert) = 0.02, X = 0.25, f = 0.1. What is the recycle flow?", purge,
         "the question writes 'inert' beside zA", R"j({"F0":"100 mol/s","X":0.25,"f":0.1})j"},
        {"Diffusion of A through stagnant B: D = 2.6e-5 m2/s, P = 101325 Pa, T = 298.15 K, L = 0.1 m, yA1 (B) = "
         "0.9687, yA2 = 0. What is NA?",
         stefan, "the question writes 'B' beside yA1", stefan_inputs},
        {"Diffusion of A through stagnant B: D = 2.6e-5 m2/s, P = 101325 Pa, T = 298.15 K, L = 0.1 m, yA1 = 0.9687 "
         "(B), yA2 = 0. What is NA?",
         stefan, "the question writes B beside the value of yA1", stefan_inputs},
        // Molar masses are read in g/mol: kg/mol would be 1000 times off.
        {"Mass to mole fractions: w = [0.5, 0.5], MW (kg/mol) = [0.032042, 0.018015]. What is the mean molar mass?",
         molar, "the unit kg/mol written beside MW is not one it is read in", R"j({"w":[0.5,0.5]})j"},
        {"Mass to mole fractions: w (mol) = [0.5, 0.5], MW = [32.042, 18.015] g/mol. What is the mean molar mass?",
         molar, "the unit mol written beside w is not one it is read in", R"j({"MW":[32.042,18.015]})j"},
        {"Fenske: alpha = 2.5, xD (wt %) = 95, xB (wt %) = 5. What is the minimum number of stages?",
         "chemeng_fenske_minimum_stages", "the question writes 'wt %' beside xD", R"j({"alpha":2.5})j"},
        {"NRTL with x/mol% = [40, 60], tau = [[0, 0.8], [1.2, 0]] and alpha = [[0, 0.3], [0.3, 0]]: excess Gibbs "
         "energy GE/RT?",
         "chemeng_nrtl_activity_coefficients", "the question writes x/mol%",
         R"j({"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})j"},
        // A capital letter alone is a species, though it spells a unit too.
        {"Gas-phase PFR, second order: FA0 (A) = 10 mol/s, CA0 = 40 mol/m3, k = 0.001 m3/(mol s), eps = 1, X = 0.8. "
         "What is V?",
         "chemeng_pfr_gas_volume_second_order", "the question writes 'A' beside FA0",
         R"j({"CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":1.0,"X":0.8})j"},
        {"Stagnant film: D = 2e-5 m^2/s, P = 101.3 kPa, T (K) = 300 K, L = 5 mm, yA1 = 0.3 and yA2 = 0.05. What is "
         "NA?",
         stefan, "T has a unit written both beside it and after its value",
         R"j({"D":"2e-5 m^2/s","P":"101.3 kPa","L":"5 mm","yA1":0.3,"yA2":0.05})j"},
        // A first-order unit on a second-order rate constant.
        {"Second-order batch conversion: k (1/s) = 0.01, CA0 = 0.5 mol/L, t = 600 s. X?", batch,
         "the unit 1/s written beside k is not one it is read in", R"j({"CA0":"0.5 mol/L","t":"600 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Sensible heat, polynomial cp: n = 5 mol, a = 29, b = 2.0e-3, T1 = 300 K, T2 = 800 K. What is Q?", heat, "Q",
         R"j({"n":"5 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"800 K"})j"},
        {"Stripper with N = 6 ideal stages, stripping factor S = m V/L = 1.5, m = 3, x_in = 0.01 and y_in = 0. What "
         "is x_out?",
         stripper, "x_out", R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"Recycle with purge: F0 = 100 mol/s, zA = 0.98, X (single pass) = 0.25, f = 0.1. What is the recycle flow?",
         purge, "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
        {"Diffusion of A through stagnant B: D = 2.6e-5 m2/s, P = 101325 Pa, T = 298.15 K, L = 0.1 m, yA1 = 0.0313, "
         "yA2 = 0. What is NA?",
         stefan, "NA", R"j({"D":"2.6e-5 m^2/s","P":"101325 Pa","T":"298.15 K","L":"0.1 m","yA1":0.0313,"yA2":0.0})j"},
        {"Mass to mole fractions: w = [0.5, 0.5], MW (g/mol) = [32.042, 18.015]. What is the mean molar mass?", molar,
         "MW_mean", R"j({"w":[0.5,0.5],"MW":[32.042,18.015]})j"},
        {"Equimolar counterdiffusion flux with T/K = 350, P/bar = 2, D = 3e-5 m2/s, L = 5 mm, yA1 = 0.4 and yA2 = "
         "0.1. What is NA?",
         "chemeng_equimolar_counterdiffusion", "NA",
         R"j({"D":"3e-5 m^2/s","P":"2 bar","T":"350 K","L":"5 mm","yA1":0.4,"yA2":0.1})j"},
        {"Second-order batch conversion: k [L/(mol s)] = 0.01, CA0 [mol/L] = 0.5, t [s] = 600. X?", batch, "X",
         R"j({"k":"0.01 L/(mol*s)","CA0":"0.5 mol/L","t":"600 s"})j"},
        // A list's unit after the slash chooses the unit its capability
        // reads it in.
        {"Modified Raoult: x = [0.4, 0.6], \u03B3 = [1.8, 1.2], Psat/kPa = [55, 30]. Bubble P?",
         "chemeng_modified_raoult_bubble_pressure", "P",
         R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
        {"Ziegler-Nichols PID tuning: K (%/%) = 2, taus = [1, 1, 1] min. What is Kc?", "chemeng_ziegler_nichols_tuning",
         "Kc", R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"PID"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words right after a value that say what it is: its symbol restated with
// another sense, basis or unit, the convention of another quantity it is
// written for, a gauge reading, another stream, the whole of which the input
// is a part, or a base the readings are taken from. The value is left out of
// the form; words of the input's own meaning, or a clause with a value of its
// own, leave it as read.
TEST(SureReading, WordsRightAfterAValueSayWhatItIs) {
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* carman_rest = R"j({"eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* raoult = "chemeng_modified_raoult_bubble_pressure";
    constexpr const char* flash = "chemeng_raoult_isothermal_flash";
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* step_fit = "chemeng_first_order_step_fit";
    const Refused refused[] = {
        // The value's own symbol said to be another quantity.
        {"Carman: dp = 0.8 mm where dp is the radius of the particles, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, "
         "mu = 1 cP, L = 1 m. Pressure drop?",
         carman, "the question says 'where dp is the radius of the particles' of dp", carman_rest},
        {"Carman: dp = 0.8 mm, i.e. the particle radius, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 1 cP, L "
         "= 1 m. Pressure drop?",
         carman, "the question says 'i.e. the particle radius' of dp", carman_rest},
        {"Kremser absorber: N = 5, A = 1.4 with A as the stripping factor, m = 2, y_in = 0.05, x_in = 0. y_out?",
         kremser, "the question says 'with A as the stripping factor' of A",
         R"j({"N":5.0,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Modified Raoult: x = [0.4, 0.6] with x in mass fractions, gamma = [1.8, 1.2], Psat = [55, 30] kPa. Bubble "
         "pressure?",
         raoult, "the question says 'with x in mass fractions' of x",
         R"j({"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
        {"NRTL: x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]] with tau_ji in row i, alpha = [[0, 0.3], [0.3, 0]]. "
         "gamma1?",
         "chemeng_nrtl_activity_coefficients", "the question says 'with tau_ji in row i' of tau",
         R"j({"x":[0.3,0.7],"alpha":[[0,0.3],[0.3,0]]})j"},
        // Another species than the meaning's, and a word of the
        // capability's name that is not the value's own.
        {"Second-order batch: k = 0.05 L/(mol min), CA0 = 2 mol/L with CA0 as the concentration of B, t = 10 min. "
         "Conversion?",
         "chemeng_batch_conversion_second_order", "the question says 'with CA0 as the concentration of B' of CA0",
         R"j({"k":"0.05 L/(mol*min)","t":"10 min"})j"},
        {"Recycle and purge: F0 = 150 mol/s with F0 as the reactor feed, zA = 0.9, X = 0.25, f = 0.1. What is the "
         "purge flow?",
         purge, "the question says 'with F0 as the reactor feed' of F0", R"j({"zA":0.9,"X":0.25,"f":0.1})j"},
        // A relation that defines the symbol, and a unit said for a list
        // written without one.
        {"Rachford-Rice flash: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532] with K = x/y. Vapour fraction?",
         "chemeng_rachford_rice_flash", "the question says 'with K = x/y' of K", R"j({"z":[0.5,0.3,0.2]})j"},
        {"Kremser absorber: N = 5, A = 1.4 where A = m V / L, m = 2, y_in = 0.05, x_in = 0. y_out?", kremser,
         "the question says 'where A = m V / L' of A", R"j({"N":5.0,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Wilson K flash: z = [0.3, 0.4, 0.3], Tc = [190.564, 369.83, 507.6] with Tc in \u00B0R, Pc = [45.99, 42.48, "
         "30.25] bar, omega = [0.011, 0.152, 0.3], T = 300 K, P = 20 bar. Vapour fraction?",
         "chemeng_wilson_k_flash", "of Tc, which is the critical temperatures",
         R"j({"z":[0.3,0.4,0.3],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K","P":"20 bar"})j"},
        // The convention of another quantity the coefficients are written
        // for, a logarithm that is not the stated one, a gauge reading.
        {"Kirchhoff: nu = [-1, -3, 2]; cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], [24.62, 0.03753, "
         "-7.1e-6, 0]] J/(mol \u00B0C) with T in \u00B0C; dH0 = -92.22 kJ/mol at T0 = 25 \u00B0C; T = 427 \u00B0C. "
         "Heat of reaction at T?",
         kirchhoff, "the question says 'with T in \u00B0C' of cp",
         R"j({"nu":[-1,-3,2],"dH0":"-92.22 kJ/mol","T0":"25 °C","T":"427 °C"})j"},
        {"Raoult flash: z = [0.5, 0.5], ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]] with ln, "
         "units = mmHg_degC, base = log10, T = 95 \u00B0C, P = 1 atm. Vapour fraction?",
         flash, "the question says 'with ln' of ant",
         R"j({"z":[0.5,0.5],"units":"mmHg_degC","base":"log10","T":"95 °C","P":"1 atm"})j"},
        {"Modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] kPa, gauge. Bubble pressure?", raoult,
         "the question says 'gauge' of Psat", R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"p_unit":"kPa"})j"},
        // Another stream, the whole of a stream whose part the input is, and
        // readings where their deviations are asked.
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K) for the steam, UA = 2 kW/K, T_s = 400 "
         "K, T0 = 300 K, t = 1 h. What is the liquid temperature?",
         heating, "the question says 'for the steam' of cp",
         R"j({"m":"1000 kg","UA":"2 kW/K","T_s":"400 K","T0":"300 K","t":"1 h"})j"},
        // The capability's name says "coolant", but cp is the batch's.
        {"Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg K) for the coolant, W = 2 kg/s, cp_c = 4180 J/(kg K), t_in "
         "= 15 \u00B0C, UA = 3000 W/K, T0 = 120 \u00B0C, t = 2 h. Batch temperature?",
         "chemeng_batch_coil_cooling", "the question says 'for the coolant' of cp",
         R"j({"M":"5000 kg","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j"},
        // A name set beside the value, and a convention after a comma.
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T0 = 120 degC, the steam "
         "temperature, T_s = 20 degC, t = 1 h. What is the liquid temperature?",
         heating, "the question says 'the steam temperature' of T0",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"20 degC","t":"1 h"})j"},
        {"Kirchhoff: nu = [-1, -3, 2]; cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], [24.62, 0.03753, "
         "-7.1e-6, 0]] J/(mol K), T in \u00B0C; dH0 = -92.22 kJ/mol at T0 = 25 \u00B0C; T = 500 \u00B0C. Heat of "
         "reaction at T?",
         kirchhoff, "the question says 'T in \u00B0C' of cp",
         R"j({"nu":[-1,-3,2],"dH0":"-92.22 kJ/mol","T0":"25 °C","T":"500 °C"})j"},
        {"Countercurrent extraction: feed 1000 kg/h (carrier plus solute); S = 800 kg/h; K = 2; N = 3; XF = 0.05; "
         "YS = 0. Solute ratio in the final raffinate?",
         extraction, "the question says 'carrier plus solute' of F",
         R"j({"S":"800 kg/h","K":2.0,"N":3.0,"XF":0.05,"YS":0.0})j"},
        {"Step-test least-squares fit: M = 5, theta = 1 min, t = [0, 1, 2, 3, 4, 5, 6, 8] min, y = [50, 50, 51.7, "
         "53.1, 54.3, 55.2, 56.0, 57.1] from a steady 50 before the step. What is tau in seconds?",
         step_fit, "the question says 'from a steady 50 before the step' of y"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Carman: dp = 0.8 mm where dp is the diameter of the particles, eps = 0.4, vs = 0.05 m/s, rho = 1000 "
         "kg/m^3, mu = 1 cP, L = 1 m. Pressure drop?",
         carman, "dP", R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j"},
        {"Kremser absorber: N = 5, A = 1.4 with A as the absorption factor, m = 2, y_in = 0.05, x_in = 0. y_out?",
         kremser, "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Kremser absorber: N = 5, A = 1.4 where A = L/(m V), m = 2, y_in = 0.05, x_in = 0. y_out?", kremser, "y_out",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Minimum reflux: alpha = 2.4, zF = 0.4 with zF as the mole fraction of the light component, xD = 0.98, q = "
         "1. Rmin?",
         "chemeng_binary_minimum_reflux", "Rmin", R"j({"alpha":2.4,"zF":0.4,"xD":0.98,"q":1.0})j"},
        {"Raoult flash: z = [0.5, 0.5], ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]] with units "
         "mmHg_degC and base log10, T = 95 \u00B0C, P = 1 atm. Vapour fraction?",
         flash, "VF",
         R"j({"z":[0.5,0.5],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"95 °C","P":"1 atm"})j"},
        {"Modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] kPa. Bubble pressure?", raoult, "P",
         R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K) for the liquid, UA = 2 kW/K, T_s = 400 "
         "K, T0 = 300 K, t = 1 h. What is the liquid temperature?",
         heating, "T", R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"300 K","t":"1 h"})j"},
        // A substance the liquid is, and a phase of a fluid.
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K) for water, UA = 2 kW/K, T_s = 400 K, T0 "
         "= 300 K, t = 1 h. What is the liquid temperature?",
         heating, "T", R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"300 K","t":"1 h"})j"},
        {"Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 850 kg/m^3 for the oil, Q = 0.01 m^3/s, eta = 0.7. "
         "Shaft power?",
         pump, "P_shaft", R"j({"p1":"1 bar","p2":"5 bar","rho":"850 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {"Carman: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3 for the liquid, mu = 1 cP, L = 1 m. "
         "Pressure drop?",
         carman, "dP", R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j"},
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, the steam "
         "temperature, T0 = 300 K, the initial temperature of the liquid, t = 1 h. What is the liquid temperature?",
         heating, "T", R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"300 K","t":"1 h"})j"},
        {"Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7 with eta as the "
         "pump efficiency. Shaft power?",
         pump, "P_shaft", pump_inputs},
        // A clause that tells the method, and the stream the value is of.
        {"Flash: z = [0.3, 0.4, 0.3] with Wilson K-values, Tc = [190.564, 369.83, 507.6] K, Pc = [45.99, 42.48, "
         "30.25] bar, omega = [0.011, 0.152, 0.3], T = 300 K, P = 20 bar. Vapour fraction?",
         "chemeng_wilson_k_flash", "VF",
         R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K","P":"20 bar"})j"},
        {"Modified Raoult: x = [0.4, 0.6] for the liquid, gamma = [1.8, 1.2], Psat = [55, 30] kPa. Bubble pressure?",
         raoult, "P", R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
        {"Countercurrent extraction: feed 1000 kg/h (solute-free carrier); S = 800 kg/h; K = 2; N = 3; XF = 0.05; "
         "YS = 0. Solute ratio in the final raffinate?",
         extraction, "XN", R"j({"F":"1000 kg/h","S":"800 kg/h","K":2.0,"N":3.0,"XF":0.05,"YS":0.0})j"},
        {"Step-test least-squares fit: M = 5, theta = 1 min, t = [0, 1, 2, 3, 4, 5, 6, 8] min, y = [0, 0, 1.7, 3.1, "
         "4.3, 5.2, 6.0, 7.1]. What is tau in seconds?",
         step_fit, "tau",
         R"j({"t":[0,1,2,3,4,5,6,8],"y":[0,0,1.7,3.1,4.3,5.2,6.0,7.1],"t_unit":"min","M":5.0,"theta":"1 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The asked result, its ratios, its axes, its places and the cases said after it.
namespace asked_result {

constexpr const char* coil = "chemeng_batch_coil_cooling";
constexpr const char* coil_question =
    "Batch cooling with a coil: M = 5000 kg, cp = 2.5 kJ/(kg K), coolant W = 2 kg/s with cp_c = 4.18 kJ/(kg K) "
    "entering at t_in = 15 degC, UA = 3000 W/K, T0 = 120 degC. ";
constexpr const char* coil_inputs = R"j({"M":"5000 kg","cp":"2.5 kJ/(kg*K)","W":"2 kg/s","cp_c":"4.18 kJ/(kg*K)",)j"
                                    R"j("t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j";
constexpr const char* fopdt = "chemeng_fopdt_step_response";
constexpr const char* fopdt_question = "FOPDT process: K = 2, tau = 5 min, theta = 1 min, step M = 5; ";
constexpr const char* fopdt_inputs = R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j";
constexpr const char* kirchhoff_question =
    "Heat of reaction at another temperature: nu = [-1, -1, 1], cp = [[29.1, 0, 0, 0], [29.4, 0, 0, 0], [36.0, "
    "0.01, 0, 0]], dH0 = -92.22 kJ/mol at T0 = 298.15 K. ";

// "if the coil is fouled", "after the step is removed": a supposed change
// said after the moment's value is a clause of its own, not words of that
// value; the stated values compute the case without the change. A moment or
// a case given by a value ("after t = 2 h", "if T = 600 K") is the one asked.
TEST(SureReading, ASupposedChangeAfterTheMomentIsAnotherCase) {
    const std::string fouled =
        with(coil_question, "What is the batch temperature after t = 2 h if the coil is fouled?");
    const std::string boils =
        with(coil_question, "What is the batch temperature after t = 2 h if the coolant boils in the coil?");
    const std::string warmed =
        with(coil_question, "What is the batch temperature after t = 2 h when the coolant is warmed?");
    const std::string removed =
        with(fopdt_question, "what is the output deviation at t = 6 min after the step is removed?");
    const std::string shortened =
        with(fopdt_question, "what is the output deviation at t = 6 min when the time constant is shortened?");
    const std::string reversed = with(kirchhoff_question, "What is dH at T = 600 K if the reaction is reversed?");
    const Refused refused[] = {
        {fouled.c_str(), coil,
         "the question asks for the result 'if the coil is fouled', a case its values do not state", coil_inputs},
        {boils.c_str(), coil, "'if the coolant boils in the coil', a case its values do not state", coil_inputs},
        {warmed.c_str(), coil, "'when the coolant is warmed', a case its values do not state", coil_inputs},
        {removed.c_str(), fopdt, "'after the step is removed', a case its values do not state", fopdt_inputs},
        {shortened.c_str(), fopdt, "'when the time constant is shortened', a case", fopdt_inputs},
        {reversed.c_str(), "chemeng_reaction_enthalpy_at_temperature",
         "'if the reaction is reversed', a case its values do not state"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string after = with(coil_question, "What is the batch temperature after t = 2 h?");
    const std::string when = with(coil_question, "What is the batch temperature when t = 2 h?");
    const std::string step = with(fopdt_question, "what is the output deviation at t = 6 min after the step?");
    const std::string at = with(kirchhoff_question, "What is dH if T = 600 K?");
    const Answered answered[] = {
        {after.c_str(), coil, "T", coil_inputs},
        {when.c_str(), coil, "T", coil_inputs},
        {step.c_str(), fopdt, "y", fopdt_inputs},
        {at.c_str(), "chemeng_reaction_enthalpy_at_temperature", "dH",
         R"j({"nu":[-1,-1,1],"cp":[[29.1,0,0,0],[29.4,0,0,0],[36.0,0.01,0,0]],"dH0":"-92.22 kJ/mol","T0":"298.15 K",)j"
         R"j("T":"600 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

constexpr const char* flue = "chemeng_combustion_flue_gas";
constexpr const char* flue_question = "Given: fuel = CH4; excess air = 0.2.\n";
constexpr const char* flue_inputs = R"j({"fuel":"CH4","excess_air":0.2})j";
constexpr const char* lags = "chemeng_lag_frequency_response";
constexpr const char* lags_question = "Given: K = 1.5; taus (min) = [2, 0.5]; w = 0.4 rad/min.\n";
constexpr const char* lags_inputs = R"j({"K":1.5,"taus":[2,0.5],"t_unit":"min","w":"0.4 rad/min"})j";
constexpr const char* extraction = "chemeng_countercurrent_extraction";
constexpr const char* extraction_question = "Given: F = 100 kg/s; S = 80 kg/s; K = 1.5; N = 4; XF = 0.1; YS = 0.\n";
constexpr const char* extraction_inputs = R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j";

// A ratio asked by its two terms ("fuel-air", "input-to-output", "ratio of
// fuel to air") is a result only when the result's meaning writes the same
// terms in the same order: the other way round it is the inverse, and
// between other streams another quantity.
TEST(SureReading, ARatioAskedByItsTermsIsTheResultsInThatOrder) {
    const std::string fuel_air = with(flue_question, "What is the fuel-air ratio?");
    const std::string fuel_air_words = with(flue_question, "What is the fuel air ratio?");
    const std::string fuel_to_air = with(flue_question, "What is the ratio of fuel to air?");
    const std::string flue_gas = with(flue_question, "What is the flue-gas-to-fuel ratio?");
    const std::string input_output = with(lags_question, "What is the input-output amplitude ratio?");
    const std::string input_to_output =
        with(lags_question, "What is the ratio of input amplitude to output amplitude?");
    const std::string raffinate_feed = with(extraction_question, "What is the raffinate to feed solute ratio?");
    const std::string extract_feed =
        with(extraction_question, "What is the ratio of solute in the extract to solute in the feed?");
    const Refused refused[] = {
        {fuel_air.c_str(), flue, "the asked 'fuel-air ratio' is not the result AFR_mass, the air-fuel ratio",
         flue_inputs},
        {fuel_air_words.c_str(), flue, "the asked 'fuel air ratio' is not the result AFR_mass", flue_inputs},
        {fuel_to_air.c_str(), flue, "the asked 'ratio of fuel to air' is not the result AFR_mass", flue_inputs},
        {flue_gas.c_str(), flue, "the asked 'flue-gas-to-fuel ratio' is not the result AFR_mass", flue_inputs},
        {input_output.c_str(), lags, "the asked 'input-output amplitude ratio' is not the result AR", lags_inputs},
        {input_to_output.c_str(), lags, "the asked 'ratio of input amplitude to output amplitude' is not the result AR",
         lags_inputs},
        {raffinate_feed.c_str(), extraction,
         "the asked 'raffinate to feed solute ratio' is not the result XN, the solute ratio in the final raffinate",
         extraction_inputs},
        {extract_feed.c_str(), extraction, "is not the result Y1, the solute ratio in the final extract",
         extraction_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string air_fuel = with(flue_question, "What is the air-fuel ratio?");
    const std::string air_to_fuel = with(flue_question, "What is the ratio of air to fuel?");
    const std::string output_input = with(lags_question, "What is the output-to-input amplitude ratio?");
    const std::string amplitude = with(lags_question, "What is the amplitude ratio?");
    const std::string raffinate = with(extraction_question, "What is the solute ratio in the final raffinate?");
    const Answered answered[] = {
        {air_fuel.c_str(), flue, "AFR_mass", flue_inputs},
        {air_to_fuel.c_str(), flue, "AFR_mass", flue_inputs},
        {output_input.c_str(), lags, "AR", lags_inputs},
        {amplitude.c_str(), lags, "AR", lags_inputs},
        {raffinate.c_str(), extraction, "XN", extraction_inputs},
        // A compound name of the meaning is no pair of terms.
        {"Gas-cap reservoir, F/Eo against Eg/Eo: F = [8.0e5, 1.5e6, 2.3e6] m3, Eo = [0.01, 0.019, 0.028], Eg = "
         "[0.02, 0.04, 0.065]. Ratio of gas-cap to oil-zone volume m?",
         "chemeng_havlena_odeh_gas_cap", "m",
         R"j({"F":[8.0e5,1.5e6,2.3e6],"Eo":[0.01,0.019,0.028],"Eg":[0.02,0.04,0.065],"v_unit":"m3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "the phase lag" of a phase angle that is negative for a lag: the lag is
// the angle with the other sign, so the signed result does not answer it.
// "the slope of t against V" of a slope of t/V against V: a fitted line's
// axes are the result's own as written.
TEST(SureReading, ALagAndTheAxesOfAFitAreTheResultsAsWritten) {
    constexpr const char* fit = "chemeng_filtration_constants_fit";
    constexpr const char* fit_question =
        "Filtration constants fit: t = [17.3, 41.3, 72.0, 108.3, 152.1, 201.7] s, V = [0.5, 1.0, 1.5, 2.0, 2.5, 3.0] "
        "L, A = 0.0439 m2, dP = 3.38 bar, mu = 0.000895 Pa*s, c = 23.47 kg/m3. ";
    constexpr const char* fit_inputs =
        R"j({"t":[17.3,41.3,72.0,108.3,152.1,201.7],"V":[0.5,1.0,1.5,2.0,2.5,3.0],"t_unit":"s","v_unit":"L",)j"
        R"j("A":"0.0439 m^2","dP":"3.38 bar","mu":"0.000895 Pa*s","c":"23.47 kg/m^3"})j";
    const std::string lag = with(lags_question, "What is the phase lag?");
    const std::string lag_angle = with(lags_question, "What is the phase lag angle in degrees?");
    const std::string intercept = with(fit_question, "What is the intercept of t against V?");
    const std::string swapped = with(fit_question, "What is the slope of V against t?");
    const std::string versus = with(fit_question, "What is the slope of t versus V?");
    const Refused refused[] = {
        {lag.c_str(), lags, "the result phase_deg is the phase angle in degrees (negative: lag); the asked 'lag'",
         lags_inputs},
        {lag_angle.c_str(), lags, "the asked 'lag' has the other sign", lags_inputs},
        {intercept.c_str(), fit,
         "the result intercept is the intercept of t/V against V, s/m^3, not the asked "
         "intercept of t against V",
         fit_inputs},
        {swapped.c_str(), fit, "not the asked slope of V against t", fit_inputs},
        {versus.c_str(), fit, "not the asked slope of t against V", fit_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string angle = with(lags_question, "What is the phase angle?");
    const std::string slope = with(fit_question, "What is the slope?");
    const Answered answered[] = {
        {angle.c_str(), lags, "phase_deg", lags_inputs},
        {slope.c_str(), fit, "slope", fit_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "the temperature in the coil", "the oil in place in the gas cap": a place
// after the asked result that an input's meaning names (the coil area, the
// gas cap's expansion) is where another quantity is, not the result's.
TEST(SureReading, APlaceAfterTheAskedResultIsTheResults) {
    constexpr const char* gas_cap = "chemeng_havlena_odeh_gas_cap";
    constexpr const char* gas_cap_question =
        "Havlena-Odeh with a gas cap: F = [5.0e6, 9.3e6, 14.3e6, 19.5e6] bbl, Eo = [0.010, 0.018, 0.027, 0.036], Eg "
        "= [0.025, 0.05, 0.08, 0.11]. ";
    constexpr const char* gas_cap_inputs =
        R"j({"F":[5.0e6,9.3e6,14.3e6,19.5e6],"Eo":[0.010,0.018,0.027,0.036],"Eg":[0.025,0.05,0.08,0.11],)j"
        R"j("v_unit":"bbl"})j";
    const std::string coil_place = with(coil_question, "What is the temperature in the coil after t = 2 h?");
    const std::string cap_place = with(gas_cap_question, "What is the oil in place in the gas cap?");
    const Refused refused[] = {
        {coil_place.c_str(), coil, "the result T is the batch temperature at time t, not what is in the asked 'coil'",
         coil_inputs},
        {cap_place.c_str(), gas_cap, "not what is in the asked 'cap'", gas_cap_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string batch = with(coil_question, "What is the temperature of the batch after t = 2 h?");
    const std::string in_place = with(gas_cap_question, "What is the oil in place?");
    const std::string flue_gas_place = with(flue_question, "What is the CO2 mole fraction in the flue gas, dry basis?");
    const Answered answered[] = {
        {batch.c_str(), coil, "T", coil_inputs},
        {in_place.c_str(), gas_cap, "N", gas_cap_inputs},
        // The whole the capability is named for, and an arrangement.
        {"What is the conversion in a second-order batch reactor after t = 60 s with k = 1e-4 m^3/(mol*s) and CA0 = "
         "1000 mol/m^3?",
         "chemeng_batch_conversion_second_order", "X", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3","t":"60 s"})j"},
        {flue_gas_place.c_str(), flue, "y_CO2_dry", flue_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Packed absorber, packed height?": after the capability's name, a comma
// opens the asked result as a colon does; the name alone would stand for the
// primary result. Words after the comma that name no result stay a doubt
// rather than fall back to the primary one. A result named before the comma,
// the primary asked after it, or a comma inside the data keep their answers.
TEST(SureReading, AResultAskedAfterTheNameAndACommaIsTheAskedOne) {
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    constexpr const char* absorber_data = " HOG = 0.6 m, y1 = 0.02, y2 = 0.001, x2 = 0, A = 1.5, m = 1.2";
    constexpr const char* absorber_read = R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* kremser_data = " N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0";
    constexpr const char* kremser_read = R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j";
    const auto with = [](const char* asked, const char* data) { return std::string(asked) + data; };
    const std::string packed_height = with("Packed absorber, packed height?", absorber_data);
    const std::string recovery = with("Kremser absorber, recovery?", kremser_data);
    const std::string nog = with("Packed absorber, NOG?", absorber_data);
    const std::string before = with("Packed height, packed absorber?", absorber_data);
    const std::string y_out = with("Kremser absorber, y_out?", kremser_data);
    const Answered answered[] = {
        {packed_height.c_str(), absorber, "Z", absorber_read},
        {"Packed absorber, packed height?\n- HOG: 0.6 m\n- y1: 0.02\n- y2: 0.001\n- x2: 0\n- A: 1.5\n- m: 1.2",
         absorber, "Z", absorber_read},
        {recovery.c_str(), kremser, "recovery", kremser_read},
        {"Kremser stripper, fraction of solute stripped? N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0",
         "chemeng_kremser_stripper", "recovery", R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"Countercurrent extraction, recovery? F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0",
         "chemeng_countercurrent_extraction", "recovery",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        {"First-order CSTR, X? V = 4000 L, v0 = 200 L/min, k = 0.1 1/min", "chemeng_cstr_conversion_first_order", "X",
         R"j({"v0":"200 L/min","V":"4000 L","k":"0.1 1/min"})j"},
        {"Batch reactor, first order, reaction time? k = 0.001 1/s, X = 0.9", "chemeng_batch_time_first_order", "t",
         R"j({"k":"0.001 1/s","X":0.9})j"},
        {nog.c_str(), absorber, "NOG", absorber_read},
        {before.c_str(), absorber, "Z", absorber_read},
        {y_out.c_str(), kremser, "y_out", kremser_read},
        {"Absorber, y1 = 0.02, y2 = 0.001, x2 = 0, A = 1.5, m = 1.2, HOG = 0.6 m. NOG?", absorber, "NOG",
         absorber_read},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string stripping = with("Kremser absorber, stripping factor?", kremser_data);
    const Refused refused[] = {
        {stripping.c_str(), kremser, "the question asks about 'stripping'", kremser_read},
    };
    for (const Refused& q : refused) expect_refused(q);
}

} // namespace asked_result

// An input set aside, dropped, zeroed, doubted or replaced in the asked
// clause: the stated values answer another problem, so the reader refuses and
// leaves that input out of the form.
namespace set_aside {

constexpr const char* pump_question =
    "Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. ";
constexpr const char* pid = "chemeng_pid_controller_output";
constexpr const char* pid_question =
    "PID controller: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. ";
constexpr const char* pid_inputs =
    R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j";
constexpr const char* fenske = "chemeng_fenske_minimum_stages";
constexpr const char* fenske_question = "Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. ";
constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";

TEST(SureReading, AnInputSetAsideInTheAskedClauseIsLeftOut) {
    const std::string ignoring = with(pump_question, "What is the head, ignoring p2?");
    const std::string set_aside = with(pump_question, "What is the head with rho set aside?");
    const std::string neglected = with(pump_question, "What is the head, eta neglected?");
    const std::string unknown = with(pump_question, "What is the head if p1 were unknown?");
    const std::string whatever = with(pump_question, "What is the head, whatever rho?");
    const std::string zero = with(pump_question, "What is the head, counting p1 as zero?");
    const std::string reversed = with(pump_question, "What is the head, the other way around?");
    const std::string replaced = with(pid_question, "What would u_last be if the gain were 4 instead of 2?");
    const std::string by_meaning = with(pid_question, "What is u_last, leaving out the derivative time?");
    const std::string part = with(fenske_question, "What is Nmin, setting aside the reboiler?");
    // An order or a clause of its own before the question.
    const std::string order = with(pump_question, "Disregard p1. What is the head?");
    const std::string before = with(pid_question, "With tauD off, what is u_last?");
    const Refused refused[] = {
        {ignoring.c_str(), pump, "the question says 'ignoring p2'",
         R"j({"p1":"1 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {set_aside.c_str(), pump, "the question says 'rho set aside'",
         R"j({"p1":"1 bar","p2":"5 bar","Q":"0.01 m^3/s","eta":0.7})j"},
        {neglected.c_str(), pump, "the question says 'eta neglected'",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j"},
        {unknown.c_str(), pump, "the question says 'if p1 were unknown'",
         R"j({"p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {whatever.c_str(), pump, "the question says 'whatever rho'",
         R"j({"p1":"1 bar","p2":"5 bar","Q":"0.01 m^3/s","eta":0.7})j"},
        {zero.c_str(), pump, "the question says 'counting p1 as zero'",
         R"j({"p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        // A reversal names no input: every value stays.
        {reversed.c_str(), pump, "the question says 'other way around'", pump_inputs},
        // The replaced value is not the input's, and the new one is not read.
        {replaced.c_str(), pid, "the question says 'the gain were 4 instead of 2'",
         R"j({"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        // An input named by its meaning's words.
        {by_meaning.c_str(), pid, "the question says 'leaving out the derivative time'",
         R"j({"Kc":2.0,"tauI":"10 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        // A part of the problem that no input is.
        {part.c_str(), fenske, "the question says 'setting aside the reboiler'", fenske_inputs},
        {order.c_str(), pump, "the question says 'Disregard p1'",
         R"j({"p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {before.c_str(), pid, "the question says 'tauD off'",
         R"j({"Kc":2.0,"tauI":"10 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string head = with(pump_question, "What is the head?");
    const std::string as_given = with(pump_question, "What is the head with p1 and p2 as given?");
    const std::string output = with(pid_question, "What is u_last?");
    const std::string counting = with(fenske_question, "What is Nmin, counting the reboiler?");
    const Answered answered[] = {
        {head.c_str(), pump, "", pump_inputs},
        {as_given.c_str(), pump, "", pump_inputs},
        {output.c_str(), pid, "u_last", pid_inputs},
        {counting.c_str(), fenske, "Nmin", fenske_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

} // namespace set_aside

namespace asked_as_written {

constexpr const char* separator_question = "Binary separator balance: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. ";
constexpr const char* fopdt = "chemeng_fopdt_step_response";
constexpr const char* fopdt_question = "FOPDT step response: K = 2, tau = 300 s, theta = 60 s, M = 5, t = 360 s. ";
constexpr const char* fopdt_inputs = R"j({"K":2.0,"tau":"300 s","theta":"60 s","M":5.0,"t":"360 s"})j";
constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
constexpr const char* watson_question =
    "Watson: T = 298.15 K, T_ref = 373.15 K, Hvap_ref = 40656 J/mol, Tc = 647.1 K. ";
constexpr const char* watson_inputs =
    R"j({"T":"298.15 K","T_ref":"373.15 K","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j";
constexpr const char* decline = "chemeng_exponential_decline";
constexpr const char* decline_question = "Exponential decline: qi = 500 bbl/day, Di = 0.3 1/yr, t = 2 yr. ";
constexpr const char* decline_inputs = R"j({"qi":"500 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j";

// The answer gives the result itself at the stated values: a formula of it
// ("D - B", "D^2", "q over qi"), a share of another quantity ("D in % of
// F"), its value at another point or in a limit ("y(inf)", "Hvap(T_ref)",
// "y at t → ∞") or the amount it changes by ("How much q is lost?") is
// another number, so the reader states its doubt and keeps the values.
TEST(SureReading, AFormulaOfTheResultOrTheResultElsewhereIsADoubt) {
    const std::string difference = with(separator_question, "What is D - B?");
    const std::string difference_asked = with(separator_question, "D - B = ?");
    const std::string square = with(separator_question, "What is D^2?");
    const std::string glued_percent = with(separator_question, "What is D%?");
    const std::string share = with(separator_question, "What is D in % of F?");
    const std::string over = with(decline_question, "What is q over qi?");
    const std::string lost = with(decline_question, "How much q is lost?");
    const std::string at_infinity = with(fopdt_question, "What is y(inf)?");
    const std::string limit = with(fopdt_question, "What is y at t \u2192 \u221e?");
    const std::string other_point = with(watson_question, "What is Hvap(T_ref)?");
    const Refused refused[] = {
        {difference.c_str(), separator, "the question asks for 'D - B'", separator_inputs},
        {difference_asked.c_str(), separator, "the question asks for 'D - B'", separator_inputs},
        {square.c_str(), separator, "the question asks for 'D^2'", separator_inputs},
        {glued_percent.c_str(), separator, "the question asks for 'D%'", separator_inputs},
        {share.c_str(), separator, "the question asks for 'D in % of F'", separator_inputs},
        {over.c_str(), decline, "the question asks for 'q over qi'", decline_inputs},
        {lost.c_str(), decline, "the question asks for how much q is lost, not the result q", decline_inputs},
        {at_infinity.c_str(), fopdt, "'y(inf)', y at a point its values do not state", fopdt_inputs},
        {limit.c_str(), fopdt, "y in a limit its values do not state", fopdt_inputs},
        {other_point.c_str(), watson, "'Hvap(T_ref)', Hvap at a point its values do not state", watson_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    // The result alone, in a unit or a share of its own, or at the input its
    // meaning is given at.
    const std::string in_unit = with(separator_question, "What is D in kmol/h?");
    const std::string in_percent = with(separator_question, "What is the recovery of the light component in %?");
    const std::string at_own_time = with(decline_question, "What is q(t)?");
    const std::string response = with(fopdt_question, "What is y(t)?");
    const std::string at_own_temperature = with(watson_question, "What is Hvap(T)?");
    const Answered answered[] = {
        {in_unit.c_str(), separator, "D", separator_inputs},
        {in_percent.c_str(), separator, "recovery_D", separator_inputs},
        {at_own_time.c_str(), decline, "q", decline_inputs},
        {response.c_str(), fopdt, "y", fopdt_inputs},
        {at_own_temperature.c_str(), watson, "Hvap", watson_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

constexpr const char* flue = "chemeng_combustion_flue_gas";
constexpr const char* flue_question = "Combustion flue gas: fuel = CH4, excess_air = 20 %. ";
constexpr const char* flue_inputs = R"j({"fuel":"CH4","excess_air":0.2})j";
constexpr const char* kremser = "chemeng_kremser_absorber";
constexpr const char* kremser_question = "Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. ";
constexpr const char* kremser_inputs = R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j";
constexpr const char* extraction = "chemeng_countercurrent_extraction";
constexpr const char* extraction_question = "Given: F = 100 kg/s; S = 80 kg/s; K = 1.5; N = 4; XF = 0.1; YS = 0.\n";
constexpr const char* extraction_inputs = R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j";

// Every quantity of a list of asks must be a result, however long the list
// ("D, B and V", "D and B, and R"), or the answer leaves one out without a
// word. A basis written with the result (moles or mass, per what) must be
// the one it is given on: "mol air per kg fuel" of an air-fuel ratio in kg
// per kg, "kg/kg" of a mole fraction, "per kg of raffinate" of a ratio per
// kg of carrier are other numbers.
TEST(SureReading, EveryListedResultAndTheAskedBasisAreTheCapabilitys) {
    const std::string third = with(separator_question, "What are D, B and V?");
    const std::string bare_list = with(separator_question, "D, B, L?");
    const std::string after_and = with(separator_question, "What are D and B, and R?");
    const std::string worded =
        with(separator_question, "What are the distillate flow, the feed flow and the bottoms flow?");
    const std::string afr_moles = with(flue_question, "What is the air-fuel ratio, mol air per kg fuel?");
    const std::string co2_per_air = with(flue_question, "What is the CO2 in the flue gas, mol per mol air?");
    const std::string air_mass = with(flue_question, "What is the air supplied, kg per mol fuel?");
    const std::string mass_fraction = with(kremser_question, "What is y_out in kg/kg?");
    const std::string mole_ratio = with(extraction_question, "What is XN in mol/mol?");
    const std::string per_raffinate =
        with(extraction_question, "What is the solute ratio in the final raffinate in kg per kg of raffinate?");
    const Refused refused[] = {
        {third.c_str(), separator, "the question also asks for 'V'", separator_inputs},
        {bare_list.c_str(), separator, "the question also asks for 'L'", separator_inputs},
        {after_and.c_str(), separator, "the question also asks for 'R'", separator_inputs},
        {worded.c_str(), separator, "the question also asks for 'feed flow'", separator_inputs},
        {afr_moles.c_str(), flue, "the result AFR_mass is kg air per kg fuel, not the asked 'mol air per kg fuel'",
         flue_inputs},
        {co2_per_air.c_str(), flue, "the result n_CO2 is mol per mol fuel, not the asked 'mol per mol air'",
         flue_inputs},
        {air_mass.c_str(), flue, "the result air is mol per mol fuel, not the asked 'kg per mol fuel'", flue_inputs},
        {mass_fraction.c_str(), kremser, "the result y_out is mol/mol, not the asked 'kg/kg'", kremser_inputs},
        {mole_ratio.c_str(), extraction, "the result XN is kg solute per kg carrier, not the asked 'mol/mol'",
         extraction_inputs},
        {per_raffinate.c_str(), extraction, "not the asked 'kg per kg of raffinate'", extraction_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string pair = with(separator_question, "What are D and B?");
    const std::string comma_pair = with(separator_question, "What are D, B?");
    const std::string three = with(separator_question, "What are D, B and recovery_D?");
    const std::string worded_three =
        with(separator_question,
             "What are the distillate flow, the bottoms flow and the recovery of the light component?");
    const std::string own_basis = with(flue_question, "What is n_CO2, mol per mol fuel?");
    const std::string afr_mass = with(flue_question, "What is the air-fuel ratio, kg air per kg fuel?");
    const std::string mole_fraction = with(kremser_question, "What is y_out in mol/mol?");
    const std::string mass_ratio = with(extraction_question, "What is XN in kg/kg?");
    const Answered answered[] = {
        {pair.c_str(), separator, "D", separator_inputs},
        {comma_pair.c_str(), separator, "D", separator_inputs},
        {three.c_str(), separator, "D", separator_inputs},
        {worded_three.c_str(), separator, "D", separator_inputs},
        {own_basis.c_str(), flue, "n_CO2", flue_inputs},
        {afr_mass.c_str(), flue, "AFR_mass", flue_inputs},
        {mole_fraction.c_str(), kremser, "y_out", kremser_inputs},
        {mass_ratio.c_str(), extraction, "XN", extraction_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

} // namespace asked_as_written

// "A + 2B -> C" beside nu = [-1, -1, 1], "a step down of M = 5": a reaction
// or a direction written in words states what a list or a sign must be; a
// value that says otherwise is of another case, and the form leaves it out.
TEST(SureReading, AWrittenReactionOrDirectionMustAgreeWithItsValues) {
    constexpr const char* reactor = "chemeng_adiabatic_reactor_temperature";
    constexpr const char* reactor_data =
        ": n0 = [1, 2, 0], nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], [45, 0.02]], dH = -60 kJ/mol at T_ref = "
        "298.15 K, T_in = 400 K, key = 1, X = 0.8. What is T_out?";
    constexpr const char* kept =
        R"j({"n0":[1,2,0],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60 kJ/mol","T_ref":"298.15 K",)j"
        R"j("T_in":"400 K","key":1.0,"X":0.8})j";
    constexpr const char* step = "chemeng_fopdt_step_response";
    constexpr const char* step_kept = R"j({"K":2.0,"tau":"5 min","theta":"1 min","t":"6 min"})j";
    const auto reaction = [&](const char* written) {
        return std::string("Adiabatic reactor ") + written + reactor_data;
    };
    const std::string two_b = reaction("A + 2B -> C");
    const std::string fewer = reaction("2A -> C");
    const std::string sign = reaction("A -> B + C");
    const std::string more = reaction("A + B -> C + D");
    const Refused refused[] = {
        {two_b.c_str(), reactor, "the question writes the reaction 'A + 2B -> C', whose coefficients are not nu", kept},
        {fewer.c_str(), reactor, "the reaction '2A -> C', whose coefficients are not nu", kept},
        {sign.c_str(), reactor, "the reaction 'A -> B + C', whose coefficients are not nu", kept},
        {more.c_str(), reactor, "the reaction 'A + B -> C + D', whose coefficients are not nu", kept},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, a step down of M = 5, t = 6 min. What is y?", step,
         "the question says 'down' before M", step_kept},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, the input drops by M = 5, t = 6 min. What is y?", step,
         "the question says 'drops' before M", step_kept},
        // The word of going down may stand right before the symbol too.
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, a step down M = 5, t = 6 min. What is y?", step,
         "the question says 'down' before M", step_kept},
        {"first-order-plus-dead-time step response y? K=2, tau=5 min, theta=1 min, step down M=5, t=6 min", step,
         "the question says 'down' before M", step_kept},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, a step up of M = -5, t = 6 min. What is y?", step,
         "the question says 'up' before M", step_kept},
        // Tuning from a step test is not tuning from the ultimate gain.
        {"Ziegler-Nichols open loop: K = 2, taus = [1, 1, 1] min, controller = PI. What is Kc?",
         "chemeng_ziegler_nichols_tuning", "which this capability does not take into account"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string same = reaction("A + B -> C");
    const Answered answered[] = {
        {same.c_str(), reactor, "T_out",
         R"j({"n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60 kJ/mol",)j"
         R"j("T_ref":"298.15 K","T_in":"400 K","key":1.0,"X":0.8})j"},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, a step up of M = 5, t = 6 min. What is y?", step, "y",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, a step of M = -5, t = 6 min. What is y?", step, "y",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":-5.0,"t":"6 min"})j"},
        {"Ziegler-Nichols closed-loop tuning: K = 2, taus = [1, 1, 1] min, controller = PI. What is Kc?",
         "chemeng_ziegler_nichols_tuning", "Kc", R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"PI"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

namespace asked_case {

using ask_expect::Answered;
using ask_expect::expect_answered;
using ask_expect::expect_refused;
using ask_expect::Refused;

std::string with(const char* data, const char* asked) { return std::string(data) + asked; }

constexpr const char* harmonic = "chemeng_harmonic_decline";
constexpr const char* harmonic_question = "Harmonic decline: qi = 800 bbl/day, Di = 0.3 1/yr, t = 2 yr. ";
constexpr const char* harmonic_inputs = R"j({"qi":"800 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j";
constexpr const char* tank = "chemeng_unsteady_mixing_tank";
constexpr const char* tank_question =
    "Unsteady well-mixed tank: V = 5 m3, q = 0.02 m3/s, C_in = 200 mol/m3, C0 = 0 mol/m3, t = 600 s. ";
constexpr const char* tank_inputs =
    R"j({"V":"5 m^3","q":"0.02 m^3/s","C_in":"200 mol/m^3","C0":"0 mol/m^3","t":"600 s"})j";
constexpr const char* heating = "chemeng_batch_heating_temperature";
constexpr const char* heating_question =
    "Batch heating: m = 500 kg, cp = 4180 J/(kg K), UA = 1500 W/K, T_s = 393.15 K, "
    "T0 = 293.15 K, t = 1800 s. ";
constexpr const char* heating_inputs =
    R"j({"m":"500 kg","cp":"4180 J/(kg*K)","UA":"1500 W/K","T_s":"393.15 K","T0":"293.15 K","t":"1800 s"})j";
constexpr const char* column = "chemeng_mccabe_thiele_stages";
constexpr const char* column_question = "McCabe-Thiele: alpha = 2.2, zF = 0.4, xD = 0.9, xB = 0.1, q = 1, R = 1.8. ";
constexpr const char* column_inputs = R"j({"alpha":2.2,"zF":0.4,"xD":0.9,"q":1.0,"xB":0.1,"R":1.8})j";
constexpr const char* pump = "chemeng_pump_head";
constexpr const char* pump_question = "Pump total head: p1 = 1.2 bar, p2 = 4 bar, rho = 998 kg/m3. ";
constexpr const char* pump_inputs = R"j({"p1":"1.2 bar","p2":"4 bar","rho":"998 kg/m^3"})j";
constexpr const char* cstr = "chemeng_cstr_volume_second_order";
constexpr const char* cstr_question =
    "CSTR volume for a second-order reaction: v0 = 5 L/s, k = 2e-5 m3/(mol*s), CA0 = 2 mol/L, X = 0.7. ";
constexpr const char* cstr_inputs = R"j({"v0":"5 L/s","k":"2e-5 m^3/(mol*s)","CA0":"2 mol/L","X":0.7})j";
constexpr const char* series = "chemeng_series_reaction_maximum";
constexpr const char* series_question = "Series reactions A -> B -> C: k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. ";
constexpr const char* series_inputs = R"j({"k1":"0.5 1/min","k2":"0.2 1/min","CA0":"2 mol/L"})j";
constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
constexpr const char* antoine_question =
    "Antoine vapour pressure: units = mmHg_degC, base = log10, A = 8.07131, B = 1730.63, C = 233.426, T = 263.15 K. ";
constexpr const char* antoine_inputs =
    R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"263.15 K"})j";
constexpr const char* stripper = "chemeng_kremser_stripper";
constexpr const char* stripper_question = "Kremser stripper: N = 4, S = 2, m = 2.5, x_in = 0.02, y_in = 0. ";
constexpr const char* stripper_inputs = R"j({"N":4.0,"S":2.0,"m":2.5,"x_in":0.02,"y_in":0.0})j";

// Words after the asked result that set another moment, a window after the
// stated time, one part of the equipment, another vessel, another phase or
// another species' extreme ask for a quantity the capability does not give
// for the stated values; the same result asked plainly is still answered.
TEST(SureReading, AnotherMomentPartVesselOrPhaseOfTheResultIsADoubt) {
    const std::string before = with(harmonic_question, "What is the rate before the decline?");
    const std::string before_heating = with(heating_question, "What is the liquid temperature before heating?");
    const std::string window = with(harmonic_question, "What is Np over the coming year?");
    const std::string within = with(tank_question, "What is C within the following hour?");
    const std::string section = with(column_question, "How many theoretical stages are in the rectifying section?");
    const std::string side = with(pump_question, "What is the head on the discharge side?");
    const std::string third = with(cstr_question, "What is the reactor volume of the third CSTR?");
    const std::string other_peak = with(series_question, "What is the concentration of A when C peaks?");
    const std::string used_up = with(series_question, "What is the concentration of C after A is used up?");
    const std::string ice = with(antoine_question, "What is the vapour pressure over the ice?");
    const std::string left =
        with(stripper_question, "What fraction of the entering solute remains in the leaving liquid?");
    const Refused refused[] = {
        {before.c_str(), harmonic, "'before the decline', a moment its values do not state", harmonic_inputs},
        {before_heating.c_str(), heating, "'before heating', a moment its values do not state", heating_inputs},
        {window.c_str(), harmonic, "'over the coming year', a window its values do not state", harmonic_inputs},
        {within.c_str(), tank, "'within the following hour', a window its values do not state", tank_inputs},
        {section.c_str(), column, "not the one 'in the rectifying section'", column_inputs},
        {side.c_str(), pump, "not the one 'on the discharge side'", pump_inputs},
        {third.c_str(), cstr, "of the vessel described, not 'third CSTR'", cstr_inputs},
        {other_peak.c_str(), series, "is at the extreme of B, not where 'C peaks'", series_inputs},
        {used_up.c_str(), series, "'after A is used up', a moment its values do not state", series_inputs},
        {ice.c_str(), antoine, "not the one 'over the ice'", antoine_inputs},
        {left.c_str(), stripper, "not what is 'in the leaving liquid'", stripper_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string rate = with(harmonic_question, "What is Np?");
    const std::string tank_now = with(tank_question, "What is C?");
    const std::string heated = with(heating_question, "What is the liquid temperature?");
    const std::string stages = with(column_question, "How many theoretical stages?");
    const std::string head = with(pump_question, "What is the total head?");
    const std::string volume = with(cstr_question, "What is the reactor volume?");
    const std::string own_peak = with(series_question, "What is the concentration of A when B peaks?");
    const std::string liquid = with(antoine_question, "What is the vapour pressure?");
    const std::string stripped = with(stripper_question, "What fraction of the entering solute is stripped?");
    const Answered answered[] = {
        {rate.c_str(), harmonic, "Np", harmonic_inputs},
        {tank_now.c_str(), tank, "C", tank_inputs},
        {heated.c_str(), heating, "T", heating_inputs},
        {stages.c_str(), column, "N", column_inputs},
        {head.c_str(), pump, "H", pump_inputs},
        {volume.c_str(), cstr, "V", cstr_inputs},
        {own_peak.c_str(), series, "CA", series_inputs},
        {liquid.c_str(), antoine, "Psat", antoine_inputs},
        {stripped.c_str(), stripper, "recovery", stripper_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "X at 120 s" after "t = 60 s": the asked clause gives an input another
// value than the data. Which one is meant is a guess, so the form leaves the
// input for the person instead of keeping the stale value; the asked value
// alone is placed as usual.
TEST(SureReading, AnotherValueInTheAskedClauseLeavesTheInputOpen) {
    constexpr const char* batch = "chemeng_batch_conversion_second_order";
    constexpr const char* rackett = "chemeng_rackett_liquid_volume";
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Refused refused[] = {
        {"Batch reactor, second order: k = 2e-4 m^3/(mol*s), CA0 = 500 mol/m^3, t = 60 s. What is X at 120 s?", batch,
         "asks at another t than the stated one", R"j({"k":"2e-4 m^3/(mol*s)","CA0":"500 mol/m^3"})j"},
        {"Rackett liquid volume: T = 250 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. What is Vm at 280 K?", rackett,
         "asks at another T than the stated one", R"j({"Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j"},
        {"Combustion flue gas: fuel = C3H8, excess_air = 0.25. What is y_CO2_dry at 50 % excess air?", flue,
         "asks at another excess_air than the stated one", R"j({"fuel":"C3H8"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Batch reactor, second order: k = 2e-4 m^3/(mol*s), CA0 = 500 mol/m^3. What is X at t = 120 s?", batch, "X",
         R"j({"k":"2e-4 m^3/(mol*s)","CA0":"500 mol/m^3","t":"120 s"})j"},
        {"Combustion flue gas: fuel = C3H8, excess_air = 0.25. What is y_CO2_dry?", flue, "y_CO2_dry",
         R"j({"fuel":"C3H8","excess_air":0.25})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A case named after the asked result that the stated values are not: a
// vapour feed where q = 1, a PI controller where the derivative time is not
// zero, another fuel, the theoretical air where an excess is stated, minimum
// reflux for a result at total reflux. The contradicted value is left open.
TEST(SureReading, ACaseTheStatedValuesAreNotIsADoubt) {
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    const std::string vapour = with(column_question, "How many theoretical stages with a vapour feed?");
    const Refused refused[] = {
        {vapour.c_str(), column, "the case 'vapour', which the stated q is not",
         R"j({"alpha":2.2,"zF":0.4,"xD":0.9,"xB":0.1,"R":1.8})j"},
        {"Discrete PID controller: Kc = 1.5, tauI = 20 s, tauD = 2 s, dt = 1 s, errors e = [0.5, 0.4, 0.2], bias = 40. "
         "What is the controller output at the last sample for PI?",
         pid, "the case 'PI', which the stated tauD is not",
         R"j({"Kc":1.5,"tauI":"20 s","dt":"1 s","e":[0.5,0.4,0.2],"bias":40.0})j"},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.1. What is the air supplied, mol per mol fuel, for propane?",
         flue, "asks for propane, not the stated fuel CH4", R"j({"excess_air":0.1})j"},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.1. What is the air supplied, mol per mol fuel, for "
         "stoichiometric air?",
         flue, "the stated excess_air is an excess", R"j({"fuel":"CH4"})j"},
        {"Fenske minimum stages: alpha = 3, xD = 0.98, xB = 0.02. What is Nmin at minimum reflux?", fenske,
         "asks for 'minimum reflux', where the capability's is 'total reflux'",
         R"j({"alpha":3.0,"xD":0.98,"xB":0.02})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Discrete PID controller: Kc = 1.5, tauI = 20 s, tauD = 0 s, dt = 1 s, errors e = [0.5, 0.4, 0.2], bias = 40. "
         "What is the controller output at the last sample for PI?",
         pid, "u_last", R"j({"Kc":1.5,"tauI":"20 s","tauD":"0 s","dt":"1 s","e":[0.5,0.4,0.2],"bias":40.0})j"},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.1. What is the air supplied, mol per mol fuel?", flue, "air",
         R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Fenske minimum stages: alpha = 3, xD = 0.98, xB = 0.02. What is Nmin at total reflux?", fenske, "Nmin",
         R"j({"alpha":3.0,"xD":0.98,"xB":0.02})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// In A -> B -> C only the intermediate passes through a maximum, and every
// result is at that one: a question about the maximum of A or C (or of
// their concentrations or rates) is about another moment, however it says
// so. The intermediate's maximum asked in any wording is still answered.
TEST(SureReading, TheMaximumOfAnotherSpeciesThanTheIntermediateIsADoubt) {
    const char* doubt_c = "the question asks about the maximum of C, but the results are those at the maximum of B";
    const std::string refused[][2] = {
        {with(series_question, "Time for the maximum of C?"), doubt_c},
        {with(series_question, "Time for the maximum of A?"), "asks about the maximum of A, but"},
        {with(series_question, "Time for maximum CC?"), "asks about the maximum of CC, but"},
        {with(series_question, "Time for the maximum of the rate of A?"), "the maximum of the rate of A, but"},
        {with(series_question, "How long until the maximum of C?"), doubt_c},
        {with(series_question, "At what time is the concentration of C a maximum?"), doubt_c},
        {with(series_question, "Maximum of C: at what time?"), doubt_c},
        {with(series_question, "Time for the maximum of C, and the maximum of B?"), doubt_c},
        // The question's own chain names the intermediate by its place.
        {"Consecutive reactions R -> S -> T: k1 = 0.002 1/s, k2 = 0.001 1/s, CR0 = 1000 mol/m3. Time for the "
         "maximum of T?",
         "the maximum of T, but the results are those at the maximum of S"},
    };
    for (const auto& [question, doubt] : refused) expect_refused({question.c_str(), series, doubt.c_str()});
    const std::string intermediate = with(series_question, "Time for the maximum of the intermediate?");
    const std::string of_b = with(series_question, "Time for the maximum of B?");
    const std::string cb = with(series_question, "Time for maximum CB?");
    const std::string b_first = with(series_question, "Maximum of B: at what time?");
    const std::string b_is = with(series_question, "At what time is the concentration of B a maximum?");
    const std::string a_then = with(series_question, "Concentration of A when B peaks?");
    const std::string c_at = with(series_question, "Concentration of C at the maximum of B?");
    const Answered answered[] = {
        {intermediate.c_str(), series, "t_max", series_inputs},
        {of_b.c_str(), series, "t_max", series_inputs},
        {cb.c_str(), series, "t_max", series_inputs},
        {b_first.c_str(), series, "t_max", series_inputs},
        {b_is.c_str(), series, "t_max", series_inputs},
        {"Series reactions A -> B -> C in a PFR: k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. Space time for the "
         "maximum of B?",
         series, "t_max", series_inputs},
        {a_then.c_str(), series, "CA", series_inputs},
        {c_at.c_str(), series, "CC", series_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

} // namespace asked_case

namespace worded_values {

constexpr const char* kremser = "chemeng_kremser_stripper";
constexpr const char* kremser_kept = R"j({"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j";
constexpr const char* fenske = "chemeng_fenske_minimum_stages";
constexpr const char* ergun = "chemeng_ergun_pressure_drop";
constexpr const char* ergun_kept = R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j";
constexpr const char* peng = "chemeng_peng_robinson";
constexpr const char* peng_kept = R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K"})j";

// A bound or an estimate written with a number ("well over 1000 kg", "~2.5",
// "6 or so") says what the value is near, not what it is: the input is left
// for the person. The same number written plainly is the value.
TEST(SureReading, ABoundOrAnEstimateWrittenWithANumberIsNoValue) {
    const std::string heavy =
        with("Batch heating: m = well over 1000 kg, cp = 4.18 kJ/(kg*K), UA = 2 kW/K, T_s = 400 K, "
             "T0 = 300 K, t = 1 h. ",
             "What is the temperature T?");
    const Refused refused[] = {
        {heavy.c_str(), heating, "'well over' before the value of m",
         R"j({"cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"300 K","t":"1 h"})j"},
        {"Pump head: p1 = 1 bar, p2 = over 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?",
         pump, "'over' before the value of p2", R"j({"p1":"1 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = in excess of 10 bar. What is "
         "Z_vapour?",
         peng, "'in excess of' before the value of P", peng_kept},
        {"Fenske: alpha = ~2.5, xD = 0.95, xB = 0.05. What is Nmin?", fenske, "'~' before the value of alpha",
         R"j({"xD":0.95,"xB":0.05})j"},
        {"Kremser stripper: N = 6 or so, S = 1.5, m = 3, x_in = 0.01, y_in = 0. What is x_out?", kremser,
         "the words after N are not read", kremser_kept},
        {"Ergun bed: dp = 3 mm, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, L = 2 m and change. What is "
         "dP?",
         ergun, "the words after L are not read", ergun_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg*K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. What is the "
         "temperature T?",
         heating, "T", heating_inputs},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?", pump,
         "H", pump_inputs},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. What is Nmin?", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. What is x_out?", kremser, "x_out",
         R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"Ergun bed: dp = 3 mm, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, L = 2 m. What is dP?",
         ergun, "dP", R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words after a stated value that make it not the one computed with: a
// correction, a change before it counts, a share of it, another origin of
// a time, a change by an amount, two numbers over a slash, a yearly rate in
// percent, a result asked at a time past the stated one. The input is left
// for the person, never filled with the first number.
TEST(SureReading, AValueCorrectedChangedOrCountedFromElsewhereIsNoValue) {
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    constexpr const char* cstr = "chemeng_cstr_conversion_second_order";
    constexpr const char* counter = "chemeng_equimolar_counterdiffusion";
    constexpr const char* pitzer = "chemeng_pitzer_heat_of_vaporization";
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* decline = "chemeng_exponential_decline";
    constexpr const char* harmonic = "chemeng_harmonic_decline";
    constexpr const char* adiabatic = "chemeng_adiabatic_reactor_temperature";
    constexpr const char* adiabatic_data = "Adiabatic reactor A + B -> C: n0 = [1, 2, 0], nu = [-1, -1, 1], cp = [[30, "
                                           "0.01], [29, 0.004], [45, 0.02]], dH = -60 kJ/mol at T_ref = 298.15 K, ";
    const std::string cooled = with(adiabatic_data,
                                    "feed at T_in = 400 K, cooled to 350 K before it enters, key = 1 "
                                    "and X = 0.8. What is the outlet temperature?");
    const std::string fed_cool =
        with(adiabatic_data, "feed at T_in = 350 K, key = 1 and X = 0.8. What is the outlet temperature?");
    const Refused refused[] = {
        {"First-order batch, k = 0.05 1/min, t = 30 min, sorry, 45 min. Conversion?", batch, "the question corrects t",
         R"j({"k":"0.05 1/min"})j"},
        {"First-order batch, k = 0.05 1/min, t = 30 min... sorry, 45 min. Conversion?", batch,
         "the question corrects t", R"j({"k":"0.05 1/min"})j"},
        {cooled.c_str(), adiabatic, "T_in is cooled to 350, a value it does not keep",
         R"j({"n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60 kJ/mol","T_ref":"298.15 K",)j"
         R"j("key":1.0,"X":0.8})j"},
        {"Second-order CSTR: v0 = 10 L/s, V = 2 m3, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, diluted to 500 mol/m3 "
         "before the tank. What is the conversion of A?",
         cstr, "CA0 is diluted to 500", R"j({"v0":"10 L/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)"})j"},
        {"Second-order CSTR run at 80 % of its V = 2 m3 volume, with v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 "
         "mol/m3. What is the conversion?",
         cstr, "'80 % of' V, a share of it", R"j({"v0":"0.01 m^3/s","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Equimolar counterdiffusion: D = 2.3e-5 m^2/s, P = 1 atm, T = 298.15 K, L = 0.1 m; the mole fraction of A "
         "drops by 0.15 from yA1 = 0.2 across the film. Flux of A?",
         counter, "0.15 is a change ('drops by'), not a level",
         R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"298.15 K","L":"0.1 m"})j"},
        // The changed value is another input's: the first one stays.
        {"Pump head: p1 = 1 bar, raised to 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the head H?",
         pump, "'raised'", R"j({"p1":"1 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {"Pitzer: T = 452/500 K, Tc = 645.6 K, omega = 0.35. What is Hvap?", pitzer,
         "T is written as two numbers over a slash", R"j({"Tc":"645.6 K","omega":0.35})j"},
        {"FOPDT step response: K = 2, tau = 300 s, theta = 60 s, M = 5, t = 300 s after the dead time. What is y?",
         fopdt, "counts t from 'the dead time'", R"j({"K":2.0,"tau":"300 s","theta":"60 s","M":5.0})j"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 30 %/yr, t = 2 yr. What is the rate q?", decline,
         "Di in percent per year, which may be a nominal or an effective rate",
         R"j({"qi":"1000 bbl/day","t":"2 yr"})j"},
        {"Harmonic decline of an oil well: qi = 1000 bbl/day, Di = 0.4 1/yr, t = 3 yr. What is the rate after a "
         "further 2 years?",
         harmonic, "at 'further 2 yr' from the stated time", R"j({"qi":"1000 bbl/day","Di":"0.4 1/yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"First-order batch, k = 0.05 1/min, t = 45 min. Conversion?", batch, "X",
         R"j({"k":"0.05 1/min","t":"45 min"})j"},
        {fed_cool.c_str(), adiabatic, "T_out",
         R"j({"n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60 kJ/mol","T_ref":"298.15 K",)j"
         R"j("T_in":"350 K","key":1.0,"X":0.8})j"},
        {"Second-order CSTR of volume V = 2 m3, with v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3. What is "
         "the conversion?",
         cstr, "X", R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Pitzer: T = 452 K, Tc = 645.6 K, omega = 0.35. What is Hvap?", pitzer, "Hvap",
         R"j({"T":"452 K","Tc":"645.6 K","omega":0.35})j"},
        // A plain share of a unit is one value.
        {"Second-order batch reactor (-rA = k CA^2) with k = 0.05 L/(mol*min), CA0 = 2 mol/L and t = 1/2 h. What "
         "conversion of A is reached?",
         "chemeng_batch_conversion_second_order", "X", R"j({"k":"0.05 L/(mol*min)","CA0":"2 mol/L","t":"0.5 h"})j"},
        {"FOPDT step response: K = 2, tau = 300 s, theta = 60 s, M = 5, t = 360 s after the step. What is y?", fopdt,
         "y", R"j({"K":2.0,"tau":"300 s","theta":"60 s","M":5.0,"t":"360 s"})j"},
        {"Exponential decline: qi = 1000 bbl/day, nominal Di = 30 %/yr, t = 2 yr. What is the rate q?", decline, "q",
         R"j({"qi":"1000 bbl/day","Di":"30 %/yr","t":"2 yr"})j"},
        {"Harmonic decline of an oil well: qi = 1000 bbl/day, Di = 0.4 1/yr, t = 3 yr. What is the rate?", harmonic,
         "q", R"j({"qi":"1000 bbl/day","Di":"0.4 1/yr","t":"3 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A decline rate written in percent per year after its words ("nominal
// decline 30 %/yr") is a rate in a unit of its own, read as after "Di =":
// answered where the question says the rate is nominal, and where it does
// not (nominal or effective?) or says it is effective, refused with the
// form left without it.
TEST(SureReading, ADeclineInPercentPerYearAfterItsWordsIsARate) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    constexpr const char* harmonic = "chemeng_harmonic_decline";
    const Answered answered[] = {
        {"Exponential decline, qi = 1000 bbl/d, nominal decline 30 %/yr. Rate after 2 years?", exponential, "q",
         R"j({"qi":"1000 bbl/day","Di":"30 %/yr","t":"2 yr"})j"},
        {"Exponential decline: initial rate 500 bbl/d, nominal decline 25 %/yr, t = 3 yr. Rate?", exponential, "q",
         R"j({"qi":"500 bbl/day","Di":"25 %/yr","t":"3 yr"})j"},
        {"Harmonic decline: qi = 1000 bbl/day, nominal decline 40 %/yr, t = 3 yr. Rate?", harmonic, "q",
         R"j({"qi":"1000 bbl/day","Di":"40 %/yr","t":"3 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Exponential decline: qi = 500 bbl/d, decline 25 %/yr, t = 3 yr. Rate?", exponential,
         "Di in percent per year, which may be a nominal or an effective rate", R"j({"qi":"500 bbl/day","t":"3 yr"})j"},
        {"Exponential decline: qi = 500 bbl/d, effective decline 25 %/yr, t = 3 yr. Rate?", exponential,
         "'effective', which Di is not", R"j({"qi":"500 bbl/day","t":"3 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A value the question takes back and gives anew. Words right after it ("I
// mean", "make that", "or rather") or a later sentence of a correction that
// names the input alone with one new value of its kind ("T_s is actually",
// "X is ..., my mistake", "the 2.5 for alpha was a typo, use 3") tie the new
// value to it: it is read in place of the old one, and the form holds it
// even where other words keep the question from an answer. Elsewhere the
// form never keeps the withdrawn value: an arrow may be a change as well, a
// sentence may name two values or two inputs, and a correction that names
// no input leaves out each stated one the new value could be. A "%" set
// apart after a fraction and followed by words may start a comment. Words of
// a correction that take nothing back, a reaction arrow and a percent before
// words of what it is a percent of are answered.
TEST(SureReading, AValueTheQuestionTakesBackIsNeverKept) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* heating_data =
        "Batch heating of a stirred tank: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, "
        "t = 1 h. Find the liquid temperature T.";
    constexpr const char* fenske_data = "Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages?";
    constexpr const char* cstr_data = "First-order CSTR: v0 = 0.01 m^3/s, k = 0.001 1/s, X = 0.9. Reactor volume V?";
    const std::string actually = with(heating_data, " Oh, T_s is actually 144 °C.");
    const std::string mistake = with(cstr_data, " (X is 0.95, my mistake)");
    const std::string mistyped = with(fenske_data, " I mistyped xB, it's 0.04.");
    const std::string two_values = with(fenske_data, " Correction: xB should be 0.04 or 0.03.");
    const std::string two_inputs = with(fenske_data, " Update: xD and xB are now 0.96 and 0.04.");
    const std::string untied = with(cstr_data, " Correction: the rate constant is 0.002 1/s.");
    const Refused refused[] = {
        // Read surely, refused for other words: the form holds the new value.
        {actually.c_str(), heating, "the question says 'Oh'",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"144 °C","T0":"20 °C","t":"1 h"})j"},
        {mistake.c_str(), cstr, "my mistake", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.95})j"},
        {mistyped.c_str(), fenske, "mistyped", R"j({"alpha":2.5,"xD":0.95,"xB":0.04})j"},
        {"McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2. How many theoretical stages? PS "
         "the 2.5 for alpha was a typo, use 3.",
         "chemeng_mccabe_thiele_stages", "typo", R"j({"alpha":3.0,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
        // Not sure: the input is left out.
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4180 J/(kg K) -> 5016 J/(kg K), UA = 2000 W/K, T_s = "
         "120 °C, T0 = 20 °C, t = 1 h. Find the liquid temperature T.",
         heating, "the question writes '-> 5016' after cp, a corrected value or a change",
         R"j({"m":"1000 kg","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Rachford-Rice flash: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532] -> [1.9, 0.8, 0.55]. Vapour fraction?",
         "chemeng_rachford_rice_flash", "after K, a corrected value or a change", R"j({"z":[0.5,0.3,0.2]})j"},
        {two_values.c_str(), fenske, "the question corrects xB ('Correction')", R"j({"alpha":2.5,"xD":0.95})j"},
        {two_inputs.c_str(), fenske, "the question corrects xD ('Update')", R"j({"alpha":2.5})j"},
        {untied.c_str(), cstr, "does not say which; check the value of k", R"j({"v0":"0.01 m^3/s","X":0.9})j"},
        // "H2" is no temperature: the fuel is the input it could be.
        {"Adiabatic flame temperature: fuel = CH4, excess_air = 0.1, T_in = 300 K; make that H2.",
         "chemeng_adiabatic_flame_temperature", "check the value of fuel", R"j({"excess_air":0.1,"T_in":"300 K"})j"},
        {"Reactor with recycle and purge: F0 = 100 mol/s, zA = 0.98, X = 0.25 % single pass, f = 0.1. What is the "
         "recycle flow?",
         purge, "the '%' after 0.25 may be a percent sign or the start of a comment, so X is unsure",
         R"j({"F0":"100 mol/s","zA":0.98,"f":0.1})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* cstr_inputs = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    constexpr const char* purge_read = R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j";
    const Answered answered[] = {
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05, I mean 0.04. Minimum number of stages?", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.04})j"},
        {"Batch heating of a stirred tank: m = 1000 kg; make that 1200 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = "
         "120 °C, T0 = 20 °C, t = 1 h. Find the liquid temperature T.",
         heating, "T",
         R"j({"m":"1200 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"First-order CSTR: v0 = 0.01 m^3/s, k = 0.001 1/s. What reactor volume V should be used for X = 0.9?", cstr,
         "V", cstr_inputs},
        {"First-order CSTR: k = 0.001 1/s, v0 = 0.01 m^3/s. The conversion should be 0.9. Reactor volume V?", cstr, "V",
         cstr_inputs},
        {"Reaction A -> B in a first-order CSTR: v0 = 0.01 m^3/s, k = 0.001 1/s, X = 0.9. Reactor volume V?", cstr, "V",
         cstr_inputs},
        {"Reactor with recycle and purge: F0 = 100 mol/s, zA = 98 % A, X = 0.25, f = 0.1. What is the recycle flow?",
         purge, "R", purge_read},
        {"Reactor with recycle and purge: F0 = 100 mol/s, zA = 0.98, X = 25 % per pass, f = 0.1. What is the recycle "
         "flow?",
         purge, "R", purge_read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "eta = 0.7 %": an efficiency below one percent is no pump's, while the
// fraction written with a stray "%" is a common slip, so which one is meant
// is a guess, however the efficiency is written. A plain percent, a plain
// fraction or a share of another kind below one percent (a mole fraction
// of 0.1 %) are read as written.
TEST(SureReading, AnEfficiencyBelowOnePercentIsMostLikelyAStrayPercent) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* before = "Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, ";
    const auto with = [&](const char* eta) { return std::string(before) + eta + ". Shaft power?"; };
    const std::string percent = with("eta = 0.7 %"), word = with("eta = 0.7 percent"),
                      free = with("efficiency 0.7 %"), bare = with("at .75% efficiency"), whole = with("eta = 70 %"),
                      fraction = with("eta = 0.7"), worded = with("at 75% efficiency");
    constexpr const char* kept = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j";
    const Refused refused[] = {
        {percent.c_str(), pump, "eta = 0.7 % is read as 0.007, an efficiency hardly any machine has; if 0.7 is meant",
         kept},
        {word.c_str(), pump, "if 0.7 is meant, the 'percent' is a slip, so eta is unsure", kept},
        {free.c_str(), pump, "eta = 0.7 % is read as 0.007", kept},
        {bare.c_str(), pump, "eta = .75% is read as 0.0075", kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string eta70 = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j";
    const Answered answered[] = {
        {whole.c_str(), pump, "P_shaft", eta70.c_str()},
        {fraction.c_str(), pump, "P_shaft", eta70.c_str()},
        {worded.c_str(), pump, "P_shaft",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.75})j"},
        {"Packed absorber: y1 = 2 %, y2 = 0.1 %, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. NOG?",
         "chemeng_absorber_transfer_units", "NOG",
         R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value taken back in the words right after it ("no,", "no wait", "make
// that", after a dash or a comma) is read anew where the new value is of its
// kind and nothing later in the sentence puts it in doubt; a dash may start
// the take-back of a value stated before it ("tau = [...] — wait, x should
// be [...]"). Elsewhere the input is left out of the form: a new number
// without the unit of the stated one, a "typo" in brackets, another value
// after the new one, a second value given under the input's symbol or words
// ("If T were 410 K", "raised the controller gain to 1.5") or joined to it
// by "and" ("k = 0.0035 1/min at 60 °C and 0.009 1/min at 75 °C"). The same
// questions without a second value are answered as stated.
TEST(SureReading, AValueGivenAnewOrTwiceLeavesTheOldOneOut) {
    constexpr const char* batch = "chemeng_batch_time_first_order";
    constexpr const char* loop = "chemeng_closed_loop_stability";
    constexpr const char* margins = "chemeng_pi_loop_margins";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    constexpr const char* lee_kesler = "chemeng_lee_kesler_vapour_pressure";
    constexpr const char* loop_data = "Closed loop, P control: den = [1, 3, 3, 1], num = [1]. ";
    constexpr const char* uniquac_data =
        "UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]] — wait, ";
    constexpr const char* lee_kesler_data = "Lee-Kesler: Tc = 568.7 K, Pc = 24.9 bar, omega = 0.399, T = 400 K. ";
    constexpr const char* margins_data = "PI loop margins: Kc = 1, tauI = 5 min, K = 2, three 1-min lags. ";
    const std::string other_after = with(loop_data, "Kc = 10 — no, 6 — or was 10 right? Stable?");
    const std::string two_after = with(loop_data, "Kc = 10 — no, 6 or 8. Stable?");
    const std::string other_unit = with(loop_data, "Kc = 10 — no, 6 bar. Stable?");
    const std::string two_named = with(uniquac_data, "x and r should be [0.35, 0.65]. gamma of every component?");
    const std::string two_lists = with(uniquac_data, "x should be [0.35, 0.65] or [0.4, 0.6]. gamma of every component?");
    const std::string were = with(lee_kesler_data, "If T were 410 K, what would Psat be?");
    const std::string raised = with(margins_data, "If we raised the controller gain to 1.5, what would the gain margin be?");
    const std::string instead = with(lee_kesler_data, "If T were 410 K instead, what would Psat be?");
    const std::string dash_no = with(loop_data, "Kc = 10 — no, 6. Stable?");
    const std::string comma_no = with(loop_data, "Kc = 10, no, 6. Stable?");
    const std::string one_named = with(uniquac_data, "x should be [0.35, 0.65]. gamma of every component?");
    const std::string lee_kesler_plain = with(lee_kesler_data, "What is Psat?");
    const std::string margins_plain = with(margins_data, "What is the gain margin?");
    constexpr const char* loop_known = R"j({"num":[1],"den":[1,3,3,1]})j";
    constexpr const char* lee_kesler_known = R"j({"Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j";
    const Refused refused[] = {
        {"k = 0.1 1/min, no wait, 0.12. Batch reactor, first order: reaction time for X = 0.9?", batch,
         "the question corrects k ('no wait, 0.12') without a unit", R"j({"X":0.9})j"},
        {"Pitzer: Tc = 562.2 K, omega = 0.21, T = 300 K (typo: 310 K). Hvap?", "chemeng_pitzer_heat_of_vaporization",
         "the question corrects T ('typo')", R"j({"Tc":"562.2 K","omega":0.21})j"},
        {other_after.c_str(), loop, "the question corrects Kc ('no, 6') and gives another value after it", loop_known},
        {two_after.c_str(), loop, "the question corrects Kc ('no, 6') and gives another value after it", loop_known},
        {other_unit.c_str(), loop, "the question corrects Kc ('no, 6')", loop_known},
        {two_named.c_str(), uniquac, "the question corrects r ('should')", R"j({"q":[1.972,1.4]})j"},
        {two_lists.c_str(), uniquac, "the question corrects x ('should')", R"j({"r":[2.1055,0.92],"q":[1.972,1.4]})j"},
        {were.c_str(), lee_kesler, "the question gives two values of T (400 K and 410 K)", lee_kesler_known},
        {instead.c_str(), lee_kesler,
         "the question gives two values of T (400 K and 410 K)", lee_kesler_known},
        {raised.c_str(), margins, "the question gives two values of Kc (1 and 1.5)",
         R"j({"tauI":"5 min","K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min"})j"},
        {"Batch reactor, first order: k = 0.0035 1/min at 60 °C and 0.009 1/min at 75 °C. Time to 95 % conversion?",
         batch, "the question gives two values of k (0.0035 1/min and 0.009 1/min)", R"j({"X":0.95})j"},
        {"Batch reactor, first order: k = 0.0035 1/min or 0.009 1/min. Time to 95 % conversion?", batch,
         "the question gives two values of k (0.0035 1/min and 0.009 1/min)", R"j({"X":0.95})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* loop_read = R"j({"num":[1],"den":[1,3,3,1],"Kc":6.0})j";
    constexpr const char* ergun_read =
        R"j({"dp":"4 mm","eps":0.36,"vs":"0.8 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"3 m"})j";
    const Answered answered[] = {
        {dash_no.c_str(), loop, "stable", loop_read},
        {comma_no.c_str(), loop, "stable", loop_read},
        {"Ergun: particles dp = 3 mm — no, 4 mm — eps = 0.36, air vs = 0.8 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa·s, "
         "L = 3 m. ΔP?",
         "chemeng_ergun_pressure_drop", "dP", ergun_read},
        {"Blending: feeds W = [[0.9, 0.1], [0.2, 0.8]], product p = [0.5, 0.5], P = 100 kg/s — make that 120 kg/s. "
         "Feed flows?",
         "chemeng_blending_flows", "F", R"j({"W":[[0.9,0.1],[0.2,0.8]],"p":[0.5,0.5],"P":"120 kg/s"})j"},
        {one_named.c_str(), uniquac, "gamma",
         R"j({"x":[0.35,0.65],"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1,0.9],[1.1,1]]})j"},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05, no, 0.04. Minimum number of stages?",
         "chemeng_fenske_minimum_stages", "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.04})j"},
        {lee_kesler_plain.c_str(), lee_kesler, "Psat",
         R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
        {margins_plain.c_str(), margins, "GM",
         R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min"})j"},
        {"Batch reactor, first order: k = 0.009 1/min and X = 0.95. Reaction time?", batch, "t",
         R"j({"k":"0.009 1/min","X":0.95})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A later sentence that names a stated value, written again or by its
// input's name, and puts it right ("The 0.01 m3/s above should read ...",
// "Ignore the 0.01 m3/s I gave; it is ...") is read in its place where it
// means one stated value alone; where the value it names may be another
// input's too ("Ignore the 2 I gave" beside Kc = 2 and a lag of 2 min), the
// new value has no unit of the input, or the sentence takes the value back
// with none in its place ("Forget the 1.4", "Ignore the pressure I gave"),
// each value it may mean is left out of the form. So is a value with a
// second one offered right after it ("(or was it ...?)", ", maybe ...",
// "I measured it again and found ..."), and a second thought about the
// asked result keeps the question from an answer. "T = 90 °C? No, 95 °C"
// is read as 95 °C; the same questions without the second thoughts are
// answered.
TEST(SureReading, ALaterCorrectionOrASecondThoughtLeavesNoOldValue) {
    constexpr const char* riedel = "chemeng_riedel_heat_of_vaporization";
    constexpr const char* series = "chemeng_series_reaction_maximum";
    constexpr const char* decline = "chemeng_harmonic_decline";
    constexpr const char* riedel_data = "Riedel: Tb = 353.2 K, Tc = 562.2 K";
    constexpr const char* series_data = "Series reaction A -> B -> C: k1 = 0.5 1/min";
    constexpr const char* decline_data = "Harmonic decline: qi = 800 bbl/day, Di = 0.25 1/yr, t = 3 yr";
    const std::string or_was_it =
        with(riedel_data, " (or was it 552.2 K?), Pc = 48.9 bar. Heat of vaporisation at the normal boiling point?");
    const std::string riedel_plain = with(riedel_data, ", Pc = 48.9 bar. Heat of vaporisation at the normal boiling point?");
    const std::string maybe = with(series_data, ", maybe 0.6 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. Time of the maximum of B?");
    const std::string series_plain = with(series_data, ", k2 = 0.2 1/min, CA0 = 2 mol/L. Time of the maximum of B?");
    const std::string asked_twice = with(series_data, ", k2 = 0.2 1/min, CA0 = 2 mol/L. What is the time of the maximum, "
                                                      "or was it the concentration of C I need?");
    const std::string no_unit = with(decline_data, ". Np? The 3 above should read 4.");
    const std::string sorry = with(decline_data, "; no, sorry, 4 yr. Cumulative production Np?");
    constexpr const char* series_known = R"j({"k2":"0.2 1/min","CA0":"2 mol/L"})j";
    const Refused refused[] = {
        {or_was_it.c_str(), riedel, "the question gives two values of Tc ('562.2 K or was it 552.2 K')",
         R"j({"Tb":"353.2 K","Pc":"48.9 bar"})j"},
        {maybe.c_str(), series, "the question gives two values of k1 ('0.5 1/min maybe 0.6 1/min')", series_known},
        {"Kremser stripper: N = 6, S = 1.2; I measured it again and found 1.3, m = 2, x_in = 0.01, y_in = 0. x_out?",
         "chemeng_kremser_stripper", "the question gives two values of S ('1.2 I measured it again and found 1.3')",
         R"j({"N":6.0,"m":2.0,"x_in":0.01,"y_in":0.0})j"},
        {asked_twice.c_str(), series, "'or was it the concentration of C I need', so which result it asks is unsure"},
        {"Kremser absorber: N = 5, A = 1.4, m = 0.8, y_in = 0.05, x_in = 0. Outlet gas y_out? Forget the 1.4; that value "
         "was wrong and I do not have the right one.",
         "chemeng_kremser_absorber", "the question takes back A ('Forget the 1.4')",
         R"j({"N":5.0,"m":0.8,"y_in":0.05,"x_in":0.0})j"},
        // "pressure" is a word of P's meaning and of Pc's.
        {"Virial: T = 300 K, P = 10 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z? Ignore the pressure I gave, the "
         "right one is on the other sheet.",
         "chemeng_virial_compressibility", "the question takes back P ('Ignore the pressure I gave')",
         R"j({"T":"300 K","Tc":"425.1 K","omega":0.2})j"},
        {no_unit.c_str(), decline, "the question corrects t ('The 3 above should read 4')",
         R"j({"qi":"800 bbl/day","Di":"0.25 1/yr"})j"},
        {"P-only control: Kc = 2, K = 1.5, taus = [5, 2] min. Offset? Ignore the 2 I gave; it is 3.",
         "chemeng_p_control_offset", "the question corrects taus ('Ignore the 2 I gave; it is 3')",
         R"j({"K":1.5,"t_unit":"min"})j"},
        // Read surely, refused for other words: the form holds the new value.
        {"Variable-volume tank: V0 = 2 m3, q_in = 0.01 m3/s, q_out = 0.005 m3/s, C_in = 100 mol/m3, C0 = 0, t = 600 s. "
         "Concentration C? Ignore the 0.01 m3/s I gave; it is 0.012 m3/s.",
         "chemeng_variable_volume_tank", "'gave'",
         R"j({"V0":"2 m^3","q_in":"0.012 m^3/s","q_out":"0.005 m^3/s","C_in":"100 mol/m^3","C0":"0 mol/m^3","t":"600 s"})j"},
        {sorry.c_str(), decline, "'sorry'", R"j({"qi":"800 bbl/day","Di":"0.25 1/yr","t":"4 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Raoult bubble pressure: x = [0.4, 0.6], ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]], "
         "units = mmHg_degC, base = log10, T = 90 °C? No, 95 °C. Bubble pressure?",
         "chemeng_raoult_bubble_pressure", "P",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"95 °C"})j"},
        {riedel_plain.c_str(), riedel, "Hvap_b", R"j({"Tb":"353.2 K","Tc":"562.2 K","Pc":"48.9 bar"})j"},
        {series_plain.c_str(), series, "t_max", R"j({"k1":"0.5 1/min","k2":"0.2 1/min","CA0":"2 mol/L"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The comments of a pasted script give no values: a line that starts with
// "#" or "//", a "%" line as MATLAB and LaTeX write them, and a comment after
// a value or after a formula in dollars. An input found only on such a line
// is missing, and no "%" of a comment turns the number before it into a
// percent. The same script without comments, a value restated below its
// commented-out line and percents at the ends of lines are answered.
TEST(SureReading, CommentsOfAPastedScriptGiveNoValues) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    const Refused refused[] = {
        {"Fenske minimum number of stages for:\nalpha = 2.5\nxD = 0.95\n# xB = 0.05", fenske, "it needs: xB",
         R"j({"alpha":2.5,"xD":0.95})j"},
        {"McCabe-Thiele, how many theoretical stages?\nalpha = 2.5\nzF = 0.5\nxD = 0.95\nxB = 0.05\nq = 1\n// R = 2",
         "chemeng_mccabe_thiele_stages", "it needs: R", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05})j"},
        {"Rachford-Rice flash, vapour fraction?\nz = [0.5, 0.3, 0.2]\n  # K = [1.685, 0.742, 0.532]",
         "chemeng_rachford_rice_flash", "it needs: K", R"j({"z":[0.5,0.3,0.2]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Fenske minimum number of stages for:\nalpha = 2.5\nxD = 0.95\nxB = 0.05", fenske, "Nmin", fenske_inputs},
        {"Fenske minimum number of stages for:\nalpha = 2.5\nxD = 0.95\n# xB = 0.05\nxB = 0.02", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.02})j"},
        {"Fenske minimum number of stages for:\nalpha = 2.5  # relative volatility\nxD = 0.95 // top\nxB = 0.05",
         fenske, "Nmin", fenske_inputs},
        {"Fenske minimum stages: $\\alpha = 2.5$, $x_D = 0.95$, $x_B = 0.02$ % was 0.05 in the draft", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.02})j"},
        {"Kremser absorber, what is the solute mole fraction in the leaving gas?\nN = 5\nA = 1.4\nm = 2\ny_in = "
         "0.05\n% solvent enters clean\nx_in = 0",
         "chemeng_kremser_absorber", "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Reactor with recycle and purge: recycle flow?\nF0 = 100 mol/s\nzA = 98 %\nX = 25 %\nf = 10 %", purge, "R",
         R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A pasted table gives one value a row, its unit in a bracket after the
// name ("m [kg]: 1000"), in a cell of its own ("m, kg, 1000", tabs, "|") or
// after dotted leaders. A row's name is never the unit of the number that
// ends the row above ("t [h]: 1" below "T0 [degC]: 20" is no "20 t"), the
// dots never move a value to the next row, and an "a" before a number among
// b, c, d is the coefficient, not the article. A table that gives a name two
// values (two cases, design and measured, an uncertainty), a blank cell or
// a value still to be confirmed keeps those values out of the form.
TEST(SureReading, RowsOfAPastedTableGiveOneValueEach) {
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* pump_known = R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* tank_read =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j";
    constexpr const char* polynomial = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* polynomial_read =
        R"j({"n":"5 mol","a":28.1,"b":0.003,"c":0.0,"d":0.0,"T1":"300 K","T2":"600 K"})j";
    const Refused refused[] = {
        {"What head does the pump develop?\n| | Case A | Case B |\n|---|---|---|\n| p1 | 1 | 1 |\n| p2 | 4 |  |\n| rho "
         "| 1000 | 1000 |",
         pump, "it needs: p1, p2, rho", "{}"},
        {"What head does the pump develop?\n| | design | measured |\n|---|---|---|\n| p1 | 1 bar | 1 bar |\n| p2 | 4 "
         "bar | 3.6 bar |\n| rho | 1000 kg/m3 | 1000 kg/m3 |",
         pump, "it needs: p1, p2, rho", "{}"},
        {"What head does the pump develop?\n| symbol | value | uncertainty |\n|---|---|---|\n| p1 | 1 bar | 0.1 bar "
         "|\n| p2 | 4 bar | 0.1 bar |\n| rho | 1000 kg/m3 | 5 kg/m3 |",
         pump, "it needs: p1, p2, rho", "{}"},
        {"What head does the pump develop?\n| symbol | value | unit |\n|---|---|---|\n| p1 | 1 | bar |\n| p2 |  | bar "
         "|\n| rho | 1000 | kg/m3 |",
         pump, "it needs: p2", pump_known},
        {"What head does the pump develop?\np1, 1, bar\np2, 4, 5\nrho, 1000, kg/m3", pump, "it needs: p1, p2, rho", "{}"},
        {"What head does the pump develop?\np1 [bar]: 1\np2 [bar]: 4 (to be confirmed)\nrho [kg/m3]: 1000", pump,
         "it needs: p2", pump_known},
        {"What head does the pump develop?\np1\t1\tbar\nrho\t1000\tkg/m3\np2\t4\tto be confirmed", pump, "it needs: p2",
         pump_known},
        {"What head does the pump develop?\np1 [bar]: 1\np2 [bar]: 4\nrho [kg/m3]: 1000\np2 [bar]: 5", pump,
         "p2 is given twice", pump_known},
        {"What head does the pump develop?\n| symbol | value | unit |\n|---|---|---|\n| p1 | 1 | bar |\n| p2 | 4 | bar "
         "|\n| rho | 1000 | kg/m3 |\n| total | 1005 | |",
         pump, "1 stated value(s) could not be placed", pump_read},
        // "h" names a row; it is no hour of the value above it.
        {"What head does the pump develop?\nh [m]: 2\np1 [bar]: 1\np2 [bar]: 4\nrho [kg/m3]: 1000", pump,
         "1 stated value(s) could not be placed", pump_read},
        {"Sensible heat for n = 5 mol of gas from 300 K to 600 K, cp = a + bT + cT^2 + dT^3 in J/(mol K):\na\t28.1\nb\t"
         "0.003\nc\t0\nd\t0",
         polynomial, "the question asks about '+'", polynomial_read},
        {"Heat to warm 5 mol of gas from 300 K to 600 K; cp polynomial coefficients: a 28.1 b 0.003 c 0 d 0 (J/(mol "
         "K)).",
         polynomial, "the question writes J beside the value of d", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        // "after t" names the moment the result is at by the symbol of the
        // time stated in the rows below.
        {"Batch heating: liquid temperature after t?\nm [kg]: 1000\ncp [J/(kg K)]: 4180\nUA [W/K]: 2000\nT_s [degC]: "
         "120\nT0 [degC]: 20\nt [h]: 1",
         heating, "T", tank_read},
        {"Batch heating: liquid temperature after t?\nm ....... 1000 kg\ncp ...... 4180 J/(kg K)\nUA ...... 2000 "
         "W/K\nT_s ..... 120 degC\nT0 ...... 20 degC\nt ....... 1 h",
         heating, "T", tank_read},
        {"Steam-heated batch tank: what is the liquid temperature after the heating time?\nm [kg]: 1000\ncp [J/(kg "
         "K)]: 4180\nUA [W/K]: 2000\nT_s [degC]: 120\nT0 [degC]: 20\nt [h]: 1",
         heating, "T", tank_read},
        {"Steam-heated batch tank: what is the liquid temperature after the heating time?\nt (h): 1\nm (kg): 1000\ncp "
         "(J/(kg K)): 4180\nUA (W/K): 2000\nT_s (degC): 120\nT0 (degC): 20",
         heating, "T", tank_read},
        {"Steam-heated batch tank: what is the liquid temperature after the heating time?\nm ........ 1000 kg\ncp "
         "....... 4180 J/(kg K)\nUA ....... 2000 W/K\nT_s ...... 120 degC\nT0 ....... 20 degC\nt ........ 1 h",
         heating, "T", tank_read},
        {"Steam-heated batch tank: what is the liquid temperature after the heating time?\nm, kg, 1000\ncp, J/(kg K), "
         "4180\nUA, W/K, 2000\nT_s, degC, 120\nT0, degC, 20\nt, h, 1",
         heating, "T", tank_read},
        {"Line-source drawdown at the observation well?\nq [m3/s]: 0.001\nmu [Pa s]: 0.001\nk [m2]: 1e-13\nh [m]: "
         "10\nphi [-]: 0.2\nct [1/Pa]: 1e-9\nr [m]: 0.1\nt [h]: 1\npi [bar]: 300",
         "chemeng_line_source_drawdown", "dp",
         R"j({"q":"0.001 m^3/s","mu":"0.001 Pa*s","k":"1e-13 m^2","h":"10 m","phi":0.2,"ct":"1e-9 1/Pa","r":"0.1 m","t":"1 h","pi":"300 bar"})j"},
        {"What head does the pump develop?\np1\t1\tbar\np2\t4\tbar\nrho\t1000\tkg/m3", pump, "", pump_read},
        {"What head does the pump develop?\n| symbol | value | unit |\n|---|---|---|\n| p1 | 1 | bar |\n| p2 | 4 | bar "
         "|\n| rho | 1000 | kg/m3 |",
         pump, "", pump_read},
        {"What head does the pump develop?\np1 1 bar\np2 4 bar\nrho 1000 kg/m3", pump, "", pump_read},
        {"What head does the pump develop?\np1, 1, bar\np2, 4, bar\nrho, 1000, kg/m3", pump, "", pump_read},
        {"What head does the pump develop?\np1 ..... 1 bar\np2 ..... 4 bar\nrho .... 1000 kg/m3", pump, "", pump_read},
        {"Sensible heat with a polynomial heat capacity, n = 5 mol, T1 = 300 K, T2 = 600 K:\na 28.1\nb 0.003\nc 0\nd 0",
         polynomial, "Q", polynomial_read},
        {"Fenske minimum number of stages?\nalpha\t2.5\nxD\t0.95\nxB\t0.05", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A table of one case written a column a value: a heading of names, their
// units in the heading, in a row of their own or in the cells, and one row
// of values. Each value is its column's; a title in the corner cell stays a
// title. A second row of values (another case, a total), a missing or an
// extra cell, a name said twice, two units for one value or a cell that is no
// plain value leaves the values unread.
TEST(SureReading, AOneCaseTableGivesEachColumnItsValue) {
    constexpr const char* tank_read =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j";
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* asked = "Steam-heated batch tank: what is the liquid temperature after the heating time?\n";
    const std::string cells = std::string(asked) + "m | cp | UA | T_s | T0 | t\n";
    const std::string one_row = "1000 kg | 4180 J/(kg K) | 2000 W/K | 120 degC | 20 degC | 1 h";
    const std::string two_cases = cells + one_row + "\n1200 kg | 4180 J/(kg K) | 2000 W/K | 120 degC | 20 degC | 1 h";
    const std::string missing = cells + "1000 kg | 4180 J/(kg K) | 2000 W/K | 120 degC | 20 degC";
    const std::string noted =
        std::string(asked) + "m | cp | UA | T_s | T0 | t | note\n" + one_row + " | estimated";
    const std::string twice = std::string(asked) + "m | cp | UA | T_s | T_s | t\n" + one_row;
    const std::string two_units = std::string(asked) + "m (kg) | cp | UA | T_s | T0 | t\n1000 g | 4180 J/(kg K) | "
                                                       "2000 W/K | 120 degC | 20 degC | 1 h";
    const std::string total = std::string(asked) + "| m | cp | UA | T_s | T0 | t |\n|---|---|---|---|---|---|\n| " +
        one_row + " |\n| total | | | | | |";
    const std::string range = cells + "1000 kg | 4180 J/(kg K) | 2000 W/K | 120 degC | 20 degC | 1 h to 2 h";
    const std::string titled_row = "Tank TK-3 | m (kg) | cp (J/(kg K)) | UA (W/K) | T_s (degC) | T0 (degC) | t (h)\n"
                                   "batch 1 | 1000 | 4180 | 2000 | 120 | 20 | 1\n" +
        std::string(asked);
    const Refused refused[] = {
        {two_cases.c_str(), heating, "it needs: m, cp, UA, T_s, T0, t", "{}"},
        {missing.c_str(), heating, "it needs: cp, UA, T_s, T0, t"},
        {noted.c_str(), heating, "it needs: m, cp, UA, T_s, T0, t", "{}"},
        {twice.c_str(), heating, "it needs: m, cp, UA, T_s, T0, t", "{}"},
        {two_units.c_str(), heating, "it needs: m, cp, UA, T_s, T0, t", "{}"},
        {total.c_str(), heating, "it needs: cp, UA, T_s, T0, t"},
        {range.c_str(), heating, "it needs: cp, UA, T_s, T0, t"},
        {titled_row.c_str(), heating, "it needs: m, cp, UA, T_s, T0, t", "{}"},
        {"What head does the pump develop?\np1 | p2 | rho\n1 bar | | 1000 kg/m3", pump, "it needs: p1, p2, rho", "{}"},
        {"What head does the pump develop?\np1, p2, rho\nbar, bar, kg/m3\n1 bar, 4, 1000", pump,
         "it needs: p1, p2, rho", "{}"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string read = cells + one_row;
    const std::string ruled = std::string(asked) + "| m | cp | UA | T_s | T0 | t |\n|---|---|---|---|---|---|\n| " +
        one_row + " |";
    const Answered answered[] = {
        {read.c_str(), heating, "T", tank_read},
        {ruled.c_str(), heating, "T", tank_read},
        {"What head does the pump develop?\np1 (bar) | p2 (bar) | rho (kg/m3)\n1 | 4 | 1000", pump, "", pump_read},
        {"What head does the pump develop?\np1, p2, rho\nbar, bar, kg/m3\n1, 4, 1000", pump, "", pump_read},
        {"Pump P-101 | p1 (bar) | p2 (bar) | rho (kg/m3) | Q (m3/h) | eta\n | 1.5 | 6.5 | 870 | 72 | 0.7\nFind: shaft "
         "power",
         pump, "P_shaft", R"j({"p1":"1.5 bar","p2":"6.5 bar","rho":"870 kg/m^3","Q":"72 m^3/h","eta":0.7})j"},
        // The title in the corner still names the reactor.
        {"Second-order PFR sizing | v0 (m3/s) | k (m3/(mol s)) | CA0 (mol/m3) | X\n | 0.02 | 2e-5 | 500 | 0.9\nFind: V",
         "chemeng_pfr_volume_second_order", "V",
         R"j({"v0":"0.02 m^3/s","k":"2e-5 m^3/(mol*s)","CA0":"500 mol/m^3","X":0.9})j"},
        {"n-hexane vapour at 400 K and 10 bar, Peng-Robinson: vapour Z?\n| Tc | Pc | omega |\n|---|---|---|\n| 507.6 K "
         "| 30.25 bar | 0.2975 |",
         peng, "Z_vapour", R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A data sheet line that gives a name a list of numbers without brackets
// ("- t (min): 0, 1, 2", "dt [h]: 2, 4, 8") is that name's list, its unit
// the one in the bracket. A list given twice, a list of one case among
// several ("C (run 2)"), a list with a note after it, a gap or a unit after
// the numbers, a list under a name that takes one value, and lists that do
// not pair item by item stay unread.
TEST(SureReading, ANameGivenNumbersOnOneLineGetsThemAsItsList) {
    constexpr const char* rtd = "chemeng_rtd_moments";
    constexpr const char* times = "Tracer pulse test, find the mean residence time:\n- t (min): 0, 1, 2, 3, 4, 5, 6\n";
    constexpr const char* rtd_kept = R"j({"t":[0,1,2,3,4,5,6],"t_unit":"min"})j";
    const std::string twice = std::string(times) + "- C: 0, 1, 5, 8, 4, 1, 0\n- C: 0, 2, 5, 8, 4, 1, 0";
    const std::string run = std::string(times) + "- C (run 2): 0, 1, 5, 8, 4, 1, 0";
    const std::string noted = std::string(times) + "- C: 0, 1, 5, 8, 4, 1, 0 (smoothed)";
    const std::string unpaired = std::string(times) + "- C: 0, 1, 5, 8, 4, 0";
    const Refused refused[] = {
        {twice.c_str(), rtd, "C is given twice", rtd_kept},
        {run.c_str(), rtd, "the question names run 2", rtd_kept},
        {noted.c_str(), rtd, "it needs: C", rtd_kept},
        {unpaired.c_str(), rtd, "the lists t and C pair item by item, but hold 7 and 6 values"},
        {"Tracer pulse test, find the mean residence time:\n- t (min): 0, 1, 2, 3, 4, 5, 6 h\n- C: 0, 1, 5, 8, 4, 1, 0",
         rtd, "it needs: t"},
        {"Batch heating: liquid temperature after the heating time?\nm (kg): 1000, 1200\ncp [J/(kg K)]: 4180\nUA "
         "[W/K]: 2000\nT_s [degC]: 120\nT0 [degC]: 20\nt [h]: 1",
         heating, "it needs: m",
         R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Tracer pulse test, find the mean residence time:\n- t (min): 0, 1, 2, 3, 4, 5, 6\n- C: 0, 1, 5, 8, 4, 1, 0",
         rtd, "t_mean", R"j({"t":[0,1,2,3,4,5,6],"C":[0,1,5,8,4,1,0],"t_unit":"min"})j"},
        {"Tracer pulse test, find the mean residence time:\nt (min) = 0, 1, 2, 3, 4, 5, 6\nC = 0, 1, 5, 8, 4, 1, 0", rtd,
         "t_mean", R"j({"t":[0,1,2,3,4,5,6],"C":[0,1,5,8,4,1,0],"t_unit":"min"})j"},
        {"Horner build-up analysis, permeability?\ndt [h]: 2, 4, 8, 16, 24\npws [psi]: 2960, 3015, 3069, 3122, "
         "3150\ntp [h]: 500\nq [bbl/day]: 300\nmu [cP]: 0.8\nh [ft]: 20",
         "chemeng_horner_buildup", "k",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j"},
        {"Flash the feed, find the vapour fraction:\n- z: 0.5, 0.3, 0.2\n- K: 1.685, 0.742, 0.532",
         "chemeng_rachford_rice_flash", "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The heading of a table of one value a row, written in a heading's words
// ("name,value,unit", "Symbol<tab>Value<tab>Units"), names no quantity and
// is no word of the question. A heading whose other columns give a second
// value (an uncertainty, design and measured) keeps the table unread, and a
// row of a total stays a value the form cannot place.
TEST(SureReading, TheWordsHeadingATableOfOneValueARowAreNoQuestionWords) {
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    const Refused refused[] = {
        {"What head does the pump develop?\nname,value,uncertainty\np1,1,0.1\np2,4,0.1\nrho,1000,5", pump,
         "it needs: p1, p2, rho", "{}"},
        {"What head does the pump develop?\nname,design,measured\np1,1,1\np2,4,3.6\nrho,1000,1000", pump,
         "it needs: p1, p2, rho", "{}"},
        {"What head does the pump develop?\nname,value,unit\np1,1,bar\np2,4,bar\nrho,1000,kg/m3\ntotal,1005,", pump,
         "1 stated value(s) could not be placed", pump_read},
        {"What head does the pump develop?\nname,value,unit\np1,1,bar\np2,4,5\nrho,1000,kg/m3", pump,
         "it needs: p1, p2, rho", "{}"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"What head does the pump develop?\nname,value,unit\np1,1,bar\np2,4,bar\nrho,1000,kg/m3", pump, "", pump_read},
        {"What head does the pump develop?\nSymbol\tValue\tUnits\np1\t1\tbar\np2\t4\tbar\nrho\t1000\tkg/m3", pump, "",
         pump_read},
        {"Riedel estimate of the heat of vaporization at the normal boiling point?\nname,value,unit\nTb,294,K\nTc,466,"
         "K\nPc,55.5,bar",
         "chemeng_riedel_heat_of_vaporization", "Hvap_b", R"j({"Tb":"294 K","Tc":"466 K","Pc":"55.5 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Data pasted a row a quantity ("t (min) | 0 | 1 | 2 ..." over "C | 0 | 1 |
// 5 ..."): each row is its name's list. A short row, a cell that is no
// number, two rows of one name or of one quantity's runs, and a row of case
// numbers above leave the lists unread.
TEST(SureReading, DataPastedARowAQuantityGivesEachRowItsList) {
    constexpr const char* rtd = "chemeng_rtd_moments";
    constexpr const char* asked = "Tracer test, find the mean residence time:\n";
    constexpr const char* times = "t (min) | 0 | 1 | 2 | 3 | 4 | 5 | 6\n";
    constexpr const char* rtd_read = R"j({"t":[0,1,2,3,4,5,6],"C":[0,1,5,8,4,1,0],"t_unit":"min"})j";
    const std::string short_row = std::string(asked) + times + "C | 0 | 1 | 5 | 8 | 4 | 1";
    const std::string no_number = std::string(asked) + times + "C | 0 | 1 | 5 | 8 | 4 | 1 | n/a";
    const std::string runs = std::string(asked) + times + "C run 1 | 0 | 1 | 5 | 8 | 4 | 1 | 0\nC run 2 | 0 | 2 | 5 | 7 | 4 | 1 | 0";
    const std::string twice = std::string(asked) + times + "C | 0 | 1 | 5 | 8 | 4 | 1 | 0\nC | 0 | 2 | 5 | 7 | 4 | 1 | 0";
    const std::string numbered =
        std::string(asked) + "| run | 1 | 2 | 3 | 4 | 5 | 6 | 7 |\n" + times + "C | 0 | 1 | 5 | 8 | 4 | 1 | 0";
    const Refused refused[] = {
        {short_row.c_str(), rtd, "it needs: t, C", R"j({"t_unit":"min"})j"},
        {no_number.c_str(), rtd, "it needs: t, C", R"j({"t_unit":"min"})j"},
        {runs.c_str(), rtd, "the question names run 1, one of several", R"j({"t_unit":"min"})j"},
        {twice.c_str(), rtd, "C is given twice"},
        {numbered.c_str(), rtd, "1 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string rows = std::string(asked) + times + "C | 0 | 1 | 5 | 8 | 4 | 1 | 0";
    const std::string tabbed = std::string(asked) + "t (min)\t0\t1\t2\t3\t4\t5\t6\nC\t0\t1\t5\t8\t4\t1\t0";
    const Answered answered[] = {
        {rows.c_str(), rtd, "t_mean", rtd_read},
        {tabbed.c_str(), rtd, "t_mean", rtd_read},
        {"Step test log, TIC-204\nt (min) | 0 | 1 | 2 | 3 | 4 | 5 | 6 | 8 | 10 | 12 | 15 | 20\ny | 0 | 0 | 1.7 | 3.1 | "
         "4.3 | 5.2 | 6.0 | 7.1 | 7.9 | 8.4 | 8.8 | 9.1\nstep M = 5; dead time 1 min\nFind: time constant tau",
         "chemeng_first_order_step_fit", "tau",
         R"j({"t":[0,1,2,3,4,5,6,8,10,12,15,20],"y":[0,0,1.7,3.1,4.3,5.2,6.0,7.1,7.9,8.4,8.8,9.1],"t_unit":"min","M":5.0,"theta":"1 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A line that is one assignment of a run of names to as many values
// ("m, cp, UA = 1000 kg, 4180 J/(kg K), 2000 W/K", "(T0, T_s) = (20 degC,
// 120 degC)") pairs them in order. Counts that differ, a name given twice, a
// value that is a range, a unit on some values only and brackets on one side
// only leave the run unpaired.
TEST(SureReading, ALineAssigningARunOfNamesPairsThemInOrder) {
    constexpr const char* tank_read =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j";
    constexpr const char* asked = "Steam-heated batch tank: what is the liquid temperature after the heating time?\n";
    const auto question = [&](const char* lines) { return std::string(asked) + lines; };
    const std::string fewer =
        question("m, cp, UA, T_s, T0, t = 1000 kg, 4180 J/(kg K), 2000 W/K, 120 degC, 20 degC");
    const std::string twice =
        question("m, cp, UA, T_s, T_s, t = 1000 kg, 4180 J/(kg K), 2000 W/K, 120 degC, 20 degC, 1 h");
    const std::string range =
        question("m, cp, UA, T_s, T0, t = 1000 kg, 4180 J/(kg K), 2000 W/K, 120 to 130 degC, 20 degC, 1 h");
    const std::string one_unit = question("m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K\nT_s, T0 = 120, 20 degC\nt = 1 h");
    const std::string one_bracket =
        question("(m, cp, UA) = 1000 kg, 4180 J/(kg K), 2000 W/K\n(T_s, T0, t) = (120 degC, 20 degC, 1 h)");
    const Refused refused[] = {
        {fewer.c_str(), heating, "it needs: m, T_s, T0, t"},
        {twice.c_str(), heating, "in one assignment, which this reader does not pair", "{}"},
        {range.c_str(), heating, "it needs: m, T_s, T0, t"},
        {one_unit.c_str(), heating, "the values 120, 20 are given to T_s, T0 in one assignment",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        {one_bracket.c_str(), heating, "it needs: m"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string listed = question("m, cp, UA, T_s, T0, t = 1000 kg, 4180 J/(kg K), 2000 W/K, 120 degC, 20 degC, 1 h");
    const std::string bracketed =
        question("(m, cp, UA) = (1000 kg, 4180 J/(kg K), 2000 W/K)\n(T0, T_s, t) = (20 degC, 120 degC, 1 h)");
    const Answered answered[] = {
        {listed.c_str(), heating, "T", tank_read},
        {bracketed.c_str(), heating, "T", tank_read},
        {"Packed absorber, packed height?\ny1, y2 = 0.02, 0.001\nx2 = 0; m = 1.2; A = 1.5; HOG = 0.6 m",
         "chemeng_absorber_transfer_units", "Z", R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

} // namespace worded_values

namespace said_apart {

using ask_expect::Answered;
using ask_expect::expect_answered;
using ask_expect::expect_refused;
using ask_expect::Refused;

constexpr const char* fenske = "chemeng_fenske_minimum_stages";
constexpr const char* virial = "chemeng_virial_compressibility";
constexpr const char* virial_question = "Virial equation with the Pitzer correlation for n-butane: T = 510 K, P = 25 "
                                        "bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. What is Z?";
constexpr const char* lags = "chemeng_ziegler_nichols_tuning";

// A sentence apart from the values that says what unit, basis or gauge they
// are in changes what the written numbers stand for: the values it names
// (by symbol, by the words of their meaning, or all of them after "these")
// and the choice that holds their unit are left out of the form. A sentence
// that confirms the reading ("P is absolute") or says nothing of a unit
// keeps the answer.
TEST(SureReading, AUnitOrBasisSaidApartFromTheValuesIsADoubt) {
    const std::string gauge = std::string(virial_question) + " P is gauge.";
    const std::string absolute = std::string(virial_question) + " P is absolute.";
    const Refused refused[] = {
        {gauge.c_str(), virial, "says P is 'gauge'", R"j({"T":"510 K","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {"Fenske minimum stages for a binary column: alpha = 2.5, xD = 0.95, xB = 0.05. What is Nmin? xB is in "
         "percent.",
         fenske, "says xB is 'in percent'", R"j({"alpha":2.5,"xD":0.95})j"},
        // The subject names the input by its meaning's words: the purge
        // fraction, not the mole fraction zA.
        {"Reactor with recycle and purge: F0 = 100 mol/s, zA = 0.98, single-pass X = 0.25 and purge fraction f = "
         "0.1. What is the recycle flow? The purge fraction is in percent.",
         "chemeng_recycle_purge", "says f is 'in percent'", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25})j"},
        // The unit choice of the times goes with them.
        {"Ziegler-Nichols tuning for three lags: K = 2, taus = [1, 1, 1] min, PID controller. What is the ultimate "
         "period? The time constants are in seconds.",
         lags, "says taus is 'in seconds'", R"j({"K":2.0,"controller":"PID"})j"},
        {"Ziegler-Nichols tuning for three lags: K = 2, taus = [1, 1, 1] min, PID controller. What is the integral "
         "time? These are in seconds.",
         lags, "is 'in seconds'", R"j({"controller":"PID"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {absolute.c_str(), virial, "Z", R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {"Fenske minimum stages for a binary column: alpha = 2.5, xD = 0.95, xB = 0.05. What is Nmin?", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A sentence apart from the values that names an input's quantity and says
// whose it is or on what footing ("Mass of the coil.", "Gauge pressure.",
// "Velocity at standard conditions.", "Diffusivity of A in air.") makes the
// value another object's or another quantity: that value is left out of the
// form, the others stay. Words the input's own meaning says ("Porosity of
// the bed.", "Pressure absolute.", "Ratio of reflux to distillate.") keep the
// answer.
TEST(SureReading, WhoseAValueIsSaidInASentenceApart) {
    constexpr const char* virial_data =
        "Virial: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. What is Z?";
    constexpr const char* kesler_data = "Lee-Kesler: T = 400 K, Tc = 568.7 K, Pc = 24.9 bar, omega = 0.399. Psat?";
    constexpr const char* heating_data =
        "Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. T?";
    constexpr const char* ergun_data =
        "Ergun: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m3, mu = 1 cP, L = 1 m. dP?";
    constexpr const char* pid_data =
        "PID: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. u_last?";
    constexpr const char* tuning_data = "Ziegler-Nichols: K = 2, taus = [1, 1, 1] min, controller PID. Ku?";
    constexpr const char* stefan_data =
        "Stefan: D = 2.6e-5 m2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = 0.0313, yA2 = 0. NA?";
    constexpr const char* column_data = "McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2. N?";
    constexpr const char* purge_data = "Recycle purge: F0 = 100 mol/s, zA = 0.98, X = 0.25, f = 0.1. R?";
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* kesler = "chemeng_lee_kesler_vapour_pressure";
    constexpr const char* heating_read =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j";
    constexpr const char* ergun_read =
        R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j";
    const auto with = [](const char* data, const char* sentence) { return std::string(data) + " " + sentence; };
    const std::string plant_gauge = with(virial_data, "Pressure from the plant gauge.");
    const std::string critical_gauge = with(kesler_data, "Critical pressure by gauge.");
    const std::string coil = with(heating_data, "Mass of the coil.");
    const std::string initial_steam = with(heating_data, "Initial temperature of the steam.");
    const std::string above = with(heating_data, "Temperature of the steam above the liquid.");
    const std::string coolant = with(ergun_data, "Viscosity of the coolant.");
    const std::string standard = with(ergun_data, "Velocity at standard conditions.");
    const std::string pellets = with(ergun_data, "Porosity of the catalyst pellets.");
    const std::string process_time = with(pid_data, "Integral time of the process.");
    const std::string controller_lags = with(tuning_data, "Time constants of the controller.");
    const std::string in_air = with(stefan_data, "Diffusivity of A in air.");
    const std::string to_feed = with(column_data, "Ratio of reflux to feed.");
    const std::string fresh_feed = with(purge_data, "Fraction of the fresh feed purged.");
    const Refused refused[] = {
        {plant_gauge.c_str(), "chemeng_virial_compressibility", "'Pressure from the plant gauge': a gauge reading",
         R"j({"T":"510 K","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        // Said before the data.
        {"Gauge pressure. Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. "
         "Z_vapour?",
         "chemeng_peng_robinson", "a gauge reading, not an absolute pressure",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K"})j"},
        {critical_gauge.c_str(), kesler, "Pc is the critical pressure",
         R"j({"T":"400 K","Tc":"568.7 K","omega":0.399})j"},
        {coil.c_str(), heating, "the value of the coil, and m is the mass of liquid in the tank",
         R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        // The initial temperature, not the steam's own one.
        {initial_steam.c_str(), heating, "the value of the steam, and T0 is",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","t":"1 h"})j"},
        {above.c_str(), heating, "a difference, 'above the liquid'",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T0":"20 degC","t":"1 h"})j"},
        {coolant.c_str(), ergun, "the value of the coolant, and mu is the fluid viscosity",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","L":"1 m"})j"},
        {standard.c_str(), ergun, "a value at standard conditions, not at the actual ones",
         R"j({"dp":"0.8 mm","eps":0.4,"rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j"},
        {pellets.c_str(), ergun, "the value of the catalyst pellets, and eps is the bed voidage",
         R"j({"dp":"0.8 mm","vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j"},
        {process_time.c_str(), "chemeng_pid_controller_output", "the value of the process, and tauI",
         R"j({"Kc":2.0,"tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {controller_lags.c_str(), "chemeng_ziegler_nichols_tuning", "the value of the controller, and taus",
         R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        {in_air.c_str(), "chemeng_stefan_diffusion_flux", "the value in air, and D is the diffusivity of A in B",
         R"j({"P":"1 atm","T":"25 degC","L":"10 cm","yA1":0.0313,"yA2":0.0})j"},
        {to_feed.c_str(), "chemeng_mccabe_thiele_stages", "the value to feed, and R is the reflux ratio L/D",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05})j"},
        // The purge fraction, not the fraction of A in the fresh feed.
        {fresh_feed.c_str(), "chemeng_recycle_purge", "the value of the fresh feed purged, and f is the purge fraction",
         R"j({"F0":"100 mol/s","zA":0.98,"X":0.25})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string absolute = with(virial_data, "Pressure absolute.");
    const std::string critical_absolute = with(kesler_data, "Critical pressure absolute.");
    const std::string tank_liquid = with(heating_data, "Mass of the liquid in the tank.");
    const std::string condensing = with(heating_data, "Temperature of the condensing steam.");
    const std::string bed = with(ergun_data, "Porosity of the bed.");
    const std::string particles = with(ergun_data, "Diameter of the particles.");
    const std::string water = with(ergun_data, "Viscosity of the water.");
    const std::string controller_gain = with(pid_data, "Gain of the controller.");
    const std::string process_gain = with(tuning_data, "Gain of the process.");
    const std::string in_b = with(stefan_data, "Diffusivity of A in B.");
    const std::string to_distillate = with(column_data, "Ratio of reflux to distillate.");
    const std::string overhead = with(purge_data, "Fraction purged of the separator overhead.");
    const Answered answered[] = {
        {absolute.c_str(), "chemeng_virial_compressibility", "Z",
         R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {critical_absolute.c_str(), kesler, "Psat", R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
        {tank_liquid.c_str(), heating, "T", heating_read},
        {condensing.c_str(), heating, "T", heating_read},
        {bed.c_str(), ergun, "dP", ergun_read},
        {particles.c_str(), ergun, "dP", ergun_read},
        {water.c_str(), ergun, "dP", ergun_read},
        {controller_gain.c_str(), "chemeng_pid_controller_output", "u_last",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {process_gain.c_str(), "chemeng_ziegler_nichols_tuning", "Ku",
         R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"PID"})j"},
        {in_b.c_str(), "chemeng_stefan_diffusion_flux", "NA",
         R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"25 degC","L":"10 cm","yA1":0.0313,"yA2":0.0})j"},
        {to_distillate.c_str(), "chemeng_mccabe_thiele_stages", "N",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
        {overhead.c_str(), "chemeng_recycle_purge", "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A number that names a thing ("Well 3:", "Tank 2:", "Stage 2:") or a year
// ("bought in 2019") is no input's value, even when the noun before it is a
// word of the input's meaning (the skin of a well, the number of stages).
// The same number measuring something after the noun stays a value.
TEST(SureReading, ANumberThatNamesAThingIsNoValue) {
    constexpr const char* darcy_data = "k = 9.86923e-14 m^2, h = 9.144 m, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, "
                                       "re = 304.8 m, rw = 0.09144 m";
    constexpr const char* darcy_read =
        R"j({"k":"9.86923e-14 m^2","h":"9.144 m","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"304.8 m",)j"
        R"j("rw":"0.09144 m"})j";
    const std::string well = std::string("Well 3: ") + darcy_data + ". Flow rate q?";
    const std::string skin = std::string("Well 4 with skin S = 2: ") + darcy_data + ". Flow rate q?";
    const std::string skin_read = std::string(darcy_read).insert(std::string(darcy_read).size() - 1, R"j(,"S":2.0)j");
    const Refused refused[] = {
        // A label is no count of stages: the count is still missing.
        {"Stage 2: F = 100 kg/s, S = 80 kg/s, K = 1.5, XF = 0.1, YS = 0. Countercurrent XN?",
         "chemeng_countercurrent_extraction", "it needs: N",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"XF":0.1,"YS":0.0})j"},
        // The year is no efficiency.
        {"Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s. The pump was bought in "
         "2019. What is the shaft power?",
         "chemeng_pump_head", "the question says 'bought', which no capability reads",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {well.c_str(), "chemeng_radial_darcy_flow", "q", darcy_read},
        {skin.c_str(), "chemeng_radial_darcy_flow", "q", skin_read.c_str()},
        // One CSTR, not two in series.
        {"Tank 2: v0 = 0.01 m^3/s, V = 2 m^3, k = 1e-5 m^3/(mol*s), CA0 = 1000 mol/m^3. Second-order CSTR "
         "conversion X?",
         "chemeng_cstr_conversion_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Stage 2 extract: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. XN?",
         "chemeng_countercurrent_extraction", "XN",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        // A filter numbered or tagged, though the filter's area is an input.
        {"Filter 2: A = 1 m^2, dP = 100000 Pa, mu = 0.001 Pa*s, alpha = 1e11 m/kg, c = 20 kg/m^3, Rm = 1e10 1/m, "
         "t = 600 s. V?",
         "chemeng_cake_filtration_volume", "V",
         R"j({"A":"1 m^2","dP":"100000 Pa","mu":"0.001 Pa*s","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m",)j"
         R"j("t":"600 s"})j"},
        {"Filter F-3 (constant pressure): A = 1 m^2, dP = 1 bar, mu = 1 cP, alpha = 1e11 m/kg, c = 20 kg/m^3, "
         "Rm = 1e10 1/m. Filtrate volume after 10 min?",
         "chemeng_cake_filtration_volume", "V",
         R"j({"A":"1 m^2","dP":"1 bar","mu":"1 cP","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m",)j"
         R"j("t":"10 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "At t = 0" and "stepped at t = 0" mark the moment the story starts from,
// not the time the capability computes at: the zero is no value of t, and
// the asked time ("after 2 h") takes its place when it is read surely. In
// the asked clause "at t = 0" is the moment asked about, and stays read.
TEST(SureReading, TheStartingMomentIsNotTheTime) {
    const Refused refused[] = {
        {"A process is modelled as first order plus dead time with gain K = 2, time constant tau = 5 min and dead time "
         "theta = 1 min. The input is stepped by M = 5 at t = 0. Find the output deviation y 6 min after the step.",
         "chemeng_fopdt_step_response", "it needs: t", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0})j"},
        {"First-order batch reactor: k = 0.12 1/min and t = 15 min. What is the conversion of A at t = 0?",
         "chemeng_batch_conversion_first_order", "t is given twice", R"j({"k":"0.12 1/min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        // The time is the 2 h of the asking, not the moment the start is at.
        {"At t = 0 the liquid in a jacketed tank is at T0 = 20 degC; m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, "
         "steam at T_s = 120 degC. Find the liquid temperature T after 2 h.",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"2 h"})j"},
        {"Second-order batch: CA0 = 1000 mol/m^3 at t = 0, k = 1e-4 m^3/(mol*s), t = 40 s. What conversion X?",
         "chemeng_batch_conversion_second_order", "X", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3","t":"40 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A flow said to be a mixture right after its value ("10 mol/s, half A and
// half nitrogen") is the whole stream's, not the feed of A: it stays out of
// the form. A stream said to be pure A keeps its value.
TEST(SureReading, AMixedStreamIsNotTheFeedOfOneSpecies) {
    constexpr const char* pfr = "chemeng_pfr_gas_volume_first_order";
    const Refused refused[] = {
        {"A gas feed of 10 mol/s, half A and half nitrogen, reacts as A -> 3B (first order, k = 0.05 1/s) in an "
         "isothermal PFR at constant pressure; CA0 = 20 mol/m3. Calculate the volume for X = 0.8.",
         pfr, "'half A and half nitrogen' of the stream whose value FA0 takes",
         R"j({"CA0":"20 mol/m^3","k":"0.05 1/s","X":0.8})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Gas PFR volume: FA0 = 10 mol/s, pure A, CA0 = 40 mol/m^3, k = 0.05 1/s, eps = 1, X = 0.8. V?", pfr, "V",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value said of one item ("tank A holds m = 1000 kg") when the question
// asks about another of the same noun ("tank B") is that item's: it stays
// out of the form. Named the same way with no other item asked, it is read.
TEST(SureReading, AValueOfAnotherItemIsNotTheAskedItems) {
    constexpr const char* batch = "chemeng_batch_heating_temperature";
    const Refused refused[] = {
        {"Batch heating: tank A holds m = 1000 kg and tank B holds 500 kg of the same liquid, cp = 4.18 kJ/(kg*K), "
         "UA = 2 kW/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. What is the temperature of tank B?",
         batch, "m is given for tank A, and the question asks about tank B",
         R"j({"cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Batch heating: tank A holds m = 1000 kg of liquid, cp = 4.18 kJ/(kg*K), UA = 2 kW/K, T_s = 120 degC, T0 = "
         "20 degC, t = 1 h. What is the temperature of the liquid?",
         batch, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Please answer for pump B.", "Same for column 2", "Distillate flow of
// column B?": the answer is asked for an item whose values the question does
// not state. The values given are another item's (pump A's) or no item's,
// and an answer from them would be about a thing the question does not
// describe. An item named where its data stand, a request for the data
// given ("this pump", "the data above") or a unit asked for keep the answer.
TEST(SureReading, AnAnswerAskedForAnotherItemIsADoubt) {
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* npsh_data = "p_s = 101.3 kPa, p_v = 2.34 kPa, rho = 998 kg/m3, z_s = 2 m, h_f = 0.5 m. ";
    constexpr const char* npsh_read =
        R"j({"p_s":"101.3 kPa","p_v":"2.34 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    constexpr const char* column = "chemeng_binary_separator_balance";
    constexpr const char* column_data = "F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. ";
    constexpr const char* column_read = R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_read = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    const auto of = [](const char* head, const char* data, const char* tail) {
        return std::string(head) + data + tail;
    };
    const std::string pump_a = of("NPSH available for pump A: ", npsh_data, "Please answer for pump B.");
    const std::string pump_1 = of("Pump 1 suction: ", npsh_data, "NPSH available of pump 2?");
    const std::string bare = of("NPSH available: ", npsh_data, "Answer for pump B.");
    const std::string repeat = of("NPSH available: ", npsh_data, "Repeat for pump 2.");
    const std::string then = of("NPSH available: ", npsh_data, "Answer for pump B, then pump C.");
    const std::string column_b = of("Column A balance: ", column_data, "Please answer for column B: distillate flow D?");
    const std::string column_2 = of("Binary column balance: ", column_data, "Distillate flow D? Do it again for column 2.");
    const std::string asked_of = of("Binary column balance: ", column_data, "Distillate flow D for column B?");
    const Refused refused[] = {
        {pump_a.c_str(), npsh, "the question asks for pump B, and the values it gives are pump A's", npsh_read},
        // Values in a clause headed by the other item stay off its form.
        {pump_1.c_str(), npsh, "the question asks for pump 2, and the values it gives are pump 1's", "{}"},
        {bare.c_str(), npsh, "the question asks for pump B, whose values it does not state", npsh_read},
        {repeat.c_str(), npsh, "the question asks for pump 2, whose values it does not state", npsh_read},
        {then.c_str(), npsh, "the question asks for pump B, whose values it does not state", npsh_read},
        {column_b.c_str(), column, "the question asks for column B, and the values it gives are column A's",
         column_read},
        {column_2.c_str(), column, "the question asks for column 2, whose values it does not state", column_read},
        {asked_of.c_str(), column, "the question asks for column B, whose values it does not state", column_read},
        {"CSTR, v0 = 0.01 m3/s, k = 0.001 1/s (first order), X = 0.9. Volume? Please answer for reactor B.", cstr,
         "the question asks for reactor B, whose values it does not state", cstr_read},
        {"Pump head: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3, Q = 0.01 m3/s, eta = 0.7. Shaft power? Solve for "
         "pump P2.",
         "chemeng_pump_head", "the question asks for pump P2, whose values it does not state",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Z of the vapour? "
         "Please answer for stream B.",
         "chemeng_peng_robinson", "the question asks for stream B, whose values it does not state",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string same = of("NPSH available for pump A: ", npsh_data, "Please answer for pump A.");
    const std::string this_pump = of("NPSH available: ", npsh_data, "Answer for this pump.");
    const std::string above = of("NPSH available: ", npsh_data, "Please answer for the data above.");
    const std::string in_feet = of("NPSH available: ", npsh_data, "Answer in ft.");
    const std::string named = of("Column B: ", column_data, "Answer for column B: distillate flow D?");
    const std::string ahead = of("Answer for column B: ", column_data, "Distillate flow D?");
    const std::string own = of("Column A: ", column_data, "Distillate flow D of column A?");
    const Answered answered[] = {
        {same.c_str(), npsh, "NPSHa", npsh_read},
        {this_pump.c_str(), npsh, "NPSHa", npsh_read},
        {above.c_str(), npsh, "NPSHa", npsh_read},
        {in_feet.c_str(), npsh, "NPSHa", npsh_read},
        {named.c_str(), column, "D", column_read},
        {ahead.c_str(), column, "D", column_read},
        {own.c_str(), column, "D", column_read},
        {"Binary column balance for column B: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Distillate flow D of "
         "column B?",
         column, "D", column_read},
        {"Harmonic decline for well 7: qi = 1000 bbl/day, Di = 0.4 1/yr, t = 3 yr. Rate q?", "chemeng_harmonic_decline",
         "q", R"j({"qi":"1000 bbl/day","Di":"0.4 1/yr","t":"3 yr"})j"},
        {"CSTR, v0 = 0.01 m3/s, k = 0.001 1/s (first order), X = 0.9. Volume? Answer for the reactor.", cstr, "V",
         cstr_read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Base case: ... What pump head would option B give?", "Current unit: ...
// What volume will the revamped unit get?", "Rate -> case B?", "Offset,
// other option?", "Conversion (alt)?": the asking sentence names a case the
// stated values are not said to be, joined to the result by a verb, a dash
// or an arrow, a comma or brackets. The case the values carry, asked again,
// a plain pump or well, a pump named by its duty and a case with values of
// its own keep the answer.
TEST(SureReading, AResultAskedForAnotherCaseIsADoubt) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* pump_data = "suction 1 bar, discharge 4 bar, water 1000 kg/m3. ";
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_data = "first-order CSTR, v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9. ";
    constexpr const char* cstr_read = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    constexpr const char* decline = "chemeng_exponential_decline";
    constexpr const char* decline_data = "exponential decline, qi = 1000 bbl/day, Di = 0.3 1/yr, t = 2 yr. ";
    constexpr const char* decline_read = R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_data = "alpha = 2.5, xD = 0.95, xB = 0.05. ";
    constexpr const char* fenske_read = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    constexpr const char* pfr = "chemeng_pfr_conversion_first_order";
    constexpr const char* pfr_data = "first-order PFR, v0 = 0.02 m3/s, V = 15 m3, k = 0.002 1/s. ";
    constexpr const char* pfr_read = R"j({"v0":"0.02 m^3/s","V":"15 m^3","k":"0.002 1/s"})j";
    const auto of = [](const char* head, const char* data, const char* tail) {
        return std::string(head) + data + tail;
    };
    const std::string would_give = of("Base case: ", pump_data, "What pump head would option B give?");
    const std::string unlabelled = of("", pump_data, "What pump head would option B give?");
    const std::string on_train = of("Train 1: ", pump_data, "Pump head on train 2?");
    const std::string revamped = of("Current unit: ", cstr_data, "What reactor volume will the revamped unit get?");
    const std::string arrow = of("Case A: ", decline_data, "Rate -> case B?");
    const std::string em_dash = of("Base case: ", decline_data, "Rate \u2014 scenario 2?");
    const std::string design = of("Design A: ", decline_data, "What rate will design B give?");
    const std::string comma = of("Base case: ", fenske_data, "Minimum number of stages, other option?");
    const std::string hyphen = of("Existing design: ", fenske_data, "Minimum number of stages - option 2?");
    const std::string changed = of("Base case: ", fenske_data, "Minimum number of stages for the debottlenecked unit?");
    const std::string bracket = of("Base case: ", pfr_data, "Conversion (alt)?");
    const Refused refused[] = {
        {would_give.c_str(), pump, "the question asks about option B, but its values are those of the base case",
         pump_read},
        {unlabelled.c_str(), pump, "the question asks about option B, whose values it does not state", pump_read},
        {on_train.c_str(), pump, "the question asks about train 2, but its values are those of train 1", "{}"},
        {"Pump P-101A runs from 1.2 bar suction to 5 bar discharge on water (1000 kg/m3). What head would pump B "
         "need?",
         pump, "the question asks about pump B, but its values are those of pump P-101A",
         R"j({"p1":"1.2 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {revamped.c_str(), cstr, "the question asks about the revamped unit, but its values are those of the current unit",
         cstr_read},
        {arrow.c_str(), decline, "the question asks about case B, but its values are those of case A", decline_read},
        {em_dash.c_str(), decline, "the question asks about scenario 2, but its values are those of the base case",
         decline_read},
        {design.c_str(), decline, "the question asks about design B, but its values are those of design A",
         decline_read},
        {comma.c_str(), fenske, "the question asks about the other option, but its values are those of the base case",
         fenske_read},
        {hyphen.c_str(), fenske, "the question asks about option 2, but its values are those of the existing design",
         fenske_read},
        {changed.c_str(), fenske,
         "the question asks about the debottlenecked unit, but its values are those of the base case", fenske_read},
        {bracket.c_str(), pfr, "the question asks about the alternative, but its values are those of the base case",
         pfr_read},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string base = of("Base case: ", pump_data, "What is the pump head?");
    const std::string feed_pump = of("Base case: ", pump_data, "What head does the feed pump need?");
    const std::string new_pump = of("", pump_data, "What head will the new pump need?");
    const std::string pump_a = of("Pump A: ", pump_data, "What is the head of pump A?");
    const std::string case_a = of("Case A: ", cstr_data, "What reactor volume does case A need?");
    const std::string current = of("Current unit: ", cstr_data, "What reactor volume does the current unit need?");
    const std::string this_case = of("Base case: ", pfr_data, "What conversion do we get in this case?");
    const Answered answered[] = {
        {base.c_str(), pump, "", pump_read},
        {feed_pump.c_str(), pump, "", pump_read},
        {new_pump.c_str(), pump, "", pump_read},
        {pump_a.c_str(), pump, "", pump_read},
        {"Water is pumped from 1 bar suction to 4 bar discharge, density 1000 kg/m3. What head does the pump need?",
         pump, "", pump_read},
        {"Radial flow, k = 50 mD, h = 20 ft, mu = 2 cP, pe = 2800 psia, pw = 2000 psia, re = 800 ft, rw = 0.25 ft. "
         "What rate will the well give?",
         "chemeng_radial_darcy_flow", "q",
         R"j({"k":"50 mD","h":"20 ft","mu":"2 cP","pe":"2800 psi","pw":"2000 psi","re":"800 ft","rw":"0.25 ft"})j"},
        {case_a.c_str(), cstr, "V", cstr_read},
        {current.c_str(), cstr, "V", cstr_read},
        {this_case.c_str(), pfr, "X", pfr_read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "New shaft power?", "Base case: ... New rate after t = 3 yr?", "What
// would the minimum number of stages be otherwise?", "What would the shaft
// power be in that case?": the asked clause names the result of a changed
// case (as "revised" or "modified" do) or of one told apart from the stated
// values, and no change is stated. The form keeps the values as read. The
// same question without the flag word, "Expected" or "Resulting", and a
// labelled case asked plainly keep the answer.
TEST(SureReading, AResultOfAnUnstatedNewOrOtherCaseIsADoubt) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* pump_data = "p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 70 percent. ";
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j";
    constexpr const char* decline = "chemeng_exponential_decline";
    constexpr const char* decline_read = R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"3 yr"})j";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_data = "Fenske: alpha = 2.4, xD = 0.98, xB = 0.02. ";
    constexpr const char* fenske_read = R"j({"alpha":2.4,"xD":0.98,"xB":0.02})j";
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* cstr_data = "first-order CSTR, working volume 800 L, v0 = 2 L/min, k = 0.01 1/min. ";
    constexpr const char* cstr_read = R"j({"v0":"2 L/min","V":"800 L","k":"0.01 1/min"})j";
    const auto of = [](const char* head, const char* data, const char* tail) {
        return std::string(head) + data + tail;
    };
    const std::string new_power = of("Pump: ", pump_data, "New shaft power?");
    const std::string reference = of("Reference case: pump with ", pump_data, "New shaft power?");
    const std::string otherwise = of("", fenske_data, "What would the minimum number of stages be otherwise?");
    const std::string that_case = of("Pump: ", pump_data, "What would the shaft power be in that case?");
    const Refused refused[] = {
        {new_power.c_str(), pump, "the question asks the new shaft power, of a changed case it does not state",
         pump_read},
        {reference.c_str(), pump, "the question asks the new shaft power, of a changed case it does not state",
         pump_read},
        {"Base case: exponential decline from qi = 500 bbl/day at Di = 0.25 1/yr. New rate after t = 3 yr?", decline,
         "the question asks the new rate, of a changed case it does not state", decline_read},
        {"Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, y_in = 0.03 and pure solvent x_in = 0: new exit gas "
         "mole fraction?",
         "chemeng_kremser_absorber", "the question asks the new exit gas mole fraction, of a changed case",
         R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
        {otherwise.c_str(), fenske, "the question asks the result otherwise, of a case it does not state",
         fenske_read},
        {that_case.c_str(), pump, "the question asks the result in that case, but states no case besides its values",
         pump_read},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string would_be = of("First-order CSTR: ", cstr_data + 18, "What would the conversion X be?");
    const std::string expected = of("First-order CSTR: ", cstr_data + 18, "Expected conversion X?");
    const std::string resulting = of("First-order CSTR: ", cstr_data + 18, "Resulting conversion X?");
    const std::string base = of("Base case: ", cstr_data, "Conversion X?");
    const std::string design = of("Design case: ", cstr_data, "Conversion X?");
    const std::string shaft = of("Pump: ", pump_data, "What would the shaft power be?");
    const Answered answered[] = {
        {would_be.c_str(), cstr, "X", cstr_read},   {expected.c_str(), cstr, "X", cstr_read},
        {resulting.c_str(), cstr, "X", cstr_read},  {base.c_str(), cstr, "X", cstr_read},
        {design.c_str(), cstr, "X", cstr_read},     {shaft.c_str(), pump, "P_shaft", pump_read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "In 2024: ... What pump head in 2030?", "What conversion by 2030?": a year
// in the asking sentence that the values are not said to be of is another
// case, before or after the data. The same year on both, a year only beside
// the data, a year in a sentence that states its own values and a time in
// seconds that looks like a year keep the answer.
TEST(SureReading, AResultAskedForAnotherYearIsADoubt) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* pump_data = "suction 1 bar, discharge 4 bar, water 1000 kg/m3. ";
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_read = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    constexpr const char* decline = "chemeng_exponential_decline";
    constexpr const char* decline_read = R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j";
    constexpr const char* pfr = "chemeng_pfr_conversion_first_order";
    constexpr const char* pfr_data = "First-order PFR, v0 = 0.02 m3/s, V = 15 m3, k = 0.002 1/s. ";
    constexpr const char* pfr_read = R"j({"v0":"0.02 m^3/s","V":"15 m^3","k":"0.002 1/s"})j";
    const auto of = [](const char* head, const char* data, const char* tail) {
        return std::string(head) + data + tail;
    };
    const std::string later = of("In 2024: ", pump_data, "What pump head in 2030?");
    const std::string asked_first = of("Pump head in 2030? In 2024: ", pump_data, "");
    const std::string by_year = of("", pfr_data, "What conversion by 2030?");
    const Refused refused[] = {
        {later.c_str(), pump, "the question asks about 2030, but its values are those of 2024", pump_read},
        {asked_first.c_str(), pump, "the question asks about 2030, but its values are those of 2024", pump_read},
        {"2023: first-order CSTR, v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9. Reactor volume for 2026?", cstr,
         "the question asks about 2026, but its values are those of 2023", cstr_read},
        {"Exponential decline in 2025: qi = 1000 bbl/day, Di = 0.3 1/yr, t = 2 yr. Rate in 2030?", decline,
         "the question asks about 2030, but its values are those of 2025", decline_read},
        {by_year.c_str(), pfr, "the question asks about 2030, whose values it does not state", pfr_read},
        {"alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages by 2030?", "chemeng_fenske_minimum_stages",
         "the question asks about 2030, whose values it does not state", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string same_year = of("In 2024: ", pump_data, "What pump head in 2024?");
    const std::string data_from = of("Data from 2024: ", pump_data, "Pump head?");
    const Answered answered[] = {
        {same_year.c_str(), pump, "", pump_read},
        {data_from.c_str(), pump, "", pump_read},
        {"Exponential decline: qi = 1000 bbl/day, Di = 0.3 1/yr. Rate in 2030 with t = 2 yr?", decline, "q",
         decline_read},
        {"Batch reactor, first order k = 0.001 s-1. Conversion after 2000 s?", "chemeng_batch_conversion_first_order",
         "X", R"j({"k":"0.001 s^-1","t":"2000 s"})j"},
        {"Batch reactor, first order k = 0.001 s-1. Conversion in 2000 s?", "chemeng_batch_conversion_first_order",
         "X", R"j({"k":"0.001 s^-1","t":"2000 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

} // namespace said_apart

namespace words_after_a_value {

using ask_expect::Answered;
using ask_expect::expect_answered;
using ask_expect::expect_refused;
using ask_expect::Refused;

constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
constexpr const char* flash = "chemeng_wilson_k_flash";
constexpr const char* flash_data = "Tc = [190.564, 369.83, 507.6] K, Pc = [45.99, 42.48, 30.25] bar, omega = [0.011, "
                                   "0.152, 0.3], T = 300 K, P = 20 bar. What is the vapour fraction?";
constexpr const char* flash_kept =
    R"j({"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K",)j"
    R"j("P":"20 bar"})j";
constexpr const char* bubble = "chemeng_modified_raoult_bubble_pressure";
constexpr const char* loop = "chemeng_closed_loop_stability";
constexpr const char* drawdown = "chemeng_line_source_drawdown";
constexpr const char* drawdown_kept =
    R"j({"q":"0.001 m^3/s","mu":"1 mPa*s","k":"1e-13 m^2","h":"10 m","phi":0.2,"r":"0.1 m","t":"1 h",)j"
    R"j("pi":"300 bar"})j";
constexpr const char* gas_cap = "chemeng_havlena_odeh_gas_cap";
constexpr const char* horner = "chemeng_horner_buildup";
constexpr const char* horner_data = "Horner build-up: dt = [2, 4, 8, 16, 24], pws = [2960, 3015, 3069, 3122, 3150], "
                                    "t_unit = h, p_unit = psi, tp = 500 h, q = 0.000552 m^3/s of ";
constexpr const char* horner_kept =
    R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
    R"j("mu":"0.0008 Pa*s","h":"6.096 m"})j";

std::string joined(const char* a, const char* b) { return std::string(a) + b; }

// "25 % excess fuel", "300 K of the products", "[...] of the controller":
// the words right after a value say what it is an excess of, or which
// stream or part it is of. Where they name another thing than the input's
// own meaning does, the value is left out of the form; the input's own
// stream or part, or a substance the fluid simply is, keeps it.
TEST(SureReading, WordsAfterAValueNameWhatItIsOf) {
    const std::string vapour = joined("Wilson K-value flash of methane, propane and n-pentane: z = [0.3, 0.4, 0.3] of "
                                      "the vapour, ",
                                      flash_data);
    const std::string feed = joined("Wilson K-value flash of methane, propane and n-pentane: z = [0.3, 0.4, 0.3] of "
                                    "the feed, ",
                                    flash_data);
    const std::string gas = joined(horner_data, "gas, mu = 0.0008 Pa*s, h = 6.096 m. What is k?");
    const std::string oil = joined(horner_data, "oil, mu = 0.0008 Pa*s, h = 6.096 m. What is k?");
    const Refused refused[] = {
        {"Adiabatic flame temperature of C3H8 with 25 % excess fuel and T_in = 300 K: what is the flame temperature?",
         flame, "the question says 'excess fuel' of excess_air", R"j({"fuel":"C3H8","T_in":"300 K"})j"},
        {"Adiabatic flame temperature of C3H8 with 25 % excess steam and T_in = 300 K: what is the flame temperature?",
         flame, "the question says 'excess steam' of excess_air", R"j({"fuel":"C3H8","T_in":"300 K"})j"},
        {"Adiabatic flame temperature of C3H8 with 25 % excess air and T_in = 300 K of the products: what is the "
         "flame temperature?",
         flame, "the question says 'of the products' of T_in", R"j({"fuel":"C3H8","excess_air":0.25})j"},
        // The flash splits its feed into these two phases.
        {vapour.c_str(), flash, "the question says 'of the vapour' of z, which is the feed mole fractions", flash_kept},
        // Activity coefficients are the liquid's.
        {"Modified Raoult bubble pressure of ethanol-water: x = [0.3, 0.7], gamma = [2.1, 1.1] of the vapour, Psat = "
         "[78.9, 47.4] kPa. What is the bubble pressure in kPa?",
         bubble, "the question says 'of the vapour' of gamma",
         R"j({"x":[0.3,0.7],"Psat":[78.9,47.4],"p_unit":"kPa"})j"},
        {"Closed-loop stability of a P controller with Kc = 10 on num = [1], den = [1, 3, 3, 1] of the controller: how "
         "many closed-loop poles are in the right half-plane?",
         loop, "the question says 'of the controller' of den", R"j({"num":[1],"Kc":10.0})j"},
        {"Closed-loop stability of a P controller with Kc = 10 on num = [1], den = [1, 3, 3, 1] of the closed loop: "
         "how many closed-loop poles are in the right half-plane?",
         loop, "the question says 'of the closed loop' of den", R"j({"num":[1],"Kc":10.0})j"},
        // One part of a total.
        {"Line-source drawdown: q = 0.001 m3/s, mu = 1 mPa*s, k = 1e-13 m2, h = 10 m, phi = 0.2, ct = 1e-9 1/Pa of "
         "the oil, r = 0.1 m, t = 1 h, pi = 300 bar. What is the pressure drop?",
         drawdown, "the question says 'of the oil' of ct, which is the total compressibility", drawdown_kept},
        {"Havlena-Odeh with a gas cap: F = [5.0e6, 9.3e6, 14.3e6, 19.5e6] bbl, Eo = [0.01, 0.018, 0.027, 0.036] of "
         "the water, Eg = [0.025, 0.05, 0.08, 0.11]. What is the gas-cap ratio m?",
         gas_cap, "the question says 'of the water' of Eo",
         R"j({"F":[5.0e6,9.3e6,14.3e6,19.5e6],"Eg":[0.025,0.05,0.08,0.11],"v_unit":"bbl"})j"},
        // A well test read without pseudo-pressures is a liquid's.
        {gas.c_str(), horner, "the question says 'of gas' of q, but this capability is for a liquid", horner_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Adiabatic flame temperature of C3H8 with 25 % excess air and T_in = 300 K of the fuel and air: what is the "
         "flame temperature?",
         flame, "T_ad", R"j({"fuel":"C3H8","excess_air":0.25,"T_in":"300 K"})j"},
        {feed.c_str(), flash, "VF",
         R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],)j"
         R"j("p_unit":"bar","T":"300 K","P":"20 bar"})j"},
        {"Modified Raoult bubble pressure of ethanol-water: x = [0.3, 0.7], gamma = [2.1, 1.1] of the liquid, Psat = "
         "[78.9, 47.4] kPa. What is the bubble pressure in kPa?",
         bubble, "P", R"j({"x":[0.3,0.7],"gamma":[2.1,1.1],"Psat":[78.9,47.4],"p_unit":"kPa"})j"},
        {"Closed-loop stability of a P controller with Kc = 10 on num = [1], den = [1, 3, 3, 1] of the process: how "
         "many closed-loop poles are in the right half-plane?",
         loop, "n_rhp", R"j({"num":[1],"den":[1,3,3,1],"Kc":10.0})j"},
        // The fluid's own viscosity, said of the oil it is.
        {"Line-source drawdown: q = 0.001 m3/s, mu = 1 mPa*s of the oil, k = 1e-13 m2, h = 10 m, phi = 0.2, ct = "
         "1e-9 1/Pa, r = 0.1 m, t = 1 h, pi = 300 bar. What is the pressure drop?",
         drawdown, "dp",
         R"j({"q":"0.001 m^3/s","mu":"1 mPa*s","k":"1e-13 m^2","h":"10 m","phi":0.2,"ct":"1e-9 1/Pa","r":"0.1 m",)j"
         R"j("t":"1 h","pi":"300 bar"})j"},
        {"Havlena-Odeh with a gas cap: F = [5.0e6, 9.3e6, 14.3e6, 19.5e6] bbl, Eo = [0.01, 0.018, 0.027, 0.036] of "
         "the oil, Eg = [0.025, 0.05, 0.08, 0.11]. What is the gas-cap ratio m?",
         gas_cap, "m",
         R"j({"F":[5.0e6,9.3e6,14.3e6,19.5e6],"Eo":[0.01,0.018,0.027,0.036],"Eg":[0.025,0.05,0.08,0.11],)j"
         R"j("v_unit":"bbl"})j"},
        {oil.c_str(), horner, "k",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
         R"j("q":"0.000552 m^3/s","mu":"0.0008 Pa*s","h":"6.096 m"})j"},
        // What the batch liquid is.
        {"Batch heating of a stirred tank: m = 1000 kg of water, cp = 4.18 kJ/(kg K), UA = 2 kW/K, steam at T_s = 120 "
         "degC, T0 = 20 degC, t = 1 h. What is the liquid temperature in degC?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A count in words against the count the question assigns, and a reaction
// written both ways for a capability whose reaction goes one way.
TEST(SureReading, AStatedCountOrAReversibleReactionIsTheModels) {
    constexpr const char* tanks = "chemeng_cstrs_in_series_first_order";
    constexpr const char* tanks_kept = R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s"})j";
    constexpr const char* batch = "chemeng_batch_conversion_second_order";
    constexpr const char* batch_inputs = R"j({"k":"0.05 L/(mol*min)","CA0":"2 mol/L","t":"30 min"})j";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_inputs = R"j({"v0":"36 m^3/h","k":"0.001 1/s","X":0.9})j";
    const Refused refused[] = {
        {"Three equal CSTRs in series: V = 5 m3 each, v0 = 0.01 m3/s, k = 0.001 1/s, N = 4. What is the overall "
         "conversion X?",
         tanks, "the question says 'three cstr', but N = 4", tanks_kept},
        {"Two equal CSTRs in series: V = 5 m3 each, v0 = 0.01 m3/s, k = 0.001 1/s, N = 3. What is the overall "
         "conversion X?",
         tanks, "the question says 'two cstr', but N = 3", tanks_kept},
        {"Second-order batch reactor, 2A <-> B: k = 0.05 L/(mol*min), CA0 = 2 mol/L, t = 30 min. What is the "
         "conversion?",
         batch, "the question writes the reversible reaction '2A <-> B', and this capability's reaction goes one way",
         batch_inputs},
        {"CSTR volume for a first-order liquid reaction A <--> B: v0 = 36 m3/h, k = 0.001 1/s, X = 90 %. What is the "
         "space time?",
         cstr, "the question writes the reversible reaction 'A <-> B'", cstr_inputs},
        {"CSTR volume for a first-order liquid reaction A <=> B: v0 = 36 m3/h, k = 0.001 1/s, X = 90 %. What is the "
         "space time?",
         cstr, "the question writes the reversible reaction 'A <-> B'", cstr_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Three equal CSTRs in series: V = 5 m3 each, v0 = 0.01 m3/s, k = 0.001 1/s, N = 3. What is the overall "
         "conversion X?",
         tanks, "X", R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j"},
        {"Second-order batch reactor, 2A -> B: k = 0.05 L/(mol*min), CA0 = 2 mol/L, t = 30 min. What is the "
         "conversion?",
         batch, "X", batch_inputs},
        {"CSTR volume for a first-order liquid reaction A -> B: v0 = 36 m3/h, k = 0.001 1/s, X = 90 %. What is the "
         "space time?",
         cstr, "tau", cstr_inputs},
        // The capability that models the way back.
        {"Reversible reaction A <-> B batch: k1 = 0.2 1/min, k2 = 0.05 1/min, CA0 = 1 mol/L, CB0 = 0 mol/L, t = 10 "
         "min. What is the conversion?",
         "chemeng_reversible_first_order_batch", "X",
         R"j({"k1":"0.2 1/min","k2":"0.05 1/min","CA0":"1 mol/L","CB0":"0 mol/L","t":"10 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Nmin were the purity raised?", "X had the reactor been larger?", "X, the
// volume being increased?": a supposed change with the verb put first asks
// of a case the values are not, and the input the change names (the
// reactor's volume, the discharge pressure) leaves the form. The change
// stated with its value, a plain "should ... be" and "were" as a verb of the
// data keep the answer.
TEST(SureReading, AChangedCaseSupposedVerbFirstIsADoubt) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* cstr_read = R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j";
    constexpr const char* cstr_changed = R"j({"v0":"10 L/s","k":"0.001 1/s"})j";
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* pump_read = R"j({"p1":"2 bar","p2":"7 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* unstated = "a case its values do not state";
    const Refused refused[] = {
        {"Fenske: alpha = 1.8, xD = 0.9, xB = 0.1. Nmin should the purity be raised?",
         "chemeng_fenske_minimum_stages", unstated, R"j({"alpha":1.8,"xD":0.9,"xB":0.1})j"},
        {"First-order CSTR: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. X had the reactor been larger?", cstr, unstated,
         cstr_changed},
        {"First-order CSTR: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. What would X be were the feed slower?", cstr,
         unstated, R"j({"V":"20 m^3","k":"0.001 1/s"})j"},
        {"First-order CSTR: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. X, the volume being increased?", cstr, unstated,
         cstr_changed},
        {"Pump head: p1 = 2 bar, p2 = 7 bar, rho = 1000 kg/m3. H had the discharge pressure been higher?", pump,
         unstated, R"j({"p1":"2 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"First-order CSTR: v0 = 10 L/s, k = 0.001 1/s. X had the reactor been 20 m3?", cstr, "X", cstr_read},
        {"Fenske: alpha = 1.8, xB = 0.1. What would Nmin be were the distillate spec tightened to xD = 0.9?",
         "chemeng_fenske_minimum_stages", "Nmin", R"j({"alpha":1.8,"xD":0.9,"xB":0.1})j"},
        {"Pump head: p1 = 2 bar, p2 = 7 bar, rho = 1000 kg/m3. What should the head be?", pump, "", pump_read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "with a first-order filter", "through a filter", "with a second
// controller in cascade": an element of the loop whose size is not given
// changes what the tuning or the response sees. The loop without it keeps
// the answer.
TEST(SureReading, AnUnsizedLoopElementIsADoubt) {
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    constexpr const char* zn_read = R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"PID"})j";
    constexpr const char* margins_read = R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1,1,1],"t_unit":"min"})j";
    const Refused refused[] = {
        {"Z-N tuning for PID: K = 2, taus = [1, 1, 1] min with a first-order filter. Ku?", zn,
         "the question says 'first order filter'", zn_read},
        {"Z-N tuning for PID: K = 2, taus = [1, 1, 1] min with a filter of second order. Ku?", zn,
         "the question says 'filter of second order'", zn_read},
        {"Z-N tuning for PID: K = 2, taus = [1, 1, 1] min with a second controller in cascade. Ku?", zn,
         "the question says 'controller in cascade'", zn_read},
        {"PI margins: Kc = 1, tauI = 5 min, K = 2, taus = [1, 1, 1] min with a filter. GM?", "chemeng_pi_loop_margins",
         "the question says 'with a filter'", margins_read},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Z-N tuning for PID: K = 2, taus = [1, 1, 1] min. Ku?", zn, "Ku", zn_read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A type named in words against a value the question gives: the controller's
// actions against its times, a tuning's controller or a correlation's
// geometry against the choice assigned. A variant the capability lacks
// ("with derivative filter") is another model.
TEST(SureReading, ANamedTypeIsTheValuesType) {
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    constexpr const char* zn_kept = R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min"})j";
    constexpr const char* sherwood = "chemeng_mass_transfer_coefficient";
    constexpr const char* sherwood_kept =
        R"j({"u":"0.1 m/s","L":"0.001 m","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j";
    const Refused refused[] = {
        {"PI controller with Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. Last "
         "output?",
         pid, "the question says 'PI', but tauD = 1.0 is the derivative time",
         R"j({"Kc":2.0,"tauI":"10 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"P-only controller: Kc = 2, tauI = 10 s, tauD = 0 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. u_last?",
         pid, "the question says 'P-only', but tauI = 10.0 is the integral (reset) time",
         R"j({"Kc":2.0,"tauD":"0 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"PID with derivative filter: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. "
         "u_last?",
         pid, "the question says 'derivative filter', which this capability does not take into account",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"Ziegler-Nichols for a PI controller: K = 2, taus = [1, 1, 1] min, controller = PID. Kc?", zn,
         "the question says 'PI', but controller = PID", zn_kept},
        {"P controller by Ziegler-Nichols: K = 2, taus = [1, 1, 1] min, controller = PI. Kc?", zn,
         "the question says 'P', but controller = PI", zn_kept},
        {"Ziegler-Nichols PID: K = 2, taus = [1, 1, 1] min, controller = P. Kc?", zn,
         "the question says 'PID', but controller = P", zn_kept},
        {"Flat plate: geometry = sphere, u = 0.1 m/s, L = 0.001 m, D = 5e-9 m^2/s, rho = 1000 kg/m^3, mu = 0.001 "
         "Pa*s. kc?",
         sherwood, "the question says 'Flat plate', but geometry = sphere", sherwood_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"PI controller with Kc = 2, tauI = 10 s, tauD = 0 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. Last "
         "output?",
         pid, "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"0 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"Ziegler-Nichols for a PI controller: K = 2, taus = [1, 1, 1] min, controller = PI. Kc?", zn, "Kc",
         R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"PI"})j"},
        {"Flat plate: geometry = flat_plate, u = 0.1 m/s, L = 0.001 m, D = 5e-9 m^2/s, rho = 1000 kg/m^3, mu = 0.001 "
         "Pa*s. kc?",
         sherwood, "kc",
         R"j({"geometry":"flat_plate","u":"0.1 m/s","L":"0.001 m","D":"5e-9 m^2/s","rho":"1000 kg/m^3",)j"
         R"j("mu":"0.001 Pa*s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A substance joined to a mixture named by its parts ("benzene-toluene ...
// and nitrogen") makes one component more than the lists hold.
TEST(SureReading, ASubstanceBesideANamedMixtureIsOneComponentMore) {
    constexpr const char* dew = "chemeng_raoult_dew_temperature";
    constexpr const char* dew_data =
        "Dew point of a benzene-toluene vapour with y = [0.4, 0.6] at P = 1 atm, Antoine rows (mmHg, degC, log10) "
        "[[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]";
    constexpr const char* dew_kept = R"j({"units":"mmHg_degC","base":"log10","P":"1 atm"})j";
    const std::string nitrogen = joined(dew_data, " and nitrogen: what is the dew-point temperature?");
    const std::string xylene = joined(dew_data, " and o-xylene: what is the dew-point temperature?");
    const std::string plain = joined(dew_data, ": what is the dew-point temperature?");
    const Refused refused[] = {
        {nitrogen.c_str(), dew, "the question names 'nitrogen' beside the benzene-toluene mixture, but y has 2 items",
         dew_kept},
        {xylene.c_str(), dew, "the question names 'o-xylene' beside the benzene-toluene mixture", dew_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* dew_inputs =
        R"j({"y":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
        R"j("base":"log10","P":"1 atm"})j";
    const Answered answered[] = {
        {plain.c_str(), dew, "T", dew_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The output amplitude needs the input's: the amplitude ratio is per it.
TEST(SureReading, TheOutputAmplitudeIsNotItsRatio) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    constexpr const char* lags_data = "Three lags in series, process gain 0.8, time constants [1, 2, 4] s, input "
                                      "sinusoid at an angular frequency of 0.5 rad/s. ";
    constexpr const char* lags_inputs = R"j({"K":0.8,"taus":[1,2,4],"t_unit":"s","w":"0.5 rad/s"})j";
    const std::string output = joined(lags_data, "What is the output amplitude?");
    const std::string of_output = joined(lags_data, "What is the amplitude of the output?");
    const std::string ratio = joined(lags_data, "What is the amplitude ratio?");
    const Refused refused[] = {
        {output.c_str(), lags, "the asked amplitude is not the result AR", lags_inputs},
        {of_output.c_str(), lags, "the asked amplitude is not the result AR", lags_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {{ratio.c_str(), lags, "AR", lags_inputs}};
    for (const Answered& q : answered) expect_answered(q);
}

} // namespace words_after_a_value

// "after 10 min of draining" with more flowing in than out, "ln tau given",
// "a reaction A -> 2B at the surface" of an equimolar film, "A, B and C" for a
// pair: words elsewhere in the question that the stated values or the
// capability's model are not.
TEST(SureReading, WordsThatTheValuesOrTheModelAreNotAreADoubt) {
    constexpr const char* tank = "chemeng_variable_volume_tank";
    constexpr const char* tank_data =
        "V0 = 500 L, q_in = 20 L/min, q_out = 5 L/min, C_in = 2 mol/L, C0 = 0.5 mol/L. What is the liquid volume "
        "after t = 10 min";
    constexpr const char* tank_inputs =
        R"j({"V0":"500 L","q_in":"20 L/min","q_out":"5 L/min","C_in":"2 mol/L","C0":"0.5 mol/L","t":"10 min"})j";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    constexpr const char* uniquac_data =
        "UNIQUAC activity coefficients for x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], "
        "[1.1, 1]]";
    constexpr const char* film = "chemeng_equimolar_counterdiffusion";
    constexpr const char* film_data =
        " through a film L = 5 mm: D = 2e-5 m2/s, P = 1 atm, T = 25 degC, yA1 = 0.3 and yA2 = 0.05";
    constexpr const char* film_kept =
        R"j({"D":"2e-5 m^2/s","P":"1 atm","T":"25 degC","L":"5 mm","yA1":0.3,"yA2":0.05})j";
    const std::string draining = std::string("Filling tank: ") + tank_data + " of draining?";
    const std::string ln_tau = std::string(uniquac_data) + ", ln tau given: what is gamma1?";
    const std::string reacting = std::string("Equimolar counterdiffusion of A and B") + film_data +
        ", with a reaction A -> 2B at the surface. What is the molar flux of A?";
    const std::string three =
        std::string("Equimolar counterdiffusion of A, B and C") + film_data + ". What is the molar flux of A?";
    const Refused refused[] = {
        {draining.c_str(), tank, "the question says 'draining', but q_in is more than q_out", tank_inputs},
        {ln_tau.c_str(), uniquac, "the question says 'ln tau'",
         R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4]})j"},
        {reacting.c_str(), film, "the reaction 'A -> 2B', whose change in moles makes the counterdiffusion unequal",
         film_kept},
        {three.c_str(), film, "the question names the species A, B and C", film_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string filling = std::string("Filling tank: ") + tank_data + " of filling?";
    const std::string both = std::string("Filling or draining tank: ") + tank_data + "?";
    const std::string gamma = std::string(uniquac_data) + ": what is gamma1?";
    const std::string pair =
        std::string("Equimolar counterdiffusion of A and B") + film_data + ". What is the molar flux of A?";
    const Answered answered[] = {
        {filling.c_str(), tank, "V", tank_inputs},
        {both.c_str(), tank, "V", tank_inputs},
        {gamma.c_str(), uniquac, "gamma1",
         R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1,0.9],[1.1,1]]})j"},
        {pair.c_str(), film, "NA", film_kept},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value written with a mark that makes it no sure value: a sign that says
// "about", "not" or a bound in place of "=", a remark in parentheses that
// makes it a bound, a peak or a guess, a question mark the sentence goes on
// from, or letters after the number that read as no unit ("1.5k" may be
// 1500). The value is left out of the form; the same value written plainly,
// with a remark that says nothing against it, or with a question mark that
// ends a sentence, is still answered.
TEST(SureReading, AValueWrittenWithAMarkIsNoSureValue) {
    constexpr const char* fenske_cap = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_rest = R"j({"xD":0.95,"xB":0.05})j";
    constexpr const char* underwood = "chemeng_binary_minimum_reflux";
    constexpr const char* underwood_rest = R"j({"zF":0.4,"xD":0.98,"q":0.5})j";
    constexpr const char* underwood_inputs = R"j({"alpha":3.0,"zF":0.4,"xD":0.98,"q":0.5})j";
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    constexpr const char* watson_inputs =
        R"j({"T":"25 degC","T_ref":"100 degC","Hvap_ref":"40.656 kJ/mol","Tc":"647.1 K"})j";
    constexpr const char* offset = "chemeng_p_control_offset";
    constexpr const char* offset_rest = R"j({"Kc":2.0,"taus":[300,120],"t_unit":"s"})j";
    constexpr const char* harmonic = "chemeng_harmonic_decline";
    constexpr const char* harmonic_inputs = R"j({"qi":"1000 STB/day","Di":"0.4 1/yr","t":"3 yr"})j";
    constexpr const char* second_order = "chemeng_batch_conversion_second_order";
    const auto fenske = [](const char* sign) {
        return std::string("Fenske: alpha ") + sign + " 2.5, xD = 0.95, xB = 0.05. What is Nmin?";
    };
    const auto reflux = [](const char* mark) {
        return std::string("Find Rmin by Underwood for a binary feed: alpha = 3") + mark +
            ", zF = 0.4, xD = 0.98, q = 0.5.";
    };
    const auto heat = [](const char* mark) {
        return std::string("Watson correlation: Hvap = 40.656 kJ/mol") + mark +
            " at T_ref = 100 degC, Tc = 647.1 K. What is the heat of vaporisation at T = 25 degC?";
    };
    const auto gain = [](const char* mark) {
        return std::string("P control: Kc = 2, K = 1.5") + mark +
            ", taus = [300, 120] s. Find the steady-state offset.";
    };
    const auto decline = [](const char* b) {
        return std::string("Harmonic decline of an oil well: qi = 1000 STB/day, Di = 0.4 1/yr, t = 3 yr, b = ") + b +
            ". What is the rate?";
    };
    const std::string signs[] = {fenske("≈"), fenske("≠"), fenske("!="), fenske("<>"), fenske("~="),
                                 fenske("≃"), fenske("≅"), fenske("~"),  fenske("≲"),  fenske("≳")};
    const std::string bounds[] = {fenske(">="), fenske("≥"), fenske("<"), fenske("<=")};
    const std::string remarks[] = {reflux(" (minimum)"), reflux(" (min)"), reflux(" (max)"), reflux(" (?)")};
    const std::string heat_remarks[] = {heat(" (maximum)"), heat(" (peak)"), heat(" (to be confirmed)")};
    for (const std::string& q : signs)
        expect_refused({q.c_str(), fenske_cap, "before 2.5, which makes it no value", fenske_rest});
    for (const std::string& q : bounds) expect_refused({q.c_str(), fenske_cap, "2.5 is a bound", fenske_rest});
    for (const std::string& q : remarks) expect_refused({q.c_str(), underwood, "alpha", underwood_rest});
    for (const std::string& q : heat_remarks)
        expect_refused({q.c_str(), watson, "beside the value of Hvap_ref, which makes it unsure",
                        R"j({"T":"25 degC","T_ref":"100 degC","Tc":"647.1 K"})j"});
    const std::string glued = gain("k");
    const std::string spaced = gain(" k");
    const std::string rough_rate = "First-order batch reactor: k ≈ 0.001 1/s, t = 30 min. Conversion X?";
    const std::string question_mark = reflux("?");
    const std::string kelvin_b = decline("1K");
    const std::string doubted_b = decline("1?, and");
    const Refused refused[] = {
        // The unit after a rough value is that value's: it fills nothing.
        {rough_rate.c_str(), "chemeng_batch_conversion_first_order", "'≈' before 0.001", R"j({"t":"30 min"})j"},
        {"Fenske: alpha = ≈ 2.5, xD = 0.95, xB = 0.05. What is Nmin?", fenske_cap, "'≈' before the value of alpha",
         fenske_rest},
        {"Find Rmin by Underwood for a binary feed: zF = 0.4, xD = 0.98 and (?) alpha = 3, q = 0.5.", underwood,
         "'(?)' beside the value of alpha", underwood_rest},
        {question_mark.c_str(), underwood, "a question mark beside the value of alpha", underwood_rest},
        {"Find Rmin by Underwood for a binary feed: zF = 0.4?; xD = 0.98, alpha = 3, q = 0.5.", underwood,
         "a question mark beside the value of zF", R"j({"alpha":3.0,"xD":0.98,"q":0.5})j"},
        {"Find Rmin by Underwood for a binary feed with zF = 0.4? with xD = 0.98, alpha = 3 and q = 0.5.", underwood,
         "a question mark beside the value of zF", R"j({"alpha":3.0,"xD":0.98,"q":0.5})j"},
        {"Combustion: fuel = C3H8, excess air = 20 %?; what is n_H2O?", "chemeng_combustion_flue_gas",
         "a question mark beside the value of excess_air", R"j({"fuel":"C3H8"})j"},
        {glued.c_str(), offset, "the value of K is written 1.5k", offset_rest},
        {spaced.c_str(), offset, "the value of K is written 1.5 k", offset_rest},
        // "b = 1" names the harmonic member; with a unit or a doubt after it,
        // it names nothing surely.
        {kelvin_b.c_str(), harmonic, "b is a pure number, but K is written after its value 1", harmonic_inputs},
        {doubted_b.c_str(), harmonic, "a question mark beside 1", harmonic_inputs},
        // A zero with a unit that is no time's is no starting moment.
        {"Second-order batch: CA0 = 1000 mol/m^3 at t = 0K, k = 1e-4 m^3/(mol*s), t = 40 s. What conversion X?",
         second_order, "t needs a unit of its kind", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string plain_fenske = fenske("=");
    const std::string plain_reflux = reflux("");
    const std::string assumed = heat(" (assumed)");
    const std::string nominal = heat(" (nominal)");
    const std::string plain_heat = heat("");
    const std::string plain_gain = gain("");
    const std::string plain_b = decline("1");
    const Answered answered[] = {
        {plain_fenske.c_str(), fenske_cap, "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {"First-order batch reactor: k = 0.001 1/s, t = 30 min. Conversion X?", "chemeng_batch_conversion_first_order",
         "X", R"j({"k":"0.001 1/s","t":"30 min"})j"},
        {plain_reflux.c_str(), underwood, "Rmin", underwood_inputs},
        // A question mark that ends a sentence, or the whole question.
        {"What is Rmin by Underwood for a binary feed with alpha = 3? With zF = 0.4, xD = 0.98 and q = 0.5.", underwood,
         "Rmin", underwood_inputs},
        {"What is Rmin by Underwood for a binary feed with alpha = 3? zF = 0.4, xD = 0.98, q = 0.5.", underwood, "Rmin",
         underwood_inputs},
        {"What is Rmin by Underwood for a binary feed with alpha = 3, zF = 0.4, xD = 0.98 and q = 0.5?", underwood,
         "Rmin", underwood_inputs},
        // Remarks that say nothing against the value.
        {assumed.c_str(), watson, "Hvap", watson_inputs},
        {nominal.c_str(), watson, "Hvap", watson_inputs},
        {plain_heat.c_str(), watson, "Hvap", watson_inputs},
        {plain_gain.c_str(), offset, "offset", R"j({"Kc":2.0,"K":1.5,"taus":[300,120],"t_unit":"s"})j"},
        {plain_b.c_str(), harmonic, "q", harmonic_inputs},
        {"Second-order batch: CA0 = 1000 mol/m^3 at t = 0 s, k = 1e-4 m^3/(mol*s), t = 40 s. What conversion X?",
         second_order, "X", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3","t":"40 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A power, a root, a function or a sign written around a value ("2.5^2",
// "e^-6.2", "√6.25") or around the symbol it is given to ("√ω", "sqrt(α)",
// "−k", "1/α") leaves another number than the input's; so does a footnote
// mark on it, doubled question marks after it, a code comment that gives
// the same name another value, and a later bracket that calls its symbol
// another quantity. The value is left out of the form. Numbers the reader
// works out whole (powers of ten, "5/2"), units with powers, a negative
// value written as such and a bracket that names the input stay answered.
TEST(SureReading, ArithmeticAroundAValueOrItsSymbolIsNoValue) {
    constexpr const char* fenske_cap = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_rest = R"j({"xD":0.95,"xB":0.05})j";
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* virial_rest = R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar"})j";
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_first_order";
    const auto fenske = [](const char* alpha) {
        return std::string("Fenske: xD = 0.95, xB = 0.05, ") + alpha + ". Nmin?";
    };
    const auto compressibility = [](const char* omega) {
        return std::string("Virial: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, ") + omega + ". Z?";
    };
    const auto rate = [](const char* k) {
        return std::string("Batch, first order: ") + k + ", t = 10 min. Conversion?";
    };
    const auto vapour = [](const char* c) {
        return std::string("Antoine (ln, kPa, K): A = 16.3872, B = 3885.70, ") + c + ". Psat at 373.15 K?";
    };
    const auto volume = [](const char* after) {
        return std::string("PFR gas phase, first order: F_A0 = 10 mol/s, C_A0 = 40 mol/m^3, k = 0.05 s^-1, ") +
            "eps = -0.5, X = 0.8. Volume?" + after;
    };
    struct Written {
        std::string question;
        const char* doubt;
    };
    const Written on_alpha[] = {
        {fenske("α = 2.5^2"), "the value of alpha is written as a power (2.5^2)"},
        {fenske("alpha = 2.5**2"), "the value of alpha is written as a power (2.5**2)"},
        {fenske("α = 10^0.398"), "the value of alpha is written as a power (10^0.398)"},
        {fenske("α = √6.25"), "the value of alpha is written as a root (√6.25)"},
        {fenske("α = 2.5*2"), "the value of alpha is written against another value"},
        {fenske("α = 2.5*") + "  *at the feed tray only", "the value of alpha is written with a footnote mark '*'"},
        {fenske("√α = 2.5"), "the question gives √alpha = 2.5, not alpha itself"},
        {fenske("sqrt(alpha) = 1.58"), "the question gives sqrt(alpha) = 1.58, not alpha itself"},
        {fenske("ln(α) = 0.916"), "the question gives ln(alpha) = 0.916, not alpha itself"},
        {fenske("1/α = 0.4"), "the question gives 1/alpha = 0.4, not alpha itself"},
        {fenske("−α = −2.5"), "the question gives -alpha = -2.5, not alpha itself"},
        {fenske("α = 2.5 ??"), "the question writes question marks beside the value of alpha"},
    };
    for (const Written& q : on_alpha) expect_refused({q.question.c_str(), fenske_cap, q.doubt, fenske_rest});
    const Written on_omega[] = {
        {compressibility("ω = 0.2^2"), "the value of omega is written as a power (0.2^2)"},
        {compressibility("ω = e^-1.6"), "the value of omega is written as a power (e^-1.6)"},
        {compressibility("∛ω = 0.585"), "the question gives ∛omega = 0.585, not omega itself"},
        {compressibility("ω = 0.2. Z? (ω = angular speed)"),
         "the question says omega = angular speed, but omega is the acentric factor"},
    };
    for (const Written& q : on_omega) expect_refused({q.question.c_str(), virial, q.doubt, virial_rest});
    const std::string exp_rate = rate("k = e^-6.2 s⁻¹");
    const std::string root_rate = rate("k = √4e-6 s⁻¹");
    const std::string minus_rate = rate("−k = −0.002 s⁻¹");
    const std::string minus_c = vapour("−C = 42.98");
    const std::string voidage = volume(" (ε = bed voidage)");
    const Refused refused[] = {
        {exp_rate.c_str(), batch, "the value of k is written as a power (e^-6.2)", R"j({"t":"10 min"})j"},
        {root_rate.c_str(), batch, "the value of k is written as a root", R"j({"t":"10 min"})j"},
        {minus_rate.c_str(), batch, "the question gives -k = -0.002, not k itself", R"j({"t":"10 min"})j"},
        {minus_c.c_str(), antoine, "the question gives -C = 42.98, not C itself",
         R"j({"A":16.3872,"B":3885.7,"units":"kPa_K","base":"ln","T":"373.15 K"})j"},
        {"Pump head: p1 = 1 bar, p2 = 4 bar*, rho = 1000 kg/m^3. *gauge", pump,
         "the value of p2 is written with a footnote mark '*' after it (4 bar*)",
         R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j"},
        {"Pump head: p1 = 1 bar, p2 = 4 bar ??, rho = 1000 kg/m^3.", pump,
         "the question writes question marks beside the value of p2", R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j"},
        {voidage.c_str(), gas_pfr, "the question says eps = bed voidage, but eps is the volume-change factor",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 s^-1","X":0.8})j"},
        // A comment in pasted code that gives UA again: two values.
        {"m=1000 kg; cp=4180 J/(kg*K); UA=2000 W/K  # UA=1500 after fouling\nT_s=393.15 K; T0=293.15 K; t=3600 s. "
         "Batch heating, temperature at t?",
         heating, "UA is given twice",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"393.15 K","T0":"293.15 K","t":"3600 s"})j"},
        {"m=1000 kg; cp=4180 J/(kg*K); UA=2000 W/K  // UA = 1500 W/K when fouled\nT_s=393.15 K; T0=293.15 K; "
         "t=3600 s. Batch heating, temperature at t?",
         heating, "UA is given twice",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"393.15 K","T0":"293.15 K","t":"3600 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string fraction = fenske("α = 5/2");
    const std::string plain_alpha = fenske("α = 2.5");
    const std::string ends_asking = "What is Nmin for xD = 0.95, xB = 0.05, alpha = 2.5??";
    const std::string named_omega = compressibility("ω = 0.2. Z? (ω = acentric factor)");
    const std::string named_eps = volume(" (ε = volume change factor)");
    const std::string power_of_ten = rate("k = 1.8·10⁻³ s⁻¹");
    const std::string superscript = rate("k = 10⁻³ s⁻¹");
    const std::string exponent = rate("k = 1.2e-3 s^-1");
    const std::string negative_c = vapour("C = −42.98");
    const Answered answered[] = {
        {fraction.c_str(), fenske_cap, "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {plain_alpha.c_str(), fenske_cap, "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {ends_asking.c_str(), fenske_cap, "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {named_omega.c_str(), virial, "Z",
         R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {named_eps.c_str(), gas_pfr, "V",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 s^-1","eps":-0.5,"X":0.8})j"},
        {power_of_ten.c_str(), batch, "X", R"j({"k":"1.8e-3 s^-1","t":"10 min"})j"},
        {superscript.c_str(), batch, "X", R"j({"k":"1e-3 s^-1","t":"10 min"})j"},
        {exponent.c_str(), batch, "X", R"j({"k":"1.2e-3 s^-1","t":"10 min"})j"},
        {negative_c.c_str(), antoine, "Psat",
         R"j({"A":16.3872,"B":3885.7,"C":-42.98,"units":"kPa_K","base":"ln","T":"373.15 K"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 400 K, T0 = -5 degC, t = 1 h. What is "
         "the liquid temperature?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"-5 degC","t":"1 h"})j"},
        // Stars that set a value in bold or italics are no footnote.
        {"First-order batch reactor, **k = 0.5 h^-1**, `t = 2 h`. Conversion?", batch, "X",
         R"j({"k":"0.5 h^-1","t":"2 h"})j"},
        {"Fenske: *α = 2.5*, xD = 0.95, xB = 0.05. Nmin?", fenske_cap, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        // A comment that says what a value is, not another value.
        {"m=1000 kg; cp=4180 J/(kg*K); UA=2000 W/K  # UA of the clean coil\nT_s=393.15 K; T0=293.15 K; t=3600 s. "
         "Batch heating, temperature at t?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"393.15 K","T0":"293.15 K","t":"3600 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A reaction written against a feed of pure A fixes the volume-change
// factor; words between "cooled" and its temperatures that say how the
// temperature changes make it another heat; a unit written after the last
// value that is not that value's own asks for the result in it. Each is a
// doubt where it disagrees, and the plain neighbour is answered.
TEST(SureReading, WrittenProcessAndTrailingUnitAgainstTheValues) {
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_first_order";
    constexpr const char* gas_pfr2 = "chemeng_pfr_gas_volume_second_order";
    constexpr const char* heat = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* heat_data = "Sensible heat with a polynomial heat capacity: n = 10 mol, a = 29, b = 0.002, ";
    constexpr const char* heat_inputs = R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"500 K","T2":"300 K"})j";
    constexpr const char* film = "chemeng_equimolar_counterdiffusion";
    constexpr const char* film_data =
        "whats NA? equimolar D = 2.3e-5 m^2/s P = 101325 Pa T = 298.15 K L = 0.1 m yA1 = 0.2 yA2 = 0.05 in ";
    constexpr const char* film_inputs =
        R"j({"D":"2.3e-5 m^2/s","P":"101325 Pa","T":"298.15 K","L":"0.1 m","yA1":0.2,"yA2":0.05})j";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* cstr_data = "whats V? cstr first order v0 = 0.01 m^3/s k = 0.001 1/s X = 0.9 in ";
    constexpr const char* cstr_inputs = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string constant_volume =
        with(heat_data, "warmed at constant volume from T1 = 300 K to T2 = 500 K. What is Q?");
    const std::string adiabatic = with(heat_data, "cooled adiabatically from T1 = 500 K to T2 = 300 K. What is Q?");
    const std::string round_trip = with(heat_data, "cooled from T1 = 500 K to T2 = 300 K and back again. What is Q?");
    const std::string rigid = with(heat_data, "cooled in a rigid vessel from T1 = 500 K to T2 = 300 K. What is Q?");
    const std::string mass_flux = with(film_data, "kg/(m^2 s)");
    const std::string flow = with(cstr_data, "m^3/s");
    const Refused refused[] = {
        {"Gas-phase PFR, first order, A -> 3B fed as pure A: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.05 1/s, eps = 1, "
         "X = 0.8. What is the reactor volume?",
         gas_pfr, "the reaction 'A -> 3B' on a feed of pure A, for which eps = 2.0, not 1.0",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","X":0.8})j"},
        // A factor the reaction allows with inerts, but not for pure A.
        {"Gas-phase PFR, second order, 2A -> B from pure A: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 m^3/(mol*s), "
         "eps = -0.25, X = 0.8. What is the reactor volume?",
         gas_pfr2, "for which eps = -0.5, not -0.25",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","X":0.8})j"},
        {constant_volume.c_str(), heat, "the question says 'warmed at constant volume'",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {adiabatic.c_str(), heat, "the question says 'cooled adiabatically'", heat_inputs},
        {round_trip.c_str(), heat, "a round trip", heat_inputs},
        {rigid.c_str(), heat, "the question says 'cooled in a rigid vessel'", heat_inputs},
        {mass_flux.c_str(), film, "the question asks for NA in kg/(m^2*s), which is no unit of it", film_inputs},
        {flow.c_str(), cstr, "the question asks for V in m^3/s, which is no unit of it", cstr_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string cooled = with(heat_data, "cooled from T1 = 500 K to T2 = 300 K. What is Q?");
    const std::string isobaric =
        with(heat_data, "cooled at constant pressure from T1 = 500 K to T2 = 300 K. What is Q?");
    const std::string with_water = with(heat_data, "cooled with water from T1 = 500 K to T2 = 300 K. What is Q?");
    const std::string molar_flux = with(film_data, "mol/(m^2 s)");
    const std::string volume = with(cstr_data, "m^3");
    const Answered answered[] = {
        {"Gas-phase PFR, first order, A -> 3B fed as pure A: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.05 1/s, eps = 2, "
         "X = 0.8. What is the reactor volume?",
         gas_pfr, "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":2.0,"X":0.8})j"},
        // Without a pure feed, inerts may make the factor smaller.
        {"Gas-phase PFR, first order, A -> 3B: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.05 1/s, eps = 1, X = 0.8. What "
         "is the reactor volume?",
         gas_pfr, "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
        // A factor written to two figures is the reaction's.
        {"Gas-phase PFR, second order, 3A -> 4B from pure A: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.001 "
         "m^3/(mol*s), eps = 0.33, X = 0.8. What is the reactor volume?",
         gas_pfr2, "V", R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":0.33,"X":0.8})j"},
        {cooled.c_str(), heat, "Q", heat_inputs},
        {isobaric.c_str(), heat, "Q", heat_inputs},
        // What it is cooled with is no way of changing the temperature.
        {with_water.c_str(), heat, "Q", heat_inputs},
        {molar_flux.c_str(), film, "NA", film_inputs},
        {volume.c_str(), cstr, "V", cstr_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

namespace asked_in_words {

constexpr const char* pump_data =
    "Pump total head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m3, Q = 0.01 m3/s, eta = 0.7. ";
constexpr const char* pump_kept = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j";
constexpr const char* series_data = "Series reactions A -> B -> C: k1 = 0.002 1/s, k2 = 0.001 1/s, CA0 = 1000 mol/m3. ";
constexpr const char* series_kept = R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3"})j";
constexpr const char* bed_data =
    "Ergun pressure drop: dp = 3 mm, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 "
    "Pa s, L = 2 m. ";
constexpr const char* bed_kept =
    R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j";
constexpr const char* kesler_data =
    "Lee-Kesler vapour pressure: T = 400 K, Tc = 568.7 K, Pc = 24.9 bar, omega = 0.399. ";
constexpr const char* kesler_kept = R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j";
constexpr const char* split_data = "Binary separator: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. ";
constexpr const char* split_kept = R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j";
constexpr const char* tank_data = "Variable volume tank: V0 = 1 m^3, q_in = 0.002 m^3/s, q_out = 0.001 m^3/s, C_in = "
                                  "1000 mol/m^3, C0 = 0 mol/m^3, t = 1000 s. ";
constexpr const char* tank_kept = R"j({"V0":"1 m^3","q_in":"0.002 m^3/s","q_out":"0.001 m^3/s","C_in":"1000 mol/m^3",)j"
                                  R"j("C0":"0 mol/m^3","t":"1000 s"})j";

std::string with(const char* data, const char* asked) { return std::string(data) + asked; }

// "the shaft power over the hydraulic power", "C over B", "the power over a
// year", "how much liquid has flowed in", "how much light component is in
// the distillate": a ratio, a total over a span of time or an amount of
// material asked in words is not the one result the capability gives, while
// "over" a place or a phase says where the result is, and "how much" of a
// result's own quantity or share asks for it.
TEST(SureReading, ARatioOrAnAmountAskedInWordsIsNotTheResult) {
    const std::string powers = with(pump_data, "What is the shaft power over the hydraulic power?");
    const std::string year = with(pump_data, "What is the shaft power over a year?");
    const std::string species = with(series_data, "What is the concentration of C over B at the maximum?");
    const std::string feed = with(series_data, "What is the maximum concentration of B over CA0?");
    const std::string depth = with(bed_data, "What is the pressure drop over the bed depth?");
    const std::string critical = with(kesler_data, "What is the vapour pressure over the critical pressure?");
    const std::string stream = with(split_data, "What is the distillate flow over the feed?");
    const std::string light = with(split_data, "How much light component is in the distillate?");
    const std::string inflow = with(tank_data, "How much liquid has flowed in?");
    const std::string gathered = with(tank_data, "How much liquid has accumulated?");
    const Refused refused[] = {
        {powers.c_str(), "chemeng_pump_head", "the question asks for 'shaft power over the hydraulic power'",
         pump_kept},
        {year.c_str(), "chemeng_pump_head", "'shaft power over a year', a window its values do not state", pump_kept},
        {species.c_str(), "chemeng_series_reaction_maximum", "the question asks for 'concentration of C over B'",
         series_kept},
        {feed.c_str(), "chemeng_series_reaction_maximum", "'maximum concentration of B over CA0'", series_kept},
        {depth.c_str(), "chemeng_ergun_pressure_drop", "'pressure drop over the bed depth'", bed_kept},
        {critical.c_str(), "chemeng_lee_kesler_vapour_pressure", "'vapour pressure over the critical pressure'",
         kesler_kept},
        {stream.c_str(), "chemeng_binary_separator_balance", "'distillate flow over the feed'", split_kept},
        {light.c_str(), "chemeng_binary_separator_balance",
         "how much light component is in the distillate, an amount, not the result recovery_D", split_kept},
        {inflow.c_str(), "chemeng_variable_volume_tank", "how much liquid has flowed in, not the result V", tank_kept},
        {gathered.c_str(), "chemeng_variable_volume_tank", "how much liquid has accumulated, not the result V",
         tank_kept},
        // A material asked where it is: the gas in the cap, not the cap's
        // size as a ratio of volumes.
        {"Havlena-Odeh gas cap: F = [5000000, 9300000, 14300000, 19500000] bbl, Eo = [0.01, 0.018, 0.027, 0.036], "
         "Eg = [0.025, 0.05, 0.08, 0.11]. Gas in the gas cap?",
         "chemeng_havlena_odeh_gas_cap", "the question asks the Gas in the gas cap, an amount, not the result m"},
        {"Binary separator: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Water in the distillate?",
         "chemeng_binary_separator_balance", "the question"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({"Havlena-Odeh gas cap: F = [5000000, 9300000, 14300000, 19500000] bbl, Eo = [0.01, 0.018, "
                     "0.027, 0.036], Eg = [0.025, 0.05, 0.08, 0.11]. Gas-cap size m?",
                     "chemeng_havlena_odeh_gas_cap", "m",
                     R"j({"F":[5000000,9300000,14300000,19500000],"Eo":[0.01,0.018,0.027,0.036],)j"
                     R"j("Eg":[0.025,0.05,0.08,0.11],"v_unit":"bbl"})j"});
    const std::string impeller = with(pump_data, "What is the total head over the impeller?");
    const std::string bed = with(bed_data, "What is the pressure drop over the bed?");
    const std::string liquid = with(kesler_data, "What is the vapour pressure over the liquid?");
    const std::string own_ratio = "Activity coefficients from the Wilson equation with x = [0.3, 0.7], Lam = [[1, "
                                  "0.5], [1.5, 1]]: what is the excess Gibbs energy over RT?";
    const std::string share = with(split_data, "How much of the light component is recovered in the distillate?");
    const std::string held = with(tank_data, "How much liquid is in the tank?");
    const Answered answered[] = {
        {impeller.c_str(), "chemeng_pump_head", "H", pump_kept},
        {bed.c_str(), "chemeng_ergun_pressure_drop", "dP", bed_kept},
        {liquid.c_str(), "chemeng_lee_kesler_vapour_pressure", "Psat", kesler_kept},
        {own_ratio.c_str(), "chemeng_wilson_activity_coefficients", "GE_RT",
         R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
        {share.c_str(), "chemeng_binary_separator_balance", "recovery_D", split_kept},
        {held.c_str(), "chemeng_variable_volume_tank", "V", tank_kept},
    };
    for (const Answered& q : answered) expect_answered(q);
}

} // namespace asked_in_words

namespace asked_beside {

constexpr const char* batch = "chemeng_batch_conversion_second_order";
// The asked clause, to follow "What is" or an opening of the question.
constexpr const char* batch_ask =
    "the conversion in a second-order batch reactor after t = 60 s with k = 1e-4 m^3/(mol*s) and CA0 = 1000 mol/m^3";
constexpr const char* batch_inputs = R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3","t":"60 s"})j";
constexpr const char* fenske = "chemeng_fenske_minimum_stages";
constexpr const char* fenske_inputs = R"j({"alpha":3.0,"xD":0.95,"xB":0.05})j";
constexpr const char* loop = "chemeng_closed_loop_stability";
constexpr const char* loop_data = "Closed loop with num = [2], den = [1, 6, 11, 6] and a P controller Kc = 5: ";
constexpr const char* loop_inputs = R"j({"num":[2],"den":[1,6,11,6],"Kc":5.0})j";
constexpr const char* offset = "chemeng_p_control_offset";
constexpr const char* offset_inputs = R"j({"Kc":3.0,"K":0.8,"taus":[10,4],"t_unit":"s"})j";

} // namespace asked_beside

// "... and CA0 = 1000 mol/m^3 and its uncertainty?", "... Is that
// acceptable?", "... for each of the two units?", "Initially, what is ...
// after t = 60 s?": a thing asked beside the result that no result gives, a
// judgement of the result, a share of no stated whole or the moment at time
// zero. The answer would leave it out without a word, or give the result at
// the stated time for another moment.
TEST(SureReading, WhatNoResultGivesAskedBesideItIsADoubt) {
    using namespace asked_beside;
    const std::string uncertainty = std::string("What is ") + batch_ask + " and its uncertainty?";
    const std::string their = std::string("What is ") + batch_ask + " and their accuracy?";
    const std::string the = std::string("What is ") + batch_ask + " and the uncertainty?";
    const std::string how = std::string("What is ") + batch_ask + " and how accurate is it?";
    const std::string comma = std::string("What is ") + batch_ask + ", is that acceptable?";
    const std::string initially = std::string("Initially, what is ") + batch_ask + "?";
    const std::string at_start = std::string("At the start, what is ") + batch_ask + "?";
    const std::string judged = std::string(loop_data) + "is it stable? Is that acceptable?";
    const Refused refused[] = {
        {uncertainty.c_str(), batch, "the question also asks for 'uncertainty', which this capability does not give",
         batch_inputs},
        {their.c_str(), batch, "the question also asks for 'accuracy'", batch_inputs},
        {the.c_str(), batch, "the question also asks for 'uncertainty'", batch_inputs},
        {how.c_str(), batch, "the question also asks for 'accurate'", batch_inputs},
        {comma.c_str(), batch, "the question also asks 'is that acceptable?'", batch_inputs},
        // A result asked after the data, then a thing of it that none gives.
        {"Countercurrent cascade with F = 100 kg/s carrier, S = 80 kg/s solvent, K = 1.5, 4 ideal stages, XF = 0.1, "
         "solute-free solvent (YS = 0). What fraction of the solute is extracted, and what is XN and its "
         "uncertainty?",
         "chemeng_countercurrent_extraction", "the question also asks for 'uncertainty'",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4,"XF":0.1,"YS":0.0})j"},
        {"What packed height does an absorber need for y1 = 0.03, y2 = 0.002, x2 = 0, m = 1.1, A = 1.4 and a height "
         "of a transfer unit HOG = 50 cm and its uncertainty?",
         "chemeng_absorber_transfer_units", "the question also asks for 'uncertainty'",
         R"j({"y1":0.03,"y2":0.002,"x2":0.0,"m":1.1,"A":1.4,"HOG":"50 cm"})j"},
        {"Minimum number of stages by Fenske for alpha = 3, xD = 0.95 and xB = 0.05 Is that acceptable?", fenske,
         "the question also asks 'Is that acceptable?', which no result of this capability answers", fenske_inputs},
        {"Fenske: alpha = 3, xD = 0.95, xB = 0.05. What is the minimum number of stages? Is that good?", fenske,
         "the question also asks 'Is that good?'", fenske_inputs},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the shaft power? Does "
         "it meet the requirement?",
         "chemeng_pump_head", "the question also asks 'Does it meet the requirement?'",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {judged.c_str(), loop, "the question also asks 'Is that acceptable?'", loop_inputs},
        {"Column balance: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. What are the distillate and bottoms flows "
         "for each of the two units?",
         "chemeng_binary_separator_balance", "for each of several units, which the stated values do not split",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"What is the minimum number of stages at total reflux for alpha = 3, xD = 0.95 and xB = 0.05 (Fenske) per "
         "unit?",
         fenske, "the question asks for the result per unit, which does not say of what", fenske_inputs},
        {initially.c_str(), batch, "the question asks for the result 'Initially', at time zero", batch_inputs},
        {at_start.c_str(), batch, "the question asks for the result 'At the start', at time zero", batch_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string plain = std::string("What is ") + batch_ask + "?";
    const std::string unit = std::string("What is ") + batch_ask + " and its unit?";
    const std::string residual = std::string("What is ") + batch_ask + " and the concentration CA?";
    const std::string what_unit = std::string("What is ") + batch_ask + " and what is its unit?";
    const std::string stable = std::string(loop_data) + "Is it stable?";
    const Answered answered[] = {
        {plain.c_str(), batch, "X", batch_inputs},
        {unit.c_str(), batch, "X", batch_inputs},
        {residual.c_str(), batch, "X", batch_inputs},
        {what_unit.c_str(), batch, "X", batch_inputs},
        {"Binary separator, F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05: what is the distillate flow D and its "
         "light-component recovery?",
         "chemeng_binary_separator_balance", "D", R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Minimum number of stages by Fenske for alpha = 3, xD = 0.95 and xB = 0.05?", fenske, "Nmin", fenske_inputs},
        // A yes-or-no question that a result answers.
        {stable.c_str(), loop, "stable", loop_inputs},
        // "per unit" of what the result is given per.
        {"P-only control: Kc = 3, process gain K = 0.8, lags taus = [10, 4] s. What is the steady-state offset per "
         "unit set-point change?",
         offset, "offset", offset_inputs},
        // A story that opens at the start heads the data, not the question.
        {"Initially, a batch of M = 5000 kg (cp = 2.5 kJ/(kg*K)) at T0 = 120 degC is cooled by water W = 2 kg/s, cp_c "
         "= 4.18 kJ/(kg*K), entering the coil at t_in = 15 degC, with UA = 3 kW/K. What is the batch temperature "
         "after t = 2 h?",
         "chemeng_batch_coil_cooling", "T",
         R"j({"M":"5000 kg","cp":"2.5 kJ/(kg*K)","W":"2 kg/s","cp_c":"4.18 kJ/(kg*K)","t_in":"15 degC","UA":"3 kW/K","T0":"120 degC","t":"2 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "the absorption factor (S = 1.5)": a bracket that holds only an assignment
// sets the value beside the words before it. Words that name another
// quantity, phase, basis, stream or species there are a doubt on that value
// (left out of the form); words of the input's own meaning, or words that tell
// the case giving the value ("solute-free solvent (x_in = 0)"), are not.
TEST(SureReading, WordsBeforeABracketedValueDescribeIt) {
    constexpr const char* radial = "chemeng_radial_darcy_flow";
    constexpr const char* radial_data =
        "Radial flow: k = 1e-13 m2, h = 30 m, mu = 1.5 mPa s, pe = 200 bar, pw = 170 bar, ";
    constexpr const char* radial_kept =
        R"j({"k":"1e-13 m^2","h":"30 m","mu":"1.5 mPa*s","pe":"200 bar","pw":"170 bar","rw":"0.1 m"})j";
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_second_order";
    constexpr const char* gas_pfr_data =
        "Gas PFR second order: FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.001 m3/(mol s), ";
    constexpr const char* combustion = "chemeng_combustion_flue_gas";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* pz = "chemeng_gas_pz_material_balance";
    constexpr const char* pz_data =
        " (p = [3200, 2925, 2525, 2125] psi), z = [0.85, 0.84, 0.83, 0.82], Gp = [0, 15, 35, 55] Bscf. Find G.";
    constexpr const char* adiabatic = "chemeng_adiabatic_reactor_temperature";
    constexpr const char* adiabatic_data =
        "Adiabatic reactor: n0 = [1, 2, 0] mol/s, nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], [45, 0.02]], dH = "
        "-60 kJ/mol, T_ref = 298.15 K, T_in = 400 K, ";
    constexpr const char* adiabatic_kept =
        R"j("n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60 kJ/mol","T_ref":"298.15 K","T_in":"400 K")j";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    constexpr const char* uniquac_data = " (x = [0.3, 0.7]), r = [2.1055, 3.1878], q = [1.972, 2.4], tau = [[1, 0.9], "
                                         "[1.1, 1]]. Find gamma1.";
    constexpr const char* uniquac_kept = R"j("r":[2.1055,3.1878],"q":[1.972,2.4],"tau":[[1,0.9],[1.1,1]])j";
    constexpr const char* batch = "chemeng_batch_time_second_order";
    const auto text = [](std::initializer_list<std::string_view> parts) {
        std::string out;
        for (std::string_view part : parts) out += part;
        return out;
    };
    const std::string diameter = text({radial_data, "the drainage diameter (re = 600 m), rw = 0.1 m. Find q."});
    const std::string radius = text({radial_data, "the drainage radius (re = 600 m), rw = 0.1 m. Find q."});
    const std::string feed_fraction =
        text({gas_pfr_data, "the mole fraction of A in the feed (eps = 0.5), X = 0.8. Find V."});
    const std::string change_factor = text({gas_pfr_data, "the volume-change factor (eps = 0.5), X = 0.8. Find V."});
    const std::string gauge = text({"p/z: the gauge pressures", pz_data});
    const std::string reservoir = text({"p/z: the average reservoir pressures", pz_data});
    const std::string excess =
        text({adiabatic_data, "key = 1, the conversion of the excess reactant (X = 0.8). Find T_out."});
    const std::string limiting =
        text({adiabatic_data, "key = 1, the conversion of the limiting reactant (X = 0.8). Find T_out."});
    const std::string letter = text({adiabatic_data, "limiting reactant B (key = 1), X = 0.8. Calculate T_out."});
    const std::string second =
        text({adiabatic_data, "the limiting reactant is the second species (key = 1), X = 0.8. Find T_out."});
    const std::string first =
        text({adiabatic_data, "the limiting reactant is the first species (key = 1), X = 0.8. Find T_out."});
    const std::string vapour = text({"UNIQUAC: the vapour mole fractions", uniquac_data});
    const std::string liquid = text({"UNIQUAC: the liquid mole fractions", uniquac_data});
    const std::string with_key = text({"{", adiabatic_kept, R"j(,"key":1.0})j"});
    const std::string with_x = text({"{", adiabatic_kept, R"j(,"X":0.8})j"});
    const std::string with_both = text({"{", adiabatic_kept, R"j(,"key":1.0,"X":0.8})j"});
    const std::string uniquac_without_x = text({"{", uniquac_kept, "}"});
    const std::string uniquac_with_x = text({R"j({"x":[0.3,0.7],)j", uniquac_kept, "}"});
    const Refused refused[] = {
        // The words name a quantity that is not the input's.
        {diameter.c_str(), radial, "the words before re name a diameter", radial_kept},
        {feed_fraction.c_str(), gas_pfr, "the words before eps name a fraction",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","X":0.8})j"},
        {"Combustion: fuel = CH4, the theoretical air fraction (excess_air = 1.2). Find y_CO2_dry.", combustion,
         "the words before excess_air name a fraction", R"j({"fuel":"CH4"})j"},
        // The input's own quantity, of another kind, phase, sign or stream.
        {"Kremser stripper: N = 6, the absorption factor (S = 1.5), m = 3, x_in = 0.01, y_in = 0. Find x_out.",
         stripper, "the question says 'absorption' before S", R"j({"N":6.0,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {gauge.c_str(), pz, "the question says 'gauge' before p",
         R"j({"z":[0.85,0.84,0.83,0.82],"Gp":[0,15,35,55],"p_unit":"psi","gp_unit":"Bscf"})j"},
        {excess.c_str(), adiabatic, "the question says 'excess' before X", with_key.c_str()},
        {vapour.c_str(), uniquac, "the question says 'vapour' of x", uniquac_without_x.c_str()},
        {"Batch time second order: k = 1e-4 m3/(mol s), the final concentration (CA0 = 200 mol/m3), X = 0.8. Find t.",
         batch, "the question says 'final' of CA0", R"j({"k":"1e-4 m^3/(mol*s)","X":0.8})j"},
        // A species letter says which species, not its place in the list;
        // an ordinal must be the place given.
        {letter.c_str(), adiabatic, "the question says 'B' of key", with_x.c_str()},
        {second.c_str(), adiabatic, "the question says 'second' of key", with_x.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {radius.c_str(), radial, "q",
         R"j({"k":"1e-13 m^2","h":"30 m","mu":"1.5 mPa*s","pe":"200 bar","pw":"170 bar","re":"600 m","rw":"0.1 m"})j"},
        {change_factor.c_str(), gas_pfr, "V",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.001 m^3/(mol*s)","eps":0.5,"X":0.8})j"},
        {"Combustion: fuel = CH4, the excess air fraction (excess_air = 0.2). Find y_CO2_dry.", combustion, "y_CO2_dry",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Kremser stripper: N = 6, the stripping factor (S = 1.5), m = 3, x_in = 0.01, y_in = 0. Find x_out.", stripper,
         "x_out", R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {reservoir.c_str(), pz, "G",
         R"j({"p":[3200,2925,2525,2125],"z":[0.85,0.84,0.83,0.82],"Gp":[0,15,35,55],"p_unit":"psi","gp_unit":"Bscf"})j"},
        {limiting.c_str(), adiabatic, "T_out", with_both.c_str()},
        {first.c_str(), adiabatic, "T_out", with_both.c_str()},
        {liquid.c_str(), uniquac, "gamma1", uniquac_with_x.c_str()},
        {"Batch time second order: k = 1e-4 m3/(mol s), the initial concentration (CA0 = 200 mol/m3), X = 0.8. "
         "Find t.",
         batch, "t", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"200 mol/m^3","X":0.8})j"},
        // Words that tell the case which gives the value.
        {"Kremser absorber with N = 5 ideal stages, A = 1.4, m = 2, y_in = 0.05 and solute-free solvent (x_in = 0). "
         "What is y_out?",
         "chemeng_kremser_absorber", "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"PI controller (tauD = 0 s): Kc = 0.8, tauI = 1 min, dt = 5 s, e = [2, 1.5, 1, 0.5], bias = 50. Controller "
         "output at every sample?",
         "chemeng_pid_controller_output", "u",
         R"j({"Kc":0.8,"tauI":"1 min","tauD":"0 s","dt":"5 s","e":[2,1.5,1,0.5],"bias":50.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A data sheet asks with "Find:", "Determine:" or "Calculate:" and the
// quantity after the colon: read as "Find the ...", and still refused where
// nothing, or an input, stands after the colon.
TEST(SureReading, AQuestionWordWithAColonAsksForTheQuantityAfterIt) {
    constexpr const char* sheet = "Given: m = 1000 kg; cp = 4.18 kJ/(kg K); UA = 2 kW/K; T_s = 400 K; T0 = 300 K; "
                                  "t = 1 h. ";
    constexpr const char* pump_sheet = "Pump: p1 = 1 bar; p2 = 5 bar; rho = 1000 kg/m^3; Q = 0.01 m^3/s; eta = 0.7. ";
    const std::string nothing = std::string(sheet) + "Find:";
    const std::string input = std::string(sheet) + "Find: UA";
    const std::string velocity = std::string(pump_sheet) + "Find: the velocity";
    const std::string of_a = "Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. Find: the flow of A in "
                             "the purge.";
    const Refused refused[] = {
        {nothing.c_str(), heating, "the question does not say which quantity it asks for", heating_inputs},
        {input.c_str(), heating, "the asked quantity is the input UA", heating_inputs},
        {velocity.c_str(), pump, "the question does not name a result this capability gives", pump_inputs},
        {of_a.c_str(), purge, "the question names the results R, P, reactor_feed alike", purge_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string symbol = std::string(sheet) + "Find: T";
    const std::string words = std::string(sheet) + "Find: the liquid temperature.";
    const std::string head = std::string(pump_sheet) + "Determine: the total head.";
    const std::string power = std::string(pump_sheet) + "Calculate: the shaft power.";
    const std::string recycle = "Recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. Find: the recycle "
                                "flow R.";
    const Answered answered[] = {
        {symbol.c_str(), heating, "T", heating_inputs}, {words.c_str(), heating, "T", heating_inputs},
        {head.c_str(), pump, "H", pump_inputs},         {power.c_str(), pump, "P_shaft", pump_inputs},
        {recycle.c_str(), purge, "R", purge_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Units spelt out in words ("degrees Celsius", "kilograms per cubic metre",
// "litres per minute", "70 per cent") are read as the units they name, after
// a value and in the asked unit; a spelt unit the engine has no unit for, or
// one of another kind, stays a doubt.
TEST(SureReading, UnitsWrittenInWordsAreReadAsTheUnitsTheyName) {
    constexpr const char* heating_data = "Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 "
                                         "kW/K, T_s = 400 K, T0 = 300 K, t = 1 h. What is the liquid temperature";
    const std::string reaumur = std::string(heating_data) + " in degrees Reaumur?";
    const std::string fahrenheit = std::string(heating_data) + " in degrees Fahrenheit?";
    constexpr const char* pump_kept = R"j({"p1":"1 bar","p2":"5 bar","Q":"0.01 m^3/s","eta":0.7})j";
    const Refused refused[] = {
        {reaumur.c_str(), heating, "the question asks about 'degree'", heating_inputs},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 pounds per cubic foot, Q = 0.01 m^3/s, eta = 0.7. What is the "
         "total head?",
         pump, "rho needs a unit of its kind", pump_kept},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 36 cubic hours per metre, eta = 0.7. What is the total "
         "head?",
         pump, "Q needs a unit of its kind", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 70 percent. What is the total head "
         "in kilopascals?",
         pump, "the question asks for H in kPa, which is no unit of it", pump_inputs},
        // "mol%" after a list: the words of an input's meaning ("mole
        // fractions") name no unit the list may stand in; only percents that
        // make the whole mixture are read as fractions.
        {"Wilson activity coefficients: x = [0.3, 0.7] mol%, Lambda = [[1, 0.5], [1.5, 1]]. What is gamma1?",
         "chemeng_wilson_activity_coefficients", "the unit written after the list of x is not the one it is read in",
         R"j({"Lam":[[1,0.5],[1.5,1]]})j"},
        {"Kremser absorber: N = 5 mole percent, A = 1.4, m = 2, y_in = 0.05, x_in = 0. What is y_out?",
         "chemeng_kremser_absorber", "N is no fraction, but a percent is written after it",
         R"j({"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 5 mole percent, x_in = 0. What is y_out?",
         "chemeng_kremser_absorber", "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Batch heating of a stirred tank: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = 127 degrees Celsius, "
         "T0 = 300 K, t = 1 h. What is the liquid temperature?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"127 degC","T0":"300 K","t":"1 h"})j"},
        {fahrenheit.c_str(), heating, "T", heating_inputs},
        {"Pump: p1 = 100 kilopascals, p2 = 500 kilopascals, rho = 1000 kilograms per cubic metre, Q = 0.01 m^3/s, eta "
         "= 0.7. What is the total head?",
         pump, "H", R"j({"p1":"100 kPa","p2":"500 kPa","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 600 litres per minute, eta = 70 percent. What is the "
         "total head?",
         pump, "H", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"600 L/min","eta":0.7})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 36 cubic metres per hour, eta = 70 per cent. What is "
         "the total head?",
         pump, "H", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"36 m^3/h","eta":0.7})j"},
        {"Ergun pressure drop: dp = 5 mm, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m^3, mu = 0.018 centipoise, L = 2 m. "
         "What is the pressure drop in kilopascals?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"0.018 cP","L":"2 m"})j"},
        {"Mass fractions w = [0.5, 0.5] and MW = [16, 44] grams per mole: what is the mean molar mass?",
         "chemeng_mass_to_mole_fractions", "MW_mean", R"j({"w":[0.5,0.5],"MW":[16,44]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Energies and amounts spelt out ("megajoules per kilomole", "kilocalories
// per mole", "BTU per pound mole", "pound-moles per hour") are the molar
// units they name. A pound alone is a mass (or a force), never a
// pound-mole, and an energy per mass is no heat per mole: those stay unread.
TEST(SureReading, MolarEnergiesAndPoundMolesWrittenInWords) {
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    const auto watson_with = [](const char* known) {
        return std::string("Watson correlation: Hvap = ") + known +
            " at 80.1 degrees Celsius, Tc = 562.2 kelvins. Hvap at 212 degrees Fahrenheit?";
    };
    const auto watson_inputs = [](const char* known) {
        return std::string(R"j({"T":"212 degF","T_ref":"80.1 degC","Hvap_ref":")j") + known +
            R"j(","Tc":"562.2 K"})j";
    };
    const std::string mega = watson_with("30.72 megajoules per kilomole");
    const std::string kilocalories = watson_with("7.34 kilocalories per mole");
    const std::string pound_mole = watson_with("13207 BTU per pound mole");
    const std::string hyphened = watson_with("13207 BTU per pound-mole");
    const std::string mega_inputs = watson_inputs("30.72 MJ/kmol");
    const std::string kcal_inputs = watson_inputs("7.34 kcal/mol");
    const std::string btu_inputs = watson_inputs("13207 BTU/lbmol");
    const Answered answered[] = {
        {mega.c_str(), watson, "Hvap", mega_inputs.c_str()},
        {kilocalories.c_str(), watson, "Hvap", kcal_inputs.c_str()},
        {pound_mole.c_str(), watson, "Hvap", btu_inputs.c_str()},
        {hyphened.c_str(), watson, "Hvap", btu_inputs.c_str()},
        {"Column feed 400 pound-moles per hour, 35 mole percent benzene; distillate 97 mole percent, bottoms 2 mole "
         "percent. Bottoms flow?",
         separator, "B", R"j({"F":"400 lbmol/h","zF":0.35,"xD":0.97,"xB":0.02})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string per_pound = watson_with("13207 BTU per pound");
    const std::string per_kilogram = watson_with("7.34 kilocalories per kilogram");
    const Refused refused[] = {
        {per_pound.c_str(), watson, "Hvap_ref", R"j({"Tc":"562.2 K"})j"},
        {per_kilogram.c_str(), watson, "Hvap_ref", R"j({"Tc":"562.2 K"})j"},
        {"Column feed 400 pounds per hour, 35 mole percent benzene; distillate 97 mole percent, bottoms 2 mole "
         "percent. Bottoms flow?",
         separator, "F", "{}"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A temperature written on a scale named in words: "80 Celsius", "80
// centigrade", "50 degrees centigrade", "350 degrees Kelvin", "640 deg R".
// A scale the engine has no unit for stays unread.
TEST(SureReading, TemperaturesOnScalesNamedInWords) {
    constexpr const char* psat = "chemeng_antoine_vapour_pressure";
    const auto antoine_at = [](const char* temperature) {
        return std::string("Water, Antoine A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, degC). Vapour "
                           "pressure at ") +
            temperature + "?";
    };
    const auto read_at = [](const char* temperature) {
        return std::string(R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":")j") +
            temperature + R"j("})j";
    };
    const std::pair<const char*, const char*> scales[] = {
        {"80 Celsius", "80 degC"},           {"80 centigrade", "80 degC"},       {"50 degrees centigrade", "50 degC"},
        {"350 degrees Kelvin", "350 K"},     {"640 deg R", "640 degR"},          {"176 Fahrenheit", "176 degF"},
    };
    for (const auto& [written, read] : scales) {
        const std::string question = antoine_at(written);
        const std::string inputs = read_at(read);
        expect_answered({question.c_str(), psat, "Psat", inputs.c_str()});
    }
    const std::string reaumur = antoine_at("80 Reaumur");
    expect_refused({reaumur.c_str(), psat, "it needs: T",
                    R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"});
}

// A list, a value or the asked result whose name or qualifier says it is
// something else than the input or result it would stand for: a list named
// as another quantity, a value said of one species, another stream or a
// solid, a result asked on another basis or rounded, a reaction written the
// other way round, a state the model cannot be in. Each is refused, and the
// form keeps only the values read surely; the plain neighbour is answered.
TEST(SureReading, NamesAndQualifiersThatMakeAnotherQuantity) {
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    constexpr const char* reversible_data =
        " in a batch reactor: k1 = 0.002 1/s, k2 = 0.001 1/s, CA0 = 1000 mol/m3, CB0 = 0, t = 300 s. What is the "
        "conversion of A?";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* fenske_inputs = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* pid_kept = R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","bias":50.0})j";
    constexpr const char* combustion = "chemeng_combustion_flue_gas";
    constexpr const char* combustion_inputs = R"j({"fuel":"CH4","excess_air":0.2})j";
    constexpr const char* rtd = "chemeng_rtd_moments";
    constexpr const char* rtd_times = "Residence-time distribution from a pulse: t = [0, 1, 2, 4, 6, 8] min, ";
    constexpr const char* havlena = "chemeng_havlena_odeh_oil_in_place";
    constexpr const char* cstr = "chemeng_cstr_conversion_second_order";
    constexpr const char* recycle = "chemeng_recycle_purge";
    const std::string reversed = std::string("Reversible first-order B <-> A") + reversible_data;
    const std::string forward = std::string("Reversible first-order A <-> B") + reversible_data;
    const std::string f_curve = std::string(rtd_times) + "F(t) [0, 1, 5, 8, 4, 0]. Mean residence time?";
    const std::string w_curve = std::string(rtd_times) + "W(t) [0, 1, 5, 8, 4, 0]. Variance of the RTD?";
    const std::string c_curve = std::string(rtd_times) + "C(t) [0, 1, 5, 8, 4, 0]. Mean residence time?";
    const Refused refused[] = {
        {reversed.c_str(), reversible, "the question writes the reaction 'B <-> A', whose forward step is the reverse",
         R"j({"CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j"},
        {"First-order batch reactor at steady state: k = 0.05 1/min, t = 30 min. What is the conversion?",
         "chemeng_batch_conversion_first_order", "'steady state' of a batch", R"j({"k":"0.05 1/min","t":"30 min"})j"},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages, rounded up?", fenske,
         "the result Nmin is not rounded, and the question asks it 'rounded up'", fenske_inputs},
        {"Discrete PID: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, set points [1.0, 0.8, 0.5, 0.3], bias = 50. What "
         "is the controller output at the last sample?",
         pid, "the list named 'set points' is another quantity than e", pid_kept},
        {"Discrete PID: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, measurements [1.0, 0.8, 0.5, 0.3], bias = 50. "
         "What is the controller output at the last sample?",
         pid, "the list named 'measurements' is another quantity than e", pid_kept},
        // The air-fuel ratio itself on a mole basis is the air per mol of
        // fuel (see NamedResult); turned round, it is neither result.
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. What is the fuel-air ratio on a mole basis?", combustion,
         "the result AFR_mass is kg air per kg fuel, not on the asked 'mole basis'", combustion_inputs},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. What is the air per kg of fuel?", combustion,
         "not the asked 'per kg of fuel'", combustion_inputs},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. What is the CO2 per mol of flue gas?", combustion,
         "not the asked 'per mol of flue gas'", combustion_inputs},
        {f_curve.c_str(), rtd, "the list named 'F(t)' is another quantity than C",
         R"j({"t":[0,1,2,4,6,8],"t_unit":"min"})j"},
        {w_curve.c_str(), rtd, "the list named 'W(t)' is another quantity than C",
         R"j({"t":[0,1,2,4,6,8],"t_unit":"min"})j"},
        {"Havlena-Odeh straight line: F = [580700, 1600000, 2800000, 4100000] bbl, expansions of oil only [0.0101, "
         "0.0278, 0.0485, 0.0712]. What is the oil initially in place N?",
         havlena, "the list named 'expansions of oil only' is another quantity than Et",
         R"j({"F":[580700,1600000,2800000,4100000],"v_unit":"bbl"})j"},
        {"Second-order CSTR: v0 = 10 L/s, V = 2 m3 of catalyst, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3. What is the "
         "conversion?",
         cstr, "the question says 'of catalyst' of V",
         R"j({"v0":"10 L/s","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Recycle and purge: F0 = 100 mol/s of A, zA = 0.98, single-pass X = 0.25, purge fraction f = 0.1. What is "
         "the recycle flow?",
         recycle, "the question says 'of A' of F0", R"j({"zA":0.98,"X":0.25,"f":0.1})j"},
        {"Recycle and purge: F0 = 100 mol/s of B, zA = 0.98, single-pass X = 0.25, purge fraction f = 0.1. What is "
         "the recycle flow?",
         recycle, "the question says 'of B' of F0", R"j({"zA":0.98,"X":0.25,"f":0.1})j"},
        {"Recycle and purge: F0 = 100 mol/s, zA = 0.98 in the reactor feed, single-pass X = 0.25, purge fraction f = "
         "0.1. What is the recycle flow?",
         recycle, "the question says 'in the reactor feed' of zA", R"j({"F0":"100 mol/s","X":0.25,"f":0.1})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* recycle_inputs = R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j";
    const Answered answered[] = {
        {forward.c_str(), reversible, "X",
         R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j"},
        // A one-way arrow with each constant names its direction.
        {"Reversible first-order B <-> A in a batch reactor: k1 = 0.002 1/s for A -> B, k2 = 0.001 1/s for B -> A, "
         "CA0 = 1000 mol/m3, CB0 = 0, t = 300 s. What is the conversion of A?",
         reversible, "X",
         R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j"},
        {"First-order batch reactor: k = 0.05 1/min, t = 30 min. What is the conversion?",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"0.05 1/min","t":"30 min"})j"},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of stages?", fenske, "Nmin", fenske_inputs},
        {"Discrete PID: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, errors [1.0, 0.8, 0.5, 0.3], bias = 50. What is "
         "the controller output at the last sample?",
         pid, "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. What is the air per mol of fuel?", combustion, "air",
         combustion_inputs},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. What is the CO2 per mol fuel?", combustion, "n_CO2",
         combustion_inputs},
        {c_curve.c_str(), rtd, "t_mean", R"j({"t":[0,1,2,4,6,8],"C":[0,1,5,8,4,0],"t_unit":"min"})j"},
        {"Havlena-Odeh straight line: F = [580700, 1600000, 2800000, 4100000] bbl, total expansions [0.0101, 0.0278, "
         "0.0485, 0.0712]. What is the oil initially in place N?",
         havlena, "N", R"j({"F":[580700,1600000,2800000,4100000],"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j"},
        {"Second-order CSTR: v0 = 10 L/s, V = 2 m3, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3. What is the conversion?",
         cstr, "X", R"j({"v0":"10 L/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Recycle and purge: F0 = 100 mol/s of feed, zA = 0.98, single-pass X = 0.25, purge fraction f = 0.1. What is "
         "the recycle flow?",
         recycle, "R", recycle_inputs},
        {"Recycle and purge: F0 = 100 mol/s, zA = 0.98 in the fresh feed, single-pass X = 0.25, purge fraction f = "
         "0.1. What is the recycle flow?",
         recycle, "R", recycle_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// One word or a unit after a value that says it is not the input's value:
// a moment other than the input's own ("T = 300 K initially" for a steady
// film, "L = 5 mm after."), a bound ("alpha = 2.4 minimum", "2.4+") or a unit that a pure
// number is per ("A = 1.5 per m"). Inputs that are initial values, sums and
// the basis an input's own meaning names stay read.
TEST(SureReading, AWordOrAUnitAfterAValueThatItIsNot) {
    constexpr const char* decline = "chemeng_exponential_decline";
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    const auto film_with = [](const char* after_t, const char* after_l) {
        return std::string("Stagnant film: D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K") + after_t + ", L = 5 mm" +
            after_l + ", yA1 = 0.3 and yA2 = 0.05. What is NA?";
    };
    const std::string film_t = film_with(" initially", "");
    const std::string film_l = film_with("", " at the start");
    const std::string film_after = film_with("", " after");
    const std::string film_plain = film_with("", "");
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* colburn = "chemeng_absorber_transfer_units";
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Refused refused[] = {
        {"Exponential decline: qi = 1000 bbl/day, Di = 0.25 1/yr, t = 3 yr initially. What is q?", decline,
         "the question says 'initially' of t, which is the time since the start of the decline",
         R"j({"qi":"1000 bbl/day","Di":"0.25 1/yr"})j"},
        {film_t.c_str(), stefan, "the question says 'initially' of T",
         R"j({"D":"2e-5 m^2/s","P":"101.3 kPa","L":"5 mm","yA1":0.3,"yA2":0.05})j"},
        {film_l.c_str(), stefan, "the question says 'at the start' of L",
         R"j({"D":"2e-5 m^2/s","P":"101.3 kPa","T":"300 K","yA1":0.3,"yA2":0.05})j"},
        {film_after.c_str(), stefan, "the question says 'after' of L",
         R"j({"D":"2e-5 m^2/s","P":"101.3 kPa","T":"300 K","yA1":0.3,"yA2":0.05})j"},
        {"Sensible heat: n = 2 kmol, a = 29, b = 0.002, c = 1e-6, d = 0, T1 = 25 degC after, T2 = 400 degC. What is "
         "Q?",
         sensible, "the question says 'after' of T1, which is the initial temperature",
         R"j({"n":"2 kmol","a":29.0,"b":0.002,"c":1e-6,"d":0.0,"T2":"400 degC"})j"},
        // The input's own noun may stand between ("3 stages initially").
        {"Crosscurrent extraction, N = 3 stages initially with fresh solvent S = 20 kg/s to each stage, F = 100 kg/s, "
         "K = 1.5, XF = 0.1. What fraction of the solute is extracted?",
         "chemeng_crosscurrent_extraction", "the question says 'initially' of N", nullptr},
        // An integral time is no span from the start.
        {"PID: Kc = 2, tauI = 10 s after, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. u_last?",
         "chemeng_pid_controller_output", "the question says 'after' of tauI", nullptr},
        {"Mixing tank: V = 10 m^3 initially, q = 0.1 m^3/s, C_in = 500 mol/m^3, C0 = 0 mol/m^3, t = 60 s. What is C?",
         tank, "the question says 'initially' of V",
         R"j({"q":"0.1 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"60 s"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg*K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h at the "
         "start. What is T?",
         heating, "the question says 'at the start' of t",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"400 K","T0":"300 K"})j"},
        {"Fenske: alpha = 2.4 minimum, xD = 0.95, xB = 0.05. Nmin?", fenske,
         "the question says 'minimum' of alpha, which is not a value of it", R"j({"xD":0.95,"xB":0.05})j"},
        {"Fenske: alpha = 2.4+, xD = 0.95, xB = 0.05. Nmin?", fenske,
         "the question says '+' of alpha, which is not a value of it", R"j({"xD":0.95,"xB":0.05})j"},
        {"Series reactions A -> B -> C: k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L maximum. Maximum "
         "concentration of B?",
         series, "the question says 'maximum' of CA0", R"j({"k1":"0.5 1/min","k2":"0.2 1/min"})j"},
        {"Colburn: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5 per m, HOG = 0.6 m. Packed height?", colburn,
         "A is a pure number, but a unit is written after it",
         R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"HOG":"0.6 m"})j"},
        {"Colburn: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5 /m, HOG = 0.6 m. Packed height?", colburn,
         "A is a pure number, but a unit is written after it",
         R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"HOG":"0.6 m"})j"},
        // The coefficient is in J/(mol K^2): "per mol" names only a part of it.
        {"Sensible heat: n = 2 kmol, a = 29, b = 0.002 per mol, c = 1e-6, d = 0, T1 = 25 degC, T2 = 400 degC. What "
         "is Q?",
         sensible, "b is a pure number, but a unit is written after it",
         R"j({"n":"2 kmol","a":29.0,"c":1e-6,"d":0.0,"T1":"25 degC","T2":"400 degC"})j"},
        {"Hyperbolic decline: qi = 1000 bbl/day per day, Di = 0.5 1/yr, b = 0.5, t = 3 yr. Np?",
         "chemeng_hyperbolic_decline", "the words after qi are not read", R"j({"Di":"0.5 1/yr","b":0.5,"t":"3 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Exponential decline: qi = 1000 bbl/day initially, Di = 0.25 1/yr initially, t = 3 yr. What is q?", decline,
         "q", R"j({"qi":"1000 bbl/day","Di":"0.25 1/yr","t":"3 yr"})j"},
        {film_plain.c_str(), stefan, "NA", film_inputs},
        {"Mixing tank: V = 10 m^3, q = 0.1 m^3/s, C_in = 500 mol/m^3, C0 = 0 mol/m^3 initially, t = 60 s. What is C?",
         tank, "C", R"j({"V":"10 m^3","q":"0.1 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"60 s"})j"},
        // "initially at C0 = 0" says when the next value holds.
        {"A well-mixed tank V = 10 m^3 initially at C0 = 0 mol/m^3 receives q = 0.1 m^3/s of brine at C_in = 500 "
         "mol/m^3. What is C after t = 60 s?",
         tank, "C", R"j({"V":"10 m^3","q":"0.1 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"60 s"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg*K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K at the start, t = 1 "
         "h. What is T?",
         heating, "T", heating_inputs},
        // A final value said after, and a time, which is the span after the
        // start already.
        {"Sensible heat: n = 2 kmol, a = 29, b = 0.002, c = 1e-6, d = 0, T1 = 25 degC, T2 = 400 degC after. What is "
         "Q?",
         sensible, "Q", R"j({"n":"2 kmol","a":29.0,"b":0.002,"c":1e-6,"d":0.0,"T1":"25 degC","T2":"400 degC"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg*K), UA = 2 kW/K, T_s = 400 K, T0 = 300 K, t = 1 h after. What "
         "is T?",
         heating, "T", heating_inputs},
        {"Fenske: alpha = 2.4, xD = 0.95, xB = 0.05. Nmin?", fenske, "Nmin", R"j({"alpha":2.4,"xD":0.95,"xB":0.05})j"},
        {"Series reactions A -> B -> C: k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. Maximum concentration of B?",
         series, "CB_max", series_inputs},
        {"Colburn: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. Packed height?", colburn, "Z",
         R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        // The basis its own meaning names ("kg solute per kg carrier").
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1 per kg carrier, YS = 0. "
         "What is the recovery?",
         "chemeng_countercurrent_extraction", "recovery",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        {"Recycle/purge: F0 = 150 mol/s, zA = 0.9, X = 0.25 per pass, f = 0.1. y_inert?", purge, "y_inert",
         purge_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The part that escapes is the complement of a recovery, the heat is not the
// heat capacity, a rate constant or a heat "of B" is not the one of A or of
// the extent, and one coil's UA is not the tank's: each uses the words of a
// result or an input but names another quantity.
TEST(SureReading, TheLostPartTheHeatOrAnotherSpeciesValueIsNotTheOneRead) {
    const char* const separator = "chemeng_binary_separator_balance";
    const char* const separator_inputs = R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j";
    const char* const absorber = "chemeng_kremser_absorber";
    const char* const absorber_inputs = R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j";
    const char* const sensible = "chemeng_sensible_heat_cp_polynomial";
    const char* const sensible_inputs = R"j({"n":"5 mol","a":29.1,"b":0.0021,"T1":"300 K","T2":"600 K"})j";
    const Refused refused[] = {
        {"Binary separator: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. What fraction of the light component "
         "is lost?",
         separator, "the question asks for the part that is 'lost', which recovery_D is not", separator_inputs},
        {"Binary separator: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. How much of the heavy component is "
         "lost?",
         separator, "the question asks for the part that is 'lost', which recovery_B is not", separator_inputs},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. What fraction of the solute is lost?",
         absorber, "the question asks for the part that is 'lost', which recovery is not", absorber_inputs},
        {"Sensible heat with cp = a + bT: n = 5 mol, a = 29.1, b = 0.0021, from T1 = 300 K to T2 = 600 K. What "
         "is the mean heat?",
         sensible, "the question asks for the 'heat', but the result cp_mean is the heat capacity", sensible_inputs},
        // Another species' rate constant, and a heat per mole of one species
        // where the input is per mole of extent.
        {"Second-order batch reaction: k = 0.5 L/(mol*min) of B, CA0 = 2 mol/L, conversion 90%. Find the batch "
         "time.",
         "chemeng_batch_time_second_order", "the question says 'of B' of k", R"j({"CA0":"2 mol/L","X":0.9})j"},
        {"An adiabatic reactor is fed n0 = [2, 1, 0] mol/s at T_in = 450 K; the reaction has nu = [-2, -1, 2], dH = "
         "-90 kJ/mol of B at T_ref = 298.15 K, cp = [[29, 0.003], [30, 0.005], [40, 0.01]], key = 2, X = 0.6. T_out?",
         "chemeng_adiabatic_reactor_temperature", "the question says 'of B' of dH",
         R"j({"n0":[2,1,0],"nu":[-2,-1,2],"cp":[[29,0.003],[30,0.005],[40,0.01]],"T_ref":"298.15 K","T_in":"450 K","key":2.0,"X":0.6})j"},
        // One of several coils, after a comma, for the tank's UA.
        {"A tank with m = 1000 kg and cp = 4180 J/(kg*K) is heated by two coils, each with UA = 2000 W/K, from "
         "steam at T_s = 393.15 K; T0 = 293.15 K. Find T at t = 1 h.",
         "chemeng_batch_heating_temperature", "the question gives UA 'each'",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"393.15 K","T0":"293.15 K","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Binary separator: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. What fraction of the light component "
         "is recovered in the distillate?",
         separator, "recovery_D", separator_inputs},
        {"Second-order batch reaction: k = 0.5 L/(mol*min) of A, CA0 = 2 mol/L, conversion 90%. Find the batch "
         "time.",
         "chemeng_batch_time_second_order", "t", R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L","X":0.9})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. What fraction of the solute is "
         "absorbed?",
         absorber, "recovery", absorber_inputs},
        {"Sensible heat with cp = a + bT: n = 5 mol, a = 29.1, b = 0.0021, from T1 = 300 K to T2 = 600 K. What "
         "is the mean heat capacity?",
         sensible, "cp_mean", sensible_inputs},
        // "heated" is the heating capability's own word.
        {"Sensible heat with a polynomial heat capacity: n = 10 mol, a = 29, b = 0.002, c = 0, d = 0, heated from "
         "T1 = 300 K to T2 = 500 K. What is Q?",
         "chemeng_sensible_heat_cp_polynomial", "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"c":0.0,"d":0.0,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

namespace changed_amounts {

using ask_expect::Answered;
using ask_expect::expect_answered;
using ask_expect::expect_refused;
using ask_expect::Refused;

constexpr const char* coil = "chemeng_batch_coil_cooling";
constexpr const char* coil_data = "M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), UA = 3000 W/K, ";
constexpr const char* coil_kept =
    R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j";
constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
constexpr const char* adiabatic = "chemeng_adiabatic_reactor_temperature";

std::string adiabatic_question(const char* cp_unit) {
    return std::string("Adiabatic reactor: n0 = [1, 2, 0], nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], [45, "
                       "0.02]] ") +
        cp_unit + ", dH = -60000 J/mol, T_ref = 298.15 K, T_in = 400 K, key = 1, X = 0.8. T_out?";
}

} // namespace changed_amounts

// "raise the temperature by 200 K", "the coolant warms by 10 °C", "coolant
// ΔT = 10 K", "hotter by 105 K": the amount a temperature changes by, or a
// difference of two, gives no temperature without the one it starts from;
// the temperature input is left for the person. Coefficients of a heat
// capacity polynomial written per °C or °F take T on that scale, not in
// kelvin. The same values stated as temperatures, and the polynomial per
// kelvin however it is typeset, are answered.
TEST(SureReading, ATemperatureChangeOrDifferenceIsNoTemperature) {
    using namespace changed_amounts;
    const std::string warms = with(coil_data, "T0 = 120 degC, t = 2 h; the coolant warms by 10 °C. Find T.");
    const std::string goes_up =
        with(coil_data, "T0 = 120 degC, t = 2 h; the coolant's temperature goes up by 10 K. T?");
    const std::string delta = with(coil_data, "T0 = 120 degC, t = 2 h, coolant ΔT = 10 K. T?");
    const std::string hotter = with(coil_data, "t_in = 15 degC, t = 2 h; the batch starts hotter by 105 K. T?");
    const std::string per_celsius = adiabatic_question("J/(mol °C)");
    const std::string per_fahrenheit = adiabatic_question("J/(mol °F)");
    const std::string enters = with(coil_data, "T0 = 120 degC, t = 2 h; the coolant enters at 15 °C. Find T.");
    const std::string per_kelvin = adiabatic_question("J/(mol K)");
    const std::string per_kelvin_typed = adiabatic_question("J/(mol*K)");
    constexpr const char* adiabatic_kept =
        R"j({"n0":[1,2,0],"nu":[-1,-1,1],"dH":"-60000 J/mol","T_ref":"298.15 K","T_in":"400 K","key":1.0,"X":0.8})j";
    constexpr const char* adiabatic_inputs =
        R"j({"n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60000 J/mol",)j"
        R"j("T_ref":"298.15 K","T_in":"400 K","key":1.0,"X":0.8})j";
    const Refused refused[] = {
        {"n = 10 mol, a = 29, b = 0.002, T1 = 300 K. Heat Q to raise the temperature by 200 K?", sensible,
         "a temperature change of 200 K ('raise the temperature by'), not the value of T2",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K"})j"},
        {warms.c_str(), coil, "a temperature change of 10 °C ('warms by'), not the value of t_in", coil_kept},
        {goes_up.c_str(), coil, "a temperature change of 10 K ('up by')", coil_kept},
        {delta.c_str(), coil, "a temperature difference ΔT = 10 K, not a temperature", coil_kept},
        {hotter.c_str(), coil, "a temperature change of 105 K ('hotter by'), not the value of T0",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","t":"2 h"})j"},
        // Not a temperature, but a change all the same.
        {"Binary column: F = 100 mol/s, zF = 0.4, xB = 0.05; the distillate is enriched by 0.55. D?", separator,
         "a change of 0.55 ('enriched by'), not the value of xD", R"j({"F":"100 mol/s","zF":0.4,"xB":0.05})j"},
        {per_celsius.c_str(), adiabatic, "the coefficients of cp are written per °C", adiabatic_kept},
        {per_fahrenheit.c_str(), adiabatic, "the coefficients of cp are written per °F", adiabatic_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, T = 80 degC. Find the "
         "heating time t.",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j"},
        {enters.c_str(), coil, "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
        {per_kelvin.c_str(), adiabatic, "T_out", adiabatic_inputs},
        {per_kelvin_typed.c_str(), adiabatic, "T_out", adiabatic_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "if UA were doubled", "if the coil area (and so UA) is doubled", "if the
// bed is made twice as deep", "after another hour", "feed 100 kg/s with mass
// fraction 0.1 of solute" for the solute-free carrier: the asked case has
// another value than the one written, so the form leaves that input out. The
// changed value written as it stands is answered.
TEST(SureReading, AValueTheQuestionChangesIsLeftOutOfTheForm) {
    using namespace changed_amounts;
    const Refused refused[] = {
        {"m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C. Find T after t = 1 h if UA "
         "were doubled.",
         heating, "the question says 'doubled' of UA",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"120 °C","T0":"20 °C"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C. How long to "
         "reach T = 80 °C if the coil area (and so UA) is doubled?",
         "chemeng_batch_heating_time", "the question says 'doubled' of UA",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"120 °C","T0":"20 °C"})j"},
        {"Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg K), W = 2 kg/s, cp_c = 4180 J/(kg K), t_in = 15 °C, "
         "UA = 3000 W/K, T0 = 120 °C. What is T after 2 h if the water flow is halved?",
         coil, "the question says 'halved' of W",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C"})j"},
        {"Carman: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = 1 m. What is dP "
         "if the bed is made twice as deep?",
         "chemeng_carman_pressure_drop", "the question says 'twice' of L",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
        {"Binary column: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. What is D if the feed increases by 20 %?",
         separator, "the question says 'increases' of F,", R"j({"zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 1 h. T "
         "after another hour?",
         heating, "at 'another hour' from the stated time",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C"})j"},
        {"Countercurrent extraction, 4 ideal stages: feed 100 kg/s with mass fraction 0.1 of solute, pure solvent "
         "80 kg/s, K = 1.5 (mass ratios). Fraction extracted?",
         "chemeng_countercurrent_extraction", "F = 100 as the whole stream with its solute ('fraction')",
         R"j({"S":"80 kg/s","K":1.5,"N":4,"YS":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"m = 1000 kg, cp = 4180 J/(kg K), UA = 4000 W/K, T_s = 120 °C, T0 = 20 °C. Find T after t = 1 h.", heating,
         "T", R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"4000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 2 h. T?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"2 h"})j"},
        {"Carman: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = 2 m. What is dP?",
         "chemeng_carman_pressure_drop", "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"2 m"})j"},
        {"Binary column: F = 120 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. What is D?", separator, "D",
         R"j({"F":"120 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "t = 1 h, then 30 min more", "a further 30 min", "L = 1 m, then 0.5 m
// more": a value added after the stated one of its kind makes the stated one
// no more the value asked about, so the form leaves out that one (not every
// value of its kind: the particle size beside the bed depth stays). The sum
// written as one value is answered.
TEST(SureReading, AValueAddedAfterTheStatedOneOfItsKindIsLeftOutOfTheForm) {
    using namespace changed_amounts;
    constexpr const char* heating_data =
        "Batch heating: m = 1000 kg, cp = 4.18 kJ/kg.K, UA = 2 kW/K, T_s = 120 degC, T0 = 20 degC, ";
    constexpr const char* heating_kept =
        R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC"})j";
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* carman_data =
        "Carman: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, ";
    const std::string more = std::string(heating_data) + "t = 1 h, then 30 min more. Final temperature T?";
    const std::string further = std::string(heating_data) + "t = 1 h and a further 30 min. Final temperature T?";
    const std::string deeper = std::string(carman_data) + "L = 1 m, then 0.5 m more. What is dP?";
    const Refused refused[] = {
        {more.c_str(), heating, "the question adds 'then 30 min more' to the stated t", heating_kept},
        {further.c_str(), heating, "at 'further 30 min' from the stated time", heating_kept},
        {deeper.c_str(), carman, "the question adds 'then 0.5 m more' to the stated L",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string summed = std::string(heating_data) + "t = 90 min. Final temperature T?";
    const std::string bed = std::string(carman_data) + "L = 1.5 m. What is dP?";
    const Answered answered[] = {
        {summed.c_str(), heating, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"90 min"})j"},
        {bed.c_str(), carman, "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1.5 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A symbol written in another sense than the input that bears it: "L = 3 m"
// beside a diameter where L is the pipe diameter, "T = 150 °C steam" where T
// is the temperature to reach, "well radius r" where r is the distance from
// the well, "at T = 373.15 K the heat of vaporisation is ..." where T is the
// temperature wanted, a solute-free flow given with its solute. Which value
// is the input's is a guess, so the form leaves it out; the symbol in its own
// sense, or the other value under the input's own symbol, is answered.
TEST(SureReading, ASymbolInAnotherSenseThanItsInputIsNoSureValue) {
    constexpr const char* transfer = "chemeng_mass_transfer_coefficient";
    constexpr const char* transfer_rest = ", D = 1e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa s. kc?";
    constexpr const char* equimolar = "chemeng_equimolar_counterdiffusion";
    constexpr const char* equimolar_data = "Equimolar counterdiffusion: D = 2e-5 m2/s, P = 1 atm, T = 300 K, ";
    constexpr const char* time = "chemeng_batch_heating_time";
    constexpr const char* heating_data = "Heating: m = 800 kg, cp = 4000 J/(kg K), UA = 1500 W/K, ";
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* drawdown = "chemeng_line_source_drawdown";
    constexpr const char* drawdown_data =
        "Line source: q = 0.002 m3/s, mu = 0.002 Pa s, k = 5e-14 m2, h = 15 m, phi = 0.15, ct = 2e-9 1/Pa, ";
    constexpr const char* drawdown_rest = ", t = 7200 s, pi = 25 MPa. Pressure drop";
    constexpr const char* drawdown_kept =
        R"j({"q":"0.002 m^3/s","mu":"0.002 Pa*s","k":"5e-14 m^2","h":"15 m","phi":0.15,"ct":"2e-9 1/Pa","t":"7200 s","pi":"25 MPa"})j";
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    constexpr const char* kirchhoff_data =
        "Kirchhoff: nu = [-1, -3, 2], cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], [24.62, 0.03753, "
        "-7.1e-6, 0]] J/(mol K), ";
    constexpr const char* kirchhoff_kept =
        R"j({"nu":[-1,-3,2],"cp":[[27.27,0.004927,0,0],[27.01,0.003509,0,0],[24.62,0.03753,-7.1e-6,0]],"dH0":"-92220 J/mol"})j";
    const auto with = [](std::string head, const char* tail) { return head + tail; };
    const std::string pipe_id = with("Linton-Sherwood pipe: L = 3 m, ID = 25 mm, u = 2 m/s", transfer_rest);
    const std::string droplet =
        with("Ranz-Marshall sphere: L = 0.5 m, droplet diameter 1.5 mm, u = 0.1 m/s", transfer_rest);
    const std::string pipe_plain = with("Linton-Sherwood pipe, L = 0.05 m, u = 1 m/s", transfer_rest);
    const std::string film = with(equimolar_data, "L = 2 m, film thickness 2 mm, yA1 = 0.3, yA2 = 0.1. NA?");
    const std::string path = with(equimolar_data, "L = 2 mm, yA1 = 0.3, yA2 = 0.1. NA?");
    const std::string steam_after = with(heating_data, "T = 150 °C steam, T0 = 25 °C. Time to reach 90 °C?");
    const std::string steam_own = with(heating_data, "Ts = 150 °C steam, T0 = 25 °C, T = 90 °C. Time?");
    const std::string steam_before = with(heating_data, "steam at T_s = 150 °C, T0 = 25 °C, T = 90 °C. Time?");
    const std::string asked_distance = with(with(drawdown_data, "r = 0.08 m"), drawdown_rest) + " 100 m from the well?";
    const std::string well_radius = with(with(drawdown_data, "well radius r = 0.08 m"), drawdown_rest) + "?";
    const std::string distance = with(with(drawdown_data, "r = 100 m"), drawdown_rest) + "?";
    const std::string reference_as_t = with(kirchhoff_data, "dH0 = -92220 J/mol at T = 298.15 K. dH at 600 K?");
    const std::string reference_as_t0 = with(kirchhoff_data, "dH0 = -92220 J/mol at T0 = 298.15 K. dH at T = 600 K?");
    const Refused refused[] = {
        {pipe_id.c_str(), transfer, "the question gives L = 3 m and ID = 25 mm, a diameter; L is the characteristic",
         R"j({"geometry":"pipe","u":"2 m/s","D":"1e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
        {droplet.c_str(), transfer, "the question gives L = 0.5 m and 1.5 mm ('diameter')",
         R"j({"geometry":"sphere","u":"0.1 m/s","D":"1e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
        {film.c_str(), equimolar, "the question gives L = 2 m and 2 mm ('thickness'); L is the film (path) thickness",
         R"j({"D":"2e-5 m^2/s","P":"1 atm","T":"300 K","yA1":0.3,"yA2":0.1})j"},
        {steam_after.c_str(), time, "the question gives T = 150 °C and 90 °C ('reach')",
         R"j({"m":"800 kg","cp":"4000 J/(kg*K)","UA":"1500 W/K","T0":"25 °C"})j"},
        {"Countercurrent extraction: feed F = 55 kg/s of which 50 kg/s carrier, S = 40 kg/s, K = 2, N = 3, XF = "
         "0.1, YS = 0. XN?",
         extraction, "the question gives F = 55 kg/s and 50 kg/s ('carrier'); F is the solute-free carrier flow",
         R"j({"S":"40 kg/s","K":2.0,"N":3.0,"XF":0.1,"YS":0.0})j"},
        {"Countercurrent extraction: F = 50 kg/s, S = 44 kg/s with its solute, K = 2, N = 3, XF = 0.1, YS = 0.1. "
         "XN?",
         extraction, "the question gives S = 44 as the whole stream with its solute ('with its solute')",
         R"j({"F":"50 kg/s","K":2.0,"N":3.0,"XF":0.1,"YS":0.1})j"},
        {asked_distance.c_str(), drawdown, "the question gives r = 0.08 m and 100 m ('well'); r is the radius from",
         drawdown_kept},
        // Nothing is left over, but the well's own radius is no distance from it.
        {well_radius.c_str(), drawdown, "the question says 'well radius' before r, which is the radius from the well",
         drawdown_kept},
        {"Watson: at T = 373.15 K the heat of vaporisation is 40656 J/mol, Tc = 647.1 K. Value at 320 K?",
         "chemeng_watson_heat_of_vaporization",
         "the question states Hvap_ref, the heat of vaporisation at T_ref, at T = 373.15 K; T is the temperature "
         "wanted",
         R"j({"Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
        {reference_as_t.c_str(), kirchhoff,
         "the question states dH0, the heat of reaction at T0, per mole of extent, at "
         "T = 298.15 K",
         kirchhoff_kept},
        // A stream named after the value, where another input is that stream's.
        {"Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg K), W = 2 kg/s, cp_c = 4180 J/(kg K), t_in = 15 °C, UA = "
         "3000 W/K, T0 = 120 °C coolant, t = 2 h. T?",
         "chemeng_batch_coil_cooling", "the question says 'coolant' of T0, which is the initial batch temperature",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","t":"2 h"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C steam, t = 1 h. "
         "Liquid temperature T?",
         "chemeng_batch_heating_temperature",
         "the question says 'steam' of T0, which is the initial liquid temperature",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","t":"1 h"})j"},
        // Another size of another thing left over takes no value from the form.
        {"Carman: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = 1 m, bed diameter "
         "0.5 m. dP?",
         "chemeng_carman_pressure_drop", "1 stated value(s) could not be placed",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {pipe_plain.c_str(), transfer, "kc",
         R"j({"geometry":"pipe","u":"1 m/s","L":"0.05 m","D":"1e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
        {path.c_str(), equimolar, "NA",
         R"j({"D":"2e-5 m^2/s","P":"1 atm","T":"300 K","L":"2 mm","yA1":0.3,"yA2":0.1})j"},
        {"Equimolar counterdiffusion at T = 298 K and P = 1 atm: D = 2.3e-5 m2/s, L = 1 mm, yA1 = 0.2, yA2 = 0.05. "
         "NA?",
         equimolar, "NA", R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"298 K","L":"1 mm","yA1":0.2,"yA2":0.05})j"},
        {steam_own.c_str(), time, "t",
         R"j({"m":"800 kg","cp":"4000 J/(kg*K)","UA":"1500 W/K","T_s":"150 °C","T0":"25 °C","T":"90 °C"})j"},
        {steam_before.c_str(), time, "t",
         R"j({"m":"800 kg","cp":"4000 J/(kg*K)","UA":"1500 W/K","T_s":"150 °C","T0":"25 °C","T":"90 °C"})j"},
        {"Countercurrent extraction: F = 50 kg/s carrier, S = 40 kg/s, K = 2, N = 3, XF = 0.1, YS = 0. XN?", extraction,
         "XN", R"j({"F":"50 kg/s","S":"40 kg/s","K":2.0,"N":3.0,"XF":0.1,"YS":0.0})j"},
        // The solute named with a value of its own says nothing of the flow.
        {"Countercurrent extraction: F = 50 kg/s with solute ratio XF = 0.1, S = 40 kg/s, K = 2, N = 3, YS = 0. "
         "XN?",
         extraction, "XN", R"j({"F":"50 kg/s","S":"40 kg/s","K":2.0,"N":3.0,"XF":0.1,"YS":0.0})j"},
        {distance.c_str(), drawdown, "dp",
         R"j({"q":"0.002 m^3/s","mu":"0.002 Pa*s","k":"5e-14 m^2","h":"15 m","phi":0.15,"ct":"2e-9 1/Pa","r":"100 m","t":"7200 s","pi":"25 MPa"})j"},
        {"Watson: Hvap_ref = 40656 J/mol at T_ref = 373.15 K, Tc = 647.1 K, T = 320 K. Hvap?",
         "chemeng_watson_heat_of_vaporization", "Hvap",
         R"j({"T":"320 K","T_ref":"373.15 K","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
        {reference_as_t0.c_str(), kirchhoff, "dH",
         R"j({"nu":[-1,-3,2],"cp":[[27.27,0.004927,0,0],[27.01,0.003509,0,0],[24.62,0.03753,-7.1e-6,0]],"dH0":"-92220 J/mol","T0":"298.15 K","T":"600 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "feed 110 kg/s", "feed flow F = 110 kg/s" with XF = 0.1 for the
// solute-free carrier flow: the feed named as a stream holds its solute (110
// kg/s of it is 100 kg/s of carrier), and a solvent given a solute share of
// its own ("solvent 81 kg/s" with YS = 0.0125) holds it too, so which flow
// the input is is a guess and the form leaves it out. The symbol alone, the
// carrier named ("carrier", "solute-free", "of water") or a solvent with no
// solute is the input's own value.
TEST(SureReading, AStreamThatHoldsSoluteIsNoSoluteFreeFlow) {
    constexpr const char* cross = "chemeng_crosscurrent_extraction";
    constexpr const char* counter = "chemeng_countercurrent_extraction";
    constexpr const char* cross_rest = ", S = 20 kg/s to each stage, K = 1.5, N = 4, XF = 0.1. XN?";
    constexpr const char* cross_kept = R"j({"S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j";
    constexpr const char* counter_read = R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j";
    const auto with = [](std::string head, const char* tail) { return head + tail; };
    const std::string cross_feed = with("Crosscurrent extraction: feed 110 kg/s", cross_rest);
    const std::string cross_feed_flow = with("Crosscurrent extraction: feed flow F = 110 kg/s", cross_rest);
    const std::string cross_symbol = with("Crosscurrent extraction: F = 100 kg/s", cross_rest);
    const std::string cross_carrier = with("Crosscurrent extraction: carrier F = 100 kg/s", cross_rest);
    const Refused refused[] = {
        {cross_feed.c_str(), cross,
         "the question gives the feed stream as 110 kg/s with its solute (XF = 0.1), and F is the solute-free "
         "carrier flow",
         cross_kept},
        {cross_feed_flow.c_str(), cross, "the question gives the feed stream as 110 kg/s with its solute (XF = 0.1)",
         cross_kept},
        {"Crosscurrent extraction: feed F = 20 kg/s, solvent S = 20 kg/s, K = 1.5, N = 4, XF = 0.1. What is XN?", cross,
         "the question gives the feed stream as 20 kg/s with its solute (XF = 0.1)",
         R"j({"S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {"Countercurrent extraction: feed 110 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. XN?", counter,
         "the question gives the feed stream as 110 kg/s with its solute (XF = 0.1)",
         R"j({"S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
        {"Countercurrent extraction: F = 100 kg/s, solvent 81 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0.0125. XN?",
         counter,
         "the question gives the solvent stream as 81 kg/s with its solute (YS = 0.0125), and S is the solute-free "
         "solvent flow",
         R"j({"F":"100 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0125})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {cross_symbol.c_str(), cross, "XN", R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {cross_carrier.c_str(), cross, "XN", R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {"Countercurrent extraction: feed F = 100 kg/s carrier, solvent S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = "
         "0. XN?",
         counter, "XN", counter_read},
        {"Countercurrent extraction: solute-free feed 100 kg/s, solvent 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. "
         "XN?",
         counter, "XN", counter_read},
        {"Countercurrent extraction: feed of 100 kg/s water, solvent S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. "
         "XN?",
         counter, "XN", counter_read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Tc = 647.1 K of benzene" beside a heat of vaporisation of water, "V0 =
// 1 m3 of brine" beside C0 = 0: a substance said after one value tells what
// that value is of. In a capability of one substance, its other constants
// said of no substance or of another may be another's; a stream said to be
// water or brine must hold the concentration given for it. The value the
// words make unsure is left out of the form; where the words agree with the
// values, or name the substance for the whole question, it is answered.
TEST(SureReading, ASubstanceSaidOfOneValueMustHoldForTheOthers) {
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    constexpr const char* watson_kept = R"j({"T":"25 degC","T_ref":"100 degC","Hvap_ref":"40.656 kJ/mol"})j";
    constexpr const char* filling = "chemeng_variable_volume_tank";
    constexpr const char* mixing = "chemeng_unsteady_mixing_tank";
    const Refused refused[] = {
        {"Watson: Hvap = 40.656 kJ/mol at T_ref = 100 degC, Tc = 647.1 K of benzene. What is the heat of "
         "vaporisation at T = 25 degC?",
         watson, "the question says 'of benzene' after Tc alone, and does not say whose Hvap_ref is", watson_kept},
        {"Watson: Water: Hvap = 40.656 kJ/mol at T_ref = 100 degC, Tc = 562.2 K of benzene. Hvap at T = 25 degC?",
         watson, "and names water besides: Hvap_ref may be of another substance than Tc", watson_kept},
        {"Lee-Kesler: T = 350 K, Tc = 562.2 K of benzene, Pc = 48.9 bar, omega = 0.210. Vapour pressure?",
         "chemeng_lee_kesler_vapour_pressure", "'of benzene' after Tc alone, and does not say whose Pc, omega are",
         R"j({"T":"350 K","Pc":"48.9 bar","omega":0.21})j"},
        {"Riedel: Tb = 351.4 K, Tc = 513.9 K, Pc = 61.4 bar of ethanol. Heat of vaporisation at the normal boiling "
         "point?",
         "chemeng_riedel_heat_of_vaporization", "'of ethanol' after Pc alone", R"j({"Tb":"351.4 K","Tc":"513.9 K"})j"},
        {"Filling well-mixed tank: V0 = 1 m3 of brine, q_in = 2 L/s of water, q_out = 1 L/s, C_in = 1 mol/L, C0 = 0 "
         "mol/m3, t = 1000 s. What is the concentration?",
         filling,
         "the question says V0 is of brine, which holds solute, but gives C0 = 0 mol/m3; the question says q_in is "
         "of water, which holds no solute, but gives C_in = 1 mol/L",
         R"j({"V0":"1 m^3","q_in":"2 L/s","q_out":"1 L/s","t":"1000 s"})j"},
        {"Draining tank: V0 = 10 m3 of brine, q_in = 0.5 m3/min of pure water, q_out = 1 m3/min, C0 = 200 mol/m3, "
         "C_in = 50 mol/m3, t = 5 min. Concentration?",
         filling, "q_in is of pure water, which holds no solute, but gives C_in = 50 mol/m3",
         R"j({"V0":"10 m^3","q_in":"0.5 m^3/min","q_out":"1 m^3/min","C0":"200 mol/m^3","t":"5 min"})j"},
        {"Unsteady mixing tank: V = 2 m^3 of brine, q = 0.01 m^3/s, C_in = 1 mol/L, C0 = 0 mol/L, t = 10 min. "
         "Concentration in the tank?",
         mixing, "V is of brine, which holds solute, but gives C0 = 0 mol/L",
         R"j({"V":"2 m^3","q":"0.01 m^3/s","C_in":"1 mol/L","t":"10 min"})j"},
        {"Unsteady mixing tank: V = 2 m^3, q = 0.01 m^3/s of brine, C_in = 0, C0 = 2 mol/L, t = 10 min. "
         "Concentration in the tank?",
         mixing, "q is of brine, which holds solute, but gives C_in = 0",
         R"j({"V":"2 m^3","q":"0.01 m^3/s","C0":"2 mol/L","t":"10 min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        // The substance named for the whole question as well.
        {"Watson, benzene: Hvap = 30.72 kJ/mol at T_ref = 353.2 K, Tc = 562.2 K of benzene. Hvap at T = 300 K?",
         watson, "Hvap", R"j({"T":"300 K","T_ref":"353.2 K","Hvap_ref":"30.72 kJ/mol","Tc":"562.2 K"})j"},
        {"Lee-Kesler: benzene at T = 350 K, Tc = 562.2 K, Pc = 48.9 bar, omega = 0.210. Vapour pressure?",
         "chemeng_lee_kesler_vapour_pressure", "Psat", R"j({"T":"350 K","Tc":"562.2 K","Pc":"48.9 bar","omega":0.21})j"},
        {"Watson: Hvap = 40.656 kJ/mol at T_ref = 100 degC, Tc = 647.1 K. What is the heat of vaporisation at T = "
         "25 degC?",
         watson, "Hvap", R"j({"T":"25 degC","T_ref":"100 degC","Hvap_ref":"40.656 kJ/mol","Tc":"647.1 K"})j"},
        // Words that agree with the concentrations.
        {"Draining tank: V0 = 10 m3 of brine, q_in = 0.5 m3/min of pure water, q_out = 1 m3/min, C0 = 200 mol/m3, "
         "C_in = 0, t = 5 min. Concentration?",
         filling, "C",
         R"j({"V0":"10 m^3","q_in":"0.5 m^3/min","q_out":"1 m^3/min","C_in":"0 mol/m^3","C0":"200 mol/m^3","t":"5 min"})j"},
        {"Unsteady mixing tank: V = 2 m^3 of water in the tank, q = 0.01 m^3/s, C_in = 1 mol/L, C0 = 0 mol/L, t = "
         "10 min. Concentration in the tank?",
         mixing, "C", R"j({"V":"2 m^3","q":"0.01 m^3/s","C_in":"1 mol/L","C0":"0 mol/L","t":"10 min"})j"},
        {"Variable-volume tank: V0 = 1 m3 of brine, q_in = 2 L/s, q_out = 1 L/s, C_in = 1 mol/L, C0 = 0.5 mol/L, t = "
         "1000 s. Concentration?",
         filling, "C",
         R"j({"V0":"1 m^3","q_in":"2 L/s","q_out":"1 L/s","C_in":"1 mol/L","C0":"0.5 mol/L","t":"1000 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The heat of reaction is given per mole of extent: asked per mole of a
// named substance ("per mole of ammonia", two of which form per extent) it
// is another number. Per mole of extent, of reaction, or per mol alone is
// the result as given.
TEST(SureReading, AResultPerMoleOfExtentIsNotPerMoleOfASubstance) {
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    const auto question = [](const char* asked) {
        return std::string("Kirchhoff: nu = [-1, -3, 2], cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], "
                           "[24.62, 0.03753, -7.1e-6, 0]], dH0 = -92220 J/mol at T0 = 298.15 K. ") +
            asked;
    };
    constexpr const char* inputs = R"j({"nu":[-1,-3,2],"cp":[[27.27,0.004927,0,0],[27.01,0.003509,0,0],)j"
                                   R"j([24.62,0.03753,-7.1e-6,0]],"dH0":"-92220 J/mol","T0":"298.15 K","T":"700 K"})j";
    const std::string ammonia = question("Heat of reaction at T = 700 K, per mole of ammonia?");
    const std::string hydrogen = question("Heat of reaction at T = 700 K, per mole of hydrogen?");
    const std::string formed = question("Heat of reaction at T = 700 K, per mole of ammonia formed?");
    const Refused refused[] = {
        {ammonia.c_str(), kirchhoff,
         "the result dH is heat of reaction at T, per mole of extent, not the asked 'per mole of ammonia'", inputs},
        {hydrogen.c_str(), kirchhoff, "not the asked 'per mole of hydrogen'", inputs},
        {formed.c_str(), kirchhoff, "not the asked 'per mole of ammonia formed'", inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string extent = question("Heat of reaction at T = 700 K, per mole of extent?");
    const std::string reaction = question("Heat of reaction at T = 700 K, per mole of reaction?");
    const std::string per_mol = question("Heat of reaction at T = 700 K, per mol?");
    const std::string plain = question("Heat of reaction at T = 700 K?");
    const Answered answered[] = {
        {extent.c_str(), kirchhoff, "dH", inputs},
        {reaction.c_str(), kirchhoff, "dH", inputs},
        {per_mol.c_str(), kirchhoff, "dH", inputs},
        {plain.c_str(), kirchhoff, "dH", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words beside a named controller that take an action from it or add one
// ("PID minus the D term", "a PI with derivative action added") leave
// another type than the one written: the form holds the type they leave,
// or, where the choice does not offer it or the words are not plain about
// the action, no type and a doubt naming the change.
TEST(SureReading, WordsThatChangeANamedControllerChangeItsType) {
    using ask_expect::Answered;
    using ask_expect::expect_answered;
    using ask_expect::expect_refused;
    using ask_expect::Refused;
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    const Refused refused[] = {
        {"Ziegler-Nichols settings for K = 2 and three 1-min lags, PID minus the D term: controller gain?", zn,
         "'minus'", R"j({"K":2.0,"t_unit":"min","controller":"PI"})j"},
        {"Ziegler-Nichols settings for K = 2 and three 1-min lags, a PI with derivative action added: controller gain?",
         zn, "'added'", R"j({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})j"},
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, PID controller, D action switched off. What is the "
         "integral time tauI?",
         zn, "'D action switched off'", R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min","controller":"PI"})j"},
        // Both actions joined by "and" go together.
        {"Ziegler-Nichols tuning for K = 2, taus = [1, 1, 1] min, PID with integral and derivative actions removed: Kc?",
         zn, "which this capability does not take into account",
         R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"P"})j"},
        // A type the choice does not offer.
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, PID controller with the integral action removed. What "
         "is the integral time tauI?",
         zn, "the question removes the integral action from the named PID, which leaves a PD, not one of the choices",
         R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min"})j"},
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, P controller with derivative action added. What is the "
         "controller gain Kc?",
         zn, "the question adds the derivative action to the named P, which leaves a PD",
         R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min"})j"},
        // A setting of the action, not the action; a value given as one type
        // and words that make it another.
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, PID controller with no derivative time. What is the "
         "integral time tauI?",
         zn, "the question removes the derivative action from the named PID",
         R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min"})j"},
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, controller = PID with derivative action removed. What "
         "is the integral time tauI?",
         zn, "the question removes the derivative action from the named PID",
         R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min"})j"},
        // Derivative on measurement or without kick is still a PID.
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, PID controller without derivative kick. What is the "
         "integral time tauI?",
         zn, "'without'", R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min","controller":"PID"})j"},
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, PID controller with derivative on measurement. What is "
         "the integral time tauI?",
         zn, "'derivative on measurement'", R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min","controller":"PID"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 2, 3] min, PI controller. What is the integral time tauI?", zn,
         "tauI", R"j({"K":2.0,"taus":[1,2,3],"t_unit":"min","controller":"PI"})j"},
        {"Ziegler-Nichols tuning: K = 0.9, taus = [8, 4, 2] s, P controller. What is the controller gain Kc?", zn, "Kc",
         R"j({"K":0.9,"taus":[8,4,2],"t_unit":"s","controller":"P"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A value that no real case can have, or that breaks what the capability's
// model takes for granted, is refused for that reason, and its near
// neighbour in sound writing stays answered: water's 1 cal/(g K) beside the
// food label's kilocalorie, a conversion of 0.8 or 80 % beside a bare 80,
// a feed whose inert share gives the stated eps beside one that does not, a
// constant-pressure model named plainly beside one with a pressure drop.
TEST(SureReading, AValueNoRealCaseHasOrAModelBreachIsRefusedForThatReason) {
    constexpr const char* cstr2 = "chemeng_cstr_volume_second_order";
    constexpr const char* cstr2_inputs = R"j({"v0":"10 L/s","k":"0.01 L/(mol*s)","CA0":"1 mol/L","X":0.8})j";
    constexpr const char* gas_pfr = "chemeng_pfr_gas_volume_first_order";
    constexpr const char* gas_pfr_inputs =
        R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":0.5,"X":0.8})j";
    const Answered answered[] = {
        {"Batch heating: m = 1000 kg, cp = 1 cal/(g K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. "
         "Temperature?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"1 cal/(g*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. "
         "Temperature?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Second-order CSTR volume: v0 = 10 L/s, k = 0.01 L/(mol s), CA0 = 1 mol/L, X = 0.8. Volume?", cstr2, "V",
         cstr2_inputs},
        {"Second-order CSTR volume: v0 = 10 L/s, k = 0.01 L/(mol s), CA0 = 1 mol/L, X = 80 %. Volume?", cstr2, "V",
         cstr2_inputs},
        {"Gas PFR: feed half A and half inert, A -> 2B, eps = 0.5, FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.05 1/s, "
         "X = 0.8. Volume?",
         gas_pfr, "V", gas_pfr_inputs},
        {"Gas PFR: FA0 = 10 mol/s, CA0 = 40 mol/m^3, k = 0.05 1/s, eps = 0.5, X = 0.8. Volume?", gas_pfr, "V",
         gas_pfr_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        // A capital "Cal" is the kilocalorie: a thousand times water's cp.
        {"Batch heating: m = 1000 kg, cp = 1 Cal/(g K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. "
         "Temperature?",
         heating, "far outside any substance's specific heat of the liquid; check the unit ('Cal' is the kilocalorie",
         R"j({"m":"1000 kg","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Second-order CSTR volume: v0 = 10 L/s, k = 0.01 L/(mol s), CA0 = 1 mol/L, X = 80. Volume?", cstr2,
         "X = 80 is no fraction (a share is at most 1); a percent without its sign?",
         R"j({"v0":"10 L/s","k":"0.01 L/(mol*s)","CA0":"1 mol/L"})j"},
        // Half inert, A -> 2B: eps = 0.5 x 1, so the stated 1 is unsure.
        {"First-order gas PFR: feed half A and half inert, A -> 2B, eps = 1, FA0 = 10 mol/s, CA0 = 40 mol/m3, "
         "k = 0.05 1/s, X = 0.8. Volume?",
         gas_pfr, "the reaction and the inert share of the feed written give eps = 0.5, but the question states eps = 1",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","X":0.8})j"},
        {"First-order gas-phase PFR with a pressure drop along the bed: A -> 2B, FA0 = 10 mol/s, CA0 = 40 mol/m3, "
         "k = 0.05 1/s, eps = 1, X = 0.8. What is the volume?",
         gas_pfr, "the question speaks of a pressure drop, but the capability assumes isothermal, isobaric ideal gas"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A number placed by words on a fraction, with neither unit nor percent
// sign, beyond what that fraction can be: "conversion 90" is 90 % or a slip,
// never a conversion of 90, and "excess air 25" is no 2500 % excess. The
// value stays off the form with the doubt that says so. Shares in range, an
// excess a lean burner runs and the same numbers with their percent sign
// stay answered.
TEST(SureReading, AShareWithoutItsPercentSignBeyondItsRangeIsRefused) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* batch = "chemeng_batch_time_first_order";
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* pump_values = R"j("p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s")j";
    const std::string pump_form = std::string("{") + pump_values + "}";
    const std::string pump_answer = std::string("{") + pump_values + R"j(,"eta":0.7})j";
    const Answered answered[] = {
        {"Propane burned with 25 % excess air. Dry-basis CO2 mole fraction?", flue, "y_CO2_dry",
         R"j({"fuel":"C3H8","excess_air":0.25})j"},
        {"Propane burned with excess air 0.25. Dry-basis CO2 mole fraction?", flue, "y_CO2_dry",
         R"j({"fuel":"C3H8","excess_air":0.25})j"},
        // 200 % excess, a gas turbine's lean mixture, said with its sign.
        {"Propane burned with 200 % excess air. Dry-basis CO2 mole fraction?", flue, "y_CO2_dry",
         R"j({"fuel":"C3H8","excess_air":2.0})j"},
        {"Batch reactor, first order, k = 0.1 1/min: reaction time for conversion 0.9?", batch, "t",
         R"j({"k":"0.1 1/min","X":0.9})j"},
        {"Batch reactor, first order, k = 0.1 1/min: reaction time for conversion 90 %?", batch, "t",
         R"j({"k":"0.1 1/min","X":0.9})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m3, Q = 0.01 m3/s, efficiency 0.7. Shaft power?", pump,
         "P_shaft", pump_answer.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Propane burned with excess air 25. Dry-basis CO2 mole fraction?", flue,
         "the value 25 of excess_air has no percent sign: 25 % or a fraction 25 (2500 %)", R"j({"fuel":"C3H8"})j"},
        {"Propane, excess air: 25. Dry-basis CO2 mole fraction?", flue,
         "the value 25 of excess_air has no percent sign", R"j({"fuel":"C3H8"})j"},
        {"Methane burned with excess air 25, reactants at 300 K. Adiabatic flame temperature?", flame,
         "the value 25 of excess_air has no percent sign", R"j({"fuel":"CH4","T_in":"300 K"})j"},
        // An excess past 1 reads as 2 % as readily as 200 %.
        {"Propane burned with excess air 2. Dry-basis CO2 mole fraction?", flue,
         "the value 2 of excess_air has no percent sign: 2 % or a fraction 2 (200 %), an excess given with no sign?",
         R"j({"fuel":"C3H8"})j"},
        {"Methane burned with excess air 3, reactants at 300 K. Adiabatic flame temperature?", flame,
         "the value 3 of excess_air has no percent sign", R"j({"fuel":"CH4","T_in":"300 K"})j"},
        {"Batch reactor, first order, k = 0.1 1/min: reaction time for conversion 90?", batch,
         "the value 90 of X has no percent sign: 90 % or a fraction 90 (9000 %), above any share?",
         R"j({"k":"0.1 1/min"})j"},
        {"Ergun: particles dp = 4 mm, porosity 36, air vs = 0.8 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, L = 3 m. dP?",
         "chemeng_ergun_pressure_drop", "the value 36 of eps has no percent sign",
         R"j({"dp":"4 mm","vs":"0.8 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"3 m"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m3, Q = 0.01 m3/s, efficiency 70. Shaft power?", pump,
         "the value 70 of eta has no percent sign", pump_form.c_str()},
        {"Fenske: relative volatility 2.5, distillate 95, bottoms 5. Minimum stages?",
         "chemeng_fenske_minimum_stages", "the value 5 of xB has no percent sign", R"j({"alpha":2.5})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A correction into another unit of the same kind ("400 K, or rather 420
// °F") is another quantity, not a figure put right: which of unit and
// number slipped the words do not tell, so the value is left out with a
// doubt. Put right in the unit it was stated in, it is read in its place.
TEST(SureReading, ACorrectionIntoAnotherUnitIsRefused) {
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* water = "Water, Antoine A = 8.07131, B = 1730.63, C = 233.426 (mmHg, °C, log10). ";
    constexpr const char* constants = R"j("A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10")j";
    const std::string form = std::string("{") + constants + "}";
    const std::string at_420_k = std::string("{") + constants + R"j(,"T":"420 K"})j";
    const std::string at_110_c = std::string("{") + constants + R"j(,"T":"110 °C"})j";
    const std::string q[] = {
        std::string(water) + "T = 400 K, or rather 420 K. Vapour pressure?",
        std::string(water) + "T = 100 °C, make that 110 °C. Vapour pressure?",
        std::string(water) + "T = 400 K, or rather 420 °F. Vapour pressure?",
    };
    const Answered answered[] = {
        {q[0].c_str(), antoine, "Psat", at_420_k.c_str()},
        {q[1].c_str(), antoine, "Psat", at_110_c.c_str()},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {q[2].c_str(), antoine, "the question corrects T from 400 K ('or rather 420 °F') into another unit",
         form.c_str()},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// Where the question says the fluid is one phase ("n-butane vapour", "propane
// gas", "hexane liquid") and asks the other phase's root, which was meant is
// unsure; the phase asked and stated alike, a phase asked with none stated,
// and both phases asked stay answered.
TEST(SureReading, AResultOfAPhaseTheFluidIsNotSaidToBeIsRefused) {
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* butane = R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K","P":"10 bar"})j";
    constexpr const char* hexane = R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"300 K","P":"10 bar"})j";
    constexpr const char* propane = R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"300 K","P":"5 bar"})j";
    const Answered answered[] = {
        {"Peng-Robinson: n-butane vapour at 400 K and 10 bar; Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Vapour Z?",
         pr, "Z_vapour", butane},
        {"Peng-Robinson: n-hexane liquid at 300 K and 10 bar; Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975. Liquid Z?",
         pr, "Z_liquid", hexane},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 300 K, P = 10 bar. Liquid-root Z?", pr,
         "Z_liquid", hexane},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"Peng-Robinson: n-butane vapour at 400 K and 10 bar; Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Liquid Z?",
         pr, "the question says the fluid is a vapour, but asks its liquid Z", butane},
        {"Peng-Robinson: n-hexane liquid at 300 K and 10 bar; Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975. Vapour Z?",
         pr, "the question says the fluid is a liquid, but asks its vapour Z", hexane},
        {"SRK: propane gas at 300 K and 5 bar; Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152. Fugacity coefficient of "
         "the liquid?",
         srk, "the question says the fluid is a gas, but asks its liquid phi", propane},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// A prefix in the wrong case, a prefix too small or too large, or an
// exponent whose minus was dropped puts a value orders of magnitude outside
// any real case of its kind: a critical temperature in millikelvin, a
// diffusivity of 1e5 m2/s, a time in megaseconds, a reactor its feed passes
// in a microsecond, a solvent a million times lighter than its feed. Each is
// refused with that value left out of the form, and so is a unit typed on
// past what reads ("cP.s"); real values at the edges of their kind (a tight
// rock, a liquid's diffusivity, a gas's density, a millilitre reactor) stay
// answered.
TEST(SureReading, AUnitSlipThatPutsAValueBeyondAnyRealCaseIsRefused) {
    constexpr const char* riedel = "chemeng_riedel_heat_of_vaporization";
    constexpr const char* film = "chemeng_stefan_diffusion_flux";
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* series3 = "chemeng_cstrs_in_series_first_order";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* drawdown = "chemeng_line_source_drawdown";
    const Refused refused[] = {
        {"Riedel: Tb = 351.4 K, Tc = 513.9 mK, Pc = 61.4 bar. Hvap at Tb?", riedel,
         "Tc = 513.9 mK, far outside any real critical temperature; check the unit",
         R"j({"Tb":"351.4 K","Pc":"61.4 bar"})j"},
        {"Virial: T = 350 K, P = 5 bar, Tc = 425.1 K, Pc = 37.96 mbar, omega = 0.2. Z?",
         "chemeng_virial_compressibility", "Pc = 37.96 mbar, far outside any real critical pressure",
         R"j({"T":"350 K","P":"5 bar","Tc":"425.1 K","omega":0.2})j"},
        {"Reaction enthalpy at temperature: dH0 = -92.2 kJ/mol at T0 = 298 K, T = 700 mK, nu = [-1, -3, 2], "
         "cp = [[29,0,0,0],[29,0,0,0],[35,0,0,0]]. dH?",
         "chemeng_reaction_enthalpy_at_temperature", "T = 700 mK, far outside any real temperature wanted"},
        // The minus of the exponent dropped, and a prefix too small for a gas.
        {"Stefan flux: D = 2.6e4 m2/s, P = 1 atm, T = 298 K, L = 0.1 m, yA1 = 0.03, yA2 = 0. NA?", film,
         "far outside any real gas diffusivity of A in B; check the unit or the sign of the exponent",
         R"j({"P":"1 atm","T":"298 K","L":"0.1 m","yA1":0.03,"yA2":0.0})j"},
        {"Stefan flux: D = 1.5e-5 mm2/s, P = 1 atm, T = 298 K, L = 0.1 m, yA1 = 0.03, yA2 = 0. NA?", film,
         "D = 1.5e-5 mm^2/s, far outside any real gas diffusivity of A in B; check the unit)"},
        // A diffusion path of metres is the centimetre's slip.
        {"Stefan tube: D 2.6e-5 m2/s, 101.3 kPa, 25 C, path 10 m, yA 0.0313 at the surface, 0 at the top. Flux?",
         film, "L = 10 m, far outside any real film thickness"},
        {"Line source drawdown: q = 0.001 m3/s, mu = 1 mPa s, k = 5e14 m2, h = 10 m, phi = 0.2, ct = 1e-9 1/Pa, "
         "r = 0.1 m, t = 1 h, pi = 300 bar. Pressure drop?",
         drawdown, "k = 5e14 m^2, far outside any real permeability; check the unit or the sign of the exponent"},
        {"Horner buildup: q = 2e3 m3/s, mu = 1 cP, h = 10 m, tp = 100 h, dt = [1, 2, 4, 8] h, "
         "pws = [200, 205, 208, 210] bar. Permeability?",
         "chemeng_horner_buildup", "q = 2e3 m^3/s, far outside any real flow rate before shut-in"},
        {"Cake filtration: dP = 2 bar, A = 1 m2, mu = 1 MPa s, alpha = 1e11 m/kg, c = 10 kg/m3, Rm = 1e10 1/m, "
         "t = 600 s. Volume?",
         "chemeng_cake_filtration_volume", "mu = 1 MPa*s, far outside any real filtrate viscosity"},
        {"NPSH available: p_s = 1 atm, p_v = 3.17 kPa, rho = 998 g/m3, z_s = 2 m, h_f = 0.5 m. NPSHa?",
         "chemeng_npsh_available", "rho = 998 g/m^3, far outside any real liquid density"},
        {"Ergun: dp = 2 mm, eps = 0.4, vs = 0.05 m/s, rho = 800 Mg/m3, mu = 1 mPa s, L = 1 m. Pressure drop?", ergun,
         "rho = 800 Mg/m^3, far outside any real fluid density"},
        {"Batch heating: m = 500 kg, cp = 4.2 kJ/(kg K), UA = 5 mW/K, T_s = 150 degC, T0 = 20 degC, t = 2 h. "
         "Temperature?",
         heating, "UA = 5 mW/K, far outside any real overall heat-transfer coefficient"},
        {"Binary separator: F = 20 Mmol/s, zF = 0.5, xD = 0.9, xB = 0.1. D?", separator,
         "F = 20 Mmol/s, far outside any real feed molar flow", R"j({"zF":0.5,"xD":0.9,"xB":0.1})j"},
        // Nobody times a process in megaseconds, whatever the value.
        {"Batch conversion first order: k = 0.01 1/s, t = 2 Ms. Conversion?", "chemeng_batch_conversion_first_order",
         "t = 2 Ms, which is 2 megaseconds; check the unit (ms?)", R"j({"k":"0.01 1/s"})j"},
        {"Batch first order: k = 0.1 1/Ms, X = 0.9. Time?", "chemeng_batch_time_first_order",
         "k = 0.1 1/Ms, a unit in megaseconds; check the unit (1/ms?)", R"j({"X":0.9})j"},
        // Each value alone is possible; together no real vessel has them,
        // and which is the slip the reader cannot tell.
        {"Series of 3 first-order CSTRs: N = 3, v0 = 0.01 m3/s, V = 5 mm3, k = 0.002 1/s. Conversion?", series3,
         "V = 5 mm^3 and v0 = 0.01 m^3/s, a residence time of 5e-07 s that no real vessel has"},
        {"CSTR: v0 = 0.5 mm3/s, V = 50 m3, k = 0.01 1/s, first order. Conversion?", cstr,
         "a residence time of 1e+11 s that no real vessel has", R"j({"k":"0.01 1/s"})j"},
        {"Crosscurrent extraction: F = 100 kg/s, S = 50 mg/s, K = 2, N = 3, XF = 0.1. XN?",
         "chemeng_crosscurrent_extraction", "F = 100 kg/s and S = 50 mg/s, streams 2e+06 times apart",
         R"j({"K":2.0,"N":3.0,"XF":0.1})j"},
        // A unit typed on past what reads is garbled, not cut short.
        {"Ergun: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m3, mu = 1 cP.m, L = 1 m. Pressure drop?",
         ergun, "mu = 1 cP.m, a unit read only as far as cP; check the unit"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Riedel: Tb = 351.4 K, Tc = 513.9 K, Pc = 61.4 bar. Hvap at Tb?", riedel, "Hvap_b",
         R"j({"Tb":"351.4 K","Tc":"513.9 K","Pc":"61.4 bar"})j"},
        {"Peng-Robinson: Tc = 190.6 K, Pc = 4.599 MPa, omega = 0.012, T = 300 K, P = 50 bar. Vapour Z?",
         "chemeng_peng_robinson", "Z_vapour",
         R"j({"Tc":"190.6 K","Pc":"4.599 MPa","omega":0.012,"T":"300 K","P":"50 bar"})j"},
        // A final temperature just above freezing, written in degrees Celsius.
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, c = 0, d = 0, T1 = -50 degC, T2 = 0.5 degC. Q?",
         "chemeng_sensible_heat_cp_polynomial", "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"c":0.0,"d":0.0,"T1":"-50 degC","T2":"0.5 degC"})j"},
        {"Stefan flux: D = 2.6e-5 m2/s, P = 1 atm, T = 298 K, L = 0.1 m, yA1 = 0.03, yA2 = 0. NA?", film, "NA",
         R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"298 K","L":"0.1 m","yA1":0.03,"yA2":0.0})j"},
        {"Equimolar counterdiffusion: D = 0.23 cm2/s, P = 101.325 kPa, T = 298 K, L = 0.1 m, yA1 = 0.2, yA2 = 0.05. "
         "Flux NA?",
         "chemeng_equimolar_counterdiffusion", "NA",
         R"j({"D":"0.23 cm^2/s","P":"101.325 kPa","T":"298 K","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
        // A gas through a bed of 5 mm particles: a density of 1.2 kg/m3.
        {"Ergun: dp = 5 mm, eps = 0.4, vs = 0.05 m/s, rho = 1.2 kg/m3, mu = 0.018 mPa s, L = 1 m. Pressure drop?",
         ergun, "dP",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.05 m/s","rho":"1.2 kg/m^3","mu":"0.018 mPa*s","L":"1 m"})j"},
        {"Radial flow: k = 100 mD, h = 30 ft, mu = 1.5 cP, pe = 3000 psia, pw = 2500 psia, re = 1000 ft, "
         "rw = 0.3 ft. q?",
         darcy, "q",
         R"j({"k":"100 mD","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        // A millilitre reactor fed millilitres a minute is a real one.
        {"CSTR: v0 = 5 mL/min, V = 50 mL, k = 0.01 1/s, first order. Conversion?", cstr, "X",
         R"j({"v0":"5 mL/min","V":"50 mL","k":"0.01 1/s"})j"},
        {"FOPDT: K = 2, tau = 300 ms, theta = 60 ms, M = 5, t = 0.5 s. Output y?", "chemeng_fopdt_step_response", "y",
         R"j({"K":2.0,"tau":"300 ms","theta":"60 ms","M":5.0,"t":"0.5 s"})j"},
        {"Countercurrent extraction: F = 100 kg/h, S = 80 kg/h, K = 1.5, N = 4, XF = 0.1, YS = 0. XN?",
         "chemeng_countercurrent_extraction", "XN",
         R"j({"F":"100 kg/h","S":"80 kg/h","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A density a thousand times off (g/L for g/cm3, the lb/ft3 figure written
// as g/L) puts a liquid below any liquid, water below water, or a slurry
// above any a pump moves. The density is bounded as a liquid's where the
// capability's fluid is one or the words name one; a gas through a packed
// bed, a light liquefied gas, a brine and mercury stay answered.
TEST(SureReading, ADensityOrASlurryAThousandTimesOffIsRefused) {
    constexpr const char* filtration = "chemeng_cake_filtration_volume";
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* npsh = "chemeng_npsh_available";
    const Refused refused[] = {
        {"Cake filtration: A = 2 m2, dP = 150 kPa, mu = 1 cP, alpha = 2e11 m/kg, c = 15 g/cm3, Rm = 5e10 1/m, "
         "20 min. V?",
         filtration, "c = 15 g/cm^3, far outside any real mass of dry cake deposited per volume of filtrate",
         R"j({"A":"2 m^2","dP":"150 kPa","mu":"1 cP","alpha":"2e11 m/kg","Rm":"5e10 1/m","t":"20 min"})j"},
        {"Carman: water, rho 1 g/L, mu 1 cP, dp 0.5 mm, eps 0.42, vs 2 mm/s, L 0.8 m. dP?", carman,
         "the question writes rho = 1 g/L, far below water's density; check the unit",
         R"j({"dp":"0.5 mm","eps":0.42,"vs":"2 mm/s","mu":"1 cP","L":"0.8 m"})j"},
        {"Carman: oil, rho 0.85 g/L, mu 5 cP, dp 0.5 mm, eps 0.42, vs 2 mm/s, L 0.8 m. dP?", carman,
         "rho = 0.85 g/L, far below any liquid's density"},
        {"Ergun, water through a sand bed: dp = 1 mm, eps = 0.4, vs = 0.01 m/s, rho = 0.998 g/L, mu = 1 cP, "
         "L = 1 m. Pressure drop?",
         ergun, "far below water's density"},
        {"Pump head: p1 = 14.7 psia, p2 = 80 psia, water rho = 62.4 g/L. H?", pump,
         "the question writes rho = 62.4 g/L, far below water's density; check the unit",
         R"j({"p1":"14.7 psi","p2":"80 psi"})j"},
        // The capability pumps a liquid whatever the words say.
        {"Pump head: p1 = 1 bar, p2 = 5 bar, rho = 150 kg/m3. H?", pump, "rho = 150 kg/m^3, far below any liquid's density",
         R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, rho = 30 g/cm3. H?", pump, "rho = 30 g/cm^3, far above any liquid's density"},
        {"NPSH available: p_s = 1 atm, p_v = 3.17 kPa, rho = 62.4 kg/m3, z_s = 2 m, h_f = 0.5 m. NPSHa?", npsh,
         "rho = 62.4 kg/m^3, far below any liquid's density"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Cake filtration: A = 2 m2, dP = 150 kPa, mu = 1 cP, alpha = 2e11 m/kg, c = 20 kg/m3, Rm = 5e10 1/m, "
         "20 min. V?",
         filtration, "V",
         R"j({"A":"2 m^2","dP":"150 kPa","mu":"1 cP","alpha":"2e11 m/kg","c":"20 kg/m^3","Rm":"5e10 1/m","t":"20 min"})j"},
        {"Carman: water, rho 1 g/cm3, mu 1 cP, dp 0.5 mm, eps 0.42, vs 2 mm/s, L 0.8 m. dP?", carman, "dP",
         R"j({"dp":"0.5 mm","eps":0.42,"vs":"2 mm/s","rho":"1 g/cm^3","mu":"1 cP","L":"0.8 m"})j"},
        // A gas may be the bed's fluid: its density is no slip.
        {"Carman: air, rho 1.2 kg/m3, mu 0.018 cP, dp 0.5 mm, eps 0.42, vs 0.2 m/s, L 0.8 m. dP?", carman, "dP",
         R"j({"dp":"0.5 mm","eps":0.42,"vs":"0.2 m/s","rho":"1.2 kg/m^3","mu":"0.018 cP","L":"0.8 m"})j"},
        {"Pump head: p1 = 1 bar, p2 = 10 bar, rho = 500 kg/m3. H?", pump, "H",
         R"j({"p1":"1 bar","p2":"10 bar","rho":"500 kg/m^3"})j"},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, brine rho = 1200 kg/m3. H?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1200 kg/m^3"})j"},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, rho = 13600 kg/m3. H?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"13600 kg/m^3"})j"},
        {"Pump head: p1 = 14.7 psia, p2 = 80 psia, water rho = 62.4 lb/ft3. H?", pump, "H",
         R"j({"p1":"14.7 psi","p2":"80 psi","rho":"62.4 lb/ft^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A scale between a list and its unit ("thousand bbl", "x 10^5 bbl", "e3
// bbl"), an oilfield prefix on a unit no choice offers ("Mbbl", "MMscf/d",
// "MMm3/d") or a power of ten the last item alone took in makes the numbers
// a thousand or a million times what they stand for in the capability's
// unit: the list and its choice of unit are left out of the form. The
// units the choices offer stay answered.
TEST(SureReading, AScaleBetweenAListAndItsUnitLeavesTheListOut) {
    constexpr const char* havlena = "chemeng_havlena_odeh_oil_in_place";
    constexpr const char* backpressure = "chemeng_gas_well_backpressure";
    constexpr const char* et = R"j({"Et":[0.0101,0.0278,0.0485,0.0712]})j";
    constexpr const char* kpa_pwf = R"j({"pwf":[2779.0,2717.0,2610.0,2500.0],"p_unit":"kPa","pr":"2814 kPa"})j";
    const Refused refused[] = {
        {"Havlena-Odeh: F 580.7, 1600, 2800, 4100 thousand bbl; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena,
         "the list of F is written in 'thousand bbl', a unit this capability does not take", et},
        {"Havlena-Odeh: F 92.32, 254.4, 445.2, 651.8 thousand m3; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena,
         "'thousand m3'", et},
        {"Havlena-Odeh: F 5.807, 16, 28, 41 x 10^5 bbl; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena,
         "the last item of the list of F (41e5) takes a power of ten the others lack", et},
        {"Havlena-Odeh: F 580.7, 1600, 2800, 4100 e3 bbl; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena,
         "'e3 bbl'", et},
        {"Havlena-Odeh: F 5.807, 16, 28, 41 \u00D7 10\u2075 bbl; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena,
         "the last item of the list of F (41e5) takes a power of ten the others lack", et},
        {"Havlena-Odeh: F 580.7, 1600, 2800, 4100 Mbbl; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena, "'Mbbl'",
         et},
        {"Havlena-Odeh: F 580.7, 1600, 2800, 4100 kbbl; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena, "'kbbl'",
         et},
        {"Havlena-Odeh: F 0.5807, 1.6, 2.8, 4.1 MMrb; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena, "'MMrb'", et},
        {"Backpressure test: rates 4.288, 9.265, 15.552, 20.177 MMscf/d at pwf 403.1, 394.0, 378.5, 362.6 psia; "
         "shut-in 408.2 psia. AOF?",
         backpressure, "the list of q is written in 'MMscf/d', a unit this capability does not take",
         R"j({"pwf":[403.1,394.0,378.5,362.6],"p_unit":"psi","pr":"408.2 psi"})j"},
        {"Backpressure test: rates 121.4, 262.4, 440.4, 571.4 thousand m3/d at pwf 2779, 2717, 2610, 2500 kPa; "
         "shut-in 2814 kPa. AOF?",
         backpressure, "'thousand m3/d'", kpa_pwf},
        {"Backpressure test: rates 0.1214, 0.2624, 0.4404, 0.5714 MMm3/d at pwf 2779, 2717, 2610, 2500 kPa; "
         "shut-in 2814 kPa. AOF?",
         backpressure, "'MMm3/d'", kpa_pwf},
        // The unit after the scale chooses nothing: "MMscf" is no unit of
        // the thousands written.
        {"Gas p/z: p 3200, 2925, 2525, 2125 psia; z 0.85, 0.84, 0.83, 0.82; Gp 0, 15, 35, 55 thousand MMscf. GIIP?",
         "chemeng_gas_pz_material_balance", "could not be read completely", "{}"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Havlena-Odeh: F 580700, 1600000, 2800000, 4100000 bbl; Et 0.0101, 0.0278, 0.0485, 0.0712. N?", havlena,
         "N",
         R"j({"F":[580700.0,1600000.0,2800000.0,4100000.0],"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j"},
        // "Mscf" is a unit a choice offers, and "psia" is the psi.
        {"Backpressure test: rates 4288, 9265, 15552, 20177 Mscf/d at pwf 403.1, 394.0, 378.5, 362.6 psia; "
         "shut-in 408.2 psia. AOF?",
         backpressure, "AOF",
         R"j({"q":[4288.0,9265.0,15552.0,20177.0],"pwf":[403.1,394.0,378.5,362.6],"q_unit":"Mscf_per_day",)j"
         R"j("p_unit":"psi","pr":"408.2 psi"})j"},
        {"Gas p/z: p = [3200, 2925, 2525] psia; z = [0.85, 0.84, 0.83]; Gp = [0, 15, 35] Bscf. Gas in place?",
         "chemeng_gas_pz_material_balance", "G",
         R"j({"p":[3200,2925,2525],"z":[0.85,0.84,0.83],"Gp":[0,15,35],"p_unit":"psi","gp_unit":"Bscf"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A length in kilometres where metres are meant, a concentration in kmol
// where mol is meant, a decimal point slipped in a parameter that has no
// unit, a power of ten whose minus slipped in: each puts the value beyond
// any real case of its meaning (a net pay, a packed bed, a liquid, an
// acentric factor, a cake), or beside the other values beyond any real
// case (a jacket heating a tonne in seconds, a heat of vaporisation far
// below R Tc, a temperature far below the range of Antoine coefficients).
// Refused, with that value left out of the form; real values at the edges
// of their kind stay answered.
TEST(SureReading, AValueBeyondAnyRealCaseOfItsMeaningIsRefused) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* mixing = "chemeng_unsteady_mixing_tank";
    constexpr const char* riedel = "chemeng_riedel_heat_of_vaporization";
    constexpr const char* kesler = "chemeng_lee_kesler_vapour_pressure";
    constexpr const char* peng = "chemeng_peng_robinson";
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Refused refused[] = {
        {"Radial flow: k = 500 md, h = 20 km, mu = 2 cP, pe = 100 bar, pw = 60 bar, re = 200 m, rw = 0.1 m. Rate?",
         darcy, "the question writes h = 20 km, far outside any real net pay thickness; check the unit",
         R"j({"k":"500 md","mu":"2 cP","pe":"100 bar","pw":"60 bar","re":"200 m","rw":"0.1 m"})j"},
        {"Radial flow: k = 500 md, h = 20 m, mu = 2 cP, pe = 100 mbar, pw = 60 mbar, re = 200 m, rw = 0.1 m. Rate?",
         darcy, "pe = 100 mbar, far outside any real pressure at the drainage radius",
         R"j({"k":"500 md","h":"20 m","mu":"2 cP","re":"200 m","rw":"0.1 m"})j"},
        {"Pump: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3, dz = 2 km. Head?", pump,
         "dz = 2 km, far outside any real elevation of the discharge gauge above the suction gauge; check the unit",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
        {"Ergun: dp = 3 mm, eps = 0.4, vs = 0.5 m/s, rho = 1000 kg/m3, mu = 1 mPa s, L = 1 km. Pressure drop?", ergun,
         "L = 1 km, far outside any real bed depth",
         R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1000 kg/m^3","mu":"1 mPa*s"})j"},
        // A liquid at 50 m/s through a bed: which of the two slipped is unsure.
        {"Ergun: dp = 3 mm, eps = 0.4, vs = 0.05 km/s, rho = 1000 kg/m3, mu = 1 mPa s, L = 3 m. Pressure drop?", ergun,
         "vs = 0.05 km/s and rho = 1000 kg/m^3, a liquid speed no real case has outside a jet",
         R"j({"dp":"3 mm","eps":0.4,"mu":"1 mPa*s","L":"3 m"})j"},
        {"Cake filtration: A = 1 m2, dP = 1 bar, mu = 1 cP, alpha = 1e-11 m/kg, c = 20 kg/m3, Rm = 1e10 1/m, "
         "t = 10 min. Filtrate volume?",
         "chemeng_cake_filtration_volume",
         "alpha = 1e-11 m/kg, far outside any real specific cake resistance; check the unit or the sign of the exponent",
         R"j({"A":"1 m^2","dP":"1 bar","mu":"1 cP","c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j"},
        {"Mixing tank: V = 10 m3, q = 0.01 m3/s, C_in = 500 kmol/m3, C0 = 0 mol/m3, t = 1000 s. C?", mixing,
         "C_in = 500 kmol/m^3, far outside any real inlet concentration",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C0":"0 mol/m^3","t":"1000 s"})j"},
        // 40 kmol/m3 is a liquid's, not an ideal gas's.
        {"Gas-phase PFR, second order: FA0 = 10 mol/s, CA0 = 40 kmol/m3, k = 0.001 m3/(mol s), eps = 1, X = 0.8. "
         "Volume?",
         "chemeng_pfr_gas_volume_second_order", "CA0 = 40 kmol/m^3, far outside any ideal gas's concentration of A",
         R"j({"FA0":"10 mol/s","k":"0.001 m^3/(mol*s)","eps":1.0,"X":0.8})j"},
        {"Blending: W = [[0.9, 0.1], [0.2, 0.8]], p = [0.5, 0.5], P = 100 Mg/s. F1?", "chemeng_blending_flows",
         "P = 100 Mg/s, far outside any real product mass flow", R"j({"W":[[0.9,0.1],[0.2,0.8]],"p":[0.5,0.5]})j"},
        {"Riedel: Tb = 294 K, Tc = 466 K, Pc = 55.5 kPa. Hvap at the normal boiling point?", riedel,
         "Pc = 55.5 kPa, far outside any real critical pressure", R"j({"Tb":"294 K","Tc":"466 K"})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 kbar. Z vapour?", peng,
         "P = 10 kbar, far outside any real pressure",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K"})j"},
        // Pure numbers: a decimal point, not a unit, slipped.
        {"Lee-Kesler: T = 400 K, Tc = 568.7 K, Pc = 24.9 bar, omega = 3.99. Psat?", kesler,
         "the question writes omega = 3.99, far outside any real acentric factor; check the decimal point",
         R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar"})j"},
        {"NRTL: x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 3], [3, 0]]. gamma1?",
         "chemeng_nrtl_activity_coefficients",
         "the list of alpha holds 3, far outside any real non-randomness parameters alpha_ij; check the decimal point",
         R"j({"x":[0.3,0.7],"tau":[[0,0.8],[1.2,0]]})j"},
        {"UNIQUAC: x = [0.3, 0.7], r = [2105.5, 920], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]]. gamma1?",
         "chemeng_uniquac_activity_coefficients", "the list of r holds 2105.5, far outside any real UNIQUAC volume",
         R"j({"x":[0.3,0.7],"q":[1.972,1.4],"tau":[[1,0.9],[1.1,1]]})j"},
        // One value of the list slipped: 257 for 2.57, beside a plausible 0.92.
        {"UNIQUAC: x = [0.3, 0.7], r = [257, 0.92], q = [2.34, 1.4], tau = [[1, 0.75], [1.2, 1]]. gamma1?",
         "chemeng_uniquac_activity_coefficients", "the list of r holds 257, far outside any real UNIQUAC volume",
         R"j({"x":[0.3,0.7],"q":[2.34,1.4],"tau":[[1,0.75],[1.2,1]]})j"},
        {"UNIQUAC: x = [0.3, 0.7], r = [2.57, 0.92], q = [234, 1.4], tau = [[1, 0.75], [1.2, 1]]. gamma1?",
         "chemeng_uniquac_activity_coefficients", "the list of q holds 234, far outside any real UNIQUAC area",
         R"j({"x":[0.3,0.7],"r":[2.57,0.92],"tau":[[1,0.75],[1.2,1]]})j"},
        {"Modified Raoult bubble P: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] MPa. P?",
         "chemeng_modified_raoult_bubble_pressure",
         "the list of Psat holds 55 MPa, far outside any real vapour pressure of each pure component at the "
         "temperature; check the unit",
         R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"p_unit":"MPa"})j"},
        // Values possible alone, beyond any real case beside the others.
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 kW/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. T?",
         heating, "UA = 2000 kW/K and m = 1000 kg, a heating time constant m cp/UA of 2.1 s",
         R"j({"cp":"4180 J/(kg*K)","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Watson: T = 25 degC, T_ref = 100 degC, Hvap_ref = 40.656 J/mol, Tc = 647.1 K. Hvap?",
         "chemeng_watson_heat_of_vaporization",
         "Hvap_ref = 40.656 J/mol and Tc = 647.1 K, a heat of vaporisation of 0.0076 R Tc",
         R"j({"T":"25 degC","T_ref":"100 degC"})j"},
        {"Water: Antoine A = 8.07131, B = 1730.63, C = 233.426 (mmHg, degC, log10). Psat at 80 K?", antoine,
         "T = 80 K, far below the range of these Antoine coefficients (they boil at 373 K at one atmosphere)",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
        {"Sensible heat: n = 10 mol, a = 29, b = 2, T1 = 300 K, T2 = 500 K. Q?", sensible,
         "b = 2, which gives cp = 1.03e+03 J/(mol K) at 500 K, more than ten times a = 29",
         R"j({"n":"10 mol","a":29.0,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        // A tight rock, a heavy oil and a deep reservoir.
        {"Radial flow: k = 1e-18 m2, h = 20 m, mu = 5000 cP, pe = 500 bar, pw = 300 bar, re = 300 m, rw = 0.1 m. "
         "Rate?",
         darcy, "q",
         R"j({"k":"1e-18 m^2","h":"20 m","mu":"5000 cP","pe":"500 bar","pw":"300 bar","re":"300 m","rw":"0.1 m"})j"},
        // A lab tank, and a concentrated liquid (pure water holds 55 kmol/m3).
        {"Mixing tank: V = 50 mL, q = 1 mL/min, C_in = 15 kmol/m3, C0 = 0 mol/m3, t = 10 min. C?", mixing, "C",
         R"j({"V":"50 mL","q":"1 mL/min","C_in":"15 kmol/m^3","C0":"0 mol/m^3","t":"10 min"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 20 kW/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. T?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"20 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        // A gas through a deep bed at some metres a second.
        {"Ergun: dp = 3 mm, eps = 0.4, vs = 2 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, L = 30 m. Pressure drop?", ergun,
         "dP", R"j({"dp":"3 mm","eps":0.4,"vs":"2 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"30 m"})j"},
        // Hydrogen's negative acentric factor, a heavy hydrocarbon's 0.9.
        {"Virial: T = 300 K, P = 50 bar, Tc = 33.2 K, Pc = 13 bar, omega = -0.22. Z?", "chemeng_virial_compressibility",
         "Z", R"j({"T":"300 K","P":"50 bar","Tc":"33.2 K","Pc":"13 bar","omega":-0.22})j"},
        {"Lee-Kesler: T = 600 K, Tc = 768 K, Pc = 11.1 bar, omega = 0.9. Psat?", kesler, "Psat",
         R"j({"T":"600 K","Tc":"768 K","Pc":"11.1 bar","omega":0.9})j"},
        {"Peng-Robinson: Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011, T = 300 K, P = 500 bar. Z vapour?", peng,
         "Z_vapour", R"j({"Tc":"190.6 K","Pc":"45.99 bar","omega":0.011,"T":"300 K","P":"500 bar"})j"},
        // Helium, whose critical pressure is a little over two bar.
        {"Riedel: Tb = 4.2 K, Tc = 5.2 K, Pc = 2.27 bar. Hvap at the normal boiling point?", riedel, "Hvap_b",
         R"j({"Tb":"4.2 K","Tc":"5.2 K","Pc":"2.27 bar"})j"},
        // Nitrogen's coefficients in kelvin, at its cryogenic 77 K.
        {"Antoine for nitrogen: A = 3.7362, B = 264.651, C = -6.788 (bar, K, log10). Psat at 77 K?", antoine, "Psat",
         R"j({"A":3.7362,"B":264.651,"C":-6.788,"units":"bar_K","base":"log10","T":"77 K"})j"},
        // A large molecule's cp grows many times over its small intercept.
        {"Sensible heat: n = 10 mol, a = -7.913, b = 0.9609, c = -5.288e-4, T1 = 400 K, T2 = 600 K. Q?", sensible, "Q",
         R"j({"n":"10 mol","a":-7.913,"b":0.9609,"c":-0.0005288,"T1":"400 K","T2":"600 K"})j"},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.05], [12, 1]]. gamma1?", "chemeng_wilson_activity_coefficients",
         "gamma1", R"j({"x":[0.3,0.7],"Lam":[[1,0.05],[12,1]]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A time, a rate or a height no real plant, well or pump has (a process lag
// of months, a filtration of years, a decline over millennia or losing
// e^25 of the rate in a year, a suction column of 200 m), and an Antoine
// temperature or pressure far outside where any set of coefficients holds:
// refused, with that value left out of the form. The real extremes (a
// storage tank's 100 h lag, a 50-year decline, a day-long filtration,
// water at its triple point or at 200 degC, a boiling point at 1 mmHg, a
// tank 30 m above the pump) stay answered.
TEST(SureReading, ATimeRateOrStateBeyondAnyRealCaseIsRefused) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* exponential = "chemeng_exponential_decline";
    constexpr const char* filtration = "chemeng_cake_filtration_volume";
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* water = "Antoine water A = 8.07131, B = 1730.63, C = 233.426 (mmHg, degC, log10). ";
    constexpr const char* benzene = "Antoine benzene A = 6.90565, B = 1211.033, C = 220.79 (mmHg, degC, log10). ";
    constexpr const char* water_form =
        R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j";
    const auto q = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string cold_water = q(water, "Psat at -150 degC?"), hot_benzene = q(benzene, "Psat at 1500 degC?"),
                      hot_kelvin = q(benzene, "Psat at 1200 K?"), thin_vacuum = q(water, "Boiling point at 1e-6 mmHg?"),
                      crushing = q(water, "Boiling point at 5000 bar?");
    const Refused refused[] = {
        {"FOPDT: K = 2, tau = 5000 h, theta = 1 min, M = 5. y at t = 6 min?", fopdt,
         "tau = 5000 h, far outside any real process time constant; check the unit",
         R"j({"K":2.0,"theta":"1 min","M":5.0,"t":"6 min"})j"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 25 1/yr. q after 5 yr?", exponential,
         "Di = 25 1/yr, far outside any real initial nominal decline rate", R"j({"qi":"1000 bbl/day","t":"5 yr"})j"},
        {"Hyperbolic decline: qi = 800 bbl/d, Di = 50 1/yr, b = 0.9. Rate after 3 years?",
         "chemeng_hyperbolic_decline", "Di = 50 1/yr, far outside any real initial nominal decline rate",
         R"j({"qi":"800 bbl/day","b":0.9,"t":"3 yr"})j"},
        {"Exponential decline: qi = 500 bbl/d, Di = 0.3 1/yr. Rate after 2000 years?", exponential,
         "t = 2000 yr, far outside any real time since the start of the decline",
         R"j({"qi":"500 bbl/day","Di":"0.3 1/yr"})j"},
        {"Cake filtration: A = 1 m2, dP = 1 bar, mu = 1 cP, alpha = 1e11 m/kg, c = 20 kg/m3, Rm = 1e10 1/m, "
         "t = 90 days. Filtrate volume?",
         filtration, "far outside any real filtration time",
         R"j({"A":"1 m^2","dP":"1 bar","mu":"1 cP","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m"})j"},
        {"NPSH available: p_s = 2 bar, p_v = 0.023 bar, rho = 998 kg/m3, z_s = 200 m, h_f = 0.5 m. NPSHa?", npsh,
         "z_s = 200 m, far outside any real liquid surface above the pump inlet",
         R"j({"p_s":"2 bar","p_v":"0.023 bar","rho":"998 kg/m^3","h_f":"0.5 m"})j"},
        {"NPSH available: p_s = 1 atm, p_v = 3.17 kPa, rho = 998 kg/m3, z_s = -150 m, h_f = 0.5 m. NPSHa?", npsh,
         "z_s = -150 m, far outside any real liquid surface above the pump inlet"},
        // Above the coefficients' 0.3 Tb, but at a pressure of 1e-13 mmHg.
        {cold_water.c_str(), antoine,
         "T = -150 degC, far below the range of these Antoine coefficients (they boil at 373 K at one atmosphere)",
         water_form},
        {hot_benzene.c_str(), antoine, "T = 1500 degC, far above the range of these Antoine coefficients",
         R"j({"A":6.90565,"B":1211.033,"C":220.79,"units":"mmHg_degC","base":"log10"})j"},
        // Below 1000 bar by the equation, but over three times the boiling point.
        {hot_kelvin.c_str(), antoine, "T = 1200 K, far above the range of these Antoine coefficients"},
        {thin_vacuum.c_str(), boiling, "P = 1e-6 mmHg, far below the range of these Antoine coefficients", water_form},
        {crushing.c_str(), boiling, "P = 5000 bar, far above the range of these Antoine coefficients", water_form},
    };
    for (const Refused& r : refused) expect_refused(r);
    const std::string triple = q(water, "Psat at 0.01 degC?"), hot_water = q(water, "Psat at 200 degC?"),
                      near_critical = q(benzene, "Psat at 250 degC?"), low = q(water, "Boiling point at 1 mmHg?");
    const Answered answered[] = {
        {"FOPDT: K = 1.5, tau = 100 h, theta = 2 h, M = 10. y at t = 50 h?", fopdt, "y",
         R"j({"K":1.5,"tau":"100 h","theta":"2 h","M":10.0,"t":"50 h"})j"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 0.5 1/yr. q after 50 yr?", exponential, "q",
         R"j({"qi":"1000 bbl/day","Di":"0.5 1/yr","t":"50 yr"})j"},
        // A shale well's steep first years.
        {"Hyperbolic decline: qi = 800 bbl/d, Di = 8 1/yr, b = 0.9. Rate after 3 years?", "chemeng_hyperbolic_decline",
         "q", R"j({"qi":"800 bbl/day","Di":"8 1/yr","b":0.9,"t":"3 yr"})j"},
        {"Cake filtration: A = 2 m2, dP = 2 bar, mu = 1 cP, alpha = 1e11 m/kg, c = 20 kg/m3, Rm = 1e10 1/m, "
         "t = 24 h. Filtrate volume?",
         filtration, "V",
         R"j({"A":"2 m^2","dP":"2 bar","mu":"1 cP","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"24 h"})j"},
        {triple.c_str(), antoine, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"0.01 degC"})j"},
        {hot_water.c_str(), antoine, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"200 degC"})j"},
        {near_critical.c_str(), antoine, "Psat",
         R"j({"A":6.90565,"B":1211.033,"C":220.79,"units":"mmHg_degC","base":"log10","T":"250 degC"})j"},
        {low.c_str(), boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"1 mmHg"})j"},
        {"NPSH available: p_s = 1 atm, p_v = 3.17 kPa, rho = 998 kg/m3, z_s = 30 m, h_f = 0.5 m. NPSHa?", npsh,
         "NPSHa", R"j({"p_s":"1 atm","p_v":"3.17 kPa","rho":"998 kg/m^3","z_s":"30 m","h_f":"0.5 m"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// "Water, Antoine A 8.07131, B 1730.63, C 233.426: boiling temperature at
// 300 bar?": a vapour pressure of a hundred bar or more, asked at or given
// by the coefficients, is no Antoine reading, as it is none of Raoult's law:
// it lies near or past the critical point (water's at 221 bar), where no fit
// holds and, past it, no boiling point exists. So is one a mmHg set labelled
// in bar gives at 60 degC. The form keeps the value, which is the
// question's. A boiling point at one atmosphere in any unit and a vapour
// pressure just under the bound stay answered.
TEST(SureReading, AnAntoineVapourPressureOfAHundredBarOrMoreIsRefused) {
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    const auto water = [](const char* asked) {
        return std::string("Water, Antoine log10 mmHg degC A 8.07131, B 1730.63, C 233.426. ") + asked;
    };
    const auto form = [](const char* value) {
        return std::string(R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10",)j") + value +
            "}";
    };
    const std::string at_300_bar = water("Boiling temperature at 300 bar?"), at_10_mpa = water("Boiling point at 10 MPa?"),
                      at_450 = water("Vapour pressure at 450 degC?"), at_400 = water("Vapour pressure at 400 degC?"),
                      form_300_bar = form(R"j("P":"300 bar")j"), form_10_mpa = form(R"j("P":"10 MPa")j"),
                      form_450 = form(R"j("T":"450 degC")j");
    const Refused refused[] = {
        {at_300_bar.c_str(), boiling,
         "the question writes P = 300 bar, above the range of these Antoine coefficients (they boil at 373 K at one "
         "atmosphere); at a hundred bar and more a vapour pressure lies near or past the critical point",
         form_300_bar.c_str()},
        {at_10_mpa.c_str(), boiling, "P = 10 MPa, above the range of these Antoine coefficients", form_10_mpa.c_str()},
        {at_450.c_str(), antoine,
         "the question writes T = 450 degC, where these Antoine coefficients give 461 bar; at a hundred bar and more",
         form_450.c_str()},
        {at_400.c_str(), antoine, "where these Antoine coefficients give 291 bar"},
        {"Antoine log10 P(bar) = 8.07131 − 1730.63/(T(°C) + 233.426). Vapour pressure at 60 degC?", antoine,
         "where these Antoine coefficients give 149 bar",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"bar_degC","base":"log10","T":"60 degC"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string at_mbar = water("Boiling temperature at 1013.25 mbar?"),
                      at_bar = water("Boiling temperature at 1.01325 bar?"),
                      at_300 = water("Vapour pressure at 300 degC?");
    const std::string form_mbar = form(R"j("P":"1013.25 mbar")j"), form_bar = form(R"j("P":"1.01325 bar")j"),
                      form_300 = form(R"j("T":"300 degC")j");
    const Answered answered[] = {
        {at_mbar.c_str(), boiling, "Tsat", form_mbar.c_str()},
        {at_bar.c_str(), boiling, "Tsat", form_bar.c_str()},
        // 90 bar, just under the bound.
        {at_300.c_str(), antoine, "Psat", form_300.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Antoine for benzene ...: vapour pressure at 300 degC?": past the named
// substance's critical temperature or pressure (benzene's at 562 K and
// 48.9 bar) there is no vapour pressure and no boiling point, though the
// equation gives a number well under a hundred bar; so too where the asked
// pressure gives a boiling point past it. The form keeps the value, which
// is the question's. Below the critical point, the same coefficients
// unnamed, or named for a substance they are not of, stay as before.
TEST(SureReading, AnAntoineReadingPastTheNamedSubstancesCriticalPointIsRefused) {
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    const auto benzene = [](const char* asked) {
        return std::string("Antoine for benzene A = 6.90565, B = 1211.033, C = 220.79 (mmHg, degC, log10): ") + asked;
    };
    const auto benzene_form = [](const char* value) {
        return std::string(R"j({"A":6.90565,"B":1211.033,"C":220.79,"units":"mmHg_degC","base":"log10",)j") + value +
            "}";
    };
    const std::string at_60_bar = benzene("boiling point at 60 bar?"), at_300 = benzene("vapour pressure at 300 degC?"),
                      at_800_psia = benzene("boiling point at 800 psia?"), at_590_k = benzene("vapour pressure at 590 K?"),
                      form_60_bar = benzene_form(R"j("P":"60 bar")j"), form_300 = benzene_form(R"j("T":"300 degC")j");
    const Refused refused[] = {
        {at_60_bar.c_str(), boiling,
         "the question writes P = 60 bar, at or above benzene's critical pressure (its critical point is at 562 K and "
         "48.9 bar); past it there is no boiling point, so no Antoine reading",
         form_60_bar.c_str()},
        {at_300.c_str(), antoine,
         "the question writes T = 300 degC, at or above benzene's critical temperature (its critical point is at 562 K "
         "and 48.9 bar); past it there is no vapour pressure",
         form_300.c_str()},
        {at_800_psia.c_str(), boiling, "P = 800 psia, at or above benzene's critical pressure"},
        {at_590_k.c_str(), antoine, "T = 590 K, at or above benzene's critical temperature"},
        {"Antoine for n-hexane A = 6.87601, B = 1171.17, C = 224.41 (mmHg, degC, log10): vapour pressure at 250 degC?",
         antoine, "at or above n-hexane's critical temperature (its critical point is at 507.6 K and 30.25 bar)"},
        {"Antoine for toluene A = 6.95464, B = 1344.8, C = 219.482 (mmHg, degC, log10): boiling temperature at 45 bar?",
         boiling, "at or above toluene's critical pressure (its critical point is at 591.8 K and 41.06 bar)"},
        {"Antoine for propane A = 6.80398, B = 803.81, C = 246.99 (mmHg, degC, log10): vapour pressure at 110 degC?",
         antoine, "at or above propane's critical temperature"},
        {"Antoine for ethanol A = 8.20417, B = 1642.89, C = 230.3 (mmHg, degC, log10): vapour pressure at 250 degC?",
         antoine, "at or above ethanol's critical temperature"},
        {"Antoine for acetic acid A = 7.38782, B = 1533.313, C = 222.309 (mmHg, degC, log10): boiling temperature at "
         "60 bar?",
         boiling, "at or above acetic acid's critical pressure (its critical point is at 592 K and 57.86 bar)"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string at_60 = benzene("vapour pressure at 60 degC?"), at_1_bar = benzene("boiling point at 1 bar?"),
                      at_40_bar = benzene("boiling point at 40 bar?"), form_60 = benzene_form(R"j("T":"60 degC")j"),
                      form_1_bar = benzene_form(R"j("P":"1 bar")j"), form_40_bar = benzene_form(R"j("P":"40 bar")j");
    const Answered answered[] = {
        {at_60.c_str(), antoine, "Psat", form_60.c_str()},
        {at_1_bar.c_str(), boiling, "Tsat", form_1_bar.c_str()},
        // A boiling point of 551 K, just under benzene's critical temperature.
        {at_40_bar.c_str(), boiling, "Tsat", form_40_bar.c_str()},
        {"Antoine for n-hexane A = 6.87601, B = 1171.17, C = 224.41 (mmHg, degC, log10): vapour pressure at 50 degC?",
         antoine, "Psat", R"j({"A":6.87601,"B":1171.17,"C":224.41,"units":"mmHg_degC","base":"log10","T":"50 degC"})j"},
        // Water's critical point is at 647 K and 221 bar.
        {"Antoine for water A = 8.07131, B = 1730.63, C = 233.426 (mmHg, degC, log10): boiling temperature at 50 bar?",
         boiling, "Tsat", R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"50 bar"})j"},
        // No substance named: only the hundred bar bounds the reading.
        {"Antoine: A = 6.90565, B = 1211.033, C = 220.79 (mmHg, degC, log10). Vapour pressure at 300 degC?", antoine,
         "Psat", form_300.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A ratio, a scale or a basis written beside a value says which quantity
// the value is: "120 % air" is the air as a share of the theoretical (20 %
// excess), "reflux ratio (L/V)" is the internal ratio, not R = L/D, "K 2
// (X/Y)" is the inverse of Y = K X, a "(PB %)" beside a gain is a
// proportional band, and "dH298" holds at 298 K, so the asked temperature
// is not the one of the known heat. Each is converted where it is sure or
// refused with that value left out of the form; the plain wordings stay
// answered.
TEST(SureReading, ARatioOrScaleWrittenBesideAValueIsHonoured) {
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* flame_inputs = R"j({"fuel":"CH4","excess_air":0.2,"T_in":"300 K"})j";
    constexpr const char* stages = "chemeng_mccabe_thiele_stages";
    constexpr const char* stages_known = R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05})j";
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* pid_known = R"j({"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j";
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    const Answered answered[] = {
        {"Adiabatic flame temperature of CH4 with 120 % air and T_in = 300 K?", flame, "T_ad", flame_inputs},
        {"Adiabatic flame temperature of CH4 with air at 125 % and T_in = 300 K?", flame, "T_ad",
         R"j({"fuel":"CH4","excess_air":0.25,"T_in":"300 K"})j"},
        {"Combustion of C3H8 with 130 % air: what is y_CO2_dry?", "chemeng_combustion_flue_gas", "y_CO2_dry",
         R"j({"fuel":"C3H8","excess_air":0.3})j"},
        // An excess stays an excess, before or after its value.
        {"Adiabatic flame temperature of CH4 with excess air 20 % and T_in = 300 K?", flame, "T_ad", flame_inputs},
        {"Adiabatic flame temperature of CH4 with excess air at 20 % and T_in = 300 K?", flame, "T_ad", flame_inputs},
        // The ratio the input is defined as, written beside it.
        {"Countercurrent extraction: F 100 kg/s, S 80 kg/s, K 2 (Y/X), N 4, XF 0.1, YS 0. XN?", extraction, "XN",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":2.0,"N":4,"XF":0.1,"YS":0.0})j"},
        {"Rachford-Rice: z 0.5, 0.3, 0.2; K (y/x) 2, 0.5, 0.25. VF?", flash, "VF",
         R"j({"z":[0.5,0.3,0.2],"K":[2.0,0.5,0.25]})j"},
        {"Kremser absorber: N = 5, A (L/mV) 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?", "chemeng_kremser_absorber",
         "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"PID: Kc 2, tauI 10 s, tauD 1 s, dt 1 s, e 1, 0.8, 0.5, 0.3, bias 50. u_last?", pid, "u_last",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        {"Heat of reaction at T = 700 K for nu = [-1, -3, 2], cp = [[27.27, 0.004927], [27.01, 0.003509], [24.62, "
         "0.03753]], dH0 = -92.22 kJ/mol, T0 = 298 K.",
         kirchhoff, "dH",
         R"j({"nu":[-1,-3,2],"cp":[[27.27,0.004927],[27.01,0.003509],[24.62,0.03753]],"dH0":"-92.22 kJ/mol","T0":"298 K","T":"700 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        // Below the whole, a bare percent of air may as well be an excess.
        {"Adiabatic flame temperature of CH4 with 90 % air and T_in = 300 K?", flame,
         "the question gives 90 % air, which may be the excess air or the air as a share of the theoretical",
         R"j({"fuel":"CH4","T_in":"300 K"})j"},
        {"McCabe-Thiele: alpha 2.5, zF 0.5, xD 0.95, xB 0.05, q = 1, reflux ratio (L/V) 0.75. Stages?", stages,
         "R is written as L/V, which is not the reflux ratio L/D", stages_known},
        {"McCabe-Thiele stages: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, internal reflux ratio 0.75?",
         stages, "R is written as the internal reflux ratio (L/V), which is not the reflux ratio L/D", stages_known},
        {"Countercurrent extraction: F 100 kg/s, S 80 kg/s, K 0.5 (X/Y), N 4, XF 0.1, YS 0. XN?", extraction,
         "K is written as X/Y, which is not the distribution ratio Y = K X",
         R"j({"F":"100 kg/s","S":"80 kg/s","N":4,"XF":0.1,"YS":0.0})j"},
        {"Rachford-Rice: z 0.5, 0.3, 0.2; K (x/y) 0.5, 2, 4. VF?", flash,
         "K is written as x/y, which is not the equilibrium ratios K_i = y_i/x_i", R"j({"z":[0.5,0.3,0.2]})j"},
        {"Kremser absorber: N = 5, A (mV/L) 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?", "chemeng_kremser_absorber",
         "A is written as mV/L, which is not the absorption factor A = L/(m V)",
         R"j({"N":5.0,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"PID: Kc (PB %) 50, tauI 10 s, tauD 1 s, dt 1 s, e 1, 0.8, 0.5, 0.3, bias 50. u_last?", pid,
         "the question writes 'PB %' beside Kc", pid_known},
        {"Heat of reaction at 700 K for nu = [-1, -3, 2], cp = [[27.27, 0.004927], [27.01, 0.003509], [24.62, "
         "0.03753]], dH298 = -92.22 kJ/mol.",
         kirchhoff, "it needs: dH0, T0",
         R"j({"nu":[-1,-3,2],"cp":[[27.27,0.004927],[27.01,0.003509],[24.62,0.03753]],"T":"700 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A value written under the very ratio an input is defined as ("L/(mV) =
// 1.6" for the absorption factor A = L/(m V), "m V/L = 1.5" for the
// stripping factor) is that input's. The ratio of another factor, or one
// that needs working out from L/V and m, stays out of the form.
TEST(SureReading, AValueUnderAnInputsDefiningRatioIsThatInputs) {
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    const Answered answered[] = {
        {"Kremser absorber: N = 6, m = 0.8, L/(mV) = 1.6, y_in = 0.02, x_in = 0.001. Exit gas y_out?", absorber,
         "y_out", R"j({"N":6.0,"A":1.6,"m":0.8,"y_in":0.02,"x_in":0.001})j"},
        {"Kremser absorber: N = 6, m = 0.8, L/mV = 1.6, y_in = 0.02, x_in = 0.001. Exit gas y_out?", absorber, "y_out",
         R"j({"N":6.0,"A":1.6,"m":0.8,"y_in":0.02,"x_in":0.001})j"},
        {"Colburn: y1 = 0.04, y2 = 0.002, x2 = 0, m = 0.9, L/(mV) = 1.6, HOG = 0.75 m. Packed height?",
         "chemeng_absorber_transfer_units", "Z",
         R"j({"y1":0.04,"y2":0.002,"x2":0.0,"m":0.9,"A":1.6,"HOG":"0.75 m"})j"},
        {"Kremser stripper: N = 6, m = 3, m V/L = 1.5, x_in = 0.01, y_in = 0. x_out?", stripper, "x_out",
         R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        // The absorption factor's ratio is the inverse of the stripping factor.
        {"Kremser stripper: N = 6, m = 3, L/(mV) = 1.5, x_in = 0.01, y_in = 0. x_out?", stripper, "needs: S",
         R"j({"N":6.0,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"Kremser absorber: N = 6, m = 0.8, mV/L = 1.6, y_in = 0.02, x_in = 0.001. Exit gas y_out?", absorber,
         "needs: A", R"j({"N":6.0,"m":0.8,"y_in":0.02,"x_in":0.001})j"},
        // L/V is the liquid-to-gas ratio: A would have to be worked out.
        {"Kremser absorber: N = 6, m = 0.8, L/V = 1.6, y_in = 0.02, x_in = 0.001. Exit gas y_out?", absorber,
         "needs: A", R"j({"N":6.0,"m":0.8,"y_in":0.02,"x_in":0.001})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The Rackett method gives the saturated liquid's molar volume only: named,
// it says the state a bare "liquid molar volume" is in, and a unit per mole
// asked for says the basis. Without the method, with another state, or
// with a critical compressibility factor no fluid has, the reading stays
// unsure.
TEST(SureReading, TheRackettMethodSaysTheSaturatedState) {
    constexpr const char* rackett = "chemeng_rackett_liquid_volume";
    constexpr const char* inputs = R"j({"T":"272 K","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j";
    const Answered answered[] = {
        {"Rackett: T = 272 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Liquid molar volume?", rackett, "Vm",
         inputs},
        {"Rackett: T = 272 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Saturated liquid volume in cm3/mol?",
         rackett, "Vm", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Rackett: T = 272 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Compressed liquid molar volume?", rackett,
         "saturated", inputs},
        {"Rackett: T = 272 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Saturated liquid volume?", rackett,
         "the result is the 'molar' one", inputs},
        {"Rackett: T = 272 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 2.763. Liquid molar volume?", rackett,
         "far outside any real critical compressibility factor",
         R"j({"T":"272 K","Tc":"369.83 K","Pc":"42.48 bar"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

namespace joint_names {

constexpr const char* wilson = "chemeng_wilson_k_flash";
constexpr const char* wilson_inputs = R"j({"z":[0.5,0.5],"Tc":[190.6,305.3],"Pc":[45.99,48.72],)j"
                                      R"j("omega":[0.011,0.099],"p_unit":"bar","T":"200 K","P":"20 bar"})j";
constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
constexpr const char* reaction_rows =
    "nu = [-1, -3, 2], cp = [[27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0], [24.62, 0.03753, -7.1e-6, 0]]";
constexpr const char* reaction_known = R"j({"nu":[-1,-3,2],)j"
                                       R"j("cp":[[27.27,0.004927,0,0],[27.01,0.003509,0,0],[24.62,0.03753,-7.1e-6,0]],)j";

std::string reaction(const char* rest) { return std::string(reaction_rows) + rest; }

} // namespace joint_names

// "Tc and Pc: [..] and [..]", "z, Tc, Pc = [..], [..], [..]": symbols joined
// before as many joined lists give them in the order of the names, though
// the last name stands nearest the first list and a unit after the last
// list fits another of them. Lists named one by one stay as they are.
TEST(SureReading, ListsUnderJoinedSymbolsAreReadInTheOrderOfTheNames) {
    using namespace joint_names;
    const Answered answered[] = {
        {"Wilson K flash: z = [0.5, 0.5], Tc and Pc: [190.6, 305.3] and [45.99, 48.72] bar, omega = [0.011, "
         "0.099], T = 200 K, P = 20 bar. V/F?",
         wilson, "VF", wilson_inputs},
        {"Wilson K flash: z = [0.5, 0.5], Tc, Pc = [190.6, 305.3], [45.99, 48.72] bar, omega = [0.011, 0.099], "
         "T = 200 K, P = 20 bar. V/F?",
         wilson, "VF", wilson_inputs},
        {"Wilson K flash: z, Tc, Pc = [0.5, 0.5], [190.6, 305.3], [45.99, 48.72] bar, omega = [0.011, 0.099], "
         "T = 200 K, P = 20 bar. V/F?",
         wilson, "VF", wilson_inputs},
        // Near misses: each list under its own name, or a joint name of
        // lists whose kinds give no hint.
        {"Wilson K flash: z = [0.5, 0.5], Tc = [190.6, 305.3] and Pc = [45.99, 48.72] bar, omega = [0.011, "
         "0.099], T = 200 K, P = 20 bar. V/F?",
         wilson, "VF", wilson_inputs},
        {"Wilson K flash: z and omega: [0.5, 0.5] and [0.011, 0.099], Tc = [190.6, 305.3], Pc = [45.99, 48.72] "
         "bar, T = 200 K, P = 20 bar. V/F?",
         wilson, "VF", wilson_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Heat of reaction at 700 K", "dH at 700 K": a temperature written with
// the name of the result is the result's own (T), though the words also
// name the known heat's temperature (T0). With T0 not stated the form
// keeps 700 K as T; stated each under its symbol, it is answered.
TEST(SureReading, ATemperatureWrittenWithTheResultIsTheResultsState) {
    using namespace joint_names;
    const std::string standard = reaction(", standard heat of reaction -92.22 kJ/mol. Heat of reaction at 700 K?");
    const std::string leading =
        "Heat of reaction at 700 K: N2 + 3 H2 -> 2 NH3, standard heat of reaction -92.22 kJ/mol, " +
        reaction(". dH?");
    const std::string no_t0 = reaction(", dH0 = -92.22 kJ/mol. Heat of reaction at 700 K?");
    const std::string stated = reaction(", dH0 = -92.22 kJ/mol at T0 = 298 K; find dH at T = 700 K");
    const std::string t_kept = std::string(reaction_known) + R"j("T":"700 K"})j";
    const std::string dh_kept = std::string(reaction_known) + R"j("dH0":"-92.22 kJ/mol","T":"700 K"})j";
    const Refused refused[] = {
        {standard.c_str(), kirchhoff, "it needs: dH0, T0", t_kept.c_str()},
        {leading.c_str(), kirchhoff, "it needs: dH0, T0", t_kept.c_str()},
        {no_t0.c_str(), kirchhoff, "it needs: T0", dh_kept.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string solved_inputs = std::string(reaction_known) + R"j("dH0":"-92.22 kJ/mol","T0":"298 K","T":"700 K"})j";
    const Answered answered[] = {
        {stated.c_str(), kirchhoff, "dH", solved_inputs.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Numbers a person writes about the possible answers or about a result to
// check are no values of the inputs, whatever letter labels them: lettered
// options after the question ("A: 0.0048 B: 0.0060", "(a) 0.45 (b) 0.52",
// "a) 59.6 b) 61.2") and a result that is the writer's or a book's ("My
// answer: X = 0.72", "I got 0.72", "Book answer t = 2.9 h"). Where the
// question then lacks an input the reading says why; where it states every
// input, the options and the result to check change nothing.
TEST(SureReading, OfferedAnswersAndResultsToCheckAreNoInputs) {
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* kremser_given = R"j({"N":5,"m":2.0,"y_in":0.05,"x_in":0.0})j";
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* antoine_given = R"j({"units":"mmHg_degC","base":"log10","T":"60 °C"})j";
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    const Refused refused[] = {
        {"Kremser absorber, 5 ideal stages, m = 2, y_in = 0.05, x_in = 0. Exit gas mole fraction? A: 0.0048", kremser,
         "the question lists possible answers (A: 0.0048), not values of the inputs", kremser_given},
        {"Kremser absorber, 5 ideal stages, m = 2, y_in = 0.05, x_in = 0. y_out? A: 0.0048 B: 0.0060", kremser,
         "possible answers (A: 0.0048 B: 0.0060)", kremser_given},
        {"Kremser absorber: N = 5, m = 2, y_in = 0.05, x_in = 0. What is y_out? Is it A: 0.0048 or B: 0.0060?",
         kremser, "possible answers (A: 0.0048 or B: 0.0060)", R"j({"N":5.0,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        // Three options lettered as the three coefficients of the law.
        {"Water, Antoine (log10, mmHg, °C). Psat at 60 °C? A: 149; B: 160; C: 200", antoine,
         "possible answers (A: 149; B: 160; C: 200)", antoine_given},
        {"Kremser stripper, 6 ideal stages, m = 3, x_in = 0.01, y_in = 0. Leaving liquid mole fraction? S: 0.00058",
         "chemeng_kremser_stripper", "possible answers (S: 0.00058)",
         R"j({"N":6,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"Batch reactor, first order, k = 0.05 1/s. Conversion? a) 59.6 b) 61.2 c) 64.0 d) 70.1", batch,
         "possible answers (a) 59.6 b) 61.2 c) 64.0 d) 70.1)", R"j({"k":"0.05 1/s"})j"},
        // The writer's result under the name of an input the question
        // otherwise lacks.
        {"Recycle with purge: F0 = 100 mol/s, zA = 0.98, f = 0.1. What is the overall conversion? My answer: X = 0.72",
         "chemeng_recycle_purge", "the question gives 'X = 0.72' as a result to check, not as a value of an input",
         R"j({"F0":"100 mol/s","zA":0.98,"f":0.1})j"},
        {"Recycle with purge: F0 = 100 mol/s, zA = 0.98, f = 0.1. What is the overall conversion? I got 0.72",
         "chemeng_recycle_purge", "the question gives '0.72' as a result to check",
         R"j({"F0":"100 mol/s","zA":0.98,"f":0.1})j"},
        {"Fenske: alpha = 2.5, xD = 0.95. Nmin? My answer: xB = 0.05", fenske,
         "the question gives 'xB = 0.05' as a result to check", R"j({"alpha":2.5,"xD":0.95})j"},
        {"Jacketed tank heating: m = 2000 kg, cp = 3900 J/(kg*K), UA = 1500 W/K, heating medium at 150 °C, from 25 "
         "°C. Temperature reached? Book answer t = 2.9 h",
         "chemeng_batch_heating_temperature", "the question gives 't = 2.9 h' as a result to check",
         R"j({"m":"2000 kg","cp":"3900 J/(kg*K)","UA":"1500 W/K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        // The options stand beside an input stated in words.
        {"Kremser absorber: 5 ideal stages, absorption factor 1.4, m = 2, y_in = 0.05, x_in = 0. Exit gas mole "
         "fraction? A: 0.0048 B: 0.0060",
         kremser, "y_out", R"j({"N":5,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Kremser absorber with 5 ideal stages, absorption factor 1.4, m = 2, y_in = 0.05, x_in = 0. Which is y_out -- "
         "A: 0.0048, B: 0.0060, C: 0.0071, D: 0.0100?",
         kremser, "y_out", R"j({"N":5,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Nmin? A: 6.4 B: 6.9 C: 7.2", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {"Batch reactor, first order, k = 0.05 1/s. Conversion after t = 100 s? (a) 0.95 (b) 0.99 (c) 0.993", batch,
         "X", R"j({"k":"0.05 1/s","t":"100 s"})j"},
        // A result to check of the asked quantity itself.
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Nmin? I got 6.43.", fenske, "Nmin",
         R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {"Recycle with purge: F0 = 100 mol/s, zA = 0.98, X = 0.25, f = 0.1. Recycle flow? The book says R = 260 "
         "mol/s.",
         "chemeng_recycle_purge", "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
        // A case the question sets, and coefficients written as such.
        {"If I get 90 % conversion in a first-order batch reactor with k = 0.002 1/s, how long does it take?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.002 1/s","X":0.9})j"},
        {"Water, Antoine A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). Psat at 60 °C?", antoine, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"60 °C"})j"},
        {"Water, Antoine (log10, mmHg, °C). Psat at 60 °C? A: 8.07131, B: 1730.63, C: 233.426", antoine, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"60 °C"})j"},
        // One value with its unit after the question is a condition given late.
        {"Antoine A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). What is Psat? T: 60 °C", antoine, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"60 °C"})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?", kremser, "y_out",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// In a question about a pump, "draws from a sump", "takes ... and delivers
// it at", "raises", "lifts" and "moves" tell how the liquid goes through it
// and where it comes from; they name no model. The same words with no pump
// in the question, a second pump or booster, or a word beside them that
// tells more of the plant still keep the reading open.
TEST(SureReading, APumpsOwnVerbsAndItsSuctionSourceAreRead) {
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* npsh_inputs =
        R"j({"p_s":"0.9 bar","p_v":"2.34 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    constexpr const char* head_inputs = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    const Answered answered[] = {
        {"A pump takes water (rho = 1000 kg/m^3) at p1 = 1 bar and delivers it at p2 = 4 bar. Head?", pump, "",
         head_inputs},
        {"A pump lifts water (rho = 1000 kg/m^3) from p1 = 1 bar to p2 = 4 bar. Head?", pump, "", head_inputs},
        {"Pump raising water (rho = 1000 kg/m^3) from p1 = 1 bar to p2 = 4 bar. Head?", pump, "", head_inputs},
        {"Pump P-101 moves water, rho = 1000 kg/m3, from p1 = 1 bar to p2 = 4 bar (absolute) at Q = 0.02 m3/s with "
         "eta = 0.7. Find the shaft power P_shaft.",
         pump, "P_shaft", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.02 m^3/s","eta":0.7})j"},
        {"NPSH available? Water at 20 °C (vapour pressure 2.34 kPa, density 998 kg/m3) from a sump at 0.9 bar; "
         "surface 2 m above the pump inlet; suction friction 0.5 m.",
         npsh, "NPSHa", npsh_inputs},
        {"A pump draws water from a drum at 0.9 bar; p_v = 2.34 kPa, rho = 998 kg/m^3, surface 2 m above the pump "
         "inlet, suction loss 0.5 m. NPSH available?",
         npsh, "NPSHa", npsh_inputs},
        {"NPSH available: suction vessel at 1.2 bar(a), p_v = 0.7 bar, rho = 850 kg/m3, the pump sits 3 m above the "
         "liquid surface, friction 0.4 m. What is NPSHa?",
         npsh, "NPSHa", R"j({"p_s":"1.2 bar","p_v":"0.7 bar","rho":"850 kg/m^3","z_s":"-3 m","h_f":"0.4 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // No pump said: the drum is a story of its own.
        {"The drum was fabricated in 2012 by a local shop. p1 = 100000 Pa, p2 = 400000 Pa, rho = 1000 kg/m^3. H?",
         pump, "the question says 'drum', which no capability reads"},
        // "moving" also names beds and boundaries that no capability here reads.
        {"Pump moving water (rho = 1000 kg/m^3) from p1 = 1 bar to p2 = 4 bar. Head?", pump,
         "the question says 'moving', which no capability reads", head_inputs},
        {"A pump in a power station lifts water (rho = 1000 kg/m^3) from p1 = 1 bar to p2 = 4 bar. Head?", pump,
         "the question says 'station', which no capability reads", head_inputs},
        {"A pump draws water from a flooded sump at 0.9 bar; p_v = 2.34 kPa, rho = 998 kg/m^3, surface 2 m above the "
         "pump inlet, suction loss 0.5 m. NPSH available?",
         npsh, "the question says 'flooded', which no capability reads", npsh_inputs},
        // Two suction sources: which pressure is the pump's is not read.
        {"A pump draws water from a sump at 1 atm, and a second pump draws from a vessel at 2 bar; p_v = 2.34 kPa, "
         "rho = 998 kg/m^3, surface 2 m above the pump inlet, suction loss 0.5 m. NPSH available?",
         npsh, "it needs: p_s"},
        {"A pump takes water at p1 = 1 bar and delivers it at p2 = 4 bar, rho = 1000 kg/m^3; a booster then raises it "
         "to 6 bar. Head of the first pump?",
         pump, "could not be placed", head_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A liquid evaporating up a tube into still gas is diffusion through a
// stagnant film: "Evaporation through stagnant air", "Stefan tube", "A
// diffusing through stagnant B" name the capability's own setting. A droplet,
// a capillary, a flowing gas, a falling level, a time to evaporate or a
// counterdiffusion named beside them are another model or another result.
TEST(SureReading, EvaporationUpAStefanTubeIsDiffusionThroughStagnantGas) {
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    constexpr const char* data = ": D = 2.6e-5 m2/s, P = 1 atm, T = 25 °C, L = 0.1 m, yA1 = 0.0313, yA2 = 0.";
    constexpr const char* read =
        R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"25 °C","L":"0.1 m","yA1":0.0313,"yA2":0.0})j";
    const std::string with[] = {
        std::string("Evaporation through stagnant air") + data + " Flux NA?",
        std::string("Stefan tube") + data + " NA?",
        std::string("Evaporation tube test") + data + " Flux of A through stagnant B?",
        std::string("Evaporation from a Stefan tube, A diffusing through stagnant B") + data + " Flux?",
        std::string("Evaporation of a droplet into stagnant air") + data + " Flux NA?",
        std::string("Evaporation from a pool into flowing air") + data + " Flux NA?",
        std::string("Evaporation through stagnant air") + data + " Time to evaporate 1 g?",
        std::string("Stefan diffusion in a capillary tube") + data + " NA?",
        std::string("Evaporating liquid in a Stefan tube with the liquid level falling") + data + " NA?",
        std::string("Equimolar counterdiffusion in a Stefan tube") + data + " NA?",
    };
    for (int k = 0; k < 4; ++k) expect_answered({with[k].c_str(), stefan, "NA", read});
    const Refused refused[] = {
        {with[4].c_str(), stefan, "the question says 'droplet', which no capability reads", read},
        {with[5].c_str(), stefan, "the question does not say 'diffusion'", read},
        {with[6].c_str(), stefan, "the asked 'time' is not a word of this capability", read},
        {with[7].c_str(), stefan, "the question says 'capillary', which no capability reads", read},
        {with[8].c_str(), stefan, "the question says 'liquid', which this capability does not take into account",
         read},
        {with[9].c_str(), "chemeng_equimolar_counterdiffusion", "the question names 'Stefan'", read},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Digital PID", "Digital PI controller" name the discrete controller in
// other words, and "Assuming B is stagnant" is plain telling before a word of
// the capability's name, not a kind of it. "Digital" said of a filter, an
// analog controller, a velocity form or a filtered derivative, or another
// word before the name, still keep the reading open.
TEST(SureReading, ADigitalControllerIsTheDiscreteOne) {
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    constexpr const char* pid_data =
        ": Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, bias = 50, errors e = [1, 0.8, 0.5, 0.3]. What is the "
        "controller output at the last sample?";
    constexpr const char* pid_read =
        R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j";
    constexpr const char* flux_data =
        ", what is the molar flux of A for D = 2.6e-5 m^2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = 0.0313 and "
        "yA2 = 0?";
    constexpr const char* flux_read =
        R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"25 degC","L":"10 cm","yA1":0.0313,"yA2":0.0})j";
    const auto q = [](const char* head, const char* data) { return std::string(head) + data; };
    const std::string digital = q("Digital PID", pid_data);
    const std::string assuming = q("Assuming B is stagnant", flux_data);
    expect_answered({digital.c_str(), pid, "u_last", pid_read});
    expect_answered({assuming.c_str(), stefan, "NA", flux_read});
    expect_answered({"Digital PI controller (tauD = 0): Kc = 0.8, tauI = 2 min, dt = 30 s, errors 2, 1.5, 1, 0.5, "
                     "bias 40. Output at each sample?",
                     pid, "u",
                     R"j({"Kc":0.8,"tauI":"2 min","tauD":"0 s","dt":"30 s","e":[2.0,1.5,1.0,0.5],"bias":40.0})j"});

    const std::string filter = q("Digital filter", pid_data);
    const std::string analog = q("Analog PID", pid_data);
    const std::string velocity = q("Digital velocity-form PID", pid_data);
    const std::string filtered = q("Digital PID with filtered derivative", pid_data);
    const std::string ternary = q("Ternary B stagnant", flux_data);
    const Refused refused[] = {
        {filter.c_str(), pid, "the question says 'Digital', which no capability reads", pid_read},
        {analog.c_str(), pid, "the question says 'Analog', which no capability reads", pid_read},
        {velocity.c_str(), pid, "'velocity form', which this capability does not take into account", pid_read},
        {filtered.c_str(), pid, "'filtered derivative', which this capability does not take into account", pid_read},
        {ternary.c_str(), stefan, "the question says 'Ternary', which no capability reads", flux_read},
        // A plain word before the name may still tell another case of it.
        {"Current pump: suction 1 bar abs, discharge 5 bar abs, water 1000 kg/m3. What head will the standby pump "
         "need?",
         pump, "the question says 'Current', which no capability reads"},
        {"Exothermic CSTR, second order: v0 = 0.01 m^3/s, k = 1e-05 m^3/(mol*s), CA0 = 1000 mol/m^3, X = 0.8. V?",
         "chemeng_cstr_volume_second_order", "the question says 'Exothermic', which no capability reads"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "When" asks for a moment: the time of the maximum where the clause says
// that maximum of the one species whose maximum the result is, and nothing
// more. Another species, a share of the maximum or a second result keep
// the question refused.
TEST(SureReading, WhenTheIntermediatePeaksIsTheTimeOfItsMaximum) {
    const auto q = [](const char* ask) {
        return std::string("A -> B -> C, k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. ") + ask;
    };
    const char* answered[] = {"When does B peak?", "When is B at its maximum?", "When does B reach its maximum?",
                              "When is B at its peak?"};
    for (const char* ask : answered) expect_answered({q(ask).c_str(), series, "t_max", series_inputs});
    const std::string series_head = "A -> B -> C, k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L: when does B peak?";
    expect_answered({series_head.c_str(), series, "t_max", series_inputs});

    const std::string other = q("When does C peak?");
    const std::string half = q("When does B reach half its maximum?");
    const std::string also = q("When does B peak, and how high?");
    const std::string rate = q("When does the rate of B formation peak?");
    const Refused refused[] = {
        {other.c_str(), series, "the question does not say which quantity it asks for", series_inputs},
        {half.c_str(), series, "the 'half' result, which t_max is not", series_inputs},
        {also.c_str(), series, "the question also asks for 'high'", series_inputs},
        {rate.c_str(), series, "the question asks about 'formation'", series_inputs},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// A time that is one moment or one statistic of the run (the time of B's
// maximum, the mean residence time, a time constant) is not how long the
// run takes: "how long" or a time named by another word ("reaction time")
// asks for it only where the words say that measure. A duration result
// ("reaction time", "space time") answers the plain question, and the bare
// noun or the result's own symbol still names the one time there is.
TEST(SureReading, ATimeOfOneMomentAnswersOnlyTheQuestionThatNamesIt) {
    const auto q = [](const char* ask) {
        return std::string("A -> B -> C, k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. ") + ask;
    };
    constexpr const char* rtd = "chemeng_rtd_moments";
    constexpr const char* rtd_read = R"j({"t":[0,2,4,6,8,10],"C":[0,4,6,3,1,0],"t_unit":"min"})j";
    const auto pulse = [](const char* ask) {
        return std::string("Tracer pulse: t = [0, 2, 4, 6, 8, 10] min, C = [0, 4, 6, 3, 1, 0]. ") + ask;
    };
    constexpr const char* fit = "chemeng_first_order_step_fit";
    constexpr const char* fit_read = R"j({"t":[0,1,2,4,8],"y":[0,0.39,0.63,0.86,0.98],"t_unit":"min","M":1.0,"theta":"0 min"})j";
    const auto step = [](const char* ask) {
        return std::string("Step test: t = [0, 1, 2, 4, 8] min, y = [0, 0.39, 0.63, 0.86, 0.98], M = 1, "
                           "theta = 0 min. ") + ask;
    };
    for (const char* ask : {"How many minutes until B peaks?", "Time of the B maximum in minutes?", "Time?", "t_max?"})
        expect_answered({q(ask).c_str(), series, "t_max", series_inputs});
    expect_answered({pulse("Mean residence time in seconds?").c_str(), rtd, "t_mean", rtd_read});
    expect_answered({step("Time constant?").c_str(), fit, "tau", fit_read});
    expect_answered({"First-order CSTR: v0 = 2 L/s, k = 0.01 1/s, X = 0.8. How long does the reaction take?",
                     "chemeng_cstr_volume_first_order", "tau", R"j({"v0":"2 L/s","k":"0.01 1/s","X":0.8})j"});
    expect_answered({"First-order batch, k = 0.2 1/h, X = 0.9. What is the reaction time?",
                     "chemeng_batch_time_first_order", "t", R"j({"k":"0.2 1/h","X":0.9})j"});

    constexpr const char* peak = "the result t_max is the time (or space time) of the maximum of B";
    constexpr const char* mean = "the result t_mean is the mean residence time";
    const std::string reaction = q("How long does the reaction take?");
    const std::string batch = q("How long does the batch take?");
    const std::string used_up = q("How long until A is used up?");
    const std::string named = q("What is the reaction time?");
    const std::string counted = q("How many minutes does the reaction take?");
    const std::string fastest = pulse("How long do the fastest molecules take?");
    const std::string test = pulse("How long does the test take?");
    const std::string process = step("How long does the process take?");
    const Refused refused[] = {
        {reaction.c_str(), series, peak, series_inputs}, {batch.c_str(), series, peak, series_inputs},
        {used_up.c_str(), series, peak, series_inputs},  {named.c_str(), series, peak, series_inputs},
        {counted.c_str(), series, peak, series_inputs},  {fastest.c_str(), rtd, mean, rtd_read},
        {test.c_str(), rtd, mean, rtd_read},
        {process.c_str(), fit, "the result tau is the time constant", fit_read},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "How big must the reactor be?", "How hot after 2 h?", "How tall is the
// packing?": "how" with an adjective of degree asks for the one result the
// adjective measures (a vessel's volume, the temperature, the height). A
// subject that is no such result ("B", "the feed", "the steam", "a transfer
// unit" whose height is stated) keeps the question refused.
TEST(SureReading, HowWithAnAdjectiveOfDegreeAsksForTheResultItMeasures) {
    constexpr const char* pfr = "chemeng_pfr_volume_first_order";
    constexpr const char* pfr_read = R"j({"v0":"0.5 m^3/min","k":"0.3 1/min","X":0.9})j";
    const auto tube = [](const char* ask) {
        return std::string("First-order PFR: v0 = 0.5 m^3/min, k = 0.3 1/min, X = 0.9. ") + ask;
    };
    constexpr const char* warmed = "chemeng_batch_heating_temperature";
    constexpr const char* warmed_read =
        R"j({"m":"2000 kg","cp":"4.18 kJ/(kg*K)","UA":"3 kW/K","T_s":"120 degC","T0":"20 degC","t":"2 h"})j";
    const auto batch = [](const char* ask) {
        return std::string("Batch heating: m = 2000 kg, cp = 4.18 kJ/(kg K), UA = 3 kW/K, steam at 120 degC, "
                           "starting at 20 degC, t = 2 h. ") + ask;
    };
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    constexpr const char* absorber_read = R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    const auto packed = [](const char* ask) {
        return std::string("Packed absorber: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. ") + ask;
    };
    for (const char* ask : {"How big must the reactor be?", "How big is the reactor?", "Reactor volume?"})
        expect_answered({tube(ask).c_str(), pfr, "V", pfr_read});
    for (const char* ask : {"How hot is the liquid?", "How hot does it get?", "Liquid temperature?"})
        expect_answered({batch(ask).c_str(), warmed, "T", warmed_read});
    expect_answered({packed("How tall is the packing?").c_str(), absorber, "Z", absorber_read});

    const std::string grown = std::string("A -> B -> C, k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. ") +
        "How big does B get?";
    const std::string feed = tube("How big is the feed?");
    const std::string steam = batch("How hot is the steam?");
    const std::string tank = batch("How big is the tank?");
    const std::string unit = packed("How tall is a transfer unit?");
    const Refused refused[] = {
        {grown.c_str(), series, "the asked 'big' is not a word of this capability", series_inputs},
        {feed.c_str(), pfr, "the asked 'big' is not a word of this capability", pfr_read},
        {steam.c_str(), warmed, "the asked 'hot' is not a word of this capability", warmed_read},
        {tank.c_str(), warmed, "the asked 'big' is not a word of this capability", warmed_read},
        {unit.c_str(), absorber, "the asked 'tall' is not a word of this capability", absorber_read},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "What conversion does the batch reach?": the result named after "what"
// is what the verb reaches, and the verb adds nothing. A subject outside
// the capability's words ("the pilot batch"), an adverb on the verb or a
// case after it keep the question refused.
TEST(SureReading, TheAskedResultIsWhatTheVesselReaches) {
    constexpr const char* batch = "chemeng_batch_conversion_first_order";
    constexpr const char* batch_read = R"j({"k":"2 1/h","t":"30 min"})j";
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* cstr_read = R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j";
    const auto rate = [](const char* ask) { return std::string("A first-order reaction has k = 2 1/h. ") + ask; };
    const auto tank = [](const char* ask) {
        return std::string("CSTR, first order: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s. ") + ask;
    };
    expect_answered({rate("What conversion does a batch reach in 30 min?").c_str(), batch, "X", batch_read});
    expect_answered({rate("What conversion does it reach in 30 min?").c_str(), batch, "X", batch_read});
    expect_answered({tank("What conversion does the CSTR reach?").c_str(), cstr, "X", cstr_read});

    const std::string almost = rate("What conversion does a batch almost reach in 30 min?");
    const std::string pilot = rate("What conversion does the pilot batch reach in 30 min?");
    const std::string half = rate("What conversion does a batch reach in half of 30 min?");
    const std::string startup = tank("What conversion does the CSTR reach after startup?");
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    const Refused refused[] = {
        {almost.c_str(), reversible, "the question asks about 'reach'"},
        {pilot.c_str(), reversible, "the question asks about 'reach'"},
        {half.c_str(), reversible, "the question asks about 'half'"},
        {startup.c_str(), cstr, "the question asks for the result 'after startup'", cstr_read},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "How long, in minutes, to reach ...?": the unit of time set between
// commas keeps the question one of time; a unit of length there asks for
// a length, and a share of the end aimed at is another case.
TEST(SureReading, HowLongInAUnitOfTimeAsksForTheTime) {
    constexpr const char* batch = "chemeng_batch_time_second_order";
    const auto q = [](const char* ask) {
        return std::string("Second-order batch reaction with k = 0.0001 m3/(mol s) and CA0 = 1000 mol/m3: ") + ask;
    };
    expect_answered({q("how long, in minutes, to reach X = 80 percent?").c_str(), batch, "t",
                     R"j({"k":"0.0001 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"});
    const std::string length = q("how long, in metres, is the tube?");
    const std::string half = q("how long, in minutes, to reach half of X = 80 percent?");
    for (const std::string& refused : {length, half}) {
        const json::Value result = asked(refused.c_str());
        EXPECT_NE(result["outcome"], json::Value("SOLVED")) << refused;
        EXPECT_FALSE(result.contains("answer")) << refused;
    }
}

// "suction tank at 101325 Pa", "tank surface at 1 atm": the vessel the pump
// draws from, with its pressure, says where the surface pressure is. A
// vessel on the other side of the pump, a second pressure beside it, an open
// vessel at another pressure than the atmosphere's and a "but" that says the
// level does not hold keep the question open.
TEST(SureReading, TheVesselAPumpDrawsFromGivesTheSurfacePressure) {
    constexpr const char* npsh = "chemeng_npsh_available";
    const auto q = [](const char* vessel, const char* level = "liquid level 2 m above the pump") {
        return std::string("NPSH available: ") + vessel + ", vapour pressure 2339 Pa, density 998 kg/m3, " + level +
            ", friction 0.5 m.";
    };
    const auto read = [](const char* p_s) {
        return std::string(R"j({"p_s":")j") + p_s +
            R"j(","p_v":"2339 Pa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    };
    const std::string suction = q("suction tank at 101325 Pa"), plain = q("tank at 760 mmHg"),
                      surface = q("tank surface at 101.325 kPa abs"), is_at = q("the tank is at 150 kPa"),
                      drum = q("suction drum at 1 atm");
    const std::string suction_read = read("101325 Pa"), plain_read = read("760 mmHg"),
                      surface_read = read("101.325 kPa"), is_at_read = read("150 kPa"), drum_read = read("1 atm");
    const Answered answered[] = {
        {suction.c_str(), npsh, "NPSHa", suction_read.c_str()},
        {plain.c_str(), npsh, "NPSHa", plain_read.c_str()},
        {surface.c_str(), npsh, "NPSHa", surface_read.c_str()},
        {is_at.c_str(), npsh, "NPSHa", is_at_read.c_str()},
        {drum.c_str(), npsh, "NPSHa", drum_read.c_str()},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string discharge = q("discharge tank at 3 bar"), receiving = q("receiving tank at 3 bar"),
                      both = q("suction tank at 1 atm, discharge tank at 3 bar"), open = q("open tank at 2 bar"),
                      gauge = q("tank at 1.5 bar gauge"),
                      fluctuating = q("tank at 101325 Pa", "surface 2 m above the pump inlet but the level fluctuating"),
                      falling = q("tank at 101325 Pa", "liquid level 2 m above the pump but falling");
    const Refused refused[] = {
        {discharge.c_str(), npsh, "the question asks about 'discharge'"},
        {receiving.c_str(), npsh, "the question asks about 'tank'"},
        {both.c_str(), npsh, "it needs: p_s"},
        {open.c_str(), npsh, "the question says the vessel is open"},
        {gauge.c_str(), npsh, "the question says 'gauge' of 1.5"},
        {fluctuating.c_str(), npsh, "the question says 'the level fluctuating'"},
        {falling.c_str(), npsh, "the question says 'falling'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "suction losses 0.5 m", "the suction line loses 0.6 m" name the friction
// loss; "3 m above the pump inlet and the suction line ..." says the
// surface's own height even with "and" after it. A level of the vessel on
// the other side of the pump, a loss of the discharge line and a suction
// lift said of the whole question keep it open.
TEST(SureReading, SuctionLossesAndTheSurfaceHeightInProse) {
    constexpr const char* npsh = "chemeng_npsh_available";
    const Answered answered[] = {
        {"NPSHa: open tank at 1 atm, water p_v = 3.17 kPa, 996 kg/m3, liquid level 4 m above the pump inlet, suction "
         "losses 0.7 m.",
         npsh, "NPSHa", R"j({"p_s":"1 atm","p_v":"3.17 kPa","rho":"996 kg/m^3","z_s":"4 m","h_f":"0.7 m"})j"},
        {"A pump draws water (998 kg/m3, vapour pressure 2.34 kPa) from an open tank at 101.3 kPa. The liquid surface "
         "is 3 m above the pump inlet and the suction line loses 1.2 m. NPSH available?",
         npsh, "NPSHa", R"j({"p_s":"101.3 kPa","p_v":"2.34 kPa","rho":"998 kg/m^3","z_s":"3 m","h_f":"1.2 m"})j"},
        {"NPSHa: tank at 1 atm, water 998 kg/m3, vapour pressure 2.34 kPa, the liquid surface is 2.5 m below the pump "
         "inlet, suction losses 0.5 m.",
         npsh, "NPSHa", R"j({"p_s":"1 atm","p_v":"2.34 kPa","rho":"998 kg/m^3","z_s":"-2.5 m","h_f":"0.5 m"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"NPSHa: open tank at 1 atm, water p_v = 3.17 kPa, 996 kg/m3, the liquid level in the receiver downstream is "
         "4 m above the pump inlet, suction losses 0.7 m.",
         npsh, "the question says 'downstream' of z_s"},
        {"NPSHa: open tank at 1 atm, water p_v = 3.17 kPa, 996 kg/m3, the liquid level in the receiver is 4 m above "
         "the pump inlet, suction loss 0.7 m.",
         npsh, "the question says 'receiver' of z_s"},
        {"NPSHa: open tank at 1 atm, water p_v = 3.17 kPa, 996 kg/m3, liquid level 4 m above the pump inlet, "
         "discharge losses 0.7 m.",
         npsh, "the words before 0.7 say 'discharge', which h_f is not"},
        {"NPSH available for a suction lift: a pump draws water (998 kg/m3, vapour pressure 2.34 kPa) from an open "
         "tank at 101.3 kPa. The liquid surface is 3 m above the pump inlet and the suction line loses 1.2 m.",
         npsh, "the question says 'suction lift', for which z_s is negative"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "a flat plate 0.5 m long" gives the plate length; a width, a thickness, a
// distance from the leading edge or a second length beside it does not.
TEST(SureReading, AFlatPlateLengthIsThePlateLength) {
    constexpr const char* kc = "chemeng_mass_transfer_coefficient";
    const auto q = [](const char* plate, const char* ask) {
        return std::string("Laminar flow over a flat plate ") + plate +
            ": air at u = 3 m/s, D = 2e-5 m2/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa*s. " + ask;
    };
    const std::string long_plate = q("0.5 m long", "What is the Sherwood number?");
    expect_answered({long_plate.c_str(), kc, "Sh",
                     R"j({"geometry":"flat_plate","u":"3 m/s","L":"0.5 m","D":"2e-5 m^2/s","rho":"1.2 kg/m^3",)j"
                     R"j("mu":"1.8e-5 Pa*s"})j"});
    const std::string wide = q("0.5 m wide", "What is the Sherwood number?"),
                      both = q("0.5 m wide and 1 m long", "What is the Sherwood number?"),
                      thick = q("2 mm thick", "What is the Sherwood number?");
    const Refused refused[] = {
        {wide.c_str(), kc, "the question says 'wide' after the value of L"},
        {both.c_str(), kc, "it needs: L"},
        {thick.c_str(), kc, "the question says 'thick' after the value of L"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "PR EOS", "SRK equation of state": capitals before the words for an
// equation of state that spell the initials of its whole name before them
// name that equation. "RK" spells only the end of "Soave-Redlich-Kwong" (the
// older Redlich-Kwong, another equation), "PRSV" no name here, and "PR"
// without "EOS" may be anything: each stays open.
TEST(SureReading, AnEquationOfStateIsNamedByItsInitials) {
    constexpr const char* data = ", Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar";
    constexpr const char* form = R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j";
    const auto q = [&](const char* name, const char* asked_for) { return std::string(name) + data + asked_for; };
    const std::string pr = q("PR EOS", ": vapour Z?");
    const std::string pr_phi = q("PR EOS", ": fugacity coefficient of the vapour?");
    const std::string srk = q("SRK EOS", ": vapour Z?");
    const Answered answered[] = {
        {pr.c_str(), "chemeng_peng_robinson", "Z_vapour", form},
        {pr_phi.c_str(), "chemeng_peng_robinson", "phi_vapour", form},
        {srk.c_str(), "chemeng_srk", "Z_vapour", form},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string rk = q("RK EOS", ": vapour Z?");
    const std::string rk_words = q("RK equation of state", ": vapour Z?");
    const std::string prsv = q("PRSV EOS", ": vapour Z?");
    const std::string bare = q("PR", ": vapour Z?");
    const std::string translated = q("PR EOS", ": vapour Z with a volume translation?");
    for (const std::string& question : {rk, rk_words, prsv, bare, translated}) {
        const json::Value result = asked(question.c_str());
        EXPECT_NE(result["outcome"], json::Value("SOLVED")) << question;
        EXPECT_FALSE(result.contains("answer")) << question;
    }
}

// "both first order", "first order both ways": "both" beside the order of
// the reaction says each step is of that order, which a model with two rate
// constants of that order reads. Of a one-step model, of another order, or
// away from the order ("both measured at 80 degC") it stays doubted.
TEST(SureReading, BothStepsOfTheSaidOrderAreTheModelsTwoSteps) {
    constexpr const char* series = "chemeng_series_reaction_maximum";
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    const Answered answered[] = {
        {"A -> B -> C, both first order, k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L, batch. When is B at its "
         "maximum?",
         series, "t_max", R"j({"k1":"0.5 1/min","k2":"0.2 1/min","CA0":"2 mol/L"})j"},
        {"A -> B -> C, both steps first order, k1 = 0.5 1/min, k2 = 0.2 1/min, CA0 = 2 mol/L. When does B peak?",
         series, "t_max", R"j({"k1":"0.5 1/min","k2":"0.2 1/min","CA0":"2 mol/L"})j"},
        {"Consecutive A -> B -> C (1st order both), k1 = 7.2 1/h, k2 = 3.6 1/h, CA0 = 1 kmol/m3. When does B peak?",
         series, "t_max", R"j({"k1":"7.2 1/h","k2":"3.6 1/h","CA0":"1 kmol/m^3"})j"},
        {"Batch A <-> B, first order both ways: k1 = 0.12 1/min, k2 = 0.06 1/min, CA0 = 1 mol/L, CB0 = 0 mol/L, "
         "t = 5 min. What is CA?",
         reversible, "CA", R"j({"k1":"0.12 1/min","k2":"0.06 1/min","CA0":"1 mol/L","CB0":"0 mol/L","t":"5 min"})j"},
        {"A <-> B, both first-order, k1 = 0.004 1/s, k2 = 0.001 1/s, batch from CA0 = 2 mol/L, CB0 = 0.2 mol/L, "
         "run for 5 min. Equilibrium conversion?",
         reversible, "X_eq",
         R"j({"k1":"0.004 1/s","k2":"0.001 1/s","CA0":"2 mol/L","CB0":"0.2 mol/L","t":"5 min"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"A <-> B, second order both ways: k1 = 0.12 1/min, k2 = 0.06 1/min, CA0 = 1 mol/L, CB0 = 0 mol/L, "
         "t = 5 min. What is CA?",
         reversible, "the question says 'second order', which this capability is not"},
        {"A <-> B, first order both ways, k1 = 0.002 1/s, k2 = 0.001 1/s (both measured at 80 degC), "
         "CA0 = 1 mol/L, CB0 = 0 mol/L, t = 5 min. What is CA?",
         reversible, "the words after k2 are not read"},
        {"Batch, A -> B, both first order, k = 0.05 1/min, t = 30 min. Conversion?",
         "chemeng_batch_conversion_first_order", "the question says 'both', which no capability reads"},
        {"Batch A <-> B, first order both ways, and a side reaction A -> D: k1 = 0.12 1/min, k2 = 0.06 1/min, "
         "CA0 = 1 mol/L, CB0 = 0 mol/L, t = 5 min. What is CA?",
         reversible, "'side'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "Tubular (plug-flow) reactor", "a tubular reactor in plug flow", "a
// plug-flow tube": a tube the question says is in plug flow is the plug-flow
// reactor. A bare tubular reactor may be in laminar flow, and a tube beside
// the reactor ("with a cooling tube") is another part: both stay doubted.
TEST(SureReading, ATubeSaidToBeInPlugFlowIsThePlugFlowReactor) {
    constexpr const char* volume1 = "chemeng_pfr_volume_first_order";
    const Answered answered[] = {
        {"Tubular (plug-flow) reactor, first order, liquid: v0 = 0.5 m3/min, k = 0.25 1/min, conversion 0.8. "
         "Reactor volume?",
         volume1, "V", R"j({"v0":"0.5 m^3/min","k":"0.25 1/min","X":0.8})j"},
        {"A tubular reactor in plug flow has V = 2 m3 and is fed v0 = 36 m3/h of liquid with CA0 = 1000 mol/m3; the "
         "reaction is second order, -rA = k CA^2, k = 1e-5 m3/(mol*s). Find the conversion.",
         "chemeng_pfr_conversion_second_order", "X",
         R"j({"v0":"36 m^3/h","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Second-order liquid reaction in a plug-flow tube: v0 = 600 L/min, k = 0.01 L/(mol s), CA0 = 1 mol/L, "
         "conversion of A 80 percent. What reactor volume?",
         "chemeng_pfr_volume_second_order", "V", R"j({"v0":"600 L/min","k":"0.01 L/(mol*s)","CA0":"1 mol/L","X":0.8})j"},
        {"Liquid-phase reaction, first order, in a 20 m3 tubular reactor with plug flow, v0 = 0.01 m3/s, "
         "k = 0.001 1/s. Conversion?",
         "chemeng_pfr_conversion_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"Tubular reactor, first order, liquid: v0 = 0.5 m3/min, k = 0.25 1/min, conversion 0.8. Reactor volume?",
         volume1, "the question says 'Tubular', which no capability reads"},
        {"Tubular reactor in laminar flow, first order, liquid: v0 = 0.5 m3/min, k = 0.25 1/min, conversion 0.8. "
         "Reactor volume?",
         volume1, "'laminar'"},
        {"Tubular (plug-flow) reactor with axial dispersion, first order, liquid: v0 = 0.5 m3/min, k = 0.25 1/min, "
         "conversion 0.8. Reactor volume?",
         volume1, "'axial dispersion'"},
        {"Second-order liquid reaction in a plug-flow reactor with a cooling tube: v0 = 600 L/min, "
         "k = 0.01 L/(mol s), CA0 = 1 mol/L, conversion of A 80 percent. What reactor volume?",
         "chemeng_pfr_volume_second_order", "the question says 'tube', which no capability reads"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "first-order decomposition", "Isomerisation A <-> B", "Batch
// saponification, 2nd order": the kind of chemical change is what reacts,
// read by a model of the reaction's rate whose order and constants the
// question gives. A dimerisation 2A -> B is second order by its kind, so a
// rate constant in 1/s contradicts it. A word that changes the rate law
// ("enzymatic"), a second reaction after it, or a mole change of a gas-phase
// decomposition fed as a liquid volume flow stays doubted.
TEST(SureReading, TheKindOfChemicalChangeIsTheRateModelsReaction) {
    constexpr const char* batch1 = "chemeng_batch_conversion_first_order";
    const Answered answered[] = {
        {"Batch reactor, first-order decomposition, k = 0.001 1/s. Conversion after 1000 s?", batch1, "X",
         R"j({"k":"0.001 1/s","t":"1000 s"})j"},
        {"Isomerization A -> B, first order, in a CSTR: V = 3 m3, v0 = 0.02 m3/s, k = 0.004 1/s. What is X?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"0.02 m^3/s","V":"3 m^3","k":"0.004 1/s"})j"},
        {"Batch saponification, 2nd order: k = 6.5 L/(mol min), CA0 = 0.05 mol/L. Time to 90 % conversion?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"6.5 L/(mol*min)","CA0":"0.05 mol/L","X":0.9})j"},
        {"Dimerization 2A -> B in a liquid CSTR, second order: V = 3 m3, v0 = 0.02 m3/s, k = 1e-5 m3/(mol s), "
         "CA0 = 1000 mol/m3. What is X?",
         "chemeng_cstr_conversion_second_order", "X",
         R"j({"v0":"0.02 m^3/s","V":"3 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Batch reversible isomerisation A = B: k1 = 0.02 s-1, k-1 = 0.005 s-1, CA0 = 1 mol/L, CB0 = 0 mol/L, "
         "t = 60 s. X?",
         "chemeng_reversible_first_order_batch", "X",
         R"j({"k1":"0.02 s^-1","k2":"0.005 s^-1","CA0":"1 mol/L","CB0":"0 mol/L","t":"60 s"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"Batch reactor, first-order enzymatic hydrolysis, k = 0.001 1/s. Conversion after 1000 s?", batch1,
         "the question says 'enzymatic', which no capability reads"},
        {"Batch reactor, first-order decomposition followed by isomerisation of the product, k = 0.001 1/s. "
         "Conversion after 1000 s?",
         batch1, "the question says 'followed', which no capability reads"},
        {"Gas-phase decomposition A -> 2B, first order, v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9. PFR volume?",
         "chemeng_pfr_gas_volume_first_order", "it needs: FA0, CA0, eps"},
        {"Dimerization 2A -> B in a liquid CSTR: V = 3 m3, v0 = 0.02 m3/s, k = 0.004 1/s. What is X?",
         "chemeng_cstr_volume_second_order", "k needs a unit of its kind"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "What is the concentration in the tank?" of a filling or draining
// well-mixed tank asks what the one tank holds at the time given, though the
// result's meaning leaves the tank unsaid. The tank at the start, a feed
// tank, another tank downstream or the tank's inlet are other quantities.
TEST(SureReading, TheConcentrationInTheOneMixedTankIsItsResult) {
    constexpr const char* tank = "chemeng_variable_volume_tank";
    const auto q = [](const char* ask) {
        return std::string("Filling tank: V0 = 1 m3, q_in = 2 L/s, q_out = 1 L/s, C_in = 1 mol/L, C0 = 0, "
                           "t = 1000 s. ") + ask;
    };
    const std::string in_tank = q("What is the concentration in the tank?");
    expect_answered({in_tank.c_str(), tank, "C",
                     R"j({"V0":"1 m^3","q_in":"2 L/s","q_out":"1 L/s","C_in":"1 mol/L","C0":"0 mol/m^3",)j"
                     R"j("t":"1000 s"})j"});
    const std::string at_start = q("What was the concentration in the tank at the start?"),
                      initial = q("What is the initial concentration in the tank?"),
                      feed_tank = q("What is the concentration in the feed tank?"),
                      downstream = q("What is the concentration in the receiving tank downstream?"),
                      inlet = q("What is the concentration in the tank's inlet?");
    const Refused refused[] = {
        {at_start.c_str(), tank, "the question asks about 'start'"},
        {initial.c_str(), tank, "the asked quantity is the input C0"},
        {feed_tank.c_str(), tank, "the result C is not about the asked 'feed'"},
        {downstream.c_str(), tank, "the result C is not about the asked 'receiving'"},
        {inlet.c_str(), tank, "the result C is not about the asked 'inlet'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// A well-mixed tank "flushed with clean water" is the tank model with the
// inlet the question states, or with none of the solute in the inlet where
// it states none; a tank left standing after it or flushed in bursts is
// not read so.
TEST(SureReading, AMixedTankFlushedIsTheTankModelWithItsStatedInlet) {
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    const auto q = [](const char* how, const char* data) {
        return std::string("Well-mixed tank flushed with clean water") + how + ": V = 2000 L, q = 20 L/min, " + data +
            "C0 = 1.5 mol/L, t = 1 h. What is the outlet concentration?";
    };
    const std::string flushed = q("", "C_in = 0 mol/L, ");
    expect_answered({flushed.c_str(), tank, "C",
                     R"j({"V":"2000 L","q":"20 L/min","C_in":"0 mol/L","C0":"1.5 mol/L","t":"1 h"})j"});
    const std::string no_inlet = q("", "");
    expect_answered({no_inlet.c_str(), tank, "C",
                     R"j({"V":"2000 L","q":"20 L/min","C_in":"0 mol/m^3","C0":"1.5 mol/L","t":"1 h"})j"});
    const std::string standing = q(" and then left standing", "C_in = 0 mol/L, "),
                      bursts = q(" in bursts", "C_in = 0 mol/L, ");
    const Refused refused[] = {
        {standing.c_str(), tank, "the question says 'left', which no capability reads"},
        {bursts.c_str(), tank, "the question says 'bursts', which no capability reads"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// Data lines grouped under sub-headings of their streams ("Suction:" /
// "Discharge:", "Batch:" / "Coolant:"): a name stated under two headings is
// each heading's own quantity. Headings that name no stream (cases, design
// and measured, runs), a name said twice under one heading or one heading
// given twice leave which value is whose unsure.
TEST(SureReading, ANameUnderTwoStreamHeadingsIsEachStreamsQuantity) {
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* asked = "What head does the pump develop?\n";
    const auto headed = [&](const char* first, const char* second, const char* rest = "Fluid:\n- rho = 1000 kg/m3") {
        return std::string(asked) + first + "\n" + second + "\n" + rest;
    };
    const std::string suction_first = headed("Suction:\n- p = 1 bar", "Discharge:\n- p = 4 bar"),
                      discharge_first = headed("Discharge:\n- p = 4 bar", "Suction:\n- p = 1 bar"),
                      indented = headed("suction:\n  p: 1 bar", "discharge:\n  p: 4 bar", "rho: 1000 kg/m3"),
                      cases = headed("Case A:\n- p = 1 bar", "Case B:\n- p = 4 bar"),
                      design = headed("Design:\n- p = 1 bar", "Measured:\n- p = 4 bar"),
                      twice = headed("Suction:\n- p = 1 bar\n- p = 1.2 bar", "Discharge:\n- p = 4 bar"),
                      again = headed("Suction:\n- p = 1 bar", "Discharge:\n- p = 4 bar",
                                     "Suction:\n- p = 1.5 bar\nFluid:\n- rho = 1000 kg/m3");
    const Answered answered[] = {
        {suction_first.c_str(), pump, "", pump_read},
        {discharge_first.c_str(), pump, "", pump_read},
        {indented.c_str(), pump, "", pump_read},
        {"Batch cooled through a coil; batch temperature after 2 h?\nBatch:\n- M = 5000 kg\n- cp = 2500 J/(kg K)\n- T0 = "
         "120 degC\nCoolant:\n- W = 2 kg/s\n- cp = 4180 J/(kg K)\n- t_in = 15 degC\nCoil:\n- UA = 3000 W/K",
         "chemeng_batch_coil_cooling", "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K",)j"
         R"j("T0":"120 degC","t":"2 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {cases.c_str(), pump, "it needs: p1, p2", R"j({"rho":"1000 kg/m^3"})j"},
        {design.c_str(), pump, "it needs: p1, p2", R"j({"rho":"1000 kg/m^3"})j"},
        {twice.c_str(), pump, "it needs: p1, p2", R"j({"rho":"1000 kg/m^3"})j"},
        {again.c_str(), pump, "it needs: p1, p2", R"j({"rho":"1000 kg/m^3"})j"},
        {"Column balance, distillate flow?\nFeed:\n- F = 100 mol/s\n- z = 0.4\nRun 1:\n- x = 0.95\nRun 2:\n- x = "
         "0.93\nBottoms:\n- x = 0.05",
         "chemeng_binary_separator_balance", "it needs: zF, xD, xB"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Dot leaders cut short to fit a longer name ("q_in .. 0.002 m3/s", "q_out
// . 0.001 m3/s") among rows led by three dots or more are rows of their own.
// A run of short leaders only, or a row with a second value, stays unread.
TEST(SureReading, AShortDotLeaderAmongDottedRowsLeadsToItsValue) {
    constexpr const char* tank = "chemeng_variable_volume_tank";
    const auto rows = [](const char* v0, const char* q_in, const char* c0, const char* t) {
        return std::string("Variable-volume tank: concentration after t?\nV0 ") + v0 + " 1 m3\nq_in .. " + q_in +
            "\nq_out . 0.001 m3/s\nC_in .. 1000 mol/m3\nC0 " + c0 + " 0 mol/m3\nt " + t + " 1000 s";
    };
    const std::string led = rows("....", "0.002 m3/s", "....", "....."),
                      all_short = rows(".", "0.002 m3/s", "..", "."),
                      second_value = rows("....", "0.002 m3/s .. 0.003 m3/s", "....", ".....");
    expect_answered({led.c_str(), tank, "C",
                     R"j({"V0":"1 m^3","q_in":"0.002 m^3/s","q_out":"0.001 m^3/s","C_in":"1000 mol/m^3",)j"
                     R"j("C0":"0 mol/m^3","t":"1000 s"})j"});
    const Refused refused[] = {
        {all_short.c_str(), tank, "it needs: V0, q_in, q_out, C_in, C0, t", "{}"},
        {second_value.c_str(), tank, "it needs: q_in",
         R"j({"V0":"1 m^3","q_out":"0.001 m^3/s","C_in":"1000 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "containing" right after a stream's flow joins the share to that stream as
// "with" does, and a separator "separates" its feed. A share joined so to
// another stream's flow, one with no flow before it, a share by mass or an
// asked composition are not read as the feed's make-up.
TEST(SureReading, AShareContainedInAFlowIsThatStreamsMakeUp) {
    const auto q = [](const char* feed, const char* products, const char* asked) {
        return std::string("A column separates ") + feed + " into " + products + ". " + asked;
    };
    const char* products = "a distillate of 95 mol% methanol and bottoms of 5 mol% methanol";
    constexpr const char* read = R"j({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})j";
    const std::string contained = q("a feed of 100 kmol/h containing 40 mol% methanol", products,
                                    "Find the distillate flow."),
                      bottoms = q("a feed of 100 kmol/h containing 40 mol% methanol", products,
                                  "What is the bottoms flow?");
    const Answered answered[] = {
        {contained.c_str(), separator, "D", read},
        {bottoms.c_str(), separator, "B", read},
        {"A separator receives a feed of 100 mol/s containing 40 % light component; the distillate is 95 % and the "
         "bottoms 5 % light. Distillate flow?",
         separator, "D", separator_inputs},
        {"A column is fed 100 kmol/h with 40 mol% methanol. The distillate is 95 mol% methanol and the bottoms "
         "5 mol% methanol. What is the distillate flow?",
         separator, "D", read},
        {"A feed of 100 kmol/h containing 40 mol% benzene is separated into a distillate with 95 mol% benzene and a "
         "bottoms product with 5 mol% benzene. Find the distillate flow rate.",
         separator, "D", read},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string by_mass = q("a feed of 100 kmol/h containing 40 mass% methanol", products,
                                  "Find the distillate flow."),
                      composition = q("a feed of 100 kmol/h containing 40 mol% methanol", products,
                                      "What is the distillate composition?"),
                      product_flow = q("a feed of 100 kmol/h",
                                       "a distillate of 50 kmol/h containing 95 mol% methanol and bottoms of 5 mol% "
                                       "methanol",
                                       "Find the distillate flow."),
                      no_flow = q("a feed of 100 kmol/h with 40 mol% methanol",
                                  "a distillate containing 95 mol% methanol and bottoms containing 5 mol% methanol",
                                  "Find the distillate flow.");
    const Refused refused[] = {
        {by_mass.c_str(), separator, "the question names 'mass'", R"j({"F":"100 kmol/h"})j"},
        {composition.c_str(), separator, "the question does not name a result this capability gives"},
        {product_flow.c_str(), separator, "it needs: F, zF"},
        {no_flow.c_str(), separator, "the words before 95 say 'containing', which xD is not"},
        // The mixture's name is of two substances: the share is not read as
        // the methanol's.
        {"A column is fed 100 kmol/h of a 40 mol% water-methanol mixture. The distillate contains 95 mol% methanol "
         "and the bottoms 5 mol% methanol. What is the distillate flow?",
         separator, "the shares stated are of different substances", R"j({"F":"100 kmol/h"})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "conversion leaving the last tank", "CA out of the last reactor",
// "conversion leaving the train": of equal tanks in series, what leaves the
// last tank is the train's outlet, the stream its results are of. What is
// "in" the last tank, or leaves another one, is that tank's own; a value
// said of the leaving stream is no input of the train; another species or
// quantity leaving, or a case the values do not state, stays doubted.
TEST(SureReading, WhatLeavesTheLastTankIsTheTrainsOutlet) {
    constexpr const char* first = "chemeng_cstrs_in_series_first_order";
    constexpr const char* second = "chemeng_cstrs_in_series_second_order";
    constexpr const char* tanks1 = "Three equal CSTRs in series, first order: V = 5 m3 each, v0 = 0.01 m3/s, "
                                   "k = 0.001 1/s, N = 3. ";
    constexpr const char* inputs1 = R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j";
    constexpr const char* inputs2 =
        R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3.0})j";
    const auto q = [](const char* tanks, const char* asked) { return std::string(tanks) + asked; };
    const std::string ask1[] = {
        q(tanks1, "What conversion leaves the last tank?"),
        q(tanks1, "What conversion comes out of the last reactor?"),
        q(tanks1, "Conversion leaving the train?"),
        q(tanks1, "Calculate the overall conversion leaving the final tank."),
    };
    for (const std::string& question : ask1) expect_answered({question.c_str(), first, "X", inputs1});
    const Answered answered[] = {
        {"Three equal CSTRs in series, second order: V = 1 m3 each, v0 = 0.01 m3/s, k = 1e-5 m3/(mol*s), "
         "CA0 = 1000 mol/m3, N = 3. What is the concentration of A leaving the last tank?",
         second, "CA", inputs2},
        {"Equal CSTRs in series, second order: N = 3, V = 1 m3 each, v0 = 0.01 m3/s, k = 1e-5 m3/(mol*s), "
         "CA0 = 1000 mol/m3. What is the exit concentration of A from the last tank in mol/L?",
         second, "CA", inputs2},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string in_last = q(tanks1, "What is the conversion in the last tank?");
    const std::string second_tank = q(tanks1, "What conversion leaves the second tank?");
    const std::string added = q(tanks1, "What conversion leaves the last tank if a fourth tank is added?");
    const std::string stated = q(tanks1, "The stream leaving the last tank holds 200 mol/m3 of A. What is the conversion?");
    const std::string denied = q(tanks1, "What conversion leaves the last tank, not counting the bypass?");
    const Refused refused[] = {
        {in_last.c_str(), first, "'last'"},
        // The ordinal reads as the order too: refused either way.
        {second_tank.c_str(), second, "the second tank only"},
        {added.c_str(), first, "'if a fourth tank is added'"},
        {stated.c_str(), first, "could not be placed"},
        {denied.c_str(), first, "'last'"},
        {"Three equal CSTRs in series, second order: V = 1 m3 each, v0 = 0.01 m3/s, k = 1e-5 m3/(mol*s), "
         "CA0 = 1000 mol/m3, N = 3. What is the concentration of B leaving the last tank?",
         second, "'B'"},
        {"Three equal CSTRs in series, second order: V = 1 m3 each, v0 = 0.01 m3/s, k = 1e-5 m3/(mol*s), "
         "CA0 = 1000 mol/m3, N = 3. What is the temperature of the liquid leaving the last tank?",
         second, "'temperature'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "Max CB?", "Time of max B?", "When is B highest?": of the series
// reactions' model, "max" and "highest" in the asked words say the maximum,
// and "max CB" or "CB max" is its result CB_max. The maximum of another
// concentration, another quantity, a case the values do not state, or a
// second result at that moment stays doubted.
TEST(SureReading, MaxOfASeriesIntermediateIsItsMaximum) {
    constexpr const char* series = "chemeng_series_reaction_maximum";
    constexpr const char* inputs = R"j({"k1":"0.002 s^-1","k2":"0.001 s^-1","CA0":"1000 mol/m^3"})j";
    const auto q = [](const char* asked) {
        return std::string("Series A -> B -> C: k1 = 0.002 s-1, k2 = 0.001 s-1, CA0 = 1000 mol/m3. ") + asked;
    };
    const std::pair<const char*, const char*> answered[] = {
        {"Max CB?", "CB_max"},
        {"Maximum CB?", "CB_max"},
        {"CB max?", "CB_max"},
        {"Highest concentration of B?", "CB_max"},
        {"Time of max B?", "t_max"},
        {"When is B highest?", "t_max"},
    };
    for (const auto& [asked, target] : answered) {
        const std::string question = q(asked);
        expect_answered({question.c_str(), series, target, inputs});
    }

    const std::pair<const char*, const char*> refused[] = {
        {"Max CA?", "the result CA is not the asked 'maximum'"},
        {"Max CC?", "the result CC is not the asked 'maximum'"},
        {"Highest conversion of A?", "'conversion'"},
        {"Max CB and the CC at that moment?", "'moment'"},
        {"Max CB if k2 doubles?", "'if k2 doubles'"},
    };
    for (const auto& [asked, doubt] : refused) {
        const std::string question = q(asked);
        expect_refused({question.c_str(), series, doubt});
    }
    expect_refused({"Series A -> B -> C in a CSTR: k1 = 0.002 s-1, k2 = 0.001 s-1, CA0 = 1000 mol/m3. Max CB?", series,
                    "'cstr'"});
}

// "Concentration of A at the end?", "Conversion at the end of the batch?": a
// batch run for its stated reaction time ends at that time, the time the
// result is at. The end of another span ("of the first minute"), a case the
// values do not state, or a batch with no time stated stays doubted.
TEST(SureReading, TheEndOfABatchIsItsStatedReactionTime) {
    const Answered answered[] = {
        {"Second-order batch: k = 0.5 L/(mol min), CA0 = 2 mol/L, t = 10 min. Concentration of A at the end?",
         "chemeng_batch_conversion_second_order", "CA", R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L","t":"10 min"})j"},
        {"First-order batch: k = 0.001 1/s, t = 1000 s. Conversion at the end of the batch?",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"0.001 1/s","t":"1000 s"})j"},
        {"Reversible A <-> B batch: k1 = 0.002 1/s, k2 = 0.001 1/s, CA0 = 1 mol/L, CB0 = 0 mol/L, t = 300 s. What is "
         "CB at the end?",
         "chemeng_reversible_first_order_batch", "CB",
         R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1 mol/L","CB0":"0 mol/L","t":"300 s"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"Second-order batch: k = 0.5 L/(mol min), CA0 = 2 mol/L, t = 10 min. Concentration of A at the end of the "
         "first minute?",
         "chemeng_reversible_first_order_batch", "'at the end of the first minute'"},
        {"Second-order batch: k = 0.5 L/(mol min), CA0 = 2 mol/L, t = 10 min. Concentration of A at the end, if the "
         "batch runs twice as long?",
         "chemeng_batch_conversion_second_order", "'twice'"},
        {"Second-order batch: k = 0.5 L/(mol min), CA0 = 2 mol/L. Concentration of A at the end?",
         "chemeng_batch_time_second_order", "'at the end'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// A batch heated for a stated time ends at that time too, and a question
// asked on the heading line over a sheet of the batch's values ("Batch
// heating: liquid temperature at the end?") asks of that same run. The end
// of a shorter span, a sheet with no time, a time with no meaning of a run
// (the coil-cooled batch's "time") or a further time asked after it stay
// doubted.
TEST(SureReading, TheEndOfAHeatedBatchAskedOverItsSheet) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* heating_read =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j";
    const auto sheet = [](const char* asked, const char* time, const char* after = "") {
        return std::string(asked) +
            "\nm ..... 1000 kg\ncp .... 4180 J/(kg K)\nUA .... 2000 W/K\nT0 .... 20 degC\nT_s ... 120 degC" + time +
            after;
    };
    const std::string ahead = sheet("Batch heating: liquid temperature at the end?", "\nt ..... 1 h"),
                      below = sheet("Batch heating", "\nt ..... 1 h", "\nLiquid temperature at the end of the batch?"),
                      shorter = sheet("Batch heating: liquid temperature at the end of the first hour?", "\nt ..... 2 h"),
                      untimed = sheet("Batch heating: liquid temperature at the end?", ""),
                      further = sheet("Batch heating: liquid temperature at the end?", "\nt ..... 1 h",
                                      "\nand after a further 30 min?");
    const Answered answered[] = {
        {ahead.c_str(), heating, "T", heating_read},
        {below.c_str(), heating, "T", heating_read},
        {"Batch heating: liquid temperature at the end?\nUA (W/K) 2000\nt (h) 1\nm (kg) 1000\ncp (J/(kg K)) 4180\nT_s "
         "(degC) 120\nT0 (degC) 20",
         heating, "T", heating_read},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {shorter.c_str(), heating, "'at the end of the first hour'"},
        {untimed.c_str(), heating, "it needs: t"},
        {further.c_str(), heating, "'further 30 min'"},
        {"Coil-cooled batch: batch temperature at the end?\nM [kg]: 5000\ncp [J/(kg K)]: 2500\nW [kg/s]: 2\ncp_c [J/(kg "
         "K)]: 4180\nUA [W/K]: 3000\nT0 [degC]: 120\nt_in [degC]: 15\nt [h]: 2",
         "chemeng_batch_coil_cooling", "the question asks for the result 'at the end'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Exit conc of A?", "Conc of A?": "conc" is short for "concentration" in
// the asked words; which concentration it is still has to be a result.
TEST(SureReading, ConcIsShortForConcentration) {
    const Answered answered[] = {
        {"CSTR 2nd order: k = 1.5e-3 L/(mol s), CA0 = 2 mol/L, v0 = 10 L/min, V = 500 L. Exit conc of A?",
         "chemeng_cstr_conversion_second_order", "CA",
         R"j({"v0":"10 L/min","V":"500 L","k":"1.5e-3 L/(mol*s)","CA0":"2 mol/L"})j"},
        {"Reversible A <-> B (both steps 1st order) in a batch, isothermal: k1 = 0.01 1/min, k2 = 0.004 1/min, "
         "CA0 = 2 mol/L, CB0 = 0, t = 60 min. Conc of A?",
         "chemeng_reversible_first_order_batch", "CA",
         R"j({"k1":"0.01 1/min","k2":"0.004 1/min","CA0":"2 mol/L","CB0":"0 mol/m^3","t":"60 min"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"CSTR 2nd order: k = 1.5e-3 L/(mol s), CA0 = 2 mol/L, v0 = 10 L/min, V = 500 L. Exit conc of B?",
         "chemeng_cstr_conversion_second_order", "'B'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "initially pure water", "tank starts clean", "initially 0": a mixed tank
// said to hold no solute at the start has a zero concentration at t = 0;
// "mixing tank" and "stirred tank" are the tank's own names. The words must
// be said of the tank, unhedged, once, and a bare zero is no concentration
// where the start also holds the volume of a filling tank.
TEST(SureReading, AMixedTankThatStartsCleanHoldsNoSolute) {
    const Answered answered[] = {
        {"Well-mixed tank, 10 m³, 0.01 m³/s in and out, inlet 0.5 mol/L, initially pure water. Concentration after "
         "1000 s?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m³","q":"0.01 m³/s","C_in":"0.5 mol/L","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Mixing tank, V = 10 m3, q = 0.01 m3/s in and out, C_in = 500 mol/m3, tank initially free of solute. C "
         "after 1000 s?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Mixing tank: V = 10 m3, flow 0.01 m3/s in and out, inlet 500 mol/m3, tank starts clean. Concentration "
         "after 1000 s?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Tank of 10 m³ liquid, 0.01 m³/s in and out, inlet 500 mol/m³, initially 0. Concentration after 1000 s?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m³","q":"0.01 m³/s","C_in":"500 mol/m³","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Filling tank: V0 = 1 m3, inflow 0.002 m3/s, outflow 0.001 m3/s, inlet 1000 mol/m3, initially clean. "
         "Concentration after 1000 s?",
         "chemeng_variable_volume_tank", "C",
         R"j({"V0":"1 m^3","q_in":"0.002 m^3/s","q_out":"0.001 m^3/s","C_in":"1000 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Mixing tank 12 m3, flow 0.05 m3/s, inlet 1000 mol/m3, initial 0. C after 10 min?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"12 m^3","q":"0.05 m^3/s","C_in":"1000 mol/m^3","C0":"0 mol/m^3","t":"10 min"})j"},
        {"Stirred tank V = 4 m³, q = 72 m3/h, C_in = 600 mmol/L, C0 = 100 mmol/L. C after 5 min?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"4 m³","q":"72 m^3/h","C_in":"600 mmol/L","C0":"100 mmol/L","t":"5 min"})j"},
        // Right after the tank's size, and restated by the zero.
        {"A 10 m3 tank initially free of salt receives brine at C_in = 500 mol/m3, q = 0.01 m3/s in and out. "
         "Concentration after 1000 s?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"A stirred tank of 10 m3 initially free of salt (C0 = 0): q = 0.01 m3/s in and out, C_in = 500 mol/m3. "
         "Concentration after 1000 s?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        // Said of the inlet, not the tank.
        {"Well-mixed tank, 10 m³, 0.01 m³/s in and out, inlet initially pure water, then 0.5 mol/L. Concentration "
         "after 1000 s?",
         "chemeng_unsteady_mixing_tank", "it needs: C_in, C0"},
        {"Well-mixed tank, 10 m³, 0.01 m³/s in and out, inlet 0.5 mol/L, initially almost pure water. Concentration "
         "after 1000 s?",
         "chemeng_unsteady_mixing_tank", "'initially almost pure water'"},
        // Another tank than the one asked.
        {"Well-mixed tank, 10 m³, 0.01 m³/s in and out, inlet 0.5 mol/L, tank A initially clean. Concentration after "
         "1000 s?",
         "chemeng_unsteady_mixing_tank", "it needs: C0"},
        // A filling tank's "initially 0" may be its volume.
        {"Filling tank: V0 = 1 m3, inflow 0.002 m3/s, outflow 0.001 m3/s, inlet 1000 mol/m3, initially 0. "
         "Concentration after 1000 s?",
         "chemeng_variable_volume_tank", "it needs: C0"},
        {"Mixing tank, V = 10 m3, q = 0.01 m3/s, C_in = 500 mol/m3, tank initially clean, C0 = 100 mol/m3. C after "
         "1000 s?",
         "chemeng_unsteady_mixing_tank", "'clean', which C0 = 100 contradicts"},
        {"Tank of 10 m³ liquid, 0.01 m³/s in and out, inlet 500 mol/m³, initially 0, later 100 mol/m3. "
         "Concentration after 1000 s?",
         "chemeng_unsteady_mixing_tank", "it needs: C_in, C0"},
        {"A 10 m3 tank initially free of salt receives brine at C_in = 500 mol/m3, q = 0.01 m3/s in and out, C0 = "
         "20 mol/m3. Concentration after 1000 s?",
         "chemeng_unsteady_mixing_tank", "'free' after the value of V"},
        {"A 10 m3 tank initially nearly free of salt receives brine at C_in = 500 mol/m3, q = 0.01 m3/s in and out. "
         "Concentration after 1000 s?",
         "chemeng_unsteady_mixing_tank", "it needs: C0, V"},
        // The size the tank is sold by is not the liquid it holds.
        {"A 10 m³ (nominal) tank, 0.01 m³/s in and out, inlet 500 mol/m³, initially 0. Concentration after 1000 s?",
         "chemeng_unsteady_mixing_tank", "'nominal' of V"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// A well-mixed tank flushed with (or fed) pure, clean or fresh water takes
// in none of the solute: a zero inlet concentration. Words of a change of
// feed, of another feed or tank, or a stated inlet value that is not zero
// leave it unread.
TEST(SureReading, ATankFlushedWithPureWaterTakesInNoSolute) {
    constexpr const char* mixing = "chemeng_unsteady_mixing_tank";
    const Answered answered[] = {
        {"Unsteady well-mixed tank flushed with pure water: V = 10 m3, q = 36 m3/h, C0 = 500 mol/m3, t = 30 min. "
         "What is C?",
         mixing, "C",
         R"j({"V":"10 m^3","q":"36 m^3/h","C_in":"0 mol/m^3","C0":"500 mol/m^3","t":"30 min"})j"},
        {"A well-mixed tank fed clean water: V = 10 m3, q = 0.01 m3/s, C0 = 500 mol/m3, t = 1000 s. Concentration?",
         mixing, "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"0 mol/m^3","C0":"500 mol/m^3","t":"1000 s"})j"},
        {"Draining well-mixed tank fed pure water: V0 = 10 m3, q_in = 0.5 m3/min, q_out = 1 m3/min, C0 = 200 "
         "mol/m3, t = 5 min. What is the concentration?",
         "chemeng_variable_volume_tank", "C",
         R"j({"V0":"10 m^3","q_in":"0.5 m^3/min","q_out":"1 m^3/min","C_in":"0 mol/m^3","C0":"200 mol/m^3","t":"5 min"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        // The feed changes, or was another one first.
        {"Unsteady well-mixed tank flushed with pure water, then with brine: V = 10 m3, q = 36 m3/h, C0 = 500 "
         "mol/m3, t = 30 min. What is C?",
         mixing, "it needs: C_in"},
        {"Well-mixed tank, first flushed with pure water: V = 10 m3, q = 36 m3/h, C0 = 500 mol/m3, t = 30 min. "
         "What is C?",
         mixing, "it needs: C_in"},
        // Two feeds named: which one is the tank's is not said.
        {"Tank A is flushed with pure water and tank B is fed fresh water: V = 10 m3, q = 36 m3/h, C0 = 500 "
         "mol/m3, t = 30 min. What is C?",
         mixing, "it needs: C_in"},
        // The words and a stated inlet value disagree.
        {"Unsteady well-mixed tank flushed with pure water: V = 10 m3, q = 36 m3/h, C0 = 500 mol/m3, C_in = 20 "
         "mol/m3, t = 30 min. What is C?",
         mixing, "'flushed with pure water', which the stated C_in contradicts"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(SureReading, AFillingTanksSizeIsNotTheLiquidItHoldsAtTheStart) {
    constexpr const char* filling = "chemeng_variable_volume_tank";
    constexpr const char* rest = ", q_in = 2 L/s, q_out = 1 L/s, C_in = 1000 mol/m3, starts clean, t = 1000 s. ";
    const auto with = [&](const char* size, const char* asked) {
        return std::string("Variable-volume tank: ") + size + rest + asked;
    };
    const std::string stated = with("V0 = 1 m3", "Volume?"), of = with("tank of 1 m3", "Concentration?"),
                      a_of = with("a tank of 1 m3", "Volume?"), before = with("a 5 m3 tank", "Concentration?");
    const Answered answered[] = {
        {stated.c_str(), filling, "V",
         R"j({"V0":"1 m^3","q_in":"2 L/s","q_out":"1 L/s","C_in":"1000 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        // The overflowing tank's liquid fills it.
        {"A 10 m3 tank initially free of salt receives brine at C_in = 500 mol/m3, q = 0.01 m3/s in and out. "
         "Concentration after 1000 s?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    constexpr const char* form = R"j({"q_in":"2 L/s","q_out":"1 L/s","C_in":"1000 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j";
    const Refused refused[] = {
        {of.c_str(), filling, "the tank's size is given (1 m^3), but not the liquid volume at the start (V0)", form},
        {a_of.c_str(), filling, "the tank's size is given (1 m^3), but not the liquid volume at the start", form},
        {before.c_str(), filling, "the tank's size is given (5 m^3), but not the liquid volume at the start", form},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(SureReading, AFlashIsDoneInADrum) {
    const char* rr = R"({"z":[0.4,0.35,0.25],"K":[2.1,0.9,0.4]})";
    const Answered answered[] = {
        {"Rachford-Rice flash in this drum: z = [0.4, 0.35, 0.25], K = [2.1, 0.9, 0.4]. Vapour fraction?",
         "chemeng_rachford_rice_flash", "VF", rr},
        {"Flash drum, z = 0.4/0.35/0.25, K = 2.1/0.9/0.4. Vapour fraction?", "chemeng_rachford_rice_flash", "VF",
         rr},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        // The drum that holds a fluid is no model of its properties, but a
        // pressure of the drum's own is another value than the fluid's.
        {"SRK for this drum at 12 barg design: Tc = 469.7 K, Pc = 33.7 bar, omega = 0.252, T = 450 K, P = 10 bar. "
         "Z_vapour?",
         "chemeng_srk", "1 stated value(s) could not be placed"},
        {"Rachford-Rice flash for drum 2: z = [0.4, 0.35, 0.25], K = [2.1, 0.9, 0.4]. Vapour fraction?",
         "chemeng_rachford_rice_flash", "the question names drum 2, one of several"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A flash is a vessel too: another tag asked after "of flash" or "of drum",
// or the drum before or after the tagged one in the line ("the downstream
// drum"), is one whose values the question does not give. The tag itself
// asked, or no vessel asked, stays answered, and so does "the drum
// downstream of the valve", which names no other drum. The form falls to
// the flash that takes z alone; a value in the clause of a tagged drum that
// is not the asked one stays off it.
TEST(SureReading, AnotherFlashDrumAskedIsNotTheOneDescribed) {
    using ask_expect::Answered;
    using ask_expect::Refused;
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    constexpr const char* form = R"j({"z":[0.5,0.3,0.2]})j";
    const Refused refused[] = {
        {"Flash V-3: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. V/F of flash V-4?", "chemeng_wilson_k_flash",
         "the question asks about V-4, but its values are those of V-3", "{}"},
        {"Flash V-3: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. V/F of drum V-7?", "chemeng_wilson_k_flash",
         "the question asks about V-7, but its values are those of V-3", "{}"},
        {"Flash drum V-3 has z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. What is V/F in the downstream drum?",
         "chemeng_wilson_k_flash", "the question asks about the downstream drum, but its values are those of V-3",
         form},
        {"Flash drum V-3 has z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. What is V/F in the next drum?",
         "chemeng_wilson_k_flash", "the question asks about the next drum, but its values are those of V-3", form},
    };
    for (const Refused& r : refused) expect_refused(r);
    constexpr const char* read = R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j";
    const Answered answered[] = {
        {"Flash V-3: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. V/F of flash V-3?", flash, "VF", read},
        {"Flash V-3: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. V/F?", flash, "VF", read},
        {"Flash drum V-3 has z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. What is V/F in the drum downstream of "
         "the valve?",
         flash, "VF", read},
    };
    for (const Answered& a : answered) expect_answered(a);
}

TEST(SureReading, AnotherVesselAskedIsNotTheOneDescribed) {
    using ask_expect::Answered;
    using ask_expect::Refused;
    const Refused refused[] = {
        {"Batch time for X = 0.99 with a first-order k = 1.2 1/h in reactor R-20. What batch time is needed in R-21?",
         "chemeng_batch_time_first_order", "the question asks about R-21, but its values are those of R-20",
         R"j({"k":"1.2 1/h","X":0.99})j"},
        {"Batch time for X = 0.99 with a first-order k = 1.2 1/h in reactor R-20. What batch time is needed in "
         "reactor R-21?",
         "chemeng_batch_time_first_order", "the question asks about R-21, but its values are those of R-20"},
        {"Batch time for X = 0.99 with a first-order k = 1.2 1/h in reactor R-20. What batch time is needed in the "
         "new reactor?",
         "chemeng_batch_time_first_order", "the question asks about the new reactor, but its values are those of R-20"},
        {"A first-order liquid reaction with k = 0.15 1/min runs batchwise in reactor R-2 for t = 20 min. What "
         "conversion is reached in reactor R-3 at the same k?",
         "chemeng_reversible_first_order_batch", "the question asks about R-3, but its values are those of R-2"},
        // Said to differ ("twice as long"), the asked vessel keeps none of
        // the described one's values on the form.
        {"A first-order liquid reaction with k = 0.15 1/min runs batchwise in reactor R-20 for t = 20 min. What "
         "conversion is reached in reactor R-21, which runs twice as long?",
         "chemeng_reversible_first_order_batch",
         "the question says how the vessel it asks about differs from the one its values describe", "{}"},
    };
    for (const Refused& r : refused) expect_refused(r);
    const Answered answered[] = {
        {"A first-order liquid reaction with k = 0.15 1/min runs batchwise in reactor R-20 for t = 20 min. What "
         "conversion is reached in reactor R-20?",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"0.15 1/min","t":"20 min"})j"},
        {"A first-order liquid reaction with k = 0.15 1/min runs batchwise for t = 20 min. What conversion is "
         "reached in reactor R-21?",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"0.15 1/min","t":"20 min"})j"},
        {"Batch time for X = 0.99 with a first-order k = 1.2 1/h in reactor R-20. What batch time is needed in R-20?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"1.2 1/h","X":0.99})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

TEST(SureReading, AFluidsPropertyIsTheSameWhateverHoldsIt) {
    using ask_expect::Answered;
    using ask_expect::Refused;
    const Answered answered[] = {
        {"Propane in the storage sphere at T = 272.039 K; Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. What is its "
         "saturated liquid molar volume by Rackett?",
         "chemeng_rackett_liquid_volume", "Vm", R"j({"T":"272.039 K","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j"},
        {"n-octane storage at 400 K: Tc 568.7 K, Pc 24.9 bar, omega 0.399. Vapour pressure?",
         "chemeng_lee_kesler_vapour_pressure", "Psat", R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
        {"SRK for this drum: Tc = 469.7 K, Pc = 33.7 bar, omega = 0.252, T = 450 K, P = 10 bar. Z_vapour?",
         "chemeng_srk", "Z_vapour", R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"450 K","P":"10 bar"})j"},
        {"SRK for propane in drum D-400: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 300 K, P = 10 bar. Vapour Z?",
         "chemeng_srk", "Z_vapour", R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"300 K","P":"10 bar"})j"},
        {"Riedel for a refrigerant: Tb = -26.1 degC, Tc = 101.1 degC, Pc = 40.6 bar. Hvap at the normal boiling point?",
         "chemeng_riedel_heat_of_vaporization", "Hvap_b", R"j({"Tb":"-26.1 degC","Tc":"101.1 degC","Pc":"40.6 bar"})j"},
        {"UNIQUAC equation, ternary: x = [0.2, 0.3, 0.5], r = [2.1055, 0.92, 1.4311], q = [1.972, 1.4, 1.432], "
         "tau = [[1, 0.9, 1.2], [1.1, 1, 0.8], [0.7, 1.3, 1]]. What are the activity coefficients of every component?",
         "chemeng_uniquac_activity_coefficients", "gamma",
         R"j({"x":[0.2,0.3,0.5],"r":[2.1055,0.92,1.4311],"q":[1.972,1.4,1.432],"tau":[[1,0.9,1.2],[1.1,1,0.8],[0.7,1.3,1]]})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        // Two vessels at two temperatures: which one is asked is not said.
        {"Propane in the storage sphere at 272 K and in the vessel at 300 K: Tc = 369.83 K, Pc = 42.48 bar, "
         "Zc = 0.2763. Rackett saturated liquid molar volume?",
         "chemeng_rackett_liquid_volume", "2 stated value(s) could not be placed"},
        // The vessel's own size is a value no property takes.
        {"Propane in a 50 m3 storage sphere at 272 K: Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Rackett saturated "
         "liquid molar volume?",
         "chemeng_rackett_liquid_volume", "1 stated value(s) could not be placed"},
        // A mixture's count still has to agree with its lists.
        {"UNIQUAC, ternary: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]]. "
         "Activity coefficients?",
         "chemeng_uniquac_activity_coefficients", "the question says 'ternary', but x has 2 items"},
        // A blend is no pure substance of the correlation.
        {"Riedel for a refrigerant blend: Tb = -26.1 degC, Tc = 101.1 degC, Pc = 40.6 bar. Hvap at the normal "
         "boiling point?",
         "chemeng_riedel_heat_of_vaporization", "the question says 'blend', which no capability reads"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(SureReading, AWordOfTheOwnAssumptionsRestatesThem) {
    using ask_expect::Answered;
    using ask_expect::Refused;
    const char* antoine = "ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]";
    const std::string dew = std::string("Vapour of y = [0.6, 0.4] at 90 degC, ideal (Raoult), ") + antoine +
        ", mmHg_degC, log10. Dew-point pressure?";
    const std::string bubble = std::string("What is the bubble pressure in kPa? Ideal benzene-toluene liquid, "
                                           "x = [0.7, 0.3], ") + antoine + ", units = mmHg_degC, base = log10, T = 90 degC.";
    const Answered answered[] = {
        {dew.c_str(), "chemeng_raoult_dew_pressure", "P",
         R"j({"y":[0.6,0.4],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"90 degC"})j"},
        {bubble.c_str(), "chemeng_raoult_bubble_pressure", "P",
         R"j({"x":[0.7,0.3],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"90 degC"})j"},
        // "via" a method is by it.
        {"via Rachford-Rice: z = [0.2, 0.5, 0.3], K = [3.1, 0.95, 0.28]. Vapour fraction?",
         "chemeng_rachford_rice_flash", "VF", R"j({"z":[0.2,0.5,0.3],"K":[3.1,0.95,0.28]})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string non_ideal = std::string("Non-ideal liquid x = [0.4, 0.6] at 95 degC, ") + antoine +
        ", log10, mmHg_degC. Raoult bubble pressure?";
    const std::string not_ideal = std::string("Liquid x = [0.4, 0.6] at 95 degC, not ideal, ") + antoine +
        ", log10, mmHg_degC. Bubble pressure?";
    const std::string ish = std::string("Vapour of y = [0.6, 0.4] at 90 degC, ideal-ish, ") + antoine +
        ", mmHg_degC, log10. Dew-point pressure?";
    const Refused refused[] = {
        {non_ideal.c_str(), "chemeng_raoult_bubble_pressure", "the question names 'ideal'"},
        {not_ideal.c_str(), "chemeng_raoult_bubble_pressure", "the word 'not' changes the meaning"},
        {ish.c_str(), "chemeng_raoult_dew_pressure", "the question names 'ideal'"},
        // K-values by Wilson's correlation are not the given ones.
        {"via Wilson K-values: z = [0.2, 0.5, 0.3], K = [3.1, 0.95, 0.28]. Vapour fraction?", "chemeng_wilson_k_flash",
         "it needs: Tc, Pc, omega"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(SureReading, AFlashWithGivenKValuesReadsTheWordsOfItsOwnData) {
    using ask_expect::Answered;
    using ask_expect::Refused;
    const Answered answered[] = {
        // The words after the feed's list name what its numbers are.
        {"Flash with K-values [1.685, 0.742, 0.532] for a feed z = [0.5, 0.3, 0.2] mole fractions. Vapour fraction?",
         "chemeng_rachford_rice_flash", "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        // "const" is "constant" cut short.
        {"Flash w/ const K-values: z = 0.4, 0.35, 0.25; K = 2.2, 0.9, 0.35. V/F?", "chemeng_rachford_rice_flash", "VF",
         R"j({"z":[0.4,0.35,0.25],"K":[2.2,0.9,0.35]})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        // Mass fractions are another quantity than the mole fractions taken.
        {"Flash with K-values [1.685, 0.742, 0.532] for a feed z = [0.5, 0.3, 0.2] mass fractions. Vapour fraction?",
         "chemeng_wilson_k_flash", "it needs: Tc, Pc, omega"},
        // Words go on past the fractions: of what, is not read.
        {"Flash with K-values [1.685, 0.742, 0.532] for a feed z = [0.5, 0.3, 0.2] mole fractions of propane. "
         "Vapour fraction?",
         "chemeng_wilson_k_flash", "it needs: z, Tc, Pc, omega"},
        // A value named by the short word is still a value no input takes.
        {"Flash w/ const K-values: z = 0.4, 0.35, 0.25; K = 2.2, 0.9, 0.35; const = 2. V/F?", "chemeng_wilson_k_flash",
         "2 stated value(s) could not be placed"},
    };
    for (const Refused& r : refused) expect_refused(r);
    // Percents written as mole fractions are placed as written: no answer.
    const json::Value percents = asked("Flash with K-values [1.685, 0.742, 0.532] for a feed z = [50, 30, 20] mole "
                                       "fractions. Vapour fraction?");
    EXPECT_EQ(percents["outcome"], json::Value("INVALID_INPUT")) << json::write(percents);
}


TEST(SureReading, TheCorrelationOfTheOwnNameIsTheCapabilitysMethod) {
    using ask_expect::Answered;
    using ask_expect::Refused;
    const Answered answered[] = {
        {"Estimate the heat of vaporisation of benzene at 450 K with the Pitzer correlation: Tc = 562.2 K, "
         "omega = 0.212.",
         "chemeng_pitzer_heat_of_vaporization", "Hvap", R"j({"T":"450 K","Tc":"562.2 K","omega":0.212})j"},
        {"Heat of vaporisation by the Pitzer correlation at 354 °F, Tc = 1162 °R, ω = 0.35 — in Btu/lbmol",
         "chemeng_pitzer_heat_of_vaporization", "Hvap", R"j({"T":"354 °F","Tc":"1162 °R","omega":0.35})j"},
        {"Watson correlation, heat of vaporisation at T?\nT = 298.15 K\nT_ref = 373.15 K\nHvap_ref = 40656 J/mol\n"
         "Tc = 647.1 K",
         "chemeng_watson_heat_of_vaporization", "Hvap",
         R"j({"T":"298.15 K","T_ref":"373.15 K","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const char* form = R"j({"T":"450 K","Tc":"562.2 K","omega":0.212})j";
    const Refused refused[] = {
        // Another name joined to the own one is another method.
        {"Estimate the heat of vaporisation of benzene at 450 K with the Pitzer-Abbott correlation: Tc = 562.2 K, "
         "omega = 0.212.",
         "chemeng_virial_compressibility", "the question does not name a result this capability gives"},
        // A changed form of the own method is not the own method.
        {"Estimate the heat of vaporisation of benzene at 450 K with the modified Pitzer correlation: Tc = 562.2 K, "
         "omega = 0.212.",
         "chemeng_pitzer_heat_of_vaporization", "the question asks about 'modified'", form},
        {"Estimate the heat of vaporisation of benzene at 450 K with the Watson correlation: Tc = 562.2 K, "
         "omega = 0.212.",
         "chemeng_watson_heat_of_vaporization", "it needs: T_ref, Hvap_ref"},
        // A line commented out with "--" gives no value.
        {"Watson correlation, heat of vaporisation at T?\nT = 298.15 K\nT_ref = 373.15 K\nHvap_ref = 40656 J/mol\n"
         "-- Tc = 647.1 K",
         "chemeng_watson_heat_of_vaporization", "it needs: Tc",
         R"j({"T":"298.15 K","T_ref":"373.15 K","Hvap_ref":"40656 J/mol"})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(SureReading, ASheetTitleNamingItsTestOrToolIsNoModel) {
    constexpr const char* rackett_read = R"j({"T":"272.04 K","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j";
    const auto rackett = [](const char* title) {
        return std::string(title) + "\nT = 272.04 K\nTc = 369.83 K\nPc = 42.48 bar\nZc = 0.2763\n"
                                    "Find: saturated liquid molar volume";
    };
    const auto decline = [](const char* title) {
        return std::string(title) + "\nqi: 1000 STB/d\nDi: 0.4 1/yr\nt: 3 yr\nFind: q";
    };
    const std::string physical = rackett("Physical property sheet (propane)"),
                      hypothetical = rackett("Hypothetical property sheet (propane)"),
                      forecast = decline("Well W-7 forecast (harmonic)"),
                      revised = decline("Well W-7 revised forecast (harmonic)");
    const Answered answered[] = {
        {"Four-point test, pr = 408.2 psia\n| q (Mscf/d) | pwf (psia) |\n|---|---|\n| 4288 | 403.1 |\n| 9265 | 394.0 |\n"
         "| 15552 | 378.5 |\n| 20177 | 362.6 |\nAOF?",
         "chemeng_gas_well_backpressure", "AOF",
         R"j({"q":[4288,9265,15552,20177],"pwf":[403.1,394.0,378.5,362.6],"q_unit":"Mscf_per_day","p_unit":"psi","pr":"408.2 psi"})j"},
        {"Plate-and-frame run\nfilter area: 12 m²\nΔP: 2 bar\nfiltrate μ: 1 mPa s\nα: 1.2e11 m/kg\nc: 15 kg/m³\n"
         "Rm: 8e10 m⁻¹\nfiltrate after 30 min?",
         "chemeng_cake_filtration_volume", "V",
         R"j({"A":"12 m²","dP":"2 bar","mu":"1 mPa*s","alpha":"1.2e11 m/kg","c":"15 kg/m³","Rm":"8e10 m^-1","t":"30 min"})j"},
        {"Dissolving sphere (Ranz-Marshall)\nd = 1 mm\nu = 0.1 m/s\nD = 5e-9 m²/s\nρ = 1000 kg/m³\nμ = 1 mPa·s\nkc?",
         "chemeng_mass_transfer_coefficient", "kc",
         R"j({"geometry":"sphere","u":"0.1 m/s","L":"1 mm","D":"5e-9 m²/s","rho":"1000 kg/m³","mu":"1 mPa*s"})j"},
        {"Stream table, column C-101\nF: 200 kmol/h\nzF: 0.45\nxD: 0.97\nxB: 0.03\nFind: D",
         "chemeng_binary_separator_balance", "D", R"j({"F":"200 kmol/h","zF":0.45,"xD":0.97,"xB":0.03})j"},
        {"What is the recycle flow? Reactor with recycle and purge, my MATLAB inputs:\nF0 = 100 mol/s\nzA = 0.98\n"
         "X = 0.25\n% purge fraction\nf = 0.1",
         "chemeng_recycle_purge", "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
        {physical.c_str(), "chemeng_rackett_liquid_volume", "Vm", rackett_read},
        {forecast.c_str(), "chemeng_harmonic_decline", "q", R"j({"qi":"1000 STB/day","Di":"0.4 1/yr","t":"3 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {hypothetical.c_str(), "chemeng_rackett_liquid_volume", "the question says 'Hypothetical'", rackett_read},
        {revised.c_str(), "chemeng_harmonic_decline", "the question says 'revised'"},
        {"Batch heater TK-3\nm: 1000 kg\ncp: 4.18 kJ/(kg K)\nUA: 2000 W/K\nsteam: 393.15 K (120 °C)\nT0: 293.15 K\n"
         "t: 1 h\nFind: liquid temperature T",
         "chemeng_batch_heating_temperature", "the question says 'heater'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A table of components ("comp | x | gamma | Psat (kPa)", or an empty
// heading cell over rows numbered 1, 2, ... or named by substances) gives
// each quantity's column as its list over the components, and the columns
// of letters in their order ("A | B | C", "a | b") one row of coefficients
// a component. A row that is no component (a total) or misses a value, rows
// named by cases under an empty heading or numbered out of order, columns of
// one quantity at two temperatures, letters out of their order, and one
// value a row of an input that takes one value stay as written.

TEST(SureReading, ATableOfComponentsGivesEachColumnItsList) {
    const auto modified = [](const char* first, const char* second) {
        return std::string("Bubble pressure, modified Raoult\n| | x | gamma | Psat (kPa) |\n| ") + first +
            " | 0.4 | 1.8 | 55 |\n| " + second + " | 0.6 | 1.2 | 30 |\nP?";
    };
    const auto antoine = [](const char* letters, const char* benzene, const char* toluene) {
        return std::string("Benzene/toluene. Antoine: log10, mmHg, °C.\n\n| comp | x | ") + letters +
            " |\n|---|---|---|---|---|\n| benzene | 0.4 | " + benzene + " |\n| toluene | 0.6 | " + toluene +
            " |\n\nBubble pressure at 95 °C?";
    };
    const auto worksheet = [](const char* more) {
        return std::string("Composition worksheet\nComponent | w | MW (g/mol)\nmethanol | 0.5 | 32.04\n"
                           "water | 0.5 | 18.02\n") +
            more + "Find: mole fractions";
    };
    const auto flash = [](const char* heading, const char* c3, const char* nc4, const char* nc5) {
        return std::string("Flash feed\n") + heading + "\nC3 | 0.5 | " + c3 + "\nnC4 | 0.3 | " + nc4 + "\nnC5 | 0.2 | " +
            nc5 + "\nLiquid composition?";
    };
    const std::string numbered = modified("1", "2"), cases = modified("design", "revamp"),
                      swapped = modified("2", "1"),
                      ordered = antoine("A | B | C", "6.90565 | 1211.033 | 220.79", "6.95464 | 1344.8 | 219.482"),
                      unordered = antoine("A | C | B", "6.90565 | 220.79 | 1211.033", "6.95464 | 219.482 | 1344.8"),
                      fractions = worksheet(""), total = worksheet("total | 1.0 | 50.06\n"),
                      short_row = worksheet("ethanol | 0.1 | \n"),
                      k_values = flash("Component | z | K", "1.685", "0.742", "0.532"),
                      two_k = flash("Component | z | K @ 300 K | K @ 320 K", "1.685 | 1.80", "0.742 | 0.78",
                                    "0.532 | 0.50");
    constexpr const char* modified_read = R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j";
    const Answered answered[] = {
        {numbered.c_str(), "chemeng_modified_raoult_bubble_pressure", "P", modified_read},
        {"Bubble pressure, modified Raoult\ncomponent | x | γ | Psat (bar)\nacetone | 0.3 | 1.25 | 1.15\n"
         "methanol | 0.5 | 1.10 | 0.84\nwater | 0.2 | 1.60 | 0.20\nP?",
         "chemeng_modified_raoult_bubble_pressure", "P",
         R"j({"x":[0.3,0.5,0.2],"gamma":[1.25,1.10,1.60],"Psat":[1.15,0.84,0.20],"p_unit":"bar"})j"},
        {ordered.c_str(), "chemeng_raoult_bubble_pressure", "P",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"95 °C"})j"},
        {fractions.c_str(), "chemeng_mass_to_mole_fractions", "z", R"j({"w":[0.5,0.5],"MW":[32.04,18.02]})j"},
        {k_values.c_str(), "chemeng_rachford_rice_flash", "x", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        {"Flash at 300 K and 20 bar, Wilson K-values.\n\n| | z | Tc (K) | Pc (bar) | ω |\n|---|---|---|---|---|\n"
         "| methane | 0.3 | 190.56 | 45.99 | 0.011 |\n| propane | 0.4 | 369.83 | 42.48 | 0.152 |\n"
         "| n-hexane | 0.3 | 507.6 | 30.25 | 0.300 |\n\nVapour fraction?",
         "chemeng_wilson_k_flash", "VF",
         R"j({"z":[0.3,0.4,0.3],"Tc":[190.56,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.300],"p_unit":"bar","T":"300 K","P":"20 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {cases.c_str(), "chemeng_modified_raoult_bubble_pressure", "it needs: x, gamma, Psat"},
        {swapped.c_str(), "chemeng_modified_raoult_bubble_pressure", "it needs: x, gamma, Psat"},
        {unordered.c_str(), "chemeng_raoult_bubble_pressure", "it needs: ant"},
        {total.c_str(), "chemeng_mass_to_mole_fractions", "it needs: w, MW"},
        {short_row.c_str(), "chemeng_mass_to_mole_fractions", "it needs: w, MW"},
        {two_k.c_str(), "chemeng_wilson_k_flash", "could not be placed"},
        {"Critical data\n\n| compound | Tc (K) | Pc (bar) | ω |\n|---|---|---|---|\n| propane | 369.83 | 42.48 | 0.152 |\n"
         "| n-hexane | 507.6 | 30.25 | 0.301 |\n\nSRK fugacity coefficient of propane vapour at 320 K, 5 bar",
         "chemeng_srk", "it needs: Tc, Pc, omega, T, P"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Data lines under headings that name a stream ("Feed:", "Solvent:") are
// that stream's, even a name stated under one heading only; a name under
// "End 1:" and "End 2:" takes the end's number ("yA1", "yA2"). A value under
// a stream's heading that is another stream's (xD under "Feed:"), a name
// under numbered runs or cases, and the name stated once more beside the
// ends keep their doubt.

TEST(SureReading, AStreamsHeadingOrANumberedEndTellsWhoseItsValuesAre) {
    constexpr const char* balance = "chemeng_binary_separator_balance";
    constexpr const char* diffusion = "chemeng_equimolar_counterdiffusion";
    const auto ends = [](const char* first, const char* second, const char* more = "") {
        return std::string("Equimolar counterdiffusion, flux of A?\n- D = 2.3e-5 m2/s\n- P = 101.325 kPa\n"
                           "- T = 298.15 K\n- L = 0.1 m\n") +
            first + ":\n- yA = 0.2\n" + second + ":\n- yA = 0.05" + more;
    };
    const auto column = [](const char* feed_fraction) {
        return std::string("Column balance, distillate flow?\nFeed:\n- F = 100 mol/s\n- ") + feed_fraction +
            " = 0.4\nDistillate:\n- x = 0.95\nBottoms:\n- x = 0.05";
    };
    const std::string numbered = ends("End 1", "End 2"), runs = ends("Run 1", "Run 2"),
                      twice = ends("End 1", "End 2", "\n- L = 0.2 m"), fed = column("z"), other = column("xD");
    const Answered answered[] = {
        {fed.c_str(), balance, "D", R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {numbered.c_str(), diffusion, "NA",
         R"j({"D":"2.3e-5 m^2/s","P":"101.325 kPa","T":"298.15 K","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
        {"Countercurrent extraction, raffinate ratio XN?\nSolvent:\n- S = 80 kg/s\n- Y = 0.002\nFeed:\n"
         "- F = 100 kg/s\n- X = 0.1\nSystem:\n- K = 1.5\n- N = 4",
         "chemeng_countercurrent_extraction", "XN",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.002})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {other.c_str(), balance, "it needs: zF, xD, xB"},
        {runs.c_str(), diffusion, "it needs: yA1, yA2"},
        {twice.c_str(), diffusion, "L is given twice"},
        {"A -> B -> C, k1?\nCase 1:\n- k = 0.002 1/s\nCase 2:\n- k = 0.001 1/s\n- CA0 = 1000 mol/m3",
         "chemeng_series_reaction_maximum", "it needs: k1, k2"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The marks of how a data list was typed say nothing of its values: items
// numbered "1)", "2)", ... in their order, a name set in math ("$c_p$") and
// a value written as a record ("{value: 2000, unit: W/K}"). Numbers before
// ")" that do not count the lines from 1, math holding an expression and a
// record holding more than a value and its unit stay as written.

TEST(SureReading, TheMarksOfATypedDataListAreNoValues) {
    constexpr const char* pump_read = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* asked = "Steam-heated batch tank: what is the liquid temperature after the heating time?\n";
    const auto numbered = [](const char* first, const char* second, const char* third) {
        return std::string("What head does the pump develop?\n") + first + ") p1 = 1 bar\n" + second + ") p2 = 4 bar\n" +
            third + ") rho = 1000 kg/m3";
    };
    const auto math = [&](const char* initial) {
        return std::string(asked) + "- $m$ = 1000 kg\n- $c_p$ = 4180 J/(kg K)\n- $UA$ = 2000 W/K\n- $T_s$ = 120 °C\n- " +
            initial + " = 20 °C\n- $t$ = 1 h";
    };
    const auto record = [&](const char* initial) {
        return std::string(asked) + "UA: {value: 2000, unit: W/K}\nm: {value: 1000, unit: kg}\n"
                                    "cp: {value: 4180, unit: J/(kg K)}\nT_s: {value: 120, unit: degC}\nT0: {value: 20, " +
            initial + "}\nt: {value: 1, unit: h}";
    };
    const std::string counted = numbered("1", "2", "3"), shifted = numbered("2", "3", "4"),
                      shuffled = numbered("1", "3", "2"),
                      set = math("$T_0$"), expression = math("$T_0 + 5$"), records = record("unit: degC"),
                      noted = record("unit: degC, note: estimated");
    const Answered answered[] = {
        {counted.c_str(), "chemeng_pump_head", "", pump_read},
        {set.c_str(), heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {records.c_str(), heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {shifted.c_str(), pump, "3 stated value(s) could not be placed", pump_read},
        {shuffled.c_str(), pump, "3 stated value(s) could not be placed", pump_read},
        {expression.c_str(), heating, "it needs: T0"},
        {noted.c_str(), heating, "it needs: T0"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(SureReading, AMixedTankToldInProseReadsItsFeedAndItsStart) {
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    const Answered answered[] = {
        {"A 10 m3 tank of pure water is fed 0.01 m3/s of brine at 500 mol/m3, same flow out. Concentration after "
         "1000 s?",
         tank, "C", R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"A stirred tank of 10 m3 initially free of salt receives 36 m3/h of brine at 0.5 mol/L with equal outflow. "
         "Concentration after 1000 s?",
         tank, "C", R"j({"V":"10 m^3","q":"36 m^3/h","C_in":"0.5 mol/L","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Well-mixed tank, 8 m3, fed 0.02 m3/s of brine at 300 mol/m3, starting from fresh water (0 mol/m3). "
         "Concentration after 10 min?",
         tank, "C", R"j({"V":"8 m^3","q":"0.02 m^3/s","C_in":"300 mol/m^3","C0":"0 mol/m^3","t":"10 min"})j"},
        {"Stirred tank, V = 10 m3, throughput 0.02 m3/s, feed 500 mol/m3, initial 0 mol/m3, t = 1000 s. What is the "
         "concentration?",
         tank, "C", R"j({"V":"10 m^3","q":"0.02 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Mixing tank: V = 10 m3, q = 0.01 m3/s, C_in = 500 mol/m3, C0 = 0, t = 1000 s. C? Outflow equals inflow.",
         tank, "C", R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        // The concentration is of the vessel the feed comes from.
        {"A 10 m3 tank of pure water is fed 0.01 m3/s of brine at 500 mol/m3 from a tank at 800 mol/m3, same flow "
         "out. Concentration after 1000 s?",
         tank, "it needs: C_in"},
        // Two feeds: the tank's flow is neither of them alone.
        {"A 10 m3 tank of pure water is fed 0.01 m3/s of brine at 500 mol/m3 and 0.005 m3/s of water, same flow "
         "out. Concentration after 1000 s?",
         tank, "it needs: q"},
        // Water not said to be free of the solute, or with something in it.
        {"A 10 m3 tank of water is fed 0.01 m3/s of brine at 500 mol/m3, same flow out. Concentration after 1000 s?",
         tank, "it needs: C0"},
        {"A 10 m3 tank of pure water and salt is fed 0.01 m3/s of brine at 500 mol/m3, same flow out. Concentration "
         "after 1000 s?",
         tank, "it needs: C0"},
        // A start restated in brackets that is not zero.
        {"Well-mixed tank, 8 m3, fed 0.02 m3/s of brine at 300 mol/m3, starting from fresh water (20 mol/m3). "
         "Concentration after 10 min?",
         tank, "it needs: C_in, C0"},
        // An outflow that is not the inflow.
        {"A 10 m3 tank of pure water is fed 0.01 m3/s of brine at 500 mol/m3, half the flow out. Concentration after "
         "1000 s?",
         tank, "'half the flow out'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "pure A at 1000 mol/m3": a charge or feed of the species alone gives its
// initial (feed) concentration, and "pure" then says no solvent is meant.
// Another species said pure, a value changed after it ("diluted to"), a
// second species beside it or a charge only nearly pure leave the form
// with a doubt.

TEST(SureReading, APureSpeciesAtAConcentrationIsItsInitialConcentration) {
    constexpr const char* series = "chemeng_series_reaction_maximum";
    const Answered answered[] = {
        {"A -> B -> C in a batch, k1 = 0.002 1/s, k2 = 0.001 1/s, pure A at 1000 mol/m3. When does B peak?", series,
         "t_max", R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3"})j"},
        {"Consecutive first-order reactions A -> B -> C in a batch from pure A at 1000 mol/m3: k1 = 0.12 min-1, k2 = "
         "0.06 min-1. What is the maximum concentration of B?",
         series, "CB_max", R"j({"k1":"0.12 min^-1","k2":"0.06 min^-1","CA0":"1000 mol/m^3"})j"},
        // The symbol written too: "pure" is said of A, whose value it is.
        {"A -> B -> C in a batch, k1 = 0.002 1/s, k2 = 0.001 1/s, pure A at CA0 = 1000 mol/m3. Highest concentration "
         "of B?",
         series, "CB_max", R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"A -> B -> C in a batch, k1 = 0.002 1/s, k2 = 0.001 1/s, pure B at 1000 mol/m3. When does B peak?", series,
         "it needs: CA0"},
        {"A -> B -> C in a batch, k1 = 0.002 1/s, k2 = 0.001 1/s, pure A at 1000 mol/m3 diluted to 500 mol/m3. When "
         "does B peak?",
         series, "it needs: CA0"},
        {"A -> B -> C in a batch, k1 = 0.002 1/s, k2 = 0.001 1/s, pure A at 1000 mol/m3 and B at 100 mol/m3. When "
         "does B peak?",
         series, "it needs: CA0"},
        {"A -> B -> C in a batch, k1 = 0.002 1/s, k2 = 0.001 1/s, nearly pure A at 1000 mol/m3. When does B peak?",
         series, "'nearly'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "forward k = 0.002 1/s, backward k = 0.001 1/s": a bare k after the word
// of its direction is that direction's rate constant, as "kf" and "kb" are.
// A k with no direction, or two said of one direction, stay off the form.

TEST(SureReading, ABareRateConstantAfterItsDirectionIsThatDirections) {
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    const Answered answered[] = {
        {"Reversible A <-> B batch: forward k = 0.002 1/s, backward k = 0.001 1/s, CA0 = 1000 mol/m3, CB0 = 0, t = "
         "300 s. Conversion?",
         reversible, "X",
         R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j"},
        {"A <-> B in a batch: forward k = 0.005 1/s, reverse k = 0.002 1/s, CA0 = 2 mol/L, CB0 = 0, t = 5 min. "
         "Conversion of A?",
         reversible, "X",
         R"j({"k1":"0.005 1/s","k2":"0.002 1/s","CA0":"2 mol/L","CB0":"0 mol/m^3","t":"5 min"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"Reversible A <-> B batch: forward k = 0.002 1/s, k = 0.001 1/s, CA0 = 1000 mol/m3, CB0 = 0, t = 300 s. "
         "Conversion?",
         reversible, "it needs: k2"},
        {"Reversible A <-> B batch: forward k = 0.002 1/s, forward k = 0.001 1/s, CA0 = 1000 mol/m3, CB0 = 0, t = "
         "300 s. Conversion?",
         reversible, "k1 is given twice"},
        {"First-order batch: forward k = 0.002 1/s, t = 300 s. Conversion?", reversible, "it needs: k2"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(SureReading, BrakeHorsepowerIsTheShaftPower) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* data = "Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. ";
    constexpr const char* inputs = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j";
    const std::string asked[] = {"What is the brake horsepower?", "Brake power?", "Brake horsepower in hp?"};
    for (const std::string& tail : asked) {
        const std::string question = data + tail;
        expect_answered({question.c_str(), pump, "P_shaft", inputs});
    }
    const std::pair<std::string, const char*> refused[] = {
        {"What is the brake horsepower of the motor?", "the result P_shaft is not about the asked 'motor'"},
        {"What is the horsepower?", "the asked 'horsepower' is not a word of this capability"},
        {"What is the water horsepower?", "the asked 'water' is not a word of this capability"},
        {"What is the brake head?", "the asked 'brake' is not a word of this capability"},
        {"What is the brake horsepower at twice the flow?", "a case its values do not state"},
    };
    for (const auto& [tail, doubt] : refused) {
        const std::string question = data + tail;
        expect_refused({question.c_str(), pump, doubt});
    }
    expect_refused({"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s. What is the brake horsepower?",
                    pump, "it needs: eta"});
}

// A sphere that dissolves into the liquid flowing past it, or sublimes into
// the gas, is the sphere of the Ranz-Marshall correlation, and "by
// Ranz-Marshall" names the correlation of the sphere read. A bubble, a
// sphere part dissolved, the time to dissolve, or a correlation of another
// geometry than the one read stay refused.

TEST(SureReading, ADissolvingSphereIsTheRanzMarshallSphere) {
    constexpr const char* transfer = "chemeng_mass_transfer_coefficient";
    constexpr const char* water =
        R"j({"geometry":"sphere","u":"0.1 m/s","L":"1 mm","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j";
    const Answered answered[] = {
        {"A 1 mm sphere dissolves in water flowing at 0.1 m/s: D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa*s. "
         "Mass-transfer coefficient by Ranz-Marshall?",
         transfer, "kc", water},
        {"Dissolving sphere of 1 mm diameter in water flowing at 0.1 m/s; D = 5e-9 m^2/s, rho = 1000 kg/m^3, "
         "mu = 0.001 Pa*s. Mass-transfer coefficient?",
         transfer, "kc", water},
        {"Dissolution test. Sphere, diameter L = 1 mm, water velocity u = 0.1 m/s, D = 5e-9 m^2/s, "
         "rho = 1000 kg/m^3, mu = 0.001 Pa*s. Mass-transfer coefficient kc?",
         transfer, "kc", water},
        {"A 1 mm sphere in water flowing past at 0.1 m/s; D = 5e-9 m^2/s, rho = 1000 kg/m^3, mu = 0.001 Pa*s. kc?",
         transfer, "kc", water},
        {"Naphthalene sphere, 10 mm, subliming into air at 1 m/s: D = 6e-6 m^2/s, rho = 1.18 kg/m^3, "
         "mu = 1.85e-5 Pa*s. k_c by Ranz-Marshall?",
         transfer, "kc",
         R"j({"geometry":"sphere","u":"1 m/s","L":"10 mm","D":"6e-6 m^2/s","rho":"1.18 kg/m^3","mu":"1.85e-5 Pa*s"})j"},
        {"Water flows at 2 m/s in a pipe of 25 mm diameter: D = 1e-9 m^2/s, rho = 1000 kg/m^3, mu = 0.001 Pa*s. "
         "Mass-transfer coefficient by Linton-Sherwood?",
         transfer, "kc",
         R"j({"geometry":"pipe","u":"2 m/s","L":"25 mm","D":"1e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"A 1 mm gas bubble dissolves in water flowing at 0.1 m/s: D = 5e-9 m2/s, rho = 1000 kg/m3, "
         "mu = 0.001 Pa*s. Mass-transfer coefficient?",
         transfer, "the question says 'bubble'"},
        {"A 1 mm sphere dissolves in water flowing at 0.1 m/s: D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa*s. "
         "Mass-transfer coefficient when half of it has dissolved?",
         transfer, "a case its values do not state"},
        {"A 1 mm sphere dissolves in water flowing at 0.1 m/s: D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa*s. "
         "How long until it has dissolved?",
         transfer, "the question does not name a result this capability gives"},
        {"Water flows at 2 m/s in a pipe of 25 mm diameter: D = 1e-9 m^2/s, rho = 1000 kg/m^3, mu = 0.001 Pa*s. "
         "Mass-transfer coefficient by Ranz-Marshall?",
         transfer, "which geometry pipe is not"},
        {"A 1 mm sphere in water at 0.1 m/s: D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa*s. Mass-transfer "
         "coefficient by Linton-Sherwood?",
         transfer, "which geometry sphere is not"},
        {"A 1 mm sphere in water at 0.1 m/s: D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 0.001 Pa*s. Mass-transfer "
         "coefficient by Frossling-Marshall?",
         transfer, "the question says 'Frossling-Marshall'"},
        {"A 1 mm sphere in water at 0.1 m/s over the past 10 min: D = 5e-9 m2/s, rho = 1000 kg/m3, "
         "mu = 0.001 Pa*s. Mass-transfer coefficient?",
         transfer, "1 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A frequency response is the response to a sine: "driven by a sine at
// 0.1 rad/s", "input sine of 0.1 Hz" name its input. Another input (a
// square wave, a ramp), a sine beside a step, or a second frequency stay
// refused.

TEST(SureReading, AFrequencyResponseIsDrivenByASine) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    constexpr const char* one_lag = R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j";
    const Answered answered[] = {
        {"A process 2/(10s+1) (time in s) is driven by a sine at 0.1 rad/s. Amplitude ratio?", lags, "AR", one_lag},
        {"A first-order lag, K = 2, tau = 10 s, driven by a sine of 0.1 rad/s: amplitude ratio?", lags, "AR", one_lag},
        {"A process 2/((10s+1)(5s+1)) (time in s) is driven by a sine at 0.1 rad/s. Phase angle?", lags, "phase_deg",
         R"j({"K":2.0,"taus":[10.0,5.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"A process 2/(10s+1) (time in s) is driven by a sine of 0.1 Hz. Amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.6283185307179586 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"A process 2/(10s+1) (time in s) is driven by a square wave at 0.1 rad/s. Amplitude ratio?", lags,
         "the question names 'square'"},
        {"A process 2/(10s+1) (time in s) is driven by a ramp at 0.1 per s. Amplitude ratio?", lags,
         "the question asks for the result 'by a ramp'"},
        {"A process 2/(10s+1) (time in s) is driven by a sine at 0.1 rad/s and a step of 2. Amplitude ratio?", lags,
         "1 stated value(s) could not be placed"},
        {"A process 2/(10s+1) (time in s) is driven by a sine at 0.1 rad/s, 0.5 Hz. Amplitude ratio?", lags,
         "0.5 Hz is a second frequency"},
        {"A process 2/(10s+1) (time in s) is driven by a sine at 0.1 rad/s with amplitude 3. Output amplitude?", lags,
         "the asked amplitude is not the result AR"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "(both absolute)" right after a suction and a discharge pressure says again
// what the pump's inputs are. Said of a pair that is not two absolute
// pressures, of gauge pressures, with a doubt, or with a "not", it stays
// refused.

TEST(SureReading, BothAbsoluteRestatesThePumpPressures) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Pump: suction 1 bar, discharge 4 bar (both absolute), water density 1000 kg/m^3. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
        {"Shaft power? Q = 50 m^3/h, eta = 72 %, suction 1 bar, discharge 5 bar (both abs.), rho = 1000 kg/m^3", pump,
         "P_shaft", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"50 m^3/h","eta":0.72})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Pump: suction 1 bar, discharge 4 bar (both gauge), water density 1000 kg/m^3. Total head?", pump,
         "the question says 'gauge' of p2"},
        {"Pump: suction 1 bar, discharge 4 bar (both absolute?), water density 1000 kg/m^3. Total head?", pump,
         "which makes it unsure"},
        {"Pump: suction 1 bar, water density 1000 kg/m^3 (both absolute), discharge 4 bar. Total head?", pump,
         "the question says 'both', which no capability reads"},
        {"Pump: suction 1 bar, discharge 4 bar (both not absolute), water density 1000 kg/m^3. Total head?", pump,
         "the word 'not' changes the meaning"},
        {"Pump: suction 1 bar g, discharge 4 bar (both absolute), water density 1000 kg/m^3. Total head?", pump,
         "it needs: p1"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "This level loop", "Analyser loop": a control loop named for what it
// controls says which loop the data are of. A second loop named beside it,
// or a level that is a value, stays refused.

TEST(SureReading, ALoopNamedForItsVariableIsTheLoopOfTheData) {
    constexpr const char* tuning = "chemeng_ziegler_nichols_tuning";
    constexpr const char* lags = R"j({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})j";
    const Answered answered[] = {
        {"This level loop: process gain 2 and three lags of 1 min each. Ziegler-Nichols closed-loop PID settings: "
         "what controller gain?",
         tuning, "Kc", lags},
        {"This flow loop: process gain 2 and three lags of 1 min each. Ziegler-Nichols closed-loop PID settings: "
         "what controller gain?",
         tuning, "Kc", lags},
        {"Analyser loop on line L-7: a lag with K = 2, tau = 10 s, disturbed at w = 0.1 rad/s. Amplitude ratio?",
         "chemeng_lag_frequency_response", "AR", R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"This level loop: process gain 2 and three lags of 1 min each. Ziegler-Nichols closed-loop PID settings of "
         "the flow controller: what controller gain?",
         tuning, "the question says 'level', which no capability reads"},
        {"Cascade: the level loop is the master of the flow loop; process gain 2 and three lags of 1 min each. "
         "Ziegler-Nichols closed-loop PID settings: what controller gain?",
         tuning, "which no capability reads"},
        {"Process gain 2 and three lags of 1 min each, the tank level 3 m. Ziegler-Nichols closed-loop PID settings: "
         "what controller gain?",
         tuning, "1 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Mixed-flow reactor" and "backmix reactor" are the continuous stirred-tank
// reactor's other names: said with the reactor, they say "CSTR", and a
// closed batch that lacks inputs is no rival for a question with a feed. A
// mixed-flow reactor beside a plug-flow one, a recycle, several of them or a
// run time is another case.
TEST(SureReading, AMixedFlowOrBackmixReactorIsTheCstr) {
    constexpr const char* conversion = "chemeng_cstr_conversion_first_order";
    constexpr const char* inputs = R"j({"v0":"10 L/s","V":"20 m³","k":"0.001 1/s"})j";
    const Answered answered[] = {
        {"First-order reaction in a mixed-flow reactor of 20 m³, feed 10 L/s, k = 0.001 1/s. Conversion?", conversion,
         "X", inputs},
        {"First-order reaction in a backmix reactor of 20 m³, feed 10 L/s, k = 0.001 1/s. Conversion?", conversion,
         "X", inputs},
        {"Second-order liquid reaction in a mixed-flow reactor: k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, "
         "v0 = 0.01 m3/s, X = 0.8. Volume?",
         "chemeng_cstr_volume_second_order", "V",
         R"j({"v0":"0.01 m^3/s","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    constexpr const char* recycle = "chemeng_recycle_reactor_first_order";
    constexpr const char* batch = "chemeng_reversible_first_order_batch";
    const Refused refused[] = {
        {"First-order reaction in a plug-flow reactor after a mixed-flow reactor of 20 m³, feed 10 L/s, "
         "k = 0.001 1/s. Conversion?",
         recycle, "it needs: R"},
        {"First-order reaction in a mixed-flow reactor of 20 m³ with recycle, feed 10 L/s, k = 0.001 1/s. "
         "Conversion?",
         recycle, "it needs: R"},
        {"First-order reaction in two mixed-flow reactors of 20 m³ each, feed 10 L/s, k = 0.001 1/s. Conversion?",
         batch, "closed batch"},
        {"First-order reaction in a backmixed zone of 20 m³, feed 10 L/s, k = 0.001 1/s. Conversion?", batch,
         "closed batch"},
        {"First-order reaction in a mixed-flow reactor of 20 m³, k = 0.001 1/s, run for 1 h. Conversion?", batch,
         "the question names a mixed-flow (back-mixed) reactor", R"j({"t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Plug flow" names the plug-flow reactor without the word reactor, and a
// "stirred tank" with a feed is the continuous stirred tank: either tells the
// one reactor from the other. A batch stirred tank, a tubular reactor that
// may run in laminar flow and plug flow with axial dispersion stay refused.
TEST(SureReading, PlugFlowOrAStirredTankNamesItsReactor) {
    constexpr const char* recycle = "chemeng_recycle_reactor_first_order";
    const Answered answered[] = {
        {"Plug flow, first order: v0 = 0.6 m³/min, k = 0.06 min⁻¹, X = 90 %. Volume?",
         "chemeng_pfr_volume_first_order", "V", R"j({"v0":"0.6 m³/min","k":"0.06 min^-1","X":0.9})j"},
        {"Stirred tank, 1st order, k = 0.15 1/min, feed 50 L/min, reactor volume 2000 L. Conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"50 L/min","V":"2000 L","k":"0.15 1/min"})j"},
        {"A stirred tank with -rA = k CA^2: feed v0 = 60 L/min at CA0 = 2 mol/L, V = 500 L, k = 0.01 L/(mol min). "
         "What is the exit concentration of A?",
         "chemeng_cstr_conversion_second_order", "CA",
         R"j({"v0":"60 L/min","V":"500 L","k":"0.01 L/(mol*min)","CA0":"2 mol/L"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Batch stirred tank, first order: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "the question does not say 'cstr'"},
        {"Tubular reactor, first order: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. Conversion?", recycle,
         "the question says 'Tubular'"},
        {"Plug flow with axial dispersion, first order: v0 = 10 L/s, V = 20 m3, k = 0.001 1/s. Conversion?", recycle,
         "axial dispersion"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(SureReading, ASignOffOrDeadlineSentenceIsReadPast) {
    constexpr const char* batch = "chemeng_batch_time_first_order";
    constexpr const char* batch_data = R"j({"k":"0.001 1/s","X":0.9})j";
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"k = 0.001 1/s, X = 0.9. The report is due on Friday. t?", batch, "t", batch_data},
        {"Shift engineer: P. Novak. k = 0.001 1/s, X = 0.9. t?", batch, "t", batch_data},
        {"Batch reactor, first order, k = 0.001 1/s, X = 0.9. Reaction time? Sent from my phone", batch, "t",
         batch_data},
        {"Pump head: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3. Thanks, Tom", pump, "",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Batch reactor, first order, k = 0.001 1/s, X = 0.9. Reaction time? Sent from my phone on the hot reactor",
         batch, "the question says 'Sent from my phone on the hot reactor'"},
        {"Pump head: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3. Thanks, Tom. Use p2 = 5 bar instead.", pump,
         "p2 is given twice"},
        {"Pump head: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3. Thanks, 5 bar is gauge.", pump,
         "1 stated value(s) could not be placed"},
        {"Batch reactor, first order, k = 0.001 1/s, X = 0.9. The report is due on Friday. Operators noted nothing "
         "unusual. Reaction time?",
         batch, "the question says 'Operators noted nothing unusual'"},
        {"Shift engineer: Adiabatic. k = 0.001 1/s, X = 0.9. t?", "chemeng_adiabatic_reactor_temperature",
         "could not be read completely"},
        {"Pump head: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3. The report on the old pump is due on Friday.", pump,
         "the question says 'old', which no capability reads"},
        {"Pump head: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3. The report is due on Friday for the spare pump.", pump,
         "the question says 'spare', which no capability reads"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(SureReading, HowAStepComesNamesNoOtherModel) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* form = R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j";
    const Answered answered[] = {
        {"FOPDT with K = 2, tau = 5 min and theta = 1 min, hit by a step M = 5: what is the output deviation at "
         "t = 6 min?",
         fopdt, "y", form},
        {"A process is modelled as first order plus dead time with gain K = 2, time constant 5 min and dead time "
         "1 min. The input is stepped by M = 5 at t = 0. Find the output deviation 6 min after the step.",
         fopdt, "y", form},
        {"FOPDT with K = 2, tau = 5 min, theta = 1 min: a step of M = 5 is made. What is the output deviation 6 min "
         "after the step?",
         fopdt, "y", form},
        {"K = 2, tau = 5 min, theta = 1 min. A step of size 5 is applied. Determine the output deviation at t = 6 min "
         "after the step.",
         fopdt, "y", form},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"FOPDT with K = 2, tau = 5 min, theta = 1 min: a step of M = 5 is made at t = 2 min. What is the output "
         "deviation at 8 min?",
         fopdt, "the question asks at another t than the stated one"},
        {"FOPDT with K = 2, tau = 5 min, theta = 1 min: a step of M = 5 is applied at t = 2 min. What is y at t = 8 "
         "min?",
         fopdt, "t is given twice"},
        {"A process modelled as second order, approximated as FOPDT with K = 2, tau = 5 min, theta = 1 min: a step "
         "of M = 5 is made. What is the output deviation 6 min after the step?",
         fopdt, "the question says 'second order', which this capability is not"},
        {"FOPDT with K = 2, tau = 5 min, theta = 1 min: a step of M = 5 is made, then a second step of 3. What is the "
         "output deviation 6 min after the first step?",
         fopdt, "2 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A liquid that evaporates up a (narrow) tube and diffuses through stagnant
// air is the Stefan tube, and the one substance said to evaporate is A:
// "flux of water" asks for its flux. Without "stagnant" the film may be
// crossed both ways; the stagnant gas's share, or another substance's flux,
// is no input or result of A.

TEST(SureReading, TheLiquidEvaporatingThroughStagnantAirIsA) {
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    const auto question = [](const char* setting, const char* fractions, const char* asked) {
        return std::string(setting) + ": D = 2.6e-5 m^2/s, P = 1 atm, T = 298 K, L = 15 cm, " + fractions + ". " +
            asked;
    };
    constexpr const char* plain = "yA1 = 0.031 at the surface and yA2 = 0 at the top";
    const std::string diffuses = question("Water evaporates from the bottom of a tube and diffuses through stagnant air",
                                          plain, "Flux of water?"),
                      narrow = question("Water evaporates at the bottom of a narrow tube into stagnant air", plain,
                                        "Flux of water?");
    constexpr const char* form = R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"298 K","L":"15 cm","yA1":0.031,"yA2":0.0})j";
    const Answered answered[] = {
        {diffuses.c_str(), stefan, "NA", form},
        {narrow.c_str(), stefan, "NA", form},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string air_flux = question("Water evaporates from the bottom of a tube and diffuses through stagnant air",
                                          plain, "Flux of air?"),
                      two_movers = question("Water evaporates from a tube while ethanol diffuses through stagnant air",
                                            plain, "Flux of water?"),
                      not_stagnant = question("A diffuses across a gas film", plain, "Molar flux of A?"),
                      air_share = question("Water evaporates up a tube through stagnant air",
                                           "at the water surface the air fraction is yA1 = 0.97 and at the top yA2 = 0",
                                           "Flux NA?");
    const Refused refused[] = {
        {air_flux.c_str(), stefan, "the result NA is not about the asked 'air'"},
        {two_movers.c_str(), stefan, "the result NA is not about the asked 'water'"},
        {not_stagnant.c_str(), stefan, "the question says 'diffuses', which no capability reads"},
        {air_share.c_str(), stefan, "the question says 'air' of yA1",
         R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"298 K","L":"15 cm","yA2":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A note of the basis after a composition written as a bare list, or after
// one of its numbered items, is said of the whole composition, as it is
// after a bracketed list: a mass or volume basis is not the mole fractions
// the capability takes, and the composition stays off the form. A mole
// basis is the input's own.
TEST(SureReading, ABasisNoteAfterABareCompositionIsRead) {
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    constexpr const char* rachford = "chemeng_rachford_rice_flash";
    constexpr const char* underwood = "chemeng_multicomponent_underwood";
    constexpr const char* activity = "chemeng_wilson_activity_coefficients";
    constexpr const char* modified = "chemeng_modified_raoult_bubble_pressure";
    const std::string critical = "Tc 190.564, 369.83, 507.6 K; Pc 45.99, 42.48, 30.25 bar; omega 0.011, 0.152, 0.3; "
                                 "at 300 K and 20 bar. VF?";
    const std::string flash = "Wilson K flash: z 0.3, 0.4, 0.3 ";
    const char* flash_form =
        R"j({"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K","P":"20 bar"})j";
    const char* flash_read =
        R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K","P":"20 bar"})j";
    const std::string by_mass = flash + "(mass); " + critical;
    const std::string by_weight = flash + "(by mass); " + critical;
    const std::string wt = flash + "(wt); " + critical;
    const std::string volume = flash + "(volume); " + critical;
    const std::string ratio = flash + "(kg/kg); " + critical;
    const std::string mole = flash + "(mole); " + critical;
    const std::string mole_fractions = flash + "(mole fractions); " + critical;
    const std::string mol_ratio = flash + "(mol/mol); " + critical;
    const std::string by_mole = flash + "by mole; " + critical;
    const char* underwood_data = "alpha 2.5, 1.0, 0.5; ";
    const char* modified_data = "gamma1 = 1.8, gamma2 = 1.2, Psat1 = 55 kPa, Psat2 = 30 kPa. What is the "
                                "bubble-point pressure?";
    const std::string feed_by_mass = "Wilson K flash of a feed that is 0.3, 0.4, 0.3 by mass; " + critical;
    const std::string underwood_question = std::string("Underwood, three components: ") + underwood_data;
    const std::string distillate_by_mass =
        underwood_question + "feed 0.4, 0.3, 0.3; distillate 0.9, 0.1, 0 (mass); feed 20 % vapourised; LK 1, HK 2. Rmin?";
    const std::string feed_by_mole =
        underwood_question + "feed 0.4, 0.3, 0.3 (mole); distillate 0.9, 0.1, 0; feed 20 % vapourised; LK 1, HK 2. Rmin?";
    const std::string modified_question = "Modified Raoult bubble pressure: ";
    const std::string last_item_by_mass = modified_question + "x1 = 0.4, x2 = 0.6 by mass, " + modified_data;
    const std::string first_item_by_mass = modified_question + "x1 = 0.4 (mass fraction), x2 = 0.6, " + modified_data;
    const std::string items_by_mole = modified_question + "x1 = 0.4, x2 = 0.6 (mole fractions), " + modified_data;
    const Refused refused[] = {
        {by_mass.c_str(), wilson, "the words after the values of z say '(mass)', a mass basis", flash_form},
        {by_weight.c_str(), wilson, "say '(by mass)', a mass basis", flash_form},
        {wt.c_str(), wilson, "say '(wt)', a mass basis", flash_form},
        {volume.c_str(), wilson, "say '(volume)', a volume basis", flash_form},
        {ratio.c_str(), wilson, "say '(kg/kg)', a mass basis", flash_form},
        {feed_by_mass.c_str(), wilson,
         "the words after the values of z say 'by mass'", flash_form},
        {"Rachford-Rice: z 0.5, 0.3, 0.2 (mass); K 1.685, 0.742, 0.532. VF?", rachford,
         "the words after the values of z say '(mass)'", R"j({"K":[1.685,0.742,0.532]})j"},
        {distillate_by_mass.c_str(), underwood, "the words after the values of xD say '(mass)'",
         R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"q":0.8,"lk":1,"hk":2})j"},
        // Item by item: the note after the last item or after the first.
        {last_item_by_mass.c_str(), modified, "the words after the values of x say 'by mass'",
         R"j({"gamma":[1.8,1.2],"Psat":[55.0,30.0],"p_unit":"kPa"})j"},
        {first_item_by_mass.c_str(), modified, "the words after the values of x say '(mass fraction)'",
         R"j({"gamma":[1.8,1.2],"Psat":[55.0,30.0],"p_unit":"kPa"})j"},
        {"Wilson activity: x1 = 0.35 by mass, Lambda12 = 0.42, Lambda21 = 1.30. gamma1?", activity,
         "the words after the values of x say 'by mass'", R"j({"Lam":[[1.0,0.42],[1.3,1.0]]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {mole.c_str(), wilson, "VF", flash_read},
        {mole_fractions.c_str(), wilson, "VF", flash_read},
        {mol_ratio.c_str(), wilson, "VF", flash_read},
        {by_mole.c_str(), wilson, "VF", flash_read},
        {feed_by_mole.c_str(), underwood, "Rmin", R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"q":0.8,"lk":1,"hk":2})j"},
        {items_by_mole.c_str(), modified, "P", R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55.0,30.0],"p_unit":"kPa"})j"},
        {"Wilson activity: x1 = 0.35 (mole fraction), Lambda12 = 0.42, Lambda21 = 1.30. gamma1?", activity, "gamma1",
         R"j({"x":[0.35,0.65],"Lam":[[1.0,0.42],[1.3,1.0]]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A note of the basis in brackets after a share written in words ("30 %
// light (wt)", "5 mol% solute (dry basis)") is said of that share as after
// a bare composition. A share of a part of the stream only (dry, solvent-
// free, water-free, solute-free) is not the share of the whole stream the
// input is, whatever basis the percent says.
TEST(SureReading, ABasisNoteAfterAShareInWordsIsRead) {
    constexpr const char* balance = "chemeng_binary_separator_balance";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* balance_rest = R"j({"F":"500 lbmol/h","xD":0.92,"xB":0.02})j";
    constexpr const char* kremser_rest = R"j({"N":5,"A":1.4,"m":2.0,"x_in":0.0})j";
    const auto column = [](const char* note) {
        return std::string("Feed 500 lbmol/h at 30 % light ") + note + ", tops 92 %, bottoms 2 %. D?";
    };
    const auto absorber = [](const char* note) {
        return std::string("Kremser absorber, 5 stages, A = 1.4, m = 2, gas in at 5 mol% solute ") + note +
            ", pure solvent. Fraction absorbed?";
    };
    const std::string wt = column("(wt)"), ww = column("(w/w)"), dry = column("(dry basis)"),
                      dry_alone = column("(dry)"), solvent_free = column("(solvent-free)"),
                      water_free = column("(water-free basis)"), gas_dry = absorber("(dry basis)"),
                      solute_free = absorber("(solute-free basis)");
    const Refused refused[] = {
        {wt.c_str(), balance, "the words after the values of zF say '(wt)', a mass basis", balance_rest},
        {ww.c_str(), balance, "say '(w/w)', a mass basis", balance_rest},
        {dry.c_str(), balance, "say '(dry basis)', a dry basis, and zF is the mole fraction", balance_rest},
        {dry_alone.c_str(), balance, "say '(dry)', a dry basis", balance_rest},
        {solvent_free.c_str(), balance, "say '(solvent-free)', a solvent-free basis", balance_rest},
        {water_free.c_str(), balance, "a water-free basis", balance_rest},
        {gas_dry.c_str(), kremser, "the words after the values of y_in say '(dry basis)', a dry basis", kremser_rest},
        {solute_free.c_str(), kremser, "say '(solute-free basis)', a solute-free basis", kremser_rest},
    };
    for (const Refused& q : refused) expect_refused(q);

    constexpr const char* balance_all = R"j({"F":"500 lbmol/h","zF":0.3,"xD":0.92,"xB":0.02})j";
    constexpr const char* kremser_all = R"j({"N":5,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j";
    const std::string mol = column("(mol)"), mole = column("(mole)"), gas_wet = absorber("(wet basis)");
    const Answered answered[] = {
        {mol.c_str(), balance, "D", balance_all},
        {mole.c_str(), balance, "D", balance_all},
        {"Feed 500 lbmol/h at 30 mol% light, tops 92 mol%, bottoms 2 mol%. D?", balance, "D", balance_all},
        {gas_wet.c_str(), kremser, "recovery", kremser_all},
    };
    for (const Answered& q : answered) expect_answered(q);
}
