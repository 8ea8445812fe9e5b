// Where a stated value is not surely the one an input takes: a bound
// written before a number ("t ≥ 30 min", "at least 30 min") says what the
// value may be, not what it is; words on the order of a list ("lowest power
// first") or names of its items in an order that another list names
// differently leave it unsure which item is which.
#include "olv/ask/ask/conditions.hpp"
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/unicode.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace ask {

namespace {

// A phrase of up to three words, its unused places empty.
using Phrase = std::array<std::string_view, 3>;

// Signs of a relation written as one character, or as two ("<=", ">=");
// "⪅ 2 L/min" (at or below about) and "≪ 2 L/min" (far below) bound the
// value as much as "≤" does ("≲" and "≳" are read as rough relations).
constexpr std::array<std::string_view, 10> relation_signs = {"≥", "≤", "⩾", "⩽", ">", "<", "⪅", "⪆", "≪", "≫"};

// Word phrases before a number that make it a bound; each word is compared
// in lower case, the phrase ending right before the number.
constexpr std::array<Phrase, 24> bound_phrases = {{
    {"at", "least", ""},     {"at", "most", ""},       {"less", "than", ""},    {"more", "than", ""},
    {"greater", "than", ""}, {"fewer", "than", ""},    {"smaller", "than", ""}, {"larger", "than", ""},
    {"higher", "than", ""},  {"lower", "than", ""},    {"longer", "than", ""},  {"shorter", "than", ""},
    {"up", "to", ""},        {"not", "exceeding", ""}, {"exceeding", "", ""},   {"below", "", ""},
    {"above", "", ""},       {"maximum", "of", ""},    {"minimum", "of", ""},   {"beyond", "", ""},
    {"capped", "at", ""},    {"bounded", "by", ""},    {"a", "max", "of"},      {"a", "min", "of"},
}};

bool is_sign(const QuestionToken& token) {
    for (std::string_view sign : relation_signs)
        if (token.text == sign) return true;
    return false;
}

std::size_t word_count(const Phrase& phrase) {
    std::size_t words = 0;
    while (words < phrase.size() && !phrase[words].empty()) ++words;
    return words;
}

// Whether the phrase's words stand at `start` as words of their own.
bool words_at(std::span<const QuestionToken> tokens, std::size_t start, const Phrase& phrase) {
    const std::size_t words = word_count(phrase);
    if (start + words > tokens.size()) return false;
    for (std::size_t w = 0; w < words; ++w)
        if (tokens[start + w].kind != TokenKind::Word || tokens[start + w].lower != phrase[w]) return false;
    return true;
}

std::string phrase_text(const Phrase& phrase) {
    std::string text;
    for (std::size_t w = 0; w < word_count(phrase); ++w) text += (w ? " " : "") + std::string(phrase[w]);
    return text;
}

} // namespace

std::optional<std::string> bound_before(std::span<const QuestionToken> tokens, std::size_t position) {
    if (position == 0 || position > tokens.size()) return std::nullopt;
    std::size_t k = position - 1;
    // "t >= 30" and "t =< 30": the sign may stand with an "=".
    if (tokens[k].text == "=" && k > 0 && is_sign(tokens[k - 1])) --k;
    if (is_sign(tokens[k])) {
        // "A -> 2B", "<->" and "=>" are arrows of a reaction, not relations;
        // a sign spaced off the "=" before it is the relation ("p2 = ⩽ 4 bar").
        if (k > 0 && (tokens[k - 1].text == "-" || tokens[k - 1].text == "=" || tokens[k - 1].text == "<") &&
            !(tokens[k - 1].text == "=" && tokens[k].space_before))
            return std::nullopt;
        if (k + 1 < tokens.size() && (tokens[k + 1].text == "-" || tokens[k + 1].text == ">") && k + 1 != position)
            return std::nullopt;
        std::string sign = tokens[k].text;
        if (k + 1 < position) sign += "=";
        return sign;
    }
    for (const Phrase& phrase : bound_phrases) {
        const std::size_t words = word_count(phrase);
        if (words <= position && words_at(tokens, position - words, phrase)) return phrase_text(phrase);
    }
    return std::nullopt;
}

namespace {

// Whole multiples a number may be taken by: "twice 10 m3", "double the lab
// value of 0.15 1/h".
constexpr std::array<std::string_view, 16> multiple_words = {"twice",    "double",      "triple",     "treble",
                                                             "thrice",   "quadruple",   "twofold",    "threefold",
                                                             "fourfold", "fivefold",    "sixfold",    "eightfold",
                                                             "tenfold",  "hundredfold", "doublefold", "quintuple"};

// Counts spoken in words before "times" or a fraction ("three times",
// "two thirds").
constexpr std::array<std::string_view, 13> count_words = {"a",     "one",   "two",  "three", "four",    "five",   "six",
                                                          "seven", "eight", "nine", "ten",   "hundred", "several"};

// The fraction words, in the singular; "half" and "quarter" are no
// ordinals, so they need no count before them.
constexpr std::array<std::string_view, 13> fraction_words = {
    "half",  "third", "quarter",   "fourth",    "fifth",      "sixth",     "seventh",
    "eighth", "ninth", "tenth", "twentieth", "hundredth", "thousandth"};

bool is_word(const QuestionToken& token, std::string_view word) {
    return token.kind == TokenKind::Word && token.lower == word;
}

bool listed_word(std::string_view word, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The fraction word at the end of `word`, in the singular ("thirds" and
// "two-thirds" give "third", "halves" gives "half"), else empty.
std::string_view fraction_of(std::string_view word) {
    if (const std::size_t dash = word.rfind('-'); dash != std::string_view::npos) word = word.substr(dash + 1);
    if (word == "halves") return "half";
    for (std::string_view fraction : fraction_words)
        if (word == fraction ||
            (word.size() == fraction.size() + 1 && word.starts_with(fraction) && word.back() == 's'))
            return fraction;
    return {};
}

// Where a count stands right before token `k` ("three times", "1.5 times",
// "one third"): its index, else `k`.
std::size_t count_start(std::span<const QuestionToken> tokens, std::size_t k) {
    if (k == 0) return k;
    const QuestionToken& token = tokens[k - 1];
    if (token.kind == TokenKind::Number || (token.kind == TokenKind::Word && listed_word(token.lower, count_words)))
        return k - 1;
    return k;
}

// The start of the multiplier that ends right before token `end`, else
// `end`: a whole multiple, "N times", a fraction with its count ("a
// third", "two-thirds", "half"), or with `share` a percentage ("80 %").
std::size_t multiplier_start(std::span<const QuestionToken> tokens, std::size_t end, bool share) {
    if (end == 0) return end;
    const QuestionToken& last = tokens[end - 1];
    if (last.kind == TokenKind::Word && listed_word(last.lower, multiple_words)) return end - 1;
    // "3-fold" reads as a number, a dash and "fold".
    if (is_word(last, "fold") && end >= 3 && tokens[end - 2].text == "-" && tokens[end - 3].kind == TokenKind::Number)
        return end - 3;
    if (is_word(last, "times")) {
        const std::size_t start = count_start(tokens, end - 1);
        return start < end - 1 && !is_word(tokens[start], "a") && !is_word(tokens[start], "several") ? start : end;
    }
    if (!share) return end;
    if ((last.text == "%" || is_word(last, "percent")) && end >= 2 && tokens[end - 2].kind == TokenKind::Number)
        return end - 2;
    if (last.kind != TokenKind::Word) return end;
    const std::string_view fraction = fraction_of(last.lower);
    if (fraction.empty()) return end;
    // "two-thirds", "one-half": the count is in the word.
    if (last.lower.find('-') != std::string::npos) return end - 1;
    const std::size_t start = count_start(tokens, end - 1);
    if (start < end - 1) return start;
    // "the third of 60 m3" is an ordinal, "half of 40 m3" a share.
    return fraction == "half" || fraction == "quarter" ? end - 1 : end;
}

} // namespace

std::optional<std::size_t> multiplier_before(std::span<const QuestionToken> tokens, std::size_t position) {
    if (position == 0 || position > tokens.size()) return std::nullopt;
    std::size_t start = position;
    if (position >= 4 && is_word(tokens[position - 1], "as") && tokens[position - 2].kind == TokenKind::Word &&
        is_word(tokens[position - 3], "as")) {
        // "twice as large as 10 m3", "half as long as 4 h".
        start = multiplier_start(tokens, position - 3, true);
        if (start == position - 3) start = position;
    } else if (is_word(tokens[position - 1], "of")) {
        // "half of 40 m3", "80 % of 25 m3".
        start = multiplier_start(tokens, position - 1, true);
        if (start == position - 1) start = position;
        // "twice the base value of 0.001 1/s", "half (of) the flow of 72
        // m3/h": a few words of what is taken, after "the".
        for (std::size_t j = position - 1, words = 0; start == position && j > 0 && words < 4; --j, ++words) {
            const QuestionToken& token = tokens[j - 1];
            if (is_word(token, "the")) {
                std::size_t end = j - 1;
                if (end > 0 && is_word(tokens[end - 1], "of")) --end;
                start = multiplier_start(tokens, end, true);
                if (start == end) start = position;
                break;
            }
            if (token.kind != TokenKind::Word || is_word(token, "of") || is_word(token, "and")) break;
        }
    } else if (position >= 3 && (is_word(tokens[position - 1], "a") || is_word(tokens[position - 1], "an")) &&
               is_word(tokens[position - 2], "of")) {
        // "half of a 0.02 m3/s feed", "40 % of a 0.05 m3/s stream", "a
        // quarter of a 4000 kg batch": a share of the one thing the number
        // sizes.
        start = multiplier_start(tokens, position - 2, true);
        if (start == position - 2) start = position;
    } else if (is_word(tokens[position - 1], "the") || is_word(tokens[position - 1], "its")) {
        // "half the 0.002 1/s", "a fifth of the 200 mol/m3", "twice that of
        // the 10 %", "half full of its 8 m3" (the vessel's capacity, not the
        // volume it holds).
        std::size_t end = position - 1;
        if (end > 0 && is_word(tokens[end - 1], "of")) {
            --end;
            if (end > 0 && (is_word(tokens[end - 1], "that") || is_word(tokens[end - 1], "those") ||
                            is_word(tokens[end - 1], "full")))
                --end;
        }
        if (end < position - 1 || is_word(tokens[position - 1], "the")) start = multiplier_start(tokens, end, true);
        if (start == end) start = position;
    } else if (tokens[position - 1].text == "(") {
        // "k at 320 K is three times k at 300 K (0.001 1/s)": the number in
        // parentheses is the value of what the multiple is taken of, said
        // at another state.
        for (std::size_t end = position - 1, steps = 0; end > 0 && steps < 6; --end, ++steps) {
            const QuestionToken& token = tokens[end - 1];
            if (token.kind != TokenKind::Word && token.kind != TokenKind::Number) break;
            // A sign such as "%" ends the walk above, so a share here is a
            // fraction ("half k", "a third of Di before it").
            const std::size_t found = multiplier_start(tokens, end, true);
            if (found < end) {
                start = found;
                break;
            }
        }
    } else {
        start = multiplier_start(tokens, position, false);
    }
    if (start == position) return std::nullopt;
    return start;
}

} // namespace ask

namespace ask {

namespace {

// Words that say in which order a list's items stand ("lowest power of s
// first", "in ascending powers", "reversed").
constexpr std::array<std::string_view, 11> order_words = {"lowest",     "highest",    "ascending", "descending",
                                                          "increasing", "decreasing", "reverse",   "reversed",
                                                          "backwards",  "backward",   "inverse"};

bool ends_sentence(const QuestionToken& token) {
    return token.text == "." || token.text == "?" || token.text == "!" || token.text == ";";
}

} // namespace

bool is_component_name(std::string_view word) {
    static constexpr std::array<std::string_view, 16> kinds = {
        "mixture", "product", "feed",  "liquid", "gas",    "fluid",   "vapour", "vapor",
        "steam",   "solvent", "crude", "acid",   "carbon", "coolant", "slurry", "catalyst"};
    const std::size_t dash = word.rfind('-');
    if (dash != std::string_view::npos) word = word.substr(dash + 1);
    return is_material_name(word) && std::find(kinds.begin(), kinds.end(), word) == kinds.end();
}

namespace {

bool is_name_word(const QuestionToken& token) {
    if (token.kind != TokenKind::Word || unicode::length(token.lower) < 3 || is_stop_word(token.lower)) return false;
    return token.lower != "and" && token.lower != "with" && token.lower != "for";
}

// Words before a list that say its items run from the last sample back
// ("error samples newest first:", "in reverse chronological order"). Fewer
// than after a list: "lowest" or "increasing" before one name what it
// holds ("at increasing temperatures T = [...]").
constexpr std::array<std::string_view, 6> order_words_before = {"newest",   "latest",    "reverse",
                                                                "reversed", "backwards", "backward"};

// "most recent first", "last first": the newest item stands first.
std::optional<std::string> newest_first_at(std::span<const QuestionToken> tokens, std::size_t k) {
    static constexpr std::array<std::string_view, 4> newest = {"recent", "last", "newest", "latest"};
    if (k + 1 >= tokens.size() || tokens[k + 1].lower != "first") return std::nullopt;
    if (std::find(newest.begin(), newest.end(), tokens[k].lower) == newest.end()) return std::nullopt;
    return (k > 0 && tokens[k - 1].lower == "most" ? "most " : "") + tokens[k].lower + " first";
}

// "lowest power of s first", "highest power last", "in ascending powers",
// "descending order": an order word that says where the items start, read
// as the whole phrase; none for an order word that names what the list
// holds ("at increasing temperatures").
std::optional<std::string> order_phrase_at(std::span<const QuestionToken> tokens, std::size_t k) {
    static constexpr std::array<std::string_view, 3> kinds = {"order", "power", "powers"};
    if (std::find(order_words.begin(), order_words.end(), tokens[k].lower) == order_words.end()) return std::nullopt;
    std::string phrase = tokens[k].lower;
    for (std::size_t j = k + 1, words = 0; j < tokens.size() && words < 5; ++j) {
        const QuestionToken& token = tokens[j];
        if (token.kind != TokenKind::Word) break;
        phrase += " " + token.lower;
        ++words;
        if (token.lower == "first" || token.lower == "last") return phrase;
    }
    if (k + 1 < tokens.size() && std::find(kinds.begin(), kinds.end(), tokens[k + 1].lower) != kinds.end())
        return tokens[k].lower + " " + tokens[k + 1].lower;
    return std::nullopt;
}

// The first token of the words before a list that belong to it: back to a
// value or the sentence's end, at most eight words.
std::size_t words_before_start(std::span<const QuestionToken> tokens, std::size_t position) {
    std::size_t start = position;
    for (std::size_t k = position, words = 0; k-- > 0 && words < 8;) {
        const QuestionToken& token = tokens[k];
        if (ends_sentence(token) || token.kind == TokenKind::Number || token.kind == TokenKind::List) break;
        if (token.kind == TokenKind::Word) ++words;
        start = k;
    }
    return start;
}

// The end (one past) of the words after a list that belong to it: up to a
// value, another assignment or the sentence's end, at most eight words.
std::size_t words_after_end(std::span<const QuestionToken> tokens, std::size_t last) {
    std::size_t k = last + 1;
    for (std::size_t words = 0; k < tokens.size() && words < 8; ++k) {
        const QuestionToken& token = tokens[k];
        if (ends_sentence(token) || token.kind == TokenKind::Number || token.kind == TokenKind::List) break;
        if (token.kind != TokenKind::Word) continue;
        if (k + 1 < tokens.size() && (tokens[k + 1].text == "=" || tokens[k + 1].text == ":")) break;
        ++words;
    }
    return k;
}

bool is_minus_at(std::span<const QuestionToken> tokens, std::size_t k, std::size_t from, std::size_t to) {
    if (tokens[k].kind == TokenKind::Word) return tokens[k].lower == "minus";
    return tokens[k].text == "-" && k > from && k + 1 < to && tokens[k - 1].kind == TokenKind::Word &&
        tokens[k + 1].kind == TokenKind::Word;
}

// The plain words right before (step -1) or after (step +1) a minus, at
// most two, each split at its hyphens.
std::vector<std::string> difference_side(std::span<const QuestionToken> tokens, std::size_t minus, int step,
                                         std::size_t from, std::size_t to) {
    std::vector<std::string> side;
    std::size_t k = minus;
    for (std::size_t words = 0; words < 2;) {
        if (step < 0 ? k <= from : k + 1 >= to) break;
        k = step < 0 ? k - 1 : k + 1;
        const QuestionToken& token = tokens[k];
        if (token.kind != TokenKind::Word || is_stop_word(token.lower) || token.lower == "minus") break;
        for (std::string& piece : hyphen_pieces(token.lower)) side.push_back(normalize_word(piece));
        ++words;
    }
    return side;
}

// A difference among tokens [from, to): its two sides, or none.
std::optional<std::pair<std::vector<std::string>, std::vector<std::string>>> difference_in(
    std::span<const QuestionToken> tokens, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k)
        if (is_minus_at(tokens, k, from, to))
            return std::pair{difference_side(tokens, k, -1, from, to), difference_side(tokens, k, +1, from, to)};
    return std::nullopt;
}

bool shares_word(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](const std::string& w) { return std::find(b.begin(), b.end(), w) != b.end(); });
}

} // namespace

