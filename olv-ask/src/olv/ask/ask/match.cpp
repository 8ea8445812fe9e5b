// Reading a question at a template's slots, and the value readers and
// comparisons that building and matching templates share.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/parse_number.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ask {

namespace {

constexpr std::size_t max_list_items = 2000;
// Integers beyond this are refused rather than read from a double that may
// no longer hold them exactly.
constexpr double max_read_integer = 9e15;
// The unit parser reads no text longer than this.
constexpr std::size_t max_unit_text_chars = 60;

// A JSON number's text as a finite double; none otherwise.
std::optional<double> finite_number(const json::Value& value) {
    if (!value.is_number()) return std::nullopt;
    const double x = value.as_double();
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

std::string_view trim_view(std::string_view text) { return strings::trim(text); }

using strings::is_ascii_digit;
using strings::is_white_space;

// The standard decimal syntax of the lenient lists: optional sign, digits
// with an optional fraction or a fraction alone, optional exponent.
bool is_decimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && is_ascii_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_ascii_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exp_digits = 0;
        while (i < s.size() && is_ascii_digit(s[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return false;
    }
    return i == s.size();
}

class ListParser {
public:
    explicit ListParser(std::string_view text) : s_(text) {}

    std::optional<json::Value> run() {
        skip_space();
        auto list = parse_list(1);
        if (!list) return std::nullopt;
        skip_space();
        if (at_ != s_.size()) return std::nullopt;
        return list;
    }

private:
    void skip_space() {
        while (at_ < s_.size()) {
            std::size_t next = at_;
            if (!is_white_space(strings::decode_at(s_, next))) return;
            at_ = next;
        }
    }

    std::optional<json::Value> parse_list(int depth) {
        // Four levels of brackets are more than any number tree holds.
        if (depth > 3) return std::nullopt;
        if (at_ >= s_.size() || s_[at_] != '[') return std::nullopt;
        ++at_;
        json::Value list = json::Value::array();
        skip_space();
        if (at_ < s_.size() && s_[at_] == ']') {
            ++at_;
            return list;
        }
        for (;;) {
            skip_space();
            if (at_ >= s_.size()) return std::nullopt;
            if (s_[at_] == '[') {
                auto inner = parse_list(depth + 1);
                if (!inner) return std::nullopt;
                list.push_back(std::move(*inner));
            } else {
                auto number = parse_number();
                if (!number) return std::nullopt;
                list.push_back(std::move(*number));
            }
            if (list.size() > max_list_items) return std::nullopt;
            skip_space();
            if (at_ >= s_.size()) return std::nullopt;
            if (s_[at_] == ']') {
                ++at_;
                return list;
            }
            if (s_[at_] != ',') return std::nullopt;
            ++at_;
            skip_space();
            if (at_ < s_.size() && s_[at_] == ']') {
                ++at_;
                return list;
            }
        }
    }

    std::optional<json::Value> parse_number() {
        const std::size_t from = at_;
        while (at_ < s_.size() &&
               (is_ascii_digit(s_[at_]) || s_[at_] == '+' || s_[at_] == '-' || s_[at_] == '.' || s_[at_] == 'e' ||
                s_[at_] == 'E'))
            ++at_;
        const std::string_view run = s_.substr(from, at_ - from);
        if (run.empty() || !is_decimal(run)) return std::nullopt;
        const auto value = py::parse_float(run);
        if (!value || !std::isfinite(*value)) return std::nullopt;
        return json::Value(*value);
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

bool number_tree(const json::Value& value, int levels_left) {
    if (value.is_number()) return true;
    if (!value.is_array() || levels_left == 0 || value.size() > max_list_items) return false;
    for (const json::Value& item : value.items())
        if (!number_tree(item, levels_left - 1)) return false;
    return true;
}

// A flat list and a list of lists differ; the lengths do not matter.
std::size_t list_depth(const json::Value& value) {
    if (!value.is_array()) return 0;
    if (value.size() == 0 || !value.at(0).is_array()) return 1;
    return 1 + list_depth(value.at(0));
}

// An integral number small enough to be read exactly.
std::optional<std::int64_t> whole_number(double x) {
    if (!std::isfinite(x) || x != std::trunc(x) || std::fabs(x) > max_read_integer) return std::nullopt;
    return static_cast<std::int64_t>(x);
}

// A text as a list, retried in brackets ("1, 2" reads as [1, 2]).
std::optional<json::Value> text_as_list(const std::string& text) {
    if (auto list = read_list_text(text)) return list;
    return read_list_text("[" + text + "]");
}

// The list of a List token at a slot and of the template token there; both
// must read and have the same depth.
std::optional<json::Value> read_slot_list(const QuestionToken& question, const QuestionToken& documented) {
    auto read = read_list_text(question.text);
    auto doc = read_list_text(documented.text);
    if (!read || !doc || list_depth(*read) != list_depth(*doc)) return std::nullopt;
    return read;
}

// The punctuation a unit text may hold; a unit starts with a word, "%" or
// "°" only.
bool unit_punct(std::string_view text, bool first) {
    static constexpr std::array<std::string_view, 2> opening = {"%", "\u00B0"};
    static constexpr std::array<std::string_view, 9> inside = {"/", "^", "*", "(", ")", "\u00B0", "%", "-", "\u00B7"};
    if (first) return std::find(opening.begin(), opening.end(), text) != opening.end();
    return std::find(inside.begin(), inside.end(), text) != inside.end();
}

// "kg-1", "s^-1", "m⁻³" (written out as "m^-3"): a small negative power
// typed right after a unit's word at position at.
bool negative_power_after(std::span<const QuestionToken> tokens, std::size_t at) {
    std::size_t k = at + 1;
    if (k < tokens.size() && tokens[k].text == "^" && !tokens[k].space_before) ++k;
    if (!(k + 1 < tokens.size() && tokens[k].text == "-" && !tokens[k].space_before)) return false;
    const QuestionToken& power = tokens[k + 1];
    return power.kind == TokenKind::Number && !power.space_before && power.text.size() == 1 && power.text[0] >= '1' &&
        power.text[0] <= '4';
}

// A factor that engineers write after a space: any unit inside an open
// parenthesis ("kJ/(kg K)", "L/(mol s)"), and seconds after a pressure
// ("1 mPa s"); never a word that a value is assigned to.
bool spaced_factor(std::span<const QuestionToken> tokens, std::size_t at, std::string_view text) {
    const QuestionToken& token = tokens[at];
    if (text.empty()) return false;
    const auto open = std::count(text.begin(), text.end(), '(') - std::count(text.begin(), text.end(), ')');
    // "Btu/(lb °F)", "kJ/(kg °C)": a degree typed close to its scale's
    // letter is as much a factor inside the parenthesis as "K" is.
    if (token.text == "\u00B0" && open > 0 && std::isalpha(static_cast<unsigned char>(text.back())) != 0 &&
        at + 1 < tokens.size() && !tokens[at + 1].space_before &&
        (tokens[at + 1].text == "C" || tokens[at + 1].text == "F" || tokens[at + 1].text == "R"))
        return true;
    if (token.kind != TokenKind::Word) return false;
    const char last = text.back();
    // "0.1 cm² s⁻¹": a power typed as a superscript ends a factor as "cm2" does.
    const bool superscript = text.ends_with("\u00B2") || text.ends_with("\u00B3");
    if (!(std::isalnum(static_cast<unsigned char>(last)) != 0 || last == ')' || superscript)) return false;
    if (at + 1 < tokens.size() && (tokens[at + 1].text == "=" || tokens[at + 1].text == ":")) return false;
    if (open > 0) return units::parse_unit(token.text).has_value();
    // "mol dm^-3": a decimetre is read cubed only, as a litre.
    if (negative_power_after(tokens, at))
        return units::parse_unit(typed_unit_word(token.text)).has_value() || token.text == "dm";
    // "1.8e-5 N s/m2": the newton-second over an area is the same
    // viscosity as the pascal-second.
    return token.text == "s" && (text.ends_with("Pa") || text == "N");
}

// "4180 J/kg K", "25 W/m2 K": a kelvin written with a space after a unit
// with one slash is by custom one more factor below the slash, as in
// "J/(kg K)", never a factor above it. The unit text with it below the
// slash, else nothing; a "K" a value is assigned to is the next symbol.
std::optional<std::string> kelvin_below_slash(std::span<const QuestionToken> tokens, std::size_t at,
                                              std::string_view text) {
    const QuestionToken& token = tokens[at];
    if (token.kind != TokenKind::Word || token.text != "K") return std::nullopt;
    if (at + 1 < tokens.size() && (tokens[at + 1].text == "=" || tokens[at + 1].text == ":")) return std::nullopt;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == text.size() ||
        text.find_first_of("/()*", slash + 1) != std::string_view::npos || text.find_first_of("()*") < slash)
        return std::nullopt;
    return std::string(text.substr(0, slash)) + "/(" + std::string(text.substr(slash + 1)) + "*K)";
}

// "100 KPa", "1 ATM", "1000 Kg", "2 KW/K", "100 degc", "120 oC": a unit
// word typed in a case (or with a letter "o" for its degree) that reads as
// one unit only. Words whose letters in another case name another unit
// ("mpa" a millipascal or a megapascal, "Mbar", "M", "mm") are not here.
// "KJ" stays unread: a kelvin times a joule is how its letters read. A time
// word or a cubed metre is taken in capitals only ("10 MIN", "2 HRS",
// "1 M3"), typed with the caps lock on; after a capital "M" or "G" ("10
// ML/MIN") the caps lock may have turned a milli into a mega, so none is.
std::optional<std::string> unit_word_in_any_case(const QuestionToken& token, std::string_view before) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> any_case = {{
        {"kpa", "kPa"},
        {"atm", "atm"},
        {"bar", "bar"},
        {"bara", "bar"},
        {"kg", "kg"},
        {"kw", "kW"},
        {"kmol", "kmol"},
        {"mol", "mol"},
        {"psi", "psi"},
        {"psia", "psi"},
        {"mmhg", "mmHg"},
        {"degc", "degC"},
        {"degf", "degF"},
        {"oc", "degC"},
    }};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> capitals = {{
        {"MIN", "min"},
        {"MINS", "min"},
        {"HR", "h"},
        {"HRS", "h"},
        {"SEC", "s"},
        {"SECS", "s"},
        {"YR", "yr"},
        {"YRS", "yr"},
        {"DAY", "day"},
        {"M3", "m^3"},
        {"M2", "m^2"},
    }};
    if (token.kind != TokenKind::Word) return std::nullopt;
    for (const auto& [word, unit] : any_case)
        if (token.lower == word && !(word == "oc" && token.text != "oC")) return std::string(unit);
    if (before.find_first_of("MG") != std::string_view::npos) return std::nullopt;
    for (const auto& [word, unit] : capitals)
        if (token.text == word) return std::string(unit);
    return std::nullopt;
}

// Unit words of plant data sheets that the unit reader writes otherwise,
// each an exact unit of one quantity. Words that name another quantity or
// state stay unread ("SCFM" a standard volume, "mbarg" a gauge reading).
std::optional<std::string> plant_unit_word(const QuestionToken& token, std::string_view before) {
    // Anywhere in a unit: "1000 hPa" (a hectopascal is a millibar), "mbara"
    // marked absolute as "bara" is, "kgmol/h" and "gmol" (the kilogram- and
    // gram-mole), "5000 mmH2O" and "150 inH2O" (the conventional column
    // of water, a kgf/m^2 per millimetre of height).
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> anywhere = {{
        {"hPa", "mbar"},
        {"mbara", "mbar"},
        {"kgmol", "kmol"},
        {"kg-mol", "kmol"},
        {"gmol", "mol"},
        {"g-mol", "mol"},
        {"mmH2O", "kgf/m^2"},
        {"inH2O", "(inch*kgf/L)"},
    }};
    // A whole unit in one word: "62.4 pcf", "2000 BWPD" (barrels of water a
    // day), "150 USgpm". "cfm" is not here: of a gas it is as often a
    // standard volume as an actual one.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> alone = {{
        {"pcf", "lb/ft^3"},
        {"BWPD", "bbl/day"},
        {"bwpd", "bbl/day"},
        {"USGPM", "USgal/min"},
        {"USgpm", "USgal/min"},
        {"usgpm", "USgal/min"},
    }};
    if (token.kind != TokenKind::Word) return std::nullopt;
    for (const auto& [word, unit] : anywhere)
        if (token.text == word) return std::string(unit);
    if (before.empty())
        for (const auto& [word, unit] : alone)
            if (token.text == word) return std::string(unit);
    if (!before.ends_with('/')) return std::nullopt;
    // Below a slash: "kg/l" and "g/cc" (a litre and a cubic centimetre in
    // lower case), "kJ/kgK", "kJ/kg-K" and "BTU/lb-F", a heat capacity's
    // mass and degree typed as one word ("lb-F" a step of Fahrenheit).
    if (token.text == "l") return "L";
    if (token.text == "cc") return "cm^3";
    static constexpr std::array<std::string_view, 6> masses = {"kg", "g", "lb", "mol", "kmol", "lbmol"};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> degrees = {{
        {"K", "K"}, {"-K", "K"}, {"-C", "degC"}, {"-F", "degF"}}};
    for (const std::string_view mass : masses)
        for (const auto& [typed, degree] : degrees)
            if (token.text.size() == mass.size() + typed.size() && token.text.starts_with(mass) &&
                token.text.ends_with(typed))
                return "(" + std::string(mass) + "*" + std::string(degree) + ")";
    return std::nullopt;
}

// A piece of a unit as engineers type it, in the form the unit reader
// takes: a power without its caret ("kg/m3", "m2/s"), a pressure marked
// absolute ("psia", "bara") and a day after a slash ("bbl/d").
std::string typed_unit_piece(const QuestionToken& token, std::string_view before) {
    if (token.kind != TokenKind::Word) return token.text;
    // "CA0 = 2 M", "k = 0.5 M-1 min-1", "1 mM": the molar of chemists is a
    // mole per litre, in brackets so that a power takes the whole of it.
    if (token.text == "M") return "(mol/L)";
    if (token.text == "mM") return "(mmol/L)";
    if (token.text == "d" && (before.empty() || before.ends_with('/'))) return "day";
    // "STB/D", "bbl/D": barrels over a capital D are a rate per day, as field
    // reports write it; other volumes keep the letter ("L/D" is a reflux
    // ratio, no litres a day).
    if (token.text == "D" && (before == "STB/" || before == "bbl/")) return "day";
    if (before == "mm" && token.lower == "hg") return "Hg";
    // "1000 BOPD", "800 bpd": barrels of oil a day, counted in the stock tank
    // as every oil rate in these words is; "bpd" names no oil and no stock
    // tank, so it is the barrel of the other rates written "bbl/d".
    if (before.empty()) {
        if (token.lower == "bopd") return "STB/day";
        if (token.lower == "bpd") return "bbl/day";
    }
    // Times spelt out or in the plural ("730 days", "2 years", "90 minutes").
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> times = {{
        {"day", "day"},
        {"days", "day"},
        {"year", "yr"},
        {"years", "yr"},
        {"yrs", "yr"},
        {"hour", "h"},
        {"hours", "h"},
        {"hrs", "h"},
        {"minute", "min"},
        {"minutes", "min"},
        {"mins", "min"},
        {"second", "s"},
        {"seconds", "s"},
        {"sec", "s"},
        {"secs", "s"},
    }};
    if (before.empty() || before.ends_with('/'))
        for (const auto& [word, unit] : times)
            if (token.text == word) return std::string(unit);
    // "10 lit/min", "1 mol/lit": the litre clipped as notes type it, only
    // where a unit starts or after its slash; "10 LPM" is litres a minute.
    if ((before.empty() || before.ends_with('/')) && token.text == "lit") return "L";
    if (std::optional<std::string> unit = plant_unit_word(token, before)) return *unit;
    if (before.empty() && (token.text == "LPM" || token.text == "lpm")) return "L/min";
    if (!units::parse_unit(typed_unit_word(token.text)))
        if (std::optional<std::string> unit = unit_word_in_any_case(token, before)) return *unit;
    return typed_unit_word(token.text);
}

// "120° C", "68 ° F": a scale's letter typed a space after its degree sign
// is still that scale's (as "deg C" is); "760 mm Hg" is the millimetre of
// mercury typed with a space.
bool degree_then_scale(std::string_view text, const QuestionToken& token) {
    return (text == "\u00B0" && (token.text == "C" || token.text == "F")) || (text == "mm" && token.lower == "hg");
}

// "400 °K", "kJ/(kg °K)": the degree Kelvin of old texts is the kelvin.
std::string kelvin_for_degrees_kelvin(std::string text) {
    for (std::size_t at = text.find("\u00B0K"); at != std::string::npos; at = text.find("\u00B0K", at)) {
        const std::size_t end = at + std::string_view("\u00B0K").size();
        if (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])) != 0) {
            at = end;
            continue;
        }
        text.erase(at, std::string_view("\u00B0").size());
    }
    return text;
}

