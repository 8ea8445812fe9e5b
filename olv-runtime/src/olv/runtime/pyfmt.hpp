// Python's format(value, spec): the format-spec mini-language and
// the integer, double, complex and fraction formatters behind it.
//
// The double formatter never fails: a format spec it does not understand
// falls back to the repr of the double.
#pragma once

#include "olv/runtime/py/value.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pyfmt {

inline constexpr std::uint64_t max_width = 1'048'576;
// The largest precision the digit conversions honour; larger ones are
// treated as this.
inline constexpr std::uint64_t max_precision = 65'535;

// [[fill]align][sign]["z"]["#"]["0"][width][grouping]["." precision][type]
struct FormatSpec {
    char32_t fill = U' ';
    std::optional<char> align; // '<', '>', '=', '^'
    char sign = '-'; // '+', '-', ' '
    bool alternate = false;
    bool zero = false;
    std::uint64_t width = 0;
    std::optional<char> grouping; // ',', '_'
    std::optional<std::uint64_t> precision;
    std::string type; // zero or one character (UTF-8)
};

// Nothing when the format spec is invalid.
std::optional<FormatSpec> parse_spec(std::string_view spec);

// The value formatted by the format spec.
py::PyResult format_value(const py::Value& v, std::string_view spec);

// What the integer formatter gives: a text, an error message (of kind
// Value), or the signal to format the number as a double instead.
struct IntFormat {
    enum class Outcome : std::uint8_t { Text, Error, AsDouble };
    Outcome outcome = Outcome::Text;
    std::string text; // the result or the message
};
IntFormat format_int(const mpz_class& v, std::string_view spec);

std::string format_float(double x, std::string_view spec);
// x rounded to `decimals` places (ties to even on the exact value), "-" kept
// for negative values that round to zero and for -0.0.
std::string format_fixed(double x, std::uint64_t decimals, bool grouping);
// "," between groups of three digits of the leading digit run.
std::string group_thousands(std::string_view number);
// The exact fixed-point text of a fraction for ".{p}f"; nothing when the
// format spec is not of that form.
std::optional<std::string> format_fraction_fixed(const mpq_class& q, std::string_view spec);
std::string pad_align(const FormatSpec& spec, std::string_view sign, std::string_view prefix, std::string_view body,
                      char default_align);

} // namespace pyfmt