std::optional<std::string> order_word_before(std::span<const QuestionToken> tokens, std::size_t position) {
    for (std::size_t k = words_before_start(tokens, position); k < position; ++k) {
        if (tokens[k].kind != TokenKind::Word) continue;
        if (std::optional<std::string> phrase = newest_first_at(tokens, k)) return phrase;
        if (std::optional<std::string> phrase = order_phrase_at(tokens, k)) return phrase;
        if (std::find(order_words_before.begin(), order_words_before.end(), tokens[k].lower) !=
            order_words_before.end())
            return tokens[k].lower;
    }
    return std::nullopt;
}

std::optional<std::string> difference_beside(std::span<const QuestionToken> tokens, std::size_t position,
                                             std::size_t last, std::string_view meaning) {
    auto written = difference_in(tokens, words_before_start(tokens, position), position);
    if (!written) written = difference_in(tokens, last + 1, words_after_end(tokens, last));
    if (!written) return std::nullopt;
    const auto& [minuend, subtrahend] = *written;
    const Tokens meaning_tokens = tokenize(meaning);
    const auto own = difference_in(meaning_tokens, 0, meaning_tokens.size());
    if (own && shares_word(minuend, own->first) && shares_word(subtrahend, own->second)) return std::nullopt;
    std::string said;
    for (const std::string& w : minuend) said += w + " ";
    said += "minus";
    for (const std::string& w : subtrahend) said += " " + w;
    return said;
}

