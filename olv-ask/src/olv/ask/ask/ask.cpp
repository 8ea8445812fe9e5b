// Reading a question: documented question forms decide first; otherwise the
// question's words rank the capabilities, the general readers read the best
// candidates, and the readings are chosen among.
#include "olv/ask/ask/reader.hpp"
#include "olv/ask/ask/conditions.hpp"

#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace ask {

namespace {

// At most this many documented forms are collected for one question.
constexpr std::size_t max_form_matches = 17;
constexpr std::size_t max_query_words = 60;
constexpr std::size_t max_candidates = 12;
constexpr float candidate_fraction = 0.3f;
constexpr std::size_t max_alternatives = 4;
constexpr std::size_t max_trace_lines = 8;

// Word pieces that turn a question's meaning in a way no reader follows.
constexpr std::array<std::string_view, 27> negation_words = {
    "no",         "not",           "nor",
    "cant",       "dont",          "isnt",
    "wont",       "omit",          "never",
    "arent",      "except",        "ignore",
    "rather",     "cannot",        "doesnt",
    "without",    "neither",       "instead",
    "neglect",    "ignoring",      "shouldnt",
    "omitting",   "excluding",     "clockwise",
    "neglecting", "anticlockwise", "counterclockwise",
};

// Numbers are equal when their decimal texts are, objects whatever the
// order of their members.
bool same_json(const json::Value& a, const json::Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case json::Kind::Array:
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_json(a.at(i), b.at(i))) return false;
        return true;
    case json::Kind::Object:
        if (a.size() != b.size()) return false;
        for (const json::Member& member : a.members()) {
            const json::Value* other = b.find(member.key);
            if (!other || !same_json(member.value, *other)) return false;
        }
        return true;
    default: return a == b;
    }
}

struct FormMatch {
    const QuestionTemplate* form = nullptr;
    InputList inputs;
};

bool matches_agree(const FormMatch& a, const FormMatch& b) {
    if (a.form->target != b.form->target) return false;
    if (a.inputs.size() != b.inputs.size()) return false;
    for (std::size_t i = 0; i < a.inputs.size(); ++i) {
        if (a.inputs[i].first != b.inputs[i].first) return false;
        if (!same_json(value_json(a.inputs[i].second), value_json(b.inputs[i].second))) return false;
    }
    return true;
}

// The form written exactly as the question: every token has the same text.
bool written_as(const QuestionTemplate& form, std::span<const QuestionToken> kept) {
    if (form.tokens.size() != kept.size()) return false;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (form.tokens[i].text != kept[i].text) return false;
    return true;
}

json::Value read_documented(const pack::Package& package, std::vector<FormMatch> matches,
                            std::span<const QuestionToken> tokens, std::span<const QuestionToken> kept) {
    // A documented question is read as its own form documents it, though a
    // solved form of its capability may read it too (a refused value stands
    // where the solved form has a value of its own).
    if (matches.size() > 1 &&
        std::any_of(matches.begin(), matches.end(), [&](const FormMatch& m) { return written_as(*m.form, kept); }))
        std::erase_if(matches, [&](const FormMatch& m) { return !written_as(*m.form, kept); });
    std::vector<std::string> labels;
    for (const FormMatch& match : matches)
        labels.push_back(match.form->key.empty() ? "!" + match.form->outcome : match.form->key);
    std::sort(labels.begin(), labels.end());
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());

    const FormMatch& first = matches.front();
    const bool agree = labels.size() == 1 &&
        std::all_of(matches.begin(), matches.end(), [&](const FormMatch& m) { return matches_agree(first, m); });
    if (!agree) {
        json::Value result = write_non_answer(
            "AMBIGUOUS",
            "This question matches documented questions of different capabilities, or reads its values "
            "differently: choose one.");
        std::vector<std::string> keys;
        for (const std::string& label : labels)
            if (!label.starts_with('!')) keys.push_back(label);
        result.set("alternatives", json::Value::array(alternatives(package, keys)));
        result.set("reading", json::Value("form"));
        return result;
    }
    if (first.form->key.empty()) {
        json::Value result = write_non_answer(
            first.form->outcome.empty() ? "UNRECOGNIZED_FORMAT" : first.form->outcome,
            "This documented question is not answered by the package: see the capability's guide for what it "
            "computes.");
        result.set("reading", json::Value("form"));
        return result;
    }
    Reading reading;
    reading.capability = first.form->key;
    reading.inputs = clone_inputs(first.inputs);
    reading.target = first.form->target;
    // A procedure names its output by what the question asks, not by the form.
    if (const pack::Procedure* procedure = pack::find(package.procedures, reading.capability))
        reading.target = read_target(*procedure, tokens, tokens.size());
    return write_answer(package, reading, "form", {});
}

