// Formula capabilities: requests against a small package of relations
// (kinetic energy, hydrostatic pressure with defaults, heating with two
// temperatures, a quadratic whose forms need a square root, a logarithm that
// cancels, a relation whose dimensions are not consistent), and the formula
// solver itself on relations written for one behaviour each.

#include "olv/engine/engine.hpp"
#include "olv/engine/formula_solver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

using engine::Answer;
using engine::FormulaFailure;

constexpr double inf = std::numeric_limits<double>::infinity();

const pack::Package& loaded_package() {
    static const pack::Package package = [] {
        std::ifstream file(std::string(OLV_TEST_DATA) + "/formula_model.json");
        std::stringstream text;
        text << file.rdbuf();
        auto loaded = pack::load(text.str());
        if (!loaded) throw std::runtime_error("formula_model.json: " + loaded.error());
        return std::move(*loaded);
    }();
    return package;
}

pack::Relation& relation_of(pack::Package& package, std::string_view key) {
    for (pack::Relation& relation : package.relations)
        if (relation.key == key) return relation;
    throw std::runtime_error("no relation " + std::string(key));
}

pack::SymbolSpec& symbol_of(pack::Relation& relation, std::string_view name) {
    for (pack::SymbolSpec& symbol : relation.symbols)
        if (symbol.name == name) return symbol;
    throw std::runtime_error("no symbol " + std::string(name));
}

// A copy of the test package that a test may change.
class FormulaTest : public testing::Test {
protected:
    FormulaTest() : package(loaded_package()) {}

    Answer ask(std::string_view request_text) const {
        auto request = json::parse(request_text);
        if (!request) throw std::runtime_error("bad request in test: " + request.error().message);
        return engine::solve(package, *request);
    }

    pack::Package package;
};

// --- naming a symbol ---------------------------------------------------------

struct ResolveRow {
    const char* relation;
    const char* text;
    const char* symbol; // nullptr: none
};

TEST_F(FormulaTest, ResolveSymbol) {
    const ResolveRow rows[] = {
        // The exact name wins over every other reading.
        {"test_kinetic_energy", "m", "m"},
        {"test_hydrostatic", "P0", "P0"},
        // kind/role, compared exactly; a bare "/" means the plain role.
        {"test_hydrostatic", "pressure/surface", "P0"},
        {"test_hydrostatic", "pressure/", "P"},
        {"test_hydrostatic", "pressure/plain", "P"},
        {"test_hydrostatic", "Pressure/surface", nullptr},
        {"test_hydrostatic", " pressure/surface", nullptr},
        {"test_hydrostatic", "pressure/ambient", nullptr},
        {"test_heating", "temperature/", nullptr},
        {"test_heating", "temperature/initial", "T1"},
        // A kind name in any case, blanks for underscores, trimmed.
        {"test_kinetic_energy", "MASS", "m"},
        {"test_kinetic_energy", "  Velocity ", "v"},
        {"test_heating", "Temperature Difference", "dT"},
        {"test_heating", "temperature_difference", "dT"},
        // Two symbols of the kind: a label or a description must decide.
        {"test_heating", "temperature", nullptr},
        {"test_hydrostatic", "pressure", nullptr},
        {"test_hydrostatic", "gauge", "P"},
        {"test_hydrostatic", "surface pressure", "P0"},
        {"test_hydrostatic", "Surface_Pressure", "P0"},
        {"test_heating", "Inlet Temperature", "T1"},
        // Labels: kind and role, or the only symbol of the kind when no
        // symbol has the role; several of the kind give none.
        {"test_kinetic_energy", "moving mass", "m"},
        {"test_hydrostatic", "depth below surface", "h"},
        {"test_hydrostatic", "water depth", "h"},
        {"test_hydrostatic", "ambient pressure", nullptr},
        // A found label ends the search even where a description would fit.
        {"test_kinetic_energy", "depth below surface", nullptr},
        // Descriptions.
        {"test_kinetic_energy", "speed", "v"},
        {"test_kinetic_energy", "Kinetic Energy", "E"},
        {"test_kinetic_energy", "kinetic_energy", "E"},
        {"test_kinetic_energy", "momentum", nullptr},
        {"test_kinetic_energy", "", nullptr},
    };
    for (const ResolveRow& row : rows) {
        const pack::Relation& relation = relation_of(package, row.relation);
        const auto found = engine::resolve_symbol(relation.symbols, package, row.text);
        if (row.symbol) {
            EXPECT_EQ(found, std::optional<std::string>(row.symbol)) << row.relation << " '" << row.text << "'";
        } else {
            EXPECT_FALSE(found) << row.relation << " '" << row.text << "' gave " << *found;
        }
    }
}

TEST_F(FormulaTest, ResolveSymbolLabelWithSeveralSymbolsOfKindAndRole) {
    // Two symbols share the label's kind and role: nothing is chosen, even
    // though a description would fit.
    pack::Relation& heating = relation_of(package, "test_heating");
    symbol_of(heating, "T2").role = "initial";
    package.labels["inlet temperature"] = pack::Label{"temperature", "initial"};
    EXPECT_FALSE(engine::resolve_symbol(heating.symbols, package, "inlet temperature"));
    package.labels["inlet temperature"] = pack::Label{"temperature", "final"};
    EXPECT_FALSE(engine::resolve_symbol(heating.symbols, package, "inlet temperature"));
}

// --- refusals and their precedence ----------------------------------------------

struct RefusalRow {
    const char* request;
    const char* outcome;
    const char* message;
};