std::optional<std::string> order_word_after(std::span<const QuestionToken> tokens, std::size_t after) {
    for (std::size_t k = after + 1, words = 0; k < tokens.size() && words < 8; ++k) {
        const QuestionToken& token = tokens[k];
        if (ends_sentence(token) || token.kind == TokenKind::Number || token.kind == TokenKind::List) break;
        if (token.kind != TokenKind::Word) continue;
        // Another assignment starts another value's words.
        if (k + 1 < tokens.size() && (tokens[k + 1].text == "=" || tokens[k + 1].text == ":")) break;
        ++words;
        if (std::optional<std::string> phrase = order_phrase_at(tokens, k)) return phrase;
        if (std::find(order_words.begin(), order_words.end(), token.lower) != order_words.end()) return token.lower;
        if (std::optional<std::string> phrase = newest_first_at(tokens, k)) return phrase;
        // "(toluene row first)": the items named in an order of their own.
        if (token.lower == "first" && k >= 1) {
            std::size_t name = k - 1;
            static constexpr std::array<std::string_view, 5> items = {"row", "item", "entry", "component", "one"};
            if (name >= 1 && std::find(items.begin(), items.end(), tokens[name].lower) != items.end()) --name;
            if (tokens[name].kind == TokenKind::Word && is_substance_word(tokens[name].lower))
                return tokens[name].lower + (name + 1 < k ? " " + tokens[name + 1].lower : std::string()) + " first";
        }
    }
    return std::nullopt;
}

