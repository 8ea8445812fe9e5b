// The labelled-quantity reader: reads a question against the package's
// relations. Everything it learns about the question (wording it does not
// read, situations, stated values, the asked quantity) is worked out once;
// each ranked relation then gets at most one reading: the asked symbol as its
// target, the stated values placed by dimension and nearby words, the values
// a phrase implies, and the symbols still needed.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/num.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ask {

namespace {

// Only the best-ranked relations are read; the rest would not be chosen.
constexpr std::size_t max_labelled_candidates = 40;
// A stated value goes to a symbol only when it beats every rival by this.
constexpr float place_margin = 1.25f;
// A one-word stem of at least this many bytes also matches longer words.
constexpr std::size_t min_stem_bytes = 6;

// A member of the wrong type is treated like a missing one, so callers test only for null.
const json::Value* array_member(const json::Value& terms, std::string_view name) {
    const json::Value* member = terms.find(name);
    return member && member->is_array() ? member : nullptr;
}

const json::Value* object_member(const json::Value& terms, std::string_view name) {
    const json::Value* member = terms.find(name);
    return member && member->is_object() ? member : nullptr;
}

std::string text_or(const json::Value& value, std::string fallback) {
    return value.is_string() ? value.as_string() : std::move(fallback);
}

// The caller must ensure that at + words.size() does not exceed pieces.size(); there is no bounds
// check here.
bool is_run_at(std::span<const std::string> words, std::span<const std::string> pieces, std::size_t at) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (pieces[at + i] != words[i]) return false;
    return true;
}

// Whether the phrase's words stand, in order, as consecutive pieces. With
// `stems`, a long one-word phrase is also found at the start of a piece.
bool phrase_found(std::string_view phrase, std::span<const std::string> pieces, bool stems) {
    // Only the phrase goes through name_words; the pieces are compared exactly as given.
    const std::vector<std::string> words = name_words(phrase);
    // A phrase without words matches nothing; without this check, is_run_at would accept it at
    // every position.
    if (words.empty() || words.size() > pieces.size()) return false;
    for (std::size_t at = 0; at + words.size() <= pieces.size(); ++at)
        if (is_run_at(words, pieces, at)) return true;
    // Reached only when no whole-word match was found. The stem "expand" has 6 bytes and finds
    // "expanding", while "round" has 5 and does not find "rounding".
    if (stems && words.size() == 1 && words[0].size() >= min_stem_bytes)
        for (const std::string& piece : pieces)
            if (piece.starts_with(words[0])) return true;
    return false;
}

// One number from the question: its text with any unit, the words around it, and the dimension of
// the unit. Without a unit, dim keeps its default value.
struct StatedQuantity {
    std::string text;
    std::vector<ContextWord> context;
    units::Dim dim;
};

// A value that the package says a phrase implies, for a symbol of the given kind and role.
struct ImpliedEntry {
    std::string phrase;
    bool has_phrase = false;
    std::string kind;
    std::string role;
    std::string unit;
    double value = 0.0;
};

