// Word normalisation, stop words, request phrases and token comparisons.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ask {

const std::array<std::string_view, 110> stop_words = {
    "a",     "an",     "the",     "of",        "in",        "on",      "at",       "to",     "for",      "and",
    "or",    "is",     "are",     "was",       "were",      "be",      "been",     "by",     "with",     "from",
    "as",    "that",   "this",    "these",     "those",     "it",      "its",      "what",   "which",    "who",
    "whom",  "find",   "compute", "calculate", "determine", "given",   "give",     "using",  "use",      "how",
    "does",  "do",     "if",      "when",      "where",     "there",   "then",     "than",   "into",     "per",
    "has",   "have",   "had",     "will",      "would",     "can",     "could",    "should", "must",     "we",
    "you",   "your",   "our",     "i",         "me",        "my",      "they",     "their",  "he",       "she",
    "his",   "her",    "them",    "so",        "such",      "each",    "any",      "all",    "some",     "about",
    "after", "before", "over",    "under",     "between",   "through", "during",   "out",    "up",       "down",
    "off",   "not",    "no",      "only",      "also",      "very",    "just",     "please", "evaluate", "obtain",
    "get",   "whats",  "what's",  "let",       "suppose",   "assume",  "consider", "value",  "result",   "answer",
};

const std::array<LeadingPhrase, 19> leading_phrases = {{
    {"please", ""},    {"can", "you"},   {"could", "you"}, {"what", "is"},  {"what", "are"},
    {"what's", ""},    {"whats", ""},    {"find", ""},     {"compute", ""}, {"calculate", ""},
    {"determine", ""}, {"evaluate", ""}, {"give", ""},     {"get", ""},     {"obtain", ""},
    {"tell", "me"},    {"work", "out"},  {"me", ""},       {"the", ""},
}};

namespace {

struct GreekName {
    std::string_view letter;
    std::string_view name;
};

// Only these letters are named; any other Greek letter stays as written.
constexpr std::array<GreekName, 12> greek_names = {{
    {"\u03C3", "sigma"},
    {"\u03BC", "mu"},
    {"\u00B5", "mu"},
    {"\u03BB", "lambda"},
    {"\u03B1", "alpha"},
    {"\u03B2", "beta"},
    {"\u03C1", "rho"},
    {"\u03B8", "theta"},
    {"\u03C9", "omega"},
    {"\u03B4", "delta"},
    {"\u0394", "delta"},
    {"\u03C0", "pi"},
}};

} // namespace

bool is_stop_word(std::string_view word) {
    return std::find(stop_words.begin(), stop_words.end(), word) != stop_words.end();
}

