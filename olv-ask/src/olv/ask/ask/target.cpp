// Which declared output of a capability a question asks for.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <array>

namespace ask {

namespace {

bool is_plain_word(std::string_view word) { return !is_stop_word(word) && !is_list_word(word); }

WordSet output_word_set(const pack::OutputSpec& output) {
    WordSet set;
    for (std::string& word : word_set(output.meaning)) set.insert(std::move(word));
    if (gives_mole_fractions(output.meaning)) set.insert("composition");
    if (gives_deviation(output.meaning)) set.insert("change");
    if (gives_heat_of_vaporisation(output.meaning)) set.insert("latent");
    add_symbol_pieces(set, output.symbol);
    set.insert(normalize_word(py::lower_text(output.symbol)));
    return set;
}

// Whether a meaning says its value is taken at one stated condition
// ("rate at pwf = 0"): the word "at" followed, within its clause, by "=".
bool value_at_stated_condition(std::string_view meaning) {
    for (std::size_t at = meaning.find(" at "); at != std::string_view::npos; at = meaning.find(" at ", at + 1)) {
        const std::size_t equals = meaning.find('=', at);
        const std::size_t close = meaning.find_first_of("),;", at);
        if (equals != std::string_view::npos && (close == std::string_view::npos || equals < close)) return true;
    }
    return false;
}

// The normalised last head word of a text's asked phrase, if it has one.
std::optional<std::string> head_noun(std::string_view text) {
    const Tokens tokens = tokenize(text);
    const AskedPhrase phrase = asked_phrase(tokens, tokens.size(), 0, tokens.size());
    if (phrase.head.empty()) return std::nullopt;
    return normalize_word(phrase.head.back());
}

// The output that gives a verdict in the adjective of a quality noun
// ("stability" asks whether it is "stable"): its symbol, or the first word of
// its meaning, is that adjective.
const pack::OutputSpec* verdict_output(const pack::Procedure& procedure, std::string_view noun) {
    if (!noun.ends_with("ility")) return nullptr;
    const std::string adjective = std::string(noun.substr(0, noun.size() - 5)) + "le";
    for (const pack::OutputSpec& output : procedure.outputs) {
        if (py::lower_text(output.symbol) == adjective) return &output;
        const Tokens meaning = tokenize(output.meaning);
        if (!meaning.empty() && meaning.front().lower == adjective) return &output;
    }
    return nullptr;
}

// The words of the question clause, normalised, without stop and list words.
WordSet clause_words(std::span<const QuestionToken> tokens) {
    const auto [start, end] = question_span(tokens);
    WordSet clause;
    for (std::size_t i = start; i < end; ++i) {
        if (tokens[i].kind != TokenKind::Word) continue;
        std::string word = normalize_word(strings::without(tokens[i].lower, '\''));
        if (is_plain_word(word)) clause.insert(std::move(word));
    }
    return clause;
}

// Whether the question's words (`question`, normalised) say every
// qualifier of the output's meaning (the head words before its head noun).
bool qualifiers_said(const pack::OutputSpec& output, const WordSet& question) {
    std::vector<std::string> head = meaning_head_words(output.meaning);
    if (head.empty()) return true;
    head.pop_back();
    std::vector<std::string> pieces;
    for (const std::string& word : head)
        for (std::string& piece : hyphen_pieces(word)) pieces.push_back(std::move(piece));
    std::span<const std::string> rest = pieces;
    return !next_new_word(rest, question);
}

// Whether the word at i names a value the question states: the words of its
// phrase run on, without a connective or a punctuation mark between, to a
// number ("suction pressure 100 kPa", "pressure of 1 bar", "discharge
// pressure = 5 bar"). Such a word names an input, not what is asked.
bool names_stated_value(std::span<const QuestionToken> tokens, std::size_t i, std::size_t end) {
    std::size_t k = i + 1;
    while (k < end) {
        const QuestionToken& token = tokens[k];
        if (token.text == "=") {
            ++k;
            continue;
        }
        if (token.kind != TokenKind::Word) break;
        const std::string word = strings::without(token.lower, '\'');
        if (word != "of" && word != "is" &&
            std::find(connective_words.begin(), connective_words.end(), word) != connective_words.end())
            return false;
        ++k;
    }
    return k < end && tokens[k].kind == TokenKind::Number;
}

// Among outputs that the asked words name equally well: the one that the
// words after the asked phrase (its of-words), then the other words of the
// clause, then the qualifiers the question says, set apart; none when they
// do not.
std::optional<std::string> break_tie(const pack::Procedure& procedure, std::span<const std::size_t> tied,
                                     std::span<const WordSet> sets, std::span<const QuestionToken> tokens) {
    // The symbols that values are assigned to ("for W = ...") state data,
    // not what is asked.
    const auto [start, end] = question_span(tokens);
    const auto assigned = [&](std::size_t i) {
        return i + 1 < tokens.size() && (tokens[i + 1].text == "=" || tokens[i + 1].text == ":");
    };
    WordSet symbols;
    WordSet clause;
    // The words of the capability's own name are words of its primary
    // result, whether or not its meaning repeats them: where another
    // result's meaning holds one ("CO2 in the flue gas" of a flue-gas
    // capability), it does not set that result apart from the primary.
    WordSet named;
    for (const std::string& word : word_set(procedure.name))
        for (std::string& piece : hyphen_pieces(word))
            if (!piece.empty()) named.insert(std::move(piece));
    for (std::size_t i = start; i < end; ++i) {
        if (tokens[i].kind != TokenKind::Word || !assigned(i)) continue;
        std::string word = normalize_word(strings::without(tokens[i].lower, '\''));
        if (is_plain_word(word)) symbols.insert(std::move(word));
    }
    std::vector<std::string> of_words;
    std::vector<std::string> asked_head;
    std::vector<std::size_t> asked_at;
    if (!asked_words(tokens, tokens.size()).empty()) {
        const bool opens = tokens[start].kind == TokenKind::Word && is_question_word(tokens[start].lower);
        std::size_t from = opens ? start + 1 : start;
        if (const std::optional<std::size_t> into = asked_after_convert(tokens, start, end)) from = *into;
        else if (!opens)
            if (const std::optional<std::size_t> after = asked_after_colon(tokens, end)) from = *after;
        const AskedPhrase phrase = asked_phrase(tokens, tokens.size(), from, end);
        for (const std::string& word : phrase.head) asked_head.push_back(normalize_word(word));
        asked_at = phrase.head_at;
        for (const std::string& word : phrase.of) {
            std::string normal = normalize_word(word);
            if (is_plain_word(normal) && !symbols.contains(normal)) of_words.push_back(std::move(normal));
        }
    }
    // "Pump head: suction pressure 100 kPa, ...?": the words of a phrase
    // that states a value name an input; they set no result apart, however
    // a result's meaning repeats them ("head as a pressure"). The asked
    // phrase's own words stay.
    const auto data_word = [&](std::size_t i) {
        return std::find(asked_at.begin(), asked_at.end(), i) == asked_at.end() && names_stated_value(tokens, i, end);
    };
    for (std::size_t i = start; i < end; ++i) {
        if (tokens[i].kind != TokenKind::Word) continue;
        std::string word = normalize_word(strings::without(tokens[i].lower, '\''));
        if (is_plain_word(word) && !assigned(i) && !data_word(i)) clause.insert(std::move(word));
    }
    // A species named after "of" ("flux of A") picks the result about it.
    std::vector<std::string> species;
    for (std::size_t i = start + 1; i < end; ++i)
        if (tokens[i - 1].lower == "of" && is_species_letter(tokens[i].text) && !assigned(i) && !data_word(i))
            species.push_back(tokens[i].text);
    const auto names_species = [&](std::size_t index) {
        std::size_t n = 0;
        for (const QuestionToken& token : tokenize(procedure.outputs[index].meaning))
            if (token.kind == TokenKind::Word && std::find(species.begin(), species.end(), token.text) != species.end())
                ++n;
        return n;
    };
    const auto unique_best = [&](auto&& count) -> std::optional<std::size_t> {
        std::size_t best = 0;
        std::optional<std::size_t> only;
        for (std::size_t index : tied) {
            const std::size_t n = count(index);
            if (n > best) {
                best = n;
                only = index;
            } else if (n == best) {
                only.reset();
            }
        }
        return best > 0 ? only : std::nullopt;
    };
    if (!species.empty())
        if (auto index = unique_best(names_species)) return procedure.outputs[*index].symbol;
    const auto sets_apart = [&](std::size_t i, const std::string& w) {
        if (sets[i].contains(w)) return true;
        return procedure.outputs[i].symbol == procedure.primary && named.contains(w) &&
            std::any_of(tied.begin(), tied.end(), [&](std::size_t j) { return sets[j].contains(w); });
    };
    if (auto index = unique_best([&](std::size_t i) {
            return static_cast<std::size_t>(std::count_if(of_words.begin(), of_words.end(),
                                                          [&](const std::string& w) { return sets_apart(i, w); }));
        }))
        return procedure.outputs[*index].symbol;
    // An output's own symbol, written as it is ("Conversion X?"), names it.
    if (auto index = unique_best([&](std::size_t i) {
            std::size_t n = 0;
            for (std::size_t k = start; k < end; ++k)
                if (tokens[k].kind == TokenKind::Word && !assigned(k) && tokens[k].text == procedure.outputs[i].symbol)
                    ++n;
            return n;
        }))
        return procedure.outputs[*index].symbol;
    if (auto index = unique_best([&](std::size_t i) {
            return static_cast<std::size_t>(
                std::count_if(clause.begin(), clause.end(), [&](const std::string& w) { return sets_apart(i, w); }));
        }))
        return procedure.outputs[*index].symbol;
    // An output whose meaning has no qualifiers is the plain sense of the
    // asked noun, against qualified ones the question does not say ("the
    // conversion of A" is not the equilibrium conversion). Not so for a bare
    // noun that people write short for a qualified one: "Fraction?" alone is
    // as much the mole fraction as the fraction absorbed.
    const auto qualifiers = [&](std::size_t i) {
        std::vector<std::string> head = meaning_head_words(procedure.outputs[i].meaning);
        if (!head.empty()) head.pop_back();
        return head;
    };
    // Of-words of the capability's own name ("in the flue gas") say nothing
    // more of the asked noun.
    const bool said_more = !species.empty() ||
        std::any_of(of_words.begin(), of_words.end(), [&](const std::string& w) { return !named.contains(w); });
    const bool shortened = !said_more && std::any_of(tied.begin(), tied.end(), [&](std::size_t i) {
        const std::vector<std::string> words = qualifiers(i);
        return std::any_of(words.begin(), words.end(), is_kind_word);
    });
    // "Vapour pressure head?" beside "p_v/(rho g)" and "p_s/(rho g)": the
    // asked words say the name of an input ("vapour pressure" of p_v), and
    // the one result whose meaning is written with that input's symbol is
    // the one asked for; the other qualifies nothing the question says.
    if (auto index = unique_best([&](std::size_t i) {
            std::size_t n = 0;
            const Tokens meaning = tokenize(procedure.outputs[i].meaning);
            for (const pack::InputSpec& input : procedure.inputs) {
                const std::vector<std::string> head = meaning_head_words(input.meaning);
                if (head.size() < 2 || head.size() >= asked_head.size()) continue;
                // The input's name said word for word before the asked head noun.
                bool said = false;
                for (std::size_t a = 0; a + head.size() < asked_head.size() && !said; ++a)
                    said = std::equal(head.begin(), head.end(), asked_head.begin() + a,
                                      [](const std::string& m, const std::string& q) { return normalize_word(m) == q; });
                if (!said) continue;
                if (std::any_of(meaning.begin(), meaning.end(),
                                [&](const QuestionToken& t) { return t.text == input.symbol; }))
                    ++n;
            }
            return n;
        }))
        return procedure.outputs[*index].symbol;
    // The qualifiers said anywhere in the question count, but not in a
    // phrase that states a value: "Flow: feed 100 kmol/h, distillate mole
    // fraction 0.95, ...?" says the distillate of its composition, not of
    // the flow it asks for.
    WordSet said;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Word) continue;
        if (std::find(asked_at.begin(), asked_at.end(), i) == asked_at.end() &&
            names_stated_value(tokens, i, tokens.size()))
            continue;
        for (const std::string& word : word_pieces(tokens.subspan(i, 1))) said.insert(normalize_word(word));
    }
    if (auto index = unique_best([&](std::size_t i) {
            if (shortened && qualifiers(i).empty()) return std::size_t{0};
            return static_cast<std::size_t>(qualifiers_said(procedure.outputs[i], said));
        }))
        return procedure.outputs[*index].symbol;
    return std::nullopt;
}

