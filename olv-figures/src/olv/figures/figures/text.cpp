// Label and value texts shared by every figure: shortening, the texts of
// input and answer values, capitalising for titles and sentences.
#include "olv/figures/figures.hpp"

#include "olv/engine/units.hpp"
#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace figures {

namespace {

std::string unit_suffix(std::string_view unit) {
    if (unit.empty() || unit == "1") return {};
    return " " + std::string(unit);
}

// A JSON number's value when its text reads as a finite double.
std::optional<double> finite_number(const json::Value& value) {
    if (!value.is_number()) return std::nullopt;
    double x = value.as_double();
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// Advance widths of DejaVu Sans Bold for U+0020..U+007E, in thousandths of
// an em, as olv-figures/tools/title_widths.py reads them from the font file.
constexpr std::array<short, 95> bold_widths{348, 456, 521, 838, 696,  1002, 872, 306,  457, 457, 523, 838, 380, 415,
                                            380, 365, 696, 696, 696,  696,  696, 696,  696, 696, 696, 696, 400, 400,
                                            838, 838, 838, 580, 1000, 774,  762, 734,  830, 683, 683, 821, 837, 372,
                                            372, 775, 637, 995, 837,  850,  733, 850,  770, 720, 682, 812, 774, 1103,
                                            771, 724, 725, 457, 365,  457,  838, 500,  500, 675, 716, 593, 716, 678,
                                            435, 716, 712, 343, 343,  665,  343, 1042, 712, 687, 716, 716, 493, 595,
                                            478, 712, 652, 924, 645,  652,  582, 712,  365, 712, 838};
// In ems.
double title_char_width(char32_t c) {
    // Other characters are taken as wide as the widest letters, so a title
    // that is said to fit does.
    if (c < 0x20 || c > 0x7E) return 1.1;
    return bold_widths[c - 0x20] / 1000.0;
}

// Advance widths of DejaVu Sans (the regular face of legend and band
// labels) for U+0020..U+007E, read from the font file the same way.
constexpr std::array<short, 95> regular_widths{318, 401, 460, 838, 636,  950, 780, 275, 390, 390, 500, 838, 318, 361,
                                               318, 337, 636, 636, 636,  636, 636, 636, 636, 636, 636, 636, 337, 337,
                                               838, 838, 838, 531, 1000, 684, 686, 698, 770, 632, 575, 775, 752, 295,
                                               295, 656, 557, 863, 748,  787, 603, 787, 695, 635, 611, 732, 684, 989,
                                               685, 611, 685, 390, 337,  390, 838, 500, 500, 613, 635, 550, 635, 615,
                                               352, 635, 634, 278, 278,  579, 278, 974, 634, 612, 635, 635, 411, 521,
                                               392, 634, 592, 818, 592,  592, 525, 636, 337, 636, 838};
// In ems; other characters as wide as the widest.
double label_char_width(char32_t c) {
    if (c < 0x20 || c > 0x7E) return 1.0;
    return regular_widths[c - 0x20] / 1000.0;
}

// The last " (" of a text that ends with ")": where a unit or a remark in
// parentheses begins; npos when there is none.
std::size_t paren_suffix_at(std::string_view text) {
    if (text.empty() || text.back() != ')') return std::string_view::npos;
    return text.rfind(" (");
}

// A head of a text cut inside a remark in parentheses: the remark is left
// out whole rather than opened and cut, unless that loses two thirds.
std::string_view leave_out_open_remark(std::string_view head) {
    const auto opened = std::count(head.begin(), head.end(), '(') - std::count(head.begin(), head.end(), ')');
    if (opened <= 0) return head;
    const std::size_t paren = head.rfind(" (");
    return paren != std::string_view::npos && paren * 3 >= head.size() ? head.substr(0, paren) : head;
}

} // namespace

namespace {

// Words that open a phrase qualifying what comes before them: a title may
// end before one of them and still name a whole thing.
bool opens_a_phrase(std::string_view word) {
    static constexpr std::string_view words[] = {"in",      "of",      "at",     "on",      "for",       "from",
                                                 "to",      "with",    "per",    "by",      "including", "excluding",
                                                 "between", "against", "over",   "under",   "through",   "into",
                                                 "across",  "along",   "within", "without", "during",    "after",
                                                 "before",  "as",      "when",   "where",   "which",     "that",
                                                 "whose",   "below",   "above",  "via",     "using",     "near"};
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// The ends of the phrases of a text, as byte offsets of the heads that end
// there, shortest first: before a clause separator or an opening
// parenthesis, and, unless `clauses_only`, before a word that opens a
// qualifying phrase; outside parentheses.
std::vector<std::size_t> phrase_ends(std::string_view text, bool clauses_only) {
    std::vector<std::size_t> ends;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        else if (c == ')') depth = std::max(depth - 1, 0);
        if (c != ' ' || i == 0 || depth > 0) continue;
        const char before = text[i - 1];
        const std::size_t word_end = std::min(text.find(' ', i + 1), text.size());
        const std::string_view next = text.substr(i + 1, word_end - i - 1);
        const std::size_t word_start = text.rfind(' ', i - 1);
        const std::string_view last = text.substr(word_start == std::string_view::npos ? 0 : word_start + 1,
                                                  i - (word_start == std::string_view::npos ? 0 : word_start + 1));
        if (before == ',' || before == ';' || before == ':') ends.push_back(i - 1);
        // "at which" opens one phrase: no end between its words.
        else if (next.starts_with("(") || (!clauses_only && opens_a_phrase(next) && !opens_a_phrase(last)))
            ends.push_back(i);
    }
    return ends;
}

// What closes a label and must stay when the words before it give way: the
// entry of a vector or matrix (", entry 2", ", row 1 column 2") and the unit
// in parentheses (for an axis title, whose unit ends it), in that order.
std::size_t kept_tail_at(std::string_view text, bool keep_unit) {
    std::size_t at = text.size();
    if (keep_unit && text.ends_with(")"))
        if (std::size_t open = text.rfind(" ("); open != std::string_view::npos) at = open;
    for (std::string_view mark : {std::string_view(", entry "), std::string_view(", row ")}) {
        const std::size_t found = text.substr(0, at).rfind(mark);
        if (found == std::string_view::npos) continue;
        const std::string_view rest = text.substr(found + mark.size(), at - found - mark.size());
        if (!rest.empty() && rest.find_first_not_of("0123456789 column") == std::string_view::npos) return found;
    }
    return at;
}

// The longest head of `text` that ends where a phrase ends and, with the
// kept tail after it, passes `fits`; else, when the caller allows it, the
// longest such head without the tail (a remark in parentheses too long for
// a unit is no unit to keep); none when no phrase ends early enough.
template <class Fits>
std::optional<std::string> phrase_head(std::string_view text, Fits fits, bool may_drop_tail, bool keep_unit) {
    for (const std::size_t tail_at : {kept_tail_at(text, keep_unit), text.size()}) {
        if (tail_at == text.size() && tail_at != kept_tail_at(text, keep_unit) && !may_drop_tail) break;
        const std::string_view body = text.substr(0, tail_at), tail = text.substr(tail_at);
        // A whole clause goes first ("highest power of s first" rather than
        // its "of s first"), then a qualifying phrase.
        for (const bool clauses_only : {true, false}) {
            const std::vector<std::size_t> ends = phrase_ends(body, clauses_only);
            for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
                std::string head = std::string(strings::trim_end(body.substr(0, *it))) + std::string(tail);
                if (fits(head)) return head;
            }
        }
        if (tail.empty()) break;
    }
    return std::nullopt;
}

} // namespace