bool is_species_letter(std::string_view text) { return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z'; }

std::string normalize_word(std::string_view word) {
    for (const GreekName& greek : greek_names)
        if (word == greek.letter) return std::string(greek.name);
    if (word == "times") return std::string(word);
    // One spelling for the American and the British: "vaporization" and
    // "vaporisation", "vapor" and "vapour" name one thing.
    if (word.ends_with("ization") || word.ends_with("izations")) {
        std::string british(word);
        british[british.rfind("ization") + 1] = 's';
        return normalize_word(british);
    }
    if (word == "vapor" || word == "vapors") return "vapour";
    // "Z vap", "Z liq": the short forms of the two phases that tables of
    // properties write, standing alone as words.
    if (word == "vap") return "vapour";
    if (word == "liq") return "liquid";
    const std::size_t chars = unicode::length(word);
    if (chars < 4) return std::string(word);
    if (chars > 4 && word.ends_with("ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
    // After "ch", "sh" and "x" the ending is "es": "reaches", "batches",
    // "mixes" stem to "reach", "batch", "mix".
    if (chars > 5 && (word.ends_with("ches") || word.ends_with("shes")))
        return std::string(word.substr(0, word.size() - 2));
    if (chars > 4 && word.ends_with("xes")) return std::string(word.substr(0, word.size() - 2));
    if (word.ends_with("s") && !word.ends_with("ss") && !word.ends_with("us") && !word.ends_with("is"))
        return std::string(word.substr(0, word.size() - 1));
    return std::string(word);
}

namespace {

std::vector<std::string> read_word_set(std::string_view text) {
    std::vector<std::string> words;
    for (const QuestionToken& token : tokenize(text)) {
        if (token.kind != TokenKind::Word) continue;
        const std::string w = strings::without(token.lower, '\'');
        std::string n = normalize_word(w);
        if (!is_stop_word(w) && !is_stop_word(n)) words.push_back(std::move(n));
        if (w.find('-') == std::string::npos) continue;
        std::string_view rest = w;
        for (;;) {
            const std::size_t dash = rest.find('-');
            const std::string_view piece = rest.substr(0, dash);
            if (!piece.empty() && !is_stop_word(piece)) words.push_back(normalize_word(piece));
            if (dash == std::string_view::npos) break;
            rest.remove_prefix(dash + 1);
        }
    }
    return words;
}

} // namespace

std::vector<std::string> word_set(std::string_view text) {
    static KeptReadings<std::vector<std::string>> kept;
    return kept.get(text, read_word_set);
}

std::pair<std::size_t, std::size_t> strip_phrases(std::span<const QuestionToken> tokens) {
    const std::size_t n = tokens.size();
    const auto is_word = [&](std::size_t i, std::string_view lower) {
        return tokens[i].kind == TokenKind::Word && tokens[i].lower == lower;
    };
    std::size_t start = 0;
    for (bool matched = true; matched;) {
        matched = false;
        for (const LeadingPhrase& phrase : leading_phrases) {
            const std::size_t m = phrase.second.empty() ? 1 : 2;
            if (n - start <= m) continue;
            if (!is_word(start, phrase.first)) continue;
            if (m == 2 && !is_word(start + 1, phrase.second)) continue;
            start += m;
            matched = true;
            break;
        }
    }
    std::size_t end = n;
    while (end > start && tokens[end - 1].kind == TokenKind::Punct &&
           (tokens[end - 1].text == "." || tokens[end - 1].text == "?" || tokens[end - 1].text == "!"))
        --end;
    return {start, end};
}

namespace {

bool ends_sentence(const QuestionToken& token) {
    return token.kind == TokenKind::Punct && (token.text == "." || token.text == "?" || token.text == "!");
}

// Reads the words of a presentation sentence from `i`; each step moves `i`
// past what it read and fails without reading anything.
struct FormatCursor {
    std::span<const QuestionToken> tokens;
    std::size_t i = 0;

    bool word(std::initializer_list<std::string_view> any) {
        if (i >= tokens.size() || tokens[i].kind != TokenKind::Word) return false;
        for (std::string_view w : any)
            if (tokens[i].lower == w) {
                ++i;
                return true;
            }
        return false;
    }
    bool punct(std::string_view text) {
        if (i >= tokens.size() || tokens[i].kind != TokenKind::Punct || tokens[i].text != text) return false;
        ++i;
        return true;
    }
    // "s.f.", "d.p.", "sf", "dp", "significant figures", "decimal places",
    // "sig. figs".
    bool figures() {
        const std::size_t at = i;
        if (word({"sf", "dp", "sfs", "dps"})) return true;
        if (word({"significant", "decimal"}) && word({"figures", "figure", "places", "place"})) return true;
        i = at;
        if (word({"sig"})) {
            punct(".");
            if (word({"figs", "fig", "figures"})) return true;
        }
        i = at;
        if (word({"s"}) && punct(".") && word({"f"})) return true;
        i = at;
        if (word({"d"}) && punct(".") && word({"p"})) return true;
        i = at;
        return false;
    }
    // "to 3 s.f.", "correct to 2 decimal places"; at least one.
    bool precision() {
        bool read = false;
        for (;;) {
            const std::size_t at = i;
            word({"correct"});
            if (!word({"to"}) || i >= tokens.size() || tokens[i].kind != TokenKind::Number) {
                i = at;
                return read;
            }
            ++i;
            if (!figures()) {
                i = at;
                return read;
            }
            read = true;
            if (!word({"and"})) return true;
        }
    }
    // The sentence ends here: a closing mark (taken) or the end of the text.
    bool end() {
        if (i >= tokens.size()) return true;
        if (!ends_sentence(tokens[i])) return false;
        ++i;
        return true;
    }
};

// "Show your working.", "Show all working", "Show all your work."
bool asks_working(FormatCursor& at) {
    if (!at.word({"show"})) return false;
    const bool all = at.word({"all"});
    const bool your = at.word({"your"});
    return (all || your) && at.word({"working", "workings", "work", "steps"}) && at.end();
}

// "Give your answer to 3 s.f.", "Express the result correct to 2 d.p.",
// "Give your answer to 3 s.f. and show your working."
bool asks_precision(FormatCursor& at) {
    if (!at.word({"give", "express", "quote", "state", "report", "round"})) return false;
    at.word({"your", "the", "all", "each"});
    if (!at.word({"answer", "answers", "result", "results"}) || !at.precision()) return false;
    const std::size_t before_and = at.i;
    at.punct("."); // the closing point of "s.f."
    if (at.word({"and"}) && asks_working(at)) return true;
    at.i = before_and;
    return at.end();
}

// "Take g = 9.81 m/s2.": standard gravity, which every capability uses as a
// constant; any other value (the moon's 1.62 m/s2) is a value the reading
// cannot keep.
bool states_gravity(FormatCursor& at) {
    if (!at.word({"take", "use", "assume"}) || !at.word({"g"})) return false;
    if (!at.punct("=") && !at.word({"as"})) return false;
    if (at.i >= at.tokens.size() || at.tokens[at.i].kind != TokenKind::Number) return false;
    const double g = at.tokens[at.i].number;
    if (g < 9.8 || g > 9.81) return false;
    ++at.i;
    std::string unit;
    while (at.i < at.tokens.size() && !ends_sentence(at.tokens[at.i])) unit += at.tokens[at.i++].text;
    static constexpr std::array<std::string_view, 5> gravity_units = {"m/s2", "m/s^2", "m/s²", "ms-2", "ms^-2"};
    return std::find(gravity_units.begin(), gravity_units.end(), unit) != gravity_units.end() && at.end();
}

// A name a person signs with: "Novak", "P. Novak", "Tom": letters only,
// capitalised, with at most one initial before it. A `full` name has its
// initial or a first name before it ("P. Novak", "Petra Novak"), so that a
// lone capitalised word ("Engineer: Adiabatic.") is not taken for one.
bool person_name(FormatCursor& at, bool full = false) {
    const auto capitalised = [&](std::size_t k) {
        if (k >= at.tokens.size() || at.tokens[k].kind != TokenKind::Word) return false;
        const std::string& text = at.tokens[k].text;
        if (text.empty() || text.front() < 'A' || text.front() > 'Z') return false;
        return std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    };
    const std::size_t from = at.i;
    bool first = false;
    if (capitalised(at.i) && at.tokens[at.i].text.size() == 1) {
        ++at.i;
        if (!at.punct(".")) {
            at.i = from;
            return false;
        }
        first = true;
    } else if (full && capitalised(at.i) && capitalised(at.i + 1) && at.tokens[at.i + 1].text.size() >= 2) {
        ++at.i;
        first = true;
    }
    if (!capitalised(at.i) || at.tokens[at.i].text.size() < 2 || (full && !first)) {
        at.i = from;
        return false;
    }
    ++at.i;
    return true;
}

// "Sent from my phone", "The report is due on Friday.", "Shift engineer:
// P. Novak.", "Thanks, Tom" closing the text: how the message was sent, when
// a report is due, who signs it. Such a sentence holds no number, no symbol
// and no word of any model, so it neither states a value nor names a case
// or a condition. Only these whole sentences: one that says anything more
// ("The report on the old pump is due", "Operator: check the level") is
// read with the rest.
bool idle_remark(FormatCursor& at) {
    const std::size_t from = at.i;
    if (at.word({"sent"}) && at.word({"from"}) && at.word({"my"}) &&
        at.word({"phone", "iphone", "mobile", "tablet", "ipad"}) && at.end())
        return true;
    at.i = from;
    at.word({"the"});
    if (at.word({"report", "memo", "write-up"}) && at.word({"is"}) && at.word({"due"})) {
        at.word({"on", "by"});
        if (at.word({"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "tomorrow",
                     "today"}) &&
            at.end())
            return true;
    }
    at.i = from;
    at.word({"shift", "duty", "night", "day", "lead"});
    if (at.word({"engineer", "operator", "supervisor"}) && at.punct(":") && person_name(at, true) && at.end()) return true;
    at.i = from;
    // A closing greeting ends the text: "Thanks", "Thanks, Tom", "Cheers, Li",
    // "Many thanks!", "Thanks in advance!".
    const bool many = at.word({"many"});
    if ((many && at.word({"thanks"})) ||
        (!many && (at.word({"thanks", "cheers", "regards"}) || (at.word({"thank"}) && at.word({"you"}))))) {
        const std::size_t thanked = at.i;
        if (!(at.word({"in"}) && at.word({"advance"}))) at.i = thanked;
        at.punct("!");
        const std::size_t after = at.i;
        if (at.punct(",") && !person_name(at)) at.i = after;
        at.punct(".");
        at.punct("!");
        if (at.i >= at.tokens.size()) return true;
    }
    at.i = from;
    return false;
}

} // namespace

Tokens without_answer_format(Tokens tokens, bool gravity_read) {
    Tokens kept;
    kept.reserve(tokens.size());
    bool dropped = false;
    for (std::size_t i = 0; i < tokens.size();) {
        if (i == 0 || ends_sentence(tokens[i - 1])) {
            FormatCursor at{tokens, i};
            FormatCursor working{tokens, i};
            FormatCursor gravity{tokens, i};
            FormatCursor idle{tokens, i};
            std::size_t past = i;
            if (asks_precision(at))
                past = at.i;
            else if (idle_remark(idle))
                past = idle.i;
            else if (asks_working(working))
                past = working.i;
            else if (!gravity_read && states_gravity(gravity))
                past = gravity.i;
            if (past > i) {
                i = past;
                dropped = true;
                continue;
            }
        }
        kept.push_back(tokens[i]);
        ++i;
    }
    if (!dropped) return kept;
    // A question that is all presentation keeps its words.
    const bool content =
        std::any_of(kept.begin(), kept.end(), [](const QuestionToken& token) { return !ends_sentence(token); });
    return content ? kept : tokens;
}

namespace {

// The tokens as they were written, with the spaces between them.
std::string written_span(std::span<const QuestionToken> tokens, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t k = from; k < to; ++k) {
        if (k > from && tokens[k].space_before) text += ' ';
        text += tokens[k].text;
    }
    return text;
}

bool is_punct(const QuestionToken& token, std::string_view text) {
    return token.kind == TokenKind::Punct && token.text == text;
}

// "A:", "b)", "(c)" before a number: the label of an offered answer. Where
// the number stands, else 0.
std::size_t option_value_at(std::span<const QuestionToken> tokens, std::size_t i) {
    const std::size_t n = tokens.size();
    const bool bracketed = i + 1 < n && is_punct(tokens[i], "(");
    const std::size_t letter = bracketed ? i + 1 : i;
    if (letter + 2 >= n || tokens[letter].kind != TokenKind::Word || tokens[letter].text.size() != 1 ||
        std::isalpha(static_cast<unsigned char>(tokens[letter].text[0])) == 0)
        return 0;
    const QuestionToken& mark = tokens[letter + 1];
    if (!(bracketed ? is_punct(mark, ")") : is_punct(mark, ":") || is_punct(mark, ")"))) return 0;
    // "f(x) 2" or "(a) 0.45": a closing bracket stands right after its letter.
    if (mark.text == ")" && mark.space_before) return 0;
    const std::size_t value = letter + 2;
    return tokens[value].kind == TokenKind::Number ? value : 0;
}

// Where the offered answer whose number stands at `value` ends: its unit
// and what else it writes before the next label or mark.
std::size_t option_end(std::span<const QuestionToken> tokens, std::size_t value) {
    std::size_t k = value + 1;
    while (k < tokens.size() && option_value_at(tokens, k) == 0 && tokens[k].kind != TokenKind::Number &&
           tokens[k].kind != TokenKind::List && !is_punct(tokens[k], ",") && !is_punct(tokens[k], ";") &&
           !ends_sentence(tokens[k]) && tokens[k].lower != "or" && tokens[k].lower != "and")
        ++k;
    return k;
}

bool closes_question(std::span<const QuestionToken> tokens, std::size_t k) {
    for (; k < tokens.size(); ++k)
        if (!ends_sentence(tokens[k]) && !is_punct(tokens[k], ")")) return false;
    return true;
}

struct OptionRun {
    std::size_t from = 0; // the first token left out
    std::size_t to = 0; // past the last one
    std::string written;
};

// "Exit gas mole fraction? A: 0.0048 B: 0.0060", "Is it A: 0.0048?",
// "Which is y_out -- A: 0.0048, B: 0.0060?": lettered answers that end the
// question, after its question mark or a dash. Coefficients typed after the
// question ("? A: 8.07131, B: 1730.63, C: 233.426") differ by far more than
// the answers to one question do, and stay values.
std::optional<OptionRun> option_run(std::span<const QuestionToken> tokens, std::size_t mark) {
    const QuestionToken& before = tokens[mark];
    std::size_t k = mark + 1;
    if (is_punct(before, "?")) {
        static constexpr std::array<std::string_view, 8> lead = {"is",      "it",      "options", "choices",
                                                                 "answers", "answer", "one",     "of"};
        while (k < tokens.size() && k < mark + 4 && tokens[k].kind == TokenKind::Word &&
               std::find(lead.begin(), lead.end(), tokens[k].lower) != lead.end() && option_value_at(tokens, k) == 0)
            ++k;
        if (k < tokens.size() && is_punct(tokens[k], ":") && k > mark + 1) ++k;
    } else if (before.text == "-") {
        while (k < tokens.size() && is_punct(tokens[k], "-")) ++k;
    } else {
        return std::nullopt;
    }
    const std::size_t first = k;
    std::vector<double> values;
    std::size_t last_end = k;
    while (const std::size_t value = k < tokens.size() ? option_value_at(tokens, k) : 0) {
        values.push_back(tokens[value].number);
        last_end = option_end(tokens, value);
        k = last_end;
        while (k < tokens.size() &&
               (is_punct(tokens[k], ",") || is_punct(tokens[k], ";") || tokens[k].lower == "or" ||
                tokens[k].lower == "and"))
            ++k;
    }
    if (values.empty() || !closes_question(tokens, last_end)) return std::nullopt;
    // A dash before the answers parts them from a question that ends after them.
    if (before.text == "-" && (last_end >= tokens.size() || !is_punct(tokens[last_end], "?"))) return std::nullopt;
    // "What is Psat? T: 60 °C": one value with its unit after the question
    // is a condition given late; offered answers come bare or in a run.
    if (values.size() == 1 && read_unit_text(tokens, option_value_at(tokens, first)))
        return std::nullopt;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (values.size() > 1 && *low > 0.0 && *high > 20.0 * *low) return std::nullopt;
    std::size_t from = mark + 1;
    if (before.text == "-")
        while (from > 0 && is_punct(tokens[from - 1], "-")) --from;
    return OptionRun{from, last_end, written_span(tokens, first, last_end)};
}

// "My answer: X = 0.72", "I got 0.62", "Book answer t = 2.9 h", "the book
// says 23 m3": words that give the writer's or another's result. Where the
// words end, else 0.
std::size_t checked_result_words(std::span<const QuestionToken> tokens, std::size_t i) {
    const auto word = [&](std::size_t k, std::initializer_list<std::string_view> any) {
        return k < tokens.size() && tokens[k].kind == TokenKind::Word &&
            std::find(any.begin(), any.end(), tokens[k].lower) != any.end();
    };
    if (word(i, {"my"}) && word(i + 1, {"answer", "result"})) return i + 2;
    if (word(i, {"mine"}) && word(i + 1, {"is", "was"})) return i + 2;
    if (word(i, {"book", "textbook"}) && word(i + 1, {"answer", "says", "gives", "gets"})) return i + 2;
    if (word(i, {"answer"}) && word(i + 1, {"key"})) return word(i + 2, {"says", "gives"}) ? i + 3 : i + 2;
    if (word(i, {"expected"}) && (word(i + 1, {"answer", "result"}) || (i + 1 < tokens.size() && is_punct(tokens[i + 1], ":"))))
        return i + 1 + (word(i + 1, {"answer", "result"}) ? 1 : 0);
    // "If I get 90 % conversion": a case the question sets, not a result.
    if (word(i, {"i"}) && word(i + 1, {"got", "get", "obtained", "obtain", "calculated", "found"}) &&
        !(i > 0 && word(i - 1, {"if", "when", "to", "would", "will", "should", "unless", "once"})))
        return i + 2;
    return 0;
}

struct CheckedResult {
    std::size_t from = 0;
    std::size_t to = 0;
    std::string written; // the result as written ("X = 0.72")
    std::string symbol; // the name it was written under, if any
};

// The result the words ending at `after` give: a number within a few words
// of them ("I got 0.5", "my answer for the PFR volume is 11.5 m3", "I get a
// recycle of 260 mol/s"), in the same clause.
std::optional<CheckedResult> checked_result(std::span<const QuestionToken> tokens, std::size_t from,
                                            std::size_t after) {
    std::size_t k = after;
    std::string symbol;
    while (k < tokens.size() && k < after + 7 && tokens[k].kind != TokenKind::Number &&
           tokens[k].kind != TokenKind::List) {
        const QuestionToken& token = tokens[k];
        if (token.kind == TokenKind::Punct && token.text != "=" && token.text != ":") return std::nullopt;
        if (token.kind == TokenKind::Word && k + 1 < tokens.size() &&
            (is_punct(tokens[k + 1], "=") || is_punct(tokens[k + 1], ":")))
            symbol = token.text;
        ++k;
    }
    if (k >= tokens.size() || (tokens[k].kind != TokenKind::Number && tokens[k].kind != TokenKind::List))
        return std::nullopt;
    const std::size_t value = k;
    std::size_t end = value + 1;
    if (tokens[value].kind == TokenKind::Number)
        if (const std::optional<UnitReading> unit = read_unit_text(tokens, value)) end += unit->count;
    if (end < tokens.size() && is_punct(tokens[end], "%")) ++end;
    std::size_t shown = symbol.empty() ? value : value - 2;
    return CheckedResult{from, end, written_span(tokens, shown, end), symbol};
}

} // namespace

OfferedAnswers without_offered_answers(Tokens tokens) {
    OfferedAnswers offered;
    std::vector<bool> left_out(tokens.size(), false);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Punct) continue;
        const std::optional<OptionRun> run = option_run(tokens, i);
        if (!run) continue;
        for (std::size_t k = run->from; k < run->to; ++k) left_out[k] = true;
        offered.options.push_back(run->written);
        break;
    }
    // "NPSH available: ... suction friction 0.5 m. NPSH: 9.6 m": a value
    // that ends the question under the word the question is headed with is
    // the writer's result for it.
    if (tokens.size() > 6 && tokens[0].kind == TokenKind::Word && !is_punct(tokens[1], ":") &&
        !is_punct(tokens[1], "="))
        for (std::size_t i = tokens.size() / 2; i + 2 < tokens.size(); ++i) {
            if (left_out[i] || tokens[i].lower != tokens[0].lower || !is_punct(tokens[i + 1], ":") ||
                tokens[i + 2].kind != TokenKind::Number || !ends_sentence(tokens[i - 1]))
                continue;
            std::size_t end = i + 3;
            if (const std::optional<UnitReading> unit = read_unit_text(tokens, i + 2)) end += unit->count;
            if (!closes_question(tokens, end)) continue;
            for (std::size_t k = i; k < end; ++k) left_out[k] = true;
            offered.checked.push_back(written_span(tokens, i, end));
            break;
        }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (left_out[i]) continue;
        const std::size_t words = checked_result_words(tokens, i);
        if (words == 0) continue;
        const std::optional<CheckedResult> result = checked_result(tokens, i, words);
        if (!result) continue;
        for (std::size_t k = result->from; k < result->to; ++k) left_out[k] = true;
        offered.checked.push_back(result->written);
        if (!result->symbol.empty()) offered.checked_symbols.push_back(result->symbol);
        i = result->to - 1;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (left_out[i]) continue;
        // "? I get 1151 s." or "? Is it A: 0.0048?": the mark that closed
        // the sentence left out goes with it.
        if (i > 0 && left_out[i - 1] && ends_sentence(tokens[i]) && !offered.kept.empty() &&
            ends_sentence(offered.kept.back()))
            continue;
        offered.kept.push_back(tokens[i]);
    }
    // A question that is all answers keeps them: there is nothing else to read.
    const bool content = std::any_of(offered.kept.begin(), offered.kept.end(), [](const QuestionToken& token) {
        return token.kind == TokenKind::Word || token.kind == TokenKind::Number;
    });
    if (!content || offered.kept.size() == tokens.size()) {
        offered.kept = std::move(tokens);
        offered.options.clear();
        offered.checked.clear();
        offered.checked_symbols.clear();
    }
    return offered;
}

bool is_symbol_token(const QuestionToken& token) {
    if (token.kind != TokenKind::Word) return false;
    if (is_stop_word(token.lower)) return false;
    const std::u32string chars = unicode::decode(token.text);
    if (chars.size() < 3) return true;
    for (std::size_t i = 1; i < chars.size(); ++i)
        if (u_isUUppercase(static_cast<UChar32>(chars[i]))) return true;
    return false;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t cut = text.find(separator);
        pieces.push_back(text.substr(0, cut));
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return pieces;
}

std::string without_white_space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const char32_t c = strings::decode_at(text, at);
        if (!strings::is_white_space(c)) out.append(text.substr(from, at - from));
    }
    return out;
}

bool close(double a, double b, double t) {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    return std::fabs(a - b) <= std::max({std::fabs(a), std::fabs(b), 1e-300}) * t;
}

bool tokens_differ(std::span<const QuestionToken> a, std::span<const QuestionToken> b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (a.size() != b.size()) return true;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i].kind == TokenKind::Number && b[i].kind == TokenKind::Number) {
            if (!close(a[i].number, b[i].number, 1e-9)) return true;
        } else if (a[i].text != b[i].text) {
            return true;
        }
    }
    return false;
}

} // namespace ask