TEST_F(FormulaTest, RefusalsWordForWord) {
    const RefusalRow rows[] = {
        // Inputs are read completely, in request order, before the target.
        {R"({"key": "test_kinetic_energy", "inputs": {"mass": "3 kg", "p": 2, "v": "x"}, "target": "zz"})",
         "INVALID_INPUT",
         "'p' is not an input of test_kinetic_energy. It takes: E (energy, J), m (mass, kg), v (velocity, m/s)."},
        {R"({"key": "test_hydrostatic", "inputs": {"pressure": "1 bar"}})", "INVALID_INPUT",
         "'pressure' is not an input of test_hydrostatic. It takes: P (pressure, Pa), P0 (pressure/surface, Pa), "
         "rho (density, kg/m^3), g (acceleration, m/s^2), h (length, m)."},
        {R"({"key": "test_kinetic_energy", "inputs": {"speed": "fast", "p": 2}})", "INVALID_INPUT",
         "cannot read speed='fast': give a number and a unit of velocity (e.g. '3 m/s')."},
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "3 furlongs"}})", "INVALID_INPUT",
         "cannot read m='3 furlongs': give a number and a unit of mass (e.g. '3 kg')."},
        {R"({"key": "test_kinetic_energy", "inputs": {"m": [1, 2]}})", "INVALID_INPUT",
         "cannot read m=[1, 2]: give a number and a unit of mass (e.g. '3 kg')."},
        // A kind whose unit text is empty: a bare number has no unit to read.
        {R"({"key": "test_empirical", "inputs": {"k": "2"}})", "INVALID_INPUT",
         "cannot read k='2': give a number and a unit of amount ratio (e.g. '3 ')."},
        {R"({"key": "test_heating", "inputs": {"inlet temperature": "3 m", "T2": "x"}})", "INVALID_INPUT",
         "inlet temperature is a temperature: its unit must be like K, not 'm'."},
        // Values beyond the double range, read from a huge exponent or made
        // by a large unit, and units whose factor leaves it.
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "10e9223372036854775807 kg"}})", "INVALID_INPUT",
         "m='10e9223372036854775807 kg' is too large: give a number whose value in SI units is finite."},
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "1e306 kg*(km/m)^3"}})", "INVALID_INPUT",
         "m='1e306 kg*(km/m)^3' is too large: give a number whose value in SI units is finite."},
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "1 kg*(km/m)^400"}})", "INVALID_INPUT",
         "cannot read m='1 kg*(km/m)^400': give a number and a unit of mass (e.g. '3 kg')."},
        // The target.
        {R"({"key": "test_hydrostatic", "inputs": {"rho": "1000 kg/m^3"}, "target": "zz"})", "INVALID_INPUT",
         "target 'zz' is not a quantity of test_hydrostatic. It has: P (pressure, Pa), P0 (pressure/surface, Pa), "
         "rho (density, kg/m^3), g (acceleration, m/s^2), h (length, m)."},
        {R"({"key": "test_hydrostatic", "inputs": {"h": "10 m"}, "target": "depth"})", "INVALID_INPUT",
         "h is given as an input and asked for as the target."},
        {R"({"key": "test_kinetic_energy", "inputs": {"E": "24 J", "m": "3 kg", "v": "4 m/s"}, "target": "v"})",
         "INVALID_INPUT", "v is given as an input and asked for as the target."},
        // Nothing left, or too much missing.
        {R"({"key": "test_kinetic_energy", "inputs": {"E": "24 J", "m": "3 kg", "v": "4 m/s"}})", "INVALID_INPUT",
         "every quantity of test_kinetic_energy is given; leave out the one to compute (or pass target=)."},
        // Defaults count as given.
        {R"({"key": "test_hydrostatic", "inputs": {"P": "2 bar", "rho": "1000 kg/m^3", "h": "10 m"}})", "INVALID_INPUT",
         "every quantity of test_hydrostatic is given; leave out the one to compute (or pass target=)."},
        // lhs among the unknowns becomes the target; the other is missing.
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "3 kg"}})", "NEEDS_INPUT",
         "test_kinetic_energy needs v (speed, m/s). Example: solve('test_kinetic_energy', m='... kg', v='... m/s')."},
        // lhs is given: no target, both unknowns listed, the example leaves
        // out lhs.
        {R"({"key": "test_kinetic_energy", "inputs": {"E": "24 J"}})", "NEEDS_INPUT",
         "test_kinetic_energy needs m (mass, kg), v (speed, m/s). Example: solve('test_kinetic_energy', m='... kg', "
         "v='... m/s')."},
        // The example leaves out the target, not lhs; defaults do not apply
        // to the target.
        {R"({"key": "test_hydrostatic", "inputs": {"rho": "1000 kg/m^3", "h": "10 m"}, "target": "g"})", "NEEDS_INPUT",
         "test_hydrostatic needs P (pressure at depth, Pa). Example: solve('test_hydrostatic', P='... Pa', P0='... "
         "Pa', rho='... kg/m^3', h='... m')."},
        // Kind as written when there is no description; a kind the package
        // lacks, or one without a unit, leaves the unit text empty.
        {R"({"key": "test_empirical", "inputs": {}})", "NEEDS_INPUT",
         "test_empirical needs x (dimensionless, 1), k (amount_ratio, ). Example: solve('test_empirical', x='... 1', "
         "k='... ', z='... ')."},
        // A symbol whose kind the package does not define is a fault of the
        // model data.
        {R"({"key": "test_empirical", "inputs": {"z": "2 1"}})", "INTERNAL_ERROR",
         "Internal error: this is a defect in the engine, not a property of your question. Please report it with "
         "the question."},
    };
    for (const RefusalRow& row : rows) {
        const Answer answer = ask(row.request);
        EXPECT_EQ(engine::outcome_code(answer.outcome), row.outcome) << row.request;
        EXPECT_EQ(answer.message, row.message) << row.request;
        EXPECT_FALSE(answer.value) << row.request;
        // Refusals before solving carry nothing but the outcome and message.
        EXPECT_EQ(engine::answer_text(answer).find("\"si\""), std::string::npos) << row.request;
    }
}

// --- solved answers ----------------------------------------------------------------

