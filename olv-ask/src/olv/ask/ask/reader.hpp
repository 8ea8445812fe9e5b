// The question reader's internals, for its own sources and tests; users of
// the reader include "ask.hpp".
//
// Every reader of text here works on tokens (`tokenize`), compares words in
// their normal form (`normalize_word`, `word_set`) and looks capabilities up
// in a `ReaderIndex` prepared once per package (`index`). On top of these:
// - documented questions of the model data become `QuestionTemplate`s
//   (`build_templates`), and a question written like a documented one is
//   read exactly at the template's slots (`match_template`);
// - query words expand into index terms (`expand_query_word`), capabilities
//   are ranked against them (`rank_capabilities`), and `search` writes the
//   ranked capabilities as the JSON array the desktop shows.
//
// Nothing here fails or reports errors: a text that cannot be read is simply
// no match, no list, no unit or no hit.
#pragma once

#include "olv/ask/ask.hpp"
#include "olv/engine/units.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ask {

// ---------------------------------------------------------------- kept results

// Results of a pure function of a short text, kept for the next call with
// the same text. The capabilities' own texts (names, meanings, templates) are
// read again for every question and every candidate capability; keeping their
// readings saves most of the reader's time. The store is emptied when full,
// so a long run of questions costs bounded memory; longer texts (questions)
// are never kept.
template <class T>
class KeptReadings {
public:
    template <class Read>
    T get(std::string_view text, Read&& read) {
        constexpr std::size_t kept_chars = 256;
        constexpr std::size_t kept_texts = 8192;
        if (text.size() > kept_chars) return read(text);
        {
            const std::lock_guard lock(mutex_);
            if (const auto found = kept_.find(text); found != kept_.end()) return found->second;
        }
        T result = read(text);
        const std::lock_guard lock(mutex_);
        if (kept_.size() >= kept_texts) kept_.clear();
        kept_.emplace(std::string(text), result);
        return result;
    }

private:
    std::mutex mutex_;
    pack::TextMap<T> kept_;
};

// ---------------------------------------------------------------- words

// The 110 stop words, compared byte for byte.
extern const std::array<std::string_view, 110> stop_words;
bool is_stop_word(std::string_view word);

// Whether a token's text is one capital letter, the name of a species ("A",
// "B") in "conversion of A" or "A -> B".
bool is_species_letter(std::string_view text);

// A request phrase of one or two words ("can" "you"; the second empty for a
// phrase of one word).
struct LeadingPhrase {
    std::string_view first;
    std::string_view second;
};
extern const std::array<LeadingPhrase, 19> leading_phrases;

// A word's normal form: a Greek letter written as a character becomes its
// name, a plural ending is taken off ("pressures" -> "pressure",
// "densities" -> "density"). Callers pass lower-case words.
std::string normalize_word(std::string_view word);

// As `tokenize`, with every word as typed: a key word's known slip or one-word
// short form ("conversoin", "temp") is not replaced by the word it means.
Tokens tokenize_as_typed(std::string_view text);

// The normalised words of a text in text order, repeats kept, stop words
// left out; a hyphenated word also gives its pieces ("vapour-liquid",
// "vapour", "liquid"). The one way any text enters the reader index.
std::vector<std::string> word_set(std::string_view text);

// A word that may stand for a symbol (T, dH, Cp, NaOH): a Word that is not a
// stop word and is shorter than three characters or has an upper-case letter
// after its first character. Such words are compared as written.
bool is_symbol_token(const QuestionToken& token);

// The pieces of a text split at `separator`, empty pieces kept.
std::vector<std::string_view> split(std::string_view text, char separator);

// The text without its White_Space characters.
std::string without_white_space(std::string_view text);

// Whether two token lists of equal length differ at some position: numbers
// compare within a relative 1e-9 (never when not finite), everything else by
// its written text, byte for byte.
bool tokens_differ(std::span<const QuestionToken> a, std::span<const QuestionToken> b);

// Two finite doubles within a relative tolerance: |a - b| <= max(|a|, |b|,
// 1e-300) * t. A value that is not finite is close to nothing.
bool close(double a, double b, double t);

// ---------------------------------------------------------------- templates