// The query words of the kept tokens: each new normalised word that is not a
// stop word, as a term of weight 1, at most 60.
class QueryWords {
public:
    explicit QueryWords(std::span<const QuestionToken> tokens) : rest_(tokens) {}

    std::optional<std::string> next() {
        if (allowed_ == 0) return std::nullopt;
        --allowed_;
        while (!rest_.empty()) {
            const QuestionToken& token = rest_.front();
            rest_ = rest_.subspan(1);
            if (token.kind != TokenKind::Word) continue;
            std::string word = normalize_word(strings::without(token.lower, '\''));
            if (is_stop_word(word) || !given_.insert(word).second) continue;
            return word;
        }
        return std::nullopt;
    }

private:
    std::span<const QuestionToken> rest_;
    WordSet given_;
    std::size_t allowed_ = max_query_words;
};

// A text quoted as a debug list shows it: quotes, backslashes and control
// characters escaped.
void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const char32_t c = strings::decode_at(text, at);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case 0: out += "\\0"; break;
        default:
            if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
                char hex[16];
                const auto [end, ec] = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned>(c), 16);
                (void)ec;
                out += "\\u{";
                out.append(hex, end);
                out += '}';
            } else {
                out.append(text.substr(from, at - from));
            }
        }
    }
    out += '"';
}

void append_list(std::string& out, std::span<const std::string> texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ", ";
        append_quoted(out, texts[i]);
    }
    out += ']';
}

// A refused reading is shown under a rival whose name the question says
// more of only while that rival ranks not far below.
constexpr float named_rival_fraction = 0.75f;

// How many words of one capability's name, absent from the other's, the
// question says: "exponentially declining" says "exponential" and "decline".
std::size_t said_own_name_words(const pack::Package& package, std::string_view key, std::string_view other,
                                 std::span<const std::string> said) {
    const pack::Procedure* own = pack::find(package.procedures, std::string(key));
    const pack::Procedure* theirs = pack::find(package.procedures, std::string(other));
    if (!own || !theirs) return 0;
    const WordSet their_words = content_word_set(theirs->name);
    const auto says = [&](const std::string& word) {
        return std::any_of(said.begin(), said.end(), [&](const std::string& piece) {
            if (piece == word) return true;
            if (word.size() < 5) return false;
            // "exponentially", "declining": a longer form of the word.
            const std::string_view stem =
                word.ends_with('e') ? std::string_view(word).substr(0, word.size() - 1) : std::string_view(word);
            return piece.size() > word.size() && piece.starts_with(stem);
        });
    };
    std::size_t count = 0;
    for (const std::string& word : content_word_set(own->name))
        if (!their_words.contains(word) && says(word)) ++count;
    return count;
}

// The words a reading doubts as not its capability's own ("the question
// asks about 'cstr', which this capability does not mention").
std::vector<std::string> unmentioned_words(const Reading& reading) {
    std::vector<std::string> words;
    for (const std::string& doubt : reading.doubt) {
        if (!doubt.ends_with("which this capability does not mention")) continue;
        for (std::string_view opening : {std::string_view("the question names '"),
                                         std::string_view("the question asks about '")}) {
            if (!doubt.starts_with(opening)) continue;
            const std::size_t end = doubt.find('\'', opening.size());
            if (end != std::string::npos)
                words.push_back(normalize_word(py::lower_text(doubt.substr(opening.size(), end - opening.size()))));
        }
    }
    return words;
}

// A doubt with the symbol of the reading's own result or input set aside:
// "the result X is not about the asked 'tank'" of one capability is the
// doubt "the result V is not about the asked 'tank'" of its sibling.
std::string doubt_shape(std::string_view doubt) {
    static constexpr std::string_view which = ", which ";
    std::string shape;
    std::size_t at = 0;
    while (at < doubt.size()) {
        std::size_t mark = std::string_view::npos;
        std::string_view opening;
        for (std::string_view o : {std::string_view("the result "), std::string_view("the input "), which}) {
            const std::size_t found = doubt.find(o, at);
            if (found < mark) {
                mark = found;
                opening = o;
            }
        }
        if (mark == std::string_view::npos) break;
        const std::size_t symbol = mark + opening.size();
        const std::size_t end = std::min(doubt.find(' ', symbol), doubt.size());
        shape.append(doubt.substr(at, symbol - at));
        // ", which X is not": only a symbol closing the doubt is set aside.
        if (opening != which || doubt.substr(end) == " is not") shape += '#';
        else shape.append(doubt.substr(symbol, end - symbol));
        at = end;
    }
    if (at < doubt.size()) shape.append(doubt.substr(at));
    return shape;
}