TEST_F(FormulaTest, SolvedAnswerCarriesEverything) {
    const Answer answer = ask(R"({"key": "test_kinetic_energy", "inputs": {"moving mass": "3000 g", "speed": "4"}})");
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    EXPECT_EQ(answer.message, "");
    EXPECT_EQ(answer.value, 24.0);
    EXPECT_EQ(answer.unit, "J");
    EXPECT_EQ(answer.solved_for, "E");
    EXPECT_EQ(answer.target, "E");
    EXPECT_EQ(answer.phrase, "kinetic energy");
    EXPECT_EQ(answer.name, "Kinetic energy");
    EXPECT_EQ(answer.equation, "E = m v^2 / 2");
    EXPECT_EQ(answer.assumptions,
              (std::vector<std::string>{"speed well below that of light", "the situation is: rigid body"}));
    ASSERT_EQ(answer.si.size(), 2u);
    EXPECT_EQ(answer.si[0].symbol, "m");
    EXPECT_EQ(answer.si[0].value, 3.0);
    EXPECT_EQ(answer.si[1].symbol, "v");
    ASSERT_EQ(answer.given.size(), 2u);
    // The given text keeps the number and unit as written; a bare number
    // gets the kind's unit.
    EXPECT_EQ(answer.given[0].symbol, "m");
    EXPECT_EQ(answer.given[0].unit, "kg");
    EXPECT_EQ(answer.given[0].value, 3.0);
    EXPECT_EQ(answer.given[0].text, "3000 g");
    EXPECT_EQ(answer.given[1].text, "4 m/s");
    EXPECT_TRUE(answer.values.empty());
}

struct SolvedRow {
    const char* request;
    const char* solved_for;
    double value;
};

TEST_F(FormulaTest, EachSymbolFromTheOthers) {
    const SolvedRow rows[] = {
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "3 kg", "v": "4 m/s"}})", "E", 24.0},
        {R"({"key": "test_kinetic_energy", "inputs": {"E": "24 J", "v": "4 m/s"}})", "m", 3.0},
        // The negative root violates the sign of v and is dropped.
        {R"({"key": "test_kinetic_energy", "inputs": {"E": "24 J", "m": "3 kg"}})", "v", 4.0},
        {R"({"key": "test_kinetic_energy", "inputs": {"E": "0.024 kJ", "m": "3 kg"}, "target": "speed"})", "v", 4.0},
        {R"({"key": "test_heating", "inputs": {"T1": "300", "dT": "5 K"}})", "T2", 305.0},
        // 25 °C is 298.15 K as a temperature and 25 K as a difference.
        {R"({"key": "test_heating", "inputs": {"T1": "25 degC", "dT": "25 degC"}})", "T2", 323.15},
        {R"({"key": "test_heating", "inputs": {"T2": "50 degC", "dT": "25 degC"}})", "T1", 298.15},
        {R"({"key": "test_growth", "inputs": {"N1": "3 1", "N0": 2}, "target": "r"})", "r", 0.4054651081081644},
        {R"({"key": "test_quadratic", "inputs": {"x": 2, "a": 1, "b": -3}})", "c", 2.0},
        // A value that underflows to an exact 0 is a real 0 unless the
        // target must be positive; 0 is never refused for its precision.
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "1e-300 kg", "v": "1e-100 m/s"}})", "E", 0.0},
    };
    for (const SolvedRow& row : rows) {
        const Answer answer = ask(row.request);
        EXPECT_EQ(answer.outcome, engine::Outcome::solved) << row.request << ": " << answer.message;
        EXPECT_EQ(answer.solved_for, row.solved_for) << row.request;
        ASSERT_TRUE(answer.value) << row.request;
        EXPECT_NEAR(*answer.value, row.value, 1e-12 * std::fmax(1.0, std::fabs(row.value))) << row.request;
    }
}

TEST_F(FormulaTest, RepeatedInputKeepsItsFirstPlace) {
    const Answer answer =
        ask(R"({"key": "test_kinetic_energy", "inputs": [["v", "1 m/s"], ["m", "3 kg"], ["speed", "4 m/s"]]})");
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    EXPECT_EQ(answer.value, 24.0);
    ASSERT_EQ(answer.si.size(), 2u);
    EXPECT_EQ(answer.si[0].symbol, "v");
    EXPECT_EQ(answer.si[0].value, 4.0);
    EXPECT_EQ(answer.given[0].text, "4 m/s");
}

TEST_F(FormulaTest, DefaultsFillTheGapsWithTheirAssumptions) {
    const Answer answer = ask(R"({"key": "test_hydrostatic", "inputs": {"rho": "1000 kg/m^3", "depth": "10 m"}})");
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    EXPECT_DOUBLE_EQ(*answer.value, 101325 + 1000 * 9.80665 * 10);
    // Inputs in request order, then defaults in symbol order; a default
    // without an assumption is named.
    ASSERT_EQ(answer.si.size(), 4u);
    EXPECT_EQ(answer.si[2].symbol, "P0");
    EXPECT_EQ(answer.si[3].symbol, "g");
    EXPECT_EQ(answer.si[3].value, 9.80665);
    EXPECT_EQ(answer.assumptions,
              (std::vector<std::string>{"default P0", "standard gravity",
                                        "the situation is: incompressible fluid, fluid at rest"}));
    ASSERT_EQ(answer.given.size(), 4u);
    EXPECT_EQ(answer.given[2].text, "");
    EXPECT_EQ(answer.given[3].text, "default: standard gravity");
    EXPECT_EQ(answer.given[3].unit, "m/s^2");

    // A given value replaces the default, and so does asking for it.
    const Answer given = ask(R"({"key": "test_hydrostatic", "inputs": {"rho": 1000, "h": 10, "P0": "0 Pa"}})");
    ASSERT_EQ(given.outcome, engine::Outcome::solved) << given.message;
    EXPECT_DOUBLE_EQ(*given.value, 98066.5);
    EXPECT_EQ(given.assumptions,
              (std::vector<std::string>{"standard gravity", "the situation is: incompressible fluid, fluid at rest"}));
    const Answer asked =
        ask(R"({"key": "test_hydrostatic", "inputs": {"P": "199391.5 Pa", "rho": 1000, "h": 10}, "target": "g"})");
    ASSERT_EQ(asked.outcome, engine::Outcome::solved) << asked.message;
    EXPECT_NEAR(*asked.value, 9.80665, 1e-12);

    // A default whose unit text is empty never applies.
    const Answer heating = ask(R"({"key": "test_heating", "inputs": {"T1": 300}})");
    EXPECT_EQ(heating.outcome, engine::Outcome::needs_input);
    EXPECT_EQ(heating.message,
              "test_heating needs dT (temperature rise, K). Example: solve('test_heating', T1='... K', dT='... K').");
}

