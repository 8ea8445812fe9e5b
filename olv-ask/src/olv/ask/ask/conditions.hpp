// Stated conditions: the words of a question that say under which
// condition, of which kind or in which situation a value or the asked result
// holds ("a damaged well", "particle radius 5 mm", "mass flux", "a ramp
// input", "saturated vapour feed"). A capability that does not model what the
// question states, or whose own words say the contrary, would answer another
// problem; the reader then doubts the reading instead of answering.
#pragma once

#include "olv/ask/ask/reader.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ask {

// A value the capability reader placed: the input's symbol and the token of
// the number or list.
struct PlacedValue {
    std::string symbol;
    std::size_t position = 0;
    // The first and last token of the words that name the value where they
    // do not stand beside it ("gas and solvent mole fractions 0.03 and
    // 0.001": "gas" for 0.03).
    std::optional<std::pair<std::size_t, std::size_t>> named;
};

struct ConditionQuestion {
    const pack::Procedure& procedure;
    std::span<const QuestionToken> tokens;
    // Tokens that are the unit of a value: never a stated condition.
    const std::vector<bool>& unit_text;
    std::span<const PlacedValue> placed;
    const ValueMap& values;
    // The asked result, when one is read.
    const pack::OutputSpec* target = nullptr;
    // Tokens of a part the question sets aside to tell the asked result by
    // what it is not ("Product flow, the distillate aside?"): no condition.
    const std::vector<bool>* set_aside = nullptr;
    // Tokens of words read as a value ("pure solvent" for a solute fraction
    // of zero): what they state is in the form, no condition beside it.
    const std::vector<bool>* read_as_value = nullptr;
    // Tokens of words that take a stated value back and give it anew
    // ("tau = [...] — wait, x should be [...]"), read as such: they say
    // nothing of the value before them.
    const std::vector<bool>* taken_back = nullptr;
    // Tokens of a denial of what the capability itself leaves out ("no
    // water influx"): they agree with the model, no condition beside it.
    const std::vector<bool>* assumed_denial = nullptr;
    // Inputs stated for each of several equal items whose value the question
    // gives as the whole they share ("a total volume of 15 m^3 split into
    // three equal tanks"), which the reader has shared out over the items:
    // the words of the whole are read.
    std::span<const std::string> shared_out = {};
};

// A doubt about a stated condition, and the inputs whose values the words
// beside them make unsure (none when it is about the capability or the
// asked result).
struct ConditionDoubt {
    std::string text;
    std::vector<std::string> symbols;
};

// Whether a word names a substance or its state ("water", "benzene", "pure"):
// what a value is of, not a model.
bool is_substance_word(std::string_view word);
// A liquid a tank may hold ("syrup", "glycol solution"), which says only what
// the held liquid is.
bool is_held_liquid(std::string_view word);
// A name of a material or chemical ("water", "benzene", "N2"), without the
// words of its state ("hot", "dry").
bool is_material_name(std::string_view word);
// "propane/n-butane", "benzene/toluene": the "/" at `i` written tight between
// the names of two pure substances, naming a mixture. A slash between phases
// or streams ("liquid/vapour", "feed/product") is a ratio and is none.
bool is_substance_pair(std::span<const QuestionToken> tokens, std::size_t i);

// The "2" of "A -> 2B" or "2A + B -> C": a number written on a species of a
// reaction, which is no value of the question.
bool is_reaction_coefficient(std::span<const QuestionToken> tokens, std::size_t i);

// Whether the token at `i` is a species or a coefficient on a side of a
// reaction written with an arrow and species joined by "+" ("N2 + 3 H2 ->
// 2 NH3"), read from the arrow through the "+" that join the species.
bool in_written_reaction(std::span<const QuestionToken> tokens, std::size_t i);

// The moles gained per mole of A by the one reaction the tokens write, when
// it is a single step of A alone ("A -> 2B" gains 1, "2A -> B" loses 0.5):
// a gas fed as A alone changes its volume by that factor at full
// conversion. None for another reaction, more than one, or none.
std::optional<double> written_moles_gained_per_a(std::span<const QuestionToken> tokens);