// The doubts of a reading, each once, with its own symbols set aside.
std::vector<std::string> doubt_shapes(const Reading& reading) {
    std::vector<std::string> shapes;
    for (const std::string& doubt : reading.doubt) {
        std::string shape = doubt_shape(doubt);
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) shapes.push_back(std::move(shape));
    }
    return shapes;
}

// The doubts that say a reading's result is not what the question asks.
bool doubts_asked_result(std::string_view doubt) {
    static constexpr std::array<std::string_view, 4> openings = {
        "the asked quantity is the input ", "the asked quantity is written as the symbol ",
        "the question asks for the '", "the question asks about a result of '"};
    if (doubt == "the question does not name a result this capability gives") return true;
    if (std::any_of(openings.begin(), openings.end(), [&](std::string_view o) { return doubt.starts_with(o); }))
        return true;
    if (doubt.starts_with("the asked '") && doubt.ends_with("' is not a word of this capability")) return true;
    if (doubt.starts_with("the result ") &&
        (doubt.find(" is not the asked '") != std::string_view::npos ||
         doubt.find(" is not about the asked '") != std::string_view::npos ||
         doubt.ends_with(", which the question does not say")))
        return true;
    return false;
}

// A refused reading yields the form to a near rival that gives as its result
// what the first says is only its input ("heating time" read as the
// temperature after a time, whose time t is the asked quantity), or a result
// where the first names none, while it doubts nothing the first does not,
// doubts nothing of its own result, needs no input the first does not and
// leaves no more stated values unread. Rivals that differ in nothing the
// question says (first or second order, no order stated) share their doubts
// and keep their order.
bool reads_more_surely(const Reading& rival, const Reading& first) {
    if (!rival.target || rival.target == first.target || rival.unread > first.unread) return false;
    // It needs no input the first does not: a sibling that asks for more
    // ("N" of tanks in series against one CSTR) reads another setting.
    if (!std::all_of(rival.needs.begin(), rival.needs.end(), [&](const std::string& need) {
            return std::find(first.needs.begin(), first.needs.end(), need) != first.needs.end();
        }))
        return false;
    if (std::any_of(rival.doubt.begin(), rival.doubt.end(), [](const std::string& d) { return doubts_asked_result(d); }))
        return false;
    const std::vector<std::string> rival_doubts = doubt_shapes(rival);
    const std::vector<std::string> first_doubts = doubt_shapes(first);
    if (!std::all_of(rival_doubts.begin(), rival_doubts.end(), [&](const std::string& d) {
            return std::find(first_doubts.begin(), first_doubts.end(), d) != first_doubts.end();
        }))
        return false;
    static constexpr std::string_view input = "the asked quantity is the input ";
    return std::any_of(first.doubt.begin(), first.doubt.end(), [&](const std::string& doubt) {
        return (doubt.starts_with(input) && doubt.substr(input.size()) == *rival.target) ||
            (!first.target && doubt == "the question does not name a result this capability gives");
    });
}

bool trace_enabled() {
    const char* value = std::getenv("OLV_ASK_DEBUG");
    return value && std::string_view(value) == "1";
}

} // namespace

std::string trace_line(const Reading& reading) {
    std::string line = reading.capability;
    for (std::size_t n = unicode::length(reading.capability); n < 40; ++n) line += ' ';
    line += " score ";
    char digits[64];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, reading.score, std::chars_format::fixed, 3);
    const std::size_t width = ec == std::errc() ? static_cast<std::size_t>(end - digits) : 0;
    for (std::size_t n = width; n < 7; ++n) line += ' ';
    line.append(digits, width);
    line += " complete ";
    line += is_complete(reading) ? "true" : "false";
    line += " needs ";
    append_list(line, reading.needs);
    line += " unread ";
    line += std::to_string(reading.unread);
    line += " doubt ";
    append_list(line, reading.doubt);
    line += " target ";
    if (reading.target) {
        line += "Some(";
        append_quoted(line, *reading.target);
        line += ')';
    } else {
        line += "None";
    }
    line += '\n';
    return line;
}

