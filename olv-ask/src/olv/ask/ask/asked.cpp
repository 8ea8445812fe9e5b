// The phrase right after a question word that names what is asked: "What is
// the heat duty of the condenser?" asks for heat duty of the condenser.
#include "olv/ask/ask/reader.hpp"
#include "olv/runtime/py/str_methods.hpp"

#include <algorithm>

namespace ask {

const std::array<std::string_view, 59> connective_words = {
    "given",  "with",    "when",  "if",    "where",   "using",     "that",     "which", "whose",  "assuming",
    "for",    "from",    "of",    "in",    "at",      "to",        "by",       "on",    "after",  "before",
    "under",  "between", "while", "as",    "than",    "and",       "or",       "is",    "are",    "was",
    "were",   "be",      "will",  "does",  "do",      "would",     "should",   "can",   "could",  "must",
    "has",    "have",    "had",   "about", "around",  "over",      "across",   "among", "within", "per",
    "versus", "vs",      "into",  "onto",  "through", "including", "counting", "until", "till",
};

const std::array<std::string_view, 29> leading_fillers = {
    "a",        "is",        "an",        "be",          "are",           "was",    "the",    "its",
    "new",      "were",      "this",      "that",        "will",          "much",   "many",   "their",
    "these",    "would",     "value",     "exact",       "total",         "values", "needed", "required",
    "expected", "resulting", "numerical", "approximate", "corresponding",
};

const std::array<std::string_view, 5> of_openers = {"of", "in", "for", "about", "around"};

const std::array<std::string_view, 10> of_fillers = {"a",   "an",   "of",   "the",   "its",
                                                     "for", "this", "each", "these", "their"};

const std::array<std::string_view, 50> opening_words = {
    "verify",   "check",  "show", "prove", "decide", "test",  "confirm", "is",    "are",     "does",
    "do",       "can",    "will", "would", "should", "could", "if",      "given", "suppose", "assume",
    "consider", "let",    "use",  "using", "with",   "for",   "in",      "a",     "an",      "there",
    "we",       "i",      "you",  "they",  "it",     "here",  "this",    "that",  "these",   "those",
    "imagine",  "assess", "tell", "say",   "on",     "at",    "after",   "when",  "two",     "three",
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
    // "Flame temp?": the trade's clipped word names the temperature, and
    // nothing else.
    if (out == "temp") return "temperature";
    return out;
}

// "How many poles lie in the right half-plane?": a verb of place ends the
// thing counted as "are" does.
constexpr std::array<std::string_view, 2> place_verbs = {"lie", "lies"};

// The ")" that closes a "(" at `open` around a basis ("(dry basis)",
// "(wet)"), when a word that carries the phrase on (no connective) follows
// it; none otherwise. Other words in brackets ("hydraulic (water) power",
// "Boiling (saturation) temperature") name or explain and are left out.
std::optional<std::size_t> bracketed_words(std::span<const QuestionToken> tokens, std::size_t open,
                                           std::size_t end) {
    std::size_t k = open + 1;
    while (k < end && tokens[k].kind == TokenKind::Word) ++k;
    if (k == open + 1 || k + 1 >= end || tokens[k].text != ")") return std::nullopt;
    const std::string last = phrase_word(tokens[k - 1]);
    const bool basis = last == "basis" ? k - open - 1 == 2 : k - open - 1 == 1 && (last == "dry" || last == "wet");
    if (!basis) return std::nullopt;
    const QuestionToken& next = tokens[k + 1];
    if (next.kind != TokenKind::Word || in_table(connective_words, phrase_word(next))) return std::nullopt;
    return k;
}

// Whether the word at i is the last of its clause: the end of the words, a
// "?" or "." right after it, or the end of the span before a sign. Not a
// span that ends before more words ("time needed | in minutes").
bool need_ends_clause(std::span<const QuestionToken> tokens, std::size_t i, std::size_t end) {
    const std::size_t next = i + 1;
    if (next > end) return false;
    return next >= tokens.size() || tokens[next].text == "?" || tokens[next].text == "." ||
        (next == end && tokens[next].kind != TokenKind::Word);
}

// A word written in small letters, its first one alone may be a capital
// ("Heat", "heat"); not an acronym ("NPSH", "LMTD") or a symbol.
bool plain_word(const QuestionToken& token) {
    if (token.kind != TokenKind::Word || token.text.size() < 3) return false;
    for (std::size_t k = 0; k < token.text.size(); ++k) {
        const char ch = token.text[k];
        if (!(ch >= 'a' && ch <= 'z') && !(k == 0 && ch >= 'A' && ch <= 'Z')) return false;
    }
    return true;
}

constexpr std::size_t max_head_words = 8;

// "GIIP?", "What is the STOIIP?": the oilfield's short forms of the gas or
// oil initially in place, written in capitals, stand for their words; so
// does the control engineer's "RHP" for the right half-plane the unstable
// poles lie in.
struct ShortForm {
    std::string_view acronym;
    std::array<std::string_view, 5> words; // empty after the last
};
constexpr std::array<ShortForm, 6> short_forms = {{
    {"GIIP", {"gas", "initially", "in", "place", ""}},
    {"OGIP", {"original", "gas", "in", "place", ""}},
    {"OIIP", {"oil", "initially", "in", "place", ""}},
    {"STOIIP", {"stock-tank", "oil", "initially", "in", "place"}},
    {"OOIP", {"oil", "initially", "in", "place", ""}},
    {"RHP", {"right", "half-plane", "", "", ""}},
}};

const ShortForm* short_form(const QuestionToken& token) {
    for (const ShortForm& form : short_forms)
        if (token.text == form.acronym) return &form;
    return nullptr;
}
constexpr std::size_t max_of_words = 6;

} // namespace