// The output that the question's clause shares the most words with, when
// one stands out.
std::optional<std::string> target_from_clause(const pack::Procedure& procedure, std::span<const QuestionToken> tokens) {
    if (procedure.outputs.empty()) return std::nullopt;
    const WordSet clause = clause_words(tokens);
    std::vector<std::pair<std::size_t, const std::string*>> scored;
    for (const pack::OutputSpec& output : procedure.outputs) {
        WordSet words;
        for (std::string& word : word_set(output.meaning)) words.insert(std::move(word));
        words.insert(normalize_word(py::lower_text(output.symbol)));
        const std::size_t score =
            clause.size() <= words.size() ? shared_word_count(clause, words) : shared_word_count(words, clause);
        scored.emplace_back(score, &output.symbol);
    }
    if (scored.size() == 1) {
        if (scored[0].first > 0) return *scored[0].second;
        return std::nullopt;
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (scored[0].first > 0 && scored[0].first > scored[1].first) return *scored[0].second;
    return std::nullopt;
}

// "Virial Z?", "Peng-Robinson Z of the vapour?": an asked phrase that ends
// in a one-letter symbol written exactly as one result's own symbol (case
// and all), or as the symbol before the subscript of results such as
// Z_vapour and Z_liquid where the phrase says the one subscript, asks for
// that result, where every other word of the phrase describes it: a word
// of its meaning or of the capability's name. A word that fits neither
// ("liquid Z" of a gas, "second virial Z"), a symbol in the other case
// ("virial z") or both subscripts said leave the choice to the words.
// Whether an input of the result's kind is its value at the start
// ("initial liquid temperature" beside "liquid temperature at time t"):
// "final" then names the result, as the reading of asked words has it.
bool result_has_stated_start(const pack::Procedure& procedure, const pack::OutputSpec& output) {
    WordSet result;
    for (std::string& word : word_set(output.meaning)) result.insert(std::move(word));
    return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const pack::InputSpec& input) {
        if (input.kind != output.kind) return false;
        const std::vector<std::string> words = word_set(input.meaning);
        if (std::find(words.begin(), words.end(), "initial") == words.end()) return false;
        return std::all_of(words.begin(), words.end(),
                           [&](const std::string& w) { return w == "initial" || result.contains(w); });
    });
}

const pack::OutputSpec* one_letter_symbol_asked(const pack::Procedure& procedure, std::span<const QuestionToken> tokens,
                                                const AskedPhrase& phrase) {
    if (phrase.head.size() < 2 || phrase.head_at.size() != phrase.head.size()) return nullptr;
    const std::size_t at = phrase.head_at.back();
    if (at >= tokens.size() || unicode::length(tokens[at].text) != 1) return nullptr;
    // "Z = 0.9", "Z: 0.9" state a value of it, not a question.
    if (at + 1 < tokens.size() && tokens[at + 1].text == "=") return nullptr;
    if (at + 2 < tokens.size() && tokens[at + 1].text == ":" && tokens[at + 2].kind == TokenKind::Number)
        return nullptr;
    WordSet said;
    for (const std::string& word : phrase.head)
        for (const std::string& piece : hyphen_pieces(word)) said.insert(normalize_word(piece));
    for (const std::string& word : phrase.of)
        for (const std::string& piece : hyphen_pieces(word)) said.insert(normalize_word(piece));
    const pack::OutputSpec* found = nullptr;
    std::string subscript;
    for (const pack::OutputSpec& output : procedure.outputs) {
        std::string sub;
        if (output.symbol != tokens[at].text) {
            const std::size_t cut = output.symbol.find('_');
            if (cut == std::string::npos || output.symbol.substr(0, cut) != tokens[at].text) continue;
            sub = normalize_word(py::lower_text(output.symbol.substr(cut + 1)));
            if (!said.contains(sub)) continue;
        }
        if (found) return nullptr;
        found = &output;
        subscript = sub;
    }
    if (!found) return nullptr;
    const WordSet own = output_word_set(*found);
    WordSet name;
    for (const std::string& word : word_set(procedure.name))
        for (std::string& piece : hyphen_pieces(word))
            if (!piece.empty()) name.insert(std::move(piece));
    const auto describes = [&](const std::string& word) {
        std::vector<std::string> pieces = hyphen_pieces(word);
        if (pieces.empty()) pieces.push_back(word);
        for (const std::string& piece : pieces) {
            const std::string w = normalize_word(piece);
            if (w.empty() || !is_plain_word(w) || w == subscript) continue;
            // "Final T?" of a batch whose start is an input.
            if (w == "final" && result_has_stated_start(procedure, *found)) continue;
            if (!own.contains(w) && !name.contains(w)) return false;
        }
        return true;
    };
    for (std::size_t k = 0; k + 1 < phrase.head.size(); ++k)
        if (!describes(phrase.head[k])) return nullptr;
    // The of-words ("of n-butane vapour") are read against the result as
    // for any asked phrase.
    return found;
}

} // namespace

