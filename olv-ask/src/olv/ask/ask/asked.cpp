// The phrase right after a question word that names what is asked: "What is
// the heat duty of the condenser?" asks for heat duty of the condenser.
#include "olv/ask/ask/reader.hpp"

#include <algorithm>

namespace ask {

const std::array<std::string_view, 55> CONNECTIVE_WORDS = {
    "given", "with", "when",   "if",     "where",   "using",  "that",   "which",  "whose", "assuming", "for",
    "from",  "of",   "in",     "at",     "to",      "by",     "on",     "after",  "before", "under",   "between",
    "while", "as",   "than",   "and",    "or",      "is",     "are",    "was",    "were",  "be",       "will",
    "does",  "do",   "would",  "should", "can",     "could",  "must",   "has",    "have",  "had",      "about",
    "around", "over", "across", "among", "within", "per",    "versus", "vs",     "into",  "onto",     "through",
};

const std::array<std::string_view, 29> LEADING_FILLERS = {
    "a",     "is",     "an",     "be",       "are",      "was",       "the",       "its",       "new",   "were",
    "this",  "that",   "will",   "much",     "many",     "their",     "these",     "would",     "value", "exact",
    "total", "values", "needed", "required", "expected", "resulting", "numerical", "approximate", "corresponding",
};

const std::array<std::string_view, 5> OF_OPENERS = {"of", "in", "for", "about", "around"};

const std::array<std::string_view, 10> OF_FILLERS = {"a", "an", "of", "the", "its", "for", "this", "each", "these", "their"};

const std::array<std::string_view, 50> OPENING_WORDS = {
    "verify", "check", "show", "prove",   "decide",  "test",   "confirm", "is",    "are",   "does",
    "do",     "can",   "will", "would",   "should",  "could",  "if",      "given", "suppose", "assume",
    "consider", "let", "use",  "using",   "with",    "for",    "in",      "a",     "an",    "there",
    "we",     "i",     "you",  "they",    "it",      "here",   "this",    "that",  "these", "those",
    "imagine", "assess", "tell", "say",   "on",      "at",     "after",   "when",  "two",   "three",
};

namespace {

template <std::size_t N>
bool in_table(const std::array<std::string_view, N>& table, std::string_view word) {
    return std::find(table.begin(), table.end(), word) != table.end();
}

std::string phrase_word(const QuestionToken& token) {
    std::string out;
    out.reserve(token.lower.size());
    for (char ch : token.lower)
        if (ch != '\'') out.push_back(ch);
    return out;
}

constexpr std::size_t MAX_HEAD_WORDS = 8;
constexpr std::size_t MAX_OF_WORDS = 6;

} // namespace

AskedPhrase asked_phrase(std::span<const QuestionToken> tokens, std::size_t length, std::size_t start,
                         std::size_t end) {
    AskedPhrase phrase;
    end = std::min({end, length, tokens.size()});
    std::size_t i = start;
    while (i < end) {
        const QuestionToken& token = tokens[i];
        if (token.kind != TokenKind::Word) {
            if (!phrase.head.empty()) break;
            if (token.kind == TokenKind::Number || token.text == "'" || token.text == "%") {
                ++i;
                continue;
            }
            break;
        }
        std::string word = phrase_word(token);
        if (phrase.head.empty()) {
            if (in_table(LEADING_FILLERS, word)) {
                ++i;
                continue;
            }
        } else if (in_table(CONNECTIVE_WORDS, word)) {
            break;
        }
        phrase.head.push_back(std::move(word));
        ++i;
        if (phrase.head.size() == MAX_HEAD_WORDS) break;
    }
    if (i < end && in_table(OF_OPENERS, tokens[i].lower)) {
        ++i;
        while (i < end && phrase.of.size() < MAX_OF_WORDS) {
            const QuestionToken& token = tokens[i];
            if (token.kind != TokenKind::Word) break;
            std::string word = phrase_word(token);
            if (in_table(OF_FILLERS, word)) {
                ++i;
                continue;
            }
            if (in_table(CONNECTIVE_WORDS, word)) break;
            phrase.of.push_back(std::move(word));
            ++i;
        }
    }
    return phrase;
}

std::vector<std::string> asked_words(std::span<const QuestionToken> tokens, std::size_t length) {
    length = std::min(length, tokens.size());
    tokens = tokens.first(length);
    if (tokens.empty()) return {};
    const auto [start, end] = question_span(tokens);
    const QuestionToken& first = tokens[start];
    if (first.kind == TokenKind::Word && is_question_word(first.lower))
        return asked_phrase(tokens, length, start + 1, end).head;
    // No question word opens the clause: the clause is a sentence of its own
    // ("Purge flow?") and names what it asks for from its first word on.
    if (first.kind == TokenKind::Word && !in_table(OPENING_WORDS, first.lower))
        return asked_phrase(tokens, length, start, end).head;
    return {};
}

} // namespace ask