std::vector<std::vector<std::string>> named_orders(std::span<const QuestionToken> tokens) {
    std::vector<std::vector<std::string>> orders;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        // A run starts after "for", "of" or "(" ("for benzene and toluene",
        // "(toluene, benzene)"), or is one hyphenated word ("benzene-toluene").
        const QuestionToken& token = tokens[k];
        if (token.kind == TokenKind::Word && token.lower.find('-') != std::string::npos) {
            std::vector<std::string> names;
            for (std::string_view piece : split(token.lower, '-'))
                if (unicode::length(piece) >= 3 && !is_stop_word(piece)) names.emplace_back(piece);
            if (names.size() >= 2 && names.size() == split(token.lower, '-').size()) orders.push_back(names);
            continue;
        }
        if (token.lower != "for" && token.lower != "of" && token.text != "(") continue;
        std::vector<std::string> names;
        std::size_t j = k + 1;
        while (j < tokens.size() && (tokens[j].lower == "a" || tokens[j].lower == "an" || tokens[j].lower == "the"))
            ++j;
        bool joined_by_and = false;
        while (j < tokens.size() && is_name_word(tokens[j])) {
            names.push_back(tokens[j].lower);
            if (++j >= tokens.size()) break;
            // A comma joins names in parentheses, and after "for" before the
            // "and" of a run when a component's name follows ("for pentane,
            // butane and propane"); else it ends the phrase ("for benzene and
            // toluene, units ...").
            const bool comma = tokens[j].text == "," &&
                (token.text == "(" ||
                 (!joined_by_and && j + 1 < tokens.size() && is_component_name(tokens[j + 1].lower)));
            if (tokens[j].lower == "and") joined_by_and = true;
            if ((comma || tokens[j].text == "/" || tokens[j].lower == "and")) ++j;
            else break;
        }
        if (names.size() >= 2) orders.push_back(std::move(names));
    }
    // "propane, butane and pentane with K = [...]": components named in a
    // run of their own, where no "for" or "of" leads it in.
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (!is_component_name(tokens[k].lower)) continue;
        std::size_t lead = k;
        while (lead > 0 && (tokens[lead - 1].lower == "a" || tokens[lead - 1].lower == "an" ||
                            tokens[lead - 1].lower == "the"))
            --lead;
        const bool led = lead > 0 &&
            (tokens[lead - 1].lower == "for" || tokens[lead - 1].lower == "of" || tokens[lead - 1].text == "(");
        std::vector<std::string> names{tokens[k].lower};
        std::size_t j = k + 1;
        while (j + 1 < tokens.size() &&
               (tokens[j].text == "," || tokens[j].text == "/" || tokens[j].lower == "and") &&
               is_component_name(tokens[j + 1].lower)) {
            names.push_back(tokens[j + 1].lower);
            j += 2;
        }
        if (!led && names.size() >= 2) orders.push_back(names);
        k = j - 1;
    }
    // "methanol (1) and water (2)": the numbers label the components, and
    // give the order their lists stand in.
    std::vector<std::pair<long, std::string>> labelled;
    for (std::size_t k = 0; k + 3 < tokens.size(); ++k)
        if (is_name_word(tokens[k]) && tokens[k + 1].text == "(" && tokens[k + 2].kind == TokenKind::Number &&
            tokens[k + 3].text == ")" && tokens[k + 2].text.find_first_not_of("0123456789") == std::string::npos &&
            tokens[k + 2].text.size() <= 2)
            labelled.emplace_back(std::stol(tokens[k + 2].text), tokens[k].lower);
    std::sort(labelled.begin(), labelled.end());
    bool counted = labelled.size() >= 2;
    for (std::size_t i = 0; counted && i < labelled.size(); ++i) counted = labelled[i].first == static_cast<long>(i + 1);
    if (counted) {
        std::vector<std::string> names;
        for (const auto& [number, name] : labelled) names.push_back(name);
        orders.push_back(std::move(names));
    }
    return orders;
}

} // namespace ask