// "mol/dm3", "dm^3/(mol s)", "mol dm^-3": a cubic decimetre is a litre,
// which the unit reader knows (it takes no deci prefix).
std::string litres_for_cubic_decimetres(std::string text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> cubes = {{
        {"dm^-3", "L^-1"},
        {"dm^3", "L"},
        {"dm3", "L"},
    }};
    for (const auto& [cube, litre] : cubes)
        for (std::size_t at = text.find(cube); at != std::string::npos; at = text.find(cube, at + 1)) {
            const std::size_t end = at + cube.size();
            if ((at > 0 && std::isalpha(static_cast<unsigned char>(text[at - 1])) != 0) ||
                (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])) != 0))
                continue;
            text.replace(at, cube.size(), litre);
        }
    return text;
}

} // namespace

std::string typed_unit_word(std::string_view word) {
    const std::string t(word);
    if (t == "psia" || t == "bara") return t.substr(0, t.size() - 1);
    if (t.size() >= 2 && (t.back() == '2' || t.back() == '3')) {
        const std::string base = t.substr(0, t.size() - 1);
        if (std::all_of(base.begin(), base.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
            units::parse_unit(base))
            return base + "^" + t.back();
    }
    return t;
}

namespace {

// "1" written right before "/", as in "0.1 1/s": the unit's numerator.
bool reciprocal_opening(std::span<const QuestionToken> tokens, std::size_t at) {
    return tokens[at].text == "1" && at + 1 < tokens.size() && tokens[at + 1].text == "/" &&
        !tokens[at + 1].space_before;
}

std::string remove_double_dashes(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "--") == 0) {
            i += 2;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::optional<engine::InputValue> read_slot(const SlotSource::Token& slot, const QuestionToken& q,
                                            const QuestionToken& t) {
    switch (slot.kind.tag()) {
    case SlotKindTag::Number: {
        if (!std::isfinite(q.number)) return std::nullopt;
        if (std::get<SlotKind::Number>(slot.kind.value).integer) {
            auto n = whole_number(q.number);
            if (!n) return std::nullopt;
            return engine::InputValue::Int{*n};
        }
        return engine::InputValue::Float{q.number};
    }
    case SlotKindTag::Percent: return engine::InputValue::Float{q.number / 100.0};
    case SlotKindTag::SiQuantity: {
        auto unit = units::parse_unit(std::get<SlotKind::SiQuantity>(slot.kind.value).unit);
        if (!unit) return std::nullopt;
        return engine::InputValue::Float{q.number * unit->factor + unit->offset};
    }
    case SlotKindTag::QuantityText: {
        const auto& kind = std::get<SlotKind::QuantityText>(slot.kind.value);
        std::string text = q.text;
        if (kind.negate) {
            std::string_view digits = text;
            while (digits.starts_with('+')) digits.remove_prefix(1);
            text = "-" + std::string(digits);
        }
        text = remove_double_dashes(std::move(text));
        if (kind.unit.empty()) return engine::InputValue::Str{std::move(text)};
        return engine::InputValue::Str{text + " " + kind.unit};
    }
    case SlotKindTag::ListElement: {
        const auto& kind = std::get<SlotKind::ListElement>(slot.kind.value);
        auto list = read_list_text(q.text);
        if (!list || !list->is_array() || list->size() <= kind.index) return std::nullopt;
        auto x = finite_number(list->at(kind.index));
        if (!x) return std::nullopt;
        if (kind.integer) {
            auto n = whole_number(*x);
            if (!n) return std::nullopt;
            return engine::InputValue::Int{*n};
        }
        return engine::InputValue::Float{*x};
    }
    case SlotKindTag::ListJson: {
        auto list = read_slot_list(q, t);
        if (!list) return std::nullopt;
        return engine::InputValue::Json{std::move(*list)};
    }
    case SlotKindTag::ListText: {
        if (!read_slot_list(q, t)) return std::nullopt;
        std::string_view inner = trim_view(q.text);
        if (inner.size() < 2) return std::nullopt;
        inner = inner.substr(1, inner.size() - 2);
        if (std::get<SlotKind::ListText>(slot.kind.value).bracketed)
            return engine::InputValue::Str{"[" + std::string(inner) + "]"};
        return engine::InputValue::Str{std::string(inner)};
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<InputList> match_template(const QuestionTemplate& tmpl, std::span<const QuestionToken> tokens) {
    const std::size_t n = tmpl.tokens.size();
    if (tokens.size() != n) return std::nullopt;

    // Which positions hold slots, and the list elements read at each.
    std::vector<bool> slot_at(n, false);
    std::vector<std::vector<std::size_t>> elements_at(n);
    for (const TemplateSlot& slot : tmpl.slots) {
        const auto* token = std::get_if<SlotSource::Token>(&slot.source.value);
        if (!token || token->position >= n) continue;
        slot_at[token->position] = true;
        if (const auto* element = std::get_if<SlotKind::ListElement>(&token->kind.value))
            elements_at[token->position].push_back(element->index);
    }

    for (std::size_t i = 0; i < n; ++i) {
        const QuestionToken& t = tmpl.tokens[i];
        const QuestionToken& q = tokens[i];
        if (slot_at[i]) {
            if (t.kind != q.kind || list_comma_doubt(q)) return std::nullopt;
            if (elements_at[i].empty()) continue;
            auto tl = read_list_text(t.text);
            auto ql = read_list_text(q.text);
            if (!tl || !ql || !tl->is_array() || !ql->is_array() || tl->size() != ql->size()) return std::nullopt;
            for (std::size_t e = 0; e < tl->size(); ++e) {
                const auto& slots = elements_at[i];
                if (std::find(slots.begin(), slots.end(), e) != slots.end()) continue;
                if (!json_approx_eq(tl->at(e), ql->at(e))) return std::nullopt;
            }
            continue;
        }
        const bool marked = i < tmpl.unit_marks.size() && tmpl.unit_marks[i];
        bool same;
        // A name of several letters given a value is a symbol, whose case is
        // part of it ("Y_in" writes a mole ratio, "y_in" a mole fraction); a
        // lone letter ("a" for A) is read either way.
        const bool assigned = i + 1 < n && tmpl.tokens[i + 1].text == "=" && unicode::length(t.text) >= 3;
        if (marked || assigned || is_symbol_token(t) || is_symbol_token(q)) same = q.text == t.text;
        else same = q.kind == t.kind && q.lower == t.lower;
        if (!same && t.kind == TokenKind::List && q.kind == TokenKind::List)
            same = without_white_space(t.lower) == without_white_space(q.lower);
        if (!same) return std::nullopt;
    }

    InputList inputs;
    inputs.reserve(tmpl.slots.size());
    for (const TemplateSlot& slot : tmpl.slots) {
        if (const auto* fixed = std::get_if<SlotSource::Fixed>(&slot.source.value)) {
            inputs.emplace_back(slot.name, engine::input_value_from_json(fixed->value));
            continue;
        }
        const auto& token = std::get<SlotSource::Token>(slot.source.value);
        if (token.position >= n) return std::nullopt;
        auto value = read_slot(token, tokens[token.position], tmpl.tokens[token.position]);
        if (!value) return std::nullopt;
        inputs.emplace_back(slot.name, std::move(*value));
    }
    return inputs;
}

json::Value value_json(const engine::InputValue& value) {
    return std::visit(
        [](const auto& v) -> json::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, engine::InputValue::Json>) {
                return v.value;
            } else if constexpr (std::is_same_v<T, engine::InputValue::Str>) {
                return json::Value(v.value);
            } else if constexpr (std::is_same_v<T, engine::InputValue::Int>) {
                return json::Value(v.value);
            } else {
                if (!std::isfinite(v.value)) return json::Value();
                return json::Value(v.value);
            }
        },
        value.value);
}

namespace {

// Units spelt out in words, as the unit reader writes them: one word, or two
// ("degrees Celsius", "per cent", "millipascal second").
struct SpeltUnit {
    std::string_view first;
    std::string_view second; // empty for a one-word unit
    std::string_view unit;
};

constexpr std::array<SpeltUnit, 105> spelt_units = {{
    {"mole", "percent", "%"},
    {"mol", "percent", "%"},
    {"degree", "celsius", "degC"},
    {"degrees", "celsius", "degC"},
    {"degree", "fahrenheit", "degF"},
    {"degrees", "fahrenheit", "degF"},
    // "120 deg C", "60 degrees F": the letter after a degree names its
    // scale, never a coulomb or a farad.
    {"deg", "c", "degC"},
    {"degree", "c", "degC"},
    {"degrees", "c", "degC"},
    {"deg", "f", "degF"},
    {"degree", "f", "degF"},
    {"degrees", "f", "degF"},
    {"degree", "rankine", "degR"},
    {"degrees", "rankine", "degR"},
    {"deg", "r", "degR"},
    {"degree", "r", "degR"},
    {"degrees", "r", "degR"},
    // The centigrade scale is the Celsius one; "degrees Kelvin" is the
    // kelvin written as the old scales were; a scale's name alone after a
    // value ("80 Celsius") is a temperature on it.
    {"degree", "centigrade", "degC"},
    {"degrees", "centigrade", "degC"},
    {"degree", "kelvin", "K"},
    {"degrees", "kelvin", "K"},
    {"celsius", "", "degC"},
    {"centigrade", "", "degC"},
    {"fahrenheit", "", "degF"},
    {"per", "cent", "%"},
    {"millipascal", "second", "mPa*s"},
    {"millipascal", "seconds", "mPa*s"},
    // "BTU per pound mole", "1000 pound-moles per hour": the pound-mole is
    // a mole of its own; "pound" alone (a mass or a force) stays unread.
    {"pound", "mole", "lbmol"},
    {"pound", "moles", "lbmol"},
    {"pound-mole", "", "lbmol"},
    {"pound-moles", "", "lbmol"},
    {"kelvin", "", "K"},
    {"kelvins", "", "K"},
    {"pascal", "", "Pa"},
    {"pascals", "", "Pa"},
    {"kilopascal", "", "kPa"},
    {"kilopascals", "", "kPa"},
    {"megapascal", "", "MPa"},
    {"megapascals", "", "MPa"},
    {"bar", "", "bar"},
    {"bars", "", "bar"},
    {"atmosphere", "", "atm"},
    {"atmospheres", "", "atm"},
    {"centipoise", "", "cP"},
    {"gram", "", "g"},
    {"grams", "", "g"},
    {"kilogram", "", "kg"},
    {"kilograms", "", "kg"},
    {"tonne", "", "t"},
    {"tonnes", "", "t"},
    {"mole", "", "mol"},
    {"moles", "", "mol"},
    {"kilomole", "", "kmol"},
    {"kilomoles", "", "kmol"},
    {"metre", "", "m"},
    {"metres", "", "m"},
    {"meter", "", "m"},
    {"meters", "", "m"},
    {"centimetre", "", "cm"},
    {"centimetres", "", "cm"},
    {"centimeter", "", "cm"},
    {"centimeters", "", "cm"},
    {"millimetre", "", "mm"},
    {"millimetres", "", "mm"},
    {"millimeter", "", "mm"},
    {"millimeters", "", "mm"},
    {"litre", "", "L"},
    {"litres", "", "L"},
    {"liter", "", "L"},
    {"liters", "", "L"},
    {"second", "", "s"},
    {"seconds", "", "s"},
    {"minute", "", "min"},
    {"minutes", "", "min"},
    {"hour", "", "h"},
    {"hours", "", "h"},
    {"day", "", "day"},
    {"days", "", "day"},
    {"year", "", "yr"},
    {"years", "", "yr"},
    {"joule", "", "J"},
    {"joules", "", "J"},
    {"kilojoule", "", "kJ"},
    {"kilojoules", "", "kJ"},
    {"megajoule", "", "MJ"},
    {"megajoules", "", "MJ"},
    {"kilocalorie", "", "kcal"},
    {"kilocalories", "", "kcal"},
    {"watt", "", "W"},
    {"watts", "", "W"},
    {"kilowatt", "", "kW"},
    {"kilowatts", "", "kW"},
    {"percent", "", "%"},
    {"foot", "", "ft"},
    {"feet", "", "ft"},
    {"barrel", "", "bbl"},
    {"barrels", "", "bbl"},
    {"inch", "", "inch"},
    {"inches", "", "inch"},
    {"week", "", "week"},
    {"weeks", "", "week"},
    // The millidarcy spelt out; a plural of the darcy itself stays unread,
    // as the typed "darcies" does.
    {"millidarcy", "", "md"},
    {"millidarcies", "", "md"},
    // The poise is a gram per centimetre-second, a tenth of a Pa s.
    {"poise", "", "g/(cm*s)"},
    {"centipoises", "", "cP"},

}};

bool is_word_at(std::span<const QuestionToken> tokens, std::size_t at, std::string_view lower) {
    return at < tokens.size() && tokens[at].kind == TokenKind::Word && tokens[at].lower == lower;
}

// "800 stock-tank barrels per day", "stock tank barrels": the barrel counted
// at the surface, the STB a field report types. How many tokens it takes
// from `at`, else 0.
std::size_t stock_tank_barrels_at(std::span<const QuestionToken> tokens, std::size_t at) {
    std::size_t k = at;
    if (is_word_at(tokens, k, "stock-tank")) {
        ++k;
    } else {
        if (!is_word_at(tokens, k, "stock")) return 0;
        ++k;
        if (k < tokens.size() && tokens[k].text == "-" && !tokens[k].space_before) ++k;
        if (!is_word_at(tokens, k, "tank")) return 0;
        ++k;
    }
    if (!is_word_at(tokens, k, "barrel") && !is_word_at(tokens, k, "barrels")) return 0;
    return k + 1 - at;
}

// "l/s", "l/min", "l/h", "l/d" typed close from `at`: a litre over a time.
bool lower_case_litre_rate(std::span<const QuestionToken> tokens, std::size_t at) {
    static constexpr std::array<std::string_view, 6> times = {"s", "min", "h", "hr", "d", "day"};
    return at + 2 < tokens.size() && tokens[at + 1].text == "/" && !tokens[at + 1].space_before &&
        !tokens[at + 2].space_before && tokens[at + 2].kind == TokenKind::Word &&
        std::find(times.begin(), times.end(), tokens[at + 2].text) != times.end() &&
        (at + 3 >= tokens.size() || tokens[at + 3].space_before || tokens[at + 3].kind == TokenKind::Punct);
}

// "14.7 pounds per square inch": the psi spelt out, its pound a force on
// the square inch and so a pressure whole (the pound alone stays unread).
// How many tokens it takes from `at`, else 0.
std::size_t pounds_per_square_inch_at(std::span<const QuestionToken> tokens, std::size_t at) {
    if (!is_word_at(tokens, at, "pounds") && !is_word_at(tokens, at, "pound")) return 0;
    if (!is_word_at(tokens, at + 1, "per") || !is_word_at(tokens, at + 2, "square")) return 0;
    return is_word_at(tokens, at + 3, "inch") || is_word_at(tokens, at + 3, "inches") ? 4 : 0;
}

// "62.4 pounds per cubic foot": a density, its pound the mass a volume
// holds (a force per volume is no quantity of process data). How many
// tokens it takes from `at`, else 0.
std::size_t pounds_per_cubic_foot_at(std::span<const QuestionToken> tokens, std::size_t at) {
    if (!is_word_at(tokens, at, "pounds") && !is_word_at(tokens, at, "pound")) return 0;
    if (!is_word_at(tokens, at + 1, "per") || !is_word_at(tokens, at + 2, "cubic")) return 0;
    return is_word_at(tokens, at + 3, "foot") || is_word_at(tokens, at + 3, "feet") ? 4 : 0;
}

// One unit spelt out from `at`, with "cubic" or "square" before a length:
// its text and how many tokens it takes.
std::optional<std::pair<std::string, std::size_t>> spelt_unit_at(std::span<const QuestionToken> tokens,
                                                                 std::size_t at) {
    if (const std::size_t width = pounds_per_square_inch_at(tokens, at)) return std::pair{std::string("psi"), width};
    if (const std::size_t width = pounds_per_cubic_foot_at(tokens, at))
        return std::pair{std::string("lb/ft^3"), width};
    std::string_view power;
    std::size_t k = at;
    if (is_word_at(tokens, k, "cubic")) power = "^3";
    else if (is_word_at(tokens, k, "square")) power = "^2";
    if (!power.empty()) ++k;
    if (power.empty())
        if (const std::size_t width = stock_tank_barrels_at(tokens, k)) return std::pair{std::string("STB"), width};
    for (const SpeltUnit& spelt : spelt_units) {
        if (!is_word_at(tokens, k, spelt.first)) continue;
        if (!spelt.second.empty() && !is_word_at(tokens, k + 1, spelt.second)) continue;
        const std::size_t width = spelt.second.empty() ? 1 : 2;
        if (power.empty()) return std::pair{std::string(spelt.unit), k + width - at};
        // Only a length is cubed or squared ("cubic metres", not "cubic hours").
        const auto base = units::parse_unit(spelt.unit);
        if (!base || !(base->dim == units::parse_unit("m")->dim)) return std::nullopt;
        return std::pair{std::string(spelt.unit) + std::string(power), k + width - at};
    }
    return std::nullopt;
}

// The unit after "per" in a rate: a unit spelt out, or a time in the short
// form typed in prose ("0.05 per min", "100 L per min", "0.5 per hr"). A
// short time stands for its unit only where "per" makes it one.
std::optional<std::pair<std::string, std::size_t>> unit_after_per(std::span<const QuestionToken> tokens,
                                                                   std::size_t at) {
    if (auto unit = spelt_unit_at(tokens, at)) return unit;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> short_times = {{
        {"min", "min"}, {"mins", "min"}, {"sec", "s"}, {"secs", "s"},
        {"hr", "h"}, {"hrs", "h"}, {"s", "s"}, {"h", "h"},
    }};
    if (at >= tokens.size() || tokens[at].kind != TokenKind::Word) return std::nullopt;
    for (const auto& [word, unit] : short_times)
        if (tokens[at].text == word) return std::pair{std::string(unit), std::size_t{1}};
    return std::nullopt;
}

// "0.002 reciprocal seconds", "0.5 inverse hours": one over the unit spelt
// after the word. How many tokens it takes from `at` and the unit below,
// else nothing.
std::optional<std::pair<std::string, std::size_t>> reciprocal_unit_at(std::span<const QuestionToken> tokens,
                                                                      std::size_t at) {
    if (!is_word_at(tokens, at, "reciprocal") && !is_word_at(tokens, at, "inverse")) return std::nullopt;
    const auto unit = spelt_unit_at(tokens, at + 1);
    if (!unit || unit->first == "%") return std::nullopt;
    return std::pair{unit->first, unit->second + 1};
}

// Whether the question writes other customary units (feet, pounds, psi,
// degrees Fahrenheit, field units), beside which "in" is read as the inch.
// A diameter is no such unit: "0.1 in diameter" among metres and pascals
// may as well be a size whose unit was left off.
bool customary_question(std::span<const QuestionToken> tokens) {
    static constexpr std::array<std::string_view, 17> words = {"ft",  "feet", "foot", "lb",     "lbm", "lbmol",
                                                               "psi", "psia", "psig", "bbl",    "stb", "md",
                                                               "btu", "degf", "inch", "inches", "gpm"};
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind == TokenKind::Word &&
            std::find(words.begin(), words.end(), tokens[k].lower) != words.end())
            return true;
        if (tokens[k].text == "\u00B0" && k + 1 < tokens.size() && tokens[k + 1].text == "F") return true;
    }
    return false;
}

// A size said of a well, a casing or a pipe in inches ("wellbore 8.5 in",
// "a 2 in pipe") is a nominal or bit size, whose diameter or radius the
// number does not fix; the clause of the value at `at` before it.
bool nominal_size_clause(std::span<const QuestionToken> tokens, std::size_t at) {
    static constexpr std::array<std::string_view, 9> sized = {"well",   "wellbore", "borehole", "hole", "casing",
                                                              "tubing", "liner",    "bit",      "pipe"};
    for (std::size_t k = at; k-- > 0;) {
        const QuestionToken& t = tokens[k];
        if (t.text == "," || t.text == ";" || t.text == "." || t.text == ":" || t.text == "?") return false;
        if (t.kind == TokenKind::Word && std::find(sized.begin(), sized.end(), t.lower) != sized.end()) return true;
    }
    return false;
}

// "0.125 in,", "rw = 4 in.", "a sphere of 0.1 in diameter": the inch's
// symbol right after a value where nothing but the end of the value or the
// word "diameter" follows, in a question that writes other customary units.
// Anywhere else "in" is the preposition ("3 in series", "0.4 in the feed")
// or an inlet ("y1 = 0.02 in, y2 = 0.001 out", "carrier 0.05 in,"); a size
// of a well or a pipe is a nominal one.
bool inch_symbol_at(std::span<const QuestionToken> tokens, std::size_t at) {
    if (at >= tokens.size() || tokens[at].text != "in" || at == 0) return false;
    if (!customary_question(tokens) || nominal_size_clause(tokens, at - 1)) return false;
    if (std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
            return t.kind == TokenKind::Word && (t.lower == "out" || t.lower == "outlet" || t.lower == "inlet");
        }))
        return false;
    const std::size_t next = at + 1;
    if (next >= tokens.size()) return true;
    const QuestionToken& after = tokens[next];
    if (after.lower == "diameter") return true;
    if (after.text == "." || after.text == ";" || after.text == ")" || after.text == "?") return true;
    return after.text == ",";
}

