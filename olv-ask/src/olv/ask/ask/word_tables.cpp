// The word tables every reader shares and the small word operations on them.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>

namespace ask {

const std::array<std::string_view, 26> list_words = {
    "set",    "data",   "list",    "item",    "value",     "given",      "score",       "point",       "these",
    "those",  "above",  "below",   "entry",   "group",     "sample",     "number",      "series",      "result",
    "figure", "record", "dataset", "reading", "following", "collection", "observation", "measurement",
};

const std::array<std::string_view, 14> question_words = {
    "how",     "what",    "find",    "give",     "which",    "state",     "obtain",
    "compute", "express", "predict", "estimate", "evaluate", "calculate", "determine",
};

namespace {

template <std::size_t N>
bool in_table(const std::array<std::string_view, N>& table, std::string_view word) {
    return std::find(table.begin(), table.end(), word) != table.end();
}

bool is_clause_end(const QuestionToken& token) {
    return token.kind == TokenKind::Punct &&
        (token.text == "." || token.text == "?" || token.text == "!" || token.text == ";");
}

} // namespace

bool is_list_word(std::string_view word) { return in_table(list_words, word); }
bool is_question_word(std::string_view word) { return in_table(question_words, word); }

bool controller_setting_word(const pack::Procedure& procedure, std::string_view word) {
    if (word != "setting" && word != "settings") return false;
    return std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                       [](const pack::OutputSpec& output) { return output.meaning == "controller gain"; });
}

std::vector<std::string> assumption_texts(const pack::Procedure& procedure) {
    std::vector<std::string> texts = procedure.assumptions;
    // A tank whose inflow equals its outflow keeps its volume: a question
    // says so of the flows as often as of the volume.
    const bool equal_flows = std::any_of(texts.begin(), texts.end(), [](const std::string& a) {
        const std::string lower = py::lower_text(a);
        return lower.find("inflow = outflow") != std::string::npos;
    });
    if (equal_flows)
        for (std::string_view said :
             {"same flow out", "same outflow", "outflow equal to inflow", "outflow equals inflow",
              "inflow equal to outflow", "inflow equals outflow", "equal outflow", "overflows at the same rate",
              "flow in and out equal", "same flow leaves"})
            texts.emplace_back(said);
    return texts;
}

std::size_t path_end_place_at(std::span<const QuestionToken> tokens, std::size_t at, std::string_view meaning) {
    // Where the liquid is, the path starts; where the gas is open, it ends.
    static constexpr std::array<std::string_view, 4> starts = {"surface", "interface", "bottom", "base"};
    static constexpr std::array<std::string_view, 5> ends = {"top", "rim", "mouth", "open", "edge"};
    static constexpr std::array<std::string_view, 5> either = {"side", "end", "face", "other", "one"};
    const std::string lower = py::lower_text(meaning);
    const bool start = lower.find("start of the path") != std::string::npos || lower.find("z = 0") != std::string::npos;
    const bool end = lower.find("end of the path") != std::string::npos || lower.find("z = l") != std::string::npos;
    if (start == end) return 0;
    // "on one side and ... on the other": a side is stood on as an end is
    // stood at; the setting's own places ("on the surface") are not read so.
    if (at + 1 >= tokens.size() || tokens[at].kind != TokenKind::Word ||
        (tokens[at].lower != "at" && tokens[at].lower != "on"))
        return 0;
    const bool on = tokens[at].lower == "on";
    std::size_t k = at + 1;
    if (tokens[k].lower == "the") ++k;
    bool place = false;
    for (std::size_t words = 0; k < tokens.size() && words < 3; ++k, ++words) {
        const QuestionToken& t = tokens[k];
        if (t.kind != TokenKind::Word || (k + 1 < tokens.size() && tokens[k + 1].text == "=")) break;
        if (on && (in_table(starts, t.lower) || in_table(ends, t.lower))) return 0;
        if (in_table(starts, t.lower) || in_table(ends, t.lower)) {
            if (start ? in_table(ends, t.lower) : in_table(starts, t.lower)) return 0;
            place = true;
        } else if (in_table(either, t.lower)) {
            place = true;
        } else if (place) {
            break;
        }
    }
    if (!place || (k < tokens.size() && tokens[k].kind != TokenKind::Punct && tokens[k].lower != "and")) return 0;
    return k - at;
}

bool is_path_end_input(std::string_view meaning) {
    const std::string lower = py::lower_text(meaning);
    return lower.find("of the path") != std::string::npos || lower.find(" at z = ") != std::string::npos;
}

