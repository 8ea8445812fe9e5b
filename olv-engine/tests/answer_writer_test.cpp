// The answer text is written straight from the answer; it must be exactly
// the compact text of the answer's JSON tree, member for member.
#include "olv/engine/engine.hpp"
#include "olv/engine/json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Fills the optional members the writer can emit, with values that need escaping or special number
// forms.
engine::Answer full_answer() {
    engine::Answer a;
    a.outcome = engine::Outcome::solved;
    // Mixes short escapes, a control character, two-, three- and four-byte UTF-8, and finally a
    // byte that is not valid UTF-8. Both writers must treat that last byte alike.
    a.message = "quote \" backslash \\ tab \t newline \n bell \x07 é ∆ \xF0\x9F\x98\x80 bad \xFF";
    a.value = -0.0;
    a.unit = "m³/s";
    a.solved_for = "V";
    a.si = {{"q", 1e-7},
            {"inf", std::numeric_limits<double>::infinity()},
            {"nan", std::numeric_limits<double>::quiet_NaN()},
            {"big", 1e300}};
    // A list, an object and a string stand beside a plain number, so nested values are written
    // too.
    json::Value list = json::Value::array({json::Value(1.5), json::Value(true), json::Value()});
    json::Value complex = json::Value::object();
    complex.append("re", json::Value(1.0));
    complex.append("im", json::Value(-2.5e-9));
    a.values = {{"C", json::Value(0.1), "mol/m^3"},
                {"list", list, ""},
                {"z", complex, ""},
                {"s", json::Value("stable"), ""}};
    a.target = "C";
    a.phrase = "the \"outlet\" concentration";
    a.assumptions = {"well mixed", "constant\tdensity"};
    a.name = "Mixing tank";
    a.equation = "C = C_in + (C0 − C_in) e^(−q t/V)";
    return a;
}

TEST(AnswerWriter, AgreesWithTheTreeFormForEveryShapeOfAnswer) {
    std::vector<engine::Answer> answers;
    answers.push_back(full_answer());
    answers.push_back(engine::new_answer(engine::Outcome::invalid_input, "x=\"1\" is not a number."));
    answers.push_back(engine::internal_error_answer());
    engine::Answer partial;
    partial.outcome = engine::Outcome::solved;
    // Infinity has no JSON number form, so both writers must use null here.
    partial.value = std::numeric_limits<double>::infinity();
    // One empty string is still an entry, so the member must be written.
    partial.assumptions = {""};
    answers.push_back(partial);
    for (const engine::Answer& answer : answers)
        EXPECT_EQ(engine::answer_text(answer), json::write(engine::answer_json(answer)))
            << engine::outcome_code(answer.outcome);
}

} // namespace