// Whether a doubt is the one the reader states when a word of the question
// names another model than the capability's ("Kozeny-Carman" for Carman's
// correlation): the capability is still the one the question names.
bool names_another_model(std::string_view doubt);

// The tokens that name the coolant of a capability whose inputs are of a
// coolant beside the batch it cools: "coolant", "cooling water", "chilled
// brine", and a fluid the question gives the one flow of ("2 kg/s of
// water", "water 2 kg/s") or says cools ("cooled by water"), unless it is
// also written as the amount the tank holds ("5000 kg of water"). Only the
// fluid's own words are marked; everything else is false.
std::vector<bool> coolant_name_marks(std::span<const QuestionToken> tokens, const std::vector<bool>& unit_text,
                                     const pack::Procedure& procedure);

// Whether a word is one of the plain words that questions are told with
// ("calculate", "runs", "fed"), which name no method or model.
bool is_common_word(std::string_view word);

// The stream, phase or part ("steam", "solvent", "air") that words said of
// a value name, where the input's meaning names another of its own ("mass
// of liquid in the tank", "carrier flow in the feed").
std::optional<std::string> another_part_named(const pack::InputSpec& spec, const pack::Procedure& procedure,
                                              std::span<const std::string> said);

// Whether an adjective after a length ("2 m deep", "5 cm thick") says the
// dimension a meaning names ("bed depth", "wall thickness").
bool names_dimension_of(std::string_view word, std::string_view meaning);

// Whether a word says how to show the answer ("report", "round"), not what
// it is.
bool is_showing_word(std::string_view word);

// "liquid full", "liquid-full", "full of liquid", "run liquid-full",
// "operated full of liquid" from token `k`: the vessel holds liquid up to
// its size, so the size stated is the liquid's volume. The token past the
// words, else none; none where a negation or a share stands before them.
std::optional<std::size_t> liquid_full_end(std::span<const QuestionToken> tokens, const std::vector<bool>& unit_text,
                                           std::size_t k);

// Words beside a named controller type that take actions from it or give
// it actions ("PID minus the D term", "a PI with derivative action added"):
// the actions, each 'I' or 'D', and the type they leave.
struct ControllerChange {
    std::string removed;
    std::string added;
    // An action named by one of its settings ("no derivative time"), which
    // says less plainly that the action itself is gone or given.
    bool unclear = false;
    // The type left: "P" and the actions kept, in the order I, D.
    std::string left;
};

// The controller type a word names ("PID", "PI-controller", "P-only", "P"
// before "controller"), else "".
std::string controller_type_at(std::span<const QuestionToken> tokens, std::size_t k);

// The actions that words beside the controller type named at `k` take away
// or add, within its sentence: up to eight words after it, four before it.
ControllerChange controller_change(std::span<const QuestionToken> tokens, std::size_t k);

// The tokens of the question's denials of what the capability itself leaves
// out ("no water influx", "without any phase change", "neglecting any
// aquifer" of an assumption "no water influx"; "no skin" of an optional
// input whose default of zero names that case, "skin factor (default 0:
// undamaged well)", unless the question gives it another value): the
// denying word, an "any" or "the" after it and the words it denies. A
// denial whose clause goes on ("no aquifer data", "no water influx until
// 2010") is none.
std::vector<bool> assumed_denials(std::span<const QuestionToken> tokens, const pack::Procedure& procedure,
                                  const ValueMap& values);

// "Damaged well with skin S = 5", "acid-stimulated well, skin -2": a word of a
// situation that an input of the capability takes ("skin factor"), said of
// a value the question gives that has the sign the word tells (a damaged
// well a positive skin, a stimulated one a negative). Gives that input's
// symbol, or none.
std::optional<std::string> situation_word_of_value(std::string_view word, const pack::Procedure& procedure,
                                                   const ValueMap& values);

// The first stated condition that the capability does not take into account
// or that contradicts a value or the asked result.
std::optional<ConditionDoubt> stated_condition_doubt(const ConditionQuestion& question);
// The word that makes a placed value the whole shared by the several items
// its input is stated for each of ("total", "in all", "split"), where the
// words of its sentence say so and none says it is each item's; else none.
std::optional<std::string> whole_shared_by_items(const ConditionQuestion& question, const PlacedValue& placed);

} // namespace ask