namespace {

// "at z = 0", "at z = L": a position on the path that is the end the
// input's meaning names in the same words.
std::size_t path_position_at(std::span<const QuestionToken> tokens, std::size_t at, std::string_view meaning) {
    if (at + 3 >= tokens.size() || tokens[at].lower != "at" || tokens[at + 1].lower != "z" || tokens[at + 2].text != "=")
        return 0;
    const std::string lower = py::lower_text(meaning);
    const QuestionToken& position = tokens[at + 3];
    if (lower.find("at z = 0") != std::string::npos && position.kind == TokenKind::Number && position.number == 0.0 &&
        position.text == "0")
        return 4;
    if (lower.find("at z = l") != std::string::npos && position.kind == TokenKind::Word && position.text == "L")
        return 4;
    return 0;
}

// The place of an end written from the "at" at `at` and ending before
// `limit` (the value it is written before) or anywhere (after its value).
std::size_t end_place(std::span<const QuestionToken> tokens, std::size_t at, std::string_view meaning,
                      std::size_t limit) {
    const std::span<const QuestionToken> seen = tokens.first(std::min(limit, tokens.size()));
    if (const std::size_t n = path_position_at(seen, at, meaning)) {
        const std::size_t after = at + n;
        if (after < seen.size() && seen[after].kind != TokenKind::Punct && seen[after].lower != "and") return 0;
        return n;
    }
    return path_end_place_at(seen, at, meaning);
}

} // namespace

std::optional<PathEndPair> path_end_pair_at(std::span<const QuestionToken> tokens, std::size_t stem,
                                            std::span<const pack::InputSpec> inputs) {
    const auto bare = [](std::string_view text) {
        std::string out;
        for (char ch : py::lower_text(text))
            if (ch != '_') out += ch;
        return out;
    };
    if (stem >= tokens.size() || tokens[stem].kind != TokenKind::Word) return std::nullopt;
    // "air yA = 0.92 at one side": a word before the stem may name another
    // species than A; the stem must stand alone.
    // "mole fraction 0.0313 at the liquid surface and 0 at the top": the
    // plain name of a gas's mole fraction is as plain as "y".
    const bool mole_fraction = tokens[stem].lower == "fraction" && stem > 0 && tokens[stem - 1].lower == "mole";
    const std::size_t head = mole_fraction ? stem - 1 : stem;
    if (head > 0 && tokens[head - 1].kind == TokenKind::Word && tokens[head - 1].lower != "and" &&
        !(mole_fraction && tokens[head - 1].lower == "the"))
        return std::nullopt;
    const std::string name = mole_fraction ? std::string("y") : bare(tokens[stem].text);
    PathEndPair pair;
    for (const pack::InputSpec& input : inputs) {
        if (!is_path_end_input(input.meaning)) continue;
        const std::string symbol = bare(input.symbol);
        // "y" alone is the stem only where both ends' symbols are a "y"
        // (yA1, yA2): a gas mole fraction of the one diffusing species.
        const bool named = symbol.size() == name.size() + 1 && symbol.starts_with(name);
        const bool plain_y = name == "y" && symbol.size() == 3 && symbol.starts_with("y");
        if (!named && !plain_y) continue;
        if (symbol.back() == '1' && !pair.start) pair.start = &input;
        else if (symbol.back() == '2' && !pair.end) pair.end = &input;
        else return std::nullopt;
    }
    if (!pair.start || !pair.end) return std::nullopt;
    if (name == "y" && bare(pair.start->symbol).substr(0, 2) != bare(pair.end->symbol).substr(0, 2)) return std::nullopt;
    const auto number = [&](std::size_t k) { return k < tokens.size() && tokens[k].kind == TokenKind::Number; };
    const auto first_number = [&](std::size_t from) {
        std::size_t k = from;
        while (k < tokens.size() && k < from + 8 && !number(k)) ++k;
        return k;
    };
    // The value of an end and its place, written either way round, from `k`;
    // the value's token and the token after both, or nothing.
    const auto end_at = [&](std::size_t k, const pack::InputSpec& input) -> std::optional<std::pair<std::size_t, std::size_t>> {
        if (k < tokens.size() && tokens[k].lower == "at") {
            const std::size_t value = first_number(k);
            const std::size_t n = number(value) ? end_place(tokens, k, input.meaning, value) : 0;
            if (n == 0 || k + n != value) return std::nullopt;
            // Nothing after the value may make it a unit's value or a share.
            const std::size_t after = value + 1;
            if (after < tokens.size() && tokens[after].lower != "and" && tokens[after].text != "," &&
                tokens[after].text != "." && tokens[after].text != ";" && tokens[after].text != "?")
                return std::nullopt;
            return std::pair{value, value + 1};
        }
        if (!number(k)) return std::nullopt;
        const std::size_t n = end_place(tokens, k + 1, input.meaning, tokens.size());
        if (n == 0) return std::nullopt;
        return std::pair{k, k + 1 + n};
    };
    std::size_t k = stem + 1;
    // "the mole fraction of A is 0.2 at one end": A's own mole fraction,
    // the one the symbols of both ends are of.
    if (mole_fraction && k + 1 < tokens.size() && tokens[k].lower == "of" && tokens[k + 1].text == "A" &&
        bare(pair.start->symbol) == "ya1")
        k += 2;
    if (k < tokens.size() && (tokens[k].text == "=" || (mole_fraction && k > stem + 1 && tokens[k].lower == "is"))) ++k;
    const auto start = end_at(k, *pair.start);
    if (!start) return std::nullopt;
    k = start->second;
    if (k < tokens.size() && tokens[k].text == ",") ++k;
    if (k < tokens.size() && tokens[k].lower == "and") ++k;
    if (k == start->second) return std::nullopt;
    const auto end = end_at(k, *pair.end);
    if (!end) return std::nullopt;
    pair.first = start->first;
    pair.second = end->first;
    pair.last = end->second;
    return pair;
}

