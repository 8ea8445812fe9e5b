// Rewrites a pattern in Python's re syntax into one that PCRE2 (UTF, UCP)
// reads with the same meaning.
//
// Most of the syntax means the same in both. What differs:
// - "$" is the end of the text or the position before a final line feed
//   (PCRE2's "$" follows its own newline rules), and "\Z" is PCRE2's "\z".
// - A "]" right after "[" or "[^" is a literal; a "[" inside a class is a
//   literal (PCRE2 would start a POSIX class).
// - "{" is a repetition only in Python's forms; otherwise it and a later
//   "}" are literals. "{,n}" is written "{0,n}".
// - "\s" and "\S" use Python's white space, which includes U+001C..U+001F.
// - "\v" is the vertical tab, not a class; "\x" takes exactly two hex
//   digits; "\u", "\U" and "\N{name}" give characters; octal escapes and
//   group references follow Python's digit rules.
// - Escapes of ASCII letters that Python does not know (PCRE2's "\h", "\K",
//   "\Q", "\p" ...) are refused as Python refuses them.
#include "olv/runtime/pyre/pyre.hpp"

#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <unicode/uchar.h>

#include <charconv>

namespace pyre {
namespace {

// Python's white space for str patterns (str.isspace), and its complement.
constexpr std::string_view space_ranges =
    "\\x{9}-\\x{d}\\x{1c}-\\x{20}\\x{85}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}"
    "\\x{202f}\\x{205f}\\x{3000}";
constexpr std::string_view non_space_ranges =
    "\\x{0}-\\x{8}\\x{e}-\\x{1b}\\x{21}-\\x{84}\\x{86}-\\x{9f}\\x{a1}-\\x{167f}\\x{1681}-\\x{1fff}"
    "\\x{200b}-\\x{2027}\\x{202a}-\\x{202e}\\x{2030}-\\x{205e}\\x{2060}-\\x{2fff}"
    "\\x{3001}-\\x{10ffff}";

constexpr std::string_view end_of_text = "(?:\\z|(?=\\n\\z))";

py::PyError re_error(std::string_view what) { return py::other_error("re.error: " + std::string(what)); }

bool is_octal(char c) { return c >= '0' && c <= '7'; }
bool is_hex(char c) { return strings::is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

void append_code_point(std::string& out, char32_t c) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint32_t>(c), 16);
    out += "\\x{";
    out.append(buf, res.ptr);
    out += '}';
}

// Length of the UTF-8 sequence at p[i], never past the end.
std::size_t char_length(std::string_view p, std::size_t i) {
    std::size_t n = unicode::sequence_length(static_cast<unsigned char>(p[i]));
    return i + n <= p.size() ? n : p.size() - i;
}

// The characters between "{" and "}" of a Python repetition: "n", "n,",
// "n,m" or ",m" with non-empty runs of ASCII digits.
bool is_repetition_body(std::string_view body) {
    std::size_t comma = body.find(',');
    auto digits = [](std::string_view s) {
        if (s.empty()) return false;
        for (char c : s)
            if (!strings::is_ascii_digit(c)) return false;
        return true;
    };
    if (comma == std::string_view::npos) return digits(body);
    std::string_view lo = body.substr(0, comma), hi = body.substr(comma + 1);
    if (lo.empty()) return digits(hi);
    return digits(lo) && (hi.empty() || digits(hi));
}

// Reads the escape that starts with the backslash at p[i] (with a character
// after it) and writes its PCRE2 form. Returns the index after the escape.
py::Expected<std::size_t> translate_escape(std::string_view p, std::size_t i, bool in_class, std::string& out) {
    const char c = p[i + 1];
    std::size_t next = i + 2;
    auto fixed_hex = [&](std::size_t count) -> py::Expected<std::size_t> {
        std::size_t k = 0;
        while (k < count && next + k < p.size() && is_hex(p[next + k])) ++k;
        std::string_view digits = p.substr(next, k);
        if (k < count)
            return std::unexpected(re_error("incomplete escape \\" + std::string(1, c) + std::string(digits)));
        std::uint32_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (value > 0x10FFFF)
            return std::unexpected(re_error("bad escape \\" + std::string(1, c) + std::string(digits)));
        append_code_point(out, value);
        return next + k;
    };
    auto octal = [&](std::size_t first, std::size_t max_digits) -> py::Expected<std::size_t> {
        std::size_t k = first;
        while (k < p.size() && k - (i + 1) < max_digits && is_octal(p[k])) ++k;
        std::string_view digits = p.substr(i + 1, k - (i + 1));
        std::uint32_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 8);
        if (value > 0377)
            return std::unexpected(
                re_error("octal escape value \\" + std::string(digits) + " outside of range 0-0o377"));
        append_code_point(out, value);
        return k;
    };