json::Value choose_reading(const pack::Package& package, std::vector<Reading> readings,
                           std::span<const std::string> notes, std::span<const QuestionToken> tokens,
                           std::span<const ScoredDoc> ranked, const ReaderIndex& index) {
    if (readings.size() >= 2) order_readings(readings);
    // "How long to heat ...?", "How many minutes does it take?": a question
    // that asks for a time is of a capability whose result is one, before
    // one of a near score that gives none ("heat ... from 20 to 80 degC"
    // names a sensible heat as well).
    if (readings.size() >= 2 && asks_how_long(tokens)) {
        const float near = named_rival_fraction * readings.front().score;
        const auto gives_time = [&](const Reading& r) {
            const pack::Procedure* procedure = pack::find(package.procedures, r.capability);
            return procedure &&
                std::any_of(procedure->outputs.begin(), procedure->outputs.end(),
                            [](const pack::OutputSpec& o) { return o.kind == "time"; });
        };
        const auto end =
            std::find_if(readings.begin(), readings.end(), [&](const Reading& r) { return !(r.score >= near); });
        std::stable_partition(readings.begin(), end, gives_time);
    }

    // "R = 0 (no recycle)": a "no" that only restates in words the zero just
    // given to an input whose meaning names the thing denied says nothing new.
    const auto restates_zero = [&](const Reading& reading) {
        const pack::Procedure* procedure = pack::find(package.procedures, reading.capability);
        if (!procedure) return false;
        bool said = false;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (tokens[k].kind != TokenKind::Word) continue;
            const bool negation =
                std::find(negation_words.begin(), negation_words.end(), tokens[k].lower) != negation_words.end();
            if (!negation) {
                // "don't", "non-negligible": a negation inside a word is read as before.
                if (tokens[k].lower.find('\'') != std::string::npos) return false;
                if (tokens[k].lower.find('-') != std::string::npos)
                    for (std::string_view piece : split(tokens[k].lower, '-'))
                        if (std::find(negation_words.begin(), negation_words.end(), piece) != negation_words.end())
                            return false;
                continue;
            }
            const bool shape = tokens[k].lower == "no" && k >= 4 && k + 2 < tokens.size() &&
                tokens[k - 1].text == "(" && tokens[k - 2].kind == TokenKind::Number && tokens[k - 2].number == 0.0 &&
                tokens[k - 3].text == "=" && tokens[k - 4].kind == TokenKind::Word &&
                tokens[k + 1].kind == TokenKind::Word && tokens[k + 2].text == ")";
            if (!shape) return false;
            const auto input = std::find_if(procedure->inputs.begin(), procedure->inputs.end(),
                                            [&](const pack::InputSpec& spec) { return spec.symbol == tokens[k - 4].text; });
            if (input == procedure->inputs.end()) return false;
            const std::vector<std::string> meaning = word_set(input->meaning);
            if (std::find(meaning.begin(), meaning.end(), normalize_word(tokens[k + 1].lower)) == meaning.end())
                return false;
            said = true;
        }
        return said;
    };
    // "Minimum number of stages, not counting the reboiler": a negation that
    // counts a part out of the chosen result, whose meaning already leaves
    // that part out ("the reboiler excluded"), says nothing new. The part is
    // the word the counting names: after "not counting" or "excluding",
    // before "not counted".
    const auto restates_exclusion = [&](const Reading& reading) {
        const pack::Procedure* procedure = pack::find(package.procedures, reading.capability);
        if (!procedure || !reading.target) return false;
        const auto output = std::find_if(procedure->outputs.begin(), procedure->outputs.end(),
                                         [&](const pack::OutputSpec& o) { return o.symbol == *reading.target; });
        if (output == procedure->outputs.end()) return false;
        // The part the meaning leaves out is the word just before "excluded".
        const std::string meaning = py::lower_text(output->meaning);
        const auto in_meaning = [&](const QuestionToken& token) {
            return token.kind == TokenKind::Word && meaning.find(" " + token.lower + " excluded") != std::string::npos;
        };
        const auto word_after = [&](std::size_t k) {
            while (k < tokens.size() && tokens[k].kind == TokenKind::Word && is_stop_word(tokens[k].lower)) ++k;
            return k;
        };
        bool said = false;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (tokens[k].kind != TokenKind::Word) continue;
            const std::string& w = tokens[k].lower;
            if (std::find(negation_words.begin(), negation_words.end(), w) == negation_words.end()) {
                // A negation inside a word is read as before.
                if (w.find('\'') != std::string::npos) return false;
                for (std::string_view piece : split(w, '-'))
                    if (std::find(negation_words.begin(), negation_words.end(), piece) != negation_words.end())
                        return false;
                continue;
            }
            const std::string next = k + 1 < tokens.size() ? tokens[k + 1].lower : std::string();
            std::optional<std::size_t> part;
            if (w == "excluding") part = word_after(k + 1);
            else if ((w == "not" || w == "without") && (next == "counting" || next == "including"))
                part = word_after(k + 2);
            else if (w == "not" && (next == "counted" || next == "included") && k >= 1) part = k - 1;
            if (!part || *part >= tokens.size() || !in_meaning(tokens[*part])) return false;
            said = true;
        }
        return said;
    };
    // "dp = 3 mm, no, 4 mm": a denial that the reading read as the words of
    // a value taken back and given anew says nothing more. Every denying
    // word must be one of those.
    // "Havlena-Odeh, no water influx": a denial of what the capability
    // itself leaves out, as the reading read it, says nothing more either.
    const auto takes_back = [&](const Reading& reading) {
        if (reading.taken_back.empty() && reading.assumed_denials.empty()) return false;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (tokens[k].kind != TokenKind::Word) continue;
            const std::string& w = tokens[k].lower;
            if (w.find('\'') != std::string::npos) return false;
            for (std::string_view piece : split(w, '-'))
                if (std::find(negation_words.begin(), negation_words.end(), piece) != negation_words.end() &&
                    std::find(reading.taken_back.begin(), reading.taken_back.end(), k) == reading.taken_back.end() &&
                    std::find(reading.assumed_denials.begin(), reading.assumed_denials.end(), k) ==
                        reading.assumed_denials.end())
                    return false;
        }
        return true;
    };
    for (const std::string& piece : word_pieces(tokens)) {
        if (std::find(negation_words.begin(), negation_words.end(), piece) == negation_words.end()) continue;
        for (Reading& reading : readings)
            if (!restates_zero(reading) && !restates_exclusion(reading) && !takes_back(reading))
                reading.doubt.push_back("the word '" + piece + "' changes the meaning in a way this reader does not read");
        break;
    }

    if (!package.relations.empty() && std::any_of(readings.begin(), readings.end(), [&](const Reading& r) {
            return is_complete(r) && pack::find(package.relations, r.capability) != nullptr;
        }))
        retain_capabilities(readings, package.relations);

    if (!readings.empty() && trace_enabled()) {
        std::string trace;
        for (std::size_t i = 0; i < readings.size() && i < max_trace_lines; ++i) trace += trace_line(readings[i]);
        std::fputs(trace.c_str(), stderr);
    }

    if (readings.empty()) {
        const std::string noted = notes.empty() ? std::string() : " (" + strings::join(notes, "; ") + ")";
        json::Value result = write_non_answer("OUT_OF_SCOPE",
                                              "No capability of this model reads this question" + noted +
                                                  ". Search the capabilities, or use a documented example.");
        result.set("alternatives", json::Value::array(alternatives(package, closest_capabilities(ranked, index))));
        return result;
    }

    const auto complete = std::find_if(readings.begin(), readings.end(), is_complete);
    if (complete == readings.end()) {
        // None reads completely: the form shown is the one of the capability
        // the question names, not of one that only shares its common words.
        // Only a word the first reading itself leaves unread ("the question
        // says 'declining', which no capability reads") may move the form.
        // A name the first reading says it does not mention ("the question
        // names 'Carman', which this capability does not mention", "asks
        // about 'carman'") may be another capability's own, refused only for
        // a word that names a sibling model of it ("Kozeny-Carman"): the
        // question names that capability, and its form is shown with that
        // doubt.
        std::vector<std::string> said;
        std::vector<std::string> unread;
        std::vector<std::string> foreign;
        for (const std::string& piece : word_pieces(tokens)) said.push_back(normalize_word(piece));
        static constexpr std::string_view says = "the question says '";
        static constexpr std::string_view names = "the question names '";
        static constexpr std::string_view asks = "the question asks about '";
        const auto quoted = [](const std::string& doubt, std::size_t from) -> std::optional<std::string> {
            const std::size_t end = doubt.find('\'', from);
            if (end == std::string::npos) return std::nullopt;
            return normalize_word(py::lower_text(doubt.substr(from, end - from)));
        };
        for (const std::string& doubt : readings.front().doubt) {
            if (doubt.starts_with(says) && doubt.ends_with("which no capability reads"))
                if (auto w = quoted(doubt, says.size())) unread.push_back(*w);
            for (std::string_view opening : {names, asks})
                if (doubt.starts_with(opening) && doubt.ends_with("which this capability does not mention"))
                    if (auto w = quoted(doubt, opening.size())) foreign.push_back(*w);
        }
        const Reading* named = &readings.front();
        std::size_t most = 0;
        for (const Reading& r : readings) {
            if (r.capability == readings.front().capability) continue;
            if (!(r.score >= named_rival_fraction * readings.front().score)) break;
            const bool by_name = said_own_name_words(package, r.capability, readings.front().capability, foreign) > 0 &&
                std::any_of(r.doubt.begin(), r.doubt.end(), names_another_model);
            if (!by_name && said_own_name_words(package, r.capability, readings.front().capability, unread) == 0)
                continue;
            const std::size_t own = said_own_name_words(package, r.capability, readings.front().capability, said);
            const std::size_t front = said_own_name_words(package, readings.front().capability, r.capability, said);
            if ((own >= 2 || by_name) && own > front && own > most) {
                most = own;
                named = &r;
            }
        }
        // Where no name moves it, the form is of the first near rival that
        // reads the question more surely than the first reading.
        if (named == &readings.front()) {
            const float near = named_rival_fraction * readings.front().score;
            for (const Reading& r : readings) {
                if (r.capability == readings.front().capability) continue;
                if (!(r.score >= near)) break;
                if (reads_more_surely(r, readings.front())) {
                    named = &r;
                    break;
                }
            }
        }
        const Reading& best = *named;
        std::vector<std::string> keys;
        for (const Reading& r : readings)
            if (r.capability != best.capability && keys.size() < max_alternatives) keys.push_back(r.capability);
        return write_answer(package, best, "reader", alternatives(package, keys));
    }

    const Reading& first = *complete;
    std::vector<Reading> later;
    for (auto it = complete + 1; it != readings.end(); ++it)
        if (is_complete(*it)) later.push_back(*it);
    std::vector<std::string> rivals;
    RivalReadings rival_readings(first, later, package);
    while (const Reading* rival = rival_readings.next()) rivals.push_back(rival->capability);

    if (!rivals.empty()) {
        json::Value result = write_answer(package, first, "reader", alternatives(package, rivals));
        std::vector<std::string> keys{first.capability};
        keys.insert(keys.end(), rivals.begin(), rivals.end());
        result.set("outcome", json::Value("AMBIGUOUS"));
        remove_answer(result);
        result.set("message",
                   json::Value("This question can be read by several capabilities (" + strings::join(keys, ", ") +
                               "): choose one."));
        return result;
    }
    const Reading& top = readings.front();
    if (top.capability == first.capability) return write_answer(package, first, "reader", {});
    // A better-worded rival for the same asked result that lacks no input
    // and doubts nothing, but leaves stated values unplaced that the
    // complete reading places, reads less of the question: no reason to doubt.
    const bool rival_reads_less = top.needs.empty() && top.doubt.empty() && top.unread > 0 && top.target &&
        first.target && *top.target == *first.target;
    // "First-order CSTR ... Mean residence time?": a rival that words the
    // asked result better but lacks inputs, and doubts a word of the complete
    // reading's own name that the question says ("cstr"), is not the model
    // the question names.
    // So is a closed batch that lacks inputs, where the question names a
    // stream or a mixed-flow reactor that its model has not.
    const bool rival_lacks_named_model = !top.needs.empty() &&
        (said_own_name_words(package, first.capability, top.capability, unmentioned_words(top)) > 0 ||
         std::any_of(top.doubt.begin(), top.doubt.end(), [](const std::string& doubt) {
             return doubt.find("this capability models a closed batch") != std::string::npos;
         }));
    if (top.score >= 1.5f * first.score && !rival_reads_less && !rival_lacks_named_model) {
        json::Value result =
            write_answer(package, top, "reader", alternatives(package, std::vector<std::string>{first.capability}));
        result.set("outcome", json::Value("AMBIGUOUS"));
        remove_answer(result);
        result.set("message",
                   json::Value("This could be " + capability_kind(package, top.capability).first + " or " +
                               capability_kind(package, first.capability).first + ": choose one."));
        return result;
    }
    return write_answer(package, first, "reader", {});
}

