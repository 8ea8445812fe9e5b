/*
 * Converts between UTF-8 and code points, and between byte offsets and character positions. The
 * counting functions look only at lead bytes and rely on well-formed text; valid_sequence_at is
 * the strict check, and is_valid applies it across a whole string.
 */
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

namespace unicode {

// The lead byte carries the top bits and the others six bits apiece: U+00E9 gives C3 (C0 | 3) and
// A9 (80 | 29).
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string to_utf8(char32_t c) {
    std::string out;
    append_utf8(out, c);
    return out;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t at = 0; at < s.size();) out.push_back(strings::decode_at(s, at));
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) append_utf8(out, c);
    return out;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so nothing is decoded.
std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// An index past the end gives s.size(). In "aéb", index 2 steps over 1 + 2 bytes and gives 3.
std::size_t byte_offset(std::string_view s, std::size_t index) {
    std::size_t at = 0;
    while (index > 0 && at < s.size()) {
        at += sequence_length(static_cast<unsigned char>(s[at]));
        --index;
    }
    return at < s.size() ? at : s.size();
}

// The reverse of byte_offset; the offset should lie at the start of a character.
std::size_t char_index(std::string_view s, std::size_t byte_offset) { return length(s.substr(0, byte_offset)); }

// Returns the sequence's length, or 0 if it is malformed, when code may hold a partial value. at
// must be less than s.size().
std::size_t valid_sequence_at(std::string_view s, std::size_t at, char32_t& code) {
    unsigned char lead = static_cast<unsigned char>(s[at]);
    std::size_t n;
    char32_t min;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        n = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else return 0;
    // Must come before the loop, which reads n - 1 bytes after the lead.
    if (s.size() - at < n) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[at + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        code = (code << 6) | (cc & 0x3F);
    }
    // min refuses overlong forms: C0 80 decodes to 0, below 0x80. Surrogates are refused too: ED
    // A0 80 decodes to 0xD800.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

bool is_valid(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // ASCII bytes are valid by themselves and skip the full check.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t code;
        std::size_t n = valid_sequence_at(s, i, code);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

} // namespace unicode
