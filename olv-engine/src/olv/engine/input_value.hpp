// Raw input values of an engine request: what a request gives for one input
// before the engine reads a unit from it or coercion checks it against the
// input's declared type.
//
// They live below both the engine and input coercion, so that coercion can
// read them without depending on the engine.
#pragma once

#include "olv/engine/json.hpp"

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// One input value of a request. The alternatives keep this order.
struct InputValue {
    // A JSON null, boolean, array or object, unchanged.
    struct Json {
        json::Value value;
        bool operator==(const Json&) const = default;
    };
    // A text: usually a number and a unit ("0.6 m") or a word.
    struct Str {
        std::string value;
        bool operator==(const Str&) const = default;
    };
    struct Int {
        std::int64_t value;
        bool operator==(const Int&) const = default;
    };
    // Possibly not finite.
    struct Float {
        double value;
        // The number's text as sent when it is beyond the range of doubles
        // (1e999, whose value is NaN), so that a message can show it; empty
        // otherwise.
        std::string sent = {};
        // Compares bit for bit, so that a NaN equals itself and 0.0 differs
        // from -0.0: two values are equal when they show the same.
        bool operator==(const Float& other) const;
    };
    using Variant = std::variant<Json, Str, Int, Float>;

    Variant value;

    template <class T>
    requires(std::same_as<std::remove_cvref_t<T>, Json> || std::same_as<std::remove_cvref_t<T>, Str> ||
             std::same_as<std::remove_cvref_t<T>, Int> || std::same_as<std::remove_cvref_t<T>, Float>)
        InputValue(T&& alternative)
        : value(std::forward<T>(alternative)) {}

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& as() const {
        return std::get<T>(value);
    }
    bool operator==(const InputValue&) const = default;
};

// The value a request's JSON gives: a number whose text is a signed 64-bit
// integer (optional "-", digits only) is an Int; any other number a Float,
// NaN with its text kept when its text does not read as a finite double
// (1e400); a string a Str; null, booleans, arrays and objects stay JSON.
InputValue input_value_from_json(const json::Value& value);

// The value as messages show it: a Str quoted as Python's repr ('0.6 m'), an
// Int as its digits, a Float as Python's repr (2.5, nan, inf) or, beyond the
// range of doubles, as sent (1e999), a JSON value as a Python literal (None,
// True, [1, 2], {'a': 1}). A long value is cut after its first
// `shown_characters` characters and ends in "…", so that a message stays
// readable whatever was sent.
inline constexpr std::size_t shown_characters = 60;
std::string input_value_text(const InputValue& value);

// Whether the value is a Float sent beyond the range of doubles with a minus
// sign (-1e999).
bool sent_negative(const InputValue& value);

} // namespace engine