// "40 US gal/min", "10 US gpm", "500 gal (US)", "40 imp gal/min", "20
// imperial gallons", "2.5 short tons": a gallon or a ton whose kind is
// written with it, in the unit reader's writing and how many tokens it
// takes from `at`. A gallon or a ton of no stated kind is none of these.
std::optional<std::pair<std::string, std::size_t>> unit_of_named_kind_at(std::span<const QuestionToken> tokens,
                                                                   std::size_t at) {
    const auto gallon_word = [&](std::size_t k) -> std::string_view {
        if (k >= tokens.size() || tokens[k].kind != TokenKind::Word) return {};
        const std::string& word = tokens[k].lower;
        if (word == "gal" || word == "gallon" || word == "gallons") return "gal";
        if (word == "gpm") return "gpm";
        return {};
    };
    const auto written = [](std::string_view kind, std::string_view gallon, std::size_t width) {
        std::string text = std::string(kind) + "gal";
        if (gallon == "gpm") text += "/min";
        return std::pair{text, width};
    };
    if (at >= tokens.size() || tokens[at].kind != TokenKind::Word) return std::nullopt;
    // "2.5 short tons/h": the ton of 2000 pounds, named so.
    if (tokens[at].lower == "short" && at + 1 < tokens.size() &&
        (tokens[at + 1].lower == "ton" || tokens[at + 1].lower == "tons"))
        return std::pair{std::string("shortton"), std::size_t{2}};
    const std::string& first = tokens[at].text;
    const std::string_view kind = first == "US" ? "US"
        : tokens[at].lower == "imp" || tokens[at].lower == "imperial" ? "imp"
                                                                        : "";
    if (!kind.empty()) {
        const std::string_view gallon = gallon_word(at + 1);
        if (gallon.empty()) return std::nullopt;
        return written(kind, gallon, 2);
    }
    // "500 gal (US)": the kind in brackets right after the gallon.
    const std::string_view gallon = gallon_word(at);
    if (gallon.empty() || at + 3 >= tokens.size() || tokens[at + 1].text != "(" || tokens[at + 3].text != ")")
        return std::nullopt;
    if (tokens[at + 2].text == "US") return written("US", gallon, 4);
    if (tokens[at + 2].lower == "imp" || tokens[at + 2].lower == "imperial") return written("imp", gallon, 4);
    return std::nullopt;
}