    switch (c) {
    case 'Z':
        if (in_class) break;
        out += "\\z";
        return next;
    case 'v': out += "\\x{b}"; return next;
    case 's':
    case 'S':
        if (in_class) {
            out += c == 's' ? space_ranges : non_space_ranges;
        } else {
            out += c == 's' ? "[" : "[^";
            out += space_ranges;
            out += ']';
        }
        return next;
    case 'x': return fixed_hex(2);
    case 'u': return fixed_hex(4);
    case 'U': return fixed_hex(8);
    case 'N': {
        if (next >= p.size() || p[next] != '{') return std::unexpected(re_error("missing {"));
        std::size_t close = p.find('}', next + 1);
        if (close == std::string_view::npos) return std::unexpected(re_error("missing }, unterminated name"));
        std::string name(p.substr(next + 1, close - next - 1));
        if (name.empty()) return std::unexpected(re_error("missing character name"));
        UErrorCode status = U_ZERO_ERROR;
        UChar32 cp = u_charFromName(U_UNICODE_CHAR_NAME, name.c_str(), &status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            cp = u_charFromName(U_CHAR_NAME_ALIAS, name.c_str(), &status);
        }
        if (U_FAILURE(status)) return std::unexpected(re_error("undefined character name '" + name + "'"));
        append_code_point(out, static_cast<char32_t>(cp));
        return close + 1;
    }
    case 'b':
        // A backspace inside a class; a word boundary outside.
        if (in_class) {
            out += "\\x{8}";
            return next;
        }
        out += "\\b";
        return next;
    default: break;
    }

    if (strings::is_ascii_digit(c)) {
        if (in_class) {
            if (!is_octal(c)) return std::unexpected(re_error("bad escape \\" + std::string(1, c)));
            return octal(i + 1, 3);
        }
        if (c == '0') return octal(i + 2, 3);
        // Three octal digits make a character; otherwise one or two digits
        // name a group.
        if (next < p.size() && strings::is_ascii_digit(p[next])) {
            if (is_octal(c) && is_octal(p[next]) && next + 1 < p.size() && is_octal(p[next + 1]))
                return octal(i + 1, 3);
            out += "\\g{";
            out += p.substr(i + 1, 2);
            out += '}';
            return next + 1;
        }
        out += "\\g{";
        out += c;
        out += '}';
        return next;
    }

    if (strings::is_ascii_letter(c)) {
        constexpr std::string_view known_outside = "aAbBdDfnrtwW";
        constexpr std::string_view known_inside = "adDfnrtwW";
        std::string_view known = in_class ? known_inside : known_outside;
        if (known.find(c) == std::string_view::npos)
            return std::unexpected(re_error("bad escape \\" + std::string(1, c)));
    }
    // Known letters and escaped punctuation or other characters mean the same
    // in both syntaxes.
    std::size_t n = char_length(p, i + 1);
    out.append(p.substr(i, 1 + n));
    return i + 1 + n;
}

} // namespace

py::Expected<std::string> translate(std::string_view p) {
    std::string out;
    out.reserve(p.size() + 16);
    bool in_class = false;
    std::size_t i = 0;
    while (i < p.size()) {
        const char c = p[i];
        if (c == '\\') {
            if (i + 1 >= p.size()) return std::unexpected(re_error("bad escape (end of pattern)"));
            i = TRY(translate_escape(p, i, in_class, out));
            continue;
        }
        if (in_class) {
            if (c == '[') {
                out += "\\[";
            } else {
                out += c;
                if (c == ']') in_class = false;
            }
            ++i;
            continue;
        }
        switch (c) {
        case '$':
            out += end_of_text;
            ++i;
            break;
        case '[':
            out += '[';
            ++i;
            in_class = true;
            if (i < p.size() && p[i] == '^') {
                out += '^';
                ++i;
            }
            if (i < p.size() && p[i] == ']') {
                out += "\\]";
                ++i;
            }
            break;
        case '{': {
            std::size_t close = p.find('}', i + 1);
            if (close != std::string_view::npos && is_repetition_body(p.substr(i + 1, close - i - 1))) {
                out += '{';
                if (p[i + 1] == ',') out += '0';
                out.append(p.substr(i + 1, close - i));
                i = close + 1;
            } else {
                out += "\\{";
                ++i;
            }
            break;
        }
        case '}':
            out += "\\}";
            ++i;
            break;
        default:
            out += c;
            ++i;
            break;
        }
    }
    return out;
}

} // namespace pyre
