/*
 * Turns a JSON value of a request into an InputValue and that into text for messages. The text
 * kept in `sent` links the functions: input_value_from_json fills it when the double is lost,
 * input_value_text shows it instead of the NaN, and sent_negative takes the sign from it.
 */
#include "olv/engine/input_value.hpp"

#include "olv/engine/coerce.hpp"
#include "olv/engine/shown_text.hpp"
#include "olv/runtime/num.hpp"
#include "olv/runtime/py/text.hpp"

#include <bit>
#include <cmath>
#include <limits>

namespace engine {

bool InputValue::Float::operator==(const Float& other) const {
    return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(other.value) && sent == other.sent;
}

InputValue input_value_from_json(const json::Value& value) {
    switch (value.kind()) {
    case json::Kind::Number: {
        // Tried before the double, which would round a large integer: 9007199254740993 would
        // become 9007199254740992.
        if (auto n = value.as_int64()) return InputValue::Int{*n};
        const double x = value.as_double();
        if (std::isfinite(x)) return InputValue::Float{x};
        return InputValue::Float{std::numeric_limits<double>::quiet_NaN(), value.number_text()};
    }
    case json::Kind::String: return InputValue::Str{value.as_string()};
    default: return InputValue::Json{value};
    }
}

std::string input_value_text(const InputValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::same_as<T, InputValue::Json>)
                return shown_text(coerce::json_literal(v.value), shown_characters);
            else if constexpr (std::same_as<T, InputValue::Str>)
                return py::repr_str(shown_text(v.value, shown_characters));
            else if constexpr (std::same_as<T, InputValue::Int>) return std::to_string(v.value);
            else return v.sent.empty() ? num::float_repr(v.value) : shown_text(v.sent, shown_characters);
        },
        value.value);
}

bool sent_negative(const InputValue& value) {
    // The value itself is NaN in this case and says nothing about the sign, so the text is asked.
    return value.is<InputValue::Float>() && value.as<InputValue::Float>().sent.starts_with('-');
}

} // namespace engine