// A unit written right after the value token at `position`: its text as
// written, the parsed unit and the number of tokens it spans. The longest
// run of tokens that the unit parser accepts is taken; a unit may open with
// the "1" of a reciprocal ("0.3 1/yr").
struct UnitReading {
    std::string text;
    units::Unit unit;
    std::size_t count = 0;
};
std::optional<UnitReading> read_unit_text(std::span<const QuestionToken> tokens, std::size_t position);
// A unit written in words after `position` ("kilograms per cubic metre",
// "degrees Celsius", "per minute"), in the unit reader's own writing.
std::optional<UnitReading> read_spelt_unit(std::span<const QuestionToken> tokens, std::size_t position);
// A word of a unit as engineers type it, in the form the unit reader takes:
// "m3" is "m^3", "psia" is "psi".
std::string typed_unit_word(std::string_view word);

// Which tokens are the unit of a stated value: those that `read_unit_text`
// takes after each number that is not itself an exponent or a unit's "1",
// and after each written list ("n0 = [2, 1, 0] mol/s").
// Such tokens are never values, asked words, foreign words or arithmetic.
std::vector<bool> unit_text_marks(std::span<const QuestionToken> tokens);

// A written list of numbers ("[1, 2]", "(1, 2)", "[1, 2,]", nested up to three
// levels, at most 2000 items a level) as a JSON array, or none.
std::optional<json::Value> read_list_text(std::string_view text);

// Why the commas of a written list may not all part its items, or none:
// commas with and without a space after them in one list ("[1,5, 2, 0]",
// "[3,200, 2,925]"), or two whole numbers parted by a bare comma where the
// list stands apart from its "=" ("τ = [2,5]").
std::optional<std::string> list_comma_doubt(const QuestionToken& token);

// The lenient list syntax alone: "[" items "]" with numbers and nested lists,
// a trailing comma allowed; the whole text must be the list.
std::optional<json::Value> parse_list_syntax(std::string_view text);

// A JSON number, or an array of number trees, at most three levels of arrays
// and 2000 items each.
bool is_number_tree(const json::Value& value);

// Arrays element by element, numbers within a relative 1e-9; anything else
// (two equal strings too) is unequal.
bool json_approx_eq(const json::Value& a, const json::Value& b);

// The template of one documented question form of the package (an element
// of `Package::forms`), or none for a malformed form.
std::optional<QuestionTemplate> build_templates(const pack::Package& package, const json::Value& form);

bool dims_equal(const units::Dim& a, const units::Dim& b);
bool is_dimensionless(const units::Dim& dim);

// ---------------------------------------------------------------- index

// Appends one field of `weight` holding the words of `texts` to a term bag.
void add_terms(std::vector<WeightedTerms>& term_bag, float weight, std::span<const std::string> texts);

// The signature of the inputs (only the required ones when asked); an empty
// type counts as "number".
InputSignature capability_inputs(std::span<const pack::InputSpec> inputs, bool required_only);

// The 64-bit fingerprint under which `index` caches a package.
std::uint64_t package_fingerprint(const pack::Package& package);

// How many entries the index cache holds now (at most 64).
std::size_t index_cache_size();

// ---------------------------------------------------------------- ranking

// One index term that a query word stands for, and how well it matches:
// 1.0 exact, 0.85 prefix of the word being typed, 0.7 other prefix, 0.65
// fuzzy at distance 0 or 1, 0.5 fuzzy at distance 2.
struct TermCandidate {
    std::string term;
    float factor = 0.0f;
};
using CandidateList = std::vector<TermCandidate>;

struct ScoredDoc {
    std::size_t doc = 0; // position in `ReaderIndex::docs`
    float score = 0.0f;
};

// The terms (of an ascending vocabulary) that a normalised query word stands
// for, best first, at most 40.
CandidateList expand_query_word(std::span<const std::string> terms, std::string_view word, bool prefix);

// Levenshtein distance over characters when it is at most `bound`.
std::optional<std::size_t> edit_distance(std::u32string_view a, std::u32string_view b, std::size_t bound);

// The documents that match the query (one candidate list per query word),
// best first, with a bonus for documents whose name the query names exactly.
std::vector<ScoredDoc> rank_capabilities(const ReaderIndex& index, std::span<const CandidateList> query);

// ---------------------------------------------------------------- search

// A hit's score as written: widened to double, rounded to three decimals
// (halves away from zero), shortest text (0.0625 -> 0.063, 3 -> 3.0).
json::Value hit_score(float score);