const pack::OutputSpec* sole_time_output(const pack::Procedure& procedure) {
    const pack::OutputSpec* found = nullptr;
    for (const pack::OutputSpec& output : procedure.outputs) {
        if (output.kind == "length") return nullptr;
        if (output.kind != "time") continue;
        if (found) return nullptr;
        found = &output;
    }
    return found;
}

std::optional<std::string> time_measure_word(const pack::OutputSpec& output) {
    static constexpr std::array<std::string_view, 6> measures = {"maximum", "minimum", "mean",
                                                                 "average", "median",  "constant"};
    if (output.kind != "time") return std::nullopt;
    for (const QuestionToken& token : tokenize(output.meaning))
        if (std::find(measures.begin(), measures.end(), token.lower) != measures.end()) return token.lower;
    return std::nullopt;
}

bool time_measure_said(std::string_view measure, std::span<const QuestionToken> tokens) {
    // The words that say the same measure as the meaning's own word: a
    // maximum is the peak, the most or the highest value; a mean is the
    // average.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> said = {{
        {"maximum", "maximum"}, {"maximum", "max"},      {"maximum", "maximal"},  {"maximum", "peak"},
        {"maximum", "peaks"},   {"maximum", "peaked"},   {"maximum", "peaking"},  {"maximum", "most"},
        {"maximum", "highest"}, {"maximum", "greatest"}, {"maximum", "largest"},  {"maximum", "maximise"},
        {"maximum", "maximize"}, {"mean", "mean"},       {"mean", "average"},     {"average", "average"},
        {"average", "mean"},
    }};
    const auto [start, end] = question_span(tokens);
    for (std::size_t k = start; k < end && k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Word) continue;
        if (tokens[k].lower == measure) return true;
        for (const auto& [own, word] : said)
            if (own == measure && tokens[k].lower == word) return true;
    }
    return false;
}

std::optional<std::string> degree_adjective_asked(const pack::Procedure& procedure,
                                                  std::span<const QuestionToken> tokens,
                                                  const pack::OutputSpec** output) {
    const auto [start, end] = question_span(tokens);
    if (start + 2 > end || end > tokens.size() || tokens[start].lower != "how") return std::nullopt;
    const std::string& adjective = tokens[start + 1].lower;
    // Which result each adjective measures: a vessel's size is its volume
    // ("How big does B get?" asks no volume, and a filtrate or a reserve is
    // no vessel); heat is the temperature; a height is a length.
    const auto measures = [&](const pack::OutputSpec& candidate) {
        const std::vector<std::string> meaning = word_set(candidate.meaning);
        const auto says = [&](std::string_view w) {
            return std::find(meaning.begin(), meaning.end(), w) != meaning.end();
        };
        if (adjective == "big" || adjective == "large")
            return candidate.kind == "volume" && (says("reactor") || says("tank") || says("vessel"));
        if (adjective == "hot" || adjective == "cold" || adjective == "warm")
            return candidate.kind == "temperature";
        if (adjective == "tall") return candidate.kind == "length" && says("height");
        return false;
    };
    const pack::OutputSpec* found = nullptr;
    for (const pack::OutputSpec& candidate : procedure.outputs)
        if (measures(candidate)) {
            if (found) return std::nullopt;
            found = &candidate;
        }
    if (!found) return std::nullopt;
    // Another result of the same kind would be asked as well as this one.
    for (const pack::OutputSpec& other : procedure.outputs)
        if (&other != found && other.kind == found->kind) return std::nullopt;
    // The subject: the verbs of asking, the pronoun of the thing and the
    // result's or the capability's own words, up to the clause's next link.
    static constexpr std::array<std::string_view, 24> frame = {
        "is",  "are",   "was",  "must",   "should", "does", "do",  "will", "would", "can", "could", "be",
        "get", "gets",  "need", "needs",  "it",     "its",  "the", "a",    "an",    "this", "that", "become"};
    static constexpr std::array<std::string_view, 10> links = {"for", "with", "at",   "after", "in",
                                                               "to",  "when", "from", "if",    "by"};
    // A word of the name that an input's meaning holds may name that input
    // ("How tall is a transfer unit?" asks for the stated HOG).
    std::vector<std::string> own = word_set(found->meaning);
    std::vector<std::string> of_inputs;
    for (const pack::InputSpec& input : procedure.inputs)
        for (const std::string& word : word_set(input.meaning))
            for (std::string& piece : hyphen_pieces(word)) of_inputs.push_back(normalize_word(piece));
    for (const std::string& word : word_set(procedure.name))
        for (std::string& piece : hyphen_pieces(word))
            if (!piece.empty() && std::find(of_inputs.begin(), of_inputs.end(), normalize_word(piece)) == of_inputs.end())
                own.push_back(std::move(piece));
    for (std::size_t k = start + 2; k < end; ++k) {
        const QuestionToken& token = tokens[k];
        if (token.kind == TokenKind::Punct) {
            if (token.text == "," || token.text == "?" || token.text == ".") break;
            return std::nullopt;
        }
        if (token.kind != TokenKind::Word) return std::nullopt;
        if (std::find(links.begin(), links.end(), token.lower) != links.end()) break;
        if (std::find(frame.begin(), frame.end(), token.lower) != frame.end()) continue;
        for (const std::string& piece : hyphen_pieces(token.lower)) {
            if (piece.empty()) continue;
            const std::string w = normalize_word(piece);
            if (unicode::length(w) < 3) return std::nullopt;
            // "the packing" of a "packed height": the verb's other form.
            const bool other_form = w.ends_with("ing") &&
                std::find(own.begin(), own.end(), w.substr(0, w.size() - 3) + "ed") != own.end();
            if (!other_form && std::find(own.begin(), own.end(), w) == own.end()) return std::nullopt;
        }
    }
    *output = found;
    return adjective;
}

// "When does B peak?", "When is B at its maximum?": a question opened by
// "when" asks for a moment, and the one result that is the time of a
// maximum answers it where the clause says that maximum ("peak",
// "maximum") of what that result's meaning names and nothing else. "When
// does B fall to half?" or "When does C peak?" says something the meaning
// does not, and is left to the other readings.
const pack::OutputSpec* time_of_asked_maximum(const pack::Procedure& procedure, std::span<const QuestionToken> tokens) {
    const pack::OutputSpec* time = sole_time_output(procedure);
    if (!time) return nullptr;
    const std::vector<std::string> meaning = word_set(time->meaning);
    const auto in_meaning = [&](const std::string& w) {
        return std::find(meaning.begin(), meaning.end(), w) != meaning.end();
    };
    if (!in_meaning("maximum")) return nullptr;
    const auto [start, end] = question_span(tokens);
    std::size_t when = start;
    while (when < end &&
           !(tokens[when].lower == "when" &&
             (when == start || tokens[when - 1].text == ":" || tokens[when - 1].text == ",")))
        ++when;
    if (when >= end) return nullptr;
    // Nothing may follow the clause but its question mark.
    if (end < tokens.size() && !(tokens[end].text == "?" && end + 1 == tokens.size())) return nullptr;
    static constexpr std::array<std::string_view, 7> peak_words = {"peak",   "peaks",   "maximum", "max",
                                                                   "peaked", "maximal", "peaking"};
    static constexpr std::array<std::string_view, 8> frame = {"does", "do", "is",    "will",
                                                              "its",  "at", "reach", "reaches"};
    bool peak = false, named = false;
    for (std::size_t k = when + 1; k < end; ++k) {
        const QuestionToken& token = tokens[k];
        if (token.kind != TokenKind::Word) return nullptr;
        if (std::find(peak_words.begin(), peak_words.end(), token.lower) != peak_words.end()) {
            peak = true;
            continue;
        }
        if (std::find(frame.begin(), frame.end(), token.lower) != frame.end()) continue;
        const std::string w = normalize_word(token.lower);
        if (is_stop_word(w) || !in_meaning(w)) return nullptr;
        named = true;
    }
    return peak && named ? time : nullptr;
}

