/*
 * Converts JSON values into the engine's input values, and input values into the literal text
 * shown in messages. Numbers and strings get kinds of their own; other JSON stays wrapped and is
 * written by coerce::json_literal.
 */
#include "input_value.hpp"

#include "coerce.hpp"
#include "num.hpp"
#include "py/text.hpp"

#include <bit>
#include <cmath>
#include <limits>

namespace engine {

// Comparing bits makes a NaN equal to itself and keeps 0.0 apart from -0.0.
bool InputValue::Float::operator==(const Float& other) const {
    return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(other.value);
}

InputValue input_value_from_json(const json::Value& value) {
    switch (value.kind()) {
    case json::Kind::Number: {
        // The integer reading comes first so that large whole numbers are not rounded through a
        // double.
        if (auto n = value.as_int64()) return InputValue::Int{*n};
        const double x = value.as_double();
        // Infinities become the same quiet NaN, which number_entry later refuses as not finite.
        return InputValue::Float{std::isfinite(x) ? x : std::numeric_limits<double>::quiet_NaN()};
    }
    case json::Kind::String:
        return InputValue::Str{value.as_string()};
    default:
        return InputValue::Json{value};
    }
}

std::string input_value_text(const InputValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<T, InputValue::Json>)
                return coerce::json_literal(v.value);
            else if constexpr (std::same_as<T, InputValue::Str>)
                return py::repr_str(v.value);
            else if constexpr (std::same_as<T, InputValue::Int>)
                return std::to_string(v.value);
            else
                return num::float_repr(v.value);
        },
        value.value);
}

} // namespace engine