// The first `count` characters of a text.
std::string clip_query(std::string_view text, std::size_t count);

// ---------------------------------------------------------------- orders

// One reading of a question against one capability.
struct Reading {
    std::string capability;
    InputList inputs;
    std::vector<std::string> needs; // required inputs the question does not give
    std::vector<std::string> doubt; // reasons the reading may be wrong
    std::optional<std::string> target;
    std::size_t unread = 0; // stated values that no input received
    // Positions of words that deny ("no", "rather") which the reading read
    // as the words of a value taken back and given anew ("Kc = 10, no, 6").
    std::vector<std::size_t> taken_back;
    // Positions of denying words that deny only what the capability itself
    // leaves out ("no water influx" of a model with no water influx).
    std::vector<std::size_t> assumed_denials;
    float score = 0.0f;
    float fit = 0.0f;
};

// Best first: higher score, then the smaller capability key; equal readings
// keep their order. A score that is not a number sorts after every number.
void order_readings(std::vector<Reading>& readings);

// Largest count first; equal counts keep their order.
template <class T>
void order_by_count(std::vector<std::pair<std::size_t, T>>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
}

// ---------------------------------------------------------------- word tables

// A hash set of words; no result depends on its iteration order.
using WordSet = TermSet;

// The 26 words that name or point at a list of data, and the 14 words that
// open a question clause, compared byte for byte.
extern const std::array<std::string_view, 26> list_words;
extern const std::array<std::string_view, 14> question_words;
bool is_list_word(std::string_view word);
// "settings" of a capability that gives a controller's gain: what a tuning
// rule gives a controller is its settings.
bool controller_setting_word(const pack::Procedure& procedure, std::string_view word);
// The capability's assumptions, and the other ways a question restates
// them in words ("the same flow out" of a tank whose inflow equals its
// outflow).
std::vector<std::string> assumption_texts(const pack::Procedure& procedure);
bool is_question_word(std::string_view word);
// "at the liquid surface", "at one side", "at the other": the place of an end
// of a diffusion path written from the "at" at `at`, for the input of that
// meaning; the number of tokens it takes, or 0. A place that tells the
// other end ("at the top" for the start of the path, the liquid surface) is
// none.
std::size_t path_end_place_at(std::span<const QuestionToken> tokens, std::size_t at, std::string_view meaning);
// Whether an input is the value at one end of a diffusion path ("at the
// start of the path", "at z = 0").
bool is_path_end_input(std::string_view meaning);
// "yA = 0.0313 at the surface and 0 at the top", "y = 0.08 at one side,
// 0.01 at the other", "yA at the liquid surface 0.03 and 0 at the top",
// "yA = 0.25 at z = 0 and 0.05 at z = L": the stem of the two inputs of the
// ends of a diffusion path (yA1, yA2) at `stem`, written once with both
// values, each with the place of its end. The places must name the ends in
// their order (the liquid surface before the top, one side before the
// other); a place of the other end ("0.2 at the top and 0.05 at the
// surface") is none.
struct PathEndPair {
    const pack::InputSpec* start = nullptr; // the input of the start of the path
    const pack::InputSpec* end = nullptr;
    std::size_t first = 0;  // the token of the start's value
    std::size_t second = 0; // the token of the end's value
    std::size_t last = 0;   // the token after the pair and its places
};
std::optional<PathEndPair> path_end_pair_at(std::span<const QuestionToken> tokens, std::size_t stem,
                                            std::span<const pack::InputSpec> inputs);

// The clause [start, end) that asks the question, within the sentence that
// asks it (sentences end at ".", "?", "!" or ";"): the last sentence that a
// question word opens (at its start, after "please" or "can you", or after a
// comma or colon), else the last one ending in "?", else the last one with a
// question word inside, else the first. The clause starts at that question
// word (the sentence's first token when it has none) and ends with the
// sentence.
std::pair<std::size_t, std::size_t> question_span(std::span<const QuestionToken> tokens);

// The lower texts of the Word tokens split at "-" (empty pieces dropped),
// apostrophes removed; not normalised.
std::vector<std::string> word_pieces(std::span<const QuestionToken> tokens);

// The word pieces of a name, with "-" and "_" read as blanks: "T_in" gives
// "t", "in".
std::vector<std::string> name_words(std::string_view text);

// The normalised pieces of a word split at "-", empty pieces kept.
std::vector<std::string> hyphen_pieces(std::string_view word);

