// Reading number texts by Python's int() and float() rules, restricted to
// ASCII digits. The runtime's int() and float() and the engine's input
// coercion read numbers with these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace py {

// float(text): white space trimmed, an optional ASCII sign, then "inf",
// "infinity" or "nan" in any case, or a decimal number with optional point
// and exponent, "_" allowed only between two digits. Correctly rounded;
// beyond the double range it gives an infinity, below it a signed zero.
// Nothing when the text does not read; callers word their own message.
std::optional<double> parse_float(std::string_view text);

// The parts of an int() text in base 10: white space trimmed, an optional
// sign, then ASCII digits with single "_" between them. The digits come
// back without the underscores.
struct IntText {
    bool negative = false;
    std::string digits;
};
std::optional<IntText> parse_int_text(std::string_view text);

} // namespace py
