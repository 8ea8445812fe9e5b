// Checks shared by the targets that run the model: an engine answer is never
// an internal error, since every input a user can send is either answered
// or refused; an internal error is a defect of the engine or the model.
#pragma once

#include "fuzz.hpp"
#include "olv/engine/json.hpp"

#include <string>
#include <string_view>

namespace fuzz {

inline void check_answer_text(std::string_view answer_text) {
    const auto answer = json::parse(answer_text);
    check(answer.has_value() && answer->is_object(), "the answer is a JSON object");
    const json::Value& outcome = (*answer)["outcome"];
    check(outcome.is_string(), "the answer has an outcome");
    check(outcome.as_string() != "INTERNAL_ERROR", "no input ends in an internal error");
}

} // namespace fuzz