TEST_F(FormulaTest, DefaultWithAnOffsetUnitAddsItsOffset) {
    // The offset of a default's unit is added whatever the kind.
    auto& dT = symbol_of(relation_of(package, "test_heating"), "dT");
    dT.default_->unit = "degC";
    const Answer answer = ask(R"({"key": "test_heating", "inputs": {"T1": 300}})");
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    EXPECT_DOUBLE_EQ(*answer.value, 300 + 283.15);
    EXPECT_EQ(answer.assumptions, std::vector<std::string>{"default dT"});
}

// --- precision ----------------------------------------------------------------------

TEST_F(FormulaTest, TooFewCertainDigitsIsOutOfScope) {
    const RefusalRow rows[] = {
        // About 2 certain digits (relative uncertainty near 0.004).
        {R"({"key": "test_heating", "inputs": {"T1": 300, "T2": "300.0000000001 K"}})", "OUT_OF_SCOPE",
         "Heating: with these inputs only about 2 significant digits of temperature rise (dT) are certain (nearly "
         "equal quantities cancel in the formula): temperature rise ≈ 1e-10 K. Give the inputs with more "
         "significant digits, or check that they are not almost equal by mistake."},
        {R"({"key": "test_heating", "inputs": {"T1": 300, "T2": "300.00000001 K"}})", "OUT_OF_SCOPE",
         "Heating: with these inputs only about 4 significant digits of temperature rise (dT) are certain (nearly "
         "equal quantities cancel in the formula): temperature rise ≈ 1e-08 K. Give the inputs with more "
         "significant digits, or check that they are not almost equal by mistake."},
        // At most one certain digit (relative uncertainty near 0.05).
        {R"({"key": "test_heating", "inputs": {"T1": 300, "T2": "300.00000000001 K"}})", "OUT_OF_SCOPE",
         "Heating: with these inputs temperature rise (dT) cannot be computed reliably: nearly equal quantities "
         "cancel in the formula. Give the inputs with more significant digits, or check that they are not almost "
         "equal by mistake."},
    };
    for (const RefusalRow& row : rows) {
        const Answer answer = ask(row.request);
        EXPECT_EQ(engine::outcome_code(answer.outcome), row.outcome) << row.request;
        EXPECT_EQ(answer.message, row.message) << row.request;
        EXPECT_FALSE(answer.value);
        EXPECT_EQ(answer.solved_for, "dT");
        EXPECT_EQ(answer.si.size(), 2u);
        EXPECT_TRUE(answer.name.empty());
    }

    // Six certain digits are enough.
    const Answer enough = ask(R"({"key": "test_heating", "inputs": {"T1": 300, "T2": "300.0001 K"}})");
    EXPECT_EQ(enough.outcome, engine::Outcome::solved) << enough.message;

    // A unit of "1" is not written after the value.
    pack::Relation& heating = relation_of(package, "test_heating");
    heating.symbols[2].kind = "dimensionless";
    const Answer plain = ask(R"({"key": "test_heating", "inputs": {"T1": 300, "T2": "300.0000000001 K"}})");
    EXPECT_NE(plain.message.find("temperature rise ≈ 1e-10. Give"), std::string::npos) << plain.message;
}

TEST_F(FormulaTest, CancellationBelowTheErrorBoundGivesZero) {
    // T2 - T1 is smaller than its own error bound: the value is 0 with that
    // bound, and 0 is never refused for its precision.
    const Answer answer = ask(R"({"key": "test_heating", "inputs": {"T1": 300, "T2": "300.0000000000001"}})");
    EXPECT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    EXPECT_EQ(answer.value, 0.0);
}

TEST_F(FormulaTest, InconsistentDimensionsAreNeverSolved) {
    const Answer answer = ask(R"({"key": "test_empirical", "inputs": {"x": 2, "k": "1 1"}})");
    EXPECT_EQ(answer.outcome, engine::Outcome::internal_error);
    EXPECT_EQ(answer.message, "");
    EXPECT_FALSE(answer.value);
    EXPECT_EQ(answer.unit, "1");
    EXPECT_EQ(answer.solved_for, "y");
    EXPECT_EQ(answer.target, "y");
    EXPECT_EQ(answer.phrase, "yield");
    EXPECT_EQ(answer.name, "Empirical correlation");
    EXPECT_EQ(answer.assumptions, std::vector<std::string>{"default z"});
    EXPECT_EQ(answer.si.size(), 3u);

    // The solver's refusals keep their outcomes, and precision is not judged.
    const Answer refused = ask(R"({"key": "test_empirical", "inputs": {"x": -2, "k": "1 1"}})");
    EXPECT_EQ(refused.outcome, engine::Outcome::invalid_input);
    EXPECT_EQ(refused.message,
              "Empirical correlation: dimensionless (x) must be greater than zero, but it was given "
              "as -2 1. Check this input.");
    relation_of(package, "test_heating").dimensions_consistent = false;
    const Answer imprecise = ask(R"({"key": "test_heating", "inputs": {"T1": 300, "T2": "300.0000000001 K"}})");
    EXPECT_EQ(imprecise.outcome, engine::Outcome::internal_error);
    EXPECT_EQ(imprecise.message, "");
    EXPECT_EQ(imprecise.name, "Heating");
}

// --- solver failures through requests ---------------------------------------------