double title_width(std::string_view text, double font_size) {
    double width = 0.0;
    for (std::size_t at = 0; at < text.size();) width += title_char_width(strings::decode_at(text, at));
    return width * font_size;
}

double label_width(std::string_view text, double font_size) {
    double width = 0.0;
    for (std::size_t at = 0; at < text.size();) width += label_char_width(strings::decode_at(text, at));
    return width * font_size;
}

std::string fit_width(std::string_view text, double room, double (*width_of)(std::string_view, double),
                      double font_size) {
    if (width_of(text, font_size) <= room) return std::string(text);
    constexpr std::string_view ellipsis = "\xE2\x80\xA6";
    double width = width_of(ellipsis, font_size);
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t before = at;
        double w = width_of(text.substr(before, unicode::byte_offset(text.substr(before), 1)), font_size);
        strings::decode_at(text, at);
        if (width + w > room) break;
        width += w;
        end = at;
    }
    std::string_view head = text.substr(0, end);
    // A cut inside a word goes back to the word's start, unless that would
    // leave less than half of what fits.
    if (end < text.size() && !strings::is_white_space(static_cast<unsigned char>(text[end]))) {
        std::size_t space = head.rfind(' ');
        if (space != std::string_view::npos && space * 2 >= end) head = head.substr(0, space);
    }
    head = leave_out_open_remark(head);
    // Dots already closing the head (a shortening made before) add nothing,
    // nor does punctuation that led to the words left out.
    head = strings::trim_end(head);
    while (head.ends_with('.') || head.ends_with(',') || head.ends_with(';') || head.ends_with(':'))
        head = strings::trim_end(head.substr(0, head.size() - 1));
    return std::string(head) + std::string(ellipsis);
}