// Whether a meaning names the overall quantity of a phase ("height of an
// overall gas-phase transfer unit"), which the quantity of the phase alone
// (its film's) differs from.
bool overall_of_phase(std::string_view meaning);

// A phase or its film named among the word pieces ("gas-phase", "gas film",
// "liquid side", "film") with no "overall" among them: the pieces that name
// it joined by "-", else nothing.
std::optional<std::string> phase_said_without_overall(std::span<const std::string> pieces);

// The words of `word_set` that carry content: longer than two characters,
// without "-", not list words.
WordSet content_word_set(std::string_view text);

// Inserts the normalised word unless it is a stop word or a list word.
void add_label_word(WordSet& set, std::string_view word);

// Consumes `words` up to and including the next word that is longer than
// two characters, neither a stop word nor a list word, and not in `seen`.
std::optional<std::string> next_new_word(std::span<const std::string>& words, const WordSet& seen);

// How many words of `a` are in `b` (pass the smaller set first).
std::size_t shared_word_count(const WordSet& a, const WordSet& b);

// ---------------------------------------------------------------- inputs and context

// The input symbols a reader has given values so far.
using ValueMap = std::map<std::string, engine::InputValue, std::less<>>;

// The next input of `rest` (advanced past it) of the number family ("number",
// "integer" or no type), of type "choice", or of the list family ("vector",
// "matrix", "edges") whose symbol has no value yet; none when `rest` runs out.
const pack::InputSpec* next_number_input(std::span<const pack::InputSpec>& rest, const ValueMap& values);
const pack::InputSpec* next_choice_input(std::span<const pack::InputSpec>& rest, const ValueMap& values);
const pack::InputSpec* next_list_input(std::span<const pack::InputSpec>& rest, const ValueMap& values);

// The words that describe an input: its meaning's words and the normalised
// pieces of its lower-case symbol split at "_".
WordSet input_label_words(const pack::InputSpec& input);

// Inserts the normalised pieces of the lower-cased symbol split at "_",
// empty pieces left out.
void add_symbol_pieces(WordSet& set, std::string_view symbol);

// Whether any term bag of the document at `doc` holds the word.
bool in_word_sets(std::span<const SearchDoc> docs, std::size_t doc, std::string_view word);

// A word near a value and how much it says about the value.
struct ContextWord {
    std::string word;
    float weight = 0.0f;
};

// The words around the value that spans tokens [start, start + extra]: up to
// six back (1.0, 1.0, then 0.8) and three forward (1.5, then 0.5), stopping
// at another value, at ".", "?", "!", ";", "," and at "and"; stop words are
// dropped but count. Backward words first, each side nearest first.
std::vector<ContextWord> context_words(std::span<const QuestionToken> tokens, std::size_t length, std::size_t start,
                                       std::size_t extra);

// ---------------------------------------------------------------- bounds

// The relation written right before the number at `position` that makes it a
// bound rather than a value ("≥", "<=", "at least", "less than", "up to"), or
// none; the arrows of a reaction ("A -> 2B") are no relation.
std::optional<std::string> bound_before(std::span<const QuestionToken> tokens, std::size_t position);

// A multiplier written before the number at `position` that makes the value
// meant a multiple or a share of it, not the number itself: "half of 40 m3",
// "a tenth of 0.01", "two-thirds of 30 m3", "80 % of 25 m3", "twice 10 m3",
// "three times the design value of 0.001", "double the lab value of 0.15",
// "twice as large as 10 m3". Where the multiplier starts, else none.
std::optional<std::size_t> multiplier_before(std::span<const QuestionToken> tokens, std::size_t position);

// The sign written between a symbol and the number at `position` where a
// value takes "=", that makes the number an estimate or a value it is not
// ("m ≈ 1.1", "k ≠ 5e-3", "K ~= 2", "x <> 0.5"), or none.
std::optional<std::string> rough_relation_before(std::span<const QuestionToken> tokens, std::size_t position);

// The words starting at token `at`, right after a value and its unit, that
// make the value a bound or a gauge reading ("or more", "at most", "gauge",
// "g"), or none.
std::optional<std::string> qualifier_after(std::span<const QuestionToken> tokens, std::size_t at);

