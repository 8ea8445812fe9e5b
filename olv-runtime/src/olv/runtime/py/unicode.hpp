// UTF-8 helpers. Runtime texts are valid UTF-8 and count Unicode scalar
// values for positions and lengths; texts compare by their bytes.
#pragma once

#include "olv/runtime/strings.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace unicode {

// Length in bytes of the sequence that starts with this lead byte (1 for a
// stray continuation byte, so a walk always advances).
inline std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The length of the well-formed sequence at byte offset `at` (no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0 when none starts
// there; `code` receives its scalar value. Needs at < s.size().
std::size_t valid_sequence_at(std::string_view s, std::size_t at, char32_t& code);
void append_utf8(std::string& out, char32_t c);
std::string to_utf8(char32_t c);
std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);
std::size_t length(std::string_view s);
// Byte offset of the scalar value with index `index` (s.size() past the end).
std::size_t byte_offset(std::string_view s, std::size_t index);
// Scalar index of a byte offset that starts a sequence.
std::size_t char_index(std::string_view s, std::size_t byte_offset);
// Whether the bytes are well-formed UTF-8 (no surrogates, no overlongs).
bool is_valid(std::string_view s);

} // namespace unicode
