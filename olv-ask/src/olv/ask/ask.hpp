// The question reader: `ask` reads a question in words into a result for one
// capability of a package, `search` finds the capabilities a search text
// names. The tokens, the documented question templates and the reader index
// that both rest on are here as well, so that the model's own questions and
// search can be checked against the reader from outside it; the readers'
// words, matching and scoring are in "ask/reader.hpp".
//
// Nothing here fails or reports errors: a text that cannot be read is simply
// no match, no list, no unit or no hit. Everything is a pure function of its
// arguments except `index`, whose process-wide cache is guarded by a mutex
// that is never held while an index is built. Scores, weights and factors
// are single-precision floats and their arithmetic stays in single precision,
// so a ranking is the same on every platform.
#pragma once

#include "olv/engine/input_value.hpp"
#include "olv/engine/json.hpp"
#include "olv/engine/pack.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace ask {

// ---------------------------------------------------------------- tokens

enum class TokenKind : std::uint8_t { Word, Number, List, Punct };

struct QuestionToken {
    // Lower-cased by full Unicode lower-casing (final sigma included); for a
    // parenthesised list the rewritten list text unchanged.
    std::string lower;
    // The characters as they stand after normalisation; a parenthesised list
    // is rewritten as "(a, b, c)". A Punct token holds exactly one character.
    std::string text;
    // The value of a Number token (infinity beyond the double range); NaN for
    // every other kind.
    double number = 0.0;
    // The token starts the text or follows a white-space character.
    bool space_before = false;
    // A Number token written with commas that were read as decimal or
    // thousands marks ("568,7", "1,250,000"); a parenthesised list with a
    // comma between two digits and no space after it ("(6,9, 1211)").
    bool commas_read = false;
    // A Number token with one point before three digits, in a question that
    // writes its decimals with commas ("101.325 Pa" beside "2,339 kPa"): the
    // point may group thousands as well as part the decimals.
    bool point_may_group = false;
    // A Number token read from a quotient of plain numbers ("3/4" for 0.75):
    // the quotient as written; empty for any other.
    std::string quotient;
    TokenKind kind = TokenKind::Punct;
};

using Tokens = std::vector<QuestionToken>;

// At most this many characters of a text are read, and at most this many
// tokens are made, so a pathological text costs bounded work.
inline constexpr std::size_t max_text_chars = 2000;
inline constexpr std::size_t max_tokens = 400;

// Words, numbers, written lists and single punctuation characters, in text
// order. Typographic dashes, quotes, the no-break space, multiplication dots
// and the two-character comparisons are normalised first.
Tokens tokenize(std::string_view text);

// The token range [first, second) that carries content: leading request
// phrases (please, can you, what is, ...) and closing ".", "?" and "!" are
// left out. A phrase is never taken when nothing would remain after it.
std::pair<std::size_t, std::size_t> strip_phrases(std::span<const QuestionToken> tokens);

// The tokens without the sentences of a homework text that only say how to
// present the answer ("Give your answer to 3 s.f.", "Show your working.")
// or state standard gravity ("Take g = 9.81 m/s2.") where no capability reads
// g, and of the remarks of a message that hold no data ("Sent from my phone",
// "The report is due on Friday.", "Shift engineer: P. Novak.", a closing
// "Thanks"): such a sentence is no question of its own and no input. Nothing is
// dropped when nothing else would remain.
Tokens without_answer_format(Tokens tokens, bool gravity_read);

// The tokens without the answers a question offers or reports beside what it
// asks: lettered options that end the question ("? A: 0.0048 B: 0.0060",
// "a) 59.6 b) 61.2") and a result given as the writer's or a book's ("My
// answer: X = 0.72", "I got 0.62", "the book says 23 m3"). Such numbers are
// no values of the inputs; what was left out is kept as written, for the
// doubt of a reading that then lacks an input.
struct OfferedAnswers {
    Tokens kept;
    std::vector<std::string> options; // "A: 0.0048 B: 0.0060"
    std::vector<std::string> checked; // "X = 0.72", "0.62"
    std::vector<std::string> checked_symbols; // the names results were written under ("X")
};
OfferedAnswers without_offered_answers(Tokens tokens);

// ---------------------------------------------------------------- templates

enum class SlotKindTag : std::uint8_t { Number, Percent, QuantityText, SiQuantity, ListElement, ListJson, ListText };

// How a slot reads its token, with what each reading needs. The readings
// are declared outside `SlotKind` so that their member defaults are usable
// inside it; `SlotKind::Number` and so on name them.
namespace slot {
struct Number {
    bool integer = false;
    bool operator==(const Number&) const = default;
};
// A number followed by "%", read as a fraction.
struct Percent {
    bool operator==(const Percent&) const = default;
};
// A number and its unit, kept as text ("300 K") for the engine to read.
struct QuantityText {
    std::string unit;
    bool negate = false;
    bool operator==(const QuantityText&) const = default;
};
// A number converted to SI through its unit.
struct SiQuantity {
    std::string unit;
    bool operator==(const SiQuantity&) const = default;
};
struct ListElement {
    std::size_t index = 0;
    bool integer = false;
    bool operator==(const ListElement&) const = default;
};
struct ListJson {
    bool operator==(const ListJson&) const = default;
};
struct ListText {
    bool bracketed = false;
    bool operator==(const ListText&) const = default;
};
} // namespace slot

