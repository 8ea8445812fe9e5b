// Texts of doubles for people: the shortest text that reads back to the same
// double (Python's repr), and a count of significant digits (Python's "g").
// Digits come from the standard library's correctly rounded conversions;
// every layout is written here, so every platform prints the same text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace num {

// The decimal digits of a finite |x|: d1 d2 ... dn with d1 at 10^exponent.
// For zero the digits are all "0" and the exponent is 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Fewest digits that read back to |x|, no trailing zeros (x finite, not 0).
DecimalDigits shortest_digits(double x);
// The same digits written to `digits` (room for 17 is enough); returns their
// count and sets `exponent`. Every answer prints its numbers this way.
int shortest_digits(double x, char* digits, int& exponent);
// |x| rounded to `count` significant digits (count >= 1), ties to even on
// the exact binary value. Counts beyond the exact expansion of a double only
// add zeros, so any count is honoured.
DecimalDigits significant_digits(double x, std::size_t count);

// Appends Python's exponent suffix: "e", a sign, at least two digits
// ("e+16", "e-05", "e+308").
void append_exponent(std::string& out, int e);

// Python's repr of a double: "nan", "inf", "-0.0", "0.1", "1e+16", "1e-05".
std::string float_repr(double x);

// Python's format(x, ".{count}g"): count significant digits (0 counts as 1),
// trailing zeros removed, exponent form when the exponent is below -4 or at
// least the count.
std::string format_significant(double x, std::size_t count);

// The double nearest a short decimal text, taken without the general reader:
// an optional "-", digits with at most one point among them (at least one
// digit), and an optional exponent. Only when the digits, point dropped, form
// an integer of at most 2^53 and the power of ten it is scaled by is exact in
// a double (10^-22 to 10^22): one multiplication or division then rounds
// correctly, so the value is what std::from_chars gives. Nothing for any
// other text, which the caller reads with from_chars.
std::optional<double> short_decimal(std::string_view text);

} // namespace num