// "20 cu m/h", "500 cu ft": the cube of a length abbreviated as "cu" and a
// space before the length.
std::optional<std::string> cubed_length_at(std::span<const QuestionToken> tokens, std::size_t at) {
    if (at + 1 >= tokens.size() || tokens[at].lower != "cu" || tokens[at + 1].kind != TokenKind::Word) return std::nullopt;
    if (tokens[at + 1].text == "m" || tokens[at + 1].text == "ft") return tokens[at + 1].text + "^3";
    return std::nullopt;
}

// "BTU/lb°F", "kJ/kg°C": a degree typed close below a unit with one slash
// is, as in "J/kg K", one more factor below it. The unit text with it,
// else nothing.
std::optional<std::string> degree_below_slash(std::span<const QuestionToken> tokens, std::size_t at,
                                              std::string_view text) {
    if (tokens[at].text != "°" || tokens[at].space_before || at + 1 >= tokens.size() ||
        tokens[at + 1].space_before || (tokens[at + 1].text != "C" && tokens[at + 1].text != "F"))
        return std::nullopt;
    if (at + 2 < tokens.size() && !tokens[at + 2].space_before && tokens[at + 2].kind != TokenKind::Punct)
        return std::nullopt;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == text.size() ||
        text.find_first_of("/()*", slash + 1) != std::string_view::npos || text.find_first_of("()*") < slash)
        return std::nullopt;
    return std::string(text.substr(0, slash)) + "/(" + std::string(text.substr(slash + 1)) + "*deg" +
        tokens[at + 1].text + ")";
}

} // namespace