TEST_F(FormulaTest, SolverFailuresWordForWord) {
    const RefusalRow rows[] = {
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "-1 kg", "v": "4 m/s"}})", "INVALID_INPUT",
         "Kinetic energy: mass (m) must be greater than zero, but it was given as -1 kg. Check this input."},
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "0 kg", "v": "-4"}})", "INVALID_INPUT",
         "Kinetic energy: mass (m) must be greater than zero, but it was given as 0 kg. Check this input."},
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "2 kg", "v": "-4"}})", "INVALID_INPUT",
         "Kinetic energy: speed (v) must be zero or more, but it was given as -4 m/s. Check this input."},
        {R"({"key": "test_quadratic", "inputs": {"a": 1, "b": 1, "c": 1}})", "INVALID_INPUT",
         "Quadratic equation: with these inputs, no real value of root (x) satisfies the formula (it would need, for "
         "example, the square root or logarithm of a negative number, or a division by zero). These inputs cannot "
         "all hold at once: check each value and its unit."},
        {R"({"key": "test_quadratic", "inputs": {"a": 1, "b": -3, "c": 2}})", "AMBIGUOUS",
         "Quadratic equation: these inputs allow 2 values of root (x): 2, 1. The formula alone cannot choose between "
         "them; use a capability or a condition that tells them apart."},
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "3 kg", "v": "1e200 m/s"}})", "OUT_OF_SCOPE",
         "Kinetic energy: with these inputs, kinetic energy (E) comes out at about 1e400 J, larger than the largest "
         "number this program can represent (about 1e308)."},
        {R"({"key": "test_hydrostatic", "inputs": {"rho": "1e300 kg/m^3", "h": "1e10 m"}})", "OUT_OF_SCOPE",
         "Hydrostatic pressure: with these inputs, pressure at depth (P) comes out at about 1e310 Pa, larger than "
         "the largest number this program can represent (about 1e308)."},
        {R"({"key": "test_kinetic_energy", "inputs": {"m": "1e-300 kg", "v": "1e-5 m/s"}})", "OUT_OF_SCOPE",
         "Kinetic energy: with these inputs, kinetic energy (E) comes out at about 1e-311 J, smaller than the "
         "smallest number this program can represent (about 1e-308): it is effectively zero."},
        {R"({"key": "test_quadratic", "inputs": {"a": 1e300, "b": 1, "x": 1e10}})", "OUT_OF_SCOPE",
         "Quadratic equation: with these inputs, constant term (c) comes out at about 1e320, larger than the largest "
         "number this program can represent (about 1e308)."},
        {R"({"key": "test_growth", "inputs": {"N1": 2, "N0": 2}})", "OUT_OF_SCOPE",
         "Logarithmic growth: with these inputs logarithmic growth (r) cannot be computed reliably: nearly equal "
         "quantities cancel in the formula and no digit of the result survives in double precision. Check each "
         "value and its unit."},
    };
    for (const RefusalRow& row : rows) {
        const Answer answer = ask(row.request);
        EXPECT_EQ(engine::outcome_code(answer.outcome), row.outcome) << row.request;
        EXPECT_EQ(answer.message, row.message) << row.request;
        EXPECT_FALSE(answer.value) << row.request;
        EXPECT_TRUE(answer.solved_for) << row.request;
        EXPECT_FALSE(answer.si.empty()) << row.request;
        EXPECT_FALSE(answer.target) << row.request;
    }
}

TEST_F(FormulaTest, TargetSignDecidesBetweenRoots) {
    pack::Relation& quadratic = relation_of(package, "test_quadratic");
    symbol_of(quadratic, "x").sign = "positive";

    // One positive and one negative root: the positive one alone.
    const Answer one = ask(R"({"key": "test_quadratic", "inputs": {"a": 1, "b": 1, "c": -6}})");
    ASSERT_EQ(one.outcome, engine::Outcome::solved) << one.message;
    EXPECT_NEAR(*one.value, 2.0, 1e-15);

    // Both negative: the first root found is named.
    const Answer none = ask(R"({"key": "test_quadratic", "inputs": {"a": 1, "b": 5, "c": 6}})");
    EXPECT_EQ(none.outcome, engine::Outcome::invalid_input);
    EXPECT_EQ(none.message,
              "Quadratic equation: with these inputs, root (x) would come out as -2, which is "
              "impossible: it must be greater than zero. These inputs cannot all hold at once: check "
              "each value and its unit.");

    // An overflowing value of a sign the target cannot have.
    symbol_of(quadratic, "c").sign = "positive";
    const Answer huge = ask(R"({"key": "test_quadratic", "inputs": {"a": 1e300, "b": 1, "x": 1e10}})");
    EXPECT_EQ(huge.outcome, engine::Outcome::invalid_input);
    EXPECT_EQ(huge.message,
              "Quadratic equation: with these inputs, constant term (c) would come out at about -1e320, "
              "which is impossible: it must be greater than zero. These inputs cannot all hold at once: "
              "check each value and its unit.");

    // An exact 0 of a positive target that underflowed is out of range.
    symbol_of(relation_of(package, "test_kinetic_energy"), "E").sign = "positive";
    const Answer tiny = ask(R"({"key": "test_kinetic_energy", "inputs": {"m": "1e-300 kg", "v": "1e-100 m/s"}})");
    EXPECT_EQ(tiny.outcome, engine::Outcome::out_of_scope);
    EXPECT_EQ(tiny.message,
              "Kinetic energy: with these inputs, kinetic energy (E) comes out at about 1e-501 J, "
              "smaller than the smallest number this program can represent (about 1e-308): it is "
              "effectively zero.");
}

// --- the solver itself ----------------------------------------------------------------

// A relation y = f(x) over dimensionless symbols, with the forms of y and
// the residual terms given as JSON.
pack::Relation relation_with(std::string_view y_forms, std::string_view residual_terms = "[]",
                             std::string_view y_sign = "any") {
    const std::string document =
        R"({"kinds": {"dimensionless": {"dim": [], "unit": "1"}}, "relations": [{"key": "t", "name": "T", "lhs": "y",
        "symbols": {"y": {"kind": "dimensionless", "sign": ")" +
        std::string(y_sign) + R"("}, "x": {"kind": "dimensionless"}}, "order": ["y", "x"],
        "forms": {"y": )" +
        std::string(y_forms) + R"(}, "dimensions_consistent": true, "residual_terms": )" + std::string(residual_terms) +
        R"(, "residual_bounded": []}]})";
    auto loaded = pack::load(document);
    if (!loaded) throw std::runtime_error("test relation: " + loaded.error());
    return std::move(loaded->relations.front());
}