namespace {

// A reading that lacks an input of a question that offers answers or gives a
// result to check: the numbers left out may be what the writer meant for
// that input, and a guess is no reading, so the doubt says what they were.
// A result written under an input's own name ("My answer: X = 0.72" where X
// is an input) makes that input lacking even where a default would fill it.
void note_offered_answers(const pack::Package& package, const OfferedAnswers& offered, Reading& reading) {
    if (offered.options.empty() && offered.checked.empty()) return;
    bool lacks = !reading.needs.empty();
    if (const pack::Procedure* procedure = pack::find(package.procedures, reading.capability))
        for (const std::string& symbol : offered.checked_symbols) {
            const bool input = std::any_of(procedure->inputs.begin(), procedure->inputs.end(),
                                           [&](const pack::InputSpec& spec) { return spec.symbol == symbol; });
            const bool placed = std::any_of(reading.inputs.begin(), reading.inputs.end(),
                                            [&](const auto& placed) { return placed.first == symbol; });
            lacks = lacks || (input && !placed);
        }
    if (!lacks) return;
    std::vector<std::string> doubts;
    if (!offered.options.empty())
        doubts.push_back("the question lists possible answers (" + strings::join(offered.options, "; ") +
                         "), not values of the inputs");
    if (!offered.checked.empty())
        doubts.push_back("the question gives '" + strings::join(offered.checked, "' and '") +
                         (offered.checked.size() > 1 ? "' as results to check, not as values of the inputs"
                                                     : "' as a result to check, not as a value of an input"));
    reading.doubt.insert(reading.doubt.begin(), doubts.begin(), doubts.end());
}

// Some capability takes the acceleration of gravity as an input, so a stated
// g is a value to place.
bool reads_gravity(const pack::Package& package) {
    return std::any_of(package.procedures.begin(), package.procedures.end(), [](const pack::Procedure& procedure) {
        return std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                           [](const pack::InputSpec& input) { return input.symbol == "g"; });
    });
}

} // namespace

