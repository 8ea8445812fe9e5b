// The small text routines every layer needs, written once: UTF-8 decoding,
// white space as Python's str methods see it, trimming, ASCII digits and case,
// joining and removing a character. Texts are UTF-8; views returned point into
// the argument.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace strings {

// Decodes the scalar value at byte offset `at` and advances `at` past it. A
// stray or truncated sequence yields its lead byte and advances one byte, so
// a walk always ends.
char32_t decode_at(std::string_view s, std::size_t& at);

// One of the 25 code points with the White_Space property: what Python's
// str.strip() and str.split() remove. ASCII, the common case, is told inline.
bool is_white_space_beyond_ascii(char32_t c);
inline bool is_white_space(char32_t c) {
    if (c < 0x80) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    return is_white_space_beyond_ascii(c);
}

constexpr bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The text without white space at its start, at its end, at both ends.
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
std::string_view trim(std::string_view text);

// The parts with `separator` between each two.
std::string join(std::span<const std::string> parts, std::string_view separator);

// Whether two texts are equal once ASCII letters are folded to one case;
// other bytes compare as they are.
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

// The text with every byte `removed` left out (an ASCII character, so no
// multi-byte sequence is cut).
std::string without(std::string_view text, char removed);

} // namespace strings