std::string form(std::string_view tree) {
    return R"({"form": )" + std::string(tree) + R"(, "terms": [], "bounded_terms": []})";
}

std::string form(std::string_view tree, std::string_view alt, std::string_view variants) {
    std::string text = R"({"form": )" + std::string(tree);
    if (!alt.empty()) text += R"(, "alt": )" + std::string(alt);
    return text + R"(, "variants": )" + std::string(variants) + R"(, "terms": [], "bounded_terms": []})";
}

// 1 / (x - 1): a division by zero at x = 1.
constexpr const char* pole = R"({"^": [{"+": [{"s": "x"}, {"n": -1}]}, {"n": -1}]})";

TEST(FormulaSolver, AlternativeBeforeVariantsThenFewerLostDigits) {
    const expr::VarValues at_pole{{"x", 1.0}};
    // The alternative is taken although a variant is finite too; the
    // variant's relative bound (u) is no smaller than the alternative's, so
    // the alternative stays.
    {
        const auto relation = relation_with("[" + form(pole, R"({"n": 2})", R"([{"n": 2.0000000000000004}])") + "]");
        const auto solved = engine::solve_formula(relation, "y", at_pole);
        ASSERT_TRUE(solved);
        EXPECT_EQ(solved->value, 2.0);
        EXPECT_EQ(solved->bound, 2 * 0x1p-52);
    }
    // A variant with a strictly smaller relative bound replaces it.
    {
        const auto relation =
            relation_with("[" + form(pole, R"({"+": [{"n": 1}, {"n": 1}]})", R"([{"n": 2.0000000000000004}])") + "]");
        const auto solved = engine::solve_formula(relation, "y", at_pole);
        ASSERT_TRUE(solved);
        EXPECT_EQ(solved->value, 2.0000000000000004);
    }
    // Without an alternative the first finite variant is taken.
    {
        const auto relation =
            relation_with("[" + form(pole, "", std::string("[") + pole + R"(, {"n": 3}, {"n": 5}])") + "]");
        const auto solved = engine::solve_formula(relation, "y", at_pole);
        ASSERT_TRUE(solved);
        EXPECT_EQ(solved->value, 3.0);
    }
    // Nothing finite, nothing out of range: no real value.
    {
        const auto relation = relation_with("[" + form(pole, pole, std::string("[") + pole + "]") + "]");
        const auto solved = engine::solve_formula(relation, "y", at_pole);
        ASSERT_FALSE(solved);
        EXPECT_TRUE(solved.error().is<FormulaFailure::NoRealValue>());
    }
}

struct SolutionsRow {
    const char* forms;
    std::vector<double> expected; // one value: solved; several: ambiguous
};

TEST(FormulaSolver, DistinctSolutions) {
    const SolutionsRow rows[] = {
        // Within a relative 1e-6 the second value is the first solution again.
        {R"([{"form": {"n": 2}, "terms": [], "bounded_terms": []},
             {"form": {"n": 2.0000000001}, "terms": [], "bounded_terms": []}])",
         {2.0}},
        {R"([{"form": {"n": 2}, "terms": [], "bounded_terms": []},
             {"form": {"n": 2.1}, "terms": [], "bounded_terms": []},
             {"form": {"n": 2.0000001}, "terms": [], "bounded_terms": []}])",
         {2.0, 2.1}},
        // An imaginary part within 1e-9 of the real part is rounding.
        {R"([{"form": {"+": [{"n": 3}, {"c": [0, 1e-10]}]}, "terms": [], "bounded_terms": []}])", {3.0}},
    };
    for (const SolutionsRow& row : rows) {
        const auto relation = relation_with(row.forms);
        const auto solved = engine::solve_formula(relation, "y", {{"x", 1.0}});
        if (row.expected.size() == 1) {
            ASSERT_TRUE(solved) << row.forms;
            EXPECT_EQ(solved->value, row.expected[0]) << row.forms;
        } else {
            ASSERT_FALSE(solved) << row.forms;
            ASSERT_TRUE(solved.error().is<FormulaFailure::Ambiguous>()) << row.forms;
            EXPECT_EQ(solved.error().as<FormulaFailure::Ambiguous>().values, row.expected) << row.forms;
        }
    }
    // An imaginary part beyond it removes the form.
    const auto complex = relation_with(R"([{"form": {"+": [{"n": 3}, {"c": [0, 1e-8]}]}, "terms": [],
                                           "bounded_terms": []}])");
    const auto refused = engine::solve_formula(complex, "y", {{"x", 1.0}});
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().is<FormulaFailure::NoRealValue>());
}

TEST(FormulaSolver, ValueWithoutACertainDigit) {
    // x - y with y = 1 - 1e-15: the difference is below its error bound.
    const std::string difference = R"([{"form": {"+": [{"s": "x"}, {"*": [{"n": -1}, {"n": 0.999999999999999}]}]},
                                         "terms": [], "bounded_terms": []}])";
    const auto relation = relation_with(difference);
    const auto solved = engine::solve_formula(relation, "y", {{"x", 1.0}});
    ASSERT_TRUE(solved);
    EXPECT_EQ(solved->value, 0.0);
    EXPECT_TRUE(std::isfinite(solved->bound));
    EXPECT_GT(solved->bound, 1e-16);

    // A positive target cannot be that 0.
    const auto positive = relation_with(difference, "[]", "positive");
    const auto refused = engine::solve_formula(positive, "y", {{"x", 1.0}});
    ASSERT_FALSE(refused);
    ASSERT_TRUE(refused.error().is<FormulaFailure::ImpossibleValue>());
    EXPECT_EQ(refused.error().as<FormulaFailure::ImpossibleValue>().values, std::vector<double>{0.0});
}

