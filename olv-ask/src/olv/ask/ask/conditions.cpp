// Stated conditions, read from tables of words rather than per-capability
// code. Five readings, each against the capability's own words:
//
// - contrasts: groups of words that exclude one another (radius and diameter,
//   mass and molar, gauge and absolute). A word of the question that stands
//   with a value, in the asked phrase or in the whole question, contradicts
//   the input's meaning, the result's meaning or the capability's name and
//   assumptions when these name another word of its group and not this one;
// - situations: words that change the model ("a damaged well", "a ramp
//   input", "three tanks in series", "at infinite dilution"). The capability
//   must name them somewhere in its own words, or take them as an input
//   whose value the question gives;
// - labelled values: an input's meaning that names what its values stand for
//   ("1 saturated liquid, 0 saturated vapour, > 1 subcooled") against the
//   value read;
// - reactions written in the question ("A <-> B + C", "k1 for B -> A"),
//   which must be steps the capability's own words write;
// - words beside a value that make it something other than the value itself:
//   a bound ("t < 30 min", "at least"), a difference ("60 degC above the
//   initial"), a sign ("241.8 kJ/mol released"), another basis ("per mole
//   of A"), a change ("with k2 doubled"), or any word after the value and its
//   unit that is no word of its input ("0.2 bar vacuum", "25 %/yr
//   effective"). Such a value is left out of the form.
#include "olv/ask/ask/conditions.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ask {

namespace {

// Where a contrast is looked for.
enum Scope : unsigned {
    value_scope = 1, // the words that stand with a placed value, against the input's meaning
    asked_scope = 2, // the question clause, against the asked result's meaning
    model_scope = 4, // the whole question, against the capability's name and assumptions
    with_units = 8, // unit words count too ("bar g", "psig")
};

// Each sense is a list of spellings; a spelling of several words is written
// with spaces and matches the word pieces in order ("boil up" is "boil-up").
struct Contrast {
    unsigned scopes;
    std::vector<std::vector<std::string_view>> senses;
    // For the whole question: words that, named anywhere by the capability,
    // account for the sense of the same place ("vapour" for gas).
    std::vector<std::vector<std::string_view>> kin = {};
};

const std::vector<Contrast>& contrasts() {
    static const std::vector<Contrast> table = {
        {value_scope | asked_scope, {{"gas", "gaseous", "vapour", "vapor"}, {"liquid", "oil"}}},
        {value_scope | asked_scope, {{"mass", "weight"}, {"molar", "mole", "mol"}, {"volume", "volumetric"}}},
        {value_scope | asked_scope, {{"fraction"}, {"ratio"}}},
        {value_scope | asked_scope,
         {{"light", "lighter", "more volatile", "lk"}, {"heavy", "heavier", "less volatile", "hk"}}},
        {value_scope | asked_scope, {{"distillate", "top", "overhead"}, {"bottoms", "bottom", "residue"}}},
        {value_scope | asked_scope, {{"first"}, {"second"}, {"third"}, {"fourth"}, {"fifth"}, {"last", "final"}}},
        {value_scope | asked_scope, {{"entering", "inlet", "incoming"}, {"leaving", "outlet", "exit", "exiting"}}},
        // A start against an end: an initial or feed value is not the final
        // or product one.
        {value_scope, {{"initial", "starting", "inlet"}, {"final", "product", "exit", "outlet", "end"}}},
        {value_scope | asked_scope, {{"radius"}, {"diameter"}}},
        {value_scope | asked_scope, {{"interstitial", "pore", "in the pore"}, {"superficial"}}},
        {value_scope | asked_scope, {{"nominal", "instantaneous", "continuous"}, {"effective", "secant"}}},
        {value_scope | asked_scope, {{"absorption", "absorbed"}, {"stripping", "stripped", "desorption", "desorbed"}}},
        {value_scope | asked_scope, {{"dry"}, {"wet"}}},
        {value_scope,
         {{"voidage", "bed porosity", "void fraction"},
          {"particle porosity", "intraparticle", "internal porosity", "pellet porosity"}}},
        {value_scope, {{"each", "every", "per tank", "per stage"}, {"all", "total", "combined", "altogether"}}},
        {value_scope, {{"partial"}, {"total"}}},
        {value_scope | asked_scope, {{"overall"}, {"single pass", "per pass", "once through"}}},
        {value_scope | asked_scope, {{"boiling"}, {"melting", "freezing", "fusion"}}},
        {value_scope | asked_scope, {{"reflux"}, {"boil up", "boilup", "reboil"}}},
        {value_scope | with_units, {{"gauge", "g", "barg", "psig", "kpag"}, {"absolute", "abs", "bara", "psia"}}},
        // A stock-tank barrel ("STB/day") is a volume at the surface, as is the
        // barrel of oil of a "BOPD" rate.
        {value_scope | asked_scope | with_units,
         {{"reservoir", "downhole", "in situ", "subsurface"}, {"stock tank", "standard", "surface", "stb", "bopd"}}},
        {value_scope | asked_scope | with_units, {{"degree", "deg"}, {"radian", "rad"}}},
        {value_scope, {{"pump", "hydraulic"}, {"motor", "overall", "electric", "drive"}}},
        // The two sides of a pump: "the level in the receiver downstream"
        // is not the suction liquid's.
        {value_scope, {{"suction", "upstream"}, {"downstream", "receiver", "receiving"}}},
        {value_scope, {{"highest"}, {"lowest"}}},
        // The time constants of a closed loop are not the lags of the
        // process it closes around.
        {value_scope, {{"closed loop"}, {"lag", "open loop"}}},
        {value_scope, {{"ascending"}, {"descending"}}},
        {value_scope, {{"above", "higher"}, {"below", "beneath", "lower"}}},
        {asked_scope, {{"solute"}, {"solvent", "carrier"}}},
        // "poles in the left half-plane" are the others of those in the right.
        {asked_scope, {{"left", "stable", "lhp"}, {"right", "unstable", "rhp"}}},
        // What leaves a contact stage: the solute taken up by the solvent,
        // or the solute that stays with the feed.
        {asked_scope, {{"extract", "extracted"}, {"raffinate"}}},
        {model_scope, {{"gas", "gaseous"}, {"liquid", "oil"}}, {{"vapour", "vapor"}, {}}},
        {model_scope,
         {{"steady"},
          {"pseudo steady", "pseudosteady", "semi steady", "semisteady", "transient", "unsteady", "start up",
           "startup"}}},
        // A decline curve holds once the drainage boundary is felt; a well
        // in transient (infinite-acting) flow has not reached it.
        {model_scope, {{"boundary dominated"}, {"transient", "infinite acting"}}},
        {model_scope, {{"step"}, {"ramp", "pulse", "impulse", "sinusoidal", "sine", "sinusoid"}}},
        {model_scope, {{"isothermal", "isothermally"}, {"adiabatic", "adiabatically", "non isothermal"}}},
        {model_scope, {{"ideal gas"}, {"non ideal gas", "nonideal gas", "real gas"}}},
        {model_scope,
         {{"ideal liquid", "ideal solution", "ideal mixture"},
          {"non ideal liquid", "nonideal liquid", "non ideal solution", "nonideal solution", "non ideal mixture",
           "nonideal mixture"}}},
        {model_scope, {{"incompressible"}, {"compressible"}}},
        {model_scope,
         {{"countercurrent", "counter current"},
          {"cocurrent", "co current", "parallel flow"},
          {"crosscurrent", "cross current"}}},
        {model_scope,
         {{"total condenser", "condenser is total"},
          {"partial condenser", "condenser is partial", "partially condensed", "partial condensation"}}},
        {model_scope, {{"constant pressure"}, {"constant rate", "constant flow rate"}}},
        // The names of a back-mixed flow reactor, whose results are not a
        // plug-flow reactor's ("mixed-flow reactor", "single ideal mixer").
        {model_scope,
         {{"well mixed", "perfectly mixed", "stirred", "cstr", "mixed flow", "back mixed", "backmixed", "backmix",
           "ideal mixer", "perfect mixer"},
          {"plug flow", "pfr"}}},
        {model_scope,
         {{"plug flow", "pfr"}, {"laminar", "segregated", "segregation", "axial dispersion", "dispersion model"}}},
        // Tuning from a sustained oscillation against tuning from a step
        // test ("the open-loop transfer function" says neither).
        {model_scope,
         {{"closed loop", "ultimate gain", "ultimate period"},
          {"reaction curve", "open loop test", "open loop step test", "open loop method", "open loop tuning",
           "nichols open loop", "open loop ziegler", "open loop settings", "open loop rules"}}},
        // How a discrete controller sums its errors and in which form it
        // writes its output.
        {model_scope,
         {{"rectangular", "rectangle", "rectangles"},
          {"trapezoidal", "trapezoid", "trapezium", "trapezoids", "tustin", "bilinear"},
          {"simpson", "simpsons"}}},
        {model_scope,
         {{"position form", "positional form", "position algorithm"},
          {"velocity form", "incremental form", "velocity algorithm", "incremental algorithm"}}},
        {model_scope, {{"binary", "two component"}, {"multicomponent", "multi component", "ternary"}}},
        // The two limits of a column: the fewest stages, at total reflux,
        // and the least reflux, with endless stages.
        {model_scope, {{"total reflux", "infinite reflux"}, {"minimum reflux"}}},
        // How a well's rate declines: at a constant fraction, or with a
        // decline that itself slows down.
        {model_scope,
         {{"exponential decline", "exponential", "exponentially", "constant decline", "constant percentage"},
          {"hyperbolic", "hyperbolically"},
          {"harmonic", "harmonically"}}},
        // A straight equilibrium line or straight-line dynamics against a
        // curved one.
        {model_scope, {{"linear", "straight"}, {"curved", "nonlinear", "non linear", "curvature"}}},
    };
    return table;
}

// A situation the capability must account for: any of the spellings, when
// followed within two words by one of the nouns (or anywhere, with no
// nouns), stands for the idea, which the capability's own words must
// name. An input whose meaning names the idea accounts for it only with
// a value.
struct Situation {
    std::vector<std::string_view> spellings;
    std::vector<std::string_view> nouns;
    std::string_view idea; // the word the capability must name
};

const std::vector<Situation>& situations() {
    static const std::vector<Situation> table = {
        {{"damaged", "stimulated", "acidised", "acidized", "acid job", "acid treatment", "fractured", "skin"},
         {},
         "skin"},
        {{"water influx", "water drive", "aquifer", "water encroachment"}, {}, "influx"},
        {{"horizontal", "deviated", "slanted", "multilateral"}, {"well", "wellbore"}, "horizontal"},
        {{"injection", "injector", "injecting"}, {}, "injection"},
        {{"gas"}, {"well", "reservoir", "field", "rate", "rates"}, "gas"},
        {{"dissociation", "dissociating", "dissociate"}, {}, "dissociation"},
        // "heated ... while it reacts": a reaction along the way changes
        // the amount and adds its own heat.
        {{"while it reacts", "as it reacts", "while reacting", "while it burns", "as it burns", "while burning"},
         {},
         "reaction"},
        {{"infinite dilution", "infinitely dilute"}, {}, "dilution"},
        {{"positive feedback"}, {}, "positive"},
        {{"volume translation", "volume translated", "translated"}, {}, "translation"},
        {{"in series"}, {}, "series"},
        // "CSTR cascade", "a cascade of stirred tanks": tanks one after another.
        {{"cstr cascade", "tank cascade", "reactor cascade", "cascade of cstrs", "cascade of tanks",
          "cascade of reactors", "cascade of stirred tanks"},
         {},
         "series"},
        {{"in parallel"}, {}, "parallel"},
        {{"two", "three", "four", "five", "six", "several", "multiple"},
         {"tank", "cstr", "reactor", "vessel"},
         "series"},
        {{"pure oxygen", "excess oxygen", "oxygen enriched", "enriched air", "enriched"}, {}, "oxygen"},
        {{"overshoot"}, {}, "overshoot"},
        {{"cubic"}, {}, "cubic"},
        {{"quartic"}, {}, "quartic"},
        {{"non newtonian", "power law fluid", "bingham"}, {}, "newtonian"},
        {{"side stream", "sidestream", "side draw", "side product"}, {}, "side"},
        {{"parallel", "competing", "simultaneous", "side"},
         {"reaction", "reactions", "first", "second", "path", "paths", "pathway", "pathways", "route", "routes"},
         "parallel"},
        {{"semi batch", "semibatch", "fed batch", "fedbatch"}, {}, "semi batch"},
        {{"cascade"}, {"control", "controller", "controllers", "loop", "loops"}, "cascade"},
        // "Series PID", "PID (series form)": the interacting form, whose
        // effective gains differ from the ideal form's.
        {{"series"}, {"form", "pid", "pi", "pd", "controller", "controllers", "algorithm"}, "interacting"},
        {{"feedforward", "feed forward"}, {}, "feedforward"},
        {{"derivative on measurement", "derivative on the measurement", "derivative on the process variable",
          "derivative on pv"},
         {},
         "derivative on measurement"},
        {{"anti windup", "antiwindup"}, {}, "windup"},
        {{"derivative filter", "filtered derivative", "derivative filtering"}, {}, "filter"},
        // "with a first-order filter", "seen through a filter": a lag of its
        // own in the loop, whose size the question does not give. A sand
        // filter or a filter press is a thing, not a lag, and is left alone.
        {{"first order filter", "second order filter", "1st order filter", "2nd order filter", "order filter",
          "filter of first order", "filter of second order", "filter of 1st order",
          "filter of 2nd order", "with a filter", "through a filter", "lag filter", "filtered measurement"},
         {},
         "filter"},
        // "with a second controller in cascade": an inner loop changes the
        // process the outer controller sees.
        {{"controller in cascade", "controllers in cascade", "loop in cascade", "loops in cascade"}, {}, "cascade"},
        {{"two phase", "multiphase", "multi phase"}, {"flow"}, "two phase"},
        {{"three phase", "vapour liquid liquid", "vapor liquid liquid", "vlle"}, {}, "three phase"},
        {{"terminal decline", "modified hyperbolic", "stretched exponential", "duong"}, {}, "terminal"},
        // A reservoir without bounds against one whose bounds the pressure
        // has reached: a transient solution is of the one, a steady or
        // pseudo-steady one of the other.
        {{"infinite", "infinitely", "unbounded"}, {"reservoir", "aquifer", "acting", "large", "formation"}, "infinite"},
        {{"bounded", "finite"}, {"reservoir", "aquifer", "acting", "drainage", "formation"}, "bounded"},
    };
    return table;
}

// A process said to go on beside what the capability models ("with an
// exothermic reaction", "with boiling"): any of the spellings, as the
// process itself, stands for it unless the capability's own words name one
// of the ideas.
struct Process {
    std::vector<std::string_view> spellings;
    std::vector<std::string_view> ideas;
};

const std::vector<Process>& processes() {
    static const std::vector<Process> table = {
        {{"reaction", "reactions", "reacting"},
         {"reaction", "reactor", "reacting", "reactant", "rate constant", "kinetics", "conversion", "extent"}},
        {{"boiling", "evaporation", "evaporating", "vaporisation", "vaporization", "phase change"},
         {"boiling", "boil", "evaporation", "evaporator", "vaporisation", "vaporization", "vapour", "vapor", "latent",
          "phase change"}},
        {{"heat loss", "heat losses", "heat leak", "heat leaks"},
         {"heat loss", "heat losses", "loss", "losses", "surroundings", "ambient"}},
    };
    return table;
}

// One word that names another model than the capability's, where the
// capability's own name says which it is: a co-current column for the
// countercurrent Kremser and Colburn relations, the laminar Kozeny-Carman
// law for Carman's full-range correlation, a tank with through-flow for a
// batch, the open loop for the closed-loop poles, condensing steam for a
// coolant that warms along its coil.
struct NamedModel {
    std::vector<std::string_view> own; // words of the capability's name, one enough
    std::vector<std::string_view> flowing; // words of its name that take the case after all
    std::vector<std::string_view> spellings;
    std::vector<std::string_view> after; // one of these within three words after, if any
    std::vector<std::string_view> not_after; // none of these as the next word
    std::vector<std::string_view> near; // one of these within four words either side, if any
    std::vector<std::string_view> unless_said; // the question names the capability's own case
    std::string_view why;
};

const std::vector<NamedModel>& named_models() {
    static const std::vector<NamedModel> table = {
        {{"absorber", "stripper"},
         {},
         {"co current", "cocurrent", "co currently", "cocurrently", "parallel flow"},
         {},
         {},
         {},
         {},
         "the question names a co-current column; this capability's equations are for countercurrent flow, and "
         "co-current contact reaches at most one equilibrium stage"},
        {{"carman"},
         {},
         {"kozeny"},
         {},
         {},
         {},
         {},
         "the question names the Kozeny-Carman (laminar) equation; this capability uses Carman's correlation, "
         "which adds a turbulent term"},
        {{"batch"},
         {"semi", "pfr", "cstr", "continuous", "flow", "plug"},
         {"continuous", "flow through"},
         {"tank", "vessel", "stirred", "reactor", "heater", "kettle"},
         {},
         {},
         {},
         "the question describes a tank with through-flow; this capability models a closed batch with no stream "
         "in or out, and the flow is not given"},
        // A closed batch is no back-mixed flow reactor either, though a batch
        // tank is stirred: the words that name only the flow reactor.
        {{"batch"},
         {"semi", "pfr", "cstr", "continuous", "flow", "plug"},
         {"mixed flow", "back mixed", "backmixed", "backmix", "ideal mixer", "perfect mixer"},
         {},
         {},
         {},
         {},
         "the question names a mixed-flow (back-mixed) reactor; this capability models a closed batch, whose "
         "result is not a mixed-flow reactor's"},
        // "the open-loop transfer function" names what is given, and a
        // question that says the closed loop asks of it.
        {{"closed loop pole"},
         {},
         {"open loop"},
         {},
         {"transfer", "tf", "function", "g", "gain", "process", "plant", "model"},
         {},
         {"closed loop"},
         "the question asks about the open loop; this capability gives the closed-loop poles"},
        // A flow reactor that departs from its ideal flow: part of the
        // vessel idle, part of the feed passing by, mixing short of
        // complete. The ideal model's volume or conversion is then not the
        // vessel's, and how far it departs is not given. (Dispersion along
        // a tube is told from plug flow with the model words.)
        {{"cstr", "cstrs", "pfr", "plug flow reactor"},
         {},
         {"dead zone", "dead zones", "dead volume", "dead space", "dead region", "stagnant zone", "stagnant zones",
          "stagnant region", "stagnant volume", "bypass", "bypassing", "bypassed", "short circuiting", "channelling",
          "channeling", "non ideal", "nonideal", "poorly mixed", "imperfectly mixed", "incompletely mixed",
          "partially mixed"},
         {},
         {"gas", "gases", "solution", "liquid", "mixture", "fluid"},
         {},
         {},
         "the question describes a non-ideal reactor (a dead zone, bypass or poor mixing) whose size is not "
         "given; this capability models ideal flow, whose result is not that reactor's"},
        {{"non isothermal coolant"},
         {},
         {"condensing", "condense", "condensation", "steam"},
         {},
         {},
         {"coil"},
         {},
         "the question puts condensing steam in the coil, which stays at one temperature and heats; this "
         "capability's coolant warms along the coil"},
    };
    return table;
}

// Words before a value that make it a bound, not the value.
constexpr std::array<std::string_view, 12> bound_before = {
    "at least",     "at most",   "more than", "less than", "greater than", "up to",
    "no more than", "exceeding", "above",     "below",     "maximum",      "minimum",
};

// Words after a value that make it a bound or a difference from another.
constexpr std::array<std::string_view, 12> bound_after = {
    "or more",     "or less",    "or above", "or below", "at least",  "at most",
    "higher than", "lower than", "above",    "below",    "more than", "less than",
};

// Words beside a heat that fix its sign.
constexpr std::array<std::string_view, 7> released_words = {"released",  "liberated", "evolved", "exothermic",
                                                            "given off", "emitted",   "lost"};
constexpr std::array<std::string_view, 5> absorbed_words = {"absorbed", "endothermic", "consumed", "required",
                                                            "taken up"};

// Words of the asked phrase that ask for something made from a result.
constexpr std::array<std::string_view, 14> derived_words = {
    "specific", "reduced", "normalised", "normalized", "dimensionless", "cumulative", "half",
    "twice",    "double",  "reciprocal", "inverse",    "logarithm",     "ln",         "log",
};

// What an input's meaning says its values stand for: "1 saturated liquid",
// "> 1 subcooled", "(0 = stoichiometric)", "(0 for PI)".
struct ValueLabel {
    std::string relation; // "=", ">" or "<"
    double bound = 0.0;
    std::string label;
};

std::vector<ValueLabel> value_labels(std::string_view text) {
    std::vector<ValueLabel> labels;
    const Tokens meaning = tokenize(text);
    for (std::size_t i = 0; i < meaning.size(); ++i) {
        if (meaning[i].kind != TokenKind::Number) continue;
        // "e.g. A -> 2B with pure A: eps = 1": a number typed tight to a
        // word is a coefficient of that species, no value the input takes.
        if (i + 1 < meaning.size() && meaning[i + 1].kind == TokenKind::Word && !meaning[i + 1].space_before) continue;
        std::string relation = "=";
        if (i > 0 && (meaning[i - 1].text == ">" || meaning[i - 1].text == "<")) relation = meaning[i - 1].text;
        std::size_t k = i + 1;
        if (k < meaning.size() && (meaning[k].text == "=" || meaning[k].text == ":" || meaning[k].lower == "for")) ++k;
        std::string label;
        for (; k < meaning.size() && meaning[k].kind == TokenKind::Word; ++k)
            label += (label.empty() ? "" : " ") + meaning[k].lower;
        if (!label.empty()) labels.push_back({relation, meaning[i].number, label});
    }
    return labels;
}

// A state named in other words ("a feed at its bubble point" is a saturated
// liquid).
std::span<const std::string_view> other_names(std::string_view label) {
    static constexpr std::array<std::string_view, 2> liquid = {"bubble point", "saturated liquid"};
    static constexpr std::array<std::string_view, 3> vapour = {"dew point", "saturated vapour", "saturated vapor"};
    if (label == "saturated liquid") return liquid;
    if (label == "saturated vapour" || label == "saturated vapor") return vapour;
    return {};
}

// Words before a value that make it a function of the input, not the input.
constexpr std::array<std::string_view, 9> function_words = {"ln",      "log",  "logarithm", "exp",   "reciprocal",
                                                            "inverse", "sqrt", "squared",   "square"};

// Verbs that make a share of a component a share of its flow.
constexpr std::array<std::string_view, 10> share_verbs = {"lost",     "recovered", "leave",    "escape", "removed",
                                                          "absorbed", "extracted", "stripped", "end up", "go"};

// Nouns that make a word another quantity: fugacity and the fugacity
// coefficient, compressibility and the compressibility factor.
constexpr std::array<std::string_view, 3> quantity_nouns = {"coefficient", "constant", "capacity"};

// Units written as words after "per", which make "per" a unit, not a basis.
constexpr std::array<std::string_view, 22> unit_words = {
    "second", "sec",   "minute", "min",  "hour", "hr", "day", "year", "yr",   "week",  "month",
    "metre",  "meter", "m",      "foot", "ft",   "kg", "mol", "mole", "kmol", "litre", "liter",
};

// Words after a value that say nothing of what it is.
constexpr std::array<std::string_view, 15> harmless_after = {"percent",      "cent",          "per",      "each",
                                                             "respectively", "approximately", "approx",   "about",
                                                             "roughly",      "exactly",       "given",    "say",
                                                             "absolute",     "abs",           "initially"};

// Adjectives after a length that say which dimension it is ("2 m deep").
constexpr std::array<std::string_view, 7> dimension_adjectives = {"deep", "long",  "high",  "tall",
                                                                  "wide", "thick", "across"};

// Words after a value that say it holds at the start of what the question
// tells, which only an initial value does ("P = 20 bar initially" for the
// pressure of a steady flash is the pressure at another moment).
constexpr std::array<std::string_view, 9> start_words = {"initially",     "originally",    "at first",
                                                         "at the start",  "at start",      "at the beginning",
                                                         "to begin with", "at the outset", "at time zero"};

// Words that close a value's phrase and say it holds at the end ("P = 50
// kg/s after."), which only a final value does. "after" so placed is no
// opener of the next words.
constexpr std::array<std::string_view, 8> end_words = {"after",   "afterwards", "afterward",  "later",
                                                       "finally", "at the end", "in the end", "eventually"};

// Words right after a value (and its unit) that make it a bound: "alpha =
// 2.4 minimum", "2.4+" (2.4 or more).
constexpr std::array<std::string_view, 2> extreme_after = {"minimum", "maximum"};

// Words that make a value the whole of a mixture, not one species' share.
constexpr std::array<std::string_view, 3> whole_words = {"total", "overall", "combined"};

// An input stated for one of several like items ("solvent added to each
// stage", "volume of each tank"), and words that make a value the whole that
// the items share ("80 kg/s of solvent in total, shared equally by 4 stages",
// "a total volume of 15 m^3 divided into three tanks"): such a value is the
// sum over the items, not the input.
constexpr std::array<std::string_view, 8> per_item_words = {"each",     "every",       "per tank",  "per stage",
                                                            "per tray", "per reactor", "per plate", "apiece"};
constexpr std::array<std::string_view, 15> shared_whole_words = {"total",      "totalling",   "totaling",     "totals",
                                                                 "altogether", "in all",      "all together", "shared",
                                                                 "split",      "distributed", "spread",       "divided",
                                                                 "combined",   "whole",       "entire"};

// Streams made of several parts ("in a benzene-toluene feed").
constexpr std::array<std::string_view, 6> mixture_nouns = {"feed", "mixture", "stream", "solution", "blend", "charge"};

// Words that name what kind of quantity an input is, not what it is of.
constexpr std::array<std::string_view, 7> quantity_words = {"flow",   "rate",   "mass", "amount",
                                                            "volume", "stream", "total"};

// Words that lead from a value to the words of the next one.
constexpr std::array<std::string_view, 12> run_openers = {"into", "in",     "through", "across", "over",   "under",
                                                          "via",  "toward", "towards", "as",     "inside", "onto"};

// Materials an amount or a size is of ("0.5 mm sand", "2 kg/s water").
constexpr std::array<std::string_view, 24> material_words = {"water",     "air",      "sand",    "oil",     "gas",
                                                             "liquid",    "steam",    "solvent", "glass",   "beads",
                                                             "bead",      "spheres",  "sphere",  "pellets", "pellet",
                                                             "particles", "catalyst", "coolant", "brine",   "feed",
                                                             "fluid",     "slurry",   "vapour",  "vapor"};

// Liquids a tank may hold ("2 t of syrup", "800 kg of glycol solution"):
// for the liquid held in a tank they say only what that liquid is.
constexpr std::array<std::string_view, 11> held_liquids = {"syrup", "juice",    "resin", "solution", "milk", "broth",
                                                           "wort",  "molasses", "wine",  "beer",     "glycerine"};

// Chemical names a flow or an amount is of ("200 kmol/h of a benzene-toluene
// feed", "2 kg/s of ethanol").
// "nC5", "iC4": the trade's short names of the normal and iso paraffins
// ("C1", "C3" are too short to be taken for words).
constexpr std::array<std::string_view, 63> chemical_names = {
    "benzene",   "toluene",  "xylene",     "methane", "ethane",   "propane",  "butane",   "pentane",   "hexane",
    "heptane",   "octane",   "methanol",   "ethanol", "propanol", "butanol",  "acetone",  "ammonia",   "nitrogen",
    "oxygen",    "hydrogen", "chlorine",   "carbon",  "dioxide",  "monoxide", "ethylene", "propylene", "acetylene",
    "styrene",   "phenol",   "chloroform", "acetic",  "acid",     "ether",    "glycol",   "glycerol",  "cyclohexane",
    "isobutane", "argon",    "helium",     "sulfur",  "sulphur",  "co2",      "co",       "h2",        "n2",
    "o2",        "ch4",      "nh3",        "h2o",     "crude",    "mixture",  "product",  "naphthalene",
    "benzoic",   "nc4",      "nc5",        "nc6",     "nc7",      "nc8",      "ic4",      "ic5",       "neoc5",
};

// Counts written in words: of items ("two lags", "a single stage") or of
// the substances of a mixture ("binary").
constexpr std::array<std::pair<std::string_view, std::size_t>, 13> count_words = {{{"single", 1},
                                                                                   {"two", 2},
                                                                                   {"three", 3},
                                                                                   {"four", 4},
                                                                                   {"five", 5},
                                                                                   {"six", 6},
                                                                                   {"seven", 7},
                                                                                   {"eight", 8},
                                                                                   {"nine", 9},
                                                                                   {"ten", 10},
                                                                                   {"binary", 2},
                                                                                   {"ternary", 3},
                                                                                   {"quaternary", 4}}};

// Words that state a change of a value the question gives ("with k2
// doubled", "if the controller gain is halved"); the second list counts only
// before "by" or "to" ("reduced by 20 %"; "reduced temperature" is a
// quantity).
constexpr std::array<std::string_view, 8> change_words = {"doubled",    "halved",  "tripled", "trebled",
                                                          "quadrupled", "doubles", "halves",  "triples"};
constexpr std::array<std::string_view, 10> change_verbs = {"increased", "decreased", "reduced", "raised",
                                                           "lowered",   "cut",       "changed", "multiplied",
                                                           "increases", "decreases"};
// "if the bed is made twice as deep": a multiple of a size, and the noun the
// size's word stands for in an input's meaning.
constexpr std::array<std::string_view, 3> multiples = {"twice", "thrice", "half"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> size_words = {{
    {"deep", "depth"},
    {"long", "length"},
    {"wide", "width"},
    {"high", "height"},
    {"tall", "height"},
    {"thick", "thickness"},
    {"large", "area"},
}};

// Words that join the two terms of a ratio ("heavy to light", "B over A").
constexpr std::array<std::string_view, 6> ratio_words = {"to", "over", "relative", "versus", "vs", "against"};

// Words between "row" or "column" and what it stands for.
constexpr std::array<std::string_view, 11> axis_links = {"per", "for", "a",    "an",    "the",  "is",
                                                         "are", "one", "each", "every", "gives"};

// Words that say of which state a material is ("2 m^3 of pure water").
constexpr std::array<std::string_view, 26> material_states = {"pure",        "fresh",      "clean",     "dry",
                                                              "wet",         "hot",        "cold",      "warm",
                                                              "raw",         "crude",      "saturated", "subcooled",
                                                              "superheated", "equimolar",  "binary",    "reaction",
                                                              "reacting",    "cooling",    "heating",   "process",
                                                              "aqueous",     "organic",    "dilute",    "concentrated",
                                                              "natural",     "hydrocarbon"};

// Words that open a clause right after a value that may say what the value
// is ("with x in mass fractions", "where dp is the radius", "for the
// steam").
constexpr std::array<std::string_view, 4> clause_openers = {"with", "where", "for", "whereby"};

// Words that link a restated symbol to what it is said to be ("with A as
// the stripping factor", "where dp is the radius").
constexpr std::array<std::string_view, 12> clause_links = {"in",      "as",    "is",        "are",    "being",  "taken",
                                                           "written", "given", "expressed", "stated", "quoted", "read"};

// Words that say the convention a value is written in ("with ln", "with
// mass fractions", "as gauge").
constexpr std::array<std::string_view, 14> convention_words = {"ln",         "log",     "log10", "logarithm",
                                                               "natural",    "decimal", "mass",  "weight",
                                                               "molar",      "gauge",   "gage",  "absolute",
                                                               "reciprocal", "inverse"};

// The streams a value may be said for ("for the steam"): the phases, and
// the roles a stream has in a unit. A substance ("for the oil", "for
// water") says what the fluid is, not which stream.
constexpr std::array<std::string_view, 16> stream_words = {"steam",   "coolant",   "medium",  "solvent",
                                                           "feed",    "carrier",   "gas",     "gaseous",
                                                           "vapour",  "vapor",     "liquid",  "distillate",
                                                           "bottoms", "raffinate", "extract", "batch"};

// What a value may be said to be of right after it ("300 K of the products",
// "[...] of the closed loop"): the streams, phases and parts of a unit or a
// loop.
constexpr std::array<std::string_view, 30> part_words =
    {"product", "reactant", "feed", "vapour", "vapor", "gas", "liquid", "oil", "water", "steam", "fuel", "air", "loop",
     "controller", "process", "plant", "valve", "sensor", "solvent", "coolant", "brine", "rock", "formation",
     "distillate", "raffinate", "extract",
     // A packed bed's solid, which the fluid that flows through it is not.
     "particle", "pellet", "catalyst", "solid"};

// Words that say how far a vessel is filled: "half full", "part-filled",
// "at 50 % level", "partly empty".
constexpr std::array<std::string_view, 4> fill_words = {"full", "filled", "level", "empty"};

// Words of the meaning of a constant that is a substance's own (its
// critical point, its acentric factor, its Antoine coefficients, its
// boiling point, its heat of vaporisation).
constexpr std::array<std::string_view, 6> substance_constants = {"critical", "acentric",     "antoine",
                                                                 "boiling",  "vaporisation", "vaporization"};

// What says which stream of a unit a quantity is of: the one flowing in, or
// the content held at the start.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> stream_roles = {{
    {"inlet", "in"},
    {"inflow", "in"},
    {"flow in", "in"},
    {"entering", "in"},
    {"feed", "in"},
    {"at t", "start"},
    {"initial", "start"},
    {"tank", "start"},
}};

// Liquids that hold a solute, and the words that say a solvent holds none.
constexpr std::array<std::string_view, 3> solution_words = {"brine", "solution", "seawater"};
constexpr std::array<std::string_view, 4> solvent_states = {"pure", "fresh", "clean", "distilled"};

// The parts above that are substances, which say what a fluid is.
constexpr std::array<std::string_view, 4> substance_parts = {"water", "oil", "brine", "rock"};

// Words of a meaning that say which phase a quantity is of without naming
// it: an activity coefficient is the liquid's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> implied_parts = {{{"activity", "liquid"}}};

// Items of a unit that a capability may model one of: the words of the
// capability that say it does ("volumetric feed flow", "bed depth", "Arps
// decline" of one well) and the words of an input's meaning that make the
// input that part's ("rate" of a well). A question that names several of
// them ("three feeds", "a coil and a jacket") gives values of one part or of
// the whole by guess.
struct CountedItem {
    std::string_view noun;
    std::string_view plural;
    std::vector<std::string_view> told;
    std::vector<std::string_view> owned;
    // Items of one use ("a coil and a jacket" heat the same tank).
    std::string_view use = {};
};

const std::vector<CountedItem>& counted_items() {
    static const std::vector<CountedItem> table = {
        // A tank's inlet is its feed ("one of three feeds", "one of three
        // inlet streams"), and the flow in is the inlet's.
        {"feed", "feeds", {"feed", "inlet"}, {"feed", "inlet", "flow in"}},
        {"inlet", "inlets", {"feed", "inlet"}, {"feed", "inlet", "flow in"}},
        {"liquid", "liquids", {"liquid"}, {"liquid"}},
        {"fluid", "fluids", {"fluid"}, {"fluid"}},
        {"solvent", "solvents", {"solvent"}, {"solvent"}},
        {"bed", "beds", {"bed"}, {"bed"}},
        {"particle", "particles", {"particle"}, {"particle"}},
        {"coil", "coils", {"coil", "jacket"}, {"coil", "jacket"}, "heating surface"},
        {"jacket", "jackets", {"coil", "jacket"}, {"coil", "jacket"}, "heating surface"},
        // "well" alone is also "well stirred": a well's capability says
        // what of it it models.
        {"well", "wells", {"wellbore", "decline", "build up", "a well"}, {"rate", "wellbore"}},
        {"controller", "controllers", {"controller"}, {"controller"}},
    };
    return table;
}

// Nouns of one substance, which a capability of one pure substance's
// constants computes for ("two liquids" for the Rackett volume).
constexpr std::array<std::string_view, 19> substance_nouns = {
    "substances",   "substance",   "components", "component", "compounds", "compound", "liquids",
    "liquid",       "gases",       "gas",        "species",   "chemicals", "chemical", "fluids",
    "fluid",        "hydrocarbons", "hydrocarbon", "solvents", "solvent"};

// A pure substance's own constants, which name whose they are.
constexpr std::array<std::string_view, 5> pure_substance_constants = {"critical", "acentric", "antoine",
                                                                 "normal boiling point", "vaporisation"};

// Words after a count that say what is counted of the noun before ("two
// particle sizes", "two feed streams").
constexpr std::array<std::string_view, 8> counted_sorts = {"sizes", "kinds",   "types",  "grades",
                                                           "streams", "lines", "inlets", "sorts"};

// Words that make several parts one whole ("the two feeds mixed into one
// stream").
constexpr std::array<std::string_view, 14> joined_words = {"mixed",    "mix",      "mixing",   "blended", "merged",
                                                           "combined", "together", "total",    "joined",  "joint",
                                                           "overall",  "sum",      "altogether", "whole"};

// Nouns that count the same things ("three equal CSTRs" for a number of
// tanks).
constexpr std::array<std::string_view, 4> counted_tanks = {"tank", "cstr", "reactor", "vessel"};
constexpr std::array<std::string_view, 3> counted_stages = {"stage", "tray", "plate"};

// Words that say a part is left out of a stream ("solute-free", "without
// solute").
constexpr std::array<std::string_view, 6> free_words = {"free", "without", "excluding", "excluded", "no", "less"};

// Words after a value that narrow what it is of ("300 K for the fuel only").
constexpr std::array<std::string_view, 4> narrowing_words = {"only", "alone", "solely", "just"};

// Words of an input's meaning that name what it is a share of ("excess air as
// a fraction of theoretical"): said right after a value, they make the value
// that share of the whole ("1.2 theoretical"), not the input.
constexpr std::array<std::string_view, 4> share_nouns = {"fraction", "percent", "percentage", "share"};

// Verbs whose clause follows a value ("... 2 m^3/s leaves", "... 6 min
// controls a process"): they say what the thing does, not what the value is.
constexpr std::array<std::string_view, 36> clause_verbs = {"entering", "leaving",  "flowing",  "passing",  "leaves",
                                                           "enters",   "flows",    "runs",     "controls", "receives",
                                                           "feeds",    "passes",   "goes",     "reaches",  "starts",
                                                           "begins",   "holds",    "contains", "gives",    "takes",
                                                           "operates", "produces", "reacts",   "boils",    "condenses",
                                                           "falls",    "rises",    "drops",    "decays",   "declines",
                                                           "follows",  "serves",   "treats",   "handles",
                                                           "driven",   "dissolves"};

// Units the question asks its answer in ("... in degrees?").
constexpr std::array<std::string_view, 12> answer_units = {"degrees", "degree",  "radians", "radian",
                                                           "kelvin",  "celsius", "percent", "hours",
                                                           "minutes", "seconds", "days",    "years"};

// Words that open a clause of its own after a value.
constexpr std::array<std::string_view, 15> clause_words = {"is",    "are",  "was",   "were", "and", "which", "that",
                                                           "while", "when", "where", "then", "but", "so",    "whereas",
                                                           "whose"};

// Participles of what a vessel or stream takes in ("fed 10 L/s",
// "containing 2 mol/L"): the words after them name the value they run into.
constexpr std::array<std::string_view, 4> intake_participles = {"fed", "containing", "carrying", "carries"};

// Words that open the phrase of a value: what stands before them belongs to
// the sentence, not to the value ("NRTL for x = [...]").
constexpr std::array<std::string_view, 7> phrase_openers = {"at", "for", "from", "by", "using", "to", "on"};
// Words that link a value to what it is the value of ("air preheated to 600
// K", "fuel at 300 K", "an air temperature of 600 K").
constexpr std::array<std::string_view, 3> pair_links = {"at", "to", "of"};

// Words before an idea that name it only to leave it out ("no water
// influx").
constexpr std::array<std::string_view, 5> negations = {"no", "without", "non", "neglecting", "excluding"};

// Words of a clause that tell no model by themselves: one of a thing, the
// phase or the condition the clause's other words name ("for the liquid
// phase", "one feed", "a pure substance"), the units the data are in.
constexpr std::array<std::string_view, 7> telling_nothing = {"one",  "single", "phase", "condition",
                                                             "pure", "si",     "unit"};

// Substances that are a phase, which a model is of ("for the vapour phase").
constexpr std::array<std::string_view, 7> phase_words = {"gas", "gaseous", "vapour", "vapor", "liquid", "oil", "steam"};

// Words that, right before a quantity's name, make it another quantity ("a
// gauge pressure of 10 bar", "a partial pressure", "a critical
// temperature"): a value named so is the input's only where the input's
// meaning says the word too.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> other_quantity_modifiers = {{
    {"gauge", "pressure"},        {"gage", "pressure"},        {"partial", "pressure"},    {"vapour", "pressure"},
    {"vapor", "pressure"},        {"saturation", "pressure"},  {"critical", "pressure"},   {"reduced", "pressure"},
    {"differential", "pressure"}, {"critical", "temperature"}, {"reduced", "temperature"}, {"boiling", "temperature"},
    {"bubble", "temperature"},    {"dew", "temperature"},      {"wall", "temperature"},    {"flame", "temperature"},
    {"particle", "density"},      {"solid", "density"},        {"bulk", "density"},        {"relative", "density"},
    {"kinematic", "viscosity"},
}};

// Words of a clause that say how to show the answer ("and report it in
// degC too").
constexpr std::array<std::string_view, 8> showing = {"report",  "express", "expressed", "show",
                                                     "display", "quote",   "round",     "rounded"};

// Spellings of one logarithm.
constexpr std::array<std::string_view, 4> logarithms = {"log", "ln", "logarithm", "log10"};

// Words that open an assumption about the problem ("assuming cp rises with
// temperature", "with the heat of vaporisation taken as constant",
// "treating the coolant as if it stayed at its inlet temperature").
constexpr std::array<std::string_view, 12> assumption_openers = {
    "assuming", "assume", "assumed",   "treating", "treat", "treated",
    "taking",   "take",   "supposing", "suppose",  "with",  "if",
};

// Words, as written, that say a quantity keeps its value.
constexpr std::array<std::string_view, 13> staying_words = {
    "constant", "unchanged", "unchanging", "invariant", "stays", "stay",       "stayed",
    "staying",  "remains",   "remain",     "remained",  "kept",  "isothermal",
};

// Words, as written, that say a quantity changes. Nouns of a change ("the
// temperature rise", "the pressure drop", "the decline rate") are left out.
constexpr std::array<std::string_view, 22> changing_words = {
    "rises",     "rising",     "rose",     "increases", "increasing", "falls",     "falling", "fell",
    "decreases", "decreasing", "declines", "declining", "drops",      "dropping",  "changes", "changing",
    "varies",    "varying",    "variable", "dependent", "depends",    "depending",
};

// Words, as written, that say a quantity does not hold its value over time
// ("the steam temperature fluctuating", "pe declining", "the steam supply
// unsteady").
constexpr std::array<std::string_view, 34> unsteady_words = {
    "fluctuating", "fluctuates", "fluctuate",  "varying",   "varies",     "variable",     "drifting",
    "drifts",      "declining",  "declines",   "falling",   "falls",      "rising",       "rises",
    "dropping",    "drops",      "decreasing", "decreases", "increasing", "increases",    "changing",
    "changes",     "unsteady",   "unstable",   "pulsing",   "pulsating",  "oscillating",  "oscillates",
    "cycling",     "wandering",  "surging",    "swinging",  "erratic",    "intermittent",
};

// Words of a quantity's name that stand for the thing behind an input
// rather than the input itself: "the steam pressure falling" or "the steam
// supply unsteady" is said of the steam, "the feed rate fluctuating" of the
// feed.
constexpr std::array<std::string_view, 6> behind_words = {"pressure", "supply", "rate", "stream", "flow", "line"};

// A state of a part of the equipment that voids what the capability takes
// for granted: with the agitator stopped the tank is not well mixed, a coil
// partly out of the liquid has less working area, a throttled valve lowers
// the pressure and so the condensing temperature of the steam behind it, a
// fluidised bed is no fixed bed, crushed particles are smaller and a
// partially penetrating well has a skin of its own.
struct VoidingState {
    std::vector<std::string_view> parts; // the part, as normalised words
    std::vector<std::string_view> states; // the state, as written ("partially penetrating")
    std::vector<std::string_view> needs; // words of the capability's own text, one of which it must say
    std::string_view unless; // the start of a word that makes the state the capability's own
    std::string_view value; // a word of the meaning of the input it voids, or none
    std::string_view because; // what follows, for the doubt
};

const std::vector<VoidingState>& voiding_states() {
    static const std::vector<VoidingState> table = {
        {{"agitator", "stirrer", "impeller", "mixer"},
         {"stopped", "off", "failed", "idle", "broken down"},
         {"stirred", "mixed", "mixing"},
         "",
         "",
         "so the contents are not well mixed, which this capability assumes"},
        {{"coil", "jacket", "tube", "bundle"},
         {"uncovered", "exposed"},
         {},
         "",
         "area",
         "so less of the heat-transfer area is wetted and the working value is not the stated one"},
        // The value voided is the one the words before the valve name ("the
        // steam valve throttled": the steam temperature).
        {{"valve"},
         {"throttled", "pinched"},
         {},
         "",
         "",
         "so the pressure behind it is lower and what follows from that pressure is not the stated value"},
        {{"bed"},
         {"fluidised", "fluidized", "fluidising", "fluidizing"},
         {"bed"},
         "fluidi",
         "voidage",
         "and a fluidised bed is not the fixed bed this capability models, nor is its voidage the stated one"},
        {{"particle", "pellet", "catalyst", "grain", "solid"},
         {"crushed", "ground", "attrited", "fractured", "broken"},
         {},
         "",
         "particle",
         "so the particles are smaller than the stated size"},
        {{"well"},
         {"partially penetrating", "partly penetrating", "partial penetration"},
         {},
         "",
         "skin",
         "and a partially penetrating well has a skin of its own the stated value leaves out"},
    };
    return table;
}

// Words, as written, that give the form in which a quantity changes.
constexpr std::array<std::string_view, 10> form_words = {
    "linear", "linearly",    "quadratic",     "quadratically", "parabolic",
    "cubic",  "exponential", "exponentially", "logarithmic",   "proportional",
};

// Words that say at which point of a process a quantity is taken: an
// input's meaning with one ("initial batch temperature", "coolant inlet
// temperature") is a value of something the capability lets change.
constexpr std::array<std::string_view, 10> state_words = {
    "initial", "final", "inlet", "outlet", "entering", "leaving", "exit", "starting", "reach", "wanted",
};

// Words, as written, that say where a stream leaves ("the coolant leaves at
// the batch temperature").
constexpr std::array<std::string_view, 6> leaving_words = {"leaves", "leave", "leaving", "exits", "exit", "exiting"};

// Words of an assumption that only carry it ("taken as", "treated as if").
constexpr std::array<std::string_view, 9> carrying_words = {"taken", "treated", "considered", "regarded", "held",
                                                            "being", "same",    "own",        "range"};

struct Word {
    std::string text; // a normalised word piece
    std::size_t token = 0;
};

using Words = std::vector<Word>;

bool is_one_of(std::string_view word, std::span<const std::string_view> table) {
    return std::find(table.begin(), table.end(), word) != table.end();
}

bool counted_alike(std::string_view said, std::string_view counted) {
    if (said == counted) return true;
    for (std::span<const std::string_view> group :
         {std::span<const std::string_view>(counted_tanks), std::span<const std::string_view>(counted_stages)})
        if (is_one_of(said, group) && is_one_of(counted, group)) return true;
    return false;
}

std::vector<std::string> spelling_pieces(std::string_view spelling) {
    static KeptReadings<std::vector<std::string>> kept;
    return kept.get(spelling, [](std::string_view text) {
        std::vector<std::string> pieces;
        for (std::string_view piece : split(text, ' '))
            if (!piece.empty()) pieces.push_back(normalize_word(piece));
        return pieces;
    });
}

// The normalised word pieces of a text.
std::vector<std::string> text_pieces(std::string_view text) {
    static KeptReadings<std::vector<std::string>> kept;
    return kept.get(text, [](std::string_view t) {
        std::vector<std::string> pieces;
        for (const QuestionToken& token : tokenize(t)) {
            if (token.kind != TokenKind::Word) continue;
            for (std::string_view piece : split(token.lower, '-'))
                if (!piece.empty()) pieces.push_back(normalize_word(strings::without(piece, '\'')));
        }
        return pieces;
    });
}

// The normalised whole words of a text.
std::vector<std::string> text_words(std::string_view text) {
    std::vector<std::string> words;
    for (const QuestionToken& token : tokenize(text))
        if (token.kind == TokenKind::Word) words.push_back(normalize_word(strings::without(token.lower, '\'')));
    return words;
}

// Where a spelling matches a list of words: the start, or none.
template <class Get>
std::optional<std::size_t> find_spelling(std::size_t count, Get&& get, std::string_view spelling,
                                         std::size_t from = 0) {
    const std::vector<std::string> pieces = spelling_pieces(spelling);
    if (pieces.empty()) return std::nullopt;
    for (std::size_t start = from; start + pieces.size() <= count; ++start) {
        bool all = true;
        for (std::size_t k = 0; k < pieces.size() && all; ++k) all = get(start + k) == pieces[k];
        if (all) return start;
    }
    return std::nullopt;
}

bool text_says(std::span<const std::string> pieces, std::string_view spelling) {
    return find_spelling(
               pieces.size(), [&](std::size_t i) -> const std::string& { return pieces[i]; }, spelling)
        .has_value();
}

bool texts_say(std::span<const std::vector<std::string>> texts, std::string_view spelling) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::vector<std::string>& t) { return text_says(t, spelling); });
}

} // namespace

std::optional<std::string> situation_word_of_value(std::string_view word, const pack::Procedure& procedure,
                                                   const ValueMap& values) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> signs = {{
        {"damaged", 1}, {"stimulated", -1}, {"acidised", -1}, {"acidized", -1}, {"fractured", -1}}};
    const auto sign = std::find_if(signs.begin(), signs.end(), [&](const auto& s) { return s.first == word; });
    if (sign == signs.end()) return std::nullopt;
    for (const Situation& s : situations()) {
        if (!s.nouns.empty() || !is_one_of(word, s.spellings)) continue;
        for (const pack::InputSpec& spec : procedure.inputs) {
            if (!text_says(text_pieces(spec.meaning), s.idea)) continue;
            const auto it = values.find(spec.symbol);
            if (it == values.end()) return std::nullopt;
            const auto* real = std::get_if<engine::InputValue::Float>(&it->second.value);
            const auto* whole = std::get_if<engine::InputValue::Int>(&it->second.value);
            const double value = real ? real->value : whole ? static_cast<double>(whole->value) : 0.0;
            if (value * sign->second > 0.0) return spec.symbol;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

namespace {

// What the capability leaves out: the (at most two) words after each "no"
// or "without" of its assumptions ("no water influx", "without
// dissociation"), stop words ending them, and what its kind of model
// leaves out unsaid.
std::vector<std::string> denied_in_assumptions(const pack::Procedure& procedure) {
    std::vector<std::string> phrases;
    for (const std::string& assumption : procedure.assumptions) {
        const std::vector<std::string> words = text_pieces(assumption);
        for (std::size_t k = 0; k + 1 < words.size(); ++k) {
            if (words[k] != "no" && words[k] != "without") continue;
            std::string phrase;
            std::size_t j = k + 1;
            for (; j < words.size() && j < k + 3 && !is_stop_word(words[j]); ++j)
                phrase += (phrase.empty() ? "" : " ") + words[j];
            if (phrase.empty()) continue;
            // "(no B or C)": each thing left out, and the two together as
            // the assumption writes them.
            if (j + 1 < words.size() && (words[j] == "or" || words[j] == "and") && !is_stop_word(words[j + 1]))
                phrases.push_back(phrase + " " + words[j] + " " + words[j + 1]);
            phrases.push_back(std::move(phrase));
        }
    }
    // A tank heated or cooled through a coil or jacket is balanced on the
    // heat the coil passes alone: its losses to the room are left out,
    // though its list of assumptions does not say so.
    if (procedure.topic == "energy balances / unsteady heating") phrases.emplace_back("heat losses");
    return phrases;
}

} // namespace

std::vector<bool> assumed_denials(std::span<const QuestionToken> tokens, const pack::Procedure& procedure,
                                  const ValueMap& values) {
    std::vector<bool> denied(tokens.size(), false);
    // What the capability leaves out, each as its word pieces. Another
    // spelling of the same situation ("aquifer" for "water influx") denies
    // the same thing.
    std::vector<std::vector<std::string>> left_out;
    for (const std::string& phrase : denied_in_assumptions(procedure)) {
        left_out.push_back(spelling_pieces(phrase));
        for (const Situation& s : situations())
            if (s.nouns.empty() && is_one_of(phrase, s.spellings))
                for (std::string_view spelling : s.spellings) left_out.push_back(spelling_pieces(spelling));
    }
    for (const pack::InputSpec& spec : procedure.inputs) {
        const std::string meaning = py::lower_text(spec.meaning);
        const std::size_t open = meaning.find("(default 0:");
        if (spec.required || open == std::string::npos) continue;
        if (const auto it = values.find(spec.symbol); it != values.end()) {
            const auto* real = std::get_if<engine::InputValue::Float>(&it->second.value);
            const auto* whole = std::get_if<engine::InputValue::Int>(&it->second.value);
            if (!(real && real->value == 0.0) && !(whole && whole->value == 0)) continue;
        }
        // "skin factor": the thing itself, with or without its last word.
        std::vector<std::string> named = text_words(meaning.substr(0, open));
        if (named.empty()) continue;
        left_out.push_back({named.front()});
        if (named.size() > 1) left_out.push_back(named);
    }
    if (left_out.empty()) return denied;
    const auto word = [&](std::size_t k) {
        return tokens[k].kind == TokenKind::Word ? normalize_word(tokens[k].lower) : std::string();
    };
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const std::string& w = tokens[k].lower;
        if (tokens[k].kind != TokenKind::Word ||
            (w != "no" && w != "without" && w != "neglecting" && w != "ignoring"))
            continue;
        std::size_t from = k + 1;
        if (from < tokens.size() && (tokens[from].lower == "any" || tokens[from].lower == "the")) ++from;
        for (const std::vector<std::string>& phrase : left_out) {
            const std::size_t end = from + phrase.size();
            if (end > tokens.size()) continue;
            bool same = true;
            for (std::size_t j = 0; j < phrase.size() && same; ++j) same = word(from + j) == phrase[j];
            // The clause ends with the denied thing.
            if (!same || (end < tokens.size() && (tokens[end].kind != TokenKind::Punct || tokens[end].text == "=")))
                continue;
            for (std::size_t j = k; j < end; ++j) denied[j] = true;
            break;
        }
    }
    return denied;
}

namespace {

// A sense found in some words: which sense, where and how long.
struct SenseMatch {
    std::size_t sense = 0;
    std::size_t start = 0;
    std::size_t length = 0;
};

// Every sense of a group that the words state; a spelling inside a longer
// one of another sense ("steady" in "pseudo-steady") does not count.
std::vector<SenseMatch> senses_in(const Contrast& group, std::span<const std::string> words) {
    std::vector<SenseMatch> found;
    for (std::size_t s = 0; s < group.senses.size(); ++s)
        for (std::string_view spelling : group.senses[s]) {
            const std::size_t length = spelling_pieces(spelling).size();
            for (std::size_t from = 0;;) {
                const auto at = find_spelling(
                    words.size(), [&](std::size_t i) -> const std::string& { return words[i]; }, spelling, from);
                if (!at) break;
                found.push_back({s, *at, length});
                from = *at + 1;
            }
        }
    std::vector<SenseMatch> kept;
    for (const SenseMatch& m : found) {
        const bool inside = std::any_of(found.begin(), found.end(), [&](const SenseMatch& other) {
            return other.sense != m.sense && other.length > m.length && other.start <= m.start &&
                m.start + m.length <= other.start + other.length;
        });
        if (!inside) kept.push_back(m);
    }
    return kept;
}

bool states_sense(const std::vector<SenseMatch>& matches, std::size_t sense) {
    return std::any_of(matches.begin(), matches.end(), [&](const SenseMatch& m) { return m.sense == sense; });
}

// The first word of the question's words that contradicts the reference: a
// sense the reference does not state, where the reference states another of
// the group that the question's words do not. With `even_if_said`, the
// question may state the reference's sense as well: it then says both, and
// contradicts itself ("Gas PFR ... liquid phase").
std::optional<std::string> contrast_in(unsigned scope, std::span<const std::string> words,
                                       std::span<const std::vector<std::string>> reference,
                                       std::span<const std::string> words_with_units,
                                       std::span<const std::vector<std::string>> vocabulary = {},
                                       bool even_if_said = false) {
    for (const Contrast& group : contrasts()) {
        if (!(group.scopes & scope)) continue;
        const std::span<const std::string> said = (group.scopes & with_units) ? words_with_units : words;
        const std::vector<SenseMatch> in_question = senses_in(group, said);
        if (in_question.empty()) continue;
        std::vector<SenseMatch> in_reference;
        for (const std::vector<std::string>& text : reference) {
            std::vector<SenseMatch> m = senses_in(group, text);
            in_reference.insert(in_reference.end(), m.begin(), m.end());
        }
        if (in_reference.empty()) continue;
        // Whether the capability's own words, anywhere, name the sense.
        // A spelling inside a longer one of another sense does not name it:
        // a "non-isothermal coolant" does not say that it is isothermal.
        const auto named = [&](std::size_t sense) {
            const auto says = [&](std::string_view spelling) { return texts_say(vocabulary, spelling); };
            if (std::any_of(vocabulary.begin(), vocabulary.end(), [&](const std::vector<std::string>& text) {
                    return states_sense(senses_in(group, text), sense);
                }))
                return true;
            return sense < group.kin.size() && std::any_of(group.kin[sense].begin(), group.kin[sense].end(), says);
        };
        for (const SenseMatch& m : in_question) {
            if (states_sense(in_reference, m.sense) || named(m.sense)) continue;
            const bool other = std::any_of(in_reference.begin(), in_reference.end(), [&](const SenseMatch& r) {
                return r.sense != m.sense && (even_if_said || !states_sense(in_question, r.sense));
            });
            if (!other) continue;
            std::string text;
            for (std::size_t k = m.start; k < m.start + m.length; ++k) text += (text.empty() ? "" : " ") + said[k];
            return text;
        }
    }
    return std::nullopt;
}

// ------------------------------------------------------------- reactions

// A reaction written in words of formulae: "A -> B + C", "A <-> B", "A ⇌ B",
// "2 A => B". Each arrow is read as the directed steps it states (a
// reversible arrow states both); a side is its species with their
// coefficients, in a fixed order, so "B + C" and "C + B" are one side.
struct ReactionStep {
    std::string from;
    std::string to;
    bool operator==(const ReactionStep&) const = default;
};

// The moles on one side of a reaction ("2A + B"), all of them and those of
// one species.
struct SideMoles {
    double total = 0.0;
    double of = 0.0;
};

SideMoles side_moles(std::string_view side, std::string_view species = {}) {
    SideMoles moles;
    for (std::string_view term : split(side, '+')) {
        term = strings::trim(term);
        std::size_t digits = 0;
        while (digits < term.size() &&
               (std::isdigit(static_cast<unsigned char>(term[digits])) != 0 || term[digits] == '.'))
            ++digits;
        const double n = digits == 0 ? 1.0 : std::strtod(std::string(term.substr(0, digits)).c_str(), nullptr);
        if (!species.empty() && term.substr(digits) == species) moles.of = n;
        moles.total += n;
    }
    return moles;
}

struct WrittenReaction {
    std::string text; // as the question writes it
    std::vector<ReactionStep> steps;
};

// The length of the arrow at `i` (0 for none) and whether it goes both ways.
std::pair<std::size_t, bool> arrow_at(std::span<const QuestionToken> tokens, std::size_t i) {
    const auto text = [&](std::size_t k) -> std::string_view {
        return k < tokens.size() && tokens[k].kind == TokenKind::Punct ? std::string_view(tokens[k].text) : "";
    };
    if (text(i) == "<" && (text(i + 1) == "-" || text(i + 1) == "=") && text(i + 2) == ">") return {3, true};
    // "A <--> B", "A <==> B": a longer arrow both ways.
    if (text(i) == "<" && (text(i + 1) == "-" || text(i + 1) == "=") && text(i + 2) == text(i + 1) &&
        text(i + 3) == ">")
        return {4, true};
    if ((text(i) == "-" || text(i) == "=") && text(i + 1) == ">") return {2, false};
    if (text(i) == "→" || text(i) == "⟶") return {1, false};
    if (text(i) == "⇌" || text(i) == "↔" || text(i) == "⇄" || text(i) == "⟷") return {1, true};
    return {0, false};
}

// "A", "B2", "CO2", "Cl2": capitals and digits, a small letter only after a
// capital, as element symbols are written; "Feed" is a word.
bool is_formula(const QuestionToken& token) {
    const std::string& t = token.text;
    if (token.kind != TokenKind::Word || t.empty() || t.size() > 10 || !std::isupper(static_cast<unsigned char>(t[0])))
        return false;
    for (std::size_t k = 1; k < t.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(t[k]);
        if (std::isupper(c) || std::isdigit(c)) continue;
        if (!std::islower(c) || !std::isupper(static_cast<unsigned char>(t[k - 1]))) return false;
    }
    return true;
}

} // namespace

bool names_dimension_of(std::string_view word, std::string_view meaning) {
    // A bed's depth is its length along the flow, so "2 m long" says it too.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> nouns = {{
        {"deep", "depth"},
        {"long", "length"},
        {"long", "depth"},
        {"high", "height"},
        {"tall", "height"},
        {"wide", "width"},
        {"thick", "thickness"},
    }};
    const std::vector<std::string> said = text_pieces(meaning);
    for (const auto& [adjective, noun] : nouns)
        if (word == adjective && std::find(said.begin(), said.end(), noun) != said.end()) return true;
    return false;
}

bool is_reaction_coefficient(std::span<const QuestionToken> tokens, std::size_t i) {
    if (i + 1 >= tokens.size() || tokens[i].kind != TokenKind::Number || tokens[i + 1].space_before ||
        !is_formula(tokens[i + 1]))
        return false;
    const bool after = i + 2 < tokens.size() && (tokens[i + 2].text == "+" || arrow_at(tokens, i + 2).first > 0);
    bool before = false;
    if (i > 0) {
        const std::string& t = tokens[i - 1].text;
        before = t == "+" || t == ">" || t == "→" || t == "⟶" || t == "⇌" || t == "↔" || t == "⇄" || t == "⟷";
    }
    return after || before;
}

namespace {

// One side of an arrow: species joined by "+", each with an optional
// coefficient before it; read away from the arrow in the direction `step`.
std::optional<std::string> reaction_side(std::span<const QuestionToken> tokens, std::ptrdiff_t at, int step) {
    std::vector<std::string> species;
    const auto valid = [&](std::ptrdiff_t k) { return k >= 0 && k < static_cast<std::ptrdiff_t>(tokens.size()); };
    for (std::ptrdiff_t k = at;;) {
        std::string coefficient;
        if (step > 0 && valid(k) && tokens[k].kind == TokenKind::Number) coefficient = tokens[k++].text;
        if (!valid(k) || !is_formula(tokens[k])) break;
        const std::ptrdiff_t name = k;
        k += step;
        if (step < 0 && valid(k) && tokens[k].kind == TokenKind::Number) coefficient = tokens[k--].text;
        species.push_back((coefficient == "1" ? "" : coefficient) + tokens[name].text);
        if (!valid(k) || tokens[k].text != "+") break;
        k += step;
    }
    if (species.empty()) return std::nullopt;
    std::sort(species.begin(), species.end());
    std::string side;
    for (const std::string& s : species) side += (side.empty() ? "" : " + ") + s;
    return side;
}

} // namespace

bool in_written_reaction(std::span<const QuestionToken> tokens, std::size_t i) {
    const auto valid = [&](std::ptrdiff_t k) { return k >= 0 && k < std::ssize(tokens); };
    // The tokens of one side, read away from the arrow in the direction `step`.
    const auto side = [&](std::ptrdiff_t k, int step) {
        std::vector<std::size_t> at;
        for (;;) {
            if (step > 0 && valid(k) && tokens[k].kind == TokenKind::Number) at.push_back(k++);
            if (!valid(k) || !is_formula(tokens[k])) break;
            at.push_back(k);
            k += step;
            if (step < 0 && valid(k) && tokens[k].kind == TokenKind::Number) at.push_back(k--);
            if (!valid(k) || tokens[k].text != "+") break;
            k += step;
        }
        return at;
    };
    for (std::size_t a = 0; a < tokens.size(); ++a) {
        const std::size_t length = arrow_at(tokens, a).first;
        if (length == 0) continue;
        const std::vector<std::size_t> left = side(static_cast<std::ptrdiff_t>(a) - 1, -1);
        const std::vector<std::size_t> right = side(static_cast<std::ptrdiff_t>(a + length), 1);
        const auto formula_in = [&](const std::vector<std::size_t>& at) {
            return std::any_of(at.begin(), at.end(), [&](std::size_t k) { return is_formula(tokens[k]); });
        };
        // Species joined by "+" make it a reaction; "300 K -> 400 K" is a
        // change of one value.
        const auto joined = [&](const std::vector<std::size_t>& at) {
            return std::count_if(at.begin(), at.end(), [&](std::size_t k) { return is_formula(tokens[k]); }) >= 2;
        };
        // "H2O(l)": a species marked in a condensed state may change phase
        // within the range asked about, so the reaction is left unread.
        const auto condensed = [&](const std::vector<std::size_t>& at) {
            return std::any_of(at.begin(), at.end(), [&](std::size_t k) {
                return is_formula(tokens[k]) && k + 3 < tokens.size() && tokens[k + 1].text == "(" &&
                    !tokens[k + 1].space_before && tokens[k + 2].kind == TokenKind::Word &&
                    tokens[k + 2].lower != "g" && tokens[k + 3].text == ")";
            });
        };
        if (condensed(left) || condensed(right)) {
            a += length - 1;
            continue;
        }
        if (formula_in(left) && formula_in(right) && (joined(left) || joined(right)) &&
            (std::find(left.begin(), left.end(), i) != left.end() ||
             std::find(right.begin(), right.end(), i) != right.end()))
            return true;
        a += length - 1;
    }
    return false;
}

namespace {

// Every reaction step written in some tokens; a chain "A -> B -> C" states
// each of its arrows.
std::vector<WrittenReaction> written_reactions(std::span<const QuestionToken> tokens) {
    std::vector<WrittenReaction> found;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto [length, both] = arrow_at(tokens, i);
        if (length == 0) continue;
        const auto left = reaction_side(tokens, static_cast<std::ptrdiff_t>(i) - 1, -1);
        const auto right = reaction_side(tokens, static_cast<std::ptrdiff_t>(i + length), 1);
        if (left && right) {
            WrittenReaction r{*left + (both ? " <-> " : " -> ") + *right, {{*left, *right}}};
            if (both) r.steps.push_back({*right, *left});
            found.push_back(std::move(r));
        }
        i += length - 1;
    }
    return found;
}

} // namespace

std::optional<double> written_moles_gained_per_a(std::span<const QuestionToken> tokens) {
    const std::vector<WrittenReaction> reactions = written_reactions(tokens);
    if (reactions.size() != 1 || reactions.front().steps.size() != 1) return std::nullopt;
    const ReactionStep& step = reactions.front().steps.front();
    const SideMoles reactants = side_moles(step.from, "A");
    // A alone on the left: another reactant is fed too, so the feed is
    // no longer A and inerts.
    if (reactants.of <= 0.0 || reactants.total != reactants.of) return std::nullopt;
    const SideMoles products = side_moles(step.to, "A");
    if (products.of != 0.0) return std::nullopt;
    return (products.total - reactants.total) / reactants.of;
}

namespace {

// The reaction steps a capability's own words write: its name, assumptions
// and the meanings of its inputs and results. A reaction after "e.g." is an
// example of what a value stands for, not the model.
std::vector<ReactionStep> modelled_steps(const pack::Procedure& p) {
    std::vector<std::string_view> texts = {p.name};
    for (const std::string& a : p.assumptions) texts.push_back(a);
    for (const pack::InputSpec& input : p.inputs) texts.push_back(input.meaning);
    for (const pack::OutputSpec& output : p.outputs) texts.push_back(output.meaning);
    std::vector<ReactionStep> steps;
    for (std::string_view text : texts) {
        const std::size_t example = text.find("e.g.");
        const Tokens tokens = tokenize(text.substr(0, example));
        for (const WrittenReaction& r : written_reactions(tokens))
            steps.insert(steps.end(), r.steps.begin(), r.steps.end());
    }
    return steps;
}

class ConditionReader {
public:
    explicit ConditionReader(const ConditionQuestion& q) : q_(q) {
        const std::size_t n = q.tokens.size();
        for (std::size_t i = 0; i < n; ++i) {
            const QuestionToken& token = q.tokens[i];
            if (token.kind != TokenKind::Word) continue;
            const bool unit = i < q.unit_text.size() && q.unit_text[i];
            for (std::string_view piece : split(token.lower, '-')) {
                if (piece.empty()) continue;
                Word word{normalize_word(strings::without(piece, '\'')), i};
                all_with_units_.push_back(word);
                if (!unit) all_.push_back(std::move(word));
            }
        }
        phrase_of_.assign(n, false);
        for (const PlacedValue& placed : q.placed)
            if (placed.named) named_at_.insert_or_assign(placed.position, *placed.named);
        for (const PlacedValue& placed : q.placed) {
            const auto [first, last] = value_phrase(placed.position);
            for (std::size_t k = first; k <= last && k < n; ++k)
                if (k != placed.position) phrase_of_[k] = true;
        }
        const pack::Procedure& p = q.procedure;
        model_.push_back(text_pieces(p.name));
        for (const std::string& a : p.assumptions) model_.push_back(text_pieces(a));
        vocabulary_ = model_;
        vocabulary_.push_back(text_pieces(p.topic));
        for (const std::string& k : p.keywords) vocabulary_.push_back(text_pieces(k));
        for (const pack::InputSpec& input : p.inputs) vocabulary_.push_back(text_pieces(input.meaning));
        for (const pack::OutputSpec& output : p.outputs) vocabulary_.push_back(text_pieces(output.meaning));
        for (const std::string& t : p.templates) vocabulary_.push_back(text_pieces(t));
        for (const std::string& t : p.questions) vocabulary_.push_back(text_pieces(t));
        if (controller_setting_word(p, "setting")) vocabulary_.push_back({"setting", "settings"});
    }

    std::optional<std::string> whole_shared(const PlacedValue& placed) const { return shared_whole(placed); }

    // "15 m^3 in total", "3 m^3 split into three equal CSTRs in series":
    // the words of a whole shared out over equal items, and of the items.
    bool shares_out_whole(std::string_view word) const {
        static constexpr std::array<std::string_view, 10> sharing = {
            "all", "into", "over", "among", "between", "equal", "equally", "identical", "evenly", "series"};
        if (is_one_of(word, sharing) || is_one_of(word, shared_whole_words)) return true;
        if (std::any_of(count_words.begin(), count_words.end(),
                        [&](const auto& c) { return c.second >= 2 && word == c.first; }))
            return true;
        // The items themselves, named as the capability names them.
        const std::string noun = normalize_word(word);
        return noun != word && text_says(text_pieces(q_.procedure.name), noun);
    }

    bool is_shared_out(std::string_view symbol) const {
        return std::find(q_.shared_out.begin(), q_.shared_out.end(), symbol) != q_.shared_out.end();
    }

    std::optional<ConditionDoubt> run() {
        std::optional<ConditionDoubt> doubt = first_doubt();
        // A value the question changes ("if UA were doubled") is no value of
        // the asked case, whichever doubt the reading states: the form leaves
        // it out.
        if (doubt)
            if (std::optional<ConditionDoubt> changed = changed_value(); changed && !changed->symbols.empty()) {
                if (changed->text != doubt->text) doubt->text += "; " + changed->text;
                doubt->symbols.insert(doubt->symbols.end(), changed->symbols.begin(), changed->symbols.end());
            }
        return doubt;
    }

private:
    std::optional<ConditionDoubt> first_doubt() {
        // Every value whose words make it unsure is left out of the form,
        // whichever doubt the reading states first: a form that a person
        // completes must not keep a value that is not the input's.
        std::optional<ConditionDoubt> about_values;
        // The first doubt's text stands for all; each doubted value is left out.
        const auto doubt_values = [&](std::string text, std::span<const std::string> symbols) {
            if (!about_values) about_values = ConditionDoubt{std::move(text), {}};
            about_values->symbols.insert(about_values->symbols.end(), symbols.begin(), symbols.end());
        };
        const auto doubt_value = [&](std::string text, const std::string& symbol) {
            doubt_values(std::move(text), std::span<const std::string>(&symbol, 1));
        };
        // "What is H, disregarding p1?", "if the gain were 3 instead of 2":
        // an input the question sets aside, doubts or replaces.
        if (auto d = set_aside()) doubt_values(std::move(d->text), d->symbols);
        if (auto d = replaced_value()) doubt_values(std::move(d->text), d->symbols);
        // "with half the volume of part (a), V = 20 m3": a value of another
        // case, or already scaled.
        if (auto d = scaled_value()) doubt_values(std::move(d->text), d->symbols);
        // "Today's flow is 20 % higher.": a value changed in a clause of its own.
        if (auto d = changed_apart()) doubt_values(std::move(d->text), d->symbols);
        for (const PlacedValue& placed : q_.placed)
            if (auto d = value_words(placed)) doubt_value(std::move(*d), placed.symbol);
        // "cp = [[...]] with T in degC", "dp = 0.8 mm where dp is the
        // radius", "T0 = 120 degC for the steam": words right after a value
        // that say what it is.
        for (const PlacedValue& placed : q_.placed)
            if (auto d = qualifying_clause(placed)) doubt_value(std::move(*d), placed.symbol);
        // "T_in = 300 K of the products", "den = [...] of the controller": a
        // value said of another stream or part than its input's.
        for (const PlacedValue& placed : q_.placed)
            if (auto d = of_another_part(placed)) doubt_value(std::move(*d), placed.symbol);
        // "air = 1.2" for the excess air: a word written without the
        // qualifier that makes the input an excess.
        for (const PlacedValue& placed : q_.placed)
            if (auto d = unqualified_label(placed)) doubt_value(std::move(*d), placed.symbol);
        // "25 % excess fuel" for the excess air: an excess of another thing.
        for (const PlacedValue& placed : q_.placed)
            if (auto d = excess_of_another(placed)) doubt_value(std::move(*d), placed.symbol);
        // "x = m y" for the slope m of "y = m x": the relation the other way
        // round, whose slope is the inverse of the input.
        for (const PlacedValue& placed : q_.placed)
            if (auto d = inverted_relation(placed)) doubt_value(std::move(*d), placed.symbol);
        // "pure solvent with x_in = 0.002": a stream said to hold none of
        // the solute, given a share of it.
        for (const PlacedValue& placed : q_.placed)
            if (auto d = none_said_of(placed)) doubt_value(std::move(*d), placed.symbol);
        for (const PlacedValue& placed : q_.placed)
            if (auto d = whole_for_free_basis(placed)) doubt_value(std::move(*d), placed.symbol);
        for (const PlacedValue& placed : q_.placed)
            if (auto d = stream_for_free_carrier(placed)) doubt_value(std::move(*d), placed.symbol);
        for (const PlacedValue& placed : q_.placed)
            if (auto d = mixture_after(placed)) doubt_value(std::move(*d), placed.symbol);
        for (const PlacedValue& placed : q_.placed)
            if (auto d = of_another_item(placed)) doubt_value(std::move(*d), placed.symbol);
        // "CSTRs in series of 3 m3": the train's size or each tank's.
        for (const PlacedValue& placed : q_.placed)
            if (auto d = size_of_the_train(placed)) doubt_value(std::move(*d), placed.symbol);
        // "slurry fed at 3 bar" for the pressure difference across a cake.
        for (const PlacedValue& placed : q_.placed)
            if (auto d = pressure_at_one_place(placed)) doubt_value(std::move(*d), placed.symbol);
        // "100 mol/s of A", "0.98 in the reactor feed", "2 m3 of catalyst".
        for (const PlacedValue& placed : q_.placed)
            if (auto d = qualified_as_another(placed)) doubt_value(std::move(*d), placed.symbol);
        for (const PlacedValue& placed : q_.placed)
            if (auto d = share_of_stagnant_gas(placed)) doubt_value(std::move(*d), placed.symbol);
        // A value of one of several items given for the whole.
        for (const PlacedValue& placed : q_.placed)
            if (auto w = each_of_several(placed))
                doubt_value("the question gives " + placed.symbol + " '" + *w + "', and it is the " +
                                input(placed.symbol)->meaning,
                            placed.symbol);
        // "CSTR with three feeds", "Rackett with two liquids": values of one
        // of several parts, where the capability models one.
        if (auto d = several_items()) doubt_values(std::move(d->text), d->symbols);
        // "Three PFRs of 20 m3", "Stripper 3 trays: N = 6": a count of the
        // equipment, or of its stages, beside the values of one.
        if (auto d = counted_equipment()) doubt_values(std::move(d->text), d->symbols);
        if (auto d = result_of_each()) doubt_values(std::move(d->text), d->symbols);
        if (auto d = whole_of_per_item_values()) doubt_values(std::move(d->text), d->symbols);
        // A clause of its own that says what a value is.
        if (auto d = restated_values()) doubt_values(std::move(d->text), d->symbols);
        // "Times are in seconds.": a unit or basis said apart from the values.
        if (auto d = redefined_units()) doubt_values(std::move(d->text), d->symbols);
        // "Mass of the jacket.", "Gauge pressure.": whose a value is or on
        // what footing, said apart from it.
        if (auto d = qualified_quantities()) doubt_values(std::move(d->text), d->symbols);
        // "Gauge readings throughout.": the pressures read against the
        // atmosphere, said apart from them.
        if (auto d = gauge_said_apart()) doubt_values(std::move(d->text), d->symbols);
        // "(mass fractions)", "on a mass basis": a basis said of the
        // compositions as a group.
        if (auto d = mass_basis_said()) doubt_values(std::move(d->text), d->symbols);
        // A value stated for a reaction step its input is not of.
        if (!about_values)
            for (const PlacedValue& placed : q_.placed)
                if (auto d = step_of_value(placed)) doubt_value(std::move(*d), placed.symbol);
        // A doubt of its own that also leaves out the values doubted before.
        const auto with_doubted = [&](ConditionDoubt d) -> std::optional<ConditionDoubt> {
            if (about_values)
                d.symbols.insert(d.symbols.end(), about_values->symbols.begin(), about_values->symbols.end());
            return d;
        };
        const auto general = [&](std::optional<std::string> d) -> std::optional<ConditionDoubt> {
            if (!d) return std::nullopt;
            return ConditionDoubt{std::move(*d), about_values ? about_values->symbols : std::vector<std::string>{}};
        };
        if (auto d = excluded()) return general(d);
        if (auto d = ideal_gas_for_real_gas()) return general(d);
        if (auto d = situation()) return general(d);
        if (auto d = data_left_out()) return general(d);
        if (auto d = reaction()) return general(d);
        if (auto d = reversible_reaction()) return general(d);
        if (auto d = reversed_reversible()) return with_doubted(std::move(*d));
        if (auto d = batch_at_steady_state()) return general(d);
        if (auto d = feed_into_batch()) return general(d);
        if (auto d = closed_system_with_streams()) return general(d);
        if (auto d = basis_without_a_component()) return general(d);
        if (auto d = solution_for_pure_substance()) return with_doubted(std::move(*d));
        if (auto d = wet_fuel()) return general(d);
        if (auto d = phase_against_asked()) return general(d);
        if (auto d = equilibrium_against_asked()) return general(d);
        if (auto d = two_substances()) return with_doubted(std::move(*d));
        if (auto d = substance_of_one_value()) return with_doubted(std::move(*d));
        if (auto d = substance_against_concentration()) return with_doubted(std::move(*d));
        if (auto d = numbered_species()) return d;
        if (auto d = gas_with_mole_change()) return general(d);
        if (auto d = rate_of_another_species()) {
            for (const pack::InputSpec& spec : q_.procedure.inputs)
                if (text_says(text_pieces(spec.meaning), "rate constant")) d->symbols.push_back(spec.symbol);
            return with_doubted(std::move(*d));
        }
        if (auto d = volume_change()) return with_doubted(std::move(*d));
        if (auto d = volume_change_of_pure_feed()) return with_doubted(std::move(*d));
        if (auto d = written_stoichiometry()) return with_doubted(std::move(*d));
        // An assumption said in so many words ("assuming isothermal
        // coolant") is named more exactly than a contrast of the model.
        if (auto d = assumed_otherwise()) return general(d);
        if (auto d = another_model_named()) return general(d);
        if (auto d = model_contrast()) return general(d);
        if (auto d = unsteady_input()) return with_doubted(std::move(*d));
        if (auto d = voiding_state()) return with_doubted(std::move(*d));
        if (auto d = named_type()) return with_doubted(std::move(*d));
        // How counted tanks are joined, when nothing else is doubted.
        if (auto d = unstated_arrangement()) return general(d);
        if (about_values) return about_values;
        if (auto d = changed_value()) return d;
        if (auto d = table_orientation()) return d;
        if (auto d = stated_counts()) return d;
        if (auto d = substance_beside_pair()) return d;
        if (auto d = amplitude_for_its_ratio()) return general(d);
        if (auto d = stated_number()) return d;
        if (auto d = labelled_values()) return general(d);
        if (auto d = assumed_contrary()) return general(d);
        if (auto d = signed_words()) return d;
        if (auto d = stated_direction()) return general(d);
        if (auto d = level_direction()) return general(d);
        if (auto d = frozen_water_temperature()) return with_doubted(std::move(*d));
        if (auto d = manner_of_heating()) return general(d);
        if (auto d = heat_at_constant_volume()) return general(d);
        if (auto d = equimolar_against_reaction()) return general(d);
        if (auto d = species_beyond_the_pair()) return general(d);
        if (auto d = logarithm_of_value()) return d;
        // After the checks of a written reaction or phase, which say more
        // of the same words.
        if (auto d = stated_recycle()) return with_doubted(std::move(*d));
        if (auto d = stated_process()) return general(d);
        if (auto d = process_word()) return with_doubted(std::move(*d));
        if (auto d = stated_clauses()) return d;
        if (auto d = asked_words()) return general(d);
        return std::nullopt;
    }

private:
    const pack::InputSpec* input(std::string_view symbol) const {
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            if (spec.symbol == symbol) return &spec;
        return nullptr;
    }

    // Whether the input of `symbol` is a constant of a substance's own.
    bool substance_constant(std::string_view symbol) const {
        const pack::InputSpec* spec = input(symbol);
        if (!spec) return false;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        return std::any_of(substance_constants.begin(), substance_constants.end(),
                           [&](std::string_view w) { return text_says(meaning, w); });
    }

    bool is_separator(std::size_t i) const {
        const QuestionToken& t = q_.tokens[i];
        if (t.kind == TokenKind::Punct)
            return t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" || t.text == ":";
        if (t.kind == TokenKind::Word)
            return t.lower == "and" || t.lower == "with" || t.lower == "while" || t.lower == "where" ||
                t.lower == "when" || t.lower == "whereas";
        return false;
    }

    bool assigned(std::size_t i) const {
        return i + 1 < q_.tokens.size() && q_.tokens[i].kind == TokenKind::Word &&
            (q_.tokens[i + 1].text == "=" ||
             (q_.tokens[i + 1].text == ":" && i + 2 < q_.tokens.size() &&
              (q_.tokens[i + 2].kind == TokenKind::Number || q_.tokens[i + 2].kind == TokenKind::List)));
    }

    // "at least", "at most": the opener is part of a bound.
    bool bound_word_after(std::size_t k) const {
        return k + 1 < q_.tokens.size() && (q_.tokens[k + 1].lower == "least" || q_.tokens[k + 1].lower == "most");
    }

    // "the absorption factor (S = 1.5)": a bracket that holds nothing but
    // the assignment of the value (and its unit) sets it beside the words
    // before it, which are then the value's own words.
    bool in_own_bracket(std::size_t position) const {
        if (position < 3 || q_.tokens[position - 3].text != "(" || q_.tokens[position - 1].text != "=" ||
            !assigned(position - 2))
            return false;
        std::size_t k = position + 1;
        for (std::size_t words = 0; k < q_.tokens.size() && k < position + 8; ++k) {
            if (k < q_.unit_text.size() && q_.unit_text[k]) continue;
            if (q_.tokens[k].kind != TokenKind::Word || ++words > 2) break;
        }
        return k < q_.tokens.size() && q_.tokens[k].text == ")";
    }

    // The tokens that stand with the value at `position`: back to the last
    // separator, forward to the next separator, value or assignment.
    std::pair<std::size_t, std::size_t> value_phrase(std::size_t position) const {
        // A value paired with a name apart from it: that name. The words
        // between them name the other values of its run.
        if (const auto named = named_at_.find(position); named != named_at_.end()) return named->second;
        const std::size_t n = q_.tokens.size();
        std::size_t first = in_own_bracket(position) ? position - 3 : position;
        for (std::size_t seen = 0; first > 0 && seen < 6; ++seen) {
            const std::size_t k = first - 1;
            const QuestionToken& t = q_.tokens[k];
            if (is_separator(k) || t.text == "(" || t.text == ")" || t.kind == TokenKind::Number ||
                t.kind == TokenKind::List ||
                (t.kind == TokenKind::Word && is_one_of(t.lower, phrase_openers) && !bound_word_after(k)))
                break;
            if (t.kind == TokenKind::Word && is_question_word(t.lower)) break;
            first = k;
        }
        std::size_t last = position;
        for (std::size_t seen = 0; last + 1 < n && seen < 8;) {
            const std::size_t k = last + 1;
            const QuestionToken& t = q_.tokens[k];
            // The value's own unit ("m^3", "1/s") is part of the phrase.
            if (k < q_.unit_text.size() && q_.unit_text[k]) {
                last = k;
                continue;
            }
            ++seen;
            if (is_separator(k) || t.kind == TokenKind::Number || t.kind == TokenKind::List || assigned(k)) break;
            // "0.2 rad/s in radians": after the value's own unit, "in" opens
            // what the question asks, not the value's phrase.
            if (t.lower == "in" && position + 1 < n && position + 1 < q_.unit_text.size() && q_.unit_text[position + 1])
                break;
            last = k;
        }
        return {first, last};
    }

    // The word pieces of a token range, with or without unit words.
    std::vector<std::string> range_words(std::size_t first, std::size_t last, bool units, std::size_t skip) const {
        std::vector<std::string> out;
        for (const Word& w : units ? all_with_units_ : all_)
            if (w.token >= first && w.token <= last && w.token != skip && !assigned(w.token)) out.push_back(w.text);
        return out;
    }

    // The one or two words right after a value and its unit that close its
    // clause ("120 degC steam,"); none where more follows ("and UA = 2000 W/K
    // is heated by steam").
    std::vector<std::string> trailing_nouns(std::size_t position) const {
        const std::size_t n = q_.tokens.size();
        std::size_t k = position + 1;
        while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
        std::vector<std::string> out;
        for (; k < n && out.size() <= 2; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Punct && std::string_view(",;.?!").find(t.text) != std::string_view::npos)
                return out.size() <= 2 ? out : std::vector<std::string>{};
            if (t.kind != TokenKind::Word || is_stop_word(t.lower) || is_separator(k) || assigned(k)) return {};
            out.push_back(normalize_word(t.lower));
        }
        return {};
    }

    static std::vector<std::string> texts_of(const Words& words) {
        std::vector<std::string> out;
        for (const Word& w : words) out.push_back(w.text);
        return out;
    }

    // Whether a idea is named by the capability; an input that names it
    // counts only when the question gives it a value.
    // "the SRK cubic": a method that solves an equation in the cube of a
    // result ("Z^3 - Z^2 + ... = 0" for Z_vapour) is itself the cubic.
    bool solves_cubic_in_result() const {
        const std::string& method = q_.procedure.method;
        const std::size_t equals = method.find("= 0");
        if (equals == std::string::npos) return false;
        const std::string_view equation = std::string_view(method).substr(0, equals);
        return std::any_of(q_.procedure.outputs.begin(), q_.procedure.outputs.end(), [&](const pack::OutputSpec& o) {
            const std::string stem = o.symbol.substr(0, o.symbol.find('_'));
            return !stem.empty() && equation.starts_with(stem + "^3");
        });
    }

    bool accounts_for(std::string_view idea, std::string& optional_input) const {
        if (idea == "cubic" && solves_cubic_in_result()) return true;
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            if (text_says(text_pieces(spec.meaning), idea)) {
                if (q_.values.contains(spec.symbol)) return true;
                optional_input = spec.symbol;
                return false;
            }
        // "no water influx" among the assumptions names the idea only to
        // leave it out.
        for (const std::vector<std::string>& text : vocabulary_)
            for (std::size_t from = 0;;) {
                const auto at = find_spelling(
                    text.size(), [&](std::size_t i) -> const std::string& { return text[i]; }, idea, from);
                if (!at) break;
                const bool negated = (*at >= 1 && is_one_of(text[*at - 1], negations)) ||
                    (*at >= 2 && is_one_of(text[*at - 2], negations));
                if (!negated) return true;
                from = *at + 1;
            }
        return false;
    }

    // "heat losses aside", "heat losses are neglected": the words that close
    // the clause after a thing named leave it out, as "no" before it does.
    // More after them ("aside from the lid", "negligible below 50 degC")
    // says where it is not left out, and the clause is no denial.
    bool left_out_after(std::size_t end) const {
        static constexpr std::array<std::string_view, 6> said_out = {"aside",   "neglected", "negligible",
                                                                     "ignored", "excluded",  "omitted"};
        std::size_t k = end;
        if (k < all_.size() && (all_[k].text == "are" || all_[k].text == "is" || all_[k].text == "be")) ++k;
        if (k >= all_.size() || !is_one_of(all_[k].text, said_out)) return false;
        for (std::size_t j = end; j <= k; ++j)
            if (j == 0 || all_[j].token != all_[j - 1].token + 1) return false;
        const std::size_t next = all_[k].token + 1;
        if (next >= q_.tokens.size()) return true;
        const QuestionToken& t = q_.tokens[next];
        return t.kind == TokenKind::Punct && std::string_view(",;.?!").find(t.text) != std::string_view::npos;
    }

    // "Ideal gas: Tc = ..., SRK Z_vapour?": an equation of state or a virial
    // correlation gives the compressibility of a real gas, which an ideal
    // gas has as 1. A question that says "ideal gas" beside it asks one
    // model or the other, or compares them ("deviation from ideal gas").
    std::optional<std::string> ideal_gas_for_real_gas() const {
        const std::string name = py::lower_text(q_.procedure.name);
        if (name.find("equation of state") == std::string::npos && name.find("virial") == std::string::npos)
            return std::nullopt;
        for (std::size_t i = 0; i < q_.tokens.size(); ++i) {
            const QuestionToken& t = q_.tokens[i];
            if (t.kind != TokenKind::Word) continue;
            const bool joined = t.lower == "ideal-gas" || t.lower == "ideal-gases";
            const bool apart = t.lower == "ideal" && i + 1 < q_.tokens.size() &&
                (q_.tokens[i + 1].lower == "gas" || q_.tokens[i + 1].lower == "gases");
            if (joined || apart) return "the question says 'ideal gas', which this model of a real gas does not assume";
        }
        return std::nullopt;
    }

    // "no dissociation" among the assumptions: the question that says it
    // asks for what the capability leaves out.
    std::optional<std::string> excluded() const {
        std::vector<std::vector<std::string>> named;
        named.push_back(text_pieces(q_.procedure.name));
        for (const pack::InputSpec& spec : q_.procedure.inputs) named.push_back(text_pieces(spec.meaning));
        for (const pack::OutputSpec& spec : q_.procedure.outputs) named.push_back(text_pieces(spec.meaning));
        const std::vector<std::string> question = texts_of(all_);
        for (const std::string& phrase : denied_in_assumptions(q_.procedure)) {
            if (texts_say(named, phrase)) continue;
            const auto at = find_spelling(
                question.size(), [&](std::size_t i) -> const std::string& { return question[i]; }, phrase);
            if (!at) continue;
            // "no dissociation" in the question agrees with the assumption.
            if (denies_assumed(*at)) continue;
            if (*at > 0 &&
                (question[*at - 1] == "no" || question[*at - 1] == "without" || question[*at - 1] == "neglecting" ||
                 question[*at - 1] == "ignoring"))
                continue;
            if (left_out_after(*at + spelling_pieces(phrase).size())) continue;
            return "the question says '" + phrase + "', which this capability leaves out";
        }
        return std::nullopt;
    }

    // "first point excluded", "ignoring the last two readings": the
    // capability fits or sums every item it is given, so a list with items
    // to leave out gives another answer.
    std::optional<std::string> data_left_out() const {
        static constexpr std::array<std::string_view, 20> verbs = {"exclude",   "excluded",    "excluding",
                                                                   "omit",      "omitted",     "omitting",
                                                                   "ignore",    "ignored",     "ignoring",
                                                                   "discard",   "discarded",   "discarding",
                                                                   "drop",      "dropped",     "dropping",
                                                                   "disregard", "disregarded", "disregarding",
                                                                   "reject",    "rejected"};
        static constexpr std::array<std::string_view, 12> items = {"point",   "points",   "value",   "values",
                                                                   "reading", "readings", "sample",  "samples",
                                                                   "row",     "rows",     "outlier", "outliers"};
        const std::vector<std::string> question = texts_of(all_);
        for (std::size_t k = 0; k < question.size(); ++k) {
            if (!is_one_of(question[k], verbs)) continue;
            const std::size_t from = k >= 3 ? k - 3 : 0;
            for (std::size_t j = from; j < question.size() && j <= k + 3; ++j)
                if (j != k && is_one_of(question[j], items))
                    return "the question says '" + question[k] +
                        "' of some of the data, but this capability uses "
                        "every item it is given";
        }
        return std::nullopt;
    }

    // Whether the word at `i` of the question's words is in a denial of
    // what the capability leaves out ("no water influx").
    bool denies_assumed(std::size_t i) const {
        return q_.assumed_denial && i < all_.size() && all_[i].token < q_.assumed_denial->size() &&
            (*q_.assumed_denial)[all_[i].token];
    }

    std::optional<std::string> situation() const {
        const std::vector<std::string> question = texts_of(all_);
        for (const Situation& s : situations()) {
            for (std::string_view spelling : s.spellings) {
                std::optional<std::size_t> at;
                for (std::size_t from = 0;; from = *at + 1) {
                    at = find_spelling(
                        question.size(), [&](std::size_t i) -> const std::string& { return question[i]; }, spelling,
                        from);
                    if (!at || !denies_assumed(*at)) break;
                }
                if (!at) continue;
                const std::size_t end = *at + spelling_pieces(spelling).size();
                std::optional<std::size_t> noun;
                if (!s.nouns.empty()) {
                    // The noun is in the spelling's own clause: "CSTRs in
                    // series. PI controller" joins no series to a controller.
                    const auto same_clause = [&](std::size_t k) {
                        for (std::size_t j = all_[*at].token + 1; j < all_[k].token; ++j)
                            if (is_separator(j)) return false;
                        return true;
                    };
                    for (std::size_t k = end; k < end + 2 && k < question.size() && !noun; ++k)
                        if (is_one_of(question[k], s.nouns) && same_clause(k)) noun = k;
                    if (!noun) continue;
                }
                // "cubic metres" is a unit.
                if (end < question.size() && is_one_of(question[end], unit_words)) continue;
                std::string optional_input;
                if (accounts_for(s.idea, optional_input)) continue;
                // "two 5 m3 tanks": a count alone says nothing of how the
                // tanks are joined.
                if (s.idea == "series" && noun && !names_arrangement())
                    return "the question gives " + std::string(spelling) + " " + q_.tokens[all_[*noun].token].text +
                        " without saying whether they are in series or in parallel";
                if (!optional_input.empty())
                    return "the question says '" + std::string(spelling) + "', so the input " + optional_input +
                        " is needed";
                return "the question says '" + std::string(spelling) +
                    "', which this capability does not take into account";
            }
        }
        return std::nullopt;
    }

    // "two 5 m3 tanks", "three equal CSTRs": a count of tanks for a
    // capability that counts them one after another, where the question
    // never says how they are joined. Tanks side by side, each fed a share,
    // convert as one tank does; the count is sure, the arrangement a guess.
    // The count written after the input's own symbol ("N = 3") is said in
    // the capability's terms; "the last tank", "stage 2" speak of an order.
    bool names_arrangement() const {
        static constexpr std::array<std::string_view, 17> ordered = {"series",      "cascade",    "cascaded",
                                                                     "train",       "succession", "sequence",
                                                                     "consecutive", "successive", "one after",
                                                                     "stage",       "staged",     "downstream",
                                                                     "upstream",    "last",       "next",
                                                                     "following",   "parallel"};
        const std::vector<std::string> question = texts_of(all_);
        return std::any_of(ordered.begin(), ordered.end(), [&](std::string_view spelling) {
            return find_spelling(
                       question.size(), [&](std::size_t i) -> const std::string& { return question[i]; }, spelling)
                .has_value();
        });
    }

    std::optional<std::string> unstated_arrangement() const {
        if (names_arrangement()) return std::nullopt;
        const pack::InputSpec* count = nullptr;
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            if (spec.type == "integer" && text_says(text_pieces(spec.meaning), "series")) count = &spec;
        if (!count) return std::nullopt;
        const auto it = q_.values.find(count->symbol);
        if (it == q_.values.end()) return std::nullopt;
        for (const PlacedValue& placed : q_.placed) {
            if (placed.symbol != count->symbol || placed.position < 2) continue;
            const std::string_view sign = q_.tokens[placed.position - 1].text;
            if ((sign == "=" || sign == ":") && q_.tokens[placed.position - 2].text == count->symbol)
                return std::nullopt;
        }
        std::string said;
        if (const auto* whole = std::get_if<engine::InputValue::Int>(&it->second.value))
            said = std::to_string(whole->value);
        else if (const auto* real = std::get_if<engine::InputValue::Float>(&it->second.value))
            said = std::to_string(static_cast<long long>(real->value));
        return "the question gives " + (said.empty() ? std::string("a number of") : said) +
            " tanks without saying whether they are in series or in parallel";
    }

    // "fed at 0.01 m^3/s of which half is recycled", "with half the outlet
    // recycled", "solvent 80 kg/s of which half is recycled extract": a
    // stream said to go round again, which a once-through capability does
    // not model; the stated flow is then no longer the fresh feed, nor the
    // entering stream clean. The nearest value before the recycle word, in
    // its clause, is the flow of which a part is recycled: it is left out of
    // the form. "no recycle", "without recycling" leave the loop out;
    // "recycled with 0.005 kg solute/kg solvent" states the recycled
    // stream's content, which an input of the capability takes.
    std::optional<ConditionDoubt> stated_recycle() const {
        if (auto d = separated_recycle()) return d;
        static constexpr std::array<std::string_view, 6> recycling = {"recycle",      "recycled",     "recycling",
                                                                      "recirculated", "recirculation", "recycles"};
        static constexpr std::array<std::string_view, 6> denying = {"no", "without", "not", "zero", "nil", "never"};
        const std::size_t n = q_.tokens.size();
        for (std::size_t i = 0; i < n; ++i) {
            const QuestionToken& t = q_.tokens[i];
            if (t.kind != TokenKind::Word || !is_one_of(t.lower, recycling)) continue;
            if ((i >= 1 && is_one_of(q_.tokens[i - 1].lower, denying)) ||
                (i >= 2 && is_one_of(q_.tokens[i - 2].lower, denying)))
                continue;
            if (i + 2 < n && q_.tokens[i + 1].lower == "with" &&
                (q_.tokens[i + 2].kind == TokenKind::Number || assigned(i + 2)))
                continue;
            std::string optional_input;
            if (accounts_for("recycle", optional_input) || !optional_input.empty()) return std::nullopt;
            ConditionDoubt doubt{"the question says that part of a stream is recycled ('" + t.text +
                                     "'), which this capability does not model: the stated flow is not the "
                                     "once-through stream it takes",
                                 {}};
            const PlacedValue* flow = nullptr;
            for (const PlacedValue& placed : q_.placed)
                if (placed.position < i && (!flow || placed.position > flow->position)) flow = &placed;
            if (flow) {
                bool same_clause = true;
                for (std::size_t k = flow->position + 1; k < i; ++k)
                    same_clause = same_clause && q_.tokens[k].text != "." && q_.tokens[k].text != ";" &&
                        !(q_.tokens[k].text == "," && k + 1 < i && q_.tokens[k + 1].kind == TokenKind::Number);
                if (same_clause) doubt.symbols.push_back(flow->symbol);
            }
            return doubt;
        }
        return std::nullopt;
    }

    // "recycle ratio 1.5 with product separation so only unreacted A is
    // recycled", "pure A recycled", "the recycle passes a separator": a
    // capability that models a recycle with no separator in the loop
    // returns part of the outlet as it leaves, product and all. A recycle of
    // separated reactant dilutes the feed less and converts more, so the
    // stated ratio answers another loop. "without separation" leaves the
    // loop as it is; "unreacted" in the asked words asks a result.
    std::optional<ConditionDoubt> separated_recycle() const {
        std::string unused;
        if (!accounts_for("recycle", unused)) return std::nullopt;
        for (std::string_view own : {"separator", "separation", "separated", "separate"})
            if (texts_say(vocabulary_, own)) return std::nullopt;
        static constexpr std::array<std::string_view, 8> separating = {"separator", "separators", "separation",
                                                                       "separated", "separating", "separates",
                                                                       "unreacted", "unconverted"};
        static constexpr std::array<std::string_view, 3> returned = {"recycled", "returned", "recirculated"};
        static constexpr std::array<std::string_view, 2> only = {"pure", "only"};
        const std::size_t n = q_.tokens.size();
        const auto [start, end] = question_span(q_.tokens);
        // The word that says what the recycle holds, joined to the word of
        // recycling by words of the stream's content alone: "pure A
        // recycled", "only unreacted reactant is returned", "the recycle
        // stream is pure A". "recycle fed with pure A" joins them by a feed.
        static constexpr std::array<std::string_view, 10> joining = {"is",       "are",      "being",      "stream",
                                                                     "of",       "contains", "containing", "holds",
                                                                     "reactant", "reactants"};
        const auto between = [&](std::size_t from, std::size_t to) {
            for (std::size_t j = from + 1; j < to; ++j) {
                const QuestionToken& w = q_.tokens[j];
                if (w.kind != TokenKind::Word || assigned(j)) return false;
                if (!is_one_of(w.lower, joining) && !is_species_letter(w.text) && !is_substance_word(w.lower))
                    return false;
            }
            return true;
        };
        const auto soon_after = [&](std::size_t k,
                                    std::span<const std::string_view> words) -> std::optional<std::size_t> {
            for (std::size_t j = k + 1; j < n && j <= k + 3; ++j)
                if (q_.tokens[j].kind == TokenKind::Word && is_one_of(q_.tokens[j].lower, words) && between(k, j))
                    return j;
            return std::nullopt;
        };
        for (std::size_t k = 0; k < n; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || assigned(k) || denied_before(k)) continue;
            std::optional<std::size_t> said;
            if (is_one_of(t.lower, separating) && !(k >= start && k < end)) said = k;
            else if (is_one_of(t.lower, only) && soon_after(k, returned)) said = k;
            else if (t.lower == "recycle" || is_one_of(t.lower, returned)) said = soon_after(k, only);
            if (!said) continue;
            return ConditionDoubt{"the question says '" + q_.tokens[*said].text +
                                      "' of the recycle, but this capability returns part of the outlet as it "
                                      "leaves, with no separation in the loop",
                                  {}};
        }
        return std::nullopt;
    }

    // "..., with an exothermic reaction", "with boiling", "Batch heating
    // with heat losses": a process said to go on, after a word that adds
    // it, that the capability's words do not name. "with no reaction" and
    // "with negligible heat losses" leave it out; "boiling point" and
    // "reaction mixture" name a thing, not the process.
    std::optional<std::string> stated_process() const {
        static constexpr std::array<std::string_view, 7> adding = {"with",      "during",    "undergoing", "plus",
                                                                   "including", "involving", "accompanied"};
        static constexpr std::array<std::string_view, 8> denying = {"no",  "negligible", "without", "zero",
                                                                    "nil", "little",     "not",     "neglected"};
        // Words after the process that still tell it ("a reaction taking
        // place", "boiling at the surface").
        static constexpr std::array<std::string_view, 8> telling = {"occurs", "proceeds", "happens", "takes",
                                                                    "goes",   "releases", "absorbs", "generates"};
        const std::size_t n = q_.tokens.size();
        const std::vector<std::string> question = texts_of(all_);
        for (const Process& process : processes())
            for (std::string_view spelling : process.spellings)
                for (std::size_t from = 0;;) {
                    const auto at = find_spelling(
                        question.size(), [&](std::size_t i) -> const std::string& { return question[i]; }, spelling,
                        from);
                    if (!at) break;
                    from = *at + 1;
                    const std::size_t head = all_[*at].token;
                    const std::size_t last = all_[*at + spelling_pieces(spelling).size() - 1].token;
                    if (last + 1 < n) {
                        const QuestionToken& next = q_.tokens[last + 1];
                        if (next.kind == TokenKind::Word && !is_stop_word(next.lower) &&
                            !is_species_letter(next.text) && !next.lower.ends_with("ing") &&
                            !is_one_of(next.lower, telling))
                            continue;
                    }
                    std::optional<std::size_t> opener;
                    bool denied = false;
                    for (std::size_t k = head; k-- > 0 && k + 4 > head;) {
                        const QuestionToken& t = q_.tokens[k];
                        if (t.kind != TokenKind::Word || (k < q_.unit_text.size() && q_.unit_text[k]) || assigned(k))
                            break;
                        if (is_one_of(t.lower, denying)) denied = true;
                        if (is_one_of(t.lower, adding)) {
                            opener = k;
                            break;
                        }
                    }
                    if (!opener || denied) continue;
                    std::string optional_input;
                    if (std::any_of(process.ideas.begin(), process.ideas.end(),
                                    [&](std::string_view idea) { return accounts_for(idea, optional_input); }))
                        break;
                    std::string said;
                    for (std::size_t k = *opener; k <= last; ++k)
                        said += (said.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
                    if (!optional_input.empty())
                        return "the question says '" + said + "', so the input " + optional_input + " is needed";
                    return "the question says '" + said + "', which this capability does not take into account";
                }
        return std::nullopt;
    }

    // "Exothermic.", "Reacting batch:", "Adiabatic first-order CSTR", "The
    // steam is superheated.": a process word said of the system on its own,
    // with no word that adds it. Where the capability's own words do not
    // model the process, the answer would rest on a model that leaves it
    // out. "boiling point", "adiabatic flame temperature" name a property,
    // and "non-reacting", "not adiabatic" deny the process.
    std::optional<ConditionDoubt> process_word() const {
        struct Word {
            std::vector<std::string_view> spellings;
            std::vector<std::string_view> ideas;
            std::string_view left_out;
        };
        static const std::vector<std::string_view> reacting = {
            "reaction", "reactor", "reacting", "reactant", "rate constant", "kinetics", "conversion", "extent"};
        const auto with = [](std::vector<std::string_view> a, std::initializer_list<std::string_view> b) {
            a.insert(a.end(), b.begin(), b.end());
            return a;
        };
        static const std::vector<Word> words = {
            {{"exothermic", "endothermic", "exothermically", "endothermically"},
             with(reacting, {"heat of reaction", "reaction heat", "enthalpy of reaction", "reaction enthalpy",
                             "exothermic", "endothermic"}),
             "has no heat of reaction"},
            {{"reacting", "reactive"}, reacting, "has no reaction"},
            {{"autocatalytic", "autocatalytically"}, {"autocatalytic", "autocatalysis"},
             "has a rate law that is not autocatalytic"},
            {{"boiling", "evaporating", "vaporising", "vaporizing"},
             {"boiling", "boil", "evaporation", "evaporator", "vaporisation", "vaporization", "vapour", "vapor",
              "latent", "phase change"},
             "has no boiling or latent heat"},
            {{"adiabatic", "adiabatically", "nonisothermal"},
             {"adiabatic", "adiabatically", "non isothermal", "heat balance", "energy balance"},
             "has no heat balance: it keeps the temperature at which the values are stated"},
            {{"superheated"}, {"superheated", "superheat"}, "takes a medium that condenses at its stated temperature"},
        };
        // Nouns after the word that make it the name of a property.
        static constexpr std::array<std::string_view, 22> property = {
            "point",     "points",      "temperature", "temperatures", "range",   "curve",
            "line",      "flame",       "efficiency",  "saturation",   "wall",    "compression",
            "expansion", "head",        "work",        "lapse",        "index",   "exponent",
            "heat",      "enthalpy",    "pressure",    "rise"};
        static constexpr std::array<std::string_view, 5> denying = {"no", "not", "non", "without", "never"};
        const std::size_t n = q_.tokens.size();
        // An adiabatic model matters where a temperature or a rate sets the
        // result.
        const bool temperature_matters =
            std::any_of(q_.procedure.inputs.begin(), q_.procedure.inputs.end(),
                        [](const pack::InputSpec& spec) { return spec.kind == "temperature"; }) ||
            std::any_of(model_.begin(), model_.end(),
                        [](const std::vector<std::string>& text) { return text_says(text, "isothermal"); }) ||
            std::any_of(reacting.begin(), reacting.end(), [&](std::string_view idea) {
                return std::any_of(vocabulary_.begin(), vocabulary_.end(),
                                   [&](const std::vector<std::string>& text) { return text_says(text, idea); });
            });
        for (std::size_t i = 0; i < n; ++i) {
            const QuestionToken& t = q_.tokens[i];
            // "Adiabatic: 3 equal CSTRs" says the word of what follows;
            // "boiling = 1" names a value.
            if (t.kind != TokenKind::Word || (i + 1 < n && q_.tokens[i + 1].text == "=")) continue;
            const Word* word = nullptr;
            for (const Word& w : words)
                if (is_one_of(t.lower, w.spellings)) word = &w;
            if (!word) continue;
            if (i + 1 < n && q_.tokens[i + 1].kind == TokenKind::Word && is_one_of(q_.tokens[i + 1].lower, property))
                continue;
            // "heated with boiling water": the medium boils, at the
            // temperature stated for it, not the system.
            if (word->spellings.front() == "boiling" && i + 1 < n && is_substance_word(q_.tokens[i + 1].lower))
                continue;
            bool denied = false;
            for (std::size_t k = i; k-- > 0 && k + 3 > i;) {
                const QuestionToken& before = q_.tokens[k];
                if (before.kind == TokenKind::Word && is_one_of(before.lower, denying)) denied = true;
                if (before.kind == TokenKind::Punct && before.text != "-") break;
            }
            if (denied) continue;
            if (word->spellings.front() == "adiabatic" && !temperature_matters) continue;
            // A liquid evaporating into a stagnant gas is the setting of
            // diffusion through that gas: the flux is the evaporation rate.
            if (t.lower == "evaporating" && !model_.empty() && text_says(model_.front(), "stagnant")) continue;
            std::string optional_input;
            if (std::any_of(word->ideas.begin(), word->ideas.end(),
                            [&](std::string_view idea) { return accounts_for(idea, optional_input); }))
                continue;
            ConditionDoubt doubt{"the question says '" + t.text + "', and this capability's model " +
                                     std::string(word->left_out),
                                 {}};
            // Superheated steam condenses below the temperature stated for
            // it: the medium's temperature in the form would be the wrong one.
            if (word->spellings.front() == "superheated")
                for (const pack::InputSpec& spec : q_.procedure.inputs) {
                    const std::vector<std::string> meaning = text_pieces(spec.meaning);
                    if (spec.kind == "temperature" &&
                        (text_says(meaning, "medium") || text_says(meaning, "steam") ||
                         text_says(meaning, "condensing")))
                        doubt.symbols.push_back(spec.symbol);
                }
            return doubt;
        }
        return std::nullopt;
    }

    // A reaction the question writes that the capability's own words do not:
    // "A <-> B + C" is not "A <-> B", and "A -> C" beside "A -> B" makes
    // parallel reactions of a series. A capability that writes no reaction
    // says nothing against it.
    std::optional<std::string> reaction() const {
        // "B -> A" for a capability whose A is the reactant: its conversion
        // and its rate are of what the question makes.
        if (names_species_a()) {
            bool reacts = false;
            const WrittenReaction* making = nullptr;
            const std::vector<WrittenReaction> written = written_reactions(q_.tokens);
            for (const WrittenReaction& r : written)
                for (const ReactionStep& step : r.steps) {
                    reacts = reacts || side_moles(step.from, "A").of > 0.0;
                    if (!making && side_moles(step.to, "A").of > 0.0) making = &r;
                }
            if (making && !reacts)
                return "the question writes the reaction '" + making->text +
                    "', in which A is made, and this capability's A is the reactant";
        }
        const std::vector<ReactionStep> modelled = modelled_steps(q_.procedure);
        if (modelled.empty()) return std::nullopt;
        for (const WrittenReaction& r : written_reactions(q_.tokens))
            for (const ReactionStep& step : r.steps)
                if (std::find(modelled.begin(), modelled.end(), step) == modelled.end())
                    return "the question writes the reaction '" + r.text + "', which this capability does not model";
        return std::nullopt;
    }

    // "A <-> B", "A ⇌ B" for a capability whose reaction goes one way: the
    // conversion or volume of a reaction that runs back too is another. A
    // capability that models a reverse step or an equilibrium takes it.
    std::optional<std::string> reversible_reaction() const {
        const pack::Procedure& p = q_.procedure;
        std::vector<std::string_view> texts = {p.name, p.topic};
        for (const std::string& a : p.assumptions) texts.push_back(a);
        for (const std::string& k : p.keywords) texts.push_back(k);
        for (const pack::InputSpec& spec : p.inputs) texts.push_back(spec.meaning);
        for (const pack::OutputSpec& spec : p.outputs) texts.push_back(spec.meaning);
        for (std::string_view text : texts) {
            const std::vector<std::string> pieces = text_pieces(text);
            for (std::string_view w : {"reversible", "equilibrium", "reverse", "backward"})
                if (text_says(pieces, w)) return std::nullopt;
        }
        const std::vector<ReactionStep> modelled = modelled_steps(p);
        for (const WrittenReaction& r : written_reactions(q_.tokens)) {
            if (r.steps.size() < 2) continue;
            const bool both_modelled = std::all_of(r.steps.begin(), r.steps.end(), [&](const ReactionStep& step) {
                return std::find(modelled.begin(), modelled.end(), step) != modelled.end();
            });
            if (!both_modelled)
                return "the question writes the reversible reaction '" + r.text +
                    "', and this capability's reaction goes one way only";
        }
        return std::nullopt;
    }

    // Whether the capability's words name a species A ("conversion of A",
    // "-r_A = k C_A").
    bool names_species_a() const {
        const auto says_a = [](std::string_view text) {
            for (const QuestionToken& t : tokenize(text))
                if (t.text == "A" || t.text.ends_with("_A")) return true;
            return false;
        };
        const pack::Procedure& p = q_.procedure;
        if (says_a(p.name)) return true;
        for (const std::string& a : p.assumptions)
            if (says_a(a)) return true;
        for (const pack::InputSpec& spec : p.inputs)
            if (says_a(spec.meaning)) return true;
        for (const pack::OutputSpec& spec : p.outputs)
            if (says_a(spec.meaning)) return true;
        return false;
    }

    std::optional<std::string> inverted_relation(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec) return std::nullopt;
        const Tokens meaning = tokenize(spec->meaning);
        for (std::size_t i = 0; i + 3 < meaning.size(); ++i) {
            if (meaning[i].kind != TokenKind::Word || meaning[i + 1].text != "=" ||
                meaning[i + 2].text != spec->symbol || meaning[i + 3].kind != TokenKind::Word)
                continue;
            const std::string& left = meaning[i].text;
            const std::string& right = meaning[i + 3].text;
            if (left == right) continue;
            for (std::size_t k = 0; k + 3 < q_.tokens.size(); ++k)
                if (q_.tokens[k].text == right && q_.tokens[k + 1].text == "=" &&
                    q_.tokens[k + 2].text == spec->symbol && q_.tokens[k + 3].text == left)
                    return "the question writes " + right + " = " + spec->symbol + " " + left + ", but " +
                        spec->symbol + " is the " + spec->meaning;
        }
        return std::nullopt;
    }

    std::optional<std::string> none_said_of(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        if (!text_says(meaning, "fraction") && !text_says(meaning, "concentration") && !text_says(meaning, "ratio"))
            return std::nullopt;
        const QuestionToken& value = q_.tokens[placed.position];
        if (value.kind != TokenKind::Number || value.number <= 0.0) return std::nullopt;
        // The words before a position, back to the last mark or number.
        const auto words_before = [&](std::size_t from) {
            std::vector<std::string> before;
            for (std::size_t k = from, seen = 0; k-- > 0 && seen < 7; ++seen) {
                const QuestionToken& t = q_.tokens[k];
                if (t.kind == TokenKind::Number || t.kind == TokenKind::List ||
                    (t.kind == TokenKind::Punct && std::string_view(",;.:?!").find(t.text) != std::string_view::npos))
                    break;
                if (t.kind == TokenKind::Word) {
                    const std::vector<std::string_view> pieces = split(t.lower, '-');
                    before.insert(before.begin(), pieces.begin(), pieces.end());
                }
            }
            return before;
        };
        // "pure A at 1000 mol/m3" of the concentration of A itself: the
        // species said pure is the one the value is of, no solvent.
        const std::string lower_meaning = py::lower_text(spec->meaning);
        const auto pure_of_own = [&](std::span<const std::string> before) {
            for (std::size_t k = 0; k + 1 < before.size(); ++k)
                if (before[k] == "pure" && before[k + 1].size() == 1 && before[k + 1][0] >= 'a' &&
                    before[k + 1][0] <= 'z' && lower_meaning.ends_with("concentration of " + before[k + 1]))
                    return true;
            return false;
        };
        const auto says_none = [&](std::span<const std::string> before) -> std::optional<std::string> {
            for (std::string_view w : {"pure", "solute free", "free of solute", "clean"})
                if (text_says(before, w) && !(w == "pure" && pure_of_own(before))) return std::string(w);
            return std::nullopt;
        };
        std::optional<std::string> none = says_none(words_before(placed.position));
        // "a solute-free solvent, x2 = 0.001": the stream named just before
        // the comma, in a word of the input's meaning, is the one the
        // symbol after the comma is of.
        const std::size_t comma = placed.position >= 3 ? placed.position - 3 : 0;
        if (!none && placed.position >= 3 && q_.tokens[comma].text == "," &&
            q_.tokens[comma + 1].kind == TokenKind::Word && q_.tokens[comma + 2].text == "=") {
            const std::vector<std::string> apposed = words_before(comma);
            const bool of_own_stream = std::any_of(apposed.begin(), apposed.end(), [&](const std::string& w) {
                return text_says(meaning, normalize_word(w)) && !is_stop_word(w);
            });
            if (of_own_stream) none = says_none(apposed);
        }
        if (none)
            return "the question says '" + *none + "', which " + placed.symbol + " = " + value.text + " contradicts";
        return std::nullopt;
    }

    // "feed 100 kg/s with mass fraction 0.1 of solute" for the solute-free
    // carrier flow: the stream as a whole, its solute in it, of which the
    // carrier is what is left without the solute.
    std::optional<std::string> whole_for_free_basis(const PlacedValue& placed) const {
        const pack::InputSpec* carrier = input(placed.symbol);
        if (!carrier) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(carrier->meaning);
        if (!text_says(meaning, "solute free") && !text_says(meaning, "solvent free")) return std::nullopt;
        const QuestionToken& value = q_.tokens[placed.position];
        if (value.kind != TokenKind::Number) return std::nullopt;
        std::vector<std::string> after;
        std::optional<std::string> share;
        for (std::size_t k = placed.position + 1; k < q_.tokens.size() && k < placed.position + 10; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Punct && std::string_view(",;.:?!").find(t.text) != std::string_view::npos) break;
            if (t.kind != TokenKind::Word || (k < q_.unit_text.size() && q_.unit_text[k])) {
                if (t.text == "%" && !share) share = "%";
                continue;
            }
            const std::vector<std::string_view> parts = split(t.lower, '-');
            after.insert(after.end(), parts.begin(), parts.end());
            static constexpr std::array<std::string_view, 4> shares = {"fraction", "containing", "contains", "percent"};
            if (!share && is_one_of(t.lower, shares)) share = t.text;
        }
        // "S = 88 kg/s with its solute", "including the solute": the part
        // the input is free of, said to be in the value.
        static constexpr std::array<std::string_view, 6> including = {"with",     "including", "incl",
                                                                      "included", "inclusive", "plus"};
        const std::string part = text_says(meaning, "solute free") ? "solute" : "solvent";
        std::vector<std::string> beside;
        for (std::size_t k = placed.position + 1; k < q_.tokens.size() && beside.size() < 5; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (k < q_.unit_text.size() && q_.unit_text[k]) continue;
            if (t.kind != TokenKind::Word || assigned(k)) break;
            beside.push_back(t.lower);
        }
        // The part alone ends the words: "with solute ratio XF" says
        // another value.
        if (!share && beside.size() >= 2 && beside.size() <= 3 && normalize_word(beside.back()) == part &&
            is_one_of(beside.front(), including)) {
            std::string said;
            for (const std::string& w : beside) said += (said.empty() ? "" : " ") + w;
            share = said;
        }
        if (!share || text_says(after, "free")) return std::nullopt;
        return "the question gives " + placed.symbol + " = " + value.text + " as the whole stream with its " + part +
            " ('" + *share + "'), and " + placed.symbol + " is the " + carrier->meaning;
    }

    // "feed 110 kg/s", "feed flow F = 110 kg/s" with XF = 0.1 for the
    // solute-free carrier flow: the feed named as a stream is the carrier
    // with its solute (110 kg/s of it is 100 kg/s of carrier), and so is a
    // solvent given a solute share of its own. Only words that say the
    // value is of the solute-free part ("carrier", "solute-free", "pure",
    // "of water") or the input's symbol alone make it the input's value.
    std::optional<std::string> stream_for_free_carrier(const PlacedValue& placed) const {
        const pack::InputSpec* carrier = input(placed.symbol);
        if (!carrier || q_.tokens[placed.position].kind != TokenKind::Number) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(carrier->meaning);
        if (!text_says(meaning, "solute free")) return std::nullopt;
        const auto separates = [&](std::size_t k) {
            const QuestionToken& t = q_.tokens[k];
            return t.kind == TokenKind::Number || t.kind == TokenKind::List ||
                (t.kind == TokenKind::Punct && std::string_view(",;.:?!").find(t.text) != std::string_view::npos);
        };
        // The words that name the value: before it (its symbol and "="
        // aside) and after its unit, within the clause.
        std::vector<std::string> naming;
        for (std::size_t k = placed.position, seen = 0; k-- > 0 && seen < 6;) {
            const QuestionToken& t = q_.tokens[k];
            if (t.text == "=" || (t.kind == TokenKind::Word && t.text == placed.symbol)) continue;
            if (separates(k) || (t.kind == TokenKind::Word && assigned(k))) break;
            if (t.kind != TokenKind::Word) continue;
            ++seen;
            const std::vector<std::string_view> pieces = split(t.lower, '-');
            naming.insert(naming.begin(), pieces.begin(), pieces.end());
        }
        std::vector<std::string> after;
        for (std::size_t k = after_unit(placed.position); k < q_.tokens.size() && after.size() < 4; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (separates(k) || (t.kind == TokenKind::Word && assigned(k))) break;
            if (t.kind != TokenKind::Word) continue;
            const std::vector<std::string_view> pieces = split(t.lower, '-');
            after.insert(after.end(), pieces.begin(), pieces.end());
        }
        static constexpr std::array<std::string_view, 8> free_part = {"carrier", "free",  "pure",    "fresh",
                                                                      "clean",   "inert", "diluent", "water"};
        for (const std::vector<std::string>* words : {&naming, &after})
            for (const std::string& w : *words)
                if (is_one_of(w, free_part)) return std::nullopt;
        // The stream the words name, as the carrier's meaning names it.
        std::string stream;
        for (const std::string& w : naming) {
            const std::string word = normalize_word(w);
            if (!is_stop_word(word) && word != "flow" && word != "rate" && word != "mass" && text_says(meaning, word))
                stream = word;
        }
        if (stream.empty()) return std::nullopt;
        // It holds solute when the question gives the stream a solute share
        // above zero.
        for (const pack::InputSpec& share : q_.procedure.inputs) {
            if (&share == carrier) continue;
            const std::vector<std::string> words = text_pieces(share.meaning);
            if (!text_says(words, "solute") || (!text_says(words, "ratio") && !text_says(words, "fraction"))) continue;
            // "solute ratio in the feed": the stream before the first comma.
            const std::string head = share.meaning.substr(0, share.meaning.find(','));
            if (!text_says(text_pieces(head), stream)) continue;
            const auto it = q_.values.find(share.symbol);
            if (it == q_.values.end()) continue;
            const auto* real = std::get_if<engine::InputValue::Float>(&it->second.value);
            const auto* whole = std::get_if<engine::InputValue::Int>(&it->second.value);
            const double value = real ? real->value : whole ? static_cast<double>(whole->value) : 0.0;
            if (value <= 0.0) continue;
            std::string given = q_.tokens[placed.position].text;
            for (std::size_t k = placed.position + 1; k < after_unit(placed.position); ++k)
                given += (q_.tokens[k].space_before ? " " : "") + q_.tokens[k].text;
            return "the question gives the " + stream + " stream as " + given + " with its solute (" + share.symbol +
                " = " + num::float_repr(value) + "), and " + placed.symbol + " is the " + carrier->meaning;
        }
        return std::nullopt;
    }

    // "conversion of B X = 0.8" with key = 1: the species a value is of,
    // against the number of the species list that an input names it by
    // (A is 1, B is 2).
    std::optional<ConditionDoubt> numbered_species() const {
        const pack::InputSpec* number = nullptr;
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            if (spec.type == "integer" && text_says(text_pieces(spec.meaning), "species list")) number = &spec;
        if (!number) return std::nullopt;
        const auto it = q_.values.find(number->symbol);
        if (it == q_.values.end()) return std::nullopt;
        std::optional<double> n;
        if (const auto* f = std::get_if<engine::InputValue::Float>(&it->second.value)) n = f->value;
        if (const auto* i = std::get_if<engine::InputValue::Int>(&it->second.value)) n = static_cast<double>(i->value);
        if (!n) return std::nullopt;
        for (std::size_t k = 0; k + 2 < q_.tokens.size(); ++k) {
            if (q_.tokens[k].lower != "conversion" || q_.tokens[k + 1].lower != "of") continue;
            const std::string& letter = q_.tokens[k + 2].text;
            if (!is_species_letter(letter)) continue;
            const double index = static_cast<double>(letter[0] - 'A' + 1);
            if (index == *n) continue;
            std::vector<std::string> symbols = {number->symbol};
            for (const pack::InputSpec& spec : q_.procedure.inputs)
                if (text_says(text_pieces(spec.meaning), "conversion")) symbols.push_back(spec.symbol);
            return ConditionDoubt{"the question gives the conversion of " + letter + ", but " + number->symbol + " = " +
                                      num::float_repr(*n) + " names another species",
                                  symbols};
        }
        return std::nullopt;
    }

    // "Pitzer heat of vaporisation of ethanol: ... Tc = 645.6 K of water",
    // "rho of the water, mu of the air": values of two substances in a
    // capability of one fluid, which would compute a fluid that is neither.
    // Capabilities of mixtures, of streams that mix and of a chosen fuel
    // burnt in air take several; a choice of shape or unit does not.
    std::optional<ConditionDoubt> two_substances() const {
        if (!of_one_fluid()) return std::nullopt;
        std::vector<std::string> named;
        std::vector<std::string> labelled;
        std::vector<std::string> labellers; // the substances that label a stated value
        const auto name_word = [&](const std::string& word) {
            if (std::find(named.begin(), named.end(), word) == named.end()) named.push_back(word);
        };
        const auto name = [&](const QuestionToken& t) { name_word(t.lower); };
        for (std::size_t i = 0; i + 1 < q_.tokens.size(); ++i) {
            // "water's constants": the values are the named substance's, as
            // "the constants of water" says.
            const QuestionToken& owner = q_.tokens[i];
            if (owner.kind == TokenKind::Word) {
                std::string word = owner.lower;
                const bool apostrophe = word.ends_with("'s") ||
                    (q_.tokens[i + 1].text == "'" && i + 2 < q_.tokens.size() && q_.tokens[i + 2].lower == "s");
                if (word.ends_with("'s")) word.resize(word.size() - 2);
                if (apostrophe && is_substance_word(normalize_word(word))) name_word(word);
            }
            if (q_.tokens[i].lower != "of" && q_.tokens[i].lower != "for") continue;
            std::size_t k = i + 1;
            if (q_.tokens[k].lower == "the" && k + 1 < q_.tokens.size()) ++k;
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || !is_substance_word(normalize_word(t.lower))) continue;
            // "Z of the vapour", "phi of the liquid": of a capability whose
            // results are each of one phase's root, the phase names the
            // root a result is of, not a second fluid.
            if (names_result_phase(t.lower)) continue;
            name(t);
        }
        // "water viscosity mu = 0.5 cP", "oil viscosity 1.5 cP": a fluid
        // that opens the label of a stated value names whose value it is,
        // as "of water" does. Capabilities whose inputs are of several
        // streams ("hot fluid", "coolant") label their values so.
        static constexpr std::array<std::string_view, 5> fluids = {"water", "air", "oil", "steam", "brine"};
        static constexpr std::array<std::string_view, 8> generic = {"mixture", "product", "crude",    "acid",
                                                                    "carbon",  "dioxide", "monoxide", "acetic"};
        static constexpr std::array<std::string_view, 15> streams = {"hot",   "cold",    "coolant", "steam",  "water",
                                                                     "oil",   "air",     "gas",     "liquid", "vapour",
                                                                     "vapor", "solvent", "shell",   "tube",   "brine"};
        const bool one_stream =
            std::none_of(q_.procedure.inputs.begin(), q_.procedure.inputs.end(), [&](const pack::InputSpec& candidate) {
                for (const std::string& w : text_pieces(candidate.meaning))
                    if (is_one_of(w, streams)) return true;
                return false;
            });
        for (std::size_t i = 0; one_stream && i + 2 < q_.tokens.size(); ++i) {
            const QuestionToken& t = q_.tokens[i];
            const std::string w = normalize_word(t.lower);
            if (t.kind != TokenKind::Word ||
                !(is_one_of(w, fluids) || (is_one_of(w, chemical_names) && !is_one_of(w, generic))))
                continue;
            if (i > 0 &&
                (q_.tokens[i - 1].lower == "of" || q_.tokens[i - 1].lower == "for" ||
                 (q_.tokens[i - 1].kind == TokenKind::Word &&
                  is_substance_word(normalize_word(q_.tokens[i - 1].lower)))))
                continue;
            std::size_t k = i + 1;
            // "Water, Antoine A = 8.07131": the fluid that heads the
            // question and the label after its comma or colon.
            const bool heads = i == 0 && k < q_.tokens.size() &&
                (q_.tokens[k].text == "," || q_.tokens[k].text == ":");
            if (heads) ++k;
            const std::size_t label = k;
            // There "A" before its "=" is a symbol, no article.
            const auto symbol = [&](std::size_t j) {
                return heads && j + 1 < q_.tokens.size() && q_.tokens[j + 1].text == "=";
            };
            while (k < q_.tokens.size() && k < label + 3 && q_.tokens[k].kind == TokenKind::Word && !is_separator(k) &&
                   (!is_stop_word(q_.tokens[k].lower) || symbol(k)))
                ++k;
            if (k == label || k >= q_.tokens.size()) continue;
            if (q_.tokens[k].text != "=" && q_.tokens[k].kind != TokenKind::Number) continue;
            name(t);
            if (std::find(labellers.begin(), labellers.end(), w) == labellers.end()) labellers.push_back(w);
            // Whose value it is stays in doubt: it leaves the form.
            const std::size_t at = q_.tokens[k].text == "=" ? k + 1 : k;
            for (const PlacedValue& placed : q_.placed)
                if (placed.position == at) labelled.push_back(placed.symbol);
        }
        // "5000 kg of oil ... 2 kg/s of water": of a capability that cools
        // a batch with a coolant, the coolant is the second fluid it takes.
        if (named.size() == 2) {
            const std::vector<bool> coolant = coolant_name_marks(q_.tokens, q_.unit_text, q_.procedure);
            const auto is_coolant = [&](const std::string& word) {
                for (std::size_t k = 0; k < q_.tokens.size(); ++k)
                    if (coolant[k] && q_.tokens[k].lower == word) return true;
                return false;
            };
            if (is_coolant(named[0]) != is_coolant(named[1])) return std::nullopt;
        }
        if (named.size() < 2) return std::nullopt;
        // A substance's own constants are given together: where one is
        // labelled with a substance, all of them are of that one, with the
        // point a constant holds at ("Hvap = 40.656 kJ/mol at 373.15 K").
        // Only where the labelled values are all one substance's: with
        // values of both ("water Hvap ... at 100 °C, ethanol Tc"), the
        // point may be the asked one's.
        std::vector<std::string> constants = substance_constant_symbols();
        if (labellers.size() > 1)
            std::erase_if(constants, [&](const std::string& symbol) { return !substance_constant(symbol); });
        const auto own_constant = [&](const std::string& symbol) {
            return std::find(constants.begin(), constants.end(), symbol) != constants.end();
        };
        if (std::any_of(labelled.begin(), labelled.end(), own_constant))
            for (const PlacedValue& placed : q_.placed)
                if (own_constant(placed.symbol) &&
                    std::find(labelled.begin(), labelled.end(), placed.symbol) == labelled.end())
                    labelled.push_back(placed.symbol);
        return ConditionDoubt{"the question gives values of " + named[0] + " and of " + named[1] +
                                  ", but this capability computes one fluid",
                              labelled};
    }

    // Whether a phase word ("vapour", "liquid") is one a result's meaning
    // is of ("compressibility factor of the vapour-like (largest) root").
    bool names_result_phase(std::string_view word) const {
        static constexpr std::array<std::string_view, 3> phases = {"vapour", "vapor", "liquid"};
        if (!is_one_of(word, phases)) return false;
        const std::string normal = normalize_word(word == "vapor" ? std::string_view("vapour") : word);
        return std::any_of(q_.procedure.outputs.begin(), q_.procedure.outputs.end(), [&](const pack::OutputSpec& output) {
            const std::vector<std::string> pieces = text_pieces(output.meaning);
            return std::find(pieces.begin(), pieces.end(), normal) != pieces.end() &&
                std::find(pieces.begin(), pieces.end(), "root") != pieces.end();
        });
    }

    // Whether the capability computes for one fluid, all its values of
    // that fluid: not one of mixtures, of streams that mix or of a chosen
    // fuel burnt in air, nor a question with lists.
    bool of_one_fluid() const {
        const auto chooses_a_substance = [](const pack::InputSpec& spec) {
            return std::any_of(spec.choices.begin(), spec.choices.end(), [](const std::string& choice) {
                return is_one_of(py::lower_text(choice), chemical_names);
            });
        };
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            if ((spec.type == "choice" && chooses_a_substance(spec)) || spec.type == "list" || spec.type == "matrix" ||
                text_says(text_pieces(spec.meaning), "component") || text_says(text_pieces(spec.meaning), "species") ||
                text_says(text_pieces(spec.meaning), "concentration"))
                return false;
        return std::none_of(q_.values.begin(), q_.values.end(), [](const auto& entry) {
            return std::holds_alternative<engine::InputValue::Json>(entry.second.value);
        });
    }

    // "Hvap = 40.656 kJ/mol at 100 degC, Tc = 647.1 K of benzene": a
    // substance said after one constant of a capability of one substance,
    // where the question names no substance for its other constants, or
    // another: those may be another substance's (the 40.656 kJ/mol at
    // 100 degC is water's), and the answer would be of no substance. The
    // value said of the substance is left out.
    std::optional<ConditionDoubt> substance_of_one_value() const {
        if (!of_one_fluid()) return std::nullopt;
        std::vector<const PlacedValue*> constants;
        for (const PlacedValue& placed : q_.placed)
            if (substance_constant(placed.symbol)) constants.push_back(&placed);
        if (constants.size() < 2) return std::nullopt;
        const std::size_t n = q_.tokens.size();
        const auto substance_at = [&](std::size_t k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || (k < q_.unit_text.size() && q_.unit_text[k])) return false;
            const std::string w = normalize_word(t.lower);
            return w == "water" || (is_one_of(w, chemical_names) && w != "mixture" && w != "product");
        };
        for (const PlacedValue* placed : constants) {
            std::size_t k = placed->position + 1;
            while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
            if (k + 1 >= n || q_.tokens[k].lower != "of") continue;
            std::size_t from = k + 1;
            if (q_.tokens[from].lower == "the" && from + 1 < n) ++from;
            std::size_t to = from;
            while (to < n && substance_at(to)) ++to;
            if (to == from) continue;
            std::string own;
            for (std::size_t j = from; j < to; ++j) own += (j == from ? "" : " ") + q_.tokens[j].lower;
            // The same substance named elsewhere ("the heat of vaporisation
            // of benzene", "Benzene: ...") is what the question is about.
            bool same = false;
            std::optional<std::string> other;
            for (std::size_t j = 0; j < n;) {
                if (j >= from && j < to) {
                    j = to;
                    continue;
                }
                if (!substance_at(j)) {
                    ++j;
                    continue;
                }
                std::string name;
                std::size_t e = j;
                for (; e < n && substance_at(e); ++e) name += (e == j ? "" : " ") + q_.tokens[e].lower;
                if (name == own) same = true;
                else if (!other) other = name;
                j = e;
            }
            if (same && !other) continue;
            std::string rest;
            for (const PlacedValue* c : constants)
                if (c != placed) rest += (rest.empty() ? "" : ", ") + c->symbol;
            const std::string said = "the question says 'of " + own + "' after " + placed->symbol + " alone, ";
            if (other)
                return ConditionDoubt{said + "and names " + *other + " besides: " + rest + " may be of another " +
                                          "substance than " + placed->symbol,
                                      {placed->symbol}};
            return ConditionDoubt{said + "and does not say whose " + rest +
                                      (rest.find(',') == std::string::npos ? " is" : " are"),
                                  {placed->symbol}};
        }
        return std::nullopt;
    }

    // "V0 = 1 m3 of brine ... C0 = 0", "q_in = 2 L/s of water ... C_in =
    // 1 mol/L": a substance said after the volume or flow of a stream says
    // whether the stream holds solute (brine, a solution) or none (water,
    // fresh solvent). The concentration given for the same stream (the
    // inlet's for an inflow, the tank's at the start for its first volume)
    // must not say otherwise; where it does, the concentration is unsure
    // and left out.
    std::optional<ConditionDoubt> substance_against_concentration() const {
        const auto roles = [](const pack::InputSpec& spec) {
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            std::vector<std::string_view> found;
            for (const auto& [spelling, role] : stream_roles)
                if (text_says(meaning, spelling) && std::find(found.begin(), found.end(), role) == found.end())
                    found.push_back(role);
            return found;
        };
        const auto written = [&](std::size_t position) {
            std::string text = q_.tokens[position].text;
            for (std::size_t k = position + 1; k < q_.tokens.size() && k < q_.unit_text.size() && q_.unit_text[k]; ++k)
                text += (q_.tokens[k].space_before ? " " : "") + q_.tokens[k].text;
            return text;
        };
        const std::size_t n = q_.tokens.size();
        ConditionDoubt doubt;
        for (const PlacedValue& amount : q_.placed) {
            const pack::InputSpec* spec = input(amount.symbol);
            if (!spec || text_says(text_pieces(spec->meaning), "concentration")) continue;
            const std::vector<std::string_view> own = roles(*spec);
            if (own.empty()) continue;
            std::size_t k = amount.position + 1;
            while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
            if (k + 1 >= n || q_.tokens[k].lower != "of") continue;
            ++k;
            if (q_.tokens[k].lower == "the" || q_.tokens[k].lower == "a" || q_.tokens[k].lower == "an") ++k;
            std::string said;
            if (k < n && is_one_of(q_.tokens[k].lower, solvent_states)) said = q_.tokens[k++].text + " ";
            if (k >= n || q_.tokens[k].kind != TokenKind::Word) continue;
            const std::string word = normalize_word(q_.tokens[k].lower);
            said += q_.tokens[k].text;
            const bool holds = is_one_of(word, solution_words);
            // Water holds none; a solvent only when said to be fresh.
            const bool none = word == "water" || (word == "solvent" && said != q_.tokens[k].text);
            if (!holds && !none) continue;
            for (const PlacedValue& share : q_.placed) {
                const pack::InputSpec* of = input(share.symbol);
                if (!of || !text_says(text_pieces(of->meaning), "concentration")) continue;
                const std::vector<std::string_view> theirs = roles(*of);
                if (std::none_of(own.begin(), own.end(), [&](std::string_view role) {
                        return std::find(theirs.begin(), theirs.end(), role) != theirs.end();
                    }))
                    continue;
                const QuestionToken& value = q_.tokens[share.position];
                if (value.kind != TokenKind::Number || (holds ? value.number != 0.0 : value.number == 0.0)) continue;
                if (std::find(doubt.symbols.begin(), doubt.symbols.end(), share.symbol) != doubt.symbols.end())
                    continue;
                doubt.text += (doubt.text.empty() ? "" : "; ") + std::string("the question says ") + amount.symbol +
                    " is of " + said + ", which holds " + (holds ? "solute" : "no solute") + ", but gives " + share.symbol +
                    " = " + written(share.position);
                doubt.symbols.push_back(share.symbol);
            }
        }
        if (doubt.symbols.empty()) return std::nullopt;
        return doubt;
    }

    // "gas-phase A -> 2B" for a capability of constant density: a gas whose
    // moles change changes its volume flow along the reactor, which only a
    // capability with a volume-change factor takes into account.
    std::optional<std::string> gas_with_mole_change() const {
        const std::vector<std::string> words = texts_of(all_);
        if (!text_says(words, "gas") && !text_says(words, "gaseous")) return std::nullopt;
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            if (text_says(text_pieces(spec.meaning), "volume change")) return std::nullopt;
        // A first-order batch converts the same share of its moles in a
        // time whatever its volume does.
        const std::string& key = q_.procedure.key;
        if (key.find("batch") != std::string::npos && key.find("first_order") != std::string::npos) return std::nullopt;
        for (const WrittenReaction& r : written_reactions(q_.tokens)) {
            if (r.steps.empty()) continue;
            if (side_moles(r.steps.front().from).total != side_moles(r.steps.front().to).total)
                return "the question writes the gas-phase reaction '" + r.text +
                    "', whose change in moles this capability does not take into account";
        }
        return std::nullopt;
    }

    // "rB = k CA^2", "the rate of formation of B": a rate constant written
    // for the rate of another species than A is A's only when the reaction
    // takes one of A for each one of it ("A -> B"); for "2A -> B" it is half
    // of A's. The rate constants are left out of the form.
    std::optional<ConditionDoubt> rate_of_another_species() const {
        std::optional<std::string> species;
        const std::size_t n = q_.tokens.size();
        for (std::size_t i = 0; i < n && !species; ++i) {
            const QuestionToken& t = q_.tokens[i];
            if (t.kind != TokenKind::Word) continue;
            // "rB =", "r_B =".
            const std::string& w = t.text;
            if (i + 1 < n && q_.tokens[i + 1].text == "=" && w.size() >= 2 && w.size() <= 3 && w[0] == 'r') {
                const std::string letter = w.substr(w.size() - 1);
                if ((w.size() == 2 || w[1] == '_') && is_species_letter(letter)) species = letter;
            }
            // "rate of formation of B".
            if (t.lower == "formation" && i + 2 < n && q_.tokens[i + 1].lower == "of" &&
                is_species_letter(q_.tokens[i + 2].text))
                species = q_.tokens[i + 2].text;
        }
        // "2A -> products with r = k CA^2": the rate of reaction, per mole
        // of extent, is A's rate over its coefficient, and so is its constant.
        const bool r_input = std::any_of(q_.procedure.inputs.begin(), q_.procedure.inputs.end(),
                                         [](const pack::InputSpec& in) { return in.symbol == "r"; });
        for (std::size_t i = 0; i + 1 < n && !r_input; ++i) {
            if (q_.tokens[i].text != "r" || q_.tokens[i + 1].text != "=") continue;
            // The side before an arrow; "products" after it is no formula.
            for (std::size_t at = 1; at < n; ++at) {
                if (arrow_at(q_.tokens, at).first == 0) continue;
                const std::optional<std::string> left =
                    reaction_side(q_.tokens, static_cast<std::ptrdiff_t>(at) - 1, -1);
                const double a = left ? side_moles(*left, "A").of : 0.0;
                if (a != 0.0 && a != 1.0)
                    return ConditionDoubt{"the question writes the rate of reaction r for " + *left +
                                              ", and the rate constant is of A's rate",
                                          {}};
            }
        }
        if (!species || *species == "A") return std::nullopt;
        for (const WrittenReaction& r : written_reactions(q_.tokens))
            for (const ReactionStep& step : r.steps)
                if (step.from == "A" &&
                    (step.to == *species || step.to.starts_with(*species + " +") || step.to.ends_with("+ " + *species)))
                    return std::nullopt;
        return ConditionDoubt{"the question writes the rate for " + *species + ", and the rate constant is of A's rate",
                              {}};
    }

    // The volume-change factors the question states, with their inputs.
    std::vector<std::pair<const pack::InputSpec*, double>> stated_volume_changes() const {
        std::vector<std::pair<const pack::InputSpec*, double>> found;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (py::lower_text(spec.meaning).find("change in moles") == std::string::npos) continue;
            auto it = q_.values.find(spec.symbol);
            if (it == q_.values.end()) continue;
            if (const auto* value = std::get_if<engine::InputValue::Float>(&it->second.value))
                found.emplace_back(&spec, value->value);
        }
        return found;
    }

    // "A -> B" with eps = 1: the volume-change factor is the feed's share
    // of A times the change in moles per mole of A, so the written reaction
    // bounds it; a factor it cannot have is a guess at another reaction.
    std::optional<ConditionDoubt> volume_change() const {
        for (const auto& [spec, value] : stated_volume_changes()) {
            for (const WrittenReaction& r : written_reactions(q_.tokens)) {
                if (r.steps.size() != 1) continue;
                const SideMoles reactants = side_moles(r.steps.front().from, "A");
                const double products = side_moles(r.steps.front().to).total;
                const double a = reactants.of;
                if (a <= 0.0) continue;
                const double delta = (products - reactants.total) / a;
                const double eps = value;
                const bool possible =
                    delta == 0.0 ? eps == 0.0 : eps / delta >= 0.0 && std::abs(eps) <= std::abs(delta) * (1.0 + 1e-9);
                if (!possible)
                    return ConditionDoubt{"the question writes the reaction '" + r.text + "', for which " +
                                              spec->symbol + " = " + num::float_repr(eps) + " is not possible",
                                          {spec->symbol}};
            }
        }
        return std::nullopt;
    }

    // "A -> 3B, pure A, eps = 1": a feed of A alone makes the feed's share
    // of A one, so the written reaction fixes the volume-change factor to
    // its change in moles per mole of A; another factor is of another
    // reaction or another feed, and either may be the one meant. A question
    // that speaks of inerts or of another case ("would be ... for pure A")
    // does not say the feed is pure.
    std::optional<ConditionDoubt> volume_change_of_pure_feed() const {
        const std::size_t n = q_.tokens.size();
        bool pure = false;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const QuestionToken& t = q_.tokens[i];
            if (t.kind != TokenKind::Word) continue;
            if (t.lower.starts_with("inert") || t.lower == "would" || t.lower == "were" || t.lower == "if" ||
                t.lower == "not")
                return std::nullopt;
            if (t.lower == "pure" && q_.tokens[i + 1].text == "A") pure = true;
        }
        if (!pure) return std::nullopt;
        for (const auto& [spec, value] : stated_volume_changes()) {
            const std::vector<WrittenReaction> reactions = written_reactions(q_.tokens);
            if (reactions.size() != 1 || reactions.front().steps.size() != 1) continue;
            const WrittenReaction& r = reactions.front();
            const SideMoles reactants = side_moles(r.steps.front().from, "A");
            const double a = reactants.of;
            if (a <= 0.0) continue;
            const double eps = (side_moles(r.steps.front().to).total - reactants.total) / a;
            // A factor written to two or three figures ("0.33" for 1/3)
            // is the same factor.
            if (std::abs(value - eps) <= 0.015 * std::abs(eps) + 1e-12) continue;
            return ConditionDoubt{"the question writes the reaction '" + r.text + "' on a feed of pure A, for which " +
                                      spec->symbol + " = " + num::float_repr(eps) + ", not " + num::float_repr(value),
                                  {spec->symbol}};
        }
        return std::nullopt;
    }

    // "A + 2B -> C" with nu = [-1, -1, 1]: the written reaction states each
    // species' coefficient, in the order it names them, with the reactants
    // negative; a list of stoichiometric coefficients that is not that list
    // (another coefficient, sign or number of species) is of another
    // reaction, and either may be the one meant.
    std::optional<ConditionDoubt> written_stoichiometry() const {
        const pack::InputSpec* spec = nullptr;
        for (const pack::InputSpec& in : q_.procedure.inputs)
            if (text_says(text_pieces(in.meaning), "stoichiometric coefficients")) spec = &in;
        if (!spec) return std::nullopt;
        auto it = q_.values.find(spec->symbol);
        if (it == q_.values.end()) return std::nullopt;
        const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
        if (!list || !list->value.is_array()) return std::nullopt;
        std::vector<double> given;
        for (const json::Value& item : list->value.items()) {
            if (!item.is_number()) return std::nullopt;
            given.push_back(item.as_double());
        }
        // One arrow only: a chain or a pair of reactions has no one list.
        std::optional<std::size_t> arrow;
        std::size_t length = 0;
        for (std::size_t i = 0; i < q_.tokens.size(); ++i) {
            const auto [l, both] = arrow_at(q_.tokens, i);
            if (l == 0) continue;
            if (arrow || both) return std::nullopt;
            arrow = i;
            length = l;
            i += l - 1;
        }
        if (!arrow) return std::nullopt;
        const auto side = [&](std::ptrdiff_t at, int step) {
            // Each species with its coefficient's text and value.
            std::vector<std::tuple<std::string, std::string, double>> species;
            const auto valid = [&](std::ptrdiff_t k) { return k >= 0 && k < std::ssize(q_.tokens); };
            for (std::ptrdiff_t k = at;;) {
                std::string coefficient;
                if (step > 0 && valid(k) && q_.tokens[k].kind == TokenKind::Number) coefficient = q_.tokens[k++].text;
                if (!valid(k) || !is_formula(q_.tokens[k])) break;
                const std::string name = q_.tokens[k].text;
                k += step;
                if (step < 0 && valid(k) && q_.tokens[k].kind == TokenKind::Number) coefficient = q_.tokens[k--].text;
                const double n = coefficient.empty() ? 1.0 : std::strtod(coefficient.c_str(), nullptr);
                species.emplace_back(name, coefficient, n);
                if (!valid(k) || q_.tokens[k].text != "+") break;
                k += step;
            }
            if (step < 0) std::reverse(species.begin(), species.end());
            return species;
        };
        const auto reactants = side(static_cast<std::ptrdiff_t>(*arrow) - 1, -1);
        const auto products = side(static_cast<std::ptrdiff_t>(*arrow + length), 1);
        if (reactants.empty() || products.empty()) return std::nullopt;
        std::vector<double> written;
        std::string text;
        for (const auto& [name, coefficient, n] : reactants) {
            written.push_back(-n);
            text += (text.empty() ? "" : " + ") + coefficient + name;
        }
        text += " -> ";
        bool first = true;
        for (const auto& [name, coefficient, n] : products) {
            written.push_back(n);
            text += (first ? "" : " + ") + coefficient + name;
            first = false;
        }
        if (written == given) return std::nullopt;
        return ConditionDoubt{"the question writes the reaction '" + text + "', whose coefficients are not " +
                                  spec->symbol + ", the " + spec->meaning,
                              {spec->symbol}};
    }

    // "k1 = 0.3 1/min for B -> A" where k1 is the rate constant of A -> B:
    // the value belongs to another step than its input's.
    std::optional<std::string> step_of_value(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec) return std::nullopt;
        const std::vector<WrittenReaction> own = written_reactions(tokenize(spec->meaning));
        if (own.empty()) return std::nullopt;
        // The words after the value and its unit, to the next separator or
        // assignment; the unit's own numbers ("1/min") do not end them.
        std::size_t last = placed.position;
        for (std::size_t k = placed.position + 1; k < q_.tokens.size() && k <= placed.position + 12; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.text == "," || t.text == ";" || t.text == "?" || t.text == "!" || t.lower == "and" || assigned(k) ||
                t.kind == TokenKind::List ||
                (t.text == "." && k + 1 < q_.tokens.size() && q_.tokens[k + 1].kind != TokenKind::Number))
                break;
            last = k;
        }
        if (last <= placed.position) return std::nullopt;
        const std::span<const QuestionToken> after = q_.tokens.subspan(placed.position + 1, last - placed.position);
        for (const WrittenReaction& r : written_reactions(after))
            for (const ReactionStep& step : r.steps) {
                const bool same = std::any_of(own.begin(), own.end(), [&](const WrittenReaction& o) {
                    return std::find(o.steps.begin(), o.steps.end(), step) != o.steps.end();
                });
                if (!same)
                    return "the question states " + placed.symbol + " for '" + r.text + "', which " + spec->symbol +
                        " is not: it is the " + spec->meaning;
            }
        return std::nullopt;
    }

    // One word that names another model than the capability's (the
    // table of named_models): the answer would be the capability's model
    // all the same, so the reading is a doubt. A word the question denies ("not the Kozeny law") names
    // nothing, and one that the capability's own words write is its own.
    std::optional<std::string> another_model_named() const {
        const std::vector<NamedModel>& table = named_models();
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        const std::vector<std::string> question = texts_of(all_);
        for (const NamedModel& entry : table) {
            if (std::none_of(entry.own.begin(), entry.own.end(),
                             [&](std::string_view w) { return text_says(name, w); }))
                continue;
            if (std::any_of(entry.flowing.begin(), entry.flowing.end(),
                            [&](std::string_view w) { return text_says(name, w); }))
                continue;
            if (std::any_of(entry.unless_said.begin(), entry.unless_said.end(),
                            [&](std::string_view w) { return text_says(question, w); }))
                continue;
            for (std::string_view spelling : entry.spellings) {
                if (texts_say(vocabulary_, spelling)) continue;
                const std::size_t length = spelling_pieces(spelling).size();
                for (std::size_t from = 0;;) {
                    const auto at = find_spelling(
                        question.size(), [&](std::size_t i) -> const std::string& { return question[i]; }, spelling,
                        from);
                    if (!at) break;
                    from = *at + 1;
                    const std::size_t end = *at + length;
                    const auto within = [&](std::span<const std::string_view> words, std::size_t first,
                                            std::size_t last) {
                        for (std::size_t k = first; k < last && k < question.size(); ++k)
                            if (is_one_of(question[k], words)) return true;
                        return false;
                    };
                    if (!entry.after.empty() && !within(entry.after, end, end + 3)) continue;
                    if (!entry.not_after.empty() && within(entry.not_after, end, end + 1)) continue;
                    if (!entry.near.empty() && !within(entry.near, *at >= 4 ? *at - 4 : 0, end + 4)) continue;
                    if (denied_before(all_[*at].token)) continue;
                    return std::string(entry.why);
                }
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> model_contrast() const {
        // "yA1 = 0.0313 at the liquid surface": the place of an end of the
        // path tells the end, not the phase the capability computes in.
        Words unplaced;
        for (const Word& w : all_)
            if (!in_path_end_place(w.token)) unplaced.push_back(w);
        const std::vector<std::string> question = texts_of(unplaced);
        if (auto w = contrast_in(model_scope, question, model_, question, vocabulary_))
            return "the question says '" + *w + "', which this capability does not take into account";
        if (auto w = contrast_in(model_scope, question, model_, question, vocabulary_, true))
            return "the question also says '" + *w + "', which this capability does not take into account";
        return std::nullopt;
    }

    // "assuming cp rises with temperature", "with the heat of vaporisation
    // taken as constant", "treating the coolant as if it stayed at its
    // inlet temperature": an assumption, with no value in it, of whether a
    // quantity of the problem keeps its value or how it changes. A quantity
    // the capability takes as one value of an input cannot change in it; one
    // it has at a start, an inlet or a stated point, or gives as a result,
    // cannot keep its value; a form of change its own words do not name
    // ("linear in temperature") is another model; and a stream its name
    // calls non-isothermal has no temperature the question may fix. Each
    // asks for another model's answer. An assumption the capability makes
    // ("assuming constant cp", "the steam temperature constant") asks for
    // nothing else. "A filling tank at constant volume", "decline at
    // constant rate" say it of the process as plainly as an assumption.
    std::optional<std::string> assumed_otherwise() const {
        static constexpr std::array<std::string_view, 10> after_quantity = {"with",  "in",     "over",       "through",
                                                                            "along", "across", "throughout", "during",
                                                                            "at",    "from"};
        static constexpr std::array<std::string_view, 4> denying = {"non", "not", "no", "never"};
        const std::size_t n = q_.tokens.size();
        const pack::Procedure& p = q_.procedure;
        const auto clause_end = [&](std::size_t k) {
            const std::string& t = q_.tokens[k].text;
            return q_.tokens[k].kind == TokenKind::Punct &&
                (t == "," || t == ";" || t == "." || t == "?" || t == "!" || t == ":");
        };
        // The stream the capability's name or assumptions call
        // non-isothermal ("a non-isothermal coolant").
        std::string non_isothermal;
        for (const std::vector<std::string>& text : model_)
            for (std::size_t k = 0; k + 2 < text.size() && non_isothermal.empty(); ++k)
                if (text[k] == "non" && text[k + 1] == "isothermal" && !is_stop_word(text[k + 2]))
                    non_isothermal = text[k + 2];
        std::vector<std::vector<std::string>> own = vocabulary_;
        own.push_back(text_pieces(p.method));
        std::vector<std::string> symbols;
        for (const pack::InputSpec& in : p.inputs) symbols.push_back(py::lower_text(in.symbol));
        for (const pack::OutputSpec& out : p.outputs) symbols.push_back(py::lower_text(out.symbol));
        // A value at one point of a process: a result, or a meaning that
        // names the point ("initial", "inlet", "at T_ref", "at time t").
        const auto at_a_point = [&](const std::string& meaning) {
            const std::vector<std::string> words = text_pieces(meaning);
            for (std::size_t k = 0; k < words.size(); ++k) {
                if (is_one_of(words[k], state_words)) return true;
                if (words[k] != "at") continue;
                for (std::size_t j = k + 1; j < words.size() && j <= k + 2; ++j)
                    if (std::find(symbols.begin(), symbols.end(), words[j]) != symbols.end()) return true;
            }
            return false;
        };
        for (std::size_t opener = 0; opener < n; ++opener) {
            const QuestionToken& o = q_.tokens[opener];
            // "at constant volume", "at a constant rate": a condition said of
            // the process as an assumption is. "coolant entering at a
            // constant temperature" says it of a stream where it enters.
            static constexpr std::array<std::string_view, 6> streaming = {"enters",   "enter",    "fed",
                                                                          "supplied", "admitted", "injected"};
            const bool at_constant = o.lower == "at" &&
                ((opener + 1 < n && q_.tokens[opener + 1].lower == "constant") ||
                 (opener + 2 < n && q_.tokens[opener + 1].lower == "a" && q_.tokens[opener + 2].lower == "constant")) &&
                !(opener > 0 &&
                  (is_one_of(q_.tokens[opener - 1].lower, state_words) ||
                   is_one_of(q_.tokens[opener - 1].lower, leaving_words) ||
                   is_one_of(q_.tokens[opener - 1].lower, streaming)));
            if (o.kind != TokenKind::Word || (!is_one_of(o.lower, assumption_openers) && !at_constant)) continue;
            std::size_t to = opener + 1;
            while (to < n && !clause_end(to)) ++to;
            if (to == opener + 1 || holds_value(opener + 1, to)) continue;
            // The clause's words, split at hyphens, as written and normalised, with
            // their token.
            std::vector<std::string> raw;
            std::vector<std::string> norm;
            std::vector<std::size_t> at;
            for (std::size_t k = opener + 1; k < to; ++k) {
                const QuestionToken& t = q_.tokens[k];
                if (t.kind != TokenKind::Word || (k < q_.unit_text.size() && q_.unit_text[k])) continue;
                for (std::string_view word : split(t.lower, '-')) {
                    if (word.empty()) continue;
                    raw.emplace_back(word);
                    norm.push_back(normalize_word(strings::without(word, '\'')));
                    at.push_back(k);
                }
            }
            // "assuming constant UA and cp": the capability's own assumption.
            if (restates_assumption(norm)) continue;
            const std::size_t m = raw.size();
            // "stays at", "remains constant": a verb of staying says the value
            // is kept only with what it is kept at; "stays uniform" is of
            // place, not of time.
            static constexpr std::array<std::string_view, 6> kept_as = {"at",  "constant", "unchanged",
                                                                        "the", "same",     "fixed"};
            const auto key_word = [&](std::size_t k) {
                if (is_one_of(raw[k], changing_words) || is_one_of(raw[k], form_words)) return true;
                if (!is_one_of(raw[k], staying_words)) return false;
                if (raw[k] == "constant" || raw[k] == "unchanged" || raw[k] == "unchanging" || raw[k] == "invariant" ||
                    raw[k] == "isothermal")
                    return true;
                return k + 1 == m || is_one_of(raw[k + 1], kept_as);
            };
            std::size_t key = 0;
            while (key < m && !key_word(key)) ++key;
            const bool leaves_at = [&] {
                for (std::size_t k = 0; k + 1 < m; ++k)
                    if (is_one_of(raw[k], leaving_words) && raw[k + 1] == "at") return true;
                return false;
            }();
            if (key == m && !leaves_at) continue;
            // "non-isothermal", "not constant": said the other way round.
            if (key < m && key > 0 && is_one_of(raw[key - 1], denying)) continue;
            std::string said;
            for (std::size_t k = opener; k < to; ++k)
                said += (said.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
            const bool stays = key < m && is_one_of(raw[key], staying_words);
            // "the coolant leaves at the batch temperature", "isothermal
            // coolant": a temperature fixed for the stream the capability
            // lets warm or cool.
            // "a constant coolant inlet temperature" keeps only what enters.
            const bool kept_at = key + 1 < m && raw[key + 1] == "at";
            const bool of_inlet = text_says(norm, "inlet") || text_says(norm, "entering");
            if (!non_isothermal.empty() && text_says(norm, non_isothermal) && (stays || leaves_at) &&
                (text_says(norm, "temperature") || (key < m && raw[key] == "isothermal")) &&
                (leaves_at || kept_at || !of_inlet))
                return "the question says '" + said + "', but this capability takes a non-isothermal " +
                    non_isothermal + ", whose temperature changes";
            if (key == m) continue;
            // The quantity: the words before the key word ("cp rises"), or
            // after it when none stand before ("constant cp"); and what it
            // is kept at ("stayed at its inlet temperature").
            std::vector<std::string> subject;
            std::vector<std::size_t> subject_at;
            const auto take = [&](std::size_t from, std::size_t until) {
                for (std::size_t j = from; j < until; ++j) {
                    if (is_stop_word(norm[j]) || is_one_of(norm[j], carrying_words) || is_one_of(raw[j], state_words) ||
                        is_one_of(raw[j], staying_words) || is_one_of(raw[j], changing_words) ||
                        is_one_of(raw[j], form_words))
                        continue;
                    subject.push_back(norm[j]);
                    subject_at.push_back(at[j]);
                }
            };
            take(0, key);
            // "constant cp", "coolant at a constant temperature": the word
            // that says how the quantity is stands before it.
            static constexpr std::array<std::string_view, 6> before_quantity = {"constant",  "unchanged", "unchanging",
                                                                                "invariant", "variable",  "isothermal"};
            if (subject.empty() || is_one_of(raw[key], before_quantity)) {
                std::size_t until = key + 1;
                while (until < m && !is_one_of(raw[until], after_quantity)) ++until;
                take(key + 1, until);
            }
            if (stays && key + 1 < m && raw[key + 1] == "at") take(key + 2, m);
            if (subject.empty()) continue;
            // The inputs and results it names: by symbol as written, or by
            // a meaning that holds all its words.
            std::vector<std::pair<std::string, std::string>> named; // symbol, meaning
            std::vector<bool> named_result;
            std::vector<std::string> named_kind;
            const auto name = [&](const auto& spec, bool result) {
                named.emplace_back(spec.symbol, spec.meaning);
                named_result.push_back(result);
                named_kind.push_back(spec.kind);
            };
            for (std::size_t k : subject_at) {
                for (const pack::InputSpec& in : p.inputs)
                    if (q_.tokens[k].text == in.symbol) name(in, false);
                for (const pack::OutputSpec& out : p.outputs)
                    if (q_.tokens[k].text == out.symbol) name(out, true);
            }
            if (named.empty()) {
                const auto holds = [&](const std::string& meaning) {
                    const std::vector<std::string> words = text_pieces(meaning);
                    return std::all_of(subject.begin(), subject.end(),
                                       [&](const std::string& w) { return text_says(words, w); });
                };
                for (const pack::InputSpec& in : p.inputs)
                    if (holds(in.meaning)) name(in, false);
                for (const pack::OutputSpec& out : p.outputs)
                    if (holds(out.meaning)) name(out, true);
            }
            if (named.empty()) continue;
            // The capability lets the quantity change when it gives it as a
            // result or takes it at more than one point ("initial liquid
            // volume", "liquid volume at time t"); one value named at a point
            // ("initial decline rate") may change or not, and values of other
            // kinds ("coolant flow", "coolant inlet temperature") are other
            // quantities.
            bool result = false;
            bool pointed = false;
            bool several = false;
            for (std::size_t k = 0; k < named.size(); ++k) {
                result = result || named_result[k];
                if (!at_a_point(named[k].second)) continue;
                pointed = true;
                several = several || std::count(named_kind.begin(), named_kind.end(), named_kind[k]) > 1;
            }
            const bool changes = result || several;
            std::string listed;
            for (const auto& [symbol, meaning] : named)
                listed += (listed.empty() ? "" : "; ") + symbol + " is the " + meaning;
            if (stays && changes)
                return "the question says '" + said + "', but this capability lets it change (" + listed + ")";
            const bool changing = std::any_of(raw.begin() + static_cast<std::ptrdiff_t>(key), raw.end(),
                                              [](const std::string& w) { return is_one_of(w, changing_words); });
            // "cp rises with temperature" of the one input cp.
            if (changing && !stays && named.size() == 1 && !result && !pointed) {
                std::string text = "the question says '" + said + "', but this capability takes one value of " +
                    named.front().first + ", the " + named.front().second;
                for (const std::string& a : p.assumptions) {
                    const std::vector<std::string> words = text_pieces(a);
                    if (text_says(words, "constant") && std::any_of(named.begin(), named.end(), [&](const auto& s) {
                            return text_says(words, py::lower_text(s.first));
                        }))
                        return text + ", and assumes '" + a + "'";
                }
                return text;
            }
            // "linear in temperature", "rising linearly": a form of change.
            for (std::size_t k = key; k < m; ++k) {
                if (!is_one_of(raw[k], form_words)) continue;
                const bool of_change = (k + 1 < m && (raw[k + 1] == "in" || raw[k + 1] == "with")) ||
                    (k > 0 && is_one_of(raw[k - 1], changing_words));
                if (of_change && !texts_say(own, norm[k]))
                    return "the question says '" + said + "', which is another model than this capability's (" +
                        p.name + ")";
            }
        }
        return std::nullopt;
    }

    // A clause with no value in it, in words split at hyphens, as written and
    // normalised, with their token; and whether a comma opens it.
    struct PlainClause {
        std::size_t from = 0;
        std::size_t to = 0;
        bool after_comma = false;
        std::vector<std::string> raw;
        std::vector<std::string> norm;
        std::vector<std::size_t> at;
    };

    std::vector<PlainClause> plain_clauses() const {
        std::vector<PlainClause> clauses;
        const std::size_t n = q_.tokens.size();
        std::size_t from = 0;
        // "surface 2 m above the inlet but the level fluctuating": what "but"
        // adds to a stated value is a clause of its own, as after a comma.
        const auto but = [&](std::size_t k) {
            return q_.tokens[k].kind == TokenKind::Word && q_.tokens[k].lower == "but";
        };
        for (std::size_t k = 0; k <= n; ++k) {
            if (k < n) {
                const QuestionToken& t = q_.tokens[k];
                if (!but(k) && (t.kind != TokenKind::Punct ||
                                !(t.text == "," || t.text == ";" || t.text == "." || t.text == "?" ||
                                  t.text == "!" || t.text == ":")))
                    continue;
            }
            if (k > from && !holds_value(from, k)) {
                PlainClause c{from, k, from > 0 && (q_.tokens[from - 1].text == "," || but(from - 1)), {}, {}, {}};
                for (std::size_t j = from; j < k; ++j) {
                    const QuestionToken& t = q_.tokens[j];
                    if (t.kind != TokenKind::Word || (j < q_.unit_text.size() && q_.unit_text[j])) continue;
                    for (std::string_view word : split(t.lower, '-')) {
                        if (word.empty()) continue;
                        c.raw.emplace_back(word);
                        c.norm.push_back(normalize_word(strings::without(word, '\'')));
                        c.at.push_back(j);
                    }
                }
                if (!c.raw.empty()) clauses.push_back(std::move(c));
            }
            from = k + 1;
        }
        return clauses;
    }

    std::string clause_text(const PlainClause& c) const {
        std::string said;
        for (std::size_t k = c.from; k < c.to; ++k)
            said += (said.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
        return said;
    }

    // The one input some words of a clause name: by its symbol as written, or
    // by a meaning that holds all the words, else all but those of the thing
    // behind it ("the steam pressure", "the feed rate") or of a substance
    // ("the water flow" of a coolant flow), else by the kind of a flow.
    // None where a result is named: the capability lets that change.
    const pack::InputSpec* named_input(const std::vector<std::string>& words,
                                       const std::vector<std::size_t>& tokens) const {
        const pack::Procedure& p = q_.procedure;
        const pack::InputSpec* by_symbol = nullptr;
        for (std::size_t k : tokens) {
            for (const pack::OutputSpec& out : p.outputs)
                if (q_.tokens[k].text == out.symbol) return nullptr;
            for (const pack::InputSpec& in : p.inputs)
                if (q_.tokens[k].text == in.symbol) {
                    if (by_symbol && by_symbol != &in) return nullptr;
                    by_symbol = &in;
                }
        }
        if (by_symbol) return by_symbol;
        std::vector<std::vector<std::string>> tries = {words, {}, {}};
        for (const std::string& w : words) {
            if (is_one_of(w, behind_words)) continue;
            tries[1].push_back(w);
            if (!is_substance_word(w)) tries[2].push_back(w);
        }
        for (const std::vector<std::string>& t : tries) {
            if (t.empty()) continue;
            const auto holds = [&](const std::string& meaning) {
                const std::vector<std::string> m = text_pieces(meaning);
                return std::all_of(t.begin(), t.end(), [&](const std::string& w) { return text_says(m, w); });
            };
            if (std::any_of(p.outputs.begin(), p.outputs.end(),
                            [&](const pack::OutputSpec& out) { return holds(out.meaning); }))
                return nullptr;
            const pack::InputSpec* found = nullptr;
            for (const pack::InputSpec& in : p.inputs) {
                if (!holds(in.meaning)) continue;
                if (found) return nullptr;
                found = &in;
            }
            if (found) return found;
        }
        // "the flow fluctuating" where the capability takes a velocity.
        if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return w == "flow" || w == "feed"; })) {
            const pack::InputSpec* found = nullptr;
            for (const pack::InputSpec& in : p.inputs) {
                if (in.kind.find("flow") == std::string::npos && in.kind != "speed" && in.kind != "velocity") continue;
                if (found) return nullptr;
                found = &in;
            }
            return found;
        }
        return nullptr;
    }

    // "Find T, the steam temperature fluctuating", "Find q, pe declining",
    // "Find X, the feed flow unsteady": a phrase after a comma that says an
    // input does not hold its value. The capability takes one value of it
    // for the whole process, so the stated one answers another problem. A
    // value the capability has at a start or an end ("the initial rate") or
    // gives as a result ("the temperature rising") changes in it anyway.
    std::optional<ConditionDoubt> unsteady_input() const {
        static constexpr std::array<std::string_view, 5> denying = {"non", "not", "no", "never", "without"};
        static constexpr std::array<std::string_view, 2> stream_points = {"inlet", "entering"};
        for (const PlainClause& c : plain_clauses()) {
            if (!c.after_comma) continue;
            const std::size_t m = c.raw.size();
            std::size_t key = 0;
            while (key < m && !is_one_of(c.raw[key], unsteady_words)) ++key;
            if (key == 0 || key == m) continue;
            if (std::any_of(c.raw.begin(), c.raw.end(), [](const std::string& w) { return is_one_of(w, denying); }))
                continue;
            std::vector<std::string> subject;
            std::vector<std::size_t> subject_at;
            const auto symbol = [&](std::size_t token) {
                return std::any_of(q_.procedure.inputs.begin(), q_.procedure.inputs.end(),
                                   [&](const pack::InputSpec& in) { return q_.tokens[token].text == in.symbol; });
            };
            for (std::size_t j = 0; j < key; ++j) {
                if ((is_stop_word(c.norm[j]) || is_one_of(c.norm[j], carrying_words)) && !symbol(c.at[j])) continue;
                subject.push_back(c.norm[j]);
                subject_at.push_back(c.at[j]);
            }
            // A name, not a sentence of its own.
            if (subject.empty() || subject.size() > 4) continue;
            const pack::InputSpec* spec = named_input(subject, subject_at);
            if (!spec) continue;
            // "coolant inlet temperature": a stream's value where it enters
            // holds over the process; "initial", "final" and the like do not.
            // The name of the value only: what follows a colon or a bracket
            // tells how it is made ("recycled flow divided by the flow
            // leaving the system").
            const std::vector<std::string> meaning =
                text_pieces(spec->meaning.substr(0, spec->meaning.find_first_of(":(")));
            if (std::any_of(meaning.begin(), meaning.end(), [](const std::string& w) {
                    return is_one_of(w, state_words) && !is_one_of(w, stream_points);
                }))
                continue;
            return ConditionDoubt{"the question says '" + clause_text(c) +
                                      "', while this capability takes one steady value of " + spec->symbol + ", the " +
                                      spec->meaning,
                                  {spec->symbol}};
        }
        return std::nullopt;
    }

    // "the agitator stopped", "the coil partly uncovered", "the bed
    // fluidised": a state of the equipment that voids what the capability
    // takes for granted, or the value it says is the working one (see
    // voiding_states). A capability whose own words name the state ("a
    // fluidised bed" where it is about fluidisation) is not voided by it.
    std::optional<ConditionDoubt> voiding_state() const {
        static constexpr std::array<std::string_view, 7> denying = {"non",    "not",   "no",    "never",
                                                                    "before", "until", "unless"};
        const pack::Procedure& p = q_.procedure;
        // What the capability takes for granted is said in its name and
        // assumptions.
        const auto own_says = [&](std::string_view word) { return texts_say(model_, word); };
        const auto own_starts = [&](std::string_view start) {
            for (const std::vector<std::string>& text : vocabulary_)
                for (const std::string& w : text)
                    if (w.starts_with(start)) return true;
            return false;
        };
        for (const PlainClause& c : plain_clauses()) {
            if (std::any_of(c.raw.begin(), c.raw.end(), [](const std::string& w) { return is_one_of(w, denying); }))
                continue;
            const std::size_t m = c.raw.size();
            for (const VoidingState& v : voiding_states()) {
                std::size_t part = 0;
                while (part < m && std::find(v.parts.begin(), v.parts.end(), c.norm[part]) == v.parts.end()) ++part;
                if (part == m) continue;
                std::optional<std::size_t> state;
                for (std::string_view spelling : v.states)
                    if (!state)
                        state = find_spelling(
                            m, [&](std::size_t i) -> const std::string& { return c.raw[i]; }, spelling);
                // The state said of the part: right after it, or before it
                // ("a fluidised bed").
                if (!state || (*state > part + 3) || (*state < part && part - *state > 1)) continue;
                if (!v.needs.empty() && std::none_of(v.needs.begin(), v.needs.end(), own_says)) continue;
                if (!v.unless.empty() && own_starts(v.unless)) continue;
                std::vector<const pack::InputSpec*> voided;
                if (!v.value.empty()) {
                    for (const pack::InputSpec& in : p.inputs)
                        if (text_says(text_pieces(in.meaning), v.value)) voided.push_back(&in);
                    if (voided.empty()) continue;
                } else if (v.needs.empty()) {
                    // "the steam valve throttled": the input the words
                    // before the part name.
                    std::vector<std::string> before;
                    std::vector<std::size_t> before_at;
                    for (std::size_t j = 0; j < part && j < *state; ++j) {
                        if (is_stop_word(c.norm[j])) continue;
                        before.push_back(c.norm[j]);
                        before_at.push_back(c.at[j]);
                    }
                    const pack::InputSpec* spec = before.empty() ? nullptr : named_input(before, before_at);
                    if (!spec) continue;
                    voided.push_back(spec);
                }
                std::string text = "the question says '" + clause_text(c) + "', " + std::string(v.because);
                std::vector<std::string> symbols;
                std::string listed;
                for (const pack::InputSpec* in : voided) {
                    symbols.push_back(in->symbol);
                    listed += (listed.empty() ? "" : "; ") + in->symbol + " is the " + in->meaning;
                }
                if (!listed.empty()) text += " (" + listed + ")";
                return ConditionDoubt{std::move(text), std::move(symbols)};
            }
        }
        return std::nullopt;
    }

    // The token at `k` is the value an assignment gives ("controller = PID").
    bool assigned_value(std::size_t k) const {
        return k > 0 && (q_.tokens[k - 1].text == "=" || q_.tokens[k - 1].text == ":");
    }

    // A type named in words against the values the question gives: "PI
    // controller" with a derivative time, "P-only controller" with an
    // integral time, "Ziegler-Nichols PI" with controller = PID, "Flat plate"
    // with geometry = sphere. Either the name or the value is not what the
    // person means, and each gives another answer.
    std::optional<ConditionDoubt> named_type() const {
        const std::size_t n = q_.tokens.size();
        // A choice of type or correlation given a value, and another of its
        // choices named in the words.
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (spec.type != "choice") continue;
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (!text_says(meaning, "type") && !text_says(meaning, "correlation")) continue;
            auto it = q_.values.find(spec.symbol);
            if (it == q_.values.end()) continue;
            const auto* given = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!given) continue;
            for (const std::string& choice : spec.choices) {
                if (choice == given->value) continue;
                const std::vector<std::string_view> words = split(choice, '_');
                for (std::size_t k = 0; k + words.size() <= n; ++k) {
                    if (assigned(k) || assigned_value(k)) continue;
                    bool same = true;
                    for (std::size_t w = 0; w < words.size() && same; ++w) {
                        const QuestionToken& t = q_.tokens[k + w];
                        const std::string_view first = split(t.text, '-').front();
                        // "PI" is the type; "pi" a number or a symbol.
                        same = t.kind == TokenKind::Word &&
                            (py::lower_text(words[w]) == words[w] ? py::lower_text(first) == words[w]
                                                                  : first == words[w]);
                    }
                    if (!same) continue;
                    // "PID minus the D term" names the PI given.
                    if (!controller_type_at(q_.tokens, k).empty() &&
                        controller_change(q_.tokens, k).left == py::upper_text(given->value))
                        continue;
                    // "P" alone is a type only before "controller" or "-only".
                    if (choice.size() == 1 && q_.tokens[k].text == choice &&
                        (k + 1 >= n || (q_.tokens[k + 1].lower != "controller" && q_.tokens[k + 1].lower != "control")))
                        continue;
                    std::string said;
                    for (std::size_t w = 0; w < words.size(); ++w) said += (w ? " " : "") + q_.tokens[k + w].text;
                    return ConditionDoubt{"the question says '" + said + "', but " + spec.symbol + " = " + given->value,
                                          {spec.symbol}};
                }
            }
        }
        // A controller named by its actions, against the times given for
        // the actions it lacks.
        const pack::InputSpec* integral = nullptr;
        const pack::InputSpec* derivative = nullptr;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (!text_says(meaning, "time")) continue;
            if (text_says(meaning, "integral")) integral = &spec;
            if (text_says(meaning, "derivative")) derivative = &spec;
        }
        if (!integral && !derivative) return std::nullopt;
        const auto stated = [&](const pack::InputSpec* spec) -> std::optional<double> {
            if (!spec) return std::nullopt;
            for (const PlacedValue& placed : q_.placed)
                if (placed.symbol == spec->symbol && q_.tokens[placed.position].kind == TokenKind::Number)
                    return q_.tokens[placed.position].number;
            return std::nullopt;
        };
        for (std::size_t k = 0; k < n; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || assigned(k) || assigned_value(k)) continue;
            const std::vector<std::string_view> pieces = split(t.text, '-');
            const bool only = pieces.size() > 1 && py::lower_text(pieces[1]) == "only";
            const bool before_controller =
                k + 1 < n && (q_.tokens[k + 1].lower == "controller" || q_.tokens[k + 1].lower == "control");
            std::string_view type = pieces.front();
            if (type == "P" && !only && !before_controller) continue;
            // "a PID minus the D term" is a PI.
            const std::string left = controller_change(q_.tokens, k).left;
            if (!controller_type_at(q_.tokens, k).empty()) type = left;
            if (type != "P" && type != "PI" && type != "PD") continue;
            const bool has_integral = type == "PI";
            const bool has_derivative = type == "PD";
            const auto against = [&](const pack::InputSpec* spec) -> std::optional<ConditionDoubt> {
                const std::optional<double> x = stated(spec);
                if (!x || *x == 0.0) return std::nullopt;
                return ConditionDoubt{"the question says '" + t.text + "', but " + spec->symbol + " = " +
                                          num::float_repr(*x) + " is the " + spec->meaning,
                                      {spec->symbol}};
            };
            if (!has_derivative)
                if (auto d = against(derivative)) return d;
            if (!has_integral)
                if (auto d = against(integral)) return d;
        }
        return std::nullopt;
    }

    // "half full", "three-quarters full", "80 % full", "half-filled", "at
    // 50 % level", "at a level of 60 %", "filled to 60 %" after a value and
    // its unit, in the same sentence and before the next value: the value is
    // the size of the vessel, of which the liquid in it is a share.
    std::optional<std::string> part_full_after(std::size_t position) const {
        const std::size_t n = q_.tokens.size();
        for (std::size_t k = position + 1, seen = 0; k < n && seen < 8; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (k < q_.unit_text.size() && q_.unit_text[k]) continue;
            ++seen;
            if (t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" || t.kind == TokenKind::List ||
                assigned(k))
                return std::nullopt;
            if (t.kind != TokenKind::Word) continue;
            // "10 m3 of liquid at 50 % level": the value is the contents'.
            if (seen == 1 && t.lower == "of" && k + 1 < n &&
                (q_.tokens[k + 1].lower == "liquid" || is_material_name(q_.tokens[k + 1].lower)))
                return std::nullopt;
            const std::vector<std::string_view> pieces = split(t.lower, '-');
            if (!is_one_of(pieces.back(), fill_words)) continue;
            if (auto w = fill_share_at(k)) return w;
            // "completely full" says the vessel holds its size; a level or a
            // filling said without a share says nothing of it.
            if (pieces.back() == "full") return std::nullopt;
        }
        return std::nullopt;
    }

    // "half full", "80 % full", "half-filled", "at 70 % level", "at a level
    // of 60 %", "filled to 60 %": the share of its size a vessel holds, said
    // by the word at `k`; the words that say it, else none.
    std::optional<std::string> fill_share_at(std::size_t k) const {
        // "partly full", "part-filled", "partially filled": a share not
        // told, which still makes the value the vessel's size.
        static constexpr std::array<std::string_view, 8> shares = {"half",    "third", "thirds",    "quarter",
                                                                   "quarters", "part",  "partly", "partially"};
        static constexpr std::array<std::string_view, 6> untold = {"given", "known", "stated",
                                                                   "specified", "recorded", "measured"};
        // "at an unknown level", "level uncertain", "a varying level": a
        // level the question does not pin down.
        static constexpr std::array<std::string_view, 11> unsure_level = {
            "unknown",   "unmeasured", "unstated", "unspecified", "uncertain", "undetermined",
            "unrecorded", "untold",    "variable", "varying",     "fluctuating"};
        // "level somewhere near 80 %", "filled to about half": hedge words
        // between a level or a filling and the share it names.
        static constexpr std::array<std::string_view, 17> hedges = {
            "somewhere", "near",  "about",    "around",   "roughly", "approximately", "approx", "nearly", "almost",
            "close",     "to",    "some",     "perhaps",  "maybe",   "possibly",      "probably", "~"};
        const std::size_t n = q_.tokens.size();
        const QuestionToken& t = q_.tokens[k];
        if (t.kind != TokenKind::Word) return std::nullopt;
        const std::vector<std::string_view> pieces = split(t.lower, '-');
        // "not full", "not completely full", "never filled", "not empty",
        // "less than full", "under-filled": the vessel holds less than its
        // size, or some amount the question does not tell.
        if (pieces.back() == "full" || pieces.back() == "filled" || pieces.back() == "empty") {
            static constexpr std::array<std::string_view, 10> adverbs = {
                "completely", "quite", "entirely", "fully", "totally", "always", "kept", "run", "be", "been"};
            std::size_t j = k;
            while (j > 0 && j + 2 > k && is_one_of(q_.tokens[j - 1].lower, adverbs)) --j;
            const auto said_from = [&](std::size_t from) {
                std::string said;
                for (std::size_t m = from; m <= k; ++m) said += (m > from ? " " : "") + q_.tokens[m].lower;
                return said;
            };
            if (j > 0 && (q_.tokens[j - 1].lower == "not" || q_.tokens[j - 1].lower == "never"))
                return said_from(j - 1);
            if (j > 1 && q_.tokens[j - 2].lower == "less" && q_.tokens[j - 1].lower == "than")
                return said_from(j - 2);
            if (pieces.size() > 1 && (pieces.front() == "under" || pieces.front() == "un")) return t.lower;
        }
        if (t.lower == "underfilled" || t.lower == "unfilled") return t.lower;
        // "at an unknown level", "an unknown liquid level".
        if (t.lower == "level" && k >= 1) {
            const std::size_t j = k >= 2 && q_.tokens[k - 1].lower == "liquid" ? k - 2 : k - 1;
            if (is_one_of(q_.tokens[j].lower, unsure_level)) return q_.tokens[j].lower + " level";
        }
        // "liquid level not given", "level unknown": the vessel holds an
        // amount the question does not tell, so its size is no contents.
        // "The liquid level is not given", "level was unknown" say the same.
        if (t.lower == "level" && k + 1 < n) {
            const bool verb = q_.tokens[k + 1].lower == "is" || q_.tokens[k + 1].lower == "was";
            const std::size_t j = verb ? k + 2 : k + 1;
            const std::string said = verb ? "level " + q_.tokens[k + 1].lower + " " : "level ";
            if (j < n && is_one_of(q_.tokens[j].lower, unsure_level)) return said + q_.tokens[j].lower;
            if (j + 1 < n && q_.tokens[j].lower == "not" && is_one_of(q_.tokens[j + 1].lower, untold))
                return said + "not " + q_.tokens[j + 1].lower;
        }
        const auto percent_at = [&](std::size_t j) {
            return j + 1 < n && q_.tokens[j].kind == TokenKind::Number &&
                (q_.tokens[j + 1].text == "%" || q_.tokens[j + 1].lower == "percent");
        };
        if (!is_one_of(pieces.back(), fill_words)) return std::nullopt;
        if (pieces.size() > 1 && is_one_of(pieces[pieces.size() - 2], shares)) return t.lower;
        // "filled to half", "full to 60 %", "level of 60 %", "level 80 %",
        // "level somewhere near 80 %", "filled to about 60 %": the share
        // after, hedged or not.
        const bool level = pieces.back() == "level";
        const std::string_view link = level ? "of" : "to";
        std::size_t j = k + 1;
        std::string said = t.lower;
        if (j < n && (q_.tokens[j].lower == link || (level && (q_.tokens[j].lower == "at" || q_.tokens[j].lower == "is" ||
                                                               q_.tokens[j].lower == "was"))))
            said += " " + q_.tokens[j++].lower;
        const bool linked = j > k + 1 || level;
        while (j < n && j < k + 5 && is_one_of(q_.tokens[j].lower, hedges)) said += " " + q_.tokens[j++].text;
        if (linked && j < n) {
            if (is_one_of(split(q_.tokens[j].lower, '-').back(), shares)) return said + " " + q_.tokens[j].lower;
            if (percent_at(j)) return said + " " + q_.tokens[j].text + " " + q_.tokens[j + 1].text;
            // "level around 3/4": a share written as a fraction, read as
            // one number or left as its digits and the slash.
            if (q_.tokens[j].kind == TokenKind::Number && !q_.tokens[j].quotient.empty())
                return said + " " + q_.tokens[j].quotient;
            if (j + 2 < n && q_.tokens[j].kind == TokenKind::Number && q_.tokens[j + 1].text == "/" &&
                !q_.tokens[j + 1].space_before && !q_.tokens[j + 2].space_before &&
                q_.tokens[j + 2].kind == TokenKind::Number)
                return said + " " + q_.tokens[j].text + "/" + q_.tokens[j + 2].text;
        }
        if (k == 0) return std::nullopt;
        const QuestionToken& before = q_.tokens[k - 1];
        if (is_one_of(split(before.lower, '-').back(), shares) || before.text == "%" || before.lower == "percent")
            return (before.text == "%" && k >= 2 ? q_.tokens[k - 2].text + " " : std::string()) + before.lower + " " +
                t.lower;
        return std::nullopt;
    }

    // "a 20 m3 tank, ...; normally run at 70 % level": the size of a
    // vessel, and a share of it that the vessel holds said anywhere else in
    // the question. A volume set by its symbol, or said of the liquid
    // ("20 m3 of liquid"), is the contents'.
    std::optional<std::string> part_full_elsewhere(std::size_t position) const {
        // A reactor named by its kind ("a 12 m3 CSTR", "a 5 m3 kettle") is a
        // vessel as well.
        static constexpr std::array<std::string_view, 16> vessels = {
            "tank", "tanks", "vessel", "vessels", "reactor", "reactors", "drum",    "drums",
            "vat",  "vats",  "cstr",   "cstrs",   "pfr",     "pfrs",     "kettle", "kettles"};
        const std::size_t n = q_.tokens.size();
        if (position >= n || q_.tokens[position].kind != TokenKind::Number) return std::nullopt;
        std::size_t after = position + 1;
        while (after < n && after < q_.unit_text.size() && q_.unit_text[after]) ++after;
        const auto vessel_word = [&](std::size_t k) {
            return k < n && q_.tokens[k].kind == TokenKind::Word &&
                is_one_of(split(q_.tokens[k].lower, '-').back(), vessels);
        };
        // "a 20 m3 tank", "a tank of 20 m3".
        const bool size = vessel_word(after) ||
            (position >= 2 && q_.tokens[position - 1].lower == "of" && vessel_word(position - 2));
        if (!size) return std::nullopt;
        for (std::size_t k = 0; k < n; ++k) {
            if (k >= position && k < after) continue;
            if (auto w = fill_share_at(k)) return w;
        }
        return std::nullopt;
    }

    // The vessels whose size a liquid-full clause after it makes the
    // liquid's volume ("a 20 m3 vessel, liquid full").
    static constexpr std::array<std::string_view, 8> held_vessels = {"tank",    "vessel", "reactor", "drum",
                                                                     "kettle", "vat",    "cstr",    "pfr"};

    std::optional<std::size_t> liquid_full_at(std::size_t k) const {
        return liquid_full_end(q_.tokens, q_.unit_text, k);
    }

    // A clause that says no more than that the vessel is liquid full
    // ("A 25 m3 CSTR, liquid full; ..."), of a capability whose volume is
    // the liquid held and is stated: the stated size is that volume.
    bool liquid_full_clause(std::size_t first, std::size_t to) const {
        const std::optional<std::size_t> end = liquid_full_at(first);
        if (!end || *end != to) return false;
        return std::any_of(q_.placed.begin(), q_.placed.end(), [&](const PlacedValue& placed) {
            const pack::InputSpec* spec = input(placed.symbol);
            return spec && spec->kind == "volume" && q_.tokens[placed.position].kind == TokenKind::Number;
        });
    }

    // "a run of 2000 s ... C after the first half of the run", "a 4 h batch
    // ... after a quarter of the batch": the value is said of a whole of
    // which the question takes a share elsewhere, so the value asked for
    // is of that share, not of the whole. The share and its words, else none.
    std::optional<std::string> share_of_named_whole(std::size_t position) const {
        static constexpr std::array<std::string_view, 9> shares = {
            "half", "third", "thirds", "quarter", "quarters", "fifth", "fifths", "tenth", "tenths"};
        static constexpr std::array<std::string_view, 4> determiners = {"the", "its", "this", "that"};
        const std::size_t n = q_.tokens.size();
        const auto word = [&](std::size_t k) -> std::string_view {
            return k < n && q_.tokens[k].kind == TokenKind::Word ? std::string_view(q_.tokens[k].lower) : "";
        };
        // The noun the value names: "run of 2000 s", "batch time 4 h", "a
        // 2000 s run".
        std::size_t named = n;
        if (position >= 2 && word(position - 1) == "of" && !word(position - 2).empty() &&
            !is_stop_word(word(position - 2)))
            named = position - 2;
        else if (position >= 1 && !word(position - 1).empty() && !is_stop_word(word(position - 1)) &&
                 !assigned(position - 1))
            named = position - 1;
        if (named == n) {
            std::size_t k = position + 1;
            while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
            if (k > position + 1 && !word(k).empty() && !is_stop_word(word(k)) && !assigned(k)) named = k;
        }
        if (named == n) return std::nullopt;
        const std::string noun = normalize_word(q_.tokens[named].lower);
        for (std::size_t k = 2; k < n; ++k) {
            if (k == named || word(k).empty() || normalize_word(word(k)) != noun) continue;
            std::size_t j = k;
            // "half of the batch time" for "batch time 4 h": the same words
            // before the noun.
            for (std::size_t m = named; m > 0 && j > 1 && !word(m - 1).empty() && word(m - 1) == word(j - 1) &&
                 !is_stop_word(word(m - 1));
                 --m)
                --j;
            if (is_one_of(word(j - 1), determiners)) --j;
            if (j >= 1 && word(j - 1) == "of") --j;
            if (j == k || j == 0) continue;
            std::size_t start = j - 1;
            const bool share_word = is_one_of(split(word(start), '-').back(), shares);
            const bool percent = (q_.tokens[start].text == "%" || word(start) == "percent") && start >= 1 &&
                q_.tokens[start - 1].kind == TokenKind::Number;
            if (!share_word && !percent) continue;
            if (percent) --start;
            // "the first half", "the last third".
            if (start >= 1 && is_one_of(word(start - 1), std::array<std::string_view, 3>{"first", "second", "last"}))
                --start;
            std::string said;
            for (std::size_t i = start; i <= k; ++i) said += (said.empty() ? "" : " ") + q_.tokens[i].text;
            return said;
        }
        return std::nullopt;
    }

    // "would be 1", "would have been 1" right before a value, or the value
    // in the clause after "if ... were".
    std::optional<std::string> hypothetical_before(std::size_t position) const {
        static constexpr std::array<std::string_view, 3> modals = {"would", "could", "might"};
        const auto before = [&](std::size_t back) -> std::string_view {
            return back <= position ? std::string_view(q_.tokens[position - back].lower) : "";
        };
        std::string_view modal;
        if (before(1) == "be") modal = before(2);
        else if (before(1) == "been" && before(2) == "have") modal = before(3);
        if (is_one_of(modal, modals)) return std::string(modal) + " be";
        // "if the conversion were 0.9" states the question's own case; the
        // clause after the comma is what holds in the supposed one.
        bool comma = false;
        bool were = false;
        for (std::size_t k = position; k-- > 0;) {
            const QuestionToken& t = q_.tokens[k];
            if (t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" || t.text == ":") break;
            if (t.text == ",") comma = true;
            if (t.lower == "were" && comma) were = true;
            if (t.lower == "if" && were) return std::string("if ... were");
        }
        return std::nullopt;
    }

    // The word, when the meaning joins it with another by "and" ("the fuel
    // and air"): a value said of it alone leaves the other unstated.
    static std::optional<std::string> one_of_a_pair(const std::vector<std::string>& meaning,
                                                    const std::vector<std::string>& said) {
        const auto says = [&](const std::string& w) { return std::find(said.begin(), said.end(), w) != said.end(); };
        for (std::size_t k = 0; k + 2 < meaning.size(); ++k) {
            if (meaning[k + 1] != "and" || is_stop_word(meaning[k]) || is_stop_word(meaning[k + 2])) continue;
            if (says(meaning[k]) != says(meaning[k + 2])) return says(meaning[k]) ? meaning[k] : meaning[k + 2];
        }
        return std::nullopt;
    }

    // "air preheated to 600 K", "combustion air at 500 K", "T_in(air) = 700
    // K", "air inlet temperature 600 K" for the "temperature of the fuel and
    // air entering": the value is said of one of the two streams the input
    // is of, and the other's is not stated ("fuel and air both at 600 K",
    // "reactants at 600 K" say both). The words read are those that name
    // what the value is of, right before it: a bracket after its symbol, or
    // the words before a linking "to", "at", "of" or the value itself.
    std::optional<std::string> one_stream_of_pair(const pack::InputSpec& spec, std::size_t position) const {
        if (position < 2) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        std::vector<std::string> said;
        std::size_t k = position - 1;
        if (q_.tokens[k].text == "=" && k >= 3 && q_.tokens[k - 1].text == ")") {
            // "T_in(air) = 700 K": the bracket after the symbol.
            for (std::size_t j = k - 1; j-- > 0 && q_.tokens[j].text != "(";)
                if (q_.tokens[j].kind == TokenKind::Word) said.push_back(normalize_word(q_.tokens[j].lower));
        } else {
            if (q_.tokens[k].kind != TokenKind::Word || !is_one_of(q_.tokens[k].lower, pair_links)) ++k;
            for (std::size_t j = k; j-- > 0 && said.size() < 5;) {
                const QuestionToken& t = q_.tokens[j];
                // "fuel and air at": an "and" joins the two here.
                if (t.kind != TokenKind::Word || assigned(j) || (is_separator(j) && t.lower != "and")) break;
                said.push_back(normalize_word(t.lower));
            }
        }
        const std::optional<std::string> w = one_of_a_pair(meaning, said);
        if (!w || meaning.empty()) return std::nullopt;
        std::string value = q_.tokens[position].text;
        for (std::size_t j = position + 1; j < q_.tokens.size() && j < q_.unit_text.size() && q_.unit_text[j]; ++j)
            value += (q_.tokens[j].space_before ? " " : "") + q_.tokens[j].text;
        return "the question gives the " + *w + "'s " + meaning.front() + " (" + value + "), not the " + spec.meaning;
    }

    // "25 % excess fuel", "25 % excess steam" where the input is the excess
    // air: the words after the value say what it is an excess of.
    std::optional<std::string> excess_of_another(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        const auto at = std::find(meaning.begin(), meaning.end(), "excess");
        if (at == meaning.end() || at + 1 == meaning.end()) return std::nullopt;
        const std::size_t n = q_.tokens.size();
        std::size_t k = placed.position + 1;
        while (k < n &&
               ((k < q_.unit_text.size() && q_.unit_text[k]) || q_.tokens[k].text == "%" ||
                q_.tokens[k].lower == "percent"))
            ++k;
        if (k + 1 >= n || q_.tokens[k].lower != "excess" || q_.tokens[k + 1].kind != TokenKind::Word)
            return std::nullopt;
        const std::string w = normalize_word(q_.tokens[k + 1].lower);
        if (w == *(at + 1) || is_stop_word(w)) return std::nullopt;
        return "the question says 'excess " + q_.tokens[k + 1].text + "' of " + spec->symbol + ", which is the " +
            spec->meaning;
    }

    // "of (the) <part>" right after a value and its unit names what the
    // value is of. Where the input's meaning names its own stream or part
    // ("feed mole fractions", "temperature of the fuel and air", "of G(s)",
    // "total compressibility") and the words name another, the value is not
    // the input's. A phase said of a stream ("of vapour" after a feed flow)
    // may well be the stream's own phase, unless the capability's other
    // quantities are of that phase or the input is itself of another phase.
    std::optional<std::string> of_another_part(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec) return std::nullopt;
        const std::size_t n = q_.tokens.size();
        std::size_t k = placed.position + 1;
        while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
        if (k + 1 >= n || q_.tokens[k].lower != "of") return std::nullopt;
        std::size_t j = k + 1;
        if (q_.tokens[j].lower == "the" || q_.tokens[j].lower == "a" || q_.tokens[j].lower == "an") ++j;
        std::vector<std::string> said;
        std::string text = "of";
        for (; j < n && j < k + 6 && said.size() < 3; ++j) {
            const QuestionToken& t = q_.tokens[j];
            if (t.kind != TokenKind::Word || t.lower == "and" || is_separator(j) || assigned(j)) break;
            for (std::string_view piece : split(t.lower, '-')) said.push_back(normalize_word(piece));
        }
        for (std::size_t r = k + 1; r < j; ++r) text += " " + q_.tokens[r].text;
        // "at 95 °C of a liquid with 40 mol% benzene, the rest toluene": the
        // stream whose composition is read right after, whose value this is.
        {
            std::size_t at = j;
            if (at + 1 < n && (q_.tokens[at].lower == "with" || q_.tokens[at].lower == "of" ||
                               q_.tokens[at].lower == "containing"))
                ++at;
            if (at < n && q_.read_as_value && at < q_.read_as_value->size() && (*q_.read_as_value)[at] &&
                q_.tokens[at].kind == TokenKind::Number)
                return std::nullopt;
        }
        if (!another_part_named(*spec, q_.procedure, said)) return std::nullopt;
        return "the question says '" + text + "' of " + spec->symbol + ", which is the " + spec->meaning;
    }

    // "fuel = CH4, air = 1.2" for the excess air: a value written to a
    // word alone is that word's quantity. Where the input's meaning
    // qualifies the word as an excess the words do not say, the value may
    // be the whole (1.2 times the theoretical air, or the air supplied),
    // not the input. "air = 20 % excess" says the qualifier after the value.
    std::optional<std::string> unqualified_label(const PlacedValue& placed) const {
        static constexpr std::array<std::string_view, 1> changing = {"excess"};
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec || placed.position < 2 || q_.tokens[placed.position - 1].text != "=") return std::nullopt;
        const std::size_t k = placed.position - 2;
        const QuestionToken& label = q_.tokens[k];
        if (label.kind != TokenKind::Word || label.text == spec->symbol) return std::nullopt;
        if (k > 0 && q_.tokens[k - 1].kind == TokenKind::Word && !is_separator(k - 1)) return std::nullopt;
        const std::string word = normalize_word(label.lower);
        const std::vector<std::string> own = text_pieces(spec->meaning);
        std::vector<std::string> qualifiers;
        for (std::size_t j = 1; j < own.size(); ++j)
            if (own[j] == word && !is_stop_word(own[j - 1])) qualifiers.push_back(own[j - 1]);
        const auto [first, last] = value_phrase(placed.position);
        for (const std::string& w : range_words(placed.position, last, false, placed.position))
            if (std::find(qualifiers.begin(), qualifiers.end(), w) != qualifiers.end()) return std::nullopt;
        std::string meaning;
        for (const pack::InputSpec& other : q_.procedure.inputs)
            if (other.symbol == label.text) meaning = other.meaning;
        for (const pack::OutputSpec& out : q_.procedure.outputs)
            if (out.symbol == label.text) meaning = out.meaning;
        for (const std::string& q : qualifiers) {
            if (!is_one_of(q, changing)) continue;
            std::string said = "the question writes '" + label.text + " = " + q_.tokens[placed.position].text +
                "', which does not say '" + q + "'";
            if (!meaning.empty()) said += " (" + label.text + " is the " + meaning + ")";
            return said + "; " + spec->symbol + " is the " + spec->meaning;
        }
        return std::nullopt;
    }

    // "q = 0.001 m^3/s of gas" for a capability of a liquid or a slightly
    // compressible fluid: a gas's flow obeys other equations.
    std::optional<std::string> gas_for_a_liquid(std::size_t position) const {
        std::size_t k = position + 1;
        while (k < q_.tokens.size() && q_.unit_text[k]) ++k;
        if (k + 1 >= q_.tokens.size() || q_.tokens[k].lower != "of") return std::nullopt;
        const std::string& phase = q_.tokens[k + 1].lower;
        if (phase != "gas" && phase != "vapour" && phase != "vapor") return std::nullopt;
        std::string own = py::lower_text(q_.procedure.name);
        for (const std::string& a : q_.procedure.assumptions) own += " " + py::lower_text(a);
        // A well test read without pseudo-pressures (its permeability from
        // q mu / (m h)) is of a liquid, unless its words say gas.
        const bool well_test = py::lower_text(q_.procedure.topic).find("well test") != std::string::npos;
        if (well_test)
            for (const pack::InputSpec& spec : q_.procedure.inputs) own += " " + py::lower_text(spec.meaning);
        const bool liquid = well_test || own.find("liquid") != std::string::npos ||
            own.find("slightly compressible") != std::string::npos;
        if (!liquid || own.find("gas") != std::string::npos || own.find("vapo") != std::string::npos)
            return std::nullopt;
        return "of " + q_.tokens[k + 1].text;
    }

    // "CA0 = 1000 mol/m^3 of A and B": one number stated for two species is
    // the mixture's, not the one species' the input is of.
    std::optional<std::string> of_several_species(std::size_t position) const {
        if (q_.tokens[position].kind != TokenKind::Number) return std::nullopt;
        std::size_t k = position + 1;
        while (k < q_.tokens.size() && q_.unit_text[k]) ++k;
        if (k + 3 >= q_.tokens.size() || q_.tokens[k].lower != "of" || !is_species_letter(q_.tokens[k + 1].text) ||
            (q_.tokens[k + 2].lower != "and" && q_.tokens[k + 2].text != ",") ||
            !is_species_letter(q_.tokens[k + 3].text))
            return std::nullopt;
        return "of " + q_.tokens[k + 1].text + " and " + q_.tokens[k + 3].text;
    }

    // "C = 233.426 with P in mmHg", "for log10 with P in mmHg": words that
    // only restate the convention the choice inputs were read as
    // ("mmHg_degC", "log10"), each unit one of its pieces. A unit of another
    // convention ("with T in K" beside "mmHg_degC") says something else.
    bool states_choice_convention(std::size_t from, std::size_t to) const {
        WordSet pieces;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (spec.type != "choice") continue;
            const auto it = q_.values.find(spec.symbol);
            if (it == q_.values.end()) continue;
            const auto* chosen = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!chosen) continue;
            const std::string lower = py::lower_text(chosen->value);
            pieces.insert(lower);
            for (std::string_view piece : split(lower, '_')) pieces.insert(std::string(piece));
        }
        if (pieces.empty()) return false;
        bool unit_stated = false;
        for (std::size_t j = from; j < to; ++j) {
            const QuestionToken& t = q_.tokens[j];
            if (t.kind == TokenKind::Punct && (t.text == "(" || t.text == ")" || t.text == ",")) continue;
            if (t.kind != TokenKind::Word) return false;
            if (pieces.contains(t.lower) || t.lower == "form" || t.lower == "with" || t.lower == "for") continue;
            // "P in mmHg", "T in °C": a quantity's unit that is a piece of a choice.
            if ((t.lower == "p" || t.lower == "t") && j + 2 < to && q_.tokens[j + 1].lower == "in")
                if (const std::optional<UnitReading> unit = read_unit_text(q_.tokens, j + 1)) {
                    std::string text = py::lower_text(without_white_space(unit->text));
                    if (text.starts_with("\u00b0")) text = "deg" + text.substr(std::string_view("\u00b0").size());
                    if (!pieces.contains(text)) return false;
                    unit_stated = true;
                    j += 1 + unit->count;
                    continue;
                }
            return false;
        }
        return unit_stated;
    }

    // Words right after a value and its unit that say what the value is:
    // its symbol restated with another sense ("with x in mass fractions",
    // "where dp is the radius of the particles", "with A as the stripping
    // factor"), the convention of another quantity it is written for ("with
    // T in degC" after heat-capacity coefficients), a unit it is read in
    // ("with Tc in degR"), the stream it is of ("for the steam"), a gauge
    // reading (", gauge"), the whole of which the input is a part ("(carrier
    // plus solute)") or a base the readings are taken from ("from a steady
    // 50 before the step"). Unless the words are those of the input's own
    // meaning, the value is not surely the input's. A clause with a value of
    // its own ("with cp_c = 4.18 kJ/(kg K)", "with 20 % excess air") tells
    // that value instead.
    std::optional<std::string> qualifying_clause(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec) return std::nullopt;
        const std::size_t n = q_.tokens.size();
        const auto unit_at = [&](std::size_t k) { return k < q_.unit_text.size() && q_.unit_text[k]; };
        const auto clause_end = [&](std::size_t k) {
            const std::string& t = q_.tokens[k].text;
            return q_.tokens[k].kind == TokenKind::Punct &&
                (t == "," || t == ";" || t == "." || t == "?" || t == "!" || t == ":");
        };
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        const auto said_of = [&](const std::string& said) {
            return "the question says '" + said + "' of " + spec->symbol + ", which is the " + spec->meaning;
        };
        std::size_t k = placed.position + 1;
        const std::size_t unit_from = k;
        while (k < n && unit_at(k)) ++k;
        const std::size_t unit_to = k;
        if (k >= n) return std::nullopt;
        // "(carrier plus solute)", "(solute included)": the whole of a
        // stream whose input is its part free of the named thing.
        if (q_.tokens[k].text == "(") {
            const std::string lower = py::lower_text(spec->meaning);
            const std::size_t free = lower.find("-free");
            std::string part;
            if (free != std::string::npos) {
                std::size_t b = free;
                while (b > 0 && std::isalpha(static_cast<unsigned char>(lower[b - 1]))) --b;
                part = normalize_word(lower.substr(b, free - b));
            }
            std::string said;
            bool names_part = false;
            bool without = false;
            for (std::size_t j = k + 1; j < n && j < k + 8 && q_.tokens[j].text != ")"; ++j) {
                said += (said.empty() ? "" : " ") + q_.tokens[j].text;
                for (std::string_view piece : split(q_.tokens[j].lower, '-')) {
                    const std::string w = normalize_word(piece);
                    if (!part.empty() && w == part) names_part = true;
                    if (is_one_of(w, free_words)) without = true;
                }
            }
            if (names_part && !without) return said_of(said);
            return std::nullopt;
        }
        // "Psat = [55, 30] kPa, gauge": a gauge reading said alone.
        if (q_.tokens[k].text == "," && k + 1 < n &&
            (q_.tokens[k + 1].lower == "gauge" || q_.tokens[k + 1].lower == "gage") &&
            (k + 2 >= n || clause_end(k + 2)) && !text_says(meaning, "gauge"))
            return said_of(q_.tokens[k + 1].text);
        // "y = [50, 50, 51.7, ...] from a steady 50 before the step": the
        // readings themselves, where the input is their deviations.
        if (q_.tokens[k].lower == "from" && text_says(meaning, "deviation")) {
            std::string said = "from";
            bool number = false;
            for (std::size_t j = k + 1; j < n && j < k + 8 && !clause_end(j); ++j) {
                said += " " + q_.tokens[j].text;
                if (q_.tokens[j].kind == TokenKind::Number) number = true;
            }
            if (number) return said_of(said);
            return std::nullopt;
        }
        // "J/(mol °C) with T in °C": a unit not read as the value's, up to
        // the opener of the clause after it.
        if (!is_one_of(q_.tokens[k].lower, clause_openers)) {
            std::size_t s = k;
            while (s < n && s < k + 8 && !clause_end(s) &&
                   (q_.tokens[s].kind == TokenKind::Punct ||
                    (q_.tokens[s].kind == TokenKind::Word && q_.tokens[s].text.size() <= 3 && !assigned(s) &&
                     !is_one_of(q_.tokens[s].lower, clause_openers))))
                ++s;
            if (s < n && s > k && q_.tokens[s].kind == TokenKind::Word && is_one_of(q_.tokens[s].lower, clause_openers))
                k = s;
        }
        // A clause after a comma is the value's only when it restates the
        // value's symbol ("dp = 0.8 mm, where dp is the radius").
        const bool after_comma = q_.tokens[k].text == ",";
        if (after_comma) ++k;
        if (k >= n || q_.tokens[k].kind != TokenKind::Word) return std::nullopt;
        std::size_t from = k + 1;
        const std::string& opener = q_.tokens[k].lower;
        // "i.e. the particle radius", "taken as the tank capacity": words
        // that restate the value itself.
        bool restates = false;
        if (opener == "i" && k + 3 < n && q_.tokens[k + 1].text == "." && q_.tokens[k + 2].lower == "e") {
            from = k + 3 + (q_.tokens[k + 3].text == "." ? 1 : 0);
            restates = true;
        } else if (opener == "taken" && k + 1 < n && q_.tokens[k + 1].lower == "as") {
            from = k + 2;
            restates = true;
        } else if (after_comma && (opener == "the" || opener == "a" || opener == "an")) {
            // "T0 = 120 degC, the steam temperature, ...": a name set beside
            // the value, unless a clause of its own ("the rest is inert").
            from = k;
            restates = true;
        } else if (after_comma && q_.tokens[placed.position].kind == TokenKind::List && k + 2 < n &&
                   q_.tokens[k + 1].lower == "in" && input(q_.tokens[k].text) && q_.tokens[k].text != spec->symbol) {
            // "cp = [[...]] J/(mol K), T in degC": the convention of another
            // quantity that coefficients are written for.
            if (const std::optional<UnitReading> unit = read_unit_text(q_.tokens, k + 1);
                unit && (k + 2 + unit->count >= n || clause_end(k + 2 + unit->count)))
                return said_of(q_.tokens[k].text + " in " + unit->text);
            return std::nullopt;
        } else if (!is_one_of(opener, clause_openers)) {
            return std::nullopt;
        }
        std::size_t to = from;
        while (to < n && !clause_end(to) && q_.tokens[to].lower != "and") ++to;
        if (to == from) return std::nullopt;
        if (opener == "the" || opener == "a" || opener == "an")
            for (std::size_t j = from; j < to; ++j)
                if (is_one_of(q_.tokens[j].lower, clause_words) || is_one_of(q_.tokens[j].lower, clause_verbs))
                    return std::nullopt;
        std::string said;
        for (std::size_t j = k; j < to; ++j)
            said += (said.empty() || !q_.tokens[j].space_before ? "" : " ") + q_.tokens[j].text;
        for (std::size_t j = from; j < to; ++j) {
            const QuestionToken& t = q_.tokens[j];
            if (t.kind != TokenKind::Word) continue;
            // "with tau_ji in row i": the symbol with subscripts of its own.
            if (t.text.starts_with(spec->symbol + "_")) restates = true;
            if (t.text != spec->symbol) continue;
            // "with K = x/y": the value's symbol defined by a relation, which
            // must be the one its meaning writes ("where A = L/(m V)").
            if (j + 2 < n && q_.tokens[j + 1].text == "=" && q_.tokens[j + 2].kind != TokenKind::Number &&
                q_.tokens[j + 2].kind != TokenKind::List) {
                std::string relation;
                for (std::size_t r = j; r < to; ++r) relation += q_.tokens[r].text;
                if (without_white_space(spec->meaning).find(relation) == std::string::npos) return said_of(said);
                return std::nullopt;
            }
            restates = true;
        }
        if (after_comma && !restates) return std::nullopt;
        if (holds_value(from, to)) return std::nullopt;
        if (states_choice_convention(from, to)) return std::nullopt;
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        std::vector<std::string> own_species;
        for (const QuestionToken& t : tokenize(spec->meaning))
            if (is_species_letter(t.text)) own_species.push_back(t.text);
        std::string written_unit;
        for (std::size_t j = unit_from; j < unit_to; ++j) written_unit += q_.tokens[j].text;
        for (std::size_t j = from; j < to; ++j) {
            const QuestionToken& t = q_.tokens[j];
            // "in K": a unit said for the value, which must be the one it
            // is written in.
            if (t.lower == "in")
                if (const std::optional<UnitReading> unit = read_unit_text(q_.tokens, j)) {
                    if (without_white_space(unit->text) != without_white_space(written_unit)) return said_of(said);
                    j += unit->count;
                    continue;
                }
            if (t.kind != TokenKind::Word) continue;
            if (t.text == spec->symbol) continue;
            for (const pack::InputSpec& other : q_.procedure.inputs) {
                if (other.symbol != t.text) continue;
                // "with units mmHg_degC and base log10": a choice given
                // by its name.
                if (other.type == "choice") return std::nullopt;
                return said_of(said);
            }
            if (std::any_of(q_.procedure.outputs.begin(), q_.procedure.outputs.end(),
                            [&](const pack::OutputSpec& out) { return out.symbol == t.text; }))
                return said_of(said);
            // "with CA0 as the concentration of B": a species that the
            // restated value's meaning does not name.
            if (is_species_letter(t.text)) {
                if (restates && !own_species.empty() &&
                    std::find(own_species.begin(), own_species.end(), t.text) == own_species.end())
                    return said_of(said);
                continue;
            }
            for (std::string_view piece : split(t.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (w.empty() || is_stop_word(w) || is_one_of(w, clause_links) || text_says(meaning, w) ||
                    chosen_word(w))
                    continue;
                // "cp = 2500 J/(kg K) for the coolant" where cp is the batch
                // liquid's: a stream that the capability's name may well
                // mention, but that the value is not of. A fluid may be a
                // gas or a liquid.
                if (opener == "for" && is_one_of(w, stream_words) &&
                    !(is_one_of(w, phase_words) && text_says(meaning, "fluid")))
                    return said_of(said);
                // The capability's name tells the case, not what a restated
                // value is ("with F0 as the reactor feed" where F0 is the
                // fresh feed of a reactor with recycle).
                if ((!restates && text_says(name, w)) || is_one_of(w, chemical_names)) continue;
                // Without the value's symbol the clause may tell the case
                // ("R = 2 with a top pump-around", "taus = [...] for two
                // lags"); only a convention said of a value ("with ln")
                // makes the value another.
                if (restates || is_one_of(w, convention_words)) return said_of(said);
            }
        }
        return std::nullopt;
    }

    // "P in mmHg, T in degC": the unit at `k` is one of the pair of units a
    // read choice holds ("mmHg_degC"), which says the convention, not what
    // the symbol it is said of is.
    bool chosen_pair_unit(std::size_t k) const {
        const std::optional<UnitReading> written = k > 0 ? read_unit_text(q_.tokens, k - 1) : std::nullopt;
        if (!written) return false;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (spec.type != "choice") continue;
            auto it = q_.values.find(spec.symbol);
            if (it == q_.values.end()) continue;
            const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!text) continue;
            const std::size_t cut = text->value.find('_');
            if (cut == std::string::npos) continue;
            for (const std::string_view part :
                 {std::string_view(text->value).substr(0, cut), std::string_view(text->value).substr(cut + 1)}) {
                const auto unit = units::parse_unit(part);
                if (unit && dims_equal(unit->dim, written->unit.dim) && unit->factor == written->unit.factor &&
                    unit->offset == written->unit.offset)
                    return true;
            }
        }
        return false;
    }

    // A word that is the value a choice input was given ("with mmHg_degC").
    bool chosen_word(std::string_view word) const {
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (spec.type != "choice") continue;
            auto it = q_.values.find(spec.symbol);
            if (it == q_.values.end()) continue;
            if (const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value))
                if (normalize_word(py::lower_text(text->value)) == word) return true;
        }
        return false;
    }

    // "a gauge pressure of 10 bar" for a pressure whose meaning says no
    // gauge: the words name another quantity of the input's kind.
    static std::optional<std::string> other_quantity_named(std::span<const std::string> words,
                                                           std::span<const std::string> meaning) {
        for (const auto& [modifier, quantity] : other_quantity_modifiers) {
            const std::string said = std::string(modifier) + " " + std::string(quantity);
            if (text_says(words, said) && text_says(meaning, quantity) && !text_says(meaning, modifier)) return said;
        }
        return std::nullopt;
    }

    // The whole-against-each word of a placed value of an input stated for
    // each item: the contrast of its own words, or the shared whole of its
    // sentence.
    std::optional<std::string> shared_whole(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec || q_.tokens[placed.position].kind != TokenKind::Number) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        if (!text_says(meaning, "each")) return std::nullopt;
        const auto [first, last] = value_phrase(placed.position);
        const std::vector<std::string> words = range_words(first, last, false, placed.position);
        if (std::any_of(per_item_words.begin(), per_item_words.end(),
                        [&](std::string_view w) { return text_says(words, w); }))
            return std::nullopt;
        // "three 15 m3 tanks in all", "two 5 m3 CSTRs": a value between a
        // count and the items' plural is every item's.
        static constexpr std::array<std::string_view, 8> items = {"tanks",  "cstrs",   "reactors", "stages",
                                                                  "vessels", "units",  "trays",    "cascades"};
        std::size_t after = placed.position + 1;
        while (after < q_.tokens.size() && after < q_.unit_text.size() && q_.unit_text[after]) ++after;
        if (after < q_.tokens.size() && is_one_of(q_.tokens[after].lower, items)) return std::nullopt;
        if (placed.position > 0 &&
            (q_.tokens[placed.position - 1].kind == TokenKind::Number ||
             std::any_of(count_words.begin(), count_words.end(),
                         [&](const auto& c) { return q_.tokens[placed.position - 1].lower == c.first; })))
            return std::nullopt;
        // "in all" shares the value out; "for all tanks" gives it to each.
        for (std::string_view w : {"total", "in all", "combined", "altogether"})
            if (text_says(words, w)) return std::string(w);
        return whole_for_each(*spec, placed.position);
    }

    // "F = 100 kmol/h of which a third is bypassed", "100 kmol/h of feed,
    // only 80 % of it sent to the column", "2000 kg of water, half of it
    // charged to K-1": a share of the value, said right after it, is sent
    // on somewhere, so the value is the whole and not what the item takes.
    // So too a share that alone does the work: "L = 3 m, of which only the
    // lower half is packed", "a 24 m pay of which half is perforated", "a
    // 10 m3 tank of which 60 % is filled", "of which 5 % leaks past". The
    // words of the share and of its sending, else none. "of which 40 % is
    // benzene" tells a composition and sends nothing.
    std::optional<std::string> share_sent_on(std::size_t position) const {
        static constexpr std::array<std::string_view, 13> fractions = {
            "half", "third", "thirds", "quarter", "quarters", "fourth", "fourths", "fifth", "fifths", "tenth", "tenths",
            "two-thirds", "three-quarters"};
        static constexpr std::array<std::string_view, 8> counts = {"a", "one", "two", "three", "four", "nine", "only",
                                                                   "just"};
        // A share sent round again is a recycle, which has a doubt of its own.
        static constexpr std::array<std::string_view, 39> sending = {
            "bypassed", "bypasses", "sent",     "fed",      "charged",   "diverted", "goes",
            "go",       "taken",    "drawn",    "routed",   "purged",    "bled",     "withdrawn",
            "processed", "treated", "pumped",   "passes",   "passed",    "flows",    "enters",
            "loaded",   "transferred", "reaches", "reach",  "pass",
            "packed",   "perforated", "filled", "lost",   "leaks",   "leak",     "leaked",
            "wetted",   "submerged", "occupied", "open",  "liquid",   "bypassing"};
        const std::span<const QuestionToken> t = q_.tokens;
        const std::size_t n = t.size();
        std::size_t k = position + 1;
        while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
        // "of feed", "of water": what the value is of.
        if (k + 1 < n && t[k].lower == "of" && t[k + 1].lower != "which") {
            ++k;
            for (int w = 0; w < 2 && k < n && t[k].kind == TokenKind::Word && t[k].lower != "of"; ++w) ++k;
        }
        // "a 24 m pay of which", "the 3 m bed of which": the item the value sizes.
        for (std::size_t w = 0; w < 2 && k + 2 < n && t[k].kind == TokenKind::Word && t[k].lower != "of"; ++w)
            if (t[k + 1].lower == "of" && t[k + 2].lower == "which")
                ++k;
            else if (w == 0 && t[k + 1].kind == TokenKind::Word && t[k + 2].lower == "of" && k + 3 < n &&
                     t[k + 3].lower == "which")
                ++k;
            else
                break;
        if (k < n && t[k].text == ",") ++k;
        if (k < n && (t[k].lower == "only" || t[k].lower == "with" || t[k].lower == "and" || t[k].lower == "but")) ++k;
        const std::size_t from = k;
        // "but about 20 % of that bypasses": a share said roughly is a share still.
        if (k < n && (t[k].lower == "about" || t[k].lower == "some" || t[k].lower == "roughly")) ++k;
        const bool which = k + 1 < n && t[k].lower == "of" && t[k + 1].lower == "which";
        if (which) k += 2;
        // "of which only the lower half", "of which the upper third".
        static constexpr std::array<std::string_view, 9> part_words = {"only", "the",   "lower", "upper", "top",
                                                                       "bottom", "first", "last",  "just"};
        for (std::size_t w = 0; which && w < 3 && k < n && is_one_of(t[k].lower, part_words); ++w) ++k;
        // The share: "a third", "two-thirds", "80 %", "half".
        const std::size_t share = k;
        if (k + 1 < n && t[k].kind == TokenKind::Number && (t[k + 1].text == "%" || t[k + 1].lower == "percent")) {
            k += 2;
        } else {
            while (k < n && k < share + 2 && is_one_of(t[k].lower, counts)) ++k;
            if (k >= n || !is_one_of(t[k].lower, fractions)) return std::nullopt;
            ++k;
        }
        if (k == share) return std::nullopt;
        // "half of it", "80 % of this"; "one half bypassing the reactor".
        const bool going = !which && k < n && t[k].lower.ends_with("ing") && is_one_of(t[k].lower, sending);
        if (!which && !going) {
            if (k + 1 >= n || t[k].lower != "of" ||
                !(t[k + 1].lower == "it" || t[k + 1].lower == "this" || t[k + 1].lower == "that"))
                return std::nullopt;
            k += 2;
        }
        for (std::size_t m = k; m < n && m < k + 3; ++m) {
            if (t[m].kind != TokenKind::Word) return std::nullopt;
            if (!is_one_of(t[m].lower, sending)) continue;
            std::string said;
            for (std::size_t j = from; j <= m; ++j) said += (said.empty() || !t[j].space_before ? "" : " ") + t[j].text;
            return said;
        }
        return std::nullopt;
    }

    // "yA1 = 0.3, yA2 = 0.05 (mole ratios)", "x1 = 0.2 and x2 = 0.1 as mass
    // fractions", "..., both mole ratios": a remark that closes a run of
    // assigned values says what every value of the run is, not the last
    // alone. The tokens of the remark after the run the value at `position`
    // opens or stands in, and the position of the run's last value.
    struct RunRemark {
        std::size_t first = 0;
        std::size_t last = 0;
        std::size_t last_value = 0;
    };
    std::optional<RunRemark> remark_of_run(std::size_t position) const {
        static constexpr std::array<std::string_view, 3> whole_run = {"both", "all", "each"};
        const std::size_t n = q_.tokens.size();
        const auto past_value = [&](std::size_t k) {
            for (++k; k < n && k < q_.unit_text.size() && q_.unit_text[k];) ++k;
            return k;
        };
        std::size_t value = position;
        const auto remark_to_separator = [&](std::size_t from) -> std::optional<RunRemark> {
            std::size_t last = from;
            while (last + 1 < n && !is_separator(last + 1) && q_.tokens[last + 1].text != "(" &&
                   q_.tokens[last + 1].text != ")")
                ++last;
            return RunRemark{from, last, value};
        };
        if (q_.tokens[position].kind != TokenKind::Number) return std::nullopt;
        std::size_t k = past_value(position);
        while (k < n) {
            const QuestionToken& t = q_.tokens[k];
            if (t.text == "(") {
                std::size_t close = k + 1;
                while (close < n && q_.tokens[close].text != ")") ++close;
                if (close == k + 1) return std::nullopt;
                return RunRemark{k + 1, close - 1, value};
            }
            if (t.lower == "as" && k + 1 < n) return remark_to_separator(k + 1);
            std::size_t j = k;
            if (t.text == ",") ++j;
            if (j > k && j < n && is_one_of(q_.tokens[j].lower, whole_run) && j + 1 < n)
                return remark_to_separator(j + 1);
            if (j < n && q_.tokens[j].lower == "and") ++j;
            // The run goes on only through values assigned to names.
            if (j == k || j + 2 >= n || !assigned(j) || q_.tokens[j + 2].kind != TokenKind::Number)
                return std::nullopt;
            value = j + 2;
            k = past_value(value);
        }
        return std::nullopt;
    }

    // The basis a run's remark gives its values, where it is not the one
    // the input's meaning says: a ratio ("mole ratios", "moles A per mole
    // B") for a fraction, a mass share for a mole one. Only these words of
    // the remark are weighed: it may also name what the values are of. A
    // remark of one value ("zF = 0.4 (mass fraction)", "R = 2 (reflux
    // ratio)") is of the last value alone: it covers the run only where it
    // speaks of several (a plural share, "both", "all", "moles A per mole
    // B"), and disagrees with the last value's own input as well. A value
    // with a unit ("F = 100 kmol/h") is no share the remark could be of.
    std::optional<std::string> remark_of_run_basis(std::size_t position,
                                                   std::span<const std::string> meaning) const {
        static constexpr std::array<std::string_view, 7> several = {"fractions", "ratios", "both",  "all",
                                                                    "each",      "moles",  "kmoles"};
        const std::optional<RunRemark> remark = remark_of_run(position);
        if (!remark) return std::nullopt;
        if (remark->last_value == position) return remark_basis(*remark, position, meaning);
        if (position + 1 < q_.unit_text.size() && q_.unit_text[position + 1]) return std::nullopt;
        bool plural = false;
        for (std::size_t k = remark->first > 0 ? remark->first - 1 : 0; k <= remark->last; ++k)
            plural = plural || is_one_of(q_.tokens[k].lower, several) ||
                (q_.tokens[k].lower == "per" && k + 1 <= remark->last);
        if (!plural) return std::nullopt;
        const auto last = std::find_if(q_.placed.begin(), q_.placed.end(),
                                       [&](const PlacedValue& p) { return p.position == remark->last_value; });
        if (const pack::InputSpec* last_spec = last == q_.placed.end() ? nullptr : input(last->symbol);
            last_spec && !remark_basis(*remark, remark->last_value, text_pieces(last_spec->meaning)))
            return std::nullopt;
        return remark_basis(*remark, position, meaning);
    }

    // The basis word or words of a remark that the meaning of the value at
    // `position` does not say.
    std::optional<std::string> remark_basis(const RunRemark& remark, std::size_t position,
                                            std::span<const std::string> meaning) const {
        static constexpr std::array<std::string_view, 9> basis_words = {
            "fraction", "ratio", "mass", "weight", "molar", "mole", "mol", "volume", "volumetric"};
        static constexpr std::array<std::string_view, 9> amounts = {"mole", "moles", "mol", "kmol", "lbmol",
                                                                    "kg",   "lb",    "g",   "kmole"};
        static constexpr std::array<std::string_view, 4> others = {"inert", "inerts", "carrier", "solvent"};
        std::vector<std::string> said;
        for (const std::string& w : range_words(remark.first, remark.last, true, position))
            if (is_one_of(w, basis_words)) said.push_back(w);
        const std::vector<std::vector<std::string>> reference = {std::vector<std::string>(meaning.begin(), meaning.end())};
        if (auto w = contrast_in(value_scope, said, reference, said)) return w;
        // "moles A per mole B": the amount of one species over another's,
        // a ratio, where the input is a share of the whole.
        if (!text_says(meaning, "fraction")) return std::nullopt;
        for (std::size_t k = remark.first; k + 2 <= remark.last; ++k) {
            if (q_.tokens[k].lower != "per" || !is_one_of(q_.tokens[k + 1].lower, amounts)) continue;
            const std::size_t of = k + 2 < remark.last && q_.tokens[k + 2].lower == "of" ? k + 3 : k + 2;
            const std::string& other = q_.tokens[of].lower;
            const bool species = other.size() == 1 && std::isalpha(static_cast<unsigned char>(other[0])) &&
                !text_says(meaning, other);
            if (species || is_one_of(other, others))
                return q_.tokens[k].text + " " + q_.tokens[k + 1].text + " " + q_.tokens[of].text;
        }
        return std::nullopt;
    }

    std::optional<std::string> value_words(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec) return std::nullopt;
        const auto [first, last] = value_phrase(placed.position);
        // A whole the reader shared out over the equal items: its words
        // ("total", "in all", "split") are read.
        const bool shared_out = is_shared_out(placed.symbol);
        const auto unshared = [&](std::vector<std::string> said) {
            if (!shared_out) return said;
            std::erase_if(said, [](const std::string& w) {
                return w == "all" || w == "altogether" || is_one_of(w, shared_whole_words);
            });
            return said;
        };
        const std::vector<std::string> words = unshared(range_words(first, last, false, placed.position));
        const std::vector<std::string> with_units = unshared(range_words(first, last, true, placed.position));
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        const std::vector<std::vector<std::string>> reference = {meaning};
        if (auto w = contrast_in(value_scope, words, reference, with_units))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        if (auto w = other_quantity_named(words, meaning))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        if (auto w = remark_of_run_basis(placed.position, meaning))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        // "coolant leaving at 30 degC", "net outflow of 1 L/s": what the
        // value is of, named before "at" or "of".
        if (first > 0 && (q_.tokens[first - 1].lower == "at" || q_.tokens[first - 1].lower == "of")) {
            std::size_t lead = first - 1;
            for (std::size_t seen = 0; lead > 0 && seen < 4; ++seen) {
                const std::size_t k = lead - 1;
                const QuestionToken& t = q_.tokens[k];
                if (is_separator(k) || t.kind != TokenKind::Word || assigned(k) || is_question_word(t.lower)) break;
                lead = k;
            }
            const std::vector<std::string> described = unshared(range_words(lead, first - 1, false, placed.position));
            if (auto w = contrast_in(value_scope, described, reference, described))
                return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
            if (auto w = other_quantity_named(described, meaning))
                return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
            if (text_says(described, "net") && !text_says(meaning, "net"))
                return "the question says 'net' of " + spec->symbol + ", which is the " + spec->meaning;
        }
        // "T = 120 degC steam," where T is the liquid's and T_s the steam's:
        // a stream named by a word or two that end the value's clause.
        if (auto w = another_part_named(*input(placed.symbol), q_.procedure, trailing_nouns(placed.position)))
            return "the question says '" + *w + "' of " + placed.symbol + ", which is the " +
                input(placed.symbol)->meaning;
        // "fuel at T_in = 400 K" for the "temperature of the fuel and air
        // entering": said of one of the two the input is of, the other's
        // value is not stated.
        if (first >= 2 && q_.tokens[first - 1].lower == "at") {
            std::vector<std::string> said;
            for (std::size_t k = first - 1; k-- > 0 && said.size() < 5;) {
                const QuestionToken& t = q_.tokens[k];
                // "fuel and air at": an "and" joins the two here.
                if (t.kind != TokenKind::Word || assigned(k) || (is_separator(k) && t.lower != "and")) break;
                said.push_back(normalize_word(t.lower));
            }
            if (auto w = one_of_a_pair(meaning, said))
                return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        }
        if (auto d = one_stream_of_pair(*spec, placed.position)) return d;
        if (auto w = gas_for_a_liquid(placed.position))
            return "the question says '" + *w + "' of " + spec->symbol + ", but this capability is for a liquid";
        if (auto w = of_several_species(placed.position))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        // "net outflow q_out = 1 L/s": a net flow is the difference of two.
        if (text_says(words, "net") && !text_says(meaning, "net") && !text_says(meaning, "pay"))
            return "the question says 'net' of " + spec->symbol + ", which is the " + spec->meaning;

        if (auto w = inverse_order(*spec, placed.position, last))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        if (auto w = shared_out ? std::nullopt : whole_for_each(*spec, placed.position))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        if (auto d = one_beside_count(*spec, placed.position)) return d;
        if (auto w = running_sum(*spec, placed.position))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        // "two inlets of q = 0.01 m^3/s each" for the flow through the
        // tank: a value of one of several items, where the input is not
        // stated for one item, may be a share of the input.
        // A count is never a share.
        if (q_.tokens[placed.position].kind == TokenKind::Number && spec->type != "integer" &&
            !counted_items_of(*spec, placed.position) &&
            std::none_of(per_item_words.begin(), per_item_words.end(),
                         [&](std::string_view w) { return text_says(meaning, w); }))
            for (std::string_view w : {"each", "apiece"})
                if (text_says(range_words(placed.position, last, false, placed.position), w) &&
                    !several_assigned(placed.position))
                    return "the question says '" + std::string(w) + "' of " + spec->symbol + ", which is the " +
                        spec->meaning;

        // The value as written, with its unit: "20 m3".
        const auto stated_value = [&] {
            std::string stated = q_.tokens[placed.position].text;
            for (std::size_t k = placed.position + 1; k < q_.tokens.size() && k < q_.unit_text.size() &&
                 q_.unit_text[k];
                 ++k)
                stated += " " + q_.tokens[k].text;
            return stated;
        };
        // "the 10 m^3 tank is kept half full", "a 10 m^3 tank, 80 % full":
        // the size of what holds a volume, of which the input is a share.
        if (text_says(meaning, "volume") && !text_says(meaning, "full")) {
            if (auto w = part_full_after(placed.position))
                return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
            if (auto w = part_full_elsewhere(placed.position)) {
                const std::string stated = stated_value();
                return "the question says '" + *w + "' of the vessel, so " + stated +
                    " is the vessel's capacity, not " + spec->symbol + ", the " + spec->meaning;
            }
        }
        // "a kettle rated for 2000 kg", "a pump rated for 10 L/s": the most
        // the thing is built to take, not what it holds or runs at.
        if (placed.position >= 2 && q_.tokens[placed.position].kind == TokenKind::Number &&
            q_.tokens[placed.position - 1].lower == "for" && q_.tokens[placed.position - 2].lower == "rated")
            return "the question says 'rated for' of " + stated_value() + ", which is a rating, not " + spec->symbol +
                ", the " + spec->meaning;
        if (q_.tokens[placed.position].kind == TokenKind::Number)
            if (auto w = share_of_named_whole(placed.position)) {
                const std::string stated = stated_value();
                return "the question says '" + *w + "', so " + stated + " is the whole of which " + spec->symbol +
                    " is a share, not " + spec->symbol + " itself";
            }
        // A word just before the value, or after its unit (in brackets or
        // not): "nominal 10 m^3", "10 m^3 (nominal)".
        const auto word_beside_value = [&](std::string_view word) {
            const std::size_t n = q_.tokens.size();
            std::size_t k = placed.position + 1;
            while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
            if (k < n && q_.tokens[k].text == "(") ++k;
            return (k < n && q_.tokens[k].lower == word) ||
                (placed.position > 0 && q_.tokens[placed.position - 1].lower == word);
        };
        // "a 10 m^3 (nominal) tank", "nominal 10 m^3": the size the vessel is
        // sold by, not the liquid it holds.
        if (text_says(meaning, "liquid") && text_says(meaning, "volume") && word_beside_value("nominal"))
            return "the question says 'nominal' of " + spec->symbol + ", which is the " + spec->meaning;
        // "a 25 m3 (nameplate) CSTR", "nameplate 25 m3": the size stamped on
        // the vessel, of which the liquid it holds may be any part.
        if (text_says(meaning, "volume") && !text_says(meaning, "full") &&
            q_.tokens[placed.position].kind == TokenKind::Number && word_beside_value("nameplate"))
            return "the question says 'nameplate' of " + stated_value() + ", which is the vessel's size, not " +
                spec->symbol + ", the " + spec->meaning;
        // "ε would be 1 for pure A", "if the feed were pure A, eps = 1": a
        // value said of another case than the question's.
        if (auto w = hypothetical_before(placed.position))
            return "the question says '" + *w + "' of " + spec->symbol +
                ", a value of another case than the question's";

        // "total molar feed 20 mol/s" for the feed of A: the whole of a
        // mixture is not one species' share of it.
        {
            const Tokens own = tokenize(spec->meaning);
            const bool of_species =
                std::any_of(own.begin(), own.end(), [](const QuestionToken& t) { return is_species_letter(t.text); });
            for (std::string_view w : whole_words)
                if (of_species && text_says(words, w) && !text_says(meaning, w))
                    return "the question says '" + std::string(w) + "' of " + spec->symbol + ", which is the " +
                        spec->meaning;
        }

        // "a suction lift of 3 m" for the height of the liquid above the
        // pump, which its meaning says is negative for a lift: the stated
        // number is the lift's size, not the input's signed value.
        std::optional<std::string> negative_case;
        // A value read with its sign turned ("2 m below the pump inlet")
        // is already the input's negative.
        bool turned = false;
        {
            const auto value = q_.values.find(placed.symbol);
            const auto* text = value == q_.values.end() ? nullptr
                                                        : std::get_if<engine::InputValue::Str>(&value->second.value);
            turned = text && text->value.starts_with("-");
        }
        {
            const auto at = std::find(meaning.begin(), meaning.end(), "negative");
            if (at != meaning.end() && at + 1 != meaning.end() && *(at + 1) == "for" && !turned &&
                q_.tokens[placed.position].kind == TokenKind::Number && q_.tokens[placed.position].number > 0) {
                auto w = at + 2;
                while (w != meaning.end() && is_stop_word(*w)) ++w;
                std::string named;
                for (; w != meaning.end() && !is_stop_word(*w); ++w) named += (named.empty() ? "" : " ") + *w;
                negative_case = named;
            }
        }
        if (negative_case) {
            const std::string& named = *negative_case;
            if (!named.empty() && text_says(words, named))
                return "the question says '" + named + "' of " + spec->symbol + ", which is negative for it";
            // "lift z_s = 2 m": the phrase's last word names it alone.
            const std::string head = named.substr(named.rfind(' ') + 1);
            if (head != named && std::find(words.begin(), words.end(), head) != words.end())
                return "the question says '" + head + "' of " + spec->symbol + ", which is negative for it";
        }

        // "pump above tank z_s = 2 m" for the "liquid surface above the pump
        // inlet": the height of the other thing over this one, the input's
        // negative.
        if (!turned)
            if (auto w = inverted_height(meaning, words))
                return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        // "NPSH available for a suction lift: ... z_s = 2 m", "with the pump
        // above the tank": said of the whole question, the case still makes
        // the positive number the input's negative. A value whose own words
        // say the meaning's relation ("liquid surface 2 m above the pump
        // inlet") is placed by them, whatever else stands above what.
        if (negative_case) {
            const std::string& named = *negative_case;
            const std::vector<std::string> question = texts_of(all_);
            if (named.find(' ') != std::string::npos && text_says(question, named))
                return "the question says '" + named + "', for which " + spec->symbol + " is negative";
            if (!own_relation_after(*spec, placed.position))
                if (auto said = inverted_height(meaning, question))
                return "the question says '" + *said + "', for which " + spec->symbol + " is negative";
        }

        // Bounds and differences: before the value, and after it and its unit.
        const std::vector<std::string> before = range_words(first, placed.position, false, placed.position);
        const std::vector<std::string> after = range_words(placed.position, last, false, placed.position);

        // "0.08 of the recycle" for the fraction of the separator overhead:
        // a share of something the input is not a share of; "5% of the light
        // component is lost to the bottoms": a share of a flow, not a
        // composition.
        const auto value = q_.values.find(spec->symbol);
        const bool plain =
            value != q_.values.end() && std::holds_alternative<engine::InputValue::Float>(value->second.value);
        if (plain) {
            for (std::size_t k = placed.position + 1; k + 2 <= last; ++k) {
                if (q_.tokens[k].lower != "of" || q_.tokens[k + 1].lower != "the") continue;
                const QuestionToken& noun = q_.tokens[k + 2];
                if (noun.kind != TokenKind::Word) break;
                const std::string w = normalize_word(noun.lower);
                if (!is_stop_word(w) && !text_says(meaning, w))
                    return "the question says 'of the " + noun.lower + "' of " + spec->symbol + ", which is the " +
                        spec->meaning;
                break;
            }
            const bool composition = text_says(meaning, "mole fraction") || text_says(meaning, "mass fraction") ||
                text_says(meaning, "concentration");
            if (composition)
                for (std::string_view verb : share_verbs)
                    if (text_says(after, verb))
                        return "the question says '" + std::string(verb) + "' of " + spec->symbol +
                            ", a share of a flow, which is the " + spec->meaning;
        }

        // "95% conversion of B" for the conversion of A.
        const auto species = [](std::span<const QuestionToken> tokens) {
            std::vector<std::string> out;
            for (std::size_t k = 1; k < tokens.size(); ++k)
                if (tokens[k - 1].lower == "of" && is_species_letter(tokens[k].text)) out.push_back(tokens[k].text);
            return out;
        };
        const std::vector<std::string> declared_species = species(tokenize(spec->meaning));
        if (!declared_species.empty())
            for (const std::string& named : species(q_.tokens.subspan(first, last + 1 - first)))
                if (std::find(declared_species.begin(), declared_species.end(), named) == declared_species.end())
                    return "the question says 'of " + named + "' of " + spec->symbol + ", which is the " +
                        spec->meaning;

        // "ln gamma = [...]": a function of the input.
        for (std::string_view w : function_words)
            if (text_says(before, w))
                return "the question says '" + std::string(w) + "' of " + spec->symbol + ", which is the " +
                    spec->meaning;

        // "5% inert" for "the fraction of A (the rest is inert)", "60%
        // vapour" for q with "0 saturated vapour": the share of the other
        // part.
        std::string first_after;
        for (std::size_t k = placed.position + 1; k <= last; ++k) {
            const QuestionToken& t = q_.tokens[k];
            const bool species = is_species_letter(t.text);
            if ((k < q_.unit_text.size() && q_.unit_text[k]) || t.text == "%" || t.lower == "percent" ||
                t.lower == "per" || t.lower == "cent" ||
                (!species && t.kind == TokenKind::Word && is_stop_word(t.lower)))
                continue;
            if (t.kind == TokenKind::Word) first_after = normalize_word(t.lower);
            break;
        }
        if (!first_after.empty()) {
            for (std::size_t k = 0; k + 1 < meaning.size(); ++k)
                if (meaning[k] == "rest" &&
                    std::find(meaning.begin() + static_cast<std::ptrdiff_t>(k), meaning.end(), first_after) !=
                        meaning.end())
                    return "the question says '" + first_after + "' of " + spec->symbol + ", which is the " +
                        spec->meaning;
            for (const ValueLabel& label : value_labels(spec->meaning))
                if (label.relation == "=" && label.bound == 0.0 && text_says(text_pieces(label.label), first_after))
                    return "the question says '" + first_after + "' of " + spec->symbol + ", which is 0 for " +
                        label.label;
        }
        // "an inert fraction 0.02" for the fraction of A (the rest is
        // inert), "vapour fraction of the feed 0.3" for q with "0 saturated
        // vapour": the share of the other part, named before the value.
        for (std::size_t k = 1; k < before.size(); ++k) {
            if (!is_one_of(before[k], share_nouns)) continue;
            // "an inert mole fraction": the basis word stands between.
            const bool basis_word = before[k - 1] == "mole" || before[k - 1] == "mass" || before[k - 1] == "molar" ||
                before[k - 1] == "volume" || before[k - 1] == "weight";
            const std::string& part = basis_word && k >= 2 ? before[k - 2] : before[k - 1];
            for (std::size_t j = 0; j + 1 < meaning.size(); ++j)
                if (meaning[j] == "rest" &&
                    std::find(meaning.begin() + static_cast<std::ptrdiff_t>(j), meaning.end(), part) != meaning.end())
                    return "the question says '" + part + " " + before[k] + "' of " + spec->symbol + ", which is the " +
                        spec->meaning;
            for (const ValueLabel& label : value_labels(spec->meaning))
                if (label.relation == "=" && label.bound == 0.0 && text_says(text_pieces(label.label), part))
                    return "the question says '" + part + " " + before[k] + "' of " + spec->symbol +
                        ", which is 0 for " + label.label;
        }
        if (auto w = reversed_difference(*spec))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;

        const auto relation = [&](std::span<const std::string> side,
                                  std::span<const std::string_view> table) -> std::optional<std::string> {
            for (std::string_view spelling : table)
                if (text_says(side, spelling) && !text_says(meaning, spelling)) return std::string(spelling);
            return std::nullopt;
        };
        std::optional<std::string> bound = relation(before, bound_before);
        if (!bound) bound = relation(after, bound_after);
        for (std::size_t k = first; k < placed.position && !bound; ++k)
            // "1 bar -> 4 bar": the ">" of an arrow between two values is
            // the way from one to the other, no bound.
            if ((q_.tokens[k].text == "<" || q_.tokens[k].text == ">") &&
                !(q_.tokens[k].text == ">" && k > 0 && q_.tokens[k - 1].text == "-" && !q_.tokens[k].space_before))
                bound = q_.tokens[k].text;
        if (bound) return "the question says '" + *bound + "' of " + spec->symbol + ", which is not a value of it";

        // A heat whose written sign the words beside it contradict.
        const std::vector<std::string> all_words = range_words(first, last, false, placed.position);
        if (text_says(meaning, "heat") || text_says(meaning, "enthalpy")) {
            const double x = q_.tokens[placed.position].number;
            const bool negative = x < 0 || (placed.position > 0 && q_.tokens[placed.position - 1].text == "-");
            for (std::string_view w : released_words)
                if (text_says(all_words, w) && !negative)
                    return "the question says '" + std::string(w) + "', which the sign of " + spec->symbol +
                        " does not show";
            for (std::string_view w : absorbed_words)
                if (text_says(all_words, w) && negative)
                    return "the question says '" + std::string(w) + "', which the sign of " + spec->symbol +
                        " does not show";
        }

        // "per mole of A" against "per mole of extent".
        const auto basis = [](std::span<const std::string> words) {
            std::vector<std::string> out;
            for (std::size_t k = 0; k < words.size(); ++k) {
                if (words[k] != "per") continue;
                for (std::size_t j = k + 1; j < words.size() && j < k + 4; ++j)
                    if (!is_stop_word(words[j])) out.push_back(words[j]);
                break;
            }
            return out;
        };
        const std::vector<std::string> said = basis(after);
        const std::vector<std::string> declared = basis(meaning);
        if (!said.empty() && !declared.empty() && said != declared)
            return "the question says 'per " + strings::join(said, " ") + "' of " + spec->symbol + ", which is the " +
                spec->meaning;
        if (auto w = moment_after(*spec, placed.position))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is the " + spec->meaning;
        if (auto w = extreme_after_value(*spec, placed.position))
            return "the question says '" + *w + "' of " + spec->symbol + ", which is not a value of it";
        if (auto w = share_sent_on(placed.position))
            return "the question says '" + *w + "' after the value of " + spec->symbol + ", so " + spec->symbol +
                " may be a whole of which only a share is the " + spec->meaning;
        if (auto w = unread_word_after(*spec, placed.position, last))
            return "the question says '" + *w + "' after the value of " + spec->symbol + ", which is the " +
                spec->meaning;
        return std::nullopt;
    }

    // "liquid surface 2 m above the pump inlet": the words right after a
    // value and its unit are the meaning's own "above" and the whole of
    // what it is measured from, and its clause ends there.
    bool own_relation_after(const pack::InputSpec& spec, std::size_t position) const {
        const Tokens meaning = tokenize(spec.meaning);
        std::size_t m = 0;
        while (m < meaning.size() && meaning[m].lower != "above") ++m;
        if (m == 0 || m >= meaning.size()) return false;
        const std::size_t n = q_.tokens.size();
        std::size_t k = position + 1;
        while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
        for (; m < meaning.size() && meaning[m].kind == TokenKind::Word; ++m, ++k) {
            if (k < n && meaning[m].lower == "the" && q_.tokens[k].lower != "the") {
                --k;
                continue;
            }
            if (k >= n || q_.tokens[k].lower != meaning[m].lower) return false;
        }
        // "3 m above the pump inlet and the suction line loses 0.6 m": "and"
        // with a new subject starts the next statement.
        if (k + 1 < n && q_.tokens[k].lower == "and" && q_.tokens[k + 1].kind == TokenKind::Word &&
            is_one_of(q_.tokens[k + 1].lower, std::array<std::string_view, 4>{"the", "a", "an", "its"}))
            return true;
        return k >= n || q_.tokens[k].kind != TokenKind::Word;
    }

    // A height between two things written the other way round: a word
    // that the meaning puts after "above" (or "below") stands before it.
    static std::optional<std::string> inverted_height(std::span<const std::string> meaning,
                                                      std::span<const std::string> words) {
        static constexpr std::array<std::string_view, 3> relations = {"above", "below", "beneath"};
        for (std::string_view relation : relations) {
            const auto own = std::find(meaning.begin(), meaning.end(), relation);
            const auto said = std::find(words.begin(), words.end(), relation);
            if (own == meaning.end() || said == words.end()) continue;
            const auto content = [](auto from, auto to) {
                std::vector<std::string> out;
                for (auto it = from; it != to; ++it)
                    if (!is_stop_word(*it)) out.push_back(*it);
                return out;
            };
            const std::vector<std::string> own_before = content(meaning.begin(), own);
            // What the height is measured from is the phrase right after the
            // relation; a remark after it ("(negative for a suction lift)")
            // names no place.
            auto from_end = own + 1;
            while (from_end != meaning.end() && is_stop_word(*from_end)) ++from_end;
            while (from_end != meaning.end() && !is_stop_word(*from_end)) ++from_end;
            const std::vector<std::string> own_after = content(own + 1, from_end);
            const auto in = [](const std::vector<std::string>& set, const std::string& w) {
                return std::find(set.begin(), set.end(), w) != set.end();
            };
            for (auto it = words.begin(); it != said; ++it)
                if (!is_stop_word(*it) && in(own_after, *it) && !in(own_before, *it)) {
                    std::string text;
                    for (auto w = it; w != words.end() && w <= said + 1; ++w) text += (text.empty() ? "" : " ") + *w;
                    return text;
                }
        }
        return std::nullopt;
    }

    // "cumulative fraction of tracer out C = [...]" for tracer
    // concentrations, "y = [...] summed": a running sum of the samples is
    // another quantity than the samples, unless the input is one. The words
    // right before the value, back to a separator or another value, and the
    // first word after it and its unit are read.
    std::optional<std::string> running_sum(const pack::InputSpec& spec, std::size_t position) const {
        static constexpr std::array<std::string_view, 7> sums = {"cumulative", "cumulated",     "accumulated", "summed",
                                                                 "integrated", "running total", "running sum"};
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        // A capability whose result is a sum ("cumulative production")
        // reads the word as the asked result's.
        bool summed = text_says(meaning, "cumulative") || text_says(meaning, "total") ||
            text_says(meaning, "integral") || text_says(meaning, "integrated");
        for (const pack::OutputSpec& output : q_.procedure.outputs)
            for (std::string_view w : sums) summed = summed || text_says(text_pieces(output.meaning), w);
        std::vector<std::string> words;
        for (std::size_t k = position, seen = 0; k-- > 0 && seen < 8; ++seen) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Number || t.kind == TokenKind::List || is_separator(k) ||
                (t.kind == TokenKind::Word && (is_one_of(t.lower, phrase_openers) || is_question_word(t.lower))))
                break;
            if (t.kind == TokenKind::Word && !assigned(k) && !(k < q_.unit_text.size() && q_.unit_text[k]))
                for (std::string_view piece : split(t.lower, '-')) words.insert(words.begin(), normalize_word(piece));
        }
        std::size_t after = position + 1;
        while (after < q_.tokens.size() && after < q_.unit_text.size() && q_.unit_text[after]) ++after;
        if (after < q_.tokens.size() && q_.tokens[after].kind == TokenKind::Word)
            words.push_back(normalize_word(q_.tokens[after].lower));
        for (std::string_view w : sums)
            if (!summed && text_says(words, w)) return std::string(w);
        // "t = [...] min for each successive litre", "Gp = [...] in each
        // period": samples of the steps between readings, where the input
        // holds the readings themselves.
        static constexpr std::array<std::string_view, 7> steps = {"successive",  "incremental", "increment", "interval",
                                                                  "each period", "per period",  "between"};
        if (q_.tokens[position].kind == TokenKind::List) {
            const std::vector<std::string> phrase =
                range_words(position, value_phrase(position).second, false, position);
            for (std::string_view w : steps)
                if (text_says(phrase, w) && !text_says(meaning, w)) return std::string(w);
        }
        return std::nullopt;
    }

    // "three lags of 1 min each" for a list input: the count and the items
    // stand right before the value, which "each" gives to every one of
    // them; the list holds that many items, so no share nor sum is left.
    bool counted_items_of(const pack::InputSpec& listed, std::size_t position) const {
        static constexpr std::array<std::string_view, 9> counts = {"two", "three", "four",  "five", "six",
                                                                   "seven", "eight", "nine", "ten"};
        static constexpr std::array<std::string_view, 3> alike = {"equal", "identical", "similar"};
        if (listed.type != "vector" || position < 3 || q_.tokens[position - 1].lower != "of") return false;
        const QuestionToken& noun = q_.tokens[position - 2];
        if (noun.kind != TokenKind::Word || normalize_word(noun.lower) == noun.lower ||
            !text_says(text_pieces(py::lower_text(listed.meaning)), noun.lower))
            return false;
        std::size_t k = position - 3;
        while (k > 0 && is_one_of(q_.tokens[k].lower, alike)) --k;
        return is_one_of(q_.tokens[k].lower, counts);
    }

    // "CA0 = CB0 = 1 mol/L", "CA0 and CB0 of 1 mol/L each": one value for
    // several inputs, which "each" shares out.
    bool several_assigned(std::size_t position) const {
        std::size_t names = 0;
        for (std::size_t k = position; k-- > 0;) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Number || t.kind == TokenKind::List || is_separator(k)) break;
            if (t.kind == TokenKind::Word && input(t.text)) ++names;
        }
        return names >= 2;
    }

    // "80 kg/s of solvent in total shared equally by 4 stages", "with S =
    // 80 kg/s of solvent in total", "a total reactor volume of 15 m^3 is
    // divided into three tanks" for an input stated for each item: the
    // words of the value's sentence make it the sum over the items. Words
    // that stand with another value ("the total pressure P = 2 bar") or in
    // the asked clause are that value's or the result's; a sentence that
    // also says "each" or "per stage" gives the value per item.
    // "two coils each with UA = 2 kW/K", "UA = 2 kW/K per coil": a value of
    // one of several items, given for an input that is the whole (the
    // coil or jacket of the tank): the whole is the sum over items whose
    // number the value does not say.
    // "the rate constant in each tank is 0.005 1/s" of equal CSTRs in
    // series: "each" before the very item another input is stated for
    // ("volume of EACH tank") says the value holds in every one of the
    // items the capability counts, as it takes it to.
    bool counted_item_of_capability(std::size_t each) const {
        if (each + 1 >= q_.tokens.size() || q_.tokens[each + 1].kind != TokenKind::Word) return false;
        const std::string item = normalize_word(q_.tokens[each + 1].lower);
        return std::any_of(q_.procedure.inputs.begin(), q_.procedure.inputs.end(), [&](const pack::InputSpec& input) {
            const std::vector<std::string> words = text_pieces(py::lower_text(input.meaning));
            for (std::size_t m = 0; m + 1 < words.size(); ++m)
                if (words[m] == "each" && words[m + 1] == item) return true;
            return false;
        });
    }

    std::optional<std::string> each_of_several(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        const std::size_t position = placed.position;
        if (!spec || q_.tokens[position].kind != TokenKind::Number) return std::nullopt;
        if (counted_items_of(*spec, position)) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(py::lower_text(spec->meaning));
        if (text_says(meaning, "per") ||
            std::any_of(per_item_words.begin(), per_item_words.end(), [&](auto w) { return text_says(meaning, w); }))
            return std::nullopt;
        static constexpr std::array<std::string_view, 3> each_words = {"each", "every", "apiece"};
        const std::size_t n = q_.tokens.size();
        // Before the symbol the value is assigned to ("each with UA =").
        std::size_t k = position;
        while (k > 0 && (q_.tokens[k - 1].text == "=" || q_.tokens[k - 1].text == ":" || assigned(k - 1))) --k;
        for (std::size_t seen = 0; k > 0 && seen < 3; ++seen) {
            const QuestionToken& t = q_.tokens[--k];
            if (t.kind != TokenKind::Word) break;
            // "V = 1 m^3 each k = ..." is said of the value before; "each
            // of N = 3 stages" counts the items. A comma before "each"
            // ("two coils, each with UA =") ends the items' sentence part,
            // not a value.
            const bool of_before = k > 0 &&
                ((q_.tokens[k - 1].kind != TokenKind::Word && q_.tokens[k - 1].text != ",") ||
                 (k - 1 < q_.unit_text.size() && q_.unit_text[k - 1]));
            const bool counted = k + 1 < n && q_.tokens[k + 1].lower == "of";
            if (is_one_of(t.lower, each_words) && !of_before && !counted) {
                // "sampled every 1 s": the time from one sample to the next
                // is the interval itself, not one of several.
                if (t.lower == "every" && text_says(meaning, "interval")) return std::nullopt;
                if (counted_item_of_capability(k)) return std::nullopt;
                return t.lower;
            }
        }
        // After the value and its unit ("2 kW/K per coil", "2 kW/K each").
        k = position + 1;
        while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
        if (k >= n || q_.tokens[k].kind != TokenKind::Word) return std::nullopt;
        if (is_one_of(q_.tokens[k].lower, each_words)) return q_.tokens[k].lower;
        if (q_.tokens[k].lower == "per" && k + 1 < n && q_.tokens[k + 1].kind == TokenKind::Word) {
            const std::string item = normalize_word(q_.tokens[k + 1].lower);
            // "per cent" is a share; "per pass" of a single-pass value is
            // the one item the meaning names.
            bool single = item == "cent";
            for (std::size_t m = 0; m + 1 < meaning.size(); ++m)
                single = single || (meaning[m + 1] == item && (meaning[m] == "single" || meaning[m] == "one"));
            if (!single && !is_stop_word(item) && !units::parse_unit(q_.tokens[k + 1].text) &&
                !is_one_of(item, unit_words))
                return "per " + q_.tokens[k + 1].lower;
        }
        return std::nullopt;
    }

    // A count of like parts that a question states: its tokens, the number
    // (none for "several") and the part's noun in the singular.
    struct ItemCount {
        std::size_t first = 0;
        std::size_t last = 0;
        std::optional<std::size_t> count;
        std::string noun;
        // Two parts of one use named one beside the other.
        bool pair = false;
        // What of the part is counted, when not the part itself ("two
        // particle sizes").
        std::string sort = {};
    };

    // "three feeds", "two particle sizes", "2 separate liquid feeds", "a
    // two-feed column", "several controllers", "a coil and a jacket" (two
    // parts of one use).
    std::vector<ItemCount> item_counts() const {
        static constexpr std::array<std::pair<std::string_view, std::size_t>, 10> numbers = {
            {{"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}, {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9},
             {"ten", 10}, {"both", 2}}};
        static constexpr std::array<std::string_view, 3> vague = {"several", "multiple", "various"};
        const auto singular = [](std::string_view w) -> std::optional<std::string> {
            for (const CountedItem& item : counted_items())
                if (w == item.noun || w == item.plural) return std::string(item.noun);
            if (w == "reaction" || w == "reactions") return std::string("reaction");
            if (w == "gases") return std::string("gas");
            if (is_one_of(w, substance_nouns)) return w == "species" ? std::string(w) : normalize_word(w);
            return std::nullopt;
        };
        const auto plural = [&](std::string_view w) { return singular(w) && (w == "species" || w != *singular(w)); };
        // A count in words, or a whole number written as digits.
        const auto count_of = [&](std::string_view w, bool digits) -> std::optional<std::optional<std::size_t>> {
            for (const auto& [word, n] : numbers)
                if (w == word) return std::optional<std::size_t>(n);
            if (is_one_of(w, vague)) return std::optional<std::size_t>();
            if (digits && !w.empty() && w.size() <= 2 && w.find_first_not_of("0123456789") == std::string_view::npos) {
                const std::size_t n = std::stoul(std::string(w));
                if (n >= 2) return std::optional<std::size_t>(n);
            }
            return std::nullopt;
        };
        const std::size_t n = q_.tokens.size();
        const auto word_at = [&](std::size_t k) {
            return k < n && q_.tokens[k].kind == TokenKind::Word && !(k < q_.unit_text.size() && q_.unit_text[k]);
        };
        std::vector<ItemCount> found;
        for (std::size_t i = 0; i < n; ++i) {
            const QuestionToken& t = q_.tokens[i];
            if (i < q_.unit_text.size() && q_.unit_text[i]) continue;
            // "a two-feed column".
            if (t.kind == TokenKind::Word && t.lower.find('-') != std::string::npos) {
                const std::vector<std::string_view> halves = split(t.lower, '-');
                if (halves.size() == 2)
                    if (const auto count = count_of(halves[0], false))
                        if (const auto noun = singular(halves[1])) found.push_back({i, i, *count, *noun});
                continue;
            }
            auto count = count_of(t.lower, t.kind == TokenKind::Number);
            // "one of three feeds", "one of the inlets": the count, or a
            // plural the one is taken from, follows; the words said start
            // at "one".
            std::size_t first = i;
            std::size_t from = i;
            const bool one_of = t.lower == "one" && word_at(i + 1) && q_.tokens[i + 1].lower == "of" && i + 2 < n;
            if (!count && one_of) {
                static constexpr std::array<std::string_view, 5> pointers = {"the", "its", "their", "these", "those"};
                if (word_at(i + 2) && is_one_of(q_.tokens[i + 2].lower, pointers)) {
                    count = std::optional<std::size_t>();
                    from = i + 2;
                }
            }
            if (!count) continue;
            if (i >= 2 && q_.tokens[i - 2].lower == "one" && q_.tokens[i - 1].lower == "of") first = i - 2;
            // The noun within three words: "two separate liquid feeds",
            // "two particle sizes", "two kinds of feed".
            for (std::size_t j = from + 1, seen = 0; word_at(j) && seen < 3; ++j, ++seen) {
                const std::string& w = q_.tokens[j].lower;
                if (plural(w)) {
                    found.push_back({first, j, *count, *singular(w)});
                    break;
                }
                if (singular(w) && word_at(j + 1) && is_one_of(q_.tokens[j + 1].lower, counted_sorts)) {
                    found.push_back(
                        {first, j + 1, *count, *singular(w), false, normalize_word(q_.tokens[j + 1].lower)});
                    break;
                }
                if (is_one_of(w, counted_sorts) && word_at(j + 2) && q_.tokens[j + 1].lower == "of" &&
                    singular(q_.tokens[j + 2].lower)) {
                    found.push_back({first, j + 2, *count, *singular(q_.tokens[j + 2].lower)});
                    break;
                }
                // Another plural is what the count is of ("two CSTRs").
                if (is_stop_word(w) || normalize_word(w) != w) break;
            }
        }
        // "with a coil and a jacket": two parts of one use, of which the
        // capability takes one.
        for (std::size_t i = 0; i < n; ++i) {
            if (!word_at(i)) continue;
            const std::string& x = q_.tokens[i].lower;
            std::size_t j = i + 1;
            if (!word_at(j) || (q_.tokens[j].lower != "and" && q_.tokens[j].lower != "plus")) continue;
            ++j;
            if (word_at(j) && (q_.tokens[j].lower == "a" || q_.tokens[j].lower == "an" || q_.tokens[j].lower == "the"))
                ++j;
            if (!word_at(j) || q_.tokens[j].lower == x) continue;
            const std::string& y = q_.tokens[j].lower;
            const auto use_of = [](std::string_view w) {
                for (const CountedItem& item : counted_items())
                    if (w == item.noun) return item.use;
                return std::string_view();
            };
            if (use_of(x).empty() || use_of(x) != use_of(y)) continue;
            std::size_t first = i;
            if (first > 0 && word_at(first - 1) &&
                (q_.tokens[first - 1].lower == "a" || q_.tokens[first - 1].lower == "an" ||
                 q_.tokens[first - 1].lower == "the" || q_.tokens[first - 1].lower == "both"))
                --first;
            found.push_back({first, j, 2, *singular(x), true});
        }
        return found;
    }

    // Whether words beside a count make its parts one whole ("the two feeds
    // mixed into one stream", "the combined flow of both feeds"): the words
    // of its clause, up to a value.
    bool items_joined(const ItemCount& c) const {
        const std::size_t n = q_.tokens.size();
        const auto ends = [&](std::size_t k) {
            const QuestionToken& t = q_.tokens[k];
            return t.kind == TokenKind::Number || t.kind == TokenKind::List || t.text == "=" ||
                (t.kind == TokenKind::Punct && std::string_view(".;:,?!").find(t.text) != std::string_view::npos);
        };
        const auto joined = [&](std::size_t k) {
            return q_.tokens[k].kind == TokenKind::Word && is_one_of(normalize_word(q_.tokens[k].lower), joined_words);
        };
        for (std::size_t k = c.first; k > 0 && !ends(k - 1); --k)
            if (joined(k - 1)) return true;
        for (std::size_t k = c.last + 1; k < n && !ends(k); ++k)
            if (joined(k)) return true;
        return false;
    }

    // Whether the words right before a value's symbol make it the whole of
    // several parts ("combined v0 = ...", "total flow F = ...").
    bool said_whole(const PlacedValue& placed) const {
        std::size_t k = placed.position;
        while (k > 0 && (q_.tokens[k - 1].text == "=" || q_.tokens[k - 1].text == ":")) --k;
        if (k > 0 && assigned(k - 1)) --k;
        for (std::size_t seen = 0; k > 0 && seen < 3; ++seen) {
            const QuestionToken& t = q_.tokens[--k];
            if (t.kind != TokenKind::Word) break;
            if (is_one_of(normalize_word(t.lower), joined_words)) return true;
        }
        return false;
    }

    // "CSTR with three feeds: v0 = ... for the feed", "Rackett with two
    // liquids", "batch with two reactions": a count of parts, substances or
    // reactions of which the capability models one. Its values are one
    // part's or the whole's by guess, so the inputs of the part are left out.
    std::optional<ConditionDoubt> several_items() const {
        const pack::Procedure& p = q_.procedure;
        // The capability's own words, one by one (its field, "liquid
        // extraction", says nothing of how many it models); the words of
        // what its quantities are, whole: a plural there ("temperatures of
        // both fluids") says it models several.
        std::vector<std::string_view> texts = {p.name};
        for (const std::string& a : p.assumptions) texts.push_back(a);
        std::vector<std::vector<std::string>> told_words;
        WordSet whole_words;
        for (const pack::InputSpec& input : p.inputs) texts.push_back(input.meaning);
        for (const pack::OutputSpec& output : p.outputs) texts.push_back(output.meaning);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            told_words.push_back(text_pieces(texts[k]));
            for (const QuestionToken& t : tokenize(texts[k])) {
                if (t.kind != TokenKind::Word) continue;
                // "liquid-liquid extraction": a word doubled names two.
                const std::vector<std::string_view> halves = split(t.lower, '-');
                if (halves.size() == 2 && halves[0] == halves[1]) whole_words.insert(normalize_word(halves[0]) + "s");
                if (k < 1 + p.assumptions.size()) continue;
                for (std::string_view word : halves) whole_words.emplace(word);
            }
        }
        const bool lists = std::any_of(p.inputs.begin(), p.inputs.end(), [](const pack::InputSpec& input) {
            return input.type == "vector" || input.type == "matrix";
        });
        const auto inputs_saying = [&](std::span<const std::string_view> words) {
            std::vector<std::string> symbols;
            for (const pack::InputSpec& input : p.inputs) {
                if (input.type == "choice") continue;
                const std::vector<std::string> meaning = text_pieces(input.meaning);
                if (std::none_of(words.begin(), words.end(), [&](std::string_view w) { return text_says(meaning, w); }))
                    continue;
                const auto placed = std::find_if(q_.placed.begin(), q_.placed.end(),
                                                 [&](const PlacedValue& v) { return v.symbol == input.symbol; });
                if (placed != q_.placed.end() && said_whole(*placed)) continue;
                symbols.push_back(input.symbol);
            }
            return symbols;
        };
        const auto listing = [](std::span<const std::string> symbols) {
            std::string text;
            for (std::size_t k = 0; k < symbols.size(); ++k)
                text += (k == 0 ? "" : k + 1 == symbols.size() ? " and " : ", ") + symbols[k];
            return text;
        };
        for (const ItemCount& c : item_counts()) {
            if (items_joined(c)) continue;
            std::string said;
            for (std::size_t k = c.first; k <= c.last; ++k)
                said += (k == c.first || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
            static constexpr std::array<std::string_view, 11> number_names = {
                "", "one", "both", "all three", "all four", "all five", "all six", "all seven", "all eight",
                "all nine", "all ten"};
            const std::string all = c.count && *c.count < number_names.size() ? std::string(number_names[*c.count])
                                                                             : std::string("all");
            // One pure substance's constants: whose they are is unclear.
            const std::vector<std::string> constants = inputs_saying(pure_substance_constants);
            if (!lists && !constants.empty() && is_one_of(c.noun, substance_nouns))
                return ConditionDoubt{"the question says '" + said +
                                          "', but the capability is for one pure substance, and it does not say whose " +
                                          listing(constants) + (constants.size() == 1 ? " is" : " are") + " given",
                                      constants};
            // A plural in the capability's words, or an input that counts
            // the parts, says it models several.
            const CountedItem* item = nullptr;
            for (const CountedItem& known : counted_items())
                if (known.noun == c.noun) item = &known;
            const std::string plural = item ? std::string(item->plural) : c.noun + "s";
            if (whole_words.contains(plural)) continue;
            if (c.noun == "reaction") {
                const std::vector<std::string> constants = inputs_saying(std::array<std::string_view, 1>{"rate constant"});
                if (constants.empty() || (c.count && *c.count <= constants.size())) continue;
                return ConditionDoubt{"the question says '" + said + "', but the capability models " +
                                          (constants.size() == 1 ? std::string("one reaction, with the rate constant ")
                                                                 : std::to_string(constants.size()) +
                                                   " reactions, with the rate constants ") +
                                          listing(constants),
                                      constants};
            }
            if (!item ||
                std::none_of(item->told.begin(), item->told.end(), [&](std::string_view w) { return texts_say(told_words, w); }))
                continue;
            if (std::any_of(p.inputs.begin(), p.inputs.end(), [&](const pack::InputSpec& input) {
                    return (input.type == "vector" || input.type == "matrix") &&
                        text_says(text_pieces(input.meaning), item->noun);
                }))
                continue;
            const std::vector<std::string> owned = inputs_saying(item->owned);
            const std::string one = c.pair ? std::string(item->use)
                : c.sort.empty() || c.sort == "stream"   ? c.noun
                                                          : c.noun + " " + c.sort;
            std::string text = "the question says '" + said + "', but the capability models one " + one;
            if (!owned.empty())
                text += ": whether " + listing(owned) + (owned.size() == 1 ? " is" : " are") + " of one " +
                    (c.pair ? std::string("of them") : one) + " or of " + all + " is unclear";
            return ConditionDoubt{std::move(text), owned};
        }
        return std::nullopt;
    }

    // "Three PFRs of 20 m3", "Two filters: A = 1 m2", "Absorber 2 columns":
    // several pieces of equipment, where the capability models one, give
    // values of one piece or of all by guess, and leave unsaid which one's
    // result is asked; every stated value is left out. A count of like items
    // the capability models ("3 CSTRs" for tanks in series, "a column of 12
    // stages") is its own input. A count of stages right after the name
    // ("Stripper 3 trays: N = 6", "column 20 trays ... Number of stages?")
    // is the equipment's, not a label: it must agree with the stated number
    // of stages and cannot stand beside an asked one.
    std::optional<ConditionDoubt> counted_equipment() const {
        static constexpr std::array<std::string_view, 13> equipment = {"column",   "absorber", "stripper", "tower",
                                                                       "scrubber", "filter",   "pfr",      "cstr",
                                                                       "reactor",  "tank",     "vessel",   "exchanger",
                                                                       "contactor"};
        static constexpr std::array<std::string_view, 4> whole_parts = {"columns", "towers", "units", "vessels"};
        static constexpr std::array<std::string_view, 4> one_of = {"first", "second", "last", "one"};
        const pack::Procedure& p = q_.procedure;
        const std::size_t n = q_.tokens.size();
        const auto word_at = [&](std::size_t k) {
            return k < n && q_.tokens[k].kind == TokenKind::Word && !(k < q_.unit_text.size() && q_.unit_text[k]);
        };
        const auto whole_count = [&](std::size_t k) -> std::optional<std::size_t> {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Number) {
                if (k < q_.unit_text.size() && q_.unit_text[k]) return std::nullopt;
                if (t.number < 1 || t.number > 500 || t.number != std::floor(t.number)) return std::nullopt;
                return static_cast<std::size_t>(t.number);
            }
            for (const auto& [word, count] : count_words)
                if (t.lower == word && word != "binary" && word != "ternary" && word != "quaternary") return count;
            return std::nullopt;
        };
        // The capability's own count of like items: its whole-number input
        // ("number of tanks") or its asked result ("minimum number of
        // stages").
        const auto counts_alike = [&](std::string_view meaning, std::string_view noun) {
            for (const std::string& w : text_words(meaning))
                if (counted_alike(noun, normalize_word(w))) return true;
            return false;
        };
        const auto modelled = [&](std::string_view noun) {
            return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const pack::InputSpec& input) {
                return input.type == "integer" && counts_alike(input.meaning, noun);
            });
        };
        const auto said_of = [&](std::size_t from, std::size_t to) {
            std::string said;
            for (std::size_t k = from; k <= to; ++k)
                said += (k == from || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
            return said;
        };
        std::vector<std::string> every;
        for (const PlacedValue& placed : q_.placed) every.push_back(placed.symbol);
        const auto several = [&](std::size_t from, std::size_t to, std::string_view noun) {
            return ConditionDoubt{"the question says '" + said_of(from, to) + "', and this capability is of one " +
                                      std::string(noun) +
                                      ": whose values are given and whose result is asked is unclear",
                                  every};
        };
        for (std::size_t i = 0; i + 2 < n; ++i) {
            // "Stripper 3 trays", "Absorber 2 columns".
            if (!word_at(i) || !is_one_of(q_.tokens[i].lower, equipment)) continue;
            const auto count = whole_count(i + 1);
            if (!count || q_.tokens[i + 1].kind != TokenKind::Number || !word_at(i + 2)) continue;
            const std::string part = normalize_word(q_.tokens[i + 2].lower);
            if (is_one_of(q_.tokens[i + 2].lower, whole_parts) && *count >= 2) {
                if (!modelled(part)) return several(i, i + 2, q_.tokens[i].lower);
                continue;
            }
            if (!is_one_of(part, counted_stages)) continue;
            for (const PlacedValue& placed : q_.placed) {
                const pack::InputSpec* spec = input(placed.symbol);
                if (!spec || spec->type != "integer" || !counts_alike(spec->meaning, part)) continue;
                const QuestionToken& value = q_.tokens[placed.position];
                if (value.kind == TokenKind::Number && value.number == static_cast<double>(*count)) continue;
                return ConditionDoubt{"the question says '" + said_of(i, i + 2) + "' and gives " + placed.symbol +
                                          " = " + value.text + ", the " + spec->meaning +
                                          ": which number is meant is unclear",
                                      {placed.symbol}};
            }
            if (q_.target && counts_alike(q_.target->meaning, part))
                return ConditionDoubt{"the question says '" + said_of(i, i + 2) + "', and the " + q_.target->meaning +
                                          " is what it asks",
                                      {}};
        }
        // "Three PFRs", "two packed absorbers", "2 filters". Pieces said to
        // be in series or in parallel are an arrangement the capability's
        // reading doubts on its own, with the values that stay sure.
        const std::vector<std::string> question = texts_of(all_);
        if (text_says(question, "series") || text_says(question, "parallel")) return std::nullopt;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const auto count = whole_count(i);
            if (!count || *count < 2) continue;
            // "the first of two filters": one of them is asked about.
            if (i >= 2 && q_.tokens[i - 1].lower == "of" && is_one_of(q_.tokens[i - 2].lower, one_of)) continue;
            // "The site owns six absorbers": how many there are, of which
            // the question is about one.
            if (owned_count_clause(q_.tokens, i)) continue;
            for (std::size_t j = i + 1, seen = 0; word_at(j) && seen < 3; ++j, ++seen) {
                const std::string& w = q_.tokens[j].lower;
                const std::string noun = normalize_word(w);
                if (noun != w && is_one_of(noun, equipment)) {
                    // As the question writes it, in the singular.
                    if (!modelled(noun)) return several(i, j, q_.tokens[j].text.substr(0, noun.size()));
                    break;
                }
                if (is_stop_word(w) || noun != w || is_one_of(w, equipment)) break;
            }
        }
        return std::nullopt;
    }

    // "Three 5 m3 CSTRs ... Conversion in each?": the asked sentence wants
    // a result of each of the like items the capability counts, and its
    // result is the one of them all.
    std::optional<ConditionDoubt> result_of_each() const {
        const pack::Procedure& p = q_.procedure;
        if (!q_.target || text_says(text_pieces(q_.target->meaning), "each")) return std::nullopt;
        if (std::none_of(p.inputs.begin(), p.inputs.end(), [](const pack::InputSpec& input) {
                const std::vector<std::string> words = text_words(input.meaning);
                return input.type == "integer" && std::any_of(words.begin(), words.end(), [](const std::string& w) {
                           const std::string noun = normalize_word(w);
                           return is_one_of(noun, counted_tanks) || is_one_of(noun, counted_stages);
                       });
            }))
            return std::nullopt;
        // The words of the last sentence, when no value stands in it.
        const std::size_t n = q_.tokens.size();
        std::size_t first = n;
        while (first > 0 && q_.tokens[first - 1].text != "." && q_.tokens[first - 1].text != ";" &&
               q_.tokens[first - 1].text != ":")
            --first;
        std::vector<std::string> asked;
        for (std::size_t k = first; k < n; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Number || t.kind == TokenKind::List) return std::nullopt;
            if (t.kind == TokenKind::Word) asked.push_back(t.lower);
        }
        for (std::string_view w : per_item_words)
            if (text_says(asked, w))
                return ConditionDoubt{"the question asks '" + std::string(w) + "', and the " + q_.target->meaning +
                                          " is of them all",
                                      {}};
        return std::nullopt;
    }

    // "flow 72 m3/h (per pump, two running) ... Total shaft power?", "feed
    // 10 kg/s each ... Combined duty?": a value marked as one item's, where
    // the asked sentence wants the whole of several or the value's own
    // words count several items at work. The capability's result is of the
    // one item the value is of; the whole is that times a count the reader
    // does not apply. The value stays on the form: it is the one item's.
    std::optional<ConditionDoubt> whole_of_per_item_values() const {
        static constexpr std::array<std::string_view, 3> each_words = {"each", "apiece", "every"};
        static constexpr std::array<std::string_view, 8> whole_asked = {
            "total", "combined", "altogether", "together", "sum", "all", "both", "aggregate"};
        static constexpr std::array<std::string_view, 7> at_work = {
            "running", "operating", "working", "online", "on", "in", "duty"};
        // Things of plant a value may be given for one of.
        static constexpr std::array<std::string_view, 26> items = {
            "pump",   "unit",   "train",  "compressor", "reactor", "tank",   "vessel", "exchanger", "line",
            "well",   "column", "fan",    "blower",     "cell",    "module", "burner", "boiler",    "filter",
            "press",  "heater", "cooler", "turbine",    "stage",   "tray",   "bed",    "tube"};
        if (!q_.target) return std::nullopt;
        const std::vector<std::string> result = text_pieces(py::lower_text(q_.target->meaning));
        if (std::any_of(each_words.begin(), each_words.end(), [&](auto w) { return text_says(result, w); }) ||
            text_says(result, "per"))
            return std::nullopt;
        const std::size_t n = q_.tokens.size();
        const auto [start, end] = question_span(q_.tokens);
        std::size_t first = start;
        while (first > 0 && !is_one_of(q_.tokens[first - 1].text, std::array<std::string_view, 4>{".", "?", "!", ";"}))
            --first;
        const auto unit_at = [&](std::size_t k) { return k < q_.unit_text.size() && q_.unit_text[k]; };
        for (const PlacedValue& placed : q_.placed) {
            const pack::InputSpec* spec = input(placed.symbol);
            const std::size_t position = placed.position;
            if (!spec || position >= n || q_.tokens[position].kind != TokenKind::Number ||
                (position >= first && position < end))
                continue;
            const std::vector<std::string> meaning = text_pieces(py::lower_text(spec->meaning));
            if (text_says(meaning, "per") ||
                std::any_of(per_item_words.begin(), per_item_words.end(), [&](auto w) { return text_says(meaning, w); }))
                continue;
            // The mark right after the value and its unit, or opening the
            // brackets after them: "72 m3/h per pump", "(per pump, ...)".
            std::size_t k = position + 1;
            while (k < n && unit_at(k)) ++k;
            const bool bracket = k < n && q_.tokens[k].text == "(";
            if (bracket) ++k;
            if (k >= n || q_.tokens[k].kind != TokenKind::Word) continue;
            std::string mark;
            std::size_t after = k + 1;
            if (is_one_of(q_.tokens[k].lower, each_words) && !(k + 1 < n && q_.tokens[k + 1].lower == "of"))
                mark = q_.tokens[k].lower;
            else if (q_.tokens[k].lower == "per" && k + 1 < n && q_.tokens[k + 1].kind == TokenKind::Word &&
                     !unit_at(k + 1) && !units::parse_unit(q_.tokens[k + 1].text) &&
                     is_one_of(normalize_word(q_.tokens[k + 1].lower), items)) {
                mark = "per " + q_.tokens[k + 1].lower;
                after = k + 2;
            }
            if (mark.empty()) continue;
            // "per pump, two running": a count of the items at work said
            // with the mark, up to the bracket's close or the next value.
            std::string running;
            for (std::size_t j = after; j + 1 < n; ++j) {
                const QuestionToken& t = q_.tokens[j];
                if (bracket ? t.text == ")" : (t.text == ";" || t.text == "." || t.kind == TokenKind::Number ||
                                               t.kind == TokenKind::List))
                    break;
                const auto count = std::find_if(count_words.begin(), count_words.end(),
                                                [&](const auto& c) { return t.lower == c.first; });
                const bool counted = (count != count_words.end() && count->second >= 2 && count->first != "binary" &&
                                      count->first != "ternary" && count->first != "quaternary") ||
                    t.lower == "both";
                if (counted && j + 1 < n && is_one_of(q_.tokens[j + 1].lower, at_work)) {
                    running = t.text + " " + q_.tokens[j + 1].text;
                    break;
                }
            }
            // The asked sentence's words, less the result's own ("Total
            // head?" names the head, "total" and all).
            std::string whole;
            for (std::size_t j = first; j < end && whole.empty(); ++j)
                if (q_.tokens[j].kind == TokenKind::Word && is_one_of(q_.tokens[j].lower, whole_asked) &&
                    !text_says(result, q_.tokens[j].lower))
                    whole = q_.tokens[j].lower;
            if (whole.empty() && running.empty()) continue;
            return ConditionDoubt{"the question gives " + placed.symbol + " '" + mark + "'" +
                                      (running.empty() ? "" : " with " + running) +
                                      (whole.empty() ? "" : " and asks for the '" + whole + "'") + ", and the " +
                                      q_.target->meaning + " is of one",
                                  {}};
        }
        return std::nullopt;
    }

    // "A 20 m3 CSTR ... 3 tanks in series", "4 CSTRs in series, 20 m3",
    // "fresh solvent fed at 80 kg/s" over 4 stages: one value, not named as
    // the input, beside a count of the items the input is stated for each
    // of, may be each item's or the whole's. "each", "per tank", "3 such
    // tanks", "identical" make it each item's, as does the plural noun of
    // the items right beside the value ("four 20 m3 CSTRs", "3 tanks of 2
    // m3"). Written to the input's own symbol ("3 CSTRs in series, V = 15
    // m^3") it is no surer: the symbol names the quantity, not whose it is.
    std::optional<std::string> one_beside_count(const pack::InputSpec& spec, std::size_t position) const {
        static constexpr std::array<std::string_view, 10> items = {
            "tanks", "cstrs", "reactors", "stages", "contacts", "vessels", "units", "mixers", "settlers", "trays"};
        static constexpr std::array<std::string_view, 5> alike = {"such", "identical", "equal", "equally", "same"};
        if (q_.tokens[position].kind != TokenKind::Number || spec.type == "integer") return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        if (std::none_of(per_item_words.begin(), per_item_words.end(),
                         [&](std::string_view w) { return text_says(meaning, w); }))
            return std::nullopt;
        const std::size_t n = q_.tokens.size();
        std::size_t after = position + 1;
        while (after < n && after < q_.unit_text.size() && q_.unit_text[after]) ++after;
        if (after < n && is_one_of(q_.tokens[after].lower, items)) return std::nullopt;
        // "3 tanks of 2 m3": the value of the plural items is each one's.
        if (position >= 2 && q_.tokens[position - 1].lower == "of" && is_one_of(q_.tokens[position - 2].lower, items))
            return std::nullopt;
        const std::vector<std::string> question = texts_of(all_);
        if (std::any_of(per_item_words.begin(), per_item_words.end(),
                        [&](std::string_view w) { return text_says(question, w); }) ||
            std::any_of(alike.begin(), alike.end(), [&](std::string_view w) { return text_says(question, w); }))
            return std::nullopt;
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const QuestionToken& t = q_.tokens[k];
            const bool count = (t.kind == TokenKind::Number && t.number >= 2 && k != position) ||
                std::any_of(count_words.begin(), count_words.end(),
                            [&](const auto& c) { return c.second >= 2 && t.lower == c.first; });
            // "three stirred tanks": the kind of the tanks between the count and them.
            const std::size_t noun =
                k + 2 < n && q_.tokens[k + 1].lower == "stirred" && q_.tokens[k + 2].lower == "tanks" ? k + 2 : k + 1;
            if (!count || !is_one_of(q_.tokens[noun].lower, items)) continue;
            std::string value;
            for (std::size_t v = position; v < after; ++v)
                value += (value.empty() || !q_.tokens[v].space_before ? "" : " ") + q_.tokens[v].text;
            return "the question gives " + value + " for " + spec.symbol + " beside " + t.text +
                " " + q_.tokens[noun].text + ", without saying whether it is each one's or the total; " +
                spec.symbol + " is the " + spec.meaning;
        }
        return std::nullopt;
    }

    std::optional<std::string> whole_for_each(const pack::InputSpec& spec, std::size_t position) const {
        if (q_.tokens[position].kind != TokenKind::Number) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        if (std::none_of(per_item_words.begin(), per_item_words.end(),
                         [&](std::string_view w) { return text_says(meaning, w); }))
            return std::nullopt;
        const std::size_t n = q_.tokens.size();
        const auto bound = [&](std::size_t k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Word) return is_question_word(t.lower);
            if (t.text == ":")
                return k + 1 >= n ||
                    (q_.tokens[k + 1].kind != TokenKind::Number && q_.tokens[k + 1].kind != TokenKind::List);
            return t.text == "." || t.text == ";" || t.text == "?" || t.text == "!";
        };
        std::size_t first = position;
        while (first > 0 && !bound(first - 1)) --first;
        std::size_t end = position + 1;
        while (end < n && !bound(end)) ++end;
        // The tokens that stand with another value than this one, placed or
        // not ("V = 5 m^3 ..., giving 15 m^3 in total"): its phrase and the
        // words after it up to the next separator or value.
        const auto phrase_of = [&](std::size_t at) {
            auto [from, to] = value_phrase(at);
            for (std::size_t k = at + 1; k < n; ++k) {
                const QuestionToken& t = q_.tokens[k];
                if (!(k < q_.unit_text.size() && q_.unit_text[k]) &&
                    (is_separator(k) || t.kind == TokenKind::Number || t.kind == TokenKind::List || assigned(k)))
                    break;
                to = std::max(to, k);
            }
            return std::pair{from, to};
        };
        std::vector<bool> others(n, false);
        const auto [own_first, own_last] = phrase_of(position);
        for (std::size_t other = first; other < end; ++other) {
            const QuestionToken& t = q_.tokens[other];
            if (other == position || (t.kind != TokenKind::Number && t.kind != TokenKind::List) ||
                (other < q_.unit_text.size() && q_.unit_text[other]))
                continue;
            const auto [from, to] = phrase_of(other);
            for (std::size_t k = from; k <= to && k < n; ++k)
                if (k < own_first || k > own_last) others[k] = true;
        }
        std::vector<std::string> words;
        for (const Word& w : all_)
            if (w.token >= first && w.token < end && w.token != position && !others[w.token] && !assigned(w.token))
                words.push_back(w.text);
        if (std::any_of(per_item_words.begin(), per_item_words.end(),
                        [&](std::string_view w) { return text_says(words, w); }))
            return std::nullopt;
        for (std::string_view w : shared_whole_words)
            if (text_says(words, w)) return std::string(w);
        return std::nullopt;
    }

    // "errors taken as measurement minus set point" for errors that are set
    // point minus measurement: the difference the other way round, the
    // input with its sign changed.
    std::optional<std::string> reversed_difference(const pack::InputSpec& spec) const {
        // The words joined without spaces or hyphens, one to three of them
        // on a side of "minus" ("set point", "set-point", "setpoint").
        const auto sides = [](std::span<const QuestionToken> tokens, std::size_t at, int step) {
            std::vector<std::string> out;
            std::string joined;
            for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(at) + step, n = 0;
                 k >= 0 && k < static_cast<std::ptrdiff_t>(tokens.size()) && n < 3; k += step, ++n) {
                const QuestionToken& t = tokens[static_cast<std::size_t>(k)];
                if (t.kind != TokenKind::Word || is_stop_word(t.lower)) break;
                const std::string w = strings::without(t.lower, '-');
                joined = step > 0 ? joined + w : w + joined;
                out.push_back(joined);
            }
            return out;
        };
        const Tokens meaning = tokenize(spec.meaning);
        for (std::size_t m = 0; m < meaning.size(); ++m) {
            if (meaning[m].lower != "minus") continue;
            const std::vector<std::string> left = sides(meaning, m, -1);
            const std::vector<std::string> right = sides(meaning, m, 1);
            if (left.empty() || right.empty()) continue;
            for (std::size_t k = 0; k < q_.tokens.size(); ++k) {
                if (q_.tokens[k].lower != "minus") continue;
                const std::vector<std::string> said_left = sides(q_.tokens, k, -1);
                const std::vector<std::string> said_right = sides(q_.tokens, k, 1);
                const auto left_at = std::find(said_left.begin(), said_left.end(), right.back());
                const auto right_at = std::find(said_right.begin(), said_right.end(), left.back());
                if (left_at == said_left.end() || right_at == said_right.end()) continue;
                // As the question writes it.
                std::string text;
                const auto from = k - static_cast<std::size_t>(left_at - said_left.begin()) - 1;
                const auto to = k + static_cast<std::size_t>(right_at - said_right.begin()) + 1;
                for (std::size_t j = from; j <= to; ++j) text += (text.empty() ? "" : " ") + q_.tokens[j].lower;
                return text;
            }
        }
        return std::nullopt;
    }

    // "the relative volatility of the heavy component to the light one is
    // 0.4" for the volatility of the light component: a ratio written the
    // other way round, the inverse of the input. The words of the clause
    // before the value and of its phrase after it are read.
    std::optional<std::string> inverse_order(const pack::InputSpec& spec, std::size_t position,
                                             std::size_t last) const {
        std::size_t from = position;
        for (std::size_t seen = 0; from > 0 && seen < 14; ++seen) {
            const QuestionToken& t = q_.tokens[from - 1];
            if (t.kind == TokenKind::Number || t.kind == TokenKind::List ||
                (t.kind == TokenKind::Punct && t.text != "(" && t.text != ")" && t.text != "=" &&
                 is_separator(from - 1)))
                break;
            --from;
        }
        std::vector<std::string> words;
        for (const Word& w : all_)
            if (w.token >= from && w.token <= last && w.token != position) words.push_back(w.text);
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        for (const Contrast& group : contrasts()) {
            if (!(group.scopes & value_scope)) continue;
            std::vector<SenseMatch> said = senses_in(group, words);
            const std::vector<SenseMatch> declared = senses_in(group, meaning);
            if (said.size() < 2 || declared.empty()) continue;
            std::sort(said.begin(), said.end(),
                      [](const SenseMatch& a, const SenseMatch& b) { return a.start < b.start; });
            const SenseMatch& first = said.front();
            if (states_sense(declared, first.sense)) continue;
            for (std::size_t s = 1; s < said.size(); ++s) {
                if (said[s].sense == first.sense || !states_sense(declared, said[s].sense)) continue;
                const bool joined = std::any_of(words.begin() + static_cast<std::ptrdiff_t>(first.start + first.length),
                                                words.begin() + static_cast<std::ptrdiff_t>(said[s].start),
                                                [](const std::string& w) { return is_one_of(w, ratio_words); });
                if (joined) return words[first.start] + " to " + words[said[s].start];
            }
        }
        return std::nullopt;
    }

    // "heated from", "cooled to": a participle of warming or cooling that
    // opens the temperatures a charge goes through.
    bool warmed_towards(std::size_t k) const {
        static constexpr std::array<std::string_view, 4> warmed = {"heated", "cooled", "warmed", "chilled"};
        return is_one_of(q_.tokens[k].lower, warmed) && k + 1 < q_.tokens.size() &&
            (q_.tokens[k + 1].lower == "from" || q_.tokens[k + 1].lower == "to");
    }

    // The first token after a value and its unit.
    std::size_t after_unit(std::size_t position) const {
        std::size_t k = position + 1;
        while (k < q_.tokens.size() && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
        return k;
    }

    // The spelling of the start (or of the end) that stands at k ("at the
    // start"), or none.
    std::optional<std::string_view> start_words_at(std::size_t k,
                                                   std::span<const std::string_view> table = start_words) const {
        for (std::string_view spelling : table) {
            const std::vector<std::string_view> pieces = split(spelling, ' ');
            bool all = k + pieces.size() <= q_.tokens.size();
            for (std::size_t w = 0; w < pieces.size() && all; ++w)
                all = q_.tokens[k + w].kind == TokenKind::Word && q_.tokens[k + w].lower == pieces[w];
            if (all) return spelling;
        }
        return std::nullopt;
    }

    // "in a jacketed vessel", "in the stirred tank": the last token of a
    // vessel the words from k say a charge is in, or 0.
    std::size_t charge_vessel_at(std::size_t k) const {
        static constexpr std::array<std::string_view, 4> vessels = {"tank", "vessel", "kettle", "reactor"};
        static constexpr std::array<std::string_view, 4> kinds = {"jacketed", "stirred", "agitated", "steam-jacketed"};
        if (k + 2 >= q_.tokens.size() || q_.tokens[k].lower != "in") return 0;
        std::size_t j = k + 1;
        if (q_.tokens[j].lower == "a" || q_.tokens[j].lower == "the") ++j;
        for (std::size_t n = 0; n < 2 && j < q_.tokens.size() && is_one_of(q_.tokens[j].lower, kinds); ++n) ++j;
        if (j >= q_.tokens.size() || q_.tokens[j].kind != TokenKind::Word || !is_one_of(q_.tokens[j].lower, vessels))
            return 0;
        return j;
    }

    // "heat 1500 kg of water from 15 degC to 70 degC in a jacketed tank":
    // the temperature to reach, written as the end of the way the charge
    // goes, is said of the charge in its vessel as its start is.
    bool reached_end(const pack::InputSpec& spec, std::size_t position) const {
        return py::lower_text(spec.meaning) == "temperature to reach" && position > 0 &&
            q_.tokens[position - 1].lower == "to";
    }

    // An input whose meaning is its value at the start ("initial rate",
    // "concentration in the tank at t = 0").
    static bool initial_input(const pack::InputSpec& spec) {
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        return text_says(meaning, "initial") || text_says(meaning, "initially") ||
            py::lower_text(spec.meaning).find("t = 0") != std::string::npos;
    }

    // "P = 20 bar initially", "t = 3 yr at the start": a value said of the
    // start, for an input that is no initial value, is the value at another
    // moment than the input's. Words that run on into another value ("V =
    // 10 m^3 initially at C0 = 0") say when that value holds.
    std::optional<std::string> moment_after(const pack::InputSpec& spec, std::size_t position) const {
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        // "N = 3 stages initially": the input's own noun may stand between.
        std::size_t k = after_unit(position);
        for (std::size_t nouns = 0; nouns < 2 && k < q_.tokens.size(); ++nouns, ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || assigned(k) || is_stop_word(t.lower) ||
                !text_says(meaning, normalize_word(t.lower)))
                break;
        }
        if (const std::optional<std::string_view> end = start_words_at(k, end_words)) {
            const std::size_t next = k + split(*end, ' ').size();
            // A time that runs from the start ("t = 1 h after") is the span
            // after it already; a dead time or a time constant is none.
            static constexpr std::array<std::string_view, 7> no_span = {"dead",     "derivative", "integral", "reset",
                                                                        "constant", "interval",   "before"};
            const bool span = spec.kind == "time" &&
                std::none_of(no_span.begin(), no_span.end(), [&](std::string_view w) { return text_says(meaning, w); });
            if ((next == q_.tokens.size() || is_separator(next)) && !span && !text_says(meaning, "final") &&
                !text_says(meaning, "to reach"))
                return std::string(*end);
            return std::nullopt;
        }
        const std::optional<std::string_view> spelling = start_words_at(k);
        if (!spelling || initial_input(spec)) return std::nullopt;
        for (std::size_t j = k + split(*spelling, ' ').size(); j < q_.tokens.size() && !is_separator(j); ++j)
            if (q_.tokens[j].kind == TokenKind::Number || q_.tokens[j].kind == TokenKind::List || assigned(j))
                return std::nullopt;
        return std::string(*spelling);
    }

    // "alpha = 2.4 minimum", "alpha = 2.4+": a bound written right after
    // the value, unless the input is itself the extreme; a "+" before
    // another number is a sum, which is read elsewhere.
    std::optional<std::string> extreme_after_value(const pack::InputSpec& spec, std::size_t position) const {
        const std::size_t k = after_unit(position);
        if (k >= q_.tokens.size()) return std::nullopt;
        const QuestionToken& t = q_.tokens[k];
        if (t.text == "+") {
            const bool sum = k + 1 < q_.tokens.size() &&
                (q_.tokens[k + 1].kind == TokenKind::Number || q_.tokens[k + 1].kind == TokenKind::List ||
                 q_.tokens[k + 1].text == "(" || q_.tokens[k + 1].text == "-");
            if (!sum) return std::string("+");
            return std::nullopt;
        }
        if (t.kind != TokenKind::Word || assigned(k) || !is_one_of(t.lower, extreme_after)) return std::nullopt;
        if (text_says(text_pieces(spec.meaning), t.lower)) return std::nullopt;
        return t.lower;
    }

    // "steam at 120 °C in the jacket": the jacket or coil a heating or
    // cooling medium flows in is where it is, when another input of the
    // capability is of that jacket or coil; it names no other temperature.
    bool medium_place(const pack::InputSpec& spec, const std::string& word) const {
        if (word != "jacket" && word != "coil") return false;
        if (!text_says(text_pieces(spec.meaning), "medium")) return false;
        return std::any_of(q_.procedure.inputs.begin(), q_.procedure.inputs.end(), [&](const pack::InputSpec& other) {
            return other.symbol != spec.symbol && text_says(text_pieces(other.meaning), word);
        });
    }

    // "p_s = 101.3 kPa on the tank surface": the vessel whose liquid
    // surface a pressure on the surface is on names no other pressure. Only
    // a pressure: a height "above the tank surface" may be the pump's, of
    // the other sign.
    bool vessel_of_surface(const pack::InputSpec& spec, std::size_t k, const std::string& word) const {
        static constexpr std::array<std::string_view, 5> vessels = {"tank", "vessel", "drum", "sump", "reservoir"};
        if (spec.kind != "pressure" || !is_one_of(word, vessels)) return false;
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        if (!text_says(meaning, "surface") || !text_says(meaning, "pressure")) return false;
        return k + 1 < q_.tokens.size() && q_.tokens[k + 1].lower == "surface";
    }

    // "yA1 = 0.0313 at the surface and yA2 = 0 at the top", "yA1 = 0.2 at
    // one side": where the symbol of an end of a diffusion path is written
    // with its value, the place said after it is only that end's, named in
    // the words of the setting; the symbol says which end it is. A place
    // that is a position on the path ("at z = L") is read as before.
    std::size_t path_end_place(const pack::InputSpec& spec, std::size_t position, std::size_t at) const {
        if (!is_path_end_input(spec.meaning)) return 0;
        // "yA = 0.0313 at the surface and 0 at the top": a value of a pair
        // written after the inputs' stem.
        for (std::size_t stem = position >= 12 ? position - 12 : 0; stem < position; ++stem)
            if (const std::optional<PathEndPair> pair = path_end_pair_at(q_.tokens, stem, q_.procedure.inputs);
                pair && ((pair->first == position && pair->start->symbol == spec.symbol) ||
                         (pair->second == position && pair->end->symbol == spec.symbol)))
                return path_end_place_at(q_.tokens, at, spec.meaning);
        if (position < 2 || q_.tokens[position - 1].text != "=" || q_.tokens[position - 2].text != spec.symbol)
            return 0;
        // "air yA1 = 0.7": a word before the symbol may name another
        // species than A; the symbol must stand alone.
        if (position >= 3 && q_.tokens[position - 3].kind == TokenKind::Word && q_.tokens[position - 3].lower != "and")
            return 0;
        return path_end_place_at(q_.tokens, at, spec.meaning);
    }

    // Whether a token is a word of the place said of an end of a diffusion
    // path after its value ("at the liquid surface").
    bool in_path_end_place(std::size_t token) const {
        for (std::size_t stem = token >= 12 ? token - 12 : 0; stem < token; ++stem)
            if (const std::optional<PathEndPair> pair = path_end_pair_at(q_.tokens, stem, q_.procedure.inputs);
                pair && token < pair->last &&
                std::any_of(q_.placed.begin(), q_.placed.end(),
                            [&](const PlacedValue& placed) { return placed.position == pair->first; }))
                return true;
        for (const PlacedValue& placed : q_.placed) {
            const pack::InputSpec* spec = input(placed.symbol);
            if (!spec || token <= placed.position || token > placed.position + 6) continue;
            std::size_t at = placed.position + 1;
            while (at < q_.tokens.size() && ((at < q_.unit_text.size() && q_.unit_text[at]) || q_.tokens[at].text == "%"))
                ++at;
            if (token > at && token < at + path_end_place(*spec, placed.position, at)) return true;
        }
        return false;
    }

    // Words after a value and its unit say what the value is; one that is no
    // word of its input ("0.05 m/s in the pores", "0.2 bar vacuum", "0.8 of
    // B", "0.25 1/yr effective", "5 m^3 for all tanks") may make it another
    // quantity than the input, so the value is not surely the input's.
    // The word a share is written of: the first word after the value, its
    // unit and its basis ("40 mol% benzene", "95 mole percent of methanol"),
    // or "" where a mark or a stop word comes first.
    std::string share_written_of(std::size_t position) const {
        for (std::size_t k = position + 1; k < q_.tokens.size(); ++k) {
            const QuestionToken& t = q_.tokens[k];
            if ((k < q_.unit_text.size() && q_.unit_text[k]) || t.text == "%" || t.lower == "percent" ||
                t.lower == "per" || t.lower == "cent" || t.lower == "mol" || t.lower == "mole" || t.lower == "of")
                continue;
            if (t.kind != TokenKind::Word || is_stop_word(t.lower)) return "";
            return normalize_word(t.lower);
        }
        return "";
    }

    // "35 mol% benzene in the feed, distillate 97 mol% benzene, bottoms 2
    // mol% benzene": shares of the light component, each written of one
    // and the same named substance (or of none), name the light component
    // itself where that substance is richer in the distillate than in the
    // feed and in the feed than in the bottoms, as only the light one can
    // be. Another substance after any of them ("bottoms 98 % water"), an
    // order the light component cannot have, or a distillate or bottoms
    // share not read leaves the name unread. With every share to be named,
    // one written of none leaves it unread too.
    bool names_light_component(const pack::InputSpec& spec, const std::string& word,
                               bool every_share_named = false) const {
        const auto of_light = [](const pack::InputSpec& input) {
            const std::string meaning = py::lower_text(input.meaning);
            return meaning.find("mole fraction of the light component") != std::string::npos;
        };
        if (!of_light(spec) || !is_one_of(word, chemical_names) || word == "mixture" || word == "product" ||
            word == "crude")
            return false;
        // "Benzene-toluene column: zF = 0.4, xD = 0.95 toluene": beside
        // another substance named, a share written of none may be of either.
        bool other_named = false;
        for (std::size_t k = 0; k < q_.tokens.size() && !other_named; ++k) {
            if (q_.tokens[k].kind != TokenKind::Word || (k < q_.unit_text.size() && q_.unit_text[k])) continue;
            for (std::string_view piece : split(q_.tokens[k].lower, '-')) {
                const std::string w = normalize_word(piece);
                if (w != word && (w == "water" || is_one_of(w, chemical_names)) && w != "mixture" && w != "product")
                    other_named = true;
            }
        }
        std::optional<double> top, feed, bottom;
        for (const pack::InputSpec& input : q_.procedure.inputs) {
            if (!of_light(input)) continue;
            const auto it = q_.values.find(input.symbol);
            if (it == q_.values.end()) continue;
            const auto* real = std::get_if<engine::InputValue::Float>(&it->second.value);
            if (!real) return false;
            for (const PlacedValue& placed : q_.placed) {
                if (placed.symbol != input.symbol) continue;
                const std::string of = share_written_of(placed.position);
                if (of.empty() ? other_named || every_share_named
                               : of != word && !text_says(text_pieces(input.meaning), of))
                    return false;
            }
            const std::string meaning = py::lower_text(input.meaning);
            if (meaning.find("distillate") != std::string::npos) top = real->value;
            else if (meaning.find("bottoms") != std::string::npos) bottom = real->value;
            else if (meaning.find("feed") != std::string::npos) feed = real->value;
            else return false;
        }
        if (!top || !bottom || !(*bottom < *top)) return false;
        return !feed || (*bottom < *feed && *feed < *top);
    }

    // "xB = 500 ppm (mole) of water", "y_in = 2 mol% of CO2": a share in
    // ppm or percent of the moles said of a substance, for the share of the
    // light component or of the solute. Unlike an amount "of" a material,
    // the substance says whose share it is: of the light component only the
    // first of a binary named in the question ("benzene" of a
    // "benzene-toluene column"), or a substance every share of the light
    // component is written of, richest at the top, is known to be it; of a
    // solute, a substance the input's own words do not name may be the
    // solvent or the carrier. Words that are no substance ("of a VOC", "of
    // the light component") are left to the other readings.
    std::optional<std::string> share_of_another_substance(const pack::InputSpec& spec, std::size_t from,
                                                          std::size_t end) const {
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        if (!text_says(meaning, "fraction")) return std::nullopt;
        const bool light = text_says(meaning, "light component");
        if (!light && !text_says(meaning, "solute")) return std::nullopt;
        static constexpr std::array<std::string_view, 8> carriers = {"water", "h2o",   "air",     "nitrogen",
                                                                     "inert", "steam", "solvent", "carrier"};
        for (std::size_t k = from; k < end; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || is_species_letter(t.text)) return std::nullopt;
            const std::string w = normalize_word(t.lower);
            if (is_stop_word(w)) continue;
            // "SO2", "H2S": a formula written in capitals with its counts.
            const bool formula = t.text != t.lower && std::any_of(t.text.begin(), t.text.end(), [](char c) {
                                     return std::isdigit(static_cast<unsigned char>(c)) != 0;
                                 });
            const bool substance =
                formula || is_one_of(w, carriers) || (is_one_of(w, chemical_names) && w != "mixture" && w != "product");
            if (!substance || text_says(meaning, w)) return std::nullopt;
            if (light) {
                const std::vector<std::string> binary = named_binary();
                if (!binary.empty() ? w == binary[0] : names_light_component(spec, w, true)) return std::nullopt;
            }
            return std::string(t.lower);
        }
        return std::nullopt;
    }

    bool list_of_two(const std::string& symbol) const {
        const auto it = q_.values.find(symbol);
        if (it == q_.values.end()) return false;
        const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
        return list && list->value.is_array() && list->value.size() == 2;
    }

    // "a step of 5 units", "5 units in the input": a plain number said in
    // the units of its own quantity, right after it, and no more ("5 units
    // of flow", "5 units per hour" say what they are units of, "5 units
    // down" a way the sign may follow, "5 units in 2 min" a ramp).
    bool plain_units_after(const pack::InputSpec& spec, std::size_t position, std::size_t k) const {
        if (spec.kind != "number" || spec.type == "vector" || k != position + 1) return false;
        if (q_.tokens[position].kind != TokenKind::Number) return false;
        if (q_.tokens[k].lower != "units" && q_.tokens[k].lower != "unit") return false;
        if (k + 1 >= q_.tokens.size() || is_separator(k + 1)) return true;
        std::size_t j = k + 2;
        if (q_.tokens[k + 1].lower != "in" || j >= q_.tokens.size()) return false;
        if (q_.tokens[j].lower == "the") ++j;
        return j < q_.tokens.size() && q_.tokens[j].lower == "input";
    }

    static bool medium_works_on_charge(const pack::InputSpec& spec, std::string_view word) {
        static constexpr std::array<std::string_view, 4> working = {"heats", "cools", "warms", "chills"};
        return spec.kind == "temperature" && text_says(text_pieces(spec.meaning), "medium") &&
            is_one_of(word, working);
    }

    std::optional<std::string> unread_word_after(const pack::InputSpec& spec, std::size_t position,
                                                 std::size_t last) const {
        const std::vector<std::string> meaning = text_pieces(spec.meaning);
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        const std::string symbol = normalize_word(py::lower_text(spec.symbol));
        const auto is_choice = [&](const std::string& w) {
            for (const pack::InputSpec& input : q_.procedure.inputs)
                for (const std::string& choice : input.choices)
                    if (normalize_word(py::lower_text(choice)) == w) return true;
            return false;
        };
        // "q = [...] Mscf/d" with q_unit read as Mscf_per_day: the words are
        // the unit the value is read in, chosen for the values in it.
        const auto is_chosen_rate_unit = [&](const std::string& w) {
            for (const pack::InputSpec& input : q_.procedure.inputs) {
                if (input.choices.empty() || spec.meaning.find(input.symbol) == std::string::npos) continue;
                const auto it = q_.values.find(input.symbol);
                if (it == q_.values.end()) continue;
                const auto* chosen = std::get_if<engine::InputValue::Str>(&it->second.value);
                if (!chosen) continue;
                const std::size_t per = chosen->value.find("_per_");
                if (per == std::string::npos) continue;
                const std::string time = normalize_word(py::lower_text(chosen->value.substr(per + 5)));
                if (normalize_word(py::lower_text(chosen->value.substr(0, per))) == w || time == w ||
                    (time == "day" && w == "d"))
                    return true;
            }
            return false;
        };
        // "F = [...] rb" with v_unit read as bbl: reservoir barrels are the
        // barrels of an input at reservoir conditions.
        const auto is_chosen_reservoir_barrel = [&](const std::string& w, std::size_t k) {
            if ((w != "rb" && w != "rbbl") || k != position + 1 ||
                spec.meaning.find("at reservoir conditions") == std::string::npos)
                return false;
            for (const pack::InputSpec& input : q_.procedure.inputs) {
                if (input.choices.empty() || spec.meaning.find(input.symbol) == std::string::npos) continue;
                const auto it = q_.values.find(input.symbol);
                if (it == q_.values.end()) continue;
                const auto* chosen = std::get_if<engine::InputValue::Str>(&it->second.value);
                if (chosen && chosen->value == "bbl") return true;
            }
            return false;
        };
        // "Et = [...] rb/STB": reservoir barrels per stock-tank barrel after
        // an expansion per unit of oil in place, a ratio of like volumes.
        const auto is_barrel_ratio = [&](std::size_t k) {
            if (k != position + 1 || k + 2 >= q_.tokens.size() ||
                spec.meaning.find("per unit of oil in place") == std::string::npos)
                return false;
            const std::string over = q_.tokens[k].lower;
            return (over == "rb" || over == "bbl" || over == "rbbl") && q_.tokens[k + 1].text == "/" &&
                !q_.tokens[k + 1].space_before && !q_.tokens[k + 2].space_before && q_.tokens[k + 2].lower == "stb";
        };
        // The words up to the next separator, value or assignment; the
        // value's unit is skipped ("0.25 1/yr effective").
        std::size_t end = position + 1;
        while (end < q_.tokens.size()) {
            const QuestionToken& t = q_.tokens[end];
            const bool unit = end < q_.unit_text.size() && q_.unit_text[end];
            if (!unit &&
                (is_separator(end) || t.kind == TokenKind::Number || t.kind == TokenKind::List || assigned(end)))
                break;
            ++end;
        }
        // Words that run into the next value ("... into a distillate at
        // xD = 0.97", "for cumulative volumes V = [...]") name that value,
        // not this one.
        const bool runs_into_value = end < q_.tokens.size() &&
            (q_.tokens[end].kind == TokenKind::Number || q_.tokens[end].kind == TokenKind::List || assigned(end));
        const bool dimensional = position + 1 < q_.unit_text.size() && q_.unit_text[position + 1];
        (void)last;
        // "zF = 0.45 saturated liquid feed (q = 1)": words of another input
        // whose value the same phrase gives belong to that value.
        std::vector<std::vector<std::string>> beside;
        for (std::size_t k = position + 1; k < q_.tokens.size(); ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Punct && t.text != "(" && t.text != ")" && t.text != "=" && is_separator(k)) break;
            for (const PlacedValue& other : q_.placed)
                if (other.position == k && other.symbol != spec.symbol)
                    if (const pack::InputSpec* input = this->input(other.symbol))
                        beside.push_back(text_pieces(input->meaning));
        }
        // "k1 = 0.3 1/min for B -> A" for the rate constant of A -> B.
        const std::string declared_reaction = reaction_in(tokenize(spec.meaning));
        // Words read with a run of values ("0.3 and 0.1 1/min for B -> C
        // and A -> B respectively") name those values in turn, not this one.
        std::size_t own_end = end;
        for (std::size_t k = position + 1; k < end; ++k)
            if (q_.read_as_value && k < q_.read_as_value->size() && (*q_.read_as_value)[k] &&
                !(k < q_.unit_text.size() && q_.unit_text[k])) {
                own_end = k;
                break;
            }
        if (!declared_reaction.empty() && own_end > position + 1) {
            const std::string said = reaction_in(q_.tokens.subspan(position + 1, own_end - position - 1));
            if (!said.empty() && said != declared_reaction) return said;
        }
        // The words that the meaning names as what the input is a share of.
        std::vector<std::string> whole;
        for (std::size_t k = 0; k + 2 < meaning.size(); ++k)
            if (is_one_of(meaning[k], share_nouns) && meaning[k + 1] == "of") {
                std::size_t j = k + 2;
                while (j < meaning.size() && is_stop_word(meaning[j])) ++j;
                if (j < meaning.size()) whole.push_back(meaning[j]);
            }
        // "per volume of filtrate": the basis the input is per.
        std::optional<std::string> basis_of;
        for (std::size_t k = 0; k + 1 < meaning.size(); ++k)
            if (meaning[k] == "per")
                for (std::size_t j = k + 1; j + 1 < meaning.size() && j < k + 4; ++j)
                    if (meaning[j] == "of" && !is_stop_word(meaning[j + 1])) basis_of = meaning[j + 1];
        for (std::size_t k = position + 1; k < end; ++k) {
            const QuestionToken& t = q_.tokens[k];
            const bool unit = k < q_.unit_text.size() && q_.unit_text[k];
            if (unit) continue;
            if (t.text == ")" || t.text == "(") break;
            if (q_.taken_back && k < q_.taken_back->size() && (*q_.taken_back)[k]) break;
            // "a 10 m3 tank initially free of salt": words read as the value
            // of another input say nothing more of this one.
            if (q_.read_as_value && k < q_.read_as_value->size() && (*q_.read_as_value)[k]) break;
            if (t.kind != TokenKind::Word || assigned(k)) continue;
            // "15 m^3 in total", "3 m^3 split into three equal tanks": the
            // whole the reader shared out over the items.
            if (is_shared_out(spec.symbol) && shares_out_whole(t.lower)) continue;
            if (is_barrel_ratio(k)) {
                k += 2;
                continue;
            }
            if (path_end_place(spec, position, k) > 0) break;
            // "relative volatility 2.5 at both the top and the bottom" of a
            // constant one: the same value at both ends is a constant value.
            if (text_says(meaning, "constant") && t.lower == "both") {
                const auto word = [&](std::size_t j) -> std::string_view {
                    return j < q_.tokens.size() ? std::string_view(q_.tokens[j].lower) : "";
                };
                std::size_t j = k + 1;
                if (word(j) == "the") ++j;
                if (word(j) == "top" || word(j) == "head") {
                    ++j;
                    if (word(j) == "and") ++j;
                    if (word(j) == "the") ++j;
                    // Words past the ends ("of the pilot column") are read
                    // on as the value's own.
                    if ((word(j) == "bottom" || word(j) == "bottoms" || word(j) == "base") &&
                        (j + 1 >= q_.tokens.size() || is_separator(j + 1))) {
                        k = j;
                        continue;
                    }
                }
            }
            // "a 25 m3 CSTR run liquid-full", "a 20 m3 vessel, liquid full":
            // the size of a vessel that liquid fills is the liquid's volume.
            if (spec.kind == "volume" && q_.tokens[position].kind == TokenKind::Number) {
                if (const std::optional<std::size_t> full = liquid_full_at(k)) {
                    k = *full - 1;
                    continue;
                }
                if (k == after_unit(position) && is_one_of(split(t.lower, '-').back(), held_vessels) &&
                    k + 2 < q_.tokens.size() && q_.tokens[k + 1].text == "," && liquid_full_at(k + 2))
                    continue;
            }
            // "T1 = 25 degC at the start" for an initial temperature.
            if (k == after_unit(position) && initial_input(spec))
                if (const std::optional<std::string_view> start = start_words_at(k)) {
                    k += split(*start, ' ').size() - 1;
                    continue;
                }
            // "1000 kg of oil at 15 °C in a jacketed vessel": the vessel the
            // charge starts in; its jacket is the vessel's, no other place
            // ("at 15 °C in the jacket" names the medium's).
            if (k == after_unit(position) && (initial_input(spec) || reached_end(spec, position)))
                if (const std::size_t vessel = charge_vessel_at(k)) {
                    k = vessel;
                    continue;
                }
            if (is_one_of(t.lower, narrowing_words) && !text_says(meaning, t.lower)) return std::string(t.lower);
            // "2 m deep" for a bed depth; "2 m across" is another dimension.
            if (dimensional && k == after_unit(position) && is_one_of(t.lower, dimension_adjectives)) {
                if (names_dimension_of(t.lower, spec.meaning)) continue;
                return std::string(t.lower);
            }
            if (k == position + 1 || (k == position + 2 && t.lower != "of" && q_.tokens[k - 1].lower == "of"))
                if (std::find(whole.begin(), whole.end(), normalize_word(t.lower)) != whole.end())
                    return std::string(t.lower);
            // A new clause ("... is cooled by water") says nothing of the value.
            if (is_one_of(t.lower, clause_words) || is_one_of(t.lower, clause_verbs) || base_verb_of_clause(position, k))
                break;
            // "Steam at 120 °C heats 1000 kg of water", "brine at -5 °C cools
            // the batch": what the heating or cooling medium does to the
            // charge, said after its temperature.
            if (medium_works_on_charge(spec, t.lower)) break;
            // "10 mol heated from 300 K to 500 K": the change the amount
            // goes through, told by the temperatures after it, not a word
            // of what the value is.
            if (warmed_towards(k)) break;
            if (t.lower == "in" && k + 1 < end && is_one_of(q_.tokens[k + 1].lower, answer_units)) break;
            if (runs_into_value && (is_one_of(t.lower, phrase_openers) || is_one_of(t.lower, run_openers))) break;
            // "a 2 m^3 CSTR fed (with, at) 0.01 m^3/s", "10 L/s containing 2
            // mol/L of A": a participle that says what the vessel or stream
            // takes in, right before that value, names it, not this one.
            if (is_one_of(t.lower, intake_participles)) {
                std::size_t j = k + 1;
                while (j < q_.tokens.size() && (q_.tokens[j].lower == "with" || q_.tokens[j].lower == "at")) ++j;
                if (j < q_.tokens.size() &&
                    (q_.tokens[j].kind == TokenKind::Number || q_.tokens[j].kind == TokenKind::List || assigned(j)))
                    break;
            }
            // "2 t of liquid", "1.5 kg/s of water", "0.5 mm sand": the
            // material an amount is of; a species letter is handled with the
            // species.
            if (dimensional && t.lower == "of") {
                if (auto w = share_of_another_substance(spec, k + 1, end)) return w;
                if (auto w = unread_material(k + 1, end, meaning, basis_of)) return w;
                break;
            }
            // "x = [0.4, 0.6] for benzene and toluene": the items a list is
            // of, whose order is read with the lists.
            if (q_.tokens[position].kind == TokenKind::List && (t.lower == "for" || t.lower == "of")) break;
            // "z = [0.5, 0.5] propane/n-butane": a list of two followed by
            // the two substances it is of, in its order.
            if (q_.tokens[position].kind == TokenKind::List && k == position + 1 &&
                is_substance_pair(q_.tokens, k + 1) && list_of_two(spec.symbol))
                break;
            // "solvent with 0.1 mol% water" for the solute's share: right
            // after a share's unit a material names whose share it is.
            if (k > position + 1 && is_one_of(t.lower, material_words) &&
                std::all_of(q_.tokens.begin() + static_cast<std::ptrdiff_t>(position + 1),
                            q_.tokens.begin() + static_cast<std::ptrdiff_t>(k), [&](const QuestionToken& u) {
                                const std::size_t j = static_cast<std::size_t>(&u - q_.tokens.data());
                                return u.text == "%" || (j < q_.unit_text.size() && q_.unit_text[j]);
                            }))
                if (auto w = share_of_another_substance(spec, k, end)) return w;
            if (dimensional && is_one_of(t.lower, material_words)) continue;
            // "10 mol N2": a formula in capitals right after an amount of
            // substance names what it is of, as "10 mol of N2" does.
            if (dimensional && k == after_unit(position) && spec.kind == "amount" && t.text != t.lower &&
                is_one_of(normalize_word(t.lower), chemical_names))
                continue;
            // "80 kg/s pure solvent" of a solute-free solvent flow: a pure
            // stream is all of it free of solute.
            if (dimensional && is_one_of(t.lower, solvent_states) && t.lower != "distilled" &&
                text_says(meaning, "solute") && text_says(meaning, "free"))
                continue;
            for (std::string_view piece : split(t.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (w.empty() || is_stop_word(w) || is_one_of(w, harmless_after) || w == symbol ||
                    text_says(meaning, w) || text_says(name, w) || is_choice(w) ||
                    // "2.5 m3 apiece" of the volume of EACH tank.
                    (w == "apiece" && text_says(meaning, "each")) ||
                    (q_.tokens[position].kind == TokenKind::List && convention_piece(q_.procedure, t.lower)) ||
                    is_chosen_rate_unit(w) ||
                    is_chosen_reservoir_barrel(w, k) || texts_say(beside, w) || medium_place(spec, w) ||
                    vessel_of_surface(spec, k, w) || names_light_component(spec, w) ||
                    plug_flow_tubular(w) || ordered_reaction_noun(k, w) || stirred_tanks_counted(spec, k, w) ||
                    own_reactor_after_volume(spec, position, k) || at_operating_conditions(spec, k) ||
                    reaction_of_rate_constant(spec, k, w) ||
                    // "50 wt% methanol" for a mass fraction: the basis it is
                    // of, and the substance the item is, for a list.
                    (spec.type == "vector" && q_.tokens[position].kind == TokenKind::Number &&
                     text_says(meaning, "fraction") &&
                     (is_substance_word(w) || ((w == "wt" || w == "weight") && text_says(meaning, "mass")))) ||
                    // "4 stages counter-current" of a "Countercurrent ..."
                    // capability: its own name word written with a hyphen.
                    (t.lower.find('-') != std::string::npos &&
                     text_says(name, normalize_word(strings::without(t.lower, '-')))) ||
                    // "6 ideal trays", "5 theoretical plates" of a number of
                    // ideal stages: a tray or plate said to be ideal is an
                    // ideal stage (bare trays are real ones, not read).
                    ((w == "tray" || w == "plate") && k > position + 1 && text_says(meaning, "ideal") &&
                     text_says(meaning, "stage") &&
                     (q_.tokens[k - 1].lower == "ideal" || q_.tokens[k - 1].lower == "theoretical")) ||
                    (w == "theoretical" && k + 1 < end && text_says(meaning, "ideal") && text_says(meaning, "stage") &&
                     (normalize_word(q_.tokens[k + 1].lower) == "tray" ||
                      normalize_word(q_.tokens[k + 1].lower) == "plate" ||
                      normalize_word(q_.tokens[k + 1].lower) == "stage")) ||
                    // "k2 = 0.001 1/s back": the way back is the reverse one.
                    ((w == "back" || w == "backward" || w == "backwards") && text_says(meaning, "reverse")) ||
                    plain_units_after(spec, position, k))
                    continue;
                return std::string(t.lower);
            }
        }
        return std::nullopt;
    }

    // "How long must a reaction with k = 0.08 1/min run in a batch", "How
    // long does a batch with k = 0.1 1/min take to reach X = 0.9", "k =
    // 0.25 h^-1 must reach 80 %": the sentence's own verb in its base form,
    // right after the value (or after "must" there), which an auxiliary
    // before the value asks with. What the subject does says nothing of what
    // the value is. A verb with no such auxiliary ("20 min run") may name
    // the value and is read as before.
    bool base_verb_of_clause(std::size_t position, std::size_t k) const {
        static constexpr std::array<std::string_view, 5> verbs = {"run", "take", "reach", "achieve", "attain"};
        static constexpr std::array<std::string_view, 4> modals = {"must", "should", "will", "can"};
        static constexpr std::array<std::string_view, 7> auxiliaries = {"must", "does", "do",  "did",
                                                                        "should", "will", "can"};
        if (q_.tokens[k].kind != TokenKind::Word || !is_one_of(q_.tokens[k].lower, verbs)) return false;
        const std::size_t first = after_unit(position);
        if (k == first + 1 && is_one_of(q_.tokens[first].lower, modals)) return true;
        if (k != first) return false;
        for (std::size_t j = position; j-- > 0;) {
            const QuestionToken& t = q_.tokens[j];
            if (t.kind == TokenKind::Punct && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";"))
                return false;
            if (t.kind == TokenKind::Word && is_one_of(t.lower, auxiliaries)) return true;
        }
        return false;
    }

    // "a 2 m^3 stirred tank", "a 5 m^3 plug flow reactor", "a 2 m3
    // plug-flow tube": right after a reactor volume, the name of the very
    // reactor the capability models, in other words than its short name.
    // The name must follow the value and its unit at once.
    bool own_reactor_after_volume(const pack::InputSpec& input, std::size_t position, std::size_t k) const {
        if (!text_says(text_pieces(input.meaning), "volume") || input.type == "integer") return false;
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        const bool stirred = text_says(name, "cstr") || text_says(name, "cstrs");
        const bool plug = text_says(name, "pfr");
        if (!stirred && !plug) return false;
        // The words of the reactor's names, in order, from the value's unit on.
        std::vector<std::string> run;
        const std::size_t first = after_unit(position);
        for (std::size_t j = first; j < q_.tokens.size() && j <= k; ++j) {
            const QuestionToken& t = q_.tokens[j];
            if (t.kind != TokenKind::Word) return false;
            for (std::string_view fragment : split(t.lower, '-')) run.push_back(normalize_word(std::string(fragment)));
        }
        static const std::vector<std::vector<std::string>> stirred_names = {
            {"stirred", "tank"}, {"stirred", "tank", "reactor"}};
        static const std::vector<std::vector<std::string>> plug_names = {
            {"plug", "flow"}, {"plug", "flow", "reactor"}, {"plug", "flow", "tube"}};
        for (const auto& full : stirred ? stirred_names : plug_names) {
            std::vector<std::string> spelled;
            for (const std::string& w : full) spelled.push_back(normalize_word(w));
            if (run.size() <= spelled.size() && std::equal(run.begin(), run.end(), spelled.begin())) {
                // The whole name stands there, not only its first words.
                std::vector<std::string> ahead;
                for (std::size_t j = first; j < q_.tokens.size() && ahead.size() < spelled.size(); ++j) {
                    if (q_.tokens[j].kind != TokenKind::Word) break;
                    for (std::string_view fragment : split(q_.tokens[j].lower, '-'))
                        ahead.push_back(normalize_word(std::string(fragment)));
                }
                if (ahead.size() >= spelled.size() && std::equal(spelled.begin(), spelled.end(), ahead.begin()))
                    return true;
            }
        }
        return false;
    }

    // "k = 0.001 1/s at the operating temperature", "v0 = 100 ft3/h at
    // reactor conditions": a rate constant or a feed flow said of the
    // conditions the reactor runs at is the value its design equation
    // takes, where the capability has no temperature of its own.
    bool at_operating_conditions(const pack::InputSpec& input, std::size_t k) const {
        static constexpr std::array<std::string_view, 3> whose = {"operating", "reactor", "reaction"};
        static constexpr std::array<std::string_view, 4> what = {"temperature", "temperatures", "conditions",
                                                                 "condition"};
        const bool rate = input.kind.find("rate_constant") != std::string::npos;
        const bool feed = text_says(text_pieces(input.meaning), "volumetric");
        if (!rate && !feed) return false;
        if (std::any_of(q_.procedure.inputs.begin(), q_.procedure.inputs.end(),
                        [](const pack::InputSpec& input) { return input.kind == "temperature"; }))
            return false;
        const auto word = [&](std::size_t j) { return j < q_.tokens.size() ? std::string_view(q_.tokens[j].lower) : ""; };
        // The adjective at j, opened by "at" or "at the".
        const auto opened = [&](std::size_t j) {
            return j >= 1 && (word(j - 1) == "at" || (j >= 2 && word(j - 1) == "the" && word(j - 2) == "at"));
        };
        if (is_one_of(word(k), whose)) return opened(k) && is_one_of(word(k + 1), what) && (feed ? word(k + 1) != "temperature" : true);
        if (is_one_of(word(k), what)) return k >= 1 && is_one_of(word(k - 1), whose) && opened(k - 1);
        return false;
    }

    // "k = 0.05 1/min for the decomposition of A", "0.0578 min^-1 for the
    // decomposition.": the kind of the one reaction a rate constant is of.
    // Of another species than A it names another step.
    bool reaction_of_rate_constant(const pack::InputSpec& input, std::size_t k, const std::string& w) const {
        static constexpr std::array<std::string_view, 4> kinds = {"decomposition", "isomerisation", "isomerization",
                                                                  "hydrolysis"};
        if (input.symbol != "k" || input.kind.find("order_rate_constant") == std::string::npos || !is_one_of(w, kinds))
            return false;
        const std::size_t n = q_.tokens.size();
        if (k + 1 >= n || is_separator(k + 1) || q_.tokens[k + 1].kind == TokenKind::Punct) return true;
        return q_.tokens[k + 1].lower == "of" && k + 2 < n && q_.tokens[k + 2].text == "A" &&
            (k + 3 >= n || is_separator(k + 3) || q_.tokens[k + 3].kind == TokenKind::Punct);
    }

    // "N = 4 stirred tanks in series": the tanks a count of CSTRs counts,
    // a stirred tank being what a CSTR is.
    bool stirred_tanks_counted(const pack::InputSpec& spec, std::size_t k, const std::string& w) const {
        if (w != "stirred" || spec.type != "integer" || k + 1 >= q_.tokens.size() ||
            (q_.tokens[k + 1].lower != "tanks" && q_.tokens[k + 1].lower != "tank"))
            return false;
        return text_says(text_pieces(spec.meaning), "tanks") &&
            (text_says(text_pieces(q_.procedure.name), "cstrs") || text_says(text_pieces(q_.procedure.name), "cstr"));
    }

    // "85% conversion for a first-order (liquid) reaction": the reaction
    // the conversion is of, named by its order, which the words before it
    // have already matched to the capability. Any other word between
    // ("a first-order side reaction") is read on its own.
    bool ordered_reaction_noun(std::size_t k, const std::string& w) const {
        if (w != "reaction" || k == 0) return false;
        std::size_t j = k - 1;
        if (q_.tokens[j].lower == "liquid" || q_.tokens[j].lower == "liquid-phase") {
            if (j == 0) return false;
            --j;
        }
        const std::string& order = q_.tokens[j].lower;
        return q_.tokens[j].kind == TokenKind::Word && order.size() >= 5 && order.ends_with("order") &&
            (order == "order" ? j > 0 && (q_.tokens[j - 1].lower == "first" || q_.tokens[j - 1].lower == "second")
                              : order == "first-order" || order == "second-order");
    }

    // "a 20 m3 tubular reactor with plug flow": of a plug-flow model, the
    // tube is the reactor the value is of, where the question says plug flow.
    bool plug_flow_tubular(const std::string& w) const {
        if (w != "tubular") return false;
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        if (!text_says(name, "pfr") && !text_says(name, "plug")) return false;
        return std::any_of(q_.tokens.begin(), q_.tokens.end(), [](const QuestionToken& t) {
            if (t.kind != TokenKind::Word) return false;
            for (std::string_view piece : split(t.lower, '-'))
                if (piece == "plug" || piece == "pfr") return true;
            return false;
        });
    }

    // The first reaction written in some tokens ("B -> A", "A <-> B"), as
    // its species and arrows, or "".
    static std::string reaction_in(std::span<const QuestionToken> tokens) {
        const auto species = [&](std::size_t k) { return k < tokens.size() && is_species_letter(tokens[k].text); };
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (!species(k)) continue;
            std::string reaction = tokens[k].text;
            std::size_t j = k + 1;
            while (j < tokens.size()) {
                std::string arrow;
                std::size_t a = j;
                while (a < tokens.size() && tokens[a].kind == TokenKind::Punct &&
                       (tokens[a].text == "<" || tokens[a].text == "-" || tokens[a].text == ">" ||
                        tokens[a].text == "->" || tokens[a].text == "<->" || tokens[a].text == "="))
                    arrow += tokens[a++].text;
                if (arrow.empty() || arrow.find('>') == std::string::npos || !species(a)) break;
                reaction += " " + arrow + " " + tokens[a].text;
                j = a + 1;
            }
            if (j > k + 1) return reaction;
        }
        return "";
    }

    // The words after "of" that follow a dimensional value: a material, a
    // chemical, a species or words of the input ("of dry cake") are what the
    // amount is of; another word ("20 kg/m^3 of slurry" for a mass per volume
    // of filtrate) may make it an amount on another basis.
    std::optional<std::string> unread_material(std::size_t from, std::size_t end, std::span<const std::string> meaning,
                                               const std::optional<std::string>& basis_of) const {
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        // "solute-free carrier flow in the feed": the input is a part of the
        // feed, named by the words before "in"; "100 kg/s of feed" is the
        // whole of it, solute and all.
        std::vector<std::string> part;
        std::optional<std::string> container;
        for (std::size_t k = 0; k < meaning.size() && !container; ++k) {
            if (meaning[k] != "in") {
                if (!is_stop_word(meaning[k]) && !is_one_of(meaning[k], quantity_words)) part.push_back(meaning[k]);
                continue;
            }
            for (std::size_t j = k + 1; j < meaning.size() && !container; ++j)
                if (!is_stop_word(meaning[j])) container = meaning[j];
        }
        bool whole = false;
        bool of_part = false;
        // "40 kmol/h of benzene in a benzene-toluene feed" for the feed
        // flow: an amount of one part of a mixture, where the input is not
        // itself a part ("the carrier in the feed", "the feed flow of A").
        std::optional<std::string> named;
        bool species = false;
        const auto part_of_mixture = [&](std::size_t in) -> std::optional<std::string> {
            if (container || species || !named || text_says(meaning, *named)) return std::nullopt;
            std::string said = *named + " in";
            for (std::size_t j = in + 1; j < end && j <= in + 4; ++j) {
                if (q_.tokens[j].kind != TokenKind::Word) break;
                said += " " + q_.tokens[j].lower;
                if (is_one_of(normalize_word(q_.tokens[j].lower), mixture_nouns)) return said;
            }
            return std::nullopt;
        };
        for (std::size_t k = from; k < end; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word) break;
            if (t.lower == "in")
                if (auto w = part_of_mixture(k)) return w;
            if (is_one_of(t.lower, clause_words) || is_one_of(t.lower, clause_verbs) ||
                is_one_of(t.lower, phrase_openers) || is_one_of(t.lower, run_openers))
                break;
            // "10 mol of air heated from 300 K": the change the amount goes
            // through, as after the amount itself.
            if (warmed_towards(k)) break;
            // A species letter is read with the species.
            if (is_species_letter(t.text)) {
                species = true;
                continue;
            }
            if (!named && !is_stop_word(t.lower)) named = normalize_word(t.lower);
            for (std::string_view piece : split(t.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (w.empty() || is_stop_word(w)) continue;
                if (container && w == *container) whole = true;
                else if (std::find(part.begin(), part.end(), w) != part.end()) of_part = true;
                if (basis_of && w != *basis_of && is_one_of(w, material_words)) return std::string(t.lower);
                if (is_one_of(w, material_words) || is_one_of(piece, material_words) || is_one_of(w, chemical_names) ||
                    is_one_of(w, material_states) || text_says(meaning, w) || text_says(name, w))
                    continue;
                if ((is_one_of(w, held_liquids) || is_one_of(piece, held_liquids)) && text_says(meaning, "liquid") && text_says(meaning, "tank")) continue;
                return std::string(t.lower);
            }
        }
        if (whole && !of_part) return container;
        return std::nullopt;
    }

    // The inputs with a stated value that words of the question name: by
    // symbol, else by most words of their meaning (a size word given, a word
    // of it).
    std::vector<std::string> inputs_named(std::span<const std::size_t> words, std::string_view size) const {
        std::vector<std::string> symbols;
        for (std::size_t k : words)
            for (const pack::InputSpec& spec : q_.procedure.inputs)
                if (q_.tokens[k].text == spec.symbol && q_.values.contains(spec.symbol)) symbols = {spec.symbol};
        if (symbols.empty()) {
            std::size_t best = 0;
            for (const pack::InputSpec& spec : q_.procedure.inputs) {
                if (!q_.values.contains(spec.symbol)) continue;
                const std::vector<std::string> meaning = text_pieces(spec.meaning);
                std::size_t said = !size.empty() && text_says(meaning, size) ? 1 : 0;
                for (std::size_t k : words) {
                    const std::string w = normalize_word(q_.tokens[k].lower);
                    if (!is_stop_word(w) && text_says(meaning, w)) ++said;
                }
                if (said == 0 || said < best) continue;
                if (said > best) symbols.clear();
                best = said;
                symbols.push_back(spec.symbol);
            }
            // "the feed" for the feed flow and the mole fraction in the
            // feed alike: the input the words head is the one changed,
            // not one they only qualify after "in" or "of".
            if (symbols.size() > 1) {
                std::vector<std::string> headed;
                for (const std::string& symbol : symbols) {
                    std::string head = py::lower_text(input(symbol)->meaning);
                    for (std::string_view link : {" in ", " of "})
                        if (const std::size_t at = head.find(link); at != std::string::npos) head.resize(at);
                    const std::vector<std::string> head_words = text_pieces(head);
                    if (std::any_of(words.begin(), words.end(), [&](std::size_t k) {
                            const std::string w = normalize_word(q_.tokens[k].lower);
                            return !is_stop_word(w) && text_says(head_words, w);
                        }))
                        headed.push_back(symbol);
                }
                if (!headed.empty()) symbols = std::move(headed);
            }
        }
        return symbols;
    }

    // "with half the volume of part (a), V = 20 m3", "three times the
    // volume", "one more stage than before, N = 5", "one stage added", "the
    // square root of the volume": a scale said of an input whose value the
    // question gives. That value may be the one the scale is taken from or
    // the scaled one; either is a guess, and the form leaves it out. "The
    // other half" is a part, and a scale that is a word of the input's own
    // meaning ("half-life") no change.
    std::optional<ConditionDoubt> scaled_value() const {
        static constexpr std::array<std::string_view, 7> whole_scales = {"half",   "twice",  "double",   "triple",
                                                                         "thrice", "treble", "quadruple"};
        static constexpr std::array<std::string_view, 6> shares = {"third", "thirds",   "quarter",
                                                                   "fifth", "quarters", "tenth"};
        static constexpr std::array<std::string_view, 5> counted = {"more", "fewer", "less", "extra", "additional"};
        static constexpr std::array<std::string_view, 2> added = {"added", "removed"};
        static constexpr std::array<std::string_view, 8> parts = {"other", "first", "second", "last",
                                                                  "upper", "lower", "top",    "bottom"};
        // The words that lead to a scale taken as this case's condition
        // ("with half the feed"), not to a statement about a share of a
        // stream ("half the feed is vaporised").
        static constexpr std::array<std::string_view, 12> openers = {"with", "at",  "for", "using", "use", "uses",
                                                                     "take", "had", "has", "have",  "of",  "but"};
        static constexpr std::array<std::string_view, 5> leads = {"the", "a", "an", "only", "just"};
        // Words that name the case a scale is taken from, not the input.
        static constexpr std::array<std::string_view, 14> references = {"part",     "case",    "test",     "question",
                                                                        "run",      "example", "problem",  "before",
                                                                        "earlier",  "first",   "previous", "used",
                                                                        "original", "s"};
        const std::size_t n = q_.tokens.size();
        const auto word = [&](std::size_t k) -> std::string_view {
            return k < n && q_.tokens[k].kind == TokenKind::Word ? std::string_view(q_.tokens[k].lower)
                                                                 : std::string_view();
        };
        const auto count = [&](std::size_t k) {
            return k < n &&
                (q_.tokens[k].kind == TokenKind::Number || word(k) == "one" || word(k) == "a" ||
                 std::any_of(count_words.begin(), count_words.end(),
                             [&](const auto& c) { return c.first == word(k); }));
        };
        for (std::size_t i = 1; i < n; ++i) {
            const std::string_view w = word(i);
            if (w.empty() || (i < q_.unit_text.size() && q_.unit_text[i])) continue;
            std::size_t start = i;
            std::size_t from = i + 1;
            std::size_t to = n;
            if (is_one_of(w, whole_scales)) {
                // "twice as deep" is read as a change of the value.
                if (is_one_of(word(i - 1), parts) || word(i + 1) == "as") continue;
            } else if (is_one_of(w, shares) && count(i - 1) && word(i + 1) == "of") {
                start = i - 1;
            } else if ((w == "times" || w == "root") && (count(i - 1) || word(i - 1) == "square")) {
                start = i - 1;
            } else if (is_one_of(w, counted) && count(i - 1)) {
                start = i - 1;
            } else if (is_one_of(w, counted) && q_.tokens[i - 1].text == "%" && i > 1) {
                start = i - 2;
            } else if (is_one_of(w, added) && i > 1 && count(i - 2) && !word(i - 1).empty()) {
                start = i - 2;
                from = i - 1;
                to = i;
            } else {
                continue;
            }
            std::size_t b = start;
            while (b > 0 && is_one_of(word(b - 1), leads)) --b;
            if (b == 0 || !is_one_of(word(b - 1), openers)) continue;
            // The words the scale is said of, to the end of its clause; a
            // case named in parentheses ("part (a)") is no word of them.
            std::vector<std::size_t> said;
            std::size_t end = from;
            std::size_t depth = 0;
            for (; end < to && said.size() < 8; ++end) {
                const QuestionToken& t = q_.tokens[end];
                if (t.text == "(" || t.text == ")") {
                    depth = t.text == "(" ? depth + 1 : depth - std::min<std::size_t>(depth, 1);
                    continue;
                }
                if (depth > 0 || t.text == "'") continue;
                if (t.kind != TokenKind::Word) break;
                // "half the feed rate of the first case": the words after
                // "of" or "than" name the case, once a noun is said.
                const bool named = std::any_of(said.begin(), said.end(),
                                               [&](std::size_t k) { return !is_stop_word(q_.tokens[k].lower); });
                if (named && (t.lower == "of" || t.lower == "than" || t.lower == "to" || t.lower == "from")) break;
                if (!is_one_of(t.lower, references) && !is_one_of(t.lower, counted)) said.push_back(end);
            }
            while (!said.empty() && is_stop_word(q_.tokens[said.back()].lower)) said.pop_back();
            if (said.empty()) continue;
            // "the feed rate", "the product rate": the rate of a flow, not a
            // rate constant.
            std::vector<std::size_t> nouns = said;
            if (nouns.size() > 1 && q_.tokens[nouns.back()].lower == "rate") nouns.pop_back();
            std::vector<std::string> symbols = inputs_named(nouns, "");
            std::erase_if(symbols,
                          [&](const std::string& symbol) { return text_says(text_pieces(input(symbol)->meaning), w); });
            // "half the pressure" for the pressure and the critical pressure:
            // the input whose meaning the words say whole.
            if (symbols.size() > 1) {
                std::vector<std::string> whole;
                for (const std::string& symbol : symbols) {
                    const std::vector<std::string> meaning = text_pieces(input(symbol)->meaning);
                    if (std::all_of(meaning.begin(), meaning.end(), [&](const std::string& piece) {
                            return is_stop_word(piece) || std::any_of(nouns.begin(), nouns.end(), [&](std::size_t k) {
                                       return normalize_word(q_.tokens[k].lower) == piece;
                                   });
                        }))
                        whole.push_back(symbol);
                }
                if (!whole.empty()) symbols = std::move(whole);
            }
            // "with half the catalyst: k = 0.002 1/s": a scale of a thing
            // that is no input, said right before a value, leaves that value
            // unsure all the same.
            if (symbols.empty() && to == n && end < n && (q_.tokens[end].text == ":" || q_.tokens[end].text == ",")) {
                for (const PlacedValue& placed : q_.placed)
                    if (placed.position > end && placed.position <= end + 4) {
                        symbols.push_back(placed.symbol);
                        break;
                    }
            }
            if (symbols.empty()) continue;
            std::string phrase;
            for (std::size_t k = start; k < std::max(said.back() + 1, to == n ? 0 : to + 1); ++k)
                phrase += (phrase.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
            return ConditionDoubt{"the question says '" + phrase + "', so the stated " + strings::join(symbols, ", ") +
                                      " may be the value of another case, not this one's",
                                  std::move(symbols)};
        }
        return std::nullopt;
    }

    // "Today's flow is 20 % higher", "k rises by 50 % at the new
    // temperature", "the feed is split equally between two reactors", "half
    // the feed bypasses the reactor": a clause of its own that says the
    // value of an input the question gives is another in the asked case.
    // The stated value is then no value of that case, and working out the
    // changed one would be a guess at what the words are taken of; the form
    // leaves it out. Said as an adjective ("a 10 % higher flow would need
    // ...", "20 % excess air") or as a share of a stream's make-up ("10 % of
    // which is inert"), the words state no change.
    std::optional<ConditionDoubt> changed_apart() const {
        static constexpr std::array<std::string_view, 8> comparatives = {"higher",  "lower",   "more",    "less",
                                                                        "greater", "larger",  "smaller", "bigger"};
        static constexpr std::array<std::string_view, 10> linking = {"is",   "was",     "are",    "were", "be",
                                                                    "been", "becomes", "became", "runs", "ran"};
        static constexpr std::array<std::string_view, 7> passing = {"now", "then", "today", "since",
                                                                   "currently", "later", "also"};
        static constexpr std::array<std::string_view, 12> moving = {"rises", "rose",  "risen", "falls",  "fell",  "fallen",
                                                                   "drops", "dropped", "grows", "grew", "climbs", "climbed"};
        static constexpr std::array<std::string_view, 4> sharing = {"split", "shared", "divided", "distributed"};
        static constexpr std::array<std::string_view, 3> among = {"between", "among", "amongst"};
        static constexpr std::array<std::string_view, 10> portions = {"half",    "third", "quarter", "part",  "fraction",
                                                                     "portion", "some",  "share",   "percent", "cent"};
        const std::size_t n = q_.tokens.size();
        const auto word = [&](std::size_t k) -> std::string_view {
            return k < n && q_.tokens[k].kind == TokenKind::Word ? std::string_view(q_.tokens[k].lower)
                                                                 : std::string_view();
        };
        const auto percent_at = [&](std::size_t k) {
            return k < n && (q_.tokens[k].text == "%" || word(k) == "percent" ||
                             (word(k) == "per" && word(k + 1) == "cent"));
        };
        // The words of the clause before `at`, back to its start; the
        // possessive of "today's feed" is no break.
        const auto clause_before = [&](std::size_t at) {
            std::vector<std::size_t> words;
            for (std::size_t k = at; k > 0 && words.size() < 8; --k) {
                const QuestionToken& t = q_.tokens[k - 1];
                if (t.text == "'" || t.text == "\u2019") continue;
                if (t.kind != TokenKind::Word) break;
                if (is_one_of(t.lower, std::array<std::string_view, 8>{"if", "when", "with", "but", "and", "while",
                                                                      "where", "whereas"}))
                    break;
                words.push_back(k - 1);
            }
            return words;
        };
        for (std::size_t i = 1; i < n; ++i) {
            const std::string_view w = word(i);
            if (w.empty() || (i < q_.unit_text.size() && q_.unit_text[i])) continue;
            // The clause's words end before `start`; the quote runs from
            // `from` to `end`.
            std::size_t start = 0;
            std::size_t from = i;
            std::size_t end = i + 1;
            std::string_view change = "a change";
            bool portion = false;
            if (is_one_of(w, comparatives) && i >= 3 && (percent_at(i - 1) || word(i - 1) == "cent")) {
                // "is 20 % higher", "is now 20 per cent lower".
                const std::size_t number = word(i - 1) == "cent" ? i - 3 : i - 2;
                if (number == 0 || number >= n || q_.tokens[number].kind != TokenKind::Number) continue;
                std::size_t verb = number - 1;
                while (verb > 0 && is_one_of(word(verb), passing)) --verb;
                if (!is_one_of(word(verb), linking)) continue;
                start = verb;
                from = number;
            } else if (is_one_of(w, moving) && word(i + 1) == "by" && i + 3 < n &&
                       q_.tokens[i + 2].kind == TokenKind::Number && percent_at(i + 3)) {
                // "k rises by 50 %".
                start = i;
                end = word(i + 3) == "per" ? i + 5 : i + 4;
            } else if (is_one_of(w, sharing)) {
                // "is split equally between two reactors", "shared among".
                std::size_t k = i + 1;
                while (is_one_of(word(k), std::array<std::string_view, 3>{"equally", "evenly", "out"})) ++k;
                if (!is_one_of(word(k), among)) continue;
                start = i;
                while (start > 0 && is_one_of(word(start - 1), linking)) --start;
                end = k + 1;
                while (is_one_of(word(end), std::array<std::string_view, 2>{"the", "its"})) ++end;
                end = std::min(n, end + 1);
                change = "a share";
            } else if (w.starts_with("bypass")) {
                // "half the feed bypasses the reactor", "20 % of the feed is
                // bypassed": only a share of the stream named goes through.
                start = i;
                while (start > 0 && is_one_of(word(start - 1), linking)) --start;
                change = "a share";
                portion = true;
            } else {
                continue;
            }
            std::vector<std::size_t> said = clause_before(start);
            if (portion) {
                // The stream is named after the share: "half (of) the feed".
                std::size_t cut = said.size();
                for (std::size_t j = 0; j < said.size() && cut == said.size(); ++j)
                    if (is_one_of(q_.tokens[said[j]].lower, portions)) cut = j;
                if (cut < said.size()) from = said[cut];
                else if (!said.empty() && said.back() > 0 && q_.tokens[said.back() - 1].text == "%") from = said.back() - 1;
                else continue;
                said.resize(std::min(cut, said.size()));
                if (from > 0 && word(from - 1) == "per") --from;
                if (from > 0 && q_.tokens[from - 1].kind == TokenKind::Number) --from;
            }
            std::erase_if(said, [&](std::size_t k) { return is_stop_word(q_.tokens[k].lower); });
            if (said.empty()) continue;
            std::reverse(said.begin(), said.end());
            // "the feed rate": the rate of a flow, not a rate constant.
            if (said.size() > 1 && q_.tokens[said.back()].lower == "rate") said.pop_back();
            std::vector<std::string> symbols = inputs_named(said, "");
            if (symbols.empty()) continue;
            std::string phrase;
            for (std::size_t k = from; k < end; ++k)
                phrase += (phrase.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
            return ConditionDoubt{"the question says '" + phrase + "' of " + strings::join(symbols, ", ") + ", " +
                                      std::string(change) + " of the value it gives",
                                  std::move(symbols)};
        }
        return std::nullopt;
    }

    // "but with k2 doubled", "if the controller gain is doubled", "the fresh
    // feed is then reduced by 10 %": the question asks about another value
    // than the one it gives. The inputs named just before the change (by
    // symbol, else by most words of their meaning) are left out of the form.
    std::optional<ConditionDoubt> changed_value() const {
        const std::size_t n = q_.tokens.size();
        for (std::size_t i = 0; i < n; ++i) {
            const QuestionToken& t = q_.tokens[i];
            if (t.kind != TokenKind::Word || (i < q_.unit_text.size() && q_.unit_text[i])) continue;
            const bool multiple = is_one_of(t.lower, multiples) && i + 2 < n && q_.tokens[i + 1].lower == "as" &&
                q_.tokens[i + 2].kind == TokenKind::Word;
            // "a CSTR twice as large", "a tank half the size": the whole
            // item scaled, and with it the size it is given by.
            static constexpr std::array<std::string_view, 5> whole_sizes = {"large", "big", "small", "sized",
                                                                            "size"};
            const bool times_as = t.lower == "times" && i > 0 && i + 2 < n &&
                (q_.tokens[i - 1].kind == TokenKind::Number ||
                 std::any_of(count_words.begin(), count_words.end(),
                             [&](const auto& c) { return c.first == q_.tokens[i - 1].lower; })) &&
                q_.tokens[i + 1].lower == "as";
            const bool whole_item =
                ((multiple || times_as) && i + 2 < n && is_one_of(q_.tokens[i + 2].lower, whole_sizes)) ||
                ((is_one_of(t.lower, multiples) || t.lower == "double" || t.lower == "triple") && i + 2 < n &&
                 q_.tokens[i + 1].lower == "the" && q_.tokens[i + 2].lower == "size");
            const bool change = is_one_of(t.lower, change_words) || multiple || whole_item ||
                (is_one_of(t.lower, change_verbs) && i + 1 < n &&
                 (q_.tokens[i + 1].lower == "by" || q_.tokens[i + 1].lower == "to"));
            if (!change) continue;
            // The words of the same clause before the change, those in
            // parentheses among them ("the coil area (and so UA) is doubled").
            std::vector<std::size_t> before;
            std::size_t depth = 0;
            for (std::size_t k = i; k > 0 && before.size() < 8; --k) {
                const QuestionToken& w = q_.tokens[k - 1];
                if (w.text == ")") {
                    ++depth;
                    continue;
                }
                if (w.text == "(" && depth > 0) {
                    --depth;
                    continue;
                }
                if (w.kind == TokenKind::Punct || w.kind == TokenKind::Number || w.kind == TokenKind::List) break;
                if (depth == 0 &&
                    (w.lower == "if" || w.lower == "when" || w.lower == "with" || w.lower == "but" ||
                     w.lower == "and" || w.lower == "while" || w.lower == "where" || w.lower == "whereas"))
                    break;
                if (w.kind == TokenKind::Word) before.push_back(k - 1);
            }
            // "twice as deep": the size said is a word of the changed input.
            std::string size;
            if (multiple)
                for (const auto& [adjective, noun] : size_words)
                    if (q_.tokens[i + 2].lower == adjective) size = noun;
            std::vector<std::string> symbols = inputs_named(before, size);
            // No input named by the words: the item's size is what scales
            // with it, its volume or its area, whichever the question gives.
            if (symbols.empty() && whole_item)
                for (const pack::InputSpec& spec : q_.procedure.inputs)
                    if ((spec.kind == "volume" || spec.kind == "area") && q_.values.contains(spec.symbol))
                        symbols.push_back(spec.symbol);
            std::string text =
                "the question says '" + (times_as ? q_.tokens[i - 1].lower + " " : std::string()) + t.lower + "'";
            text += symbols.empty() ? ", a change of a value it gives"
                                    : " of " + strings::join(symbols, ", ") + ", a change of the value it gives";
            return ConditionDoubt{std::move(text), std::move(symbols)};
        }
        return std::nullopt;
    }

    // What the rows and the columns of a table stand for, after "row per"
    // or "column per" ("one row per feed stream, one column per
    // component"): the nouns up to the next stop word or "one".
    // With the tokens of the words, the nouns end where the words do ("per
    // feed stream, p = ...").
    static std::vector<std::string> table_nouns(std::span<const std::string> words, std::size_t at,
                                                std::span<const std::size_t> tokens) {
        std::vector<std::string> nouns;
        std::size_t k = at;
        while (k < words.size() && is_one_of(words[k], axis_links)) ++k;
        for (; k < words.size() && nouns.size() < 3; ++k) {
            const std::string& w = words[k];
            if (is_stop_word(w) || w == "one" || w == "row" || w == "column") break;
            if (!tokens.empty() && k > at && tokens[k] > tokens[k - 1] + 1) break;
            nouns.push_back(w);
        }
        return nouns;
    }

    // "W = [[...]] with one column per feed stream" for a table with one row
    // per feed stream: the table is written the other way round, and reading
    // it by rows would give another problem.
    std::optional<ConditionDoubt> table_orientation() const {
        const std::vector<std::string> question = texts_of(all_);
        std::vector<std::size_t> question_tokens;
        for (const Word& w : all_) question_tokens.push_back(w.token);
        const auto axis_of = [](std::span<const std::string> words, std::string_view axis,
                                std::span<const std::size_t> tokens) {
            // "one column per feed stream", "each column a feed stream",
            // "columns are the feed streams".
            for (std::size_t k = 0; k + 1 < words.size(); ++k) {
                if (words[k] != axis) continue;
                // A meaning's "one row (a, b, c, d) per species" lists the
                // row's items before what it stands for.
                if (tokens.empty())
                    for (std::size_t j = k + 1; j < words.size() && j <= k + 5; ++j)
                        if (words[j] == "per") return table_nouns(words, j, tokens);
                if (is_one_of(words[k + 1], axis_links) && (tokens.empty() || tokens[k + 1] == tokens[k] + 1))
                    return table_nouns(words, k + 1, tokens);
                // "one column of W per feed".
                if (!tokens.empty() && k + 3 < words.size() && words[k + 1] == "of" &&
                    is_one_of(words[k + 3], axis_links) && tokens[k + 3] == tokens[k] + 3)
                    return table_nouns(words, k + 3, tokens);
            }
            return std::vector<std::string>{};
        };
        const auto shares = [](std::span<const std::string> a, std::span<const std::string> b) {
            return std::any_of(a.begin(), a.end(),
                               [&](const std::string& w) { return std::find(b.begin(), b.end(), w) != b.end(); });
        };
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (!q_.values.contains(spec.symbol)) continue;
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            const std::vector<std::string> rows = axis_of(meaning, "row", {});
            const std::vector<std::string> columns = axis_of(meaning, "column", {});
            if (rows.empty() && columns.empty()) continue;
            for (std::string_view axis : {"row", "column"}) {
                const std::vector<std::string> said = axis_of(question, axis, question_tokens);
                const std::vector<std::string>& own = axis == "row" ? rows : columns;
                const std::vector<std::string>& other = axis == "row" ? columns : rows;
                if (said.empty() || shares(said, own) || !shares(said, other)) continue;
                return ConditionDoubt{"the question gives one " + std::string(axis) + " of " + spec.symbol + " per '" +
                                          strings::join(said, " ") + "', but " + spec.symbol + " has " + spec.meaning,
                                      {spec.symbol}};
            }
        }
        return std::nullopt;
    }

    // An input's meaning that names what its values stand for: "q: 1
    // saturated liquid, 0 saturated vapour, > 1 subcooled, < 0 superheated",
    // "(0 = stoichiometric)", "(0 for PI)".
    // "for propane, butane, pentane and hexane", "a ternary mixture", "two
    // lags", "the last three errors": a count of items the question states
    // that a list read for them does not have. The lists are left out.
    // The token after `j` joined to it by ",", "and", "/" or ", plus" (and
    // an "inert" between), when `is_item` holds for it; `j` itself when none.
    template <class IsItem>
    std::size_t joined_after(std::size_t j, IsItem&& is_item) const {
        std::size_t k = j + 1;
        if (k >= q_.tokens.size() ||
            !(q_.tokens[k].text == "," || q_.tokens[k].lower == "and" || q_.tokens[k].text == "/" ||
              q_.tokens[k].lower == "plus"))
            return j;
        ++k;
        while (k < q_.tokens.size() &&
               (q_.tokens[k].lower == "and" || q_.tokens[k].lower == "plus" || q_.tokens[k].lower == "inert"))
            ++k;
        if (k < q_.tokens.size() && q_.tokens[k].kind == TokenKind::Word && is_item(q_.tokens[k])) return k;
        return j;
    }

    // "What is the output amplitude?" answered by the amplitude ratio: the
    // amplitude itself needs the input's, which the ratio is per. So does
    // "AR and the output amplitude?" or "Phase and the output amplitude?":
    // the ratio's symbol or another result asked beside it does not make the
    // amplitude one of them. An amplitude that is a term of a ratio written
    // out ("the ratio of output amplitude to input amplitude", "output
    // amplitude per input amplitude"), the input's ("input amplitude 3",
    // "amplitude of the input") or one given a value ("with amplitude 3") is
    // no ask.
    std::optional<std::string> amplitude_for_its_ratio() const {
        const pack::OutputSpec* ratio = nullptr;
        for (const pack::OutputSpec& output : q_.procedure.outputs) {
            const std::vector<std::string> meaning = text_pieces(output.meaning);
            if (text_says(meaning, "amplitude") && text_says(meaning, "ratio")) ratio = &output;
        }
        if (!ratio) return std::nullopt;
        const auto& t = q_.tokens;
        const std::size_t n = t.size();
        const auto word = [&](std::size_t k) -> std::string_view {
            return k < n && t[k].kind == TokenKind::Word ? std::string_view(t[k].lower) : std::string_view();
        };
        const auto stated_at = [&](std::size_t k) {
            return k < n && (t[k].kind == TokenKind::Number || t[k].kind == TokenKind::List || t[k].text == "=" ||
                             t[k].text == "\u00B1");
        };
        // Where a clause of the question starts and ends around token k.
        const auto bounds = [&](std::size_t k) {
            const auto edge = [&](std::size_t j) {
                return (t[j].kind == TokenKind::Punct && std::string_view(",;:.?!()").find(t[j].text) != std::string_view::npos) ||
                    word(j) == "and";
            };
            std::size_t from = k;
            while (from > 0 && !edge(from - 1)) --from;
            std::size_t to = k + 1;
            while (to < n && !edge(to)) ++to;
            return std::pair{from, to};
        };
        static constexpr std::array<std::string_view, 6> ratio_words = {"ratio", "per", "over", "divided", "relative",
                                                                      "ratios"};
        static constexpr std::array<std::string_view, 4> input_words = {"input", "inlet", "forcing", "disturbance"};
        // "a sine of small amplitude", "a unit amplitude": the input's size.
        static constexpr std::array<std::string_view, 4> sizes = {"small", "unit", "low", "constant"};
        for (std::size_t k = 0; k < n; ++k) {
            if (word(k) != "amplitude" && word(k) != "amplitudes") continue;
            if (word(k + 1) == "ratio" || word(k + 1) == "ratios") continue;
            if (k > 0 && (is_one_of(word(k - 1), input_words) || is_one_of(word(k - 1), sizes))) continue;
            std::size_t after = k + 1;
            if (word(after) == "of") {
                ++after;
                while (word(after) == "the" || word(after) == "a" || word(after) == "its") ++after;
                if (is_one_of(word(after), input_words)) continue;
            }
            // "amplitude 3", "amplitude of 3", "amplitude is 2 degC".
            if (stated_at(k + 1) || stated_at(after) ||
                ((word(k + 1) == "is" || word(k + 1) == "was") && stated_at(k + 2)))
                continue;
            const auto [from, to] = bounds(k);
            bool term = false;
            for (std::size_t j = from; j < to && !term; ++j)
                term = is_one_of(word(j), ratio_words) || (t[j].text == "/" && t[j].kind == TokenKind::Punct);
            if (term) continue;
            return "the asked amplitude is not the result " + ratio->symbol + ", the " + ratio->meaning;
        }
        return std::nullopt;
    }

    // "a benzene-toluene vapour with y = [0.4, 0.6] ... and nitrogen": a
    // substance joined to a mixture named by its hyphenated parts, where
    // the lists hold one item for each of those parts only. The mixture has
    // one more component than the lists.
    std::optional<ConditionDoubt> substance_beside_pair() const {
        const auto substance = [](std::string_view piece) {
            return piece.size() > 2 && is_substance_word(normalize_word(piece));
        };
        std::optional<std::size_t> mixture;
        std::size_t names = 0;
        for (std::size_t i = 0; i < q_.tokens.size() && !mixture; ++i) {
            if (q_.tokens[i].kind != TokenKind::Word || q_.tokens[i].lower.find('-') == std::string::npos) continue;
            std::size_t count = 0;
            bool all = true;
            for (std::string_view piece : split(q_.tokens[i].lower, '-')) {
                if (substance(piece)) ++count;
                else all = false;
            }
            if (all && count >= 2) {
                mixture = i;
                names = count;
            }
        }
        if (!mixture) return std::nullopt;
        std::vector<std::string> symbols;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            auto it = q_.values.find(spec.symbol);
            if (it == q_.values.end()) continue;
            const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
            if (!list || !list->value.is_array() || list->value.size() != names) continue;
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (text_says(meaning, "mole fraction") || text_says(meaning, "mass fraction") ||
                text_says(meaning, "component"))
                symbols.push_back(spec.symbol);
        }
        if (symbols.empty()) return std::nullopt;
        for (std::size_t k = *mixture + 1; k < q_.tokens.size(); ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || q_.tokens[k - 1].lower != "and" || assigned(k)) continue;
            const std::vector<std::string_view> pieces = split(t.lower, '-');
            if (!substance(pieces.back())) continue;
            // "benzene and toluene" restated: one of the mixture's own.
            bool own = false;
            for (std::string_view piece : split(q_.tokens[*mixture].lower, '-'))
                own = own || normalize_word(piece) == normalize_word(pieces.back());
            if (own) continue;
            return ConditionDoubt{"the question names '" + t.text + "' beside the " + q_.tokens[*mixture].text +
                                      " mixture, but " + symbols.front() + " has " + std::to_string(names) + " items",
                                  symbols};
        }
        return std::nullopt;
    }

    // "40 mol% benzene, the rest toluene": the rest of a mixture written as
    // mole percents, which the list of its mole fractions holds already.
    bool rest_of_mole_share(std::size_t rest) const {
        const auto& t = q_.tokens;
        std::size_t b = rest;
        if (b > 0 && t[b - 1].lower == "the") --b;
        if (b > 0 && t[b - 1].lower == "and") --b;
        if (b > 0 && t[b - 1].text == ",") --b;
        if (b < 4 || t[b - 1].kind != TokenKind::Word || !is_substance_word(t[b - 1].lower)) return false;
        const bool sign = t[b - 2].text == "%" || t[b - 2].lower == "percent";
        return sign && (t[b - 3].lower == "mol" || t[b - 3].lower == "mole") && t[b - 4].kind == TokenKind::Number;
    }

    std::optional<ConditionDoubt> stated_counts() const {
        struct Listed {
            const pack::InputSpec* spec;
            std::size_t size;
            std::vector<std::string> meaning;
            bool per_substance; // one item per component of a mixture
        };
        std::vector<Listed> lists;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            auto it = q_.values.find(spec.symbol);
            if (it == q_.values.end()) continue;
            const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
            if (!list || !list->value.is_array()) continue;
            std::vector<std::string> meaning = text_pieces(spec.meaning);
            const bool per_substance = text_says(meaning, "component") || text_says(meaning, "species") ||
                text_says(meaning, "mole fraction") || text_says(meaning, "mass fraction");
            lists.push_back({&spec, list->value.size(), std::move(meaning), per_substance});
        }
        if (lists.empty()) return std::nullopt;
        const auto against = [&](std::size_t count, const std::string& said,
                                 const std::string& noun) -> std::optional<ConditionDoubt> {
            std::optional<ConditionDoubt> doubt;
            for (const Listed& l : lists) {
                if (!noun.empty() && !text_says(l.meaning, noun)) continue;
                if (l.size == count) continue;
                if (!doubt)
                    doubt = ConditionDoubt{"the question says '" + said + "', but " + l.spec->symbol + " has " +
                                               std::to_string(l.size) + " items",
                                           {}};
                doubt->symbols.push_back(l.spec->symbol);
            }
            return doubt;
        };
        // Names of substances listed together ("propane, butane, pentane and
        // hexane", "benzene-toluene"): one item each.
        // "C1/C3/nC5": the trade's carbon numbers name as many paraffins.
        const auto carbon_number = [](std::string_view word) {
            if (word.starts_with("neo")) word.remove_prefix(3);
            else if (word.starts_with('n') || word.starts_with('i')) word.remove_prefix(1);
            if (word.size() < 2 || word.size() > 3 || word[0] != 'c') return false;
            return std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                word[1] != '0';
        };
        const auto substance = [&](std::string_view word) {
            if (carbon_number(word)) return true;
            for (std::string_view piece : split(word, '-'))
                if (piece.size() > 1 && is_substance_word(normalize_word(piece))) return true;
            return false;
        };
        std::vector<std::size_t> runs;
        for (std::size_t i = 0; i < q_.tokens.size(); ++i) {
            const QuestionToken& t = q_.tokens[i];
            if (t.kind != TokenKind::Word || !substance(t.lower)) continue;
            std::size_t names = 0;
            if (t.lower.find('-') != std::string::npos) {
                for (std::string_view piece : split(t.lower, '-'))
                    if (piece.size() > 2 && is_substance_word(normalize_word(piece))) ++names;
                if (names >= 2) runs.push_back(names);
                continue;
            }
            std::size_t j = i;
            names = 1;
            while (true) {
                const std::size_t next = joined_after(j, [&](const QuestionToken& t) { return substance(t.lower); });
                if (next == j) break;
                j = next;
                ++names;
            }
            // "the C3/C4 splitter": the column's name says the two keys it
            // splits between, not every component of its feed.
            const bool splitter = j + 1 < q_.tokens.size() && q_.tokens[j + 1].lower.starts_with("splitter");
            if (names >= 2 && !splitter) runs.push_back(names);
            i = j;
        }
        // "species A, B, C and inert I": letters named as the species.
        for (std::size_t i = 0; i + 1 < q_.tokens.size(); ++i) {
            const std::string& w = q_.tokens[i].lower;
            if (w != "species" && w != "components" && w != "substances") continue;
            std::size_t j = i + 1;
            if (!is_species_letter(q_.tokens[j].text)) continue;
            std::size_t names = 1;
            while (true) {
                const std::size_t next =
                    joined_after(j, [](const QuestionToken& t) { return is_species_letter(t.text); });
                if (next == j) break;
                j = next;
                ++names;
            }
            if (names >= 2) runs.push_back(names);
        }
        // "benzene(1)/toluene(2)": substances numbered 1, 2, ... in the order
        // written are that many components.
        {
            std::size_t labels = 0;
            for (std::size_t i = 1; i + 2 < q_.tokens.size(); ++i) {
                const QuestionToken& n = q_.tokens[i + 1];
                if (q_.tokens[i].text != "(" || q_.tokens[i + 2].text != ")" || n.kind != TokenKind::Number ||
                    q_.tokens[i - 1].kind != TokenKind::Word || !substance(q_.tokens[i - 1].lower))
                    continue;
                if (n.number != static_cast<double>(labels + 1)) {
                    labels = 0;
                    break;
                }
                ++labels;
            }
            if (labels >= 2) runs.push_back(labels);
        }
        // "the rest is ethanol", "balance ethanol": a substance beside the
        // ones the lists were given for, when the lists name as many
        // substances as they have items.
        for (std::size_t i = 0; i + 1 < q_.tokens.size(); ++i) {
            const std::string& w = q_.tokens[i].lower;
            if (w != "rest" && w != "balance" && w != "remainder") continue;
            std::size_t j = i + 1;
            while (j < q_.tokens.size() && j <= i + 2 &&
                   (q_.tokens[j].lower == "is" || q_.tokens[j].lower == "being" || q_.tokens[j].text == ":"))
                ++j;
            if (j >= q_.tokens.size() || q_.tokens[j].kind != TokenKind::Word || !substance(q_.tokens[j].lower))
                continue;
            if (rest_of_mole_share(i)) continue;
            const std::string named = q_.tokens[j].lower;
            for (const Listed& l : lists) {
                if (!l.per_substance) continue;
                const auto* list = std::get_if<engine::InputValue::Json>(&q_.values.at(l.spec->symbol).value);
                double sum = 0.0;
                bool numbers = true;
                for (std::size_t k = 0; k < list->value.size(); ++k) {
                    const json::Value& item = list->value.at(k);
                    if (!item.is_number()) numbers = false;
                    else sum += item.as_double();
                }
                if (numbers && text_says(l.meaning, "fraction") && std::abs(sum - 1.0) < 1e-9)
                    return ConditionDoubt{"the question says the rest is '" + named + "', but " + l.spec->symbol +
                                              " already sums to 1",
                                          {l.spec->symbol}};
            }
        }
        for (std::size_t names : runs) {
            std::optional<ConditionDoubt> d;
            for (const Listed& l : lists) {
                if (!l.per_substance || l.size == names) continue;
                if (!d)
                    d = ConditionDoubt{"the question names " + std::to_string(names) + " substances, but " +
                                           l.spec->symbol + " has " + std::to_string(l.size) + " items",
                                       {}};
                d->symbols.push_back(l.spec->symbol);
            }
            if (d) return d;
        }
        const std::vector<std::string> words = texts_of(all_);
        for (std::size_t k = 0; k < words.size(); ++k) {
            const auto count = std::find_if(count_words.begin(), count_words.end(),
                                            [&](const auto& c) { return c.first == words[k]; });
            if (count == count_words.end()) continue;
            const bool mixture = words[k] == "binary" || words[k] == "ternary" || words[k] == "quaternary";
            if (mixture) {
                for (const Listed& l : lists) {
                    if (l.per_substance && l.size != count->second)
                        return ConditionDoubt{"the question says '" + words[k] + "', but " + l.spec->symbol + " has " +
                                                  std::to_string(l.size) + " items",
                                              {l.spec->symbol}};
                }
                continue;
            }
            // "two lags", "three feed streams", "the last three errors", "a
            // single first-order lag": the noun within three words must be a
            // word of a list's meaning.
            for (std::size_t j = k + 1; j < words.size() && j <= k + 3; ++j) {
                if (is_stop_word(words[j])) continue;
                // "three components" counts the items of a mixture's lists,
                // whose meaning names a fraction rather than a component;
                // a list of another size is of other items.
                static constexpr std::array<std::string_view, 4> substances = {"component", "substance", "compound",
                                                                               "specie"};
                if (is_one_of(words[j], substances)) {
                    std::optional<ConditionDoubt> d;
                    for (const Listed& l : lists) {
                        if (!l.per_substance || l.size == count->second) continue;
                        if (!d)
                            d = ConditionDoubt{"the question says '" + words[k] + " " + q_.tokens[all_[j].token].text +
                                                   "', but " + l.spec->symbol + " has " + std::to_string(l.size) +
                                                   " items",
                                               {}};
                        for (const Listed& other : lists)
                            if (other.size == l.size &&
                                std::find(d->symbols.begin(), d->symbols.end(), other.spec->symbol) == d->symbols.end())
                                d->symbols.push_back(other.spec->symbol);
                    }
                    if (d) return d;
                    break;
                }
                std::optional<ConditionDoubt> d = against(count->second, words[k] + " " + words[j], words[j]);
                bool named = false;
                for (const Listed& l : lists) named = named || text_says(l.meaning, words[j]);
                if (d) return d;
                if (named) break;
            }
        }
        return std::nullopt;
    }

    // Whether the tokens [first, to) state a value: a number or a list that
    // is no unit's own ("m^2"), an assigned symbol or an "=".
    bool holds_value(std::size_t first, std::size_t to) const {
        for (std::size_t k = first; k < to; ++k) {
            const QuestionToken& t = q_.tokens[k];
            const bool unit = (k < q_.unit_text.size() && q_.unit_text[k]) || (k > 0 && q_.tokens[k - 1].text == "^");
            if ((!unit && (t.kind == TokenKind::Number || t.kind == TokenKind::List)) || assigned(k) || t.text == "=")
                return true;
        }
        return false;
    }

    // "Countercurrent extraction with three ideal stages, N = 4", "in a
    // single stage ... N = 4": a count in words against the value of the
    // input that counts the same things.
    std::optional<ConditionDoubt> stated_number() const {
        const std::vector<std::string> words = texts_of(all_);
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (meaning.size() < 3 || meaning[0] != "number" || meaning[1] != "of") continue;
            auto it = q_.values.find(spec.symbol);
            if (it == q_.values.end()) continue;
            std::optional<double> x;
            if (const auto* f = std::get_if<engine::InputValue::Float>(&it->second.value)) x = f->value;
            if (const auto* n = std::get_if<engine::InputValue::Int>(&it->second.value))
                x = static_cast<double>(n->value);
            if (!x) continue;
            // The thing counted: the meaning's last word before any remark.
            std::string counted;
            for (std::size_t k = 2; k < meaning.size() && !is_stop_word(meaning[k]); ++k) counted = meaning[k];
            if (counted.empty()) continue;
            for (std::size_t k = 0; k < words.size(); ++k) {
                // A mixture's count says how many substances, not how many
                // of the things the input counts.
                const auto count = std::find_if(count_words.begin(), count_words.end(),
                                                [&](const auto& c) { return c.first == words[k]; });
                if (count == count_words.end() || count->second == *x || words[k] == "binary" ||
                    words[k] == "ternary" || words[k] == "quaternary")
                    continue;
                // "The plant owns five tanks": how many there are, not how
                // many are counted in the problem.
                if (owned_count_clause(q_.tokens, all_[k].token)) continue;
                for (std::size_t j = k + 1; j < words.size() && j <= k + 3; ++j)
                    if (counted_alike(normalize_word(words[j]), normalize_word(counted)))
                        return ConditionDoubt{"the question says '" + words[k] + " " + words[j] + "', but " +
                                                  spec.symbol + " = " + num::float_repr(*x),
                                              {spec.symbol}};
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> labelled_values() const {
        const std::vector<std::string> question = texts_of(all_);
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            for (const auto& [relation, bound, label] : value_labels(spec.meaning)) {
                const auto said = [&](std::string_view spelling) {
                    return find_spelling(
                        question.size(), [&](std::size_t j) -> const std::string& { return question[j]; }, spelling);
                };
                const std::span<const std::string_view> names = other_names(label);
                const bool at = said(label) || std::any_of(names.begin(), names.end(), said);
                if (!at) continue;
                auto it = q_.values.find(spec.symbol);
                if (it == q_.values.end()) {
                    if (relation != "=" && !spec.required)
                        return "the question says '" + label + "', so the optional input " + spec.symbol + " is needed";
                    continue;
                }
                std::optional<double> x;
                if (const auto* f = std::get_if<engine::InputValue::Float>(&it->second.value)) x = f->value;
                if (const auto* n = std::get_if<engine::InputValue::Int>(&it->second.value))
                    x = static_cast<double>(n->value);
                if (!x) continue;
                const bool holds = relation == ">" ? *x > bound : relation == "<" ? *x < bound : *x == bound;
                if (!holds)
                    return "the question says '" + label + "', which " + spec.symbol + " = " + num::float_repr(*x) +
                        " contradicts";
            }
        }
        return std::nullopt;
    }

    // "assuming a polar gas" for a capability that assumes a "non-polar or
    // slightly polar gas": the question states the very thing the
    // assumption rules out.
    std::optional<std::string> assumed_contrary() const {
        static constexpr std::array<std::string_view, 6> qualifiers = {"non",    "slightly", "weakly",
                                                                       "mildly", "nearly",   "moderately"};
        const std::vector<std::string> question = texts_of(all_);
        for (const std::string& assumption : q_.procedure.assumptions) {
            const std::vector<std::string> words = text_pieces(assumption);
            for (std::size_t k = 0; k + 1 < words.size(); ++k) {
                if (words[k] != "non" || is_stop_word(words[k + 1])) continue;
                const std::string& ruled_out = words[k + 1];
                for (std::size_t j = 0; j < question.size(); ++j) {
                    if (question[j] != ruled_out) continue;
                    if (j > 0 && (is_one_of(question[j - 1], qualifiers) || question[j - 1] == "not")) continue;
                    return "the question says '" + ruled_out + "', but this capability assumes '" + assumption + "'";
                }
            }
        }
        return std::nullopt;
    }

    // A stated value's temperature in kelvin, when it is one.
    std::optional<double> kelvin(const std::string& symbol) const {
        const auto it = q_.values.find(symbol);
        if (it == q_.values.end()) return std::nullopt;
        const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value);
        if (!text) return std::nullopt;
        const std::string& t = text->value;
        const std::size_t space = t.find(' ');
        if (space == std::string::npos) return std::nullopt;
        char* end = nullptr;
        const double x = std::strtod(t.c_str(), &end);
        if (end != t.c_str() + space) return std::nullopt;
        const auto unit = units::parse_unit(std::string_view(t).substr(space + 1));
        if (!unit) return std::nullopt;
        return x * unit->factor + unit->offset;
    }

    // A stated value in SI units, whether written with its unit or as a
    // plain number.
    std::optional<double> si_value(const std::string& symbol) const {
        const auto it = q_.values.find(symbol);
        if (it == q_.values.end()) return std::nullopt;
        if (const auto* x = std::get_if<engine::InputValue::Float>(&it->second.value)) return x->value;
        return kelvin(symbol);
    }

    // Whether the question says a cooling ("cooled", "cooling", "chill").
    bool says_cooling() const {
        return std::any_of(q_.tokens.begin(), q_.tokens.end(), [](const QuestionToken& t) {
            return t.kind == TokenKind::Word && (t.lower.starts_with("cool") || t.lower.starts_with("chill"));
        });
    }

    // Whether the stated final temperature is below the initial one.
    bool falling_temperature() const {
        std::optional<double> from;
        std::optional<double> to;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (spec.kind != "temperature") continue;
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (text_says(meaning, "initial")) from = kelvin(spec.symbol);
            else if (text_says(meaning, "final")) to = kelvin(spec.symbol);
        }
        return from && to && *to < *from;
    }

    // "steam at 120 K", "water from 20 K": where the question speaks of
    // steam or water, a temperature far below the freezing point of water
    // (below 200 K; water supercooled or ice at -10 °C is one) is no
    // temperature of it. A unit headed for a column ("T_s [K] = 120") or
    // written out of habit was meant for other numbers; which unit the
    // value is in is unsure.
    std::optional<ConditionDoubt> frozen_water_temperature() const {
        const auto said = std::find_if(q_.tokens.begin(), q_.tokens.end(), [](const QuestionToken& t) {
            return t.kind == TokenKind::Word && (t.lower == "steam" || t.lower.starts_with("steam-") ||
                                                 t.lower == "water" || t.lower == "condensate");
        });
        if (said == q_.tokens.end()) return std::nullopt;
        std::optional<ConditionDoubt> doubt;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (spec.kind != "temperature") continue;
            const std::optional<double> k = kelvin(spec.symbol);
            if (!k || *k >= 200.0) continue;
            // Every temperature so low is unsure; the doubt names the first.
            if (doubt) {
                doubt->symbols.push_back(spec.symbol);
                continue;
            }
            const auto& text = std::get<engine::InputValue::Str>(q_.values.at(spec.symbol).value).value;
            doubt = ConditionDoubt{"the question speaks of " +
                                       std::string(said->lower.starts_with("steam") ? "steam" : said->lower) + ", but " +
                                       spec.symbol + " = " + text +
                                       " is far below the freezing point of water: its unit is unsure",
                                   {spec.symbol}};
        }
        return doubt;
    }

    // "a filling tank ... after 10 min of draining" with more flowing in than
    // out: the way the question says the level goes against the flows.
    std::optional<std::string> level_direction() const {
        const pack::InputSpec* in = nullptr;
        const pack::InputSpec* out = nullptr;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (text_says(meaning, "inflow")) in = &spec;
            if (text_says(meaning, "outflow")) out = &spec;
        }
        if (!in || !out) return std::nullopt;
        const std::optional<double> q_in = si_value(in->symbol);
        const std::optional<double> q_out = si_value(out->symbol);
        if (!q_in || !q_out || *q_in == *q_out) return std::nullopt;
        static constexpr std::array<std::string_view, 6> draining = {"draining", "drains",  "drained",
                                                                     "emptying", "empties", "emptied"};
        static constexpr std::array<std::string_view, 4> filling = {"filling", "fills", "filled", "rising"};
        const std::span<const std::string_view> against =
            *q_in > *q_out ? std::span<const std::string_view>(draining) : std::span<const std::string_view>(filling);
        const std::size_t n = q_.tokens.size();
        for (std::size_t k = 0; k < n; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || !is_one_of(t.lower, against)) continue;
            // "filling or draining" names both ways, as the capability does.
            if ((k > 0 && q_.tokens[k - 1].lower == "or") || (k + 1 < n && q_.tokens[k + 1].lower == "or")) continue;
            return "the question says '" + t.text + "', but " + in->symbol + " is " +
                (*q_in > *q_out ? "more" : "less") + " than " + out->symbol;
        }
        return std::nullopt;
    }

    // "Ten moles at constant volume are heated ...": the heat that changes a
    // temperature at constant volume is n times the integral of cv, not of
    // the cp a heat computed from cp takes. Said anywhere, not only between
    // the verb and its range.
    std::optional<std::string> heat_at_constant_volume() const {
        const std::vector<std::string> method = text_pieces(q_.procedure.method);
        if (!text_says(method, "cp")) return std::nullopt;
        const bool heat = std::any_of(q_.procedure.outputs.begin(), q_.procedure.outputs.end(),
                                      [](const pack::OutputSpec& o) { return o.kind == "energy"; });
        if (!heat) return std::nullopt;
        const std::size_t n = q_.tokens.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::string& w = q_.tokens[k].lower;
            const bool said = w == "isochoric" || w == "isochorically" || w == "constant-volume" ||
                (w == "constant" && k + 1 < n && q_.tokens[k + 1].lower == "volume");
            if (said)
                return "the question says '" + q_.tokens[k].text +
                    (w == "constant" ? " volume" : "") + "', but this capability's heat is taken at constant pressure (cp)";
        }
        return std::nullopt;
    }

    // "cooled at constant volume from 500 K", "cooled by expansion from",
    // "heated by reaction from": words between the verb and the range say
    // how the temperature changes, and the heat of a change at constant
    // volume, by work or by reaction is another heat than n times the
    // integral of cp dT; "cooled ... to 300 K and back" is a round trip,
    // whose net heat is another. Only words that leave the heat as it is
    // ("heated up", "cooled slowly") may stand there.
    std::optional<std::string> manner_of_heating() const {
        static constexpr std::array<std::string_view, 6> verbs = {"cooled",  "heated",   "warmed",
                                                                  "chilled", "reheated", "recooled"};
        static constexpr std::array<std::string_view, 8> plain = {"up",       "down",      "slowly",  "gradually",
                                                                  "steadily", "uniformly", "further", "isobarically"};
        const std::size_t n = q_.tokens.size();
        const auto word = [&](std::size_t k) { return k < n && q_.tokens[k].kind == TokenKind::Word; };
        for (std::size_t i = 0; i < n; ++i) {
            if (!word(i) || !is_one_of(q_.tokens[i].lower, verbs)) continue;
            // The range: "from" and a value or an assigned symbol.
            std::size_t from = i + 1;
            while (from < n && from <= i + 5 && word(from) && q_.tokens[from].lower != "from") ++from;
            if (from >= n || from > i + 5 || q_.tokens[from].lower != "from") continue;
            const bool range = from + 1 < n &&
                (q_.tokens[from + 1].kind == TokenKind::Number ||
                 (from + 2 < n && word(from + 1) && q_.tokens[from + 2].text == "="));
            if (!range) continue;
            std::string said;
            bool other = false;
            for (std::size_t k = i + 1; k < from; ++k) {
                said += (said.empty() ? "" : " ") + q_.tokens[k].text;
                if (!is_one_of(q_.tokens[k].lower, plain)) other = true;
            }
            // "at constant pressure" is the heat that cp gives; "through the
            // exchanger", "with water", "by cooling water" say where or with
            // what, not how, unless a word of a process stands with them
            // ("in a rigid vessel", "with a constant volume").
            static constexpr std::array<std::string_view, 5> places = {"through", "across", "along", "with", "using"};
            static constexpr std::array<std::string_view, 9> media = {"water",   "steam",       "air",
                                                                      "brine",   "oil",         "coolant",
                                                                      "cooling", "refrigerant", "glycol"};
            static constexpr std::array<std::string_view, 12> process = {"constant",  "volume",     "rigid",
                                                                         "closed",    "sealed",     "isochoric",
                                                                         "adiabatic", "expansion",  "compression",
                                                                         "reaction",  "throttling", "half"};
            const std::string& opener = q_.tokens[i + 1].lower;
            bool process_word = false;
            for (std::size_t k = i + 1; k < from; ++k)
                process_word = process_word || is_one_of(normalize_word(q_.tokens[k].lower), process) ||
                    is_one_of(q_.tokens[k].lower, process);
            if (said == "at constant pressure" ||
                (!process_word &&
                 (is_one_of(opener, places) ||
                  (opener == "by" && from > i + 2 && is_one_of(q_.tokens[i + 2].lower, media)))))
                other = false;
            if (other)
                return "the question says '" + q_.tokens[i].text + " " + said +
                    "', a way of changing the temperature that this capability does not read";
            // "and back", "then back": the range is gone through both ways.
            for (std::size_t k = from + 1; k < n; ++k) {
                const std::string& t = q_.tokens[k].text;
                if (t == "." || t == "?" || t == ";" || t == "!") break;
                if (q_.tokens[k].lower == "back")
                    return "the question says '" + q_.tokens[i].text + " ... back', a round trip whose heat " +
                        "is not that of one way";
            }
        }
        return std::nullopt;
    }

    // "with a reaction A -> 2B at the surface": equimolar counterdiffusion
    // is one mole of B for each of A; a reaction that makes other moles
    // than it takes sends another flux of B back.
    std::optional<std::string> equimolar_against_reaction() const {
        if (!text_says(text_pieces(q_.procedure.name), "equimolar")) return std::nullopt;
        for (const WrittenReaction& r : written_reactions(q_.tokens)) {
            if (r.steps.empty()) continue;
            if (side_moles(r.steps.front().from).total != side_moles(r.steps.front().to).total)
                return "the question writes the reaction '" + r.text +
                    "', whose change in moles makes the counterdiffusion unequal";
        }
        return std::nullopt;
    }

    // "counterdiffusion of A, B and C": a third species named beside the two
    // of a capability whose words name only A and B.
    std::optional<std::string> species_beyond_the_pair() const {
        std::string own;
        own += q_.procedure.name;
        for (const std::string& a : q_.procedure.assumptions) own += " " + a;
        for (const pack::InputSpec& spec : q_.procedure.inputs) own += " " + spec.meaning;
        for (const pack::OutputSpec& spec : q_.procedure.outputs) own += " " + spec.meaning;
        WordSet letters;
        for (const QuestionToken& t : tokenize(own))
            if (t.kind == TokenKind::Word && is_species_letter(t.text) && !input(t.text)) letters.insert(t.text);
        // Only a capability of the pair A and B.
        if (letters.size() != 2 || !letters.contains("A") || !letters.contains("B")) return std::nullopt;
        const std::size_t n = q_.tokens.size();
        // "A, B and C", "A, B, C": species letters in one enumeration.
        for (std::size_t i = 0; i + 4 < n; ++i) {
            if (q_.tokens[i].text != "A" || q_.tokens[i + 1].text != "," || q_.tokens[i + 2].text != "B") continue;
            const QuestionToken& joint = q_.tokens[i + 3];
            if (joint.text != "," && joint.lower != "and") continue;
            const QuestionToken& third = q_.tokens[i + 4];
            if (third.kind == TokenKind::Word && is_species_letter(third.text) && third.text != "A" &&
                third.text != "B")
                return "the question names the species A, B and " + third.text + ", and this capability is of A and B";
        }
        return std::nullopt;
    }

    // "tau = [[...]], ln tau given": the logarithm of an input said of its
    // stated values, where the input is not a logarithm.
    std::optional<ConditionDoubt> logarithm_of_value() const {
        static constexpr std::array<std::string_view, 3> logs = {"ln", "log", "log10"};
        const std::size_t n = q_.tokens.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (q_.tokens[i].kind != TokenKind::Word || !is_one_of(q_.tokens[i].lower, logs)) continue;
            const std::string& symbol = q_.tokens[i + 1].text;
            const pack::InputSpec* spec = input(symbol);
            if (!spec || !q_.values.contains(symbol)) continue;
            // "log10 P = ...", "ln P[kPa] = ...", "log10 P(mmHg) = ...": the
            // left side of an equation, its unit beside the symbol.
            std::size_t k = i + 2;
            if (k < n && q_.tokens[k].kind == TokenKind::List) ++k;
            else if (k < n && q_.tokens[k].text == "(")
                for (std::size_t m = k + 1; m < n && m < k + 5 && q_.tokens[m].kind != TokenKind::Number; ++m)
                    if (q_.tokens[m].text == ")") {
                        k = m + 1;
                        break;
                    }
            if (k < n && q_.tokens[k].text == "=") continue;
            const std::vector<std::string> meaning = text_pieces(spec->meaning);
            if (text_says(meaning, "ln") || text_says(meaning, "log") || text_says(meaning, "logarithm")) continue;
            return ConditionDoubt{"the question says '" + q_.tokens[i].text + " " + symbol + "', and " + symbol +
                                      " is the " + spec->meaning,
                                  {symbol}};
        }
        return std::nullopt;
    }

    // "Sensible heat to cool a gas ... T1 = 300 K, T2 = 500 K": the way the
    // question says the temperature goes against the way its values go.
    // Words of the capability's own name ("Batch heating" of a cooling
    // case) say nothing of the way.
    std::optional<std::string> stated_direction() const {
        const pack::InputSpec* start = nullptr;
        const pack::InputSpec* end = nullptr;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (spec.kind != "temperature") continue;
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (text_says(meaning, "initial")) start = &spec;
            else if (text_says(meaning, "final") || text_says(meaning, "to reach") || text_says(meaning, "medium"))
                end = &spec;
        }
        if (!start || !end) return std::nullopt;
        const std::optional<double> from = kelvin(start->symbol);
        const std::optional<double> to = kelvin(end->symbol);
        if (!from || !to || *from == *to) return std::nullopt;
        static constexpr std::array<std::string_view, 7> cooling = {"cool",  "cooled",  "cooling", "cools",
                                                                    "chill", "chilled", "chilling"};
        static constexpr std::array<std::string_view, 6> warming = {"warm",  "warmed", "warming",
                                                                    "warms", "heated", "heating"};
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        const std::span<const std::string_view> against =
            *to > *from ? std::span<const std::string_view>(cooling) : std::span<const std::string_view>(warming);
        for (const QuestionToken& t : q_.tokens) {
            if (t.kind != TokenKind::Word || !is_one_of(t.lower, against) || text_says(name, t.lower)) continue;
            return "the question says '" + t.text + "', but " + end->symbol + " is " +
                (*to > *from ? "above " : "below ") + start->symbol;
        }
        return std::nullopt;
    }

    // "reactants positive" for coefficients that are "negative for reactants
    // and positive for products": the values are written with the other
    // sign, and the form leaves them out.
    std::optional<ConditionDoubt> signed_words() const {
        static constexpr std::array<std::string_view, 2> signs = {"negative", "positive"};
        const std::vector<std::string> question = texts_of(all_);
        for (const PlacedValue& placed : q_.placed) {
            const pack::InputSpec* spec = input(placed.symbol);
            if (!spec) continue;
            const std::vector<std::string> meaning = text_pieces(spec->meaning);
            for (std::size_t k = 0; k + 2 < meaning.size(); ++k) {
                if (!is_one_of(meaning[k], signs) || meaning[k + 1] != "for") continue;
                std::size_t j = k + 2;
                while (j < meaning.size() && is_stop_word(meaning[j])) ++j;
                std::string noun;
                for (; j < meaning.size() && !is_stop_word(meaning[j]); ++j)
                    noun += (noun.empty() ? "" : " ") + meaning[j];
                if (noun.empty()) continue;
                const std::size_t length = spelling_pieces(noun).size();
                const std::string_view other = meaning[k] == "negative" ? signs[1] : signs[0];
                for (std::size_t from = 0;;) {
                    const auto at = find_spelling(
                        question.size(), [&](std::size_t i) -> const std::string& { return question[i]; }, noun, from);
                    if (!at) break;
                    from = *at + 1;
                    const std::size_t w = *at;
                    const std::size_t before = w >= 2 ? w - 2 : 0;
                    for (std::size_t v = before; v < question.size() && v <= w + length + 1; ++v)
                        if (question[v] == other)
                            return ConditionDoubt{"the question says '" + std::string(other) + "' of the " + noun +
                                                      " in " + spec->symbol + ", which is " + meaning[k] + " for them",
                                                  {spec->symbol}};
                }
            }
        }
        return std::nullopt;
    }

    // Whether a word qualifies a unit in a way the meaning names no side of:
    // "pws are gauge" for pressures whose meaning says neither gauge nor
    // absolute says nothing against them.
    static bool indifferent(const std::string& word, std::span<const std::string> meaning) {
        for (const Contrast& group : contrasts()) {
            if (!(group.scopes & value_scope) || !(group.scopes & with_units)) continue;
            const std::vector<std::string> one = {word};
            if (senses_in(group, one).empty()) continue;
            return senses_in(group, meaning).empty();
        }
        return false;
    }

    // "suction 1 bar, discharge 4 bar, both absolute,": a clause of "both"
    // or "all" and a mark of absolute pressure, after two or more values
    // placed in inputs whose meanings are absolute pressures, says what
    // those values already are, as "(both absolute)" does.
    bool marks_placed_absolute(std::size_t first, std::size_t to) const {
        static constexpr std::array<std::string_view, 2> every = {"both", "all"};
        static constexpr std::array<std::string_view, 3> absolute = {"absolute", "abs", "pressures"};
        std::vector<std::string> said;
        for (std::size_t k = first; k < to; ++k) {
            if (q_.tokens[k].kind != TokenKind::Word) return false;
            said.push_back(q_.tokens[k].lower);
        }
        if (said.size() < 2 || said.size() > 3 || !is_one_of(said[0], every) ||
            (said[1] != "absolute" && said[1] != "abs") ||
            !std::all_of(said.begin() + 1, said.end(), [](const std::string& w) { return is_one_of(w, absolute); }))
            return false;
        std::size_t marked = 0;
        for (const PlacedValue& placed : q_.placed) {
            if (placed.position >= first) continue;
            const auto spec = std::find_if(q_.procedure.inputs.begin(), q_.procedure.inputs.end(),
                                           [&](const pack::InputSpec& in) { return in.symbol == placed.symbol; });
            if (spec == q_.procedure.inputs.end() || spec->kind != "pressure") continue;
            if (!text_says(text_pieces(spec->meaning), "absolute")) return false;
            ++marked;
        }
        return marked >= 2;
    }

    // Whether some words name a state that an input's meaning labels its
    // values with ("1 saturated liquid"), in its words or in others.
    bool labels_a_value(std::span<const std::string> words) const {
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            for (const ValueLabel& label : value_labels(spec.meaning)) {
                if (text_says(words, label.label)) return true;
                for (std::string_view name : other_names(label.label))
                    if (text_says(words, name)) return true;
            }
        return false;
    }

    // The tokens of a clause that state a sense of a contrast whose senses
    // the capability's words name none of ("at steady state" for a
    // capability that says neither steady nor transient): they take a side
    // the capability does not have.
    std::vector<bool> indifferent_senses(std::size_t first, std::size_t to) const {
        std::vector<bool> out(to - first, false);
        std::vector<std::string> words;
        std::vector<std::size_t> at;
        for (const Word& w : all_)
            if (w.token >= first && w.token < to) {
                words.push_back(w.text);
                at.push_back(w.token);
            }
        for (const Contrast& group : contrasts()) {
            const std::vector<SenseMatch> said = senses_in(group, words);
            if (said.empty()) continue;
            const auto says = [&](std::string_view spelling) { return texts_say(vocabulary_, spelling); };
            bool named = false;
            for (const auto& sense : group.senses) named = named || std::any_of(sense.begin(), sense.end(), says);
            for (const auto& sense : group.kin) named = named || std::any_of(sense.begin(), sense.end(), says);
            if (named) continue;
            for (const SenseMatch& m : said)
                for (std::size_t k = m.start; k < m.start + m.length; ++k) out[at[k] - first] = true;
        }
        return out;
    }

    // Whether two content words in a row of a clause stand in a row in one
    // of the capability's assumptions.
    bool restates_assumption(std::span<const std::string> words) const {
        std::vector<std::string> content;
        for (const std::string& w : words)
            if (!is_stop_word(w)) content.push_back(w);
        for (const std::string& assumption : assumption_texts(q_.procedure)) {
            std::vector<std::string> own;
            for (const std::string& w : text_pieces(assumption))
                if (!is_stop_word(w)) own.push_back(w);
            for (std::size_t k = 0; k + 1 < content.size(); ++k)
                for (std::size_t j = 0; j + 1 < own.size(); ++j)
                    if (content[k] == own[j] && content[k + 1] == own[j + 1]) return true;
        }
        return false;
    }

    // A sentence or clause that holds no value but names an input, by its
    // symbol or by its meaning's head noun ("All fractions below are mass
    // fractions.", "zA is the inert fraction.", "X is the conversion of B.",
    // "..., mole fractions of the heavy component"), says what that value
    // is. A sense it states that the input's meaning contradicts, a species
    // the meaning is not about, or the rest of a mixture that the meaning
    // only mentions beside it makes the value another quantity.
    std::optional<ConditionDoubt> restated_values() const {
        static constexpr std::array<std::string_view, 7> rest_words = {"inert", "inerts",    "impurity", "impurities",
                                                                       "rest",  "remainder", "balance"};
        const std::size_t n = q_.tokens.size();
        const auto [start, end] = question_span(q_.tokens);
        const auto clause_end = [&](std::size_t k) {
            const std::string& t = q_.tokens[k].text;
            return q_.tokens[k].kind == TokenKind::Punct &&
                (t == "," || t == ";" || t == "." || t == "?" || t == "!" || t == ":");
        };
        std::optional<ConditionDoubt> found;
        for (std::size_t from = 0; from < n;) {
            std::size_t to = from;
            while (to < n && !clause_end(to)) ++to;
            const std::size_t first = from;
            from = to + 1;
            // The asked clause has checks of its own; a title before a colon
            // names the problem, not a value.
            if (to == first || to >= n || q_.tokens[to].text == "?" || q_.tokens[to].text == ":") continue;
            if (first < end && to > start) continue;
            if (holds_value(first, to)) continue;
            const std::vector<std::string> words = range_words(first, to - 1, false, n);
            const std::vector<std::string> with_units = range_words(first, to - 1, true, n);
            // Species named in the clause; a capital opening it is a word.
            std::vector<std::string> species;
            for (std::size_t k = first + 1; k < to; ++k)
                if (is_species_letter(q_.tokens[k].text)) species.push_back(q_.tokens[k].text);
            const auto written = [&](const pack::InputSpec& spec) {
                for (std::size_t k = first; k < to; ++k)
                    if (q_.tokens[k].kind == TokenKind::Word && q_.tokens[k].text == spec.symbol) return true;
                return false;
            };
            // A clause that writes a symbol is about that input alone.
            const bool by_symbol = std::any_of(q_.procedure.inputs.begin(), q_.procedure.inputs.end(), written);
            for (const pack::InputSpec& spec : q_.procedure.inputs) {
                if (!q_.values.contains(spec.symbol)) continue;
                bool named = written(spec);
                const std::vector<std::string> head = meaning_head_words(spec.meaning);
                if (!named && !by_symbol && !head.empty()) {
                    const std::string noun = normalize_word(head.back());
                    named = !is_stop_word(noun) && noun.size() > 3 &&
                        std::find(words.begin(), words.end(), noun) != words.end();
                }
                if (!named) continue;
                const std::vector<std::string> meaning = text_pieces(spec.meaning);
                const std::vector<std::vector<std::string>> reference = {meaning};
                std::optional<std::string> said = contrast_in(value_scope, words, reference, with_units);
                if (!said) {
                    std::vector<std::string> own_species;
                    for (const QuestionToken& t : tokenize(spec.meaning))
                        if (is_species_letter(t.text)) own_species.push_back(t.text);
                    for (const std::string& s : species)
                        if (!own_species.empty() &&
                            std::find(own_species.begin(), own_species.end(), s) == own_species.end())
                            said = s;
                }
                if (!said) {
                    // The meaning's own words, without its remarks in
                    // parentheses ("(the rest is inert)").
                    std::string main = spec.meaning;
                    if (const std::size_t open = main.find('('); open != std::string::npos) main.resize(open);
                    const std::vector<std::string> own = text_pieces(main);
                    for (const std::string& w : words)
                        if (is_one_of(w, rest_words) && !text_says(own, w)) said = w;
                }
                if (!said) continue;
                if (!found)
                    found = ConditionDoubt{"the question says '" + *said + "' of " + spec.symbol + ", which is the " +
                                               spec.meaning,
                                           {}};
                found->symbols.push_back(spec.symbol);
            }
            if (found) return found;
        }
        return std::nullopt;
    }

    // "tank A holds m = 1000 kg and tank B holds 500 kg ... What is the
    // temperature of tank B?": a value said of another item than the one
    // asked about (the same noun with another letter or number) is that
    // item's, not the asked one's.
    std::optional<std::string> of_another_item(const PlacedValue& placed) const {
        const auto [start, end] = question_span(q_.tokens);
        const auto item_at = [&](std::size_t k) {
            return k + 1 < q_.tokens.size() && q_.tokens[k].kind == TokenKind::Word &&
                !is_stop_word(q_.tokens[k].lower) && q_.tokens[k].lower.size() > 2 &&
                (is_species_letter(q_.tokens[k + 1].text) ||
                 (q_.tokens[k + 1].kind == TokenKind::Number && q_.tokens[k + 1].text.size() == 1));
        };
        std::optional<std::size_t> asked;
        for (std::size_t k = start; k + 1 < end; ++k)
            if (item_at(k)) asked = k;
        if (!asked || (placed.position >= start && placed.position < end)) return std::nullopt;
        const std::string& noun = q_.tokens[*asked].lower;
        const std::string& id = q_.tokens[*asked + 1].text;
        for (std::size_t k = placed.position; k-- > 0;) {
            const QuestionToken& t = q_.tokens[k];
            if ((t.kind == TokenKind::Punct && t.text != "=" && t.text != "*" && t.text != "/" && t.text != "^") ||
                t.lower == "and")
                break;
            if (item_at(k) && t.lower == noun && q_.tokens[k + 1].text != id)
                return placed.symbol + " is given for " + t.text + " " + q_.tokens[k + 1].text +
                    ", and the question asks about " + noun + " " + id;
        }
        return std::nullopt;
    }

    // "A gas feed of 10 mol/s, half A and half nitrogen, ...": a clause
    // right after a flow that says the stream is a mixture makes the value
    // the whole stream's, not the flow of the one species its input is of.
    std::optional<std::string> mixture_after(const PlacedValue& placed) const {
        static constexpr std::array<std::string_view, 9> mixture_words = {"half",    "inert",     "inerts",
                                                                          "mixture", "diluted",   "diluent",
                                                                          "balance", "remainder", "rest"};
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec) return std::nullopt;
        bool of_species = false;
        for (const QuestionToken& t : tokenize(spec->meaning)) of_species = of_species || is_species_letter(t.text);
        if (!of_species) return std::nullopt;
        const std::size_t n = q_.tokens.size();
        std::size_t k = placed.position + 1;
        while (k < n && k < q_.unit_text.size() && q_.unit_text[k]) ++k;
        if (k >= n || q_.tokens[k].text != ",") return std::nullopt;
        std::size_t to = k + 1;
        while (to < n &&
               !(q_.tokens[to].kind == TokenKind::Punct && q_.tokens[to].text != "-" && q_.tokens[to].text != "/"))
            ++to;
        if (to == k + 1 || holds_value(k + 1, to)) return std::nullopt;
        std::string said;
        bool mixture = false;
        for (std::size_t j = k + 1; j < to; ++j) {
            said += (said.empty() ? "" : " ") + q_.tokens[j].text;
            mixture = mixture || (q_.tokens[j].kind == TokenKind::Word && is_one_of(q_.tokens[j].lower, mixture_words));
        }
        if (!mixture) return std::nullopt;
        return "the question says '" + said + "' of the stream whose value " + placed.symbol + " takes, and " +
            placed.symbol + " is the " + spec->meaning;
    }

    // The sentences, as [first, end) token ranges, that stand apart from
    // the values: outside the question clause, holding no value of their
    // own ("Times are in seconds.", "Gauge readings throughout.").
    std::vector<std::pair<std::size_t, std::size_t>> sentences_apart() const {
        std::vector<std::pair<std::size_t, std::size_t>> apart;
        const std::size_t n = q_.tokens.size();
        const auto [start, end] = question_span(q_.tokens);
        const auto sentence_end = [&](std::size_t k) {
            const std::string& t = q_.tokens[k].text;
            return q_.tokens[k].kind == TokenKind::Punct && (t == "." || t == ";" || t == "?" || t == "!");
        };
        for (std::size_t from = 0; from < n;) {
            std::size_t to = from;
            while (to < n && !sentence_end(to)) ++to;
            const std::size_t first = from;
            from = to + 1;
            if (to == first || (first < end && to > start) || holds_value(first, to)) continue;
            apart.emplace_back(first, to);
        }
        return apart;
    }

    // A sentence of its own that says what unit, basis or gauge stated
    // values are in ("Times are in seconds.", "P is gauge.", "X is given in
    // percent.", "These are in seconds."): it changes what the numbers
    // written with the values stand for, and the reader does not apply a
    // unit said apart from its value. The inputs it is about are those its
    // subject names, by symbol or by words of their meaning; a pronoun
    // ("these", "they", "all values") is about every value given. The
    // choice that holds such an input's unit ("in the unit t_unit") goes
    // with it.
    std::optional<ConditionDoubt> redefined_units() const {
        static constexpr std::array<std::string_view, 4> verbs = {"is", "are", "was", "were"};
        static constexpr std::array<std::string_view, 9> participles = {"given",    "expressed", "stated",
                                                                        "written",  "measured",  "quoted",
                                                                        "reported", "all",       "read"};
        // "P is absolute." says what a pressure written without a sign of gauge
        // is read as already.
        static constexpr std::array<std::string_view, 6> bases = {"gauge", "gage",    "psig",
                                                                  "barg",  "percent", "percentage"};
        static constexpr std::array<std::string_view, 45> unit_words =
            {"second", "seconds",    "s",           "sec",    "secs",    "minute",     "minutes",   "min",     "mins",
             "hour",   "hours",      "h",           "hr",     "hrs",     "day",        "days",      "percent", "per",
             "%",      "percentage", "percentages", "kelvin", "celsius", "fahrenheit", "rankine",   "degrees", "degc",
             "degf",   "bar",        "psi",         "psia",   "psig",    "atm",        "kpa",       "mpa",     "pa",
             "mole",   "mass",       "weight",      "volume", "si",      "fraction",   "fractions", "gauge",   "units"};
        static constexpr std::array<std::string_view, 7> pronouns = {"these",  "they",    "those", "all",
                                                                     "values", "numbers", "data"};
        for (const auto& [first, to] : sentences_apart()) {
            // Subject, verb, then the unit or basis said.
            std::size_t verb = first;
            while (verb < to && !(q_.tokens[verb].kind == TokenKind::Word && is_one_of(q_.tokens[verb].lower, verbs)))
                ++verb;
            if (verb == first || verb >= to) continue;
            std::size_t k = verb + 1;
            while (k < to && is_one_of(q_.tokens[k].lower, participles)) ++k;
            if (k >= to) continue;
            std::string said;
            std::size_t basis = k;
            if (is_one_of(q_.tokens[k].lower, bases) || q_.tokens[k].text == "%") said = q_.tokens[k].text;
            else if (q_.tokens[k].lower == "in" && k + 1 < to &&
                     (is_one_of(q_.tokens[k + 1].lower, unit_words) || q_.tokens[k + 1].text == "%")) {
                basis = k + 1;
                said = "in " + q_.tokens[basis].text;
            }
            if (said.empty()) continue;
            std::vector<std::string> subject;
            bool by_symbol = false;
            for (std::size_t j = first; j < verb; ++j) {
                const QuestionToken& t = q_.tokens[j];
                if (t.kind != TokenKind::Word) continue;
                for (const pack::InputSpec& spec : q_.procedure.inputs) by_symbol = by_symbol || t.text == spec.symbol;
                for (std::string_view piece : split(t.lower, '-'))
                    if (!piece.empty() && !is_stop_word(piece)) subject.push_back(normalize_word(piece));
            }
            // A subject of only such words stands for the values given.
            const bool pronoun = std::all_of(subject.begin(), subject.end(), [](const std::string& w) {
                return is_one_of(w, pronouns) || w == "value" || w == "number";
            });
            std::vector<std::string> symbols;
            for (const pack::InputSpec& spec : q_.procedure.inputs) {
                if (!q_.values.contains(spec.symbol)) continue;
                bool named = false;
                for (std::size_t j = first; j < verb; ++j) named = named || q_.tokens[j].text == spec.symbol;
                if (!named && !by_symbol && !subject.empty()) {
                    // Every word of the subject is a word of the meaning, the
                    // last among them its head noun's ("The purge fraction"
                    // is f's, not the mole fraction's).
                    const std::vector<std::string> meaning = text_pieces(spec.meaning);
                    const std::vector<std::string> head = meaning_head_words(spec.meaning);
                    const std::string noun = head.empty() ? std::string() : normalize_word(head.back());
                    named = !noun.empty() && std::find(subject.begin(), subject.end(), noun) != subject.end() &&
                        std::all_of(subject.begin(), subject.end(), [&](const std::string& w) {
                            return std::find(meaning.begin(), meaning.end(), w) != meaning.end() ||
                                is_one_of(w, pronouns);
                        });
                }
                if (!named && pronoun && !by_symbol && spec.choices.empty()) named = true;
                // "The pressures are absolute." of an absolute pressure says
                // what the value already is.
                if (named && text_says(text_pieces(spec.meaning), normalize_word(q_.tokens[basis].lower)))
                    named = false;
                if (named) symbols.push_back(spec.symbol);
            }
            if (symbols.empty()) continue;
            // The choice that carries a doubted input's unit.
            for (std::size_t s = 0, count = symbols.size(); s < count; ++s) {
                const pack::InputSpec* spec = input(symbols[s]);
                for (const pack::InputSpec& other : q_.procedure.inputs)
                    if (!other.choices.empty() && q_.values.contains(other.symbol) &&
                        std::find(symbols.begin(), symbols.end(), other.symbol) == symbols.end())
                        for (const QuestionToken& t : tokenize(spec->meaning))
                            if (t.text == other.symbol) symbols.push_back(other.symbol);
            }
            return ConditionDoubt{"a sentence apart from the values says " + symbols.front() + " is '" + said +
                                      "', which the reader does not apply to the value as written",
                                  std::move(symbols)};
        }
        return std::nullopt;
    }

    // One of a capability's inputs.
    using Input = std::decay_t<decltype(std::declval<pack::Procedure>().inputs.front())>;

    // A sentence of its own without a value that names an input's quantity
    // and says whose it is or on what footing it stands ("Gauge pressure.",
    // "Pressure from the plant gauge.", "Mass of the jacket.", "Flow at
    // standard conditions.", "Diffusivity of A in water.", "Ratio of reflux
    // to vapour.", "Withdrawals of oil only."). The words must agree with
    // the input's meaning: a gauge reading is not the absolute pressure an
    // input means where it says nothing of gauge, a value at standard
    // conditions is not the actual one, an item of equipment, a solid, a
    // utility or a stream the meaning does not name is another object, a
    // medium or a ratio's other term unlike the meaning's is another
    // quantity, and a value "above the liquid" is a difference. Words the
    // meaning names ("Porosity of the bed.", "Pressure absolute.", "Fraction
    // purged of the separator overhead.") say what the value already is.
    std::optional<ConditionDoubt> qualified_quantities() const {
        // Things a value may be of that are not what an input means unless
        // its meaning names them.
        static constexpr std::array<std::string_view, 27> objects =
            {"jacket", "coil",       "wall",         "shell",   "particle",   "pellet",  "catalyst",
             "solid",  "bead",       "sand",         "steam",   "coolant",    "cooling", "heating",
             "brine",  "controller", "process",      "valve",   "sensor",     "outlet",  "exit",
             "feed",   "total",      "surroundings", "ambient", "atmosphere", "packing"};
        static constexpr std::array<std::string_view, 5> gauge_words = {"gauge", "gage", "barg", "psig", "kpag"};
        static constexpr std::array<std::string_view, 4> standard_words = {"standard", "normal", "stp", "ntp"};
        static constexpr std::array<std::string_view, 7> links = {"of", "in", "to", "at", "from", "for", "by"};
        static constexpr std::array<std::string_view, 4> apart = {"above", "below", "over", "under"};
        static constexpr std::array<std::string_view, 2> restricting = {"only", "alone"};
        const std::size_t n = q_.tokens.size();
        const auto [start, end] = question_span(q_.tokens);
        const auto clause_end = [&](std::size_t k) {
            const std::string& t = q_.tokens[k].text;
            return q_.tokens[k].kind == TokenKind::Punct && (t == "," || t == ";" || t == "." || t == "?" || t == "!");
        };
        // "pressures gauge: P = 49 bar": a heading over the values says of
        // them what a sentence after them would, so its colon ends it.
        const auto gauge_heading_end = [&](std::size_t from, std::size_t k) {
            if (q_.tokens[k].text != ":") return false;
            bool gauge = false;
            for (std::size_t j = from; j < k; ++j) {
                if (q_.tokens[j].kind == TokenKind::Number) return false;
                gauge = gauge || (q_.tokens[j].kind == TokenKind::Word && is_one_of(q_.tokens[j].lower, gauge_words));
            }
            return gauge;
        };
        for (std::size_t from = 0; from < n;) {
            std::size_t to = from;
            while (to < n && !clause_end(to) && !gauge_heading_end(from, to)) ++to;
            const std::size_t first = from;
            from = to + 1;
            if (to == first || (to < n && q_.tokens[to].text == "?") || (first < end && to > start) ||
                holds_value(first, to))
                continue;
            // The clause's words, each with the link word it follows ("of
            // the jacket": "jacket" after "of"); the clause as written, and
            // the words from each link on ("of the cooling water").
            struct Said {
                std::string word;
                std::string link;
                std::size_t phrase;
            };
            std::vector<Said> said;
            std::vector<std::string> phrases = {""};
            std::string text;
            std::string link;
            bool restricted = false;
            std::optional<std::string> apart_word;
            for (std::size_t k = first; k < to; ++k) {
                const QuestionToken& t = q_.tokens[k];
                text += (text.empty() || !t.space_before ? "" : " ") + t.text;
                if (t.kind != TokenKind::Word) continue;
                // "above the liquid" sets a value apart from another; "the
                // errors below are ..." points to the text.
                const bool sets_apart = is_one_of(t.lower, apart) && k + 1 < to && q_.tokens[k + 1].lower == "the";
                const bool opens = is_one_of(t.lower, links) || sets_apart;
                if (opens) {
                    link = t.lower;
                    phrases.emplace_back();
                }
                phrases.back() += (phrases.back().empty() ? "" : " ") + t.text;
                if (is_one_of(t.lower, restricting)) restricted = true;
                if (sets_apart) apart_word = t.lower;
                if (opens) continue;
                for (std::string_view fragment : split(t.lower, '-')) {
                    const std::string w = normalize_word(strings::without(fragment, '\''));
                    if (w.empty() || is_stop_word(w)) continue;
                    said.push_back({w, link, phrases.size() - 1});
                }
            }
            if (said.empty()) continue;
            // The inputs the clause names: by the head noun of their meaning,
            // or by the quantity that opens it ("Fraction of the total air").
            std::vector<const Input*> named;
            std::vector<const Input*> whole;
            for (const Input& quantity : q_.procedure.inputs) {
                if (!q_.values.contains(quantity.symbol)) continue;
                // The meaning's own words: a name in parentheses ("bed
                // voidage (porosity)") is one, a remark that explains it
                // ("(output when the error has always been zero)") is not.
                std::string main = quantity.meaning;
                for (std::size_t open = main.find('('); open != std::string::npos; open = main.find('(', open + 1)) {
                    const std::size_t close = main.find(')', open);
                    if (close == std::string::npos) break;
                    if (text_words(main.substr(open + 1, close - open - 1)).size() > 2)
                        main.erase(open, close - open + 1);
                }
                const std::vector<std::string> meaning = text_pieces(main);
                const std::vector<std::string> head = meaning_head_words(quantity.meaning);
                const auto in_clause = [&](const std::string& w) {
                    return std::any_of(said.begin(), said.end(), [&](const Said& s) { return s.word == w; });
                };
                bool names = false;
                if (!head.empty()) {
                    const std::string noun = normalize_word(head.back());
                    names = !is_stop_word(noun) && noun.size() > 3 && in_clause(noun);
                }
                // A stream or a thing that opens the clause ("Batch cooled by
                // cooling water") is what the clause is about, no quantity.
                const std::string& opening = said.front().word;
                names = names ||
                    (said.front().link.empty() && opening.size() > 3 && text_says(meaning, opening) &&
                     !is_one_of(opening, gauge_words) && !is_one_of(opening, standard_words) &&
                     !is_one_of(opening, objects) && !is_one_of(opening, stream_words) &&
                     !is_one_of(opening, material_words) && !is_one_of(opening, part_words));
                if (!names) continue;
                named.push_back(&quantity);
                // "Temperature" names the temperature before the critical one.
                if (std::all_of(head.begin(), head.end(), [&](const std::string& w) {
                        const std::string h = normalize_word(w);
                        return is_stop_word(h) || in_clause(h);
                    }))
                    whole.push_back(&quantity);
            }
            // "Fraction purged" names the purge fraction before the mole
            // fraction: the inputs whose meaning says most of the quantity's
            // own words.
            const auto own_words = [&](const Input* quantity) {
                const std::vector<std::string> meaning = text_pieces(quantity->meaning);
                return std::count_if(said.begin(), said.end(),
                                     [&](const Said& s) { return s.link.empty() && text_says(meaning, s.word); });
            };
            std::ptrdiff_t most = 0;
            for (const Input* quantity : named) most = std::max(most, own_words(quantity));
            std::erase_if(named, [&](const Input* quantity) { return own_words(quantity) < most; });
            std::erase_if(whole, [&](const Input* quantity) {
                return std::find(named.begin(), named.end(), quantity) == named.end();
            });
            if (!whole.empty()) named = whole;
            std::optional<ConditionDoubt> found;
            for (const Input* quantity : named) {
                const std::vector<std::string> meaning = text_pieces(quantity->meaning);
                std::optional<std::string> what;
                for (const Said& s : said) {
                    if (text_says(meaning, s.word)) continue;
                    if (is_one_of(s.word, gauge_words) && text_says(meaning, "pressure")) {
                        what = "a gauge reading, not an absolute pressure";
                        break;
                    }
                    if (is_one_of(s.word, standard_words)) {
                        what = "a value at standard conditions, not at the actual ones";
                        break;
                    }
                    if (s.link.empty()) continue;
                    if (apart_word && s.link == *apart_word) {
                        what = "a difference, '" + phrases[s.phrase] + "'";
                        break;
                    }
                    if (is_one_of(s.word, objects) || (restricted && s.link == "of")) {
                        what = "the value " + phrases[s.phrase];
                        break;
                    }
                    // "in water" where the meaning says "in B": another medium;
                    // "to vapour" where it writes L/D: another ratio.
                    if (s.link == "in" || s.link == "to") {
                        if (other_term(*quantity, s.link, s.word)) {
                            what = "the value " + phrases[s.phrase];
                            break;
                        }
                    }
                }
                if (!what) continue;
                if (!found)
                    found = ConditionDoubt{"a sentence apart from the values says '" + text + "': " + *what + ", and " +
                                               quantity->symbol + " is the " + quantity->meaning,
                                           {}};
                found->symbols.push_back(quantity->symbol);
            }
            if (found) return found;
        }
        return std::nullopt;
    }

    // "Three equal CSTRs in series of 3 m3": a size said of the series, the
    // train or the cascade is as likely the whole train's as each tank's,
    // where the input is one item's. "each 1 m3" and "three 1 m3 CSTRs"
    // say it is each one's.
    std::optional<std::string> size_of_the_train(const PlacedValue& placed) const {
        static constexpr std::array<std::string_view, 5> trains = {"series", "train", "cascade", "battery", "bank"};
        const pack::InputSpec* spec = input(placed.symbol);
        const std::size_t at = placed.position;
        if (!spec || at < 2 || q_.tokens[at].kind != TokenKind::Number) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        if (std::none_of(per_item_words.begin(), per_item_words.end(),
                         [&](std::string_view w) { return text_says(meaning, w); }))
            return std::nullopt;
        if (q_.tokens[at - 1].lower != "of" || !is_one_of(q_.tokens[at - 2].lower, trains)) return std::nullopt;
        // "... of 3 m3 each": the item's size after all.
        const std::size_t n = q_.tokens.size();
        std::size_t end = at + 1;
        while (end < n && end < q_.unit_text.size() && q_.unit_text[end]) ++end;
        if (end < n && (q_.tokens[end].lower == "each" || q_.tokens[end].lower == "apiece")) return std::nullopt;
        std::string written;
        for (std::size_t k = at - 2; k < end; ++k)
            written += (written.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
        return "the question says '" + written + "', which may be the size of the whole " + q_.tokens[at - 2].lower +
            ", and " + spec->symbol + " is the " + spec->meaning;
    }

    // "slurry fed at 3 bar", "slurry at 2 bar absolute", "45 psia" for a
    // pressure difference: the pressure of one stream, or one read against
    // vacuum, is the pressure at one place. The difference across the cake
    // needs the other side too, which the reader does not take from the
    // atmosphere or a receiver on its own. A plain "filtration at 338 kPa"
    // or "at a pressure drop of 1 bar" names no place and stays the
    // difference.
    std::optional<std::string> pressure_at_one_place(const PlacedValue& placed) const {
        static constexpr std::array<std::string_view, 7> places = {"slurry",  "feed",     "fed",  "suspension",
                                                                   "inlet",   "upstream", "supply"};
        static constexpr std::array<std::string_view, 8> differences = {
            "drop", "difference", "differential", "across", "dp", "delta", "head", "driving"};
        static constexpr std::array<std::string_view, 4> absolute_marks = {"abs", "absolute", "psia", "bara"};
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec || spec->kind != "pressure") return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        if (!text_says(meaning, "difference") && !text_says(meaning, "drop")) return std::nullopt;
        const std::size_t at = placed.position;
        if (at >= q_.tokens.size() || q_.tokens[at].kind != TokenKind::Number) return std::nullopt;
        const std::size_t n = q_.tokens.size();
        // The words before the value, back to its clause's start.
        std::string place;
        std::size_t first = at;
        bool differs = false;
        while (first > 0 && at - first < 6) {
            const std::size_t k = first - 1;
            const QuestionToken& t = q_.tokens[k];
            if (is_separator(k) || t.text == "=" || t.text == "(" || t.text == ")" || t.kind != TokenKind::Word)
                break;
            const std::string w = normalize_word(t.lower);
            differs = differs || is_one_of(w, differences) || t.text == "ΔP" || t.text == "Δp";
            if (place.empty() && is_one_of(w, places)) place = w;
            first = k;
        }
        // The mark after the unit: "3 bar absolute", "45 psia", "2 bar(a)".
        std::size_t end = at + 1;
        while (end < n && end < q_.unit_text.size() && q_.unit_text[end]) ++end;
        std::optional<std::size_t> absolute;
        for (std::size_t k = at + 1; k < n && k < at + 5 && !absolute; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Word && is_one_of(t.lower, absolute_marks)) absolute = k + 1;
            else if (t.text == "(" && k + 2 < n && q_.tokens[k + 1].lower == "a" && q_.tokens[k + 2].text == ")")
                absolute = k + 3;
            else if (t.kind != TokenKind::Word && t.text != "(" && !(k < q_.unit_text.size() && q_.unit_text[k]))
                break;
        }
        if (differs || (place.empty() && !absolute)) return std::nullopt;
        if (absolute) end = std::max(end, *absolute);
        std::string written;
        for (std::size_t k = first; k < end; ++k)
            written += (written.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
        return "the question gives '" + written + "', the pressure at one place, not a difference, and " +
            spec->symbol + " is the " + spec->meaning;
    }

    // "Gauge readings throughout.", "P = 5 bar; gauge readings.": a
    // sentence of its own, holding no value, that says the pressures are
    // read against the atmosphere. A pressure the capability takes as
    // absolute is then off by an atmosphere the question does not give, as
    // one written "5 barg" is. A critical or vapour pressure is a property of
    // the substance, never a gauge reading, and a difference is the same
    // either way. Only plain words may stand beside the gauge word: a
    // sentence that says more ("not gauge readings", "the gauge on the
    // drum") is left to the other readings.
    std::optional<ConditionDoubt> gauge_said_apart() const {
        static constexpr std::array<std::string_view, 5> gauge_words = {"gauge", "gage", "psig", "barg", "kpag"};
        static constexpr std::array<std::string_view, 26> plain = {
            "reading", "pressure", "value",  "figure", "number", "all",   "throughout", "are",   "is",
            "were",    "in",       "as",     "on",     "a",      "the",   "these",      "those", "they",
            "given",   "stated",   "quoted", "read",   "taken",  "basis", "only",       "here"};
        for (const auto& [first, to] : sentences_apart()) {
            bool gauge = false;
            bool other = false;
            std::string said;
            for (std::size_t k = first; k < to; ++k) {
                const QuestionToken& t = q_.tokens[k];
                said += (said.empty() || !t.space_before ? "" : " ") + t.text;
                if (t.kind != TokenKind::Word) {
                    other = other || t.text != ",";
                    continue;
                }
                if (is_one_of(t.lower, gauge_words)) gauge = true;
                else if (!is_one_of(normalize_word(t.lower), plain)) other = true;
            }
            if (!gauge || other) continue;
            std::optional<ConditionDoubt> found;
            for (const pack::InputSpec& spec : q_.procedure.inputs) {
                if (!q_.values.contains(spec.symbol) || !absolute_pressure_input(spec)) continue;
                if (!found)
                    found = ConditionDoubt{"a sentence apart from the values says '" + said +
                                               "': a gauge reading, not an absolute pressure, and " + spec.symbol +
                                               " is the " + spec.meaning,
                                           {}};
                found->symbols.push_back(spec.symbol);
            }
            if (found) return found;
        }
        return std::nullopt;
    }

    // A pressure input that the capability takes as absolute: its meaning
    // says so, or it is the state's own pressure. A critical or vapour
    // pressure, a difference, a drop or a gauge reading is none.
    static bool absolute_pressure_input(const pack::InputSpec& input) {
        if (input.kind != "pressure") return false;
        const std::string meaning = py::lower_text(input.meaning);
        for (std::string_view w : {"difference", "drop", "gauge", "critical", "vapour", "vapor", "partial"})
            if (meaning.find(w) != std::string::npos) return false;
        if (meaning.find("absolute") != std::string::npos) return true;
        static constexpr std::array<std::string_view, 5> state = {"pressure", "total pressure", "flash pressure",
                                                                  "system pressure", "operating pressure"};
        return is_one_of(meaning, state);
    }

    // "xD = 0.95, xB = 0.05 (mass fractions)", "(all wt%)", "on a mass
    // basis", "All compositions by mass.": a basis said of the compositions
    // as a group rather than of one value. A share by mass is not the mole
    // fraction an input means, nor is a mass fraction the mass ratio another
    // means ("kg solute per kg carrier"), and no molar masses are there to
    // turn one into the other. Each such input given a value other than
    // none is left out (none is none on any basis); a note that names its
    // inputs ("z in mass fractions") is about those alone.
    std::optional<ConditionDoubt> mass_basis_said() const {
        static constexpr std::array<std::string_view, 2> mass_words = {"mass", "weight"};
        static constexpr std::array<std::string_view, 3> mass_marks = {"wt", "wt%", "w/w"};
        static constexpr std::array<std::string_view, 7> basis_nouns = {"fraction", "percent", "%",   "basis",
                                                                        "ratio",    "pct",     "percentage"};
        const std::size_t n = q_.tokens.size();
        const auto [start, end] = question_span(q_.tokens);
        const auto word = [&](std::size_t k) -> std::string {
            if (k >= n || (q_.tokens[k].kind != TokenKind::Word && q_.tokens[k].text != "%")) return "";
            return normalize_word(q_.tokens[k].lower);
        };
        // Whether the word at k stands in a bracket ("... base log10 (weight
        // fractions)?"): a note even within the asking clause.
        const auto bracketed = [&](std::size_t k) {
            for (std::size_t j = k; j-- > 0;) {
                if (q_.tokens[j].text == ")") return false;
                if (q_.tokens[j].text == "(") return true;
            }
            return false;
        };
        for (std::size_t k = 0; k < n; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word) continue;
            // "What is the mass fraction ...?" asks, it says no basis.
            if (k >= start && k < end && !bracketed(k)) continue;
            const std::string w = normalize_word(t.lower);
            bool basis = is_one_of(t.lower, mass_marks);
            if (is_one_of(w, mass_words))
                basis = is_one_of(word(k + 1), basis_nouns) || (k > 0 && word(k - 1) == "by") ||
                    (k > 0 && k + 1 < n && q_.tokens[k - 1].text == "(" && q_.tokens[k + 1].text == ")");
            if (!basis) continue;
            // "mole, not mass, fractions": the basis denied.
            bool denied = false;
            for (std::size_t j = k; j-- > 0 && j + 3 > k;) denied = denied || word(j) == "not" || word(j) == "no";
            if (denied) continue;
            // The note: its bracket, else its clause.
            std::size_t first = k;
            std::size_t last = k;
            const auto bound = [&](std::size_t j) {
                const std::string& x = q_.tokens[j].text;
                return q_.tokens[j].kind == TokenKind::Punct &&
                    (x == "(" || x == ")" || x == "," || x == ";" || x == "." || x == "?" || x == ":");
            };
            while (first > 0 && !bound(first - 1)) --first;
            while (last + 1 < n && !bound(last + 1)) ++last;
            // Within a bracket the note runs to its close ("(mass fractions,
            // not ratios)").
            if (first > 0 && q_.tokens[first - 1].text == "(")
                while (last + 1 < n && q_.tokens[last + 1].text != ")") ++last;
            // A note written onto a value is that value's own where the
            // value has a unit or words ("500 ppm (mass)", "30 % light
            // (wt)", "0.4 by mass"): the words after each value are read
            // with it. In a
            // bracket after a bare number it closes the run of values
            // before it in its clause ("xD = 0.95, xB = 0.05 (wt)"), and is
            // about those alone.
            std::optional<std::pair<std::size_t, std::size_t>> run;
            // A number, a list, or a word given as a choice's value ("base
            // log10").
            const auto of_value = [&](std::size_t j) {
                if (q_.tokens[j].kind == TokenKind::Number || q_.tokens[j].kind == TokenKind::List ||
                    q_.tokens[j].text == "]")
                    return true;
                if (q_.tokens[j].kind != TokenKind::Word) return false;
                for (const pack::InputSpec& spec : q_.procedure.inputs) {
                    if (spec.choices.empty()) continue;
                    const auto it = q_.values.find(spec.symbol);
                    if (it == q_.values.end()) continue;
                    const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value);
                    if (text && text->value == q_.tokens[j].text) return true;
                }
                return false;
            };
            const auto unit_at = [&](std::size_t j) { return j < q_.unit_text.size() && q_.unit_text[j]; };
            if (first >= 2 && q_.tokens[first - 1].text == "(") {
                const std::size_t open = first - 1;
                if (unit_at(open - 1) || (q_.tokens[open - 1].kind == TokenKind::Word && !of_value(open - 1)))
                    continue;
                if (of_value(open - 1)) {
                    std::size_t from = open;
                    while (from > 0) {
                        const std::string& x = q_.tokens[from - 1].text;
                        if (q_.tokens[from - 1].kind == TokenKind::Punct &&
                            (x == ";" || x == "." || x == "?" || x == "!"))
                            break;
                        --from;
                    }
                    run = std::pair{from, open};
                }
            } else if (k >= 2 && word(k - 1) == "by" && (of_value(k - 2) || unit_at(k - 2))) {
                continue;
            }
            std::string note;
            bool fraction = false;
            std::vector<std::string> named;
            for (std::size_t j = first; j <= last; ++j) {
                const QuestionToken& x = q_.tokens[j];
                note += (note.empty() || !x.space_before ? "" : " ") + x.text;
                if (x.kind != TokenKind::Word) continue;
                fraction = fraction || normalize_word(x.lower) == "fraction";
                const bool assigned_here = j + 1 < n && q_.tokens[j + 1].text == "=";
                for (const pack::InputSpec& spec : q_.procedure.inputs)
                    if (spec.symbol == x.text && !assigned_here) named.push_back(spec.symbol);
            }
            std::optional<ConditionDoubt> found;
            for (const pack::InputSpec& spec : q_.procedure.inputs) {
                const auto it = q_.values.find(spec.symbol);
                if (it == q_.values.end() || none_given(it->second)) continue;
                if (!named.empty() && std::find(named.begin(), named.end(), spec.symbol) == named.end()) continue;
                if (run && std::none_of(q_.placed.begin(), q_.placed.end(), [&](const PlacedValue& placed) {
                        return placed.symbol == spec.symbol && placed.position >= run->first &&
                            placed.position < run->second;
                    }))
                    continue;
                const std::vector<std::string> meaning = text_pieces(spec.meaning);
                const bool molar = text_says(meaning, "mole fraction");
                const bool mass_ratio = fraction && text_says(meaning, "ratio") && text_says(meaning, "per") &&
                    !text_says(meaning, "fraction");
                if (!molar && !mass_ratio) continue;
                if (!found)
                    found = ConditionDoubt{"the question says '" + note + "' of the compositions, and " + spec.symbol +
                                               " is the " + spec.meaning,
                                           {}};
                found->symbols.push_back(spec.symbol);
            }
            if (found) return found;
        }
        return std::nullopt;
    }

    // A value of none: 0, or a list of zeros.
    static bool none_given(const engine::InputValue& value) {
        if (const auto* f = std::get_if<engine::InputValue::Float>(&value.value)) return f->value == 0.0;
        if (const auto* i = std::get_if<engine::InputValue::Int>(&value.value)) return i->value == 0;
        return false;
    }

    // Whether a word after "in" or "to" names another term than the one an
    // input's meaning has there: "in B" of a diffusivity against "in water",
    // the denominator of a ratio written "L/D" against "to vapour". The word
    // is in lower case.
    static bool other_term(const Input& quantity, std::string_view link, const std::string& word) {
        const std::vector<QuestionToken> tokens = tokenize(quantity.meaning);
        for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
            if (link == "in" && tokens[k].lower == "in" && is_species_letter(tokens[k + 1].text))
                return word != tokens[k + 1].lower;
        }
        if (link != "to") return false;
        // A ratio written with letters: each stands for the stream it is the
        // initial of.
        const std::string& m = quantity.meaning;
        for (std::size_t at = m.find('/'); at != std::string::npos; at = m.find('/', at + 1))
            if (at > 0 && at + 1 < m.size() && std::isupper(static_cast<unsigned char>(m[at - 1])) &&
                std::isupper(static_cast<unsigned char>(m[at + 1])))
                return std::toupper(static_cast<unsigned char>(word.front())) != m[at + 1];
        return false;
    }

    // The clauses that hold no value: a condition, a model or a basis said
    // after the data ("..., for the vapour phase", "..., with pressure
    // drop", "..., F in thousands of bbl") or in an assumption ("assuming a
    // partially penetrating well"). A clause that names one of the
    // capability's symbols says what that symbol is, so its words must be
    // words of that symbol's meaning; any other clause must be told in the
    // capability's own words. A clause that leaves something out
    // ("neglecting heat losses") asks for no more than the capability does.
    std::optional<ConditionDoubt> stated_clauses() const {
        static constexpr std::array<std::string_view, 9> openers = {"assuming",  "assume",   "assumed",
                                                                    "supposing", "suppose",  "if",
                                                                    "given",     "provided", "take"};
        static constexpr std::array<std::string_view, 13> leaving_out = {"neglecting", "neglect",   "neglected",
                                                                         "negligible", "ignoring",  "ignore",
                                                                         "ignored",    "without",   "no",
                                                                         "not",        "excluding", "zero",
                                                                         "nil"};
        const std::size_t n = q_.tokens.size();
        const auto [start, end] = question_span(q_.tokens);
        std::size_t first_value = n;
        for (const PlacedValue& placed : q_.placed) first_value = std::min(first_value, placed.position);
        const pack::Procedure& p = q_.procedure;
        const auto choice = [&](std::string_view w) {
            for (const pack::InputSpec& in : p.inputs)
                for (const std::string& c : in.choices)
                    if (normalize_word(py::lower_text(c)) == w) return true;
            return false;
        };
        // "2 m above the pump inlet but the level fluctuating": what "but"
        // adds after a value is a clause of its own, as after a comma.
        const auto clause_end = [&](std::size_t k) {
            const std::string& t = q_.tokens[k].text;
            if (q_.tokens[k].kind == TokenKind::Word) return q_.tokens[k].lower == "but";
            return q_.tokens[k].kind == TokenKind::Punct &&
                (t == "," || t == ";" || t == "." || t == "?" || t == "!" || t == ":");
        };
        for (std::size_t from = 0; from < n;) {
            std::size_t to = from;
            while (to < n && !clause_end(to)) ++to;
            const std::size_t first = from;
            from = to + 1;
            if (to == first) continue;
            // The asked clause has checks of its own: the one that ends in
            // "?" or that a question word opens.
            if (to < n && q_.tokens[to].text == "?") continue;
            if (first < end && to > start && start < n && q_.tokens[start].kind == TokenKind::Word &&
                is_question_word(q_.tokens[start].lower))
                continue;
            bool leaves_out = false;
            for (std::size_t k = first; k < to; ++k)
                if (q_.tokens[k].kind == TokenKind::Word && is_one_of(q_.tokens[k].lower, leaving_out))
                    leaves_out = true;
            if (holds_value(first, to) || leaves_out) continue;
            const bool opened = q_.tokens[first].kind == TokenKind::Word && is_one_of(q_.tokens[first].lower, openers);
            if (!opened && first < first_value) continue;
            // "and report it in degC": how to show the answer, not what it is.
            const std::vector<std::string> words = range_words(first, to - 1, false, n);
            if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return is_one_of(w, showing); }))
                continue;
            // "assuming the loop was at rest before the first sample": two
            // words in a row of an assumption restate it.
            if (restates_assumption(words)) continue;
            // "feed at its bubble point": a state an input's meaning labels
            // its values with, read against that value.
            if (labels_a_value(words)) continue;
            if (marks_placed_absolute(first, to)) continue;
            if (liquid_full_clause(first, to)) continue;
            // A symbol of the capability, written as it is.
            bool of_symbol = false;
            for (std::size_t k = first; k < to && !of_symbol; ++k) {
                const QuestionToken& t = q_.tokens[k];
                if (t.kind != TokenKind::Word || (k < q_.unit_text.size() && q_.unit_text[k])) continue;
                std::string meaning_text;
                bool is_input = false;
                for (const pack::InputSpec& in : p.inputs)
                    if (in.symbol == t.text) {
                        meaning_text = in.meaning;
                        is_input = true;
                    }
                for (const pack::OutputSpec& out : p.outputs)
                    if (out.symbol == t.text) meaning_text = out.meaning;
                if (meaning_text.empty()) continue;
                const std::vector<std::string> meaning = text_pieces(meaning_text);
                for (std::size_t j = k + 1; j < to; ++j) {
                    const QuestionToken& w = q_.tokens[j];
                    if (w.kind != TokenKind::Word || (j < q_.unit_text.size() && q_.unit_text[j])) continue;
                    for (std::string_view piece : split(w.lower, '-')) {
                        const std::string word = normalize_word(strings::without(piece, '\''));
                        if (word.empty() || is_stop_word(word) || is_one_of(word, harmless_after) ||
                            text_says(meaning, word) || choice(word) || is_species_letter(w.text) ||
                            indifferent(word, meaning) || chosen_pair_unit(j))
                            continue;
                        ConditionDoubt d{"the question says '" + w.lower + "' of " + t.text + ", which is the " +
                                             meaning_text,
                                         {}};
                        if (is_input && q_.values.contains(t.text)) d.symbols.push_back(t.text);
                        return d;
                    }
                }
                of_symbol = true;
            }
            if (of_symbol) continue;
            // Any other clause: in the capability's own words.
            const std::vector<bool> indifferent_at = indifferent_senses(first, to);
            // "The plant owns five tanks (and uses three of them)": a clause
            // of how many things there are, told in words of owning.
            bool owned = false;
            for (std::size_t k = first; k < to && !owned; ++k)
                owned = std::any_of(count_words.begin(), count_words.end(),
                                    [&](const auto& c) { return q_.tokens[k].lower == c.first; }) &&
                    owned_count_clause(q_.tokens, k);
            std::string said;
            std::optional<std::string> unknown;
            for (std::size_t k = first; k < to; ++k) {
                const QuestionToken& t = q_.tokens[k];
                said += (said.empty() || !t.space_before ? "" : " ") + t.text;
                if (t.kind != TokenKind::Word) continue;
                if (owned && tells_owned_items(t.lower)) continue;
                // "p2 = 4 bar, err, 5 bar", "scratch that": the words that
                // put a value right say nothing of the problem.
                if ((k < q_.unit_text.size() && q_.unit_text[k]) || is_species_letter(t.text) || unknown ||
                    indifferent_at[k - first] ||
                    (q_.read_as_value && k < q_.read_as_value->size() && (*q_.read_as_value)[k]) ||
                    (q_.taken_back && k < q_.taken_back->size() && (*q_.taken_back)[k]))
                    continue;
                // "four stages": a number written as a word is data, not a
                // condition.
                if (std::any_of(count_words.begin(), count_words.end(),
                                [&](const auto& c) { return t.lower == c.first; }))
                    continue;
                if (std::any_of(p.inputs.begin(), p.inputs.end(),
                                [&](const auto& in) { return in.symbol == t.text; }) ||
                    std::any_of(p.outputs.begin(), p.outputs.end(),
                                [&](const auto& out) { return out.symbol == t.text; }))
                    continue;
                // "n-pentane", "i-butane": the isomer's letter before a
                // substance's name is part of the name.
                const std::vector<std::string_view> pieces = split(t.lower, '-');
                const bool isomer = pieces.size() == 2 && (pieces[0] == "n" || pieces[0] == "i") &&
                    is_substance_word(pieces[1]);
                for (std::string_view piece : pieces) {
                    if (isomer && piece == pieces[0]) continue;
                    const std::string word = normalize_word(strings::without(piece, '\''));
                    if (word.empty() || is_stop_word(word) || is_one_of(word, openers) || is_common_word(word) ||
                        is_one_of(word, telling_nothing) || is_question_word(word) || is_one_of(word, harmless_after) ||
                        (is_substance_word(word) && !is_one_of(word, phase_words) && word != "mixture" &&
                         word != "product") ||
                        texts_say(vocabulary_, word) || choice(word))
                        continue;
                    unknown = word;
                    break;
                }
            }
            if (unknown)
                return ConditionDoubt{"the question says '" + said +
                                          "', which this capability does not take into account",
                                      {}};
        }
        return std::nullopt;
    }

    // The question clause, without the words that stand with the values.
    std::optional<std::string> asked_words() const {
        // Without a target the answer is the primary result.
        const pack::OutputSpec* target = q_.target;
        if (!target)
            for (const pack::OutputSpec& output : q_.procedure.outputs)
                if (output.symbol == q_.procedure.primary) target = &output;
        if (!target) return std::nullopt;
        // The question clause, and the closing sentence when the clause is
        // an earlier one ("Estimate Psat with ... . Reduced vapour pressure?").
        const auto [start, end] = question_span(q_.tokens);
        std::size_t last_start = 0;
        for (std::size_t i = 0; i + 1 < q_.tokens.size(); ++i) {
            const std::string& t = q_.tokens[i].text;
            if (t == "." || t == "?" || t == "!" || t == ";" || t == ":") last_start = i + 1;
        }
        const auto in_clause = [&](std::size_t token) {
            const bool set_aside = q_.set_aside && token < q_.set_aside->size() && (*q_.set_aside)[token];
            return ((token >= start && token < end) || token >= last_start) && !phrase_of_[token] && !assigned(token) &&
                !set_aside;
        };
        std::vector<std::string> clause;
        std::vector<std::size_t> at;
        for (const Word& w : all_)
            if (in_clause(w.token)) {
                clause.push_back(w.text);
                at.push_back(w.token);
            }
        std::vector<std::string> clause_units;
        for (const Word& w : all_with_units_)
            if (in_clause(w.token)) clause_units.push_back(w.text);
        if (clause.empty()) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(target->meaning);
        // The capability's name describes its primary result ("gas-cap size
        // ... (gas cap)" of the oil in place): its words are no other case.
        std::vector<std::vector<std::string>> reference = {meaning};
        if (target->symbol == q_.procedure.primary) reference.push_back(text_pieces(q_.procedure.name));
        // A result written with another ("productivity index q/(pe - pw)")
        // is on that one's basis ("flow rate at reservoir conditions").
        // The result's symbol may state its basis ("AFR_mass"), which its
        // meaning only shows by units ("kg air per kg fuel").
        {
            std::vector<std::string> symbol_words;
            for (std::string_view piece : split(target->symbol, '_'))
                if (piece.size() > 2) symbol_words.push_back(normalize_word(py::lower_text(piece)));
            if (!symbol_words.empty()) reference.push_back(symbol_words);
        }
        // A symbol written as a plain word of its own meaning ("air": "air
        // supplied, mol per mol fuel") stands in another meaning as that
        // word ("kg air per kg fuel"), not for the result.
        for (const QuestionToken& t : tokenize(target->meaning))
            for (const pack::OutputSpec& other : q_.procedure.outputs)
                if (&other != target && t.kind == TokenKind::Word && t.text == other.symbol &&
                    (written_as_symbol(other.symbol) || !text_says(text_words(other.meaning), other.symbol)))
                    reference.push_back(text_pieces(other.meaning));
        // Words that another result or a choice of an input stands for are
        // the question's own business with the capability, not a condition.
        std::vector<std::vector<std::string>> other_words;
        // Whole words: "half-plane" says nothing of a half.
        for (const pack::OutputSpec& output : q_.procedure.outputs) other_words.push_back(text_words(output.meaning));
        for (const pack::InputSpec& input : q_.procedure.inputs) {
            other_words.push_back(text_words(input.meaning));
            for (const std::string& choice : input.choices) other_words.push_back(text_words(choice));
        }
        const auto known = [&](std::string_view w) {
            if (texts_say(other_words, w)) return true;
            if (!is_one_of(w, logarithms)) return false;
            return std::any_of(logarithms.begin(), logarithms.end(),
                               [&](std::string_view l) { return texts_say(other_words, l); });
        };
        const std::vector<std::string> question_words = texts_of(all_);
        const std::string written_symbol = target->symbol;
        const bool symbol_written = std::any_of(q_.tokens.begin(), q_.tokens.end(), [&](const QuestionToken& t) {
            return t.kind == TokenKind::Word && t.text == written_symbol;
        });
        // The name tells the whole problem ("... with fresh solvent"); a
        // sense that the result's own meaning contradicts is another result.
        const std::vector<std::vector<std::string>> own_meaning = {meaning};
        if (auto w = contrast_in(asked_scope, clause, own_meaning, clause_units))
            return "the question says '" + *w + "', but the result " + target->symbol + " is the " + target->meaning;
        if (auto w = contrast_in(asked_scope, clause, reference, clause_units))
            return "the question says '" + *w + "', but the result " + target->symbol + " is the " + target->meaning;
        // "Number of gas-phase transfer units?" of the number of OVERALL
        // gas-phase transfer units: a phase or its film asked without
        // "overall" is the quantity of that phase alone (N_G), another one.
        if (overall_of_phase(target->meaning) && !symbol_written)
            if (const std::optional<std::string> phase = phase_said_without_overall(clause))
                return "the question asks for the '" + *phase + "' quantity without 'overall', but the result " +
                    target->symbol + " is the " + target->meaning;
        // "CO2 mole fraction in the air": a composition of a stream the
        // result is not about; a burner's results are of its flue gas.
        if (text_says(meaning, "fraction"))
            for (std::size_t k = 0; k + 2 < clause.size(); ++k)
                if ((clause[k] == "in" || clause[k] == "of") && clause[k + 1] == "the" &&
                    (clause[k + 2] == "air" || clause[k + 2] == "fuel") && !text_says(meaning, clause[k + 2]))
                    return "the question asks for a fraction in the " + clause[k + 2] + ", but " + target->symbol +
                        " is the " + target->meaning;
        // "in the first stage", "over the first metre of the bed": one part
        // of what the result is of.
        {
            static constexpr std::array<std::string_view, 6> ordinals = {"first", "second", "third",
                                                                         "last",  "final",  "initial"};
            // "in the first minute": one span of the time the result is at.
            static constexpr std::array<std::string_view, 17> parts = {"stage", "stages", "contact", "tray", "tank",
                                                                       "metre", "meter",  "half",    "part", "section",
                                                                       "cm",    "m",      "minute",  "hour", "day",
                                                                       "week",  "year"};
            for (std::size_t k = 0; k + 1 < clause.size(); ++k)
                if (is_one_of(clause[k], ordinals) && is_one_of(clause[k + 1], parts) &&
                    !text_says(meaning, clause[k]) && !text_says(meaning, clause[k + 1]))
                    return "the question asks for the " + clause[k] + " " + clause[k + 1] + " only, but " +
                        target->symbol + " is the " + target->meaning;
        }
        // "the gain margin with the integral action removed": the result of
        // a loop or model with a part of it taken away, not of this one.
        {
            static constexpr std::array<std::string_view, 7> taken_away = {"removed",    "omitted",  "dropped",
                                                                           "eliminated", "disabled", "deleted",
                                                                           "switched"};
            for (std::size_t k = 0; k < clause.size(); ++k) {
                if (clause[k] != "with") continue;
                for (std::size_t j = k + 1; j < clause.size() && j <= k + 5; ++j)
                    if (is_one_of(clause[j], taken_away) && !text_says(meaning, clause[j]))
                        return "the question asks for the result with a part " + clause[j] + ", but " + target->symbol +
                            " is the " + target->meaning;
            }
        }
        // "How many closed-loop poles are there?", "... on the imaginary
        // axis?" of the number of poles in the right half-plane: a count of
        // only some of what it counts must be asked by the words that say
        // which, or a word of their contrast.
        if (meaning.size() > 3 && meaning[0] == "number" && meaning[1] == "of") {
            static constexpr std::array<std::string_view, 4> places = {"in", "on", "at", "inside"};
            std::size_t k = 2;
            while (k < meaning.size() && !is_one_of(meaning[k], places)) ++k;
            std::vector<std::string> which;
            for (++k; k < meaning.size(); ++k)
                if (!is_stop_word(meaning[k])) which.push_back(meaning[k]);
            bool said =
                std::any_of(which.begin(), which.end(), [&](const std::string& w) { return text_says(clause, w); });
            for (const Contrast& group : contrasts()) {
                if (said || !(group.scopes & asked_scope) || senses_in(group, which).empty()) continue;
                said = !senses_in(group, clause).empty();
            }
            // "Find n_rhp.": the result's own symbol names what it counts.
            for (std::size_t k = 0; k < q_.tokens.size() && !said; ++k)
                said = ((k >= start && k < end) || k >= last_start) && q_.tokens[k].text == target->symbol;
            if (!which.empty() && !said)
                return "the question does not say which are counted, but " + target->symbol + " is the " +
                    target->meaning;
        }
        // "How much heat is released?" of an enthalpy or a heat added: the
        // answer's sign is the other way round.
        {
            const bool heat =
                text_says(meaning, "heat") || text_says(meaning, "enthalpy") || text_says(meaning, "duty");
            static constexpr std::array<std::string_view, 4> removed_words = {"removed", "rejected", "extracted",
                                                                              "withdrawn"};
            const auto said = [&](std::string_view w) { return text_says(clause, w) && !text_says(meaning, w); };
            if (heat)
                for (std::span<const std::string_view> words : {std::span<const std::string_view>(released_words),
                                                                std::span<const std::string_view>(removed_words)})
                    for (std::string_view w : words)
                        if (said(w))
                            return "the question asks for the heat " + std::string(w) + ", but " + target->symbol +
                                " is the " + target->meaning;
            // "cooled from 400 to 25 degC. Heat required?": the heat a cooling
            // needs is the heat taken out, the other sign of a heat added.
            const bool needed = text_says(clause, "required") || text_says(clause, "needed");
            if (heat && needed && !text_says(meaning, "required") && !text_says(meaning, "needed") &&
                (says_cooling() || falling_temperature()))
                return "the question asks for the heat needed to cool, but " + target->symbol + " is the " +
                    target->meaning;
        }
        const std::string symbol = normalize_word(py::lower_text(target->symbol));
        for (std::size_t k = 0; k < clause.size(); ++k) {
            const std::string& w = clause[k];
            if (w == "per") {
                // "per metre of pay", "per well", "pressure drop per metre":
                // another quantity; "in m^3 per day" a unit.
                if (k + 1 >= clause.size()) continue;
                bool unit = false;
                for (std::size_t back = 1; back <= 4 && back <= at[k]; ++back)
                    if (q_.tokens[at[k] - back].lower == "in") unit = true;
                if (unit || text_says(meaning, "per")) continue;
                return "the question asks for a result per " + clause[k + 1] + ", which " + target->symbol + " is not";
            }
            if (is_one_of(w, derived_words) && !text_says(meaning, w) && w != symbol && !known(w))
                return "the question asks for the '" + w + "' result, which " + target->symbol + " is not";
        }
        // "left unextracted", "not converted": the part a result is not.
        // Unless a result names that part itself, the answer would be its
        // complement.
        for (std::size_t k = 0; k < clause.size(); ++k) {
            const std::string& w = clause[k];
            std::string rest;
            if (k + 1 < clause.size() && (w == "not" || w == "never")) rest = clause[k + 1];
            else if (w.starts_with("non") && w.size() > 6) rest = w.substr(3);
            else if (w.starts_with("un") && w.size() > 5) rest = w.substr(2);
            if (rest.empty() || !text_says(meaning, rest) || known(w)) continue;
            const std::string said = w == rest ? w : (w == "not" || w == "never") ? w + " " + rest : w;
            return "the question asks for the part that is '" + said + "', which " + target->symbol + " is not";
        }
        // "What fraction of the solute is lost?" of a recovery: the part that
        // escapes is the complement of the part recovered, absorbed or
        // extracted.
        {
            static constexpr std::array<std::string_view, 4> gained_words = {"recovered", "absorbed", "extracted",
                                                                             "stripped"};
            static constexpr std::array<std::string_view, 11> lost_words = {"lost",    "lose",       "loss",
                                                                            "losses",  "escape",     "escapes",
                                                                            "escaped", "escaping",   "slips",
                                                                            "wasted",  "unrecovered"};
            const bool gained = std::any_of(gained_words.begin(), gained_words.end(),
                                            [&](std::string_view g) { return text_says(meaning, g); });
            if (gained)
                for (const std::string& w : clause)
                    if (is_one_of(w, lost_words) && !text_says(meaning, w) && !known(w))
                        return "the question asks for the part that is '" + w + "', which " + target->symbol +
                            " is not";
        }
        // "fugacity" for the fugacity coefficient; "compressibility Z" names
        // the result by its symbol.
        for (std::size_t k = 0; k + 1 < meaning.size() && !symbol_written; ++k) {
            if (!is_one_of(meaning[k + 1], quantity_nouns) || is_stop_word(meaning[k])) continue;
            const bool word = std::find(clause.begin(), clause.end(), meaning[k]) != clause.end();
            const bool noun =
                std::find(question_words.begin(), question_words.end(), meaning[k + 1]) != question_words.end();
            if (word && !noun)
                return "the question asks for the '" + meaning[k] + "', but the result " + target->symbol + " is the " +
                    meaning[k] + " " + meaning[k + 1];
        }
        return std::nullopt;
    }

    // The inputs a run of tokens names: by symbol as written, or by words of
    // one input's meaning alone that end with its head noun ("the gain" of
    // the controller gain, "the derivative time"); "the pump" names no
    // input whose meaning is the pump efficiency.
    std::vector<std::string> named_inputs(std::size_t from, std::size_t to, bool by_meaning = true) const {
        std::vector<std::string> symbols;
        const std::vector<pack::InputSpec>& inputs = q_.procedure.inputs;
        std::vector<std::string> words;
        for (std::size_t k = from; k < to && k < q_.tokens.size(); ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word) continue;
            bool symbol = false;
            for (const pack::InputSpec& in : inputs)
                if (in.symbol == t.text) {
                    if (std::find(symbols.begin(), symbols.end(), in.symbol) == symbols.end())
                        symbols.push_back(in.symbol);
                    symbol = true;
                }
            if (symbol) continue;
            const std::string word = normalize_word(strings::without(t.lower, '\''));
            if (!word.empty() && !is_stop_word(word)) words.push_back(word);
        }
        if (!symbols.empty() || words.empty() || !by_meaning) return symbols;
        const pack::InputSpec* only = nullptr;
        std::size_t count = 0;
        for (const pack::InputSpec& in : inputs) {
            // The meaning up to its remarks and its "of ..." part.
            std::string main = in.meaning;
            for (std::string_view cut : {"(", ",", " of ", " at ", " in ", " for "})
                if (const std::size_t at = main.find(cut); at != std::string::npos) main.resize(at);
            const std::vector<std::string> meaning = text_pieces(main);
            if (meaning.empty() || meaning.back() != words.back()) continue;
            if (!std::all_of(words.begin(), words.end(), [&](const std::string& w) { return text_says(meaning, w); }))
                continue;
            only = &in;
            ++count;
        }
        if (count == 1) symbols.push_back(only->symbol);
        return symbols;
    }

    // The tokens of the asked clause and of a closing sentence after it.
    std::vector<bool> asked_scope_tokens() const {
        const std::size_t n = q_.tokens.size();
        const auto [start, end] = question_span(q_.tokens);
        std::size_t last_start = 0;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const std::string& t = q_.tokens[i].text;
            if (t == "." || t == "?" || t == "!" || t == ";" || t == ":") last_start = i + 1;
        }
        std::vector<bool> scope(n, false);
        for (std::size_t i = 0; i < n; ++i) scope[i] = (i >= start && i < end) || i >= last_start;
        return scope;
    }

    // "What is H, disregarding p1?", "X with k2 off", "C, C0 neglected", "if
    // UA were unknown", "whatever V", "the other way round": the asked clause
    // sets aside, zeroes, doubts or reverses an input or a part of the
    // problem, so the answer of the stated values is not the one asked. The
    // inputs it names are left out of the form. Leaving out what the
    // capability already leaves out ("neglecting heat losses" where it
    // assumes none) asks for nothing else. Outside the asked clause
    // ("Disregard p1.", "With k2 off, ...") only an input written by its
    // symbol is so set aside: other words there tell the problem.
    std::optional<ConditionDoubt> set_aside() const {
        // Words that set aside what follows them.
        static constexpr std::array<std::string_view, 16> before_object = {"disregarding", "skipping",  "dropping",
                                                                           "discounting",  "ignoring",  "neglecting",
                                                                           "omitting",     "excluding", "barring",
                                                                           "sans",         "without",   "except",
                                                                           "excepting",    "whatever",  "regardless",
                                                                           "irrespective"};
        // Two words that do the same ("setting aside", "leaving out").
        static constexpr std::array<std::string_view, 6> aside_verbs = {"setting", "set",     "leaving",
                                                                        "leave",   "putting", "laying"};
        // Words after what they set aside ("p1 ignored", "k2 off").
        static constexpr std::array<std::string_view, 12> after_object = {"ignored", "neglected",  "disregarded",
                                                                          "dropped", "omitted",    "excluded",
                                                                          "skipped", "discounted", "off",
                                                                          "zeroed",  "aside",      "out"};
        // What "if ... were ..." says of a value that puts it in doubt.
        static constexpr std::array<std::string_view, 12> doubted = {"unknown",    "wrong",     "uncertain",
                                                                     "doubtful",   "missing",   "absent",
                                                                     "negligible", "ignored",   "neglected",
                                                                     "omitted",    "incorrect", "unreliable"};
        static constexpr std::array<std::string_view, 6> linking = {"were", "was", "is", "are", "be", "been"};
        // Orders that open a sentence ("Ignore p1.").
        static constexpr std::array<std::string_view, 8> orders = {"disregard", "skip", "drop",    "ignore",
                                                                   "neglect",   "omit", "exclude", "discount"};
        static constexpr std::array<std::string_view, 4> nothing = {"nil", "zero", "naught", "nothing"};
        const std::size_t n = q_.tokens.size();
        const std::vector<bool> scope = asked_scope_tokens();
        const auto word_at = [&](std::size_t k) -> std::string_view {
            return k < n && q_.tokens[k].kind == TokenKind::Word ? std::string_view(q_.tokens[k].lower)
                                                                 : std::string_view();
        };
        const auto clause_end = [&](std::size_t k) {
            const QuestionToken& t = q_.tokens[k];
            return (
                t.kind == TokenKind::Punct &&
                (t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" || t.text == ":"));
        };
        // The clause's first token at or before `k`, after a "with" that
        // opens the phrase ("X with k2 off").
        const auto clause_start = [&](std::size_t k) {
            while (k > 0 && !clause_end(k - 1) && word_at(k - 1) != "with" && !is_question_word(word_at(k - 1))) --k;
            return k;
        };
        const auto next_end = [&](std::size_t k) {
            while (k < n && !clause_end(k)) ++k;
            return k;
        };
        const auto said_text = [&](std::size_t from, std::size_t to) {
            std::string said;
            for (std::size_t k = from; k < to && k < n; ++k)
                said += (said.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
            return said;
        };
        // Words the capability's name or assumptions already say.
        const auto assumed = [&](std::size_t from, std::size_t to) {
            bool any = false;
            for (std::size_t k = from; k < to; ++k) {
                if (q_.tokens[k].kind != TokenKind::Word) continue;
                const std::string word = normalize_word(strings::without(q_.tokens[k].lower, '\''));
                if (word.empty() || is_stop_word(word)) continue;
                if (!texts_say(model_, word)) return false;
                any = true;
            }
            return any;
        };
        const auto doubt = [&](std::size_t from, std::size_t to, std::vector<std::string> symbols) {
            return ConditionDoubt{"the question says '" + said_text(from, to) +
                                      "', which sets aside or doubts what the stated values give",
                                  std::move(symbols)};
        };
        for (std::size_t k = 0; k < n; ++k) {
            const bool asked = scope[k];
            const std::string_view w = word_at(k);
            if (w.empty()) continue;
            const auto named = [&](std::size_t from, std::size_t to) { return named_inputs(from, to, asked); };
            const bool opens_sentence = k == 0 || q_.tokens[k - 1].text == "." || q_.tokens[k - 1].text == "?" ||
                q_.tokens[k - 1].text == "!" || q_.tokens[k - 1].text == ";";
            // "the other way round", "vice versa": the problem reversed.
            if (asked &&
                (((w == "round" || w == "around") && k >= 2 && word_at(k - 1) == "way" && word_at(k - 2) == "other") ||
                 (w == "versa" && word_at(k - 1) == "vice")))
                return ConditionDoubt{"the question says '" + said_text(w == "versa" ? k - 1 : k - 2, k + 1) +
                                          "', which this capability does not read",
                                      {}};
            // "disregarding p1", "setting dz aside", "leaving aside y_in".
            std::size_t object = n;
            if (is_one_of(w, before_object) || (opens_sentence && is_one_of(w, orders))) object = k + 1;
            else if (is_one_of(w, aside_verbs) && (word_at(k + 1) == "aside" || word_at(k + 1) == "out"))
                object = k + 2;
            else if (is_one_of(w, aside_verbs)) {
                // "setting dz aside": the object before the closing word.
                const std::size_t to = next_end(k + 1);
                if (to > k + 2 && (word_at(to - 1) == "aside" || word_at(to - 1) == "out")) {
                    std::vector<std::string> symbols = named(k + 1, to - 1);
                    if (!symbols.empty() || (asked && !assumed(k + 1, to - 1))) return doubt(k, to, std::move(symbols));
                }
            }
            // "regardless of V", "irrespective of V".
            if (object < n && (w == "regardless" || w == "irrespective") && word_at(object) == "of") ++object;
            if (object < n) {
                const std::size_t to = next_end(object);
                if (to > object) {
                    std::vector<std::string> symbols = named(object, to);
                    if (!symbols.empty() || (asked && !assumed(object, to))) return doubt(k, to, std::move(symbols));
                }
                continue;
            }
            // "p1 ignored", "k2 off", "L left out": only an input so set
            // aside, never a result ("the heat removed").
            if (is_one_of(w, after_object) && k > 0) {
                std::size_t end_of_object = k;
                if ((w == "out" || w == "aside") && (word_at(k - 1) == "left" || word_at(k - 1) == "set"))
                    --end_of_object;
                else if (w == "out" || w == "aside") continue;
                const std::size_t from = clause_start(end_of_object);
                if (from < end_of_object) {
                    std::vector<std::string> symbols = named(from, end_of_object);
                    if (!symbols.empty()) return doubt(from, k + 1, std::move(symbols));
                }
                continue;
            }
            // "counting y_in as nil", "taking f as zero".
            if (asked && is_one_of(w, nothing) && k >= 2 && (word_at(k - 1) == "as" || word_at(k - 1) == "to")) {
                const std::size_t from = clause_start(k - 1);
                std::vector<std::string> symbols = named(from, k - 1);
                if (!symbols.empty()) return doubt(from, k + 1, std::move(symbols));
                continue;
            }
            // "if C0 were unknown", "if k is wrong".
            if (w == "if") {
                const std::size_t to = next_end(k + 1);
                for (std::size_t v = k + 2; v + 1 < to; ++v) {
                    if (!is_one_of(word_at(v), linking)) continue;
                    std::size_t a = v + 1;
                    if (word_at(a) == "not" || word_at(a) == "taken" || word_at(a) == "set") ++a;
                    if (a < to && is_one_of(word_at(a), doubted)) {
                        std::vector<std::string> symbols = named(k + 1, v);
                        if (!symbols.empty()) return doubt(k, a + 1, std::move(symbols));
                    }
                    break;
                }
            }
        }
        return std::nullopt;
    }

    // "What if the gain were 3 instead of 2": the value the question
    // replaces is not the input's; the new one is not read here.
    std::optional<ConditionDoubt> replaced_value() const {
        static constexpr std::array<std::string_view, 5> linking = {"were", "was", "is", "be", "becomes"};
        const std::size_t n = q_.tokens.size();
        for (std::size_t k = 1; k + 1 < n; ++k) {
            if (q_.tokens[k].lower != "instead" || q_.tokens[k + 1].lower != "of") continue;
            // Back over the new value and its unit to the word that links it.
            std::size_t v = k;
            while (v > 0 && k - v < 5 && q_.tokens[v - 1].text != "=" &&
                   !(q_.tokens[v - 1].kind == TokenKind::Word && is_one_of(q_.tokens[v - 1].lower, linking)))
                --v;
            if (v == 0 || k - v >= 5) continue;
            // Back over the name to the start of its phrase.
            std::size_t from = v - 1;
            while (from > 0 && k - from < 10 && q_.tokens[from - 1].kind == TokenKind::Word &&
                   !is_question_word(q_.tokens[from - 1].lower) && q_.tokens[from - 1].lower != "if")
                --from;
            std::vector<std::string> symbols = named_inputs(from, v - 1);
            if (symbols.empty()) continue;
            std::string said;
            for (std::size_t j = from; j < n && j < k + 3; ++j)
                said += (said.empty() || !q_.tokens[j].space_before ? "" : " ") + q_.tokens[j].text;
            return ConditionDoubt{"the question says '" + said + "', which replaces the stated value",
                                  std::move(symbols)};
        }
        return std::nullopt;
    }

    // ---- a value whose qualifier makes it another species', stream's or
    // material's, and a written reaction or state against the model

    // "F0 = 100 mol/s of A" where F0 is the whole stream and another input
    // gives A's fraction of it: the flow of the one species, not of the
    // stream (with 98 % A the stream is 102 mol/s).
    std::optional<std::string> value_of_one_species(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        const std::size_t n = q_.tokens.size();
        if (!spec || q_.tokens[placed.position].kind != TokenKind::Number) return std::nullopt;
        const std::size_t k = after_unit(placed.position);
        if (k + 1 >= n || q_.tokens[k].lower != "of" || !is_species_letter(q_.tokens[k + 1].text)) return std::nullopt;
        const std::string& letter = q_.tokens[k + 1].text;
        // "of A" of an input that is itself of A says what it already is.
        const auto of_letter = [&](std::string_view meaning, bool fraction) {
            const Tokens tokens = tokenize(meaning);
            for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
                if (tokens[i].lower == "of" && tokens[i + 1].text == letter &&
                    (!fraction || (i > 0 && tokens[i - 1].lower == "fraction")))
                    return true;
            return false;
        };
        if (of_letter(spec->meaning, false)) return std::nullopt;
        // "100 mol/s of B" for a flow whose meaning names A and not B.
        bool other_species = false;
        bool same_species = false;
        for (const QuestionToken& t : tokenize(spec->meaning)) {
            if (!is_species_letter(t.text)) continue;
            (t.text == letter ? same_species : other_species) = true;
        }
        if (other_species && !same_species)
            return "the question says 'of " + letter + "' of " + spec->symbol + ", which is the " + spec->meaning;
        // "dH = -90 kJ/mol of B" is per mole of B, not per mole of extent;
        // "k = 0.5 L/(mol*min) of B" is B's rate constant, where the rate
        // these capabilities write is of A.
        const std::string meaning = py::lower_text(spec->meaning);
        const bool per_extent = meaning.find("per mole of extent") != std::string::npos;
        const bool rate_of_a = !same_species && letter != "A" && meaning.find("rate constant") != std::string::npos;
        if (per_extent || rate_of_a)
            return "the question says 'of " + letter + "' of " + spec->symbol + ", which is the " + spec->meaning;
        for (const pack::InputSpec& other : q_.procedure.inputs)
            if (other.symbol != spec->symbol && of_letter(other.meaning, true))
                return "the question says 'of " + letter + "' of " + spec->symbol + ", which is the " + spec->meaning +
                    ", of which " + other.symbol + " is the " + other.meaning;
        return std::nullopt;
    }

    // "zA = 0.98 in the reactor feed" where zA is of the fresh feed: the
    // stream's noun with another word before it names another stream.
    std::optional<std::string> in_another_stream(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        const std::size_t n = q_.tokens.size();
        if (!spec) return std::nullopt;
        const std::size_t k = after_unit(placed.position);
        if (k + 1 >= n || q_.tokens[k].lower != "in") return std::nullopt;
        std::size_t j = k + 1;
        if (q_.tokens[j].lower == "the" || q_.tokens[j].lower == "a" || q_.tokens[j].lower == "an") ++j;
        std::vector<std::string> said;
        std::string text = "in";
        for (std::size_t r = j; r < n && r < j + 3; ++r) {
            const QuestionToken& t = q_.tokens[r];
            if (t.kind != TokenKind::Word || is_separator(r) || assigned(r) || is_stop_word(t.lower)) break;
            said.push_back(normalize_word(strings::without(t.lower, '\'')));
        }
        if (said.size() < 2) return std::nullopt;
        for (std::size_t r = k + 1; r < j + said.size(); ++r) text += " " + q_.tokens[r].text;
        static constexpr std::array<std::string_view, 9> streams = {"feed",  "stream", "product", "effluent", "recycle",
                                                                    "purge", "outlet", "inlet",   "overhead"};
        if (!is_one_of(said.back(), streams)) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        const auto noun = std::find(meaning.begin(), meaning.end(), said.back());
        if (noun == meaning.begin() || noun == meaning.end() || is_stop_word(*(noun - 1))) return std::nullopt;
        for (std::size_t r = 0; r + 1 < said.size(); ++r)
            if (!text_says(meaning, said[r]))
                return "the question says '" + text + "' of " + spec->symbol + ", which is the " + spec->meaning;
        return std::nullopt;
    }

    // "V = 2 m3 of catalyst" for the reactor volume: an amount of a solid
    // that fills the vessel is not the volume that reacts.
    std::optional<std::string> of_a_solid(const PlacedValue& placed) const {
        static constexpr std::array<std::string_view, 6> solids = {"catalyst", "packing",   "solid",
                                                                   "resin",    "adsorbent", "sorbent"};
        const pack::InputSpec* spec = input(placed.symbol);
        const std::size_t n = q_.tokens.size();
        if (!spec) return std::nullopt;
        const std::size_t k = after_unit(placed.position);
        if (k + 1 >= n || q_.tokens[k].lower != "of" || q_.tokens[k + 1].kind != TokenKind::Word) return std::nullopt;
        const std::string w = normalize_word(q_.tokens[k + 1].lower);
        if (is_one_of(w, solids) && !text_says(text_pieces(spec->meaning), w))
            return "the question says 'of " + q_.tokens[k + 1].text + "' of " + spec->symbol + ", which is the " +
                spec->meaning;
        return property_of_the_bed_solid(placed, k);
    }

    // "rho = 850 kg/m3 of the catalyst pellets", "mu = 1 cP of the sand"
    // for the fluid's density or viscosity: a property said of the solid a
    // bed is made of is the solid's, whose density is as often quoted as
    // the fluid's. The words after "of" up to a fluid's name or a word that
    // leads elsewhere are the thing it is said of ("of the air flowing
    // through the pellets" is the air's).
    std::optional<std::string> property_of_the_bed_solid(const PlacedValue& placed, std::size_t of) const {
        static constexpr std::array<std::string_view, 16> bed_solids = {"pellet",   "particle",  "sphere", "bead",
                                                                        "sand",     "granule",   "grain",  "gravel",
                                                                        "catalyst", "packing",   "solid",  "adsorbent",
                                                                        "sorbent",  "extrudate", "resin",  "ring"};
        static constexpr std::array<std::string_view, 11> fluids = {"fluid", "liquid",  "gas",    "air",
                                                                    "water", "oil",     "steam",  "vapour",
                                                                    "brine", "solvent", "coolant"};
        const pack::InputSpec* spec = input(placed.symbol);
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        if (!std::any_of(fluids.begin(), fluids.begin() + 3, [&](std::string_view f) { return text_says(meaning, f); }))
            return std::nullopt;
        std::size_t k = of + 1;
        while (k < q_.tokens.size() &&
               (q_.tokens[k].lower == "the" || q_.tokens[k].lower == "a" || q_.tokens[k].lower == "an"))
            ++k;
        std::string said;
        bool solid = false;
        for (std::size_t r = k; r < q_.tokens.size() && r < k + 4; ++r) {
            const QuestionToken& t = q_.tokens[r];
            if (t.kind != TokenKind::Word || is_separator(r) || is_stop_word(t.lower)) break;
            const std::string w = normalize_word(t.lower);
            if (is_one_of(w, fluids)) break;
            said += (said.empty() ? "" : " ") + t.text;
            solid = solid || is_one_of(w, bed_solids);
        }
        if (!solid) return std::nullopt;
        return "the question says '" + placed.symbol + " ... of the " + said +
            "', a property of the bed's solid, while " + placed.symbol + " is the " + spec->meaning;
    }

    // "Q = 1000 BWPD" for the oil a pump moves, "oil rate 1000 BWPD": a
    // unit that names its fluid (barrels of water, of oil a day) says which
    // stream the rate is of. In a question that names only the other fluid,
    // the rate may be of a stream the question does not compute with, or
    // its unit a slip.
    std::optional<std::string> rate_unit_of_another_fluid(const PlacedValue& placed) const {
        static constexpr std::array<std::string_view, 3> water = {"water", "brine", "bwpd"};
        static constexpr std::array<std::string_view, 3> oil = {"oil", "crude", "bopd"};
        std::string unit;
        for (std::size_t k = placed.position + 1; k < q_.tokens.size() && k < q_.unit_text.size() && q_.unit_text[k];
             ++k)
            if (q_.tokens[k].lower == "bwpd" || q_.tokens[k].lower == "bopd") unit = q_.tokens[k].text;
        if (unit.empty()) return std::nullopt;
        const bool of_water = py::lower_text(unit) == "bwpd";
        const std::span<const std::string_view> own = of_water ? std::span(water) : std::span(oil);
        const std::span<const std::string_view> other = of_water ? std::span(oil) : std::span(water);
        std::optional<std::string> named;
        for (const QuestionToken& t : q_.tokens) {
            if (t.kind != TokenKind::Word) continue;
            for (std::string_view piece : split(t.lower, '-')) {
                if (piece == py::lower_text(unit)) continue;
                if (is_one_of(piece, own)) return std::nullopt;
                if (is_one_of(piece, other)) named = t.text;
            }
        }
        if (!named) return std::nullopt;
        return "the question gives " + placed.symbol + " = " + q_.tokens[placed.position].text + " " + unit +
            ", a rate of " + (of_water ? "water" : "oil") + ", and speaks of '" + *named + "'";
    }

    // The words written before a value's symbol, in reading order, back to
    // the clause's start ("bottoms water fraction" of "bottoms water
    // fraction xB = 0.95"); empty when the value is not written "symbol =
    // value".
    std::vector<std::size_t> words_before_symbol(const PlacedValue& placed) const {
        const std::size_t at = placed.position;
        if (at < 2 || q_.tokens[at - 1].text != "=" || q_.tokens[at - 2].text != placed.symbol) return {};
        std::vector<std::size_t> out;
        for (std::size_t k = at - 2; k-- > 0 && out.size() < 8;) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || is_separator(k) || assigned(k) || is_question_word(t.lower)) break;
            out.push_back(k);
        }
        std::reverse(out.begin(), out.end());
        return out;
    }

    // The two components of a binary named as one word ("methanol-water",
    // "benzene-toluene"), in the order written; empty when none is named.
    std::vector<std::string> named_binary() const {
        const auto component = [](std::string_view w) { return w == "water" || is_one_of(w, chemical_names); };
        for (const QuestionToken& t : q_.tokens) {
            if (t.kind != TokenKind::Word || t.lower.find('-') == std::string::npos) continue;
            std::vector<std::string> pieces;
            for (std::string_view piece : split(t.lower, '-')) pieces.push_back(normalize_word(piece));
            if (pieces.size() == 2 && component(pieces[0]) && component(pieces[1]) && pieces[0] != pieces[1])
                return pieces;
        }
        return {};
    }

    // "bottoms water fraction xB = 0.95", "toluene xB = 0.95" for the light
    // component's fraction, "air fraction yA1 = 0.97" for the diffusing
    // gas's, "solvent water fraction x_in = 1" for the solute's: the first
    // component the words before the symbol name is not the one whose
    // fraction the input is. Of a binary named in the question the light
    // component is taken as the first named; without one, only the usual
    // heavy ones (water, toluene, xylene) and carriers are known not to be it.
    std::optional<std::string> fraction_of_another_component(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec || q_.tokens[placed.position].kind != TokenKind::Number) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        if (!text_says(meaning, "fraction")) return std::nullopt;
        const bool light = text_says(meaning, "light component");
        const bool solute = text_says(meaning, "solute");
        std::string letter;
        for (const QuestionToken& t : tokenize(spec->meaning))
            if (is_species_letter(t.text) && letter.empty()) letter = t.text;
        if (!light && !solute && letter.empty()) return std::nullopt;
        static constexpr std::array<std::string_view, 9> own_words = {
            "light", "lighter", "volatile", "lk", "solute", "diffusing", "absorbed", "stripped", "transferred"};
        static constexpr std::array<std::string_view, 6> carriers = {"air",     "nitrogen", "n2",
                                                                     "inert",   "carrier",  "solvent"};
        static constexpr std::array<std::string_view, 4> usual_heavy = {"water", "h2o", "toluene", "xylene"};
        const std::vector<std::string> binary = named_binary();
        const std::vector<std::size_t> words = words_before_symbol(placed);
        // "water fraction", "air mole fraction": the word names what the
        // fraction is of; "entering solvent x_in" names the stream only.
        const auto of_fraction = [&](std::size_t i) {
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const std::string& w = q_.tokens[words[j]].lower;
                if (w == "mole" || w == "molar" || w == "mol") continue;
                return w == "fraction";
            }
            return false;
        };
        for (std::size_t i = 0; i < words.size(); ++i) {
            const QuestionToken& t = q_.tokens[words[i]];
            // "a benzene-toluene column": the mixture, not one of its parts.
            if (t.lower.find('-') != std::string::npos && !binary.empty() &&
                t.lower.find(binary[0]) != std::string::npos)
                continue;
            const std::string w = normalize_word(t.lower);
            bool other = false;
            if (is_species_letter(t.text)) {
                if (letter.empty()) continue;
                if (t.text == letter) return std::nullopt;
                other = true;
            } else if (is_one_of(w, own_words)) {
                return std::nullopt;
            } else if (light) {
                if (!binary.empty() && (w == binary[0] || w == binary[1])) {
                    if (w == binary[0]) return std::nullopt;
                    other = true;
                } else if (is_one_of(w, usual_heavy)) {
                    other = binary.empty();
                } else if (w == "water" || is_one_of(w, chemical_names)) {
                    return std::nullopt;
                }
            } else if (is_one_of(w, carriers) || (solute && (w == "water" || w == "h2o"))) {
                other = of_fraction(i);
            } else if (w == "water" || is_one_of(w, chemical_names)) {
                return std::nullopt;
            }
            if (other)
                return "the question gives " + q_.tokens[placed.position].text + " as the " + t.text +
                    " fraction, while " + spec->symbol + " is the " + spec->meaning;
        }
        return std::nullopt;
    }

    // "recycled fraction f = 0.9" for the purge fraction, "air-to-theoretical
    // fraction excess_air = 1.2" for the excess air: a share named by the
    // words of its complement or of the ratio the input is the excess of.
    // Either is the input only once worked out, and the question may as well
    // have meant the input itself.
    std::optional<std::string> complement_named(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec || q_.tokens[placed.position].kind != TokenKind::Number) return std::nullopt;
        const std::vector<std::string> meaning = text_pieces(spec->meaning);
        std::vector<std::string> said;
        for (std::size_t k : words_before_symbol(placed)) {
            std::vector<std::string> pieces = text_pieces(q_.tokens[k].text);
            said.insert(said.end(), pieces.begin(), pieces.end());
        }
        const double v = q_.tokens[placed.position].number;
        const std::string& written = q_.tokens[placed.position].text;
        if (text_says(meaning, "purge fraction") && !text_says(said, "purge") && !text_says(said, "purged"))
            for (std::string_view w : {"recycled", "recycle", "returned", "recirculated", "kept"})
                if (text_says(said, w))
                    return written + " is the " + std::string(w) + " fraction, while " + spec->symbol +
                        " is the purge fraction (" + num::float_repr(std::round((1.0 - v) * 1e9) / 1e9) + " if the rest is purged)";
        if (text_says(meaning, "excess") && text_says(meaning, "theoretical") && !text_says(said, "excess") &&
            text_says(said, "theoretical"))
            return written + " is the ratio of the air to the theoretical air, while " + spec->symbol +
                " is the excess above it (" + num::float_repr(std::round((v - 1.0) * 1e9) / 1e9) + " for that ratio)";
        return std::nullopt;
    }

    // "Cooling water supplied at 20 °C" for a medium held at a constant
    // temperature: a supply or inlet temperature is where a flowing medium
    // starts, and it warms or cools along its way.
    std::optional<std::string> supplied_to_constant(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec || !text_says(text_pieces(spec->meaning), "constant")) return std::nullopt;
        static constexpr std::array<std::string_view, 5> supply = {"supplied", "supply", "entering", "enters",
                                                                   "inlet"};
        for (std::size_t k = placed.position; k-- > 0 && k + 4 > placed.position;) {
            if (is_separator(k)) break;
            const QuestionToken& t = q_.tokens[k];
            if (t.kind == TokenKind::Word && is_one_of(t.lower, supply))
                return "the question says '" + t.text + "' of " + spec->symbol + ", which is the " + spec->meaning;
        }
        return std::nullopt;
    }

    // "through stagnant air ... the air fraction is yA1 = 0.97": of A
    // diffusing through stagnant B, a share said of the stagnant gas is
    // B's, where the input is A's.
    std::optional<std::string> share_of_stagnant_gas(const PlacedValue& placed) const {
        const pack::InputSpec* spec = input(placed.symbol);
        if (!spec || !text_says(text_pieces(py::lower_text(q_.procedure.name)), "stagnant")) return std::nullopt;
        const std::string meaning = py::lower_text(spec->meaning);
        if (meaning.find("fraction of a") == std::string::npos) return std::nullopt;
        std::optional<std::string> still;
        for (std::size_t k = 0; k + 1 < q_.tokens.size(); ++k)
            if (q_.tokens[k].lower == "stagnant" && q_.tokens[k + 1].kind == TokenKind::Word &&
                q_.tokens[k + 1].lower != "b" && !is_stop_word(q_.tokens[k + 1].lower))
                still = normalize_word(q_.tokens[k + 1].lower);
        if (!still) return std::nullopt;
        for (std::size_t k = placed.position, seen = 0; k > 0 && seen < 8; ++seen) {
            const QuestionToken& t = q_.tokens[--k];
            if (t.kind == TokenKind::Punct && (t.text == "," || t.text == ";" || t.text == "." || t.text == "?"))
                break;
            if (t.kind == TokenKind::Word && normalize_word(t.lower) == *still)
                return "the question says '" + t.text + "' of " + placed.symbol + ", which is the " + spec->meaning +
                    ", and the " + t.text + " is the stagnant gas";
        }
        return std::nullopt;
    }

    std::optional<std::string> qualified_as_another(const PlacedValue& placed) const {
        if (auto d = supplied_to_constant(placed)) return d;
        if (auto d = value_of_one_species(placed)) return d;
        if (auto d = in_another_stream(placed)) return d;
        if (auto d = fraction_of_another_component(placed)) return d;
        if (auto d = complement_named(placed)) return d;
        if (auto d = rate_unit_of_another_fluid(placed)) return d;
        return of_a_solid(placed);
    }

    // "B <-> A" for a capability of "A <-> B": its forward constant is that
    // of A -> B, the question's backward one. Unless a one-way arrow names
    // a constant's direction, the constants given are unsure.
    std::optional<ConditionDoubt> reversed_reversible() const {
        const pack::Procedure& p = q_.procedure;
        std::optional<WrittenReaction> model;
        std::vector<std::string_view> texts = {p.name};
        for (const std::string& a : p.assumptions) texts.push_back(a);
        for (std::string_view text : texts) {
            for (const WrittenReaction& r : written_reactions(tokenize(text)))
                if (r.steps.size() == 2) {
                    model = r;
                    break;
                }
            if (model) break;
        }
        if (!model) return std::nullopt;
        const WrittenReaction* reversed = nullptr;
        const std::vector<WrittenReaction> written = written_reactions(q_.tokens);
        for (const WrittenReaction& r : written) {
            if (r.steps.size() == 1) return std::nullopt;
            if (r.steps[0] == model->steps[1] && r.steps[1] == model->steps[0]) reversed = &r;
        }
        if (!reversed) return std::nullopt;
        std::vector<std::string> symbols;
        for (const pack::InputSpec& spec : p.inputs) {
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (q_.values.contains(spec.symbol) &&
                (!reaction_in(tokenize(spec.meaning)).empty() || text_says(meaning, "forward") ||
                 text_says(meaning, "reverse")))
                symbols.push_back(spec.symbol);
        }
        return ConditionDoubt{"the question writes the reaction '" + reversed->text + "', whose forward step is " +
                                  "the reverse one of this capability's " + model->text,
                              std::move(symbols)};
    }

    // "a batch reactor at steady state": a batch runs through time and has
    // no steady state, so the question describes another vessel. So does
    // "Filling tank at steady state" of a capability whose results are
    // values at a time t (a volume, a concentration, a rate that changes
    // with t): at steady state nothing changes, and the answer at t is
    // another. A steady state the system leaves ("initially at steady
    // state", "at steady state when the feed is stepped") is its start, and
    // "steady-state gain" names a value, not the system's state.
    std::optional<std::string> batch_at_steady_state() const {
        static constexpr std::array<std::string_view, 3> not_steady = {"pseudo", "quasi", "semi"};
        const auto at_steady_state = [&](std::size_t i) {
            return all_[i].text == "steady" && all_[i + 1].text == "state" &&
                (i == 0 || !is_one_of(all_[i - 1].text, not_steady));
        };
        if (text_says(text_pieces(q_.procedure.name), "batch")) {
            for (std::size_t i = 0; i + 1 < all_.size(); ++i)
                if (at_steady_state(i))
                    return std::string("the question says 'steady state' of a batch, which runs through time and "
                                       "has none");
            return std::nullopt;
        }
        const pack::OutputSpec* changing = nullptr;
        for (const pack::OutputSpec& out : q_.procedure.outputs) {
            const std::vector<std::string> meaning = text_pieces(out.meaning);
            if (!text_says(meaning, "at time t") && !text_says(meaning, "at t")) continue;
            if (!changing || (q_.target && &out == q_.target)) changing = &out;
        }
        if (!changing) return std::nullopt;
        static constexpr std::array<std::string_view, 11> leaving = {"initially", "initial", "originally", "previously",
                                                                     "before",    "until",   "step",       "stepped",
                                                                     "suddenly",  "changed", "switched"};
        if (std::any_of(all_.begin(), all_.end(), [](const Word& w) { return is_one_of(w.text, leaving); }))
            return std::nullopt;
        // The words the capability's values are named with: "steady-state
        // concentration" asks a value.
        std::vector<std::vector<std::string>> named;
        for (const pack::InputSpec& in : q_.procedure.inputs) named.push_back(text_pieces(in.meaning));
        for (const pack::OutputSpec& out : q_.procedure.outputs) named.push_back(text_pieces(out.meaning));
        static constexpr std::array<std::string_view, 6> values = {"gain",  "offset", "error",
                                                                   "value", "output", "response"};
        for (std::size_t i = 0; i + 1 < all_.size(); ++i) {
            if (!at_steady_state(i)) continue;
            if (i + 2 < all_.size() && all_[i + 2].token == all_[i + 1].token + 1) {
                const std::string& next = all_[i + 2].text;
                if (is_one_of(next, values) || (!is_stop_word(next) && texts_say(named, next))) continue;
            }
            return "the question says 'steady state', but " + changing->symbol + " is the " + changing->meaning +
                ", which changes with time";
        }
        return std::nullopt;
    }

    // The sentence around a token: back to and forward to the last and next
    // full stop, question or exclamation mark.
    std::pair<std::size_t, std::size_t> sentence_of(std::size_t k) const {
        const auto ends = [&](std::size_t i) {
            const QuestionToken& t = q_.tokens[i];
            return t.kind == TokenKind::Punct && (t.text == "." || t.text == "?" || t.text == "!");
        };
        std::size_t first = k;
        while (first > 0 && !ends(first - 1)) --first;
        std::size_t last = k;
        while (last + 1 < q_.tokens.size() && !ends(last + 1)) ++last;
        return {first, last};
    }

    bool sentence_has(std::size_t k, std::span<const std::string_view> words) const {
        const auto [first, last] = sentence_of(k);
        for (std::size_t i = first; i <= last; ++i)
            if (q_.tokens[i].kind == TokenKind::Word && is_one_of(q_.tokens[i].lower, words)) return true;
        return false;
    }

    // "no feed", "without any inflow": the word is named only to leave it out.
    bool denied_before(std::size_t k) const {
        static constexpr std::array<std::string_view, 7> denying = {"no",   "without",    "not", "zero",
                                                                    "nil",  "negligible", "free"};
        for (std::size_t i = k; i-- > 0 && i + 3 > k;) {
            if (q_.tokens[i].kind != TokenKind::Word) break;
            if (is_one_of(q_.tokens[i].lower, denying)) return true;
        }
        return false;
    }

    // The word at k with the qualifier before it ("continuous feed").
    std::string said_at(std::size_t k, std::span<const std::string_view> qualifiers) const {
        std::string said = q_.tokens[k].text;
        if (k > 0 && is_one_of(q_.tokens[k - 1].lower, qualifiers))
            said = q_.tokens[k - 1].text + " " + said;
        return py::lower_text(said);
    }

    // "Continuous feed." said of a closed batch: a stream into or out of the
    // vessel adds a flow term its balance does not have. A batch charged
    // with its contents is still closed, and a capability whose own words
    // name a feed, or a vessel that also runs as a flow one ("batch or
    // PFR"), takes it.
    std::optional<std::string> feed_into_batch() const {
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        if (!text_says(name, "batch")) return std::nullopt;
        static constexpr std::array<std::string_view, 6> flowing = {"semi", "pfr", "cstr", "continuous", "flow",
                                                                    "plug"};
        for (std::string_view word : flowing)
            if (text_says(name, word)) return std::nullopt;
        // A batch's own words may call its charge the feed ("feed (initial)
        // concentration"); a continuous or fresh feed, or a flow in or out,
        // is a stream all the same.
        std::string unused;
        const bool names_feed = accounts_for("feed", unused);
        static constexpr std::array<std::string_view, 4> flows = {"inflow", "inflows", "outflow", "outflows"};
        static constexpr std::array<std::string_view, 9> streams = {
            "feed", "feeds", "fed", "feeding", "inflow", "inflows", "outflow", "outflows", "throughput"};
        static constexpr std::array<std::string_view, 4> charging = {"charged", "charge", "loaded", "filled"};
        static constexpr std::array<std::string_view, 5> qualifiers = {"continuous", "continuously", "steady",
                                                                       "constant", "fresh"};
        for (std::size_t k = 0; k < q_.tokens.size(); ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || !is_one_of(t.lower, streams) || assigned(k)) continue;
            // "fed batch" is read as a semi-batch of its own.
            if (k + 1 < q_.tokens.size() && q_.tokens[k + 1].lower == "batch") continue;
            if (denied_before(k) || sentence_has(k, charging)) continue;
            const bool stream = is_one_of(t.lower, flows) || t.lower == "throughput" ||
                (k > 0 && is_one_of(q_.tokens[k - 1].lower, qualifiers)) ||
                (k + 1 < q_.tokens.size() && is_one_of(q_.tokens[k + 1].lower, qualifiers));
            if (names_feed && !stream) continue;
            return "the question says '" + said_at(k, qualifiers) +
                "', while this capability models a closed batch with no stream in or out";
        }
        return std::nullopt;
    }

    // The inputs that are one substance's constants (critical point,
    // acentric factor, Antoine coefficients, a heat of vaporisation), with
    // the point a constant is known at: the input its meaning holds it at
    // ("heat of vaporisation at T_ref") is that substance's as well.
    std::vector<std::string> substance_constant_symbols() const {
        std::vector<std::string> symbols;
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            if (substance_constant(spec.symbol)) symbols.push_back(spec.symbol);
        const std::size_t constants = symbols.size();
        for (const pack::InputSpec& spec : q_.procedure.inputs)
            for (std::size_t n = 0; n < constants; ++n) {
                const pack::InputSpec* constant = input(symbols[n]);
                const std::string at = "at " + spec.symbol;
                const std::size_t found = constant ? constant->meaning.find(at) : std::string::npos;
                // "at T_ref" names T_ref, not T.
                const std::size_t after = found + at.size();
                if (found == std::string::npos ||
                    (after < constant->meaning.size() &&
                     (std::isalnum(static_cast<unsigned char>(constant->meaning[after])) != 0 ||
                      constant->meaning[after] == '_')))
                    continue;
                if (std::find(symbols.begin(), symbols.end(), spec.symbol) == symbols.end()) symbols.push_back(spec.symbol);
            }
        return symbols;
    }

    // "Closed-system CSTR", "Filling tank in a closed system": the other way
    // round, a system that no matter crosses said of a capability whose
    // balance has streams in and out (a feed, an inflow, an outflow, or a
    // product at an outlet). Either the words or the flows are not the
    // person's; each gives another answer. A closed vessel or tank
    // ("pumped from a closed tank") is a lid, not a balance, and is left
    // alone; "not a closed system" denies it.
    std::optional<std::string> closed_system_with_streams() const {
        static constexpr std::array<std::string_view, 5> stream_words = {"feed", "inflow", "outflow", "flow in",
                                                                         "product"};
        std::string stream;
        for (const pack::InputSpec& spec : q_.procedure.inputs) {
            if (spec.kind.find("flow") == std::string::npos) continue;
            const std::vector<std::string> meaning = text_pieces(spec.meaning);
            if (std::any_of(stream_words.begin(), stream_words.end(),
                            [&](std::string_view w) { return text_says(meaning, w); })) {
                stream = spec.symbol + " is the " + spec.meaning;
                break;
            }
        }
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        if (stream.empty() && (text_says(name, "outlet") || text_says(name, "inlet"))) stream = q_.procedure.name;
        if (stream.empty()) return std::nullopt;
        const std::vector<std::string> question = texts_of(all_);
        for (std::size_t from = 0;;) {
            const auto at = find_spelling(
                question.size(), [&](std::size_t i) -> const std::string& { return question[i]; }, "closed system",
                from);
            if (!at) return std::nullopt;
            from = *at + 1;
            if (denied_before(all_[*at].token)) continue;
            return "the question says 'closed system', but this capability's model has streams flowing in and out (" +
                stream + ")";
        }
    }

    // "Brine." beside the constants of a pure-substance correlation: a salt
    // solution or a mixture boils higher and has a lower vapour pressure than
    // the pure liquid the constants were fitted for, so the constants stated
    // are the pure liquid's and none of the solution's: they leave the form.
    std::optional<ConditionDoubt> solution_for_pure_substance() const {
        static constexpr std::array<std::string_view, 7> correlations = {
            "antoine", "riedel", "watson", "rackett", "kesler", "clausius", "clapeyron"};
        const std::vector<std::string> name = text_pieces(q_.procedure.name);
        if (std::none_of(correlations.begin(), correlations.end(),
                         [&](std::string_view c) { return text_says(name, c); }))
            return std::nullopt;
        // "mixture" and "blend" are read with the reader's own check of a
        // mixture given to a capability of one substance.
        static constexpr std::array<std::string_view, 12> solutions = {
            "brine",     "brines", "seawater", "saline", "slurry", "aqueous",
            "solution", "solutions", "salt",   "salty",  "salted", "dissolved"};
        for (std::size_t k = 0; k < q_.tokens.size(); ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || assigned(k)) continue;
            std::string word;
            for (std::string_view piece : split(t.lower, '-'))
                if (is_one_of(piece, solutions)) word = std::string(piece);
            if (word.empty() || t.lower.ends_with("free")) continue;
            // "salt-free", "no dissolved salt".
            if (k + 1 < q_.tokens.size() && q_.tokens[k + 1].lower == "free") continue;
            if (denied_before(k)) continue;
            std::string unused;
            if (accounts_for(word, unused)) continue;
            // A salt solution named ("brine", "salt solution") is the liquid
            // asked about, whose constants these are not; air dissolved in
            // the liquid or a slurry of it leaves whose they are open.
            static constexpr std::array<std::string_view, 9> salt_solutions = {
                "brine", "brines", "seawater", "saline", "salt", "salty", "salted", "solution", "solutions"};
            return ConditionDoubt{"the question says '" + std::string(t.lower) +
                                      "', while this capability's constants are of a pure substance; a solution's "
                                      "vapour pressure is lower and its boiling point higher",
                                  is_one_of(word, salt_solutions) ? substance_constant_symbols()
                                                                  : std::vector<std::string>{}};
        }
        return std::nullopt;
    }

    // "n-butane vapour at 400 K ... Liquid Z?": where a capability gives a
    // result for each phase (Z_vapour and Z_liquid) and the question says
    // the fluid is one phase only, the other phase's result is a root the
    // fluid does not have; which one was meant the words do not tell. The
    // asked phase said once, in the asked words alone, is no statement of
    // the fluid; said again ("saturated vapour and liquid") both are there,
    // and both phases said in the asked sentence ask both.
    // "vapour pressure", "gas constant", "ideal gas" and "vapour-liquid"
    // name no phase of the fluid.
    std::optional<std::string> phase_against_asked() const {
        if (!q_.target) return std::nullopt;
        const std::string& symbol = q_.target->symbol;
        const std::size_t cut = symbol.find('_');
        if (cut == std::string::npos) return std::nullopt;
        const std::string sub = py::lower_text(symbol.substr(cut + 1));
        const bool liquid = sub == "liquid";
        if (!liquid && sub != "vapour" && sub != "vapor") return std::nullopt;
        const std::string base = symbol.substr(0, cut + 1);
        if (std::none_of(q_.procedure.outputs.begin(), q_.procedure.outputs.end(), [&](const pack::OutputSpec& o) {
                return o.symbol != symbol && o.symbol.starts_with(base);
            }))
            return std::nullopt;
        static constexpr std::array<std::string_view, 5> gaseous = {"vapour", "vapor", "gas", "gaseous", "vapours"};
        static constexpr std::array<std::string_view, 1> liquids = {"liquid"};
        std::size_t asked_said = 0;
        std::optional<std::size_t> other_at;
        for (std::size_t k = 0; k < q_.tokens.size(); ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word) continue;
            const std::vector<std::string_view> pieces = split(t.lower, '-');
            const auto says = [&](std::span<const std::string_view> words) {
                return std::any_of(pieces.begin(), pieces.end(),
                                   [&](std::string_view p) { return is_one_of(p, words); });
            };
            const bool vap = says(gaseous);
            const bool liq = says(liquids);
            if (vap && liq) continue;
            if (!vap && !liq) continue;
            const std::string_view next = k + 1 < q_.tokens.size() ? std::string_view(q_.tokens[k + 1].lower) : "";
            const std::string_view prev = k > 0 ? std::string_view(q_.tokens[k - 1].lower) : "";
            if (vap && (next == "pressure" || next == "constant" || prev == "ideal" || prev == "perfect")) continue;
            if (denied_before(k)) continue;
            if (vap != liquid) ++asked_said;
            else if (!other_at) other_at = k;
        }
        if (!other_at || asked_said > 1) return std::nullopt;
        // "compressibility factors of the vapour and the liquid?" asks both.
        const auto [start, end] = question_span(q_.tokens);
        if (asked_said == 1 && *other_at >= start && *other_at < end) return std::nullopt;
        const std::string stated = q_.tokens[*other_at].lower;
        return "the question says the fluid is " + std::string(liquid ? "a " : "") +
            (liquid ? stated : stated == "liquid" ? "a liquid" : stated) + ", but asks its " +
            (liquid ? "liquid " : "vapour ") + q_.target->symbol.substr(0, cut);
    }

    // "Reversible batch at equilibrium: ..., t = 15 min. X?": where a
    // capability gives a result at the time t and another at equilibrium,
    // a question that says the system is at equilibrium and gives a time
    // asks one of the two, and the words do not tell which. "equilibrium
    // constant" names a value, not the state.
    std::optional<std::string> equilibrium_against_asked() const {
        if (!q_.target) return std::nullopt;
        const std::vector<std::string> asked = text_pieces(q_.target->meaning);
        if (text_says(asked, "equilibrium") || (!text_says(asked, "at t") && !text_says(asked, "at time t")))
            return std::nullopt;
        const pack::OutputSpec* at_equilibrium = nullptr;
        for (const pack::OutputSpec& out : q_.procedure.outputs)
            if (text_says(text_pieces(out.meaning), "equilibrium")) at_equilibrium = &out;
        if (!at_equilibrium) return std::nullopt;
        static constexpr std::array<std::string_view, 4> linking = {"at", "in", "to", "until"};
        const std::size_t n = q_.tokens.size();
        for (std::size_t k = 0; k < n; ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || t.lower != "equilibrium") continue;
            if (k + 1 < n && (q_.tokens[k + 1].lower == "constant" || q_.tokens[k + 1].lower == "constants")) continue;
            if (denied_before(k)) continue;
            const std::string said =
                (k > 0 && is_one_of(q_.tokens[k - 1].lower, linking) ? q_.tokens[k - 1].lower + " " : "") + t.lower;
            return "the question says '" + said + "', but " + q_.target->symbol + " is the " + q_.target->meaning +
                ", before equilibrium; the result at equilibrium is " + at_equilibrium->symbol + ", the " +
                at_equilibrium->meaning;
        }
        return std::nullopt;
    }

    // "Wet fuel.", "The methane is saturated with water.": water carried in
    // with the fuel or the air takes heat and adds to the flue gas, while a
    // combustion capability burns a dry fuel in dry air. "wet basis" and
    // "wet flue gas" name how a result is given, not what is burnt.
    std::optional<std::string> wet_fuel() const {
        if (!input("fuel")) return std::nullopt;
        std::string unused;
        if (accounts_for("moisture", unused) || accounts_for("humidity", unused)) return std::nullopt;
        // The water passes through unburnt: the oxygen and air the burning
        // takes, the other products and the dry-basis fractions are the same;
        // the water of the flue gas, a wet-basis fraction, a mass ratio and
        // the heat are not.
        if (q_.target) {
            static constexpr std::array<std::string_view, 5> touched = {"h2o", "water", "wet", "kg", "temperature"};
            const std::vector<std::string> meaning = text_pieces(q_.target->meaning);
            const std::string symbol = py::lower_text(q_.target->symbol);
            if (std::none_of(touched.begin(), touched.end(), [&](std::string_view word) {
                    return text_says(meaning, word) || symbol.find(word) != std::string::npos;
                }))
                return std::nullopt;
        }
        static constexpr std::array<std::string_view, 8> wet = {"wet",   "moist",    "damp",      "humid",
                                                                "moisture", "moistened", "humidified", "soaked"};
        static constexpr std::array<std::string_view, 9> of_results = {
            "basis", "flue", "exhaust", "product", "products", "stack", "fraction", "fractions", "composition"};
        for (std::size_t k = 0; k < q_.tokens.size(); ++k) {
            const QuestionToken& t = q_.tokens[k];
            if (t.kind != TokenKind::Word || assigned(k)) continue;
            std::string said;
            const std::vector<std::string_view> pieces = split(t.lower, '-');
            const bool water_with = pieces.size() == 2 && pieces[0] == "water" && pieces[1] == "saturated";
            if (is_one_of(t.lower, wet) || water_with) {
                said = t.lower;
                if (k + 1 < q_.tokens.size() && q_.tokens[k + 1].kind == TokenKind::Word &&
                    !is_stop_word(q_.tokens[k + 1].lower))
                    said += " " + q_.tokens[k + 1].lower;
            } else if (t.lower == "saturated" && k + 2 < q_.tokens.size() && q_.tokens[k + 1].lower == "with" &&
                       (q_.tokens[k + 2].lower == "water" || q_.tokens[k + 2].lower == "moisture")) {
                said = "saturated with " + q_.tokens[k + 2].lower;
            } else {
                continue;
            }
            if (denied_before(k) || sentence_has(k, of_results)) continue;
            return "the question says '" + said + "', while this capability burns a dry fuel in dry air";
        }
        return std::nullopt;
    }

    // "on a water-free basis", "dry basis", "solvent-free basis": shares or
    // flows counted without one component. A capability that takes every
    // component it is given, or flows and fractions of the whole stream,
    // gives the answer on the whole basis; whether the stated values or the
    // asked result are the free ones the words leave unsure. A capability
    // whose own words name the basis ("dry-basis fraction", "solute-free
    // carrier") takes it.
    std::optional<std::string> basis_without_a_component() const {
        const std::string basis = normalize_word("basis");
        const std::string free = normalize_word("free");
        for (std::size_t i = 0; i + 1 < all_.size(); ++i) {
            if (all_[i + 1].text != basis) continue;
            std::string said;
            if (all_[i].text == normalize_word("dry")) said = "dry";
            else if (all_[i].text == free && i > 0 && !is_stop_word(all_[i - 1].text))
                said = all_[i - 1].text + " free";
            if (said.empty() || texts_say(vocabulary_, said)) continue;
            const std::size_t first = all_[said == "dry" ? i : i - 1].token;
            if (denied_before(first)) continue;
            std::string written;
            for (std::size_t k = first; k <= all_[i + 1].token; ++k)
                written += (written.empty() || !q_.tokens[k].space_before ? "" : " ") + q_.tokens[k].text;
            return "the question says '" + written +
                "', a basis that leaves a component out, which this capability does not take into account";
        }
        return std::nullopt;
    }

    const ConditionQuestion& q_;
    Words all_;
    Words all_with_units_;
    std::vector<bool> phrase_of_;
    std::map<std::size_t, std::pair<std::size_t, std::size_t>> named_at_;
    std::vector<std::vector<std::string>> model_;
    std::vector<std::vector<std::string>> vocabulary_;
};

} // namespace

bool is_substance_word(std::string_view word) {
    return is_one_of(word, chemical_names) || is_one_of(word, material_words) || is_one_of(word, material_states);
}

bool is_held_liquid(std::string_view word) { return is_one_of(word, held_liquids); }

bool is_material_name(std::string_view word) {
    return is_one_of(word, chemical_names) || is_one_of(word, material_words);
}

bool is_substance_pair(std::span<const QuestionToken> tokens, std::size_t i) {
    static constexpr std::array<std::string_view, 27> substances = {
        "benzene",  "toluene",   "xylene",  "methane",    "ethane",      "propane", "butane",
        "pentane",  "hexane",    "heptane", "octane",     "methanol",    "ethanol", "propanol",
        "butanol",  "acetone",   "water",   "chloroform", "cyclohexane", "styrene", "phenol",
        "ethylene", "propylene", "ammonia", "nitrogen",   "oxygen",      "isobutane"};
    if (i == 0 || i + 1 >= tokens.size() || tokens[i].text != "/" || tokens[i].space_before ||
        tokens[i + 1].space_before)
        return false;
    // "n-butane", "2-propanol": the name is the last piece.
    const auto names = [&](const QuestionToken& token) {
        if (token.kind != TokenKind::Word) return false;
        const std::vector<std::string_view> pieces = split(token.lower, '-');
        return !pieces.empty() && is_one_of(pieces.back(), substances);
    };
    return names(tokens[i - 1]) && names(tokens[i + 1]) && tokens[i - 1].lower != tokens[i + 1].lower;
}

bool is_showing_word(std::string_view word) { return is_one_of(word, showing); }

std::optional<std::size_t> liquid_full_end(std::span<const QuestionToken> tokens, const std::vector<bool>& unit_text,
                                           std::size_t k) {
    static constexpr std::array<std::string_view, 8> running = {"run",      "runs",      "running", "operated",
                                                                "operating", "operates", "kept",    "is"};
    // A negation or a share before the words ("not liquid full", "80 %
    // full of liquid", "half liquid-full") says the vessel holds less.
    static constexpr std::array<std::string_view, 14> lessening = {
        "not",    "never",   "half",  "partly", "partially", "nearly", "almost",
        "mostly", "roughly", "about", "less",   "than",      "part",   "only"};
    const std::size_t n = tokens.size();
    const auto word = [&](std::size_t j) -> std::string_view {
        return j < n && tokens[j].kind == TokenKind::Word ? std::string_view(tokens[j].lower) : "";
    };
    const std::size_t start = k;
    while (is_one_of(word(k), running)) ++k;
    std::size_t end = 0;
    if (word(k) == "liquid-full") end = k + 1;
    else if (word(k) == "liquid" && word(k + 1) == "full") end = k + 2;
    else if (word(k) == "full" && word(k + 1) == "of" && word(k + 2) == "liquid") end = k + 3;
    if (end == 0) return std::nullopt;
    for (std::size_t j = start; j-- > 0 && j + 3 > start;) {
        const QuestionToken& t = tokens[j];
        if (is_one_of(t.lower, lessening) || is_one_of(split(t.lower, '-').front(), lessening) || t.text == "%" ||
            t.lower == "percent" || (t.kind == TokenKind::Number && !(j + 1 < unit_text.size() && unit_text[j + 1])))
            return std::nullopt;
    }
    return end;
}

std::string controller_type_at(std::span<const QuestionToken> tokens, std::size_t k) {
    const QuestionToken& t = tokens[k];
    if (t.kind != TokenKind::Word) return "";
    const std::vector<std::string_view> pieces = split(t.text, '-');
    const std::string_view type = pieces.front();
    if (type == "PI" || type == "PD" || type == "PID") return std::string(type);
    if (type != "P") return "";
    const bool only = pieces.size() > 1 && py::lower_text(pieces[1]) == "only";
    const bool before_controller =
        k + 1 < tokens.size() && (tokens[k + 1].lower == "controller" || tokens[k + 1].lower == "control");
    return only || before_controller ? "P" : "";
}

ControllerChange controller_change(std::span<const QuestionToken> tokens, std::size_t k) {
    static constexpr std::array<std::string_view, 5> nouns = {"action", "term", "mode", "part", "component"};
    // "derivative kick", "derivative on measurement", "reset windup": a way
    // the action acts, not the action.
    static constexpr std::array<std::string_view, 11> manners = {
        "kick", "filter", "filtering", "filtered", "on", "windup", "wind", "spike", "spikes", "noise", "of"};
    static constexpr std::array<std::string_view, 7> settings = {"time",  "gain",   "constant",   "setting",
                                                                 "value", "weight", "coefficient"};
    static constexpr std::array<std::string_view, 9> taking = {"without",   "minus", "no",  "sans", "less",
                                                               "excluding", "w/o",   "not", "nor"};
    static constexpr std::array<std::string_view, 14> taken = {
        "disabled",   "off", "removed", "dropped",    "omitted",  "deactivated",  "excluded",
        "eliminated", "out", "zeroed",  "suppressed", "stripped", "switched-off", "turned-off"};
    static constexpr std::array<std::string_view, 5> giving = {"with", "plus", "adding", "add", "including"};
    // "without integral or derivative action": the second action is taken
    // as the first.
    static constexpr std::array<std::string_view, 3> joining = {"and", "or", "nor"};
    static constexpr std::array<std::string_view, 4> given = {"added", "enabled", "included", "switched-on"};
    const auto sentence_end = [&](std::size_t j) {
        const QuestionToken& t = tokens[j];
        return t.kind == TokenKind::Punct && std::string_view(".;?!:").find(t.text) != std::string_view::npos;
    };
    const auto clause_end = [&](std::size_t j) {
        return tokens[j].kind == TokenKind::Punct && tokens[j].text != "-" && tokens[j].text != "/";
    };
    const std::size_t n = tokens.size();
    std::size_t from = k, to = k + 1;
    while (from > 0 && k - from < 4 && !clause_end(from - 1) && controller_type_at(tokens, from - 1).empty()) --from;
    while (to < n && to - k <= 8 && !sentence_end(to) && controller_type_at(tokens, to).empty()) ++to;
    // The actions named, each with the word after it that says it is an
    // action ("term" of "D term") or a setting of it ("time").
    struct Mention {
        std::size_t at;
        char action;
        std::string_view next;
        bool unhyphened;
    };
    std::vector<Mention> mentions;
    std::vector<std::string> next_words;
    next_words.reserve(to - from);
    for (std::size_t j = from; j < to; ++j) {
        next_words.emplace_back();
        if (j == k || tokens[j].kind != TokenKind::Word) continue;
        const std::vector<std::string_view> pieces = split(tokens[j].text, '-');
        const std::string lower = py::lower_text(pieces.front());
        next_words.back() = pieces.size() > 1 ? py::lower_text(pieces[1]) : j + 1 < to ? tokens[j + 1].lower : "";
        const std::string_view next = next_words.back();
        char action = 0;
        if (lower == "derivative" || (lower == "rate" && is_one_of(next, nouns))) action = 'D';
        else if (lower == "integral" || lower == "reset") action = 'I';
        // "D" and "I" alone only before the word for an action: "I" is
        // also the person asking.
        else if ((pieces.front() == "D" || pieces.front() == "I") && is_one_of(next, nouns))
            action = pieces.front()[0];
        if (action && !is_one_of(next, manners)) mentions.push_back({j, action, next, pieces.size() == 1});
    }
    ControllerChange change;
    // Actions joined by "and", "or", "nor" ("without integral or derivative
    // action", "integral and derivative actions removed") change together.
    for (std::size_t g = 0; g < mentions.size();) {
        std::size_t e = g + 1;
        while (e < mentions.size() && mentions[e].at == mentions[e - 1].at + 2 &&
               is_one_of(tokens[mentions[e].at - 1].lower, joining))
            ++e;
        const Mention& first = mentions[g];
        const Mention& last = mentions[e - 1];
        int polarity = !last.unhyphened && (last.next == "free" || last.next == "less") ? -1 : 0;
        // A word after the action and its noun ("... action disabled") says
        // more than one before it ("with its derivative action disabled").
        for (std::size_t a = last.at + 1; polarity == 0 && a < to && a <= last.at + 3; ++a) {
            if (is_one_of(tokens[a].lower, taken)) polarity = -1;
            else if (is_one_of(tokens[a].lower, given)) polarity = 1;
            else if (tokens[a].kind == TokenKind::Punct) break;
        }
        // Else the nearest word before it: "with no derivative" takes it away.
        for (std::size_t b = first.at; polarity == 0 && b > from && first.at - b < 3;) {
            --b;
            if (is_one_of(tokens[b].lower, taking)) polarity = -1;
            else if (is_one_of(tokens[b].lower, giving)) polarity = 1;
            else if (tokens[b].kind == TokenKind::Punct || b == k) break;
        }
        for (std::size_t m = g; polarity != 0 && m < e; ++m) {
            std::string& into = polarity < 0 ? change.removed : change.added;
            if (into.find(mentions[m].action) == std::string::npos) into += mentions[m].action;
            change.unclear = change.unclear || is_one_of(mentions[m].next, settings);
        }
        g = e;
    }
    const std::string named = controller_type_at(tokens, k);
    bool integral = named.find('I') != std::string::npos;
    bool derivative = named.find('D') != std::string::npos;
    for (const char a : change.removed) (a == 'I' ? integral : derivative) = false;
    for (const char a : change.added) (a == 'I' ? integral : derivative) = true;
    change.left = std::string("P") + (integral ? "I" : "") + (derivative ? "D" : "");
    return change;
}

bool is_common_word(std::string_view word) {
    // Plain words of a question's telling, normalised as the reader
    // normalises them ("runs" is "run"); none names a model or a method.
    // A sheet's title says what it holds, not which model: a "worksheet",
    // a "rating" (the stated unit's performance), a "lab" test, a "table"
    // or "csv" of data, a "forecast", the test or the filter a data set
    // comes from ("interference", "leaf", a "dissolving" sphere), the tool
    // it was typed in ("matlab", "script"), the sections of a design basis
    // ("physical" properties, "kinetics", "thermo") and the reaction named
    // for its product ("ammonia synthesis").
    static constexpr std::array<std::string_view, 93> words =
        {"calculate",   "compute",     "determine", "estimate",    "evaluate", "obtain",   "predict",    "solve",
         "give",        "using",       "use",       "used",        "per",      "cent",     "percent",    "fed",
         "feed",        "split",       "receive",   "run",         "running",  "pump",     "pumped",     "pumping",
         "hold",        "holding",     "flush",     "flushing",    "model",    "sizing",   "size",       "via",
         "burn",        "burned",      "burnt",     "consecutive", "kozeny",   "cascade",  "lowest",     "highest",
         "heaviest",    "lightest",    "process",   "plant",       "problem",  "example",  "data",       "value",
         "case",        "design",      "following", "follow",      "assume",   "assuming", "assumed",    "known",
         "flat",        "stream",      "batchwise", "enter",       "entering", "leave",    "leaving",    "pulse",
         "rectangular", "while",       "whereas",   "then",        "given",    "system",   "exothermic", "endothermic",
         "oldest",      "integration", "current",   "sheet",      "train",    "worksheet", "rating",     "lab",
         "table",       "csv",         "forecast",  "interference", "leaf",    "matlab",   "script",     "physical",
         "kinetic",     "thermo",      "mbe",       "dissolving",  "synthesis"};
    return is_one_of(word, words);
}

// The stream, phase or part that words said of a value name, where it is
// another than the input's meaning names: only a meaning that names its own
// part stands against them.
std::optional<std::string> another_part_named(const pack::InputSpec& spec, const pack::Procedure& procedure,
                                              std::span<const std::string> said) {
    const std::vector<std::string> meaning = text_pieces(spec.meaning);
    std::optional<std::string> named;
    for (const std::string& w : said) {
        if (text_says(meaning, w)) return std::nullopt;
        if (!named && is_one_of(w, part_words)) named = w;
    }
    if (!named) return std::nullopt;
    std::vector<std::string> own;
    for (const std::string& w : meaning)
        if (is_one_of(w, part_words)) own.push_back(w);
    for (const auto& [word, part] : implied_parts)
        if (text_says(meaning, word)) own.emplace_back(part);
    if (spec.meaning.find("G(s)") != std::string::npos) own.emplace_back("process");
    for (const std::string& w : said)
        if (std::find(own.begin(), own.end(), w) != own.end()) return std::nullopt;
    const bool whole = text_says(meaning, "total");
    // A meaning that names no part of its own stands against a part that
    // another input is of ("coolant T0" where T0 is the batch's and W,
    // cp_c and t_in are the coolant's).
    if (own.empty() && !whole) {
        if (is_one_of(*named, substance_parts)) return std::nullopt;
        for (const pack::InputSpec& other : procedure.inputs)
            if (other.symbol != spec.symbol && text_says(text_pieces(other.meaning), *named)) return named;
        return std::nullopt;
    }
    // "3000 kg of water" for the batch liquid says what the liquid is;
    // a substance stands against a meaning only where that names one.
    if (is_one_of(*named, substance_parts) && !whole &&
        std::none_of(own.begin(), own.end(), [](const std::string& w) { return is_one_of(w, substance_parts); }))
        return std::nullopt;
    if (is_one_of(*named, phase_words) && !whole &&
        std::none_of(own.begin(), own.end(), [](const std::string& w) { return is_one_of(w, phase_words); })) {
        // The feed of a flash is split into its vapour and liquid: a
        // phase the capability's results are of is not the feed's.
        bool elsewhere = false;
        for (const pack::OutputSpec& out : procedure.outputs)
            elsewhere = elsewhere || text_says(text_pieces(out.meaning), *named);
        for (const pack::InputSpec& other : procedure.inputs)
            if (other.symbol != spec.symbol) elsewhere = elsewhere || text_says(text_pieces(other.meaning), *named);
        if (!elsewhere) return std::nullopt;
    }
    return named;
}

bool names_another_model(std::string_view doubt) {
    const std::vector<NamedModel>& table = named_models();
    return std::any_of(table.begin(), table.end(), [&](const NamedModel& m) { return doubt == m.why; });
}

std::vector<bool> coolant_name_marks(std::span<const QuestionToken> tokens, const std::vector<bool>& unit_text,
                                     const pack::Procedure& procedure) {
    const std::size_t n = tokens.size();
    std::vector<bool> marks(n, false);
    if (std::none_of(procedure.inputs.begin(), procedure.inputs.end(), [](const pack::InputSpec& input) {
            return text_says(text_pieces(input.meaning), "coolant");
        }))
        return marks;
    static constexpr std::array<std::string_view, 5> fluids = {"water", "brine", "glycol", "oil", "refrigerant"};
    static constexpr std::array<std::string_view, 2> adjectives = {"cooling", "chilled"};
    static constexpr std::array<std::string_view, 4> cooled = {"cooled", "chilled", "cool", "chill"};
    const auto unit_at = [&](std::size_t k) { return k < unit_text.size() && unit_text[k]; };
    const auto word_at = [&](std::size_t k) -> std::string_view {
        return k < n && tokens[k].kind == TokenKind::Word && !unit_at(k) ? std::string_view(tokens[k].lower)
                                                                          : std::string_view();
    };
    const auto value_dim = [&](std::size_t k) -> std::optional<units::Dim> {
        if (k >= n || tokens[k].kind != TokenKind::Number || unit_at(k)) return std::nullopt;
        const std::optional<UnitReading> unit = read_unit_text(tokens, k);
        if (!unit) return std::nullopt;
        return unit->unit.dim;
    };
    units::Dim mass;
    mass.exponents[units::Dim::mass] = units::Rational{1, 1};
    units::Dim flow = mass;
    flow.exponents[units::Dim::time] = units::Rational{-1, 1};
    // The value whose unit ends right before `k`, and its kind.
    const auto dim_ending_before = [&](std::size_t k) -> std::optional<units::Dim> {
        std::size_t j = k;
        while (j > 0 && unit_at(j - 1)) --j;
        if (j == k || j == 0) return std::nullopt;
        return value_dim(j - 1);
    };
    // "CW 16 klb/h": the plant's short name of cooling water. "entering
    // the coil at 15 °C", "through the coil": what goes into the coil is
    // the coolant, the batch stays around it.
    static constexpr std::array<std::string_view, 6> into = {"entering", "enters", "enter", "into", "through", "thru"};
    static constexpr std::array<std::string_view, 5> articles = {"the", "a", "an", "its", "internal"};
    for (std::size_t k = 0; k < n; ++k) {
        if (word_at(k) == "cw" || word_at(k) == "coolant") marks[k] = true;
        if (word_at(k) != "coil") continue;
        std::size_t j = k;
        while (j > 0 && is_one_of(word_at(j - 1), articles)) --j;
        if (j > 0 && is_one_of(word_at(j - 1), into)) marks[k] = true;
    }
    for (const std::string_view fluid : fluids) {
        bool coolant = false; // said to cool, or given the one flow of the capability
        bool charge = false;  // written as the amount held in the tank
        std::vector<std::size_t> at;
        for (std::size_t k = 0; k < n; ++k) {
            if (word_at(k) != fluid) continue;
            at.push_back(k);
            const bool named = k > 0 && is_one_of(word_at(k - 1), adjectives);
            std::size_t head = named ? k - 1 : k;
            // "2 kg/s of water", "5000 kg of oil": the kind of the value
            // before "of" says whether the fluid flows or is held.
            if (head > 0 && word_at(head - 1) == "of")
                if (const std::optional<units::Dim> dim = dim_ending_before(head - 1)) {
                    if (dims_equal(*dim, flow)) coolant = true;
                    if (dims_equal(*dim, mass) && !named) charge = true;
                }
            // "5000 kg oil", "a 5 t oil batch".
            if (!named)
                if (const std::optional<units::Dim> dim = dim_ending_before(head))
                    if (dims_equal(*dim, mass)) charge = true;
            // "cooled by water", "cooled with cooling water".
            if (head >= 2 && (word_at(head - 1) == "by" || word_at(head - 1) == "with") &&
                is_one_of(word_at(head - 2), cooled))
                coolant = true;
            // "water 2 kg/s", "water W = 2 kg/s", "water flowing at 2 kg/s".
            std::size_t j = k + 1;
            for (std::size_t words = 0; j < n && words < 3; ++j) {
                const QuestionToken& t = tokens[j];
                if (t.kind == TokenKind::Word && !unit_at(j) &&
                    (t.lower == "flowing" || t.lower == "flow" || t.lower == "at" || t.lower == "rate" ||
                     t.lower == "w")) {
                    ++words;
                    continue;
                }
                if (t.text == "=" || t.text == ":") continue;
                break;
            }
            if (const std::optional<units::Dim> dim = value_dim(j); dim && dims_equal(*dim, flow)) coolant = true;
            if (named) coolant = true;
        }
        if (!coolant || at.empty()) continue;
        for (const std::size_t k : at) {
            const bool named = k > 0 && is_one_of(word_at(k - 1), adjectives);
            if (charge && !named) continue;
            marks[k] = true;
            if (named) marks[k - 1] = true;
        }
    }
    return marks;
}

std::optional<ConditionDoubt> stated_condition_doubt(const ConditionQuestion& question) {
    return ConditionReader(question).run();
}

std::optional<std::string> whole_shared_by_items(const ConditionQuestion& question, const PlacedValue& placed) {
    return ConditionReader(question).whole_shared(placed);
}

} // namespace ask