struct SlotKind {
    using Number = slot::Number;
    using Percent = slot::Percent;
    using QuantityText = slot::QuantityText;
    using SiQuantity = slot::SiQuantity;
    using ListElement = slot::ListElement;
    using ListJson = slot::ListJson;
    using ListText = slot::ListText;
    // The alternatives are in the order of `SlotKindTag`.
    std::variant<Number, Percent, QuantityText, SiQuantity, ListElement, ListJson, ListText> value;

    SlotKindTag tag() const { return static_cast<SlotKindTag>(value.index()); }
    bool operator==(const SlotKind&) const = default;
};

// Where a slot's value comes from.
struct SlotSource {
    // Always this documented value, whatever the question says.
    struct Fixed {
        json::Value value;
        bool operator==(const Fixed&) const = default;
    };
    // Read from the question token at `position` as `kind` says.
    struct Token {
        SlotKind kind;
        std::size_t position = 0;
        bool operator==(const Token&) const = default;
    };
    std::variant<Fixed, Token> value;
    bool operator==(const SlotSource&) const = default;
};

struct TemplateSlot {
    std::string name; // the input's name
    SlotSource source;
    bool operator==(const TemplateSlot&) const = default;
};

// A documented question: its tokens without request phrases and closing
// marks, with each confirmed input at the token that states it.
struct QuestionTemplate {
    Tokens tokens;
    // Set for the tokens of a unit written right after a value slot; such
    // tokens are compared exactly as written.
    std::vector<bool> unit_marks;
    std::string outcome; // "SOLVED", "NEEDS_INPUT", "INVALID_INPUT", ...
    std::string key; // the capability; empty unless the outcome is "SOLVED"
    std::vector<TemplateSlot> slots; // in the order of the form's "inputs"
    std::optional<std::string> target;
};

// The inputs a reading states, in order, each name at most once.
using InputList = std::vector<std::pair<std::string, engine::InputValue>>;

// The inputs a question states when it is written like the template, or none.
std::optional<InputList> match_template(const QuestionTemplate& tmpl, std::span<const QuestionToken> tokens);

// An input value as a reading reports it: integers and finite doubles as
// numbers (2.0 written "2.0"), a double that is not finite as null, a text as
// a string, JSON unchanged.
json::Value value_json(const engine::InputValue& value);

// A value read from a question against a documented one: numbers within a
// relative 1e-6, texts as lists or as token lists, lists element by element;
// in `si_mode` both must be objects {"si": number}.
bool values_equal(const json::Value& read, const json::Value& documented, bool si_mode);

// ---------------------------------------------------------------- index

// A set of words that looks texts up without copying them.
using TermSet = std::unordered_set<std::string, pack::TextHash, std::equal_to<>>;

// One indexed field of a capability: its weight and its normalised words.
struct WeightedTerms {
    float weight = 0.0f;
    TermSet terms;
};

// One searchable capability.
struct SearchDoc {
    std::string key;
    std::string name;
    std::string topic;
    std::vector<WeightedTerms> term_bag;
    std::vector<std::string> texts; // snippet sources, in order of preference
    std::string summary;
    std::string_view kind; // "procedure" or "formula"
};

// The distinct words of a capability's name (ascending) and their summed
// term weight.
struct NameWords {
    std::vector<std::string> words;
    float weight = 0.0f;
};

// (type, kind) pairs of a procedure's inputs, in ascending order.
struct InputPair {
    std::string type;
    std::string kind;
    auto operator<=>(const InputPair&) const = default;
};
using InputSignature = std::vector<InputPair>;

struct ReaderIndex {
    std::vector<SearchDoc> docs; // relations, then procedures, in package order
    std::vector<std::string> terms; // every distinct word, ascending
    std::vector<QuestionTemplate> templates; // in form order
    std::vector<NameWords> name_words; // one per document
    pack::TextMap<float> term_weights;
    TermSet symbols; // lower-cased relation symbols and procedure inputs
    std::map<InputSignature, std::vector<std::string>> signatures;
};

// The package's shared index, built on the first call for the package and
// cached (at most 64 packages, oldest evicted first).
std::shared_ptr<const ReaderIndex> index(const pack::Package& package);

// A new index of the package, not cached.
ReaderIndex build_index(const pack::Package& package);

// ---------------------------------------------------------------- search

// The capabilities that a search text finds, best first, at most `limit`,
// as the compact JSON array of {"key", "name", "kind", "topic", "score",
// "snippet"} objects; "[]" when nothing is found. The last word counts as
// still being typed unless the text ends in white space.
std::string search(const pack::Package& package, std::string_view text, std::size_t limit);

// ---------------------------------------------------------------- results

// The display name and "procedure" or "formula" of a key; ("", "") when the
// package has no such capability.
std::pair<std::string, std::string> capability_kind(const pack::Package& package, std::string_view key);

// ---------------------------------------------------------------- question reading

// Reads one question into a result: documented forms first, then the
// general readers. Never fails.
json::Value ask(const pack::Package& package, std::string_view question);

} // namespace ask