namespace ask {

namespace {

// Words right after a value (and its unit) that make it a bound or another
// reference than the absolute one: "30 min or more", "0.7 at most",
// "0.5 bar gauge".
constexpr std::array<Phrase, 19> qualifier_phrases = {{
    {"or", "more", ""},   {"or", "less", ""},    {"or", "above", ""},  {"or", "below", ""},   {"or", "higher", ""},
    {"or", "lower", ""},  {"or", "greater", ""}, {"or", "longer", ""}, {"or", "shorter", ""}, {"or", "over", ""},
    {"or", "under", ""},  {"at", "most", ""},    {"at", "least", ""},  {"at", "the", "most"}, {"and", "above", ""},
    {"and", "below", ""}, {"gauge", "", ""},     {"gage", "", ""},     {"g", "", ""},
}};

// Words right after a value that make it an estimate: "6 or so", "2 m and
// change", "5 give or take".
constexpr std::array<Phrase, 7> rough_phrases = {{
    {"or", "so", ""},
    {"or", "thereabouts", ""},
    {"and", "change", ""},
    {"give", "or", "take"},
    {"more", "or", "less"},
    {"ish", "", ""},
    {"odd", "", ""},
}};

} // namespace

namespace {

// Words that put a value near the number after them, not at it: "just
// under 10 bar", "well over 2", "a shade over", "slightly above".
constexpr std::array<std::string_view, 12> nearness_words = {"just",   "well",  "slightly", "shade",
                                                             "bit",    "little", "touch",   "tad",
                                                             "hair",   "fractionally", "marginally", "somewhat"};
constexpr std::array<std::string_view, 4> side_words = {"under", "over", "below", "above"};

// One word right before a number that makes it an estimate: "some 2 h"
// (about two hours), "about 2 h", "roughly 0.4".
constexpr std::array<std::string_view, 9> estimate_words = {"some",   "about",  "around", "roughly", "approximately",
                                                            "approx", "circa",  "nearly", "almost"};

// Amounts spoken in words that a value written in digits may stand beside
// as its alternative or the other end of its span ("one or 2 h", "2 or
// three").
constexpr std::array<std::string_view, 19> amount_words = {
    "zero",   "one",    "two",     "three",   "four",   "five",  "six",    "seven",    "eight", "nine",
    "ten",    "eleven", "twelve",  "fifteen", "twenty", "fifty", "hundred", "thousand", "half"};

// Words after a spoken amount that make it no amount of the value's kind
// ("2 or one of the others", "rounded to two decimals").
constexpr std::array<std::string_view, 12> amount_not_value = {"of",       "more",     "less",   "times",
                                                               "other",    "others",   "decimal", "decimals",
                                                               "places",   "digits",   "figures", "significant"};

bool word_of(const QuestionToken& token, std::span<const std::string_view> words) {
    return token.kind == TokenKind::Word && std::find(words.begin(), words.end(), token.lower) != words.end();
}

// Phrases right before a number that make it an estimate or a bound as
// "about" or "at least" do: "of the order of 0.01", "in excess of 6",
// "close to 1 atm". "of the order of magnitude of 1e-3" says no more than
// "of the order of" does; its last four words are matched.
constexpr std::array<std::array<std::string_view, 4>, 15> near_phrases = {{
    {"order", "of", "magnitude", "of"},
    {"order", "of", "magnitude", ""},
    {"of", "the", "order", "of"},
    {"of", "order", "", ""},
    {"on", "the", "order", "of"},
    {"in", "the", "order", "of"},
    {"in", "the", "region", "of"},
    {"in", "excess", "of", ""},
    {"order", "of", "", ""},
    {"upwards", "of", "", ""},
    {"upward", "of", "", ""},
    {"short", "of", "", ""},
    {"north", "of", "", ""},
    {"south", "of", "", ""},
    {"close", "to", "", ""},
}};

// Words before "order of" that make it the order a reaction or a model has.
constexpr std::array<std::string_view, 6> order_owners = {"reaction", "kinetic", "rate", "partial", "overall",
                                                          "model"};

// Words before "of order" that make it the order of what they name: "a
// reaction of order 2", "a rate law of order 1.5", "a system of order 3".
constexpr std::array<std::string_view, 10> of_order_owners = {"reaction", "reactions", "law",    "kinetics", "model",
                                                              "system",   "lag",       "filter", "process",  "decay"};

// Signs right before a number that put the value near it or leave it
// without a nominal value.
bool near_sign(std::string_view text) {
    return text == "~" || text == "\u2248" || text == "\u223C" || text == "\u2243" || text == "\u2245" ||
        text == "\u00B1";
}

} // namespace

std::optional<std::string> hedge_before(std::span<const QuestionToken> tokens, std::size_t position) {
    if (position == 0 || position > tokens.size()) return std::nullopt;
    const std::size_t k = position - 1;
    if (k > 0 && word_of(tokens[k], side_words) && word_of(tokens[k - 1], nearness_words)) {
        std::string words = tokens[k - 1].text + " " + tokens[k].text;
        if (k > 1 && tokens[k - 2].lower == "a") words = "a " + words;
        return words;
    }
    if (word_of(tokens[k], estimate_words)) return tokens[k].text;
    // "k ≈ order 0.001 1/s": a sign of nearness before "order" says a
    // magnitude as "of order" does.
    if (k > 0 && tokens[k].kind == TokenKind::Word && tokens[k].lower == "order" &&
        tokens[k - 1].kind == TokenKind::Punct && near_sign(tokens[k - 1].text))
        return tokens[k - 1].text + " " + tokens[k].text;
    for (const auto& phrase : near_phrases) {
        std::size_t words = 0;
        while (words < phrase.size() && !phrase[words].empty()) ++words;
        if (words > position) continue;
        const std::size_t start = position - words;
        bool all = true;
        for (std::size_t w = 0; w < words && all; ++w)
            all = tokens[start + w].kind == TokenKind::Word && tokens[start + w].lower == phrase[w];
        if (!all) continue;
        // "a reaction order of 2" gives the order itself.
        if (phrase[0] == "order" && start > 0 && word_of(tokens[start - 1], order_owners)) continue;
        if (phrase[0] == "of" && phrase[1] == "order" && start > 0 && word_of(tokens[start - 1], of_order_owners))
            continue;
        std::string text;
        for (std::size_t w = 0; w < words; ++w) text += (w ? " " : "") + tokens[start + w].text;
        return text;
    }
    // "ca. 100 kg/s", "abt. 4 bar", "c. 6 stages": a short form of circa,
    // about or estimated, its point written tight to it. "ca" alone only in
    // lower case ("CA 2 mol/L" is a concentration), "c" only with its point
    // ("c = 20 kg/m3" is a symbol).
    const bool point = tokens[k].text == "." && !tokens[k].space_before && k > 0;
    const QuestionToken& shortened = point ? tokens[k - 1] : tokens[k];
    if (shortened.kind == TokenKind::Word && (!point || k < 2 || tokens[k - 2].kind != TokenKind::Number)) {
        if (shortened.lower == "abt" || shortened.lower == "est" || (shortened.lower == "approx" && point) ||
            (shortened.lower == "ca" && (point || shortened.text == "ca")) || (shortened.text == "c" && point))
            return shortened.text + (point ? "." : "");
    }
    // "~0.01 m3/s", "≈ 5 stages": a sign that the value is near the number;
    // "~~0.4~~ 0.32" strikes a value through, which the signs doubled say.
    // "± 4 bar" with no value before it is a tolerance with no nominal.
    if (tokens[k].kind == TokenKind::Punct && near_sign(tokens[k].text) &&
        (k == 0 || (!near_sign(tokens[k - 1].text) && tokens[k - 1].kind != TokenKind::Number &&
                    tokens[k - 1].text != "%")))
        return tokens[k].text;
    // "alpha under 2.5", "over 6 ideal stages": a side of the number alone.
    if (word_of(tokens[k], side_words) && (tokens[k].lower == "under" || tokens[k].lower == "over"))
        return tokens[k].text;
    return std::nullopt;
}

std::optional<std::string> spoken_alternative(std::span<const QuestionToken> tokens, std::size_t position,
                                              std::size_t end) {
    const std::size_t n = tokens.size();
    if (position >= n) return std::nullopt;
    const auto amount = [&](std::size_t k) {
        return k < n && word_of(tokens[k], amount_words) && (k + 1 >= n || !word_of(tokens[k + 1], amount_not_value));
    };
    const auto lower = [&](std::size_t k) { return k < n ? std::string_view(tokens[k].lower) : std::string_view(); };
    // The spoken amount first: "one or 2", "two to 3", "from one to 2",
    // "between one and 2".
    if (position >= 2 && amount(position - 2)) {
        const std::string_view joint = lower(position - 1);
        const std::string_view opener = position >= 3 ? lower(position - 3) : std::string_view();
        if (joint == "or" || joint == "to" || (joint == "and" && opener == "between")) {
            std::string words = tokens[position - 2].text + " " + tokens[position - 1].text + " " +
                tokens[position].text;
            if (opener == "from" || opener == "between") words = std::string(opener) + " " + words;
            return words;
        }
    }
    // The digits first: "2, or three", "1 m (or two)", "between 2 and
    // three", "from 1 to two".
    std::size_t k = end;
    if (k < n && (tokens[k].text == "," || tokens[k].text == "(")) ++k;
    const std::string_view opener = position >= 1 ? lower(position - 1) : std::string_view();
    const std::string_view joint = lower(k);
    if ((joint == "or" || (joint == "and" && opener == "between") || (joint == "to" && opener == "from")) &&
        amount(k + 1)) {
        std::string words = tokens[position].text + " " + tokens[k].text + " " + tokens[k + 1].text;
        if (opener == "from" || opener == "between") words = std::string(opener) + " " + words;
        return words;
    }
    return std::nullopt;
}

std::optional<std::string> qualifier_after(std::span<const QuestionToken> tokens, std::size_t at) {
    for (const Phrase& phrase : rough_phrases)
        if (words_at(tokens, at, phrase)) return phrase_text(phrase);
    for (const Phrase& phrase : qualifier_phrases) {
        if (!words_at(tokens, at, phrase)) continue;
        // "g" is a gauge pressure only as a word of its own ("0.5 bar g"),
        // not the symbol of an assignment ("g = 9.81").
        if (phrase[0] == "g" && at + 1 < tokens.size() && (tokens[at + 1].text == "=" || tokens[at + 1].text == ":"))
            continue;
        return phrase_text(phrase);
    }
    return std::nullopt;
}

std::optional<PressureMark> pressure_mark_after(std::span<const QuestionToken> tokens, std::size_t at) {
    static constexpr std::array<std::string_view, 4> gauge_marks = {"g", "ga", "gauge", "gage"};
    static constexpr std::array<std::string_view, 2> vacuum_marks = {"vac", "vacuum"};
    const std::size_t n = tokens.size();
    const auto mark = [&](std::size_t k) {
        return k < n && (word_of(tokens[k], gauge_marks) || word_of(tokens[k], vacuum_marks));
    };
    const auto vacuum = [&](std::size_t k) { return word_of(tokens[k], vacuum_marks); };
    // "13 bar (g)", "100 mmHg (vac)", "0.9 bar (vacuum)".
    if (at + 2 < n && tokens[at].text == "(" && mark(at + 1) && tokens[at + 2].text == ")")
        return PressureMark{"(" + tokens[at + 1].text + ")", vacuum(at + 1)};
    // "100 mmHg vacuum", "100 mmHg, vacuum?" ("0.5 bar g" is read with the
    // words that qualify any value).
    std::size_t k = at;
    if (k < n && tokens[k].text == ",") {
        ++k;
        const bool closes = k + 1 >= n ||
            (tokens[k + 1].kind == TokenKind::Punct && std::string_view("?.,;!").find(tokens[k + 1].text) != std::string_view::npos);
        if (!closes) return std::nullopt;
    }
    if (k < n && vacuum(k)) return PressureMark{tokens[k].text, true};
    return std::nullopt;
}

} // namespace ask