bool is_kind_word(const std::string& word) {
    return word == "mole" || word == "molar" || word == "mass" || word == "volume" || word == "weight";
}

std::optional<std::string> meaning_head_noun(std::string_view meaning) {
    const std::vector<std::string> head = meaning_head_words(meaning);
    if (head.empty()) return std::nullopt;
    return normalize_word(head.back());
}

std::vector<std::string> target_words(std::span<const std::string> asked) {
    std::vector<std::string> words;
    const auto keep = [&](std::string word) {
        if (is_plain_word(word)) words.push_back(std::move(word));
    };
    for (const std::string& word : asked) {
        keep(normalize_word(word));
        if (word.find('-') == std::string::npos) continue;
        for (std::string_view piece : split(word, '-'))
            if (!piece.empty()) keep(normalize_word(piece));
    }
    return words;
}

bool change_sign_of_heat(const pack::OutputSpec& output, std::string_view word) {
    const std::string meaning = py::lower_text(output.meaning);
    if (!meaning.starts_with("heat of ")) return false;
    std::string_view rest;
    if (word.starts_with("δ")) rest = word.substr(std::string_view("δ").size());
    else if (word.starts_with("d")) rest = word.substr(1);
    else if (word.starts_with("delta")) rest = word.substr(5);
    if (rest.empty() || rest.front() != 'h') return false;
    const auto bare = [](std::string_view text) {
        std::string out;
        for (char c : text)
            if (c != '_') out += c;
        return out;
    };
    // "ΔHᵥ": the subscript letter written as a subscript.
    std::string written = bare(rest);
    if (const std::size_t at = written.find("\u1D65"); at != std::string::npos)
        written.replace(at, std::string_view("\u1D65").size(), "v");
    const std::string own = bare(py::lower_text(output.symbol));
    if (written == own) return true;
    // "ΔHv", "ΔHvb" for Hvap, Hvap_b: the heat of vaporisation with its
    // subscript clipped to the "v", whatever case mark follows it. "ΔHvap"
    // bare is the heat of vaporisation as "Hvap" bare is, whatever case
    // mark the result's own symbol adds (Hvap_b, at the normal boiling
    // point); where two such results stand, the caller finds it no one's.
    if (!own.starts_with("hvap") || !meaning.starts_with("heat of vapori")) return false;
    return written == "hvap" || (written.starts_with("hv") && "hvap" + written.substr(2) == own);
}

bool subscript_marked(std::string_view written, std::string_view symbol) {
    const std::size_t mark = written.find('_');
    if (mark == 0 || mark == std::string_view::npos || mark + 1 >= written.size()) return false;
    if (written.find('_', mark + 1) != std::string_view::npos || symbol.find('_') != std::string_view::npos)
        return false;
    return strings::without(written, '_') == symbol;
}

bool delta_spelling_of(std::string_view written, std::string_view symbol, std::string_view meaning) {
    const std::string lower = py::lower_text(written);
    std::string_view rest = lower;
    if (rest.starts_with("\u03B4")) rest.remove_prefix(std::string_view("\u03B4").size());
    else if (rest.starts_with("delta")) rest.remove_prefix(5);
    else return false;
    if (rest.starts_with("_")) rest.remove_prefix(1);
    if (rest.empty()) return false;
    const std::string own = strings::without(py::lower_text(symbol), '_');
    if (own != "d" + strings::without(std::string(rest), '_')) return false;
    // Only a quantity that is a difference is written with a delta; "dp" of
    // a particle diameter is no "Δp". A sampling interval is the difference
    // of two sampling times ("Δt = 1 s" of a discrete controller's dt).
    static constexpr std::array<std::string_view, 7> differences = {"difference", "drop",  "change",  "rise",
                                                                    "above",      "below", "interval"};
    const std::vector<std::string> words = word_set(meaning);
    return std::any_of(differences.begin(), differences.end(), [&](std::string_view w) {
        return std::find(words.begin(), words.end(), normalize_word(w)) != words.end();
    });
}

bool written_as_symbol(std::string_view symbol) {
    static constexpr std::array<std::string_view, 24> greek = {"alpha",  "beta", "gamma", "delta", "epsilon",
                                                               "zeta",   "eta",  "theta", "iota",  "kappa",
                                                               "lambda", "mu",   "nu",    "xi",    "omicron",
                                                               "pi",     "rho",  "sigma", "tau",   "upsilon",
                                                               "phi",    "chi",  "psi",   "omega"};
    const std::u32string chars = unicode::decode(symbol);
    if (chars.size() < 3) return true;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'_' || (c >= U'0' && c <= U'9')) return true;
        const std::string one = unicode::to_utf8(c);
        if (py::lower_text(one) != one) return true;
    }
    const std::string lower = py::lower_text(symbol);
    return std::find(greek.begin(), greek.end(), lower) != greek.end();
}

std::vector<std::string> meaning_head_words(std::string_view meaning) {
    const Tokens tokens = tokenize(meaning);
    std::vector<std::string> head = asked_phrase(tokens, tokens.size(), 0, tokens.size()).head;
    for (std::size_t i = 1; i < head.size(); ++i) {
        if (unicode::length(head[i]) <= 2 || head[i] == "including" || head[i] == "excluding") {
            head.resize(i);
            break;
        }
    }
    return head;
}

bool amount_asked_of(const pack::Procedure& procedure, const pack::OutputSpec& output, const AskedPhrase& phrase,
                     std::span<const QuestionToken> tokens) {
    // The unit as a meaning writes it: "mole fraction" is no amount.
    const auto amount = [](std::string_view w) -> std::string_view {
        if (w == "mol" || w == "mole") return "mol";
        if (w == "kmol" || w == "kmole") return "kmol";
        return {};
    };
    if (phrase.head.size() != 1 || phrase.of.empty()) return false;
    const std::string_view unit = amount(normalize_word(phrase.head.front()));
    if (unit.empty()) return false;
    const std::vector<std::string> head = meaning_head_words(output.meaning);
    if (phrase.of.size() > head.size()) return false;
    // "moles of water" counts the H2O a result names by its formula.
    const auto same_thing = [](const std::string& own, const std::string& said) {
        const std::string a = normalize_word(py::lower_text(own));
        const std::string b = normalize_word(py::lower_text(said));
        return a == b || (a == "h2o" && b == "water");
    };
    for (std::size_t k = 0; k < phrase.of.size(); ++k)
        if (!same_thing(head[k], phrase.of[k])) return false;
    const auto in_unit = [&](const pack::OutputSpec& result) {
        const Tokens meaning = tokenize(result.meaning);
        return std::any_of(meaning.begin(), meaning.end(), [&](const QuestionToken& t) { return t.lower == unit; });
    };
    if (!in_unit(output)) return false;
    // The place a result in that unit says its thing is in ("CO2 in the
    // flue gas, mol per mol fuel") is where its fellow results are too: the
    // O2 "in the flue gas" or "left" is the O2 among the products.
    std::vector<std::string> products = {"left", "remaining", "leaving"};
    for (const pack::OutputSpec& other : procedure.outputs) {
        if (!in_unit(other)) continue;
        const Tokens meaning = tokenize(other.meaning);
        for (std::size_t k = 0; k < meaning.size(); ++k) {
            if (meaning[k].lower != "in") continue;
            for (std::size_t j = k + 1; j < meaning.size() && meaning[j].kind == TokenKind::Word; ++j)
                if (!is_stop_word(meaning[j].lower)) products.push_back(normalize_word(meaning[j].lower));
            break;
        }
    }
    const auto among = [](const std::vector<std::string>& words, const std::string& w) {
        return std::find(words.begin(), words.end(), w) != words.end();
    };
    // "mol of O2 supplied", "in the combustion air": every word said of the
    // thing up to the basis ("per mol of fuel") is one of the result's own,
    // or places it among the products.
    const std::vector<std::string> own = word_set(output.meaning);
    bool placed_in_products = false;
    for (std::size_t i = phrase.end; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind == TokenKind::Punct && t.text != "-") break;
        if (t.kind != TokenKind::Word || t.lower == "per") break;
        if (is_stop_word(t.lower) || t.lower == "in" || t.lower == "are" || t.lower == "is") continue;
        const std::string w = normalize_word(t.lower);
        if (among(own, w)) continue;
        if (!among(products, w)) return false;
        placed_in_products = true;
    }
    // "mol of O2 per mol fuel" beside a "theoretical O2, mol per mol fuel":
    // another result of the thing in that unit makes the count unsure,
    // unless the question places the thing among the products and the
    // other result is of a thing named otherwise ("theoretical"), which
    // the question does not say.
    const std::string thing = normalize_word(phrase.of.front());
    for (const pack::OutputSpec& other : procedure.outputs) {
        if (&other == &output || !in_unit(other)) continue;
        const std::vector<std::string> words = word_set(other.meaning);
        if (!among(words, thing)) continue;
        if (!placed_in_products || head.size() != 1) return false;
        bool other_thing = false;
        for (const std::string& w : meaning_head_words(other.meaning))
            if (normalize_word(w) != thing && !among(products, normalize_word(w))) other_thing = true;
        if (!other_thing) return false;
    }
    return true;
}

