// Number reading: float() texts, the strict request numbers and a number
// with a unit. Every decimal text that reads must give the correctly rounded
// value, saturated to an infinity or a zero, which the C library's reader
// gives for the same digits.
#include "olv/engine/engine.hpp"
#include "fuzz.hpp"
#include "olv/runtime/py/parse_number.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

bool same_double(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// The value the C library reads from a plain decimal text: digits, at most
// one point, an optional exponent, an optional leading sign; none for any
// other text (words, hexadecimal, underscores), which the readers may take
// by rules of their own.
std::optional<double> reference(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        std::size_t exponent_digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at, ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, c_locale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text_of(data, size);
    const auto want = reference(text);

    const auto read = py::parse_float(text);
    if (want) {
        fuzz::check(read.has_value(), "float() reads a plain decimal");
        fuzz::check(same_double(*read, *want), "float() gives the correctly rounded value");
    }
    const auto strict = engine::parse_decimal(text);
    if (want) {
        fuzz::check(strict.has_value(), "the strict reader reads a plain decimal");
        fuzz::check(same_double(*strict, *want), "the strict reader gives the correctly rounded value");
    }

    const engine::InputValue value{engine::InputValue::Str{std::string(text)}};
    if (const auto split = engine::split_value_unit(value, "m")) {
        fuzz::check(!std::isnan(split->first), "a number read before a unit is not NaN");
        if (want)
            fuzz::check(same_double(split->first, *want) && split->second == "m",
                        "a bare decimal reads whole, with the default unit");
    }
    (void)engine::plain_number(value);
    (void)py::parse_int_text(text);
    return 0;
}