bool short_form_acronym(const QuestionToken& token) { return short_form(token) != nullptr; }

std::vector<std::string> short_form_words(std::string_view word) {
    std::vector<std::string> words;
    for (const ShortForm& form : short_forms)
        if (py::lower_text(form.acronym) == word)
            for (std::string_view w : form.words)
                if (!w.empty()) words.emplace_back(w);
    return words;
}

AskedPhrase asked_phrase(std::span<const QuestionToken> tokens, std::size_t length, std::size_t start,
                         std::size_t end) {
    AskedPhrase phrase;
    end = std::min({end, length, tokens.size()});
    std::size_t i = start;
    // "Find: the recycle flow R": a colon after the question word opens the
    // asked phrase as a space would.
    if (i < end && i > 0 && tokens[i].text == ":" && tokens[i - 1].kind == TokenKind::Word &&
        is_question_word(tokens[i - 1].lower))
        ++i;
    while (i < end) {
        const QuestionToken& token = tokens[i];
        if (token.kind != TokenKind::Word) {
            // "CO2 (dry basis) mole fraction": words in brackets within the
            // phrase qualify it, and the phrase goes on after them.
            if (!phrase.head.empty() && token.text == "(")
                if (const std::optional<std::size_t> close = bracketed_words(tokens, i, end);
                    close && phrase.head.size() + (*close - i - 1) < max_head_words) {
                    for (std::size_t k = i + 1; k < *close; ++k) {
                        phrase.head.push_back(phrase_word(tokens[k]));
                        phrase.head_at.push_back(k);
                    }
                    i = *close + 1;
                    continue;
                }
            if (!phrase.head.empty()) break;
            if (token.kind == TokenKind::Number || token.text == "'" || token.text == "%") {
                ++i;
                continue;
            }
            break;
        }
        std::string word = phrase_word(token);
        if (phrase.head.empty()) {
            if (in_table(leading_fillers, word)) {
                ++i;
                continue;
            }
        } else if (in_table(connective_words, word) || in_table(place_verbs, word)) {
            break;
        } else if ((word == "needed" || word == "required") && i + 1 < end &&
                   (tokens[i + 1].lower == "to" || (word == "needed" && tokens[i + 1].lower == "for"))) {
            // "the time required to reach", "the volume needed for": the
            // need said after the thing asked, leading to what it is for, is
            // the asking, no word of it. "NPSH required" names a quantity.
            break;
        } else if ((word == "needed" || word == "required") && need_ends_clause(tokens, i, end) &&
                   phrase.head.size() == 1 && plain_word(tokens[i - 1]) &&
                   phrase.head.front() == "heat") {
            // "Heat required?": the need that ends the clause after the heat
            // alone is the asking too, the heat to be put in. A name in
            // capitals before it ("NPSH required") is a quantity of its own,
            // and "time needed" may be a result's own name.
            break;
        }
        // "brake horsepower", "brake power": the power at the shaft, as a
        // brake on it would measure it; the words of a result the shaft power.
        // ("BHP" alone is also a bottom-hole pressure and stays as written.)
        if (word == "brake" && i + 1 < end && (tokens[i + 1].lower == "horsepower" || tokens[i + 1].lower == "power")) {
            phrase.head.push_back("shaft");
            phrase.head.push_back("power");
            phrase.head_at.push_back(i);
            phrase.head_at.push_back(i + 1);
            i += 2;
            if (phrase.head.size() >= max_head_words) break;
            continue;
        }
        if (const ShortForm* form = short_form(token); form && phrase.head.size() + 5 < max_head_words) {
            for (std::string_view w : form->words)
                if (!w.empty()) {
                    phrase.head.emplace_back(w);
                    phrase.head_at.push_back(i);
                }
            ++i;
            continue;
        }
        phrase.head.push_back(std::move(word));
        phrase.head_at.push_back(i);
        ++i;
        if (phrase.head.size() == max_head_words) break;
    }
    if (i < end && in_table(of_openers, tokens[i].lower)) {
        ++i;
        while (i < end && phrase.of.size() < max_of_words) {
            const QuestionToken& token = tokens[i];
            if (token.kind != TokenKind::Word) break;
            std::string word = phrase_word(token);
            if (in_table(of_fillers, word)) {
                ++i;
                continue;
            }
            if (in_table(connective_words, word)) break;
            phrase.of.push_back(std::move(word));
            ++i;
        }
    }
    phrase.end = i;
    return phrase;
}

