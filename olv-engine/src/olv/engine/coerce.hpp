// Coerced inputs of a capability: what the engine hands a procedure for each
// of its typed inputs, and the coercion that checks a raw request value
// against the input's declared type and makes the `Arg`.
//
// The accepted forms are generous (texts such as "1, 2; 3", "[[1, 2], [3, 4]]"
// or "A-B 4, B-C 2", JSON arrays, numbers written as texts), and every refusal
// names the input and shows what was given as a Python literal. Numbers inside
// vectors, matrices and edge weights carry no unit. Everything here is a pure
// function of its arguments.
#pragma once

#include "olv/engine/input_value.hpp"
#include "olv/engine/json.hpp"

#include <concepts>
#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The package records include this header (through the procedure arguments),
// so the input declaration is only named here.
namespace pack {
struct InputSpec;
}

namespace coerce {

// One edge of a graph input. `u` and `v` are non-empty and carry no white
// space at either end.
struct Edge {
    std::string u;
    std::string v;
    std::optional<double> weight;
    bool operator==(const Edge&) const = default;
};

// One coerced input. The alternatives keep this order (tags 0 to 6). Every
// double of a Vector, a Matrix or an edge weight is finite; a Matrix has at
// least one row and rows of one non-zero length; in one Edges value either
// every edge has a weight or none has.
struct Arg {
    struct Number {
        double value; // SI units
        bool operator==(const Number&) const = default;
    };
    struct Integer {
        std::int64_t value;
        bool operator==(const Integer&) const = default;
    };
    struct Text {
        std::string value;
        bool operator==(const Text&) const = default;
    };
    struct Boolean {
        bool value;
        bool operator==(const Boolean&) const = default;
    };
    struct Vector {
        std::vector<double> values;
        bool operator==(const Vector&) const = default;
    };
    struct Matrix {
        std::vector<std::vector<double>> rows;
        bool operator==(const Matrix&) const = default;
    };
    struct Edges {
        std::vector<Edge> edges;
        bool operator==(const Edges&) const = default;
    };
    using Variant = std::variant<Number, Integer, Text, Boolean, Vector, Matrix, Edges>;

    Variant value;

    template <class T>
    requires(std::same_as<std::remove_cvref_t<T>, Number> || std::same_as<std::remove_cvref_t<T>, Integer> ||
             std::same_as<std::remove_cvref_t<T>, Text> || std::same_as<std::remove_cvref_t<T>, Boolean> ||
             std::same_as<std::remove_cvref_t<T>, Vector> || std::same_as<std::remove_cvref_t<T>, Matrix> ||
             std::same_as<std::remove_cvref_t<T>, Edges>) Arg(T&& alternative)
        : value(std::forward<T>(alternative)) {}

    std::size_t tag() const { return value.index(); }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& as() const {
        return std::get<T>(value);
    }
    bool operator==(const Arg&) const = default;
};

// A refusal of a raw value. A message is a complete clause that starts with
// the input's name and has no final full stop ("x: must be at least 1, got
// 0"). No message means the value does not have the shape of the type at all
// (a number given for a vector); the caller words that refusal itself.
struct CoerceError {
    std::optional<std::string> message;
    bool operator==(const CoerceError&) const = default;
};

// Checks `raw` against the declared type of `spec` ("text", "choice",
// "boolean", "integer", "vector", "matrix" or "edges", compared exactly) and
// turns it into an `Arg`. Number inputs are the engine's own business: the
// type "number" is refused here like any unknown type.
std::expected<Arg, CoerceError> coerce_input(const pack::InputSpec& spec, const engine::InputValue& raw);

// A JSON value written as a Python literal: None, True, False, integers as
// their digits ("-0" as 0), other numbers as Python's repr of their double
// ("nan" beyond the double range), strings quoted by repr, [1, 'a'] and
// {'a': True} in the value's order.
std::string json_literal(const json::Value& value);

// The plain text of a raw value, for choices, booleans and node names: a Str
// as it is, an Int as its digits, a Float as its repr, a JSON value as its
// Python literal.
std::string value_text(const engine::InputValue& raw);

// The items of a raw value: the elements of a JSON array, each read as a
// request reads an input value; the keys of a JSON object, as Strs; none for
// a Str, an Int, a Float, null or a boolean.
std::optional<std::vector<engine::InputValue>> list_items(const engine::InputValue& raw);

// One number of a vector, matrix or edge weight: a finite double, or the
// message that refuses it. A Str may use "−" (U+2212) for "-" and "," between
// digit groups.
std::expected<double, std::string> number_entry(std::string_view name, const engine::InputValue& raw);

// The entries of a text: trimmed, one pair of enclosing brackets removed,
// then cut at white space, "," and ";" with empty pieces dropped ("1, 2; 3",
// "[1 2 3]" and "1,,2 3" all give three Strs).
std::vector<engine::InputValue> split_entries(std::string_view text);

// Whether the trimmed text is an optional sign ("+", "-" or "−"), an ASCII
// digit, then only ASCII digits, "," and "_" ("1,000", "1_000_000", "−3").
bool is_integer_text(std::string_view text);

// The rows of a bracketed matrix text whose outer brackets are already
// removed: a row ends at a "]" followed, after optional white space, by an
// optional "," and, after optional white space, by "["; those characters
// belong to no row. Rows whose trimmed text is empty are dropped.
std::vector<std::string> matrix_rows(std::string_view text);

// The entries of a vector or matrix input as the request gave them, row by
// row (a vector is one row), in the order coercion reads them: entry [i][j]
// holds the number of row i, column j of the coerced Arg. Nothing for a value
// that does not coerce to one.
std::vector<std::vector<engine::InputValue>> given_entries(const pack::InputSpec& spec, const engine::InputValue& raw);

// Items as a message shows them: "['A', 'B', 3]".
std::string show_items(std::span<const engine::InputValue> items);

} // namespace coerce