namespace {

// "PR EOS", "SRK equation of state": capitals right before the words for an
// equation of state are the initials of the words its name writes before
// them ("Peng-Robinson equation of state"). Those words join the query as
// the capitals' own, where one equation of state alone is so spelled.
void add_equation_of_state_name(const ReaderIndex& idx, std::span<const QuestionToken> tokens,
                                std::vector<CandidateList>& query) {
    const auto lower_at = [&](std::size_t k) { return k < tokens.size() ? std::string_view(tokens[k].lower) : ""; };
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string& text = tokens[i].text;
        if (tokens[i].kind != TokenKind::Word || text.size() < 2 || text.size() > 4 ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            continue;
        if (lower_at(i + 1) != "eos" &&
            !(lower_at(i + 1) == "equation" && lower_at(i + 2) == "of" && lower_at(i + 3) == "state"))
            continue;
        const std::string acronym = tokens[i].lower;
        std::vector<std::string> spelled;
        std::size_t found = 0;
        for (const SearchDoc& doc : idx.docs) {
            const std::string name = py::lower_text(doc.name);
            if (name.find("equation of state") == std::string::npos) continue;
            std::vector<std::string> pieces;
            for (const std::string& word : name_words(name)) pieces.push_back(word);
            // The whole name before "equation of state": "RK" is no
            // "Soave-Redlich-Kwong", whose last two words it would spell.
            std::size_t n = 0;
            while (n < acronym.size() && n < pieces.size() && !pieces[n].empty() && pieces[n].front() == acronym[n]) ++n;
            if (n != acronym.size() || n >= pieces.size() || pieces[n] != "equation") continue;
            ++found;
            spelled.assign(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(n));
        }
        if (found != 1) continue;
        for (const std::string& word : spelled) query.push_back({TermCandidate{normalize_word(word), 1.0f}});
        return;
    }
}

// "The heat of vaporisation of water is 40.66 kJ/mol at 100 °C. Estimate it
// at 25 °C": an "it" asked for at another value stands for the one quantity
// the question states with "is" and a value, and the asked clause is read as
// if it named that quantity ("Estimate the heat of vaporisation at 25 °C").
// The substance the quantity is of names no result and is left out. With
// two such statements, or two such asks, "it" could be either and stays as
// written, so the reading still finds no asked result.
Tokens with_pronoun_named(Tokens tokens) {
    const auto ends = [](const QuestionToken& t) {
        return t.kind == TokenKind::Punct && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";");
    };
    std::optional<std::size_t> it;
    for (std::size_t i = 1; i + 2 < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Word || tokens[i].lower != "it" || tokens[i + 1].lower != "at" ||
            tokens[i + 2].kind != TokenKind::Number)
            continue;
        const std::string& before = tokens[i - 1].lower;
        const bool asked = (is_question_word(before) && before != "which" && before != "how") ||
            (before == "is" && i >= 2 && tokens[i - 2].lower == "what");
        if (!asked) continue;
        if (it) return tokens;
        it = i;
    }
    if (!it) return tokens;
    std::optional<std::size_t> stated;
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Word || tokens[k].lower != "is" || tokens[k + 1].kind != TokenKind::Number)
            continue;
        if (stated || k > *it) return tokens;
        stated = k;
    }
    if (!stated) return tokens;
    // The statement is one of the data, in a sentence before the ask.
    bool sentence_between = false;
    for (std::size_t k = *stated; k < *it; ++k) sentence_between = sentence_between || ends(tokens[k]);
    if (!sentence_between) return tokens;
    // The words that name the quantity run back from "is" to the start of
    // its clause, a value's unit, or a joining word.
    std::size_t from = *stated;
    while (from > 0) {
        const QuestionToken& t = tokens[from - 1];
        if (t.kind != TokenKind::Word || t.lower == "at" || t.lower == "and" || t.lower == "with") break;
        if (from >= 2 && tokens[from - 2].kind == TokenKind::Number) break;
        --from;
    }
    Tokens named;
    for (std::size_t k = from; k < *stated; ++k) {
        const std::string& w = tokens[k].lower;
        if (w.ends_with("'s")) continue;
        if (is_substance_word(normalize_word(w))) {
            if (!named.empty() && named.back().lower == "of") named.pop_back();
            continue;
        }
        if (named.empty() && (w == "the" || w == "a" || w == "its")) continue;
        named.push_back(tokens[k]);
    }
    if (std::none_of(named.begin(), named.end(), [](const QuestionToken& t) { return !is_stop_word(t.lower); }))
        return tokens;
    QuestionToken the = tokens[*it];
    the.text = the.lower = "the";
    for (QuestionToken& t : named) t.space_before = true;
    Tokens read(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(*it));
    read.push_back(the);
    read.insert(read.end(), named.begin(), named.end());
    read.insert(read.end(), tokens.begin() + static_cast<std::ptrdiff_t>(*it + 1), tokens.end());
    return read;
}

} // namespace