// A unit written in words after a value: "kilograms per cubic metre",
// "litres per mole per minute", "degrees Celsius", "per minute" (a rate).
// Each "per" divides by the unit after it; the text is read by the same unit
// reader as a typed unit, so a spelt unit the engine cannot read is none.
std::optional<UnitReading> read_spelt_unit(std::span<const QuestionToken> tokens, std::size_t position) {
    std::size_t k = position + 1;
    std::string top;
    std::vector<std::string> below;
    if (const auto unit = spelt_unit_at(tokens, k)) {
        top = unit->first;
        k += unit->second;
    } else if (k < tokens.size() && tokens[k].kind == TokenKind::Word && is_word_at(tokens, k + 1, "per") &&
               units::parse_unit(typed_unit_word(tokens[k].text))) {
        // "1000 STB per day": a typed unit divided by a spelt one is read
        // as the two typed together are; "per" alone after it is no unit.
        top = typed_unit_word(tokens[k].text);
        ++k;
    } else if (const auto reciprocal = reciprocal_unit_at(tokens, k)) {
        // "reciprocal seconds per mole" may put the mole on either side.
        if (is_word_at(tokens, k + reciprocal->second, "per")) return std::nullopt;
        below.push_back(reciprocal->first);
        k += reciprocal->second;
    } else if (!is_word_at(tokens, k, "per")) {
        return std::nullopt;
    }
    while (is_word_at(tokens, k, "per") && !is_word_at(tokens, k + 1, "cent")) {
        const auto unit = unit_after_per(tokens, k + 1);
        if (!unit || unit->first == "%") break;
        below.push_back(unit->first);
        k += 1 + unit->second;
    }
    // "20 cubic metres an hour", "5 litres a minute": a spelt unit over one
    // unit of time said with its article is a rate, as "per hour" is.
    // A time over a time ("30 minutes an hour") is a share, never read.
    if (below.empty() && !top.empty() && (is_word_at(tokens, k, "a") || is_word_at(tokens, k, "an")) &&
        !(units::parse_unit(top) && units::parse_unit(top)->dim == units::parse_unit("s")->dim)) {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> times = {{
            {"second", "s"}, {"minute", "min"}, {"hour", "h"}, {"day", "day"}, {"year", "yr"}}};
        for (const auto& [word, unit] : times)
            if (is_word_at(tokens, k + 1, word) && !is_word_at(tokens, k + 2, "per")) {
                below.emplace_back(unit);
                k += 2;
                break;
            }
    }
    if (top.empty() && below.empty()) return std::nullopt;
    if (below.empty() && !spelt_unit_at(tokens, position + 1)) return std::nullopt;
    // A mass alone is read in tonnes ("2 tonnes of solution"); a flow or a
    // price with the tonne in it ("10 tonnes per hour", "$12 per tonne")
    // stays unread.
    const bool divided = !below.empty() || is_word_at(tokens, k, "per") || (k < tokens.size() && tokens[k].text == "/");
    if ((top == "t" && divided) || std::find(below.begin(), below.end(), "t") != below.end())
        return std::nullopt;
    std::string text = top.empty() ? "1" : top;
    if (below.size() == 1) text += "/" + below.front();
    else if (below.size() > 1) {
        text += "/(";
        for (std::size_t i = 0; i < below.size(); ++i) text += (i == 0 ? "" : "*") + below[i];
        text += ")";
    }
    const auto unit = units::parse_unit(text);
    if (!unit) return std::nullopt;
    return UnitReading{text, *unit, k - position - 1};
}

