#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <iterator>

namespace strings {

namespace {

// The White_Space property of the Unicode character database, as a table so
// that trimming and splitting never depend on the platform's idea of space.
constexpr char32_t white_space_table[] = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
    0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

char32_t decode_at(std::string_view s, std::size_t& at) {
    const unsigned char lead = static_cast<unsigned char>(s[at]);
    std::size_t n = sequence_length(lead);
    if (at + n > s.size()) n = 1;
    char32_t c;
    switch (n) {
    case 1: c = lead; break;
    case 2: c = lead & 0x1F; break;
    case 3: c = lead & 0x0F; break;
    default: c = lead & 0x07; break;
    }
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    at += n;
    return c;
}

bool is_white_space_beyond_ascii(char32_t c) {
    if (c > 0x3000) return false;
    return std::find(std::begin(white_space_table), std::end(white_space_table), c) != std::end(white_space_table);
}

std::string_view trim_start(std::string_view text) {
    std::size_t begin = 0;
    // An ASCII byte at a character's start is that character: no decoding.
    while (begin < text.size() && static_cast<unsigned char>(text[begin]) < 0x80) {
        if (!is_white_space(static_cast<char32_t>(text[begin]))) return text.substr(begin);
        ++begin;
    }
    while (begin < text.size()) {
        std::size_t at = begin;
        if (!is_white_space(decode_at(text, at))) break;
        begin = at;
    }
    return text.substr(begin);
}

std::string_view trim_end(std::string_view text) {
    // An ASCII text, the common case, is trimmed from its end.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::size_t end = text.size();
        while (end > 0 && is_white_space(static_cast<char32_t>(text[end - 1]))) --end;
        return text.substr(0, end);
    }
    // Otherwise forward, so that bytes which are not well-formed UTF-8 are
    // read the way every other walk over the text reads them.
    std::size_t keep = 0; // byte end of the last character that stays
    for (std::size_t at = 0; at < text.size();) {
        if (!is_white_space(decode_at(text, at))) keep = at;
    }
    return text.substr(0, keep);
}

std::string_view trim(std::string_view text) { return trim_end(trim_start(text)); }

std::string join(std::span<const std::string> parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

std::string without(std::string_view text, char removed) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != removed) out.push_back(ch);
    return out;
}

} // namespace strings
