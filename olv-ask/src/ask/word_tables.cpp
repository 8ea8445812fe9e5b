// The word tables every reader shares and the small word operations on them.
#include "ask.hpp"

#include "py/str_methods.hpp"
#include "py/unicode.hpp"

#include <algorithm>

namespace ask {

// Tests words against two fixed tables, finds the part of a question that asks, and cuts or
// filters words for matching. Token functions rely on text lower-cased by the tokenizer, while
// those that take plain text lower-case or normalise it through helpers. Table lookup is an exact
// comparison, so a word must arrive in the form listed. No state is kept here, but next_new_word
// moves its caller's span forward.
const std::array<std::string_view, 26> LIST_WORDS = {
    "set",    "data",   "list",   "item",   "value",  "given",   "score",     "point",      "these",
    "those",  "above",  "below",  "entry",  "group",  "sample",  "number",    "series",     "result",
    "figure", "record", "dataset", "reading", "following", "collection", "observation", "measurement",
};

const std::array<std::string_view, 14> QUESTION_WORDS = {
    "how", "what", "find", "give", "which", "state", "obtain", "compute", "express", "predict", "estimate",
    "evaluate", "calculate", "determine",
};

namespace {

template <std::size_t N>
bool in_table(const std::array<std::string_view, N>& table, std::string_view word) {
    return std::find(table.begin(), table.end(), word) != table.end();
}

std::string without_apostrophes(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (char ch : word)
        if (ch != '\'') out.push_back(ch);
    return out;
}

bool is_clause_end(const QuestionToken& token) {
    return token.kind == TokenKind::Punct &&
           (token.text == "." || token.text == "?" || token.text == "!" || token.text == ";");
}

} // namespace

bool is_list_word(std::string_view word) { return in_table(LIST_WORDS, word); }
bool is_question_word(std::string_view word) { return in_table(QUESTION_WORDS, word); }

// The last question word opens the span, so data stated earlier stays outside; without one it
// opens at token 0. The end is exclusive: "flow . find velocity ?" gives {2, 4}.
std::pair<std::size_t, std::size_t> question_span(std::span<const QuestionToken> tokens) {
    if (tokens.empty()) return {0, 0};
    std::size_t start = 0;
    for (std::size_t i = tokens.size(); i-- > 0;) {
        if (tokens[i].kind == TokenKind::Word && is_question_word(tokens[i].lower)) {
            start = i;
            break;
        }
    }
    std::size_t end = tokens.size();
    // Starting one past the opening keeps the span at least one token long, even when the first
    // token is itself a clause mark.
    for (std::size_t i = start + 1; i < tokens.size(); ++i) {
        if (is_clause_end(tokens[i])) {
            end = i;
            break;
        }
    }
    return {start, end};
}

std::vector<std::string> word_pieces(std::span<const QuestionToken> tokens) {
    std::vector<std::string> words;
    for (const QuestionToken& token : tokens) {
        if (token.kind != TokenKind::Word) continue;
        std::string_view rest = token.lower;
        for (;;) {
            const std::size_t dash = rest.find('-');
            const std::string_view piece = rest.substr(0, dash);
            if (!piece.empty()) words.push_back(without_apostrophes(piece));
            // This must come before the cut below: npos + 1 wraps to 0, so nothing would be
            // removed and the loop would not end.
            if (dash == std::string_view::npos) break;
            rest.remove_prefix(dash + 1);
        }
    }
    return words;
}

// Separators become spaces before tokenizing, so "heat_transfer" yields "heat" and "transfer".
std::vector<std::string> name_words(std::string_view text) {
    std::string lower = py::lower_text(text);
    std::replace(lower.begin(), lower.end(), '-', ' ');
    std::replace(lower.begin(), lower.end(), '_', ' ');
    return word_pieces(tokenize(lower));
}

// Unlike word_pieces, keeps a place for empty pieces: "a--b" gives three entries, and the result
// is never empty.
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

WordSet content_word_set(std::string_view text) {
    WordSet set;
    for (std::string& word : word_set(text))
        if (unicode::length(word) > 2 && word.find('-') == std::string::npos && !is_list_word(word))
            set.insert(std::move(word));
    return set;
}

// No length limit applies here, unlike in content_word_set, so short label words can enter the
// set.
void add_label_word(WordSet& set, std::string_view word) {
    std::string normal = normalize_word(word);
    if (is_stop_word(normal) || is_list_word(normal)) return;
    set.insert(std::move(normal));
}

// Skipped words are consumed too, so repeated calls resume where the last stopped. The caller must
// add each returned word to the seen set, or a later duplicate is returned again.
std::optional<std::string> next_new_word(std::span<const std::string>& words, const WordSet& seen) {
    while (!words.empty()) {
        const std::string& word = words.front();
        words = words.subspan(1);
        if (unicode::length(word) > 2 && !is_stop_word(word) && !is_list_word(word) && !seen.contains(word))
            return word;
    }
    return std::nullopt;
}

// Both arguments are sets, so a shared word counts once however often its text repeated it.
std::size_t shared_word_count(const WordSet& a, const WordSet& b) {
    if (b.empty()) return 0;
    return static_cast<std::size_t>(std::count_if(a.begin(), a.end(), [&](const std::string& w) { return b.contains(w); }));
}

} // namespace ask
