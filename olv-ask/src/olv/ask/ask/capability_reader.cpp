// The capability reader: one question read against one procedure, with no
// per-capability code. Values are placed from the strictest form to the
// loosest (explicit assignments, written lists, numbers by their units and
// words, choices), then the asked quantity and the words of the question are
// checked against what the capability declares. Every problem it sees
// becomes a need, an unread value or a doubt text, never a failure.
#include "olv/ask/ask/conditions.hpp"
#include "olv/ask/ask/reader.hpp"
#include "olv/ask/ask/transfer_function.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <unicode/uchar.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace ask {

namespace {

// Values of a family's parameter that are a member of their own, with a
// capability of that name: Arps' b = 0 is the exponential decline and b = 1
// the harmonic one, which the hyperbolic capability (0 < b < 1) leaves out.
struct FamilyLimit {
    std::string_view symbol;
    double value;
    std::string_view name_word; // the word of the capability's name
    std::string_view family_word; // a word of the parameter's meaning
};

constexpr std::array<FamilyLimit, 2> family_limits = {{
    {"b", 0.0, "exponential", "arps"},
    {"b", 1.0, "harmonic", "arps"},
}};

constexpr float list_margin = 1.25f;
constexpr float number_margin = 1.5f;
constexpr std::size_t max_run = 2000;
constexpr std::size_t max_siblings = 64;

// Words that mark arithmetic on quantities rather than one computation.
constexpr std::array<std::string_view, 30> operation_words = {
    "divided", "divide",     "ratio",    "times",       "plus",       "minus",    "multiplied", "multiply",
    "product", "squared",    "square",   "root",        "twice",      "double",   "triple",     "half",
    "adding",  "add",        "subtract", "subtracting", "difference", "quotient", "reciprocal", "inverse",
    "percent", "percentage", "fraction", "proportion",  "total",      "combined",
};

// Words that add a part to the asked result: before the part ("counting
// the hold tank") and after it ("the condenser included"). The check of the
// asked result reads them against the capability's own words.
constexpr std::array<std::string_view, 3> part_openers = {"counting", "including", "incl"};
constexpr std::array<std::string_view, 5> part_closers = {"included", "inclusive", "counted", "incl", "including"};

bool is_part_word(std::string_view word) {
    return std::find(part_openers.begin(), part_openers.end(), word) != part_openers.end() ||
        std::find(part_closers.begin(), part_closers.end(), word) != part_closers.end();
}

// Things a question numbers or names ("tank 2", "pump Oak", "stripper S-3").
constexpr std::array<std::string_view, 27> item_nouns = {
    "well",     "tank",    "stage",    "column",   "train",  "unit",    "reactor",  "pump",     "bed",
    "vessel",   "case",    "run",      "example",  "problem", "exercise", "sample", "test",     "trial",
    "plant",    "line",    "loop",     "exchanger", "absorber", "stripper", "extractor", "filter", "press"};

bool is_operation_word(std::string_view word) {
    return std::find(operation_words.begin(), operation_words.end(), word) != operation_words.end();
}

// Whether a value is assigned to the word at i ("h = 10 m", "X: 0.5"); a
// colon before words ("min: what is ...") ends a clause instead.
bool assigned_at(std::span<const QuestionToken> tokens, std::size_t i) {
    if (i + 1 >= tokens.size()) return false;
    if (tokens[i + 1].text == "=") return true;
    return tokens[i + 1].text == ":" && i + 2 < tokens.size() &&
        (tokens[i + 2].kind == TokenKind::Number || tokens[i + 2].kind == TokenKind::List);
}

// The count a word writes: "two" to "ten".
std::optional<int> count_in_words(std::string_view word) {
    static constexpr std::array<std::string_view, 9> counts = {"two", "three", "four",  "five", "six",
                                                               "seven", "eight", "nine", "ten"};
    const auto it = std::find(counts.begin(), counts.end(), word);
    if (it == counts.end()) return std::nullopt;
    return static_cast<int>(it - counts.begin()) + 2;
}

bool is_number_type(std::string_view type) { return type.empty() || type == "number" || type == "integer"; }

void insert_words(WordSet& set, std::string_view text) {
    for (std::string& word : word_set(text)) set.insert(std::move(word));
}

WordSet output_label_words(const pack::OutputSpec& output) {
    WordSet set;
    insert_words(set, output.meaning);
    if (gives_mole_fractions(output.meaning)) set.insert("composition");
    add_symbol_pieces(set, output.symbol);
    return set;
}

// The label words of an output and its whole symbol.
WordSet output_word_set(const pack::OutputSpec& output) {
    WordSet set = output_label_words(output);
    set.insert(normalize_word(py::lower_text(output.symbol)));
    return set;
}

// At least two characters, each an upper-case letter or an ASCII digit.
bool is_acronym(std::string_view text) {
    const std::u32string chars = unicode::decode(text);
    if (chars.size() < 2) return false;
    for (char32_t c : chars) {
        if (c >= U'0' && c <= U'9') continue;
        const std::string one = unicode::to_utf8(c);
        if (py::lower_text(one) == one) return false; // not an upper-case letter
    }
    return true;
}

bool has_letter(std::string_view text) {
    for (char32_t c : unicode::decode(text))
        if (!(c >= U'0' && c <= U'9')) return true;
    return false;
}

bool is_arithmetic_sign(const QuestionToken& token) {
    return token.kind == TokenKind::Punct &&
        (token.text == "/" || token.text == "+" || token.text == "*" || token.text == "|");
}

std::size_t list_depth(const json::Value& value) {
    if (!value.is_array()) return 0;
    if (value.size() == 0 || !value.at(0).is_array()) return 1;
    return 1 + list_depth(value.at(0));
}

bool depth_fits(const pack::InputSpec& input, std::size_t depth) {
    return input.type == "vector" ? depth == 1 : depth == 2;
}

std::int64_t truncate_saturating(double x) {
    if (std::isnan(x)) return 0;
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (x >= limit) return std::numeric_limits<std::int64_t>::max();
    if (x < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}

struct ListCandidate {
    std::size_t position = 0;
    json::Value value;
    std::size_t last = 0; // the list token, or the last number of a run
};

// "CH4", "C2H5OH": element symbols, each with an optional count.
bool formula_shaped(std::string_view text) {
    if (text.empty()) return false;
    for (std::size_t i = 0; i < text.size();) {
        if (std::isupper(static_cast<unsigned char>(text[i])) == 0) return false;
        ++i;
        if (i < text.size() && std::islower(static_cast<unsigned char>(text[i])) != 0) ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
    }
    return true;
}

// Fuels named by a word that stands for one molecular formula.
std::optional<std::string_view> formula_of_name(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> formulas = {{
        {"methane", "CH4"},
        {"ethane", "C2H6"},
        {"propane", "C3H8"},
        {"butane", "C4H10"},
        {"pentane", "C5H12"},
        {"hexane", "C6H14"},
        {"heptane", "C7H16"},
        {"octane", "C8H18"},
        {"methanol", "CH3OH"},
        {"ethanol", "C2H5OH"},
        {"hydrogen", "H2"},
    }};
    for (const auto& [word, formula] : formulas)
        if (word == name) return formula;
    return std::nullopt;
}

// One call's working state.
class CapabilityReader {
public:
    CapabilityReader(const pack::Package& package, const ReaderIndex& index, const pack::Procedure& procedure,
                     std::span<const QuestionToken> tokens)
        : package_(package), index_(index), procedure_(procedure), tokens_(tokens), used_(tokens.size(), false),
          unit_text_(unit_text_marks(tokens)), asked_tokens_(tokens.begin(), tokens.end()),
          quantity_unit_(tokens.size(), false) {
        // The asked phrase and the target are read with each unit standing
        // with its value, as a number does, so that no unit is taken for a
        // word of what the question asks.
        mark_asked_unit();
        if (!asked_unit_) mark_unit_said_of_result();
        for (std::size_t i = 0; i < asked_tokens_.size(); ++i)
            if (unit_text_[i]) asked_tokens_[i].kind = TokenKind::Number;
        reading_.capability = procedure.key;
        const float documents = static_cast<float>(index.docs.size());
        threshold_ = std::log(documents / 15.0f + 1.0f);
        question_list_ = word_pieces(tokens);
        for (const std::string& word : question_list_) question_set_.insert(normalize_word(word));
        for (const pack::InputSpec& input : procedure.inputs)
            if (written_as_symbol(input.symbol)) own_symbols_.insert(normalize_word(py::lower_text(input.symbol)));
        for (const pack::OutputSpec& output : procedure.outputs)
            if (written_as_symbol(output.symbol)) own_symbols_.insert(normalize_word(py::lower_text(output.symbol)));
        // An assumption that excludes something ("no water influx", "non-
        // polar") names what the capability leaves out: its words stay foreign.
        for (const std::string& assumption : procedure.assumptions) {
            const Tokens said = tokenize(assumption);
            if (std::any_of(said.begin(), said.end(), [](const QuestionToken& t) {
                    return t.lower == "no" || t.lower == "not" || t.lower == "non" || t.lower == "without" ||
                        t.lower.starts_with("non-");
                }))
                continue;
            for (std::size_t k = 0; k + 1 < said.size(); ++k)
                if (said[k].kind == TokenKind::Word && said[k + 1].kind == TokenKind::Word)
                    assumed_.insert(normalize_word(said[k].lower) + " " + normalize_word(said[k + 1].lower));
            // "isothermal, isobaric ideal gas": a word set off by a comma is
            // a condition of its own in the list.
            for (std::size_t k = 0; k < said.size(); ++k)
                if (said[k].kind == TokenKind::Word && ((k > 0 && said[k - 1].text == ",") ||
                                                        (k + 1 < said.size() && said[k + 1].text == ",")))
                    listed_assumptions_.insert(normalize_word(said[k].lower));
        }
        for (std::size_t d = 0; d < index.docs.size(); ++d)
            if (index.docs[d].key == procedure.key) {
                doc_ = d;
                break;
            }
    }

    Reading run() {
        // Before the assignments, which would take "tau1 = 5 min" for a
        // value of a quantity of its own.
        numbered_ = numbered_items();
        // Before the assignments, which would take "cp = 29" of "cp = 29 +
        // 0.002 T" for a value of its own.
        polynomial_coefficients();
        // Before the assignments and the free numbers, which would take the
        // coefficients of "G(s) = 2/(5s + 1)" for values of their own.
        transfer_expression();
        // Before the assignments, which would take the "y = 2" of the line
        // "y = 2x" for a value of a quantity of its own.
        written_linear_laws();
        if (tokens_.size() > 2) explicit_assignments();
        place_linear_laws();
        if (tokens_.size() > 2) symbols_written_before_values();
        values_changed_by_words();
        values_withdrawn_by_corrections();
        std::vector<ListCandidate> candidates = list_candidates();
        place_lists(std::move(candidates));
        // Before the free numbers, which the stream said to carry no solute
        // would otherwise be a rival input for ("entering gas 5 mol%
        // solute, pure solvent").
        solute_free_streams();
        place_numbers();
        // A value left over may be the very share said to be none ("pure
        // solvent, solvent 0.1 mol% solute"): the zero is then no sure one.
        if (reading_.unread > 0)
            for (const std::string& symbol : solute_free_)
                if (!unsure_.contains(symbol)) values_.erase(symbol);
        counts_in_words();
        place_expression_values();
        conductance_of_coefficient_and_area();
        values_named_by_leftovers();
        values_given_again();
        end_of_asked_time_left_over();
        reference_states_under_asked_symbol();
        states_written_with_result();
        values_doubted_by_marks();
        values_beside_conventions();
        pressures_in_bare_psi();
        values_written_with_operators();
        symbols_redefined_later();
        check_mistyped_prefixes();
        check_implausible_values();
        check_reaction_faster_than_mixing();
        check_liquid_specific_heat_per_fahrenheit();
        check_implausible_pairs();
        check_units_cut_short();
        check_volume_change_against_feed();
        volume_change_of_written_feed();
        conversion_from_share_of_a();
        read_choices();
        check_antoine_offsets();
        read_changed_controller();
        read_formula_words();
        read_formula_names_as_choices();
        read_labelled_cases();
        check_list_units();
        check_implausible_lists();
        check_antoine_temperature();
        check_below_any_liquid();
        check_heat_capacity_growth();
        check_sensible_heat_range();
        check_fraction_bases();
        check_list_orders();
        check_paired_lists();
        check_list_meanings();
        close_inputs();
        read_asked_target();
        component_numbers_of_target();
        told_by_kind_alone();
        check_asked_unit();
        check_reading_asked();
        check_unit_asked_after_data();
        foreign_words();
        sibling_capabilities();
        question_after_clause();
        AskedPhrase asked = asked_quantity();
        check_asked_symbols(asked);
        check_asked_result(asked);
        check_asked_ratio(asked);
        check_asked_sign_word(asked);
        check_asked_axes(asked);
        check_asked_vocabulary(asked);
        check_of_words(asked);
        check_also_asked(asked);
        check_asked_moment(asked);
        check_asked_expression(asked);
        check_asked_as_derived(asked);
        check_asked_list(asked);
        check_asked_basis(asked);
        check_asked_per_basis();
        check_asked_rounding();
        check_asked_case(asked);
        check_asked_additions(asked);
        check_asked_over(asked);
        check_asked_amount();
        check_broken_assumptions();
        check_named_substance();
        restated_values(asked);
        named_value_cases(asked);
        asked_substance(asked);
        contrary_qualifiers(asked);
        theoretical_air(asked);
        bare_qualifier(asked);
        asked_across_other(asked);
        asked_of_other_stream(asked);
        asked_for_other_item();
        asked_about_other_case();
        asked_about_other_year();
        asked_time_offset();
        stated_log_form();
        joined_own_ask();
        appended_ask();
        asked_uncertainty();
        appended_judgement();
        asked_share();
        asked_at_start();
        changed_parts();
        temperature_written_in_symbols();
        std::vector<bool> taken_back(tokens_.size(), false);
        for (const std::size_t k : reading_.taken_back)
            if (k < taken_back.size()) taken_back[k] = true;
        if (std::optional<ConditionDoubt> condition =
                stated_condition_doubt({procedure_, tokens_, unit_text_, placed_, values_, target_output(),
                                        &set_aside_at_, &read_as_value_, &taken_back})) {
            for (const std::string& symbol : condition->symbols) leave_empty(symbol);
            doubt(std::move(condition->text));
        }
        if (reading_.doubt.empty() && reading_.needs.empty() && reading_.unread == 0) unknown_words();
        if (reading_.doubt.empty() && doc_) closing_qualifiers();
        if (reading_.doubt.empty()) stated_forms();
        if (reading_.doubt.empty() && doc_) mixture_of_pure();
        if (reading_.doubt.empty() && doc_) negated_words();
        return std::move(reading_);
    }

private:
    // ---- shared terms

    std::optional<units::Dim> kind_dim(const pack::InputSpec& input) const {
        auto it = package_.kinds.find(input.kind);
        if (it == package_.kinds.end() || is_dimensionless(it->second.dim)) return std::nullopt;
        return it->second.dim;
    }

    // The dimension of an output's quantity kind; all zero for a kind that
    // is dimensionless or not declared.
    units::Dim output_dim(const pack::OutputSpec& output) const {
        auto it = package_.kinds.find(output.kind);
        return it == package_.kinds.end() ? units::Dim{} : it->second.dim;
    }

    bool distinctive(std::string_view word) const {
        auto it = index_.term_weights.find(word);
        return it != index_.term_weights.end() && it->second >= threshold_;
    }

    // The tokens of a percent after a value: "%", "percent", "per cent",
    // "mole percent".
    std::size_t percent_width(std::size_t position) const {
        const std::size_t next = position + 1;
        if (next >= tokens_.size()) return 0;
        if (tokens_[next].text == "%" || tokens_[next].lower == "percent") return 1;
        if (tokens_[next].lower == "per" && next + 1 < tokens_.size() && tokens_[next + 1].lower == "cent") return 2;
        return mole_percent_width(next);
    }

    // "5 mole percent", "40 mol per cent", "98 mol%": a share of the moles,
    // a percent all the same, never the bare number (nor an amount in mol).
    std::size_t mole_percent_width(std::size_t next) const {
        if (tokens_[next].lower != "mole" && tokens_[next].lower != "mol") return 0;
        if (next + 1 < tokens_.size() && tokens_[next + 1].text == "%") return 2;
        if (next + 1 < tokens_.size() && tokens_[next + 1].lower == "percent") return 2;
        if (next + 2 < tokens_.size() && tokens_[next + 1].lower == "per" && tokens_[next + 2].lower == "cent")
            return 3;
        return 0;
    }

    bool percent_after(std::size_t position) const { return percent_width(position) > 0; }

    bool per_mille_after(std::size_t position) const {
        return position + 1 < tokens_.size() && tokens_[position + 1].text == "\u2030";
    }

    // "%/%" is a ratio of percents: a plain number, no percent of it.
    bool percent_per_percent(std::size_t position) const {
        return position + 3 < tokens_.size() && tokens_[position + 1].text == "%" &&
            tokens_[position + 2].text == "/" && tokens_[position + 3].text == "%";
    }

    // A percent is a share: read as a fraction only for an input that is one.
    static bool takes_fraction(const pack::InputSpec& input) {
        static constexpr std::array<std::string_view, 7> shares = {"fraction", "conversion", "efficiency", "porosity",
                                                                   "voidage",  "recovery",   "percent"};
        const std::string meaning = py::lower_text(input.meaning);
        return std::any_of(shares.begin(), shares.end(),
                           [&](std::string_view w) { return meaning.find(w) != std::string::npos; });
    }

    // "120% theoretical air", "150 % of the stoichiometric air": the air
    // supplied as a share of the theoretical, not the excess over it.
    bool of_theoretical(std::size_t position, std::size_t trailing) const {
        std::size_t k = position + 1 + trailing;
        for (std::size_t seen = 0; k < tokens_.size() && seen < 3; ++k, ++seen) {
            const std::string& w = tokens_[k].lower;
            if (w == "theoretical" || w == "stoichiometric" || w == "theoretically") return true;
            if (w != "of" && w != "the") return false;
        }
        return false;
    }

    // The feed quality of a column is, for a feed between its bubble and dew
    // points, the liquid share of its moles.
    static bool feed_quality(const pack::InputSpec& input) {
        return py::lower_text(input.meaning).starts_with("feed quality");
    }

    // "a feed that is 60% liquid", "the feed is 30 % vaporised", "30 %
    // vapour feed", "60% vapour (by moles)": the liquid share of the feed,
    // read as its quality. Only where the phase word follows the percent at
    // once and the feed is the stream of the clause: a share by mass or by
    // volume is another number, "60 % liquid holdup" or "30 % vapour
    // recovery" is no phase split, and a clause that also names the
    // distillate or the reflux may speak of them.
    // Gives the share and where the phase word stands.
    std::optional<std::pair<double, std::size_t>> liquid_share_of_feed(std::size_t position,
                                                                       std::size_t trailing) const {
        const double percent = tokens_[position].number;
        if (!(percent >= 0.0 && percent <= 100.0)) return std::nullopt;
        std::size_t k = position + 1 + trailing;
        if (k >= tokens_.size() || tokens_[k].kind != TokenKind::Word) return std::nullopt;
        static constexpr std::array<std::string_view, 7> vapour = {
            "vapour", "vapor", "vaporised", "vaporized", "vapourised", "vapourized", "vaporous"};
        const std::size_t phase_at = k;
        const std::string& phase = tokens_[k].lower;
        bool liquid = false;
        if (phase == "liquid")
            liquid = true;
        else if (std::find(vapour.begin(), vapour.end(), phase) == vapour.end())
            return std::nullopt;
        ++k;
        // "(by moles)", "by mole": the basis q is of; any other basis is not.
        const bool bracket = k < tokens_.size() && tokens_[k].text == "(";
        const std::size_t by = bracket ? k + 1 : k;
        if (by < tokens_.size() && tokens_[by].lower == "by") {
            if (by + 1 >= tokens_.size()) return std::nullopt;
            const std::string& basis = tokens_[by + 1].lower;
            if (basis != "moles" && basis != "mole" && basis != "mol") return std::nullopt;
            k = by + 2;
            if (bracket) {
                if (k >= tokens_.size() || tokens_[k].text != ")") return std::nullopt;
                ++k;
            }
        } else if (bracket) {
            return std::nullopt;
        }
        const auto clause_end = [&](std::size_t i) {
            static constexpr std::array<std::string_view, 6> ends = {",", ";", ".", "?", "!", ":"};
            return std::find(ends.begin(), ends.end(), tokens_[i].text) != ends.end();
        };
        bool feed = false;
        if (k < tokens_.size() && !clause_end(k)) {
            const std::string& next = tokens_[k].lower;
            if (next == "feed")
                feed = true;
            else if (next != "with" && next != "and")
                return std::nullopt;
        }
        static constexpr std::array<std::string_view, 9> other_streams = {
            "distillate", "reflux", "bottoms", "bottom", "product", "products", "boilup", "overhead", "condensate"};
        const auto other_stream = [&](std::size_t i) {
            return std::find(other_streams.begin(), other_streams.end(), normalize_word(tokens_[i].lower)) !=
                other_streams.end();
        };
        for (std::size_t i = position; i-- > 0 && !clause_end(i);) {
            if (other_stream(i)) return std::nullopt;
            if (tokens_[i].lower == "feed") feed = true;
        }
        for (std::size_t i = k; i < tokens_.size() && !clause_end(i); ++i)
            if (other_stream(i)) return std::nullopt;
        if (!feed) return std::nullopt;
        return std::pair{(liquid ? percent : 100.0 - percent) / 100.0, phase_at};
    }

    // "burnt with 120 % air", "120 % of the air", "air at 120 %": a percent
    // of the air itself is by custom the air supplied as a share of the
    // theoretical, not the excess over it ("20 % excess air" stays an
    // excess). Read only after a percent.
    bool of_air(std::size_t position, std::size_t trailing) const {
        std::size_t k = position + 1 + trailing;
        for (std::size_t seen = 0; k < tokens_.size() && seen < 3; ++k, ++seen) {
            const std::string& w = tokens_[k].lower;
            if (w == "air") return true;
            if (w != "of" && w != "the") break;
        }
        // "air at 120 %", "air supplied at 120 %", but not "excess air at 20 %".
        if (position < 2 || tokens_[position - 1].lower != "at") return false;
        std::size_t a = position - 2;
        if (tokens_[a].lower == "supplied" || tokens_[a].lower == "fed") {
            if (a == 0) return false;
            --a;
        }
        return tokens_[a].lower == "air" && (a == 0 || tokens_[a - 1].lower != "excess");
    }

    // The excess over the theoretical amount from a percent of it: 120% of
    // the theoretical air is 20% excess, the hundred taken off before the
    // division so that 110% shows as 0.1. A bare "20 % air" below the
    // whole may as well be a loosely written excess: a doubt.
    std::optional<engine::InputValue> excess_of_share(std::size_t position, bool bare_air) {
        const double percent = tokens_[position].number;
        if (bare_air && percent < 100.0) {
            doubt("the question gives " + tokens_[position].text +
                  " % air, which may be the excess air or the air as a share of the theoretical");
            return std::nullopt;
        }
        return engine::InputValue{engine::InputValue::Float{(percent - 100.0) / 100.0}};
    }

    // A word that opens a sentence or a clause after a colon is written
    // with a capital whatever it is.
    bool sentence_start(std::size_t i) const {
        if (i == 0) return true;
        const QuestionToken& before = tokens_[i - 1];
        return before.kind == TokenKind::Punct && std::string_view(".?!:;").find(before.text) != std::string_view::npos;
    }

    bool in_doc(std::string_view word) const { return in_word_sets(index_.docs, *doc_, word); }

    // "for a first-order reaction", "the reaction time": a capability that
    // takes a reaction's rate constant computes for that reaction, whether
    // or not its own texts write the word.
    bool reaction_of_own_kinetics(std::string_view word) const {
        return word == "reaction" &&
            std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(),
                        [](const pack::InputSpec& in) { return in.kind.ends_with("rate_constant"); });
    }

    // The actions of a controller type that the capability's name writes in
    // letters, spelt out: a "P-controlled process" is under proportional
    // control, a "PI loop" has proportional and integral action. A question
    // may write either form of the name.
    bool spells_own_controller(std::string_view word) const {
        for (const QuestionToken& token : tokenize(procedure_.name)) {
            if (token.kind != TokenKind::Word) continue;
            for (std::string_view letters : split(token.text, '-')) {
                if (letters != "P" && letters != "PI" && letters != "PD" && letters != "PID") continue;
                if ((word == "proportional" && letters.find('P') != std::string_view::npos) ||
                    (word == "integral" && letters.find('I') != std::string_view::npos) ||
                    (word == "derivative" && letters.find('D') != std::string_view::npos))
                    return true;
            }
        }
        return false;
    }

    // Whether the word at i follows a form of "be" after the words that name
    // the asked result, in the clause a question word opens ("What volume is
    // needed?"): it is said of that result, not a further quantity. After a
    // symbol ("What volume V is needed?") the symbol, not words, names what
    // is asked, and a symbol may be an input as well.
    bool asked_predicate(std::size_t i) const {
        static constexpr std::array<std::string_view, 4> be = {"is", "are", "be", "was"};
        if (i < 2 || std::find(be.begin(), be.end(), tokens_[i - 1].lower) == be.end()) return false;
        const QuestionToken& named = tokens_[i - 2];
        if (named.kind != TokenKind::Word || is_stop_word(named.lower) ||
            own_symbols_.contains(normalize_word(named.lower)))
            return false;
        const auto [start, end] = question_span(tokens_);
        return start < i && i < end && tokens_[start].kind == TokenKind::Word && is_question_word(tokens_[start].lower);
    }

    // "Required volume?", "the time needed for 90 % conversion": the need
    // said right before or after the
    // words that name the asked result is the asking itself. Only where
    // every word between names that result and the need ends the clause or
    // leads to what the result is for ("to", "for").
    bool need_of_asked_result(std::size_t i) const {
        const pack::OutputSpec* output = answered_output();
        if (!output) return false;
        const auto names_result = [&](std::size_t k) {
            const QuestionToken& t = tokens_[k];
            if (t.kind != TokenKind::Word || unit_text_[k]) return false;
            if (t.text == output->symbol) return true;
            return !is_stop_word(t.lower) && word_set_contains(output->meaning, normalize_word(t.lower));
        };
        const auto ends_or_leads = [&](std::size_t k) {
            if (k >= tokens_.size()) return true;
            const std::string& t = tokens_[k].lower;
            return t == "?" || t == "." || t == "to" || t == "for";
        };
        // "Required reactor volume?"
        std::size_t k = i + 1;
        while (k < tokens_.size() && names_result(k)) ++k;
        if (k > i + 1 && ends_or_leads(k)) return true;
        // "the time required to reach", "the time needed for"; a need
        // right after a name that ends the clause may be part of it ("NPSH
        // required"), and one said of a symbol ("What volume V is needed?")
        // may be of an input the question's other reading takes.
        if (i == 0 || !names_result(i - 1) || tokens_[i - 1].text == output->symbol) return false;
        return i + 1 < tokens_.size() && (tokens_[i + 1].lower == "to" || tokens_[i + 1].lower == "for");
    }

    // "a second-order reaction", "the reaction time": the reaction named as
    // what is run. A rate, heat or extent "of reaction" or a "reaction rate"
    // is another quantity of it (a k on the rate of reaction is on another
    // basis than A's).
    bool reaction_as_setting(std::size_t i) const {
        std::size_t before = i;
        while (before > 0 && (tokens_[before - 1].lower == "the" || tokens_[before - 1].lower == "a")) --before;
        if (before > 0 && tokens_[before - 1].lower == "of") return false;
        return i + 1 >= tokens_.size() || !tokens_[i + 1].lower.starts_with("rate");
    }

    // The words of the capability's name split at hyphens, in order; an
    // empty piece stands where punctuation breaks the row.
    std::vector<std::string> name_pieces() const {
        std::vector<std::string> pieces;
        for (const QuestionToken& token : tokenize(procedure_.name)) {
            if (token.kind != TokenKind::Word) {
                pieces.emplace_back();
                continue;
            }
            for (const std::string& piece : hyphen_pieces(token.lower))
                if (!piece.empty()) pieces.push_back(piece);
        }
        return pieces;
    }

    // Where a run of pieces of the name, in a row, has the letters of an
    // acronym (lower case) as its initials.
    static std::vector<std::size_t> runs_spelling(std::string_view acronym, const std::vector<std::string>& pieces) {
        std::vector<std::size_t> starts;
        for (std::size_t start = 0; start + acronym.size() <= pieces.size(); ++start) {
            std::size_t n = 0;
            while (n < acronym.size() && !pieces[start + n].empty() && pieces[start + n].front() == acronym[n]) ++n;
            if (n == acronym.size()) starts.push_back(start);
        }
        return starts;
    }

    // "PFR" for a capability named "Plug-flow reactor ...": an acronym whose
    // letters are the initials of words its name writes in a row is the
    // name's own short form, however its texts never write the acronym.
    bool name_initials(std::string_view acronym) const {
        // Two letters match the initials of too many word pairs ("CO", "conversion of").
        return acronym.size() >= 3 && !runs_spelling(acronym, name_pieces()).empty();
    }

    // Whether the word at i stands in a phrase of the capability's own
    // assumptions ("Pulse tracer test", "assuming perfect mixing"): the
    // question restates the setting the capability models. One word alone
    // may qualify it otherwise ("virial truncated after C").
    bool restates_assumption(std::size_t i) const {
        const auto word = [&](std::size_t k) {
            return tokens_[k].kind == TokenKind::Word && !unit_text_[k];
        };
        const auto pair = [&](std::size_t a) {
            return assumed_.contains(normalize_word(tokens_[a].lower) + " " + normalize_word(tokens_[a + 1].lower));
        };
        if (!word(i)) return false;
        if ((i > 0 && word(i - 1) && pair(i - 1)) || (i + 1 < tokens_.size() && word(i + 1) && pair(i))) return true;
        // "an isobaric PFR": a word no capability reads, written whole, that
        // the assumptions list as a condition of their own restates it; a
        // word some capability reads may name another setting ("total").
        const std::string& lower = tokens_[i].lower;
        const std::string w = normalize_word(lower);
        return lower.find('-') == std::string::npos && unicode::length(w) >= 5 && listed_assumptions_.contains(w) &&
            !index_.term_weights.contains(w);
    }

    void doubt(std::string text) { reading_.doubt.push_back(std::move(text)); }

    // A doubt about the value an input took: the form leaves that input
    // empty, since a person who completes it would compute with a guess.
    void doubt_value(const std::string& symbol, std::string text) {
        unsure_.insert(symbol);
        doubt(std::move(text));
    }

    // An input whose value a doubt made unsure after the form was filled:
    // the form leaves it empty, as for a doubt found while placing it.
    void leave_empty(const std::string& symbol) {
        unsure_.insert(symbol);
        const auto it = std::find_if(reading_.inputs.begin(), reading_.inputs.end(),
                                     [&](const auto& input) { return input.first == symbol; });
        if (it == reading_.inputs.end()) return;
        reading_.inputs.erase(it);
        for (const pack::InputSpec& input : procedure_.inputs)
            if (input.symbol == symbol && input.required) reading_.needs.push_back(symbol);
    }

    // ---- explicit assignments

    // A number that goes on past its token: "0,35" (a decimal comma or a
    // thousands separator), "1.5×10^-2" or "1.5·10⁻²" (a power of ten). Read
    // as the first token alone it would be another value.
    std::optional<std::string> number_written_on(std::size_t at) const {
        if (tokens_[at].kind != TokenKind::Number) return std::nullopt;
        if (thousands_point(tokens_[at])) return "with a point that may group thousands";
        if (at + 1 < tokens_.size() && !tokens_[at + 1].space_before && tokens_[at + 1].kind == TokenKind::Punct &&
            numeric_sign(tokens_[at + 1].text))
            return "with '" + tokens_[at + 1].text + "' after its digits";
        if (at + 2 >= tokens_.size()) return std::nullopt;
        // "1/0", "3/4" where no fraction is read: the numerator is no value.
        if (tokens_[at + 1].text == "/" && !tokens_[at + 1].space_before && !tokens_[at + 2].space_before &&
            tokens_[at + 2].kind == TokenKind::Number)
            return "as a fraction";
        // "0.025 1/yr * 12": arithmetic after the value and its unit.
        if (const std::optional<UnitReading> unit = read_unit_text(tokens_, at)) {
            const std::size_t k = at + unit->count + 1;
            if (k + 1 < tokens_.size() && tokens_[k + 1].kind == TokenKind::Number &&
                (tokens_[k].text == "*" || tokens_[k].text == "\u00D7" || tokens_[k].text == "\u00B7" ||
                 tokens_[k].text == "/" || tokens_[k].text == "+"))
                return "with arithmetic after its unit";
        }
        const QuestionToken& sign = tokens_[at + 1];
        const QuestionToken& next = tokens_[at + 2];
        if (sign.space_before || next.space_before) {
            // "1.5 × 10^-2" with spaces is a power of ten too.
            if (next.kind == TokenKind::Number && next.text == "10" &&
                (sign.text == "\u00D7" || sign.text == "\u00B7" || sign.text == "*" || sign.lower == "x"))
                return "as a power of ten";
            // "m = 4 / 5": a fraction with spaces.
            if (sign.text == "/" && next.kind == TokenKind::Number) return "as a fraction";
            return std::nullopt;
        }
        // "1,000" may be one or a thousand; "0,4" may be a decimal or two
        // values typed close. The tokens read the comma where the question
        // tells which.
        if (sign.text == "," && next.kind == TokenKind::Number) {
            const bool groups = next.text.size() == 3 && tokens_[at].text.size() <= 3 &&
                tokens_[at].text.front() >= '1' && tokens_[at].text.front() <= '9';
            return groups ? "with a comma that may be a decimal comma or a thousands separator"
                          : "with a comma that may be a decimal comma or part two values";
        }
        // "0:10": hours and minutes or minutes and seconds; the tokens read
        // a clock only where it says which.
        if (sign.text == ":" && next.kind == TokenKind::Number && next.text.size() == 2 &&
            std::all_of(next.text.begin(), next.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return "as a clock time that may be hours and minutes or minutes and seconds";
        // "1'730.63": an apostrophe that groups thousands.
        if (sign.text == "'" && next.kind == TokenKind::Number) return "with an apostrophe in it";
        if ((sign.text == "\u00D7" || sign.text == "\u00B7" || sign.text == "*" || sign.lower == "x") &&
            next.kind == TokenKind::Number && next.text.starts_with("10"))
            return "as a power of ten";
        return std::nullopt;
    }

    // Where a number that goes on past its token ends: "2,5 mm" and
    // "0:10" are one value, so the digits after the comma or colon are no
    // value of their own ("5 mm").
    std::size_t written_on_end(std::size_t at) const {
        std::size_t k = at + 1;
        while (k + 1 < tokens_.size() && !tokens_[k].space_before && !tokens_[k + 1].space_before &&
               (tokens_[k].text == "," || tokens_[k].text == ":" || tokens_[k].text == "'") &&
               tokens_[k + 1].kind == TokenKind::Number)
            k += 2;
        return k;
    }

    // "5.000 kg": the point may group thousands (5000) or close the digits
    // (5); the zeros after it say nothing of which.
    static bool thousands_point(const QuestionToken& token) {
        std::string_view text = token.text;
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
        const std::size_t point = text.find('.');
        return point != std::string_view::npos && point >= 1 && point <= 3 && text.front() != '0' &&
            text.substr(point) == ".000";
    }

    // A sign glued to digits that the tokens do not read as part of the
    // number: "5⅓", "5²", "10⁻" alone.
    static bool numeric_sign(std::string_view text) {
        const std::u32string chars = unicode::decode(text);
        if (chars.size() != 1) return false;
        const char32_t c = chars.front();
        if (c == 0x207A || c == 0x207B || c == 0x2044) return true;
        if (c < 0x80) return false;
        const int8_t type = u_charType(static_cast<UChar32>(c));
        return type == U_OTHER_NUMBER || type == U_LETTER_NUMBER;
    }

    // Where a number written in groups of three after a space ends ("1 730.63",
    // "−60 000"): at + 1 past the last group, else 0. Whether the space
    // groups thousands or parts two values is a guess either way.
    std::size_t spaced_groups_end(std::size_t at) const {
        const QuestionToken& first = tokens_[at];
        if (first.kind != TokenKind::Number) return 0;
        std::string_view lead = first.text;
        if (!lead.empty() && (lead.front() == '-' || lead.front() == '+')) lead.remove_prefix(1);
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (lead.empty() || lead.size() > 3 || !std::all_of(lead.begin(), lead.end(), digit)) return 0;
        std::size_t k = at + 1;
        while (k < tokens_.size() && tokens_[k].kind == TokenKind::Number && tokens_[k].space_before) {
            const std::string_view group = tokens_[k].text;
            if (group.size() < 3 || !std::all_of(group.begin(), group.begin() + 3, digit)) break;
            const std::string_view rest = group.substr(3);
            const bool point = !rest.empty() && rest.front() == '.' &&
                std::all_of(rest.begin() + 1, rest.end(), digit) && rest.size() > 1;
            if (!rest.empty() && !point) break;
            ++k;
            if (point) break;
        }
        return k > at + 1 ? k : 0;
    }

    // Where a mistyped number ends: "0.0.01", "2..5", ".3.99" (digits that
    // run on into a second or a stray point), "1 .5" and "0. 5" (decimals
    // after a space), "0.29 75" (decimals split by a space) and "Kc = 1 0"
    // (a lone digit group after a space, where no
    // unit and no list follow): at + 1 past its last part, else 0. Its
    // leading part alone would be another value.
    std::size_t malformed_number_end(std::size_t at) const {
        const QuestionToken& first = tokens_[at];
        if (first.kind != TokenKind::Number || first.commas_read) return 0;
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        const auto digits = [&](std::string_view text) {
            return !text.empty() && std::all_of(text.begin(), text.end(), digit);
        };
        const auto decimals = [&](const QuestionToken& token) {
            return token.kind == TokenKind::Number && token.text.size() > 1 && token.text.front() == '.' &&
                digits(std::string_view(token.text).substr(1));
        };
        const std::size_t n = tokens_.size();
        std::size_t k = at + 1;
        while (k < n && !tokens_[k].space_before) {
            if (decimals(tokens_[k])) ++k;
            else if (tokens_[k].text == "." && k + 1 < n && !tokens_[k + 1].space_before && decimals(tokens_[k + 1]))
                k += 2;
            else break;
        }
        if (k > at + 1) return k;
        std::string_view lead = first.text;
        if (!lead.empty() && (lead.front() == '-' || lead.front() == '+')) lead.remove_prefix(1);
        // A digit group after a space, where a unit, a mark or the end
        // follows it; a word after it starts a sentence with a number.
        const auto group_at = [&](std::size_t g) {
            return g < n && tokens_[g].kind == TokenKind::Number && tokens_[g].space_before && digits(tokens_[g].text) &&
                (g + 1 >= n || tokens_[g + 1].kind != TokenKind::Word || read_unit_text(tokens_, g));
        };
        // "0. 95": the point typed, then a space before the decimals.
        if (digits(lead) && at + 2 < n && tokens_[at + 1].text == "." && !tokens_[at + 1].space_before &&
            group_at(at + 2))
            return at + 3;
        // "omega = 0.29 75", "k = 0.0 5 1/s": decimals broken by a space.
        const std::size_t point = lead.find('.');
        if (point != std::string_view::npos && point > 0 && digits(lead.substr(0, point)) &&
            digits(lead.substr(point + 1)) && at > 0 && tokens_[at - 1].text == "=" && !read_unit_text(tokens_, at) &&
            group_at(at + 1) &&
            (at + 2 >= n || read_unit_text(tokens_, at + 1) ||
             (tokens_[at + 2].kind != TokenKind::Number && tokens_[at + 2].text != "/" && tokens_[at + 2].text != "^")))
            return at + 2;
        if (!digits(lead) || at + 1 >= n || !tokens_[at + 1].space_before) return 0;
        const QuestionToken& next = tokens_[at + 1];
        if (decimals(next)) return at + 2;
        // "k = 2 1/h": the digits start the unit.
        const bool lone_group = at > 0 && tokens_[at - 1].text == "=" && next.kind == TokenKind::Number &&
            digits(next.text) && next.text.size() < 3 && !read_unit_text(tokens_, at) &&
            (at + 2 >= n ||
             (tokens_[at + 2].kind != TokenKind::Number && tokens_[at + 2].text != "/" && tokens_[at + 2].text != "^"));
        return lone_group ? at + 2 : 0;
    }

    // "equilibrium y = 2x" of an input whose meaning writes the same law,
    // "slope of the equilibrium line y = m x": the number written in the
    // input's place is its value. The letters must be the meaning's, in
    // their case ("Y = 2X" relates mole ratios, not fractions), the law must
    // end after its second letter ("y = 2x + 0.01" is no line through the
    // origin, "y = 2x^2" no line), and only words of the input's own may
    // stand before it ("operating line y = 1.4x" is another line).
    void written_linear_laws() {
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (!is_number_type(input.type) || kind_dim(input)) continue;
            const Tokens meaning = tokenize(input.meaning);
            for (std::size_t k = 0; k + 3 < meaning.size(); ++k) {
                if (meaning[k].kind != TokenKind::Word || meaning[k + 1].text != "=" ||
                    meaning[k + 2].text != input.symbol || meaning[k + 3].kind != TokenKind::Word)
                    continue;
                const std::string& over = meaning[k].text;
                const std::string& under = meaning[k + 3].text;
                for (std::size_t i = 0; i + 3 < tokens_.size(); ++i) {
                    if (used_[i] || tokens_[i].kind != TokenKind::Word || tokens_[i].text != over ||
                        tokens_[i + 1].text != "=" || tokens_[i + 2].kind != TokenKind::Number ||
                        tokens_[i + 2].commas_read || tokens_[i + 3].kind != TokenKind::Word ||
                        tokens_[i + 3].text != under)
                        continue;
                    if (i + 4 < tokens_.size()) {
                        const QuestionToken& after = tokens_[i + 4];
                        const bool ends = after.kind == TokenKind::Word
                            ? after.lower == "and" || after.lower == "with"
                            : after.kind == TokenKind::Punct && std::string_view(",.;:?!()").find(after.text) !=
                                  std::string_view::npos;
                        if (!ends) continue;
                        if (after.text == "." && i + 5 < tokens_.size() && !tokens_[i + 5].space_before) continue;
                    }
                    if (!law_words_before(i, input)) continue;
                    for (std::size_t j = i; j < i + 4; ++j) used_[j] = true;
                    linear_laws_.emplace_back(&input, i + 2);
                }
            }
        }
    }

    // "pure solvent", "clean stripping gas", "the solvent is solute-free":
    // a stream said to carry no solute has none, where the stream's word
    // names the entering stream of exactly one input that is a solute
    // fraction or ratio and no result's. The gas of an
    // absorber is named by its entering and its leaving fraction alike (the
    // "clean gas" is the one that leaves), so it says nothing; "nearly pure"
    // or "not solute-free" is no zero.
    void solute_free_streams() {
        const auto solute_share = [](const std::string& meaning) {
            const std::string lower = py::lower_text(meaning);
            return lower.find("solute") != std::string::npos &&
                (lower.find("fraction") != std::string::npos || lower.find("ratio") != std::string::npos);
        };
        const auto input_of_stream = [&](const std::string& word) -> const pack::InputSpec* {
            if (word.empty() || is_stop_word(word)) return nullptr;
            const pack::InputSpec* found = nullptr;
            std::size_t naming = 0;
            // A flow of the stream ("solute-free solvent flow") is no other
            // share of it.
            for (const pack::InputSpec& input : procedure_.inputs)
                if (solute_share(input.meaning) && content_word_set(input.meaning).contains(word)) {
                    ++naming;
                    found = &input;
                }
            for (const pack::OutputSpec& output : procedure_.outputs)
                if (content_word_set(output.meaning).contains(word)) ++naming;
            if (naming != 1 || !found || !is_number_type(found->type) || kind_dim(*found) ||
                !solute_share(found->meaning) || !content_word_set(found->meaning).contains("entering"))
                return nullptr;
            return found;
        };
        const std::size_t n = tokens_.size();
        const auto word_at = [&](std::size_t k) {
            return k < n && tokens_[k].kind == TokenKind::Word && !unit_text_[k] ? normalize_word(tokens_[k].lower)
                                                                                  : std::string();
        };
        // The tokens that say "none" starting at k: how many, else 0.
        const auto says_none = [&](std::size_t k) -> std::size_t {
            if (k >= n || tokens_[k].kind != TokenKind::Word) return 0;
            const std::string& w = tokens_[k].lower;
            if (w == "pure" || w == "clean" || w == "fresh" || w == "solute-free") return 1;
            if (w == "solute" && k + 1 < n && tokens_[k + 1].lower == "free") return 2;
            if (w == "free" && k + 2 < n && tokens_[k + 1].lower == "of" && tokens_[k + 2].lower == "solute") return 3;
            return 0;
        };
        const auto hedged = [&](std::size_t k) {
            static constexpr std::array<std::string_view, 10> hedges = {
                "not", "nearly", "almost", "essentially", "practically", "virtually", "mostly", "approximately",
                "roughly", "never"};
            // "not a pure solvent": an article between.
            if (k > 1 && (tokens_[k - 1].lower == "a" || tokens_[k - 1].lower == "an" || tokens_[k - 1].lower == "the"))
                --k;
            return k > 0 && tokens_[k - 1].kind == TokenKind::Word && is_one_word_of(tokens_[k - 1].lower, hedges);
        };
        std::map<const pack::InputSpec*, std::vector<std::pair<std::size_t, std::size_t>>> said;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t width = says_none(k);
            if (!width || hedged(k)) continue;
            // "pure solvent", "clean stripping gas".
            if (const pack::InputSpec* input = input_of_stream(word_at(k + width))) {
                said[input].emplace_back(k, k + width + 1);
                continue;
            }
            if (word_at(k + width) == "stripping")
                if (const pack::InputSpec* input = input_of_stream(word_at(k + width + 1))) {
                    said[input].emplace_back(k, k + width + 2);
                    continue;
                }
            // "the solvent is solute-free", "solvent entering clean".
            std::size_t back = k;
            if (back > 0 && is_one_word_of(tokens_[back - 1].lower,
                                           std::array<std::string_view, 4>{"is", "enters", "entering", "being"}))
                --back;
            if (back > 0)
                if (const pack::InputSpec* input = input_of_stream(word_at(back - 1)))
                    said[input].emplace_back(back - 1, k + width);
        }
        for (const auto& [input, spans] : said) {
            if (values_.contains(input->symbol)) continue;
            values_.insert_or_assign(input->symbol, engine::InputValue{engine::InputValue::Float{0.0}});
            solute_free_.insert(input->symbol);
            read_as_value_.resize(n, false);
            for (const auto& [from, end] : spans)
                for (std::size_t j = from; j < end && j < n; ++j) read_as_value_[j] = true;
        }
    }

    // The words right before a law written for the input, back to a mark
    // or an "and": its own words ("equilibrium line"), "linear", or words
    // that only link.
    bool law_words_before(std::size_t at, const pack::InputSpec& input) const {
        const WordSet own = content_word_set(input.meaning);
        for (std::size_t k = at; k-- > 0;) {
            const QuestionToken& token = tokens_[k];
            if (token.kind != TokenKind::Word) return token.kind == TokenKind::Punct;
            if (token.lower == "and") return true;
            const std::string w = normalize_word(token.lower);
            if (is_stop_word(token.lower) || is_stop_word(w) || own.contains(w) || w == "linear") continue;
            return false;
        }
        return true;
    }

    void place_linear_laws() {
        for (const auto& [input, at] : linear_laws_) {
            const engine::InputValue value{engine::InputValue::Float{tokens_[at].number}};
            // "y = 2 x (m = 2)": the same value under its symbol again says
            // nothing new; another one leaves which holds unsure.
            if (const auto stated = values_.find(input->symbol); stated != values_.end()) {
                if (!(stated->second == value)) doubt_value(input->symbol, input->symbol + " is given twice");
                continue;
            }
            values_.insert_or_assign(input->symbol, value);
            placed_.push_back({input->symbol, at});
        }
    }

    // Marks a number's tokens and the unit after them as read: a value the
    // reader doubts is no free value for another input either.
    void use_value_tokens(std::size_t from, std::size_t end) {
        for (std::size_t k = from; k < end; ++k) used_[k] = true;
        if (end == 0) return;
        if (const std::optional<UnitReading> unit = read_unit_text(tokens_, end - 1))
            for (std::size_t k = end; k < end + unit->count && k < tokens_.size(); ++k) used_[k] = true;
    }

    // "T2 = T1 + 200 K", "T = Tc − 193.6 K": a value written against
    // another; where the number ends, else 0.
    std::size_t expression_end(std::size_t at) const {
        if (at + 2 < tokens_.size() && tokens_[at].kind == TokenKind::Number &&
            tokens_[at + 1].kind == TokenKind::Punct &&
            (tokens_[at + 1].text == "-" || tokens_[at + 1].text == "+" || tokens_[at + 1].text == "*" ||
             tokens_[at + 1].text == "\u2212" || tokens_[at + 1].text == "\u00D7") &&
            tokens_[at + 2].kind == TokenKind::Number)
            return at + 3; // "xB = 1 - 0.95": a sum to work out, not the first number
        if (tokens_[at].kind != TokenKind::Word || at + 1 >= tokens_.size()) return 0;
        const QuestionToken& next = tokens_[at + 1];
        if (next.kind == TokenKind::Number && (next.text.front() == '-' || next.text.front() == '+')) return at + 2;
        if (at + 2 < tokens_.size() && next.kind == TokenKind::Punct && next.text.size() == 1 &&
            std::string_view("+-*/").find(next.text) != std::string_view::npos &&
            tokens_[at + 2].kind == TokenKind::Number)
            return at + 3;
        return 0;
    }

    static bool is_time(const units::Dim& dim) {
        units::Dim time;
        time.exponents[units::Dim::time] = units::Rational{1, 1};
        return dim == time;
    }

    static bool is_temperature(const units::Dim& dim) {
        units::Dim temperature;
        temperature.exponents[units::Dim::temperature] = units::Rational{1, 1};
        return dim == temperature;
    }

    static bool is_pressure(const units::Dim& dim) {
        units::Dim pressure;
        pressure.exponents[units::Dim::mass] = units::Rational{1, 1};
        pressure.exponents[units::Dim::length] = units::Rational{-1, 1};
        pressure.exponents[units::Dim::time] = units::Rational{-2, 1};
        return dim == pressure;
    }

    // "t = 6 min 30 s", "L = 5 ft 6 in": a second number right after the
    // value's unit, in a unit of the same kind. Where it ends, else 0.
    std::size_t second_part_end(std::size_t at) const {
        const std::optional<UnitReading> unit = read_unit_text(tokens_, at);
        if (!unit) return 0;
        std::size_t k = at + 1 + unit->count;
        // "t = 1 yr and 6 months" is as much one value in two parts.
        if (k + 1 < tokens_.size() && tokens_[k].lower == "and") ++k;
        if (k >= tokens_.size() || tokens_[k].kind != TokenKind::Number) return 0;
        if (is_dimensionless(unit->unit.dim)) return 0;
        const std::optional<UnitReading> second = read_unit_text(tokens_, k);
        if (second && dims_equal(second->unit.dim, unit->unit.dim)) return k + 1;
        // "3 yr 6 months", "2 yr 6 mo": a part in a time word the units do
        // not read.
        if (k + 1 < tokens_.size() && is_time(unit->unit.dim) && tokens_[k + 1].kind == TokenKind::Word &&
            !assigned_symbol(k + 1) && !is_stop_word(tokens_[k + 1].lower))
            return k + 1;
        return 0;
    }

    // "6 min 30 s", "1 h 30 min": whole numbers of a larger unit and of a
    // smaller one that it holds a whole number of times, summed in the
    // smaller unit, where every step is exact; else none.
    std::optional<std::string> two_part_sum(const pack::InputSpec& input, std::size_t at) const {
        const std::optional<units::Dim> dim = kind_dim(input);
        const std::optional<UnitReading> first = read_unit_text(tokens_, at);
        if (!dim || !first || !dims_equal(first->unit.dim, *dim)) return std::nullopt;
        const std::size_t k = at + 1 + first->count;
        const std::optional<UnitReading> second = read_unit_text(tokens_, k);
        if (!second || first->unit.is_offset_unit() || second->unit.is_offset_unit()) return std::nullopt;
        const double ratio = first->unit.factor / second->unit.factor;
        const double a = tokens_[at].number;
        const double b = tokens_[k].number;
        const auto whole = [](double x) { return x >= 0.0 && x < 1e9 && x == std::trunc(x); };
        if (!whole(ratio) || ratio < 2.0 || !whole(a) || !whole(b) || b >= ratio) return std::nullopt;
        return std::to_string(static_cast<long long>(a * ratio + b)) + " " + second->text;
    }

    // "t = 18 months", "t = 24 mo": months that make whole quarters of a
    // year are that part of a year whatever the lengths of the months, so
    // the time is sure; a count of single months ("7 months") depends on
    // which months they are and stays a guess. Where it is one, its text.
    std::optional<std::string> months_value(const pack::InputSpec& input, std::size_t at) const {
        if (input.kind != "time") return std::nullopt;
        return quarter_year_months(at);
    }

    // The months at `at` in years, where they make whole quarters of a year.
    std::optional<std::string> quarter_year_months(std::size_t at) const {
        if (at + 1 >= tokens_.size() || tokens_[at].kind != TokenKind::Number ||
            tokens_[at + 1].kind != TokenKind::Word || !tokens_[at + 1].space_before)
            return std::nullopt;
        const std::string& word = tokens_[at + 1].lower;
        if (word != "month" && word != "months" && word != "mo") return std::nullopt;
        // "18 months 2 days", "2 mo/well": more is written than the months.
        if (at + 2 < tokens_.size() && !tokens_[at + 2].space_before && tokens_[at + 2].kind != TokenKind::Punct)
            return std::nullopt;
        if (at + 2 < tokens_.size() && (tokens_[at + 2].text == "/" || tokens_[at + 2].lower == "per" ||
                                        tokens_[at + 2].kind == TokenKind::Number))
            return std::nullopt;
        const double n = tokens_[at].number;
        if (n <= 0.0 || n >= 1e6 || n != std::trunc(n)) return std::nullopt;
        const auto months = static_cast<long long>(n);
        if (months % 3 != 0) return std::nullopt;
        std::string years = std::to_string(months * 100 / 12);
        while (years.size() < 3) years.insert(0, "0");
        years.insert(years.size() - 2, ".");
        while (years.ends_with('0')) years.pop_back();
        if (years.ends_with('.')) years.pop_back();
        return years + " yr";
    }

    // The name word that a family's limit value says ("exponential" for
    // "b = 0"), when the question states one.
    std::string_view said_by_value_;

    static const FamilyLimit* family_limit(const QuestionToken& name, const QuestionToken& value) {
        if (value.kind != TokenKind::Number) return nullptr;
        for (const FamilyLimit& limit : family_limits)
            if (name.text == limit.symbol && value.number == limit.value) return &limit;
        return nullptr;
    }

    // Whether a unit, or letters glued to the digits, stand right after the
    // number at `at` ("0K", "1.5k", "0 K").
    bool written_after_number(std::size_t at) const {
        const std::size_t k = at + 1;
        if (k >= tokens_.size() || tokens_[k].kind != TokenKind::Word || assigned_symbol(k)) return false;
        return !tokens_[k].space_before || read_unit_text(tokens_, at).has_value() ||
            letters_after_number(at).has_value();
    }

    // "at t = 0", "from t = 0": a time input set to zero after a word of
    // a moment, outside the asked clause.
    bool initial_moment(const pack::InputSpec& input, std::size_t i) const {
        static constexpr std::array<std::string_view, 4> moment_words = {"at", "from", "since", "after"};
        const QuestionToken& value = tokens_[i + 2];
        if (input.kind != "time" || i == 0 || tokens_[i + 1].text != "=" || value.kind != TokenKind::Number ||
            value.number != 0.0)
            return false;
        // "at t = 0K" is no moment: the unit after the zero is not a time's.
        if (const std::optional<UnitReading> unit = read_unit_text(tokens_, i + 2)) {
            const std::optional<units::Dim> dim = kind_dim(input);
            if (!dim || !dims_equal(unit->unit.dim, *dim)) return false;
        } else if (written_after_number(i + 2)) {
            return false;
        }
        // "What is the conversion at t = 0?" asks at that moment.
        // "C(t=0) = 0 mol/L": the moment a quantity is written at, inside
        // the brackets after its symbol, is no time asked or given.
        if (tokens_[i - 1].text == "(" && !tokens_[i - 1].space_before && i >= 2 &&
            tokens_[i - 2].kind == TokenKind::Word && i + 3 < tokens_.size() && tokens_[i + 3].text == ")")
            return true;
        const auto [start, end] = question_span(tokens_);
        if (i >= start && i < end) return false;
        return std::find(moment_words.begin(), moment_words.end(), tokens_[i - 1].lower) != moment_words.end();
    }

    // "C(t = 10 min)": a time set inside the brackets after a quantity's
    // symbol, outside the asked clause. Where the value and its unit end
    // (the closing bracket), else 0.
    std::size_t moment_argument_end(const pack::InputSpec& input, std::size_t i) const {
        if (input.kind != "time" || i < 2 || tokens_[i - 1].text != "(" || tokens_[i - 1].space_before ||
            tokens_[i - 2].kind != TokenKind::Word || tokens_[i + 1].text != "=" ||
            tokens_[i + 2].kind != TokenKind::Number)
            return 0;
        std::size_t close = i + 3;
        if (const std::optional<UnitReading> unit = read_unit_text(tokens_, i + 2)) close += unit->count;
        if (close >= tokens_.size() || tokens_[close].text != ")") return 0;
        const auto [start, end] = question_span(tokens_);
        if (i >= start && i < end) return 0;
        return close;
    }

    // "yB = 0.8 at z = 0 and 0.95 at z = L": a number after "and" in the
    // clause of a value goes on with that symbol's values ("0.95" is yB at
    // z = L, not an input's value). Where that number stands, else 0.
    std::size_t second_value_of(std::size_t from) const {
        for (std::size_t k = from; k + 1 < tokens_.size() && k < from + 8; ++k) {
            const QuestionToken& t = tokens_[k];
            if (t.kind == TokenKind::Punct && std::string_view(",;.?!").find(t.text) != std::string_view::npos)
                return 0;
            // Another symbol's value starts another statement, but "at z = 0"
            // says where this one holds.
            if (t.kind == TokenKind::Word && (tokens_[k + 1].text == "=" || tokens_[k + 1].text == ":") &&
                !(k > 0 && tokens_[k - 1].lower == "at"))
                return 0;
            if (t.lower == "and" && tokens_[k + 1].kind == TokenKind::Number && !used_[k + 1]) return k + 1;
        }
        return 0;
    }

    // "Tc and Pc: [..] and [..]", "A, B, C = [..], [..], [..]": symbols of
    // list inputs joined by "and" or commas, before as many lists joined the
    // same way, give the lists in the order of the names. The name nearest
    // to the first list is the last one, so the words around each list
    // alone would misplace them. Each pair holds a name's token and its
    // list's token, for the run whose first list is at `at`; else nothing.
    std::optional<std::vector<std::pair<std::size_t, std::size_t>>> joint_names_before(std::size_t at) const {
        const auto joins = [&](std::size_t k) {
            return k < tokens_.size() && (tokens_[k].lower == "and" || tokens_[k].text == ",");
        };
        if (at >= tokens_.size() || tokens_[at].kind != TokenKind::List) return std::nullopt;
        std::size_t end = at;
        if (end > 0 && (tokens_[end - 1].text == "=" || tokens_[end - 1].text == ":")) --end;
        std::vector<std::size_t> names;
        std::vector<const pack::InputSpec*> named;
        for (std::size_t k = end; k > 0;) {
            const QuestionToken& t = tokens_[k - 1];
            const pack::InputSpec* spec = t.kind == TokenKind::Word ? assigned_input(t, true) : nullptr;
            if (!spec || std::find(named.begin(), named.end(), spec) != named.end()) break;
            names.insert(names.begin(), k - 1);
            named.push_back(spec);
            if (k < 3 || !joins(k - 2)) break;
            k -= 2;
        }
        if (names.size() < 2) return std::nullopt;
        std::vector<std::size_t> lists = {at};
        while (joins(lists.back() + 1) && lists.back() + 2 < tokens_.size() &&
               tokens_[lists.back() + 2].kind == TokenKind::List)
            lists.push_back(lists.back() + 2);
        if (lists.size() != names.size()) return std::nullopt;
        std::vector<std::pair<std::size_t, std::size_t>> out;
        for (std::size_t n = 0; n < names.size(); ++n) out.push_back({names[n], lists[n]});
        return out;
    }

    // "y1, y2 = 0.02, 0.001": symbols joined by commas before as many
    // numbers joined the same way. The name nearest to the first number is
    // the last one, so the assignment alone would give it the first value;
    // the reader leaves the whole run off the form, with a doubt. Returns
    // whether the "=" after the name at `i` starts such a run.
    bool joint_numbers(std::size_t i) {
        const auto comma = [&](std::size_t k) { return k < tokens_.size() && tokens_[k].text == ","; };
        if (i < 2 || !comma(i - 1) || tokens_[i + 2].kind != TokenKind::Number) return false;
        std::vector<std::size_t> names = {i};
        while (names.front() >= 2 && comma(names.front() - 1) && tokens_[names.front() - 2].kind == TokenKind::Word &&
               !unit_text_[names.front() - 2] && assigned_input(tokens_[names.front() - 2], false))
            names.insert(names.begin(), names.front() - 2);
        // A unit may follow each number ("T1, T2 = 300 K, 350 K").
        const auto after = [&](std::size_t k) {
            const std::optional<UnitReading> unit = read_unit_text(tokens_, k);
            return k + 1 + (unit ? unit->count : 0);
        };
        std::vector<std::size_t> numbers = {i + 2};
        while (comma(after(numbers.back())) && after(numbers.back()) + 1 < tokens_.size() &&
               tokens_[after(numbers.back()) + 1].kind == TokenKind::Number && numbers.size() < names.size())
            numbers.push_back(after(numbers.back()) + 1);
        if (names.size() < 2 || numbers.size() != names.size()) return false;
        std::string symbols, values;
        for (std::size_t n = 0; n < names.size(); ++n) {
            used_[names[n]] = true;
            use_value_tokens(numbers[n], numbers[n] + 1);
            if (const pack::InputSpec* spec = assigned_input(tokens_[names[n]], false)) unsure_.insert(spec->symbol);
            symbols += (n ? ", " : "") + tokens_[names[n]].text;
            values += (n ? ", " : "") + tokens_[numbers[n]].text;
        }
        used_[i + 1] = true;
        reading_.unread += names.size();
        doubt("the values " + values + " are given to " + symbols +
              " in one assignment, which this reader does not pair");
        return true;
    }

    void explicit_assignments() {
        headed_assignments();
        for (std::size_t i = 0; i + 2 < tokens_.size(); ++i) {
            const QuestionToken& name = tokens_[i];
            // A value whose symbol has a header was read with it.
            if (used_[i + 1] || used_[i + 2]) continue;
            if (name.kind != TokenKind::Word || tokens_[i + 1].text.size() != 1 ||
                (tokens_[i + 1].text != "=" && tokens_[i + 1].text != ":"))
                continue;
            // "Antoine, mmHg/°C: 8.07131, ...": the C of a degree is a unit
            // that ends a heading, no symbol the value after it is given to.
            if (i > 0 && !name.space_before && tokens_[i - 1].text == "\u00B0") continue;
            const QuestionToken& value_token = tokens_[i + 2];
            // "PI controller: what is ..." and "PI controller: K = 2, ..." end
            // a heading; they assign nothing.
            if (tokens_[i + 1].text == ":" && value_token.kind == TokenKind::Word &&
                (is_question_word(value_token.lower) ||
                 (i + 3 < tokens_.size() && (tokens_[i + 3].text == "=" || tokens_[i + 3].text == ":"))))
                continue;
            // "Tc and Pc: [..] and [..]": the first list is the first name's;
            // the lists are placed together, in the order of their names.
            if (joint_names_before(i + 2)) continue;
            if (joint_numbers(i)) continue;
            const pack::InputSpec* input = assigned_input(name, value_token.kind == TokenKind::List);
            // "V each = 5 m3": "each" after the symbol of an input that is
            // every item's own value says that value is each item's, as
            // the input is; under an input of the whole ("V total", or a
            // single vessel's V) it stays a name of its own, left unread.
            if (!input && (name.lower == "each" || name.lower == "apiece") && i > 0 && !used_[i - 1] &&
                tokens_[i - 1].kind == TokenKind::Word && tokens_[i + 1].text == "=")
                if (const pack::InputSpec* item = own_symbol_input(tokens_[i - 1]);
                    item && is_number_type(item->type) &&
                    (word_set_contains(item->meaning, "each") || word_set_contains(item->meaning, "every"))) {
                    input = item;
                    used_[i - 1] = true;
                }
            // "τ = [...]" for taus: the name written is this input's own.
            if (input && name.text != input->symbol) own_symbols_.insert(normalize_word(name.lower));
            const FamilyLimit* limit = family_limit(name, value_token);
            // "b = 1K": a unit or letters after the exponent, which is a pure
            // number, make it no sure member of the family.
            if (limit && written_after_number(i + 2)) {
                used_[i] = used_[i + 1] = used_[i + 3] = true;
                use_value_tokens(i + 2, i + 3);
                const std::string text = name.text + " is a pure number, but " + tokens_[i + 3].text +
                    " is written after its value " + value_token.text;
                if (input) doubt_value(input->symbol, text);
                else {
                    ++reading_.unread;
                    doubt(text);
                }
                continue;
            }
            if (limit) {
                const bool named = py::lower_text(procedure_.name).find(limit->name_word) != std::string::npos;
                if (!input && named) {
                    // "b = 0" says that this is the exponential decline.
                    used_[i + 2] = true;
                    said_by_value_ = limit->name_word;
                    continue;
                }
                if (input && !named && py::lower_text(input->meaning).find(limit->family_word) != std::string::npos) {
                    used_[i + 2] = true;
                    doubt(std::string(limit->symbol) + " = " + value_token.text + " is the " +
                          std::string(limit->name_word) + " member of the family, not this capability");
                    unsure_.insert(input->symbol);
                    continue;
                }
            }
            if (!input) {
                // "coolant ΔT = 10 K": a difference of temperatures, which
                // only an input that is itself a change could take. ("ΔH =
                // ..." is a quantity of its own, placed by its words.)
                const std::optional<UnitReading> unit =
                    value_token.kind == TokenKind::Number ? read_unit_text(tokens_, i + 2) : std::nullopt;
                if (difference_name(name) && tokens_[i + 1].text == "=" && unit && is_temperature(unit->unit.dim) &&
                    std::none_of(procedure_.inputs.begin(), procedure_.inputs.end(), [](const pack::InputSpec& other) {
                        return label_is_change(input_label_words(other));
                    })) {
                    used_[i] = used_[i + 1] = true;
                    use_value_tokens(i + 2, i + 3);
                    ++reading_.unread;
                    doubt("the question gives a temperature difference " + name.text + " = " + value_token.text + " " +
                          unit->text + ", not a temperature");
                    continue;
                }
                // A value given under a name of its own ("xW = [...]", "g =
                // [[...]]", "measurements = [...]") is that quantity's: no
                // input of another name may take it, unless the name is a
                // word of what an input is. A colon may end a heading
                // instead ("CSTR: 2 m^3 reactor").
                const bool own_name = tokens_[i + 1].text == "=" && !names_an_input(name);
                if ((index_.symbols.contains(name.lower) || own_name) &&
                    (value_token.kind == TokenKind::Number || value_token.kind == TokenKind::List)) {
                    used_[i + 2] = true;
                    ++reading_.unread;
                    leftovers_.push_back({i + 2, i});
                    if (const std::size_t more = second_value_of(i + 3)) {
                        use_value_tokens(more, more + 1);
                        ++reading_.unread;
                    }
                }
                continue;
            }
            // "At t = 0 the liquid is at 20 degC", "stepped by 5 at t = 0":
            // the moment the story starts from, not the time the capability
            // computes at. The asked time ("after 2 h") is read elsewhere.
            if (initial_moment(*input, i)) {
                used_[i] = used_[i + 1] = true;
                use_value_tokens(i + 2, i + 3);
                continue;
            }
            // "C(t = 10 min) = 0.2 mol/L": the moment a stated value holds
            // at, not the time the question asks at ("What is C(t = 30
            // min)?" asks at it).
            if (const std::size_t close = moment_argument_end(*input, i)) {
                used_[i] = used_[i + 1] = true;
                use_value_tokens(i + 2, close);
                ++reading_.unread;
                doubt("the question gives " + tokens_[i - 2].text + " at " + name.text + " = " + value_token.text +
                      (close > i + 3 ? " " + tokens_[i + 3].text : std::string()) +
                      ", a moment its value holds at, not the time asked");
                continue;
            }
            // "K = [16.85, 7.42] × 10⁻¹": a factor after the list.
            if (value_token.kind == TokenKind::List && i + 4 < tokens_.size() && times_sign(tokens_[i + 3]) &&
                tokens_[i + 4].kind == TokenKind::Number) {
                used_[i] = used_[i + 1] = used_[i + 3] = true;
                use_value_tokens(i + 2, i + 5);
                doubt_value(input->symbol,
                            "the list of " + input->symbol +
                                " is written with a factor after it, which this reader does not read");
                continue;
            }
            // "k = 0.0.01 1/s": a mistyped number, whose leading part is
            // no sure value.
            if (const std::size_t end = malformed_number_end(i + 2)) {
                used_[i] = used_[i + 1] = true;
                use_value_tokens(i + 2, end);
                doubt_value(input->symbol,
                            "the value '" + written_text(i + 2, end) + "' is not a number this reader can read");
                continue;
            }
            if (is_number_type(input->type)) {
                std::string form;
                std::size_t end = 0;
                if ((end = spaced_groups_end(i + 2))) form = "with spaces between its digits";
                else if ((end = expression_end(i + 2))) form = "against another value";
                else if ((end = second_part_end(i + 2))) form = "in two parts";
                if (end) {
                    used_[i] = used_[i + 1] = true;
                    use_value_tokens(i + 2, end);
                    if (form == "in two parts") {
                        if (std::optional<std::string> sum = two_part_sum(*input, i + 2)) {
                            if (values_.contains(input->symbol))
                                doubt_value(input->symbol, input->symbol + " is given twice");
                            values_.insert_or_assign(input->symbol, engine::InputValue{engine::InputValue::Str{*sum}});
                            placed_.push_back({input->symbol, i + 2});
                            qualified_value(*input, i + 2);
                            continue;
                        }
                    }
                    doubt_value(input->symbol,
                                "the value of " + input->symbol + " is written " + form +
                                    ", which this reader does not read");
                    continue;
                }
            }
            // "T = 452/500 K": two numbers over a slash before a unit are two
            // values or a quotient in that unit; either is a guess.
            if (is_number_type(input->type) && i + 4 < tokens_.size() && value_token.kind == TokenKind::Number &&
                tokens_[i + 3].text == "/" && tokens_[i + 4].kind == TokenKind::Number &&
                !tokens_[i + 3].space_before && !tokens_[i + 4].space_before && read_unit_text(tokens_, i + 4)) {
                used_[i] = used_[i + 1] = used_[i + 3] = true;
                use_value_tokens(i + 2, i + 3);
                use_value_tokens(i + 4, i + 5);
                doubt_value(input->symbol,
                            "the value of " + input->symbol +
                                " is written as two numbers over a slash, which this reader does not read");
                continue;
            }
            if (is_number_type(input->type))
                if (const auto worded = worded_number(i + 2)) {
                    for (std::size_t k = i; k < worded->first; ++k) used_[k] = true;
                    // The number is the input's all the same: the question
                    // is about it, though its value is left to the person.
                    if (std::optional<engine::InputValue> bounded = assigned_value(*input, worded->first))
                        values_.insert_or_assign(input->symbol, std::move(*bounded));
                    use_value_tokens(worded->first, worded->first + 1);
                    doubt_value(input->symbol,
                                "the question says '" + worded->second + "' before the value of " + input->symbol +
                                    ", which is not its value");
                    continue;
                }
            if (const std::optional<std::string> months = months_value(*input, i + 2)) {
                used_[i] = used_[i + 1] = used_[i + 3] = true;
                // The month word is the value's unit, not a word said of it.
                unit_text_[i + 3] = true;
                use_value_tokens(i + 2, i + 3);
                if (values_.contains(input->symbol)) doubt_value(input->symbol, input->symbol + " is given twice");
                values_.insert_or_assign(input->symbol, engine::InputValue{engine::InputValue::Str{*months}});
                placed_.push_back({input->symbol, i + 2});
                qualified_value(*input, i + 2);
                continue;
            }
            std::optional<engine::InputValue> value = assigned_value(*input, i + 2);
            // "qi = 1,000 STB/day": the digits after the comma carry the unit,
            // so the first token alone reads as no value of the input's kind.
            if (!value && value_token.kind == TokenKind::Number)
                if (const std::optional<std::string> form = number_written_on(i + 2)) {
                    used_[i] = used_[i + 1] = true;
                    use_value_tokens(i + 2, written_on_end(i + 2));
                    doubt_value(input->symbol,
                                "the value of " + input->symbol + " is written " + *form +
                                    ", which this reader does not read");
                    continue;
                }
            if (!value) {
                // "k = 80 mD": the number is k's, read or not; no other input
                // may take it.
                if (value_token.kind == TokenKind::Number || value_token.kind == TokenKind::List) {
                    if (value_token.kind == TokenKind::List && !read_list_text(value_token.text))
                        doubt("a list that is not a list of numbers");
                    used_[i + 2] = true;
                    ++reading_.unread;
                    unsure_.insert(input->symbol);
                    leftovers_.push_back({i + 2, i});
                    // "UA = 2000 W/K; UA = 1500 after fouling": a second
                    // value, read or not, leaves which one holds unsure.
                    if (values_.contains(input->symbol)) doubt_value(input->symbol, input->symbol + " is given twice");
                }
                continue;
            }
            if (values_.contains(input->symbol)) doubt_value(input->symbol, input->symbol + " is given twice");
            if (const std::optional<std::string> form = number_written_on(i + 2)) {
                doubt_value(input->symbol,
                            "the value of " + input->symbol + " is written " + *form +
                                ", which this reader does not read");
                use_value_tokens(i + 2, written_on_end(i + 2));
            }
            if (std::holds_alternative<engine::InputValue::Json>(value->value))
                list_end_.insert_or_assign(input->symbol, i + 2);
            else list_end_.erase(input->symbol);
            values_.insert_or_assign(input->symbol, std::move(*value));
            used_[i] = used_[i + 1] = used_[i + 2] = true;
            placed_.push_back({input->symbol, i + 2});
            qualified_value(*input, i + 2);
            description_before(i, *input);
        }
    }

    // "Tc 507.6 K, Pc 30.25 bar": an input's own symbol of several letters,
    // written exactly and followed at once by a value in the input's unit
    // that ends its item, names that value as surely as "Tc = 507.6 K"
    // would; a one-letter symbol may as well be a word or an initial.
    const pack::InputSpec* own_symbol_input(const QuestionToken& name) const {
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (spec.symbol == name.text) return &spec;
        return nullptr;
    }

    void symbols_written_before_values() {
        for (std::size_t i = 1; i + 1 < tokens_.size(); ++i) {
            const QuestionToken& name = tokens_[i];
            const QuestionToken& value_token = tokens_[i + 1];
            if (name.kind != TokenKind::Word || value_token.kind != TokenKind::Number || used_[i] || used_[i + 1])
                continue;
            // A word of relation before the symbol ("above Tc 469.7 K")
            // makes the value another one measured from it.
            static constexpr std::array<std::string_view, 8> relating = {"above", "below", "than", "from",
                                                                         "to",    "near",  "of",   "over"};
            const QuestionToken& before = tokens_[i - 1];
            if (before.kind == TokenKind::Punct
                    ? (before.text != "," && before.text != "(" && before.text != ";" && before.text != ":")
                    : (before.kind != TokenKind::Word || is_one_word_of(before.lower, relating)))
                continue;
            const pack::InputSpec* input = own_symbol_input(name);
            if (!input || unicode::length(input->symbol) < 2 || !is_number_type(input->type) ||
                values_.contains(input->symbol))
                continue;
            const std::optional<units::Dim> dim = kind_dim(*input);
            const std::optional<UnitReading> unit = read_unit_text(tokens_, i + 1);
            if (!dim || !unit || !dims_equal(unit->unit.dim, *dim) || percent_after(i + 1)) continue;
            // The value must end its item: "Tc 469.7 K (estimated)" or a
            // second number after it says more than the value.
            const std::size_t after = i + 2 + unit->count;
            // "Tc 507.6 K Pc 30.25 bar": the next item's own symbol ends it too.
            const bool next_item = after + 1 < tokens_.size() && tokens_[after].kind == TokenKind::Word &&
                tokens_[after + 1].kind == TokenKind::Number && own_symbol_input(tokens_[after]);
            if (after < tokens_.size() && !next_item &&
                !(tokens_[after].kind == TokenKind::Punct &&
                  (tokens_[after].text == "," || tokens_[after].text == ";" || tokens_[after].text == ")" ||
                   tokens_[after].text == ".")))
                continue;
            std::optional<engine::InputValue> value = assigned_value(*input, i + 1);
            if (!value) continue;
            values_.insert_or_assign(input->symbol, std::move(*value));
            used_[i] = used_[i + 1] = true;
            placed_.push_back({input->symbol, i + 1});
            qualified_value(*input, i + 1);
        }
    }

    // "a step down of M = 5", "the input drops by M = 5", "a step down
    // M = 5": a change whose
    // input carries its own sign (a step, a change) is said to go down, so
    // its size may be meant without the sign; a change said to go up is
    // read as written unless its value is negative.
    std::optional<std::string> direction_before(std::size_t i, const pack::InputSpec& input) const {
        static constexpr std::array<std::string_view, 16> down = {"down",    "downward", "downwards", "drop",
                                                                  "drops",   "dropped",  "fall",      "falls",
                                                                  "fell",    "decrease", "decreases", "reduction",
                                                                  "lowered", "negative", "cut",       "lower"};
        static constexpr std::array<std::string_view, 10> up = {"up",   "upward",   "upwards",   "rise",   "rises",
                                                                "rose", "increase", "increases", "raised", "positive"};
        const std::string meaning = py::lower_text(input.meaning);
        if (meaning.find("step") == std::string::npos && meaning.find("change") == std::string::npos)
            return std::nullopt;
        // "a step down M = 3": the word of going down right before the
        // symbol says so as "a step down of M = 3" does.
        if (i >= 1 && std::find(down.begin(), down.end(), tokens_[i - 1].lower) != down.end())
            return tokens_[i - 1].lower;
        if (i < 2 || (tokens_[i - 1].lower != "of" && tokens_[i - 1].lower != "by")) return std::nullopt;
        const std::string& word = tokens_[i - 2].lower;
        if (std::find(down.begin(), down.end(), word) != down.end()) return word;
        const bool negative =
            i + 2 < tokens_.size() && tokens_[i + 2].kind == TokenKind::Number && tokens_[i + 2].text.starts_with("-");
        if (negative && std::find(up.begin(), up.end(), word) != up.end()) return word;
        return std::nullopt;
    }

    // "the recycle flow over the reactor feed (R = 0.5)": a ratio whose
    // words name what it is divided by with a word of another input's
    // meaning ("feed", "reactor") that its own meaning lacks is the ratio on
    // another basis.
    std::optional<std::string> other_ratio_basis(std::size_t i, const pack::InputSpec& input) const {
        static constexpr std::array<std::string_view, 3> over = {"over", "divided", "to"};
        if (py::lower_text(input.meaning).find("divided by") == std::string::npos) return std::nullopt;
        const WordSet own = input_label_words(input);
        WordSet others;
        for (const pack::InputSpec& other : procedure_.inputs)
            if (other.symbol != input.symbol) insert_words(others, other.meaning);
        bool divisor = false;
        for (std::size_t k = phrase_start(i); k < i; ++k) {
            const std::string& w = tokens_[k].lower;
            if (std::find(over.begin(), over.end(), w) != over.end()) {
                divisor = true;
                continue;
            }
            const std::string word = normalize_word(w);
            if (divisor && !is_stop_word(word) && !own.contains(word) && others.contains(word)) return tokens_[k].text;
        }
        return std::nullopt;
    }

    // Words right before an assigned symbol that make its value another
    // quantity.
    void description_before(std::size_t symbol_at, const pack::InputSpec& input) {
        const QuestionToken& name = tokens_[symbol_at];
        if (order_for_count(symbol_at, input)) {
            doubt_value(input.symbol,
                        name.text + " = " + tokens_[symbol_at + 2].text + " beside a rate constant reads as the "
                        "reaction order, and " + input.symbol + " is the " + input.meaning);
            return;
        }
        const std::size_t i = described_from(symbol_at);
        if (const std::optional<std::string> word = other_ratio_basis(i, input)) {
            doubt_value(input.symbol, "the question divides " + input.symbol + " by the '" + *word + "', and " +
                                          input.symbol + " is the " + input.meaning);
            return;
        }
        if (const std::optional<std::string> word = place_named_against_index(i, input, symbol_at + 2)) {
            doubt_value(input.symbol,
                        "the question says '" + *word + "' of " + input.symbol + ", which is the " + input.meaning +
                            ", and it does not read as that place");
            return;
        }
        if (i != symbol_at) {
            // Before a bracket the words may tell a case that gives the value
            // ("solute-free solvent (x_in = 0)", "PI controller (tauD =
            // 0)"); they describe the value itself only when they name a
            // quantity, which must then be the input's own.
            const std::optional<std::string> head = bracket_head(i, input);
            if (!head) return;
            if (*head != "") {
                doubt_value(input.symbol,
                            "the words before " + input.symbol + " name a " + *head + ", and " + input.symbol +
                                " is the " + input.meaning);
                return;
            }
        }
        if (const std::optional<std::string> way = direction_before(i, input))
            doubt_value(input.symbol,
                        "the question says '" + *way + "' before " + input.symbol + ", which is the " + input.meaning +
                            ", written with its sign");
        else if (const std::optional<std::string> other = other_quantity_before(i, input))
            doubt_value(input.symbol, "the words before " + input.symbol + " say '" + *other + "', which it is not");
        // "to reach X = 0.9": a verb of reaching right before the symbol says
        // its value is the one aimed at, and the symbol itself names it.
        else if (const std::optional<std::string> word = foreign_description_before(i, input);
                 word && !(symbol_at > 0 && reaching_verb(symbol_at - 1)))
            doubt_value(input.symbol,
                        "the question says '" + *word + "' before " + input.symbol + ", which is the " + input.meaning);
        else if (ratio_letter_for_fraction(name.text, input))
            doubt_value(input.symbol,
                        "the question writes " + name.text + ", and " + input.symbol + " is the " + input.meaning);
    }

    // "order n = 2", "k = 0.18 1/min, n = 2": in a question about a
    // reaction, n is the usual name of its order. A count of items
    // ("number of equal tanks in series") is taken from it only when the
    // question says what is counted, and the word "order" before it never.
    bool order_for_count(std::size_t symbol_at, const pack::InputSpec& input) const {
        if (input.type != "integer") return false;
        const bool reaction = std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(),
                                          [](const pack::InputSpec& in) { return in.kind.ends_with("rate_constant"); });
        if (!reaction || py::lower_text(tokens_[symbol_at].text) != "n") return false;
        // "second order N = 2" says the order in words; N may still count.
        static constexpr std::array<std::string_view, 7> ordinals = {"zero",  "zeroth", "first", "second",
                                                                     "third", "nth",    "half"};
        if (symbol_at > 0 && tokens_[symbol_at - 1].lower == "order")
            return symbol_at < 2 ||
                std::find(ordinals.begin(), ordinals.end(), tokens_[symbol_at - 2].lower) == ordinals.end();
        if (tokens_[symbol_at].text == input.symbol) return false;
        WordSet counted = input_label_words(input);
        for (std::string_view plain : {"number", "equal", "n"}) counted.erase(std::string(plain));
        return std::none_of(counted.begin(), counted.end(), [&](const std::string& w) {
            return !is_stop_word(w) && question_set_.contains(w);
        });
    }

    // "the absorption factor (S = 1.5)": a bracket that holds nothing but
    // the assignment sets the value beside the words before it, which
    // describe it as much as words right before the symbol do. Where those
    // words end: the bracket, or the symbol itself.
    std::size_t described_from(std::size_t symbol_at) const {
        if (symbol_at == 0 || tokens_[symbol_at - 1].text != "(") return symbol_at;
        // The value's unit, or a word or two of it that are not read as
        // one, may stand before the closing bracket.
        std::size_t k = symbol_at + 3;
        for (std::size_t words = 0; k < tokens_.size() && k < symbol_at + 10; ++k) {
            if (unit_text_[k]) continue;
            if (tokens_[k].kind != TokenKind::Word || ++words > 2) break;
        }
        if (k >= tokens_.size() || tokens_[k].text != ")") return symbol_at;
        return symbol_at - 1;
    }

    // The words of the phrase that ends right before `end`: back to a
    // separator, a value or another assignment, at most eight of them.
    std::size_t phrase_start(std::size_t end) const {
        std::size_t k = end;
        for (std::size_t counted = 0; k > 0 && counted < 8; ++counted) {
            const QuestionToken& token = tokens_[k - 1];
            if (token.kind != TokenKind::Word || unit_text_[k - 1] || used_[k - 1] || assigned_symbol(k - 1) ||
                token.lower == "and" || is_question_word(token.lower))
                break;
            --k;
        }
        return k;
    }

    // The quantity that the words before a bracket name, read from their
    // head noun (the last word before "of", "in" or "per", else the last
    // word): none when they name no quantity (they tell a case), empty
    // when it is the input's own, else the quantity they name.
    std::optional<std::string> bracket_head(std::size_t bracket, const pack::InputSpec& input) const {
        // Nouns that name a quantity rather than a thing or a case.
        static constexpr std::array<std::string_view, 44> quantities =
            {"fraction",  "ratio",        "factor",      "pressure",    "temperature", "concentration", "conversion",
             "constant",  "coefficient",  "diameter",    "radius",      "length",      "width",         "height",
             "thickness", "depth",        "flow",        "rate",        "time",        "volume",        "mass",
             "density",   "viscosity",    "velocity",    "speed",       "area",        "gain",          "yield",
             "porosity",  "permeability", "enthalpy",    "heat",        "capacity",    "duty",          "efficiency",
             "flux",      "power",        "composition", "selectivity", "resistance",  "diffusivity",   "conductivity",
             "fugacity",  "activity"};
        const std::size_t start = phrase_start(bracket);
        std::vector<std::string> said;
        std::size_t head_at = bracket;
        for (std::size_t k = start; k < bracket; ++k) {
            const std::string& w = tokens_[k].lower;
            // "the limiting reactant is the second species": what it is
            // said to be.
            if (w == "is" || w == "are") {
                said.clear();
                head_at = bracket;
                continue;
            }
            if ((w == "of" || w == "in" || w == "per") && head_at == bracket) head_at = k;
            if (head_at == bracket && !is_stop_word(w)) said.push_back(w);
        }
        if (said.empty()) return std::nullopt;
        const std::vector<std::string> pieces = hyphen_pieces(said.back());
        if (pieces.empty()) return std::nullopt;
        const std::string head = normalize_word(pieces.back());
        // What the input is: the words of its meaning up to the first word
        // of what it is of, a remark in parentheses aside ("feed (initial)
        // concentration of A").
        WordSet own_head;
        int depth = 0;
        for (const QuestionToken& t : tokenize(input.meaning)) {
            if (t.text == "(") ++depth;
            else if (t.text == ")") depth = std::max(0, depth - 1);
            if (depth > 0 || t.text == ")") continue;
            if (t.kind != TokenKind::Word || is_stop_word(t.lower)) break;
            for (std::string& piece : hyphen_pieces(t.lower)) own_head.insert(normalize_word(piece));
        }
        add_symbol_pieces(own_head, input.symbol);
        // Nouns of one sense: "the feed rate" names the feed flow.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> alike = {
            {{"rate", "flow"}, {"composition", "fraction"}, {"coefficient", "constant"}, {"depth", "height"}}};
        if (own_head.contains(head)) return std::string();
        for (const auto& [a, b] : alike)
            if ((head == a && own_head.contains(std::string(b))) || (head == b && own_head.contains(std::string(a))))
                return std::string();
        // "the excess air fraction" for the excess air as a fraction of the
        // theoretical: a word of the label, with every word of the head.
        const WordSet label = input_label_words(input);
        if (label.contains(head)) {
            WordSet words;
            for (const std::string& w : said)
                for (std::string& piece : hyphen_pieces(w)) words.insert(normalize_word(piece));
            if (std::all_of(own_head.begin(), own_head.end(),
                            [&](const std::string& w) { return words.contains(w) || unicode::length(w) < 3; }))
                return std::string();
        }
        if (std::find(quantities.begin(), quantities.end(), head) == quantities.end()) return std::nullopt;
        return head;
    }

    // "limiting reactant B (key = 1)", "the second species (key = 1)": the
    // words name the species that an input giving a place in the species
    // list stands for. A letter says which species but not its place, and
    // an ordinal must be the place given.
    std::optional<std::string> place_named_against_index(std::size_t end, const pack::InputSpec& input,
                                                         std::size_t value_at) const {
        static constexpr std::array<std::string_view, 6> ordinals = {"first",  "second", "third",
                                                                     "fourth", "fifth",  "sixth"};
        if (input.type != "integer" || py::lower_text(input.meaning).find("species list") == std::string::npos)
            return std::nullopt;
        if (value_at >= tokens_.size() || tokens_[value_at].kind != TokenKind::Number) return std::nullopt;
        const double place = tokens_[value_at].number;
        for (std::size_t k = phrase_start(end); k < end; ++k) {
            const QuestionToken& token = tokens_[k];
            if (is_species_letter(token.text)) return token.text;
            const auto at = std::find(ordinals.begin(), ordinals.end(), token.lower);
            if (at != ordinals.end() && static_cast<double>(at - ordinals.begin() + 1) != place) return token.lower;
        }
        return std::nullopt;
    }

    // ---- words that make a stated number another quantity than the value

    // "m = well over 1000 kg", "t = on the order of 1000 s", "alpha = ~2.5":
    // words or a tilde between the "=" and the number make it a bound or an
    // estimate. Where the number stands and what stands before it, else none.
    std::optional<std::pair<std::size_t, std::string>> worded_number(std::size_t at) const {
        std::string words;
        for (std::size_t k = at; k < tokens_.size() && k < at + 5; ++k) {
            const QuestionToken& token = tokens_[k];
            if (token.kind == TokenKind::Number) {
                if (k == at) return std::nullopt;
                return std::pair{k, words};
            }
            const bool rough_sign = token.text == "~" || token.text == "\u2248" || token.text == "\u223C";
            if (!rough_sign &&
                (token.kind != TokenKind::Word || used_[k] || unit_text_[k] || assigned_symbol(k) ||
                 is_question_word(token.lower) || token.lower == "and"))
                return std::nullopt;
            words += (words.empty() || rough_sign ? "" : " ") + token.text;
        }
        return std::nullopt;
    }

    // The first token after a placed value and its unit.
    std::size_t after_value(std::size_t position) const {
        std::size_t k = position + 1;
        while (k < tokens_.size() && used_[k]) ++k;
        return k;
    }

    // Marks the next number within a few tokens, with its unit, as read: a
    // corrected or changed value that no other input may take.
    void use_next_number(std::size_t from) {
        for (std::size_t k = from; k < tokens_.size() && k < from + 4; ++k)
            if (tokens_[k].kind == TokenKind::Number && !used_[k]) {
                use_value_tokens(k, k + 1);
                return;
            }
    }

    // After the stated values, words that make one of them not the value
    // the capability computes with: a correction ("t = 30 min, sorry, 45
    // min"), a change before it counts ("T_in = 400 K, cooled to 350 K"), a
    // share of it ("at 80 % of its V = 2 m3"), another time of the capability
    // as the origin of a time ("t = 300 s after the dead time"), or a rate in
    // percent per year, nominal or effective as one reads it. A change by an
    // amount ("drops by 0.15") is no level either.
    void values_changed_by_words() {
        static constexpr std::array<std::string_view, 6> corrections = {"sorry",     "correction", "oops",
                                                                        "corrected", "erratum",    "typo"};
        const std::vector<PlacedValue> placed = placed_;
        for (const PlacedValue& value : placed) {
            const pack::InputSpec* spec = input_of(value.symbol);
            if (!spec || unsure_.contains(spec->symbol)) continue;
            std::size_t k = after_value(value.position);
            if (k < tokens_.size() && (tokens_[k].text == "," || tokens_[k].text == "(" || dash_at(k))) ++k;
            if (k < tokens_.size() && is_one_word_of(tokens_[k].lower, corrections)) {
                use_next_number(k + 1);
                doubt_value(spec->symbol,
                            "the question corrects " + spec->symbol + " ('" + tokens_[k].text +
                                "'), and which value stands is not sure");
                continue;
            }
            // "X = 0.25 % single pass": a "%" set apart after a fraction and
            // followed by words may start a comment as well as make a percent.
            const std::size_t at = value.position;
            if (at > 0 && at + 2 < tokens_.size() && tokens_[at - 1].text == "=" &&
                tokens_[at].kind == TokenKind::Number && tokens_[at].number <= 1.0 && tokens_[at + 1].text == "%" &&
                tokens_[at + 1].space_before && tokens_[at + 2].kind == TokenKind::Word) {
                doubt_value(spec->symbol,
                            "the '%' after " + tokens_[at].text +
                                " may be a percent sign or the start of a comment, so " + spec->symbol + " is unsure");
                continue;
            }
            if (const std::optional<std::string> share = share_before(value.position)) {
                doubt_value(spec->symbol, "the question says '" + *share + "' " + spec->symbol + ", a share of it");
                continue;
            }
            if (const std::optional<std::string> origin = other_origin_after(*spec, value.position)) {
                doubt_value(spec->symbol,
                            "the question counts " + spec->symbol + " from '" + *origin + "', and it is the " +
                                spec->meaning);
                continue;
            }
            if (percent_per_time(value.position) && !question_set_.contains("nominal"))
                doubt_value(spec->symbol,
                            "the question gives " + spec->symbol +
                                " in percent per year, which may be a nominal or an effective rate");
        }
        changed_before_use();
        for (std::size_t k = 1; k + 1 < tokens_.size(); ++k)
            if (tokens_[k].kind == TokenKind::Number && !used_[k] && tokens_[k - 1].lower == "by" && k >= 2 &&
                tokens_[k - 2].kind == TokenKind::Word && is_one_word_of(tokens_[k - 2].lower, change_verbs)) {
                use_value_tokens(k, k + 1);
                ++reading_.unread;
                doubt(tokens_[k].text + " is a change ('" + tokens_[k - 2].text + " by'), not a level");
            }
    }

    // Words right after a stated value that give another one in its place:
    // "xB = 0.05, I mean 0.04", "m = 1000 kg; make that 1200 kg", "UA = 2000
    // W/K, or rather 2400 W/K", "cp = 4180 J/(kg K) -> 5016 J/(kg K)" (an
    // arrow may as well be a change the story goes through). How many
    // tokens the words take at k, else 0.
    // "dp = 3 mm, no, 4 mm", "k = 0.1 1/min, no wait, 0.12", "Kc = 10 — no, 6"
    // and "x = 0.3 — wait, 0.35" take the stated value back as well; a
    // comma after the words belongs to them.
    std::size_t correction_words(std::size_t k) const {
        if (k >= tokens_.size()) return 0;
        if (tokens_[k].text == "\u2192") return 1;
        if (k + 1 >= tokens_.size()) return 0;
        const std::string_view first = tokens_[k].lower;
        const std::string_view second = tokens_[k + 1].lower;
        if (first == "-" && second == ">" && !tokens_[k + 1].space_before) return 2;
        std::size_t width = 0;
        if ((first == "make" && second == "that") || (first == "or" && second == "rather") ||
            (first == "i" && second == "mean") || (first == "no" && second == "wait"))
            width = 2;
        else if ((first == "no" || first == "wait") && second == ",")
            // "no, wait, 0.12": the second word is part of the same take-back.
            return k + 3 < tokens_.size() && first == "no" && tokens_[k + 2].lower == "wait" &&
                    tokens_[k + 3].text == ","
                ? 4
                : 2;
        if (width && k + width < tokens_.size() && tokens_[k + width].text == ",") ++width;
        return width;
    }

    // A dash set apart between clauses ("P = 100 kg/s — make that 120 kg/s"),
    // not the minus of a number or a range.
    bool dash_at(std::size_t k) const {
        if (k >= tokens_.size() || tokens_[k].kind != TokenKind::Punct) return false;
        const std::string& t = tokens_[k].text;
        if (t == "\u2014") return true;
        if (t != "\u2013" && t != "-") return false;
        return tokens_[k].space_before && k + 1 < tokens_.size() && tokens_[k + 1].space_before;
    }

    // Whether the token at `at` could be a value of the input, as the
    // question writes it: a number in a unit of the input's kind (or none
    // for a pure number), a list for a list, a formula or a choice for a
    // word.
    bool may_be_value_of(const pack::InputSpec& input, std::size_t at) const {
        const QuestionToken& token = tokens_[at];
        switch (token.kind) {
        case TokenKind::Number: {
            if (!is_number_type(input.type) || unit_text_[at]) return false;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, at);
            if (const std::optional<units::Dim> dim = kind_dim(input)) return unit && dims_equal(unit->unit.dim, *dim);
            return !unit || is_dimensionless(unit->unit.dim);
        }
        case TokenKind::List: return input.type == "vector" || input.type == "matrix" || input.type == "edges";
        case TokenKind::Word:
            if (input.type == "choice")
                return std::any_of(input.choices.begin(), input.choices.end(),
                                   [&](const std::string& c) { return py::lower_text(c) == token.lower; });
            return input.type == "text" && formula_shaped(token.text) &&
                py::lower_text(input.meaning).find("formula") != std::string::npos;
        case TokenKind::Punct: return false;
        }
        return false;
    }

    // A word that reads as a value of a text or choice input: a formula
    // with its counts ("C3H8", "H2") or one of an input's choices ("PI").
    bool word_value(const QuestionToken& token) const {
        if (token.kind != TokenKind::Word) return false;
        if (formula_shaped(token.text) && std::any_of(token.text.begin(), token.text.end(), [](char ch) {
                return std::isdigit(static_cast<unsigned char>(ch)) != 0;
            }))
            return true;
        return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& input) {
            return input.type == "choice" &&
                std::any_of(input.choices.begin(), input.choices.end(),
                            [&](const std::string& c) { return c == token.text; });
        });
    }

    // Reads the value at `at` as the input's in place of the one stated at
    // `stated`; false where it reads as none.
    bool value_replaced(const pack::InputSpec& input, std::size_t stated, std::size_t at) {
        std::optional<engine::InputValue> value = assigned_value(input, at);
        if (!value) return false;
        values_.insert_or_assign(input.symbol, std::move(*value));
        for (PlacedValue& placed : placed_)
            if (placed.symbol == input.symbol && placed.position == stated) placed.position = at;
        use_value_tokens(at, at + 1);
        return true;
    }

    // A value the question gives in place of another it stated, with words
    // that say so. The withdrawn value never stays in the form. "xB = 0.05,
    // I mean 0.04" (or "make that", "or rather") ties 0.04 to xB, and so
    // does a later sentence with a correction word that names xB alone and
    // gives one new value of its kind ("I mistyped xB, it's 0.04",
    // "Correction: T0 should be 24 °C", "(X is 0.95, my mistake)", "PS the
    // 2.5 for alpha was a typo, use 3"): the new value is read in its place.
    // Elsewhere which value stands is left to the person: an arrow ("cp =
    // 4180 -> 5016") may be a change as well, and a sentence may name
    // several inputs or values. The input is left out of the form, and where
    // the words tie the new value to none ("Correction: the fuel is C3H8",
    // "...; make that H2" after a temperature), every stated input the new
    // value could be a value of. A sentence that names no stated input and
    // gives no new value ("the feed is actually saturated") takes nothing
    // back.
    void values_withdrawn_by_corrections() {
        const std::vector<PlacedValue> placed = placed_;
        const auto withdraw_untied = [&](std::size_t at, std::size_t from, std::size_t end, const std::string& cue) {
            bool withdrawn = false;
            for (const PlacedValue& value : placed) {
                if (value.position >= from && value.position < end) continue;
                const pack::InputSpec* spec = input_of(value.symbol);
                // "lags 1, 1 and 1 min — correction: 2, 1 and 1 min": a
                // number may be one of a list's.
                const std::optional<UnitReading> unit =
                    tokens_[at].kind == TokenKind::Number ? read_unit_text(tokens_, at) : std::nullopt;
                const bool element = tokens_[at].kind == TokenKind::Number &&
                    (spec && (spec->type == "vector" || spec->type == "matrix")) &&
                    (!unit || is_dimensionless(unit->unit.dim) ||
                     (kind_dim(*spec) && dims_equal(*kind_dim(*spec), unit->unit.dim)));
                if (!spec || (!element && !may_be_value_of(*spec, at))) continue;
                doubt_value(spec->symbol,
                            "the question corrects a value ('" + cue + "') and does not say which; " +
                                "check the value of " + spec->symbol);
                withdrawn = true;
            }
            return withdrawn;
        };
        for (const PlacedValue& value : placed) {
            const pack::InputSpec* spec = input_of(value.symbol);
            if (!spec) continue;
            std::size_t k = after_value(value.position);
            if (k < tokens_.size() && (tokens_[k].text == "," || tokens_[k].text == ";" || dash_at(k))) ++k;
            const std::size_t width = correction_words(k);
            const std::size_t at = k + width;
            if (!width || at >= tokens_.size() || used_[at] ||
                (tokens_[at].kind != TokenKind::Number && tokens_[at].kind != TokenKind::List &&
                 !word_value(tokens_[at])))
                continue;
            std::string cue = tokens_[k].text;
            for (std::size_t w = k + 1; w < at; ++w) cue += (tokens_[w].space_before ? " " : "") + tokens_[w].text;
            use_value_tokens(at, at + 1);
            // "k = 0.1 1/min, no wait, 0.12": the new number right after the
            // words is the input's, though written without its unit; the
            // stated one's may or may not be meant.
            const std::optional<UnitReading> stated_unit = read_unit_text(tokens_, value.position);
            if (tokens_[at].kind == TokenKind::Number && kind_dim(*spec) && stated_unit &&
                !read_unit_text(tokens_, at)) {
                doubt_value(spec->symbol, "the question corrects " + spec->symbol + " ('" + cue + " " +
                                              tokens_[at].text + "') without a unit; check its value");
                continue;
            }
            // "Kc = 10 — no, 6 — or was 10 right?", "no, 6 or 8": another
            // value the input could take, not given to another input, later
            // in the sentence leaves the new one unsure as well.
            bool another = false;
            for (std::size_t j = at + 1; j < tokens_.size() && !another; ++j) {
                const std::string& t = tokens_[j].text;
                if (tokens_[j].kind == TokenKind::Punct && (t == "." || t == "?" || t == "!")) break;
                another = !used_[j] && !unit_text_[j] && may_be_value_of(*spec, j);
            }
            if (another) {
                doubt_value(spec->symbol, "the question corrects " + spec->symbol + " ('" + cue + " " +
                                              tokens_[at].text + "') and gives another value after it; check its value");
                continue;
            }
            // "T = 400 K, or rather 420 °F": a correction into another unit
            // of the same kind is no longer a figure put right but another
            // quantity (400 K is some 260 °F), and whether the unit or the
            // number is the slip the words do not tell.
            const std::optional<UnitReading> new_unit =
                tokens_[at].kind == TokenKind::Number ? read_unit_text(tokens_, at) : std::nullopt;
            if (stated_unit && new_unit && dims_equal(stated_unit->unit.dim, new_unit->unit.dim) &&
                !is_dimensionless(new_unit->unit.dim) && !same_unit(stated_unit->unit, new_unit->unit) &&
                may_be_value_of(*spec, at)) {
                doubt_value(spec->symbol, "the question corrects " + spec->symbol + " from " +
                                              tokens_[value.position].text + " " + stated_unit->text + " ('" + cue +
                                              " " + tokens_[at].text + " " + new_unit->text +
                                              "') into another unit, which may be a slip; check its value");
                continue;
            }
            if (may_be_value_of(*spec, at)) {
                const bool arrow = cue == "->" || cue == "\u2192";
                if (!arrow && value_replaced(*spec, value.position, at)) {
                    for (std::size_t w = k; w < at; ++w) reading_.taken_back.push_back(w);
                    continue;
                }
                doubt_value(spec->symbol,
                            arrow ? "the question writes '" + cue + " " + tokens_[at].text + "' after " + spec->symbol +
                                    ", a corrected value or a change; check its value"
                                  : "the question corrects " + spec->symbol + " ('" + cue + " " + tokens_[at].text +
                                    "'); check its value");
            } else {
                withdraw_untied(at, value.position, at + 1, cue);
                // "Kc = 10 — no, 6 bar": a number in another unit right after
                // the words may be the input's, mistyped.
                if (tokens_[at].kind == TokenKind::Number && tokens_[value.position].kind == TokenKind::Number)
                    doubt_value(spec->symbol, "the question corrects " + spec->symbol + " ('" + cue + " " +
                                                  tokens_[at].text + "'); check its value");
            }
        }
        static constexpr std::array<std::string_view, 13> cues = {"correction", "corrected", "edit",    "update",
                                                                  "updated",    "mistyped",  "mistake", "typo",
                                                                  "actually",   "erratum",   "oops",    "sorry",
                                                                  "should"};
        // "actually" and "should be" change a value only where they name it.
        static constexpr std::array<std::string_view, 2> named_only = {"actually", "should"};
        const auto stop = [&](std::size_t k) {
            return tokens_[k].kind == TokenKind::Punct &&
                (tokens_[k].text == "." || tokens_[k].text == "?" || tokens_[k].text == "!");
        };
        for (std::size_t c = 0; c < tokens_.size(); ++c) {
            if (tokens_[c].kind != TokenKind::Word || !is_one_word_of(tokens_[c].lower, cues)) continue;
            if (tokens_[c].lower == "should" &&
                (c + 1 >= tokens_.size() || (tokens_[c + 1].lower != "be" && tokens_[c + 1].lower != "read")))
                continue;
            std::size_t from = c;
            while (from > 0 && !stop(from - 1)) --from;
            std::size_t end = c + 1;
            while (end < tokens_.size() && !stop(end)) ++end;
            // The inputs the sentence names whose value was stated before it.
            std::vector<const pack::InputSpec*> named;
            bool names_any = false;
            const auto name_inputs = [&] {
                named.clear();
                names_any = false;
                for (std::size_t k = from; k < end; ++k) {
                    if (tokens_[k].kind != TokenKind::Word || unit_text_[k]) continue;
                    const pack::InputSpec* spec = assigned_input(tokens_[k], false);
                    // "was a typo" names no input A.
                    if (!spec || (is_stop_word(tokens_[k].lower) && spec->symbol != tokens_[k].text)) continue;
                    names_any = true;
                    const bool stated = std::any_of(placed.begin(), placed.end(), [&](const PlacedValue& value) {
                        return value.symbol == spec->symbol && (value.position < from || value.position >= end);
                    });
                    if (stated && std::find(named.begin(), named.end(), spec) == named.end()) named.push_back(spec);
                }
            };
            // "x = [0.3, 0.7], tau = [...] — wait, x should be [0.35, 0.65]":
            // a dash before the words may start the take-back, so that the
            // value stated before it is the one taken back. Only where the
            // words after the dash name one stated input; otherwise the whole
            // sentence is read as before.
            std::size_t dash_from = c;
            while (dash_from > from && !dash_at(dash_from - 1)) --dash_from;
            const std::size_t whole = from;
            if (dash_from > from) {
                from = dash_from;
                name_inputs();
                if (named.empty()) from = whole;
            }
            if (from == whole) name_inputs();
            std::vector<std::size_t> given;
            for (std::size_t k = from; k < end; ++k) {
                if (used_[k] || unit_text_[k]) continue;
                const QuestionToken& token = tokens_[k];
                if (token.kind == TokenKind::Number || token.kind == TokenKind::List || word_value(token))
                    given.push_back(k);
            }
            if (named.empty() && (names_any || given.empty())) continue;
            const std::string cue = tokens_[c].text;
            // One input stated before, named, and one new value of its kind
            // other than the withdrawn one ("the 2.5 for alpha was a typo,
            // use 3"): the words tie the value to the input.
            if (named.size() == 1) {
                const auto stated = std::find_if(placed.begin(), placed.end(), [&](const PlacedValue& value) {
                    return value.symbol == named.front()->symbol && (value.position < from || value.position >= end);
                });
                std::vector<std::size_t> fitting;
                for (const std::size_t k : given)
                    if (may_be_value_of(*named.front(), k) && tokens_[k].text != tokens_[stated->position].text)
                        fitting.push_back(k);
                if (fitting.size() == 1 && stated->position < from &&
                    value_replaced(*named.front(), stated->position, fitting.front())) {
                    // The dash and the words up to the cue belong to the
                    // take-back, not to the value before the dash.
                    if (from != whole)
                        for (std::size_t w = from - 1; w <= c; ++w) reading_.taken_back.push_back(w);
                    for (const std::size_t k : given) use_value_tokens(k, k + 1);
                    c = end;
                    continue;
                }
            }
            for (const pack::InputSpec* spec : named)
                doubt_value(spec->symbol,
                            "the question corrects " + spec->symbol + " ('" + cue + "'); check its value");
            // A value in a sentence of a correction that names no input is
            // the new value of a stated one only where the words say a value
            // was wrong ("Update: the conversion is 0.9" may give X at last).
            for (const std::size_t k : given)
                if (!named.empty() ||
                    (!is_one_word_of(tokens_[c].lower, named_only) && withdraw_untied(k, from, end, cue)))
                    use_value_tokens(k, k + 1);
            c = end;
        }
    }

    // Marks after a read value that doubt it: a question mark the question
    // goes on from in the same sentence ("m = 1.1?, A = 1.4", "zF = 0.4?; the
    // distillate ...", "N = 5 tanks? in series"), or a remark in parentheses
    // that makes it a bound or a guess ("alpha = 3 (minimum)"). A question
    // mark that ends a sentence ("... for X = 0.8? With k = ...", "X = 0.8?
    // xD = 0.9") or the whole question doubts nothing. A value read into no
    // input ("b = 1?" naming the harmonic decline) is doubted all the same.
    // The word a name written for a size says: "d", "ID" and "OD" a
    // diameter, "r" a radius, "delta" a thickness.
    static std::optional<std::string_view> size_named_by(std::string_view lower) {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> sizes = {{
            {"d", "diameter"},
            {"id", "diameter"},
            {"od", "diameter"},
            {"di", "diameter"},
            {"dia", "diameter"},
            {"dp", "diameter"},
            {"r", "radius"},
            {"delta", "thickness"},
            {"\u03B4", "thickness"},
            {"th", "thickness"},
            {"thk", "thickness"},
        }};
        for (const auto& [name, size] : sizes)
            if (name == lower) return size;
        return std::nullopt;
    }

    // "L = 6 m, d = 50 mm" where L is the pipe diameter, "T = 120 degC
    // steam ... time to reach 80 degC" where T is the temperature to reach,
    // "coil with U = 600 W/(m^2 K) over 5 m^2", "U = 500 W/(m2 K), A = 4 m2":
    // an overall coefficient written under its own symbol U and the one area
    // the question states are the two factors of a conductance the
    // capability takes as their product (UA). Only where nothing else of
    // either kind is stated: a second area, a film coefficient h or a U
    // without an area leave the conductance open.
    void conductance_of_coefficient_and_area() {
        const auto conductance = std::find_if(procedure_.inputs.begin(), procedure_.inputs.end(), [](const auto& in) {
            return in.kind == "thermal_conductance" &&
                py::lower_text(in.meaning).find("coefficient times") != std::string::npos;
        });
        if (conductance == procedure_.inputs.end() || values_.contains(conductance->symbol) ||
            unsure_.contains(conductance->symbol))
            return;
        const std::optional<units::Dim> dim = kind_dim(*conductance);
        const auto kind = package_.kinds.find(conductance->kind);
        const auto area = units::parse_unit("m^2");
        const auto coefficient = units::parse_unit("W/(m^2*K)");
        if (!dim || kind == package_.kinds.end() || kind->second.unit.empty() || !area || !coefficient) return;
        // Every value of either kind in the question, placed or not.
        std::optional<std::size_t> u_left, a_left;
        std::size_t areas = 0, coefficients = 0;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Number || (i > 0 && tokens_[i - 1].text == "^")) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, i);
            if (!unit || unit->unit.is_offset_unit()) continue;
            if (dims_equal(unit->unit.dim, area->dim)) ++areas;
            if (dims_equal(unit->unit.dim, coefficient->dim)) ++coefficients;
        }
        if (areas != 1 || coefficients != 1) return;
        for (std::size_t l = 0; l < leftovers_.size(); ++l) {
            const Leftover& left = leftovers_[l];
            if (tokens_[left.position].kind != TokenKind::Number) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, left.position);
            if (!unit) continue;
            if (dims_equal(unit->unit.dim, coefficient->dim) && left.name && tokens_[*left.name].text == "U")
                u_left = l;
            else if (dims_equal(unit->unit.dim, area->dim) && (!left.name || tokens_[*left.name].text == "A"))
                a_left = l;
        }
        if (!u_left || !a_left) return;
        const std::size_t u_at = leftovers_[*u_left].position, a_at = leftovers_[*a_left].position;
        const UnitReading u_unit = *read_unit_text(tokens_, u_at);
        const UnitReading a_unit = *read_unit_text(tokens_, a_at);
        // "1.25 m2 of area per tube", "each tube has 1.25 m2": the area of
        // one of several parts, whose count times it is the whole only where
        // the count is sure; the conductance stays open.
        const auto shared = [&](std::size_t k) { return tokens_[k].lower == "per" || tokens_[k].lower == "each"; };
        for (std::size_t k = a_at + 1 + a_unit.count; k < tokens_.size() && k < a_at + 5 + a_unit.count; ++k) {
            if (tokens_[k].kind == TokenKind::Punct) break;
            if (shared(k)) return;
        }
        for (std::size_t k = a_at; k > 0 && k + 4 > a_at;) {
            --k;
            if (tokens_[k].kind == TokenKind::Punct) break;
            if (shared(k)) return;
        }
        const auto both = units::parse_unit("(" + u_unit.text + ")*(" + a_unit.text + ")");
        if (!both || !dims_equal(both->dim, *dim)) return;
        const auto si = units::parse_unit(kind->second.unit);
        if (!si || si->factor == 0.0) return;
        const double product =
            tokens_[u_at].number * u_unit.unit.factor * tokens_[a_at].number * a_unit.unit.factor / si->factor;
        if (!std::isfinite(product) || product <= 0.0) return;
        char text[64];
        std::snprintf(text, sizeof text, "%.12g", product);
        values_.insert_or_assign(conductance->symbol,
                                 engine::InputValue{engine::InputValue::Str{std::string(text) + " " + kind->second.unit}});
        leftovers_.erase(leftovers_.begin() + static_cast<std::ptrdiff_t>(std::max(*u_left, *a_left)));
        leftovers_.erase(leftovers_.begin() + static_cast<std::ptrdiff_t>(std::min(*u_left, *a_left)));
        reading_.unread -= 2;
    }

    // "T = 400 K. If T were 410 K instead", "Kc = 1 ... if we raised the
    // controller gain to 1.5", "k = 0.0035 1/min at 60 °C and 0.009 1/min
    // at 75 °C": a value left over that the question gives a stated input
    // as well, under its symbol or the words of its meaning, or joined to
    // the stated value by "and" or "or". Which of the two the question
    // computes with (a case, a correction, a condition that picks one) is a
    // guess, so the input is left out of the form.
    void values_given_again() {
        // "T = 410 K" is read where symbols take values.
        static constexpr std::array<std::string_view, 7> links = {"were", "was", "is", "be", "becomes", "to", "now"};
        const auto written = [&](std::size_t at) {
            std::string text = tokens_[at].text;
            if (const std::optional<UnitReading> unit = read_unit_text(tokens_, at)) text += " " + unit->text;
            return text;
        };
        const auto ends_clause = [&](std::size_t k) {
            const std::string& t = tokens_[k].text;
            return tokens_[k].kind == TokenKind::List || t == "." || t == ";" || t == "?" || t == "!" || t == "=" ||
                t == ":";
        };
        for (const Leftover& left : leftovers_) {
            const std::size_t at = left.position;
            if (tokens_[at].kind != TokenKind::Number || at == 0) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, at);
            const bool plain = !unit || is_dimensionless(unit->unit.dim);
            const auto same_kind = [&](const pack::InputSpec& spec) {
                if (!is_number_type(spec.type)) return false;
                const std::optional<units::Dim> dim = kind_dim(spec);
                return plain ? !dim : dim && dims_equal(*dim, unit->unit.dim);
            };
            // The words right before the value, past "were", "to" and the like.
            std::size_t j = at;
            while (j > 0 && at - j < 3 && tokens_[j - 1].kind != TokenKind::Number &&
                   is_one_word_of(tokens_[j - 1].lower, links))
                --j;
            const bool symbol_before = j > 0 && tokens_[j - 1].kind == TokenKind::Word && !unit_text_[j - 1];
            // A symbol names its own input, not one whose words it spells.
            std::vector<std::string> words;
            for (std::size_t k = j; k > 0 && words.size() < 3 && !(symbol_before && input_of(tokens_[j - 1].text));
                 --k) {
                const QuestionToken& t = tokens_[k - 1];
                if (t.kind != TokenKind::Word || unit_text_[k - 1] || is_stop_word(t.lower)) break;
                words.push_back(normalize_word(t.lower));
            }
            std::vector<const PlacedValue*> named, joined;
            for (const PlacedValue& placed : placed_) {
                const pack::InputSpec* spec = input_of(placed.symbol);
                if (!spec || unsure_.contains(spec->symbol) || tokens_[placed.position].kind != TokenKind::Number ||
                    !same_kind(*spec))
                    continue;
                if (symbol_before && tokens_[j - 1].text == spec->symbol && j - 1 != placed.position - 2) {
                    named.push_back(&placed);
                    continue;
                }
                if (!words.empty()) {
                    const std::vector<std::string> own = word_set(spec->meaning);
                    if (std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                            return std::find(own.begin(), own.end(), w) != own.end();
                        })) {
                        named.push_back(&placed);
                        continue;
                    }
                }
                // "0.0035 1/min at 60 °C and 0.009 1/min": joined after it.
                if (placed.position < at && (tokens_[at - 1].lower == "and" || tokens_[at - 1].lower == "or")) {
                    const std::size_t from = after_value(placed.position);
                    if (from >= at || at - from > 6) continue;
                    bool apart = false;
                    for (std::size_t k = from; k + 1 < at; ++k)
                        apart = apart || ends_clause(k) ||
                            std::any_of(placed_.begin(), placed_.end(),
                                        [&](const PlacedValue& other) { return other.position == k; });
                    if (!apart) joined.push_back(&placed);
                }
            }
            // Words that name several stated inputs name none of them.
            if (named.size() > 1) named.clear();
            for (const std::vector<const PlacedValue*>* found : {&named, &joined})
                for (const PlacedValue* placed : *found)
                    doubt_value(placed->symbol, "the question gives two values of " + placed->symbol + " (" +
                                                    written(placed->position) + " and " + written(at) + ")");
        }
    }

    // "F = 110 kg/s of which 100 kg/s carrier" where F is the carrier flow:
    // a value left over whose name or words say what an input is, where the
    // input took another value of that kind under its symbol and the words
    // of that value do not say it. The symbol may be written in another
    // sense than the input's, so which value is the input's is a guess.
    void values_named_by_leftovers() {
        static constexpr std::array<std::string_view, 7> sizes = {"length", "diameter",  "radius", "width",
                                                                  "height", "thickness", "depth"};
        for (const Leftover& left : leftovers_) {
            if (tokens_[left.position].kind != TokenKind::Number) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, left.position);
            if (!unit || is_dimensionless(unit->unit.dim)) continue;
            WordSet said;
            for (const ContextWord& w : context_words(tokens_, tokens_.size(), left.position, unit->count))
                if (w.weight > 0.0f) said.insert(w.word);
            std::optional<std::string_view> size;
            if (left.name) size = size_named_by(tokens_[*left.name].lower);
            if (size) said.insert(std::string(*size));
            std::string left_text = tokens_[left.position].text + " " + unit->text;
            if (left.name) left_text = tokens_[*left.name].text + " = " + left_text;
            for (const PlacedValue& placed : placed_) {
                const std::size_t at = placed.position;
                if (unsure_.contains(placed.symbol) || at < 2 || tokens_[at].kind != TokenKind::Number ||
                    (tokens_[at - 1].text != "=" && tokens_[at - 1].text != ":") ||
                    tokens_[at - 2].kind != TokenKind::Word)
                    continue;
                const auto* input = input_of(placed.symbol);
                if (!input) continue;
                const std::optional<units::Dim> dim = kind_dim(*input);
                if (!dim || !dims_equal(*dim, unit->unit.dim)) continue;
                // The words that say what this input is among the inputs of
                // its kind: not the kind's own ("length", "temperature").
                WordSet own;
                for (std::string& w : word_set(input->meaning))
                    if (unicode::length(w) > 2) own.insert(std::move(w));
                // Another size of the same thing ("bed diameter" where L is
                // the bed depth, "particle radius" beside the particle
                // diameter) is no value of this input.
                if (std::any_of(said.begin(), said.end(),
                                [&](const std::string& w) { return is_one_word_of(w, sizes) && !own.contains(w); }))
                    continue;
                // A thing that another input of this kind is of ("bed
                // diameter" where L is the bed depth and dp the particle
                // diameter) says whose the value is.
                bool anothers = false;
                for (const auto& other : procedure_.inputs) {
                    if (other.symbol == input->symbol || kind_dim(other) != dim) continue;
                    for (const std::string& w : word_set(other.meaning))
                        if (said.contains(w) && !own.contains(w) && !is_one_word_of(w, sizes)) anothers = true;
                }
                if (anothers) continue;
                std::string kind = input->kind;
                std::replace(kind.begin(), kind.end(), '_', ' ');
                for (const std::string& w : word_set(kind)) own.erase(w);
                // What the input is in or of ("carrier flow in the feed",
                // "mass of liquid in the tank") names the whole, not it.
                const std::vector<QuestionToken> written = tokenize(input->meaning);
                for (std::size_t m = 0; m + 1 < written.size(); ++m) {
                    if (written[m].lower != "in" && written[m].lower != "of") continue;
                    std::size_t t = m + 1;
                    if (t + 1 < written.size() && is_stop_word(written[t].lower)) ++t;
                    own.erase(normalize_word(written[t].lower));
                }
                const std::optional<UnitReading> placed_unit = read_unit_text(tokens_, at);
                WordSet beside;
                for (const ContextWord& w :
                     context_words(tokens_, tokens_.size(), at, placed_unit ? placed_unit->count : 0))
                    beside.insert(w.word);
                std::optional<std::string> word;
                for (const std::string& w : said)
                    if (own.contains(w) && !beside.contains(w)) word = w;
                if (!word) continue;
                std::string placed_text = tokens_[at].text;
                if (placed_unit) placed_text += " " + placed_unit->text;
                const std::string why = size && *word == *size ? ", a " + *word : " ('" + *word + "')";
                doubt_value(input->symbol,
                            "the question gives " + tokens_[at - 2].text + " = " + placed_text + " and " + left_text +
                                why + "; " + input->symbol + " is the " + input->meaning);
            }
        }
    }

    // "T = 20 °C, ... How long until 80 °C?": a value in the asked time's
    // own clause is the end the time runs to. Left without a place, it may
    // be the value that an input of its kind took under a symbol written in
    // another sense (the batch "at T = 20 °C" at the start), so every value
    // of that kind is a guess and the form leaves them to the person.
    void end_of_asked_time_left_over() {
        if (!asks_how_long(asked_tokens_)) return;
        const auto [start, end] = question_span(asked_tokens_);
        for (const Leftover& left : leftovers_) {
            if (left.position < start || left.position >= end || tokens_[left.position].kind != TokenKind::Number)
                continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, left.position);
            if (!unit || is_dimensionless(unit->unit.dim)) continue;
            for (const PlacedValue& placed : placed_) {
                if (unsure_.contains(placed.symbol)) continue;
                const pack::InputSpec* input = input_of(placed.symbol);
                if (!input) continue;
                const std::optional<units::Dim> dim = kind_dim(*input);
                if (!dim || !dims_equal(*dim, unit->unit.dim)) continue;
                doubt_value(placed.symbol, "the question gives " + tokens_[left.position].text + " " + unit->text +
                                               " where the asked time ends, which may be the value of " +
                                               placed.symbol);
            }
        }
    }

    // "at T = 373.15 K the heat of vaporisation is 40656 J/mol", "dH0 =
    // -92220 J/mol at T = 298.15 K": a value stated at a state written with
    // the symbol of an input, in the clause of another value whose input is
    // at a third input of that kind (the known value at T_ref, where T is
    // the temperature wanted). The symbol then names the state of the known
    // value rather than its own input, and the other value of that kind may
    // be the one wanted: both inputs are left to the person.
    void reference_states_under_asked_symbol() {
        const auto clause_end = [&](std::size_t k) {
            const QuestionToken& t = tokens_[k];
            return t.kind == TokenKind::Punct && std::string_view(",;.?!:").find(t.text) != std::string_view::npos;
        };
        for (const PlacedValue& placed : placed_) {
            const std::size_t at = placed.position;
            if (at < 3 || tokens_[at - 1].text != "=" || tokens_[at - 2].kind != TokenKind::Word ||
                tokens_[at - 3].lower != "at" || unsure_.contains(placed.symbol))
                continue;
            const auto* input = input_of(placed.symbol);
            if (!input) continue;
            std::size_t first = at - 3;
            while (first > 0 && !clause_end(first - 1)) --first;
            std::size_t last = at;
            while (last + 1 < tokens_.size() && !clause_end(last + 1)) ++last;
            for (const PlacedValue& stated : placed_) {
                if (stated.symbol == placed.symbol || stated.position < first || stated.position > last) continue;
                const auto* known = input_of(stated.symbol);
                if (!known) continue;
                // The input the known value's meaning says it is at.
                const std::vector<QuestionToken> meaning = tokenize(known->meaning);
                decltype(input) state = nullptr;
                for (std::size_t k = 0; k + 1 < meaning.size(); ++k)
                    if (meaning[k].lower == "at")
                        if (const auto* other = input_of(meaning[k + 1].text);
                            other && other->symbol != input->symbol && other->kind == input->kind)
                            state = other;
                if (!state) continue;
                const std::optional<UnitReading> unit = read_unit_text(tokens_, at);
                doubt_value(input->symbol,
                            "the question states " + known->symbol + ", the " + known->meaning + ", at " +
                                tokens_[at - 2].text + " = " + tokens_[at].text + (unit ? " " + unit->text : "") +
                                "; " + input->symbol + " is the " + input->meaning);
                unsure_.insert(state->symbol);
                break;
            }
        }
    }

    // "Heat of reaction at 700 K?", "dH at 700 K": a value written right
    // after the name of a result whose meaning says which input it is at
    // ("heat of reaction at T") is that input's, the state of the result,
    // even where the words of the name also fit the state of a known value
    // ("temperature of the known heat of reaction", T0). The value moves to
    // the result's state when that is still empty; else neither is sure.
    // A value of the result written after it ("the heat of reaction at
    // 298 K is -92 kJ/mol") makes the state the known value's.
    void states_written_with_result() {
        for (PlacedValue& placed : placed_) {
            const std::size_t at = placed.position;
            if (at < 2 || tokens_[at - 1].lower != "at" || tokens_[at].kind != TokenKind::Number ||
                unsure_.contains(placed.symbol))
                continue;
            const pack::InputSpec* input = input_of(placed.symbol);
            if (!input) continue;
            std::vector<std::string> name;
            std::string written;
            for (std::size_t k = at - 1, counted = 0; k-- > 0 && counted < 4; ++counted) {
                const QuestionToken& t = tokens_[k];
                if (t.kind != TokenKind::Word || unit_text_[k]) break;
                written = written.empty() ? t.text : t.text + " " + written;
                if (!is_stop_word(t.lower)) name.push_back(normalize_word(t.lower));
            }
            if (name.empty()) continue;
            std::size_t after = at + 1;
            if (const std::optional<UnitReading> unit = read_unit_text(tokens_, at)) after = at + 1 + unit->count;
            for (std::size_t k = after; k < tokens_.size() && k < after + 3; ++k) {
                if (tokens_[k].kind == TokenKind::Number || tokens_[k].kind == TokenKind::List) {
                    name.clear();
                    break;
                }
                if (tokens_[k].kind == TokenKind::Punct && tokens_[k].text != ":" && tokens_[k].text != "=") break;
            }
            if (name.empty()) continue;
            for (const pack::OutputSpec& output : procedure_.outputs) {
                const std::vector<QuestionToken> meaning = tokenize(output.meaning);
                const pack::InputSpec* state = nullptr;
                WordSet result;
                add_symbol_pieces(result, output.symbol);
                result.insert(normalize_word(py::lower_text(output.symbol)));
                for (std::size_t k = 0; k + 1 < meaning.size() && !state; ++k) {
                    if (meaning[k].lower == "at") state = input_of(meaning[k + 1].text);
                    else if (meaning[k].kind == TokenKind::Word) result.insert(normalize_word(meaning[k].lower));
                }
                if (!state || state == input || state->kind != input->kind) continue;
                if (!std::all_of(name.begin(), name.end(), [&](const std::string& w) { return result.contains(w); }))
                    continue;
                const std::string said = "the question writes " + written + " at " + tokens_[at].text +
                    ", which is " + state->symbol + ", the " + state->meaning + ", not " + input->symbol +
                    ", the " + input->meaning;
                if (values_.contains(state->symbol) || unsure_.contains(state->symbol)) {
                    doubt_value(input->symbol, said);
                    unsure_.insert(state->symbol);
                } else {
                    values_.insert_or_assign(state->symbol, values_.at(input->symbol));
                    values_.erase(input->symbol);
                    placed.symbol = state->symbol;
                }
                break;
            }
        }
    }

    void values_doubted_by_marks() {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            if ((token.kind != TokenKind::Number && token.kind != TokenKind::List) || unit_text_[i]) continue;
            const auto placed = std::find_if(placed_.begin(), placed_.end(),
                                             [&](const PlacedValue& value) { return value.position == i; });
            if (placed == placed_.end() && !used_[i]) continue;
            const pack::InputSpec* spec = placed == placed_.end() ? nullptr : input_of(placed->symbol);
            if (spec && unsure_.contains(spec->symbol)) continue;
            std::optional<std::string> mark = doubting_mark(spec, i);
            if (!mark && spec) mark = remark_before(*spec, i);
            if (!mark && token.kind == TokenKind::Number) {
                // "slightly above 0.2" is a bound the placing doubted.
                if (const std::optional<std::string> hedge = hedge_before(tokens_, i);
                    hedge && !bound_before(tokens_, i)) {
                    const std::string written = written_value(i);
                    if (spec)
                        doubt_value(spec->symbol, "the question says '" + *hedge + "' " + written +
                                                      ", not the value of " + spec->symbol);
                    else doubt("the question says '" + *hedge + "' " + written + ", not a value");
                    continue;
                }
                // "feed point 5 m3/s": the point of a dictated decimal, not
                // a point a temperature or a meaning names ("boiling point").
                if (spec && i > 0 && tokens_[i - 1].lower == "point" && spec->kind != "temperature" &&
                    py::lower_text(spec->meaning).find("point") == std::string::npos) {
                    doubt_value(spec->symbol, "the question says 'point " + tokens_[i].text + "', which may be " +
                                                  tokens_[i].text + " or a decimal read out, so " + spec->symbol +
                                                  " is unsure");
                    continue;
                }
                if (const std::optional<std::string> words = spoken_alternative(tokens_, i, value_end(i))) {
                    if (spec)
                        doubt_value(spec->symbol, "the question gives two values or a span of " + spec->symbol +
                                                      " ('" + *words + "'), not one value");
                    else doubt("the question gives two values or a span ('" + *words + "'), not one value");
                    continue;
                }
            }
            if (!mark) {
                if (const std::optional<std::string> words = rough_after_words(i)) {
                    if (spec)
                        doubt_value(spec->symbol, "the question says '" + *words + "' of " + written_value(i) +
                                                      ", not the value of " + spec->symbol);
                    else doubt("the question says '" + *words + "' of " + written_value(i) + ", not a value");
                    continue;
                }
            }
            if (!mark) continue;
            if (spec)
                doubt_value(spec->symbol,
                            "the question writes " + *mark + " beside the value of " + spec->symbol +
                                ", which makes it unsure");
            else doubt("the question writes " + *mark + " beside " + token.text + ", which makes it unsure");
        }
    }

    // The first token after the value at `i` and the unit written after it.
    std::size_t value_end(std::size_t i) const {
        const std::optional<UnitReading> unit = read_unit_text(tokens_, i);
        return std::max(after_value(i), i + 1 + (unit ? unit->count : 0));
    }

    // The value at `i` as the question writes it, with its unit.
    std::string written_value(std::size_t i) const {
        std::string written = tokens_[i].text;
        if (const std::optional<UnitReading> unit = read_unit_text(tokens_, i)) written += " " + unit->text;
        return written;
    }

    // "20 percent excess air or so", "90 percent conversion or so", "K
    // 1.685, 0.742, 0.532 or so": words that make a value an estimate or a
    // bound after the words that name it, or after the last item of the
    // list it starts. The words right after the value are the placing's.
    std::optional<std::string> rough_after_words(std::size_t i) const {
        const std::size_t n = tokens_.size();
        std::size_t k = i + 1;
        while (k < n) {
            if (tokens_[k].kind == TokenKind::Number || tokens_[k].text == "%" || unit_text_[k]) ++k;
            else if (tokens_[k].text == "," && k + 1 < n && tokens_[k + 1].kind == TokenKind::Number) ++k;
            else break;
        }
        const std::size_t first = k;
        while (k < n && k < first + 3 && tokens_[k].kind == TokenKind::Word && !assigned_symbol(k) &&
               tokens_[k].lower != "and" && tokens_[k].lower != "or" && !is_question_word(tokens_[k].lower))
            ++k;
        if (k == first && k == i + 1) return std::nullopt;
        const std::optional<std::string> words = qualifier_after(tokens_, k);
        if (!words || words->find(' ') == std::string::npos) return std::nullopt;
        return words;
    }

    // "reflux ratio (L/V) 0.75", "reflux ratio L/V of 0.75", "K 2 (X/Y)",
    // "Kc (PB %) 50": a ratio or a scale written beside a value says which
    // quantity the value is. A ratio other than the one the input is
    // defined as (R = L/D, K = y/x), or a word of another scale in the
    // bracket between the name and the value, makes the value another
    // quantity than the input.
    void values_beside_conventions() {
        for (const PlacedValue& placed : placed_) {
            if (unsure_.contains(placed.symbol)) continue;
            const pack::InputSpec* spec = input_of(placed.symbol);
            if (!spec || (tokens_[placed.position].kind != TokenKind::Number &&
                          tokens_[placed.position].kind != TokenKind::List))
                continue;
            if (std::optional<std::string> ratio = other_ratio_beside(*spec, placed.position)) {
                doubt_value(spec->symbol,
                            spec->symbol + " is written as " + *ratio + ", which is not the " + spec->meaning);
                continue;
            }
            if (std::optional<std::string> word = scale_before(*spec, placed.position))
                doubt_value(spec->symbol, "the question writes '" + *word + "' beside " + spec->symbol +
                                              ", which this reader does not read");
        }
    }

    // "P = 20 psi" for a pressure that must be absolute: engineers write a
    // bare "psi" for gauge readings as often as for absolute ones, so the
    // value may be off by an atmosphere ("psia", "psig" and "20 psi abs"
    // say which). Pressures that are absolute by nature (a critical or a
    // vapour pressure) and differences are not in doubt.
    void pressures_in_bare_psi() {
        std::vector<const PlacedValue*> bare;
        std::vector<std::string> in_psi;
        std::size_t absolute_values = 0;
        // "Pc = 550.6 psi" or "p_v = 0.5 psi": a pressure that is absolute
        // by nature written in bare psi shows that the question's psi is
        // absolute.
        bool psi_absolute = false;
        for (const PlacedValue& placed : placed_) {
            const pack::InputSpec* spec = input_of(placed.symbol);
            if (!spec) continue;
            if (absolute_by_nature(*spec) && written_in_bare_psi(placed.position)) psi_absolute = true;
            if (!absolute_pressure_meant(*spec) || tokens_[placed.position].kind != TokenKind::Number) continue;
            ++absolute_values;
            if (unsure_.contains(placed.symbol) || !written_in_bare_psi(placed.position) ||
                absolute_said_before(placed.position))
                continue;
            in_psi.push_back(placed.symbol);
            // "14.7 psi" is the atmosphere itself, which no gauge reads.
            if (std::abs(tokens_[placed.position].number - 14.696) > 0.01) bare.push_back(&placed);
        }
        if (bare.empty() || psi_absolute || absolute_said_apart()) return;
        // "p1 = 5 psi, p2 = 65 psi" where only p2 - p1 counts: both are
        // written alike, so both are gauge or both absolute, and the
        // difference is the same either way.
        if (in_psi.size() == absolute_values && in_psi.size() == 2 && only_as_difference(in_psi[0], in_psi[1]))
            return;
        for (const PlacedValue* placed : bare)
            doubt_value(placed->symbol, "the question gives " + placed->symbol + " = " + tokens_[placed->position].text +
                                            " psi, which may be gauge or absolute, and " + placed->symbol +
                                            " must be an absolute pressure");
    }

    // A pressure input that a gas law, a phase equilibrium or a head from
    // absolute pressures takes as absolute: its meaning says so, or it is
    // the state's own pressure ("pressure", "total pressure", "flash
    // pressure"). A critical or vapour pressure, a difference, a gauge
    // reading or a pressure at a place in a reservoir is none of these.
    static bool absolute_pressure_meant(const pack::InputSpec& input) {
        if (input.kind != "pressure") return false;
        const std::string meaning = py::lower_text(input.meaning);
        if (meaning.find("difference") != std::string::npos || meaning.find("drop") != std::string::npos ||
            meaning.find("gauge") != std::string::npos)
            return false;
        if (meaning.find("absolute") != std::string::npos) return true;
        static constexpr std::array<std::string_view, 5> state = {"pressure", "total pressure", "flash pressure",
                                                                  "system pressure", "operating pressure"};
        return is_one_word_of(meaning, state);
    }

    // A critical or vapour pressure, or the unit of a list of them: a
    // property of the substance, never a gauge reading.
    static bool absolute_by_nature(const pack::InputSpec& input) {
        const std::string meaning = py::lower_text(input.meaning);
        return meaning.find("critical pressure") != std::string::npos ||
            meaning.find("vapour pressure") != std::string::npos || meaning.find("vapor pressure") != std::string::npos;
    }

    // Whether the unit written after the number at `at` is "psi" with no
    // mark of gauge or absolute ("psia", "psi abs").
    bool written_in_bare_psi(std::size_t at) const {
        bool psi = false;
        for (std::size_t k = at + 1; k < tokens_.size() && unit_text_[k]; ++k) {
            if (tokens_[k].lower == "psi") psi = true;
            else if (tokens_[k].lower == "abs" || tokens_[k].lower == "absolute") return false;
        }
        return psi;
    }

    // "absolute pressure of 20 psi", "P (absolute) = 20 psi": the word said
    // of the value in its own clause, before it.
    bool absolute_said_before(std::size_t at) const {
        for (std::size_t k = at; k-- > 0;) {
            const QuestionToken& t = tokens_[k];
            if (t.kind == TokenKind::Punct && (t.text == "," || t.text == ";" || t.text == "." || t.text == "?"))
                return false;
            if (t.kind == TokenKind::Number && !unit_text_[k]) return false;
            if (t.lower == "absolute" || t.lower == "abs") return true;
        }
        return false;
    }

    // "All pressures are absolute.": a sentence without a number that says
    // the basis for every pressure.
    bool absolute_said_apart() const {
        bool number = false, absolute = false;
        for (std::size_t k = 0; k <= tokens_.size(); ++k) {
            const bool end = k == tokens_.size() ||
                (tokens_[k].kind == TokenKind::Punct &&
                 (tokens_[k].text == "." || tokens_[k].text == ";" || tokens_[k].text == "?"));
            if (end) {
                if (absolute && !number) return true;
                number = absolute = false;
                continue;
            }
            number = number || tokens_[k].kind == TokenKind::Number || tokens_[k].kind == TokenKind::List;
            absolute = absolute || tokens_[k].lower == "absolute" || tokens_[k].lower == "abs";
        }
        return false;
    }

    // Whether the capability's method takes two inputs only as their
    // difference ("H = (p2 - p1)/(rho g) + ..."): each is written there
    // only beside the other, with a minus between.
    bool only_as_difference(const std::string& a, const std::string& b) const {
        const Tokens method = tokenize(procedure_.method);
        std::size_t pairs = 0, seen_a = 0, seen_b = 0;
        for (std::size_t k = 0; k < method.size(); ++k) {
            if (method[k].text == a) ++seen_a;
            if (method[k].text == b) ++seen_b;
            if (k + 2 < method.size() && method[k + 1].text == "-" &&
                ((method[k].text == a && method[k + 2].text == b) || (method[k].text == b && method[k + 2].text == a)))
                ++pairs;
        }
        return pairs > 0 && seen_a == pairs && seen_b == pairs;
    }

    // A symbol of a ratio with its subscripts left off: "y_i" is y.
    static std::string ratio_letter(const QuestionToken& token) {
        const std::string& lower = token.lower;
        return lower.substr(0, lower.find('_'));
    }

    static bool ratio_side(const QuestionToken& token) {
        return token.kind == TokenKind::Word && !ratio_letter(token).empty() && ratio_letter(token).size() <= 2;
    }

    // "L/D" in "reflux ratio L/D", "y_i/x_i" in "K_i = y_i/x_i", or "Y =
    // K X": the ratio an input's meaning defines it as, numerator first.
    static std::optional<std::pair<std::string, std::string>> defined_ratio(const pack::InputSpec& input) {
        const Tokens words = tokenize(input.meaning);
        for (std::size_t k = 1; k + 1 < words.size(); ++k) {
            if (words[k].text == "/" && !words[k].space_before && !words[k + 1].space_before &&
                ratio_side(words[k - 1]) && ratio_side(words[k + 1]))
                return std::pair{ratio_letter(words[k - 1]), ratio_letter(words[k + 1])};
            // "A = L/(m V)": a product below the line, its letters joined.
            if (words[k].text == "/" && words[k + 1].text == "(" && ratio_side(words[k - 1])) {
                std::string below;
                std::size_t j = k + 2;
                for (; j < words.size() && ratio_side(words[j]) && j < k + 5; ++j) below += ratio_letter(words[j]);
                if (!below.empty() && j < words.size() && words[j].text == ")")
                    return std::pair{ratio_letter(words[k - 1]), below};
            }
            if (words[k].text == "=" && k + 2 < words.size() && words[k + 1].text == input.symbol &&
                ratio_side(words[k - 1]) && ratio_side(words[k + 2]))
                return std::pair{ratio_letter(words[k - 1]), ratio_letter(words[k + 2])};
        }
        return std::nullopt;
    }

    // The tokens [first, last) of a bracket that closes right before
    // `end`, or opens at `begin`.
    std::optional<std::pair<std::size_t, std::size_t>> bracket_ending(std::size_t end) const {
        if (end == 0 || tokens_[end - 1].text != ")") return std::nullopt;
        for (std::size_t k = end - 1; k-- > 0 && end - k < 8;) {
            if (tokens_[k].text == ")") return std::nullopt;
            if (tokens_[k].text == "(") return std::pair{k + 1, end - 1};
        }
        return std::nullopt;
    }

    std::optional<std::pair<std::size_t, std::size_t>> bracket_opening(std::size_t begin) const {
        if (begin >= tokens_.size() || tokens_[begin].text != "(") return std::nullopt;
        for (std::size_t k = begin + 1; k < tokens_.size() && k - begin < 8; ++k) {
            if (tokens_[k].text == "(") return std::nullopt;
            if (tokens_[k].text == ")") return std::pair{begin + 1, k};
        }
        return std::nullopt;
    }

    // Where the words between a name and its value end: past "of", "=",
    // "is" and ":" right before the value.
    std::size_t before_value(std::size_t at) const {
        std::size_t k = at;
        while (k > 0 && (tokens_[k - 1].lower == "of" || tokens_[k - 1].text == "=" || tokens_[k - 1].lower == "is" ||
                         tokens_[k - 1].text == ":"))
            --k;
        return k;
    }

    // A ratio written right before a value ("L/V of 0.75", "(L/V) 0.75") or
    // in a bracket right after it ("2 (X/Y)") that is not the one the
    // input is defined as: the ratio as written, else nothing.
    std::optional<std::string> other_ratio_beside(const pack::InputSpec& input, std::size_t at) const {
        const std::optional<std::pair<std::string, std::string>> defined = defined_ratio(input);
        if (!defined) return std::nullopt;
        const auto other_in = [&](std::size_t first, std::size_t last) -> std::optional<std::string> {
            for (std::size_t k = first + 1; k + 1 < last; ++k) {
                if (tokens_[k].text != "/" || tokens_[k].space_before || tokens_[k + 1].space_before ||
                    !ratio_side(tokens_[k - 1]) || !ratio_side(tokens_[k + 1]))
                    continue;
                // A unit of a quantity with a dimension ("(m/s)") is no ratio.
                if (kind_dim(input) && unit_text_[k - 1]) return std::nullopt;
                if (std::pair{ratio_letter(tokens_[k - 1]), ratio_letter(tokens_[k + 1])} == *defined)
                    return std::nullopt;
                return tokens_[k - 1].text + "/" + tokens_[k + 1].text;
            }
            return std::nullopt;
        };
        const std::size_t end = before_value(at);
        // "internal reflux ratio 0.75" is L/V, whatever the name says after.
        if (*defined == std::pair<std::string, std::string>{"l", "d"})
            for (std::size_t k = end; k-- > 0 && end - k <= 4;)
                if (tokens_[k].lower == "internal") return "the internal reflux ratio (L/V)";
        if (const auto bracket = bracket_ending(end))
            if (std::optional<std::string> ratio = other_in(bracket->first, bracket->second)) return ratio;
        if (end >= 3)
            if (std::optional<std::string> ratio = other_in(end - 3, end)) return ratio;
        std::size_t after = at + 1;
        if (tokens_[at].kind == TokenKind::Number) {
            if (const std::optional<UnitReading> unit = read_unit_text(tokens_, at)) after += unit->count;
            else after += percent_width(at);
        }
        if (const auto bracket = bracket_opening(after))
            if (std::optional<std::string> ratio = other_in(bracket->first, bracket->second)) return ratio;
        return std::nullopt;
    }

    // "Kc (PB %) 50": a bracket between a symbol and its value holding a
    // word that is none of the input's own, a scale or another quantity
    // the value is given in. A unit there is the value's own.
    std::optional<std::string> scale_before(const pack::InputSpec& input, std::size_t at) const {
        const auto bracket = bracket_ending(before_value(at));
        if (!bracket || bracket->first == bracket->second || bracket->first < 2) return std::nullopt;
        const std::vector<QuestionToken> inner(tokens_.begin() + bracket->first, tokens_.begin() + bracket->second);
        if (header_unit(inner)) return std::nullopt;
        // A ratio there is weighed against the input's own definition.
        if (std::any_of(inner.begin(), inner.end(), [](const QuestionToken& t) { return t.text == "/"; }))
            return std::nullopt;
        // "Kc (-) 2": a mark of a pure number names no scale.
        if (std::none_of(inner.begin(), inner.end(), [](const QuestionToken& t) { return t.kind == TokenKind::Word; }))
            return std::nullopt;
        // The bracket must follow the input's own symbol.
        if (tokens_[bracket->first - 2].text != input.symbol) return std::nullopt;
        if (foreign_header_word(inner, input)) return header_text(inner);
        return std::nullopt;
    }

    // "alpha = 2.5^2", "omega = e^-1.6", "alpha = sqrt(6.25)", "sqrt(omega)
    // = 0.447", "-k = -0.002 1/s", "alpha = 2.5*" with a footnote below: a
    // power, a root, a function or a sign written around a value or around
    // the symbol it is given to, which the reader does not work out. The
    // number it read is then not the input's value. Powers of ten, "5/2" and
    // "½" are read whole before they get here.
    void values_written_with_operators() {
        for (const PlacedValue& placed : placed_) {
            const std::size_t at = placed.position;
            if (unsure_.contains(placed.symbol)) continue;
            if (tokens_[at].kind == TokenKind::List) {
                // A list takes no sign or root before it; only a power
                // after it ("den = [1, 1]³") changes it.
                if (std::optional<std::string> form = value_operator(at); form && form->starts_with("as a power"))
                    doubt_value(placed.symbol,
                                "the list of " + placed.symbol + " is written " + *form +
                                    ", which this reader does not read");
                continue;
            }
            if (tokens_[at].kind != TokenKind::Number) continue;
            if (std::optional<std::string> form = value_operator(at))
                doubt_value(placed.symbol,
                            "the value of " + placed.symbol + " is written " + *form +
                                ", which this reader does not read");
            else if (std::optional<std::string> written = symbol_operator(at))
                doubt_value(placed.symbol,
                            "the question gives " + *written + ", not " + placed.symbol + " itself; give " +
                                placed.symbol + " as a plain number");
        }
    }

    // "eps = -0.5, X = 0.8. Volume? (eps = bed voidage)": a later bracket
    // that says in words what the symbol of a given value is. Words that are
    // none of the input's own make it another quantity written with the same
    // letter, so the value may not be the input's.
    void symbols_redefined_later() {
        for (const PlacedValue& placed : placed_) {
            const std::size_t at = placed.position;
            if (at < 2 || tokens_[at - 1].text != "=" || tokens_[at - 2].kind != TokenKind::Word ||
                unsure_.contains(placed.symbol))
                continue;
            const pack::InputSpec* input = input_of(placed.symbol);
            if (!input) continue;
            const std::string& name = tokens_[at - 2].lower;
            for (std::size_t m = at + 1; m + 3 < tokens_.size(); ++m) {
                if (tokens_[m - 1].text != "(" || tokens_[m].lower != name ||
                    (tokens_[m + 1].text != "=" && tokens_[m + 1].text != ":"))
                    continue;
                std::size_t close = m + 2;
                while (close < tokens_.size() && close < m + 8 && tokens_[close].kind == TokenKind::Word) ++close;
                if (close == m + 2 || close >= tokens_.size() || tokens_[close].text != ")") continue;
                WordSet own;
                for (std::string& w : word_set(input->meaning)) own.insert(std::move(w));
                bool its_own = false;
                for (std::size_t k = m + 2; k < close; ++k)
                    if (own.contains(normalize_word(tokens_[k].lower)) || input_of(tokens_[k].text)) its_own = true;
                if (its_own) continue;
                doubt_value(input->symbol,
                            "the question says " + written_text(m, close) + ", but " + input->symbol + " is the " +
                                input->meaning);
                break;
            }
        }
    }

    static bool is_function_word(std::string_view lower) {
        static constexpr std::array<std::string_view, 11> functions = {"sqrt", "cbrt", "exp", "ln",  "log", "log10",
                                                                       "lg",   "abs",  "sin", "cos", "tan"};
        return is_one_word_of(lower, functions);
    }

    static bool is_root_sign(std::string_view text) { return text == "\u221A" || text == "\u221B" || text == "\u221C"; }

    // How the number or list at `at` is written with arithmetic the reader
    // does not work out, or none: "2.5^2", "2.5**2", "2.5*2", "(2.5)²",
    // "[1, 1]³" and a footnote mark "2.5*" after it; "e^-1.6", "10^0.398",
    // "√6.25", "sqrt(6.25)" and "exp(-2)" before it.
    std::optional<std::string> value_operator(std::size_t at) const {
        const auto text = [&](std::size_t k) -> std::string_view {
            return k < tokens_.size() ? std::string_view(tokens_[k].text) : std::string_view();
        };
        const auto glued_number = [&](std::size_t k) {
            return k < tokens_.size() && tokens_[k].kind == TokenKind::Number && !tokens_[k].space_before;
        };
        // "**k = 0.5 1/h**", "*alpha = 2.5*": stars that close an emphasis
        // opened before the symbol are no footnote.
        const bool emphasis = at >= 3 && tokens_[at - 1].text == "=" && tokens_[at - 3].text == "*";
        const std::string shown = written_text(value_tokens_start(at), value_tokens_end(at));
        // "(0.21)^2", "(0.21)²": a power of the bracket the value stands in.
        const bool bracket_power = at > 0 && text(at - 1) == "(" && text(at + 1) == ")" && at + 2 < tokens_.size() &&
            !tokens_[at + 2].space_before && (text(at + 2) == "^" || superscript_text(text(at + 2)));
        // "2 ^ 3": a caret after the value is a power however it is spaced.
        if (bracket_power || text(at + 1) == "^") return "as a power (" + shown + ")";
        if (at + 1 < tokens_.size() && !tokens_[at + 1].space_before) {
            // "[1, 1]³", "[1, 1]^3": the list raised to a power.
            if (superscript_text(text(at + 1)) || (text(at + 1) == "*" && text(at + 2) == "*" && glued_number(at + 3)))
                return "as a power (" + shown + ")";
            if (text(at + 1) == "*" && glued_number(at + 2)) return "as a product (" + shown + ")";
            if (text(at + 1) == "*" && text(at + 2) != "*" && !emphasis)
                return "with a footnote mark '*' after it (" + shown + ")";
        }
        // "p2 = 4 bar*" with "*gauge" below: the mark may follow the unit.
        if (const std::optional<UnitReading> unit = read_unit_text(tokens_, at)) {
            const std::size_t mark = at + 1 + unit->count;
            if (text(mark) == "*" && !tokens_[mark].space_before && text(mark + 1) != "*" && !emphasis)
                return "with a footnote mark '*' after it (" + written_text(at, mark + 1) + ")";
        }
        if (at == 0) return std::nullopt;
        std::size_t k = at - 1;
        if (text(k) == "-" && k > 0 && text(k - 1) == "^") --k;
        if (text(k) == "^") return "as a power (" + shown + ")";
        if (is_root_sign(text(k))) return "as a root (" + shown + ")";
        if (text(k) == "(" && k > 0 && is_function_word(tokens_[k - 1].lower)) return "as a function (" + shown + ")";
        return std::nullopt;
    }

    // The first and past-the-last tokens of a number written with the
    // arithmetic `value_operator` finds, for showing it.
    std::size_t value_tokens_start(std::size_t at) const {
        std::size_t k = at;
        while (k > 0 && tokens_[k - 1].text != "=" && tokens_[k - 1].text != ":" && tokens_[k - 1].text != "," &&
               at - k < 4 &&
               (tokens_[k - 1].kind == TokenKind::Punct || is_function_word(tokens_[k - 1].lower) ||
                tokens_[k - 1].lower == "e" || tokens_[k - 1].text == "10"))
            --k;
        return k;
    }

    std::size_t value_tokens_end(std::size_t at) const {
        std::size_t k = at + 1;
        // A caret shows with its exponent however they are spaced ("2 ^ 3").
        const auto joined = [&](std::size_t j) {
            return !tokens_[j].space_before || tokens_[j].text == "^" || tokens_[j - 1].text == "^";
        };
        while (k < tokens_.size() && joined(k) && k - at < 4 &&
               (tokens_[k].text == "^" || tokens_[k].text == "*" || tokens_[k].text == "-" || tokens_[k].text == ")" ||
                superscript_text(tokens_[k].text) ||
                (tokens_[k].kind == TokenKind::Number && tokens_[k - 1].kind == TokenKind::Punct)))
            ++k;
        return k;
    }

    // "√omega = 0.447", "sqrt(alpha) = 1.58", "-k = -0.002", "1/alpha =
    // 0.4", "omega^2 = 0.04": the value at `at` is given to a root, a power,
    // a function or the negative of the symbol on the left of its "=", not
    // to the symbol itself. A unit in brackets after the symbol ("k (1/s) =
    // 0.05") is no arithmetic. Returns how the left side is written.
    std::optional<std::string> symbol_operator(std::size_t at) const {
        if (at < 2 || tokens_[at - 1].text != "=") return std::nullopt;
        std::size_t s = at - 2;
        const auto shown = [&](std::size_t from) { return written_text(from, at + 1); };
        if (tokens_[s].text == ")") {
            std::size_t open = s;
            while (open > 0 && s - open < 6 && tokens_[open].text != "(") --open;
            if (tokens_[open].text != "(") return std::nullopt;
            if (open > 0 && is_function_word(tokens_[open - 1].lower)) return shown(open - 1);
            if (open == 0) return std::nullopt;
            s = open - 1;
        }
        // "omega^2 = 0.04"
        if (tokens_[s].kind == TokenKind::Number && s >= 2 && tokens_[s - 1].text == "^" &&
            tokens_[s - 2].kind == TokenKind::Word)
            return shown(s - 2);
        if (tokens_[s].kind != TokenKind::Word || s == 0) return std::nullopt;
        const QuestionToken& before = tokens_[s - 1];
        if (is_root_sign(before.text)) return shown(s - 1);
        // "1/alpha = 0.4": the reciprocal.
        if (before.text == "/" && s >= 2 && tokens_[s - 2].kind == TokenKind::Number && !tokens_[s].space_before)
            return shown(s - 2);
        // "-k = -0.002": a minus that opens the left side, set against the
        // symbol; "T1 - T2 = 20" is a difference, not a sign.
        if (before.text == "-" && !tokens_[s].space_before &&
            (s == 1 || (tokens_[s - 2].kind == TokenKind::Punct && tokens_[s - 2].text != ")") || before.space_before))
            return shown(s - 1);
        return std::nullopt;
    }

    // "dp = 3 Mm", "P = 2.5 mPa": a prefix nobody writes for the quantity,
    // whose case swapped is the everyday one ("mm", "MPa"), and which puts
    // the value far outside any length or pressure of a process, is surely
    // mistyped; which was meant the reader cannot tell, so the value is
    // unsure. "mPa s" is a viscosity and stays read. Nobody times a process
    // in megaseconds, so "Ms" is the millisecond's or the second's slip
    // whatever its value.
    void check_mistyped_prefixes() {
        struct Mistyped {
            std::string_view written, name, meant;
            double low, high; // plausible SI values of the quantity
        };
        static constexpr std::array<Mistyped, 4> mistyped = {{
            {"Mm", "megametres", "mm", 1e-9, 1e5},
            {"mPa", "millipascals", "MPa", 1.0, 1e10},
            {"Mbar", "megabars", "mbar", 1.0, 1e10},
            {"Ms", "megaseconds", "ms", 0.0, 0.0},
        }};
        for (const PlacedValue& value : placed_) {
            const QuestionToken& token = tokens_[value.position];
            if (token.kind != TokenKind::Number || unsure_.contains(value.symbol)) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, value.position);
            if (!unit) continue;
            for (const Mistyped& m : mistyped) {
                if (unit->text != m.written) continue;
                const double si = std::fabs(token.number) * unit->unit.factor;
                if (si == 0.0 || (si >= m.low && si <= m.high)) continue;
                doubt_value(value.symbol,
                            "the question writes " + value.symbol + " = " + token.text + " " + unit->text +
                                ", which is " + token.text + " " + std::string(m.name) + "; check the unit (" +
                                std::string(m.meant) + "?)");
            }
        }
    }

    // An input's meaning without its remarks ("(default 0)", ", in the unit
    // p_unit"), to name it in a doubt.
    static std::string meaning_named(const std::string& meaning) {
        return meaning.substr(0, std::min(meaning.find(" ("), meaning.find(',')));
    }

    // "cp = 1 Cal/(g K)", "Tc = 507.6 mK", "D = 2.3e5 m2/s": a value whose
    // unit puts it far outside what any real case has for its kind is a slip
    // of the unit (the food label's kilocalorie for the calorie, a prefix in
    // the wrong case, "J" for "kJ") or of the value (the minus of an exponent
    // dropped), and which was meant the reader cannot tell. The bounds are
    // orders of magnitude wide, so that no real case falls outside them:
    // water's 1 cal/(g K), a tight rock's 1e-15 m2 and a liquid's 1e-9 m2/s
    // stay read.
    void check_implausible_values() {
        struct Range {
            std::string_view kind;
            std::string_view meaning; // a part of the input's meaning, or empty for every input of the kind
            double low, high; // SI values beyond any real case
            std::string_view whose; // "any substance's", "any real"
            bool gas = false; // for a capability that takes its fluid for an ideal gas only
            // A part of the meaning of another input the capability must
            // have, or empty.
            std::string_view beside = "";
        };
        static constexpr std::array<Range, 45> ranges = {{
            {"specific_heat", "", 10.0, 1e5, "any substance's"},
            // Helium-3, the lowest, has its critical point at 3.3 K and
            // 1.15 bar: below a bar no substance has one. Mercury, among the
            // highest, has it near 1700 K and 1500 bar.
            {"temperature", "critical", 3.0, 1e4, "any real"},
            {"pressure", "critical", 1e5, 1e9, "any real"},
            // A reservoir and the bottom of a flowing well hold at least some
            // tenths of a bar, the deepest reservoirs some 1500 bar.
            {"pressure", "drainage radius", 2e4, 3e8, "any real"},
            {"pressure", "bottom-hole", 2e4, 3e8, "any real"},
            // Cubic equations of state and corresponding states are used up
            // to the 3500 bar of a high-pressure polyethylene reactor.
            {"pressure", "", 0.0, 5e8, "any real", false, "critical pressure"},
            // Below a kelvin only a cryostat goes, above 1e5 K only a plasma.
            {"temperature", "", 1.0, 1e5, "any real"},
            // Helium's heat of vaporisation, the lowest, is 83 J/mol;
            // tungsten's, among the highest, 800 kJ/mol.
            {"molar_energy", "vaporisation", 10.0, 1e7, "any real"},
            {"molar_energy", "", 0.0, 1e8, "any real"},
            // Gases at a few bar diffuse at 1e-6 to 1e-4 m2/s, even dense
            // ones above 1e-8; liquids near 1e-9, viscous melts down to
            // 1e-13. A gas below 1e-9 m2/s would be a liquid.
            {"diffusion_coefficient", "", 1e-9, 0.1, "any real gas", true},
            {"diffusion_coefficient", "", 1e-15, 0.1, "any real"},
            // From a gas's 1e-5 Pa s to a bitumen's 1e4 Pa s.
            {"dynamic_viscosity", "", 1e-7, 1e5, "any real"},
            // Osmium, the densest, is 22.6 t/m3; a liquid is never lighter
            // than liquid hydrogen's 71 kg/m3.
            {"density", "liquid", 50.0, 3e4, "any real"},
            {"density", "", 0.0, 3e4, "any real"},
            // From a shale's nanodarcy (1e-21 m2) to an open gravel (1e-7 m2).
            {"rock_permeability", "", 1e-25, 1e-5, "any real"},
            // Water is near 4.5e-10 1/Pa, a gas at a bar 1e-5 1/Pa.
            {"compressibility", "", 1e-13, 1e-2, "any real"},
            // A slim hole has a 25 mm radius, the widest bore half a metre.
            {"length", "wellbore radius", 0.005, 5.0, "any real"},
            // A well's rate: from a stripper well's tenth of a barrel a day
            // (2e-7 m3/s) to far beyond the largest gas well's.
            {"flow_rate", "initial rate", 1e-9, 1e3, "any real"},
            {"flow_rate", "reservoir conditions", 1e-9, 1e3, "any real"},
            // No process stream, not even a power station's cooling water,
            // carries a thousand cubic metres a second.
            {"flow_rate", "", 0.0, 1e3, "any real"},
            // A world-scale plant's feed is some thousands of mol/s.
            {"molar_flow_rate", "", 0.0, 1e6, "any real"},
            // A jacket or coil of the smallest vessel passes some W/K.
            {"thermal_conductance", "", 1e-2, 1e9, "any real"},
            // A product stream: the largest refinery's is some 2 t/s.
            {"mass_flow_rate", "product", 0.0, 2e4, "any real"},
            {"mass_flow_rate", "", 0.0, 1e6, "any real"},
            // The thickest pay zones are some hundreds of metres.
            {"length", "net pay", 0.0, 3e3, "any real"},
            // Even a sparse gas field spaces its wells some kilometres apart.
            {"length", "drainage radius", 0.0, 2e4, "any real"},
            // Two gauges on one pump are metres apart; the highest lift of a
            // mine is pumped in stages of some hundreds of metres.
            {"length", "gauge", 0.0, 1e3, "any real"},
            // A suction line loses some metres at most: more and no pump
            // would draw from it.
            {"length", "friction head loss in the suction", 0.0, 100.0, "any real"},
            // Transfer units are some decimetres to a few metres high.
            {"length", "transfer unit", 0.0, 50.0, "any real"},
            // A stagnant film or a diffusion cell's path is millimetres to
            // some decimetres long.
            {"length", "film", 0.0, 10.0, "any real"},
            // The deepest packed beds and filters are some tens of metres.
            {"length", "bed depth", 0.0, 100.0, "any real"},
            // The largest belt filters and presses have some thousand m2.
            {"area", "filter area", 0.0, 1e4, "any real"},
            // Pure water holds 55 kmol/m3, more than any other liquid a
            // vessel holds (liquid HF some 50, ammonia 40, hydrogen 35): 60
            // kmol/m3 is no solution, and a species can hold no more of a
            // liquid than the pure liquid. An ideal gas holds P/(R T): 12
            // kmol/m3 at 300 bar and 300 K, past which no gas is ideal.
            {"molar_concentration", "", 0.0, 2e4, "any ideal gas's", true},
            {"molar_concentration", "", 0.0, 6e4, "any real"},
            // A slurry fed to a filter holds at most some 40 % solids by
            // volume, which leaves some 3 t of dry cake per m3 of filtrate
            // for the densest minerals; 5 t/m3 is no slurry a pump moves.
            {"mass_concentration", "per volume of filtrate", 0.0, 5e3, "any real"},
            // Cakes from coarse sand (1e9 m/kg) to colloids (1e14 m/kg).
            {"specific_cake_resistance", "", 1e7, 1e16, "any real"},
            // Cloths and membranes from 1e8 to 1e12 1/m.
            {"filter_medium_resistance", "", 1e6, 1e14, "any real"},
            // Helium's is near -0.4, the heaviest hydrocarbons' some 1.5.
            {"number", "acentric factor", 0.0, 1.8, "any real"},
            // The slowest loops, a level on a large storage tank, lag some
            // hundred hours; a thousand hours is a season.
            {"time", "process time constant", 0.0, 3.6e6, "any real"},
            // A batch filter cycles in minutes to a day or two; a press left
            // a month would be emptied long before.
            {"time", "filtration time", 0.0, 2.6e6, "any real"},
            // The oldest producing fields are some 150 years old: no decline
            // runs for two centuries.
            {"time", "start of the decline", 0.0, 6.3e9, "any real"},
            // Hyperbolic fits of shale wells start at a few per year nominal,
            // ten or so for a 90 % first-year decline; 15 per year
            // (4.8e-7 1/s) takes the rate down by e^15 within a year.
            {"decline_rate", "nominal decline", 0.0, 4.8e-7, "any real"},
            // The tallest suction columns, from a tank on a hill or a deep
            // sump, are some tens of metres; 100 m is ten bar of water.
            {"length", "liquid surface above the pump", 0.0, 100.0, "any real"},
            // A pump draws from a vacuum drum at some kPa up to a separator
            // at some hundreds of bar; a thousand bar is "mbar" slipped.
            {"pressure", "suction liquid surface", 0.0, 5e7, "any real"},
            // The grains of a packed bed run from powders to the stones of a
            // rock filter, some tens of centimetres at most.
            {"length", "particle diameter", 0.0, 1.0, "any real"},
        }};
        const bool gas = std::any_of(procedure_.assumptions.begin(), procedure_.assumptions.end(),
                                     [](const std::string& a) { return a.find("ideal gas") != std::string::npos; });
        for (const PlacedValue& value : placed_) {
            const QuestionToken& token = tokens_[value.position];
            if (token.kind != TokenKind::Number || unsure_.contains(value.symbol)) continue;
            const pack::InputSpec* spec = input_of(value.symbol);
            if (!spec) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, value.position);
            // A pure number ("omega = 2.0") has no unit to slip, only its
            // decimal point.
            if (!unit && spec->kind != "number") continue;
            const std::string meaning = py::lower_text(spec->meaning);
            // The first range of the kind whose meaning fits is the input's.
            const auto range = std::find_if(ranges.begin(), ranges.end(), [&](const Range& r) {
                return spec->kind == r.kind && meaning.find(r.meaning) != std::string::npos && (!r.gas || gas) &&
                    (r.beside.empty() ||
                     std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& other) {
                         return py::lower_text(other.meaning).find(r.beside) != std::string::npos;
                     }));
            });
            if (range == ranges.end()) continue;
            const double si =
                unit ? std::fabs(token.number * unit->unit.factor + unit->unit.offset) : std::fabs(token.number);
            if (si == 0.0) continue;
            if (si >= range->low && si <= range->high) {
                if (unit && spec->kind == "density") liquid_density_slip(*spec, value.symbol, token, *unit, si);
                continue;
            }
            std::string text = "the question writes " + value.symbol + " = " + token.text +
                (unit ? " " + unit->text : "") + ", far outside " + std::string(range->whose) + " " +
                meaning_named(spec->meaning) + (unit ? "; check the unit" : "; check the decimal point");
            const std::size_t exponent = token.text.find_first_of("eE");
            // "Cal" with a capital is the kilocalorie of food labels.
            if (unit && unit->text.find("Cal") != std::string::npos) text += " ('Cal' is the kilocalorie: cal?)";
            // "2.3e5 m2/s", "alpha = 1e-11 m/kg": a power of ten whose minus
            // was likely dropped or slipped in, where the other sign gives
            // a real value.
            else if (exponent != std::string::npos && exponent + 1 < token.text.size()) {
                const double flipped = si * std::pow(10.0, -2.0 * std::atof(token.text.c_str() + exponent + 1));
                if (flipped >= range->low && flipped <= range->high) text += " or the sign of the exponent";
            }
            doubt_value(value.symbol, std::move(text));
        }
    }

    // "k = 1e5 m3/(mol s)" with CA0 = 1000 mol/m3: a reaction whose own time,
    // 1/k at the first order or 1/(k CA0) at the second, is below a tenth of
    // a millisecond runs its course as fast as the feed mixes in, in any
    // vessel (even a micromixer takes milliseconds): the conversion is then
    // set by the mixing, not by the rate the ideal reactor integrates. Such
    // a value is far more often a power of ten whose minus was dropped, and
    // which was meant the reader cannot tell.
    void check_reaction_faster_than_mixing() {
        static constexpr double shortest = 1e-4; // s
        const auto si_of = [&](const PlacedValue& value) -> std::optional<double> {
            const QuestionToken& token = tokens_[value.position];
            if (token.kind != TokenKind::Number || unsure_.contains(value.symbol)) return std::nullopt;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, value.position);
            if (!unit) return std::nullopt;
            return std::fabs(token.number * unit->unit.factor);
        };
        std::optional<double> feed;
        for (const PlacedValue& value : placed_) {
            const pack::InputSpec* spec = input_of(value.symbol);
            if (spec && spec->kind == "molar_concentration" &&
                py::lower_text(spec->meaning).find("concentration of a") != std::string::npos)
                feed = si_of(value);
        }
        for (const PlacedValue& value : placed_) {
            const pack::InputSpec* spec = input_of(value.symbol);
            if (!spec) continue;
            const bool first = spec->kind == "first_order_rate_constant";
            if (!first && (spec->kind != "second_order_rate_constant" || !feed)) continue;
            const std::optional<double> k = si_of(value);
            if (!k || *k == 0.0) continue;
            const double rate = first ? *k : *k * *feed;
            if (!(rate > 1.0 / shortest)) continue;
            const QuestionToken& token = tokens_[value.position];
            const bool exponent = token.text.find_first_of("eE") != std::string::npos;
            doubt_value(value.symbol, "the question writes " + value.symbol + " = " + token.text + " " +
                                          read_unit_text(tokens_, value.position)->text +
                                          ", which runs the reaction its course faster than any vessel mixes its "
                                          "feed; check " +
                                          (exponent ? "the sign of the exponent" : "the value and its unit"));
        }
    }

    // "cp = 4180 J/(kg °F)": a degree Fahrenheit or Rankine is 5/9 of a
    // kelvin, so a liquid's specific heat per such a degree is 1.8 times its
    // figure per kelvin. Past 6 kJ/(kg K), above every liquid a tank holds
    // (water 4.2, liquid ammonia 4.7; only liquid hydrogen at 20 K goes
    // higher), the value is a per-kelvin figure under the wrong degree, and
    // which was meant the reader cannot tell. "1 Btu/(lb °F)" stays read.
    void check_liquid_specific_heat_per_fahrenheit() {
        static constexpr double highest_liquid = 6000.0; // J/(kg K)
        for (const PlacedValue& value : placed_) {
            const QuestionToken& token = tokens_[value.position];
            if (token.kind != TokenKind::Number || unsure_.contains(value.symbol)) continue;
            const pack::InputSpec* spec = input_of(value.symbol);
            if (!spec || spec->kind != "specific_heat" || py::lower_text(spec->meaning).find("liquid") == std::string::npos)
                continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, value.position);
            if (!unit) continue;
            const std::string& text = unit->text;
            const bool fahrenheit_degree = text.find("\u00B0F") != std::string::npos ||
                text.find("degF") != std::string::npos || text.find("\u00B0R") != std::string::npos ||
                text.find("degR") != std::string::npos;
            if (!fahrenheit_degree || std::fabs(token.number * unit->unit.factor) <= highest_liquid) continue;
            doubt_value(value.symbol, "the question writes " + value.symbol + " = " + token.text + " " + text +
                                          ", more than any liquid's per kelvin; check the degree of the unit");
        }
    }

    // "water rho = 62.4 g/L", "rho 1 g/L" of water: the density of a fluid
    // that is a liquid, by the capability ("liquid density") or by the
    // words naming it, is far below any liquid's in a unit a thousand times
    // off (g/L for g/cm3, the lb/ft3 figure written as g/L), or far above
    // mercury's. Liquefied gases, propane near 500 kg/m3 and LNG near 420,
    // are the lightest a plant pumps; water is above 700 kg/m3 up to 300
    // °C. A fluid that may be a gas (a packed bed's) is bounded only where
    // the words name a liquid and no gas.
    void liquid_density_slip(const pack::InputSpec& spec, const std::string& symbol, const QuestionToken& token,
                             const UnitReading& unit, double si) {
        static constexpr std::array<std::string_view, 7> gases = {"gas",   "air",   "vapour", "vapor",
                                                                  "steam", "gases", "nitrogen"};
        static constexpr std::array<std::string_view, 5> liquids = {"liquid", "oil", "brine", "slurry", "liquids"};
        bool water = false, liquid = false, gas = false;
        for (const QuestionToken& t : tokens_) {
            if (t.kind != TokenKind::Word) continue;
            water = water || t.lower == "water";
            liquid = liquid || is_one_word_of(t.lower, liquids);
            gas = gas || is_one_word_of(t.lower, gases);
        }
        if (gas) water = liquid = false;
        if (py::lower_text(spec.meaning).find("liquid") == std::string::npos && !water && !liquid) return;
        const double low = water ? 700.0 : 300.0, high = 2e4;
        if (si >= low && si <= high) return;
        doubt_value(symbol, "the question writes " + symbol + " = " + token.text + " " + unit.text + ", far " +
                                (si < low ? "below " : "above ") + (water && si < low ? "water's" : "any liquid's") +
                                " density; check the unit");
    }

    // "V = 20 mm3, v0 = 0.01 m3/s", "F = 100 kg/s, S = 80 mg/s": two values
    // each possible alone that together no real case has: a vessel its feed
    // passes through in microseconds or in centuries, or two streams of one
    // process a hundred thousand times apart. A prefix slipped on one of
    // them, and on which the reader cannot tell, so both are unsure.
    void check_implausible_pairs() {
        struct Given {
            const PlacedValue* value;
            const pack::InputSpec* spec;
            UnitReading unit;
            double si;
        };
        std::vector<Given> given;
        for (const PlacedValue& value : placed_) {
            const QuestionToken& token = tokens_[value.position];
            if (token.kind != TokenKind::Number || unsure_.contains(value.symbol)) continue;
            const pack::InputSpec* spec = input_of(value.symbol);
            if (!spec) continue;
            std::optional<UnitReading> unit = read_unit_text(tokens_, value.position);
            if (!unit || unit->unit.is_offset_unit()) continue;
            const double si = std::fabs(token.number) * unit->unit.factor;
            if (si > 0.0) given.push_back({&value, spec, std::move(*unit), si});
        }
        const auto shown = [&](const Given& g) {
            return g.value->symbol + " = " + tokens_[g.value->position].text + " " + g.unit.text;
        };
        const auto is_flow = [](const std::string& kind) {
            return kind == "flow_rate" || kind == "mass_flow_rate" || kind == "molar_flow_rate";
        };
        for (std::size_t a = 0; a < given.size(); ++a)
            for (std::size_t b = 0; b < given.size(); ++b) {
                const Given& first = given[a];
                const Given& second = given[b];
                if (first.value->symbol == second.value->symbol || unsure_.contains(first.value->symbol) ||
                    unsure_.contains(second.value->symbol))
                    continue;
                std::string text;
                // A residence time from a tenth of a millisecond (the
                // fastest flow reactors) to some thousand years (a lake).
                if (first.spec->kind == "volume" && second.spec->kind == "flow_rate") {
                    const double held = first.si / second.si;
                    if (held < 1e-4 || held > 3e10)
                        text = "the question writes " + shown(first) + " and " + shown(second) +
                            ", a residence time of " + num::format_significant(held, 2) +
                            " s that no real vessel has; check the units";
                } else if (a < b && is_flow(first.spec->kind) && first.spec->kind == second.spec->kind) {
                    const double ratio = std::max(first.si, second.si) / std::min(first.si, second.si);
                    if (ratio > 1e5)
                        text = "the question writes " + shown(first) + " and " + shown(second) + ", streams " +
                            num::format_significant(ratio, 2) + " times apart; check the units";
                }
                if (text.empty()) continue;
                const std::string one = first.value->symbol, other = second.value->symbol;
                doubt_value(one, std::move(text));
                unsure_.insert(other);
            }
        const auto find = [&](std::string_view kind, std::string_view meaning) -> const Given* {
            for (const Given& g : given)
                if (g.spec->kind == kind && py::lower_text(g.spec->meaning).find(meaning) != std::string::npos &&
                    !unsure_.contains(g.value->symbol))
                    return &g;
            return nullptr;
        };
        const auto doubt_both = [&](const Given& one, const Given& other, const std::string& what) {
            doubt_value(one.value->symbol,
                        "the question writes " + shown(one) + " and " + shown(other) + ", " + what +
                            "; check the units");
            unsure_.insert(other.value->symbol);
        };
        // A jacket or coil heats a batch of a kilogram or more over minutes
        // at the least (a large coil in a cubic metre of water, some 100
        // s); a time constant m cp/UA of seconds is a slipped prefix.
        const Given* conductance = find("thermal_conductance", "");
        const Given* mass = find("mass", "");
        const Given* heat = find("specific_heat", "");
        if (conductance && mass && heat && mass->si >= 1.0) {
            const double held = mass->si * heat->si / conductance->si;
            if (held < 10.0)
                doubt_both(*conductance, *mass,
                           "a heating time constant m cp/UA of " + num::format_significant(held, 2) +
                               " s that no real jacket or coil gives");
        }
        // A liquid flows through a bed, a pipe or past a particle at some
        // metres a second at most; tens of metres a second only in a jet.
        const Given* liquid = find("density", "liquid");
        if (!liquid) liquid = find("density", "fluid");
        if (liquid && liquid->si >= 300.0)
            for (const Given& g : given)
                if (g.spec->kind == "speed" && g.si > 30.0 && !unsure_.contains(g.value->symbol))
                    doubt_both(g, *liquid, "a liquid speed no real case has outside a jet");
        // Even helium's heat of vaporisation is R Tc or so; near the critical
        // point it falls to a few tenths of that. A tenth is a slipped kJ.
        const Given* vaporisation = find("molar_energy", "vaporisation");
        const Given* critical = find("temperature", "critical");
        if (vaporisation && critical && vaporisation->si < 0.1 * 8.314 * critical->si)
            doubt_both(*vaporisation, *critical,
                       "a heat of vaporisation of " +
                           num::format_significant(vaporisation->si / (8.314 * critical->si), 2) +
                           " R Tc, far below any real substance's");
    }

    // "mu = 1 cP.s": a unit that goes on, typed close, past what reads as a
    // unit is garbled; the part read ("cP") is not surely what was meant,
    // so the value is unsure rather than read with its unit cut short. A
    // full stop that ends the sentence is followed by a space or the end.
    void check_units_cut_short() {
        for (const PlacedValue& value : placed_) {
            const QuestionToken& token = tokens_[value.position];
            if (token.kind != TokenKind::Number || unsure_.contains(value.symbol)) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, value.position);
            if (!unit) continue;
            const std::size_t k = value.position + 1 + unit->count;
            if (k + 1 >= tokens_.size() || tokens_[k].space_before || tokens_[k].text != "." ||
                tokens_[k + 1].space_before || tokens_[k + 1].kind != TokenKind::Word ||
                !units::parse_unit(typed_unit_word(tokens_[k + 1].text)))
                continue;
            doubt_value(value.symbol, "the question writes " + value.symbol + " = " + token.text + " " +
                                          written_text(value.position + 1, k + 2) + ", a unit read only as far as " +
                                          unit->text + "; check the unit");
        }
    }

    // "feed half A and half inert, A -> 2B, eps = 1": the reaction and the
    // feed's inert share written beside the volume-change factor fix it
    // (eps = y_A0 times the moles gained per mole of A); a stated factor
    // that disagrees with them leaves unsure which of the two is meant.
    void check_volume_change_against_feed() {
        const pack::InputSpec* spec = input_meaning_with("volume-change factor");
        if (!spec || unsure_.contains(spec->symbol)) return;
        const auto placed = std::find_if(placed_.begin(), placed_.end(),
                                         [&](const PlacedValue& v) { return v.symbol == spec->symbol; });
        if (placed == placed_.end() || tokens_[placed->position].kind != TokenKind::Number) return;
        const double stated = tokens_[placed->position].number;
        const auto word = [&](std::size_t k) { return k < tokens_.size() && tokens_[k].kind == TokenKind::Word; };
        // The moles gained per mole of a lone reactant: "A -> 2B", "A → B + C".
        std::optional<double> gained;
        for (std::size_t i = 1; i + 1 < tokens_.size() && !gained; ++i) {
            std::size_t k;
            if (tokens_[i].text == "→") k = i + 1;
            else if (tokens_[i].text == "-" && tokens_[i + 1].text == ">") k = i + 2;
            else continue;
            if (!word(i - 1) || (i >= 2 && (tokens_[i - 2].text == "+" || tokens_[i - 2].kind == TokenKind::Number)))
                continue;
            double moles = 0.0;
            bool read = false;
            while (k < tokens_.size()) {
                double coefficient = 1.0;
                if (tokens_[k].kind == TokenKind::Number) coefficient = tokens_[k++].number;
                if (!word(k)) break;
                moles += coefficient;
                read = true;
                ++k;
                if (k < tokens_.size() && tokens_[k].text == "+") ++k;
                else break;
            }
            if (read) gained = moles - 1.0;
        }
        if (!gained) return;
        // The share of inert in the feed: "half inert", "50 % inerts".
        std::optional<double> inert;
        for (std::size_t i = 0; i + 1 < tokens_.size() && !inert; ++i) {
            const auto inert_at = [&](std::size_t k) {
                return k < tokens_.size() && (tokens_[k].lower == "inert" || tokens_[k].lower == "inerts");
            };
            if (tokens_[i].lower == "half" && inert_at(i + 1)) inert = 0.5;
            else if (tokens_[i].kind == TokenKind::Number && i + 2 < tokens_.size() && tokens_[i + 1].text == "%" &&
                     inert_at(i + 2))
                inert = tokens_[i].number / 100.0;
        }
        if (!inert || *inert < 0.0 || *inert >= 1.0) return;
        const double implied = (1.0 - *inert) * *gained;
        if (std::fabs(implied - stated) <= 1e-9 * std::max(1.0, std::fabs(stated))) return;
        doubt_value(spec->symbol, "the reaction and the inert share of the feed written give " + spec->symbol + " = " +
                                      num::format_significant(implied, 6) + ", but the question states " + spec->symbol +
                                      " = " + tokens_[placed->position].text);
    }

    // "A -> 2B, pure A", "A -> 3B with 50 % inerts in the feed": the one
    // reaction written and the feed's share of A fix the volume-change
    // factor the question leaves unstated (eps = y_A0 times the moles gained
    // per mole of A). The feed must be A alone or A with inerts only: any
    // other diluent, a share by mass, a species that may condense, a share
    // the reader does not place or a case not the question's ("if the feed
    // were pure A") leaves the factor to the person.
    void volume_change_of_written_feed() {
        const pack::InputSpec* spec = input_meaning_with("volume-change factor");
        if (!spec || values_.contains(spec->symbol) || unsure_.contains(spec->symbol)) return;
        const std::optional<double> gained = written_moles_gained_per_a(tokens_);
        if (!gained) return;
        static constexpr std::array<std::string_view, 32> unsure_words = {
            "would",     "were",       "if",        "not",       "unless",   "suppose",   "nitrogen", "n2",
            "argon",     "helium",     "steam",     "air",       "diluent",  "diluted",   "carrier",  "impurity",
            "impurities", "mixture",   "mixed",     "balance",   "rest",     "remainder", "mass",     "weight",
            "wt",        "liquid",     "condenses", "condensed", "solid",    "recycle",   "recycled", "else"};
        const auto inert_word = [&](std::size_t k) {
            return k < tokens_.size() && (tokens_[k].lower == "inert" || tokens_[k].lower == "inerts");
        };
        bool pure = false;
        std::optional<double> inert;
        std::optional<std::size_t> inert_at;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const QuestionToken& t = tokens_[i];
            if (t.kind == TokenKind::Word) {
                if (is_one_word_of(t.lower, unsure_words)) return;
                // "C(l)", "B (s)": a species in a condensed state.
                if ((t.lower == "l" || t.lower == "s") && i > 0 && tokens_[i - 1].text == "(" &&
                    i + 1 < tokens_.size() && tokens_[i + 1].text == ")")
                    return;
                if (t.lower == "pure" && i + 1 < tokens_.size() && tokens_[i + 1].text == "A") pure = true;
                if (t.lower == "half" && inert_word(i + 1)) {
                    if (inert) return;
                    inert = 0.5;
                }
                continue;
            }
            if (t.kind != TokenKind::Number) continue;
            const std::size_t width = percent_width(i);
            if (width > 0 && inert_word(i + 1 + width)) {
                if (inert) return;
                inert = t.number / 100.0;
                inert_at = i;
            }
        }
        if (pure == inert.has_value()) return;
        const double share = pure ? 1.0 : 1.0 - *inert;
        if (!(share > 0.0 && share <= 1.0)) return;
        const auto placed_at = [&](std::size_t i) {
            return std::any_of(placed_.begin(), placed_.end(), [&](const PlacedValue& v) { return v.position == i; });
        };
        // The shares read here are the feed's, no value of an input.
        std::vector<std::size_t> shares;
        if (inert_at) {
            if (placed_at(*inert_at)) return;
            shares.push_back(*inert_at);
        }
        // Every other share the question writes is a placed value, or the
        // share of A that the inerts leave ("50 % A and 50 % inerts").
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Number || (inert_at && i == *inert_at)) continue;
            const std::size_t width = percent_width(i);
            if (width == 0 || placed_at(i)) continue;
            const std::size_t after = i + 1 + width;
            if (inert && after < tokens_.size() && tokens_[after].text == "A" &&
                std::fabs(tokens_[i].number / 100.0 - share) <= 1e-9) {
                shares.push_back(i);
                continue;
            }
            return;
        }
        for (std::size_t position : shares) {
            const auto left = std::find_if(leftovers_.begin(), leftovers_.end(),
                                           [&](const Leftover& l) { return l.position == position; });
            if (left == leftovers_.end()) continue;
            leftovers_.erase(left);
            --reading_.unread;
        }
        values_.insert_or_assign(spec->symbol, engine::InputValue{engine::InputValue::Float{share * *gained}});
    }

    // "how long until only 10 % of A remains?", "until 80 % of A has
    // reacted": the share of A left or reacted at the end of the run fixes
    // the conversion of A wanted (the share reacted, or what the share left
    // leaves). Only a share that ends its clause and is the run's end
    // ("until", "till") or stands as a statement of its own is read: "10 %
    // of A remains in the second tank", "until 10 % of B remains" or "10 %
    // of A converted before timing starts" say something else. A large
    // share left ("90 % of A remains") is as often a conversion written in
    // the wrong words, so it stays the person's to read.
    void conversion_from_share_of_a() {
        const pack::InputSpec* spec = input_meaning_with("conversion of a");
        if (!spec || values_.contains(spec->symbol) || unsure_.contains(spec->symbol)) return;
        static constexpr std::array<std::array<std::string_view, 3>, 12> left_tails = {{
            {"remains"}, {"remain"}, {"is", "left"}, {"is", "still", "left"}, {"left"}, {"remains", "unconverted"},
            {"remains", "unreacted"}, {"left", "unconverted"}, {"left", "unreacted"}, {"unconverted"}, {"unreacted"},
            {"is", "left", "unconverted"},
        }};
        static constexpr std::array<std::array<std::string_view, 3>, 6> reacted_tails = {{
            {"has", "reacted"}, {"have", "reacted"}, {"has", "been", "converted"}, {"is", "converted"},
            {"has", "been", "consumed"}, {"is", "consumed"},
        }};
        const auto tail_at = [&](std::size_t k, const auto& tails) -> std::size_t {
            for (const auto& tail : tails) {
                std::size_t n = 0;
                while (n < tail.size() && !tail[n].empty()) ++n;
                bool same = k + n <= tokens_.size();
                for (std::size_t m = 0; same && m < n; ++m) same = tokens_[k + m].lower == tail[m];
                if (!same) continue;
                // The share ends its clause.
                if (k + n < tokens_.size() && tokens_[k + n].text != "?" && tokens_[k + n].text != "." &&
                    tokens_[k + n].text != ",")
                    continue;
                return n;
            }
            return 0;
        };
        static constexpr std::array<std::string_view, 12> moments = {
            "after", "before", "at", "within", "once", "when", "measured", "sampled", "found", "observed", "was", "were"};
        std::optional<double> conversion;
        std::optional<std::pair<std::size_t, std::size_t>> said; // the words of the share read
        std::vector<std::size_t> shares;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Number) continue;
            const std::size_t width = percent_width(i);
            if (width == 0) continue;
            std::size_t k = i + 1 + width;
            if (k < tokens_.size() && tokens_[k].lower == "of") ++k;
            else continue;
            if (k < tokens_.size() && tokens_[k].lower == "the") ++k;
            if (k >= tokens_.size() || tokens_[k].text != "A") continue;
            ++k;
            shares.push_back(i);
            std::size_t before = i;
            if (before > 0 && tokens_[before - 1].lower == "only") --before;
            const bool until =
                before > 0 && (tokens_[before - 1].lower == "until" || tokens_[before - 1].lower == "till");
            // A statement of its own: after a mark that opens a clause, and
            // no word of its sentence puts it at another moment.
            bool statement = before > 0 && (tokens_[before - 1].text == "," || tokens_[before - 1].text == ":");
            for (std::size_t b = before; statement && b-- > 0;) {
                if (tokens_[b].text == "." || tokens_[b].text == "?" || tokens_[b].text == ";") break;
                if (std::find(moments.begin(), moments.end(), tokens_[b].lower) != moments.end()) statement = false;
            }
            if (!until && !statement) continue;
            const double share = tokens_[i].number / 100.0;
            if (!(share > 0.0 && share < 1.0)) return;
            if (const std::size_t n = tail_at(k, left_tails); n > 0) {
                if (share >= 0.5) return;
                if (conversion) return;
                conversion = 1.0 - share;
                said = {i, k + n};
            } else if (const std::size_t r = until ? tail_at(k, reacted_tails) : 0; r > 0) {
                if (conversion) return;
                conversion = share;
                said = {i, k + r};
            }
        }
        // One share of A only: a second one is another moment of the run.
        if (!conversion || shares.size() != 1) return;
        const std::size_t position = shares.front();
        if (std::any_of(placed_.begin(), placed_.end(), [&](const PlacedValue& v) { return v.position == position; }))
            return;
        const auto left = std::find_if(leftovers_.begin(), leftovers_.end(),
                                       [&](const Leftover& l) { return l.position == position; });
        if (left == leftovers_.end()) return;
        leftovers_.erase(left);
        --reading_.unread;
        for (std::size_t k = said->first; k < said->second; ++k) shares_of_a_.insert(k);
        values_.insert_or_assign(spec->symbol,
                                 engine::InputValue{engine::InputValue::Float{std::round(*conversion * 1e12) / 1e12}});
    }

    // "xD = 0.94 and (min) xB = 0.04", "K = 2 and (?) taus = [10]": a
    // remark in parentheses before the words and symbol a value is written
    // under is that value's.
    std::optional<std::string> remark_before(const pack::InputSpec& spec, std::size_t position) const {
        if (position < 3 || tokens_[position - 1].text != "=") return std::nullopt;
        std::size_t j = position - 2;
        for (std::size_t words = 0; j > 0 && words < 3 && tokens_[j - 1].kind == TokenKind::Word &&
             tokens_[j - 1].lower != "and" && !assigned_symbol(j - 1);
             ++words)
            --j;
        if (j == 0 || tokens_[j - 1].text != ")") return std::nullopt;
        std::size_t open = j - 1;
        while (open > 0 && j - open < 6 && tokens_[open].text != "(") --open;
        if (tokens_[open].text != "(") return std::nullopt;
        // A remark right after another value is that value's ("Hvap = 40.6
        // kJ/mol (max) at T_ref = 100 degC").
        if (open > 0 && tokens_[open - 1].lower != "and" && tokens_[open - 1].text != "," &&
            tokens_[open - 1].text != ";" && tokens_[open - 1].text != ":")
            return std::nullopt;
        if (std::optional<std::string> remark = unsure_remark(&spec, open)) return "'" + *remark + "'";
        return std::nullopt;
    }

    // The mark after the value at `position` (past its unit or percent,
    // the words that say what it is of and a closing bracket) that doubts
    // it, or none.
    std::optional<std::string> doubting_mark(const pack::InputSpec* spec, std::size_t position) const {
        std::size_t k = position + 1;
        if (const std::optional<UnitReading> unit = read_unit_text(tokens_, position)) k += unit->count;
        else k += percent_width(position);
        while (k < tokens_.size() && used_[k] && tokens_[k].kind != TokenKind::Punct) ++k;
        for (std::size_t words = 0; k < tokens_.size() && words < 2 && tokens_[k].kind == TokenKind::Word &&
             !assigned_symbol(k) && tokens_[k].lower != "and" && !is_question_word(tokens_[k].lower);
             ++words)
            ++k;
        if (k < tokens_.size() && tokens_[k].text == ")") ++k;
        if (std::optional<std::string> remark = unsure_remark(spec, k)) return "'" + *remark + "'";
        if (k + 1 >= tokens_.size() || tokens_[k].text != "?") return std::nullopt;
        // "omega = 0.2 ??." or "V = 10 m3 ??, q = ...": marks doubled after
        // a value, with the sentence or the list going on, doubt it; at the
        // question's end they only ask.
        if (tokens_[k + 1].text == "?") {
            std::size_t after = k + 1;
            while (after < tokens_.size() && tokens_[after].text == "?") ++after;
            if (after < tokens_.size() &&
                std::string_view(",;.:").find(tokens_[after].text) != std::string_view::npos &&
                tokens_[after].text.size() == 1)
                return "question marks";
            return std::nullopt;
        }
        // A sentence after the mark opens with a capital, a symbol given a
        // value or a number; anything else goes on from the value ("1.1?,",
        // "0.4?; the", "1.5? %/%").
        const QuestionToken& next = tokens_[k + 1];
        const bool new_sentence = next.kind == TokenKind::Number || next.kind == TokenKind::List || next.text == "?" ||
            next.text == "!" || assigned_symbol(k + 1) ||
            (next.kind == TokenKind::Word && !next.text.empty() &&
             std::islower(static_cast<unsigned char>(next.text.front())) == 0);
        if (new_sentence) return std::nullopt;
        return "a question mark";
    }

    // Verbs that say a value was changed: "cooled to 350 K", "drops by 0.15".
    static constexpr std::array<std::string_view, 34> change_verbs =
        {"cooled",    "heated",     "warmed",       "chilled",   "raised",    "lowered",   "diluted",
         "throttled", "compressed", "expanded",     "reduced",   "increased", "decreased", "dropped",
         "drops",     "drop",       "falls",        "fell",      "rises",     "rose",      "changed",
         "changes",   "adjusted",   "concentrated", "boosted",   "trimmed",   "reset",     "cut",
         "goes",      "went",       "climbs",       "increases", "decreases", "diminishes"};

    static bool is_one_word_of(std::string_view word, std::span<const std::string_view> table) {
        return std::find(table.begin(), table.end(), word) != table.end();
    }

    const pack::InputSpec* input_of(const std::string& symbol) const {
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (spec.symbol == symbol) return &spec;
        return nullptr;
    }

    // The input whose meaning holds the words ("volume-change factor"); of
    // several, the last.
    const pack::InputSpec* input_meaning_with(std::string_view words) const {
        const pack::InputSpec* found = nullptr;
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (py::lower_text(spec.meaning).find(words) != std::string::npos) found = &spec;
        return found;
    }

    // "cooled to 350 K before it enters", "raised to 55", "diluted to 500
    // mol/m3": a value changed after it was stated. The changed one is the
    // last stated before the verb in the new value's unit.
    void changed_before_use() {
        for (std::size_t k = 0; k + 2 < tokens_.size(); ++k) {
            if (!is_one_word_of(tokens_[k].lower, change_verbs) || tokens_[k + 1].lower != "to" ||
                tokens_[k + 2].kind != TokenKind::Number || used_[k + 2])
                continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, k + 2);
            const bool plain = !unit || is_dimensionless(unit->unit.dim);
            const PlacedValue* changed = nullptr;
            for (const PlacedValue& value : placed_) {
                if (value.position >= k || (changed && changed->position > value.position)) continue;
                const pack::InputSpec* spec = input_of(value.symbol);
                if (!spec || tokens_[value.position].kind != TokenKind::Number) continue;
                const std::optional<units::Dim> dim = kind_dim(*spec);
                if (plain ? !dim : dim && dims_equal(*dim, unit->unit.dim)) changed = &value;
            }
            if (!changed) continue;
            // "p1 = 1 bar, compressed to 5 bar" where the outlet pressure is
            // an input too: the new value is that input's, and the first
            // stays.
            const bool another_takes_it =
                std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& spec) {
                    if (values_.contains(spec.symbol) || !is_number_type(spec.type)) return false;
                    const std::optional<units::Dim> dim = kind_dim(spec);
                    return plain ? !dim : dim && dims_equal(*dim, unit->unit.dim);
                });
            if (another_takes_it) continue;
            use_value_tokens(k + 2, k + 3);
            doubt_value(changed->symbol,
                        "the question says " + changed->symbol + " is " + tokens_[k].text + " to " +
                            tokens_[k + 2].text + ", a value it does not keep");
        }
    }

    // "at 80 % of its V = 2 m3 volume": a share written before the symbol.
    std::optional<std::string> share_before(std::size_t position) const {
        if (position < 3) return std::nullopt;
        std::size_t k = position - 2; // the symbol
        if (k >= 1 &&
            (tokens_[k - 1].lower == "its" || tokens_[k - 1].lower == "the" || tokens_[k - 1].lower == "their"))
            --k;
        if (k < 3 || tokens_[k - 1].lower != "of") return std::nullopt;
        const std::size_t sign = k - 2;
        if ((tokens_[sign].text != "%" && tokens_[sign].lower != "percent") ||
            tokens_[sign - 1].kind != TokenKind::Number)
            return std::nullopt;
        return tokens_[sign - 1].text + " " + tokens_[sign].text + " of";
    }

    // "t = 300 s after the dead time" for the time after the step: a moment
    // counted from another time of the capability than the one the input's
    // meaning counts from.
    std::optional<std::string> other_origin_after(const pack::InputSpec& spec, std::size_t position) const {
        const std::optional<units::Dim> dim = kind_dim(spec);
        if (!dim || !is_time(*dim)) return std::nullopt;
        std::size_t k = after_value(position);
        if (k >= tokens_.size() || (tokens_[k].lower != "after" && tokens_[k].lower != "past")) return std::nullopt;
        WordSet meaning;
        insert_words(meaning, spec.meaning);
        std::string said;
        std::vector<std::string> content;
        bool own = true;
        for (std::size_t j = k + 1; j < tokens_.size() && j < k + 5 && tokens_[j].kind == TokenKind::Word; ++j) {
            // "after the step is removed": the thing counted from ends
            // before its verb; the change the verb says is a case of its own.
            static constexpr std::array<std::string_view, 8> verbs = {"is",  "was", "are",  "were",
                                                                      "has", "had", "gets", "got"};
            if (tokens_[j].lower == "and" || assigned_symbol(j) || is_one_word_of(tokens_[j].lower, verbs)) break;
            said += (said.empty() ? "" : " ") + tokens_[j].text;
            if (is_stop_word(tokens_[j].lower)) continue;
            content.push_back(normalize_word(tokens_[j].lower));
            if (!meaning.contains(content.back())) own = false;
        }
        if (own || content.empty()) return std::nullopt;
        for (const pack::InputSpec& other : procedure_.inputs) {
            const std::optional<units::Dim> other_dim = kind_dim(other);
            if (&other == &spec || !other_dim || !is_time(*other_dim)) continue;
            WordSet words;
            insert_words(words, other.meaning);
            if (std::all_of(content.begin(), content.end(), [&](const std::string& w) { return words.contains(w); }))
                return said;
        }
        return std::nullopt;
    }

    // "Di = 30 %/yr", "% per annum": a rate in percent per year, which is as
    // often the effective yearly rate as the nominal one.
    bool percent_per_time(std::size_t position) const {
        const std::optional<UnitReading> unit = read_unit_text(tokens_, position);
        if (!unit || unit->text.find('%') == std::string::npos) return false;
        const std::string text = py::lower_text(unit->text);
        if (text.find("yr") == std::string::npos && text.find("year") == std::string::npos &&
            text.find("annum") == std::string::npos && !text.ends_with("/a"))
            return false;
        units::Dim per_time;
        per_time.exponents[units::Dim::time] = units::Rational{-1, 1};
        return dims_equal(unit->unit.dim, per_time);
    }

    // "the rate after a further 2 years", "T after another hour", "at twice
    // that time": the result is asked at a time offset from the stated one,
    // which the stated time is not.
    void asked_time_offset() {
        static constexpr std::array<std::string_view, 4> further = {"further", "additional", "another", "more"};
        static constexpr std::array<std::string_view, 5> multiples = {"twice", "double", "thrice", "triple", "half"};
        static constexpr std::array<std::string_view, 7> periods = {"second", "minute", "hour", "day",
                                                                    "week",   "month",  "year"};
        std::optional<std::string> said;
        for (std::size_t k = 0; k + 1 < tokens_.size() && !said; ++k) {
            const QuestionToken& token = tokens_[k];
            if (is_one_word_of(token.lower, further) && tokens_[k + 1].kind == TokenKind::Number) {
                const std::optional<UnitReading> unit = read_unit_text(tokens_, k + 1);
                if (unit && is_time(unit->unit.dim)) said = token.text + " " + tokens_[k + 1].text + " " + unit->text;
            } else if (is_one_word_of(token.lower, further) &&
                       is_one_word_of(normalize_word(tokens_[k + 1].lower), periods)) {
                said = token.text + " " + tokens_[k + 1].text;
            } else if (is_one_word_of(token.lower, multiples) && k + 2 < tokens_.size() &&
                       (tokens_[k + 1].lower == "that" || tokens_[k + 1].lower == "this" ||
                        tokens_[k + 1].lower == "the") &&
                       (tokens_[k + 2].lower == "time" || tokens_[k + 2].lower == "duration")) {
                said = token.text + " " + tokens_[k + 1].text + " " + tokens_[k + 2].text;
            }
        }
        if (!said) return;
        bool any = false;
        for (const pack::InputSpec& spec : procedure_.inputs) {
            const std::optional<units::Dim> dim = kind_dim(spec);
            if (!dim || !is_time(*dim) || !values_.contains(spec.symbol)) continue;
            leave_empty(spec.symbol);
            any = true;
        }
        if (any) doubt("the question asks for the result at '" + *said + "' from the stated time");
    }

    // ---- asks beside the asked result that no result answers

    // Whether words name one result: each stands in its meaning or symbol.
    bool words_name_a_result(const std::vector<std::string>& words) const {
        return std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(), [&](const pack::OutputSpec& output) {
            WordSet set;
            insert_words(set, output.meaning);
            set.insert(normalize_word(py::lower_text(output.symbol)));
            add_symbol_pieces(set, output.symbol);
            return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return set.contains(w); });
        });
    }

    // The plain words of tokens [from, to): no stop word, and a hyphenated
    // word by its pieces.
    std::vector<std::string> plain_words(std::size_t from, std::size_t to) const {
        std::vector<std::string> heads;
        for (std::size_t k = from; k < to; ++k)
            if (asked_tokens_[k].kind == TokenKind::Word) heads.push_back(asked_tokens_[k].lower);
        std::vector<std::string> words = target_words(heads);
        std::erase_if(words, [](const std::string& w) { return w.find('-') != std::string::npos || is_stop_word(w); });
        return words;
    }

    // "..., X = 0.8 and its uncertainty?", "... and the uncertainty?", "...
    // and how accurate is it?": a thing of the result joined at the end of
    // the question, wherever the result was named, is asked too; unless a
    // result gives it, the answer would leave it out without a word. Its
    // unit, value or basis is the result's own; an input's name is read by
    // the checks of inputs.
    void joined_own_ask() {
        static constexpr std::array<std::string_view, 9> own = {"unit",      "units", "value", "values",   "basis",
                                                                "dimension", "sign",  "name",  "magnitude"};
        static constexpr std::array<std::string_view, 3> owners = {"its", "their", "the"};
        static constexpr std::array<std::string_view, 9> asking = {"is",  "are", "was",  "its",  "their",
                                                                   "the", "it",  "they", "there"};
        // Each joined item is read apart: "and what is XN and its
        // uncertainty?" asks a result and a thing of it.
        static constexpr std::array<std::string_view, 4> openers = {"what", "what's", "whats", "how"};
        for (std::size_t i = 0; i + 2 < asked_tokens_.size(); ++i) {
            if (asked_tokens_[i].lower != "and") continue;
            std::size_t from = i + 1;
            bool amount = false;
            if (is_one_word_of(asked_tokens_[from].lower, owners)) {
                ++from;
            } else if (is_one_word_of(asked_tokens_[from].lower, openers)) {
                // "and what is its ...", "and how accurate is it": the words
                // that ask are no part of the thing asked.
                amount = asked_tokens_[from].lower == "how" && from + 1 < asked_tokens_.size() &&
                    (asked_tokens_[from + 1].lower == "much" || asked_tokens_[from + 1].lower == "many");
                ++from;
                if (amount) ++from;
                while (from < asked_tokens_.size() && is_one_word_of(asked_tokens_[from].lower, asking)) ++from;
            } else {
                continue;
            }
            std::size_t k = from;
            while (k < asked_tokens_.size() && asked_tokens_[k].kind == TokenKind::Word) ++k;
            // A thing asked ends the question; "and its feed is ..." states.
            // "and how much steam does that take?" says who takes the amount
            // in a few more words.
            const std::size_t longest = amount ? 6 : 4;
            if (k == from || k - from > longest) continue;
            if (k >= asked_tokens_.size() || asked_tokens_[k].text != "?") {
                if (!trailing_item_after_data(i, from, k)) continue;
            }
            if (std::any_of(asked_tokens_.begin() + static_cast<std::ptrdiff_t>(from),
                            asked_tokens_.begin() + static_cast<std::ptrdiff_t>(k),
                            [](const QuestionToken& t) { return is_one_word_of(t.lower, own); }))
                continue;
            std::size_t last = k;
            while (last > from && is_one_word_of(asked_tokens_[last - 1].lower, asking)) --last;
            const std::vector<std::string> words = plain_words(from, last);
            if (words.empty() || words_name_a_result(words)) continue;
            // A result's symbol as written names it ("and the residual CA?").
            bool named = false;
            for (std::size_t w = from; w < last; ++w)
                for (const pack::OutputSpec& output : procedure_.outputs)
                    if (output.symbol == asked_tokens_[w].text) named = true;
            for (const pack::InputSpec& input : procedure_.inputs) {
                WordSet set;
                insert_words(set, input.meaning);
                set.insert(normalize_word(py::lower_text(input.symbol)));
                if (std::all_of(words.begin(), words.end(), [&](const std::string& w) { return set.contains(w); }))
                    named = true;
            }
            if (named) continue;
            std::string said;
            // An amount is said whole: "how much steam does that take".
            for (std::size_t w = amount ? i + 1 : from; w < (amount ? k : last); ++w)
                if (amount || !is_stop_word(asked_tokens_[w].lower))
                    said += (said.empty() ? "" : " ") + asked_tokens_[w].text;
            doubt_once("the question also asks for '" + said + "', which this capability does not give");
            return;
        }
    }

    // "xB = 0.05, and the minimum reflux": words joined by "and" right
    // after the last value that end the question without a verb name one
    // more thing asked, as they would before a "?". Tokens [from, k) are the
    // words after "and" at `at`.
    bool trailing_item_after_data(std::size_t at, std::size_t from, std::size_t k) const {
        static constexpr std::array<std::string_view, 12> stating = {"is",  "are",  "was", "were", "be",  "been",
                                                                     "has", "have", "had", "will", "can", "should"};
        const std::size_t n = asked_tokens_.size();
        if (!(k == n || (k + 1 == n && asked_tokens_[k].text == "."))) return false;
        std::size_t before = at;
        if (before > 0 && asked_tokens_[before - 1].text == ",") --before;
        if (before == 0 || (asked_tokens_[before - 1].kind != TokenKind::Number &&
                            asked_tokens_[before - 1].kind != TokenKind::List))
            return false;
        for (std::size_t w = from; w < k; ++w)
            if (is_one_word_of(asked_tokens_[w].lower, stating)) return false;
        return true;
    }

    // "t? And the energy.", "T_ad? Also the water.", "V? Also the
    // diameter.": a sentence after the question that only names one more
    // thing asks for it too. Unless a result gives it ("D? Also the bottoms
    // flow.": the answer shows every result), the answer would leave it out
    // without a word. A sentence that states something ("Also the feed is
    // cold.") or says how to show the answer is no ask.
    void appended_ask() {
        static constexpr std::array<std::string_view, 3> joiners = {"and", "also", "plus"};
        static constexpr std::array<std::string_view, 5> showing_ways = {"in", "as", "to", "per", "with"};
        static constexpr std::array<std::string_view, 12> stating = {"is",  "are",  "was", "were", "be",  "been",
                                                                     "has", "have", "had", "will", "can", "should"};
        const auto [start, end] = question_span(asked_tokens_);
        const std::size_t n = asked_tokens_.size();
        if (end >= n || asked_tokens_[end].text != "?") return;
        for (std::size_t from = end + 1; from < n;) {
            std::size_t stop = from;
            while (stop < n &&
                   !(asked_tokens_[stop].kind == TokenKind::Punct &&
                     std::string_view(".?!;").find(asked_tokens_[stop].text) != std::string_view::npos))
                ++stop;
            const std::size_t next = stop + 1;
            std::size_t i = from;
            bool joined = false;
            // "Also, the water.", "Please also give the minimum reflux."
            while (i < stop &&
                   (asked_tokens_[i].text == "," || asked_tokens_[i].lower == "please" ||
                    (asked_tokens_[i].kind == TokenKind::Word && is_one_word_of(asked_tokens_[i].lower, joiners)))) {
                joined = joined || is_one_word_of(asked_tokens_[i].lower, joiners);
                ++i;
            }
            // "Give the energy too."
            if (stop > i && asked_tokens_[stop - 1].lower == "too") {
                joined = true;
                --stop;
            }
            bool states = !joined;
            for (std::size_t k = i; k < stop && !states; ++k) {
                const QuestionToken& t = asked_tokens_[k];
                states = t.kind == TokenKind::Number || t.kind == TokenKind::List || t.text == "=" || unit_text_[k] ||
                    is_one_word_of(t.lower, stating) || is_showing_word(t.lower);
            }
            from = next;
            if (states) continue;
            const std::optional<std::size_t> item = asked_item_at(i, stop);
            // "Also in hours.", "And as a percentage.": how to show the result.
            if (!item || is_one_word_of(asked_tokens_[*item].lower, showing_ways)) continue;
            const AskedPhrase phrase = asked_phrase(asked_tokens_, n, *item, stop);
            if (phrase.head.empty() || (names_a_result(phrase) && !names_ratio_term(phrase))) continue;
            const std::string said = said_words(phrase.head_at.front(), stop);
            doubt_once("the question also asks for '" + said + "', which this capability does not give");
            return;
        }
    }

    // "the output amplitude" of an amplitude ratio (output amplitude per
    // input amplitude): one term of a ratio that a result is, which the
    // ratio alone does not give.
    bool names_ratio_term(const AskedPhrase& item) const {
        const std::vector<std::string> words = target_words(item.head);
        if (words.empty() || std::find(words.begin(), words.end(), "ratio") != words.end()) return false;
        const auto within = [&](const WordSet& term) {
            return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return term.contains(w); });
        };
        for (const auto& output : procedure_.outputs)
            for (const RatioTerms& terms : meaning_ratio_terms(output.meaning))
                if (within(terms.over) || within(terms.under)) return true;
        return false;
    }

    // "T_ad ± ?", "t +/- ?": a spread of the result asked beside it, which
    // no result gives.
    void asked_uncertainty() {
        const auto [start, end] = question_span(asked_tokens_);
        const std::size_t stop = std::min(end + 1, asked_tokens_.size());
        for (std::size_t i = start; i < stop; ++i) {
            const bool plus_minus = asked_tokens_[i].text == "\u00B1" ||
                (asked_tokens_[i].text == "+" && i + 2 < stop && asked_tokens_[i + 1].text == "/" &&
                 asked_tokens_[i + 2].text == "-");
            if (!plus_minus) continue;
            std::size_t k = i + (asked_tokens_[i].text == "+" ? 3 : 1);
            if (k < asked_tokens_.size() && asked_tokens_[k].kind != TokenKind::Punct) continue;
            if (k < asked_tokens_.size() && asked_tokens_[k].text != "?") continue;
            std::string asked;
            if (i > start && asked_tokens_[i - 1].kind == TokenKind::Word) asked = " of " + asked_tokens_[i - 1].text;
            doubt("the question asks for the uncertainty" + asked +
                  " ('\u00B1 ?'), which this capability does not give");
            return;
        }
    }

    // "... batch time? Is that acceptable?", "... xB = 0.05 Is it safe?": a
    // yes-or-no question of the result's worth after the question is a
    // judgement that no value gives, unless a result says it ("Is it
    // stable?" where a result is stable or unstable). Only a question of
    // the result itself: its subject is a pronoun or the result, and it
    // states no value.
    void appended_judgement() {
        static constexpr std::array<std::string_view, 18> auxiliaries = {"is",    "are",   "was", "were",  "does",
                                                                         "do",    "did",   "can", "could", "should",
                                                                         "will",  "would", "may", "might", "must",
                                                                         "shall", "has",   "have"};
        static constexpr std::array<std::string_view, 10> pronouns = {"it", "this", "that", "these", "those",
                                                                      "we", "they", "you",  "i",     "there"};
        static constexpr std::array<std::string_view, 6> results = {"result", "answer",   "value",
                                                                    "design", "estimate", "figure"};
        for (std::size_t i = 1; i + 2 < asked_tokens_.size(); ++i) {
            const QuestionToken& token = asked_tokens_[i];
            if (token.kind != TokenKind::Word || !is_one_word_of(token.lower, auxiliaries)) continue;
            // A sentence of its own, or one run on after the data with a
            // capital ("xB = 0.05 Is that ...").
            const bool opens = (asked_tokens_[i - 1].kind == TokenKind::Punct &&
                                std::string_view(".?!;:,").find(asked_tokens_[i - 1].text) != std::string_view::npos) ||
                asked_tokens_[i - 1].lower == "and" || asked_tokens_[i - 1].lower == "but";
            const bool capital = !token.text.empty() && std::isupper(static_cast<unsigned char>(token.text[0])) != 0;
            if (!opens && !capital) continue;
            std::size_t k = i + 1;
            if (asked_tokens_[k].lower == "the" && k + 1 < asked_tokens_.size() &&
                is_one_word_of(asked_tokens_[k + 1].lower, results))
                ++k;
            else if (!is_one_word_of(asked_tokens_[k].lower, pronouns)) continue;
            const std::size_t words_from = k + 1;
            while (k < asked_tokens_.size() && asked_tokens_[k].kind == TokenKind::Word) ++k;
            if (k >= asked_tokens_.size() || asked_tokens_[k].text != "?") continue;
            const std::vector<std::string> words = plain_words(words_from, k);
            if (words_name_a_result(words)) continue;
            std::string said;
            for (std::size_t w = i; w < k; ++w) said += (said.empty() ? "" : " ") + asked_tokens_[w].text;
            doubt("the question also asks '" + said + "?', which no result of this capability answers");
            return;
        }
    }

    // "... flows per unit?", "... for each of the two units?": a share of
    // the result asked at the end of the question, of no stated whole
    // ("per unit set-point change" says of what, and is read as such).
    void asked_share() {
        static constexpr std::array<std::string_view, 7> counts = {"two",  "three",   "four", "five",
                                                                   "both", "several", "all"};
        const auto ends = [&](std::size_t k) {
            return k >= asked_tokens_.size() ||
                (asked_tokens_[k].kind == TokenKind::Punct &&
                 std::string_view("?.!").find(asked_tokens_[k].text) != std::string_view::npos);
        };
        const auto unit_word = [&](std::size_t k) {
            return k < asked_tokens_.size() && (asked_tokens_[k].lower == "unit" || asked_tokens_[k].lower == "units");
        };
        // A result given per unit of a change ("per unit set-point change")
        // is the asked share.
        const pack::OutputSpec* output = target_output();
        const bool per_unit_result = output && py::lower_text(output->meaning).find("per unit") != std::string::npos;
        for (std::size_t i = 0; i + 1 < asked_tokens_.size(); ++i) {
            if (asked_tokens_[i].lower == "per" && unit_word(i + 1) && ends(i + 2) && !per_unit_result) {
                doubt("the question asks for the result per unit, which does not say of what");
                return;
            }
            if (asked_tokens_[i].lower != "each") continue;
            std::size_t k = i + 1;
            if (k < asked_tokens_.size() && asked_tokens_[k].lower == "of") ++k;
            if (k < asked_tokens_.size() && asked_tokens_[k].lower == "the") ++k;
            if (k < asked_tokens_.size() &&
                (asked_tokens_[k].kind == TokenKind::Number || is_one_word_of(asked_tokens_[k].lower, counts)))
                ++k;
            if (unit_word(k) && ends(k + 1)) {
                doubt("the question asks for the result for each of several units, which the stated values do not "
                      "split");
                return;
            }
        }
    }

    // "Initially, what is the conversion after t = 60 s?": a question headed
    // by the start asks the moment at time zero, which the stated time is
    // not. A story that opens so ("Initially, a batch of ... is cooled")
    // heads the data, not the question.
    void asked_at_start() {
        static constexpr std::array<std::array<std::string_view, 3>, 6> starts = {{
            {"initially", "", ""},
            {"at", "first", ""},
            {"at", "the", "start"},
            {"at", "the", "beginning"},
            {"at", "the", "outset"},
            {"at", "time", "zero"},
        }};
        // A time that runs from the start ("reaction time", "time after the
        // step"); a time constant, a dead time or a sampling interval is no
        // moment.
        static constexpr std::array<std::string_view, 6> spans = {"constant",   "dead",     "integral",
                                                                  "derivative", "sampling", "producing"};
        if (std::none_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& spec) {
                const std::optional<units::Dim> dim = kind_dim(spec);
                if (!dim || !is_time(*dim)) return false;
                const std::string meaning = py::lower_text(spec.meaning);
                return std::none_of(spans.begin(), spans.end(),
                                    [&](std::string_view w) { return meaning.find(w) != std::string::npos; });
            }))
            return;
        std::size_t opener = question_span(tokens_).first;
        if (opener == 0 || opener >= tokens_.size() || tokens_[opener].kind != TokenKind::Word ||
            !is_question_word(tokens_[opener].lower))
            return;
        std::size_t end = opener;
        if (tokens_[end - 1].text == ",") --end;
        for (const auto& words : starts) {
            const std::size_t count = words[1].empty() ? 1 : words[2].empty() ? 2 : 3;
            if (end < count) continue;
            const std::size_t from = end - count;
            if (from > 0 &&
                !(tokens_[from - 1].kind == TokenKind::Punct &&
                  std::string_view(".?!;:").find(tokens_[from - 1].text) != std::string_view::npos))
                continue;
            bool same = true;
            for (std::size_t w = 0; w < count; ++w) same = same && tokens_[from + w].lower == words[w];
            if (!same) continue;
            std::string said;
            for (std::size_t w = from; w < end; ++w) said += (said.empty() ? "" : " ") + tokens_[w].text;
            doubt("the question asks for the result '" + said + "', at time zero, not at the stated time");
            return;
        }
    }

    // ---- what stands between a symbol and its "="

    enum class HeaderForm { written, unit_after_slash, power_of_ten, definition };

    // "T (K) = 300", "HOG [m] = 0.6", "Tc/K = [...]", "10^3 b = 2.0", "V ×
    // 10^3 = [...]", "S = m V/L = 1.4": the symbol, and what is written
    // between it and the "=" of its value.
    struct Header {
        std::size_t name = 0;
        std::size_t first = 0; // the first token of the whole written name
        HeaderForm form = HeaderForm::written;
        std::vector<QuestionToken> inner;
    };

    static bool times_sign(const QuestionToken& token) {
        return token.text == "*" || token.text == "\u00B7" || token.lower == "x";
    }

    static bool superscript_text(std::string_view text) {
        static constexpr std::array<std::string_view, 12> marks = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                                   "\u2074", "\u2075", "\u2076", "\u2077",
                                                                   "\u2078", "\u2079", "\u207B", "\u207A"};
        return std::find(marks.begin(), marks.end(), text) != marks.end();
    }

    // A power of ten that ends right before position `end` ("10^3", "10³",
    // "10⁵" read as 1e5): where it begins, else nothing.
    std::optional<std::size_t> power_of_ten_ending(std::size_t end) const {
        if (end == 0) return std::nullopt;
        const QuestionToken& last = tokens_[end - 1];
        if (last.kind == TokenKind::Number && last.text.starts_with("1e")) return end - 1;
        if (end >= 3 && last.kind == TokenKind::Number && tokens_[end - 2].text == "^" && tokens_[end - 3].text == "10")
            return end - 3;
        if (end >= 4 && last.kind == TokenKind::Number && tokens_[end - 2].text == "-" &&
            tokens_[end - 3].text == "^" && tokens_[end - 4].text == "10")
            return end - 4;
        if (end >= 2 && superscript_text(last.text)) {
            std::size_t k = end - 1;
            while (k > 0 && superscript_text(tokens_[k - 1].text)) --k;
            if (k > 0 && tokens_[k - 1].text == "10") return k - 1;
        }
        return std::nullopt;
    }

    std::optional<Header> header_before(std::size_t equals) const {
        if (equals < 2) return std::nullopt;
        const std::size_t before = equals - 1;
        const auto copy = [&](std::size_t from, std::size_t to) {
            return std::vector<QuestionToken>(tokens_.begin() + from, tokens_.begin() + to);
        };
        const auto word = [&](std::size_t k) { return tokens_[k].kind == TokenKind::Word; };
        // "10^3 b =": a scale written on the symbol.
        if (word(before) && !unit_text_[before])
            if (const std::optional<std::size_t> start = power_of_ten_ending(before))
                return Header{before, *start, HeaderForm::power_of_ten, {}};
        // "V × 10^3 =".
        if (const std::optional<std::size_t> start = power_of_ten_ending(equals);
            start && *start >= 2 && times_sign(tokens_[*start - 1]) && word(*start - 2))
            return Header{*start - 2, *start - 2, HeaderForm::power_of_ten, {}};
        // "S = m V/L = 1.4": a definition written between the symbol and its
        // value, in symbols.
        for (std::size_t k = before; k >= 2 && before - k < 10; --k) {
            const QuestionToken& token = tokens_[k];
            if (token.text == "=") {
                if (k == before || !word(k - 1)) break;
                return Header{k - 1, k - 1, HeaderForm::definition, copy(k + 1, equals)};
            }
            if (token.kind == TokenKind::Word && (unicode::length(token.text) > 3 || is_stop_word(token.lower))) break;
            if (token.kind == TokenKind::Punct &&
                std::string_view("/()*^").find(token.text) == std::string_view::npos && token.text != "\u00B7")
                break;
            if (token.kind == TokenKind::Number || token.kind == TokenKind::List) break;
        }
        // "HOG [m] =": a bracket that holds no numbers.
        if (tokens_[before].kind == TokenKind::List && tokens_[before].text.starts_with("[") &&
            tokens_[before].space_before && word(before - 1) && !read_list_text(tokens_[before].text)) {
            const std::string& text = tokens_[before].text;
            return Header{before - 1, before - 1, HeaderForm::written, tokenize(text.substr(1, text.size() - 2))};
        }
        // "T (K) =", "cp/(kJ kg-1 K-1) =".
        if (tokens_[before].text == ")") {
            std::size_t depth = 0;
            for (std::size_t k = before + 1; k-- > 0 && before - k < 16;) {
                if (tokens_[k].text == ")") ++depth;
                else if (tokens_[k].text == "(" && --depth == 0) {
                    if (k >= 2 && tokens_[k - 1].text == "/" && !tokens_[k - 1].space_before &&
                        !tokens_[k].space_before && word(k - 2))
                        return Header{k - 2, k - 2, HeaderForm::unit_after_slash, copy(k + 1, before)};
                    if (k >= 1 && tokens_[k].space_before && word(k - 1))
                        return Header{k - 1, k - 1, HeaderForm::written, copy(k + 1, before)};
                    break;
                }
            }
        }
        // "Tc/K =", "x/mol% =": the unit the value is counted in.
        for (std::size_t k = before; k >= 2 && before - k < 4; --k) {
            const QuestionToken& token = tokens_[k];
            if (token.text == "=" || token.text == "," || token.text == ";" || token.text == ":" ||
                token.kind == TokenKind::List || (k < before && token.kind == TokenKind::Word && token.space_before))
                break;
            if (token.text == "/" && !token.space_before && k + 1 <= before && !tokens_[k + 1].space_before &&
                tokens_[k + 1].kind == TokenKind::Word && word(k - 1))
                return Header{k - 1, k - 1, HeaderForm::unit_after_slash, copy(k + 1, equals)};
        }
        return std::nullopt;
    }

    // The unit that the whole of a header reads as ("K", "kJ/(mol K)", "L
    // min-1"), else nothing.
    static std::optional<UnitReading> header_unit(const std::vector<QuestionToken>& inner) {
        if (inner.empty()) return std::nullopt;
        std::vector<QuestionToken> probe;
        QuestionToken one;
        one.kind = TokenKind::Number;
        one.text = one.lower = "1";
        one.number = 1.0;
        one.space_before = true;
        probe.push_back(one);
        probe.insert(probe.end(), inner.begin(), inner.end());
        probe[1].space_before = true;
        std::optional<UnitReading> unit = read_unit_text(probe, 0);
        if (!unit || unit->count != inner.size()) return std::nullopt;
        return unit;
    }

    static std::string header_text(const std::vector<QuestionToken>& inner) {
        std::string text;
        for (const QuestionToken& token : inner) {
            if (!text.empty() && token.space_before) text += ' ';
            text += token.text;
        }
        return text;
    }

    // A word written beside a symbol that is none of the words of what the
    // input is: a species, another stream or basis, another symbol, a note.
    // Words of the input's meaning in its remarks ("the rest is inert")
    // say something else than the input itself, so they are not its own.
    std::optional<std::string> foreign_header_word(const std::vector<QuestionToken>& inner,
                                                   const pack::InputSpec& input) const {
        WordSet own;
        std::string plain;
        int depth = 0;
        for (char ch : input.meaning) {
            if (ch == '(') ++depth;
            else if (ch == ')') depth = std::max(0, depth - 1);
            else if (depth == 0) plain.push_back(ch);
        }
        insert_words(own, plain);
        add_symbol_pieces(own, input.symbol);
        // A proper name in the capability's name ("Pitzer") says whose the
        // value is; its plain words ("outlet", "reactor") may say another
        // quantity's place.
        const Tokens name_tokens = tokenize(procedure_.name);
        for (std::size_t k = 1; k < name_tokens.size(); ++k)
            if (name_tokens[k].kind == TokenKind::Word &&
                std::isupper(static_cast<unsigned char>(name_tokens[k].text[0])))
                insert_words(own, name_tokens[k].text);
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (spec.type == "choice")
                for (const std::string& choice : spec.choices)
                    for (std::string_view piece : split(py::lower_text(choice), '_')) own.insert(std::string(piece));
        const std::string meaning = py::lower_text(input.meaning);
        const auto other_symbol = [&](const std::string& text) {
            for (const pack::InputSpec& spec : procedure_.inputs)
                if (spec.symbol == text && spec.symbol != input.symbol) return true;
            for (const pack::OutputSpec& spec : procedure_.outputs)
                if (spec.symbol == text) return true;
            return false;
        };
        // The keys of a distillation written short: "LK/HK" beside a
        // relative volatility, "LK" beside a light component's fraction.
        const auto key = [&](const std::string& lower) {
            const bool volatility = meaning.find("volatility") != std::string::npos;
            if (lower == "lk") return volatility || meaning.find("light") != std::string::npos;
            if (lower == "hk") return volatility || meaning.find("heavy") != std::string::npos;
            return false;
        };
        for (std::size_t k = 0; k < inner.size(); ++k) {
            const QuestionToken& token = inner[k];
            if (token.kind == TokenKind::Punct) {
                if (token.text == ",") continue;
                if (token.text == "/" && k > 0 && k + 1 < inner.size() && key(inner[k - 1].lower) &&
                    key(inner[k + 1].lower))
                    continue;
                return header_text(inner);
            }
            if (token.kind != TokenKind::Word) return header_text(inner);
            if (is_species_letter(token.text) || other_symbol(token.text)) return token.text;
            if (key(token.lower) || is_stop_word(token.lower)) continue;
            for (std::string_view piece : split(token.lower, '-'))
                if (!piece.empty() && !own.contains(normalize_word(piece))) return token.text;
        }
        return std::nullopt;
    }

    // Whether a definition written for a symbol ("m V/L") is the one its
    // meaning gives, spaces, products and brackets aside.
    static bool same_definition(const std::vector<QuestionToken>& inner, const pack::InputSpec& input) {
        const auto squeeze = [](std::string_view text) {
            std::string out;
            for (char ch : text)
                if (ch != ' ' && ch != '*' && ch != '(' && ch != ')') out.push_back(ch);
            return out;
        };
        std::string written;
        for (const QuestionToken& token : inner) written += token.text;
        written = squeeze(written);
        const std::string mark = input.symbol + " = ";
        const std::size_t at = input.meaning.find(mark);
        if (written.empty() || at == std::string::npos) return false;
        std::string defined = input.meaning.substr(at + mark.size());
        if (const std::size_t end = defined.find_first_of(",;"); end != std::string::npos) defined.resize(end);
        return squeeze(defined) == written;
    }

    // Places a value whose symbol has a header that says nothing against
    // it, as a plain "symbol = value" is placed.
    void place_headed(const pack::InputSpec& input, std::size_t name, std::size_t at) {
        std::optional<engine::InputValue> value = assigned_value(input, at);
        used_[at] = true;
        if (!value) {
            ++reading_.unread;
            unsure_.insert(input.symbol);
            return;
        }
        if (values_.contains(input.symbol)) doubt_value(input.symbol, input.symbol + " is given twice");
        if (std::holds_alternative<engine::InputValue::Json>(value->value))
            list_end_.insert_or_assign(input.symbol, at);
        values_.insert_or_assign(input.symbol, std::move(*value));
        placed_.push_back({input.symbol, at});
        qualified_value(input, at);
        description_before(name, input);
    }

    // Whether a list read in this unit is read as it stands: the unit its
    // meaning names, or one a choice of the capability offers ("Pc/bar" with
    // the unit of the pressures to choose), which the header then chooses.
    bool list_unit_taken(const pack::InputSpec& input, const UnitReading& unit) {
        if (unit_named(input.meaning, unit.text) || same_unit_named(input.meaning, unit.unit)) return true;
        const std::string lower = py::lower_text(unit.text);
        for (const pack::InputSpec& spec : procedure_.inputs) {
            if (spec.type != "choice" || input.meaning.find(spec.symbol) == std::string::npos) continue;
            for (const std::string& choice : spec.choices) {
                if (py::lower_text(choice) != lower && py::lower_text(typed_unit_word(choice)) != lower) continue;
                const auto it = values_.find(spec.symbol);
                if (it != values_.end()) {
                    const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value);
                    return text && text->value == choice;
                }
                values_.insert_or_assign(spec.symbol, engine::InputValue{engine::InputValue::Str{choice}});
                return true;
            }
        }
        return false;
    }

    void headed_assignments() {
        for (std::size_t j = 2; j + 1 < tokens_.size(); ++j) {
            if (tokens_[j].text != "=") continue;
            const QuestionToken& value = tokens_[j + 1];
            if (value.kind != TokenKind::Number && value.kind != TokenKind::List) continue;
            const std::optional<Header> header = header_before(j);
            if (!header) continue;
            const pack::InputSpec* input = assigned_input(tokens_[header->name], value.kind == TokenKind::List);
            if (!input) {
                // "L/V = 2.8" names a ratio, not its numerator; the words
                // there are read as they stand.
                if (header->form != HeaderForm::unit_after_slash && header->form != HeaderForm::power_of_ten) continue;
                if (header->form == HeaderForm::unit_after_slash && !header_unit(header->inner)) continue;
                // "Kc/K = 2": the word after the slash is a unit, never the
                // symbol that takes the value.
                for (std::size_t k = header->first; k <= j + 1; ++k) used_[k] = true;
                ++reading_.unread;
                continue;
            }
            for (std::size_t k = header->first; k <= j; ++k) used_[k] = true;
            const std::string& symbol = input->symbol;
            const auto refuse = [&](std::string text) {
                used_[j + 1] = true;
                // The unit after a doubted value is that value's: it
                // chooses no unit for the form.
                if (const std::optional<UnitReading> after = read_unit_text(tokens_, j + 1))
                    for (std::size_t k = j + 2; k < j + 2 + after->count && k < tokens_.size(); ++k)
                        used_[k] = quantity_unit_[k] = true;
                doubt_value(symbol, std::move(text));
            };
            if (header->form == HeaderForm::power_of_ten) {
                refuse("the symbol " + symbol + " is written with a power of ten, which this reader does not read");
                continue;
            }
            if (header->form == HeaderForm::definition) {
                if (same_definition(header->inner, *input)) place_headed(*input, header->name, j + 1);
                else
                    refuse(symbol + " is written as " + header_text(header->inner) + ", which is not the " +
                           input->meaning);
                continue;
            }
            const std::string said = header_text(header->inner);
            const std::optional<UnitReading> unit = header_unit(header->inner);
            if (!unit) {
                if (header->form == HeaderForm::written) {
                    if (const std::optional<std::string> word = foreign_header_word(header->inner, *input)) {
                        refuse("the question writes '" + said + "' beside " + symbol +
                               ", which this reader does not read");
                        continue;
                    }
                    place_headed(*input, header->name, j + 1);
                    continue;
                }
                refuse("the question writes " + symbol + "/" + said + ", which this reader does not read");
                continue;
            }
            const bool unit_after = value.kind == TokenKind::List
                ? read_unit_text(tokens_, j + 1).has_value()
                : read_unit_text(tokens_, j + 1).has_value() || percent_after(j + 1);
            const std::optional<units::Dim> dim = kind_dim(*input);
            if (value.kind == TokenKind::Number && is_number_type(input->type) && dim &&
                dims_equal(unit->unit.dim, *dim) && !unit_after) {
                for (std::size_t k = header->first; k <= j + 1; ++k) used_[k] = true;
                values_.insert_or_assign(symbol,
                                         engine::InputValue{engine::InputValue::Str{value.text + " " + unit->text}});
                placed_.push_back({symbol, j + 1});
                qualified_value(*input, j + 1);
                description_before(header->name, *input);
                continue;
            }
            // "K (%/%) = 2": a ratio of like units is the plain number.
            if (value.kind == TokenKind::Number && !dim && is_dimensionless(unit->unit.dim) &&
                unit->unit.factor == 1.0 && !unit_after) {
                place_headed(*input, header->name, j + 1);
                continue;
            }
            if (value.kind == TokenKind::List && !unit_after && list_unit_taken(*input, *unit)) {
                place_headed(*input, header->name, j + 1);
                continue;
            }
            // "FA0 (A)": a capital letter alone names a species more likely
            // than a unit of another kind.
            if (header->inner.size() == 1 && is_species_letter(header->inner.front().text) &&
                !(dim && dims_equal(unit->unit.dim, *dim)))
                refuse("the question writes '" + said + "' beside " + symbol + ", which this reader does not read");
            else if (unit_after) refuse(symbol + " has a unit written both beside it and after its value");
            else refuse("the unit " + unit->text + " written beside " + symbol + " is not one it is read in");
        }
    }

    // "Y_in = 0.05" for the mole fraction y_in: a composition's letter in
    // capitals writes the solute-free mole ratio (X, Y), another quantity.
    static bool ratio_letter_for_fraction(std::string_view written, const pack::InputSpec& input) {
        if (written.empty() || input.symbol.empty() || written == input.symbol) return false;
        const char said = written.front();
        return (said == 'X' || said == 'Y') && input.symbol.front() == said - 'A' + 'a' &&
            py::lower_text(input.meaning).find("fraction") != std::string::npos;
    }

    // Words right before an assigned symbol say what its value is ("net pay
    // h", "feed flow F0"). A word that is none of the input's own may make
    // the value another quantity ("gross thickness h", "flowing pressures
    // pws", "upstream P", "the transposed Lam"); words that say another
    // input's quantity more fully than this one's give the value to that
    // input ("oil expansion Eg" where Eo is the oil expansion); a dimension
    // said of a thing whose other dimension the input is ("pipe length L" for
    // the pipe diameter) is another size. Words of the capability's own name
    // say what the value is of ("batch k", "tracer data t"), not another
    // quantity.
    // The stream or phase that words before a value name, where the input
    // is another's ("steam mass m" for the batch liquid's mass, "air
    // density rho" for the pumped liquid's): the words of what the input
    // is ("mass", "density") say nothing of whose it is.
    std::optional<std::string> part_before(const pack::InputSpec& input, std::span<const std::string> said) const {
        WordSet head;
        for (const QuestionToken& t : tokenize(input.meaning)) {
            if (t.kind != TokenKind::Word || is_stop_word(t.lower)) break;
            for (std::string& piece : hyphen_pieces(t.lower)) head.insert(normalize_word(piece));
        }
        std::vector<std::string> whose;
        for (const std::string& w : said)
            if (!head.contains(w)) whose.push_back(w);
        return another_part_named(input, procedure_, whose);
    }

    // "pure solvent x_in = 0", "solute-free gas (y_in = 0)": words that say
    // a stream carries no solute, said right before the symbol of its solute
    // fraction or ratio written as zero, restate that zero. A value other
    // than zero is doubted as the contradiction it is.
    bool restates_zero_solute(std::size_t i) const {
        static constexpr std::array<std::string_view, 5> none = {"pure", "clean", "fresh", "free", "solute"};
        if (i >= tokens_.size() || tokens_[i].kind != TokenKind::Word) return false;
        bool says_none = false;
        for (std::string_view word : split(tokens_[i].lower, '-')) {
            if (std::find(none.begin(), none.end(), word) != none.end()) says_none = true;
            else if (!is_stop_word(word)) return false;
        }
        if (!says_none) return false;
        for (std::size_t k = i + 1; k + 2 < tokens_.size() && k <= i + 6; ++k) {
            const QuestionToken& t = tokens_[k];
            if (t.text == "(") continue;
            if (t.kind != TokenKind::Word || unit_text_[k]) return false;
            const auto input = std::find_if(procedure_.inputs.begin(), procedure_.inputs.end(),
                                            [&](const pack::InputSpec& in) { return in.symbol == t.text; });
            if (input == procedure_.inputs.end()) continue;
            const std::string meaning = py::lower_text(input->meaning);
            const QuestionToken& value = tokens_[k + 2];
            return tokens_[k + 1].text == "=" && value.kind == TokenKind::Number && value.number == 0.0 &&
                meaning.find("solute") != std::string::npos &&
                (meaning.find("fraction") != std::string::npos || meaning.find("ratio") != std::string::npos);
        }
        return false;
    }

    std::optional<std::string> foreign_description_before(std::size_t position, const pack::InputSpec& input) const {
        static constexpr std::array<std::string_view, 4> narrowing = {"only", "alone", "solely", "just"};
        // Words that end the description: plain words of the telling, verbs
        // of what the equipment does ("is fed F0", "a column splits F", "a
        // tank holding V0") and counts ("three lags taus").
        static constexpr std::array<std::string_view, 45> ends =
            {"operating",  "initial", "system",    "design",   "working", "known",   "stated",  "specified", "measured",
             "actual",     "taking",  "take",      "assuming", "say",     "setting", "put",     "now",       "here",
             "fed",        "feeds",   "receives",  "receive",  "splits",  "split",   "holding", "holds",     "contains",
             "containing", "treats",  "processes", "handles",  "takes",   "gets",    "gives",   "one",       "two",
             "three",      "four",    "five",      "six",      "both",    "several", "new",     "while",     "whereas"};
        // Words of one sense: any of them says what the others say.
        static const std::array<std::vector<std::string_view>, 9> same_sense = {{
            {"constant", "coefficient", "parameter"},
            {"composition", "fraction"},
            {"inlet", "entering", "incoming"},
            {"outlet", "leaving", "exit", "exiting"},
            {"time", "interval", "period"},
            {"distance", "radius"},
            {"length", "depth", "height"},
            {"capacity", "heat"},
            // Where a pump draws from: the liquid surface (its level) of a
            // tank or sump.
            {"surface", "level", "tank", "sump", "vessel"},
        }};
        const auto is_in = [](std::string_view w, std::span<const std::string_view> table) {
            return std::find(table.begin(), table.end(), w) != table.end();
        };
        const auto pieces = [](std::string_view text) {
            std::vector<std::string> out;
            for (const std::string& w : name_words(text)) out.push_back(normalize_word(w));
            return out;
        };
        // "fresh feed of A F0" where F0 is A plus inert: one part of a whole.
        if (position >= 2 && tokens_[position - 2].lower == "of" && is_species_letter(tokens_[position - 1].text)) {
            const std::string meaning = py::lower_text(input.meaning);
            if (meaning.find(" plus ") != std::string::npos || meaning.find(" + ") != std::string::npos)
                return "of " + tokens_[position - 1].text;
        }
        std::size_t k = position;
        for (std::size_t counted = 0; k > 0 && counted < 4; ++counted) {
            const QuestionToken& token = tokens_[k - 1];
            if (token.kind != TokenKind::Word || unit_text_[k - 1]) break;
            if (is_in(token.lower, narrowing)) return token.lower;
            if (is_stop_word(token.lower) || is_question_word(token.lower) || token.lower == "and" ||
                is_in(token.lower, ends))
                break;
            --k;
        }
        if (k == position) return std::nullopt;
        std::vector<std::string> said;
        for (std::size_t j = k; j < position; ++j) {
            if (restates_zero_solute(j)) continue;
            // "FOPDT process K", "CSTR v0": a name in capitals is the model
            // or the equipment the value is of.
            const std::string& text = tokens_[j].text;
            if (text.size() >= 3 && std::all_of(text.begin(), text.end(), [](char ch) {
                    return std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch));
                }))
                continue;
            for (std::string& w : pieces(tokens_[j].lower))
                if (!is_stop_word(w) && !is_list_word(w)) said.push_back(std::move(w));
        }
        if (said.empty()) return std::nullopt;
        const auto head_of = [&](std::string_view meaning) {
            // The words that say what the quantity is, up to the first word
            // of what it is of, per or in ("oil and dissolved-gas expansion
            // per unit ...").
            WordSet head;
            for (const QuestionToken& t : tokenize(meaning)) {
                if (t.kind != TokenKind::Word) break;
                if (t.lower != "and" && t.lower != "or" && is_stop_word(t.lower)) break;
                for (std::string& w : pieces(t.lower)) head.insert(std::move(w));
            }
            return head;
        };
        const std::vector<std::string> meaning = pieces(input.meaning);
        WordSet own(meaning.begin(), meaning.end());
        add_symbol_pieces(own, input.symbol);
        const WordSet own_head = head_of(input.meaning);
        const auto count_in = [&](const WordSet& set) {
            return std::count_if(said.begin(), said.end(), [&](const std::string& w) { return set.contains(w); });
        };
        const auto own_count = count_in(own_head);
        if (own_count > 0)
            for (const pack::InputSpec& other : procedure_.inputs) {
                if (other.symbol == input.symbol) continue;
                const WordSet other_head = head_of(other.meaning);
                if (count_in(other_head) <= own_count) continue;
                for (const std::string& w : said)
                    if (other_head.contains(w) && !own_head.contains(w)) return w;
            }
        static constexpr std::array<std::string_view, 7> dimensions = {"length", "diameter",  "radius", "width",
                                                                       "height", "thickness", "depth"};
        for (std::size_t j = 0; j + 1 < said.size(); ++j) {
            if (!is_in(said[j + 1], dimensions) || is_in(said[j], dimensions)) continue;
            bool same = false;
            std::optional<std::string> another;
            for (std::size_t m = 0; m + 1 < meaning.size(); ++m) {
                if (meaning[m] != said[j] || !is_in(meaning[m + 1], dimensions)) continue;
                // A bed's length is its depth: one size along the flow.
                const auto along = [&](const std::string& d) { return d == "length" || d == "depth" || d == "height"; };
                if (meaning[m + 1] == said[j + 1] || (along(meaning[m + 1]) && along(said[j + 1]))) same = true;
                else another = meaning[m + 1];
            }
            if (another && !same) return said[j] + " " + said[j + 1];
            // "well radius r" where r is the radius from the well: the size
            // of the thing itself, not a distance measured from it.
            const std::vector<QuestionToken> written = tokenize(input.meaning);
            for (std::size_t m = 0; m + 1 < written.size(); ++m) {
                if (written[m].lower != "from") continue;
                std::size_t t = m + 1;
                if (t + 1 < written.size() && is_stop_word(written[t].lower)) ++t;
                if (normalize_word(written[t].lower) == said[j] && m > 0 &&
                    normalize_word(written[m - 1].lower) == said[j + 1])
                    return said[j] + " " + said[j + 1];
            }
        }
        // The words the capability is told by: what the equipment or the
        // model is ("batch k", "second-order CSTR v0", "tracer data t").
        WordSet told;
        for (std::string& w : pieces(procedure_.name)) told.insert(std::move(w));
        // The field a capability is of ("reservoir pressure pe", "Mixing W").
        for (std::string& w : pieces(procedure_.topic)) told.insert(std::move(w));
        for (const std::string& keyword : procedure_.keywords)
            for (std::string& w : pieces(keyword)) told.insert(std::move(w));
        // "blend" for "blending", "control" for "controller".
        const auto stem_of = [](const WordSet& set, const std::string& w) {
            return w.size() >= 5 && std::any_of(set.begin(), set.end(), [&](const std::string& v) {
                       return v.size() >= 5 && (v.starts_with(w) || w.starts_with(v));
                   });
        };
        // "water W" says what a value is of; "vapour pressure P" and "feed
        // P" say another quantity or another stream; "slurry mu" is of the
        // whole suspension, where a filtration's input is of the clear
        // filtrate. "air rho" for a liquid's density, "steam m" for the
        // batch liquid's mass and "solvent F" for the carrier flow name
        // another stream or phase than the input's own.
        if (std::optional<std::string> part = part_before(input, said)) return *part;
        static constexpr std::array<std::string_view, 4> other_state = {"vapour", "vapor", "feed", "slurry"};
        const auto sense_of_own = [&](const std::string& w) {
            return std::any_of(same_sense.begin(), same_sense.end(), [&](const std::vector<std::string_view>& sense) {
                return is_in(w, sense) &&
                    std::any_of(meaning.begin(), meaning.end(), [&](const std::string& m) { return is_in(m, sense); });
            });
        };
        // "initially C0" of the "concentration in the tank at t = 0": the
        // word says the moment the input is at.
        const std::string lower_meaning = py::lower_text(input.meaning);
        const bool at_start = lower_meaning.find("t = 0") != std::string::npos ||
            lower_meaning.find("initial") != std::string::npos;
        for (const std::string& w : said) {
            if (w == "initially" && at_start) continue;
            if (is_in(w, other_state) && !own.contains(w)) return w;
            // "mat bal", "gas", "oil": short words and abbreviations.
            if (unicode::length(w) <= 3 || own.contains(w) || told.contains(w) || is_choice_word(w) ||
                is_substance_word(w) || stem_of(own, w) || stem_of(told, w) || sense_of_own(w) ||
                (own.contains("controller") && spells_own_controller(w)))
                continue;
            return w;
        }
        return std::nullopt;
    }

    // Whether a written name could be an input's: a piece of its symbol, the
    // symbol spelt with other separators or case ("tau_I" for tauI), or a
    // word of its meaning outside remarks in parentheses ("errors" for the
    // error samples, not "measurements" from "(set point minus
    // measurement)"). A name in other letters ("τ", "ΔP") is taken as a
    // spelling of an input, as the words around it are what place it.
    bool names_an_input(const QuestionToken& name) const {
        if (std::any_of(name.text.begin(), name.text.end(), [](char ch) { return (ch & 0x80) != 0; })) return true;
        const std::string lower = strings::without(strings::without(name.lower, '\''), '_');
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (strings::without(py::lower_text(input.symbol), '_') == lower) return true;
            WordSet label;
            add_symbol_pieces(label, input.symbol);
            std::string plain;
            int depth = 0;
            for (char ch : input.meaning) {
                if (ch == '(') ++depth;
                else if (ch == ')') depth = std::max(0, depth - 1);
                else if (depth == 0) plain.push_back(ch == '_' ? ' ' : ch); // "Lambda_ij" names Lambda
            }
            insert_words(label, plain);
            bool all = true;
            for (std::string_view piece : split(name.lower, '_'))
                if (!piece.empty() && !label.contains(normalize_word(strings::without(piece, '\'')))) all = false;
            if (all) return true;
        }
        return false;
    }

    // "13 bar (g)", "100 mmHg (vac)": a reading against the atmosphere,
    // which the question does not give, so the absolute pressure is unsure.
    static std::string atmosphere_reading(const std::string& written, const PressureMark& mark,
                                          const std::string& symbol) {
        return "the question marks " + written + " '" + mark.text + "', a " + (mark.vacuum ? "vacuum" : "gauge") +
            " reading, not the absolute pressure " + symbol;
    }

    // "suction 1 bar abs": the mark after a free pressure says what an
    // absolute input already is (unless the input is a difference or a
    // gauge reading), so the word is read with the unit.
    void absolute_mark_after(const pack::InputSpec& input, std::size_t k) {
        if (k >= tokens_.size() || input.kind != "pressure" || used_[k]) return;
        if (tokens_[k].lower != "abs" && tokens_[k].lower != "absolute") return;
        const std::string meaning = py::lower_text(input.meaning);
        if (meaning.find("absolute") == std::string::npos || meaning.find("difference") != std::string::npos ||
            meaning.find("drop") != std::string::npos || meaning.find("gauge") != std::string::npos)
            return;
        used_[k] = unit_text_[k] = true;
    }

    // "z_s = 2 m above the pump inlet" for the "liquid surface above the
    // pump inlet": the words after the value repeat the input's own
    // relation and what it is measured from, so they change nothing.
    bool restates_meaning(const pack::InputSpec& input, std::size_t k) const {
        static constexpr std::array<std::string_view, 3> relations = {"above", "below", "beneath"};
        if (!is_one_word_of(tokens_[k].lower, relations)) return false;
        const std::vector<QuestionToken> meaning = tokenize(input.meaning);
        for (std::size_t m = 0; m + 1 < meaning.size(); ++m) {
            if (meaning[m].lower != tokens_[k].lower) continue;
            std::size_t a = m + 1, b = k + 1;
            if (a < meaning.size() && meaning[a].lower == "the") ++a;
            if (b < tokens_.size() && tokens_[b].lower == "the") ++b;
            if (a < meaning.size() && b < tokens_.size() && meaning[a].kind == TokenKind::Word &&
                !is_stop_word(meaning[a].lower) && tokens_[b].lower == meaning[a].lower)
                return true;
        }
        return false;
    }

    // Words right after an assigned value that change what it means ("xB =
    // 0.02 heavy", "p1 = 1 bar g", "dH0 = 241.8 kJ/mol released", "2 per
    // min", a remark in parentheses) are not read, so the value is a guess.
    void qualified_value(const pack::InputSpec& input, std::size_t at) {
        static constexpr std::array<std::string_view, 30> qualifiers =
            {"per", "heavy", "light", "g", "gauge", "abs", "above", "below", "released", "liberated", "evolved",
             "absorbed", "total", "more", "less", "higher", "lower", "greater", "smaller", "plus", "minus", "times",
             "lost",
             // "t = 6 min before the step": a moment on the other side.
             "before", "prior", "ago",
             // "a step M = 5 down": a sign said in words after the number.
             "down", "downward", "downwards", "negative"};
        std::size_t k = at + 1;
        if (tokens_[at].kind == TokenKind::List) {
            if (const std::optional<UnitReading> unit = read_unit_text(tokens_, at)) k += unit->count;
        } else {
            while (k < tokens_.size() && used_[k]) ++k;
        }
        if (k >= tokens_.size()) return;
        if (const std::optional<std::string> letters = letters_after_number(at)) {
            used_[at + 1] = true;
            doubt_value(input.symbol,
                        "the value of " + input.symbol + " is written " + tokens_[at].text +
                            (tokens_[at + 1].space_before ? " " : "") + *letters + ", which this reader does not read");
            return;
        }
        // "p1 = 1 bar abs": a pressure is absolute unless the input is a
        // difference, so the word says what the value already is.
        const auto absolute_mark = [&](std::size_t j) {
            if ((tokens_[j].lower != "abs" && tokens_[j].lower != "absolute") || input.kind != "pressure" ||
                assigned_symbol(j))
                return false;
            const std::string meaning = py::lower_text(input.meaning);
            return meaning.find("difference") == std::string::npos && meaning.find("drop") == std::string::npos &&
                meaning.find("gauge") == std::string::npos;
        };
        if (absolute_mark(k)) {
            used_[k] = unit_text_[k] = true;
            return;
        }
        if (input.kind == "pressure")
            if (const std::optional<PressureMark> mark = pressure_mark_after(tokens_, k)) {
                std::string written = tokens_[at].text;
                if (const std::optional<UnitReading> unit = read_unit_text(tokens_, at)) written += " " + unit->text;
                doubt_value(input.symbol, atmosphere_reading(written, *mark, input.symbol));
                return;
            }
        // "z_s = -2 m (suction lift)": a remark that names the case the
        // meaning says makes the input negative, after a negative value,
        // restates its sign.
        if (const std::size_t end = negative_case_remark(input, at, k)) {
            for (std::size_t j = k; j < end; ++j) used_[j] = unit_text_[j] = true;
            return;
        }
        if (qualifier_after(tokens_, k)) {
            doubt_value(input.symbol, "the words after " + input.symbol + " are not read");
            return;
        }
        // "UA = 700 W/K/coil": the value of one item, written into its unit.
        if (tokens_[k].text == "/" && k + 1 < tokens_.size() && tokens_[k + 1].kind == TokenKind::Word &&
            !unit_text_[k + 1]) {
            doubt_value(input.symbol,
                        "the value of " + input.symbol + " is written per " + tokens_[k + 1].text +
                            ", which this reader does not read");
            return;
        }
        const QuestionToken& next = tokens_[k];
        if (next.kind == TokenKind::Word) {
            // "qi = 1000 bbl/day per day": a unit after the value's own makes
            // it a rate of another quantity.
            if (next.lower == "per" && unit_per_after(input, k)) {
                doubt_value(input.symbol, "the words after " + input.symbol + " are not read");
                return;
            }
            // "25 kg/s per stage" for a flow to each stage says what it is.
            if (next.lower == "per" && per_own_words(input, k + 1)) return;
            // "from T0 = 80 degC down to T": a way to the next value.
            const bool way = k + 1 < tokens_.size() && tokens_[k + 1].lower == "to";
            if (!assigned_symbol(k) && !way && !restates_meaning(input, k) &&
                std::find(qualifiers.begin(), qualifiers.end(), next.lower) != qualifiers.end()) {
                doubt_value(input.symbol, "the words after " + input.symbol + " are not read");
                return;
            }
            // "v0 = 0.03 m^3/s entering the reactor" where v0 is the fresh
            // feed of a loop: the reactor's inlet carries the recycle too.
            const std::string meaning = py::lower_text(input.meaning);
            if (meaning.find("fresh") != std::string::npos &&
                py::lower_text(procedure_.name).find("recycle") != std::string::npos) {
                static constexpr std::array<std::string_view, 4> inlet = {"entering", "inlet", "enters", "into"};
                for (std::size_t j = k; j < tokens_.size() && j < k + 3 && tokens_[j].kind == TokenKind::Word; ++j)
                    if (std::find(inlet.begin(), inlet.end(), tokens_[j].lower) != inlet.end()) {
                        doubt_value(input.symbol,
                                    "the question gives " + input.symbol +
                                        " where the recycle has joined, and it is the " + input.meaning);
                        return;
                    }
            }
            // A remark in parentheses after the words that tell what the
            // value is of ("entering the reactor (fresh plus recycle)").
            while (k < tokens_.size() && k < at + 8 && tokens_[k].kind == TokenKind::Word && !assigned_symbol(k) &&
                   tokens_[k].lower != "and")
                ++k;
            if (k >= tokens_.size()) return;
        }
        if (tokens_[k].text != "(") return;
        // "z_s = 2 m (above the pump inlet)": a remark that is the input's
        // own relation and nothing more.
        if (k + 1 < tokens_.size() && restates_meaning(input, k + 1)) {
            WordSet own;
            insert_words(own, input.meaning);
            std::size_t j = k + 1;
            while (j < tokens_.size() && tokens_[j].kind == TokenKind::Word &&
                   (is_stop_word(tokens_[j].lower) || own.contains(normalize_word(tokens_[j].lower))))
                ++j;
            if (j < tokens_.size() && tokens_[j].text == ")") {
                for (std::size_t w = k + 1; w < j; ++w) used_[w] = unit_text_[w] = true;
                return;
            }
        }
        WordSet name;
        insert_words(name, procedure_.name);
        const WordSet glossed = tokens_[at].kind == TokenKind::Number ? value_gloss_words(input, tokens_[at].number)
                                                                       : WordSet{};
        // "C = 233.426 (log10, mmHg, degC)": the pieces of a choice
        // ("mmHg_degC") are read as the choice, with the other words of it.
        WordSet chosen;
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (spec.type == "choice")
                for (const std::string& choice : spec.choices)
                    for (std::string_view piece : split(py::lower_text(choice), '_')) chosen.insert(std::string(piece));
        for (std::size_t j = k + 1; j < tokens_.size() && tokens_[j].text != ")"; ++j) {
            const QuestionToken& word = tokens_[j];
            // "b = 2.0 (×10^-3)": a scale on the value.
            if (tokens_[j].text == "10" && j > k + 1 && times_sign(tokens_[j - 1])) {
                doubt_value(input.symbol,
                            "the value of " + input.symbol +
                                " is written with a power of ten after it, which this "
                                "reader does not read");
                return;
            }
            // "yA1 = 0.9687 (B)", "X = 0.8 (of B)": the value is of a species
            // the input may not be. In a bracket that states a choice ("(log10,
            // P in mmHg, T in degC)", "(log10, bar and K)") a letter that is a
            // piece of the choice, the C of "°C", or names what a unit is for
            // is its wording.
            if (word.kind == TokenKind::Word && !unit_text_[j] && is_species_letter(word.text)) {
                if (states_choice_in_bracket(k) &&
                    (chosen.contains(word.lower) || (tokens_[j - 1].text == "\u00b0" && !word.space_before) ||
                     (j + 2 < tokens_.size() && tokens_[j + 1].lower == "in" && chosen.contains(tokens_[j + 2].lower))))
                    continue;
                doubt_value(input.symbol,
                            "the question writes " + word.text + " beside the value of " + input.symbol +
                                ", which this reader does not read");
                return;
            }
            if (word.kind != TokenKind::Word || unit_text_[j] || assigned_symbol(j) || is_stop_word(word.lower) ||
                is_choice_word(word.lower) || chosen.contains(word.lower))
                continue;
            // "R = 2 (Figure 2)", "(see Table 3)": a remark that only says
            // where the value is shown.
            if (labelled_noun(j) || (word.lower == "see" && labelled_noun(j + 1))) continue;
            // "p2 = 5 bar (both absolute)" says in a remark what the value
            // already is, as "5 bar abs" does.
            if (absolute_mark(j) || (word.lower == "both" && j + 1 < tokens_.size() && absolute_mark(j + 1))) {
                used_[j] = unit_text_[j] = true;
                continue;
            }
            bool known = true;
            for (std::string_view piece : split(word.lower, '-'))
                if (!piece.empty() && !name.contains(normalize_word(piece)) &&
                    !glossed.contains(normalize_word(piece)))
                    known = false;
            if (!known) {
                doubt_value(input.symbol, "the words after " + input.symbol + " are not read");
                return;
            }
        }
    }

    // "q = 1 (saturated liquid feed)": a meaning that pairs values with
    // states ("1 saturated liquid, 0 saturated vapour, > 1 subcooled")
    // lets a remark repeat the state of the value given. The words of the
    // meaning outside its pairs ("feed", "quality") may stand beside them;
    // a state paired with another value ("q = 1 (saturated vapour)") may
    // not.
    WordSet value_gloss_words(const pack::InputSpec& input, double value) const {
        const Tokens meaning = tokenize(input.meaning);
        WordSet plain, fitting, paired;
        std::size_t pairs = 0;
        for (std::size_t i = 0; i < meaning.size(); ++i) {
            const QuestionToken& token = meaning[i];
            if (token.kind == TokenKind::Word) {
                for (std::string_view piece : split(token.lower, '-')) plain.insert(normalize_word(piece));
                continue;
            }
            if (token.kind != TokenKind::Number) continue;
            const std::string mark = i > 0 ? meaning[i - 1].text : std::string();
            const bool fits = mark == ">" ? value > token.number
                : mark == "<"             ? value < token.number
                                          : value == token.number;
            std::size_t k = i + 1;
            if (k < meaning.size() && meaning[k].kind == TokenKind::Word) ++pairs;
            for (; k < meaning.size() && meaning[k].kind == TokenKind::Word; ++k)
                for (std::string_view piece : split(meaning[k].lower, '-')) {
                    paired.insert(normalize_word(piece));
                    if (fits) fitting.insert(normalize_word(piece));
                }
            i = k - 1;
        }
        // A legend of states needs two of them at least; a value it does not
        // pair with a state is glossed by nothing.
        if (pairs < 2 || fitting.empty()) return {};
        WordSet gloss = std::move(fitting);
        for (const std::string& w : plain)
            if (!paired.contains(w)) gloss.insert(w);
        return gloss;
    }

    // "K = 1.5k", "K = 1.5 k": letters glued to a number, or a lone prefix
    // of a unit after it, that read as no unit. "1.5k" is 1500 as often as
    // it is a slip; neither is the 1.5 the reader would take.
    std::optional<std::string> letters_after_number(std::size_t at) const {
        static constexpr std::array<std::string_view, 3> prefixes = {"k", "M", "G"};
        const std::size_t k = at + 1;
        if (tokens_[at].kind != TokenKind::Number || k >= tokens_.size() || used_[k] || unit_text_[k] ||
            tokens_[k].kind != TokenKind::Word || assigned_symbol(k) || read_unit_text(tokens_, at))
            return std::nullopt;
        const QuestionToken& letters = tokens_[k];
        if (!letters.space_before) return letters.text;
        // A spaced prefix alone, before the end of the value's clause.
        const bool alone = k + 1 == tokens_.size() || tokens_[k + 1].kind == TokenKind::Punct;
        if (alone && std::find(prefixes.begin(), prefixes.end(), letters.text) != prefixes.end()) return letters.text;
        return std::nullopt;
    }

    // "alpha = 3 (minimum)", "xB = 0.02 (?)", "K = 1.5 (max)": a remark in
    // parentheses after a value that says it is a bound, a peak or a guess,
    // not the value to compute with. "(min)" after a time, or after a number
    // no input took, may be its unit.
    std::optional<std::string> unsure_remark(const pack::InputSpec* input, std::size_t k) const {
        static constexpr std::array<std::string_view, 22> unsure_words =
            {"min",    "minimum",   "max",         "maximum",   "peak",   "guess",       "guessed", "tbc",
             "tbd",    "est",       "estimate",    "estimated", "approx", "approximate", "rough",   "roughly",
             "unsure", "uncertain", "unconfirmed", "check",     "limit",  "bound"};
        if (k >= tokens_.size() || tokens_[k].text != "(") return std::nullopt;
        const bool timed = input && input->kind == "time";
        for (std::size_t j = k + 1; j < tokens_.size() && j < k + 6 && tokens_[j].text != ")"; ++j) {
            const QuestionToken& token = tokens_[j];
            if (token.text == "?") return "(?)";
            if (token.kind != TokenKind::Word) continue;
            // "min" stands for minimum only alone: "(1/min)" is a unit.
            if (token.lower == "min" &&
                (!input || timed || j != k + 1 || j + 1 >= tokens_.size() || tokens_[j + 1].text != ")"))
                continue;
            // "(to be confirmed)"; "(confirmed)" alone says the value is sure.
            if (token.lower == "confirmed" && j > k + 1 && tokens_[j - 1].lower == "be") return "(to be confirmed)";
            if (std::find(unsure_words.begin(), unsure_words.end(), token.lower) != unsure_words.end())
                return "(" + token.text + ")";
        }
        return std::nullopt;
    }

    // Whether the words after "per" are all words of the input's label ("per
    // stage"); a species is never one ("per mole of A" is no mole of extent).
    bool per_own_words(const pack::InputSpec& input, std::size_t from) const {
        const WordSet label = input_label_words(input);
        bool any = false;
        for (std::size_t k = from; k < tokens_.size() && tokens_[k].kind == TokenKind::Word && !assigned_symbol(k);
             ++k) {
            const QuestionToken& token = tokens_[k];
            if (is_species_letter(token.text)) return false;
            if (token.lower == "and" || is_question_word(token.lower)) break;
            if (is_stop_word(token.lower)) continue;
            if (!label.contains(normalize_word(token.lower))) return false;
            any = true;
        }
        return any;
    }

    // Whether the bracket opened at `open` names one of the capability's
    // choices whole ("log10") before it closes.
    bool states_choice_in_bracket(std::size_t open) const {
        for (std::size_t j = open + 1; j < tokens_.size() && tokens_[j].text != ")"; ++j)
            if (tokens_[j].kind == TokenKind::Word && is_choice_word(tokens_[j].lower)) return true;
        return false;
    }

    bool is_choice_word(std::string_view lower) const {
        for (const pack::InputSpec& spec : procedure_.inputs)
            for (const std::string& choice : spec.choices)
                if (py::lower_text(choice) == lower) return true;
        return false;
    }

    // "kf", "kr", "kb": the rate constant written with the first letter of
    // its direction, forward, reverse or backward, is the one rate constant
    // whose meaning names that direction; its place among the inputs.
    // "k-1" ("k₋₁") is the reverse constant of the step whose forward one
    // is k1.
    std::optional<std::size_t> rate_constant_of_direction(std::string_view written) const {
        if (written == "k-1") written = "kr";
        if (written.size() != 2 || written[0] != 'k') return std::nullopt;
        std::string_view direction;
        switch (written[1]) {
        case 'f': direction = "forward"; break;
        case 'r': direction = "reverse"; break;
        case 'b': direction = "backward"; break;
        default: return std::nullopt;
        }
        std::optional<std::size_t> found;
        for (std::size_t k = 0; k < procedure_.inputs.size(); ++k) {
            const auto& input = procedure_.inputs[k];
            if (!input.kind.ends_with("rate_constant")) continue;
            const bool named = word_set_contains(input.meaning, direction) ||
                (direction == "backward" && word_set_contains(input.meaning, "reverse"));
            if (!named) continue;
            if (found) return std::nullopt;
            found = k;
        }
        return found;
    }

    // The input a written symbol names: the one spelt exactly so, otherwise
    // the one that matches it regardless of case when only one does ("P"
    // and "p" are different inputs of one capability).
    const pack::InputSpec* assigned_input(const QuestionToken& name, bool list) const {
        const pack::InputSpec* folded = nullptr;
        std::size_t folded_count = 0;
        for (const pack::InputSpec& spec : procedure_.inputs) {
            if (spec.symbol == name.text) return &spec;
            if (py::lower_text(spec.symbol) == name.lower) {
                folded = &spec;
                ++folded_count;
            }
        }
        // "xF = 0.1" where XF is a ratio (solute per carrier): a lower-case
        // x or y is a fraction, which the ratio is not.
        if (folded_count == 1 && (name.text.starts_with('x') || name.text.starts_with('y')) &&
            (folded->symbol.starts_with('X') || folded->symbol.starts_with('Y')) &&
            py::lower_text(folded->meaning).find("ratio") != std::string::npos)
            return nullptr;
        // "d = 1 mm, D = 5e-9 m2/s": a lower-case d beside a capital D that
        // is no length is the diameter, where one length input is a
        // diameter, and no plate (whose length it is besides) is named.
        if (folded_count == 1 && name.text == "d" && folded->symbol == "D")
            if (const pack::InputSpec* diameter = diameter_input();
                diameter && diameter != folded && length_written_after(name, *diameter))
                return diameter;
        if (folded_count == 1) return folded;
        // "x_D", "T_1", "tau_I": a subscript marked by an underscore names
        // the input written without it, and "Cin" the one written "C_in";
        // the case still counts.
        const std::string written = strings::without(name.text, '_');
        if (written.empty()) return nullptr;
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (strings::without(spec.symbol, '_') == written) return &spec;
        if (const std::optional<std::size_t> directed = rate_constant_of_direction(written))
            return &procedure_.inputs[*directed];
        // "τ = [10, 5, 2]": a list under the symbol of one item is the list
        // input named in the plural ("taus"); so is one value ("tau = 10 s")
        // where the list may hold a single item.
        for (const pack::InputSpec& listed : procedure_.inputs)
            if (listed.symbol == written + "s" && listed.type == "vector" && (list || holds_one(listed)))
                return &listed;
        // "ΔP = 1 bar", "Δz = 2 m": a delta written for the "d" of an input
        // that is a difference, when only one input is spelt so.
        const pack::InputSpec* delta = nullptr;
        for (const pack::InputSpec& candidate : procedure_.inputs)
            if (delta_spelling_of(name.text, candidate.symbol, candidate.meaning)) {
                if (delta) return nullptr;
                delta = &candidate;
            }
        return delta;
    }

    // Whether the value written after the name ("d = 1 mm") is in a unit of
    // the input's kind.
    bool length_written_after(const QuestionToken& name, const pack::InputSpec& input) const {
        if (tokens_.empty() || &name < tokens_.data() || &name >= tokens_.data() + tokens_.size()) return false;
        const std::size_t at = static_cast<std::size_t>(&name - tokens_.data());
        const std::optional<units::Dim> dim = kind_dim(input);
        if (!dim) return false;
        std::size_t k = at + 1;
        if (k < tokens_.size() && (tokens_[k].text == "=" || tokens_[k].text == ":")) ++k;
        if (k >= tokens_.size() || tokens_[k].kind != TokenKind::Number) return false;
        const std::optional<UnitReading> unit = read_unit_text(tokens_, k);
        return unit && dims_equal(unit->unit.dim, *dim);
    }

    // The one input of a length whose meaning names a diameter, where the
    // question names no plate; else none.
    const pack::InputSpec* diameter_input() const {
        for (const QuestionToken& t : tokens_)
            if (t.kind == TokenKind::Word && normalize_word(t.lower) == "plate") return nullptr;
        const pack::InputSpec* found = nullptr;
        for (const pack::InputSpec& spec : procedure_.inputs) {
            if (spec.kind != "length" || !word_set_contains(spec.meaning, "diameter")) continue;
            if (found) return nullptr;
            found = &spec;
        }
        return found;
    }

    // "XF = 0.1 kg solute/kg carrier": the ratio the input's meaning writes
    // ("kg solute per kg carrier"), one unit over the same unit, is a pure
    // number whose words say what it is a ratio of. Another stream after
    // "per" ("kg solute per kg of solution") is another basis. The tokens
    // of the ratio after the value, or 0.
    std::size_t own_ratio_width(const pack::InputSpec& input, std::size_t at) const {
        if (at + 5 >= tokens_.size()) return 0;
        const Tokens meaning = tokenize(input.meaning);
        for (std::size_t p = 2; p + 2 < meaning.size(); ++p) {
            if (meaning[p].lower != "per" || meaning[p - 2].lower != meaning[p + 1].lower) continue;
            const auto same = [&](std::size_t q, std::size_t m) { return tokens_[q].lower == meaning[m].lower; };
            if (same(at + 1, p - 2) && same(at + 2, p - 1) &&
                (tokens_[at + 3].lower == "per" || tokens_[at + 3].text == "/") && same(at + 4, p + 1) &&
                same(at + 5, p + 2))
                return 5;
        }
        return 0;
    }

    static bool holds_one(const pack::InputSpec& input) {
        return input.type == "vector" && (!input.min_length || *input.min_length <= 1);
    }

    std::optional<engine::InputValue> assigned_value(const pack::InputSpec& input, std::size_t at) {
        const QuestionToken& token = tokens_[at];
        switch (token.kind) {
        case TokenKind::Number: {
            // "tau = 10 s" of a list of lags: one lag, read as the list of
            // its one item, whose unit is read as a list's is. A second
            // value joined to it ("tau = 10 s and 5 s") makes it a list
            // written item by item, which is not read.
            if (holds_one(input)) {
                if (percent_after(at)) return std::nullopt;
                std::size_t next = at + 1;
                if (const std::optional<UnitReading> unit = read_unit_text(tokens_, at)) next += unit->count;
                if (next + 1 < tokens_.size() && (tokens_[next].text == "," || tokens_[next].lower == "and") &&
                    tokens_[next + 1].kind == TokenKind::Number)
                    return std::nullopt;
                json::Value one = json::Value::array();
                one.push_back(json::Value(token.number));
                return engine::InputValue{engine::InputValue::Json{std::move(one)}};
            }
            if (!is_number_type(input.type)) return std::nullopt;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, at);
            if (const std::optional<units::Dim> dim = kind_dim(input)) {
                if (unit && dims_equal(unit->unit.dim, *dim)) {
                    for (std::size_t k = at + 1; k < at + 1 + unit->count && k < tokens_.size(); ++k)
                        used_[k] = quantity_unit_[k] = true;
                    return engine::InputValue{engine::InputValue::Str{token.text + " " + unit->text}};
                }
                // "CB0 = 0": nothing is nothing in every unit, save where a
                // unit's zero is another point (0 degC is not 0 K).
                const auto kind = package_.kinds.find(input.kind);
                if (!unit && token.number == 0.0 && kind != package_.kinds.end() && !kind->second.unit.empty() &&
                    (kind->second.difference || kind->second.dim.exponents[units::Dim::temperature].num == 0) &&
                    !percent_after(at) && !unit_word_after(at))
                    return engine::InputValue{engine::InputValue::Str{token.text + " " + kind->second.unit}};
                doubt(input.symbol + " needs a unit of its kind");
                return std::nullopt;
            }
            if (const std::size_t width = own_ratio_width(input, at)) {
                for (std::size_t k = at + 1; k <= at + width; ++k) used_[k] = true;
                return engine::InputValue{engine::InputValue::Float{token.number}};
            }
            if (!unit && !percent_after(at) && unit_word_after(at)) {
                doubt("the unit written after " + input.symbol + " is not read");
                return std::nullopt;
            }
            // "y_in = 5 mol%": the mol of a mole percent says what the
            // percent is of; it is no amount written after a fraction.
            const bool mole_percent = unit && mole_percent_width(at + 1) > 0;
            if (!unit || mole_percent || is_dimensionless(unit->unit.dim)) {
                if (per_mille_after(at)) {
                    used_[at + 1] = true;
                    // A mole fraction is written in per mille; an efficiency
                    // or a conversion so small is a slip more likely than not.
                    if (py::lower_text(input.meaning).find("fraction") == std::string::npos) {
                        doubt(input.symbol + " is written in per mille, which it is not read in");
                        return std::nullopt;
                    }
                    return engine::InputValue{engine::InputValue::Float{token.number / 1000.0}};
                }
                if (percent_per_percent(at)) {
                    used_[at + 1] = used_[at + 2] = used_[at + 3] = true;
                    return engine::InputValue{engine::InputValue::Float{token.number}};
                }
                if (const std::size_t width = percent_width(at)) {
                    if (!takes_fraction(input)) {
                        doubt_once(input.symbol + " is no fraction, but a percent is written after it");
                        return std::nullopt;
                    }
                    for (std::size_t k = at + 1; k <= at + width; ++k) used_[k] = true;
                    if (of_theoretical(at, width)) {
                        doubt(input.symbol + " is written as a share of the theoretical amount");
                        return std::nullopt;
                    }
                    if (py::lower_text(input.meaning).find("excess") != std::string::npos && of_air(at, width))
                        return excess_of_share(at, true);
                    return engine::InputValue{engine::InputValue::Float{token.number / 100.0}};
                }
                if (unit_per_after(input, at + 1 + (unit ? unit->count : 0))) {
                    doubt(input.symbol + " is a pure number, but a unit is written after it");
                    return std::nullopt;
                }
                // "X = 80": a share of a whole is at most 1, and a number up
                // to 100 is plainly a percent whose sign was left out; the
                // reader does not divide it silently, since the writer may
                // have slipped elsewhere. An excess over a base ("excess air
                // as a fraction of the theoretical") may pass 1.
                const std::string share_meaning = py::lower_text(input.meaning);
                if (takes_fraction(input) && share_meaning.find("percent") == std::string::npos &&
                    share_meaning.find("excess") == std::string::npos && token.number > 1.0 &&
                    token.number <= 100.0) {
                    doubt_once(input.symbol + " = " + token.text +
                               " is no fraction (a share is at most 1); a percent without its sign?");
                    return std::nullopt;
                }
                return engine::InputValue{engine::InputValue::Float{token.number}};
            }
            doubt(input.symbol + " is a pure number, but a unit is written after it");
            return std::nullopt;
        }
        case TokenKind::List: {
            if (input.type == "integer" || input.type == "number") return std::nullopt;
            if (const std::optional<std::string> commas = list_comma_doubt(token)) {
                doubt(*commas);
                return std::nullopt;
            }
            std::optional<json::Value> list = read_list_text(token.text);
            if (!list) return std::nullopt;
            return engine::InputValue{engine::InputValue::Json{std::move(*list)}};
        }
        case TokenKind::Punct: return std::nullopt;
        case TokenKind::Word: {
            if (input.type != "choice" && input.type != "text") return std::nullopt;
            const bool ends = at + 1 == tokens_.size() || [&] {
                const QuestionToken& next = tokens_[at + 1];
                return next.text == "?" || next.text == ";" || next.text == "." || next.text == "," ||
                    next.text == "!" || next.text == ")" || next.text == "]" || next.lower == "and";
            }();
            // A choice the input does not offer ("geometry = packed_bed") is
            // another model, not a value to hand on.
            if (ends && input.type == "choice" && !input.choices.empty() &&
                std::none_of(input.choices.begin(), input.choices.end(),
                             [&](const std::string& c) { return py::lower_text(c) == token.lower; })) {
                doubt_value(input.symbol, "'" + token.text + "' is not a choice of " + input.symbol);
                return std::nullopt;
            }
            if (ends && input.type == "text" && py::lower_text(input.meaning).find("formula") != std::string::npos &&
                !formula_shaped(token.text)) {
                // "fuel = methane": a substance named where its formula is
                // taken. A name of one formula is that formula; another
                // name would hand the computation a word it cannot read.
                if (const std::optional<std::string_view> formula = formula_of_name(token.lower))
                    return engine::InputValue{engine::InputValue::Str{std::string(*formula)}};
                doubt_value(input.symbol,
                            "'" + token.text + "' is a name, and " + input.symbol + " is the " + input.meaning);
                return std::nullopt;
            }
            if (ends) return engine::InputValue{engine::InputValue::Str{token.text}};
            doubt(input.symbol + " is written as an expression this reader does not read");
            return std::nullopt;
        }
        }
        return std::nullopt;
    }

    // ---- written lists

    std::vector<ListCandidate> list_candidates() {
        bool has_list_input = false;
        for (const pack::InputSpec& input : procedure_.inputs)
            if (input.type == "edges" || input.type == "vector" || input.type == "matrix") has_list_input = true;
        std::size_t pairs = 0;
        for (const QuestionToken& token : tokens_)
            if (token.kind == TokenKind::List && token.text.starts_with('(')) ++pairs;

        std::vector<ListCandidate> out;
        if (numbered_) out.push_back(std::move(*numbered_));
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (used_[i]) continue;
            const QuestionToken& token = tokens_[i];
            if (token.kind == TokenKind::List) {
                if (token.text.starts_with('(') && pairs >= 2)
                    doubt("points written as pairs are read only by a documented form");
                // "[5 marks]": what a homework question is worth, no list.
                if (mark_count(token.text)) {
                    used_[i] = true;
                    continue;
                }
                if (const std::optional<std::string> commas = list_comma_doubt(token)) doubt(*commas);
                else if (std::optional<json::Value> list = read_list_text(token.text))
                    out.push_back({i, std::move(*list), i});
                else doubt("a list that is not a list of numbers");
                used_[i] = true;
            } else if (token.kind == TokenKind::Word && has_list_input) {
                std::optional<std::pair<std::size_t, int>> items = equal_items(i);
                if (!items) items = items_of_each(i);
                if (!items) items = one_item_of(i);
                if (items) {
                    const auto [at, count] = *items;
                    json::Value array = json::Value::array();
                    for (int k = 0; k < count; ++k) array.push_back(json::Value(tokens_[at].number));
                    used_[at] = true;
                    out.push_back({at, std::move(array), at});
                }
            } else if (token.kind == TokenKind::Number && has_list_input && !unit_text_[i]) {
                std::vector<std::size_t> run = number_run(i);
                if (run.size() == 1)
                    if (std::vector<std::size_t> each = unit_on_each_run(i); !each.empty()) run = std::move(each);
                if (run.size() < 3 && !(run.size() == 2 && run_named_by_list_noun(i) &&
                                          run.back() + 1 < tokens_.size() && unit_text_[run.back() + 1]))
                    continue;
                if (mixed_run_commas(run) || (tight_comma_run(run) && unit_item_follows(run.back()))) {
                    doubt("the numbers from " + tokens_[i].text +
                          " are parted by commas with a space after them and commas without: some may be decimal "
                          "commas or thousands separators");
                    for (std::size_t k : run) used_[k] = true;
                    i = run.back();
                    continue;
                }
                json::Value array = json::Value::array();
                for (std::size_t k : run) {
                    const double x = tokens_[k].number;
                    array.push_back(std::isfinite(x) ? json::Value(x) : json::Value(nullptr));
                    used_[k] = true;
                }
                out.push_back({i, std::move(array), run.back()});
                i = run.back();
            }
        }
        return out;
    }

    // "tau1 = 5 min, tau2 = 2 min": values assigned to the numbered items
    // of a list input's symbol ("taus") are that list in the order of their
    // numbers. Only numbers that run from 1 with no gap nor repeat, and one
    // unit for all, make the list; any other numbering is left unread.
    std::optional<ListCandidate> numbered_items() {
        const std::size_t n = tokens_.size();
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "vector" || input.symbol.size() < 2 || !input.symbol.ends_with('s')) continue;
            const std::string stem = py::lower_text(std::string_view(input.symbol).substr(0, input.symbol.size() - 1));
            std::map<int, std::size_t> items; // number -> position of its value
            bool broken = false;
            for (std::size_t i = 0; i + 2 < n; ++i) {
                const QuestionToken& t = tokens_[i];
                // "tau2", "τ2": the symbol's stem, written out or as its letter.
                if (t.kind != TokenKind::Word || used_[i] || t.lower.size() < 2) continue;
                const char digit = t.lower.back();
                if (digit < '1' || digit > '9' ||
                    normalize_word(std::string_view(t.lower).substr(0, t.lower.size() - 1)) != stem)
                    continue;
                const std::string_view digits(&t.lower.back(), 1);
                if (tokens_[i + 1].text != "=" || tokens_[i + 2].kind != TokenKind::Number || used_[i + 2] ||
                    !std::isfinite(tokens_[i + 2].number))
                    continue;
                if (!items.emplace(digits[0] - '0', i + 2).second) broken = true;
            }
            if (broken || items.size() < 2 || items.rbegin()->first != static_cast<int>(items.size())) continue;
            std::optional<std::string> unit;
            bool same = true;
            for (const auto& [number, at] : items) {
                const std::optional<UnitReading> read = read_unit_text(tokens_, at);
                const std::string text = read ? read->text : std::string();
                if (number == 1) unit = text;
                else if (text != *unit) same = false;
            }
            if (!same) continue;
            json::Value array = json::Value::array();
            for (const auto& [number, at] : items) {
                array.push_back(json::Value(tokens_[at].number));
                used_[at] = used_[at - 1] = used_[at - 2] = true;
            }
            // At the first item's name, so that the words before it, not
            // the name itself, tell what the list is.
            return ListCandidate{items.begin()->second - 2, std::move(array), items.rbegin()->second};
        }
        return std::nullopt;
    }

    // "three 1-min lags", "three equal 2 min lags": a count in words of
    // items that a list input's meaning names, with one value written on
    // the noun, is that value for every item. A value after the noun
    // ("three lags of 1 min") may be their sum and is not read so. The
    // position of the value and the count, or nothing.
    std::optional<std::pair<std::size_t, int>> equal_items(std::size_t i) const {
        static constexpr std::array<std::string_view, 3> alike = {"equal", "identical", "similar"};
        const std::optional<int> count = count_in_words(tokens_[i].lower);
        if (!count || used_[i]) return std::nullopt;
        const std::size_t n = tokens_.size();
        std::size_t k = i + 1;
        while (k < n && tokens_[k].kind == TokenKind::Word && is_one_word_of(tokens_[k].lower, alike)) ++k;
        if (k + 2 >= n || tokens_[k].kind != TokenKind::Number || used_[k] || !std::isfinite(tokens_[k].number))
            return std::nullopt;
        // The unit on the value: read as one ("2 min lags") or joined by a
        // hyphen ("1-min lags").
        std::size_t end = k + 1;
        if (unit_text_[end]) {
            while (end < n && unit_text_[end]) ++end;
        } else if (tokens_[end].text == "-" && !tokens_[end].space_before && !tokens_[end + 1].space_before &&
                   tokens_[end + 1].kind == TokenKind::Word && units::parse_unit(tokens_[end + 1].text)) {
            end += 2;
        } else {
            return std::nullopt;
        }
        if (end >= n || tokens_[end].kind != TokenKind::Word || unit_text_[end]) return std::nullopt;
        const std::string& noun = tokens_[end].lower;
        if (normalize_word(noun) == noun) return std::nullopt;
        for (const pack::InputSpec& input : procedure_.inputs)
            if (input.type == "vector" && word_set_contains(input.meaning, noun)) return std::pair{k, *count};
        return std::nullopt;
    }

    // "three lags of 1 min each": a count in words of items that a list
    // input's meaning names, then "of" and one value with its unit, closed
    // by "each" or "apiece", is that value for every item; the word after
    // the value rules out the sum that "three lags of 1 min" may be. The
    // position of the value and the count, or nothing.
    std::optional<std::pair<std::size_t, int>> items_of_each(std::size_t i) const {
        static constexpr std::array<std::string_view, 3> alike = {"equal", "identical", "similar"};
        static constexpr std::array<std::string_view, 2> each = {"each", "apiece"};
        const std::optional<int> count = count_in_words(tokens_[i].lower);
        if (!count || *count < 2 || used_[i]) return std::nullopt;
        const std::size_t n = tokens_.size();
        std::size_t k = i + 1;
        while (k < n && tokens_[k].kind == TokenKind::Word && is_one_word_of(tokens_[k].lower, alike)) ++k;
        if (k + 3 >= n || tokens_[k].kind != TokenKind::Word || unit_text_[k]) return std::nullopt;
        const std::string& noun = tokens_[k].lower;
        if (normalize_word(noun) == noun || tokens_[k + 1].lower != "of") return std::nullopt;
        const std::size_t at = k + 2;
        if (tokens_[at].kind != TokenKind::Number || used_[at] || !std::isfinite(tokens_[at].number) ||
            !unit_text_[at + 1])
            return std::nullopt;
        std::size_t end = at + 1;
        while (end < n && unit_text_[end]) ++end;
        if (end >= n || tokens_[end].kind != TokenKind::Word || !is_one_word_of(tokens_[end].lower, each))
            return std::nullopt;
        for (const pack::InputSpec& input : procedure_.inputs)
            if (input.type == "vector" && word_set_contains(input.meaning, noun)) return std::pair{at, *count};
        return std::nullopt;
    }

    // "one lag of 10 s", "a single lag of 3 min": "one" or "single", the
    // singular of the items a list input's meaning names, "of" and one value
    // with its unit is the list of that one item. A second value joined to
    // it ("one lag of 10 s and 5 s") or "each" after it is left unread.
    std::optional<std::pair<std::size_t, int>> one_item_of(std::size_t i) const {
        if ((tokens_[i].lower != "one" && tokens_[i].lower != "single") || used_[i]) return std::nullopt;
        const std::size_t n = tokens_.size();
        if (i + 4 >= n || tokens_[i + 1].kind != TokenKind::Word || unit_text_[i + 1] ||
            tokens_[i + 2].lower != "of")
            return std::nullopt;
        const std::string& noun = tokens_[i + 1].lower;
        if (normalize_word(noun) != noun) return std::nullopt;
        const std::size_t at = i + 3;
        if (tokens_[at].kind != TokenKind::Number || used_[at] || !std::isfinite(tokens_[at].number) ||
            !unit_text_[at + 1])
            return std::nullopt;
        std::size_t end = at + 1;
        while (end < n && unit_text_[end]) ++end;
        if (end < n && (tokens_[end].lower == "each" || tokens_[end].lower == "apiece")) return std::nullopt;
        if (end + 1 < n && (tokens_[end].text == "," || tokens_[end].lower == "and") &&
            tokens_[end + 1].kind == TokenKind::Number)
            return std::nullopt;
        for (const pack::InputSpec& input : procedure_.inputs)
            if (holds_one(input) && word_set_contains(input.meaning, noun + "s")) return std::pair{at, 1};
        return std::nullopt;
    }

    // "lags 1, 1,5 and 2": a comma with no space after it, in a run whose
    // other items are parted by a space, may be a decimal comma or a
    // thousands separator.
    bool mixed_run_commas(const std::vector<std::size_t>& run) const {
        bool tight = false;
        bool spaced = false;
        for (std::size_t r = 1; r < run.size(); ++r) {
            const std::size_t k = run[r];
            if (tokens_[k - 1].text == "," && !tokens_[k].space_before) tight = true;
            else spaced = true;
        }
        return tight && spaced;
    }

    // Whether every joint of a run is a comma with no space after it.
    bool tight_comma_run(const std::vector<std::size_t>& run) const {
        for (std::size_t r = 1; r < run.size(); ++r)
            if (tokens_[run[r] - 1].text != "," || tokens_[run[r]].space_before) return false;
        return run.size() > 1;
    }

    // "lags of 1,5 min and 2 min": after the unit that closes a run, one more
    // item in the same unit, joined by "and" or a comma, shows that the
    // items were written each with its unit, and so that a tight comma
    // inside the run may be a decimal comma.
    bool unit_item_follows(std::size_t last) const {
        const std::optional<UnitReading> unit = read_unit_text(tokens_, last);
        if (!unit || unit->count == 0) return false;
        std::size_t k = last + 1 + unit->count;
        const std::size_t n = tokens_.size();
        if (k < n && tokens_[k].text == ",") ++k;
        if (k < n && tokens_[k].lower == "and") ++k;
        if (k == last + 1 + unit->count || k >= n || tokens_[k].kind != TokenKind::Number) return false;
        const std::optional<UnitReading> next = read_unit_text(tokens_, k);
        return next && next->text == unit->text;
    }

    // "lags of 5 and 2 min": two numbers make a list only when the plural
    // noun right before them (or before "of") names a list input's items
    // and one unit after both binds them; a bare "2 and 5" may as well be
    // two separate values.
    bool run_named_by_list_noun(std::size_t first) const {
        std::size_t k = first;
        if (k > 0 && tokens_[k - 1].lower == "of") --k;
        if (k == 0) return false;
        const QuestionToken& noun = tokens_[k - 1];
        if (noun.kind != TokenKind::Word || unit_text_[k - 1] || normalize_word(noun.lower) == noun.lower) return false;
        for (const pack::InputSpec& input : procedure_.inputs)
            if (input.type == "vector" && word_set_contains(input.meaning, noun.lower)) return true;
        return false;
    }

    // "lags of 5 min and 2 min", "time constants 10 s, 5 s and 2 s": one
    // unit written after every item of a run closed by "and", under a plural
    // noun that names a list input's items, binds them as one unit after the
    // last item does. Items in different units ("10 s and 0.1 min") make no
    // run, nor does a comma with no space after it (a decimal comma).
    std::vector<std::size_t> unit_on_each_run(std::size_t first) const {
        const std::optional<UnitReading> unit = read_unit_text(tokens_, first);
        if (!unit || unit->count == 0 || !run_named_by_list_noun(first)) return {};
        std::vector<std::size_t> run = {first};
        const std::size_t n = tokens_.size();
        while (run.size() < max_run) {
            const std::optional<RunStep> step = after_run_separator(run.back() + 1 + unit->count, true);
            if (!step) return {};
            const auto [k, last] = *step;
            if (k >= n || tokens_[k].kind != TokenKind::Number || used_[k] || unit_text_[k]) return {};
            const std::optional<UnitReading> next = read_unit_text(tokens_, k);
            if (!next || next->text != unit->text) return {};
            run.push_back(k);
            if (last) return run;
        }
        return {};
    }

    // Past the separator after an item of a run ("a, b", "a and b",
    // "a, b, and c"): where the next item stands and whether it closes the
    // run. With `comma_needs_space`, "1,5" is no separator but a decimal
    // comma.
    struct RunStep {
        std::size_t next;
        bool last;
    };
    std::optional<RunStep> after_run_separator(std::size_t k, bool comma_needs_space) const {
        const std::size_t n = tokens_.size();
        if (k < n && tokens_[k].text == ",") {
            ++k;
            if (comma_needs_space && k < n && !tokens_[k].space_before) return std::nullopt;
            if (k < n && tokens_[k].lower == "and") return RunStep{k + 1, true};
            return RunStep{k, false};
        }
        if (k < n && tokens_[k].lower == "and") return RunStep{k + 1, true};
        return std::nullopt;
    }

    // The numbers of a run "a, b, c and d" that starts at `first`.
    std::vector<std::size_t> number_run(std::size_t first) const {
        std::vector<std::size_t> run = {first};
        const std::size_t n = tokens_.size();
        while (run.size() < max_run) {
            const std::optional<RunStep> step = after_run_separator(run.back() + 1, false);
            if (!step) break;
            const auto [k, last] = *step;
            if (k >= n || tokens_[k].kind != TokenKind::Number || used_[k] || unit_text_[k]) break;
            // "errors 1.0, 0.8, 0.5 and 0.3, bias = 50": the item after "and"
            // closes the run, whatever follows it.
            run.push_back(k);
            if (last) break;
        }
        return run;
    }

    void place_lists(std::vector<ListCandidate> candidates) {
        std::vector<const pack::InputSpec*> inputs;
        std::span<const pack::InputSpec> rest = procedure_.inputs;
        while (const pack::InputSpec* input = next_list_input(rest, values_)) inputs.push_back(input);

        std::vector<bool> placed(candidates.size(), false);
        if (candidates.size() >= 2) {
            std::vector<WordSet> labels;
            for (const pack::InputSpec* input : inputs) labels.push_back(input_label_words(*input));
            std::vector<std::vector<float>> scores(candidates.size(), std::vector<float>(inputs.size(), 0.0f));
            bool any = false;
            for (std::size_t r = 0; r < candidates.size(); ++r) {
                const std::vector<ContextWord> context =
                    context_words(tokens_, tokens_.size(), candidates[r].position, 0);
                const std::size_t depth = list_depth(candidates[r].value);
                for (std::size_t c = 0; c < inputs.size(); ++c) {
                    if (!depth_fits(*inputs[c], depth)) continue;
                    scores[r][c] = match_score(context, labels[c], index_.term_weights);
                    if (scores[r][c] > 0.0f) any = true;
                }
            }
            // Lists under joint names go to their names, whatever the words
            // nearest to each would give it.
            for (const ListCandidate& candidate : candidates) {
                const auto run = joint_names_before(candidate.position);
                if (!run) continue;
                for (const auto& [name, list] : *run) {
                    const pack::InputSpec* spec = assigned_input(tokens_[name], true);
                    const auto c = std::find(inputs.begin(), inputs.end(), spec);
                    const auto r = std::find_if(candidates.begin(), candidates.end(),
                                                [&](const ListCandidate& other) { return other.position == list; });
                    if (c == inputs.end() || r == candidates.end()) continue;
                    const std::size_t row = r - candidates.begin();
                    const std::size_t column = c - inputs.begin();
                    if (!depth_fits(**c, list_depth(r->value))) continue;
                    for (std::vector<float>& other : scores) other[column] = 0.0f;
                    std::fill(scores[row].begin(), scores[row].end(), 0.0f);
                    scores[row][column] = 1.0e6f;
                    any = true;
                }
            }
            const PairAssignment assignment = assign_pairs(scores, list_margin);
            if (assignment.open_rows.empty()) {
                for (const auto& [r, c] : assignment.pairs) {
                    if (const std::optional<std::string> name =
                            unit_letter_naming_list(candidates[r].position, *inputs[c]))
                        doubt_value(inputs[c]->symbol, list_named_by_unit_letter(*name, *inputs[c]));
                    else if (const std::optional<std::string> word =
                                 foreign_name_before(candidates[r].position, *inputs[c]))
                        doubt_value(inputs[c]->symbol,
                                    "the list named '" + *word + "' is not " + inputs[c]->symbol + ", the " +
                                        inputs[c]->meaning);
                    else if (const std::optional<std::string> name =
                                 list_named_as_another(candidates[r].position, *inputs[c]))
                        doubt_value(inputs[c]->symbol,
                                    "the list named '" + *name + "' is another quantity than " + inputs[c]->symbol +
                                        ", the " + inputs[c]->meaning);
                    else if (const std::optional<std::string> name =
                                 phase_named_before(candidates[r].position, *inputs[c]))
                        doubt_value(inputs[c]->symbol, "the list named '" + *name + "' is not " +
                                                           inputs[c]->symbol + ", the " + inputs[c]->meaning);
                    else if (continues_list_before(candidates[r].position))
                        doubt_value(inputs[c]->symbol, "the list after 'and' carries on the list before it, and is "
                                                       "not " + inputs[c]->symbol + ", the " + inputs[c]->meaning);
                    values_.insert_or_assign(inputs[c]->symbol,
                                             engine::InputValue{engine::InputValue::Json{candidates[r].value}});
                    list_end_.insert_or_assign(inputs[c]->symbol, candidates[r].last);
                    placed_.push_back({inputs[c]->symbol, candidates[r].position});
                }
                return;
            }
            // Placed by their order instead, the lists would fill the form
            // with guesses.
            if (any) {
                doubt("which list is which is not clear from the words before them");
                reading_.unread += candidates.size();
                return;
            }
        }
        std::size_t cursor = 0;
        for (ListCandidate& candidate : candidates) {
            const std::size_t depth = list_depth(candidate.value);
            std::size_t k = cursor;
            bool found = false;
            for (; k < inputs.size(); ++k) {
                if (depth_fits(*inputs[k], depth)) {
                    found = true;
                    break;
                }
                if (inputs[k]->required) break;
            }
            if (found) {
                // "Mole fractions [0.4, 0.6]" placed by order on mass
                // fractions: the words before the list name another quantity.
                if (const std::optional<std::string> name = unit_letter_naming_list(candidate.position, *inputs[k]))
                    doubt_value(inputs[k]->symbol, list_named_by_unit_letter(*name, *inputs[k]));
                else if (const std::optional<std::string> other =
                             other_quantity_before(candidate.position, *inputs[k]))
                    doubt_value(inputs[k]->symbol, "the words before the list of " + inputs[k]->symbol + " say '" +
                                                       *other + "', which it is not");
                // "fugacity coefficients [1.8, 1.2]" placed by order on the
                // activity coefficients: a list named by words its input's
                // meaning lacks is a list of another quantity.
                else if (const std::optional<std::string> word = foreign_name_before(candidate.position, *inputs[k]))
                    doubt_value(inputs[k]->symbol,
                                "the list named '" + *word + "' is not " + inputs[k]->symbol + ", the " +
                                    inputs[k]->meaning);
                else if (const std::optional<std::string> name = list_named_as_another(candidate.position, *inputs[k]))
                    doubt_value(inputs[k]->symbol,
                                "the list named '" + *name + "' is another quantity than " + inputs[k]->symbol +
                                    ", the " + inputs[k]->meaning);
                else if (const std::optional<std::string> name = phase_named_before(candidate.position, *inputs[k]))
                    doubt_value(inputs[k]->symbol,
                                "the list named '" + *name + "' is not " + inputs[k]->symbol + ", the " +
                                    inputs[k]->meaning);
                else if (continues_list_before(candidate.position))
                    doubt_value(inputs[k]->symbol, "the list after 'and' carries on the list before it, and is not " +
                                                       inputs[k]->symbol + ", the " + inputs[k]->meaning);
                values_.insert_or_assign(inputs[k]->symbol,
                                         engine::InputValue{engine::InputValue::Json{std::move(candidate.value)}});
                list_end_.insert_or_assign(inputs[k]->symbol, candidate.last);
                placed_.push_back({inputs[k]->symbol, candidate.position});
                cursor = k + 1;
            } else {
                ++reading_.unread;
                cursor = k;
            }
        }
    }

    // "Three equal CSTRs in series", "two identical stirred tanks": a count
    // written as a word right before the things an integer input counts
    // ("number of equal tanks in series") is that input's value. The things
    // must be named in the plural by a word of the input's meaning or of the
    // capability's name. A count that disagrees with a stated one, two
    // counts of the same things, or one of them asked alone ("after the
    // second tank") leave the input to the person.
    void counts_in_words() {
        // Words that may stand between the count and the things: how alike
        // they are, and the sizes or kinds written on each ("three equal
        // 5 m^3 first-order CSTRs").
        static constexpr std::array<std::string_view, 3> alike = {"equal", "identical", "similar"};
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "integer") continue;
            const std::string meaning = py::lower_text(input.meaning);
            if (!meaning.starts_with("number of ")) continue;
            WordSet counted;
            insert_words(counted, std::string_view(meaning).substr(10));
            WordSet things = counted;
            insert_words(things, procedure_.name);
            std::optional<int> said;
            std::vector<std::size_t> at;
            bool disagree = false;
            for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
                if (tokens_[i].kind != TokenKind::Word || used_[i]) continue;
                const std::optional<int> count = count_in_words(tokens_[i].lower);
                if (!count) continue;
                std::optional<std::size_t> noun;
                for (std::size_t k = i + 1; k < tokens_.size() && k <= i + 6; ++k) {
                    const QuestionToken& t = tokens_[k];
                    if (t.kind == TokenKind::Number || unit_text_[k]) continue;
                    if (t.kind != TokenKind::Word) break;
                    const std::string w = normalize_word(t.lower);
                    if (w != t.lower && things.contains(w) && t.lower.ends_with('s')) {
                        noun = k;
                        break;
                    }
                    if (is_one_word_of(t.lower, alike) || t.lower.find('-') != std::string::npos) continue;
                    if (things.contains(w) && !is_stop_word(t.lower)) continue;
                    break;
                }
                if (!noun) continue;
                counted.insert(normalize_word(tokens_[*noun].lower));
                if (said && *said != *count) disagree = true;
                said = *count;
                at.push_back(i);
            }
            if (!said) continue;
            // "the conversion after the second tank": one tank of the train
            // is asked, and the count up to it is not the one written.
            static constexpr std::array<std::string_view, 9> ordinals = {
                "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth"};
            bool one_asked = false;
            for (std::size_t i = 0; i + 1 < tokens_.size(); ++i)
                if (is_one_word_of(tokens_[i].lower, ordinals))
                    for (std::size_t k = i + 1; k < tokens_.size() && k <= i + 2; ++k)
                        if (tokens_[k].kind == TokenKind::Word && counted.contains(normalize_word(tokens_[k].lower)))
                            one_asked = true;
            if (one_asked) continue;
            if (disagree) {
                doubt_value(input.symbol, "the question writes more than one count of the " + input.meaning);
                continue;
            }
            if (const auto it = values_.find(input.symbol); it != values_.end()) {
                const auto* whole = std::get_if<engine::InputValue::Int>(&it->second.value);
                const auto* real = std::get_if<engine::InputValue::Float>(&it->second.value);
                if (!(whole && whole->value == *said) && !(real && real->value == *said))
                    doubt_value(input.symbol, "the count written in words disagrees with " + input.symbol +
                                                  " as stated");
                continue;
            }
            // Not among the placed numbers: the clause of the count names the
            // things, and is read as the capability's words, not as a value.
            values_.insert_or_assign(input.symbol, engine::InputValue{engine::InputValue::Int{*said}});
            counts_read_.insert(at.begin(), at.end());
        }
    }

    // ---- free numbers

    struct FreeNumber {
        std::size_t position = 0;
        std::optional<UnitReading> unit;
        bool percent = false;
        bool theoretical = false; // a share of the theoretical amount ("120% theoretical air")
        bool air = false;         // a percent of the air itself ("120 % air")
        bool unreadable = false; // a unit word follows that is not read ("300 kelvins")
        std::size_t trailing = 0;
        std::vector<ContextWord> context;
        std::optional<std::string> years; // "after 24 months": the same time in years
    };

    // A number that names a thing rather than measuring it: after a noun
    // of an item ("Well 3:", "Tank 2 (undamaged)", "Stage 2 of ...") at the
    // start of a sentence or before ":" or "(", or a year ("bought in
    // 2019"). The noun may be a word of an input's meaning (the skin of a
    // well, the number of tanks), so no word before it says it is another
    // quantity: it is no input's value.
    // "pump Oak", "column Pine", "Alder batch sheet": a capitalised word
    // that no capability knows, after the thing it names or before the
    // sheet it heads, is a name. Alone ("Rackett: ...") or before the thing
    // ("Hankinson pump") it may name a method or a make and stays doubted.
    bool plant_name(std::size_t i) const {
        static constexpr std::array<std::string_view, 4> sheet_nouns = {"sheet", "batch", "data", "log"};
        const QuestionToken& token = tokens_[i];
        if (token.kind != TokenKind::Word || token.text.size() < 3 ||
            std::isupper(static_cast<unsigned char>(token.text.front())) == 0 ||
            !std::all_of(token.text.begin() + 1, token.text.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            return false;
        const auto word_at = [&](std::size_t k) {
            return k < tokens_.size() && tokens_[k].kind == TokenKind::Word ? normalize_word(tokens_[k].lower)
                                                                            : std::string();
        };
        return (i > 0 && is_one_word_of(word_at(i - 1), item_nouns)) || is_one_word_of(word_at(i + 1), sheet_nouns);
    }

    static bool whole_number(const QuestionToken& token) {
        return token.kind == TokenKind::Number && !token.text.empty() &&
            std::all_of(token.text.begin(), token.text.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    static bool capitals(const QuestionToken& token) {
        return token.kind == TokenKind::Word && !token.text.empty() && token.text.size() <= 4 &&
            std::all_of(token.text.begin(), token.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    }

    // A word at k among the nouns of things of plant or the words given.
    template <std::size_t N>
    bool plant_word_at(std::size_t k, const std::array<std::string_view, N>& words) const {
        if (k >= tokens_.size() || tokens_[k].kind != TokenKind::Word) return false;
        const std::string word = normalize_word(tokens_[k].lower);
        return is_one_word_of(word, item_nouns) || is_one_word_of(word, words);
    }

    // "well", "Pump", "tanks": a noun of a thing of plant that a tag after
    // it names ("well S-3", "Pump #2", "reactor X-4").
    bool item_noun_at(std::size_t k) const {
        static constexpr std::array<std::string_view, 8> more = {"tray",  "plate", "drum", "tower",
                                                                 "vessel", "cstr", "separator", "compressor"};
        return plant_word_at(k, more);
    }

    // "K-4 solvent", "S-2 catalyst": a tag before the thing it names.
    bool named_thing_after(std::size_t k) const {
        static constexpr std::array<std::string_view, 8> things = {"solvent", "catalyst", "resin", "grade",
                                                                   "oil",     "feed",     "crude", "blend"};
        return plant_word_at(k, things);
    }

    // "T-101", "TIC-12", "P-102A": capitals joined to a whole number by a
    // hyphen, no unit after it, name an item of plant. "T = 101 K" and
    // "T - 101" keep the number a value. After the noun of the item ("well
    // S-3", "tank N-3") or before the thing named ("K-4 solvent"), even a
    // single digit under the letter of an input names the item: a value is
    // not written between a well and its data.
    bool equipment_tag(std::size_t i) const {
        if (i < 2 || tokens_[i].space_before || !whole_number(tokens_[i])) return false;
        const QuestionToken& hyphen = tokens_[i - 1];
        const QuestionToken& letters = tokens_[i - 2];
        if (hyphen.kind != TokenKind::Punct || hyphen.text != "-" || hyphen.space_before) return false;
        if (!capitals(letters)) return false;
        // "P-102A": one capital written onto the number names a twin.
        const bool twin = i + 1 < tokens_.size() && !tokens_[i + 1].space_before &&
            tokens_[i + 1].kind == TokenKind::Word && tokens_[i + 1].text.size() == 1 &&
            std::isupper(static_cast<unsigned char>(tokens_[i + 1].text.front())) != 0;
        if (!twin && read_unit_text(tokens_, i)) return false;
        const std::size_t after = twin ? i + 2 : i + 1;
        if (after < tokens_.size() && tokens_[after].kind == TokenKind::Number) return false;
        if ((i >= 3 && item_noun_at(i - 3)) || named_thing_after(after)) return true;
        // "T-101" beside a T of this capability may be a value of T written
        // short ("T-101" for "T = 101"); only other letters are surely a tag.
        return tokens_[i].text.size() >= 2 && !input_of(letters.text) &&
            std::none_of(procedure_.outputs.begin(), procedure_.outputs.end(),
                         [&](const pack::OutputSpec& output) { return output.symbol == letters.text; });
    }

    // "Well S 3", "Pump #2", "for pump 3 the": a whole number right after the
    // noun of an item, or after its capitals or "#", numbers that item. A
    // unit after it ("reactor 2 m3") or a plural noun ("tanks 3") makes it
    // a value.
    bool item_number(std::size_t i) const {
        if (i < 1 || !whole_number(tokens_[i]) || read_unit_text(tokens_, i)) return false;
        const QuestionToken& before = tokens_[i - 1];
        if ((before.text == "#" && before.kind == TokenKind::Punct) || capitals(before))
            return i >= 2 && item_noun_at(i - 2);
        // "for pump 3 the suction", "to well 12 with": a piece of plant that
        // stands alone; a stage or a tank of a row is told apart below.
        static constexpr std::array<std::string_view, 9> alone = {"well", "pump",  "column", "exchanger", "line",
                                                                  "loop", "unit",  "plant",  "compressor"};
        return bare_item_number(i) && is_one_word_of(before.lower, alone);
    }

    // "for pump 3", "(stage 6)": a whole number after the noun written as
    // one item, not counted ("tanks 3" may give their number).
    // The ordinal of "the second of 3", before the count at i.
    std::optional<std::string> ordinal_of_count(std::size_t i) const {
        static constexpr std::array<std::string_view, 9> ordinals = {
            "first", "second", "third", "fourth", "fifth", "sixth", "penultimate", "middle", "next"};
        if (i < 2 || tokens_[i - 1].lower != "of") return std::nullopt;
        const std::string& word = tokens_[i - 2].lower;
        if (std::find(ordinals.begin(), ordinals.end(), word) == ordinals.end()) return std::nullopt;
        return word;
    }

    bool bare_item_number(std::size_t i) const {
        if (i < 1 || !whole_number(tokens_[i]) || read_unit_text(tokens_, i)) return false;
        const QuestionToken& before = tokens_[i - 1];
        return item_noun_at(i - 1) && normalize_word(before.lower) == before.lower &&
            (i + 1 >= tokens_.size() || tokens_[i + 1].kind != TokenKind::Number);
    }

    // "TIC" of "TIC-12": the letters of a tag.
    bool tag_letters(std::size_t i) const {
        return i + 2 < tokens_.size() && tokens_[i + 2].kind == TokenKind::Number && equipment_tag(i + 2);
    }

    // "Figure 2", "Fig. 3", "step 2", "Problem 4.3", and alone in
    // parentheses after the noun, "step (2)", "layout (2)", "train (3) of
    // equal tanks": a number that labels a figure, a step, a layout or a
    // sub-question. It counts and measures nothing, though "step", "train"
    // or "layout" may be words of an input's meaning, so the input it
    // would fill stays as unstated as the question leaves it. A unit or a
    // percent after the number ("a step 2 K") makes it a value.
    std::optional<std::size_t> label_noun_of(std::size_t i) const {
        static constexpr std::array<std::string_view, 22> label_nouns = {
            "figure", "fig",   "table",   "example", "step",    "layout",  "train",   "case",
            "scheme", "problem", "question", "sketch", "drawing", "item",  "page",    "diagram",
            "chart",  "exercise", "section", "appendix", "eq",    "equation"};
        // Nouns of a document's parts, numbered by chapter as well ("Figure
        // 2.3", "Problem 4.3").
        static constexpr std::array<std::string_view, 8> chapter_nouns = {
            "figure", "fig", "table", "example", "problem", "exercise", "section", "equation"};
        const std::size_t n = tokens_.size();
        if (tokens_[i].kind != TokenKind::Number || tokens_[i].text.starts_with("-") || read_unit_text(tokens_, i) ||
            (i + 1 < n && (tokens_[i + 1].text == "%" || tokens_[i + 1].lower == "percent")))
            return std::nullopt;
        std::size_t k = i;
        if (k > 0 && tokens_[k - 1].text == "(") {
            if (i + 1 >= n || tokens_[i + 1].text != ")") return std::nullopt;
            --k;
        }
        // "Fig. 3", "Eq. 4": the point of a short noun.
        const bool point_after = k > 1 && tokens_[k - 1].text == ".";
        if (point_after) --k;
        if (k == 0 || tokens_[k - 1].kind != TokenKind::Word || unit_text_[k - 1]) return std::nullopt;
        const std::string& noun = tokens_[k - 1].lower;
        if (!is_one_word_of(noun, label_nouns) || (point_after && noun != "fig" && noun != "eq"))
            return std::nullopt;
        // "Example 3", "case 2" alone are read as one of several items; in
        // parentheses they label the thing as well.
        if (whole_number(tokens_[i]))
            return k != i || !is_one_word_of(noun, item_nouns) ? std::optional<std::size_t>(k - 1) : std::nullopt;
        const std::string& text = tokens_[i].text;
        const std::size_t point = text.find('.');
        if (is_one_word_of(noun, chapter_nouns) && point != std::string::npos && point > 0 && point + 1 < text.size() &&
            text.find('.', point + 1) == std::string::npos &&
            std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
            return k - 1;
        return std::nullopt;
    }

    bool label_number(std::size_t i) const { return label_noun_of(i).has_value(); }

    // "[5 marks]", "(6 marks)", "[3 pts]": the marks a homework question
    // is worth, written in brackets.
    static bool mark_words(std::string_view word) {
        static constexpr std::array<std::string_view, 5> marks = {"mark", "marks", "pt", "pts", "points"};
        return std::find(marks.begin(), marks.end(), word) != marks.end();
    }

    static bool mark_count(std::string_view text) {
        if (text.size() < 3 || !((text.front() == '[' && text.back() == ']') || (text.front() == '(' && text.back() == ')')))
            return false;
        text = text.substr(1, text.size() - 2);
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] == ' ') ++digits;
        const std::size_t first = digits;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        if (digits == first) return false;
        std::string word(text.substr(digits));
        std::erase(word, ' ');
        return mark_words(py::lower_text(word));
    }

    bool marks_worth(std::size_t i) const {
        return i > 0 && i + 2 < tokens_.size() && whole_number(tokens_[i]) &&
            (tokens_[i - 1].text == "(" || tokens_[i - 1].text == "[") && mark_words(tokens_[i + 1].lower) &&
            (tokens_[i + 2].text == ")" || tokens_[i + 2].text == "]");
    }

    // "Figure" of "Figure 2", "step" of "step (2)": a noun that the number
    // after it labels, which refers to a thing rather than saying a word
    // about a value.
    bool labelled_noun(std::size_t k) const {
        for (std::size_t i = k + 1; i < tokens_.size() && i <= k + 3; ++i)
            if (tokens_[i].kind == TokenKind::Number) return label_noun_of(i) == k;
        return false;
    }

    // "feed 50 mol/s at 30 % light", "Feed 450 kmol/h, 35 mol% benzene": a
    // share written right after a flow, with no more than "at", "with",
    // "containing" or a comma between, is the make-up of that same stream,
    // whose name stands before the flow; the words before the flow, or none.
    static bool is_flow(const units::Dim& dim) {
        for (const char* flow : {"mol/s", "kg/s", "m^3/s"})
            if (const auto unit = units::parse_unit(flow); unit && dims_equal(unit->dim, dim)) return true;
        return false;
    }

    std::vector<ContextWord> stream_words_of_share(std::size_t i) const {
        if (i < 2) return {};
        std::size_t k = i - 1;
        const QuestionToken& joiner = tokens_[k];
        if (joiner.text == "," || joiner.lower == "at" || joiner.lower == "with" || joiner.lower == "containing") --k;
        for (std::size_t p = k; p-- > 0 && p + 4 > k;) {
            if (tokens_[p].kind != TokenKind::Number) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, p);
            if (!unit || p + unit->count != k || !is_flow(unit->unit.dim)) return {};
            std::vector<ContextWord> words = context_words(tokens_, p, p, 0);
            for (ContextWord& w : words) w.weight = std::min(w.weight, 0.8f);
            return words;
        }
        return {};
    }

    bool names_a_thing(std::size_t i) const {
        static constexpr std::array<std::string_view, 6> year_words = {"in", "since", "from", "until", "during", "by"};
        const QuestionToken& t = tokens_[i];
        if (i == 0 || t.kind != TokenKind::Number) return false;
        if (equipment_tag(i) || item_number(i) || label_number(i) || marks_worth(i)) return true;
        const QuestionToken& before = tokens_[i - 1];
        if (before.kind != TokenKind::Word) return false;
        const bool plain_integer =
            !t.text.empty() && std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (plain_integer && t.text.size() == 4 && (t.text.starts_with("19") || t.text.starts_with("20")) &&
            std::find(year_words.begin(), year_words.end(), before.lower) != year_words.end() &&
            !read_unit_text(tokens_, i))
            return true;
        if (!plain_integer) return false;
        const auto ends_sentence = [&](const QuestionToken& p) {
            return p.kind == TokenKind::Punct &&
                (p.text == "." || p.text == "?" || p.text == "!" || p.text == ";" || p.text == ":");
        };
        const bool sentence_start = i < 2 || ends_sentence(tokens_[i - 2]);
        // "Step 3:", "Part 2)", "Question 4.": a heading that numbers a step
        // of a worked task, at the start of a sentence and closed by a mark.
        // It counts nothing, though "step" or "part" may be a word of an
        // input's meaning.
        static constexpr std::array<std::string_view, 7> heading_nouns = {"step", "part", "question", "item",
                                                                          "task", "section", "q"};
        if (sentence_start && is_one_word_of(before.lower, heading_nouns) && i + 1 < tokens_.size() &&
            (tokens_[i + 1].text == ":" || tokens_[i + 1].text == ")" || tokens_[i + 1].text == "."))
            return true;
        if (std::find(item_nouns.begin(), item_nouns.end(), normalize_word(before.lower)) == item_nouns.end())
            return false;
        const bool before_mark = i + 1 < tokens_.size() && (tokens_[i + 1].text == ":" || tokens_[i + 1].text == "(");
        return sentence_start || before_mark;
    }

    // "m ≈ 1.1", "k ≠ 5e-3 s^-1": a sign in place of "=" after a written
    // symbol or word. A sign after a unit ("300 K ≈ 27 °C") restates the
    // value before it and is left to the rules of a second unit.
    std::optional<std::string> rough_relation(std::size_t i) const {
        std::optional<std::string> sign = rough_relation_before(tokens_, i);
        if (!sign) return std::nullopt;
        std::size_t k = i;
        while (k > 0 && tokens_[k - 1].kind == TokenKind::Punct) --k;
        if (k == 0 || unit_text_[k - 1] || quantity_unit_[k - 1]) return std::nullopt;
        return sign;
    }

    // "F0 = 100 mol/s (360 kmol/h)", "T = 400 K (126.85 °C)", "X = 0.9
    // (90 %)": a value alone in parentheses right after a value of its kind,
    // equal to it once converted, states that value again in another unit.
    // Only an exact agreement restates it: "10 bar (145 psia)" or "298 K
    // (25 degC)" are two values a reading must not choose between. Any
    // other word in the parentheses, another kind or another amount leaves
    // it a value of its own.
    bool restates_value_before(std::size_t i) const {
        const std::size_t n = tokens_.size();
        if (i < 2 || tokens_[i - 1].text != "(" || tokens_[i].kind != TokenKind::Number ||
            !std::isfinite(tokens_[i].number) || tokens_[i].text.find_first_of("eE") != std::string::npos)
            return false;
        // The value in parentheses and its unit or percent, closed right after.
        const std::optional<UnitReading> unit = read_unit_text(tokens_, i);
        const bool percent = !unit && i + 1 < n && tokens_[i + 1].text == "%";
        const std::size_t close = i + 1 + (unit ? unit->count : percent ? 1 : 0);
        if ((!unit && !percent) || close >= n || tokens_[close].text != ")") return false;
        // The value before the parenthesis, its unit ending right there.
        std::optional<std::size_t> before;
        for (std::size_t j = i - 1; j-- > 0 && j + 8 > i;) {
            if (tokens_[j].kind != TokenKind::Number || unit_text_[j] || (j > 0 && tokens_[j - 1].text == "^"))
                continue;
            const std::optional<UnitReading> own = read_unit_text(tokens_, j);
            if ((own ? j + 1 + own->count : j + 1) == i - 1) before = j;
            break;
        }
        if (!before || !std::isfinite(tokens_[*before].number)) return false;
        const std::optional<UnitReading> own = read_unit_text(tokens_, *before);
        const double x = tokens_[*before].number;
        double expected = 0.0;
        // A pure number ("X = 0.9") is restated as a percent ("90 %").
        if (percent || !own) {
            if (own || (unit && (unit->unit.factor == 0.0 || !is_dimensionless(unit->unit.dim)))) return false;
            expected = percent ? x * 100.0 : x / unit->unit.factor;
        } else {
            if (unit->unit.factor == 0.0 || !dims_equal(own->unit.dim, unit->unit.dim)) return false;
            expected = (x * own->unit.factor + own->unit.offset - unit->unit.offset) / unit->unit.factor;
        }
        const double written = tokens_[i].number;
        return std::abs(expected - written) <= 1e-9 * std::max(std::abs(expected), std::abs(written));
    }

    // "t = 3 yr. What is the rate after 3 years?": the value closing the asked
    // clause after "at" or "after", equal to the stated value of the one
    // input of its kind, asks at that stated value and is no other value.
    bool restates_stated_moment(std::size_t i) const {
        static constexpr std::array<std::string_view, 2> moment_words = {"at", "after"};
        if (i == 0 || !is_one_word_of(tokens_[i - 1].lower, moment_words)) return false;
        const auto [start, end] = question_span(tokens_);
        if (i < start || i >= end) return false;
        const std::optional<UnitReading> unit = read_unit_text(tokens_, i);
        if (!unit || unit->unit.is_offset_unit() || is_dimensionless(unit->unit.dim)) return false;
        // "after 1 h of shut-in", "after 3 yr and after 5 yr": more is asked
        // than the moment.
        const std::size_t after = i + 1 + unit->count;
        if (after < tokens_.size() && tokens_[after].text != "?" && tokens_[after].text != ".") return false;
        const pack::InputSpec* same = nullptr;
        for (const pack::InputSpec& input : procedure_.inputs) {
            const std::optional<units::Dim> dim = kind_dim(input);
            if (!dim || !dims_equal(*dim, unit->unit.dim)) continue;
            if (same) return false;
            same = &input;
        }
        if (!same || unsure_.contains(same->symbol) || !values_.contains(same->symbol)) return false;
        const auto stated = std::find_if(placed_.begin(), placed_.end(),
                                         [&](const PlacedValue& p) { return p.symbol == same->symbol; });
        if (stated == placed_.end() || tokens_[stated->position].kind != TokenKind::Number) return false;
        const std::optional<UnitReading> own = read_unit_text(tokens_, stated->position);
        if (!own || own->unit.is_offset_unit() || !dims_equal(own->unit.dim, unit->unit.dim)) return false;
        const double a = tokens_[stated->position].number * own->unit.factor;
        const double b = tokens_[i].number * unit->unit.factor;
        return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
    }

    void place_numbers() {
        std::vector<FreeNumber> numbers;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Number || used_[i] || unit_text_[i]) continue;
            if (names_a_thing(i)) {
                used_[i] = true;
                continue;
            }
            // "T = 300 K (26.85 degC)": the same value again in another
            // unit, which says nothing the value before it does not.
            if (restates_value_before(i)) {
                use_value_tokens(i, i + 1);
                continue;
            }
            if (restates_stated_moment(i)) {
                use_value_tokens(i, i + 1);
                continue;
            }
            // "activity coefficient of component 1": the number may be the
            // one a result's own meaning gives, which the asked result
            // decides once it is read.
            if (names_output_component(i)) {
                used_[i] = true;
                component_numbers_.push_back(i);
                continue;
            }
            // "leaving stage 3", "output at sample 2", "(stage 6)": one of a
            // row of items, which a result of the whole does not describe and
            // whose number is no count or value of the capability.
            if (bare_item_number(i)) {
                used_[i] = true;
                ++reading_.unread;
                doubt("the question names " + tokens_[i - 1].lower + " " + tokens_[i].text +
                      ", one of several, which this reader does not read");
                continue;
            }
            // "the second of 3 CSTRs in series": the question is about one of
            // the row, while a result of the whole is after the last of them.
            if (const std::optional<std::string> ordinal = ordinal_of_count(i)) {
                ++reading_.unread;
                doubt("the question names the " + *ordinal + " of " + tokens_[i].text +
                      ", one of several, which this reader does not read");
            }
            if (i > 0 && tokens_[i - 1].text == "^") continue;
            if (is_reaction_coefficient(tokens_, i)) continue;
            // "N2 + 3 H2 -> 2 NH3": a coefficient spaced off its species is
            // the reaction's as much as "3H2" is.
            if (in_written_reaction(tokens_, i)) continue;
            if (const std::optional<std::string> bound = bound_before(tokens_, i)) {
                used_[i] = true;
                ++reading_.unread;
                doubt(tokens_[i].text + " is a bound ('" + *bound + "'), not a value");
                continue;
            }
            if (const std::optional<std::string> sign = rough_relation(i)) {
                use_value_tokens(i, i + 1);
                ++reading_.unread;
                doubt("the question writes '" + *sign + "' before " + tokens_[i].text + ", which makes it no value");
                continue;
            }
            if (const std::size_t end = malformed_number_end(i)) {
                use_value_tokens(i, end);
                ++reading_.unread;
                doubt("the value '" + written_text(i, end) + "' is not a number this reader can read");
                continue;
            }
            // A free value written in a form the assignments doubt ("feed
            // 1 250 kmol/h", "5.000 kg", "5 ‰") takes no input.
            std::size_t end = spaced_groups_end(i);
            // "T2 − 20 K": a sign spaced off the digits that no value word
            // stands before makes the number part of a sum.
            const bool spaced_sign = i > 0 && tokens_[i].space_before && tokens_[i - 1].kind == TokenKind::Punct &&
                (tokens_[i - 1].text == "-" || tokens_[i - 1].text == "+");
            if (!end && (spaced_sign || thousands_point(tokens_[i]) || per_mille_after(i))) end = i + 1;
            else if (!end && number_written_on(i)) end = written_on_end(i);
            if (end) {
                use_value_tokens(i, end);
                if (per_mille_after(i)) used_[i + 1] = true;
                ++reading_.unread;
                doubt("the value " + written_text(i, end) + " is written in a form this reader does not read");
                continue;
            }
            FreeNumber number;
            number.position = i;
            number.unit = read_unit_text(tokens_, i);
            const std::size_t width = percent_width(i);
            number.percent = width > 0;
            // "98 mol%": the "mol" names what the share is of, no unit. But
            // "30 %/yr" is a rate in a unit of its own, which starts with the
            // sign: no share ("nominal or effective" is doubted where placed).
            if (number.percent && number.unit && !is_dimensionless(number.unit->unit.dim)) {
                if (number.unit->text.starts_with('%') && number.unit->count > width) number.percent = false;
                else number.unit.reset();
            }
            number.trailing = number.percent ? width : (number.unit ? number.unit->count : 0);
            number.theoretical = of_theoretical(i, number.trailing);
            number.air = number.percent && !number.theoretical && of_air(i, number.trailing);
            // "after 24 months": the units read no month, but whole quarters
            // of a year are a sure time all the same, as they are after "t =".
            if (!number.unit && !number.percent)
                if (std::optional<std::string> years = quarter_year_months(i)) {
                    if (std::expected<units::Unit, std::string> month = units::parse_unit("yr")) {
                        month->factor /= 12.0;
                        number.unit = UnitReading{tokens_[i + 1].text, *month, 1};
                        number.trailing = 1;
                        number.years = std::move(years);
                        unit_text_[i + 1] = true;
                    }
                }
            // "heated from 20 to 80 degC": the start of a range written as
            // "from ... to" takes the unit written after its end, as surely
            // as if it were written twice.
            if (!number.unit && !number.percent && range_start_sharing_unit(i)) {
                number.unit = read_unit_text(tokens_, i + 2);
                number.unit->count = 0;
            }
            number.unreadable = !number.unit && !number.percent && (unit_word_after(i) || shares_next_unit(i));
            number.context = context_words(tokens_, tokens_.size(), i, number.trailing);
            numbers.push_back(std::move(number));
        }
        std::vector<const pack::InputSpec*> inputs;
        std::span<const pack::InputSpec> rest = procedure_.inputs;
        while (const pack::InputSpec* input = next_number_input(rest, values_)) inputs.push_back(input);
        std::vector<WordSet> labels;
        for (const pack::InputSpec* input : inputs) labels.push_back(input_label_words(*input));

        std::vector<std::vector<float>> scores(numbers.size(), std::vector<float>(inputs.size(), 0.0f));
        for (std::size_t r = 0; r < numbers.size(); ++r) {
            FreeNumber& number = numbers[r];
            const double x = tokens_[number.position].number;
            std::vector<std::size_t> open;
            for (std::size_t c = 0; c < inputs.size(); ++c) {
                const pack::InputSpec& input = *inputs[c];
                if (const std::optional<units::Dim> dim = kind_dim(input)) {
                    if (!number.unit || !dims_equal(number.unit->unit.dim, *dim)) continue;
                } else if (number.unit && !is_dimensionless(number.unit->unit.dim)) {
                    continue;
                }
                if (input.type == "integer" && (x != std::trunc(x) || number.percent)) continue;
                if (number.unreadable) continue;
                open.push_back(c);
                scores[r][c] = match_score(number.context, labels[c], index_.term_weights);
            }
            // A share whose own words tell no input apart ("40 % light" is
            // as much the feed's as the distillate's) takes the words of the
            // stream whose flow it is written after.
            if ((number.percent || !number.unit) && !open.empty() &&
                std::all_of(open.begin(), open.end(), [&](std::size_t c) { return scores[r][c] == scores[r][open.front()]; })) {
                std::vector<ContextWord> stream = stream_words_of_share(number.position);
                if (!stream.empty()) {
                    number.context.insert(number.context.end(), stream.begin(), stream.end());
                    for (std::size_t c : open) scores[r][c] = match_score(number.context, labels[c], index_.term_weights);
                }
            }
            // "distillate 98 % light, bottoms 3 % light": a word every input
            // the value could fill names tells none of them apart, and would
            // only make the telling word's lead look small.
            if (open.size() < 2) continue;
            std::vector<ContextWord> telling;
            for (const ContextWord& w : number.context)
                if (!std::all_of(open.begin(), open.end(), [&](std::size_t c) { return labels[c].contains(w.word); }))
                    telling.push_back(w);
            if (telling.size() == number.context.size()) continue;
            for (std::size_t c : open) scores[r][c] = match_score(telling, labels[c], index_.term_weights);
        }
        PairAssignment assignment = assign_pairs(scores, number_margin);
        sole_leftover(numbers, inputs, scores, assignment);
        size_of_particles(numbers, inputs, assignment);
        sole_of_its_kind(numbers, inputs, assignment);
        pressure_of_vessel(numbers, inputs, scores, assignment);
        range_ends(numbers, inputs, assignment);
        numbered_range_ends(numbers, inputs, assignment);
        states_of_known_values(numbers, inputs, assignment);
        start_of_stated_amount(numbers, inputs, scores, assignment);
        end_of_asked_time(numbers, inputs, assignment);

        // A number whose own words describe a result rather than its input
        // keeps its doubt and stays off the input: a form filled with it
        // would compute with a value the question gave for something else.
        std::vector<bool> describes_result(assignment.pairs.size(), false);
        for (std::size_t p = 0; p < assignment.pairs.size(); ++p) {
            const auto [r, c] = assignment.pairs[p];
            const FreeNumber& number = numbers[r];
            const pack::InputSpec& input = *inputs[c];
            const QuestionToken& token = tokens_[number.position];
            const float own = match_score(number.context, labels[c], index_.term_weights);
            const units::Dim dim = number.unit && !number.percent ? number.unit->unit.dim : units::Dim{};
            for (const pack::OutputSpec& output : procedure_.outputs) {
                // Only a result of the number's own dimension can be what
                // it states: "after 5 yr" is no cumulative volume.
                if (!dims_equal(output_dim(output), dim)) continue;
                if (match_score(number.context, output_label_words(output), index_.term_weights) > own) {
                    doubt("the words before " + token.text + " describe a result, not " + input.symbol);
                    describes_result[p] = true;
                    break;
                }
            }
        }
        // A value left without a place could as well be the one an input of
        // its kind took: that input's value is a guess, and a form filled
        // with it would compute as surely as a complete reading would not.
        std::vector<bool> unsure(assignment.pairs.size(), false);
        // "95 % methanol ... a bottoms that is 98 % water": shares placed on
        // inputs that name no substance, but written of different ones, are
        // not all of the one component the inputs are of.
        {
            WordSet meant;
            for (const pack::InputSpec& input : procedure_.inputs)
                for (const std::string& word : input_label_words(input)) meant.insert(word);
            std::vector<std::string> of(assignment.pairs.size());
            std::set<std::string> named;
            for (std::size_t p = 0; p < assignment.pairs.size(); ++p) {
                const auto [r, c] = assignment.pairs[p];
                const FreeNumber& number = numbers[r];
                if (kind_dim(*inputs[c]) || !takes_fraction(*inputs[c])) continue;
                for (std::size_t k = number.position + 1 + number.trailing; k < tokens_.size(); ++k) {
                    const QuestionToken& t = tokens_[k];
                    if (t.kind != TokenKind::Word) break;
                    if (is_stop_word(t.lower)) continue;
                    const std::string word = normalize_word(t.lower);
                    if (unicode::length(word) >= 3 && !meant.contains(word)) {
                        of[p] = word;
                        named.insert(word);
                    }
                    break;
                }
            }
            if (named.size() > 1) {
                doubt("the shares stated are of different substances ('" + *named.begin() + "', '" +
                      *std::next(named.begin()) + "'), which the inputs do not tell apart");
                for (std::size_t p = 0; p < assignment.pairs.size(); ++p)
                    if (!of[p].empty()) unsure[p] = true;
            }
        }
        for (std::size_t open : assignment.open_rows)
            for (std::size_t p = 0; p < assignment.pairs.size(); ++p)
                if (fits(numbers[open], *inputs[assignment.pairs[p].second])) unsure[p] = true;
        for (std::size_t p = 0; p < assignment.pairs.size(); ++p) {
            if (describes_result[p] || unsure[p]) continue;
            const auto [r, c] = assignment.pairs[p];
            const FreeNumber& number = numbers[r];
            const pack::InputSpec& input = *inputs[c];
            const bool excess = py::lower_text(input.meaning).find("excess") != std::string::npos;
            if ((number.theoretical || (number.air && excess)) && !kind_dim(input)) {
                if (!number.percent || !excess) {
                    doubt(input.symbol + " is written as a share of the theoretical amount");
                    continue;
                }
                if (std::optional<engine::InputValue> value = excess_of_share(number.position, number.air))
                    values_.insert_or_assign(input.symbol, std::move(*value));
                continue;
            }
            if (number.percent && feed_quality(input)) {
                if (const auto q = liquid_share_of_feed(number.position, number.trailing)) {
                    values_.insert_or_assign(input.symbol, engine::InputValue{engine::InputValue::Float{q->first}});
                    feed_phase_at_.insert(q->second);
                    continue;
                }
            }
            if (number.percent && !takes_fraction(input)) {
                doubt_once(input.symbol + " is no fraction, but a percent is written after it");
                continue;
            }
            if (std::optional<std::string> share = bare_share_beyond_range(number, input)) {
                doubt(std::move(*share));
                continue;
            }
            if (const std::optional<std::string> other = other_species_after(number, input)) {
                doubt("the question says '" + *other + "' of " + tokens_[number.position].text + ", which " +
                      input.symbol + " is not about");
                continue;
            }
            if (number.unit && is_pressure(number.unit->unit.dim))
                if (const std::optional<PressureMark> mark =
                        pressure_mark_after(tokens_, number.position + 1 + number.trailing)) {
                    doubt(atmosphere_reading(tokens_[number.position].text + " " + number.unit->text, *mark,
                                             input.symbol));
                    continue;
                }
            if (const std::optional<std::string> words =
                    qualifier_after(tokens_, number.position + 1 + number.trailing)) {
                doubt("the question says '" + *words + "' of " + tokens_[number.position].text + ", not the value of " +
                      input.symbol);
                continue;
            }
            // "discharge gauge 2 m below the suction gauge": the input's own
            // relation turned, read as the value with its sign turned.
            const std::size_t turned_end = states_own_relation_below(number, input);
            const bool turned = turned_end > 0 || names_negative_case(number, input);
            if (const std::optional<std::string> word = turned ? std::nullopt : opposite_after(number, input)) {
                doubt("the question says '" + *word + "' of " + tokens_[number.position].text + ", which " +
                      input.symbol + " is not");
                continue;
            }
            if (!label_is_change(labels[c]))
                if (const std::optional<std::string> words = change_by(number)) {
                    const bool temperature = number.unit && !number.percent && is_temperature(number.unit->unit.dim);
                    std::string written = tokens_[number.position].text;
                    if (number.unit) written += " " + number.unit->text;
                    doubt("the question gives " + std::string(temperature ? "a temperature change" : "a change") +
                          " of " + written + " ('" + *words + "'), not the value of " + input.symbol);
                    continue;
                }
            // The fluid named right before its density is what the value is of.
            if (const std::optional<std::string> other = foreign_label(number, labels[c]);
                other && !turned && !property_of_named_fluid(number) && !moment_of_result(number, input)) {
                doubt("the words before " + tokens_[number.position].text + " say '" + *other + "', which " +
                      input.symbol + " is not");
                continue;
            }
            if (const std::optional<std::pair<std::string, std::string>> named = named_as_other_input(number, input)) {
                std::string written = tokens_[number.position].text;
                for (std::size_t k = number.position + 1; k <= number.position + number.trailing; ++k)
                    written += (tokens_[k].space_before ? " " : "") + tokens_[k].text;
                doubt("the question calls " + written + " '" + named->first + "', which names " + named->second +
                      ", not " + input.symbol);
                continue;
            }
            values_.insert_or_assign(input.symbol, turned ? turned_value(number) : number_value(number, input));
            // The words that turn the sign are read with the value, as its unit is.
            if (turned) {
                turned_.insert(input.symbol);
                for (std::size_t k = number.position + 1 + number.trailing; k < turned_end; ++k)
                    used_[k] = unit_text_[k] = true;
                // So is the verb that places the thing ("the pump sits 3 m above").
                if (number.position > 0 && is_one_word_of(tokens_[number.position - 1].lower, place_verbs))
                    used_[number.position - 1] = unit_text_[number.position - 1] = true;
            }
            placed_.push_back({input.symbol, number.position});
            free_placed_.emplace_back(input.symbol, number);
            // "decline 30 %/yr": as unsure as after "Di =" unless the rate is said to be nominal.
            if (percent_per_time(number.position) && !question_set_.contains("nominal"))
                doubt_value(input.symbol, "the question gives " + input.symbol +
                                              " in percent per year, which may be a nominal or an effective rate");
            // The verb that moves the flow is read with it.
            if (flow_after_moving_verb(number)) used_[number.position - 1] = unit_text_[number.position - 1] = true;
            if (kind_dim(input) && number.unit)
                for (std::size_t k = number.position + 1;
                     k <= number.position + number.unit->count && k < tokens_.size(); ++k)
                    quantity_unit_[k] = true;
            if (number.unit && !number.percent) absolute_mark_after(input, number.position + 1 + number.unit->count);
        }
        std::erase_if(assignment.open_rows, [&](std::size_t r) {
            if (!temperature_behind_vapour_pressure(numbers[r])) return false;
            use_value_tokens(numbers[r].position, numbers[r].position + 1);
            return true;
        });
        reading_.unread += assignment.open_rows.size();
        for (std::size_t r : assignment.open_rows) leftovers_.push_back({numbers[r].position, std::nullopt});
        // "lags 2, 1 and 0.5 min, plus a measurement lag of 0.5 min": a value
        // left over whose words name the items of a list read elsewhere may
        // be one more item, so the list is not surely all of them.
        for (std::size_t r : assignment.open_rows)
            for (const pack::InputSpec& input : procedure_.inputs) {
                auto it = values_.find(input.symbol);
                if (it == values_.end() || !std::holds_alternative<engine::InputValue::Json>(it->second.value) ||
                    unsure_.contains(input.symbol))
                    continue;
                const WordSet label = input_label_words(input);
                const bool names_items =
                    std::any_of(numbers[r].context.begin(), numbers[r].context.end(), [&](const ContextWord& w) {
                        return w.weight > 0.0f && unicode::length(w.word) >= 3 && label.contains(w.word);
                    });
                if (names_items)
                    doubt_value(input.symbol,
                                "the value " + tokens_[numbers[r].position].text +
                                    " left over may be one more item of " + input.symbol);
            }
    }

    // "95% conversion of B" for the conversion of A: a species after the
    // value's words that the input's meaning does not name.
    std::optional<std::string> other_species_after(const FreeNumber& number, const pack::InputSpec& input) const {
        std::vector<std::string> named;
        for (const QuestionToken& token : tokenize(input.meaning))
            if (is_species_letter(token.text)) named.push_back(token.text);
        if (named.empty()) return std::nullopt;
        for (std::size_t k = number.position + 1 + number.trailing, seen = 0; k + 1 < tokens_.size() && seen < 3;
             ++k, ++seen) {
            if (tokens_[k].kind != TokenKind::Word) break;
            if (tokens_[k].lower != "of") continue;
            const std::string& s = tokens_[k + 1].text;
            if (is_species_letter(s) && !assigned_symbol(k + 1) &&
                std::find(named.begin(), named.end(), s) == named.end())
                return s;
            break;
        }
        return std::nullopt;
    }

    // The words of a meaning that stand only after its "before" or "after"
    // ("producing time before shut-in": "shut"): the moment the quantity is
    // counted to, not the quantity itself.
    static WordSet moment_only_words(std::string_view meaning) {
        const Tokens tokens = tokenize(meaning);
        std::size_t at = 0;
        while (at < tokens.size() && tokens[at].lower != "before" && tokens[at].lower != "after") ++at;
        WordSet moment;
        if (at == 0 || at >= tokens.size()) return moment;
        WordSet head;
        for (std::size_t k = 0; k < at; ++k)
            for (std::string_view piece : split(tokens[k].lower, '-')) head.insert(normalize_word(piece));
        // The moment's own words: up to a separator, or a stop word after them.
        for (std::size_t k = at + 1; k < tokens.size(); ++k) {
            if (tokens[k].kind != TokenKind::Word || (!moment.empty() && is_stop_word(tokens[k].lower))) break;
            for (std::string_view piece : split(tokens[k].lower, '-')) {
                std::string w = normalize_word(piece);
                if (!w.empty() && !is_stop_word(w) && !head.contains(w)) moment.insert(std::move(w));
            }
        }
        return moment;
    }

    // "5 MMscf/d at 1500 psia flowing pressure", "at a flowing pressure of
    // 1500 psia", where the flowing pressures are a list of their own: words
    // that name the value where it stands, all of them words of another
    // input's meaning and one of them none of this input's, say the value is
    // that other input's. The words as written and that input's symbol,
    // else nothing. A unit choice is named by its quantity's words too, but
    // holds no value.
    std::optional<std::pair<std::string, std::string>> named_as_other_input(const FreeNumber& number,
                                                                             const pack::InputSpec& input) const {
        const WordSet own = input_label_words(input);
        // "500 h shut-in time" for the "producing time before shut-in": a
        // word of this input's meaning only after "before" or "after" names
        // the moment it is counted to, not the quantity, and names it no more
        // than a word it lacks.
        const WordSet own_moment = moment_only_words(input.meaning);
        for (const auto& [first, last] : naming_phrases(number)) {
            const std::vector<std::string> words = phrase_words(first, last);
            if (std::none_of(words.begin(), words.end(), [&](const std::string& w) {
                    return unicode::length(w) >= 3 && !is_list_word(w) && (!own.contains(w) || own_moment.contains(w));
                }))
                continue;
            for (const pack::InputSpec& other : procedure_.inputs) {
                if (other.symbol == input.symbol || other.type == "choice") continue;
                // The other must hold such a word as its own quantity's word.
                const WordSet other_moment = moment_only_words(other.meaning);
                if (std::any_of(words.begin(), words.end(), [&](const std::string& w) {
                        return own.contains(w) && own_moment.contains(w) && other_moment.contains(w);
                    }))
                    continue;
                // The words name the other quantity itself, its noun among
                // them: "a bed of 3 mm particles" does not name the bed
                // voidage, nor "tanks of 1 m3" the number of tanks.
                // A list's meaning names its items in the plural ("shut-in
                // times"); one value of them is named in the singular.
                const bool list = other.type == "vector";
                const auto names = [&](const std::string& written, const std::string& meant) {
                    return written == meant || (list && written + "s" == meant);
                };
                const std::optional<std::string> noun = meaning_head_noun(other.meaning);
                if (!noun || std::none_of(words.begin(), words.end(),
                                          [&](const std::string& w) { return names(w, *noun); }))
                    continue;
                if (const std::optional<units::Dim> dim = kind_dim(other);
                    dim && number.unit && !number.percent && !dims_equal(number.unit->unit.dim, *dim))
                    continue;
                const WordSet label = input_label_words(other);
                if (!std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                        return label.contains(w) || (list && label.contains(w + "s"));
                    }))
                    continue;
                std::string written;
                for (std::size_t k = first; k <= last; ++k)
                    written += (written.empty() ? "" : " ") + tokens_[k].text;
                return std::pair{written, other.symbol};
            }
        }
        return std::nullopt;
    }

    // "discharge gauge 2 m below the suction gauge" for the "elevation of
    // the discharge gauge above the suction gauge", "liquid surface 3 m
    // below the pump inlet" for the "liquid surface above the pump inlet":
    // the question names the very two things the meaning relates, in its
    // order, with "below" (or "beneath") for "above", so the value is the
    // input's with the sign turned. Named the other way round ("the pump
    // sits 3 m above the liquid surface") the relation is the same turned.
    // A thing named another way ("2 m below the pump", "the discharge
    // nozzle") leaves what is measured from what unsure, and the doubt of
    // the opposite word stands. Two namings are the same point: a liquid's
    // "level" is its "surface", and a pump's "centreline" is the height its
    // inlet is taken at.
    // The end of the words that turn it, else 0.
    // Verbs that say where a thing is, before its height over another.
    static constexpr std::array<std::string_view, 3> place_verbs = {"is", "sits", "lies"};

    std::size_t states_own_relation_below(const FreeNumber& number, const pack::InputSpec& input) const {
        const std::optional<units::Dim> dim = kind_dim(input);
        if (!dim || !number.unit || number.percent || !dims_equal(number.unit->unit.dim, *dim) ||
            tokens_[number.position].text.starts_with("-") || tokens_[number.position].number <= 0.0)
            return 0;
        const Tokens meaning = tokenize(input.meaning);
        std::size_t above = 0;
        while (above < meaning.size() && meaning[above].lower != "above") ++above;
        if (above == 0 || above >= meaning.size()) return 0;
        // The thing the meaning places: its words back to "the" or "of".
        std::size_t first = above;
        while (first > 0 && meaning[first - 1].kind == TokenKind::Word && meaning[first - 1].lower != "the" &&
               meaning[first - 1].lower != "of")
            --first;
        // The thing it is measured from: its words up to a remark or the end.
        std::size_t from = above + 1;
        if (from < meaning.size() && meaning[from].lower == "the") ++from;
        std::size_t last = from;
        while (last < meaning.size() && meaning[last].kind == TokenKind::Word) ++last;
        if (first == above || last == from) return 0;
        const auto same_thing = [](const std::string& said, const std::string& meant) {
            return said == meant || (said == "level" && meant == "surface") ||
                ((said == "centreline" || said == "centerline") && meant == "inlet");
        };
        // The words of a thing read forwards from `k`, to its end (the
        // token after it), else 0. Its head noun must be said; the words
        // leading to it may be the meaning's or name the liquid ("the
        // water surface" for the liquid surface) where the head is a
        // liquid's surface.
        const auto thing_at = [&](std::size_t k, std::size_t m0, std::size_t m1) -> std::size_t {
            if (k < tokens_.size() && tokens_[k].lower == "the") ++k;
            const bool surface = meaning[m1 - 1].lower == "surface";
            if (surface && m1 - m0 == 2 && k < tokens_.size() && is_substance_word(tokens_[k].lower) &&
                k + 1 < tokens_.size() && same_thing(tokens_[k + 1].lower, meaning[m1 - 1].lower))
                k += 2;
            else
                for (std::size_t m = m0; m < m1; ++m, ++k)
                    if (k >= tokens_.size() || !same_thing(tokens_[k].lower, meaning[m].lower)) return 0;
            if (k < tokens_.size() && tokens_[k].kind == TokenKind::Word) return 0;
            return k;
        };
        // The words of a thing read backwards from the token before `j`:
        // where it starts, else npos. A liquid's surface may be named by its
        // head alone after "the", a separator or the start.
        const auto thing_before = [&](std::size_t j, std::size_t m0, std::size_t m1) -> std::size_t {
            const bool surface = meaning[m1 - 1].lower == "surface";
            if (j == 0 || !same_thing(tokens_[j - 1].lower, meaning[m1 - 1].lower)) return std::string::npos;
            --j;
            std::size_t m = m1 - 1;
            while (m > m0 && j > 0 && same_thing(tokens_[j - 1].lower, meaning[m - 1].lower)) --m, --j;
            if (m == m0) return j;
            if (!surface) return std::string::npos;
            if (j > 0 && is_substance_word(tokens_[j - 1].lower)) return j - 1;
            if (j == 0 || tokens_[j - 1].lower == "the" || tokens_[j - 1].kind == TokenKind::Punct) return j;
            return std::string::npos;
        };
        std::size_t k = number.position + 1 + number.trailing;
        if (k >= tokens_.size()) return 0;
        const std::string relation = tokens_[k].lower;
        if (relation != "below" && relation != "beneath" && relation != "above") return 0;
        // Before the value: the thing placed, with a verb of where it is.
        std::size_t j = number.position;
        if (j > 0 && is_one_word_of(tokens_[j - 1].lower, place_verbs)) --j;
        if (relation != "above") {
            const std::size_t end = thing_at(k + 1, from, last);
            if (end == 0 || thing_before(j, first, above) == std::string::npos) return 0;
            return end;
        }
        // "pump inlet 2 m above the liquid surface", "the pump sits 3 m
        // above the water surface": the pump as a whole stands for its
        // inlet where the inlet is what the height is measured from.
        const std::size_t end = thing_at(k + 1, first, above);
        if (end == 0) return 0;
        if (thing_before(j, from, last) != std::string::npos) return end;
        if (last - from >= 2 && j > 0 && tokens_[j - 1].lower == meaning[from].lower &&
            (j < 2 || tokens_[j - 2].kind != TokenKind::Word || tokens_[j - 2].lower == "the"))
            return end;
        return 0;
    }

    // The words of the case an input's meaning says makes it negative
    // ("negative for a suction lift": "suction lift"), none where it names
    // no such case.
    static std::vector<std::string> negative_case_words(const pack::InputSpec& input) {
        const Tokens meaning = tokenize(input.meaning);
        std::size_t m = 0;
        while (m + 1 < meaning.size() && !(meaning[m].lower == "negative" && meaning[m + 1].lower == "for")) ++m;
        if (m + 1 >= meaning.size()) return {};
        m += 2;
        while (m < meaning.size() && (meaning[m].lower == "a" || meaning[m].lower == "an")) ++m;
        std::vector<std::string> named;
        for (; m < meaning.size() && meaning[m].kind == TokenKind::Word; ++m) named.push_back(meaning[m].lower);
        return named.size() >= 2 ? named : std::vector<std::string>{};
    }

    // "(suction lift)" or "(a suction lift)" at `k` after the negative value
    // at `at`: the end of the remark, else 0.
    std::size_t negative_case_remark(const pack::InputSpec& input, std::size_t at, std::size_t k) const {
        if (tokens_[at].kind != TokenKind::Number || tokens_[at].number >= 0.0 || k >= tokens_.size() ||
            tokens_[k].text != "(")
            return 0;
        const std::vector<std::string> named = negative_case_words(input);
        if (named.empty()) return 0;
        std::size_t j = k + 1;
        if (j < tokens_.size() && (tokens_[j].lower == "a" || tokens_[j].lower == "an")) ++j;
        for (const std::string& w : named)
            if (j >= tokens_.size() || tokens_[j++].lower != w) return 0;
        return j < tokens_.size() && tokens_[j].text == ")" ? j + 1 : 0;
    }

    // "a suction lift of 3 m", "3 m suction lift" for the "liquid surface
    // above the pump inlet (negative for a suction lift)": the case the
    // meaning says makes the input negative, named right beside a positive
    // value of the input's kind, gives the case's size, the input's value
    // with its sign turned. A word before the case that is not an article
    // ("maximum suction lift", "total suction lift", which adds the
    // friction) names another quantity and leaves it unsure.
    bool names_negative_case(const FreeNumber& number, const pack::InputSpec& input) const {
        const std::optional<units::Dim> dim = kind_dim(input);
        if (!dim || !number.unit || number.percent || !dims_equal(number.unit->unit.dim, *dim) ||
            tokens_[number.position].text.starts_with("-") || tokens_[number.position].number <= 0.0)
            return false;
        const std::vector<std::string> named = negative_case_words(input);
        if (named.empty()) return false;
        const auto says_at = [&](std::size_t k) {
            for (std::size_t i = 0; i < named.size(); ++i)
                if (k + i >= tokens_.size() || tokens_[k + i].lower != named[i]) return false;
            return true;
        };
        static constexpr std::array<std::string_view, 5> plain = {"a", "the", "with", "of", "for"};
        // "a suction lift of 3 m above the pump inlet" says a place as well,
        // against the case.
        static constexpr std::array<std::string_view, 5> places = {"above", "below", "beneath", "higher", "lower"};
        const std::size_t after = number.position + 1 + number.trailing;
        if (after < tokens_.size() && is_one_word_of(tokens_[after].lower, places)) return false;
        const auto plain_before = [&](std::size_t k) {
            if (k == 0) return true;
            const QuestionToken& t = tokens_[k - 1];
            return t.kind == TokenKind::Punct || is_one_word_of(t.lower, plain);
        };
        // "suction lift of 3 m", "suction lift 3 m", "suction lift is 3 m".
        std::size_t k = number.position;
        if (k > 0 && (tokens_[k - 1].lower == "of" || tokens_[k - 1].lower == "is")) --k;
        if (k >= named.size() && says_at(k - named.size()) && plain_before(k - named.size()))
            return true;
        // "a 3 m suction lift": the case ends the clause.
        if (says_at(after) && plain_before(number.position) &&
            (after + named.size() >= tokens_.size() || tokens_[after + named.size()].kind != TokenKind::Word))
            return true;
        return false;
    }

    // The value of a number with its sign turned, in its own unit.
    engine::InputValue turned_value(const FreeNumber& number) const {
        return engine::InputValue::Str{"-" + tokens_[number.position].text + " " + number.unit->text};
    }

    // "2 m below the suction gauge" for an elevation above it: a word after
    // the value that is the opposite of a word of the input's meaning.
    std::optional<std::string> opposite_after(const FreeNumber& number, const pack::InputSpec& input) const {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> opposites = {{
            {"above", "below"},
            {"inlet", "outlet"},
            {"upstream", "downstream"},
            {"entering", "leaving"},
            {"top", "bottom"},
            {"higher", "lower"},
        }};
        const std::vector<std::string> meaning = name_words(input.meaning);
        const auto said = [&](std::string_view w) {
            return std::find(meaning.begin(), meaning.end(), w) != meaning.end();
        };
        for (std::size_t k = number.position + 1 + number.trailing, seen = 0; k < tokens_.size() && seen < 3;
             ++k, ++seen) {
            if (tokens_[k].kind != TokenKind::Word) break;
            for (const auto& [a, b] : opposites) {
                if (tokens_[k].lower == a && said(b) && !said(a)) return std::string(a);
                if (tokens_[k].lower == b && said(a) && !said(b)) return std::string(b);
            }
        }
        return std::nullopt;
    }

    // "raise the temperature by 60 °C", "the coolant warms by 10 K", "heat
    // the batch through 60 K", "hotter by 105 K", "enriched by 0.55": the
    // amount something changes by, which gives no value of the changed
    // quantity without the one it starts from. The words that say so, else
    // nothing. A temperature after "by" or "through" is a change when a verb
    // of warming or cooling leads to it ("goes up by"; a verb right before
    // "by" is read with the stated values already); any other value only
    // after a word that compares ("colder by", "enriched by").
    std::optional<std::string> change_by(const FreeNumber& number) const {
        static constexpr std::array<std::string_view, 48> verbs =
            {"raise",  "raises",  "raised",   "raising",   "warm",     "warms",     "warmed",    "warming",
             "heat",   "heats",   "heated",   "heating",   "cool",     "cools",     "cooled",    "cooling",
             "chill",  "chills",  "chilled",  "chilling",  "increase", "increases", "increased", "increasing",
             "rise",   "rises",   "rose",     "risen",     "drop",     "drops",     "dropped",   "fall",
             "falls",  "fell",    "lower",    "lowers",    "lowered",  "reduce",    "reduces",   "reduced",
             "climbs", "climbed", "decrease", "decreased", "goes",     "went",      "up",        "down"};
        static constexpr std::array<std::string_view, 14> comparing = {"hotter",   "colder",   "warmer", "cooler",
                                                                       "higher",   "lower",    "richer", "poorer",
                                                                       "enriched", "depleted", "enrich", "enriches",
                                                                       "deplete",  "depletes"};
        const std::size_t at = number.position;
        if (at < 2 || (tokens_[at - 1].lower != "by" && tokens_[at - 1].lower != "through")) return std::nullopt;
        const bool by = tokens_[at - 1].lower == "by";
        const QuestionToken& before = tokens_[at - 2];
        if (by && before.kind == TokenKind::Word &&
            std::find(comparing.begin(), comparing.end(), before.lower) != comparing.end())
            return before.text + " " + tokens_[at - 1].text;
        if (!number.unit || number.percent || !is_temperature(number.unit->unit.dim)) return std::nullopt;
        for (std::size_t k = at - 1, counted = 0; k-- > 0 && counted < 5; ++counted) {
            const QuestionToken& token = tokens_[k];
            if (token.kind != TokenKind::Word) break;
            if (std::find(verbs.begin(), verbs.end(), token.lower) != verbs.end()) {
                std::string words = token.text;
                for (std::size_t j = k + 1; j < at; ++j) words += " " + tokens_[j].text;
                return words;
            }
        }
        return std::nullopt;
    }

    // The words right before a free number name what it is ("interstitial
    // velocity", "particle radius", "motor efficiency"): a word of them that
    // the input's label lacks says it is another quantity.
    // Words that say a quantity's change rather than the quantity.
    static constexpr std::array<std::string_view, 10> change_nouns = {"rise",   "increase",  "decrease", "fall",
                                                                      "change", "reduction", "drop",     "difference",
                                                                      "gain",   "loss"};

    // An input that is itself a change ("temperature rise of the water")
    // takes the amount a question says something changes by.
    static bool label_is_change(const WordSet& label) {
        return std::any_of(change_nouns.begin(), change_nouns.end(),
                           [&](std::string_view c) { return label.contains(std::string(c)); });
    }

    // "ΔT", "delta_T": a name written for a difference of a quantity.
    static bool difference_name(const QuestionToken& name) {
        return name.text.starts_with("\u0394") || name.text.starts_with("\u03B4") || name.lower.starts_with("delta");
    }

    // "What is the output deviation 6 min after the step?" for the time
    // after the step: a time right after the words of a result and followed
    // by "after" and the very event the input counts from is the moment the
    // result is asked at, not a value of that result. Another event ("after
    // the dead time") or more words after it leave the value unplaced.
    bool moment_of_result(const FreeNumber& number, const pack::InputSpec& input) const {
        const std::string meaning = py::lower_text(input.meaning);
        const std::size_t since = meaning.find("after ");
        if (!number.unit || !is_time(number.unit->unit.dim) || since == std::string::npos) return false;
        WordSet event;
        insert_words(event, std::string_view(meaning).substr(since + 6));
        const std::size_t n = tokens_.size();
        std::size_t k = number.position + 1;
        while (k < n && unit_text_[k]) ++k;
        if (k >= n || tokens_[k].lower != "after") return false;
        bool said = false;
        for (++k; k < n && tokens_[k].kind == TokenKind::Word; ++k) {
            if (is_stop_word(tokens_[k].lower)) continue;
            if (!event.contains(normalize_word(tokens_[k].lower))) return false;
            said = true;
        }
        if (!said || (k < n && tokens_[k].text != "?" && tokens_[k].text != ".")) return false;
        WordSet results;
        for (const pack::OutputSpec& output : procedure_.outputs) insert_words(results, output.meaning);
        bool named = false;
        for (std::size_t j = number.position; j-- > 0 && tokens_[j].kind == TokenKind::Word;) {
            if (is_stop_word(tokens_[j].lower) || is_question_word(tokens_[j].lower)) continue;
            if (!results.contains(normalize_word(tokens_[j].lower))) return false;
            named = true;
        }
        return named;
    }

    std::optional<std::string> foreign_label(const FreeNumber& number, const WordSet& label) const {
        // "a temperature rise of 60 K", "a ΔT of 10 K": a change of a
        // quantity, not the quantity, unless the input itself is a change.
        const std::size_t at = number.position;
        if (at >= 2 && tokens_[at - 1].lower == "of") {
            const std::string w = normalize_word(tokens_[at - 2].lower);
            const bool change = std::find(change_nouns.begin(), change_nouns.end(), w) != change_nouns.end() ||
                difference_name(tokens_[at - 2]);
            if (change && !label_is_change(label)) return tokens_[at - 2].text;
            // "a vacuum of 500 mmHg": a reading below the atmosphere, not
            // the absolute pressure, unless the input itself is a vacuum.
            if (w == "vacuum" && !label.contains(w)) return tokens_[at - 2].text;
        }
        // "to heat 1000 kg of water": the verb says what is done to the
        // amount, not what the amount is. "three equal 5 m3 CSTRs": the
        // words before count the items.
        if ((number.position == 0 ||
             (!reaches_named_value(number.position - 1, label) && !counted_item_value(number.position))) &&
            !done_to_value(number.position, number.trailing) && !flow_after_moving_verb(number))
            if (std::optional<std::string> word = foreign_words_before(number.position, label)) return word;
        return foreign_head_before(number.position, label);
    }

    // "reach", "achieves", "attained": a verb of reaching a value aimed at.
    bool reaching_verb(std::size_t verb) const {
        static constexpr std::array<std::string_view, 3> reaching = {"reach", "achieve", "attain"};
        if (verb >= tokens_.size() || tokens_[verb].kind != TokenKind::Word || unit_text_[verb]) return false;
        const std::string& w = tokens_[verb].lower;
        return std::any_of(reaching.begin(), reaching.end(), [&](std::string_view r) {
            return w == r || w == std::string(r) + "s" || w == std::string(r) + "d" || w == std::string(r) + "es" ||
                w == std::string(r) + "ed";
        });
    }

    // "to reach 90 % conversion", "achieves 85 percent conversion": a verb
    // of reaching right before a value says the value is the one aimed at;
    // the noun right after the value (and its unit) names it, and only a
    // noun of the label makes it this value.
    bool reaches_named_value(std::size_t verb, const WordSet& label) const {
        if (verb + 1 >= tokens_.size() || tokens_[verb + 1].kind != TokenKind::Number) return false;
        if (!reaching_verb(verb)) return false;
        std::size_t k = verb + 2;
        while (k < tokens_.size() && (unit_text_[k] || tokens_[k].text == "%" || tokens_[k].lower == "percent")) ++k;
        return k < tokens_.size() && tokens_[k].kind == TokenKind::Word && !unit_text_[k] &&
            label.contains(normalize_word(tokens_[k].lower));
    }

    // The same, for a value already placed in an input: the verb is about
    // that input, no topic of its own. So is a verb before the input's own
    // symbol assigned its value ("to reach X = 0.9").
    bool reaches_placed_value(std::size_t verb) const {
        for (const PlacedValue& placed : placed_) {
            if (placed.position == verb + 1)
                if (const auto* input = input_of(placed.symbol))
                    return reaches_named_value(verb, input_label_words(*input));
            if (placed.position == verb + 3 && tokens_[verb + 1].text == placed.symbol &&
                tokens_[verb + 2].text == "=")
                return reaching_verb(verb);
        }
        return false;
    }

    // "What conversion does the batch reach in 30 min?": the asked result,
    // named right after "what" and before the auxiliary of the clause, is
    // what the verb of reaching reaches; the verb adds nothing to it. Only
    // where every word between "what" and the auxiliary names that result.
    bool reaches_asked_result(std::size_t verb) const {
        static constexpr std::array<std::string_view, 7> auxiliaries = {"does", "do",    "did",  "will",
                                                                        "can",  "would", "could"};
        const pack::OutputSpec* output = answered_output();
        if (!output || !reaching_verb(verb)) return false;
        const auto [start, end] = question_span(tokens_);
        if (start >= verb || verb >= end || tokens_[start].lower != "what") return false;
        std::size_t k = start + 1;
        for (; k < verb; ++k) {
            const QuestionToken& t = tokens_[k];
            if (t.kind != TokenKind::Word || unit_text_[k] || is_stop_word(t.lower) ||
                !word_set_contains(output->meaning, normalize_word(t.lower)))
                break;
        }
        if (k == start + 1 || k >= verb ||
            std::find(auxiliaries.begin(), auxiliaries.end(), tokens_[k].lower) == auxiliaries.end())
            return false;
        // The subject between the auxiliary and the verb names the vessel
        // in the capability's own words ("a batch", "the recycle PFR",
        // "it"); an adverb ("almost", "ever") qualifies the reaching.
        for (std::size_t j = k + 1; j < verb; ++j) {
            if (tokens_[j].kind != TokenKind::Word || unit_text_[j]) return false;
            const std::string w = normalize_word(tokens_[j].lower);
            if (!is_stop_word(w) && !in_doc(w)) return false;
        }
        return true;
    }

    // "Gibbs energy of reaction -92.22 kJ/mol" for the heat of reaction: the
    // words after "of" are the input's, and the head before it is a
    // quantity that other capabilities know and this one never speaks of.
    std::optional<std::string> foreign_head_before(std::size_t position, const WordSet& label) const {
        if (!doc_) return std::nullopt;
        std::size_t k = position;
        for (std::size_t counted = 0; k > 0 && counted < 2; ++counted) {
            const QuestionToken& token = tokens_[k - 1];
            if (token.kind != TokenKind::Word || unit_text_[k - 1] || is_stop_word(token.lower) ||
                !label.contains(normalize_word(token.lower)))
                break;
            --k;
        }
        if (k == position || k == 0 || tokens_[k - 1].lower != "of") return std::nullopt;
        for (std::size_t j = k - 1, counted = 0; j-- > 0 && counted < 2; ++counted) {
            const QuestionToken& token = tokens_[j];
            if (token.kind != TokenKind::Word || unit_text_[j] || is_stop_word(token.lower)) break;
            const std::string w = normalize_word(strings::without(token.lower, '\''));
            if (unicode::length(w) < 3 || label.contains(w) || is_list_word(w)) continue;
            // "oil of density 850 kg/m3": the one fluid the value can be of.
            if (names_sole_fluid(w, position, label)) continue;
            if (index_.term_weights.contains(w) && !in_doc(w)) return token.text;
        }
        return std::nullopt;
    }

    // A word right before an assigned symbol that its input's label lacks
    // and that heads the description of a result ("overall
    // conversion X" for a single-pass X, "mole fractions w" for mass
    // fractions).
    std::optional<std::string> other_quantity_before(std::size_t position, const pack::InputSpec& input) const {
        const WordSet own = input_label_words(input);
        WordSet others;
        for (const pack::OutputSpec& output : procedure_.outputs)
            for (const std::string& w : meaning_head_words(output.meaning))
                for (std::string& piece : hyphen_pieces(w)) others.insert(std::move(piece));
        // "tracer data t": a list word names the data as a whole and ends
        // the words that could name the input.
        for (std::size_t k = position, counted = 0; k-- > 0 && counted < 2; ++counted) {
            const QuestionToken& token = tokens_[k];
            // A stop word in any of its forms ends them ("gives X = 0.6").
            if (token.kind != TokenKind::Word || unit_text_[k] || is_stop_word(token.lower) || token.lower == "and" ||
                is_stop_word(normalize_word(token.lower)))
                break;
            const std::string w = normalize_word(strings::without(token.lower, '\''));
            if (is_list_word(w)) break;
            if (!own.contains(w) && others.contains(w)) return w;
        }
        return std::nullopt;
    }

    // "K [1.685, 0.742]", "K-values: [..]", "the K-values are 1.7, 0.7 and
    // 0.5": a letter written before the values names them; a unit stands
    // after its values ("Tc = [190.6, 369.8] K"). Where that letter is not
    // the input's symbol and the input's meaning has it only as its unit
    // ("critical temperatures, K"), the list is another quantity's. The name
    // as written, else nothing.
    static std::string list_named_by_unit_letter(const std::string& name, const pack::InputSpec& input) {
        return "the list is named '" + name + "' before its values, which is not " + input.symbol + ", the " +
            input.meaning + " (a unit is written after the values)";
    }

    std::optional<std::string> unit_letter_naming_list(std::size_t position, const pack::InputSpec& input) const {
        static constexpr std::array<std::string_view, 3> links = {"is", "are", "of"};
        std::size_t at = position;
        if (at > 0 && (tokens_[at - 1].text == ":" || tokens_[at - 1].text == "=" ||
                       (tokens_[at - 1].kind == TokenKind::Word && is_one_word_of(tokens_[at - 1].lower, links))))
            --at;
        // "K values of 0.5, 2 and 4": the word "values" stands between the
        // letter and its list.
        if (at > 1 && (tokens_[at - 1].lower == "values" || tokens_[at - 1].lower == "value")) --at;
        if (at == 0 || tokens_[at - 1].kind != TokenKind::Word || unit_text_[at - 1]) return std::nullopt;
        // "1/K values of ...": the reciprocal of the letter names the list.
        if (at >= 3 && tokens_[at - 2].text == "/" && tokens_[at - 3].text == "1" && input.symbol != "1/K" &&
            tokens_[at - 1].text.size() == 1 && units::parse_unit(tokens_[at - 1].text) &&
            unit_named(input.meaning, tokens_[at - 1].text))
            return "1/" + tokens_[at - 1].text;
        // "molar masses in g/mol: [..]", "times (s) [..]", "Antoine mmHg
        // °C [[..]]": a unit said as one, or among other units, before the
        // values is still their unit.
        static constexpr std::array<std::string_view, 5> unit_said = {"in", "per", "/", "(", "°"};
        if (at >= 2 && (is_one_word_of(tokens_[at - 2].lower, unit_said) ||
                        (tokens_[at - 2].kind == TokenKind::Word && units::parse_unit(tokens_[at - 2].text))))
            return std::nullopt;
        const QuestionToken& name = tokens_[at - 1];
        const std::string_view letter = std::string_view(name.text).substr(0, name.text.find('-'));
        if (letter.empty() || letter == input.symbol ||
            !std::all_of(letter.begin(), letter.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; }) ||
            !units::parse_unit(std::string(letter)) ||
            !unit_named(input.meaning, letter))
            return std::nullopt;
        return name.text;
    }

    // A noun phrase written right before a value ("fugacity coefficients
    // [1.8, 1.2]", "K-values"), not a symbol assigned to it, with a word
    // that is none of the input's meaning or symbol: the phrase, which
    // names another quantity however like the input's it looks. A unit, a
    // parenthesis or a stop word before the value names nothing.
    std::optional<std::string> foreign_name_before(std::size_t position, const pack::InputSpec& input) const {
        static constexpr std::array<std::string_view, 6> links = {"of", "is", "are", "was", "were", "be"};
        // How many items there are says nothing of what they are.
        static constexpr std::array<std::string_view, 14> counts = {
            "one", "single", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "both", "several",
            "all"};
        const WordSet label = input_label_words(input);
        // "fugacity coefficients: [..]", "... are [..]", "... of 0.2, 0.3
        // and 0.5": a link between the phrase and its value. A single word
        // assigned a value ("Lambda = [[..]]") is a symbol, which the
        // assignments read.
        std::size_t start = position;
        bool assigned = false;
        if (start > 0 && (tokens_[start - 1].text == ":" || tokens_[start - 1].text == "=")) {
            assigned = true;
            --start;
        } else if (start > 0 && tokens_[start - 1].kind == TokenKind::Word &&
                   std::find(links.begin(), links.end(), tokens_[start - 1].lower) != links.end()) {
            --start;
        }
        if (assigned && start > 0 && tokens_[start - 1].kind == TokenKind::Word &&
            (start < 2 || tokens_[start - 2].kind != TokenKind::Word || is_stop_word(tokens_[start - 2].lower)) &&
            names_an_input(tokens_[start - 1]))
            return std::nullopt;
        // "error samples oldest first: [..]": words on the items' order,
        // read with the list orders, name no quantity.
        static constexpr std::array<std::string_view, 10> order = {"first",  "last",     "oldest",  "newest",
                                                                   "latest", "earliest", "highest", "lowest",
                                                                   "order",  "reverse"};
        std::string phrase;
        bool foreign = false;
        for (std::size_t k = start, counted = 0; k-- > 0 && counted < 2; ++counted) {
            const QuestionToken& token = tokens_[k];
            if (token.kind != TokenKind::Word || unit_text_[k] || is_stop_word(token.lower) || token.lower == "and")
                break;
            if (std::find(order.begin(), order.end(), token.lower) != order.end()) return std::nullopt;
            phrase = phrase.empty() ? token.text : token.text + " " + phrase;
            for (std::string_view piece : split(token.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (!w.empty() && !is_stop_word(w) && !is_list_word(w) && !label.contains(w) &&
                    std::find(counts.begin(), counts.end(), w) == counts.end())
                    foreign = true;
            }
        }
        if (!foreign) return std::nullopt;
        return phrase;
    }

    // "K-values [..] and vapour mole fractions [..]" for the feed z: a phase
    // named among the words right before a list, which the input's meaning
    // does not name, makes the list that phase's composition, not the
    // input's. A feed named with it ("vapour feed") is still the feed. The
    // name as written, else nothing.
    std::optional<std::string> phase_named_before(std::size_t position, const pack::InputSpec& input) const {
        static constexpr std::array<std::string_view, 4> phases = {"vapour", "vapor", "gas", "liquid"};
        const WordSet label = input_label_words(input);
        std::size_t end = position;
        if (end > 0 && (tokens_[end - 1].text == "=" || tokens_[end - 1].text == ":")) --end;
        std::string name;
        bool phase = false;
        for (std::size_t k = end, counted = 0; k-- > 0 && counted < 4; ++counted) {
            const QuestionToken& t = tokens_[k];
            if (t.kind != TokenKind::Word || unit_text_[k] || t.lower == "and" || is_stop_word(t.lower)) break;
            name = name.empty() ? t.text : t.text + " " + name;
            for (std::string_view piece : split(t.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (w == "feed") return std::nullopt;
                if (is_one_word_of(w, phases) && !label.contains(w)) phase = true;
            }
        }
        if (!phase) return std::nullopt;
        return name;
    }

    // "A/B/C = [..] and [..]": a list right after another, joined by "and"
    // alone, carries on the name of the list before it (a second row of the
    // same coefficients), whatever input its place would give it. A joint
    // name ("Tc and Pc: [..] and [..]") or "respectively" pairs them in
    // order instead.
    bool continues_list_before(std::size_t position) const {
        if (position < 2 || tokens_[position - 1].lower != "and" || tokens_[position - 2].kind != TokenKind::List)
            return false;
        for (const QuestionToken& t : tokens_)
            if (t.lower == "respectively") return false;
        // Unnamed lists ("[0.2, 0.8] and [3, 4]"), points written as pairs
        // and a word for lists of any kind ("points", "data") name nothing
        // that the second list could carry on.
        if (tokens_[position - 2].text.starts_with('(')) return false;
        std::size_t k = position - 2;
        if (k > 0 && (tokens_[k - 1].text == "=" || tokens_[k - 1].text == ":")) --k;
        if (k == 0 || tokens_[k - 1].kind != TokenKind::Word || is_list_word(normalize_word(tokens_[k - 1].lower)))
            return false;
        for (std::size_t j = k, counted = 0; j-- > 0 && counted < 4; ++counted) {
            if (tokens_[j].kind != TokenKind::Word) break;
            if (tokens_[j].lower == "and") return false;
        }
        return true;
    }

    // A list whose name, right before it, names another quantity than its
    // input, though every word of the name may stand in the input's meaning:
    // a function of time of another letter ("F(t) [..]" for tracer
    // concentrations C: the cumulative distribution), a term of the input's
    // definition ("set points [..]" for the errors, set point minus
    // measurement), or a part said of a total ("expansions of oil only
    // [..]" for the total expansion). The name as written, else nothing.
    std::optional<std::string> list_named_as_another(std::size_t position, const pack::InputSpec& input) const {
        std::size_t end = position;
        if (end > 0 && (tokens_[end - 1].text == "=" || tokens_[end - 1].text == ":")) --end;
        // "F(t)": a letter that is neither the input's symbol nor a word of
        // its meaning names another function.
        if (end >= 4 && tokens_[end - 1].text == ")" && tokens_[end - 3].text == "(" &&
            tokens_[end - 2].kind == TokenKind::Word && tokens_[end - 4].kind == TokenKind::Word) {
            const std::string& name = tokens_[end - 4].text;
            bool said = name == input.symbol;
            for (const QuestionToken& t : tokenize(input.meaning)) said = said || t.text == name;
            if (said) return std::nullopt;
            return name + "(" + tokens_[end - 2].text + ")";
        }
        // The words of the meaning outside its parentheses, and those of a
        // definition that a parenthesis writes ("(set point minus
        // measurement)"); a parenthesis of another kind ("(three or more)")
        // says nothing of what the input is made from.
        static constexpr std::array<std::string_view, 5> operators = {"minus", "plus", "times", "divided", "over"};
        WordSet outside;
        WordSet inside;
        {
            const Tokens meaning = tokenize(input.meaning);
            std::vector<std::string> group;
            bool formula = false;
            int depth = 0;
            for (const QuestionToken& t : meaning) {
                if (t.text == "(") {
                    ++depth;
                } else if (t.text == ")" && depth > 0) {
                    if (--depth == 0) {
                        if (formula) inside.insert(group.begin(), group.end());
                        else outside.insert(group.begin(), group.end());
                        group.clear();
                        formula = false;
                    }
                } else if (t.kind == TokenKind::Word) {
                    for (std::string_view piece : split(t.lower, '-')) {
                        std::string w = normalize_word(strings::without(piece, '\''));
                        if (depth == 0) outside.insert(std::move(w));
                        else group.push_back(std::move(w));
                    }
                    if (depth > 0 && std::find(operators.begin(), operators.end(), t.lower) != operators.end())
                        formula = true;
                }
            }
            outside.insert(group.begin(), group.end());
        }
        static constexpr std::array<std::string_view, 3> narrowing = {"only", "alone", "solely"};
        std::string name;
        bool defining = false; // a word only the definition in parentheses has
        bool foreign = false; // a word the meaning has nowhere
        bool part = false; // "only": a part of a whole
        for (std::size_t k = end, counted = 0; k-- > 0 && counted < 4; ++counted) {
            const QuestionToken& t = tokens_[k];
            if (t.kind != TokenKind::Word || unit_text_[k] || t.lower == "and") break;
            name = name.empty() ? t.text : t.text + " " + name;
            if (std::find(narrowing.begin(), narrowing.end(), t.lower) != narrowing.end()) {
                part = true;
                continue;
            }
            if (is_stop_word(t.lower)) continue;
            // "set point minus measurement: [..]" writes the definition
            // itself: the input, named by what it is made from.
            if (std::find(operators.begin(), operators.end(), t.lower) != operators.end()) return std::nullopt;
            for (std::string_view piece : split(t.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (w.empty() || is_stop_word(w) || outside.contains(w)) continue;
                // "set points", "measurements": words that may name any
                // list, unless the definition of the input names them.
                if (inside.contains(w)) defining = true;
                else if (!is_list_word(w)) foreign = true;
            }
        }
        if (name.empty()) return std::nullopt;
        if (part && outside.contains("total")) return name;
        if (defining && !foreign) return name;
        return std::nullopt;
    }

    // "water density 998 kg/m3", "oil rho 850 kg/m^3" of a pump's liquid
    // density: where the capability takes one value of that kind and it is
    // of the liquid (or fluid) it handles, the liquid named is that liquid,
    // not another thing the value is of. A gas is no pump's liquid.
    bool names_sole_fluid(const std::string& word, std::size_t position, const WordSet& label) const {
        static constexpr std::array<std::string_view, 4> liquids = {"water", "oil", "brine", "liquid"};
        static constexpr std::array<std::string_view, 2> gases = {"air", "gas"};
        const bool liquid = is_one_word_of(word, liquids);
        const bool gas = is_one_word_of(word, gases);
        if (!liquid && !gas) return false;
        if (!(label.contains("fluid") || (liquid && label.contains("liquid")))) return false;
        if (position >= tokens_.size() || tokens_[position].kind != TokenKind::Number) return false;
        const std::optional<UnitReading> unit = read_unit_text(tokens_, position);
        if (!unit || unit->unit.is_offset_unit() || is_dimensionless(unit->unit.dim)) return false;
        return std::count_if(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& input) {
                   const std::optional<units::Dim> d = kind_dim(input);
                   return d && dims_equal(*d, unit->unit.dim);
               }) == 1;
    }

    // "water Hvap = 40656 J/mol": a substance named right before the value's
    // own name says whose property the value is, not another quantity, where
    // no input is of a substance or fluid of its own (every input is a
    // property of the one substance) and the question names no other one.
    bool substance_before_own_name(std::size_t k, std::size_t position, const std::string& word,
                                   const WordSet& label) const {
        if (!is_substance_word(word) || k + 1 >= position) return false;
        const QuestionToken& name = tokens_[k + 1];
        if (name.kind != TokenKind::Word || unit_text_[k + 1] || !label.contains(normalize_word(name.lower)))
            return false;
        for (const pack::InputSpec& input : procedure_.inputs)
            for (const std::string& w : input_label_words(input))
                if (is_substance_word(w)) return false;
        for (const QuestionToken& token : tokens_) {
            if (token.kind != TokenKind::Word) continue;
            for (const std::string& said : hyphen_pieces(token.lower))
                if (const std::string w = normalize_word(said); w != word && is_substance_word(w)) return false;
        }
        return true;
    }

    // The first of the (at most two) words right before a token that the
    // label lacks; a stop word, a separator or another value ends them.
    std::optional<std::string> foreign_words_before(std::size_t position, const WordSet& label) const {
        std::size_t counted = 0;
        for (std::size_t k = position; k-- > 0 && counted < 2;) {
            const QuestionToken& token = tokens_[k];
            if (token.kind == TokenKind::Number || token.kind == TokenKind::List) break;
            if (token.kind == TokenKind::Punct) {
                if (token.text == "," || token.text == "." || token.text == ";" || token.text == "?" ||
                    token.text == "!" || token.text == "(" || token.text == ":")
                    break;
                continue;
            }
            // A stop word ends the label ("for 95%", "after 5 yr"), in any of
            // its forms ("gives 90 % conversion").
            if (token.lower == "and" || unit_text_[k] || is_stop_word(token.lower) ||
                is_stop_word(normalize_word(token.lower)))
                break;
            // "A tank holds 1000 kg": a verb of holding right before the
            // value says what the vessel before it holds; that vessel, not
            // the verb, must be one the input is of.
            if (const std::string verb = normalize_word(token.lower);
                (verb == "hold" || verb == "contain") && k + 1 == position && k > 0 &&
                tokens_[k - 1].kind == TokenKind::Word && label.contains(normalize_word(tokens_[k - 1].lower)))
                continue;
            ++counted;
            for (std::string_view piece : split(token.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (w.empty() || is_stop_word(w) || is_list_word(w) || unicode::length(w) < 3) continue;
                // A vessel's "working" or "operating" volume is the volume
                // it holds in use: the reactor volume of its design equation.
                const bool in_use = (w == "working" || w == "operating") && k + 1 < tokens_.size() &&
                    tokens_[k + 1].lower == "volume" && label.contains("volume");
                // "a CSTR fed 10 L/s": the participle of the feed names it;
                // the words before it are the vessel's.
                if (w == "fed" && label.contains("feed")) return std::nullopt;
                // "proportional gain 10" of a P-controlled loop's controller gain.
                const bool own_action = label.contains("controller") && spells_own_controller(w);
                if (!label.contains(w) && !in_use && !own_action && !names_sole_fluid(w, position, label) &&
                    !substance_before_own_name(k, position, w, label))
                    return w;
            }
        }
        return std::nullopt;
    }

    // ---- a value named only by the noun of its kind

    // The words that may name a free number where they stand: those right
    // before it ("diameter 5 cm", "a temperature of 350 K", "the volume is
    // 3 m3", "time: 10 s") and those right after its unit ("10 cm
    // diameter"), each as its first and last token. Stop words, separators
    // and other values end them.
    std::vector<std::pair<std::size_t, std::size_t>> naming_phrases(const FreeNumber& number) const {
        static constexpr std::array<std::string_view, 8> links = {"of", "is", "are", "was", "were", "at", "=", ":"};
        std::vector<std::pair<std::size_t, std::size_t>> phrases;
        std::size_t k = number.position;
        for (std::size_t skipped = 0; k > 0 && skipped < 2; ++skipped) {
            const QuestionToken& t = tokens_[k - 1];
            if (!is_one_word_of(t.kind == TokenKind::Word ? std::string_view(t.lower) : std::string_view(t.text),
                                links))
                break;
            --k;
        }
        const auto naming = [&](std::size_t j) {
            const QuestionToken& t = tokens_[j];
            return t.kind == TokenKind::Word && !unit_text_[j] && !is_stop_word(t.lower) && t.lower != "and";
        };
        // "the absorption factor from part (a) is 0.67": where the value
        // was found stands between its naming words and the verb.
        if (k < number.position)
            for (std::size_t j = k; j-- > 0 && j + 6 > k;) {
                const QuestionToken& t = tokens_[j];
                if (t.kind == TokenKind::Word && t.lower == "from") {
                    if (j > 0 && naming(j - 1)) k = j;
                    break;
                }
                if (t.kind != TokenKind::Word && t.text != "(" && t.text != ")") break;
            }
        std::size_t first = k;
        while (first > 0 && first + 3 > k && naming(first - 1)) --first;
        if (first < k) phrases.emplace_back(first, k - 1);
        const std::size_t after = number.position + 1 + number.trailing;
        std::size_t last = after;
        // A word assigned a value of its own names that value.
        while (last < tokens_.size() && last < after + 3 && naming(last) && !assigned_symbol(last)) ++last;
        if (last > after) phrases.emplace_back(after, last - 1);
        return phrases;
    }

    // The words of the tokens [first, last], split at hyphens and
    // normalised.
    std::vector<std::string> phrase_words(std::size_t first, std::size_t last) const {
        std::vector<std::string> words;
        for (std::size_t k = first; k <= last; ++k)
            for (std::string_view piece : split(tokens_[k].lower, '-')) {
                std::string w = normalize_word(strings::without(piece, '\''));
                if (!w.empty() && !is_stop_word(w)) words.push_back(std::move(w));
            }
        return words;
    }

    // Words of an input's meaning that set it apart from every other
    // quantity of its kind a question could mean by the kind's plain noun:
    // the size of the particles, not of the column; the velocity over the
    // empty section, not between the grains; the critical constant, not the
    // state; the conversion of one pass, not the overall one; the integral
    // time, not another time of the controller.
    static constexpr std::array<std::string_view, 6> setting_apart = {"particle", "superficial", "interstitial",
                                                                      "critical", "integral",    "pass"};
    // Words that say where one point stands against another.
    static constexpr std::array<std::string_view, 8> relative_place = {"above", "below", "higher",  "lower",
                                                                       "over",  "under", "beneath", "rise"};
    // Words that give a value for each of several like items; the items
    // after "per" that make it so in an input's meaning ("per unit input
    // change" is a ratio, not an item).
    static constexpr std::array<std::string_view, 4> each_item = {"each", "every", "per", "apiece"};
    static constexpr std::array<std::string_view, 5> items = {"stage", "tank", "tray", "plate", "reactor"};
    // Words of a state that a question gives rather than asks: against a
    // result of the same kind they say which value is given.
    static constexpr std::array<std::string_view, 7> given_state = {"feed",  "initial", "inlet",   "entering",
                                                                    "fresh", "start",   "starting"};

    // The tokens of the clause a number stands in: from the separator
    // before it to the one after.
    std::pair<std::size_t, std::size_t> number_clause(std::size_t position) const {
        const auto separator = [&](std::size_t k) {
            const QuestionToken& t = tokens_[k];
            return t.kind == TokenKind::Punct &&
                (t.text == "," || t.text == "." || t.text == ";" || t.text == "?" || t.text == "!");
        };
        std::size_t first = position;
        while (first > 0 && !separator(first - 1)) --first;
        std::size_t last = position;
        while (last + 1 < tokens_.size() && !separator(last + 1)) ++last;
        return {first, last};
    }

    bool clause_says(std::size_t position, std::span<const std::string_view> words) const {
        const auto [first, last] = number_clause(position);
        for (std::size_t k = first; k <= last; ++k)
            if (tokens_[k].kind == TokenKind::Word && !unit_text_[k] && is_one_word_of(tokens_[k].lower, words))
                return true;
        return false;
    }

    // Whether an input is stated for each of several like items ("solvent
    // added to EACH stage", "volume per tank").
    static bool stated_for_each(const pack::InputSpec& input) {
        const Tokens meaning = tokenize(input.meaning);
        for (std::size_t k = 0; k < meaning.size(); ++k) {
            if (meaning[k].kind != TokenKind::Word) continue;
            const std::string& w = meaning[k].lower;
            if (w == "each" || w == "every" || w == "apiece") return true;
            if (w == "per" && k + 1 < meaning.size() && is_one_word_of(normalize_word(meaning[k + 1].lower), items))
                return true;
        }
        return false;
    }

    // A meaning without the remark in parentheses that ends it ("(default
    // 0)", "(fresh feed to product)").
    static std::string_view meaning_core(std::string_view meaning) {
        if (meaning.ends_with(')'))
            if (const std::size_t open = meaning.rfind(" ("); open != std::string_view::npos)
                return meaning.substr(0, open);
        return meaning;
    }

    // "diameter 5 cm" for the particle diameter of a packed bed, "fraction
    // 0.05" for the bottoms mole fraction where the distillate's is another
    // input, "time 10 s" for the integral time beside a derivative time,
    // "volume 3 m3" for the volume of each of three tanks: a free number
    // named only by words of its input that leave out what sets the input
    // apart from another quantity of its kind. Which one the value is, is a
    // guess; the form leaves it out.
    void told_by_kind_alone() {
        const pack::OutputSpec* asked = target_output();
        const std::string asked_symbol = asked ? asked->symbol : procedure_.primary;
        for (const auto& [symbol, number] : free_placed_) {
            if (unsure_.contains(symbol) || turned_.contains(symbol)) continue;
            const pack::InputSpec* input = input_of(symbol);
            if (!input) continue;
            const WordSet label = input_label_words(*input);
            WordSet symbol_pieces;
            add_symbol_pieces(symbol_pieces, symbol);
            // The phrase whose words are all the input's: words that are not
            // say another quantity ("pellet diameter") or a heading
            // ("Ergun: 10 cm diameter"), which other checks read. The
            // symbol names the input itself.
            std::optional<std::pair<std::size_t, std::size_t>> phrase;
            std::vector<std::string> named;
            bool by_symbol = false;
            std::optional<std::string> foreign;
            for (const auto& [first, last] : naming_phrases(number)) {
                std::vector<std::string> words = phrase_words(first, last);
                by_symbol = by_symbol || std::any_of(words.begin(), words.end(), [&](const std::string& w) {
                                return symbol_pieces.contains(w);
                            });
                // "the column diameter is 5 cm": words that the question
                // says the value is, headed by a noun of the input, name
                // another quantity of its kind, as they do written right
                // before it.
                const auto copula = [&](std::size_t k) {
                    const std::string_view t = tokens_[k].lower;
                    return t == "is" || t == "are" || t == "was" || t == "were" || t == "=";
                };
                // "the absorption factor from part (a) is 0.67": where the
                // value was found, said between the words and the verb,
                // leaves them what the value is.
                const auto copula_after_source = [&](std::size_t k) {
                    if (tokens_[k].lower != "from") return false;
                    for (++k; k < number.position; ++k) {
                        if (copula(k)) return k + 1 == number.position;
                        if (tokens_[k].kind != TokenKind::Word && tokens_[k].text != "(" && tokens_[k].text != ")")
                            return false;
                    }
                    return false;
                };
                if (last + 1 < number.position && !words.empty() && label.contains(words.back()) &&
                    (copula(last + 1) || (last + 2 < number.position && copula(last + 2)) ||
                     copula_after_source(last + 1)))
                    for (const std::string& w : words)
                        if (!foreign && !label.contains(w) && unicode::length(w) >= 3 && !is_list_word(w)) foreign = w;
                if (phrase || words.empty() ||
                    !std::all_of(words.begin(), words.end(), [&](const std::string& w) { return label.contains(w); }))
                    continue;
                phrase = std::pair{first, last};
                named = std::move(words);
            }
            if (by_symbol) continue;
            if (foreign) {
                leave_empty(symbol);
                doubt("the words before " + tokens_[number.position].text + " say '" + *foreign + "', which " + symbol +
                      " is not");
                continue;
            }
            if (!phrase) continue;
            // What the question says of the value: the naming words and
            // the input's words among those around it ("a process with gain
            // 1.5", "purge 10 % of the separator overhead").
            WordSet said(named.begin(), named.end());
            for (const ContextWord& c : number.context)
                if (c.weight > 0.0f && unicode::length(c.word) >= 3 && !is_stop_word(c.word) && label.contains(c.word))
                    said.insert(c.word);
            const std::vector<std::string> own = word_set(input->meaning);
            // The words of the input's meaning that another quantity lacks,
            // where the words said all name that quantity too, its head noun
            // among them ("time" names a dead time, not a time constant);
            // none where they do not.
            const auto apart_from = [&](const std::string& meaning, const std::string& other_symbol) {
                WordSet other;
                for (std::string& w : word_set(meaning)) other.insert(std::move(w));
                add_symbol_pieces(other, other_symbol);
                std::vector<std::string> apart;
                const std::vector<std::string> head = meaning_head_words(meaning);
                if (head.empty() || !said.contains(normalize_word(head.back())) ||
                    !std::all_of(said.begin(), said.end(), [&](const std::string& w) { return other.contains(w); }))
                    return apart;
                // "purge fraction 0.1": words that make the input's own head
                // phrase name it, though another quantity's meaning has them
                // further on ("mole fraction of inert in the recycle and
                // purge").
                const auto in_head = [](const std::vector<std::string>& words) {
                    WordSet pieces;
                    for (const std::string& w : words)
                        for (std::string& piece : hyphen_pieces(w)) pieces.insert(normalize_word(piece));
                    return pieces;
                };
                const WordSet own_head = in_head(meaning_head_words(input->meaning));
                const WordSet other_head = in_head(head);
                const auto all_in = [&](const WordSet& set) {
                    return std::all_of(said.begin(), said.end(), [&](const std::string& w) { return set.contains(w); });
                };
                if (all_in(own_head) && !all_in(other_head)) return apart;
                for (const std::string& w : own)
                    if (unicode::length(w) >= 3 && !is_stop_word(w) && !said.contains(w) && !other.contains(w))
                        apart.push_back(w);
                return apart;
            };
            const bool dimensional = number.unit && !number.percent;
            const units::Dim dim = dimensional ? number.unit->unit.dim : units::Dim{};
            std::string why;
            for (const pack::InputSpec& other : procedure_.inputs) {
                if (other.symbol == symbol || !is_number_type(other.type)) continue;
                const std::optional<units::Dim> other_dim = kind_dim(other);
                if (dimensional != other_dim.has_value() || (other_dim && !dims_equal(*other_dim, dim))) continue;
                if (!apart_from(other.meaning, other.symbol).empty()) {
                    why = "which; " + symbol + " is the " + std::string(meaning_core(input->meaning)) + ", and " +
                        other.symbol + " the " + std::string(meaning_core(other.meaning));
                    break;
                }
            }
            // A result of the same kind that the question does not ask for
            // could be the value given, unless the input is a state the
            // question starts from ("feed (initial) concentration" against
            // the concentration at the maximum, "fresh feed flow" against
            // the reactor feed, "liquid volume at t = 0" against the volume
            // at time t): a value given is not one computed later.
            const bool starting = input->meaning.find("t = 0") != std::string::npos ||
                std::any_of(own.begin(), own.end(),
                            [](const std::string& w) { return is_one_word_of(w, given_state); });
            if (why.empty() && !starting)
                for (const pack::OutputSpec& other : procedure_.outputs) {
                    if (other.symbol == asked_symbol || !dims_equal(output_dim(other), dim)) continue;
                    if (!apart_from(other.meaning, other.symbol).empty()) {
                        why = "which; " + symbol + " is the " + std::string(meaning_core(input->meaning)) +
                            ", and the result " + other.symbol + " the " + std::string(meaning_core(other.meaning));
                        break;
                    }
                }
            // The noun alone: a qualifier said with it ("reset time") is
            // one the input's meaning has. The other name the meaning gives
            // the qualifier ("integral (reset) time") says it alone ("reset
            // 6 min").
            const std::string lower_meaning = py::lower_text(input->meaning);
            const auto other_name_of = [&](std::string_view w) {
                return said.size() == 1 &&
                    lower_meaning.find(std::string(w) + " (" + *said.begin() + ")") != std::string::npos;
            };
            if (why.empty() && said.size() == 1)
                for (std::string_view w : setting_apart)
                    if (std::find(own.begin(), own.end(), w) != own.end() && !said.contains(std::string(w)) &&
                        !other_name_of(w)) {
                        why = "which; the capability takes the " + std::string(meaning_core(input->meaning)) + " " +
                            symbol;
                        break;
                    }
            // "3 tanks of 2 m3", "2 m3 tanks": a value named by the item
            // is each item's.
            if (why.empty() && stated_for_each(*input) && !clause_says(number.position, each_item) &&
                std::none_of(named.begin(), named.end(), [](const std::string& w) { return is_one_word_of(w, items); }))
                why = "whether it is for each one or for all; " + symbol + " is the " +
                    std::string(meaning_core(input->meaning));
            if (why.empty() && std::find(own.begin(), own.end(), "above") != own.end() &&
                !clause_says(number.position, relative_place))
                why = "above what; " + symbol + " is the " + std::string(meaning_core(input->meaning));
            if (why.empty()) continue;
            leave_empty(symbol);
            const std::size_t from = std::min(phrase->first, number.position);
            const std::size_t to = std::max(phrase->second, number.position + number.trailing) + 1;
            doubt("the question gives '" + written_text(from, to) + "' without saying " + why);
        }
    }

    // Whether a free number could be a value of the input: of its dimension
    // (or a pure number for a dimensionless input) and whole for an integer.
    bool fits(const FreeNumber& number, const pack::InputSpec& input) const {
        if (const std::optional<units::Dim> dim = kind_dim(input)) {
            if (!number.unit || !dims_equal(number.unit->unit.dim, *dim)) return false;
        } else if (number.unit && !is_dimensionless(number.unit->unit.dim) && !number.percent) {
            return false;
        }
        const double x = tokens_[number.position].number;
        return input.type != "integer" || (x == std::trunc(x) && !number.percent);
    }

    // "conversion 90", "excess air 25": a number with neither unit nor
    // percent sign, placed by words on an input that is a fraction, beyond
    // what that fraction can be. A share of a whole is at most 1. An excess
    // over the theoretical amount may pass 1 (a gas turbine runs some 300 %
    // excess air), but a bare "excess air 3" reads as 3 % as readily as 300 %,
    // and nearly every burner runs between those, so past 1 an excess called
    // so with no sign is no surer than a share. Such a number is a percent whose sign
    // was left out or a slip elsewhere, and the reader guesses neither. Written after
    // the input's own symbol ("xD 9.5") the value is named as surely as
    // after "=", and the computation tells that it is no share.
    std::optional<std::string> bare_share_beyond_range(const FreeNumber& number, const pack::InputSpec& input) const {
        if (number.percent || number.unit || kind_dim(input) || !takes_fraction(input)) return std::nullopt;
        if (number.position > 0 && tokens_[number.position - 1].text == input.symbol) return std::nullopt;
        const std::string meaning = py::lower_text(input.meaning);
        if (meaning.find("percent") != std::string::npos) return std::nullopt;
        const bool excess = meaning.find("excess") != std::string::npos;
        const QuestionToken& token = tokens_[number.position];
        if (!(std::fabs(token.number) > 1.0)) return std::nullopt;
        // "air = 1.2", "1.2 times the stoichiometric air": a number the words
        // do not call an excess may be the air's ratio to the theoretical,
        // which the checks of what the words name doubt more plainly; past 4
        // it is no such ratio either.
        if (excess && std::fabs(token.number) <= 4.0) {
            bool called_excess = false;
            for (std::size_t k = number.position; k-- > 0 && k + 4 > number.position;)
                called_excess = called_excess || tokens_[k].lower == "excess";
            if (!called_excess) return std::nullopt;
        }
        char percent[32];
        std::snprintf(percent, sizeof percent, "%.12g", token.number * 100.0);
        return "the value " + token.text + " of " + input.symbol + " has no percent sign: " + token.text +
            " % or a fraction " + token.text + " (" + percent + " %)" +
            (excess ? ", an excess given with no sign?" : ", above any share?");
    }

    engine::InputValue number_value(const FreeNumber& number, const pack::InputSpec& input) const {
        const QuestionToken& token = tokens_[number.position];
        if (kind_dim(input) && number.years) return engine::InputValue::Str{*number.years};
        if (kind_dim(input))
            return engine::InputValue::Str{token.text + " " + (number.unit ? number.unit->text : std::string())};
        if (number.percent && py::lower_text(input.meaning).find("percent") == std::string::npos)
            return engine::InputValue::Float{token.number / 100.0};
        if (input.type == "integer") return engine::InputValue::Int{truncate_saturating(token.number)};
        return engine::InputValue::Float{token.number};
    }

    // "How long does it take to heat the batch to 80 °C?": a value after
    // "to", "until" or "till" in the asked time's own clause is the end the
    // time runs to. The words between ("heat the batch") tell no input
    // apart, so the value is left over; it fills the one input still open
    // that is the end reached, when it is the only value of its kind left.
    // An input of the kind already filled ("at T = 20 °C") keeps the value
    // left over, as may be that input's in another sense.
    void end_of_asked_time(const std::vector<FreeNumber>& numbers, const std::vector<const pack::InputSpec*>& inputs,
                           PairAssignment& assignment) {
        if (assignment.open_rows.empty() || !asks_how_long(asked_tokens_)) return;
        static constexpr std::array<std::string_view, 3> ends = {"to", "until", "till"};
        const auto [start, end] = question_span(asked_tokens_);
        const auto dim_of = [&](std::size_t r) -> std::optional<units::Dim> {
            const FreeNumber& number = numbers[r];
            if (!number.unit || number.percent || number.unreadable || is_dimensionless(number.unit->unit.dim))
                return std::nullopt;
            return number.unit->unit.dim;
        };
        for (std::size_t r : assignment.open_rows) {
            const std::size_t at = numbers[r].position;
            const std::optional<units::Dim> dim = dim_of(r);
            if (!dim || at < start + 1 || at >= end || !is_one_word_of(tokens_[at - 1].lower, ends)) continue;
            if (std::count_if(assignment.open_rows.begin(), assignment.open_rows.end(), [&](std::size_t other) {
                    const std::optional<units::Dim> d = dim_of(other);
                    return d && dims_equal(*d, *dim);
                }) != 1)
                return;
            std::optional<std::size_t> reached;
            for (std::size_t c : assignment.open_columns) {
                if (!kind_dim(*inputs[c]) || !fits(numbers[r], *inputs[c])) continue;
                const WordSet words = content_word_set(inputs[c]->meaning);
                if (!words.contains("reach") && !words.contains("final")) continue;
                if (reached) return;
                reached = c;
            }
            if (!reached) return;
            assignment.pairs.emplace_back(r, *reached);
            std::erase(assignment.open_rows, r);
            std::erase(assignment.open_columns, *reached);
            return;
        }
    }

    // "an open tank at 1 atm", "drawn from a sump at 101.3 kPa": the
    // pressure a vessel is at is the pressure on its liquid's surface, so a
    // pressure no words tell, said after a vessel and "at", is the one input
    // left open that is the pressure on a surface. Only with that the one
    // pressure input open and this the one pressure left over; a second
    // (a flange's, a vacuum) keeps both a guess.
    void pressure_of_vessel(const std::vector<FreeNumber>& numbers, const std::vector<const pack::InputSpec*>& inputs,
                            const std::vector<std::vector<float>>& scores, PairAssignment& assignment) {
        static constexpr std::array<std::string_view, 5> vessels = {"tank", "vessel", "drum", "sump", "reservoir"};
        const auto pressure_of = [&](const FreeNumber& number) {
            return number.unit && !number.percent && !number.unreadable && is_pressure(number.unit->unit.dim);
        };
        std::optional<std::size_t> row;
        for (std::size_t r : assignment.open_rows) {
            if (!pressure_of(numbers[r])) continue;
            if (row) return;
            row = r;
        }
        if (!row) return;
        std::optional<std::size_t> column;
        for (std::size_t c : assignment.open_columns) {
            const std::optional<units::Dim> d = kind_dim(*inputs[c]);
            if (!d || !is_pressure(*d)) continue;
            if (column) return;
            column = c;
        }
        if (!column || !word_set_contains(inputs[*column]->meaning, "surface")) return;
        for (float s : scores[*row])
            if (!(s == 0.0f)) return;
        const std::size_t i = numbers[*row].position;
        if (i < 2 || tokens_[i - 1].lower != "at" || !tokens_[i].space_before) return;
        // The vessel right before "at", past at most one word ("tank is at").
        const auto vessel = [&](std::size_t k) {
            return tokens_[k].kind == TokenKind::Word && is_one_word_of(normalize_word(tokens_[k].lower), vessels);
        };
        const bool said = vessel(i - 2) || (i >= 3 && tokens_[i - 2].lower == "is" && vessel(i - 3));
        if (!said) return;
        assignment.pairs.emplace_back(*row, *column);
        std::erase(assignment.open_rows, *row);
        std::erase(assignment.open_columns, *column);
        vessel_pressures_.insert(i);
    }

    // A lone number with no telling words may fill the one required input
    // left, when that input is a bare dimensionless value.
    void sole_leftover(const std::vector<FreeNumber>& numbers, const std::vector<const pack::InputSpec*>& inputs,
                       const std::vector<std::vector<float>>& scores, PairAssignment& assignment) {
        if (assignment.open_rows.size() != 1) return;
        std::vector<std::size_t> required;
        for (std::size_t c : assignment.open_columns)
            if (inputs[c]->required) required.push_back(c);
        if (required.size() != 1) return;
        const std::size_t r = assignment.open_rows.front();
        const std::size_t c = required.front();
        for (float s : scores[r])
            if (!(s == 0.0f)) return;
        const FreeNumber& number = numbers[r];
        const pack::InputSpec& input = *inputs[c];
        const double x = tokens_[number.position].number;
        if (kind_dim(input)) return;
        if (input.type == "integer" && x != std::trunc(x)) return;
        if (number.unit && !is_dimensionless(number.unit->unit.dim)) return;
        for (const std::string& word : word_set(input.meaning))
            if (unicode::length(word) > 1 && !is_list_word(word)) return;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            WordSet meaning;
            insert_words(meaning, output.meaning);
            if (match_score(number.context, meaning, index_.term_weights) > 0.0f) return;
        }
        assignment.pairs.emplace_back(r, c);
        assignment.open_rows.clear();
    }

    // Whether items of a list input may be in a unit of the dimension: a
    // list of that kind, or a list of plain numbers whose unit a choice of
    // the capability names (time constants "in t_unit").
    bool list_item_dim(const units::Dim& dim) const {
        bool plain_list = false;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (is_number_type(input.type) || input.type == "choice") continue;
            const std::optional<units::Dim> d = kind_dim(input);
            if (!d) plain_list = true;
            else if (dims_equal(*d, dim)) return true;
        }
        if (!plain_list) return false;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "choice") continue;
            for (const std::string& choice : input.choices)
                if (const auto unit = units::parse_unit(choice); unit && dims_equal(unit->dim, dim)) return true;
        }
        return false;
    }

    // "Amplitude ratio at 0.1 rad/s?", "AR at 0.5 rad/min?": a value after
    // "at" right after a word of a result, in the question itself, is the
    // value that result is asked at.
    bool result_at_value(std::size_t i) const {
        if (i < 2 || tokens_[i - 1].lower != "at" || tokens_[i - 2].kind != TokenKind::Word) return false;
        const auto [start, end] = question_span(tokens_);
        if (i < start || i >= end) return false;
        const std::string word = normalize_word(tokens_[i - 2].lower);
        return std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(), [&](const pack::OutputSpec& output) {
            return word == normalize_word(py::lower_text(output.symbol)) || word_set_contains(output.meaning, word);
        });
    }

    // "a 2 m^3 CSTR fed 10 L/s", "fed at 10 L/s": a value right after the
    // participle is what the vessel takes in.
    bool after_fed(std::size_t i) const {
        return (i >= 1 && tokens_[i - 1].lower == "fed") ||
            (i >= 2 && tokens_[i - 1].lower == "at" && tokens_[i - 2].lower == "fed");
    }

    // "a pump moves 0.01 m3/s of oil", "delivers 20 L/s": a flow right after
    // a verb of moving liquid is the flow moved, as free as after "of". An
    // amount ("delivers 5 m3") may be a batch, so only a flow is read so.
    bool flow_after_moving_verb(const FreeNumber& number) const {
        static constexpr std::array<std::string_view, 12> moving = {
            "moves",   "moving",     "delivers",  "delivering", "pumps",    "pumping",
            "handles", "handling",   "transfers", "transferring", "carries", "carrying"};
        const std::size_t i = number.position;
        if (i < 1 || !number.unit || number.percent || number.unreadable || tokens_[i - 1].kind != TokenKind::Word ||
            unit_text_[i - 1] || !is_one_word_of(tokens_[i - 1].lower, moving))
            return false;
        units::Dim volume_flow, mass_flow;
        volume_flow.exponents[units::Dim::length] = units::Rational{3, 1};
        volume_flow.exponents[units::Dim::time] = units::Rational{-1, 1};
        mass_flow.exponents[units::Dim::mass] = units::Rational{1, 1};
        mass_flow.exponents[units::Dim::time] = units::Rational{-1, 1};
        return number.unit->unit.dim == volume_flow || number.unit->unit.dim == mass_flow;
    }

    // "How long to heat 1000 kg of water", "Cool 500 kg of oil ...": an
    // amount of a named material right after a verb of warming or cooling
    // that opens the sentence or follows "to" is the charge whose
    // temperature changes, as free as after "of". Another verb ("to
    // evaporate 200 kg of water") may move a part of it, and without the
    // material the value may be where the doing ends ("to heat 80 °C").
    bool done_to_value(std::size_t i, std::size_t trailing) const {
        static constexpr std::array<std::string_view, 4> warming = {"heat", "warm", "cool", "chill"};
        // "Steam at 150 °C heats 1000 kg of water": the verb of a stated
        // subject (the medium) does the same to the charge after it.
        static constexpr std::array<std::string_view, 4> warms = {"heats", "warms", "cools", "chills"};
        if (i < 1 || tokens_[i - 1].kind != TokenKind::Word) return false;
        const bool subject_verb = is_one_word_of(tokens_[i - 1].lower, warms);
        if (!subject_verb && !is_one_word_of(tokens_[i - 1].lower, warming)) return false;
        const bool opens = subject_verb || i < 2 ||
            (tokens_[i - 2].kind == TokenKind::Punct &&
             std::string_view(".:;!?").find(tokens_[i - 2].text) != std::string_view::npos);
        const bool infinitive = i >= 3 && tokens_[i - 2].lower == "to" && tokens_[i - 3].kind == TokenKind::Word;
        if (!opens && !infinitive) return false;
        const std::size_t after = i + 1 + trailing;
        return after + 1 < tokens_.size() && tokens_[after].lower == "of" &&
            tokens_[after + 1].kind == TokenKind::Word && !is_stop_word(tokens_[after + 1].lower);
    }

    // The plural nouns of like items a value may be each one's of.
    bool items_noun(std::size_t k) const {
        static constexpr std::array<std::string_view, 10> items = {
            "tanks", "cstrs", "reactors", "stages", "vessels", "units", "tubes", "pipes", "beds", "columns"};
        return k < tokens_.size() && tokens_[k].kind == TokenKind::Word && !unit_text_[k] &&
            is_one_word_of(tokens_[k].lower, items);
    }

    // "three equal 5 m3 CSTRs", "four 20 m3 tanks": a value with its unit
    // between a count of items (and words that make them alike) and their
    // plural noun; the words before it count the items, not the quantity.
    bool counted_item_value(std::size_t i) const {
        static constexpr std::array<std::string_view, 5> alike = {"equal", "identical", "similar", "same", "like"};
        if (i < 1 || tokens_[i].kind != TokenKind::Number) return false;
        const std::optional<UnitReading> unit = read_unit_text(tokens_, i);
        if (!unit || !items_noun(i + 1 + unit->count)) return false;
        std::size_t k = i - 1;
        while (k > 0 && tokens_[k].kind == TokenKind::Word && is_one_word_of(tokens_[k].lower, alike)) --k;
        const QuestionToken& t = tokens_[k];
        if (t.kind == TokenKind::Number) return t.number >= 2 && t.number == std::trunc(t.number);
        const std::optional<int> count = count_in_words(t.lower);
        return count && *count >= 2;
    }

    // A value said of every one of like items, as plainly as "a 2 m^3 CSTR"
    // is of the one: a counted one ("three equal 5 m3 CSTRs") or one after
    // "each" that closes the items ("three CSTRs in series, each 4 m^3",
    // "CSTRs each 4 m3"). Whether the input is each item's or the whole's
    // is the per-item conditions' to doubt; "sampled each 5 min" names no
    // items and stays a guess.
    bool each_item_value(std::size_t i) const {
        if (counted_item_value(i)) return true;
        if (i < 2 || (tokens_[i - 1].lower != "each" && tokens_[i - 1].lower != "apiece")) return false;
        if (items_noun(i - 2)) return true;
        if (tokens_[i - 2].text != ",") return false;
        for (std::size_t k = 1; k + 2 < i; ++k)
            if (items_noun(k) && (tokens_[k - 1].kind == TokenKind::Number || count_in_words(tokens_[k - 1].lower) ||
                                  tokens_[k - 1].lower == "equal" || tokens_[k - 1].lower == "identical"))
                return true;
        return false;
    }

    // "1000 kg of water", "heated for 1 h": a value whose unit's kind only
    // one input of the capability has, and no result either, is that
    // input's, whatever words stand by it. With two inputs of the kind, or
    // two such values, it stays a guess and is left over.
    void sole_of_its_kind(const std::vector<FreeNumber>& numbers, const std::vector<const pack::InputSpec*>& inputs,
                          PairAssignment& assignment) {
        // A capability that takes lists reads tables, lags or stages whose
        // items a stray value may be one more of; only the state a result is
        // asked at ("flash at 300 K and 20 bar") is no item of a list. A
        // table of rows is read against no list of its items here, so one
        // that takes a table keeps the state open too, unless its items are
        // plain numbers (Antoine coefficients), which no value with a unit
        // can be one more of.
        const bool takes_lists =
            std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [](const pack::InputSpec& input) {
                return !is_number_type(input.type) && input.type != "choice";
            });
        if (std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& input) {
                return input.type != "vector" && input.type != "choice" && !is_number_type(input.type) &&
                    kind_dim(input);
            }))
            return;
        const auto dim_of = [&](std::size_t r) -> std::optional<units::Dim> {
            const FreeNumber& number = numbers[r];
            if (!number.unit || number.percent || number.unreadable || is_dimensionless(number.unit->unit.dim))
                return std::nullopt;
            return number.unit->unit.dim;
        };
        // Only a value standing free at the head of a clause or after a
        // word that only links it ("for 1 h", "a feed of 5 L/s", "a 2 m^3
        // CSTR"): digits after a comma, a sign or a power ("0,2", "10^-5",
        // "k × 10 = 3") are the tail of a form not read, a value after
        // "from" or "to" is one end of a range, and "air at 0.5 m/s" says
        // what moves, not which velocity of the capability it is.
        static constexpr std::array<std::string_view, 8> linking_words = {"for", "after", "in", "within",
                                                                          "of",  "with",  "a",  "an"};
        const auto stands_free = [&](std::size_t r) {
            const std::size_t i = numbers[r].position;
            if (i == 0) return true;
            const QuestionToken& before = tokens_[i - 1];
            // "water (998 kg/m3)": a value opening a bracket is as free as one
            // after a spaced one; only other marks written onto it join it.
            if (!tokens_[i].space_before && before.text != "(") return false;
            if (after_fed(i)) return true;
            if (before.kind == TokenKind::Word && done_to_value(i, numbers[r].trailing)) return true;
            if (before.kind == TokenKind::Word && flow_after_moving_verb(numbers[r])) return true;
            if (before.kind == TokenKind::Word) return is_one_word_of(before.lower, linking_words);
            return before.text == ":" || before.text == "(" || before.text == ";" ||
                (before.text == "," && i >= 2 && tokens_[i - 2].kind != TokenKind::Number);
        };
        // "three equal 5 m3 CSTRs": a value said of every one of like items
        // is the input of its kind that is each item's ("volume of EACH
        // tank"); a capability of one item leaves it a guess.
        const auto of_each_item = [&](std::size_t r, const auto& of_dim) {
            if (!each_item_value(numbers[r].position)) return false;
            return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const auto& input) {
                return of_dim(input) && (word_set_contains(input.meaning, "each") ||
                                         word_set_contains(input.meaning, "every"));
            });
        };
        std::vector<std::size_t> still_open;
        for (std::size_t r : assignment.open_rows) {
            const std::optional<units::Dim> dim = dim_of(r);
            const auto same_dim = [&](std::size_t other) {
                const std::optional<units::Dim> d = dim_of(other);
                return other != r && d && dims_equal(*d, *dim);
            };
            const auto of_dim = [&](const pack::InputSpec& input) {
                const std::optional<units::Dim> d = kind_dim(input);
                return d && dims_equal(*d, *dim);
            };
            // "benzene at 25 °C: Tc = 562 K": a temperature (or a pressure)
            // after "at" is the state the result is asked at. Where the other
            // inputs of its kind are stated, it is the one open input the
            // result is at, if that input is the plain temperature (or
            // pressure), not a named one (a boiling point, a reference or
            // critical temperature the data may have stated under another
            // symbol); a speed or a flow after "at" names what moves.
            // "propane at 350 K and 15 bar": a pressure joined by "and" to
            // the temperature after "at" is of the same state, and so is read
            // as that temperature is.
            const auto joined_to_state = [&](std::size_t i) {
                if (i < 4 || tokens_[i - 1].lower != "and") return false;
                for (std::size_t k = i - 2; k + 4 >= i && k > 0; --k) {
                    if (tokens_[k].kind != TokenKind::Number) continue;
                    const std::optional<UnitReading> unit = read_unit_text(tokens_, k);
                    if (tokens_[k - 1].lower != "at" || !unit || k + unit->count + 2 != i || !is_pressure(*dim) ||
                        !is_temperature(unit->unit.dim))
                        return false;
                    // "15 bar(g)": a mark written onto the unit may make it a
                    // gauge reading.
                    const std::size_t after = i + 1 + numbers[r].trailing;
                    return after >= tokens_.size() || tokens_[after].space_before ||
                        (tokens_[after].kind == TokenKind::Punct && tokens_[after].text != "(");
                }
                return false;
            };
            const auto stated_at = [&] {
                const std::size_t i = numbers[r].position;
                if (i == 0 || !tokens_[i].space_before || comma_decimals()) return false;
                const bool temperature = is_temperature(*dim);
                if (!temperature && !is_pressure(*dim)) return false;
                // A pressure alone after "at" may be a gauge reading ("at 1
                // bar(g)"); joined to the temperature it states the gas's state,
                // and with nothing written onto its unit ("boils at 1 atm") it
                // is as absolute as the same value named P.
                const std::size_t after = i + 1 + numbers[r].trailing;
                const bool unmarked = after >= tokens_.size() || tokens_[after].space_before ||
                    (tokens_[after].kind == TokenKind::Punct && tokens_[after].text != "(");
                return ((temperature || unmarked) && tokens_[i - 1].lower == "at") || joined_to_state(i);
            };
            const auto state_at = [&] {
                if (!stated_at()) return false;
                const bool temperature = is_temperature(*dim);
                const pack::InputSpec* open = nullptr;
                for (const pack::InputSpec& input : procedure_.inputs)
                    if (of_dim(input) && !values_.contains(input.symbol)) {
                        if (open) return false;
                        open = &input;
                    }
                if (!open || !target_writes(*open)) return false;
                const WordSet words = content_word_set(open->meaning);
                return words.size() == 1 && words.contains(normalize_word(temperature ? "temperature" : "pressure"));
            };
            // "harmonic decline from 1000 STB/d": the rate a decline runs from,
            // with no end written after it, is where it starts, though the
            // rate it falls to is of the same kind.
            if (dim && !std::any_of(assignment.open_rows.begin(), assignment.open_rows.end(), same_dim))
                if (const auto start = decline_start_column(numbers[r], inputs, assignment.open_columns, of_dim)) {
                    assignment.pairs.emplace_back(r, *start);
                    std::erase(assignment.open_columns, *start);
                    continue;
                }
            if (!dim ||
                std::any_of(assignment.open_rows.begin(), assignment.open_rows.end(), same_dim) ||
                std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(),
                            [&](const pack::OutputSpec& output) { return dims_equal(output_dim(output), *dim); })) {
                still_open.push_back(r);
                continue;
            }
            // Of a capability that takes lists, only the state after "at"
            // ("flash at 300 K and 20 bar") is surely no item of one, and so
            // is the value the asked result is at, in a unit no list's items
            // can have ("amplitude ratio at 0.1 rad/s" of lags in minutes).
            // An angular frequency beside lags ("a sine of 0.1 rad/s") is no
            // stray lag, so it is read as a capability without lists reads
            // it; after "at" it is the one the response is taken at.
            const bool frequency_input =
                std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& input) {
                    return of_dim(input) && input.kind == "angular_frequency";
                });
            const bool one_more_item = takes_lists && (list_item_dim(*dim) || !frequency_input);
            const auto at_frequency = [&] {
                const std::size_t i = numbers[r].position;
                return frequency_input && i >= 1 && tokens_[i - 1].lower == "at";
            };
            if (!state_at() && !(takes_lists && result_at_value(numbers[r].position) && !list_item_dim(*dim)) &&
                (!(one_more_item ? stated_at()
                                 : stands_free(r) || at_frequency() || property_of_named_fluid(numbers[r]) ||
                                       of_each_item(r, of_dim)) ||
                 std::count_if(procedure_.inputs.begin(), procedure_.inputs.end(), of_dim) != 1)) {
                still_open.push_back(r);
                continue;
            }
            const auto column = std::find_if(assignment.open_columns.begin(), assignment.open_columns.end(),
                                             [&](std::size_t c) { return of_dim(*inputs[c]); });
            // "a reactor fed 2 m^3 of solution" is an amount fed, not the
            // vessel's volume: after "fed" only a feed is named.
            if (column != assignment.open_columns.end() && after_fed(numbers[r].position) &&
                !input_label_words(*inputs[*column]).contains("feed")) {
                still_open.push_back(r);
                continue;
            }
            if (column == assignment.open_columns.end() || gas_before_bracket_for_liquid(numbers[r], *inputs[*column])) {
                still_open.push_back(r);
                continue;
            }
            assignment.pairs.emplace_back(r, *column);
            assignment.open_columns.erase(column);
        }
        assignment.open_rows = std::move(still_open);
    }

    // "5 mm spheres", "0.8 mm sand": a length written right before the
    // particles it measures is their size, the one open length input whose
    // meaning is of particles. Two such lengths tell no one apart.
    void size_of_particles(const std::vector<FreeNumber>& numbers, const std::vector<const pack::InputSpec*>& inputs,
                           PairAssignment& assignment) {
        static constexpr std::array<std::string_view, 7> particle_nouns = {"sphere", "particle", "pellet", "bead",
                                                                           "granule", "grain", "sand"};
        const units::Dim length = units::parse_unit("m")->dim;
        std::vector<std::size_t> sizes;
        for (std::size_t r : assignment.open_rows) {
            const FreeNumber& number = numbers[r];
            if (!number.unit || number.percent || number.unreadable || !dims_equal(number.unit->unit.dim, length))
                continue;
            const std::size_t after = number.position + 1 + number.trailing;
            if (after < tokens_.size() && tokens_[after].kind == TokenKind::Word && tokens_[after].space_before &&
                is_one_word_of(normalize_word(tokens_[after].lower), particle_nouns))
                sizes.push_back(r);
        }
        if (sizes.size() != 1) return;
        std::optional<std::size_t> column;
        for (std::size_t c : assignment.open_columns) {
            const std::optional<units::Dim> d = kind_dim(*inputs[c]);
            if (!d || !dims_equal(*d, length) || !content_word_set(inputs[c]->meaning).contains("particle")) continue;
            if (column) return;
            column = c;
        }
        if (!column) return;
        assignment.pairs.emplace_back(sizes.front(), *column);
        std::erase(assignment.open_columns, *column);
        std::erase(assignment.open_rows, sizes.front());
    }

    // "water 1000 kg/m3", "oil 850 kg/m^3", "water at 1000 kg/m3": a
    // density or a viscosity right after a fluid named alone is that
    // fluid's property, as "water (998 kg/m3)" is; a speed or a flow there
    // names what moves instead. A gas's value never fills a liquid's input.
    bool property_of_named_fluid(const FreeNumber& number) const {
        static constexpr std::array<std::string_view, 9> fluids = {"water", "oil",   "liquid", "brine", "fluid",
                                                                   "slurry", "air", "gas",    "steam"};
        const std::size_t i = number.position;
        if (i < 1 || !number.unit || number.percent || !tokens_[i].space_before) return false;
        const units::Dim& dim = number.unit->unit.dim;
        const auto exponents = [&](int mass, int length, int time) {
            units::Dim d;
            d.exponents[units::Dim::mass] = units::Rational{mass, 1};
            d.exponents[units::Dim::length] = units::Rational{length, 1};
            d.exponents[units::Dim::time] = units::Rational{time, 1};
            return dim == d;
        };
        if (!exponents(1, -3, 0) && !exponents(1, -1, -1)) return false;
        // "water at 1000 kg/m3": the fluid said to be at the value, which
        // only its own property can be in this unit.
        std::size_t n = i - 1;
        if (tokens_[n].lower == "at" && n >= 1) --n;
        const QuestionToken& name = tokens_[n];
        if (name.kind != TokenKind::Word || !is_one_word_of(name.lower, fluids)) return false;
        if (n >= 1) {
            const QuestionToken& before = tokens_[n - 1];
            // "(water 1000 kg/m3)" after another value glosses that value: a
            // reference, not the fluid the input is of.
            const bool opens = before.text == "," || before.text == ":" || before.text == ";" ||
                (before.kind == TokenKind::Word && (before.lower == "of" || before.lower == "with"));
            if (!opens) return false;
        }
        for (const pack::InputSpec& input : procedure_.inputs) {
            const std::optional<units::Dim> d = kind_dim(input);
            if (!d || !dims_equal(*d, dim)) continue;
            const bool gas = name.lower == "air" || name.lower == "gas" || name.lower == "steam";
            if (gas && content_word_set(input.meaning).contains(normalize_word("liquid"))) return false;
        }
        return true;
    }

    // The open input a value after "decline from" fills: the one of its kind
    // whose meaning is the initial value, where no "to" closes a range.
    template <typename OfDim>
    std::optional<std::size_t> decline_start_column(const FreeNumber& number,
                                                    const std::vector<const pack::InputSpec*>& inputs,
                                                    const std::vector<std::size_t>& open_columns,
                                                    const OfDim& of_dim) const {
        static constexpr std::array<std::string_view, 4> decline = {"decline", "declines", "declining", "declined"};
        const std::size_t i = number.position;
        if (i < 2 || tokens_[i - 1].lower != "from" || !is_one_word_of(tokens_[i - 2].lower, decline) ||
            !number.unit || number.percent)
            return std::nullopt;
        const std::size_t after = i + 1 + number.trailing;
        if (after < tokens_.size() && (tokens_[after].lower == "to" || tokens_[after].lower == "down")) return std::nullopt;
        std::optional<std::size_t> found;
        for (std::size_t c : open_columns) {
            if (!of_dim(*inputs[c])) continue;
            if (found || !content_word_set(inputs[c]->meaning).contains("initial")) return std::nullopt;
            found = c;
        }
        return found;
    }

    // "heated from 300 K to 500 K": the two ends of a range written with
    // their units are the initial and the final value, where the capability
    // has exactly one open input of their kind for each end and no other
    // value of that kind is left over. Words of the clause that name what
    // another input of the kind is of ("cooling water from 15 to 25 °C",
    // where the medium is another input) make the range that one's.
    void range_ends(const std::vector<FreeNumber>& numbers, const std::vector<const pack::InputSpec*>& inputs,
                    PairAssignment& assignment) {
        const auto dim_of = [&](std::size_t r) -> std::optional<units::Dim> {
            const FreeNumber& number = numbers[r];
            if (!number.unit || number.percent || number.unreadable || is_dimensionless(number.unit->unit.dim))
                return std::nullopt;
            return number.unit->unit.dim;
        };
        for (std::size_t a = 0; a < assignment.open_rows.size(); ++a) {
            const std::size_t first = assignment.open_rows[a];
            const std::size_t at = numbers[first].position;
            const std::optional<units::Dim> dim = dim_of(first);
            if (!dim || at == 0 || tokens_[at - 1].lower != "from") continue;
            std::size_t to = at + 1 + numbers[first].trailing;
            // "from 1 bar abs to 4.5 bar abs": the mark is read with the unit
            // where the inputs are absolute, as it is after a lone value.
            if (to < tokens_.size() && (tokens_[to].lower == "abs" || tokens_[to].lower == "absolute")) ++to;
            if (to + 1 >= tokens_.size() || tokens_[to].lower != "to") continue;
            const auto second_it = std::find_if(assignment.open_rows.begin(), assignment.open_rows.end(),
                                                [&](std::size_t r) { return numbers[r].position == to + 1; });
            if (second_it == assignment.open_rows.end()) continue;
            const std::size_t second = *second_it;
            const std::optional<units::Dim> second_dim = dim_of(second);
            if (!second_dim || !dims_equal(*second_dim, *dim)) continue;
            // No third value of the kind may be an end as well.
            if (std::any_of(assignment.open_rows.begin(), assignment.open_rows.end(), [&](std::size_t r) {
                    const std::optional<units::Dim> d = dim_of(r);
                    return r != first && r != second && d && dims_equal(*d, *dim);
                }))
                return;
            const auto of_dim = [&](const pack::InputSpec& input) {
                const std::optional<units::Dim> d = kind_dim(input);
                return d && dims_equal(*d, *dim);
            };
            std::optional<std::size_t> start, end;
            bool others_open = false;
            for (std::size_t c : assignment.open_columns) {
                if (!of_dim(*inputs[c])) continue;
                const WordSet words = content_word_set(inputs[c]->meaning);
                // Along a flow the range runs from where the liquid enters
                // to where it leaves: a suction or inlet value is its start.
                const bool starts = words.contains("initial") || words.contains("suction") || words.contains("inlet");
                const bool ends = words.contains("final") || words.contains("reach") ||
                    words.contains("discharge") || words.contains("outlet");
                if (starts && !ends && !start) start = c;
                else if (ends && !starts && !end) end = c;
                else others_open = true;
            }
            if (!start || !end || others_open) return;
            // The words before "from" must name no other input of the kind
            // (the words after the range, "by steam at 120 °C", say what
            // works on it).
            WordSet theirs;
            for (const pack::InputSpec& input : procedure_.inputs)
                if (of_dim(input) && &input != inputs[*start] && &input != inputs[*end])
                    for (const std::string& w : content_word_set(input.meaning)) theirs.insert(w);
            for (const std::string& w : content_word_set(inputs[*start]->meaning)) theirs.erase(w);
            for (const std::string& w : content_word_set(inputs[*end]->meaning)) theirs.erase(w);
            // Words before a value weigh 1 or 0.8 in its context, those after
            // it 1.5 or 0.5.
            const std::vector<ContextWord>& before = numbers[first].context;
            if (std::any_of(before.begin(), before.end(), [&](const ContextWord& w) {
                    return (w.weight == 1.0f || w.weight == 0.8f) && theirs.contains(w.word);
                }))
                return;
            assignment.pairs.emplace_back(first, *start);
            assignment.pairs.emplace_back(second, *end);
            std::erase_if(assignment.open_columns, [&](std::size_t c) { return c == *start || c == *end; });
            std::erase_if(assignment.open_rows, [&](std::size_t r) { return r == first || r == second; });
            return;
        }
    }

    // "yA from 0.2 to 0.05", "yA 0.2 → 0.05": a range written right after
    // the shared stem of two inputs numbered 1 and 2 (yA1, yA2) runs from
    // the first to the second as surely as "yA1 = 0.2, yA2 = 0.05" would.
    void numbered_range_ends(const std::vector<FreeNumber>& numbers, const std::vector<const pack::InputSpec*>& inputs,
                             PairAssignment& assignment) {
        const auto plain = [&](std::size_t r) {
            const FreeNumber& number = numbers[r];
            return !number.percent && !number.unreadable && (!number.unit || is_dimensionless(number.unit->unit.dim));
        };
        const auto bare = [](std::string_view text) {
            std::string out;
            for (char ch : text)
                if (ch != '_') out += ch;
            return out;
        };
        for (std::size_t first : assignment.open_rows) {
            const std::size_t at = numbers[first].position;
            if (!plain(first) || numbers[first].trailing != 0 || at < 1) continue;
            std::size_t stem = at - 1;
            if (tokens_[stem].lower == "from") {
                if (stem == 0) continue;
                --stem;
            }
            if (tokens_[stem].kind != TokenKind::Word) continue;
            std::size_t next = at + 1;
            if (next < tokens_.size() && (tokens_[next].lower == "to" || tokens_[next].text == "→")) ++next;
            else continue;
            const auto second_it = std::find_if(assignment.open_rows.begin(), assignment.open_rows.end(),
                                                [&](std::size_t r) { return numbers[r].position == next; });
            if (second_it == assignment.open_rows.end() || !plain(*second_it)) continue;
            const std::size_t second = *second_it;
            // Nothing after the second end may make it a unit's value or a share.
            if (numbers[second].trailing != 0) continue;
            const std::string name = bare(tokens_[stem].lower);
            std::optional<std::size_t> one, two;
            for (std::size_t c : assignment.open_columns) {
                const std::string symbol = bare(py::lower_text(inputs[c]->symbol));
                if (symbol == name + "1") one = c;
                else if (symbol == name + "2") two = c;
            }
            if (!one || !two || kind_dim(*inputs[*one]) || kind_dim(*inputs[*two])) continue;
            assignment.pairs.emplace_back(first, *one);
            assignment.pairs.emplace_back(second, *two);
            std::erase_if(assignment.open_columns, [&](std::size_t c) { return c == *one || c == *two; });
            std::erase_if(assignment.open_rows, [&](std::size_t r) { return r == first || r == second; });
            return;
        }
    }

    // The input a meaning says it is at ("heat of vaporisation at T_ref"):
    // another input of the procedure, named right after "at".
    const pack::InputSpec* state_in_meaning(std::string_view meaning) const {
        const std::vector<QuestionToken> words = tokenize(meaning);
        for (std::size_t k = 0; k + 1 < words.size(); ++k)
            if (words[k].lower == "at")
                if (const pack::InputSpec* state = input_of(words[k + 1].text)) return state;
        return nullptr;
    }

    // "40.66 kJ/mol at 373.15 K": a value written right after another
    // value, joined by "at", is the state that value holds at, when the
    // other value's input is at an input of that kind ("heat of
    // vaporisation at T_ref") still open. "Hvap at 300 K?": a value after
    // "at" in the asked clause is the state of the result, when the one
    // result is at an open input of that kind and no other value of the
    // kind is left over to be it. Each names its input as surely as a
    // symbol would.
    void states_of_known_values(const std::vector<FreeNumber>& numbers,
                                const std::vector<const pack::InputSpec*>& inputs, PairAssignment& assignment) {
        const auto dim_of = [&](std::size_t r) -> std::optional<units::Dim> {
            const FreeNumber& number = numbers[r];
            if (!number.unit || number.percent || number.unreadable || is_dimensionless(number.unit->unit.dim))
                return std::nullopt;
            return number.unit->unit.dim;
        };
        // The open column of `state`, when its kind is `dim`.
        const auto open_column = [&](const pack::InputSpec* state,
                                     const units::Dim& dim) -> std::optional<std::size_t> {
            if (!state) return std::nullopt;
            const std::optional<units::Dim> d = kind_dim(*state);
            if (!d || !dims_equal(*d, dim)) return std::nullopt;
            for (std::size_t c : assignment.open_columns)
                if (inputs[c] == state) return c;
            return std::nullopt;
        };
        // The input whose value ends right before `at`: a pair of this
        // assignment or a value placed before it, and sure.
        const auto value_before = [&](std::size_t at) -> const pack::InputSpec* {
            const auto ends_before = [&](std::size_t position) {
                const std::optional<UnitReading> unit = read_unit_text(tokens_, position);
                return unit && position + 1 + unit->count == at;
            };
            for (const auto& [r, c] : assignment.pairs)
                if (ends_before(numbers[r].position)) return inputs[c];
            for (const PlacedValue& placed : placed_)
                if (!unsure_.contains(placed.symbol) && tokens_[placed.position].kind == TokenKind::Number &&
                    ends_before(placed.position))
                    return input_of(placed.symbol);
            return nullptr;
        };
        const auto pair = [&](std::size_t r, std::size_t c) {
            assignment.pairs.emplace_back(r, c);
            std::erase(assignment.open_columns, c);
            std::erase(assignment.open_rows, r);
        };
        const std::vector<std::size_t> rows = assignment.open_rows;
        std::vector<std::size_t> asked;
        for (std::size_t r : rows) {
            const std::size_t at = numbers[r].position;
            const std::optional<units::Dim> dim = dim_of(r);
            if (!dim || at < 2 || tokens_[at - 1].lower != "at") continue;
            if (const pack::InputSpec* known = value_before(at - 1)) {
                if (const std::optional<std::size_t> c = open_column(state_in_meaning(known->meaning), *dim))
                    pair(r, *c);
                continue;
            }
            asked.push_back(r);
        }
        if (asked.size() != 1 || procedure_.outputs.size() != 1) return;
        const std::size_t r = asked.front();
        const auto [start, end] = question_span(asked_tokens_);
        if (numbers[r].position < start || numbers[r].position >= end) return;
        const units::Dim dim = *dim_of(r);
        if (std::any_of(assignment.open_rows.begin(), assignment.open_rows.end(), [&](std::size_t other) {
                const std::optional<units::Dim> d = dim_of(other);
                return other != r && (!d || dims_equal(*d, dim));
            }))
            return;
        if (const std::optional<std::size_t> c = open_column(state_in_meaning(procedure_.outputs.front().meaning), dim))
            pair(r, *c);
    }

    // "A 2000 kg batch (cp 3.5 kJ/(kg K)) at 25 °C is heated by steam at
    // 140 °C ... to 130 °C": a temperature written with the amount of the
    // charge ("<mass> of water at 20 °C") is the state the charge is in when
    // the question begins, so the one input of its kind still open, when it
    // is the initial temperature, is that value. Only with every other input
    // of the kind placed by its own words and no word by the value naming
    // any input: a value said of something else ("inlet at", "ambient at")
    // stands after no amount and stays over. "Heats 1000 kg of water
    // (cp ...) from 20 °C" says the same with "from": the charge leaves that
    // state as the heating goes on. A "from" that opens a range ("from 20 to
    // 80 °C") is read with the range's end, not here.
    void start_of_stated_amount(const std::vector<FreeNumber>& numbers,
                                const std::vector<const pack::InputSpec*>& inputs,
                                const std::vector<std::vector<float>>& scores, PairAssignment& assignment) {
        if (assignment.open_rows.size() != 1) return;
        const std::size_t r = assignment.open_rows.front();
        const FreeNumber& number = numbers[r];
        if (!number.unit || number.percent || number.unreadable || !is_temperature(number.unit->unit.dim)) return;
        const units::Dim dim = number.unit->unit.dim;
        const auto of_dim = [&](const pack::InputSpec& input) {
            const std::optional<units::Dim> d = kind_dim(input);
            return d && dims_equal(*d, dim);
        };
        if (std::any_of(scores[r].begin(), scores[r].end(), [](float s) { return !(s == 0.0f); }) &&
            !words_after_lead_to_placed(numbers, inputs, assignment, r, of_dim))
            return;
        std::optional<std::size_t> open;
        for (std::size_t c : assignment.open_columns) {
            if (!of_dim(*inputs[c])) continue;
            if (open) return;
            open = c;
        }
        if (!open || !content_word_set(inputs[*open]->meaning).contains("initial")) return;
        // Every other input of the kind is filled.
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (!of_dim(input) || &input == inputs[*open] || values_.contains(input.symbol)) continue;
            if (std::none_of(assignment.pairs.begin(), assignment.pairs.end(),
                             [&](const auto& pair) { return inputs[pair.second] == &input; }))
                return;
        }
        // The capability takes one mass: the amount the value is written with.
        units::Dim mass;
        mass.exponents[units::Dim::mass] = units::Rational{1, 1};
        const auto of_mass = [&](const units::Dim& d) { return dims_equal(d, mass); };
        if (std::count_if(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& input) {
                const std::optional<units::Dim> d = kind_dim(input);
                return d && of_mass(*d);
            }) != 1)
            return;
        const std::size_t i = number.position;
        if (i < 3 || !tokens_[i].space_before) return;
        const bool from = tokens_[i - 1].lower == "from";
        if (tokens_[i - 1].lower != "at" && !from) return;
        if (from) {
            const std::size_t next = i + 1 + number.trailing;
            if (next < tokens_.size() &&
                (tokens_[next].lower == "to" || tokens_[next].lower == "until" || tokens_[next].lower == "till" ||
                 (tokens_[next].kind == TokenKind::Punct && (tokens_[next].text == "-" || tokens_[next].text == "–"))))
                return;
        }
        const auto take = [&] {
            assignment.pairs.emplace_back(r, *open);
            std::erase(assignment.open_columns, *open);
            assignment.open_rows.clear();
        };
        // "It starts at 20 °C": the verb says as much as the amount does.
        static constexpr std::array<std::string_view, 6> starting = {"starts", "starting", "started",
                                                                     "begins", "beginning", "initially"};
        if (!from && is_one_word_of(tokens_[i - 2].lower, starting)) return take();
        // Back from "at" over at most three words (and one bracket) to the
        // amount: "1000 kg of water at", "a 2000 kg batch (cp ...) at". A
        // value placed by its own label between two commas ("1000 kg of
        // water, cp = 4180 J/(kg K), at 20 °C") is a property of the same
        // charge and is passed over; a comma before words of its own
        // ("1000 kg of water, steam at 120 °C") starts another thing.
        std::size_t words = 0;
        for (std::size_t k = i - 1; k-- > 0;) {
            const QuestionToken& t = tokens_[k];
            if (t.kind == TokenKind::Punct && t.text == "," && k > 0) {
                std::size_t j = k;
                while (j > 0 && (used_[j - 1] || unit_text_[j - 1]) &&
                       !(tokens_[j - 1].kind == TokenKind::Punct && tokens_[j - 1].text == ","))
                    --j;
                if (j == k || j == 0 || tokens_[j - 1].kind != TokenKind::Punct || tokens_[j - 1].text != ",") return;
                k = j - 1;
                continue;
            }
            if (t.text == ")") {
                std::size_t depth = 1;
                while (k > 0 && depth > 0) {
                    --k;
                    if (tokens_[k].text == ")") ++depth;
                    else if (tokens_[k].text == "(") --depth;
                }
                if (depth > 0) return;
                continue;
            }
            if (t.kind == TokenKind::Word) {
                if (unit_text_[k]) continue;
                if (++words > 3) return;
                continue;
            }
            if (t.kind != TokenKind::Number) return;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, k);
            if (!unit || !of_mass(unit->unit.dim) || k + 1 + unit->count > i - 1) return;
            return take();
        }
    }

    // "1000 kg of water at 20 °C with steam at 120 °C", "... at 20 °C is
    // heated by steam condensing at 120 °C": the words after a value that
    // run on, within its sentence, to the next value of its kind, placed on
    // another input, are that value's words, not this one's. Whether the
    // value's words before it name no input and those after it are such
    // words. A word that sets one temperature against another ("20 K below
    // the steam at 120 °C") keeps them this value's.
    template <typename OfDim>
    bool words_after_lead_to_placed(const std::vector<FreeNumber>& numbers,
                                    const std::vector<const pack::InputSpec*>& inputs,
                                    const PairAssignment& assignment, std::size_t r, const OfDim& of_dim) const {
        static constexpr std::array<std::string_view, 22> relating = {
            "below",  "above",  "under", "over",   "than",  "hotter",   "colder",   "warmer",
            "cooler", "higher", "lower", "less",   "more",  "rise",     "drop",     "difference",
            "approach", "short", "within", "beyond", "until", "reach"};
        const FreeNumber& number = numbers[r];
        const std::size_t i = number.position;
        const std::vector<ContextWord> before = context_words(tokens_, i + 1 + number.trailing, i, number.trailing);
        for (const pack::InputSpec* input : inputs)
            if (!(match_score(before, input_label_words(*input), index_.term_weights) == 0.0f)) return false;
        std::size_t words = 0;
        for (std::size_t k = i + 1 + number.trailing; k < tokens_.size(); ++k) {
            const QuestionToken& t = tokens_[k];
            if (t.kind == TokenKind::Word) {
                if (unit_text_[k] || is_one_word_of(t.lower, relating) || ++words > 10) return false;
                continue;
            }
            if (t.kind != TokenKind::Number) return false;
            for (const auto& [row, c] : assignment.pairs)
                if (numbers[row].position == k) return of_dim(*inputs[c]);
            return false;
        }
        return false;
    }

    // "water at 20 °C (vapour pressure 2.339 kPa)", "p_v = 2.339 kPa at
    // 20 °C": where no input is a temperature, the liquid's one temperature
    // is why its stated vapour pressure has its value, and says nothing the
    // vapour pressure does not. Only the one temperature of the question,
    // said of the liquid or of the vapour pressure itself and not where the
    // result is asked: a second temperature ("pumped at 60 °C") or one asked
    // at may be another state than the vapour pressure's.
    bool temperature_behind_vapour_pressure(const FreeNumber& number) const {
        static constexpr std::array<std::string_view, 5> liquids = {"water", "liquid", "oil", "brine", "fluid"};
        const std::size_t i = number.position;
        if (i < 2 || !number.unit || number.percent || number.unreadable || !is_temperature(number.unit->unit.dim))
            return false;
        const pack::InputSpec* vapour = nullptr;
        for (const pack::InputSpec& input : procedure_.inputs) {
            const std::optional<units::Dim> d = kind_dim(input);
            if (d && is_temperature(*d)) return false;
            const WordSet meaning = content_word_set(input.meaning);
            if (meaning.contains(normalize_word("vapour")) || meaning.contains(normalize_word("vapor"))) vapour = &input;
        }
        if (!vapour || !values_.contains(vapour->symbol) || unsure_.contains(vapour->symbol)) return false;
        const auto [start, end] = question_span(asked_tokens_);
        if (i >= start && i < end) return false;
        for (std::size_t k = 0; k < tokens_.size(); ++k) {
            if (k == i || tokens_[k].kind != TokenKind::Number) continue;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, k);
            if (unit && is_temperature(unit->unit.dim)) return false;
        }
        const QuestionToken& before = tokens_[i - 1];
        if (before.kind == TokenKind::Word && is_one_word_of(before.lower, liquids)) return true;
        if (before.lower != "at") return false;
        if (is_one_word_of(tokens_[i - 2].lower, liquids)) return true;
        // "p_v = 2.339 kPa at 20 °C": right after the vapour pressure's unit.
        const auto placed = std::find_if(placed_.begin(), placed_.end(),
                                         [&](const PlacedValue& p) { return p.symbol == vapour->symbol; });
        if (placed == placed_.end() || tokens_[placed->position].kind != TokenKind::Number) return false;
        const std::optional<UnitReading> own = read_unit_text(tokens_, placed->position);
        return own && placed->position + 1 + own->count == i - 1;
    }

    // "air (1.2 kg/m3)": a value in brackets after a gas is the gas's, never
    // what an input of a liquid's (a pump's liquid density) takes.
    bool gas_before_bracket_for_liquid(const FreeNumber& number, const pack::InputSpec& input) const {
        static constexpr std::array<std::string_view, 14> gases = {
            "air",    "gas",     "vapour", "vapor", "steam", "nitrogen", "oxygen",
            "helium", "hydrogen", "argon", "methane", "n2",   "o2",       "co2"};
        const std::size_t i = number.position;
        if (i < 2 || tokens_[i - 1].text != "(") return false;
        if (!content_word_set(input.meaning).contains(normalize_word("liquid"))) return false;
        return is_one_word_of(tokens_[i - 2].lower, gases);
    }

    // Whether the question writes a number with commas read as marks
    // ("568,7"): its values rest on a guess at what the comma is.
    bool comma_decimals() const {
        return std::any_of(tokens_.begin(), tokens_.end(), [](const QuestionToken& t) { return t.commas_read; });
    }

    // ---- choices and the closing pass

    // "(log10, mmHg, °C)", "P in mmHg and T in degC": a choice declared as a
    // pair of units ("mmHg_degC") is written when each of its units is
    // written apart from any stated value, as the same unit (°C is degC, K is
    // not). A pair that is not a choice reads no choice, and two pairs read
    // two, which stay in doubt.
    static std::optional<std::pair<units::Unit, units::Unit>> unit_pair(std::string_view choice) {
        const std::size_t cut = choice.find('_');
        if (cut == std::string_view::npos || choice.find('_', cut + 1) != std::string_view::npos) return std::nullopt;
        const auto first = units::parse_unit(choice.substr(0, cut));
        const auto second = units::parse_unit(choice.substr(cut + 1));
        if (!first || !second || dims_equal(first->dim, second->dim)) return std::nullopt;
        return std::pair{*first, *second};
    }

    static bool same_unit(const units::Unit& a, const units::Unit& b) {
        return dims_equal(a.dim, b.dim) && a.factor == b.factor && a.offset == b.offset;
    }

    bool unit_pair_written(std::string_view choice) const {
        const auto pair = unit_pair(choice);
        if (!pair) return false;
        // Rows of coefficients for several substances are read in the one
        // convention the question names for them: a row taken from a table
        // of another convention would show in its C (check_antoine_offsets).
        // "(log10, °C) ... What is P in kPa?": the unit the result is asked
        // in names no convention, unless the pair's other unit is said right
        // with it ("P in mmHg, T in degC"), where the first "in" may read as
        // the asked one.
        const std::size_t asked = asked_unit_ ? asked_unit_->first + 1 : tokens_.size();
        const auto said_with_pair = [&] {
            for (std::size_t k = asked > 4 ? asked - 4 : 1; k <= asked + 4 && k < tokens_.size(); ++k)
                if (const std::optional<units::Unit> other = loose_unit_at(k);
                    k != asked && other && !dims_equal(other->dim, asked_unit_->second.unit.dim) &&
                    (same_unit(*other, pair->first) || same_unit(*other, pair->second)))
                    return true;
            return false;
        };
        const auto written = [&](const units::Unit& unit) {
            for (std::size_t i = 1; i < tokens_.size(); ++i)
                if (const std::optional<units::Unit> loose = loose_unit_at(i);
                    loose && same_unit(*loose, unit) && (i != asked || said_with_pair()))
                    return true;
            return false;
        };
        return (written(pair->first) && written(pair->second)) || slashed_pair_written(*pair);
    }

    // The unit written at `i` apart from any stated value, as a word of its
    // own.
    std::optional<units::Unit> loose_unit_at(std::size_t i) const {
        if (i == 0 || quantity_unit_[i] || assigned_symbol(i) || tokens_[i].kind == TokenKind::Number)
            return std::nullopt;
        const std::optional<UnitReading> reading = read_unit_text(tokens_, i - 1);
        if (!reading) return std::nullopt;
        // "mmHg °C" side by side, with nothing between but a space, may be
        // one unit or a run of words; only a unit set apart is read.
        const std::size_t after = i + reading->count;
        if (after < tokens_.size() && tokens_[after].space_before && tokens_[after].kind != TokenKind::Number &&
            read_unit_text(tokens_, after - 1))
            return std::nullopt;
        return reading->unit;
    }

    // "Antoine log10 mmHg/°C": the pair written as one slashed unit, with no
    // value before it (after a value, "5 mmHg/°C" is a slope), names the
    // convention as the two units written apart do.
    bool slashed_pair_written(const std::pair<units::Unit, units::Unit>& pair) const {
        for (std::size_t i = 1; i + 1 < tokens_.size(); ++i)
            if (slashed_pair_at(i, pair)) return true;
        return false;
    }

    bool slashed_pair_at(std::size_t i, const std::pair<units::Unit, units::Unit>& pair) const {
        const auto unit_at = [&](std::size_t from, std::size_t end) -> std::optional<units::Unit> {
            std::string text;
            for (std::size_t k = from; k < end; ++k) text += tokens_[k].text;
            if (text.empty()) return std::nullopt;
            const auto unit = units::parse_unit(text);
            return unit ? std::optional<units::Unit>(*unit) : std::nullopt;
        };
        if (i == 0 || i + 1 >= tokens_.size() || tokens_[i].text != "/" || tokens_[i].space_before ||
            tokens_[i + 1].space_before)
            return false;
        std::size_t start = i;
        while (start > 0 && (start == i || !tokens_[start].space_before) && tokens_[start - 1].kind == TokenKind::Word)
            --start;
        if (start == i || (start > 0 && tokens_[start - 1].kind == TokenKind::Number)) return false;
        std::size_t end = i + 1;
        while (end < tokens_.size() && (end == i + 1 || !tokens_[end].space_before) &&
               tokens_[end].kind != TokenKind::Number &&
               (tokens_[end].kind != TokenKind::Punct || tokens_[end].text == "°"))
            ++end;
        if (end < tokens_.size() && !tokens_[end].space_before && tokens_[end].text == "/") return false;
        for (std::size_t k = start; k < end; ++k)
            if (quantity_unit_[k] || assigned_symbol(k)) return false;
        const auto first = unit_at(start, i);
        const auto second = unit_at(i + 1, end);
        return first && second && same_unit(*first, pair.first) && same_unit(*second, pair.second);
    }

    // The pairs of units that the read choices hold.
    std::vector<std::pair<units::Unit, units::Unit>> chosen_unit_pairs() const {
        std::vector<std::pair<units::Unit, units::Unit>> pairs;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "choice") continue;
            const auto it = values_.find(input.symbol);
            if (it == values_.end()) continue;
            const auto* chosen = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!chosen) continue;
            if (auto pair = unit_pair(chosen->value)) pairs.push_back(std::move(*pair));
        }
        return pairs;
    }

    // Whether the slash at `i` joins the pair of units a read choice holds.
    bool slash_of_chosen_pair(std::size_t i) const {
        const auto pairs = chosen_unit_pairs();
        return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return slashed_pair_at(i, pair); });
    }

    // Whether `unit` is one of the pair of units a read choice holds.
    bool unit_of_chosen_pair(const units::Unit& unit) const {
        const auto pairs = chosen_unit_pairs();
        return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
            return same_unit(pair.first, unit) || same_unit(pair.second, unit);
        });
    }

    bool choice_written(std::string_view choice, std::span<const std::string> words_written) const {
        // A choice written whole, as declared ("mmHg_degC").
        const std::string whole = py::lower_text(choice);
        // A unit's case is part of it: "mPa" is no "MPa".
        const auto as_unit = units::parse_unit(choice);
        bool other_unit = false;
        std::set<std::size_t> other_units = units_of_unsure_lists();
        other_units.merge(scaled_units());
        for (std::size_t i = 0; i < tokens_.size(); ++i)
            if (tokens_[i].kind == TokenKind::Word && !quantity_unit_[i] && !assigned_symbol(i) &&
                !other_units.contains(i) && !expression_word(i) && tokens_[i].lower == whole) {
                const auto written = units::parse_unit(tokens_[i].text);
                if (as_unit && written && written->factor != as_unit->factor) other_unit = true;
                else return true;
            }
        if (other_unit) return false;
        if (unit_pair_written(choice)) return true;
        const std::vector<std::string> words = name_words(choice);
        if (words.empty() || words.size() > words_written.size()) return false;
        for (std::size_t start = 0; start + words.size() <= words_written.size(); ++start)
            if (std::equal(words.begin(), words.end(), words_written.begin() + static_cast<std::ptrdiff_t>(start)))
                return true;
        return false;
    }

    // The s of a transfer function written as an expression is its
    // variable, never a choice of seconds. Beside such an expression, a unit
    // right after a number ("a dead time of 2 min") is that number's, not
    // the unit the expression's lags are counted in.
    bool expression_word(std::size_t i) const {
        if (expression_tokens_.empty()) return false;
        return expression_tokens_.contains(i) || (i > 0 && tokens_[i - 1].kind == TokenKind::Number);
    }

    // A word that a value is assigned to ("h = 10 m") is a symbol, not a
    // written choice.
    bool assigned_symbol(std::size_t i) const { return assigned_at(tokens_, i); }

    // The question's word pieces, with an empty word in place of each piece
    // of a unit that a placed quantity took, so that "P = 1.5 MPa" does not
    // choose MPa as the unit of other values.
    // "vapour pressures [3.2, 1.1] bar" left out of Tc: the unit typed after
    // a list is that list's unit. A list left out of the form as another
    // quantity, on an input that takes no unit choice, chooses no unit for
    // the lists that are read; the positions of such units. Left out of an
    // input read in a choice ("flowing pressures" for the static ones),
    // its unit is still that of the quantity the choice serves.
    std::set<std::size_t> units_of_unsure_lists() const {
        std::set<std::size_t> out;
        for (const auto& [symbol, last] : list_end_) {
            if (!unsure_.contains(symbol) || last >= tokens_.size() || tokens_[last].kind != TokenKind::List) continue;
            bool chooses = false;
            for (const pack::InputSpec& spec : procedure_.inputs)
                if (spec.symbol == symbol)
                    for (const pack::InputSpec& choice : procedure_.inputs)
                        if (choice.type == "choice" && spec.meaning.find(choice.symbol) != std::string::npos)
                            chooses = true;
            if (chooses) continue;
            for (std::size_t k = last + 1; k < typed_unit_end(last); ++k) out.insert(k);
        }
        return out;
    }

    // "580.7, 1600 thousand bbl", "5.8, 16 x 10^5 bbl", "580.7, 1600 e3
    // bbl": a scale written between numbers and their unit. Where the scale
    // that starts at `at` ends, else `at`.
    std::size_t scale_end(std::size_t at) const {
        static constexpr std::array<std::string_view, 6> words = {"thousand", "thousands", "million",
                                                                  "millions", "billion",   "billions"};
        const auto text = [&](std::size_t k) -> std::string_view {
            return k < tokens_.size() ? std::string_view(tokens_[k].lower) : std::string_view();
        };
        if (at >= tokens_.size() || at == 0 ||
            (tokens_[at - 1].kind != TokenKind::Number && tokens_[at - 1].kind != TokenKind::List))
            return at;
        if (is_one_word_of(text(at), words)) return at + 1;
        const std::string_view word = text(at);
        if (word.size() >= 2 && word[0] == 'e' &&
            std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return at + 1;
        if ((word == "x" || word == "*" || word == "\u00D7" || word == "\u00B7") && text(at + 1) == "10") {
            std::size_t k = at + 2;
            if (text(k) != "^") return k;
            ++k;
            if (text(k) == "-" || text(k) == "+") ++k;
            return k < tokens_.size() && tokens_[k].kind == TokenKind::Number ? k + 1 : at;
        }
        return at;
    }

    // The positions of units written after a scale ("thousand MMscf"): the
    // unit scaled is none of the capability's choices as it stands.
    std::set<std::size_t> scaled_units() const {
        std::set<std::size_t> out;
        for (std::size_t at = 1; at < tokens_.size(); ++at) {
            const std::size_t end = scale_end(at);
            if (end == at) continue;
            for (std::size_t k = end; k < typed_unit_end(end - 1); ++k) out.insert(k);
        }
        return out;
    }

    // "F 580.7, 1600 thousand bbl", "rates 4.288, 9.265 MMscf/d", "F 5.8,
    // 16, 28, 41 × 10⁵ bbl": the numbers of a list are a thousand or a
    // million times what they stand for in the unit the capability reads
    // them in, by a scale written before the unit, an oilfield prefix (M,
    // MM, k, B) on a unit no choice offers, or a power of ten the last item
    // alone took in. The doubt, else nothing.
    std::optional<std::string> scaled_list(const std::string& symbol, std::size_t last) const {
        if (last >= tokens_.size()) return std::nullopt;
        const std::size_t end = scale_end(last + 1);
        if (end > last + 1)
            return "the list of " + symbol + " is written in '" + written_text(last + 1, typed_unit_end(end - 1)) +
                "', a unit this capability does not take";
        const QuestionToken& item = tokens_[last];
        if (item.kind == TokenKind::Number && item.text.find_first_of("eE") != std::string::npos) {
            bool plain = false;
            for (std::size_t k = last; k > 0 && (tokens_[k - 1].text == "," || tokens_[k - 1].kind == TokenKind::Number);
                 --k)
                if (tokens_[k - 1].kind == TokenKind::Number && tokens_[k - 1].text.find_first_of("eE") == std::string::npos)
                    plain = true;
            if (plain)
                return "the last item of the list of " + symbol + " (" + item.text +
                    ") takes a power of ten the others lack; check the list";
        }
        const std::string typed = unit_typed_after_list(last);
        const std::string_view quantity = std::string_view(typed).substr(0, typed.find('/'));
        static constexpr std::array<std::string_view, 4> prefixes = {"MM", "M", "k", "B"};
        static constexpr std::array<std::string_view, 9> bases = {"bbl", "rb", "stb", "STB", "scf",
                                                                  "m3",  "m^3", "sm3", "ft3"};
        const bool prefixed = std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view prefix) {
            return quantity.starts_with(prefix) && is_one_word_of(quantity.substr(prefix.size()), bases);
        });
        if (!prefixed) return std::nullopt;
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (spec.type == "choice")
                for (const std::string& choice : spec.choices)
                    if (typed_unit_is_choice(typed, choice)) return std::nullopt;
        return "the list of " + symbol + " is written in '" + typed + "', a unit this capability does not take";
    }

    std::vector<std::string> choice_words() const {
        std::vector<std::string> words;
        std::set<std::size_t> other_units = units_of_unsure_lists();
        other_units.merge(scaled_units());
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const std::vector<std::string> pieces = word_pieces(tokens_.subspan(i, 1));
            if (!quantity_unit_[i] && !assigned_symbol(i) && !other_units.contains(i) && !expression_word(i)) {
                words.insert(words.end(), pieces.begin(), pieces.end());
                continue;
            }
            words.insert(words.end(), pieces.size(), std::string());
        }
        return words;
    }

    // The end of the unit written right after the list that ends at `last`,
    // as it is typed up to the next space or separator ("Mscf/d", "psia");
    // last + 1 where no word follows the list.
    std::size_t typed_unit_end(std::size_t last) const {
        if (last + 1 >= tokens_.size() || tokens_[last + 1].kind != TokenKind::Word || !tokens_[last + 1].space_before)
            return last + 1;
        std::size_t k = last + 2;
        while (k < tokens_.size() && !tokens_[k].space_before &&
               (tokens_[k].kind != TokenKind::Punct || tokens_[k].text == "/" || tokens_[k].text == "^"))
            ++k;
        return k;
    }

    std::string unit_typed_after_list(std::size_t last) const {
        std::string out;
        for (std::size_t k = last + 1; k < typed_unit_end(last); ++k) out += tokens_[k].text;
        return out;
    }

    // Whether a unit typed after a list is the choice of unit offered for
    // it: the choice itself ("psi"), an absolute pressure marked so ("psia"
    // for psi), or a rate choice "A_per_B" typed "A/B" with the day as "d"
    // ("Mscf/d", "m3/day"). The quantity's word keeps its case ("MMscf" is
    // no "Mscf"); only the time word is read in any case.
    static bool typed_unit_is_choice(std::string_view typed, std::string_view choice) {
        const auto plain = [](std::string_view text) {
            std::string out;
            for (char c : text)
                if (c != '^') out.push_back(c);
            return out;
        };
        if (typed.empty()) return false;
        if (typed == choice || typed_unit_word(typed) == choice) return true;
        const std::size_t per = choice.find("_per_");
        const std::size_t slash = typed.find('/');
        if (per == std::string_view::npos || slash == std::string_view::npos ||
            typed.find('/', slash + 1) != std::string_view::npos)
            return false;
        std::string time = py::lower_text(typed.substr(slash + 1));
        if (time == "d" || time == "days") time = "day";
        return plain(typed.substr(0, slash)) == plain(choice.substr(0, per)) &&
            time == py::lower_text(choice.substr(per + 5));
    }

    // Whether a meaning names the symbol as a word of its own: "in gp_unit"
    // names gp_unit, not the p_unit it ends with.
    static bool meaning_names_symbol(std::string_view meaning, std::string_view symbol) {
        const auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
        for (std::size_t at = meaning.find(symbol); at != std::string_view::npos; at = meaning.find(symbol, at + 1)) {
            const std::size_t after = at + symbol.size();
            if ((at == 0 || !part(meaning[at - 1])) && (after == meaning.size() || !part(meaning[after]))) return true;
        }
        return false;
    }

    // The choice of unit that the units typed after the lists read in it
    // name ("q = [...] Mscf/d" with q "in q_unit"): one choice, named after
    // every such list that has a unit, else none.
    const std::string* choice_after_lists(const pack::InputSpec& choice_input) const {
        const std::string* found = nullptr;
        for (const auto& [symbol, last] : list_end_) {
            const pack::InputSpec* input = nullptr;
            for (const pack::InputSpec& spec : procedure_.inputs)
                if (spec.symbol == symbol) input = &spec;
            if (!input || !meaning_names_symbol(input->meaning, choice_input.symbol)) continue;
            const std::string typed = unit_typed_after_list(last);
            if (typed.empty()) continue;
            const std::string* named = nullptr;
            for (const std::string& choice : choice_input.choices)
                if (typed_unit_is_choice(typed, choice)) named = &choice;
            if (!named || (found && *found != *named)) return nullptr;
            found = named;
        }
        return found;
    }

    void read_choices() {
        const std::vector<std::string> words_written = choice_words();
        std::vector<const pack::InputSpec*> inputs;
        std::span<const pack::InputSpec> rest = procedure_.inputs;
        while (const pack::InputSpec* input = next_choice_input(rest, values_)) inputs.push_back(input);
        for (const pack::InputSpec* input : inputs) {
            std::vector<const std::string*> written;
            for (const std::string& choice : input->choices)
                if (choice_written(choice, words_written)) written.push_back(&choice);
            // "q = [...] Mscf/d": the unit typed after the lists read in the
            // choice names it, where no word chose it.
            if (written.empty())
                if (const std::string* typed = choice_after_lists(*input)) {
                    written.push_back(typed);
                    for (const auto& [symbol, last] : list_end_)
                        if (typed_unit_is_choice(unit_typed_after_list(last), *typed))
                            for (std::size_t k = last + 1; k < typed_unit_end(last); ++k) chosen_unit_at_.insert(k);
                }
            if (written.size() == 1)
                values_.insert_or_assign(input->symbol, engine::InputValue{engine::InputValue::Str{*written.front()}});
            else if (written.size() > 1) doubt("several values of " + input->symbol + " are written");
        }
    }

    // The Antoine coefficients C the question gives: the input C, or the
    // third item of each row of an input of rows (A, B, C).
    std::vector<double> antoine_offsets() const {
        std::vector<double> out;
        for (const pack::InputSpec& input : procedure_.inputs) {
            const auto it = values_.find(input.symbol);
            if (it == values_.end() || unsure_.contains(input.symbol)) continue;
            if (input.meaning == "Antoine coefficient C") {
                if (const std::optional<double> c = placed_number(input.symbol)) out.push_back(*c);
                continue;
            }
            if (input.meaning.find("row (A, B, C)") == std::string::npos) continue;
            const auto* rows = std::get_if<engine::InputValue::Json>(&it->second.value);
            if (!rows || !rows->value.is_array()) continue;
            for (const json::Value& row : rows->value.items())
                if (row.is_array() && row.size() == 3 && row.items()[2].is_number())
                    out.push_back(row.items()[2].as_double());
        }
        return out;
    }

    // "ant = [[6.9, 1211, 220.8], ...], log10, mmHg and K": Antoine's C
    // shifts the temperature of the convention. Counted in kelvin, the
    // shift of every tabulated set lies between some -150 K (heavy
    // liquids) and a few kelvin above zero (hydrogen): C near 220 in a °C
    // set, near -50 in a kelvin one. A C outside that for the temperature
    // unit read is a set written for another unit, or not the one meant,
    // so the read convention stays unsure.
    void check_antoine_offsets() {
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "choice" || unsure_.contains(input.symbol)) continue;
            const auto it = values_.find(input.symbol);
            if (it == values_.end()) continue;
            const auto* chosen = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!chosen) continue;
            const auto pair = unit_pair(chosen->value);
            if (!pair || !is_temperature(pair->second.dim)) continue;
            for (const double c : antoine_offsets()) {
                const double shift = c - pair->second.offset;
                if (shift >= -150.0 && shift <= 20.0) continue;
                doubt_value(input.symbol, "the Antoine coefficient C = " + num::format_significant(c, 6) +
                                              " does not fit temperatures in " +
                                              chosen->value.substr(chosen->value.find('_') + 1) +
                                              "; check the convention");
                break;
            }
        }
    }

    // "PID minus the D term", "a PID with its derivative action disabled",
    // "a PI with derivative action added": words beside a named controller
    // type that take an action from it or give it one leave another type
    // than the one written, and tuning the written one answers another
    // question. The type they leave is read where the choice holds it and
    // every change is said plainly; otherwise the choice is in doubt.
    void read_changed_controller() {
        const auto is_type = [](const std::string& c) {
            const std::string upper = py::upper_text(c);
            return upper == "PI" || upper == "PD" || upper == "PID";
        };
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "choice" || std::count_if(input.choices.begin(), input.choices.end(), is_type) < 2)
                continue;
            const auto it = values_.find(input.symbol);
            if (it == values_.end()) continue;
            const auto* chosen = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!chosen) continue;
            const std::string named = py::upper_text(chosen->value);
            for (std::size_t k = 0; k < tokens_.size(); ++k) {
                if (controller_type_at(tokens_, k) != named) continue;
                const ControllerChange change = controller_change(tokens_, k);
                if (change.left == named) continue;
                const auto listed = std::find_if(input.choices.begin(), input.choices.end(),
                                                 [&](const std::string& c) { return py::upper_text(c) == change.left; });
                // "controller = PID, D action switched off": the value given
                // and the words beside it say two types.
                if (listed != input.choices.end() && !change.unclear && !(k > 0 && tokens_[k - 1].text == "=")) {
                    values_.insert_or_assign(input.symbol, engine::InputValue{engine::InputValue::Str{*listed}});
                    break;
                }
                const auto action_names = [](std::string_view actions) {
                    std::string names;
                    for (std::size_t a = 0; a < actions.size(); ++a)
                        names += std::string(a == 0 ? "" : " and ") + (actions[a] == 'I' ? "integral" : "derivative");
                    return names;
                };
                std::string said = "the question";
                if (!change.removed.empty())
                    said += " removes the " + action_names(change.removed) + " action from the named " + named;
                if (!change.removed.empty() && !change.added.empty()) said += " and";
                if (!change.added.empty())
                    said += " adds the " + action_names(change.added) + " action" +
                        (change.removed.empty() ? " to the named " + named : "");
                if (listed == input.choices.end())
                    said += ", which leaves a " + change.left + ", not one of the choices of " + input.symbol;
                doubt_value(input.symbol, said);
                break;
            }
        }
    }

    // "Methane CH4 is burned with 15% excess air": a formula written in the
    // prose, or a name that stands for one formula, is the value of the one
    // input that takes a formula, as a choice word is its input's. A formula
    // of a result ("the CO2 mole fraction", "O2 in the flue gas") names what
    // is asked, not the input; two different substances leave it a guess.
    // "saturated liquid feed", "the feed is saturated vapour", "burned with
    // the stoichiometric air": a case to which the input's meaning gives a
    // value ("q: 1 saturated liquid, 0 saturated vapour", "(0 =
    // stoichiometric)"), said beside a word of that meaning, is the value.
    // Only where its clause writes no number ("120 % of the stoichiometric
    // air" is a value of its own) and no other case of the input is said.
    void read_labelled_cases() {
        const auto ends_clause = [](const QuestionToken& t) {
            return t.kind == TokenKind::Punct &&
                (t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" || t.text == ":");
        };
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (!is_number_type(input.type) || values_.contains(input.symbol)) continue;
            const Tokens meaning = tokenize(input.meaning);
            std::vector<std::pair<double, std::vector<std::string>>> cases;
            WordSet case_words;
            for (std::size_t k = 0; k < meaning.size(); ++k) {
                if (meaning[k].kind != TokenKind::Number) continue;
                const bool bound = k > 0 && (meaning[k - 1].text == ">" || meaning[k - 1].text == "<");
                std::size_t j = k + 1;
                if (j < meaning.size() && (meaning[j].text == "=" || meaning[j].text == ":")) ++j;
                std::vector<std::string> words;
                for (; j < meaning.size() && meaning[j].kind == TokenKind::Word; ++j) {
                    words.push_back(normalize_word(meaning[j].lower));
                    case_words.insert(words.back());
                }
                // A case must close where its words do: a number inside a
                // formula or a range names none.
                if (bound || words.empty() ||
                    (j < meaning.size() && meaning[j].text != "," && meaning[j].text != ")" && meaning[j].text != ";"))
                    continue;
                cases.emplace_back(meaning[k].number, std::move(words));
            }
            if (cases.empty()) continue;
            WordSet own;
            for (const std::string& word : word_set(input.meaning))
                if (!case_words.contains(word) && unicode::length(word) >= 3) own.insert(word);
            std::vector<double> said;
            for (const auto& [value, words] : cases) {
                for (std::size_t i = 0; i + words.size() <= tokens_.size(); ++i) {
                    bool match = true;
                    for (std::size_t w = 0; w < words.size() && match; ++w)
                        match = tokens_[i + w].kind == TokenKind::Word &&
                            normalize_word(tokens_[i + w].lower) == words[w];
                    if (!match) continue;
                    std::size_t from = i;
                    while (from > 0 && !ends_clause(tokens_[from - 1])) --from;
                    std::size_t to = i + words.size();
                    while (to < tokens_.size() && !ends_clause(tokens_[to])) ++to;
                    bool numbered = false;
                    bool beside = false;
                    // "saturated liquid feed with zF = 0.5": a number written
                    // under another input's own symbol is that input's value,
                    // not a value of this case.
                    const auto of_other_input = [&](std::size_t k) {
                        if (k < 2 || (tokens_[k - 1].text != "=" && tokens_[k - 1].text != ":")) return false;
                        const std::string& symbol = tokens_[k - 2].text;
                        return symbol != input.symbol &&
                            std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(),
                                        [&](const pack::InputSpec& other) { return other.symbol == symbol; });
                    };
                    // "stoichiometric air at 300 K": a number with a unit of
                    // another dimension than the input's is a value of
                    // something else, not a share of this case.
                    const auto of_other_dimension = [&](std::size_t k) {
                        if (tokens_[k].kind != TokenKind::Number || kind_dim(input)) return false;
                        const std::optional<UnitReading> unit = read_unit_text(tokens_, k);
                        return unit && !is_dimensionless(unit->unit.dim);
                    };
                    for (std::size_t k = from; k < to; ++k) {
                        if ((tokens_[k].kind == TokenKind::Number || tokens_[k].kind == TokenKind::List) &&
                            !of_other_input(k) && !of_other_dimension(k))
                            numbered = true;
                        const bool near = k + 3 >= i && k < i + words.size() + 3 && (k < i || k >= i + words.size());
                        if (near && tokens_[k].kind == TokenKind::Word && own.contains(normalize_word(tokens_[k].lower)))
                            beside = true;
                    }
                    if (beside && !numbered) said.push_back(value);
                    else said.push_back(std::nan(""));
                }
            }
            if (said.empty() || std::any_of(said.begin(), said.end(), [&](double x) { return !(x == said.front()); }))
                continue;
            if (input.type == "integer")
                values_.insert_or_assign(input.symbol, engine::InputValue::Int{static_cast<long long>(said.front())});
            else values_.insert_or_assign(input.symbol, engine::InputValue::Float{said.front()});
        }
    }

    void read_formula_words() {
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "text" || values_.contains(input.symbol) ||
                py::lower_text(input.meaning).find("formula") == std::string::npos)
                continue;
            WordSet results;
            for (const pack::OutputSpec& output : procedure_.outputs) {
                for (const QuestionToken& t : tokenize(output.meaning)) results.insert(t.text);
                for (const QuestionToken& t : tokenize(output.symbol)) results.insert(t.text);
            }
            std::vector<std::string> written;
            for (std::size_t i = 0; i < tokens_.size(); ++i) {
                const QuestionToken& token = tokens_[i];
                if (token.kind != TokenKind::Word || used_[i] || unit_text_[i]) continue;
                const std::optional<std::string_view> named = formula_of_name(token.lower);
                // Counts make a word a formula: "CO" or "PI" alone may be a
                // word or a symbol.
                const bool counted = std::any_of(token.text.begin(), token.text.end(), [](char ch) {
                    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
                });
                const std::string formula = named ? std::string(*named)
                    : formula_shaped(token.text) && counted ? token.text
                                                            : std::string();
                if (formula.empty() || results.contains(formula)) continue;
                if (std::find(written.begin(), written.end(), formula) == written.end()) written.push_back(formula);
            }
            if (written.size() == 1)
                values_.insert_or_assign(input.symbol, engine::InputValue{engine::InputValue::Str{written.front()}});
            else if (written.size() > 1) doubt("several values of " + input.symbol + " are written");
        }
    }

    // "Vapour pressure of benzene", "Z of n-butane": a capability whose
    // inputs are the constants of one pure substance computes its result
    // for whatever substance they are of; the one substance the question
    // names, where it names no other, is whose result is asked, not another
    // result. A capability that holds only for non-polar substances takes
    // only a hydrocarbon or a permanent gas so: of water the result may not hold.
    bool names_the_one_substance(std::string_view word) const {
        static constexpr std::array<std::string_view, 21> non_polar = {
            "methane",  "ethane",    "propane",  "butane",   "pentane",   "hexane",      "heptane",
            "octane",   "isobutane", "benzene",  "toluene",  "xylene",    "cyclohexane", "ethylene",
            "propylene", "styrene",  "nitrogen", "oxygen",   "hydrogen",  "argon",       "helium"};
        static constexpr std::array<std::string_view, 6> polar = {"water",   "methanol", "ethanol",
                                                                  "propanol", "butanol", "acetone"};
        // Other matter, and the words of a mix of several.
        static constexpr std::array<std::string_view, 30> other_matter = {
            "air",     "oil",      "steam",    "brine",    "ammonia", "phenol",  "chloroform", "acetylene",
            "acetic",  "acid",     "glycol",   "glycerol", "ether",   "carbon",  "dioxide",    "monoxide",
            "mixture", "solution", "blend",    "binary",   "ternary", "solvent", "co2",        "co",
            "h2o",     "ch4",      "nh3",      "n2",       "o2",      "h2"};
        const auto one_of = [](const auto& list, std::string_view w) {
            return std::find(list.begin(), list.end(), w) != list.end();
        };
        // "n-butane", "iso-octane": the isomer is still the one substance.
        std::vector<std::string> words = hyphen_pieces(py::lower_text(word));
        if (words.size() == 2 && (words[0] == "n" || words[0] == "i" || words[0] == "iso")) words.erase(words.begin());
        if (words.size() != 1) return false;
        const std::string name = normalize_word(words[0]);
        if (!one_of(non_polar, name) && !one_of(polar, name)) return false;
        if (!computes_for_stated_constants()) return false;
        for (const std::string& assumption : procedure_.assumptions)
            if (py::lower_text(assumption).find("polar") != std::string::npos && !one_of(non_polar, name)) return false;
        if (!constants_are_of(name)) return false;
        // Every substance the question names is this one.
        for (const QuestionToken& token : tokens_) {
            if (token.kind != TokenKind::Word) continue;
            for (const std::string& said : hyphen_pieces(token.lower)) {
                const std::string w = normalize_word(said);
                if (w == name) continue;
                if (one_of(non_polar, w) || one_of(polar, w) || one_of(other_matter, w))
                    return false;
            }
        }
        return true;
    }

    // Constants of one substance and the state the result is at: no
    // list, no choice of a substance, every other input a critical
    // constant, the acentric factor, the boiling point or an Antoine
    // coefficient. A stated value of another quantity ("heat of
    // vaporisation at T_ref") is of a substance the question need not name.
    bool computes_for_stated_constants() const {
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type == "vector" || input.type == "matrix" || input.type == "list") return false;
            for (const std::string& choice : input.choices)
                if (formula_shaped(choice) || is_substance_word(py::lower_text(choice))) return false;
            if (!input.choices.empty()) continue;
            const std::string meaning = py::lower_text(input.meaning);
            if (meaning == "temperature" || meaning == "pressure") continue;
            if (meaning.find("critical") == std::string::npos && meaning.find("acentric") == std::string::npos &&
                meaning.find("antoine") == std::string::npos && meaning != "normal boiling point")
                return false;
        }
        for (const auto& value : values_)
            if (std::holds_alternative<engine::InputValue::Json>(value.second.value)) return false;
        return true;
    }

    // Whether the constants stated are the named substance's: each of its
    // critical temperature, critical pressure, acentric factor and normal
    // boiling point that the question states (the boiling point also as the
    // Antoine coefficients give it at one atmosphere) lies near the known
    // one, and one at least is stated. Constants of another substance
    // ("Tc = 369.8 K" for butane, propane's) would answer for that one.
    bool constants_are_of(const std::string& name) const {
        const auto entry = std::find_if(known_constants.begin(), known_constants.end(),
                                        [&](const KnownConstants& k) { return k.name == name; });
        if (entry == known_constants.end()) return false;
        const std::optional<ConstantsAgreement> agreement = constants_agree(*entry);
        return agreement && agreement->anchored;
    }

    struct KnownConstants {
        std::string_view name;
        double tc, pc, omega, tb; // K, bar, -, K
    };
    // Carbon dioxide has no normal boiling point (it sublimes at 1 atm): its
    // zero there agrees with no stated boiling point.
    static constexpr std::array<KnownConstants, 21> known_constants = {{
        {"methane", 190.6, 45.99, 0.012, 111.7},   {"ethane", 305.3, 48.72, 0.100, 184.6},
        {"propane", 369.8, 42.48, 0.152, 231.1},   {"butane", 425.1, 37.96, 0.200, 272.7},
        {"isobutane", 407.8, 36.40, 0.181, 261.4}, {"pentane", 469.7, 33.70, 0.252, 309.2},
        {"hexane", 507.6, 30.25, 0.301, 341.9},    {"heptane", 540.2, 27.40, 0.350, 371.6},
        {"octane", 568.7, 24.90, 0.399, 398.8},    {"benzene", 562.2, 48.98, 0.210, 353.2},
        {"toluene", 591.8, 41.06, 0.262, 383.8},   {"cyclohexane", 553.6, 40.73, 0.210, 353.9},
        {"ethylene", 282.3, 50.40, 0.087, 169.4},  {"propylene", 365.6, 46.65, 0.140, 225.5},
        {"nitrogen", 126.2, 33.98, 0.038, 77.3},   {"oxygen", 154.6, 50.43, 0.022, 90.2},
        {"water", 647.1, 220.55, 0.345, 373.15},   {"methanol", 512.6, 80.97, 0.564, 337.7},
        {"ethanol", 513.9, 61.48, 0.645, 351.4},   {"acetone", 508.2, 47.01, 0.307, 329.2},
        {"co2", 304.1, 73.77, 0.224, 0.0},
    }};

    // How the stated constants agree with one substance's: none off (else
    // no value), how many were compared (the Antoine coefficients count as
    // two: three numbers that give one boiling point), and whether a
    // temperature was among them (a pressure or an acentric factor alone is
    // shared by too many substances).
    struct ConstantsAgreement {
        int compared = 0;
        bool anchored = false;
    };
    std::optional<ConstantsAgreement> constants_agree(const KnownConstants& entry) const {
        const auto near = [](double value, double truth, double share) { return std::fabs(value - truth) <= share * truth; };
        ConstantsAgreement agreement;
        for (const pack::InputSpec& input : procedure_.inputs) {
            const std::string meaning = py::lower_text(input.meaning);
            if (unsure_.contains(input.symbol) || !values_.contains(input.symbol)) continue;
            if (meaning == "critical temperature" || meaning == "normal boiling point") {
                const std::optional<double> t = kelvin_written(input.symbol);
                if (!t || !near(*t, meaning == "normal boiling point" ? entry.tb : entry.tc, 0.01)) return std::nullopt;
                agreement.anchored = true;
                ++agreement.compared;
            } else if (meaning == "critical pressure") {
                const std::optional<double> p = kelvin_written(input.symbol); // the pressure in Pa
                if (!p || !near(*p, entry.pc * 1e5, 0.03)) return std::nullopt;
                ++agreement.compared;
            } else if (meaning == "acentric factor") {
                const std::optional<double> w = number_value(input.symbol);
                if (!w || std::fabs(*w - entry.omega) > 0.02) return std::nullopt;
                ++agreement.compared;
            }
        }
        if (const std::optional<double> boiling = antoine_boiling_point()) {
            if (!near(*boiling, entry.tb, 0.01)) return std::nullopt;
            agreement.anchored = true;
            agreement.compared += 2;
        }
        return agreement;
    }

    // The value of the input with this whole meaning, where it is read and sure.
    std::optional<double> sure_number_of_meaning(std::string_view meaning) const {
        for (const pack::InputSpec& input : procedure_.inputs)
            if (py::lower_text(input.meaning) == meaning && !unsure_.contains(input.symbol))
                return number_value(input.symbol);
        return std::nullopt;
    }

    // The text chosen for a choice input, or empty.
    std::string chosen_text(const std::string& symbol) const {
        auto it = values_.find(symbol);
        const auto* text = it == values_.end() ? nullptr : std::get_if<engine::InputValue::Str>(&it->second.value);
        return text ? text->value : "";
    }

    // The normal boiling point, in kelvin, that the Antoine coefficients of
    // the question give in their stated convention.
    std::optional<double> antoine_boiling_point() const {
        const std::optional<double> a = sure_number_of_meaning("antoine coefficient a"),
                                    b = sure_number_of_meaning("antoine coefficient b"),
                                    c = sure_number_of_meaning("antoine coefficient c");
        if (!a || !b || !c || unsure_.contains("units") || unsure_.contains("base")) return std::nullopt;
        const std::string units = chosen_text("units"), base = chosen_text("base");
        const std::size_t cut = units.find('_');
        if (cut == std::string::npos || (base != "log10" && base != "ln")) return std::nullopt;
        const auto pressure = units::parse_unit(units.substr(0, cut));
        const auto kelvin = units::parse_unit(units.substr(cut + 1));
        if (!pressure || !kelvin || pressure->factor <= 0.0) return std::nullopt;
        const double log_atmosphere =
            base == "ln" ? std::log(101325.0 / pressure->factor) : std::log10(101325.0 / pressure->factor);
        if (*a <= log_atmosphere) return std::nullopt;
        return (*b / (*a - log_atmosphere) - *c) * kelvin->factor + kelvin->offset;
    }

    // "of methane" where an input holds CH4: the name is that input's
    // value, the substance the computation is of, not another result.
    bool names_read_formula(std::string_view word) const {
        const std::optional<std::string_view> formula = formula_of_name(word);
        if (!formula) return false;
        return std::any_of(values_.begin(), values_.end(), [&](const auto& value) {
            const auto* text = std::get_if<engine::InputValue::Str>(&value.second.value);
            return text && text->value == *formula;
        });
    }

    // "of methane" where the input offers formulas (CH4, C3H8, ...): the
    // name of one formula is that choice. A formula written that it does
    // not offer, or two substances named, leave the input unread.
    void read_formula_names_as_choices() {
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "choice" || input.choices.empty() || values_.contains(input.symbol) ||
                !std::all_of(input.choices.begin(), input.choices.end(),
                             [](const std::string& c) { return formula_shaped(c); }))
                continue;
            const auto offered = [&](std::string_view formula) {
                return std::find(input.choices.begin(), input.choices.end(), formula) != input.choices.end();
            };
            std::vector<std::string> written;
            bool other = false;
            for (std::size_t i = 0; i < tokens_.size(); ++i) {
                const QuestionToken& token = tokens_[i];
                if (token.kind != TokenKind::Word || used_[i] || unit_text_[i]) continue;
                const bool counted = std::any_of(token.text.begin(), token.text.end(), [](char ch) {
                    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
                });
                std::string formula;
                if (const std::optional<std::string_view> named = formula_of_name(token.lower))
                    formula = std::string(*named);
                else if (formula_shaped(token.text) && counted)
                    formula = token.text;
                if (formula.empty()) continue;
                if (!offered(formula)) other = true;
                if (std::find(written.begin(), written.end(), formula) == written.end()) written.push_back(formula);
            }
            if (!other && written.size() == 1)
                values_.insert_or_assign(input.symbol, engine::InputValue{engine::InputValue::Str{written.front()}});
        }
    }

    // The inputs that are the coefficients of one polynomial in T, in the
    // order of their powers: their meanings read "cp coefficient a, J/(mol
    // K)", "cp coefficient b, J/(mol K^2)", ..., each a power of K further.
    // The name the polynomial is written under ("cp"), else nothing.
    std::optional<std::string> polynomial_inputs(std::vector<const pack::InputSpec*>& terms) const {
        std::string name;
        for (const pack::InputSpec& input : procedure_.inputs) {
            const Tokens meaning = tokenize(input.meaning);
            if (meaning.size() < 3 || meaning[1].lower != "coefficient" || meaning[2].text != input.symbol) continue;
            if (!name.empty() && meaning[0].lower != name) return std::nullopt;
            name = meaning[0].lower;
            const std::string power = terms.empty() ? " K)" : " K^" + std::to_string(terms.size() + 1) + ")";
            if (input.meaning.find(power) == std::string::npos) return std::nullopt;
            terms.push_back(&input);
        }
        if (terms.size() < 2) return std::nullopt;
        return name;
    }

    // The power of T written at `k` ("T", "T^2", "T²", "T³"), with the
    // tokens it takes; nothing where no power of T stands there.
    std::optional<std::pair<std::size_t, std::size_t>> power_of_t(std::size_t k) const {
        if (k >= tokens_.size() || tokens_[k].kind != TokenKind::Word) return std::nullopt;
        const std::string& text = tokens_[k].text;
        if (text == "T\u00B2") return std::pair<std::size_t, std::size_t>{2, 1};
        if (text == "T\u00B3") return std::pair<std::size_t, std::size_t>{3, 1};
        if (text != "T") return std::nullopt;
        if (k + 2 < tokens_.size() && tokens_[k + 1].text == "^" && !tokens_[k + 1].space_before &&
            tokens_[k + 2].kind == TokenKind::Number && !tokens_[k + 2].space_before &&
            (tokens_[k + 2].text == "2" || tokens_[k + 2].text == "3"))
            return std::pair<std::size_t, std::size_t>{tokens_[k + 2].text == "2" ? 2 : 3, 3};
        return std::pair<std::size_t, std::size_t>{1, 1};
    }

    // "cp = 29 + 0.002 T - 1e-6 T^2 J/(mol K)": a heat capacity written as
    // its polynomial in T gives the coefficients the capability takes, term
    // by term, where every power is the next one and the unit after it is
    // per mole and per kelvin. A polynomial per °C, or one whose T the
    // question says is in another scale, has other coefficients; any other
    // term ("1.5e5/T^2") is no polynomial of this form, and the question is
    // left to the other rules.
    void polynomial_coefficients() {
        std::vector<const pack::InputSpec*> terms;
        const std::optional<std::string> name = polynomial_inputs(terms);
        if (!name) return;
        for (std::size_t i = 0; i + 2 < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Word || tokens_[i].lower != *name || tokens_[i + 1].text != "=" ||
                tokens_[i + 2].kind != TokenKind::Number)
                continue;
            std::vector<std::pair<const pack::InputSpec*, double>> read{{terms[0], tokens_[i + 2].number}};
            std::size_t k = i + 3;
            while (read.size() < terms.size() && k + 1 < tokens_.size() &&
                   (tokens_[k].text == "+" || tokens_[k].text == "-") && tokens_[k + 1].kind == TokenKind::Number) {
                std::size_t at = k + 2;
                if (at < tokens_.size() && !tokens_[at].space_before &&
                    (tokens_[at].text == "*" || tokens_[at].text == "\u00B7"))
                    ++at;
                const std::optional<std::pair<std::size_t, std::size_t>> power = power_of_t(at);
                if (!power || power->first != read.size()) break;
                const double sign = tokens_[k].text == "-" ? -1.0 : 1.0;
                read.emplace_back(terms[read.size()], sign * tokens_[k + 1].number);
                k = at + power->second;
            }
            if (read.size() < 2) continue;
            // The unit closes the polynomial: a sign or a term after the
            // last power read is a term of another form.
            const std::optional<UnitReading> unit = read_unit_text(tokens_, k - 1);
            if (!unit) continue;
            const std::expected<units::Unit, std::string> molar = units::parse_unit("J/(mol*K)");
            const std::string& written = unit->text;
            if (!molar || !dims_equal(unit->unit.dim, molar->dim) || !close(unit->unit.factor, molar->factor, 1e-9) ||
                written.find('K') == std::string::npos || written.find("\u00B0") != std::string::npos ||
                written.find("deg") != std::string::npos)
                continue;
            use_value_tokens(i + 2, k);
            for (std::size_t m = i; m < k + unit->count && m < tokens_.size(); ++m) {
                used_[m] = true;
                // Its signs join the terms read, and its unit's slash is the
                // unit's: no operation of their own.
                polynomial_signs_.insert(m);
            }
            // "T in °C": the polynomial takes T in another scale.
            bool other_scale = false;
            for (std::size_t m = 0; m + 2 < tokens_.size(); ++m)
                if (tokens_[m].text == "T" && tokens_[m + 1].lower == "in") {
                    const std::string scale = py::lower_text(tokens_[m + 2].text);
                    if (scale != "k" && scale != "kelvin") other_scale = true;
                    else polynomial_kelvin_at_.insert(m + 1);
                }
            for (const auto& [input, value] : read) {
                // "(a = 29, b = 0.002)": a coefficient written again under
                // its symbol must be the same, and its assignment places it.
                bool restated = false, differs = false;
                for (std::size_t m = 0; m + 2 < tokens_.size(); ++m)
                    if (tokens_[m].kind == TokenKind::Word && tokens_[m].text == input->symbol &&
                        tokens_[m + 1].text == "=") {
                        restated = true;
                        if (tokens_[m + 2].kind != TokenKind::Number || !close(tokens_[m + 2].number, value, 1e-12))
                            differs = true;
                    }
                if (other_scale) {
                    unsure_.insert(input->symbol);
                    doubt_once("the polynomial of " + *name + " takes T in another scale than kelvin");
                } else if (restated && !differs) {
                    continue;
                } else if (differs) {
                    doubt_value(input->symbol, "the polynomial of " + *name + " and the value of " + input->symbol +
                                                   " differ");
                } else {
                    values_.insert_or_assign(input->symbol, engine::InputValue::Float{value});
                }
            }
            return;
        }
    }

    // The input of this capability whose meaning opens with `opening`.
    const pack::InputSpec* input_meaning_opens(std::string_view opening) const {
        for (const pack::InputSpec& input : procedure_.inputs)
            if (py::lower_text(input.meaning).starts_with(opening)) return &input;
        return nullptr;
    }

    // The time unit said in words right after an expression at `end`:
    // "(time in s)", ", times in minutes", "with time in hours", ", time
    // constants in min", "(minutes)", ", minutes.", "in minutes." or "s in
    // 1/min". It is the unit its s is the reciprocal of, given as the choice
    // of `input` that names it (as the unit's text where `input` is none),
    // with the tokens it spans. "... in minutes?" at the end of the question
    // may be the unit the result is asked in, and is not read.
    std::optional<std::pair<std::string, std::size_t>> expression_time_unit(std::size_t end,
                                                                             const pack::InputSpec* input) const {
        const std::size_t n = tokens_.size();
        const auto word = [&](std::size_t k, std::string_view w) { return k < n && tokens_[k].lower == w; };
        std::size_t k = end;
        const bool bracket = k < n && tokens_[k].text == "(";
        bool led = bracket;
        if (bracket) ++k;
        else {
            if (k < n && tokens_[k].text == ",") ++k, led = true;
            if (word(k, "with")) ++k, led = true;
        }
        // What the unit is said of: the times, the time constants, or s.
        bool head = false;
        bool reciprocal = false;
        if (word(k, "all") && (word(k + 1, "time") || word(k + 1, "times"))) ++k;
        if (word(k, "time") || word(k, "times")) {
            head = true;
            ++k;
            if (word(k, "constant") || word(k, "constants")) ++k;
        } else if (k < n && tokens_[k].text == "s" && word(k + 1, "in")) {
            head = reciprocal = true;
            ++k;
        }
        std::optional<UnitReading> unit;
        std::size_t after = k;
        if (word(k, "in")) {
            unit = read_unit_text(tokens_, k);
            if (!unit) unit = spelled_unit(k + 1);
            if (unit) after = k + 1 + unit->count;
        } else if (!head && led) {
            // "(minutes)", ", minutes.": the unit word alone.
            unit = spelled_unit(k);
            if (unit) after = k + 1;
        }
        if (!unit) return std::nullopt;
        if (bracket) {
            if (after >= n || tokens_[after].text != ")") return std::nullopt;
            ++after;
        } else if (after < n) {
            const std::string& next = tokens_[after].text;
            if (tokens_[after].kind != TokenKind::Punct || (next != "," && next != "." && next != ";" && next != "?"))
                return std::nullopt;
            if (next == "?" && !head) return std::nullopt;
        } else if (!head && !led) return std::nullopt;
        const std::expected<units::Unit, std::string> second = units::parse_unit(reciprocal ? "1/s" : "s");
        if (!second || !dims_equal(unit->unit.dim, second->dim)) return std::nullopt;
        const double factor = reciprocal ? 1.0 / unit->unit.factor : unit->unit.factor;
        const std::size_t spanned = after - end;
        if (!input) {
            std::string text = unit->text;
            if (reciprocal) {
                if (!text.starts_with("1/")) return std::nullopt;
                text = text.substr(2);
            }
            return std::pair<std::string, std::size_t>{text, spanned};
        }
        for (const std::string& choice : input->choices) {
            const std::expected<units::Unit, std::string> named = units::parse_unit(choice);
            if (named && close(named->factor, factor, 1e-9)) return std::pair<std::string, std::size_t>{choice, spanned};
        }
        return std::nullopt;
    }

    // The input that takes the time constants of lags in series.
    const pack::InputSpec* lags_input() const {
        const pack::InputSpec* taus = nullptr;
        for (const pack::InputSpec& input : procedure_.inputs)
            if (input.type == "vector" && py::lower_text(input.meaning).starts_with("time constants of the"))
                taus = &input;
        return taus;
    }

    // "in t_unit": the choice the lags are counted in.
    const pack::InputSpec* lags_unit_input() const {
        const pack::InputSpec* taus = lags_input();
        if (!taus) return nullptr;
        const std::size_t in = taus->meaning.rfind(", in ");
        const pack::InputSpec* unit = in == std::string::npos ? nullptr : input_of(taus->meaning.substr(in + 5));
        return unit && unit->type == "choice" ? unit : nullptr;
    }

    // The values a transfer function written as an expression gives this
    // capability's inputs, where the expression is plainly of the form they
    // describe: the coefficients of a ratio of polynomials with no dead time
    // ("numerator coefficients of G(s)"), a gain over first-order lags each
    // written (tau s + 1) with no dead time ("time constants of the lags"),
    // or a gain and a dead time over one such lag (a first-order process
    // with dead time). Any other shape gives nothing, and its numbers stay
    // unread.
    std::vector<std::pair<std::string, engine::InputValue>> expression_values(const TransferExpression& e,
                                                                             std::size_t& trailing) const {
        std::vector<std::pair<std::string, engine::InputValue>> out;
        const auto highest_first = [](std::vector<double> poly) {
            while (poly.size() > 1 && poly.back() == 0.0) poly.pop_back();
            json::Value list = json::Value::array();
            for (std::size_t k = poly.size(); k-- > 0;) list.push_back(json::Value(poly[k]));
            return engine::InputValue{engine::InputValue::Json{std::move(list)}};
        };
        const pack::InputSpec* above = input_meaning_opens("numerator coefficients of g(s)");
        const pack::InputSpec* below = input_meaning_opens("denominator coefficients of g(s)");
        if (above && below) {
            if (e.has_dead) return out;
            out.emplace_back(above->symbol, highest_first(e.num));
            out.emplace_back(below->symbol, highest_first(e.den));
            return out;
        }
        const pack::InputSpec* gain = input_meaning_opens("process gain");
        if (!gain || !is_number_type(gain->type)) return out;
        // The gain is the numerator's constant; every factor below is a lag
        // (tau s + 1).
        double k = 1.0;
        for (const WrittenFactor& f : e.num_factors) {
            if (f.poly.empty()) continue;
            if (f.poly.size() != 1) return out;
            k *= std::pow(f.poly[0], f.power);
        }
        std::vector<double> lags;
        for (const WrittenFactor& f : e.den_factors) {
            if (f.poly.size() != 2 || f.poly[0] != 1.0 || !(f.poly[1] > 0.0)) return out;
            for (int n = 0; n < f.power; ++n) lags.push_back(f.poly[1]);
        }
        const pack::InputSpec* taus = lags_input();
        if (taus) {
            if (e.has_dead || (taus->min_length && lags.size() < *taus->min_length) ||
                (taus->max_length && lags.size() > *taus->max_length))
                return out;
            const pack::InputSpec* unit = lags_unit_input();
            out.emplace_back(gain->symbol, engine::InputValue{engine::InputValue::Float{k}});
            json::Value list = json::Value::array();
            for (double tau : lags) list.push_back(json::Value(tau));
            out.emplace_back(taus->symbol, engine::InputValue{engine::InputValue::Json{std::move(list)}});
            if (unit && unit->type == "choice")
                if (const auto said = expression_time_unit(e.end, unit)) {
                    out.emplace_back(unit->symbol, engine::InputValue{engine::InputValue::Str{said->first}});
                    trailing = said->second;
                }
            return out;
        }
        const pack::InputSpec* tau = input_meaning_opens("process time constant");
        const pack::InputSpec* theta = input_meaning_opens("dead time");
        if (!tau || !theta || lags.size() != 1 || e.den_factors.size() != 1) return out;
        out.emplace_back(gain->symbol, engine::InputValue{engine::InputValue::Float{k}});
        if (const auto said = expression_time_unit(e.end, nullptr)) {
            trailing = said->second;
            out.emplace_back(tau->symbol, engine::InputValue{engine::InputValue::Str{
                                              num::float_repr(lags.front()) + " " + said->first}});
            if (e.has_dead)
                out.emplace_back(theta->symbol,
                                 engine::InputValue{engine::InputValue::Str{num::float_repr(e.dead) + " " + said->first}});
        }
        return out;
    }

    // "G(s) = 1/(s+1)^3", "Gp = 2 e^(-3s)/(10s+1) (time in s)", "a process
    // 2/((10s+1)(5s+1))": the one transfer function the question writes for
    // its process gives the inputs it holds. A second expression ("and a
    // measurement lag 1/(0.5s+1)") leaves which one is the process unsure,
    // and nothing is read.
    void transfer_expression() {
        const std::vector<TransferExpression> found = transfer_expressions(tokens_);
        for (const TransferExpression& e : found)
            for (std::size_t k = process_expression_name(tokens_, e.first).value_or(e.first); k < e.end; ++k)
                expression_tokens_.insert(k);
        if (found.size() != 1) return;
        const TransferExpression& e = found.front();
        const std::optional<std::size_t> name = process_expression_name(tokens_, e.first);
        if (!name) return;
        std::size_t trailing = 0;
        std::vector<std::pair<std::string, engine::InputValue>> values = expression_values(e, trailing);
        if (values.empty()) return;
        // The expression is data as a value and its unit are: its "s" and
        // signs are no words of the question, nor what it asks.
        for (std::size_t k = *name; k < e.end; ++k) {
            used_[k] = unit_text_[k] = true;
            asked_tokens_[k].kind = TokenKind::Number;
        }
        for (std::size_t k = e.end; k < e.end + trailing; ++k) {
            used_[k] = unit_text_[k] = true;
            time_unit_said_at_.insert(k);
        }
        // "2/((6s+1)(3s+1)) (minutes).": the unit said there is the
        // expression's, not one the result is asked in.
        if (asked_unit_ && asked_unit_->first >= e.end && asked_unit_->first < e.end + trailing) asked_unit_.reset();
        expression_values_ = std::move(values);
        expression_at_ = e.first;
    }

    // "G = 2/((3s+1)(s+1)), w = 0.2 rad/min": where no unit of the lags is
    // said, s stands for j w, so the lags are counted in the time unit of
    // the angular frequency stated. A frequency in cycles (Hz) or none
    // leaves the unit unsaid, and so does a time unit said in words
    // elsewhere ("..., time in s.", "Times are in minutes."), which may be
    // the lags' own.
    void expression_unit_from_frequency() {
        const pack::InputSpec* unit = lags_unit_input();
        if (expression_values_.empty() || !unit) return;
        for (const auto& [symbol, value] : expression_values_)
            if (symbol == unit->symbol) return;
        const std::expected<units::Unit, std::string> second = units::parse_unit("s");
        if (!second) return;
        for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
            if (tokens_[i].lower != "in" || expression_tokens_.contains(i)) continue;
            std::optional<UnitReading> said = read_unit_text(tokens_, i);
            if (!said) said = spelled_unit(i + 1);
            if (said && dims_equal(said->unit.dim, second->dim)) return;
        }
        std::optional<std::string> found;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.kind != "angular_frequency" || unsure_.contains(input.symbol)) continue;
            const auto it = values_.find(input.symbol);
            if (it == values_.end()) continue;
            const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value);
            const std::size_t space = text ? text->value.find(' ') : std::string::npos;
            if (space == std::string::npos || !text->value.substr(space + 1).starts_with("rad/")) return;
            const std::expected<units::Unit, std::string> per = units::parse_unit(text->value.substr(space + 1));
            if (!per || !(per->factor > 0.0)) return;
            for (const std::string& choice : unit->choices) {
                const std::expected<units::Unit, std::string> named = units::parse_unit(choice);
                if (named && close(named->factor, 1.0 / per->factor, 1e-9)) found = choice;
            }
            if (!found) return;
        }
        if (found) expression_values_.emplace_back(unit->symbol, engine::InputValue{engine::InputValue::Str{*found}});
    }

    // The values of the expression, placed after every other value: one the
    // question also states ("i.e. num = [1], den = [1, 3, 3, 1]") must be the
    // same, and two that differ leave the input unsure.
    void place_expression_values() {
        expression_unit_from_frequency();
        for (auto& [symbol, value] : expression_values_) {
            const auto it = values_.find(symbol);
            if (it == values_.end()) {
                values_.insert_or_assign(symbol, value);
                placed_.push_back({symbol, expression_at_});
                continue;
            }
            bool same = it->second == value;
            const auto* stated = std::get_if<engine::InputValue::Json>(&it->second.value);
            const auto* written = std::get_if<engine::InputValue::Json>(&value.value);
            if (stated && written) same = json_approx_eq(stated->value, written->value);
            const auto* stated_number = std::get_if<engine::InputValue::Float>(&it->second.value);
            const auto* written_number = std::get_if<engine::InputValue::Float>(&value.value);
            if (stated_number && written_number) same = close(stated_number->value, written_number->value, 1e-9);
            if (!same) doubt_value(symbol, "the transfer function and the value of " + symbol + " differ");
        }
    }

    // "cp = [[30, 0.01], ...] J/(mol °C)": coefficients of a polynomial in
    // the temperature, written per degree of another scale than kelvin. A
    // constant heat capacity is the same per °C as per K, but the T the
    // polynomial takes would be in °C (or °F), so its coefficients are not
    // the ones the capability computes with. The scale written, else nothing.
    std::optional<std::string> polynomial_scale(const std::string& symbol, std::size_t last) const {
        const auto listed = std::find_if(procedure_.inputs.begin(), procedure_.inputs.end(),
                                         [&](const pack::InputSpec& input) { return input.symbol == symbol; });
        if (listed == procedure_.inputs.end()) return std::nullopt;
        // Only a heat capacity's: Antoine coefficients are written for the
        // scale their convention names.
        const std::string meaning = py::lower_text(listed->meaning);
        if (meaning.find("heat") == std::string::npos ||
            (meaning.find("coefficient") == std::string::npos && meaning.find("polynomial") == std::string::npos))
            return std::nullopt;
        // The unit as written, whether read whole or only its first word
        // ("J" of "J/(mol °F)"): up to the end of its clause.
        for (std::size_t k = last + 1; k < tokens_.size() && k < last + 8; ++k) {
            const QuestionToken& token = tokens_[k];
            if (token.kind == TokenKind::Punct && (token.text == "," || token.text == ";" || token.text == ".")) break;
            const std::string lower = py::lower_text(token.text);
            if (lower.starts_with("\u00B0") || lower.starts_with("deg") || lower == "\u2103" || lower == "\u2109")
                return token.text == "\u00B0" && k + 1 < tokens_.size() && !tokens_[k + 1].space_before
                    ? token.text + tokens_[k + 1].text
                    : token.text;
        }
        return std::nullopt;
    }

    // A unit written after a list is read by no input: the list's numbers are
    // taken as they stand. That is right only when the unit is the one the
    // capability reads them in: the choice of unit it read ("Psat = [90, 30]
    // kPa" with p_unit kPa), or the unit its input's meaning names ("feed
    // amounts, mol (or mol/s)"). Any other unit would scale the numbers, so it
    // leaves the reading in doubt.
    void check_list_units() {
        for (const auto& [symbol, last] : list_end_) {
            if (std::optional<std::string> scaled = unsure_.contains(symbol) ? std::nullopt : scaled_list(symbol, last)) {
                // The choice of unit the list is read in goes with it: the
                // scale left out, it would be a thousandfold slip.
                if (const pack::InputSpec* input = input_of(symbol))
                    for (const pack::InputSpec& spec : procedure_.inputs)
                        if (spec.type == "choice" && meaning_names_symbol(input->meaning, spec.symbol))
                            unsure_.insert(spec.symbol);
                doubt_value(symbol, std::move(*scaled));
                continue;
            }
            const std::optional<UnitReading> unit = read_unit_text(tokens_, last);
            if (const std::optional<std::string> scale = polynomial_scale(symbol, last)) {
                doubt_value(symbol,
                            "the coefficients of " + symbol + " are written per " + *scale +
                                ", so the temperature they take is not in kelvin");
                continue;
            }
            if (!unit) {
                if (unit_word_after(last))
                    doubt_value(symbol, "the unit written after the list of " + symbol + " is not read");
                continue;
            }
            const pack::InputSpec* input = nullptr;
            for (const pack::InputSpec& spec : procedure_.inputs)
                if (spec.symbol == symbol) input = &spec;
            if (!input || unit_named(input->meaning, unit->text) || same_unit_named(input->meaning, unit->unit) ||
                py::lower_text(input->meaning).find("any unit") != std::string::npos)
                continue;
            const std::string lower_unit = py::lower_text(unit->text);
            bool chosen = false;
            for (const pack::InputSpec& spec : procedure_.inputs) {
                if (spec.type != "choice") continue;
                auto it = values_.find(spec.symbol);
                if (it == values_.end()) continue;
                const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value);
                if (text &&
                    (py::lower_text(text->value) == lower_unit ||
                     py::lower_text(typed_unit_word(text->value)) == lower_unit ||
                     typed_unit_is_choice(unit_typed_after_list(last), text->value)))
                    chosen = true;
            }
            if (!chosen)
                doubt_value(symbol, "the unit written after the list of " + symbol + " is not the one it is read in");
        }
    }

    // "alpha = [[0, 3], [3, 0]]", "r = [2105.5, 920]", "Psat = [55, 30]
    // MPa": a list of parameters or properties with an item no real case
    // has is a slipped decimal point or unit, as for a lone value
    // (`check_implausible_values`); which was meant the reader cannot tell.
    void check_implausible_lists() {
        struct Range {
            std::string_view meaning; // a part of the input's meaning
            double high; // beyond any real case, in SI units
        };
        static constexpr std::array<Range, 5> ranges = {{
            // Fitted non-randomness parameters lie between 0.1 and 1, most
            // near 0.2 to 0.47.
            {"non-randomness", 2.0},
            // Lambda_ij = (V_j/V_i) exp(-a_ij/(R T)): a ratio of molar
            // volumes of some tens at most, by a factor of a few.
            {"wilson parameters", 100.0},
            // Sums of group volumes and areas: water's near 1, the largest
            // molecules tabulated some tens.
            {"uniquac volume", 500.0},
            {"uniquac area", 500.0},
            // No vapour pressure passes its critical pressure, and water's,
            // 22 MPa, is the highest of any liquid mixed in a process.
            {"vapour pressure of each", 3e7},
        }};
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (unsure_.contains(input.symbol)) continue;
            const std::string meaning = py::lower_text(input.meaning);
            const auto range = std::find_if(ranges.begin(), ranges.end(), [&](const Range& r) {
                return meaning.find(r.meaning) != std::string::npos;
            });
            if (range == ranges.end()) continue;
            auto it = values_.find(input.symbol);
            if (it == values_.end()) continue;
            const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
            if (!list || !list->value.is_array()) continue;
            // The unit a list of properties is read in: "p_unit = MPa".
            double factor = 1.0;
            std::string unit;
            for (const pack::InputSpec& spec : procedure_.inputs) {
                if (spec.type != "choice" || !meaning.contains(spec.symbol)) continue;
                auto chosen = values_.find(spec.symbol);
                const auto* text =
                    chosen == values_.end() ? nullptr : std::get_if<engine::InputValue::Str>(&chosen->second.value);
                if (!text) continue;
                if (const auto parsed = units::parse_unit(text->value)) {
                    factor = parsed->factor;
                    unit = " " + text->value;
                }
            }
            std::optional<std::string> beyond;
            const auto walk = [&](const auto& self, const json::Value& value) -> void {
                if (beyond) return;
                if (value.is_number()) {
                    if (std::fabs(value.as_double()) * factor > range->high) beyond = value.number_text();
                } else if (value.is_array())
                    for (const json::Value& item : value.items()) self(self, item);
            };
            walk(walk, list->value);
            if (!beyond) continue;
            doubt_value(input.symbol,
                        "the list of " + input.symbol + " holds " + *beyond + unit + ", far outside any real " +
                            meaning_named(input.meaning) +
                            (unit.empty() ? "; check the decimal point" : "; check the unit"));
        }
    }

    // The value a number input took, when it took one.
    std::optional<double> number_value(const std::string& symbol) const {
        auto it = values_.find(symbol);
        if (it == values_.end()) return std::nullopt;
        if (const auto* f = std::get_if<engine::InputValue::Float>(&it->second.value)) return f->value;
        if (const auto* i = std::get_if<engine::InputValue::Int>(&it->second.value))
            return static_cast<double>(i->value);
        return std::nullopt;
    }

    // The value of a temperature input in kelvin, as written in the question.
    std::optional<double> kelvin_written(const std::string& symbol) const {
        const auto placed =
            std::find_if(placed_.begin(), placed_.end(), [&](const PlacedValue& v) { return v.symbol == symbol; });
        if (placed == placed_.end() || tokens_[placed->position].kind != TokenKind::Number) return std::nullopt;
        const std::optional<UnitReading> unit = read_unit_text(tokens_, placed->position);
        if (!unit) return std::nullopt;
        return tokens_[placed->position].number * unit->unit.factor + unit->unit.offset;
    }

    // "Tc = 647.1 K ... at 25 K": no substance is liquid below a fifth of
    // its critical temperature (the lowest triple points lie near 0.23 Tc),
    // so a state written there is in the wrong unit (25 degC meant).
    void check_below_any_liquid() {
        const pack::InputSpec* critical = nullptr;
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (py::lower_text(spec.meaning) == "critical temperature" && !unsure_.contains(spec.symbol))
                critical = &spec;
        if (!critical) return;
        const std::optional<double> tc = kelvin_written(critical->symbol);
        if (!tc || *tc <= 0.0) return;
        for (const pack::InputSpec& spec : procedure_.inputs) {
            if (&spec == critical || spec.kind != "temperature" || unsure_.contains(spec.symbol)) continue;
            const std::optional<double> t = kelvin_written(spec.symbol);
            if (!t || *t >= 0.2 * *tc) continue;
            doubt_value(spec.symbol, "the question writes " + spec.symbol + " = " + num::format_significant(*t, 4) +
                                         " K, far below where any liquid exists (a fifth of Tc = " +
                                         num::format_significant(*tc, 4) + " K); check the unit");
        }
    }

    // "cp = a + b T, a = 29, b = 2": an intercept a of 20 J/(mol K) or more
    // is a small molecule's (2.5 R and up), whose cp grows by some tens of
    // per cent over hundreds of kelvin; only large molecules, whose a is
    // near zero or negative, reach ten times their a. A b that does so is
    // a slipped power of ten (0.002 meant).
    void check_heat_capacity_growth() {
        const pack::InputSpec* slope = nullptr;
        for (const pack::InputSpec& spec : procedure_.inputs)
            if (py::lower_text(spec.meaning).starts_with("cp coefficient b")) slope = &spec;
        if (!slope || unsure_.contains(slope->symbol)) return;
        std::optional<double> a, hottest;
        double cp_at = 0.0;
        std::vector<std::pair<std::string, double>> terms; // symbol, power of T
        for (const pack::InputSpec& spec : procedure_.inputs) {
            const std::string meaning = py::lower_text(spec.meaning);
            if (spec.kind == "temperature")
                if (const std::optional<double> t = kelvin_written(spec.symbol); t && (!hottest || *t > *hottest))
                    hottest = t;
            if (!meaning.starts_with("cp coefficient ") || meaning.size() < 16) continue;
            const double power = meaning[15] - 'a';
            if (power == 0.0) a = number_value(spec.symbol);
            else terms.emplace_back(spec.symbol, power);
        }
        if (!a || *a < 20.0 || !hottest) return;
        cp_at = *a;
        for (const auto& [symbol, power] : terms)
            if (const std::optional<double> coefficient = number_value(symbol))
                cp_at += *coefficient * std::pow(*hottest, power);
        if (cp_at <= 10.0 * *a) return;
        const std::optional<double> b = number_value(slope->symbol);
        doubt_value(slope->symbol,
                    "the question writes " + slope->symbol + " = " + (b ? num::format_significant(*b, 6) : "") +
                        ", which gives cp = " + num::format_significant(cp_at, 3) + " J/(mol K) at " +
                        num::format_significant(*hottest, 4) +
                        " K, more than ten times a = " + num::format_significant(*a, 6) +
                        ", a growth no real substance's cp has; check the power of ten of " + slope->symbol);
    }

    // "10 mol of water with cp = 29 + 0.002 T from 300 K to 500 K": a heat
    // capacity integrated across the named substance's normal boiling point
    // leaves out the heat of vaporisation (or of condensation) that the
    // substance takes on the way, however the polynomial was fitted; nor is
    // any cp polynomial fitted past 3000 K, where molecules dissociate. The
    // values are the question's; the answer it asks is not this sum.
    void check_sensible_heat_range() {
        bool polynomial = false;
        std::vector<const pack::InputSpec*> temperatures;
        for (const pack::InputSpec& spec : procedure_.inputs) {
            if (py::lower_text(spec.meaning).starts_with("cp coefficient ")) polynomial = true;
            if (spec.kind == "temperature") temperatures.push_back(&spec);
        }
        if (!polynomial || temperatures.size() != 2) return;
        std::optional<double> low, high;
        for (const pack::InputSpec* spec : temperatures) {
            if (unsure_.contains(spec->symbol)) return;
            const std::optional<double> t = kelvin_written(spec->symbol);
            if (!t) return;
            if (!low || *t < *low) low = t;
            if (!high || *t > *high) high = t;
        }
        if (*high > 3000.0) {
            doubt("the question takes cp up to " + num::format_significant(*high, 4) +
                  " K, past any range a cp polynomial is fitted over (molecules dissociate there)");
            return;
        }
        // Formulas (and steam, water's vapour) that name a substance of the
        // known constants.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> formulas = {{
            {"steam", "water"},
            {"h2o", "water"},    {"ch4", "methane"},    {"c2h6", "ethane"},   {"c3h8", "propane"},
            {"c4h10", "butane"}, {"c6h6", "benzene"},   {"c7h8", "toluene"},  {"c6h12", "cyclohexane"},
            {"n2", "nitrogen"},  {"o2", "oxygen"},      {"ch3oh", "methanol"}, {"c2h5oh", "ethanol"},
            {"c6h14", "hexane"},
        }};
        // "cooled with water", "heated by steam": the medium that heats or
        // cools, not what is heated.
        static constexpr std::array<std::string_view, 8> heating = {"cooled", "heated", "warmed", "chilled",
                                                                    "cool",   "heat",   "warm",   "chill"};
        static constexpr std::array<std::string_view, 3> by = {"with", "by", "using"};
        const auto one_of = [](const auto& list, std::string_view w) {
            return std::find(list.begin(), list.end(), w) != list.end();
        };
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            if (token.kind != TokenKind::Word) continue;
            if (i >= 2 && one_of(by, tokens_[i - 1].lower) && one_of(heating, tokens_[i - 2].lower)) continue;
            for (const std::string& said : hyphen_pieces(token.lower)) {
                std::string name = normalize_word(said);
                for (const auto& [formula, substance] : formulas)
                    if (said == formula) name = std::string(substance);
                const auto entry = std::find_if(known_constants.begin(), known_constants.end(),
                                                [&](const KnownConstants& k) { return k.name == name; });
                if (entry == known_constants.end() || entry->tb <= 0.0) continue;
                if (*low < entry->tb && entry->tb < *high) {
                    doubt("the question names " + said + ", which boils at " +
                          num::format_significant(entry->tb, 4) + " K at one atmosphere, between " +
                          num::format_significant(*low, 4) + " K and " + num::format_significant(*high, 4) +
                          " K: a phase change this capability leaves out");
                    return;
                }
            }
        }
    }

    // "Antoine A = 8.07131, B = 1730.63, C = 233.426 (mmHg, degC), Psat at
    // 80 K": the coefficients give the substance's normal boiling point;
    // no fit reaches below a third of it in kelvin (the lowest triple
    // points are some 0.4 of it), and none across the pole T = -C. A
    // temperature there is in the wrong unit (80 degC meant). Nor does any
    // fit reach three times that boiling point (critical points lie at 1.3
    // to 1.8 of it, mercury's at 2.8; fits end below them), a pressure of
    // 1000 bar (water's critical point is at 221 bar) or below 1e-3 Pa, where
    // vapour pressures are measured only by effusion and not fitted to
    // this equation: a temperature or a pressure the equation takes there
    // is outside the coefficients' range, whatever was meant.
    void check_antoine_temperature() {
        const std::optional<double> a = sure_number_of_meaning("antoine coefficient a"),
                                    b = sure_number_of_meaning("antoine coefficient b"),
                                    c = sure_number_of_meaning("antoine coefficient c");
        const pack::InputSpec* temperature = nullptr;
        const pack::InputSpec* given_pressure = nullptr;
        for (const pack::InputSpec& spec : procedure_.inputs) {
            if (spec.kind == "temperature") temperature = &spec;
            if (spec.kind == "pressure") given_pressure = &spec;
        }
        if (!temperature) temperature = given_pressure;
        if (!a || !b || !c || !temperature || unsure_.contains(temperature->symbol)) return;
        // A convention in doubt gives no range to hold the value to.
        if (unsure_.contains("units") || unsure_.contains("base")) return;
        const std::string units = chosen_text("units"), base = chosen_text("base");
        const std::size_t cut = units.find('_');
        if (cut == std::string::npos || (base != "log10" && base != "ln")) return;
        const auto pressure = units::parse_unit(units.substr(0, cut));
        const auto kelvin = units::parse_unit(units.substr(cut + 1));
        if (!pressure || !kelvin || pressure->factor <= 0.0) return;
        const std::optional<double> written = kelvin_written(temperature->symbol);
        if (!written) return;
        const auto log_of = [&](double pascals) {
            return base == "ln" ? std::log(pascals / pressure->factor) : std::log10(pascals / pressure->factor);
        };
        const double log_atmosphere = log_of(101325.0);
        if (*a <= log_atmosphere) return;
        // In the coefficients' temperature unit, then in kelvin.
        const double boiling = (*b / (*a - log_atmosphere) - *c) * kelvin->factor + kelvin->offset;
        const double pole = -*c * kelvin->factor + kelvin->offset;
        if (boiling <= 0.0) return;
        const auto placed = std::find_if(placed_.begin(), placed_.end(),
                                         [&](const PlacedValue& v) { return v.symbol == temperature->symbol; });
        const std::string shown =
            temperature->symbol + " = " +
            written_text(placed->position, placed->position + 1 + read_unit_text(tokens_, placed->position)->count);
        const std::string range = "the range of these Antoine coefficients (they boil at " +
            num::format_significant(boiling, 3) + " K at one atmosphere)";
        const double lowest = 1e-3, highest = 1e8; // Pa
        if (temperature->kind == "pressure") {
            // A boiling point asked at a pressure: the temperature it gives
            // is held to the same bounds as a written one.
            const double p = std::fabs(*written);
            if (p == 0.0) return;
            std::optional<double> t;
            if (*a > log_of(p)) t = (*b / (*a - log_of(p)) - *c) * kelvin->factor + kelvin->offset;
            if (p < lowest || (t && (*t <= 0.3 * boiling || *t <= pole)))
                doubt_value(temperature->symbol,
                            "the question writes " + shown + ", far below " + range + "; check the unit");
            else if (p > highest)
                doubt_value(temperature->symbol,
                            "the question writes " + shown + ", far above " + range + "; check the unit");
            return;
        }
        const double t = *written;
        const double log_p = *a - *b / ((t - kelvin->offset) / kelvin->factor + *c);
        if (t <= 0.3 * boiling || t <= pole || log_p < log_of(lowest))
            doubt_value(temperature->symbol,
                        "the question writes " + shown + ", far below " + range + "; check the unit");
        else if (log_p > log_of(highest) || t > 3.0 * boiling)
            doubt_value(temperature->symbol, "the question writes " + shown + ", far above " + range +
                                                 ", where they give " +
                                                 num::format_significant(
                                                     (base == "ln" ? std::exp(log_p) : std::pow(10.0, log_p)) *
                                                         pressure->factor / 1e5,
                                                     2) +
                                                 " bar; check the unit");
    }

    // The basis a ratio unit says: "kg/kg" or "g/g" a mass fraction,
    // "mol/mol" an amount fraction; "" for any other unit.
    static std::string_view ratio_basis(std::string_view text) {
        const std::size_t slash = text.find('/');
        if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) return "";
        const auto top = units::parse_unit(text.substr(0, slash));
        const auto bottom = units::parse_unit(text.substr(slash + 1));
        if (!top || !bottom || !dims_equal(top->dim, bottom->dim)) return "";
        units::Dim only;
        only.exponents[units::Dim::mass] = units::Rational{1, 1};
        if (top->dim == only) return "mass";
        only = units::Dim{};
        only.exponents[units::Dim::amount] = units::Rational{1, 1};
        if (top->dim == only) return "amount";
        return "";
    }

    // The basis of a fraction an input is: "mole fraction" or "mass
    // fraction" in its meaning.
    static std::string_view fraction_basis(const pack::InputSpec& input) {
        const std::string meaning = py::lower_text(input.meaning);
        if (meaning.find("mole fraction") != std::string::npos || meaning.find("molar fraction") != std::string::npos)
            return "amount";
        if (meaning.find("mass fraction") != std::string::npos || meaning.find("weight fraction") != std::string::npos)
            return "mass";
        return "";
    }

    // "50, 30 and 20 wt%", "40 mole percent", "10 % by weight": the basis
    // the words after a share say, "mass" or "amount"; "" when they say
    // none. The tokens are read joined, as "wt%" and "wt %" are one.
    std::string_view percent_basis_after(std::size_t last) const {
        std::string said;
        for (std::size_t k = last + 1; k < tokens_.size() && k <= last + 4; ++k) {
            if (tokens_[k].kind == TokenKind::Number || tokens_[k].kind == TokenKind::List) break;
            said += tokens_[k].lower;
        }
        static constexpr std::array<std::string_view, 11> mass = {
            "wt%", "wt.%", "wt", "weight%", "weightpercent", "masspercent", "mass%", "%byweight", "%bymass", "%w/w",
            "w/w"};
        static constexpr std::array<std::string_view, 8> amount = {
            "mol%", "mole%", "molepercent", "molpercent", "%bymole", "%bymol", "mol.%", "%mol"};
        const auto starts = [&](std::string_view word) {
            // "wt" alone, not the start of a longer word ("wtr").
            return said.starts_with(word) &&
                (word.back() == '%' || said.size() == word.size() ||
                 !std::isalpha(static_cast<unsigned char>(said[word.size()])));
        };
        if (std::any_of(mass.begin(), mass.end(), starts)) return "mass";
        if (std::any_of(amount.begin(), amount.end(), starts)) return "amount";
        return "";
    }

    // "zA = 0.98 kg/kg" for a mole fraction, "w = [0.5, 0.5] mol/mol" for
    // mass fractions: the unit says a fraction of the other basis, and the
    // value read as this input's would be another composition.
    void check_fraction_bases() {
        for (const PlacedValue& placed : placed_) {
            const pack::InputSpec* input = nullptr;
            for (const pack::InputSpec& spec : procedure_.inputs)
                if (spec.symbol == placed.symbol) input = &spec;
            if (!input || unsure_.contains(input->symbol)) continue;
            const std::string_view basis = fraction_basis(*input);
            if (basis.empty()) continue;
            const auto end = list_end_.find(input->symbol);
            const std::size_t last = end != list_end_.end() ? end->second : placed.position;
            const std::string_view percent = percent_basis_after(last);
            if (!percent.empty() && percent != basis) {
                doubt_value(input->symbol,
                            std::string("the values given for ") + input->symbol + " are " +
                                (percent == "mass" ? "weight" : "mole") + " percents, and " + input->symbol +
                                " is the " + input->meaning);
                continue;
            }
            const std::optional<UnitReading> unit = read_unit_text(tokens_, last);
            if (!unit) continue;
            const std::string_view said = ratio_basis(unit->text);
            if (!said.empty() && said != basis)
                doubt_value(input->symbol,
                            "the unit " + unit->text + " after " + input->symbol + " says a " +
                                (said == "mass" ? "mass" : "mole") + " fraction, and " + input->symbol + " is the " +
                                input->meaning);
        }
    }

    // Words on the order of a list's items ("lowest power of s first"), or
    // items named in orders that differ ("x for toluene and benzene" beside
    // Antoine rows "for benzene and toluene"): which item is which is a guess.
    // "concentrations at those times": a list whose meaning points back to
    // the list before it holds one item for each of that list's items; lists
    // of other lengths have lost or gained a value somewhere.
    void check_paired_lists() {
        const pack::InputSpec* before = nullptr;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "vector") continue;
            const pack::InputSpec* previous = std::exchange(before, &input);
            if (!previous || !word_set_contains(input.meaning, "those")) continue;
            const auto length = [&](const std::string& symbol) -> std::optional<std::size_t> {
                auto it = values_.find(symbol);
                if (it == values_.end()) return std::nullopt;
                const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
                if (!list || !list->value.is_array()) return std::nullopt;
                return list->value.size();
            };
            const std::optional<std::size_t> a = length(previous->symbol);
            const std::optional<std::size_t> b = length(input.symbol);
            if (a && b && *a != *b) {
                doubt("the lists " + previous->symbol + " and " + input.symbol + " pair item by item, but hold " +
                      std::to_string(*a) + " and " + std::to_string(*b) + " values");
                return;
            }
        }
    }

    // The items of a list input as read: their values and their texts; none
    // for an input that took no list of numbers.
    struct ListItems {
        std::vector<double> values;
        std::vector<std::string> texts;
    };
    std::optional<ListItems> list_items_of(const std::string& symbol) const {
        auto it = values_.find(symbol);
        if (it == values_.end()) return std::nullopt;
        const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
        if (!list || !list->value.is_array() || list->value.size() == 0) return std::nullopt;
        ListItems items;
        for (const json::Value& item : list->value.items()) {
            if (!item.is_number()) return std::nullopt;
            items.values.push_back(item.as_double());
            items.texts.push_back(item.number_text());
        }
        return items;
    }

    // Lists read right whose items are not what the input means: readings
    // of an output where its deviations are taken, a tracer curve on a
    // background or cut off before it comes back, amounts to date that
    // fall, molar masses in kg/mol. Computed as given, each answer would be
    // wrong without any sign of it.
    void check_list_meanings() {
        const pack::InputSpec* before = nullptr;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "vector") continue;
            const pack::InputSpec* previous = std::exchange(before, &input);
            if (unsure_.contains(input.symbol)) continue;
            const std::optional<ListItems> items = list_items_of(input.symbol);
            if (!items) continue;
            const std::vector<double>& v = items->values;
            const std::string meaning = py::lower_text(input.meaning);
            const auto says = [&](std::string_view words) { return meaning.find(words) != std::string::npos; };
            // "at those times": the list pairs with the times before it; its
            // first item is at the starting moment when they start at 0.
            std::optional<ListItems> times;
            if (previous && word_set_contains(input.meaning, "those")) times = list_items_of(previous->symbol);
            const bool from_start = times && times->values.size() == v.size() && times->values.front() == 0.0;
            double largest = 0.0;
            for (double x : v) largest = std::max(largest, std::fabs(x));
            if (says("output deviation")) {
                // A deviation from the steady state before a step is 0 at the
                // step; a first item far from 0 (beyond a twentieth of the
                // largest, which allows a noisy zero) is the output's reading.
                if (from_start && std::fabs(v.front()) > 0.05 * largest)
                    doubt_value(input.symbol, "the values of " + input.symbol + " start at " + items->texts.front() +
                                                  " at the moment of the step, where a deviation is 0: they read as "
                                                  "measured outputs, not deviations from the steady state before the "
                                                  "step");
            } else if (says("tracer concentration")) {
                const auto peak = std::max_element(v.begin(), v.end());
                if (*peak <= 0.0) continue;
                // The values are the question's own, and what is unsure is
                // what the result would mean: the form keeps them, for a
                // person who has checked the data to compute.
                // A pulse takes time to reach the outlet: a curve that starts
                // above 0 at the injection and rises after it sits on a
                // background (a mixed vessel's curve falls from its first
                // sample, and is left alone). Below a fiftieth of the peak the
                // background is noise.
                if (from_start && v.front() > 0.02 * *peak && peak != v.begin()) {
                    const bool again = std::fabs(v.back() - v.front()) <= 0.1 * v.front();
                    doubt("the tracer concentrations " + input.symbol + " are " + items->texts.front() +
                          " at the injection, before the pulse can reach the outlet" +
                          (again ? ", and " + items->texts.back() + " again at the end" : "") +
                          ": a background that has not been taken off");
                }
                // The tail carries the late fluid that weighs most in the
                // moments; a curve that ends above a quarter of its peak has
                // lost much of it (a generous bound: an ended curve is near 0).
                else if (peak == std::prev(v.end()))
                    doubt("the tracer curve " + input.symbol + " ends at its peak of " + items->texts.back() +
                          ": the pulse has not passed the outlet, and the moments from it "
                          "come out short");
                else if (v.back() > 0.25 * *peak)
                    doubt("the tracer curve " + input.symbol + " ends at " + items->texts.back() +
                          ", over a quarter of its peak of " +
                          items->texts[static_cast<std::size_t>(peak - v.begin())] +
                          ": its tail is cut off, and the moments from it come out short");
            } else if (says("cumulative") || says("withdrawals")) {
                // Amounts to date only grow from one survey to the next.
                const auto fall = std::adjacent_find(v.begin(), v.end(), std::greater<>());
                if (fall == v.end()) continue;
                const std::string what = std::string(split(input.meaning, ',').front());
                if (std::is_sorted(v.rbegin(), v.rend()))
                    doubt_value(input.symbol, "the values of " + input.symbol + " fall from " + items->texts.front() +
                                                  " to " + items->texts.back() + ", but " + what +
                                                  " add up over time and only grow: the lists may stand in opposite "
                                                  "orders");
                else {
                    const std::size_t k = static_cast<std::size_t>(fall - v.begin());
                    doubt_value(input.symbol, "the values of " + input.symbol + " fall from " + items->texts[k] +
                                                  " to " + items->texts[k + 1] + ", but " + what +
                                                  " add up over time and only grow");
                }
            } else if (says("molar mass") && says("g/mol")) {
                // No substance is lighter than hydrogen (1.008 g/mol): items
                // all below 1 are molar masses in kg/mol.
                if (std::all_of(v.begin(), v.end(), [](double x) { return x > 0.0 && x < 1.0; })) {
                    std::string written;
                    for (const std::string& text : items->texts) written += (written.empty() ? "" : ", ") + text;
                    doubt_value(input.symbol, "the molar masses " + input.symbol + " = [" + written +
                                                  "] are all below 1 g/mol, lighter than hydrogen: they read as "
                                                  "kg/mol, and " + input.symbol + " is taken in g/mol");
                }
            }
        }
    }

    static bool word_set_contains(std::string_view text, std::string_view word) {
        for (const QuestionToken& token : tokenize(text))
            if (token.kind == TokenKind::Word && token.lower == word) return true;
        return false;
    }

    void check_list_orders() {
        const std::vector<std::vector<std::string>> orders = named_orders(tokens_);
        std::size_t differing = 0;
        for (const std::vector<std::string>& a : orders)
            for (const std::vector<std::string>& b : orders)
                if (a != b && std::is_permutation(a.begin(), a.end(), b.begin(), b.end())) differing = a.size();
        for (const auto& [symbol, last] : list_end_) {
            auto it = values_.find(symbol);
            if (it == values_.end()) continue;
            const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
            const auto placed = std::find_if(placed_.begin(), placed_.end(),
                                             [&](const PlacedValue& value) { return value.symbol == symbol; });
            const std::size_t position = placed == placed_.end() ? last : placed->position;
            const pack::InputSpec* input = nullptr;
            for (const pack::InputSpec& spec : procedure_.inputs)
                if (spec.symbol == symbol) input = &spec;
            // One item stands in every order.
            const bool single = list && list->value.is_array() && list->value.size() == 1;
            const auto ordered = [&](const std::optional<std::string>& words) {
                return words && !single && !(input && same_order(input->meaning, *words));
            };
            if (const std::optional<std::string> word = order_word_after(tokens_, last); ordered(word))
                doubt_value(symbol,
                            "the words after the list of " + symbol + " say '" + *word +
                                "', an order of its items this reader does not read");
            else if (const std::optional<std::string> before = order_word_before(tokens_, position); ordered(before))
                doubt_value(symbol,
                            "the words before the list of " + symbol + " say '" + *before +
                                "', an order of its items this reader does not read");
            else if (const std::optional<std::string> sign =
                         input ? difference_beside(tokens_, position, last, input->meaning) : std::nullopt)
                doubt_value(symbol,
                            "the words beside the list of " + symbol + " say '" + *sign + "', which " + symbol +
                                " is not");
            else if (differing > 0 && list && list->value.is_array() && list->value.size() == differing)
                doubt_value(symbol, "the items of " + symbol + " are named in orders that differ");
        }
    }

    // Whether an order phrase of the question ("highest power first") is the
    // one the input's meaning writes ("highest power of s first"): the same
    // order word, then the same end.
    static bool same_order(std::string_view meaning, std::string_view phrase) {
        const std::vector<std::string_view> said = split(phrase, ' ');
        if (said.size() < 2 || (said.back() != "first" && said.back() != "last")) return false;
        std::vector<std::string> written;
        for (const QuestionToken& token : tokenize(meaning))
            if (token.kind == TokenKind::Word) written.push_back(token.lower);
        const auto order = std::find(written.begin(), written.end(), said.front());
        return order != written.end() && std::find(order + 1, written.end(), said.back()) != written.end();
    }

    // Whether a text names a unit equal to this one ("g/mol" for kg/kmol).
    static bool same_unit_named(std::string_view text, const units::Unit& unit) {
        const auto same = [&](const units::Unit& named) {
            return dims_equal(named.dim, unit.dim) && named.offset == unit.offset &&
                std::fabs(named.factor - unit.factor) <= 1e-12 * std::fabs(unit.factor);
        };
        // Units as the meaning writes them, spaced factors included
        // ("J/(mol K)").
        const Tokens meaning = tokenize(text);
        for (std::size_t i = 0; i + 1 < meaning.size(); ++i)
            if (const std::optional<UnitReading> read = read_unit_text(meaning, i); read && same(read->unit))
                return true;
        std::string chunk;
        std::vector<std::string> chunks;
        for (char ch : text) {
            if (ch == ' ' || ch == ',' || ch == ';' || ch == '(' || ch == ')') {
                if (!chunk.empty()) chunks.push_back(std::move(chunk));
                chunk.clear();
            } else {
                chunk.push_back(ch);
            }
        }
        if (!chunk.empty()) chunks.push_back(std::move(chunk));
        for (const std::string& piece : chunks) {
            const auto named = units::parse_unit(piece);
            if (named && dims_equal(named->dim, unit.dim) && named->offset == unit.offset &&
                std::fabs(named->factor - unit.factor) <= 1e-12 * std::fabs(unit.factor))
                return true;
        }
        return false;
    }

    // "A = 1.5 per m", "A = 1.5 /m", "b = 0.002 per mol": a unit that a pure
    // number is per makes it a quantity with a dimension, which the input
    // is not; only the basis its own meaning names ("kg solute per kg
    // carrier") says what the number already is.
    bool unit_per_after(const pack::InputSpec& input, std::size_t at) const {
        if (at + 1 >= tokens_.size() || used_[at] || assigned_symbol(at + 1)) return false;
        const QuestionToken& per = tokens_[at];
        if (per.text != "/" && per.lower != "per") return false;
        const QuestionToken& named = tokens_[at + 1];
        if (named.kind != TokenKind::Word) return false;
        if (per.lower == "per" && unit_named(py::lower_text(input.meaning), "per " + named.lower)) return false;
        const auto parsed = units::parse_unit(named.text);
        if (parsed && !is_dimensionless(parsed->dim)) return true;
        return !is_species_letter(named.text) && unit_word_after(at);
    }

    // A word right after a value that names a unit this reader does not
    // read ("kilograms per mole", a bare "R" after temperatures): the
    // value's unit is unknown, not absent.
    // "fell from 800 to 600 STB/d", "between 80 and 90 %": a bare number
    // joined to the next one by "to", "and", "or" or a dash shares the unit
    // written after that one; read alone it would be a plain number and fill
    // a dimensionless input.
    bool shares_next_unit(std::size_t at) const {
        if (at + 2 >= tokens_.size()) return false;
        const QuestionToken& joint = tokens_[at + 1];
        const bool joins = (joint.kind == TokenKind::Word &&
                            (joint.lower == "to" || joint.lower == "and" || joint.lower == "or")) ||
            (joint.kind == TokenKind::Punct && (joint.text == "-" || joint.text == "–"));
        if (!joins || tokens_[at + 2].kind != TokenKind::Number) return false;
        if (percent_width(at + 2) > 0) return true;
        const std::optional<UnitReading> unit = read_unit_text(tokens_, at + 2);
        return unit && !is_dimensionless(unit->unit.dim);
    }

    bool range_start_sharing_unit(std::size_t at) const {
        if (at == 0 || tokens_[at - 1].lower != "from" || !shares_next_unit(at)) return false;
        if (tokens_[at + 1].lower != "to" || percent_width(at + 2) > 0) return false;
        return !unit_word_after(at);
    }

    bool unit_word_after(std::size_t last) const {
        static constexpr std::array<std::string_view, 62> unit_words =
            {"kilogram", "kilograms",  "gram",        "grams",     "mole",    "moles",   "kmol",      "mol",
             "metre",    "metres",     "meter",       "meters",    "second",  "seconds", "minute",    "minutes",
             "hour",     "hours",      "day",         "days",      "year",    "years",   "kelvin",    "kelvins",
             "celsius",  "fahrenheit", "rankine",     "degree",    "degrees", "deg",     "bar",       "bars",
             "atm",      "atmosphere", "atmospheres", "pascal",    "pascals", "psi",     "psia",      "psig",
             "litre",    "litres",     "liter",       "liters",    "joule",   "joules",  "kilojoule", "kilojoules",
             "watt",     "watts",      "kilowatt",    "kilowatts", "newton",  "newtons", "percent",   "centipoise",
             "poise",    "millidarcy", "barrel",      "barrels",   "feet",    "inches"};
        const std::size_t at = last + 1;
        if (at >= tokens_.size() || used_[at] || tokens_[at].kind != TokenKind::Word) return false;
        if (assigned_symbol(at)) return false;
        const std::string& text = tokens_[at].text;
        if (is_species_letter(text)) return true;
        return std::find(unit_words.begin(), unit_words.end(), tokens_[at].lower) != unit_words.end();
    }

    // Whether a text names the unit as a word of its own ("g/mol", "K").
    static bool unit_named(std::string_view text, std::string_view unit) {
        const auto word_char = [](char ch) {
            return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_' || (ch & 0x80) != 0;
        };
        for (std::size_t at = text.find(unit); at != std::string_view::npos; at = text.find(unit, at + 1)) {
            const bool before = at == 0 || !word_char(text[at - 1]);
            const std::size_t after = at + unit.size();
            if (before && (after == text.size() || !word_char(text[after]))) return true;
        }
        return false;
    }

    // An input whose meaning names the cases of its value ("feed quality q:
    // 1 saturated liquid, 0 saturated vapour, > 1 subcooled, < 0
    // superheated"): a case the question says must agree with the value
    // stated, or the question contradicts itself.
    // "flat_plate (laminar, average) or pipe (Linton-Sherwood, turbulent)":
    // a word that labels another choice than the one read ("turbulent" with
    // geometry = flat_plate) asks for that other model.
    void stated_choice_labels() {
        for (const pack::InputSpec& input : procedure_.inputs) {
            auto it = values_.find(input.symbol);
            if (input.choices.empty() || it == values_.end()) continue;
            const auto* chosen = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!chosen) continue;
            const Tokens meaning = tokenize(input.meaning);
            std::vector<std::pair<std::string, WordSet>> labels;
            for (std::size_t k = 0; k + 1 < meaning.size(); ++k) {
                const auto choice = std::find_if(input.choices.begin(), input.choices.end(),
                                                 [&](const std::string& c) { return c == meaning[k].text; });
                if (choice == input.choices.end() || meaning[k + 1].text != "(") continue;
                WordSet words;
                for (std::size_t j = k + 2; j < meaning.size() && meaning[j].text != ")"; ++j)
                    if (meaning[j].kind == TokenKind::Word)
                        for (const std::string& piece : hyphen_pieces(meaning[j].lower))
                            if (unicode::length(piece) >= 3 && !is_stop_word(piece))
                                words.insert(normalize_word(piece));
                labels.emplace_back(*choice, std::move(words));
            }
            const auto own = std::find_if(labels.begin(), labels.end(), [&](const auto& l) {
                return py::lower_text(l.first) == py::lower_text(chosen->value);
            });
            if (own == labels.end()) continue;
            // "Sherwood number?" beside "Linton-Sherwood": a word of the
            // capability's name or of a result's meaning names that, not
            // only the other choice.
            WordSet named;
            insert_words(named, procedure_.name);
            for (const pack::OutputSpec& output : procedure_.outputs) insert_words(named, output.meaning);
            for (const auto& [choice, words] : labels) {
                if (&choice == &own->first) continue;
                for (const std::string& word : words) {
                    if (own->second.contains(word) || !question_set_.contains(word) || named.contains(word)) continue;
                    doubt("the question says '" + word + "', which " + input.symbol + " " + chosen->value + " is not");
                    return;
                }
            }
        }
    }

    void stated_cases() {
        for (const pack::InputSpec& input : procedure_.inputs) {
            auto it = values_.find(input.symbol);
            if (it == values_.end()) continue;
            const auto* number = std::get_if<engine::InputValue::Float>(&it->second.value);
            const std::size_t colon = input.meaning.find_first_of(":(");
            if (!number || colon == std::string::npos) continue;
            for (std::string_view item : split(std::string_view(input.meaning).substr(colon + 1), ',')) {
                const Tokens case_tokens = tokenize(item);
                std::size_t k = 0;
                std::string op;
                if (k < case_tokens.size() && (case_tokens[k].text == ">" || case_tokens[k].text == "<"))
                    op = case_tokens[k++].text;
                if (k >= case_tokens.size() || case_tokens[k].kind != TokenKind::Number) continue;
                const double bound = case_tokens[k++].number;
                std::vector<std::string> words;
                bool plain = true; // a bound then words only ("0 < b < 1" is a range)
                for (; k < case_tokens.size(); ++k) {
                    if (case_tokens[k].kind == TokenKind::Word) words.push_back(normalize_word(case_tokens[k].lower));
                    else if (case_tokens[k].text != ")") plain = false;
                }
                if (words.empty() || !plain) continue;
                bool said = false;
                for (std::size_t start = 0; start + words.size() <= question_list_.size() && !said; ++start) {
                    said = true;
                    for (std::size_t w = 0; w < words.size(); ++w)
                        if (normalize_word(question_list_[start + w]) != words[w]) said = false;
                }
                if (!said) continue;
                const double x = number->value;
                const bool agrees = op == ">" ? x > bound : op == "<" ? x < bound : x == bound;
                if (!agrees) {
                    std::string phrase;
                    for (const std::string& w : words) phrase += (phrase.empty() ? "" : " ") + w;
                    doubt_value(input.symbol,
                                "the question says '" + phrase + "', which " + input.symbol + " as stated is not");
                    return;
                }
            }
        }
    }

    // "exothermic" with a positive heat, "endothermic" with a negative one:
    // the sign the words give is not the sign written.
    void stated_signs() {
        const bool exo = question_set_.contains("exothermic");
        const bool endo = question_set_.contains("endothermic");
        if (exo == endo) return;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.kind.find("energy") == std::string::npos) continue;
            auto it = values_.find(input.symbol);
            if (it == values_.end()) continue;
            const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!text) continue;
            const bool negative = text->value.starts_with('-');
            if (exo != negative) {
                doubt_value(input.symbol,
                            "the question says '" + std::string(exo ? "exothermic" : "endothermic") +
                                "', which the sign of " + input.symbol + " is not");
                return;
            }
        }
    }

    // Whether the question says a word of an optional input's meaning other
    // than `shared`, in any inflection ("require" for "required").
    bool says_other_words(const pack::InputSpec& input, const std::string& shared, const WordSet& own_words,
                          const WordSet& primary_words) const {
        const auto same_stem = [](std::string_view a, std::string_view b) {
            std::size_t n = 0;
            while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
            return a == b || (n >= 5 && a.size() - n <= 3 && b.size() - n <= 3);
        };
        for (const std::string& word : word_set(input.meaning)) {
            if (word == shared || is_list_word(word) || own_words.contains(word) || primary_words.contains(word))
                continue;
            for (const std::string& said : question_set_)
                if (same_stem(said, word)) return true;
        }
        return false;
    }

    bool symbol_of_other_input(const pack::InputSpec& input, std::string_view word) const {
        return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& other) {
            return &other != &input && py::lower_text(other.symbol) == word;
        });
    }

    void close_inputs() {
        stated_choice_labels();
        stated_cases();
        stated_signs();
        // Words of the capability's name or of a required input say what the
        // capability is about, not that an optional input was stated.
        WordSet own_words;
        insert_words(own_words, procedure_.name);
        for (const pack::InputSpec& input : procedure_.inputs)
            if (input.required) insert_words(own_words, input.meaning);
        WordSet primary_words;
        for (const pack::OutputSpec& output : procedure_.outputs)
            if (output.symbol == procedure_.primary) insert_words(primary_words, output.meaning);
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (auto it = values_.find(input.symbol); it != values_.end() && !unsure_.contains(input.symbol)) {
                reading_.inputs.emplace_back(input.symbol, it->second);
                continue;
            }
            if (unsure_.contains(input.symbol)) {
                if (input.required) reading_.needs.push_back(input.symbol);
                continue;
            }
            if (input.required) {
                reading_.needs.push_back(input.symbol);
                continue;
            }
            if (input.type == "choice") continue;
            for (const std::string& word : word_set(input.meaning)) {
                // The default names the case it stands for ("undamaged
                // well"): a question that says the other case ("damaged")
                // needs the input.
                if (word.starts_with("un") && unicode::length(word) > 5 && question_set_.contains(word.substr(2))) {
                    doubt("the question says '" + word.substr(2) + "', so the optional input " + input.symbol +
                          " is needed");
                    break;
                }
                if (is_list_word(word) || own_words.contains(word)) continue;
                // "(optional, with Q)": another input's symbol in the meaning
                // names what the input goes with, not what it is.
                if (symbol_of_other_input(input, word)) continue;
                // A word the primary result shares with the optional input
                // ("NPSH available", "required NPSH") names what is asked,
                // unless the question also says the input's own words.
                if (primary_words.contains(word) && !says_other_words(input, word, own_words, primary_words)) continue;
                if (question_set_.contains(word) && distinctive(word)) {
                    doubt("the question mentions '" + word + "' of the optional input " + input.symbol +
                          ", which is not read");
                    break;
                }
            }
        }
    }

    // ---- the asked quantity

    // The result the answer is headed by: the target, or the primary when
    // the question names tied results alike; the asked words must fit it.
    const pack::OutputSpec* answered_output() const {
        if (const pack::OutputSpec* target = target_output()) return target;
        if (target_reading_.tied.empty()) return nullptr;
        for (const pack::OutputSpec& output : procedure_.outputs)
            if (output.symbol == procedure_.primary) return &output;
        return nullptr;
    }

    const pack::OutputSpec* target_output() const {
        if (!reading_.target) return nullptr;
        for (const pack::OutputSpec& output : procedure_.outputs)
            if (output.symbol == *reading_.target) return &output;
        return nullptr;
    }

    // "Final temperature?" of a batch that the capability takes at its start
    // ("initial liquid temperature") and whose result is the same quantity
    // later ("liquid temperature at time t"): "final" names that result.
    bool final_of_stated_start(std::string_view word) const {
        if (word != "final") return false;
        const pack::OutputSpec* target = target_output();
        if (!target) return false;
        WordSet result;
        insert_words(result, target->meaning);
        return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& input) {
            if (input.kind != target->kind) return false;
            const std::vector<std::string> words = word_set(input.meaning);
            if (std::find(words.begin(), words.end(), "initial") == words.end()) return false;
            return std::all_of(words.begin(), words.end(),
                               [&](const std::string& w) { return w == "initial" || result.contains(w); });
        });
    }

    // Whether an asked head word is the target output's own symbol.
    bool asked_by_symbol(const pack::OutputSpec& output) const {
        if (asked_by_quotient(output)) return true;
        if (!written_as_symbol(output.symbol)) return false;
        // "R_min?" for Rmin: the symbol in its own case, a subscript mark
        // written in.
        {
            const auto [start, end] = question_span(asked_tokens_);
            for (std::size_t i = start; i < end && i < asked_tokens_.size(); ++i) {
                const std::string& text = asked_tokens_[i].text;
                if (asked_tokens_[i].kind == TokenKind::Word && subscript_marked(text, output.symbol)) return true;
            }
        }
        const std::string symbol = normalize_word(py::lower_text(output.symbol));
        const std::vector<std::string> asked = asked_words(asked_tokens_, asked_tokens_.size());
        return std::any_of(asked.begin(), asked.end(), [&](const std::string& word) {
            return normalize_word(word) == symbol || delta_spelling_of(word, output.symbol, output.meaning);
        });
    }

    // "Vapour Z?", "Z of the liquid?" ask for Z_vapour, Z_liquid: the symbol
    // written as it is, its subscript said as a word beside it, and no other
    // result's subscript of that symbol said ("liquid-to-vapour Z").
    bool asked_by_split_symbol(const pack::OutputSpec& output) const {
        const std::size_t cut = output.symbol.find('_');
        if (cut == 0 || cut == std::string::npos || cut + 1 >= output.symbol.size()) return false;
        const std::string base = output.symbol.substr(0, cut);
        const auto [start, end] = question_span(asked_tokens_);
        const std::span<const QuestionToken> asked = std::span(asked_tokens_).subspan(start, end - start);
        if (!std::any_of(asked.begin(), asked.end(),
                         [&](const QuestionToken& t) { return t.kind == TokenKind::Word && t.text == base; }))
            return false;
        const auto said = [&](const std::string& symbol) {
            const std::string sub = normalize_word(py::lower_text(symbol.substr(cut + 1)));
            for (const QuestionToken& t : asked)
                if (t.kind == TokenKind::Word)
                    for (const std::string& piece : hyphen_pieces(t.lower))
                        if (normalize_word(piece) == sub) return true;
            return false;
        };
        if (!said(output.symbol)) return false;
        return std::none_of(procedure_.outputs.begin(), procedure_.outputs.end(), [&](const pack::OutputSpec& other) {
            return other.symbol != output.symbol && other.symbol.starts_with(base + "_") && said(other.symbol);
        });
    }

    // "V/F?" asks for the vapour fraction its meaning writes "V/F", "GE/RT"
    // for the result GE_RT: a quotient written tight in the asked clause, as
    // an output's meaning or symbol writes it, is that output's notation,
    // not a ratio of two values.
    bool own_quotient_at(std::size_t slash, const pack::OutputSpec* only = nullptr) const {
        if (slash == 0 || slash + 1 >= tokens_.size() || tokens_[slash].text != "/" || tokens_[slash].space_before ||
            tokens_[slash + 1].space_before || tokens_[slash - 1].kind != TokenKind::Word ||
            tokens_[slash + 1].kind != TokenKind::Word)
            return false;
        const auto [start, end] = question_span(tokens_);
        if (slash <= start || slash + 1 >= end) return false;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            if (only && &output != only) continue;
            if (output.symbol == tokens_[slash - 1].text + "_" + tokens_[slash + 1].text) return true;
            const Tokens meaning = tokenize(output.meaning);
            for (std::size_t k = 1; k + 1 < meaning.size(); ++k)
                if (meaning[k].text == "/" && meaning[k - 1].text == tokens_[slash - 1].text &&
                    meaning[k + 1].text == tokens_[slash + 1].text)
                    return true;
        }
        return false;
    }

    bool asked_by_quotient(const pack::OutputSpec& output) const {
        const auto [start, end] = question_span(tokens_);
        for (std::size_t i = start; i < end; ++i)
            if (own_quotient_at(i, &output)) return true;
        return false;
    }

    // Whether every asked word is a word of the capability's name ("Series
    // reaction maximum: ..."): the question asks for the capability, whose
    // answer gives every result, headed by the primary one.
    bool asks_capability() const {
        WordSet name;
        insert_words(name, procedure_.name);
        const std::vector<std::string> words = target_words(asked_words(asked_tokens_, asked_tokens_.size()));
        // "Power?" names the tied results by their own noun, not the capability.
        for (const std::string& symbol : target_reading_.tied)
            for (const pack::OutputSpec& output : procedure_.outputs) {
                if (output.symbol != symbol) continue;
                for (const std::string& head : meaning_head_words(output.meaning))
                    if (std::find(words.begin(), words.end(), normalize_word(head)) != words.end()) return false;
            }
        return !words.empty() &&
            std::all_of(words.begin(), words.end(), [&](const std::string& w) { return name.contains(w); });
    }

    // Whether an output gives the primary result again: the primary itself,
    // a list of every item that holds it ("activity coefficients of every
    // component"), or the primary written another way ("head as a pressure
    // rho g H", "molar flux of B (= -N_A)").
    bool restates_primary(const std::string& symbol) const {
        if (symbol == procedure_.primary) return true;
        const auto plain = [](std::string_view text) { return strings::without(text, '_'); };
        const std::string primary = plain(procedure_.primary);
        for (const pack::OutputSpec& output : procedure_.outputs) {
            if (output.symbol != symbol) continue;
            for (const QuestionToken& token : tokenize(output.meaning)) {
                if (token.kind != TokenKind::Word) continue;
                if (plain(token.text) == primary || token.lower == "every" || token.lower == "each") return true;
            }
        }
        return false;
    }

    // Whether the asked words are the capability's name, more of it than
    // its head noun ("the equimolar counterdiffusion flux"): they ask for
    // the result the name stands for, its primary one.
    bool names_capability() const {
        WordSet name;
        insert_words(name, procedure_.name);
        const std::vector<std::string> words = target_words(asked_words(asked_tokens_, asked_tokens_.size()));
        return words.size() >= 2 &&
            std::all_of(words.begin(), words.end(), [&](const std::string& w) { return name.contains(w); });
    }

    // Whether tied outputs are about different species ("molar flux of A",
    // "molar flux of B"): one restating the other with its sign is still
    // another quantity, and the question names neither.
    bool tied_about_other_species() const {
        std::optional<std::string> seen;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            if (std::find(target_reading_.tied.begin(), target_reading_.tied.end(), output.symbol) ==
                target_reading_.tied.end())
                continue;
            const Tokens tokens = tokenize(output.meaning);
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                if (tokens[i - 1].lower != "of" || !is_species_letter(tokens[i].text)) continue;
                if (seen && *seen != tokens[i].text) return true;
                seen = tokens[i].text;
                break;
            }
        }
        return false;
    }

    // Whether the asked words say "all", "every" or "each".
    bool asks_every() const {
        const auto [start, end] = question_span(asked_tokens_);
        for (std::size_t i = start; i < end; ++i)
            if (asked_tokens_[i].lower == "all" || asked_tokens_[i].lower == "every" ||
                asked_tokens_[i].lower == "each")
                return true;
        return false;
    }

    // Whether an asked word is a plural that the list output's meaning
    // writes ("activity coefficients" of "activity coefficients of every
    // component"), or the plural of the noun it writes for each item ("feed
    // flows" of "flow of every feed stream"): it asks for every item, not
    // the first.
    bool asks_plural(const std::string& symbol) const {
        std::vector<std::string> meaning;
        for (const pack::OutputSpec& output : procedure_.outputs)
            if (output.symbol == symbol)
                for (const QuestionToken& token : tokenize(output.meaning)) meaning.push_back(token.lower);
        const auto every = std::find_if(meaning.begin(), meaning.end(),
                                        [](const std::string& w) { return w == "every" || w == "each"; });
        for (const std::string& word : asked_words(asked_tokens_, asked_tokens_.size())) {
            const std::string single = normalize_word(word);
            if (single == word) continue;
            if (std::find(meaning.begin(), meaning.end(), word) != meaning.end() ||
                std::find(meaning.begin(), every, single) != every)
                return true;
        }
        return false;
    }

    // Whether an output is the list of every item ("flow of every feed stream").
    bool lists_every(const std::string& symbol) const {
        for (const pack::OutputSpec& output : procedure_.outputs)
            if (output.symbol == symbol)
                for (const QuestionToken& token : tokenize(output.meaning))
                    if (token.lower == "every" || token.lower == "each") return true;
        return false;
    }

    // "Number of stages?": the count of the plural noun a result's meaning
    // ends in, written as the meaning writes it and with nothing after it,
    // asks for that result as the bare noun does ("Stages?"); "the number of
    // the feed stage" names one stage, not a count.
    bool asks_number_of(const std::string& noun) const {
        const auto [start, end] = question_span(asked_tokens_);
        for (std::size_t i = start; i + 2 < end; ++i) {
            if (asked_tokens_[i].lower != "number" || asked_tokens_[i + 1].lower != "of" ||
                asked_tokens_[i + 2].lower != noun)
                continue;
            return i + 3 == end || asked_tokens_[i + 3].kind == TokenKind::Punct;
        }
        return false;
    }

    // "Reflux ratio?" of a capability that gives the minimum reflux ratio:
    // the bare noun is the reflux a column runs at, which the minimum only
    // bounds; "production?" may be the rate as much as the cumulative volume.
    // Such a qualifier goes without saying only where the question says it
    // in another word ("least", "total"), or names the method or the
    // condition the capability's name holds the result under ("Fenske", "at
    // total reflux"): whether it does, for a qualifier of a bound or a sum;
    // nothing for another.
    std::optional<bool> bound_said(const std::string& qualifier) const {
        struct Bound {
            std::string_view word;
            std::array<std::string_view, 6> said_as;
        };
        static constexpr std::array<Bound, 3> bounds = {{
            {"minimum", {"minimum", "min", "least", "lowest", "smallest", "minimal"}},
            {"maximum", {"maximum", "max", "highest", "largest", "greatest", "peak"}},
            {"cumulative", {"cumulative", "cum", "total", "cumulated", "ultimate", "overall"}},
        }};
        const auto bound =
            std::find_if(bounds.begin(), bounds.end(), [&](const Bound& b) { return b.word == qualifier; });
        if (bound == bounds.end()) return std::nullopt;
        WordSet implied;
        const Tokens name = tokenize(procedure_.name);
        bool within = false;
        for (std::size_t k = 0; k < name.size(); ++k) {
            if (name[k].text == "(") within = true;
            if (name[k].text == ")") within = false;
            if (name[k].kind != TokenKind::Word) continue;
            // A method is named by a proper name ("(Fenske)"), not by a
            // kind of system ("(binary)").
            if (within && name[k].text != name[k].lower) implied.insert(normalize_word(name[k].lower));
            if (name[k].lower == "at" && k + 1 < name.size() && name[k + 1].kind == TokenKind::Word)
                implied.insert(normalize_word(name[k + 1].lower));
        }
        for (const QuestionToken& token : tokens_) {
            if (token.kind != TokenKind::Word) continue;
            if (is_one_word_of(token.lower, bound->said_as)) return true;
            for (const std::string& piece : hyphen_pieces(token.lower))
                if (implied.contains(normalize_word(piece))) return true;
        }
        return false;
    }

    // Whether the basis a kind word of the result names ("molar" flux) goes
    // without saying: the result's unit carries that basis, every input of
    // the capability that names a basis names the same one (mole fractions
    // give a molar flux; a mass flux would need a molar mass, which no input
    // takes), and the question names no other basis nor asks in a unit of
    // another kind ("in mol/(m^2 s)" says the basis itself).
    bool basis_goes_without_saying(const pack::OutputSpec& output, const std::string& qualifier) const {
        const auto basis = [](const std::string& word) -> std::string {
            if (word == "mole" || word == "molar") return "mole";
            if (word == "weight") return "mass";
            return word;
        };
        const std::string own = basis(qualifier);
        if (own != "mole" || output.kind.find("molar") == std::string::npos) return false;
        if (asked_unit_ && !(asked_unit_->second.unit.dim == output_dim(output))) return false;
        bool named = false;
        for (const pack::InputSpec& input : procedure_.inputs)
            for (const std::string& word : word_set(input.meaning)) {
                if (!is_kind_word(word)) continue;
                if (basis(word) != own) return false;
                named = true;
            }
        if (!named) return false;
        return std::none_of(question_set_.begin(), question_set_.end(),
                            [&](const std::string& word) { return is_kind_word(word) && basis(word) != own; });
    }

    // Whether a qualifier of the target's meaning that the question leaves
    // out goes without saying: the question asks the target's noun with no
    // word beside it that is not the result's or the capability's own, no
    // other output of that noun or kind lacks the qualifier (so it tells the
    // target from nothing the question could mean: the "reactor" volume of
    // a CSTR, the "liquid" temperature of a heated batch, whose stated
    // inputs of the same kind are not asked), and the qualifier does not say
    // which kind of quantity it is ("mole fraction"), which a bare noun
    // leaves open.
    // "Composition of the first drop?": a drop is liquid and a bubble is
    // vapour, so the phase of a result that is of the first drop (or of
    // the first bubble) goes without saying where the question says that
    // first drop itself, and no word of the other phase.
    bool phase_of_first_drop(const pack::OutputSpec& output, const std::string& qualifier) const {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> phases = {
            {{"liquid", "drop"}, {"vapour", "bubble"}}};
        static constexpr std::array<std::string_view, 6> liquid_words = {"liquid", "liquids", "condensate",
                                                                         "drop",   "drops",   "droplet"};
        static constexpr std::array<std::string_view, 8> vapour_words = {"vapour", "vapor", "vapours", "vapors",
                                                                         "gas",    "gases", "bubble", "bubbles"};
        const auto phase = std::find_if(phases.begin(), phases.end(),
                                        [&](const auto& p) { return p.first == qualifier; });
        if (phase == phases.end()) return false;
        const std::string meaning = py::lower_text(output.meaning);
        if (!meaning.ends_with(" of the first " + std::string(phase->second))) return false;
        const std::span<const std::string_view> other =
            phase->first == "liquid" ? std::span<const std::string_view>(vapour_words)
                                     : std::span<const std::string_view>(liquid_words);
        const auto [start, end] = question_span(asked_tokens_);
        bool said = false;
        for (std::size_t k = start; k < end && k < asked_tokens_.size(); ++k) {
            const QuestionToken& token = asked_tokens_[k];
            if (token.kind != TokenKind::Word) continue;
            const std::vector<std::string_view> pieces = split(token.lower, '-');
            for (std::size_t p = 0; p < pieces.size(); ++p) {
                if (std::find(other.begin(), other.end(), pieces[p]) != other.end()) return false;
                const std::string_view next = p + 1 < pieces.size()
                    ? pieces[p + 1]
                    : (p + 1 == pieces.size() && k + 1 < end && asked_tokens_[k + 1].kind == TokenKind::Word
                           ? std::string_view(asked_tokens_[k + 1].lower)
                           : std::string_view());
                if (pieces[p] == "first" && next == phase->second) said = true;
            }
        }
        return said;
    }

    bool qualifier_implied(const pack::OutputSpec& output, const std::string& qualifier) const {
        if (phase_of_first_drop(output, qualifier)) return true;
        // The state of a liquid or a vapour ("saturated", "compressed") is
        // a kind too: a bare "liquid molar volume" could be at any pressure.
        static constexpr std::array<std::string_view, 4> states = {"saturated", "subcooled", "superheated",
                                                                   "compressed"};
        if ((is_kind_word(qualifier) && !basis_goes_without_saying(output, qualifier)) ||
            std::find(states.begin(), states.end(), qualifier) != states.end())
            return false;
        if (const std::optional<bool> bound = bound_said(qualifier)) return *bound;
        const std::vector<std::string> head = meaning_head_words(output.meaning);
        if (head.empty()) return false;
        const std::string noun = normalize_word(head.back());
        WordSet name;
        for (const std::string& word : word_set(procedure_.name))
            for (std::string& piece : hyphen_pieces(word)) name.insert(normalize_word(piece));
        WordSet own = output_label_words(output);
        own.insert(name.begin(), name.end());
        // The noun asked in the number the meaning writes it: "which stage"
        // asks for one of the "theoretical stages", not their number.
        const std::vector<std::string> asked = asked_words(asked_tokens_, asked_tokens_.size());
        if (std::find(asked.begin(), asked.end(), head.back()) == asked.end() &&
            !(output.kind == "number" && asks_number_of(head.back())))
            return false;
        const std::vector<std::string> words = target_words(asked);
        // "Second-order PFR volume": a hyphenated word is said by its pieces,
        // each of which is checked as a word of its own.
        const auto own_pieces = [&](const std::string& w) {
            if (w.find('-') == std::string::npos) return false;
            const std::vector<std::string> pieces = hyphen_pieces(w);
            return std::all_of(pieces.begin(), pieces.end(),
                               [&](const std::string& piece) { return own.contains(normalize_word(piece)); });
        };
        if (!std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                return own.contains(w) || names_leaving_stream(w) || own_pieces(w);
            }))
            return false;
        // A word of the target's head that the question says and another
        // result's head lacks ("mole" fraction beside the "fraction" absorbed)
        // already tells the two apart.
        WordSet said_head;
        for (const std::string& word : meaning_head_words(output.meaning))
            for (std::string& piece : hyphen_pieces(word))
                if (normalize_word(piece) != noun && question_set_.contains(normalize_word(piece)))
                    said_head.insert(normalize_word(piece));
        // The qualifier tells the result from no other one where every other
        // result of its noun (or of its measured kind) carries it too: "flux"
        // of "molar flux of A" beside "molar flux of B", "temperature" where
        // the liquid's is the only one given.
        const std::string said = normalize_word(qualifier);
        return std::all_of(procedure_.outputs.begin(), procedure_.outputs.end(), [&](const pack::OutputSpec& other) {
            if (other.symbol == output.symbol) return true;
            const bool rival = meaning_head_noun(other.meaning) == noun ||
                (other.kind == output.kind && output.kind != "number");
            if (!rival) return true;
            WordSet theirs;
            for (const std::string& word : meaning_head_words(other.meaning))
                for (std::string& piece : hyphen_pieces(word)) theirs.insert(normalize_word(piece));
            if (theirs.contains(said)) return true;
            return std::any_of(said_head.begin(), said_head.end(),
                               [&](const std::string& w) { return !theirs.contains(w); });
        });
    }

    // "How long does it take?" names the time result by the question words
    // themselves: no other word of it is asked for.
    bool asked_how_long() const {
        const pack::OutputSpec* output = target_output();
        return output && output->kind == "time" && asks_how_long(asked_tokens_);
    }

    // "Is the closed loop stable?": a yes/no question that ends in the
    // adjective of the quality the capability is named for ("closed-loop
    // stability"), said of that quality's subject, asks for the verdict
    // result the adjective names. The subject may hold only words the name
    // puts before the quality ("closed", "loop") and stop words ("it"):
    // "the open loop", "the process" or words after the adjective ("stable
    // at Kc = 5") ask something the verdict does not answer.
    std::optional<std::string> asked_verdict() const {
        const std::size_t n = asked_tokens_.size();
        std::size_t mark = n;
        while (mark > 0 && asked_tokens_[mark - 1].text != "?") --mark;
        if (mark < 3 || asked_tokens_[mark - 2].kind != TokenKind::Word) return std::nullopt;
        const std::string adjective = asked_tokens_[mark - 2].lower;
        const Tokens name = tokenize(procedure_.name);
        WordSet subject;
        bool named = false;
        for (const QuestionToken& word : name) {
            const std::string& w = word.lower;
            if (w.size() > 5 && w.ends_with("ility") && w.substr(0, w.size() - 5) + "le" == adjective) {
                named = true;
                break;
            }
            for (std::string& bit : hyphen_pieces(w)) subject.insert(std::move(bit));
        }
        if (!named) return std::nullopt;
        const pack::OutputSpec* verdict = nullptr;
        for (const pack::OutputSpec& output : procedure_.outputs)
            if (py::lower_text(output.symbol) == adjective) verdict = &output;
        if (!verdict) return std::nullopt;
        std::size_t k = mark - 2;
        while (k > 0 && asked_tokens_[k - 1].kind == TokenKind::Word && asked_tokens_[k - 1].lower != "is" &&
               asked_tokens_[k - 1].lower != "are") {
            for (const std::string& bit : hyphen_pieces(asked_tokens_[k - 1].lower))
                if (!bit.empty() && !is_stop_word(bit) && !subject.contains(bit)) return std::nullopt;
            --k;
        }
        // "is" opens the sentence or the clause after a colon or a stop.
        if (k == 0 || k + 1 >= mark - 1) return std::nullopt;
        const std::size_t verb = k - 1;
        if (verb > 0) {
            const std::string& before = asked_tokens_[verb - 1].text;
            if (before != "." && before != ":" && before != "?" && before != ";") return std::nullopt;
        }
        return verdict->symbol;
    }

    // A whole number after "component" in the asked clause, right after
    // the full name of a result that is of one numbered component:
    // "activity coefficient of component 1" ("the activity of component 1"
    // names another quantity, "gamma of component 2" another component).
    bool names_output_component(std::size_t i) const {
        if (i < 3 || !whole_number(tokens_[i]) || read_unit_text(tokens_, i)) return false;
        if (normalize_word(tokens_[i - 1].lower) != "component" || tokens_[i - 2].lower != "of") return false;
        if (i + 1 < tokens_.size() && tokens_[i + 1].kind == TokenKind::Number) return false;
        const auto [start, end] = question_span(tokens_);
        if (i < start || i >= end) return false;
        return std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(), [&](const pack::OutputSpec& output) {
            return meaning_component(output) == tokens_[i].text && named_before(output, i - 2);
        });
    }

    // The number of the one component a result's meaning is about, written
    // as "component 1" or "the first component".
    static std::optional<std::string> meaning_component(const pack::OutputSpec& output) {
        const Tokens said = tokenize(output.meaning);
        for (std::size_t k = 0; k + 1 < said.size(); ++k) {
            if (said[k].lower == "component" && whole_number(said[k + 1])) return said[k + 1].text;
            if (said[k].lower == "first" && said[k + 1].lower == "component") return std::string("1");
        }
        return std::nullopt;
    }

    // Whether the words right before `of` are those of the result's meaning
    // before its own "of" ("activity coefficient", "vapour mole fraction").
    bool named_before(const pack::OutputSpec& output, std::size_t of) const {
        const Tokens said = tokenize(output.meaning);
        std::vector<std::string> head;
        for (const QuestionToken& t : said) {
            if (t.lower == "of") break;
            if (t.kind != TokenKind::Word) return false;
            head.push_back(normalize_word(t.lower));
        }
        if (head.empty() || head.size() > of) return false;
        for (std::size_t k = 0; k < head.size(); ++k) {
            const QuestionToken& t = tokens_[of - head.size() + k];
            if (t.kind != TokenKind::Word || unit_text_[of - head.size() + k] || normalize_word(t.lower) != head[k])
                return false;
        }
        return true;
    }

    // The component number names the asked result only when the result the
    // answer heads with (the primary, when the asked words name it among
    // others alike) is the one of that component; else it is a value left
    // unread ("component 3" of a binary, "component 2" beside the result
    // of component 1).
    void component_numbers_of_target() {
        if (component_numbers_.empty()) return;
        const pack::OutputSpec* target = target_output();
        if (!reading_.target && std::find(target_reading_.tied.begin(), target_reading_.tied.end(),
                                          procedure_.primary) != target_reading_.tied.end())
            for (const pack::OutputSpec& output : procedure_.outputs)
                if (output.symbol == procedure_.primary) target = &output;
        for (std::size_t i : component_numbers_) {
            if (target && meaning_component(*target) == tokens_[i].text && named_before(*target, i - 2)) continue;
            ++reading_.unread;
            leftovers_.push_back({i, std::nullopt});
        }
    }

    // "Packed absorber, packed height?", "Kremser absorber, recovery?": a
    // clause of words alone that names the capability and, after a comma,
    // a result of it asks for that result, as after a colon ("Packed
    // absorber: packed height?"). The name alone would stand for the
    // primary result. Words after the comma that name no result ("CSTR,
    // first order?") or a first phrase that names one itself ("Packed
    // height, packed absorber?") keep the clause as it is; a number or "="
    // in the clause shows that its commas separate data ("Absorber, y1 =
    // 0.02, ...").
    void asked_after_comma() {
        const auto [start, end] = question_span(asked_tokens_);
        if (start >= end || end > asked_tokens_.size()) return;
        if (asked_tokens_[start].kind == TokenKind::Word && is_question_word(asked_tokens_[start].lower)) return;
        if (asked_after_colon(asked_tokens_, end)) return;
        for (std::size_t i = start; i < end; ++i)
            if (asked_tokens_[i].kind == TokenKind::Number || asked_tokens_[i].kind == TokenKind::List ||
                asked_tokens_[i].text == "=")
                return;
        const TargetReading whole = read_target_reading(procedure_, asked_tokens_, asked_tokens_.size());
        if (whole.symbol && whole.way != TargetWay::Name) return;
        for (std::size_t c = end; c-- > start + 1;) {
            if (asked_tokens_[c].kind != TokenKind::Punct || asked_tokens_[c].text != ",") continue;
            Tokens marked = asked_tokens_;
            marked[c].text = marked[c].lower = ":";
            const TargetReading after = read_target_reading(procedure_, marked, marked.size());
            if (after.way == TargetWay::Name || (!after.symbol && after.tied.empty())) continue;
            asked_tokens_ = std::move(marked);
            return;
        }
    }

    void read_asked_target() {
        asked_after_comma();
        target_reading_ = read_target_reading(procedure_, asked_tokens_, asked_tokens_.size());
        if (!target_reading_.symbol)
            if (std::optional<std::string> verdict = asked_verdict())
                target_reading_ = {std::move(verdict), TargetWay::Words, {}};
        reading_.target = target_reading_.symbol;
        if (reading_.target) result_without_part();
        if (!reading_.target) {
            // Outputs that the asked words name equally well: the answer
            // gives them all, headed by the primary one; without the primary
            // among them its headline would be a result not asked for.
            const bool primary_tied = std::find(target_reading_.tied.begin(), target_reading_.tied.end(),
                                                procedure_.primary) != target_reading_.tied.end() &&
                std::all_of(target_reading_.tied.begin(), target_reading_.tied.end(),
                            [&](const std::string& symbol) { return restates_primary(symbol); }) &&
                (!tied_about_other_species() || names_capability());
            // "Flows of all feeds?" asks for the list of every item among
            // results that give the primary again.
            if (primary_tied)
                for (const std::string& symbol : target_reading_.tied)
                    if (symbol != procedure_.primary && lists_every(symbol) && (asks_every() || asks_plural(symbol))) {
                        reading_.target = symbol;
                        return;
                    }
            if (target_reading_.tied.empty()) {
                doubt("the question does not name a result this capability gives");
            } else if (!primary_tied && !asks_capability()) {
                std::string names;
                for (const std::string& symbol : target_reading_.tied) names += (names.empty() ? "" : ", ") + symbol;
                doubt("the question names the results " + names + " alike");
            }
            return;
        }
        const pack::OutputSpec* output = target_output();
        if (!output) return;
        // A target named by the capability's own name, or asked for by its
        // own symbol, has no qualifier the question must repeat.
        if (target_reading_.way == TargetWay::Name || asked_by_symbol(*output) || asked_by_split_symbol(*output) ||
            asked_how_long())
            return;
        // "p*?" writes the starred notation the result's meaning gives it.
        for (std::size_t i = 0; i < asked_tokens_.size(); ++i)
            if (starred_target_at(asked_tokens_, i)) return;
        // "Product flow, the distillate aside?" tells the bottoms flow by
        // the product it is not.
        if (!set_aside_at_.empty()) return;
        // "How long" asks for the duration of what the capability does,
        // whatever its meaning calls it ("reaction time", "heating time").
        if (target_reading_.way == TargetWay::Duration) return;
        // "Final temperature?" names the later state of what the capability
        // takes at its start, with the qualifiers that start has.
        {
            const std::vector<std::string> asked = asked_words(asked_tokens_, asked_tokens_.size());
            if (std::any_of(asked.begin(), asked.end(),
                            [&](const std::string& w) { return final_of_stated_start(normalize_word(w)); }))
                return;
        }
        std::vector<std::string> head = meaning_head_words(output->meaning);
        if (head.empty()) return;
        head.pop_back();
        std::vector<std::string> pieces;
        for (const std::string& word : head)
            for (std::string& piece : hyphen_pieces(word)) pieces.push_back(std::move(piece));
        std::span<const std::string> rest = pieces;
        while (std::optional<std::string> missing = next_new_word(rest, question_set_)) {
            if (qualifier_implied(*output, *missing)) continue;
            // "outlet concentration" says the exit one: one place, two words.
            if (*missing == "exit" && question_set_.contains("outlet")) continue;
            // "liquid composition" says the liquid mole fractions.
            if (*missing == "mole" && question_set_.contains("composition") && gives_mole_fractions(output->meaning))
                continue;
            doubt("the result is the '" + *missing + "' one, which the question does not say");
            return;
        }
        // "excess Gibbs energy over RT": a result given divided by another
        // quantity is the asked one only where the question says by which.
        const Tokens meaning = tokenize(output->meaning);
        const AskedPhrase own = asked_phrase(meaning, meaning.size(), 0, meaning.size());
        std::size_t k = own.end;
        if (k < meaning.size() && meaning[k].lower == "over") ++k;
        else if (k + 1 < meaning.size() && meaning[k].lower == "divided" && meaning[k + 1].lower == "by") k += 2;
        else return;
        for (; k < meaning.size() && meaning[k].kind == TokenKind::Word; ++k) {
            const std::string w = normalize_word(meaning[k].lower);
            if (is_stop_word(w) || question_set_.contains(w)) continue;
            doubt("the result " + output->symbol + " is the " + output->meaning + ", which the question does not say");
            return;
        }
    }

    AskedPhrase asked_quantity() {
        const auto [start, end] = question_span(asked_tokens_);
        AskedPhrase phrase;
        if (!asked_words(asked_tokens_, asked_tokens_.size()).empty()) {
            const bool opens = start < asked_tokens_.size() && asked_tokens_[start].kind == TokenKind::Word &&
                is_question_word(asked_tokens_[start].lower);
            std::size_t from = opens ? start + 1 : start;
            if (!opens)
                if (const std::optional<std::size_t> after = asked_after_colon(asked_tokens_, end)) from = *after;
            phrase = asked_phrase(asked_tokens_, asked_tokens_.size(), from, end);
        }
        // A yes/no question names its verdict by the adjective that ends it.
        if (phrase.head.empty()) {
            if (const std::optional<std::string> verdict = asked_verdict()) {
                std::size_t mark = asked_tokens_.size();
                while (asked_tokens_[mark - 1].text != "?") --mark;
                phrase.head.push_back(*verdict);
                phrase.head_at.push_back(mark - 2);
                phrase.end = mark - 1;
            } else if (target_reading_.way != TargetWay::Duration)
                // "When does B peak?" asks for the time of the maximum the
                // clause names, and has no phrase of its own.
                doubt("the question does not say which quantity it asks for");
        }
        WordSet asked;
        const std::size_t order_words = trailing_reaction_order(phrase.head);
        for (std::size_t k = 0; k + order_words < phrase.head.size(); ++k) add_label_word(asked, phrase.head[k]);
        for (const std::string& word : phrase.of) add_label_word(asked, word);
        if (!reading_.target && target_reading_.tied.empty()) return phrase;
        WordSet target_words;
        const auto add_output_words = [&](const pack::OutputSpec& output) {
            insert_words(target_words, output.meaning);
            if (gives_deviation(output.meaning)) target_words.insert("change");
            target_words.insert(normalize_word(py::lower_text(output.symbol)));
        };
        if (const pack::OutputSpec* output = target_output()) add_output_words(*output);
        for (const pack::OutputSpec& output : procedure_.outputs)
            if (std::find(target_reading_.tied.begin(), target_reading_.tied.end(), output.symbol) !=
                target_reading_.tied.end())
                add_output_words(output);
        const std::size_t shared = shared_word_count(asked, target_words);
        // Tied outputs are checked against the inputs below but add no fit:
        // the question names none of them alone.
        if (reading_.target) {
            reading_.fit = static_cast<float>(shared);
            if (*reading_.target == procedure_.primary) reading_.fit += 1.5f;
        }
        // The capability's name named the target: words of the name that an
        // input's meaning shares do not make the question ask for that input.
        if (target_reading_.way == TargetWay::Name) return phrase;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (shared_word_count(input_label_words(input), asked) > shared) {
                doubt("the asked quantity is the input " + input.symbol);
                return phrase;
            }
        }
        asked_stated_input(phrase, target_words);
        return phrase;
    }

    // "Required NPSH?", "What NPSH is required?" where the pump's required
    // NPSH is stated and the result is the NPSH available: the word beside
    // the asked noun, which the asked phrase passes over as a filler ("the
    // required flow"), is what tells the stated input from the result when
    // an input's meaning says the two words together and the result's does
    // not say the first.
    void asked_stated_input(const AskedPhrase& phrase, const WordSet& target_words) {
        static constexpr std::array<std::string_view, 4> linking = {"is", "are", "be", "was"};
        if (phrase.head_at.empty()) return;
        const std::size_t n = asked_tokens_.size();
        const std::size_t at = phrase.head_at.back();
        const std::string head = normalize_word(asked_tokens_[at].lower);
        const auto names_input = [&](std::size_t k, std::string_view said) {
            const QuestionToken& word = asked_tokens_[k];
            if (word.kind != TokenKind::Word || unit_text_[k] || is_stop_word(word.lower)) return false;
            const std::string modifier = normalize_word(word.lower);
            if (target_words.contains(modifier)) return false;
            for (const pack::InputSpec& input : procedure_.inputs) {
                const Tokens meaning = tokenize(input.meaning);
                for (std::size_t m = 0; m + 1 < meaning.size(); ++m)
                    if (normalize_word(meaning[m].lower) == modifier && normalize_word(meaning[m + 1].lower) == head) {
                        doubt("the asked '" + std::string(said) + "' is the input " + input.symbol +
                              ", a value this capability takes, not a result it computes");
                        return true;
                    }
            }
            return false;
        };
        if (phrase.head_at.size() == 1 && at > 0 &&
            names_input(at - 1, said_words(at - 1, at + 1)))
            return;
        // "What NPSH is required?": the word after the noun, ending the clause.
        std::size_t k = at + 1;
        while (k < n && asked_tokens_[k].kind == TokenKind::Word &&
               std::find(linking.begin(), linking.end(), asked_tokens_[k].lower) != linking.end())
            ++k;
        if (k > at + 1 && k < n && (k + 1 >= n || asked_tokens_[k + 1].kind == TokenKind::Punct))
            names_input(k, said_words(at, k + 1));
    }

    // "... acentric factor 0.21. Reduced vapour pressure?": a question of
    // words after the clause that was read asks for something of its own.
    void question_after_clause() {
        const auto [start, end] = question_span(tokens_);
        if (end >= tokens_.size() || tokens_.back().text != "?") return;
        bool words = false;
        for (std::size_t i = end + 1; i + 1 < tokens_.size(); ++i) {
            if (tokens_[i].kind == TokenKind::Number || tokens_[i].kind == TokenKind::List) return;
            if (tokens_[i].kind == TokenKind::Word && !unit_text_[i]) words = true;
        }
        if (words) doubt("the question after the one read is not read");
    }

    void doubt_once(std::string text) {
        if (std::find(reading_.doubt.begin(), reading_.doubt.end(), text) == reading_.doubt.end())
            doubt(std::move(text));
    }

    // "Hvap in kJ/mol?", "T_ad in degC?": the unit the result is asked in,
    // after "in" in the question clause, stands with the result as a unit
    // stands with a value, so that no check takes it for a word of what is
    // asked. A letter that names a species or a symbol ("in A") is no unit.
    void mark_asked_unit() {
        const auto [start, end] = question_span(tokens_);
        for (std::size_t i = start; i + 1 < end && i + 1 < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Word || tokens_[i].lower != "in" || unit_text_[i]) continue;
            std::optional<UnitReading> unit = read_unit_text(tokens_, i);
            if (!unit) unit = read_spelt_unit(tokens_, i);
            if (!unit) unit = spelled_unit(i + 1);
            // "in %": a share, written with the sign.
            if (!unit && tokens_[i + 1].text == "%")
                if (auto percent = units::parse_unit("%")) unit = UnitReading{"%", *percent, 1};
            if (!unit) continue;
            static constexpr std::array<std::string_view, 6> letters = {"K", "m", "s", "h", "g", "L"};
            if (unicode::length(unit->text) == 1 && unit->text != "%" &&
                std::find(letters.begin(), letters.end(), unit->text) == letters.end())
                continue;
            // The unit ends the clause or one of its asks ("in kPa?", "in
            // minutes and ..."); "in mol per mol of fuel" or "in kPa_degC"
            // say more than the unit.
            const std::size_t after = i + unit->count + 1;
            if (after < tokens_.size() && tokens_[after].kind != TokenKind::Punct && tokens_[after].lower != "and")
                continue;
            if (after < tokens_.size() && tokens_[after].kind == TokenKind::Punct &&
                std::string_view("?.,;!").find(tokens_[after].text) == std::string_view::npos)
                continue;
            for (std::size_t k = i + 1; k < after && k < tokens_.size(); ++k) unit_text_[k] = true;
            asked_unit_ = {i, *unit};
            return;
        }
    }

    // "q? Answer in psi.", "Units: mol/L.", "bbl please.", "NA? (m/s)",
    // "Second virial coefficient (cm3)?", "Q -> W": the unit the result is
    // asked in, said about the answer outside the asking clause's "in X".
    // The unit ends its sentence or bracket; a unit after a number is that
    // value's own.
    void mark_unit_said_of_result() {
        const auto [start, end] = question_span(tokens_);
        const auto word_at = [&](std::size_t k, std::string_view lower) {
            return k < tokens_.size() && tokens_[k].kind == TokenKind::Word && tokens_[k].lower == lower;
        };
        const auto sentence_end = [&](std::size_t k) {
            return k >= tokens_.size() ||
                (tokens_[k].kind == TokenKind::Punct &&
                 std::string_view(".?!;").find(tokens_[k].text) != std::string_view::npos);
        };
        // "Answer to be given in", "Result", "Units:": words that say what
        // follows is about the answer, from the start of their sentence.
        const auto answer_words = [&](std::size_t from, std::size_t to) {
            static constexpr std::array<std::string_view, 16> said = {"answer",   "result",  "results",   "give",
                                                                      "given",    "express", "expressed", "report",
                                                                      "reported", "to",      "be",        "please",
                                                                      "the",      "final",   "units",     "unit"};
            bool any = false;
            for (std::size_t k = from; k < to; ++k) {
                if (tokens_[k].text == ":" || tokens_[k].text == ",") continue;
                if (tokens_[k].kind != TokenKind::Word ||
                    std::find(said.begin(), said.end(), tokens_[k].lower) == said.end())
                    return false;
                any = any || tokens_[k].lower != "please";
            }
            return any;
        };
        const auto sentence_start = [&](std::size_t k) {
            while (k > 0 && !sentence_end(k - 1) && tokens_[k - 1].text != ",") --k;
            return k;
        };
        static constexpr std::array<std::string_view, 6> letters = {"K", "m", "s", "h", "g", "L"};
        for (std::size_t i = std::max<std::size_t>(start, 1); i + 1 < tokens_.size(); ++i) {
            if (unit_text_[i + 1] || tokens_[i].kind == TokenKind::Number || tokens_[i].kind == TokenKind::List)
                continue;
            std::optional<UnitReading> unit = read_unit_text(tokens_, i);
            if (!unit && word_at(i, "in")) unit = spelled_unit(i + 1);
            if (!unit) continue;
            std::size_t after = i + unit->count + 1;
            const bool arrow = tokens_[i].text == ">" && i >= 2 && tokens_[i - 1].text == "-" &&
                std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(),
                            [&](const pack::OutputSpec& o) { return o.symbol == tokens_[i - 2].text; });
            if (!arrow && unicode::length(unit->text) == 1 &&
                std::find(letters.begin(), letters.end(), unit->text) == letters.end())
                continue;
            bool said = false;
            if (tokens_[i].text == "(" || (word_at(i, "in") && tokens_[i - 1].text == "(")) {
                // "(cm3)", "(in kW)" after the asked words or after the
                // question, closing it.
                const std::size_t open = tokens_[i].text == "(" ? i : i - 1;
                said = after < tokens_.size() && tokens_[after].text == ")" && open > 0 &&
                    tokens_[open - 1].kind != TokenKind::Number && !unit_text_[open - 1] && sentence_end(after + 1);
                if (said) ++after;
            } else if (arrow) {
                said = sentence_end(after);
            } else if (i >= end) {
                // A sentence of its own after the asking one: "Answer in
                // psi.", "Units: min.", "bbl please.", "Result in kW please."
                const std::size_t from = sentence_start(i + 1);
                const bool in = word_at(i, "in");
                const bool closed = sentence_end(after) || (word_at(after, "please") && sentence_end(after + 1));
                said = closed &&
                    (from == i + 1 ? word_at(after, "please")
                                   : (in && from == i) || answer_words(from, in ? i : i + 1));
            }
            if (!said) continue;
            for (std::size_t k = i + 1; k < after && k < tokens_.size(); ++k) unit_text_[k] = true;
            asked_unit_ = {i, *unit};
            return;
        }
    }

    // A unit written as a word ("in minutes", "in kelvin").
    std::optional<UnitReading> spelled_unit(std::size_t at) const {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> words = {{
            {"second", "s"}, {"seconds", "s"}, {"minute", "min"}, {"minutes", "min"}, {"hour", "h"},   {"hours", "h"},
            {"day", "day"},  {"days", "day"},  {"year", "yr"},    {"years", "yr"},    {"kelvin", "K"}, {"percent", "%"},
            {"metre", "m"},  {"metres", "m"},  {"meter", "m"},    {"meters", "m"},    {"litre", "L"},  {"litres", "L"},
            {"liter", "L"},  {"liters", "L"},  {"pascal", "Pa"},  {"pascals", "Pa"},  {"joules", "J"}, {"watts", "W"},
        }};
        if (at >= tokens_.size() || tokens_[at].kind != TokenKind::Word) return std::nullopt;
        for (const auto& [word, text] : words)
            if (tokens_[at].lower == word)
                if (auto unit = units::parse_unit(text)) return UnitReading{std::string(text), *unit, 1};
        return std::nullopt;
    }

    // The result is given in its own unit; a unit of another kind asks for
    // another quantity ("Hvap in K", "the gain margin in dB").
    void check_asked_unit() {
        // Without a target the answer heads with the primary result.
        const pack::OutputSpec* output = target_output();
        if (!output)
            for (const pack::OutputSpec& o : procedure_.outputs)
                if (o.symbol == procedure_.primary) output = &o;
        if (asked_unit_) {
            const auto& [at, unit] = *asked_unit_;
            if (!output || unit.unit.dim == output_dim(*output)) return;
            // "V and tau in minutes?": the unit of a second asked result.
            const auto [start, end] = question_span(tokens_);
            bool second = false;
            for (std::size_t k = start; k < at; ++k) second = second || tokens_[k].lower == "and";
            if (second &&
                std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(),
                            [&](const pack::OutputSpec& o) { return unit.unit.dim == output_dim(o); }))
                return;
            doubt("the question asks for " + output->symbol + " in " + unit.text + ", which is no unit of it");
            return;
        }
        const auto [start, end] = question_span(tokens_);
        for (std::size_t i = start; i + 1 < end && i + 1 < tokens_.size(); ++i) {
            if (tokens_[i].lower != "in") continue;
            const QuestionToken& next = tokens_[i + 1];
            if (next.kind != TokenKind::Word || is_stop_word(next.lower) || next.lower == "degrees") continue;
            // Only a word that ends the clause stands where a unit would.
            if (i + 2 < tokens_.size() &&
                (tokens_[i + 2].kind != TokenKind::Punct ||
                 std::string_view("?.,;!").find(tokens_[i + 2].text) == std::string_view::npos))
                continue;
            const std::string w = normalize_word(next.lower);
            if (index_.term_weights.contains(w) || own_symbols_.contains(w) || is_species_letter(next.text) ||
                is_common_word(w) || is_substance_word(w))
                continue;
            doubt("the question asks for the result in '" + next.text + "', which is not read");
            return;
        }
    }

    // "in inHg vacuum?", "as mbar of vacuum?", "in bar (g)?": a pressure
    // asked as a reading against the atmosphere is the atmosphere less the
    // absolute pressure (or the other way round), and the question gives no
    // atmosphere to take it from.
    void check_reading_asked() {
        const pack::OutputSpec* output = target_output();
        if (!output)
            for (const pack::OutputSpec& o : procedure_.outputs)
                if (o.symbol == procedure_.primary) output = &o;
        if (!output || !is_pressure(output_dim(*output))) return;
        for (std::size_t i = 0; i + 2 < tokens_.size(); ++i) {
            if (tokens_[i].lower != "in" && tokens_[i].lower != "as") continue;
            // "25 in Hg vacuum": the inch of a value, not the asked unit.
            if (i > 0 && tokens_[i - 1].kind == TokenKind::Number) continue;
            // A unit this reader reads, or the words of a column of liquid
            // ("inHg", "inches of mercury", "torr").
            std::size_t k = i + 1;
            if (const std::optional<UnitReading> unit = read_unit_text(tokens_, i)) {
                if (!is_pressure(unit->unit.dim)) continue;
                k += unit->count;
            } else {
                static constexpr std::array<std::string_view, 12> column_words = {
                    "inhg", "cmhg", "mmhg", "torr", "hg", "mercury", "inh2o", "mmh2o", "water", "wc", "inches", "inch"};
                bool column = false;
                while (k < tokens_.size() && k < i + 5 && tokens_[k].kind == TokenKind::Word &&
                       tokens_[k].lower != "vacuum" && tokens_[k].lower != "vac") {
                    column = column || is_one_word_of(tokens_[k].lower, column_words);
                    ++k;
                }
                if (!column) continue;
            }
            const std::size_t unit_end = k;
            if (k + 1 < tokens_.size() && tokens_[k].lower == "of" &&
                (tokens_[k + 1].lower == "vacuum" || tokens_[k + 1].lower == "vac"))
                ++k;
            std::optional<PressureMark> mark = pressure_mark_after(tokens_, k);
            if (!mark && k < tokens_.size() && (tokens_[k].lower == "gauge" || tokens_[k].lower == "gage"))
                mark = PressureMark{tokens_[k].text, false};
            if (!mark) continue;
            doubt("the question asks for " + output->symbol + " in " + written_text(i + 1, unit_end) + " " +
                  mark->text + ", a " +
                  (mark->vacuum ? "vacuum" : "gauge") +
                  " reading, which needs an atmospheric pressure the question does not give");
            return;
        }
    }

    // "whats NA? ... yA2 = 0.05 in kg/(m^2 s)": a unit written at the end,
    // after the last value, that is not that value's own unit is the unit
    // the result is asked in, as it is in the asked clause, and a unit of
    // another kind asks for another quantity (a mass flux of a molar one).
    void check_unit_asked_after_data() {
        if (asked_unit_) return;
        std::size_t end = tokens_.size();
        while (end > 0 && tokens_[end - 1].kind == TokenKind::Punct &&
               std::string_view("?.!").find(tokens_[end - 1].text) != std::string_view::npos)
            --end;
        const auto [start, clause_end] = question_span(tokens_);
        std::optional<std::size_t> in;
        std::optional<UnitReading> unit;
        for (std::size_t i = std::max<std::size_t>(clause_end, 1); i + 1 < end && !in; ++i) {
            if (tokens_[i].kind != TokenKind::Word || tokens_[i].lower != "in") continue;
            std::optional<UnitReading> read = read_unit_text(tokens_, i);
            if (!read || i + read->count + 1 != end) continue;
            in = i;
            unit = std::move(read);
        }
        if (!in) return;
        // The last value before it, and whether it has a unit of its own.
        const PlacedValue* last = nullptr;
        for (const PlacedValue& value : placed_)
            if (value.position < *in && (!last || value.position > last->position)) last = &value;
        if (!last) return;
        for (std::size_t k = last->position + 1; k < *in; ++k)
            if (!unit_text_[k]) return;
        const pack::InputSpec* spec = input_of(last->symbol);
        if (!spec) return;
        // "X = 90 in %", "T = 300 in K": the value's own unit, written with
        // "in"; other checks read it as that.
        const std::optional<units::Dim> dim = kind_dim(*spec);
        if (last->position + 1 == *in && (dim ? dims_equal(*dim, unit->unit.dim) : is_dimensionless(unit->unit.dim)))
            return;
        const pack::OutputSpec* output = target_output();
        if (!output)
            for (const pack::OutputSpec& o : procedure_.outputs)
                if (o.symbol == procedure_.primary) output = &o;
        if (!output || dims_equal(unit->unit.dim, output_dim(*output))) return;
        doubt("the question asks for " + output->symbol + " in " + unit->text + ", which is no unit of it");
    }

    // Where the next asked item starts after a joiner, from `i` ("... and
    // what is the ...", "... and also the ..."); none where no word follows
    // or the words state a condition ("... when A = 1 and B = 2").
    std::optional<std::size_t> asked_item_at(std::size_t i, std::size_t end) const {
        while (i < end && asked_tokens_[i].kind == TokenKind::Word &&
               (is_question_word(asked_tokens_[i].lower) || asked_tokens_[i].lower == "also"))
            ++i;
        if (i >= end || asked_tokens_[i].kind != TokenKind::Word) return std::nullopt;
        if (i + 1 < asked_tokens_.size() &&
            (asked_tokens_[i + 1].text == "=" || asked_tokens_[i + 1].kind == TokenKind::Number))
            return std::nullopt;
        return i;
    }

    // "D and the condenser duty?", "the conversion and the yield of B?": a
    // second quantity asked beside the first must be a result of this
    // capability too, or the answer leaves it out without a word. All its
    // head words must stand in one result's meaning or symbol, or it is a
    // result's symbol as written.
    void check_also_asked(const AskedPhrase& asked) {
        const auto [start, end] = question_span(asked_tokens_);
        std::size_t i = asked.end;
        if (asked.head.empty() || i >= end) return;
        // "the time to reach 80 °C and the steam consumption": the value the
        // asked result is taken at stands between it and the second one.
        {
            static constexpr std::array<std::string_view, 4> towards = {"to", "reach", "at", "of"};
            std::size_t j = i;
            while (j < end && j < unit_text_.size() &&
                   (asked_tokens_[j].kind == TokenKind::Number || unit_text_[j] ||
                    is_one_word_of(asked_tokens_[j].lower, towards)))
                ++j;
            if (j > i && j < end && asked_tokens_[j].lower == "and" &&
                (asked_tokens_[j - 1].kind == TokenKind::Number || unit_text_[j - 1]))
                i = j;
        }
        if (asked_tokens_[i].text == ",") ++i;
        if (i >= end ||
            !(asked_tokens_[i].lower == "and" || asked_tokens_[i].text == "&" || asked_tokens_[i].lower == "plus"))
            return;
        const std::optional<std::size_t> item = asked_item_at(i + 1, end);
        if (!item) return;
        i = *item;
        const AskedPhrase second = asked_phrase(asked_tokens_, asked_tokens_.size(), i, end);
        if (second.head.empty()) return;
        for (std::size_t at : second.head_at)
            for (const pack::OutputSpec& output : procedure_.outputs)
                if (output.symbol == asked_tokens_[at].text) return;
        // Words after "of", "in" or "for" may be a condition ("for w = ..."):
        // the head words name the result.
        std::vector<std::string> words = target_words(second.head);
        // A hyphenated word counts by its pieces ("light-component").
        std::erase_if(words, [](const std::string& w) { return w.find('-') != std::string::npos; });
        if (words.empty()) return;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            WordSet set;
            insert_words(set, output.meaning);
            set.insert(normalize_word(py::lower_text(output.symbol)));
            add_symbol_pieces(set, output.symbol);
            if (std::all_of(words.begin(), words.end(), [&](const std::string& w) { return set.contains(w); })) return;
        }
        std::string said;
        for (std::size_t k = second.head_at.front(); k < second.end; ++k)
            if (asked_tokens_[k].kind == TokenKind::Word) said += (said.empty() ? "" : " ") + asked_tokens_[k].text;
        doubt("the question also asks for '" + said + "', which this capability does not give");
    }

    // Whether the asked result's meaning names an input: its symbol as it
    // is, or every word of the input's meaning ("at the normal boiling
    // point" for Tb).
    bool target_writes(const pack::InputSpec& input) const {
        const pack::OutputSpec* output = target_output();
        if (!output) return true;
        const Tokens meaning = tokenize(output->meaning);
        if (std::any_of(meaning.begin(), meaning.end(), [&](const QuestionToken& t) { return t.text == input.symbol; }))
            return true;
        WordSet own;
        insert_words(own, output->meaning);
        bool any = false;
        for (const QuestionToken& t : tokenize(input.meaning)) {
            if (t.kind != TokenKind::Word || is_stop_word(t.lower)) continue;
            if (!own.contains(normalize_word(t.lower))) return false;
            any = true;
        }
        return any;
    }

    // Whether the words from `from` on are a clause about a thing of their
    // own, with no value ("the coil is fouled", "the coolant boils in the
    // coil"): a supposed state or change, not words of the value before.
    bool supposes_change(std::size_t from, std::size_t end) const {
        static constexpr std::array<std::string_view, 3> determiners = {"the", "a", "an"};
        if (from >= end || from >= asked_tokens_.size() ||
            std::find(determiners.begin(), determiners.end(), asked_tokens_[from].lower) == determiners.end())
            return false;
        for (std::size_t k = from; k < end && k < asked_tokens_.size(); ++k) {
            const QuestionToken& token = asked_tokens_[k];
            if (token.kind == TokenKind::Number || token.kind == TokenKind::List || token.text == "=" ||
                assigned_at(asked_tokens_, k))
                return false;
            if (token.kind == TokenKind::Punct) break;
        }
        return true;
    }

    // "... at the next sample?", "... when the recycle ratio goes to
    // infinity?", "... for the concentration to halve if X = 0.9?": a
    // condition after the asked quantity that states no value says at which
    // moment or in which case the result is asked. Unless the results' own
    // words name that case ("at the last sample", "at time t"), it is another
    // case than the one the stated values compute.
    void check_asked_moment(const AskedPhrase& phrase) {
        static constexpr std::array<std::string_view, 16> openers = {"when",  "whenever", "while",     "once",
                                                                     "until", "after",    "before",    "at",
                                                                     "if",    "as",       "to",        "that",
                                                                     "which", "suppose",  "supposing", "unless"};
        // Openers of a supposition or a change ("if the coil is fouled",
        // "after the step is removed", "when the coolant is warmed"): after
        // a value they start a clause of their own, not words of that value.
        static constexpr std::array<std::string_view, 8> suppositions = {"if",    "when",    "whenever",  "once",
                                                                         "after", "suppose", "supposing", "unless"};
        // Openers of a time that need no more words to be a moment of their
        // own ("after these", "before that").
        static constexpr std::array<std::string_view, 3> moments = {"after", "before", "until"};
        // Words that point at the question's own data.
        static constexpr std::array<std::string_view, 6> pointers = {"this",  "these",  "those",
                                                                     "given", "stated", "same"};
        if (phrase.head.empty()) return;
        const auto [start, end] = question_span(asked_tokens_);
        if (phrase.end < start || phrase.end >= end) return;
        WordSet known;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            insert_words(known, output.meaning);
            add_symbol_pieces(known, output.symbol);
            known.insert(normalize_word(py::lower_text(output.symbol)));
        }
        insert_words(known, procedure_.name);
        for (const std::string& keyword : procedure_.keywords) insert_words(known, keyword);
        // The case the model holds in ("isothermal, constant volume") is the
        // one its results are for.
        for (const std::string& assumption : procedure_.assumptions) insert_words(known, assumption);
        // "when B peaks" is the moment of B's maximum.
        static constexpr std::array<std::array<std::string_view, 5>, 2> extremes = {{
            {"maximum", "max", "peak", "highest", "largest"},
            {"minimum", "min", "lowest", "smallest", "least"},
        }};
        for (const auto& spellings : extremes)
            if (known.contains(std::string(spellings[0])))
                for (std::string_view w : spellings) known.insert(std::string(w));
        // Plain words of telling ("fed", "leaves") and another form of a
        // known verb ("the gas that leaves" for the leaving gas) say nothing
        // new.
        const auto known_word = [&](const std::string& w) {
            if (known.contains(w) || is_common_word(w) || known.contains(w + "ing") || known.contains(w + "ed"))
                return true;
            return w.ends_with('e') && (known.contains(w.substr(0, w.size() - 1) + "ing") || known.contains(w + "d"));
        };
        const auto is_opener = [](const QuestionToken& token) {
            return token.kind == TokenKind::Word &&
                std::find(openers.begin(), openers.end(), token.lower) != openers.end();
        };
        // Only the words that run on from the asked quantity: after a comma
        // or a colon come the data or a clause of their own ("..., supposing
        // water is present"), and words after a value are that value's.
        const auto ends_run = [&](std::size_t k) {
            const QuestionToken& token = asked_tokens_[k];
            if (token.kind == TokenKind::Punct)
                return token.text == "," || token.text == ";" || token.text == ":" || token.text == "?" ||
                    token.text == ".";
            return token.kind == TokenKind::Word && (token.lower == "and" || token.lower == "or");
        };
        std::size_t i = phrase.end;
        while (i < end && !ends_run(i)) {
            if (!is_opener(asked_tokens_[i])) {
                ++i;
                continue;
            }
            if (i > 0 &&
                (asked_tokens_[i - 1].kind == TokenKind::Number || asked_tokens_[i - 1].kind == TokenKind::List) &&
                !(std::find(suppositions.begin(), suppositions.end(), asked_tokens_[i].lower) != suppositions.end() &&
                  supposes_change(i + 1, end)))
                return;
            const std::string& opener = asked_tokens_[i].lower;
            const std::size_t from = i;
            bool stated = false;
            bool pointed = false;
            std::vector<std::string> unknown;
            std::size_t content = 0;
            for (++i; i < end && !is_opener(asked_tokens_[i]) && !ends_run(i); ++i) {
                const QuestionToken& token = asked_tokens_[i];
                if (token.kind == TokenKind::Number || token.kind == TokenKind::List || token.text == "=" ||
                    assigned_at(asked_tokens_, i)) {
                    stated = true;
                    continue;
                }
                if (token.kind != TokenKind::Word) continue;
                // "dH at T0" where the result is at T: an input's symbol that
                // the result's meaning does not write names another moment.
                if (std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& in) {
                        return in.symbol == token.text && !target_writes(in);
                    }))
                    unknown.push_back(token.text);
                if (std::find(pointers.begin(), pointers.end(), token.lower) != pointers.end()) pointed = true;
                for (const std::string& piece : hyphen_pieces(strings::without(token.lower, '\''))) {
                    if (is_stop_word(piece) || is_list_word(piece) || unicode::length(piece) < 3) continue;
                    ++content;
                    if (!known_word(piece)) unknown.push_back(piece);
                }
            }
            const bool moment = std::find(moments.begin(), moments.end(), opener) != moments.end();
            // "at this recycle ratio", "at the given conditions": the case the
            // stated values are.
            if (stated || (pointed && !moment)) continue;
            const bool bare_moment =
                content == 0 && i > from + 1 && std::find(moments.begin(), moments.end(), opener) != moments.end();
            if (unknown.empty() && !bare_moment) continue;
            std::string said;
            for (std::size_t k = from; k < i; ++k)
                if (asked_tokens_[k].kind == TokenKind::Word) said += (said.empty() ? "" : " ") + asked_tokens_[k].text;
            doubt("the question asks for the result '" + said + "', a case its values do not state");
            // "How long until it boils?": the time runs to another end than
            // the stated one, which the form leaves to the person.
            if ((opener == "until" || opener == "till") && asks_how_long(asked_tokens_))
                for (const pack::InputSpec& input : procedure_.inputs) {
                    const WordSet words = content_word_set(input.meaning);
                    if (words.contains("reach") || words.contains("final")) leave_empty(input.symbol);
                }
            return;
        }
    }

    // ---- the asked result as it is written: alone, at its own point, among
    // results, on its own basis

    // The question's text from one token to another, spaced as written.
    std::string written_text(std::size_t from, std::size_t to) const {
        std::string out;
        for (std::size_t k = from; k < to && k < tokens_.size(); ++k) {
            if (!out.empty() && tokens_[k].space_before) out += ' ';
            out += tokens_[k].text;
        }
        return out;
    }

    // Whether a token can stand beside the asked result in a formula: a
    // number, a symbol of this capability, or a word written as a symbol.
    bool formula_operand(std::size_t k) const {
        if (k >= tokens_.size()) return false;
        const QuestionToken& token = tokens_[k];
        if (token.kind == TokenKind::Number || token.text == "(") return true;
        if (token.kind != TokenKind::Word) return false;
        // "D - B = ?" asks for the formula; "- B = 2" states B.
        if (assigned_at(tokens_, k) &&
            !(tokens_[k + 1].text == "=" && (k + 2 >= tokens_.size() || tokens_[k + 2].text == "?")))
            return false;
        const auto own = [&](const std::string& symbol) {
            return symbol == token.text || py::lower_text(symbol) == token.lower;
        };
        return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(),
                           [&](const pack::InputSpec& input) { return own(input.symbol); }) ||
            std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(),
                        [&](const pack::OutputSpec& output) { return own(output.symbol); }) ||
            written_as_symbol(token.text);
    }

    // Whether a sign stands as an operator does, spaced alike on both sides
    // ("D - B", "gamma1^2"), not as the sign of what follows it ("the rate
    // -rA").
    bool spaced_alike(std::size_t k) const {
        return k + 1 < tokens_.size() && tokens_[k].space_before == tokens_[k + 1].space_before;
    }

    // The width of an operator at `k` that joins the asked result to
    // another term ("-", "^", "over", "divided by"); zero for none.
    std::size_t operator_width(std::size_t k) const {
        static constexpr std::array<std::string_view, 9> signs = {"-",      "+",      "*",      "/",     "^",
                                                                  "\u00d7", "\u00b7", "\u2212", "\u2013"};
        static constexpr std::array<std::string_view, 4> words = {"over", "minus", "plus", "times"};
        if (k >= tokens_.size()) return 0;
        const QuestionToken& token = tokens_[k];
        if (token.kind == TokenKind::Punct)
            return std::find(signs.begin(), signs.end(), token.text) != signs.end() ? 1 : 0;
        if (token.kind != TokenKind::Word) return 0;
        if (token.lower == "divided" && k + 1 < tokens_.size() && tokens_[k + 1].lower == "by") return 2;
        return std::find(words.begin(), words.end(), token.lower) != words.end() ? 1 : 0;
    }

    // Whether the words of an argument written after the asked symbol name
    // the point its values state: the input's own symbol, where the result
    // is given at that input ("y(t)" of the response at time t).
    bool own_argument(std::size_t from, std::size_t to) const {
        if (to != from + 1 || tokens_[from].kind != TokenKind::Word) return false;
        return std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const pack::InputSpec& input) {
            return input.symbol == tokens_[from].text && target_writes(input);
        });
    }

    // "the vapour pressure at 400 K (Tc = ...) as a reduced pressure": a
    // form the asked result is to be turned into, said after its values,
    // asks for another quantity (Psat/Pc), which the answer does not give.
    void check_asked_as_derived(const AskedPhrase& phrase) {
        static constexpr std::array<std::string_view, 7> derived = {
            "reduced", "normalised", "normalized", "dimensionless", "reciprocal", "inverse", "logarithm"};
        const pack::OutputSpec* output = answered_output();
        if (phrase.head_at.empty() || !output) return;
        for (std::size_t i = phrase.head_at.back() + 1; i + 1 < tokens_.size(); ++i) {
            if (tokens_[i].lower != "as") continue;
            std::size_t k = i + 1;
            if (k + 1 < tokens_.size() && (tokens_[k].lower == "a" || tokens_[k].lower == "an")) ++k;
            const std::string& w = tokens_[k].lower;
            if (std::find(derived.begin(), derived.end(), w) == derived.end() || word_set_contains(output->meaning, w))
                continue;
            doubt("the question asks for the result as a " + w + " quantity, which " + output->symbol + " is not");
            return;
        }
    }

    // "D - B", "gamma1^2", "q over qi", "D%", "D in % of F", "y(inf)",
    // "dH(T0)", "y at t → ∞", "How much T is gained?": the answer gives the
    // result itself at the values stated, so a formula of it, a share of
    // another quantity, its value at another point or in a limit, or the
    // amount it changes by is another quantity the answer does not give.
    void check_asked_expression(const AskedPhrase& phrase) {
        if (phrase.head_at.empty() || !answered_output()) return;
        const pack::OutputSpec& output = *answered_output();
        const auto [start, end] = question_span(tokens_);
        const std::size_t first = phrase.head_at.front();
        const std::size_t head = phrase.head_at.back();
        if (head >= end) return;
        // The asked quantity as the question writes it, up to the end of the
        // clause ("D - B = ?").
        std::size_t last = end;
        while (last > head + 1 && (tokens_[last - 1].text == "=" || tokens_[last - 1].text == "?")) --last;
        const auto formula = [&](std::size_t from) {
            doubt("the question asks for '" + written_text(from, last) + "', which the answer does not give");
        };
        // "1 - Z": a term before the asked symbol.
        if (first >= start + 2 && operator_width(first - 1) == 1 && tokens_[first - 1].kind == TokenKind::Punct &&
            spaced_alike(first - 1) && tokens_[first - 2].kind == TokenKind::Number) {
            formula(first - 2);
            return;
        }
        std::size_t i = head + 1;
        if (i < end && tokens_[i].text == "(" && !tokens_[i].space_before) {
            std::size_t close = i + 1;
            while (close < end && tokens_[close].text != ")") ++close;
            if (close >= end) return;
            if (!own_argument(i + 1, close)) {
                doubt("the question asks for '" + written_text(first, close + 1) + "', " + output.symbol +
                      " at a point its values do not state");
                return;
            }
            i = close + 1;
        }
        if (const std::size_t width = operator_width(i);
            width > 0 && i + width < end && formula_operand(i + width) && !own_quotient_at(i, &output)) {
            // After a symbol any operator joins it to another term ("q over
            // qi", "D -B"); after a noun a word may say where ("the pressure
            // drop over L") and a sign be its symbol's ("the rate -rA").
            if ((tokens_[i].kind == TokenKind::Punct && spaced_alike(i)) || formula_operand(head)) {
                formula(first);
                return;
            }
        }
        if (i < end && tokens_[i].text == "%" && !tokens_[i].space_before) {
            formula(first);
            return;
        }
        for (std::size_t k = head + 1; k < end; ++k) {
            const QuestionToken& token = tokens_[k];
            // "in % of F", "as a percentage of the feed": a share of another
            // quantity.
            if ((token.text == "%" || token.lower == "percent" || token.lower == "percentage") && k + 1 < end &&
                tokens_[k + 1].lower == "of" && !shares_of_a_.contains(k - 1)) {
                formula(first);
                return;
            }
            // "y at t → ∞", "y at t = ∞": a limit, no stated value.
            if (token.text == "\u2192" || token.text == "\u221e" || token.lower == "inf" || token.lower == "infinity") {
                doubt("the question asks for '" + written_text(first, last) + "', " + output.symbol +
                      " in a limit its values do not state");
                return;
            }
        }
        // "How much q is lost?": the change of the result, where the result
        // is not itself a change of that kind.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> changes = {{
            {"lost", "los"},
            {"gained", "gain"},
            {"dropped", "drop"},
            {"risen", "rise"},
            {"rose", "rise"},
            {"fallen", "fall"},
            {"fell", "fall"},
            {"decreased", "decrease"},
            {"increased", "increase"},
            {"reduced", "reduc"},
            {"raised", "rais"},
            {"lowered", "lower"},
        }};
        static constexpr std::array<std::string_view, 7> be = {"is", "are", "was", "were", "has", "have", "been"};
        std::size_t k = head + 1;
        while (k < end && tokens_[k].kind == TokenKind::Word &&
               std::find(be.begin(), be.end(), tokens_[k].lower) != be.end())
            ++k;
        // Of a quantity named in words ("How much heat is gained?") the
        // change may be the result itself.
        if (k == head + 1 || k >= end || !formula_operand(head)) return;
        const std::string meaning = py::lower_text(output.meaning);
        for (const auto& [verb, stem] : changes)
            if (tokens_[k].lower == verb && meaning.find(stem) == std::string::npos) {
                doubt("the question asks for how much " + tokens_[head].text + " is " + std::string(verb) +
                      ", not the result " + output.symbol);
                return;
            }
    }

    // Whether an asked item names a result: one of its head words is a
    // result's symbol as written, or all its words stand in one result's
    // meaning. A lone symbol that is no result's names none.
    bool names_a_result(const AskedPhrase& item) const {
        for (std::size_t at : item.head_at)
            for (const pack::OutputSpec& output : procedure_.outputs)
                if (output.symbol == asked_tokens_[at].text) return true;
        if (item.head_at.size() == 1 && written_as_symbol(asked_tokens_[item.head_at.front()].text)) return false;
        std::vector<std::string> words = target_words(item.head);
        std::erase_if(words, [](const std::string& w) { return w.find('-') != std::string::npos; });
        if (words.empty()) return true;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            WordSet set;
            insert_words(set, output.meaning);
            set.insert(normalize_word(py::lower_text(output.symbol)));
            add_symbol_pieces(set, output.symbol);
            if (std::all_of(words.begin(), words.end(), [&](const std::string& w) { return set.contains(w); }))
                return true;
        }
        return false;
    }

    // "What are D, B and V?", "D, B, L?", "What are D and B, and R?": every
    // quantity of a list of asks must be a result, or the answer leaves one
    // out without a word. An item after a bare comma is one only where the
    // list goes on after it or it is a lone word ("D, B, L", "the flows, the
    // duty and ..."); "..., mol per mol fuel" says more of the first.
    void check_asked_list(const AskedPhrase& phrase) {
        if (phrase.head.empty()) return;
        const auto [start, end] = question_span(asked_tokens_);
        std::size_t i = phrase.end;
        while (i < end) {
            const bool comma = asked_tokens_[i].text == ",";
            if (comma) ++i;
            const bool joined = i < end && (asked_tokens_[i].lower == "and" || asked_tokens_[i].text == "&");
            if (joined) ++i;
            if (!comma && !joined) return;
            const std::optional<std::size_t> at = asked_item_at(i, end);
            if (!at) return;
            i = *at;
            const AskedPhrase item = asked_phrase(asked_tokens_, asked_tokens_.size(), i, end);
            if (item.head.empty() || item.end <= i) return;
            // After a bare comma: an item the list goes on from, or a lone
            // word that ends it.
            const bool goes_on = item.end < end &&
                (asked_tokens_[item.end].text == "," || asked_tokens_[item.end].lower == "and" ||
                 asked_tokens_[item.end].text == "&");
            if (!joined && !goes_on && !(item.end >= end && item.head_at.size() == 1 && item.head_at.front() == i))
                return;
            if (!names_a_result(item)) {
                std::string said;
                for (std::size_t k = item.head_at.front(); k < item.end; ++k)
                    if (asked_tokens_[k].kind == TokenKind::Word)
                        said += (said.empty() ? "" : " ") + asked_tokens_[k].text;
                doubt_once("the question also asks for '" + said + "', which this capability does not give");
                return;
            }
            i = item.end;
        }
    }

    // A basis a ratio is on: the amount (mass or moles) of what is counted
    // and of what it is counted per, each with the words that say of what
    // ("kg air per kg fuel").
    struct Basis {
        std::string over;
        std::string under;
        std::vector<std::string> over_words;
        std::vector<std::string> under_words;
        std::string text;
    };

    // "mass" or "amount" for a unit word of either; empty for another word.
    static std::string_view amount_kind(std::string_view word) {
        static constexpr std::array<std::string_view, 7> masses = {"g", "kg", "lb", "t", "tonne", "tonnes", "mg"};
        static constexpr std::array<std::string_view, 7> moles = {"mol",  "kmol",  "mmol", "lbmol",
                                                                  "mole", "moles", "kgmol"};
        if (std::find(masses.begin(), masses.end(), word) != masses.end()) return "mass";
        if (std::find(moles.begin(), moles.end(), word) != moles.end()) return "amount";
        return {};
    }

    // The basis that tokens write around the "per" at `at` ("mol air per kg
    // fuel", "kg per kg of raffinate"), from `from` on.
    static std::optional<Basis> basis_at(std::span<const QuestionToken> tokens, std::size_t from, std::size_t at,
                                         std::size_t end) {
        if (at == 0 || at + 1 >= end) return std::nullopt;
        std::size_t k = at;
        while (k > from && tokens[k - 1].kind == TokenKind::Word && tokens[k - 1].lower != "in" &&
               tokens[k - 1].lower != "as" && tokens[k - 1].lower != "the")
            --k;
        if (k == at || amount_kind(tokens[k].text).empty()) return std::nullopt;
        Basis basis;
        basis.over = amount_kind(tokens[k].text);
        for (std::size_t j = k + 1; j < at; ++j) basis.over_words.push_back(normalize_word(tokens[j].lower));
        if (tokens[at + 1].kind != TokenKind::Word || amount_kind(tokens[at + 1].text).empty()) return std::nullopt;
        basis.under = amount_kind(tokens[at + 1].text);
        std::size_t j = at + 2;
        for (; j < end && tokens[j].kind == TokenKind::Word; ++j)
            if (!is_stop_word(tokens[j].lower)) basis.under_words.push_back(normalize_word(tokens[j].lower));
        for (std::size_t w = k; w < j; ++w) basis.text += (w == k ? "" : " ") + tokens[w].text;
        return basis;
    }

    // The basis a result is given on: the one its meaning writes ("mol per
    // mol fuel", or only what it is per: "heat of reaction at T, per mole of
    // extent"), the kind of its fraction ("mole fraction"), or that of the
    // input it is the same ratio as ("solute ratio" of the feed, "kg solute
    // per kg carrier").
    std::optional<Basis> result_basis(const pack::OutputSpec& output) const {
        const auto written = [](std::string_view meaning) -> std::optional<Basis> {
            const Tokens tokens = tokenize(meaning);
            std::size_t from = 0;
            for (std::size_t k = 0; k < tokens.size(); ++k) {
                if (tokens[k].kind == TokenKind::Punct) from = k + 1;
                if (tokens[k].lower != "per") continue;
                if (std::optional<Basis> basis = basis_at(tokens, from, k, tokens.size())) return basis;
                if (k != from || k + 1 >= tokens.size() || amount_kind(tokens[k + 1].text).empty()) continue;
                Basis basis;
                basis.under = amount_kind(tokens[k + 1].text);
                basis.text = "per " + tokens[k + 1].text;
                for (std::size_t j = k + 2; j < tokens.size() && tokens[j].kind == TokenKind::Word; ++j) {
                    basis.text += " " + tokens[j].text;
                    if (!is_stop_word(tokens[j].lower)) basis.under_words.push_back(normalize_word(tokens[j].lower));
                }
                return basis;
            }
            return std::nullopt;
        };
        if (std::optional<Basis> basis = written(output.meaning)) return basis;
        const Tokens tokens = tokenize(output.meaning);
        for (std::size_t k = 1; k < tokens.size(); ++k) {
            if (tokens[k].lower != "fraction" && tokens[k].lower != "ratio") continue;
            const std::string& kind = tokens[k - 1].lower;
            if (kind == "mole" || kind == "molar") return Basis{"amount", "amount", {}, {}, "mol/mol"};
            if (kind == "mass" || kind == "weight") return Basis{"mass", "mass", {}, {}, "kg/kg"};
        }
        const std::vector<std::string> head = meaning_head_words(output.meaning);
        if (head.size() < 2) return std::nullopt;
        for (const pack::InputSpec& input : procedure_.inputs)
            if (meaning_head_words(input.meaning) == head)
                if (std::optional<Basis> basis = written(input.meaning)) return basis;
        return std::nullopt;
    }

    // "y_out in kg/kg" of a mole fraction, "the air supplied, kg per mol
    // fuel" of moles per mole of fuel, "the solute ratio in kg per kg of
    // raffinate" of a ratio per kg of carrier: a basis asked with the result
    // must be the one it is given on, or the number answers another ratio.
    void check_asked_basis(const AskedPhrase& phrase) {
        const pack::OutputSpec* output = answered_output();
        if (!output || phrase.head_at.empty()) return;
        const auto [start, end] = question_span(tokens_);
        std::optional<Basis> asked;
        if (asked_unit_) {
            const std::string& text = asked_unit_->second.text;
            const std::size_t slash = text.find('/');
            if (slash != std::string::npos) {
                const std::string_view over = amount_kind(std::string_view(text).substr(0, slash));
                const std::string_view under = amount_kind(std::string_view(text).substr(slash + 1));
                if (!over.empty() && !under.empty()) asked = Basis{std::string(over), std::string(under), {}, {}, text};
            }
        }
        for (std::size_t k = phrase.head_at.back() + 1; !asked && k < end; ++k)
            if (tokens_[k].lower == "per") asked = basis_at(tokens_, phrase.head_at.back() + 1, k, end);
        if (!asked) return;
        const std::optional<Basis> own = result_basis(*output);
        if (!own) return;
        WordSet words = output_word_set(*output);
        const auto said = [&](const std::vector<std::string>& asked_words, const std::vector<std::string>& own_words) {
            return std::all_of(asked_words.begin(), asked_words.end(), [&](const std::string& w) {
                if (std::find(own_words.begin(), own_words.end(), w) != own_words.end()) return true;
                return own_words.empty() && words.contains(w);
            });
        };
        if (asked->over == own->over && asked->under == own->under && said(asked->over_words, own->over_words) &&
            said(asked->under_words, own->under_words))
            return;
        doubt("the result " + output->symbol + " is " + (own->text.empty() ? output->meaning : own->text) +
              ", not the asked '" + asked->text + "'");
    }

    // "CO2 per kg fuel", "air per mol of flue gas", "the air-fuel ratio on a
    // mole basis": the basis a result is asked on, said with no unit of
    // what is counted, must still be the one the result is given on; a
    // number per mol of fuel does not answer a question per kg of fuel.
    void check_asked_per_basis() {
        const pack::OutputSpec* output = answered_output();
        if (!output || asked_unit_) return;
        const std::optional<Basis> own = result_basis(*output);
        if (!own) return;
        const auto [start, end] = question_span(tokens_);
        for (std::size_t k = start; k < end; ++k) {
            const QuestionToken& t = tokens_[k];
            // "on a mole basis", "mass basis": both sides of the ratio.
            if (t.lower == "basis" && k > start) {
                const std::string& kind = tokens_[k - 1].lower;
                std::string_view amount;
                if (kind == "mole" || kind == "molar" || kind == "mol") amount = "amount";
                else if (kind == "mass" || kind == "weight") amount = "mass";
                if (!amount.empty() && (own->over != amount || own->under != amount)) {
                    doubt("the result " + output->symbol + " is " + own->text + ", not on the asked '" +
                          tokens_[k - 1].text + " basis'");
                    return;
                }
                continue;
            }
            if (t.lower != "per" || k + 1 >= end || tokens_[k + 1].kind != TokenKind::Word) continue;
            // A unit before "per" is read with the whole basis.
            if (k > start && !amount_kind(tokens_[k - 1].text).empty()) return;
            const std::string_view under = amount_kind(tokens_[k + 1].text);
            if (under.empty()) continue;
            std::vector<std::string> words;
            std::string text = "per " + tokens_[k + 1].text;
            for (std::size_t j = k + 2; j < end && tokens_[j].kind == TokenKind::Word; ++j) {
                text += " " + tokens_[j].text;
                if (!is_stop_word(tokens_[j].lower)) words.push_back(normalize_word(tokens_[j].lower));
            }
            // A mole of extent is as often said a mole of reaction.
            const auto own_word = [&](const std::string& w) {
                const auto has = [&](std::string_view word) {
                    return std::find(own->under_words.begin(), own->under_words.end(), word) != own->under_words.end();
                };
                return has(w) || (w == "reaction" && has("extent"));
            };
            const bool same_words = std::all_of(words.begin(), words.end(), own_word);
            if (own->under != under || (!own->under_words.empty() && !same_words))
                doubt("the result " + output->symbol + " is " + output->meaning + ", not the asked '" + text + "'");
            return;
        }
    }

    // "Minimum number of stages, rounded up?": a whole number above or
    // below the result is another number than the result itself.
    void check_asked_rounding() {
        const pack::OutputSpec* output = answered_output();
        if (!output) return;
        const auto [start, end] = question_span(tokens_);
        for (std::size_t k = start; k + 1 < end; ++k) {
            const std::string& w = tokens_[k].lower;
            const std::string& next = tokens_[k + 1].lower;
            if ((w == "rounded" || w == "round") && (next == "up" || next == "down")) {
                doubt("the result " + output->symbol + " is not rounded, and the question asks it '" + tokens_[k].text +
                      " " + tokens_[k + 1].text + "'");
                return;
            }
        }
    }

    // ---- the moment, part, vessel, phase or case the asked clause names

    // The tokens of the asked clause after its last head word.
    std::pair<std::size_t, std::size_t> asked_tail(const AskedPhrase& phrase) const {
        const std::size_t end = std::min(question_span(asked_tokens_).second, asked_tokens_.size());
        return {phrase.head_at.back() + 1, end};
    }

    // Where the words that one word opens stop: at the next comma, colon or
    // closing mark.
    std::size_t clause_end(std::size_t at, std::size_t end) const {
        std::size_t k = at + 1;
        while (k < end &&
               !(asked_tokens_[k].kind == TokenKind::Punct &&
                 std::string_view(",;:?.!").find(asked_tokens_[k].text) != std::string_view::npos))
            ++k;
        return k;
    }

    bool states_value(std::size_t from, std::size_t to) const {
        for (std::size_t k = from; k < to; ++k) {
            const QuestionToken& token = asked_tokens_[k];
            if (token.kind == TokenKind::Number || token.kind == TokenKind::List || token.text == "=" ||
                assigned_at(asked_tokens_, k))
                return true;
        }
        return false;
    }

    std::string said_words(std::size_t from, std::size_t to) const {
        std::string said;
        for (std::size_t k = from; k < to; ++k)
            if (asked_tokens_[k].kind == TokenKind::Word) said += (said.empty() ? "" : " ") + asked_tokens_[k].text;
        return said;
    }

    // Whether the result's meaning names `word` as what it is of or in: "the
    // partial reboiler" that the stages include is no place they are in.
    static bool meaning_names(std::string_view meaning, std::string_view word) {
        static constexpr std::array<std::string_view, 4> besides = {"including", "excluding", "plus", "without"};
        const Tokens tokens = tokenize(meaning);
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (normalize_word(tokens[k].lower) != normalize_word(word)) continue;
            bool counted = false;
            for (std::size_t back = 1; back <= 3 && back <= k; ++back)
                if (std::find(besides.begin(), besides.end(), tokens[k - back].lower) != besides.end()) counted = true;
            if (!counted) return true;
        }
        return false;
    }

    // The species whose extreme the results are at: "maximum concentration
    // of B", "time of the maximum of B".
    std::vector<std::string> extreme_species() const {
        std::vector<std::string> species;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            const Tokens tokens = tokenize(output.meaning);
            bool extreme = false;
            for (const QuestionToken& token : tokens) {
                if (token.lower == "maximum" || token.lower == "minimum") extreme = true;
                else if (extreme && is_species_letter(token.text)) species.push_back(token.text);
            }
        }
        return species;
    }

    // Words after the asked result that say it is wanted at another moment,
    // over a window of time, in one part of the equipment, in another
    // vessel, over another phase or at another species' extreme than the
    // result the capability gives for the stated values: "the rate before
    // the decline", "Np over the next year", "stages in the stripping
    // section", "V of the second reactor", "vapour pressure over ice", "C
    // when C peaks". Each is another quantity, so the answer would be a
    // guess.
    void check_asked_case(const AskedPhrase& phrase) {
        static constexpr std::array<std::string_view, 8> windows = {"next", "remaining", "coming",     "following",
                                                                    "rest", "further",   "subsequent", "another"};
        static constexpr std::array<std::string_view, 6> window_openers = {"over",       "within", "during",
                                                                           "throughout", "in",     "for"};
        static constexpr std::array<std::string_view, 5> solid_phases = {"ice", "solid", "solids", "crystal",
                                                                         "crystals"};
        static constexpr std::array<std::string_view, 7> parts = {"section", "sections", "reboiler",   "condenser",
                                                                  "side",    "zone",     "compartment"};
        static constexpr std::array<std::string_view, 10> others = {"second", "third",   "fourth", "fifth", "each",
                                                                    "every",  "another", "other",  "next",  "previous"};
        static constexpr std::array<std::string_view, 14> vessels = {"reactor", "reactors",  "cstr",   "pfr",   "tank",
                                                                     "tanks",   "vessel",    "column", "stage", "unit",
                                                                     "well",    "exchanger", "tray",   "bed"};
        static constexpr std::array<std::string_view, 9> extremes = {"peak",    "peaks",   "peaked",  "maximum", "max",
                                                                     "maximal", "highest", "largest", "greatest"};
        static constexpr std::array<std::string_view, 8> extreme_links = {"is",    "at",   "its", "reaches",
                                                                          "reach", "hits", "has", "attains"};
        static constexpr std::array<std::string_view, 4> copulas = {"is", "are", "remains", "stays"};
        const auto among = [](const auto& table, std::string_view w) {
            return std::find(table.begin(), table.end(), w) != table.end();
        };
        const pack::OutputSpec* target = answered_output();
        if (!target || phrase.head_at.empty()) return;
        const auto [from, end] = asked_tail(phrase);
        const WordSet own = output_word_set(*target);
        const std::string meaning = target->meaning;
        const auto own_has = [&](std::string_view w) { return own.contains(normalize_word(w)); };
        for (std::size_t i = from; i < end; ++i) {
            const QuestionToken& token = asked_tokens_[i];
            if (token.kind != TokenKind::Word || unit_text_[i] || assigned_at(asked_tokens_, i)) continue;
            const std::string& w = token.lower;
            const std::size_t stop = clause_end(i, end);
            const bool valued = states_value(i + 1, stop);
            const std::string said = said_words(i, stop);
            // "before the decline", "before heating": the state before the
            // event the capability computes is not its result at the stated
            // time.
            if (w == "before" && !valued && !own_has(w)) {
                doubt("the question asks for the result '" + said + "', a moment its values do not state");
                return;
            }
            // "after A is used up": a moment set by another species' state.
            if (w == "after" && !valued && !own_has(w)) {
                for (std::size_t k = i + 1; k < stop; ++k)
                    if (is_species_letter(asked_tokens_[k].text)) {
                        doubt("the question asks for the result '" + said + "', a moment its values do not state");
                        return;
                    }
            }
            // "over the next year", "within the next hour", "over the
            // remaining life", "from then on": a window after the stated time.
            if (among(window_openers, w) && !valued) {
                for (std::size_t k = i + 1; k < stop && k <= i + 3; ++k)
                    if (among(windows, asked_tokens_[k].lower) && !own_has(asked_tokens_[k].lower)) {
                        doubt("the question asks for the result '" + said + "', a window its values do not state");
                        return;
                    }
            }
            if ((w == "from" && !valued && stop > i + 1 &&
                 (asked_tokens_[stop - 1].lower == "on" || asked_tokens_[stop - 1].lower == "onwards" ||
                  asked_tokens_[stop - 1].lower == "onward")) ||
                w == "thereafter" || w == "henceforth") {
                doubt("the question asks for the result '" + said + "', a window its values do not state");
                return;
            }
            // "over ice", "over the solid": the phase the result is over.
            if (w == "over" && !valued) {
                std::size_t k = i + 1;
                while (k < stop && (asked_tokens_[k].lower == "the" || asked_tokens_[k].lower == "a")) ++k;
                if (k < stop && among(solid_phases, asked_tokens_[k].lower) && !own_has(asked_tokens_[k].lower) &&
                    !content_word_set(procedure_.name).contains(normalize_word(asked_tokens_[k].lower))) {
                    doubt("the result " + target->symbol + " is the " + meaning + ", not the one '" + said + "'");
                    return;
                }
            }
            // "in the stripping section", "between the feed and the
            // condenser", "on the suction side": one part of the equipment.
            if ((w == "in" || w == "on" || w == "within" || w == "inside") && !valued) {
                for (std::size_t k = i + 1; k < stop; ++k)
                    if (among(parts, asked_tokens_[k].lower) && !meaning_names(meaning, asked_tokens_[k].lower)) {
                        doubt("the result " + target->symbol + " is the " + meaning + ", not the one '" + said + "'");
                        return;
                    }
            }
            if (w == "between" && !valued && !own_has(w)) {
                doubt("the result " + target->symbol + " is the " + meaning + ", not the one '" + said + "'");
                return;
            }
            // "of the second reactor", "of each tank in series": another
            // vessel than the one the values describe.
            if (among(others, w) && !own_has(w)) {
                for (std::size_t k = i + 1; k < stop && k <= i + 3; ++k)
                    if (among(vessels, asked_tokens_[k].lower)) {
                        doubt("the result " + target->symbol + " is the " + meaning +
                              " of the vessel described, not '" + said_words(i, k + 1) + "'");
                        return;
                    }
            }
            // "is in the leaving liquid": where the asked share ends up is
            // another result's place, not the target's.
            if (w == "in" && i > from && among(copulas, asked_tokens_[i - 1].lower) && !valued) {
                std::vector<std::string> place;
                for (std::size_t k = i + 1; k < stop; ++k)
                    if (asked_tokens_[k].kind == TokenKind::Word && !is_stop_word(asked_tokens_[k].lower))
                        place.push_back(normalize_word(asked_tokens_[k].lower));
                const auto holds = [&](const WordSet& set) {
                    return std::all_of(place.begin(), place.end(),
                                       [&](const std::string& p) { return set.contains(p); });
                };
                if (!place.empty() && !holds(own))
                    for (const pack::OutputSpec& other : procedure_.outputs)
                        if (&other != target && holds(output_word_set(other))) {
                            doubt("the result " + target->symbol + " is the " + meaning + ", not what is '" + said +
                                  "'");
                            return;
                        }
            }
            // "C when C peaks", "the time at which A is at its maximum": the
            // extreme of another species than the one the results are at.
            if (is_species_letter(token.text)) {
                const std::vector<std::string> at_extreme = extreme_species();
                if (!at_extreme.empty() &&
                    std::find(at_extreme.begin(), at_extreme.end(), token.text) == at_extreme.end())
                    for (std::size_t k = i + 1; k < stop && k <= i + 5; ++k) {
                        if (among(extremes, asked_tokens_[k].lower)) {
                            doubt("the result " + target->symbol + " is at the extreme of " + at_extreme.front() +
                                  ", not where '" + said_words(i, k + 1) + "'");
                            return;
                        }
                        // Only words that make the species the subject of the
                        // extreme: "C is at its maximum", "A peaks".
                        if (!among(extreme_links, asked_tokens_[k].lower)) break;
                    }
            }
        }
    }

    // The words a meaning leaves out: "the reboiler excluded", "excluding
    // the reboiler", "without the condenser", each to the next comma or
    // bracket.
    static WordSet meaning_left_out(std::string_view meaning) {
        const Tokens tokens = tokenize(meaning);
        WordSet left_out;
        const auto add = [&](std::size_t k) {
            if (tokens[k].kind == TokenKind::Word && !is_stop_word(tokens[k].lower))
                left_out.insert(normalize_word(tokens[k].lower));
        };
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            const std::string& w = tokens[k].lower;
            if (w == "excluded")
                for (std::size_t j = k; j > 0 && tokens[j - 1].kind == TokenKind::Word; --j) add(j - 1);
            if (w == "excluding" || w == "without" || w == "except")
                for (std::size_t j = k + 1; j < tokens.size() && tokens[j].kind == TokenKind::Word; ++j) add(j);
        }
        return left_out;
    }

    // "Nmin, counting the condenser as a stage?", "dP, the distributor
    // included?", "y, taking the analyser delay into account?", "AR through
    // the thermowell?", "dP over bed and screen?": words after the asked
    // result that add a part, a lag or a loss to what it counts or spans ask
    // for another quantity than the result. A part that the capability's own
    // words name is already in it ("Nmin, counting the reboiler", "dP
    // through the bed").
    void check_asked_additions(const AskedPhrase& phrase) {
        // "through the thermowell": a part the result passes.
        static constexpr std::array<std::string_view, 2> passing = {"through", "thru"};
        // "allowing for", "accounting for", "factoring in", "taking account of".
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> opening_pairs = {{
            {"allowing", "for"},
            {"accounting", "for"},
            {"factoring", "in"},
            {"account", "of"},
        }};
        // Words that end the part: "counting the condenser as a stage",
        // "taking the quench into account".
        static constexpr std::array<std::string_view, 6> part_ends = {"as", "into", "too", "also", "in", "when"};
        // Words that count or qualify the part without naming it.
        static constexpr std::array<std::string_view, 18> counting_words = {"all",    "both", "each",  "every", "whole",
                                                                            "entire", "full", "total", "one",   "two",
                                                                            "three",  "four", "five",  "six",   "seven",
                                                                            "eight",  "nine", "ten"};
        static constexpr std::array<std::string_view, 11> spans = {"year",   "month",    "week",  "day",
                                                                   "hour",   "minute",   "shift", "season",
                                                                   "decade", "lifetime", "period"};
        const auto among = [](const auto& table, std::string_view w) {
            return std::find(table.begin(), table.end(), w) != table.end();
        };
        const auto* target = answered_output();
        if (!target || phrase.head_at.empty()) return;
        const auto [from, end] = asked_tail(phrase);
        WordSet own = output_word_set(*target);
        insert_words(own, procedure_.name);
        for (const auto& input : procedure_.inputs) insert_words(own, input.meaning);
        // "(Nmin - 1, the reboiler excluded)": a part the result's meaning
        // leaves out is not in it.
        const WordSet left_out = meaning_left_out(target->meaning);
        const auto ends_part = [&](std::size_t k) {
            const QuestionToken& t = asked_tokens_[k];
            return t.kind != TokenKind::Word || unit_text_[k] || among(part_ends, t.lower);
        };
        // The parts in [a, b), each of the words between "and" or "or", that
        // the capability does not name. A place or a span is none where its
        // words state a value ("over 3 years").
        const auto foreign_part = [&](std::size_t a, std::size_t b, bool place) -> std::optional<std::string> {
            if (a >= b || (place && states_value(a, b))) return std::nullopt;
            std::string foreign_parts;
            std::string part;
            bool foreign = false;
            const auto close_part = [&] {
                if (foreign) foreign_parts += (foreign_parts.empty() ? "" : " and ") + part;
                part.clear();
                foreign = false;
            };
            for (std::size_t k = a; k < b; ++k) {
                const QuestionToken& t = asked_tokens_[k];
                if (t.kind != TokenKind::Word || unit_text_[k]) continue;
                if (t.lower == "and" || t.lower == "or") {
                    close_part();
                    continue;
                }
                if (is_stop_word(t.lower) || among(counting_words, t.lower)) continue;
                part += (part.empty() ? "" : " ") + t.text;
                for (std::string_view chunk : split(t.lower, '-')) {
                    const std::string w = normalize_word(strings::without(chunk, '\''));
                    if (among(spans, w)) return std::nullopt;
                    if (w.empty() || is_stop_word(w) ||
                        ((own.contains(w) || own_symbols_.contains(w)) && !left_out.contains(w)))
                        continue;
                    foreign = true;
                }
            }
            close_part();
            if (foreign_parts.empty()) return std::nullopt;
            return foreign_parts;
        };
        const auto report = [&](std::size_t a, std::size_t b, const std::string& part) {
            doubt("the question asks for " + target->symbol + " '" + said_words(a, b) + "', but " + target->symbol +
                  " is the " + target->meaning + ", which does not include the " + part);
        };
        for (std::size_t i = from; i < end; ++i) {
            const QuestionToken& token = asked_tokens_[i];
            if (token.kind != TokenKind::Word || unit_text_[i] || assigned_at(asked_tokens_, i)) continue;
            const std::string& w = token.lower;
            const std::size_t stop = clause_end(i, end);
            // The part after the opening word(s), up to the clause's end.
            std::optional<std::size_t> opens;
            const bool passes = among(passing, w);
            // "not counting the reboiler" sets the part aside: no addition.
            if (i > from && asked_tokens_[i - 1].lower == "not") continue;
            if (passes || among(part_openers, w)) opens = i + 1;
            for (const auto& [first, second] : opening_pairs)
                if (w == first && i + 1 < stop && asked_tokens_[i + 1].lower == second) opens = i + 2;
            // "taking the quench into account", "taking into account the
            // quench".
            if (w == "taking" && i + 1 < stop) {
                if (asked_tokens_[i + 1].lower == "into" && i + 2 < stop && asked_tokens_[i + 2].lower == "account")
                    opens = i + 3;
                else
                    for (std::size_t k = i + 2; k + 1 < stop; ++k)
                        if (asked_tokens_[k].lower == "into" && asked_tokens_[k + 1].lower == "account") opens = i + 1;
            }
            if (opens) {
                std::size_t last = *opens;
                while (last < stop && !ends_part(last)) ++last;
                if (const std::optional<std::string> part = foreign_part(*opens, last, passes)) {
                    report(i, stop, *part);
                    return;
                }
                continue;
            }
            // "over bed and screen": several parts the result spans.
            if (w == "over") {
                std::size_t last = i + 1;
                bool joined = false;
                while (last < stop && !ends_part(last)) {
                    joined = joined || asked_tokens_[last].lower == "and";
                    ++last;
                }
                if (!joined) continue;
                if (const std::optional<std::string> part = foreign_part(i + 1, last, true)) {
                    report(i, stop, *part);
                    return;
                }
                continue;
            }
            // The part before the closing word, back to the clause's start:
            // "the side reboiler included", "(condenser counted)".
            if (among(part_closers, w) &&
                (i + 1 >= end || asked_tokens_[i + 1].kind == TokenKind::Punct || asked_tokens_[i + 1].lower == "as")) {
                std::size_t first = i;
                while (first > from && asked_tokens_[first - 1].kind == TokenKind::Word && !unit_text_[first - 1] &&
                       asked_tokens_[first - 1].lower != "with")
                    --first;
                if (const std::optional<std::string> part = foreign_part(first, i, false)) {
                    report(first, i + 1, *part);
                    return;
                }
            }
        }
    }

    // Whether the word at `k` of `text` is a thing left out: "B" and "C" in
    // "(no B or C)".
    static bool left_out_at(const Tokens& text, std::size_t k) {
        static constexpr std::array<std::string_view, 4> negators = {"no", "without", "excluding", "except"};
        if (k == 0) return false;
        if (std::find(negators.begin(), negators.end(), text[k - 1].lower) != negators.end()) return true;
        return text[k - 1].lower == "or" && k >= 2 && left_out_at(text, k - 2);
    }

    // Whether the word at `k` of `text` is one of alternatives: "coil" in
    // "the coil or jacket" is one surface of two.
    static bool alternative_at(const Tokens& text, std::size_t k) {
        return !left_out_at(text, k) &&
            ((k > 0 && text[k - 1].lower == "or") || (k + 1 < text.size() && text[k + 1].lower == "or"));
    }

    enum class Naming { Itself, Alternative, LeftOut };

    // Whether `word` stands in `text` in the way asked.
    static bool names_word(const Tokens& text, std::string_view word, Naming naming) {
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k].kind != TokenKind::Word || normalize_word(text[k].lower) != word) continue;
            const Naming at = left_out_at(text, k) ? Naming::LeftOut
                : alternative_at(text, k)          ? Naming::Alternative
                                                   : Naming::Itself;
            if (at == naming) return true;
        }
        return false;
    }

    // The words the question leaves out of what it asks: "reboiler
    // excluded", "the reboiler left out", "reboiler apart", "with the partial
    // reboiler excluded", "the reboiler not counted", each back to the
    // clause's start; "less the reboiler", "sans reboiler", "other than the
    // reboiler", "not counting the reboiler", each on to the clause's end.
    // None in a clause that says "also", which leaves more out than it
    // names. A closing word that goes on ("aside from that", "apart from
    // alpha = 2.5") sets nothing of the result aside.
    WordSet question_left_out(std::vector<bool>* at = nullptr) const {
        // Words after the part: "reboiler aside?".
        static constexpr std::array<std::string_view, 6> closing = {"excluded", "apart",   "aside",
                                                                    "excepted", "omitted", "out"};
        // Words before the part, where they open the clause: "less the
        // reboiler", "bar the reboiler".
        static constexpr std::array<std::string_view, 8> opening = {"less",      "sans",   "bar",    "barring",
                                                                    "excluding", "except", "without", "minus"};
        const std::size_t n = asked_tokens_.size();
        WordSet left_out;
        const auto boundary = [&](std::size_t k) {
            return asked_tokens_[k].kind == TokenKind::Punct || unit_text_[k] || asked_tokens_[k].lower == "with";
        };
        const auto word_at = [&](std::size_t k) -> std::string_view {
            return k < n && asked_tokens_[k].kind == TokenKind::Word ? std::string_view(asked_tokens_[k].lower)
                                                                     : std::string_view();
        };
        const auto ends_clause = [&](std::size_t k) { return k >= n || asked_tokens_[k].kind == TokenKind::Punct; };
        const auto take = [&](WordSet& part, bool& also, std::size_t k) {
            const QuestionToken& t = asked_tokens_[k];
            also = also || t.lower == "also";
            if (t.kind == TokenKind::Word && !is_stop_word(t.lower)) part.insert(normalize_word(t.lower));
            if (at) (*at)[k] = true;
        };
        if (at) at->assign(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view w = word_at(i);
            if (w.empty() || unit_text_[i]) continue;
            const bool not_counted = w == "not" && (word_at(i + 1) == "counted" || word_at(i + 1) == "included");
            WordSet part;
            bool also = false;
            if (not_counted || (std::find(closing.begin(), closing.end(), w) != closing.end() && ends_clause(i + 1))) {
                // "left out", "set aside": the part ends before the verb.
                std::size_t end = i;
                if (w == "out" && word_at(i - 1) != "left") continue;
                if ((w == "out" || w == "aside") && i > 0 && (word_at(i - 1) == "left" || word_at(i - 1) == "set"))
                    --end;
                for (std::size_t j = end; j > 0 && !boundary(j - 1); --j) take(part, also, j - 1);
                for (std::size_t j = end; j <= i; ++j)
                    if (at) (*at)[j] = true;
            } else {
                std::size_t from = n;
                const bool opens_clause = i == 0 || asked_tokens_[i - 1].kind == TokenKind::Punct;
                if (opens_clause && std::find(opening.begin(), opening.end(), w) != opening.end() &&
                    word_at(i + 1) != "than")
                    from = i + 1;
                else if (opens_clause && ((w == "not" && word_at(i + 1) == "counting") ||
                                          (w == "other" && word_at(i + 1) == "than")))
                    from = i + 2;
                if (from == n) continue;
                for (std::size_t j = i; j < from; ++j)
                    if (at) (*at)[j] = true;
                for (std::size_t j = from; j < n && !boundary(j); ++j) take(part, also, j);
            }
            if (!also) left_out.insert(part.begin(), part.end());
        }
        return left_out;
    }

    // "Minimum number of stages, reboiler excluded?": where the asked result
    // counts a part that the question leaves out, and another result is the
    // same count without that part ("Nmin - 1, the reboiler excluded"), the
    // question asks for that other result. "Product flow, the distillate
    // aside?": a result that is the part set aside leaves the one other
    // result of its kind ("bottoms flow" beside "distillate flow"). With
    // neither, the result asked for is not one this capability gives.
    void result_without_part() {
        const pack::OutputSpec* output = target_output();
        if (!output) return;
        std::vector<bool> part_at;
        const WordSet asked_left_out = question_left_out(&part_at);
        if (asked_left_out.empty()) return;
        const Tokens own = tokenize(output->meaning);
        for (const pack::OutputSpec& other : procedure_.outputs) {
            if (other.symbol == output->symbol) continue;
            const WordSet left_out = meaning_left_out(other.meaning);
            if (left_out.empty()) continue;
            const bool same_part = std::all_of(left_out.begin(), left_out.end(), [&](const std::string& w) {
                return asked_left_out.contains(w) && names_word(own, w, Naming::Itself);
            });
            if (!same_part) continue;
            counted_with_part_ = output->symbol;
            reading_.target = other.symbol;
            return;
        }
        // "trays, reboiler excluded": a result that leaves the part out
        // already is the one asked.
        const WordSet own_left_out = meaning_left_out(output->meaning);
        std::vector<std::string> counted;
        for (const std::string& w : asked_left_out)
            if (names_word(own, w, Naming::Itself) && !own_left_out.contains(w)) counted.push_back(w);
        if (counted.empty()) return;
        const auto names_part = [&](const pack::OutputSpec& other) {
            const Tokens tokens = tokenize(other.meaning);
            return std::any_of(counted.begin(), counted.end(),
                               [&](const std::string& w) { return names_word(tokens, w, Naming::Itself); });
        };
        const std::optional<std::string> noun = meaning_head_noun(output->meaning);
        const pack::OutputSpec* rest = nullptr;
        std::size_t count = 0;
        for (const pack::OutputSpec& other : procedure_.outputs)
            if (other.symbol != output->symbol && noun && meaning_head_noun(other.meaning) == noun &&
                !names_part(other)) {
                rest = &other;
                ++count;
            }
        if (count == 1) {
            counted_with_part_ = output->symbol;
            set_aside_at_ = std::move(part_at);
            reading_.target = rest->symbol;
            return;
        }
        std::string part;
        for (const std::string& w : counted) part += (part.empty() ? "" : " and ") + w;
        doubt("the question sets the " + part + " aside, but " + output->symbol + " is the " + output->meaning +
              ", and no result of this capability leaves the " + part + " out");
    }

    // "... coil UA = 2000 W/K ... with the jacket also in use?", "B also in
    // the feed", "with the coil off", "with only the jacket in use": a clause
    // that states no value but adds a part, a species or a stream, switches
    // one off or keeps one alone changes the problem the stated values pose,
    // even where each of its words is the capability's own. It restates the
    // problem only where one of the capability's texts names all its words
    // together, each as itself ("with the light component also in the
    // bottoms" of xB), or, for "only", where the question states its values
    // for that very part ("jacket UA = ..., with only the jacket in use").
    // "dH298", "ΔH°298", "ΔH_298": a heat of reaction with the temperature
    // it holds at written into its symbol, in kelvin.
    std::optional<std::pair<std::string, double>> temperature_in_symbol(std::size_t i) const {
        const QuestionToken& token = tokens_[i];
        if (token.kind != TokenKind::Word) return std::nullopt;
        std::string rest;
        for (std::string_view head : {"dh", "δh", "Δh"})
            if (token.lower.starts_with(head)) rest = token.lower.substr(head.size());
        if (rest.empty() && token.lower != "dh" && token.lower != "δh" && token.lower != "Δh") return std::nullopt;
        std::string written = token.text;
        for (std::size_t k = i + 1; k < tokens_.size() && k < i + 3 && !tokens_[k].space_before; ++k) {
            rest += tokens_[k].lower;
            written += tokens_[k].text;
        }
        std::string digits;
        for (char ch : rest) {
            if (std::isdigit(static_cast<unsigned char>(ch))) digits.push_back(ch);
            else if (!digits.empty() || (ch != '_' && ch != '\xC2' && ch != '\xB0' && ch != 'o')) break;
        }
        if (digits.size() != 3 && digits.size() != 4) return std::nullopt;
        const double kelvin = std::stod(digits);
        if (kelvin < 200.0 || kelvin > 3000.0) return std::nullopt;
        return std::pair{written, kelvin};
    }

    // "Heat of reaction at 700 K: ..., dH298 = -92.22 kJ/mol": the symbol
    // tells the temperature of the known heat (298 K), so a temperature
    // read as that heat's own (T0, named in "heat of reaction at T0") from
    // elsewhere is another one, mostly the asked temperature.
    void temperature_written_in_symbols() {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const std::optional<std::pair<std::string, double>> written = temperature_in_symbol(i);
            if (!written) continue;
            for (const pack::InputSpec& heat : procedure_.inputs) {
                for (const pack::InputSpec& at : procedure_.inputs) {
                    const std::size_t named = heat.meaning.find("at " + at.symbol);
                    const std::size_t past = named + 3 + at.symbol.size();
                    if (at.kind != "temperature" || &at == &heat || named == std::string::npos ||
                        (past < heat.meaning.size() && std::isalnum(static_cast<unsigned char>(heat.meaning[past]))) ||
                        unsure_.contains(at.symbol))
                        continue;
                    const auto placed = std::find_if(placed_.begin(), placed_.end(),
                                                     [&](const PlacedValue& p) { return p.symbol == at.symbol; });
                    if (placed == placed_.end() || tokens_[placed->position].kind != TokenKind::Number) continue;
                    const std::optional<UnitReading> unit = read_unit_text(tokens_, placed->position);
                    const double number = tokens_[placed->position].number;
                    const double kelvin = unit ? number * unit->unit.factor + unit->unit.offset : number;
                    if (std::abs(kelvin - written->second) < 0.5) continue;
                    leave_empty(at.symbol);
                    doubt("the question writes " + written->first + ", a heat of reaction known at " +
                          std::to_string(static_cast<int>(written->second)) + " K, so " +
                          tokens_[placed->position].text + (unit ? " " + unit->text : "") + " is not " + at.symbol +
                          ", the " + at.meaning);
                }
            }
        }
    }

    void changed_parts() {
        static constexpr std::array<std::string_view, 3> adding = {"also", "too", "additionally"};
        static constexpr std::array<std::string_view, 7> drawing = {"drawn", "taken", "bled", "boiled",
                                                                    "run",   "cut",   "paid"};
        static constexpr std::array<std::string_view, 6> leaving = {"excluded", "excluding", "without",
                                                                    "except",   "omitted",   "ignored"};
        const auto among = [](const auto& table, std::string_view w) {
            return std::find(table.begin(), table.end(), w) != table.end();
        };
        std::vector<Tokens> texts;
        WordSet own;
        insert_words(own, procedure_.name);
        for (const pack::InputSpec& input : procedure_.inputs) {
            texts.push_back(tokenize(input.meaning));
            insert_words(own, input.meaning);
        }
        // A result is named by its symbol too ("Also the B flow.").
        for (const pack::OutputSpec& output : procedure_.outputs) {
            texts.push_back(tokenize(output.symbol + " " + output.meaning));
            insert_words(own, output.meaning);
        }
        for (const std::string& assumption : procedure_.assumptions) {
            texts.push_back(tokenize(assumption));
            insert_words(own, assumption);
        }
        const auto is_break = [&](std::size_t k) {
            const QuestionToken& t = asked_tokens_[k];
            return t.kind == TokenKind::Punct && std::string_view(",;:?.!()").find(t.text) != std::string_view::npos;
        };
        for (std::size_t a = 0; a < asked_tokens_.size();) {
            std::size_t b = a;
            while (b < asked_tokens_.size() && !is_break(b)) ++b;
            const std::size_t from = a;
            a = b + 1;
            if (b == from || states_value(from, b)) continue;
            enum class Change { None, Adds, Alone, Off } change = Change::None;
            bool leaves = false;
            for (std::size_t k = from; k < b; ++k) {
                const QuestionToken& t = asked_tokens_[k];
                if (t.kind != TokenKind::Word) continue;
                const std::string_view before = k > from ? std::string_view(asked_tokens_[k - 1].lower) : "";
                const std::string_view after = k + 1 < b ? std::string_view(asked_tokens_[k + 1].lower) : "";
                if (among(adding, t.lower) || (t.lower == "well" && before == "as")) change = Change::Adds;
                else if (t.lower == "only" && (before == "with" || after == "the") && change == Change::None)
                    change = Change::Alone;
                else if (t.lower == "off" && !among(drawing, before) && change == Change::None)
                    change = Change::Off;
                leaves = leaves || among(leaving, t.lower);
            }
            if (change == Change::None) continue;
            std::vector<std::string> words;
            bool names_own = false;
            for (std::size_t k = from; k < b; ++k) {
                const QuestionToken& t = asked_tokens_[k];
                if (t.kind != TokenKind::Word || unit_text_[k] || is_question_word(t.lower)) continue;
                const std::string w = normalize_word(t.lower);
                if (is_stop_word(w) || among(adding, w) || w == "well" || is_part_word(w) || among(leaving, w))
                    continue;
                if (w == "on" || w == "switched" || w == "turned" || w == "running") continue;
                names_own = names_own || own.contains(w);
                words.push_back(w);
            }
            if (!names_own) continue;
            const std::string said = "the question says '" + said_words(from, b) + "'";
            if (change == Change::Adds && leaves) {
                doubt(said + ", which leaves unsure what else is left out");
                return;
            }
            // Words written elsewhere in the question: the part its values
            // are stated for.
            const auto written_elsewhere = [&](const std::string& w) {
                for (std::size_t k = 0; k < asked_tokens_.size(); ++k)
                    if ((k < from || k >= b) && asked_tokens_[k].kind == TokenKind::Word &&
                        normalize_word(asked_tokens_[k].lower) == w)
                        return true;
                return false;
            };
            // A word of a choice the question does not take: another case.
            const auto other_choice = [&](const std::string& w) {
                for (const pack::InputSpec& input : procedure_.inputs)
                    for (const std::string& choice : input.choices)
                        for (std::string_view piece : split(py::lower_text(choice), '_'))
                            if (normalize_word(piece) == w && !written_elsewhere(w)) return true;
                return false;
            };
            // A text names the clause's words together where each is in it
            // as itself, or as the alternative the question takes ("pipe"
            // of "sphere or pipe" where the question states the pipe).
            const auto names_all = [&](const Tokens& text) {
                return std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                    return names_word(text, w, Naming::Itself) ||
                        (names_word(text, w, Naming::Alternative) && written_elsewhere(w));
                });
            };
            bool restated = false;
            if (change == Change::Adds && std::none_of(words.begin(), words.end(), other_choice))
                restated = std::any_of(texts.begin(), texts.end(), names_all);
            if (change == Change::Alone) restated = std::all_of(words.begin(), words.end(), written_elsewhere);
            if (restated) continue;
            for (const pack::InputSpec& input : procedure_.inputs)
                if (!input.choices.empty() && std::any_of(words.begin(), words.end(), other_choice)) {
                    std::string cases;
                    for (std::size_t c = 0; c < input.choices.size(); ++c)
                        cases += (c == 0 ? "" : c + 1 == input.choices.size() ? " or " : ", ") + input.choices[c];
                    doubt(said + ", but " + input.symbol + " takes one case alone: " + cases);
                    return;
                }
            // An input stated for one of the parts the clause names ("UA ...
            // of the coil or jacket") has no sure value any more. A word of
            // doing ("also heating") names no part.
            std::string inputs_of_one;
            for (const pack::InputSpec& input : procedure_.inputs) {
                const Tokens meaning = tokenize(input.meaning);
                if (std::none_of(words.begin(), words.end(), [&](const std::string& w) {
                        return !w.ends_with("ing") && names_word(meaning, w, Naming::Alternative);
                    }))
                    continue;
                if (inputs_of_one.empty())
                    inputs_of_one = input.symbol + ", the " + input.meaning + ", is stated for one of these alone";
                leave_empty(input.symbol);
            }
            if (!inputs_of_one.empty()) {
                doubt(said + ", but " + inputs_of_one);
                return;
            }
            for (const std::string& assumption : procedure_.assumptions) {
                const Tokens text = tokenize(assumption);
                if (std::any_of(words.begin(), words.end(),
                                [&](const std::string& w) {
                                    return names_word(text, w, Naming::LeftOut) ||
                                        names_word(text, w, Naming::Alternative);
                                })) {
                    doubt(said + ", but the capability assumes " + assumption);
                    return;
                }
            }
            doubt(said + ", which changes the problem in a way this capability does not take into account");
            return;
        }
    }

    // "the rate over the initial rate", "the concentration of B over A",
    // "the reflux ratio over the minimum", "the shaft power over a year",
    // "the pressure drop over the bed depth": "over" before another
    // quantity, a species, a stream's value or a span of time asks for a
    // ratio, a gradient or a total that the answer does not give. Before a
    // place or a phase it says where ("the head over the impeller", "the
    // pressure drop over the bed", "the vapour pressure over the liquid").
    void check_asked_over(const AskedPhrase& phrase) {
        static constexpr std::array<std::string_view, 13> leading = {"the",   "a",      "an",  "its",  "their",
                                                                     "this",  "that",   "one", "each", "every",
                                                                     "whole", "entire", "full"};
        static constexpr std::array<std::string_view, 20> closing = {"at",    "in",     "for",   "when", "if",
                                                                     "of",    "and",    "or",    "with", "during",
                                                                     "after", "before", "on",    "from", "to",
                                                                     "by",    "as",     "under", "per",  "is"};
        static constexpr std::array<std::string_view, 11> spans = {"year",   "month",    "week",  "day",
                                                                   "hour",   "minute",   "shift", "season",
                                                                   "decade", "lifetime", "period"};
        // Quantities and the values of streams or limits a result is divided
        // by; a capability's own quantities are added from its meanings.
        static constexpr std::array<std::string_view, 36> quantities =
            {"rate",       "concentration", "pressure", "power",  "head",   "time",        "constant",   "fraction",
             "ratio",      "volume",        "flow",     "depth",  "length", "height",      "thickness",  "temperature",
             "value",      "minimum",       "maximum",  "feed",   "inlet",  "composition", "conversion", "density",
             "velocity",   "area",          "mass",     "duty",   "energy", "work",        "efficiency", "recovery",
             "production", "amount",        "level",    "initial"};
        static constexpr std::array<std::string_view, 16> places = {"bed",    "impeller",  "pump",     "column",
                                                                    "liquid", "solution",  "surface",  "packing",
                                                                    "pipe",   "tube",      "membrane", "film",
                                                                    "layer",  "interface", "valve",    "orifice"};
        const auto among = [](const auto& table, std::string_view w) {
            return std::find(table.begin(), table.end(), w) != table.end();
        };
        const pack::OutputSpec* target = answered_output();
        if (!target || phrase.head_at.empty()) return;
        // "excess Gibbs energy over RT": the result is itself the ratio.
        for (const QuestionToken& token : tokenize(target->meaning))
            if (token.lower == "over") return;
        const std::vector<RatioTerms> own_terms = meaning_ratio_terms(target->meaning);
        const auto [from, end] = asked_tail(phrase);
        for (std::size_t i = from; i < end; ++i) {
            const QuestionToken& token = asked_tokens_[i];
            if (token.kind != TokenKind::Word || token.lower != "over" || assigned_at(asked_tokens_, i)) continue;
            const std::size_t stop = clause_end(i, end);
            std::size_t k = i + 1;
            while (k < stop && among(leading, asked_tokens_[k].lower) && !is_species_letter(tokens_[k].text)) ++k;
            // "B over A": a lone species letter, which may also read as a
            // unit, is the other species' value.
            if (k < stop && tokens_[k].kind == TokenKind::Word && is_species_letter(tokens_[k].text) &&
                (k + 1 == stop || among(closing, asked_tokens_[k + 1].lower))) {
                doubt("the question asks for '" + said_words(phrase.head_at.front(), i) + " over " + tokens_[k].text +
                      "', which the answer does not give");
                return;
            }
            if (states_value(i + 1, stop)) continue;
            std::size_t last = k;
            while (last < stop && asked_tokens_[last].kind == TokenKind::Word &&
                   !among(closing, asked_tokens_[last].lower))
                ++last;
            if (last == k) continue;
            const std::string said = said_words(phrase.head_at.front(), last);
            if (among(spans, normalize_word(asked_tokens_[k].lower))) {
                doubt("the question asks for the result '" + said + "', a window its values do not state");
                return;
            }
            const QuestionToken& term = asked_tokens_[last - 1];
            const std::string noun = normalize_word(term.lower);
            if (among(places, noun)) continue;
            // "the air over the fuel" of an air-fuel ratio names its terms.
            const bool own_divisor = std::any_of(own_terms.begin(), own_terms.end(),
                                                 [&](const RatioTerms& terms) { return terms.under.contains(noun); });
            if (own_divisor) continue;
            bool quantity = is_species_letter(term.text) || among(quantities, noun);
            for (const pack::InputSpec& input : procedure_.inputs) {
                if (input.symbol == term.text) quantity = true;
                const std::vector<std::string> head = meaning_head_words(input.meaning);
                if (!head.empty() && normalize_word(head.back()) == noun) quantity = true;
            }
            for (const pack::OutputSpec& output : procedure_.outputs) {
                if (output.symbol == term.text) quantity = true;
                const std::vector<std::string> head = meaning_head_words(output.meaning);
                if (!head.empty() && normalize_word(head.back()) == noun) quantity = true;
            }
            if (!quantity) continue;
            doubt("the question asks for '" + said + "', which the answer does not give");
            return;
        }
    }

    // "Gas-phase PFR with a pressure drop along the bed": the question names
    // what the capability's model rules out (a pressure that falls in an
    // isobaric model), so its answer would be of another problem. Said as
    // left out ("no pressure drop", "pressure drop negligible") it agrees.
    void check_broken_assumptions() {
        struct Breach {
            std::string_view assumed, first, second; // the assumption word; the two words that break it
        };
        static constexpr std::array<Breach, 3> breaches = {{
            {"isobaric", "pressure", "drop"},
            {"isobaric", "pressure", "drops"},
            {"isobaric", "pressure", "loss"},
        }};
        static constexpr std::array<std::string_view, 7> left_out = {"no",        "negligible", "neglected", "neglect",
                                                                     "neglecting", "without",   "ignore"};
        const auto denied = [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to && k < tokens_.size(); ++k)
                if (std::find(left_out.begin(), left_out.end(), tokens_[k].lower) != left_out.end()) return true;
            return false;
        };
        for (const Breach& breach : breaches) {
            const auto assumption =
                std::find_if(procedure_.assumptions.begin(), procedure_.assumptions.end(), [&](const std::string& a) {
                    for (const QuestionToken& t : tokenize(a))
                        if (t.lower == breach.assumed) return true;
                    return false;
                });
            if (assumption == procedure_.assumptions.end()) continue;
            for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
                if (tokens_[i].lower != breach.first || tokens_[i + 1].lower != breach.second) continue;
                if (denied(i >= 3 ? i - 3 : 0, i) || denied(i + 2, i + 5)) continue;
                doubt("the question speaks of a " + tokens_[i].text + " " + tokens_[i + 1].text +
                      ", but the capability assumes " + *assumption);
                return;
            }
        }
    }

    // "Peng-Robinson for n-butane (Tc = 369.8 K, ...)": where the inputs are
    // one substance's constants, a substance the question names anywhere
    // (after "for", as the subject, in a heading) is what they must be of.
    // Constants known to be another substance's answer for that one; a polar
    // substance breaks a capability that holds for non-polar ones only.
    void check_named_substance() {
        if (!computes_for_stated_constants()) return;
        // A mixture named is a doubt of its own (a pure substance's capability),
        // which says more than whose constants these are.
        for (std::size_t i = 0; i < tokens_.size(); ++i)
            if (tokens_[i].kind == TokenKind::Word && !unit_text_[i] &&
                (tokens_[i].lower == "mixture" || tokens_[i].lower == "blend"))
                return;
        const KnownConstants* owner = nullptr;
        ConstantsAgreement owned;
        for (const KnownConstants& known : known_constants)
            if (const std::optional<ConstantsAgreement> agreement = constants_agree(known);
                agreement && agreement->anchored) {
                owner = &known;
                owned = *agreement;
                break;
            }
        const auto assumed_non_polar =
            std::find_if(procedure_.assumptions.begin(), procedure_.assumptions.end(),
                         [](const std::string& a) { return py::lower_text(a).find("polar") != std::string::npos; });
        const auto shown = [](std::string_view name) {
            if (name == "co2") return std::string("CO2");
            return name == "butane" || name == "hexane" || name == "pentane" || name == "heptane" || name == "octane"
                       ? "n-" + std::string(name)
                       : std::string(name);
        };
        for (const QuestionToken& token : tokens_) {
            if (token.kind != TokenKind::Word) continue;
            const std::string name = substance_named(token.lower);
            if (name.empty()) continue;
            if (assumed_non_polar != procedure_.assumptions.end() && is_polar_substance(name)) {
                doubt(token.text + " is polar; the capability assumes " + *assumed_non_polar);
                return;
            }
            if (owner && owner->name == name) continue;
            const auto tabled = std::find_if(known_constants.begin(), known_constants.end(),
                                             [&](const KnownConstants& k) { return k.name == name; });
            // Only constants known to be another's tell: a constant read
            // off from the named one's alone may be a unit the reading missed.
            if (!owner || (tabled != known_constants.end() ? constants_agree(*tabled).has_value() : owned.compared < 2))
                continue;
            doubt("the constants stated are " + shown(owner->name) + "'s, not " + token.text + "'s");
            return;
        }
    }

    // The pure substance a word names ("n-butane", "iso-butane",
    // "ethylbenzene"), by its known name or the shape of an organic name;
    // empty for any other word.
    static std::string substance_named(const std::string& lower) {
        std::vector<std::string> pieces = hyphen_pieces(lower);
        std::string name;
        if (pieces.size() == 1) name = pieces[0];
        else if (pieces.size() == 2 && pieces[0] == "n") name = pieces[1];
        else if (pieces.size() == 2 && (pieces[0] == "i" || pieces[0] == "iso")) name = "iso" + pieces[1];
        else return {};
        if (std::any_of(known_constants.begin(), known_constants.end(),
                        [&](const KnownConstants& k) { return k.name == name; }) ||
            is_polar_substance(name))
            return name;
        static constexpr std::array<std::string_view, 12> stems = {"meth", "eth",  "prop", "but", "pent",  "hex",
                                                                   "hept", "oct", "non",  "dec", "cyclo", "iso"};
        static constexpr std::array<std::string_view, 5> endings = {"ane", "ene", "yne", "benzene", "one"};
        if (unicode::length(name) < 6) return {};
        const bool stem = std::any_of(stems.begin(), stems.end(), [&](std::string_view s) { return name.starts_with(s); });
        const bool ending = std::any_of(endings.begin(), endings.end(), [&](std::string_view e) { return name.ends_with(e); });
        return stem && ending ? name : std::string();
    }

    static bool is_polar_substance(std::string_view name) {
        static constexpr std::array<std::string_view, 8> polar = {"water",   "methanol", "ethanol", "propanol",
                                                                  "butanol", "acetone",  "ammonia", "phenol"};
        return std::find(polar.begin(), polar.end(), name) != polar.end();
    }

    // "How much liquid has flowed in?" of the volume in a tank, "How much
    // light component is in the distillate?" of a recovery: an amount of
    // material asked in words is the result only when the result is that
    // amount. A state value does not say how much has flowed or gathered
    // over the time, nor does a fraction say how much material there is.
    void check_asked_amount() {
        static constexpr std::array<std::string_view, 12> be = {"is",  "are",  "was",  "were", "has",  "have",
                                                                "had", "been", "will", "be",   "does", "did"};
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> moved = {{
            {"flowed", "flow"},
            {"flown", "flow"},
            {"entered", "enter"},
            {"left", "left"},
            {"accumulated", "accum"},
            {"accumulates", "accum"},
            {"drained", "drain"},
            {"collected", "collect"},
            {"fed", "fed"},
            {"added", "add"},
            {"leaked", "leak"},
            {"escaped", "escap"},
            {"passed", "pass"},
            {"poured", "pour"},
            {"pumped", "pump"},
            {"discharged", "discharg"},
        }};
        static constexpr std::array<std::string_view, 5> shares = {"fraction", "recovery", "ratio", "share",
                                                                   "percentage"};
        const auto among = [](const auto& table, std::string_view w) {
            return std::find(table.begin(), table.end(), w) != table.end();
        };
        const pack::OutputSpec* target = answered_output();
        if (!target) return;
        const auto [start, end] = question_span(asked_tokens_);
        for (std::size_t i = start; i + 2 < end; ++i) {
            // "What volume has been fed?" names the result's own noun, but
            // the doing after it makes it the amount a flow has moved.
            if (asked_tokens_[i].lower == "what" || asked_tokens_[i].lower == "which") {
                std::size_t k = i + 1;
                std::string asked;
                while (k < end && asked_tokens_[k].kind == TokenKind::Word && !among(be, asked_tokens_[k].lower) &&
                       !assigned_at(asked_tokens_, k))
                    asked += (asked.empty() ? "" : " ") + asked_tokens_[k++].text;
                if (asked.empty() || k >= end || !among(be, asked_tokens_[k].lower)) continue;
                while (k < end && among(be, asked_tokens_[k].lower)) ++k;
                const std::string meaning = py::lower_text(target->meaning);
                if (k < end)
                    for (const auto& [verb, stem] : moved)
                        if (asked_tokens_[k].lower == verb && meaning.find(stem) == std::string::npos) {
                            doubt("the question asks the " + asked + " " + std::string(verb) +
                                  ", an amount moved, not the result " + target->symbol + ", the " + target->meaning);
                            return;
                        }
                continue;
            }
            if (asked_tokens_[i].lower != "how" || asked_tokens_[i + 1].lower != "much") continue;
            // "How much of the solute is extracted?" asks a share as well.
            std::size_t k = i + 2;
            std::vector<std::string> material;
            while (k < end && asked_tokens_[k].kind == TokenKind::Word && !among(be, asked_tokens_[k].lower) &&
                   asked_tokens_[k].lower != "of" && !assigned_at(asked_tokens_, k))
                material.push_back(normalize_word(asked_tokens_[k++].lower));
            if (material.empty() || k >= end || !among(be, asked_tokens_[k].lower)) return;
            while (k < end && among(be, asked_tokens_[k].lower)) ++k;
            const std::string meaning = py::lower_text(target->meaning);
            const std::vector<std::string> head = meaning_head_words(target->meaning);
            const std::string own_head = head.empty() ? std::string() : normalize_word(head.back());
            std::string asked;
            for (std::size_t j = i + 2; j < end && asked_tokens_[j].kind == TokenKind::Word; ++j)
                asked += (asked.empty() ? "" : " ") + asked_tokens_[j].text;
            // The material's own amount words ("How much volume ...") ask the
            // result's quantity.
            if (std::find(material.begin(), material.end(), own_head) != material.end()) return;
            if (k < end)
                for (const auto& [verb, stem] : moved)
                    if (asked_tokens_[k].lower == verb && meaning.find(stem) == std::string::npos) {
                        doubt("the question asks how much " + asked + ", not the result " + target->symbol + ", the " +
                              target->meaning);
                        return;
                    }
            if (among(shares, own_head)) {
                doubt("the question asks how much " + asked + ", an amount, not the result " + target->symbol +
                      ", the " + target->meaning);
                return;
            }
            return;
        }
    }

    // "Hvap at 350 K instead" after "T = 298.15 K", "y_CO2_dry at 40 %
    // excess air" after "excess_air = 0.2": a value in the asked clause for
    // an input the data state with another value. Which of the two is meant
    // is a guess, so the form leaves that input for the person.
    void restated_values(const AskedPhrase& phrase) {
        if (phrase.head_at.empty()) return;
        const auto [from, end] = asked_tail(phrase);
        for (std::size_t i = from + 1; i < end; ++i) {
            if (tokens_[i].kind != TokenKind::Number || used_[i] || unit_text_[i] || tokens_[i - 1].lower != "at")
                continue;
            std::vector<const pack::InputSpec*> stated;
            const std::optional<UnitReading> unit = read_unit_text(tokens_, i);
            if (unit && !is_dimensionless(unit->unit.dim)) {
                for (const pack::InputSpec& input : procedure_.inputs)
                    if (kind_dim(input) == unit->unit.dim) stated.push_back(&input);
            } else {
                // "40 % excess air": the words after the value name the input.
                std::vector<std::string> named;
                for (std::size_t k = i + 1 + (unit ? unit->count : percent_width(i)); k < end && named.size() < 3;
                     ++k) {
                    if (tokens_[k].kind != TokenKind::Word) break;
                    if (!is_stop_word(tokens_[k].lower)) named.push_back(normalize_word(tokens_[k].lower));
                }
                if (named.empty()) continue;
                for (const pack::InputSpec& input : procedure_.inputs) {
                    const WordSet words = content_word_set(input.meaning);
                    if (std::all_of(named.begin(), named.end(),
                                    [&](const std::string& w) { return words.contains(w); }))
                        stated.push_back(&input);
                }
            }
            if (stated.empty()) continue;
            // "with steam at 120 °C": a value placed on an input that the
            // word before "at" names is that input's own statement, not a
            // second value of the one the result is at.
            if (i >= 2 && tokens_[i - 2].kind == TokenKind::Word &&
                std::any_of(placed_.begin(), placed_.end(), [&](const PlacedValue& p) {
                    const pack::InputSpec* own = input_of(p.symbol);
                    return p.position == i && own && !unsure_.contains(p.symbol) &&
                        input_label_words(*own).contains(normalize_word(tokens_[i - 2].lower));
                }))
                continue;
            // "NPSHa: open tank at 1 atm": the vessel's pressure, read as the
            // pressure on its surface, is that input's own statement too.
            if (vessel_pressures_.contains(i)) continue;
            // Of several inputs of that kind, the one the result is at ("at
            // T"), else the plainest ("temperature" before "critical
            // temperature").
            std::vector<const pack::InputSpec*> meant;
            for (const pack::InputSpec* input : stated)
                if (target_writes(*input)) meant.push_back(input);
            if (meant.empty()) {
                std::size_t fewest = SIZE_MAX;
                for (const pack::InputSpec* input : stated)
                    fewest = std::min(fewest, content_word_set(input->meaning).size());
                for (const pack::InputSpec* input : stated)
                    if (content_word_set(input->meaning).size() == fewest) meant.push_back(input);
            }
            // A value for an input the data leave open is placed or doubted
            // where values are placed.
            for (const pack::InputSpec* input : meant) {
                if (!values_.contains(input->symbol)) continue;
                // The value placed as the input is that input's own
                // statement, not a second one beside it.
                if (std::any_of(placed_.begin(), placed_.end(), [&](const PlacedValue& p) {
                        return p.position == i && p.symbol == input->symbol;
                    }))
                    continue;
                leave_empty(input->symbol);
                doubt("the question asks at another " + input->symbol + " than the stated one");
            }
            return;
        }
    }

    // The number a placed value holds, whatever its unit: "1 s" is 1.
    std::optional<double> placed_number(const std::string& symbol) const {
        const auto it = values_.find(symbol);
        if (it == values_.end()) return std::nullopt;
        if (const auto* f = std::get_if<engine::InputValue::Float>(&it->second.value)) return f->value;
        if (const auto* n = std::get_if<engine::InputValue::Int>(&it->second.value))
            return static_cast<double>(n->value);
        if (const auto* s = std::get_if<engine::InputValue::Str>(&it->second.value)) {
            char* rest = nullptr;
            const double x = std::strtod(s->value.c_str(), &rest);
            if (rest != s->value.c_str()) return x;
        }
        return std::nullopt;
    }

    // A value that an input's meaning gives a name ("feed quality q: 1
    // saturated liquid, 0 saturated vapour", "derivative time (0 for PI)"):
    // the case named in the asked clause ("with a vapour feed", "for PI")
    // must be the stated value's, or the answer is for another case.
    void named_value_cases(const AskedPhrase& phrase) {
        if (phrase.head_at.empty()) return;
        const auto [from, end] = asked_tail(phrase);
        struct Case {
            std::string sign; // "", ">" or "<"
            double number = 0.0;
            std::vector<std::string> words;
        };
        for (const pack::InputSpec& input : procedure_.inputs) {
            const std::optional<double> stated = placed_number(input.symbol);
            if (!stated) continue;
            const Tokens meaning = tokenize(input.meaning);
            std::vector<Case> cases;
            for (std::size_t k = 0; k < meaning.size(); ++k) {
                if (meaning[k].kind != TokenKind::Number) continue;
                Case c;
                if (k > 0 && (meaning[k - 1].text == ">" || meaning[k - 1].text == "<")) c.sign = meaning[k - 1].text;
                c.number = std::strtod(meaning[k].text.c_str(), nullptr);
                std::size_t j = k + 1;
                for (; j < meaning.size() && meaning[j].kind == TokenKind::Word; ++j)
                    if (!is_stop_word(meaning[j].lower) && meaning[j].lower != "for")
                        c.words.push_back(normalize_word(meaning[j].lower));
                // A number inside a formula or a range names no case.
                if (c.words.empty() ||
                    (j < meaning.size() && meaning[j].text != "," && meaning[j].text != ")" && meaning[j].text != ";"))
                    continue;
                cases.push_back(std::move(c));
            }
            for (const Case& c : cases) {
                // "saturated" names two cases: only the words of this one alone.
                std::vector<std::string> own;
                for (const std::string& w : c.words) {
                    const auto shared = std::count_if(cases.begin(), cases.end(), [&](const Case& other) {
                        return std::find(other.words.begin(), other.words.end(), w) != other.words.end();
                    });
                    if (shared == 1) own.push_back(w);
                }
                const bool holds = c.sign == ">" ? *stated > c.number
                    : c.sign == "<"              ? *stated < c.number
                                                 : *stated == c.number;
                if (own.empty() || holds) continue;
                for (std::size_t i = from; i < end; ++i) {
                    const QuestionToken& token = asked_tokens_[i];
                    if (token.kind != TokenKind::Word || assigned_at(asked_tokens_, i) || feed_phase_at_.contains(i))
                        continue;
                    if (std::find(own.begin(), own.end(), normalize_word(token.lower)) == own.end()) continue;
                    leave_empty(input.symbol);
                    doubt("the question asks for the case '" + token.text + "', which the stated " + input.symbol +
                          " is not");
                    return;
                }
            }
        }
    }

    // "for C3H8" after "fuel = CH4", "for propane": a substance named in the
    // asked clause that is not the stated one. The form leaves the stated
    // one open, since which is meant is a guess.
    void asked_substance(const AskedPhrase& phrase) {
        if (phrase.head_at.empty()) return;
        const auto [from, end] = asked_tail(phrase);
        WordSet results;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            for (const QuestionToken& t : tokenize(output.meaning)) results.insert(t.text);
            for (const QuestionToken& t : tokenize(output.symbol)) results.insert(t.text);
        }
        for (std::size_t i = from + 1; i < end; ++i) {
            const QuestionToken& token = asked_tokens_[i];
            const std::string& before = asked_tokens_[i - 1].lower;
            if (token.kind != TokenKind::Word || assigned_at(asked_tokens_, i) ||
                (before != "for" && before != "of" && before != "with"))
                continue;
            const std::optional<std::string_view> named = formula_of_name(token.lower);
            const std::string formula = named ? std::string(*named) : token.text;
            if (!formula_shaped(formula) || formula.size() < 2 || results.contains(formula)) continue;
            for (const pack::InputSpec& input : procedure_.inputs) {
                const auto it = values_.find(input.symbol);
                const auto* stated =
                    it == values_.end() ? nullptr : std::get_if<engine::InputValue::Str>(&it->second.value);
                if (!stated || !formula_shaped(stated->value) || stated->value == formula) continue;
                leave_empty(input.symbol);
                doubt("the question asks for " + token.text + ", not the stated " + input.symbol + " " + stated->value);
                return;
            }
        }
    }

    // "at minimum reflux" where the capability is at total reflux, "for a
    // total reboiler" where its results count a partial one: the asked
    // clause qualifies a thing the capability's own words qualify otherwise.
    void contrary_qualifiers(const AskedPhrase& phrase) {
        if (phrase.head_at.empty()) return;
        const auto [from, end] = asked_tail(phrase);
        std::vector<Tokens> texts = {tokenize(procedure_.name)};
        for (const pack::OutputSpec& output : procedure_.outputs) texts.push_back(tokenize(output.meaning));
        for (const std::string& assumption : procedure_.assumptions) texts.push_back(tokenize(assumption));
        for (std::size_t i = from; i + 2 < end; ++i) {
            const std::string& opener = asked_tokens_[i].lower;
            if (opener != "at" && opener != "for" && opener != "with") continue;
            std::size_t k = i + 1;
            if (asked_tokens_[k].lower == "a" || asked_tokens_[k].lower == "an" || asked_tokens_[k].lower == "the") ++k;
            if (k + 1 >= end) continue;
            const QuestionToken& adjective = asked_tokens_[k];
            const QuestionToken& noun = asked_tokens_[k + 1];
            if (adjective.kind != TokenKind::Word || noun.kind != TokenKind::Word || is_stop_word(adjective.lower) ||
                is_stop_word(noun.lower) || assigned_at(asked_tokens_, k) || assigned_at(asked_tokens_, k + 1))
                continue;
            bool same = false;
            std::string other;
            for (const Tokens& text : texts)
                for (std::size_t j = 1; j < text.size(); ++j) {
                    if (normalize_word(text[j].lower) != normalize_word(noun.lower)) continue;
                    const std::string& qualifier = text[j - 1].lower;
                    if (text[j - 1].kind != TokenKind::Word || is_stop_word(qualifier)) continue;
                    if (qualifier == adjective.lower) same = true;
                    else other = qualifier;
                }
            if (same || other.empty()) continue;
            doubt("the question asks for '" + adjective.text + " " + noun.text + "', where the capability's is '" +
                  other + " " + noun.text + "'");
            return;
        }
    }

    // "for theoretical air" after "excess_air = 20 %": the theoretical air
    // is no excess at all.
    void theoretical_air(const AskedPhrase& phrase) {
        if (phrase.head_at.empty()) return;
        const auto [from, end] = asked_tail(phrase);
        for (std::size_t i = from + 1; i + 1 < end; ++i) {
            const std::string& w = asked_tokens_[i].lower;
            if ((w != "theoretical" && w != "stoichiometric") || asked_tokens_[i + 1].lower != "air" ||
                asked_tokens_[i - 1].kind == TokenKind::Number || asked_tokens_[i - 1].text == "%")
                continue;
            for (const pack::InputSpec& input : procedure_.inputs) {
                const std::string meaning = py::lower_text(input.meaning);
                const std::optional<double> stated = placed_number(input.symbol);
                if (!stated || *stated == 0.0 || meaning.find("excess") == std::string::npos ||
                    meaning.find("theoretical") == std::string::npos)
                    continue;
                leave_empty(input.symbol);
                doubt("the question asks for the theoretical air, where the stated " + input.symbol + " is an excess");
                return;
            }
        }
    }

    // "Flash: vapour?": a lone word that qualifies the result's noun and
    // as much another result's ("vapour fraction", "vapour mole
    // fractions") does not say which of them is asked.
    void bare_qualifier(const AskedPhrase& phrase) {
        const pack::OutputSpec* target = answered_output();
        if (!target || phrase.head.size() != 1 || !phrase.of.empty() || asked_by_symbol(*target)) return;
        // The word alone ends the ask ("vapour?"), not the first of a list.
        const auto [start, end] = question_span(asked_tokens_);
        if (phrase.end < end && asked_tokens_[phrase.end].text != "?") return;
        const std::string asked = normalize_word(phrase.head.front());
        if (is_stop_word(asked) || meaning_head_noun(target->meaning) == asked) return;
        // Results whose head opens with the word: "heat" of "heat added" is
        // no qualifier of "mean heat capacity".
        std::vector<const pack::OutputSpec*> fitting;
        for (const pack::OutputSpec& output : procedure_.outputs) {
            const std::vector<std::string> head = meaning_head_words(output.meaning);
            if (head.size() > 1 && normalize_word(head.front()) == asked) fitting.push_back(&output);
        }
        if (fitting.size() < 2 ||
            std::find(fitting.begin(), fitting.end(), target) == fitting.end())
            return;
        std::string which;
        for (std::size_t k = 0; k < fitting.size(); ++k) {
            if (k > 0) which += k + 1 == fitting.size() ? " or " : ", ";
            which += fitting[k]->symbol + " (" + fitting[k]->meaning + ")";
        }
        doubt("the asked '" + phrase.head.front() + "' may be " + which);
    }

    // "pressure drop across the distributor" of a bed's pressure drop: the
    // item named after "across" is not the one the result is of, unless the
    // result's meaning or the capability's name says it ("across the bed",
    // "across the packed bed").
    void asked_across_other(const AskedPhrase& phrase) {
        const pack::OutputSpec* target = answered_output();
        if (!target || phrase.head_at.empty()) return;
        const auto [start, end] = question_span(asked_tokens_);
        std::size_t i = phrase.head_at.back() + 1;
        while (i < end && i < asked_tokens_.size() && asked_tokens_[i].lower != "across") {
            if (asked_tokens_[i].kind != TokenKind::Word) return;
            ++i;
        }
        if (i >= end || i >= asked_tokens_.size()) return;
        WordSet known = output_word_set(*target);
        insert_words(known, procedure_.name);
        for (const std::string& keyword : procedure_.keywords) insert_words(known, keyword);
        // What a bed or a layer is filled with says which one it is no more
        // than "packed" does: the catalyst bed is the bed described.
        static constexpr std::array<std::string_view, 10> fills = {
            "catalyst", "fixed", "adsorbent", "sand", "resin", "carbon", "packing", "particle", "pellet", "granular"};
        const std::size_t from = i + 1;
        std::size_t to = from;
        std::vector<std::string> pieces;
        for (; to < end && to < asked_tokens_.size(); ++to) {
            const QuestionToken& token = asked_tokens_[to];
            if (token.kind != TokenKind::Word || assigned_at(asked_tokens_, to)) break;
            const std::string word = strings::without(token.lower, '\'');
            if (std::find(connective_words.begin(), connective_words.end(), word) != connective_words.end()) break;
            for (const std::string& piece : hyphen_pieces(word)) {
                const std::string normal = normalize_word(piece);
                if (!normal.empty() && !is_stop_word(normal)) pieces.push_back(normal);
            }
        }
        if (pieces.empty()) return;
        // The item is named by its last noun; the words before it qualify it.
        const bool own_item = known.contains(pieces.back());
        const bool foreign = std::any_of(pieces.begin(), pieces.end(), [&](const std::string& w) {
            if (known.contains(w)) return false;
            return !own_item || std::none_of(fills.begin(), fills.end(), [&](std::string_view f) {
                return normalize_word(f) == w;
            });
        });
        if (!foreign) return;
        std::string item;
        for (std::size_t k = from; k < to; ++k)
            if (asked_tokens_[k].lower != "the" && asked_tokens_[k].lower != "a" && asked_tokens_[k].lower != "an")
                item += (item.empty() ? "" : " ") + asked_tokens_[k].text;
        doubt("the question asks for the " + said_words(phrase.head_at.front(), phrase.head_at.back() + 1) +
              " across the " + item + ", and the result " + target->symbol + " is the " + target->meaning);
    }

    // "What temperature does the steam leave at?" of a batch heated by
    // steam: the asked result is of the stream or medium named as the
    // subject, not of what the result is about, when that subject is a
    // utility stream or a quantity of another input, and no word of the
    // result's meaning or the capability's name.
    void asked_of_other_stream(const AskedPhrase& phrase) {
        static constexpr std::array<std::string_view, 4> verbs = {"does", "do", "did", "will"};
        static constexpr std::array<std::string_view, 6> leaving = {"leave", "exit", "come", "return", "flow", "go"};
        static constexpr std::array<std::string_view, 7> utilities = {
            "steam", "condensate", "coolant", "refrigerant", "medium", "utility", "brine"};
        const pack::OutputSpec* target = answered_output();
        if (!target || phrase.head_at.empty()) return;
        const auto [start, end] = question_span(asked_tokens_);
        std::size_t i = phrase.end;
        if (i + 1 >= end || i + 1 >= asked_tokens_.size() || !is_one_word_of(asked_tokens_[i].lower, verbs)) return;
        ++i;
        if (asked_tokens_[i].lower == "the" || asked_tokens_[i].lower == "a" || asked_tokens_[i].lower == "an") ++i;
        if (i + 1 >= end || asked_tokens_[i].kind != TokenKind::Word || assigned_at(asked_tokens_, i)) return;
        // A stream is said to leave: "does the steam leave at", "does the
        // condensate come out at".
        if (!is_one_word_of(asked_tokens_[i + 1].lower, leaving)) return;
        const QuestionToken& subject = asked_tokens_[i];
        const std::string noun = normalize_word(subject.lower);
        if (is_stop_word(noun)) return;
        WordSet known = output_word_set(*target);
        insert_words(known, procedure_.name);
        if (known.contains(noun)) return;
        bool other = is_one_word_of(subject.lower, utilities);
        for (const pack::InputSpec& input : procedure_.inputs) {
            WordSet words;
            insert_words(words, input.meaning);
            if (words.contains(noun)) other = true;
        }
        if (!other) return;
        doubt("the question asks for the " + said_words(phrase.head_at.front(), phrase.end) + " of the " +
              subject.text + ", and the result " + target->symbol + " is the " + target->meaning);
    }

    // "B", "2", "P2": a capital letter, a whole number or a capital with
    // digits that tells one of like items apart ("pump B", "column 2", "pump
    // P2"). A unit after the number makes it a value ("bed 2 m").
    bool item_label_at(std::size_t i) const {
        if (i >= tokens_.size()) return false;
        const QuestionToken& token = tokens_[i];
        if (whole_number(token)) return !read_unit_text(tokens_, i);
        if (capitals(token)) return token.text.size() <= 2;
        return token.kind == TokenKind::Word && token.text.size() >= 2 && token.text.size() <= 4 &&
            std::isupper(static_cast<unsigned char>(token.text.front())) != 0 &&
            std::all_of(token.text.begin() + 1, token.text.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    // The noun of a labelled item at i ("pump" of "pump B"): a noun of a
    // thing of plant, followed by its label and nothing that makes the
    // label a value or a symbol ("bed 2 m", "column B = 3").
    bool labelled_item_at(std::size_t i) const {
        static constexpr std::array<std::string_view, 12> more = {
            "absorber", "stripper", "film",   "stream", "heater", "cooler",
            "condenser", "mixer",   "filter", "pipe",   "tube",   "extractor"};
        if (!item_noun_at(i) && !plant_word_at(i, more)) return false;
        if (!item_label_at(i + 1)) return false;
        if (i + 2 >= tokens_.size()) return true;
        const QuestionToken& after = tokens_[i + 2];
        if (after.kind == TokenKind::Number) return false;
        return after.kind != TokenKind::Punct ||
            (after.text != "=" && after.text != "-" && after.text != "/" && after.text != "^");
    }

    // "Please answer for pump B.", "Same for column 2?", "Now do it for
    // reactor C", "NPSH available of pump 2?" after data of pump 1: the
    // answer is asked for an item the question does not state the values
    // of. The values stated are another item's (pump A's), or no item's and
    // said before the request turns to one: an answer from them would be
    // about a thing the question does not describe. An item the question
    // names where its data stand ("Pump B: ...", "for pump B: p_s = ...")
    // is the one described.
    void asked_for_other_item() {
        static constexpr std::array<std::string_view, 10> asking = {
            "answer", "same", "repeat", "redo", "do", "now", "again", "solve", "instead", "please"};
        const auto noun_of = [&](std::size_t k) { return normalize_word(tokens_[k].lower); };
        for (std::size_t k = 0; k + 2 < tokens_.size(); ++k) {
            if (tokens_[k].lower != "for" && tokens_[k].lower != "of") continue;
            std::size_t n = k + 1;
            if (tokens_[n].lower == "the") ++n;
            if (n + 1 >= tokens_.size() || !labelled_item_at(n)) continue;
            const std::string noun = noun_of(n);
            const std::string& label = tokens_[n + 1].text;
            // Values after an item may be its own ("for pump B: p_s = ...").
            const auto values_after = [&](std::size_t j) {
                return std::any_of(tokens_.begin() + static_cast<std::ptrdiff_t>(j + 2), tokens_.end(),
                                   [](const QuestionToken& t) { return t.kind == TokenKind::Number; });
            };
            bool described = false;
            std::optional<std::size_t> other;
            for (std::size_t j = 0; j + 1 < tokens_.size(); ++j) {
                if (j == n || tokens_[j].kind != TokenKind::Word || noun_of(j) != noun || !labelled_item_at(j))
                    continue;
                if (tokens_[j + 1].text == label) described = true;
                else if (!other && values_after(j)) other = j;
            }
            if (described || values_after(n)) continue;
            if (!other) {
                // With no other item named, only the asked clause ("Distillate
                // flow of column B?") or a request after the data ("Answer
                // for pump B.") turns the question to an item they are not
                // said to be of.
                const auto [start, end] = question_span(tokens_);
                bool asked = k > start && k < end;
                for (std::size_t j = k; j-- > 0 && j + 4 > k;) {
                    if (tokens_[j].kind != TokenKind::Word) break;
                    asked = asked || is_one_word_of(tokens_[j].lower, asking);
                }
                if (!asked) continue;
            }
            const std::string item = tokens_[n].lower + " " + label;
            doubt_once(other ? "the question asks for " + item + ", and the values it gives are " +
                                   tokens_[*other].lower + " " + tokens_[*other + 1].text + "'s"
                             : "the question asks for " + item + ", whose values it does not state");
            return;
        }
    }

    // "What head would pump B need?", "What output will the revamped unit
    // get?", "Conversion - case B?", "Offset, case B?", "Pressure drop
    // (alt)?": the asking sentence names a case (a case, option or scenario
    // told apart by a label or a qualifier, a pump or well by its label, a
    // unit by the change made to it) that the stated values are not said to
    // be. Values labelled as one case ("Base case:", "Case A:", "Current
    // unit:", "Well A:") are that case's; an answer from them for another
    // case would be a guess. The case the values carry, asked again ("the
    // conversion for case A?"), and a plain "the pump" or "the well" stay
    // answered.
    void asked_about_other_case() {
        // Nouns a qualifier or a label makes one case of several.
        static constexpr std::array<std::string_view, 6> case_nouns = {"case",        "option",  "scenario",
                                                                       "alternative", "variant", "alternate"};
        // Things of plant that name a case by a label ("pump B") or by the
        // change made to them ("the revamped unit").
        static constexpr std::array<std::string_view, 7> thing_nouns = {"unit",  "pump",   "well",  "train",
                                                                        "plant", "layout", "design"};
        // Qualifiers that point at the case the question describes.
        static constexpr std::array<std::string_view, 12> described_case = {
            "this", "that", "these", "those", "each", "every", "either", "same", "our", "your", "any", "such"};
        // Qualifiers that make a thing of plant another case: another one,
        // or the one after a change ("the installed pump" is the one there).
        static constexpr std::array<std::string_view, 18> changes = {
            "other",    "new",        "alternative", "alternate", "future",         "second",
            "revamped", "upgraded",   "modified",    "proposed",  "debottlenecked", "expanded",
            "enlarged", "retrofitted", "redesigned", "rebuilt",   "larger",         "smaller"};
        // Words that name another case on their own.
        static constexpr std::array<std::string_view, 3> bare_others = {"alt", "alternative", "replacement"};
        const std::size_t n = tokens_.size();
        const auto word = [&](std::size_t k) -> std::string {
            return k < n && tokens_[k].kind == TokenKind::Word ? tokens_[k].lower : std::string();
        };
        const auto [span_start, end] = question_span(tokens_);
        std::size_t start = span_start;
        while (start > 0 && !is_one_word_of(tokens_[start - 1].text, std::array<std::string_view, 4>{".", "?", "!", ";"}))
            --start;
        // A value in the asking sentence may be the asked case's own.
        for (std::size_t k = start; k < end; ++k)
            if (tokens_[k].kind == TokenKind::Number && !item_label_at(k)) return;
        // The label after a noun at j, as written ("B", "2", "P-101A").
        const auto label_after = [&](std::size_t j) -> std::optional<std::string> {
            if (!item_label_at(j + 1)) return std::nullopt;
            if (j + 2 < n && (tokens_[j + 2].kind == TokenKind::Number || tokens_[j + 2].text == "=")) return std::nullopt;
            std::string label = tokens_[j + 1].text;
            for (std::size_t k = j + 2; k < n && !tokens_[k].space_before; ++k) {
                const bool joined = tokens_[k].text == "-" && k + 1 < n && !tokens_[k + 1].space_before &&
                    tokens_[k + 1].kind != TokenKind::Punct;
                if (tokens_[k].kind == TokenKind::Punct && !joined) break;
                label += tokens_[k].text;
            }
            return label;
        };
        const auto qualifier_before = [&](std::size_t j) -> std::string {
            const std::string w = j > 0 ? word(j - 1) : std::string();
            if (w.empty() || is_stop_word(w) || is_one_word_of(w, described_case) || assigned_at(tokens_, j - 1))
                return {};
            return w;
        };
        // A case named at j: "case B", "pump B", "the high-rate case", "the
        // revamped unit", "alt". The text it is named by, else nothing.
        const auto case_at = [&](std::size_t j, bool stated) -> std::optional<std::string> {
            const std::string w = word(j);
            if (w.empty()) return std::nullopt;
            const std::string noun = normalize_word(w);
            const bool case_noun = is_one_word_of(noun, case_nouns);
            const bool thing_noun = is_one_word_of(noun, thing_nouns);
            if (!case_noun && !thing_noun) {
                if (stated || !is_one_word_of(w, bare_others) || is_one_word_of(word(j + 1), case_nouns) ||
                    is_one_word_of(normalize_word(word(j + 1)), thing_nouns))
                    return std::nullopt;
                return w == "alt" || w == "alternative" ? "the alternative" : "the " + w;
            }
            if (const std::optional<std::string> label = label_after(j)) return w + " " + *label;
            const std::string qualifier = qualifier_before(j);
            if (qualifier.empty()) return std::nullopt;
            // "the feed pump", "the process unit": a name, not a case; a
            // change said of the thing ("revamped", "new") makes one.
            if (thing_noun && !stated && !is_one_word_of(qualifier, changes)) return std::nullopt;
            return "the " + qualifier + " " + w;
        };
        std::vector<std::string> stated;
        for (std::size_t j = 0; j < n; ++j)
            if (j < start || j >= end)
                if (const std::optional<std::string> named = case_at(j, true)) stated.push_back(*named);
        const auto same_case = [&](const std::string& a, const std::string& b) {
            return py::lower_text(a) == py::lower_text(b);
        };
        for (std::size_t j = start; j < end; ++j) {
            const std::optional<std::string> asked = case_at(j, false);
            if (!asked) continue;
            const bool labelled = label_after(j).has_value();
            // "What is the pump head of the base case?": the case the
            // values carry.
            if (std::any_of(stated.begin(), stated.end(), [&](const std::string& s) { return same_case(s, *asked); }))
                continue;
            // A qualifier alone makes a case only beside values said to be
            // of one ("Base case: ... Output, other option?").
            if (!labelled && stated.empty()) continue;
            doubt_once(stated.empty() ? "the question asks about " + *asked + ", whose values it does not state"
                                      : "the question asks about " + *asked + ", but its values are those of " +
                              stated.front());
            return;
        }
    }

    // "CSTR in 2025: V = ... What conversion in 2027?", "Pump head in 2030?
    // In 2024: p1 = ...", "What conversion by 2030?": a year in the asking
    // sentence that the stated values are not said to be of is another case,
    // as a labelled case is: the values of one year say nothing sure of
    // another. A year is four digits from 1900 to 2100 after "in", "by",
    // "for", "of", "from", "until" or "during", or as a label ("2025:"), not
    // followed by a unit ("in 2000 s" is a time). The same year beside the
    // values and the result, or a year only beside the values, stays
    // answered; so does a year in an asking sentence that itself states the
    // values, where no other year is given.
    void asked_about_other_year() {
        static constexpr std::array<std::string_view, 7> year_leads = {"in",   "by",    "for",   "of",
                                                                       "from", "until", "during"};
        const std::size_t n = tokens_.size();
        const auto year_at = [&](std::size_t k) -> std::optional<std::string> {
            const QuestionToken& t = tokens_[k];
            if (t.kind != TokenKind::Number || t.text.size() != 4 ||
                !std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
            const int year = std::stoi(t.text);
            if (year < 1900 || year > 2100) return std::nullopt;
            const bool at_end = k + 1 >= n;
            const std::string next = at_end ? std::string() : tokens_[k + 1].text;
            if (!at_end && !is_one_word_of(next, std::array<std::string_view, 6>{"?", ".", ",", ":", ";", "!"}))
                return std::nullopt;
            const bool led = k > 0 && is_one_word_of(tokens_[k - 1].lower, year_leads);
            const bool label = next == ":" &&
                (k == 0 || is_one_word_of(tokens_[k - 1].text, std::array<std::string_view, 4>{".", "?", "!", ";"}));
            if (!led && !label) return std::nullopt;
            return t.text;
        };
        const auto [span_start, end] = question_span(tokens_);
        std::size_t start = span_start;
        while (start > 0 && !is_one_word_of(tokens_[start - 1].text, std::array<std::string_view, 4>{".", "?", "!", ";"}))
            --start;
        std::vector<std::string> stated;
        std::vector<std::string> asked;
        bool asking_values = false;
        for (std::size_t k = 0; k < n; ++k) {
            const std::optional<std::string> year = year_at(k);
            const bool inside = k >= start && k < end;
            if (year) (inside ? asked : stated).push_back(*year);
            else if (inside && tokens_[k].kind == TokenKind::Number) asking_values = true;
        }
        for (const std::string& year : asked) {
            if (std::find(stated.begin(), stated.end(), year) != stated.end()) continue;
            if (stated.empty() && asking_values) continue;
            doubt_once(stated.empty() ? "the question asks about " + year + ", whose values it does not state"
                                      : "the question asks about " + year + ", but its values are those of " +
                              stated.front());
            return;
        }
    }

    // An asked symbol names a result only when it is that result's symbol as
    // written: "time t" beside an output T asks for the input t, and "rho"
    // that no output is called asks for an input.
    void check_asked_symbols(const AskedPhrase& phrase) {
        for (std::size_t at : phrase.head_at) {
            const QuestionToken& token = asked_tokens_[at];
            if (is_stop_word(token.lower) || !written_as_symbol(token.text)) continue;
            // A prime written on a symbol makes it another quantity than the
            // plain symbol: the virial B' is not B. A quote opened before the
            // symbol ('Z') closes after it.
            const bool quoted = at > 0 && asked_tokens_[at - 1].text == "'";
            if (!quoted && at + 1 < asked_tokens_.size() && !asked_tokens_[at + 1].space_before &&
                asked_tokens_[at + 1].text == "'") {
                const std::string marked = token.text + asked_tokens_[at + 1].text;
                if (std::none_of(procedure_.outputs.begin(), procedure_.outputs.end(),
                                 [&](const pack::OutputSpec& output) { return output.symbol == marked; })) {
                    doubt("the asked '" + marked + "' is no result of this capability");
                    return;
                }
            }
            const pack::OutputSpec* exact = nullptr;
            for (const pack::OutputSpec& output : procedure_.outputs)
                if (output.symbol == token.text) exact = &output;
            if (exact) {
                if (reading_.target && *reading_.target != exact->symbol) {
                    doubt("the asked '" + token.text + "' is not the result " + *reading_.target);
                    return;
                }
                continue;
            }
            if (names_target_ratio(phrase, at)) continue;
            for (const pack::InputSpec& input : procedure_.inputs)
                if (py::lower_text(input.symbol) == token.lower && !plain_word_capitalized(input.symbol, token.text)) {
                    doubt_once("the asked quantity is the input " + input.symbol);
                    return;
                }
        }
    }

    // "Initial p/z?" of a result that is "p/z extrapolated to no production":
    // the symbols of inputs written as a ratio, run together as the result's
    // meaning writes it, name that result and not the inputs. The ratio alone
    // ("p/z?") could as well ask the ratio at every stated point, so another
    // word of the result's own ("initial") must say which one is asked.
    bool names_target_ratio(const AskedPhrase& phrase, std::size_t at) const {
        const pack::OutputSpec* target = target_output();
        if (!target) return false;
        const auto joined = [&](std::size_t k) {
            return !asked_tokens_[k].space_before && asked_tokens_[k].text == "/" && !asked_tokens_[k + 1].space_before;
        };
        std::size_t first = at;
        if (at + 2 < asked_tokens_.size() && joined(at + 1)) first = at;
        else if (at >= 2 && joined(at - 1)) first = at - 2;
        else return false;
        // No third term: "p/z/T" is another ratio.
        if (first + 3 < asked_tokens_.size() && !asked_tokens_[first + 3].space_before &&
            asked_tokens_[first + 3].text == "/")
            return false;
        if (first > 0 && !asked_tokens_[first].space_before && asked_tokens_[first - 1].text == "/") return false;
        const Tokens meaning = tokenize(target->meaning);
        bool written = false;
        for (std::size_t k = 0; k + 2 < meaning.size() && !written; ++k)
            written = meaning[k].text == asked_tokens_[first].text && meaning[k + 1].text == "/" &&
                      !meaning[k + 1].space_before && !meaning[k + 2].space_before &&
                      meaning[k + 2].text == asked_tokens_[first + 2].text;
        if (!written) return false;
        return std::any_of(phrase.head_at.begin(), phrase.head_at.end(), [&](std::size_t k) {
            if (k >= first && k <= first + 2) return false;
            const QuestionToken& word = asked_tokens_[k];
            return word.kind == TokenKind::Word && !is_stop_word(word.lower) &&
                   output_matches_word(*target, normalize_word(word.lower));
        });
    }

    // An input whose symbol is a plain word ("controller") is named as that
    // symbol only when written as it: "Controller gain?" at a sentence's start
    // is the word, capitalised, and the checks of the asked meaning judge it.
    static bool plain_word_capitalized(const std::string& symbol, const std::string& written) {
        return written != symbol && !written_as_symbol(symbol) && py::lower_text(written) == symbol &&
            written.substr(1) == symbol.substr(1);
    }

    // The species in "... 10 min of B" when it ends the question: the unit
    // words after a value, then "of" and a species letter, then nothing but
    // the question's end. "10 min of operation" names no species.
    std::optional<std::string> species_closing_after(std::size_t i, std::size_t end) const {
        std::size_t units = 0;
        while (i < end && i < asked_tokens_.size() && asked_tokens_[i].lower != "of" &&
               (asked_tokens_[i].kind != TokenKind::Punct || asked_tokens_[i].text == "/" || asked_tokens_[i].text == "^") &&
               units < 4) {
            ++i;
            ++units;
        }
        if (units == 0 || i + 1 >= end || i + 1 >= asked_tokens_.size() || asked_tokens_[i].lower != "of") return {};
        const QuestionToken& letter = asked_tokens_[i + 1];
        if (!is_species_letter(letter.text) || assigned_at(asked_tokens_, i + 1)) return {};
        for (std::size_t k = i + 2; k < end && k < asked_tokens_.size(); ++k)
            if (asked_tokens_[k].kind != TokenKind::Punct) return {};
        return letter.text;
    }

    // The words after the asked noun say which result is meant ("of the
    // light component in the bottoms", "of A in the purge"); a word there
    // that another result has and the chosen one lacks, or a species the
    // chosen result is not about, means the question asks for something else.
    void check_asked_result(const AskedPhrase& phrase) {
        const pack::OutputSpec* target = answered_output();
        if (!target || phrase.head_at.empty() || asked_how_long()) return;
        const auto [start, end] = question_span(asked_tokens_);
        std::vector<std::string> species;
        std::vector<std::string> words;
        // The words after one opener; a group that runs into a value
        // ("at a pressure of 2 atm") states data, not the result.
        std::vector<std::string> group;
        std::vector<std::string> group_species;
        // The words after "in": where the asked result is.
        bool after_in = false;
        std::vector<std::string> places;
        std::vector<std::string> group_places;
        const auto flush = [&] {
            words.insert(words.end(), group.begin(), group.end());
            // A place is named by its last noun ("a second-order batch
            // reactor", "the gas cap").
            if (!group_places.empty()) places.push_back(group_places.back());
            group_places.clear();
            species.insert(species.end(), group_species.begin(), group_species.end());
            group.clear();
            group_species.clear();
        };
        bool opened = false;
        bool after_of = false;
        bool into_value = false;
        for (std::size_t i = phrase.head_at.back() + 1; i < end && i < asked_tokens_.size(); ++i) {
            const QuestionToken& token = asked_tokens_[i];
            // "What conversion, of B?": a comma before the "of" sets the
            // species apart without ending what the result is about.
            if (!opened && token.text == "," && i + 1 < end && i + 1 < asked_tokens_.size() &&
                asked_tokens_[i + 1].lower == "of")
                continue;
            if (token.kind != TokenKind::Word || assigned_at(asked_tokens_, i)) {
                into_value =
                    token.kind == TokenKind::Number || token.kind == TokenKind::List || (token.kind == TokenKind::Word);
                // "conversion after 10 min of B?": a species that closes the
                // question past the span of time is whose result is asked.
                if (opened && token.kind == TokenKind::Number)
                    if (const std::optional<std::string> s = species_closing_after(i + 1, end)) species.push_back(*s);
                break;
            }
            // "X is of B?": the asked result said to be of a species.
            if (!opened && token.lower == "is" && i + 1 < end && asked_tokens_[i + 1].lower == "of") continue;
            if (token.lower == "of" || token.lower == "in" || token.lower == "at" || token.lower == "per" ||
                token.lower == "after" || token.lower == "from") {
                // "of" goes on with the group it is in ("at a pressure of").
                if (token.lower != "of") flush();
                opened = true;
                after_of = token.lower == "of";
                if (token.lower != "of") after_in = token.lower == "in";
                continue;
            }
            if (!opened) break;
            // "of pump B": the letter tells an item apart, which the check
            // of the asked item reads, and names no species.
            if (after_of && is_species_letter(token.text) && !(i > 0 && labelled_item_at(i - 1))) {
                group_species.push_back(token.text);
                continue;
            }
            const std::string word = strings::without(token.lower, '\'');
            if (std::find(of_fillers.begin(), of_fillers.end(), word) != of_fillers.end()) continue;
            if (std::find(connective_words.begin(), connective_words.end(), word) != connective_words.end()) break;
            for (std::string_view piece : split(word, '-'))
                if (!piece.empty()) {
                    group.push_back(normalize_word(piece));
                    if (after_in) group_places.push_back(normalize_word(piece));
                }
        }
        if (into_value) {
            group_places.clear();
            group.clear();
            group_species.clear();
        }
        flush();
        // "... of A when C is at its maximum": a species that a condition of
        // the asked clause names is one the result must be about too.
        for (std::size_t i = phrase.head_at.back() + 1; i + 1 < end && i + 1 < asked_tokens_.size(); ++i) {
            const std::string& word = asked_tokens_[i].lower;
            if (word != "when" && word != "while" && word != "once" && word != "until" && word != "where") continue;
            std::size_t k = i + 1;
            if (k + 1 < end && asked_tokens_[k].lower == "the") ++k;
            const QuestionToken& token = asked_tokens_[k];
            if (is_species_letter(token.text) && !assigned_at(asked_tokens_, k)) species.push_back(token.text);
        }
        const std::string& symbol = target->symbol;
        // The asked noun is the head of an input's meaning and not of the
        // result's ("Time?" beside a rate at time t): it asks for the input.
        if (!phrase.head.empty()) {
            const std::string asked = normalize_word(phrase.head.back());
            const std::vector<std::string> own_head = meaning_head_words(target->meaning);
            WordSet pieces;
            add_symbol_pieces(pieces, symbol);
            // "minimum number of equilibrium stages": the words after "of"
            // name what the head counts.
            const Tokens meaning_tokens = tokenize(target->meaning);
            const std::vector<std::string> counted =
                asked_phrase(meaning_tokens, meaning_tokens.size(), 0, meaning_tokens.size()).of;
            const auto is_asked = [&](const std::string& w) {
                for (const std::string& piece : hyphen_pieces(w))
                    if (piece == asked) return true;
                return normalize_word(w) == asked;
            };
            const bool own = is_stop_word(asked) || is_list_word(asked) ||
                (asked == "composition" && gives_mole_fractions(target->meaning)) ||
                rate_names_flow(procedure_, *target, asked) ||
                (asked == "change" && gives_deviation(target->meaning)) ||
                std::any_of(own_head.begin(), own_head.end(), is_asked) ||
                std::any_of(counted.begin(), counted.end(), is_asked);
            // A word of the capability's name asks for the capability.
            WordSet name_words;
            insert_words(name_words, procedure_.name);
            if (!own_head.empty() && !own && !pieces.contains(asked) && !name_words.contains(asked)) {
                for (const pack::InputSpec& input : procedure_.inputs) {
                    const std::vector<std::string> head = meaning_head_words(input.meaning);
                    if (std::any_of(head.begin(), head.end(),
                                    [&](const std::string& w) { return normalize_word(w) == asked; })) {
                        doubt_once("the asked quantity is the input " + input.symbol);
                        return;
                    }
                }
                // Words of the result's description beyond its head ("ratio
                // of ... volume") do not make it the asked quantity.
                if (target_reading_.way == TargetWay::Words && !asked_by_symbol(*target)) {
                    doubt("the result " + symbol + " is not the asked '" + asked + "'");
                    return;
                }
            }
        }
        // "the gain at the gain-crossover frequency": the result's own noun,
        // said only after "at", is where another quantity is asked.
        if (!phrase.head.empty() && target_reading_.way == TargetWay::Words) {
            const std::vector<std::string> own_head = meaning_head_words(target->meaning);
            const std::string asked = normalize_word(phrase.head.back());
            const std::string noun = own_head.empty() ? std::string() : normalize_word(own_head.back());
            for (std::size_t i = phrase.end; !noun.empty() && asked != noun && i < end && i < asked_tokens_.size();
                 ++i) {
                if (asked_tokens_[i].lower != "at") continue;
                for (std::size_t j = i + 1; j < end && j <= i + 5; ++j)
                    if (normalize_word(asked_tokens_[j].lower) == noun) {
                        doubt("the question asks for the '" + asked + "' at the " + noun + ", not the result " +
                              symbol);
                        return;
                    }
            }
        }
        // A result given only for some choices ("integral time (PI, PID)")
        // is none for another choice read.
        if (const std::size_t open = target->meaning.rfind('('); open != std::string::npos) {
            std::vector<std::string> cases;
            for (const QuestionToken& token : tokenize(std::string_view(target->meaning).substr(open)))
                if (token.kind == TokenKind::Word) cases.push_back(token.text);
            for (const pack::InputSpec& input : procedure_.inputs) {
                auto it = values_.find(input.symbol);
                const auto* chosen =
                    it == values_.end() ? nullptr : std::get_if<engine::InputValue::Str>(&it->second.value);
                if (!chosen || input.choices.empty()) continue;
                const bool about = std::any_of(cases.begin(), cases.end(), [&](const std::string& c) {
                    return std::find(input.choices.begin(), input.choices.end(), c) != input.choices.end();
                });
                if (about && std::find(cases.begin(), cases.end(), chosen->value) == cases.end()) {
                    doubt("the result " + symbol + " is not given for " + input.symbol + " " + chosen->value);
                    return;
                }
            }
        }
        if (!species.empty()) {
            std::vector<std::string> named;
            const auto is_species = [](const QuestionToken& token) { return is_species_letter(token.text); };
            const Tokens own = tokenize(target->meaning);
            for (const QuestionToken& token : own)
                if (is_species(token)) named.push_back(token.text);
            // "concentration of A at the maximum": the maximum is the one
            // the capability's other results say whose it is ("maximum
            // concentration of B").
            for (std::size_t i = 1; i < own.size(); ++i) {
                if (own[i - 1].lower != "the" || (own[i].lower != "maximum" && own[i].lower != "minimum")) continue;
                if (i + 2 < own.size() && own[i + 1].lower == "of") continue;
                for (const pack::OutputSpec& other : procedure_.outputs) {
                    const Tokens tokens = tokenize(other.meaning);
                    const auto extreme = std::find_if(tokens.begin(), tokens.end(),
                                                      [&](const QuestionToken& t) { return t.lower == own[i].lower; });
                    for (auto it = extreme; it != tokens.end(); ++it)
                        if (is_species(*it)) named.push_back(it->text);
                }
            }
            for (const std::string& s : species)
                if (std::find(named.begin(), named.end(), s) == named.end()) {
                    doubt("the result " + symbol + " is not about the asked '" + s + "'");
                    return;
                }
        }
        // Every word that says which result is meant is a word of that
        // result or of the capability's name: "the solvent absorbed" is not
        // the solute, "the leaving liquid" not the leaving gas.
        WordSet known = output_word_set(*target);
        // The capability's name describes its primary result, and the
        // results that are the same quantity of another species ("O2 mole
        // fraction, dry basis" beside the primary "CO2 mole fraction, ...").
        if (target->symbol == procedure_.primary || target_reading_.way == TargetWay::Name ||
            (primary_of_other_species(*target) && !asks_other_formula(*target)))
            insert_words(known, procedure_.name);
        for (const std::string& keyword : procedure_.keywords) insert_words(known, keyword);
        for (const pack::InputSpec& input : procedure_.inputs)
            for (const std::string& choice : input.choices) known.insert(normalize_word(py::lower_text(choice)));
        // "stages, reboiler excluded": the words of the count with the part
        // name the count without it.
        if (counted_with_part_)
            for (const pack::OutputSpec& output : procedure_.outputs)
                if (output.symbol == *counted_with_part_) insert_words(known, output.meaning);
        const std::string own_symbol = normalize_word(py::lower_text(symbol));
        for (std::size_t k = 0; k < words.size(); ++k) {
            const std::string& w = words[k];
            if (is_stop_word(w) || is_list_word(w) || unicode::length(w) < 3 || known.contains(w)) continue;
            if (both_of_every(w) || names_read_formula(w) || participle_of_read_value(words, k, phrase.head) ||
                names_the_one_substance(w))
                continue;
            doubt("the result " + symbol + " is not about the asked '" + w + "'");
            return;
        }
        // "the temperature in the coil", "the oil in the gas cap": a place
        // that the result's own words do not name, where another of the
        // capability's quantities is (the coil of the coil area, the gas cap
        // of its expansion), asks for what is there, not for the result.
        // The capability's name tells what its results are of ("flue-gas
        // composition"), but a place that an input's meaning names is that
        // input's.
        {
            WordSet own = output_word_set(*target);
            // The words of the name before its first joining word ("Batch
            // reactor conversion after a time", "CSTR conversion for a
            // volume") name the whole that every result is in.
            for (const QuestionToken& token : tokenize(procedure_.name)) {
                if (token.kind != TokenKind::Word || is_stop_word(token.lower)) break;
                for (const std::string& piece : hyphen_pieces(token.lower)) own.insert(piece);
            }
            // "in series", "in parallel": how things are joined, no place.
            own.insert(normalize_word("series"));
            own.insert(normalize_word("parallel"));
            WordSet name;
            insert_words(name, procedure_.name);
            WordSet inputs;
            for (const pack::InputSpec& input : procedure_.inputs) insert_words(inputs, input.meaning);
            WordSet outputs;
            for (const pack::OutputSpec& output : procedure_.outputs)
                if (&output != target) insert_words(outputs, output.meaning);
            for (const std::string& w : places) {
                if (is_stop_word(w) || is_list_word(w) || unicode::length(w) < 3 || own.contains(w)) continue;
                if (!inputs.contains(w) && !(outputs.contains(w) && !name.contains(w))) continue;
                doubt("the result " + symbol + " is the " + target->meaning + ", not what is in the asked '" + w + "'");
                return;
            }
        }
        // "pressure head" against a result that is the "head as a pressure":
        // the words after "as" say in which form the result is given, not
        // which kind of head it is.
        if (phrase.head.size() > 1) {
            const Tokens meaning = tokenize(target->meaning);
            const AskedPhrase own = asked_phrase(meaning, meaning.size(), 0, meaning.size());
            const std::vector<std::string> own_head = meaning_head_words(target->meaning);
            if (own.end < meaning.size() && meaning[own.end].lower == "as" && !own_head.empty() &&
                normalize_word(own_head.back()) == normalize_word(phrase.head.back())) {
                WordSet form;
                for (std::size_t k = own.end + 1; k < meaning.size(); ++k)
                    if (meaning[k].kind == TokenKind::Word) form.insert(normalize_word(meaning[k].lower));
                for (std::size_t k = 0; k + 1 < phrase.head.size(); ++k) {
                    const std::string w = normalize_word(phrase.head[k]);
                    if (is_stop_word(w) || !form.contains(w) ||
                        std::any_of(own_head.begin(), own_head.end(),
                                    [&](const std::string& h) { return normalize_word(h) == w; }))
                        continue;
                    doubt("the result " + symbol + " is the " + target->meaning + ", not the asked '" + w + " " +
                          phrase.head.back() + "'");
                    return;
                }
            }
        }
        // The words before the asked noun qualify it ("reduced vapour
        // pressure", "overall conversion"): each is a word of the result.
        WordSet name;
        insert_words(name, procedure_.name);
        for (std::size_t k = 0; k + 1 < phrase.head.size(); ++k)
            for (const std::string& w : hyphen_pieces(phrase.head[k])) {
                // The capability's own document (its name, keywords and
                // synonyms) may qualify it ("liquid plug-flow reactor").
                if (is_stop_word(w) || is_list_word(w) || unicode::length(w) < 3 || known.contains(w) ||
                    name.contains(w) || w == own_symbol || (doc_ && in_doc(w)) || outlet_of_flow_reactor(w) ||
                    names_leaving_stream(w))
                    continue;
                if (target_reading_.way == TargetWay::Duration && w == "long") continue;
                if (final_of_stated_start(w)) continue;
                // "cum production": the trade's clipped word for one of the
                // result's own ("cumulative"); a result without that word
                // (the rate) is not what it asks.
                if (const std::optional<std::string_view> full = clipped_word_of(w); full && known.contains(*full))
                    continue;
                doubt("the result " + symbol + " is not the asked '" + w + "'");
                return;
            }
        // "At equilibrium, what is CB?": a word before the question word of
        // the asked sentence that only another result's meaning has says
        // that result's state, not the target's.
        {
            std::size_t from = start;
            while (from > 0) {
                const std::string& t = asked_tokens_[from - 1].text;
                if (t == "." || t == "?" || t == "!" || t == ";") break;
                --from;
            }
            WordSet own;
            insert_words(own, target->meaning);
            insert_words(own, procedure_.name);
            for (const pack::InputSpec& input : procedure_.inputs) insert_words(own, input.meaning);
            for (std::size_t i = from; i < start; ++i) {
                const QuestionToken& token = asked_tokens_[i];
                if (token.kind != TokenKind::Word || assigned_at(asked_tokens_, i)) continue;
                const std::string w = normalize_word(strings::without(token.lower, '\''));
                if (is_stop_word(w) || unicode::length(w) < 3 || own.contains(w)) continue;
                for (const pack::OutputSpec& other : procedure_.outputs) {
                    if (&other == target) continue;
                    WordSet theirs;
                    insert_words(theirs, other.meaning);
                    if (!theirs.contains(w)) continue;
                    doubt("the result " + symbol + " is not about the '" + w + "' the question says");
                    return;
                }
            }
        }
        // "maximum concentration of C": an extreme asked of a result that is
        // not one.
        static constexpr std::array<std::string_view, 9> extremes = {"maximum", "minimum",  "max",     "min",   "peak",
                                                                     "largest", "smallest", "highest", "lowest"};
        std::vector<std::string> own_head;
        for (const std::string& word : meaning_head_words(target->meaning)) own_head.push_back(normalize_word(word));
        const std::string lower_symbol = py::lower_text(symbol);
        for (std::size_t k = 0; k + 1 < phrase.head.size(); ++k) {
            const std::string w = normalize_word(phrase.head[k]);
            if (std::find(extremes.begin(), extremes.end(), w) == extremes.end()) continue;
            if (std::find(own_head.begin(), own_head.end(), w) != own_head.end()) continue;
            if (lower_symbol.find(w.substr(0, 3)) != std::string::npos) continue;
            doubt("the result " + symbol + " is not the asked '" + w + "'");
            return;
        }
    }

    // The two terms of a ratio, as normalised words: what is divided and
    // what it is divided by.
    struct RatioTerms {
        WordSet over;
        WordSet under;
    };

    static void add_term_word(WordSet& set, std::string_view word) {
        for (const std::string& piece : hyphen_pieces(word))
            if (!piece.empty() && !is_stop_word(piece)) set.insert(piece);
    }

    // The terms a text writes around the "ratio" at `at`: a hyphenated pair
    // before it ("fuel-air ratio", "raffinate-to-feed solute ratio", "input-
    // output amplitude ratio"), words joined by "to" before it ("raffinate to
    // feed ratio") or after it ("ratio of fuel to air", "ratio of solute in
    // the extract to solute in the feed"). A hyphenated word that `compounds`
    // writes whole ("gas-cap") is a name, not a pair. None when the text
    // names no terms.
    static std::optional<RatioTerms> ratio_terms(std::span<const QuestionToken> tokens, std::size_t at,
                                                 const std::vector<std::string>& compounds,
                                                 const std::vector<std::string>& symbols = {}) {
        static constexpr std::array<std::string_view, 9> ends = {"the", "what", "is", "a",   "an",
                                                                 "its", "and",  "or", "find"};
        const auto word = [&](std::size_t k) {
            return tokens[k].kind == TokenKind::Word &&
                std::find(ends.begin(), ends.end(), tokens[k].lower) == ends.end() &&
                !is_question_word(tokens[k].lower);
        };
        // The words right before "ratio", at most four.
        std::size_t first = at;
        while (first > 0 && at - first < 4 && word(first - 1)) --first;
        for (std::size_t k = first; k < at; ++k) {
            const std::vector<std::string_view> pieces = split(tokens[k].lower, '-');
            if (pieces.size() < 2) continue;
            const auto to = std::find(pieces.begin(), pieces.end(), "to");
            RatioTerms terms;
            if (to != pieces.end()) {
                for (auto it = pieces.begin(); it != to; ++it) add_term_word(terms.over, *it);
                for (auto it = to + 1; it != pieces.end(); ++it) add_term_word(terms.under, *it);
            } else {
                // "input-output amplitude ratio": a pair of two names, right
                // before the ratio or before one word that qualifies it.
                if (pieces.size() != 2 || k + 2 < at ||
                    std::find(compounds.begin(), compounds.end(), tokens[k].lower) != compounds.end())
                    continue;
                add_term_word(terms.over, pieces[0]);
                add_term_word(terms.under, pieces[1]);
            }
            if (!terms.over.empty() && !terms.under.empty()) return terms;
        }
        for (std::size_t k = first + 1; k + 1 < at; ++k) {
            if (tokens[k].lower != "to") continue;
            RatioTerms terms;
            for (std::size_t j = first; j < k; ++j) add_term_word(terms.over, tokens[j].lower);
            add_term_word(terms.under, tokens[k + 1].lower);
            if (!terms.over.empty() && !terms.under.empty()) return terms;
        }
        // "ratio of X to Y", up to the end of the clause or a value.
        if (at + 1 < tokens.size() && tokens[at + 1].lower == "of") {
            RatioTerms terms;
            bool under = false;
            for (std::size_t k = at + 2; k < tokens.size() && k < at + 16; ++k) {
                const QuestionToken& token = tokens[k];
                // A symbol after the terms names the ratio ("... volume m").
                if (token.kind != TokenKind::Word || token.lower == "and" || token.lower == "at" ||
                    token.lower == "for" || token.lower == "if" || token.lower == "when" ||
                    std::find(symbols.begin(), symbols.end(), token.text) != symbols.end())
                    break;
                if (token.lower == "to") {
                    if (under) break;
                    under = true;
                    continue;
                }
                add_term_word(under ? terms.under : terms.over, token.lower);
            }
            if (under && !terms.over.empty() && !terms.under.empty()) return terms;
        }
        return std::nullopt;
    }

    // The terms a result's meaning writes for the ratio it is: around its
    // "ratio" words and in "kg air per kg fuel", "(output amplitude per
    // input amplitude)".
    static std::vector<RatioTerms> meaning_ratio_terms(std::string_view meaning) {
        const Tokens tokens = tokenize(meaning);
        std::vector<std::string> compounds;
        std::vector<RatioTerms> all;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (tokens[k].lower == "ratio")
                if (std::optional<RatioTerms> terms = ratio_terms(tokens, k, compounds)) all.push_back(*terms);
            if (tokens[k].lower != "per") continue;
            RatioTerms terms;
            for (std::size_t j = k; j > 0 && tokens[j - 1].kind == TokenKind::Word; --j)
                add_term_word(terms.over, tokens[j - 1].lower);
            for (std::size_t j = k + 1; j < tokens.size() && tokens[j].kind == TokenKind::Word; ++j)
                add_term_word(terms.under, tokens[j].lower);
            if (!terms.over.empty() && !terms.under.empty()) all.push_back(std::move(terms));
        }
        return all;
    }

    // "the fuel-air ratio" of an air-fuel ratio, "the input-to-output
    // amplitude ratio" of output per input, "the raffinate-to-feed ratio" of
    // a solute ratio in the raffinate: a ratio asked by its two terms is the
    // result only when the result's meaning writes those terms in that
    // order; the other way round it is the inverse, and between other terms
    // another quantity. Words of both terms ("amplitude") qualify the ratio.
    void check_asked_ratio(const AskedPhrase& phrase) {
        const pack::OutputSpec* target = answered_output();
        if (!target || phrase.head_at.empty()) return;
        // The result's own hyphenated names ("gas-cap") are no pairs.
        std::vector<std::string> compounds;
        for (const QuestionToken& token : tokenize(target->meaning))
            if (token.kind == TokenKind::Word && token.lower.find('-') != std::string::npos)
                compounds.push_back(token.lower);
        std::vector<std::string> symbols;
        for (const pack::OutputSpec& output : procedure_.outputs)
            if (written_as_symbol(output.symbol)) symbols.push_back(output.symbol);
        for (const pack::InputSpec& input : procedure_.inputs)
            if (written_as_symbol(input.symbol)) symbols.push_back(input.symbol);
        const std::size_t end = question_span(asked_tokens_).second;
        const std::vector<RatioTerms> own = meaning_ratio_terms(target->meaning);
        // The words of the asked phrase up to a value or a stop ("raffinate
        // to feed solute ratio", where "to" ends the phrase's head).
        for (std::size_t at = phrase.head_at.front(); at < end && at < asked_tokens_.size(); ++at) {
            if (asked_tokens_[at].kind != TokenKind::Word || assigned_at(asked_tokens_, at)) break;
            if (normalize_word(asked_tokens_[at].lower) != "ratio") continue;
            std::optional<RatioTerms> asked = ratio_terms(asked_tokens_, at, compounds, symbols);
            // "fuel air ratio": two plain words that are the terms of the
            // result's ratio name them in their order.
            if (!asked && at >= 2 && asked_tokens_[at - 2].kind == TokenKind::Word &&
                asked_tokens_[at - 1].kind == TokenKind::Word)
                for (const RatioTerms& terms : own) {
                    const std::string a = normalize_word(asked_tokens_[at - 2].lower);
                    const std::string b = normalize_word(asked_tokens_[at - 1].lower);
                    if (terms.under.contains(a) && !terms.over.contains(a) && terms.over.contains(b) &&
                        !terms.under.contains(b))
                        asked = RatioTerms{{a}, {b}};
                }
            if (!asked) continue;
            const auto within = [](const WordSet& words, const WordSet& term) {
                return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return term.contains(w); });
            };
            if (std::any_of(own.begin(), own.end(), [&](const RatioTerms& terms) {
                    return within(asked->over, terms.over) && within(asked->under, terms.under);
                }))
                continue;
            // The ratio as written: its words up to "ratio", and the terms
            // after it ("ratio of fuel to air").
            std::string said;
            std::size_t last = at;
            if (at + 1 < asked_tokens_.size() && asked_tokens_[at + 1].lower == "of")
                while (last + 1 < asked_tokens_.size() && asked_tokens_[last + 1].kind == TokenKind::Word) ++last;
            for (std::size_t k = phrase.head_at.front(); k <= last; ++k)
                said += (said.empty() ? "" : " ") + asked_tokens_[k].text;
            doubt("the asked '" + said + "' is not the result " + target->symbol + ", the " + target->meaning);
            return;
        }
    }

    // "the phase lag" of a phase angle that is negative for a lag: the
    // asked lag is the angle with its sign changed.
    void check_asked_sign_word(const AskedPhrase& phrase) {
        const pack::OutputSpec* target = target_output();
        if (!target) return;
        const Tokens meaning = tokenize(target->meaning);
        const bool signed_result = std::any_of(meaning.begin(), meaning.end(), [](const QuestionToken& t) {
            return t.lower == "negative" || t.lower == "positive";
        });
        if (!signed_result) return;
        const std::vector<std::string> own_head = meaning_head_words(target->meaning);
        for (const std::string& head : phrase.head) {
            const std::string w = normalize_word(head);
            if (w != "lag" && w != "lead") continue;
            if (std::find(own_head.begin(), own_head.end(), w) != own_head.end()) continue;
            doubt("the result " + target->symbol + " is the " + target->meaning + "; the asked '" + w +
                  "' has the other sign");
            return;
        }
    }

    // "the slope of t against V" of a slope of t/V against V: what a fitted
    // line's slope or intercept is of, and against what, must be the
    // result's own axes as written.
    void check_asked_axes(const AskedPhrase& phrase) {
        static constexpr std::array<std::string_view, 3> against = {"against", "versus", "vs"};
        const pack::OutputSpec* target = target_output();
        if (!target) return;
        // The compact texts of the axes after "of": before and after "against".
        const auto axes = [&](std::span<const QuestionToken> tokens,
                              std::size_t from) -> std::optional<std::pair<std::string, std::string>> {
            if (from >= tokens.size() || tokens[from].lower != "of") return std::nullopt;
            std::string y;
            std::string x;
            bool second = false;
            for (std::size_t k = from + 1; k < tokens.size(); ++k) {
                const QuestionToken& token = tokens[k];
                if (token.kind == TokenKind::Word &&
                    std::find(against.begin(), against.end(), token.lower) != against.end()) {
                    if (second) break;
                    second = true;
                    continue;
                }
                if (token.text == "," || token.text == "?" || token.text == "." || token.text == ";" ||
                    (token.kind == TokenKind::Word && (token.lower == "and" || token.lower == "in")))
                    break;
                if (token.kind == TokenKind::Word && is_stop_word(token.lower) && !second && y.empty()) continue;
                (second ? x : y) += token.text;
            }
            if (!second || y.empty() || x.empty()) return std::nullopt;
            return std::pair{y, x};
        };
        for (std::size_t at : phrase.head_at) {
            if (at >= asked_tokens_.size()) continue;
            const std::string w = normalize_word(asked_tokens_[at].lower);
            if (w != "slope" && w != "intercept" && w != "gradient") continue;
            const auto asked = axes(tokens_, at + 1);
            if (!asked) continue;
            const Tokens meaning = tokenize(target->meaning);
            std::optional<std::pair<std::string, std::string>> own;
            for (std::size_t k = 0; k + 1 < meaning.size() && !own; ++k)
                if (meaning[k].lower == "slope" || meaning[k].lower == "intercept") own = axes(meaning, k + 1);
            if (own && *own == *asked) continue;
            doubt("the result " + target->symbol + " is the " + target->meaning + ", not the asked " + w + " of " +
                  asked->first + " against " + asked->second);
            return;
        }
    }

    // A target whose meaning is written with other symbols ("NPSHa - NPSHr")
    // is described by their meanings too: "NPSH margin" names it.
    void add_named_meanings(WordSet& vocabulary) const {
        const pack::OutputSpec* target = target_output();
        if (!target) return;
        for (const QuestionToken& token : tokenize(target->meaning)) {
            if (token.kind != TokenKind::Word || token.text == target->symbol) continue;
            for (const pack::InputSpec& input : procedure_.inputs)
                if (input.symbol == token.text) insert_words(vocabulary, input.meaning);
            for (const pack::OutputSpec& output : procedure_.outputs)
                if (output.symbol == token.text) insert_words(vocabulary, output.meaning);
        }
    }

    // "Exit conversion?", "outlet concentration of A": a continuous reactor
    // fed one stream gives its results for the one stream that leaves it,
    // so a word for that place adds nothing to the asked result.
    bool outlet_of_flow_reactor(std::string_view word) const {
        static constexpr std::array<std::string_view, 2> outlet = {"exit", "outlet"};
        if (!is_one_word_of(word, outlet) || !procedure_.topic.starts_with("reactor design")) return false;
        return std::count_if(procedure_.inputs.begin(), procedure_.inputs.end(), [](const auto& input) {
                   return input.kind == "flow_rate" || input.kind == "molar_flow_rate";
               }) == 1;
    }

    // "Exit gas mole fraction", "outlet liquid": a result that is already
    // of the leaving stream is named the same by any word for leaving; the
    // phase beside it is still read against the result's own words.
    bool names_leaving_stream(std::string_view word) const {
        static constexpr std::array<std::string_view, 5> leaving = {"exit", "exiting", "outlet", "leaving",
                                                                    "outgoing"};
        const pack::OutputSpec* target = target_output();
        return target && is_one_word_of(word, leaving) && word_set_contains(target->meaning, "leaving");
    }

    // Whether a word is a piece of the target's symbol written as a word
    // ("margin"): the question names the asked result by its own name.
    bool names_target_symbol(std::string_view word) const {
        const pack::OutputSpec* target = target_output();
        if (!target) return false;
        if (change_sign_of_heat(*target, word) || delta_spelling_of(word, target->symbol, target->meaning)) return true;
        const std::string symbol = py::lower_text(target->symbol);
        for (std::string_view piece : split(symbol, '_'))
            if (unicode::length(piece) > 3 && normalize_word(piece) == word) return true;
        return false;
    }

    void check_asked_vocabulary(const AskedPhrase& phrase) {
        // "How long until it boils?": the words of the time question itself
        // name the time result; what follows them is still read.
        const bool how_long = asked_how_long();
        WordSet vocabulary;
        insert_words(vocabulary, procedure_.name);
        insert_words(vocabulary, procedure_.topic);
        for (const std::string& keyword : procedure_.keywords) insert_words(vocabulary, keyword);
        for (const pack::OutputSpec& output : procedure_.outputs) {
            const bool tied = std::find(target_reading_.tied.begin(), target_reading_.tied.end(), output.symbol) !=
                target_reading_.tied.end();
            if (&output != target_output() && !tied) continue;
            insert_words(vocabulary, output.meaning);
            if (gives_mole_fractions(output.meaning)) vocabulary.insert("composition");
            if (gives_deviation(output.meaning)) vocabulary.insert("change");
            add_symbol_pieces(vocabulary, output.symbol);
            vocabulary.insert(normalize_word(py::lower_text(output.symbol)));
        }
        add_named_meanings(vocabulary);
        // "the distillate flow D": the target's symbol beside words of its
        // meaning names the same result twice.
        const pack::OutputSpec* target = target_output();
        const std::string target_symbol = target ? normalize_word(py::lower_text(target->symbol)) : std::string();
        bool named_in_words = false;
        if (target) {
            WordSet meaning;
            insert_words(meaning, target->meaning);
            for (const std::string& head : phrase.head) {
                const std::string w = normalize_word(head);
                if (w != target_symbol && unicode::length(w) > 2 && !is_stop_word(w) && !is_list_word(w) &&
                    meaning.contains(w))
                    named_in_words = true;
            }
        }
        for (std::size_t k = 0; k < phrase.head.size(); ++k) {
            const std::string& head = phrase.head[k];
            const std::string w = normalize_word(head);
            if (is_stop_word(w) || is_list_word(w)) continue;
            if (how_long && (w == "long" || w == "until" || w == "till" || is_time_unit_word(head))) continue;
            if (named_in_words && w == target_symbol) continue;
            // The target's own symbol written exactly as it is ("V?", "q?")
            // names it; a symbol in another case may be another quantity
            // ("Y_out", a mole ratio, for the mole fraction y_out).
            if (target && k < phrase.head_at.size() && phrase.head_at[k] < asked_tokens_.size()) {
                const std::string& written = asked_tokens_[phrase.head_at[k]].text;
                if (written == target->symbol) continue;
                if (subscript_marked(written, target->symbol)) continue;
                if (written == target->symbol.substr(0, target->symbol.find('_')) && asked_by_split_symbol(*target))
                    continue;
                const std::size_t at = phrase.head_at[k];
                if (own_quotient_at(at + 1, target) || (at > 0 && own_quotient_at(at - 1, target))) continue;
                if (starred_target_at(asked_tokens_, at + 1)) continue;
                const bool symbol_like = std::any_of(target->symbol.begin(), target->symbol.end(),
                                                     [](char c) { return c == '_' || (c >= '0' && c <= '9'); });
                if (symbol_like && py::lower_text(written) == py::lower_text(target->symbol)) {
                    doubt("the asked '" + written + "' is not written as the result " + target->symbol);
                    return;
                }
            }
            if (target && delta_spelling_of(w, target->symbol, target->meaning)) continue;
            // A species formula that the result's meaning writes as it is
            // ("O2" of "O2 mole fraction") names what the result is of.
            if (target && k < phrase.head_at.size() && phrase.head_at[k] < asked_tokens_.size() &&
                meaning_writes_formula(*target, asked_tokens_[phrase.head_at[k]].text))
                continue;
            if (unicode::length(w) < 3) {
                doubt("the asked quantity is written as the symbol '" + w + "'");
                return;
            }
            if (vocabulary.contains(w) || outlet_of_flow_reactor(w) || names_leaving_stream(w)) continue;
            // "cum production": a clipped word stands for a word of the asked
            // result's own meaning; one of the capability's name only ("cum
            // rate" of a capability of rate and cumulative production) may
            // ask for another result.
            if (const std::optional<std::string_view> full = clipped_word_of(w);
                full && target && output_word_set(*target).contains(*full))
                continue;
            // "reaction time": the reaction says whose result it is, not which.
            if (k + 1 < phrase.head.size() && !phrase.head[k + 1].starts_with("rate") && reaction_of_own_kinetics(w))
                continue;
            if (target && change_sign_of_heat(*target, w)) continue;
            // "Distillate rate?" for the distillate flow: the one sense of the
            // two nouns, where no result of the capability is a rate.
            if (target && rate_names_flow(procedure_, *target, w)) continue;
            // "How long ...?" asks for the target that is a time.
            if (w == "long" && target_reading_.way == TargetWay::Duration) continue;
            if (final_of_stated_start(w)) continue;
            if (head.find('-') != std::string::npos) {
                bool known = false;
                for (const std::string& piece : hyphen_pieces(head))
                    if (unicode::length(piece) > 2 && !is_stop_word(piece) && !is_list_word(piece) &&
                        vocabulary.contains(piece))
                        known = true;
                if (known) continue;
            }
            if (k < phrase.head_at.size() && phrase.head_at[k] < asked_tokens_.size() &&
                initials_of_name(asked_tokens_[phrase.head_at[k]].text))
                continue;
            doubt("the asked '" + w + "' is not a word of this capability");
            return;
        }
    }

    // The whole word that a clipped one of the trade stands for, where the
    // clipping names nothing else.
    static std::optional<std::string_view> clipped_word_of(std::string_view word) {
        struct Clipped {
            std::string_view clipped;
            std::string_view full;
        };
        static constexpr std::array<Clipped, 3> clippings = {{
            {"cum", "cumulative"},
            {"conc", "concentration"},
            {"temp", "temperature"},
        }};
        for (const Clipped& c : clippings)
            if (c.clipped == word) return c.full;
        return std::nullopt;
    }

    // "FOPDT" written in capitals is the initials of the name's one
    // hyphenated word "First-order-plus-dead-time": it names the capability.
    bool initials_of_name(const std::string& written) const {
        if (written.size() < 3 ||
            !std::all_of(written.begin(), written.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            return false;
        for (const QuestionToken& token : tokenize(procedure_.name)) {
            if (token.kind != TokenKind::Word) continue;
            const std::vector<std::string> pieces = hyphen_pieces(token.lower);
            if (pieces.size() != written.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < pieces.size(); ++i)
                if (pieces[i].empty() || pieces[i][0] != static_cast<char>(written[i] - 'A' + 'a')) same = false;
            if (same) return true;
        }
        return false;
    }

    // "of both components" of a binary asks for the result of every
    // component: the asked result's meaning says every or each, and every
    // list read holds two items.
    bool both_of_every(std::string_view word) const {
        if (word != "both") return false;
        const pack::OutputSpec* target = target_output();
        if (!target || (!word_set_contains(target->meaning, "every") && !word_set_contains(target->meaning, "each")))
            return false;
        bool lists = false;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type != "vector") continue;
            const auto it = values_.find(input.symbol);
            if (it == values_.end()) continue;
            const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
            if (!list || !list->value.is_array() || list->value.size() != 2) return false;
            lists = true;
        }
        return lists;
    }

    // "adiabatic flame temperature of methane burned with 20 % excess air":
    // a participle right after the name of a value read, opening a "with"
    // clause, says what is done to that value's thing; where the asked words
    // name the whole result, it does not tell which result is asked.
    bool participle_of_read_value(const std::vector<std::string>& words, std::size_t k,
                                  const std::vector<std::string>& head) const {
        static constexpr std::array<std::string_view, 4> irregular = {"burnt", "fed", "held", "kept"};
        if (k == 0 || k >= words.size()) return false;
        const std::string& w = words[k];
        const std::string& before = words[k - 1];
        if (!(w.size() > 4 && w.ends_with("ed")) && std::find(irregular.begin(), irregular.end(), w) == irregular.end())
            return false;
        const pack::OutputSpec* target = target_output();
        if (!target) return false;
        WordSet asked;
        for (const std::string& h : head) asked.insert(normalize_word(h));
        for (const std::string& own : word_set(target->meaning))
            if (!asked.contains(own)) return false;
        bool clause = false;
        for (std::size_t i = 1; i + 1 < tokens_.size() && !clause; ++i)
            clause = tokens_[i].lower == w && tokens_[i + 1].lower == "with" && tokens_[i - 1].lower == before;
        if (!clause) return false;
        return names_read_formula(before) || std::any_of(values_.begin(), values_.end(), [&](const auto& value) {
                   const auto* text = std::get_if<engine::InputValue::Str>(&value.second.value);
                   return text && py::lower_text(text->value) == before;
               });
    }

    void check_of_words(const AskedPhrase& phrase) {
        if (phrase.of.empty()) return;
        WordSet vocabulary;
        insert_words(vocabulary, procedure_.name);
        for (const pack::OutputSpec& output : procedure_.outputs) {
            insert_words(vocabulary, output.meaning);
            vocabulary.insert(normalize_word(py::lower_text(output.symbol)));
        }
        for (const pack::InputSpec& input : procedure_.inputs) insert_words(vocabulary, input.meaning);
        for (const std::string& keyword : procedure_.keywords) insert_words(vocabulary, keyword);
        for (std::size_t k = 0; k < phrase.of.size(); ++k) {
            const std::string& word = phrase.of[k];
            if (participle_of_read_value(phrase.of, k, phrase.head) || names_the_one_substance(word)) continue;
            for (const std::string& piece : hyphen_pieces(word)) {
                // An empty piece ("a--b") names nothing.
                if (piece.empty() || is_stop_word(piece) || is_list_word(piece) || vocabulary.contains(piece) ||
                    own_symbols_.contains(piece) || both_of_every(piece) || names_read_formula(piece))
                    continue;
                doubt("the question asks about a result of '" + piece + "', which this capability does not name");
                return;
            }
        }
    }

    // ---- foreign words and siblings

    // "N2 + 3 H2 -> 2 NH3" where the capability takes the stoichiometric
    // coefficients: the species of the written reaction are what those
    // coefficients are of, and a written reaction whose coefficients are not
    // the given list is doubted on its own.
    bool reaction_species_read(std::size_t i) const {
        const bool takes_coefficients =
            std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [](const pack::InputSpec& in) {
                return py::lower_text(in.meaning).find("stoichiometric coefficients") != std::string::npos;
            });
        return takes_coefficients && tokens_[i].kind == TokenKind::Word && in_written_reaction(tokens_, i);
    }


    // "Two first-order lags in series, ...": a count in words before the
    // plural noun of a list input's items, where the list read holds as
    // many items, restates that list and asks about nothing else. A count
    // that disagrees with the list is doubted where counts are checked.
    bool counts_placed_list(std::size_t i) const {
        const std::optional<int> count = count_in_words(tokens_[i].lower);
        if (!count || *count < 2) return false;
        for (std::size_t k = i + 1; k < tokens_.size() && k <= i + 3; ++k) {
            const QuestionToken& t = tokens_[k];
            if (t.kind != TokenKind::Word || unit_text_[k]) return false;
            if (normalize_word(t.lower) == t.lower) continue;
            for (const pack::InputSpec& input : procedure_.inputs) {
                if (input.type != "vector" || !word_set_contains(input.meaning, t.lower)) continue;
                const auto it = values_.find(input.symbol);
                if (it == values_.end()) return false;
                const auto* list = std::get_if<engine::InputValue::Json>(&it->second.value);
                return list && list->value.is_array() && list->value.size() == static_cast<std::size_t>(*count);
            }
            return false;
        }
        return false;
    }

    // "an open tank at 1 atm": a vessel open to the air has the atmosphere
    // on its liquid surface, so "open" restates a surface pressure stated as
    // the atmosphere's; beside any other pressure ("an open tank at 2 bar")
    // the two disagree. Whether the stated surface pressure is the
    // atmosphere's; none where no surface pressure is read.
    std::optional<bool> surface_pressure_is_atmosphere() const {
        constexpr double atmosphere = 101325.0;
        for (const auto& input : procedure_.inputs) {
            if (input.kind != "pressure" || !word_set_contains(input.meaning, "surface")) continue;
            const auto it = values_.find(input.symbol);
            if (it == values_.end() || unsure_.contains(input.symbol)) continue;
            const auto* text = std::get_if<engine::InputValue::Str>(&it->second.value);
            if (!text) return false;
            const std::string_view written = text->value;
            const std::size_t space = written.find(' ');
            if (space == std::string_view::npos) return false;
            double number = 0.0;
            const auto [end, error] = std::from_chars(written.data(), written.data() + space, number);
            if (error != std::errc{} || end != written.data() + space) return false;
            const std::expected<units::Unit, std::string> unit = units::parse_unit(written.substr(space + 1));
            if (!unit || unit->is_offset_unit() || !is_pressure(unit->dim)) return false;
            return std::abs(number * unit->factor - atmosphere) <= 0.005 * atmosphere;
        }
        return std::nullopt;
    }

    bool open_to_stated_atmosphere() const { return surface_pressure_is_atmosphere() == true; }

    // "an open tank at p_s = 2 bar": wherever the question says it, an open
    // vessel puts the atmosphere on the surface, which the stated pressure
    // is not; which of the two is meant is a guess, and the form keeps
    // neither.
    void open_vessel_at_other_pressure() {
        if (surface_pressure_is_atmosphere() != false) return;
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Word || unit_text_[i] || tokens_[i].lower != "open") continue;
            for (const auto& input : procedure_.inputs)
                if (input.kind == "pressure" && word_set_contains(input.meaning, "surface") &&
                    values_.contains(input.symbol)) {
                    doubt("the question says the vessel is open, which puts the atmosphere on its surface, not "
                          "the stated " + input.symbol);
                    leave_empty(input.symbol);
                    return;
                }
        }
    }

    // "reactants at 300 K" placed on the temperature of the fuel and air
    // entering: a word the reader took as naming an input, written just
    // before the value it placed there, is read with that value.
    bool names_placed_value(std::size_t i, const std::string& word) const {
        for (const PlacedValue& placed : placed_) {
            if (placed.position <= i || placed.position > i + 4 || unsure_.contains(placed.symbol)) continue;
            bool plain = true;
            for (std::size_t k = i + 1; k < placed.position && plain; ++k)
                plain = tokens_[k].kind == TokenKind::Word && !unit_text_[k];
            if (!plain) continue;
            for (const pack::InputSpec& input : procedure_.inputs)
                if (input.symbol == placed.symbol && input_label_words(input).contains(word)) return true;
        }
        return false;
    }

    // "n = 5 mol of gas", "10 mol of N2": a gas named right after the
    // amount the capability takes says what the amount is of. Where the
    // capability's values are of one substance whatever it is (no list, no
    // choice, no named species among its inputs), the name adds nothing the
    // stated values do not give. Only a gas that stays a gas over any
    // warming the question could ask: a liquid or vapour ("water", "benzene")
    // may boil or condense on the way, which a heat capacity alone does not
    // hold. A second substance named anywhere ("of N2 with 5 mol of O2",
    // "in air") makes the amount one of several and the word stays doubted.
    bool gas_of_stated_amount(std::size_t i) const {
        static constexpr std::array<std::string_view, 17> gases = {
            "gas",    "n2",     "o2",       "h2",       "co2",    "co",      "ch4",    "ar",    "he",
            "air",    "nitrogen", "oxygen", "hydrogen", "argon",  "helium",  "methane", "carbon"};
        const auto gas = [&](std::string_view w) { return std::find(gases.begin(), gases.end(), w) != gases.end(); };
        if (i < 3 || tokens_[i].kind != TokenKind::Word) return false;
        const std::string word = normalize_word(tokens_[i].lower);
        if (word == "carbon" || !gas(word) || tokens_[i - 1].lower != "of") return false;
        const pack::InputSpec* amount = nullptr;
        for (const pack::InputSpec& input : procedure_.inputs) {
            if (input.type == "vector" || input.type == "matrix" || input.type == "list" || input.type == "text" ||
                input.type == "choice" || !input.choices.empty())
                return false;
            if (input.kind == "amount" || input.kind == "amount_of_substance") {
                if (amount) return false;
                amount = &input;
            }
        }
        if (!amount || !values_.contains(amount->symbol) || unsure_.contains(amount->symbol)) return false;
        // The amount's value and unit right before "of".
        std::size_t k = i - 1;
        while (k > 0 && unit_text_[k - 1]) --k;
        if (k == i - 1 || k == 0 || tokens_[k - 1].kind != TokenKind::Number) return false;
        const std::optional<UnitReading> unit = read_unit_text(tokens_, k - 1);
        if (!unit || k - 1 + 1 + unit->count != i - 1) return false;
        const std::optional<units::Dim> dim = kind_dim(*amount);
        if (!dim || !dims_equal(unit->unit.dim, *dim)) return false;
        for (std::size_t j = 0; j < tokens_.size(); ++j) {
            if (j == i || tokens_[j].kind != TokenKind::Word || unit_text_[j]) continue;
            for (const std::string& piece : hyphen_pieces(tokens_[j].lower)) {
                const std::string w = normalize_word(piece);
                if (w == word) continue;
                if (gas(w) || is_material_name(w) || formula_of_name(w) || w == "blend")
                    return false;
            }
            if (tokens_[j].text.size() > 1 && formula_shaped(tokens_[j].text) &&
                normalize_word(tokens_[j].lower) != word && !own_symbols_.contains(normalize_word(tokens_[j].lower)) &&
                std::any_of(tokens_[j].text.begin(), tokens_[j].text.end(),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
                return false;
        }
        return true;
    }

    // "CO2 at 320 K, Tc = 304.2 K, ...": the formula of a substance whose
    // critical constants are known, in a capability that computes for the
    // stated constants of one substance, says whose they are; the named
    // substance is checked against them as a name is.
    bool formula_of_constants(const std::string& word) const {
        return computes_for_stated_constants() && !substance_named(word).empty();
    }

    void foreign_words() {
        if (!doc_) return;
        open_vessel_at_other_pressure();
        const auto found = [&](const std::string& word) {
            doubt("the question asks about '" + word + "', which this capability does not mention");
        };
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            if (unit_text_[i]) continue;
            if (token.kind != TokenKind::Word || !is_acronym(token.text) || !has_letter(token.text)) continue;
            const std::string w = normalize_word(token.lower);
            if (own_symbols_.contains(w)) continue;
            if (reaction_species_read(i) || gas_of_stated_amount(i)) continue;
            if (formula_of_constants(w)) continue;
            if (index_.term_weights.contains(w) && !in_doc(w) && !name_initials(w)) return found(w);
        }
        const auto [start, end] = question_span(tokens_);
        for (std::size_t i = start; i < end && i < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            if (unit_text_[i]) continue;
            if (token.kind == TokenKind::Word) {
                const bool acronym = is_acronym(token.text);
                // An own symbol is no foreign word, unless it is also a word
                // of arithmetic ("product").
                const std::string whole = normalize_word(strings::without(token.lower, '\''));
                if (own_symbols_.contains(whole) && !is_operation_word(whole)) continue;
                if (reaction_species_read(i)) continue;
                if (own_quotient_at(i + 1) || (i > 0 && own_quotient_at(i - 1))) continue;
                if (counts_placed_list(i) || restates_zero_solute(i) || gas_of_stated_amount(i)) continue;
                // "Three equal 5 m^3 CSTRs in series": a count in words read
                // as the value of the input that counts those things.
                if (counts_read_.contains(i)) continue;
                // "-rA = k CA^2": a factor of a written rate law, whose order
                // is checked against the capability's as a whole.
                if (in_rate_law(i)) continue;
                for (std::string_view piece : split(token.lower, '-')) {
                    const std::string w = normalize_word(strings::without(piece, '\''));
                    if (is_stop_word(w) || unicode::length(w) < 2) continue;
                    if (own_symbols_.contains(w) && !is_operation_word(w)) continue;
                    // The composition of a phase is given as its mole fractions.
                    if (w == "composition" &&
                        std::any_of(procedure_.outputs.begin(), procedure_.outputs.end(),
                                    [](const pack::OutputSpec& o) { return gives_mole_fractions(o.meaning); }))
                        continue;
                    // "counting the reboiler", "the condenser included": the
                    // part it adds is read against the asked result.
                    if (is_part_word(w)) continue;
                    // "Product flow, the distillate excluded?": the part set
                    // aside told the asked result.
                    if (!set_aside_at_.empty() && set_aside_at_[i]) continue;
                    if (restates_assumption(i) || spells_own_controller(w)) continue;
                    if (names_target_symbol(w)) continue;
                    if (final_of_stated_start(w)) continue;
                    if (w == "point" && names_temperature_point(i, piece)) continue;
                    // "How long until it boils?": the bound of the asked time.
                    if ((w == "until" || w == "till") && asks_how_long(tokens_)) continue;
                    if (acronym && name_initials(w)) continue;
                    // "What volume is needed?": the need is the asking itself,
                    // said of the asked result after its verb.
                    if ((w == "needed" || w == "required") && (asked_predicate(i) || need_of_asked_result(i)))
                        continue;
                    // "to reach 90 % conversion", "Exit conversion?": a verb said of
                    // an own value, the one outlet of a flow reactor.
                    if (reaches_placed_value(i) || outlet_of_flow_reactor(w) || names_leaving_stream(w)) continue;
                    // "When does B reach its maximum?": the verb of the maximum asked.
                    if (reaching_verb(i) && time_of_asked_maximum(procedure_, asked_tokens_)) continue;
                    if (reaches_asked_result(i)) continue;
                    // The vessel said open ("open tank", "open sump") is read with the word.
                    if ((w == "open" || (i > 0 && tokens_[i - 1].lower == "open")) && open_to_stated_atmosphere())
                        continue;
                    if (acronym && formula_of_constants(w)) continue;
                    if ((acronym || is_operation_word(w)) && !in_doc(w)) return found(w);
                    if (names_placed_value(i, w) || (reaction_of_own_kinetics(w) && reaction_as_setting(i))) continue;
                    if (distinctive(w) && !in_doc(w)) return found(w);
                }
            } else if (is_arithmetic_sign(token)) {
                if (own_quotient_at(i) || slash_of_chosen_pair(i) || starred_target_at(tokens_, i) ||
                    polynomial_signs_.contains(i))
                    continue;
                // "the p/z plot", "t/V against V": a quotient of two of the
                // capability's symbols that its own texts write, tight as
                // written, is its notation (a unit such as "kmol/h" is not).
                if (token.text == "/" && i > 0 && i + 1 < tokens_.size() && !token.space_before &&
                    !tokens_[i + 1].space_before && tokens_[i - 1].kind == TokenKind::Word &&
                    tokens_[i + 1].kind == TokenKind::Word &&
                    own_symbols_.contains(normalize_word(tokens_[i - 1].lower)) &&
                    own_symbols_.contains(normalize_word(tokens_[i + 1].lower)) &&
                    doc_writes(tokens_[i - 1].lower + "/" + tokens_[i + 1].lower))
                    continue;
                return found(token.text);
            }
        }
        named_methods();
        if (reading_.doubt.empty()) controller_modes();
    }

    // "Extrapolated pressure p*?": a letter with a star written tight after
    // it, as the asked result's meaning writes it ("extrapolated pressure
    // p* at ..."), is that result's own notation, not an operation.
    bool starred_target_at(std::span<const QuestionToken> tokens, std::size_t star) const {
        const pack::OutputSpec* target = target_output();
        if (!target || star == 0 || star >= tokens.size() || tokens[star].text != "*" || tokens[star].space_before ||
            tokens[star - 1].kind != TokenKind::Word)
            return false;
        if (star + 1 < tokens.size() && !tokens[star + 1].space_before && tokens[star + 1].kind != TokenKind::Punct)
            return false;
        return (" " + target->meaning + " ").find(" " + tokens[star - 1].text + "* ") != std::string::npos;
    }

    // "Boiling point?", "boiling-point": the point of a word of the
    // capability's name is the temperature at which that happens, and so
    // the asked result when that is a temperature.
    bool names_temperature_point(std::size_t i, std::string_view word) const {
        const pack::OutputSpec* target = target_output();
        if (!target || target->kind != "temperature") return false;
        std::string before;
        const std::vector<std::string_view> hyphened = split(tokens_[i].lower, '-');
        const auto at = std::find(hyphened.begin(), hyphened.end(), word);
        if (at != hyphened.begin() && at != hyphened.end()) before = std::string(*std::prev(at));
        else if (at == hyphened.begin() && i > 0 && tokens_[i - 1].kind == TokenKind::Word &&
                 tokens_[i - 1].lower.find('-') == std::string::npos)
            before = tokens_[i - 1].lower;
        if (before.empty()) return false;
        WordSet name;
        insert_words(name, procedure_.name);
        return name.contains(normalize_word(before));
    }

    bool written_by_any(std::string_view text) const {
        for (const SearchDoc& doc : index_.docs) {
            if (py::lower_text(doc.name).find(text) != std::string::npos) return true;
            for (const std::string& t : doc.texts)
                if (py::lower_text(t).find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Whether the capability's own texts (name, documented questions,
    // method) write this lower-case text, as a compound name is written.
    bool doc_writes(std::string_view text) const {
        const SearchDoc& doc = index_.docs[*doc_];
        if (py::lower_text(doc.name).find(text) != std::string::npos) return true;
        return std::any_of(doc.texts.begin(), doc.texts.end(),
                           [&](const std::string& t) { return py::lower_text(t).find(text) != std::string::npos; });
    }

    // "Lee-Kesler vapour pressure of a mixture of octane and heptane": a
    // capability that takes one value of each property computes for a pure
    // substance; a mixture's answer would be a pure component's.
    void mixture_of_pure() {
        const bool lists = std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [](const auto& input) {
            return input.type == "vector" || input.type == "matrix";
        });
        // Scalars of a binary ("zF", "xD") are a mixture's own.
        static constexpr std::array<std::string_view, 5> of_mixtures = {"mixture", "binary", "component", "fraction",
                                                                        "composition"};
        if (lists || std::any_of(of_mixtures.begin(), of_mixtures.end(), [&](std::string_view w) { return in_doc(w); }))
            return;
        for (std::size_t i = 0; i < tokens_.size(); ++i)
            if (tokens_[i].kind == TokenKind::Word && !unit_text_[i] &&
                (tokens_[i].lower == "mixture" || tokens_[i].lower == "blend")) {
                doubt("the question says '" + tokens_[i].text + "', but this capability is for a pure substance");
                return;
            }
    }

    // "for a non-isothermal absorption", "non-ideal": a "non-" word the
    // capability never writes denies a case it takes for granted.
    void negated_words() {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            if (token.kind != TokenKind::Word || unit_text_[i] || !token.lower.starts_with("non-")) continue;
            const std::string denied = token.lower.substr(4);
            if (denied.empty() || doc_writes(token.lower)) continue;
            const auto assumes = [&](const std::string& text) {
                return std::any_of(procedure_.assumptions.begin(), procedure_.assumptions.end(),
                                   [&](const std::string& a) {
                                       return py::lower_text(a).find(text) != std::string::npos;
                                   });
            };
            // The negation itself among the assumptions ("non-polar") is
            // the capability's own case.
            if (assumes(token.lower) || (!index_.term_weights.contains(normalize_word(denied)) && !assumes(denied)))
                continue;
            doubt("the question says '" + token.text + "', which this capability does not take into account");
            return;
        }
    }

    // The compact text of a formula written from a token on: its symbols,
    // numbers and operators up to the first word of prose ("with", "in").
    static std::string formula_text(std::span<const QuestionToken> tokens, std::size_t from) {
        std::string text;
        for (std::size_t k = from; k < tokens.size(); ++k) {
            const QuestionToken& t = tokens[k];
            if (t.kind == TokenKind::Word && t.text.size() > 1 &&
                std::all_of(t.text.begin(), t.text.end(), [](char c) { return std::islower(c) != 0; }))
                break;
            if (t.kind == TokenKind::Punct && std::string_view(",;?:[").find(t.text) != std::string_view::npos) break;
            text += t.text;
        }
        return text;
    }

    // "cp = a + bT + cT^2 + d/T^2" for coefficients whose meaning says
    // "cp = a + bT + cT^2 + dT^3": the stated form is another equation,
    // and its coefficients would be read into this one's terms.
    void stated_forms() {
        for (const pack::InputSpec& input : procedure_.inputs) {
            const Tokens meaning = tokenize(input.meaning);
            std::string own;
            for (std::size_t k = 0; k + 1 < meaning.size() && own.empty(); ++k)
                if (meaning[k].text == input.symbol && meaning[k + 1].text == "=") own = formula_text(meaning, k + 2);
            if (own.find('+') == std::string::npos) continue;
            for (std::size_t i = 0; i + 2 < tokens_.size(); ++i) {
                if (tokens_[i].text != input.symbol || tokens_[i + 1].text != "=") continue;
                const std::string stated = formula_text(tokens_, i + 2);
                if (stated.find('+') == std::string::npos || stated == own) continue;
                leave_empty(input.symbol);
                doubt("the question states " + input.symbol + " = " + stated + ", which is not this capability's " +
                      input.symbol + " = " + own);
                return;
            }
        }
    }

    // The terms of a compact formula, each with its sign ("A", "-B/(T+C)"),
    // split where no parenthesis is open.
    static std::vector<std::string> formula_terms(std::string_view text) {
        std::vector<std::string> terms;
        std::string term;
        int depth = 0;
        for (char c : text) {
            if (depth == 0 && (c == '+' || c == '-') && !term.empty()) {
                terms.push_back(term.front() == '-' || term.front() == '+' ? term : "+" + term);
                term.clear();
            }
            if (c == '(') ++depth;
            if (c == ')') --depth;
            term += c;
        }
        if (!term.empty()) terms.push_back(term.front() == '-' || term.front() == '+' ? term : "+" + term);
        return terms;
    }

    // "ln P = A + B/(T + C)" where the capability computes log P = A -
    // B/(T + C): coefficients written for another form of the equation
    // (another sign, another term) are not this one's, even when their
    // letters are. The inputs of each term the two forms do not share are
    // left out of the form; the logarithm's base is a choice read apart.
    void stated_log_form() {
        static constexpr std::array<std::string_view, 4> logs = {"ln", "log", "log10", "lg"};
        const auto is_log = [&](std::string_view w) { return std::find(logs.begin(), logs.end(), w) != logs.end(); };
        const Tokens method = tokenize(procedure_.method);
        std::string left;
        std::string own_left;
        std::string own;
        for (std::size_t k = 1; k + 1 < method.size() && own.empty(); ++k)
            if (method[k + 1].text == "=" && is_log(method[k - 1].lower)) {
                left = method[k].text;
                own_left = method[k - 1].text + " " + left;
                own = formula_text(method, k + 2);
            }
        if (own.empty()) return;
        const std::vector<std::string> own_terms = formula_terms(own);
        for (std::size_t i = 1; i + 2 < tokens_.size(); ++i) {
            if (tokens_[i].text != left || tokens_[i + 1].text != "=" || !is_log(tokens_[i - 1].lower)) continue;
            const std::string stated = formula_text(tokens_, i + 2);
            if (stated == own) return;
            std::vector<std::string> unsure;
            for (const std::string& term : formula_terms(stated)) {
                if (std::find(own_terms.begin(), own_terms.end(), term) != own_terms.end()) continue;
                for (const pack::InputSpec& input : procedure_.inputs) {
                    if (kind_dim(input) || std::find(unsure.begin(), unsure.end(), input.symbol) != unsure.end())
                        continue;
                    for (std::size_t at = term.find(input.symbol); at != std::string::npos;
                         at = term.find(input.symbol, at + 1)) {
                        const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
                        const std::size_t after = at + input.symbol.size();
                        if ((at == 0 || !letter(term[at - 1])) && (after == term.size() || !letter(term[after]))) {
                            unsure.push_back(input.symbol);
                            break;
                        }
                    }
                }
            }
            for (const std::string& symbol : unsure) leave_empty(symbol);
            doubt("the question states " + tokens_[i - 1].text + " " + left + " = " + stated +
                  ", which is not this capability's " + own_left + " = " + own);
            return;
        }
    }

    // "What is N by Gilliland?", "the bubble pressure with a Poynting
    // correction", "C for a tank with bypass", "R = 2 with a pump-around.":
    // a phrase after "by", "with", "using" or "via" that closes its clause
    // names a method, a model or a condition. Asked of the result, a word of
    // it that this capability never uses asks for another computation than
    // the one it makes, and the answer would be this model's. Among the data
    // it is told of the case ("with brine in a coil", "with an equimolar
    // feed"): there only a name or a word that no capability knows names
    // another model. A phrase that labels a value ("with a reflux ratio
    // R = 2", "with 20 % excess air") is data, read elsewhere.
    void closing_qualifiers() {
        static constexpr std::array<std::string_view, 4> openers = {"by", "with", "using", "via"};
        static constexpr std::array<std::string_view, 9> closers = {"of", "for",  "in",   "at", "to",
                                                                    "on", "from", "into", "per"};
        static constexpr std::array<std::string_view, 9> plain = {"given",  "data",  "above",  "following", "same",
                                                                  "stated", "these", "values", "value"};
        const auto one_of = [](std::string_view word, std::span<const std::string_view> table) {
            return std::find(table.begin(), table.end(), word) != table.end();
        };
        const auto [start, end] = question_span(tokens_);
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Word || unit_text_[i] || !one_of(tokens_[i].lower, openers)) continue;
            std::size_t last = i + 1;
            while (last < tokens_.size() && tokens_[last].kind == TokenKind::Word && !unit_text_[last] &&
                   !one_of(tokens_[last].lower, closers))
                ++last;
            if (last == i + 1) continue;
            if (last < tokens_.size() && !one_of(tokens_[last].lower, closers) &&
                (tokens_[last].kind != TokenKind::Punct ||
                 std::string_view(".?!,;:").find(tokens_[last].text) == std::string_view::npos))
                continue;
            bool labels = false;
            for (std::size_t j = i + 1; j < last; ++j) labels = labels || assigned_symbol(j);
            if (labels) continue;
            const bool asked = i >= start && i < end;
            std::string phrase = tokens_[i].text;
            for (std::size_t j = i + 1; j < last; ++j) phrase += " " + tokens_[j].text;
            for (std::size_t j = i + 1; j < last; ++j) {
                const QuestionToken& token = tokens_[j];
                if (own_symbols_.contains(normalize_word(strings::without(token.lower, '\'')))) continue;
                // A compound proper name names one method whole:
                // "T-K-Wilson" is not Wilson, "Burke-Plummer" not Ergun.
                const bool capital = std::any_of(token.text.begin(), token.text.end(),
                                                 [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
                bool foreign = capital && token.text.find('-') != std::string::npos && !doc_writes(token.lower);
                // A compound that no capability writes ("a pump-around")
                // names a part of the equipment none of them has.
                if (!asked && token.text.find('-') != std::string::npos && !written_by_any(token.lower)) foreign = true;
                for (std::string_view piece : split(token.lower, '-')) {
                    const std::string w = normalize_word(strings::without(piece, '\''));
                    if (unicode::length(w) < 3 || is_stop_word(w) || own_symbols_.contains(w) || one_of(w, plain) ||
                        in_doc(w) || result_symbol_word(w))
                        continue;
                    if (asked || capital ||
                        !(index_.term_weights.contains(w) || is_common_word(w) || is_substance_word(w)))
                        foreign = true;
                }
                if (foreign) {
                    doubt("the question asks for the result '" + phrase + "', which this capability does not compute");
                    return;
                }
            }
        }
    }

    // "a PD controller", "PI control": a controller's modes are its
    // equations, so a mode this capability neither names nor offers as a
    // choice gives another loop's answer.
    void controller_modes() {
        static constexpr std::array<std::string_view, 5> modes = {"p", "pi", "pd", "pid", "i"};
        static constexpr std::array<std::string_view, 6> nouns = {"controller", "controllers", "control",
                                                                  "mode",       "action",      "only"};
        // "a three-term controller" is a PID one by the count of its terms.
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> by_terms = {
            {{"three-term", "PID"}, {"three-mode", "PID"}, {"two-term", "PI"}, {"two-mode", "PI"}}};
        for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            if (token.kind != TokenKind::Word || unit_text_[i] || assigned_symbol(i)) continue;
            const auto counted = std::find_if(by_terms.begin(), by_terms.end(),
                                              [&](const auto& t) { return t.first == token.lower; });
            if (counted != by_terms.end()) {
                const std::string mode = py::lower_text(counted->second);
                if (i + 1 < tokens_.size() && (tokens_[i + 1].lower == "controller" || tokens_[i + 1].lower == "control") &&
                    !in_doc(mode) && !question_set_.contains(mode)) {
                    doubt("the question names a " + token.text + " controller, which is a " +
                          std::string(counted->second) + " controller, and this capability does not compute one");
                    return;
                }
                continue;
            }
            if (!is_acronym(token.text) || std::find(modes.begin(), modes.end(), token.lower) == modes.end()) continue;
            std::size_t next = i + 1;
            if (tokens_[next].text == "-" && next + 1 < tokens_.size()) ++next;
            if (std::find(nouns.begin(), nouns.end(), tokens_[next].lower) == nouns.end()) continue;
            if (in_doc(token.lower)) continue;
            const bool offered = std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(), [&](const auto& in) {
                return std::any_of(in.choices.begin(), in.choices.end(),
                                   [&](const std::string& c) { return py::lower_text(c) == token.lower; });
            });
            if (offered) continue;
            doubt("the question names a " + token.text + " controller, which this capability does not compute");
            return;
        }
    }

    // A method is named anywhere in a question, often before the data
    // ("Peng-Robinson for Tc = ..."): a rare word of another capability's
    // name that this one does not mention, a named method or correlation
    // that no capability knows, or a reaction order this one is not.
    // "Redlich-Kwong" for the Soave-Redlich-Kwong capability: the tail of a
    // compound name, without its first name, names the older method the
    // first one modified.
    void shortened_names() {
        for (std::string_view word : split(procedure_.name, ' ')) {
            const std::vector<std::string_view> names = split(word, '-');
            if (names.size() < 3) continue;
            const std::string whole = py::lower_text(word);
            // "Soave Redlich-Kwong" names it too.
            if (question_set_.contains(normalize_word(py::lower_text(names.front())))) continue;
            std::string tail;
            for (std::size_t k = 1; k < names.size(); ++k) tail += (k > 1 ? "-" : "") + std::string(names[k]);
            tail = py::lower_text(tail);
            for (const QuestionToken& token : tokens_) {
                if (token.kind != TokenKind::Word || token.lower.find(tail) == std::string::npos ||
                    token.lower.find(whole) != std::string::npos)
                    continue;
                doubt("the question names '" + token.text + "', which is not " + std::string(word));
                return;
            }
        }
    }

    // A word that some capability's name writes with a capital past its
    // first word ("the Antoine equation", "Lee-Kesler"): a proper name.
    // "Pitzer correlation" for the Pitzer-Abbott correlation: the first
    // name of a pair alone, before a method word, may name another
    // correlation of that author, unless the question names this
    // capability's model by another word of its name ("virial").
    void first_name_alone() {
        static constexpr std::array<std::string_view, 5> method_words = {"correlation", "equation", "method", "model",
                                                                         "rule"};
        const std::vector<std::string> own = name_words(procedure_.name);
        for (std::string_view word : split(procedure_.name, ' ')) {
            while (!word.empty() && (word.front() == '(' || word.front() == ')')) word.remove_prefix(1);
            while (!word.empty() && (word.back() == '(' || word.back() == ')' || word.back() == ',')) word.remove_suffix(1);
            const std::vector<std::string_view> names = split(word, '-');
            if (names.size() != 2 || names[0].empty() || names[1].empty() ||
                std::isupper(static_cast<unsigned char>(names[0].front())) == 0 ||
                std::isupper(static_cast<unsigned char>(names[1].front())) == 0)
                continue;
            const std::string first = py::lower_text(names[0]);
            if (question_set_.contains(normalize_word(py::lower_text(names[1])))) continue;
            const bool model_named = std::any_of(own.begin(), own.end(), [&](const std::string& w) {
                const std::string n = normalize_word(w);
                return n != normalize_word(first) && distinctive(n) && question_set_.contains(n) &&
                    std::find(method_words.begin(), method_words.end(), n) == method_words.end();
            });
            if (model_named) continue;
            for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
                if (tokens_[i].lower != first ||
                    std::find(method_words.begin(), method_words.end(), tokens_[i + 1].lower) == method_words.end())
                    continue;
                doubt("the question names the " + tokens_[i].text + " " + tokens_[i + 1].lower +
                      ", which may be another than the " + std::string(word) + " " +
                      tokens_[i + 1].lower + " of this capability");
                return;
            }
        }
    }

    // "Raoult's law" for a capability of the modified Raoult's law: the
    // name without its qualifier is the plain law, another model.
    void unmodified_law() {
        const Tokens name = tokenize(procedure_.name);
        for (std::size_t k = 0; k + 1 < name.size(); ++k) {
            if (name[k].lower != "modified" || name[k + 1].kind != TokenKind::Word) continue;
            const std::string law = name[k + 1].lower;
            for (std::size_t i = 0; i < tokens_.size(); ++i) {
                if (tokens_[i].lower != law || (i > 0 && tokens_[i - 1].lower == "modified")) continue;
                doubt("the question names " + tokens_[i].text + " law without 'modified', the plain law, and this "
                      "capability computes the modified one");
                return;
            }
        }
    }

    // Whether the count word at i is followed by the word that follows it in
    // a capability's name ("two-product", "two product").
    bool count_names_method(std::size_t i, std::string_view count) const {
        std::vector<std::string> after;
        for (std::string_view bit : split(tokens_[i].lower, '-')) after.push_back(normalize_word(bit));
        if (after.size() < 2 && i + 1 < tokens_.size() && tokens_[i + 1].kind == TokenKind::Word)
            after.push_back(normalize_word(tokens_[i + 1].lower));
        for (const pack::Procedure& procedure : package_.procedures) {
            std::vector<std::string> name;
            for (std::string_view word : split(py::lower_text(procedure.name), ' '))
                for (std::string_view bit : split(word, '-')) name.push_back(normalize_word(bit));
            for (std::size_t k = 0; k + 1 < name.size(); ++k)
                if (name[k] == count && (after.size() < 2 || after[1] == name[k + 1])) return true;
        }
        return false;
    }

    // Whether the things named after the count at i ("feeds") are the items
    // of a stated list, one each of them ("one row per feed stream"), and
    // the list holds that many.
    bool counts_stated_items(std::size_t i, int count) const {
        // Only after a word of the capability's own name ("blending two
        // feeds"), which says what the count is of: a count opening the
        // question may name a case the capability does not read.
        if (i == 0 || tokens_[i - 1].kind != TokenKind::Word) return false;
        {
            WordSet name;
            insert_words(name, procedure_.name);
            if (!name.contains(normalize_word(tokens_[i - 1].lower))) return false;
        }
        // The plural that names the things counted, right after the count or
        // after one word that says which ("two feed streams").
        std::string things;
        for (std::size_t k = i + 1; k < tokens_.size() && k <= i + 2 && tokens_[k].kind == TokenKind::Word; ++k)
            if (normalize_word(tokens_[k].lower) != tokens_[k].lower) {
                things = normalize_word(tokens_[k].lower);
                break;
            }
        if (things.empty()) return false;
        for (const pack::InputSpec& input : procedure_.inputs) {
            const auto value = values_.find(input.symbol);
            if (value == values_.end() || unsure_.contains(input.symbol)) continue;
            const auto* list = std::get_if<engine::InputValue::Json>(&value->second.value);
            if (!list || !list->value.is_array() || static_cast<int>(list->value.size()) != count) continue;
            // The items the meaning gives one each of: the words after "per".
            const Tokens meaning = tokenize(input.meaning);
            for (std::size_t m = 0; m + 1 < meaning.size(); ++m) {
                if (meaning[m].lower != "per") continue;
                for (std::size_t n = m + 1; n < meaning.size() && n <= m + 2 && meaning[n].kind == TokenKind::Word; ++n)
                    if (normalize_word(meaning[n].lower) == things) return true;
            }
        }
        return false;
    }

    bool proper_name_word(std::string_view word) const {
        for (const pack::Procedure& procedure : package_.procedures) {
            bool first = true;
            for (std::string_view part : split(procedure.name, ' ')) {
                for (std::string_view piece : split(part, '-')) {
                    const bool capital = !piece.empty() && std::isupper(static_cast<unsigned char>(piece.front())) != 0;
                    if (!first && capital && normalize_word(py::lower_text(piece)) == word) return true;
                    first = false;
                }
            }
        }
        return false;
    }

    // Whether the result's meaning is the primary result's with another
    // species formula in its place, and nothing else changed.
    bool primary_of_other_species(const pack::OutputSpec& output) const {
        for (const pack::OutputSpec& primary : procedure_.outputs) {
            if (primary.symbol != procedure_.primary || &primary == &output) continue;
            const Tokens a = tokenize(output.meaning);
            const Tokens b = tokenize(primary.meaning);
            if (a.size() != b.size()) return false;
            bool species = false;
            for (std::size_t k = 0; k < a.size(); ++k) {
                if (a[k].text == b[k].text) continue;
                if (!formula_shaped(a[k].text) || !formula_shaped(b[k].text)) return false;
                species = true;
            }
            return species;
        }
        return false;
    }

    // Whether the asked clause writes a species formula ("N2") that is
    // neither in the result's meaning nor a value read (the fuel "CH4").
    bool asks_other_formula(const pack::OutputSpec& output) const {
        const auto [start, end] = question_span(asked_tokens_);
        for (std::size_t i = start; i < end && i < asked_tokens_.size(); ++i) {
            const QuestionToken& token = asked_tokens_[i];
            if (token.kind != TokenKind::Word || !formula_shaped(token.text) ||
                meaning_writes_formula(output, token.text))
                continue;
            const bool read = std::any_of(values_.begin(), values_.end(), [&](const auto& value) {
                const auto* text = std::get_if<engine::InputValue::Str>(&value.second.value);
                return text && text->value == token.text;
            });
            if (!read) return true;
        }
        return false;
    }

    // Whether the result's meaning writes the formula exactly ("O2"). Counts
    // make it a formula: "C" alone may be a coefficient's symbol.
    static bool meaning_writes_formula(const pack::OutputSpec& output, std::string_view written) {
        if (!formula_shaped(written) ||
            std::none_of(written.begin(), written.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
            return false;
        const Tokens meaning = tokenize(output.meaning);
        return std::any_of(meaning.begin(), meaning.end(), [&](const QuestionToken& t) {
            return t.kind == TokenKind::Word && t.text == written;
        });
    }

    // Whether a word is spelled out in one of the capability's result
    // symbols ("mass" in AFR_mass): the capability says it of that result.
    bool result_symbol_word(std::string_view word) const {
        for (const pack::OutputSpec& output : procedure_.outputs)
            for (std::string_view piece : split(output.symbol, '_'))
                if (unicode::length(piece) >= 3 && normalize_word(py::lower_text(piece)) == word) return true;
        return false;
    }

    void named_methods() {
        const std::size_t doubts = reading_.doubt.size();
        shortened_names();
        if (reading_.doubt.size() == doubts) first_name_alone();
        if (reading_.doubt.size() == doubts) unmodified_law();
        if (reading_.doubt.size() > doubts) return;
        // Capabilities of one field tell each other apart by their names'
        // words; another field's name words are data here ("air").
        const auto topic_field = [](std::string_view topic) { return topic.substr(0, topic.find(" / ")); };
        const std::string_view own_field = topic_field(index_.docs[*doc_].topic);
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            if (token.kind != TokenKind::Word || unit_text_[i] || assigned_symbol(i) || restates_zero_solute(i))
                continue;
            for (std::string_view piece : split(token.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (is_stop_word(w) || unicode::length(w) < 3 || own_symbols_.contains(w)) continue;
                if (!distinctive(w) || in_doc(w) || result_symbol_word(w) || spells_own_controller(w)) continue;
                if (is_acronym(token.text) && name_initials(w)) continue;
                // "two feeds", "three streams": a count names the method
                // whose name it stands in ("Two-product separator") only
                // with the word that follows it there; before other things
                // it counts them, when a stated list holds that many of them.
                if (count_in_words(w) && !count_names_method(i, w) && counts_stated_items(i, *count_in_words(w)))
                    continue;
                // A word of at most two names names a method or a kind of
                // its own ("Peng-Robinson", "hyperbolic"); a word of more
                // names is the field's common stock ("reaction").
                std::size_t names = 0;
                bool mate = false;
                for (std::size_t d = 0; d < index_.name_words.size(); ++d) {
                    const std::vector<std::string>& name = index_.name_words[d].words;
                    if (!std::binary_search(name.begin(), name.end(), w)) continue;
                    ++names;
                    if (d != *doc_ && topic_field(index_.docs[d].topic) == own_field) mate = true;
                }
                // A proper name ("Peng-Robinson K-values", "Raoult's law")
                // names a method whatever field its capability is in.
                // At the start of a sentence a capital says nothing, unless
                // a capability's name writes the word with one too.
                const bool proper = std::isupper(static_cast<unsigned char>(token.text.front())) != 0 &&
                    (!sentence_start(i) || proper_name_word(w));
                if ((mate && names <= 2) || (proper && names > 0)) {
                    doubt("the question names '" + (proper ? token.text : w) +
                          "', which this capability does not mention");
                    return;
                }
            }
        }
        static constexpr std::array<std::string_view, 16> method_words = {"method",   "methods",  "correlation",
                                                                          "rule",     "rules",    "equation",
                                                                          "tuning",   "settings", "technique",
                                                                          "law",      "formula",  "approach",
                                                                          "chart",    "model",    "scheme",
                                                                          "criterion"};
        for (std::size_t i = 1; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Word ||
                std::find(method_words.begin(), method_words.end(), tokens_[i].lower) == method_words.end())
                continue;
            // The name stands right before the method word ("the Gilliland
            // correlation", "Cohen-Coon settings"), or one word earlier
            // ("Cohen-Coon PID tuning").
            for (std::size_t back = 1; back <= 2 && back <= i; ++back) {
                const QuestionToken& name = tokens_[i - back];
                if (name.kind != TokenKind::Word || unit_text_[i - back] || is_stop_word(name.lower)) break;
                // "Truncated virial equation": the capability's own assumption
                // said of the method it computes by, no other method.
                if (restates_assumption(i - back)) continue;
                const bool proper = std::isupper(static_cast<unsigned char>(name.text.front())) != 0 ||
                    name.text.find('-') != std::string::npos;
                if (!proper) continue;
                for (std::string_view piece : split(name.lower, '-')) {
                    const std::string w = normalize_word(strings::without(piece, '\''));
                    if (w.empty() || is_stop_word(w)) continue;
                    if (!index_.term_weights.contains(w)) {
                        doubt("the question names the method '" + name.text + "', which no capability computes");
                        return;
                    }
                }
            }
        }
        reaction_order();
        unknown_kind_words();
    }

    // A word that no capability knows, in a question whose data and asked
    // result are otherwise read ("Saturated liquid volume by COSTALD: ...",
    // "Tank with a first-order decay of the solute: ..."), may name a method,
    // a model or a condition that no capability computes: the answer would
    // be another model's. Words of the asked clause have checks of their
    // own, and values and units are data.
    void unknown_words() {
        const auto [start, end] = question_span(tokens_);
        // "heated" of a capability named for its heat or heating is its own
        // word in another form.
        WordSet own;
        insert_words(own, procedure_.name);
        // "A diffusing through stagnant B" of a capability named for its
        // diffusion says the same in a verb.
        const auto own_verb = [&](const std::string& w) {
            return (w.size() > 4 && w.ends_with("ed") &&
                    (own.contains(w.substr(0, w.size() - 2)) || own.contains(w.substr(0, w.size() - 2) + "ing"))) ||
                (w.size() > 6 && w.ends_with("ing") && own.contains(w.substr(0, w.size() - 3) + "ion"));
        };
        // "declines exponentially" of a capability named for its exponential
        // decline says its own word as an adverb.
        const auto own_adverb = [&](const std::string& w) {
            return w.size() > 6 && w.ends_with("ly") &&
                (own.contains(w.substr(0, w.size() - 2)) ||
                 (w.ends_with("ically") && own.contains(w.substr(0, w.size() - 4))));
        };
        // "starting at 20 °C": a word that tells one of the inputs is read.
        WordSet labelled;
        for (const pack::InputSpec& input : procedure_.inputs)
            for (const std::string& word : input_label_words(input)) labelled.insert(word);
        bool heading = true;
        for (std::size_t i = start; i < end && i < tokens_.size(); ++i)
            if (tokens_[i].text == "?" || is_question_word(tokens_[i].lower)) heading = false;
        // "A pump draws water from a sump", "takes liquid at 1 bar and
        // delivers it at 4 bar", "moves water": in a question about a pump
        // these tell how the liquid goes through it and where from, and
        // name no model.
        const bool pumped = std::any_of(tokens_.begin(), tokens_.end(), [](const QuestionToken& t) {
            return t.kind == TokenKind::Word && normalize_word(t.lower) == "pump";
        });
        static constexpr std::array<std::string_view, 14> pump_telling = {
            "draw",  "drawing", "take",  "taking",  "deliver", "delivering", "move", "raise",
            "raising", "lift", "lifting", "sump", "vessel", "drum"};
        // Diffusion through a stagnant gas is how a liquid evaporates up a
        // tube into still air: "Evaporation through stagnant air", "Stefan
        // tube" say the capability's own setting.
        const auto stagnant_setting = [&](std::size_t i, const std::string& w) {
            if (!own.contains("stagnant")) return false;
            if (w == "evaporation") return true;
            return w == "tube" && i > 0 && (tokens_[i - 1].lower == "stefan" || tokens_[i - 1].lower == "evaporation");
        };
        // A digital controller is a discrete one: "Digital PID", "Digital PI
        // controller" say the same model in other words. Said of anything
        // else ("digital filter") it is no word of it.
        const auto own_other_word = [&](std::size_t i, const std::string& w) {
            if (w != "digital" || !own.contains("discrete") || i + 1 >= tokens_.size()) return false;
            const std::string next = normalize_word(tokens_[i + 1].lower);
            return next == "pi" || own.contains(next);
        };
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            // The asked clause has checks of its own, but a name in a
            // heading that asks nothing in words ("Activity coefficients,
            // Margules:") is no word of a result.
            const bool proper = heading && std::isupper(static_cast<unsigned char>(token.text.front())) != 0 &&
                !is_acronym(token.text) && !sentence_start(i);
            if (token.kind != TokenKind::Word || unit_text_[i] || assigned_symbol(i) ||
                (i >= start && i < end && !proper))
                continue;
            if (i > 0 && (tokens_[i - 1].text == "=" || tokens_[i - 1].text == ":") && i + 1 < tokens_.size() &&
                tokens_[i + 1].text != ":")
                continue;
            if (own_symbols_.contains(normalize_word(token.lower)) || is_question_word(token.lower) ||
                is_choice_word(token.lower) || plant_name(i) || tag_letters(i) || counts_read_.contains(i) ||
                feed_phase_at_.contains(i) ||
                dimension_of_placed(i) || in_rate_law(i) || chosen_unit_at_.contains(i) || labelled_noun(i) ||
                shares_of_a_.contains(i) ||
                (i > 0 && marks_worth(i - 1)) ||
                std::find(reading_.taken_back.begin(), reading_.taken_back.end(), i) != reading_.taken_back.end())
                continue;
            for (std::string_view piece : split(token.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                if (w.size() < 3 || is_stop_word(w) || index_.term_weights.contains(w) || is_common_word(w) ||
                    is_substance_word(w) || is_choice_word(w) || (pumped && std::find(pump_telling.begin(), pump_telling.end(), w) != pump_telling.end()) || stagnant_setting(i, w) || own_other_word(i, w) || own_verb(w) || own_adverb(w) || labelled.contains(w) ||
                    restates_assumption(i) || applies_placed_value(i) || both_of_placed_pair(i) ||
                    std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    continue;
                // "Peng-Robinson EOS": the initials of words the capability's
                // name writes in a row ("equation of state") are its own.
                if (is_acronym(token.text) && name_initials(w)) continue;
                doubt("the question says '" + token.text + "', which no capability reads");
                return;
            }
        }
    }

    // "fuel and air both entering at 300 K" for the temperature of the fuel
    // and air entering: "both" before a placed value whose input's meaning
    // joins two things by "and" says the value is of each of them.
    bool both_of_placed_pair(std::size_t i) const {
        if (tokens_[i].lower != "both") return false;
        for (std::size_t k = i + 1; k < tokens_.size() && k <= i + 5; ++k) {
            if (tokens_[k].kind == TokenKind::Punct && tokens_[k].text != "=") return false;
            for (const PlacedValue& placed : placed_) {
                if (placed.position != k || unsure_.contains(placed.symbol)) continue;
                const pack::InputSpec* input = input_of(placed.symbol);
                if (!input) return false;
                const Tokens meaning = tokenize(input->meaning);
                for (std::size_t m = 1; m + 1 < meaning.size(); ++m)
                    if (meaning[m].lower == "and" && meaning[m - 1].kind == TokenKind::Word &&
                        meaning[m + 1].kind == TokenKind::Word && !is_stop_word(meaning[m - 1].lower) &&
                        !is_stop_word(meaning[m + 1].lower))
                        return true;
                return false;
            }
        }
        return false;
    }

    // "driven at w = 0.1 rad/s", "stepped by 5", "driven by a sinusoid at w =
    // 0.1 rad/s": a participle with "at" or "by" before a value the reader
    // placed tells how that value is applied; it names no model. A verb
    // without a placed value after it ("the last stage is bypassed", "is
    // bypassed by 20 %") may change the model and is still doubted.
    bool applies_placed_value(std::size_t i) const {
        const std::string& word = tokens_[i].lower;
        if (word.size() <= 4 || word.find('-') != std::string::npos || (!word.ends_with("ed") && !word.ends_with("en")))
            return false;
        if (i + 1 >= tokens_.size() || (tokens_[i + 1].lower != "at" && tokens_[i + 1].lower != "by")) return false;
        for (std::size_t k = i + 2; k < tokens_.size() && k <= i + 7; ++k) {
            if (tokens_[k].kind == TokenKind::Punct && tokens_[k].text != "=") return false;
            if (std::any_of(placed_.begin(), placed_.end(), [&](const PlacedValue& p) { return p.position == k; }))
                return true;
        }
        return false;
    }

    // "bed 2 m deep": the adjective right after a placed length names the
    // dimension its input is, and so is read with the value.
    bool dimension_of_placed(std::size_t i) const {
        for (const PlacedValue& placed : placed_) {
            const std::optional<UnitReading> unit = read_unit_text(tokens_, placed.position);
            if (!unit || placed.position + 1 + unit->count != i) continue;
            const pack::InputSpec* input = input_of(placed.symbol);
            if (input && input->kind == "length" && names_dimension_of(tokens_[i].lower, input->meaning)) return true;
        }
        return false;
    }

    // A word that no capability knows, right before a word of this one's
    // name ("horizontal well", "Adiabatic flash", "MDH analysis"), names a
    // kind of it that this capability is not; a unit stated for the data
    // before the question ("with cp in cal/(mol K)") is not read either.
    void unknown_kind_words() {
        WordSet name;
        insert_words(name, procedure_.name);
        const auto [start, end] = question_span(tokens_);
        for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
            const QuestionToken& token = tokens_[i];
            if (token.kind != TokenKind::Word || unit_text_[i] || assigned_symbol(i)) continue;
            // "T in K" of a polynomial read in kelvin says what it takes.
            if (polynomial_kelvin_at_.contains(i) || time_unit_said_at_.contains(i)) continue;
            if (token.lower == "in" && i < start && tokens_[i + 1].kind == TokenKind::Word) {
                // "second order in A": the species whose concentration the
                // rate goes with, not the ampere. A is the species whose
                // rate every reaction capability integrates.
                if (i > 0 && tokens_[i - 1].lower.ends_with("order") && tokens_[i + 1].text == "A") continue;
                // "P in mmHg, T in degC": the units the read choice holds.
                const std::optional<UnitReading> stated = read_unit_text(tokens_, i);
                if (stated && unit_of_chosen_pair(stated->unit)) continue;
                if (read_unit_text(tokens_, i) || unit_word_after(i)) {
                    doubt("the unit stated after 'in' is not read");
                    return;
                }
                continue;
            }
            // The clause's own words are checked against the asked result.
            // Nor is a value written after "=" ("name = tall column").
            if ((i >= start && i < end) || is_stop_word(token.lower) || plant_name(i) || tag_letters(i) ||
                own_symbols_.contains(normalize_word(token.lower)) || counts_read_.contains(i) ||
                (i > 0 && (tokens_[i - 1].text == "=" || tokens_[i - 1].text == ":")))
                continue;
            const QuestionToken& next = tokens_[i + 1];
            if (next.kind != TokenKind::Word || unit_text_[i + 1] ||
                !name.contains(normalize_word(strings::without(next.lower, '\''))))
                continue;
            bool unknown = true;
            // "benzene-toluene column", "a liquid reacting first order":
            // words of substances or of their state, each of them, say what
            // the unit holds, not a kind of it.
            bool substances = true;
            for (std::string_view piece : split(token.lower, '-')) {
                const std::string w = normalize_word(strings::without(piece, '\''));
                // "Assuming B is stagnant" names no kind of B, and a digital
                // controller is a discrete one. Other plain words before the
                // name ("current decline", "Exothermic CSTR") may still
                // tell a case or a kind.
                if (w.empty() || index_.term_weights.contains(w) || name.contains(w) || restates_assumption(i) ||
                    w == "assuming" || (w == "digital" && name.contains("discrete")))
                    unknown = false;
                if (!is_substance_word(w)) substances = false;
            }
            if (unknown && !substances) {
                doubt("the question says '" + token.text + "', which no capability reads");
                return;
            }
        }
    }

    // "second-order", "first order": the order of the reaction, against the
    // order of this capability's rate constants or name.
    void reaction_order() {
        static constexpr std::array<std::string_view, 7> ordinals = {"zero",  "zeroth", "first", "second",
                                                                     "third", "nth",    "half"};
        std::vector<std::string> own;
        for (const pack::InputSpec& input : procedure_.inputs)
            for (std::string_view ordinal : ordinals)
                if (input.kind.starts_with(std::string(ordinal) + "_order")) own.emplace_back(ordinal);
        const std::vector<std::string> name = name_words(procedure_.name);
        for (std::size_t k = 0; k + 1 < name.size(); ++k)
            if (name[k + 1] == "order" && std::find(ordinals.begin(), ordinals.end(), name[k]) != ordinals.end())
                own.push_back(name[k]);
        // A capability named by what it computes ("Process gain and time
        // constant from step-test data") keeps its model's order in its key.
        for (std::string_view ordinal : ordinals)
            if (procedure_.key.find("_" + std::string(ordinal) + "_order") != std::string::npos)
                own.emplace_back(ordinal);
        if (own.empty()) return;
        if (rate_law_order(own)) return;
        for (std::size_t k = 0; k + 1 < question_list_.size(); ++k) {
            if (question_list_[k + 1] != "order" ||
                std::find(ordinals.begin(), ordinals.end(), question_list_[k]) == ordinals.end())
                continue;
            if (std::find(own.begin(), own.end(), question_list_[k]) == own.end()) {
                doubt("the question says '" + question_list_[k] + " order', which this capability is not");
                return;
            }
        }
    }

    // "-rA = k CA", "rate = k CA CB": a rate written as k times
    // concentrations is of the order their powers add up to, and a
    // concentration of another species than A makes it a rate this
    // capability, which integrates a rate in A alone, does not compute. The
    // powers may be written "CA^2" or "CA²", k may stand glued to the
    // first one ("kCA"), and a plain "C" after k is the one reactant's
    // ("rate = k C^2"). A rate that is k alone ("-rA = k") is of zero order.
    template <std::size_t N>
    bool written_rate_law(const std::array<std::pair<std::string_view, double>, N>& exponents,
                          const std::vector<std::string>& own) {
        // "rA", "r_A", "r", "rate": the rate a law is written for.
        const auto rate_word = [](std::string_view lower) {
            return lower == "r" || lower == "ra" || lower == "r_a" || lower == "rate";
        };
        const std::size_t n = tokens_.size();
        for (std::size_t i = 0; i + 1 < n; ++i) {
            double order = 0.0;
            std::size_t terms = 0;
            bool whole = true;
            std::string other;
            const auto factor = [&](std::string_view text, bool first) {
                double power = 1.0;
                const std::string c = rate_factor(text, power, first);
                if (c.empty()) return false;
                if (c.back() != 'A' && other.empty()) other = c;
                order += power;
                ++terms;
                return true;
            };
            const std::size_t end = rate_law_end(i);
            if (end == 0) continue;
            if (tokens_[i + 1].text != "k") factor(std::string_view(tokens_[i + 1].text).substr(1), false);
            for (std::size_t j = i + 1; j < end; ++j) {
                if (tokens_[j].text == "^") {
                    order += tokens_[j + 1].number - 1.0;
                    ++j;
                } else if (j > i + 1 && tokens_[j].text != "*") {
                    factor(tokens_[j].text, terms == 0);
                }
            }
            // k alone ends the law: the end of a clause, not a bracket or
            // another factor the reader does not know.
            if (end < n && !(tokens_[end].kind == TokenKind::Punct &&
                             (tokens_[end].text == "." || tokens_[end].text == "," || tokens_[end].text == ";" ||
                              tokens_[end].text == ":" || tokens_[end].text == ")")))
                whole = false;
            if (terms == 0) {
                // "-rA = k": only a rate on the left says it is a law.
                if (!whole || i == 0 || !rate_word(tokens_[i - 1].lower)) continue;
            }
            if (!other.empty()) {
                doubt("the question writes the rate with " + other +
                      ", and this capability integrates a rate in A alone");
                return true;
            }
            const bool same = std::any_of(own.begin(), own.end(), [&](const std::string& ordinal) {
                return std::any_of(exponents.begin(), exponents.end(),
                                   [&](const auto& e) { return e.first == ordinal && e.second == order; });
            });
            if (!same) {
                std::string said = "of order " + num::float_repr(order);
                for (const auto& [ordinal, exponent] : exponents)
                    if (exponent == order) said = "of the " + std::string(ordinal) + " order";
                doubt("the question writes a rate law " + said + ", which is not the order of this capability");
                return true;
            }
        }
        return false;
    }

    // The concentration a factor of a written rate law names ("CA", "C_A",
    // "C" right after k), with a power in superscript split off; "" for
    // none.
    static std::string rate_factor(std::string_view text, double& power, bool first) {
        power = 1.0;
        for (const auto& [mark, value] : {std::pair<std::string_view, double>{"\u00B2", 2.0}, {"\u00B3", 3.0}})
            if (text.ends_with(mark)) {
                text.remove_suffix(mark.size());
                power = value;
            }
        std::string_view letter;
        if (text.size() == 3 && text[0] == 'C' && text[1] == '_') letter = text.substr(2);
        else if (text.size() == 2 && text[0] == 'C') letter = text.substr(1);
        else if (first && text == "C") return "CA";
        if (letter.empty() || std::isupper(static_cast<unsigned char>(letter[0])) == 0) return "";
        return "C" + std::string(letter);
    }

    // Where a rate law written after the "=" at `at` ends ("= k CA^2",
    // "= kCA²", "= k*C_A*C_B", "= k"): the token after its last factor, or
    // 0 when no law starts there.
    std::size_t rate_law_end(std::size_t at) const {
        const std::size_t n = tokens_.size();
        if (at + 1 >= n || tokens_[at].text != "=" || tokens_[at + 1].kind != TokenKind::Word ||
            !tokens_[at + 1].text.starts_with("k"))
            return 0;
        double power = 1.0;
        bool first = true;
        if (tokens_[at + 1].text != "k") {
            if (rate_factor(std::string_view(tokens_[at + 1].text).substr(1), power, false).empty()) return 0;
            first = false;
        }
        std::size_t j = at + 2;
        const auto powered = [&] {
            if (j + 1 < n && tokens_[j].text == "^" && tokens_[j + 1].kind == TokenKind::Number) j += 2;
        };
        powered();
        while (j < n) {
            if (tokens_[j].text == "*") {
                ++j;
                continue;
            }
            if (tokens_[j].kind != TokenKind::Word || rate_factor(tokens_[j].text, power, first).empty()) break;
            first = false;
            ++j;
            powered();
        }
        // A trailing "*" belongs to no factor.
        while (j > at + 2 && tokens_[j - 1].text == "*") --j;
        return j;
    }

    // Whether token `i` is a factor of a rate law written in the question:
    // the law is read as a whole, its factors are no unknown words.
    bool in_rate_law(std::size_t i) const {
        for (std::size_t at = i; at-- > 0 && at + 12 > i;)
            if (tokens_[at].text == "=") return rate_law_end(at) > i;
        return false;
    }

    // A rate law written out ("-rA = k CA^0.5") or an order said of another
    // species ("first order in the product B") is another rate than the
    // one this capability integrates.
    bool rate_law_order(const std::vector<std::string>& own) {
        static constexpr std::array<std::pair<std::string_view, double>, 5> exponents = {
            {{"zero", 0.0}, {"zeroth", 0.0}, {"first", 1.0}, {"second", 2.0}, {"third", 3.0}}};
        for (std::size_t i = 1; i + 1 < tokens_.size(); ++i) {
            if (tokens_[i].text != "^" || tokens_[i + 1].kind != TokenKind::Number) continue;
            const QuestionToken& base = tokens_[i - 1];
            // A concentration: "CA", "C_A".
            if (base.kind != TokenKind::Word || base.text.size() < 2 || base.text.front() != 'C' ||
                !std::isupper(static_cast<unsigned char>(base.text.back())))
                continue;
            const double n = tokens_[i + 1].number;
            const bool same = std::any_of(own.begin(), own.end(), [&](const std::string& ordinal) {
                return std::any_of(exponents.begin(), exponents.end(),
                                   [&](const auto& e) { return e.first == ordinal && e.second == n; });
            });
            if (!same) {
                doubt("the question states the rate as " + base.text + "^" + tokens_[i + 1].text +
                      ", which is not the order of this capability");
                return true;
            }
        }
        if (written_rate_law(exponents, own)) return true;
        for (std::size_t i = 0; i + 3 < tokens_.size(); ++i) {
            if (tokens_[i].lower != "order" || tokens_[i + 1].lower != "in") continue;
            std::size_t k = i + 2;
            while (k < tokens_.size() &&
                   (tokens_[k].lower == "the" || tokens_[k].lower == "product" || tokens_[k].lower == "species" ||
                    tokens_[k].lower == "reactant"))
                ++k;
            if (k >= tokens_.size() || !is_species_letter(tokens_[k].text) || tokens_[k].text == "A") continue;
            doubt("the question says 'order in " + tokens_[k].text +
                  "', which is not the rate in A this capability "
                  "integrates");
            return true;
        }
        // "X = 0.9, X is of B": a stated value said to be of another species
        // than the A its input's meaning names.
        for (std::size_t i = 0; i + 3 < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Word || tokens_[i + 1].lower != "is" || tokens_[i + 2].lower != "of" ||
                !is_species_letter(tokens_[i + 3].text) || tokens_[i + 3].text == "A")
                continue;
            const pack::InputSpec* input = input_of(tokens_[i].text);
            if (!input || !values_.contains(input->symbol) ||
                (" " + input->meaning + " ").find(" of A ") == std::string::npos)
                continue;
            leave_empty(input->symbol);
            doubt("the question says '" + input->symbol + " is of " + tokens_[i + 3].text + "', while " + input->symbol +
                  " is the " + input->meaning);
            return true;
        }
        return false;
    }

    // "Plug-flow reactor" says the "PFR" of the capability's name: an
    // abbreviation the name writes in capitals is said by the words whose
    // initials spell it, in a row.
    bool spelled_out(const std::string& word) const {
        if (word.size() < 3) return false;
        const Tokens name = tokenize(procedure_.name);
        const bool abbreviation = std::any_of(name.begin(), name.end(), [&](const QuestionToken& t) {
            return t.kind == TokenKind::Word && t.lower == word &&
                std::all_of(t.text.begin(), t.text.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
        });
        if (!abbreviation) return false;
        std::string initials;
        for (const QuestionToken& token : tokens_) {
            if (token.kind != TokenKind::Word) continue;
            for (const std::string& piece : hyphen_pieces(token.lower))
                if (!piece.empty()) initials += piece.front();
        }
        // Each initial stands for a word: the abbreviation must start at one.
        return initials.find(word) != std::string::npos;
    }

    // "declines exponentially" says the "exponential" of the name: the adverb
    // of a telling adjective names the same kind of behaviour.
    bool said_as_adverb(const std::string& word) const {
        if (!word.ends_with("al") && !word.ends_with("ic")) return false;
        const std::string adverb = word.ends_with("ic") ? word + "ally" : word + "ly";
        return question_set_.contains(adverb);
    }

    // "SRK" says the "Soave-Redlich-Kwong" of the capability's name: a word
    // the question writes in capitals whose letters are the initials of
    // consecutive words of the name, one of them the telling word.
    bool abbreviated(const std::string& word) const {
        const std::vector<std::string> pieces = name_pieces();
        for (const QuestionToken& token : tokens_) {
            const std::string& text = token.text;
            if (token.kind != TokenKind::Word || text.size() < 2 ||
                !std::all_of(text.begin(), text.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); }))
                continue;
            for (std::size_t start : runs_spelling(token.lower, pieces))
                for (std::size_t k = 0; k < text.size(); ++k)
                    if (normalize_word(pieces[start + k]) == word) return true;
        }
        return false;
    }

    // "F = 100 mol/s, zF = 0.4, xD = 0.95, xB = 0.05": values written under
    // symbols of this capability that the sibling has in no case tell the
    // two apart as well as a word of the name would, once they are most of
    // its inputs.
    bool named_by_own_symbols(const pack::Procedure& sibling) const {
        std::set<std::string> named;
        for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
            const QuestionToken& name = tokens_[i];
            if (name.kind != TokenKind::Word) continue;
            const QuestionToken& next = tokens_[i + 1];
            if (next.text != "=" && next.text != ":" && next.kind != TokenKind::Number) continue;
            const bool own = std::any_of(procedure_.inputs.begin(), procedure_.inputs.end(),
                                         [&](const pack::InputSpec& input) { return input.symbol == name.text; });
            const bool theirs = std::any_of(sibling.inputs.begin(), sibling.inputs.end(),
                                            [&](const pack::InputSpec& input) {
                                                return py::lower_text(input.symbol) == name.lower;
                                            });
            if (own && !theirs) named.insert(name.text);
        }
        return named.size() * 2 > procedure_.inputs.size();
    }

    // "N = 5, A = 1.4, ... y_out?": a value placed under a symbol only
    // this capability takes (the absorption factor), where none of the
    // sibling's own symbols (its stripping factor, in any case) is written
    // and no word of its name is said, leaves the sibling short of an input
    // the question would have given it.
    bool told_by_own_symbol(const pack::Procedure& sibling) const {
        const auto written = [&](const std::string& symbol) {
            const std::string lower = py::lower_text(symbol);
            return std::any_of(tokens_.begin(), tokens_.end(),
                               [&](const QuestionToken& t) { return t.kind == TokenKind::Word && t.lower == lower; });
        };
        const auto takes = [](const pack::Procedure& p, const std::string& symbol) {
            return std::any_of(p.inputs.begin(), p.inputs.end(),
                               [&](const pack::InputSpec& input) { return input.symbol == symbol; });
        };
        const WordSet own_name = content_word_set(procedure_.name);
        for (const std::string& word : content_word_set(sibling.name))
            if (!own_name.contains(word) && question_set_.contains(word)) return false;
        bool theirs_missing = false;
        for (const pack::InputSpec& input : sibling.inputs) {
            if (takes(procedure_, input.symbol)) continue;
            if (written(input.symbol) || input.type != "number") return false;
            theirs_missing = theirs_missing || input.required;
        }
        if (!theirs_missing) return false;
        for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Word || tokens_[i + 1].text != "=") continue;
            const std::string& symbol = tokens_[i].text;
            if (!takes(procedure_, symbol) || takes(sibling, symbol) || !values_.contains(symbol)) continue;
            // A single factor only: lists of compositions (liquid x against
            // vapour y) are told by the words of the question, not the letter.
            const auto own = std::find_if(procedure_.inputs.begin(), procedure_.inputs.end(),
                                          [&](const pack::InputSpec& input) { return input.symbol == symbol; });
            if (own->type == "number") return true;
        }
        return false;
    }

    void sibling_capabilities() {
        std::vector<std::string> keys;
        const auto collect = [&](const InputSignature& signature) {
            auto it = index_.signatures.find(signature);
            if (it == index_.signatures.end()) return;
            for (const std::string& key : it->second)
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        };
        collect(capability_inputs(procedure_.inputs, true));
        InputSignature full = capability_inputs(procedure_.inputs, false);
        full.push_back({"*", "all"});
        collect(full);
        if (keys.size() <= 1) return;
        const WordSet own = content_word_set(procedure_.name);
        std::size_t looked = 0;
        for (const std::string& key : keys) {
            if (key == procedure_.key) continue;
            if (looked++ == max_siblings) break;
            const pack::Procedure* sibling = pack::find(package_.procedures, key);
            if (!sibling) continue;
            if (named_by_own_symbols(*sibling) || told_by_own_symbol(*sibling)) continue;
            const WordSet theirs = content_word_set(sibling->name);
            std::vector<std::string> telling;
            for (const std::string& word : own)
                if (!theirs.contains(word)) telling.push_back(word);
            if (telling.empty()) continue;
            std::sort(telling.begin(), telling.end());
            if (std::any_of(telling.begin(), telling.end(), [&](const std::string& w) {
                    return question_set_.contains(w) || w == said_by_value_ || spelled_out(w) || abbreviated(w) ||
                        said_as_adverb(w);
                }))
                continue;
            doubt("the question does not say '" + telling.front() + "', which tells this capability from " +
                  sibling->name);
            return;
        }
    }

    const pack::Package& package_;
    const ReaderIndex& index_;
    const pack::Procedure& procedure_;
    std::span<const QuestionToken> tokens_;
    std::vector<bool> used_;
    std::vector<bool> unit_text_;
    // The unit the result is asked in: the position of "in" and the unit.
    std::optional<std::pair<std::size_t, UnitReading>> asked_unit_;
    Tokens asked_tokens_;
    ValueMap values_;
    Reading reading_;
    float threshold_ = 0.0f;
    std::vector<std::string> question_list_;
    WordSet question_set_;
    std::optional<std::size_t> doc_;
    // The capability's own input and output symbols that are written as
    // symbols, lower-cased and normalised: a question may write any of them
    // without them being foreign.
    WordSet own_symbols_;
    // Pairs of adjacent words of the capability's own stated assumptions
    // ("pulse tracer", "perfect mixing"), joined by a space.
    WordSet assumed_;
    // Words the stated assumptions set off by a comma ("isobaric" of
    // "isothermal, isobaric ideal gas"), each a condition of its own.
    WordSet listed_assumptions_;
    // Inputs whose value the question states in a way not surely read.
    WordSet unsure_;
    // Inputs read with their sign turned by the very things their meaning
    // relates ("2 m below the suction gauge"), which name them apart.
    WordSet turned_;
    TargetReading target_reading_;
    // For each input that took a list: the list token or the last number of
    // the run, after which its unit would stand.
    std::map<std::string, std::size_t> list_end_;
    // The tokens of a unit typed after a list that chose the unit it is read in.
    std::set<std::size_t> chosen_unit_at_;
    // The list written as numbered items ("tau1 = 5 min, tau2 = 2 min").
    std::optional<ListCandidate> numbered_;
    // Count words read as the value of an input ("three equal CSTRs").
    std::set<std::size_t> counts_read_;
    // The phase words read as the share of a feed's liquid ("30 % vapour").
    std::set<std::size_t> feed_phase_at_;
    // Tokens of a unit that a number placed on a dimensional input took: the
    // unit of that quantity, not a written choice.
    std::vector<bool> quantity_unit_;
    // Where each placed value stands, for the words beside it.
    std::vector<PlacedValue> placed_;
    // Inputs read as zero from words that say their stream has no solute.
    WordSet solute_free_;
    // Tokens of words read as a value: "pure solvent" of a solute fraction
    // of zero. Empty when none are.
    std::vector<bool> read_as_value_;
    // Values written as the number of a law their input's meaning writes
    // ("y = 2x" of the slope m): the input and where its number stands.
    std::vector<std::pair<const pack::InputSpec*, std::size_t>> linear_laws_;
    // The free numbers placed, with the input each took.
    std::vector<std::pair<std::string, FreeNumber>> free_placed_;
    // Values that no input took: where the number stands, and the name it
    // was written under, if any ("ID = 50 mm").
    struct Leftover {
        std::size_t position = 0;
        std::optional<std::size_t> name;
    };
    std::vector<Leftover> leftovers_;
    // Positions of the words of a share of A read as the conversion wanted
    // ("10 % of A remains").
    std::set<std::size_t> shares_of_a_;
    std::set<std::size_t> vessel_pressures_; // positions of pressures read as a vessel's surface pressure
    // Numbers after "component" that may name the asked result's component.
    std::vector<std::size_t> component_numbers_;
    // Where "T in K" says the scale of a heat capacity's polynomial read.
    std::set<std::size_t> polynomial_kelvin_at_;
    // The tokens of a heat capacity's polynomial read, with its unit.
    std::set<std::size_t> polynomial_signs_;
    // The values a transfer function written as an expression gives, where
    // it stands, and the tokens of "(time in s)" that say its time unit.
    std::vector<std::pair<std::string, engine::InputValue>> expression_values_;
    std::size_t expression_at_ = 0;
    std::set<std::size_t> time_unit_said_at_;
    // The tokens of the transfer functions written as expressions.
    std::set<std::size_t> expression_tokens_;
    // The result the asked words named before a part the question leaves
    // out made them ask for the same count without it.
    std::optional<std::string> counted_with_part_;
    // The tokens of a part the question sets aside where the result asked
    // is the one other of its kind ("the distillate" of "Product flow, the
    // distillate aside?"): words that tell the result by what it is not.
    std::vector<bool> set_aside_at_;
};

} // namespace

namespace {

// "k-1 = 0.001 1/s", "k₋₁ = ...": a rate constant whose index is written with
// a minus, the reverse of step 1, assigned a value. Its letters and index
// are one symbol; apart, the index would be read as a value of its own.
bool negative_index_symbol(std::span<const QuestionToken> tokens, std::size_t i) {
    return i + 3 < tokens.size() && tokens[i].kind == TokenKind::Word && tokens[i].text == "k" &&
        (tokens[i + 1].text == "-" || tokens[i + 1].text == "\u208B") && !tokens[i + 1].space_before &&
        (tokens[i + 2].text == "1" || tokens[i + 2].text == "\u2081") && !tokens[i + 2].space_before &&
        (tokens[i + 3].text == "=" || tokens[i + 3].text == ":");
}

// "theoretical", "ideal" and "equilibrium" said of a stage, plate or tray
// name one and the same stage: one that leaves its streams in equilibrium.
bool names_stage_kind(std::string_view word) {
    return word == "theoretical" || word == "ideal" || word == "equilibrium";
}

bool stage_noun(std::string_view word) {
    const std::string w = normalize_word(word);
    return w == "stage" || w == "plate" || w == "tray";
}

// The words the capability's own texts write before its stages ("number
// of ideal stages", "N equilibrium stages"), those of its inputs first.
std::vector<std::string> own_stage_kinds(const pack::Procedure& procedure) {
    std::vector<std::string_view> texts;
    for (const pack::InputSpec& input : procedure.inputs) texts.push_back(input.meaning);
    for (const pack::OutputSpec& output : procedure.outputs) texts.push_back(output.meaning);
    texts.push_back(procedure.name);
    std::vector<std::string> kinds;
    for (std::string_view text : texts) {
        const Tokens said = tokenize(text);
        for (std::size_t k = 0; k + 1 < said.size(); ++k)
            if (names_stage_kind(said[k].lower) && stage_noun(said[k + 1].lower) &&
                std::find(kinds.begin(), kinds.end(), said[k].lower) == kinds.end())
                kinds.push_back(said[k].lower);
    }
    return kinds;
}

// Where the question calls the stages by another of those names than the
// capability does ("6 theoretical plates" to a capability of "ideal
// stages"), its word is read as the capability's own: the stage is the same.
std::optional<Tokens> stage_kind_in_own_words(const pack::Procedure& procedure, std::span<const QuestionToken> tokens) {
    const std::vector<std::string> own = own_stage_kinds(procedure);
    if (own.empty()) return std::nullopt;
    std::optional<Tokens> rewritten;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Word || tokens[i + 1].kind != TokenKind::Word) continue;
        if (!names_stage_kind(tokens[i].lower) || !stage_noun(tokens[i + 1].lower) ||
            std::find(own.begin(), own.end(), tokens[i].lower) != own.end())
            continue;
        if (!rewritten) rewritten.emplace(tokens.begin(), tokens.end());
        (*rewritten)[i].text = (*rewritten)[i].lower = own.front();
    }
    return rewritten;
}

// "C(t=0) = 0 mol/L", "T(t = 0): 20 degC": a quantity written at the
// moment zero is its initial value, which the capability takes as the input
// spelt with a "0" after the quantity's symbol (C0, T0) when the quantity
// itself is no input and the argument is the capability's time. Read so, as
// "C0 = 0 mol/L"; the "t = 0" inside the brackets is no time of the question.
std::optional<Tokens> initial_values_as_own_symbols(const pack::Procedure& procedure,
                                                    std::span<const QuestionToken> tokens) {
    const auto input_named = [&](std::string_view symbol) {
        return std::find_if(procedure.inputs.begin(), procedure.inputs.end(),
                            [&](const pack::InputSpec& input) { return input.symbol == symbol; });
    };
    std::optional<Tokens> rewritten;
    for (std::size_t i = 0; i + 6 < tokens.size(); ++i) {
        const QuestionToken& name = tokens[i];
        if (name.kind != TokenKind::Word || tokens[i + 1].text != "(" || tokens[i + 1].space_before ||
            tokens[i + 3].text != "=" || tokens[i + 4].kind != TokenKind::Number || tokens[i + 4].number != 0.0 ||
            tokens[i + 5].text != ")" || (tokens[i + 6].text != "=" && tokens[i + 6].text != ":"))
            continue;
        const auto time = input_named(tokens[i + 2].text);
        if (time == procedure.inputs.end() || time->kind != "time") continue;
        if (input_named(name.text) != procedure.inputs.end()) continue;
        const auto initial = input_named(name.text + "0");
        if (initial == procedure.inputs.end() || initial->kind == "time") continue;
        if (!rewritten) rewritten.emplace(tokens.begin(), tokens.end());
        const std::size_t at = i - (tokens.size() - rewritten->size());
        (*rewritten)[at].text = initial->symbol;
        (*rewritten)[at].lower = py::lower_text(initial->symbol);
        rewritten->erase(rewritten->begin() + static_cast<std::ptrdiff_t>(at + 1),
                         rewritten->begin() + static_cast<std::ptrdiff_t>(at + 6));
    }
    return rewritten;
}

} // namespace

Reading read_for_capability(const pack::Package& package, const ReaderIndex& index, const pack::Procedure& procedure,
                            std::span<const QuestionToken> tokens) {
    if (std::optional<Tokens> own = stage_kind_in_own_words(procedure, tokens))
        return read_for_capability(package, index, procedure, *own);
    if (std::optional<Tokens> own = initial_values_as_own_symbols(procedure, tokens))
        return read_for_capability(package, index, procedure, *own);
    bool joined = false;
    for (std::size_t i = 0; i < tokens.size() && !joined; ++i) joined = negative_index_symbol(tokens, i);
    if (!joined) return CapabilityReader(package, index, procedure, tokens).run();
    Tokens symbols;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        symbols.push_back(tokens[i]);
        if (!negative_index_symbol(tokens, i)) continue;
        symbols.back().text = symbols.back().lower = "k-1";
        i += 2;
    }
    Reading reading = CapabilityReader(package, index, procedure, symbols).run();
    // Its positions are of the joined tokens, not the question's.
    reading.taken_back.clear();
    return reading;
}

} // namespace ask