namespace {

bool is_word(const QuestionToken& token, std::string_view lower) {
    return token.kind == TokenKind::Word && token.lower == lower;
}

// The first token of a sentence after a request such as "please" or "can
// you", where a question word still opens the sentence.
std::size_t after_request(std::span<const QuestionToken> tokens, std::size_t start, std::size_t end) {
    if (start < end && is_word(tokens[start], "please")) ++start;
    if (start + 1 < end && (is_word(tokens[start], "can") || is_word(tokens[start], "could")) &&
        is_word(tokens[start + 1], "you"))
        start += 2;
    return start;
}

struct Sentence {
    std::size_t start = 0;
    std::size_t end = 0; // the closing ".", "?", "!" or ";", or the number of tokens
    std::size_t opener = 0; // the question word that opens it; `start` when none does
    bool opens = false; // a question word stands at its start (or after a comma or colon)
    bool asks = false; // it has a question word somewhere
};

// Where a question word opens the sentence: at its start; else after a comma
// or a colon (the last such, "which" excepted, which there starts a relative
// clause); else the first question word anywhere in it, since a later one is
// a verb or a relative word inside the sentence ("How many stages does the
// method give").
Sentence read_sentence(std::span<const QuestionToken> tokens, std::size_t start, std::size_t end) {
    Sentence sentence{start, end, start, false, false};
    const auto question_word = [&](std::size_t i) {
        return tokens[i].kind == TokenKind::Word && is_question_word(tokens[i].lower);
    };
    const std::size_t first = after_request(tokens, start, end);
    if (first < end && question_word(first)) {
        sentence.opener = first;
        sentence.opens = sentence.asks = true;
        return sentence;
    }
    std::optional<std::size_t> after_comma;
    std::optional<std::size_t> anywhere;
    for (std::size_t i = start; i < end; ++i) {
        if (!question_word(i)) continue;
        if (!anywhere) anywhere = i;
        if (i > start && tokens[i - 1].kind == TokenKind::Punct &&
            (tokens[i - 1].text == "," || tokens[i - 1].text == ":") && tokens[i].lower != "which")
            after_comma = i;
    }
    if (after_comma) {
        sentence.opener = *after_comma;
        sentence.opens = sentence.asks = true;
    } else if (anywhere) {
        sentence.opener = *anywhere;
        sentence.asks = true;
    }
    return sentence;
}

} // namespace