std::vector<ImpliedEntry> implied_entries(const json::Value& terms) {
    std::vector<ImpliedEntry> entries;
    const json::Value* implied = array_member(terms, "implied");
    if (!implied) return entries;
    for (const json::Value& item : implied->items()) {
        ImpliedEntry entry;
        const json::Value& phrase = item["phrase"];
        entry.has_phrase = phrase.is_string();
        if (entry.has_phrase) entry.phrase = phrase.as_string();
        entry.kind = text_or(item["kind"], "");
        entry.role = text_or(item["role"], "plain");
        // The default role is the literal "plain", which place_implied compares exactly, so such
        // an entry fits only symbols whose role is "plain".
        entry.unit = text_or(item["unit"], "");
        const json::Value& value = item["value"];
        const double v = value.is_number() ? value.as_double() : std::nan("");
        // Infinite values are turned into NaN too, so value is either finite or NaN.
        entry.value = std::isfinite(v) ? v : std::nan("");
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string replace_underscores(std::string text) {
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

// Everything the reader learns from the question, before any relation.
struct QuestionState {
    std::vector<std::string> pieces;
    // Doubts about the question as a whole; read() copies them into every reading it returns.
    std::vector<std::string> notes;
    WordSet tags;
    std::vector<StatedQuantity> stated;
    // Kept in question order and split at hyphens, because label phrases are matched as runs.
    // asked_set holds the same words normalized, without stop words or order, for counting
    // overlaps.
    std::vector<std::string> asked_pieces;
    WordSet asked_set;
    // Empty when no label phrase fits or the longest ones disagree; read() then gives no reading
    // for any relation.
    std::optional<pack::Label> target_label;
    WordSet target_label_words;
    // The asked words that the chosen label does not account for, sorted.
    std::vector<std::string> extra_asked;
};

void add_wording_notes(const json::Value& terms, QuestionState& state) {
    // The flag beside each name is passed on as `stems`: entries under "unsupported" must match
    // whole words, while long single words under "sign" and "refine" may also match the start of a
    // piece.
    constexpr std::pair<std::string_view, bool> known_members[] = {{"unsupported", false},
                                                                   {"sign", true},
                                                                   {"refine", true}};
    for (const auto& [name, stems] : known_members) {
        const json::Value* member = array_member(terms, name);
        if (!member) continue;
        for (const json::Value& entry : member->items()) {
            if (!entry.is_string()) continue;
            if (phrase_found(entry.as_string(), state.pieces, stems))
                state.notes.push_back("the wording '" + entry.as_string() + "' is not read by this reader");
        }
    }
}

// Tags set here and in add_kind_tags decide later which relations are excluded, which are doubtful
// and which symbol defaults apply.
void add_context_tags(const json::Value& terms, QuestionState& state) {
    const json::Value* context = array_member(terms, "context");
    if (!context) return;
    for (const json::Value& entry : context->items()) {
        const json::Value& phrase = entry["phrase"];
        if (!phrase.is_string() || !phrase_found(phrase.as_string(), state.pieces, false)) continue;
        state.tags.insert(text_or(entry["tag"], ""));
    }
}

// Walks the tokens once, turning each number and the unit after it into one stated quantity. A
// list gives only a note, since its values are not placed on symbols.
void read_stated_quantities(std::span<const QuestionToken> tokens, QuestionState& state) {
    std::size_t k = 0;
    while (k < tokens.size()) {
        const QuestionToken& token = tokens[k];
        if (token.kind == TokenKind::List) {
            state.notes.push_back("a list of values");
            ++k;
            continue;
        }
        // A number after "^" is the exponent of a unit already read.
        if (token.kind != TokenKind::Number || (k > 0 && tokens[k - 1].text == "^")) {
            ++k;
            continue;
        }
        const std::optional<UnitReading> unit = read_unit_text(tokens, k);
        const std::size_t count = unit ? unit->count : 0;
        StatedQuantity quantity;
        quantity.text = unit ? token.text + " " + unit->text : token.text;
        quantity.context = context_words(tokens, tokens.size(), k, count);
        if (unit) quantity.dim = unit->unit.dim;
        state.stated.push_back(std::move(quantity));
        // Steps over the number and its unit tokens together: with the number at 5 and a unit of 3
        // tokens, the scan goes on at 9, so digits inside the unit are not read as new values.
        k += count + 1;
    }
}

// Sets a tag when some stated value has the dimension of the tag's kind, so it must run after
// read_stated_quantities. Kinds unknown to the package are skipped, and so are dimensionless ones,
// so a value without dimension sets no tag here.
void add_kind_tags(const pack::Package& package, const json::Value& terms, QuestionState& state) {
    if (state.stated.empty() || package.kinds.empty()) return;
    const json::Value* kind_tags = object_member(terms, "kind_tags");
    if (!kind_tags) return;
    for (const auto& [kind_name, tag] : kind_tags->members()) {
        const auto kind = package.kinds.find(kind_name);
        if (kind == package.kinds.end() || is_dimensionless(kind->second.dim)) continue;
        for (const StatedQuantity& quantity : state.stated)
            if (dims_equal(quantity.dim, kind->second.dim)) {
                state.tags.insert(text_or(tag, ""));
                break;
            }
    }
}

// Must run after add_context_tags and add_kind_tags, because it looks at the tags that both have
// set.
void add_tag_notes(const json::Value& terms, QuestionState& state) {
    const json::Value* role_tags = array_member(terms, "role_default_tags");
    if (!role_tags) return;
    for (const json::Value& entry : role_tags->items())
        if (state.tags.contains(text_or(entry, "")))
            state.notes.push_back("the wording sets which state a stated quantity belongs to");
}

void read_asked_quantity(const pack::Package& package, std::span<const QuestionToken> tokens, QuestionState& state) {
    const std::size_t start = question_span(tokens).first;
    // Put first so that a label phrase starting with "how" can match as a run. next_unmatched_word
    // passes over "how", so it never turns up as an unexplained asked word.
    if (start < tokens.size() && tokens[start].lower == "how") state.asked_pieces.push_back("how");
    for (const std::string& word : asked_words(tokens, tokens.size())) {
        std::size_t from = 0;
        // Splits at hyphens and drops empty parts: "half-life" gives "half" and "life". At the
        // last part, dash equals the word's size, so from moves past it and the loop ends.
        while (from <= word.size()) {
            const std::size_t dash = std::min(word.find('-', from), word.size());
            if (dash > from) state.asked_pieces.push_back(word.substr(from, dash - from));
            from = dash + 1;
        }
    }
    for (const std::string& piece : state.asked_pieces) {
        std::string word = normalize_word(piece);
        if (!is_stop_word(word)) state.asked_set.insert(std::move(word));
    }

    // The longest label phrase among the asked pieces names the asked
    // quantity; two longest ones that name different quantities name none.
    std::vector<std::pair<std::string_view, const pack::Label*>> labels;
    labels.reserve(package.labels.size());
    for (const auto& [phrase, label] : package.labels) labels.emplace_back(phrase, &label);
    // Sorting makes the result independent of the map's iteration order, which matters when
    // several phrases of equal length match: the first one supplies the label and its words.
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t best_length = 0;
    const pack::Label* best = nullptr;
    std::vector<std::string> best_words;
    bool conflict = false;
    for (const auto& [phrase, label] : labels) {
        std::vector<std::string> words = name_words(phrase);
        const std::size_t n = words.size();
        // Phrases as long as the best so far are still checked, because they may reveal a
        // conflict; only shorter ones are skipped.
        if (n < best_length || n == 0 || n > state.asked_pieces.size()) continue;
        bool found = false;
        for (std::size_t at = 0; at + n <= state.asked_pieces.size() && !found; ++at)
            found = is_run_at(words, state.asked_pieces, at);
        if (!found) continue;
        // A longer match clears an earlier conflict. If "force" and "speed" both match and
        // disagree, a later match of "wave speed", with two words, still settles the quantity.
        if (n > best_length) {
            best_length = n;
            best = label;
            best_words = std::move(words);
            conflict = false;
        } else if (best->kind != label->kind || best->role != label->role) {
            conflict = true;
        }
    }
    if (best && !conflict) state.target_label = *best;
    for (const std::string& word : best_words) state.target_label_words.insert(normalize_word(word));
    // Each call moves `at` past the word it returns, so the loop visits every asked word once.
    auto at = state.asked_set.cbegin();
    while (std::optional<std::string> word = next_unmatched_word(at, state.asked_set.cend(), state.target_label_words))
        state.extra_asked.push_back(std::move(*word));
    // Sorted because read() reports only the first word that fits nowhere, and that choice should
    // not depend on set order.
    std::sort(state.extra_asked.begin(), state.extra_asked.end());
}

WordSet to_word_set(std::string_view text) {
    WordSet set;
    for (std::string& word : word_set(text)) set.insert(std::move(word));
    return set;
}

// The one symbol of the asked kind and role, or none.
const pack::SymbolSpec* target_symbol(const pack::Relation& relation, const pack::Label& label,
                                      const WordSet& asked_set) {
    std::vector<std::pair<std::size_t, const pack::SymbolSpec*>> candidates;
    // A label with the role "plain" accepts a symbol of any role, as long as the kind matches; any
    // other role must match exactly.
    for (const pack::SymbolSpec& symbol : relation.symbols)
        if (symbol.kind == label.kind && (label.role == "plain" || symbol.role == label.role))
            candidates.emplace_back(0, &symbol);
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front().second;
    // Overlap is needed only to choose between several candidates; a single one is taken even if
    // its description shares no word with the question.
    for (auto& [overlap, symbol] : candidates) overlap = shared_word_count(to_word_set(symbol->desc), asked_set);
    order_by_count(candidates);
    // Relies on order_by_count putting the highest count first. Counts of 2 and 1 pick the first
    // symbol; 2 and 2, or all zeros, pick none, so an unclear target drops the relation.
    if (candidates[0].first == 0 || candidates[1].first == candidates[0].first) return nullptr;
    return candidates.front().second;
}

// Holds references and a span, not copies, so the package, index, question state and implied
// entries must outlive it. Reading changes none of them, so one reader serves all ranked
// relations.
class LabelledReader {
public:
    LabelledReader(const pack::Package& package, const ReaderIndex& index, const QuestionState& state,
                   std::span<const ImpliedEntry> implied)
        : package_(package), index_(index), state_(state), implied_(implied) {}

    // Gives nothing when the target is unclear, an excluded situation is stated, or a stated value
    // has no clear place. Lesser gaps become doubts or needs of the reading.
    std::optional<Reading> read(const pack::Relation& relation, float score) const {
        Reading reading;
        reading.capability = relation.key;
        reading.score = score;
        if (!state_.target_label) return std::nullopt;
        const pack::SymbolSpec* target = target_symbol(relation, *state_.target_label, state_.asked_set);
        if (!target) return std::nullopt;
        reading.target = target->name;

        // The two tag lists differ in strength: a required situation left unstated only adds a
        // doubt, while an excluded one that is stated rules the relation out.
        for (const std::string& tag : relation.requires_)
            if (!state_.tags.contains(tag))
                reading.doubt.push_back("the situation '" + replace_underscores(tag) + "' is not stated");
        for (const std::string& tag : relation.excludes)
            if (state_.tags.contains(tag)) return std::nullopt;

        // The target is left out so that no stated or implied value can land on the symbol being
        // asked for.
        std::vector<const pack::SymbolSpec*> others;
        for (const pack::SymbolSpec& symbol : relation.symbols)
            if (symbol.name != target->name) others.push_back(&symbol);
        pack::TextMap<std::string> placed;
        // Stated values go first; place_implied fills only symbols still free, so a value given in
        // the question wins over one implied by a phrase.
        if (!place_stated(others, placed)) return std::nullopt;
        place_implied(others, placed);

        for (const pack::SymbolSpec* symbol : others) {
            if (placed.contains(symbol->name)) continue;
            // A default applies only while none of its `unless` tags is set. A symbol whose
            // default applies appears neither in needs nor in inputs.
            const bool applies = symbol->default_ &&
                std::none_of(symbol->default_->unless.begin(), symbol->default_->unless.end(),
                             [&](const std::string& tag) { return state_.tags.contains(tag); });
            if (!applies) reading.needs.push_back(symbol->name);
        }
        // Goes through the relation's symbols and not through the map, so inputs follow the order
        // in which the relation declares them.
        for (const pack::SymbolSpec& symbol : relation.symbols) {
            const auto value = placed.find(symbol.name);
            if (value != placed.end())
                reading.inputs.emplace_back(symbol.name, engine::InputValue{engine::InputValue::Str{value->second}});
        }

        reading.doubt.insert(reading.doubt.end(), state_.notes.begin(), state_.notes.end());
        // Adds at most one doubt, for the first extra word that is neither a list word nor found
        // in the target's description, kind or role.
        if (!state_.extra_asked.empty()) {
            WordSet words = to_word_set(target->desc);
            add_split_words(words, target->kind, '_');
            add_split_words(words, target->role, '_');
            for (const std::string& word : state_.extra_asked)
                if (!words.contains(word) && !is_list_word(word)) {
                    reading.doubt.push_back("the asked '" + word + "' is not part of " + target->name);
                    break;
                }
        }
        return reading;
    }

private:
    // Null when the package does not define the symbol's kind; place_stated then leaves that
    // symbol's scores at 0.
    const pack::QuantityKind* kind_of(const pack::SymbolSpec& symbol) const {
        const auto kind = package_.kinds.find(symbol.kind);
        return kind == package_.kinds.end() ? nullptr : &kind->second;
    }

    // The words that point at a symbol: its description and the label
    // phrases of its kind and role.
    WordSet symbol_words(const pack::SymbolSpec& symbol) const {
        WordSet words = to_word_set(symbol.desc);
        // The role must match exactly here, even when it is "plain", unlike in target_symbol. The
        // description alone may miss words that the label phrases supply.
        for (const auto& [phrase, label] : package_.labels)
            if (label.kind == symbol.kind && label.role == symbol.role)
                for (std::string& word : word_set(phrase)) words.insert(std::move(word));
        return words;
    }

    // Every stated value on a symbol of its dimension; false when one has
    // no clear place.
    bool place_stated(std::span<const pack::SymbolSpec* const> others, pack::TextMap<std::string>& placed) const {
        // With nothing stated there is nothing to misplace, so the relation stays, and its
        // unfilled symbols may end up in needs.
        if (state_.stated.empty()) return true;
        std::vector<WordSet> words;
        words.reserve(others.size());
        for (const pack::SymbolSpec* symbol : others) words.push_back(symbol_words(*symbol));
        // Rows are stated values and columns are symbols. Cells where the dimensions differ stay
        // 0.
        std::vector<std::vector<float>> scores(state_.stated.size(), std::vector<float>(others.size(), 0.0f));
        for (std::size_t r = 0; r < state_.stated.size(); ++r) {
            const StatedQuantity& quantity = state_.stated[r];
            // Counted in a pass of its own, because the bonus below needs the total before any
            // cell is scored.
            std::size_t same_dim = 0;
            for (const pack::SymbolSpec* symbol : others) {
                const pack::QuantityKind* kind = kind_of(*symbol);
                if (kind && dims_equal(kind->dim, quantity.dim)) ++same_dim;
            }
            for (std::size_t c = 0; c < others.size(); ++c) {
                const pack::QuantityKind* kind = kind_of(*others[c]);
                if (!kind || !dims_equal(kind->dim, quantity.dim)) continue;
                float cell = match_score(quantity.context, words[c], index_.term_weights);
                // When only one symbol has the value's dimension, that alone is good evidence, so
                // its cell gains 1 even if the nearby words say little.
                if (same_dim == 1) cell += 1.0f;
                scores[r][c] = cell;
            }
        }
        const PairAssignment assignment = assign_pairs(scores, place_margin);
        // One unplaced value rejects the relation: three stated values with only two pairs return
        // false, since a reading must not silently drop something the question gave.
        if (assignment.pairs.size() != state_.stated.size()) return false;
        for (const auto& [row, column] : assignment.pairs) placed[others[column]->name] = state_.stated[row].text;
        return true;
    }

    void place_implied(std::span<const pack::SymbolSpec* const> others, pack::TextMap<std::string>& placed) const {
        for (const ImpliedEntry& entry : implied_) {
            if (!entry.has_phrase || !phrase_found(entry.phrase, state_.pieces, false)) continue;
            // Each entry fills at most one symbol, the first free one of its kind and role in
            // declared order. A second entry with the same kind and role moves on to the next free
            // symbol.
            for (const pack::SymbolSpec* symbol : others) {
                if (symbol->kind != entry.kind || symbol->role != entry.role || placed.contains(symbol->name)) continue;
                // Written as number, space, unit, the same shape as a stated value with a unit.
                placed[symbol->name] = num::float_repr(entry.value) + " " + entry.unit;
                break;
            }
        }
    }

    const pack::Package& package_;
    const ReaderIndex& index_;
    const QuestionState& state_;
    std::span<const ImpliedEntry> implied_;
};

} // namespace

// Returns the next word not in matched and leaves `at` just behind it, so repeated calls walk the
// whole set. The set must not change between calls, as that could invalidate the iterator.
std::optional<std::string> next_unmatched_word(WordSet::const_iterator& at, WordSet::const_iterator end,
                                               const WordSet& matched) {
    for (; at != end; ++at) {
        if (*at == "how" || matched.contains(*at)) continue;
        return *at++;
    }
    return std::nullopt;
}

// Inserts each part normalized: "initial_speed" split at '_' adds the normalized "initial" and
// "speed". Text without the separator goes in as one word, and empty parts are not filtered out.
void add_split_words(WordSet& words, std::string_view text, char separator) {
    std::size_t from = 0;
    while (true) {
        const std::size_t cut = text.find(separator, from);
        words.insert(
            normalize_word(text.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from)));
        if (cut == std::string_view::npos) return;
        from = cut + 1;
    }
}

// The steps share one QuestionState and depend on their order: the pieces come before the phrase
// checks, stated values before kind tags, and all tags before the tag notes.
LabelledReadings read_labelled_quantities(const pack::Package& package, const ReaderIndex& index,
                                          std::span<const QuestionToken> tokens, std::span<const ScoredDoc> ranked) {
    const json::Value& terms = package.terms;
    QuestionState state;
    state.pieces = word_pieces(tokens);
    add_wording_notes(terms, state);
    add_context_tags(terms, state);
    read_stated_quantities(tokens, state);
    add_kind_tags(package, terms, state);
    add_tag_notes(terms, state);
    read_asked_quantity(package, tokens, state);
    // Parsed once for all relations; the reader keeps only a span over it, so it must live until
    // the loop ends.
    const std::vector<ImpliedEntry> implied = implied_entries(terms);

    LabelledReadings result;
    const LabelledReader reader(package, index, state, implied);
    // The limit counts ranked documents of both sorts. Procedures among them find no relation
    // below and are skipped, but still use up places.
    for (std::size_t i = 0; i < ranked.size() && i < max_labelled_candidates; ++i) {
        const pack::Relation* relation = pack::find(package.relations, index.docs[ranked[i].doc].key);
        if (!relation) continue;
        if (std::optional<Reading> reading = reader.read(*relation, ranked[i].score))
            result.readings.push_back(std::move(*reading));
    }
    // Without a target label, read() returned nothing for any relation, so this note explains the
    // empty result.
    if (!state.target_label) state.notes.push_back("the asked quantity is not named");
    // Moved only after the loop, because each reading copies its doubts from these notes.
    result.notes = std::move(state.notes);
    return result;
}

} // namespace ask