// "the molar air-fuel ratio", "air-to-fuel ratio on a mole basis": a ratio
// of two terms asked on a mole basis is the one result counted in moles of
// the first term per mole of the second ("air supplied, mol per mol fuel").
// The basis must be said of the ratio itself: right before its terms or
// right after "ratio" ("on a molar basis", "(mol air per mol fuel)"); "by
// volume" is no mole basis for a liquid term, and a ratio said with no basis
// may be the one by mass.
const pack::OutputSpec* molar_ratio_asked(const pack::Procedure& procedure, std::span<const QuestionToken> tokens) {
    const auto molar_word = [](std::string_view w) { return w == "molar" || w == "mole" || w == "mol"; };
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (tokens[i].lower != "ratio" || tokens[i - 1].kind != TokenKind::Word) continue;
        std::vector<std::string_view> parts = split(tokens[i - 1].lower, '-');
        if (parts.size() == 3 && parts[1] == "to") parts.erase(parts.begin() + 1);
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) continue;
        const std::string over(parts[0]);
        const std::string under(parts[1]);
        bool molar = false;
        // "molar air-fuel ratio", "the molar air-to-fuel ratio".
        if (i >= 2 && tokens[i - 2].lower == "molar") molar = true;
        // "ratio on a molar basis", "ratio on a mole basis".
        if (i + 4 < tokens.size() && tokens[i + 1].lower == "on" && tokens[i + 2].lower == "a" &&
            molar_word(tokens[i + 3].lower) && tokens[i + 4].lower == "basis")
            molar = true;
        // "ratio (mol air per mol fuel)", "ratio, mol air per mol fuel".
        std::size_t k = i + 1;
        if (k < tokens.size() && (tokens[k].text == "(" || tokens[k].text == ",")) ++k;
        if (k + 4 < tokens.size() && molar_word(tokens[k].lower) && tokens[k + 1].lower == over &&
            tokens[k + 2].lower == "per" && molar_word(tokens[k + 3].lower) && tokens[k + 4].lower == under)
            molar = true;
        if (!molar) continue;
        const pack::OutputSpec* found = nullptr;
        std::size_t count = 0;
        for (const pack::OutputSpec& output : procedure.outputs) {
            const Tokens meaning = tokenize(output.meaning);
            if (meaning.empty() || meaning.front().lower != over) continue;
            for (std::size_t j = 0; j + 3 < meaning.size(); ++j)
                if (meaning[j].lower == "mol" && meaning[j + 1].lower == "per" && meaning[j + 2].lower == "mol" &&
                    meaning[j + 3].lower == under) {
                    found = &output;
                    ++count;
                    break;
                }
        }
        return count == 1 ? found : nullptr;
    }
    return nullptr;
}

// "How many kg of air per kg of fuel?", "kg of air are supplied per kg of
// fuel?": a quotient of two amounts of named things, each in the same mass
// unit, closing the asked sentence, is the one result whose meaning writes
// that quotient ("air-fuel ratio, kg air per kg fuel"). A mass per mass is
// the same number in any one unit ("lb of air per lb of fuel"); other units
// on the two sides, or other things, are another quantity.
const pack::OutputSpec* mass_ratio_asked(const pack::Procedure& procedure, std::span<const QuestionToken> tokens) {
    static constexpr std::array<std::string_view, 7> mass_units = {"kg", "g", "lb", "lbm", "t", "tonne", "tonnes"};
    const auto mass_unit = [](std::string_view w) {
        return std::find(mass_units.begin(), mass_units.end(), w) != mass_units.end();
    };
    static constexpr std::array<std::string_view, 8> verbs = {"are", "is", "supplied", "needed",
                                                              "required", "used", "fed", "burned"};
    for (std::size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].lower != "per") continue;
        // The right side: "<unit> [of] <thing>?" closing the sentence.
        std::size_t r = p + 1;
        if (r >= tokens.size() || !mass_unit(tokens[r].text)) continue;
        const std::string unit = tokens[r].text;
        ++r;
        if (r < tokens.size() && tokens[r].lower == "of") ++r;
        if (r + 1 >= tokens.size() || tokens[r].kind != TokenKind::Word || tokens[r + 1].text != "?") continue;
        const std::string under = normalize_word(tokens[r].lower);
        // The left side: "<unit> [of] <thing> [are supplied]" opened by
        // "how many" or by the sentence's start.
        std::size_t l = p;
        while (l > 0 && std::find(verbs.begin(), verbs.end(), tokens[l - 1].lower) != verbs.end()) --l;
        if (l == 0 || tokens[l - 1].kind != TokenKind::Word) continue;
        const std::string over = normalize_word(tokens[l - 1].lower);
        std::size_t u = l - 1;
        if (u > 0 && tokens[u - 1].lower == "of") --u;
        if (u == 0 || tokens[u - 1].text != unit) continue;
        --u;
        const bool opened = u == 0 || tokens[u - 1].kind == TokenKind::Punct ||
            (u >= 2 && tokens[u - 1].lower == "many" && tokens[u - 2].lower == "how");
        if (!opened || over == under) continue;
        const pack::OutputSpec* found = nullptr;
        std::size_t count = 0;
        for (const pack::OutputSpec& output : procedure.outputs) {
            const Tokens meaning = tokenize(output.meaning);
            for (std::size_t j = 0; j + 4 < meaning.size(); ++j)
                if (mass_unit(meaning[j].text) && normalize_word(meaning[j + 1].lower) == over &&
                    meaning[j + 2].lower == "per" && meaning[j + 3].text == meaning[j].text &&
                    normalize_word(meaning[j + 4].lower) == under) {
                    found = &output;
                    ++count;
                    break;
                }
        }
        return count == 1 ? found : nullptr;
    }
    return nullptr;
}

bool gives_mole_fractions(std::string_view meaning) {
    const Tokens tokens = tokenize(meaning);
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
        if (tokens[k].lower == "mole" && normalize_word(tokens[k + 1].lower) == "fraction") return true;
    return false;
}

bool gives_heat_of_vaporisation(std::string_view meaning) {
    const std::string lower = py::lower_text(meaning);
    return lower.starts_with("heat of vaporisation") || lower.starts_with("heat of vaporization");
}

bool gives_deviation(std::string_view meaning) {
    const std::optional<std::string> head = meaning_head_noun(meaning);
    return head && *head == "deviation";
}

bool output_matches_word(const pack::OutputSpec& output, std::string_view word) {
    if (word == "composition" && gives_mole_fractions(output.meaning)) return true;
    if (word == "change" && gives_deviation(output.meaning)) return true;
    if (const std::optional<std::string> head = meaning_head_noun(output.meaning); head && *head == word) return true;
    const std::string symbol = py::lower_text(output.symbol);
    for (std::string_view piece : split(symbol, '_'))
        if (normalize_word(piece) == word) return true;
    return false;
}

std::vector<std::pair<std::size_t, std::string>> candidate_overlap(std::span<const pack::OutputSpec> outputs,
                                                                   std::span<const std::size_t> candidates,
                                                                   std::span<const WordSet> output_sets,
                                                                   std::string_view chosen,
                                                                   std::span<const std::string> words) {
    std::vector<std::pair<std::size_t, std::string>> kept;
    for (std::size_t index : candidates) {
        const WordSet& set = output_sets[index];
        if (!set.contains(chosen)) continue;
        const auto count = static_cast<std::size_t>(
            std::count_if(words.begin(), words.end(), [&](const std::string& w) { return set.contains(w); }));
        kept.emplace_back(count, outputs[index].symbol);
    }
    return kept;
}