std::pair<std::size_t, std::size_t> question_span(std::span<const QuestionToken> tokens) {
    if (tokens.empty()) return {0, 0};
    std::vector<Sentence> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The first token of a sentence is not tested: a sentence holds at
        // least one token.
        if (i > start && is_clause_end(tokens[i])) {
            sentences.push_back(read_sentence(tokens, start, i));
            start = i + 1;
        }
    }
    if (start < tokens.size()) sentences.push_back(read_sentence(tokens, start, tokens.size()));
    if (sentences.empty()) return {0, tokens.size()};

    // The question is the last sentence that a question word opens; else the
    // last one that ends in "?"; else the last one with a question word
    // inside; else the first sentence.
    const auto last = [&](auto&& pred) -> const Sentence* {
        for (std::size_t k = sentences.size(); k-- > 0;)
            if (pred(sentences[k])) return &sentences[k];
        return nullptr;
    };
    const Sentence* chosen = last([](const Sentence& s) { return s.opens; });
    if (!chosen) chosen = last([&](const Sentence& s) { return s.end < tokens.size() && tokens[s.end].text == "?"; });
    if (!chosen) chosen = last([](const Sentence& s) { return s.asks; });
    if (!chosen) chosen = &sentences.front();
    return {chosen->opener, chosen->end};
}

std::vector<std::string> word_pieces(std::span<const QuestionToken> tokens) {
    std::vector<std::string> words;
    for (const QuestionToken& token : tokens) {
        if (token.kind != TokenKind::Word) continue;
        std::string_view rest = token.lower;
        for (;;) {
            const std::size_t dash = rest.find('-');
            const std::string_view piece = rest.substr(0, dash);
            if (!piece.empty()) words.push_back(strings::without(piece, '\''));
            if (dash == std::string_view::npos) break;
            rest.remove_prefix(dash + 1);
        }
    }
    return words;
}

std::vector<std::string> name_words(std::string_view text) {
    std::string lower = py::lower_text(text);
    std::replace(lower.begin(), lower.end(), '-', ' ');
    std::replace(lower.begin(), lower.end(), '_', ' ');
    return word_pieces(tokenize(lower));
}

std::vector<std::string> hyphen_pieces(std::string_view word) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t dash = word.find('-');
        pieces.push_back(normalize_word(word.substr(0, dash)));
        if (dash == std::string_view::npos) break;
        word.remove_prefix(dash + 1);
    }
    return pieces;
}

namespace {
constexpr std::array<std::string_view, 4> phase_names = {"gas", "liquid", "vapour", "vapor"};
constexpr std::array<std::string_view, 3> phase_parts = {"phase", "film", "side"};

bool piece_of(std::string_view piece, std::span<const std::string_view> table) {
    const std::string w = normalize_word(piece);
    return std::any_of(table.begin(), table.end(), [&](std::string_view t) { return w == normalize_word(t); });
}
} // namespace

bool overall_of_phase(std::string_view meaning) {
    const std::vector<std::string> words = name_words(meaning);
    for (std::size_t k = 0; k + 1 < words.size(); ++k)
        if (words[k] == "overall" && piece_of(words[k + 1], phase_names)) return true;
    return false;
}

std::optional<std::string> phase_said_without_overall(std::span<const std::string> pieces) {
    if (std::any_of(pieces.begin(), pieces.end(), [](const std::string& w) { return normalize_word(w) == "overall"; }))
        return std::nullopt;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k + 1 < pieces.size() && piece_of(pieces[k], phase_names) && piece_of(pieces[k + 1], phase_parts))
            return pieces[k] + "-" + pieces[k + 1];
        // "film transfer units": the film of either phase, no overall one.
        if (normalize_word(pieces[k]) == normalize_word("film")) return pieces[k];
    }
    return std::nullopt;
}

WordSet content_word_set(std::string_view text) {
    WordSet set;
    for (std::string& word : word_set(text))
        if (unicode::length(word) > 2 && word.find('-') == std::string::npos && !is_list_word(word))
            set.insert(std::move(word));
    return set;
}

void add_label_word(WordSet& set, std::string_view word) {
    std::string normal = normalize_word(word);
    if (is_stop_word(normal) || is_list_word(normal)) return;
    set.insert(std::move(normal));
}

std::optional<std::string> next_new_word(std::span<const std::string>& words, const WordSet& seen) {
    while (!words.empty()) {
        const std::string& word = words.front();
        words = words.subspan(1);
        if (unicode::length(word) > 2 && !is_stop_word(word) && !is_list_word(word) && !seen.contains(word))
            return word;
    }
    return std::nullopt;
}

std::size_t shared_word_count(const WordSet& a, const WordSet& b) {
    if (b.empty()) return 0;
    return static_cast<std::size_t>(
        std::count_if(a.begin(), a.end(), [&](const std::string& w) { return b.contains(w); }));
}

} // namespace ask
