/*
 * Turns a solved request's result object into prose. fill_template scans the template for "{",
 * lets parse_placeholder decide whether a placeholder starts there, looks the name up in the
 * result's maps and appends the text from value_text and unit_text. value_text calls itself for
 * lists and objects, and passes numbers to number_text and re/im pairs to complex_text, which both
 * read digits through number_of. An empty optional means "cannot be shown" and travels up through
 * these calls until fill_template gives up the whole template. No state outlives a call.
 */
#include "olv/engine/explain.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/parse_number.hpp"
#include "olv/runtime/strings.hpp"

#include <cmath>
#include <limits>

namespace explain {

namespace {

// Explanations are prose: six significant digits read well and are what the
// answer's own display rounds to.
constexpr std::size_t shown_digits = 6;

struct KindWord {
    std::string_view word;
    PlaceholderKind kind;
};
// Words match whole and in lower case, so "{In:x}" stays ordinary text. A new kind needs a row
// here and a case in fill_template's switch; without the case the entry stays null and the
// template counts as incomplete.
constexpr KindWord kind_words[] = {
    {"in", PlaceholderKind::In},
    {"out", PlaceholderKind::Out},
    {"val", PlaceholderKind::Val},
    {"unit", PlaceholderKind::Unit},
};

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool is_name(std::string_view name) {
    // The empty test has to come first, because front() on an empty view is undefined.
    if (name.empty() || !(strings::is_ascii_letter(name.front()) || name.front() == '_')) return false;
    for (char c : name)
        if (!strings::is_ascii_letter(c) && !is_ascii_digit(c) && c != '_') return false;
    return true;
}

// A map of the result object; a missing member or one that is not an object
// has no entries.
const json::Value* entry_map(const json::Value& result, std::string_view key) {
    const json::Value* map = result.find(key);
    return map && map->is_object() ? map : nullptr;
}

// A null map acts as an empty one, so a result without "inputs" spoils only the templates that
// need an input.
const json::Value* find_entry(const json::Value* map, std::string_view name) { return map ? map->find(name) : nullptr; }

// The unit text of an entry: its "unit" string, nothing when the unit is
// absent or null, the compact JSON text of any other value. A unit "1" is a
// plain number's unit and shows as nothing.
std::string unit_text(const json::Value& entry) {
    const json::Value* unit = entry.find("unit");
    std::string text;
    if (unit == nullptr || unit->is_null()) text.clear();
    else if (unit->is_string()) text = unit->as_string();
    else text = json::write(*unit);
    // Compared as text, so a unit given as the number 1 vanishes just like the string "1".
    if (text == "1") text.clear();
    return text;
}

// Exactly two members are required: an object with "re", "im" and a third key is listed as an
// ordinary object. A true result also meets the precondition of imaginary_part.
bool is_complex(const json::Value& value) {
    return value.is_object() && value.size() == 2 && value.contains("re") && value.contains("im");
}

std::optional<std::string> complex_text(const json::Value& value) {
    auto re = number_of(value["re"]);
    auto im = number_of(imaginary_part(value));
    if (!re || !im) return std::nullopt;
    // -0.0 < 0 is false, so signbit is needed to show a negative zero as " - 0i". The sign becomes
    // the separator, hence fabs below: im = -2 gives "1 - 2i", not "1 - -2i".
    const bool negative = *im < 0 || (*im == 0 && std::signbit(*im));
    return num::format_significant(*re, shown_digits) + (negative ? " - " : " + ") +
        num::format_significant(std::fabs(*im), shown_digits) + "i";
}

std::optional<std::string> number_text(const json::Value& value) {
    const std::string& text = value.number_text();
    // Without a point or exponent the text is kept digit for digit, so 12345678 is not cut to six
    // digits, while 12345678.0 is rounded.
    if (text.find_first_of(".eE") == std::string::npos) return text == "-0" ? "0" : text;
    return num::format_significant(*number_of(value), shown_digits);
}

} // namespace

std::optional<Placeholder> parse_placeholder(std::string_view after_brace) {
    const std::size_t colon = after_brace.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view word = after_brace.substr(0, colon);
    const KindWord* kind = nullptr;
    for (const KindWord& k : kind_words)
        if (k.word == word) kind = &k;
    if (kind == nullptr) return std::nullopt;
    const std::size_t close = after_brace.find('}', colon + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view name = after_brace.substr(colon + 1, close - colon - 1);
    if (!is_name(name)) return std::nullopt;
    // The name is a view into the argument and lives only as long as that text. For "out:Z} ohm"
    // the colon is at 3 and the brace at 5, so the name is "Z" and the length 6.
    return Placeholder{kind->kind, name, close + 1};
}

std::optional<std::string> fill_template(std::string_view text, const json::Value& result) {
    const json::Value* inputs = entry_map(result, "inputs");
    const json::Value* outputs = entry_map(result, "outputs");
    std::string out;
    out.reserve(text.size());
    // Once false it stays false; the scan still runs to the end, but its text is dropped.
    bool complete = true;
    std::size_t at = 0;
    while (true) {
        const std::size_t brace = text.find('{', at);
        if (brace == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, brace - at));
        auto placeholder = parse_placeholder(text.substr(brace + 1));
        if (!placeholder) {
            // Only the brace is copied and the scan resumes right behind it, so in "{{out:Z}" the
            // second brace still opens a placeholder.
            out.push_back('{');
            at = brace + 1;
            continue;
        }
        // The 1 is the "{" that length leaves out. Moving on before the lookups matters: the
        // continues below would otherwise meet the same brace forever.
        at = brace + 1 + placeholder->length;

        const json::Value* entry = nullptr;
        switch (placeholder->kind) {
        case PlaceholderKind::In: entry = find_entry(inputs, placeholder->name); break;
        case PlaceholderKind::Out: entry = find_entry(outputs, placeholder->name); break;
        case PlaceholderKind::Val:
        case PlaceholderKind::Unit:
            entry = find_entry(outputs, placeholder->name);
            if (entry == nullptr) entry = find_entry(inputs, placeholder->name);
            break;
        }
        if (entry == nullptr || !entry->is_object()) {
            complete = false;
            continue;
        }
        const std::string unit = unit_text(*entry);
        if (placeholder->kind == PlaceholderKind::Unit) {
            // A missing unit fails only a {unit:...} placeholder; the other kinds then show the
            // bare value.
            if (unit.empty()) complete = false;
            out += unit;
            continue;
        }
        const json::Value* value = entry->find("value");
        std::optional<std::string> shown = value ? value_text(*value) : std::nullopt;
        if (!shown) {
            complete = false;
            continue;
        }
        out += *shown;
        if (!unit.empty()) {
            out.push_back(' ');
            out += unit;
        }
    }
    if (!complete) return std::nullopt;
    return out;
}

std::optional<std::string> value_text(const json::Value& value) {
    switch (value.kind()) {
    case json::Kind::Null: return std::nullopt;
    case json::Kind::Bool: return value.as_bool() ? "yes" : "no";
    case json::Kind::Number: return number_text(value);
    case json::Kind::String: return value.as_string();
    case json::Kind::Array: {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto element = value_text(value.at(i));
            // One element without text voids the whole list, at any depth; an empty list gives
            // "[]".
            if (!element) return std::nullopt;
            if (i > 0) out += ", ";
            out += *element;
        }
        return out + "]";
    }
    case json::Kind::Object: {
        // Tested before the general listing. A pair whose part is not a number therefore gives
        // none instead of falling back to {re: ..., im: ...}.
        if (is_complex(value)) return complex_text(value);
        std::string out = "{";
        bool first = true;
        for (const auto& [key, member] : value.members()) {
            auto shown = value_text(member);
            if (!shown) return std::nullopt;
            if (!first) out += ", ";
            first = false;
            out += key;
            out += ": ";
            out += *shown;
        }
        return out + "}";
    }
    }
    return std::nullopt;
}

std::optional<double> number_of(const json::Value& value) {
    if (!value.is_number()) return std::nullopt;
    // Unreadable digits become NaN rather than none, so callers that test only for none, such as
    // complex_text, go on to format it.
    return py::parse_float(value.number_text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

const json::Value& imaginary_part(const json::Value& complex) { return complex["im"]; }

} // namespace explain