std::optional<UnitReading> read_unit_text(std::span<const QuestionToken> tokens, std::size_t position) {
    std::optional<UnitReading> best;
    std::string text;
    for (std::size_t taken = 1; position + taken < tokens.size(); ++taken) {
        const QuestionToken& token = tokens[position + taken];
        const bool first = taken == 1;
        if (!first && token.space_before && !degree_then_scale(text, token)) {
            if (const std::optional<std::string> below = kelvin_below_slash(tokens, position + taken, text)) {
                if (best && best->text == text)
                    if (auto unit = units::parse_unit(*below)) best = UnitReading{*below, *unit, taken};
                break;
            }
            if (!spaced_factor(tokens, position + taken, text)) break;
            text += '*';
        }
        if (token.kind == TokenKind::List) break;
        if (first) {
            // "40 US gal/min", "2.5 short tons/h", "20 cu m/h": a unit opened
            // by two words.
            std::optional<std::pair<std::string, std::size_t>> opening = unit_of_named_kind_at(tokens, position + 1);
            if (!opening)
                if (std::optional<std::string> cube = cubed_length_at(tokens, position + 1)) opening = std::pair{*cube, 2};
            if (opening) {
                text = opening->first;
                taken += opening->second - 1;
                // "200 imperial gallons per minute": a rate spelt after it.
                if (is_word_at(tokens, position + taken + 1, "per") && text.find('/') == std::string::npos)
                    if (const auto time = unit_after_per(tokens, position + taken + 2);
                        time && units::parse_unit(time->first) &&
                        units::parse_unit(time->first)->dim == units::parse_unit("s")->dim) {
                        text += "/" + time->first;
                        taken += 1 + time->second;
                    }
                if (auto unit = units::parse_unit(text)) best = UnitReading{text, *unit, taken};
                continue;
            }
            // "rw = 4 in.": the inch, only where "in" cannot be the
            // preposition.
            if (token.text == "in") {
                if (!inch_symbol_at(tokens, position + 1)) break;
                text = "inch";
                if (auto unit = units::parse_unit(text)) best = UnitReading{text, *unit, taken};
                break;
            }
        }
        // "98 %mol": the moles typed close after a percent say what it is a
        // share of, as in "98 mol%"; the unit is the percent.
        if (!first && text == "%" && !token.space_before && (token.lower == "mol" || token.lower == "mole")) {
            if (best && best->text == text) best->count = taken;
            break;
        }
        if (!first && token.text == "\u00B0")
            if (const std::optional<std::string> below = degree_below_slash(tokens, position + taken, text)) {
                if (best && best->text == text)
                    if (auto unit = units::parse_unit(*below)) best = UnitReading{*below, *unit, taken + 1};
                break;
            }
        // "Kc=2 K=1.5": a word a value is assigned to is the next symbol.
        if (token.kind == TokenKind::Word && position + taken + 1 < tokens.size() &&
            tokens[position + taken + 1].text == "=")
            break;
        // "k = 0.1 /min", "0.001/s": a slash before a unit word is the
        // reciprocal of that unit, as "1/min" is; "1/K" typed close is the
        // name of a reciprocal, not a value in it.
        if (first && token.text == "/" && position + 2 < tokens.size() &&
            !(tokens[position].text == "1" && !token.space_before) &&
            tokens[position + 2].kind == TokenKind::Word && !tokens[position + 2].space_before) {
            text = "1/";
            continue;
        }
        // "1 mPa.s", "0.001 Pa.s": a point typed close between the pascal and
        // a second that ends the unit multiplies them, the pascal-second of a
        // viscosity.
        if (!first && token.text == "." && !token.space_before && text.ends_with("Pa") &&
            position + taken + 1 < tokens.size() && tokens[position + taken + 1].text == "s" &&
            !tokens[position + taken + 1].space_before &&
            (position + taken + 2 >= tokens.size() || tokens[position + taken + 2].space_before ||
             tokens[position + taken + 2].kind == TokenKind::Punct)) {
            if (auto unit = units::parse_unit(text + "*s")) best = UnitReading{text + "*s", *unit, taken + 1};
            break;
        }
        // "4.18 kJ/kg.K", "500 W/m2.K": a kelvin joined by a point to a unit
        // with one slash is, by the custom of "J/kg K", one more factor below
        // the slash; the point multiplies, it ends no sentence inside a unit.
        if (!first && token.text == "." && !token.space_before && position + taken + 1 < tokens.size() &&
            !tokens[position + taken + 1].space_before) {
            if (const std::optional<std::string> below = kelvin_below_slash(tokens, position + taken + 1, text))
                if (best && best->text == text)
                    if (auto unit = units::parse_unit(*below)) best = UnitReading{*below, *unit, taken + 1};
            break;
        }
        // "2.1 kJ/kg·K", "500 W/m²·K": the middle dot (read as "*") before
        // that kelvin is the same multiplying point.
        if (!first && token.text == "*" && !token.space_before && position + taken + 1 < tokens.size() &&
            !tokens[position + taken + 1].space_before)
            if (const std::optional<std::string> below = kelvin_below_slash(tokens, position + taken + 1, text))
                if (best && best->text == text)
                    if (auto unit = units::parse_unit(*below)) {
                        best = UnitReading{*below, *unit, taken + 1};
                        break;
                    }
        if (token.kind == TokenKind::Punct && !unit_punct(token.text, first)) break;
        // A unit opens with a word or a sign, or with the "1" of a
        // reciprocal such as 1/s; a number after a number is another value.
        if (token.kind == TokenKind::Number && first && !reciprocal_opening(tokens, position + 1)) break;
        // "s-1", "kg-1", "M-1": a negative power typed without its caret.
        if (token.kind == TokenKind::Number && text.size() >= 2 && text.ends_with('-') &&
            (std::isalpha(static_cast<unsigned char>(text[text.size() - 2])) != 0 || text[text.size() - 2] == ')') &&
            negative_power_after(tokens, position + taken - 2))
            text.insert(text.size() - 1, "^");
        // "50 BOPD of brine": a rate in barrels of oil said of another
        // fluid contradicts itself, so it is no unit this reader is sure of.
        if (token.lower == "bopd" && position + taken + 2 < tokens.size() &&
            tokens[position + taken + 1].lower == "of" && tokens[position + taken + 2].kind == TokenKind::Word &&
            tokens[position + taken + 2].lower != "oil" && tokens[position + taken + 2].lower != "crude")
            break;
        // "300 rb/d": a rate in reservoir barrels, the barrel measured where
        // the rate's own words place it. "rb/STB" (a formation volume
        // factor) and a bare "rb" stay as written.
        const bool reservoir_barrel_rate = first && token.text == "rb" && position + taken + 2 < tokens.size() &&
            tokens[position + taken + 1].text == "/" && !tokens[position + taken + 1].space_before &&
            !tokens[position + taken + 2].space_before &&
            (tokens[position + taken + 2].lower == "d" || tokens[position + taken + 2].lower == "day");
        // "1000 b/d": the barrel of a field rate over a day, as "bbl/d".
        const bool barrel_rate = first && token.text == "b" && position + taken + 2 < tokens.size() &&
            tokens[position + taken + 1].text == "/" && !tokens[position + taken + 1].space_before &&
            !tokens[position + taken + 2].space_before &&
            (tokens[position + taken + 2].lower == "d" || tokens[position + taken + 2].lower == "day");
        // "10 l/s", "600 l/min": the lower-case litre of a flow over a time,
        // as SI allows it; a lone "l" stays unread (a length's letter).
        const bool litre_rate = first && token.text == "l" && lower_case_litre_rate(tokens, position + taken);
        // "mu = 1.5 cp,": the centipoise typed in lower case, where the unit
        // ends the value; "4 cp coefficients" names heat capacities.
        const bool centipoise = first && token.text == "cp" &&
            (position + taken + 1 >= tokens.size() || (tokens[position + taken + 1].kind == TokenKind::Punct &&
              tokens[position + taken + 1].text != "=" && tokens[position + taken + 1].text != ":"));
        // A middle dot between factors multiplies them ("Pa·s").
        text += token.text == "\u00B7" ? std::string("*")
            : reservoir_barrel_rate || barrel_rate ? std::string("bbl")
            : litre_rate                 ? std::string("L")
            : centipoise                 ? std::string("cP")
                                         : typed_unit_piece(token, text);
        // Nothing longer reads as a unit.
        if (unicode::length(text) > max_unit_text_chars) break;
        if (text.ends_with('(') || text.ends_with('*') || text.ends_with('-') || text.ends_with('/') ||
            text.ends_with('^'))
            continue;
        if (auto unit = units::parse_unit(text)) best = UnitReading{text, *unit, taken};
        else if (const std::string kelvin = kelvin_for_degrees_kelvin(text); kelvin != text) {
            if (auto unit = units::parse_unit(kelvin)) best = UnitReading{kelvin, *unit, taken};
        } else if (const std::string litres = litres_for_cubic_decimetres(text); litres != text)
            if (auto unit = units::parse_unit(litres)) best = UnitReading{litres, *unit, taken};
    }
    // Units in words are read after a value only: elsewhere "mole" or
    // "second" is a word of the text ("mole fractions", "second order").
    if (position >= tokens.size() ||
        (tokens[position].kind != TokenKind::Number && tokens[position].kind != TokenKind::List))
        return best;
    if (std::optional<UnitReading> spelt = read_spelt_unit(tokens, position);
        spelt && (!best || spelt->count > best->count))
        return spelt;
    return best;
}