// "Number of right-half-plane poles?", "Number of RHP poles?": a count
// asks for the one result that is the number of the things named after
// "of", where each word said of them ("right-half-plane", or its short
// form) is one of that result's own. Whether the words say which of the
// things are counted is checked with the rest of the question. Words after
// them ("in the rectifying section") may count other things, and leave the
// reading to the asked words as a whole.
const pack::OutputSpec* count_asked(const pack::Procedure& procedure, std::span<const QuestionToken> tokens,
                                    const AskedPhrase& phrase) {
    if (phrase.head.size() != 1 || normalize_word(phrase.head.front()) != "number" || phrase.of.empty()) return nullptr;
    if (phrase.end < tokens.size() && tokens[phrase.end].text != "?" && tokens[phrase.end].text != ".") return nullptr;
    std::vector<std::string> said;
    for (const std::string& word : phrase.of) {
        std::vector<std::string> words = short_form_words(word);
        if (words.empty()) words.push_back(word);
        for (const std::string& w : words)
            for (const std::string& piece : hyphen_pieces(w))
                if (!piece.empty() && !is_stop_word(piece)) said.push_back(normalize_word(piece));
    }
    if (said.empty()) return nullptr;
    const pack::OutputSpec* counted = nullptr;
    for (const pack::OutputSpec& output : procedure.outputs) {
        const Tokens meaning = tokenize(output.meaning);
        if (meaning.size() < 3 || meaning[0].lower != "number" || meaning[1].lower != "of") continue;
        const std::vector<std::string> own = word_set(output.meaning);
        if (!std::all_of(said.begin(), said.end(),
                         [&](const std::string& w) { return std::find(own.begin(), own.end(), w) != own.end(); }))
            continue;
        if (counted) return nullptr;
        counted = &output;
    }
    return counted;
}

bool is_time_unit_word(std::string_view word) {
    static constexpr std::array<std::string_view, 7> units = {"seconds", "minutes", "hours", "days",
                                                              "weeks",   "months",  "years"};
    return std::find(units.begin(), units.end(), word) != units.end();
}

bool asks_how_long(std::span<const QuestionToken> tokens) {
    // The word after "long" that makes it a time: a verb of the asking
    // ("does it take", "must it run"), "to" with a verb, or a bound in time.
    // "How long for 90 % conversion?": "for" and the end aimed at; a length
    // is asked as "how long a tube" or "how long is the tube".
    static constexpr std::array<std::string_view, 17> time_followers = {
        "does", "do", "did", "will", "would", "should", "must", "can", "could",
        "to",   "until", "till", "before", "has", "takes", "for", "?"};
    const auto [start, end] = question_span(tokens);
    if (start + 1 >= tokens.size() || tokens[start].lower != "how") return false;
    // "How many minutes does it take?" asks for a time as "how long" does,
    // in the unit it names.
    if (tokens[start + 1].lower == "many" && start + 3 < tokens.size() && start + 2 < end &&
        is_time_unit_word(tokens[start + 2].lower)) {
        const std::string_view next = start + 3 < end ? tokens[start + 3].lower : std::string_view("?");
        return std::find(time_followers.begin(), time_followers.end(), next) != time_followers.end();
    }
    // "How much time to heat ...?" asks for it in so many words.
    if (tokens[start + 1].lower == "much" && start + 2 < end && tokens[start + 2].lower == "time") return true;
    if (tokens[start + 1].lower != "long") return false;
    // "How long to reach 80 °C?": a bare value in the asked clause is the end
    // the time runs to. Which input that end is, the value rules decide as
    // for any value; one they leave without a place keeps the question
    // refused, and the reader leaves the inputs of its kind empty.
    if (start + 2 >= end || start + 2 >= tokens.size()) return true;
    // "How long, in minutes, to reach ...?": the unit of time set between
    // commas asks for a time in that unit; what follows it is read as after
    // "long".
    std::size_t after = start + 2;
    if (after + 3 < end && tokens[after].text == "," && tokens[after + 1].lower == "in" &&
        is_time_unit_word(tokens[after + 2].lower) && tokens[after + 3].text == ",")
        after += 4;
    if (after >= end) return true;
    const std::string_view next = tokens[after].lower;
    return std::find(time_followers.begin(), time_followers.end(), next) != time_followers.end();
}

// "Distillate rate?", "bottoms flow rate?": where no result of the capability
// is a rate, the asked rate is the flow of the stream named before it, a
// noun of one sense with "flow"; a capability with a result that is a rate
// keeps the word as it is.
bool rate_names_flow(const pack::Procedure& procedure, const pack::OutputSpec& output, std::string_view word) {
    if (word != "rate" || !output_matches_word(output, "flow")) return false;
    return std::none_of(procedure.outputs.begin(), procedure.outputs.end(), [](const pack::OutputSpec& other) {
        return output_matches_word(other, "rate") || output_word_set(other).contains("rate");
    });
}

namespace {

bool is_order_ordinal(std::string_view word) {
    static constexpr std::array<std::string_view, 4> ordinals = {"zero", "first", "second", "third"};
    return std::find(ordinals.begin(), ordinals.end(), word) != ordinals.end();
}

} // namespace

std::size_t trailing_reaction_order(std::span<const std::string> asked) {
    // An order asked alone ("First order?") qualifies no other noun.
    if (asked.size() < 3 || !names_reaction_order(asked.last(2)) || is_order_ordinal(asked[asked.size() - 3]))
        return 0;
    return 2;
}

bool names_reaction_order(std::span<const std::string> words) {
    return words.size() == 2 && words[1] == "order" && is_order_ordinal(words[0]);
}

// "What fraction of A is converted?", "what fraction of A has reacted?":
// the share of A reacted is the conversion of A, where the capability has
// exactly one result that is the plain conversion of A. An overall
// conversion (of a recycle or a train) or one at equilibrium is another
// share than the words say, and a clause that goes on ("... at
// equilibrium", "... in the first tank") may name another moment or part.
const pack::OutputSpec* share_of_a_reacted_asked(const pack::Procedure& procedure,
                                                 std::span<const QuestionToken> tokens) {
    static constexpr std::array<std::array<std::string_view, 3>, 6> reacted = {{
        {"is", "converted"}, {"has", "reacted"}, {"have", "reacted"}, {"has", "been", "converted"},
        {"is", "consumed"}, {"has", "been", "consumed"},
    }};
    const auto [start, end] = question_span(tokens);
    std::size_t k = start;
    const auto at = [&](std::size_t i, std::string_view w) { return i < end && tokens[i].lower == w; };
    if (!at(k, "what") || !at(k + 1, "fraction") || !at(k + 2, "of")) return nullptr;
    k += 3;
    if (at(k, "the")) ++k;
    if (k >= end || tokens[k].text != "A") return nullptr;
    ++k;
    std::size_t width = 0;
    for (const auto& tail : reacted) {
        std::size_t n = 0;
        while (n < tail.size() && !tail[n].empty()) ++n;
        bool same = true;
        for (std::size_t m = 0; same && m < n; ++m) same = at(k + m, tail[m]);
        if (same) {
            width = n;
            break;
        }
    }
    if (width == 0) return nullptr;
    k += width;
    if (k < end && tokens[k].text != "?" && tokens[k].text != ".") return nullptr;
    const pack::OutputSpec* found = nullptr;
    for (const pack::OutputSpec& output : procedure.outputs) {
        const std::string meaning = py::lower_text(output.meaning);
        if (meaning != "conversion of a" && meaning != "conversion of a at t") continue;
        if (found) return nullptr;
        found = &output;
    }
    return found;
}

std::optional<std::string> read_target(const pack::Procedure& procedure, std::span<const QuestionToken> tokens,
                                       std::size_t length) {
    return read_target_reading(procedure, tokens, length).symbol;
}

