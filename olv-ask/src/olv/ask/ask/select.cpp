// Which input a value may go to, the words that describe an input, and the
// words that surround a value in a question.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace ask {

namespace {

template <class Qualifies>
const pack::InputSpec* next_input(std::span<const pack::InputSpec>& rest, const ValueMap& values, Qualifies qualifies) {
    while (!rest.empty()) {
        const pack::InputSpec& input = rest.front();
        rest = rest.subspan(1);
        if (qualifies(input.type) && !values.contains(input.symbol)) return &input;
    }
    return nullptr;
}

bool ends_value_scan(const QuestionToken& token) {
    switch (token.kind) {
    case TokenKind::Number:
    case TokenKind::List: return true;
    case TokenKind::Punct:
        return token.text == "." || token.text == "?" || token.text == "!" || token.text == ";" || token.text == ",";
    case TokenKind::Word: return token.lower == "and";
    }
    return false;
}

// Every piece of the token's word (empty pieces kept), normalised, stop
// words dropped, all with the token's weight.
void append_pieces(std::vector<ContextWord>& out, const QuestionToken& token, float weight) {
    std::string_view rest = token.lower;
    for (;;) {
        const std::size_t dash = rest.find('-');
        std::string word = normalize_word(strings::without(rest.substr(0, dash), '\''));
        if (!is_stop_word(word)) out.push_back({std::move(word), weight});
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
}

// "overhead", "overheads", "top product": the names of a column's
// distillate in the plant's own words, read as that stream. "top" alone
// stays a place ("the top tray", "gas leaving the top").
bool names_distillate(std::span<const QuestionToken> tokens, std::size_t i) {
    const std::string& w = tokens[i].lower;
    if (w == "overhead" || w == "overheads") return true;
    return w == "top" && i + 1 < tokens.size() &&
        (tokens[i + 1].lower == "product" || tokens[i + 1].lower == "products");
}

} // namespace

const pack::InputSpec* next_number_input(std::span<const pack::InputSpec>& rest, const ValueMap& values) {
    return next_input(rest, values, [](std::string_view t) { return t == "number" || t == "integer" || t.empty(); });
}

const pack::InputSpec* next_choice_input(std::span<const pack::InputSpec>& rest, const ValueMap& values) {
    return next_input(rest, values, [](std::string_view t) { return t == "choice"; });
}

const pack::InputSpec* next_list_input(std::span<const pack::InputSpec>& rest, const ValueMap& values) {
    return next_input(rest, values, [](std::string_view t) { return t == "vector" || t == "matrix" || t == "edges"; });
}

WordSet input_label_words(const pack::InputSpec& input) {
    // Words of a meaning that a question writes in another form for the same
    // point of the process: a batch "starting at 20 °C" gives its initial
    // temperature, a liquid that "enters" a pump its suction pressure.
    // A value "wanted" is the one aimed at: "target conversion 0.9".
    static constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 3>>, 5> other_forms = {{
        {"initial", {"starting", "initially", "start"}},
        {"suction", {"inlet", "entering", "enter"}},
        {"discharge", {"outlet", "leaving", "leave"}},
        {"entering", {"inlet", "incoming", "enter"}},
        {"wanted", {"target", "desired", "aimed"}},
    }};
    WordSet set;
    for (std::string& word : word_set(input.meaning)) set.insert(std::move(word));
    for (const auto& [word, forms] : other_forms)
        if (set.contains(std::string(word)))
            for (std::string_view form : forms) set.insert(normalize_word(form));
    // A quantity "at t = 0" is its initial value: "initially 100 mol/m3"
    // of the tank's concentration at t = 0.
    if (py::lower_text(input.meaning).find("at t = 0") != std::string::npos)
        for (std::string_view form : {"initial", "initially", "starting", "start"}) set.insert(normalize_word(form));
    // A liquid's level is the height of its surface: "liquid level" names
    // the same point as "liquid surface".
    if (set.contains("liquid") && set.contains("surface")) set.insert("level");
    // A sampling interval is the time between samples: "sampled every 1 s",
    // "samples every 2 s", "sampling every 2 s" (as the words are stemmed).
    if (set.contains("sampling") && set.contains("interval"))
        for (std::string_view form : {"every", "sampled", "samples", "sample"}) set.insert(normalize_word(form));
    // A plate's length is that of a flat plate: "flat plate 0.5 m long".
    if (set.contains("plate")) set.insert("flat");
    // A loss is written in the plural or as the verb: "suction losses
    // 0.5 m", "the suction line loses 0.6 m" (as the words are stemmed).
    if (set.contains("loss")) {
        set.insert(normalize_word("losses"));
        set.insert(normalize_word("loses"));
    }
    // The fuel and the air together are what a burner's reaction consumes:
    // "reactants at 300 K" names both of them at once.
    // "H2 with 50 % excess air, both at 300 K": "both" of the fuel and the
    // air just named.
    if (set.contains("fuel") && set.contains("air")) {
        set.insert("reactant");
        set.insert("both");
    }
    // The medium that heats or cools a batch at a constant temperature
    // fills the jacket: "a jacket at 120 °C", "hot water in the jacket at
    // 95 °C" give the medium's temperature.
    if (set.contains("medium") && set.contains("heating") && set.contains("cooling")) set.insert("jacket");
    // What a well-mixed tank takes in is its feed: "fed 0.01 m3/s", "feed
    // 500 mol/m3" give its inflow and its inlet concentration. A flow in and
    // out is the inflow too ("inflow 0.01 m3/s", "throughput 0.02 m3/s").
    {
        const std::string lower = py::lower_text(input.meaning);
        if (lower == "inlet concentration" || lower == "volumetric inflow" || lower == "volumetric flow in and out")
            set.insert("feed");
        if (lower == "volumetric flow in and out") {
            set.insert(normalize_word("inflow"));
            set.insert(normalize_word("throughput"));
        }
    }
    // A known heat of vaporisation is its latent heat, as the result of
    // that meaning is: "latent heat 30.72 kJ/mol at 80.1 °C".
    if (gives_heat_of_vaporisation(input.meaning)) set.insert("latent");
    add_symbol_pieces(set, input.symbol);
    add_heat_sign_spellings(set, input.meaning);
    return set;
}

void add_heat_sign_spellings(WordSet& set, std::string_view meaning) {
    // "ΔHvap = 40.66 kJ/mol", "dHv = ...": a heat of vaporisation written
    // with the sign of the change it is, its subscript whole or clipped to
    // the "v".
    if (!gives_heat_of_vaporisation(meaning)) return;
    for (std::string_view sign : {"\u03B4", "d", "delta"})
        for (std::string_view head : {"hvap", "hv", "h_vap", "h_v", "h\u1D65"})
            set.insert(std::string(sign) + std::string(head));
}

void add_symbol_pieces(WordSet& set, std::string_view symbol) {
    const std::string lower = py::lower_text(symbol);
    for (std::string_view piece : split(lower, '_'))
        if (!piece.empty()) set.insert(normalize_word(piece));
}

bool convention_piece(const pack::Procedure& procedure, std::string_view lower) {
    if (lower.empty()) return false;
    for (const pack::InputSpec& input : procedure.inputs) {
        if (input.choices.empty()) continue;
        const bool pairs = std::all_of(input.choices.begin(), input.choices.end(), [](const std::string& choice) {
            return choice.find('_') != std::string::npos && choice.find("_per_") == std::string::npos;
        });
        if (!pairs) continue;
        for (const std::string& choice : input.choices) {
            const std::string written = py::lower_text(choice);
            for (std::string_view piece : split(written, '_'))
                if (piece == lower) return true;
        }
    }
    return false;
}

bool in_word_sets(std::span<const SearchDoc> docs, std::size_t doc, std::string_view word) {
    for (const WeightedTerms& bag : docs[doc].term_bag)
        if (bag.terms.contains(word)) return true;
    return false;
}

std::vector<ContextWord> context_words(std::span<const QuestionToken> tokens, std::size_t length, std::size_t start,
                                       std::size_t extra) {
    length = std::min(length, tokens.size());
    std::vector<ContextWord> out;
    std::size_t counted = 0;
    for (std::size_t i = std::min(start, length); i-- > 0 && counted < 6;) {
        const QuestionToken& token = tokens[i];
        if (ends_value_scan(token)) break;
        if (token.kind != TokenKind::Word) continue;
        ++counted;
        append_pieces(out, token, counted <= 2 ? 1.0f : 0.8f);
        if (names_distillate(tokens, i)) out.push_back({"distillate", counted <= 2 ? 1.0f : 0.8f});
    }
    counted = 0;
    for (std::size_t i = start + extra + 1; i < length && counted < 3; ++i) {
        const QuestionToken& token = tokens[i];
        if (ends_value_scan(token)) break;
        if (token.kind != TokenKind::Word) continue;
        ++counted;
        append_pieces(out, token, counted == 1 ? 1.5f : 0.5f);
        if (names_distillate(tokens, i)) out.push_back({"distillate", counted == 1 ? 1.5f : 0.5f});
    }
    return out;
}

} // namespace ask