json::Value ask(const pack::Package& package, std::string_view question) {
    if (unicode::length(question) > max_text_chars)
        return write_non_answer("INVALID_INPUT",
                                "The question is longer than " + std::to_string(max_text_chars) + " characters.");
    const OfferedAnswers offered = without_offered_answers(with_pronoun_named(without_answer_format(tokenize(question), reads_gravity(package))));
    const Tokens& tokens = offered.kept;
    if (tokens.size() >= max_tokens) return write_non_answer("INVALID_INPUT", "The question is too long to read.");
    if (tokens.empty())
        return write_non_answer("UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples.");

    const std::shared_ptr<const ReaderIndex> shared = index(package);
    const ReaderIndex& idx = *shared;
    const auto [kept_start, kept_end] = strip_phrases(tokens);
    const std::span<const QuestionToken> kept = std::span(tokens).subspan(kept_start, kept_end - kept_start);

    std::vector<FormMatch> matches;
    for (const QuestionTemplate& form : idx.templates) {
        std::optional<InputList> inputs = match_template(form, kept);
        if (!inputs) continue;
        matches.push_back({&form, std::move(*inputs)});
        if (matches.size() == max_form_matches) break;
    }
    if (!matches.empty()) return read_documented(package, std::move(matches), tokens, kept);

    std::vector<CandidateList> query;
    QueryWords words(kept);
    while (std::optional<std::string> word = words.next()) query.push_back({TermCandidate{std::move(*word), 1.0f}});
    add_equation_of_state_name(idx, kept, query);
    const std::vector<ScoredDoc> ranked = rank_capabilities(idx, query);
    if (ranked.empty())
        return write_non_answer("UNRECOGNIZED_FORMAT",
                                "No capability of this model matches these words. Search the "
                                "capabilities or use one of the documented examples.");

    std::vector<Reading> readings;
    std::vector<std::string> notes;
    if (!package.relations.empty()) {
        LabelledReadings labelled = read_labelled_quantities(package, idx, tokens, ranked);
        std::move(labelled.readings.begin(), labelled.readings.end(), std::back_inserter(readings));
        notes = std::move(labelled.notes);
    }

    const float threshold = candidate_fraction * ranked.front().score;
    for (std::size_t i = 0; i < ranked.size() && i < max_candidates; ++i) {
        if (ranked[i].score < threshold) break;
        const pack::Procedure* procedure = pack::find(package.procedures, idx.docs[ranked[i].doc].key);
        if (!procedure) continue;
        Reading reading = read_for_capability(package, idx, *procedure, tokens);
        reading.score = ranked[i].score + reading.fit;
        for (const std::string& note : notes)
            if (note.starts_with("the wording")) reading.doubt.push_back(note);
        readings.push_back(std::move(reading));
    }
    for (Reading& reading : readings) note_offered_answers(package, offered, reading);
    return choose_reading(package, std::move(readings), notes, tokens, ranked, idx);
}

} // namespace ask