namespace ask {

namespace {

// Signs that stand where "=" would and say the value is only near the
// number, or not it, as they are typed: one character, or several ASCII
// ones ("!=", "=/=", "<>", "~="). The sign may follow an "=" ("m = ≈ 1.1").
constexpr std::array<std::string_view, 16> rough_signs = {"≈", "≃", "≅",  "≠",   "≉",  "≇",  "≲",  "≳",
                                                          "~", "∼", "!=", "=/=", "<>", "~=", "=~", "≒"};

bool is_sign_piece(const QuestionToken& token) {
    return token.kind == TokenKind::Punct && !token.text.empty() &&
        std::any_of(rough_signs.begin(), rough_signs.end(),
                    [&](std::string_view sign) { return sign.find(token.text) != std::string_view::npos; });
}

} // namespace

std::optional<std::string> rough_relation_before(std::span<const QuestionToken> tokens, std::size_t position) {
    if (position == 0 || position > tokens.size()) return std::nullopt;
    std::size_t first = position;
    while (first > 0 && position - first < 4 && is_sign_piece(tokens[first - 1])) --first;
    if (first == position || first == 0 || tokens[first - 1].kind != TokenKind::Word) return std::nullopt;
    std::string sign;
    for (std::size_t k = first; k < position; ++k) sign += tokens[k].text;
    // "m = ≈ 1.1": the "=" opens the value, the sign after it makes it rough.
    const std::string_view rough = sign.size() > 1 && sign.front() == '=' && sign != "=/=" && sign != "=~"
        ? std::string_view(sign).substr(1)
        : std::string_view(sign);
    if (std::find(rough_signs.begin(), rough_signs.end(), rough) == rough_signs.end()) return std::nullopt;
    return std::string(rough);
}

namespace {

// Words that say things are owned, bought or at hand.
constexpr std::array<std::string_view, 12> owning_words = {
    "own",       "owns",      "owned",    "bought",  "buys",   "buy",
    "purchased", "purchases", "acquired", "stocked", "stocks", "available"};
// Places where things are kept, not used: "in stock", "in the store".
constexpr std::array<std::string_view, 4> keeping_places = {"stock", "storage", "store", "warehouse"};
// Who may own things: "the plant has five tanks".
constexpr std::array<std::string_view, 10> holders = {"plant", "site",      "company", "firm",     "we",
                                                      "works", "refinery",  "factory", "facility", "yard"};
// Words that put the things had to use in the problem: "the plant has five
// tanks in the train" counts the train's.
constexpr std::array<std::string_view, 8> in_use = {"train", "series", "cascade", "use",
                                                    "service", "operation", "parallel", "line"};
// Words that put owned things to use: "uses three of them".
constexpr std::array<std::string_view, 12> using_words = {
    "uses", "use", "used", "using", "runs", "run", "operates", "operated", "puts", "put", "employs", "employed"};

bool one_of(std::string_view word, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

std::optional<std::size_t> owned_count_clause(std::span<const QuestionToken> tokens, std::size_t position) {
    const std::size_t n = tokens.size();
    if (position >= n) return std::nullopt;
    const auto ends = [&](std::size_t k) {
        const std::string& t = tokens[k].text;
        return tokens[k].kind == TokenKind::Punct && (t == "." || t == ";" || t == "?" || t == "!" || t == ",");
    };
    const auto word = [&](std::size_t k) -> std::string_view {
        return k < n && tokens[k].kind == TokenKind::Word ? std::string_view(tokens[k].lower) : std::string_view();
    };
    std::size_t from = position, to = position + 1;
    while (from > 0 && !ends(from - 1)) --from;
    while (to < n && !ends(to)) ++to;
    bool used = false;
    for (std::size_t k = from; k < to; ++k) used = used || one_of(word(k), in_use);
    for (std::size_t k = from; k < to; ++k) {
        const std::string_view w = word(k);
        if (w.empty()) continue;
        if (one_of(w, owning_words)) return to;
        // "on site", "on hand", "in stock", "in the store".
        if (w == "on" && (word(k + 1) == "site" || word(k + 1) == "hand")) return to;
        if (w == "in" && (one_of(word(k + 1), keeping_places) ||
                          (word(k + 1) == "the" && one_of(word(k + 2), keeping_places))))
            return to;
        // "The plant has five tanks", "we have four absorbers": had by a
        // holder, and not said to be in the problem's train.
        if ((w == "has" || w == "have") && k < position && k > from && one_of(word(k - 1), holders) && !used)
            return to;
    }
    return std::nullopt;
}

bool tells_owned_items(std::string_view word) {
    static constexpr std::array<std::string_view, 10> others = {"them", "these", "those", "others", "other",
                                                                "earlier", "later", "has", "have", "hand"};
    return one_of(word, owning_words) || one_of(word, keeping_places) || one_of(word, holders) ||
        one_of(word, in_use) || one_of(word, using_words) || one_of(word, others);
}

} // namespace ask