std::string fit_title(std::string_view text, double room) {
    if (title_width(text) <= room) return std::string(text);
    // The words give way a whole qualifying phrase at a time, so the title
    // still names a whole thing ("Absolute pressure (Pa)").
    const bool long_tail = title_width(text.substr(kept_tail_at(text, true))) > room * 2 / 3;
    if (auto head = phrase_head(
            text, [&](std::string_view h) { return title_width(h) <= room; }, long_tail, true))
        return *head;
    // An axis title ends in its unit: the words before it give way, so the
    // unit is always read whole ("Absolute pressure on the… (Pa)").
    if (std::size_t at = paren_suffix_at(text); at != std::string_view::npos && at > 0) {
        std::string_view unit = text.substr(at);
        const double unit_room = room - title_width(unit);
        if (unit_room >= room / 3)
            return fit_width(text.substr(0, at), unit_room, &title_width, 15.0) + std::string(unit);
    }
    return fit_width(text, room, &title_width, 15.0);
}

std::string shorten_words(std::string_view text, std::size_t n) {
    if (unicode::length(text) <= n) return std::string(text);
    std::size_t keep = n >= 1 ? n - 1 : 0;
    std::string_view head = text.substr(0, unicode::byte_offset(text, keep));
    // Back to the start of a word cut in two, unless that leaves less than
    // half of the head.
    if (!strings::is_white_space(static_cast<unsigned char>(text[head.size()]))) {
        std::size_t space = head.rfind(' ');
        if (space != std::string_view::npos && space * 2 >= head.size()) head = head.substr(0, space);
    }
    head = leave_out_open_remark(head);
    head = strings::trim_end(head);
    while (head.ends_with('.') || head.ends_with(',') || head.ends_with(';') || head.ends_with(':'))
        head = strings::trim_end(head.substr(0, head.size() - 1));
    return std::string(head) + "\xE2\x80\xA6";
}

namespace {

bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether a clause of a meaning is a hint meant for the person filling in
// the form rather than part of the quantity's name: an example ("e.g. 0.3
// 1/yr"), the input that holds the unit ("in p_unit", "in the unit
// t_unit"), or the unit itself, bare or after "in" ("g/mol", "in kg/s").
bool hint_clause(std::string_view clause) {
    clause = strings::trim(clause);
    if (clause.empty()) return false;
    if (clause.find("e.g.") != std::string_view::npos || clause.starts_with("for example")) return true;
    for (std::size_t at = clause.find("_unit"); at != std::string_view::npos; at = clause.find("_unit", at + 1))
        if (at + 5 == clause.size() || !is_word_char(clause[at + 5])) return true;
    if (clause.starts_with("in the unit")) return true;
    // A remark after the unit ("J/(mol K^3) (default 0)") is not part of it.
    std::string_view unit = clause.substr(0, clause.find(" ("));
    if (unit.starts_with("in ")) {
        unit = unit.substr(3);
        unit = unit.substr(0, unit.find(' '));
    }
    // A word of the quantity's name may read as a unit too ("a", "min"):
    // only a unit with a sign of one (a digit, "/", "^", "(") or of more
    // than one letter is taken as one.
    const bool unit_like = unit.find_first_of("/^(0123456789") != std::string_view::npos ||
        (unit.size() >= 2 && unit.find(' ') == std::string_view::npos) || unit.size() == 1;
    if (!unit_like || unit.find_first_of(",;:") != std::string_view::npos) return false;
    // "J/(mol K)": a blank inside a unit multiplies.
    std::string written(unit);
    if (written.find_first_of("/^") != std::string::npos) std::replace(written.begin(), written.end(), ' ', '*');
    return units::parse_unit_cached(written).has_value();
}

} // namespace