// A mark right after a pressure and its unit that makes it a reading
// against the atmosphere: "(g)", "(ga)", "(vac)", "(vacuum)", "vacuum",
// ", vacuum" at the end of a clause. `text` is the mark as written.
struct PressureMark {
    std::string text;
    bool vacuum = false;
};
std::optional<PressureMark> pressure_mark_after(std::span<const QuestionToken> tokens, std::size_t at);

// The words or sign right before the number at `position` that put the value
// near it or on one side of it rather than at it ("just under", "a shade
// over", "well over", "some", "about", "over", "of the order of", "in excess
// of", "ca.", "~", "±" with no value before it), or none. "over" and "under"
// may as well say where a value stands ("over 5 m2"), which the reader
// decides where it knows the units.
std::optional<std::string> hedge_before(std::span<const QuestionToken> tokens, std::size_t position);

// Whether the count at `position` is in a clause that says its things are
// owned, bought or at hand ("The plant owns five tanks", "Four tanks are on
// site", "three tanks were bought in 2010"): how many there are, not how
// many a train or a column holds. The clause ends at a comma or a
// sentence's end; the token after it is returned.
std::optional<std::size_t> owned_count_clause(std::span<const QuestionToken> tokens, std::size_t position);
// Whether a word is one that a clause of owned things is told with ("owns",
// "on site", "uses three of them in the train"): no condition of the model.
bool tells_owned_items(std::string_view word);

// A spoken amount beside the number at `position` that makes the value one
// of two or a span ("one or 2", "two to 3", "from one to 2", "2, or three",
// "between 2 and three"), as the question writes it, or none; `end` is the
// first token after the value and its unit.
std::optional<std::string> spoken_alternative(std::span<const QuestionToken> tokens, std::size_t position,
                                              std::size_t end);

// A word on the order of a list's items ("lowest", "ascending", "reversed")
// among the words after the token `after` that end at a value, another
// assignment or the sentence's end; none when there is none.
std::optional<std::string> order_word_after(std::span<const QuestionToken> tokens, std::size_t after);

// A word or phrase on the order of a list's items among the words before
// the list at `position` ("newest first", "reversed"), or none.
std::optional<std::string> order_word_before(std::span<const QuestionToken> tokens, std::size_t position);

// A difference written beside the list at tokens [position, last]
// ("measurement minus set point", "PV - SP") that the meaning does not
// write in the same order: the words as read, or none.
std::optional<std::string> difference_beside(std::span<const QuestionToken> tokens, std::size_t position,
                                             std::size_t last, std::string_view meaning);

// A component's name ("pentane", "water", "n-butane"), not a word for a
// kind of material ("feed", "mixture").
bool is_component_name(std::string_view word);

// The runs of item names that a question writes, in their order: after
// "for", "of" or "(" joined by "/" or "and" (and by "," in parentheses:
// "for benzene and toluene", "(toluene, benzene)"), or as one hyphenated
// word ("benzene-toluene").
std::vector<std::vector<std::string>> named_orders(std::span<const QuestionToken> tokens);

// ---------------------------------------------------------------- match score and pairs

// The weight of the context words that are label words, each word counted
// once, scaled by its weight in `weights` (at least 0.5) when it has one.
float match_score(std::span<const ContextWord> context, const WordSet& labels, const pack::TextMap<float>& weights);

struct PairAssignment {
    std::vector<std::pair<std::size_t, std::size_t>> pairs; // (row, column), in the order assigned
    std::vector<std::size_t> open_rows; // ascending
    std::vector<std::size_t> open_columns; // ascending
};

// Pairs rows (values) with columns (inputs) best score first, refusing a pair
// whose row or column has a rival within `margin` of it.
PairAssignment assign_pairs(const std::vector<std::vector<float>>& scores, float margin);

// ---------------------------------------------------------------- asked phrase

// The 55 words that end an asked phrase, the 29 fillers skipped before its
// first word, the 5 words that open its of-words, the 10 fillers skipped
// among them, and the 50 words that open a question without an asked
// quantity.
extern const std::array<std::string_view, 59> connective_words;
extern const std::array<std::string_view, 29> leading_fillers;
extern const std::array<std::string_view, 5> of_openers;
extern const std::array<std::string_view, 10> of_fillers;
extern const std::array<std::string_view, 50> opening_words;

