// The two texts of every runtime value, as Python shows them: str() and
// repr(), with the text routines they rest on.
#pragma once

#include "olv/runtime/py/value.hpp"

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace py {

// str(): a Str's own text, a Fraction as "n" or "n/d", every other kind as
// its repr.
std::string str_text(const Value& v);
// repr(): what containers show for their elements.
std::string repr_text(const Value& v);

// One part of a complex number: the repr without a final ".0" ("2", "-0",
// "2.5", "1e+16", "nan", "inf").
std::string complex_part_text(double x);

// A text in quotes with Python's escapes (double quotes when the text holds
// a single quote and no double quote).
std::string repr_str(std::string_view text);

// The refusal of a decimal conversion of an integer with too many digits.
struct DigitLimitExceeded {
    std::string message;
};
inline constexpr std::size_t max_str_digits = 4300;
// Whether |z| has more than max_str_digits decimal digits; decided from the
// bit length where that is certain, by counting the digits otherwise.
bool exceeds_str_digits(const mpz_class& z);
// The decimal text of an integer, refused beyond max_str_digits digits.
std::expected<std::string, DigitLimitExceeded> bigint_text(const mpz_class& z);

// The repr of a compiled pattern and of a match, from what they keep: the
// pattern text, and the span of the whole match in characters with the
// matched text.
std::string regex_repr(std::string_view pattern);
std::string match_repr(std::size_t start, std::size_t end, std::string_view matched);

} // namespace py
