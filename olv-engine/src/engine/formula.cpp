// Formula capabilities: one equation among named quantities, any of which
// can be computed from the others.
//
// The formula solver is not part of this build yet. Until it is, a request
// for a formula capability gets an honest refusal instead of a guess; the
// model shipped with the program declares no formula capabilities, so users
// never meet it.

#include "engine.hpp"

namespace engine {

Answer solve_formula(const pack::Package& /*package*/, const pack::Relation& relation, const InputPairs& /*inputs*/,
                     const std::optional<std::string>& /*target*/)
{
    Answer answer = new_answer(OutcomeCode::internal_error,
                               "Internal error: formula capabilities such as '" + relation.key +
                                   "' are not built into this version of the engine.");
    answer.name = relation.name;
    answer.equation = relation.equation;
    return answer;
}

} // namespace engine