struct AskedPhrase {
    std::vector<std::string> head; // at most 8: "heat", "duty"
    std::vector<std::string> of; // at most 6: "condenser"
    std::vector<std::size_t> head_at; // the token of each head word
    std::size_t end = 0; // the token after the phrase
};

// "GIIP", "STOIIP", "RHP": a short form of the gas or oil initially in
// place or of the right half-plane, which the asked phrase reads as its
// words.
bool short_form_acronym(const QuestionToken& token);

// The words a short form written in small letters ("rhp") stands for; none
// for another word.
std::vector<std::string> short_form_words(std::string_view word);

// The noun phrase read from tokens [start, min(end, length)).
AskedPhrase asked_phrase(std::span<const QuestionToken> tokens, std::size_t length, std::size_t start, std::size_t end);

// In a clause that no question word opens: the token after its last colon
// when only words follow it ("...: phase?"), where the asked phrase begins.
std::optional<std::size_t> asked_after_colon(std::span<const QuestionToken> tokens, std::size_t end);
std::optional<std::size_t> asked_after_convert(std::span<const QuestionToken> tokens, std::size_t start,
                                               std::size_t end);

// "Pitzer correlation: heat of vaporisation of ...?": where the asked phrase
// is only the procedure's method named before a colon, the phrase of plain
// words after the colon; otherwise the phrase as it is.
AskedPhrase method_heading_skipped(const pack::Procedure& procedure, std::span<const QuestionToken> tokens,
                                   AskedPhrase phrase);

// "mmHg", "degC" of a units choice "mmHg_degC": a unit of a convention that
// a choice of the capability names as a pair of units (not a rate "per" a
// time); the word as written, in lower case.
bool convention_piece(const pack::Procedure& procedure, std::string_view lower);

// The question's asked phrase; empty when it asks none.
AskedPhrase asked_head_phrase(std::span<const QuestionToken> tokens, std::size_t length);
// The head words of the question's asked phrase; empty when it asks none.
std::vector<std::string> asked_words(std::span<const QuestionToken> tokens, std::size_t length);
// "PFR conversion first order: ...", "Batch time second order: ...": the
// order of the reaction written after the asked noun says which kinetics the
// capability takes, not which result is asked. How many words at the end of
// the asked words are such an order (0 or 2).
std::size_t trailing_reaction_order(std::span<const std::string> asked);
// "first order", "second order" and nothing else.
bool names_reaction_order(std::span<const std::string> words);

// ---------------------------------------------------------------- target

// The normalised asked words and their hyphen pieces, without stop words and
// list words, repeats kept.
std::vector<std::string> target_words(std::span<const std::string> asked);

// Whether the output's meaning ends in the word or a piece of its symbol is it.
bool output_matches_word(const pack::OutputSpec& output, std::string_view word);

// Whether an asked "rate" names this output, a flow, where no result of the
// capability is a rate ("distillate rate" for the distillate flow).
bool rate_names_flow(const pack::Procedure& procedure, const pack::OutputSpec& output, std::string_view word);

// Whether an asked amount unit of a thing ("mol of air", "moles of N2")
// counts the output: its head starts with the thing and its meaning gives it
// in that unit ("air supplied, mol per mol fuel"), no other result gives the
// thing in that unit, and the words said of the thing in the tokens after
// the phrase are its meaning's.
bool amount_asked_of(const pack::Procedure& procedure, const pack::OutputSpec& output, const AskedPhrase& phrase,
                     std::span<const QuestionToken> tokens);

// Whether a result's meaning gives mole fractions ("vapour mole fractions of
// the first bubble"): the composition of that phase, as a question says it.
bool gives_mole_fractions(std::string_view meaning);

// Whether a result's meaning is a deviation ("output deviation at time t"):
// the change of that quantity from where it started, which a question names
// as its "change" ("output change at t = 3 min").
bool gives_deviation(std::string_view meaning);

// Whether a result's meaning is a heat of vaporisation: the latent heat of
// the boiling liquid, as a question names it ("latent heat at Tb").
bool gives_heat_of_vaporisation(std::string_view meaning);

// Adds the spellings of a heat of vaporisation with the sign of a change
// ("ΔHvap", "dHv") to a result's or an input's words, where its meaning is one.
void add_heat_sign_spellings(WordSet& set, std::string_view meaning);

