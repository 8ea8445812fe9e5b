// Where a stated number is not the value of a quantity: a bound written
// before it ("t ≥ 30 min", "at least 30 min") says what the value may be,
// not what it is, so no input may take it.
#include "olv/ask/ask/reader.hpp"

#include <array>
#include <string>
#include <string_view>

namespace ask {

namespace {

// Signs of a relation written as one character, or as two ("<=", ">=").
constexpr std::array<std::string_view, 6> relation_signs = {"≥", "≤", "⩾", "⩽", ">", "<"};

// Word phrases before a number that make it a bound; each word is compared
// in lower case, the phrase ending right before the number.
constexpr std::array<std::array<std::string_view, 3>, 20> bound_phrases = {{
    {"at", "least", ""},     {"at", "most", ""},       {"less", "than", ""},    {"more", "than", ""},
    {"greater", "than", ""}, {"fewer", "than", ""},    {"smaller", "than", ""}, {"larger", "than", ""},
    {"higher", "than", ""},  {"lower", "than", ""},    {"longer", "than", ""},  {"shorter", "than", ""},
    {"up", "to", ""},        {"not", "exceeding", ""}, {"exceeding", "", ""},   {"below", "", ""},
    {"above", "", ""},       {"maximum", "of", ""},    {"minimum", "of", ""},   {"beyond", "", ""},
}};

bool is_sign(const QuestionToken& token) {
    for (std::string_view sign : relation_signs)
        if (token.text == sign) return true;
    return false;
}

} // namespace

std::optional<std::string> bound_before(std::span<const QuestionToken> tokens, std::size_t position) {
    if (position == 0 || position > tokens.size()) return std::nullopt;
    std::size_t k = position - 1;
    // "t >= 30" and "t =< 30": the sign may stand with an "=".
    if (tokens[k].text == "=" && k > 0 && is_sign(tokens[k - 1])) --k;
    if (is_sign(tokens[k])) {
        // "A -> 2B", "<->" and "=>" are arrows of a reaction, not relations.
        if (k > 0 && (tokens[k - 1].text == "-" || tokens[k - 1].text == "=" || tokens[k - 1].text == "<"))
            return std::nullopt;
        if (k + 1 < tokens.size() && (tokens[k + 1].text == "-" || tokens[k + 1].text == ">") && k + 1 != position)
            return std::nullopt;
        std::string sign = tokens[k].text;
        if (k + 1 < position) sign += "=";
        return sign;
    }
    for (const auto& phrase : bound_phrases) {
        std::size_t words = 0;
        while (words < phrase.size() && !phrase[words].empty()) ++words;
        if (words > position) continue;
        bool found = true;
        for (std::size_t w = 0; w < words && found; ++w) {
            const QuestionToken& token = tokens[position - words + w];
            found = token.kind == TokenKind::Word && token.lower == phrase[w];
        }
        if (!found) continue;
        std::string text;
        for (std::size_t w = 0; w < words; ++w) text += (w ? " " : "") + std::string(phrase[w]);
        return text;
    }
    return std::nullopt;
}

} // namespace ask