std::string naming_phrase(std::string_view meaning) {
    std::string text(strings::trim(meaning));
    // A remark in parentheses that is a hint goes, wherever it stands.
    for (std::size_t open = text.find(" ("); open != std::string::npos;) {
        std::size_t close = text.find(')', open);
        if (close == std::string::npos) break;
        if (hint_clause(std::string_view(text).substr(open + 2, close - open - 2))) {
            text.erase(open, close + 1 - open);
        } else {
            open = text.find(" (", open + 2);
        }
    }
    // The first clause, at the outer level, that is a hint ends the name:
    // what follows it belongs to the hint.
    auto separator_at = [&](std::size_t i) {
        return (text[i] == ',' || text[i] == ';' || text[i] == ':') && i + 1 < text.size() && text[i + 1] == ' ';
    };
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        else if (text[i] == ')') depth = std::max(depth - 1, 0);
        if (depth > 0 || !separator_at(i)) continue;
        std::size_t end = i + 2;
        for (int inner = 0; end < text.size(); ++end) {
            if (text[end] == '(') ++inner;
            else if (text[end] == ')') inner = std::max(inner - 1, 0);
            else if (inner == 0 && separator_at(end)) break;
        }
        // After a colon, a list of the values to choose from is for the form.
        const std::string_view rest = std::string_view(text).substr(i + 2);
        const bool choices = text[i] == ':' &&
            (rest.find(", ") != std::string_view::npos || rest.find(" or ") != std::string_view::npos);
        if (choices || hint_clause(std::string_view(text).substr(i + 2, end - i - 2)))
            return std::string(strings::trim_end(std::string_view(text).substr(0, i)));
    }
    return text;
}

std::string shorten_phrase(std::string_view text, std::size_t n) {
    if (unicode::length(text) <= n) return std::string(text);
    // A title's remark in parentheses is no unit to keep: titles leave it
    // out anyway.
    if (auto head = phrase_head(
            text, [&](std::string_view h) { return unicode::length(h) <= n; }, false, false))
        return *head;
    // No phrase ends early enough: the words give way, the entry that closes
    // the text stays.
    const std::size_t tail_at = kept_tail_at(text, false);
    const std::size_t tail_length = unicode::length(text.substr(tail_at));
    if (tail_at < text.size() && tail_length + 8 < n)
        return shorten_words(text.substr(0, tail_at), n - tail_length) + std::string(text.substr(tail_at));
    return shorten_words(text, n);
}

std::string truncate_label(std::string_view text, std::size_t n) {
    if (unicode::length(text) <= n) return std::string(text);
    std::size_t keep = n >= 3 ? n - 3 : 0;
    std::string_view head = text.substr(0, unicode::byte_offset(text, keep));
    return std::string(strings::trim_end(head)) + "...";
}

std::optional<std::string> json_text(const engine::InputValue& value) {
    using engine::InputValue;
    if (value.is<InputValue::Str>()) return value.as<InputValue::Str>().value;
    if (value.is<InputValue::Int>()) return std::to_string(value.as<InputValue::Int>().value);
    if (value.is<InputValue::Float>()) return num::float_repr(value.as<InputValue::Float>().value);
    const json::Value& json = value.as<InputValue::Json>().value;
    if (json.is_bool()) return std::string(json.as_bool() ? "true" : "false");
    if (json.is_string()) return json.as_string();
    return std::nullopt;
}

std::optional<std::pair<double, std::string>> split_number_unit(std::string_view raw) {
    std::string text(strings::trim(raw));
    // U+2212 MINUS SIGN reads as "-".
    for (std::size_t at = text.find("\xE2\x88\x92"); at != std::string::npos; at = text.find("\xE2\x88\x92", at))
        text.replace(at, 3, "-");
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t run_begin = i;
    bool digit = false;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) digit |= text[i++] != '.';
    if (!digit) return std::nullopt;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t digits = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j > digits) end = j;
    }
    std::string_view number(text.data() + run_begin, end - run_begin);
    double x = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), x);
    if (ec != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
    if (negative) x = -x;
    if (!std::isfinite(x)) return std::nullopt;
    std::string unit(strings::trim(std::string_view(text).substr(end)));
    if (!unit.empty() && std::string_view("(*+-/^").find(unit[0]) != std::string_view::npos) return std::nullopt;
    return std::pair{x, unit};
}

std::optional<std::string> short_text(const json::Value& value) {
    if (value.is_bool()) return std::string(value.as_bool() ? "yes" : "no");
    if (value.is_string()) {
        std::size_t n = unicode::length(value.as_string());
        if (n >= 1 && n <= 48) return value.as_string();
    }
    return std::nullopt;
}

std::optional<std::pair<double, double>> complex_value(const json::Value& value) {
    if (auto x = finite_number(value)) return std::pair{*x, 0.0};
    if (!value.is_object()) return std::nullopt;
    const json::Value* re = value.find("re");
    const json::Value* im = value.find("im");
    if (!re || !im) return std::nullopt;
    auto r = finite_number(*re);
    auto i = finite_number(*im);
    if (!r || !i) return std::nullopt;
    return std::pair{*r, *i};
}

