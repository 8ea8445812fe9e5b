#include "olv/runtime/py/parse_number.hpp"

#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace py {

namespace {

using strings::equals_ignoring_ascii_case;
using strings::is_ascii_digit;

// Removes the underscores that stand between two digits; nothing when any
// other underscore is present.
std::optional<std::string> strip_digit_underscores(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '_') {
            out.push_back(text[i]);
            continue;
        }
        if (i == 0 || i + 1 == text.size() || !is_ascii_digit(text[i - 1]) || !is_ascii_digit(text[i + 1]))
            return std::nullopt;
    }
    return out;
}

// Whether a decimal text that the standard reader found out of range lies
// above the double range (as opposed to below it): its first significant
// digit stands at a positive power of ten.
bool is_above_range(std::string_view text) {
    std::size_t e_at = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, e_at);
    long exponent = 0;
    if (e_at != std::string_view::npos) {
        std::string_view e = text.substr(e_at + 1);
        bool negative = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) e.remove_prefix(1);
        // Any exponent beyond the cap is decisive on its own: the leading
        // digits of a text of any size that fits in memory shift the
        // decimal point by far less, and the cap keeps the sum below
        // from overflowing.
        constexpr long cap = 1L << 60;
        long value = 0;
        auto [ptr, ec] = std::from_chars(e.data(), e.data() + e.size(), value);
        if (ec == std::errc::result_out_of_range || value > cap) value = cap;
        (void)ptr;
        exponent = negative ? -value : value;
    }
    std::size_t point = mantissa.find('.');
    std::size_t int_len = point == std::string_view::npos ? mantissa.size() : point;
    std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    // Decimal exponent of the first significant digit.
    long lead = first < int_len ? static_cast<long>(int_len - first - 1) : -static_cast<long>(first - int_len);
    return lead + exponent > 0;
}

} // namespace

std::optional<double> parse_float(std::string_view text) {
    std::string_view t = strings::trim(text);
    if (t.empty()) return std::nullopt;
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (equals_ignoring_ascii_case(t, "inf") || equals_ignoring_ascii_case(t, "infinity")) return negative ? -inf : inf;
    if (equals_ignoring_ascii_case(t, "nan")) return std::numeric_limits<double>::quiet_NaN();

    auto plain = strip_digit_underscores(t);
    if (!plain || plain->empty()) return std::nullopt;
    bool has_digit = false;
    for (char c : *plain) {
        if (is_ascii_digit(c)) {
            has_digit = true;
            continue;
        }
        if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return std::nullopt;
    }
    char first = plain->front();
    if (!has_digit || first == 'e' || first == 'E' || first == '+' || first == '-') return std::nullopt;

    const char* begin = plain->data();
    const char* end = begin + plain->size();
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ptr != end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) value = is_above_range(*plain) ? inf : 0.0;
    else if (ec != std::errc()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<IntText> parse_int_text(std::string_view text) {
    std::string_view t = strings::trim(text);
    IntText out;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        out.negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    for (char c : t)
        if (!is_ascii_digit(c) && c != '_') return std::nullopt;
    auto digits = strip_digit_underscores(t);
    if (!digits) return std::nullopt;
    out.digits = std::move(*digits);
    return out;
}

} // namespace py