TEST(FormulaSolver, ClassifiesWhatIsNotAValue) {
    // A subnormal value is out of range, with the decimal logarithm read
    // from its binary exponent.
    const auto subnormal = relation_with("[" + form(R"({"n": 1e-310})") + "]");
    const auto tiny = engine::solve_formula(subnormal, "y", {{"x", 1.0}});
    ASSERT_FALSE(tiny);
    ASSERT_TRUE(tiny.error().is<FormulaFailure::OutOfRange>());
    EXPECT_NEAR(tiny.error().as<FormulaFailure::OutOfRange>().magnitude, -310.0, 1e-12);

    // No forms at all.
    const auto formless = relation_with("[]");
    const auto none = engine::solve_formula(formless, "y", {{"x", 1.0}});
    ASSERT_FALSE(none);
    EXPECT_TRUE(none.error().is<FormulaFailure::NoRealValue>());
    EXPECT_EQ(none.error().symbol(), "y");
    const auto unknown = engine::solve_formula(formless, "w", {{"x", 1.0}});
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().symbol(), "w");

    // A candidate at which the residual cannot be evaluated is dropped
    // silently.
    const auto unevaluable = relation_with("[" + form(R"({"n": 0.5})") + "]", R"([{"s": "missing"}])");
    const auto dropped = engine::solve_formula(unevaluable, "y", {{"x", 1.0}});
    ASSERT_FALSE(dropped);
    EXPECT_TRUE(dropped.error().is<FormulaFailure::NoRealValue>());

    // An overflowing power of a negative base whose sign cannot be known:
    // no digit of the result is certain.
    const auto signless = relation_with("[" + form(R"({"^": [{"s": "x"}, {"n": 400.5}]})") + "]");
    const auto cancelled = engine::solve_formula(signless, "y", {{"x", -10.0}});
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.error().is<FormulaFailure::Cancellation>());

    // Out of range wins over an impossible magnitude, which wins over a
    // sign violation.
    const auto mixed =
        relation_with("[" + form(R"({"n": -1})") + "," + form(R"({"*": [{"n": -1}, {"^": [{"n": 10}, {"n": 400}]}]})") +
                          "," + form(R"({"n": 1e-320})") + "]",
                      "[]", "positive");
    const auto out_of_range = engine::solve_formula(mixed, "y", {{"x", 1.0}});
    ASSERT_FALSE(out_of_range);
    EXPECT_TRUE(out_of_range.error().is<FormulaFailure::OutOfRange>());
    auto without_subnormal = mixed;
    without_subnormal.forms["y"].pop_back();
    const auto impossible = engine::solve_formula(without_subnormal, "y", {{"x", 1.0}});
    ASSERT_FALSE(impossible);
    ASSERT_TRUE(impossible.error().is<FormulaFailure::ImpossibleMagnitude>());
    EXPECT_EQ(impossible.error().as<FormulaFailure::ImpossibleMagnitude>().sign, -1.0);
    EXPECT_EQ(impossible.error().as<FormulaFailure::ImpossibleMagnitude>().magnitude, 400.0);
    without_subnormal.forms["y"].pop_back();
    const auto violated = engine::solve_formula(without_subnormal, "y", {{"x", 1.0}});
    ASSERT_FALSE(violated);
    ASSERT_TRUE(violated.error().is<FormulaFailure::ImpossibleValue>());
    EXPECT_EQ(violated.error().as<FormulaFailure::ImpossibleValue>().values, std::vector<double>{-1.0});
}

TEST(FormulaSolver, InputSignsAreCheckedFirstAndNaNPasses) {
    pack::Package package = loaded_package();
    const pack::Relation& energy = relation_of(package, "test_kinetic_energy");
    const auto refused = engine::solve_formula(energy, "E", {{"m", 3.0}, {"v", -1.0}});
    ASSERT_FALSE(refused);
    ASSERT_TRUE(refused.error().is<FormulaFailure::InputOutOfDomain>());
    EXPECT_EQ(refused.error().symbol(), "v");
    EXPECT_EQ(refused.error().as<FormulaFailure::InputOutOfDomain>().value, -1.0);
    // 0 is allowed for "nonnegative".
    const auto zero = engine::solve_formula(energy, "E", {{"m", 3.0}, {"v", 0.0}});
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->value, 0.0);
    // A NaN breaks no sign; it only makes the forms fail.
    const auto nan = engine::solve_formula(energy, "E", {{"m", std::nan("")}, {"v", 1.0}});
    ASSERT_FALSE(nan);
    EXPECT_TRUE(nan.error().is<FormulaFailure::NoRealValue>());
}

TEST(FormulaSolver, PolishingReachesTheResidualsRoot) {
    // The form is off by a relative 1e-12; a Newton step on x^2 - 2 puts it
    // on the root, with a bound from the residual.
    const auto relation =
        relation_with("[" + form(R"({"n": 1.4142135623746})") + "]", R"([{"^": [{"s": "y"}, {"n": 2}]}, {"n": -2}])");
    const auto solved = engine::solve_formula(relation, "y", {{"x", 1.0}});
    ASSERT_TRUE(solved);
    EXPECT_NEAR(solved->value, std::sqrt(2.0), 4e-16);
    EXPECT_LT(solved->bound, 1e-15);
}

// --- residual and messages -------------------------------------------------------------