// For each candidate output (ascending indices into `outputs` and their word
// sets) whose word set holds `chosen`: how many target words its set holds,
// and its symbol.
std::vector<std::pair<std::size_t, std::string>> candidate_overlap(std::span<const pack::OutputSpec> outputs,
                                                                   std::span<const std::size_t> candidates,
                                                                   std::span<const WordSet> output_sets,
                                                                   std::string_view chosen,
                                                                   std::span<const std::string> words);

// The output of the procedure that the question asks for, or none.
std::optional<std::string> read_target(const pack::Procedure& procedure, std::span<const QuestionToken> tokens,
                                       std::size_t length);

// How the target was read: by an output's own symbol, by the words of the
// outputs, by the head noun of the capability's name (which names the
// primary output), or from the words of the question clause.
// Duration: "how long" for the one result that is a time.
enum class TargetWay : std::uint8_t { None, Symbol, Words, Name, Clause, Duration, ShareReacted, MolarRatio, MassRatio, Degree };

struct TargetReading {
    std::optional<std::string> symbol;
    TargetWay way = TargetWay::None;
    // With no symbol: the outputs that the asked words name equally well.
    std::vector<std::string> tied;
};

// Whether the question clause asks "how long" of a time ("How long does it
// take?", "How long until ...", "How long to heat ..."), not of a length
// ("How long is the pipe?").
bool asks_how_long(std::span<const QuestionToken> tokens);
// The one result that is the time of a maximum, where a clause opened by
// "when" asks for that maximum ("When does B peak?"); none otherwise.
const pack::OutputSpec* time_of_asked_maximum(const pack::Procedure& procedure, std::span<const QuestionToken> tokens);
// "How big must the reactor be?", "How hot does the flame get?", "How tall
// is the packing?": "how" with an adjective of degree asks for the one
// result of the size or state the adjective measures (the vessel's volume,
// the temperature, the height), where the words between the adjective and
// the clause's next link say nothing but the result's or the capability's
// own words. The adjective it read, or none.
std::optional<std::string> degree_adjective_asked(const pack::Procedure& procedure,
                                                  std::span<const QuestionToken> tokens,
                                                  const pack::OutputSpec** output);
// A plural time unit ("minutes", "hours") as the thing counted by "how many".
bool is_time_unit_word(std::string_view word);

// `read_target` with the way it chose and the outputs that tie.
TargetReading read_target_reading(const pack::Procedure& procedure, std::span<const QuestionToken> tokens,
                                  std::size_t length);

// Whether a declared symbol is written as a symbol rather than as a word:
// shorter than three characters, with "_", a digit or an upper-case letter,
// or a Greek letter's name ("D", "y_out", "gamma1", "Nmin", "omega"); the
// model declares symbols such as "product" and "recovery" as plain words.
bool written_as_symbol(std::string_view symbol);

// Whether "R_min" writes the symbol Rmin with its subscript marked: one
// mark inside the word, every letter in the symbol's own case.
bool subscript_marked(std::string_view written, std::string_view symbol);

// Whether a written name is a symbol "d..." of a difference spelt with a
// delta instead ("ΔP", "Δz", "delta_P" for dP or dz), either case of the
// letters after it, where the meaning says the quantity is a difference.
bool delta_spelling_of(std::string_view written, std::string_view symbol, std::string_view meaning);

// Whether a lower-case asked word is an output's symbol with the sign of a
// change before it ("dHvap", "ΔH_vap" for Hvap), where the output is a heat
// of a change of state or of a reaction, itself a difference of enthalpies.
bool change_sign_of_heat(const pack::OutputSpec& output, std::string_view word);

// The head words of an output's meaning: its asked phrase's head words, ended
// before a later word of one or two characters ("vapour fraction V/F") and
// before "including" or "excluding" ("stages including the reboiler").
std::vector<std::string> meaning_head_words(std::string_view meaning);

// The procedure's one output that is a time, with no output that is a length.
const pack::OutputSpec* sole_time_output(const pack::Procedure& procedure);

// The word of a time result's meaning that makes it one moment or one
// statistic of what the capability does rather than its duration: "maximum"
// of "time of the maximum of B", "mean" of "mean residence time", "constant"
// of "time constant". A duration ("reaction time", "time needed", "space
// time V/v0") has none; nor has a result that is no time.
std::optional<std::string> time_measure_word(const pack::OutputSpec& output);
// Whether the question clause says that measure in a word of its own
// ("peak", "most", "highest" for a maximum; "average" for a mean).
bool time_measure_said(std::string_view measure, std::span<const QuestionToken> tokens);