std::string complex_text(double re, double im) {
    std::string text = num::format_significant(re, 4);
    if (im == 0.0) return text;
    text += im < 0 ? " - " : " + ";
    text += num::format_significant(std::fabs(im), 4);
    text += "i";
    return text;
}

std::optional<std::string> value_label(const AnswerValue& value) {
    const std::string& s = value.symbol;
    if (auto x = finite_number(value.value))
        return s + " = " + num::format_significant(*x, 4) + unit_suffix(value.unit);
    if (value.value.is_object()) {
        if (auto z = complex_value(value.value)) return s + " = " + complex_text(z->first, z->second);
    }
    if (value.value.is_array() && value.value.size() >= 1 && value.value.size() <= 400) {
        if (auto numbers = number_list(value.value.items())) {
            std::string text = s + " = [";
            for (std::size_t i = 0; i < numbers->size() && i < 4; ++i) {
                if (i) text += ", ";
                text += num::format_significant((*numbers)[i], 4);
            }
            if (numbers->size() >= 5) text += ", ...";
            return text + "]" + unit_suffix(value.unit);
        }
    }
    if (auto t = short_text(value.value)) return s + " = " + *t;
    return std::nullopt;
}

std::string tracked_label(const std::vector<AnswerValue>& values, const TrackedValue& tracked) {
    const AnswerValue* found = nullptr;
    for (const AnswerValue& v : values)
        if (v.symbol == tracked.symbol) {
            found = &v;
            break;
        }
    std::string name = found && !found->meaning.empty() ? naming_phrase(found->meaning) : tracked.symbol;
    std::string text = shorten_phrase(capitalize(name), 60);
    if (tracked.entry) text += ", entry " + std::to_string(*tracked.entry + 1);
    if (found && !found->unit.empty() && found->unit != "1") text += " (" + found->unit + ")";
    return text;
}

std::string capitalize(std::string_view text) {
    if (text.empty()) return {};
    std::size_t at = 0;
    char32_t first = strings::decode_at(text, at);
    py::CaseMapping upper = py::upper_mapping(first);
    return py::string_from_chars(upper.chars, 0, upper.count) + std::string(text.substr(at));
}

std::string decapitalize(std::string_view text) {
    if (text.empty()) return std::string(text);
    std::size_t at = 0;
    char32_t first = strings::decode_at(text, at);
    if (!u_isupper(static_cast<UChar32>(first))) return std::string(text);
    std::size_t count = 1;
    std::size_t pos = at;
    while (pos < text.size()) {
        std::size_t next = pos;
        char32_t c = strings::decode_at(text, next);
        if (strings::is_white_space(c)) break;
        if (!u_islower(static_cast<UChar32>(c))) return std::string(text);
        ++count;
        pos = next;
    }
    if (count < 2) return std::string(text);
    return py::lower_text(text.substr(0, at)) + std::string(text.substr(at));
}

std::string strip_paren_suffix(std::string_view text) {
    std::size_t at = text.rfind(" (");
    if (at == std::string_view::npos || text.empty() || text.back() != ')') return std::string(text);
    return std::string(text.substr(0, at));
}

std::vector<std::string> choice_value_labels(const std::vector<std::string>& choices,
                                             const std::vector<std::optional<double>>& values) {
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < choices.size() && i < values.size(); ++i)
        labels.push_back(choices[i] + ": " + (values[i] ? num::format_significant(*values[i], 4) : "no answer"));
    return labels;
}

std::string output_label(const std::vector<AnswerValue>& values, std::string_view symbol) {
    for (const AnswerValue& v : values)
        if (v.symbol == symbol) return v.meaning.empty() ? v.symbol : naming_phrase(v.meaning);
    return std::string(symbol);
}

std::string tracked_name(const TrackedValue& tracked) {
    if (!tracked.entry) return tracked.symbol;
    return tracked.symbol + "[" + std::to_string(*tracked.entry + 1) + "]";
}

std::string result_phrase(std::string_view label) {
    std::string t = shorten_words(label, 70);
    std::string lower = py::lower_text(t);
    if (lower.starts_with("the ")) return capitalize(t) + ", as computed";
    return "The computed " + decapitalize(t);
}

std::string xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string keep_end(std::string_view text, std::size_t n) {
    std::size_t length = unicode::length(text);
    if (length <= n) return std::string(text);
    std::size_t keep = n >= 2 ? n - 2 : 0;
    return ".." + std::string(text.substr(unicode::byte_offset(text, length - keep)));
}

} // namespace figures
