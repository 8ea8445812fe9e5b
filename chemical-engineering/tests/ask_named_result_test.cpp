// Questions that ask exactly for a result the capability gives, in the
// wording a new user tries first: by the result's own symbol, by words two
// results share, in a closing "Purge flow?", with the capability's own name
// as the asked word, with a choice written as declared, a unit after a list.
// Each is read completely, into its capability, target and inputs. Beside
// each, a near miss that its rule is there for: the reading stays
// incomplete, for that reason, and shows only the values it could place.
#include "ask_expect.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using ask_expect::Answered;
using ask_expect::asked;
using ask_expect::expect_answered;
using ask_expect::expect_refused;
using NearMiss = ask_expect::Refused;

TEST(NamedResult, AskedByTheResultsOwnSymbol) {
    const Answered answered[] = {
        {"y_out for an absorber with N = 4 ideal stages, A = 1.4, m = 1.8, y_in = 0.03 and x_in = 0?",
         "chemeng_kremser_absorber", "y_out", R"({"N":4.0,"A":1.4,"m":1.8,"y_in":0.03,"x_in":0.0})"},
        {"A distillation column has a feed flow of 100 mol/s with zF = 0.35; xD = 0.94 and xB = 0.04. Find the "
         "distillate flow D.",
         "chemeng_binary_separator_balance", "D", R"({"F":"100 mol/s","zF":0.35,"xD":0.94,"xB":0.04})"},
        {"What is gamma1 from the Wilson equation for x = [0.3, 0.7] and Lam = [[1, 0.5], [1.5, 1]]?",
         "chemeng_wilson_activity_coefficients", "gamma1", R"({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})"},
        // The result's own symbol, written exactly, names it alone.
        {"Binary separator: F = 100 mol/s, zF = 0.35, xD = 0.94 and xB = 0.04. Find D.",
         "chemeng_binary_separator_balance", "D", R"({"F":"100 mol/s","zF":0.35,"xD":0.94,"xB":0.04})"},
        {"Exponential decline: qi = 500 bbl/day, Di = 0.25 1/yr, t = 3 yr. q?", "chemeng_exponential_decline", "q",
         R"({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"3 yr"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // A capital Y is a mole ratio, not the mole fraction y_out.
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. Y_out?", "chemeng_kremser_absorber",
         "the asked 'Y_out' is not written as the result y_out", R"({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})"},
        // The same symbol in another case may be another quantity.
        {"Exponential decline: qi = 500 bbl/day, Di = 0.25 1/yr, t = 3 yr. Q?", "chemeng_exponential_decline",
         "the asked quantity is written as the symbol 'q'", R"({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"3 yr"})"},
        // A bare one-letter symbol in another case than the result's: "d"
        // is not surely the distillate flow D.
        {"Binary separator: F = 100 mol/s, zF = 0.35, xD = 0.94 and xB = 0.04. Find d.",
         "chemeng_binary_separator_balance", "the asked quantity is written as the symbol 'd'",
         R"({"F":"100 mol/s","zF":0.35,"xD":0.94,"xB":0.04})"},
        // "product" is declared as a symbol but is a word: here it asks for
        // arithmetic, and the result it names, a production rate, is not said.
        {"What is the product of the conversion and the fresh feed for F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1 "
         "in a reactor with recycle and purge?",
         "chemeng_recycle_purge", "the result is the 'production' one, which the question does not say",
         R"({"F0":"150 mol/s","zA":0.9,"X":0.25,"f":0.1})"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Virial Z?", "Peng-Robinson Z of the vapour": a one-letter symbol written
// exactly as one result's own, or as the symbol before the one subscript
// the phrase says, after words that describe that result (its meaning or
// the capability's name), asks for it, though a word of another result
// ("virial" of the second virial coefficient) stands before it. The symbol
// in the other case, a word that fits no result, a word of the other
// result alone, or no subscript said leave it unread.
TEST(NamedResult, AOneLetterSymbolAfterWordsThatDescribeIt) {
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* butane = R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j";
    const Answered answered[] = {
        {"Virial Z: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2?", virial, "Z", butane},
        {"Virial Z: butane Tc 425.1 K, Pc 37.96 bar, omega 0.2, at 510 K and 25 bar.", virial, "Z", butane},
        {"Virial Z of propane at 510 K and 25 bar: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152.", virial, "Z",
         R"j({"T":"510 K","P":"25 bar","Tc":"369.8 K","Pc":"42.48 bar","omega":0.152})j"},
        {"Virial B: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2?", virial, "B", butane},
        // The symbol before the subscript, with the one subscript said.
        {"Peng-Robinson Z of n-butane vapour at 400 K and 10 bar: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2.",
         "chemeng_peng_robinson", "Z_vapour",
         R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K","P":"10 bar"})j"},
        {"Soave-Redlich-Kwong Z of n-butane vapour at 400 K and 10 bar: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2.",
         "chemeng_srk", "Z_vapour", R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K","P":"10 bar"})j"},
        {"Peng-Robinson Z of the liquid: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar.",
         "chemeng_peng_robinson", "Z_liquid",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Virial z: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2?", virial,
         "the asked quantity is written as the symbol 'z'", butane},
        {"Second virial Z: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2?", virial,
         "the asked 'Z' is not the result B", butane},
        {"Liquid Z: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2, virial equation?", virial,
         "the asked 'liquid' is not a word of this capability", butane},
        // The constants are n-butane's, not those of the substance named.
        {"Virial Z for propane at 510 K and 25 bar; Tc 425.1 K, Pc 37.96 bar, omega 0.2", virial,
         "the constants stated are n-butane's, not propane's", R"j({"T":"510 K","P":"25 bar"})j"},
        {"Peng-Robinson Z: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar.",
         "chemeng_peng_robinson", "the asked quantity is written as the symbol 'z'",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
        {"Peng-Robinson z of the vapour: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar.",
         "chemeng_peng_robinson", "the asked quantity is written as the symbol 'z'",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
        {"Peng-Robinson Z of propane vapour at 400 K and 10 bar: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2.",
         "chemeng_peng_robinson", "the constants stated are n-butane's, not propane's",
         R"j({"T":"400 K","P":"10 bar"})j"},
        // "Z: 0.87" states a value; the question asks for another result.
        {"Virial Z: 0.87 at T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. B?", virial,
         "could not be placed", butane},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "gamma2?", "y2?": one item of a result listed per component is no result
// of its own; the list that holds it is not what was asked, and the reader
// gives neither the list nor the result of the first component for it.
TEST(NamedResult, ANumberedItemOfAListResultIsNotTheList) {
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* nrtl_inputs = R"j({"x":[0.3,0.7],"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})j";
    constexpr const char* raoult = "chemeng_modified_raoult_bubble_pressure";
    constexpr const char* raoult_inputs = R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j";
    const NearMiss refused[] = {
        {"NRTL: x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]]. gamma2?", nrtl,
         "the asked 'gamma2' is not a word of this capability", nrtl_inputs},
        {"NRTL: x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]]. What is gamma2?", nrtl,
         "the asked 'gamma2' is not a word of this capability", nrtl_inputs},
        {"Modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] kPa. y2?", raoult,
         "the asked quantity is written as the symbol 'y2'", raoult_inputs},
    };
    for (const NearMiss& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"NRTL: x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]]. gamma1?", nrtl, "gamma1",
         nrtl_inputs},
        {"Modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] kPa. y1?", raoult, "y1", raoult_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Composition of the first drop?": a drop is liquid and a bubble vapour,
// so the result of the first drop (or bubble) needs no phase word where the
// question says that first drop. Another drop, the other phase's word, or
// the composition alone stay unread.
TEST(NamedResult, TheFirstDropIsLiquidAndTheFirstBubbleVapour) {
    constexpr const char* dew = "chemeng_raoult_dew_pressure";
    constexpr const char* dew_data = "Dew pressure by Raoult: y = [0.4, 0.6], ant = [[6.90565, 1211.033, 220.79], "
                                     "[6.95464, 1344.8, 219.482]], units = mmHg_degC, base = log10, T = 95 °C. ";
    constexpr const char* dew_inputs =
        R"j({"y":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
        R"j("base":"log10","T":"95 °C"})j";
    constexpr const char* bubble = "chemeng_raoult_bubble_pressure";
    constexpr const char* bubble_data = "Bubble pressure by Raoult: x = [0.4, 0.6], ant = [[6.90565, 1211.033, 220.79], "
                                        "[6.95464, 1344.8, 219.482]], units = mmHg_degC, base = log10, T = 95 °C. ";
    constexpr const char* bubble_inputs =
        R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
        R"j("base":"log10","T":"95 °C"})j";
    const auto dew_asks = [&](const char* asked) { return std::string(dew_data) + asked; };
    const auto bubble_asks = [&](const char* asked) { return std::string(bubble_data) + asked; };
    const std::string first_drop = dew_asks("Composition of the first drop?");
    const std::string hyphened = dew_asks("First-drop composition?");
    const std::string first_bubble = bubble_asks("Composition of the first bubble?");
    const Answered answered[] = {
        {first_drop.c_str(), dew, "x", dew_inputs},
        {hyphened.c_str(), dew, "x", dew_inputs},
        {first_bubble.c_str(), bubble, "y", bubble_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string vapour_at_drop = dew_asks("Vapour composition at the first drop?");
    const std::string last_drop = dew_asks("Composition of the last drop?");
    const std::string bubble_of_dew = dew_asks("Composition of the first bubble?");
    const std::string bare = dew_asks("Composition?");
    const std::string liquid_at_bubble = bubble_asks("Liquid composition at the first bubble?");
    const std::string drop_of_bubble = bubble_asks("Composition of the first drop?");
    const NearMiss refused[] = {
        {vapour_at_drop.c_str(), dew, "the asked quantity is the input y", dew_inputs},
        {last_drop.c_str(), dew, "the result is the 'liquid' one, which the question does not say", dew_inputs},
        {bubble_of_dew.c_str(), dew, "the result is the 'liquid' one, which the question does not say", dew_inputs},
        {bare.c_str(), dew, "the result is the 'liquid' one, which the question does not say", dew_inputs},
        {liquid_at_bubble.c_str(), bubble, "the asked quantity is the input x", bubble_inputs},
        {drop_of_bubble.c_str(), bubble, "the result is the 'vapour' one, which the question does not say",
         bubble_inputs},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Vapour pressure of benzene", "Z of n-butane": a capability of one pure
// substance computes its result for whatever substance the stated constants
// are of, so the one substance named in the asked words says whose result it
// is. It is taken so only where the constants are that substance's (its
// critical constants, acentric factor or normal boiling point, the latter
// also from Antoine coefficients) and no other substance is named.
TEST(NamedResult, TheOneSubstanceWhoseConstantsAreStated) {
    const Answered answered[] = {
        {"Vapour pressure of benzene at 60 degC by Antoine: A = 6.90565, B = 1211.033, C = 220.79, units mmHg_degC, "
         "base log10.",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"({"A":6.90565,"B":1211.033,"C":220.79,"units":"mmHg_degC","base":"log10","T":"60 degC"})"},
        {"SRK compressibility of n-butane vapour at 400 K and 10 bar: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2.",
         "chemeng_srk", "Z_vapour", R"({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K","P":"10 bar"})"},
        {"Second virial coefficient B of methane: T = 300 K, P = 5 bar, Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011.",
         "chemeng_virial_compressibility", "B",
         R"({"T":"300 K","P":"5 bar","Tc":"190.6 K","Pc":"45.99 bar","omega":0.011})"},
        {"Heat of vaporisation of benzene at its normal boiling point 353.2 K; Tc = 562.2 K, Pc = 48.98 bar.",
         "chemeng_riedel_heat_of_vaporization", "Hvap_b", R"({"Tb":"353.2 K","Tc":"562.2 K","Pc":"48.98 bar"})"},
        // Constants in other units are compared in kelvin and pascals.
        {"Lee-Kesler vapour pressure of n-octane: Tc = 1023.7 °R, Pc = 361 psia, ω = 0.399, T = 260 °F?",
         "chemeng_lee_kesler_vapour_pressure", "Psat",
         R"({"T":"260 °F","Tc":"1023.7 °R","Pc":"361 psi","omega":0.399})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // Water's Antoine coefficients (they boil at 373 K): not ethanol's.
        {"Antoine vapour pressure with A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg and degC) at T = 100 degC. "
         "What is the vapour pressure of the ethanol?",
         "chemeng_antoine_vapour_pressure", "the result Psat is not about the asked 'ethanol'",
         R"({"T":"100 degC"})"},
        // Propane's critical temperature: not butane's.
        {"Rackett: T = 272.039 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Vm of butane?",
         "chemeng_rackett_liquid_volume", "the result Vm is not about the asked 'butane'", R"({"T":"272.039 K"})"},
        // A correlation for non-polar substances may not hold for water.
        {"Lee-Kesler vapour pressure of water? T=373.15 K, Tc=647.1 K, Pc=220.64 bar, omega=0.344",
         "chemeng_lee_kesler_vapour_pressure", "the result Psat is not about the asked 'water'",
         R"({"T":"373.15 K","Tc":"647.1 K","Pc":"220.64 bar","omega":0.344})"},
        // A known heat of vaporisation is of a substance the question need
        // not name (this one is water's).
        {"Watson correlation: Hvap = 40.656 kJ/mol at T_ref = 100 degC, Tc = 647.1 K. What is the heat of "
         "vaporisation of ethanol at T = 25 degC?",
         "chemeng_watson_heat_of_vaporization", "the result Hvap is not about the asked 'ethanol'",
         R"({"T":"25 degC","T_ref":"100 degC","Hvap_ref":"40.656 kJ/mol","Tc":"647.1 K"})"},
        // Another substance named beside the asked one.
        {"Vapour pressure of benzene at 60 degC in a tank of toluene by Antoine: A = 6.90565, B = 1211.033, "
         "C = 220.79, units mmHg_degC, base log10.",
         "chemeng_antoine_vapour_pressure", "the result Psat is not about the asked 'benzene'"},
        // The substance is the data's, but the result is asked in another form.
        {"Using the Lee-Kesler correlation, estimate the vapour pressure of n-octane at 400 K (Tc = 568.7 K, "
         "Pc = 24.9 bar, acentric factor 0.399) as a reduced pressure Psat/Pc.",
         "chemeng_lee_kesler_vapour_pressure", "the question asks for the result as a reduced quantity",
         R"({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "CO2 at 320 K": the formula of a substance whose critical constants are
// known says whose constants the question states, as its name would, in a
// capability of one pure substance. Another substance's constants beside
// it, the CO2 constants beside another name, and a formula whose constants
// are not known stay unread.
TEST(NamedResult, TheFormulaOfASubstanceWithKnownConstants) {
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* co2 = R"j({"T":"320 K","P":"20 bar","Tc":"304.2 K","Pc":"73.83 bar","omega":0.224})j";
    const Answered answered[] = {
        {"Virial equation (Pitzer-Abbott): CO2 at T = 320 K, P = 20 bar, Tc = 304.2 K, Pc = 73.83 bar, omega = "
         "0.224. Compressibility factor Z?",
         virial, "Z", co2},
        {"Virial compressibility of CO2: T = 320 K, P = 20 bar, Tc = 304.2 K, Pc = 73.83 bar, omega = 0.224. What "
         "is the compressibility factor?",
         virial, "Z", co2},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Virial compressibility of CO2: T = 510 K, P = 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. What is "
         "the compressibility factor?",
         virial, "the constants stated are n-butane's, not CO2's", R"j({"T":"510 K","P":"25 bar"})j"},
        {"Virial compressibility of ethane: T = 320 K, P = 20 bar, Tc = 304.2 K, Pc = 73.83 bar, omega = 0.224. "
         "What is the compressibility factor?",
         virial, "the constants stated are CO2's, not ethane's", R"j({"T":"320 K","P":"20 bar"})j"},
        {"Virial compressibility of CO: T = 320 K, P = 20 bar, Tc = 304.2 K, Pc = 73.83 bar, omega = 0.224. What is "
         "the compressibility factor?",
         virial, "the question asks about 'co', which this capability does not mention", co2},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A substance named anywhere, not only in the asked words ("Peng-Robinson for
// n-butane", "n-Butane at 400 K, ..."), is what the stated constants must be
// of: constants known to be another substance's are a doubt, whether the
// named one is known (n-butane) or not (ethylbenzene). A polar substance breaks a correlation
// for non-polar ones. A substance with its own constants stays answered.
TEST(NamedResult, TheSubstanceNamedAnywhereMatchesItsConstants) {
    const Answered answered[] = {
        {"Peng-Robinson for n-butane at 400 K and 10 bar (Tc = 425.1 K, Pc = 37.96 bar, omega = 0.200): vapour Z?",
         "chemeng_peng_robinson", "Z_vapour", R"({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K","P":"10 bar"})"},
        {"SRK for isobutane at 400 K and 10 bar (Tc = 407.8 K, Pc = 36.40 bar, omega = 0.181): vapour Z?",
         "chemeng_srk", "Z_vapour", R"({"Tc":"407.8 K","Pc":"36.40 bar","omega":0.181,"T":"400 K","P":"10 bar"})"},
        // Not a known substance, and its constants are no known one's.
        {"Peng-Robinson for cyclopentane at 400 K and 10 bar (Tc = 511.7 K, Pc = 45.1 bar, omega = 0.196): vapour Z?",
         "chemeng_peng_robinson", "Z_vapour", R"({"Tc":"511.7 K","Pc":"45.1 bar","omega":0.196,"T":"400 K","P":"10 bar"})"},
        {"Antoine for ethylbenzene at 100 °C (A = 6.95719, B = 1424.255, C = 213.206, mmHg, °C, log10): vapour "
         "pressure?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"({"A":6.95719,"B":1424.255,"C":213.206,"units":"mmHg_degC","base":"log10","T":"100 °C"})"},
        // An equation of state without that assumption takes water.
        {"Peng-Robinson for water at 500 K and 10 bar (Tc = 647.1 K, Pc = 220.55 bar, omega = 0.345): vapour Z?",
         "chemeng_peng_robinson", "Z_vapour",
         R"({"Tc":"647.1 K","Pc":"220.55 bar","omega":0.345,"T":"500 K","P":"10 bar"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Peng-Robinson for n-butane at 400 K and 10 bar (Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152): vapour Z?",
         "chemeng_peng_robinson", "the constants stated are propane's, not n-butane's", R"({"T":"400 K","P":"10 bar"})"},
        {"n-Butane at 400 K and 10 bar, Peng-Robinson (Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152): vapour Z?",
         "chemeng_peng_robinson", "the constants stated are propane's, not n-Butane's", R"({"T":"400 K","P":"10 bar"})"},
        {"SRK for iso-butane at 400 K and 10 bar (Tc = 425.1 K, Pc = 37.96 bar, omega = 0.200): vapour Z?",
         "chemeng_srk", "the constants stated are n-butane's, not iso-butane's", R"({"T":"400 K","P":"10 bar"})"},
        {"Lee-Kesler for cyclohexane at 400 K (Tc = 507.6 K, Pc = 30.25 bar, omega = 0.301): vapour pressure?",
         "chemeng_lee_kesler_vapour_pressure", "the constants stated are n-hexane's, not cyclohexane's",
         R"({"T":"400 K"})"},
        {"Antoine for ethylbenzene at 100 °C (A = 6.95464, B = 1344.8, C = 219.482, mmHg, °C, log10): vapour pressure?",
         "chemeng_antoine_vapour_pressure", "the constants stated are toluene's, not ethylbenzene's",
         R"({"T":"100 °C"})"},
        {"Lee-Kesler for methanol at 300 K (Tc = 512.6 K, Pc = 80.97 bar, omega = 0.564): vapour pressure?",
         "chemeng_lee_kesler_vapour_pressure", "methanol is polar; the capability assumes non-polar",
         R"({"T":"300 K","Tc":"512.6 K","Pc":"80.97 bar","omega":0.564})"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// Antoine coefficients put the substance the question names at its normal
// boiling point in the convention they were fitted in: stated in another
// (water's mmHg set said to be in kPa) they boil it tens of kelvin off, and
// either the coefficients or the convention is not the question's.
TEST(NamedResult, AntoineConventionThatMisplacesTheNamedSubstancesBoilingPoint) {
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    constexpr const char* pressure = "chemeng_antoine_vapour_pressure";
    const NearMiss refused[] = {
        {"Water, A = 8.07131, B = 1730.63, C = 233.426 (log10, P in kPa, T in °C). Boiling point at 500 mmHg?",
         boiling,
         "with log10, P in kPa and T in °C these Antoine coefficients put the normal boiling point of water at 51.9 "
         "°C, where it is 100 °C",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"kPa_degC","base":"log10","P":"500 mmHg"})j"},
        {"Acetone, A = 7.11714, B = 1210.595, C = 229.664 (log10, P in kPa, T in °C). Boiling point at 50 kPa?",
         boiling, "put the normal boiling point of acetone at 7.18 °C, where it is 56.1 °C", nullptr},
        {"Benzene: A = 6.90565, B = 1211.033, C = 220.79 (log10, P in bar, T in °C). Vapour pressure at 60 °C?",
         pressure, "put the normal boiling point of benzene at -45.3 °C, where it is 80.1 °C", nullptr},
    };
    for (const NearMiss& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Water, A = 8.07131, B = 1730.63, C = 233.426 (log10, P in mmHg, T in °C). Boiling point at 500 mmHg?",
         boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"500 mmHg"})j"},
        {"Water: A = 16.3872, B = 3885.70, C = 230.170 (ln, P in kPa, T in °C). Boiling point at 50 kPa?", boiling,
         "Tsat", R"j({"A":16.3872,"B":3885.7,"C":230.17,"units":"kPa_degC","base":"ln","P":"50 kPa"})j"},
        {"Water, A = 4.6543, B = 1435.264, C = -64.848 (log10, P in bar, T in K). Boiling point at 0.5 bar?", boiling,
         "Tsat", R"j({"A":4.6543,"B":1435.264,"C":-64.848,"units":"bar_K","base":"log10","P":"0.5 bar"})j"},
        {"Benzene: A = 6.90565, B = 1211.033, C = 220.79 (log10, P in mmHg, T in °C). Vapour pressure at 60 °C?",
         pressure, "Psat",
         R"j({"A":6.90565,"B":1211.033,"C":220.79,"units":"mmHg_degC","base":"log10","T":"60 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "ΔHvap" or "dHvap" names the heat of vaporisation Hvap: the sign of a
// change on the symbol of a heat that is itself a change. On a temperature
// the same sign asks for a difference, which is no result.
TEST(NamedResult, TheSignOfAChangeOnTheSymbolOfAHeat) {
    const char* pitzer = R"({"T":"452 K","Tc":"645.6 K","omega":0.35})";
    const Answered answered[] = {
        {"T = 452 K, Tc = 645.6 K, ω = 0.35. ΔHvap?", "chemeng_pitzer_heat_of_vaporization", "Hvap", pitzer},
        {"Pitzer: T = 452 K, T_c = 645.6 K, ω = 0.35. ΔH_vap?", "chemeng_pitzer_heat_of_vaporization", "Hvap", pitzer},
        {"Pitzer: T = 452 K, Tc = 645.6 K, omega = 0.35. dHvap?", "chemeng_pitzer_heat_of_vaporization", "Hvap",
         pitzer},
        {"Watson: Hvap_ref = 40.66 kJ/mol at T_ref = 100 °C, Tc = 647.1 K, T = 25 °C. ΔHvap?",
         "chemeng_watson_heat_of_vaporization", "Hvap",
         R"({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40.66 kJ/mol","Tc":"647.1 K"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 1 h. ΔT?",
         "chemeng_batch_heating_temperature", "the question does not name a result this capability gives",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        // Per mass, the molar heat needs a molar mass.
        {"Pitzer: T = 452 K, Tc = 645.6 K, omega = 0.35. dHvap in kJ/kg?", "chemeng_pitzer_heat_of_vaporization",
         "the question asks for Hvap in kJ/kg, which is no unit of it", pitzer},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Watson estimate at 25 °C?", "Watson value at 300 degF?": the method's
// name with "estimate" or "value", then at most the state and the unit
// wanted, asks for the one result the method gives. Another word after it,
// an "of", or a method that gives several results keeps the refusal.
TEST(NamedResult, TheMethodsEstimateAtAState) {
    const char* watson = R"({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40.66 kJ/mol","Tc":"647.1 K"})";
#define WATER "Water: ΔHvap = 40.66 kJ/mol at 100 °C, Tc = 647.1 K. "
    const Answered answered[] = {
        {WATER "Watson estimate at 25 °C?", "chemeng_watson_heat_of_vaporization", "Hvap", watson},
        {WATER "Watson value at 25 °C?", "chemeng_watson_heat_of_vaporization", "Hvap", watson},
        {WATER "Watson estimate at 25 °C, in kJ/mol?", "chemeng_watson_heat_of_vaporization", "Hvap", watson},
        {"Pitzer: Tc = 645.6 K, omega = 0.35. Pitzer estimate at 452 K?", "chemeng_pitzer_heat_of_vaporization",
         "Hvap", R"({"T":"452 K","Tc":"645.6 K","omega":0.35})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {WATER "Watson estimate of Tc?", "chemeng_watson_heat_of_vaporization", "the asked quantity is the input Tc"},
        {WATER "Watson estimate at 25 °C and 1 bar?", "chemeng_watson_heat_of_vaporization", "1 stated value(s) could not be placed"},
        {WATER "Watson estimate at 25 °C of ethanol?", "chemeng_watson_heat_of_vaporization",
         "the question does not name a result this capability gives"},
        // Z of the vapour or of the liquid, or a fugacity coefficient.
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Peng-Robinson value?",
         "chemeng_peng_robinson", "the question does not name a result this capability gives"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
#undef WATER
}

// "...40.66 kJ/mol at 100 °C. Value at 25 °C?": a sentence of "value" and
// the state alone asks the one result whose known value at another state
// the question gives. A method with no such known value, another word after
// the state or a second state keeps the refusal.
TEST(NamedResult, AValueAtAnotherStateAsksTheResultOfTheKnownValue) {
    const char* watson = R"({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40.66 kJ/mol","Tc":"647.1 K"})";
#define WATER "Watson: water ΔHvap = 40.66 kJ/mol at 100 °C, Tc = 647.1 K. "
    const Answered answered[] = {
        {WATER "Value at 25 °C?", "chemeng_watson_heat_of_vaporization", "Hvap", watson},
        {"Watson: heat of vaporisation 40.656 kJ/mol at 212 °F, Tc 705.1 °F. Value at 77 °F?",
         "chemeng_watson_heat_of_vaporization", "Hvap",
         R"({"T":"77 °F","T_ref":"212 °F","Hvap_ref":"40.656 kJ/mol","Tc":"705.1 °F"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {WATER "Value at 25 °C of ethanol?", "chemeng_watson_heat_of_vaporization",
         "the question does not name a result this capability gives"},
        {WATER "Value at 25 °C and 1 bar?", "chemeng_watson_heat_of_vaporization",
         "the question does not name a result this capability gives"},
        {"Pitzer: Tc = 645.6 K, omega = 0.35. Value at 452 K?", "chemeng_pitzer_heat_of_vaporization",
         "the question does not name a result this capability gives"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Value at 450 K?",
         "chemeng_peng_robinson", "the question does not name a result this capability gives"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
#undef WATER
}

// "The heat of vaporisation is 40.66 kJ/mol at 100 °C. Estimate it at 25 °C":
// the "it" asked at another value is the one quantity stated with "is" and a
// value, the substance it is of aside. Another quantity so stated, a second
// such statement, a possessive naming another thing or a second asked state
// keep the refusal.
TEST(NamedResult, ItAskedAtAnotherStateIsTheStatedQuantity) {
    const char* watson = R"({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40.66 kJ/mol","Tc":"647.1 K"})";
    const Answered answered[] = {
        {"The heat of vaporisation of water is 40.66 kJ/mol at 100 °C. Tc = 647.1 K. Estimate it at 25 °C using "
         "Watson.",
         "chemeng_watson_heat_of_vaporization", "Hvap", watson},
        {"Water's heat of vaporisation is 40.66 kJ/mol at 100 °C; Tc = 647.1 K. What is it at 25 °C by Watson?",
         "chemeng_watson_heat_of_vaporization", "Hvap", watson},
        {"Water Hvap is 40.66 kJ/mol at 100 °C; Tc = 647.1 K. Calculate it at 25 °C (Watson).",
         "chemeng_watson_heat_of_vaporization", "Hvap", watson},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // "It" is the heat capacity, which Watson does not give.
        {"Watson: the heat capacity of water is 75 J/mol/K at 100 °C and Tc = 647.1 K. Estimate it at 25 °C.",
         "chemeng_sensible_heat_cp_polynomial", "stated value(s) could not be placed"},
        {"Watson: the vapour pressure of water is 101.325 kPa at 100 °C and Tc = 647.1 K. Estimate it at 25 °C.",
         "chemeng_watson_heat_of_vaporization", "the question does not name a result this capability gives"},
        // Two quantities stated with "is": "it" could be either.
        {"Watson: the heat of vaporisation of water is 40.66 kJ/mol at 100 °C, the pressure is 1 atm and Tc = "
         "647.1 K. Estimate it at 25 °C.",
         "chemeng_watson_heat_of_vaporization", "the question does not name a result this capability gives"},
        // "Its entropy" names another result.
        {"Watson: the heat of vaporisation of water is 40.66 kJ/mol at 100 °C and Tc = 647.1 K. Estimate its "
         "entropy at 25 °C.",
         "chemeng_watson_heat_of_vaporization", "the asked 'entropy' is not a word of this capability"},
        // Two asked states: which one is T is a guess.
        {"Watson: the heat of vaporisation of water is 40.66 kJ/mol at 100 °C and Tc = 647.1 K. What is it at "
         "25 °C, and what is it at 50 °C?",
         "chemeng_watson_heat_of_vaporization", "the question does not name a result this capability gives"},
        {"Watson: the heat of vaporisation of water is 40.66 kJ/mol at 100 °C and Tc = 647.1 K. Estimate it at "
         "25 °C and at 50 °C.",
         "chemeng_watson_heat_of_vaporization", "stated value(s) could not be placed"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "ΔHv", "ΔHvb", "dHvb": the heat of vaporisation with its subscript clipped
// to the "v", the "b" of the normal boiling point kept; "latent heat" is the
// heat of vaporisation of a result that is one. A clipped symbol whose case
// mark is not the result's own, or a latent heat of another phase change,
// stays refused.
TEST(NamedResult, ClippedSymbolsAndTheLatentHeatOfVaporisation) {
    const char* riedel = R"({"Tb":"294 K","Tc":"466 K","Pc":"55.5 bar"})";
    const char* pitzer = R"({"T":"452 K","Tc":"645.6 K","omega":0.35})";
    const Answered answered[] = {
        {"Riedel: Tb = 294 K, Tc = 466 K, Pc = 55.5 bar. ΔHvb?", "chemeng_riedel_heat_of_vaporization", "Hvap_b",
         riedel},
        {"Riedel: T_b = 294 K, T_c = 466 K, P_c = 55.5 bar. ΔH_vb?", "chemeng_riedel_heat_of_vaporization", "Hvap_b",
         riedel},
        {"Riedel: Tb = 294 K, Tc = 466 K, Pc = 55.5 bar. dHvb?", "chemeng_riedel_heat_of_vaporization", "Hvap_b",
         riedel},
        {"Pitzer ΔHv: T = 452 K, Tc = 645.6 K, ω = 0.35", "chemeng_pitzer_heat_of_vaporization", "Hvap", pitzer},
        {"Pitzer: T = 452 K, Tc = 645.6 K, omega = 0.35. ΔHᵥ?", "chemeng_pitzer_heat_of_vaporization", "Hvap", pitzer},
        {"Pitzer heat of vaporisation with T = 452 K, Tc = 645.6 K and omega = 0.35. What is the latent heat?",
         "chemeng_pitzer_heat_of_vaporization", "Hvap", pitzer},
        {"Estimate the latent heat at the normal boiling point by Riedel for Tb = 294 K, Tc = 466 K and Pc = 55.5 bar.",
         "chemeng_riedel_heat_of_vaporization", "Hvap_b", riedel},
        // The heat at T, not the stated one at T_ref.
        {"Watson: Hvap_ref = 40.656 kJ/mol at T_ref = 373.15 K, Tc = 647.1 K, T = 298.15 K. ΔHv?",
         "chemeng_watson_heat_of_vaporization", "Hvap",
         R"({"T":"298.15 K","T_ref":"373.15 K","Hvap_ref":"40.656 kJ/mol","Tc":"647.1 K"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // Riedel gives the heat at the normal boiling point only: "ΔHv" without
        // its "b" may be asked at another temperature.
        {"Riedel: Tb = 294 K, Tc = 466 K, Pc = 55.5 bar. ΔHv?", "chemeng_riedel_heat_of_vaporization",
         "the question does not name a result this capability gives", riedel},
        // Pitzer's heat is at T, not at the normal boiling point.
        {"Pitzer: T = 452 K, Tc = 645.6 K, omega = 0.35. ΔHvb?", "chemeng_pitzer_heat_of_vaporization",
         "the question does not name a result this capability gives", pitzer},
        {"Riedel: Tb = 294 K, Tc = 466 K, Pc = 55.5 bar. ΔHf?", "chemeng_riedel_heat_of_vaporization",
         "the question does not name a result this capability gives", riedel},
        {"Watson: Hvap_ref = 40.656 kJ/mol at T_ref = 373.15 K, Tc = 647.1 K, T = 298.15 K. ΔHvap_ref?",
         "chemeng_watson_heat_of_vaporization", "the question does not name a result this capability gives"},
        {"Pitzer: T = 452 K, Tc = 645.6 K, omega = 0.35. What is the latent heat of fusion?",
         "chemeng_pitzer_heat_of_vaporization", "the result Hvap is not about", pitzer},
        {"Pitzer: T = 452 K, Tc = 645.6 K, omega = 0.35. What is the latent heat of sublimation?",
         "chemeng_pitzer_heat_of_vaporization", "the result Hvap is not about", pitzer},
        {"Pitzer: T = 452 K, Tc = 645.6 K, omega = 0.35. What is the sensible heat?",
         "chemeng_pitzer_heat_of_vaporization", "sensible", pitzer},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "ΔHvap" bare is the heat of vaporisation as "Hvap" bare is, whatever case
// mark the result's own symbol adds: Riedel's heat at the normal boiling
// point. Asked at another temperature, at another point or with another
// case mark it stays refused.
TEST(NamedResult, TheSignOfAChangeOnTheBareHeatOfVaporisation) {
    constexpr const char* riedel = "chemeng_riedel_heat_of_vaporization";
    const char* benzene = R"({"Tb":"353.2 K","Tc":"562.2 K","Pc":"48.98 bar"})";
#define BENZENE "Riedel: Tb = 353.2 K, Tc = 562.2 K, Pc = 48.98 bar. "
    const Answered answered[] = {
        {BENZENE "ΔHvap at the normal boiling point?", riedel, "Hvap_b", benzene},
        {BENZENE "ΔH_vap at Tb?", riedel, "Hvap_b", benzene},
        {BENZENE "ΔHvap?", riedel, "Hvap_b", benzene},
        {"Riedel ΔHvap at the normal boiling point: Tb 353.2 K, Tc 562.2 K, Pc 48.98 bar.", riedel, "Hvap_b",
         benzene},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {BENZENE "ΔHvap at 300 K?", riedel, "the question asks at another Tb than the stated one"},
        {BENZENE "ΔHvap at the critical point?", riedel, "the question asks for the result 'at the critical point'",
         benzene},
        {BENZENE "ΔHvap_ref?", riedel, "the question does not name a result this capability gives", benzene},
        // Benzene's constants leave the form of the ethanol asked about.
        {BENZENE "ΔHvap at the normal boiling point of ethanol?", riedel, "the constants stated are benzene's", "{}"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
#undef BENZENE
}

// "Pitzer correlation: heat of vaporisation of n-butane at ...?": the
// method's name before a colon heads the question, and the plain words
// after it are what it asks for. A heading that is not the method's, a
// result the method does not give, or a symbol after the colon keep the
// refusal.
TEST(NamedResult, TheMethodNamedBeforeAColonHeadsTheAskedPhrase) {
    constexpr const char* pitzer = "chemeng_pitzer_heat_of_vaporization";
    const char* butane = R"({"T":"272.7 K","Tc":"425.12 K","omega":0.2})";
    const char* benzene = R"({"T":"400 K","Tc":"562.2 K","omega":0.21})";
    const Answered answered[] = {
        {"Pitzer correlation: heat of vaporisation of n-butane at T = 272.7 K with Tc = 425.12 K and omega = 0.2?",
         pitzer, "Hvap", butane},
        {"Pitzer: heat of vaporisation of n-butane at T = 272.7 K with Tc = 425.12 K and omega = 0.2?", pitzer,
         "Hvap", butane},
        {"Pitzer correlation: heat of vaporisation of benzene at 400 K, Tc = 562.2 K, omega = 0.210.", pitzer, "Hvap",
         benzene},
        {"Riedel method: heat of vaporisation of benzene, Tb = 353.2 K, Tc = 562.2 K, Pc = 48.98 bar?",
         "chemeng_riedel_heat_of_vaporization", "Hvap_b", R"({"Tb":"353.2 K","Tc":"562.2 K","Pc":"48.98 bar"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Plant data: heat of vaporisation of benzene at 400 K, Tc = 562.2 K, omega = 0.210.", pitzer,
         "the question does not name a result this capability gives"},
        {"Pitzer correlation: heat capacity of benzene at 400 K, Tc = 562.2 K, omega = 0.210.",
         "chemeng_virial_compressibility", "the asked 'heat' is not a word of this capability"},
        {"Pitzer correlation: Tc = 562.2 K, omega = 0.210, T = 400 K.", "chemeng_virial_compressibility",
         "the question does not name a result this capability gives"},
        {"Riedel method: heat of vaporisation at 400 K, Tb = 353.2 K, Tc = 562.2 K, Pc = 48.98 bar?",
         "chemeng_riedel_heat_of_vaporization", "the question asks at another Tb than the stated one"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

TEST(NamedResult, ResultsThatShareTheAskedWords) {
    const Answered answered[] = {
        // "stages" after the asked phrase tells the stages from the trays.
        {"Minimum number of stages by Fenske for alpha = 3, xD = 0.95 and xB = 0.05", "chemeng_fenske_minimum_stages",
         "Nmin", R"({"alpha":3.0,"xD":0.95,"xB":0.05})"},
        {"Minimum number of trays by Fenske for alpha = 3, xD = 0.95 and xB = 0.05", "chemeng_fenske_minimum_stages",
         "Nmin_trays", R"({"alpha":3.0,"xD":0.95,"xB":0.05})"},
        // The plural asks for the list of every component's, not the first's.
        {"Activity coefficients from NRTL for x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]] and alpha = [[0, 0.3], "
         "[0.3, 0]]?",
         "chemeng_nrtl_activity_coefficients", "gamma",
         R"({"x":[0.3,0.7],"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    expect_refused({"Minimum number of stages by Fenske for alpha = 3, xD = 0.95 and xB = 0.05: what is the reboiler "
                    "duty?",
                    "chemeng_fenske_minimum_stages", "the question does not name a result this capability gives",
                    R"({"alpha":3.0,"xD":0.95,"xB":0.05})"});
}

// Results whose meanings are formulas ("p_s/(rho g)", "p_v/(rho g)") are
// named by the words of their symbols: "pressure head", "vapour head", and
// "vapour pressure head", whose words before the head noun name the one
// input (p_v) that only one of them is written with. An input asked alone,
// "head" alone, or a name both formulas share (rho) stay refused.
TEST(NamedResult, AHeadOfAnInputNamedByItsNameIsTheResultWrittenWithIt) {
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* data = "NPSH available: p_s = 101325 Pa, p_v = 2339 Pa, rho = 998 kg/m3, z_s = 2 m, "
                                 "h_f = 0.5 m. ";
    constexpr const char* inputs =
        R"j({"p_s":"101325 Pa","p_v":"2339 Pa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    const std::string vapour_pressure_head = std::string(data) + "What is the vapour pressure head?";
    const std::string vapour_head = std::string(data) + "Vapour head?";
    const std::string pressure_head = std::string(data) + "What is the pressure head?";
    const Answered answered[] = {
        {vapour_pressure_head.c_str(), npsh, "vapour_head", inputs},
        {vapour_head.c_str(), npsh, "vapour_head", inputs},
        {pressure_head.c_str(), npsh, "pressure_head", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string vapour_pressure = std::string(data) + "What is the vapour pressure?";
    const std::string head = std::string(data) + "What is the head?";
    const std::string density_head = std::string(data) + "What is the liquid density head?";
    const NearMiss refused[] = {
        {vapour_pressure.c_str(), npsh, "the asked quantity is the input p_v", inputs},
        {head.c_str(), npsh, "the asked quantity is the input h_f", inputs},
        {density_head.c_str(), npsh, "the question names the results pressure_head, vapour_head alike", inputs},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m3. What is the liquid density head?", "chemeng_pump_head",
         "the asked quantity is the input rho"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A heading names the asked result ("Pump head:", "Flow:"); the words of a
// phrase that states a value ("suction pressure 100 kPa", "distillate mole
// fraction 0.95", "initial concentration of B 0.1 mol/L") name inputs. Where
// the heading's word fits several results, such words set none of them
// apart: "head as a pressure" is not asked by a suction pressure, nor the
// distillate flow by the distillate's composition.
TEST(NamedResult, WordsOfAStatedValueDoNotNameTheAskedResult) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* pump_inputs = R"j({"p1":"100 kPa","p2":"450 kPa","rho":"850 kg/m^3"})j";
    constexpr const char* power_inputs = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"36 m^3/h","eta":0.7})j";
    constexpr const char* separator = "chemeng_binary_separator_balance";
    constexpr const char* separator_inputs = R"j({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})j";
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    constexpr const char* reversible_inputs =
        R"j({"k1":"0.2 1/min","k2":"0.05 1/min","CA0":"1 mol/L","CB0":"0.1 mol/L","t":"10 min"})j";
    // The answer heads with the total head, the primary of the two results
    // "head" names.
    const Answered answered[] = {
        {"Pump head: suction pressure 100 kPa, discharge pressure 450 kPa, density 850 kg/m3?", pump, "",
         pump_inputs},
        {"Head: pump suction pressure 100 kPa, discharge pressure 450 kPa, density 850 kg/m3?", pump, "",
         pump_inputs},
        {"Shaft power: suction pressure 1 bar, discharge pressure 5 bar, density 1000 kg/m3, flow 36 m3/h, "
         "efficiency 70 %?",
         pump, "P_shaft", power_inputs},
        {"Conversion: rate constant 0.5 L/(mol min), feed concentration 2 mol/L, reaction time 10 min?",
         "chemeng_batch_conversion_second_order", "X", R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L","t":"10 min"})j"},
        {"Bottoms flow: F = 100 kmol/h, zF = 0.4, distillate mole fraction 0.95, xB = 0.05?", separator, "B",
         separator_inputs},
        {"Reversible A <-> B batch: k1 = 0.2 1/min, k2 = 0.05 1/min, CA0 = 1 mol/L, initial concentration of B "
         "0.1 mol/L, time 10 min. Concentration of A?",
         reversible, "CA", reversible_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Flow: feed 100 kmol/h, zF = 0.4, distillate mole fraction 0.95, xB = 0.05?", separator,
         "the question names the results D, B alike", separator_inputs},
        {"Recovery: feed 100 kmol/h, zF = 0.4, distillate mole fraction 0.95, xB = 0.05?", separator,
         "the question names the results recovery_D, recovery_B alike", separator_inputs},
        {"Concentration: k1 = 0.2 1/min, k2 = 0.05 1/min, CA0 = 1 mol/L, initial concentration of B 0.1 mol/L, "
         "time 10 min?",
         reversible, "the question names the results CA, CB alike", reversible_inputs},
        {"Power: suction pressure 1 bar, discharge pressure 5 bar, density 1000 kg/m3, flow 36 m3/h, pump "
         "efficiency 70 %?",
         pump, "the question names the results P_hydraulic, P_shaft alike", power_inputs},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

TEST(NamedResult, TheSentenceThatAsks) {
    const Answered answered[] = {
        {"Reactor with recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. Purge flow?",
         "chemeng_recycle_purge", "P", R"({"F0":"150 mol/s","zA":0.9,"X":0.25,"f":0.1})"},
        // "give" inside the sentence opens no clause of its own.
        {"How many theoretical stages does McCabe-Thiele give for alpha = 2.4, zF = 0.5, xD = 0.9, xB = 0.1, q = 1 "
         "and R = 2?",
         "chemeng_mccabe_thiele_stages", "N", R"({"alpha":2.4,"zF":0.5,"xD":0.9,"q":1.0,"xB":0.1,"R":2.0})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    expect_refused({"Reactor with recycle and purge: F0 = 150 mol/s, zA = 0.9, X = 0.25, f = 0.1. Is the purge large?",
                    "chemeng_recycle_purge", "the question does not say which quantity it asks for",
                    R"({"F0":"150 mol/s","zA":0.9,"X":0.25,"f":0.1})"});
}

TEST(NamedResult, TheHeadNounOfAResultsMeaning) {
    // "vapour fraction V/F" ends at "fraction", not at "V".
    expect_answered({"Flash of z = [0.3, 0.7] with K = [3, 0.5] by Rachford-Rice: what is the vapour fraction?",
                     "chemeng_rachford_rice_flash", "VF", R"({"z":[0.3,0.7],"K":[3,0.5]})"});
    expect_refused({"Flash of z = [0.3, 0.7] with K = [3, 0.5] by Rachford-Rice: what is the liquid fraction?",
                    "chemeng_rachford_rice_flash", "the result is the 'mole' one, which the question does not say",
                    R"({"z":[0.3,0.7],"K":[3,0.5]})"});
}

TEST(NamedResult, HowLongAsksForTheOneTimeResult) {
    const char* heating =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j";
    const Answered answered[] = {
        // The time result is the heating capability's, not the time input of
        // the temperature capability beside it.
        {"Batch heating with steam: m = 1000 kg of water, cp = 4180 J/(kg K), UA = 2000 W/K, steam at T_s = 120 degC, "
         "from T0 = 20 degC to T = 80 degC. How long does it take, in minutes?",
         "chemeng_batch_heating_time", "t", heating},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC. How long to "
         "reach T = 80 degC?",
         "chemeng_batch_heating_time", "t", heating},
        // A bare value after "reach" is the end the time runs to, placed by
        // its words as the temperature to reach.
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC. How long to "
         "reach 80 degC?",
         "chemeng_batch_heating_time", "t", heating},
        {"Batch time for a first-order reaction: k = 0.002 1/s, X = 0.95. How long does it take, in minutes?",
         "chemeng_batch_time_first_order", "t", R"({"k":"0.002 1/s","X":0.95})"},
        {"Second-order batch reactor time: k = 0.0001 m3/(mol*s), CA0 = 1000 mol/m3 and X = 80 %. How long must the "
         "batch run, in minutes?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"0.0001 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
        // "How long for" the end aimed at.
        {"How long for 90 % conversion in a first-order batch reactor with k = 0.2 h^-1?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.2 h^-1","X":0.9})j"},
        {"Second-order batch, k = 1e-4 m^3/(mol s), CA0 = 1000 mol/m^3. How long for 80 % conversion?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // "How long a reactor" asks for a length.
        {"Batch time for a first-order reaction: k = 0.002 1/s, X = 0.95. How long a reactor for that?",
         "chemeng_reversible_first_order_batch", "the asked 'long' is not a word of this capability"},
        // What the time runs until is still read: boiling is no stated end,
        // and the stated one is left to the person.
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, T = 80 degC. "
         "How long until it boils?",
         "chemeng_batch_heating_time",
         "the question asks for the result 'until it boils', a case its values do not state",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC"})j"},
        // "How long is ..." asks for a length.
        {"Batch time for a first-order reaction: k = 0.002 1/s, X = 0.95. How long is the reactor?",
         "chemeng_reversible_first_order_batch", "the asked 'long' is not a word of this capability", "{}"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A time asked in other words than "how long does it take": the bound of
// the time in a clause of its own ("until it reaches 80 degC", with the verb
// in any of its forms), or the count of a time unit ("how many hours?").
// Beside them, a time unit counted of something else and a bound that is no
// stated value.
TEST(NamedResult, ATimeAskedByItsBoundOrByItsUnit) {
    const char* heating =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j";
    const Answered answered[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC. How long until "
         "it reaches 80 degC?",
         "chemeng_batch_heating_time", "t", heating},
        {"1500 kg of oil (cp 2000 J/(kg K)) starting at 20 degC is heated by steam at 160 degC with UA = 1200 W/K. How "
         "long until it reaches 100 degC?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1500 kg","cp":"2000 J/(kg*K)","UA":"1200 W/K","T_s":"160 degC","T0":"20 degC","T":"100 degC"})j"},
        {"Batch heating time: m = 2 t, cp = 3.5 kJ/(kg*K), UA = 1500 W/K, T_s = 400 K, T0 = 300 K, T = 370 K. How "
         "many hours?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"2 t","cp":"3.5 kJ/(kg*K)","UA":"1500 W/K","T_s":"400 K","T0":"300 K","T":"370 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // Minutes of steam are no duration of the heating.
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, T = 80 degC. "
         "How many minutes of steam are used?",
         "chemeng_batch_heating_temperature", "the asked 'minute' is not a word of this capability",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC"})j"},
        // Boiling is no stated end, counted in hours as in "how long".
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, T = 80 degC. "
         "How many hours until it boils?",
         "chemeng_batch_heating_time",
         "the question asks for the result 'until it boils', a case its values do not state",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC"})j"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Final" names the result that is the later state of a quantity the
// capability takes at its start (a batch's initial temperature, its
// temperature after the time). Beside it, a final value of another quantity
// and of the medium, which the word does not make the result.
TEST(NamedResult, FinalNamesTheLaterStateOfWhatTheCapabilityTakesAtItsStart) {
    const char* heated = "Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 1 h. ";
    const std::string inputs =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j";
    const std::string final_temperature = std::string(heated) + "Final temperature?";
    const std::string final_liquid = std::string(heated) + "What is the final liquid temperature?";
    const Answered answered[] = {
        {final_temperature.c_str(), "chemeng_batch_heating_temperature", "T", inputs.c_str()},
        {final_liquid.c_str(), "chemeng_batch_heating_temperature", "T", inputs.c_str()},
        {"Batch cooling of a stirred tank with cooling water at T_s = 15 degC: m = 500 kg, cp = 3.5 kJ/(kg K), "
         "UA = 1.5 kW/K, T0 = 90 degC, t = 45 min. What is the final liquid temperature?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"500 kg","cp":"3.5 kJ/(kg*K)","UA":"1.5 kW/K","T_s":"15 degC","T0":"90 degC","t":"45 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string final_steam = std::string(heated) + "What is the final steam temperature?";
    const std::string final_duty = std::string(heated) + "What is the final heat duty?";
    const NearMiss refused[] = {
        // The medium's temperature is an input, at the end as at the start.
        {final_steam.c_str(), "chemeng_batch_heating_temperature", "the asked quantity is the input T_s",
         inputs.c_str()},
        // A final value of a quantity the capability does not give.
        {final_duty.c_str(), "chemeng_batch_heating_temperature",
         "the question does not name a result this capability gives", inputs.c_str()},
        // The final value after no stated time is a limit, not the result at t.
        {"A tank with m = 1000 kg, cp = 4180 J/(kg*K), UA = 2000 W/K is heated by steam at T_s = 393.15 K from "
         "T0 = 293.15 K. What is the final temperature after a long time?",
         "chemeng_batch_heating_temperature", "it needs: t"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Final T?": "final" before a one-letter symbol names the result as it does
// before the result's words, where the capability takes the same quantity at
// its start. Beside it, "initial" (the start is an input), the medium's
// symbol, a symbol of no result, and the final value after no stated time.
TEST(NamedResult, FinalBeforeAOneLetterSymbolNamesTheLaterState) {
    const char* heated = "Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 1 h. ";
    const std::string inputs =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j";
    const std::string final_t = std::string(heated) + "Final T?";
    const std::string what_final_t = std::string(heated) + "What is the final T?";
    const Answered answered[] = {
        {final_t.c_str(), "chemeng_batch_heating_temperature", "T", inputs.c_str()},
        {what_final_t.c_str(), "chemeng_batch_heating_temperature", "T", inputs.c_str()},
        {"M = 5000 kg, cp = 2500 J/(kg K), W = 2 kg/s, cp_c = 4180 J/(kg K), t_in = 15 °C, UA = 3000 W/K, T0 = 120 "
         "°C, t = 2 h. Final T?",
         "chemeng_batch_coil_cooling", "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string initial_t = std::string(heated) + "Initial T?";
    const std::string final_ts = std::string(heated) + "Final T_s?";
    const std::string final_q = std::string(heated) + "Final Q?";
    const NearMiss refused[] = {
        {initial_t.c_str(), "chemeng_batch_heating_temperature", "the asked 'initial' is not a word of this capability",
         inputs.c_str()},
        {final_ts.c_str(), "chemeng_batch_heating_temperature", "the asked quantity is the input T_s", inputs.c_str()},
        {final_q.c_str(), "chemeng_batch_heating_temperature",
         "the question does not name a result this capability gives", inputs.c_str()},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C. Final T after a "
         "long time?",
         "chemeng_batch_heating_temperature", "it needs: t"},
        // The sensible heat takes no start of a result: its final state is T2.
        {"n = 10 mol, a = 29, b = 0.002, T1 = 300 K, Q = 6000 J. Final T?", "chemeng_sensible_heat_cp_polynomial",
         "the question does not name a result this capability gives"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

TEST(NamedResult, TheCapabilitysOwnNameAsTheAskedWord) {
    // "Diffusion" names the capability and so its primary result; the input L
    // shares the word in "diffusion path length" without being asked for.
    expect_answered({"Diffusion of A through stagnant B with D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K, L = 5 mm, yA1 "
                     "= 0.3, yA2 = 0.05",
                     "chemeng_stefan_diffusion_flux", "NA",
                     R"({"D":"2e-5 m^2/s","P":"101.3 kPa","T":"300 K","L":"5 mm","yA1":0.3,"yA2":0.05})"});
    expect_refused({"Diffusion of A through stagnant B with D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K, L = 5 mm, yA1 = "
                    "0.3, yA2 = 0.05. What is the film thickness?",
                    "chemeng_stefan_diffusion_flux", "the question does not name a result this capability gives",
                    R"({"D":"2e-5 m^2/s","P":"101.3 kPa","T":"300 K","L":"5 mm","yA1":0.3,"yA2":0.05})"});
}

// A unit in brackets after the words ("Phase lag (deg) of ...") asks for
// that quantity, with no question mark or question word: the words are not a
// heading that names the capability and so its primary result. A heading
// with no unit still names it.
TEST(NamedResult, AUnitInBracketsAfterTheWordsAsksForThatQuantity) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    expect_refused({"Phase lag (deg) of two lags τ₁ = 2 min, τ₂ = 0.5 min, K = 1, at ω = 0.5 rad/min", lags,
                    "the asked 'lag' has the other sign",
                    R"({"K":1.0,"taus":[2.0,0.5],"t_unit":"min","w":"0.5 rad/min"})"});
    const Answered answered[] = {
        {"Phase angle (deg) of two lags τ₁ = 2 min, τ₂ = 0.5 min, K = 1, at ω = 0.5 rad/min", lags, "phase_deg",
         R"({"K":1.0,"taus":[2.0,0.5],"t_unit":"min","w":"0.5 rad/min"})"},
        {"Amplitude ratio (-) of two lags τ₁ = 2 min, τ₂ = 0.5 min, K = 1, at ω = 0.5 rad/min", lags, "AR",
         R"({"K":1.0,"taus":[2.0,0.5],"t_unit":"min","w":"0.5 rad/min"})"},
        {"Lag frequency response: K = 2, taus = [10] s, w = 0.1 rad/s", lags, "AR",
         R"({"K":2.0,"taus":[10],"t_unit":"s","w":"0.1 rad/s"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Phase lag: ..." with no question: heading words that name one result, a
// qualifier of its head noun ("phase" of "phase angle") and a word of its
// description beyond it, ask for that result as "What is the phase lag?"
// does. Words that name only the capability ("Recycle purge", "Underwood",
// "Virial ... Z") keep its primary result.
TEST(NamedResult, HeadingWordsThatNameOneResultAskForIt) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    constexpr const char* lags_form = R"j({"K":2.0,"taus":[10],"t_unit":"s","w":"0.1 rad/s"})j";
    expect_refused({"Phase lag: K = 2, taus = [10] s, w = 0.1 rad/s", lags, "the asked 'lag' has the other sign",
                    lags_form});
    const Answered answered[] = {
        {"Phase angle: K = 2, taus = [10] s, w = 0.1 rad/s", lags, "phase_deg", lags_form},
        {"Recycle purge: F0 = 100 kmol/h, zA = 0.98, X = 0.25, f = 0.1", "chemeng_recycle_purge", "R",
         R"j({"F0":"100 kmol/h","zA":0.98,"X":0.25,"f":0.1})j"},
        {"Underwood: alpha = [2.5, 1.0, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0.0], q = 1, lk = 1, hk = 2",
         "chemeng_multicomponent_underwood", "Rmin",
         R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"q":1.0,"lk":1.0,"hk":2.0})j"},
        {"Virial (Pitzer correlation) Z of propane at 350 K and 15 bar; Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152.",
         "chemeng_virial_compressibility", "Z",
         R"j({"T":"350 K","P":"15 bar","Tc":"369.8 K","Pc":"42.48 bar","omega":0.152})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "How long to heat ... from 20 to 80 degC": a question that asks for a
// time is of the capability whose result is one, though "heat ... from ...
// to" names a sensible heat as well; a range's start takes the unit written
// after its end. A concentration the capability does not take keeps it
// refused, under the capability that gives the time.
TEST(NamedResult, AnAskedTimeChoosesTheCapabilityThatGivesOne) {
    constexpr const char* heating = "chemeng_batch_heating_time";
    constexpr const char* heating_inputs =
        R"j({"m":"1500 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j";
    const Answered answered[] = {
        {"How long to heat 1500 kg of water from 20 to 80 degC with steam at 120 degC, UA = 2000 W/K, cp = 4180 J/kg "
         "K?",
         heating, "t", heating_inputs},
        {"How much time to heat 1500 kg of water from 20 to 80 degC with steam at 120 degC, UA = 2000 W/K, cp = 4180 "
         "J/kg K?",
         heating, "t", heating_inputs},
        {"How many minutes does it take to heat 1500 kg of water from 20 to 80 degC with steam at 120 degC, UA = "
         "2000 W/K, cp = 4180 J/kg K?",
         heating, "t", heating_inputs},
        {"Batch heating: 1500 kg of water from 20 to 80 degC with steam at 120 degC, UA = 2000 W/K, cp = 4180 J/kg K. "
         "How long?",
         heating, "t", heating_inputs},
        // A range of another capability, read alike.
        {"Sensible heat: n = 2 mol, a = 28.9, b = 0.0016, from 300 to 500 K. Q?", "chemeng_sensible_heat_cp_polynomial",
         "Q", R"j({"n":"2 mol","a":28.9,"b":0.0016,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"How long to heat 1500 kg of a 20 % brine from 20 to 80 degC with steam at 120 degC, UA = 2000 W/K, cp = "
         "4180 J/kg K?",
         heating, "could not be placed",
         R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j"},
        // A range of percents is no start and end of one.
        {"Sensible heat: n = 2 mol, a = 28.9, b = 0.0016, from 300 to 500 %. Q?", "chemeng_sensible_heat_cp_polynomial",
         "it needs: T1, T2"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A bare noun asks for the capability's only result of that noun when the
// capability's own name gives the qualifier its meaning has ("Offset?" of
// a steady-state offset); "how long" asks for its only result that is a
// time. Beside them, the qualifiers that say which kind of quantity it is,
// a noun qualified otherwise, and values that are not the input's.
TEST(NamedResult, AQualifierTheCapabilitysNameGivesGoesWithoutSaying) {
    const Answered answered[] = {
        {"P-only control: Kc = 2, K = 1.5, taus = [5, 2] min. Offset?", "chemeng_p_control_offset", "offset",
         R"({"Kc":2.0,"K":1.5,"taus":[5,2],"t_unit":"min"})"},
        {"What is the boiling temperature from the Antoine equation with A = 8.07131, B = 1730.63, C = 233.426 "
         "(mmHg_degC, log10) at P = 1 atm?",
         "chemeng_antoine_boiling_temperature", "Tsat",
         R"({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"1 atm"})"},
        {"McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2. Stages?",
         "chemeng_mccabe_thiele_stages", "N", R"({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})"},
        // The count of the meaning's own plural noun, as the bare noun.
        {"McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, R = 2. Number of stages?",
         "chemeng_mccabe_thiele_stages", "N", R"({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})"},
        {"Second-order batch, k = 0.5 L/(mol min), CA0 = 2 mol/L, X = 0.8. How long?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L","X":0.8})j"},
        // The American spelling of the result's British meaning.
        {"Riedel: Tb = 353.2 K, Tc = 562.2 K, Pc = 4.898 MPa. Heat of vaporization?",
         "chemeng_riedel_heat_of_vaporization", "Hvap_b", R"({"Tb":"353.2 K","Tc":"562.2 K","Pc":"4.898 MPa"})"},
        // "How long" chooses the capability whose result is the time.
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C. How long to "
         "reach T = 80 °C?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // The liquid fraction L/F is no output; "mole" says the kind of x.
        {"Rachford-Rice: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. What is the liquid fraction?",
         "chemeng_rachford_rice_flash", "the result is the 'mole' one, which the question does not say",
         R"({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})"},
        // A compressed liquid is denser than the saturated one (naming the
        // Rackett method would say which).
        {"T = 272.039 K, Tc = 369.83 K, Pc = 42.48 bar, Zc = 0.2763. Liquid molar volume?",
         "chemeng_rackett_liquid_volume", "the result is the 'saturated' one, which the question does not say",
         R"({"T":"272.039 K","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})"},
        // One stage, not the number of stages.
        {"McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1, xB = 0.05, R = 2. Which stage is the feed stage?",
         "chemeng_mccabe_thiele_stages", "the result is the 'theoretical' one, which the question does not say",
         R"({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})"},
        // The number of one stage, and a count of stages that are not the
        // theoretical ones.
        {"McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1, xB = 0.05, R = 2. What is the number of the feed "
         "stage?",
         "chemeng_mccabe_thiele_stages", "the result is the 'theoretical' one, which the question does not say",
         R"({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})"},
        {"McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1, xB = 0.05, R = 2. Number of actual stages?",
         "chemeng_mccabe_thiele_stages", "the result is the 'theoretical' one, which the question does not say",
         R"({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})"},
        // The question's own "phase" against the result's "amplitude".
        {"Frequency response: K = 1.5, taus = [2, 0.5] min, w = 0.4 rad/min. What is the output-to-input phase "
         "ratio?",
         "chemeng_lag_frequency_response", "the result is the 'amplitude' one, which the question does not say",
         R"({"K":1.5,"taus":[2,0.5],"t_unit":"min","w":"0.4 rad/min"})"},
        // The capability's name says no slope: a slope on another plot.
        {"Horner: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp = 500 h, q = 300 bbl/day, "
         "mu = 0.8 cP, h = 20 ft. What is the pressure-time slope?",
         "chemeng_horner_buildup", "the result is the 'semilog' one, which the question does not say"},
        // "How long must ... be" asks for a length.
        {"Second-order PFR: v0 = 20 L/min, CA0 = 2 mol/L, k = 0.05 L/(mol min), X = 0.8. How long must the tube "
         "be?",
         "chemeng_pfr_volume_second_order", "the question does not name a result this capability gives",
         R"j({"v0":"20 L/min","k":"0.05 L/(mol*min)","CA0":"2 mol/L","X":0.8})j"},
        // A vacuum is read below the atmosphere, not as the pressure.
        {"Antoine A = 8.07131, B = 1730.63, C = 233.426 (mmHg, degC, log10). Boiling temperature at a vacuum of "
         "500 mmHg?",
         "chemeng_antoine_boiling_temperature", "the words before 500 say 'vacuum', which P is not",
         R"({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})"},
        // Water's constants for ethanol's boiling point.
        {"Antoine boiling point of ethanol with water's constants A = 8.07131, B = 1730.63, C = 233.426 (log10, "
         "mmHg, degC) at P = 760 mmHg: what is the boiling temperature?",
         "chemeng_antoine_boiling_temperature", "the question gives values of ethanol and of water"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A qualifier that every result of the asked noun carries tells none of
// them apart: "output" of a PID controller whose results are its output at
// the last sample and at every sample asks for the controller's output, and
// the other words pick which. A word of the question's own beside the noun
// ("process output") or a result of that noun without the qualifier keeps
// the doubt.
TEST(NamedResult, AQualifierEveryResultOfTheNounCarriesGoesWithoutSaying) {
    const char* pid = R"({"Kc":1.5,"tauI":"20 s","tauD":"2 s","dt":"1 s","e":[0.5,0.4,0.2,0.1,0],"bias":30.0})";
    const Answered answered[] = {
        {"Discrete PID: Kc = 1.5, tauI = 20 s, tauD = 2 s, dt = 1 s, e = [0.5, 0.4, 0.2, 0.1, 0], bias = 30. Output "
         "at the last sample?",
         "chemeng_pid_controller_output", "u_last", pid},
        {"Discrete PID: Kc = 1.5, tauI = 20 s, tauD = 2 s, dt = 1 s, e = [0.5, 0.4, 0.2, 0.1, 0], bias = 30. Output "
         "at every sample?",
         "chemeng_pid_controller_output", "u", pid},
        {"PID: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. Last output?",
         "chemeng_pid_controller_output", "u_last",
         R"({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // The process output is the measured variable, not the controller's.
        {"Discrete PID: Kc = 1.5, tauI = 20 s, tauD = 2 s, dt = 1 s, e = [0.5, 0.4, 0.2, 0.1, 0], bias = 30. "
         "Process output at the last sample?",
         "chemeng_pid_controller_output", "the result is the 'controller' one, which the question does not say", pid},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A qualifier that tells the asked result from no other result goes without
// saying, whatever the capability's name says: a CSTR gives one volume, the
// reactor's; a heated batch one temperature, the liquid's (the steam's and
// the start's are stated, not asked); a recycle reactor one conversion, the
// overall one. Words after the noun that make it an amount a flow moved ask
// for something else.
TEST(NamedResult, AQualifierNoOtherResultNeedsGoesWithoutSaying) {
    const Answered answered[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 1 h. "
         "Temperature?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"CSTR, first order, v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9. Volume?", "chemeng_cstr_volume_first_order", "V",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        // An order after "for" says which capability, not which quantity.
        {"CSTR volume for first order: k = 0.001 1/s, v0 = 0.01 m3/s, X = 0.9.", "chemeng_cstr_volume_first_order", "V",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        {"Recycle reactor, first order: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s, R = 2. Conversion?",
         "chemeng_recycle_reactor_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
        {"First-order batch reactor, k = 2 1/h; time for X = 0.9?", "chemeng_batch_time_first_order", "t",
         R"j({"k":"2 1/h","X":0.9})j"},
        {"Tracer pulse: t = [0, 2, 4, 6, 8, 10, 12] min and C = [0, 3, 7, 5, 2.5, 1, 0]. Number of tanks?",
         "chemeng_rtd_moments", "N_tanks", R"j({"t":[0,2,4,6,8,10,12],"C":[0,3,7,5,2.5,1,0],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // The volume fed is the inflow over the time, not the tank's holding.
        {"CSTR volume for first order: v0 = 0.01 m3/s, V = 20 m3, X = 0.9. Rate constant for first order?",
         "chemeng_cstr_volume_first_order", "the asked 'rate' is not a word of this capability",
         R"j({"v0":"0.01 m^3/s","X":0.9})j"},
        {"Variable volume tank: V0 = 2 m^3, q_in = 0.002 m^3/s, q_out = 0.001 m^3/s, C_in = 1000 mol/m^3, C0 = 0 "
         "mol/m^3, t = 1000 s. What volume has been fed?",
         "chemeng_variable_volume_tank",
         "the question asks the volume fed, an amount moved, not the result V, the liquid volume at time t",
         R"j({"V0":"2 m^3","q_in":"0.002 m^3/s","q_out":"0.001 m^3/s","C_in":"1000 mol/m^3","C0":"0 mol/m^3",)j"
         R"j("t":"1000 s"})j"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A continuous reactor fed one stream gives its results for the one stream
// that leaves it: "exit" or "outlet" before the asked result says nothing
// more, and "outlet" says the "exit" an exit concentration is of. A batch
// has no outlet, a recycle reactor's conversion is the overall one, and a
// flow of the outlet is no result: those keep their doubt.
TEST(NamedResult, TheOutletOfAFlowReactorIsWhereItsResultsAre) {
    constexpr const char* pfr = "chemeng_pfr_conversion_second_order";
    constexpr const char* pfr_form = R"j({"v0":"5 L/min","V":"100 L","k":"0.05 L/(mol*min)","CA0":"1 mol/L"})j";
#define PFR_DATA "Second-order liquid PFR: v0 = 5 L/min, V = 100 L, k = 0.05 L/(mol*min), CA0 = 1 mol/L. "
    const Answered answered[] = {
        {PFR_DATA "Exit conversion?", pfr, "X", pfr_form},
        {PFR_DATA "Outlet concentration of A?", pfr, "CA", pfr_form},
        {"CSTR first order: v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s. Outlet conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Second-order batch reactor: k = 0.5 L/(mol min), CA0 = 2 mol/L, t = 10 min. Exit conversion?",
         "chemeng_batch_conversion_second_order", "the question asks about 'exit'",
         R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L","t":"10 min"})j"},
        {"Plug-flow reactor with recycle, first order: v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s, R = 2. Exit "
         "conversion?",
         "chemeng_recycle_reactor_first_order", "the result is the 'overall' one",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
        {PFR_DATA "Exit flow?", pfr, "the question does not name a result", pfr_form},
    };
    for (const NearMiss& q : refused) expect_refused(q);
#undef PFR_DATA
}

// The exit of a train of equal tanks is where the train ends: "exit" or
// "outlet" conversion is the overall one. A tank named by its place (the
// second, an intermediate one, tank 2) is another result, and stays refused.
TEST(NamedResult, TheExitOfATrainOfTanksIsItsOverallResult) {
    constexpr const char* first = "chemeng_cstrs_in_series_first_order";
    constexpr const char* second = "chemeng_cstrs_in_series_second_order";
#define TRAIN "Three equal CSTRs of 5 m3 each in series, k = 0.001 1/s, feed 0.01 m3/s. "
    constexpr const char* train = R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3})j";
    const Answered answered[] = {
        {TRAIN "Exit conversion?", first, "X", train},
        {TRAIN "What is the outlet conversion?", first, "X", train},
        {"Second-order liquid reaction in 3 CSTRs in series, 1 m3 each; v0 = 0.01 m3/s, CA0 = 1000 mol/m3, "
         "k = 1e-5 m3/(mol s). Find the exit conversion.",
         second, "X", R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {TRAIN "Exit conversion of the second tank?", second, "the result is the 'overall' one"},
        {TRAIN "Exit conversion of the intermediate tank?", second, "the result is the 'overall' one"},
        {TRAIN "Exit conversion after tank 2?", second, "the question names tank 2, one of several"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
#undef TRAIN
}

// A staged column's result of the leaving gas (or liquid) is named by any
// word for leaving ("exit", "outlet"), and "mole fraction" already tells it
// from the fraction absorbed. A value under the absorption factor A, where
// the stripping factor S is not written, tells the absorber from the
// stripper. The phase beside the word, another stream or a factor of the
// other column keep the doubt.
TEST(NamedResult, TheLeavingStreamOfAStagedColumn) {
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* absorber_form = R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j";
    constexpr const char* stripper_form = R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j";
    const Answered answered[] = {
        {"Kremser absorber: N = 5 stages, A = 1.4, m = 2, y_in = 0.05, x_in = 0. Outlet gas mole fraction?", absorber,
         "y_out", absorber_form},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. Exit gas y_out?", absorber, "y_out",
         absorber_form},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. Leaving liquid mole fraction?", stripper,
         "x_out", stripper_form},
        {"N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. y_out?", absorber, "y_out", absorber_form},
        {"N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. x_out?", stripper, "x_out", stripper_form},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. Exit liquid mole fraction?", absorber,
         "'liquid'", absorber_form},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. Outlet gas composition?", stripper,
         "'gas'", stripper_form},
        {"N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. x_out?", stripper, "it needs: S"},
        {"N = 5, A = 1.4, S = 2, m = 2, y_in = 0.05, x_in = 0. y_out?", absorber, "could not be placed",
         absorber_form},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A stage called "theoretical", "ideal" or "equilibrium" is one kind of
// stage, whichever word the capability uses; the liquid fed to an absorber
// is its solvent; "pure solvent" or "solute-free gas" before a solute
// fraction of zero restates the zero. A stage count asked of a capability
// without stages, a solute fraction beside words that say there is none, and
// a count of real trays keep the doubt.
TEST(NamedResult, StagesAndSolventsNamedInOtherWords) {
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* packed = "chemeng_absorber_transfer_units";
    constexpr const char* packed_form = R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    const Answered answered[] = {
        {"Kremser stripper: 6 theoretical stages, S = 1.5, m = 3, x_in = 0.01, y_in = 0. x_out?", stripper, "x_out",
         R"j({"N":6,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, q = 1, xB = 0.05, R = 2. How many ideal stages?",
         "chemeng_mccabe_thiele_stages", "N", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
        {"Fenske: alpha = 2.5, xD = 0.95, xB = 0.05. Minimum number of theoretical stages?",
         "chemeng_fenske_minimum_stages", "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
        {"Packed absorber: gas in y1 = 0.02, out y2 = 0.001, solvent in x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. NOG?",
         packed, "NOG", packed_form},
        {"Kremser absorber: N = 6, A = 1.3, m = 1.8, y_in = 0.03 and pure solvent x_in = 0. y_out?", absorber, "y_out",
         R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
        {"Kremser stripper: N = 5, S = 1.4, m = 2.5, x_in = 0.02, solute-free stripping gas y_in = 0. x_out?", stripper,
         "x_out", R"j({"N":5.0,"S":1.4,"m":2.5,"x_in":0.02,"y_in":0.0})j"},
        // A tray or plate said to be ideal is an ideal stage.
        {"Kremser absorber: 6 theoretical plates, m = 0.8, A = 1.6, y_in = 0.02, x_in = 0.001. y_out?", absorber,
         "y_out", R"j({"N":6,"A":1.6,"m":0.8,"y_in":0.02,"x_in":0.001})j"},
        {"Absorber with 6 ideal trays, absorption factor 1.3, m = 1.8, y_in = 0.04, x_in = 0. y_out?", absorber,
         "y_out", R"j({"N":6,"A":1.3,"m":1.8,"y_in":0.04,"x_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Absorber transfer units: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. Number of theoretical "
         "plates?",
         packed, "'theoretical'", packed_form},
        {"Packed absorber: gas in y1 = 0.02, out y2 = 0.001, solvent in x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. How many "
         "ideal stages?",
         packed, "'ideal'", packed_form},
        {"Kremser absorber: N = 6, A = 1.3, m = 1.8, y_in = 0.03 and pure solvent x_in = 0.002. y_out?", absorber,
         "'pure', which x_in = 0.002 contradicts", R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03})j"},
        {"A packed absorber is fed a solute-free solvent, x2 = 0.001, at the top; y1 = 0.02, y2 = 0.001, m = 1.2, "
         "A = 1.5, HOG = 0.6 m. Find NOG.",
         packed, "'solute free', which x2 = 0.001 contradicts", R"j({"y1":0.02,"y2":0.001,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {"Kremser stripper: 12 actual trays at 50 % tray efficiency, S = 1.5, m = 3, x_in = 0.01, y_in = 0. x_out?",
         stripper, "it needs: N", R"j({"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        // Bare or real trays and plates are no ideal stages.
        {"Kremser absorber: 6 plates, m = 0.8, A = 1.6, y_in = 0.02, x_in = 0.001. y_out?", absorber, "it needs: N",
         R"j({"A":1.6,"m":0.8,"y_in":0.02,"x_in":0.001})j"},
        {"Kremser absorber: 6 real trays, m = 0.8, A = 1.6, y_in = 0.02, x_in = 0.001. y_out?", absorber,
         "it needs: N", R"j({"A":1.6,"m":0.8,"y_in":0.02,"x_in":0.001})j"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A case of an input its meaning gives a value to ("saturated liquid" feed,
// q = 1) is that value where the numbers of its clause are written under
// other inputs' own symbols; a number of the case itself keeps it unread.
TEST(NamedResult, ACaseBesideAnotherInputsValue) {
    constexpr const char* reflux = "chemeng_binary_minimum_reflux";
    const Answered answered[] = {
        {"Underwood minimum reflux of a binary column: alpha = 2.5, saturated liquid feed with zF = 0.5, xD = 0.95. "
         "What is Rmin?",
         reflux, "Rmin", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j"},
        {"McCabe-Thiele: alpha = 2.5, saturated liquid feed zF = 0.5, xD = 0.95, xB = 0.05, R = 2. How many "
         "theoretical stages are needed?",
         "chemeng_mccabe_thiele_stages", "N", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Minimum reflux: alpha = 2.5, saturated liquid feed at 120 %, zF = 0.5, xD = 0.95?", reflux, "it needs: q",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95})j"},
        {"Minimum reflux: alpha = 2.5, saturated liquid feed with q = 1.2, zF = 0.5, xD = 0.95?", reflux,
         "it needs: q", R"j({"alpha":2.5,"zF":0.5,"xD":0.95})j"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A flux asked with no basis is the molar one where the result's unit is
// molar and every composition the capability takes is a mole fraction: a
// mass flux would need a molar mass, which nothing gives. A basis the
// question names, or a unit of mass it asks in, keeps the doubt.
TEST(NamedResult, TheMolarBasisOfAFluxGoesWithoutSayingOnMoleFractions) {
    const char* film = R"({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 degC","L":"10 cm","yA1":0.2,"yA2":0.05})";
    const char* stagnant = R"({"D":"0.26 cm^2/s","P":"101.325 kPa","T":"298.15 K","L":"0.1 m","yA1":0.0313,"yA2":0.0})";
    const Answered answered[] = {
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = 0.2, yA2 = 0.05. "
         "What is the flux of B?",
         "chemeng_equimolar_counterdiffusion", "NB", film},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = 0.2, yA2 = 0.05. "
         "Flux of A in mol/(m2 s)?",
         "chemeng_equimolar_counterdiffusion", "NA", film},
        {"Diffusion of A through stagnant B: D = 0.26 cm2/s, P = 101.325 kPa, T = 298.15 K, L = 0.1 m, "
         "yA1 = 0.0313, yA2 = 0. Flux of A?",
         "chemeng_stefan_diffusion_flux", "NA", stagnant},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = 0.2, yA2 = 0.05. "
         "Mass flux of A?",
         "chemeng_equimolar_counterdiffusion", "the result is the 'molar' one, which the question does not say", film},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = 0.2, yA2 = 0.05. "
         "Flux of A in kg/(m2 s)?",
         "chemeng_equimolar_counterdiffusion", "the result is the 'molar' one, which the question does not say", film},
        {"Diffusion of A through stagnant B: D = 0.26 cm2/s, P = 101.325 kPa, T = 298.15 K, L = 0.1 m, "
         "yA1 = 0.0313, yA2 = 0. Flux of A by weight?",
         "chemeng_stefan_diffusion_flux", "the result is the 'molar' one, which the question does not say", stagnant},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

TEST(NamedResult, WordsOfTheNameDoNotMarkAnOptionalInput) {
    const char* inputs =
        R"({"k":"5e-14 m^2","h":"12 m","mu":"3 mPa*s","pe":"20 MPa","pw":"15 MPa","re":"250 m","rw":"0.1 m"})";
    expect_answered({"Flow of oil to a well: k = 5e-14 m^2, h = 12 m, mu = 3 mPa*s, pe = 20 MPa, pw = 15 MPa, re = 250 "
                     "m, rw = 0.1 m. What is the flow rate?",
                     "chemeng_radial_darcy_flow", "q", inputs});
    expect_refused({"Flow of oil to a well with skin: k = 5e-14 m^2, h = 12 m, mu = 3 mPa*s, pe = 20 MPa, pw = 15 MPa, "
                    "re = 250 m, rw = 0.1 m. What is the flow rate?",
                    "chemeng_radial_darcy_flow", "the question mentions 'skin' of the optional input S", inputs});
}

// "NPSH" is a word of the available head the capability gives as much as of
// the optional required head it may be given: alone it names the asked
// result. The margin, written with the symbols of both heads, is named by
// their words and by its own name. Asking what the pump requires, in any
// form of the word, or a margin without the required head, stays refused.
TEST(NamedResult, WordsOfThePrimaryResultDoNotMarkAnOptionalInput) {
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* data = "p_s = 101.3 kPa, p_v = 3.17 kPa, rho = 997 kg/m3, z_s = 2 m, h_f = 0.5 m";
    const std::string form = R"j({"p_s":"101.3 kPa","p_v":"3.17 kPa","rho":"997 kg/m^3","z_s":"2 m","h_f":"0.5 m")j";
    const std::string with_required = form + R"j(,"NPSHr":"4 m"})j";
    const std::string plain = form + "}";
    const std::string questions[] = {
        std::string("NPSH: ") + data + ". NPSHa?",
        std::string("NPSH available: ") + data + ". What is the NPSH available?",
        std::string("NPSH: ") + data + ", NPSHr = 4 m. Margin?",
        std::string("NPSH available: ") + data + ", pump NPSHr = 4 m. What is the NPSH margin?",
        std::string("NPSH: ") + data + ". What NPSH does the pump require?",
        std::string("NPSH available: ") + data + ". What is the NPSH required?",
        std::string("NPSH: ") + data + ". Margin?",
    };
    const Answered answered[] = {
        {questions[0].c_str(), npsh, "NPSHa", plain.c_str()},
        {questions[1].c_str(), npsh, "NPSHa", plain.c_str()},
        {questions[2].c_str(), npsh, "margin", with_required.c_str()},
        {questions[3].c_str(), npsh, "margin", with_required.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {questions[4].c_str(), npsh, "the question mentions 'npsh' of the optional input NPSHr", plain.c_str()},
        {questions[5].c_str(), npsh, "the question mentions 'required' of the optional input NPSHr", plain.c_str()},
        {questions[6].c_str(), npsh, "it needs: NPSHr", plain.c_str()},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// The NPSH a pump needs, must have or is rated for is its required NPSH, a
// property of the pump the capability takes, whatever verb says so; the NPSH
// the pump sees or gets, or the one there is at it, is the available head.
TEST(NamedResult, TheNpshThePumpNeedsIsItsRequiredNpsh) {
    constexpr const char* npsh = "chemeng_npsh_available";
    const std::string data =
        "Pump suction: p_s = 101.3 kPa, p_v = 7.38 kPa, rho = 992 kg/m3, z_s = -3 m, h_f = 0.4 m. ";
    constexpr const char* form =
        R"j({"p_s":"101.3 kPa","p_v":"7.38 kPa","rho":"992 kg/m^3","z_s":"-3 m","h_f":"0.4 m"})j";
    constexpr const char* needs = "the question asks the NPSH the pump needs (NPSHr), a property of the pump";
    const std::string traps[] = {
        data + "What NPSH does the pump need?",    data + "What NPSH must the pump have?",
        data + "What NPSH does the pump demand?",  data + "What NPSH does the new pump need?",
        data + "What NPSH should the pump have?",  data + "What NPSH must the pump be rated for?",
        data + "What NPSH does the pump require?",
    };
    for (const std::string& q : traps) expect_refused({q.c_str(), npsh, needs, form});
    const std::string near[] = {
        data + "What NPSH will the pump see?",
        data + "How much NPSH is there at the pump?",
        data + "What NPSH does the pump get?",
        data + "NPSH available?",
    };
    for (const std::string& q : near) expect_answered({q.c_str(), npsh, "NPSHa", form});
}

// "pump efficiency (optional, with Q)": the symbol of the input it goes
// with is no word of the efficiency, so a stated flow asks for no
// efficiency where the hydraulic power needs none. The shaft power needs
// it all the same, and the efficiency's own word still marks it.
TEST(NamedResult, AnotherInputsSymbolInAnOptionalInputsMeaningIsNoMentionOfIt) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* form = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j";
    const Answered answered[] = {
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s. Hydraulic power?", pump, "P_hydraulic",
         form},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s. Total head?", pump, "H", form},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s. Shaft power?", pump, "it needs: eta", form},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, efficiency not known. Shaft power?",
         pump, "the question mentions 'efficiency' of the optional input eta", form},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

TEST(NamedResult, ChoicesWrittenAsDeclaredAndUnitsOfOtherQuantities) {
    const Answered answered[] = {
        {"Vapour pressure at T = 90 °C from Antoine A = 7.0, B = 1200, C = 220 with units mmHg_degC and base log10",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"({"A":7.0,"B":1200.0,"C":220.0,"units":"mmHg_degC","base":"log10","T":"90 °C"})"},
        // "bar" after the list of Pc is its unit; "MPa" belongs to P alone.
        {"Flash with Wilson K-values of z = [0.3, 0.4, 0.3] with Tc = [190.564, 369.83, 507.6] K, Pc = [45.99, "
         "42.48, 30.25] bar, omega = [0.011, 0.152, 0.3], T = 300 K and P = 2 MPa: what is the vapour fraction?",
         "chemeng_wilson_k_flash", "VF",
         R"({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],)"
         R"("p_unit":"bar","T":"300 K","P":"2 MPa"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Vapour pressure at T = 90 °C from Antoine A = 7.0, B = 1200, C = 220 with units mmHg_degC or kPa_degC and "
         "base log10",
         "chemeng_antoine_vapour_pressure", "several values of units are written",
         R"({"A":7.0,"B":1200.0,"C":220.0,"base":"log10","T":"90 °C"})"},
        // The critical pressures have no unit of their own: P's unit is not
        // theirs.
        {"Flash with Wilson K-values of z = [0.3, 0.4, 0.3] with Tc = [190.564, 369.83, 507.6] K, Pc = [45.99, "
         "42.48, 30.25], omega = [0.011, 0.152, 0.3], T = 300 K and P = 2 MPa: what is the vapour fraction?",
         "chemeng_wilson_k_flash", "it needs: p_unit",
         R"({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],)"
         R"("T":"300 K","P":"2 MPa"})"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

TEST(NamedResult, AWordValueInBrackets) {
    expect_answered(
        {"Bubble pressure by modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [90, 30] (p_unit = "
         "kPa)",
         "chemeng_modified_raoult_bubble_pressure", "P",
         R"({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[90,30],"p_unit":"kPa"})"});
    expect_refused({"Bubble pressure by modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [90, 30] (p_unit = "
                    "kPa bar)",
                    "chemeng_modified_raoult_bubble_pressure",
                    "p_unit is written as an expression this reader does not read",
                    R"({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[90,30]})"});
}

TEST(NamedResult, ANumbersWordsAgainstResultsOfItsOwnDimension) {
    const Answered answered[] = {
        {"Cumulative production after 5 yr of exponential decline from qi = 80 m^3/day with Di = 0.2 1/yr",
         "chemeng_exponential_decline", "Np", R"({"qi":"80 m^3/day","Di":"0.2 1/yr","t":"5 yr"})"},
        {"Bubble point temperature at a pressure of 2 atm of x = [0.5, 0.5], ant = [[6.90565, 1211.033, 220.79], "
         "[6.95464, 1344.8, 219.482]] with units mmHg_degC and base log10",
         "chemeng_raoult_bubble_temperature", "T",
         R"({"x":[0.5,0.5],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)"
         R"("base":"log10","P":"2 atm"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    // A rate said to be the rate at time t is the result, not the initial
    // rate: it stays off qi.
    expect_refused({"Exponential decline with Di = 0.2 1/yr and t = 5 yr, where the rate at time t is 80 m^3/day. "
                    "Cumulative production?",
                    "chemeng_exponential_decline", "the words before 80 describe a result, not qi",
                    R"({"Di":"0.2 1/yr","t":"5 yr"})"});
}

TEST(NamedResult, AUnitAfterAList) {
    const char* data = "nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], [45, 0.02]], dH = -60 kJ/mol, T_ref = 298.15 "
                       "K, T_in = 400 K, key = 1 and X = 0.8?";
    const char* read = R"({"n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60 kJ/mol",)"
                       R"("T_ref":"298.15 K","T_in":"400 K","key":1.0,"X":0.8})";
    // The input's meaning names mol/s; kmol/h would scale the amounts.
    expect_answered(
        {(std::string("Adiabatic reactor outlet temperature for feed n0 = [1, 2, 0] mol/s, ") + data).c_str(),
         "chemeng_adiabatic_reactor_temperature", "T_out", read});
    // A unit that would scale the amounts leaves them off the form.
    expect_refused(
        {(std::string("Adiabatic reactor outlet temperature for feed n0 = [1, 2, 0] kmol/h, ") + data).c_str(),
         "chemeng_adiabatic_reactor_temperature", "the unit written after the list of n0 is not the one it is read in",
         R"({"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH":"-60 kJ/mol",)"
         R"("T_ref":"298.15 K","T_in":"400 K","key":1.0,"X":0.8})"});
    // The critical temperatures are read in K: °C after them is refused, and
    // they stay off the form.
    expect_refused({"Flash with Wilson K-values of z = [0.3, 0.4, 0.3] with Tc = [-82.6, 96.7, 234.5] °C, Pc = [45.99, "
                    "42.48, 30.25] bar, omega = [0.011, 0.152, 0.3], T = 300 K and P = 2 MPa: what is the vapour "
                    "fraction?",
                    "chemeng_wilson_k_flash", "the unit written after the list of Tc is not the one it is read in",
                    R"({"z":[0.3,0.4,0.3],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],)"
                    R"("p_unit":"bar","T":"300 K","P":"2 MPa"})"});
}

// A unit in brackets that hold nothing else after a bare list ("507.6
// (°F)") is the list's unit as one written bare is: another unit than the
// one the list is read in leaves the list off the form.
TEST(NamedResult, AUnitInBracketsAfterABareList) {
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    const auto flash = [](const char* tc, const char* pc) {
        return std::string("Wilson K flash: z 0.3, 0.4, 0.3; Tc 190.564, 369.83, 507.6 ") + tc +
            "; Pc 45.99, 42.48, 30.25 " + pc + "; omega 0.011, 0.152, 0.3; at 300 K and 20 bar. VF?";
    };
    const std::string fahrenheit = flash("(°F)", "bar"), celsius = flash("(degC)", "bar"),
                      psia = flash("K", "(psia)"), kelvin = flash("(K)", "bar"), bar = flash("K", "(bar)");
    const NearMiss refused[] = {
        {fahrenheit.c_str(), wilson, "the unit written after the list of Tc is not the one it is read in",
         R"j({"z":[0.3,0.4,0.3],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K","P":"20 bar"})j"},
        {celsius.c_str(), wilson, "the unit written after the list of Tc is not the one it is read in",
         R"j({"z":[0.3,0.4,0.3],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K","P":"20 bar"})j"},
        {psia.c_str(), wilson, "the unit written after the list of Pc is not the one it is read in",
         R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"omega":[0.011,0.152,0.3],"T":"300 K","P":"20 bar"})j"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
    const char* read =
        R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K","P":"20 bar"})j";
    const Answered answered[] = {
        {kelvin.c_str(), wilson, "VF", read},
        {bar.c_str(), wilson, "VF", read},
    };
    for (const Answered& q : answered) expect_answered(q);
}

TEST(NamedResult, AValueWhoseWordsDescribeAResultStaysOffTheForm) {
    // The ultimate gain is a result of this capability, not its process gain
    // K: the doubt is kept and K is left for the user to fill.
    const NearMiss q = {"Ziegler-Nichols PI tuning: ultimate gain 4.2 and ultimate period 12 min",
                        "chemeng_ziegler_nichols_tuning", "the words before 4.2 describe a result, not K",
                        R"({"t_unit":"min","controller":"PI"})"};
    expect_refused(q);
    const json::Value result = asked(q.question);
    ASSERT_TRUE(result["needs"].is_array());
    EXPECT_EQ(result["needs"].at(0), json::Value("K")) << json::write(result);
    EXPECT_FALSE(result["request"]["inputs"].contains("K")) << json::write(result);
}

// "Find: closed-loop stability", "What is the stability of the closed
// loop?": a noun of a quality asks for the verdict its adjective names
// ("stable or unstable"), not for the primary number the capability is
// named for. A heading that asks nothing, or another result asked by its
// own words, keeps its reading; a verdict of another loop is refused.
TEST(NamedResult, AQualityNounAsksForTheVerdictItsAdjectiveNames) {
    constexpr const char* loop = "chemeng_closed_loop_stability";
    constexpr const char* inputs = R"({"num":[1],"den":[1,3,3,1],"Kc":10.0})";
    const Answered answered[] = {
        {"Loop FIC-12\nG(s) num = [1]\nden = [1, 3, 3, 1]\nKc = 10\nFind: closed-loop stability", loop, "stable",
         inputs},
        {"num = [1], den = [1, 3, 3, 1], Kc = 10. What is the stability of the closed loop?", loop, "stable", inputs},
        {"num = [1], den = [1, 3, 3, 1], Kc = 10. Stability?", loop, "stable", inputs},
        {"Closed-loop stability of a P-controlled process: num = [1], den = [1, 3, 3, 1], Kc = 10.", loop, "max_real",
         inputs},
        {"Closed-loop stability: num = [1], den = [1, 3, 3, 1], Kc = 10. Largest real part of the poles?", loop,
         "max_real", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
    expect_refused({"num = [1], den = [1, 3, 3, 1], Kc = 10. What is the open-loop stability?", loop,
                    "the question asks about 'open'", inputs});
}

// "Is the closed loop stable?": a yes/no question that ends in the
// adjective of the quality the capability is named for asks for the verdict
// that adjective names. Another subject ("the open loop", "the process"),
// words after the adjective, or a capability without the verdict, are
// refused.
TEST(NamedResult, AYesNoQuestionAsksForTheVerdictItsAdjectiveNames) {
    constexpr const char* loop = "chemeng_closed_loop_stability";
    constexpr const char* inputs = R"({"num":[1],"den":[1,3,3,1],"Kc":10.0})";
    const Answered answered[] = {
        {"Closed-loop stability: num = [1], den = [1, 3, 3, 1], Kc = 10. Is the closed loop stable?", loop, "stable",
         inputs},
        {"Closed-loop stability: num = [1], den = [1, 3, 3, 1], Kc = 10. Is it stable?", loop, "stable", inputs},
        {"Closed loop with num = [2], den = [1, 6, 11, 6] and a P controller Kc = 5: is it stable?", loop, "stable",
         R"({"num":[2],"den":[1,6,11,6],"Kc":5.0})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"num = [1], den = [1, 3, 3, 1], Kc = 10. Is the open-loop process stable?", loop,
         "the question asks about 'open'", inputs},
        {"num = [1], den = [1, 3, 3, 1], Kc = 10. Is the process stable?", loop,
         "the question does not say which quantity it asks for", inputs},
        {"Closed-loop stability: num = [1], den = [1, 3, 3, 1], Kc = 10. Is it stable at Kc = 5?", loop,
         "Kc is given twice", nullptr},
        {"P control offset: Kc = 2, K = 1.5, taus = [5, 2] min. Is the loop stable?", "chemeng_p_control_offset",
         "the question does not name a result this capability gives", nullptr},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// Control questions that name their result plainly: a result whose words
// start a sentence ("Controller gain?") beside an input whose symbol is the
// plain word "controller", a count of poles that "lie" in the right
// half-plane, and the capability named by the initials of its hyphenated
// name ("FOPDT"). Another thing asked, another count or other initials are
// still refused.
// The Ziegler-Nichols rules written by their initials, "ZN" or "Z-N" in
// one case, read as the name written out. A tuning, or its "settings",
// that asks no setting by name does not say which of the settings it
// wants: the ultimate gain heading the results is not it.
TEST(NamedResult, TheZieglerNicholsRulesByTheirInitials) {
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    constexpr const char* zn_inputs = R"({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})";
    const Answered answered[] = {
        {"ZN closed-loop PI tuning, K = 0.8, lag time constants [10, 4, 2, 1] min. Integral time?", zn, "tauI",
         R"({"K":0.8,"taus":[10,4,2,1],"t_unit":"min","controller":"PI"})"},
        {"Z-N PID: K = 2, three lags of 1 min each. Derivative time?", zn, "tauD", zn_inputs},
        {"zn tuning for a PID: K = 2, three lags of 1 min each. Ultimate gain?", zn, "Ku", zn_inputs},
        {"Z\u2013N PID: K = 2, three lags of 1 min each. Controller gain?", zn, "Kc", zn_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Ziegler-Nichols tuning: K = 2, taus = [1, 1, 1] min, PID", zn,
         "the question does not name a result this capability gives"},
        {"ZN tuning: K = 2, three lags of 1 min each, PID.", zn,
         "the question does not name a result this capability gives"},
        {"ZN tuning: process gain 2, three lags of 1 min each, PID settings?", zn,
         "the question does not name a result this capability gives"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// What a tuning rule gives a controller is its "settings": a capability
// that gives a controller gain reads the word as its own. Another rule's
// settings, the open-loop rules' or settings asked as a whole stay refused.
TEST(NamedResult, TheSettingsOfATuningRule) {
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    constexpr const char* zn_inputs = R"({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})";
    const Answered answered[] = {
        {"Ziegler-Nichols PID settings for a process with gain K = 2 and three lags of 1 min each. Controller gain?",
         zn, "Kc", zn_inputs},
        {"Process: gain 1.8, three lags 2, 4 and 6 min. Ziegler-Nichols PID settings: what integral time?", zn,
         "tauI", R"({"K":1.8,"taus":[2.0,4.0,6.0],"t_unit":"min","controller":"PID"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Ziegler-Nichols PID settings for a process with gain K = 2 and three lags of 1 min each.", zn,
         "the question does not name a result this capability gives"},
        {"Cohen-Coon PID settings for a process with gain K = 2 and three lags of 1 min each. Controller gain?", zn,
         "Cohen-Coon"},
        {"Ziegler-Nichols open-loop settings for a process with gain K = 2 and three lags of 1 min each. "
         "Controller gain?",
         zn, "open loop"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

TEST(NamedResult, AControlResultNamedInPlainWordsIsRead) {
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    constexpr const char* loop = "chemeng_closed_loop_stability";
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* zn_inputs = R"({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})";
    constexpr const char* loop_inputs = R"({"num":[2],"den":[1,4,5,2],"Kc":5.0})";
    constexpr const char* fopdt_inputs = R"({"K":2.0,"tau":"5 min","theta":"1 min","M":3.0,"t":"4 min"})";
    const Answered answered[] = {
        {"Ziegler-Nichols: K = 2, three lags of 1 min each, PID controller. Controller gain?", zn, "Kc", zn_inputs},
        {"Ziegler-Nichols closed-loop tuning for a PI controller: K = 1.2, taus = [5, 3, 1] min. Controller gain Kc?",
         zn, "Kc", R"({"K":1.2,"taus":[5,3,1],"t_unit":"min","controller":"PI"})"},
        {"Closed-loop stability with Kc = 5, num = [2] and den = [1, 4, 5, 2]: how many closed-loop poles lie in the "
         "right half-plane?",
         loop, "n_rhp", loop_inputs},
        {"FOPDT step response output y? K=2, tau=5 min, theta=1 min, M=3, t=4 min", fopdt, "y", fopdt_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Ziegler-Nichols: K = 2, three lags of 1 min each, PID. Controller type?", zn,
         "the asked 'type' is not a word of this capability", zn_inputs},
        {"Closed-loop stability with Kc = 5, num = [2] and den = [1, 4, 5, 2]: how many open-loop poles lie in the "
         "right half-plane?",
         loop, "the question asks about 'open'", loop_inputs},
        {"Closed-loop stability with Kc = 5, num = [2] and den = [1, 4, 5, 2]: how many closed-loop zeros lie in the "
         "right half-plane?",
         loop, "the asked 'zero' is not a word of this capability", loop_inputs},
        {"SOPDT step response output y? K=2, tau=5 min, theta=1 min, M=3, t=4 min", fopdt,
         "the asked 'sopdt' is not a word of this capability", fopdt_inputs},
        {"FOPTD step response output y? K=2, tau=5 min, theta=1 min, M=3, t=4 min", fopdt,
         "the asked 'foptd' is not a word of this capability", fopdt_inputs},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Number of right-half-plane poles?" counts the poles the words place, as
// "how many ... lie in the right half-plane?" does; "RHP" is the short form
// of that place. A count that does not say which poles, of the left
// half-plane, of zeros or of the open loop stays refused.
TEST(NamedResult, ANumberOfPolesIsReadByTheirPlace) {
    constexpr const char* loop = "chemeng_closed_loop_stability";
    constexpr const char* loop_inputs = R"({"num":[2],"den":[1,4,5,2],"Kc":5.0})";
    const std::string data = "Closed loop: num = [2], den = [1, 4, 5, 2], Kc = 5. ";
    const std::string asked[] = {"Number of right-half-plane poles?", "Number of RHP closed-loop poles?",
                                 "How many closed-loop poles in the RHP?",
                                 "Number of right-half-plane closed-loop poles?"};
    for (const std::string& words : asked) expect_answered({(data + words).c_str(), loop, "n_rhp", loop_inputs});
    const struct {
        const char* words;
        const char* doubt;
    } refused[] = {
        {"Number of closed-loop poles?", "the question does not say which are counted"},
        {"Number of LHP poles?", "'lhp'"},
        {"Number of left-half-plane poles?", "'left'"},
        {"Number of RHP zeros?", "'zero'"},
        {"Number of open-loop RHP poles?", "'open'"},
        {"Number of unstable poles?", "the question does not name a result this capability gives"},
    };
    for (const auto& q : refused) expect_refused({(data + q.words).c_str(), loop, q.doubt, loop_inputs});
}

// A result that is a deviation ("output deviation at time t") is the change
// of its quantity since the step, and a question names it so ("output change
// at t = 3 min"); "change" still names a result that is itself a change
// (the final output change of P control). A change asked of another thing
// (the input), at the end of time, or between two times stays refused.
TEST(NamedResult, AnOutputDeviationIsAskedAsTheOutputChange) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* fopdt_inputs = R"({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})";
    const Answered answered[] = {
        {"First-order-plus-dead-time process with gain K = 0.8, time constant tau = 120 s, dead time theta = 30 s, "
         "step M = 10. What is the output change at t = 3 min?",
         fopdt, "y", R"({"K":0.8,"tau":"120 s","theta":"30 s","M":10.0,"t":"3 min"})"},
        {"First-order plus dead time: gain 2, time constant 300 s, dead time 60 s, step of size 5, t = 360 s after "
         "the step. Output change?",
         fopdt, "y", R"({"K":2.0,"tau":"300 s","theta":"60 s","M":5.0,"t":"360 s"})"},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5, t = 6 min. What is the output change y?", fopdt, "y",
         fopdt_inputs},
        {"P-only control: Kc = 2, K = 1.5, taus = [5, 2] min. Final output change per unit set-point change?",
         "chemeng_p_control_offset", "y_ss", R"({"Kc":2.0,"K":1.5,"taus":[5,2],"t_unit":"min"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5, t = 6 min. What is the final steady-state output change?",
         fopdt, "the asked 'final' is not a word of this capability", fopdt_inputs},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5, t = 6 min. What is the input change?", fopdt,
         "the asked 'input' is not a word of this capability", fopdt_inputs},
        {"K = 2, tau = 5 min, theta = 1 min, M = 5. Change in y between t = 6 min and t = 12 min?", fopdt,
         "t is given twice", R"({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0})"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// Phase-equilibrium results as a chemist writes them: the equation of state
// by its initials ("SRK"), a root's Z with its phase in words ("Z of the
// liquid"), a result by the notation its meaning or symbol writes ("V/F",
// "GE/RT") and a phase's composition for its mole fractions. Beside them, the
// near misses: both phases said of one Z, a lower-case z, another quotient,
// a composition that is not a phase's mole fractions or names no phase.
TEST(NamedResult, APhaseEquilibriumResultInItsUsualNotation) {
    constexpr const char* eos = R"({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})";
    constexpr const char* flash = R"({"z":[0.4,0.6],"K":[2.1,0.45]})";
    constexpr const char* wilson = R"({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})";
    // A Raoult bubble point of benzene and toluene at 90 degC.
#define BUBBLE                                                                                                 \
    "Raoult bubble pressure: x = [0.5, 0.5], ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]], " \
    "units mmHg_degC, base log10, T = 90 degC. "
    constexpr const char* bubble_inputs = R"({"x":[0.5,0.5],"ant":[[6.90565,1211.033,220.79],)"
                                          R"([6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"90 degC"})";
    const Answered answered[] = {
        {"SRK: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Fugacity coefficient of the "
         "vapour?",
         "chemeng_srk", "phi_vapour", eos},
        {"SRK: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Z of the vapour?", "chemeng_srk",
         "Z_vapour", eos},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Z of the liquid?",
         "chemeng_peng_robinson", "Z_liquid", eos},
        // "vap" and "liq", the phases as property tables shorten them.
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Z vap?",
         "chemeng_peng_robinson", "Z_vapour", eos},
        {"SRK: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Fugacity coefficient liq?",
         "chemeng_srk", "phi_liquid", eos},
        {"Rachford-Rice: z = [0.4, 0.6], K = [2.1, 0.45]. V/F?", "chemeng_rachford_rice_flash", "VF", flash},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. GE/RT?", "chemeng_wilson_activity_coefficients",
         "GE_RT", wilson},
        {BUBBLE "What is the vapour composition y?", "chemeng_raoult_bubble_pressure", "y", bubble_inputs},
        {"Rachford-Rice: z = [0.4, 0.6], K = [2.1, 0.45]. Liquid composition?", "chemeng_rachford_rice_flash", "x",
         flash},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // Both phases said of one Z: a ratio of the two roots, not either.
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. What is the "
         "liquid-to-vapour Z?",
         "chemeng_peng_robinson", "the asked quantity is written as the symbol 'z'", eos},
        // A lower-case z is the feed composition's symbol, not Z.
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. z of the vapour?",
         "chemeng_peng_robinson", "the asked quantity is written as the symbol 'z'", eos},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. z vap?",
         "chemeng_peng_robinson", "the asked quantity is written as the symbol 'z'", eos},
        // Both phases said short of one Z: still neither root.
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Z liq-to-vap?",
         "chemeng_peng_robinson", "the asked quantity is written as the symbol 'z'", eos},
        // Quotients the result's meaning does not write.
        {"Rachford-Rice: z = [0.4, 0.6], K = [2.1, 0.45]. V/L?", "chemeng_rachford_rice_flash",
         "the question asks for 'V/L', which the answer does not give", flash},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. HE/RT?", "chemeng_wilson_activity_coefficients",
         "the question asks for 'HE/RT', which the answer does not give", wilson},
        // A mass composition is not the mole fractions; the liquid's is an
        // input here; a composition of no phase may be either result.
        {"Rachford-Rice: z = [0.4, 0.6], K = [2.1, 0.45]. Mass composition of the vapour?",
         "chemeng_rachford_rice_flash", "the question says 'mass', but the result y is the vapour mole fractions",
         flash},
        {BUBBLE "What is the liquid composition?", "chemeng_raoult_bubble_pressure", "the question says 'liquid'",
         bubble_inputs},
        {"Rachford-Rice: z = [0.4, 0.6], K = [2.1, 0.45]. Composition?", "chemeng_rachford_rice_flash",
         "the question names the results x, y alike", flash},
    };
    for (const NearMiss& q : refused) expect_refused(q);
#undef BUBBLE
}

// "Boiling point" asks for the temperature at which what the capability's
// name says happens, and "the cubic" of an equation of state is the cubic
// in Z its method solves. A point of something else, or "cubic" said of a
// quantity the method does not solve as one, is still no word of theirs.
TEST(NamedResult, ABoilingPointAndTheCubicOfTheMethod) {
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    const Answered answered[] = {
        {"Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). Boiling point at 1 atm?",
         boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
        {"Boiling point from Antoine A = 8.07131, B = 1730.63, C = 233.426, units mmHg_degC, base log10 at 760 mmHg?",
         boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"760 mmHg"})j"},
        {"How many real roots does the Peng-Robinson cubic have for Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T "
         "= 400 K, P = 10 bar?",
         "chemeng_peng_robinson", "n_roots",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Antoine boiling temperature of water: A = 8.07131, B = 1730.63, C = 233.426, units = mmHg_degC, base = "
         "log10, P = 500 mmHg. What is the normal boiling point?",
         boiling, "the question asks about 'normal'"},
        {"Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). Boiling point of a 10 wt% "
         "salt solution at 1 atm?",
         boiling, "the question asks about 'solution'"},
        {"Sensible heat with a cubic cp: n = 10 mol, a = 29, b = 0.002, T1 = 300 K, T2 = 500 K. Heat Q?",
         "chemeng_sensible_heat_cp_polynomial", "the question says 'cubic'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Activity coefficients of both components" of a binary asks for the result
// of every component; "both" said of three components, or of another
// quantity, names no result of these.
TEST(NamedResult, BothComponentsOfABinaryAreEveryComponent) {
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    const Answered answered[] = {
        {"UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]]. Activity "
         "coefficients of both components?",
         uniquac, "gamma", R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1,0.9],[1.1,1]]})j"},
        {"Wilson equation, x = [0.6, 0.4], Lambda = [[1.0, 0.4], [1.1, 1.0]]: activity coefficients of both "
         "components?",
         wilson, "gamma", R"j({"x":[0.6,0.4],"Lam":[[1.0,0.4],[1.1,1.0]]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Wilson equation, x = [0.2, 0.5, 0.3], Lam = [[1, 0.6, 0.4], [1.2, 1, 0.8], [1.5, 1.1, 1]]: activity "
         "coefficients of both components?",
         wilson, "the question asks about a result of 'both'"},
        {"UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]]. Activities of "
         "both components?",
         uniquac, "activit"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Distillate rate?" asks for the distillate flow: where no result of the
// capability is a rate, the noun is one with "flow", and the words before it
// still tell which flow. "Sherwood number?" names the result Sh, though
// "Linton-Sherwood" labels the pipe choice: a word of the capability's name
// or of a result is no label of another choice; the rest of that label is.
TEST(NamedResult, ARateOfAStreamAndAWordTheNameSharesWithAChoice) {
    constexpr const char* separator = "chemeng_binary_separator_balance";
    constexpr const char* separator_form = R"({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})";
    constexpr const char* coefficient = "chemeng_mass_transfer_coefficient";
    constexpr const char* sphere_form =
        R"({"geometry":"sphere","u":"0.1 m/s","L":"1 mm","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 cP"})";
    const Answered answered[] = {
        {"Binary column: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Distillate rate?", separator, "D",
         separator_form},
        {"Binary column: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Find the distillate flow rate.", separator,
         "D", separator_form},
        {"Binary column: F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Bottoms rate?", separator, "B",
         separator_form},
        {"Mass-transfer coefficient, sphere: u = 0.1 m/s, L = 1 mm, D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 1 cP. "
         "Sherwood number?",
         coefficient, "Sh", sphere_form},
        {"Flat plate, laminar: u = 3 m/s, plate length 0.5 m, D = 2e-5 m2/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa*s. "
         "Sherwood number?",
         coefficient, "Sh",
         R"({"geometry":"flat_plate","u":"3 m/s","L":"0.5 m","D":"2e-5 m^2/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // The rate of a stream the capability has no result for.
        {"Column balance: feed 100 mol/s at 40 % light, distillate 95 %, bottoms 5 %. Boil-up rate?", separator,
         "the asked 'boil-up' is not a word of this capability"},
        // The words of the pipe's label beyond the shared name still ask for
        // the other correlation.
        {"Mass-transfer coefficient by Linton-Sherwood, sphere: u = 0.1 m/s, L = 1 mm, D = 5e-9 m2/s, rho = 1000 "
         "kg/m3, mu = 1 cP. Sherwood number?",
         coefficient, "the question says 'linton', which geometry sphere is not", sphere_form},
        {"Mass-transfer coefficient, sphere: u = 0.1 m/s, L = 1 mm, D = 5e-9 m2/s, rho = 1000 kg/m3, mu = 1 cP, "
         "turbulent. Sherwood number?",
         coefficient, "the question says 'turbulent', which geometry sphere is not", sphere_form},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Initial p/z?": the symbols of two inputs written as a ratio, run together
// as the result's meaning writes it, ask for that result, when a word of the
// result's own says which value of the ratio is meant. The bare ratio could
// ask it at every stated point, and another ratio or one input is no result.
TEST(NamedResult, ARatioOfInputSymbolsNamedAsTheResultWritesIt) {
    constexpr const char* pz = "chemeng_gas_pz_material_balance";
    constexpr const char* data = "Gas reservoir: p = [3200, 2925, 2525, 2125] psia, z = [0.85, 0.84, 0.83, 0.82], "
                                 "Gp = [0, 15, 35, 55] Bscf. ";
    constexpr const char* form =
        R"({"p":[3200,2925,2525,2125],"z":[0.85,0.84,0.83,0.82],"Gp":[0,15,35,55],"p_unit":"psi","gp_unit":"Bscf"})";
    const auto with = [&](const char* asked) { return std::string(data) + asked; };
    const std::string initial = with("Initial p/z?"), find = with("Find the initial p/z."),
                      bare = with("p/z?"), final_one = with("Final p/z?"), input = with("Initial p?"),
                      turned = with("Initial z/p?"), other = with("Initial p/Gp?"),
                      at_point = with("What is the initial p/z at 2125 psia?");
    const Answered answered[] = {
        {initial.c_str(), pz, "pz_initial", form},
        {find.c_str(), pz, "pz_initial", form},
        {"p/z plot: p = [250, 221, 189] bar, z = [0.9, 0.89, 0.88], Gp = [1e8, 3e8, 5e8] m3. What is the initial "
         "p/z in bar?",
         pz, "pz_initial", R"({"p":[250,221,189],"z":[0.9,0.89,0.88],"Gp":[1e8,3e8,5e8],"p_unit":"bar","gp_unit":"m3"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {bare.c_str(), pz, "the asked quantity is the input p", form},
        {final_one.c_str(), pz, "the asked 'final' is not a word of this capability", form},
        {input.c_str(), pz, "the asked quantity is the input p", form},
        {turned.c_str(), pz, "the asked quantity is the input z", form},
        {other.c_str(), pz, "the asked quantity is the input p", form},
        {at_point.c_str(), pz, "1 stated value(s) could not be placed", form},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "cum production", "exit conc": a clipped word of the trade asks for the
// result whose own meaning has the whole word. Where only the capability's
// name has it ("cum rate" of rate and cumulative production) the word may
// ask for the other result, and a clipping that names nothing of the
// capability's ("temp" of a conversion) stays unread.
TEST(NamedResult, AClippedWordOfTheResultsOwnMeaning) {
    constexpr const char* arps = "Arps\nqi = 1000 bbl/d\nDi = 0.3 1/yr\nb = 0.5\nt = 3 yr\n";
    constexpr const char* pfr = " v0=0.01 m^3/s, V=2 m^3, k=1e-5 m^3/(mol*s), CA0=1000 mol/m^3";
    const std::string cum_production = std::string(arps) + "cum production?";
    const std::string harmonic = "Arps\nqi = 1000 bbl/d\nDi = 0.3 1/yr\nb = 1 (harmonic)\nt = 3 yr\ncum production?";
    const std::string conc = std::string("second-order PFR exit conc CA?") + pfr;
    const Answered answered[] = {
        {cum_production.c_str(), "chemeng_hyperbolic_decline", "Np",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","b":0.5,"t":"3 yr"})j"},
        {harmonic.c_str(), "chemeng_harmonic_decline", "Np", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"3 yr"})j"},
        {conc.c_str(), "chemeng_pfr_conversion_second_order", "CA",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string cum_rate = std::string(arps) + "cum rate?";
    const std::string cum_gas = std::string(arps) + "cum gas production?";
    const std::string temp = std::string("second-order PFR exit temp?") + pfr;
    const std::string cum_conversion = std::string("second-order PFR exit cum conversion?") + pfr;
    const NearMiss refused[] = {
        {cum_rate.c_str(), "chemeng_hyperbolic_decline", "the asked 'cum' is not a word of this capability",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","b":0.5,"t":"3 yr"})j"},
        // The initial rate in barrels is the oil's, not the gas's.
        {cum_gas.c_str(), "chemeng_hyperbolic_decline", "the asked 'gas' is not a word of this capability",
         R"j({"Di":"0.3 1/yr","b":0.5,"t":"3 yr"})j"},
        {temp.c_str(), "chemeng_pfr_conversion_second_order", "the asked 'temperature' is not a word of this capability",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {cum_conversion.c_str(), "chemeng_pfr_conversion_second_order", "the result X is not the asked 'cum'",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Oil rate?", "cumulative oil Np?": a decline whose initial rate is in
// barrels is the oil's, and its q and Np are the oil rate and the oil
// produced. Where another fluid is in the question (a gas rate in scf, a
// water cut, a GOR, oil equivalents) or the rate is in a unit that any
// liquid has, the oil may be a share of what declines and stays unread;
// oil still in the ground is no result of the curve.
TEST(NamedResult, OilOfADeclineInBarrels) {
    constexpr const char* harmonic = R"j({"qi":"1000 STB/day","Di":"0.4 1/yr","t":"3 yr"})j";
    constexpr const char* in_bbl = R"j({"qi":"1000 bbl/day","Di":"0.4 1/yr","t":"3 yr"})j";
    const Answered answered[] = {
        {"Harmonic decline: qi = 1000 STB/d, Di = 0.4 1/yr, t = 3 yr. What is the oil rate?",
         "chemeng_harmonic_decline", "q", harmonic},
        {"Harmonic decline: qi = 1000 bbl/d, Di = 0.4 1/yr, t = 3 yr. Oil production rate?",
         "chemeng_harmonic_decline", "q", in_bbl},
        {"Hyperbolic decline: qi = 800 STB/day, b = 0.3, Di = 0.25 1/yr. Cumulative oil Np after 5 years?",
         "chemeng_hyperbolic_decline", "Np", R"j({"qi":"800 STB/day","Di":"0.25 1/yr","b":0.3,"t":"5 yr"})j"},
        {"Cumulative oil after 2 years on a harmonic decline from qi = 500 bbl/d with Di = 0.25 1/yr?",
         "chemeng_harmonic_decline", "Np", R"j({"qi":"500 bbl/day","Di":"0.25 1/yr","t":"2 yr"})j"},
        {"Harmonic decline: qi = 1000 bbl/d, Di = 0.4 1/yr, t = 3 yr. Cumulative oil production?",
         "chemeng_harmonic_decline", "Np", in_bbl},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Harmonic decline: qi = 1000 Mscf/d, Di = 0.4 1/yr, t = 3 yr. What is the oil rate?",
         "chemeng_harmonic_decline", "the asked 'oil' is not a word of this capability"},
        {"Harmonic decline: qi = 1000 bbl/d, Di = 0.4 1/yr, t = 3 yr, water cut 80 %. What is the oil rate?",
         "chemeng_harmonic_decline", "the asked 'oil' is not a word of this capability", in_bbl},
        {"Harmonic decline: qi = 1000 bbl/d, Di = 0.4 1/yr, t = 3 yr, GOR 800 scf/STB. What is the oil rate?",
         "chemeng_harmonic_decline", "the asked 'oil' is not a word of this capability", in_bbl},
        {"Harmonic decline: qi = 1000 m^3/day, Di = 0.4 1/yr, t = 3 yr. What is the oil rate?",
         "chemeng_harmonic_decline", "the asked 'oil' is not a word of this capability",
         R"j({"qi":"1000 m^3/day","Di":"0.4 1/yr","t":"3 yr"})j"},
        {"Exponential decline: qi = 1000 BOE/d, Di = 0.3 1/yr, t = 2 yr. Oil rate?", "chemeng_exponential_decline",
         "the asked 'oil' is not a word of this capability"},
        // The initial rate in barrels is the oil's, not the water's.
        {"Harmonic decline: qi = 1000 bbl/d, Di = 0.4 1/yr, t = 3 yr. What is the water rate?",
         "chemeng_harmonic_decline", "the asked 'water' is not a word of this capability",
         R"j({"Di":"0.4 1/yr","t":"3 yr"})j"},
        {"Harmonic decline: qi = 1000 bbl/d, Di = 0.4 1/yr, t = 3 yr. Oil in place?", "chemeng_harmonic_decline",
         "the question does not name a result this capability gives", in_bbl},
        {"Harmonic decline: qi = 1000 bbl/d, Di = 0.4 1/yr, t = 3 yr. Remaining oil?", "chemeng_harmonic_decline",
         "the question does not name a result this capability gives", in_bbl},
        {"Harmonic decline: qi = 1000 STB/d, Di = 0.4 1/yr, t = 3 yr. Oil sells at $70/bbl. What is the oil rate?",
         "chemeng_harmonic_decline", "1 stated value(s) could not be placed", harmonic},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "R_min = ?", "N_min?", "K_u?": the result's own symbol with its
// subscript marked, every letter in the symbol's case. The symbol in the
// other case ("r_min", "k_u") or with marks the symbol has no place for
// ("N_m_in") may be another quantity and stays unread.
TEST(NamedResult, TheResultsSymbolWithItsSubscriptMarked) {
    constexpr const char* binary = "chemeng_binary_minimum_reflux";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    constexpr const char* underwood = R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j";
    constexpr const char* stages = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    constexpr const char* lags = R"j({"K":2.0,"taus":[1,1,1],"t_unit":"min","controller":"PID"})j";
    const Answered answered[] = {
        {"Underwood, binary:\nα = 2.5\nz_F = 0.50\nx_D = 0.95\nq = 1.0\nR_min = ?", binary, "Rmin", underwood},
        {"Underwood, binary:\nα = 2.5\nz_F = 0.50\nx_D = 0.95\nq = 1.0\nR_min?", binary, "Rmin", underwood},
        {"Fenske: α = 2.5, x_D = 0.95, x_B = 0.05. N_min?", fenske, "Nmin", stages},
        {"Z–N tuning for PID: K = 2, τ = [1, 1, 1] min. K_u?", zn, "Ku", lags},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Underwood, binary:\nα = 2.5\nz_F = 0.50\nx_D = 0.95\nq = 1.0\nr_min = ?", binary,
         "the asked 'r_min' is not a word of this capability", underwood},
        {"Underwood, binary:\nα = 2.5\nz_F = 0.50\nx_D = 0.95\nq = 1.0\nR_m = ?", binary,
         "the asked 'r_m' is not a word of this capability", underwood},
        {"Fenske: α = 2.5, x_D = 0.95, x_B = 0.05. n_min?", fenske, "the asked 'n_min' is not a word of this capability",
         stages},
        {"Fenske: α = 2.5, x_D = 0.95, x_B = 0.05. N_m_in?", fenske,
         "the asked 'n_m_in' is not a word of this capability", stages},
        {"Z–N tuning for PID: K = 2, τ = [1, 1, 1] min. k_u?", zn, "the asked 'k_u' is not a word of this capability",
         lags},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Required volume?", "the time needed for 90 % conversion": the need said
// of the words that name the asked result is the asking itself.
// A need of another quantity ("required cooling area"), of a result with
// a word the capability does not give ("extra volume"), of another case
// ("for the second batch") or a need that names a quantity of its own
// ("NPSH required") is no such asking.
TEST(NamedResult, TheNeedOfTheAskedResultIsTheAsking) {
    constexpr const char* pfr2 = "chemeng_pfr_volume_second_order";
    const Answered answered[] = {
        {"Second-order PFR: v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, X = 0.8. Required volume?", pfr2,
         "V", R"j({"v0":"0.01 m^3/s","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
        {"Batch, first order, k = 0.05 1/min. Time needed for 90 % conversion?", "chemeng_batch_time_first_order", "t",
         R"j({"k":"0.05 1/min","X":0.9})j"},
        {"A second-order reaction, -rA = k CA^2, has k = 1e-4 m^3/(mol s). A batch reactor starts at CA0 = 1000 "
         "mol/m^3. Find the time needed for 80% conversion.",
         "chemeng_batch_time_second_order", "t", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Second-order PFR: v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, X = 0.8. Required cooling area?",
         pfr2, "the question does not name a result this capability gives"},
        {"Second-order PFR: v0 = 0.01 m3/s, k = 1e-5 m3/(mol s), CA0 = 1000 mol/m3, X = 0.8. Required extra volume?",
         pfr2, "'required'"},
        {"Batch, first order, k = 0.05 1/min. Time needed for the second batch to reach 90 % conversion?",
         "chemeng_batch_heating_time", "'second'"},
        {"Given: p_s = 101.325 kPa; p_v = 2.339 kPa; rho = 998 kg/m3; z_s = 2 m; h_f = 0.5 m; NPSHr = 3 m. What is the "
         "NPSH required?",
         "chemeng_npsh_available", "the question does not name a result this capability gives"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "How many moles of air per mole of fuel?": an amount unit asked of a thing
// asks for the one result that is given in that unit and is that thing
// ("air supplied, mol per mol fuel"), not the mole fractions the word
// "mole" also names. An amount of a thing no result is, in a unit the
// result is not given in, per another basis, or of the theoretical air
// against the air supplied, in a place the result is not of, or of a thing
// two results give in that unit (the O2 theoretical and the O2 left) keeps
// its doubt.
TEST(NamedResult, AnAmountUnitAskedOfTheResultsThing) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Answered answered[] = {
        {"Propane C3H8 burnt with 25% excess air: how many moles of air are supplied per mole of fuel?", flue, "air",
         R"j({"fuel":"C3H8","excess_air":0.25})j"},
        {"Methane CH4 burned with excess air 10 percent. How many mol of air are supplied per mol fuel?", flue, "air",
         R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"CH4, excess air 0.2: mol of air supplied per mol fuel?", flue, "air", R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Flue gas: fuel = CH4, excess air = 20 %. Moles of air per mole of fuel?", flue, "air",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Methane CH4 with 20 % excess air: how many moles of CO2 are in the flue gas per mole of fuel?", flue,
         "n_CO2", R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Methane CH4 with 20 % excess air: how many moles of CO2 per mole of fuel?", flue, "n_CO2",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Methane CH4 with 20 % excess air: how many moles of air are supplied per kg of fuel?", flue, "per kg"},
        {"Methane CH4 with 20 % excess air: how many kg of air are supplied per mol of fuel?", flue, "'kg'"},
        {"Methane CH4 with 20 % excess air: how many moles of theoretical air per mole of fuel?", flue, "theoretical"},
        {"Methane CH4 with 20 % excess air: how many moles of air are theoretically needed per mole of fuel?", flue,
         "'needed'"},
        {"Methane CH4 with 20 % excess air: stoichiometric requirement, how many moles of air per mole of fuel?", flue,
         "'stoichiometric requirement'"},
        {"Methane CH4 with 20 % excess air: how many moles of air per 100 mol of fuel?", flue,
         "could not be placed"},
        // Water is the H2O a result counts (see MolesOfWaterPerMoleOfFuel...);
        // soot is no thing any result is.
        {"Methane CH4 with 20 % excess air: how many moles of soot per mole of fuel?", flue, "'soot'"},
        // O2 is given both as the theoretical O2 and as the O2 left, each
        // in mol per mol fuel: which is asked is unsure.
        {"Methane CH4 with 20 % excess air: how many moles of O2 per mole of fuel?", flue, "y_O2_dry"},
        {"Methane CH4 with 20 % excess air: how many mol of O2 are supplied per mol of fuel?", flue, "alike"},
        // The O2 of the air supplied, not the O2 left in the flue gas.
        {"Combustion with excess air: fuel = CH4, excess_air = 0.2. How many mol of O2 are in the combustion air per "
         "mol of fuel?",
         flue, "not the asked 'mol'"},
        {"Methane CH4 with 20 % excess air: how many moles of flue gas per mole of fuel?", flue, "flue"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Combustion of C2H6 with 10 % excess air": a formula the capability's own
// texts do not write is no foreign word where it is the fuel read; a formula
// beside the fuel read, asked for or set in the fuel or the air, still is.
TEST(NamedResult, TheFuelsFormulaIsTheFuelRead) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Answered answered[] = {
        {"Combustion of C2H6 with 130 % theoretical air. What is the dry-basis O2 mole fraction?", flue, "y_O2_dry",
         R"j({"fuel":"C2H6","excess_air":0.3})j"},
        {"Methanol CH3OH, 15% excess air. Air-fuel ratio by mass?", flue, "AFR_mass",
         R"j({"fuel":"CH3OH","excess_air":0.15})j"},
        {"Combustion of C8H18 with 10 % excess air: what is the dry CO2 mole fraction?", flue, "y_CO2_dry",
         R"j({"fuel":"C8H18","excess_air":0.1})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Combustion of CH4 with 10 % excess air: what is the C2H6 mole fraction on a dry basis?", flue, "'c2h6'"},
        {"Combustion of CH4 with 10 % excess air and 5 % C2H6 in the fuel: air-fuel ratio by mass?", flue,
         "several values of fuel"},
        {"Fuel C2H6 with 10 % excess air, or C3H8: air-fuel ratio by mass?", flue, "several values of fuel"},
        {"Combustion of C2H6 with 10 % excess air; the air holds 1 % H2O. Air-fuel ratio by mass?", flue,
         "could not be placed"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Dry CO2 fraction?", "dry-basis O2 in the flue gas?": a gas analysed on a
// dry or a wet basis is analysed by moles, so the basis said names the mole
// fraction. Another kind of fraction said ("mass", "by weight"), or no basis
// at all, keeps the doubt.
TEST(NamedResult, AFlueGasBasisNamesItsMoleFraction) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Answered answered[] = {
        {"Methane burned with 20 % excess air: dry CO2 fraction?", flue, "y_CO2_dry",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Propane with 25% excess air: dry-basis O2 in the flue gas?", flue, "y_O2_dry",
         R"j({"fuel":"C3H8","excess_air":0.25})j"},
        {"Methane burned with 20 % excess air: wet H2O fraction?", flue, "y_H2O_wet",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Methane CH4, 20% excess air. Moles of N2 in the flue gas?", flue, "n_N2",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Methane burned with 20 % excess air: CO2 mass fraction in the dry flue gas?", flue, "'mass'"},
        {"Methane burned with 20 % excess air: CO2 fraction by weight, dry basis?", flue, "'mole'"},
        {"Methane burned with 20 % excess air: CO2 fraction in the flue gas?", flue, "dry or a wet basis"},
        // No result is the dry N2 fraction: the O2 one beside it is not it,
        // nor are the moles of N2 per mole of fuel.
        {"Methane CH4, 20% excess air. Dry-basis mole fraction of N2?", flue, "not about the asked 'N2'"},
        {"Propane C3H8 with 10% excess air: N2 in the flue gas, dry basis?", flue, "not about the asked 'dry'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Mole fraction in the dry flue gas?": the dry fractions are of CO2 and of
// O2, so a fraction asked without its component is none of them; a formula
// of two characters ("O2") tells the results apart as well as "CO2" does.
// The O2 of the air, said outside the asking words, does not name it.
TEST(NamedResult, AFlueGasFractionNamesItsComponent) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* o2 = "the result is the 'o2' one, which the question does not say";
    const NearMiss refused[] = {
        {"Methane is burned with 20 % excess air. What would the mole fraction in the dry flue gas be?", flue, o2,
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Propane is burned with 10 % excess air. What is the dry-basis mole fraction?", flue, o2,
         R"j({"fuel":"C3H8","excess_air":0.1})j"},
        {"Ethane is burned with 15 % excess air (21 % O2, 79 % N2). Mole fraction in the dry flue gas?", flue, o2},
    };
    for (const NearMiss& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Propane is burned with 10 % excess air. Dry-basis O2 fraction?", flue, "y_O2_dry",
         R"j({"fuel":"C3H8","excess_air":0.1})j"},
        {"Methane is burned with 20 % excess air. What would the dry CO2 mole fraction be?", flue, "y_CO2_dry",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Methane is burned with 20 % excess air. How many moles of O2 are in the flue gas per mole of fuel?", flue,
         "n_O2", R"j({"fuel":"CH4","excess_air":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "A heater burns methane", "Burner 1 fires CH4": the plant a fuel read is
// burnt in, and the verb of burning it, name no other model. What that
// plant is also said to have (a duty, another excess air, another fuel, an
// efficiency asked) keeps its doubt.
TEST(NamedResult, ThePlantAFuelIsBurntIn) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Answered answered[] = {
        {"A heater burns methane with 15 % excess air. What air is supplied per mole of fuel?", flue, "air",
         R"j({"fuel":"CH4","excess_air":0.15})j"},
        {"Burner 1 fires methane (CH4) with 20 % excess air. What is the CO2 mole fraction on a dry basis in its flue "
         "gas?",
         flue, "y_CO2_dry", R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"n-Butane C4H10 burned with 25 % excess air. Mass air-to-fuel ratio?", flue, "AFR_mass",
         R"j({"fuel":"C4H10","excess_air":0.25})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"A heater with a 2 MW duty burns methane with 15 % excess air. What air is supplied per mole of fuel?", flue,
         "could not be placed", R"j({"fuel":"CH4","excess_air":0.15})j"},
        {"A heater burns methane with 15 % excess air; the furnace runs at 30 % excess air at night. What air is "
         "supplied per mole of fuel?",
         flue, "could not be placed", R"j({"fuel":"CH4"})j"},
        {"Methane CH4 burned with 25 % excess air, the fuel holding some C4H10. Mass air-to-fuel ratio?", flue,
         "several values of fuel"},
        {"A heater burns methane with 15 % excess air. What is the heater efficiency?", flue, "'efficiency'"},
        {"Propane burner: fuel = CH4, excess_air = 0.2. y_CO2_dry?", flue, "'burner'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "X_N?" for XN: a result's symbol written with its subscript marked, as
// its inputs' symbols are read (X_F for XF), is that result. A subscript
// that makes another symbol (X_2, Y_N, X_N_min) names none of the results.
TEST(NamedResult, AResultsSymbolWithItsSubscriptMarked) {
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* stated = "Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, X_F = 0.1, "
                                   "Y_S = 0. ";
    constexpr const char* inputs = R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j";
    const std::string asked[] = {"X_N?", "What is X_N?"};
    for (const std::string& a : asked) {
        const std::string question = stated + a;
        expect_answered({question.c_str(), extraction, "XN", inputs});
    }
    const std::pair<std::string, const char*> refused[] = {
        {"X_2?", "'x_2'"},
        {"Y_N?", "'y_n'"},
        {"X_N_min?", "'x_n_min'"},
        {"X_N for N = 5?", "N is given twice"},
    };
    for (const auto& [a, doubt] : refused) {
        const std::string question = stated + a;
        expect_refused({question.c_str(), extraction, doubt});
    }
}

// "How many moles of O2 are in the flue gas per mole of fuel?" asks for an
// amount: the O2 among the products in mol per mol fuel, where the place
// the question says ("in the flue gas", "left") sets aside the theoretical
// O2. An amount is never answered by a mole fraction, however alike the
// words: an amount the reader cannot tell (O2 bare, O2 produced, O2 in the
// dry flue gas without a basis) keeps its doubt. A fraction asked stays a
// fraction.
TEST(NamedResult, AnAmountIsNoFraction) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* inputs = R"j({"fuel":"CH4","excess_air":0.2})j";
    const Answered answered[] = {
        {"Methane CH4 with 20 % excess air: how many moles of O2 are left in the flue gas per mole of fuel?", flue,
         "n_O2", inputs},
        {"Methane CH4 with 20 % excess air: how many moles of O2 are in the flue gas per mole of fuel?", flue, "n_O2",
         inputs},
        {"Methane CH4 with 20 % excess air: how many moles of O2 are left per mole of fuel?", flue, "n_O2", inputs},
        {"Methane CH4 with 20 % excess air: how many moles of N2 are in the flue gas per mole of fuel?", flue, "n_N2",
         inputs},
        {"Methane CH4 with 20 % excess air: how many moles of H2O are in the flue gas per mole of fuel?", flue,
         "n_H2O", inputs},
        {"Methane CH4 with 20 % excess air: what is the O2 mole fraction of the dry flue gas?", flue, "y_O2_dry",
         inputs},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Methane CH4 with 20 % excess air: how many moles of CO2 are produced per mole of fuel?", flue,
         "the question asks for an amount in moles, but the result y_CO2_dry is the CO2 mole fraction"},
        {"Methane CH4 with 20 % excess air: how many moles of O2 in the dry flue gas?", flue,
         "the question asks for an amount in moles, but the result y_O2_dry is the O2 mole fraction"},
        {"Methane CH4 with 20 % excess air: how many moles of O2 per mole of fuel?", flue,
         "the question asks for an amount in moles"},
        {"Methane CH4 with 20 % excess air: how many moles of O2 are in the flue gas?", flue, "'in the flue gas'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "How many kg of air per kg of fuel?": a quotient of two named things in
// one mass unit is the result whose meaning writes that quotient, the
// air-fuel ratio by mass, in whatever one mass unit it is asked. Another
// thing on either side, the other way round, two different units or a
// mole on either side is another quantity.
TEST(NamedResult, AMassOfOneThingPerMassOfAnother) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Answered answered[] = {
        {"Methane with 20 % excess air. How many kg of air per kg of fuel?", flue, "AFR_mass",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
        {"Burner 1: ethane, 15 % excess air. kg of air per kg of fuel?", flue, "AFR_mass",
         R"j({"fuel":"C2H6","excess_air":0.15})j"},
        {"Propane C3H8 burnt with 25 % excess air: how many kg of air are supplied per kg of fuel?", flue,
         "AFR_mass", R"j({"fuel":"C3H8","excess_air":0.25})j"},
        {"Methane with 20 % excess air. How many lb of air per lb of fuel?", flue, "AFR_mass",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Methane with 20 % excess air. How many kg of fuel per kg of air?", flue, "'kg'"},
        {"Methane with 20 % excess air. How many kg of flue gas per kg of fuel?", flue, "'kg'"},
        {"Methane with 20 % excess air. How many kg of air per lb of fuel?", flue, "'kg'"},
        {"Methane with 20 % excess air. How many kg of air per kmol of fuel?", flue, "'kg'"},
        {"Methane with 20 % excess air. How many kg of air per kg of fuel, dry air?", flue, "'kg'"},
        {"Methane with 20 % excess air. How many kg of air per kg of CH4 and of O2?", flue, "'kg'"},
        {"Methane with 20 % excess air. How many kg of theoretical air per kg of fuel?", flue, "'kg'"},
        {"Methane with 20 % excess air. How many kg of air per kg of fuel at 30 % excess air?", flue,
         "could not be placed"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "N2 in the flue gas per mol of fuel", "mole fraction of H2O in the flue
// gas": every product and every share of the composition is of the flue
// gas, though only the CO2 amount's own words say so. The place names no
// other result for a species the result is not about (N2 asked, the O2
// share read), nor for what is not in the flue gas (the air supplied, the
// theoretical O2), nor drops the basis a dry share must be asked on.
TEST(NamedResult, AProductIsInTheFlueGas) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* ch4 = R"j({"fuel":"CH4","excess_air":0.2})j";
    const Answered answered[] = {
        {"CH4 is burnt with 20% excess air. What is the mole fraction of H2O in the flue gas on a wet basis?", flue,
         "y_H2O_wet", ch4},
        {"fuel = CH4, excess_air = 0.2: moles of O2 in the flue gas per mole of fuel?", flue, "n_O2", ch4},
        {"C3H8, excess air 0.5. N2 in the flue gas per mol of fuel?", flue, "n_N2",
         R"j({"fuel":"C3H8","excess_air":0.5})j"},
        {"C3H8, excess air 0.5. SO2 in the flue gas per mol of fuel?", flue, "n_SO2",
         R"j({"fuel":"C3H8","excess_air":0.5})j"},
        // Water is counted only on a wet basis: its dry share is nil.
        {"Methane burns with 20 % excess air. Find the H2O mole fraction of the flue gas.", flue, "y_H2O_wet", ch4},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Flue gas: fuel = CH4, excess air = 20 %. Mole fraction of N2 in the dry flue gas?", flue,
         "is not about the asked 'N2'"},
        {"fuel = CH4, excess_air = 0.2: moles of theoretical O2 in the flue gas per mole of fuel?", flue,
         "not about the asked"},
        {"fuel = CH4, excess_air = 0.2: moles of air in the flue gas per mole of fuel?", flue,
         "the result air is not about the asked 'flue'"},
        {"Methane burns with 20 % excess air. Find the O2 mole fraction of the flue gas.", flue,
         "does not say whether the fraction is asked on a dry or a wet basis"},
        {"Methane burns with 20 % excess air. Find the H2O mole fraction of the dry flue gas.", flue,
         "the question says 'dry'"},
        {"CH4 is burnt with 20% excess air. What is the mole fraction of H2O in the air on a wet basis?", flue,
         "the result y_H2O_wet is not about the asked 'air'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "What fraction of the solute is recovered?": the verb of a result named
// "recovery" asks for it, in an extraction cascade as in an absorber or a
// stripper. The verb does not make it a share of another stream (the
// solvent, the carrier), of the solute left in the raffinate, an amount,
// or the share not recovered.
TEST(NamedResult, RecoveredAsksForTheRecovery) {
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* absorber = "chemeng_kremser_absorber";
    const std::string cascade = "Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0. ";
    const std::string column = "Absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, x_in = 0. ";
    constexpr const char* extracted = R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j";
    constexpr const char* absorbed = R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j";
    const std::string solute = cascade + "What fraction of the solute is recovered?";
    const std::string first = "Countercurrent extraction: what fraction of the solute is recovered? F = 100 kg/s, "
                              "S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, YS = 0";
    const std::string gas = column + "Fraction of solute recovered?";
    const std::string stripped = "Kremser stripper: N = 6, S = 1.5, m = 3, x_in = 0.01, y_in = 0. Fraction of solute "
                                 "recovered?";
    const Answered answered[] = {
        {solute.c_str(), extraction, "recovery", extracted},
        {first.c_str(), extraction, "recovery", extracted},
        {gas.c_str(), absorber, "recovery", absorbed},
        {stripped.c_str(), "chemeng_kremser_stripper", "recovery",
         R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string solvent = cascade + "What fraction of the solvent is recovered?";
    const std::string carrier = cascade + "What fraction of the carrier is recovered?";
    const std::string raffinate = cascade + "What fraction of the solute is recovered in the raffinate?";
    const std::string amount = cascade + "How much solute is recovered?";
    const std::string left = cascade + "What fraction of the solute is not recovered?";
    const std::string lean = column + "Fraction of solute recovered from the solvent?";
    const NearMiss refused[] = {
        {solvent.c_str(), extraction, "the result recovery is not about the asked 'solvent'"},
        {carrier.c_str(), extraction, "the result recovery is not about the asked 'carrier'"},
        {raffinate.c_str(), extraction, "the question says 'raffinate'"},
        {amount.c_str(), extraction, "an amount"},
        {left.c_str(), extraction, "the word 'not'"},
        {lean.c_str(), absorber, "the result recovery is not about the asked 'solvent'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Solute ratio in the extract leaving?": the stream that leaves a cascade
// is its final one, the final extract or the final raffinate. A stage
// named ("leaving stage 2", "leaving the first stage") asks for another
// stream, and a leaving stream the results do not give stays unread.
TEST(NamedResult, TheStreamLeavingACascadeIsItsFinalOne) {
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    const std::string cascade = "Countercurrent extraction with F = 100 kg/h carrier, S = 60 kg/h solvent, K = 2.2, "
                                "N = 5 stages, XF = 0.08 and YS = 0. ";
    constexpr const char* read = R"j({"F":"100 kg/h","S":"60 kg/h","K":2.2,"N":5.0,"XF":0.08,"YS":0.0})j";
    const std::string extract = cascade + "Solute ratio in the extract leaving?";
    const std::string raffinate = cascade + "Solute ratio in the raffinate leaving?";
    const Answered answered[] = {
        {extract.c_str(), extraction, "Y1", read},
        {raffinate.c_str(), extraction, "XN", read},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string stage = cascade + "Solute ratio in the extract leaving stage 2?";
    const std::string first = cascade + "Solute ratio in the raffinate leaving the first stage?";
    const std::string solvent = cascade + "Solute ratio in the solvent leaving?";
    const NearMiss refused[] = {
        {stage.c_str(), extraction, "the question names stage 2"},
        {first.c_str(), extraction, "the question asks about the first stage"},
        {solvent.c_str(), extraction, "alike"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Filtrate volume per m2": a result asked on a basis (per area, per
// metre of bed, per tube, per hour) is a share of the whole, another
// quantity than a result whose unit and meaning have no such basis. The
// whole asked as it is, or with the result's own words, stays answered.
TEST(NamedResult, AShareAskedPerABasisIsAnotherQuantity) {
    constexpr const char* cake = "chemeng_cake_filtration_volume";
    const std::string given =
        "Cake filtration, constant pressure: A = 2 m², dP = 100 kPa, mu = 1 mPa·s, alpha = 1e11 m/kg, c = 20 kg/m³, "
        "Rm = 1e10 1/m. ";
    const std::string whole = given + "Filtrate volume after 10 min?";
    const std::string collected = given + "Filtrate volume collected after 10 min?";
    constexpr const char* read =
        R"j({"A":"2 m²","dP":"100 kPa","mu":"1 mPa*s","alpha":"1e11 m/kg","c":"20 kg/m³","Rm":"1e10 1/m","t":"10 min"})j";
    expect_answered({whole.c_str(), cake, "V", read});
    expect_answered({collected.c_str(), cake, "V", read});

    const std::string per_m2 = given + "Filtrate volume per m2 after 10 min?";
    const std::string per_m2_sign = given + "Filtrate volume per m² after 10 min?";
    const std::string per_area = given + "Filtrate volume per unit area after 10 min?";
    const std::string per_hour = given + "Filtrate volume per hour?";
    const NearMiss refused[] = {
        {per_m2.c_str(), cake, "the result V is the filtrate volume collected, not the asked share 'per m2'"},
        {per_m2_sign.c_str(), cake, "not the asked share 'per m²'"},
        {per_area.c_str(), cake, "not the asked share 'per unit area'"},
        {per_hour.c_str(), cake, "not the asked share 'per hour'"},
        // A share written in percent is still asked on its basis.
        {"First order, k = 0.02 1/min, batch time 1.5 h. Conversion in % per hour?",
         "chemeng_batch_conversion_first_order", "not the asked share 'per hour'"},
        {"Ergun: dp = 5 mm, L = 2 m, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa*s. Pressure drop per "
         "metre of bed?",
         "chemeng_ergun_pressure_drop", "the result dP is the pressure drop across the bed, not the asked share"},
        {"Equimolar counterdiffusion: D = 0.15 cm^2/s, P = 1 atm, T = 25 degC, L = 1 cm, yA1 = 0.3, yA2 = 0.05. Flux "
         "of A per tube?",
         "chemeng_equimolar_counterdiffusion", "not the asked share 'per tube'"},
        // A pure number is on no basis of a dimension.
        {"Methane CH4 is burned with 15% excess air. What is the dry-basis CO2 mole fraction in the flue gas per m2?",
         "chemeng_combustion_flue_gas", "the result y_CO2_dry is the CO2 mole fraction, dry basis, not the asked share "
                                        "'per m2'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Minimum number of trays at total reflux": the state the capability's
// name says it works at ("at total reflux") is that of every result, the
// trays without the reboiler as well as the stages. Another state
// ("partial reflux", "total condensation") keeps its doubt.
TEST(NamedResult, TheStateTheNameWorksAtIsEveryResults) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* inputs = R"j({"alpha":1.8,"xD":0.95,"xB":0.05})j";
    const Answered answered[] = {
        {"Minimum number of trays at total reflux, reboiler excluded, for alpha = 1.8, xD = 0.95, xB = 0.05?", fenske,
         "Nmin_trays", inputs},
        {"Fenske, alpha = 1.8, distillate 95 % light, bottoms 5 % light: how many trays at total reflux, the reboiler "
         "not counted?",
         fenske, "Nmin_trays", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"Minimum number of trays at partial reflux, reboiler excluded, for alpha = 1.8, xD = 0.95, xB = 0.05?", fenske,
         "'partial'"},
        {"Minimum number of trays at total condensation, reboiler excluded, for alpha = 1.8, xD = 0.95, xB = 0.05?",
         fenske, "'condensation'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Filtrate after 10 min?": the one result of a capability asked by what it
// measures, its kind (the volume) unsaid. Another measure of the filtrate
// (its rate, mass, weight, velocity), a share of it per area, or the cake
// instead of the filtrate is no filtrate volume; a filter of square
// millimetres is a slip of the unit.
TEST(NamedResult, TheOneResultAskedByWhatItMeasures) {
    constexpr const char* cake = "chemeng_cake_filtration_volume";
    constexpr const char* data = "A = 1 m\u00B2, dP = 100 kPa, mu = 1 mPa\u00B7s, alpha = 1e11 m/kg, c = 20 kg/m\u00B3, Rm "
                                 "= 1e10 1/m.";
    constexpr const char* read = R"j({"A":"1 m²","dP":"100 kPa","mu":"1 mPa*s","alpha":"1e11 m/kg","c":"20 kg/m³","Rm":"1e10 1/m","t":"10 min"})j";
    const auto q = [&](const char* asked) { return std::string("Cake filtration, constant pressure: ") + data + " " + asked; };
    const std::string filtrate = q("Filtrate after 10 min?");
    const Answered answered[] = {
        {filtrate.c_str(), cake, "V", read},
        {"Constant-pressure filtration, A = 1 m^2, dP = 1 bar, mu = 1 cP, alpha = 1e11 m/kg, c = 20 kg/m^3, Rm = 1e10 "
         "1/m: how much filtrate is collected in 10 min?",
         cake, "V",
         R"j({"A":"1 m^2","dP":"1 bar","mu":"1 cP","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string rate = q("Filtrate rate after 10 min?");
    const std::string mass = q("Filtrate mass after 10 min?");
    const std::string weight = q("Filtrate weight after 10 min?");
    const std::string velocity = q("Filtrate velocity after 10 min?");
    const std::string per_area = q("Filtrate per m2 after 10 min?");
    const std::string in_kg = q("Filtrate in kg after 10 min?");
    const std::string cake_mass = q("Cake mass after 10 min?");
    const NearMiss refused[] = {
        {rate.c_str(), cake, "'rate'"},
        {mass.c_str(), cake, "'mass'"},
        {weight.c_str(), cake, "'weight'"},
        {velocity.c_str(), cake, "'velocity'"},
        {per_area.c_str(), cake, "the result is the 'volume' one"},
        {in_kg.c_str(), cake, "'kg'"},
        {cake_mass.c_str(), "chemeng_filtration_constants_fit", "'mass'"},
        {"Cake filtration: A = 1 mm2, dP = 1 bar, mu = 1 mPa s, alpha = 1e11 m/kg, c = 20 kg/m3, Rm = 1e10 1/m. "
         "Filtrate after 10 min?",
         cake, "far outside any real filter area"},
    };
    for (const NearMiss& r : refused) expect_refused(r);
}

// "P-control offset?": the offset of a control loop is by its definition the
// error left at steady state, so the word says the steady-state offset. An
// offset at a moment, at its start, at its largest, while it settles or
// after a load change is another quantity.
TEST(NamedResult, TheOffsetOfALoopIsTheSteadyOne) {
    constexpr const char* offset = "chemeng_p_control_offset";
    const Answered answered[] = {
        {"Kc = 2, K = 1.5, taus = [5, 2] min. P-control offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5,2],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {"P control: Kc = 2, K = 1.5, taus = [5, 2] min. Offset after 3 min?", offset, "could not be placed"},
        {"P control: Kc = 2, K = 1.5, taus = [5, 2] min. Initial offset?", offset, "'initial'"},
        {"P control: Kc = 2, K = 1.5, taus = [5, 2] min. Maximum offset?", offset, "'maximum'"},
        {"P control: Kc = 2, K = 1.5, taus = [5, 2] min. Transient offset?", offset, "'transient'"},
        {"P control: Kc = 2, K = 1.5, taus = [5, 2] min. Offset for a load change?", offset, "'load'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "O2 mole fraction of the flue gas": with the water of the burning counted
// the share is one number, without it another (3.2 % against 3.8 % O2 for
// methane at 20 % excess air), so a result given on a dry basis answers only
// a question that says the basis. "dry air" is what is burnt, not how the
// share is counted. Water has a share of the wet gas alone.
TEST(NamedResult, ADryBasisShareIsAskedOnlyWhereTheBasisIsSaid) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* methane = R"j({"fuel":"CH4","excess_air":0.2})j";
    const NearMiss refused[] = {
        {"Methane burns with 20 % excess air. Find the O2 mole fraction of the flue gas.", flue,
         "the question does not say whether the fraction is asked on a dry or a wet basis, and the result y_O2_dry is "
         "the O2 mole fraction, dry basis",
         methane},
        {"Methane burns with 20 % excess air. What is the CO2 mole fraction in the flue gas?", flue,
         "not say whether the fraction is asked on a dry or a wet basis, and the result y_CO2_dry", methane},
        {"Propane burned with 15 % excess dry air: CO2 mole fraction of the flue gas?", flue,
         "not say whether the fraction is asked on a dry or a wet basis"},
    };
    for (const NearMiss& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Methane burns with 20 % excess air. O2 mole fraction of the dry flue gas?", flue, "y_O2_dry", methane},
        {"Methane burns with 20 % excess air. O2 mole fraction of the flue gas on a dry basis?", flue, "y_O2_dry",
         methane},
        {"Methane burns with 20 % excess air. What is the dry-basis CO2 mole fraction in the flue gas?", flue,
         "y_CO2_dry", methane},
        {"Methane burns with 20 % excess air. y_O2_dry?", flue, "y_O2_dry", methane},
        {"Methane burned with 20% excess air. Flue gas H2O (wet basis) mole fraction?", flue, "y_H2O_wet", methane},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// An air-fuel ratio said on a mole basis ("molar", "on a mole basis", "mol
// air per mol fuel") is the air supplied per mol of fuel. Beside it, the
// ratio the other way round, a ratio of another thing than air, a molar
// basis said against a mass unit, a theoretical (stoichiometric) ratio and
// a ratio with no basis said beside a second excess air.
TEST(NamedResult, AMolarAirFuelRatioIsTheAirPerMolOfFuel) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* methane = R"j({"fuel":"CH4","excess_air":0.2})j";
    const Answered answered[] = {
        {"CH4 with 20 % excess air: what is the molar air-to-fuel ratio?", flue, "air", methane},
        {"Methane burns with 20 % excess air. Air-fuel ratio on a molar basis?", flue, "air", methane},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. What is the air-fuel ratio on a mole basis?", flue,
         "air", methane},
        {"Combustion of CH4 with 20 % excess air: what is the molar air-fuel ratio, mol air per mol fuel?", flue, "air",
         methane},
        {"CH4 with 20 % excess air. Air-fuel ratio (mol air per mol fuel)?", flue, "air", methane},
        // The mass basis stays the ratio by mass.
        {"CH4 with 20 % excess air: air-fuel ratio on a mass basis?", flue, "AFR_mass", methane},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"CH4 with 20 % excess air: what is the molar fuel-air ratio?", flue, "molar"},
        {"CH4 with 20 % excess air: molar oxygen-fuel ratio?", flue, "molar"},
        {"CH4 with 20 % excess air: molar air-fuel ratio, mol O2 per mol fuel?", flue, "mol O2 per mol fuel"},
        {"CH4 with 20 % excess air: what is the air-fuel ratio (kg air per kg fuel) on a molar basis?", flue, "molar"},
        {"CH4 with 20 % excess air: stoichiometric molar air-fuel ratio?", flue, "stoichiometric"},
        {"CH4 with 20 % excess air: molar air-fuel ratio at 10 % excess air?", flue, "could not be placed"},
        {"Methane CH4 is burned with 15% excess air. Air-fuel ratio by volume?", flue, "volume"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Moles of water per mole of fuel" counts the H2O of the flue gas, the
// result named by its formula. Beside it, water of another sense (the
// cooling water, water vapour said as a phrase), a mass of water and a basis
// that is not the result's.
TEST(NamedResult, MolesOfWaterPerMoleOfFuelIsTheFlueGasH2O) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    const Answered answered[] = {
        {"Methane, 10% excess air. Moles of water per mole of fuel?", flue, "n_H2O",
         R"j({"fuel":"CH4","excess_air":0.1})j"},
        {"Methane CH4 with 20 % excess air: how many moles of water per mole of fuel?", flue, "n_H2O",
         R"j({"fuel":"CH4","excess_air":0.2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Methane, 10% excess air. Moles of cooling water per mole of fuel?", flue, "cooling"},
        {"Methane, 10% excess air. Moles of water vapour per mole of fuel?", flue, "water"},
        {"Methane, 10% excess air. Kg of water per mole of fuel?", flue, "kg"},
        {"Methane, 10% excess air. Moles of water per kg of fuel?", flue, "not the asked 'per kg of fuel'"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "from Pitzer's acentric-factor correlation?": the capability's own method,
// named by its own proper name and closing the question, says how the result
// is had. Another name's method (Riedel, virial), the two-name correlation
// of another capability and words after the method ("..., corrected?") stay
// open.
TEST(NamedResult, TheOwnMethodClosingTheQuestionSaysHowNotWhich) {
    constexpr const char* pitzer = "chemeng_pitzer_heat_of_vaporization";
    constexpr const char* inputs = R"j({"T":"450 K","Tc":"591.8 K","omega":0.263})j";
    const Answered answered[] = {
        {"For the toluene in this reboiler at 450 K: Tc = 591.8 K and acentric factor 0.263. What is its heat of "
         "vaporisation from Pitzer's acentric-factor correlation?",
         pitzer, "Hvap", inputs},
        {"Tc = 591.8 K and acentric factor 0.263, T = 450 K. What is its heat of vaporisation from Pitzer's "
         "correlation?",
         pitzer, "Hvap", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss near_misses[] = {
        {"Tc = 591.8 K and acentric factor 0.263, T = 450 K. What is its heat of vaporisation from Pitzer's "
         "acentric-factor correlation, corrected?",
         pitzer, "the asked 'correlation'", inputs},
        {"Tc = 591.8 K and acentric factor 0.263, T = 450 K. What is its heat of vaporisation from the Riedel "
         "correlation?",
         pitzer, "'riedel'", inputs},
        {"Tc = 591.8 K and acentric factor 0.263, T = 450 K. What is its heat of vaporisation from Pitzer's virial "
         "correlation?",
         pitzer, "'virial'", inputs},
    };
    for (const NearMiss& q : near_misses) expect_refused(q);
}

// "..., corrected?", "... from Pitzer, adjusted?": a result asked corrected
// or adjusted, the word closing the question, wants a correction the
// question never names; the capability's own method before it does not make
// it plain. Without the word the result is answered.
TEST(NamedResult, AResultAskedCorrectedWithoutSayingHow) {
    constexpr const char* pitzer = "chemeng_pitzer_heat_of_vaporization";
    constexpr const char* inputs = R"j({"T":"400 K","Tc":"562.2 K","omega":0.212})j";
    constexpr const char* given = "Pitzer heat of vaporisation: T = 400 K, Tc = 562.2 K, omega = 0.212. ";
    const std::string from_pitzer = std::string(given) + "What is its heat of vaporisation from Pitzer?";
    const std::string plain = std::string(given) + "What is its heat of vaporisation?";
    expect_answered({from_pitzer.c_str(), pitzer, "Hvap", inputs});
    expect_answered({plain.c_str(), pitzer, "Hvap", inputs});

    const std::string corrected = std::string(given) + "What is its heat of vaporisation from Pitzer, corrected?";
    const std::string adjusted = std::string(given) + "What is its heat of vaporisation from Pitzer, adjusted?";
    const std::string bare = std::string(given) + "What is its heat of vaporisation, corrected?";
    const NearMiss refused[] = {
        {corrected.c_str(), pitzer, "the result is asked 'corrected', and the question does not say what correction",
         inputs},
        {adjusted.c_str(), pitzer, "the result is asked 'adjusted'", inputs},
        {bare.c_str(), pitzer, "'corrected'", inputs},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "in percent" of a result that is a share of a whole (a conversion, a
// recovery, a mole fraction, V/F) shows the share in percent. Of a ratio or a
// count (an activity coefficient, a compressibility factor, a number of
// stages) it says nothing sure: the reader refuses rather than print the
// ratio times 100.
TEST(NamedResult, APercentOfAResultThatIsNoShare) {
    const Answered answered[] = {
        {"PFR conversion, first order: V = 50 ft3, v0 = 10 ft3/min, k = 0.3 min^-1. Conversion in percent?",
         "chemeng_pfr_conversion_first_order", "X", R"j({"v0":"10 ft^3/min","V":"50 ft^3","k":"0.3 min^-1"})j"},
        {"Flash: z = [0.5, 0.3, 0.2], K = [1.7, 0.74, 0.53]. VF in %?", "chemeng_rachford_rice_flash", "VF",
         R"j({"z":[0.5,0.3,0.2],"K":[1.7,0.74,0.53]})j"},
        {"Crosscurrent extraction: F = 100 kg/s, S = 20 kg/s, K = 1.5, N = 4, XF = 0.1. What is the recovery in "
         "percent?",
         "chemeng_crosscurrent_extraction", "recovery", R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
        {"Methane CH4 is burned with 15% excess air. What is the dry-basis CO2 mole fraction in the flue gas in "
         "percent?",
         "chemeng_combustion_flue_gas", "y_CO2_dry", R"j({"fuel":"CH4","excess_air":0.15})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* wilson_inputs = R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j";
    const NearMiss refused[] = {
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity coefficient of component 2, in percent?",
         wilson, "is a ratio, not a share of a whole; 'in percent' is unclear", wilson_inputs},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity coefficient of component 1 in %?", wilson,
         "'in percent' is unclear", wilson_inputs},
        {"Fenske: alpha = 1.8, xD = 0.95, xB = 0.05. Minimum number of stages in percent?",
         "chemeng_fenske_minimum_stages", "'in percent' is unclear", R"j({"alpha":1.8,"xD":0.95,"xB":0.05})j"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

} // namespace

// A data block under the question names the moment of the result by the
// symbol of its stated value: "after t" where the result is at time t, "at
// T" where the model is evaluated at its one plain temperature, "after t"
// for a filtration time. Beside them, the symbol of a fixed point of its own
// (critical, reference, coolant inlet), of a value that is no moment, a
// moment that is another one than the stated value, a second asked input
// behind the moment and a moment whose value is not stated.
TEST(NamedResult, TheMomentOfTheResultNamedByTheSymbolOfItsStatedValue) {
    const char* reversible =
        "Reversible batch: CA after t?\nk1 .... 0.002 1/s\nk2 .... 0.001 1/s\nCA0 ... 1000 mol/m3\nCB0 ... 0 mol/m3\n"
        "t ..... 300 s";
    const char* reversible_inputs =
        R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3","CB0":"0 mol/m^3","t":"300 s"})j";
    const char* octane = "\n- T = 400 K\n- Tc = 568.7 K\n- Pc = 24.9 bar\n- omega = 0.399";
    const std::string octane_at_t = std::string("Vapour pressure of n-octane at T (Lee-Kesler)?") + octane;
    const std::string octane_at_tc = std::string("Vapour pressure of n-octane at Tc (Lee-Kesler)?") + octane;
    const char* octane_inputs = R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j";
    const char* filter = "\nfilter:\n  A: 1 m2\n  dP: 100 kPa\n  mu: 0.001 Pa s\n  alpha: 1e11 m/kg\n  c: 20 kg/m3\n"
                         "  Rm: 1e10 1/m";
    const std::string filtered =
        std::string("Constant-pressure cake filtration: filtrate volume collected after t?") + filter + "\n  t: 10 min";
    const std::string unfiltered =
        std::string("Constant-pressure cake filtration: filtrate volume collected after t?") + filter;
    const Answered answered[] = {
        {reversible, "chemeng_reversible_first_order_batch", "CA", reversible_inputs},
        {"Reversible A <=> B in a batch: concentration of A after t?\nbatch:\n  k1: 0.002 1/s\n  k2: 0.001 1/s\n"
         "  CA0: 1000 mol/m3\n  CB0: 0 mol/m3\n  t: 300 s",
         "chemeng_reversible_first_order_batch", "CA", reversible_inputs},
        {"Exponential decline: rate after t?\n- qi = 1000 bbl/day\n- Di = 0.3 1/yr\n- t = 2 yr",
         "chemeng_exponential_decline", "q", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Antoine vapour pressure of water at T?\nantoine:\n  A: 8.07131\n  B: 1730.63\n  C: 233.426\n"
         "  units: mmHg_degC\n  base: log10\n  T: 100 degC",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 degC"})j"},
        {octane_at_t.c_str(), "chemeng_lee_kesler_vapour_pressure", "Psat", octane_inputs},
        {filtered.c_str(), "chemeng_cake_filtration_volume", "V",
         R"j({"A":"1 m^2","dP":"100 kPa","mu":"0.001 Pa*s","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m",)j"
         R"j("t":"10 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        // The critical temperature is a point of its own, not the state.
        {octane_at_tc.c_str(), "chemeng_lee_kesler_vapour_pressure",
         "the question asks for the result 'at Tc Lee-Kesler', a case its values do not state", octane_inputs},
        // The reference temperature of Watson's rule is the known point.
        {"Watson heat of vaporization at T_ref?\nwater:\n  T: 25 degC\n  T_ref: 100 degC\n  Hvap_ref: 40.656 kJ/mol\n"
         "  Tc: 647.1 K",
         "chemeng_watson_heat_of_vaporization", "the question asks for the result 'at T_ref'"},
        // The coolant's inlet temperature is no moment of the batch.
        {"Coil-cooled batch: batch temperature after t_in?\nM [kg]: 5000\ncp [J/(kg K)]: 2500\nW [kg/s]: 2\n"
         "cp_c [J/(kg K)]: 4180\nt_in [degC]: 15\nUA [W/K]: 3000\nT0 [degC]: 120\nt [h]: 2",
         "chemeng_batch_coil_cooling", "the question asks for the result 'after t_in'"},
        // A rate constant is no moment at all.
        {"Reversible batch: CA after k1?\nk1 .... 0.002 1/s\nk2 .... 0.001 1/s\nCA0 ... 1000 mol/m3\nCB0 ... 0 mol/m3\n"
         "t ..... 300 s",
         "chemeng_reversible_first_order_batch", "the question asks for the result 'after k1'", reversible_inputs},
        // Before the stated time is another moment.
        {"Exponential decline: rate before t?\n- qi = 1000 bbl/day\n- Di = 0.3 1/yr\n- t = 2 yr",
         "chemeng_exponential_decline", "the question asks for the result 'before t'"},
        // The moment does not hide a second asked quantity that is an input.
        {"Reversible batch: CA after t and CB0?\nk1 .... 0.002 1/s\nk2 .... 0.001 1/s\nCA0 ... 1000 mol/m3\n"
         "CB0 ... 0 mol/m3\nt ..... 300 s",
         "chemeng_reversible_first_order_batch", "the question also asks for 'CB0'", reversible_inputs},
        // The symbol names the moment, but its value is not stated.
        {unfiltered.c_str(), "chemeng_cake_filtration_volume", "it needs: t"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "The semilog slope m in psi per cycle": the result that is a pressure
// change per log cycle is asked in its pressure unit per cycle; per cycle
// said of another result, or another unit per cycle, asks for no result.
TEST(NamedResult, ASlopeAskedInItsUnitPerLogCycle) {
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* data = "dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp = 500 h, "
                                 "q = 300 bbl/day (reservoir), mu = 0.8 cP, h = 20 ft. ";
    constexpr const char* inputs = R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h",)j"
                                   R"j("p_unit":"psi","tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j";
    const auto q = [&](const char* asked) { return std::string("Horner build-up analysis: ") + data + asked; };
    const std::string per_cycle = q("What is the semilog slope m in psi per cycle?");
    const std::string per_log_cycle = q("Semilog slope in psi per log cycle?");
    const std::string in_bar = q("What is the semilog slope m in bar per cycle?");
    const Answered answered[] = {
        {per_cycle.c_str(), horner, "m", inputs},
        {per_log_cycle.c_str(), horner, "m", inputs},
        {in_bar.c_str(), horner, "m", inputs},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string p_star = q("What is the extrapolated pressure p* in psi per cycle?");
    const std::string per_hour = q("What is the semilog slope m in psi per hour?");
    const std::string k_per_cycle = q("What is the permeability k in md per cycle?");
    const NearMiss refused[] = {
        {p_star.c_str(), horner, "in psi per cycle, which is no unit of it", inputs},
        {per_hour.c_str(), horner, "", inputs},
        {k_per_cycle.c_str(), horner, "", inputs},
    };
    for (const NearMiss& r : refused) expect_refused(r);
}

// "Convert <data> to <result>": the asked result is what the data is turned
// into, named after the last "to"; the data after "convert" names no result.
// What the data would be turned into that no result is stays refused.
TEST(NamedResult, ConvertDataToResult) {
    constexpr const char* mass_to_mole = "chemeng_mass_to_mole_fractions";
    const Answered answered[] = {
        {"Convert mass fractions w = [0.5, 0.5] with MW = [32.04, 18.02] g/mol to mole fractions.", mass_to_mole,
         "z", R"j({"w":[0.5,0.5],"MW":[32.04,18.02]})j"},
        {"Convert mass fractions w = [0.5, 0.5] with MW = [32.042, 18.015] g/mol to a mean molar mass.",
         mass_to_mole, "MW_mean", R"j({"w":[0.5,0.5],"MW":[32.042,18.015]})j"},
        {"Convert w = [0.2, 0.8], MW = [58.12, 30.07] g/mol into mole fractions.", mass_to_mole, "z",
         R"j({"w":[0.2,0.8],"MW":[58.12,30.07]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const NearMiss refused[] = {
        {"Convert w = [0.5, 0.5], MW = [32.042, 18.015] g/mol to mole percents.", mass_to_mole,
         "the asked 'percent' is not a word of this capability"},
        {"Convert mass fractions w = [0.5, 0.5] with MW = [32.042, 18.015] g/mol to volume fractions.", mass_to_mole,
         "the asked 'volume' is not a word of this capability"},
        {"Convert mass fractions w = [0.5, 0.5] with MW = [32.042, 18.015] g/mol to mole ratios.", mass_to_mole,
         "the asked 'ratio' is not a word of this capability"},
        {"Convert mass fractions w = [0.5, 0.5] with MW = [32.042, 18.015] g/mol to mole fractions on a "
         "water-free basis.",
         mass_to_mole, "'free'"},
        {"Convert z = [0.5, 0.5] with MW = [32.042, 18.015] g/mol to mass fractions.", mass_to_mole,
         "the asked quantity is the input w"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

TEST(NamedResult, TheHeatRequiredIsTheHeatAddedWhileWarming) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* data = "Sensible heat: n = 2 kmol, a = 29, b = 0.002, T1 = 25 degC, T2 = 400 degC. ";
    constexpr const char* inputs = R"j({"n":"2 kmol","a":29.0,"b":0.002,"T1":"25 degC","T2":"400 degC"})j";
    constexpr const char* falling = R"j({"n":"2 kmol","a":29.0,"b":0.002,"T1":"400 degC","T2":"25 degC"})j";
    constexpr const char* ten_mol = R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j";
    const auto q = [&](const char* asked) { return std::string(data) + asked; };
    const std::string required = q("Heat required?");
    const std::string what_is = q("What is the heat required?");
    const Answered answered[] = {
        {required.c_str(), sensible, "Q", inputs},
        {what_is.c_str(), sensible, "Q", inputs},
        {"Heat 10 mol of gas from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K). Heat needed?", sensible, "Q",
         ten_mol},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string per_mole = q("Heat required per mole?");
    const std::string extra = q("Extra heat required?");
    const NearMiss refused[] = {
        {per_mole.c_str(), sensible, "", inputs},
        {extra.c_str(), sensible, "", inputs},
        {"Sensible heat: n = 2 kmol, a = 29, b = 0.002, cooled from 400 degC to 25 degC. Heat required?", sensible,
         "the heat needed to cool", falling},
        {"Sensible heat: n = 2 kmol, a = 29, b = 0.002, T1 = 400 degC, T2 = 25 degC. Heat needed?", sensible,
         "the heat needed to cool", falling},
        {"Ten moles of nitrogen at constant volume are heated from 300 K to 500 K; cp = 29 + 0.002 T J/(mol K). "
         "Heat required?",
         sensible, "'constant volume'", ten_mol},
        {"Ten moles of nitrogen at constant volume are heated from 300 K to 500 K; cp = 29 + 0.002 T J/(mol K). Q?",
         sensible, "'constant volume'", ten_mol},
    };
    for (const NearMiss& r : refused) expect_refused(r);
}

// "Flame temp?": the trade's clipped "temp" names the temperature the words
// around it name, no other; a temperature of another thing ("Inlet temp")
// or a change of it ("temp rise") is still not the result.

TEST(NamedResult, TheClippedTempIsTheTemperature) {
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* burner = "Propane burner, 15 % excess air, air and fuel at 100 degF. ";
    constexpr const char* inputs = R"j({"fuel":"C3H8","excess_air":0.15,"T_in":"100 degF"})j";
    const auto q = [&](const char* asked) { return std::string(burner) + asked; };
    const std::string flame_temp = q("Flame temp?");
    const std::string in_kelvin = q("Flame temp in K?");
    const Answered answered[] = {
        {flame_temp.c_str(), flame, "T_ad", inputs},
        {in_kelvin.c_str(), flame, "T_ad", inputs},
        {"Adiabatic flame temp of methane with stoichiometric air, reactants at 300 K?", flame, "T_ad",
         R"j({"fuel":"CH4","excess_air":0.0,"T_in":"300 K"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string inlet = q("Inlet temp?");
    const std::string rise = q("Adiabatic flame temp rise?");
    const NearMiss refused[] = {
        {inlet.c_str(), "chemeng_combustion_flue_gas", "'inlet'"},
        {rise.c_str(), flame, "'rise'", inputs},
    };
    for (const NearMiss& r : refused) expect_refused(r);
}

// "qi = 800 STB/D, Di = 0.25 1/yr, rate after 3 years?": after data stated
// as assignments, the last piece after a comma that names a result by its
// words asks for it as after a colon. A piece that asks for an input by its
// words, states a value of its own or names no result stays refused.

TEST(NamedResult, TheLastPieceAfterStatedDataAsksForItsResult) {
    constexpr const char* decline = "chemeng_exponential_decline";
    constexpr const char* data = "Exponential decline: qi = 800 STB/D, Di = 0.25 1/yr, ";
    constexpr const char* inputs = R"j({"qi":"800 STB/day","Di":"0.25 1/yr","t":"3 yr"})j";
    const auto q = [&](const char* asked) { return std::string(data) + asked; };
    const std::string rate = q("rate after 3 years?");
    const Answered answered[] = {
        {rate.c_str(), decline, "q", inputs},
        {"Exponential decline: qi = 800 STB/D, nominal D = 25 %/yr, rate after 3 years?", decline, "q",
         R"j({"qi":"800 STB/day","Di":"25 %/yr","t":"3 yr"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string initial = q("initial rate after 3 years?");
    const std::string stated = q("rate after 3 years is 500 STB/D?");
    const NearMiss refused[] = {
        {initial.c_str(), decline, "the asked quantity is the input qi", inputs},
        {stated.c_str(), decline, "", inputs},
    };
    for (const NearMiss& r : refused) expect_refused(r);
}

// "1000 kg of water ... Water temperature after 1 h?": the liquid named
// right after the tank's mass is the liquid whose temperature the result
// is. Another liquid, or the same word said again of the medium ("hot oil in
// the jacket"), or a word that goes on naming a mixture, stays refused.

TEST(NamedResult, TheLiquidNamedAfterTheBatchMassAsksForItsTemperature) {
    constexpr const char* batch = "chemeng_batch_heating_temperature";
    const auto tank = [](const char* liquid, const char* medium, const char* asked) {
        return std::string("Tank: 1000 kg of ") + liquid + " at 20 °C, cp 4180 J/(kg K). Jacket UA = 2000 W/K, " +
            medium + " in the jacket. " + asked;
    };
    constexpr const char* steam = "steam condensing at 120 °C";
    constexpr const char* inputs =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j";
    const std::string water = tank("water", steam, "What will the water temperature be after 1 h?");
    const std::string oil = tank("oil", steam, "Oil temperature after 1 h?");
    const Answered answered[] = {
        {water.c_str(), batch, "T", inputs},
        {oil.c_str(), batch, "T", inputs},
        {"A jacketed kettle holds m = 800 kg of oil (cp = 2.1 kJ/(kg K)) at T0 = 15 degC; steam at T_s = 150 degC "
         "heats it through UA = 1.2 kW/K. Oil temperature after t = 45 min?",
         batch, "T",
         R"j({"m":"800 kg","cp":"2.1 kJ/(kg*K)","UA":"1.2 kW/K","T_s":"150 degC","T0":"15 degC","t":"45 min"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string other = tank("oil", steam, "Water temperature after 1 h?");
    const std::string hot_water = tank("water", "hot water at 90 °C", "Water temperature after 1 h?");
    const std::string hot_oil = tank("oil", "hot oil at 200 °C", "Oil temperature after 1 h?");
    const std::string jacket = tank("oil", steam, "Jacket oil temperature after 1 h?");
    const std::string both = tank("oil", steam, "Oil and steam temperature after 1 h?");
    const NearMiss refused[] = {
        {other.c_str(), batch, "the asked 'water'", inputs},
        {hot_water.c_str(), batch, "the asked 'water'"},
        {hot_oil.c_str(), batch, "the asked 'oil'"},
        {jacket.c_str(), batch, "'jacket'", inputs},
        {both.c_str(), batch, "", inputs},
    };
    for (const NearMiss& r : refused) expect_refused(r);
}

// The mean residence time of a perfectly mixed reactor at constant density
// is V/v0, its space time: asked so of a CSTR named by the question, it is
// the CSTR's space time, though a tracer's residence-time capability words
// the result better. Where the two differ (a plug-flow or gas-phase reactor,
// a chain of tanks) or where the residence time is stated rather than asked,
// no space time is read.
TEST(NamedResult, MeanResidenceTimeOfAConstantDensityCstrIsItsSpaceTime) {
    constexpr const char* first = "chemeng_cstr_volume_first_order";
    constexpr const char* rtd = "chemeng_rtd_moments";
    const Answered answered[] = {
        {"First-order CSTR: v0 = 0.5 L/s, k = 0.004 1/s, X = 0.7. Mean residence time?", first, "tau",
         R"j({"v0":"0.5 L/s","k":"0.004 1/s","X":0.7})j"},
        {"Residence time τ for a first-order CSTR: v₀ = 0.01 m³/s, k = 0.001 s⁻¹, X = 90 %?", first, "tau",
         R"j({"v0":"0.01 m³/s","k":"0.001 s^-1","X":0.9})j"},
        {"Second-order CSTR: v0 = 10 L/s, k = 0.01 L/(mol s), CA0 = 1 mol/L, X = 0.8. What is the mean residence "
         "time in h?",
         "chemeng_cstr_volume_second_order", "tau",
         R"j({"v0":"10 L/s","k":"0.01 L/(mol*s)","CA0":"1 mol/L","X":0.8})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const NearMiss refused[] = {
        {"First-order PFR: v0 = 0.5 L/s, k = 0.004 1/s, X = 0.7. Residence time?", rtd, "it needs: t, C"},
        {"Gas-phase PFR, first order A -> 2B, eps = 1, v0 = 0.5 L/s, k = 0.004 1/s, X = 0.7. Mean residence time?",
         "chemeng_pfr_gas_volume_first_order", "the asked 'mean' is not a word of this capability"},
        {"Three CSTRs in series, first order: v0 = 0.5 L/s, k = 0.004 1/s, X = 0.7. Mean residence time?", rtd,
         "it needs: t, C"},
        {"First-order CSTR: v0 = 0.5 L/s, k = 0.004 1/s, X = 0.7. Residence time distribution variance?", rtd,
         "it needs: t, C"},
        {"First-order CSTR: v0 = 0.5 L/s, k = 0.004 1/s, mean residence time 600 s. Conversion?", rtd,
         "it needs: t, C"},
    };
    for (const NearMiss& r : refused) expect_refused(r);
}

// A moment said after the second of two asked results ("the rate and the
// cumulative production after infinite time") is that result's moment, as it
// would be asked alone: another case than the stated time, refused. A stated
// time, the results' own end ("at the outlet" of an exit concentration) or no
// moment at all keep the answer.
TEST(NamedResult, AMomentClosingTwoAskedResultsIsTheSecondOnesToo) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    constexpr const char* decline = "Exponential decline: qi 1000 bbl/d, Di 0.3 1/yr, t 2 yr. ";
    const std::string decline_inputs = R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j";
    const std::string infinite =
        std::string(decline) + "Find the rate and the cumulative production after infinite time.";
    const std::string abandonment =
        std::string(decline) + "Find the rate and the cumulative production at abandonment.";
    const std::string rate_last =
        std::string(decline) + "Find the cumulative production and the rate after infinite time.";
    const std::string plain = std::string(decline) + "Find the rate and the cumulative production.";
    const std::string at_t = std::string(decline) + "Find the rate and the cumulative production at t.";
    const NearMiss refused[] = {
        {infinite.c_str(), exponential, "the question asks for the result 'after infinite time'",
         decline_inputs.c_str()},
        {abandonment.c_str(), exponential, "the question asks for the result 'at abandonment'", decline_inputs.c_str()},
        {rate_last.c_str(), exponential, "the question asks for the result 'after infinite time'"},
        {"K=0.8; τ=120 s; θ=30 s; M=10; t=3 min. Find the output and the output after infinite time.",
         "chemeng_fopdt_step_response", "the question asks for the result 'after infinite time'"},
        {"k1 = 0.002 1/s, k2 = 0.001 1/s, CA0 = 1000 mol/m^3. Find t_max and the concentration of C after infinite "
         "time.",
         "chemeng_series_reaction_maximum", "the question asks for the result 'after infinite time'",
         R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3"})j"},
    };
    for (const NearMiss& r : refused) expect_refused(r);
    const Answered answered[] = {
        {plain.c_str(), exponential, "q", decline_inputs.c_str()},
        {at_t.c_str(), exponential, "q", decline_inputs.c_str()},
        {"k1 = 0.002 1/s, k2 = 0.001 1/s, CA0 = 1000 mol/m^3. Find t_max and CB_max.",
         "chemeng_series_reaction_maximum", "t_max", R"j({"k1":"0.002 1/s","k2":"0.001 1/s","CA0":"1000 mol/m^3"})j"},
        {"Second-order liquid reaction (-rA = k CA^2), k = 3e-4 m3/(mol*s), CA0 = 500 mol/m3, V = 1.2 m3, "
         "v0 = 2 L/s. X and CA at the outlet?",
         "chemeng_pfr_conversion_second_order", "X",
         R"j({"v0":"2 L/s","V":"1.2 m^3","k":"3e-4 m^3/(mol*s)","CA0":"500 mol/m^3"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// "the minimum number of stages" beside the minimum reflux ratio: an extreme
// asked of the second result must be a result that is that extreme. The
// stages at the stated reflux are no minimum number of stages; "the number of
// stages" is.
TEST(NamedResult, AMinimumAskedSecondMustBeAResultThatIsOne) {
    constexpr const char* mccabe = "chemeng_mccabe_thiele_stages";
    constexpr const char* column =
        "McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, saturated liquid feed, R = 2. ";
    constexpr const char* column_inputs = R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j";
    const std::string both = std::string(column) + "Minimum reflux ratio and minimum number of stages?";
    const std::string found = std::string(column) + "Find the minimum reflux ratio and the minimum number of stages.";
    const std::string ideal =
        std::string(column) + "Find the minimum reflux ratio and the minimum number of ideal stages.";
    const std::string at_r = std::string(column) + "Minimum reflux ratio and number of stages?";
    const NearMiss refused[] = {
        {both.c_str(), mccabe,
         "the question also asks for 'minimum number of stages', which this capability does not give", column_inputs},
        {found.c_str(), mccabe, "the question also asks for 'minimum number of stages'", column_inputs},
        {ideal.c_str(), mccabe, "which this capability does not give", column_inputs},
    };
    for (const NearMiss& r : refused) expect_refused(r);
    const Answered answered[] = {{at_r.c_str(), mccabe, "Rmin", column_inputs}};
    for (const Answered& a : answered) expect_answered(a);
}

// The fugacity of a phase is a pressure (phi P); the equations of state give
// its coefficient. Asked second, beside the compressibility, "the vapour
// fugacity" is refused as it is when asked alone; "the vapour fugacity
// coefficient" is answered.
TEST(NamedResult, AFugacityAskedSecondIsNoFugacityCoefficient) {
    constexpr const char* hexane = "PR EOS: n-hexane Tc 507.6 K, Pc 30.25 bar, omega 0.2975, at 400 K and 10 bar. ";
    constexpr const char* hexane_inputs =
        R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j";
    constexpr const char* methane = "SRK: methane at 250 K and 40 bar; Tc 190.6 K, Pc 45.99 bar, ω 0.011. ";
    constexpr const char* methane_inputs =
        R"j({"Tc":"190.6 K","Pc":"45.99 bar","omega":0.011,"T":"250 K","P":"40 bar"})j";
    constexpr const char* because =
        "the question also asks for the 'fugacity', but the result phi_vapour is the fugacity coefficient";
    const std::string pr = std::string(hexane) + "Find the vapour compressibility and the vapour fugacity.";
    const std::string pr_of = std::string(hexane) + "Find the vapour compressibility and the fugacity of the vapour.";
    const std::string srk = std::string(methane) + "Find the vapour compressibility and the vapour fugacity.";
    const std::string pr_phi =
        std::string(hexane) + "Find the vapour compressibility and the vapour fugacity coefficient.";
    const std::string srk_phi =
        std::string(methane) + "Find the vapour compressibility and the vapour fugacity coefficient.";
    const NearMiss refused[] = {
        {pr.c_str(), "chemeng_peng_robinson", because, hexane_inputs},
        {pr_of.c_str(), "chemeng_peng_robinson", because, hexane_inputs},
        {srk.c_str(), "chemeng_srk", because, methane_inputs},
    };
    for (const NearMiss& r : refused) expect_refused(r);
    const Answered answered[] = {
        {pr_phi.c_str(), "chemeng_peng_robinson", "Z_vapour", hexane_inputs},
        {srk_phi.c_str(), "chemeng_srk", "Z_vapour", methane_inputs},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// A head asked "as a pressure" is rho g h, a quantity of another kind than
// the head the capability gives; a pump's head as a pressure is its own
// result of that kind.
TEST(NamedResult, AResultAskedAsAQuantityOfAnotherKind) {
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* suction = "ps=1 atm pv=2.339 kPa rho=998 kg/m^3, zs=2 m hf=0.5 m. ";
    constexpr const char* suction_inputs =
        R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    const std::string as_pressure = std::string(suction) + "NPSHa as a pressure?";
    const std::string plain = std::string(suction) + "NPSHa?";
    const NearMiss refused[] = {
        {as_pressure.c_str(), npsh, "the question asks for the result as a pressure, which NPSHa is not",
         suction_inputs},
    };
    for (const NearMiss& r : refused) expect_refused(r);
    const Answered answered[] = {
        {plain.c_str(), npsh, "NPSHa", suction_inputs},
        {"Shaft power: p1 = 1 bar, p2 = 4 bar (both absolute), rho = 1000 kg/m3, Q = 36 m3/h, eta = 70 %. Head as a "
         "pressure?",
         "chemeng_pump_head", "dp_equivalent",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"36 m^3/h","eta":0.7})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// A result that is one part of a stream ("CO2 in the flue gas") is not
// what a question asking for the stream itself wants: the whole is no
// result of the capability. The part named, or the stream's make-up, is.
TEST(NamedResult, TheStreamAResultIsInIsNotTheResult) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* methane = R"j({"fuel":"CH4","excess_air":0.2})j";
    constexpr const char* propane = R"j({"fuel":"C3H8","excess_air":0.2})j";
    constexpr const char* why = "the whole flue gas, but the result n_CO2 is only the CO2 in the flue gas";
    const ask_expect::Refused refused[] = {
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. Flue gas per mol fuel?", flue, why, methane},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. How much flue gas per mol fuel?", flue, why, methane},
        {"Combustion flue gas: fuel = CH4, excess_air = 0.2. Flue gas?", flue, why, methane},
        {"Combustion of propane with 20 % excess air. Flue gas per mol fuel, dry basis?", flue, why, propane},
    };
    for (const ask_expect::Refused& q : refused) ask_expect::expect_refused(q);
    const ask_expect::Answered answered[] = {
        {"Combustion of propane with 20 % excess air. CO2 per mol fuel?", flue, "n_CO2", propane},
        {"Combustion of propane with 20 % excess air. CO2 in the flue gas per mol fuel?", flue, "n_CO2", propane},
        {"Combustion of propane with 20 % excess air. N2 per mol fuel?", flue, "n_N2", propane},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// Flue gas per kg fuel is the air and the fuel together; the air-fuel ratio
// shares only "per kg fuel" with it. A result none of whose words the asked
// head noun is, while that noun names another quantity of the capability,
// is not what is asked.
TEST(NamedResult, AResultFoundByItsBasisAloneIsNotTheAskedOne) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* propane = R"j({"fuel":"C3H8","excess_air":0.2})j";
    constexpr const char* methane = R"j({"fuel":"CH4","excess_air":0.2})j";
    const ask_expect::Refused refused[] = {
        {"Combustion of propane with 20 % excess air. Flue gas mass per kg fuel?", flue,
         "the question asks for 'Flue gas mass', but the result AFR_mass is the air-fuel ratio", propane},
        {"Combustion of propane with 20 % excess air. Flue gas per kg fuel?", flue, "the whole flue gas", propane},
    };
    for (const ask_expect::Refused& q : refused) ask_expect::expect_refused(q);
    const ask_expect::Answered answered[] = {
        {"Methane with 20 % excess air. How many kg of air per kg of fuel?", flue, "AFR_mass", methane},
        {"Combustion of CH4 with 20 % excess air. Air-fuel ratio by mass?", flue, "AFR_mass", methane},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// Every result asked after the first, in a list joined by commas or "and",
// is read as closely as one asked alone: the words that tell one result from
// its kin ("heavy", "distillate") must all be a result's own.
TEST(NamedResult, EveryLaterAskedResultIsReadAsCloselyAsTheSecond) {
    constexpr const char* split = "chemeng_binary_separator_balance";
    constexpr const char* column =
        "A column splits F = 200 kmol/h with zF = 0.45 into a distillate at xD = 0.97 and bottoms at xB = 0.03. ";
    constexpr const char* inputs = R"j({"F":"200 kmol/h","zF":0.45,"xD":0.97,"xB":0.03})j";
    const auto q = [&](const char* asked) { return std::string(column) + asked; };
    const std::string heavy_second = q("D and the recovery of the heavy component in the distillate?");
    const std::string heavy_third = q("D, B and the recovery of the heavy component in the distillate?");
    const std::string heavy_after_and = q("What are D and B, and the recovery of the heavy component in the distillate?");
    const std::string symbol_of_heavy = q("D, B and recovery_D of the heavy component?");
    const std::string both = q("D and B?");
    const std::string light = q("D, B and the recovery of the light component in the distillate?");
    const std::string hyphened = q("D, B and the light-component recovery in the distillate?");
    constexpr const char* not_heavy = "but the result recovery_D is not about the asked 'heavy'";
    const ask_expect::Refused refused[] = {
        {heavy_second.c_str(), split, not_heavy, inputs},
        {heavy_third.c_str(), split, not_heavy, inputs},
        {heavy_after_and.c_str(), split, not_heavy, inputs},
        {symbol_of_heavy.c_str(), split, "also asks for 'recovery_D of the heavy component'", inputs},
    };
    for (const ask_expect::Refused& r : refused) ask_expect::expect_refused(r);
    const ask_expect::Answered answered[] = {
        {both.c_str(), split, "D", inputs},
        {light.c_str(), split, "D", inputs},
        {hyphened.c_str(), split, "D", inputs},
    };
    for (const ask_expect::Answered& a : answered) ask_expect::expect_answered(a);
}

// A result asked of another tagged item than the one the data are given
// for, a total asked of values given per item, a count of equal items
// with more added after it, a list named in another order than its rows,
// and an item scaled as a whole: each leaves the reading open, with the
// form kept to what the question says of the item it describes.
TEST(NamedResult, AResultAskedOfAnotherItemOrOfAWholeIsNoReadingOfTheGivenOne) {
    const NearMiss refused[] = {
        {"Loop FIC-101 process: gain 1.8, three lags 2, 4 and 6 min. Ziegler-Nichols PID settings for FIC-102: what "
         "integral time?",
         "chemeng_ziegler_nichols_tuning", "the question asks about FIC-102, but its values are those of FIC-101",
         R"j({"K":1.8,"taus":[2.0,4.0,6.0],"t_unit":"min","controller":"PID"})j"},
        {"PFR R-201: 20 m³, feed 10 L/s, k = 0.001 1/s, first order. Conversion in R-202?",
         "chemeng_pfr_conversion_first_order", "the question asks about R-202, but its values are those of R-201"},
        {"Pump: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 72 m3/h (per pump, two running), "
         "efficiency 70 %. Total shaft power?",
         "chemeng_pump_head", "the question gives Q 'per pump' with two running and asks for the 'total'",
         R"j({"p1":"200 kPa","p2":"900 kPa","rho":"998 kg/m^3","Q":"72 m^3/h","eta":0.7})j"},
        {"Ziegler-Nichols PID settings for a process with gain K = 2 and two lags of 1 min each and a third of the "
         "same size. Controller gain?",
         "chemeng_ziegler_nichols_tuning", "the question says 'two lags of 1 min each' and adds more after them",
         R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        {"Raoult bubble pressure: Antoine log10 mmHg degC, toluene A 6.95464, B 1344.8, C 219.482; benzene A "
         "6.90565, B 1211.033, C 220.79; x = [0.4, 0.6] for benzene and toluene, T = 95 degC.",
         "chemeng_raoult_bubble_pressure", "the list of x is named 'for benzene and toluene', and the question first "
         "gives toluene"},
        {"A CSTR of V = 20 m3 is fed v0 = 0.01 m3/s; first order, k = 0.001 1/s. What conversion would a CSTR twice "
         "as large give?",
         "chemeng_cstr_conversion_first_order", "the question says 'twice' of V, a change of the value it gives",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
    const ask_expect::Answered answered[] = {
        {"Loop FIC-101 process: gain 1.8 (FIC-101), three lags 2, 4 and 6 min. Ziegler-Nichols PID settings for "
         "FIC-101: what integral time?",
         "chemeng_ziegler_nichols_tuning", "tauI", R"j({"K":1.8,"taus":[2.0,4.0,6.0],"t_unit":"min","controller":"PID"})j"},
        {"Ziegler-Nichols PI settings for a process with gain K = 2 and three equal lags of 1 min each. Integral time "
         "in s?",
         "chemeng_ziegler_nichols_tuning", "tauI", R"j({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PI"})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

// "40 wt% nitrogen and 60 wt% oxygen; molar masses ... for nitrogen and
// argon": a list named for a component the rest of the question never
// names, beside one it names that the list leaves out, is another
// mixture's, and the form leaves it empty. Names that match the mixture's
// (or whose names the question gives only there) keep the list.
TEST(NamedResult, AListNamedForAComponentTheMixtureLacksIsAnotherMixtures) {
    constexpr const char* fractions = "chemeng_mass_to_mole_fractions";
    constexpr const char* air =
        "A mixture of 40 wt% nitrogen and 60 wt% oxygen; molar masses 28.01 g/mol and 32.0 g/mol ";
    const std::string argon = std::string(air) + "for nitrogen and argon. Mole fractions?";
    const std::string oxygen = std::string(air) + "for nitrogen and oxygen. Mole fractions?";
    const auto bubble = [](const char* names) {
        return std::string("Raoult bubble pressure at 95 degC for x = [0.4, 0.6] (benzene, toluene), Antoine log10 "
                           "in mmHg and degC, rows [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]] for ") +
            names + ".";
    };
    const std::string toluene = bubble("benzene and toluene");
    const std::string xylene = bubble("benzene and xylene");
    const Answered answered[] = {
        {oxygen.c_str(), fractions, "z", R"j({"w":[0.4,0.6],"MW":[28.01,32.0]})j"},
        {"A gas of 50 wt% methane and 50 wt% ethane; MW = [16.04, 30.07] g/mol for methane and ethane. Mole "
         "fractions?",
         fractions, "z", R"j({"w":[0.5,0.5],"MW":[16.04,30.07]})j"},
        {"Mass fractions w = [0.4, 0.6]; molar masses 28.01 g/mol and 39.95 g/mol for nitrogen and argon. Mole "
         "fractions?",
         fractions, "z", R"j({"w":[0.4,0.6],"MW":[28.01,39.95]})j"},
        {toluene.c_str(), "chemeng_raoult_bubble_pressure", "P",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
         R"j("base":"log10","T":"95 degC"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const NearMiss refused[] = {
        {argon.c_str(), fractions,
         "the list of MW is named 'for nitrogen and argon', but the question's mixture holds oxygen, not argon",
         R"j({"w":[0.4,0.6]})j"},
        {"A gas of 50 wt% methane and 50 wt% ethane; MW = [16.04, 44.1] g/mol for methane and propane. Mole "
         "fractions?",
         fractions, "the question's mixture holds ethane, not propane", R"j({"w":[0.5,0.5]})j"},
        {xylene.c_str(), "chemeng_raoult_bubble_pressure",
         "the list of ant is named 'for benzene and xylene', but the question's mixture holds toluene, not xylene"},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// A result asked by the base of its symbol beside a word its meaning writes,
// whose clipped start is the symbol's subscript ("Outlet T?" for T_out,
// "Adiabatic flame T?" for T_ad), is that result. A word the meaning does
// not write ("Outer T?", "Flame T?"), another stream's ("Coolant outlet
// T?"), the symbol in another case ("Outlet t?") or another quantity
// ("Outlet P?") stays unread.
TEST(NamedResult, ASymbolsBaseBesideTheWordItsSubscriptClips) {
    constexpr const char* reactor = "chemeng_adiabatic_reactor_temperature";
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    const auto adiabatic = [](const char* asked) {
        return std::string("Adiabatic reactor: n0 = [1, 2, 0], nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], "
                           "[45, 0.02]], dH = -60000 J/mol at T_ref = 298.15 K, T_in = 400 K, key = 1, X = 0.8. ") +
            asked;
    };
    const auto burnt = [](const char* asked) {
        return std::string("Propane burns with 10 % excess air, fuel and air both entering at 27 °C. ") + asked;
    };
    constexpr const char* reactor_read = R"j({"n0":[1,2,0],"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],)j"
                                         R"j("dH":"-60000 J/mol","T_ref":"298.15 K","T_in":"400 K","key":1.0,"X":0.8})j";
    constexpr const char* flame_read = R"j({"fuel":"C3H8","excess_air":0.1,"T_in":"27 °C"})j";
    const std::string outlet = adiabatic("Outlet T?");
    const std::string flame_t = burnt("Adiabatic flame T?");
    const Answered answered[] = {
        {outlet.c_str(), reactor, "T_out", reactor_read},
        {flame_t.c_str(), flame, "T_ad", flame_read},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string outer = adiabatic("Outer T?");
    const std::string small_t = adiabatic("Outlet t?");
    const std::string coolant = adiabatic("Coolant outlet T?");
    const std::string pressure = adiabatic("Outlet P?");
    const std::string inlet = adiabatic("Inlet T?");
    const std::string flame_only = burnt("Flame T?");
    const NearMiss refused[] = {
        {outer.c_str(), reactor, "the asked 'outer' is not a word of this capability", reactor_read},
        {small_t.c_str(), reactor, "the asked quantity is written as the symbol 't'", reactor_read},
        {coolant.c_str(), reactor, "the asked 'coolant' is not a word of this capability", reactor_read},
        {pressure.c_str(), reactor, "the asked quantity is written as the symbol 'p'", reactor_read},
        {inlet.c_str(), reactor, "the asked 'inlet' is not a word of this capability", reactor_read},
        {flame_only.c_str(), flame, "the asked quantity is written as the symbol 't'", flame_read},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Packing height?", "height of packing?": the packing is what a packed
// height measures, so either wording asks for the packed height. Another
// measure of the packing (its volume, weight) or of a part of it (the
// support) is no result of the absorber.
TEST(NamedResult, ThePackingIsWhatAPackedHeightMeasures) {
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    constexpr const char* read = R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    const auto asked = [](const char* words) {
        return std::string("Packed absorber: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. ") + words;
    };
    const std::string packing_height = asked("Packing height?");
    const std::string height_of = asked("Height of packing?");
    const std::string height_of_the = asked("What is the height of the packing?");
    const Answered answered[] = {
        {packing_height.c_str(), absorber, "Z", read},
        {height_of.c_str(), absorber, "Z", read},
        {height_of_the.c_str(), absorber, "Z", read},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string volume = asked("Packing volume?");
    const std::string weight = asked("Packing weight?");
    const std::string support = asked("Height of the packing support?");
    const NearMiss refused[] = {
        {volume.c_str(), absorber, "the asked 'packing' is not a word of this capability", read},
        {weight.c_str(), absorber, "the asked 'packing' is not a word of this capability", read},
        {support.c_str(), absorber, "the result Z is not about the asked 'support'", read},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}

// "Steady radial flow of oil to a well (Darcy) and productivity index": the
// productivity index the name lists is that of the one well the oil flows
// to, so "of the well" asks for it as the bare name does. A well told apart
// from others ("well B", "well 2", "the wells") or said to be another one
// ("offset", "stimulated") is no more read than before.
TEST(NamedResult, TheProductivityIndexIsOfTheWellTheFlowGoesTo) {
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    constexpr const char* read =
        R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j";
    const auto asked = [](const char* words) {
        return std::string("Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, "
                           "re = 1000 ft, rw = 0.3 ft. ") +
            words;
    };
    const std::string of_the = asked("Productivity index of the well?");
    const std::string of_a = asked("What is the productivity index of a well?");
    const std::string before = "Productivity index of the well: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, "
                               "pw = 2500 psi, re = 1000 ft, rw = 0.3 ft?";
    const Answered answered[] = {
        {of_the.c_str(), darcy, "PI", read},
        {of_a.c_str(), darcy, "PI", read},
        {before.c_str(), darcy, "PI", read},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string tagged = asked("Productivity index of well B?");
    const std::string numbered = asked("Productivity index of well 2?");
    const std::string plural = asked("Productivity index of each of the wells?");
    const std::string offset = asked("Productivity index of the offset well?");
    const std::string stimulated = asked("Productivity index of the stimulated well?");
    const std::string observation = "Productivity index of an observation well: k = 100 md, h = 30 ft, mu = 1.5 cP, "
                                    "pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = 0.3 ft?";
    const std::string injection = asked("Productivity index of the injection well?");
    const NearMiss refused[] = {
        {tagged.c_str(), darcy, "well B", read},
        {numbered.c_str(), darcy, "well 2", read},
        {plural.c_str(), darcy, "the result PI is not about the asked 'well'", read},
        {offset.c_str(), darcy, "the result PI is not about the asked 'offset'", "{}"},
        {stimulated.c_str(), darcy, "stimulated", read},
        {observation.c_str(), darcy, "the result PI is not about the asked 'well'", read},
        {injection.c_str(), darcy, "the result PI is not about the asked 'injection'", read},
    };
    for (const NearMiss& q : refused) expect_refused(q);
}