std::vector<bool> unit_text_marks(std::span<const QuestionToken> tokens) {
    std::vector<bool> marks(tokens.size(), false);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (marks[i] || (tokens[i].kind != TokenKind::Number && tokens[i].kind != TokenKind::List) ||
            (i > 0 && tokens[i - 1].text == "^"))
            continue;
        if (const auto unit = read_unit_text(tokens, i))
            for (std::size_t k = i + 1; k <= i + unit->count && k < tokens.size(); ++k) marks[k] = true;
    }
    return marks;
}

std::optional<json::Value> parse_list_syntax(std::string_view text) { return ListParser(text).run(); }

bool is_number_tree(const json::Value& value) { return number_tree(value, 3); }

std::optional<json::Value> read_list_text(std::string_view text) {
    std::string_view trimmed = trim_view(text);
    std::string body;
    if (trimmed.size() > 1 && trimmed.front() == '(' && trimmed.back() == ')')
        body = "[" + std::string(trimmed.substr(1, trimmed.size() - 2)) + "]";
    else body = std::string(trimmed);
    std::optional<json::Value> list;
    if (auto strict = json::parse(body, json::ParseOptions{.max_depth = 8})) list = std::move(*strict);
    else list = parse_list_syntax(body);
    if (!list || !list->is_array() || list->size() > max_list_items) return std::nullopt;
    for (const json::Value& item : list->items())
        if (!number_tree(item, 2)) return std::nullopt;
    return list;
}

