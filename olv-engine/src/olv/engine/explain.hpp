// Explanation templates: prose about one solved request, with the request's
// numbers and units filled in at placeholders such as {out:Z} or {in:HOG}.
//
// A template is filled from a result object, a JSON object whose members
// "inputs" and "outputs" each map a symbol to an entry {"value": ...,
// "unit": ...}. A template that cannot be filled completely is not used at
// all: the caller then tries another template or shows no explanation.
#pragma once

#include "olv/engine/json.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace explain {

// What a placeholder writes and where it looks its name up:
//   In   - the input's value and unit;
//   Out  - the output's value and unit;
//   Val  - the value and unit of the output, or of the input when no output
//          has the name;
//   Unit - the unit alone, found the same way as Val.
enum class PlaceholderKind { In, Out, Val, Unit };

struct Placeholder {
    PlaceholderKind kind;
    std::string_view name;
    // Bytes of kind, ":", name and "}": the text after the "{" that the
    // placeholder takes.
    std::size_t length;
};

// Reads a placeholder from the text right after a "{": a kind ("in", "out",
// "val" or "unit"), ":", a name (an ASCII letter or "_", then ASCII letters,
// digits and "_") and "}". Anything else gives none: the "{" is then
// ordinary text.
std::optional<Placeholder> parse_placeholder(std::string_view after_brace);

// The template with every placeholder filled from `result`, or none when any
// placeholder names no entry, an entry without a showable value, or (for
// {unit:...}) an entry without a unit. A unit "1" counts as no unit. A
// template without placeholders comes back unchanged.
std::optional<std::string> fill_template(std::string_view text, const json::Value& result);

// A JSON value as explanations show it: integers as written ("-0" as 0),
// other numbers with 6 significant digits, true/false as yes/no, strings as
// they are, {"re": 1, "im": -2} as "1 - 2i", lists as [a, b], other objects
// as {key: value, ...}. None for null, and for a list or object holding a
// value that has no text.
std::optional<std::string> value_text(const json::Value& value);

// The number's decimal text read as a double (NaN when it does not read);
// none for any other JSON kind.
std::optional<double> number_of(const json::Value& value);

// The "im" member of a complex number {"re": ..., "im": ...}. Precondition:
// the object has that member.
const json::Value& imaginary_part(const json::Value& complex);

} // namespace explain