TEST(RelationResidual, RelativeToTheLargerScale) {
    auto relation = relation_with("[]", R"([{"s": "y"}, {"*": [{"n": -2}, {"s": "x"}]}])");
    const auto exact = engine::relation_residual(relation, {{"x", 1.0}, {"y", 2.0}});
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->relative, 0.0);
    EXPECT_GT(exact->bound, 0.0);
    const auto off = engine::relation_residual(relation, {{"x", 1.0}, {"y", 3.0}});
    ASSERT_TRUE(off);
    EXPECT_DOUBLE_EQ(off->relative, 1.0 / 5.0);
    // The bounded terms only widen the scale.
    relation.residual_bounded = {expr::ExprTree::num(-10.0)};
    EXPECT_DOUBLE_EQ(engine::relation_residual(relation, {{"x", 1.0}, {"y", 3.0}})->relative, 1.0 / 10.0);
    // Nothing to scale by.
    const auto zero = engine::relation_residual(relation_with("[]", R"([{"s": "y"}])"), {{"y", 0.0}});
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->relative, 0.0);
    EXPECT_EQ(zero->bound, 0.0);
    // A term that fails or is not finite: none.
    EXPECT_FALSE(engine::relation_residual(relation, {{"x", 1.0}}));
    EXPECT_FALSE(engine::relation_residual(relation, {{"x", inf}, {"y", 1.0}}));
    relation.residual_bounded = {expr::ExprTree::symbol("missing")};
    EXPECT_FALSE(engine::relation_residual(relation, {{"x", 1.0}, {"y", 2.0}}));
}

TEST_F(FormulaTest, FailureMessagesWordForWord) {
    const pack::Relation& energy = relation_of(package, "test_kinetic_energy");
    const engine::GivenTexts given{{"m", "-3000 g"}, {"E", ""}};
    struct Row {
        FormulaFailure failure;
        const char* message;
    };
    const Row rows[] = {
        {{FormulaFailure::InputOutOfDomain{"m", -3.0}},
         "mass (m) must be greater than zero, but it was given as -3000 g. Check this input."},
        // No given text (or an empty one): the value with 4 digits and the unit.
        {{FormulaFailure::InputOutOfDomain{"E", -1234.5678}},
         "kinetic energy (E) must be zero or more, but it was given as -1235 J. Check this input."},
        {{FormulaFailure::InputOutOfDomain{"v", -0.000012346}},
         "speed (v) must be zero or more, but it was given as -1.235e-05 m/s. Check this input."},
        {{FormulaFailure::ImpossibleValue{"E", {-2.5, -1.0}}},
         "with these inputs, kinetic energy (E) would come out as -2.5 J, which is impossible: it must be zero or "
         "more. These inputs cannot all hold at once: check each value and its unit."},
        {{FormulaFailure::Ambiguous{"v", {4.0, 123456.0, 0.5}}},
         "these inputs allow 3 values of speed (v): 4 m/s, 1.235e+05 m/s, 0.5 m/s. The formula alone cannot choose "
         "between them; use a capability or a condition that tells them apart."},
        {{FormulaFailure::OutOfRange{"E", 309.99}},
         "with these inputs, kinetic energy (E) comes out at about 1e309 J, larger than the largest number this "
         "program can represent (about 1e308)."},
        {{FormulaFailure::OutOfRange{"E", -309.01}},
         "with these inputs, kinetic energy (E) comes out at about 1e-310 J, smaller than the smallest number this "
         "program can represent (about 1e-308): it is effectively zero."},
        {{FormulaFailure::ImpossibleMagnitude{"E", -1.0, 400.5}},
         "with these inputs, kinetic energy (E) would come out at about -1e400 J, which is impossible: it must be "
         "zero or more. These inputs cannot all hold at once: check each value and its unit."},
        {{FormulaFailure::ImpossibleMagnitude{"m", 1.0, 320}},
         "with these inputs, mass (m) would come out at about 1e320 kg, which is impossible: it must be greater than "
         "zero. These inputs cannot all hold at once: check each value and its unit."},
        {{FormulaFailure::Cancellation{"m"}},
         "with these inputs mass (m) cannot be computed reliably: nearly equal quantities cancel in the formula and "
         "no digit of the result survives in double precision. Check each value and its unit."},
        // A failure that names no symbol of the relation.
        {{FormulaFailure::NoRealValue{"w"}}, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(engine::failure_message(energy.symbols, package, row.failure, given), row.message) << row.message;

    // A unit of "1", and a kind the package does not have, are not written;
    // a sign the solver does not know asks for a valid value.
    const pack::Relation& empirical = relation_of(package, "test_empirical");
    EXPECT_EQ(engine::failure_message(empirical.symbols, package, {FormulaFailure::OutOfRange{"y", 400}}, {}),
              "with these inputs, yield (y) comes out at about 1e400, larger than the largest number this program "
              "can represent (about 1e308).");
    EXPECT_EQ(engine::failure_message(empirical.symbols, package, {FormulaFailure::ImpossibleValue{"z", {-7}}}, {}),
              "with these inputs, no such kind (z) would come out as -7, which is impossible: it must be valid. These "
              "inputs cannot all hold at once: check each value and its unit.");
}

TEST(FormulaHelpers, ValueWithUnit) {
    EXPECT_EQ(engine::value_with_unit(24.0, "J"), "24 J");
    EXPECT_EQ(engine::value_with_unit(123456.0, "m"), "1.235e+05 m");
    EXPECT_EQ(engine::value_with_unit(0.5, ""), "0.5");
    EXPECT_EQ(engine::value_with_unit(-0.0001, "K"), "-0.0001 K");
}

TEST_F(FormulaTest, KindUnit) {
    EXPECT_EQ(engine::kind_unit(package, "velocity"), "m/s");
    EXPECT_EQ(engine::kind_unit(package, "dimensionless"), "1");
    EXPECT_EQ(engine::kind_unit(package, "no_such_kind"), "");
    EXPECT_EQ(engine::kind_unit(package, "number"), "");
}

TEST_F(FormulaTest, AnswerJson) {
    EXPECT_EQ(engine::solve_text(package, R"({"key": "test_heating", "inputs": {"T1": "300 K", "dT": 5}})"),
              R"({"outcome":"SOLVED","message":"","value":305.0,"unit":"K","solved_for":"T2",)"
              R"("si":[["T1",300.0],["dT",5.0]],"target":"T2","phrase":"outlet temperature","name":"Heating",)"
              R"("equation":"T2 = T1 + dT"})");
}

} // namespace
