// Methods of Str receivers and the text helpers other modules share with them.
//
// Positions, counts and widths count Unicode scalar values. Case mappings are
// the full default mappings (one character to several, special casing, the
// final-sigma rule) of the root locale; white space is the Unicode White_Space
// property, not Python's own set.
#pragma once

#include "olv/runtime/py/value.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace py {

// s.name(args...) for a Str receiver; called by call_method.
PyResult call_str_method(const Value& receiver, std::string_view name, Args args);

// The UTF-8 text of buffer[start, end).
std::string string_from_chars(const std::array<char32_t, 3>& buffer, std::size_t start, std::size_t end);

// The full case mapping of one character: at most three code points.
struct CaseMapping {
    std::array<char32_t, 3> chars{};
    std::size_t count = 0;
};
CaseMapping upper_mapping(char32_t c);

// Whole texts, with context (final sigma) where the mapping needs it.
std::string upper_text(std::string_view text);
std::string lower_text(std::string_view text);
// Words are cut at U+0020 only; each starts with the upper-case mapping of its
// first character, the rest lower-cased.
std::string title_text(std::string_view text);

} // namespace py
