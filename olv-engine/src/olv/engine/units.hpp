// Units of measure: reads the unit text a user types after a number ("0.6 m",
// "25 °C", "3 kWh") or a quantity kind declares ("J/(mol*K)") into a
// dimension, a factor to SI and an offset, so that a value of the wrong
// dimension is refused and every value reaches a procedure in SI.
//
// The module keeps no state: every function depends on its text only and may
// be called from any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace units {

// An exact rational of two signed 64-bit integers, always reduced and with a
// positive denominator, so that two equal numbers have equal fields. The
// arithmetic is checked: a result whose reduced parts leave the 64-bit range
// gives none instead of wrapping.
struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;

    // num/den reduced, the sign moved to the numerator; none for a zero
    // denominator or when the reduced parts do not fit.
    static std::optional<Rational> make(std::int64_t num, std::int64_t den);

    std::optional<Rational> plus(Rational other) const;
    std::optional<Rational> minus(Rational other) const;
    std::optional<Rational> times(Rational other) const;

    bool is_zero() const { return num == 0; }
    double to_double() const { return static_cast<double>(num) / static_cast<double>(den); }

    friend bool operator==(const Rational&, const Rational&) = default;
};

// Exponents of the eight base dimensions. Angle is a base dimension of its
// own, so "rad/s" and "Hz" are different dimensions.
struct Dim {
    enum Base : std::size_t {
        mass,
        length,
        time,
        current,
        temperature,
        amount,
        luminous_intensity,
        angle,
    };
    static constexpr std::size_t count = 8;

    std::array<Rational, count> exponents{};

    bool is_dimensionless() const;
    friend bool operator==(const Dim&, const Dim&) = default;
};

// The reading of one unit text: a value v in this unit is v * factor + offset
// in SI; for a quantity that is a difference (a temperature difference) the
// offset is left out. Only degrees Celsius and Fahrenheit have a nonzero
// offset.
struct Unit {
    Dim dim;
    double factor = 1.0;
    double offset = 0.0;

    bool is_offset_unit() const { return offset != 0.0; }
};

// Reads a whole unit text. On failure the message is a text for the user:
// "empty or oversized unit", "not a unit: <text>", "unknown unit: <symbol>",
// "unbalanced parenthesis", "an offset unit cannot be raised to a power" or
// "unit out of range: <text>" (a factor that overflows, underflows or
// becomes subnormal). A refusal of what can only be a temperature ("°K",
// "degK", "R") goes on to name the temperature forms that are read. A degree
// Celsius or Fahrenheit multiplied or divided with another unit is a step of
// temperature ("J/(kg*°C)" is "J/(kg*K)", "Btu/(lb*°F)" is per 5/9 K), so
// the product has no offset.
std::expected<Unit, std::string> parse_unit(std::string_view text);

// As parse_unit, remembered for the whole process: every request reads the
// same few unit texts, and the desktop starts a thread per computation, so
// the memory is shared by all threads (safe to call from any of them). It
// keeps a bounded number of texts; beyond that it parses without keeping.
std::expected<Unit, std::string> parse_unit_cached(std::string_view text);

// Reads an exact number: an integer ("-2"), a fraction ("1/2", "3/-6") or a
// decimal ("2.5", ".5", "1."); none when the text is not one or does not fit
// in 64-bit parts.
std::optional<Rational> parse_rational(std::string_view text);

} // namespace units