// The normalised last of an output meaning's head words, if it has any.
std::optional<std::string> meaning_head_noun(std::string_view meaning);

// Words that say which kind of fraction or flow a noun is, and that people
// leave out when the kind is plain to them.
bool is_kind_word(const std::string& word);

// ---------------------------------------------------------------- readings

// No needs, nothing unread and no doubt.
bool is_complete(const Reading& reading);

// Keeps, in order, the readings whose capability is the key of one of `records`.
template <class Record>
void retain_capabilities(std::vector<Reading>& readings, const std::vector<Record>& records) {
    std::erase_if(readings, [&](const Reading& r) { return pack::find(records, r.capability) == nullptr; });
}

// The normalised head words of the meaning of the output a reading targets.
std::optional<std::vector<std::string>> target_meaning_words(const pack::Package& package, const Reading& reading);

// The later complete readings that rival the first complete one: within a
// factor 1.2 of its score, or within 2 when both compute the same quantity.
// Meaning words are looked at only for readings the score alone leaves open.
class RivalReadings {
public:
    RivalReadings(const Reading& first, std::span<const Reading> later, const pack::Package& package)
        : first_(first), later_(later), package_(package) {}
    const Reading* next();

private:
    const Reading& first_;
    std::span<const Reading> later_;
    const pack::Package& package_;
    std::size_t at_ = 0;
};

// The keys of the first four ranked documents.
std::vector<std::string> closest_capabilities(std::span<const ScoredDoc> ranked, const ReaderIndex& index);

// ---------------------------------------------------------------- results

// [{"capability", "name"}, ...], one per key, in order.
std::vector<json::Value> alternatives(const pack::Package& package, std::span<const std::string> keys);

// {"outcome", "capability": null, "inputs": {}, "target": null, "message"}.
json::Value write_non_answer(std::string outcome, std::string message);

// The result of a reading; a complete one is solved by the engine.
json::Value write_answer(const pack::Package& package, const Reading& reading, std::string_view reader,
                         std::vector<json::Value> alternatives);

void remove_answer(json::Value& result);

InputList clone_inputs(const InputList& inputs);

// ---------------------------------------------------------------- question reading

// The capability readers' notes that come with their readings.
struct LabelledReadings {
    std::vector<Reading> readings;
    std::vector<std::string> notes;
};

// The capability reader: one question read against one procedure (tokens
// not empty). It places the stated values on the declared inputs, lists the
// required inputs left open, counts the values no input took, reads the
// asked output and doubts the reading where the words point elsewhere; its
// `fit` is how well the asked words name the target. `score` stays 0.
Reading read_for_capability(const pack::Package& package, const ReaderIndex& index, const pack::Procedure& procedure,
                            std::span<const QuestionToken> tokens);

// The labelled-quantity reader: the question read against each of the first
// 40 ranked candidates that is a relation of the package. A reading targets
// the symbol of the asked label phrase's kind and role, takes the stated
// values placed by dimension and nearby words plus the values phrases imply,
// and needs every other symbol without a default that applies. The notes
// name the wording it does not read; each of them is also a doubt of every
// reading. `score` is the candidate's search score, `fit` 0.
LabelledReadings read_labelled_quantities(const pack::Package& package, const ReaderIndex& index,
                                          std::span<const QuestionToken> tokens, std::span<const ScoredDoc> ranked);

// The next word of a set, from `at` on (advanced past it), that is neither in
// `matched` nor "how"; none when the set runs out.
std::optional<std::string> next_unmatched_word(WordSet::const_iterator& at, WordSet::const_iterator end,
                                               const WordSet& matched);

// Inserts the normalised pieces of the text split at `separator`, empty
// pieces included.
void add_split_words(WordSet& words, std::string_view text, char separator);

// One trace line of a reading (ends with "\n"), as OLV_ASK_DEBUG=1 writes it.
std::string trace_line(const Reading& reading);

// The decision among readings of the reader road: orders them, notes a
// negation, prefers formula capabilities, traces, and writes the result.
json::Value choose_reading(const pack::Package& package, std::vector<Reading> readings,
                           std::span<const std::string> notes, std::span<const QuestionToken> tokens,
                           std::span<const ScoredDoc> ranked, const ReaderIndex& index);

} // namespace ask