AskedPhrase asked_head_phrase(std::span<const QuestionToken> tokens, std::size_t length) {
    length = std::min(length, tokens.size());
    tokens = tokens.first(length);
    if (tokens.empty()) return {};
    const auto [start, end] = question_span(tokens);
    const QuestionToken& first = tokens[start];
    if (first.kind == TokenKind::Word && is_question_word(first.lower))
        return asked_phrase(tokens, length, start + 1, end);
    if (const std::optional<std::size_t> into = asked_after_convert(tokens, start, end))
        return asked_phrase(tokens, length, *into, end);
    // No question word opens the clause: the clause is a sentence of its own
    // ("Purge flow?") and names what it asks for from its first word on, or
    // from the words after its last colon ("... at w = 0.5 rad/min: phase?").
    if (const std::optional<std::size_t> after = asked_after_colon(tokens, end))
        return asked_phrase(tokens, length, *after, end);
    if (first.kind == TokenKind::Word && !in_table(opening_words, first.lower))
        return asked_phrase(tokens, length, start, end);
    return {};
}

std::vector<std::string> asked_words(std::span<const QuestionToken> tokens, std::size_t length) {
    return asked_head_phrase(tokens, length).head;
}

// "...: rate after 3 years?": words that open the clause after the colon,
// then a connective word that brings one value of a condition, with no comma
// to part more data, name the result the value is a condition of.
static bool condition_after_asked_words(std::span<const QuestionToken> tokens, std::size_t from, std::size_t end) {
    if (from >= end || tokens[from].kind != TokenKind::Word || in_table(connective_words, tokens[from].lower))
        return false;
    std::size_t numbers = 0;
    bool connective = false;
    for (std::size_t k = from; k < end; ++k) {
        const QuestionToken& token = tokens[k];
        if (token.text == "," || token.text == ";" || token.text == ":" || token.kind == TokenKind::List) return false;
        if (token.kind == TokenKind::Word && in_table(connective_words, token.lower)) connective = true;
        if (token.kind == TokenKind::Number || token.text == "=") {
            if (!connective) return false;
            if (token.kind == TokenKind::Number && tokens[k - 1].kind != TokenKind::Number) ++numbers;
        }
    }
    return numbers == 1;
}

// "Convert the mass fractions ... to mole fractions": what is asked is what
// the data is turned into, the words after the last "to" or "into" of the
// clause; the words after "convert" are the data.
std::optional<std::size_t> asked_after_convert(std::span<const QuestionToken> tokens, std::size_t start,
                                               std::size_t end) {
    end = std::min(end, tokens.size());
    if (start >= end || tokens[start].kind != TokenKind::Word || tokens[start].lower != "convert") return std::nullopt;
    for (std::size_t k = end; k-- > start + 1;)
        if ((tokens[k].lower == "to" || tokens[k].lower == "into") && k + 1 < end &&
            tokens[k + 1].kind == TokenKind::Word)
            return k + 1;
    return std::nullopt;
}

std::optional<std::size_t> asked_after_colon(std::span<const QuestionToken> tokens, std::size_t end) {
    end = std::min(end, tokens.size());
    for (std::size_t i = end; i-- > 0;) {
        if (tokens[i].kind == TokenKind::Number || tokens[i].kind == TokenKind::List) {
            for (std::size_t c = i; c-- > 0;)
                if (tokens[c].text == ":") {
                    if (condition_after_asked_words(tokens, c + 1, end)) return c + 1;
                    break;
                }
            return std::nullopt;
        }
        if (tokens[i].text != ":") continue;
        for (std::size_t k = i + 1; k < end; ++k)
            if (tokens[k].kind == TokenKind::Word) return i + 1;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace ask