std::optional<std::string> list_comma_doubt(const QuestionToken& token) {
    const std::string_view text = trim_view(token.text);
    if (token.kind != TokenKind::List || !text.starts_with('[')) return std::nullopt;
    // For each open bracket: commas between two numbers with a space after
    // them, and without one.
    struct Commas {
        std::size_t spaced = 0;
        std::size_t tight = 0;
    };
    std::vector<Commas> open;
    bool nested = false;
    std::size_t tight_commas = 0;
    const auto numeric = [](char c) { return is_ascii_digit(c) || c == '.'; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[') {
            if (!open.empty()) nested = true;
            open.push_back({});
        } else if (c == ']') {
            if (open.empty()) return std::nullopt;
            // "[1,5, 2, 0]", "[3,200, 2,925]": a writer who parts items with
            // ", " and writes some commas without the space means those as
            // decimal commas or thousands separators, and which is a guess.
            if (open.back().spaced > 0 && open.back().tight > 0)
                return "the list " + std::string(text) +
                    " has commas with a space after them and commas without: some may be decimal commas or "
                    "thousands separators";
            open.pop_back();
        } else if (c == ',' && !open.empty()) {
            std::size_t before = i;
            while (before > 0 && text[before - 1] == ' ') --before;
            if (before == 0 || !numeric(text[before - 1])) continue;
            std::size_t after = i + 1;
            while (after < text.size() && is_white_space(static_cast<unsigned char>(text[after]))) ++after;
            if (after >= text.size() || !(numeric(text[after]) || text[after] == '-' || text[after] == '+')) continue;
            if (after == i + 1) {
                ++open.back().tight;
                ++tight_commas;
            } else {
                ++open.back().spaced;
            }
        }
    }
    // "K = 2, τ = [2,5] s": two whole numbers with no space between them, in
    // a question that spaces its own "=", read as one number with a decimal
    // comma as well as two items; "taus=[5,2]" typed close throughout is a
    // list.
    if (!nested && tight_commas == 1 && token.space_before) {
        std::size_t i = 1;
        if (i < text.size() && text[i] == '-') ++i;
        const auto digits = [&] {
            const std::size_t from = i;
            while (i < text.size() && is_ascii_digit(text[i])) ++i;
            return i > from;
        };
        if (digits() && i < text.size() && text[i] == ',' && (++i, digits()) && i + 1 == text.size())
            return "'" + std::string(text) + "' may be one number written with a decimal comma";
    }
    return std::nullopt;
}

bool json_approx_eq(const json::Value& a, const json::Value& b) {
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!json_approx_eq(a.at(i), b.at(i))) return false;
        return true;
    }
    if (a.is_number() && b.is_number()) {
        auto x = finite_number(a);
        auto y = finite_number(b);
        return x && y && close(*x, *y, 1e-9);
    }
    return false;
}

bool values_equal(const json::Value& read, const json::Value& documented, bool si_mode) {
    if (si_mode) {
        auto x = finite_number(read["si"]);
        auto y = finite_number(documented["si"]);
        return read.is_object() && documented.is_object() && x && y && close(*x, *y, 1e-6);
    }
    if (read.is_number() && documented.is_number()) {
        auto x = finite_number(read);
        auto y = finite_number(documented);
        return x && y && close(*x, *y, 1e-6);
    }
    if (read.is_string() && documented.is_string()) {
        auto a = text_as_list(read.as_string());
        auto b = text_as_list(documented.as_string());
        if (a && b) return values_equal(*a, *b, false);
        const Tokens ta = tokenize(read.as_string());
        const Tokens tb = tokenize(documented.as_string());
        return ta.size() == tb.size() && !tokens_differ(ta, tb);
    }
    if (read.is_string() && documented.is_array()) {
        auto a = text_as_list(read.as_string());
        return a && values_equal(*a, documented, false);
    }
    if (read.is_array() && documented.is_string()) {
        auto b = text_as_list(documented.as_string());
        return b && values_equal(read, *b, false);
    }
    if (read.is_array() && documented.is_array()) {
        if (read.size() != documented.size()) return false;
        for (std::size_t i = 0; i < read.size(); ++i)
            if (!values_equal(read.at(i), documented.at(i), false)) return false;
        return true;
    }
    return read == documented;
}

} // namespace ask
