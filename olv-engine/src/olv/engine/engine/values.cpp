// Reading the numbers of request values: a number followed by a unit
// ("0.6 m", ".5m", "1e" meaning 1 with the unit "e") and plain numbers
// ("1/4", "1 000", true).

#include "olv/engine/engine.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/parse_number.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <unicode/uchar.h>

#include <charconv>

namespace engine {

namespace {

using strings::equals_ignoring_ascii_case;

// Whether the text is exactly a decimal number of the strict form.
bool is_decimal_text(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::string_view rest = text.substr(at);
    if (equals_ignoring_ascii_case(rest, "inf") || equals_ignoring_ascii_case(rest, "infinity") ||
        equals_ignoring_ascii_case(rest, "nan"))
        return true;

    std::size_t digits = 0;
    while (at < text.size() && strings::is_ascii_digit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && strings::is_ascii_digit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        std::size_t exponent_digits = 0;
        while (at < text.size() && strings::is_ascii_digit(text[at])) ++at, ++exponent_digits;
        if (exponent_digits == 0) return false;
    }
    return at == text.size();
}

// Whether the character at `at` is white space; `at` moves past it. ASCII,
// nearly every character of a request, is told without decoding.
bool white_space_at(std::string_view text, std::size_t& at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
        ++at;
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    }
    return strings::is_white_space(strings::decode_at(text, at));
}

// Byte offset of the first character at or after `at` that is not white
// space.
std::size_t skip_white_space(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        std::size_t next = at;
        if (!white_space_at(text, next)) break;
        at = next;
    }
    return at;
}

std::string without_white_space(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!strings::is_white_space(strings::decode_at(text, at))) out.append(text.substr(start, at - start));
    }
    return out;
}

// A letter, for the plain-number check: an ASCII letter, or an alphabetic
// character from U+00AA on.
bool is_letter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return c >= 0xAA && u_isUAlphabetic(static_cast<UChar32>(c));
}

bool has_letter_other_than_e(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = strings::decode_at(text, at);
        if (c != 'e' && c != 'E' && is_letter(c)) return true;
    }
    return false;
}

} // namespace

std::optional<double> parse_decimal(std::string_view text) {
    if (!is_decimal_text(text)) return std::nullopt;
    // The strict grammar above is a subset of what the float() reader takes,
    // and that reader rounds correctly and saturates as we need. A number in
    // the double range is read here directly, as that reader would read it
    // (an unsigned text through from_chars, then the sign); the words and
    // numbers beyond the range go to the reader itself.
    const bool signed_text = text.front() == '-' || text.front() == '+';
    const std::string_view digits = signed_text ? text.substr(1) : text;
    if (!strings::is_ascii_digit(digits.front()) && digits.front() != '.') return py::parse_float(text);
    if (const std::optional<double> short_value = num::short_decimal(digits))
        return text.front() == '-' ? -*short_value : *short_value;
    double value = 0.0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, std::chars_format::general);
    if (error == std::errc() && end == last) return text.front() == '-' ? -value : value;
    return py::parse_float(text);
}

std::optional<std::pair<double, std::string>> split_value_unit(const InputValue& value, std::string_view default_unit) {
    if (value.is<InputValue::Int>())
        return std::pair{static_cast<double>(value.as<InputValue::Int>().value), std::string(default_unit)};
    if (value.is<InputValue::Float>()) return std::pair{value.as<InputValue::Float>().value, std::string(default_unit)};
    if (!value.is<InputValue::Str>()) return std::nullopt;

    const std::string_view text = value.as<InputValue::Str>().value;
    const std::size_t start = skip_white_space(text, 0);
    std::size_t at = start;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;

    // The mantissa: digits with an optional point and more digits, or a point
    // that a digit follows.
    if (at < text.size() && strings::is_ascii_digit(text[at])) {
        while (at < text.size() && strings::is_ascii_digit(text[at])) ++at;
        if (at < text.size() && text[at] == '.') {
            ++at;
            while (at < text.size() && strings::is_ascii_digit(text[at])) ++at;
        }
    } else if (at + 1 < text.size() && text[at] == '.' && strings::is_ascii_digit(text[at + 1])) {
        ++at;
        while (at < text.size() && strings::is_ascii_digit(text[at])) ++at;
    } else {
        return std::nullopt;
    }

    // An exponent only with at least one digit; otherwise the "e" starts the
    // unit ("3 em", "1e").
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && strings::is_ascii_digit(text[exponent])) {
            while (exponent < text.size() && strings::is_ascii_digit(text[exponent])) ++exponent;
            at = exponent;
        }
    }

    const std::optional<double> number = parse_decimal(text.substr(start, at - start));
    if (!number) return std::nullopt;
    const std::string_view unit = strings::trim(text.substr(at));
    return std::pair{*number, std::string(unit.empty() ? default_unit : unit)};
}

std::optional<double> plain_number(const InputValue& value) {
    if (value.is<InputValue::Int>()) return static_cast<double>(value.as<InputValue::Int>().value);
    if (value.is<InputValue::Float>()) return value.as<InputValue::Float>().value;
    if (value.is<InputValue::Json>()) {
        const json::Value& json = value.as<InputValue::Json>().value;
        if (json.is_bool()) return json.as_bool() ? 1.0 : 0.0;
        return std::nullopt;
    }

    const std::string text = without_white_space(value.as<InputValue::Str>().value);
    if (const std::size_t slash = text.find('/'); slash != std::string::npos) {
        const std::optional<double> numerator = parse_decimal(std::string_view(text).substr(0, slash));
        const std::optional<double> denominator = parse_decimal(std::string_view(text).substr(slash + 1));
        if (!numerator || !denominator || *denominator == 0.0) return std::nullopt;
        return *numerator / *denominator;
    }
    if (text.empty() || has_letter_other_than_e(text)) return std::nullopt;
    return parse_decimal(text);
}

} // namespace engine
