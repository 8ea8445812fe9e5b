// A value the reader places on the form must be as sure as in a complete
// reading: a person who completes a refused form computes with what it holds.
// Each table pairs questions whose value is not surely read, with the doubt
// that says why and the form that keeps only the sure values, with near
// neighbours in plain wording that must still be answered.
#include "ask_expect.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

using ask_expect::Answered;
using ask_expect::expect_answered;
using ask_expect::expect_refused;
using ask_expect::Refused;

constexpr const char* npsh = "chemeng_npsh_available";
constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
constexpr const char* kirchhoff_lists = R"j("nu":[-1,-0.5,1],"cp":[[29,0],[29.4,0.004],[30,0.01]])j";
constexpr const char* bubble = "chemeng_raoult_bubble_temperature";
constexpr const char* antoine = "ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]";
constexpr const char* batch = "chemeng_batch_conversion_first_order";
constexpr const char* stability = "chemeng_closed_loop_stability";

std::string bubble_question(const char* x_words, const char* ant_words) {
    return std::string("Bubble-point temperature of ") + x_words + " at P = 1 atm with " + antoine + ant_words +
        ", units mmHg_degC, base log10?";
}

// Words after an assigned value that change it (gauge pressure, a position
// below, heat released), a unit the reader does not know: the value stays
// off the form, and no other input takes its number.
TEST(PlacedValues, AValueWhoseWordsAreNotReadLeavesItsInputEmpty) {
    const std::string kirchhoff_form = std::string("{") + kirchhoff_lists + R"j(,"T0":"25 degC","T":"800 degC"})j";
    const Refused refused[] = {
        {"Net positive suction head available: p_s = 0.5 bar g, p_v = 4.2 kPa, rho = 995 kg/m^3, z_s = 1.5 m, "
         "h_f = 0.4 m. NPSHa?",
         npsh, "the words after p_s are not read",
         R"j({"p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
        {"Net positive suction head available: p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, z_s = 1.5 m below "
         "the pump, h_f = 0.4 m. NPSHa?",
         npsh, "the words after z_s are not read",
         R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","h_f":"0.4 m"})j"},
        {"Heat of reaction at T = 800 degC by Kirchhoff: nu = [-1, -0.5, 1], cp = [[29, 0], [29.4, 0.004], [30, "
         "0.01]], dH0 = 241.8 kJ/mol released at T0 = 25 degC?",
         kirchhoff, "the words after dH0 are not read", kirchhoff_form.c_str()},
        {"Net positive suction head available: suction pressure 0.5 bar gauge, p_v = 4.2 kPa, rho = 995 kg/m^3, "
         "z_s = 1.5 m, h_f = 0.4 m. NPSHa?",
         npsh, "the question says 'gauge' of 0.5, not the value of p_s",
         R"j({"p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
        // "mDarcy" is no unit the reader knows: 80 is k's all the same,
        // never the skin's.
        {"Steady radial flow to a well: k = 80 mDarcy, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = 250 m, "
         "rw = 0.1 m. Flow rate?",
         "chemeng_radial_darcy_flow", "k needs a unit of its kind",
         R"j({"h":"12 m","mu":"1.8 cP","pe":"200 bar","pw":"150 bar","re":"250 m","rw":"0.1 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string kirchhoff_answered =
        std::string("{") + kirchhoff_lists + R"j(,"dH0":"-241.8 kJ/mol","T0":"25 degC","T":"800 degC"})j";
    const Answered answered[] = {
        {"Net positive suction head available: p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, z_s = 1.5 m, h_f = "
         "0.4 m. NPSHa?",
         npsh, "NPSHa", R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
        {"Heat of reaction at T = 800 degC by Kirchhoff: nu = [-1, -0.5, 1], cp = [[29, 0], [29.4, 0.004], [30, "
         "0.01]], dH0 = -241.8 kJ/mol at T0 = 25 degC?",
         kirchhoff, "dH", kirchhoff_answered.c_str()},
        {"Steady radial flow to a well: k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = 250 m, "
         "rw = 0.1 m. Flow rate?",
         "chemeng_radial_darcy_flow", "q",
         R"j({"k":"80 md","h":"12 m","mu":"1.8 cP","pe":"200 bar","pw":"150 bar","re":"250 m","rw":"0.1 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Words after a value that only say again what its input is: the absolute
// mark of an absolute pressure, in a remark too ("(both absolute)"), and
// the input's own relation to what it is measured from ("above the pump
// inlet"), after the value or as its whole remark. A gauge remark, the
// other relation, another reference point or a remark that says more still
// leave the value off the form.
TEST(PlacedValues, WordsAfterAValueThatRestateItsInputAreRead) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* npsh_data = "p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3";
    const auto npsh_question = [&](const char* height) {
        return std::string("Net positive suction head available: ") + npsh_data + ", " + height +
            ", h_f = 0.4 m. NPSHa?";
    };
    const std::string above_inlet = npsh_question("z_s = 1.5 m above the pump inlet");
    const std::string above_pump = npsh_question("liquid surface z_s = 1.5 m above the pump");
    const std::string remark = npsh_question("z_s = 1.5 m (above the pump inlet)");
    const std::string lift_remark = npsh_question("z_s = 1.5 m (above the pump inlet, a suction lift)");
    const std::string lift_only = npsh_question("z_s = 1.5 m (suction lift)");
    const std::string below_pump = npsh_question("z_s = 1.5 m below the pump");
    const std::string above_surface = npsh_question("z_s = 1.5 m above the liquid surface");
    const std::string pump_above = npsh_question("with the pump above the tank, z_s = 1.5 m");
    constexpr const char* npsh_form = R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","h_f":"0.4 m"})j";
    const Answered answered[] = {
        {"Pump: p1 = 1 bar, p2 = 5 bar (both absolute), rho = 1000 kg/m^3. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"Pump: p1 = 100 kPa, p2 = 400 kPa (absolute), rho = 1000 kg/m3. What is H?", pump, "H",
         R"j({"p1":"100 kPa","p2":"400 kPa","rho":"1000 kg/m^3"})j"},
        {above_inlet.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
        {above_pump.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
        {remark.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Pump: p1 = 1 bar, p2 = 5 bar (both gauge), rho = 1000 kg/m^3. Total head?", pump,
         "the words after p2 are not read", R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j"},
        {below_pump.c_str(), npsh, "the words after z_s are not read", npsh_form},
        {above_surface.c_str(), npsh, "the words after z_s are not read", npsh_form},
        {lift_remark.c_str(), npsh, "the words after z_s are not read", npsh_form},
        // Words of the input's meaning that are no relation to a place: a
        // suction lift makes the height negative, and the gauges are named
        // the other way round.
        {lift_only.c_str(), npsh, "z_s", npsh_form},
        {"Pump head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, dz = 3 m (suction gauge above discharge gauge). H?",
         pump, "dz", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {pump_above.c_str(), npsh, "the question says 'pump above the', for which z_s is negative", npsh_form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Words of a pump question that say what its values already are or leave
// an optional input at its default: "both absolute" as a clause of its own
// after the two absolute pressures, gauges said to be level (no elevation
// between them), and "the pump" as what the power asked is of, as the
// capability's name says of every result it lists. Another side for the
// pressures, gauges level with something else, an elevation given beside
// level gauges, another machine or one pump of several named stay refused.
TEST(PlacedValues, PumpWordsThatRestateWhatTheValuesAreAreRead) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* head_form = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* power_form =
        R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"36 m^3/h","eta":0.7})j";
    const Answered answered[] = {
        {"Pump suction 1 bar, discharge 5 bar, both absolute, liquid density 1000 kg/m3. Total head?", pump, "H",
         head_form},
        {"Pump: p1 = 1 bar, p2 = 5 bar, water 1000 kg/m3, gauges level, Q = 36 m3/h, efficiency 70 %. Shaft power?",
         pump, "P_shaft", power_form},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, gauges at the same level. Total head?", pump, "H",
         head_form},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3; both gauges are at the same height. Total head?", pump,
         "H", head_form},
        {"Shaft power of a pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 36 m^3/h, eta = 70 %.", pump,
         "P_shaft", power_form},
        {"p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 36 m^3/h, pump efficiency 70 %. Hydraulic power of the "
         "pump?",
         pump, "P_hydraulic", power_form},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Pump suction 1 bar, discharge 5 bar, both gauge, liquid density 1000 kg/m3. Head?", pump, "both gauge"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, gauges level with the tank top. Total head?", pump,
         "'gauge' of the optional input dz", head_form},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, dz = 2 m, gauges level. Total head?", pump,
         "'gauges level'"},
        {"Shaft power of the motor: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 36 m^3/h, eta = 70 %.", pump,
         "not about the asked 'motor'", power_form},
        {"Pump 1: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 36 m^3/h; pump 2 runs at eta = 70 %. Shaft power "
         "of the pump?",
         pump, "eta for pump 2", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"36 m^3/h"})j"},
        {"Pump A: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 36 m^3/h, eta = 70 %. Shaft power of pump A?", pump,
         "not about the asked 'pump'", power_form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "z_s = -3 m (surface below the pump)": a minus sign and the input's own
// relation turned, below the same thing it is measured above, say the same
// suction lift the meaning takes as a negative height. A plain value beside
// "below", a remark with a number or a word the meaning does not have, a
// reference the meaning does not name, or "above" beside a minus sign leave
// the height off the form.
TEST(PlacedValues, AMinusSignWithItsTurnedRelationIsTheNegativeHeight) {
    constexpr const char* npsh = "chemeng_npsh_available";
    const auto npsh_question = [](const char* height) {
        return std::string("NPSH: p_s = 1 atm, p_v = 2.34 kPa, rho = 998 kg/m3, ") + height + ", h_f = 0.4 m. NPSHa?";
    };
    const std::string minus = npsh_question("z_s = -3 m (surface below the pump)");
    const std::string unicode_minus = npsh_question("z_s = \u22123 m (liquid surface below the pump inlet)");
    const std::string plain = npsh_question("z_s = 3 m (surface below the pump)");
    const std::string other_relation = npsh_question("z_s = -3 m (surface above the pump)");
    const std::string other_reference = npsh_question("z_s = -3 m (surface below the discharge flange)");
    const std::string other_word = npsh_question("z_s = -3 m (old surface below the pump)");
    const std::string with_number = npsh_question("z_s = -2 m (liquid surface 2 m above the pump)");
    constexpr const char* npsh_form = R"j({"p_s":"1 atm","p_v":"2.34 kPa","rho":"998 kg/m^3","h_f":"0.4 m"})j";
    constexpr const char* lift = R"j({"p_s":"1 atm","p_v":"2.34 kPa","rho":"998 kg/m^3","z_s":"-3 m","h_f":"0.4 m"})j";
    const Answered answered[] = {
        {minus.c_str(), npsh, "NPSHa", lift},
        {unicode_minus.c_str(), npsh, "NPSHa", lift},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {plain.c_str(), npsh, "the words after z_s are not read", npsh_form},
        {other_relation.c_str(), npsh, "the words after z_s are not read", npsh_form},
        {other_reference.c_str(), npsh, "the words after z_s are not read", npsh_form},
        {other_word.c_str(), npsh, "the words after z_s are not read", npsh_form},
        {with_number.c_str(), npsh, "the words after z_s are not read", npsh_form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A free height said below the very thing its input is measured above
// ("discharge gauge 2 m below the suction gauge" for the elevation of the
// discharge gauge above the suction gauge) is the input with its sign
// turned. So is "lower than" (or "higher than" with the two things the
// other way round) in a clause whose verb places the thing, and "below the
// pump" for the pump inlet where a verb places the liquid or a remark names
// the suction lift. A bare comparison or a bare "below the pump", a thing
// the meaning does not name (a nozzle, the pump's discharge), or the two
// things the other way round, leave the height off the form.
TEST(PlacedValues, AHeightBelowWhatItsInputIsMeasuredAboveIsNegative) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* pump_form = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j";
    const auto pump_question = [](const char* height) {
        return std::string("Pump head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, ") + height + ". H?";
    };
    const auto npsh_question = [](const char* height) {
        return std::string("Net positive suction head available: p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, ") +
            height + ", h_f = 0.4 m. NPSHa?";
    };
    const std::string gauge_below = pump_question("discharge gauge 2 m below the suction gauge");
    const std::string gauge_is_below = pump_question("the discharge gauge is 2 m below the suction gauge");
    const std::string surface_below = npsh_question("liquid surface 1.5 m below the pump inlet");
    const std::string is_lower = pump_question("the discharge gauge is 2 m lower than the suction gauge");
    const std::string sits_higher = pump_question("the suction gauge sits 2 m higher than the discharge gauge");
    const std::string being_below = pump_question("the discharge gauge being 2 m below the suction gauge");
    const std::string is_below_pump = npsh_question("the liquid level is 1.5 m below the pump");
    const std::string below_pump_lift = npsh_question("liquid level 1.5 m below the pump (suction lift)");
    const std::string pump_above_liquid = npsh_question("the pump 1.5 m above the liquid");
    constexpr const char* gauge_lower = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","dz":"-2 m"})j";
    constexpr const char* lift =
        R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"-1.5 m","h_f":"0.4 m"})j";
    const Answered answered[] = {
        {gauge_below.c_str(), pump, "H", gauge_lower},
        {gauge_is_below.c_str(), pump, "H", gauge_lower},
        {is_lower.c_str(), pump, "H", gauge_lower},
        {sits_higher.c_str(), pump, "H", gauge_lower},
        {being_below.c_str(), pump, "H", gauge_lower},
        {surface_below.c_str(), npsh, "NPSHa", lift},
        {is_below_pump.c_str(), npsh, "NPSHa", lift},
        {below_pump_lift.c_str(), npsh, "NPSHa", lift},
        {pump_above_liquid.c_str(), npsh, "NPSHa", lift},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string lower_than = pump_question("the discharge gauge 2 m lower than the suction gauge");
    const std::string nozzle = pump_question("discharge nozzle 2 m below the suction gauge");
    const std::string swapped = pump_question("suction gauge 2 m below the discharge gauge");
    const std::string more_words = pump_question("discharge gauge 2 m below the suction gauge level");
    const std::string below_pump = npsh_question("liquid surface 1.5 m below the pump");
    const std::string swapped_lower = pump_question("the suction gauge is 2 m lower than the discharge gauge");
    const std::string lower_nozzle = pump_question("the discharge gauge is 2 m lower than the suction nozzle");
    const std::string below_discharge = npsh_question("the liquid level is 1.5 m below the pump discharge");
    const std::string other_remark = npsh_question("liquid level 1.5 m below the pump (flooded suction)");
    const std::string tank_liquid = npsh_question("tank liquid 1.5 m below the pump (suction lift)");
    const std::string above_tank_liquid = npsh_question("the pump 1.5 m above the liquid in the tank");
    constexpr const char* npsh_form = R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","h_f":"0.4 m"})j";
    const Refused refused[] = {
        {lower_than.c_str(), pump, "the question says 'lower' of dz", pump_form},
        {swapped_lower.c_str(), pump, "the question says 'lower' of dz", pump_form},
        {lower_nozzle.c_str(), pump, "the question says 'lower' of dz", pump_form},
        {below_discharge.c_str(), npsh, "the question says 'below' of 1.5, which z_s is not", npsh_form},
        {other_remark.c_str(), npsh, "the question says 'below' of 1.5, which z_s is not", npsh_form},
        {tank_liquid.c_str(), npsh, "the question says 'below' of 1.5, which z_s is not", npsh_form},
        {above_tank_liquid.c_str(), npsh, "the question says 'pump above the' of z_s", npsh_form},
        {nozzle.c_str(), pump, "the question says 'below' of 2, which dz is not", pump_form},
        {swapped.c_str(), pump, "the question says 'below' of 2, which dz is not", pump_form},
        {more_words.c_str(), pump, "the question says 'below' of 2, which dz is not", pump_form},
        {below_pump.c_str(), npsh, "the question says 'below' of 1.5, which z_s is not", npsh_form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A verb that only says where a thing is ("sits", "stands", "lies") before
// its height over another reads as "is" does, and a height's clause may end
// with "and" and a new subject. The thing before the verb must still be the
// input's, and the height must still be said over or under something.
TEST(PlacedValues, AVerbThatPlacesAThingBeforeItsHeightIsRead) {
    constexpr const char* pump = "chemeng_pump_head";
    const auto pump_question = [](const char* height) {
        return std::string("Pump head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, ") + height + ". H?";
    };
    const auto npsh_question = [](const char* height) {
        return std::string("NPSH available: p_s = 1 atm, p_v = 2.34 kPa, rho = 998 kg/m^3, ") + height + ". NPSHa?";
    };
    const std::string gauge_sits = pump_question("the discharge gauge sits 2 m above the suction gauge");
    const std::string level_stands = npsh_question("the liquid level stands 4 m above the pump inlet, h_f = 0.5 m");
    const std::string pump_sits_and =
        npsh_question("the pump sits 1 m above the water surface and the friction loss is h_f = 0.5 m");
    const std::string lies_below_and =
        npsh_question("the liquid surface lies 3 m below the pump and the suction friction is h_f = 0.5 m");
    const Answered answered[] = {
        {gauge_sits.c_str(), pump, "H", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","dz":"2 m"})j"},
        {level_stands.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1 atm","p_v":"2.34 kPa","rho":"998 kg/m^3","z_s":"4 m","h_f":"0.5 m"})j"},
        {pump_sits_and.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1 atm","p_v":"2.34 kPa","rho":"998 kg/m^3","z_s":"-1 m","h_f":"0.5 m"})j"},
        {lies_below_and.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1 atm","p_v":"2.34 kPa","rho":"998 kg/m^3","z_s":"-3 m","h_f":"0.5 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string tank_sits = pump_question("the discharge tank sits 2 m above the suction gauge");
    const std::string tank_stands = npsh_question("the tank stands 4 m above the pump inlet, h_f = 0.5 m");
    const std::string stands_high = npsh_question("the liquid level stands 4 m high, h_f = 0.5 m");
    const std::string below_two = npsh_question("the liquid surface lies 3 m below the pump and tank B, h_f = 0.5 m");
    constexpr const char* npsh_form = R"j({"p_s":"1 atm","p_v":"2.34 kPa","rho":"998 kg/m^3","h_f":"0.5 m"})j";
    const Refused refused[] = {
        {tank_sits.c_str(), pump, "the words before 2 say 'tank', which dz is not",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {tank_stands.c_str(), npsh, "the words before 4 say 'tank', which z_s is not", npsh_form},
        {stands_high.c_str(), npsh, "the words before 4 say 'stand', which z_s is not", npsh_form},
        {below_two.c_str(), npsh, "the question says 'below' of 3, which z_s is not", npsh_form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "suction gauge 1.2 bar abs", "the discharge gauge reads 650 kPa abs":
// the gauge at a side of the pump, marked absolute, reads the pressure of
// that side. A reading not marked absolute is against the atmosphere, a
// gauge not at a side of its own ("suction vacuum gauge") names another
// thing, and a capability without gauges (the NPSH one's surface pressure)
// takes no gauge reading.
TEST(PlacedValues, TheGaugeAtASideOfThePumpReadsItsPressure) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Suction gauge reads 150 kPa abs, discharge gauge 650 kPa abs, liquid density 850 kg/m^3. Pump head?", pump,
         "", R"j({"p1":"150 kPa","p2":"650 kPa","rho":"850 kg/m^3"})j"},
        {"Pump: suction gauge 14.7 psia, discharge gauge 65 psia, rho = 1000 kg/m3. Head?", pump, "",
         R"j({"p1":"14.7 psi","p2":"65 psi","rho":"1000 kg/m^3"})j"},
        {"The suction gauge reads 1.2 bar absolute and the discharge gauge 5.5 bar absolute, the discharge gauge 2 m "
         "above the suction gauge; water 1000 kg/m3. Total head?",
         pump, "H", R"j({"p1":"1.2 bar","p2":"5.5 bar","rho":"1000 kg/m^3","dz":"2 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Suction gauge reads 150 kPa, discharge gauge 650 kPa, liquid density 850 kg/m^3. Pump head?", pump,
         "the words before 650 say 'gauge', which p2 is not", R"j({"rho":"850 kg/m^3"})j"},
        {"Pump: suction vacuum gauge 0.8 bar abs, discharge gauge 5 bar abs, rho = 1000 kg/m3. Head?", pump,
         "the words before 0.8 say 'gauge', which p1 is not", R"j({"p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"Pump: suction gauge 1 bar abs, discharge gauge 5 bar abs, gauges 2 m apart, water 1000 kg/m3. Total head?",
         pump, "dz", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"NPSH available: suction gauge reads 1.2 bar abs, p_v = 4.2 kPa, rho = 995 kg/m^3, z_s = 1.5 m, h_f = 0.4 m?",
         "chemeng_npsh_available", "the words before 1.2 say 'read', which p_s is not",
         R"j({"p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A liquid's level is the height of its surface: "liquid level" names the
// suction height as "liquid surface" does, above the pump inlet or, turned,
// below it. Below "the pump" (no inlet), below another place, or a word
// that says below beside a height written positive still leave it off the
// form. An open tank has the atmosphere on its surface: "open" restates a
// surface pressure of one atmosphere and contradicts any other.
// "drawn from an open tank at 1 atm whose surface is 2 m above the pump
// inlet": "whose" opens a clause about the tank, so the pressure before it
// is the tank's and the height after it is its surface's, above or (turned)
// below the inlet. A part of the tank that is not its surface ("whose
// bottom", "the tank bottom"), or a friction written as a pressure, leave
// the value off the form.
TEST(PlacedValues, AClauseOpenedByWhoseSaysWhatTheTanksValuesAre) {
    const auto question = [](const char* verb, const char* clause, const char* loss) {
        return std::string("Water (vapour pressure 2.339 kPa, density 998 kg/m3) is ") + verb +
            " from an open tank at 1 atm" + clause + "; " + loss + ". NPSHa?";
    };
    const std::string above = question("drawn", " whose surface is 2 m above the pump inlet", "suction friction loss 0.5 m");
    const std::string below = question("lifted", " whose surface lies 3 m below the pump inlet", "suction friction loss 0.5 m");
    const std::string level = question("pumped", " whose level is 2 m above the pump", "suction friction 0.5 m");
    const std::string bottom = question("drawn", " whose bottom is 2 m above the pump inlet", "suction friction loss 0.5 m");
    const std::string tank_bottom =
        question("pumped", "; the tank bottom is 2 m above the pump inlet", "suction friction loss 0.5 m");
    const std::string kpa_loss =
        question("drawn", " whose surface is 2 m above the pump inlet", "the suction line loses 5 kPa by friction");
    constexpr const char* raised = R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    constexpr const char* lifted = R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"-3 m","h_f":"0.5 m"})j";
    constexpr const char* no_height = R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","h_f":"0.5 m"})j";
    const Answered answered[] = {
        {above.c_str(), npsh, "NPSHa", raised},
        {below.c_str(), npsh, "NPSHa", lifted},
        {level.c_str(), npsh, "NPSHa", raised},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {bottom.c_str(), npsh, "the words before 2 say 'bottom', which z_s is not", no_height},
        {tank_bottom.c_str(), npsh, "the words before 2 say 'bottom', which z_s is not", no_height},
        {kpa_loss.c_str(), npsh, "it needs: p_s, p_v, h_f"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // The same clause of a slurry says whose viscosity the value is; one
    // given as a multiple of another fluid's leaves the form open.
    expect_answered({"A filter of 1 m² runs at a pressure difference of 1 bar on a slurry whose filtrate has viscosity "
                     "1 mPa·s. Cake resistance alpha = 1e11 m/kg, c = 20 kg/m³, medium resistance Rm = 1e10 1/m. "
                     "Filtrate volume after 10 min?",
                     "chemeng_cake_filtration_volume", "V",
                     R"j({"A":"1 m²","dP":"1 bar","mu":"1 mPa*s","alpha":"1e11 m/kg","c":"20 kg/m³","Rm":"1e10 1/m","t":"10 min"})j"});
    expect_refused({"A filter of 1 m² runs at a pressure difference of 1 bar on a slurry whose filtrate has twice the "
                    "viscosity of water, 1 mPa·s. Cake resistance alpha = 1e11 m/kg, c = 20 kg/m³, medium resistance "
                    "Rm = 1e10 1/m. Filtrate volume after 10 min?",
                    "chemeng_filtration_constants_fit", "it needs:"});
}

TEST(PlacedValues, ALiquidLevelIsItsSurfaceAndAnOpenTankIsAtTheAtmosphere) {
    const auto npsh_question = [](const char* height) {
        return std::string("Net positive suction head available: p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, ") +
            height + ", h_f = 0.4 m. NPSHa?";
    };
    const auto open_question = [](const char* pressure) {
        return std::string("NPSH available: open tank at p_s = ") + pressure +
            ", p_v = 4.2 kPa, rho = 995 kg/m^3, z_s = 1.5 m, h_f = 0.4 m?";
    };
    const std::string level_above = npsh_question("liquid level 1.5 m above the pump inlet");
    const std::string level_named = npsh_question("liquid level z_s = 1.5 m above the pump inlet");
    const std::string level_below = npsh_question("the liquid level is 1.5 m below the pump inlet");
    const std::string open_atm = open_question("1 atm");
    const std::string open_kpa = open_question("101.3 kPa");
    const std::string open_psia = open_question("14.7 psia");
    constexpr const char* at_atm = R"j("p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j";
    const std::string atm_form = std::string(R"j({"p_s":"1 atm",)j") + at_atm;
    const std::string kpa_form = std::string(R"j({"p_s":"101.3 kPa",)j") + at_atm;
    const std::string psia_form = std::string(R"j({"p_s":"14.7 psi",)j") + at_atm;
    const Answered answered[] = {
        {level_above.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
        {level_named.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
        {level_below.c_str(), npsh, "NPSHa",
         R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"-1.5 m","h_f":"0.4 m"})j"},
        {open_atm.c_str(), npsh, "NPSHa", atm_form.c_str()},
        {open_kpa.c_str(), npsh, "NPSHa", kpa_form.c_str()},
        {open_psia.c_str(), npsh, "NPSHa", psia_form.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string below_pump = npsh_question("liquid level 1.5 m below the pump");
    const std::string below_discharge = npsh_question("liquid level 1.5 m below the pump discharge");
    const std::string below_named = npsh_question("liquid level below the pump inlet, z_s = 1.5 m");
    const std::string open_two_bar = open_question("2 bar");
    const std::string open_one_bar = open_question("1 bar");
    constexpr const char* npsh_form = R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","h_f":"0.4 m"})j";
    const std::string open_form = std::string("{") + at_atm;
    const Refused refused[] = {
        {below_pump.c_str(), npsh, "the question says 'below' of 1.5, which z_s is not", npsh_form},
        {below_discharge.c_str(), npsh, "the question says 'below' of 1.5, which z_s is not", npsh_form},
        {below_named.c_str(), npsh, "the question says 'below' of z_s", npsh_form},
        {open_two_bar.c_str(), npsh, "the vessel is open, which puts the atmosphere on its surface", open_form.c_str()},
        // An atmosphere's worth written in bar is near, not the same.
        {open_one_bar.c_str(), npsh, "the question asks about 'open'", nullptr},
        // The open vessel is named outside the sentence that asks.
        {"Net positive suction head available: open tank at p_s = 2 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, "
         "z_s = 1.5 m, h_f = 0.4 m. NPSHa?",
         npsh, "the vessel is open, which puts the atmosphere on its surface", open_form.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The same two heights named another way: "beneath" for "below", a pump's
// centreline for its inlet, the water's surface for the liquid's, and the
// pump (or its inlet) above the liquid surface, which is the surface below
// it. A surface of something else, a place of the pump that is not its
// inlet, or a relation that is not the meaning's keep the height off the
// form. Where the height's own words say the meaning's relation, a pump
// named elsewhere in the question does not turn it; a suction lift said of
// the whole question still contradicts it.
TEST(PlacedValues, AHeightNamedByItsOtherEndOrAnotherWordForItsPlaceIsPlaced) {
    const auto npsh_question = [](const char* height) {
        return std::string("Net positive suction head available: p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, ") +
            height + ", h_f = 0.4 m. NPSHa?";
    };
    const auto pump_question = [](const char* height) {
        return std::string("Pump head: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, ") + height + ". H?";
    };
    constexpr const char* lift_form =
        R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"-1.5 m","h_f":"0.4 m"})j";
    const std::string centreline = npsh_question("liquid level 1.5 m below the pump centreline");
    const std::string beneath = npsh_question("surface 1.5 m beneath the pump inlet");
    const std::string water_surface = npsh_question("the water surface is 1.5 m below the pump inlet");
    const std::string inlet_above = npsh_question("pump inlet 1.5 m above the liquid surface");
    const std::string pump_sits = npsh_question("the pump sits 1.5 m above the water surface");
    const std::string gauges_swapped = pump_question("suction gauge 2 m above the discharge gauge");
    const Answered answered[] = {
        {centreline.c_str(), npsh, "NPSHa", lift_form},
        {beneath.c_str(), npsh, "NPSHa", lift_form},
        {water_surface.c_str(), npsh, "NPSHa", lift_form},
        {inlet_above.c_str(), npsh, "NPSHa", lift_form},
        {pump_sits.c_str(), npsh, "NPSHa", lift_form},
        {gauges_swapped.c_str(), "chemeng_pump_head", "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","dz":"-2 m"})j"},
        {"Pump suction: p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, liquid surface z_s = 1.5 m above the "
         "pump inlet, h_f = 0.4 m. NPSH available?",
         npsh, "NPSHa", R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"1.5 m","h_f":"0.4 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string discharge_above = npsh_question("pump discharge 1.5 m above the liquid surface");
    const std::string above_bottom = npsh_question("pump inlet 1.5 m above the tank bottom");
    const std::string ground = npsh_question("the ground surface 1.5 m below the pump inlet");
    const std::string beneath_pump = npsh_question("liquid surface 1.5 m beneath the pump");
    const std::string nozzle = pump_question("suction nozzle 2 m above the discharge gauge");
    constexpr const char* npsh_form = R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","h_f":"0.4 m"})j";
    const Refused refused[] = {
        {discharge_above.c_str(), npsh, "the words before 1.5 say 'discharge', which z_s is not", npsh_form},
        {above_bottom.c_str(), npsh, "the question says 'pump inlet above the' of z_s", npsh_form},
        {ground.c_str(), npsh, "the question says 'below' of 1.5, which z_s is not", npsh_form},
        {beneath_pump.c_str(), npsh, "the question says 'beneath' of z_s", npsh_form},
        {nozzle.c_str(), "chemeng_pump_head", "the words before 2 say 'nozzle', which dz is not",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"NPSH available for a suction lift: p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, liquid surface "
         "z_s = 1.5 m above the pump inlet, h_f = 0.4 m?",
         npsh, "for which z_s is negative", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The liquid surface above the pump inlet is negative for a suction lift:
// a lift named beside a plain height gives its size, the input with its
// sign turned, and "(suction lift)" after a negative value restates the
// sign. Another quantity of the lift (a maximum, a total that adds the
// friction), a lift that is also said to be above the inlet, a positive
// value called a lift, or a remark naming another case keep it off.
TEST(PlacedValues, ASuctionLiftIsTheLiquidSurfaceBelowThePump) {
    const auto npsh_question = [](const char* height) {
        return std::string("Net positive suction head available: p_s = 1.5 bar, p_v = 4.2 kPa, rho = 995 kg/m^3, ") +
            height + ", h_f = 0.4 m. NPSHa?";
    };
    constexpr const char* lift_form =
        R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","z_s":"-1.5 m","h_f":"0.4 m"})j";
    const std::string lift_of = npsh_question("suction lift of 1.5 m");
    const std::string lift_plain = npsh_question("suction lift 1.5 m");
    const std::string lift_after = npsh_question("a 1.5 m suction lift");
    const std::string remark = npsh_question("z_s = -1.5 m (suction lift)");
    const Answered answered[] = {
        {lift_of.c_str(), npsh, "NPSHa", lift_form},
        {lift_plain.c_str(), npsh, "NPSHa", lift_form},
        {lift_after.c_str(), npsh, "NPSHa", lift_form},
        {remark.c_str(), npsh, "NPSHa", lift_form},
        {"NPSH available for a pump with a suction lift of 5 ft: p_s = 14.7 psia, p_v = 0.5 psia, rho = 62.3 "
         "lbm/ft3, h_f = 1 ft.",
         npsh, "NPSHa", R"j({"p_s":"14.7 psi","p_v":"0.5 psi","rho":"62.3 lbm/ft^3","z_s":"-5 ft","h_f":"1 ft"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* npsh_form = R"j({"p_s":"1.5 bar","p_v":"4.2 kPa","rho":"995 kg/m^3","h_f":"0.4 m"})j";
    const std::string maximum = npsh_question("maximum suction lift of 1.5 m");
    const std::string total = npsh_question("total suction lift of 1.5 m");
    const std::string placed_above = npsh_question("suction lift of 1.5 m above the pump inlet");
    const std::string positive_remark = npsh_question("z_s = 1.5 m (suction lift)");
    const std::string named_lift = npsh_question("suction lift z_s = 1.5 m");
    const std::string flooded = npsh_question("z_s = -1.5 m (flooded suction)");
    const Refused refused[] = {
        {maximum.c_str(), npsh, "the question says 'suction lift' of z_s, which is negative for it", npsh_form},
        {total.c_str(), npsh, "the question says 'suction lift' of z_s, which is negative for it", npsh_form},
        {placed_above.c_str(), npsh, "the question says 'suction lift' of z_s, which is negative for it", npsh_form},
        {positive_remark.c_str(), npsh, "the words after z_s are not read", npsh_form},
        {named_lift.c_str(), npsh, "the question says 'suction lift' of z_s, which is negative for it", npsh_form},
        {flooded.c_str(), npsh, "the words after z_s are not read", npsh_form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The integral time of a PI loop is its reset time: "reset time 20 s" and,
// in a time unit, "reset 6 min" fill it. A reset rate in repeats per
// minute is its inverse, "time" alone could be any time of the loop, and a
// reset beside a stated tauI is a second value of it.
TEST(PlacedValues, AResetTimeIsTheIntegralTime) {
    constexpr const char* pi_loop = "chemeng_pi_loop_margins";
    const Answered answered[] = {
        {"PI loop: Kc = 0.5, reset time 20 s, K = 1.5, taus = [10, 5, 2] s. Gain margin?", pi_loop, "GM",
         R"j({"Kc":0.5,"tauI":"20 s","K":1.5,"taus":[10,5,2],"t_unit":"s"})j"},
        {"PI loop: Kc = 0.8, reset 6 min, K = 1.5, taus = [4, 2, 1] min. Phase margin?", pi_loop, "PM_deg",
         R"j({"Kc":0.8,"tauI":"6 min","K":1.5,"taus":[4,2,1],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    constexpr const char* form = R"j({"Kc":1.0,"K":2.0,"taus":[1,1,1],"t_unit":"min"})j";
    const Refused refused[] = {
        {"PI loop: Kc = 1, reset 0.2 repeats/min, K = 2, taus = [1, 1, 1] min. Gain margin?", pi_loop,
         "it needs: tauI", form},
        {"PI loop: Kc = 1, time 5 min, K = 2, taus = [1, 1, 1] min. Gain margin?", pi_loop,
         "the question gives 'time 5 min' without saying which", form},
        {"PI loop: Kc = 1, reset 5 min, tauI = 4 min, K = 2, taus = [1, 1, 1] min. Gain margin?", pi_loop,
         "the question gives tauI = 4 min and 5 min ('reset')", form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "an open tank at 101.3 kPa", "a sump at 0.9 bar": the pressure a vessel
// is at is the pressure on its liquid's surface. A second pressure left
// over (a flange's), a gauge mark, an open tank at another pressure than
// the atmosphere's, or a value no real vessel holds keep the doubt.
TEST(PlacedValues, AVesselsPressureIsThePressureOnItsSurface) {
    constexpr const char* rest = R"j("p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    const std::string kpa_form = std::string(R"j({"p_s":"101.325 kPa",)j") + rest;
    const std::string sump_form = std::string(R"j({"p_s":"0.9 bar",)j") + rest;
    constexpr const char* psia_form =
        R"j({"p_s":"14.7 psi","p_v":"0.5 psi","rho":"998 kg/m^3","z_s":"6 ft","h_f":"2 ft"})j";
    const Answered answered[] = {
        {"NPSH available: open tank at 101.325 kPa, vapour pressure 2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, "
         "h_f = 0.5 m?",
         npsh, "NPSHa", kpa_form.c_str()},
        {"NPSH available: water drawn from a sump at 0.9 bar, vapour pressure 2.339 kPa, rho = 998 kg/m^3, "
         "z_s = 2 m, h_f = 0.5 m?",
         npsh, "NPSHa", sump_form.c_str()},
        {"NPSH available: open tank at 14.7 psia, vapour pressure 0.5 psia, density 998 kg/m3, level 6 ft above "
         "the pump, suction friction 2 ft.",
         npsh, "NPSHa", psia_form},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string form = std::string("{") + rest;
    const Refused refused[] = {
        {"NPSH available: open tank at 101.325 kPa, pressure at the suction flange 1.1 bar, vapour pressure "
         "2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m?",
         npsh, "it needs: p_s, p_v", nullptr},
        {"NPSH available: tank at 0.5 barg, vapour pressure 2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m?",
         npsh, "it needs: p_s", form.c_str()},
        {"NPSH available: open tank at 2 bar, vapour pressure 2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m?",
         npsh, "the vessel is open, which puts the atmosphere on its surface", form.c_str()},
        // "mbar" slipped to "bar": no vessel holds a thousand bar.
        {"NPSH available: tank at 1013 bar, vapour pressure 2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m?",
         npsh, "far outside any real absolute pressure on the suction liquid surface", form.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "water at 20 °C (p_v = 2.339 kPa)": with no temperature among the
// inputs, the liquid's one temperature is why its vapour pressure has its
// value. A second temperature (the pumping one), a temperature the result
// is asked at or one said of the tank, or no vapour pressure stated at all
// leave the value over.
TEST(PlacedValues, TheLiquidsOneTemperatureIsWhyItsVapourPressureIsWhatItIs) {
    constexpr const char* form =
        R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    const Answered answered[] = {
        {"NPSH available for water at 20 degC: p_s = 1 atm, p_v = 2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, "
         "h_f = 0.5 m. What is NPSHa?",
         npsh, "NPSHa", form},
        {"NPSH available: p_s = 1 atm, p_v = 2.339 kPa at 20 degC, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m. "
         "What is NPSHa?",
         npsh, "NPSHa", form},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"NPSH available: p_s = 1 atm, p_v = 2.339 kPa at 20 degC, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m, the "
         "water is pumped at 60 degC. What is NPSHa?",
         npsh, "2 stated value(s) could not be placed"},
        {"NPSH available for water at 20 degC: p_s = 1 atm, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m. What is NPSHa?",
         npsh, "it needs: p_v"},
        {"NPSH available: p_s = 1 atm, p_v = 2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m. What is NPSHa at "
         "60 degC?",
         npsh, "1 stated value(s) could not be placed"},
        {"NPSH available: p_s = 1 atm, p_v = 2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m. The tank is at "
         "50 degC. What is NPSHa?",
         npsh, "1 stated value(s) could not be placed"},
        {"NPSH available: p_s = 1 atm, p_v = 2.339 kPa, rho = 998 kg/m^3, z_s = 2 m, h_f = 0.5 m. The water warms by "
         "30 degC in the line. What is NPSHa?",
         npsh, "1 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "water at 60 °C (pv = 19.9 kPa, ...)": a bracket right after the
// temperature that holds the vapour pressure says it is that temperature's,
// in a question with no question mark and for any liquid named. A bracket
// without the vapour pressure, a second temperature in it, or a result asked
// at the temperature leave the value over.
TEST(PlacedValues, AVapourPressureInBracketsAfterTheTemperatureIsAtIt) {
    constexpr const char* form =
        R"j({"p_s":"101.3 kPa","p_v":"19.9 kPa","rho":"983 kg/m^3","z_s":"3 m","h_f":"0.8 m"})j";
    const Answered answered[] = {
        {"NPSHa: open tank at 101.3 kPa, water at 60 °C (pv = 19.9 kPa, rho = 983 kg/m3), level 3 m above the pump, "
         "suction losses 0.8 m.",
         npsh, "NPSHa", form},
        {"NPSHa: open tank at 101.3 kPa abs, water @ 60 °C (pv = 19.9 kPa, rho = 983 kg/m3), level 3 m above pump, "
         "suction friction 0.8 m. NPSHa?",
         npsh, "NPSHa", form},
        {"NPSH available? Benzene at 30 °C (vapour pressure 15.9 kPa, density 870 kg/m3), open tank at 101.3 kPa, "
         "surface 2 m above the pump inlet, suction friction 0.5 m.",
         npsh, "NPSHa",
         R"j({"p_s":"101.3 kPa","p_v":"15.9 kPa","rho":"870 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"NPSHa: open tank at 101.3 kPa, water at 60 °C (rho = 983 kg/m3), pv = 19.9 kPa, level 3 m above the pump, "
         "suction losses 0.8 m.",
         npsh, "1 stated value(s) could not be placed", form},
        // The vapour pressure said at 20 °C is not the 60 °C water's.
        {"NPSHa: open tank at 101.3 kPa, water at 60 °C (pv = 19.9 kPa at 20 °C, rho = 983 kg/m3), level 3 m above "
         "the pump, suction losses 0.8 m.",
         npsh, "p_v is given at 20 °C, another temperature than the 60 °C the question is at",
         R"j({"p_s":"101.3 kPa","rho":"983 kg/m^3","z_s":"3 m","h_f":"0.8 m"})j"},
        {"NPSHa at 60 °C (pv = 19.9 kPa): open tank at 101.3 kPa, rho = 983 kg/m3, level 3 m above the pump, suction "
         "losses 0.8 m.",
         npsh, "1 stated value(s) could not be placed", form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A delta written for the "d" of a symbol ("ΔP", "Δz") names the input or
// result that is a difference: the pressure difference of a filter, the
// elevation of one gauge above the other, the pressure drop of a bed asked
// for. A delta before a symbol that is no difference (the particle diameter
// dp) or before no symbol of the capability names nothing.
TEST(PlacedValues, ADeltaNamesTheDifferenceWrittenWithD) {
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* filtration = "chemeng_cake_filtration_volume";
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Constant-pressure cake filtration: A = 1 m^2, ΔP = 1 bar, mu = 1 cP, alpha = 1e11 m/kg, c = 20 kg/m^3, "
         "Rm = 1e10 1/m, t = 10 min. Filtrate volume?",
         filtration, "V",
         R"j({"A":"1 m^2","dP":"1 bar","mu":"1 cP","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Δz = 2 m. H?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","dz":"2 m"})j"},
        {"Carman correlation: dp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 1 mPa s, L = 1 m. ΔP?",
         carman, "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 mPa*s","L":"1 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Carman correlation: Δp = 0.8 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 1 mPa s, L = 1 m. "
         "Pressure drop?",
         carman, "it needs: dp", R"j({"eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 mPa*s","L":"1 m"})j"},
        {"Pump: p1 = 1 bar, Δp = 4 bar, rho = 1000 kg/m^3. Head?", pump, "it needs: p2",
         R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j"},
        {"Constant-pressure cake filtration: A = 1 m^2, ΔT = 1 bar, mu = 1 cP, alpha = 1e11 m/kg, c = 20 kg/m^3, "
         "Rm = 1e10 1/m, t = 10 min. Filtrate volume?",
         filtration, "it needs: dP"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The pressure a slurry is fed at ("slurry fed at 3 bar", "feed supplied at
// 300 kPa") or a pressure read against vacuum ("45 psia", "2 bar(a)") is the
// pressure at one place, not the difference across cake and cloth: it stays
// off the form. A filtration run "at 2 bar", a stated pressure difference or
// dP itself is the difference.
TEST(PlacedValues, AFeedPressureIsNoPressureDifference) {
    constexpr const char* cake = "chemeng_cake_filtration_volume";
    constexpr const char* cake_data =
        ", A = 1 m^2, mu = 1 mPa s, alpha = 1e11 m/kg, c = 20 kg/m3, Rm = 1e10 1/m, t = 10 min. Filtrate volume?";
    constexpr const char* cake_kept =
        R"j({"A":"1 m^2","mu":"1 mPa*s","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j";
    constexpr const char* fit = "chemeng_filtration_constants_fit";
    constexpr const char* fit_head = "Filtration constants: t = [60, 120, 180, 240] s, V = [0.5, 0.8, 1.05, 1.26] L, "
                                     "A = 0.1 m2, ";
    constexpr const char* fit_tail = ", mu = 1 mPa s, c = 20 kg/m3. alpha?";
    constexpr const char* fit_kept = R"j({"t":[60,120,180,240],"V":[0.5,0.8,1.05,1.26],"t_unit":"s","v_unit":"L",)j"
                                     R"j("A":"0.1 m^2","mu":"1 mPa*s","c":"20 kg/m^3"})j";
    const auto cake_with = [&](const char* head) { return std::string("Cake filtration") + head + cake_data; };
    const auto fit_with = [&](const char* middle) { return std::string(fit_head) + middle + fit_tail; };

    const std::string absolute = cake_with(": slurry fed at 3 bar absolute");
    const std::string psia = cake_with(": slurry fed at 45 psia");
    const std::string abs = cake_with(": slurry fed at 3 bar abs");
    const std::string bare = cake_with(": slurry fed at 3 bar");
    const std::string supplied = cake_with(": feed supplied at 300 kPa");
    const std::string vacuum_receiver = cake_with(": slurry fed at 3 bar absolute, filtrate to a vacuum receiver");
    const std::string slurry = fit_with("slurry at 2 bar absolute");
    const std::string feed = fit_with("feed at 3 bar");
    const std::string marked = fit_with("2 bar(a) slurry pressure");
    const Refused refused[] = {
        {absolute.c_str(), cake,
         "the question gives 'slurry fed at 3 bar absolute', the pressure at one place, not a difference, and dP is "
         "the pressure difference across cake and medium",
         cake_kept},
        {psia.c_str(), cake, "'slurry fed at 45 psia', the pressure at one place", cake_kept},
        {abs.c_str(), cake, "'slurry fed at 3 bar abs', the pressure at one place", cake_kept},
        {bare.c_str(), cake, "'slurry fed at 3 bar', the pressure at one place", cake_kept},
        {supplied.c_str(), cake, "'feed supplied at 300 kPa', the pressure at one place", cake_kept},
        {vacuum_receiver.c_str(), cake, "it needs: dP", nullptr},
        {slurry.c_str(), fit, "'slurry at 2 bar absolute', the pressure at one place", fit_kept},
        {feed.c_str(), fit, "'feed at 3 bar', the pressure at one place", fit_kept},
        {marked.c_str(), fit, "'2 bar(a)', the pressure at one place", fit_kept},
    };
    for (const Refused& q : refused) expect_refused(q);

    constexpr const char* cake_inputs = R"j({"A":"1 m^2","dP":"2 bar","mu":"1 mPa*s","alpha":"1e11 m/kg",)j"
                                        R"j("c":"20 kg/m^3","Rm":"1e10 1/m","t":"10 min"})j";
    constexpr const char* fit_inputs = R"j({"t":[60,120,180,240],"V":[0.5,0.8,1.05,1.26],"t_unit":"s",)j"
                                       R"j("v_unit":"L","A":"0.1 m^2","dP":"2 bar","mu":"1 mPa*s","c":"20 kg/m^3"})j";
    const std::string difference = cake_with(" under a pressure difference of 2 bar:");
    const std::string assigned = cake_with(": dP = 2 bar");
    const std::string filtered = fit_with("filtered at 2 bar");
    const std::string fit_assigned = fit_with("dP = 2 bar");
    const Answered answered[] = {
        {difference.c_str(), cake, "V", cake_inputs},
        {assigned.c_str(), cake, "V", cake_inputs},
        {filtered.c_str(), fit, "alpha", fit_inputs},
        {fit_assigned.c_str(), fit, "alpha", fit_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A list whose items the words order otherwise (coefficients from the lowest
// power, components named in another order than the other list's) would be
// read in the wrong order: it stays off the form.
TEST(PlacedValues, ListsInAnOrderTheWordsChangeAreLeftEmpty) {
    const std::string reordered = bubble_question("x = [0.6, 0.4] for toluene and benzene", " for benzene and toluene");
    const std::string remarked = bubble_question("x = [0.6, 0.4] (toluene, benzene)", " for benzene and toluene");
    const Refused refused[] = {
        {reordered.c_str(), bubble, "the items of x are named in orders that differ",
         R"j({"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
        {remarked.c_str(), bubble, "the items of ant are named in orders that differ",
         R"j({"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
        {"Closed-loop stability: num = [1], den = [6, 11, 6, 1] (lowest power of s first), Kc = 10. Largest real "
         "part?",
         stability, "the words after den are not read", R"j({"num":[1],"Kc":10.0})j"},
        {"Closed-loop stability: num = [1], den = [6, 11, 6, 1], lowest power of s first, Kc = 10. Largest real "
         "part?",
         stability, "the words after the list of den say 'lowest power of s first'", R"j({"num":[1],"Kc":10.0})j"},
        {"Closed-loop stability: num = [1], den = [6, 11, 6, 1] in ascending powers of s, Kc = 10. Largest real "
         "part?",
         stability, "the words after the list of den say 'ascending powers'", R"j({"num":[1],"Kc":10.0})j"},
        // The order written before the list, in the words of another value:
        // the words are den's, and num's one item has no order.
        {"A process has num = [1] and a denominator written with the lowest power of s first, den = [6, 11, 6, 1]. "
         "Kc = 10. Largest real part?",
         stability, "the words before the list of den say 'lowest power of s first'", R"j({"num":[1],"Kc":10.0})j"},
        {"Closed-loop stability: num = [2, 1], den = [1, 6, 11, 6] with the highest power of s last, Kc = 10. Largest "
         "real part?",
         stability, "the words after the list of den say 'highest power of s last'", R"j({"num":[2,1],"Kc":10.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string same_order =
        bubble_question("x = [0.4, 0.6] for benzene and toluene", " for benzene and toluene");
    const std::string unnamed = bubble_question("x = [0.6, 0.4]", "");
    const Answered answered[] = {
        {same_order.c_str(), bubble, "T",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
        {unnamed.c_str(), bubble, "T",
         R"j({"x":[0.6,0.4],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
        {"Closed-loop stability: num = [1], den = [1, 6, 11, 6], Kc = 10. Largest real part?", stability, "max_real",
         R"j({"num":[1],"den":[1,6,11,6],"Kc":10.0})j"},
        // The order the input's meaning writes, said again.
        {"Closed-loop stability: num = [1], den = [1, 6, 11, 6] with the highest power of s first, Kc = 10. Largest "
         "real part?",
         stability, "max_real", R"j({"num":[1],"den":[1,6,11,6],"Kc":10.0})j"},
        {"Closed-loop stability with the highest power first: num = [1], den = [1, 6, 11, 6], Kc = 10. Largest real "
         "part?",
         stability, "max_real", R"j({"num":[1],"den":[1,6,11,6],"Kc":10.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Components named after a list in another order than the numbered labels
// ("propane (1), butane (2) and pentane (3)"), another list's names or a run
// of names before it: which value is whose is a guess, and the lists stay
// off the form. Lists named in one order, or one list named with no other
// order stated, are read as written.
TEST(PlacedValues, ComponentsNamedInAnotherOrderThanTheLabelsOrAnotherList) {
    constexpr const char* mass_to_mole = "chemeng_mass_to_mole_fractions";
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    const Refused refused[] = {
        {"Mass to mole: methanol (1) and water (2), w = [0.3, 0.7] for water and methanol, M = [32.042, 18.015] "
         "g/mol. Mole fractions?",
         mass_to_mole, "the items of w are named in orders that differ", "{}"},
        {"Mass to mole: methanol (1), water (2) and ethanol (3): w = [0.3, 0.5, 0.2] for water, methanol, ethanol; M "
         "= [32.042, 18.015, 46.07] g/mol. Mole fractions?",
         mass_to_mole, "the items of w are named in orders that differ", "{}"},
        {"Mass to mole: w = [0.3, 0.7] for water and methanol, M = [18.015, 32.042] g/mol for methanol and water. "
         "Mole fractions?",
         mass_to_mole, "the items of MW are named in orders that differ", "{}"},
        {"Mass to mole: methanol, water and ethanol with M = [32.042, 18.015, 46.07] g/mol; w = [0.3, 0.5, 0.2] for "
         "water, methanol and ethanol. Mole fractions?",
         mass_to_mole, "the items of w are named in orders that differ", "{}"},
        // The form falls to the flash that takes z alone.
        {"Flash drum: z = [0.2, 0.3, 0.5] for pentane, butane and propane; K = [1.685, 0.742, 0.532] for propane, "
         "butane and pentane. V/F?",
         "chemeng_wilson_k_flash", "the items of z are named in orders that differ", "{}"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Mass to mole: methanol (1) and water (2), w = [0.3, 0.7] for methanol and water, M = [32.042, 18.015] "
         "g/mol. Mole fractions?",
         mass_to_mole, "z", R"j({"w":[0.3,0.7],"MW":[32.042,18.015]})j"},
        {"Mass to mole: methanol (1), water (2) and ethanol (3): w = [0.3, 0.5, 0.2] for methanol, water, ethanol; M "
         "= [32.042, 18.015, 46.07] g/mol. Mole fractions?",
         mass_to_mole, "z", R"j({"w":[0.3,0.5,0.2],"MW":[32.042,18.015,46.07]})j"},
        {"Mass to mole: methanol, water and ethanol with M = [32.042, 18.015, 46.07] g/mol; w = [0.3, 0.5, 0.2] for "
         "methanol, water and ethanol. Mole fractions?",
         mass_to_mole, "z", R"j({"w":[0.3,0.5,0.2],"MW":[32.042,18.015,46.07]})j"},
        {"Mass to mole: w = [0.3, 0.7] for water and methanol, M = [18.015, 32.042] g/mol. Mole fractions?",
         mass_to_mole, "z", R"j({"w":[0.3,0.7],"MW":[18.015,32.042]})j"},
        {"Flash drum: z = [0.5, 0.3, 0.2] for propane, butane and pentane; K = [1.685, 0.742, 0.532] for propane, "
         "butane and pentane. V/F?",
         flash, "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        {"Flash drum: propane (1), butane (2) and pentane (3): z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]. V/F?",
         flash, "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A relation before a number ("≥", "<", "at least", "less than") states a
// bound, not the value: no input takes it, whatever its words. The reader
// writes "≥" as ">=".
TEST(PlacedValues, BoundsAreNoValues) {
    const Refused refused[] = {
        {"First-order batch reactor: k = 0.001 1/s, t ≥ 30 min. Conversion X?", batch,
         "30 is a bound ('>='), not a value", R"j({"k":"0.001 1/s"})j"},
        {"First-order batch reactor: k = 0.001 1/s, t < 30 min. Conversion X?", batch,
         "30 is a bound ('<'), not a value", R"j({"k":"0.001 1/s"})j"},
        {"First-order batch reactor: k = 0.001 1/s, t >= 30 min. Conversion X?", batch,
         "30 is a bound ('>='), not a value", R"j({"k":"0.001 1/s"})j"},
        {"First-order batch reactor: k = 0.001 1/s, reaction time at least 30 min. Conversion X?", batch,
         "30 is a bound ('at least'), not a value", R"j({"k":"0.001 1/s"})j"},
        {"First-order batch reactor: k = 0.001 1/s, reaction time less than 30 min. Conversion X?", batch,
         "30 is a bound ('less than'), not a value", R"j({"k":"0.001 1/s"})j"},
        {"First-order batch reactor: k = 0.001 1/s, t = 30 min or more. Conversion X?", batch,
         "the words after t are not read", R"j({"k":"0.001 1/s"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7 at most. What is the total "
         "head H?",
         "chemeng_pump_head", "the words after eta are not read",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q more than 0.01 m^3/s, eta = 0.7. What is the total "
         "head H?",
         "chemeng_pump_head", "0.01 is a bound ('more than'), not a value",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    // An arrow of a reaction is no relation.
    const Answered answered[] = {
        {"First-order batch reactor: k = 0.001 1/s, t = 30 min. Conversion X?", batch, "X",
         R"j({"k":"0.001 1/s","t":"30 min"})j"},
        {"A -> B -> C with k1 = 0.3 1/min, k2 = 0.1 1/min and CA0 = 1.5 mol/L: what is the time t_max of the "
         "maximum of B?",
         "chemeng_series_reaction_maximum", "t_max", R"j({"k1":"0.3 1/min","k2":"0.1 1/min","CA0":"1.5 mol/L"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "volume half of 40 m3", "k three times the design value of 0.001 1/s":
// the value meant is a share or a multiple of the number written, which the
// reader does not work out. Neither the number nor a percentage that scales
// it may stand on the form as the input's value; a temperature in degC has
// no sure multiple at all. A fraction or a percent said of anything but a
// number ("one and a half hours", "half inerts", "10 % of A") is read as
// before.
TEST(PlacedValues, ANumberTakenAsAShareOrAMultipleIsNoValue) {
    const Refused refused[] = {
        {"First-order CSTR sizing: feed rate half of 1 L/s, k = 0.004 1/s, X = 0.7. Volume?",
         "chemeng_cstr_volume_first_order",
         "the question says 'half of' before 1 L/s, so 1 L/s is not itself the value",
         R"j({"k":"0.004 1/s","X":0.7})j"},
        {"First-order CSTR sizing: v0 = 0.5 L/s, rate constant one quarter of 0.016 1/s, X = 0.7. Volume?",
         "chemeng_cstr_volume_first_order", "'one quarter of' before 0.016 1/s", R"j({"v0":"0.5 L/s","X":0.7})j"},
        {"CSTR, first order: v0 = 0.01 m3/s, k = 0.001 1/s, volume two-thirds of 30 m3. Conversion?",
         "chemeng_cstr_conversion_first_order", "'two-thirds of' before 30 m3",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        {"Hyperbolic decline: qi = 300 m3/day, Di a third of 1.5 1/yr, b = 0.6, t = 2 yr. Rate?",
         "chemeng_hyperbolic_decline", "'a third of' before 1.5 1/yr", R"j({"qi":"300 m^3/day","b":0.6,"t":"2 yr"})j"},
        {"Diffusion of A through stagnant B: D = 1e-5 m2/s, P = 200 kPa, T = 350 K, film thickness a tenth of 50 mm, "
         "yA1 = 0.6, yA2 = 0.2. NA?",
         "chemeng_stefan_diffusion_flux", "'a tenth of' before 50 mm",
         R"j({"D":"1e-5 m^2/s","P":"200 kPa","T":"350 K","yA1":0.6,"yA2":0.2})j"},
        {"FOPDT process K = 1.5, time constant half of 8 min, dead time 1 min, step M = 2. Output deviation at t = 5 "
         "min?",
         "chemeng_fopdt_step_response", "'half of' before 8 min", R"j({"K":1.5,"theta":"1 min","M":2.0,"t":"5 min"})j"},
        {"PFR volume, first order: v0 = 1.2 m3/h, k 1.5 times the lab value of 0.2 1/h, X = 0.6?",
         "chemeng_pfr_volume_first_order", "'1.5 times the lab value of' before 0.2 1/h",
         R"j({"v0":"1.2 m^3/h","X":0.6})j"},
        {"Series reactions A -> B -> C with k1 = 0.3 1/min, k2 a third of 0.3 1/min, CA0 = 1.5 mol/L: when does B "
         "peak?",
         "chemeng_series_reaction_maximum", "'a third of' before 0.3 1/min",
         R"j({"k1":"0.3 1/min","CA0":"1.5 mol/L"})j"},
        {"Gas-phase PFR, first order with volume change: FA0 = 18 kmol/h, CA0 = 0.02 mol/L, rate constant three times "
         "the bench value of 1 1/min, eps = -0.5, X = 0.5. V?",
         "chemeng_pfr_gas_volume_first_order", "'three times the bench value of' before 1 1/min",
         R"j({"FA0":"18 kmol/h","CA0":"0.02 mol/L","eps":-0.5,"X":0.5})j"},
        {"Diffusion of A through stagnant B: diffusivity double the textbook value of 0.5e-5 m2/s, P = 200 kPa, T = "
         "350 K, L = 5 mm, yA1 = 0.6, yA2 = 0.2. NA?",
         "chemeng_stefan_diffusion_flux", "'double the textbook value of' before 0.5e-5 m2/s",
         R"j({"P":"200 kPa","T":"350 K","L":"5 mm","yA1":0.6,"yA2":0.2})j"},
        // The percentage is no value of its own either.
        {"How long to heat a charge of 90 % of 1500 kg of water (cp = 4180 J/(kg K)) from 15 degC to 80 degC with "
         "steam at 120 degC, UA = 2.5 kW/K?",
         "chemeng_batch_heating_time", "'90 % of' before 1500 kg",
         R"j({"cp":"4180 J/(kg*K)","UA":"2.5 kW/K","T_s":"120 degC","T0":"15 degC","T":"80 degC"})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, temperature half of 250 degC, P = 10 bar. "
         "Fugacity coefficient of the vapour?",
         "chemeng_peng_robinson", "'half of' before 250 degC",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.3,"P":"10 bar"})j"},
        // "of a": the share is of the one stream or batch the number sizes.
        {"A 5 m3 CSTR takes half of a 0.02 m3/s feed; first-order k = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "'half of a' before 0.02 m3/s",
         R"j({"V":"5 m^3","k":"0.001 1/s"})j"},
        {"First-order PFR: 40 % of a 0.05 m3/s feed goes to the 3 m3 PFR; k = 0.01 1/s. Conversion?",
         "chemeng_pfr_conversion_first_order", "'40 % of a' before 0.05 m3/s", R"j({"k":"0.01 1/s"})j"},
        {"Batch heating: a quarter of a 4000 kg batch goes to the small kettle; cp = 4.18 kJ/(kg K), UA = 1 kW/K, "
         "T_s = 120 degC, T0 = 20 degC, t = 1 h. Temperature in the small kettle?",
         "chemeng_batch_heating_temperature", "'a quarter of a' before 4000 kg",
         R"j({"cp":"4.18 kJ/(kg*K)","UA":"1 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"CSTR, first order: v0 = 0.01 m3/s, V = 20 m3, k = 0.001 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Cake filtration: A = 1 m^2, dP = 1 bar, mu = 0.001 Pa s, alpha = 1e11 m/kg, c = 20 kg/m^3, Rm = 1e10 1/m. "
         "Filtrate volume after one and a half hours?",
         "chemeng_cake_filtration_volume", "V",
         R"j({"A":"1 m^2","dP":"1 bar","mu":"0.001 Pa*s","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m","t":"1.5 h"})j"},
        {"Gas-phase PFR, first order A -> 3B, feed half A and half inerts, FA0 = 5 mol/s, CA0 = 20 mol/m3, k = 0.1 "
         "1/s, X = 0.75. Volume?",
         "chemeng_pfr_gas_volume_first_order", "V",
         R"j({"FA0":"5 mol/s","CA0":"20 mol/m^3","k":"0.1 1/s","eps":1.0,"X":0.75})j"},
        {"Methane with 110 % of theoretical air, inlet 300 K. Adiabatic flame temperature?",
         "chemeng_adiabatic_flame_temperature", "T_ad", R"j({"fuel":"CH4","excess_air":0.1,"T_in":"300 K"})j"},
        {"First-order batch, k = 0.2 1/h: how long until 10 % of A has reacted?", "chemeng_batch_time_first_order", "t",
         R"j({"k":"0.2 1/h","X":0.1})j"},
        {"Four equal CSTRs in series, 500 L each, v0 = 5 L/min, second order k = 0.02 L/(mol min), CA0 = 3 mol/L. "
         "Exit concentration?",
         "chemeng_cstrs_in_series_second_order", "CA",
         R"j({"v0":"5 L/min","V":"500 L","k":"0.02 L/(mol*min)","CA0":"3 mol/L","N":4})j"},    };
    for (const Answered& q : answered) expect_answered(q);
}

// "F = 100 kmol/h of which a third is bypassed", "2000 kg of water, half of
// it charged to K-1": a share said after the value is sent on elsewhere, so
// the value is a whole the item takes only part of. A share that tells a
// composition ("of which 40 % is benzene") sends nothing.
TEST(PlacedValues, AShareOfAValueSentOnLeavesTheWholeOffTheForm) {
    const Refused refused[] = {
        {"Column: F = 100 kmol/h of which a third is bypassed; zF = 0.4, xD = 0.95, xB = 0.05. Distillate flow D?",
         "chemeng_binary_separator_balance",
         "the question says 'of which a third is bypassed' after the value of F, so F may be a whole of which only a "
         "share is the feed molar flow",
         R"j({"zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Column: 100 kmol/h of feed, only 80 % of it sent to the column; zF = 0.4, xD = 0.95, xB = 0.05. Distillate "
         "flow D?",
         "chemeng_binary_separator_balance", "'80 % of it sent'", R"j({"zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Batch heating: 2000 kg of water, half of it charged to kettle K-1; cp = 4.18 kJ/(kg K), UA = 1 kW/K, T_s = "
         "120 degC, T0 = 20 degC, t = 1 h. Temperature of the kettle?",
         "chemeng_batch_heating_temperature", "'half of it charged'",
         R"j({"cp":"4.18 kJ/(kg*K)","UA":"1 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Column: F = 100 kmol/h of which 40 % is the light component, xD = 0.95, xB = 0.05. Distillate flow D?",
         "chemeng_binary_separator_balance", "D", R"j({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "half the 0.002 1/s", "a fifth of the 200 mol/m3", "twice that of the 10
// %": with "the" between the scale and the number the number is still the
// base the scale is taken of, so it stays off the form; a value the
// question states for the input keeps its place beside it. A number after
// "the" with no scale before it is read as before.
TEST(PlacedValues, ANumberAfterAScaleAndTheIsTheBaseNotTheValue) {
    const Refused refused[] = {
        {"Ergun: dp twice the 2.5 mm of the old packing, eps 0.4, rho 1.2 kg/m3, mu 1.8e-5 Pa s, L 3 m, vs 1 m/s. dP?",
         "chemeng_ergun_pressure_drop", "the question says 'twice the' before 2.5 mm, so 2.5 mm is not itself the value",
         R"j({"eps":0.4,"vs":"1 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"3 m"})j"},
        {"Exponential decline: qi one fourth of the 4000 bbl/day field rate, Di = 0.25 1/yr, t = 3 yr. Rate?",
         "chemeng_exponential_decline", "'one fourth of the' before 4000 bbl/day", R"j({"Di":"0.25 1/yr","t":"3 yr"})j"},
        {"Stefan flux: D = 2.6e-5 m2/s, P = 1 atm, T = 298 K, L a fifth of the 0.5 m tube, yA1 = 0.031, yA2 = 0. NA?",
         "chemeng_stefan_diffusion_flux", "'a fifth of the' before 0.5 m",
         R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"298 K","yA1":0.031,"yA2":0.0})j"},
        {"Sensible heat: a = 25.0, b = 0.015, T1 = 298 K, T2 = 398 K, n a tenth of the 40 mol charged. Q?",
         "chemeng_sensible_heat_cp_polynomial", "'a tenth of the' before 40 mol",
         R"j({"a":25.0,"b":0.015,"T1":"298 K","T2":"398 K"})j"},
        {"Pipe mass transfer: u = 2 m/s, diameter 25 mm, rho = 1000 kg/m3, mu = 1 cP, D a thousandth of the 1e-6 m2/s "
         "gas value. kc?",
         "chemeng_mass_transfer_coefficient", "'a thousandth of the' before 1e-6 m2/s",
         R"j({"geometry":"pipe","u":"2 m/s","L":"25 mm","rho":"1000 kg/m^3","mu":"1 cP"})j"},
        {"Adiabatic flame temperature: fuel CH4, T_in = 300 K, excess air twice that of the 10 % on burner 1. T_ad?",
         "chemeng_adiabatic_flame_temperature", "'twice that of the' before 10 %", R"j({"fuel":"CH4","T_in":"300 K"})j"},
        // The stated value stays; only the base is left out.
        {"Batch, first order: k = 0.001 1/s, t = 1000 s, twice the 500 s of the first batch. X?",
         "chemeng_batch_conversion_first_order", "'twice the' before 500 s", R"j({"k":"0.001 1/s","t":"1000 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Ergun: dp = 5 mm, eps = 0.4, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, vs = 1 m/s. dP over the 3 m bed?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"5 mm","eps":0.4,"vs":"1 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"3 m"})j"},
        {"Gas PFR: FA0 = 10 mol/s, k = 0.05 1/s, eps = 1, X = 0.8, CA0 = 40 mol/m3 of pure A. V?",
         "chemeng_pfr_gas_volume_first_order", "V",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "half full of its 8 m3": the number is what the vessel holds when full;
// the volume of liquid in it is a share the reader does not work out, so no
// volume input takes the capacity.
TEST(PlacedValues, AVesselsCapacityIsNotTheVolumeItHolds) {
    const Refused refused[] = {
        {"Mixing tank: q = 2 L/s, C_in = 50 mol/m3, C0 = 10 mol/m3, t = 30 min, the tank a quarter full of its 10 m3. "
         "C?",
         "chemeng_unsteady_mixing_tank",
         "the question says 'a quarter full of its' before 10 m3, so 10 m3 is the vessel's capacity, not the volume it "
         "holds",
         R"j({"q":"2 L/s","C_in":"50 mol/m^3","C0":"10 mol/m^3","t":"30 min"})j"},
        {"Filling tank: q_in = 2 L/s, q_out = 1 L/s, C_in = 1 mol/L, C0 = 0, t = 1000 s, starting half full of its 2 "
         "m3. C?",
         "chemeng_variable_volume_tank", "2 m3 is the vessel's capacity",
         R"j({"q_in":"2 L/s","q_out":"1 L/s","C_in":"1 mol/L","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"CSTR: v0 = 0.01 m3/s, k = 0.001 1/s, the reactor three quarters full of its 40 m3. X?",
         "chemeng_cstr_conversion_first_order", "40 m3 is the vessel's capacity",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "k at 320 K is three times k at 300 K (0.001 1/s)": the number in
// parentheses is the value at the other state, the base of the multiple,
// not the value the question needs. A value in parentheses with no scale
// before it is the input's own.
TEST(PlacedValues, AValueInParenthesesAfterAScaledStateIsNotTheValue) {
    const Refused refused[] = {
        {"Series A -> B -> C: k1 = 0.002 1/s, CA0 = 1000 mol/m3, k2 at 350 K is three times k2 at 300 K (0.001 1/s). "
         "t_max at 350 K?",
         "chemeng_series_reaction_maximum",
         "the question says 'three times k2 at 300 K' before 0.001 1/s, so 0.001 1/s is not itself the value",
         R"j({"k1":"0.002 1/s","CA0":"1000 mol/m^3"})j"},
        {"Exponential decline: qi = 1000 bbl/day, t = 2 yr, Di after the workover is a third of Di before it (0.6 "
         "1/yr). Rate?",
         "chemeng_exponential_decline", "'a third of Di before it' before 0.6 1/yr",
         R"j({"qi":"1000 bbl/day","t":"2 yr"})j"},
        {"Batch first order, X = 0.9, k at 320 K is twice k at 300 K (0.001 1/s). Time at 320 K?",
         "chemeng_batch_time_first_order", "'twice k at 300 K' before 0.001 1/s", R"j({"X":0.9})j"},
        {"FOPDT step: K = 0.8, theta = 30 s, M = 10, t = 3 min, tau at high flow is half tau at low flow (240 s). y at "
         "high flow?",
         "chemeng_fopdt_step_response", "'half tau at low flow' before 240 s",
         R"j({"K":0.8,"theta":"30 s","M":10.0,"t":"3 min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    expect_answered({"Pump head: p1 = 1 bar, p2 = 4 bar, density of water (1000 kg/m3). H?", "chemeng_pump_head", "H",
                     R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"});
}

// Free numbers whose words name another quantity than the input of their
// dimension stay off the form.
TEST(PlacedValues, FreeNumbersOfAnotherQuantityStayOffTheForm) {
    const Refused refused[] = {
        {"Packed bed of 5 mm spheres, porosity 0.4, 2 m long, air at 0.5 m/s, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa*s: "
         "Ergun pressure drop?",
         "chemeng_ergun_pressure_drop", "it needs: dp, vs, L",
         R"j({"eps":0.4,"rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j"},
        {"Carman correlation: particle radius 3 mm, eps = 0.42, vs = 0.3 m/s, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa s, "
         "L = 1.5 m. dP?",
         "chemeng_carman_pressure_drop", "the words before 3 say 'radius', which dp is not",
         R"j({"eps":0.42,"vs":"0.3 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"1.5 m"})j"},
        {"PFR with recycle: total flow through the reactor 12.5 L/s, V = 4 m^3, first-order k = 0.002 1/s, recycle "
         "ratio R = 1.5. Overall conversion?",
         "chemeng_recycle_reactor_first_order", "the words before 12.5 say 'reactor', which v0 is not",
         R"j({"V":"4 m^3","k":"0.002 1/s","R":1.5})j"},
        {"Series reactions A -> B -> C: B forms with 0.3 1/min and decomposes with 0.1 1/min; CA0 = 1.5 mol/L. When "
         "does B peak?",
         "chemeng_series_reaction_maximum", "it needs: k1, k2", R"j({"CA0":"1.5 mol/L"})j"},
        // The "2" of "A -> 2B" is a coefficient, no volume-change factor:
        // with the feed unsaid the factor stays the person's.
        {"Gas-phase PFR: A -> 2B, FA0 = 5 mol/s, CA0 = 30 mol/m^3, first-order k = 0.1 1/s, X = 0.7. Volume?",
         "chemeng_pfr_gas_volume_first_order", "it needs: eps",
         R"j({"FA0":"5 mol/s","CA0":"30 mol/m^3","k":"0.1 1/s","X":0.7})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // A feed of pure A makes the same reaction fix the factor, read from the
    // reaction as a whole (A gains one mole), not from its coefficient.
    expect_answered({"Gas-phase PFR: A -> 2B, pure A, FA0 = 5 mol/s, CA0 = 30 mol/m^3, first-order k = 0.1 1/s, X = "
                     "0.7. Volume?",
                     "chemeng_pfr_gas_volume_first_order", "V",
                     R"j({"FA0":"5 mol/s","CA0":"30 mol/m^3","k":"0.1 1/s","eps":1.0,"X":0.7})j"});
}

// "water (998 kg/m3)": a value opening a bracket after the liquid named is
// that liquid's, and fills the one input of its kind; a gas's value in the
// same place is no liquid's density and stays off the form.
TEST(PlacedValues, AValueInBracketsAfterTheLiquidFillsTheInputOfItsKind) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Water (998 kg/m3) enters a pump at 1.2 bar absolute and leaves at 5.8 bar absolute. What total head does "
         "the pump develop?",
         pump, "H", R"j({"p1":"1.2 bar","p2":"5.8 bar","rho":"998 kg/m^3"})j"},
        {"Brine (1150 kg/m3) enters a pump at 1 bar absolute and leaves at 4 bar absolute. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1150 kg/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Air (1.2 kg/m3) enters a pump at 1.2 bar absolute and leaves at 5.8 bar absolute. What total head does the "
         "pump develop?",
         pump, "it needs: rho", R"j({"p1":"1.2 bar","p2":"5.8 bar"})j"},
        {"Steam (0.6 kg/m3) enters a pump at 1 bar absolute and leaves at 4 bar absolute. Total head?", pump,
         "it needs: rho", R"j({"p1":"1 bar","p2":"4 bar"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "water 1000 kg/m3" names the fluid the density is of, as the bracket does,
// and "1 bar abs" says what an absolute pressure already is. Water written as
// a reference beside a specific gravity, a gas's density for the liquid's,
// two fluids for one density, or a gauge reading stay off the form.
TEST(PlacedValues, AFluidNamedBeforeItsDensityFillsTheInputOfItsKind) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Pump: suction 1 bar abs, discharge 4 bar abs, water 1000 kg/m3. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
        {"Pump P-2, water 1000 kg/m3, suction 1 bar, discharge 4 bar, flow 10 L/s, efficiency 0.7. Shaft power?",
         pump, "P_shaft", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"10 L/s","eta":0.7})j"},
        // The liquid named before the noun of its density, where the one
        // density taken is the liquid's (or the fluid's).
        {"Pump: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 0.02 m3/s, efficiency 0.7. "
         "Shaft power?",
         pump, "P_shaft", R"j({"p1":"200 kPa","p2":"900 kPa","rho":"998 kg/m^3","Q":"0.02 m^3/s","eta":0.7})j"},
        {"Ergun: particles 0.8 mm, voidage 0.4, superficial velocity 0.05 m/s, water density 1000 kg/m3, viscosity "
         "0.001 Pa s, bed 1 m deep. Pressure drop?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j"},
        {"Ergun: particles 0.8 mm, voidage 0.4, superficial velocity 0.05 m/s, air density 1.2 kg/m3, viscosity "
         "0.018 cP, bed 1 m deep. Pressure drop?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1.2 kg/m^3","mu":"0.018 cP","L":"1 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Pump total head for a liquid of specific gravity 0.85 (water 1000 kg/m^3) from p1 = 1 bar to p2 = 5 bar?",
         pump, "it needs: rho", R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Pump total head: p1 = 1 bar, p2 = 5 bar, air 1.2 kg/m^3?", pump, "it needs: rho",
         R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Pump: suction 1 bar abs, discharge 4 bar abs, water 1000 kg/m3, oil 850 kg/m3. Total head?", pump,
         "it needs: rho", R"j({"p1":"1 bar","p2":"4 bar"})j"},
        {"Pump: suction 1 bar gauge, discharge 4 bar abs, water 1000 kg/m3. Total head?", pump, "it needs: p1",
         R"j({"p2":"4 bar","rho":"1000 kg/m^3"})j"},
        // A gas is no pump's liquid; two liquids' densities tell none apart.
        {"Pump: suction 200 kPa, discharge 900 kPa, air density 1.2 kg/m3. Total head?", pump,
         "the words before 1.2 say 'air', which rho is not", R"j({"p1":"200 kPa","p2":"900 kPa"})j"},
        {"Pump: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, oil density 850 kg/m3. Total head?",
         pump, "it needs: rho", R"j({"p1":"200 kPa","p2":"900 kPa"})j"},
        {"Ergun: particles 0.8 km, voidage 0.4, superficial velocity 0.05 m/s, water density 1000 kg/m3, viscosity "
         "0.001 Pa s, bed 1 m deep. Pressure drop?",
         "chemeng_ergun_pressure_drop", "far outside any real particle diameter"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "water at 1000 kg/m3": a liquid said to be at a density is at its own
// density, as "water 1000 kg/m3" is. A gloss in brackets after another
// value, a gas for a liquid's input, a value of another kind after "at",
// or a second density beside a stated rho keep it off.
TEST(PlacedValues, AFluidAtADensityIsOfThatDensity) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        // "Pump head" asks the tied results alike.
        {"Pump head? Suction 1 bar abs, discharge 4.5 bar abs, water at 1000 kg/m3.", pump, "",
         R"j({"p1":"1 bar","p2":"4.5 bar","rho":"1000 kg/m^3"})j"},
        {"Pump: p1 = 1 bar, p2 = 4 bar, brine at 1200 kg/m3. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1200 kg/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    constexpr const char* form = R"j({"p1":"1 bar","p2":"4 bar"})j";
    const Refused refused[] = {
        {"Pump: p1 = 1 bar, p2 = 4 bar, oil of specific gravity 0.85 (water at 1000 kg/m3). Total head?", pump,
         "it needs: rho", form},
        {"Pump: p1 = 1 bar, p2 = 4 bar, air at 1.2 kg/m3. Total head?", pump, "it needs: rho", form},
        {"Pump: p1 = 1 bar, p2 = 4 bar, water at 20 degC. Total head?", pump, "it needs: rho", form},
        {"Pump: p1 = 1 bar, p2 = 4 bar, water at 2 m/s. Total head?", pump, "it needs: rho", form},
        {"Pump: p1 = 1 bar, p2 = 4 bar, rho = 850 kg/m3, water at 1000 kg/m3. Total head?", pump,
         "1 stated value(s) could not be placed", R"j({"p1":"1 bar","p2":"4 bar","rho":"850 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "water 1000 kg/m3 and 1 cP": the property joined by "and" to a named
// fluid's density (or viscosity) is the same fluid's, as after a comma.
// Without a named fluid, in a gloss beside another fluid, with a second
// value of one kind or a value of another kind after "and", it stays a guess.
TEST(PlacedValues, APropertyJoinedByAndToANamedFluidsIsThatFluids) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    const Answered answered[] = {
        {"Ergun equation: dp = 3 mm, voidage 38 %, superficial velocity 0.02 m/s, water at 1000 kg/m3 and 1 cP, "
         "bed 1.5 m deep. What is dP in kPa?",
         ergun, "dP", R"j({"dp":"3 mm","eps":0.38,"vs":"0.02 m/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1.5 m"})j"},
        {"Ergun: particles 3 mm, voidage 0.4, superficial velocity 0.5 m/s, air 1.2 kg/m3 and 1.8e-5 Pa s, bed 2 m "
         "deep. Pressure drop?",
         ergun, "dP", R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Ergun: particles 3 mm, voidage 0.4, vs = 0.02 m/s, water 1 cP and 1000 kg/m3, bed 1.5 m deep. dP?", ergun,
         "dP", R"j({"dp":"3 mm","eps":0.4,"vs":"0.02 m/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1.5 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Ergun: particles 3 mm, voidage 0.4, superficial velocity 0.5 m/s, 1.2 kg/m3 and 1.8e-5 Pa s, bed 2 m deep. "
         "Pressure drop?",
         ergun, "it needs: mu", R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","L":"2 m"})j"},
        {"Ergun: particles 3 mm, voidage 0.4, superficial velocity 0.5 m/s, oil 850 kg/m3 (water 1000 kg/m3 and "
         "1 cP), bed 2 m deep. Pressure drop?",
         ergun, "it needs: rho, mu", R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","L":"2 m"})j"},
        {"Ergun: particles 3 mm, voidage 0.4, superficial velocity 0.5 m/s, water 1000 kg/m3 and 1 cP and 2 cP, bed "
         "2 m deep. Pressure drop?",
         ergun, "it needs: mu", R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1000 kg/m^3","L":"2 m"})j"},
        {"Ergun: particles 3 mm, voidage 0.4, superficial velocity 0.5 m/s, water 1000 kg/m3 and 998 kg/m3, "
         "viscosity 1 cP, bed 2 m deep. Pressure drop?",
         ergun, "it needs: rho", R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","mu":"1 cP","L":"2 m"})j"},
        {"Ergun: particles 3 mm, voidage 0.4, water 1000 kg/m3 and 0.5 m/s, viscosity 1 cP, bed 2 m deep. "
         "Pressure drop?",
         ergun, "it needs: vs", R"j({"dp":"3 mm","eps":0.4,"rho":"1000 kg/m^3","mu":"1 cP","L":"2 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A density or a viscosity said of another fluid than the one the question
// says flows (through the bed, past the sphere, through the pump or the
// cake) is that fluid's: the form leaves it empty. The flowing fluid's own
// property, said in its own words or in a bracket, stays.
TEST(PlacedValues, APropertyOfAnotherFluidThanTheFlowingOneStaysOff) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* sphere = "chemeng_mass_transfer_coefficient";
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* cake = "chemeng_cake_filtration_volume";
    const Answered answered[] = {
        {"Ergun: 5 mm spheres, voidage 0.4, bed 2 m long, nitrogen at 0.5 m/s superficial, mu = 1.8e-5 Pa*s; the "
         "nitrogen has rho = 1.2 kg/m^3. Pressure drop?",
         ergun, "dP", R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Ergun: 5 mm spheres, voidage 0.4, bed 2 m long, air at 0.5 m/s superficial, mu = 1.8e-5 Pa*s, rho = 1.2 "
         "kg/m^3 for the air. Pressure drop?",
         ergun, "dP", R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Carman: bed of 3 mm particles, voidage 0.42, water at 0.02 m/s superficial (mu 0.001 Pa*s), bed 1.5 m "
         "deep; the dens of the water is 1000 kg/m^3. Pressure drop?",
         carman, "dP",
         R"j({"dp":"3 mm","eps":0.42,"vs":"0.02 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1.5 m"})j"},
        {"A 1 mm sphere dissolves in water flowing at 0.1 m/s: D = 5e-9 m2/s, mu = 0.001 Pa*s, water density 1000 "
         "kg/m3. Mass-transfer coefficient by Ranz-Marshall?",
         sphere, "kc",
         R"j({"geometry":"sphere","u":"0.1 m/s","L":"1 mm","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
        {"Water (rho = 1000 kg/m3) is pumped from 1 bar to 5 bar. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"Oil is pumped from 1 bar to 5 bar; the density of the oil is 850 kg/m3. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"850 kg/m^3"})j"},
        {"Cake filtration: water filtrate, the viscosity of the water is 0.001 Pa*s, A = 1 m2, dP = 100 kPa, alpha = "
         "1e11 m/kg, c = 10 kg/m3, Rm = 1e10 1/m, t = 600 s. Filtrate volume?",
         cake, "V",
         R"j({"A":"1 m^2","dP":"100 kPa","mu":"0.001 Pa*s","alpha":"1e11 m/kg","c":"10 kg/m^3","Rm":"1e10 1/m",)j"
         R"j("t":"600 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Ergun: 5 mm spheres, voidage 0.4, bed 2 m long, air at 0.5 m/s superficial, mu = 1.8e-5 Pa*s; the density "
         "of the water is 1000 kg/m^3. Pressure drop?",
         ergun, "the question gives 1000 kg/m^3 of the water, but the air is what flows",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Ergun: 5 mm spheres, voidage 0.4, bed 2 m long, nitrogen at 0.5 m/s superficial, mu = 1.8e-5 Pa*s; the air "
         "has rho = 1.2 kg/m^3. Pressure drop?",
         ergun, "1.2 kg/m^3 of the air, but the nitrogen is what flows",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        // The fluid nearest before a value is the one it is said of.
        {"Ergun: 5 mm spheres, voidage 0.4, bed 2 m long, air at 0.5 m/s superficial, mu = 1.8e-5 Pa*s; water has "
         "rho = 1000 kg/m^3 and the air 1.2 kg/m^3. Pressure drop?",
         ergun, "it needs: rho", R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Carman: bed of 3 mm particles, voidage 0.42, water at 0.02 m/s superficial, rho 998 kg/m^3, bed 1.5 m "
         "deep; the visc of the oil is 0.05 Pa*s. Pressure drop?",
         carman, "0.05 Pa*s of the oil, but the water is what flows",
         R"j({"dp":"3 mm","eps":0.42,"vs":"0.02 m/s","rho":"998 kg/m^3","L":"1.5 m"})j"},
        {"A 1 mm sphere dissolves in water flowing at 0.1 m/s: D = 5e-9 m2/s, mu = 0.001 Pa*s; glycerol has a "
         "density of 1260 kg/m3. Mass-transfer coefficient by Ranz-Marshall?",
         sphere, "1260 kg/m3 of the glycerol, but the water is what flows",
         R"j({"geometry":"sphere","u":"0.1 m/s","L":"1 mm","D":"5e-9 m^2/s","mu":"0.001 Pa*s"})j"},
        {"Oil is pumped from 1 bar to 5 bar; the density of the water is 1000 kg/m3. Total head?", pump,
         "1000 kg/m3 of the water, but the oil is what flows", R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Cake filtration: water filtrate, the viscosity of the oil is 0.05 Pa*s, A = 1 m2, dP = 100 kPa, alpha = "
         "1e11 m/kg, c = 10 kg/m3, Rm = 1e10 1/m, t = 600 s. Filtrate volume?",
         cake, "0.05 Pa*s of the oil, but the water is what flows",
         R"j({"A":"1 m^2","dP":"100 kPa","alpha":"1e11 m/kg","c":"10 kg/m^3","Rm":"1e10 1/m","t":"600 s"})j"},
        // A fluid at a speed or a flow moves, even where no input took the
        // speed (a bed's speed not said to be superficial).
        {"Ergun: 5 mm spheres, voidage 0.4, bed 2 m long, air at 0.5 m/s, mu = 1.8e-5 Pa*s; the density of the water "
         "is 1000 kg/m^3. Pressure drop?",
         ergun, "1000 kg/m^3 of the water, but the air is what flows",
         R"j({"dp":"5 mm","eps":0.4,"mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Ergun: 5 mm spheres, voidage 0.4, bed 2 m long, air at 0.5 m/s, mu = 1.8e-5 Pa*s; the density of the air "
         "is 1.2 kg/m^3. Pressure drop?",
         ergun, "it needs: vs", R"j({"dp":"5 mm","eps":0.4,"rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, toluene at 0.01 m3/s, eta = 0.7; water has a density of 1000 kg/m3. Head?",
         pump, "1000 kg/m3 of the water, but the toluene is what flows", R"j({"p1":"1 bar","p2":"5 bar","eta":0.7})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, toluene at 0.01 m3/s, eta = 0.7; toluene has a density of 867 kg/m3. Head?",
         pump, "could not be placed", R"j({"p1":"1 bar","p2":"5 bar","rho":"867 kg/m^3","eta":0.7})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The fluid that flows is also the one a pump transfers, the one whose
// rate is asked or given ("oil rate", "an oil well"), and the water of an
// aqueous slurry's filtrate: a density or a viscosity said of another
// fluid stays off the form. The flowing fluid's own value stays.
TEST(PlacedValues, TheFluidTransferredProducedOrFilteredIsTheFlowingOne) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    constexpr const char* line = "chemeng_line_source_drawdown";
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* cake = "chemeng_cake_filtration_volume";
    constexpr const char* fit = "chemeng_filtration_constants_fit";
    constexpr const char* well = "k = 100 mD, h = 10 m, pe = 20 MPa, pw = 15 MPa, re = 300 m, rw = 0.1 m";
    constexpr const char* buildup = "Horner buildup of an oil well: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, "
                                    "3069, 3122, 3150] psi, tp = 500 h, q = 0.000552 m3/s, h = 20 ft, ";
    constexpr const char* slurry = "Constant-pressure cake filtration of an aqueous slurry: A = 2 m2, dP = 1.5 bar, "
                                   "alpha = 2e11 m/kg, c = 15 kg/m3, Rm = 1e10 1/m, t = 10 min";
    constexpr const char* data = "Filtration data of an aqueous slurry: t = 60, 120, 180, 240 s; V = 0.1, 0.17, "
                                 "0.23, 0.28 m3; A = 1 m2, dP = 1 bar, c = 20 kg/m3; ";
    const auto with = [](std::string head, const char* tail) { return head + tail; };
    const std::string oil_well = with("Oil well: ", well);
    const std::string cake_water = with(slurry, "; the water has a viscosity of 1 cP. Filtrate volume?");
    const std::string fit_water = with(data, "the water has a viscosity of 1 cP. Specific cake resistance?");
    const std::string buildup_oil = with(buildup, "oil viscosity 0.8 cP. Permeability?");
    const std::string oil_rate = with(oil_well, "; the oil has a viscosity of 1.5 cP. Oil rate at reservoir conditions?");
    const Answered answered[] = {
        {"A pump transfers toluene from 1 bar to 5 bar; toluene has a density of 867 kg/m3. Total head?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"867 kg/m^3"})j"},
        {"A pump transfers hexane from an open tank at 1 atm; p_v = 17 kPa, liquid level 2 m above the pump inlet, "
         "suction friction 0.5 m; hexane has a density of 655 kg/m3. NPSH available?",
         npsh, "NPSHa", R"j({"p_s":"1 atm","p_v":"17 kPa","rho":"655 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {oil_rate.c_str(), darcy, "q",
         R"j({"k":"100 mD","h":"10 m","mu":"1.5 cP","pe":"20 MPa","pw":"15 MPa","re":"300 m","rw":"0.1 m"})j"},
        {buildup_oil.c_str(), horner, "k",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
         R"j("q":"0.000552 m^3/s","mu":"0.8 cP","h":"20 ft"})j"},
        {cake_water.c_str(), cake, "V",
         R"j({"A":"2 m^2","dP":"1.5 bar","mu":"1 cP","alpha":"2e11 m/kg","c":"15 kg/m^3","Rm":"1e10 1/m",)j"
         R"j("t":"10 min"})j"},
        {fit_water.c_str(), fit, "alpha",
         R"j({"t":[60,120,180,240],"V":[0.1,0.17,0.23,0.28],"t_unit":"s","v_unit":"m3","A":"1 m^2","dP":"1 bar",)j"
         R"j("mu":"1 cP","c":"20 kg/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string water_in_oil_well = with(oil_well, "; water viscosity 0.5 cP. Oil rate at reservoir conditions?");
    const std::string oil_in_water_well = with("Water well: oil viscosity 2 cP, ", well)
                                              .append(". Water rate at reservoir conditions?");
    const std::string inflow = with("Steady radial inflow: ", well)
                                   .append("; water has a viscosity of 0.5 cP. What oil rate flows into the well?");
    const std::string buildup_water = with(buildup, "water viscosity 0.5 cP. Permeability?");
    const std::string cake_oil = with(slurry, "; the oil has a viscosity of 30 cP. Filtrate volume?");
    const std::string fit_oil = with(data, "the oil has a viscosity of 30 cP. Specific cake resistance?");
    constexpr const char* darcy_form = R"j({"k":"100 mD","h":"10 m","pe":"20 MPa","pw":"15 MPa","re":"300 m",)j"
                                       R"j("rw":"0.1 m"})j";
    constexpr const char* cake_form = R"j({"A":"2 m^2","dP":"1.5 bar","alpha":"2e11 m/kg","c":"15 kg/m^3",)j"
                                      R"j("Rm":"1e10 1/m","t":"10 min"})j";
    const Refused refused[] = {
        {"A pump transfers toluene from 1 bar to 5 bar; water has a density of 1000 kg/m3. Total head?", pump,
         "1000 kg/m3 of the water, but the toluene is what flows", R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Toluene is transferred from 1 bar to 5 bar by a pump; water has a density of 1000 kg/m3. Total head?", pump,
         "1000 kg/m3 of the water, but the toluene is what flows", R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"A pump transferring methanol at 0.01 m3/s from 1 bar to 5 bar, efficiency 0.7; the water has a density of "
         "998 kg/m3. Shaft power?",
         pump, "998 kg/m3 of the water, but the methanol is what flows", R"j({"p1":"1 bar","p2":"5 bar","eta":0.7})j"},
        {"A pump transfers hexane from an open tank at 1 atm; p_v = 17 kPa, liquid level 2 m above the pump inlet, "
         "suction friction 0.5 m; water has a density of 1000 kg/m3. NPSH available?",
         npsh, "1000 kg/m3 of the water, but the hexane is what flows",
         R"j({"p_s":"1 atm","p_v":"17 kPa","z_s":"2 m","h_f":"0.5 m"})j"},
        {water_in_oil_well.c_str(), darcy, "0.5 cP of the water, but the oil is what flows", darcy_form},
        {oil_in_water_well.c_str(), darcy, "2 cP of the oil, but the water is what flows", darcy_form},
        {inflow.c_str(), darcy, "0.5 cP of the water, but the oil is what flows", darcy_form},
        {"Line source: oil rate 0.001 m3/s, water viscosity 0.5 cP, k = 100 mD, h = 10 m, porosity 0.2, ct = 1e-9 "
         "1/Pa, pi = 30 MPa. Pressure at r = 0.1 m after 1 h?",
         line, "0.5 cP of the water, but the oil is what flows",
         R"j({"k":"100 mD","h":"10 m","phi":0.2,"ct":"1e-9 1/Pa","r":"0.1 m","t":"1 h","pi":"30 MPa"})j"},
        {buildup_water.c_str(), horner, "0.5 cP of the water, but the oil is what flows",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
         R"j("q":"0.000552 m^3/s","h":"20 ft"})j"},
        {cake_oil.c_str(), cake, "30 cP of the oil, but the water is what flows", cake_form},
        {"Constant-pressure filtration of an aqueous suspension: A = 2 m2, dP = 1.5 bar, alpha = 2e11 m/kg, c = 15 "
         "kg/m3, Rm = 1e10 1/m, t = 10 min; glycerol has a viscosity of 1.4 Pa s. Filtrate volume?",
         cake, "1.4 Pa s of the glycerol, but the water is what flows", cake_form},
        {fit_oil.c_str(), fit, "30 cP of the oil, but the water is what flows",
         R"j({"t":[60,120,180,240],"V":[0.1,0.17,0.23,0.28],"t_unit":"s","v_unit":"m3","A":"1 m^2","dP":"1 bar",)j"
         R"j("c":"20 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "wellbore diameter 0.6 ft" for the wellbore radius, "sphere radius 0.5
// mm" for a sphere's diameter: the other extent of the very round thing the
// input measures is half (or twice) the input. The extent of another thing
// (a column, a bed, a casing, a flat plate) stays off the form, and so does
// a particle's radius, whose equivalent diameter in a bed it does not fix.
TEST(PlacedValues, TheOtherExtentOfTheMeasuredThingIsHalfOrTwiceIt) {
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* sherwood = "chemeng_mass_transfer_coefficient";
    constexpr const char* well = "Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, ";
    const std::string wellbore = std::string(well) + "re = 1000 ft, wellbore diameter 0.6 ft. Rate?";
    const std::string drainage = std::string(well) + "drainage diameter 2000 ft, rw = 0.3 ft. Rate?";
    const std::string casing = std::string(well) + "re = 1000 ft, casing diameter 0.6 ft. Rate?";
    const Answered answered[] = {
        {wellbore.c_str(), darcy, "q",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {drainage.c_str(), darcy, "q",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {"Mass-transfer coefficient in a pipe (Linton-Sherwood): pipe radius 25 mm, u = 1 m/s, D = 1e-9 m2/s, rho = "
         "1000 kg/m3, mu = 0.001 Pa s. kc?",
         sherwood, "kc",
         R"j({"geometry":"pipe","u":"1 m/s","L":"50 mm","D":"1e-9 m^2/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s"})j"},
        {"Mass-transfer coefficient: sphere radius 0.5 mm in water, velocity 0.1 m/s, D 5e-9 m2/s, density 1000 "
         "kg/m3, viscosity 1 mPa s. kc?",
         sherwood, "kc",
         R"j({"geometry":"sphere","u":"0.1 m/s","L":"1 mm","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 mPa*s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {casing.c_str(), darcy, "it needs: rw"},
        {"Ergun: column radius 0.15 m, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa*s, L = 2 m. "
         "Pressure drop?",
         "chemeng_ergun_pressure_drop", "it needs: dp"},
        {"Carman: particle radius 0.4 mm, eps = 0.4, vs = 0.05 m/s, rho = 1000 kg/m^3, mu = 0.001 Pa s, L = 1 m. dP?",
         carman, "the words before 0.4 say 'radius', which dp is not",
         R"j({"eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j"},
        // A plate's length is no twice its radius.
        {"Mass-transfer coefficient to a flat plate of radius 0.5 m (plate geometry): u = 1 m/s, D = 2e-5 m2/s, "
         "rho = 1.2 kg/m3, mu = 1.8e-5 Pa s. kc?",
         sherwood, "it needs: L"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "well radius 0.1 m", "well diameter 0.2 m": the size of the well is that
// of its bore, the wellbore radius (or twice it). Another well's size
// ("observation well radius") or a size of the well that is no extent
// across it ("well spacing", "well depth") stays off the form.
TEST(PlacedValues, TheSizeOfTheWellIsThatOfItsBore) {
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    const std::string well = "Radial flow: k = 50 md, h = 20 m, mu = 2 cP, pe = 200 bar, pw = 150 bar, re = 300 m, ";
    const std::string form = R"j({"k":"50 md","h":"20 m","mu":"2 cP","pe":"200 bar","pw":"150 bar","re":"300 m")j";
    const std::vector<std::pair<std::string, std::string>> answered = {
        {well + "well radius 0.1 m. Rate q?", form + R"j(,"rw":"0.1 m"})j"},
        {well + "well diameter 0.2 m. Rate q?", form + R"j(,"rw":"0.1 m"})j"},
        // The size word joined to its value by a copula or "of".
        {well + "the well radius is 0.1 m. Rate q?", form + R"j(,"rw":"0.1 m"})j"},
        {well + "the well diameter is 0.2 m. Rate q?", form + R"j(,"rw":"0.1 m"})j"},
        {well + "a wellbore diameter of 0.2 m. Rate q?", form + R"j(,"rw":"0.1 m"})j"},
        {"Radial flow: k = 50 md, h = 20 m, mu = 2 cP, pe = 200 bar, pw = 150 bar, the drainage diameter is 600 m, "
         "rw = 0.1 m. Rate q?",
         form + R"j(,"rw":"0.1 m"})j"},
        {"Radial Darcy flow, k = 0.2 darcy, net pay 15 m, viscosity 0.8 mPa s, drainage pressure 250 bar, flowing "
         "pressure 200 bar, drainage radius 400 m, well radius 0.1 m, no skin. q?",
         R"j({"k":"0.2 darcy","h":"15 m","mu":"0.8 mPa*s","pe":"250 bar","pw":"200 bar","re":"400 m","rw":"0.1 m"})j"},
    };
    for (const auto& [question, inputs] : answered) expect_answered({question.c_str(), darcy, "q", inputs.c_str()});
    const std::vector<std::pair<std::string, const char*>> refused = {
        {well + "observation well radius 0.1 m. Rate q?", "it needs: rw"},
        {well + "well spacing 0.1 m. Rate q?", "it needs: rw"},
        {well + "well 0.1 m. Rate q?", "it needs: rw"},
        {well + "casing diameter 0.2 m. Rate q?", "it needs: rw"},
        {well + "the casing diameter is 0.2 m. Rate q?", "it needs: rw"},
        {well + "the observation well diameter is 0.2 m. Rate q?", "it needs: rw"},
        {well + "the observation well radius is 0.1 m. Rate q?", "it needs: rw"},
        {well + "the well casing radius is 0.1 m. Rate q?", "it needs: rw"},
        {well + "the well diameter is about 0.2 m. Rate q?", "it needs: rw"},
        {well + "the well depth is 0.2 m. Rate q?", "it needs: rw"},
    };
    for (const auto& [question, doubt] : refused) expect_refused({question.c_str(), darcy, doubt, (form + "}").c_str()});
}

// "eff 72 %" and "70 % efficient" state the pump's one efficiency as
// "efficiency 72 %" does. Said of the motor, or with a second efficiency
// beside it, the share stays off the form.
TEST(PlacedValues, AClippedOrAdjectiveEfficiencyIsTheEfficiency) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Pump: p1 = 100 kPa abs, p2 = 450 kPa abs, water 998 kg/m3, flow 30 m3/h, eff 72 %. Shaft power?", pump,
         "P_shaft", R"j({"p1":"100 kPa","p2":"450 kPa","rho":"998 kg/m^3","Q":"30 m^3/h","eta":0.72})j"},
        {"Pump from 300 kPa to 900 kPa abs, rho 1000 kg/m3, 10 L/s, 70 % efficient. Shaft power in kW?", pump,
         "P_shaft", R"j({"p1":"300 kPa","p2":"900 kPa","rho":"1000 kg/m^3","Q":"10 L/s","eta":0.7})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    constexpr const char* form = R"j({"p1":"100 kPa","p2":"450 kPa","rho":"998 kg/m^3","Q":"30 m^3/h"})j";
    const Refused refused[] = {
        {"Pump: p1 = 100 kPa abs, p2 = 450 kPa abs, water 998 kg/m3, flow 30 m3/h, motor eff 90 %. Shaft power?",
         pump, "motor", form},
        {"Pump: p1 = 100 kPa abs, p2 = 450 kPa abs, water 998 kg/m3, flow 30 m3/h, the motor is 90 % efficient. "
         "Shaft power?",
         pump, "motor", form},
        {"Pump: p1 = 100 kPa abs, p2 = 450 kPa abs, water 998 kg/m3, flow 30 m3/h, pump eff 72 %, motor eff 90 %. "
         "Shaft power?",
         pump, "1 stated value(s) could not be placed", form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Pump suction 1 bar": the apparatus the capability is named after, said
// before the words of an input's own label, says whose that input is, though
// another input ("pump efficiency") has the noun too. Another apparatus, or
// the noun before another input's own word, leaves the value unread.
TEST(PlacedValues, TheNamedApparatusBeforeAnInputsLabelIsItsOwn) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Pump suction 1 bar, discharge 4 bar, liquid density 1000 kg/m3. Head?", pump, "",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
        {"Pump suction 1 bar(a), discharge 5.5 bar(a), rho = 1000 kg/m3, flow 10 L/s, efficiency 70 percent. Shaft "
         "power?",
         pump, "P_shaft", R"j({"p1":"1 bar","p2":"5.5 bar","rho":"1000 kg/m^3","Q":"10 L/s","eta":0.7})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Motor suction 1 bar, discharge 4 bar, liquid density 1000 kg/m3. Pump head?", pump, "it needs: p1",
         R"j({"p2":"4 bar","rho":"1000 kg/m^3"})j"},
        {"Pump efficiency 1 bar, discharge 4 bar, liquid density 1000 kg/m3. Head?", pump, "it needs: p1"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "5 mm spheres" measures the particles and "bed 2 m deep" (or "long") the
// bed: the nouns and adjectives tell the two lengths apart. A bed "2 m
// across" or "wide" is another dimension, two particle sizes tell no one
// apart, and a column's diameter is no particle size.
TEST(PlacedValues, ParticlesAndTheBedTellTheirLengthsApart) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* air = "air at 0.5 m/s superficial, rho = 1.2 kg/m^3, mu = 1.8e-5 Pa*s. Pressure drop?";
    const std::string questions[] = {
        std::string("Ergun: 5 mm spheres, voidage 0.4, bed 2 m long, ") + air,
        std::string("Ergun: 5 mm particles, voidage 0.4, bed 2 m deep, ") + air,
        std::string("Ergun: 5 mm spheres, voidage 0.4, bed 2 m wide, ") + air,
        std::string("Ergun: 5 mm spheres and 3 mm pellets, voidage 0.4, bed 2 m deep, ") + air,
    };
    const char* bed = R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j";
    const Answered answered[] = {
        {questions[0].c_str(), ergun, "dP", bed},
        {questions[1].c_str(), ergun, "dP", bed},
        {"Carman correlation, 0.8 mm sand, voidage 0.4, water at 0.05 m/s superficial, rho = 1000 kg/m^3, mu = 1 "
         "mPa*s, bed 1 m deep: pressure drop across the bed?",
         carman, "dP", R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"1 mPa*s","L":"1 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {questions[2].c_str(), ergun, "the question says 'wide' after the value of L",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j"},
        {questions[3].c_str(), ergun, "it needs: dp, L", R"j({"eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j"},
        {"Packed bed, Ergun equation: air (rho = 1.2 kg/m3, mu = 0.018 cP) at vs = 50 cm/s through a bed 2 m across "
         "of 3 mm spheres with voidage 0.4. What is the pressure drop?",
         ergun, "it needs: L", R"j({"dp":"3 mm","eps":0.4,"vs":"50 cm/s","rho":"1.2 kg/m^3","mu":"0.018 cP"})j"},
        {"Packed column 30 cm in diameter, filled 1 m deep with packing of voidage 0.4; water at 0.05 m/s "
         "superficial (rho 1000 kg/m3, mu 0.001 Pa s). Pressure drop by Ergun?",
         ergun, "it needs: dp", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A formula written in the prose is the fuel, as a name that stands for one
// formula is; one time constant under the singular of a list of lags is the
// list of that one lag. Two fuels, or a second value joined to the time
// constant, leave the input open, and so does a count of lags that one
// value does not fill.
TEST(PlacedValues, AFormulaOrALoneLagWrittenInProseIsPlaced) {
    constexpr const char* combustion = "chemeng_combustion_flue_gas";
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"Methane CH4 is burned with 15% excess air. What is the dry-basis CO2 mole fraction in the flue gas?",
         combustion, "y_CO2_dry", R"j({"fuel":"CH4","excess_air":0.15})j"},
        {"Ethane is burned with 10 percent excess air. What is the mole fraction of CO2 in the dry flue gas?",
         combustion, "y_CO2_dry", R"j({"fuel":"C2H6","excess_air":0.1})j"},
        {"Combustion of C2H5OH with 25% excess air: what is y_CO2_dry?", combustion, "y_CO2_dry",
         R"j({"fuel":"C2H5OH","excess_air":0.25})j"},
        {"Lag frequency response: K = 2, tau = 10 s, w = 0.1 rad/s. Amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"First-order lag: K = 0.5, tau = 2 min, input sinusoid at w = 0.5 rad/min. What is AR?", lags, "AR",
         R"j({"K":0.5,"taus":[2.0],"t_unit":"min","w":"0.5 rad/min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A fuel of CH4 and C2H6 is burned with 20 % excess air. Dry CO2 mole fraction?", combustion,
         "several values of fuel are written", R"j({"excess_air":0.2})j"},
        {"Lag: K = 2, taus = 10 s and 5 s, w = 0.1 rad/s. AR?", lags, "it needs: taus",
         R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Three first-order lags in series, K = 2 and tau = 10 s, at w = 0.1 rad/s. Amplitude ratio?", lags,
         "it needs: taus", R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        {"A PI controller (Kc = 2, tauI = 10 s, tauD = 0, dt = 1 s, bias = 50) sees errors e = 1, 0.8, 0.5, 0.3. "
         "Controller output u_last?",
         "chemeng_pid_controller_output", "the question says 'sees'",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"0 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A transfer function written as an expression in s gives the inputs of
// the form it plainly has: the coefficients of a ratio of polynomials, a
// gain over lags (tau s + 1), or a gain and a dead time over one lag, with
// "(time in s)" as the unit of its time. A dead time where the form has
// none, a second expression beside the process's, a denominator whose
// extent the brackets leave open, powers whose superscripts were lost, or
// lists that say other coefficients leave the inputs open.
TEST(PlacedValues, ATransferFunctionWrittenAsAnExpressionGivesItsInputs) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"P control of G(s) = 2/(5s + 1) with Kc = 3. max_real?", stability,
         "max_real", R"j({"num":[2.0],"den":[5.0,1.0],"Kc":3.0})j"},
        {"G(s) = 1/(s\u00B3 + 3s\u00B2 + 3s + 1) with a P controller Kc = 10. Is the closed loop stable?", stability,
         "stable", R"j({"num":[1.0],"den":[1.0,3.0,3.0,1.0],"Kc":10.0})j"},
        // The lists say the expression again.
        {"Closed loop: G = 1/(s+1)^3, i.e. num [1], den [1, 3, 3, 1], P controller Kc = 10. Stable?", stability,
         "stable", R"j({"num":[1],"den":[1,3,3,1],"Kc":10.0})j"},
        // "proportional" spells out the P of a P-controlled loop.
        {"Process G(s) = 1/(s^3 + 3 s^2 + 3 s + 1), proportional gain 10. Is the closed loop stable?", stability,
         "stable", R"j({"num":[1.0],"den":[1.0,3.0,3.0,1.0],"Kc":10.0})j"},
        {"A process 2/((10s+1)(5s+1)) (time in s), sinusoid w = 0.1 rad/s. Phase angle?", lags, "phase_deg",
         R"j({"K":2.0,"taus":[10.0,5.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"P-only control of Gp(s) = 1.5/((5s+1)(2s+1)) (time in min), Kc = 2. Offset?", "chemeng_p_control_offset",
         "offset", R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0],"t_unit":"min"})j"},
        {"FOPDT process Gp = 2 e^(-60s)/(300s+1) (time in s), step M = 5. Output deviation at t = 360 s?",
         "chemeng_fopdt_step_response", "y",
         R"j({"K":2.0,"tau":"300.0 s","theta":"60.0 s","M":5.0,"t":"360 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Closed-loop stability of a P-controlled process G(s) = 2 e^(-s)/(5s + 1) with Kc = 3: is the loop stable?",
         stability, "it needs: num, den", R"j({"Kc":3.0})j"},
        {"A process 2 e^(-5s)/(10s+1) (time in s) is driven by a sine at 0.1 rad/s. Phase angle?", lags,
         "it needs: K, taus", nullptr},
        {"P control of G(s) = 1/(s+1)^3 with Kc = 10 and a measurement lag 1/(0.5 s + 1). Stable?", stability,
         "it needs: num, den", R"j({"Kc":10.0})j"},
        {"P control of G(s) = 2/(5s+1)(2s+1) with Kc = 3. max_real?", stability,
         "it needs: num, den", R"j({"Kc":3.0})j"},
        {"P control of G(s) = 1/(s3 + 3 s2 + 3 s + 1) with Kc = 10: is the closed loop stable?", stability,
         "it needs: num, den", R"j({"Kc":10.0})j"},
        {"Closed loop: G = 1/(s+1)^3, i.e. num [1], den [1, 3, 2, 1], P controller Kc = 10. Stable?", stability,
         "the transfer function and the value of den differ", R"j({"num":[1],"Kc":10.0})j"},
        {"P control of G(s) = 1/(s+1)^3, Kc = 10 before the retune and Kc = 6 after. How many right half-plane "
         "poles in each case?",
         stability, "Kc", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A power typed in superscripts is a power as surely as one after "^":
// "(s+1)³" is (s+1)^3, where the "³" dropped would leave a first-order
// process. A power written on a value or on a list the reader does not work
// out, so the value stays off the form; a power of ten is read whole.
TEST(PlacedValues, APowerInSuperscriptsIsReadOrLeavesItsValueEmpty) {
    const Answered answered[] = {
        {"G(s) = 1/(s+1)\u00B3, P controller Kc = 10. Stable?", stability, "stable",
         R"j({"num":[1.0],"den":[1.0,3.0,3.0,1.0],"Kc":10.0})j"},
        {"P control of G(s) = 2/((s+1)\u00B2(3s+1)) with Kc = 3. max_real?", stability, "max_real",
         R"j({"num":[2.0],"den":[3.0,7.0,5.0,1.0],"Kc":3.0})j"},
        {"G(s) = 1/(s+1)\u2074, P controller Kc = 2. Stable?", stability, "stable",
         R"j({"num":[1.0],"den":[1.0,4.0,6.0,4.0,1.0],"Kc":2.0})j"},
        {"P controller Kc = 10\u00B2, G(s) = 1/(s+1)\u00B3. Stable?", stability, "stable",
         R"j({"num":[1.0],"den":[1.0,3.0,3.0,1.0],"Kc":100.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* pitzer = "chemeng_pitzer_heat_of_vaporization";
    const Refused refused[] = {
        // Two superscripts: a power of 23 is no lag anyone writes.
        {"G(s) = 1/(s+1)\u00B2\u00B3, P controller Kc = 10. Stable?", stability, "it needs: num, den",
         R"j({"Kc":10.0})j"},
        {"Closed-loop stability: num = [1], den = [1, 1]\u00B3, Kc = 10. Stable?", stability,
         "the list of den is written as a power ([1, 1]\u00B3)", R"j({"num":[1],"Kc":10.0})j"},
        {"Closed-loop stability: num = [1], den = [1, 1]^3, Kc = 10. Stable?", stability,
         "the list of den is written as a power ([1, 1]^3)", R"j({"num":[1],"Kc":10.0})j"},
        {"Closed-loop stability: num = [1], den = [1, 1] ^ 3, Kc = 10. Stable?", stability,
         "the list of den is written as a power", R"j({"num":[1],"Kc":10.0})j"},
        {"Pitzer: Tc = 562.2 K, omega = (0.21)\u00B2, T = 300 K. Hvap?", pitzer,
         "the value of omega is written as a power", R"j({"T":"300 K","Tc":"562.2 K"})j"},
        {"Pitzer: Tc = 562.2 K, omega = 0.21 ^ 2, T = 300 K. Hvap?", pitzer,
         "the value of omega is written as a power (0.21 ^ 2)", R"j({"T":"300 K","Tc":"562.2 K"})j"},
        {"Pitzer: Tc = 562.2 K, \u03C9\u00B2 = 0.0441, T = 300 K. Hvap?", pitzer, "it needs: omega",
         R"j({"T":"300 K","Tc":"562.2 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A frequency in hertz, said as a cyclic frequency ("f = 0.1 Hz", "a sine
// of 0.05 Hz", "at 0.2 Hz"), is the angular frequency w = 2 pi f rad/s the
// capability takes. Where the angular frequency's own symbol carries the
// hertz, a second frequency is stated, the unit is garbled or the lags'
// time unit is left unsaid, the frequency stays open or the form unsure.
TEST(PlacedValues, ACyclicFrequencyInHertzIsTwoPiTimesTheAngularFrequency) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"Lags: K = 2, taus = [10] s, f = 0.1 Hz. AR?", lags, "AR",
         R"j({"K":2.0,"taus":[10],"t_unit":"s","w":"0.6283185307179586 rad/s"})j"},
        {"First-order lag, K = 2, tau = 10 s, input sine at 0.05 Hz: amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.3141592653589793 rad/s"})j"},
        // Lags in minutes beside a frequency per second: the capability
        // converts one to the other.
        {"Process K = 2 with two lags of 3 min and 0.5 min. Amplitude ratio at 0.1 Hz?", lags, "AR",
         R"j({"K":2.0,"taus":[3.0,0.5],"t_unit":"min","w":"0.6283185307179586 rad/s"})j"},
        {"Lag: K = 2, taus = [10] s, frequency 0.1 Hz. AR?", lags, "AR",
         R"j({"K":2.0,"taus":[10],"t_unit":"s","w":"0.6283185307179586 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Lag frequency response: K = 2, taus = [10] s, w = 0.1 Hz. Amplitude ratio AR?", lags,
         "w is an angular frequency, but 0.1 Hz is a frequency in cycles per second", R"j({"K":2.0,"taus":[10],"t_unit":"s"})j"},
        {"K = 2, taus = [10] s, omega = 0.05 Hz. AR?", lags, "the symbol and the unit disagree",
         R"j({"K":2.0,"taus":[10],"t_unit":"s"})j"},
        // 2 pi f says nothing of the lags' unit, as a w in rad/min would.
        {"G = 2/((3s+1)(s+1)). Amplitude ratio at 0.1 Hz?", lags, "it needs: t_unit",
         R"j({"K":2.0,"taus":[3.0,1.0],"w":"0.6283185307179586 rad/s"})j"},
        {"Frequency response: K = 2, taus = [10, 4], f = 0.1 Hz. AR?", lags, "it needs: t_unit", nullptr},
        {"K = 2, taus = [10] s, f = 0.1 Hz, w = 0.5 rad/s. AR?", lags,
         "0.1 Hz is a second frequency beside w = 0.5 rad/s", nullptr},
        {"Frequency response: K = 2, lags 10 s and 5 s. AR at 0.1 rad/s \u2014 no wait, at 0.1 Hz?", lags,
         "0.1 Hz is a second frequency beside w = 0.1 rad/s", nullptr},
        {"Lag frequency response: K=2, tau=10 s, w = 0.1 Hz rad/s. amplitude ratio?", lags, "it needs: w", nullptr},
        {"K = 2, taus = [10] s, between 0.1 and 0.2 Hz. AR?", lags, "it needs: w", nullptr},
        // Only the lags' response takes an angular frequency; a sampling
        // rate is no interval of a discrete controller.
        {"Discrete PID controller: Kc = 2, tauI = 10 s, tauD = 1 s, sampling at 2 Hz, errors e = [1.0, 0.8, 0.5, "
         "0.3], bias = 50. What is the controller output at the last sample?",
         "chemeng_pid_controller_output", "it needs: dt", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The time unit of an expression said in words beside it ("with time in
// minutes", ", time constants in minutes", "(minutes)", "s in 1/h", "in
// minutes.") is the unit of its lags; with none said, the time unit of an
// angular frequency stated in rad per time is (s stands for j w). The s of
// the expression is its variable and never chooses seconds: where no unit
// is said, or the expression is not read, the form leaves the unit open.
TEST(PlacedValues, ATimeUnitSaidBesideAnExpressionIsTheUnitOfItsLags) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    constexpr const char* margins = "chemeng_pi_loop_margins";
    constexpr const char* offset = "chemeng_p_control_offset";
    constexpr const char* tuning = "chemeng_ziegler_nichols_tuning";
    const Answered answered[] = {
        {"PI margins: Kc = 1.2, tauI = 4 min, G = 2/(3s+1)^3 with time in minutes. Gain margin?", margins, "GM",
         R"j({"Kc":1.2,"tauI":"4 min","K":2.0,"taus":[3.0,3.0,3.0],"t_unit":"min"})j"},
        {"Lag frequency response: G = 2/((3s+1)(s+1)) with time in minutes; amplitude ratio at w = 0.2 rad/min?",
         lags, "AR", R"j({"K":2.0,"taus":[3.0,1.0],"t_unit":"min","w":"0.2 rad/min"})j"},
        // The lags' unit and the frequency's may differ: the capability
        // converts one to the other.
        {"Lag frequency response: G = 2/((3s+1)(s+1)) with time in minutes, w = 0.2 rad/s. AR?", lags, "AR",
         R"j({"K":2.0,"taus":[3.0,1.0],"t_unit":"min","w":"0.2 rad/s"})j"},
        {"Lag frequency response: G = 2/((3s+1)(s+1)); amplitude ratio at w = 0.2 rad/min?", lags, "AR",
         R"j({"K":2.0,"taus":[3.0,1.0],"t_unit":"min","w":"0.2 rad/min"})j"},
        // Lags written as successive divisions are the same product below.
        {"G = 2/(3s+1)/(s+1), time in hours, w = 0.5 rad/min. AR?", lags, "AR",
         R"j({"K":2.0,"taus":[3.0,1.0],"t_unit":"h","w":"0.5 rad/min"})j"},
        {"G = 2/(3s+1)/(s+1)/(2s+1), w = 0.5 rad/s. AR?", lags, "AR",
         R"j({"K":2.0,"taus":[3.0,1.0,2.0],"t_unit":"s","w":"0.5 rad/s"})j"},
        {"AR and phase of G(s) = 3/((4s+1)(s+1)) at w = 0.5 rad/s?", lags, "AR",
         R"j({"K":3.0,"taus":[4.0,1.0],"t_unit":"s","w":"0.5 rad/s"})j"},
        {"Lag frequency response: G = 2/((3s+1)(s+1)), time constants in seconds, w = 0.2 rad/s. AR?", lags, "AR",
         R"j({"K":2.0,"taus":[3.0,1.0],"t_unit":"s","w":"0.2 rad/s"})j"},
        {"Steady-state offset, P controller Kc = 4, plant 0.8/((6s+1)(3s+1)) (minutes). Unit set-point change.",
         offset, "offset", R"j({"Kc":4.0,"K":0.8,"taus":[6.0,3.0],"t_unit":"min"})j"},
        {"Offset under P control: Kc = 3, process 1.5/((4s+1)(2s+1)), time in hours. Offset?", offset, "offset",
         R"j({"Kc":3.0,"K":1.5,"taus":[4.0,2.0],"t_unit":"h"})j"},
        {"P-only control of Gp(s) = 1.5/((5s+1)(2s+1)) in minutes, Kc = 2. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0],"t_unit":"min"})j"},
        {"P-only control of Gp(s) = 1.5/((5s+1)(2s+1)), s in 1/h, Kc = 2. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0],"t_unit":"h"})j"},
        {"FOPDT process Gp = 2 e^(-3s)/(10s+1), time in minutes, step M = 1.5. Output deviation at t = 20 min?",
         "chemeng_fopdt_step_response", "y",
         R"j({"K":2.0,"tau":"10.0 min","theta":"3.0 min","M":1.5,"t":"20 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Z-N tuning for G = 1.5/((5s+1)(2s+1)(s+1)), times in minutes. PID settings?", tuning,
         "does not name a result", R"j({"K":1.5,"taus":[5.0,2.0,1.0],"t_unit":"min","controller":"PID"})j"},
        {"Z-N PID tuning for G = 1.5/((5s+1)(2s+1)(s+1))", tuning, "it needs: t_unit",
         R"j({"K":1.5,"taus":[5.0,2.0,1.0],"controller":"PID"})j"},
        // Said in a sentence of its own, the unit is not read as the lags'.
        {"Z-N PID tuning for G = 1.5/((5s+1)(2s+1)(s+1)). Times are in minutes.", tuning, "it needs: t_unit",
         R"j({"K":1.5,"taus":[5.0,2.0,1.0],"controller":"PID"})j"},
        // A frequency in cycles says no unit of the lags.
        {"AR and phase of G(s) = 3/((4s+1)(s+1)) at f = 0.5 Hz?", lags, "it needs: t_unit",
         R"j({"K":3.0,"taus":[4.0,1.0],"w":"3.141592653589793 rad/s"})j"},
        {"Ziegler-Nichols PI settings for 2/((10s+1)(5s+1)(s+1)), time in minutes", tuning, "it needs: K, taus",
         R"j({"controller":"PI"})j"},
        {"Frequency response of 5/((20s+1)(4s+1)), time constants in minutes, w = 0.05 rad/min: AR?", lags,
         "it needs: K, taus", R"j({"w":"0.05 rad/min"})j"},
        // The unit of another number is not the lags'.
        {"Ziegler-Nichols PI settings for 2/((10s+1)(5s+1)(s+1)) with the lags in hours, and the analyser dead "
         "time of 2 min.",
         tuning, "it needs: K, taus", R"j({"controller":"PI"})j"},
        // A time unit said elsewhere than beside the expression leaves the
        // frequency's unit no sure unit of the lags.
        {"Lag frequency response of G = 2/((3s+1)(s+1)) at w = 0.2 rad/min with all times in seconds", lags,
         "it needs: t_unit, w", R"j({"K":2.0,"taus":[3.0,1.0]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "three lags of 1 min each": a count of lags, one value and "each" after
// it give that value to every lag. Without "each" the value may be the sum
// of the lags, or equal lags may be meant; a total, a dead time or a
// further lag beside them leave the lags open.
TEST(PlacedValues, ACountOfLagsOfOneValueEachIsThatManyLags) {
    constexpr const char* tuning = "chemeng_ziegler_nichols_tuning";
    constexpr const char* margins = "chemeng_pi_loop_margins";
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"Ziegler-Nichols: K = 2, three lags of 1 min each, PID. Ku?", tuning, "Ku",
         R"j({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})j"},
        {"PI loop: Kc = 1, tauI = 5 min, K = 2, three lags of 1 min each. Gain margin?", margins, "GM",
         R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, two lags of 5 min each. Offset?", "chemeng_p_control_offset", "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,5.0],"t_unit":"min"})j"},
        {"Lag frequency response: K = 2, two lags of 10 s each, w = 0.1 rad/s. Amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0,10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* tuning_form = R"j({"K":2.0,"t_unit":"min","controller":"PID"})j";
    const Refused refused[] = {
        {"Ziegler-Nichols: K = 2, three lags of 1 min, PID. Ku?", tuning, "it needs: taus", tuning_form},
        {"Ziegler-Nichols: K = 2, three equal lags of 1 min, PID. Ku?", tuning, "it needs: taus", tuning_form},
        {"Ziegler-Nichols: K = 2, three lags of 3 min in total, PID. Ku?", tuning, "it needs: taus", tuning_form},
        {"PI loop: Kc = 1, tauI = 5 min, K = 2, three lags of 1 min each and a dead time of 0.5 min. Gain margin?",
         margins, "it needs: taus", R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"t_unit":"min"})j"},
        {"Lag frequency response: K = 2, three lags of 10 s each, w = 0.1 rad/s, and a fourth lag of 2 s. "
         "Amplitude ratio?",
         lags, "it needs: taus", R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "three equal lags of 1 min each": the lags said to be alike before the
// count's noun are as sure as without the word, asked in the same sentence
// or not. Without "each" the value may still be their total.
TEST(PlacedValues, EqualLagsOfOneValueEachAreThatManyLags) {
    constexpr const char* tuning = "chemeng_ziegler_nichols_tuning";
    constexpr const char* margins = "chemeng_pi_loop_margins";
    constexpr const char* tuning_inputs = R"j({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PID"})j";
    const Answered answered[] = {
        {"Three equal lags of 1 min each, process gain K = 2. Ziegler-Nichols PID settings: controller gain Kc?",
         tuning, "Kc", tuning_inputs},
        {"Assuming three equal lags of 1 min each and a process gain K = 2, Ziegler-Nichols PID settings: "
         "controller gain?",
         tuning, "Kc", tuning_inputs},
        {"A process has gain K = 2 and three identical lags of 1 min each; Ziegler-Nichols PID, ultimate gain Ku?",
         tuning, "Ku", tuning_inputs},
        {"PI loop: Kc = 1, tauI = 5 min, K = 2, three similar lags of 2 min each. Gain margin?", margins, "GM",
         R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[2.0,2.0,2.0],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* tuning_form = R"j({"K":2.0,"t_unit":"min","controller":"PID"})j";
    const Refused refused[] = {
        {"Assuming three equal lags of 1 min and a process gain K = 2, Ziegler-Nichols PID settings: controller gain?",
         tuning, "it needs: taus", tuning_form},
        {"Three identical lags of 3 min in total, K = 2. Ziegler-Nichols PID settings: controller gain?", tuning,
         "it needs: taus", tuning_form},
        // Four lags said alike where three are read: the count disagrees.
        {"Four equal lags: K = 2, taus = [1, 1, 1] min, PID. Ziegler-Nichols controller gain?", tuning,
         "four"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "taus = 5/2 min": a quotient where a list is taken may be two items of
// the list or one value; the list stays off the form. A quotient for a
// single value is that value.
TEST(PlacedValues, AQuotientWhereAListIsTakenIsNoSureValue) {
    constexpr const char* offset = "chemeng_p_control_offset";
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Refused refused[] = {
        {"P-only loop: Kc = 2, K = 1.5, taus = 5/2 min. Offset per unit set-point step?", offset,
         "'5/2' may be two values of taus (5 and 2) or one value, their quotient",
         R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        {"Lag frequency response: K = 2, taus = 10/3 s, w = 0.1 rad/s. Amplitude ratio?", lags,
         "'10/3' may be two values of taus (10 and 3) or one value, their quotient",
         R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"P-only loop: Kc = 2, K = 3/2, taus = [5, 2] min. Offset per unit set-point step?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5,2],"t_unit":"min"})j"},
        {"Lag frequency response: K = 4/2, taus = [10, 3] s, w = 0.1 rad/s. Amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10,3],"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "lags of 5 and 2 min": two numbers joined by "and" right after a plural
// noun that names a list input's items are that list, and "one lag of
// 10 s" is the list of that one lag. Two numbers under a noun that names no
// list or under the singular "lag", a second value after "one lag", "each"
// after it, a list that needs more items, or a value the capability does
// not take beside them, leave the list open.
TEST(PlacedValues, LagsWrittenInWordsAreThatList) {
    constexpr const char* offset = "chemeng_p_control_offset";
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"P-only control: Kc = 2, process gain K = 1.5, lags of 5 and 2 min. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0],"t_unit":"min"})j"},
        {"P-only control, Kc = 2, process gain 1.5, lags of 5 and 2 min: offset per unit set-point step?", offset,
         "offset", R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0],"t_unit":"min"})j"},
        {"Lag frequency response: K = 2, lags 10 and 5 s, w = 0.1 rad/s. Amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0,5.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Lag frequency response: K = 2, one lag of 10 s, w = 0.1 rad/s. Amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"P-only control: Kc = 4, K = 0.5, a single lag of 3 min. Offset?", offset, "offset",
         R"j({"Kc":4.0,"K":0.5,"taus":[3.0],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Lag frequency response: K = 2, one lag of 10 s and 5 s, w = 0.1 rad/s. Amplitude ratio?", lags,
         "it needs: taus", R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        {"P-only control: Kc = 4, K = 0.5, one lag of 3 min each. Offset?", offset, "it needs: taus",
         R"j({"Kc":4.0,"K":0.5,"t_unit":"min"})j"},
        {"Ziegler-Nichols: K = 2, one lag of 1 min, PID. Ku?", "chemeng_ziegler_nichols_tuning", "it needs: taus",
         R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        {"P-only control: Kc = 2, K = 1.5, values 5 and 2 min. Offset?", offset, "it needs: taus",
         R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, a lag of 5 and 2 min. Offset?", offset, "it needs: taus",
         R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags of 5 and 2 min and a dead time of 1 min. Offset?", offset,
         "it needs: taus", R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "a first-order process with time constant 10 s": the one time constant of
// a process called first-order is the list of its one lag. Another count
// of lags or order, a second value, "each", no order said, or a word that
// makes it another time constant (closed-loop, integral) leave it open.
TEST(PlacedValues, TheTimeConstantOfAFirstOrderProcessIsItsOneLag) {
    constexpr const char* offset = "chemeng_p_control_offset";
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"A first-order process with gain K = 2 and time constant 10 s receives a sinusoid at w = 0.1 rad/s. "
         "Amplitude ratio AR?",
         lags, "AR", R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Amplitude ratio of a first-order lag, gain 2 and time constant 10 s, at w = 0.1 rad/s?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"P-only control: Kc = 4, first-order process with K = 0.5 and a time constant of 3 min. Offset?", offset,
         "offset", R"j({"Kc":4.0,"K":0.5,"taus":[3.0],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Two lags in series with gain 2 and time constant 10 s, at w = 0.1 rad/s. Amplitude ratio?", lags,
         "it needs: K, taus"},
        {"A first-order process with gain 2 and time constant 10 s and 5 s, at w = 0.1 rad/s. Amplitude ratio?",
         lags, "it needs: taus", R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        {"A second-order process with gain 2 and time constant 10 s, at w = 0.1 rad/s. Amplitude ratio?", lags,
         "it needs: taus", R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        {"A process with gain 2 and time constant 10 s, at w = 0.1 rad/s. Amplitude ratio?", lags, "it needs: taus",
         R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        {"A first-order process with gain 2 and time constant 10 s each, at w = 0.1 rad/s. Amplitude ratio?", lags,
         "it needs: taus", R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        {"A first-order process with gain 2 and closed-loop time constant 10 s, at w = 0.1 rad/s. Amplitude ratio?",
         lags, "it needs: taus", R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Ziegler-Nichols PID: first-order process, K = 2, time constant 1 min. Ku?", "chemeng_ziegler_nichols_tuning",
         "it needs: taus", R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Lags written each with its unit ("lags 3 min and 0.5 min") are one list
// in that unit, as "lags 3 and 0.5 min" is; a count of the lags that the
// list matches ("two first-order lags") restates it. Items in different
// units, a singular noun or a noun of no list, a count the list does not
// match, and a tight comma that may be a decimal one leave the list open.
TEST(PlacedValues, AUnitAfterEveryItemOfALagListIsTheListsUnit) {
    constexpr const char* offset = "chemeng_p_control_offset";
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"Proportional controller, Kc = 4, process K = 0.5, lags 3 min and 0.5 min. Offset?", offset, "offset",
         R"j({"Kc":4.0,"K":0.5,"taus":[3.0,0.5],"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags of 5 min, 2 min and 1 min. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0,1.0],"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags of 1.5 min and 2 min. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[1.5,2.0],"t_unit":"min"})j"},
        {"Two first-order lags in series, K = 2, time constants 10 s and 5 s, input sine at 0.1 rad/s: amplitude "
         "ratio?",
         lags, "AR", R"j({"K":2.0,"taus":[10.0,5.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Two lags in series, K = 2, taus = [10, 5] s, w = 0.1 rad/s: amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10,5],"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Proportional controller, Kc = 4, process K = 0.5, lags 3 min and 30 s. Offset?", offset, "it needs: taus",
         R"j({"Kc":4.0,"K":0.5})j"},
        {"P-only control: Kc = 2, K = 1.5, a lag of 5 min and 2 min. Offset?", offset, "it needs: taus",
         R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, values 5 min and 2 min. Offset?", offset, "it needs: taus",
         R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        // "1,5 min" beside "2 min" is one item with a decimal comma, not two.
        {"P-only control: Kc = 2, K = 1.5, lags of 1,5 min and 2 min. Offset?", offset, "decimal commas",
         R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        {"Three first-order lags in series, K = 2, time constants 10 s and 5 s, w = 0.1 rad/s: amplitude ratio?",
         lags, "the question says 'three lag', but taus has 2 items", R"j({"K":2.0,"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Psat = [55, 30]. Bubble pressure in bar?": the unit the result is asked
// in says nothing of the unit the inputs are written in, so it chooses no
// unit for them; where they carry their own, that one is read.
TEST(PlacedValues, TheUnitTheResultIsAskedInIsNoUnitOfTheInputs) {
    constexpr const char* raoult = "chemeng_modified_raoult_bubble_pressure";
    constexpr const char* raoult_words = "Modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30]";
    constexpr const char* raoult_form = R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30]})j";
    constexpr const char* oil = "chemeng_havlena_odeh_oil_in_place";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string bar = with(raoult_words, ". Bubble pressure in bar?");
    const std::string answer_kpa = with(raoult_words, ". Bubble pressure? Answer in kPa.");
    const Refused refused[] = {
        {bar.c_str(), raoult, "the result is asked in bar, but the unit of Psat is not stated", raoult_form},
        {answer_kpa.c_str(), raoult, "the result is asked in kPa, but the unit of Psat is not stated", raoult_form},
        {"Havlena-Odeh oil in place with F = [120000, 260000, 410000] and Et = [0.004, 0.0085, 0.0137]. What is N "
         "in bbl?",
         oil, "the result is asked in bbl, but the unit of F is not stated",
         R"j({"F":[120000,260000,410000],"Et":[0.004,0.0085,0.0137]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string kpa_in_bar = with(raoult_words, " kPa. Bubble pressure in bar?");
    const std::string bar_in_bar = with(raoult_words, " bar. Bubble pressure in bar?");
    const Answered answered[] = {
        {kpa_in_bar.c_str(), raoult, "P", R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
        {bar_in_bar.c_str(), raoult, "P", R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"bar"})j"},
        {"Havlena-Odeh oil in place with F = [120000, 260000, 410000] m3 and Et = [0.004, 0.0085, 0.0137]. What is N "
         "in bbl?",
         oil, "N", R"j({"F":[120000,260000,410000],"Et":[0.004,0.0085,0.0137],"v_unit":"m3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A list written in words is read whole or not at all: lags joined by "and"
// alone ("5 min and 2 min and 1 min") run on while "and" joins the next
// one, and a number joined after the closing item ("5, 2 and 1 and 0.5",
// "5, 2 and 1, 0.5", "5 min and 2 min, and 1 min") leaves where the list
// ends unsure; a list placed without it would be a list short of an item.
TEST(PlacedValues, AListInWordsIsReadWholeOrNotAtAll) {
    constexpr const char* offset = "chemeng_p_control_offset";
    const Answered answered[] = {
        {"P-only control: Kc = 2, K = 1.5, lags 5 min and 2 min and 1 min. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0,1.0],"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags of 5 and 2 and 1 min. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0,1.0],"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags 5 min and 2 min and 1 min and 0.5 min. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0,1.0,0.5],"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags of 5, 2 and 1 min. Offset?", offset, "offset",
         R"j({"Kc":2.0,"K":1.5,"taus":[5.0,2.0,1.0],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"P-only control: Kc = 2, K = 1.5, lags of 5, 2 and 1 and 0.5 min. Offset?", offset,
         "the list from 5 may go on to 0.5, joined to it by 'and'", R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags of 5, 2 and 1, 0.5 min. Offset?", offset,
         "the list from 5 may go on to 0.5, joined to it by ','", R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags 5 min and 2 min, and 1 min. Offset?", offset,
         "the list from 5 may go on to 1, joined to it by ', and'", R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
        {"P-only control: Kc = 2, K = 1.5, lags 5 min, 2 min and 1 min, 0.5 min. Offset?", offset,
         "where the list ends is not clear", R"j({"Kc":2.0,"K":1.5,"t_unit":"min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A value named by one input's symbol in the clause of a stream that a
// sibling input of the same kind is of ("cooling water 2 kg/s at 15 °C,
// cp 4.18" where cp is the batch's and cp_c the coolant's) is the stream's:
// it goes to the sibling when the symbol written is the sibling's without
// its mark and the sibling has no value yet, else it is left out with a
// doubt. A stream said after a value ("100 kg/s carrier"), or named items
// of the case one after another, make no stream's clause.
TEST(PlacedValues, ASymbolInTheClauseOfAnotherStreamIsThatStreams) {
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    const Answered answered[] = {
        {"Batch of 5000 kg at 120 °C, cp 2.5 kJ/(kg K); coolant 2 kg/s, cp 4.18 kJ/(kg K), t_in 15 °C; UA 3 kW/K. "
         "T after 2 h?",
         coil, "T",
         R"j({"M":"5000 kg","cp":"2.5 kJ/(kg*K)","W":"2 kg/s","cp_c":"4.18 kJ/(kg*K)","t_in":"15 °C","UA":"3 kW/K","T0":"120 °C","t":"2 h"})j"},
        {"Batch cooling with coil: M 5000 kg, T0 120 °C, cp 2.5 kJ/(kg K); coolant W 2 kg/s, cp 4.18 kJ/(kg K), "
         "t_in 15 °C; UA 3 kW/K. T after 2 h?",
         coil, "T",
         R"j({"M":"5000 kg","cp":"2.5 kJ/(kg*K)","W":"2 kg/s","cp_c":"4.18 kJ/(kg*K)","t_in":"15 °C","UA":"3 kW/K","T0":"120 °C","t":"2 h"})j"},
        {"Batch coil cooling, M = 5000 kg, cp = 2.5 kJ/(kg K), W = 2 kg/s, cp_c = 4.18 kJ/(kg K), t_in = 15 degC, "
         "UA = 3 kW/K, T0 = 120 degC, t = 2 h: batch temperature T?",
         coil, "T",
         R"j({"M":"5000 kg","cp":"2.5 kJ/(kg*K)","W":"2 kg/s","cp_c":"4.18 kJ/(kg*K)","t_in":"15 degC","UA":"3 kW/K","T0":"120 degC","t":"2 h"})j"},
        {"Heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T0 = 20 °C. How long to reach 80 °C, given steam "
         "at T = 120 °C?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
        {"Countercurrent extraction: F = 100 kg/s carrier, S = 80 kg/s solvent, K = 1.5, N = 4, XF = 0.1, YS = 0. XN?",
         "chemeng_countercurrent_extraction", "XN",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Batch cooling with coil: 5000 kg of product at 120 °C; cooling water 2 kg/s at 15 °C, cp 4.18 kJ/(kg K); "
         "UA 3 kW/K. T after 2 h?",
         coil, "it needs: cp,",
         R"j({"W":"2 kg/s","cp_c":"4.18 kJ/(kg*K)","t_in":"15 °C","UA":"3 kW/K","t":"2 h"})j"},
        {"Batch cooling with coil: M 5000 kg, T0 120 °C; coolant cp 4.18 kJ/(kg K), W 2 kg/s, t_in 15 °C; UA 3 kW/K. "
         "T after 2 h?",
         coil, "it needs: cp)",
         R"j({"M":"5000 kg","W":"2 kg/s","cp_c":"4.18 kJ/(kg*K)","t_in":"15 °C","UA":"3 kW/K","T0":"120 °C","t":"2 h"})j"},
        {"Batch cooling with coil: M 5000 kg, T0 120 °C; coolant 2 kg/s at 15 °C, cp = 4.18 kJ/(kg K), cp_c = 4.2 "
         "kJ/(kg K); UA 3 kW/K. T after 2 h?",
         coil, "cp_c is given twice",
         R"j({"M":"5000 kg","W":"2 kg/s","t_in":"15 °C","UA":"3 kW/K","T0":"120 °C","t":"2 h"})j"},
        {"Batch heating: 2000 kg of water at 20 °C, cp 4.18 kJ/(kg K), UA 1.5 kW/K; condensing steam, T0 150 °C. T "
         "after 1 h?",
         "chemeng_batch_heating_temperature", "the question writes T0 for the steam",
         R"j({"m":"2000 kg","cp":"4.18 kJ/(kg*K)","UA":"1.5 kW/K","t":"1 h"})j"},
        {"Countercurrent extraction: feed 100 kg/s carrier, XF 0.1; solvent entering, F = 80 kg/s; K 1.5, N 4, YS 0. "
         "XN?",
         "chemeng_countercurrent_extraction", "the question writes F for the solvent",
         R"j({"K":1.5,"N":4,"XF":0.1,"YS":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Values of two streams are placed by the stream they are said of, not by
// their order: a stream named after a value and an article is the subject
// of the items that follow ("From 15 degC the coolant (2 kg/s, cp ...)"), a
// symbol in a bracket after a flow is the flowing stream's ("2 kg/s (cp
// ...)"), and a value the stream is said to leave at ("At 30 degC the
// coolant leaves the coil") is no inlet value. The same wordings with the
// stream entering, or a bracket after the batch's own amount, are read.
TEST(PlacedValues, AValueGoesToTheStreamItIsSaidOfNotByItsOrder) {
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* coil_read =
        R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j";
    const Refused refused[] = {
        {"From 120 degC the coolant leaves a coil, 2 kg/s, cp 4180 J/(kg K); a 5000 kg batch (cp 2500 J/(kg K)) "
         "starts at 15 degC, UA = 3000 W/K. Temperature after 2 h?",
         coil, "the question says 'leaves' of 120, but t_in is the coolant inlet temperature",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","T0":"15 degC","t":"2 h"})j"},
        {"At 30 degC the coolant leaves the coil, 2 kg/s, cp 4180 J/(kg K); a 5000 kg batch (cp 2500 J/(kg K)) "
         "starts at 120 degC, UA = 3000 W/K. Temperature after 2 h?",
         coil, "the question says 'leaves' of 30, but t_in is the coolant inlet temperature",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
        {"At 30 degC the cooling water exits the coil (2 kg/s, cp 4180 J/(kg K)); a 5000 kg batch (cp 2500 J/(kg "
         "K)) starts at 120 degC; UA = 3000 W/K. T after 2 h?",
         coil, "it needs: t_in",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","t":"2 h"})j"},
        {"Water at 15 degC is fed to a coil at 2 kg/s (cp 4180 J/(kg K)); a 5000 kg batch (cp 2500 J/(kg K)) is "
         "cooled from 120 degC; UA = 3000 W/K. Temperature after 2 h?",
         coil, "the question says 'fed'",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","t":"2 h"})j"},
        {"Kremser absorber, N = 6, A = 1.3, m = 1.8: at a mole fraction of 0.03 the gas leaves the column; the "
         "solvent enters pure, x_in = 0. Recovery?",
         kremser, "the question says 'leaves' of 0.03, but y_in is the solute mole fraction in the entering gas",
         R"j({"N":6.0,"A":1.3,"m":1.8,"x_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"At 15 degC the coolant enters the coil, 2 kg/s, cp 4180 J/(kg K); a 5000 kg batch (cp 2500 J/(kg K)) "
         "starts at 120 degC, UA = 3000 W/K. Temperature after 2 h?",
         coil, "T", coil_read},
        {"From 120 degC the batch (5000 kg, cp 2500 J/(kg K)) is cooled by a coil; the coolant enters at 15 degC, 2 "
         "kg/s, cp 4180 J/(kg K); UA = 3000 W/K. Temperature after 2 h?",
         coil, "T", coil_read},
        {"Batch coil cooling: M = 5000 kg, T0 = 120 degC, UA = 3000 W/K, t_in = 15 degC, W = 2 kg/s (cp = 4180 "
         "J/(kg K)), cp = 2500 J/(kg K). T after 2 h?",
         coil, "T", coil_read},
        {"Batch coil cooling: a 5000 kg (cp 2500 J/(kg K)) batch at 120 degC; coolant W = 2 kg/s, cp_c = 4180 J/(kg "
         "K), t_in = 15 degC; UA 3000 W/K. T after 2 h?",
         coil, "T", coil_read},
        {"Kremser absorber, N = 6, A = 1.3, m = 1.8: at a mole fraction of 0.03 the gas enters the column; the "
         "solvent enters pure, x_in = 0. Fraction absorbed?",
         kremser, "recovery", R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
        {"At 450 K the feed enters an adiabatic reactor: n0 = [2, 1, 0] mol/s, nu = [-2, -1, 2], dH = -90 kJ/mol "
         "at T_ref = 298.15 K, cp rows [[29, 0.003], [30, 0.005], [40, 0.01]] J/(mol K), key = 2, X = 0.6. Outlet "
         "temperature?",
         "chemeng_adiabatic_reactor_temperature", "T_out",
         R"j({"n0":[2,1,0],"nu":[-2,-1,2],"cp":[[29,0.003],[30,0.005],[40,0.01]],"dH":"-90 kJ/mol","T_ref":"298.15 K","T_in":"450 K","key":2.0,"X":0.6})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "liquid in at x = 0.01", "gas enters at y = 0.05": a bare x or y after
// the words of a stream of its phase coming in is the entering stream's
// x_in or y_in. A stream leaving, one of the other phase, or no word of
// entering leaves the input open.
TEST(PlacedValues, ABareLetterAfterAnEnteringStreamIsItsInlet) {
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    const Answered answered[] = {
        {"Kremser stripper: N = 6, S = 1.5, m = 3, liquid in at x = 0.01, y_in = 0. x_out?", stripper, "x_out",
         R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, gas enters at y = 0.05, x_in = 0. y_out?", absorber, "y_out",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, solvent enters with x = 0.001. y_out?", absorber,
         "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.001})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"Kremser absorber: N = 5, A = 1.4, m = 2, gas leaves at y = 0.002, x_in = 0. y_out?", absorber,
         "it needs: y_in", R"j({"N":5.0,"A":1.4,"m":2.0,"x_in":0.0})j"},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, gas in at x = 0.01, y_in = 0. x_out?", stripper, "it needs: x_in",
         R"j({"N":6.0,"S":1.5,"m":3.0,"y_in":0.0})j"},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, liquid at x = 0.01, y_in = 0. x_out?", stripper, "it needs: x_in",
         R"j({"N":6.0,"S":1.5,"m":3.0,"y_in":0.0})j"},
        {"Absorber with 5 ideal stages, A = 1.4, m = 2; the gas leaves at y = 0.05, solvent enters with x = 0. "
         "Leaving gas mole fraction?",
         absorber, "it needs: y_in", R"j({"N":5,"A":1.4,"m":2.0,"x_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "L/D = 2" where R is the "reflux ratio L/D": the ratio its meaning writes
// names R. Another ratio (the internal L/V, a V/D), the same letters of a
// bed's slenderness, or the ratio said of another section stay unread.
TEST(PlacedValues, TheRatioAnInputsMeaningWritesNamesIt) {
    constexpr const char* mccabe = "chemeng_mccabe_thiele_stages";
    constexpr const char* given = "McCabe-Thiele: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, q = 1, ";
    constexpr const char* kept = R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05})j";
    const auto with = [&](const char* tail) { return std::string(given) + tail; };
    expect_answered({with("L/D = 2. N?").c_str(), mccabe, "N",
                     R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"});
    expect_answered({with("reflux ratio L/D = 2. Stages?").c_str(), mccabe, "N",
                     R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"});
    const std::string internal = with("L/V = 0.67. N?"), boilup = with("V/D = 3. N?"),
                      stripping = with("L/D = 2 in the stripping section. N?");
    const Refused refused[] = {
        {internal.c_str(), mccabe, "it needs: R", kept},
        {boilup.c_str(), mccabe, "it needs: R", kept},
        {stripping.c_str(), mccabe, "the question says 'stripping' after the value of R", kept},
        {"Carman: dp = 3 mm, eps = 0.4, vs = 0.1 m/s, air rho = 1.2 kg m-3, mu = 1.8e-5 Pa s, bed L/D = 3. Pressure "
         "drop?",
         "chemeng_carman_pressure_drop", "it needs: L"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A bare value a stream or vessel is said to leave, exit, be withdrawn,
// discharged or drained at is that stream's end: never the entering
// stream's value nor what the vessel holds at the start, whichever stream
// the inlet input is of. The same sentences with the stream entering, fed
// or starting at the value are read.
TEST(PlacedValues, AValueAStreamLeavesAtIsNoInletOrStartValue) {
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* coil_head = "Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg K), W = 2 kg/s, cp_c = 4180 "
                                      "J/(kg K), t_in = 15 degC, UA = 3000 W/K; ";
    const std::string discharged = std::string(coil_head) + "the batch is discharged at 60 degC. T after 2 h?";
    const std::string starts = std::string(coil_head) + "the batch starts at 120 degC. T after 2 h?";
    const Refused refused[] = {
        {"Kremser absorber: N = 5, A = 1.4, m = 2, x_in = 0; the gas leaves at 0.002. y_out?", absorber,
         "the question says 'leaves' of 0.002, but y_in is the solute mole fraction in the entering gas",
         R"j({"N":5.0,"A":1.4,"m":2.0,"x_in":0.0})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05; the solvent leaves the column at 0.02. Recovery?",
         absorber, "the question says 'leaves' of 0.02, but x_in is the solute mole fraction in the entering liquid",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05})j"},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, y_in = 0; the liquid is withdrawn at 0.001. Recovery?", stripper,
         "the question says 'withdrawn' of 0.001, but x_in is the solute mole fraction in the entering liquid",
         R"j({"N":6.0,"S":1.5,"m":3.0,"y_in":0.0})j"},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, YS = 0; the feed leaves at 0.01. XN?",
         extraction, "the question says 'leaves' of 0.01, but XF is the solute ratio in the feed",
         R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"YS":0.0})j"},
        {"Colburn: y1 = 0.04, y2 = 0.002, m = 0.9, A = 1.6, HOG = 0.75 m; the solvent exits the tower at 0.01. "
         "Packed height?",
         "chemeng_absorber_transfer_units", "the question says 'exits' of 0.01, but x2 is the solute mole fraction",
         R"j({"y1":0.04,"y2":0.002,"m":0.9,"A":1.6,"HOG":"0.75 m"})j"},
        {discharged.c_str(), coil, "the question says 'discharged' of 60, but T0 is the initial batch temperature",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","t":"2 h"})j"},
        {"Batch cooled by a coil: M = 5000 kg, cp = 2500 J/(kg K), coolant W = 2 kg/s, cp_c = 4180 J/(kg K), UA = "
         "3000 W/K, T0 = 120 degC, t = 2 h, coolant leaves at 30 degC (inlet not stated). T?",
         coil, "the question says 'leaves' of 30, but t_in is the coolant inlet temperature",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
        {"Mixing tank: V = 10 m3, q = 0.01 m3/s in and out, C_in = 500 mol/m3; the tank is drained at 100 mol/m3. "
         "C after 1000 s?",
         "chemeng_unsteady_mixing_tank", "the question says 'drained' of 100, but C0 is the concentration in the tank",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","t":"1000 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Kremser absorber: N = 5, A = 1.4, m = 2, x_in = 0; the gas enters at 0.002. y_out?", absorber, "y_out",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.002,"x_in":0.0})j"},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, y_in = 0; the liquid is fed at 0.001. Recovery?", stripper,
         "recovery", R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.001,"y_in":0.0})j"},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, YS = 0; the feed enters at 0.01. XN?",
         extraction, "XN", R"j({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.01,"YS":0.0})j"},
        {starts.c_str(), coil, "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
        {"Filling tank: V0 = 1 m^3, q_in = 3 L/s, q_out = 1 L/s, C_in = 2 mol/L, t = 300 s; the tank starts at 0.5 "
         "mol/L. Concentration C at that time?",
         "chemeng_variable_volume_tank", "C",
         R"j({"V0":"1 m^3","q_in":"3 L/s","q_out":"1 L/s","C_in":"2 mol/L","C0":"0.5 mol/L","t":"300 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// In a batch cooled through a coil, the fluid the question gives the one
// flow of ("2 kg/s of water", "cooling water 2 kg/s") or says cools the batch,
// or that enters the coil, is the coolant: its specific heat, and the
// temperature it enters or is supplied at, are the coolant's, and the batch's
// own temperature is its start. The fluid held in the tank, a coolant said
// to leave, and a temperature said of something else stay off the form.
TEST(PlacedValues, TheFluidFlowingThroughACoilIsItsCoolant) {
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* oil =
        R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j";
    const Answered answered[] = {
        {"5000 kg of oil (cp 2500 J/kg K) at 120 °C is cooled by 2 kg/s of water (cp 4180 J/kg K) entering a coil "
         "at 15 °C; UA = 3000 W/K. What is the batch temperature after 2 h?",
         coil, "T", oil},
        {"A 5000 kg batch (cp 2500 J/(kg K)) at 120 °C is cooled by 2 kg/s of water entering a coil at 15 °C (cp "
         "4180 J/(kg K)); UA = 3000 W/K. Batch temperature after 2 h?",
         coil, "T", oil},
        {"Cooling a 5000 kg batch (cp 2500 J/(kg*K)) from 120 °C with cooling water 2 kg/s (cp 4180 J/(kg*K)) "
         "entering at 15 °C, coil UA 3000 W/K. Batch temperature after 2 h?",
         coil, "T", oil},
        {"Batch cooling through a coil: 5000 kg batch, cp = 2500 J/(kg K), cooling water 2 kg/s at 15 °C (cp 4180 "
         "J/(kg K)), UA = 3000 W/K, batch starts at 120 °C. Batch temperature after 2 h?",
         coil, "T", oil},
        {"Coil cooling: batch of 5000 kg, cp 2500 J/(kg K), coolant 2 kg/s with cp 4180 J/(kg K) entering at 15 °C, "
         "UA = 3000 W/K, T0 = 120 °C. Temperature after 2 h?",
         coil, "T", oil},
        // "in at 15 °C" in the clause the coolant heads, past the values
        // said of it.
        {"Batch cooling with cooling water in a coil: 5000 kg at 120 °C, cp = 2500 J/(kg K); water 2 kg/s, cp 4180 "
         "J/(kg K), in at 15 °C; UA = 3000 W/K. Batch temperature after 2 h?",
         coil, "T", oil},
        // The water is what the tank holds; the brine flows through the coil.
        {"Coil cooling: 5000 kg of water at 120 °C, cp 4180 J/(kg K), cooled by 2 kg/s of brine (cp 3300 J/(kg K)) "
         "entering the coil at 15 °C; UA = 3000 W/K. Batch temperature after 2 h?",
         coil, "T",
         R"j({"M":"5000 kg","cp":"4180 J/(kg*K)","W":"2 kg/s","cp_c":"3300 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // The water leaves the coil at 40 °C: no inlet temperature is given.
        {"A reactor batch of 3000 kg (cp = 2.2 kJ/(kg K)) at 95 °C is cooled by 1.2 kg/s of cooling water (cp 4.18 "
         "kJ/(kg K)) in a coil, UA = 2 kW/K; the water leaves the coil at 40 °C. Batch temperature after 90 min?",
         coil, "it needs: t_in",
         R"j({"M":"3000 kg","cp":"2.2 kJ/(kg*K)","W":"1.2 kg/s","cp_c":"4.18 kJ/(kg*K)","UA":"2 kW/K","t":"90 min"})j"},
        {"A reactor batch of 3000 kg (cp = 2.2 kJ/(kg K)) at 95 °C is cooled by 1.2 kg/s of coolant (cp 4.18 "
         "kJ/(kg K)) in a coil, UA = 2 kW/K; the coolant leaves the coil at 40 °C. Batch temperature after 90 min?",
         coil, "it needs: t_in",
         R"j({"M":"3000 kg","cp":"2.2 kJ/(kg*K)","W":"1.2 kg/s","cp_c":"4.18 kJ/(kg*K)","UA":"2 kW/K","t":"90 min"})j"},
        {"Batch cooling with cooling water in a coil: 5000 kg at 120 °C, cp = 2500 J/(kg K); water 2 kg/s, cp 4180 "
         "J/(kg K), out at 35 °C; UA = 3000 W/K. Batch temperature after 2 h?",
         coil, "it needs: t_in, T0",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","t":"2 h"})j"},
        // The 15 °C is the room's, not the coolant's.
        {"5000 kg of oil (cp 2500 J/kg K) at 120 °C is cooled by 2 kg/s of water (cp 4180 J/kg K) in a coil; the "
         "room is at 15 °C; UA = 3000 W/K. What is the batch temperature after 2 h?",
         coil, "it needs: t_in, T0",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","t":"2 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "discharge at p1 = 5 bar" where p1 is the suction pressure: the word of
// one end said of a symbol, joined to it by "at" or "on the" as much as
// written right before it, names the other end's input, and the value is
// left off the form rather than placed by its symbol against the words. The
// ends said as the symbols mean them, or not at all, are read.
TEST(PlacedValues, AnEndOrStreamSaidOfASymbolThatIsAnotherInputsIsADoubt) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    const Refused refused[] = {
        {"Pump: discharge at p1 = 5 bar, suction at p2 = 1 bar, rho = 1000 kg/m^3. Head?", pump,
         "the question says 'discharge' before p1, which is the suction pressure", R"j({"rho":"1000 kg/m^3"})j"},
        {"Pump: on the discharge p1 = 5 bar, on the suction p2 = 1 bar, rho = 1000 kg/m^3. Head?", pump,
         "the question says 'suction' before p2, which is the discharge pressure", R"j({"rho":"1000 kg/m^3"})j"},
        {"Pump: discharge p1 = 5 bar, suction p2 = 1 bar, rho = 1000 kg/m^3. Head?", pump,
         "the question says 'discharge' before p1", R"j({"rho":"1000 kg/m^3"})j"},
        {"Absorber: gas at the top y1 = 0.02, at the bottom y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. NOG?",
         absorber, "the question says 'bottom' before y2", R"j({"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* pump_inputs = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j";
    const Answered answered[] = {
        {"Pump: suction p1 = 1 bar, discharge p2 = 5 bar, rho = 1000 kg/m^3. Head?", pump, "", pump_inputs},
        {"Pump: suction at p1 = 1 bar, discharge at p2 = 5 bar, rho = 1000 kg/m^3. Head?", pump, "", pump_inputs},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3. Head?", pump, "", pump_inputs},
        {"Absorber: gas at the bottom y1 = 0.02, at the top y2 = 0.001, x2 = 0, m = 1.2, A = 1.5, HOG = 0.6 m. NOG?",
         absorber, "NOG", R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Amplitude ratio at 0.1 rad/s?": a value after "at" right after the asked
// result is the value that result is asked at, and fills the one input of
// its kind even where the capability takes a list, when no item of the list
// can be in its unit. A frequency in hertz (no angular frequency), a time
// that may be one more lag, and a second frequency beside a stated one stay
// over.
TEST(PlacedValues, AValueTheAskedResultIsAtIsNoItemOfAList) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"A process of two first-order lags in series, time constants 10 s and 5 s, gain 2. Amplitude ratio at 0.1 "
         "rad/s?",
         lags, "AR", R"j({"K":2.0,"taus":[10.0,5.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"K = 2, taus = [10, 5] s. AR at 0.5 rad/min?", lags, "AR",
         R"j({"K":2.0,"taus":[10,5],"t_unit":"s","w":"0.5 rad/min"})j"},
        // A frequency in hertz is at w = 2 pi f.
        {"K = 2, taus = [10, 5] s. Amplitude ratio at 0.1 Hz?", lags, "AR",
         R"j({"K":2.0,"taus":[10,5],"t_unit":"s","w":"0.6283185307179586 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"K = 2, taus = [10, 5] s, w = 0.1 rad/s. Amplitude ratio at 3 s?", lags,
         "1 stated value(s) could not be placed", R"j({"K":2.0,"taus":[10,5],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Lags: K = 2, taus = [10] s, w = 0.1 rad/s. Amplitude ratio at 0.2 rad/s?", lags,
         "1 stated value(s) could not be placed", R"j({"K":2.0,"taus":[10],"t_unit":"s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A value in a unit no item of the lag list can have ("a sine of 0.1 rad/s"
// beside lags in seconds) is no stray lag: it is the one input of its kind,
// as a capability without lists reads it, and an angular frequency after
// "at" is the one the response is taken at. A value in the lags' own unit
// may be one more lag, a frequency in cycles is no angular one, two values
// of the kind tell neither apart, and a capability with no input of the
// kind leaves it over.
TEST(PlacedValues, AValueOfAKindNoLagCanBeIsNoStrayItem) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"Amplitude ratio of a first-order lag, K = 2, tau = 10 s, at 0.1 rad/s?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Two lags in series, K = 1.5, taus = [5, 2] min, at 0.2 rad/min. Phase angle?", lags, "phase_deg",
         R"j({"K":1.5,"taus":[5,2],"t_unit":"min","w":"0.2 rad/min"})j"},        {"Lags K = 2, taus = [10] s, at 0.1 Hz. Amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10],"t_unit":"s","w":"0.6283185307179586 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Lags K = 2, taus = [10] s, at 3 s. Amplitude ratio?", lags, "1 stated value(s) could not be placed",
         R"j({"K":2.0,"taus":[10],"t_unit":"s"})j"},
        {"Lags K = 2, taus = [10] s, at 0.1 Hz and at 0.2 Hz. Amplitude ratio?", lags,
         "2 stated value(s) could not be placed", R"j({"K":2.0,"taus":[10],"t_unit":"s"})j"},
        {"Lags K = 2, taus = [10] s, at 0.1 rad/s and at 0.2 rad/s. Amplitude ratio?", lags,
         "2 stated value(s) could not be placed", R"j({"K":2.0,"taus":[10],"t_unit":"s"})j"},
        {"PI loop: Kc = 1, tauI = 5 min, K = 2, taus = [1, 1, 1] min, at 0.5 rad/min. Gain margin?",
         "chemeng_pi_loop_margins", "1 stated value(s) could not be placed",
         R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1,1,1],"t_unit":"min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Words that tell which input a value is, written in another form than the
// input's meaning: "mol%" is a share, a word every candidate input shares
// ("light") tells none apart, "starting at" gives the initial temperature,
// and a case the meaning gives a value ("saturated liquid feed", "with
// stoichiometric air") is that value, also beside a temperature of the
// same clause. Shares written of different
// substances, a case said of another stream, and a case beside a value of
// its own input stay open.
TEST(PlacedValues, WordsThatTellAnInputInAnotherFormPlaceItsValue) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* underwood = "chemeng_binary_minimum_reflux";
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"Relative volatility 2.2, distillate 98 mol% light, bottoms 3 mol% light. Minimum number of stages at "
         "total reflux?",
         fenske, "Nmin", R"j({"alpha":2.2,"xD":0.98,"xB":0.03})j"},
        {"Minimum reflux ratio of a binary column with relative volatility 3, feed 35% light, distillate 98% light "
         "and feed quality q = 0.6?",
         underwood, "Rmin", R"j({"alpha":3.0,"zF":0.35,"xD":0.98,"q":0.6})j"},
        {"Rmin? alpha = 3, feed 40 mol% light, distillate 95 mol% light, feed is saturated vapour", underwood, "Rmin",
         R"j({"alpha":3.0,"zF":0.4,"xD":0.95,"q":0.0})j"},
        {"Underwood minimum reflux for alpha = 2.4, zF = 0.45, xD = 0.98, saturated liquid feed?", underwood, "Rmin",
         R"j({"alpha":2.4,"zF":0.45,"xD":0.98,"q":1.0})j"},
        {"Adiabatic flame temperature of H2 burned with stoichiometric air, T_in = 400 K: what is T_ad?",
         "chemeng_adiabatic_flame_temperature", "T_ad", R"j({"fuel":"H2","excess_air":0.0,"T_in":"400 K"})j"},
        {"Stirred tank heated by a steam coil: m = 1000 kg of water, cp = 4.18 kJ/(kg K), UA = 2000 W/K, steam at "
         "120 degC, starting at 20 degC. What is the liquid temperature after 1 h?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A column separates a feed with alpha = 2.4; the distillate contains 98 mol% benzene and the bottoms 3 mol% "
         "toluene. Determine the minimum number of stages.",
         fenske, "the shares stated are of different substances", R"j({"alpha":2.4})j"},
        {"Methanol-water: 100 kmol/h of feed with 40 mol% methanol gives a distillate with 95 mol% methanol and a "
         "bottoms that is 98 mol% water. Find the distillate flow.",
         "chemeng_binary_separator_balance", "the shares stated are of different substances",
         R"j({"F":"100 kmol/h"})j"},
        {"Underwood minimum reflux for alpha = 2.4, zF = 0.45, xD = 0.98, with a saturated liquid reflux?", underwood,
         "it needs: q", R"j({"alpha":2.4,"zF":0.45,"xD":0.98})j"},
        {"Minimum reflux: alpha = 2.4, zF = 0.4, xD = 0.98, q = 1 (saturated vapour). Rmin?", underwood,
         "it needs: q", R"j({"alpha":2.4,"zF":0.4,"xD":0.98})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/(kg*K), UA = 2 kW/K, T_s = 120 degC, T0 = 20 degC, starting at "
         "25 degC, t = 1 h. T?",
         heating, "1 stated value(s) could not be placed", nullptr},
        // A temperature in the clause of the case is no share of the air:
        // the form holds the stoichiometric air; a share of it stays open.
        {"Adiabatic flame temperature: fuel = CH4, stoichiometric air preheated to 500 K",
         "chemeng_adiabatic_flame_temperature", "it needs: T_in", R"j({"fuel":"CH4","excess_air":0.0})j"},
        {"Methane with stoichiometric air entering at 300 K. What is the adiabatic flame temperature?",
         "chemeng_adiabatic_flame_temperature", "it needs: T_in", R"j({"fuel":"CH4","excess_air":0.0})j"},
        {"Adiabatic flame temperature of CH4 burned with 120 % of the stoichiometric air at 300 K?",
         "chemeng_adiabatic_flame_temperature", "it needs: T_in, excess_air", R"j({"fuel":"CH4"})j"},
        {"Adiabatic flame temperature of CH4 burned with 1.2 times the stoichiometric air at 300 K?",
         "chemeng_adiabatic_flame_temperature", "it needs: T_in, excess_air", R"j({"fuel":"CH4"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}
// "saturated-liquid feed": a case written as one hyphened word is the
// same case as its words apart, and gives the same value; a denied case, a
// case of another stream, a value of the input that contradicts it and a
// word that only starts with the case's words stay open.
TEST(PlacedValues, ACaseWrittenAsOneHyphenedWordGivesItsValue) {
    constexpr const char* underwood = "chemeng_binary_minimum_reflux";
    const Answered answered[] = {
        {"Minimum reflux: alpha = 2.5, zF = 0.5, xD = 0.95, saturated-vapour feed. Rmin?", underwood, "Rmin",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.0})j"},
        {"Binary column, alpha = 2.4, saturated-liquid feed zF = 0.45, xD = 0.98. Minimum reflux ratio?", underwood,
         "Rmin", R"j({"alpha":2.4,"zF":0.45,"xD":0.98,"q":1.0})j"},
        {"Minimum reflux: alpha = 2.5, zF = 0.5, xD = 0.95, the feed is saturated-vapour. Rmin?", underwood, "Rmin",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.0})j"},
        {"McCabe-Thiele: alpha = 2.5, saturated-liquid feed zF = 0.5, xD = 0.95, xB = 0.05, R = 2. How many "
         "theoretical stages?",
         "chemeng_mccabe_thiele_stages", "N", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Binary column, alpha = 2.4, feed not saturated-liquid, zF = 0.45, xD = 0.98. Minimum reflux ratio?",
         underwood, "so q is not 1", R"j({"alpha":2.4,"zF":0.45,"xD":0.98})j"},
        {"Underwood minimum reflux for alpha = 2.4, zF = 0.45, xD = 0.98, with a saturated-liquid reflux?", underwood,
         "it needs: q", R"j({"alpha":2.4,"zF":0.45,"xD":0.98})j"},
        {"Minimum reflux: alpha = 2.5, saturated-liquid feed with q = 1.2, zF = 0.5, xD = 0.95?", underwood,
         "it needs: q", R"j({"alpha":2.5,"zF":0.5,"xD":0.95})j"},
        {"Binary column, alpha = 2.4, saturated-liquid-vapour feed, zF = 0.45, xD = 0.98. Minimum reflux ratio?",
         underwood, "it needs: q", R"j({"alpha":2.4,"zF":0.45,"xD":0.98})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}
// "a feed at its dew point" is a saturated vapour, "at its bubble point"
// a saturated liquid, and gives the value the meaning pairs with that
// case. A feed above or some kelvin below its point, or a point of
// another stream, is no such case and leaves the value open.
TEST(PlacedValues, AFeedAtItsBubbleOrDewPointIsTheSaturatedCase) {
    constexpr const char* underwood = "chemeng_binary_minimum_reflux";
    const Answered answered[] = {
        {"Minimum reflux: alpha = 2.5, zF = 0.4, xD = 0.95, feed at its dew point. Rmin?", underwood, "Rmin",
         R"j({"alpha":2.5,"zF":0.4,"xD":0.95,"q":0.0})j"},
        {"Minimum reflux: alpha = 2.5, zF = 0.4, xD = 0.95, bubble-point feed. Rmin?", underwood,
         "Rmin", R"j({"alpha":2.5,"zF":0.4,"xD":0.95,"q":1.0})j"},
        {"McCabe-Thiele with a feed at its dew point: alpha = 2.5, zF = 0.5, xD = 0.95, xB = 0.05, R = 3. N?",
         "chemeng_mccabe_thiele_stages", "N", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.0,"xB":0.05,"R":3.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Minimum reflux: alpha = 2.5, zF = 0.4, xD = 0.95, feed above its dew point. Rmin?", underwood,
         "it needs: q", R"j({"alpha":2.5,"zF":0.4,"xD":0.95})j"},
        {"Minimum reflux: alpha = 2.5, zF = 0.4, xD = 0.95, feed at 10 K below its bubble point. Rmin?", underwood,
         "it needs: q", R"j({"alpha":2.5,"zF":0.4,"xD":0.95})j"},
        {"Minimum reflux: alpha = 2.5, zF = 0.4, xD = 0.95, feed between its bubble point and its dew point. Rmin?",
         underwood, "it needs: q", R"j({"alpha":2.5,"zF":0.4,"xD":0.95})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}
// "Feed 35 mol% benzene, distillate 97 mol% benzene, bottoms 2 mol%
// benzene": shares of the light component all written of one named
// substance are its shares where that substance is richest in the
// distillate and poorest in the bottoms, as only the light one can be; the
// words of the streams (distillate, bottoms) then tell the column from the
// reactor with recycle. A second substance, an order only the heavy one can
// have, or a recycle said beside keep the shares open.
TEST(PlacedValues, SharesOfOneNamedSubstanceRichestAtTheTopAreTheLightOnes) {
    constexpr const char* balance = "chemeng_binary_separator_balance";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    const Answered answered[] = {
        {"Feed 450 kmol/h, 35 mol% benzene, distillate 97 mol% benzene, bottoms 2 mol% benzene. Distillate rate?",
         balance, "D", R"j({"F":"450 kmol/h","zF":0.35,"xD":0.97,"xB":0.02})j"},
        {"A column gets 100 mol/s of feed with 40 mol% benzene; the distillate is 95 mol% and the bottoms 5 mol% "
         "benzene. What is the distillate flow?",
         balance, "D", R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"A feed of 100 mol/s with 40 % light component is split into a distillate with 95 % and a bottoms with 5 % "
         "light component. What is the distillate flow?",
         balance, "D", R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Column Pine: distillate 95 mol% methanol, bottoms 5 mol% methanol, average relative volatility 2.5. "
         "Minimum stages at total reflux?",
         fenske, "Nmin", R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // Richer in the bottoms: the heavy component's shares.
        {"Column Pine: distillate 5 mol% methanol, bottoms 95 mol% methanol, average relative volatility 2.5. "
         "Minimum stages at total reflux?",
         fenske, "'methanol' after the value of xD", R"j({"alpha":2.5})j"},
        // Poorer in the distillate than in the feed: no light component.
        {"Feed 450 kmol/h, 35 mol% benzene, distillate 30 mol% benzene, bottoms 2 mol% benzene. Distillate rate?",
         balance, "'benzene' after the value of", R"j({"F":"450 kmol/h"})j"},
        {"Feed 450 kmol/h, 35 mol% benzene, distillate 97 mol% benzene, bottoms 2 mol% toluene. Distillate rate?",
         balance, "the shares stated are of different substances", R"j({"F":"450 kmol/h"})j"},
        // Beside another substance named, a share written of none may be
        // of either: toluene is not said to be the light one.
        {"Benzene-toluene column: F = 100 mol/s, zF = 0.4, xD = 0.95 toluene, xB = 0.05. Distillate rate?", balance,
         "'toluene' after the value of xD", nullptr},
        {"A column gets 100 mol/s of feed with 40 mol% benzene; the distillate is 95 mol% and the bottoms 5 mol% "
         "toluene. What is the distillate flow?",
         balance, "the shares stated are of different substances", nullptr},
        {"Feed 450 kmol/h, 35 mol% benzene, distillate 97 mol% benzene, bottoms 2 mol% benzene. What fraction of the "
         "toluene is recovered in the bottoms?",
         balance, "'toluene'", nullptr},
        {"Feed 450 kmol/h, 35 mol% benzene, distillate 97 mol% benzene, bottoms 2 mol% benzene, recycle 20 kmol/h. "
         "Distillate rate?",
         "chemeng_recycle_purge", "'distillate'", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "A column is fed 100 mol/s": the flow a vessel is fed is its feed, as
// plainly as "a feed of 100 mol/s". A second flow beside it (the reflux, a
// steam, another time's feed), a part of it, or a change keeps it open.
TEST(PlacedValues, TheFlowAVesselIsFedIsItsFeed) {
    constexpr const char* balance = "chemeng_binary_separator_balance";
    const Answered answered[] = {
        {"A column is fed 100 mol/s with zF = 0.4; distillate xD = 0.95, bottoms xB = 0.05. What is the distillate "
         "flow D?",
         balance, "D", R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"A column fed at 100 mol per second, zF = 0.4, xD = 0.95, xB = 0.05. Distillate flow?", balance, "D",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"A column is fed with 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Bottoms flow?", balance, "B",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Separator fed 250 mol/s (zF 0.3); top xD = 0.9, bottom xB = 0.02. Recovery of the light component in the "
         "distillate?",
         balance, "recovery_D", R"j({"F":"250 mol/s","zF":0.3,"xD":0.9,"xB":0.02})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* shares_only = R"j({"zF":0.4,"xD":0.95,"xB":0.05})j";
    const Refused refused[] = {
        {"A column is fed 100 mol/s and refluxed at 200 mol/s, zF = 0.4, xD = 0.95, xB = 0.05. Bottoms flow?",
         balance, "could not be placed", shares_only},
        {"A column is fed 100 mol/s in the morning and 120 mol/s at night, zF = 0.4, xD = 0.95, xB = 0.05. Bottoms "
         "flow?",
         balance, "could not be placed", shares_only},
        {"A column is fed 100 mol/s with zF = 0.4; distillate xD = 0.95, bottoms xB = 0.05, steam 20 mol/s. What is "
         "the distillate flow D?",
         balance, "could not be placed", shares_only},
        {"A column is fed 100 mol/s of which 40 mol/s is benzene; xD = 0.95, xB = 0.05. Bottoms flow?", balance,
         "it needs: F, zF", R"j({"xD":0.95,"xB":0.05})j"},
        {"A column fed 100 mol/s more than yesterday, zF = 0.4, xD = 0.95, xB = 0.05. Distillate flow?", balance,
         "'more than'", shares_only},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A percent written on the air itself ("air 110 %", "air: 110 %", "air at
// 110 %") is by custom the air as a share of the theoretical, 10 % excess;
// on the excess air it is the excess. Below the whole it may be either.
TEST(PlacedValues, APercentOfTheAirIsAShareOfTheTheoretical) {
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* ten = R"j({"fuel":"CH4","excess_air":0.1})j";
    constexpr const char* hundred_ten = R"j({"fuel":"CH4","excess_air":1.1})j";
    const Answered answered[] = {
        {"Air-fuel ratio (mass) for CH4, air 110 %", flue, "AFR_mass", ten},
        {"Air-fuel ratio (mass) for CH4, air: 110 %", flue, "AFR_mass", ten},
        {"Air-fuel ratio (mass) for CH4, air = 110 %", flue, "AFR_mass", ten},
        {"Air-fuel ratio (mass) for CH4, air at 110 %", flue, "AFR_mass", ten},
        {"Air-fuel ratio (mass) for CH4, excess air 110 %", flue, "AFR_mass", hundred_ten},
        {"Air-fuel ratio (mass) for CH4, excess air: 110 %", flue, "AFR_mass", hundred_ten},
        {"Air-fuel ratio (mass) for CH4, air 110 % excess", flue, "AFR_mass", hundred_ten},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Air-fuel ratio (mass) for CH4, air 20 %", flue,
         "the question gives 20 % air, which may be the excess air or the air as a share of the theoretical",
         R"j({"fuel":"CH4"})j"},
        {"Air-fuel ratio (mass) for CH4, air: 20 %", flue,
         "the question gives 20 % air, which may be the excess air or the air as a share of the theoretical",
         R"j({"fuel":"CH4"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A count in words before the things an input counts is that count ("three
// equal CSTRs" is N = 3), and before a value written on each item it makes
// a list of that value ("three 1-min lags"); values of numbered items
// ("tau1", "tau2") are the list in their order. A count that a stated one
// contradicts, one tank of the train asked, a value after the items (which
// may be their sum), or numbers with a gap leave the input open.
// "Three or four equal CSTRs": a count in words with another beside it over
// "or" or "to" is one of two counts, and the count stays off the form.
TEST(PlacedValues, AlternativeCountsInWordsAreNoCount) {
    constexpr const char* tanks = "chemeng_cstrs_in_series_first_order";
    constexpr const char* form = R"j({"v0":"0.01 m³/s","V":"5 m³","k":"0.001 s^-1"})j";
    const Refused refused[] = {
        {"Three or four equal CSTRs in series, each 5 m³, v0 = 0.01 m³/s, first-order k = 0.001 s⁻¹. Overall "
         "conversion?",
         tanks, "the number of equal tanks in series is 'Three or four', one of two counts", form},
        {"Two to three equal CSTRs in series, each 5 m³, v0 = 0.01 m³/s, first-order k = 0.001 s⁻¹. Overall "
         "conversion?",
         tanks, "the number of equal tanks in series is 'Two to three', one of two counts", form},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({"Three equal CSTRs in series, each 5 m³, v0 = 0.01 m³/s, first-order k = 0.001 s⁻¹. Overall "
                     "conversion?",
                     tanks, "X", R"j({"v0":"0.01 m³/s","V":"5 m³","k":"0.001 s^-1","N":3})j"});
}

// "More than three CSTRs", "about five stages", "up to four stages": a
// count in words under a bound or an estimate is no count, as "more than 3"
// is no value, and one with items added after it ("three CSTRs plus one
// more") is short of the train; either stays off the form. "Over" after a
// verb of sharing says where the feed goes ("split over three CSTRs").
TEST(PlacedValues, BoundedOrAddedCountsInWordsAreNoCount) {
    constexpr const char* tanks = "chemeng_cstrs_in_series_first_order";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* form = R"j({"v0":"0.01 m³/s","V":"5 m³","k":"0.001 s^-1"})j";
    constexpr const char* stripped = R"j({"S":1.4,"m":2.5,"x_in":0.02,"y_in":0.0})j";
    constexpr const char* train = " equal CSTRs in series, each 5 m³, v0 = 0.01 m³/s, first-order k = 0.001 s⁻¹. "
                                  "Overall conversion?";
    const auto q = [&](std::string_view opening) { return std::string(opening) + train; };
    const std::string questions[] = {q("Up to four"), q("About three"), q("Over three"), q("A maximum of four"),
                                     q("Fewer than five"), q("Nearly three"), q("Just under four")};
    const char* doubts[] = {"'up to four CSTRs', a bound or an estimate, not the number of equal tanks in series",
                            "'About three CSTRs', a bound or an estimate",
                            "'Over three CSTRs', a bound or an estimate",
                            "'maximum of four CSTRs', a bound or an estimate",
                            "'fewer than five CSTRs', a bound or an estimate",
                            "'Nearly three CSTRs', a bound or an estimate",
                            "'Just under four CSTRs', a bound or an estimate"};
    for (std::size_t i = 0; i < std::size(questions); ++i)
        expect_refused({questions[i].c_str(), tanks, doubts[i], form});
    const Refused refused[] = {
        {"Three equal CSTRs in series plus one more, each 5 m³, v0 = 0.01 m³/s, first-order k = 0.001 s⁻¹. Overall "
         "conversion?",
         tanks, "'Three equal CSTRs in series plus one more', more than the count written", form},
        {"Kremser stripper: more than six stages, S = 1.4, m = 2.5, x_in = 0.02, y_in = 0. x_out?", stripper,
         "'more than six stages', a bound or an estimate, not the number of ideal stages", stripped},
    };
    for (const Refused& r : refused) expect_refused(r);
    const std::string split = q("The feed is split over three");
    // "over" inside its clause says where the tanks are, not how many.
    const std::string across = q("A train over three");
    const Answered answered[] = {
        {split.c_str(), tanks, "X", R"j({"v0":"0.01 m³/s","V":"5 m³","k":"0.001 s^-1","N":3})j"},
        {across.c_str(), tanks, "X", R"j({"v0":"0.01 m³/s","V":"5 m³","k":"0.001 s^-1","N":3})j"},
        {"Kremser stripper: six ideal stages, S = 1.4, m = 2.5, x_in = 0.02, y_in = 0. x_out?", stripper, "x_out",
         R"j({"N":6,"S":1.4,"m":2.5,"x_in":0.02,"y_in":0.0})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

TEST(PlacedValues, ACountOrNumberedItemsWrittenInWordsArePlaced) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    constexpr const char* series = "chemeng_cstrs_in_series_first_order";
    constexpr const char* series2 = "chemeng_cstrs_in_series_second_order";
    constexpr const char* tuning = "chemeng_ziegler_nichols_tuning";
    constexpr const char* margins = "chemeng_pi_loop_margins";
    const Answered answered[] = {
        {"Three equal CSTRs in series, each V = 2 m^3, v0 = 10 L/s, first-order k = 0.003 1/s. Overall conversion?",
         series, "X", R"j({"v0":"10 L/s","V":"2 m^3","k":"0.003 1/s","N":3})j"},
        {"Four equal CSTRs in series, 500 L each, v0 = 5 L/min, second order k = 0.02 L/(mol min), CA0 = 3 mol/L. "
         "Exit concentration?",
         series2, "CA", R"j({"v0":"5 L/min","V":"500 L","k":"0.02 L/(mol*min)","CA0":"3 mol/L","N":4})j"},
        {"Ziegler-Nichols PI settings for K = 2 and three 1-min lags: controller gain?", tuning, "Kc",
         R"j({"K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min","controller":"PI"})j"},
        {"PI controller Kc = 1, integral time 5 min, on a process of gain 2 with three 1-min lags. Gain margin?",
         margins, "GM", R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1.0,1.0,1.0],"t_unit":"min"})j"},
        {"AR @ w=1 rad/s for K=3, tau1=0.5 s, tau2=2 s, tau3=4 s", lags, "AR",
         R"j({"K":3.0,"taus":[0.5,2.0,4.0],"t_unit":"s","w":"1 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Four equal CSTRs in series, each V = 5 m^3, v0 = 0.01 m^3/s, first-order k = 0.001 1/s, N = 3. Overall "
         "conversion?",
         series, "the count written in words disagrees with N as stated",
         R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s"})j"},
        {"Three equal CSTRs of 1 m^3 each in series, v0 = 0.01 m^3/s, CA0 = 1000 mol/m^3, second-order k = 1e-5 "
         "m^3/(mol s). What is the conversion after the second tank?",
         series2, "it needs: N", R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Ziegler-Nichols: K = 2, three equal lags of 1 min, PID. Ku?", tuning, "it needs: taus",
         R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        {"Lags: K = 2, tau1 = 5 min, tau3 = 2 min, w = 0.2 rad/min. Amplitude ratio?", lags, "it needs: taus",
         R"j({"K":2.0,"t_unit":"min","w":"0.2 rad/min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A list of one value a component written item by item under the list's
// own symbol ("x1 = 0.3, x2 = 0.7", "γ₁ = 1.8, γ₂ = 1.2") is that list. Items
// out of their order, with a gap, given twice, in units that differ, or one
// alone stay off the form.
TEST(PlacedValues, ItemsOfAListWrittenOneByOneUnderItsSymbolAreTheList) {
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* nrtl_kept = R"j({"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})j";
    const auto question = [](const char* items) {
        return std::string("NRTL: ") + items +
            ", tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]]. What is the excess Gibbs energy GE/RT?";
    };
    const std::string out_of_order = question("x2 = 0.7, x1 = 0.3");
    const std::string gap = question("x1 = 0.3, x3 = 0.7");
    const std::string twice = question("x1 = 0.3, x2 = 0.7, x2 = 0.6");
    const std::string percent = question("x1 = 0.3, x2 = 70 %");
    const std::string alone = question("x1 = 0.3");
    const Refused refused[] = {
        {out_of_order.c_str(), nrtl, "it needs: x", nrtl_kept},
        {gap.c_str(), nrtl, "it needs: x", nrtl_kept},
        {twice.c_str(), nrtl, "it needs: x", nrtl_kept},
        {percent.c_str(), nrtl, "it needs: x", nrtl_kept},
        {alone.c_str(), nrtl, "it needs: x", nrtl_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string read = question("x1 = 0.3, x2 = 0.7");
    const Answered answered[] = {
        {read.c_str(), nrtl, "GE_RT", R"j({"x":[0.3,0.7],"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})j"},
        {"NRTL, GE/RT?\nx1 = 0.3\nx2 = 0.7\ntau = [[0, 0.8], [1.2, 0]]\nalpha = [[0, 0.3], [0.3, 0]]", nrtl, "GE_RT",
         R"j({"x":[0.3,0.7],"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})j"},
        {"Modified Raoult bubble pressure: x = [0.4, 0.6], \u03B3\u2081 = 1.8, \u03B3\u2082 = 1.2, Psat = [55, 30] kPa. "
         "What is the bubble-point pressure?",
         "chemeng_modified_raoult_bubble_pressure", "P",
         R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Items numbered under a list input's own symbol are that input's list,
// whatever other lists stand beside it or are left unread: the distillate's
// items never fill the volatilities because those were written otherwise.
TEST(PlacedValues, NumberedItemsGoToTheirOwnListOnly) {
    constexpr const char* underwood = "chemeng_multicomponent_underwood";
    constexpr const char* tail = "q = 1; light key 1, heavy key 2. Underwood root theta?";
    const std::string out_of_order = std::string("Underwood: z3 = 0.3, z1 = 0.4, z2 = 0.3; alpha1, alpha2, alpha3 = "
                                                 "2.5, 1.0, 0.5; xD1 = 0.9, xD2 = 0.1, xD3 = 0; ") + tail;
    const std::string joint = std::string("Underwood: z = [0.4, 0.3, 0.3]; alpha1, alpha2, alpha3 = 2.5, 1.0, 0.5; "
                                          "xD1 = 0.9, xD2 = 0.1, xD3 = 0; ") + tail;
    const std::string all_numbered = std::string("Underwood: z1 = 0.4, z2 = 0.3, z3 = 0.3; alpha1 = 2.5, alpha2 = 1.0, "
                                                 "alpha3 = 0.5; xD1 = 0.9, xD2 = 0.1, xD3 = 0; ") + tail;
    const std::string beside_lists = std::string("Underwood: z = [0.4, 0.3, 0.3]; alpha = [2.5, 1.0, 0.5]; xD1 = 0.9, "
                                                 "xD2 = 0.1, xD3 = 0; ") + tail;
    const Refused refused[] = {
        {out_of_order.c_str(), underwood, "it needs: alpha, z", R"j({"xD":[0.9,0.1,0.0],"q":1.0})j"},
        {joint.c_str(), underwood, "it needs: alpha", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* whole =
        R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"q":1.0,"lk":1,"hk":2})j";
    const Answered answered[] = {
        {all_numbered.c_str(), underwood, "theta", whole},
        {beside_lists.c_str(), underwood, "theta", whole},
        {"Wilson equation: x1 = 0.3, x2 = 0.7, Lam = [[1, 0.5], [1.5, 1]]. What is the excess Gibbs energy over RT?",
         "chemeng_wilson_activity_coefficients", "GE_RT", R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The entries of a matrix of interaction parameters written one by one
// under its symbol or the name its meaning gives them ("Lambda12 = 0.5,
// Lambda21 = 1.5", "τ12", "alpha12 = alpha21 = 0.3") are that matrix, with
// the diagonal its meaning states (Lambda_ii = 1, tau_ii = 0, UNIQUAC's
// tau_ii = 1). A symmetric matrix takes one entry of a pair for both, and
// for a binary one plain value ("α = 0.3"); beside a binary's matrices
// "x1 = 0.3" is x = [0.3, 0.7]. A missing, repeated, asymmetric or unit-
// bearing entry, a diagonal other than the meaning's, and a lone x1 or
// plain alpha beside three components stay off the form.
TEST(PlacedValues, EntriesOfAParameterMatrixWrittenOneByOneAreTheMatrix) {
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    constexpr const char* wilson_read = R"j({"x":[0.3,0.7],"Lam":[[1.0,0.5],[1.5,1.0]]})j";
    constexpr const char* nrtl_read = R"j({"x":[0.3,0.7],"tau":[[0.0,0.8],[1.2,0.0]],"alpha":[[0.0,0.3],[0.3,0.0]]})j";
    const Answered answered[] = {
        {"Wilson: x = [0.3, 0.7], Lambda12 = 0.5, Lambda21 = 1.5. gamma1?", wilson, "gamma1", wilson_read},
        {"Wilson: x = [0.3, 0.7], \u039B21 = 1.5, \u039B12 = 0.5. \u03B31?", wilson, "gamma1", wilson_read},
        {"Wilson equation, x = [0.25, 0.75], \u039B12 = 0.42, \u039B21 = 0.88 (\u039B11 = \u039B22 = 1). \u03B31?", wilson,
         "gamma1", R"j({"x":[0.25,0.75],"Lam":[[1.0,0.42],[0.88,1.0]]})j"},
        {"Wilson: x1 = 0.3, Lambda12 = 0.5, Lambda21 = 1.5. gamma1?", wilson, "gamma1", wilson_read},
        {"NRTL: x = [0.3, 0.7], tau12 = 0.8, tau21 = 1.2, alpha12 = alpha21 = 0.3. gamma1?", nrtl, "gamma1", nrtl_read},
        {"NRTL: x = [0.3, 0.7], tau12 = 0.8, tau21 = 1.2, alpha12 = 0.3. gamma1?", nrtl, "gamma1", nrtl_read},
        {"NRTL: x = [0.3, 0.7], \u03C412 = 0.8, \u03C421 = 1.2, \u03B1 = 0.3. \u03B31?", nrtl, "gamma1", nrtl_read},
        {"NRTL: x1 = 0.3, tau12 = 0.8, tau21 = 1.2, alpha = 0.3. GE/RT?", nrtl, "GE_RT", nrtl_read},
        {"UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau12 = 0.9, tau21 = 1.1. gamma1?", uniquac,
         "gamma1", R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1.0,0.9],[1.1,1.0]]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Wilson: x = [0.3, 0.7], Lambda12 = 0.5. gamma1?", wilson, "it needs: Lam", R"j({"x":[0.3,0.7]})j"},
        {"Wilson: x = [0.3, 0.7], Lambda12 = 0.5, Lambda21 = 1.5, Lambda12 = 0.6. gamma1?", wilson, "it needs: Lam",
         R"j({"x":[0.3,0.7]})j"},
        {"Wilson: x = [0.2, 0.3, 0.5], Lambda12 = 0.5, Lambda21 = 1.5, Lambda13 = 0.7, Lambda31 = 1.2, Lambda23 = 0.9. "
         "gamma1?",
         wilson, "it needs: Lam", R"j({"x":[0.2,0.3,0.5]})j"},
        {"Wilson: x1 = 0.2, Lambda12 = 0.5, Lambda21 = 1.5, Lambda13 = 0.7, Lambda31 = 1.2, Lambda23 = 0.9, "
         "Lambda32 = 1.1. gamma1?",
         wilson, "it needs: x", R"j({"Lam":[[1.0,0.5,0.7],[1.5,1.0,0.9],[1.2,1.1,1.0]]})j"},
        {"Wilson: x1 = 0.3, x3 = 0.2, Lambda12 = 0.5, Lambda21 = 1.5. gamma1?", wilson, "it needs: x",
         R"j({"Lam":[[1.0,0.5],[1.5,1.0]]})j"},
        {"Wilson: x1 = 30 %, Lambda12 = 0.5, Lambda21 = 1.5. gamma1?", wilson, "it needs: x",
         R"j({"Lam":[[1.0,0.5],[1.5,1.0]]})j"},
        {"NRTL: x = [0.3, 0.7], tau12 = 0.8, tau21 = 1.2, alpha12 = 0.3, alpha21 = 0.2. gamma1?", nrtl,
         "it needs: alpha", R"j({"x":[0.3,0.7],"tau":[[0.0,0.8],[1.2,0.0]]})j"},
        {"NRTL: x = [0.3, 0.7], tau12 = 0.8, tau21 = 1.2, alpha = 0.3, alpha = 0.2. gamma1?", nrtl, "it needs: alpha",
         R"j({"x":[0.3,0.7],"tau":[[0.0,0.8],[1.2,0.0]]})j"},
        {"NRTL: x = [0.3, 0.7], tau11 = 1, tau12 = 0.8, tau21 = 1.2, alpha = 0.3. gamma1?", nrtl, "it needs: tau",
         R"j({"x":[0.3,0.7]})j"},
        {"NRTL: x = [0.3, 0.7], tau12 = 100 K, tau21 = -50 K, alpha = 0.3. gamma1?", nrtl, "it needs: tau",
         R"j({"x":[0.3,0.7]})j"},
        {"NRTL: x = [0.2, 0.3, 0.5], tau12 = 0.8, tau21 = 1.2, tau13 = 0.5, tau31 = 0.4, tau23 = 0.3, tau32 = 0.6, "
         "alpha = 0.3. gamma1?",
         nrtl, "it needs: alpha", R"j({"x":[0.2,0.3,0.5],"tau":[[0.0,0.8,0.5],[1.2,0.0,0.3],[0.4,0.6,0.0]]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Rows of a table written as lists apart, after "rows" or a label of the
// columns' letters ("A/B/C ="), are the one matrix input's rows in their
// order. Rows of unequal length, one row alone, lists with no such cue and
// a unit after the last row stay refused.
TEST(PlacedValues, RowsWrittenAsListsApartAreTheMatrix) {
    constexpr const char* bubble_p = "chemeng_raoult_bubble_pressure";
    constexpr const char* ant = R"j("ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]])j";
    const std::string read_p = std::string(R"j({"x":[0.4,0.6],)j") + ant + R"j(,"units":"mmHg_degC","base":"log10","T":"95 °C"})j";
    const std::string read_t = std::string(R"j({"x":[0.4,0.6],)j") + ant + R"j(,"units":"mmHg_degC","base":"log10","P":"1 atm"})j";
    const Answered answered[] = {
        {"Raoult bubble P: x = [0.4, 0.6], Antoine (log10, mmHg, degC) A/B/C = [6.90565, 1211.033, 220.79] and "
         "[6.95464, 1344.8, 219.482], T = 95 \u00B0C. P?",
         bubble_p, "P", read_p.c_str()},
        {"Benzene-toluene, Antoine rows [6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482] (mmHg, degC, log10), "
         "x = [0.4, 0.6], P = 1 atm. Bubble temperature?",
         "chemeng_raoult_bubble_temperature", "T", read_t.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);
    constexpr const char* kept = R"j({"x":[0.4,0.6],"units":"mmHg_degC","base":"log10","T":"95 °C"})j";
    const Refused refused[] = {
        {"Raoult bubble P: x = [0.4, 0.6], Antoine (log10, mmHg, degC) rows [6.90565, 1211.033, 220.79] and "
         "[6.95464, 1344.8], T = 95 \u00B0C. P?",
         bubble_p, "it needs: ant", kept},
        {"Raoult bubble P: x = [0.4, 0.6], Antoine (log10, mmHg, degC) rows [6.90565, 1211.033, 220.79], "
         "T = 95 \u00B0C. P?",
         bubble_p, "it needs: ant", kept},
        {"Raoult bubble P: x = [0.4, 0.6], Antoine (log10, mmHg, degC) [6.90565, 1211.033, 220.79] and "
         "[6.95464, 1344.8, 219.482], T = 95 \u00B0C. P?",
         bubble_p, "it needs: ant", kept},
        {"Heat of reaction: nu = [-1, -3, 2], cp rows [27.27, 0.004927, 0, 0], [27.01, 0.003509, 0, 0] J/(mol K), "
         "dH0 = -92.22 kJ/mol at T0 = 298.15 K. What is dH at T = 700 K?",
         "chemeng_reaction_enthalpy_at_temperature", "it needs: cp"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Rows each written after its component's name ("benzene 6.90565, 1211.033,
// 220.79; toluene ...") are the matrix's rows in their order only where the
// question names the components elsewhere in that same order; named in
// another order, named nowhere else, or of unequal length, the rows stay
// off the form.
TEST(PlacedValues, RowsNamedByTheirComponentsFollowTheNamedOrder) {
    constexpr const char* bubble_t = "chemeng_raoult_bubble_temperature";
    const Answered answered[] = {
        {"Benzene/toluene liquid, x = 0.4/0.6, Antoine (log10, mmHg, \u00B0C): benzene 6.90565, 1211.033, 220.79; "
         "toluene 6.95464, 1344.8, 219.482. Bubble temperature at 1 atm?",
         bubble_t, "T",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Liquid x = [0.3, 0.7] toluene/benzene at 101.325 kPa. Antoine (log10, mmHg, \u00B0C): benzene "
         "6.90565/1211.033/220.79, toluene 6.95464/1344.8/219.482. Bubble temperature?",
         bubble_t, "it needs: ant"},
        {"Liquid x = [0.3, 0.7] at 101.325 kPa. Antoine (log10, mmHg, \u00B0C): benzene 6.90565/1211.033/220.79, "
         "toluene 6.95464/1344.8/219.482. Bubble temperature?",
         bubble_t, "it needs: ant", R"j({"x":[0.3,0.7],"units":"mmHg_degC","base":"log10","P":"101.325 kPa"})j"},
        {"Benzene/toluene liquid, x = 0.4/0.6, Antoine (log10, mmHg, \u00B0C): benzene 6.90565, 1211.033, 220.79; "
         "toluene 6.95464, 1344.8. Bubble temperature at 1 atm?",
         bubble_t, "it needs: ant", R"j({"x":[0.4,0.6],"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Rows written in parentheses ("benzene (6.90565, 1211.033, 220.79)",
// "A,B,C = (..) and (..)") are rows as bracketed ones are. Commas that may
// be decimal commas, two numbers (a point), columns labelled in another
// order, rows of unequal length and rows of components named nowhere else
// stay off the form.
TEST(PlacedValues, RowsWrittenInParenthesesAreRowsAsBracketedOnes) {
    constexpr const char* bubble_t = "chemeng_raoult_bubble_temperature";
    constexpr const char* dew_t = "chemeng_raoult_dew_temperature";
    constexpr const char* ant = R"j("ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]])j";
    const std::string read_x = std::string(R"j({"x":[0.4,0.6],)j") + ant + R"j(,"units":"mmHg_degC","base":"log10","P":"1 atm"})j";
    const std::string read_y = std::string(R"j({"y":[0.4,0.6],)j") + ant + R"j(,"units":"mmHg_degC","base":"log10","P":"1 atm"})j";
    const Answered answered[] = {
        {"Raoult dew T: vapour y = [0.4, 0.6], benzene/toluene Antoine (benzene (6.90565, 1211.033, 220.79), "
         "toluene (6.95464, 1344.8, 219.482), mmHg, \u00B0C, log10), P = 1 atm. Dew temperature?",
         dew_t, "T", read_y.c_str()},
        {"Benzene/toluene, A,B,C = (6.90565, 1211.033, 220.79) and (6.95464, 1344.8, 219.482), log10, mmHg/\u00B0C. "
         "Bubble temperature at 1 atm for x = 0.4/0.6?",
         bubble_t, "T", read_x.c_str()},
        {"Bubble T at 1 atm: x = [0.4, 0.6], Antoine (log10, mmHg, \u00B0C) with (A, B, C) = (6.90565, 1211.033, "
         "220.79) and (6.95464, 1344.8, 219.482)",
         bubble_t, "T", read_x.c_str()},
        // "°C, x =" is no label of columns: the rows after "rows" stand.
        {"Bubble T at 1 atm, x = [0.4, 0.6], Antoine (log10, mmHg, \u00B0C) rows [6.90565, 1211.033, 220.79], "
         "[6.95464, 1344.8, 219.482]",
         bubble_t, "T", read_x.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);
    constexpr const char* kept_x = R"j({"x":[0.4,0.6],"units":"mmHg_degC","base":"log10","P":"1 atm"})j";
    constexpr const char* kept_y = R"j({"y":[0.4,0.6],"units":"mmHg_degC","base":"log10","P":"1 atm"})j";
    const Refused refused[] = {
        {"Benzene/toluene, A,B,C = (6,90565, 1211,033, 220,79) and (6,95464, 1344,8, 219,482), log10, mmHg/\u00B0C. "
         "Bubble temperature at 1 atm for x = 0.4/0.6?",
         bubble_t, "it needs: ant", kept_x},
        {"Benzene/toluene, B,A,C = (1211.033, 6.90565, 220.79) and (1344.8, 6.95464, 219.482), log10, mmHg/\u00B0C. "
         "Bubble temperature at 1 atm for x = 0.4/0.6?",
         bubble_t, "it needs: ant", kept_x},
        {"Benzene/toluene, B/A/C = [1211.033, 6.90565, 220.79] and [1344.8, 6.95464, 219.482], log10, mmHg/\u00B0C. "
         "Bubble temperature at 1 atm for x = 0.4/0.6?",
         bubble_t, "it needs: ant", kept_x},
        {"Benzene/toluene, A,B,C = (6.90565, 1211.033, 220.79) and (6.95464, 1344.8), log10, mmHg/\u00B0C. "
         "Bubble temperature at 1 atm for x = 0.4/0.6?",
         bubble_t, "it needs: ant", kept_x},
        {"Raoult dew T: vapour y = [0.4, 0.6], benzene/toluene Antoine (benzene (6.90565, 1211.033), toluene "
         "(6.95464, 1344.8), mmHg, \u00B0C, log10), P = 1 atm. Dew temperature?",
         dew_t, "it needs: ant", kept_y},
        {"Raoult dew T: vapour y = [0.4, 0.6], Antoine (benzene (6.90565, 1211.033, 220.79), toluene (6.95464, "
         "1344.8, 219.482), mmHg, \u00B0C, log10), P = 1 atm. Dew temperature?",
         dew_t, "it needs: ant", kept_y},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Antoine coefficients are written for a pair of units, which a question
// names in words ("(log10, mmHg, °C)", "P in kPa and T in K"): each unit of
// one listed pair, set apart, reads that pair. A pair that is no choice, two
// pairs, units run together, or a missing logarithm stay open.
TEST(PlacedValues, AUnitPairNamedInWordsIsTheCoefficientsConvention) {
    constexpr const char* pressure = "chemeng_antoine_vapour_pressure";
    const Answered answered[] = {
        {"Antoine (log10, mmHg, °C): A = 8.07131, B = 1730.63, C = 233.426. Vapour pressure at 100 °C?", pressure,
         "Psat", R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 °C"})j"},
        {"Antoine in bar and K, log10: A = 4.6543, B = 1435.264, C = -64.848. Psat at 350 K?", pressure, "Psat",
         R"j({"A":4.6543,"B":1435.264,"C":-64.848,"units":"bar_K","base":"log10","T":"350 K"})j"},
        {"Antoine with P in kPa and T in K, log10: A = 4.6543, B = 1435.264, C = -64.848. Psat at 350 K?", pressure,
         "Psat", R"j({"A":4.6543,"B":1435.264,"C":-64.848,"units":"kPa_K","base":"log10","T":"350 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Antoine in Pa and degC, log10: A = 4.6543, B = 1435.264, C = -64.848. Psat at 350 K?", pressure,
         "it needs: units", R"j({"A":4.6543,"B":1435.264,"C":-64.848,"base":"log10","T":"350 K"})j"},
        {"Antoine (log10, mmHg, °C) or (log10, kPa, K): A = 4.6543, B = 1435.264, C = -64.848. Psat at 350 K?",
         pressure, "several values of units are written",
         R"j({"A":4.6543,"B":1435.264,"C":-64.848,"base":"log10","T":"350 K"})j"},
        {"Antoine (mmHg, °C): A = 8.07131, B = 1730.63, C = 233.426. Vapour pressure at 100 °C?", pressure,
         "it needs: base", R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","T":"100 °C"})j"},
        {"Antoine log10 mmHg °C, A = 8.07131, B = 1730.63, C = 233.426: vapour pressure at 100 °C?", pressure,
         "it needs: units", R"j({"A":8.07131,"B":1730.63,"C":233.426,"base":"log10","T":"100 °C"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A pressure in torr is an atmosphere over 760 and is read so; a torr marked
// as a vacuum or gauge reading, a prefixed torr that no one writes, a
// coefficient pair in torr (which is not the millimetre of mercury to every
// figure) and a second pressure of the same kind stay open.
TEST(PlacedValues, APressureInTorrIsAnAtmosphereOver760) {
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    constexpr const char* pressure = "chemeng_antoine_vapour_pressure";
    constexpr const char* water = "Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). ";
    const auto q = [&](const char* rest) { return std::string(water) + rest; };
    const std::string at_300 = q("Boiling point at 300 torr?");
    const std::string at_300_capital = q("Boiling point at 300 Torr?");
    const std::string asked_in_torr = q("Vapour pressure at 80 °C in torr?");
    const Answered answered[] = {
        {at_300.c_str(), boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"300 torr"})j"},
        {at_300_capital.c_str(), boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"300 Torr"})j"},
        {asked_in_torr.c_str(), pressure, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"80 °C"})j"},
        {"Bubble point: x = [0.4, 0.6], P = 760 torr, ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, "
         "219.482]], units = mmHg_degC, base = log10. T?",
         "chemeng_raoult_bubble_temperature", "T",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","P":"760 torr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    // 760 torr is the atmosphere itself, to the last figure.
    const json::Value in_torr = ask_expect::asked(q("Boiling point at 760 torr?").c_str());
    const json::Value in_atm = ask_expect::asked(q("Boiling point at 1 atm?").c_str());
    ASSERT_TRUE(in_torr["answer"]["value"].is_number()) << json::write(in_torr);
    ASSERT_TRUE(in_atm["answer"]["value"].is_number()) << json::write(in_atm);
    EXPECT_NEAR(in_torr["answer"]["value"].as_double(), in_atm["answer"]["value"].as_double(), 1e-9);

    constexpr const char* open_form = R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j";
    const std::string vacuum = q("Boiling point at 300 torr vacuum?");
    const std::string gauge = q("Boiling point at 300 torr (g)?");
    const std::string millitorr = q("Boiling point at 300 mtorr?");
    const std::string two = q("Boiling point at 300 torr, the condenser at 200 torr?");
    const std::string asked_vacuum = q("Vapour pressure at 80 °C in torr vacuum?");
    const Refused refused[] = {
        {vacuum.c_str(), boiling, "a vacuum reading", open_form},
        {gauge.c_str(), boiling, "a gauge reading", open_form},
        {millitorr.c_str(), boiling, "it needs: P", open_form},
        {two.c_str(), boiling, "it needs: P", open_form},
        {asked_vacuum.c_str(), pressure, "a vacuum reading", open_form},
        {"Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, torr, °C). Vapour pressure at 80 °C?",
         pressure, "it needs: C, units", R"j({"A":8.07131,"B":1730.63,"base":"log10","T":"80 °C"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Antoine's equation written with its numbers in the places of A, B and C
// gives them, whichever side of T the C stands on ("− 46.13" a negative C);
// the units beside P and T and the logarithm are the choices. Another sign,
// a term more, a T with a factor, a power, no logarithm, a C that does not
// fit the T unit or an A stated apart that differs are other equations or
// unsure ones and stay open.
TEST(PlacedValues, AnAntoineEquationWrittenWithNumbersGivesItsCoefficients) {
    constexpr const char* pressure = "chemeng_antoine_vapour_pressure";
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    const Answered answered[] = {
        {"Water, Antoine log10 P(mmHg) = 8.07131 − 1730.63/(233.426 + T(°C)). Vapour pressure at 100 °C?", pressure,
         "Psat", R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 °C"})j"},
        {"Antoine: ln P(kPa) = 16.3872 - 3885.70/(T(°C) + 230.170). Vapour pressure at 60 °C?", pressure, "Psat",
         R"j({"A":16.3872,"B":3885.7,"C":230.17,"units":"kPa_degC","base":"ln","T":"60 °C"})j"},
        {"Antoine: ln P = 23.1964 - 3816.44/(T - 46.13), P in Pa, T in K. Vapour pressure at T = 350 K?", pressure,
         "Psat", R"j({"A":23.1964,"B":3816.44,"C":-46.13,"units":"Pa_K","base":"ln","T":"350 K"})j"},
        {"log10(P/bar) = 4.6543 - 1435.264/(T/K - 64.848). Vapour pressure at 100 degC?", pressure, "Psat",
         R"j({"A":4.6543,"B":1435.264,"C":-64.848,"units":"bar_K","base":"log10","T":"100 degC"})j"},
        {"Antoine for water: log10 P(mmHg) = 8.07131 - 1730.63/(233.426 + T(°C)). Boiling point at 2 atm?", boiling,
         "Tsat", R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"2 atm"})j"},
        // The units in brackets beside the symbols.
        {"Water: ln P[kPa] = 16.3872 − 3885.70/(T[K] − 42.980). Vapour pressure at 350 K?", pressure, "Psat",
         R"j({"A":16.3872,"B":3885.7,"C":-42.98,"units":"kPa_K","base":"ln","T":"350 K"})j"},
        {"Antoine for water, ln P[kPa] = 16.3872 − 3885.70/(t[°C] + 230.170). Saturation temperature at 50 kPa?",
         boiling, "Tsat", R"j({"A":16.3872,"B":3885.7,"C":230.17,"units":"kPa_degC","base":"ln","P":"50 kPa"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    constexpr const char* none_read = R"j({"units":"mmHg_degC","base":"log10","T":"100 °C"})j";
    const Refused refused[] = {
        {"Water, ln P(kPa) = 16.3872 + 3885.70/(T(°C) + 230.170). Vapour pressure at 60 °C?", pressure,
         "it needs: A, B, C", R"j({"units":"kPa_degC","base":"ln","T":"60 °C"})j"},
        {"Water, log10 P(mmHg) = 8.07131 − 1730.63/(233.426 + T(°C)) + 0.05. Vapour pressure at 100 °C?", pressure,
         "it needs: A, B, C", none_read},
        {"Water, log10 P(mmHg) = 8.07131 − 1730.63/(233.426 − T(°C)). Vapour pressure at 100 °C?", pressure,
         "it needs: A, B, C", none_read},
        {"Water, log10 P(mmHg) = 8.07131 − 1730.63/(233.426 + 2 T(°C)). Vapour pressure at 100 °C?", pressure,
         "it needs: A, B, C", none_read},
        {"Water, log10 P(mmHg) = 8.07131 − 1730.63/(233.426 + T(°C))^2. Vapour pressure at 100 °C?", pressure,
         "it needs: A, B, C", none_read},
        {"Water, P(mmHg) = 8.07131 − 1730.63/(233.426 + T(°C)). Vapour pressure at 100 °C?", pressure,
         "it needs: A, B, C, base", R"j({"units":"mmHg_degC","T":"100 °C"})j"},
        {"Water, log10 P(mmHg) = 8.07131 − 1730.63/(233.426 + T(K)). Vapour pressure at 100 °C?", pressure,
         "C = 233.426 does not fit temperatures in K",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"base":"log10","T":"100 °C"})j"},
        {"Water, log10 P(mmHg) = 8.07131 − 1730.63/(233.426 + T(°C)), A = 8.1. Vapour pressure at 100 °C?", pressure,
         "the Antoine equation and the value of A differ",
         R"j({"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 °C"})j"},
        {"Water, ln P = 16.3872 − 3885.70/(T + 230.170), P in kPa. Vapour pressure at 122 °F?", pressure,
         "it needs: units"},
        // A bracket on one symbol only, or a pair of units no convention is.
        {"Water: ln P[kPa] = 16.3872 − 3885.70/(T + 230.170). Vapour pressure at 60 °C?", pressure,
         "it needs: units", R"j({"A":16.3872,"B":3885.7,"C":230.17,"base":"ln","T":"60 °C"})j"},
        {"Water: ln P = 16.3872 − 3885.70/(T[°C] + 230.170). Vapour pressure at 60 °C?", pressure,
         "it needs: units", R"j({"A":16.3872,"B":3885.7,"C":230.17,"base":"ln","T":"60 °C"})j"},
        {"Water: ln P[kPa] = 16.3872 − 3885.70/(T[K] + 230.170). Vapour pressure at 60 °C?", pressure,
         "C = 230.17 does not fit temperatures in K"},
        {"Water: log10 P[psia] = 7.97 − 2912/(T[°F] + 389). Vapour pressure at 180 °F?", pressure, "it needs: units"},
        {"Water, Antoine log10 P(mmHg) = 8.07131 − 1730.63/(233.426 + T(°C)). Boiling point at 2 barg?", boiling,
         "it needs: P", R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "Boiling point at 2 bar absolute": the mark after a free pressure says
// what the state's own pressure already is; a gauge or vacuum mark there
// stays open.
TEST(PlacedValues, AnAbsoluteMarkAfterTheStatesPressureIsItsUnit) {
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    constexpr const char* coefficients = R"j("A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10")j";
    const std::string answered_form = std::string("{") + coefficients + R"j(,"P":"2 bar"})j";
    constexpr const char* water = "Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). ";
    const std::string absolute = std::string(water) + "Boiling point at 2 bar absolute?";
    const std::string abs = std::string(water) + "Boiling point at 2 bar abs?";
    for (const std::string& question : {absolute, abs})
        expect_answered({question.c_str(), boiling, "Tsat", answered_form.c_str()});
    const std::string gauge = std::string(water) + "Boiling point at 2 bar gauge?";
    const std::string vacuum = std::string(water) + "Boiling point at 200 mmHg vacuum?";
    expect_refused({gauge.c_str(), boiling, "the question says 'gauge' of 2, not the value of P"});
    expect_refused({vacuum.c_str(), boiling, "vacuum"});
}

// Rows of Antoine coefficients for several substances: the pair written as one
// slashed unit ("log10 mmHg/°C"), or as unit words set apart beside the rows
// ("(log10, mmHg, °C)"), names one convention for every row and is read. A
// slashed pair that is no choice, two slashed pairs, or a missing logarithm
// stay open.
TEST(PlacedValues, ASlashedUnitPairBesideCoefficientRowsIsTheirConvention) {
    constexpr const char* rows = "[[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]";
    constexpr const char* ant_json = R"j("ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]])j";
    const auto q = [&](const char* before, const char* after) { return std::string(before) + rows + after; };
    const auto form = [&](const char* head, const char* tail) { return std::string("{") + head + ant_json + tail; };

    const std::string bubble_p = q("Bubble pressure, Raoult: x = [0.4, 0.6], Antoine log10 mmHg/°C rows ", ", T = 95 °C.");
    const std::string flash = q("Flash: z = [0.5, 0.5], Antoine log10 mmHg/°C ant = ", ", T = 95 °C, P = 1 atm. V/F?");
    const std::string dew_t = q("Dew temperature, Raoult: y = [0.4, 0.6], Antoine log10 mmHg/°C rows ", ", P = 1 atm.");
    const std::string bubble_p_form =
        form(R"j("x":[0.4,0.6],)j", R"j(,"units":"mmHg_degC","base":"log10","T":"95 °C"})j");
    const std::string flash_form =
        form(R"j("z":[0.5,0.5],)j", R"j(,"units":"mmHg_degC","base":"log10","T":"95 °C","P":"1 atm"})j");
    const std::string dew_t_form = form(R"j("y":[0.4,0.6],)j", R"j(,"units":"mmHg_degC","base":"log10","P":"1 atm"})j");
    const std::string loose = q("Bubble pressure, Raoult: x = [0.4, 0.6], Antoine rows ", " (log10, mmHg, °C), T = 95 °C.");
    const Answered answered[] = {
        {bubble_p.c_str(), "chemeng_raoult_bubble_pressure", "P", bubble_p_form.c_str()},
        {loose.c_str(), "chemeng_raoult_bubble_pressure", "P", bubble_p_form.c_str()},
        {flash.c_str(), "chemeng_raoult_isothermal_flash", "VF", flash_form.c_str()},
        {dew_t.c_str(), "chemeng_raoult_dew_temperature", "T", dew_t_form.c_str()},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string open_form = form(R"j("x":[0.4,0.6],)j", R"j(,"base":"log10","T":"95 °C"})j");
    const std::string no_choice = q("Bubble pressure, Raoult: x = [0.4, 0.6], Antoine log10 Pa/°C rows ", ", T = 95 °C.");
    const std::string two_pairs =
        q("Bubble pressure, Raoult: x = [0.4, 0.6], Antoine log10 mmHg/°C rows ", " and kPa/K, T = 95 °C.");
    const std::string no_base = q("Bubble pressure, Raoult: x = [0.4, 0.6], Antoine mmHg/°C rows ", ", T = 95 °C.");
    const std::string no_base_form =
        form(R"j("x":[0.4,0.6],)j", R"j(,"units":"mmHg_degC","T":"95 °C"})j");
    const Refused refused[] = {
        {no_choice.c_str(), "chemeng_raoult_bubble_pressure", "it needs: units", open_form.c_str()},
        {two_pairs.c_str(), "chemeng_raoult_bubble_pressure", "units", open_form.c_str()},
        {no_base.c_str(), "chemeng_raoult_bubble_pressure", "it needs: base", no_base_form.c_str()},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// The Antoine convention named in words ("(log10, P in mmHg, T in degC)")
// beside rows of coefficients, with the state after "at" and a result asked
// in another unit, is read as plainly as it is written. Its C must fit the
// temperature unit read (near 220 for degC, near -50 for K): a C of the
// other scale, in one row or in the only set, or a convention whose only
// pressure unit is the one the result is asked in, leaves the convention
// open; a temperature beside a range, or not after "at", stays open too.
TEST(PlacedValues, AnAntoineConventionInWordsIsReadWhereItsCFitsIt) {
    constexpr const char* rows = "[[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]";
    constexpr const char* ant_json = R"j("ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]])j";
    constexpr const char* water = R"j("A":8.07131,"B":1730.63,"C":233.426)j";
    const auto q = [&](const char* before, const char* after) { return std::string(before) + rows + after; };
    const auto form = [&](const char* head, const char* tail) { return std::string("{") + head + ant_json + tail; };
    const auto set = [&](const char* tail) { return std::string("{") + water + tail; };

    const std::string bubble_p = q("Bubble pressure, Raoult: x = [0.4, 0.6], Antoine (log10, P in mmHg, T in degC): "
                                   "ant = ",
                                   ", T = 95 degC.");
    const std::string bubble_p_form =
        form(R"j("x":[0.4,0.6],)j", R"j(,"units":"mmHg_degC","base":"log10","T":"95 degC"})j");
    const std::string flash =
        q("Isothermal flash (Raoult): z = [0.5, 0.5], Antoine (log10, mmHg, °C) ", ", at 95 °C and 1 atm. V/F?");
    const std::string flash_form =
        form(R"j("z":[0.5,0.5],)j", R"j(,"units":"mmHg_degC","base":"log10","T":"95 °C","P":"1 atm"})j");
    const std::string in_kpa = set(R"j(,"units":"mmHg_degC","base":"log10","T":"100 degC"})j");
    const Answered answered[] = {
        {bubble_p.c_str(), "chemeng_raoult_bubble_pressure", "P", bubble_p_form.c_str()},
        {flash.c_str(), "chemeng_raoult_isothermal_flash", "VF", flash_form.c_str()},
        {"Antoine vapour pressure: A = 8.07131, B = 1730.63, C = 233.426 (log10, P in mmHg, T in degC), "
         "T = 100 degC. What is Psat in kPa?",
         "chemeng_antoine_vapour_pressure", "Psat", in_kpa.c_str()},
        {"Antoine in ln with P in kPa and T in K: ant = [[13.7819, 2726.81, -55.578], [13.932, 3056.96, -55.525]]. "
         "Vapour y = [0.5, 0.5] at 373.15 K. Raoult dew pressure?",
         "chemeng_raoult_dew_pressure", "P",
         R"j({"y":[0.5,0.5],"ant":[[13.7819,2726.81,-55.578],[13.932,3056.96,-55.525]],"units":"kPa_K",)j"
         R"j("base":"ln","T":"373.15 K"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string kelvin = q("Dew temperature: y = [0.4, 0.6], P = 1 atm, ant = ", ", log10, mmHg and K. Find T.");
    const std::string kelvin_form = form(R"j("y":[0.4,0.6],)j", R"j(,"base":"log10","P":"1 atm"})j");
    const std::string mixed = "Bubble pressure, Raoult: x = [0.4, 0.6], Antoine (log10, mmHg, °C): ant = [[6.90565, "
                              "1211.033, 220.79], [13.932, 3056.96, -55.525]], T = 95 degC.";
    const std::string range = q("Raoult flash of z = [0.5, 0.5] at 95 °C and 1 atm, Antoine (log10, mmHg, °C) rows ",
                                ", valid from 20 to 150 °C. V/F?");
    const std::string bare = q("Bubble pressure, Raoult: x = [0.4, 0.6], Antoine (log10, mmHg, °C): ant = ", ", 95 °C.");
    const Refused refused[] = {
        {kelvin.c_str(), "chemeng_raoult_dew_temperature", "C = 220.79 does not fit temperatures in K",
         kelvin_form.c_str()},
        {mixed.c_str(), "chemeng_raoult_bubble_pressure", "C = -55.525 does not fit temperatures in degC"},
        {"Antoine (log10, mmHg, °C): A = 8.07131, B = 1730.63, C = -39.724. Vapour pressure at 100 °C?",
         "chemeng_antoine_vapour_pressure", "C = -39.724 does not fit temperatures in degC",
         R"j({"A":8.07131,"B":1730.63,"C":-39.724,"base":"log10","T":"100 °C"})j"},
        {"Antoine vapour pressure: A = 8.07131, B = 1730.63, C = 233.426, units = mmHg_K, base = log10, T = 373.15 K.",
         "chemeng_antoine_vapour_pressure", "C = 233.426 does not fit temperatures in K",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"base":"log10","T":"373.15 K"})j"},
        {"Antoine log10 with T in degC: A = 8.07131, B = 1730.63, C = 233.426. What is Psat at 100 degC in kPa?",
         "chemeng_antoine_vapour_pressure", "it needs: units",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"base":"log10","T":"100 degC"})j"},
        {range.c_str(), "chemeng_raoult_isothermal_flash", "it needs: T"},
        {bare.c_str(), "chemeng_raoult_bubble_pressure", "it needs: T"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "mmHg/°C:" heads coefficients with the units they are fitted in: the C of
// the degree is no symbol, so the first number after the colon is not C.
// Numbers with no name of their own stay off the form; named ones, in any
// order, are read.
TEST(PlacedValues, TheCOfADegreeBeforeAColonIsNoCoefficient) {
    constexpr const char* psat = "chemeng_antoine_vapour_pressure";
    constexpr const char* named =
        R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 °C"})j";
    const Answered answered[] = {
        {"Antoine vapour pressure at 100 °C, log10 mmHg/°C: A = 8.07131, B = 1730.63, C = 233.426", psat, "Psat",
         named},
        {"Antoine vapour pressure at 100 °C, log10, mmHg/°C: C = 233.426, A = 8.07131, B = 1730.63", psat, "Psat",
         named},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Boiling point of water at 500 torr? Antoine log10 mmHg/°C: 8.07131, 1730.63, 233.426",
         "chemeng_antoine_boiling_temperature", "it needs: A, B, C", R"j({"base":"log10","P":"500 torr"})j"},
        {"Vapour pressure of water at 100 °C? Antoine log10 mmHg/°C: 8.07131, 1730.63, 233.426", psat,
         "it needs: A, B, C", R"j({"base":"log10","T":"100 °C"})j"},
        {"Antoine vapour pressure at 100 °C, log10 mmHg/°C: 8.07131, B = 1730.63, C = 233.426", psat, "it needs: A",
         R"j({"B":1730.63,"C":233.426,"base":"log10","T":"100 °C"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "zF, xD, xB = 0,4; 0,95; 0,05" and "zF; xD; xB = ...": names joined by
// commas or semicolons before as many values parted by semicolons are the
// same joint assignment as over commas, and stay off the form; the last name
// nearest the first value would take it. Values given one by one are read.
TEST(PlacedValues, NamesGivenValuesOverSemicolonsInOneAssignmentStayOff) {
    constexpr const char* column = "chemeng_binary_separator_balance";
    const Answered answered[] = {
        {"Binary column: F = 100 mol/s; zF = 0,4; xD = 0,95; xB = 0,05. Bottoms flow?", column, "B",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Binary column: F = 100 mol/s, zF = 0,4, xD = 0,95; xB = 0,05. Bottoms flow?", column, "B",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Binary column: F = 100 mol/s; zF, xD, xB = 0,4; 0,95; 0,05. Bottoms flow?", column,
         "the values 0.4, 0.95, 0.05 are given to zF, xD, xB in one assignment", R"j({"F":"100 mol/s"})j"},
        {"Binary column: F = 100 mol/s; zF; xD; xB = 0,4; 0,95; 0,05. Bottoms flow?", column,
         "the values 0.4, 0.95, 0.05 are given to zF, xD, xB in one assignment", R"j({"F":"100 mol/s"})j"},
        {"Binary column: F = 100 mol/s; zF, xD, xB = 0.4; 0.95; 0.05. Bottoms flow?", column,
         "the values 0.4, 0.95, 0.05 are given to zF, xD, xB in one assignment", R"j({"F":"100 mol/s"})j"},
        {"Binary column: F = 100 mol/s; zF = 0,4; xD; xB = 0,95; 0,05. Bottoms flow?", column,
         "the values 0.95, 0.05 are given to xD, xB in one assignment", R"j({"F":"100 mol/s","zF":0.4})j"},
        {"Binary column: F = 100 mol/s; xD, xB = 0,95; 0,05; zF = 0,4. Bottoms flow?", column,
         "the values 0.95, 0.05 are given to xD, xB in one assignment", R"j({"F":"100 mol/s","zF":0.4})j"},
        {"PID output: Kc, tauI, tauD = 2; 10; 1 s, dt = 1 s, e = [1, 0.8, 0.5, 0.3], bias = 50. Last controller "
         "output u_last?",
         "chemeng_pid_controller_output", "the values 2, 10, 1 are given to Kc, tauI, tauD in one assignment",
         R"j({"dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "y1, y2 = 0.02, 0.001", "Tc, Pc = 425.1 K, 37.96 bar": a run of symbols
// given as many values over commas in one assignment pairs them in order,
// though the name nearest to the first value is the last one. Counts that
// differ, a name given twice, a value that does not fit its input's kind
// (units swapped, a unit on the last value only, a percent), and words
// after the run that may tie it to one item or case leave the whole run
// off the form.
TEST(PlacedValues, NamesGivenNumbersInOneAssignmentPairInOrder) {
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    constexpr const char* rest = R"j("x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m")j";
    const std::string all = std::string(R"j({"y1":0.02,"y2":0.001,)j") + rest + "}";
    const std::string kept = std::string("{") + rest + "}";
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* virial_read = R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j";
    constexpr const char* virial_kept = R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j";
    const auto virial_with = [](const char* state) {
        return std::string("Virial Z for n-butane: Tc, Pc = 425.1 K, 37.96 bar; ") + state + "; omega = 0.2.";
    };
    const std::string virial_plain = virial_with("T, P = 510 K, 25 bar"),
                      virial_swapped = virial_with("T, P = 25 bar, 510 K"),
                      virial_item = virial_with("T, P = 510 K, 25 bar at the inlet"),
                      virial_remark = virial_with("T, P = 510 K, 25 bar (pilot plant)"),
                      virial_gauge = virial_with("T, P = 510 K, 25 bar g"),
                      virial_other = virial_with("T, Pr = 510 K, 0.66");
    const Answered answered[] = {
        {"Packed absorber with y1 = 0.02, y2 = 0.001; x2 = 0; m = 1.2; A = 1.5; HOG = 0.6 m. Packed height?",
         absorber, "Z", all.c_str()},
        {"Packed absorber with y1, y2 = 0.02, 0.001; x2 = 0; m = 1.2; A = 1.5; HOG = 0.6 m. Packed height?", absorber,
         "Z", all.c_str()},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s, T0 = 120 degC, 20 degC, t = 1 h. "
         "Temperature?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {virial_plain.c_str(), virial, "Z", virial_read},
        {"Fenske: alpha, xD, xB = 2.5, 0.98, 0.02. Minimum stages?", "chemeng_fenske_minimum_stages", "Nmin",
         R"j({"alpha":2.5,"xD":0.98,"xB":0.02})j"},
        {"Rackett: propane, Tc, Pc, Zc = 369.83 K, 42.48 bar, 0.2763. Saturated liquid molar volume at 272.039 K?",
         "chemeng_rackett_liquid_volume", "Vm", R"j({"T":"272.039 K","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Packed absorber with y1, y2, x2 = 0.02, 0.001; m = 1.2; A = 1.5; HOG = 0.6 m. Packed height?", absorber,
         "which name 3 things for 2 values", R"j({"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {"Packed absorber with y1, y2 = 0.02, 0.001, 0.003; x2 = 0; m = 1.2; A = 1.5; HOG = 0.6 m. Packed height?",
         absorber, "it needs: y1, y2", kept.c_str()},
        {"Packed absorber with y1, y1 = 0.02, 0.001; x2 = 0; m = 1.2; A = 1.5; HOG = 0.6 m. Packed height?", absorber,
         "the values 0.02, 0.001 are given to y1, y1 in one assignment", kept.c_str()},
        {"Packed absorber with y1, y2 = 0.02, 0.001 for the second column; x2 = 0; m = 1.2; A = 1.5; HOG = 0.6 m. "
         "Packed height?",
         absorber, "the values 0.02, 0.001 are given to y1, y2 in one assignment", kept.c_str()},
        {virial_swapped.c_str(), virial, "the values 25, 510 are given to T, P in one assignment", virial_kept},
        {virial_item.c_str(), virial, "the values 510, 25 are given to T, P in one assignment", virial_kept},
        {virial_remark.c_str(), virial, "the values 510, 25 are given to T, P in one assignment", virial_kept},
        {virial_gauge.c_str(), virial, "the values 510, 25 are given to T, P in one assignment", virial_kept},
        {virial_other.c_str(), virial, "the values 510, 0.66 are given to T, Pr in one assignment", virial_kept},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s, T0 = 120, 20 degC, t = 1 h. "
         "Temperature?",
         "chemeng_batch_heating_temperature", "the values 120, 20 are given to T_s, T0 in one assignment",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        {"Fenske: alpha, xD, xB = 2.5, 98 %, 0.02. Minimum stages?", "chemeng_fenske_minimum_stages",
         "are given to alpha, xD, xB in one assignment", "{}"},
        // A symbol read only with its case set aside: T0, T of a capability
        // whose input is t.
        {"Batch heating of the kettle: T0, T = 20 degC, 1 h; m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2 kW/K, T_s = "
         "120 degC. Temperature?",
         "chemeng_batch_heating_temperature", "the values 20, 1 are given to T0, T in one assignment",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC"})j"},
        {"Second-order CSTR: V, v0 = 500 L, 2 L; k = 0.3 L/(mol*min); CA0 = 1.5 mol/L. Conversion?",
         "chemeng_cstr_conversion_second_order", "the values 500, 2 are given to V, v0 in one assignment",
         R"j({"k":"0.3 L/(mol*min)","CA0":"1.5 mol/L"})j"},
        {"Second-order CSTR: V, v0 = 500 L, 2 L/min each; k = 0.3 L/(mol*min); CA0 = 1.5 mol/L. Conversion?",
         "chemeng_cstr_conversion_second_order", "the values 500, 2 are given to V, v0 in one assignment",
         R"j({"k":"0.3 L/(mol*min)","CA0":"1.5 mol/L"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "entering gas and solvent mole fractions 0.03 and 0.001": names joined as
// the values after them are joined give the values in the names' order,
// whatever name stands nearest to a value, with or without "respectively"
// and with a unit written once after the last value. Names that do not tell
// their inputs apart, more values than names, or a name of another thing
// leave the values off the form.
TEST(PlacedValues, JointNamesBeforeJoinedValuesGiveThemInOrder) {
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* before = "Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, ";
    constexpr const char* after = ": exit gas mole fraction?";
    const auto with = [&](const char* values) { return std::string(before) + values + after; };
    const std::string respectively = with("entering gas and solvent mole fractions 0.03 and 0.001 respectively"),
                      turned = with("entering solvent and gas mole fractions 0.001 and 0.03 respectively"),
                      plain = with("entering gas and solvent mole fractions of 0.03 and 0.001"),
                      entering = with("gas and solvent entering at 0.03 and 0.001 respectively"),
                      spelled = "Kremser absorber with N = 6 stages, A = 1.3, m = 1.8; the solute mole fractions of "
                                "the entering gas and of the entering solvent are 0.03 and 0.001: exit gas mole "
                                "fraction?",
                      symbols = with("y_in and x_in are 0.03 and 0.001"), assigned = with("y_in = 0.03 and x_in = 0.001"),
                      more = with("entering gas and solvent mole fractions 0.03, 0.001 and 0.002"),
                      untold = with("top and bottom mole fractions 0.001 and 0.03"),
                      given = with("y_in = 0.03, gas and solvent mole fractions 0.03 and 0.001");
    constexpr const char* form = R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.001})j";
    constexpr const char* open = R"j({"N":6.0,"A":1.3,"m":1.8})j";
    const Answered answered[] = {
        {respectively.c_str(), absorber, "y_out", form},
        {turned.c_str(), absorber, "y_out", form},
        {plain.c_str(), absorber, "y_out", form},
        {entering.c_str(), absorber, "y_out", form},
        {spelled.c_str(), absorber, "y_out", form},
        {symbols.c_str(), absorber, "y_out", form},
        {assigned.c_str(), absorber, "y_out", form},
        {"Kremser stripper: N = 5 stages, stripping factor S = 1.4, m = 2.5, entering gas and liquid mole fractions "
         "0.001 and 0.02 respectively. Liquid leaving x_out?",
         "chemeng_kremser_stripper", "x_out", R"j({"N":5.0,"S":1.4,"m":2.5,"x_in":0.02,"y_in":0.001})j"},
        {"Pump: discharge and suction pressures 5 and 1 bar, rho = 1000 kg/m^3. Head?", "chemeng_pump_head", "",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"Column: F = 100 mol/s, feed, bottoms and distillate mole fractions 0.5, 0.05 and 0.95. D?",
         "chemeng_binary_separator_balance", "D", R"j({"F":"100 mol/s","zF":0.5,"xD":0.95,"xB":0.05})j"},
        // Names of values of different kinds, told apart by those kinds.
        {"Virial: T and P are 510 K and 25 bar, Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. Z?",
         "chemeng_virial_compressibility", "Z",
         R"j({"T":"510 K","P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {"CSTR, first order: feed flow and rate constant 0.01 m^3/s and 0.001 1/s, X = 0.9. Volume?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        // Names after the run that close its clause pair in order without
        // a "respectively"; the nearest name alone would take the first value.
        {"Pump: pressures 1 and 5 bar for the suction and the discharge, rho = 1000 kg/m^3. Head?",
         "chemeng_pump_head", "", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"Pump: pressures 5 and 1 bar for the discharge and the suction. rho = 1000 kg/m^3. Head?",
         "chemeng_pump_head", "", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {more.c_str(), absorber, "which name 2 things for 3 values", open},
        {untold.c_str(), absorber, "the names do not tell surely which value is whose", open},
        {given.c_str(), absorber, "the names do not tell surely which value is whose",
         R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03})j"},
        {"Kremser absorber: N = 6, A = 1.3, m = 1.8, recycle gas and solvent mole fractions 0.03 and 0.001. "
         "Exit gas mole fraction?",
         absorber, "'recycle' is not said of y_in"},
        // Names after the run and a "respectively": a step named by its
        // arrow is the rate constant whose meaning names that step, never
        // the one nearest in the row.
        {"When does B peak? A -> B -> C. Rate constants 0.3 and 0.1 1/min for B -> C and A -> B respectively. "
         "CA0 = 1.5 mol/L.",
         "chemeng_series_reaction_maximum", "the rate constant of A -> B",
         R"j({"k2":"0.3 1/min","CA0":"1.5 mol/L"})j"},
        {"A -> B -> C, CA0 = 1.5 mol/L. Rate constants 0.1 and 0.3 1/min for A -> B and B -> C respectively. "
         "Time of maximum B?",
         "chemeng_series_reaction_maximum", "the rate constant of B -> C",
         R"j({"k1":"0.1 1/min","CA0":"1.5 mol/L"})j"},
        // The same names closing the clause without "respectively" pair the
        // same way: never 0.1 on k2 for being the value nearest "A -> B".
        {"Series reactions A -> B -> C in a batch reactor: rate constants 0.3 and 0.1 1/min for B -> C and A -> B, "
         "CA0 = 1 mol/L. What is the time of the maximum of B?",
         "chemeng_series_reaction_maximum", "the rate constant of A -> B", R"j({"k2":"0.3 1/min","CA0":"1 mol/L"})j"},
        {"When does B peak? A -> B -> C. Rate constants 0.3 and 0.1 1/min for B -> C and A -> B. CA0 = 1.5 mol/L.",
         "chemeng_series_reaction_maximum", "the rate constant of A -> B",
         R"j({"k2":"0.3 1/min","CA0":"1.5 mol/L"})j"},
        // Names that run on past the steps tell no input: both stay off.
        {"Series reactions A -> B -> C: rate constants 0.3 and 0.1 1/min for B -> C and A -> B in a batch, "
         "CA0 = 1 mol/L. Time of the maximum of B?",
         "chemeng_series_reaction_maximum", "the names do not tell surely which value is whose",
         R"j({"CA0":"1 mol/L"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "at the bottom the gas and liquid mole fractions 0.03 and 0.001": a place
// or stream word before the first of joint names is said of each name. At
// the bottom of an absorber, and leaving it, the liquid is the rich liquid,
// not the entering solvent the capability takes: that value stays off the
// form. Where the word is true of every name's input (the entering gas and
// solvent, the gas and the solvent at the top) the values are placed.
TEST(PlacedValues, APlaceWordBeforeJointNamesIsSaidOfEachName) {
    constexpr const char* packed = "chemeng_absorber_transfer_units";
    constexpr const char* rest = ", m = 1.2, A = 1.5, HOG = 0.6 m. Packed height?";
    const auto with = [&](const char* values) { return std::string("Packed absorber: ") + values + rest; };
    const std::string entering = with("entering gas and liquid mole fractions 0.03 and 0.001, leaving gas 0.002"),
                      top = with("at the top the gas and liquid mole fractions are 0.002 and 0.001 respectively, "
                                 "entering gas 0.03"),
                      top_bare = with("top gas and liquid mole fractions 0.002 and 0.001, bottom gas 0.03"),
                      bottom = with("at the bottom the gas and liquid mole fractions are 0.03 and 0.001 "
                                    "respectively, leaving gas 0.002"),
                      bottom_bare = with("bottom gas and liquid mole fractions 0.03 and 0.001, top gas 0.002"),
                      leaving = with("the leaving gas and liquid mole fractions are 0.002 and 0.001 respectively, "
                                     "entering gas 0.03"),
                      solvent = with("the leaving gas and solvent mole fractions are 0.002 and 0.001, entering gas "
                                     "0.03");
    constexpr const char* form = R"j({"y1":0.03,"y2":0.002,"x2":0.001,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    constexpr const char* open = R"j({"y1":0.03,"y2":0.002,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    const Answered answered[] = {
        {entering.c_str(), packed, "Z", form},
        {top.c_str(), packed, "Z", form},
        {top_bare.c_str(), packed, "Z", form},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {bottom.c_str(), packed, "the question gives the liquid at the bottom, but x2 is the", open},
        {bottom_bare.c_str(), packed, "the question gives the liquid at the bottom, but x2 is the", open},
        {leaving.c_str(), packed, "the question gives the liquid leaving, but x2 is the", open},
        {solvent.c_str(), packed, "the question gives the solvent leaving, but x2 is the", open},
        {"Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, at the bottom the gas and liquid mole fractions are "
         "0.03 and 0.001: exit gas mole fraction?",
         "chemeng_kremser_absorber", "the question gives the liquid at the bottom"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A heat capacity written as its polynomial in T gives the coefficients term
// by term, where each power is the next one and the unit is per mole and per
// kelvin. Another unit, a T in another scale, a term of another form or a
// coefficient written again with another value leaves them off the form.
TEST(PlacedValues, AHeatCapacityWrittenAsItsPolynomialGivesItsCoefficients) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T J/(mol K), T1 = 300 K, T2 = 500 K. Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat: n = 2 mol, cp = 28.9 + 0.4147×10⁻² T + 0.3191×10⁻⁵ T² − 1.965×10⁻⁹ T³ J/(mol·K), "
         "T1 = 300 K, T2 = 600 K. Q?",
         sensible, "Q",
         R"j({"n":"2 mol","a":28.9,"b":0.004147,"c":3.191e-6,"d":-1.965e-9,"T1":"300 K","T2":"600 K"})j"},
        {"Sensible heat: n = 5 mol, cp = 22.26 + 5.981e-2*T - 3.501e-5 T^2 J/(mol K) (T in K), T1 = 300 K, "
         "T2 = 800 K. Q?",
         sensible, "Q",
         R"j({"n":"5 mol","a":22.26,"b":0.05981,"c":-0.00003501,"T1":"300 K","T2":"800 K"})j"},
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T J/(mol K) (a = 29, b = 0.002), T1 = 300 K, T2 = 500 K. Q?",
         sensible, "Q", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const char* stated = R"j({"n":"10 mol","T1":"300 K","T2":"500 K"})j";
    const Refused refused[] = {
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T J/(mol K) with T in °C, T1 = 300 K, T2 = 500 K. Q?", sensible,
         "the polynomial of cp takes T in another scale than kelvin", stated},
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T J/(mol °C), T1 = 300 K, T2 = 500 K. Q?", sensible,
         "it needs: a, b", stated},
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T J/(kg K), T1 = 300 K, T2 = 500 K. Q?", sensible,
         "it needs: a, b", stated},
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T - 1.5e5/T^2 J/(mol K), T1 = 300 K, T2 = 500 K. Q?", sensible,
         "it needs: a, b", stated},
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T^2 J/(mol K), T1 = 300 K, T2 = 500 K. Q?", sensible,
         "it needs: a, b", stated},
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T J/(mol K) (a = 29, b = 0.003), T1 = 300 K, T2 = 500 K. Q?",
         sensible, "the polynomial of cp and the value of b differ",
         R"j({"n":"10 mol","a":29.0,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "T in K" beside a heat capacity's polynomial, written with its numbers or
// as the capability's own letters "a + bT + cT^2 + dT^3", says the scale
// of the polynomial's T, which is the one the capability takes: no unit the
// result is asked in, even where it closes the question. A T said in °C, a
// form of other terms, or a result asked in kelvin stay refused.
TEST(PlacedValues, TInKelvinBesideAHeatCapacityPolynomialIsItsScale) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Sensible heat for 5 mol N2, cp = 28.9 + 0.0016 T J/(mol K) with T in K, heated from 300 K to 500 K?",
         sensible, "Q", R"j({"n":"5 mol","a":28.9,"b":0.0016,"T1":"300 K","T2":"500 K"})j"},
        {"Heat needed to warm 5 mol of N2 from 300 K to 800 K, cp = 27.0 + 5.9e-3 T - 3.4e-7 T² J/(mol K), T in K?",
         sensible, "Q", R"j({"n":"5 mol","a":27.0,"b":0.0059,"c":-3.4e-7,"T1":"300 K","T2":"800 K"})j"},
        {"Sensible heat with cp = a + bT + cT^2 + dT^3 (J/(mol K), T in K): n = 10 mol, a = 29, b = 0.002, c = 0, "
         "d = 0, T1 = 300 K, T2 = 500 K. What heat is added?",
         sensible, "Q", R"j({"n":"10 mol","a":29.0,"b":0.002,"c":0.0,"d":0.0,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat: n = 10 mol, cp = a + bT (J/mol K, T in K) with a = 29, b = 0.002; T1 = 300 K, T2 = 500 K. Q?",
         sensible, "Q", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Sensible heat with cp = a + bT + cT^2 (J/(mol K), T in °C): n = 10 mol, a = 29, b = 0.002, c = 0, "
         "T1 = 300 K, T2 = 500 K. Q?",
         sensible, "the question says the cp fit takes T in °C",
         R"j({"n":"10 mol","a":29.0,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat with cp = a + bT + c/T^2 (J/(mol K), T in K): n = 10 mol, a = 29, b = 0.002, c = 0, "
         "T1 = 300 K, T2 = 500 K. Q?",
         sensible, "the unit stated after 'in' is not read",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"c":0.0,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat with cp = a + bT + cT^2 + dT^3: n = 10 mol, a = 29, b = 0.002, c = 0, d = 0, T1 = 300 K, "
         "T2 = 500 K. What is Q in K?",
         sensible, "the question asks for Q in K, which is no unit of it",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"c":0.0,"d":0.0,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T J/(mol K), T1 = 300 K, T2 = 500 K. What is the mean cp in K?",
         sensible, "the question asks for cp_mean in K, which is no unit of it",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "cp = 28.9 + 0.0016 T (J/mol/K, T in K)": the polynomial's unit may open a
// bracket right after its last term, as it stands bare. A unit per mass, a T
// in °C, or a term after the bracket ("(J/(mol K)) + 1e5/T^2") leave the
// coefficients off the form.
TEST(PlacedValues, AHeatCapacityPolynomialMayCloseWithItsUnitInABracket) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Sensible heat for 25 mol of N2 from 300 K to 800 K with cp = 28.9 + 0.0016 T (J/mol/K, T in K)?", sensible,
         "Q", R"j({"n":"25 mol","a":28.9,"b":0.0016,"T1":"300 K","T2":"800 K"})j"},
        {"Sensible heat: 10 mol from 300 K to 500 K, cp = 29 + 0.002 T (J/(mol K)). Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* kept = R"j({"n":"25 mol","T1":"300 K","T2":"800 K"})j";
    const Refused refused[] = {
        {"Sensible heat for 25 mol of N2 from 300 K to 800 K with cp = 28.9 + 0.0016 T (J/(kg K), T in K)?", sensible,
         "it needs: a, b", kept},
        {"Sensible heat for 25 mol of N2 from 300 K to 800 K with cp = 28.9 + 0.0016 T (J/(mol K), T in °C)?",
         sensible, "the polynomial of cp takes T in another scale than kelvin", kept},
        {"Sensible heat for 25 mol of N2 from 300 K to 800 K with cp = 28.9 + 0.0016 T (J/(mol K)) + 1e5/T^2?",
         sensible, "it needs: a, b", kept},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The polynomial read whole, its signs and its unit's slash are its own: a
// question that writes no more than it is answered. A substance named that
// boils between the two temperatures, or a range past any fitted one, is a
// sum the question does not ask, whatever the polynomial; the values stay
// in the form.
TEST(PlacedValues, APolynomialReadWholeIsNoOperationButABoilingPointCrossedIsAPhaseChange) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Heat to take n = 10 mol from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K).", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat to warm 10 mol of N2 from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K).", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        // Steam above its boiling point all the way.
        {"Heat 10 mol of steam from 400 K to 500 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"400 K","T2":"500 K"})j"},
        {"Sensible heat for 10 mol from 300 K to 1500 K, cp = 29 + 0.002 T J/(mol K)?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"1500 K"})j"},
        // The water is what cools the gas, not what is cooled.
        {"Sensible heat: n = 10 mol, cp = 29 + 0.002 T J/(mol K), cooled with water from 500 K to 300 K. Q?",
         sensible, "Q", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"500 K","T2":"300 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const char* read = R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j";
    const Refused refused[] = {
        {"Heat to take n = 10 mol of water from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K).", sensible,
         "which boils at 373.1 K", read},
        {"Sensible heat Q for 10 mol of water from 300 K to 500 K, a = 29, b = 0.002?", sensible,
         "which boils at 373.1 K", read},
        {"Cool 10 mol of steam from 500 K to 300 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible,
         "which boils at 373.1 K", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"500 K","T2":"300 K"})j"},
        {"Sensible heat Q for 10 mol of benzene from 300 K to 400 K, a = 29, b = 0.002?", sensible,
         "which boils at 353.2 K", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"400 K"})j"},
        {"Sensible heat for 10 mol from 300 K to 5000 K, cp = 29 + 0.002 T J/(mol K)?", sensible,
         "past any range a cp polynomial is fitted over",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"5000 K"})j"},
        // A term written after the unit is no term of the polynomial read.
        {"Heat to take n = 10 mol from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K) + 5 J/(mol K).", sensible,
         "could not be placed", read},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "10 mol N2", "heat 10 mol gas, ...", "8 mol of air heated from 300 K": a
// gas named right after the moles, with no "of", or a warming said after
// the gas, tells what the amount is of and how it changes, as "10 mol of
// N2 from 300 K" does. A second substance, a formula written as a symbol
// would be ("n2") or a liquid that boils on the way leaves the amount open
// or the question refused.
TEST(PlacedValues, AGasNamedRightAfterTheMolesIsWhatTheyAreOf) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Sensible heat, 12 kmol N2, cp = 28.9 + 0.0016 T J/(mol K), from 300 K to 800 K. Q?", sensible, "Q",
         R"j({"n":"12 kmol","a":28.9,"b":0.0016,"T1":"300 K","T2":"800 K"})j"},
        {"Heat 10 mol N2 from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Heat 10 mol gas, cp = 29 + 0.002 T J/(mol K), from 300 K to 500 K. Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"8 mol of air heated from 300 to 600 K, cp = 28.1 + 0.0020 T J/(mol K). Heat?", sensible, "Q",
         R"j({"n":"8 mol","a":28.1,"b":0.002,"T1":"300 K","T2":"600 K"})j"},
        {"5 mol of CO2 cooled from 600 K to 400 K, cp = 22.26 + 0.05981 T J/(mol K). Q?", sensible, "Q",
         R"j({"n":"5 mol","a":22.26,"b":0.05981,"T1":"600 K","T2":"400 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const char* open = R"j({"a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j";
    const Refused refused[] = {
        {"Heat 10 mol N2 and 5 mol O2 from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible,
         "it needs: n", open},
        {"Heat 10 mol N2 in air from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible, "it needs: n",
         open},
        {"Sensible heat, 12 kmol n2, cp = 28.9 + 0.0016 T J/(mol K), from 300 K to 800 K. Q?", sensible,
         "the question says 'n2' after the value of n", R"j({"a":28.9,"b":0.0016,"T1":"300 K","T2":"800 K"})j"},
        {"Heat 10 mol water from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible,
         "which boils at 373.1 K", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        // What heats the air is no warming the amount goes through.
        {"8 mol of air heated by steam from 300 to 600 K, cp = 28.1 + 0.0020 T J/(mol K). Heat?", sensible,
         "the question says 'heated' after the value of n", R"j({"a":28.1,"b":0.002,"T1":"300 K","T2":"600 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "heated from 300 K to 500 K": the ends of a range are the initial and the
// final value where one open input of their kind is each, and no third
// value of that kind is left over.
TEST(PlacedValues, TheEndsOfARangeAreTheInitialAndTheFinalValue) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, heated from 300 K to 500 K. Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, cooled from 500 K to 300 K. Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"500 K","T2":"300 K"})j"},
        {"Batch heating time: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, heated from 20 °C to "
         "80 °C. Time?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, from 300 K to 500 K and then to 600 K. Q?", sensible,
         "it needs: T1, T2", R"j({"n":"10 mol","a":29.0,"b":0.002})j"},
        // The words before the range say it is the medium's, no end of the
        // batch's own temperatures.
        {"Batch heating time: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, steam from 20 °C to "
         "80 °C. Time?",
         "chemeng_batch_heating_temperature", "the question gives T_s = 120 °C and 20 °C",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// An item of a list written as the rest or a multiple of another item
// ("x2 = 1 - x1", "tau2 = 0.4 tau1", "x2 = 1 - 0.4") is no number of its
// own: the leading number must not stand for the item, so the list stays
// off the form. The value worked out and written after the relation
// ("x2 = 1 - x1 = 0.6") is the item's where it agrees with the relation.
TEST(PlacedValues, AListItemWrittenAgainstAnotherLeavesTheListEmpty) {
    constexpr const char* mass = "chemeng_mass_to_mole_fractions";
    constexpr const char* mw = "MW = [32.042, 18.015] g/mol";
    constexpr const char* mw_form = R"j({"MW":[32.042,18.015]})j";
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    const auto fractions = [&](const std::string& second) {
        return "Mass to mole fractions: w1 = 0.3, w2 = " + second + ", " + mw + ". z?";
    };
    const auto bubble_at = [](const std::string& x) {
        return "Bubble T: x1 = 0.4, x2 = " + x + ", P = 101.3 kPa, " + std::string(antoine) + ", mmHg_degC, log10.";
    };
    const std::string complement = fractions("1 - w1"), minus_sign = fractions("1 \u2212 w1");
    const std::string joined = fractions("1-w1"), disagreeing = fractions("1 - w1 = 0.6");
    const std::string elsewhere = fractions("1 - w3 = 0.7"), sum = bubble_at("1 - 0.4");
    const std::string rest = bubble_at("1 - x1");
    const Refused refused[] = {
        {complement.c_str(), mass, "the value of w2 is written against w1 ('1 - w1')", mw_form},
        {minus_sign.c_str(), mass, "the value of w2 is written against w1", mw_form},
        {joined.c_str(), mass, "the value of w2 is written against w1 ('1-w1')", mw_form},
        {disagreeing.c_str(), mass, "the value of w2 is given as '1 - w1' and as 0.6, which do not agree", mw_form},
        {elsewhere.c_str(), mass, "the value of w2 is written against w3, which the question does not give", mw_form},
        {rest.c_str(), bubble, "the value of x2 is written against x1",
         R"j({"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","P":"101.3 kPa"})j"},
        {sum.c_str(), bubble, "the value of x2 is written against another value",
         R"j({"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","P":"101.3 kPa"})j"},
        {"Rachford-Rice flash: z1 = 0.3, z2 = 0.5, z3 = 1 - z1 - z2, K = [2.5, 1.1, 0.3]. V/F?", flash,
         "the value of z3 is written against z1", "{}"},
        {"Ziegler-Nichols PID: K = 2, tau1 = 5 min, tau2 = 0.4 tau1, tau3 = 1 min. Ultimate period?", zn,
         "the value of tau2 is written against tau1 ('0.4 tau1')", R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string worked = fractions("1 - w1 = 0.7"), plain = fractions("0.7");
    const Answered answered[] = {
        {worked.c_str(), mass, "z", R"j({"w":[0.3,0.7],"MW":[32.042,18.015]})j"},
        {plain.c_str(), mass, "z", R"j({"w":[0.3,0.7],"MW":[32.042,18.015]})j"},
        {"Rachford-Rice flash: z1 = 0.3, z2 = 0.5, z3 = 0.2, K = [2.5, 1.1, 0.3]. V/F?", flash, "VF",
         R"j({"z":[0.3,0.5,0.2],"K":[2.5,1.1,0.3]})j"},
        {"Ziegler-Nichols PID: K = 2, tau1 = 5 min, tau2 = 2 min, tau3 = 1 min. Ultimate period?", zn, "Pu",
         R"j({"K":2.0,"taus":[5.0,2.0,1.0],"t_unit":"min","controller":"PID"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "z3 = the rest", "z3 = balance", "component 3 the rest": an item of the
// fractions given as what the others leave is not worked out, and the
// items written are short of the list, so it stays off the form.
TEST(PlacedValues, AListItemGivenAsTheRestLeavesTheListEmpty) {
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    constexpr const char* mass = "chemeng_mass_to_mole_fractions";
    const Refused refused[] = {
        {"Rachford-Rice: z1 = 0.3, z2 = 0.5, z3 = the rest, K = [2.5, 1.1, 0.3]. V/F?", flash,
         "the value of z3 is given as 'the rest' (what the other items leave)", R"j({"K":[2.5,1.1,0.3]})j"},
        {"Rachford-Rice: z1 = 0.3, z2 = 0.5, z3 = balance, K = [2.5, 1.1, 0.3]. V/F?", flash,
         "the value of z3 is given as 'balance'", R"j({"K":[2.5,1.1,0.3]})j"},
        {"Rachford-Rice: z1 = 0.3, z2 = 0.5, component 3 the rest; K = [2.5, 1.1, 0.3]. V/F?", flash,
         "the question gives an item of z as 'component 3 the rest'", R"j({"K":[2.5,1.1,0.3]})j"},
        {"Mass to mole fractions: w1 = 0.3, w2 = the rest, MW = [32.042, 18.015] g/mol. z?", mass,
         "the value of w2 is given as 'the rest'", R"j({"MW":[32.042,18.015]})j"},
        {"Mass to mole fractions: w1 = 0.3 and water the remainder, MW = [32.042, 18.015] g/mol. z?", mass,
         "the question gives an item of w as", R"j({"MW":[32.042,18.015]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Rachford-Rice: z1 = 0.3, z2 = 0.5, z3 = 0.2, K = [2.5, 1.1, 0.3]. V/F?", flash, "VF",
         R"j({"z":[0.3,0.5,0.2],"K":[2.5,1.1,0.3]})j"},
        {"Mass to mole fractions: w1 = 0.3, w2 = 0.7, MW = [32.042, 18.015] g/mol. z?", mass, "z",
         R"j({"w":[0.3,0.7],"MW":[32.042,18.015]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "K3 = K1/8", "K3 = K2 - 0.8", "tau2 = tau1/2": an item worked from
// another item, with no number first, has no value of its own either.
TEST(PlacedValues, AListItemWorkedFromAnotherLeavesTheListEmpty) {
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    constexpr const char* mass = "chemeng_mass_to_mole_fractions";
    constexpr const char* zn = "chemeng_ziegler_nichols_tuning";
    const Refused refused[] = {
        {"Rachford-Rice: z = [0.3, 0.5, 0.2], K1 = 2.5, K2 = 1.1, K3 = K1/8. V/F?", flash,
         "the value of K3 is written against K1 ('K1/8')", R"j({"z":[0.3,0.5,0.2]})j"},
        {"Rachford-Rice: z = [0.3, 0.5, 0.2], K1 = 2.5, K2 = 1.1, K3 = K2 - 0.8. V/F?", flash,
         "the value of K3 is written against K2 ('K2 - 0.8')", R"j({"z":[0.3,0.5,0.2]})j"},
        {"Ziegler-Nichols PID: K = 2, tau1 = 5 min, tau2 = tau1/2, tau3 = 1 min. Ultimate period?", zn,
         "the value of tau2 is written against tau1", R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        {"Mass to mole fractions: w1 = 0.3, w2 = w1 + 0.4, MW = [32.042, 18.015] g/mol. z?", mass,
         "the value of w2 is written against w1", R"j({"MW":[32.042,18.015]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({"Ziegler-Nichols PID: K = 2, tau1 = 5 min, tau2 = 2.5 min, tau3 = 1 min. Ultimate period?", zn,
                     "Pu", R"j({"K":2.0,"taus":[5.0,2.5,1.0],"t_unit":"min","controller":"PID"})j"});
}

// "z3 = 1 - (z1 + z2)", "x2 = 1-(x1)": the rest of other items in brackets
// is no number of the item either, so the list stays off the form; where
// the worked-out value follows, it stands if it agrees with the items.
TEST(PlacedValues, AListItemWrittenAgainstOthersInBracketsLeavesTheListEmpty) {
    constexpr const char* mass = "chemeng_mass_to_mole_fractions";
    constexpr const char* flash = "chemeng_rachford_rice_flash";
    const auto three = [](const std::string& third) {
        return "Mass to mole fractions: w1 = 0.3, w2 = 0.2, w3 = " + third +
               ", MW = [32.04, 46.07, 18.015] g/mol. z?";
    };
    const auto rr = [](const std::string& third) {
        return "Rachford-Rice: z1 = 0.3, z2 = 0.5, z3 = " + third + ", K = [2.5, 1.1, 0.3]. V/F?";
    };
    const std::string k_form = R"j({"K":[2.5,1.1,0.3]})j";
    const std::string bubble_form =
        R"j({"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","P":"101.3 kPa"})j";
    const std::vector<std::tuple<std::string, const char*, const char*, std::string>> refused = {
        {rr("1 - (z1 + z2)"), flash, "the value of z3 is written against z2 ('1 - (z1 + z2)')", k_form},
        {rr("1-(z1+z2)"), flash, "the value of z3 is written against z2 ('1-(z1+z2)')", k_form},
        {rr("1 - (z1 + z2) = 0.3"), flash, "the value of z3 is given as '1 - (z1 + z2)' and as 0.3, which do not agree",
         k_form},
        {rr("1 - (z1 + z4) = 0.2"), flash, "the value of z3 is written against z4, which the question does not give",
         k_form},
        {"Bubble T: x1 = 0.4, x2 = 1 - (x1), P = 101.3 kPa, " + std::string(antoine) + ", mmHg_degC, log10.", bubble,
         "the value of x2 is written against x1 ('1 - (x1)')", bubble_form},
        {three("1 - (w1 + w2)"), mass, "the value of w3 is written against w2", R"j({"MW":[32.04,46.07,18.015]})j"},
    };
    for (const auto& [question, capability, doubt, inputs] : refused)
        expect_refused({question.c_str(), capability, doubt, inputs.c_str()});
    const std::vector<std::tuple<std::string, const char*, const char*, std::string>> answered = {
        {rr("1 - (z1 + z2) = 0.2"), flash, "VF", R"j({"z":[0.3,0.5,0.2],"K":[2.5,1.1,0.3]})j"},
        {three("1 - (w1 + w2) = 0.5"), mass, "z", R"j({"w":[0.3,0.2,0.5],"MW":[32.04,46.07,18.015]})j"},
        {"Mass to mole fractions: w1 = 0.3, w2 = 1-(w1) = 0.7, MW = [32.042, 18.015] g/mol. z?", mass, "z",
         R"j({"w":[0.3,0.7],"MW":[32.042,18.015]})j"},
    };
    for (const auto& [question, capability, target, inputs] : answered)
        expect_answered({question.c_str(), capability, target, inputs.c_str()});
}

// An entry of a parameter matrix written as a multiple of another entry
// ("tau21 = 1.5 tau12", "Lambda21 = 3 Lambda12", "alpha21 = 1.0 alpha12")
// is no entry: its leading number must not stand for it, and the matrix
// stays off the form. The worked-out value written after the relation is
// the entry's where it agrees with it.
TEST(PlacedValues, AMatrixEntryWrittenAsAMultipleOfAnotherLeavesTheMatrixEmpty) {
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    const auto nrtl_with = [](const std::string& tau21) {
        return "NRTL: x = [0.4, 0.6], \u03C412 = 0.8, \u03C421 = " + tau21 + ", \u03B1 = 0.3. \u03B3?";
    };
    const auto wilson_with = [](const std::string& lambda21) {
        return "Wilson: x1 = 0.3, \u039B12 = 0.5, \u039B21 = " + lambda21 + ". \u03B31?";
    };
    const std::string multiple = nrtl_with("1.5 \u03C412"), starred = nrtl_with("1.5*\u03C412");
    const std::string disagreeing = nrtl_with("1.5*\u03C412 = 1.3"), worked = nrtl_with("1.5*\u03C412 = 1.2");
    const std::string times = wilson_with("3 \u039B12"), worded = wilson_with("2 times \u039B12");
    const std::string crossed = wilson_with("3 \u00D7 \u039B12 = 1.5");
    constexpr const char* x_only = R"j({"x":[0.4,0.6]})j";
    const Refused refused[] = {
        {multiple.c_str(), nrtl, "the value of tau21 is written against tau12 ('1.5 tau12')", x_only},
        {starred.c_str(), nrtl, "the value of tau21 is written against tau12 ('1.5*tau12')", x_only},
        {disagreeing.c_str(), nrtl, "the value of tau21 is given as '1.5*tau12' and as 1.3, which do not agree",
         x_only},
        {times.c_str(), wilson, "the value of \u039B21 is written against \u039B12 ('3 \u039B12')", "{}"},
        {worded.c_str(), wilson, "the value of \u039B21 is written against \u039B12 ('2 times \u039B12')", "{}"},
        {"NRTL: x1 = 0.4, \u03C412 = 0.8, \u03C421 = 1.2, \u03B112 = 0.3, \u03B121 = 1.0 \u03B112. \u03B3?", nrtl,
         "the value of alpha21 is written against alpha12", R"j({"x":[0.4,0.6],"tau":[[0.0,0.8],[1.2,0.0]]})j"},
        {"UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], \u03C412 = 0.9, \u03C421 = 1.2 \u03C412. "
         "\u03B3?",
         uniquac, "the value of tau21 is written against tau12",
         R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string plain = nrtl_with("1.2"), stated = wilson_with("1.5");
    constexpr const char* nrtl_form = R"j({"x":[0.4,0.6],"tau":[[0.0,0.8],[1.2,0.0]],"alpha":[[0.0,0.3],[0.3,0.0]]})j";
    const Answered answered[] = {
        {worked.c_str(), nrtl, "gamma", nrtl_form},
        {plain.c_str(), nrtl, "gamma", nrtl_form},
        {crossed.c_str(), wilson, "gamma1", R"j({"x":[0.3,0.7],"Lam":[[1.0,0.5],[1.5,1.0]]})j"},
        {stated.c_str(), wilson, "gamma1", R"j({"x":[0.3,0.7],"Lam":[[1.0,0.5],[1.5,1.0]]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A range given where the capability takes one value ("L = 2 m – 3 m",
// "T = 250 K to 260 K", "Λ12 = 0.5–0.6", "x1 = 0.3–0.4") is no value:
// neither end goes on the form, and the doubt names the input. A dash
// that opens the next clause ("T = 250 K – P = 50 bar") and a range whose
// ends the capability's start and end inputs take stay read.
TEST(PlacedValues, ARangeForOneValueLeavesItsInputEmpty) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const auto bed = [](const std::string& eps, const std::string& length) {
        return "Ergun: dp = 5 mm, eps = " + eps + ", vs = 0.5 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, " + length +
            ". Pressure drop?";
    };
    const auto gas = [](const std::string& t) {
        return "SRK: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = " + t + ", P = 50 bar. Z of the vapour?";
    };
    const auto pair = [](const std::string& x, const std::string& l12, const std::string& l21) {
        return "Wilson: " + x + ", \u039B12 = " + l12 + ", \u039B21 = " + l21 + ". \u03B31?";
    };
    constexpr const char* bed_open = R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j";
    constexpr const char* bed_no_eps = R"j({"dp":"5 mm","vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j";
    constexpr const char* gas_open = R"j({"Tc":"190.6 K","Pc":"46 bar","omega":0.011,"P":"50 bar"})j";
    constexpr const char* x_only = R"j({"x":[0.3,0.7]})j";
    const std::string dashed = bed("0.4", "L = 2 m \u2013 3 m"), deep = bed("0.4", "bed 2 m \u2013 3 m deep");
    const std::string worded_eps = bed("0.35 to 0.4", "L = 2 m");
    const std::string dashed_t = gas("250 K \u2013 260 K"), worded_t = gas("250 K to 260 K");
    const std::string joined = pair("x = [0.3, 0.7]", "0.5\u20130.6", "1.5");
    const std::string spaced = pair("x = [0.3, 0.7]", "0.5", "1.5 \u2013 1.6");
    const std::string worded = pair("x = [0.3, 0.7]", "0.5 to 0.6", "1.5");
    const std::string fraction = pair("x1 = 0.3\u20130.4", "0.5", "1.5");
    const Refused refused[] = {
        {dashed.c_str(), ergun, "the value of L is written as a range", bed_open},
        {deep.c_str(), ergun, "the value 2 m - 3 m is a range", bed_open},
        {worded_eps.c_str(), ergun, "the value of eps is written as a range", bed_no_eps},
        {"Ergun: 5 mm spheres, voidage 0.35 \u2013 0.4, bed 2 m long, air at 0.5 m/s superficial, rho = 1.2 kg/m^3, "
         "mu = 1.8e-5 Pa*s. Pressure drop?",
         ergun, "the value 0.35 - 0.4 is a range",
         R"j({"dp":"5 mm","vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {dashed_t.c_str(), srk, "the value of T is written as a range", gas_open},
        {worded_t.c_str(), srk, "the value of T is written as a range", gas_open},
        {joined.c_str(), wilson, "the value of \u039B12 is written against another value", x_only},
        {spaced.c_str(), wilson, "the value of \u039B21 is written against another value", x_only},
        {worded.c_str(), wilson, "the value of \u039B12 is written as a range", x_only},
        {fraction.c_str(), wilson, "the value of x1 is written against another value",
         R"j({"Lam":[[1.0,0.5],[1.5,1.0]]})j"},
        {"NRTL: x = [0.3, 0.7], \u03C4\u2081\u2082 = 0.8, \u03C4\u2082\u2081 = 1.2\u20131.3, \u03B1 = 0.3. \u03B3?", nrtl,
         "the value of tau21 is written against another value", x_only},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string plain_bed = bed("0.4", "L = 2 m");
    const std::string plain_pair = pair("x = [0.3, 0.7]", "0.5", "1.5");
    const Answered answered[] = {
        {plain_bed.c_str(), ergun, "dP",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"SRK: Tc = 190.6 K, Pc = 46 bar, omega = 0.011, T = 250 K \u2013 P = 50 bar. Z of the vapour?", srk,
         "Z_vapour",
         R"j({"Tc":"190.6 K","Pc":"46 bar","omega":0.011,"T":"250 K","P":"50 bar"})j"},
        {plain_pair.c_str(), wilson, "gamma1", R"j({"x":[0.3,0.7],"Lam":[[1.0,0.5],[1.5,1.0]]})j"},
        {"NRTL, binary with tau12 = 0.8, tau21 = 1.2, alpha12 = 0.3 \u2013 x1 = 0.3. Activity coefficients?", nrtl,
         "gamma", R"j({"x":[0.3,0.7],"tau":[[0.0,0.8],[1.2,0.0]],"alpha":[[0.0,0.3],[0.3,0.0]]})j"},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, 300 K to 500 K. Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "yA from 0.2 to 0.05": a range right after the stem of two inputs
// numbered 1 and 2 runs from the first to the second. A third end, or a
// stem that is not theirs (yB is the other species' fraction), leaves both
// open.
TEST(PlacedValues, ARangeAfterTheStemOfNumberedInputsRunsFromTheFirstToTheSecond) {
    constexpr const char* equimolar = "chemeng_equimolar_counterdiffusion";
    constexpr const char* film = "Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 298 K, L = 0.1 m, ";
    constexpr const char* stated = R"j("D":"2.3e-5 m^2/s","P":"1 atm","T":"298 K","L":"0.1 m")j";
    const std::string both = std::string("{") + stated + R"j(,"yA1":0.2,"yA2":0.05})j";
    const std::string none = std::string("{") + stated + "}";
    const std::string from = std::string(film) + "yA from 0.2 to 0.05. Flux of A?";
    const std::string arrow = std::string(film) + "yA 0.2 → 0.05. Flux of A?";
    const std::string third = std::string(film) + "yA from 0.2 to 0.05 and then to 0.01. Flux of A?";
    const std::string other = std::string(film) + "yB from 0.8 to 0.95. Flux of A?";
    const Answered answered[] = {
        {from.c_str(), equimolar, "NA", both.c_str()},
        {arrow.c_str(), equimolar, "NA", both.c_str()},
        {"Stefan diffusion through stagnant B: D = 2.6e-5 m2/s, P = 1 atm, T = 298 K, L = 0.1 m, yA from 0.0313 to 0. "
         "Flux of A?",
         "chemeng_stefan_diffusion_flux", "NA",
         R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"298 K","L":"0.1 m","yA1":0.0313,"yA2":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {third.c_str(), equimolar, "it needs: yA1, yA2", none.c_str()},
        {other.c_str(), equimolar, "it needs: yA1, yA2", none.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "feed 100 kmol/h at 40 % light": a share whose own words fit every
// composition alike, written right after a stream's flow, is that stream's.
// A share after a time, or a second bare share that may be the feed's as
// well, leaves the compositions open.
TEST(PlacedValues, AShareWrittenAfterAStreamsFlowIsThatStreamsMakeUp) {
    constexpr const char* split = "chemeng_binary_separator_balance";
    constexpr const char* shares = R"j({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})j";
    const Answered answered[] = {
        {"Column balance: feed 100 kmol/h at 40 % light, distillate 95 % light, bottoms 5 % light. Distillate flow?",
         split, "D", shares},
        {"Column balance: feed 100 kmol/h, 40 mol% light, distillate 95 mol% light, bottoms 5 mol% light. Distillate "
         "flow?",
         split, "D", shares},
        {"Column balance: feed 100 kmol/h with 40 mol% light component, distillate 95 mol% light, bottoms 5 mol% "
         "light. Bottoms flow?",
         split, "B", shares},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Column balance: feed 100 kmol/h, 40 % light, 95 % light, bottoms 5 % light. Distillate flow?", split,
         "it needs: zF, xD, xB", R"j({"F":"100 kmol/h"})j"},
        {"Column balance: feed 100 kmol/h, distillate 95 % light, bottoms 5 % light, 2 h at 40 % light. Distillate "
         "flow?",
         split, "it needs: zF, xD, xB", R"j({"F":"100 kmol/h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "150 kmol/h feed, 40 mol% light", "35 mol% light in the feed", "feed
// 360 kmol/h, light 40 %": a share is the stream's whose name follows its
// flow, or follows the share itself as "in the feed", or whose flow comes
// right before the share's "light". A share of a named substance beside one of the light
// component, a flow of another stream, or "in the feed tank" leave the
// compositions open.
TEST(PlacedValues, AShareIsTheStreamsNamedAfterItsFlowOrAfterTheShare) {
    constexpr const char* split = "chemeng_binary_separator_balance";
    const Answered answered[] = {
        {"Column: 150 kmol/h feed, 40 mol% light, distillate 96 mol%, bottoms 3 mol%. Distillate rate?", split, "D",
         R"j({"F":"150 kmol/h","zF":0.4,"xD":0.96,"xB":0.03})j"},
        {"Column: 150 kmol/h feed, 40 mol% benzene, distillate 96 mol%, bottoms 3 mol%. Distillate rate?", split, "D",
         R"j({"F":"150 kmol/h","zF":0.4,"xD":0.96,"xB":0.03})j"},
        {"Splitter: 100 mol/s feed, 40 % light; overheads 95 % light, bottoms 5 % light. Bottoms rate?", split, "B",
         R"j({"F":"100 mol/s","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Binary separator with F = 250 kmol/h, 35 mol% light in the feed, 96 mol% in the top product and 2 mol% in "
         "the bottoms. Distillate flow?",
         split, "D", R"j({"F":"250 kmol/h","zF":0.35,"xD":0.96,"xB":0.02})j"},
        {"Column: feed 360 kmol/h, light 40 %, top 95 %, bottoms 5 %. Bottoms rate?", split, "B",
         R"j({"F":"360 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Column: 150 kmol/h feed, 40 mol% water, distillate 96 mol%, bottoms 3 mol% light. Distillate rate?", split,
         "different substances", R"j({"F":"150 kmol/h","xD":0.96})j"},
        {"Column: feed 150 kmol/h at 40 mol% water, distillate 96 mol% light, bottoms 3 mol% light. Distillate rate?",
         split, "different substances", R"j({"F":"150 kmol/h"})j"},
        {"Column: 150 kmol/h reflux, 40 mol% light, distillate 96 mol%, bottoms 3 mol%. Distillate rate?", split,
         "it needs: F, zF, xD, xB"},
        {"Column: 150 kmol/h feed for 2 h, 40 mol% light, distillate 96 mol%, bottoms 3 mol%. Distillate rate?", split,
         "it needs: zF, xD, xB", R"j({"F":"150 kmol/h"})j"},
        {"Binary separator with F = 250 kmol/h, 35 mol% light in the feed tank, 96 mol% in the top product and 2 mol% "
         "in the bottoms. Distillate flow?",
         split, "it needs: zF, xD, xB", R"j({"F":"250 kmol/h"})j"},
        {"Binary separator with F = 250 kmol/h, 35 mol% heavy in the feed, 96 mol% in the top product and 2 mol% in "
         "the bottoms. Distillate flow?",
         split, "it needs: zF, xD, xB", R"j({"F":"250 kmol/h"})j"},
        {"Column: feed 100 mol/s, heavy 60 %, top 95 %, bottoms 5 %. Distillate rate?", split,
         "it needs: zF, xD, xB", R"j({"F":"100 mol/s"})j"},
        {"Column: reflux 100 mol/s, light 40 %, top 95 %, bottoms 5 %. Distillate rate?", split,
         "it needs: F, zF, xD, xB"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "top product 95 mol% light", "overhead 95 %", "bottom product 5 %": the
// plant's names of a column's distillate and bottoms name those streams'
// compositions. "top" alone is a place, and a share of the heavy component
// is not the light one's.
TEST(PlacedValues, TopProductAndOverheadNameTheDistillate) {
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    constexpr const char* read = R"j({"alpha":2.5,"xD":0.95,"xB":0.05})j";
    const Answered answered[] = {
        {"Fenske: relative volatility 2.5, top product 95 mol% light, bottoms 5 mol% light. Minimum number of "
         "stages?",
         fenske, "Nmin", read},
        {"Fenske: relative volatility 2.5, overhead 95 mol% light, bottoms 5 mol% light. Minimum number of stages?",
         fenske, "Nmin", read},
        {"Fenske: relative volatility 2.5, overheads 95 % light, bottoms 5 % light. Minimum number of stages?", fenske,
         "Nmin", read},
        {"Fenske: relative volatility 2.5, top product 95 mol% light, bottom product 5 mol% light. Minimum number of "
         "stages?",
         fenske, "Nmin", read},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Fenske: relative volatility 2.5, top 95 mol% light, bottoms 5 mol% light. Minimum number of stages?", fenske,
         "could not be placed"},
        {"Fenske: relative volatility 2.5, top product 95 mol% heavy, bottoms 5 mol% light. Minimum number of "
         "stages?",
         fenske, "'heavy' of xD", R"j({"alpha":2.5,"xB":0.05})j"},
        {"Fenske: relative volatility 2.5, overhead 95 mol% light. Minimum number of stages?", fenske, "it needs: xB",
         R"j({"alpha":2.5,"xD":0.95})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A decline runs from its initial rate: "decline from 1000 STB/d" gives qi,
// though the rate asked is of the same kind. A rate it runs to, or an
// initial rate stated as well, leaves the value unplaced.
TEST(PlacedValues, TheRateADeclineRunsFromIsItsInitialRate) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    const Answered answered[] = {
        {"Harmonic decline from 1000 STB/d, Di = 0.4/yr. Rate after 3 years?", "chemeng_harmonic_decline", "q",
         R"j({"qi":"1000 STB/day","Di":"0.4 1/yr","t":"3 yr"})j"},
        {"Exponential decline from 800 bbl/day, Di = 0.25 1/yr: cumulative production after 3 years?", exponential,
         "Np", R"j({"qi":"800 bbl/day","Di":"0.25 1/yr","t":"3 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Exponential decline from 1000 bbl/d to 500 bbl/d with Di = 0.3 1/yr. Time?", exponential,
         "the asked quantity is the input t", R"j({"Di":"0.3 1/yr"})j"},
        {"Exponential decline from 1000 bbl/d, Di = 0.3 1/yr, qi = 1200 bbl/d, t = 2 yr. Rate?", exponential,
         "1 stated value(s) could not be placed", R"j({"qi":"1200 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Along a flow a range runs from where the liquid enters to where it leaves:
// a pump's "from 1 bar to 4 bar" is its suction and its discharge pressure.
// A third pressure, or an end read as a vacuum, leaves both ends open.
TEST(PlacedValues, APumpsPressureRangeRunsFromSuctionToDischarge) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"A pump lifts water (1000 kg/m3) from 1 bar to 4 bar. Head?", pump, "",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
        {"Water (rho = 998 kg/m^3) is pumped from 1.2 bar to 6 bar. Total head?", pump, "H",
         R"j({"p1":"1.2 bar","p2":"6 bar","rho":"998 kg/m^3"})j"},
        {"A pump lifts water (1000 kg/m3) from 1 bar to 4 bar at Q = 0.01 m3/s with eta = 0.7. Shaft power?", pump,
         "P_shaft", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        // Both ends marked absolute, as the inputs are.
        {"A pump lifts water (1000 kg/m3) from 1 bar abs to 4.5 bar abs. Head?", pump, "",
         R"j({"p1":"1 bar","p2":"4.5 bar","rho":"1000 kg/m^3"})j"},
        // The flow a verb of moving takes is the flow.
        {"A pump moves 0.01 m3/s of water (1000 kg/m3) from 1 bar to 4 bar at 80 % efficiency. Shaft power?", pump,
         "P_shaft", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.8})j"},
        {"A pump moves 20 L/s of brine (1200 kg/m3) from 1.2 bar to 6 bar, efficiency 75 %. Shaft power?", pump,
         "P_shaft", R"j({"p1":"1.2 bar","p2":"6 bar","rho":"1200 kg/m^3","Q":"20 L/s","eta":0.75})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A pump lifts water (1000 kg/m3) from 1 bar to 4 bar and then to 6 bar. Head?", pump, "it needs: p1, p2",
         R"j({"rho":"1000 kg/m^3"})j"},
        {"A pump lifts water (1000 kg/m3) from a sump under a vacuum of 0.2 bar to a header at 4 bar abs. Head?", pump,
         "it needs: p1, p2", R"j({"rho":"1000 kg/m^3"})j"},
        {"A pump lifts water (1000 kg/m3) from 1 bar g to 4.5 bar g. Head?", pump, "it needs: p1, p2",
         R"j({"rho":"1000 kg/m^3"})j"},
        // A second flow, or an amount moved rather than a flow.
        {"A pump moves 0.01 m3/s of water (1000 kg/m3) from 1 bar to 4 bar at 80 % efficiency, then 0.02 m3/s. "
         "Shaft power?",
         pump, "2 stated value(s) could not be placed"},
        {"A pump delivers 5 m3 of water (1000 kg/m3) from 1 bar to 4 bar at 80 % efficiency. Shaft power?", pump,
         "1 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "from 1 bar(a) to 4.5 bar(a)": the absolute mark in brackets is read with
// the ends of a pump's range as "abs" is; a gauge mark on either end leaves
// that end open.
TEST(PlacedValues, APumpsRangeMarkedAbsoluteInBrackets) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"A pump lifts water (1000 kg/m3) from 1 bar(a) to 4.5 bar(a). Head?", pump, "",
         R"j({"p1":"1 bar","p2":"4.5 bar","rho":"1000 kg/m^3"})j"},
        {"A pump moves 40 m3/h of water (998 kg/m3) from 1 bar (a) to 5 bar (a), pump efficiency 70 %. Shaft power?",
         pump, "P_shaft", R"j({"p1":"1 bar","p2":"5 bar","rho":"998 kg/m^3","Q":"40 m^3/h","eta":0.7})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A pump lifts water (1000 kg/m3) from 1 bar(g) to 4.5 bar(g). Head?", pump, "it needs: p1, p2",
         R"j({"rho":"1000 kg/m^3"})j"},
        {"A pump lifts water (1000 kg/m3) from 1 bar(a) to 4.5 bar(g). Head?", pump, "it needs: p2"},
        {"A pump lifts water (1000 kg/m3) from 1 bar(a) to 4.5 bar(a) and then to 6 bar(a). Head?", pump,
         "it needs: p1, p2", R"j({"rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "How long to reach 80 °C?": a value in the clause of the asked time is the
// end the time runs to, placed by its words as any value. After "to" with
// words that name no input between ("to heat the batch to 80 °C") it is the
// end reached, when that input is the one of its kind still open and the
// value the only one of its kind left. Where it finds no place, it may be
// the value an input of its kind took under a symbol written in another
// sense, and the form leaves those inputs empty.
TEST(PlacedValues, AValueInTheAskedTimeIsTheEndItRunsTo) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    const Answered answered[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam 120 °C, start 20 °C. How long to "
         "reach 80 °C?",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
        {"How long does it take to heat the batch to 80 degC? m = 1000 kg of water, cp = 4.18 kJ/(kg K), UA = 2000 "
         "W/K, steam at 120 degC, starting at 20 degC.",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j"},
        {"m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC. How long to heat the batch "
         "to 80 degC?",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j"},
        {"For 2A -> products with -rA = k CA^2, k = 0.05 L/(mol·min) and CA0 = 2 mol/L, how long does a batch need "
         "for 75 % conversion?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"0.05 L/(mol*min)","CA0":"2 mol/L","X":0.75})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Heating: m = 1000 kg at T = 20 °C, cp = 4180 J/(kg K), UA = 2000 W/K, steam at 120 °C. How long until "
         "80 °C?",
         heating_time, "the question gives 80 °C where the asked time ends, which may be the value of T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C. How long does it "
         "take to raise the temperature by 60 °C?",
         heating_time, "a temperature change of 60 °C",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C"})j"},
        // Two ends asked, a stated end beside the asked one, an end told
        // against another temperature.
        {"m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC. How long to heat the batch "
         "to 80 degC and to 90 degC?",
         heating_time, "the question gives 80 degC where the asked time ends, which may be the value of T_s",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2000 W/K"})j"},
        {"m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, T = 80 degC. How long to heat "
         "the batch to 90 degC?",
         heating_time, "the question gives 90 degC where the asked time ends, which may be the value of T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2000 W/K"})j"},
        {"m = 1000 kg, cp = 4.18 kJ/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC. How long does it take to heat "
         "it to 60 K hotter?",
         heating_time, "the question says 'hotter' after the value of T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Hvap = 40.66 kJ/mol at 100 degC ... at 50 degC?": a temperature joined
// by "at" to a stated value is the state that value is known at (the input
// its meaning is at), and one after "at" in the asked clause is the state of
// the result. A second value of either kind, or an asked state of another
// kind, leaves the states open.
TEST(PlacedValues, AValueAtAStateNamesTheStateOfTheValueBeforeIt) {
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    const Answered answered[] = {
        {"Watson: water has Hvap = 40.66 kJ/mol at 100 degC, Tc = 647.1 K. What is the heat of vaporisation at 50 "
         "degC?",
         watson, "Hvap", R"j({"T":"50 degC","T_ref":"100 degC","Hvap_ref":"40.66 kJ/mol","Tc":"647.1 K"})j"},
        {"Watson: Hvap = 40656 J/mol at 373.15 K, Tc = 647.1 K. Hvap at 298.15 K?", watson, "Hvap",
         R"j({"T":"298.15 K","T_ref":"373.15 K","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
        {"Watson correlation: the heat of vaporization of water is 40.66 kJ/mol at 100 degC; Tc = 647.1 K. What is "
         "it at T = 25 degC?",
         watson, "Hvap", R"j({"T":"25 degC","T_ref":"100 degC","Hvap_ref":"40.66 kJ/mol","Tc":"647.1 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Hvap = 40.66 kJ/mol at 100 degC and 43.99 kJ/mol at 25 degC, Tc = 647.1 K. Watson estimate at 50 degC?",
         watson, "it needs: T, T_ref, Hvap_ref", R"j({"Tc":"647.1 K"})j"},
        {"Watson: Hvap = 40656 J/mol at 373.15 K, Tc = 647.1 K. Hvap at 298.15 K and 323.15 K?", watson,
         "it needs: T, T_ref", R"j({"Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
        {"Watson: Hvap = 40656 J/mol at 373.15 K, Tc = 647.1 K. Hvap at 2 bar?", watson, "it needs: T",
         R"j({"T_ref":"373.15 K","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
        {"Watson: Hvap = 40656 J/mol at 373.15 K, Tc = 647.1 K, T = 298.15 K. Hvap at 350 K?", watson,
         "the question asks at another T than the stated one", R"j({"Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "water Hvap = 40656 J/mol": the substance named before the value's own
// name says whose value it is, where every input is a property of one
// substance. A second substance named leaves it open, and a state written
// below where any liquid exists is in the wrong unit.
TEST(PlacedValues, TheSubstanceBeforeAValuesNameIsWhoseValueItIs) {
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    const Answered answered[] = {
        {"Watson: water Hvap = 40656 J/mol at 100 °C, Tc = 647.1 K. Hvap at 25 °C?", watson, "Hvap",
         R"j({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
        {"Watson: water Hvap = 17480 Btu/lbmol at 212 °F; Tc = 705.1 °F. Hvap at 77 °F?", watson, "Hvap",
         R"j({"T":"77 °F","T_ref":"212 °F","Hvap_ref":"17480 Btu/lbmol","Tc":"705.1 °F"})j"},
        {"Water Hvap = 40656 J/mol at 100 °C, Tc = 647.1 K, T = 25 °C. What is the heat of vaporization?", watson,
         "Hvap", R"j({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Watson: water Hvap = 40656 J/mol at 100 °C, ethanol Tc = 513.9 K. Hvap at 25 °C?", watson,
         "the words before 40656 say 'water'", R"j({"T":"25 °C","T_ref":"100 °C"})j"},
        {"Watson: water Hvap = 40656 J/mol at 100 °C, Tc = 647.1 K. Hvap at 25 K?", watson,
         "far below where any liquid exists", R"j({"T_ref":"100 °C","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
        {"Watson: Hvap = 40656 J/mol at 373.15 K, Tc = 647.1 K. Hvap at 100 K?", watson,
         "far below where any liquid exists", R"j({"T_ref":"373.15 K","Hvap_ref":"40656 J/mol","Tc":"647.1 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "ΔHvap = 40.66 kJ/mol at 100 °C ... ΔHvap at 25 °C?": the heat of
// vaporisation written with the sign of a change, whole or clipped to the
// "v", names the known heat as "Hvap" does, and the asked one as well. The
// sign on another heat ("ΔHf"), a bare "ΔH", or a second known value leaves
// the value unplaced.
TEST(PlacedValues, TheSignedHeatOfVaporisationNamesTheKnownValue) {
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    const Answered answered[] = {
        {"Watson: water ΔHvap = 40.66 kJ/mol at 100 °C, Tc = 647.1 K. ΔHvap at 25 °C?", watson, "Hvap",
         R"j({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40.66 kJ/mol","Tc":"647.1 K"})j"},
        {"Watson: ΔHv = 40.656 kJ/mol at 100 °C, Tc = 647.1 K; ΔHv at 25 °C?", watson, "Hvap",
         R"j({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40.656 kJ/mol","Tc":"647.1 K"})j"},
        {"Watson: water ΔH_vap = 40.656 kJ/mol at 100 °C, T_c = 647.1 K. ΔH_vap at 25 °C?", watson, "Hvap",
         R"j({"T":"25 °C","T_ref":"100 °C","Hvap_ref":"40.656 kJ/mol","Tc":"647.1 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Watson: ΔHf = 40.66 kJ/mol at 100 °C, Tc = 647.1 K. Hvap at 25 °C?", watson,
         "it needs: T, T_ref, Hvap_ref", R"j({"Tc":"647.1 K"})j"},
        {"Watson: ΔH = 40.66 kJ/mol at 100 °C, Tc = 647.1 K. Hvap at 25 °C?", watson, "it needs: T, T_ref, Hvap_ref",
         R"j({"Tc":"647.1 K"})j"},
        {"Watson: ΔHvap = 40.66 kJ/mol at 100 °C and 43.99 kJ/mol at 25 °C, Tc = 647.1 K. ΔHvap at 50 °C?", watson,
         "it needs: T, T_ref, Hvap_ref", R"j({"Tc":"647.1 K"})j"},
        {"Watson: ΔHvap = 40.66 kJ/mol at 100 °C, Tc = 647.1 K, T = 25 °C. ΔHvap at 50 °C?", watson,
         "the question asks at another T than the stated one"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Water: 40.656 kJ/mol at 373.15 K ... at 298.15 K?", "Hvap at 298.15 K
// from 40.656 kJ/mol at 373.15 K": a value with no name of its own, at the
// head of a clause (or after "from", "given") and right before "at" and a
// temperature, is the heat known at that temperature, the one input of its
// kind. A second heat, a state that is no temperature, words of another heat
// before it or a value not joined by "at" leave it unplaced. "Latent heat"
// names the known heat and the asked one as "heat of vaporisation" does;
// the latent heat of fusion names neither.
TEST(PlacedValues, AHeatWithoutANameBeforeItsTemperatureIsTheKnownHeat) {
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    constexpr const char* water_inputs = R"j({"T":"298.15 K","T_ref":"373.15 K","Hvap_ref":"40.656 kJ/mol","Tc":"647.1 K"})j";
    const Answered answered[] = {
        {"Water: 40.656 kJ/mol at 373.15 K, Tc = 647.1 K. Heat of vaporisation at 298.15 K?", watson, "Hvap",
         water_inputs},
        {"Watson: Hvap at 298.15 K from 40.656 kJ/mol at 373.15 K, Tc = 647.1 K?", watson, "Hvap", water_inputs},
        {"Watson: Tc = 647.1 K. Heat of vaporisation at 298.15 K given 40.656 kJ/mol at 373.15 K?", watson, "Hvap",
         water_inputs},
        {"Watson correlation for ethanol: 38.56 kJ/mol at 78.3 degC, critical temperature 513.9 K. What is the heat "
         "of vaporization at 150 degC in kJ/mol?",
         watson, "Hvap", R"j({"T":"150 degC","T_ref":"78.3 degC","Hvap_ref":"38.56 kJ/mol","Tc":"513.9 K"})j"},
        {"Watson: latent heat 7.34 kcal/mol at 80.1 degC, Tc = 562.2 K. Latent heat at 120 degC?", watson, "Hvap",
         R"j({"T":"120 degC","T_ref":"80.1 degC","Hvap_ref":"7.34 kcal/mol","Tc":"562.2 K"})j"},
        {"Latent heat is 17480 BTU/lbmol at 212 degF; critical temperature 705.1 degF. Watson value at 300 degF?",
         watson, "Hvap", R"j({"T":"300 degF","T_ref":"212 degF","Hvap_ref":"17480 BTU/lbmol","Tc":"705.1 degF"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Water: 40.656 kJ/mol at 373.15 K, 43.99 kJ/mol at 298.15 K, Tc = 647.1 K. Heat of vaporisation at 320 K?",
         watson, "it needs: T, T_ref, Hvap_ref", R"j({"Tc":"647.1 K"})j"},
        {"Water: 40.656 kJ/mol, 373.15 K, Tc = 647.1 K. Heat of vaporisation at 298.15 K?", watson,
         "it needs: T, T_ref, Hvap_ref", R"j({"Tc":"647.1 K"})j"},
        {"Water: 40.656 kJ/mol at 1 atm, Tc = 647.1 K. Heat of vaporisation at 298.15 K?", watson,
         "it needs: T, T_ref, Hvap_ref", R"j({"Tc":"647.1 K"})j"},
        {"Watson: heat of fusion 40.656 kJ/mol at 373.15 K, Tc = 647.1 K. Heat of vaporisation at 298.15 K?", watson,
         "the words before 40.656 say 'fusion'"},
        {"Watson: latent heat of fusion 9.87 kJ/mol at 5.5 degC, Tc = 562.2 K. Latent heat at 120 degC?", watson,
         "the words before 9.87 say 'fusion'"},
        {"Watson: latent heat 30.72 kJ/mol at 80.1 degC, Tc = 562.2 K. Latent heat of fusion at 5 degC?", watson,
         "the result Hvap is not about the asked 'fusion'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "C = 233.426 (log10, P in mmHg, T in °C)", "C = 233.426 with P in mmHg and
// T in °C": the pressure and temperature units of the Antoine convention,
// said beside the last coefficient, restate the choice read; they do not
// qualify the value. A unit outside the choice, or one of another
// convention than the one read, leaves the coefficient or the convention
// open.
TEST(PlacedValues, TheAntoineConventionSaidBesideTheLastCoefficient) {
    constexpr const char* psat = "chemeng_antoine_vapour_pressure";
    constexpr const char* tsat = "chemeng_antoine_boiling_temperature";
    const Answered answered[] = {
        {"Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, P in mmHg, T in °C). Vapour pressure at "
         "80 °C?",
         psat, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"80 °C"})j"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426 with P in mmHg and T in °C, log10, T = 100 °C. Vapour "
         "pressure?",
         psat, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 °C"})j"},
        {"Given: A = 8.07131, B = 1730.63, C = 233.426 with P in mmHg and T in °C (log10 form), P = 760 mmHg. Find: "
         "boiling temperature.",
         tsat, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"760 mmHg"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, P in mmHg, T in °F). Vapour pressure at "
         "100 °C?",
         psat, "it needs: units"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426 with P in psi and T in °C, log10, T = 100 °C. Vapour "
         "pressure?",
         psat, "it needs: units, C"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426 with B in K, mmHg and °C, log10, T = 100 °C. Vapour "
         "pressure?",
         psat, "it needs: units, C"},
        // The temperature unit of another convention than the one written.
        {"Raoult bubble temperature: x = [0.4, 0.6], ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, "
         "219.482]] with T in K, units = mmHg_degC, base = log10, P = 1 atm.",
         "chemeng_raoult_bubble_temperature", "with T in K"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "How long to heat 1500 kg of water ... with steam at 120 °C": the amount a
// verb of warming or cooling acts on is the charge, and the medium's
// temperature after the word that names it is no second value of the asked
// state. Another verb ("add"), or no material named after the amount,
// leaves the mass open.
TEST(PlacedValues, TheAmountAVerbOfWarmingActsOnIsTheCharge) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    constexpr const char* heating_temperature = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"How long to heat 1500 kg of water (cp = 4180 J/(kg K)) from 15 degC to 80 degC with steam at 120 degC, "
         "UA = 2.5 kW/K?",
         heating_time, "t",
         R"j({"m":"1500 kg","cp":"4180 J/(kg*K)","UA":"2.5 kW/K","T_s":"120 degC","T0":"15 degC","T":"80 degC"})j"},
        {"Heat 1000 kg of water (cp 4.18 kJ/(kg K)) from 20 degC to 80 degC with steam at 120 degC, UA = 2 kW/K. "
         "How long?",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j"},
        {"Heat needed to warm 2 kmol of gas from 300 K to 800 K with cp = 28.1 + 0.0034 T J/(mol K): a = 28.1, b = "
         "0.0034. What is Q in kJ?",
         "chemeng_sensible_heat_cp_polynomial", "Q",
         R"j({"n":"2 kmol","a":28.1,"b":0.0034,"T1":"300 K","T2":"800 K"})j"},
        {"Batch heating: heat 1000 kg of water (cp 4.18 kJ/(kg K)) from 20 degC with steam at 120 degC, UA = 2 "
         "kW/K. Temperature after 1 h?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // The charge is read while the temperatures stay open: the end of
        // the range is no input of the temperature after a time.
        {"Batch heating: heat 1000 kg of water (cp 4.18 kJ/(kg K)) from 20 degC to 80 degC with steam at 120 degC, "
         "UA = 2 kW/K. Temperature after 1 h?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","t":"1 h"})j"},
        {"Batch heating: add 1000 kg of water (cp 4.18 kJ/(kg K)) from 20 degC with steam at 120 degC, UA = 2 "
         "kW/K. Temperature after 1 h?",
         heating_temperature, "it needs: m, T_s, T0", R"j({"cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","t":"1 h"})j"},
        {"Batch heating: heat 1000 kg (cp 4.18 kJ/(kg K)) from 20 degC with steam at 120 degC, UA = 2 kW/K. "
         "Temperature after 1 h?",
         heating_temperature, "it needs: m, T_s, T0", R"j({"cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Heat 10 mol from 300 K", "Heating 2 kmol of gas from ...": moles right
// after a verb of warming (or its -ing form opening the sentence) are the
// charge warmed, with or without a material named; no temperature a warming
// ends at is written in moles. A flow in moles, a second amount, or the
// -ing form inside a clause leave the amount open.
TEST(PlacedValues, MolesAVerbOfWarmingActsOnAreTheCharge) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Heat 10 mol from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat to warm 5 mol from 300 K to 600 K with a = 28.1 and b = 0.003?", sensible, "Q",
         R"j({"n":"5 mol","a":28.1,"b":0.003,"T1":"300 K","T2":"600 K"})j"},
        {"Cool 2 kmol from 200 °C to 50 °C; cp = 28.9 + 0.004 T J/(mol K), T in K. Heat?", sensible, "Q",
         R"j({"n":"2 kmol","a":28.9,"b":0.004,"T1":"200 °C","T2":"50 °C"})j"},
        {"Heating 2 kmol of gas from 25 degC to 400 degC, a = 28.0, b = 0.0042. Heat added?", sensible, "Q",
         R"j({"n":"2 kmol","a":28.0,"b":0.0042,"T1":"25 degC","T2":"400 degC"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* kept = R"j({"a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j";
    const Refused refused[] = {
        {"Heat 10 mol/s from 300 K to 500 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible, "it needs: n", kept},
        {"Heat 10 mol to 500 K from 300 K, then 4 mol more, cp = 29 + 0.002 T J/(mol K). Q?", sensible,
         "it needs: n, T1, T2", R"j({"a":29.0,"b":0.002})j"},
        {"Heat 10 mol from 300 K to 500 K and 5 mol from 300 K to 400 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible,
         "it needs: n, T1, T2", R"j({"a":29.0,"b":0.002})j"},
        {"Sensible heat for the pilot line heating 10 mol from 300 K to 500 K, a = 29, b = 0.002. Q?", sensible,
         "it needs: n", kept},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A heating wording the values read plainly from: the medium as the subject
// of "heats" with the charge after it, the amount "heated from" one
// temperature to another, steam "in the jacket" the conductance is of, a
// specific heat per degree typed with a space inside its brackets. Beside
// each, the neighbour whose value stays a guess: a charge named by no
// material, an amount changed "by" a step, a temperature in a place no input
// is of, a liquid's specific heat per °F too large for any liquid.
TEST(PlacedValues, PlainHeatingWordingsPlaceTheirValues) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    constexpr const char* heating_temperature = "chemeng_batch_heating_temperature";
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Steam at 150 °C heats 1000 kg of water (cp 4180 J/(kg K)) from 20 °C to 80 °C with UA = 2000 W/K. How "
         "long does it take?",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"150 °C","T0":"20 °C","T":"80 °C"})j"},
        {"Sensible heat: 10 mol cooled from 500 K to 300 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"500 K","T2":"300 K"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C in the jacket, T0 = 20 °C, "
         "t = 1 h. T?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg °C), UA = 2000 W/°C, T_s = 120 °C, T0 = 20 °C, t = 1 h. T?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*°C)","UA":"2000 W/°C","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Batch of 2000 lbm of water at 60 °F, cp 1 Btu/(lb °F), heated by steam at 240 °F, UA = 2000 Btu/(h °F). "
         "Temperature after 90 min?",
         heating_temperature, "T",
         R"j({"m":"2000 lbm","cp":"1 Btu/(lb*°F)","UA":"2000 Btu/(h*°F)","T_s":"240 °F","T0":"60 °F","t":"90 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Steam at 150 °C heats 1000 kg (cp 4180 J/(kg K)) from 20 °C to 80 °C with UA = 2000 W/K. How long does "
         "it take?",
         heating_time, "it needs: m",
         R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"150 °C","T0":"20 °C","T":"80 °C"})j"},
        {"n = 10 mol heated by 200 K from 300 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible, "('heated by')",
         R"j({"a":29.0,"b":0.002})j"},
        {"Sensible heat: 10 mol recycled from 500 K to 300 K, cp = 29 + 0.002 T J/(mol K). Q?", sensible,
         "the question says 'recycled' after the value of n", R"j({"a":29.0,"b":0.002,"T1":"500 K","T2":"300 K"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C in the jacket, "
         "t = 1 h. T?",
         heating_temperature, "the question says 'jacket' after the value of T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","t":"1 h"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C in the pipe, T0 = 20 °C, "
         "t = 1 h. T?",
         heating_temperature, "the question says 'pipe' after the value of T_s",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T0":"20 °C","t":"1 h"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg °F), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 1 h. T?",
         heating_temperature, "more than any liquid's per kelvin",
         R"j({"m":"1000 kg","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Batch of 1000 kg water, cp 4.18 kJ/(kg °F), UA 2 kW/K, steam 120 °C, start 20 °C. Temperature after 1 h?",
         heating_temperature, "more than any liquid's per kelvin"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "U = 500 W/(m^2 K), A = 4 m^2", "a coil with U = 600 W/(m^2 K) over 5
// m^2": an overall coefficient under its symbol U and the one area stated
// give the conductance UA as their product. A film coefficient h, a U with
// no area, or a second area that could be the one meant leave UA open.
TEST(PlacedValues, ACoefficientTimesTheOneAreaStatedIsTheConductance) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), U = 500 W/(m^2 K), A = 4 m^2, T_s = 120 °C, T0 = 20 °C, "
         "t = 1 h. T?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Stirred tank of 1000 kg, cp 4180 J/(kg K), coil with U = 600 W/(m^2 K) over 5 m^2, steam at 393.15 K, "
         "starting at 293.15 K. Temperature after 1 h?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"3000 W/K","T_s":"393.15 K","T0":"293.15 K","t":"1 h"})j"},
        {"Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg K), W = 2 kg/s, cp_c = 4180 J/(kg K), t_in = 15 °C, U = "
         "500 W/(m^2 K), A = 6 m^2, T0 = 120 °C, t = 2 h. T?",
         "chemeng_batch_coil_cooling", "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K",)j"
         R"j("T0":"120 °C","t":"2 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* rest = R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"120 °C","T0":"20 °C","t":"1 h"})j";
    const Refused refused[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), h = 500 W/(m^2 K), A = 4 m^2, T_s = 120 °C, T0 = 20 °C, "
         "t = 1 h. T?",
         heating, "it needs: UA", rest},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), U = 500 W/(m^2 K), T_s = 120 °C, T0 = 20 °C, t = 1 h. T?",
         heating, "it needs: UA", rest},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), U = 500 W/(m^2 K), A = 4 m^2, tank floor 3 m^2, T_s = 120 "
         "°C, T0 = 20 °C, t = 1 h. T?",
         heating, "it needs: UA", rest},
        {"Batch of m = 1000 kg, cp = 4180 J/(kg K), U = 500 W/(m2 K), A = 4 mol of A added, steam at 120 °C. Time "
         "from 20 to 80 °C?",
         heating, "it needs: UA"},
        // The area of one tube of four is no coil's area.
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), 4 heating tubes, U = 500 W/(m^2 K), 1 m^2 of area per "
         "tube, T_s = 120 °C, T0 = 20 °C, t = 1 h. T?",
         heating, "it needs: UA", rest},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), 4 tubes, U = 500 W/(m^2 K), each 1 m^2, T_s = 120 °C, "
         "T0 = 20 °C, t = 1 h. T?",
         heating, "it needs: UA", rest},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "A tank holds 1000 kg of water (...) at 20 °C, heated by steam at 120 °C
// through a coil with U = 500 W/(m2 K) and an area of 4 m2": the coefficient
// and the area are read as the conductance, so they are no other value that
// could be the charge's start. A second area, or a temperature said of
// something else, leaves the start open as before.
TEST(PlacedValues, TheFactorsOfTheConductanceLeaveTheChargeStartToBeRead) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"A tank holds 1000 kg of water (cp 4180 J/(kg K)) at 20 °C, heated by steam at 120 °C through a coil with "
         "U = 500 W/(m2 K) and an area of 4 m2. What is the temperature after 1 h?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Steam at 120 °C heats 1000 kg of water (cp 4180 J/(kg K)) at 20 °C; the coil has U = 400 W/(m2 K) and an "
         "area of 5 m2. What is the temperature after 1 h?",
         heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A tank holds 1000 kg of water (cp 4180 J/(kg K)) at 20 °C, heated by steam at 120 °C through a coil with "
         "U = 500 W/(m2 K) and an area of 4 m2; the tank floor is 3 m2. What is the temperature after 1 h?",
         heating, "it needs: UA, T_s, T0", R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","t":"1 h"})j"},
        {"A tank holds 1000 kg of water (cp 4180 J/(kg K)), ambient at 20 °C, heated by steam at 120 °C through a "
         "coil with U = 500 W/(m2 K) and an area of 4 m2. What is the temperature after 1 h?",
         heating, "it needs: T_s, T0", R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        {"A tank holds 1000 kg of water (cp 4180 J/(kg K)) at 20 °C, heated by steam at 120 °C through a coil with "
         "h = 500 W/(m2 K) and an area of 4 m2. What is the temperature after 1 h?",
         heating, "it needs: UA",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A range of the batch written as a clause of its own, without "from"
// ("steam at 120 °C, 20 °C to 80 °C"), runs from its initial temperature to
// the one it is to reach, as "from 20 °C to 80 °C" does. With no word
// naming the medium's value, or with a time asked for a temperature, the
// temperatures stay open.
TEST(PlacedValues, ABareRangeOfTheBatchRunsFromItsStartToTheTemperatureReached) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    constexpr const char* inputs =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j";
    const Answered answered[] = {
        {"Batch heating: 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam at 120 °C, 20 °C to 80 °C. Time?",
         heating_time, "t", inputs},
        {"Batch heating: 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam 120 °C, 20 °C to 80 °C. Time?",
         heating_time, "t", inputs},
        {"Batch heating: 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, 20 °C to 80 °C, steam at 120 °C. Time?",
         heating_time, "t", inputs},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const Refused refused[] = {
        {"Batch heating: 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, 20 °C to 80 °C, 120 °C. Time?", heating,
         "could not be placed", R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K"})j"},
        {"Batch heating: 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam at 120 °C, 20 °C to 80 °C. Temperature "
         "after 1 h?",
         heating, "it needs: T_s, T0", R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "1000 kg of water at 20 °C", "a 2000 kg batch (...) at 25 °C", "it starts
// at 20 °C": a temperature written with the charge's amount, or after a verb
// of starting, is the state the batch begins in. It fills the initial
// temperature only when the other temperatures are placed by their own words;
// a temperature said of something else ("the jacket inlet at", "ambient
// at") leaves the temperatures open.
TEST(PlacedValues, TheTemperatureOfTheChargeAsStatedIsItsStart) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    constexpr const char* heating_temperature = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"A 2000 kg batch (cp 3500 J/kg/K) at 25 °C is heated with steam at 140 °C, UA = 5 kW/K. How long to reach "
         "130 °C?",
         heating_time, "t",
         R"j({"m":"2000 kg","cp":"3500 J/kg/K","UA":"5 kW/K","T_s":"140 °C","T0":"25 °C","T":"130 °C"})j"},
        {"1000 kg of water (cp 4.18 kJ/(kg K)) at 20 °C is heated by steam at 120 °C, UA = 2 kW/K. Temperature "
         "after 1 h?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A 2000 kg batch (cp 3500 J/kg/K) with the jacket inlet at 25 °C is heated with steam at 140 °C, UA = 5 "
         "kW/K. How long to reach 130 °C?",
         heating_time, "it needs: T_s, T0, T", R"j({"m":"2000 kg","cp":"3500 J/kg/K","UA":"5 kW/K"})j"},
        {"A 2000 kg batch (cp 3500 J/kg/K) is heated with steam at 140 °C, UA = 5 kW/K, ambient at 25 °C. How long "
         "to reach 130 °C?",
         heating_time, "it needs: T_s, T0, T", R"j({"m":"2000 kg","cp":"3500 J/kg/K","UA":"5 kW/K"})j"},
        {"1000 kg of water (cp 4.18 kJ/(kg K)) is heated by steam at 120 °C, UA = 2 kW/K, the jacket at 20 °C. "
         "Temperature after 1 h?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The charge's start said in other ways: "from 20 °C" after the amount, the
// amount's own labelled property passed over between commas, and the words
// after the value running on to the medium's value ("at 20 °C with steam at
// 120 °C"). A "from" that opens a range, a comma before words of their own,
// and a word that sets the value against another one keep the temperatures
// open.
TEST(PlacedValues, TheChargeStartAfterFromOrItsPropertiesIsPlaced) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    constexpr const char* heating_temperature = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"Steam at 150 °C heats 1000 kg of water (cp 4180 J/(kg K)) from 20 °C through a coil with UA = 2500 W/K. "
         "Temperature after 30 min?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2500 W/K","T_s":"150 °C","T0":"20 °C","t":"30 min"})j"},
        {"1000 kg of water, cp = 4180 J/(kg K), at 20 °C; steam at 120 °C; UA 2000 W/K. T after 1 h?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Heat 1000 kg of water at 20 °C with steam at 120 °C, UA = 2000 W/K, cp = 4180 J/(kg K). Temperature after "
         "2 hours?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"2 h"})j"},
        {"1000 kg of water at 20 °C with steam at 120 °C, UA = 2000 W/K, cp = 4180 J/(kg K). How long does it take "
         "to reach 80 °C?",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // The end of a range asked after a time: which of 20 and 80 °C the
        // batch starts at is plain, but 80 °C is no input of this result.
        {"Steam at 150 °C heats 1000 kg of water (cp 4180 J/(kg K)) from 20 °C to 80 °C through a coil with UA = "
         "2500 W/K. Temperature after 30 min?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2500 W/K","t":"30 min"})j"},
        {"1000 kg of water, cp = 4180 J/(kg K), steam at 120 °C, at 20 °C, UA 2000 W/K. T after 1 h?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        {"Heat 1000 kg of water at 20 K below steam at 120 °C, UA = 2000 W/K, cp = 4180 J/(kg K). Temperature after "
         "2 hours?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"2 h"})j"},
        {"Heat 1000 kg of water at 20 °C hotter than steam at 120 °C, UA = 2000 W/K, cp = 4180 J/(kg K). "
         "Temperature after 2 hours?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"2 h"})j"},
        {"Heat 1000 kg of water at 20 °C with ambient air at 25 °C and steam at 120 °C, UA = 2000 W/K, cp = 4180 "
         "J/(kg K). Temperature after 2 hours?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"2 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "..., steam at 120 °C, from 20 °C", "heated from 20 °C": a "from" that opens
// a clause of its own, or follows the verb of the heating, gives the charge's
// start as the amount before it would. A "from" after a word of another thing
// ("cooling water from 20 °C") and a "from" that opens a range leave the
// temperatures open.
TEST(PlacedValues, AFromOfItsOwnClauseIsTheChargeStart) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    constexpr const char* heating_temperature = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam at 120 °C, from 20 °C. Temperature "
         "after 1 h?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"1000 kg of water, cp = 4180 J/(kg K), UA = 2000 W/K, steam at 120 °C, heated from 20 °C. Temperature after "
         "1 h?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Stirred tank: 2500 kg of oil, cp = 2.1 kJ/(kg·K), steam at 150 °C, UA = 1.8 kW/K, from 25 °C. How long to "
         "reach 120 °C?",
         heating_time, "t",
         R"j({"m":"2500 kg","cp":"2.1 kJ/(kg*K)","UA":"1.8 kW/K","T_s":"150 °C","T0":"25 °C","T":"120 °C"})j"},
        {"Oil, 2000 kg, cp 2.1 kJ/(kg K), cooled by a jacket held at 15 °C, UA 1.2 kW/K, from 80 °C. How long to "
         "reach 40 °C?",
         heating_time, "t",
         R"j({"m":"2000 kg","cp":"2.1 kJ/(kg*K)","UA":"1.2 kW/K","T_s":"15 °C","T0":"80 °C","T":"40 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam at 120 °C, cooling water from 20 °C. "
         "Temperature after 1 h?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam at 120 °C, from 20 °C to 80 °C. "
         "Temperature after 1 h?",
         heating_temperature, "it needs: T_s, T0",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // Read as written, a temperature to reach beyond the medium's comes back
    // from the computation refused, with no value.
    const char* const never_reached[] = {
        "Stirred tank: 2500 kg of oil, cp = 2.1 kJ/(kg·K), steam at 150 °C, UA = 1.8 kW/K, from 25 °C. How long to "
        "reach 160 °C?",
        "Oil, 2000 kg, cp 2.1 kJ/(kg K), cooled by a jacket held at 15 °C, UA 1.2 kW/K, from 80 °C. How long to "
        "reach 10 °C?",
    };
    for (const char* question : never_reached) {
        const json::Value result = ask_expect::asked(question);
        SCOPED_TRACE(question);
        EXPECT_EQ(result["capability"], json::Value(heating_time)) << json::write(result);
        EXPECT_EQ(result["outcome"], json::Value("INVALID_INPUT")) << json::write(result);
    }
}

// "The tank holds 1000 kg": a verb of holding right before a value says what
// the vessel before the verb holds. The value is the input of that vessel;
// held by another vessel ("the jacket") or by no vessel named, it stays off
// the form.
TEST(PlacedValues, AValueAVesselHoldsIsItsContent) {
    constexpr const char* heating_temperature = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"Batch heating: the tank holds 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, t "
         "= 1 h. Final temperature T?",
         heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Batch heating: the jacket holds 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, "
         "t = 1 h. Final temperature T?",
         heating_temperature, "it needs: m",
         R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Batch heating: it holds 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. "
         "Final temperature T?",
         heating_temperature, "it needs: m",
         R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "A stirred tank holds 1000 kg": the kind of the tank said before it is
// the tank a model of a stirred tank is of. Another vessel ("a stirred
// reactor", "a stirred tank's jacket"), a second tank or a feed tank keeps
// the value off the form.
TEST(PlacedValues, AStirredTankHoldsItsContent) {
    constexpr const char* heating_temperature = "chemeng_batch_heating_temperature";
    const auto q = [](const char* holder) {
        return std::string(holder) +
            " of water (cp = 4180 J/(kg K)) heated by steam condensing at 120 degC through a coil with UA = 2000 "
            "W/K. Starting at 20 degC, what is the temperature after 1 h?";
    };
    constexpr const char* kept = R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j";
    const std::string stirred = q("A stirred tank holds 1000 kg");
    const Answered answered[] = {
        {stirred.c_str(), heating_temperature, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string reactor = q("A stirred reactor holds 1000 kg");
    const std::string jacket = q("A stirred tank's jacket holds 1000 kg");
    const std::string feed = q("A stirred feed tank holds 1000 kg");
    const std::string second = q("A stirred tank holds 1000 kg of water and a second stirred tank holds 500 kg");
    const Refused refused[] = {
        {reactor.c_str(), heating_temperature, "it needs: m", kept},
        {jacket.c_str(), heating_temperature, "it needs: m", kept},
        {feed.c_str(), heating_temperature, "it needs: m", kept},
        {second.c_str(), heating_temperature, "it needs: m", kept},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "How long until the liquid reaches 80 °C?": the tank's own liquid or
// batch reaching a temperature gives the temperature to reach. The steam,
// a liquid of the jacket or the coil's water reaching it does not.
TEST(PlacedValues, TheLiquidReachingATemperatureGivesTheTemperatureToReach) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    const auto q = [](const char* reaching) {
        return std::string("Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam temperature 120 "
                           "°C, initial temperature 20 °C. How long until ") +
            reaching + " reaches 80 °C?";
    };
    constexpr const char* read =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j";
    const std::string liquid = q("the liquid");
    const std::string batch = q("the batch");
    const Answered answered[] = {
        {liquid.c_str(), heating_time, "t", read},
        {batch.c_str(), heating_time, "t", read},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string steam = q("the steam");
    const std::string jacket = q("the jacket liquid");
    const std::string water = q("the water");
    const Refused refused[] = {
        {steam.c_str(), heating_time, "it needs: T_s, T0, T"},
        {jacket.c_str(), heating_time, "it needs: T_s, T0, T"},
        {water.c_str(), heating_time, "the words before 80 say 'water', which T is not"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "to reach 90 % conversion", "to reach X = 0.9": a verb of reaching right
// before a value says it is the value aimed at, and the noun right after it,
// or the symbol it is assigned to, names which. Another noun after the value
// ("yield"), a share of another quantity ("90 % of the equilibrium
// conversion") or a word before the symbol ("the overall X") leaves it open.
TEST(PlacedValues, AValueReachedIsNamedByTheNounAfterIt) {
    const Answered answered[] = {
        {"First-order batch reactor, k = 0.12 1/min. Time to reach 90 % conversion?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.12 1/min","X":0.9})j"},
        {"How long must a batch reactor run to reach 90 % conversion of a first-order reaction with k = 0.12 "
         "1/min?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.12 1/min","X":0.9})j"},
        {"First-order CSTR, v0 = 0.01 m3/s, k = 0.001 1/s. What volume does it take to achieve 85 percent "
         "conversion?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.85})j"},
        {"How long must a first-order batch reactor run to reach X = 0.9 when k = 0.001 1/s?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.001 1/s","X":0.9})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"First-order CSTR, v0 = 0.01 m3/s, k = 0.001 1/s. What volume does it take to reach the overall X = 0.9?",
         "chemeng_cstr_volume_first_order", "the question says 'overall' before X",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        {"First-order CSTR, v0 = 0.01 m3/s, k = 0.001 1/s. Volume to reach 90 % yield?",
         "chemeng_cstr_volume_first_order", "it needs: X", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        {"First-order batch reactor, k = 0.12 1/min. Time to reach 90 % of the equilibrium conversion?",
         "chemeng_batch_time_first_order", "it needs: X", R"j({"k":"0.12 1/min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "until only 10 % of A remains", "until 80 % of A has reacted": the share
// of A left or reacted at the end of the run is the conversion wanted, or
// what the share left leaves of it. Another species, a place or a moment
// after the share, a second share of the run, a share that is more of what
// has reacted, or a large share left (as often a conversion in the wrong
// words) leave it open.
TEST(PlacedValues, AShareOfALeftOrReactedIsTheConversion) {
    constexpr const char* batch = "chemeng_batch_time_first_order";
    const Answered answered[] = {
        {"First-order batch, k = 0.2 1/h: how long until only 10 % of A remains?", batch, "t",
         R"j({"k":"0.2 1/h","X":0.9})j"},
        {"Batch, first order, k = 0.05 1/min. How long until only 10 % of A is left?", batch, "t",
         R"j({"k":"0.05 1/min","X":0.9})j"},
        {"First-order batch, k = 0.2 1/h: how long until 10 % of A has reacted?", batch, "t",
         R"j({"k":"0.2 1/h","X":0.1})j"},
        {"Second-order batch reaction, k = 0.0001 m^3/(mol s), CA0 = 1000 mol/m^3. How long until 80 % of A has "
         "reacted?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"0.0001 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
        {"CSTR volume first order, k = 0.001 1/s, feed 0.01 m3/s, 10 % of A left unconverted?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        {"First-order batch, k = 0.05 1/min: time until 10 % of A remains?", batch, "t",
         R"j({"k":"0.05 1/min","X":0.9})j"},
        {"Second order batch (k=1e-4 m3/mol/s, CA0=1000 mol/m3): reaction time until only 20 % of A remains?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"1e-4 m^3/mol/s","CA0":"1000 mol/m^3","X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"First-order batch, k = 0.2 1/h: how long until 90 % of A remains?", batch, "it needs: X",
         R"j({"k":"0.2 1/h"})j"},
        {"First-order batch, k = 0.05 1/min: time until 90 % of A remains?", batch, "it needs: X",
         R"j({"k":"0.05 1/min"})j"},
        {"First-order batch, k = 0.2 1/h. After 5 min, 10 % of A remains. How long until only 1 % of A remains?",
         batch, "it needs: X", R"j({"k":"0.2 1/h"})j"},
        {"First-order batch, k = 0.2 1/h: how long until 10 % more of A has reacted?", batch, "it needs: X",
         R"j({"k":"0.2 1/h"})j"},
        {"First-order batch, k = 0.2 1/h: how long until 10 % of A has reacted at 350 K?", batch, "it needs: X",
         R"j({"k":"0.2 1/h"})j"},
        {"First-order batch, k = 0.2 1/h, 10 % of A converted before timing starts. How long until only 10 % of A "
         "remains?",
         batch, "it needs: X", R"j({"k":"0.2 1/h"})j"},
        {"CSTR volume first order, k = 0.001 1/s, feed 0.01 m3/s, after the first tank 10 % of A left unconverted?",
         "chemeng_cstr_volume_first_order", "it needs: X", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "time to convert 90 % of A", "what volume converts 70 % of A": the share of
// A the asked run or vessel converts is the conversion wanted. Another
// species or stream, a share that is more of what has reacted, a place or a
// state after the share, or a second share of the run leave it open.
TEST(PlacedValues, AShareOfAToConvertIsTheConversion) {
    constexpr const char* batch = "chemeng_batch_time_first_order";
    const Answered answered[] = {
        {"A decomposes first order with k = 0.1 1/min in a batch. Time to convert 90 % of A?", batch, "t",
         R"j({"k":"0.1 1/min","X":0.9})j"},
        {"k = 2.5e-4 s^-1 (first order). How long, in minutes, to convert 60 % of A?", batch, "t",
         R"j({"k":"2.5e-4 s^-1","X":0.6})j"},
        {"Second-order batch with k = 0.5 L/(mol min) and CA0 = 0.8 mol/L: how many minutes to convert 75 percent "
         "of A?",
         "chemeng_batch_time_second_order", "t", R"j({"k":"0.5 L/(mol*min)","CA0":"0.8 mol/L","X":0.75})j"},
        {"First-order CSTR, v0 = 0.01 m3/s, k = 0.001 1/s: volume to convert 90 % of A?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"First-order batch, k = 0.2 1/h: time to convert 90 % of the feed?", batch, "it needs: X",
         R"j({"k":"0.2 1/h"})j"},
        {"First-order batch, k = 0.2 1/h: time to convert 10 % more of A?", batch, "it needs: X",
         R"j({"k":"0.2 1/h"})j"},
        {"First-order batch, k = 0.2 1/h: time to convert another 20 % of A?", batch, "it needs: X",
         R"j({"k":"0.2 1/h"})j"},
        {"First-order batch reactor with k = 0.1 1/min. Time to convert 90 % of A in the first tank?", batch,
         "it needs: X", R"j({"k":"0.1 1/min"})j"},
        {"First-order batch, k = 0.2 1/h: the batch converted 30 % of A. Time?", batch, "it needs: X",
         R"j({"k":"0.2 1/h"})j"},
        {"First-order batch, k = 0.2 1/h. After 5 min it converts 20 % of A. Time to convert 90 % of A?", batch,
         "it needs: X", R"j({"k":"0.2 1/h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "a conversion of 0.9 is to be reached", "90 % conversion must be
// reached": the passive of reaching aims at the value it follows, where the
// clause ends or names the capability's own vessel. A value reached in the
// past, or at another place, stays doubted.
TEST(PlacedValues, AValueToBeReachedIsTheOneAimedAt) {
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* form = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    const Answered answered[] = {
        {"In a first-order CSTR with k = 0.001 1/s fed at 0.01 m3/s, a conversion of 0.9 is to be reached. What "
         "volume is required?",
         cstr, "V", form},
        {"A conversion of 0.9 is to be reached in a first-order batch reactor; k = 0.06 1/min. How long must the "
         "batch be run?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.06 1/min","X":0.9})j"},
        {"Second-order batch reactor: 80 % conversion is to be reached, CA0 = 1000 mol/m3, k = 1e-4 m3/(mol s). It "
         "is required to find the time.",
         "chemeng_batch_time_second_order", "t", R"j({"k":"1e-4 m^3/(mol*s)","CA0":"1000 mol/m^3","X":0.8})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"In a first-order CSTR with k = 0.001 1/s fed at 0.01 m3/s, a conversion of 0.9 was reached. What volume "
         "is required?",
         cstr, "the question says 'reached'", form},
        {"In a first-order CSTR with k = 0.001 1/s fed at 0.01 m3/s, a conversion of 0.9 is to be reached in the "
         "first tank. What volume is required?",
         cstr, "the question says 'reached'", form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "a 2 m^3 CSTR fed 10 L/s", "fed with", "fed at": the participle says the
// value after it is the feed, and ends the words of the vessel's volume
// before it. A volume after "fed" is an amount fed, not the vessel's; a
// volume "fed per hour" is no reactor volume either.
TEST(PlacedValues, AValueAfterFedIsTheFeed) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    const Answered answered[] = {
        {"Liquid PFR of 20 m^3 fed 10 L/s, first order with k = 0.001 1/s. Conversion?",
         "chemeng_pfr_conversion_first_order", "X", R"j({"v0":"10 L/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"CSTR of 5 m^3 fed with 10 L/s, first-order k = 0.002 s^-1. Conversion?", cstr, "X",
         R"j({"v0":"10 L/s","V":"5 m^3","k":"0.002 s^-1"})j"},
        {"A 2 m^3 CSTR fed 0.01 m^3/s, first-order k = 0.001 1/s. Conversion?", cstr, "X",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"0.001 1/s"})j"},
        {"A first-order liquid reaction with k = 0.001 1/s runs in a CSTR fed at 10 L/s. What volume gives 90 % "
         "conversion?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"10 L/s","k":"0.001 1/s","X":0.9})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A CSTR fed 2 m^3 of solution, v0 = 0.01 m^3/s, first-order k = 0.001 1/s. Conversion?", cstr,
         "it needs: V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        {"A CSTR of 2 m^3 fed per hour, v0 = 0.01 m^3/s, first-order k = 0.001 1/s. Conversion?", cstr,
         "the question says 'fed' after the value of V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "k = 0.1 /min", "k = 0.001/s": a slash before a unit is its reciprocal.
// Two numbers over a slash, or a slash before a unit that makes the value
// no rate constant, leave the value off the form.
TEST(PlacedValues, ASlashBeforeAUnitIsItsReciprocal) {
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    const Answered answered[] = {
        {"CSTR for a first-order reaction with feed 20 L/min, k = 0.1 /min and 75 % conversion. What is the reactor "
         "volume in L?",
         cstr, "V", R"j({"v0":"20 L/min","k":"0.1 1/min","X":0.75})j"},
        {"First-order CSTR: v0 = 0.01 m^3/s, k = 0.001/s, X = 0.9. Volume?", cstr, "V",
         R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"First-order CSTR: v0 = 0.01 m^3/s, k = 0.06/60 s, X = 0.9. Volume?", cstr,
         "written as two numbers over a slash", R"j({"v0":"0.01 m^3/s","X":0.9})j"},
        {"First-order CSTR: v0 = 0.01 m^3/s, k = 0.06 /m3, X = 0.9. Volume?", cstr, "k needs a unit of its kind",
         R"j({"v0":"0.01 m^3/s","X":0.9})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "F0 = 100 mol/s (360 kmol/h)": a value alone in parentheses right after a
// value of its kind, equal to it once converted (a temperature with its
// offset, a share as a percent), says that value again and is no value of
// its own. Only an exact agreement does: a value near it ("10 bar (145
// psia)", "300 K (27 degC)") or another amount leaves two values for one
// input, and so does a word beside it in the parentheses.
TEST(PlacedValues, AValueRestatedInParenthesesInAnotherUnitIsReadOnce) {
    constexpr const char* purge = "chemeng_recycle_purge";
    constexpr const char* purge_form = R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j";
    constexpr const char* batch2 = "chemeng_batch_conversion_second_order";
    constexpr const char* batch2_form = R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L","t":"30 min"})j";
    constexpr const char* pfr = "chemeng_pfr_volume_first_order";
    constexpr const char* pfr_form = R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j";
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* pr_inputs = R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.251,"T":"400 K","P":"10 bar"})j";
    const Answered answered[] = {
        {"Recycle with purge: fresh feed F0 = 100 mol/s (360 kmol/h) with zA = 0.98, single-pass conversion X = "
         "0.25, purge fraction f = 0.1. What is R?",
         purge, "R", purge_form},
        {"Second-order batch reactor with k = 0.5 L/(mol min), CA0 = 2 mol/L and t = 30 min (1800 s). What is the "
         "conversion of A?",
         batch2, "X", batch2_form},
        {"PFR volume for a first-order liquid reaction: v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9 (90 %). What is the "
         "reactor volume?",
         pfr, "V", pfr_form},
        {"SRK equation of state with Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011 at T = 300 K (26.85 degC) and P = "
         "50 bar. How many real roots?",
         "chemeng_srk", "n_roots", R"j({"Tc":"190.6 K","Pc":"45.99 bar","omega":0.011,"T":"300 K","P":"50 bar"})j"},
        {"Peng-Robinson for n-pentane: Tc = 469.7 K, Pc = 33.7 bar, omega = 0.251, T = 400 K, P = 10 bar (1 MPa). "
         "What is the vapour compressibility factor?",
         pr, "Z_vapour", pr_inputs},
        {"Antoine vapour pressure: A = 8.07131, B = 1730.63, C = 233.426 with log10 and mmHg/degC, at T = 100 degC "
         "(212 degF). What is Psat?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 degC"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    // Two amounts that disagree leave the value before the brackets off
    // the form as well: either may be the one meant.
    constexpr const char* unplaced = "1 stated value(s) could not be placed";
    const Refused refused[] = {
        {"Recycle with purge: fresh feed F0 = 100 mol/s (36 kmol/h) with zA = 0.98, single-pass conversion X = "
         "0.25, purge fraction f = 0.1. What is R?",
         purge, unplaced, R"j({"zA":0.98,"X":0.25,"f":0.1})j"},
        {"Second-order batch reactor with k = 0.5 L/(mol min), CA0 = 2 mol/L and t = 30 min (180 s). What is the "
         "conversion of A?",
         batch2, unplaced, R"j({"k":"0.5 L/(mol*min)","CA0":"2 mol/L"})j"},
        {"PFR volume for a first-order liquid reaction: v0 = 0.01 m3/s, k = 0.001 1/s, X = 0.9 (80 %). What is the "
         "reactor volume?",
         pfr, unplaced, R"j({"v0":"0.01 m^3/s","k":"0.001 1/s"})j"},
        {"Recycle with purge: fresh feed F0 = 100 mol/s (360 kmol/h of fresh A) with zA = 0.98, single-pass "
         "conversion X = 0.25, purge fraction f = 0.1. What is R?",
         purge, "could not be placed", nullptr},
        {"SRK equation of state with Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011 at T = 300 K (30 degC) and P = 50 "
         "bar. How many real roots?",
         "chemeng_srk", unplaced, nullptr},
        // 300 K is 26.85 degC, written rounded; 145 psia is 9.997 bar.
        {"SRK equation of state with Tc = 190.6 K, Pc = 45.99 bar, omega = 0.011 at T = 300 K (27 degC) and P = 50 "
         "bar. How many real roots?",
         "chemeng_srk", unplaced, nullptr},
        {"Peng-Robinson for n-pentane: Tc = 469.7 K, Pc = 33.7 bar, omega = 0.251, T = 400 K, P = 10 bar (145 "
         "psia). What is the vapour compressibility factor?",
         pr, unplaced, nullptr},
        {"Peng-Robinson for n-pentane: Tc = 469.7 K, Pc = 33.7 bar, omega = 0.251, T = 400 K (150 degC), P = 10 "
         "bar. What is the vapour compressibility factor?",
         pr, unplaced, nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A value followed in brackets by another amount of its kind that does not
// restate it ("pe = 3000 psia (200 bar)", "fed 0.01 m3/s (40 m3/h)") is
// given twice: which one holds is a guess, so neither goes on the form, and
// no other input takes the number in brackets. An exact restatement stays
// read.
TEST(PlacedValues, AValueContradictedInBracketsLeavesItsInputEmpty) {
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    const auto well = [](const std::string& pe) {
        return "Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = " + pe +
            ", pw = 2500 psia, re = 1000 ft, rw = 0.3 ft. Rate?";
    };
    const auto fed = [](const std::string& flow) {
        return "A CSTR is fed " + flow + "; first order, k = 0.001 1/s, X = 0.9. Volume?";
    };
    const auto mixing = [](const std::string& q) {
        return "A well-mixed V = 4 m^3 tank initially at C0 = 100 mol/m^3 receives q = " + q +
            " of feed at C_in = 600 mol/m^3. Concentration after t = 5 min?";
    };
    const std::string bars = well("3000 psia (200 bar)"), rounded = well("3000 psia (206.84 bar)");
    const std::string free = fed("0.01 m3/s (40 m3/h)"), hourly = mixing("0.02 m^3/s (60 m^3/h)");
    constexpr const char* well_form = R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j";
    const Refused refused[] = {
        {bars.c_str(), darcy, "pe is given as 3000 psia and in brackets as 200 bar, which do not agree", well_form},
        {rounded.c_str(), darcy, "pe is given as 3000 psia and in brackets as 206.84 bar, which agree only to the digits",
         well_form},
        {free.c_str(), cstr, "the value 0.01 m3/s is given again in brackets as 40 m3/h, which do not agree",
         R"j({"k":"0.001 1/s","X":0.9})j"},
        {hourly.c_str(), tank, "q is given as 0.02 m^3/s and in brackets as 60 m^3/h",
         R"j({"V":"4 m^3","C_in":"600 mol/m^3","C0":"100 mol/m^3","t":"5 min"})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar (50 psia), rho = 1000 kg/m^3. Head?", "chemeng_pump_head",
         "p2 is given as 5 bar and in brackets as 50 psia", R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string same_flow = fed("0.01 m3/s (36 m3/h)"), same_q = mixing("0.02 m^3/s (72 m^3/h)");
    const Answered answered[] = {
        {same_flow.c_str(), cstr, "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
        {same_q.c_str(), tank, "C",
         R"j({"V":"4 m^3","q":"0.02 m^3/s","C_in":"600 mol/m^3","C0":"100 mol/m^3","t":"5 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "Output deviation 6 min after the step?": a time right after the asked
// result, counted from the event the time input counts from, is the moment
// the result is asked at. Counted from another event, from an event that
// changes ("after the step is removed"), or followed by more words, it is
// left open.
TEST(PlacedValues, ATimeAfterTheAskedResultIsTheMomentItIsAskedAt) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* form = R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0})j";
    const Answered answered[] = {
        {"FOPDT: K = 2, tau = 5 min, dead time 1 min, step of 5. Output 6 min after the step?", fopdt, "y",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
        {"A process with gain 2, time constant 5 min and dead time 1 min gets a step of +5 in its input. Output "
         "deviation 6 min after the step?",
         fopdt, "y", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5. What is the output deviation 6 min after the dead time?",
         fopdt, "it needs: theta, t", nullptr},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5. What is the output deviation 6 min after the step is "
         "removed?",
         fopdt, "it needs: t", form},
        {"FOPDT: K = 2, tau = 5 min, theta = 1 min, M = 5. Output deviation 6 min after the step, in percent?", fopdt,
         "it needs: t", form},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The same convention in a bracket after the value of C ("C = 233.426
// (log10, P in mmHg, T in degC)"): a letter there that is a piece of the
// choice, the C of "°C", or the quantity a unit of the choice is for, is the
// convention's wording, not a species. And a pressure after "at" with
// nothing written onto its unit is the plain pressure, as "P =" would say.
// A letter beside C in a bracket that states no choice, a unit that is no
// choice, and a pressure marked gauge stay open.
TEST(PlacedValues, TheConventionBracketAfterCAndAPressureAfterAt) {
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    constexpr const char* pressure = "chemeng_antoine_vapour_pressure";
    const Answered answered[] = {
        {"Antoine boiling temperature of water with A = 8.07131, B = 1730.63, C = 233.426 (P in mmHg, T in degC, "
         "log10) at P = 760 mmHg: what is the boiling temperature?",
         boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"760 mmHg"})j"},
        {"Antoine A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). Vapour pressure at 100 °C?", pressure,
         "Psat", R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"100 °C"})j"},
        {"Antoine boiling temperature with A = 4.6543, B = 1435.264, C = -64.848 (log10, bar and K) at P = 2 bar. "
         "What is the saturation temperature?",
         boiling, "Tsat", R"j({"A":4.6543,"B":1435.264,"C":-64.848,"units":"bar_K","base":"log10","P":"2 bar"})j"},
        {"At what temperature does water boil at 1 atm? Antoine A = 8.07131, B = 1730.63, C = 233.426 (mmHg, degC, "
         "log10).",
         boiling, "Tsat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Antoine A = 8.07131, B = 1730.63, C = 233.426 (B), units mmHg_degC, base log10. Vapour pressure at 100 "
         "degC?",
         pressure, "the question writes B beside the value of C",
         R"j({"A":8.07131,"B":1730.63,"units":"mmHg_degC","base":"log10","T":"100 degC"})j"},
        {"Antoine A = 8.07131, B = 1730.63, C = 233.426 (log10, P in psi, T in degC). Vapour pressure at 100 degC?",
         pressure, "it needs: C", R"j({"A":8.07131,"B":1730.63,"base":"log10","T":"100 degC"})j"},
        {"At what temperature does water boil at 2 barg? Antoine A = 8.07131, B = 1730.63, C = 233.426 (mmHg, degC, "
         "log10).",
         boiling, "it needs: P", R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
        {"At what temperature does water boil at 1 bar(g)? Antoine A = 8.07131, B = 1730.63, C = 233.426 (mmHg, "
         "degC, log10).",
         boiling, "it needs: units, P", R"j({"A":8.07131,"B":1730.63,"C":233.426,"base":"log10"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A bare "psi" is as often a gauge reading as an absolute pressure. Where
// the input must be absolute (a head from absolute pressures, a boiling
// point, a gas law, a flash) the value is left out with a doubt that says
// so. It stays read where the basis cannot matter or is shown: "psia" or
// "abs", a sentence that says the pressures are absolute, a critical or
// vapour pressure written in bare psi beside it (the question's psi is
// absolute), 14.7 psi (the atmosphere itself), a pump whose two pressures
// are both in bare psi (their difference is the same on either basis), and
// a pressure drop or a reservoir pressure.
TEST(PlacedValues, ABarePsiIsNoSureAbsolutePressure) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* convention = R"j("A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10")j";
    const std::string boiling_kept = std::string("{") + convention + "}";
    const std::string boiling_psia = std::string("{") + convention + R"j(,"P":"10 psi"})j";
    const Refused refused[] = {
        {"Pump head: p1 = 14.7 psia, p2 = 65 psi, rho = 1000 kg/m3", pump,
         "the question gives p2 = 65 psi, which may be gauge or absolute, and p2 must be an absolute pressure",
         R"j({"p1":"14.7 psi","rho":"1000 kg/m^3"})j"},
        {"What head does the pump develop? p1 = 1 atm, p2 = 50 psi, rho = 1000 kg/m3.", pump,
         "p2 = 50 psi, which may be gauge or absolute", R"j({"p1":"1 atm","rho":"1000 kg/m^3"})j"},
        {"Pump head: p1 = 20 psi, p2 = 5.5 bar, rho = 1000 kg/m3", pump, "p1 = 20 psi, which may be gauge or absolute",
         R"j({"p2":"5.5 bar","rho":"1000 kg/m^3"})j"},
        {"NPSH available: p_s = 25 psi, p_v = 0.5 psia, rho = 998 kg/m3, z_s = 6 ft, h_f = 2 ft", npsh,
         "p_s = 25 psi, which may be gauge or absolute",
         R"j({"p_v":"0.5 psi","rho":"998 kg/m^3","z_s":"6 ft","h_f":"2 ft"})j"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426 (mmHg, °C, log10). At what temperature does water boil at "
         "P = 20 psi?",
         boiling, "P = 20 psi, which may be gauge or absolute", boiling_kept.c_str()},
        {"Virial compressibility: T = 510 K, P = 362.6 psi, Tc = 425.1 K, Pc = 550.6 psia, omega = 0.2", virial,
         "P = 362.6 psi, which may be gauge or absolute", R"j({"T":"510 K","Tc":"425.1 K","Pc":"550.6 psi","omega":0.2})j"},
        {"SRK: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 150 psi. Z_vapour?", "chemeng_srk",
         "P = 150 psi, which may be gauge or absolute", R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K"})j"},
        {"Wilson K flash: z = [0.3, 0.4, 0.3], Tc = [190.564, 369.83, 507.6], Pc = [45.99, 42.48, 30.25], omega = "
         "[0.011, 0.152, 0.3], p_unit bar, T = 300 K, P = 290 psi. VF?",
         "chemeng_wilson_k_flash", "P = 290 psi, which may be gauge or absolute"},
        {"Equimolar counterdiffusion: D = 0.23 cm2/s, P = 45 psi, T = 77 degF, L = 0.1 m, yA1 = 0.2, yA2 = 0.05. "
         "Flux NA?",
         "chemeng_equimolar_counterdiffusion", "P = 45 psi, which may be gauge or absolute",
         R"j({"D":"0.23 cm^2/s","T":"77 degF","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Pump head: p1 = 5 psi, p2 = 65 psi, rho = 1000 kg/m3", pump, "",
         R"j({"p1":"5 psi","p2":"65 psi","rho":"1000 kg/m^3"})j"},
        {"Calculate the pump head for p1 = 14.7 psi, p2 = 60 psi and rho = 1000 kg/m^3.", pump, "",
         R"j({"p1":"14.7 psi","p2":"60 psi","rho":"1000 kg/m^3"})j"},
        {"Pump head if suction is 14.7 psia and discharge 80 psia, rho = 1000 kg/m3?", pump, "",
         R"j({"p1":"14.7 psi","p2":"80 psi","rho":"1000 kg/m^3"})j"},
        {"Antoine boiling temperature: A = 8.07131, B = 1730.63, C = 233.426, units mmHg_degC, log10, P = 10 psi abs",
         boiling, "Tsat", boiling_psia.c_str()},
        {"Antoine boiling temperature: A = 8.07131, B = 1730.63, C = 233.426, units mmHg_degC, log10, P = 10 psi. "
         "Pressures are absolute.",
         boiling, "Tsat", boiling_psia.c_str()},
        {"Virial compressibility: T = 510 K, P = 362.6 psi, Tc = 425.1 K, Pc = 550.6 psi, omega = 0.2", virial, "Z",
         R"j({"T":"510 K","P":"362.6 psi","Tc":"425.1 K","Pc":"550.6 psi","omega":0.2})j"},
        {"Compute the NPSH available when p_s = 14.7 psi, p_v = 0.5 psi, rho = 1000 kg/m^3, z_s = 3 m and h_f = 1 m.",
         npsh, "NPSHa", R"j({"p_s":"14.7 psi","p_v":"0.5 psi","rho":"1000 kg/m^3","z_s":"3 m","h_f":"1 m"})j"},
        {"Lee-Kesler vapour pressure: T = 400 K, Tc = 507.6 K, Pc = 440 psi, omega = 0.3",
         "chemeng_lee_kesler_vapour_pressure", "Psat", R"j({"T":"400 K","Tc":"507.6 K","Pc":"440 psi","omega":0.3})j"},
        {"Radial Darcy flow: k = 50 mD, h = 40 ft, mu = 2 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = 0.3 ft",
         "chemeng_radial_darcy_flow", "q",
         R"j({"k":"50 mD","h":"40 ft","mu":"2 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// US customary units are read with the exact factors of their definitions:
// the pound of mass (lb, lbm), the pound-mole, the British thermal unit, and
// a degree Fahrenheit inside a compound unit as a step of 5/9 K. A pound of
// force, a prefixed Btu ("MMBtu": a thousand thousand or a million?), a
// polynomial coefficient per degree Fahrenheit (its T would be in °F) and a
// mass per area where a density belongs are no value of their input.
TEST(PlacedValues, CustomaryUnitsAreReadWithTheirExactFactors) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"Batch heating: m = 2000 lb, cp = 1 BTU/(lb*degF), UA = 500 BTU/(h*degF), steam at 250 degF, T0 = 70 degF, "
         "t = 90 min. What is T?",
         heating, "T",
         R"j({"m":"2000 lb","cp":"1 BTU/(lb*degF)","UA":"500 BTU/(h*degF)","T_s":"250 degF","T0":"70 degF","t":"90 min"})j"},
        {"Batch heating: 2200 lbm of water with cp = 1 BTU/(lbm degF), UA = 2000 W/K, steam at T_s = 248 degF, heated "
         "from T0 = 68 degF to T = 176 degF. What is the heating time t?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"2200 lbm","cp":"1 BTU/(lbm*degF)","UA":"2000 W/K","T_s":"248 degF","T0":"68 degF","T":"176 degF"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/°F, T_s = 120 °C, T0 = 20 °C, t = 1 h. T?", heating,
         "T", R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/°F","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Pump total head: p1 = 14.7 psia, p2 = 64.7 psia, rho = 62.4 lb/ft3. What is the head in ft?",
         "chemeng_pump_head", "", R"j({"p1":"14.7 psi","p2":"64.7 psi","rho":"62.4 lb/ft^3"})j"},
        {"n = 2 lbmol, a = 25.0, b = 1.5E-2, T1 = 298 K, T2 = 398 K. Q?", sensible, "Q",
         R"j({"n":"2 lbmol","a":25.0,"b":0.015,"T1":"298 K","T2":"398 K"})j"},
        {"T = 298.15 K, T_ref = 373.15 K, Hvap_ref = 17480 BTU/lbmol, Tc = 647.1 K. Hvap?",
         "chemeng_watson_heat_of_vaporization", "Hvap",
         R"j({"T":"298.15 K","T_ref":"373.15 K","Hvap_ref":"17480 BTU/lbmol","Tc":"647.1 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Batch heating: m = 2000 lbf, cp = 1 BTU/(lb*degF), UA = 500 BTU/(h*degF), steam at 250 degF, T0 = 70 degF, "
         "t = 90 min. What is T?",
         heating, "m needs a unit of its kind",
         R"j({"cp":"1 BTU/(lb*degF)","UA":"500 BTU/(h*degF)","T_s":"250 degF","T0":"70 degF","t":"90 min"})j"},
        {"Batch heating: m = 2000 lb, cp = 1 BTU/(lb*degF), UA = 0.5 MMBtu/(h*degF), steam at 250 degF, T0 = 70 degF, "
         "t = 90 min. What is T?",
         heating, "UA needs a unit of its kind",
         R"j({"m":"2000 lb","cp":"1 BTU/(lb*degF)","T_s":"250 degF","T0":"70 degF","t":"90 min"})j"},
        {"Sensible heat with cp = a + b T: n = 10 lbmol, a = 29 J/(mol °F), b = 0.002, T1 = 300 K, T2 = 500 K. Q?",
         sensible, "a is a pure number, but a unit is written after it",
         R"j({"n":"10 lbmol","b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Pump total head: p1 = 14.7 psia, p2 = 64.7 psia, rho = 62.4 lb/in2. What is the head in ft?",
         "chemeng_pump_head", "rho needs a unit of its kind", R"j({"p1":"14.7 psi","p2":"64.7 psi"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A polynomial coefficient is a pure number counted in the unit its
// meaning names ("cp coefficient a, J/(mol K)"); that very unit written
// after it says nothing more. Another scale of it, the unit of another
// coefficient, a mass basis or a degree Celsius (its T may be in °C) is no
// value of the coefficient.
TEST(PlacedValues, ACoefficientMayCarryTheUnitItsMeaningNames) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const Answered answered[] = {
        {"n = 2 mol, a = 25.0 J/(mol K), b = 1.5E-2 J/(mol K^2), c = -4.0E-6 J/(mol K^3), T1 = 298 K, T2 = 398 K. Q?",
         sensible, "Q", R"j({"n":"2 mol","a":25.0,"b":0.015,"c":-4e-6,"T1":"298 K","T2":"398 K"})j"},
        {"Sensible heat to warm n = 10 mol of N2 from T1 = 300 K to T2 = 500 K with cp = a + bT, a = 29 J/(mol*K), "
         "b = 0.002 J/(mol*K^2). What is the heat added?",
         sensible, "Q", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"n = 2 mol, a = 25 J/(mol·K), b = 0.015, T1 = 298 K, T2 = 398 K. Q?", sensible, "Q",
         R"j({"n":"2 mol","a":25.0,"b":0.015,"T1":"298 K","T2":"398 K"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"n = 2 mol, a = 25.0 J/(mol K), b = 1.5E-2 J/(mol K), T1 = 298 K, T2 = 398 K. Q?", sensible,
         "b is a pure number, but a unit is written after it", R"j({"n":"2 mol","a":25.0,"T1":"298 K","T2":"398 K"})j"},
        {"n = 2 mol, a = 0.025 kJ/(mol K), b = 0.015, T1 = 298 K, T2 = 398 K. Q?", sensible,
         "a is a pure number, but a unit is written after it", R"j({"n":"2 mol","b":0.015,"T1":"298 K","T2":"398 K"})j"},
        {"n = 2 mol, a = 25.0 J/(kg K), b = 0.015, T1 = 298 K, T2 = 398 K. Q?", sensible,
         "a is a pure number, but a unit is written after it", R"j({"n":"2 mol","b":0.015,"T1":"298 K","T2":"398 K"})j"},
        {"n = 2 mol, a = 25.0 J/(mol °C), b = 0.015, T1 = 298 K, T2 = 398 K. Q?", sensible,
         "a is a pure number, but a unit is written after it", R"j({"n":"2 mol","b":0.015,"T1":"298 K","T2":"398 K"})j"},
        {"n = 2 mol, a = 6 cal/(mol K), b = 0.015, T1 = 298 K, T2 = 398 K. Q?", sensible,
         "a is a pure number, but a unit is written after it", R"j({"n":"2 mol","b":0.015,"T1":"298 K","T2":"398 K"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The liquid a tank holds may be named by what it is ("2 t of a solution",
// "800 kg of syrup"): the name says nothing more of its mass. A solid ("ice",
// which melts), a word of no liquid and such a name after a flow that is no
// tank's content stay unread.
TEST(PlacedValues, TheLiquidATankHoldsMayBeNamedByWhatItIs) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"A stirred tank holds 2 tonnes of a solution with cp = 3.6 kJ/(kg K), UA = 1.8 kW/K, T_s = 140 degC, "
         "T0 = 18 degC. T after t = 40 min?",
         heating, "T", R"j({"m":"2 t","cp":"3.6 kJ/(kg*K)","UA":"1.8 kW/K","T_s":"140 degC","T0":"18 degC","t":"40 min"})j"},
        {"A tank holds 800 kg of syrup (cp 3.1 kJ/(kg K)) at 15 °C, heated by hot water at 95 °C through a jacket "
         "with UA = 900 W/K. What is the temperature after 1 h?",
         heating, "T", R"j({"m":"800 kg","cp":"3.1 kJ/(kg*K)","UA":"900 W/K","T_s":"95 °C","T0":"15 °C","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A tank holds 2500 kg of ice (cp 2.1 kJ/(kg K)) at -25 °C, heated by steam at 160 °C through a coil with "
         "UA = 1200 W/K. What is the temperature after 1 h?",
         heating, "the question says 'ice' after the value of m", nullptr},
        {"A tank holds 2500 kg of sludge (cp 2.1 kJ/(kg K)) at 25 °C, heated by steam at 160 °C through a coil with "
         "UA = 1200 W/K. What is the temperature after 1 h?",
         heating, "the question says 'sludge' after the value of m", nullptr},
        {"Binary column: F = 100 kmol/h of solution, zF = 0.4, xD = 0.95, xB = 0.05. D?",
         "chemeng_binary_separator_balance", "the question says 'solution' after the value of F",
         R"j({"zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"A tank holds 800 kg of water (cp 3.1 kJ/(kg K)) at 15 °C, heated by hot water at 95 °C through a jacket "
         "with UA = 900 W/K; the syrup line is closed. What is the temperature after 1 h?",
         heating, "the syrup line is closed", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Steam at 120 °C heats 1000 kg of water", "cooling water at 15 °C cools
// 1000 kg of oil": the verb after the medium's temperature says what the
// medium does to the charge, nothing more of the value. A second charge the
// medium heats leaves the values open.
TEST(PlacedValues, TheMediumAtItsTemperatureHeatsOrCoolsTheCharge) {
    const Answered answered[] = {
        {"Steam at 120 °C heats 1000 kg of water (cp 4180 J/(kg K)) at 20 °C; UA = 2000 W/K. What is the "
         "temperature after 1 h?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Cooling water at 15 °C cools 1000 kg of oil (cp 2000 J/(kg K)) from 90 °C, UA = 1800 W/K. How long to "
         "reach 40 °C?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"1000 kg","cp":"2000 J/(kg*K)","UA":"1800 W/K","T_s":"15 °C","T0":"90 °C","T":"40 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Steam at 120 °C heats 1000 kg of water (cp 4180 J/(kg K)) at 20 °C and 500 kg of oil; UA = 2000 W/K. "
         "What is the temperature after 1 h?",
         "chemeng_batch_heating_temperature", "the question gives values of water and of oil",
         R"j({"cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Water is pumped ...; ethanol has a vapour pressure of 7.9 kPa", "1000 kg
// of oil ...; water has a cp of 4.18": a value its clause gives to another
// substance than the one the question is about (or to the heating medium
// another input is of) is that substance's, and its input stays empty. The
// same words said of the substance the question is about keep the value.
TEST(PlacedValues, AValueSaidOfAnotherSubstanceIsThatSubstances) {
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    const std::string pumped = "Water (rho = 998 kg/m3) is pumped from an open tank at 101.325 kPa; ";
    const std::string suction = "; liquid level 2 m above the pump inlet, suction friction 0.5 m. NPSH available?";
    const std::string ethanol = pumped + "ethanol has a vapour pressure of 7.9 kPa at this temperature" + suction;
    const std::string acetone = pumped + "the vapour pressure of acetone is 30.8 kPa" + suction;
    const std::string own = pumped + "the vapour pressure of the water is 2.339 kPa" + suction;
    constexpr const char* npsh_form = R"j({"p_s":"101.325 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    const auto batch = [](const char* said) {
        return std::string("Batch heating: 1000 kg of oil from 20 degC to 80 degC with steam at 120 degC, UA = 2 "
                           "kW/K; ") +
            said + ". How long?";
    };
    const std::string water_cp = batch("water has a cp of 4.18 kJ/(kg K)");
    const std::string water_heat = batch("the specific heat of water is 4.18 kJ/(kg K)");
    const std::string steam_cp = batch("steam has a cp of 2.0 kJ/(kg K)");
    const std::string oil_cp = batch("oil has a cp of 2.1 kJ/(kg K)");
    const std::string oil_heat = batch("the specific heat of the oil is 2.1 kJ/(kg K)");
    constexpr const char* batch_form =
        R"j({"m":"1000 kg","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j";
    constexpr const char* oil_form =
        R"j({"m":"1000 kg","cp":"2.1 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","T":"80 degC"})j";
    const Answered answered[] = {
        {own.c_str(), npsh, "NPSHa",
         R"j({"p_s":"101.325 kPa","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {"NPSH available: benzene is pumped from an open tank at 1 atm, rho = 876 kg/m3, z_s = 2 m, h_f = 0.5 m; "
         "benzene has a vapour pressure of 12.7 kPa.",
         npsh, "NPSHa", R"j({"p_s":"1 atm","p_v":"12.7 kPa","rho":"876 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {oil_cp.c_str(), heating_time, "t", oil_form},
        {oil_heat.c_str(), heating_time, "t", oil_form},
        // Named first and said to be pumped: the same liquid.
        {"Toluene has a vapour pressure of 3.8 kPa; toluene (rho = 867 kg/m3) is pumped from an open tank at 101.325 "
         "kPa, z_s = 2 m, h_f = 0.5 m. NPSH available?",
         npsh, "NPSHa", R"j({"p_s":"101.325 kPa","p_v":"3.8 kPa","rho":"867 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {ethanol.c_str(), npsh, "the question gives p_v = 7.9 kPa for ethanol, not for the water it is about",
         npsh_form},
        {acetone.c_str(), npsh, "the question gives p_v = 30.8 kPa for acetone", npsh_form},
        {"NPSH available: benzene is pumped from an open tank at 1 atm, rho = 876 kg/m3, z_s = 2 m, h_f = 0.5 m; "
         "toluene has a vapour pressure of 3.8 kPa.",
         npsh, "the question gives p_v = 3.8 kPa for toluene, not for the benzene it is about",
         R"j({"p_s":"1 atm","rho":"876 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {water_cp.c_str(), heating_time,
         "the question gives cp = 4.18 kJ/(kg K) for water, not for the oil it is about", batch_form},
        {water_heat.c_str(), heating_time, "water", batch_form},
        {steam_cp.c_str(), heating_time,
         "the question gives cp = 2.0 kJ/(kg K) for steam, and cp is the specific heat of the liquid", batch_form},
        {"A tank holds 2000 kg of oil, heated by steam at 150 degC through a coil with UA = 3 kW/K, starting at 25 "
         "degC; water has a cp of 4.18 kJ/(kg K). Temperature after 1 h?",
         "chemeng_batch_heating_temperature", "the question gives cp = 4.18 kJ/(kg K) for water",
         R"j({"m":"2000 kg","UA":"3 kW/K","T_s":"150 degC","T0":"25 degC","t":"1 h"})j"},
        // Named first, but another liquid is the one pumped.
        {"Ethanol has a vapour pressure of 7.9 kPa; water (rho = 998 kg/m3) is pumped from an open tank at 101.325 "
         "kPa, z_s = 2 m, h_f = 0.5 m. NPSH available?",
         npsh, "the question gives p_v = 7.9 kPa for Ethanol, not for the water it is about",
         R"j({"p_s":"101.325 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Time to heat 500 kg of oil from 20 °C ...": the liquid named right after
// the mass of the charge is the charge, whatever result is asked, and no
// topic of another capability ("oil" of a reservoir). The same word said of
// the medium too ("with hot oil at 125 °C"), or a word that goes on naming
// ("oil bath"), leaves it doubted.
TEST(PlacedValues, TheLiquidNamedAfterTheChargesMassIsTheCharge) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    const Answered answered[] = {
        {"Time to heat 500 kg of oil, cp 2 kJ/(kg K), from 20 degC to 60 degC with steam at 125 degC, UA 800 W/K?",
         heating_time, "t",
         R"j({"m":"500 kg","cp":"2 kJ/(kg*K)","UA":"800 W/K","T_s":"125 degC","T0":"20 degC","T":"60 degC"})j"},
        {"How long to heat 1500 kg of oil (cp 2.1 kJ/(kg K)) from 25 °C to 80 °C with steam at 150 °C, UA = 1.8 "
         "kW/K?",
         heating_time, "t",
         R"j({"m":"1500 kg","cp":"2.1 kJ/(kg*K)","UA":"1.8 kW/K","T_s":"150 °C","T0":"25 °C","T":"80 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const Refused refused[] = {
        {"Time to heat 500 kg of oil, cp 2 kJ/(kg K), from 20 degC to 60 degC with hot oil at 125 degC, UA 800 "
         "W/K?",
         heating, "the question asks about 'oil'"},
        {"Time to heat 500 kg of oil bath liquid, cp 2 kJ/(kg K), from 20 degC to 60 degC with steam at 125 degC, "
         "UA 800 W/K?",
         heating, "the question asks about 'oil'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A unit typed after a list of rates or pressures chooses the unit the list
// is read in where it is that choice as engineers type it ("Mscf/d" for
// Mscf_per_day, "psia" for psi). A unit a thousand times another, a gauge
// pressure, another time or a word that scales the numbers choose nothing;
// nor does a question that asks for no result become an answer by it.
TEST(PlacedValues, AUnitTypedAfterAListChoosesTheUnitItIsReadIn) {
    constexpr const char* deliverability = "chemeng_gas_well_backpressure";
    constexpr const char* field = R"j({"q":[4288,9265,15552,20177],"pwf":[403.1,394,378.5,362.6],)j"
                                  R"j("q_unit":"Mscf_per_day","p_unit":"psi","pr":"408.2 psi"})j";
    const Answered answered[] = {
        {"Back-pressure test: q = [4288, 9265, 15552, 20177] Mscf/d, pwf = [403.1, 394, 378.5, 362.6] psia, pr = "
         "408.2 psia. AOF?",
         deliverability, "AOF", field},
        {"Rawlins-Schellhardt: q = [4288, 9265, 15552, 20177] Mscf/day, pwf = [403.1, 394, 378.5, 362.6] psi, pr = "
         "408.2 psi. Back-pressure exponent n?",
         deliverability, "n", field},
        {"Gas well back-pressure test: q = [120000, 260000, 440000, 570000] m3/d, pwf = [27.8, 27.2, 26.1, 25.0] "
         "MPa, pr = 28.1 MPa. What is the AOF?",
         deliverability, "AOF",
         R"j({"q":[120000,260000,440000,570000],"pwf":[27.8,27.2,26.1,25.0],"q_unit":"m3_per_day","p_unit":"MPa",)j"
         R"j("pr":"28.1 MPa"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Back-pressure test: q = [4.288, 9.265, 15.552, 20.177] MMscf/d, pwf = [403.1, 394, 378.5, 362.6] psia, "
         "pr = 408.2 psia. AOF?",
         deliverability, "it needs: q, q_unit",
         R"j({"pwf":[403.1,394,378.5,362.6],"p_unit":"psi","pr":"408.2 psi"})j"},
        {"Back-pressure test: q = [4288, 9265, 15552, 20177] Mscf/h, pwf = [403.1, 394, 378.5, 362.6] psia, pr = "
         "408.2 psia. AOF?",
         deliverability, "it needs: q, q_unit",
         R"j({"pwf":[403.1,394,378.5,362.6],"p_unit":"psi","pr":"408.2 psi"})j"},
        {"Back-pressure test: q = [4288, 9265, 15552, 20177] Mscf/d, pwf = [403.1, 394, 378.5, 362.6] psig, pr = "
         "408.2 psig. AOF?",
         deliverability, "it needs: pwf, p_unit, pr",
         R"j({"q":[4288,9265,15552,20177],"q_unit":"Mscf_per_day"})j"},
        {"Back-pressure test: q = [121.4, 262.3, 440.4, 571.3] thousand m3/d, pwf = [2.779, 2.717, 2.610, 2.500] "
         "MPa, pr = 2.814 MPa. AOF?",
         deliverability, "it needs: q, q_unit",
         R"j({"pwf":[2.779,2.717,2.610,2.500],"p_unit":"MPa","pr":"2.814 MPa"})j"},
        // Read in full, but the bare name of the relation says no point of it.
        {"q [4288, 9265, 15552, 20177] Mscf/d, pwf [403.1, 394, 378.5, 362.6] psi, pr 408.2 psi. Back-pressure "
         "test: deliverability?",
         deliverability, "the question does not name a result this capability gives",
         R"j({"q":[4288,9265,15552,20177],"pwf":[403.1,394,378.5,362.6],"q_unit":"Mscf_per_day","p_unit":"psi",)j"
         R"j("pr":"408.2 psi"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Oil rates as field reports write them: "BOPD" (barrels of oil a day, a
// stock-tank volume), "bpd", and barrels over a capital D ("STB/D"). The
// stock-tank barrel is no rate at reservoir conditions, so a build-up rate
// in BOPD stays off the form; a thousand barrels ("Mbbl/d") is no unit the
// reader scales, and "D" after a number alone is no day.
TEST(PlacedValues, AnOilRateInFieldUnitsIsBarrelsADay) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* buildup = R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h",)j"
                                    R"j("p_unit":"psi","tp":"500 h","mu":"0.8 cP","h":"20 ft"})j";
    const Answered answered[] = {
        {"Exponential decline: qi = 1000 BOPD, Di = 0.3 1/yr, t = 2 yr. Rate?", exponential, "q",
         R"j({"qi":"1000 STB/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Exponential decline: qi = 1000 BOPD of oil, Di = 0.3 1/yr, t = 2 yr. Rate?", exponential, "q",
         R"j({"qi":"1000 STB/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Exponential decline: qi = 1000 bpd, Di = 0.24 1/yr, t = 1.5 yr. q?", exponential, "q",
         R"j({"qi":"1000 bbl/day","Di":"0.24 1/yr","t":"1.5 yr"})j"},
        {"Hyperbolic decline: qi = 2000 STB/D, Di = 0.5 1/yr, b = 0.4, t = 3 yr. Rate?", "chemeng_hyperbolic_decline",
         "q", R"j({"qi":"2000 STB/day","Di":"0.5 1/yr","b":0.4,"t":"3 yr"})j"},
        {"Horner build-up: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp = 500 h, q = 300 "
         "bpd, mu = 0.8 cP, h = 20 ft. Permeability?",
         horner, "k",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
         R"j("q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j"},
        // Litres over D are the reflux ratio's letters, no rate a day.
        {"Underwood minimum reflux: alpha = [2.5, 1.0, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0.0], q = 1, "
         "light key lk = 1, heavy key hk = 2. What is the minimum reflux ratio in L/D?",
         "chemeng_multicomponent_underwood", "Rmin",
         R"j({"alpha":[2.5,1.0,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0.0],"q":1.0,"lk":1.0,"hk":2.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Horner build-up: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp = 500 h, q = 300 "
         "BOPD, mu = 0.8 cP, h = 20 ft. Permeability?",
         horner, "the question says 'bopd' of q", buildup},
        {"Horner build-up: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp = 500 h, q = 300 "
         "STB/D, mu = 0.8 cP, h = 20 ft. Permeability?",
         horner, "the question says 'stb' of q", buildup},
        {"Exponential decline: qi = 1 Mbbl/d, Di = 0.3 1/yr, t = 2 yr. Rate?", exponential,
         "qi needs a unit of its kind", R"j({"Di":"0.3 1/yr","t":"2 yr"})j"},
        // Barrels of oil a day said of water contradict themselves.
        {"Exponential decline: qi = 1000 BOPD of water, Di = 0.3 1/yr, t = 2 yr. Rate?", exponential,
         "qi needs a unit of its kind", R"j({"Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Exponential decline: qi = 1000 D, Di = 0.3 1/yr, t = 2 yr. Rate?", exponential,
         "qi needs a unit of its kind", R"j({"Di":"0.3 1/yr","t":"2 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "800 stock-tank barrels per day" spelt out is the "STB/day" a field report
// types, read where that is read and doubted where that is doubted (a
// build-up rate is at reservoir conditions). Barrels without the stock
// tank, or a stock-tank volume with no time, stay what they were.
TEST(PlacedValues, StockTankBarrelsSpeltOutAreTheTypedUnit) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    const Answered answered[] = {
        {"Exponential decline: qi = 800 stock-tank barrels per day, Di = 0.2 per year. Cumulative production after "
         "4 years?",
         exponential, "Np", R"j({"qi":"800 STB/day","Di":"0.2 1/yr","t":"4 yr"})j"},
        {"Exponential decline: qi = 800 stock tank barrels per day, Di = 0.2 1/yr, t = 4 yr. Rate?", exponential, "q",
         R"j({"qi":"800 STB/day","Di":"0.2 1/yr","t":"4 yr"})j"},
        {"Arps hyperbolic decline with b = 0.6: qi = 800 stock-tank barrels per day, nominal decline 0.4 per year. "
         "Rate after 5 years?",
         "chemeng_hyperbolic_decline", "q", R"j({"qi":"800 STB/day","Di":"0.4 1/yr","b":0.6,"t":"5 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Horner build-up: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp = 500 h, q = 300 "
         "stock-tank barrels per day, mu = 0.8 cP, h = 20 ft. Permeability?",
         "chemeng_horner_buildup", "the question says 'stock tank' of q",
         R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h",)j"
         R"j("mu":"0.8 cP","h":"20 ft"})j"},
        {"Radial Darcy flow: k = 100 mD, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft. Flow rate in stock-tank barrels per day?",
         "chemeng_radial_darcy_flow", "the question says 'stock tank'"},
        {"Exponential decline: qi = 800 stock-tank barrels, Di = 0.2 1/yr, t = 4 yr. Rate?", exponential,
         "qi needs a unit of its kind", R"j({"Di":"0.2 1/yr","t":"4 yr"})j"},
        {"Exponential decline: qi = 800 stock barrels per day, Di = 0.2 1/yr, t = 4 yr. Rate?", exponential,
         "qi needs a unit of its kind", R"j({"Di":"0.2 1/yr","t":"4 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "10 l/s", "600 l/min": the lower-case litre SI allows, over a time typed
// close. A lone "l" or a litre over anything else stays unread.
TEST(PlacedValues, ALowerCaseLitreOverATimeIsAFlow) {
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 10 l/s, eta = 70 percent. Shaft power?", pump,
         "P_shaft", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"10 L/s","eta":0.7})j"},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 36 l/h, eta = 0.7. Shaft power?", pump, "P_shaft",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"36 L/h","eta":0.7})j"},
        {"PFR volume first order: v0 = 600 l/min, k = 0.06 min^-1, X = 90%", "chemeng_pfr_volume_first_order", "V",
         R"j({"v0":"600 L/min","k":"0.06 min^-1","X":0.9})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* placed = R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j";
    const Refused refused[] = {
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 10 l, eta = 0.7. Shaft power?", pump,
         "Q needs a unit of its kind", placed},
        {"Pump: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 10 l/kg, eta = 0.7. Shaft power?", pump,
         "Q needs a unit of its kind", placed},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "mu = 1.5 cp,": the centipoise typed in lower case, where the unit ends
// the value. "cp" with more words after it ("cp oil") or after a value that
// is no viscosity stays unread.
TEST(PlacedValues, ALowerCaseCentipoiseEndingTheValueIsAViscosity) {
    constexpr const char* radial = "chemeng_radial_darcy_flow";
    const auto radial_question = [](const char* viscosity, const char* thickness) {
        return std::string("Radial Darcy flow: k = 100 md, h = ") + thickness + ", mu = " + viscosity +
            ", pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = 0.3 ft. q?";
    };
    const std::string typed = radial_question("1.5 cp", "30 ft");
    const std::string close = radial_question("1.5cp", "30 ft");
    const Answered answered[] = {
        {typed.c_str(), radial, "q",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {close.c_str(), radial, "q",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {"Carman correlation for a packed bed: dp = 0.8 mm, eps = 0.4, vs = 5 cm/s, water with rho = 1000 kg/m3 and "
         "mu = 1 cp, L = 1 m. What is the pressure drop in kPa?",
         "chemeng_carman_pressure_drop", "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"5 cm/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string more_words = radial_question("1.5 cp oil", "30 ft");
    const std::string thickness = radial_question("1.5 cP", "30 cp");
    const Refused refused[] = {
        {more_words.c_str(), radial, "mu needs a unit of its kind",
         R"j({"k":"100 md","h":"30 ft","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {thickness.c_str(), radial, "h needs a unit of its kind",
         R"j({"k":"100 md","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "1 mPa.s", "1.8e-5 Pa.s": a point typed close between the pascal and a
// second that ends the unit multiplies them. Another time after the point,
// or a second with more letters or a power, stays unread.
TEST(PlacedValues, APointBetweenThePascalAndTheSecondMultipliesThem) {
    constexpr const char* cake = "chemeng_cake_filtration_volume";
    const auto cake_question = [](const char* viscosity) {
        return std::string("Cake filtration volume: A = 2 m^2, dP = 1.5 bar, mu = ") + viscosity +
            ", alpha = 2e11 m/kg, c = 15 kg/m^3, Rm = 1e10 1/m, t = 600 s. V?";
    };
    const std::string milli = cake_question("1 mPa.s");
    const Answered answered[] = {
        {milli.c_str(), cake, "V",
         R"j({"A":"2 m^2","dP":"1.5 bar","mu":"1 mPa*s","alpha":"2e11 m/kg","c":"15 kg/m^3","Rm":"1e10 1/m","t":"600 s"})j"},
        {"Ergun: dp = 3 mm, eps = 0.4, vs = 0.5 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa.s, L = 2 m. Pressure drop?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"3 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* placed =
        R"j({"A":"2 m^2","dP":"1.5 bar","alpha":"2e11 m/kg","c":"15 kg/m^3","Rm":"1e10 1/m","t":"600 s"})j";
    const std::string minutes = cake_question("1 mPa.min");
    const std::string squared = cake_question("1 mPa.s2");
    const std::string spelt = cake_question("1 mPa.sec");
    const Refused refused[] = {
        {minutes.c_str(), cake, "mu needs a unit of its kind", placed},
        {squared.c_str(), cake, "mu needs a unit of its kind", placed},
        {spelt.c_str(), cake, "mu needs a unit of its kind", placed},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Activity coefficient of component 1": the number after "component" is
// the one the asked result's own meaning gives, and names that result. A
// component whose result is not the one answered (component 2 of a mole
// fraction given for component 1, a third of a binary) or a quantity the
// words do not name in full ("activity") leaves the number unread.
TEST(PlacedValues, TheComponentOfTheAskedResultIsNoValue) {
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    constexpr const char* modified = "chemeng_modified_raoult_bubble_pressure";
    constexpr const char* wilson_inputs = R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j";
    constexpr const char* uniquac_inputs = R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1,0.9],)j"
                                           R"j([1.1,1]]})j";
    const Answered answered[] = {
        {"Wilson equation: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity coefficient of component 1?", wilson,
         "", wilson_inputs},
        {"UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]]. What is the "
         "activity coefficient of component 1?",
         uniquac, "", uniquac_inputs},
        {"Modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] kPa. What is the vapour mole "
         "fraction of component 1?",
         modified, "y1", R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]]. What is the "
         "activity of component 1?",
         uniquac, "1 stated value(s) could not be placed", uniquac_inputs},
        {"UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]]. What is the "
         "activity coefficient of component 3?",
         uniquac, "1 stated value(s) could not be placed", uniquac_inputs},
        {"Modified Raoult: x = [0.4, 0.6], gamma = [1.8, 1.2], Psat = [55, 30] kPa. What is the vapour mole "
         "fraction of component 2?",
         modified, "1 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Activity coefficient of component 2", "gamma of component 2": another
// component of a result the capability gives for component 1 and, as a
// list, for every component. The list holds the component asked, so it is
// the answer where the number is one of the components the lists have.
// Component 1 keeps its own result; a component beyond the lists, a symbol
// that is no result ("gamma2") or another quantity ("activity") stays open.
TEST(PlacedValues, AnotherComponentOfAResultGivenForEveryComponentAsksTheList) {
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    constexpr const char* nrtl_inputs = R"j({"x":[0.4,0.6],"tau":[[0,1.1],[0.6,0]],"alpha":[[0,0.3],[0.3,0]]})j";
    constexpr const char* wilson_inputs = R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j";
    constexpr const char* ternary = R"j({"x":[0.2,0.5,0.3],"Lam":[[1,0.6,0.4],[1.2,1,0.8],[1.5,1.1,1]]})j";
    const Answered answered[] = {
        {"NRTL: x = [0.4, 0.6], tau = [[0, 1.1], [0.6, 0]], alpha = [[0, 0.3], [0.3, 0]]. Activity coefficient of "
         "component 2?",
         nrtl, "gamma", nrtl_inputs},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. gamma of component 2?", wilson, "gamma", wilson_inputs},
        {"Wilson equation: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity coefficient of component 2?", wilson,
         "gamma", wilson_inputs},
        {"UNIQUAC: x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4], tau = [[1, 0.9], [1.1, 1]]. What is the "
         "activity coefficient of component 2?",
         uniquac, "gamma",
         R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1,0.9],[1.1,1]]})j"},
        {"Wilson: x = [0.2, 0.5, 0.3], Lam = [[1, 0.6, 0.4], [1.2, 1, 0.8], [1.5, 1.1, 1]]. Activity coefficient of "
         "component 3?",
         wilson, "gamma", ternary},
        // Component 1 is its own result's, answered as before.
        {"Wilson equation: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity coefficient of component 1?", wilson,
         "", wilson_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. gamma of component 3?", wilson,
         "1 stated value(s) could not be placed", wilson_inputs},
        {"Wilson: x = [0.2, 0.5, 0.3], Lam = [[1, 0.6, 0.4], [1.2, 1, 0.8], [1.5, 1.1, 1]]. Activity coefficient of "
         "component 4?",
         wilson, "1 stated value(s) could not be placed", ternary},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity coefficient of component 0?", wilson,
         "1 stated value(s) could not be placed", wilson_inputs},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. What is gamma2?", wilson,
         "the question does not name a result this capability gives", wilson_inputs},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity of component 2?", wilson,
         "1 stated value(s) could not be placed", wilson_inputs},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Excess Gibbs energy of component 2?", wilson,
         "1 stated value(s) could not be placed", wilson_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Activity coefficient of the second component": the component counted in
// a word is read as its number, so the list of every component's
// coefficients answers it as it does "of component 2". A component beyond
// the lists, another quantity ("activity", "fugacity coefficient"), a
// symbol of component 1 ("gamma1 of the second component"), the logarithm
// or another state stay open.
TEST(PlacedValues, AComponentCountedInAWordAsksTheListOfEveryComponent) {
    constexpr const char* nrtl = "chemeng_nrtl_activity_coefficients";
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* uniquac = "chemeng_uniquac_activity_coefficients";
    constexpr const char* wilson_inputs = R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j";
    constexpr const char* ternary = R"j({"x":[0.2,0.5,0.3],"Lam":[[1,0.6,0.4],[1.2,1,0.8],[1.5,1.1,1]]})j";
    const Answered answered[] = {
        {"Wilson equation: x = [0.3, 0.7], Lambda = [[1, 0.5], [1.5, 1]]. Activity coefficient of the second "
         "component?",
         wilson, "gamma", wilson_inputs},
        {"NRTL, binary. Given: x = [0.5, 0.5]; tau = [[0, 1.1], [0.4, 0]]; alpha = [[0, 0.2], [0.2, 0]]. What is the "
         "activity coefficient of the second component?",
         nrtl, "gamma", R"j({"x":[0.5,0.5],"tau":[[0,1.1],[0.4,0]],"alpha":[[0,0.2],[0.2,0]]})j"},
        {"UNIQUAC activity coefficients of a binary with x = [0.3, 0.7], r = [2.1055, 0.92], q = [1.972, 1.4] and "
         "tau = [[1, 0.9], [1.1, 1]]. What is the activity coefficient of the second component?",
         uniquac, "gamma", R"j({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.4],"tau":[[1,0.9],[1.1,1]]})j"},
        {"Wilson: x = [0.2, 0.5, 0.3], Lam = [[1, 0.6, 0.4], [1.2, 1, 0.8], [1.5, 1.1, 1]]. gamma of the third "
         "component?",
         wilson, "gamma", ternary},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity coefficient of the third component?", wilson,
         "1 stated value(s) could not be placed", wilson_inputs},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity of the second component?", wilson,
         "the question asks about 'second'", wilson_inputs},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Fugacity coefficient of the second component?", wilson,
         "1 stated value(s) could not be placed", wilson_inputs},
        {"NRTL activity coefficients with x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]]. "
         "What is gamma1 of the second component?",
         nrtl, "the question asks about 'second'",
         R"j({"x":[0.3,0.7],"tau":[[0,0.8],[1.2,0]],"alpha":[[0,0.3],[0.3,0]]})j"},
        {"For a binary, x = [0.3, 0.7] and Lam = [[1, 0.5], [1.5, 1]]. Find the activity coefficient of the second "
         "component only, as ln gamma2.",
         wilson, "the question asks for the 'ln' result", wilson_inputs},
        {"Wilson: x = [0.3, 0.7], Lam = [[1, 0.5], [1.5, 1]]. Activity coefficient of the second component at "
         "infinite dilution?",
         wilson, "infinite dilution", wilson_inputs},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Vapour-liquid data written plainly: the flash state after "at" beside the
// lists of a Wilson K flash, and the Antoine convention written as one
// slashed pair ("mmHg/°C"), also before rows of several substances, are
// read; a gauge mark, a value before the pair (a slope) and a pair that is
// no choice stay open.
TEST(PlacedValues, APlainFlashStateAndASlashedUnitPairAreRead) {
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    constexpr const char* pressure = "chemeng_antoine_vapour_pressure";
    const std::string flash = std::string("Wilson K-value flash of z = [0.3, 0.4, 0.3], Tc = [190.564, 369.83, 507.6] ") +
        "K, Pc = [45.99, 42.48, 30.25] bar, omega = [0.011, 0.152, 0.3] at 300 K and 20 bar";
    const std::string flash_plain = flash + ": vapour fraction?";
    const std::string flash_gauge = flash + " gauge: vapour fraction?";
    const std::string flash_marked = flash + "(g): vapour fraction?";
    const std::string dew_rows =
        std::string("Dew P: y = [0.4, 0.6], Antoine log10 mmHg/°C ") + antoine + ", T = 95 °C.";
    const char* flash_form = R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],)j"
                             R"j("omega":[0.011,0.152,0.3],"p_unit":"bar","T":"300 K")j";
    const std::string flash_inputs = std::string(flash_form) + R"j(,"P":"20 bar"})j";
    const std::string flash_open = std::string(flash_form) + "}";
    const char* water = R"j("A":8.07131,"B":1730.63,"C":233.426)j";
    const std::string water_pair = std::string("{") + water + R"j(,"units":"mmHg_degC","base":"log10","T":"100 °C"})j";
    const std::string water_open = std::string("{") + water + R"j(,"base":"log10","T":"100 °C"})j";
    const Answered answered[] = {
        {flash_plain.c_str(), wilson, "VF", flash_inputs.c_str()},
        {"Antoine log10 mmHg/°C: A = 8.07131, B = 1730.63, C = 233.426. Vapour pressure at 100 °C?", pressure, "Psat",
         water_pair.c_str()},
        {"Antoine log10 (kPa/K): A = 4.6543, B = 1435.264, C = -64.848. Psat at 350 K?", pressure, "Psat",
         R"j({"A":4.6543,"B":1435.264,"C":-64.848,"units":"kPa_K","base":"log10","T":"350 K"})j"},
        {dew_rows.c_str(), "chemeng_raoult_dew_pressure", "P",
         R"j({"y":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
         R"j("base":"log10","T":"95 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {flash_gauge.c_str(), wilson, "the question says 'gauge' of 20, not the value of P", flash_open.c_str()},
        {flash_marked.c_str(), wilson, "it needs: z, P"},
        {"Antoine log10, slope 5 mmHg/°C: A = 8.07131, B = 1730.63, C = 233.426. Vapour pressure at 100 °C?",
         pressure, "it needs: units", water_open.c_str()},
        {"Antoine log10 Pa/°C: A = 8.07131, B = 1730.63, C = 233.426. Vapour pressure at 100 °C?", pressure,
         "it needs: units", water_open.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "equilibrium y = 2x" of a slope whose meaning writes the same law
// "y = m x": the number in the slope's place is its value. The letters in
// another case, turned round, a law with more terms or another line named
// before it are no such law, and a different slope stated beside it leaves
// which one holds unsure.
TEST(PlacedValues, ALinearLawWrittenAsTheSlopesMeaningWritesIt) {
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* packed = "chemeng_absorber_transfer_units";
    constexpr const char* before = "Kremser absorber, 8 ideal stages, absorption factor A = 1.25, ";
    constexpr const char* after = ", gas in at y_in = 0.02, solvent in at x_in = 0.001. What is y_out?";
    constexpr const char* form = R"({"N":8,"A":1.25,"m":1.5,"y_in":0.02,"x_in":0.001})";
    constexpr const char* open = R"({"N":8,"A":1.25,"y_in":0.02,"x_in":0.001})";
    const auto with = [&](const char* law) { return std::string(before) + law + after; };
    const std::string spaced = with("equilibrium y = 1.5 x"), joined = with("equilibrium y = 1.5x"),
                      restated = with("equilibrium y = 1.5 x (m = 1.5)"), capitals = with("equilibrium Y = 1.5 X"),
                      turned = with("equilibrium x = 1.5 y"), offset = with("equilibrium y = 1.5 x + 0.001"),
                      squared = with("equilibrium y = 1.5 x^2"), operating = with("operating line y = 1.5 x"),
                      other = with("equilibrium y = 1.5 x (m = 2)");
    const Answered answered[] = {
        {spaced.c_str(), absorber, "y_out", form},
        {joined.c_str(), absorber, "y_out", form},
        {restated.c_str(), absorber, "y_out", form},
        {"Assuming a dilute gas and a linear equilibrium y = 1.2 x, how many overall gas-phase transfer units are "
         "needed if the gas enters at y1 = 0.02 and leaves at y2 = 0.001, the solvent enters solute-free (x2 = 0), "
         "A = 1.5 and HOG = 0.6 m?",
         packed, "NOG", R"({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {capitals.c_str(), absorber, "it needs: m", open},
        {turned.c_str(), absorber, "it needs: m", open},
        {offset.c_str(), absorber, "it needs: m"},
        {squared.c_str(), absorber, "it needs: m", open},
        {operating.c_str(), absorber, "it needs: m", open},
        {other.c_str(), absorber, "m is given twice", open},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "pure solvent", "clean stripping gas": a stream said to carry no solute
// has none, where its word names the entering stream of one solute fraction
// alone. The gas of an absorber enters and leaves alike (its clean gas is
// the one that leaves), a hedged "nearly pure" is no zero, and a value
// stated against the words is a contradiction. "Fresh", a word of the
// crosscurrent cascade's name, is the countercurrent one's zero only where
// the question calls the cascade countercurrent.
TEST(PlacedValues, AStreamSaidToCarryNoSoluteHasNone) {
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* absorbed = R"({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})";
    const Answered answered[] = {
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, pure solvent. y_out?", absorber, "y_out", absorbed},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, clean solvent. y_out?", absorber, "y_out", absorbed},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, solute-free solvent. y_out?", absorber, "y_out",
         absorbed},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, x_in = 0.01, clean stripping gas. x_out?", stripper, "x_out",
         R"({"N":6.0,"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})"},
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, pure solvent. XN?",
         extraction, "XN", R"({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})"},
        // Fresh solvent of a cascade the question calls countercurrent
        // enters at its one end: the crosscurrent cascade's name word says
        // no other method there.
        {"Countercurrent extraction: F = 100 kg/s, S = 80 kg/s, K = 1.5, N = 4, XF = 0.1, fresh solvent. XN?",
         extraction, "XN", R"({"F":"100 kg/s","S":"80 kg/s","K":1.5,"N":4.0,"XF":0.1,"YS":0.0})"},
        {"Countercurrent extraction, 4 stages: carrier 100 kg/h, solvent 80 kg/h, K = 1.5, XF = 0.1, fresh solvent. "
         "Solute recovery?",
         extraction, "recovery", R"({"F":"100 kg/h","S":"80 kg/h","K":1.5,"N":4,"XF":0.1,"YS":0.0})"},
        {"Countercurrent extraction, Kremser form: carrier 100 kg/h, solvent 60 kg/h, K = 2, N = 3, XF = 0.12, fresh "
         "solvent. Raffinate ratio XN?",
         extraction, "XN", R"({"F":"100 kg/h","S":"60 kg/h","K":2.0,"N":3.0,"XF":0.12,"YS":0.0})"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, the solvent is solute-free. y_out?", absorber,
         "y_out", absorbed},
        // The solvent's zero leaves the entering gas's share no rival.
        {"Absorber with 5 ideal stages, absorption factor 1.4, m = 2, entering gas 5 mol% solute, pure solvent. "
         "Exit gas mole fraction?",
         absorber, "y_out", R"({"N":5,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, nearly pure solvent. y_out?", absorber,
         "it needs: x_in", R"({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05})"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, not a pure solvent. y_out?", absorber,
         "it needs: x_in", R"({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05})"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, x_in = 0, clean gas. y_out?", absorber, "it needs: y_in",
         R"({"N":5.0,"A":1.4,"m":2.0,"x_in":0.0})"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, y_in = 0.05, pure solvent with x_in = 0.001. y_out?", absorber,
         "which x_in = 0.001 contradicts", R"({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05})"},
        // A share of the solvent's stated beside its "pure" leaves the zero
        // unsure.
        {"Absorber with 5 ideal stages, absorption factor 1.4, m = 2, entering gas 5 mol% solute, pure solvent, "
         "solvent 0.1 mol% solute. Exit gas mole fraction?",
         absorber, "1 stated value(s) could not be placed", R"({"N":5,"m":2.0})"},
        // Fresh solvent with no method named may be the crosscurrent
        // cascade's, fresh to each stage; so is fresh solvent to each stage
        // of a cascade called countercurrent, and a hedged "nearly fresh"
        // is no zero.
        {"Extraction, 4 stages: carrier 100 kg/h, solvent 80 kg/h, K = 1.5, XF = 0.1, fresh solvent. Solute recovery?",
         "chemeng_crosscurrent_extraction", "it needs: F, S"},
        {"Countercurrent extraction, 4 stages: carrier 100 kg/h, 20 kg/h of fresh solvent to each stage, K = 1.5, "
         "XF = 0.1. Solute recovery?",
         extraction, "the question says 'each' of S"},
        {"Countercurrent extraction, 4 stages: carrier 100 kg/h, solvent 80 kg/h, K = 1.5, XF = 0.1, nearly fresh "
         "solvent. Solute recovery?",
         extraction, "the question names 'fresh'"},
        {"Countercurrent extraction, 4 stages: carrier 100 kg/h, solvent 80 kg/h, K = 1.5, XF = 0.1, fresh feed. "
         "Solute recovery?",
         extraction, "the question names 'fresh'"},
        // The value's naming words stand before where it was found.
        {"Stripper: N = 6, m = 3, x_in = 0.01, clean gas. The absorption factor from part (a) is 0.67. Outlet "
         "liquid mole fraction?",
         stripper, "the words before 0.67 say 'absorption', which S is not",
         R"({"N":6.0,"m":3.0,"x_in":0.01,"y_in":0.0})"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A quantity written at a moment, "C(t=0)", is its value then: at t = 0 the
// initial value the capability takes as C0, at another moment no time the
// question asks at. Data pasted in columns under a heading are read as
// columns; a row that misses a cell or holds one too many leaves the columns
// unsure, and of two runs of one quantity neither column is read.
TEST(PlacedValues, AQuantityAtAMomentAndPastedColumnsAreReadAsWritten) {
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    constexpr const char* rtd = "chemeng_rtd_moments";
    const Refused refused[] = {
        {"Tank flushing: V = 10 m^3, q = 36 m^3/h, C_in = 0.5 mol/L, C(t=10 min) = 0.1 mol/L. What is C after 30 "
         "min?",
         tank, "the question gives C at t = 10 min, a moment its value holds at, not the time asked",
         R"j({"V":"10 m^3","q":"36 m^3/h","C_in":"0.5 mol/L","t":"30 min"})j"},
        {"Tracer, two runs at the same flow\n\nt (s), C run 1, C run 2\n0, 0, 0\n30, 2, 1\n60, 6, 5\n90, 4, 5\n120, "
         "2, 3\n150, 1, 1\n180, 0, 0\n\nmean residence time from run 2?",
         rtd, "the question names run 2, one of several", R"j({"t":[0,30,60,90,120,150,180],"t_unit":"s"})j"},
        {"Tracer, two runs at the same flow\n\nt (s), C run 1, C run 2\n0, 0, 0\n30, 2, 1\n60, 6, 5\n90, 4, 5\n120, "
         "2, 3\n150, 1, 1\n180, 0, 0\n\nmean residence time?",
         rtd, "a list that is not a list of numbers", R"j({"t":[0,30,60,90,120,150,180],"t_unit":"s"})j"},
        {"Pulse tracer test\nt (s), C\n0, 0\n30, 2\n60, \n90, 4\n120, 2\n150, 1\n180, 0\nmean residence time?", rtd,
         "C = [0, 2, , 4, 2, 1, 0] has an empty item: a value is missing", R"j({"t":[0,30,60,90,120,150,180],"t_unit":"s"})j"},
        {"Pulse tracer test\nt (s), C\n0, 0\n30, 2\n60, 6, 5\n90, 4\n120, 2\n150, 1\n180, 0\nmean residence time?",
         rtd, "a list that is not a list of numbers", R"j({"t_unit":"s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Tank flushing: V = 10 m^3, q = 36 m^3/h, C_in = 0.5 mol/L, C(t=0) = 0 mol/L. What is C after 30 min?", tank,
         "C", R"j({"V":"10 m^3","q":"36 m^3/h","C_in":"0.5 mol/L","C0":"0 mol/L","t":"30 min"})j"},
        {"Pulse tracer test\nt (s), C\n0, 0\n30, 2\n60, 6\n90, 4\n120, 2\n150, 1\n180, 0\nmean residence time?", rtd,
         "t_mean", R"j({"t":[0,30,60,90,120,150,180],"C":[0,2,6,4,2,1,0],"t_unit":"s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A data sheet pasted line by line ("m = 1000 kg" over "cp = 4180 J/(kg
// K)", "- T0: 20 degC") states its values as a sentence with semicolons
// would. Its traps stay refused: a unit headed for a column that cannot be
// the values' own, a comment that says to use other values, a value stated
// twice.
TEST(PlacedValues, TheLinesOfADataSheetAreItsClauses) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const Refused refused[] = {
        {"Batch tank heated by steam\nm = 1000 kg\ncp = 4180 J/(kg K)\nUA = 2000 W/K\nT_s [K] = 120\nT0 [K] = 20\nt = "
         "1 h\nTemperature after the heating time?",
         heating, "the question speaks of steam, but T_s = 120 K is far below the freezing point of water",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        {"Batch tank heated by steam\nm = 1000 kg\ncp = 4180 J/(kg K)\nUA = 2000 W/K\nT_s = 120 degC\nT0 = 20 "
         "degC\nt = 1 h\nt = 2 h\nTemperature after the heating time?",
         heating, "t is given twice",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC","T0":"20 degC"})j"},
        {"Flash: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]  # K read at 50 psia, use the 100 psia "
         "values\nVapour fraction?",
         "chemeng_wilson_k_flash", "stated value(s) could not be placed", R"j({"z":[0.5,0.3,0.2]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    constexpr const char* read = R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 degC",)j"
                                 R"j("T0":"20 degC","t":"1 h"})j";
    const Answered answered[] = {
        {"Batch tank heated by steam\nm = 1000 kg\ncp = 4180 J/(kg K)\nUA = 2000 W/K\nT_s = 120 degC\nT0 = 20 "
         "degC\nt = 1 h\nTemperature after the heating time?",
         heating, "T", read},
        {"Batch tank heated by steam\n- m: 1000 kg\n- cp: 4180 J/(kg K)\n- UA: 2000 W/K\n- T_s: 120 degC\n- T0: 20 "
         "degC\n- t: 1 h\nTemperature after the heating time?",
         heating, "T", read},
        {"PFR with recycle\nfresh feed v0: 36 m^3/h\nV: 20 m^3\nk: 0.001 1/s\nrecycle ratio R: 2\nX?",
         "chemeng_recycle_reactor_first_order", "X", R"j({"v0":"36 m^3/h","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
        {"Flash: z = [0.5, 0.3, 0.2], K = [1.685, 0.742, 0.532]  # K-values of the feed\nVapour fraction?",
         "chemeng_rachford_rice_flash", "VF", R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "V each = 5 m3" under the symbol of an input that is every item's own
// value (the volume of EACH tank) is that input's. "each" after a symbol
// whose input is not per item (a single CSTR's V, the rate constant k),
// "V total", or a second "V each" stays unread.
TEST(PlacedValues, EachAfterTheSymbolOfAnInputOfEveryItem) {
    constexpr const char* first = "chemeng_cstrs_in_series_first_order";
    const Answered answered[] = {
        {"Train of equal CSTRs\nN = 3\nV each = 5 m³\nv0 = 0.6 m³/min\nk = 0.06 1/min\noverall X?", first, "X",
         R"j({"v0":"0.6 m³/min","V":"5 m³","k":"0.06 1/min","N":3.0})j"},
        {"Train of equal CSTRs, 2nd order\nN = 3\nV each = 1 m³\nv0 = 0.01 m³/s\nk = 1e-5 m³/(mol s)\nCA0 = 1 "
         "kmol/m³\nexit CA?",
         "chemeng_cstrs_in_series_second_order", "CA",
         R"j({"v0":"0.01 m³/s","V":"1 m³","k":"1e-5 m³/(mol*s)","CA0":"1 kmol/m³","N":3.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Train of equal CSTRs\nN = 3\nV total = 15 m³\nv0 = 0.6 m³/min\nk = 0.06 1/min\noverall X?", first,
         "it needs: V", R"j({"v0":"0.6 m³/min","k":"0.06 1/min","N":3.0})j"},
        {"Train of equal CSTRs\nN = 3\nV each = 5 m³\nv0 = 0.6 m³/min\nk each = 0.06 1/min\noverall X?", first,
         "it needs: k", R"j({"v0":"0.6 m³/min","V":"5 m³","N":3.0})j"},
        {"Train of equal CSTRs\nN = 3\nV each = 5 m³\nv0 = 0.6 m³/min\nk = 0.06 1/min\nV each = 4 m³\noverall X?",
         first, "V is given twice", R"j({"v0":"0.6 m³/min","k":"0.06 1/min","N":3.0})j"},
        {"Train of equal CSTRs\nN = 3\nv each = 5 m³\nv0 = 0.6 m³/min\nk = 0.06 1/min\noverall X?", first,
         "it needs: V", R"j({"v0":"0.6 m³/min","k":"0.06 1/min","N":3.0})j"},
        {"Conversion in a CSTR with V each = 5 m^3, v0 = 0.6 m^3/min, first order k = 0.06 1/min?",
         "chemeng_cstr_volume_first_order", "could not be placed", R"j({"v0":"0.6 m^3/min","k":"0.06 1/min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "A total volume of 15 m3 split into three equal CSTRs": the whole that
// equal items share, with their count stated, is each item's value times
// the count; the form holds the share of one. A total over tanks not said to
// be equal, an "about" total, a count that is one of two, a volume written
// for each tank, or a total beside its own per-tank value keeps the share out.
TEST(PlacedValues, AWholeSharedByEqualItemsIsSharedOut) {
    constexpr const char* first = "chemeng_cstrs_in_series_first_order";
    constexpr const char* second = "chemeng_cstrs_in_series_second_order";
    const Answered answered[] = {
        {"A total reactor volume of 15 m^3 is divided into three equal stirred tanks in series fed at 0.01 m^3/s; "
         "first-order k = 0.001 s^-1. Calculate the conversion leaving the last tank.",
         first, "X", R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 s^-1","N":3})j"},
        {"Four equal CSTRs in series with a total volume of 20 m3, v0 = 36 m3/h, k = 3.6 1/h. What is the overall "
         "conversion X?",
         first, "X", R"j({"v0":"36 m^3/h","V":"5 m^3","k":"3.6 1/h","N":4})j"},
        {"Equal CSTRs in series: N = 3 tanks with V = 15 m3 in all, v0 = 0.01 m3/s, k = 0.001 1/s. What is the "
         "overall conversion?",
         first, "X", R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j"},
        {"Three equal CSTRs in series, 2 m^3 in all, v0 = 10 L/s, first-order k = 0.003 1/s. Overall conversion?",
         first, "X", R"j({"v0":"10 L/s","V":"0.6666666667 m^3","k":"0.003 1/s","N":3})j"},
        {"Second order, a total volume of 3 m3 split into three equal CSTRs in series, v0 = 0.01 m3/s, k = 1e-5 "
         "m3/(mol s), CA0 = 1000 mol/m3. What is the conversion?",
         second, "X", R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3})j"},
        // "total volume 15 m3" names the whole as "a total volume of" does.
        {"Three equal CSTRs in series, total volume 15 m3, feed 0.01 m3/s, k = 0.001 1/s. Conversion?", first, "X",
         R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Two CSTRs in series have a total volume of 1000 L, fed at 50 L/min, first-order k = 0.2 1/min. What "
         "conversion is reached?",
         first, "the question says 'total' of V", R"j({"v0":"50 L/min","k":"0.2 1/min","N":2})j"},
        {"A total volume of 15 m3 is split into three unequal CSTRs in series; v0 = 0.01 m3/s, first-order k = "
         "0.001 1/s. What is the overall conversion?",
         first, "the question says 'unequal'", nullptr},
        {"Three equal CSTRs in series with a total volume of about 15 m3, v0 = 0.01 m3/s, first-order k = 0.001 "
         "1/s. What is the overall conversion?",
         first, "the question says 'about' 15 m^3", nullptr},
        {"Three or four equal CSTRs in series with a total volume of 15 m3, v0 = 0.01 m3/s, first-order k = 0.001 "
         "1/s. What is the overall conversion?",
         first, "one of two counts", nullptr},
        {"Three equal CSTRs in series with a total volume of 15 m3, v0 = 0.01 m3/s, first-order k = 0.001 1/s. What "
         "is the conversion in each tank?",
         first, "the question asks 'each'", nullptr},
        {"Equal CSTRs in series, first order: v0 = 0.01 m^3/s, V = 5 m^3, k = 0.001 1/s, N = 3 tanks, 15 m^3 in "
         "total. Overall conversion X?",
         first, "could not be placed", R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j"},
        // Tanks not said to be equal, or equal ones not said to be in series.
        {"Three CSTRs in series, total volume 15 m3, feed 0.01 m3/s, first-order k = 0.001 1/s. Conversion?", first,
         "the question says 'total' of V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","N":3})j"},
        {"Equal CSTRs, second order: v0 = 0.01 m3/s, total volume 3 m3, N = 3, k = 1e-5 m3/(mol s), CA0 = 1000 "
         "mol/m3. Overall conversion?",
         second, "the words before 3 say 'total'",
         R"j({"v0":"0.01 m^3/s","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3","N":3.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // A volume written for each tank is each one's, whole as written.
    expect_answered({"Three equal CSTRs in series of 15 m3 each, v0 = 0.01 m3/s, first-order k = 0.001 1/s. What is "
                     "the overall conversion?",
                     first, "X", R"j({"v0":"0.01 m^3/s","V":"15 m^3","k":"0.001 1/s","N":3})j"});
}

// "Three equal CSTRs in series of 3 m3": a size said of the series is as
// likely the whole train's as each tank's, so the volume of each tank stays
// out. A size said of each tank ("each 1 m3", "three 1 m3 CSTRs", "a series
// of three equal 2 m3 CSTRs", "in series of 2 m3 each") is each one's.
TEST(PlacedValues, ASizeSaidOfTheSeriesMayBeTheWholeTrains) {
    constexpr const char* first = "chemeng_cstrs_in_series_first_order";
    constexpr const char* second = "chemeng_cstrs_in_series_second_order";
    constexpr const char* second_data = ", second order, v0 = 0.02 m3/s, k = 0.2 L/(mol s), CA0 = 100 mol/m3. "
                                        "Conversion?";
    const auto with = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const std::string second_series = with("Two equal CSTRs in series of 4 m3", second_data);
    // The train's first-order and second-order readings tie closely once
    // refused; whichever heads the refusal, it names the doubt and its form
    // holds no volume.
    const std::pair<std::string, const char*> refused[] = {
        {"Three equal CSTRs in series of 3 m3, v0 = 0.01 m3/s, k = 0.005 1/s. Conversion?",
         "the question says 'series of 3 m3', which may be the size of the whole series, and V is the volume of EACH "
         "tank"},
        {"Three equal CSTRs in series of 6 m3, v0 = 0.01 m3/s, k = 0.005 1/s. Conversion?",
         "'series of 6 m3', which may be the size of the whole series"},
        {second_series, "'series of 4 m3', which may be the size of the whole series"},
    };
    for (const auto& [question, doubt] : refused) {
        const json::Value result = ask_expect::asked(question.c_str());
        const std::string shown = json::write(result);
        SCOPED_TRACE(question);
        EXPECT_NE(result["outcome"], json::Value("SOLVED")) << shown;
        EXPECT_FALSE(result["inputs"].contains("V")) << shown;
        const std::string capability = result["capability"].as_string();
        EXPECT_TRUE(capability == first || capability == second) << shown;
        EXPECT_NE(result["message"].as_string().find(doubt), std::string::npos) << shown;
    }
    expect_refused({second_series.c_str(), second, "'series of 4 m3'",
                    R"j({"v0":"0.02 m^3/s","k":"0.2 L/(mol*s)","CA0":"100 mol/m^3","N":2})j"});

    const std::string second_each = with("Two equal CSTRs in series of 2 m3 each", second_data);
    const std::string second_comma = with("Two equal CSTRs in series, each 2 m3", second_data);
    constexpr const char* second_inputs =
        R"j({"v0":"0.02 m^3/s","V":"2 m^3","k":"0.2 L/(mol*s)","CA0":"100 mol/m^3","N":2})j";
    const Answered answered[] = {
        {"Three equal CSTRs in series, each 1 m3, v0 = 0.01 m3/s, k = 0.005 1/s. Conversion?", first, "X",
         R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"0.005 1/s","N":3})j"},
        {"Three 1 m3 CSTRs in series, v0 = 0.01 m3/s, k = 0.005 1/s. Conversion?", first, "X",
         R"j({"v0":"0.01 m^3/s","V":"1 m^3","k":"0.005 1/s","N":3})j"},
        {"A series of three equal 2 m3 CSTRs, v0 = 0.01 m3/s, k = 0.005 1/s. Conversion?", first, "X",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"0.005 1/s","N":3})j"},
        {second_each.c_str(), second, "X", second_inputs},
        {second_comma.c_str(), second, "X", second_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "N = 4 stirred tanks in series": the tanks the count of a cascade of CSTRs
// counts, a stirred tank being a CSTR. Tanks said otherwise ("unstirred")
// or vessels named apart keep the count out.
TEST(PlacedValues, ACountOfStirredTanksCountsTheCstrs) {
    constexpr const char* second = "chemeng_cstrs_in_series_second_order";
    const Answered answered[] = {
        {"N = 4 stirred tanks in series, 250 L each, v0 = 1 L/s, CA0 = 2 mol/L, second-order k = 0.002 L/(mol*s). X?",
         second, "X", R"j({"v0":"1 L/s","V":"250 L","k":"0.002 L/(mol*s)","CA0":"2 mol/L","N":4.0})j"},
        {"Second-order reaction in N = 4 equal stirred tanks in series, each V = 500 L, v0 = 36 m3/h, k = 1e-5 m3/(mol "
         "s), CA0 = 1 mol/L. What is the concentration of A leaving the last tank?",
         second, "CA", R"j({"v0":"36 m^3/h","V":"500 L","k":"1e-5 m^3/(mol*s)","CA0":"1 mol/L","N":4.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"N = 4 unstirred tanks in series, 250 L each, v0 = 1 L/s, CA0 = 2 mol/L, second-order k = 0.002 L/(mol*s). "
         "X?",
         second, "the question says 'unstirred' after the value of N",
         R"j({"v0":"1 L/s","V":"250 L","k":"0.002 L/(mol*s)","CA0":"2 mol/L"})j"},
        {"N = 4 stirred vessels in series, 250 L each, v0 = 1 L/s, CA0 = 2 mol/L, second-order k = 0.002 L/(mol*s). "
         "X?",
         second, "the question says 'stirred' after the value of N",
         R"j({"v0":"1 L/s","V":"250 L","k":"0.002 L/(mol*s)","CA0":"2 mol/L"})j"},
        {"N = 4 stirred tanks and a PFR in series, 250 L each, v0 = 1 L/s, CA0 = 2 mol/L, second-order k = 0.002 "
         "L/(mol*s). X?",
         second, "the question asks about 'pfr'", nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "ω = 0.1 rad/s": omega is the letter of an angular frequency and names the
// one input of that kind. A frequency in hertz or without a unit, a second
// value under w, a subscripted omega (a crossover frequency) and an omega
// of a capability that takes no frequency stay unread.
TEST(PlacedValues, OmegaNamesTheOneAngularFrequency) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"First-order lag, K = 2, \u03C4 = 10 s, \u03C9 = 0.1 rad/s: amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Amplitude ratio of K = 2, \u03C4 = 10 s lag at \u03C9 = 0.1 rad/s?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
        {"Lags in series, K = 1.5, taus = [2, 0.5] min, omega = 0.4 rad/min. Phase angle?", lags, "phase_deg",
         R"j({"K":1.5,"taus":[2,0.5],"t_unit":"min","w":"0.4 rad/min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* kept = R"j({"K":2.0,"taus":[10.0],"t_unit":"s"})j";
    const Refused refused[] = {
        {"First-order lag, K = 2, \u03C4 = 10 s, \u03C9 = 0.1 Hz: amplitude ratio?", lags,
         "the symbol and the unit disagree", kept},
        {"First-order lag, K = 2, \u03C4 = 10 s, \u03C9 = 0.1: amplitude ratio?", lags, "w needs a unit of its kind",
         kept},
        {"First-order lag, K = 2, \u03C4 = 10 s, \u03C9 = 0.1 rad/s, w = 0.2 rad/s: amplitude ratio?", lags,
         "w is given twice", kept},
        {"First-order lag, K = 2, \u03C4 = 10 s, \u03C9c = 0.1 rad/s: amplitude ratio?", lags, "it needs: w", kept},
        {"PI loop: Kc = 2, tauI = 5 min, K = 1, taus = [1, 1, 1] min, \u03C9 = 0.5 rad/min. Gain margin?",
         "chemeng_pi_loop_margins", "could not be placed",
         R"j({"Kc":2.0,"tauI":"5 min","K":1.0,"taus":[1,1,1],"t_unit":"min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "yA1 = 0.0313 at the liquid surface, yA2 = 0 at the top": the place said
// after the value of an end of a diffusion path written with its symbol is
// that end's, and a liquid evaporating into a stagnant gas is the setting of
// the Stefan film. A place that runs on ("at the top of the column"), a
// position on the path itself ("at z = L"), words after the place ("on
// average"), a midpoint, a second value under the same symbol or a liquid
// that boils stay unread.
TEST(PlacedValues, ThePlaceOfAnEndOfADiffusionPath) {
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    constexpr const char* equimolar = "chemeng_equimolar_counterdiffusion";
    const Answered answered[] = {
        {"Stefan tube: A evaporating through stagnant air, D = 2.6e-5 m2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = "
         "0.0313 at the liquid surface, yA2 = 0 at the top. What is the flux of A?",
         stefan, "NA", R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"25 degC","L":"10 cm","yA1":0.0313,"yA2":0.0})j"},
        {"Diffusion through a stagnant gas film: D = 0.1 cm2/s, P = 2 bar, T = 350 K, film thickness 5 mm, yA1 = 60 % "
         "at the interface and yA2 = 20 % at the film edge. What is the molar flux of A?",
         stefan, "NA", R"j({"D":"0.1 cm^2/s","P":"2 bar","T":"350 K","L":"5 mm","yA1":0.6,"yA2":0.2})j"},
        {"Acetone evaporates into air through a stagnant layer: D = 1.1e-5 m2/s, P = 1 atm, T = 25 \u00B0C, L = 0.05 m, "
         "yA1 = 0.3 at the liquid surface, yA2 = 0 at the top. Stefan flux NA?",
         stefan, "NA", R"j({"D":"1.1e-5 m^2/s","P":"1 atm","T":"25 °C","L":"0.05 m","yA1":0.3,"yA2":0.0})j"},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 0.1 m, yA1 = 0.2 at one side and "
         "yA2 = 0.05 at the other. NA?",
         equimolar, "NA", R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 degC","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* tube = "Stefan tube: A evaporating through stagnant air, D = 2.6e-5 m2/s, P = 1 atm, T = 25 "
                                 "degC, L = 10 cm, ";
    const std::string column = std::string(tube) + "yA1 = 0.0313 at the liquid surface, yA2 = 0 at the top of the "
                                                   "column. What is the flux of A?";
    const std::string warmer = std::string(tube) + "yA1 = 0.0313 at the liquid surface at 30 degC, yA2 = 0 at the "
                                                   "top. What is the flux of A?";
    const std::string twice = std::string(tube) + "yA1 = 0.0313 at the liquid surface, yA2 = 0 at the top, yA1 = "
                                                  "0.04 at the surface. What is the flux of A?";
    constexpr const char* counter = "Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 0.1 m, ";
    const std::string at_z = std::string(counter) + "yA1 = 0.2 at z = L, yA2 = 0.05 at z = 0. NA?";
    const std::string average = std::string(counter) + "yA1 = 0.2 at one side on average and yA2 = 0.05 at the other. "
                                                       "NA?";
    const std::string midpoint = std::string(counter) + "yA1 = 0.2 at the midpoint and yA2 = 0.05 at the other end. NA?";
    const Refused refused[] = {
        {column.c_str(), stefan, "'of the column'"},
        {warmer.c_str(), stefan, "could not be placed"},
        {twice.c_str(), stefan, "yA1 is given twice"},
        {"Stefan tube: A boiling into stagnant air, D = 2.6e-5 m2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = 0.0313 "
         "at the liquid surface, yA2 = 0 at the top. What is the flux of A?",
         stefan, "has no boiling or latent heat"},
        {at_z.c_str(), equimolar, "could not be placed"},
        {average.c_str(), equimolar, "it needs: yA1"},
        {midpoint.c_str(), equimolar, "'midpoint'"},
        // The places against the symbols: the path starts at the liquid.
        {"Stefan flux: D = 2.6e-5 m2/s, P = 1 atm, T = 298 K, L = 0.1 m, yA1 = 0 at the top and yA2 = 0.0313 at the "
         "liquid surface. Find the flux of A.",
         stefan, "it needs: yA1, yA2"},
        // The fraction of the stagnant gas, not of A.
        {"Acetone evaporates into air through a stagnant layer: D = 1.1e-5 m2/s, P = 1 atm, T = 25 \u00B0C, L = 0.05 m; "
         "air yA1 = 0.7 at the liquid surface, yA2 = 0 at the top. Stefan flux NA?",
         stefan, "it needs: yA1"},
        // Neither a stagnant gas nor a counterdiffusion is said.
        {"A diffuses across a 5 mm gas film, D = 2e-5 m^2/s, P = 101.3 kPa, T = 300 K, yA1 = 0.3, yA2 = 0.05. Molar "
         "flux of A?",
         stefan, "'diffuses'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "pA1 = 20 kPa, pA2 = 5 kPa", "partial pressure of A 3.17 kPa at the surface
// and 0 at the top": the partial pressure of A at an end of a gas film is its
// mole fraction times the total pressure (Dalton's law for the ideal gas the
// film models assume), so each end is read as pA/P in whatever pressure units
// the two are written. A partial pressure without a unit, one of another gas,
// one not below the total, no total pressure, a total said to be partial,
// places against the symbols, a dry or vapour-pressure end and a mass flux
// stay refused.
TEST(PlacedValues, PartialPressuresAtTheEndsOfAGasFilm) {
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    constexpr const char* equimolar = "chemeng_equimolar_counterdiffusion";
    const Answered answered[] = {
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 0.1 m, pA1 = 20 kPa, pA2 = 5 kPa. "
         "NA?",
         equimolar, "NA",
         R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 degC","L":"0.1 m","yA1":0.19738465334320257,"yA2":0.04934616333580064})j"},
        // In the unit of the total the quotient is of the numbers as written.
        {"Equimolar counterdiffusion at P = 2 bar, T = 300 K, D = 1e-5 m2/s, L = 2 cm, with partial pressures of A pA1 "
         "= 0.3 bar and pA2 = 0.1 bar. What is NA?",
         equimolar, "NA", R"j({"D":"1e-5 m^2/s","P":"2 bar","T":"300 K","L":"2 cm","yA1":0.15,"yA2":0.05})j"},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 0.1 m; the partial pressure of A is "
         "20 kPa at one end and 5 kPa at the other. NA?",
         equimolar, "NA",
         R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 degC","L":"0.1 m","yA1":0.19738465334320257,"yA2":0.04934616333580064})j"},
        {"Diffusion of A through stagnant B: D = 2.6e-5 m2/s, P = 101.325 kPa, T = 298 K, L = 0.1 m, partial pressure "
         "of A 3.17 kPa at the surface and 0 at the top. What is the molar flux of A?",
         stefan, "NA",
         R"j({"D":"2.6e-5 m^2/s","P":"101.325 kPa","T":"298 K","L":"0.1 m","yA1":0.031285467554897604,"yA2":0.0})j"},
        {"Stefan tube: D = 2.6e-5 m2/s, P = 1 atm, T = 25 degC, L = 0.1 m, partial pressure of A at the surface 3.17 "
         "kPa, zero at the top. Flux NA?",
         stefan, "NA",
         R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"25 degC","L":"0.1 m","yA1":0.031285467554897604,"yA2":0.0})j"},
        // One end a partial pressure, the other a mole fraction.
        {"Diffusion of A through stagnant B: D = 2.6e-5 m2/s, P = 14.7 psi, T = 298 K, L = 0.1 m, p_A1 = 0.46 psi at "
         "the surface, yA2 = 0. NA?",
         stefan, "NA",
         R"j({"D":"2.6e-5 m^2/s","P":"14.7 psi","T":"298 K","L":"0.1 m","yA1":0.031292517006802724,"yA2":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string counter = "Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 0.1 m, ";
    const std::string tube = "Diffusion of A through stagnant B: D = 2.6e-5 m2/s, P = 1 atm, T = 298 K, L = 0.1 m, ";
    const std::string bare = counter + "pA1 = 0.2, pA2 = 0.05. NA?";
    const std::string of_b = counter + "pB1 = 20 kPa, pB2 = 5 kPa. NA?";
    const std::string named_b = counter + "partial pressure of B 20 kPa at one end and 5 kPa at the other. NA?";
    const std::string no_unit = counter + "partial pressure of A 20 kPa at one end and 5 at the other. NA?";
    const std::string with_unit = counter + "yA1 = 0.2 atm, yA2 = 0.05 atm. NA?";
    const std::string air = counter + "air pA1 = 20 kPa, pA2 = 5 kPa. NA?";
    const std::string both = counter + "pA1 = 20 kPa, pA2 = 5 kPa, yA1 = 0.2. NA?";
    const std::string above = tube + "pA1 = 101.325 kPa, yA2 = 0. NA?";
    const std::string gauge = tube + "pA1 = 3.17 kPa gauge, yA2 = 0. NA?";
    const std::string swapped = tube + "partial pressure of A 3.17 kPa at the top and 0 at the surface. NA?";
    const std::string dry = tube + "partial pressure of A 3.17 kPa at the surface and dry at the top. NA?";
    const std::string vapour = tube + "vapour pressure of A 3.17 kPa at the surface and 0 at the top. NA?";
    const std::string mass = tube + "pA1 = 3.17 kPa, yA2 = 0. Mass flux of A?";
    const Refused refused[] = {
        {bare.c_str(), equimolar, "it needs: yA1, yA2"},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, T = 25 degC, L = 0.1 m, pA1 = 20 kPa, pA2 = 5 kPa. NA?",
         equimolar, "it needs: P, yA1, yA2"},
        {of_b.c_str(), equimolar, "it needs: yA1, yA2"},
        {named_b.c_str(), equimolar, "it needs: yA1, yA2"},
        {no_unit.c_str(), equimolar, "it needs: yA1, yA2"},
        {with_unit.c_str(), equimolar, "a unit is written after it"},
        {air.c_str(), equimolar, "it needs: yA1"},
        {both.c_str(), equimolar, "could not be placed"},
        // A total said to be A's partial pressure: no fraction is formed
        // from it.
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, partial pressure of A P = 30 kPa, T = 300 K, L = 5 mm, pA1 = 20 "
         "kPa, pA2 = 5 kPa. NA?",
         equimolar, "'partial' of P", R"j({"D":"2.3e-5 m^2/s","T":"300 K","L":"5 mm"})j"},
        {above.c_str(), stefan, "is not below the total pressure"},
        {gauge.c_str(), stefan, "it needs: yA1"},
        {swapped.c_str(), stefan, "it needs: yA1, yA2"},
        {dry.c_str(), stefan, "it needs: yA1, yA2"},
        {vapour.c_str(), stefan, "it needs: yA1, yA2"},
        {mass.c_str(), stefan, "'mass'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "takes 0.01 m3/s of feed", "treats 2 m3/h of fresh feed": a volume flow
// taken in, said with the words of the feed the input is. A recycle
// reactor's input is the fresh feed, so "of feed" alone or "of combined
// feed" may be the flow through the reactor; a flow of something else or
// with no "of" after it is no feed either.
TEST(PlacedValues, AFlowTakenInIsTheFeedItNames) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* recycle = "chemeng_recycle_reactor_first_order";
    const auto tank = [](const char* flow) {
        return std::string("A CSTR (V = 20 m3) ") + flow + "; first-order k = 0.001 1/s. Conversion?";
    };
    const auto loop = [](const char* flow) {
        return std::string("A recycle reactor of 5 m3 ") + flow +
            ", first-order k = 0.8 h^-1, recycle ratio R = 1.5. What conversion is reached?";
    };
    constexpr const char* tank_read = R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j";
    constexpr const char* loop_read = R"j({"v0":"2 m^3/h","V":"5 m^3","k":"0.8 h^-1","R":1.5})j";
    expect_answered({tank("takes 0.01 m3/s of feed").c_str(), cstr, "X", tank_read});
    expect_answered({tank("receives 0.01 m3/s of feed").c_str(), cstr, "X", tank_read});
    expect_answered({loop("treats 2 m3/h of fresh feed").c_str(), recycle, "X", loop_read});

    constexpr const char* tank_kept = R"j({"V":"20 m^3","k":"0.001 1/s"})j";
    constexpr const char* loop_kept = R"j({"V":"5 m^3","k":"0.8 h^-1","R":1.5})j";
    const std::string bare = tank("takes 0.01 m3/s");
    const std::string extra = tank("takes 0.01 m3/s of extra feed");
    const std::string feed = loop("treats 2 m3/h of feed");
    const std::string combined = loop("treats 2 m3/h of combined feed");
    const Refused refused[] = {
        {bare.c_str(), cstr, "1 stated value(s) could not be placed", tank_kept},
        {extra.c_str(), cstr, "the words before 0.01 say 'take', which v0 is not", tank_kept},
        {feed.c_str(), recycle, "the words before 2 say 'treat', which v0 is not", loop_kept},
        {combined.c_str(), recycle, "the words before 2 say 'treat', which v0 is not", loop_kept},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "target conversion 90 %", "desired conversion": the conversion aimed at is
// the one an input of a time or a size wanted. A second conversion beside
// it, or a target said of another time ("old target"), keeps it unplaced.
TEST(PlacedValues, ATargetConversionIsTheOneWanted) {
    constexpr const char* batch = "chemeng_batch_time_first_order";
    const auto q = [](const char* aim) {
        return std::string("First-order batch reaction, k = 0.05 1/min, ") + aim + ". What is the batch time?";
    };
    constexpr const char* read = R"j({"k":"0.05 1/min","X":0.9})j";
    expect_answered({q("target conversion 90 %").c_str(), batch, "t", read});
    expect_answered({q("desired conversion 0.9").c_str(), batch, "t", read});
    // A wish said in a verb: "we need X = 0.9", "want 90 % conversion".
    expect_answered({q("we need X = 0.9").c_str(), batch, "t", read});
    expect_answered({q("want 90 % conversion").c_str(), batch, "t", read});
    expect_answered({"First-order batch reaction, k = 0.05 1/min. How long until 90 % conversion?", batch, "t", read});
    expect_answered({"First-order liquid reaction, k = 0.06 min^-1, feed 36 m3/h, target conversion 0.9. CSTR volume?",
                     "chemeng_cstr_volume_first_order", "V", R"j({"v0":"36 m^3/h","k":"0.06 min^-1","X":0.9})j"});

    constexpr const char* kept = R"j({"k":"0.05 1/min"})j";
    const std::string achieved = q("target conversion 90 %, achieved conversion 80 %");
    const std::string last_year = q("target conversion 90 % (last year 95 %)");
    const std::string old = q("old target conversion 90 %");
    const Refused refused[] = {
        {achieved.c_str(), batch, "1 stated value(s) could not be placed", kept},
        {last_year.c_str(), batch, "1 stated value(s) could not be placed", kept},
        {old.c_str(), batch, "the question says 'old', which no capability reads", read},
        // Two wishes: which one the batch time is for is a guess.
        {"First-order batch reaction, k = 0.05 1/min, X = 0.9 was wanted last year; we need X = 0.95. What is the "
         "batch time?",
         batch, "X is given twice", kept},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "X = 0.9. How long to reach half that conversion?": the asked case is at a
// share of the stated value, which is not the asked case's and stays off the
// refused form. The stated value asked at as it is keeps its place.
TEST(PlacedValues, AShareOfAStatedValueAskedLeavesItOffTheForm) {
    constexpr const char* batch = "chemeng_batch_time_first_order";
    const Refused refused[] = {
        {"First-order batch reactor with k = 0.1 1/min, X = 0.9. How long does it take to reach half that "
         "conversion?",
         batch, "a case its values do not state", R"j({"k":"0.1 1/min"})j"},
        {"First-order batch reactor with k = 0.1 1/min, X = 0.4. How long does it take to reach twice the "
         "conversion?",
         batch, "it needs: X", R"j({"k":"0.1 1/min"})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
    expect_answered({"First-order batch reactor with k = 0.1 1/min, X = 0.9. How long does it take?", batch, "t",
                     R"j({"k":"0.1 1/min","X":0.9})j"});
}

// "liquid feed 600 L/min": a reactor of constant density holds a liquid,
// and its liquid feed is its feed. A liquid recycle is another stream, and
// a gas-phase reactor with volume change is fed no liquid.
TEST(PlacedValues, TheLiquidFeedOfAConstantDensityReactorIsItsFeed) {
    constexpr const char* pfr = "chemeng_pfr_volume_first_order";
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* read = R"j({"v0":"600 L/min","k":"0.06 1/min","X":0.9})j";
    expect_answered(
        {"PFR volume for 90 percent conversion, liquid feed 600 L/min, first-order k = 0.06 1/min?", pfr, "V", read});
    expect_answered(
        {"CSTR volume for 90 percent conversion, liquid feed 600 L/min, first-order k = 0.06 1/min?", cstr, "V", read});
    const Refused refused[] = {
        {"PFR volume for 90 percent conversion, liquid recycle 600 L/min, first-order k = 0.06 1/min?", pfr,
         "the question asks about 'recycle'"},
        {"Gas-phase PFR, first order, liquid feed 600 L/min, FA0 = 10 mol/s, CA0 = 40 mol/m3, k = 0.05 1/s, eps = 1, "
         "X = 0.8. Volume?",
         "chemeng_pfr_gas_volume_first_order", "1 stated value(s) could not be placed",
         R"j({"FA0":"10 mol/s","CA0":"40 mol/m^3","k":"0.05 1/s","eps":1.0,"X":0.8})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "no B at the start", "starting with 2 mol/L of A and no B": a species said
// to be absent when the run starts has none initially. Absent at another
// moment, removed, "almost" absent, another species, or a stated nonzero
// initial value leave the initial concentration unread.
TEST(PlacedValues, ASpeciesAbsentAtTheStartHasNoneInitially) {
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    constexpr const char* read =
        R"j({"k1":"0.3 1/min","k2":"0.1 1/min","CA0":"2 mol/L","CB0":"0 mol/m^3","t":"10 min"})j";
    constexpr const char* kept = R"j({"k1":"0.3 1/min","k2":"0.1 1/min","CA0":"2 mol/L","t":"10 min"})j";
    const std::string given = "Reversible A <-> B in a batch: k1 = 0.3 1/min, k2 = 0.1 1/min, CA0 = 2 mol/L, ";
    const std::string at_start = given + "no B at the start, t = 10 min. Conversion of A?";
    const std::string initially = given + "no B initially, t = 10 min. CA?";
    const std::string restated = given + "no B initially (CB0 = 0), t = 10 min. Conversion of A?";
    const Answered answered[] = {
        {at_start.c_str(), reversible, "X", read},
        {initially.c_str(), reversible, "CA", read},
        {restated.c_str(), reversible, "X", read},
        {"Starting with 2 mol/L of A and no B, A <-> B in a batch with k1 = 0.3 1/min, k2 = 0.1 1/min. Conversion "
         "after 10 min?",
         reversible, "X", read},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string contradicted = given + "CB0 = 0.5 mol/L, no B at the start, t = 10 min. Conversion of A?";
    const std::string almost = given + "almost no B at the start, t = 10 min. Conversion of A?";
    const std::string at_end = given + "no B at the end, t = 10 min. Conversion of A?";
    const std::string removed = given + "no B removed, t = 10 min. Conversion of A?";
    const std::string left_after = given + "t = 10 min, no B left after the run. Conversion of A?";
    const std::string other_species = given + "no C at the start, t = 10 min. Conversion of A?";
    const std::string other_run = given + "no B at the start of the second run, t = 10 min. Conversion of A?";
    const Refused refused[] = {
        {contradicted.c_str(), reversible, "the word 'no' changes the meaning",
         R"j({"k1":"0.3 1/min","k2":"0.1 1/min","CA0":"2 mol/L","CB0":"0.5 mol/L","t":"10 min"})j"},
        {almost.c_str(), reversible, "it needs: CB0", kept},
        {at_end.c_str(), reversible, "it needs: CB0", kept},
        {removed.c_str(), reversible, "it needs: CB0", kept},
        {left_after.c_str(), reversible, "it needs: CB0", kept},
        {other_species.c_str(), reversible, "it needs: CB0", kept},
        {other_run.c_str(), reversible, "it needs: CB0", kept},
        {"Starting with 2 mol/L of A, after 10 min no B. k1 = 0.3 1/min, k2 = 0.1 1/min, A <-> B batch. "
         "Conversion?",
         reversible, "the word 'no' changes the meaning"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "initially 100 mol/m3", "starting at 100 mol/m3": the value a tank starts
// at is its value at t = 0, beside the inlet's named by its own word. Two
// concentrations only one of which is named leave both unread.
TEST(PlacedValues, AValueATankStartsAtIsItsValueAtTimeZero) {
    constexpr const char* mixing = "chemeng_unsteady_mixing_tank";
    constexpr const char* filling = "chemeng_variable_volume_tank";
    const Answered answered[] = {
        {"Tank: V = 10 m3, flow 0.01 m3/s in and out, inlet 500 mol/m3, initially 100 mol/m3. Concentration after "
         "1000 s?",
         mixing, "C", R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"100 mol/m^3","t":"1000 s"})j"},
        {"Tank: V = 10 m3, flow 0.01 m3/s in and out, inlet 500 mol/m3, initial 0 mol/m3. Concentration after "
         "1000 s?",
         mixing, "C", R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Filling tank: V0 = 1 m3, q_in = 2 L/s, q_out = 1 L/s, inlet 1000 mol/m3, initially 0 mol/m3. "
         "Concentration after 1000 s?",
         filling, "C",
         R"j({"V0":"1 m^3","q_in":"2 L/s","q_out":"1 L/s","C_in":"1000 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Tank: V = 10 m3, flow 0.01 m3/s in and out, initially 500 mol/m3, 100 mol/m3 later. Concentration after "
         "1000 s?",
         mixing, "it needs: C_in, C0", R"j({"V":"10 m^3","q":"0.01 m^3/s","t":"1000 s"})j"},
        {"Tank: V = 10 m3, flow 0.01 m3/s in and out, 500 mol/m3 initially and 100 mol/m3. Concentration after "
         "1000 s?",
         mixing, "it needs: C_in, C0", R"j({"V":"10 m^3","q":"0.01 m^3/s","t":"1000 s"})j"},
        {"Tank: V = 10 m3, flow 0.01 m3/s in and out, initial inlet 500 mol/m3, tank 100 mol/m3. Concentration after "
         "1000 s?",
         mixing, "the words before 500 say 'initial', which C_in is not"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "What fraction of A is converted / has reacted?" asks for the conversion
// of A, where the capability gives one plain conversion. The share left, of
// another species, into one product, at equilibrium, or of a recycle or a
// train (whose conversion is the overall one) is another share.
TEST(PlacedValues, TheFractionOfAReactedIsItsConversion) {
    constexpr const char* batch_first = "chemeng_batch_conversion_first_order";
    constexpr const char* batch_read = R"j({"k":"0.15 1/h","t":"8 h"})j";
    const std::string batch_given = "Batch reactor, first order with k = 0.15 1/h, t = 8 h. ";
    const std::string converted = batch_given + "What fraction of A is converted?";
    const std::string reacted = batch_given + "What fraction of A has reacted?";
    const std::string consumed = batch_given + "What fraction of the A has been consumed?";
    const Answered answered[] = {
        {converted.c_str(), batch_first, "X", batch_read},
        {reacted.c_str(), batch_first, "X", batch_read},
        {consumed.c_str(), batch_first, "X", batch_read},
        {"Reversible A <-> B batch: k1 = 0.3 1/min, k2 = 0.1 1/min, CA0 = 2 mol/L, CB0 = 0, t = 10 min. What "
         "fraction of A has reacted?",
         "chemeng_reversible_first_order_batch", "X",
         R"j({"k1":"0.3 1/min","k2":"0.1 1/min","CA0":"2 mol/L","CB0":"0 mol/m^3","t":"10 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string left = batch_given + "What fraction of A is left?";
    const std::string to_c = batch_given + "What fraction of A is converted to C?";
    const std::string of_b = batch_given + "What fraction of B is converted?";
    const Refused refused[] = {
        {left.c_str(), batch_first, "the asked 'fraction' is not a word of this capability", batch_read},
        {to_c.c_str(), batch_first, "the asked 'fraction' is not a word of this capability", batch_read},
        {of_b.c_str(), "chemeng_reversible_first_order_batch", "the asked 'fraction' is not a word"},
        {"Reversible A <-> B batch: k1 = 0.3 1/min, k2 = 0.1 1/min, CA0 = 2 mol/L, CB0 = 0, t = 10 min. What "
         "fraction of A is converted at equilibrium?",
         "chemeng_reversible_first_order_batch", "the asked 'fraction' is not a word"},
        {"Three equal CSTRs in series, 5 m3 each, v0 = 0.01 m3/s, first order k = 0.001 1/s. What fraction of A is "
         "converted?",
         "chemeng_cstrs_in_series_first_order", "the asked 'fraction' is not a word"},
        {"PFR with recycle: V = 4 m^3, v0 = 10 L/s, first-order k = 0.002 1/s, recycle ratio R = 1.5. What fraction "
         "of A is converted?",
         "chemeng_recycle_reactor_first_order", "the asked 'fraction' is not a word"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "t (min): 0, 1, 2, 3, , 5", "C = [0, 3, 7, 5, , 1, 0]": an empty item
// stands for a value not written, and the list read without it is a list
// of other values; it is left out of the form with its doubt. The other
// lists keep their place only where their names say it: placed by their
// order beside the list left out, each would stand one place off.
TEST(PlacedValues, AListWithAnEmptyItemIsLeftOut) {
    constexpr const char* rtd = "chemeng_rtd_moments";
    expect_answered({"Tracer pulse:\nt (min): 0, 2, 4, 6, 8, 10\nC: 0, 3, 7, 5, 1, 0\nNumber of tanks?", rtd, "N_tanks",
                     R"j({"t":[0,2,4,6,8,10],"C":[0,3,7,5,1,0],"t_unit":"min"})j"});
    expect_answered({"Tracer pulse: t = [0, 2, 4, 6, 8, 10, 12] min and C = [0, 3, 7, 5, 2.5, 1, 0]. Number of tanks?",
                     rtd, "N_tanks", R"j({"t":[0,2,4,6,8,10,12],"C":[0,3,7,5,2.5,1,0],"t_unit":"min"})j"});
    const Refused refused[] = {
        {"Tracer pulse:\nt (min): 0, 2, 4, , 8, 10\nC: 0, 3, 7, 5, 1, 0\nNumber of tanks?", rtd,
         "the list from 0 has an empty item after 4: a value is missing", R"j({"C":[0,3,7,5,1,0],"t_unit":"min"})j"},
        {"Tracer pulse:\nt (min): 0, 2, 4, 6, 8, 10\nC: 0, 3, 7, , 1, 0\nNumber of tanks?", rtd,
         "the list from 0 has an empty item after 7: a value is missing", R"j({"t":[0,2,4,6,8,10],"t_unit":"min"})j"},
        {"Tracer pulse: t = [0, 2, 4, 6, 8, 10, 12] min and C = [0, 3, 7, 5, , 1, 0]. Number of tanks?", rtd,
         "C = [0, 3, 7, 5, , 1, 0] has an empty item: a value is missing",
         R"j({"t":[0,2,4,6,8,10,12],"t_unit":"min"})j"},
        {"Tracer pulse: t = [, 2, 4, 6] min and C = [3, 7, 5, 1]. Number of tanks?", rtd, "has an empty item",
         R"j({"C":[3,7,5,1],"t_unit":"min"})j"},
        {"Tracer pulse, number of tanks? Times 0, 2, 4, , 8, 10 min; concentrations 0, 3, 7, 5, 1, 0 mg/L.", rtd,
         "a list with an empty item is left out, so the order of the others does not say which is which",
         R"j({"t_unit":"min"})j"},
        {"Mass fractions w = [0.5, , 0.5], molar masses MW = [32, 18, 44] kg/kmol: mean molar mass?",
         "chemeng_mass_to_mole_fractions", "w = [0.5, , 0.5] has an empty item", R"j({"MW":[32,18,44]})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "m = 1 tonne", "a 2 tonne batch": a mass spelt in tonnes is read as the
// metric tonne. The short "ton" may be another mass, and a tonne inside a
// flow or a price ("tonnes per hour", "$12 per tonne") is left unread.
TEST(PlacedValues, AMassSpeltInTonnes) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"Batch heating: m = 1 tonne, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C, t = 1 h. "
         "Temperature?",
         heating, "T", R"j({"m":"1 t","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {"Batch heating: m = 2 tonnes, cp = 3.6 kJ/(kg K), UA = 1.8 kW/K, T_s = 140 degC, T0 = 18 degC, t = 40 min. "
         "Temperature?",
         heating, "T",
         R"j({"m":"2 t","cp":"3.6 kJ/(kg*K)","UA":"1.8 kW/K","T_s":"140 degC","T0":"18 degC","t":"40 min"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    constexpr const char* kept = R"j({"cp":"3.6 kJ/(kg*K)","UA":"1.8 kW/K","T_s":"140 degC","T0":"18 degC","t":"40 min"})j";
    const Refused refused[] = {
        {"Batch heating: m = 2 tons, cp = 3.6 kJ/(kg K), UA = 1.8 kW/K, T_s = 140 degC, T0 = 18 degC, t = 40 min. "
         "Temperature?",
         heating, "it needs: m", kept},
        {"Batch heating: m = 2 tonnes per hour, cp = 3.6 kJ/(kg K), UA = 1.8 kW/K, T_s = 140 degC, T0 = 18 degC, "
         "t = 40 min. Temperature?",
         heating, "it needs: m", kept},
        {"Given: m = 2000 kg; cp = 4180 J/(kg K); UA = 5 kW/K; T_s = 150 °C; T0 = 20 °C; t = 30 min; steam cost $12 "
         "per tonne. What is the T?",
         heating, "1 stated value(s) could not be placed"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "yA = 0.0313 at the surface and 0 at the top": both ends of a diffusion
// path written once after the stem of their symbols, each with the place of
// its end (after or before the value, "at one side ... at the other", "at
// z = 0 ... at z = L"), are yA1 and yA2; a plain "y" or "mole fraction" is
// such a stem. Places against their order, a
// place that runs on, a third value, the stem of another species or of the
// stagnant gas leave the pair unread.
TEST(PlacedValues, BothEndsOfADiffusionPathUnderOneStem) {
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    constexpr const char* equimolar = "chemeng_equimolar_counterdiffusion";
    constexpr const char* tube = "Stefan tube, A evaporating through stagnant air: D = 2.6e-5 m2/s, P = 1 atm, T = 298 K, "
                                 "L = 10 cm, ";
    constexpr const char* tube_inputs = R"j("D":"2.6e-5 m^2/s","P":"1 atm","T":"298 K","L":"10 cm")j";
    constexpr const char* counter = "Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 0.1 m, ";
    constexpr const char* counter_inputs = R"j("D":"2.3e-5 m^2/s","P":"1 atm","T":"25 degC","L":"0.1 m")j";
    const auto ask = [](const char* head, const char* tail) { return std::string(head) + tail; };
    const auto form = [](const char* head, const char* tail) { return "{" + std::string(head) + "," + tail + "}"; };
    const std::string q[] = {
        ask(tube, "yA = 0.0313 at the surface and 0 at the top. Molar flux of A?"),
        ask(tube, "yA 0.0313 at the surface, 0 at the top. Flux of A?"),
        ask(tube, "y at the liquid surface 0.3, 0 at the top. Flux of A?"),
        ask(tube, "y = 0.08 at one side, 0.01 at the other. Flux of A?"),
        ask(counter, "yA 0.2 at one end, 0.05 at the other. NA?"),
        ask(counter, "yA = 0.2 at z = 0 and 0.05 at z = L. NA?"),
        ask(tube, "mole fraction 0.0313 at the liquid surface and 0 at the top. Flux of A?"),
    };
    const std::string f[] = {
        form(tube_inputs, R"j("yA1":0.0313,"yA2":0.0)j"), form(tube_inputs, R"j("yA1":0.0313,"yA2":0.0)j"),
        form(tube_inputs, R"j("yA1":0.3,"yA2":0.0)j"),    form(tube_inputs, R"j("yA1":0.08,"yA2":0.01)j"),
        form(counter_inputs, R"j("yA1":0.2,"yA2":0.05)j"), form(counter_inputs, R"j("yA1":0.2,"yA2":0.05)j"),
        form(tube_inputs, R"j("yA1":0.0313,"yA2":0.0)j"),
    };
    const Answered answered[] = {
        {q[0].c_str(), stefan, "NA", f[0].c_str()},    {q[1].c_str(), stefan, "NA", f[1].c_str()},
        {q[2].c_str(), stefan, "NA", f[2].c_str()},    {q[3].c_str(), stefan, "NA", f[3].c_str()},
        {q[4].c_str(), equimolar, "NA", f[4].c_str()}, {q[5].c_str(), equimolar, "NA", f[5].c_str()},
        {q[6].c_str(), stefan, "NA", f[6].c_str()},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string r[] = {
        // The places against the order of the ends: the path starts at the liquid.
        ask(tube, "yA = 0 at the top and 0.0313 at the surface. Flux of A?"),
        ask(counter, "yA = 0.2 at z = L and 0.05 at z = 0. NA?"),
        // A place that runs on names another point than the end.
        ask(tube, "yA = 0.0313 at the surface and 0.01 at the top of the column. Flux of A?"),
        // A third value under the same stem.
        ask(tube, "yA = 0.0313 at the surface, 0 at the top and 0.01 at the midpoint. Flux of A?"),
        // The fraction of the stagnant gas, or of another species.
        ask(tube, "air y = 0.97 at the surface, 1 at the top. Flux of A?"),
        ask(tube, "yB = 0.97 at the surface and 1 at the top. Flux of A?"),
        ask(tube, "air mole fraction 0.97 at the surface and 1 at the top. Flux of A?"),
        // A share with its own sign, read as before.
        ask(tube, "yA at the surface 3.13 %, 0 at the top. Flux of A?"),
    };
    const Refused refused[] = {
        {r[0].c_str(), stefan, "it needs: yA1, yA2"}, {r[1].c_str(), equimolar, "it needs: yA1, yA2"},
        {r[2].c_str(), stefan, "it needs: yA1, yA2"}, {r[3].c_str(), stefan, "could not be placed"},
        {r[4].c_str(), stefan, "it needs: yA1, yA2"}, {r[5].c_str(), stefan, "it needs: yA1, yA2"},
        {r[6].c_str(), stefan, "it needs: yA1, yA2"}, {r[7].c_str(), stefan, "it needs: yA1, yA2"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "a gas film at 1 atm and 25 degC": the pressure and the temperature a gas
// film is at, joined by "and" in either order, are its total pressure and
// its temperature; "on one side ... on the other" are its ends as "at" them
// are, "the mole fraction of A is" is the stem of yA1 and yA2, and "D_AB" is
// the diffusivity of A in B. A gauge mark on the pressure, a place of the
// setting after "on", the fraction of B, or a diffusivity at another
// temperature leave their values unread.
TEST(PlacedValues, AGasFilmsStateEndsAndDiffusivityInTheirUsualWords) {
    constexpr const char* equimolar = "chemeng_equimolar_counterdiffusion";
    const Answered answered[] = {
        {"Equimolar counterdiffusion of A and B across a 2 cm gas film at 1 atm and 25 degC, D = 1.5e-5 m^2/s, yA = "
         "0.3 on one side and 0.1 on the other. Molar flux of A?",
         equimolar, "NA", R"j({"D":"1.5e-5 m^2/s","P":"1 atm","T":"25 degC","L":"2 cm","yA1":0.3,"yA2":0.1})j"},
        {"Equimolar counterdiffusion of A and B through a 0.1 m gas film at 298.15 K and 1 atm, D = 2.3e-5 m2/s, yA = "
         "0.2 at one end and 0.05 at the other. Flux of A?",
         equimolar, "NA", R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"298.15 K","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
        {"Equimolar counterdiffusion of A and B through a 10 cm gas film at 1 atm and 25 degC; D_AB = 2.3e-5 m2/s; the "
         "mole fraction of A is 0.2 at one end and 0.05 at the other. Flux of A?",
         equimolar, "NA", R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 degC","L":"10 cm","yA1":0.2,"yA2":0.05})j"},
        {"Equimolar counterdiffusion: DAB = 2.3e-5 m2/s, P = 1 atm, T = 25 degC, L = 10 cm, yA1 = 0.2, yA2 = 0.05. NA?",
         equimolar, "NA", R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 degC","L":"10 cm","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        // A gauge reading states no state of the gas.
        {"Equimolar counterdiffusion of A and B through a 0.1 m gas film at 298.15 K and 1 barg, D = 2.3e-5 m2/s, "
         "yA = 0.2 at one end and 0.05 at the other. Flux of A?",
         equimolar, "it needs: P"},
        {"Equimolar counterdiffusion of A and B through a 0.1 m gas film at 1 bar(g) and 298.15 K, D = 2.3e-5 m2/s, "
         "yA = 0.2 at one end and 0.05 at the other. Flux of A?",
         equimolar, "it needs: P"},
        // A place of the setting is stood at, not on; B's fraction is not A's.
        {"Equimolar counterdiffusion: D = 2e-5 m2/s, 1 atm, 25 degC, L = 2 cm, yA = 0.2 on the surface and 0.05 on "
         "the other. Flux of A?",
         equimolar, "it needs: yA1, yA2"},
        {"Equimolar counterdiffusion: D = 2e-5 m2/s, 1 atm, 25 degC, L = 2 cm, the mole fraction of B is 0.2 at one "
         "end and 0.05 at the other. Flux of A?",
         equimolar, "it needs: yA1, yA2"},
        // A diffusivity measured at another temperature than the gas's.
        {"Equimolar counterdiffusion through a 10 cm film at 1 atm; D_AB = 2.3e-5 m2/s at 25 degC; yA = 0.2 at one "
         "end and 0.05 at the other; the gas is at 100 degC. Flux of A?",
         equimolar, ""},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "a 2 mm sphere in water at 0.2 m/s", "air 3 m/s": the speed said of the
// fluid itself, after it or its flowing, is the plain fluid velocity of a
// mass-transfer correlation, though the coefficient asked is a speed too. A
// body moving through still fluid, two speeds, or a packed bed whose input
// is a superficial velocity keep the value unplaced.
TEST(PlacedValues, TheSpeedOfAMovingFluid) {
    constexpr const char* mass = "chemeng_mass_transfer_coefficient";
    const Answered answered[] = {
        {"Mass-transfer coefficient (Ranz-Marshall) for a 2 mm sphere in water at 0.2 m/s: D = 5e-9 m^2/s, rho = "
         "998 kg/m^3, mu = 0.001 Pa*s.",
         mass, "kc",
         R"j({"geometry":"sphere","u":"0.2 m/s","L":"2 mm","D":"5e-9 m^2/s","rho":"998 kg/m^3","mu":"0.001 Pa*s"})j"},
        {"Laminar flat plate 0.5 m long, air at 3 m/s, D = 2.5e-5 m2/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa*s. Schmidt "
         "number?",
         mass, "Sc",
         R"j({"geometry":"flat_plate","u":"3 m/s","L":"0.5 m","D":"2.5e-5 m^2/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j"},
        {"Mass transfer coefficient to a 1 mm sphere: water 0.1 m/s, D 5e-9 m2/s, 1000 kg/m3, 1 mPa s.", mass, "kc",
         R"j({"geometry":"sphere","u":"0.1 m/s","L":"1 mm","D":"5e-9 m^2/s","rho":"1000 kg/m^3","mu":"1 mPa*s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // The body moves, not the fluid.
        {"Mass-transfer coefficient (Ranz-Marshall) for a 2 mm sphere moving at 0.2 m/s in still water: D = 5e-9 "
         "m^2/s, rho = 998 kg/m^3, mu = 0.001 Pa*s.",
         mass, "it needs: u"},
        // Two speeds of the fluid: which one the correlation takes is a guess.
        {"Mass-transfer coefficient (Ranz-Marshall) for a 2 mm sphere in water at 0.2 m/s, later water at 0.4 m/s: D "
         "= 5e-9 m^2/s, rho = 998 kg/m^3, mu = 0.001 Pa*s.",
         mass, "it needs: u"},
        // A packed bed's velocity is the superficial one, which "air at" does not say.
        {"Ergun pressure drop: air at 0.5 m/s through a bed 2 m deep of 5 mm particles, eps = 0.4, rho = 1.2 kg/m^3, "
         "mu = 1.8e-5 Pa*s. Pressure drop?",
         "chemeng_ergun_pressure_drop", "it needs: vs"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "a 2 m deep bed of 5 mm spheres", "sand 0.8 mm, ..., bed 1 m": the words by
// two lengths of a packed bed say which is the particles' size and which
// the bed's depth, even where the bed's word stands by the size too. A
// length said of the bed's diameter, or two depths, leave the depth unread.
TEST(PlacedValues, ParticleSizeAndBedDepth) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    const Answered answered[] = {
        {"Air (1.2 kg/m3, 1.8e-5 Pa s) flows at a superficial velocity of 0.5 m/s through a 2 m deep bed of 5 mm "
         "spheres with porosity 0.4. Use the Ergun equation to find the pressure drop.",
         ergun, "dP",
         R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Carman: sand 0.8 mm, voidage 0.4, water at 0.05 m/s superficial, 1000 kg/m3, 0.001 Pa s, bed 1 m. Pressure "
         "drop?",
         carman, "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j"},
        {"Carman pressure drop: 0.8 mm particles, porosity 40 %, superficial 0.05 m/s, water 1000 kg/m3, 0.001 Pa s, "
         "1 m deep. dP?",
         carman, "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // The bed's diameter is no depth.
        {"Carman: sand 0.8 mm, voidage 0.4, water at 0.05 m/s superficial, 1000 kg/m3, 0.001 Pa s, bed 1 m in "
         "diameter. Pressure drop?",
         carman, "it needs: L"},
        // Two depths: which one holds is a guess.
        {"Carman pressure drop: 0.8 mm particles, porosity 40 %, superficial 0.05 m/s, water 1000 kg/m3, 0.001 Pa s, "
         "1 m deep, later 1.5 m deep. dP?",
         carman, "2 stated value(s) could not be placed"},
        // A column's length beside the bed's depth may be either.
        {"Ergun equation for a column 3 m long packed with 3 mm spheres 2 m deep: eps = 0.4, vs = 0.5 m/s, rho = 1.2 "
         "kg/m3, mu = 1.8e-5 Pa s. Pressure drop?",
         ergun, "could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "tau = 10 s driven at w = 0.05 rad/s": "driven" opens a clause of the
// forcing, which says nothing of the value before it. A second time
// constant, or a dead time the lags do not model, still stop the reading.
TEST(PlacedValues, ALagDrivenAtAFrequency) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    const Answered answered[] = {
        {"First-order lag with K = 2 and tau = 10 s driven at w = 0.05 rad/s: what is the phase angle in degrees?",
         lags, "phase_deg", R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.05 rad/s"})j"},
        {"First-order lag with K = 2 and tau = 10 s driven at w = 0.1 rad/s. Amplitude ratio?", lags, "AR",
         R"j({"K":2.0,"taus":[10.0],"t_unit":"s","w":"0.1 rad/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"First-order lag with K = 2 and tau = 10 s driven at w = 0.1 rad/s; later tau = 20 s. Amplitude ratio?", lags,
         "taus is given twice"},
        {"First-order lag with K = 2, tau = 10 s and a dead time of 3 s, driven at w = 0.1 rad/s. Amplitude ratio?",
         lags, "could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "lean solvent x_in", "lean oil x2": the lean solvent is the one that enters
// an absorber to take up the solute, so its mole fraction is the entering
// solvent's. A lean gas, or the entering liquid of a stripper, is no lean
// solvent: the value stays off the form.
TEST(PlacedValues, ALeanSolventIsTheEnteringSolvent) {
    const Answered answered[] = {
        {"Absorber with 5 ideal stages, A = 1.4, m = 2, y_in = 0.05, lean solvent x_in = 0. Outlet gas mole "
         "fraction?",
         "chemeng_kremser_absorber", "y_out", R"j({"N":5,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {"Packed absorber: y1 = 0.02, y2 = 0.001, lean solvent at x2 = 0.0005, m = 1.2, A = 1.5, HOG = 0.6 m. "
         "Packed height?",
         "chemeng_absorber_transfer_units", "Z",
         R"j({"y1":0.02,"y2":0.001,"x2":0.0005,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {"Packed absorber, y1 = 3 %, y2 = 0.15 %, lean solvent x2 = 0, equilibrium y = 1.1x, A = 1.4, HOG 0.5 m. "
         "NOG?",
         "chemeng_absorber_transfer_units", "NOG",
         R"j({"y1":0.03,"y2":0.0015,"x2":0.0,"m":1.1,"A":1.4,"HOG":"0.5 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Absorber with 5 ideal stages, A = 1.4, m = 2, lean gas y_in = 0.05, x_in = 0. Outlet gas mole fraction?",
         "chemeng_kremser_absorber", "the question says 'lean' before y_in",
         R"j({"N":5,"A":1.4,"m":2.0,"x_in":0.0})j"},
        {"Kremser stripper: N = 6, S = 1.5, m = 3, lean liquid x_in = 0.01, y_in = 0. x_out?",
         "chemeng_kremser_stripper", "the question says 'lean' before x_in", R"j({"N":6.0,"S":1.5,"m":3.0,"y_in":0.0})j"},
        {"Absorber with 5 ideal stages, A = 1.4, m = 2, y_in = 0.05, rich solvent x_in = 0.01. Outlet gas mole "
         "fraction?",
         "chemeng_kremser_absorber", "the question says 'rich' before x_in", R"j({"N":5,"A":1.4,"m":2.0,"y_in":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

} // namespace

// The unit written beside a column's name in a pasted data table chooses
// the unit its list is read in, as it does typed after the list: "q
// (Mscf/d)" for Mscf_per_day, "q (m3/d)" for m3_per_day. Beside them, a
// unit that is no choice as typed (another quantity word, another time),
// stock-tank barrels for withdrawals at reservoir conditions and a ratio of
// reservoir barrels to another volume keep the list off the form.
TEST(PlacedValues, TheUnitBesideAColumnOfDataChoosesTheUnitOfItsList) {
    constexpr const char* backpressure = "chemeng_gas_well_backpressure";
    const auto test = [](const char* q_header, const char* rows) {
        return std::string("Back-pressure test, shut-in pressure 408.2 psia.\n") + q_header + ", pwf (psia)\n" + rows +
            "\nAOF?";
    };
    const char* psi_rows = "4288, 403.1\n9265, 394.0\n15552, 378.5\n20177, 362.6";
    const std::string mscf = test("q (Mscf/d)", psi_rows);
    const std::string mscf_capital = test("q (Mscf/D)", psi_rows);
    const std::string mmscf = test("q (MMscf/d)", "4.288, 403.1\n9.265, 394.0\n15.552, 378.5\n20.177, 362.6");
    const std::string hourly = test("q (Mscf/h)", psi_rows);
    const char* read =
        R"j({"q":[4288,9265,15552,20177],"pwf":[403.1,394.0,378.5,362.6],"q_unit":"Mscf_per_day","p_unit":"psi","pr":"408.2 psi"})j";
    const char* pwf_read = R"j({"pwf":[403.1,394.0,378.5,362.6],"p_unit":"psi","pr":"408.2 psi"})j";
    const Answered answered[] = {
        {mscf.c_str(), backpressure, "AOF", read},
        {mscf_capital.c_str(), backpressure, "AOF", read},
        {"Gas well test, pr = 19.4 MPa\nq (m3/d) | pwf (MPa)\n120000 | 18.6\n260000 | 17.2\n410000 | 15.1\n530000 | "
         "12.9\nBack-pressure exponent n?",
         backpressure, "n",
         R"j({"q":[120000,260000,410000,530000],"pwf":[18.6,17.2,15.1,12.9],"q_unit":"m3_per_day","p_unit":"MPa","pr":"19.4 MPa"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const char* havlena = "chemeng_havlena_odeh_oil_in_place";
    const Refused refused[] = {
        // "MMscf" is a thousand times "Mscf": the quantity word keeps its case.
        {mmscf.c_str(), backpressure, "the question writes 'MMscf/d' beside q", pwf_read},
        {hourly.c_str(), backpressure, "the question writes 'Mscf/h' beside q", pwf_read},
        // Stock-tank barrels are no volume at reservoir conditions.
        {"Havlena-Odeh, undersaturated\nF (STB), Et (rb/STB)\n580700, 0.0101\n1600000, 0.0278\n2800000, 0.0485\n"
         "4100000, 0.0712\nN?",
         havlena, "the unit STB written beside F is not one it is read in",
         R"j({"Et":[0.0101,0.0278,0.0485,0.0712]})j"},
        // Reservoir barrels per standard cubic foot are no ratio of like
        // volumes.
        {"Havlena-Odeh, undersaturated\nF (rb), Et (rb/scf)\n580700, 0.0101\n1600000, 0.0278\n2800000, 0.0485\n"
         "4100000, 0.0712\nN?",
         havlena, "the question writes 'rb/scf' beside Et", R"j({"F":[580700,1600000,2800000,4100000],"v_unit":"bbl"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Reservoir barrels typed after the withdrawals ("F = [...] rb") are the
// barrels of the choice v_unit, as beside the symbol; "rb/STB" after an
// expansion per unit of oil in place is a ratio of like volumes, the
// list's plain numbers. Stock-tank barrels for F, a thousand reservoir
// barrels, a choice of m3 stated besides, and an expansion per standard
// cubic foot stay refused.
TEST(PlacedValues, ReservoirBarrelsTypedAfterTheLists) {
    constexpr const char* oil = "chemeng_havlena_odeh_oil_in_place";
    constexpr const char* cap = "chemeng_havlena_odeh_gas_cap";
    const std::string withdrawals = "Havlena-Odeh: F = [580700, 1600000, 2800000, 4100000] ";
    const std::string et = "Et = [0.0101, 0.0278, 0.0485, 0.0712]";
    const std::string rb_oil = withdrawals + "rb, " + et + " rb/STB. N?";
    const std::string stb_oil = withdrawals + "STB, " + et + " rb/STB. N?";
    const std::string mrb_oil = "Havlena-Odeh: F = [580.7, 1600, 2800, 4100] Mrb, " + et + " rb/STB. N?";
    const std::string m3_said = withdrawals + "rb, " + et + ", v_unit = m3. N?";
    const std::string per_scf = withdrawals + "rb, " + et + " rb/scf. N?";
    const std::string gas_cap = "Havlena-Odeh gas cap: F = [2.4e6, 4.55e6, 7.25e6] rb, Eo = [0.008, 0.015, 0.024] rb/STB, ";
    const std::string cap_ratio = gas_cap + "Eg = [0.02, 0.038, 0.061] rb/STB. Gas-cap ratio m?";
    const std::string cap_per_scf = gas_cap + "Eg = [0.02, 0.038, 0.061] rb/scf. Gas-cap ratio m?";
    const char* oil_read = R"j({"F":[580700,1600000,2800000,4100000],"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j";
    const Answered answered[] = {
        {rb_oil.c_str(), oil, "N", oil_read},
        {cap_ratio.c_str(), cap, "m",
         R"j({"F":[2.4e6,4.55e6,7.25e6],"Eo":[0.008,0.015,0.024],"Eg":[0.02,0.038,0.061],"v_unit":"bbl"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {stb_oil.c_str(), oil, "the unit written after the list of F is not the one it is read in",
         R"j({"Et":[0.0101,0.0278,0.0485,0.0712]})j"},
        {mrb_oil.c_str(), oil, "the list of F is written in 'Mrb'", R"j({"Et":[0.0101,0.0278,0.0485,0.0712]})j"},
        {m3_said.c_str(), oil, "the question says 'rb' after the value of F",
         R"j({"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"m3"})j"},
        {per_scf.c_str(), oil, "the question says 'rb' after the value of Et",
         R"j({"F":[580700,1600000,2800000,4100000],"v_unit":"bbl"})j"},
        {cap_per_scf.c_str(), cap, "the question says 'rb' after the value of Eg",
         R"j({"F":[2.4e6,4.55e6,7.25e6],"Eo":[0.008,0.015,0.024],"v_unit":"bbl"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A data-sheet line of a list without brackets under its name with
// reservoir barrels in the bracket ("F (rb): 5.0e6, 9.3e6, ...", "Eo
// (rb/STB): ...") is the list written "F (rb) = [...]": the same barrels
// choose v_unit and the same ratio of like volumes is the list's plain
// numbers. Reservoir barrels beside an expansion (not per stock-tank
// barrel) or per standard cubic foot stay refused.
TEST(PlacedValues, ReservoirBarrelsOverListsWithoutBrackets) {
    constexpr const char* cap = "chemeng_havlena_odeh_gas_cap";
    const auto sheet = [](const char* eo_unit, const char* eg_unit) {
        return std::string("Havlena-Odeh with gas cap\nF (rb): 5.0e6, 9.3e6, 14.3e6, 19.5e6\nEo (") + eo_unit +
            "): 0.010, 0.018, 0.027, 0.036\nEg (" + eg_unit + "): 0.025, 0.050, 0.080, 0.110\nGas-cap ratio m?";
    };
    const std::string per_stb = sheet("rb/STB", "rb/STB"), bbl_per_stb = sheet("bbl/STB", "RB/STB"),
                      eo_in_rb = sheet("rb", "rb/STB"), eg_per_scf = sheet("rb/STB", "rb/scf");
    constexpr const char* read =
        R"j({"F":[5.0e6,9.3e6,14.3e6,19.5e6],"Eo":[0.010,0.018,0.027,0.036],"Eg":[0.025,0.050,0.080,0.110],"v_unit":"bbl"})j";
    const Answered answered[] = {
        {per_stb.c_str(), cap, "m", read},
        {bbl_per_stb.c_str(), cap, "m", read},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {eo_in_rb.c_str(), cap, "the question writes 'rb' beside Eo",
         R"j({"F":[5.0e6,9.3e6,14.3e6,19.5e6],"Eg":[0.025,0.050,0.080,0.110],"v_unit":"bbl"})j"},
        {eg_per_scf.c_str(), cap, "it needs: Eg"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Of an exponential decline the decline rate is constant, so "D = 0.2
// 1/yr" is the initial one, Di, where the question says exponential. Where
// it does not, or the decline is hyperbolic, D may be a later rate; a D
// beside a stated Di, or an effective D, stays refused.
TEST(PlacedValues, TheConstantDeclineOfAnExponentialDeclineWrittenD) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    const Answered answered[] = {
        {"Exponential decline: qi = 500 STB/d, D = 0.2 1/yr, t = 4 yr. Cumulative production?", exponential, "Np",
         R"j({"qi":"500 STB/day","Di":"0.2 1/yr","t":"4 yr"})j"},
        {"Cumulative oil after t = 2 yr in exponential decline, qi = 1000 bbl/d, nominal D = 0.3 1/yr?", exponential,
         "Np", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Decline: qi = 500 STB/d, D = 0.2 1/yr, t = 4 yr. Cumulative production?", exponential,
         "the question does not say 'exponential'", R"j({"qi":"500 STB/day","t":"4 yr"})j"},
        {"Hyperbolic decline: qi = 500 STB/d, D = 0.2 1/yr, b = 0.5, t = 4 yr. Cumulative production?",
         "chemeng_hyperbolic_decline", "it needs: Di", R"j({"qi":"500 STB/day","b":0.5,"t":"4 yr"})j"},
        {"Exponential decline: qi = 500 STB/d, Di = 0.25 1/yr, D = 0.2 1/yr, t = 4 yr. Cumulative production?",
         exponential, "Di is given twice", R"j({"qi":"500 STB/day","t":"4 yr"})j"},
        {"Exponential decline: qi = 800 STB/d, effective D = 25 %/yr, t = 3 yr. Rate?", exponential,
         "the question says 'effective' before Di", R"j({"qi":"800 STB/day","t":"3 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// Tracer concentrations are read in any unit: the unit beside their column
// ("C (mg/L)") scales every value alike and leaves the moments as they
// are. A unit with an offset (°C) moves the curve's base, a unit of
// concentration beside the times is no time, and two columns of C leave
// which is meant unsure.
TEST(PlacedValues, TracerConcentrationsInAnyUnitBesideTheirColumn) {
    constexpr const char* rtd = "chemeng_rtd_moments";
    const auto tracer = [](const char* heading, const char* asked) {
        return std::string("Tracer test\n") + heading +
            "\n0 | 0\n2 | 3\n4 | 9\n6 | 7\n8 | 4\n10 | 2\n12 | 1\n14 | 0\n" + asked;
    };
    const std::string mean = tracer("t (min) | C (mg/L)", "Mean residence time?");
    const std::string variance = tracer("t (min) | C (g/m3)", "Variance?");
    const std::string celsius = tracer("t (min) | C (degC)", "Mean residence time?");
    const std::string concentration_times = tracer("t (mg/L) | C (mg/L)", "Mean residence time?");
    const char* read = R"j({"t":[0,2,4,6,8,10,12,14],"C":[0,3,9,7,4,2,1,0],"t_unit":"min"})j";
    const Answered answered[] = {
        {mean.c_str(), rtd, "t_mean", read},
        {variance.c_str(), rtd, "variance", read},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {celsius.c_str(), rtd, "the unit degC written beside C is not one it is read in",
         R"j({"t":[0,2,4,6,8,10,12,14],"t_unit":"min"})j"},
        {concentration_times.c_str(), rtd, "the unit mg/L written beside t is not one it is read in",
         R"j({"C":[0,3,9,7,4,2,1,0]})j"},
        {"Tracer test\nt (min), C (mg/L), C (g/m3)\n0, 0, 0\n2, 3, 3\n4, 9, 9\n6, 7, 7\n8, 4, 4\n10, 2, 2\n12, 1, 1\n"
         "14, 0, 0\nMean residence time?",
         rtd, "C is given twice", R"j({"t":[0,2,4,6,8,10,12,14],"t_unit":"min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "x = [30, 70] mol%": mole fractions written as mole percents that make the
// whole mixture are read as fractions. A list that is no whole in percent
// (fractions marked "mol%", percents short of 100), a share that may be of
// the mass ("wt%", a bare "%") or a unit that is no percent stays open.
TEST(PlacedValues, MoleFractionsWrittenAsMolePercentsAreRead) {
    constexpr const char* wilson = "chemeng_wilson_activity_coefficients";
    constexpr const char* rachford = "chemeng_rachford_rice_flash";
    constexpr const char* dew = "chemeng_raoult_dew_temperature";
    constexpr const char* lam = "Lambda = [[1, 0.5], [1.5, 1]]. What is gamma1?";
    const auto wilson_with = [&](const char* x) { return std::string("Wilson activity coefficients: x = ") + x + ", " + lam; };
    const std::string mol = wilson_with("[30, 70] mol%");
    const std::string mole_percent = wilson_with("[30, 70] mole percent");
    const std::string fractions = wilson_with("[0.3, 0.7] mol%");
    const std::string short_of_whole = wilson_with("[30, 60] mol%");
    const std::string weight = wilson_with("[30, 70] wt%");
    const std::string bare = wilson_with("[30, 70] %");
    const std::string amounts = wilson_with("[30, 70] mol");
    constexpr const char* wilson_inputs = R"j({"x":[0.3,0.7],"Lam":[[1,0.5],[1.5,1]]})j";
    constexpr const char* wilson_open = R"j({"Lam":[[1,0.5],[1.5,1]]})j";
    const std::string dew_q = std::string("Dew-point temperature of a benzene-toluene vapour: y = [40, 60] mol %, ") +
        "ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]], units = mmHg_degC, base = log10, " +
        "P = 1 atm. What is the dew temperature?";
    const Answered answered[] = {
        {mol.c_str(), wilson, "gamma1", wilson_inputs},
        {mole_percent.c_str(), wilson, "gamma1", wilson_inputs},
        {"Isothermal flash with given K-values: feed z = [50, 30, 20] mol%, K = [2.5, 0.9, 0.3]. What is the liquid "
         "composition?",
         rachford, "x", R"j({"z":[0.5,0.3,0.2],"K":[2.5,0.9,0.3]})j"},
        {dew_q.c_str(), dew, "T",
         R"j({"y":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
         R"j("base":"log10","P":"1 atm"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {fractions.c_str(), wilson, "the unit written after the list of x", wilson_open},
        {short_of_whole.c_str(), wilson, "the unit written after the list of x", wilson_open},
        {weight.c_str(), wilson, "weight percents", wilson_open},
        {bare.c_str(), wilson, "the unit written after the list of x", wilson_open},
        {amounts.c_str(), wilson, "the unit written after the list of x", wilson_open},
        {"Isothermal flash with given K-values: feed z = [50, 30, 20] mol%, K = [2.5, 0.9, 0.3] mol%. Vapour fraction?",
         rachford, "the unit written after the list of K", R"j({"z":[0.5,0.3,0.2]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "z = [0.5, 0.5] propane/n-butane", "a benzene/toluene feed": a slash
// written tight between the names of two substances names the mixture, as a
// hyphen does. A slash between phases ("liquid/vapour"), spaced apart, or a
// pair after a list of another length stays open.
TEST(PlacedValues, ASlashBetweenTwoSubstancesNamesTheMixture) {
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    constexpr const char* raoult = "chemeng_raoult_isothermal_flash";
    const std::string rest = " with Tc = [369.83, 425.12], Pc = [42.48, 37.96] bar, omega = [0.152, 0.2] at T = 320 K "
                             "and P = 10 bar: vapour fraction?";
    const auto flash = [&](const char* feed) { return std::string("Wilson K-value flash of ") + feed + rest; };
    const std::string after_list = flash("z = [0.5, 0.5] propane/n-butane");
    const std::string before_list = flash("a propane/n-butane feed z = [0.5, 0.5]");
    const std::string spaced = flash("z = [0.5, 0.5] propane / n-butane");
    const std::string phases = flash("z = [0.5, 0.5] liquid/vapour");
    const std::string one_name = flash("z = [0.5, 0.5] propane/propane");
    const std::string three = "Wilson K-value flash of z = [0.5, 0.3, 0.2] propane/n-butane with Tc = [369.83, 425.12, "
                              "469.7], Pc = [42.48, 37.96, 33.7] bar, omega = [0.152, 0.2, 0.25] at T = 320 K and P = "
                              "10 bar: vapour fraction?";
    constexpr const char* flash_inputs = R"j({"z":[0.5,0.5],"Tc":[369.83,425.12],"Pc":[42.48,37.96],)j"
                                         R"j("omega":[0.152,0.2],"p_unit":"bar","T":"320 K","P":"10 bar"})j";
    constexpr const char* flash_open = R"j({"Tc":[369.83,425.12],"Pc":[42.48,37.96],"omega":[0.152,0.2],)j"
                                       R"j("p_unit":"bar","T":"320 K","P":"10 bar"})j";
    const Answered answered[] = {
        {after_list.c_str(), wilson, "VF", flash_inputs},
        {before_list.c_str(), wilson, "VF", flash_inputs},
        {"Isothermal flash of an ideal benzene/toluene feed z = [0.5, 0.5] at 368.15 K and 1 atm, ant = [[6.90565, "
         "1211.033, 220.79], [6.95464, 1344.8, 219.482]] (mmHg_degC, log10): vapour composition?",
         raoult, "y",
         R"j({"z":[0.5,0.5],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC",)j"
         R"j("base":"log10","T":"368.15 K","P":"1 atm"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {spaced.c_str(), wilson, "asks about '/'", flash_open},
        {phases.c_str(), wilson, "asks about '/'", flash_open},
        {one_name.c_str(), wilson, "asks about '/'", flash_open},
        {three.c_str(), wilson, "the question says 'propane' after the value of z"},
        {"Isothermal flash of an ideal benzene/toluene feed z = [0.5, 0.5] at 368.15 K and 1 atm, ant = [[6.90565, "
         "1211.033, 220.79], [6.95464, 1344.8, 219.482]] (mmHg_degC, log10): benzene/toluene ratio in the vapour?",
         raoult, "the question does not name a result this capability gives"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "x = [0.4, 0.6] (benzene, toluene)": one distinct component named for
// each item, in brackets after the list, says whose the items are, and an
// isomer's letter ("n-pentane") is part of a name. Names in another order
// elsewhere, another count, a name said twice, a word that names no
// component, another letter or a trailing comma keep the list open.
TEST(PlacedValues, ComponentsNamedInBracketsAfterAListAreItsItems) {
    constexpr const char* bubble_t = "chemeng_raoult_bubble_temperature";
    constexpr const char* bubble_p = "chemeng_raoult_bubble_pressure";
    const auto temperature = [](const char* names, const char* tail) {
        return std::string("Bubble-point temperature by Raoult's law: x = [0.4, 0.6] ") + names +
            ", Antoine log10 in mmHg and degC with ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]" +
            tail + ", P = 1 atm. What is T in degC?";
    };
    const auto pressure = [](const char* names, const char* asked) {
        return std::string("Raoult bubble pressure at 95 °C for x = [0.4, 0.6] ") + names +
            ", Antoine log10 in mmHg and °C, rows [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]." + asked;
    };
    constexpr const char* ant = R"j("ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],)j"
                                R"j("units":"mmHg_degC","base":"log10")j";
    const std::string t_inputs = std::string(R"j({"x":[0.4,0.6],)j") + ant + R"j(,"P":"1 atm"})j";
    const std::string p_inputs = std::string(R"j({"x":[0.4,0.6],)j") + ant + R"j(,"T":"95 °C"})j";
    const std::string named = temperature("(benzene, toluene)", "");
    const std::string named_p = pressure("(benzene, toluene)", "");
    // "n-pentane": the isomer's letter is part of the name.
    const auto wilson = [](const char* names) {
        return std::string("Wilson K flash: z = [0.3, 0.4, 0.3] ") + names +
            ", Tc = [190.564, 369.83, 507.6] K, Pc = [45.99, 42.48, 30.25] bar, omega = [0.011, 0.152, 0.3], T = 300 "
            "K, P = 20 bar. V/F?";
    };
    constexpr const char* flash = "chemeng_wilson_k_flash";
    constexpr const char* flash_inputs =
        R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],)j"
        R"j("p_unit":"bar","T":"300 K","P":"20 bar"})j";
    const std::string isomers = wilson("(methane, i-butane, n-pentane)");
    const Answered answered[] = {
        {named.c_str(), bubble_t, "T", t_inputs.c_str()},
        {named_p.c_str(), bubble_p, "P", p_inputs.c_str()},
        {isomers.c_str(), flash, "VF", flash_inputs},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string reordered = temperature("(toluene, benzene)", " for benzene and toluene");
    const std::string three = temperature("(benzene, toluene, xylene)", "");
    const std::string twice = temperature("(benzene, benzene)", "");
    const std::string feed = temperature("(feed, benzene)", "");
    const std::string trailing = pressure("(benzene, toluene,)", "");
    const std::string of_one = pressure("(benzene, toluene)", " Vapour mole fraction of toluene?");
    const std::string other_letter = wilson("(methane, propane, x-pentane)");
    const std::string no_substance = wilson("(methane, propane, n-stage)");
    const Refused refused[] = {
        {other_letter.c_str(), flash, "the question says 'x-pentane)'"},
        {no_substance.c_str(), flash, "the words after z are not read"},
        {reordered.c_str(), bubble_t, "the items of x are named in orders that differ"},
        {three.c_str(), bubble_t, "the words after x are not read"},
        {twice.c_str(), bubble_t, "the words after x are not read"},
        {feed.c_str(), bubble_t, "the words after x are not read"},
        {trailing.c_str(), bubble_p, "the words after x are not read"},
        // The names tell which item is toluene's, but not which result.
        {of_one.c_str(), bubble_p, "the question asks about a result of 'toluene'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "omega = [0.011, 0.152, 0.3], 300 K, 20 bar": a temperature and a pressure
// written bare after the last closed list, with every list read, are the
// flash's state, as after "at". A gauge mark, a word after the pressure, a
// second pressure, a temperature alone, a list written without brackets
// before them or a list item no real substance has keep the reading open.
TEST(PlacedValues, AStateWrittenBareAfterTheReadListsIsTheFlashState) {
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    const auto flash = [](const char* state) {
        return std::string("Wilson K flash: z = [0.3, 0.4, 0.3], Tc = [190.6, 369.8, 507.6] K, Pc = [45.99, 42.48, "
                           "30.25] bar, omega = [0.011, 0.152, 0.3]") +
            state;
    };
    constexpr const char* lists = R"j("z":[0.3,0.4,0.3],"Tc":[190.6,369.8,507.6],"Pc":[45.99,42.48,30.25],)j"
                                  R"j("omega":[0.011,0.152,0.3],"p_unit":"bar")j";
    const std::string state = std::string("{") + lists + R"j(,"T":"300 K","P":"20 bar"})j";
    const std::string no_state = std::string("{") + lists + "}";
    const std::string comma = flash(", 300 K, 20 bar. VF?");
    const std::string semicolon_abs = flash("; 300 K and 20 bar abs. VF?");
    const std::string marked_abs = flash("; 300 K and 20 bar(a). Vapour fraction?");
    const std::string sentence = flash(". 300 K, 20 bar. VF?");
    const Answered answered[] = {
        {comma.c_str(), wilson, "VF", state.c_str()},
        {semicolon_abs.c_str(), wilson, "VF", state.c_str()},
        {marked_abs.c_str(), wilson, "VF", state.c_str()},
        {sentence.c_str(), wilson, "VF", state.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string gauge = flash(", 300 K, 20 bar(g). VF?");
    const std::string gauge_word = flash(", 300 K, 20 bar g. VF?");
    const std::string drop = flash(", 300 K, 20 bar drop. VF?");
    const std::string two_pressures = flash(", 300 K, 20 bar, 15 bar. VF?");
    const std::string stored = flash(", 300 K, 20 bar; the feed is stored at 280 K. VF?");
    const std::string drum = flash(", 300 K, 20 bar, 1.5 m drum. VF?");
    const std::string alone = flash(", 300 K. VF?");
    const Refused refused[] = {
        {gauge.c_str(), wilson, "2 stated value(s) could not be placed", no_state.c_str()},
        {gauge_word.c_str(), wilson, "2 stated value(s) could not be placed", no_state.c_str()},
        {drop.c_str(), wilson, "2 stated value(s) could not be placed", no_state.c_str()},
        {two_pressures.c_str(), wilson, "it needs: P"},
        {stored.c_str(), wilson, "stated value(s) could not be placed"},
        {drum.c_str(), wilson, "1 stated value(s) could not be placed"},
        // A temperature alone after the lists may be said of the last one.
        {alone.c_str(), wilson, "it needs: T, P", no_state.c_str()},
        // A list without brackets right before: the temperature may be one
        // more critical temperature.
        {"Wilson K flash: z = 0.3, 0.4, 0.3; Pc = 45.99, 42.48, 30.25 bar; omega 0.011, 0.152, 0.3; Tc = 190.6, "
         "369.8, 507.6 K, 300 K, 20 bar. VF?",
         wilson, "2 stated value(s) could not be placed"},
        // No substance has an acentric factor of 15.
        {"Wilson K flash: z = [0.3, 0.4, 0.3], Tc = [190.6, 369.8, 507.6] K, Pc = [45.99, 42.48, 30.25] bar, omega = "
         "[0.011, 15.2, 0.3], 300 K, 20 bar. VF?",
         wilson, "the list of omega holds 15.2, far outside any real acentric factors"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The two pressures of a pump written as the way the liquid goes, not under
// their names: "from ... to" with the end first, an arrow, or the verbs of
// taking the liquid in and delivering it. A third pressure (a correction, a
// later change), the verbs the other way round, a gauge mark or a pump of
// another kind keep the question refused.
TEST(PlacedValues, PumpPressuresWrittenAsTheWayThroughThePump) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* water = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* liquid_only = R"j({"rho":"1000 kg/m^3"})j";
    const Answered answered[] = {
        {"A pump raises water (1000 kg/m^3) to 6 bar from 1.2 bar. Total head?", pump, "H",
         R"j({"p1":"1.2 bar","p2":"6 bar","rho":"1000 kg/m^3"})j"},
        {"Pump: water (1000 kg/m^3), 1 bar → 4 bar. Total head?", pump, "H", water},
        {"Pump P-5 delivers 0.01 m3/s water (1000 kg/m3), 1 bar -> 4 bar. Hydraulic power?", pump, "P_hydraulic",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j"},
        {"A pump takes water (1000 kg/m^3) at 1 bar and delivers it at 4 bar. What is the total head?", pump, "H",
         water},
        {"A centrifugal pump takes oil of density 850 kg/m3 at 100 kPa and delivers it at 450 kPa. What is the "
         "total head?",
         pump, "H", R"j({"p1":"100 kPa","p2":"450 kPa","rho":"850 kg/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A pump takes water (1000 kg/m^3) at 1 bar and delivers it at 4 bar, well 4.5 bar really. Total head?",
         pump, "it needs: p1, p2", liquid_only},
        {"A pump delivers water (1000 kg/m^3) at 4 bar and takes it at 1 bar. Total head?", pump,
         "it needs: p1, p2", liquid_only},
        {"A pump takes water (1000 kg/m^3) at 1 bar; the tank is at 4 bar. Total head?", pump, "it needs: p1, p2",
         liquid_only},
        {"Pump: water (1000 kg/m^3), 1 bar -> 4 bar -> 5 bar. Total head?", pump, "it needs: p1, p2", liquid_only},
        {"A pump takes water (1000 kg/m^3) at 1 bar and delivers it at 4 bar gauge. Total head?", pump,
         "the question says 'gauge' of 4", R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j"},
        {"A gear pump raises water (1000 kg/m^3) to 6 bar from 1.2 bar. Total head?", pump,
         "the question says 'gear'", R"j({"p1":"1.2 bar","p2":"6 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "K = 1.5 (mass ratios)", "zA = 0.98 (the rest is inert)": a remark that
// says, word for word, the remark of the input's own meaning restates it.
// "0.05 kg solute/kg carrier" is written in the feed ratio's own unit, and
// "pure solvent 600 kg/h" of a solute-free solvent flow says what it is.
// Another basis, another remark, a range or a result written in that unit,
// or a hedged "nearly pure", keep the value off the form.
TEST(PlacedValues, ExtractionRatiosAndRemarksInTheInputsOwnWords) {
    constexpr const char* counter = "chemeng_countercurrent_extraction";
    constexpr const char* recycle = "chemeng_recycle_purge";
    const Answered answered[] = {
        {"Countercurrent extraction with 3 ideal stages: carrier F = 1500 kg/h, solvent S = 1000 kg/h, K = 2.2 "
         "(mass ratios), XF = 0.06, YS = 0. Solute ratio in the final raffinate?",
         counter, "XN", R"j({"F":"1500 kg/h","S":"1000 kg/h","K":2.2,"N":3,"XF":0.06,"YS":0.0})j"},
        {"Recycle and purge: fresh feed F0 = 200 mol/s with zA = 0.95 (the rest is inert), single-pass conversion X "
         "= 0.3, purge fraction f = 0.05. Recycle flow R?",
         recycle, "R", R"j({"F0":"200 mol/s","zA":0.95,"X":0.3,"f":0.05})j"},
        {"Countercurrent extraction, 4 ideal stages: carrier 800 kg/h with 0.05 kg solute/kg carrier, 600 kg/h pure "
         "solvent, K = 1.6 (mass ratios). Solute ratio in the final raffinate?",
         counter, "XN", R"j({"F":"800 kg/h","S":"600 kg/h","K":1.6,"N":4,"XF":0.05,"YS":0.0})j"},
        {"Crosscurrent extraction, 3 stages: F = 100 kg/h carrier, S = 30 kg/h fresh solvent to each stage, K = 1.5 "
         "(mass ratios), feed 0.08 kg solute per kg carrier. Solute ratio in the final raffinate?",
         "chemeng_crosscurrent_extraction", "XN", R"j({"F":"100 kg/h","S":"30 kg/h","K":1.5,"N":3,"XF":0.08})j"},
        {"Countercurrent extraction, 5 ideal stages: carrier 50 kg/s with 0.12 kg solute/kg carrier, clean solvent "
         "40 kg/s, K = 1.3. Fraction of the solute extracted?",
         counter, "recovery", R"j({"F":"50 kg/s","S":"40 kg/s","K":1.3,"N":5,"XF":0.12,"YS":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Countercurrent extraction with 3 ideal stages: carrier F = 1500 kg/h, solvent S = 1000 kg/h, K = 2.2 "
         "(mole ratios), XF = 0.06, YS = 0. Solute ratio in the final raffinate?",
         counter, "the words after K are not read",
         R"j({"F":"1500 kg/h","S":"1000 kg/h","N":3,"XF":0.06,"YS":0.0})j"},
        {"Recycle and purge: fresh feed F0 = 200 mol/s with zA = 0.95 (rest water), single-pass conversion X = 0.3, "
         "purge fraction f = 0.05. Recycle flow R?",
         recycle, "the words after zA are not read", R"j({"F0":"200 mol/s","X":0.3,"f":0.05})j"},
        {"Countercurrent extraction, 4 ideal stages: carrier 800 kg/h with 0.05 kg solute/kg solution, 600 kg/h pure "
         "solvent, K = 1.6. Solute ratio in the final raffinate?",
         counter, "could not be placed", R"j({"F":"800 kg/h","S":"600 kg/h","K":1.6,"N":4})j"},
        {"Countercurrent extraction, 4 ideal stages: carrier 800 kg/h is cut from 0.05 to 0.01 kg solute/kg carrier, "
         "600 kg/h pure solvent, K = 1.6. Fraction extracted?",
         counter, "could not be placed", R"j({"F":"800 kg/h","S":"600 kg/h","K":1.6,"N":4})j"},
        {"Countercurrent extraction, 4 ideal stages: carrier 800 kg/h, final raffinate 0.01 kg solute/kg carrier, "
         "600 kg/h pure solvent, K = 1.6. Fraction extracted?",
         counter, "describe a result, not XF", R"j({"F":"800 kg/h","S":"600 kg/h","K":1.6,"N":4,"YS":0.0})j"},
        {"Countercurrent extraction, 4 ideal stages: carrier 800 kg/h with 0.05 kg solute/kg carrier, 600 kg/h "
         "nearly pure solvent, K = 1.6. Solute ratio in the final raffinate?",
         counter, "'nearly'", R"j({"F":"800 kg/h","K":1.6,"N":4,"XF":0.05})j"},
        {"Countercurrent extraction, 4 ideal stages: carrier 800 kg/h with 0.05 kg solute/kg carrier, solvent 600 "
         "kg/h, K = 1.6. Solute ratio in the final raffinate?",
         counter, "it needs: YS", R"j({"F":"800 kg/h","S":"600 kg/h","K":1.6,"N":4,"XF":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "M = [...]" is the usual letter for molar masses: it names the one input
// whose meaning is molar masses (MW), read in its unit or doubted in another.
TEST(PlacedValues, MolarMassesWrittenM) {
    constexpr const char* mass_to_mole = "chemeng_mass_to_mole_fractions";
    const Answered answered[] = {
        {"Mass fractions w = [0.2, 0.8], M = [58.12, 30.07] g/mol. Mole fractions?", mass_to_mole, "z",
         R"j({"w":[0.2,0.8],"MW":[58.12,30.07]})j"},
        {"Mass fractions w = [0.2, 0.8], M = [58.12, 30.07] kg/kmol. Mean molar mass?", mass_to_mole, "MW_mean",
         R"j({"w":[0.2,0.8],"MW":[58.12,30.07]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Mass fractions w = [0.2, 0.8], M = [58.12, 30.07] kg. Mean molar mass?", mass_to_mole,
         "the unit written after the list of MW is not the one it is read in", R"j({"w":[0.2,0.8]})j"},
        {"Mass fractions w = [0.2, 0.8], M = [58.12, 30.07] g. Mean molar mass?", mass_to_mole,
         "the unit written after the list of MW is not the one it is read in", R"j({"w":[0.2,0.8]})j"},
        {"Mass fractions w = [0.2, 0.8], M = [0.05812, 0.03007] kg/mol. Mean molar mass?", mass_to_mole,
         "the unit written after the list of MW is not the one it is read in", R"j({"w":[0.2,0.8]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "w = [50, 50] %": mass fractions written as percents right after their own
// symbol, or marked as weight percents, are read as fractions when they make
// the whole mixture. Percents of another basis, a bare "%" after another
// letter, or percents that do not add up to 100 stay doubted.
TEST(PlacedValues, MassFractionsWrittenAsPercents) {
    constexpr const char* mass_to_mole = "chemeng_mass_to_mole_fractions";
    const Answered answered[] = {
        {"w = [60, 30, 10] %, MW = [46.07, 18.02, 92.09] kg/kmol: mole fractions?", mass_to_mole, "z",
         R"j({"w":[0.6,0.3,0.1],"MW":[46.07,18.02,92.09]})j"},
        {"Mass to mole fractions: w = [50, 50] %, MW = [32.042, 18.015] g/mol. What are the mole fractions?",
         mass_to_mole, "z", R"j({"w":[0.5,0.5],"MW":[32.042,18.015]})j"},
        {"w = [25, 75] %, MW = [58.12, 30.07] g/mol. Mean molar mass?", mass_to_mole, "MW_mean",
         R"j({"w":[0.25,0.75],"MW":[58.12,30.07]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"w = [50, 50] mol%, MW = [32.042, 18.015] g/mol: mole fractions?", mass_to_mole,
         "the unit written after the list of w is not the one it is read in", R"j({"MW":[32.042,18.015]})j"},
        {"w = [40, 50] %, MW = [32.042, 18.015] g/mol: mole fractions?", mass_to_mole,
         "the unit written after the list of w is not the one it is read in", R"j({"MW":[32.042,18.015]})j"},
        {"w = [0.5, 0.5] %, MW = [32.042, 18.015] g/mol: mole fractions?", mass_to_mole,
         "the unit written after the list of w is not the one it is read in", R"j({"MW":[32.042,18.015]})j"},
        {"w = [50, 50] % by volume, MW = [32.042, 18.015] g/mol: mole fractions?", mass_to_mole, "'volume'",
         R"j({"MW":[32.042,18.015]})j"},
        {"w = [50, 50] vol%, MW = [32.042, 18.015] g/mol: mole fractions?", mass_to_mole, "'vol'",
         R"j({"MW":[32.042,18.015]})j"},
        {"x = [50, 50] %, MW = [32.042, 18.015] g/mol: mole fractions?", mass_to_mole, "could not be placed",
         R"j({"MW":[32.042,18.015]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "40 wt% ethanol and 60 wt% water": the mass fractions written as weight
// percents of the substances one after the other make the list in that
// order, when they are the whole mixture and the only weight percents of the
// question. A "balance", a share of another basis, a sum short of 100 or a
// second mixture leaves them unread.
TEST(PlacedValues, WeightPercentsOfNamedSubstances) {
    constexpr const char* mass_to_mole = "chemeng_mass_to_mole_fractions";
    const Answered answered[] = {
        {"Mass to mole: 50 wt% methanol, 50 wt% water, MW = [32.04, 18.02] g/mol. Mole fractions?", mass_to_mole,
         "z", R"j({"w":[0.5,0.5],"MW":[32.04,18.02]})j"},
        {"A mixture is 40 wt% ethanol and 60 wt% water; MW = [46.07, 18.02]. Mean molar mass?", mass_to_mole,
         "MW_mean", R"j({"w":[0.4,0.6],"MW":[46.07,18.02]})j"},
        {"Mixture: 20 wt% methanol, 30 wt% ethanol and 50 wt% water, MW = [32.04, 46.07, 18.02] g/mol. Mean molar "
         "mass?",
         mass_to_mole, "MW_mean", R"j({"w":[0.2,0.3,0.5],"MW":[32.04,46.07,18.02]})j"},
        // A solution of one substance in another: the other is the rest.
        {"Mass to mole: 30 wt% ethanol in water, MW = [46.07, 18.015] g/mol. Mole fractions?", mass_to_mole, "z",
         R"j({"w":[0.3,0.7],"MW":[46.07,18.015]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"A mixture is 40 wt% ethanol, balance water; MW = [46.07, 18.02]. Mole fractions?", mass_to_mole,
         "could not be placed", R"j({"MW":[46.07,18.02]})j"},
        {"A mixture is 40 wt% ethanol and 50 wt% water; MW = [46.07, 18.02]. Mole fractions?", mass_to_mole,
         "could not be placed", R"j({"MW":[46.07,18.02]})j"},
        {"A mixture is 40 wt% ethanol and 60 mol% water; MW = [46.07, 18.02]. Mole fractions?", mass_to_mole,
         "could not be placed", R"j({"MW":[46.07,18.02]})j"},
        {"A 40 wt% ethanol and 60 wt% water feed is mixed with 30 wt% ethanol and 70 wt% water; MW = [46.07, "
         "18.02]. Mole fractions?",
         mass_to_mole, "could not be placed", R"j({"MW":[46.07,18.02]})j"},
        {"w = [0.5, 0.5], 40 wt% ethanol and 60 wt% water; MW = [46.07, 18.02]. Mole fractions?", mass_to_mole,
         "could not be placed"},
        {"Mass to mole: 30 wt% ethanol, MW = [46.07, 18.015] g/mol. Mole fractions?", mass_to_mole,
         "could not be placed", R"j({"MW":[46.07,18.015]})j"},
        {"Mass to mole: 30 wt% ethanol in water and methanol, MW = [46.07, 18.015] g/mol. Mole fractions?",
         mass_to_mole, "could not be placed", R"j({"MW":[46.07,18.015]})j"},
        {"Mass to mole: 30 wt% ethanol in a water-methanol mixture, MW = [46.07, 18.015] g/mol. Mole fractions?",
         mass_to_mole, "could not be placed", R"j({"MW":[46.07,18.015]})j"},
        {"Mass to mole: 30 mol% ethanol in water, MW = [46.07, 18.015] g/mol. Mole fractions?", mass_to_mole,
         "could not be placed", R"j({"MW":[46.07,18.015]})j"},
        {"Mass to mole: 30 wt% ethanol in water, MW = [46.07, 18.015, 32.04] g/mol. Mole fractions?", mass_to_mole,
         "the question names 2 substances and gives 3 values of MW"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The benzene and toluene Antoine rows the mole-percent tests below share,
// as a question writes them and as the form reads them.
#define ANT "ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]], units mmHg_degC, base log10"
#define ANT_READ R"j("ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10")j"

// "40 mol% benzene and 60 mol% toluene", "40 mol% benzene, the rest toluene",
// "liquid 40 mol% benzene" of a benzene-toluene system: the mole fractions of
// the liquid, vapour or feed written as mole percents of the components, in
// the order the Antoine rows take them. A share whose phase is not said, a
// phase other than the list's, a share of the second component said first,
// percents that miss 100 or are by mass, a second mixture or a third
// component leave the shares unread.
TEST(PlacedValues, MolePercentsOfNamedComponents) {
    constexpr const char* bubble_p = "chemeng_raoult_bubble_pressure";
    constexpr const char* bubble_t = "chemeng_raoult_bubble_temperature";
    constexpr const char* dew_t = "chemeng_raoult_dew_temperature";
    constexpr const char* flash = "chemeng_raoult_isothermal_flash";
#define ROWS "Antoine log10 mmHg/degC: benzene 6.90565, 1211.033, 220.79; toluene 6.95464, 1344.8, 219.482"
    const Answered answered[] = {
        {"What is the bubble-point pressure at 95 °C of a liquid with 40 mol% benzene and 60 mol% toluene? Antoine "
         "(log10, mmHg, °C): benzene A = 6.90565, B = 1211.033, C = 220.79; toluene A = 6.95464, B = 1344.8, "
         "C = 219.482.",
         bubble_p, "P", R"j({"x":[0.4,0.6],)j" ANT_READ R"j(,"T":"95 °C"})j"},
        {"Benzene-toluene at 95 °C, liquid 40 mol% benzene; " ROWS ". Bubble pressure?", bubble_p, "P",
         R"j({"x":[0.4,0.6],)j" ANT_READ R"j(,"T":"95 °C"})j"},
        {"Bubble pressure at 100 degC of 40 mol% benzene, the rest toluene: " ANT ".", bubble_p, "P",
         R"j({"x":[0.4,0.6],)j" ANT_READ R"j(,"T":"100 degC"})j"},
        {"Bubble temperature of 30 mole percent benzene, 70 mole percent toluene at 101.3 kPa, " ANT "?", bubble_t,
         "T", R"j({"x":[0.3,0.7],)j" ANT_READ R"j(,"P":"101.3 kPa"})j"},
        {"Isothermal flash of 50 mol% benzene, balance toluene, at 95 degC and 1 atm: " ANT ". VF?", flash, "VF",
         R"j({"z":[0.5,0.5],)j" ANT_READ R"j(,"T":"95 degC","P":"1 atm"})j"},
        {"A vapour of 40/60 mol% benzene/toluene is cooled at 1 atm; " ANT ". Dew temperature?", dew_t, "T",
         R"j({"y":[0.4,0.6],)j" ANT_READ R"j(,"P":"1 atm"})j"},
        // The liquid asked about is the one whose shares are given.
        {"Benzene/toluene, " ANT ". Bubble pressure of a liquid with 40 mol% benzene at 95 °C?", bubble_p, "P",
         R"j({"x":[0.4,0.6],)j" ANT_READ R"j(,"T":"95 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Benzene/toluene liquid with 40 mol% toluene; " ROWS ". Bubble temperature at 1 atm?", bubble_t,
         "could not be placed", R"j({)j" ANT_READ R"j(,"P":"1 atm"})j"},
        // The rows named in another order than the shares: neither list is sure.
        {"Benzene-toluene at 95 °C, liquid 40 mol% toluene and 60 mol% benzene; " ROWS ". Bubble pressure?",
         bubble_p, "could not be placed", R"j({"units":"mmHg_degC","base":"log10","T":"95 °C"})j"},
        {"Benzene-toluene at 95 °C, 40 mol% benzene; " ROWS ". Bubble pressure?", bubble_p, "could not be placed",
         R"j({)j" ANT_READ R"j(,"T":"95 °C"})j"},
        {"Dew temperature at 1 atm of a liquid with 40 mol% benzene, the rest toluene: " ANT ".", dew_t,
         "could not be placed", R"j({)j" ANT_READ R"j(,"P":"1 atm"})j"},
        {"Isothermal flash at 95 degC and 1 atm; the liquid has 40 mol% benzene, the rest toluene. " ANT ". VF?",
         flash, "could not be placed", R"j({)j" ANT_READ R"j(,"T":"95 degC","P":"1 atm"})j"},
        {"Benzene/toluene, " ANT ". Bubble pressure of the drum with 40 mol% benzene at 95 °C?", bubble_p,
         "could not be placed", R"j({)j" ANT_READ R"j(,"T":"95 °C"})j"},
        {"Bubble pressure at 100 degC of 40 mol% benzene and 50 mol% toluene: " ANT ".", bubble_p,
         "could not be placed"},
        {"Bubble pressure at 100 degC of 40 wt% benzene and 60 wt% toluene: " ANT ".", bubble_p,
         "could not be placed"},
        {"Bubble pressure at 100 degC of a liquid with 40 mol% benzene and 60 mol% toluene; the vapour is 62 mol% "
         "benzene. " ANT ".",
         bubble_p, "could not be placed"},
        {"Bubble pressure at 100 degC of 40 mol% benzene, the rest toluene; the condenser uses water. " ANT ".",
         bubble_p, "could not be placed", R"j({)j" ANT_READ R"j(,"T":"100 degC"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
#undef ROWS
}

// "60 mol% toluene and 40 mol% benzene ... ant = [[benzene row], [toluene
// row]]": rows that name no component go with the shares in their written
// order only where the rows' vapour pressures bear that order out (the lower
// boiling component's row the higher). Shares written against the rows,
// either way round, and the same with water and methanol, leave the shares
// off the form.
TEST(PlacedValues, MolePercentsBesideUnnamedAntoineRows) {
    constexpr const char* bubble_p = "chemeng_raoult_bubble_pressure";
    constexpr const char* dew_t = "chemeng_raoult_dew_temperature";
    constexpr const char* flash = "chemeng_raoult_isothermal_flash";
#define TNA "ant = [[6.95464, 1344.8, 219.482], [6.90565, 1211.033, 220.79]], units mmHg_degC, base log10"
#define MW "ant = [[8.08097, 1582.271, 239.726], [8.07131, 1730.63, 233.426]], units mmHg_degC, base log10"
#define TNA_READ R"j("ant":[[6.95464,1344.8,219.482],[6.90565,1211.033,220.79]],"units":"mmHg_degC","base":"log10")j"
#define MW_READ R"j("ant":[[8.08097,1582.271,239.726],[8.07131,1730.63,233.426]],"units":"mmHg_degC","base":"log10")j"
    const Answered answered[] = {
        {"Bubble pressure at 95 degC of a liquid of 40 mol% benzene and 60 mol% toluene: " ANT ".", bubble_p, "P",
         R"j({"x":[0.4,0.6],)j" ANT_READ R"j(,"T":"95 degC"})j"},
        {"Bubble pressure at 95 degC of a liquid of 60 mol% toluene and 40 mol% benzene: " TNA ".", bubble_p, "P",
         R"j({"x":[0.6,0.4],)j" TNA_READ R"j(,"T":"95 degC"})j"},
        {"Bubble pressure at 60 degC of a liquid of 40 mol% methanol and 60 mol% water: " MW ".", bubble_p, "P",
         R"j({"x":[0.4,0.6],)j" MW_READ R"j(,"T":"60 degC"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Bubble pressure at 95 degC of a liquid of 60 mol% toluene and 40 mol% benzene: " ANT ".", bubble_p,
         "the Antoine rows name no components"},
        {"Bubble pressure at 95 degC of a liquid of 40 mol% benzene and 60 mol% toluene: " TNA ".", bubble_p,
         "the Antoine rows name no components"},
        {"Isothermal flash of 50 mol% toluene, balance benzene, at 95 degC and 1 atm: " ANT ". VF?", flash,
         "which row goes with which mole percent of z",
         R"j({)j" ANT_READ R"j(,"T":"95 degC","P":"1 atm"})j"},
        {"Isothermal flash of 40 mol% benzene, balance toluene, at 95 degC and 1 atm: " TNA ". VF?", flash,
         "which row goes with which mole percent of z",
         R"j({)j" TNA_READ R"j(,"T":"95 degC","P":"1 atm"})j"},
        {"Dew temperature at 1 atm of a vapour of 30 mol% water, the rest methanol: " MW ".", dew_t,
         "which row goes with which mole percent of y", R"j({)j" MW_READ R"j(})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
#undef TNA
#undef MW
#undef TNA_READ
#undef MW_READ
}

// "the liquid in equilibrium with a vapour is 40 mol% benzene", "the first
// drop of a condensing vapour is ...": shares said in a clause that names
// streams of both phases may be either's, and are left off the form. A
// vapour named in a clause of its own, or a feed that is a mixture of both
// phases, leaves the shares read.
TEST(PlacedValues, MolePercentsOfAStreamBesideTheOtherPhase) {
    constexpr const char* bubble_p = "chemeng_raoult_bubble_pressure";
    constexpr const char* dew_p = "chemeng_raoult_dew_pressure";
    constexpr const char* dew_t = "chemeng_raoult_dew_temperature";
    constexpr const char* flash = "chemeng_raoult_isothermal_flash";
#define ROWS "Antoine log10 mmHg/degC: benzene 6.90565, 1211.033, 220.79; toluene 6.95464, 1344.8, 219.482"
    const Answered answered[] = {
        {"A liquid is heated at 1 atm. The vapour is 40 mol% benzene, 60 mol% toluene. " ROWS ". Dew temperature?",
         dew_t, "T", R"j({"y":[0.4,0.6],)j" ANT_READ R"j(,"P":"1 atm"})j"},
        {"Isothermal flash at 95 degC and 1 atm; the feed, a liquid and vapour mixture, is 50 mol% benzene, the "
         "rest toluene. " ANT ". VF?",
         flash, "VF", R"j({"z":[0.5,0.5],)j" ANT_READ R"j(,"T":"95 degC","P":"1 atm"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"At 95 degC the liquid in equilibrium with a vapour is 40 mol% benzene, 60 mol% toluene. " ROWS
         ". Dew pressure of the vapour?",
         dew_p, "the mole percents are said of a vapour beside a liquid"},
        {"At 95 degC the vapour above a liquid is 60 mol% benzene, the rest toluene. " ROWS
         ". Bubble pressure of the liquid?",
         bubble_p, "the mole percents are said of a liquid beside a vapour"},
        {"The first drop of a condensing vapour at 1 atm is 40 mol% benzene, 60 mol% toluene. " ROWS
         ". Dew temperature?",
         dew_t, "the mole percents are said of a vapour beside a drop", R"j({)j" ANT_READ R"j(,"P":"1 atm"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
#undef ROWS
}

// "the first bubble formed from a liquid is 60 mol% benzene": a bubble is
// vapour, so shares said of it beside the liquid it comes from are not
// sure to be the liquid's. A bubble that names a point or a pressure
// ("bubble point of a liquid with ...") is no stream.
TEST(PlacedValues, AFirstBubbleIsVapourBesideItsLiquid) {
    constexpr const char* bubble_p = "chemeng_raoult_bubble_pressure";
    constexpr const char* bubble_t = "chemeng_raoult_bubble_temperature";
    constexpr const char* flash = "chemeng_raoult_isothermal_flash";
#define ROWS "Antoine (log10, mmHg, °C): benzene 6.90565, 1211.033, 220.79; toluene 6.95464, 1344.8, 219.482"
    const Refused refused[] = {
        {"At 1 atm, the first bubble formed on heating a benzene-toluene liquid is 60 mol% benzene. " ROWS
         ". Bubble-point temperature of the liquid?",
         bubble_t, "the mole percents are said of a liquid beside a bubble", R"j({)j" ANT_READ R"j(,"P":"1 atm"})j"},
        {"Bubbles rising from a boiling benzene-toluene liquid are 55 mol% benzene, the rest toluene. " ROWS
         ". Bubble pressure of the liquid at 95 °C?",
         bubble_p, "the mole percents are said of a liquid beside a bubble"},
        {"At 1 atm the first bubble formed from a benzene-toluene liquid is 60 mol% benzene. " ROWS
         ". Isothermal flash of the liquid at 95 °C, VF?",
         flash, "could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Bubble point at 1 atm of a liquid with 40 mol% benzene, the rest toluene: " ANT ". T?", bubble_t, "T",
         R"j({"x":[0.4,0.6],)j" ANT_READ R"j(,"P":"1 atm"})j"},
        {"Bubble pressure at 100 degC of 40 mol% benzene, the rest toluene: " ANT ".", bubble_p, "P",
         R"j({"x":[0.4,0.6],)j" ANT_READ R"j(,"T":"100 degC"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
#undef ROWS
}

// "benzene ...; toluene ...; o-xylene ...": a table of rows after names is
// read whole. A row after a name the table does not take leaves the matrix
// off the form rather than two of its three rows on it.
TEST(PlacedValues, NamedAntoineRowsReadWholeOrNotAtAll) {
    constexpr const char* bubble_p = "chemeng_raoult_bubble_pressure";
    constexpr const char* dew_t = "chemeng_raoult_dew_temperature";
    // A value with its unit after the last row is no row.
    const Answered answered[] = {
        {"Bubble-point pressure of a liquid of 40 mol% benzene and 60 mol% toluene? Antoine (log10, mmHg, °C): "
         "benzene 6.90565, 1211.033, 220.79; toluene 6.95464, 1344.8, 219.482; temperature 95 °C.",
         bubble_p, "P", R"j({"x":[0.4,0.6],)j" ANT_READ R"j(,"T":"95 °C"})j"},
        {"Dew-point temperature of a vapour of 40 mol% benzene and 60 mol% toluene? Antoine (log10, mmHg, °C): "
         "benzene 6.90565, 1211.033, 220.79; toluene 6.95464, 1344.8, 219.482; pressure 1 atm.",
         dew_t, "T", R"j({"y":[0.4,0.6],)j" ANT_READ R"j(,"P":"1 atm"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Bubble-point pressure at 95 °C of a liquid of 40 mol% benzene, 50 mol% toluene and 10 mol% o-xylene? "
         "Antoine (log10, mmHg, °C): benzene 6.90565, 1211.033, 220.79; toluene 6.95464, 1344.8, 219.482; "
         "o-xylene 6.99891, 1474.679, 213.686.",
         bubble_p, "could not be placed",
         R"j({"x":[0.4,0.5,0.1],"units":"mmHg_degC","base":"log10","T":"95 °C"})j"},
        {"Dew-point temperature at 1 atm of a vapour of 40 mol% benzene, 50 mol% toluene and 10 mol% p-xylene? "
         "Antoine (log10, mmHg, °C): benzene 6.90565, 1211.033, 220.79; toluene 6.95464, 1344.8, 219.482; "
         "p-xylene 6.99052, 1453.43, 215.31.",
         dew_t, "could not be placed", R"j({"y":[0.4,0.5,0.1],"units":"mmHg_degC","base":"log10","P":"1 atm"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}
#undef ANT
#undef ANT_READ

// "methanol (32.042 g/mol) and water (18.015 g/mol)": molar masses in
// brackets after the names of the substances make the list of molar masses
// in the order written. Another unit, a molar mass left elsewhere, or counts
// of substances and values that differ leave the reading in doubt.
TEST(PlacedValues, MolarMassesInBracketsAfterNames) {
    constexpr const char* mass_to_mole = "chemeng_mass_to_mole_fractions";
    const Answered answered[] = {
        {"Mass fractions w = [0.5, 0.5] of methanol (32.042 g/mol) and water (18.015 g/mol): mole fractions?",
         mass_to_mole, "z", R"j({"w":[0.5,0.5],"MW":[32.042,18.015]})j"},
        {"50 wt% methanol (32.04 g/mol) and 50 wt% water (18.015 g/mol): mole fractions?", mass_to_mole, "z",
         R"j({"w":[0.5,0.5],"MW":[32.04,18.015]})j"},
        {"Mixture 40 wt% ethanol (46.07 kg/kmol), 60 wt% water (18.015 kg/kmol). Mean molar mass?", mass_to_mole,
         "MW_mean", R"j({"w":[0.4,0.6],"MW":[46.07,18.015]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Mass fractions w = [0.5, 0.5] of methanol (0.032 kg/mol) and water (0.018 kg/mol): mole fractions?",
         mass_to_mole, "could not be placed"},
        {"Mass fractions w = [0.5, 0.5] of methanol (32.042 g/mol) and water (18.015 g/mol); ethanol is 46.07 "
         "g/mol. Mole fractions?",
         mass_to_mole, "could not be placed", R"j({"w":[0.5,0.5]})j"},
        {"Mass fractions w = [0.5, 0.3, 0.2] of methanol (32.042 g/mol), water (18.015 g/mol) and ethanol. Mole "
         "fractions?",
         mass_to_mole, "the question names 2 substances and gives 3 values of w"},
        {"60 wt% ethanol, 30 wt% water, 10 wt% glycerol with molar masses 46.07 and 18.02 g/mol: mole fractions?",
         mass_to_mole, "the question names 3 substances and gives 2 values of MW"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Mass fractions 0.3 and 0.7": two numbers with no unit under a plural
// noun and the word before it that name one list input only are that list.
// The same two numbers tied to streams ("in the feed", "of the feed and
// product"), under a name of another basis, or in counts and sums the
// computation does not take are not answered; so is a pair beside a list
// of another count.
TEST(PlacedValues, TwoItemListsUnderTheNameOfTheirInput) {
    constexpr const char* mass_to_mole = "chemeng_mass_to_mole_fractions";
    const Answered answered[] = {
        {"Mass fractions 0.3 and 0.7, molar masses 44.01 and 28.01 kg/kmol. Mean molar mass?", mass_to_mole,
         "MW_mean", R"j({"w":[0.3,0.7],"MW":[44.01,28.01]})j"},
        {"Mass fractions 0.5 and 0.5 of methanol and water, molar masses 32.04 and 18.02 g/mol. Mean molar mass?",
         mass_to_mole, "MW_mean", R"j({"w":[0.5,0.5],"MW":[32.04,18.02]})j"},
        {"Mass fractions 0.3 and 0.7, molar masses 44.01 and 28.01 g/mol. Mole fractions?", mass_to_mole, "z",
         R"j({"w":[0.3,0.7],"MW":[44.01,28.01]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Mass fractions 0.3 and 0.7 in the feed, molar masses 44.01 and 28.01 g/mol. Mean molar mass?",
         mass_to_mole, "could not be placed"},
        {"Mass fractions 0.3 and 0.7 of the feed and product, molar masses 44.01 and 28.01 g/mol. Mean molar "
         "mass?",
         mass_to_mole, "could not be placed"},
        {"Mole fractions 0.3 and 0.7, molar masses 44.01 and 28.01 g/mol. Mean molar mass?", mass_to_mole,
         "could not be placed"},
        {"Fractions 0.3 and 0.7, molar masses 44.01 and 28.01 g/mol. Mean molar mass?", mass_to_mole,
         "could not be placed"},
        {"Mass fractions 0.3 and 0.7, w = [0.4, 0.6], molar masses 44.01 and 28.01 g/mol. Mean molar mass?",
         mass_to_mole, "may be one more item of w"},
        // Three molar masses to two fractions: the pair is no list beside them.
        {"Mass fractions 0.3 and 0.7, molar masses 44.01, 28.01 and 18.02 g/mol. Mean molar mass?", mass_to_mole,
         "2 stated value(s) could not be placed"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // Read as written, fractions that do not make up a whole come back from
    // the computation refused, with no value.
    const std::pair<const char*, const char*> invalid[] = {
        {"Mass fractions 0.3 and 0.6, molar masses 44.01 and 28.01 g/mol. Mean molar mass?", "must sum to 1"},
    };
    for (const auto& [question, why] : invalid) {
        const json::Value result = ask_expect::asked(question);
        SCOPED_TRACE(question);
        EXPECT_EQ(result["outcome"], json::Value("INVALID_INPUT")) << json::write(result);
        ASSERT_TRUE(result["message"].is_string());
        EXPECT_NE(result["message"].as_string().find(why), std::string::npos) << json::write(result);
    }
}

TEST(PlacedValues, ListsRunOverCommasAfterAnEqualsSign) {
    const char* rachford = "chemeng_rachford_rice_flash";
    const char* rr_inputs = R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j";
    const Answered answered[] = {
        {"Rachford-Rice: z = 0.5, 0.3, 0.2; K = 1.685, 0.742, 0.532. Vapour fraction?", rachford, "VF", rr_inputs},
        {"Rachford-Rice: z = 0.5, 0.3, 0.2, K = 1.685, 0.742, 0.532. Vapour fraction?", rachford, "VF", rr_inputs},
        {"Wilson K flash: z = 0.3, 0.4, 0.3; Tc = 190.564, 369.83, 507.6 K; Pc = 45.99, 42.48, 30.25 bar; "
         "omega = 0.011, 0.152, 0.3; T = 300 K; P = 20 bar. V/F?",
         "chemeng_wilson_k_flash", "VF",
         R"j({"z":[0.3,0.4,0.3],"Tc":[190.564,369.83,507.6],"Pc":[45.99,42.48,30.25],"omega":[0.011,0.152,0.3],)j"
         R"j("p_unit":"bar","T":"300 K","P":"20 bar"})j"},
        {"Modified Raoult: x = 0.4, 0.6, gamma = 1.8, 1.2, Psat = [55, 30] kPa. Bubble P?",
         "chemeng_modified_raoult_bubble_pressure", "P",
         R"j({"x":[0.4,0.6],"gamma":[1.8,1.2],"Psat":[55,30],"p_unit":"kPa"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        // Three shares and two K-values: one is lost, or two data run together.
        {"Rachford-Rice: z = 0.3, 0.3, 0.4 ; K = 3.5, 1.1 ; V/F?", rachford, "5 stated value(s) could not be placed",
         "{}"},
        {"Rachford-Rice: z = 0.5, 0.3, 0.2; K = 1.685, 0.742, 1. V/F?", rachford,
         "3 stated value(s) could not be placed", R"j({"z":[0.5,0.3,0.2]})j"},
        {"Rachford-Rice: z = 0.5, 0.3, 0.2; K = 1,685, 0,742, 0,532. V/F?", rachford,
         "may be a decimal comma or a thousands separator", R"j({"z":[0.5,0.3,0.2]})j"},
        {"Pitzer: T = 452.0, 460.0 K, Tc = 645.6 K, omega = 0.35. Hvap?", "chemeng_pitzer_heat_of_vaporization",
         "1 stated value(s) could not be placed", R"j({"Tc":"645.6 K","omega":0.35})j"},
        {"Antoine: A, B, C = 8.07131, 1730.63, 233.426 (mmHg, degC, log10). Psat at 100 degC?",
         "chemeng_antoine_vapour_pressure", "are given to A, B, C in one assignment"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "t = 0, 1, 2, 4 min": three or more items over commas after an "=" are
// the list, whole numbers as well as decimals, and after another value's
// unit ("dead time 1 min, t = ..."). Two whole numbers may open other data,
// an item joined by "and" after the run is one more of it, a list under a
// single value's name is no value of it, and lists that pair item by item
// but differ in length stay unanswered.
TEST(PlacedValues, WholeNumbersRunOverCommasAfterAnEqualsSign) {
    const char* step_fit = "chemeng_first_order_step_fit";
    const char* pid = "chemeng_pid_controller_output";
    const Answered answered[] = {
        {"Cake filtration fit: t = 20, 45, 75, 110, 150 s; V = 0.5, 1.0, 1.5, 2.0, 2.5 L; A = 0.05 m2; dP = 300 "
         "kPa; mu = 0.9 mPa s; c = 25 kg/m3. alpha?",
         "chemeng_filtration_constants_fit", "alpha",
         R"j({"t":[20,45,75,110,150],"V":[0.5,1.0,1.5,2.0,2.5],"t_unit":"s","v_unit":"L","A":"0.05 m^2",)j"
         R"j("dP":"300 kPa","mu":"0.9 mPa*s","c":"25 kg/m^3"})j"},
        {"Step test: M = 5, dead time 1 min, t = 0, 1, 2, 3, 4, 6, 8, 12, 20 min, y = 0, 0, 1.7, 3.1, 4.3, 6.0, "
         "7.1, 8.4, 9.1. Time constant?",
         step_fit, "tau",
         R"j({"t":[0,1,2,3,4,6,8,12,20],"y":[0,0,1.7,3.1,4.3,6.0,7.1,8.4,9.1],"t_unit":"min","M":5.0,)j"
         R"j("theta":"1 min"})j"},
        {"PID output: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, bias = 50, e = 1, 0.8, 0.5, 0.3. Last output?", pid,
         "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"PID output: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, bias = 50, e = 1, 0.8, 0.5 and 0.3. Last output?",
         pid, "it needs: e", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","bias":50.0})j"},
        {"Horner build-up analysis: shut-in times dt = 2, 4, 8, 16 and 24 h, pws = [2960, 3015, 3069, 3122, 3150] "
         "psi, tp = 500 h, q = 300 bbl/day, mu = 0.8 cP, h = 20 ft. Permeability?",
         "chemeng_horner_buildup", "it needs: dt"},
        {"PID output: Kc = 2, 3, 4, tauI = 10 s, tauD = 1 s, dt = 1 s, bias = 50, e = [1, 0.8, 0.5, 0.3]. Last "
         "output?",
         pid, "it needs: Kc", R"j({"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"Pitzer: T = 452, 460 K, Tc = 645.6 K, omega = 0.35. Hvap?", "chemeng_pitzer_heat_of_vaporization",
         "it needs: T", R"j({"Tc":"645.6 K","omega":0.35})j"},
        {"Step test: M = 5, dead time 1 min, t = 0, 1, 2, 3, 4, 6, 8, 12, 20 min, y = 0, 0, 1.7, 3.1, 4.3, 6.0, "
         "7.1, 8.4, 9.1, 9.3. Time constant?",
         step_fit, "it needs: t, y", R"j({"t_unit":"min","M":5.0,"theta":"1 min"})j"},
        {"Step test: M = 5, dead time 1 min, t = 0,1,2,3,4,6,8,12,20 min, y = 0, 0, 1.7, 3.1, 4.3, 6.0, 7.1, 8.4, "
         "9.1. Time constant?",
         step_fit, "may be a decimal comma"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "taus = 2; 0,5; 4 s": numbers parted by semicolons after an "=", with no
// brackets, are the whole list where every item is a plain number, one unit
// ends them and their clause ends there; read alone, the name would keep
// only its first item. A run with a unit on each item, an item joined by
// "and", words after it, or a comma that may group thousands leaves the list
// off the form. A name of one value ends its clause at the semicolon.
TEST(PlacedValues, NumbersOverSemicolonsAfterAnEqualsSignAreTheWholeListOrNone) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    constexpr const char* lag_form = R"j({"K":3.0,"taus":[2,0.5,4],"t_unit":"s","w":"1 rad/s"})j";
    constexpr const char* lag_open = R"j({"K":3.0,"t_unit":"s","w":"1 rad/s"})j";
    constexpr const char* raoult = "chemeng_modified_raoult_bubble_pressure";
    constexpr const char* raoult_open = R"j({"x":[0.2,0.5,0.3],"gamma":[1.3,1.05,1.6],"p_unit":"kPa"})j";
    const Answered answered[] = {
        {"Lags K = 3, taus = 2; 0,5; 4 s. Amplitude ratio at w = 1 rad/s?", lags, "AR", lag_form},
        {"Lags K = 3, taus = 2; 0.5; 4 s, w = 1 rad/s. Amplitude ratio?", lags, "AR", lag_form},
        {"Lags K = 3, taus = 2; 0,5; 4 s; w = 1 rad/s. Amplitude ratio?", lags, "AR", lag_form},
        {"Lags K = 3, taus = [2; 0,5; 4] s. Amplitude ratio at w = 1 rad/s?", lags, "AR", lag_form},
        {"Modified Raoult: x = 0,2; 0,5; 0,3, gamma = 1,3; 1,05; 1,6, Psat = 8; 14,7; 5 kPa. Bubble pressure?", raoult,
         "P", R"j({"x":[0.2,0.5,0.3],"gamma":[1.3,1.05,1.6],"Psat":[8,14.7,5],"p_unit":"kPa"})j"},
        {"PID output: Kc = 2, tauI = 10 s, tauD = 1 s, dt = 1 s, e = 1; 0,8; 0,5; 0,3, bias = 50. Last controller "
         "output u_last?",
         "chemeng_pid_controller_output", "u_last",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1,0.8,0.5,0.3],"bias":50.0})j"},
        {"Recycle loop: F0 = 100 mol/s, zA = 0.98, X = 0.25; 10 % of the separator overhead is purged. Recycle flow?",
         "chemeng_recycle_purge", "R", R"j({"F0":"100 mol/s","zA":0.98,"X":0.25,"f":0.1})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Lags K = 3, taus = 2; 0,5 s; 4 s, w = 1 rad/s. Amplitude ratio?", lags,
         "the numbers 2; 0.5; 4 after taus are parted by semicolons", lag_open},
        {"Lags K = 3, taus = 2; 4 s and 0,5 s. Amplitude ratio at w = 1 rad/s?", lags,
         "the numbers 2; 4 after taus are parted by semicolons", lag_open},
        {"Lags K = 3, taus = 2; 0,5; 4 s each doubled. Amplitude ratio at w = 1 rad/s?", lags,
         "the numbers 2; 0.5; 4 after taus are parted by semicolons", lag_open},
        {"Lags K = 3, taus = 2,5; 1,000; 4 s. Amplitude ratio at w = 1 rad/s?", lags, "are parted by semicolons",
         lag_open},
        {"Modified Raoult: x = 0,2; 0,5; 0,3, gamma = 1,3; 1,05; 1,6, Psat = 8 kPa; 14,7 kPa; 5 kPa. Bubble pressure?",
         raoult, "the numbers 8; 14.7; 5 after Psat are parted by semicolons", raoult_open},
        {"Modified Raoult: x = 0,2; 0,5; 0,3, gamma = 1,3; 1,05; 1,6, Psat = 8; 14,7; 5 kPa for the first two. "
         "Bubble pressure?",
         raoult, "the numbers 8; 14.7; 5 after Psat are parted by semicolons", raoult_open},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "z = [40 %, 60 %]": a list whose every item is in per cent is the list of
// fractions, the point moved in the digits. A list that mixes per cent and
// fractions, or shares that do not make up a whole, are not answered.

TEST(PlacedValues, ListsOfSharesInPerCent) {
    const char* rachford = "chemeng_rachford_rice_flash";
    const Answered answered[] = {
        {"Rachford-Rice: z = [40 %, 60 %], K = [2.1, 0.45]. V/F?", rachford, "VF",
         R"j({"z":[0.4,0.6],"K":[2.1,0.45]})j"},
        {"Rachford-Rice flash, z = [50%, 30%, 20%], K = [1.685, 0.742, 0.532]. What is VF?", rachford, "VF",
         R"j({"z":[0.5,0.3,0.2],"K":[1.685,0.742,0.532]})j"},
        {"Rachford-Rice: z = [12.5 %, 87.5 %], K = [12, 0.5]. V/F?", rachford, "VF",
         R"j({"z":[0.125,0.875],"K":[12,0.5]})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Rachford-Rice: z = [40 %, 0.6], K = [2.1, 0.45]. V/F?", rachford, "a list that is not a list of numbers",
         R"j({"K":[2.1,0.45]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const json::Value short_of_whole = ask_expect::asked("Rachford-Rice: z = [40 %, 50 %], K = [2.1, 0.45]. V/F?");
    EXPECT_NE(short_of_whole["outcome"], json::Value("SOLVED"));
}

TEST(PlacedValues, TheFlowingWellPressureWrittenPwfIsPw) {
    constexpr const char* radial = "chemeng_radial_darcy_flow";
    constexpr const char* well = R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi",)j"
                                 R"j("re":"1000 ft","rw":"0.3 ft"})j";
    constexpr const char* open = R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","re":"1000 ft",)j"
                                 R"j("rw":"0.3 ft"})j";
    const Answered answered[] = {
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pwf = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft. Flow rate?",
         radial, "q", well},
        {"Radial Darcy flow: k 100 md, h 30 ft, mu 1.5 cP, pe 3000 psi, pwf 2500 psi, re 1000 ft, rw 0.3 ft. "
         "Productivity index?",
         radial, "PI", well},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, p_wf = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft. Flow rate?",
         radial, "q", well},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pwf (tubing head) = 2500 psi, "
         "re = 1000 ft, rw = 0.3 ft. Flow rate?",
         radial, "'tubing head' beside pw", open},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, pwf = 2400 psi, "
         "re = 1000 ft, rw = 0.3 ft. Flow rate?",
         radial, "pw is given twice", open},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pwf = 2500 psig, re = 1000 ft, "
         "rw = 0.3 ft. Flow rate?",
         radial, "pw needs a unit of its kind", open},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pwh = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft. Flow rate?",
         radial, "it needs: pw", open},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pwf = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft. Flow rate if pwf drops to 2000 psi?",
         radial, "it needs: pw", open},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The medium that heats a batch at a constant temperature fills the jacket:
// "with a jacket at 120 °C" gives the medium's temperature as "steam at
// 120 °C" does. A jacket said at a temperature beside the steam's, a jacket
// whose temperature changes, a jacket holding the charge's start, and the
// jacket's outlet or a rough value leave the temperatures open.

TEST(PlacedValues, AJacketAtATemperatureIsTheHeatingMediumsTemperature) {
    constexpr const char* heating_time = "chemeng_batch_heating_time";
    const Answered answered[] = {
        {"How long does it take to heat 1000 kg of water (cp 4180 J/(kg K)) from 20 °C to 80 °C with a jacket at "
         "120 °C and UA = 2 kW/K?",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2 kW/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
        {"How long to heat 1000 kg of water (cp 4180 J/(kg K)) from 20 °C to 80 °C, jacket at 120 °C, UA = 2 kW/K?",
         heating_time, "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2 kW/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* open = R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2 kW/K"})j";
    const Refused refused[] = {
        {"How long to heat 1000 kg of water (cp 4180 J/(kg K)) from 20 °C to 80 °C with a jacket at 120 °C and "
         "steam at 130 °C, UA = 2 kW/K?",
         heating_time, "it needs: T_s, T0, T", open},
        {"How long to heat 1000 kg of water (cp 4180 J/(kg K)) from 20 °C to 80 °C with a jacket at 120 °C falling "
         "to 110 °C, UA = 2 kW/K?",
         heating_time, "it needs: T_s, T0, T", open},
        {"How long to heat 1000 kg of water (cp 4180 J/(kg K)) in a jacket at 20 °C to 80 °C with steam at 120 °C, "
         "UA = 2 kW/K?",
         heating_time, "it needs: T_s, T0, T", open},
        {"How long to heat 1000 kg of water (cp 4180 J/(kg K)) from 20 °C to 80 °C with a jacket at about 120 °C, "
         "UA = 2 kW/K?",
         heating_time, "'about' 120 °C"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A nominal decline rate per month ("0.02 per month", "0.04 1/month") is read
// as twelve times the rate per year where the rate is asked after a time also
// counted in months: the decline rate times the time is then the same
// whatever a month's length. A time in years, a cumulative volume (the daily
// initial rate over the monthly decline), an effective rate, a percent per
// month and a rate per month of something else leave the rate unread.

TEST(PlacedValues, ADeclinePerMonthIsReadOverATimeInMonths) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    constexpr const char* hyperbolic = "chemeng_hyperbolic_decline";
    const Answered answered[] = {
        {"Exponential decline, qi = 500 m3/d, D = 0.02 per month, t = 18 months. Rate?", exponential, "q",
         R"j({"qi":"500 m^3/day","Di":"0.24 1/yr","t":"1.5 yr"})j"},
        {"Hyperbolic decline: qi = 500 bbl/day, Di = 0.04 1/month, b = 0.8, t = 24 months. q?", hyperbolic, "q",
         R"j({"qi":"500 bbl/day","Di":"0.48 1/yr","b":0.8,"t":"2 yr"})j"},
        {"Arps with b = 0.3: initial 2000 bbl/day, initial nominal decline 0.04 per month, 24 months on. q?",
         hyperbolic, "q", R"j({"qi":"2000 bbl/day","Di":"0.48 1/yr","b":0.3,"t":"2 yr"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Exponential decline, qi = 500 m3/d, Di = 0.02 per month, t = 1.5 yr. Rate?", exponential,
         "Di per month, which in a time not counted in months", R"j({"qi":"500 m^3/day","t":"1.5 yr"})j"},
        {"Exponential decline, qi = 500 m3/d, Di = 0.02 per month, t = 18 months. Cumulative production Np?",
         exponential, "Di per month, which in a cumulative volume", R"j({"qi":"500 m^3/day","t":"1.5 yr"})j"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 0.02 per month effective, t = 24 months. q?", exponential,
         "it needs: Di"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 2.5 %/month, t = 24 months. q?", exponential, "it needs: Di"},
        {"Arps with b = 0,3: initial 2000 bbl/day, initial nominal decline 0,04 per month, 24 months on. q?",
         hyperbolic, "it needs: Di"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Horner plot" is the plot the build-up analysis named for Horner draws, not
// the "p/z plot" of another capability; a plot of another name (p/z, MDH,
// Cartesian) still names something the analysis does not say.

TEST(PlacedValues, APlotNamedForTheMethodsOwnNameIsItsOwn) {
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* data = R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h",)j"
                                 R"j("p_unit":"psi","tp":"500 h","q":"0.000552 m^3/s","mu":"0.8 cP","h":"20 ft"})j";
    const Answered answered[] = {
        {"Horner plot: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp = 500 h, "
         "q = 0.000552 m^3/s, mu = 0.8 cP, h = 20 ft. Extrapolated pressure p*?",
         horner, "p_star", data},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"p/z plot: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, tp = 500 h, "
         "q = 0.000552 m^3/s, mu = 0.8 cP, h = 20 ft. Extrapolated pressure p*?",
         horner, "names 'plot'", data},
        {"Horner build-up, MDH plot: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, "
         "tp = 500 h, q = 0.000552 m^3/s, mu = 0.8 cP, h = 20 ft. Extrapolated pressure p*?",
         horner, "names 'plot'", data},
        {"Build-up data on a Cartesian plot: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, "
         "tp = 500 h, q = 0.000552 m^3/s, mu = 0.8 cP, h = 20 ft. Extrapolated pressure p*?",
         horner, "names 'plot'", data},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Di = 0.3 1/yr (nominal)": one word in brackets that the input's own
// meaning says, and no other input's, is what the value already is. A word
// of another meaning ("effective"), one that two inputs share ("initial"
// of qi and Di alike, "liquid" of T0, m and cp) or a second word leaves the
// value off the form.
TEST(PlacedValues, ABracketedWordOfTheInputsOwnMeaningIsRead) {
    constexpr const char* exponential = "chemeng_exponential_decline";
    const Answered answered[] = {
        {"Exponential decline: qi = 500 bbl/day, Di = 0.3 1/yr (nominal). Rate after 2 years?", exponential, "q",
         R"j({"qi":"500 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Exponential decline: q_i = 1000 bbl/d, D_i = 0.3 yr⁻¹ (nominal), t = 2 yr. Rate q?", exponential, "q",
         R"j({"qi":"1000 bbl/day","Di":"0.3 yr^-1","t":"2 yr"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C (initial), "
         "t = 1 h. T?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const char* no_rate = R"j({"qi":"500 bbl/day","t":"2 yr"})j";
    const Refused refused[] = {
        {"Exponential decline: qi = 500 bbl/day, Di = 0.3 1/yr (effective). Rate after 2 years?", exponential,
         "the words after Di are not read", no_rate},
        {"Exponential decline: qi = 500 bbl/day, Di = 0.3 1/yr (nominal annual). Rate after 2 years?", exponential,
         "the words after Di are not read", no_rate},
        {"Exponential decline: qi = 500 bbl/day (initial), Di = 0.3 1/yr. Rate after 2 years?", exponential,
         "the words after qi are not read", R"j({"Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, T0 = 20 °C (liquid), "
         "t = 1 h. T?",
         "chemeng_batch_heating_temperature", "the words after T0 are not read",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","t":"1 h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "q = 300 bbl/day (reservoir conditions)": a remark that says again the basis
// the rate's meaning states is read with the value. A denial, another basis
// (stock tank) or another moment (after shut-in) in the remark leaves q open.

TEST(PlacedValues, ARemarkRestatingTheReservoirBasisIsRead) {
    constexpr const char* horner = "chemeng_horner_buildup";
    constexpr const char* head = "Horner build-up: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, "
                                 "tp = 500 h, q = 300 bbl/day ";
    constexpr const char* tail = ", mu = 0.8 cP, h = 20 ft. Permeability?";
    const std::string read = R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi",)j"
                             R"j("tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j";
    for (const char* remark : {"(reservoir conditions)", "(at reservoir conditions)", "(reservoir)"}) {
        const std::string question = std::string(head) + remark + tail;
        expect_answered({question.c_str(), horner, "k", read.c_str()});
    }
    for (const char* remark : {"(not at reservoir conditions)", "(stock tank)", "(after shut-in)"}) {
        const std::string question = std::string(head) + remark + tail;
        expect_refused({question.c_str(), horner, "it needs: q"});
    }
}

// "10 mol, 300 K to 500 K.": a range that is a clause of its own, between
// commas, runs from the initial to the final value as "from ... to" does;
// a third value of the kind, a change ("by"), or words after the range
// that say whose it is leave the ends unread.
TEST(PlacedValues, ARangeWrittenAsAClauseOfItsOwn) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const ask_expect::Answered answered[] = {
        {"Sensible heat: 10 mol, cp = 29 + 0.002 T J/(mol K), 300 K to 500 K. Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, 300 K to 500 K. What is Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);

    const ask_expect::Refused refused[] = {
        {"Sensible heat: 10 mol at 350 K, cp = 29 + 0.002 T J/(mol K), 300 K to 500 K. Q?", sensible,
         "it needs: T1, T2", R"j({"n":"10 mol","a":29.0,"b":0.002})j"},
        {"Sensible heat: 10 mol, cp = 29 + 0.002 T J/(mol K), heated by 300 K to 500 K. Q?", sensible,
         "not a level", R"j({"n":"10 mol","a":29.0,"b":0.002})j"},
        {"Sensible heat: 10 mol, cp = 29 + 0.002 T J/(mol K), 300 K to 500 K of steam. Q?", sensible,
         "it needs: T1, T2", R"j({"n":"10 mol","a":29.0,"b":0.002})j"},
    };
    for (const ask_expect::Refused& q : refused) ask_expect::expect_refused(q);
}

TEST(PlacedValues, TheReactionOfItsOrderAndTheWayBack) {
    constexpr const char* cstr = "chemeng_cstr_volume_first_order";
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    const Answered answered[] = {
        {"What CSTR volume gives 85% conversion for a first-order reaction with k = 0.3 1/h and v0 = 2 m^3/h?", cstr,
         "V", R"({"v0":"2 m^3/h","k":"0.3 1/h","X":0.85})"},
        {"What CSTR volume gives 90% conversion for a first-order liquid reaction, k = 0.001 s^-1, feed 10 L/s?",
         cstr, "V", R"({"v0":"10 L/s","k":"0.001 s^-1","X":0.9})"},
        {"A <-> B in a batch, first order both ways: k1 = 0.002 s^-1 forward, k2 = 0.001 s^-1 back, CA0 = 1 mol/L, "
         "no B at the start. Concentration of B after 5 min?",
         reversible, "CB", R"({"k1":"0.002 s^-1","k2":"0.001 s^-1","CA0":"1 mol/L","CB0":"0 mol/m^3","t":"5 min"})"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"What CSTR volume gives 85% conversion for a first-order side reaction with k = 0.3 1/h and v0 = 2 m^3/h?",
         cstr, "'side'"},
        {"What CSTR volume gives 85% conversion for a reaction with k = 0.3 1/h and v0 = 2 m^3/h?", cstr,
         "'reaction' after the value of X"},
        {"What CSTR volume gives 85% conversion for a second-order reaction with k = 0.3 1/h and v0 = 2 m^3/h?",
         "chemeng_cstr_volume_second_order", "it needs: k, CA0"},
        {"A <-> B in a batch, first order both ways: k1 = 0.002 s^-1 back, k2 = 0.001 s^-1 forward, CA0 = 1 mol/L, "
         "no B at the start. Concentration of B after 5 min?",
         reversible, "'back' after the value of k1"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(PlacedValues, SubstancesNumberedInParenthesesAreComponentLabels) {
    const char* antoine = R"(ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]], units mmHg_degC, base log10)";
    const std::string bubble = std::string("Raoult bubble-point pressure of benzene (1) and toluene (2): x = [0.4, 0.6], ") +
        antoine + ", T = 95 degC. Bubble pressure?";
    const std::string three = std::string("Raoult bubble-point pressure of benzene (1) and toluene (2): x = [0.3, 0.6, "
                                           "0.1], ") +
        antoine + ", T = 95 degC. Bubble pressure?";
    const std::string swapped = std::string("Raoult bubble-point pressure of toluene (2) and benzene (1): x = [0.4, 0.6], ") +
        antoine + ", T = 95 degC. Bubble pressure?";
    const Answered answered[] = {
        {bubble.c_str(), "chemeng_raoult_bubble_pressure", "P",
         R"({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"95 degC"})"},
        {"For methanol (1)-water (2), x = [0.3, 0.7] and Lam = [[1, 0.43], [0.9, 1]]. Find gamma1.",
         "chemeng_wilson_activity_coefficients", "gamma1", R"({"x":[0.3,0.7],"Lam":[[1,0.43],[0.9,1]]})"},
        {"UNIQUAC for ethanol(1)/water(2), x1 = 0.3: r = 2.1055, 0.92; q = 1.972, 1.40; τ12 = 0.9, τ21 = 1.1. γ1?",
         "chemeng_uniquac_activity_coefficients", "gamma1",
         R"({"x":[0.3,0.7],"r":[2.1055,0.92],"q":[1.972,1.40],"tau":[[1.0,0.9],[1.1,1.0]]})"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {three.c_str(), "chemeng_raoult_bubble_pressure", "the question names 2 substances, but x has 3 items"},
        {swapped.c_str(), "chemeng_raoult_bubble_pressure", "stated value(s) could not be placed"},
        {"For methanol (2 mol) and water (1), x = [0.3, 0.7] and Lam = [[1, 0.43], [0.9, 1]]. Find gamma1.",
         "chemeng_wilson_activity_coefficients", "stated value(s) could not be placed"},
        // Water is component 2: gamma1 is not its coefficient.
        {"For methanol (1)-water (2), x = [0.3, 0.7] and Lam = [[1, 0.43], [0.9, 1]]. Find the activity coefficient "
         "of water.",
         "chemeng_wilson_activity_coefficients", "'water'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(PlacedValues, AValueTheQuestionChangesInWordsLeavesTheForm) {
    const Refused refused[] = {
        {"Three identical pumps in parallel share a total flow of 0.03 m^3/s from p1 = 1 bar to p2 = 5 bar, rho = "
         "1000 kg/m^3, eta = 70 percent. Shaft power of each pump?",
         "chemeng_pump_head", "the question says 'share' of Q",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j"},
        {"Second-order batch: k = 0.02 L/(mol min), the feed at 4 mol/L is diluted with an equal volume of solvent, "
         "target conversion 0.9. Reaction time?",
         "chemeng_batch_time_second_order", "the question says 'diluted' of CA0",
         R"j({"k":"0.02 L/(mol*min)","X":0.9})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/kg.K, UA = 2 kW/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. The UA "
         "of the old coil was 1.5 kW/K. Final temperature with the old coil?",
         "chemeng_batch_heating_temperature", "the question gives UA twice",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
        {"Crosscurrent extraction: 100 kg/s carrier F, fresh solvent S = 25 kg/s to each of N = 3 stages, K = 2, "
         "XF = 0.15. Raffinate leaving the second stage?",
         "chemeng_crosscurrent_extraction", "the question asks about the second stage",
         R"j({"F":"100 kg/s","S":"25 kg/s","K":2.0,"XF":0.15})j"},
        {"Three equal CSTRs in series, each V = 2 m^3, v0 = 10 L/s, first-order k = 0.003 1/s; one tank is bypassed "
         "for cleaning. Overall conversion?",
         "chemeng_cstrs_in_series_first_order", "the question says 'bypassed' of N",
         R"j({"v0":"10 L/s","V":"2 m^3","k":"0.003 1/s"})j"},
        // A second list given in words, with no number after it.
        {"Rachford-Rice: feed z = [0.4, 0.35, 0.25] with K = [2.5, 0.9, 0.3] at 300 K; at 320 K the K-values are "
         "[3.1, 1.2, 0.4]. What is the vapour fraction V/F at 320 K?",
         "chemeng_rachford_rice_flash", "the question gives K twice", "{}"},
    };
    for (const Refused& r : refused) expect_refused(r);
    const Answered answered[] = {
        {"Three equal CSTRs in series, each V = 2 m^3, v0 = 10 L/s, first-order k = 0.003 1/s. Overall conversion?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"10 L/s","V":"2 m^3","k":"0.003 1/s","N":3})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/kg.K, UA = 2 kW/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. Final "
         "temperature?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2 kW/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// "The well produced 300 bbl/day for 500 h": of a build-up test, the rate
// the tested well produced and the time it produced it for are the rate and
// the producing time before the shut-in. Another well, a second rate, a
// time said of something else, a stock-tank rate or a producing time also
// stated by its symbol stay refused.

TEST(PlacedValues, TheRateAWellProducedForATimeIsTheRateBeforeShutIn) {
    constexpr const char* horner = "chemeng_horner_buildup";
    const auto test = [](const char* production, const char* asked) {
        return std::string("Horner build-up: shut-in times dt = [2, 4, 8, 16, 24] h with pws = [2960, 3015, 3069, "
                           "3122, 3150] psi. ") +
            production + "; mu = 0.8 cP, net pay h = 20 ft. " + asked;
    };
    constexpr const char* inputs =
        R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j";
    const std::string reservoir = test("The well produced 300 bbl/day (reservoir) for 500 h", "Extrapolated pressure p*?");
    const std::string at = test("The well produced at 300 bbl/day for 500 h", "Permeability?");
    const Answered answered[] = {
        {reservoir.c_str(), horner, "p_star", inputs},
        {at.c_str(), horner, "k", inputs},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string offset = test("The offset well produced 300 bbl/day for 500 h", "Permeability?");
    const std::string two_rates = test("The well produced 300 bbl/day for 500 h, then 200 bbl/day for 10 h", "Permeability?");
    const std::string cleanup = test("The well produced 300 bbl/day for 500 h after a 10 h cleanup", "Permeability?");
    const std::string stated = test("The well produced 300 bbl/day for 500 h, tp = 480 h", "Permeability?");
    const std::string stock_tank = test("The well produced 300 STB/day for 500 h", "Permeability?");
    const Refused refused[] = {
        {offset.c_str(), horner, "it needs: tp, q"},
        {two_rates.c_str(), horner, "it needs: tp, q"},
        {cleanup.c_str(), horner, "it needs: tp, q"},
        {stated.c_str(), horner, "it needs: q"},
        {stock_tank.c_str(), horner, "'stb'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "Build-up test after 500 h of production at 300 rb/d": a test or shut-in
// said to come after a time of production at a rate names the producing
// time and the rate before the shut-in. A time of shut-in, another well's
// test, a second rate, a stock-tank rate, words after the rate and a
// producing time also stated by its symbol stay refused.

TEST(PlacedValues, ATestAfterATimeOfProductionAtARateNamesTheRateBeforeShutIn) {
    constexpr const char* horner = "chemeng_horner_buildup";
    const auto test = [](const char* production, const char* asked) {
        return std::string(production) +
            ", mu = 0.8 cP, h = 20 ft. Shut-in times 2, 4, 8, 16, 24 h, pressures 2960, 3015, 3069, 3122, 3150 psia. " +
            asked;
    };
    constexpr const char* inputs =
        R"j({"dt":[2.0,4.0,8.0,16.0,24.0],"pws":[2960.0,3015.0,3069.0,3122.0,3150.0],"t_unit":"h","p_unit":"psi","tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j";
    const std::string production = test("Buildup test after 500 h of production at 300 rb/d (reservoir)", "Permeability?");
    const std::string flow = test("A build-up test after 500 hours of flow at 300 reservoir bbl/day", "Extrapolated pressure p*?");
    const std::string barrels = test("Build-up after 500 h at 300 rb/day (reservoir barrels)", "Permeability?");
    const std::string shut_in = test("Horner: shut-in after 500 h at 300 bbl/d", "Permeability?");
    const Answered answered[] = {
        {production.c_str(), horner, "k", inputs},
        {flow.c_str(), horner, "p_star", inputs},
        {barrels.c_str(), horner, "k", inputs},
        {shut_in.c_str(), horner, "k", inputs},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string offset = test("The offset well's build-up after 500 h at 300 bbl/d", "Permeability?");
    const std::string named_well = test("Well B build-up after 500 h at 300 bbl/d", "Permeability?");
    const std::string two_rates = test("Build-up after 500 h at 300 bbl/d and 20 h at 150 bbl/d", "Permeability?");
    const std::string stock_tank = test("Build-up after 500 h at 300 STB/d (stock tank)", "Permeability?");
    const std::string surface = test("Build-up after 500 h at 300 bbl/d surface rate", "Permeability?");
    const std::string stated = test("Build-up after 500 h at 300 bbl/d, tp = 480 h", "Permeability?");
    const Refused refused[] = {
        {offset.c_str(), horner, "it needs: tp, q"},
        {named_well.c_str(), horner, "it needs: tp, q"},
        {two_rates.c_str(), horner, "it needs: tp, q"},
        {stock_tank.c_str(), horner, "it needs: tp, q"},
        {surface.c_str(), horner, "it needs: tp, q"},
        {stated.c_str(), horner, "it needs: q"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// "q = 300 rb/d": a rate in reservoir barrels a day is a barrel a day
// measured at reservoir conditions. "rb/STB" (a formation volume factor),
// a bare volume "rb" and a prefixed "Mrb/d" stay unread as a rate.

TEST(PlacedValues, AReservoirBarrelRateIsABarrelADay) {
    constexpr const char* horner = "chemeng_horner_buildup";
    const auto test = [](const char* rate) {
        return std::string("Horner build-up: dt = [2, 4, 8, 16, 24] h, pws = [2960, 3015, 3069, 3122, 3150] psi, "
                           "q = ") +
            rate + ", tp = 500 h, mu = 0.8 cP, h = 20 ft. Permeability?";
    };
    const std::string per_d = test("300 rb/d");
    const std::string per_day = test("300 rb/day");
    constexpr const char* inputs =
        R"j({"dt":[2,4,8,16,24],"pws":[2960,3015,3069,3122,3150],"t_unit":"h","p_unit":"psi","tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j";
    const Answered answered[] = {
        {per_d.c_str(), horner, "k", inputs},
        {per_day.c_str(), horner, "k", inputs},
        {"Line-source drawdown: q = 500 rb/d, mu = 1.5 cP, k = 50 md, h = 30 ft, phi = 0.18, ct = 1.2e-5 1/psi, "
         "r = 100 ft, t = 24 h, pi = 4000 psia. Pressure drop dp?",
         "chemeng_line_source_drawdown", "dp",
         R"j({"q":"500 bbl/day","mu":"1.5 cP","k":"50 md","h":"30 ft","phi":0.18,"ct":"1.2e-5 1/psi","r":"100 ft","t":"24 h","pi":"4000 psi"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const std::string factor = test("300 rb/STB");
    const std::string volume = test("300 rb");
    const std::string prefixed = test("300 Mrb/d");
    const Refused refused[] = {
        {factor.c_str(), horner, "q needs a unit of its kind"},
        {volume.c_str(), horner, "q needs a unit of its kind"},
        {prefixed.c_str(), horner, "q needs a unit of its kind"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(PlacedValues, TheWorkingVolumeOfAStirredTankIsItsReactorVolume) {
    const Answered answered[] = {
        {"CSTR first order: v0 = 0.01 m^3/s, working volume 20 m^3, k = 0.001 1/s. X?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"CSTR first order: k 0.001 1/s, feed 36 m3/h, working volume 20 m3. Conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"36 m^3/h","V":"20 m^3","k":"0.001 1/s"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        // The vessel's own volume beside the working one: which the model takes is left to the person.
        {"A 25 m3 CSTR, first order, working volume 20 m3, v0 = 0.01 m^3/s, k = 0.001 1/s. X?",
         "chemeng_cstr_conversion_first_order", "could not be placed"},
        {"CSTR first order: v0 = 0.01 m^3/s, working volume 80 % of 25 m^3, k = 0.001 1/s. X?",
         "chemeng_cstr_conversion_first_order", "could not be placed"},
        // Another working quantity is no volume.
        {"CSTR first order: v0 = 0.01 m^3/s, V = 20 m^3, working temperature 350 K, k = 0.001 1/s. X?",
         "chemeng_cstr_conversion_first_order", "could not be placed"},
        // A tube is no stirred tank: what its working volume holds is not read.
        {"PFR first order: v0 = 0.01 m^3/s, working volume 20 m^3, k = 0.001 1/s. X?",
         "chemeng_pfr_conversion_first_order", "the question says 'working'"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

// Words after a reactor's value that say nothing of what the value is: the
// sentence's own verb asked with an auxiliary, the name of the very reactor
// the volume is of, the conditions the reactor runs at. Said of a case, of
// another vessel or of other conditions they still keep the value off.
TEST(PlacedValues, WordsAfterAReactorValueThatSayNothingOfIt) {
    const Answered answered[] = {
        {"How long must a first-order reaction with k = 0.08 1/min run in a batch to reach 75% conversion?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.08 1/min","X":0.75})j"},
        {"How long does a first-order batch reaction with k = 0.1 1/min take to reach X = 0.9?",
         "chemeng_batch_time_first_order", "t", R"j({"k":"0.1 1/min","X":0.9})j"},
        {"A first-order reaction with k = 0.25 h^-1 must reach a conversion of 80 percent in a CSTR fed at 2 "
         "m^3/h. Calculate the space time.",
         "chemeng_cstr_volume_first_order", "tau", R"j({"v0":"2 m^3/h","k":"0.25 h^-1","X":0.8})j"},
        {"First-order liquid reaction in a 2 m^3 stirred tank, feed 6 m^3/h, k = 0.05 min^-1: conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"6 m^3/h","V":"2 m^3","k":"0.05 min^-1"})j"},
        {"Liquid feed 600 L/min enters a 5 m^3 plug flow reactor; first-order k = 0.15 1/min. Conversion?",
         "chemeng_pfr_conversion_first_order", "X", R"j({"v0":"600 L/min","V":"5 m^3","k":"0.15 1/min"})j"},
        {"PFR, first order, k = 0.07 1/min at the operating temperature, v0 = 200 ft3/min, X = 0.9. Volume?",
         "chemeng_pfr_volume_first_order", "V", R"j({"v0":"200 ft^3/min","k":"0.07 1/min","X":0.9})j"},
        {"CSTR first order: v0 = 100 ft3/h at reactor conditions, V = 50 ft3, k = 0.5 1/h. What conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"100 ft^3/h","V":"50 ft^3","k":"0.5 1/h"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        // No auxiliary asks with the verb: "run 3" names a case.
        {"First-order batch, k = 0.08 1/min run 3. How long does the batch take for 75 % conversion?",
         "chemeng_batch_time_first_order", "'run' after the value of k"},
        // A stirred tank that feeds the tube is another vessel.
        {"First-order liquid reaction: a 2 m^3 stirred tank feeds a PFR at 6 m^3/h, k = 0.05 min^-1. PFR "
         "conversion?",
         "chemeng_pfr_conversion_first_order", "stirred"},
        // Other conditions than the reactor's.
        {"PFR, first order, k = 0.07 1/min at the inlet temperature, v0 = 200 ft3/min, X = 0.9. Volume?",
         "chemeng_pfr_volume_first_order", "'inlet' after the value of k"},
        {"CSTR first order: v0 = 100 ft3/h at standard conditions, V = 50 ft3, k = 0.5 1/h. What conversion?",
         "chemeng_cstr_conversion_first_order", "'standard' after the value of v0"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(PlacedValues, ACountOfStirredTanksIsTheNumberOfCstrs) {
    const Answered answered[] = {
        {"Four equal stirred tanks, 2500 L each, in series; first-order reaction with k = 0.05 min^-1; feed 100 "
         "L/min. X?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"100 L/min","V":"2500 L","k":"0.05 min^-1","N":4})j"},
        {"Four equal stirred tanks in series, 2nd order, V = 0.5 m3 each, k = 1e-4 m3/(mol*s), CA0 = 800 mol/m3, "
         "v0 = 0.004 m3/s. Exit conc?",
         "chemeng_cstrs_in_series_second_order", "CA",
         R"j({"v0":"0.004 m^3/s","V":"0.5 m^3","k":"1e-4 m^3/(mol*s)","CA0":"800 mol/m^3","N":4})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"Four equal stirred tanks, 2500 L each, in series, one of them bypassed for maintenance; first-order "
         "reaction with k = 0.05 min^-1; feed 100 L/min. X?",
         "chemeng_cstrs_in_series_first_order", "'bypassed'"},
        {"Three or four equal stirred tanks, 2500 L each, in series; first-order reaction with k = 0.05 min^-1; "
         "feed 100 L/min. X?",
         "chemeng_cstrs_in_series_first_order", "one of two counts"},
        {"Four equal stirred tanks, 2500 L each, in parallel; first-order reaction with k = 0.05 min^-1; feed 100 "
         "L/min. X?",
         "chemeng_cstrs_in_series_first_order", "'in parallel'"},
        {"Four equal stirred tanks, 2500 L each, in series, N = 3; first-order reaction with k = 0.05 min^-1; feed "
         "100 L/min. X?",
         "chemeng_cstrs_in_series_first_order", "disagrees with N"},
        // One volume beside the count may be each tank's or the whole train's.
        {"A train of three stirred tanks, 4 m3, takes 12 L/s of feed; first-order k = 0.003 1/s. Overall "
         "conversion?",
         "chemeng_cstrs_in_series_first_order", "each one's or the total",
         R"j({"v0":"12 L/s","k":"0.003 1/s","N":3})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
}

TEST(PlacedValues, GaugeMarkAfterAPlainListOfPressures) {
    constexpr const char* well = "chemeng_gas_well_backpressure";
    constexpr const char* horner = "chemeng_horner_buildup";
    const auto test = [](const char* pressures, const char* pr, const char* asked) {
        return std::string("Back-pressure test: rates 4288, 9265, 15552, 20177 Mscf/d at flowing pressures ") +
            pressures + ", pr = " + pr + ". " + asked;
    };
    const auto buildup = [](const char* unit, const char* asked) {
        return std::string("Horner: shut-in times 2, 4, 8, 16, 24 h; pws 204.1, 207.9, 211.6, 215.3, 217.2 ") + unit +
            "; tp = 500 h; q = 300 bbl/d; mu = 0.8 cP; h = 20 ft. " + asked;
    };
    const std::string bar_g = test("27.79, 27.17, 26.10, 25.00 bar(g)", "28.14 bar", "AOF?");
    const std::string bar_space_g = test("27.79, 27.17, 26.10, 25.00 bar g", "28.14 bar", "AOF?");
    const std::string bar_gauge = test("27.79, 27.17, 26.10, 25.00 bar (gauge)", "28.14 bar", "Exponent n?");
    const std::string kpa_g = test("2779, 2717, 2610, 2500 kPa(g)", "2814 kPa", "AOF?");
    const std::string psi_g = test("403.1, 394.0, 378.5, 362.6 psi(g)", "408.2 psia", "AOF?");
    const std::string p_star_g = buildup("bar(g)", "p*?");
    const std::string p_star_word = buildup("bar g", "p*?");
    constexpr const char* well_form = R"j({"q":[4288.0,9265.0,15552.0,20177.0],"q_unit":"Mscf_per_day","p_unit":"bar","pr":"28.14 bar"})j";
    const Refused refused[] = {
        {bar_g.c_str(), well, "the question marks the values of pwf in bar '(g)', gauge readings", well_form},
        {bar_space_g.c_str(), well, "the question marks the values of pwf in bar 'g', gauge readings", well_form},
        {bar_gauge.c_str(), well, "the question marks the values of pwf in bar '(gauge)'", well_form},
        {kpa_g.c_str(), well, "the values of pwf in kPa '(g)'"},
        {psi_g.c_str(), well, "the values of pwf in psi '(g)'"},
        {p_star_g.c_str(), horner, "the values of pws in bar '(g)', gauge readings, not the absolute pressures pws",
         R"j({"dt":[2.0,4.0,8.0,16.0,24.0],"t_unit":"h","p_unit":"bar","tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j"},
        {p_star_word.c_str(), horner, "the values of pws in bar 'g'"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string bar_a = test("27.79, 27.17, 26.10, 25.00 bar(a)", "28.14 bar", "AOF?");
    const std::string psia = test("403.1, 394.0, 378.5, 362.6 psia", "408.2 psia", "AOF?");
    const std::string k_gauge = buildup("bar(g)", "k?");
    const std::string m_gauge = buildup("bar(g)", "Slope m?");
    constexpr const char* horner_form =
        R"j({"dt":[2.0,4.0,8.0,16.0,24.0],"pws":[204.1,207.9,211.6,215.3,217.2],"t_unit":"h","p_unit":"bar","tp":"500 h","q":"300 bbl/day","mu":"0.8 cP","h":"20 ft"})j";
    const Answered answered[] = {
        {bar_a.c_str(), well, "AOF",
         R"j({"q":[4288.0,9265.0,15552.0,20177.0],"pwf":[27.79,27.17,26.1,25.0],"q_unit":"Mscf_per_day","p_unit":"bar","pr":"28.14 bar"})j"},
        {psia.c_str(), well, "AOF",
         R"j({"q":[4288.0,9265.0,15552.0,20177.0],"pwf":[403.1,394.0,378.5,362.6],"q_unit":"Mscf_per_day","p_unit":"psi","pr":"408.2 psi"})j"},
        {k_gauge.c_str(), horner, "k", horner_form},
        {m_gauge.c_str(), horner, "m", horner_form},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// A value after "by" that a verb of changing leads to, with words between
// ("the pump raises the pressure by 5 bar", "preheated by 200 K", "water
// dilutes the feed concentration by 500 mol/m3") is the amount of a change,
// not the level the input is: it stays off the form, and so does a stated
// level of that kind before it where no other input takes the level after
// the change. A level said with "to" is read.
TEST(PlacedValues, AChangeByAnAmountIsNoLevel) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* flame = "chemeng_adiabatic_flame_temperature";
    constexpr const char* suction = R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j";
    constexpr const char* ethane = R"j({"fuel":"C2H6","excess_air":0.1})j";
    const Refused refused[] = {
        {"Pump: suction pressure p1 = 1 bar; the pump raises the pressure by 5 bar; rho = 1000 kg/m^3. Total head?",
         pump, "a change of 5 bar ('raises the pressure by'), not the value of p2", suction},
        {"Pump: p1 = 1 bar; the pump boosts the pressure by 500 kPa; rho = 1000 kg/m^3. Total head?", pump,
         "a change of 500 kPa ('boosts the pressure by'), not the value of p2", suction},
        {"Pump: p1 = 1 bar; the pump increases the pressure of the water by 400 kPa; rho = 1000 kg/m^3. Total head?",
         pump, "a change of 400 kPa ('increases the pressure of the water by'), not the value of p2", suction},
        {"A pump takes water (rho = 1000 kg/m^3) at p1 = 1 bar and raises its pressure by 5 bar; Q = 0.01 m^3/s, eta "
         "= 70 percent. Shaft power?",
         pump, "a change of 5 bar ('raises its pressure by'), not the value of p2",
         R"j({"p1":"1 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j"},
        {"Adiabatic flame temperature of ethane C2H6 with 10% excess air, reactants preheated by 200 K?", flame,
         "a temperature change of 200 K ('preheated by'), not the value of T_in", ethane},
        {"Adiabatic flame temperature of CO with 10% excess air, reactants preheated by 100 degC?", flame,
         "a temperature change of 100 degC ('preheated by'), not the value of T_in", R"j({"fuel":"CO","excess_air":0.1})j"},
        // The stated 300 K is where the reactants start, and the one inlet
        // temperature is the level after the change.
        {"Adiabatic flame temperature of ethane C2H6 with 10% excess air, reactants at 300 K and preheated by 200 K?",
         flame, "200 is a change ('preheated by'), not a level", ethane},
        {"Adiabatic flame temperature of propane C3H8 with 25% excess air; a recuperator preheats the reactants by "
         "350 K. T_ad?",
         flame, "a temperature change of 350 K ('preheats the reactants by'), not the value of T_in",
         R"j({"fuel":"C3H8","excess_air":0.25})j"},
        {"Second-order CSTR: v0 = 10 L/s, V = 2 m3, k = 1e-5 m3/(mol s); water dilutes the feed concentration by 500 "
         "mol/m3. What is the conversion of A?",
         "chemeng_cstr_conversion_second_order", "a change of 500 mol/m^3 ('dilutes the feed concentration by'), not the value of CA0",
         R"j({"v0":"10 L/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)"})j"},
        {"A well-mixed V = 4 m^3 tank initially at C0 = 100 mol/m^3 receives q = 0.02 m^3/s of feed; an upstream "
         "evaporator increases the feed concentration by 600 mol/m^3. Concentration after t = 5 min?",
         "chemeng_unsteady_mixing_tank", "a change of 600 mol/m^3 ('increases the feed concentration by'), not the value of C_in",
         R"j({"V":"4 m^3","q":"0.02 m^3/s","C0":"100 mol/m^3","t":"5 min"})j"},
        // The reservoir pressure stays: the change is the well's.
        {"Steady radial flow to a well: k = 80 mD, h = 12 m, mu = 1.8 cP, pe = 200 bar; the pump reduces the "
         "bottom-hole pressure by 50 bar, re = 250 m, rw = 0.1 m. Flow rate?",
         "chemeng_radial_darcy_flow", "a change of 50 bar ('reduces the bottom-hole pressure by'), not the value of pw",
         R"j({"k":"80 mD","h":"12 m","mu":"1.8 cP","pe":"200 bar","re":"250 m","rw":"0.1 m"})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.3, T = 400 K; the compressor raises the vapour "
         "pressure by 10 bar. Fugacity coefficient of the vapour?",
         "chemeng_peng_robinson", "a change of 10 bar ('raises the vapour pressure by'), not the value of P",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.3,"T":"400 K"})j"},
        {"NPSH available: p_s = 1 atm, p_v = 4.2 kPa, rho = 995 kg/m^3, h_f = 0.4 m; the operators lift the liquid "
         "level by 2 m. NPSHa?",
         npsh, "a change of 2 m ('lift the liquid level by'), not the value of z_s",
         R"j({"p_s":"1 atm","p_v":"4.2 kPa","rho":"995 kg/m^3","h_f":"0.4 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Pump: suction pressure p1 = 1 bar; the pump raises the pressure to 5 bar; rho = 1000 kg/m^3. Total head?",
         pump, "H", R"j({"p1":"1 bar","p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"Adiabatic flame temperature of methane CH4 with 20% excess air, reactants preheated to 400 K?", flame,
         "T_ad", R"j({"fuel":"CH4","excess_air":0.2,"T_in":"400 K"})j"},
        // "heated by steam": what heats, no amount.
        {"A jacketed kettle holds m = 800 kg of oil (cp = 2.1 kJ/(kg K)) at T0 = 15 degC, heated by steam at T_s = "
         "150 degC through UA = 1.2 kW/K. Oil temperature after t = 45 min?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"800 kg","cp":"2.1 kJ/(kg*K)","UA":"1.2 kW/K","T_s":"150 degC","T0":"15 degC","t":"45 min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A temperature changes by no flow: "cooled by 2 kg/s of water" names the
// coolant and its flow, which the coil's coolant flow takes. An amount of a
// temperature, a mass or a share after the same verb stays a change.
TEST(PlacedValues, AFlowThatCoolsOrHeatsIsTheCoolantFlow) {
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    const auto batch = [](const char* w, const char* start, const char* tail) {
        return std::string("Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg K), ") + w +
            "cp_c = 4180 J/(kg K), t_in = 15 °C, UA = 3000 W/K, " + start + "t = 2 h; the batch is " + tail + ". T?";
    };
    const std::string by_flow = batch("", "T0 = 120 °C, ", "cooled by 2 kg/s of water"),
                      by_hourly = batch("", "T0 = 120 °C, ", "chilled by 7.2 t/h of water"),
                      by_kelvin = batch("W = 2 kg/s, ", "", "at 120 °C and was first cooled by 20 K"),
                      by_mass = batch("", "T0 = 120 °C, ", "cooled by 2 kg of ice"),
                      by_share = batch("W = 2 kg/s, ", "T0 = 120 °C, ", "cooled by 5 % more");
    constexpr const char* all =
        R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j";
    const Answered answered[] = {
        {by_flow.c_str(), coil, "T", all},
        {by_hourly.c_str(), coil, "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"7.2 t/h","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j"},
        {"Batch coil heating: M = 4000 kg, cp = 4180 J/(kg K), cp_c = 2300 J/(kg K), t_in = 180 °C, UA = 2500 W/K, "
         "T0 = 20 °C, t = 1 h; the tank is heated by 1.5 kg/s of hot oil. T?",
         coil, "T",
         R"j({"M":"4000 kg","cp":"4180 J/(kg*K)","W":"1.5 kg/s","cp_c":"2300 J/(kg*K)","t_in":"180 °C","UA":"2500 W/K","T0":"20 °C","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {by_kelvin.c_str(), coil, "20 is a change ('cooled by'), not a level"},
        {by_mass.c_str(), coil, "2 is a change ('cooled by'), not a level"},
        {by_share.c_str(), coil, ""},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A step of the input said in words to go down ("stepped down by 5", "a
// step down of 5", "a step of 5 down") around a size written without a
// sign: the signed input may be meant as -5 or the magnitude as 5, so it
// stays off the form. A size going up, or written with its own sign, is
// read as it stands.

TEST(PlacedValues, AStepSaidToGoDownIsNotPlacedWithoutItsSign) {
    constexpr const char* fit = "chemeng_first_order_step_fit";
    const auto question = [](const char* step) {
        return std::string("First-order step fit: ") + step +
            ", known dead time 60 s, times 0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20 min, output deviations 0.0, 0.0, "
            "1.7, 3.1, 4.3, 5.2, 6.0, 7.1, 7.9, 8.4, 8.8, 9.1. What is the process gain?";
    };
    constexpr const char* series =
        R"j("t":[0.0,1.0,2.0,3.0,4.0,5.0,6.0,8.0,10.0,12.0,15.0,20.0],"y":[0.0,0.0,1.7,3.1,4.3,5.2,6.0,7.1,7.9,8.4,8.8,9.1],"t_unit":"min")j";
    const std::string without_m = std::string("{") + series + R"j(,"theta":"60 s"})j";
    const std::string with_m = std::string("{") + series + R"j(,"M":5.0,"theta":"60 s"})j";
    const std::string stepped_down = question("input stepped down by 5");
    const std::string step_down_of = question("input step down of 5");
    const std::string step_of_down = question("input step of 5 down");
    const std::string stepped_up = question("input stepped up by 5");
    const Refused refused[] = {
        {stepped_down.c_str(), fit, "the question says 'down by 5', and M is the size of the input step, written with its sign",
         without_m.c_str()},
        {step_down_of.c_str(), fit, "the question says 'down of 5'", without_m.c_str()},
        {step_of_down.c_str(), fit, "the question says '5 down'", without_m.c_str()},
        // Going up: the size as written, the doubt only on the verb.
        {stepped_up.c_str(), fit, "'stepped'", with_m.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string plus = question("a step of +5 in the input");
    const std::string plain = question("input step of 5");
    const Answered answered[] = {
        {plus.c_str(), fit, "K", with_m.c_str()},
        {plain.c_str(), fit, "K", with_m.c_str()},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// "Temperatures in °C:" over the data, "(temperatures in degF)": a clause of
// its own that says the unit of every temperature written bare. It gives no
// unit to a value of another kind, and a clause that asks ("..., all
// temperatures in degC?"), says more ("unless stated"), speaks of one
// temperature, or disagrees with a second such clause leaves the bare
// temperatures unread.

TEST(PlacedValues, AStatedTemperatureUnitIsTheUnitOfTheBareTemperatures) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* data = "\nm = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, t = 1 h";
    const auto with = [&](const char* lines) {
        return std::string("Batch heating of a stirred tank, liquid temperature T?\n") + lines + data;
    };
    const std::string celsius = with("Temperatures in °C:\nT_s = 120\nT0 = 20");
    const std::string fahrenheit_bracket = with("(temperatures in degF)\nT_s = 248\nT0 = 68");
    const Answered answered[] = {
        {celsius.c_str(), heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {fahrenheit_bracket.c_str(), heating, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"248 degF","T0":"68 degF","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const std::string two = with("Temperatures in °C:\nT_s = 120\nTemperatures in °F:\nT0 = 68");
    const std::string unless = with("Temperatures in °F unless stated:\nT_s = 120\nT0 = 68");
    const std::string one = with("T_s = 120 (temperature in degC)\nT0 = 20");
    const std::string asked =
        "Steam-heated batch tank: what is the liquid temperature after the heating time, all temperatures in degC?\n"
        "- m = 1000 kg\n- cp = 4180 J/(kg K)\n- UA = 2000 W/K\n- T_s = 120\n- T0 = 20\n- t = 1 h";
    const std::string bare_mass =
        "Batch heating of a stirred tank, liquid temperature T?\nTemperatures in °C:\nT_s = 120\nT0 = 20\n"
        "m = 1000, cp = 4180 J/(kg K), UA = 2000 W/K, t = 1 h";
    const Refused refused[] = {
        {two.c_str(), heating, "T_s needs a unit of its kind"},
        {unless.c_str(), heating, "T_s needs a unit of its kind"},
        {one.c_str(), heating, "T0 needs a unit of its kind"},
        {asked.c_str(), heating, "T_s needs a unit of its kind"},
        {bare_mass.c_str(), heating, "m needs a unit of its kind"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A clause that puts every bare temperature in °C or °F also puts the T of a
// cp fit there, and the bare critical temperatures of a list: the fit is
// then not the kelvin-based one the capability integrates, and the list is
// no list of kelvin. A clause in K, or a list with its own unit, stays read.
TEST(PlacedValues, AStatedTemperatureUnitReachesFitsAndBareListsOfTemperatures) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* kirchhoff = "chemeng_reaction_enthalpy_at_temperature";
    constexpr const char* adiabatic = "chemeng_adiabatic_reactor_temperature";
    constexpr const char* wilson = "chemeng_wilson_k_flash";
    constexpr const char* fit = "also covers the T of the cp fit";
    constexpr const char* list = "also covers the list Tc";
    const Refused refused[] = {
        {"Sensible heat: 10 mol, cp = 29 + 0.002 T J/(mol K), T1 = 27, T2 = 227; all temperatures in °C. Heat Q?",
         sensible, fit, R"j({"n":"10 mol","a":29.0,"T1":"27 °C","T2":"227 °C"})j"},
        {"Sensible heat (temperatures in degF): n = 10 mol, cp = 29 + 0.002 T J/(mol K), T1 = 80, T2 = 440. Heat Q?",
         sensible, fit, R"j({"n":"10 mol","a":29.0,"T1":"80 degF","T2":"440 degF"})j"},
        {"Temperatures in °C: n = 10 mol, a = 29, b = 0.002, T1 = 27, T2 = 227. Heat Q?", sensible, fit,
         R"j({"n":"10 mol","a":29.0,"T1":"27 °C","T2":"227 °C"})j"},
        {"Temperatures in °C: Kirchhoff, nu = [-1, -3, 2], cp = [[27.27, 0.004927], [27.01, 0.003509], [24.62, "
         "0.03753]], dH0 = -92.22 kJ/mol at T0 = 25, T = 427. Heat of reaction at T?",
         kirchhoff, fit, R"j({"nu":[-1,-3,2],"dH0":"-92.22 kJ/mol","T0":"25 °C","T":"427 °C"})j"},
        {"Adiabatic reactor: n0 = [1, 2, 0], nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], [45, 0.02]], dH = -60 "
         "kJ/mol at T_ref = 25, T_in = 127, key = 1, X = 0.8. Temperatures in °C. Outlet temperature?",
         adiabatic, fit, nullptr},
        {"Wilson K flash: z = [0.5, 0.5], Tc = [96.68, 151.97], Pc = [42.48, 37.96] bar, omega = [0.152, 0.2], T = "
         "46.85, P = 10 bar. All temperatures in °C. What is V/F?",
         wilson, list, R"j({"z":[0.5,0.5],"Pc":[42.48,37.96],"omega":[0.152,0.2],"p_unit":"bar","T":"46.85 °C","P":"10 bar"})j"},
        {"Temperatures in °C: Wilson K flash, z = [0.5, 0.5], Tc = [369.83, 425.12], Pc = [42.48, 37.96] bar, omega = "
         "[0.152, 0.2], T = 46.85, P = 10 bar. Vapour fraction V/F?",
         wilson, list, nullptr},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Sensible heat: 10 mol, cp = 29 + 0.002 T J/(mol K), T1 = 300, T2 = 500; all temperatures in K. Heat Q?",
         sensible, "Q", R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Wilson K flash: z = [0.5, 0.5], Tc = [369.83, 425.12] K, Pc = [42.48, 37.96] bar, omega = [0.152, 0.2], T = "
         "46.85, P = 10 bar. All temperatures in °C. What is V/F?",
         wilson, "VF",
         R"j({"z":[0.5,0.5],"Tc":[369.83,425.12],"Pc":[42.48,37.96],"omega":[0.152,0.2],"p_unit":"bar","T":"46.85 °C","P":"10 bar"})j"},
        {"Peng-Robinson: Tc = 196.55, Pc = 33.7 bar, omega = 0.252, T = 126.85, P = 10 bar. Temperatures in °C. "
         "Compressibility factor of the vapour?",
         "chemeng_peng_robinson", "Z_vapour",
         R"j({"Tc":"196.55 °C","Pc":"33.7 bar","omega":0.252,"T":"126.85 °C","P":"10 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A line "temperatures in ..." that no bare value takes, beside temperatures
// written with a unit of their own, either says that unit again or says
// another: then the line or the values are the slip, and which one is a
// guess. Such temperatures are left out of the form, wherever the line
// stands (before the data, after them, under a table). A line of the very
// unit the values carry, or one a bare value takes while another carries
// its own ("Tc = 469.7 K"), keeps the answer.
TEST(PlacedValues, AStatedTemperatureUnitAgainstTheUnitsAtTheValues) {
    constexpr const char* virial = "chemeng_virial_compressibility";
    constexpr const char* kesler = "chemeng_lee_kesler_vapour_pressure";
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* virial_data = "Virial Z of methane: T = 250 K, P = 50 bar, Tc = 190.6 K, Pc = 45.99 bar, "
                                        "omega = 0.012.";
    constexpr const char* kesler_table =
        "Lee-Kesler Psat\n| T (K) | Tc (K) | Pc (bar) | omega |\n|---|---|---|---|\n| 350 | 507.6 | 30.25 | 0.301 |\n";
    constexpr const char* heating_data = "Batch heating: m = 1 t, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C, "
                                         "T0 = 20 °C, t = 1 h.";
    const auto with = [](const char* data, const char* line) { return std::string(data) + line; };
    const std::string rankine = with(virial_data, " Temperatures in °R.");
    const std::string under_table = with(kesler_table, "Temperatures in °C.");
    const std::string kelvin_line = with(heating_data, " Temperatures in K. Final temperature?");
    const Refused refused[] = {
        {rankine.c_str(), virial, "T and Tc are written in K, but the question says 'temperatures in °R'",
         R"j({"P":"50 bar","Pc":"45.99 bar","omega":0.012})j"},
        {"Lee-Kesler Psat. All temperatures in °C: T = 350 K, Tc = 507.6 K, Pc = 30.25 bar, omega = 0.301.", kesler,
         "T and Tc are written in K, but the question says 'temperatures in °C'",
         R"j({"Pc":"30.25 bar","omega":0.301})j"},
        {under_table.c_str(), kesler, "T and Tc are written in K, but the question says 'temperatures in °C'",
         R"j({"Pc":"30.25 bar","omega":0.301})j"},
        {kelvin_line.c_str(), heating, "T_s and T0 are written in °C, but the question says 'temperatures in K'",
         R"j({"m":"1 t","cp":"4180 J/(kg*K)","UA":"2000 W/K","t":"1 h"})j"},
        // Only the temperatures against the line leave the form.
        {"Watson: Hvap_ref = 30.72 kJ/mol at T_ref = 80.1 degC, Tc = 562.05 K; heat of vaporisation at T = 25 degC? "
         "Temperatures in K.",
         "chemeng_watson_heat_of_vaporization", "T and T_ref are written in degC",
         R"j({"Hvap_ref":"30.72 kJ/mol","Tc":"562.05 K"})j"},
        {"Adiabatic flame temperature of methane with 10 % excess air, T_in = 350 K. Temperatures in °F.",
         "chemeng_adiabatic_flame_temperature", "T_in is written in K, but the question says 'temperatures in °F'",
         R"j({"fuel":"CH4","excess_air":0.1})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string same = with(virial_data, " Temperatures in K.");
    const std::string table = with(kesler_table, "Psat?");
    const std::string celsius_line = with(heating_data, " Temperatures in °C. Final temperature?");
    const Answered answered[] = {
        {same.c_str(), virial, "Z", R"j({"T":"250 K","P":"50 bar","Tc":"190.6 K","Pc":"45.99 bar","omega":0.012})j"},
        {table.c_str(), kesler, "Psat", R"j({"T":"350 K","Tc":"507.6 K","Pc":"30.25 bar","omega":0.301})j"},
        {celsius_line.c_str(), heating, "T",
         R"j({"m":"1 t","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        // The line before a question: read, not left as a unit said of nothing.
        {"Stefan diffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 298.15 K, L = 0.1 m, yA1 = 0.2, yA2 = 0.05. "
         "Temperatures in K. NA?",
         "chemeng_stefan_diffusion_flux", "NA",
         R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"298.15 K","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
        {"Saturated liquid molar volume (Rackett) of propane, all temperatures in K: T = 272 K, Tc = 369.8 K, Pc = "
         "42.48 bar, Zc = 0.276.",
         "chemeng_rackett_liquid_volume", "Vm", R"j({"T":"272 K","Tc":"369.8 K","Pc":"42.48 bar","Zc":0.276})j"},
        // The bare T takes the line; Tc carries its own unit.
        {"Peng-Robinson: Tc = 469.7 K, Pc = 33.7 bar, omega = 0.252, T = 126.85, P = 10 bar. Temperatures in °C. "
         "Compressibility factor of the vapour?",
         "chemeng_peng_robinson", "Z_vapour",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"126.85 °C","P":"10 bar"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The amount heated is the amount the cp integral is multiplied by: one that
// reacts or burns on the way, or one said to be the final, average, excess
// or wet amount, or an amount per kg or per m3, is not it. Words that say
// which stream or when it was counted ("(initial)", "(feed)", "(dry)") keep it.
TEST(PlacedValues, AnAmountThatIsNotTheAmountHeatedIsNotN) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    const auto question = [](const char* amount, const char* tail) {
        return std::string("Sensible heat, ") + amount + ", cp = 29 + 0.002 T J/(mol K), heated from 300 K to 500 K" +
            tail + ". Q?";
    };
    const std::string reacts = question("10 mol", " while it reacts"), burns = question("10 mol", " while it burns"),
                      final_amount = question("10 mol (final)", ""), end = question("10 mol (at the end)", ""),
                      per_kg = question("10 mol (per kg of catalyst)", ""), per_m3 = question("10 mol (per m3)", ""),
                      average = question("10 mol (average)", ""), excess = question("10 mol (excess)", ""),
                      wet = question("10 mol N2 (wet)", "");
    const Refused refused[] = {
        {reacts.c_str(), sensible, "'while it reacts', which this capability does not take into account"},
        {burns.c_str(), sensible, "'while it burns', which this capability does not take into account"},
        {final_amount.c_str(), sensible, "'(final)' beside the value of n"},
        {end.c_str(), sensible, "'(at the end)' beside the value of n"},
        {per_kg.c_str(), sensible, "'(per kg of catalyst)' beside the value of n"},
        {per_m3.c_str(), sensible, "'(per m3)' beside the value of n"},
        {average.c_str(), sensible, "'(average)' beside the value of n", R"j({"a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {excess.c_str(), sensible, "'(excess)' beside the value of n"},
        {wet.c_str(), sensible, "'(wet)' beside the value of n"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* form = R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j";
    const std::string dry = question("10 mol N2 (dry)", ""), initial = question("10 mol (initial)", ""),
                      total = question("10 mol (total)", ""), feed = question("10 mol (feed)", "");
    const Answered answered[] = {
        {dry.c_str(), sensible, "Q", form},
        {initial.c_str(), sensible, "Q", form},
        {total.c_str(), sensible, "Q", form},
        {feed.c_str(), sensible, "Q", form},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// Batch heating holds the medium at one temperature: a medium's temperature
// said to be only where it starts ("steam at 120 °C (initial)") is not that
// one. The liquid's own starting temperature, or a remark of another kind
// on the medium ("(saturated)"), stays read.
TEST(PlacedValues, AMediumTemperatureSaidToBeOnlyItsStartIsNotTheConstantOne) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    const auto question = [](const char* medium, const char* liquid) {
        return std::string("Batch heating: ") + medium + ", liquid 1000 kg at " + liquid +
            ", cp = 4180 J/(kg K), UA = 2000 W/K, t = 1 h. Liquid temperature T?";
    };
    const std::string steam = question("steam at 120 °C (initial)", "20 °C"),
                      medium = question("heating medium at 120 °C (initial)", "20 °C"),
                      first = question("steam at 120 °C (at first)", "20 °C");
    constexpr const char* kept = R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T0":"20 °C","t":"1 h"})j";
    const Refused refused[] = {
        {steam.c_str(), heating, "'(initial)' beside the value of T_s", kept},
        {medium.c_str(), heating, "'(initial)' beside the value of T_s", kept},
        {first.c_str(), heating, "'(at first)' beside the value of T_s", kept},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string saturated = question("steam at 120 °C (saturated)", "20 °C"),
                      liquid_initial = question("steam at 120 °C", "20 °C (initial)");
    constexpr const char* form =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j";
    const Answered answered[] = {
        {saturated.c_str(), heating, "T", form},
        {liquid_initial.c_str(), heating, "T", form},
    };
    for (const Answered& q : answered) expect_answered(q);
}

TEST(PlacedValues, ASamplingIntervalSaidAsEverySoManySecondsIsDt) {
    constexpr const char* pid = "chemeng_pid_controller_output";
    const auto question = [](const char* sampling) {
        return std::string("Discrete PID: Kc = 2, tauI = 10 s, tauD = 1 s, ") + sampling +
            ", e = [1.0, 0.8, 0.5, 0.3], bias = 50. What is the controller output at the last sample?";
    };
    const auto form = [](const char* dt) {
        return std::string(R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s",)j") + (*dt ? std::string(R"j("dt":")j") + dt + "\"," : "") +
            R"j("e":[1.0,0.8,0.5,0.3],"bias":50.0})j";
    };
    const std::string sampled = question("sampled every 1 s"), sampling = question("sampling every 2 s"),
                      sampled_dt = question("sampled every dt = 1 s"), delta = question("Δt = 1 s"),
                      every = question("every 5 s");
    const std::string one = form("1 s"), two = form("2 s"), five = form("5 s");
    const Answered answered[] = {
        {sampled.c_str(), pid, "u_last", one.c_str()},
        {sampling.c_str(), pid, "u_last", two.c_str()},
        {sampled_dt.c_str(), pid, "u_last", one.c_str()},
        {delta.c_str(), pid, "u_last", one.c_str()},
        {every.c_str(), pid, "u_last", five.c_str()},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string twice = question("dt = 2 s, sampled every 1 s"), logged = question("errors logged every 1 s"),
                      lab = question("sampling every 2 min on the lab analyser"),
                      no_unit = question("sampled every 3 samples"), two_deltas = question("Δt = 1 s, Δt2 = 2 s");
    const std::string none = form("");
    const Refused refused[] = {
        {twice.c_str(), pid, "1 stated value(s) could not be placed", two.c_str()},
        {logged.c_str(), pid, "the words before 1 say 'logged', which dt is not", none.c_str()},
        {lab.c_str(), pid, "'lab' after the value of dt", none.c_str()},
        {no_unit.c_str(), pid, "it needs: dt"},
        {two_deltas.c_str(), pid, "1 stated value(s) could not be placed", one.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Ti = 10 s, Td = 1 s": the integral and derivative times as plant manuals
// write them are tauI and tauD. Where no derivative time is taken, "td" is
// no input (a dead time, say), and "Ts" is no lag.
TEST(PlacedValues, ControllerTimesWrittenTiAndTdAreTauIAndTauD) {
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* margins = "chemeng_pi_loop_margins";
    const Answered answered[] = {
        {"Discrete PID: Kc = 2, Ti = 10 s, Td = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. Last output?", pid,
         "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        {"Discrete PID: Kc = 2, T_I = 10 s, T_D = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. Last output?",
         pid, "u_last", R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0})j"},
        {"PI loop: Kc = 1, Ti = 5 min, K = 2, taus = [1, 1, 1] min. Phase margin?", margins, "PM_deg",
         R"j({"Kc":1.0,"tauI":"5 min","K":2.0,"taus":[1,1,1],"t_unit":"min"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        // A derivative time the PI loop does not take.
        {"PI loop: Kc = 1, Ti = 5 min, Td = 1 min, K = 2, taus = [1, 1, 1] min. Phase margin?", margins,
         "1 stated value(s) could not be placed"},
        // Ts is the sampling time, no lag and no dt read by its letters.
        {"Discrete PID: Kc = 2, Ti = 10 s, Td = 1 s, Ts = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. Last output?",
         pid, "it needs: dt"},
        {"FOPDT: K = 2, tau = 5 min, td = 1 min, M = 5, t = 6 min. y?", "chemeng_fopdt_step_response",
         "it needs: theta"},
        {"Discrete PID: Kc = 2, Ti = 10 s, Ti = 12 s, Td = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. "
         "Last output?",
         pid, "tauI is given twice"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "A step of 5 units": a plain number said in the units of its own
// quantity is that number. Units of something named ("of steam flow"), per
// a time, or followed by a way ("down") or a time it takes ("in 2 min")
// say more than the number.

TEST(PlacedValues, AStepOfSoManyUnitsIsItsSize) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    const auto question = [](const char* step) {
        return std::string("FOPDT: K = 2, tau = 5 min, dead time 1 min, ") + step +
            ". Output deviation 6 min after the step?";
    };
    const std::string plain = question("step of 5 units"), in_input = question("step of 5 units in the input"),
                      negative = question("step of -5 units");
    const Answered answered[] = {
        {plain.c_str(), fopdt, "y", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
        {in_input.c_str(), fopdt, "y", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":5.0,"t":"6 min"})j"},
        {negative.c_str(), fopdt, "y", R"j({"K":2.0,"tau":"5 min","theta":"1 min","M":-5.0,"t":"6 min"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string of_flow = question("step of 5 units of steam flow"), per = question("step of 5 units per minute"),
                      down = question("step of 5 units down"), ramp = question("step of 5 units in 2 min");
    const Refused refused[] = {
        {of_flow.c_str(), fopdt, "the question says 'units' after the value of M",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","t":"6 min"})j"},
        {per.c_str(), fopdt, "the question says 'units' after the value of M",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","t":"6 min"})j"},
        {down.c_str(), fopdt, "the question says 'units' after the value of M",
         R"j({"K":2.0,"tau":"5 min","theta":"1 min","t":"6 min"})j"},
        {ramp.c_str(), fopdt, "the question says 'units' after the value of M"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(PlacedValues, ABoundOrEstimateBeforeANumberLeavesTheInputOpen) {
    const Refused refused[] = {
        {"Watson: Hvap = in excess of 40656 J/mol at 100 °C, Tc = 647.1 K. Hvap at 25 °C?",
         "chemeng_watson_heat_of_vaporization", "the question says 'in excess of' 40656 J/mol, not the value of Hvap_ref",
         R"j({"T":"25 °C","T_ref":"100 °C","Tc":"647.1 K"})j"},
        {"Shaft power: p₁ = 1 bar, p₂ = c. 4 bar (both absolute), ρ = 1000 kg/m³, Q = 36 m³/h, η = 70 %.",
         "chemeng_pump_head", "the question says 'c.' 4 bar, not the value of p2",
         R"j({"p1":"1 bar","rho":"1000 kg/m³","Q":"36 m³/h","eta":0.7})j"},
        {"Shaft power: p₁ = 1 bar, p₂ = est. 4 bar (both absolute), ρ = 1000 kg/m³, Q = 36 m³/h, η = 70 %.",
         "chemeng_pump_head", "the question says 'est.' 4 bar, not the value of p2",
         R"j({"p1":"1 bar","rho":"1000 kg/m³","Q":"36 m³/h","eta":0.7})j"},
        {"Shaft power: p₁ = 1 bar, p₂ = ⩽ 4 bar (both absolute), ρ = 1000 kg/m³, Q = 36 m³/h, η = 70 %.",
         "chemeng_pump_head", "4 is a bound ('⩽'), not a value",
         R"j({"p1":"1 bar","rho":"1000 kg/m³","Q":"36 m³/h","eta":0.7})j"},
        {"Shaft power: p₁ = 1 bar, p₂ = ± 4 bar (both absolute), ρ = 1000 kg/m³, Q = 36 m³/h, η = 70 %.",
         "chemeng_pump_head", "'±' before 4 bar with no value before it, a tolerance, not the value of p2",
         R"j({"p1":"1 bar","rho":"1000 kg/m³","Q":"36 m³/h","eta":0.7})j"},
        {"McCabe-Thiele, column 1: alpha under 2.5, zF 0.5, xD 0.95, xB 0.05, saturated liquid feed, R = 2. Number "
         "of stages?",
         "chemeng_mccabe_thiele_stages", "the question says 'under' 2.5, not the value of alpha",
         R"j({"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05,"R":2.0})j"},
        {"Radial Darcy: k on the order of 150 md, h 12 m, mu 1.5 cP, pe 220 bar, pw 180 bar, re 400 m, rw 0.1 m. q?",
         "chemeng_radial_darcy_flow", "the question says 'on the order of' 150 md, not the value of k",
         R"j({"h":"12 m","mu":"1.5 cP","pe":"220 bar","pw":"180 bar","re":"400 m","rw":"0.1 m"})j"},
        {"T ca 452 K, Tc 645.6 K, omega 0.35. Pitzer: heat of vaporization?",
         "chemeng_pitzer_heat_of_vaporization", "the question says 'ca' 452 K, not the value of T",
         R"j({"Tc":"645.6 K","omega":0.35})j"},
        {"Air (1.2 kg/m3, 1.8e-5 Pa s) flows at a superficial velocity of over 0.5 m/s through a 2 m deep bed of 5 mm "
         "spheres with porosity 0.4. Use the Ergun equation to find the pressure drop.",
         "chemeng_ergun_pressure_drop", "the question says 'over' 0.5 m/s, not the value of vs",
         R"j({"dp":"5 mm","eps":0.4,"rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Well-mixed tank, constant volume: outlet concentration after t?\n| V | 10 m3 |\n| q | ~0.01 m3/s |\n"
         "| C_in | 500 mol/m3 |\n| C0 | 0 mol/m3 |\n| t | 1000 s |",
         "chemeng_unsteady_mixing_tank", "the question says '~' 0.01 m^3/s, not the value of q",
         R"j({"V":"10 m^3","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Well-mixed tank, constant volume: outlet concentration after t?\n| V | 10 m3 |\n| q | over 0.01 m3/s |\n"
         "| C_in | 500 mol/m3 |\n| C0 | 0 mol/m3 |\n| t | 1000 s |",
         "chemeng_unsteady_mixing_tank", "the question says 'over' 0.01 m^3/s, not the value of q",
         R"j({"V":"10 m^3","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Stripper with over 6 ideal stages, stripping factor S = 1.5, m = 3, entering liquid x_in = 0.01 and clean "
         "stripping gas (y_in = 0). What is x_out of the leaving liquid?",
         "chemeng_kremser_stripper", "the question says 'over' 6, not the value of N",
         R"j({"S":1.5,"m":3.0,"x_in":0.01,"y_in":0.0})j"},
        {"≈ 4 CSTRs in series, 5 m3 each, fed at 0.01 m^3/s, first-order, k = 0.1 /min. Conversion?",
         "chemeng_cstrs_in_series_first_order", "the question says '≈' 4, not the value of N",
         R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.1 1/min"})j"},
        {"Batch reactor, first-order reaction, k = 0.001/s. Batch time for of the order of 90 % conversion?",
         "chemeng_batch_time_first_order", "the question says 'of the order of' 90 %, not the value of X",
         R"j({"k":"0.001 1/s"})j"},
        {"Blend W = [[0.9, 0.1], [0.2, 0.8]] to a product p = [0.5, 0.5] at P = ca. 100 kg/s: flow of every feed?",
         "chemeng_blending_flows", "the question says 'ca.' 100 kg/s, not the value of P",
         R"j({"W":[[0.9,0.1],[0.2,0.8]],"p":[0.5,0.5]})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Stirred tank of 1000 kg, cp 4180 J/(kg K), coil with U = 600 W/(m^2 K) over 5 m^2, steam at 393.15 K, "
         "starting at 293.15 K. Temperature after 1 h?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"3000 W/K","T_s":"393.15 K","T0":"293.15 K","t":"1 h"})j"},
        {"Antoine for water, A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). Vapour pressure at 10 °C?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"10 °C"})j"},
        {"Constant-pressure filtration: A = 2 m^2, dP = 200 kPa, mu = 1 mPa s, alpha = 2e11 m/kg, c = 15 kg/m^3, "
         "Rm = 5e10 1/m. Filtrate volume after t = 20 min?",
         "chemeng_cake_filtration_volume", "V",
         R"j({"A":"2 m^2","dP":"200 kPa","mu":"1 mPa*s","alpha":"2e11 m/kg","c":"15 kg/m^3","Rm":"5e10 1/m","t":"20 min"})j"},
        {"4 CSTRs in series, 5 m3 each, fed at 0.01 m^3/s, first-order, k = 0.1 /min. Conversion?",
         "chemeng_cstrs_in_series_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.1 1/min","N":4})j"},
        {"Well-mixed tank, constant volume: outlet concentration after t?\n| V | 10 m3 |\n| q | 0.01 m3/s |\n"
         "| C_in | 500 mol/m3 |\n| C0 | 0 mol/m3 |\n| t | 1000 s |",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Second-order liquid reaction in a CSTR: feed 36 m3/h, k = 0.01 L/(mol s), CA0 = 2 mol/L, 90 percent "
         "conversion of A. What is the space time in minutes?",
         "chemeng_cstr_volume_second_order", "tau", R"j({"v0":"36 m^3/h","k":"0.01 L/(mol*s)","CA0":"2 mol/L","X":0.9})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "of order" (or "is of order", "≈ order") before a value gives its
// magnitude alone, also before a rate constant of a reaction named "first
// order": the input is left off the form. "a reaction of first order" and
// the plain values are read.
TEST(PlacedValues, AValueOfOrderIsAMagnitudeOnly) {
    constexpr const char* batch = "chemeng_batch_time_first_order";
    const Refused refused[] = {
        {"Batch reactor, first order: k of order 0.001 1/s, X = 0.9. Reaction time t?", batch,
         "the question says 'of order' 0.001 1/s, not the value of k", R"j({"X":0.9})j"},
        {"Batch reactor, first order: k is of order 0.001 1/s, X = 0.9. Reaction time t?", batch,
         "the question says 'of order' 0.001 1/s, not the value of k", R"j({"X":0.9})j"},
        {"Batch reactor, first order: k ≈ order 0.001 1/s, X = 0.9. Reaction time t?", batch,
         "the question says '≈ order' 0.001 1/s, not the value of k", R"j({"X":0.9})j"},
        {"Batch time, second order: k of order 0.02 L/(mol*min), CA0 = 1.5 mol/L, X = 0.9.",
         "chemeng_batch_time_second_order", "the question says 'of order' 0.02 L/(mol*min), not the value of k",
         R"j({"CA0":"1.5 mol/L","X":0.9})j"},
        {"Liquid-phase plug-flow reactor, first order: v0 = 0.02 m^3/s, rate constant of order 0.002 1/s, X = 0.85. "
         "Reactor volume V?",
         "chemeng_pfr_volume_first_order", "the question says 'of order' 0.002 1/s, not the value of k",
         R"j({"v0":"0.02 m^3/s","X":0.85})j"},
        {"Pump: p1 of order 1 bar, p2 = 5 bar, rho = 1000 kg/m3. Head H?", "chemeng_pump_head",
         "the words before 1 say 'order', which p1 is not", R"j({"p2":"5 bar","rho":"1000 kg/m^3"})j"},
        {"FOPDT process: K = 2, tau ~ order 300 s, theta = 60 s, M = 5, t = 360 s. Output deviation at t?",
         "chemeng_fopdt_step_response", "the words before 300 say 'order', which tau is not",
         R"j({"K":2.0,"theta":"60 s","M":5.0,"t":"360 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Batch reactor, reaction of first order: k = 0.001 1/s, X = 0.9. Reaction time t?", batch, "t",
         R"j({"k":"0.001 1/s","X":0.9})j"},
        {"Batch time, second order: k = 0.02 L/(mol*min), CA0 = 1.5 mol/L, X = 0.9.",
         "chemeng_batch_time_second_order", "t", R"j({"k":"0.02 L/(mol*min)","CA0":"1.5 mol/L","X":0.9})j"},
        {"Liquid-phase plug-flow reactor, first order: v0 = 0.02 m^3/s, k = 0.002 1/s, X = 0.85. Reactor volume V?",
         "chemeng_pfr_volume_first_order", "V", R"j({"v0":"0.02 m^3/s","k":"0.002 1/s","X":0.85})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A cap or a bound written as a participle ("capped at", "bounded by"),
// the short "a max of" / "a min of", or a sign of "at or below about" or
// "far below" (⪅, ≪) says what the value may be, as "a maximum of" and
// "≤" do; the same values written plainly or beside a note that leaves
// them the value ("(design)", ":=") stay read.
TEST(PlacedValues, ACapOrBoundWordBeforeANumberIsABound) {
    constexpr const char* pump = "chemeng_pump_head";
    const auto pumped = [](const char* discharge, const char* flow) {
        return std::string("Pump: suction 200 kPa, discharge ") + discharge + ", water density 998 kg/m3, flow " + flow +
            ", efficiency 70 %. Shaft power?";
    };
    constexpr const char* no_p2 = R"j({"p1":"200 kPa","rho":"998 kg/m^3","Q":"72 m^3/h","eta":0.7})j";
    constexpr const char* no_q = R"j({"p1":"200 kPa","p2":"900 kPa","rho":"998 kg/m^3","eta":0.7})j";
    const std::string capped = pumped("capped at 900 kPa", "72 m3/h"), bounded = pumped("bounded by 900 kPa", "72 m3/h"),
                      a_max = pumped("a max of 900 kPa", "72 m3/h"), a_min = pumped("a min of 900 kPa", "72 m3/h"),
                      flow_capped = pumped("900 kPa", "capped at 72 m3/h"),
                      flow_max = pumped("900 kPa", "a max of 72 m3/h"), at_most_about = pumped("⪅ 900 kPa", "72 m3/h"),
                      far_below = pumped("900 kPa", "≪ 72 m3/h");
    const Refused refused[] = {
        {capped.c_str(), pump, "900 is a bound ('capped at'), not a value", no_p2},
        {bounded.c_str(), pump, "900 is a bound ('bounded by'), not a value", no_p2},
        {a_max.c_str(), pump, "900 is a bound ('a max of'), not a value", no_p2},
        {a_min.c_str(), pump, "900 is a bound ('a min of'), not a value", no_p2},
        {flow_capped.c_str(), pump, "72 is a bound ('capped at'), not a value", no_q},
        {flow_max.c_str(), pump, "72 is a bound ('a max of'), not a value", no_q},
        {at_most_about.c_str(), pump, "900 is a bound ('⪅'), not a value", no_p2},
        {far_below.c_str(), pump, "72 is a bound ('≪'), not a value", no_q},
        {"Well-mixed tank: V = 10 m3, q = 0.01 m3/s, C_in = 500 mol/m3, C0 = 0, t bounded by 1000 s. What is the "
         "concentration in the tank?",
         "chemeng_unsteady_mixing_tank", "1000 is a bound ('bounded by'), not a value",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3"})j"},
        {"Fenske: xD = 0.95, xB = 0.05, alpha bounded by 2.5. Minimum stages?", "chemeng_fenske_minimum_stages",
         "2.5 is a bound ('bounded by'), not a value", R"j({"xD":0.95,"xB":0.05})j"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426, mmHg and degC, log10, T capped at 80 °C. Psat?",
         "chemeng_antoine_vapour_pressure", "80 is a bound ('capped at'), not a value",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string design = pumped("900 kPa (design)", "72 m3/h"), nominal = pumped("900 kPa (nominal)", "72 m3/h");
    constexpr const char* all = R"j({"p1":"200 kPa","p2":"900 kPa","rho":"998 kg/m^3","Q":"72 m^3/h","eta":0.7})j";
    const Answered answered[] = {
        {design.c_str(), pump, "P_shaft", all},
        {nominal.c_str(), pump, "P_shaft", all},
        {"First-order CSTR: V = 0.8 m3, v0 := 2 L/min, k = 0.01 1/min. X?", "chemeng_cstr_conversion_first_order", "X",
         R"j({"v0":"2 L/min","V":"0.8 m^3","k":"0.01 1/min"})j"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426, mmHg and degC, log10, T = 80 °C. Psat?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"80 °C"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A word beside a value that puts it on the stream leaving ("0.01 out",
// "(solvent out)", "liquid out 0.01") where the input is of the stream
// entering (or the reverse) leaves the input open, as does a ratio per kg
// of another basis than the input's own ("kg/kg feed" for one per kg
// carrier). The values marked as the entering streams stay read.
TEST(PlacedValues, AValueMarkedAtTheOtherEndOfItsStreamIsNotTheInput) {
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    constexpr const char* counter = "chemeng_countercurrent_extraction";
    const auto absorbed = [](const char* streams) {
        return std::string("Kremser absorber: N = 5, A = 1.4, m = 2, ") + streams + ". y_out?";
    };
    const auto stripped = [](const char* streams) {
        return std::string("Kremser stripper: N = 6, S = 1.5, m = 3, ") + streams + ". x_out?";
    };
    const auto extracted = [](const char* streams) {
        return std::string("Countercurrent, F = 200 kg/h carrier, S = 150 kg/h, K = 2, N = 3, ") + streams +
            ". Final extract ratio Y1?";
    };
    const std::string liquid_out = absorbed("gas 0.05 in, liquid 0.01 out"),
                      out_before = absorbed("gas in 0.05, liquid out 0.01"),
                      gas_out = absorbed("gas 0.05 out, liquid 0 in"),
                      stripping_gas_out = stripped("x_in = 0.005, stripping gas 0.001 out"),
                      liquid_leaving = stripped("liquid 0.005 out, gas 0 in"),
                      feed_out = extracted("XF = 0.05 out, YS = 0"),
                      carrier_out = extracted("carrier 0.05 out, solvent 0 in");
    const Refused refused[] = {
        {"Packed absorber: y1 = 0.02, y2 = 0.001, x2 = 0.0005 (solvent out), m = 1.2, A = 1.5, HOG = 0.6 m. Packed "
         "height?",
         "chemeng_absorber_transfer_units", "the question says 'out' of 0.0005, but x2 is the",
         R"j({"y1":0.02,"y2":0.001,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {liquid_out.c_str(), kremser, "the question says 'out' of 0.01, but x_in is the",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05})j"},
        {out_before.c_str(), kremser, "the question says 'out' of 0.01, but x_in is the",
         R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05})j"},
        {gas_out.c_str(), kremser, "the question says 'out' of 0.05, but y_in is the",
         R"j({"N":5.0,"A":1.4,"m":2.0,"x_in":0.0})j"},
        {stripping_gas_out.c_str(), stripper, "the question says 'out' of 0.001, but y_in is the",
         R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.005})j"},
        {liquid_leaving.c_str(), stripper, "the question says 'out' of 0.005, but x_in is the",
         R"j({"N":6.0,"S":1.5,"m":3.0,"y_in":0.0})j"},
        {feed_out.c_str(), counter, "the question says 'out' of 0.05, but XF is the",
         R"j({"F":"200 kg/h","S":"150 kg/h","K":2.0,"N":3.0,"YS":0.0})j"},
        {carrier_out.c_str(), counter, "the question says 'out' of 0.05, but XF is the",
         R"j({"F":"200 kg/h","S":"150 kg/h","K":2.0,"N":3.0,"YS":0.0})j"},
        {"Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), coolant 15 °C out, "
         "UA = 3000 W/K, T0 = 120 °C, t = 2 h. T?",
         "chemeng_batch_coil_cooling", "the question says 'out' of 15, but t_in is the coolant inlet temperature"},
        {"Crosscurrent extraction: F = 100 kg/s, S = 20 kg/s to each stage, K = 1.5, N = 4, XF = 0.1 kg/kg feed. XN?",
         "chemeng_crosscurrent_extraction", "the question gives 0.1 per kg feed, but XF is the",
         R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string both_in = absorbed("gas 0.05 in, liquid 0.01 in"),
                      entering = absorbed("gas 0.05 entering, liquid 0 entering"),
                      stripped_in = stripped("liquid 0.005 in, gas 0.001 in"),
                      carrier_in = extracted("carrier 0.05 in, solvent 0 in");
    const Answered answered[] = {
        {both_in.c_str(), kremser, "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.01})j"},
        {entering.c_str(), kremser, "y_out", R"j({"N":5.0,"A":1.4,"m":2.0,"y_in":0.05,"x_in":0.0})j"},
        {stripped_in.c_str(), stripper, "x_out", R"j({"N":6.0,"S":1.5,"m":3.0,"x_in":0.005,"y_in":0.001})j"},
        {carrier_in.c_str(), counter, "Y1",
         R"j({"F":"200 kg/h","S":"150 kg/h","K":2.0,"N":3.0,"XF":0.05,"YS":0.0})j"},
        {"Packed absorber: y1 = 0.02, y2 = 0.001, x2 = 0.0005 (solvent in), m = 1.2, A = 1.5, HOG = 0.6 m. Packed "
         "height?",
         "chemeng_absorber_transfer_units", "Z", R"j({"y1":0.02,"y2":0.001,"x2":0.0005,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {"Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg*K), W = 2 kg/s, cp_c = 4180 J/(kg*K), coolant 15 °C in, "
         "UA = 3000 W/K, T0 = 120 °C, t = 2 h. T?",
         "chemeng_batch_coil_cooling", "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 °C","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j"},
        {"Crosscurrent extraction: F = 100 kg/s, S = 20 kg/s to each stage, K = 1.5 kg/kg, N = 4, XF = 0.1. XN?",
         "chemeng_crosscurrent_extraction", "XN", R"j({"F":"100 kg/s","S":"20 kg/s","K":1.5,"N":4.0,"XF":0.1})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "solvent out YS = 0.01", "liquid out x2 = 0.0005": a stream's name and
// "out" right before the symbol of an entering stream's input put the value
// at the other end, as "0.01 out" after it does. The leaving stream's own
// symbol ("gas out y2" where y2 leaves at the top) and the entering
// stream's names ("solvent in", "feed") stay read.
TEST(PlacedValues, AnOutletWordBeforeTheSymbolOfAnEnteringStream) {
    constexpr const char* counter = "chemeng_countercurrent_extraction";
    constexpr const char* packed = "chemeng_absorber_transfer_units";
    const auto extracted = [](const char* streams) {
        return std::string("Countercurrent extraction: F = 100 kg/h carrier, S = 60 kg/h solvent, K = 2.2, N = 5 "
                           "stages, ") +
            streams + ". Final raffinate ratio?";
    };
    const auto absorbed = [](const char* streams) {
        return std::string("Packed absorber: y1 = 0.02, ") + streams + ", m = 1.2, A = 1.5, HOG = 0.6 m. Packed height?";
    };
    const std::string solvent_out = extracted("XF = 0.08, solvent out YS = 0.01"),
                      raffinate_out = extracted("raffinate out XF = 0.08, YS = 0"),
                      carrier_out = extracted("carrier out XF = 0.08, YS = 0"),
                      feed_out = extracted("feed out XF = 0.08, YS = 0"),
                      liquid_out = absorbed("gas out y2 = 0.001, liquid out x2 = 0.0005");
    const Refused refused[] = {
        {solvent_out.c_str(), counter, "the question says 'solvent out' before YS, which is the",
         R"j({"F":"100 kg/h","S":"60 kg/h","K":2.2,"N":5.0,"XF":0.08})j"},
        {raffinate_out.c_str(), counter, "the question says 'raffinate out' before XF",
         R"j({"F":"100 kg/h","S":"60 kg/h","K":2.2,"N":5.0,"YS":0.0})j"},
        {carrier_out.c_str(), counter, "the question says 'carrier out' before XF",
         R"j({"F":"100 kg/h","S":"60 kg/h","K":2.2,"N":5.0,"YS":0.0})j"},
        {feed_out.c_str(), counter, "the question says 'feed out' before XF",
         R"j({"F":"100 kg/h","S":"60 kg/h","K":2.2,"N":5.0,"YS":0.0})j"},
        {liquid_out.c_str(), packed, "the question says 'liquid out' before x2, which is the",
         R"j({"y1":0.02,"y2":0.001,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    constexpr const char* counter_all = R"j({"F":"100 kg/h","S":"60 kg/h","K":2.2,"N":5.0,"XF":0.08,"YS":0.01})j";
    constexpr const char* packed_all = R"j({"y1":0.02,"y2":0.001,"x2":0.0005,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    const std::string solvent_in = extracted("XF = 0.08, solvent in YS = 0.01"),
                      feed = extracted("feed XF = 0.08, YS = 0.01"),
                      gas_out = absorbed("gas out y2 = 0.001, x2 = 0.0005");
    const Answered answered[] = {
        {solvent_in.c_str(), counter, "XN", counter_all},
        {feed.c_str(), counter, "XN", counter_all},
        {gas_out.c_str(), packed, "Z", packed_all},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A word in brackets after a value that names the stream or vessel another
// input is of ("T_s = 120 °C (batch)" for the steam, "cp = 2500 J/(kg*K)
// (coolant)" for the batch's) leaves the input open; the brackets that name
// the input's own stream stay read.
TEST(PlacedValues, ABracketNamingAnotherStreamLeavesTheInputOpen) {
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    const auto heated = [](const char* steam, const char* start) {
        return std::string("Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = 120 °C") + steam +
            ", T0 = 20 °C" + start + ", t = 1 h. T?";
    };
    const auto cooled = [](const char* cp, const char* cp_c, const char* t_in, const char* start) {
        return std::string("Batch coil cooling: M = 5000 kg, cp = 2500 J/(kg*K)") + cp + ", W = 2 kg/s, cp_c = 4180 " +
            "J/(kg*K)" + cp_c + ", t_in = 15 °C" + t_in + ", UA = 3000 W/K, T0 = 120 °C" + start + ", t = 2 h. T?";
    };
    constexpr const char* heating_open = R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T0":"20 °C","t":"1 h"})j";
    const std::string steam_batch = heated(" (batch)", ""), steam_tank = heated(" (tank)", ""),
                      coolant_batch = cooled("", "", " (batch)", ""), start_coolant = cooled("", "", "", " (coolant)"),
                      cp_c_batch = cooled("", " (batch)", "", ""), cp_coolant = cooled(" (coolant)", "", "", ""),
                      coolant_out = cooled("", "", " (coolant out)", "");
    const Refused refused[] = {
        {steam_batch.c_str(), heating, "the question calls 120 '(batch)', but T_s is the", heating_open},
        {steam_tank.c_str(), heating, "the question calls 120 '(tank)', but T_s is the", heating_open},
        {coolant_batch.c_str(), coil, "the question calls 15 '(batch)', but t_in is the coolant inlet temperature",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","T0":"120 °C","t":"2 h"})j"},
        {start_coolant.c_str(), coil, "the question calls 120 '(coolant)', but T0 is the initial batch temperature"},
        {cp_c_batch.c_str(), coil, "the question calls 4180 '(batch)', but cp_c is the specific heat of the coolant"},
        {cp_coolant.c_str(), coil, "the question calls 2500 '(coolant)', but cp is the specific heat of the batch"},
        {coolant_out.c_str(), coil, "the question says 'out' of 15, but t_in is the coolant inlet temperature"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string own = heated(" (steam)", " (batch)"), start = heated("", " (initial)");
    constexpr const char* heating_all =
        R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j";
    const Answered answered[] = {
        {own.c_str(), heating, "T", heating_all},
        {start.c_str(), heating, "T", heating_all},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A number that goes on past its token is no value of its first token: a
// mantissa with a power of ten after a space and no times sign ("1 10^-3",
// "1 10⁻³"), a power of ten whose exponent follows without a caret ("1 x
// 10-2 m3/s", whose "2 m3/s" is no flow) and a grouped number under a
// unit header ("CA0 [mol m-3] = 1,000") leave the input off the form. The
// same values in forms the reader reads stay answered.

TEST(PlacedValues, APowerOfTenWithoutATimesSignIsNoValue) {
    constexpr const char* series = "chemeng_series_reaction_maximum";
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    constexpr const char* pfr = "chemeng_pfr_conversion_first_order";
    constexpr const char* absorber_open = R"j({"y1":0.02,"x2":0.0005,"m":1.2,"A":1.5,"HOG":"0.6 m"})j";
    const Refused refused[] = {
        {"Packed absorber (Colburn) with y1 = 0.02, y2 = 1 10^-3, x2 = 0.0005, m = 1.2, A = 1.5 and HOG = 0.6 m. "
         "What is the packed height?",
         absorber, "the value of y2 is written as a power of ten without a times sign", absorber_open},
        {"Packed absorber (Colburn) with y1 = 0.02, y2 = 1 10⁻³, x2 = 0.0005, m = 1.2, A = 1.5 and HOG = 0.6 m. "
         "What is the packed height?",
         absorber, "the value of y2 is written as a power of ten without a times sign", absorber_open},
        {"Benzene Antoine coefficients A = 6.90565, B = 1211.033, C = 2.2079 10^2 (log10, mmHg and degC). Vapour "
         "pressure at 80 degC?",
         "chemeng_antoine_vapour_pressure", "the value of C is written as a power of ten without a times sign",
         R"j({"A":6.90565,"B":1211.033,"units":"mmHg_degC","base":"log10","T":"80 degC"})j"},
        {"Series reactions A -> B -> C in a PFR: k1 [s-1] = 0.002, k2 [s-1] = 1 10^-3, CA0 [mol m-3] = 1000. "
         "Maximum concentration of B?",
         series, "the value of k2 is written as a power of ten without a times sign",
         R"j({"k1":"0.002 s^-1","CA0":"1000 mol*m^-3"})j"},
        {"Series reactions A -> B -> C in a PFR: k1 [s-1] = 0.002, k2 [s-1] = 0.001, CA0 [mol m-3] = 1,000. "
         "Maximum concentration of B?",
         series, "the value of CA0 is written with a comma", R"j({"k1":"0.002 s^-1","k2":"0.001 s^-1"})j"},
        {"A PFR of 20 m3 gets 1 x 10-2 m3/s of feed; k = 0.001 1/s. Conversion?", pfr,
         "the value 1 x 10-2 is written in a form this reader does not read", R"j({"V":"20 m^3","k":"0.001 1/s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const Answered answered[] = {
        {"Packed absorber (Colburn) with y1 = 0.02, y2 = 1e-3, x2 = 0.0005, m = 1.2, A = 1.5 and HOG = 0.6 m. "
         "What is the packed height?",
         absorber, "Z", R"j({"y1":0.02,"y2":0.001,"x2":0.0005,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {"Series reactions A -> B -> C in a PFR: k1 [s-1] = 2E-03, k2 [s-1] = 0.001, CA0 [mol m-3] = 1000. "
         "Maximum concentration of B?",
         series, "CB_max", R"j({"k1":"2E-03 s^-1","k2":"0.001 s^-1","CA0":"1000 mol*m^-3"})j"},
        {"T 452 K, Tc 645.6 K, omega 3.5·10⁻¹. Pitzer: heat of vaporization?",
         "chemeng_pitzer_heat_of_vaporization", "Hvap", R"j({"T":"452 K","Tc":"645.6 K","omega":0.35})j"},
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k = 0.001 1/s. Conversion?", pfr, "X",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// An ordinal mark or a ring typed for the degree sign ("120 ºC", "20 ˚C")
// right before the C or F of the scale is the degree. The mark apart from
// the scale ("120 º C") or with no scale after it ("120º") stays unread.
TEST(PlacedValues, AMarkTypedForTheDegreeSign) {
    constexpr const char* batch = "chemeng_batch_heating_temperature";
    const auto heating = [](const std::string& steam, const std::string& start) {
        return "Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, T_s = " + steam + ", T0 = " + start +
            ", t = 1 h. Final T?";
    };
    const std::string ordinal = heating("120 \u00BAC", "20 \u00BAC");
    const std::string ring = heating("120 \u02DAC", "20 \u02DAC");
    const std::string tight = heating("248\u00BAF", "68\u00BAF");
    const Answered answered[] = {
        {ordinal.c_str(), batch, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {ring.c_str(), batch, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","t":"1 h"})j"},
        {tight.c_str(), batch, "T",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"248 °F","T0":"68 °F","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string apart = heating("120 \u00BA C", "20 \u00BA C");
    const std::string bare = heating("120\u00BA", "20\u00BA");
    const Refused refused[] = {
        {apart.c_str(), batch, "T_s needs a unit of its kind"},
        {bare.c_str(), batch, "T_s needs a unit of its kind"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A value set in markup or quotes as it is pasted ("$-0.5$", "`-2`",
// "**-23.15 °C**", "“-60 kJ/mol”") keeps the minus sign after the opening
// marks, and so does a value after a zero-width mark: read without it, the
// number would be answered with the wrong sign. A tilde before the signed
// value still makes it no value, and marks after a figure ("2*-1") open no
// value.
TEST(PlacedValues, AMinusSignInsideMarkupOrQuotesIsTheValues) {
    constexpr const char* pfr = "chemeng_pfr_gas_volume_second_order";
    constexpr const char* pfr_inputs = R"j({"FA0":"5 mol/s","CA0":"50 mol/m^3","k":"0.002 m^3/(mol*s)","eps":-0.5,"X":0.6})j";
    constexpr const char* pfr_open = R"j({"FA0":"5 mol/s","CA0":"50 mol/m^3","k":"0.002 m^3/(mol*s)","X":0.6})j";
    const auto gas = [](const std::string& eps) {
        return "PFR gas second order: FA0 = 5 mol/s, CA0 = 50 mol/m3, k = 0.002 m3/(mol s), eps = " + eps +
            ", X = 0.6. Volume?";
    };
    constexpr const char* enthalpy = "chemeng_reaction_enthalpy_at_temperature";
    const auto kirchhoff_at = [](const std::string& dh) {
        return "Kirchhoff: nu = [-1, -1, 1], cp = [[30, 0.01], [29, 0.004], [45, 0.02]], dH0 = " + dh +
            " at T0 = 298.15 K. dH at T = 500 K?";
    };
    constexpr const char* enthalpy_inputs =
        R"j({"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"dH0":"-60 kJ/mol","T0":"298.15 K","T":"500 K"})j";
    const auto pid = [](const std::string& kc) {
        return "Discrete PID controller output: Kc = " + kc +
            ", tauI = 10 s, tauD = 1 s, dt = 1 s, e = [1.0, 0.8, 0.5, 0.3], bias = 50. What is the controller "
            "output at the last sample?";
    };
    constexpr const char* controller = "chemeng_pid_controller_output";
    constexpr const char* pid_rest = R"j("tauI":"10 s","tauD":"1 s","dt":"1 s","e":[1.0,0.8,0.5,0.3],"bias":50.0)j";
    const std::string pid_inputs = std::string(R"j({"Kc":-2.0,)j") + pid_rest + "}";
    const std::string pid_open = std::string("{") + pid_rest + "}";

    const std::string wrapped[] = {gas("$-0.5$"),      gas("$$-0.5$$"),      gas("`-0.5`"),
                                   gas("**-0.5**"),    gas("\u201C-0.5\u201D"), gas("\"-0.5\""),
                                   gas("'-0.5'"),      gas("$\u22120.5$"),   gas("**\u22120.5**"),
                                   gas("\u200B-0.5"),  gas("\uFEFF-0.5"),
                                   // Near misses read so before: a space or a bracket after the mark.
                                   gas("$ -0.5 $"),    gas("\\(-0.5\\)"),    gas("\u2212 0.5")};
    for (const std::string& q : wrapped) expect_answered({q.c_str(), pfr, "V", pfr_inputs});
    const std::string kirchhoff_wrapped[] = {kirchhoff_at("`-60 kJ/mol`"), kirchhoff_at("\u201C-60 kJ/mol\u201D"),
                                             kirchhoff_at("**-60 kJ/mol**")};
    for (const std::string& q : kirchhoff_wrapped) expect_answered({q.c_str(), enthalpy, "dH", enthalpy_inputs});
    const std::string pid_wrapped = pid("**`-2`**");
    const std::string plain_eps = gas("`0.5`");
    const Answered answered[] = {
        {"SRK: Tc = 190.6 K; Pc = 46 bar; omega = 0.011; T = **-23.15 \u00B0C**; P = 50 bar. Z of the vapour?",
         "chemeng_srk", "Z_vapour", R"j({"Tc":"190.6 K","Pc":"46 bar","omega":0.011,"T":"-23.15 °C","P":"50 bar"})j"},
        {"FOPDT: K = `-2`, tau = 300 s, theta = 60 s, step M = 3, t = 6 min. y?", "chemeng_fopdt_step_response", "y",
         R"j({"K":-2.0,"tau":"300 s","theta":"60 s","M":3.0,"t":"6 min"})j"},
        {"Antoine (ln, kPa, K): A = 14.0568, B = 2825.42, C = $-42.7089$. Vapour pressure at 350 K?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":14.0568,"B":2825.42,"C":-42.7089,"units":"kPa_K","base":"ln","T":"350 K"})j"},
        {pid_wrapped.c_str(), controller, "u_last", pid_inputs.c_str()},
        // A power of ten typed with "**" after its base opens no value.
        {"Heat Q? Sensible heat, cp polynomial: n = 10 mol, a = 29, b = 0.002, c = -1.0*10**-6, T1 = 300 K, "
         "T2 = 500 K.",
         "chemeng_sensible_heat_cp_polynomial", "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"c":-1e-6,"T1":"300 K","T2":"500 K"})j"},
        {plain_eps.c_str(), pfr, "V", R"j({"FA0":"5 mol/s","CA0":"50 mol/m^3","k":"0.002 m^3/(mol*s)","eps":0.5,"X":0.6})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string rough_eps = gas("~-0.5");
    const std::string rough_heat = kirchhoff_at("~-60 kJ/mol");
    const std::string product = pid("2*-1");
    const Refused refused[] = {
        {rough_eps.c_str(), pfr, "'~' before the value of eps", pfr_open},
        {rough_heat.c_str(), enthalpy, "'~' before the value of dH0",
         R"j({"nu":[-1,-1,1],"cp":[[30,0.01],[29,0.004],[45,0.02]],"T0":"298.15 K","T":"500 K"})j"},
        {product.c_str(), controller, "the value of Kc is written with a footnote mark '*' after it", pid_open.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The darcy, a thousand millidarcies, is a permeability as it is written
// ("k = 0.08 darcy"). Its plural, a bare "D" (a diameter as often), the
// darcy per length or times a length (a permeability-thickness) and a
// conversion asked of it stay unread.
TEST(PlacedValues, APermeabilityInDarcy) {
    constexpr const char* radial = "chemeng_radial_darcy_flow";
    const auto well = [](const std::string& k) {
        return "Steady radial flow to a well: " + k +
            ", mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = 250 m, rw = 0.1 m. Flow rate?";
    };
    constexpr const char* rest = R"j("mu":"1.8 cP","pe":"200 bar","pw":"150 bar","re":"250 m","rw":"0.1 m")j";
    const std::string darcy = well("k = 0.08 darcy, h = 12 m");
    const std::string read = std::string(R"j({"k":"0.08 darcy","h":"12 m",)j") + rest + "}";
    const Answered answered[] = {{darcy.c_str(), radial, "q", read.c_str()}};
    for (const Answered& q : answered) expect_answered(q);

    const std::string open = std::string(R"j({"h":"12 m",)j") + rest + "}";
    const std::string plural = well("k = 0.08 darcies, h = 12 m");
    const std::string letter = well("k = 0.08 D, h = 12 m");
    const std::string per_length = well("k = 0.08 darcy/m, h = 12 m");
    const std::string thickness = well("k = 0.08 darcy-ft, h = 12 m");
    const Refused refused[] = {
        {plural.c_str(), radial, "k needs a unit of its kind", open.c_str()},
        {letter.c_str(), radial, "k needs a unit of its kind", open.c_str()},
        {per_length.c_str(), radial, "k needs a unit of its kind", open.c_str()},
        {thickness.c_str(), radial, "k needs a unit of its kind", open.c_str()},
        {"What is 1 darcy in md?", radial, "the question does not name a result this capability gives",
         R"j({"k":"1 darcy"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A power of ten typed with a caret or "**" after a factor and a times sign
// ("2.0 × 10^-3", "2x10^-3", "2*10**3") is the one number it writes. A
// power with a fractional exponent, one the value goes on past (another
// times sign, a "±"), one with its exponent in brackets or without a caret
// ("1.5x10-2") stay unread, and so does a power the last item of a list
// alone takes (see AScaleBetweenAListAndItsUnitLeavesTheListOut).
TEST(PlacedValues, APowerOfTenTypedWithACaretAfterATimesSign) {
    constexpr const char* heat = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* cstr = "chemeng_cstr_conversion_second_order";
    constexpr const char* heat_open = R"j({"n":"5 mol","a":29.0,"T1":"300 K","T2":"800 K"})j";
    constexpr const char* cstr_open = R"j({"v0":"0.01 m^3/s","V":"2 m^3","CA0":"1000 mol/m^3"})j";
    const auto polynomial = [](const std::string& b) {
        return "Sensible heat, polynomial cp: n = 5 mol, a = 29, b = " + b + ", T1 = 300 K, T2 = 800 K. What is Q?";
    };
    const auto second_order = [](const std::string& k) {
        return "Second-order CSTR with -rA = k CA^2: v0 = 0.01 m3/s, V = 2 m3, k = " + k +
            ", CA0 = 1000 mol/m3. What is the conversion?";
    };
    const std::string spaced = polynomial("2.0 \u00D7 10^-3");
    const std::string joined = polynomial("2x10^-3");
    const std::string starred = second_order("1*10**-5 m3/(mol s)");
    const std::string with_x = second_order("1 x 10^-5 m3/(mol s)");
    const Answered answered[] = {
        {spaced.c_str(), heat, "Q", R"j({"n":"5 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"800 K"})j"},
        {joined.c_str(), heat, "Q", R"j({"n":"5 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"800 K"})j"},
        {starred.c_str(), cstr, "X", R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {with_x.c_str(), cstr, "X", R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/kg.K, UA = 2x10^3 W/K, T_s = 120 degC, T0 = 20 degC, t = 1 h. "
         "Final temperature T?",
         "chemeng_batch_heating_temperature", "T",
         R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)","UA":"2e3 W/K","T_s":"120 degC","T0":"20 degC","t":"1 h"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string fractional = polynomial("2.0 \u00D7 10^-3.5");
    const std::string times_more = polynomial("2.0 \u00D7 10^-3 \u00D7 2");
    const std::string no_caret = polynomial("1.5x10-2");
    const std::string bracketed = second_order("1 x 10^(-5) m3/(mol s)");
    const std::string scaled_factor = second_order("1e2 x 10^-7 m3/(mol s)");
    const std::string two_powers = second_order("1 x 10^-5 x10^-1 m3/(mol s)");
    const std::string comma = second_order("2,5 x 10^-5 m3/(mol s)");
    const Refused refused[] = {
        {fractional.c_str(), heat, "the value of b is written against another value", heat_open},
        {times_more.c_str(), heat, "the value of b is written against another value", heat_open},
        {no_caret.c_str(), heat, "the value of b is written 1.5x10", heat_open},
        {bracketed.c_str(), cstr, "the value of k is written as a power of ten",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","CA0":"1000 mol/m^3"})j"},
        {scaled_factor.c_str(), cstr, "the value of k is written as a power of ten",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","CA0":"1000 mol/m^3"})j"},
        {two_powers.c_str(), cstr, "k needs a unit of its kind", cstr_open},
        {comma.c_str(), cstr, "a decimal comma or part two values", cstr_open},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "FOPDT with no dead time", "step test (M = 2, no dead time)", "zero dead
// time": a process said to have no dead time has a dead time of zero. A
// hedge ("almost no"), a part of the loop ("in the valve") or a stated
// nonzero dead time leave it unread or doubted.
TEST(PlacedValues, AProcessWithNoDeadTimeHasAZeroDeadTime) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* read = R"j({"K":2.0,"tau":"5 min","theta":"0 s","M":5.0,"t":"6 min"})j";
    constexpr const char* fit = "chemeng_first_order_step_fit";
    constexpr const char* fit_read =
        R"j({"t":[0,10,20,30,40,60,80,100],"y":[0,0.9,1.6,2.2,2.6,3.2,3.5,3.7],"t_unit":"s","M":2.0,"theta":"0 s"})j";
    const Answered answered[] = {
        {"FOPDT: K = 2, tau = 5 min, no dead time, step of 5. Output 6 min after the step?", fopdt, "y", read},
        {"FOPDT with no dead time: K = 2, tau = 5 min, M = 5, t = 6 min. y?", fopdt, "y", read},
        {"FOPDT: K = 2, tau = 5 min, zero dead time, M = 5, t = 6 min. y?", fopdt, "y", read},
        {"Step test (M = 2, no dead time): t = [0, 10, 20, 30, 40, 60, 80, 100] s, y = [0, 0.9, 1.6, 2.2, 2.6, 3.2, "
         "3.5, 3.7]. Time constant?",
         fit, "tau", fit_read},
        {"Step test (M = 2, no dead time, theta = 0 s): t = [0, 10, 20, 30, 40, 60, 80, 100] s, y = [0, 0.9, 1.6, "
         "2.2, 2.6, 3.2, 3.5, 3.7]. Time constant?",
         fit, "tau", fit_read},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"FOPDT with no dead time, K = 1.5, tau = 4 min, theta = 1 min, step M = 10: y at t = 6 min?", fopdt,
         "the word 'no' changes the meaning",
         R"j({"K":1.5,"tau":"4 min","theta":"1 min","M":10.0,"t":"6 min"})j"},
        {"FOPDT: K = 2, tau = 5 min, almost no dead time, M = 5, t = 6 min. y?", fopdt, "it needs: theta",
         R"j({"K":2.0,"tau":"5 min","M":5.0,"t":"6 min"})j"},
        {"FOPDT: K = 2, tau = 5 min, no dead time in the valve, M = 5, t = 6 min. y?", fopdt, "it needs: theta"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(PlacedValues, StartOfAChargeBesideTheEndItIsHeatedTo) {
    constexpr const char* time = "chemeng_batch_heating_time";
    constexpr const char* temperature = "chemeng_batch_heating_temperature";
    const Answered answered[] = {
        {"How long to heat 1000 kg of water at 20 °C to 80 °C with steam at 120 °C, UA = 2000 W/K, "
         "cp = 4180 J/(kg K)?",
         time, "t",
         R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
        {"2000 kg of oil (cp 2.1 kJ/kg K) at 15 °C in a jacketed vessel, steam at 150 °C, UA 1.5 kW/K. How long to "
         "heat the batch to 90 °C?",
         time, "t",
         R"j({"m":"2000 kg","cp":"2.1 kJ/(kg*K)","UA":"1.5 kW/K","T_s":"150 °C","T0":"15 °C","T":"90 °C"})j"},
        {"2 t of oil (cp 2.1 kJ/kg·K) starts at 100 °C; steam at 160 °C, UA 1.5 kW/K. Temperature after 90 min?",
         temperature, "T",
         R"j({"m":"2 t","cp":"2.1 kJ/(kg*K)","UA":"1.5 kW/K","T_s":"160 °C","T0":"100 °C","t":"90 min"})j"},
        // The end the charge is heated to, said of the charge in its vessel.
        {"How long to heat 1500 kg of water (cp 4.18 kJ/kg K) from 15 °C to 70 °C in a jacketed tank with steam at "
         "130 °C, UA = 1.8 kW/K?",
         time, "t",
         R"j({"m":"1500 kg","cp":"4.18 kJ/(kg*K)","UA":"1.8 kW/K","T_s":"130 °C","T0":"15 °C","T":"70 °C"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const char* const kept = R"j({"m":"2000 kg","cp":"2.1 kJ/(kg*K)","UA":"1.5 kW/K"})j";
    const Refused refused[] = {
        {"2000 kg of oil (cp 2.1 kJ/kg K) at 15 °C in the jacket, steam at 150 °C, UA 1.5 kW/K. How long to heat the "
         "batch to 90 °C?",
         time, "it needs: T_s, T0, T", kept},
        {"2000 kg of oil (cp 2.1 kJ/kg K) in a jacketed vessel at 15 °C, steam at 150 °C, UA 1.5 kW/K. How long to "
         "heat the batch to 90 °C?",
         time, "it needs: T_s, T0, T", kept},
        {"2000 kg of oil (cp 2.1 kJ/kg K) at 15 °C in a jacketed vessel, hot oil at 150 °C, UA 1.5 kW/K. How long to "
         "heat the batch to 90 °C?",
         time, "it needs: T_s, T0, T", kept},
        {"How long to heat 1000 kg of water at 20 °C and 500 kg of oil at 30 °C to 80 °C with steam at 120 °C, "
         "UA = 2000 W/K, cp = 4180 J/(kg K)?",
         time, "it needs: m, T_s, T0, T"},
        {"Water m = 1000 kg, cp = 4180 J/(kg K) at 20 °C, steam at 120 °C, UA = 2000 W/K. How long to heat to 80 °C?",
         time, "it needs: T_s, T0, T"},
        {"How long to heat 1000 kg of water at 20 °C to 80 °C or 90 °C with steam at 120 °C, UA = 2000 W/K, "
         "cp = 4180 J/(kg K)?",
         time, "it needs: T_s, T0, T"},
        {"How long to heat 1000 kg of water at 20 °C by 60 °C with steam at 120 °C, UA = 2000 W/K, "
         "cp = 4180 J/(kg K)?",
         time, "it needs: T_s, T0, T"},
        {"How long to heat 1000 kg of water at 20 °C to 80 °C with steam at 120 °C, UA = 2000 W/K, "
         "cp = 4180 J/(kg K) at 50 °C?",
         time, "it needs: T_s, T0, T"},
        // "in the jacket" is the medium's place, not the charge's.
        {"How long to heat 1500 kg of water (cp 4.18 kJ/kg K) from 15 °C to 70 °C in the jacket with steam at "
         "130 °C, UA = 1.8 kW/K?",
         time, "the question says 'jacket' after the value of T"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(PlacedValues, APressureJoinedByACommaToTheStateTemperature) {
    constexpr const char* virial = "chemeng_virial_compressibility";
    const auto question = [](const char* state) {
        return std::string("Virial (Pitzer), ethane at ") + state + ", Tc 305.3 K, Pc 48.72 bar, ω 0.1. Z?";
    };
    const auto form = [](const char* p) {
        return std::string(R"j({"T":"350 K",)j") + p + R"j("Tc":"305.3 K","Pc":"48.72 bar","omega":0.1})j";
    };
    const std::string comma = question("350 K, 30 bar"), amp = question("350 K & 30 bar");
    const std::string read = form(R"j("P":"30 bar",)j"), unread = form("");
    const Answered answered[] = {
        {comma.c_str(), virial, "Z", read.c_str()},
        {amp.c_str(), virial, "Z", read.c_str()},
        {"Ethane (Tc 305.3 K, Pc 48.72 bar, ω 0.100) at 450 K, 15 bar, Pitzer virial. Second virial coefficient B?",
         virial, "B", R"j({"T":"450 K","P":"15 bar","Tc":"305.3 K","Pc":"48.72 bar","omega":0.1})j"},
        {"Methane/propane/hexane z = [0.2, 0.5, 0.3], Tc = [190.6, 369.8, 507.6] K, Pc = [46.0, 42.5, 30.3] bar, "
         "ω = [0.011, 0.152, 0.301]; flash at 320 K, 15 bar. Wilson K-values?",
         "chemeng_wilson_k_flash", "K",
         R"j({"z":[0.2,0.5,0.3],"Tc":[190.6,369.8,507.6],"Pc":[46.0,42.5,30.3],"omega":[0.011,0.152,0.301],)j"
         R"j("p_unit":"bar","T":"320 K","P":"15 bar"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string drop = question("350 K, 30 bar drop"), gauge = question("350 K, 30 bar gauge"),
                      marked = question("350 K, 30 bar(g)"), two = question("350 K, 30 bar, 35 bar"),
                      bare = question("350 K; 30 bar");
    const Refused refused[] = {
        {drop.c_str(), virial, "P", unread.c_str()},
        {gauge.c_str(), virial, "P", unread.c_str()},
        {marked.c_str(), virial, "P", unread.c_str()},
        {two.c_str(), virial, "P", unread.c_str()},
        {bare.c_str(), virial, "P", unread.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "At what temperature does water boil under 500 mmHg?": the pressure right
// after "boil under" is the one it boils at. A vacuum, a gauge mark or a
// word after the unit, or "under" said of anything but boiling, says less.

TEST(PlacedValues, ThePressureALiquidBoilsUnder) {
    constexpr const char* antoine = "chemeng_antoine_boiling_temperature";
    const auto question = [](const char* asked) {
        return std::string("Water's Antoine constants are A = 8.07131, B = 1730.63, C = 233.426 (mmHg and °C, "
                           "log10). ") + asked;
    };
    const auto form = [](const char* p) {
        return std::string(R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10")j") + p + "}";
    };
    const std::string boil = question("At what temperature does it boil under 500 mmHg?"),
                      boils = question("It boils under 300 torr. At what temperature?");
    const std::string mmhg = form(R"j(,"P":"500 mmHg")j"), torr = form(R"j(,"P":"300 torr")j"), unread = form("");
    const Answered answered[] = {
        {boil.c_str(), antoine, "Tsat", mmhg.c_str()},
        {boils.c_str(), antoine, "Tsat", torr.c_str()},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string vacuum = question("At what temperature does it boil under 500 mmHg vacuum?"),
                      gauge = question("At what temperature does it boil under 0.5 bar(g)?"),
                      kept = question("At what temperature does it boil, kept under 500 mmHg?"),
                      two = question("At what temperature does it boil under 500 mmHg, the air being at 760 mmHg?");
    const Refused refused[] = {
        {vacuum.c_str(), antoine, "P", unread.c_str()},
        {gauge.c_str(), antoine, "it needs: units, P"},
        {kept.c_str(), antoine, "P", unread.c_str()},
        {two.c_str(), antoine, "it needs: P", unread.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(PlacedValues, RoleWordsAgainstTheSymbol) {
    constexpr const char* series = "chemeng_series_reaction_maximum";
    constexpr const char* reversible = "chemeng_reversible_first_order_batch";
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* absorber = "chemeng_absorber_transfer_units";
    constexpr const char* kremser = "chemeng_kremser_absorber";
    constexpr const char* heating = "chemeng_batch_heating_time";
    constexpr const char* diffusion = "chemeng_equimolar_counterdiffusion";
    constexpr const char* pump = "chemeng_pump_head";
    const Answered answered[] = {
        {"Series reactions A -> B -> C: A -> B with k1 = 0.5 1/min, B -> C with k2 = 0.2 1/min, CA0 = 2 mol/L. "
         "Maximum concentration of B?",
         series, "CB_max", R"j({"k1":"0.5 1/min","k2":"0.2 1/min","CA0":"2 mol/L"})j"},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, from T1 = 300 K to T2 = 500 K. Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"Packed absorber: gas enters at y1 = 0.02 and leaves at y2 = 0.001; solvent enters with x2 = 0; m = 1.2, "
         "A = 1.5, HOG = 0.6 m. Packed height?",
         absorber, "Z", R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam at T_s = 120 °C, liquid initially at "
         "T0 = 20 °C. Time to reach T = 80 °C?",
         heating, "t", R"j({"m":"1000 kg","cp":"4180 J/(kg*K)","UA":"2000 W/K","T_s":"120 °C","T0":"20 °C","T":"80 °C"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"Series reactions A -> B -> C: A -> B with k2 = 0.5 1/min, B -> C with k1 = 0.2 1/min, CA0 = 2 mol/L. "
         "Maximum concentration of B?",
         series, "calls k2 the constant of A -> B, which is k1 here", R"j({"CA0":"2 mol/L"})j"},
        {"Series reactions A -> B -> C: for A -> B, k2 = 0.5 1/min; for B -> C, k1 = 0.2 1/min; CA0 = 2 mol/L. "
         "Maximum concentration of B?",
         series, "calls k1 the constant of B -> C, which is k2 here", R"j({"CA0":"2 mol/L"})j"},
        {"Reversible A <-> B batch: A -> B with k2 = 0.002 1/s, B -> A with k1 = 0.001 1/s, CA0 = 1 mol/L, CB0 = 0, "
         "t = 300 s. Conversion?",
         reversible, "calls k2 the constant of A -> B, which is k1 here",
         R"j({"CA0":"1 mol/L","CB0":"0 mol/m^3","t":"300 s"})j"},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, cooled from T2 = 500 K down to T1 = 300 K. Heat Q?", sensible,
         "makes T2 the start ('from'), which is T1 here", R"j({"n":"10 mol","a":29.0,"b":0.002})j"},
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, heated to T1 = 500 K from T2 = 300 K. Q?", sensible,
         "makes T1 the end ('to'), which is T2 here", R"j({"n":"10 mol","a":29.0,"b":0.002})j"},
        {"Pump: raises water (1000 kg/m3) from p2 = 1 bar to p1 = 4 bar. Head?", pump,
         "makes p2 the start ('from'), which is p1 here", R"j({"rho":"1000 kg/m^3"})j"},
        {"Packed absorber: gas enters at y2 = 0.02 and leaves at y1 = 0.001; solvent enters with x2 = 0; m = 1.2, "
         "A = 1.5, HOG = 0.6 m. Packed height?",
         absorber, "makes y2 the gas that enters, which is y1 here", R"j({"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {"Kremser absorber: N = 5, A = 1.4, m = 2, the gas enters with x_in = 0.05 and the solvent enters with "
         "y_in = 0. y_out?",
         kremser, "makes x_in the gas that enters, which is y_in here"},
        {"Batch heating: m = 1000 kg, cp = 4180 J/(kg K), UA = 2000 W/K, steam at T0 = 120 °C, liquid initially at "
         "T_s = 20 °C. Time to reach 80 °C?",
         heating, "makes T_s the start ('initially'), which is T0 here"},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, P = 1 atm, T = 298.15 K, L = 0.1 m; at z = L, yA1 = 0.05; "
         "at z = 0, yA2 = 0.2. Flux NA?",
         diffusion, "makes yA1 z = L, which is yA2 here"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "from 500 K (T2) to 300 K (T1)", "θ = 300 s (time constant)", "at Tc =
// 400 K": the symbol in a bracket after a value, a label in a bracket after
// it, or "at" (the state asked at) give the value the role of another
// input of its kind than the symbol beside it. Which one was meant is a
// guess, so those values stay off the form; a label or bracketed symbol
// that agrees with the words reads as written.
TEST(PlacedValues, RoleWordsBesideTheValue) {
    constexpr const char* sensible = "chemeng_sensible_heat_cp_polynomial";
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* separator = "chemeng_binary_separator_balance";
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* riedel = "chemeng_riedel_heat_of_vaporization";
    const Answered answered[] = {
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, from 300 K (T1) to 500 K (T2). Q?", sensible, "Q",
         R"j({"n":"10 mol","a":29.0,"b":0.002,"T1":"300 K","T2":"500 K"})j"},
        {"FOPDT: K = 2, τ = 300 s (time constant), θ = 60 s (dead time), step M = 5. Output y at t = 360 s?", fopdt,
         "y", R"j({"K":2.0,"tau":"300 s","theta":"60 s","M":5.0,"t":"360 s"})j"},
        {"Pump: water (1000 kg/m3) from 1 bar (p1) to 4 bar (p2). Head?", pump, "",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, ω = 0.2975, at T = 400 K and P = 10 bar. Z_vapour?", pr,
         "Z_vapour", R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
        // The critical point's two constants joined by "at".
        {"Riedel: Tb = 351.4 K, Pc = 61.48 bar at Tc = 513.9 K. Heat of vaporisation?", riedel, "Hvap_b",
         R"j({"Tb":"351.4 K","Tc":"513.9 K","Pc":"61.48 bar"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);

    const Refused refused[] = {
        {"Sensible heat: n = 10 mol, a = 29, b = 0.002, from 500 K (T2) to 300 K (T1). Q?", sensible,
         "makes T2 the start ('from'), which is T1 here", R"j({"n":"10 mol","a":29.0,"b":0.002})j"},
        {"Pump: water (1000 kg/m3) from 4 bar (p2) to 1 bar (p1). Head?", pump,
         "makes p2 the start ('from'), which is p1 here", R"j({"rho":"1000 kg/m^3"})j"},
        {"FOPDT: K = 2, θ = 300 s (time constant), τ = 60 s (dead time), step M = 5. Output y at t = 360 s?", fopdt,
         "calls tau = 60 s the dead time, which is theta here", R"j({"K":2.0,"M":5.0,"t":"360 s"})j"},
        {"FOPDT: K = 5 (step size), M = 2 (gain), tau = 300 s, theta = 60 s. y at t = 360 s?", fopdt,
         "calls M = 2 the gain, which is K here", R"j({"tau":"300 s","theta":"60 s","t":"360 s"})j"},
        {"Pump: rho = 1000 kg/m3, p1 = 4 bar (discharge), p2 = 1 bar (suction). Head?", pump,
         "calls p1 = 4 bar the discharge, which is p2 here", R"j({"rho":"1000 kg/m^3"})j"},
        {"Column balance: F = 100 kmol/h, zF = 0.4, xD = 0.05 (bottoms), xB = 0.95 (distillate). D?", separator,
         "calls xD = 0.05 the bottoms, which is xB here"},
        {"Batch coil cooling: M = 1000 kg, cp = 4.18 kJ/(kg K), W = 2 kg/s, cp_c = 4.18 kJ/(kg K), t_in = 80 °C "
         "(initial), UA = 3000 W/K, T0 = 15 °C (inlet), t = 600 s. Batch temperature?",
         coil, "calls T0 = 15 °C the inlet, which is t_in here"},
        {"Peng-Robinson: critical temperature T = 507.6 K, critical pressure P = 30.25 bar, ω = 0.2975, at Tc = 400 K "
         "and Pc = 10 bar. Z_vapour?",
         pr, "makes Pc the state ('at'), which is P here", R"j({"omega":0.2975})j"},
        {"SRK: critical temperature 507.6 K, critical pressure 30.25 bar, ω = 0.2975; at Tc = 400 K, Pc = 10 bar. "
         "Z_vapour?",
         srk, "makes Pc the state ('at'), which is P here", R"j({"omega":0.2975})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(PlacedValues, TheBoilingPointAKnownValueIsStatedAt) {
    constexpr const char* watson = "chemeng_watson_heat_of_vaporization";
    constexpr const char* riedel = "chemeng_riedel_heat_of_vaporization";
    const auto question = [](const char* known) {
        return std::string("Watson: Hvap = 30.8 kJ/mol at ") + known + ", Tc = 562.2 K. Hvap at 300 K?";
    };
    const auto form = [](const char* t_ref) {
        return std::string(R"j({"T":"300 K","T_ref":")j") + t_ref + R"j(","Hvap_ref":"30.8 kJ/mol","Tc":"562.2 K"})j";
    };
    const std::string the = question("the normal boiling point 353.2 K"),
                      its_of = question("its normal boiling point of 353.2 K"),
                      bracket = question("its normal boiling point (80.1 °C)"),
                      symbol = question("the normal boiling point T_ref = 353.2 K");
    const std::string kelvin = form("353.2 K"), celsius = form("80.1 °C");
    const Answered answered[] = {
        {the.c_str(), watson, "Hvap", kelvin.c_str()},
        {its_of.c_str(), watson, "Hvap", kelvin.c_str()},
        {bracket.c_str(), watson, "Hvap", celsius.c_str()},
        {symbol.c_str(), watson, "Hvap", kelvin.c_str()},
        {"Methanol, ΔHvap = 35.3 kJ/mol at its normal boiling point 64.7 °C; Tc = 512.6 K. ΔHvap at 120 °C by "
         "Watson?",
         watson, "Hvap", R"j({"T":"120 °C","T_ref":"64.7 °C","Hvap_ref":"35.3 kJ/mol","Tc":"512.6 K"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string apart = question("25 °C, normal boiling point 353.2 K"),
                      bare = question("its normal boiling point"),
                      asked_t = question("the normal boiling point T = 353.2 K"),
                      plain = question("the boiling point 353.2 K"),
                      with_pc = question("the normal boiling point 353.2 K, Pc = 48.9 bar");
    const Refused refused[] = {
        {apart.c_str(), riedel, "the question names 'watson'"},
        {bare.c_str(), riedel, "the question names 'watson'"},
        {asked_t.c_str(), riedel, "the question names 'watson'"},
        {plain.c_str(), riedel, "the question names 'watson'"},
        {with_pc.c_str(), riedel, "the question names 'watson'"},
        // Asked at the boiling point, it is the temperature wanted, not the
        // known value's.
        {"Watson: Hvap = 30.8 kJ/mol at 298.15 K, Tc = 562.2 K. Hvap at the normal boiling point 353.2 K?", riedel,
         "the question names 'watson'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Antoine: A 8.07131, B 1730.63, C 233.426": a one-letter symbol alone
// before a value may be a word or an initial, but the capability's whole
// run of them, each in its order right before a plain number that ends its
// item, names the values as "A = ..." would. A run cut short, out of order,
// written twice, or a value with a unit or a second value in it leaves them
// unread.

TEST(PlacedValues, TheRunOfOneLetterSymbolsBeforeTheirValues) {
    constexpr const char* boiling = "chemeng_antoine_boiling_temperature";
    constexpr const char* vapour = "chemeng_antoine_vapour_pressure";
    const auto question = [](const char* constants) {
        return std::string("Antoine: ") + constants + " (mmHg, °C, log10). Boiling point at 1 atm?";
    };
    const std::string form = R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","P":"1 atm"})j";
    const std::string commas = question("A 8.07131, B 1730.63, C 233.426");
    const Answered answered[] = {
        {commas.c_str(), boiling, "Tsat", form.c_str()},
        {"Water Antoine: A 8.07131, B 1730.63, C 233.426 (log10, mmHg, °C). Vapour pressure at 60 °C?", vapour, "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"60 °C"})j"},
        {"Antoine for acetone, log10 mmHg/degC: A 7.11714, B 1210.595, C 229.664. Boiling temperature at 400 mmHg?",
         boiling, "Tsat",
         R"j({"A":7.11714,"B":1210.595,"C":229.664,"units":"mmHg_degC","base":"log10","P":"400 mmHg"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string unread = R"j({"units":"mmHg_degC","base":"log10","P":"1 atm"})j";
    const std::string short_run = question("A 8.07131, B 1730.63"),
                      swapped = question("B 1730.63, A 8.07131, C 233.426"),
                      twice = question("A 8.07131, B 1730.63, C 233.426 and A 8.1, B 1750, C 235"),
                      unit = question("A 8.07131, B 1730.63, C 233.426 K"),
                      another = question("A 8.07131, B 1730.63, C 233.426 or 230");
    const Refused refused[] = {
        {short_run.c_str(), boiling, "it needs: A, B, C", unread.c_str()},
        {swapped.c_str(), boiling, "it needs: A, B, C", unread.c_str()},
        {twice.c_str(), boiling, "it needs: A, B, C", unread.c_str()},
        {unit.c_str(), boiling, "it needs: A, B, C"},
        {another.c_str(), boiling, "it needs: A, B, C", unread.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "(Tc 507.6 K, Pc 30.25 bar, omega 0.2975): liquid-root Z?": the input's
// own symbol right before a plain value that closes a bracket names it,
// though the asked words past the bracket name a result of the same kind.
// A value without its symbol there, or with the result's words beside it
// in the bracket, is still left to its words.

TEST(PlacedValues, AnOwnSymbolBeforeAPlainValueOutweighsTheAskedWords) {
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* read = R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j";
    const Answered answered[] = {
        {"Peng-Robinson for hexane at 400 K and 10 bar (Tc 507.6 K, Pc 30.25 bar, omega 0.2975): liquid-root Z?", pr,
         "Z_liquid", read},
        {"Peng-Robinson for n-hexane at 400 K and 10 bar (Tc 507.6 K, Pc 30.25 bar, omega 0.2975): vapour "
         "compressibility Z?",
         pr, "Z_vapour", read},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"Peng-Robinson for hexane at 400 K and 10 bar (Tc 507.6 K, Pc 30.25 bar, 0.2975): liquid-root Z?", pr,
         "it needs: omega", R"j({"Tc":"507.6 K","Pc":"30.25 bar","T":"400 K","P":"10 bar"})j"},
        // The result's words inside the bracket, right after the value, are
        // said of it.
        {"Peng-Robinson for hexane at 400 K and 10 bar (Tc 507.6 K, Pc 30.25 bar, omega 0.2975 liquid root): Z?", pr,
         "the words before 0.2975 describe a result, not omega",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","T":"400 K","P":"10 bar"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Underwood minimum reflux: alpha 2.5, zF 0.5, ...": a list of plain values
// each under its input's own symbol, headed by the asked result's words; the
// heading names the result, not the first value. A first value that does
// not end its item, or whose list goes on without symbols, is still left to
// its words.

TEST(PlacedValues, ASymbolListUnderTheAskedResultsHeading) {
    constexpr const char* underwood = "chemeng_binary_minimum_reflux";
    constexpr const char* fenske = "chemeng_fenske_minimum_stages";
    const Answered answered[] = {
        {"Underwood minimum reflux: alpha 2.5, zF 0.5, xD 0.95, saturated liquid feed.", underwood, "Rmin",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j"},
        {"Minimum reflux for alpha 2.5, zF = 0.5, saturated vapour feed, xD = 0.95?", underwood, "Rmin",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":0.0})j"},
        {"Fenske minimum trays (reboiler excluded): alpha 3.1, xD 0.995, xB 0.01.", fenske, "Nmin_trays",
         R"j({"alpha":3.1,"xD":0.995,"xB":0.01})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"Underwood minimum reflux: alpha 2.5 (estimated), zF 0.5, xD 0.95, saturated liquid feed.", underwood,
         "the words before 2.5 describe a result, not alpha", R"j({"zF":0.5,"xD":0.95,"q":1.0})j"},
        // The next item is no symbol of an input.
        {"Fenske minimum trays (reboiler excluded): alpha 3.1, D 0.995, xB 0.01.", fenske,
         "the words before 3.1 describe a result, not alpha"},
        // A value of the result itself, not under the symbol, is no input's.
        {"Minimum reflux ratio 1.2 at alpha 2.5, zF 0.5, xD 0.95, saturated liquid feed.", underwood,
         "it needs: alpha, zF, xD"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Antoine log10 mmHg degC [[...]]", "[[...]] log10 mmHg degC": the units
// of the convention the constants are written in, which the choice of units
// reads, name no other quantity beside the list. Other words there ("form",
// a substance), units of no convention ("psia degF") or a convention half
// written still leave the list or its units open.

TEST(PlacedValues, TheConventionUnitsBesideAnAntoineList) {
    constexpr const char* dew = "chemeng_raoult_dew_pressure";
    const auto question = [](const char* before, const char* after) {
        return std::string("Dew pressure, Raoult: Antoine ") + before +
            " [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]]" + after + ", y = [0.4, 0.6], T = 368.15 K";
    };
    constexpr const char* read = R"j({"y":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],)j"
                                 R"j("units":"mmHg_degC","base":"log10","T":"368.15 K"})j";
    const std::string before = question("log10 mmHg degC", ""), after = question("rows", " log10 mmHg degC");
    const Answered answered[] = {
        {before.c_str(), dew, "P", read},
        {after.c_str(), dew, "P", read},
    };
    for (const Answered& a : answered) expect_answered(a);
    const std::string form = question("log10 mmHg degC form", ""), other = question("log10 psia degF", ""),
                      half = question("log10 mmHg", ""), substances = question("log10 mmHg degC", " benzene toluene");
    const Refused refused[] = {
        {form.c_str(), dew, "the list named 'form' is not ant"},
        {other.c_str(), dew, "the list named 'psia degF' is not ant"},
        {half.c_str(), dew, "it needs: ant, units"},
        {substances.c_str(), dew, "the question says 'benzene' after the value of ant"},
        // Read whole, a pressure a thousand times too high for an ideal
        // solution is the unit's slip ("MPa" for "kPa").
        {"Bubble point temperature, Raoult: Antoine log10 mmHg degC [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, "
         "219.482]], x = [0.4, 0.6], P = 101.325 MPa",
         "chemeng_raoult_bubble_temperature", "far outside any ideal-solution pressure"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(PlacedValues, ASignWordAgainstAnUnsignedStepOrGain) {
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    const ask_expect::Refused refused[] = {
        {"FOPDT: K = 2.5, τ = 8 min, θ = 1.5 min; a negative step of 4 units in the input. Output deviation 10 min "
         "after the step?",
         fopdt, "'negative step of 4", R"j({"K":2.5,"tau":"8 min","theta":"1.5 min","t":"10 min"})j"},
        {"FOPDT: K = 2.5, τ = 8 min, θ = 1.5 min; a reverse step of 4 units. Output deviation 10 min after the step?",
         fopdt, "'reverse step of 4", R"j({"K":2.5,"tau":"8 min","theta":"1.5 min","t":"10 min"})j"},
        {"FOPDT: reverse-acting process with K = 2.5, τ = 8 min, θ = 1.5 min; a step of 4 units in the input. Output "
         "deviation 10 min after the step?",
         fopdt, "'reverse-acting', which makes the gain negative",
         R"j({"tau":"8 min","theta":"1.5 min","M":4.0,"t":"10 min"})j"},
        {"FOPDT: inverse-acting process, K = 2.5, τ = 8 min, θ = 1.5 min; a step of 4 units. Output deviation 10 "
         "min after the step?",
         fopdt, "'inverse-acting', which makes the gain negative",
         R"j({"tau":"8 min","theta":"1.5 min","M":4.0,"t":"10 min"})j"},
    };
    for (const ask_expect::Refused& q : refused) ask_expect::expect_refused(q);
    const ask_expect::Answered answered[] = {
        {"FOPDT: K = 2.5, τ = 8 min, θ = 1.5 min; a positive step of 4 units in the input. Output deviation 10 min "
         "after the step?",
         fopdt, "y", R"j({"K":2.5,"tau":"8 min","theta":"1.5 min","M":4.0,"t":"10 min"})j"},
        {"FOPDT: K = 2.5, τ = 8 min, θ = 1.5 min; a step of −4 units in the input. Output deviation 10 min after "
         "the step?",
         fopdt, "y", R"j({"K":2.5,"tau":"8 min","theta":"1.5 min","M":-4.0,"t":"10 min"})j"},
        {"FOPDT: reverse-acting process with K = -2.5, τ = 8 min, θ = 1.5 min; a step of 4 units in the input. "
         "Output deviation 10 min after the step?",
         fopdt, "y", R"j({"K":-2.5,"tau":"8 min","theta":"1.5 min","M":4.0,"t":"10 min"})j"},
    };
    for (const ask_expect::Answered& q : answered) ask_expect::expect_answered(q);
}

TEST(PlacedValues, AValueTaggedAsAnotherItemOfPlant) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* pump_rest = R"j({"p1":"200 kPa","p2":"900 kPa","rho":"998 kg/m^3","eta":0.7})j";
    const Refused refused[] = {
        {"Pump P-101: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 72 m3/h (P-102), efficiency "
         "70 %. Shaft power?",
         pump, "the question gives Q as P-102's, another item", pump_rest},
        {"Pump P-101: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 72 m3/h (P-101B), efficiency "
         "70 %. Shaft power?",
         pump, "the question gives Q as P-101B's", pump_rest},
        {"Pump P-101: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 72 m3/h for P-102, efficiency "
         "70 %. Shaft power?",
         pump, "the question gives Q as P-102's", pump_rest},
        {"Pump P-101: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 72 m3/h - that is P-102's - "
         "efficiency 70 %. Shaft power?",
         pump, "the question gives Q as P-102's", pump_rest},
        {"Pump P-101: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 72 m3/h (pump B), efficiency "
         "70 %. Shaft power?",
         pump, "the question gives Q as pump B's", pump_rest},
        {"Loop FIC-101 process: gain 1.8 (FIC-102), three lags 2, 4 and 6 min. Ziegler-Nichols PID settings for "
         "FIC-101: what integral time?",
         "chemeng_ziegler_nichols_tuning", "the question gives K as FIC-102's",
         R"j({"taus":[2.0,4.0,6.0],"t_unit":"min","controller":"PID"})j"},
        {"Carman pressure drop for bed A: dp = 3 mm, voidage 0.38, water rho = 998 kg/m³, mu = 1.0 cP, superficial "
         "velocity 0.02 m/s, bed depth 2.5 m (bed B).",
         "chemeng_carman_pressure_drop", "the question gives L as bed B's",
         R"j({"dp":"3 mm","eps":0.38,"vs":"0.02 m/s","rho":"998 kg/m³","mu":"1.0 cP"})j"},
        {"Combustion in boiler B-1 of CH4 with 20 % excess air (boiler B-2). Flue gas per mol fuel, dry basis?",
         "chemeng_combustion_flue_gas", "the question gives excess_air as boiler B-2's", R"j({"fuel":"CH4"})j"},
        {"Unsteady well-mixed tank: V = 10 m3, feed 0.01 m3/s (T-102), C_in = 500 mol/m3, C0 = 0, t = 1000 s. What "
         "is the concentration in the tank?",
         "chemeng_unsteady_mixing_tank", "the question gives q as T-102's, and does not say",
         R"j({"V":"10 m^3","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        // A run closed by "respectively for" a tag is all that item's.
        {"Pump on water (1000 kg/m3); discharge and suction pressures of 4 bar and 1 bar respectively for P-1. Head "
         "of P-2?",
         pump, "the question gives p2 as P-1's, another item", R"j({"rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* pump_all = R"j({"p1":"200 kPa","p2":"900 kPa","rho":"998 kg/m^3","Q":"72 m^3/h","eta":0.7})j";
    const Answered answered[] = {
        {"Pump P-101: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 72 m3/h (P-101), efficiency "
         "70 %. Shaft power?",
         pump, "P_shaft", pump_all},
        {"Pump P-101: suction 200 kPa, discharge 900 kPa, water density 998 kg/m3, flow 72 m3/h (P-102), efficiency "
         "70 %. Total head?",
         pump, "H", pump_all},
        {"Carman pressure drop for bed A: dp = 3 mm, voidage 0.38, water rho = 998 kg/m³, mu = 1.0 cP, superficial "
         "velocity 0.02 m/s, bed depth 2.5 m (bed A).",
         "chemeng_carman_pressure_drop", "dP",
         R"j({"dp":"3 mm","eps":0.38,"vs":"0.02 m/s","rho":"998 kg/m³","mu":"1.0 cP","L":"2.5 m"})j"},
        {"NPSH available: tank surface at 101.325 kPa abs, water vapour pressure 2.339 kPa, rho 998 kg/m3, surface 2 "
         "m above the pump inlet, suction friction 0.5 m (P-102).",
         "chemeng_npsh_available", "NPSHa",
         R"j({"p_s":"101.325 kPa","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},        {"Pump P-1 on water (1000 kg/m3); discharge and suction pressures of 4 bar and 1 bar respectively for P-1. "
         "Total head?",
         pump, "H", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// "efficiency 0.7 (pump 2)", "(the second pump)", "(pump II)": a value
// tagged as an item numbered in a row says there is another such item,
// whose values the untagged ones may be; with no item named the question
// does not say which it asks about. A tag by name alone ("(P-102)",
// "(pump B)") in a question of one item is that item's.
TEST(PlacedValues, AValueTaggedAsANumberedItemOfPlant) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* rest = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s"})j";
    const auto tagged = [](const char* tag) {
        return std::string("Pump head: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3, Q = 0.01 m3/s, efficiency 0.7 ") +
            tag + ". Shaft power?";
    };
    const std::string second = tagged("(the second pump)"), two = tagged("(pump 2)"), roman = tagged("(pump II)"),
                      unit = tagged("(second unit)"), first = tagged("(pump 1)");
    const Refused refused[] = {
        {second.c_str(), pump, "the question gives eta as the second pump's, one of a row of items", rest},
        {two.c_str(), pump, "the question gives eta as pump 2's, one of a row of items", rest},
        {roman.c_str(), pump, "the question gives eta as pump II's", rest},
        {unit.c_str(), pump, "the question gives eta as second unit's", rest},
        {first.c_str(), pump, "the question gives eta as pump 1's", rest},
    };
    for (const Refused& q : refused) expect_refused(q);

    constexpr const char* all = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.01 m^3/s","eta":0.7})j";
    const std::string tag = tagged("(P-102)"), letter = tagged("(pump B)");
    const Answered answered[] = {
        {tag.c_str(), pump, "P_shaft", all},
        {letter.c_str(), pump, "P_shaft", all},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "feed 2 L/s (v0 of the coolant)", "800 L (V of the jacket)": a bracket
// after a value that names a stream or vessel the capability has none of
// makes the value that stream's; the capability's own stream stays read.

TEST(PlacedValues, AValueLabelledAsAnotherStream) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    // With the feed left open the form offers the order alike.
    constexpr const char* cstr_refused = "chemeng_cstr_conversion_second_order";
    const Refused refused[] = {
        {"CSTR: working volume 800 L (V), feed 2 L/s (v0 of the coolant), k = 0.01 1/s. Conversion?", cstr_refused,
         "the question calls 2 '(v0 of the coolant)', but v0 is the"},
        {"CSTR: working volume 800 L (V), feed 2 L/s (v0 of the steam), k = 0.01 1/s. Conversion?", cstr_refused,
         "'(v0 of the steam)'"},
        {"Two-product column: feed 120 kmol/h (cooling water), zF = 0.35, xD = 0.96, xB = 0.02. Bottoms flow?",
         "chemeng_binary_separator_balance", "'(cooling water)'", R"j({"zF":0.35,"xD":0.96,"xB":0.02})j"},
        {"Pump from 1 bar (p1 of the steam drum) to 4 bar (p2), rho = 1000 kg/m3. Total head?", "chemeng_pump_head",
         "'(p1 of the steam drum)'", R"j({"p2":"4 bar","rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"CSTR: working volume 800 L (V), feed 2 L/s (v0 of the reactor feed), k = 0.01 1/s. Conversion?", cstr, "X",
         R"j({"v0":"2 L/s","V":"800 L","k":"0.01 1/s"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// "w = 0.2975": the w typed for an omega is the acentric factor, of a
// capability that takes one. A w with a unit is a mass fraction or a width,
// a w beside an omega states it twice, and a capability without an acentric
// factor places no w.
TEST(PlacedValues, AWTypedForTheAcentricFactor) {
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* pr = "chemeng_peng_robinson";
    const Answered answered[] = {
        {"SRK: Tc = 507.6 K, Pc = 30.25 bar, w = 0.2975, T = 400 K, P = 10 bar. Z_vapour?", srk, "Z_vapour",
         R"j({"Tc":"507.6 K","Pc":"30.25 bar","omega":0.2975,"T":"400 K","P":"10 bar"})j"},
        {"Pitzer Hvap: T = 400 K, Tc = 562.2 K, w = 0.21", "chemeng_pitzer_heat_of_vaporization", "Hvap",
         R"j({"T":"400 K","Tc":"562.2 K","omega":0.21})j"},
        {"Lee-Kesler: T = 400 K, Tc = 568.7 K, Pc = 24.9 bar, acentric factor w = 0.399. Psat?",
         "chemeng_lee_kesler_vapour_pressure", "Psat",
         R"j({"T":"400 K","Tc":"568.7 K","Pc":"24.9 bar","omega":0.399})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
    const Refused refused[] = {
        {"Peng-Robinson: Tc = 507.6 K, Pc = 30.25 bar, w = 0.3 kg/kg, T = 400 K, P = 10 bar. Z_vapour?", pr,
         "it needs: omega", R"j({"Tc":"507.6 K","Pc":"30.25 bar","T":"400 K","P":"10 bar"})j"},
        {"SRK: Tc = 507.6 K, Pc = 30.25 bar, w = 0.2975, omega = 0.3, T = 400 K, P = 10 bar. Z_vapour?", srk,
         "omega is given twice"},
        {"Antoine: A = 8.07131, B = 1730.63, C = 233.426, mmHg_degC, log10, w = 0.3, T = 100 degC. Psat?",
         "chemeng_antoine_vapour_pressure", "could not be placed"},
        {"Raoult bubble pressure: w = [0.4, 0.6], T = 95 degC, ant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, "
         "219.482]] (log10, mmHg, degC). P?",
         "chemeng_raoult_bubble_pressure", "it needs: x"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "C1/C3/nC5": the trade's carbon numbers name the paraffins of a mixture,
// as many as the lists hold. Named fewer or more than the items, or named
// for a pure substance whose stated constants are another's, they stay in
// doubt.
TEST(PlacedValues, CarbonNumbersNameTheParaffins) {
    constexpr const char* flash = "chemeng_wilson_k_flash";
    const auto wilson = [](const char* names) {
        return std::string("Wilson-K flash of ") + names +
            " z = [0.3, 0.4, 0.3], Tc = [190.6, 369.8, 469.7] K, Pc = [45.99, 42.48, 33.7] bar, omega = [0.011, "
            "0.152, 0.252], 300 K, 20 bar. V/F?";
    };
    constexpr const char* read = R"j({"z":[0.3,0.4,0.3],"Tc":[190.6,369.8,469.7],"Pc":[45.99,42.48,33.7],)j"
                                 R"j("omega":[0.011,0.152,0.252],"p_unit":"bar","T":"300 K","P":"20 bar"})j";
    const std::string three = wilson("C1/C3/nC5"), iso = wilson("iC4/nC4/nC5"), two = wilson("C1/nC5"),
                      four = wilson("C1/C3/C4/nC5");
    const std::string of_one = three.substr(0, three.size() - 5) + "Vapour mole fraction of nC5?";
    constexpr const char* underwood = "chemeng_multicomponent_underwood";
    constexpr const char* keys = R"j({"alpha":[2.5,1,0.5],"z":[0.4,0.3,0.3],"xD":[0.9,0.1,0],"q":1.0,"lk":1.0,"hk":2.0})j";
    const Answered answered[] = {
        {three.c_str(), flash, "VF", read},
        {iso.c_str(), flash, "VF", read},
        // A splitter is named by the two keys it splits between.
        {"Underwood for the C3/C4 splitter: alpha = [2.5, 1, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0], q = 1, "
         "lk = 1, hk = 2. Rmin?",
         underwood, "Rmin", keys},
    };
    for (const Answered& a : answered) expect_answered(a);
    constexpr const char* pr = "chemeng_peng_robinson";
    const Refused refused[] = {
        {two.c_str(), flash, "the question names 2 substances, but z has 3 items"},
        {four.c_str(), flash, "the question names 4 substances, but z has 3 items"},
        {"Peng-Robinson for nC5: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Vapour Z?", pr,
         "the constants stated are n-hexane's, not nC5's"},
        {"Peng-Robinson for C3: Tc = 507.6 K, Pc = 30.25 bar, omega = 0.2975, T = 400 K, P = 10 bar. Vapour Z?", pr,
         "the constants stated are n-hexane's, not C3's"},
        {"Underwood for a C3/C4 feed: alpha = [2.5, 1, 0.5], z = [0.4, 0.3, 0.3], xD = [0.9, 0.1, 0], q = 1, lk = 1, "
         "hk = 2. Rmin?",
         underwood, "the question names 2 substances, but alpha has 3 items"},
        {of_one.c_str(), flash,
         "the question asks about a result of 'nc5'"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

TEST(PlacedValues, AValueInASentenceOfAnotherItem) {
    constexpr const char* npsh = "chemeng_npsh_available";
    constexpr const char* npsh_rest = R"j({"p_s":"1 atm","p_v":"2.3 kPa","rho":"998 kg/m^3","z_s":"2 m"})j";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* ergun_rest = R"j({"dp":"0.8 mm","eps":0.4,"vs":"5 cm/s","rho":"1000 kg/m^3","mu":"1 cP"})j";
    const Refused refused[] = {
        {"P-101's suction has h_f = 0.5 m. For P-102: p_s = 1 atm, p_v = 2.3 kPa, rho = 998 kg/m3, z_s = 2 m. NPSHa?",
         npsh, "the question gives h_f as P-101's, another item than the one it asks about (P-102)", npsh_rest},
        {"P-101 has h_f = 0.5 m. P-102: p_s = 1 atm, p_v = 2.3 kPa, rho = 998 kg/m3, z_s = 2 m. NPSHa?", npsh,
         "the question gives h_f as P-101's", npsh_rest},
        {"P-101's suction has h_f = 0.5 m, and for P-102: p_s = 1 atm, p_v = 2.3 kPa, rho = 998 kg/m3, z_s = 2 m. "
         "NPSHa?",
         npsh, "the question gives h_f as P-101's", npsh_rest},
        {"In bed B, L = 1 m. For bed A: dp 0.8 mm, eps 0.4, vs 5 cm/s, rho 1000 kg/m3, mu 1 cP. Ergun dP?", ergun,
         "the question gives L as bed B's", ergun_rest},
        {"Bed B: L = 1 m. Bed A: dp 0.8 mm, eps 0.4, vs 5 cm/s, rho 1000 kg/m3, mu 1 cP. Ergun dP of bed A?", ergun,
         "the question gives L as bed B's, another item than the one it asks about (bed A)", ergun_rest},
        {"Column 2's HOG is 0.6 m. For column 1: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5. Packed height Z?",
         "chemeng_absorber_transfer_units", "the question gives HOG as column 2's",
         R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5})j"},
        {"Reactor 2's rate constant is k = 0.001 1/s. For reactor 1: v0 = 0.01 m3/s, X = 0.9. First-order PFR "
         "volume?",
         "chemeng_pfr_volume_first_order", "the question gives k as reactor 2's", R"j({"v0":"0.01 m^3/s","X":0.9})j"},
        {"Loop 2's gain is K = 2. For loop 1: tau = 300 s, theta = 60 s, M = 5, t = 360 s. FOPDT output y?",
         "chemeng_fopdt_step_response", "the question gives K as loop 2's",
         R"j({"tau":"300 s","theta":"60 s","M":5.0,"t":"360 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* npsh_all = R"j({"p_s":"1 atm","p_v":"2.3 kPa","rho":"998 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j";
    const Answered answered[] = {
        {"P-102's suction has h_f = 0.5 m. For P-102: p_s = 1 atm, p_v = 2.3 kPa, rho = 998 kg/m3, z_s = 2 m. NPSHa?",
         npsh, "NPSHa", npsh_all},
        {"P-102: p_s = 1 atm, p_v = 2.3 kPa, rho = 998 kg/m3, z_s = 2 m, h_f = 0.5 m. NPSHa?", npsh, "NPSHa", npsh_all},
        {"In bed A, L = 1 m. Ergun: dp 0.8 mm, eps 0.4, vs 5 cm/s, rho 1000 kg/m3, mu 1 cP. dP?", ergun, "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"5 cm/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j"},
        {"Column 1's HOG is 0.6 m. For column 1: y1 = 0.02, y2 = 0.001, x2 = 0, m = 1.2, A = 1.5. Packed height Z?",
         "chemeng_absorber_transfer_units", "Z", R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"0.6 m"})j"},
        {"Stage 2 has Di = 0.3 1/yr. For stage 2: qi 1000 bbl/d, t 2 yr. Exponential rate?",
         "chemeng_exponential_decline", "q", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Reactor 1's rate constant is k = 0.001 1/s. For reactor 1: v0 = 0.01 m3/s, X = 0.9. First-order PFR "
         "volume?",
         "chemeng_pfr_volume_first_order", "V", R"j({"v0":"0.01 m^3/s","k":"0.001 1/s","X":0.9})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// A clause that names another item before its value ("the neighbouring
// column: eps = 0.4", "the other reactor has V = 20 m3", "Reactor R-1 runs
// at vs = ..." when R-2 is asked) gives that item's value: it stays off the
// form. A numbered item with no other one asked about keeps its values.
TEST(PlacedValues, AValueSaidOfAnotherItemStaysOffTheForm) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    const Refused refused[] = {
        {"Ergun: dp = 5 mm, vs = 0.5 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s (the neighbouring column: eps = 0.4). "
         "dP?",
         ergun, "the question gives eps for the neighbouring column, another item than the one it asks about",
         R"j({"dp":"5 mm","vs":"0.5 m/s","rho":"1.2 kg/m^3"})j"},
        {"Ergun for reactor R-2: dp = 5 mm, eps = 0.4, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s, L = 2 m. Reactor R-1 runs "
         "at vs = 0.5 m/s. dP of R-2?",
         ergun, "the question gives vs for R-1, another item",
         R"j({"dp":"5 mm","eps":0.4,"rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"CSTR, first order: v0 = 10 L/s, k = 0.001 1/s; the other reactor has V = 20 m3. X?", cstr,
         "the question gives V for the other reactor", R"j({"v0":"10 L/s","k":"0.001 1/s"})j"},
        {"Equimolar counterdiffusion: D = 2.3e-5 m2/s, 1 atm, 25 °C, yA1 = 0.2, yA2 = 0.05; the spare tube is L = "
         "10 cm. NA?",
         "chemeng_equimolar_counterdiffusion", "the question gives L for the spare tube",
         R"j({"D":"2.3e-5 m^2/s","P":"1 atm","T":"25 °C","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Reactor 2: v0 = 0.01 m^3/s, V = 20 m^3, k = 0.001 1/s, R = 2. Recycle reactor X?",
         "chemeng_recycle_reactor_first_order", "X", R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s","R":2.0})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// Items of one kind told apart by their place ("the first ..., the
// second ..."), by tags ("P-101 ..., P-102 ...") or, among counted items, by
// a word of their own ("two heaters, the first ... the propane heater"):
// a value said in the clause of another item than the asked one stays off
// the form, and so does one of several placed items when none is asked.
// Values said before the items are told apart, of each or both of them, or
// of the asked item, stay; a place that is a time ("the first 20 min") or
// one item alone names no other item.
TEST(PlacedValues, AValueSaidOfAnotherOfSeveralItemsStaysOffTheForm) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* flue = "chemeng_combustion_flue_gas";
    constexpr const char* heat = "chemeng_sensible_heat_cp_polynomial";
    const Refused refused[] = {
        {"Two batches, first-order; the first has k = 0.05 1/min and runs 30 min, the second runs 45 min. "
         "Conversion of the second?",
         "chemeng_batch_conversion_first_order",
         "the question gives k for the first batch, another item than the one it asks about", "{}"},
        {"Two pumps: P-101 moves water (1000 kg/m3) from 1 bar to 4 bar, P-102 moves toluene from 2 bar to 6 bar. "
         "Head of P-102?",
         pump, "the question gives rho for P-101, another item than the one it asks about", "{}"},
        {"Two pumps: P-1 handles water (1000 kg/m3) at 0.01 m3/s; P-2 handles brine from 1 bar to 4 bar. Head of "
         "P-2?",
         pump, "the question gives rho for P-1, another item", R"j({"p1":"1 bar","p2":"4 bar"})j"},
        {"Two furnaces: the first burns methane with 15 % excess air; the second burns propane. Dry CO2 fraction in "
         "the second's flue gas?",
         flue, "the question gives excess_air for the first furnace, another item than the one it asks about", "{}"},
        {"Methane and propane burn in two heaters, the first with 20 % excess air. Dry-basis CO2 fraction in the "
         "propane heater's flue gas?",
         flue, "the question gives excess_air for the first heater, another item", "{}"},
        {"Sensible heat, cp = a + bT in J/(mol K), a = 29, b = 0.002: two streams of 10 mol and 5 mol, the first "
         "from 300 K to 500 K. Heat for the second?",
         heat, "the question gives T1 for the first stream, another item", R"j({"a":29.0,"b":0.002})j"},
        // An amount after the place is no time: the clause is still the first's.
        {"Sensible heat with cp = a + bT, a = 29, b = 0.002 (J/(mol K)): two streams, the first 10 mol from 300 K "
         "to 400 K, the second 4 mol. Heat for the second?",
         heat, "the question gives T2 for the first stream, another item", R"j({"a":29.0})j"},
        {"Minimum reflux: the first feed is saturated liquid at zF = 0.5, the second is vapour at zF = 0.3; alpha = "
         "2.5, xD = 0.95. Rmin?",
         "chemeng_binary_minimum_reflux",
         "the question gives values of several items by their place, q for the first feed, and does not say which "
         "item it asks about",
         R"j({"alpha":2.5,"xD":0.95})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // Refused for other words ("the second" names no result), the form
    // keeps the asked item's values and those of all items.
    const Refused kept[] = {
        {"Two pumps: P-101 moves toluene from 2 bar to 6 bar, P-102 moves water (1000 kg/m3) from 1 bar to 4 bar. "
         "Head of P-102?",
         pump, "", R"j({"rho":"1000 kg/m^3"})j"},
        {"Two batches, both first-order with k = 0.05 1/min; the first runs 30 min, the second runs 45 min. "
         "Conversion of the second?",
         "chemeng_batch_conversion_first_order", "", R"j({"k":"0.05 1/min"})j"},
        {"Two furnaces: the first burns propane with 20 % excess air; the second burns methane. Dry CO2 fraction in "
         "the first's flue gas?",
         flue, "", R"j({"excess_air":0.2})j"},
        {"Two furnaces both burn methane with 15 % excess air. Dry CO2 fraction in the second's flue gas?", flue, "",
         R"j({"fuel":"CH4","excess_air":0.15})j"},
    };
    for (const Refused& q : kept) {
        expect_refused(q);
        EXPECT_EQ(ask_expect::asked(q.question)["message"].as_string().find("another item"), std::string::npos) << q.question;
    }
    const Answered answered[] = {
        {"Pump head: water (1000 kg/m3) from 1 bar to 4 bar. Head?", pump, "",
         R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j"},
        {"First-order batch: k = 0.05 1/min; the first sample is taken at t = 30 min. Conversion?",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"0.05 1/min","t":"30 min"})j"},
        {"Minimum reflux: the feed is saturated liquid at zF = 0.5; alpha = 2.5, xD = 0.95. Rmin?",
         "chemeng_binary_minimum_reflux", "Rmin", R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// A value tied by the words after it to one item ("V = 20 m3 in reactor
// R-2", "theta = 60 s on loop 3", "rho = 850 kg/m3 is for pump 2") or by a
// clause it heads ("loop 5 has taus = ...") is that item's: asked about
// another item of the kind, or about none of two, the form leaves it
// empty. The tie covers the value it closes, not the ones after it. A
// remark that says which values the asker is less sure of leaves those
// empty and the others on the form. Values tied to the asked item, or a
// remark sure of all of them, stay.
TEST(PlacedValues, AValueTiedToAnotherItemStaysOffTheForm) {
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* fopdt = "chemeng_fopdt_step_response";
    const Refused refused[] = {
        {"First-order CSTR R-1: v0 = 10 L/s, k = 0.002 1/s; V = 20 m3 in reactor R-2. Conversion of R-1?", cstr,
         "the question gives V for reactor R-2, another item than the one it asks about (R-1)",
         R"j({"v0":"10 L/s","k":"0.002 1/s"})j"},
        {"FOPDT: K = 2, tau = 300 s on loop 1, theta = 60 s on loop 3, M = 5, t = 360 s. Output y of loop 1?", fopdt,
         "the question gives theta for loop 3, another item than the one it asks about (loop 1)",
         R"j({"K":2.0,"tau":"300 s","M":5.0,"t":"360 s"})j"},
        {"Pump head: p1 = 1 bar, p2 = 5 bar for pump 1; rho = 850 kg/m3 is for pump 2. H of pump 1?", pump,
         "the question gives rho for pump 2, another item than the one it asks about (pump 1)",
         R"j({"p1":"1 bar","p2":"5 bar"})j"},
        {"Ziegler-Nichols PID of loop 4: K = 2; loop 5 has taus = [1, 1, 1] min. Pu?", "chemeng_ziegler_nichols_tuning",
         "the question gives taus for loop 5, another item than the one it asks about (loop 4)",
         R"j({"K":2.0,"t_unit":"min","controller":"PID"})j"},
        // Two values before one tie, joined by "and", share it.
        {"Binary column balance: F = 100 kmol/h, zF = 0.4 for column T-101, xD = 0.95 and xB = 0.05 for column "
         "T-102. D of T-101?",
         "chemeng_binary_separator_balance", "the question gives xD for column T-102", R"j({"F":"100 kmol/h","zF":0.4})j"},
        {"Antoine for tank TK-1: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, degC); T = 60 degC in tank "
         "TK-2. Psat?",
         "chemeng_antoine_vapour_pressure", "the question gives T for tank TK-2",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
        // A tray whose own values are stated: another tray's are not its.
        {"Raoult bubble pressure: x = [0.4, 0.6] on tray 2, T = 95 degC on tray 4, ant = [[6.90565, 1211.033, "
         "220.79], [6.95464, 1344.8, 219.482]] (log10, mmHg, degC). P of tray 2?",
         "chemeng_raoult_bubble_pressure", "the question gives T for tray 4, another item than the one it asks about",
         R"j({"x":[0.4,0.6],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10"})j"},
        {"First-order CSTR: V = 20 m3 for reactor R-1, v0 = 0.01 m3/s for reactor R-2, k = 0.002 1/s. Conversion?",
         cstr, "the question gives V for reactor R-1 and v0 for reactor R-2, and does not say which",
         R"j({"k":"0.002 1/s"})j"},
        {"Pump: p1 = 1 bar, p2 = 4 bar, rho = 1000 kg/m3 (sure of p1 and p2, less so of rho). H?", pump,
         "the question says 'less so of rho': the value of rho is not sure", R"j({"p1":"1 bar","p2":"4 bar"})j"},
        {"Harmonic decline: qi = 1000 STB/day, Di = 0.4 1/yr, t = 3 yr (quite sure about qi and t, not about Di). "
         "Rate?",
         "chemeng_harmonic_decline", "the value of Di is not sure", R"j({"qi":"1000 STB/day","t":"3 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Pump P-101: p1 = 1 bar, p2 = 5 bar, rho = 850 kg/m3 for P-101. H?", pump, "H",
         R"j({"p1":"1 bar","p2":"5 bar","rho":"850 kg/m^3"})j"},
        {"Loop FIC-7, closed-loop stability: num = [1], den = [1, 6, 11, 6], Kc = 10 for FIC-7. max_real?",
         "chemeng_closed_loop_stability", "max_real", R"j({"num":[1],"den":[1,6,11,6],"Kc":10.0})j"},
        {"FOPDT on loop 1: K = 2, tau = 300 s, theta = 60 s on loop 1, M = 5, t = 360 s. Output y?", fopdt, "y",
         R"j({"K":2.0,"tau":"300 s","theta":"60 s","M":5.0,"t":"360 s"})j"},
        {"Radial flow of well 1: k = 9.87e-14 m2, h = 9.1 m, mu = 1.5 mPa s, pe = 207 bar, pw = 172 bar for well 1, "
         "re = 305 m, rw = 0.09 m. q?",
         "chemeng_radial_darcy_flow", "q",
         R"j({"k":"9.87e-14 m^2","h":"9.1 m","mu":"1.5 mPa*s","pe":"207 bar","pw":"172 bar","re":"305 m","rw":"0.09 m"})j"},
        {"First-order batch, k = 0.5 1/h, t = 2 h (sure about k and t). Conversion?",
         "chemeng_batch_conversion_first_order", "X", R"j({"k":"0.5 1/h","t":"2 h"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// Values told apart by a state or time of one plant ("Before the revamp:",
// "Design case:", "in the first run:", "... now; last year ...") or by an
// item of a row ("of well A:", "the spare pump runs at ...") are that
// case's: asked about another one, the form leaves them empty. Values said
// of the asked case, or in the asking clause, stay.
TEST(PlacedValues, ValuesOfAnotherCaseThanTheAskedOneStayOffTheForm) {
    const Refused refused[] = {
        {"Pump. Before the revamp: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3. What is the total head after the "
         "revamp?",
         "chemeng_pump_head",
         "the question gives p1 for before the revamp, another case than the one it asks about (after the revamp)",
         "{}"},
        {"Pump. Before the revamp: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3. After the revamp: p2 = 7 bar. What is "
         "the total head after the revamp?",
         "chemeng_pump_head", "the question gives rho for before the revamp", "{}"},
        {"Lee-Kesler vapour pressure. Design case: T = 350 K, Tc = 562.05 K, Pc = 48.95 bar, omega = 0.21. What is "
         "the vapour pressure Psat in the operating case?",
         "chemeng_lee_kesler_vapour_pressure",
         "the question gives Tc for the design case, another case than the one it asks about (the operating case)",
         "{}"},
        // The plant as designed and as built are two cases of it.
        {"The design basis is methane with 15 % excess air. Dry CO2 (as-built)?", "chemeng_combustion_flue_gas",
         "the question gives excess_air for the design basis, another case than the one it asks about (the as-built "
         "case)",
         R"j({"fuel":"CH4"})j"},
        {"Second-order batch reaction. Base case: k = 0.5 L/(mol*min), CA0 = 2 mol/L, t = 10 min. What is the "
         "conversion X for the new case?",
         "chemeng_batch_conversion_second_order", "the question gives CA0 for the base case", "{}"},
        {"Second-order CSTR in the first run: V = 800 L, v0 = 2 L/min, k = 0.3 L/(mol*min), CA0 = 1 mol/L. "
         "Conversion in the second run?",
         "chemeng_cstr_conversion_second_order",
         "the question gives V for the first run, another case than the one it asks about (the second run)", "{}"},
        {"Fenske: alpha = 2.4, xD = 0.98, xB = 0.02 now; last year alpha was 2.2. Minimum stages last year?",
         "chemeng_fenske_minimum_stages", "the question gives xD for now, another case than the one it asks about "
                                          "(last year)",
         "{}"},
        {"Hyperbolic decline of well A: qi = 1000 bbl/day, Di = 0.5 1/yr, b = 0.5. Rate at t = 3 yr for well B?",
         "chemeng_hyperbolic_decline", "the question gives qi for well A, another case than the one it asks about "
                                       "(well B)",
         "{}"},
        // An item told apart by a word of its own: the values said of no
        // item are the described one's.
        {"Pump: p1 = 1 bar, p2 = 7 bar, rho = 850 kg/m^3; the spare pump runs at p2 = 5 bar. Head of the spare "
         "pump?",
         "chemeng_pump_head", "the question asks about the spare pump, and gives p1 without saying it is that item's",
         "{}"},
        {"Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, y_in = 0.03 and pure solvent x_in = 0: exit gas "
         "mole fraction for the second absorber?",
         "chemeng_kremser_absorber", "the question asks about the second absorber, and gives A", "{}"},
        {"Steady radial flow to a well: k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = 250 m, "
         "rw = 0.1 m. Flow rate q of the offset well?",
         "chemeng_radial_darcy_flow", "the question asks about the offset well, and gives pw", "{}"},
        // The case asked is the one the values are said of: they stay,
        // whatever else makes the reading unsure.
        {"Second-order CSTR in the second run: V = 800 L, v0 = 2 L/min, k = 0.3 L/(mol*min), CA0 = 1 mol/L. "
         "Conversion in the second run?",
         "chemeng_cstr_conversion_second_order", "the question asks about a result of 'run'",
         R"j({"v0":"2 L/min","V":"800 L","k":"0.3 L/(mol*min)","CA0":"1 mol/L"})j"},
        {"Lee-Kesler vapour pressure. Operating case: T = 350 K, Tc = 562.05 K, Pc = 48.95 bar, omega = 0.21. What "
         "is the vapour pressure Psat in the operating case?",
         "chemeng_lee_kesler_vapour_pressure", "the question asks about a result of 'operating'",
         R"j({"T":"350 K","Tc":"562.05 K","Pc":"48.95 bar","omega":0.21})j"},
        {"Steady radial flow to the offset well: k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, re = "
         "250 m, rw = 0.1 m. Flow rate q of the offset well?",
         "chemeng_radial_darcy_flow", "the question asks about a result of 'offset'",
         R"j({"k":"80 md","h":"12 m","mu":"1.8 cP","pe":"200 bar","pw":"150 bar","re":"250 m","rw":"0.1 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Second-order CSTR in the second run: V = 800 L, v0 = 2 L/min, k = 0.3 L/(mol*min), CA0 = 1 mol/L. "
         "Conversion?",
         "chemeng_cstr_conversion_second_order", "X",
         R"j({"v0":"2 L/min","V":"800 L","k":"0.3 L/(mol*min)","CA0":"1 mol/L"})j"},
        {"Exponential decline: qi = 1000 bbl/day, Di = 0.3 1/yr. Rate at t = 2 yr?", "chemeng_exponential_decline",
         "q", R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// A change stated of an input ("went from F = 200 kmol/h to 250 kmol/h",
// "if A rose by 0.2") asked after makes the stated value the one before it:
// the form leaves it empty. Heating "from T0 to T" states two inputs.
TEST(PlacedValues, AValueBeforeAStatedChangeStaysOffTheForm) {
    const Refused refused[] = {
        {"The column's feed went from F = 200 kmol/h to 250 kmol/h; zF = 0.45, xD = 0.97 and xB = 0.03 are "
         "unchanged. Distillate flow D after the change?",
         "chemeng_binary_separator_balance", "the question gives F = 200 kmol/h before its change to 250",
         R"j({"zF":0.45,"xD":0.97,"xB":0.03})j"},
        {"The reactor's feed went from v0 = 10 L/s to 15 L/s; V = 5 m^3 and k = 0.002 1/s are unchanged. "
         "First-order CSTR conversion X after the change?",
         "chemeng_cstr_conversion_first_order", "the question gives v0 = 10 L/s before its change to 15",
         R"j({"V":"5 m^3","k":"0.002 1/s"})j"},
        {"Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, y_in = 0.03 and pure solvent x_in = 0: exit gas "
         "mole fraction if A rose by 0.2?",
         "chemeng_kremser_absorber", "the question says A rose by 0.2, so the stated A is the value before the "
                                     "change",
         R"j({"N":6.0,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
        {"Kremser stripper with N = 5, S = 1.4, m = 2, x_in = 0.05 and y_in = 0: exit liquid mole fraction x_out if "
         "S rose by 0.6?",
         "chemeng_kremser_stripper", "the question says S rose by 0.6",
         R"j({"N":5.0,"m":2.0,"x_in":0.05,"y_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Batch heating with steam: m = 2000 kg, cp = 4.18 kJ/(kg*K), UA = 4 kW/K, T_s = 110 degC; the water is "
         "heated from T0 = 10 degC to T = 60 degC. Heating time t?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"2000 kg","cp":"4.18 kJ/(kg*K)","UA":"4 kW/K","T_s":"110 degC","T0":"10 degC","T":"60 degC"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// A value the question denies ("q other than 1", "S is not 0", "no longer
// at q = 1", "p2 not 4 bar") or a case it denies ("the feed is not
// saturated liquid", "air other than stoichiometric") is the one value the
// input has not: the form leaves the input empty. The same value or case
// said plainly, and a denial of what the capability leaves out ("no
// skin"), stay answered.
TEST(PlacedValues, AValueOrCaseTheQuestionDeniesStaysOffTheForm) {
    constexpr const char* rmin = "chemeng_binary_minimum_reflux";
    constexpr const char* radial = "chemeng_radial_darcy_flow";
    constexpr const char* rmin_form = R"j({"alpha":2.5,"zF":0.5,"xD":0.95})j";
    constexpr const char* well = "k = 100 mD, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = "
                                 "0.3 ft";
    constexpr const char* well_form =
        R"j({"k":"100 mD","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft")j";
    const std::string q[] = {
        std::string("Radial inflow, ") + well + ", S is not 0. q?",
        std::string("Radial Darcy flow with no skin: ") + well + ". q?",
        std::string("Radial inflow, ") + well + ". The well is damaged with S = +4. Rate?",
    };
    const std::string bare_well = std::string(well_form) + "}";
    const std::string damaged_well = std::string(well_form) + R"j(,"S":4.0})j";
    const Refused refused[] = {
        {"Minimum reflux ratio, alpha = 2.5, zF = 0.5, xD = 0.95, q other than 1?", rmin,
         "the question says q is other than 1: it rules that value out and gives no value of q", rmin_form},
        {"Minimum reflux ratio, alpha = 2.5, zF = 0.5, xD = 0.95, the feed is no longer at q = 1. Rmin?", rmin,
         "the question says q is no longer 1", rmin_form},
        {"Minimum reflux ratio, alpha = 2.5, zF = 0.5, xD = 0.95, feed other than saturated liquid. Rmin?", rmin,
         "the question says 'other than saturated liquid', so q is not 1, and no value of it is given", rmin_form},
        {q[0].c_str(), radial, "the question says S is not 0", bare_well.c_str()},
        {"Pump: p1 = 1 bar, p2 not 4 bar, rho = 1000 kg/m3. H?", "chemeng_pump_head",
         "the question says p2 is not 4 bar", R"j({"p1":"1 bar","rho":"1000 kg/m^3"})j"},
        {"Batch, first order, k = 0.001 1/s, conversion not 0.9 but higher. t?", "chemeng_batch_time_first_order",
         "the question says X is not 0.9", R"j({"k":"0.001 1/s"})j"},
        {"Tubular (plug-flow) reactor, first order, liquid: v0 = 0.5 m3/min, k other than 0.25 1/min, conversion "
         "0.8. Reactor volume?",
         "chemeng_pfr_volume_first_order", "the question says k is other than 0.25 1/min",
         R"j({"v0":"0.5 m^3/min","X":0.8})j"},
        {"Rackett: T = 300 K, Tc = 369.83 K, Pc = 42.48 bar, Zc different from 0.2763. Liquid molar volume?",
         "chemeng_rackett_liquid_volume", "the question says Zc is different from 0.2763",
         R"j({"T":"300 K","Tc":"369.83 K","Pc":"42.48 bar"})j"},
        {"Adiabatic flame temperature of CH4 burned with air other than stoichiometric, T_in = 300 K?",
         "chemeng_adiabatic_flame_temperature", "so excess_air is not 0", R"j({"fuel":"CH4","T_in":"300 K"})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
    const Answered answered[] = {
        {"Minimum reflux ratio, alpha = 2.5, zF = 0.5, xD = 0.95, saturated liquid feed. Rmin?", rmin, "Rmin",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0})j"},
        {q[1].c_str(), radial, "q", bare_well.c_str()},
        {q[2].c_str(), radial, "q", damaged_well.c_str()},
        {"Rackett: T = 300 K, Tc = 369.83 K, Pc = 42.48 bar, Zc equal to 0.2763. Liquid molar volume?",
         "chemeng_rackett_liquid_volume", "Vm", R"j({"T":"300 K","Tc":"369.83 K","Pc":"42.48 bar","Zc":0.2763})j"},
        {"Adiabatic flame temperature of CH4 burned with the stoichiometric air, T_in = 300 K?",
         "chemeng_adiabatic_flame_temperature", "T_ad", R"j({"fuel":"CH4","excess_air":0.0,"T_in":"300 K"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// Words that deny the very kind of quantity an input is ("overall (not
// single-pass) conversion", "interstitial (not superficial) velocity",
// "leaving (not entering) liquid"), that say the input's own kind is not
// stated ("coolant return at 30 degC (inlet not stated)"), or that rule out
// a choice ("pressure not in bar", "natural log rather than log10") leave
// that input empty: the rejected meaning is never placed. The kind or
// choice said plainly stays answered.
TEST(PlacedValues, AMeaningTheQuestionRejectsIsNotPlaced) {
    constexpr const char* coil = "chemeng_batch_coil_cooling";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* antoine_psat = "chemeng_antoine_vapour_pressure";
    constexpr const char* coil_data = "Batch cooled by a coil: M = 5000 kg, cp = 2500 J/(kg K), coolant W = 2 kg/s, "
                                      "cp_c = 4180 J/(kg K), UA = 3000 W/K, T0 = 120 degC, t = 2 h, ";
    const std::string q[] = {
        std::string(coil_data) + "coolant return at 30 degC (inlet not stated). T?",
        std::string(coil_data) + "coolant enters at 15 degC. T?",
    };
    const Refused refused[] = {
        {"Recycle-purge: F0 = 100 mol/s, zA = 0.98, overall (not single-pass) conversion 0.25, f = 0.1. R?",
         "chemeng_recycle_purge", "the question says 0.25 is not the single-pass one, but X is the single-pass",
         R"j({"F0":"100 mol/s","zA":0.98,"f":0.1})j"},
        {"Ergun with interstitial (not superficial) velocity 5 cm/s: dp 0.8 mm, eps 0.4, rho 1000 kg/m3, mu 1 cP, "
         "L 1 m. dP?",
         ergun, "the question says 5 cm/s is not the superficial one",
         R"j({"dp":"0.8 mm","eps":0.4,"rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j"},
        {"Kremser absorber: N = 4, A = 1.2, m = 2, y_in = 0.05, leaving (not entering) liquid mole fraction 0.001. "
         "What is y_out?",
         "chemeng_kremser_absorber", "the question says 0.001 is not the entering one",
         R"j({"N":4.0,"A":1.2,"m":2.0,"y_in":0.05})j"},
        {q[0].c_str(), coil, "the question says 'inlet not stated', so 30 degC is no value of t_in",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
        {"Antoine A = 4.6543, B = 1435.264, C = -64.848, T in K, pressure not in bar. Psat at 350 K?", antoine_psat,
         "the question rules out bar for units, and states no other",
         R"j({"A":4.6543,"B":1435.264,"C":-64.848,"T":"350 K"})j"},
        {"Antoine, natural log rather than log10: A = 16.3872, B = 3885.70, C = -42.980, kPa and K, T = 373.15 K. "
         "Psat?",
         antoine_psat, "the question rules out log10 for base",
         R"j({"A":16.3872,"B":3885.7,"C":-42.98,"units":"kPa_K","T":"373.15 K"})j"},
    };
    for (const Refused& r : refused) expect_refused(r);
    const Answered answered[] = {
        {q[1].c_str(), coil, "T",
         R"j({"M":"5000 kg","cp":"2500 J/(kg*K)","W":"2 kg/s","cp_c":"4180 J/(kg*K)","t_in":"15 degC","UA":"3000 W/K","T0":"120 degC","t":"2 h"})j"},
        {"Diffusion of A through stagnant (non-diffusing) B: D = 2.6e-5 m2/s, P = 101325 Pa, T = 298.15 K, L = 0.1 "
         "m, yA1 = 0.0313, yA2 = 0. NA?",
         "chemeng_stefan_diffusion_flux", "NA",
         R"j({"D":"2.6e-5 m^2/s","P":"101325 Pa","T":"298.15 K","L":"0.1 m","yA1":0.0313,"yA2":0.0})j"},
        {"Ergun: dp 0.8 mm, eps 0.4, superficial velocity 5 cm/s, rho 1000 kg/m3, mu 1 cP, L 1 m. dP?", ergun, "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"5 cm/s","rho":"1000 kg/m^3","mu":"1 cP","L":"1 m"})j"},
    };
    for (const Answered& a : answered) expect_answered(a);
}

// A value said of one of two labelled loops ("A step M = 2 is applied to
// loop A") is that loop's: asked about the other one, the form leaves it
// empty; asked about the same loop, it stays.
TEST(PlacedValues, AValueSaidOfAnotherLoopStaysOffTheForm) {
    const Refused refused[] = {
        {"Loop A: K = 1.5, tau = 4 min, theta = 1 min. Loop B: K = 2, tau = 6 min, theta = 1.5 min. A step M = 2 is "
         "applied to loop A. Output deviation of loop B at t = 8 min?",
         "chemeng_fopdt_step_response",
         "the question gives M for loop A, another case than the one it asks about (loop B)", R"j({"t":"8 min"})j"},
        {"Loop A: K = 1.5, tau = 4 min, theta = 1 min. Loop B: K = 2, tau = 6 min, theta = 1.5 min. A step M = 3 is "
         "applied to loop B. Output deviation of loop A at t = 5 min?",
         "chemeng_fopdt_step_response", "the question gives M for loop B", R"j({"t":"5 min"})j"},
        {"Loop B: K = 2, tau = 6 min, theta = 1.5 min; a step M = 3 is applied to loop B. Output deviation of loop B "
         "at t = 8 min?",
         "chemeng_fopdt_step_response", "the question asks about a result of 'loop'",
         R"j({"K":2.0,"tau":"6 min","theta":"1.5 min","M":3.0,"t":"8 min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A power of ten written with a caret after a factor and a times sign
// ("1.5 x 10^-3", "1.5*10**-3") is one number, as its superscript form is.
// A factor with no times sign, a fractional exponent or spaces around the
// caret stay unread.
TEST(PlacedValues, APowerOfTenWrittenWithACaretIsOneNumber) {
    constexpr const char* pfr = "chemeng_pfr_conversion_first_order";
    constexpr const char* pfr2 = "chemeng_pfr_conversion_second_order";
    const Answered answered[] = {
        {"A PFR of 20 m3 gets 1.0 x 10^-2 m3/s of feed; k = 0.001 1/s. Conversion?", pfr, "X",
         R"j({"v0":"1.0e-2 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"A PFR of 2 x 10^1 m3 gets 0.01 m3/s of feed; k = 1.5*10**-3 1/s. Conversion?", pfr, "X",
         R"j({"v0":"0.01 m^3/s","V":"2e1 m^3","k":"1.5e-3 1/s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k = 2 10^-3 1/s. Conversion?", pfr2,
         "the value of k is written as a power of ten without a times sign", R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k = 10^-2.5 1/s. Conversion?", pfr2, "k needs a unit of its kind",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k = 10 ^ -3 1/s. Conversion?", pfr2, "k needs a unit of its kind",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A power of ten standing alone right after "=" ("k = 10^-3 1/s") is the
// value given, as "k = 10⁻³ s⁻¹" is. Where something follows the power that
// it may scale or be scaled by, or the exponent is no whole number, or the
// power comes after ":" or in brackets beside the name, it stays unread.
TEST(PlacedValues, ABarePowerOfTenAfterAnEqualsSignIsTheValue) {
    constexpr const char* pfr = "chemeng_pfr_conversion_first_order";
    constexpr const char* pfr2 = "chemeng_pfr_conversion_second_order";
    const Answered answered[] = {
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k = 10^-3 1/s. Conversion?", pfr, "X",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"1e-3 1/s"})j"},
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k = 10**-3 1/s. Conversion?", pfr, "X",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"1e-3 1/s"})j"},
        {"CSTR: V = 2 m³, v₀ = 0.01 m³/s, first order, k = 10^-3 s^-1. Conversion?",
         "chemeng_cstr_conversion_first_order", "X", R"j({"v0":"0.01 m³/s","V":"2 m³","k":"1e-3 s^-1"})j"},
        {"Second-order CSTR with -rA = k CA^2: v0 = 0.01 m3/s, V = 2 m3, k = 10^-5 m3/(mol s), "
         "CA0 = 1000 mol/m3. What is the conversion?",
         "chemeng_cstr_conversion_second_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"1e-5 m^3/(mol*s)","CA0":"1000 mol/m^3"})j"},
        {"First-order batch: k = 10^-3 1/s, t = 1000 s. Find X.", "chemeng_batch_conversion_first_order", "X",
         R"j({"k":"1e-3 1/s","t":"1000 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k = 10^-3 x 2 1/s. Conversion?", pfr, "k needs a unit of its kind",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k = 10^-3^2 1/s. Conversion?", pfr2, "k needs a unit of its kind",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k: 10^-3 1/s. Conversion?", pfr2, "k needs a unit of its kind",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k (10^-3 1/s) = 2. Conversion?", pfr2,
         "the question writes '10^-3 1/s' beside k", R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
        {"A PFR of 20 m3 gets 0.01 m3/s of feed; k x 10^-3 = 2 1/s. Conversion?", pfr,
         "the symbol k is written with a power of ten", R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "N % of X is Y": the share is the named part's. Where that part is not
// what the input is a share of (recycled where f is the purged part, solid
// where eps is the void, a carrier or water where the input is the solute),
// the value stays off the form and the rest is not reckoned for it; a part
// the input's meaning names, or a word for the same part, is read as given.
TEST(PlacedValues, AShareOfAnotherPartIsNotTheInputs) {
    constexpr const char* recycle = "chemeng_recycle_purge";
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* absorber = "chemeng_kremser_absorber";
    constexpr const char* stripper = "chemeng_kremser_stripper";
    const Refused refused[] = {
        {"Fresh feed F0 = 120 mol/s with zA = 0.95, single-pass conversion X = 0.3; 92% of the separator overhead is "
         "recycled. What is the recycle flow R?",
         recycle, "the question says '92% of the separator overhead is recycled', another part than the one f is a share of",
         R"j({"F0":"120 mol/s","zA":0.95,"X":0.3})j"},
        {"Fresh feed F0 = 120 mol/s, 5% of which is argon, single-pass conversion X = 0.3 and purge fraction f = 0.08. "
         "What is the recycle flow R?",
         recycle, "'5% of which is argon', another part than the one zA is a share of",
         R"j({"F0":"120 mol/s","X":0.3,"f":0.08})j"},
        {"Packed bed: particle diameter 5 mm, bed depth 2 m, 60% of the bed is sand, vs = 0.5 m/s, rho = 1.2 kg/m^3, "
         "mu = 1.8e-5 Pa*s. Pressure drop by Ergun?",
         ergun, "'60% of the bed is sand', another part than the one eps is a share of",
         R"j({"dp":"5 mm","vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j"},
        {"Carman correlation: particle diameter dp = 3 mm, the particles take up 58% of the bed, superficial velocity "
         "vs = 0.3 m/s, air rho = 1.2 kg/m^3, mu = 1.8e-5 Pa s, bed depth L = 1.5 m. dP?",
         "chemeng_carman_pressure_drop", "'the particles take up 58% of the bed', another part",
         R"j({"dp":"3 mm","vs":"0.3 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"1.5 m"})j"},
        {"Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, 97% of the entering gas is nitrogen, pure solvent "
         "x_in = 0: exit gas mole fraction?",
         absorber, "'97% of the entering gas is nitrogen', another part than the one y_in is a share of",
         R"j({"N":6.0,"A":1.3,"m":1.8,"x_in":0.0})j"},
        {"Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, 97% of the entering gas is carrier gas, pure solvent "
         "x_in = 0: exit gas mole fraction?",
         absorber, "'97% of the entering gas is carrier gas', another part", R"j({"N":6.0,"A":1.3,"m":1.8,"x_in":0.0})j"},
        {"Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, y_in = 0.03, and 100% of the solvent is water: exit "
         "gas mole fraction?",
         absorber, "'100% of the solvent is water', another part than the one x_in is a share of",
         R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03})j"},
        {"Kremser stripper: N = 5 stages, stripping factor S = 1.4, m = 2.5, 98% of the entering liquid is water, "
         "clean gas y_in = 0. Liquid leaving x_out?",
         stripper, "'98% of the entering liquid is water', another part than the one x_in is a share of",
         R"j({"N":5.0,"S":1.4,"m":2.5,"y_in":0.0})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    constexpr const char* bed = R"j({"dp":"5 mm","eps":0.4,"vs":"0.5 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"2 m"})j";
    const Answered answered[] = {
        {"Fresh feed F0 = 120 mol/s with zA = 0.95, single-pass conversion X = 0.3; 8% of the separator overhead is "
         "purged. What is the recycle flow R?",
         recycle, "R", R"j({"F0":"120 mol/s","zA":0.95,"X":0.3,"f":0.08})j"},
        {"Packed bed: particle diameter 5 mm, bed depth 2 m, 40% of the bed is gas, vs = 0.5 m/s, rho = 1.2 kg/m^3, "
         "mu = 1.8e-5 Pa*s. Pressure drop by Ergun?",
         ergun, "dP", bed},
        {"Packed bed: particle diameter 5 mm, bed depth 2 m, 40% of the bed is open space, vs = 0.5 m/s, "
         "rho = 1.2 kg/m^3, mu = 1.8e-5 Pa*s. Pressure drop by Ergun?",
         ergun, "dP", bed},
        {"Kremser absorber with N = 6 stages, A = 1.3, m = 1.8, 3% of the entering gas is solute, pure solvent "
         "x_in = 0: exit gas mole fraction?",
         absorber, "y_out", R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
        {"Kremser stripper: N = 5 stages, stripping factor S = 1.4, m = 2.5, 2% of the entering liquid is solute, "
         "clean gas y_in = 0. Liquid leaving x_out?",
         stripper, "x_out", R"j({"N":5.0,"S":1.4,"m":2.5,"x_in":0.02,"y_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A table whose rows are cases, each cell of a row one case's list ("loop |
// K | taus" over a row a loop): the row the question names is read alone,
// by its label after the heading's word ("process B", "run 2") or by a tag
// ("TIC-2"). With no row named, a row named that the table lacks, or two
// rows named, no row's lists go on the form: run together they are a list
// of no case, and the first row is a guess.
TEST(PlacedValues, ARowOfCaseListsIsReadOnlyWhereTheQuestionNamesIt) {
    constexpr const char* lags = "chemeng_lag_frequency_response";
    constexpr const char* bubble_p = "chemeng_raoult_bubble_pressure";
    constexpr const char* pid = "chemeng_pid_controller_output";
    constexpr const char* loops = "\nloop | K | taus (min)\n1 | 2 | 1, 1\n2 | 1 | 3, 2\nAR?";
    constexpr const char* mixtures = "\nant = [[6.90565, 1211.033, 220.79], [6.95464, 1344.8, 219.482]] (mmHg_degC, log10)";
    const std::string named_loop = std::string("Lag frequency response at w = 0.1 rad/s, loop 2") + loops;
    const std::string named_tag = "PID controller output of TIC-2\nKc = 2; tauI = 10 s; tauD = 1 s; dt = 1 s; bias = 50\n"
                                  "loop | e\nTIC-1 | 1.0, 0.8, 0.5, 0.3\nTIC-2 | 0.5, 0.4, 0.2, 0.1\nu?";
    const Answered answered[] = {
        {named_loop.c_str(), lags, "AR", R"j({"K":1.0,"taus":[3,2],"t_unit":"min","w":"0.1 rad/s"})j"},
        {named_tag.c_str(), pid, "u",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","e":[0.5,0.4,0.2,0.1],"bias":50.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string unnamed = std::string("Lag frequency response at w = 0.1 rad/s") + loops;
    const std::string missing = std::string("Lag frequency response at w = 0.1 rad/s for loop 3") + loops;
    const std::string both = std::string("Lag frequency response at w = 0.1 rad/s, loop 1 and loop 2") + loops;
    const std::string unlabelled = std::string("Raoult bubble pressure at 95 °C\nmix | x\n1 | 0.4, 0.6\n2 | 0.3, 0.7") + mixtures;
    const std::string run = std::string("Raoult bubble pressure at 95 °C, run 2\nrun | x\n1 | 0.4, 0.6\n2 | 0.3, 0.7") + mixtures;
    const std::string unnamed_tag = "PID controller output\nKc = 2; tauI = 10 s; tauD = 1 s; dt = 1 s; bias = 50\n"
                                    "loop | e\nTIC-1 | 1.0, 0.8, 0.5, 0.3\nTIC-2 | 0.5, 0.4, 0.2, 0.1\nu?";
    constexpr const char* no_loop = R"j({"t_unit":"min","w":"0.1 rad/s"})j";
    const Refused refused[] = {
        {unnamed.c_str(), lags, "taus is given twice", no_loop},
        {missing.c_str(), lags, "taus is given twice", no_loop},
        {both.c_str(), lags, "taus is given twice", no_loop},
        {unlabelled.c_str(), bubble_p, "x is given twice",
         R"j({"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"95 °C"})j"},
        {unnamed_tag.c_str(), pid, "e is given twice",
         R"j({"Kc":2.0,"tauI":"10 s","tauD":"1 s","dt":"1 s","bias":50.0})j"},
        // The named row is read; the name itself is still doubted.
        {run.c_str(), bubble_p, "the question names run 2",
         R"j({"x":[0.3,0.7],"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10","T":"95 °C"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "Reaction enthalpy at 500 K" asks the heat of reaction at 500 K, as
// "heat of reaction at 500 K" does: the temperature is the wanted one, never
// the temperature the known heat of reaction is at. That one is read from a
// bracket after the known value's symbol ("dH0 (298.15 K)"); with none
// stated it is asked for, not guessed.
TEST(PlacedValues, TheTemperatureAReactionEnthalpyIsAskedAtIsTheWantedOne) {
    constexpr const char* lists = "\nnu = [-1, -0.5, 1]\ncp = [[29, 0], [29.4, 0.004], [30, 0.01]]\n";
    const std::string named = std::string("Enthalpy of reaction at 700 K") + lists + "dH0 = -241.8 kJ/mol at T0 = 298.15 K";
    const std::string read = std::string("{") + kirchhoff_lists +
        R"j(,"dH0":"-241.8 kJ/mol","T0":"298.15 K","T":"700 K"})j";
    const Answered answered[] = {
        {named.c_str(), kirchhoff, "dH", read.c_str()},
    };
    for (const Answered& q : answered) expect_answered(q);

    const std::string open = std::string("{") + kirchhoff_lists + R"j(,"dH0":"-241.8 kJ/mol","T":"700 K"})j";
    const std::string bracket = std::string("{") + kirchhoff_lists + R"j(,"T0":"298.15 K","T":"700 K"})j";
    const std::string asked = std::string("Reaction enthalpy at 700 K") + lists + "dH0 = -241.8 kJ/mol";
    const std::string of_reaction = std::string("Enthalpy of reaction at 700 K?") + lists + "dH0 = -241.8 kJ/mol";
    const std::string in_bracket = std::string("Reaction enthalpy at 700 K") + lists + "dH0 (298.15 K) = -241.8 kJ/mol";
    const std::string at_bracket = std::string("Reaction enthalpy at 700 K") + lists + "dH0 (at 298.15 K) = -241.8 kJ/mol";
    const Refused refused[] = {
        {asked.c_str(), kirchhoff, "it needs: T0", open.c_str()},
        {of_reaction.c_str(), kirchhoff, "it needs: T0", open.c_str()},
        {in_bracket.c_str(), kirchhoff, "it needs: dH0", bracket.c_str()},
        {at_bracket.c_str(), kirchhoff, "it needs: dH0", bracket.c_str()},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "D = 2.3e-5 m2/s (at 1 atm)" in a question at 2 atm: the value is the one
// at another state than the question's, and which the question means to
// use is a guess, so it stays off the form. A value stated with no state,
// or at the question's own, is read.
TEST(PlacedValues, AValueStatedAtAnotherStateThanTheQuestionsStaysOffTheForm) {
    constexpr const char* equimolar = "chemeng_equimolar_counterdiffusion";
    constexpr const char* stefan = "chemeng_stefan_diffusion_flux";
    const Answered answered[] = {
        {"Stefan flux at 1 atm\nD = 2.6e-5 m2/s; T = 25 °C; L = 10 cm; yA1 = 0.0313; yA2 = 0", stefan, "NA",
         R"j({"D":"2.6e-5 m^2/s","P":"1 atm","T":"25 °C","L":"10 cm","yA1":0.0313,"yA2":0.0})j"},
        {"Equimolar counterdiffusion flux\nD (cm2/s) = 0.23\nP (atm) = 1\nT (°C) = 25\nL (cm) = 10\nyA1 = 0.2; "
         "yA2 = 0.05\nNA?",
         equimolar, "NA", R"j({"D":"0.23 cm^2/s","P":"1 atm","T":"25 °C","L":"10 cm","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    const Refused refused[] = {
        {"Equimolar counterdiffusion at 2 atm\nD = 2.3e-5 m2/s (at 1 atm)\nT = 298.15 K\nL = 0.1 m\nyA1 = 0.2; yA2 = 0.05",
         equimolar, "D is given at 1 atm, another pressure than the 2 atm the question is at",
         R"j({"T":"298.15 K","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
        {"Stefan flux at 2 atm\nD = 2.6e-5 m2/s (at 1 atm)\nT = 25 °C; L = 0.1 m; yA1 = 0.0313; yA2 = 0", stefan,
         "D is given at 1 atm, another pressure", R"j({"T":"25 °C","L":"0.1 m","yA1":0.0313,"yA2":0.0})j"},
        {"Equimolar counterdiffusion at 50 °C and 1 atm\nD = 2.3e-5 m2/s (at 25 °C)\nL = 0.1 m; yA1 = 0.2; yA2 = 0.05",
         equimolar, "D is given at 25 °C, another temperature than the 50 °C the question is at",
         R"j({"P":"1 atm","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A stated value of another case than the asked one stays off the form of a
// refusal: a count of tanks when the result is asked after one of them, a
// value the question states for the asked case apart ("last year ... ran 35
// min"), an input a comparative in the asking sentence names (a higher
// pressure, a longer bed, a higher flow), a temperature the charge is heated
// to given as the medium's, a column headed by another symbol. The same
// questions without those words are answered.
TEST(PlacedValues, AValueOfAnotherCaseThanTheAskedOneLeavesTheForm) {
    constexpr const char* series = "chemeng_cstrs_in_series_second_order";
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* cstr = "chemeng_cstr_conversion_first_order";
    const Refused refused[] = {
        {"Equal CSTRs in series, first order: V = 5 m3 each, N = 3, k = 0.001 1/s, v0 = 0.01 m3/s. Conversion after "
         "the second tank?",
         series, "the question asks at the second tank, not at the N stated", R"j({"v0":"0.01 m^3/s","V":"5 m^3"})j"},
        {"Batch reactor conversion, first order: k = 0.15 1/min, t = 20 min; last year the same batch ran 35 min. "
         "What conversion was reached last year?",
         batch, "of which it states 35 min: t may be that value", R"j({"k":"0.15 1/min"})j"},
        {"Peng-Robinson: Tc = 469.7 K, Pc = 33.7 bar, omega = 0.251, T = 400 K, P = 10 bar. Vapour Z at a 20 % higher "
         "pressure?",
         pr, "asks at a higher pressure, so P", R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.251,"T":"400 K"})j"},
        {"Ergun pressure drop: dp = 3 mm, eps = 0.4, vs = 0.01 m/s, rho = 1000 kg/m3, mu = 1 mPa s, L = 2 m. Pressure "
         "drop with a longer bed?",
         "chemeng_ergun_pressure_drop", "asks at a longer bed, so L",
         R"j({"dp":"3 mm","eps":0.4,"vs":"0.01 m/s","rho":"1000 kg/m^3","mu":"1 mPa*s"})j"},
        {"CSTR conversion, first order: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s. What is the conversion with a "
         "higher flow?",
         cstr, "asks at a higher flow, so v0", R"j({"V":"20 m^3","k":"0.001 1/s"})j"},
        {"Batch heating: m = 2000 kg, cp = 4.18 kJ/(kg K), UA = 3 kW/K, T0 = 20 °C, heating to 90 °C. Temperature "
         "after 1 h?",
         "chemeng_batch_heating_temperature", "gives 90 °C as the temperature reached ('heating to')",
         R"j({"m":"2000 kg","cp":"4.18 kJ/(kg*K)","UA":"3 kW/K","T0":"20 °C","t":"1 h"})j"},
        {"Havlena-Odeh with a gas cap, oil in place? F (bbl) = [580700, 1600000, 2800000, 4100000]; Et (bbl/STB) = "
         "[0.0101, 0.0278, 0.0485, 0.0712]",
         "chemeng_havlena_odeh_gas_cap", "the list named 'Et' is not Eo",
         R"j({"F":[580700,1600000,2800000,4100000],"v_unit":"bbl"})j"},
        // A result asked at a part of the vessel: the whole one's size goes.
        {"PFR first order: V = 2 m^3, v0 = 5 L/s, k = 0.004 1/s. Conversion at the midpoint of the reactor?",
         "chemeng_pfr_conversion_first_order", "asks at 'midpoint', a part of the vessel, so V",
         R"j({"v0":"5 L/s","k":"0.004 1/s"})j"},
        {"Ergun: dp = 3 mm, eps = 0.4, L = 2 m, vs = 0.1 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 Pa s. Pressure drop to the "
         "middle of the bed?",
         "chemeng_ergun_pressure_drop", "asks at 'middle', a part of the vessel, so L",
         R"j({"dp":"3 mm","eps":0.4,"vs":"0.1 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Equal CSTRs in series, first order: V = 5 m3 each, N = 3, k = 0.001 1/s, v0 = 0.01 m3/s. Overall "
         "conversion?",
         "chemeng_cstrs_in_series_first_order", "X",
         R"j({"v0":"0.01 m^3/s","V":"5 m^3","k":"0.001 1/s","N":3.0})j"},
        {"Peng-Robinson: Tc = 469.7 K, Pc = 33.7 bar, omega = 0.251, T = 400 K, P = 10 bar. Vapour Z?", pr, "Z_vapour",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.251,"T":"400 K","P":"10 bar"})j"},
        {"CSTR conversion, first order: V = 20 m3, v0 = 0.01 m3/s, k = 0.001 1/s. What is the conversion?", cstr, "X",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3","k":"0.001 1/s"})j"},
        {"Batch heating time: m = 2000 kg, cp = 4.18 kJ/(kg K), UA = 3 kW/K, heated from 20 °C to 90 °C with steam "
         "at 120 °C. Time?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"2000 kg","cp":"4.18 kJ/(kg*K)","UA":"3 kW/K","T_s":"120 °C","T0":"20 °C","T":"90 °C"})j"},
        {"Havlena-Odeh oil in place? F (bbl) = [580700, 1600000, 2800000, 4100000]; Et (bbl/STB) = [0.0101, 0.0278, "
         "0.0485, 0.0712]",
         "chemeng_havlena_odeh_oil_in_place", "N",
         R"j({"F":[580700,1600000,2800000,4100000],"Et":[0.0101,0.0278,0.0485,0.0712],"v_unit":"bbl"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "k = 1e-5 m3/(mol s) at 350 K; the reactor runs at 380 K", "UA when
// clean, fouled now", "k with the old catalyst, the new one is more
// active", "1 atm at sea level but the plant is at 1500 m", "the rate
// today" for an initial rate, "sampled at 95 °C; the drum runs hotter": a
// value said of another state than the asked one stays off the form of the
// refusal. Values said at the asked state, or with no other state beside
// them, are read.
TEST(PlacedValues, AValueSaidOfAnotherStateWithoutBracketsStaysOffTheForm) {
    const Refused refused[] = {
        {"PFR: v0 = 0.01 m3/s, V = 2 m3, CA0 = 1000 mol/m3, k = 1e-5 m3/(mol s) at 350 K; the reactor runs at 380 K. "
         "Conversion?",
         "chemeng_pfr_conversion_second_order", "k is given at 350 K, another temperature than the 380 K",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3","CA0":"1000 mol/m^3"})j"},
        {"Pump: suction 1.2 bar abs, discharge 6 bar abs, oil density 850 kg/m3 at 15 °C, but the oil is pumped at "
         "90 °C. Total head?",
         "chemeng_pump_head", "rho is given at 15 °C, another temperature than the 90 °C", R"j({"p1":"1.2 bar","p2":"6 bar"})j"},
        {"Peng-Robinson: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2; the gas is at 25 bar and 510 K, then cooled at "
         "constant volume to 450 K. Vapour Z at 450 K?",
         "chemeng_peng_robinson", "P is given at 510 K, another temperature than the 450 K",
         R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {"Batch heating: 800 kg, cp 3900 J/(kg K), UA = 1500 W/K when clean, the coil is fouled now, steam at 130 °C, "
         "from 25 °C. Temperature after 1 h?",
         "chemeng_batch_heating_temperature", "UA is given when clean, another state",
         R"j({"m":"800 kg","cp":"3900 J/(kg*K)","T_s":"130 °C","T0":"25 °C","t":"1 h"})j"},
        {"Batch reactor, first order; k = 0.004 1/min with the old catalyst, the new one is more active. Time for 90 % "
         "conversion with the new catalyst?",
         "chemeng_batch_time_first_order", "k is given with the old one, another state", R"j({"X":0.9})j"},
        {"Water (998 kg/m3, vapour pressure 2.339 kPa) from an open tank, surface 2 m above the pump inlet, suction "
         "friction 0.5 m; the atmosphere is 1 atm at sea level but the plant is at 1500 m. NPSH available?",
         "chemeng_npsh_available", "p_s is given at sea level, another state", R"j({"p_v":"2.339 kPa","rho":"998 kg/m^3"})j"},
        {"Exponential decline: the rate today is 800 STB/d, Di = 0.2 1/yr. Rate 2 years from now?",
         "chemeng_exponential_decline", "qi is given for today, but qi is the initial rate", R"j({"Di":"0.2 1/yr"})j"},
        {"Benzene-toluene liquid with x = [0.4, 0.6] sampled at 95 °C; the drum runs hotter; Antoine rows (log10, "
         "mmHg, °C) benzene [6.90565, 1211.033, 220.79], toluene [6.95464, 1344.8, 219.482]. Bubble-point pressure in "
         "the drum?",
         "chemeng_raoult_bubble_pressure", "the question says 'the drum runs hotter', so T (95) may be of another state",
         R"j({"ant":[[6.90565,1211.033,220.79],[6.95464,1344.8,219.482]],"units":"mmHg_degC","base":"log10"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);

    constexpr const char* npsh = "chemeng_npsh_available";
    const Answered answered[] = {
        {"Water at 60 °C (983 kg/m3, vapour pressure 19.9 kPa) from an open tank at 1 atm, surface 2 m above the pump "
         "inlet, suction friction 0.5 m. NPSH available?",
         npsh, "NPSHa", R"j({"p_s":"1 atm","p_v":"19.9 kPa","rho":"983 kg/m^3","z_s":"2 m","h_f":"0.5 m"})j"},
        {"Water (998 kg/m3, vapour pressure 2.339 kPa) is drawn from an open tank at 1 atm whose surface is 2 m below "
         "the pump inlet; suction friction 0.5 m. NPSH available?",
         npsh, "NPSHa", R"j({"p_s":"1 atm","p_v":"2.339 kPa","rho":"998 kg/m^3","z_s":"-2 m","h_f":"0.5 m"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// A count of things the question says are owned, bought or at hand ("The
// plant owns five tanks", "4 tanks are on site", "three were bought in
// 2010") is how many there are, not how many the train or the column holds:
// the count stays off the form. A count of those put to use ("uses three of
// them in the train"), or one stated for the problem beside an owned one,
// is the input's.
TEST(PlacedValues, ACountOfOwnedThingsIsNoCountOfTheTrain) {
    constexpr const char* series = "chemeng_cstrs_in_series_first_order";
    constexpr const char* train = "Equal CSTRs of 2 m3 each are used in series for a first-order reaction with k = "
                                  "0.5 1/h; the feed is 1.2 m3/h. ";
    constexpr const char* form = R"j({"v0":"1.2 m^3/h","V":"2 m^3","k":"0.5 1/h"})j";
    const std::string owns = std::string(train) + "The plant owns five tanks. Overall conversion?";
    const std::string on_site = std::string(train) + "4 tanks are on site. Overall conversion?";
    const std::string has = std::string(train) + "The plant has five tanks. Overall conversion?";
    const std::string repair = std::string(train) + "The plant owns five tanks and three of them are under repair. "
                                                    "Overall conversion?";
    const Refused refused[] = {
        {owns.c_str(), series, "the question says 'The plant owns five tanks', a count of what is owned or at hand",
         form},
        {on_site.c_str(), series, "the question says '4 tanks are on site', a count of what is owned or at hand", form},
        {has.c_str(), series, "a count of what is owned or at hand", form},
        {repair.c_str(), series, "a count of what is owned or at hand", form},
        {"Equal CSTRs of 2 m3 each run in series for a first-order reaction, k = 0.5 1/h, feed 1.2 m3/h. Three tanks "
         "were bought in 2010, the others earlier. Overall conversion?",
         series, "the question says 'Three tanks were bought in 2010'", R"j({"v0":"1.2 m^3/h","k":"0.5 1/h"})j"},
        {"Countercurrent extraction: F = 100 kg/h of carrier with XF = 0.1, S = 80 kg/h of pure solvent, K = 1.5. The "
         "plant owns four mixer-settlers. Raffinate concentration?",
         "chemeng_countercurrent_extraction", "it needs: N"},
    };
    for (const Refused& q : refused) expect_refused(q);

    const std::string uses = std::string(train) + "The plant owns five tanks and uses three of them in the train. "
                                                  "Overall conversion?";
    const std::string run = std::string(train) + "The plant owns five tanks and three of them run in series. "
                                                 "Overall conversion?";
    const Answered answered[] = {
        {uses.c_str(), series, "X", R"j({"v0":"1.2 m^3/h","V":"2 m^3","k":"0.5 1/h","N":3})j"},
        {run.c_str(), series, "X", R"j({"v0":"1.2 m^3/h","V":"2 m^3","k":"0.5 1/h","N":3})j"},
        {"Kremser absorber: A = 1.3, m = 1.8, y_in = 0.03, x_in = 0, N = 6. The site owns six absorbers. What is "
         "y_out?",
         "chemeng_kremser_absorber", "y_out", R"j({"N":6.0,"A":1.3,"m":1.8,"y_in":0.03,"x_in":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "The lab is at 22 °C", "the control room is at 298 K and 1 atm", "The
// site is at 1 atm": a temperature or pressure said of a room, a building
// or the site is the surroundings', not the vessel's the question asks
// about, and stays off the form. Said of the vessel in a place ("The drum in
// the yard is at 40 °C"), or with the asked thing said to be at room
// temperature, it is the vessel's.
TEST(PlacedValues, AConditionOfTheSurroundingsIsNoProcessCondition) {
    constexpr const char* antoine = "chemeng_antoine_vapour_pressure";
    constexpr const char* water = "Water, Antoine (log10, mmHg, °C): A = 8.07131, B = 1730.63, C = 233.426. ";
    constexpr const char* constants = R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10")j";
    const std::string boiler = std::string(water) + "The lab is at 22 °C. What is the vapour pressure of the water in "
                                                    "the boiler?";
    const std::string without_t = std::string(constants) + "}";
    const std::string with_t = std::string(constants) + R"j(,"T":"22 °C"})j";
    const std::string beaker = std::string(water) + "The lab is at 22 °C. What is the vapour pressure of the water in "
                                                    "the open beaker on the bench, which is at room temperature?";
    const Refused refused[] = {
        {boiler.c_str(), antoine, "the question gives 22 °C for the lab, the surroundings", without_t.c_str()},
        {"Peng-Robinson for propane (Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152) at 350 K. The site is at 1 atm. "
         "Vapour compressibility factor in the bullet?",
         "chemeng_peng_robinson", "the question gives 1 atm for the site, the surroundings",
         R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"350 K"})j"},
        {"Stefan diffusion in a hot reactor: D = 2.5e-5 m2/s, path 10 cm, yA = 0.031 at the surface and 0 at the "
         "outlet; the control room is at 298 K and 1 atm. Flux of A in the reactor?",
         "chemeng_stefan_diffusion_flux", "the question gives 298 K and 1 atm for the control room",
         R"j({"D":"2.5e-5 m^2/s","L":"10 cm"})j"},
        {"SRK for methane (Tc = 190.6 K, Pc = 45.99 bar, omega = 0.012) at 50 bar. The compressor building is at "
         "300 K. Vapour compressibility factor in the cold box?",
         "chemeng_srk", "the question gives 300 K for the compressor building",
         R"j({"Tc":"190.6 K","Pc":"45.99 bar","omega":0.012,"P":"50 bar"})j"},
        {"Virial estimate for ethane: Tc = 305.3 K, Pc = 48.72 bar, omega = 0.1. The site is at 300 K and 1 atm. "
         "Compressibility factor in the pipeline?",
         "chemeng_virial_compressibility", "for the site, the surroundings",
         R"j({"Tc":"305.3 K","Pc":"48.72 bar","omega":0.1})j"},
        // Near misses: the value is the asked thing's and stays on the form.
        {beaker.c_str(), antoine, "open", with_t.c_str()},
        {"Benzene, Antoine (log10, mmHg, °C): A = 6.90565, B = 1211.033, C = 220.79. The drum in the yard is at "
         "40 °C. Vapour pressure of the benzene in the drum?",
         antoine, "drum", R"j({"A":6.90565,"B":1211.033,"C":220.79,"units":"mmHg_degC","base":"log10","T":"40 °C"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "The licence runs for 10 yr", "the sales contract runs 10 yr", "The
// concession expires in 20 yr": how long an agreement lasts is no time of
// the process, and stays off the form. Asked at the agreement's end, the
// span is the asked time; a time on production stated beside it is t.
TEST(PlacedValues, AnAgreementsSpanIsNoTimeOfTheProcess) {
    constexpr const char* decline = "chemeng_exponential_decline";
    const Refused refused[] = {
        {"A well came on at 1200 bbl/day and declines exponentially at 0.25 1/yr. The licence runs for 10 yr. What is "
         "the rate today?",
         decline, "the question gives 10 yr as how long the licence runs, not as a time of the process",
         R"j({"Di":"0.25 1/yr"})j"},
        {"A gas well started at 5000 Mscf/d and declines exponentially at 0.2 1/yr. The lease runs for 15 yr. What is "
         "the rate now?",
         decline, "how long the lease runs", nullptr},
        {"Hyperbolic decline: qi = 900 bbl/day, Di = 0.4 1/yr, b = 0.5. The concession expires in 20 yr. Rate today?",
         "chemeng_hyperbolic_decline", "how long the concession runs",
         R"j({"qi":"900 bbl/day","Di":"0.4 1/yr","b":0.5})j"},
        // Near misses: the span is the asked moment, or another time is t.
        {"A well came on at 1200 bbl/day and declines exponentially at 0.25 1/yr. The licence runs for 10 yr. What is "
         "the rate at the end of the licence?",
         decline, "end", R"j({"Di":"0.25 1/yr","t":"10 yr"})j"},
        {"Exponential decline: qi = 1200 bbl/day, Di = 0.25 1/yr, t = 3 yr. The licence runs for 10 yr. Rate q?",
         decline, "could not be placed", R"j({"qi":"1200 bbl/day","Di":"0.25 1/yr","t":"3 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "The scrubber handles 500 m3/h. Shaft power of the pump?": a flow said of
// another unit than the one the question is about is that unit's, and stays
// off the form. The flow the asked unit itself handles is its own.
TEST(PlacedValues, AFlowOfAnotherUnitIsNotTheAskedUnits) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* moved = "A pump moves water (1000 kg/m3) from 1.2 bar abs to 5 bar abs with an efficiency "
                                  "of 70 %. ";
    constexpr const char* form = R"j({"p1":"1.2 bar","p2":"5 bar","rho":"1000 kg/m^3","eta":0.7})j";
    const std::string scrubber = std::string(moved) + "The scrubber handles 500 m3/h. Shaft power of the pump?";
    const std::string tower = std::string(moved) + "The cooling tower handles 500 m3/h. Shaft power?";
    const Refused refused[] = {
        {scrubber.c_str(), pump, "the question gives Q = 500 m3/h for the scrubber, another item than the one it asks "
                                 "about (the pump)",
         form},
        {tower.c_str(), pump, "for the cooling tower, another item", form},
        {"A pump lifts water (998 kg/m3) from 1 bar abs to 4 bar abs at 75 % efficiency. The boiler takes 60 m3/h. "
         "Shaft power of the pump?",
         pump, "could not be placed", R"j({"p1":"1 bar","p2":"4 bar","rho":"998 kg/m^3","eta":0.75})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string own = std::string(moved) + "The pump handles 500 m3/h. Shaft power?";
    expect_answered({own.c_str(), pump, "P_shaft",
                     R"j({"p1":"1.2 bar","p2":"5 bar","rho":"1000 kg/m^3","Q":"500 m^3/h","eta":0.7})j"});
}

// "A tank, left with some brine from yesterday, starts receiving brine at
// 400 mol/m3": what starts is the feed, so the value is the inlet's and
// says nothing of what the tank held; the initial concentration stays
// open. A tank said to start clean keeps its zero.
TEST(PlacedValues, AFeedThatStartsIsNoInitialState) {
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    const Refused refused[] = {
        {"A 12 m3 tank, left with some brine from yesterday, starts receiving brine at 400 mol/m3 at 0.02 m3/s; the "
         "overflow keeps the level constant. Concentration after 15 min?",
         tank, "it needs: C0", R"j({"V":"12 m^3","q":"0.02 m^3/s","C_in":"400 mol/m^3","t":"15 min"})j"},
        {"Unsteady mixing tank: V = 12 m3, C0 = 0 mol/m3, q = 0.02 m3/s. It starts receiving brine at C_in = 400 "
         "mol/m3. C after t = 15 min?",
         tank, "receiving", R"j({"V":"12 m^3","q":"0.02 m^3/s","C_in":"400 mol/m^3","C0":"0 mol/m^3","t":"15 min"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "relief set at 5 bar", "high-temperature alarm at 510 K", "TSH-7 trips at
// 60 °C", "the compressor shuts down at 10 bar", "low-flow alarm at vs =
// 0.2 m/s": a protection's setting says where the protection acts, not where
// the plant runs, and stays off the form whatever its unit or label. The
// operating value stated beside it, a setting asked about as the state ("at
// the trip temperature of 70 °C") and a well's shut-in pressure stay.
TEST(PlacedValues, AProtectiveSettingIsNoOperatingValue) {
    constexpr const char* srk = "chemeng_srk";
    const Refused refused[] = {
        {"SRK for n-pentane in drum D-5 at 400 K: Tc = 469.7 K, Pc = 33.7 bar, w = 0.252; PSV set at 5 bar. Vapour Z?",
         srk, "the question gives 5 bar as a relief setting, not as P (the pressure)",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"400 K"})j"},
        {"SRK for n-pentane at 5 bar: Tc = 469.7 K, Pc = 33.7 bar, w = 0.252; interlock I-12 cuts the heater at 400 K. "
         "Vapour Z?",
         srk, "the question gives 400 K as a trip setting, not as T",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"P":"5 bar"})j"},
        {"Virial Z of n-butane at 25 bar in vessel V-3 (high-temperature alarm at 510 K): Tc = 425.1 K, Pc = 37.96 bar, "
         "omega = 0.2.",
         "chemeng_virial_compressibility", "the question gives 510 K as an alarm setting, not as T",
         R"j({"P":"25 bar","Tc":"425.1 K","Pc":"37.96 bar","omega":0.2})j"},
        {"Peng-Robinson for n-butane at 400 K: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2; the compressor K-4 shuts down "
         "at 10 bar. Vapour Z?",
         "chemeng_peng_robinson", "the question gives 10 bar as a trip setting",
         R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K"})j"},
        {"Peng-Robinson for n-butane at 400 K: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2; the rupture disc on V-4 bursts "
         "at 10 bar. Vapour Z?",
         "chemeng_peng_robinson", "the question gives 10 bar as a relief setting",
         R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K"})j"},
        {"Water in tank TK-7, TSH-7 trips at 60 °C. Antoine (log10, mmHg, °C): A = 8.07131, B = 1730.63, C = 233.426. "
         "Vapour pressure in the tank?",
         "chemeng_antoine_vapour_pressure", "the question gives 60 °C as a trip setting, not as T",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
        {"Ergun for bed R-2: dp = 3 mm, eps = 0.4, rho = 850 kg/m3, mu = 5 mPa s, L = 2 m; low-flow alarm at vs = 0.2 "
         "m/s. dP?",
         "chemeng_ergun_pressure_drop", "the question gives 0.2 m/s as an alarm setting, not as vs",
         R"j({"dp":"3 mm","eps":0.4,"rho":"850 kg/m^3","mu":"5 mPa*s","L":"2 m"})j"},
        {"Binary column C-3: F = 100 kmol/h, zF = 0.4, xB = 0.05; top-product analyser high alarm at 0.95. D?",
         "chemeng_binary_separator_balance", "the question gives 0.95 as an alarm setting, not as xD",
         R"j({"F":"100 kmol/h","zF":0.4,"xB":0.05})j"},
        {"Exponential decline, Well A-12: Di = 0.3 1/yr, t = 2 yr; the flowline high-rate alarm is at 1000 bbl/day. "
         "Rate?",
         "chemeng_exponential_decline", "the question gives 1000 bbl/day as an alarm setting, not as qi",
         R"j({"Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Gas-well back-pressure test on Well A-12: q = [100000, 200000, 320000] m3/day, pwf = [18, 15.5, 11] MPa; the "
         "wellhead PSHH trips at 20 MPa. AOF?",
         "chemeng_gas_well_backpressure", "the question gives 20 MPa as a trip setting, not as pr",
         R"j({"q":[100000,200000,320000],"pwf":[18,15.5,11],"q_unit":"m3_per_day","p_unit":"MPa"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"SRK for n-pentane at 420 K and 6 bar: Tc = 469.7 K, Pc = 33.7 bar, w = 0.252. Vapour Z?", srk, "Z_vapour",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"420 K","P":"6 bar"})j"},
        {"Antoine for water (log10, mmHg, °C): A = 8.07131, B = 1730.63, C = 233.426. Psat at the trip temperature of "
         "70 °C?",
         "chemeng_antoine_vapour_pressure", "Psat",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"70 °C"})j"},
        {"Gas-well back-pressure test: q = [100000, 200000, 320000] m3/day, pwf = [18, 15.5, 11] MPa, shut-in pressure "
         "pr = 20 MPa. AOF?",
         "chemeng_gas_well_backpressure", "AOF",
         R"j({"q":[100000,200000,320000],"pwf":[18,15.5,11],"q_unit":"m3_per_day","p_unit":"MPa","pr":"20 MPa"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The protection may be named by its hardware or by what it does: "the safety
// valve is set at 8 bar", "the bursting disc is rated at", "the vacuum
// breaker opens at", "the heater cuts in at", "the pressure switch stops the
// pump at", "the high-pressure pilot is set at", "the ESD closes the inlet
// at", "the trip point is". A pilot drum, a feed switched over and "at the
// trip point" are no such settings.
TEST(PlacedValues, AProtectionNamedByItsDeviceOrActionIsNoOperatingValue) {
    constexpr const char* srk = "chemeng_srk";
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* pr_inputs = R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"T":"400 K"})j";
    constexpr const char* srk_at_400_k = R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"400 K"})j";
    constexpr const char* srk_at_5_bar = R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"P":"5 bar"})j";
    const Refused refused[] = {
        {"SRK for n-pentane in drum D-5 at 400 K; the safety valve is set at 8 bar. Tc = 469.7 K, Pc = 33.7 bar, "
         "w = 0.252. Vapour Z?",
         srk, "the question gives 8 bar as a relief setting, not as P (the pressure)", srk_at_400_k},
        {"SRK for n-pentane in drum D-5 at 400 K; pressure safety valve lifts at 8 bar. Tc = 469.7 K, Pc = 33.7 bar, "
         "w = 0.252. Vapour Z?",
         srk, "the question gives 8 bar as a relief setting", srk_at_400_k},
        {"Peng-Robinson for n-butane in V-4: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. The blowdown valve opens at "
         "10 bar; T = 400 K. Vapour Z?",
         pr, "the question gives 10 bar as a relief setting", pr_inputs},
        {"Peng-Robinson for n-butane in V-4 at 400 K: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2. The bursting disc is "
         "rated at 10 bar. Vapour Z?",
         pr, "the question gives 10 bar as a relief setting", pr_inputs},
        {"Peng-Robinson for n-butane in V-4 at 400 K: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2; the high-pressure "
         "trip point is 10 bar. Vapour Z?",
         pr, "the question gives 10 bar as a trip setting", pr_inputs},
        {"Peng-Robinson for n-butane in V-4 at 400 K: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2; the pressure-relief "
         "device opens at 10 bar. Vapour Z?",
         pr, "the question gives 10 bar as a relief setting", pr_inputs},
        {"SRK for n-pentane in drum D-5 at 5 bar; the ESD closes the inlet at 450 K. Tc = 469.7 K, Pc = 33.7 bar, "
         "w = 0.252. Vapour Z?",
         srk, "the question gives 450 K as a trip setting, not as T", srk_at_5_bar},
        {"SRK for n-pentane in drum D-5 at 5 bar; the burner management system shuts off the fuel at 450 K. "
         "Tc = 469.7 K, Pc = 33.7 bar, w = 0.252. Vapour Z?",
         srk, "the question gives 450 K as a trip setting", srk_at_5_bar},
        {"SRK for n-pentane in drum D-5 at 400 K: Tc = 469.7 K, Pc = 33.7 bar, w = 0.252; a pressure switch stops the "
         "feed pump at 8 bar. Vapour Z?",
         srk, "the question gives 8 bar as a trip setting", srk_at_400_k},
        {"Peng-Robinson for n-butane in V-4 at 10 bar: Tc = 425.1 K, Pc = 37.96 bar, omega = 0.2; high-temperature "
         "cut-out at 400 K. Vapour Z?",
         pr, "the question gives 400 K as a trip setting", R"j({"Tc":"425.1 K","Pc":"37.96 bar","omega":0.2,"P":"10 bar"})j"},
        {"Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). The drum heater is interlocked "
         "off at 80 °C. Vapour pressure in the drum?",
         "chemeng_antoine_vapour_pressure", "the question gives 80 °C as a trip setting, not as T",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
        {"Antoine for water: A = 8.07131, B = 1730.63, C = 233.426 (log10, mmHg, °C). The high-temperature switch opens "
         "the vent at 80 °C. Vapour pressure in the drum?",
         "chemeng_antoine_vapour_pressure", "the question gives 80 °C as a trip setting",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10"})j"},
        {"Rackett liquid volume of benzene in TK-2: Tc = 562.05 K, Pc = 48.95 bar, Zc = 0.268; the tank heater cuts in "
         "at 10 °C.",
         "chemeng_rackett_liquid_volume", "the question gives 10 °C as a trip setting, not as T",
         R"j({"Tc":"562.05 K","Pc":"48.95 bar","Zc":0.268})j"},
        {"Ergun for bed R-2: dp = 3 mm, eps = 0.4, rho = 850 kg/m3, mu = 5 mPa s, vs = 0.2 m/s; the bed high-level "
         "switch is at L = 2 m. dP?",
         "chemeng_ergun_pressure_drop", "the question gives 2 m as a trip setting, not as L",
         R"j({"dp":"3 mm","eps":0.4,"vs":"0.2 m/s","rho":"850 kg/m^3","mu":"5 mPa*s"})j"},
        {"Gas-well back-pressure test: q = [100000, 200000, 320000] m3/day, pwf = [18, 15.5, 11] MPa; the flowline "
         "high-pressure pilot is set at 20 MPa. AOF?",
         "chemeng_gas_well_backpressure", "the question gives 20 MPa as a trip setting, not as pr",
         R"j({"q":[100000,200000,320000],"pwf":[18,15.5,11],"q_unit":"m3_per_day","p_unit":"MPa"})j"},
        {"Gas-well back-pressure test: q = [100000, 200000, 320000] m3/day, pwf = [18, 15.5, 11] MPa; the surface "
         "safety valve shuts in the well at 20 MPa. AOF?",
         "chemeng_gas_well_backpressure", "the question gives 20 MPa as a relief setting, not as pr",
         R"j({"q":[100000,200000,320000],"pwf":[18,15.5,11],"q_unit":"m3_per_day","p_unit":"MPa"})j"},
        // Asked at the trip point, the value is the asked state and stays.
        {"Antoine for water (log10, mmHg, °C): A = 8.07131, B = 1730.63, C = 233.426. Vapour pressure at the trip point of "
         "70 °C?",
         "chemeng_antoine_vapour_pressure", "the question asks about 'point'",
         R"j({"A":8.07131,"B":1730.63,"C":233.426,"units":"mmHg_degC","base":"log10","T":"70 °C"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    // A pilot drum or a feed switched to the drum names no protection; the
    // pressure stays on the form whatever else the reader doubts.
    const Refused kept[] = {
        {"SRK for n-pentane in the pilot drum at 400 K and 8 bar: Tc = 469.7 K, Pc = 33.7 bar, w = 0.252. Vapour Z?",
         srk, "the question says 'pilot'",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"400 K","P":"8 bar"})j"},
        {"SRK for n-pentane at 400 K and 8 bar after the feed is switched to drum D-5: Tc = 469.7 K, Pc = 33.7 bar, "
         "w = 0.252. Vapour Z?",
         srk, "the question says 'switched'",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"400 K","P":"8 bar"})j"},
    };
    for (const Refused& q : kept) expect_refused(q);
}

// "the jacket steam controller set point is 110 °C", "design excess air
// 20 %", "rated for a dP of 70 kPa", "nominal filter area 2.5 m2", "pressure
// limited to 8 bar", "the well's allowable is 1000 bbl/day": a set point, a
// design value, a rating, a nominal value or a limit says what the plant was
// set, built or allowed for, not where it runs, and stays off the form. Said
// where the process is put at it ("operated at its design velocity", "steam
// at its set point"), and named by the input itself ("nominal decline"), the
// value stays.
TEST(PlacedValues, ASetPointDesignRatingOrLimitIsNoOperatingValue) {
    constexpr const char* filtration = "chemeng_cake_filtration_volume";
    constexpr const char* decline = "chemeng_exponential_decline";
    const Refused refused[] = {
        {"Batch heating: m = 2000 kg, cp = 4.18 kJ/(kg K), UA = 4 kW/K, T0 = 10 °C; the jacket steam controller set "
         "point is 110 °C. Time to reach 60 °C?",
         "chemeng_batch_heating_time",
         "the question gives 110 °C as a set point, not as T_s (the temperature of the heating or cooling medium)",
         R"j({"m":"2000 kg","cp":"4.18 kJ/(kg*K)","UA":"4 kW/K","T0":"10 °C","T":"60 °C"})j"},
        {"Equimolar counterdiffusion at 101.325 kPa, the cell's temperature set point 298.15 K: D = 2.3e-5 m2/s, "
         "L = 0.1 m, yA1 = 0.2, yA2 = 0.05. NA?",
         "chemeng_equimolar_counterdiffusion", "the question gives 298.15 K as a set point, not as T",
         R"j({"D":"2.3e-5 m^2/s","P":"101.325 kPa","L":"0.1 m","yA1":0.2,"yA2":0.05})j"},
        {"Methane burner, design excess air 15 %. Dry O2 fraction in the flue gas?", "chemeng_combustion_flue_gas",
         "the question gives 15 % as a design value, not as excess_air", R"j({"fuel":"CH4"})j"},
        {"Exponential decline: design initial rate 1000 bbl/day, Di = 0.3 1/yr. Rate after 2 yr?", decline,
         "the question gives 1000 bbl/day as a design value, not as qi", R"j({"Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Cake filtration: A = 2.5 m2, the press is rated for dP = 70 kPa, mu = 0.001 Pa s, alpha = 2e11 m/kg, "
         "c = 15 kg/m3, Rm = 5e10 1/m. Filtrate volume after 30 min?",
         filtration, "the question gives 70 kPa as a rating, not as dP",
         R"j({"A":"2.5 m^2","mu":"0.001 Pa*s","alpha":"2e11 m/kg","c":"15 kg/m^3","Rm":"5e10 1/m","t":"30 min"})j"},
        {"McCabe-Thiele: alpha = 2.5, zF = 0.5, q = 1, xD = 0.95, xB = 0.05; the reflux pump is rated for R = 2. "
         "Stages?",
         "chemeng_mccabe_thiele_stages", "the question gives 2 as a rating, not as R",
         R"j({"alpha":2.5,"zF":0.5,"xD":0.95,"q":1.0,"xB":0.05})j"},
        {"Filtration at constant 70 kPa: nominal filter area 2.5 m2 (part blinded), mu = 0.001 Pa s, alpha = 2e11 "
         "m/kg, c = 15 kg/m3, Rm = 5e10 1/m. Filtrate volume after 30 min?",
         filtration, "the question gives 2.5 m2 as a nominal value, not as A"},
        {"SRK for n-pentane at 400 K, pressure limited to 8 bar: Tc = 469.7 K, Pc = 33.7 bar, w = 0.252. Vapour Z?",
         "chemeng_srk", "the question gives 8 bar as a limit, not as P (the pressure)",
         R"j({"Tc":"469.7 K","Pc":"33.7 bar","omega":0.252,"T":"400 K"})j"},
        {"Mixing tank holding 10 m3, q = 0.01 m3/s, inlet concentration limited to 500 mol/m3, C0 = 0. Concentration "
         "after 1000 s?",
         "chemeng_unsteady_mixing_tank", "the question gives 500 mol/m3 as a limit, not as C_in",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C0":"0 mol/m^3","t":"1000 s"})j"},
        // The aside in brackets is passed over back to the allowable.
        {"Exponential decline: the well's allowable (maximum permitted rate) is 1000 bbl/d, nominal decline 0.3 "
         "1/yr. Rate after 2 years?",
         decline, "the question gives 1000 bbl/d as an allowed limit, not as qi", R"j({"Di":"0.3 1/yr","t":"2 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Batch heating: m = 2000 kg, cp = 4.18 kJ/(kg K), UA = 4 kW/K, T0 = 10 °C, steam at its set point of "
         "110 °C. Time to reach 60 °C?",
         "chemeng_batch_heating_time", "t",
         R"j({"m":"2000 kg","cp":"4.18 kJ/(kg*K)","UA":"4 kW/K","T_s":"110 °C","T0":"10 °C","T":"60 °C"})j"},
        {"Ergun: 0.8 mm particles, voidage 0.4, water (1000 kg/m3, 0.001 Pa s), 1 m bed, operated at its design "
         "superficial velocity of 0.05 m/s. Pressure drop?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"0.8 mm","eps":0.4,"vs":"0.05 m/s","rho":"1000 kg/m^3","mu":"0.001 Pa*s","L":"1 m"})j"},
        {"Exponential decline: qi = 1000 bbl/day, nominal decline 0.3 1/yr. Rate after 2 yr?", decline, "q",
         R"j({"qi":"1000 bbl/day","Di":"0.3 1/yr","t":"2 yr"})j"},
        {"Mixing tank holding 10 m3, q = 0.01 m3/s, inlet concentration 500 mol/m3, C0 = 0. Concentration after "
         "1000 s?",
         "chemeng_unsteady_mixing_tank", "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "k = 0.002 1/s at the design temperature of 340 K; the batch runs at
// 320 K": a value stated at a design, rated or set condition, beside another
// value of the same kind for the process, is of another case and stays off
// the form. With no second value the condition is the process's, and the
// value stays whatever else is doubted.
TEST(PlacedValues, AValueAtADesignConditionBesideAnotherIsOfAnotherCase) {
    constexpr const char* batch = "chemeng_batch_time_first_order";
    const Refused refused[] = {
        {"First-order batch reactor: k = 0.002 1/s at the design temperature of 340 K; the batch runs at 320 K. Time "
         "for 80 % conversion?",
         batch, "the question gives k = 0.002 1/s at the design temperature of 340 K, a condition other than the stated "
                "320 K",
         R"j({"X":0.8})j"},
        {"First-order batch reactor: k = 0.002 1/s at the rated temperature of 340 K, but the batch is run at 320 K. "
         "Time for 80 % conversion?",
         batch, "a condition other than the stated 320 K", R"j({"X":0.8})j"},
        {"CSTR: first-order k = 0.001 1/s at its set point of 350 K, the reactor now at 340 K, v0 = 0.01 m3/s, "
         "V = 20 m3. Conversion?",
         "chemeng_cstr_conversion_first_order", "a condition other than the stated 340 K",
         R"j({"v0":"0.01 m^3/s","V":"20 m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Refused kept[] = {
        {"First-order batch reactor: k = 0.002 1/s at the design temperature of 340 K. Time for 80 % conversion?",
         batch, "1 stated value(s) could not be placed", R"j({"k":"0.002 1/s","X":0.8})j"},
    };
    for (const Refused& q : kept) expect_refused(q);
}

// "Rate if the drawdown is limited to 300 psi?": the asked case is set by a
// value no input takes, and the stated values of its kind (pe and pw) are of
// the stated case, which the form leaves empty.
TEST(PlacedValues, AnAskedCaseSetByAnUnplacedValueLeavesTheStatedOnesEmpty) {
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    constexpr const char* head =
        "Radial flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = 0.3 ft. ";
    const std::string limited = std::string(head) + "Rate if the drawdown is limited to 300 psi?";
    const std::string capped = std::string(head) + "Rate if the drawdown is capped at 300 psi?";
    constexpr const char* rest = R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","re":"1000 ft","rw":"0.3 ft"})j";
    const Refused refused[] = {
        {limited.c_str(), darcy,
         "the question asks for the case 'if the drawdown is limited to 300 psi', which the stated pe and pw need not "
         "be",
         rest},
        {capped.c_str(), darcy, "which the stated pe and pw need not be", rest},
    };
    for (const Refused& q : refused) expect_refused(q);
    const std::string plain = std::string(head) + "Rate?";
    expect_answered({plain.c_str(), darcy, "q",
                     R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"});
}

// "A mixing tank holding 20 m3 of liquid": the amount a named vessel is
// said to be holding is its liquid volume, as after "holds". A vessel's
// size beside it stays unplaced, and "holding" before anything but an
// amount tells nothing of the tank's volume.
TEST(PlacedValues, TheAmountATankIsHoldingIsItsVolume) {
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    expect_answered({"Mixing tank holding 20 m3 of liquid, 0.01 m3/s in and out, inlet 500 mol/m3, starts at 0 mol/m3. "
                     "Concentration after 1000 s?",
                     tank, "C",
                     R"j({"V":"20 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"});
    const Refused refused[] = {
        {"A 30 m3 mixing tank holding 20 m3 of liquid, 0.01 m3/s in and out, inlet 500 mol/m3, starts at 0 mol/m3. "
         "Concentration after 1000 s?",
         tank, "1 stated value(s) could not be placed",
         R"j({"q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Mixing tank, the pump holding 20 m3 of liquid, q = 0.01 m3/s, inlet 500 mol/m3, C0 = 0. Concentration after "
         "1000 s?",
         tank, "the words before 20 say 'holding', which V is not",
         R"j({"q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "inflow 0.01 m3/s at 500 mol/m3", "feed 0.01 m3/s at 500 mol/m3": the
// concentration told right after the inflow's own flow is the inlet
// concentration. The outflow leaves at the tank's concentration, and a
// second concentration or an inlet concentration stated apart leaves the
// value unplaced.
TEST(PlacedValues, TheConcentrationAfterTheInflowIsTheInlets) {
    constexpr const char* filling = "chemeng_variable_volume_tank";
    constexpr const char* mixing = "chemeng_unsteady_mixing_tank";
    const Answered answered[] = {
        {"Tank: V0 = 10 m^3, inflow 0.01 m^3/s at 500 mol/m^3, outflow 0.008 m^3/s, C0 = 0 mol/m^3. Concentration "
         "after 1000 s?",
         filling, "C",
         R"j({"V0":"10 m^3","q_in":"0.01 m^3/s","q_out":"0.008 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
        {"Tank: V0 = 2 m3, C0 = 0, inflow 3 L/s with 1 mol/L, outflow 1 L/s. Concentration after 10 min?", filling,
         "C", R"j({"V0":"2 m^3","q_in":"3 L/s","q_out":"1 L/s","C_in":"1 mol/L","C0":"0 mol/m^3","t":"10 min"})j"},
        {"Tank: V = 10 m^3, feed 0.01 m^3/s at 500 mol/m^3, C0 = 0 mol/m^3. Concentration after 1000 s?", mixing, "C",
         R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Tank: V0 = 2 m3, C0 = 0, inflow 3 L/s, outflow 1 L/s with 1 mol/L. Concentration after 10 min?", filling,
         "it needs: C_in", R"j({"V0":"2 m^3","q_in":"3 L/s","q_out":"1 L/s","C0":"0 mol/m^3","t":"10 min"})j"},
        {"Tank: V0 = 2 m3, C0 = 0, inflow 3 L/s at 1 mol/L, outflow 1 L/s at 0.4 mol/L. Concentration after 10 min?",
         filling, "it needs: C_in", R"j({"V0":"2 m^3","q_in":"3 L/s","q_out":"1 L/s","C0":"0 mol/m^3","t":"10 min"})j"},
        {"Tank: V0 = 10 m^3, inflow 0.01 m^3/s at 500 mol/m^3 of A and 100 mol/m^3 of B, outflow 0.008 m^3/s, C0 = 0 "
         "mol/m^3. Concentration after 1000 s?",
         filling, "it needs: C_in"},
        {"Tank: V0 = 10 m^3, inflow 0.01 m^3/s at 500 mol/m^3, outflow 0.008 m^3/s, C0 = 0 mol/m^3, C_in = 400 "
         "mol/m^3. Concentration after 1000 s?",
         filling, "1 stated value(s) could not be placed"},
        {"Tank: V = 10 m^3, feed 0.01 m^3/s at about 500 mol/m^3, C0 = 0 mol/m^3. Concentration after 1000 s?", mixing,
         "it needs: C_in"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// The radius of influence is how far out a well drains, whatever word of the
// well goes with it ("the well radius of influence"): a value it names is no
// wellbore radius. A wellbore or well radius said plainly stays read.
TEST(PlacedValues, ARadiusOfInfluenceIsNoWellboreRadius) {
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    constexpr const char* head = "Radial Darcy: k = 80 md, h = 12 m, mu = 1.8 cP, pe = 200 bar, pw = 150 bar, ";
    const std::string of_well = std::string(head) + "re = 250 m, the well radius of influence is 0.1 m. Rate q?";
    const std::string of_wells = std::string(head) + "re = 250 m, the well's radius of influence is 0.1 m. Rate q?";
    const std::string well = std::string(head) + "re = 250 m, the well radius is 0.1 m. Rate q?";
    const std::string wellbore = std::string(head) + "re = 250 m, wellbore radius 0.1 m. Rate q?";
    constexpr const char* rest =
        R"j({"k":"80 md","h":"12 m","mu":"1.8 cP","pe":"200 bar","pw":"150 bar","re":"250 m"})j";
    constexpr const char* all =
        R"j({"k":"80 md","h":"12 m","mu":"1.8 cP","pe":"200 bar","pw":"150 bar","re":"250 m","rw":"0.1 m"})j";
    const Refused refused[] = {
        {of_well.c_str(), darcy,
         "the question gives 0.1 m as the radius of influence, the outer radius the well drains, not as rw", rest},
        {of_wells.c_str(), darcy, "as the radius of influence", rest},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {well.c_str(), darcy, "q", all},
        {wellbore.c_str(), darcy, "q", all},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// The names before a run of values ("Tc and Pc are 425.1 and 37.96
// respectively") are the run's: a value before them whose words run on into
// them is not named by them. Where the run's values have no unit the names
// do not place them, and the value before stays off the inputs they name.
// A "respectively" that goes on to say whose the run's values are ("for the
// injector"), of a thing the capability does not compute for, leaves them
// off the form.
TEST(PlacedValues, TheNamesOfARunNameNoValueBeforeIt) {
    constexpr const char* kesler = "chemeng_lee_kesler_vapour_pressure";
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    const Refused refused[] = {
        {"Truncated virial for n-butane at 510 K: Tc and Pc are 425.1 and 37.96 respectively; omega 0.2; pressure "
         "25 bar. Z?",
         "chemeng_virial_compressibility", "the values 425.1 and 37.96 are given to 'Tc and Pc are' together",
         R"j({"omega":0.2})j"},
        {"Lee-Kesler for toluene at 400 K: Tc and Pc are 591.8 and 41.06 respectively, omega 0.262. Vapour pressure?",
         kesler, "the values 591.8 and 41.06 are given to 'Tc and Pc are' together", R"j({"omega":0.262})j"},
        {"Lee-Kesler for toluene at 400 K with Tc and Pc of 591.8 and 41.06 respectively, omega 0.262. Vapour "
         "pressure?",
         kesler, "the values 591.8 and 41.06 are given to 'Tc and Pc of' together", R"j({"omega":0.262})j"},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP; pe and pw are 2500 psi and 3000 psi respectively for "
         "the injector; re = 1000 ft, rw = 0.3 ft. Production rate of the producer?",
         darcy, "the values 2500 and 3000 are given to 'pe and pw are' with words after them that may tie them",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","re":"1000 ft","rw":"0.3 ft"})j"},
        {"Pump on water (1000 kg/m3): the suction and discharge pressures are 1 bar and 4 bar respectively for the "
         "booster. Head?",
         "chemeng_pump_head", "the question gives 1 'respectively for the booster', and 'booster' is not said of p1",
         R"j({"rho":"1000 kg/m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Lee-Kesler for toluene at 400 K: the critical temperature and pressure are 591.8 K and 41.06 bar, omega "
         "0.262. Vapour pressure?",
         kesler, "Psat", R"j({"T":"400 K","Tc":"591.8 K","Pc":"41.06 bar","omega":0.262})j"},
        {"Lee-Kesler vapour pressure of toluene: Tc and Pc are 591.8 K and 41.06 bar respectively, omega 0.262, "
         "T = 400 K.",
         kesler, "Psat", R"j({"T":"400 K","Tc":"591.8 K","Pc":"41.06 bar","omega":0.262})j"},
        {"Radial Darcy flow: k = 100 md, h = 30 ft, mu = 1.5 cP; pe and pw are 2500 psi and 1000 psi respectively for "
         "the well; re = 1000 ft, rw = 0.3 ft. Flow rate?",
         darcy, "q",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"2500 psi","pw":"1000 psi","re":"1000 ft","rw":"0.3 ft"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "0.03 m3/s in all", "a total of 4 m2", "0.03 m3/s between them": a value
// of several items together is no value of the one item asked ("one pump",
// "each", "per press"), whose share is not stated. Of one item, or with no
// one item asked, the value stays read.
TEST(PlacedValues, AWholeOfSeveralIsNoValueOfTheOneAsked) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* filtration = "chemeng_cake_filtration_volume";
    constexpr const char* pressures = R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3"})j";
    const Refused refused[] = {
        {"Two identical pumps in parallel move water (1000 kg/m3) from 1 bar to 4 bar, delivering 0.03 m3/s in all. "
         "Hydraulic power of one pump?",
         pump, "the question gives '0.03 m3/s in all', a whole of several, and asks of 'one pump', whose Q it does not "
               "state",
         pressures},
        {"Two pumps in parallel move water (1000 kg/m3) from 1 bar to 4 bar, delivering a total of 0.03 m3/s. "
         "Hydraulic power of each pump?",
         pump, "a whole of several, and asks of 'each pump'", pressures},
        {"Two pumps in parallel move water (1000 kg/m3) from 1 bar to 4 bar, delivering 0.03 m3/s together. What is "
         "the hydraulic power per pump?",
         pump, "the question gives '0.03 m3/s together', a whole of several", pressures},
        {"Cake filtration on two presses, 4 m2 in all, dP = 1 bar, mu = 0.001 Pa s, alpha = 1e11 m/kg, c = 20 kg/m3, "
         "Rm = 1e10 1/m. Filtrate from each after 10 min?",
         filtration, "the question gives '4 m2 in all', a whole of several, and asks of 'each', whose A it does not "
                     "state",
         R"j({"dP":"1 bar","mu":"0.001 Pa*s","alpha":"1e11 m/kg","c":"20 kg/m^3","Rm":"1e10 1/m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({"A pump moves water (1000 kg/m3) from 1 bar to 4 bar, delivering 0.03 m3/s. Hydraulic power?",
                     pump, "P_hydraulic", R"j({"p1":"1 bar","p2":"4 bar","rho":"1000 kg/m^3","Q":"0.03 m^3/s"})j"});
}

// An item after another in series ("T-2", "the second tank") takes in what
// leaves the one before it: the feed of the line is not its inlet, and the
// form leaves the inlet out. A capability of the whole line reads its feed.
TEST(PlacedValues, TheFeedIsNoInletOfALaterItemInSeries) {
    constexpr const char* tank = "chemeng_unsteady_mixing_tank";
    const Refused refused[] = {
        {"Two mixing tanks in series, T-1 of 10 m3 and T-2 of 20 m3, with 0.01 m3/s through; feed 500 mol/m3, both "
         "start clean. Concentration leaving T-2 after 1000 s?",
         tank, "the question asks about T-2, after another in series, whose inlet is what leaves the one before it: "
               "its C_in is not stated",
         R"j({"q":"0.01 m^3/s","t":"1000 s"})j"},
        {"Two mixing tanks in series, 10 m3 each, with 0.01 m3/s through; feed 500 mol/m3, both start clean. "
         "Concentration leaving the second tank after 1000 s?",
         tank, "the question asks about the second tank, after another in series", R"j({"q":"0.01 m^3/s","t":"1000 s"})j"},
        {"Three stirred tanks in series, each 10 m3, with 0.01 m3/s through; feed 500 mol/m3, all start clean. "
         "Concentration leaving the last tank after 1000 s?",
         "chemeng_cstrs_in_series_second_order", "it needs: k",
         R"j({"v0":"0.01 m^3/s","V":"10 m^3","CA0":"500 mol/m^3","N":3})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({"A mixing tank of 10 m3 with 0.01 m3/s through; feed 500 mol/m3, starts clean. Concentration "
                     "after 1000 s?",
                     tank, "C",
                     R"j({"V":"10 m^3","q":"0.01 m^3/s","C_in":"500 mol/m^3","C0":"0 mol/m^3","t":"1000 s"})j"});
}

// "qi = 800 STB/day, Di = 0.4 1/yr, b = 0.5; a second well with the same Di
// ... Rate of the second?": the values before the second item are the
// first's, and only those said "the same" are the second's too.
TEST(PlacedValues, ValuesBeforeASecondItemAreTheFirstsUnlessTheSame) {
    constexpr const char* decline = "chemeng_hyperbolic_decline";
    const Refused refused[] = {
        {"Hyperbolic decline: qi = 800 STB/day, Di = 0.4 1/yr, b = 0.5; a second well with the same Di starts at 1600 "
         "STB/day. Rate of the second after 2 yr?",
         decline, "the question asks about the second well, and qi is given of the first one",
         R"j({"Di":"0.4 1/yr","t":"2 yr"})j"},
        {"Hyperbolic decline: qi = 800 STB/day, Di = 0.4 1/yr, b = 0.5; a second well with the same Di and b starts "
         "at 1600 STB/day. Rate of the second after 2 yr?",
         decline, "of which it states 1600 STB/day: qi may be that value", R"j({"Di":"0.4 1/yr","b":0.5,"t":"2 yr"})j"},
        // "decline" is a word of Di as much as of b: only "b" tells which.
        {"Hyperbolic decline: qi = 800 STB/day, Di = 0.4 1/yr, b = 0.5; a second well with the same decline exponent b "
         "starts at 1600 STB/day. Rate of the second after 2 yr?",
         decline, "the question asks about the second well, and", R"j({"b":0.5,"t":"2 yr"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({"Hyperbolic decline: qi = 800 STB/day, Di = 0.4 1/yr, b = 0.5. Rate after 2 yr?", decline, "q",
                     R"j({"qi":"800 STB/day","Di":"0.4 1/yr","b":0.5,"t":"2 yr"})j"});
}

// Unit spellings of plant data sheets and field reports name exact units:
// a hectopascal is a millibar, "kgmol" a kilomole, a conventional column of
// water a kgf/m^2 per millimetre, a poise a g/(cm s), "b/d" a barrel a day.
// Each is read in the unit it names; a spelling of another quantity or of
// a gauge or standard reading, a gallon or a ton of no stated kind and the
// pound-mole typed with a hyphen stay unread.
TEST(PlacedValues, PlantUnitSpellingsAreReadAsTheExactUnitsTheyName) {
    constexpr const char* pump = "chemeng_pump_head";
    constexpr const char* heating = "chemeng_batch_heating_temperature";
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    constexpr const char* extraction = "chemeng_countercurrent_extraction";
    constexpr const char* heating_rest = R"j("UA":"2 kW/K","T_s":"120 °C","T0":"20 °C","t":"1 hr"})j";
    const std::string kgk = std::string(R"j({"m":"1000 kg","cp":"4.18 kJ/(kg*K)",)j") + heating_rest;
    const std::string lb_f = std::string(R"j({"m":"1000 kg","cp":"1 BTU/(lb*degF)",)j") + heating_rest;
    const std::string lb_degree = std::string(R"j({"m":"1000 kg","cp":"0.9 BTU/(lb*degF)",)j") + heating_rest;
    const Answered answered[] = {
        {"Pump: p1 = 1000 hPa, p2 = 5000 hPa, rho = 1 kg/l. Head?", pump, "",
         R"j({"p1":"1000 mbar","p2":"5000 mbar","rho":"1 kg/L"})j"},
        {"Pump: p1 = 1000 mbara, p2 = 5000 mbara, rho = 1 g/cc. Head?", pump, "",
         R"j({"p1":"1000 mbar","p2":"5000 mbar","rho":"1 g/cm^3"})j"},
        {"Pump: p1 = 1 kgf/cm2 abs, p2 = 5 kgf/cm2 abs, rho = 1 g/cm3. Head?", pump, "",
         R"j({"p1":"1 kgf/cm^2","p2":"5 kgf/cm^2","rho":"1 g/cm^3"})j"},
        {"Pump: p1 = 2000 mmH2O, p2 = 40000 mmH2O (both absolute), water 1000 kg/m3. Head?", pump, "",
         R"j({"p1":"2000 kgf/m^2","p2":"40000 kgf/m^2","rho":"1000 kg/m^3"})j"},
        {"Pump: p1 = 0.1 MPa, p2 = 0.5 MPa, rho = 62.4 pcf, Q = 20 cu m/h. Hydraulic power?", pump, "P_hydraulic",
         R"j({"p1":"0.1 MPa","p2":"0.5 MPa","rho":"62.4 lb/ft^3","Q":"20 m^3/h"})j"},
        {"Pump: p1 = 0.1 MPa, p2 = 0.5 MPa, rho = 1000 kg/m3, Q = 2000 BWPD. Hydraulic power?", pump, "P_hydraulic",
         R"j({"p1":"0.1 MPa","p2":"0.5 MPa","rho":"1000 kg/m^3","Q":"2000 bbl/day"})j"},
        {"Pump: p1 = 0.1 MPa, p2 = 0.5 MPa, rho = 1000 kg/m3, Q = 20 cubic metres an hour. Hydraulic power?", pump,
         "P_hydraulic", R"j({"p1":"0.1 MPa","p2":"0.5 MPa","rho":"1000 kg/m^3","Q":"20 m^3/h"})j"},
        {"Pump: p1 = 100 kPa, p2 = 400 kPa, rho = 1000 kg/m3, Q = 150 US gpm. Hydraulic power?", pump, "P_hydraulic",
         R"j({"p1":"100 kPa","p2":"400 kPa","rho":"1000 kg/m^3","Q":"150 USgal/min"})j"},
        {"Pump: p1 = 100 kPa, p2 = 500 kPa, rho = 1000 kg/m3, Q = 200 imperial gallons per minute. Hydraulic power?",
         pump, "P_hydraulic", R"j({"p1":"100 kPa","p2":"500 kPa","rho":"1000 kg/m^3","Q":"200 impgal/min"})j"},
        {"CSTR first order: feed 40 imp gal/min, k = 0.25 1/min, X = 0.8. Volume?",
         "chemeng_cstr_volume_first_order", "V", R"j({"v0":"40 impgal/min","k":"0.25 1/min","X":0.8})j"},
        {"First-order CSTR: V = 500 gal (US), v0 = 10 US gpm, k = 0.05 min⁻¹. Conversion?",
         "chemeng_cstr_conversion_first_order", "X",
         R"j({"v0":"10 USgal/min","V":"500 USgal","k":"0.05 min^-1"})j"},
        {"Ergun: dp = 4 mm, eps = 0.42, vs = 0.6 m/s, rho = 1.2 kg/m3, mu = 1.8e-5 N s/m2, L = 2 m. dP?",
         "chemeng_ergun_pressure_drop", "dP",
         R"j({"dp":"4 mm","eps":0.42,"vs":"0.6 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 N*s/m^2","L":"2 m"})j"},
        {"Batch heating: m = 1000 kg, cp = 4.18 kJ/kgK, UA = 2 kW/K, T_s = 120 °C, T0 = 20 °C, t = 1 hr. T?", heating,
         "T", kgk.c_str()},
        {"Batch heating: m = 1000 kg, cp = 1 BTU/lb-F, UA = 2 kW/K, T_s = 120 °C, T0 = 20 °C, t = 1 hr. T?", heating,
         "T", lb_f.c_str()},
        {"Batch heating: m = 1000 kg, cp = 0.9 BTU/lb°F, UA = 2 kW/K, T_s = 120 °C, T0 = 20 °C, t = 1 hr. T?", heating,
         "T", lb_degree.c_str()},
        {"Radial flow: k = 100 millidarcy, h = 30 ft, mu = 0.015 poise, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, "
         "rw = 0.3 ft. q?",
         darcy, "q",
         R"j({"k":"100 md","h":"30 ft","mu":"0.015 g/(cm*s)","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {"Exponential decline: qi = 1000 b/d, Di = 0.2 1/yr, t = 104 weeks. q?", "chemeng_exponential_decline", "q",
         R"j({"qi":"1000 bbl/day","Di":"0.2 1/yr","t":"104 week"})j"},
        {"Column balance: F = 100 kgmol/h, zF = 0.4, xD = 0.95, xB = 0.05. D?", "chemeng_binary_separator_balance", "D",
         R"j({"F":"100 kmol/h","zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Fenske: alpha = 2.4, xD = 98 %mol, xB = 2 %mol. Nmin?", "chemeng_fenske_minimum_stages", "Nmin",
         R"j({"alpha":2.4,"xD":0.98,"xB":0.02})j"},
        {"Equimolar counterdiffusion: D = 0.1 cm² s⁻¹, P = 750 Torr, T = 300 K, L = 1 cm, yA1 = 0.6, yA2 = 0.2. NA?",
         "chemeng_equimolar_counterdiffusion", "NA",
         R"j({"D":"0.1 cm²*s^-1","P":"750 Torr","T":"300 K","L":"1 cm","yA1":0.6,"yA2":0.2})j"},
        {"Countercurrent extraction: F = 2.5 short tons/h carrier, S = 1500 lb/h, K = 1.8, N = 4, XF = 0.06, YS = 0. "
         "XN?",
         extraction, "XN", R"j({"F":"2.5 shortton/h","S":"1500 lb/h","K":1.8,"N":4.0,"XF":0.06,"YS":0.0})j"},
    };
    for (const Answered& q : answered) expect_answered(q);

    constexpr const char* pump_rest = R"j({"p1":"0.1 MPa","p2":"0.5 MPa","rho":"1000 kg/m^3"})j";
    constexpr const char* extraction_rest = R"j({"S":"1500 lb/h","K":1.8,"N":4.0,"XF":0.06,"YS":0.0})j";
    const Refused refused[] = {
        {"Countercurrent extraction: F = 2.5 tons/h carrier, S = 1500 lb/h, K = 1.8, N = 4, XF = 0.06, YS = 0. XN?",
         extraction, "F needs a unit of its kind", extraction_rest},
        {"Countercurrent extraction: F = 2.5 long tons/h carrier, S = 1500 lb/h, K = 1.8, N = 4, XF = 0.06, YS = 0. "
         "XN?",
         extraction, "F needs a unit of its kind", extraction_rest},
        {"Pump: p1 = 1 kgf/cm2 abs, p2 = 5 kgf/cm2g, rho = 1000 kg/m3. Head?", pump, "p2 needs a unit of its kind",
         R"j({"p1":"1 kgf/cm^2","rho":"1000 kg/m^3"})j"},
        {"Pump: p1 = 1000 hPa, p2 = 5000 hPa(g), rho = 1000 kg/m3. Head?", pump, "a gauge reading",
         R"j({"p1":"1000 mbar","rho":"1000 kg/m^3"})j"},
        {"Pump: p1 = 1000 mbarg, p2 = 5000 mbara, rho = 1000 kg/m3. Head?", pump, "p1 needs a unit of its kind",
         R"j({"p2":"5000 mbar","rho":"1000 kg/m^3"})j"},
        {"Pump: p1 = 0.1 MPa, p2 = 0.5 MPa, rho = 1000 kg/m3, Q = 20 cfm. Hydraulic power?", pump,
         "Q needs a unit of its kind", pump_rest},
        {"Pump: p1 = 0.1 MPa, p2 = 0.5 MPa, rho = 1000 kg/m3, Q = 20 std cu m/h. Hydraulic power?", pump,
         "Q needs a unit of its kind", pump_rest},
        {"Pump: p1 = 0.1 MPa, p2 = 0.5 MPa, rho = 1000 kg/m3, Q = 150 gpm. Hydraulic power?", pump,
         "Q needs a unit of its kind", pump_rest},
        {"Pump: p1 = 0.1 MPa, p2 = 0.5 MPa, rho = 1000 kg/m3, Q = 150 gallons per minute. Hydraulic power?", pump,
         "Q needs a unit of its kind", pump_rest},
        {"Radial flow: k = 100 md, h = 30 ft, mu = 0.015 stokes, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = 0.3 "
         "ft. q?",
         darcy, "mu needs a unit of its kind",
         R"j({"k":"100 md","h":"30 ft","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"0.3 ft"})j"},
        {"Column balance: F = 100 lb-mol/h, zF = 0.4, xD = 0.95, xB = 0.05. D?", "chemeng_binary_separator_balance",
         "F needs a unit of its kind", R"j({"zF":0.4,"xD":0.95,"xB":0.05})j"},
        {"Batch reactor, first order: k = 0.2 1/h, batch time 30 minutes an hour. X?",
         "chemeng_batch_conversion_first_order", "'hour' after the value of t", R"j({"k":"0.2 1/h"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A pressure in kgf/cm2 or in a column of water, with no mark of gauge or
// absolute, is as often a gauge reading: where the input must be absolute
// it is in doubt, as a bare psi is. Marked absolute, or where only the
// difference of two such pressures counts, it is read.
TEST(PlacedValues, ABareKgfOrWaterColumnPressureMayBeGauge) {
    constexpr const char* pr = "chemeng_peng_robinson";
    constexpr const char* pr_rest = R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"300 K"})j";
    const Refused refused[] = {
        {"PR EOS: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 300 K, P = 10 kgf/cm². Liquid Z?", pr,
         "the question gives P = 10 kgf/cm2, which may be gauge or absolute", pr_rest},
        {"PR EOS: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 300 K, P = 50000 mmH2O. Liquid Z?", pr,
         "the question gives P = 50000 mmH2O, which may be gauge or absolute", pr_rest},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"PR EOS: Tc = 369.8 K, Pc = 42.48 bar, omega = 0.152, T = 300 K, P = 10 kgf/cm² abs. Liquid Z?", pr,
         "Z_liquid", R"j({"Tc":"369.8 K","Pc":"42.48 bar","omega":0.152,"T":"300 K","P":"10 kgf/cm²"})j"},
        {"Pump: p1 = 1 kgf/cm2, p2 = 5 kgf/cm2, rho = 1000 kg/m3. Head?", "chemeng_pump_head", "",
         R"j({"p1":"1 kgf/cm^2","p2":"5 kgf/cm^2","rho":"1000 kg/m^3"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "in" after a value is the inch only where it cannot be the preposition or
// an inlet: the value ends with it or a diameter follows, in a question
// that writes other customary units. A size of a well or a pipe in inches
// is a nominal or bit size and is not read.
TEST(PlacedValues, InAfterAValueIsTheInchOnlyWhereNothingElseReadsIt) {
    constexpr const char* carman = "chemeng_carman_pressure_drop";
    constexpr const char* darcy = "chemeng_radial_darcy_flow";
    constexpr const char* carman_rest = R"j("eps":0.4,"vs":"0.1 ft/s","rho":"62.4 lb/ft^3","mu":"1 cP","L":"3 ft"})j";
    const std::string carman_all = std::string(R"j({"dp":"0.04 inch",)j") + carman_rest;
    const std::string carman_without_dp = std::string("{") + carman_rest;
    constexpr const char* darcy_rest =
        R"j({"k":"150 md","h":"12 m","mu":"1.5 cP","pe":"220 bar","pw":"180 bar","re":"400 m"})j";
    const Answered answered[] = {
        {"Carman: dp = 0.04 in, eps = 0.4, vs = 0.1 ft/s, rho = 62.4 lb/ft3, mu = 1 cP, L = 3 ft. Pressure drop?", carman,
         "dP", carman_all.c_str()},
        {"Carman: dp = 0.04 inches, eps = 0.4, vs = 0.1 ft/s, rho = 62.4 lb/ft3, mu = 1 cP, L = 3 ft. Pressure drop?",
         carman, "dP", carman_all.c_str()},
        {"Radial flow: k = 100 md, h = 30 ft, mu = 1.5 cP, pe = 3000 psi, pw = 2500 psi, re = 1000 ft, rw = 3.6 in. q?",
         darcy, "q",
         R"j({"k":"100 md","h":"30 ft","mu":"1.5 cP","pe":"3000 psi","pw":"2500 psi","re":"1000 ft","rw":"3.6 inch"})j"},
        {"Sphere of 0.1 in diameter, water at 0.5 ft/s, D = 3e-5 cm²/s, rho = 62.4 lb/ft³, mu = 1 cP. Mass-transfer "
         "coefficient?",
         "chemeng_mass_transfer_coefficient", "kc",
         R"j({"geometry":"sphere","u":"0.5 ft/s","L":"0.1 inch","D":"3e-5 cm²/s","rho":"62.4 lb/ft³","mu":"1 cP"})j"},
        // The inlet and outlet of a stream, even beside feet.
        {"Absorber: y1 = 0.02 in, y2 = 0.001 out, solute-free liquid in, m = 1.2, A = 1.5, HOG = 2 ft. NOG?",
         "chemeng_absorber_transfer_units", "NOG",
         R"j({"y1":0.02,"y2":0.001,"x2":0.0,"m":1.2,"A":1.5,"HOG":"2 ft"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"Carman: dp = 0.04 in the bed, eps = 0.4, vs = 0.1 ft/s, rho = 62.4 lb/ft3, mu = 1 cP, L = 3 ft. Pressure "
         "drop?",
         carman, "dp needs a unit of its kind", carman_without_dp.c_str()},
        {"Radial Darcy: k 150 md, h 12 m, mu 1.5 cP, pe 220 bar, pw 180 bar, re 400 m, wellbore 8.5 in. q?", darcy,
         "it needs: rw", darcy_rest},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// "0.1 in diameter" among metres and pascals: with no other customary unit
// in the question, "in" may be the word and the size may have lost its
// unit, so the size stays off the form with a doubt that says so. A metric
// size followed by "in diameter", or the inch beside feet and pounds, is
// read.
TEST(PlacedValues, InBeforeDiameterIsNoInchAmongMetricUnits) {
    constexpr const char* ergun = "chemeng_ergun_pressure_drop";
    constexpr const char* rest = R"j({"eps":0.4,"vs":"0.2 m/s","rho":"850 kg/m^3","mu":"5 mPa*s","L":"2 m"})j";
    const Refused refused[] = {
        {"Ergun: a 0.1 in diameter sphere bed, eps = 0.4, vs = 0.2 m/s, rho = 850 kg/m3, mu = 5 mPa s, L = 2 m. "
         "Pressure drop?",
         ergun,
         "the question gives '0.1 in diameter' with no other customary unit, so whether 'in' is the inch is unsure",
         rest},
        {"Ergun: particles of 0.1 in diameter, eps = 0.4, vs = 0.2 m/s, rho = 850 kg/m3, mu = 5 mPa s, L = 2 m. "
         "Pressure drop?",
         ergun, "whether 'in' is the inch is unsure", rest},
    };
    for (const Refused& q : refused) expect_refused(q);
    const Answered answered[] = {
        {"Ergun: particles of 3 mm in diameter, eps = 0.4, vs = 0.2 m/s, rho = 850 kg/m3, mu = 5 mPa s, L = 2 m. "
         "Pressure drop?",
         ergun, "dP", R"j({"dp":"3 mm","eps":0.4,"vs":"0.2 m/s","rho":"850 kg/m^3","mu":"5 mPa*s","L":"2 m"})j"},
        {"Ergun: particles of 0.1 in diameter, eps = 0.4, vs = 0.5 ft/s, rho = 53 lb/ft3, mu = 5 cP, L = 6 ft. "
         "Pressure drop?",
         ergun, "dP", R"j({"dp":"0.1 inch","eps":0.4,"vs":"0.5 ft/s","rho":"53 lb/ft^3","mu":"5 cP","L":"6 ft"})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
}

// "2.5 m3 apiece", "each of them 2 m3", "the rate constant in each tank" of
// equal CSTRs in series: said of every tank the capability counts, as its
// volume of EACH tank and its one rate constant are. "apiece" of a single
// reactor's volume or of the train's feed, and "each" before an item the
// capability does not count, leave the value off the form.
TEST(PlacedValues, AValueOfEveryTankOfATrainIsEachTanks) {
    constexpr const char* first = "chemeng_cstrs_in_series_first_order";
    const Answered answered[] = {
        {"Four CSTRs in series, 2.5 m3 apiece; feed 0.01 m3/s; first-order k = 0.002 1/s. Overall conversion?", first,
         "X", R"j({"v0":"0.01 m^3/s","V":"2.5 m^3","k":"0.002 1/s","N":4})j"},
        {"Three CSTRs in series, each of them 2 m3; the train is fed 0.01 m3/s; first order k = 0.005 1/s. Overall "
         "conversion?",
         first, "X", R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"0.005 1/s","N":3})j"},
        {"Three CSTRs in series, 2 m3 each, fed 0.01 m3/s; the rate constant in each tank is 0.005 1/s. Overall "
         "conversion?",
         first, "X", R"j({"v0":"0.01 m^3/s","V":"2 m^3","k":"0.005 1/s","N":3})j"},
        {"Two second-order CSTRs in series, 1 m3 apiece; v0 = 10 L/s, CA0 = 2 mol/L; k = 0.5 L/(mol*min). Conversion?",
         "chemeng_cstrs_in_series_second_order", "X",
         R"j({"v0":"10 L/s","V":"1 m^3","k":"0.5 L/(mol*min)","CA0":"2 mol/L","N":2})j"},
    };
    for (const Answered& q : answered) expect_answered(q);
    const Refused refused[] = {
        {"A CSTR of 2.5 m3 apiece; feed 0.01 m3/s; first-order k = 0.002 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "the question says 'apiece' of V",
         R"j({"v0":"0.01 m^3/s","k":"0.002 1/s"})j"},
        {"Four CSTRs in series; feed 0.01 m3/s apiece; V = 2.5 m3; first-order k = 0.002 1/s. Overall conversion?",
         first, "the question says 'apiece' of v0", R"j({"V":"2.5 m^3","k":"0.002 1/s","N":4})j"},
        {"Three CSTRs in series, 2 m3 each, fed 0.01 m3/s; the rate constant in each coil is 0.005 1/s. Overall "
         "conversion?",
         first, "the question gives k 'each'", R"j({"v0":"0.01 m^3/s","V":"2 m^3","N":3})j"},
        {"A 2 m3 CSTR fed 0.01 m3/s; the rate constant in each tank is 0.005 1/s. Conversion?",
         "chemeng_cstr_conversion_first_order", "the question gives k 'each'",
         R"j({"v0":"0.01 m^3/s","V":"2 m^3"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
}

// A remark that the compositions are mole ratios ("mole ratios, not
// fractions", "the y values are mole ratios")
// leaves every mole fraction placed unsure, wherever the remark stands; a
// zero is one on either basis and stays.
TEST(PlacedValues, CompositionsSaidToBeMoleRatiosAreNoMoleFractions) {
    constexpr const char* equimolar = "chemeng_equimolar_counterdiffusion";
    constexpr const char* rest = R"j({"D":"1.5e-5 m^2/s","P":"1 atm","T":"300 K","L":"2 cm"})j";
    const Refused refused[] = {
        {"Equimolar counterdiffusion: D = 1.5e-5 m^2/s, P = 1 atm, T = 300 K, L = 2 cm, yA1 = 0.3, yA2 = 0.05 (mole "
         "ratios, not fractions). NA?",
         equimolar, "the question says 'mole ratios', and yA1 = 0.3 is the mole fraction of A at z = 0", rest},
        {"Equimolar counterdiffusion: D = 1.5e-5 m^2/s, P = 1 atm, T = 300 K, L = 2 cm, yA1 = 0.3, yA2 = 0.05 (mole "
         "fractions or ratios, not sure). NA?",
         equimolar, "the question says 'mole fractions or ratios'", rest},
        {"Equimolar counterdiffusion: D = 1.5e-5 m^2/s, P = 1 atm, T = 300 K, L = 2 cm, mole ratios yA1 = 0.3 and "
         "yA2 = 0.05. NA?",
         equimolar, "yA2 = 0.05 is the mole fraction of A at z = L, not a ratio", rest},
        {"Stefan diffusion: D = 9e-6 m^2/s, P = 120 kPa, T = 310 K, L = 2.5 cm, yA1 = 0.22, yA2 = 0.02; the y values "
         "are mole ratios. Flux NA?",
         "chemeng_stefan_diffusion_flux", "the question says 'mole ratios', and yA1 = 0.22",
         R"j({"D":"9e-6 m^2/s","P":"120 kPa","T":"310 K","L":"2.5 cm"})j"},
        {"Packed absorber: y1 = 0.03, y2 = 0.0015, x2 = 0, m = 1.3, A = 1.6, HOG = 0.7 m, compositions as mole "
         "ratios. NOG?",
         "chemeng_absorber_transfer_units", "y1 = 0.03 is the solute mole fraction in the gas entering (bottom)",
         R"j({"x2":0.0,"m":1.3,"A":1.6,"HOG":"0.7 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({"Packed absorber: y1 = 0.03, y2 = 0.0015, x2 = 0, m = 1.3, A = 1.6, HOG = 0.7 m. NOG?",
                     "chemeng_absorber_transfer_units", "NOG",
                     R"j({"y1":0.03,"y2":0.0015,"x2":0.0,"m":1.3,"A":1.6,"HOG":"0.7 m"})j"});
}

// A value followed by another of its unit for another place or case
// ("though at the outlet it is 1.0 kg/m3", "while the hot case has 965
// kg/m3") leaves the input unsure; a remark of another quantity does not.
TEST(PlacedValues, AValueBesideAnotherOfItsUnitForAnotherCaseIsUnsure) {
    const Refused refused[] = {
        {"Ergun: dp = 4 mm, eps = 0.42, vs = 0.6 m/s, rho = 1.2 kg/m3, though at the outlet it is 1.0 kg/m3, mu = "
         "1.8e-5 Pa s, L = 1.5 m. Pressure drop?",
         "chemeng_ergun_pressure_drop",
         "the question gives rho = 1.2 kg/m3 and then 'though at the outlet it is 1.0 kg/m3', so which value rho "
         "takes is not sure",
         R"j({"dp":"4 mm","eps":0.42,"vs":"0.6 m/s","mu":"1.8e-5 Pa*s","L":"1.5 m"})j"},
        {"NPSH available: p_s = 1 atm, p_v = 3.17 kPa, rho = 997 kg/m3 while the hot case has 965 kg/m3, z_s = 2.5 "
         "m, h_f = 0.6 m. NPSHa?",
         "chemeng_npsh_available", "'while the hot case has 965 kg/m3', so which value rho takes is not sure",
         R"j({"p_s":"1 atm","p_v":"3.17 kPa","z_s":"2.5 m","h_f":"0.6 m"})j"},
    };
    for (const Refused& q : refused) expect_refused(q);
    expect_answered({"Ergun: dp = 4 mm, eps = 0.42, vs = 0.6 m/s, rho = 1.2 kg/m3 while the bed is 1.5 m deep, mu = "
                     "1.8e-5 Pa s. Pressure drop?",
                     "chemeng_ergun_pressure_drop", "dP",
                     R"j({"dp":"4 mm","eps":0.42,"vs":"0.6 m/s","rho":"1.2 kg/m^3","mu":"1.8e-5 Pa*s","L":"1.5 m"})j"});
}

// A part of a sentence set off by commas that names both bases ("p_s =
// 1 bar, gauge or absolute is not recorded") leaves the pressure open as a
// sentence of its own does; one that says "absolute" alone does not.
TEST(PlacedValues, GaugeOrAbsoluteSaidBetweenCommasLeavesThePressureOpen) {
    expect_refused({"NPSH available: p_s = 1 bar, gauge or absolute is not recorded, p_v = 3.17 kPa, rho = 997 "
                    "kg/m3, z_s = 2.5 m, h_f = 0.6 m. NPSHa?",
                    "chemeng_npsh_available",
                    "the question does not say whether p_s = 1 bar is gauge or absolute, and p_s must be an absolute "
                    "pressure",
                    R"j({"p_v":"3.17 kPa","rho":"997 kg/m^3","z_s":"2.5 m","h_f":"0.6 m"})j"});
    expect_answered({"NPSH available: p_s = 1 bar, absolute, p_v = 3.17 kPa, rho = 997 kg/m3, z_s = 2.5 m, h_f = "
                     "0.6 m. NPSHa?",
                     "chemeng_npsh_available", "NPSHa",
                     R"j({"p_s":"1 bar","p_v":"3.17 kPa","rho":"997 kg/m^3","z_s":"2.5 m","h_f":"0.6 m"})j"});
}