// "Watson estimate at 25 degC?", "Watson value at 300 degF?": the method's
// own name with "estimate" or "value", then at most the state it is asked
// at, asks for what the method gives. Only where it gives one result: with
// several, the name does not say which; and "estimate of Tc", "value for
// ..." name something else.
static std::optional<std::string> method_estimate_asked(const pack::Procedure& procedure,
                                                        std::span<const QuestionToken> tokens) {
    if (procedure.outputs.size() != 1) return std::nullopt;
    const auto [start, end] = question_span(tokens);
    if (start >= end || end > tokens.size()) return std::nullopt;
    WordSet name;
    for (const std::string& word : word_set(procedure.name))
        for (std::string& piece : hyphen_pieces(word))
            if (!piece.empty()) name.insert(std::move(piece));
    // The span of the question may start after the method's name ("Watson
    // estimate ..." spans "estimate ..."): the words before it in the same
    // clause belong to it.
    std::size_t k = start;
    while (k > 0 && tokens[k - 1].kind == TokenKind::Word) --k;
    std::size_t named = 0;
    for (; k < end && tokens[k].kind == TokenKind::Word; ++k) {
        const std::string word = normalize_word(tokens[k].lower);
        if (word == "estimate" || word == "value") break;
        if (is_stop_word(word) || !name.contains(word)) return std::nullopt;
        ++named;
    }
    if (k >= end || tokens[k].kind != TokenKind::Word) return std::nullopt;
    // "...is 40.66 kJ/mol at 100 °C. Value at 25 °C?": a sentence of
    // "value" and the state alone asks the method's result where the one
    // input of the result's kind is its known value at another state.
    const bool own_value = named == 0 && normalize_word(tokens[k].lower) == "value" &&
        (k == 0 || (tokens[k - 1].kind == TokenKind::Punct && (tokens[k - 1].text == "." || tokens[k - 1].text == "?"))) &&
        k + 1 < end && tokens[k + 1].lower == "at" &&
        std::count_if(procedure.inputs.begin(), procedure.inputs.end(), [&](const pack::InputSpec& input) {
            return input.kind == procedure.outputs[0].kind;
        }) == 1 &&
        std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const pack::InputSpec& input) {
            return input.kind == procedure.outputs[0].kind && input.meaning.find(" at ") != std::string::npos;
        });
    if (named == 0 && !own_value) return std::nullopt;
    ++k;
    // Nothing more, or "at 25 degC", then at most the unit wanted ("in
    // kJ/mol").
    const auto unit_end = [&](std::size_t at) -> std::optional<std::size_t> {
        std::string text;
        std::size_t k = at + 1;
        for (; k < end && !(tokens[k].kind == TokenKind::Punct &&
                            (tokens[k].text == "," || tokens[k].text == "?" || tokens[k].text == "."));
             ++k)
            text += tokens[k].text;
        if (text.empty()) return std::nullopt;
        if (!units::parse_unit(text) && !units::parse_unit(typed_unit_word(text))) return std::nullopt;
        return k;
    };
    if (k < end && tokens[k].lower == "at") {
        if (k + 1 >= end || tokens[k + 1].kind != TokenKind::Number) return std::nullopt;
        const std::optional<std::size_t> after = unit_end(k + 1);
        if (!after) return std::nullopt;
        k = *after;
        if (k < end && tokens[k].text == ",") ++k;
        if (k < end && tokens[k].lower == "in") {
            const std::optional<std::size_t> wanted = unit_end(k);
            if (!wanted) return std::nullopt;
            k = *wanted;
        }
    }
    for (; k < end; ++k)
        if (tokens[k].kind != TokenKind::Punct || (tokens[k].text != "?" && tokens[k].text != "."))
            return std::nullopt;
    return procedure.outputs[0].symbol;
}

// "Pitzer correlation: heat of vaporisation of n-butane at 272.7 K ...?":
// words that only name the capability's method ("Pitzer", "Pitzer
// correlation"), then a colon, head the question; what it asks for is the
// phrase of plain words after the colon. A symbol or a value there ("Pitzer:
// Tc = ...") asks nothing, and words before the colon that are not the
// method's keep them the asked phrase.
AskedPhrase method_heading_skipped(const pack::Procedure& procedure, std::span<const QuestionToken> tokens,
                                   AskedPhrase phrase) {
    if (phrase.head.empty() || phrase.head_at.size() != phrase.head.size()) return phrase;
    const std::size_t colon = phrase.end;
    if (colon + 1 >= tokens.size() || tokens[colon].text != ":" || phrase.head_at.back() + 1 != colon)
        return phrase;
    static constexpr std::array<std::string_view, 4> method_words = {"correlation", "method", "equation", "rule"};
    WordSet name;
    for (const std::string& word : word_set(procedure.name))
        for (std::string& piece : hyphen_pieces(word))
            if (!piece.empty()) name.insert(std::move(piece));
    bool named = false;
    for (const std::string& word : phrase.head) {
        for (const std::string& piece : hyphen_pieces(word)) {
            const std::string normal = normalize_word(piece);
            if (name.contains(normal)) named = true;
            else if (std::find(method_words.begin(), method_words.end(), normal) == method_words.end())
                return phrase;
        }
    }
    if (!named) return phrase;
    // "Adiabatic flame temperature: methane, ...": a heading that names a
    // result is itself what is asked.
    WordSet results;
    for (const pack::OutputSpec& output : procedure.outputs)
        for (const std::string& word : word_set(output.meaning)) results.insert(word);
    for (const std::string& word : phrase.head)
        if (results.contains(normalize_word(word))) return phrase;
    const QuestionToken& first = tokens[colon + 1];
    if (first.kind != TokenKind::Word || first.text.size() < 3 ||
        !std::all_of(first.text.begin() + 1, first.text.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return phrase;
    const auto [start, end] = question_span(tokens);
    AskedPhrase after = asked_phrase(tokens, tokens.size(), colon + 1, end);
    if (after.head.empty() || after.end >= tokens.size()) return phrase;
    // The phrase ends at a word that joins it to what it is of or at ("of",
    // "at", "with") or at the clause's end; "Underwood: alpha = ..." names
    // a value, not what is asked.
    const QuestionToken& next = tokens[after.end];
    const bool ends = next.kind == TokenKind::Word
        ? std::find(connective_words.begin(), connective_words.end(), next.lower) != connective_words.end()
        : next.text == "?" || next.text == "." || next.text == ",";
    if (!ends) return phrase;
    for (const std::string& word : after.head)
        for (const pack::InputSpec& input : procedure.inputs)
            if (py::lower_text(input.symbol) == word) return phrase;
    return after;
}

TargetReading read_target_reading(const pack::Procedure& procedure, std::span<const QuestionToken> tokens,
                                  std::size_t length) {
    tokens = tokens.first(std::min(length, tokens.size()));
    if (const pack::OutputSpec* time = time_of_asked_maximum(procedure, tokens))
        return {time->symbol, TargetWay::Duration, {}};
    // "How long does it take?" asks for the one result that is a time.
    if (asks_how_long(tokens)) {
        const pack::OutputSpec* time = nullptr;
        std::size_t count = 0;
        for (const pack::OutputSpec& output : procedure.outputs)
            if (output.kind == "time") {
                time = &output;
                ++count;
            }
        if (count == 1) return {time->symbol, TargetWay::Words, {}};
    }
    {
        const pack::OutputSpec* measured = nullptr;
        if (degree_adjective_asked(procedure, tokens, &measured)) return {measured->symbol, TargetWay::Degree, {}};
    }
    if (const pack::OutputSpec* conversion = share_of_a_reacted_asked(procedure, tokens))
        return {conversion->symbol, TargetWay::ShareReacted, {}};
    if (const std::optional<std::string> estimate = method_estimate_asked(procedure, tokens))
        return {*estimate, TargetWay::Name, {}};
    const AskedPhrase phrase = method_heading_skipped(procedure, tokens, asked_head_phrase(tokens, tokens.size()));
    if (const pack::OutputSpec* output = one_letter_symbol_asked(procedure, tokens, phrase))
        return {output->symbol, TargetWay::Symbol, {}};
    if (const pack::OutputSpec* counted = count_asked(procedure, tokens, phrase))
        return {counted->symbol, TargetWay::Words, {}};
    // "How many moles of air per mole of fuel?": the one result given in
    // that unit whose head is the thing counted.
    {
        const pack::OutputSpec* counted = nullptr;
        std::size_t count = 0;
        for (const pack::OutputSpec& output : procedure.outputs)
            if (amount_asked_of(procedure, output, phrase, tokens)) {
                counted = &output;
                ++count;
            }
        if (count == 1) return {counted->symbol, TargetWay::Words, {}};
    }
    if (const pack::OutputSpec* ratio = molar_ratio_asked(procedure, tokens))
        return {ratio->symbol, TargetWay::MolarRatio, {}};
    if (const pack::OutputSpec* ratio = mass_ratio_asked(procedure, tokens))
        return {ratio->symbol, TargetWay::MassRatio, {}};
    std::vector<std::string> asked = phrase.head;
    asked.resize(asked.size() - trailing_reaction_order(asked));
    const std::vector<std::string> words = target_words(asked);

    std::optional<std::string> chosen;
    if (words.size() == 1) {
        chosen = words[0];
    } else {
        for (std::size_t i = words.size(); i-- > 0;)
            if (unicode::length(words[i]) >= 2) {
                chosen = words[i];
                break;
            }
    }
    // "How long must the batch run?" asks for a duration: the capability's
    // one result that is a time.
    if (chosen && *chosen == "long" && asks_how_long(tokens))
        if (const pack::OutputSpec* time = sole_time_output(procedure)) return {time->symbol, TargetWay::Duration, {}};
    if (!chosen) {
        std::optional<std::string> symbol = target_from_clause(procedure, tokens);
        const TargetWay way = symbol ? TargetWay::Clause : TargetWay::None;
        return {std::move(symbol), way, {}};
    }

    // An output asked for by its own symbol ("y_out", "gamma1"), when only
    // one output is written so.
    {
        const pack::OutputSpec* named = nullptr;
        std::size_t count = 0;
        for (const pack::OutputSpec& output : procedure.outputs)
            if (written_as_symbol(output.symbol) && normalize_word(py::lower_text(output.symbol)) == *chosen) {
                named = &output;
                ++count;
            }
        if (count == 1) return {named->symbol, TargetWay::Symbol, {}};
        // "R_min?" for Rmin: the result's own symbol, letter for letter and
        // in its own case, with a subscript mark written in ("r_min" may be
        // another quantity).
        for (std::size_t at : phrase.head_at) {
            if (at >= tokens.size()) continue;
            for (const pack::OutputSpec& output : procedure.outputs)
                if (written_as_symbol(output.symbol) && subscript_marked(tokens[at].text, output.symbol) &&
                    named != &output) {
                    named = &output;
                    ++count;
                }
        }
        if (count == 1) return {named->symbol, TargetWay::Symbol, {}};
        // "ΔP?" for the pressure drop dP: the delta written for the "d" of
        // a result that is a difference.
        for (const pack::OutputSpec& output : procedure.outputs)
            if (delta_spelling_of(*chosen, output.symbol, output.meaning)) {
                named = &output;
                ++count;
            }
        if (count == 1) return {named->symbol, TargetWay::Symbol, {}};
        // "ΔHvap?" for the heat of vaporisation Hvap: the sign of a change
        // on a result that is one.
        for (const pack::OutputSpec& output : procedure.outputs)
            if (change_sign_of_heat(output, *chosen)) {
                named = &output;
                ++count;
            }
        if (count == 1) return {named->symbol, TargetWay::Symbol, {}};
    }

    std::vector<WordSet> sets;
    sets.reserve(procedure.outputs.size());
    for (const pack::OutputSpec& output : procedure.outputs) sets.push_back(output_word_set(output));
    if (std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                    [&](const pack::OutputSpec& output) { return rate_names_flow(procedure, output, *chosen); }))
        chosen = "flow";

    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < procedure.outputs.size(); ++i)
        if (output_matches_word(procedure.outputs[i], *chosen)) candidates.push_back(i);
    const bool no_noun = candidates.empty();
    if (candidates.empty())
        for (std::size_t i = 0; i < procedure.outputs.size(); ++i) candidates.push_back(i);

    const std::vector<std::pair<std::size_t, std::string>> kept =
        candidate_overlap(procedure.outputs, candidates, sets, *chosen, words);
    // "Multicomponent Underwood: alpha = ...", with no question word and no
    // question mark, asks for nothing but names the capability: its words,
    // none of them a result's own noun, stand for what the capability is
    // named for, its primary result, however a secondary result's
    // description repeats them ("Underwood root").
    // A unit in brackets right after the words ("Phase lag (deg) of ...")
    // gives them as a quantity to be found: a heading names no unit.
    const bool unit_given = [&] {
        const std::size_t open = phrase.end;
        if (phrase.head.empty() || open + 2 >= tokens.size() || tokens[open].text != "(") return false;
        const std::optional<UnitReading> unit = read_unit_text(tokens, open);
        return unit && open + 1 + unit->count < tokens.size() && tokens[open + 1 + unit->count].text == ")";
    }();
    const bool asks_nothing = !unit_given && std::none_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
        return t.text == "?" || (t.kind == TokenKind::Word && is_question_word(t.lower));
    });
    // "Phase lag: K = 2, ...": heading words that name one result as its
    // question would ("What is the phase lag?") ask for that result, though
    // the capability's name repeats them. They name it where every heading
    // word stands in its description and every qualifier of its head noun
    // is among them ("phase" of "phase angle") with a word beyond them
    // ("lag"). "Recycle purge:" names no "mole fraction ... in the recycle
    // and purge", nor "Underwood:" the "Underwood root": they keep the
    // primary.
    const bool names_one_result = [&] {
        std::size_t best = 0;
        const std::string* symbol = nullptr;
        for (const auto& [count, s] : kept) {
            if (count > best) {
                best = count;
                symbol = &s;
            } else if (count == best) symbol = nullptr;
        }
        if (!symbol || best != words.size()) return false;
        const auto output = std::find_if(procedure.outputs.begin(), procedure.outputs.end(),
                                         [&](const pack::OutputSpec& o) { return o.symbol == *symbol; });
        if (output == procedure.outputs.end()) return false;
        std::vector<std::string> head = meaning_head_words(output->meaning);
        if (head.size() < 2) return false;
        head.pop_back();
        WordSet qualifiers;
        for (const std::string& qualifier : head)
            for (const std::string& piece : hyphen_pieces(qualifier))
                if (!piece.empty()) qualifiers.insert(normalize_word(piece));
        return std::all_of(qualifiers.begin(), qualifiers.end(),
                           [&](const std::string& q) {
                               return std::find(words.begin(), words.end(), q) != words.end();
                           }) &&
            std::any_of(words.begin(), words.end(), [&](const std::string& w) { return !qualifiers.contains(w); });
    }();
    if (asks_nothing && no_noun && !kept.empty() && !names_one_result &&
        std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return k.second == procedure.primary; }) &&
        std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                    [&](const pack::OutputSpec& output) { return output.symbol == procedure.primary; })) {
        WordSet name;
        for (const std::string& word : word_set(procedure.name))
            for (std::string& piece : hyphen_pieces(word))
                if (!piece.empty()) name.insert(std::move(piece));
        if (std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                const std::vector<std::string> pieces = hyphen_pieces(w);
                return std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
                    return piece.empty() || is_stop_word(piece) || name.contains(piece);
                });
            }))
            return {procedure.primary, TargetWay::Name, {}};
    }
    if (!kept.empty()) {
        std::size_t best = 0;
        for (const auto& [count, symbol] : kept) best = std::max(best, count);
        std::vector<std::size_t> tied;
        for (const auto& [count, symbol] : kept) {
            if (count != best) continue;
            for (std::size_t i = 0; i < procedure.outputs.size(); ++i)
                if (procedure.outputs[i].symbol == symbol) {
                    tied.push_back(i);
                    break;
                }
        }
        if (tied.size() == 1) return {procedure.outputs[tied.front()].symbol, TargetWay::Words, {}};
        if (std::optional<std::string> symbol = break_tie(procedure, tied, sets, tokens))
            return {std::move(symbol), TargetWay::Words, {}};
        TargetReading reading;
        for (std::size_t i : tied) reading.tied.push_back(procedure.outputs[i].symbol);
        return reading;
    }

    // No output's words hold the chosen word: a noun of a quality asked for
    // ("closed-loop stability") asks for the verdict output that its
    // adjective names ("stable or unstable"), even where the noun heads the
    // capability's name; a bare heading that asks nothing keeps the primary.
    // The verdict is on what the capability is named for, so the name's
    // words describe it as they describe the primary.
    if (!asks_nothing)
        if (const pack::OutputSpec* verdict = verdict_output(procedure, *chosen))
            return {verdict->symbol, TargetWay::Name, {}};
    // Else it may be the head noun of the capability's own name, which names
    // the primary output.
    const std::optional<std::string> name_head = head_noun(procedure.name);
    if (!name_head || *name_head != *chosen || procedure.outputs.empty()) return {};
    // A "tuning" gives a controller its settings, several results and none
    // of them the ultimate gain that heads the results: "Ziegler-Nichols
    // tuning, ..., PI." does not say which setting it asks for.
    if (*name_head == "tuning") return {};
    for (const pack::OutputSpec& output : procedure.outputs)
        if (output.symbol == procedure.primary) {
            // "absolute open flow (rate at pwf = 0)": a primary that is the
            // named relation at one stated condition is one point of it, and
            // the bare noun ("deliverability?") does not say which point.
            if (value_at_stated_condition(output.meaning)) return {};
            return {procedure.primary, TargetWay::Name, {}};
        }
    if (procedure.outputs.size() == 1) return {procedure.outputs[0].symbol, TargetWay::Name, {}};
    return {};
}

} // namespace ask

