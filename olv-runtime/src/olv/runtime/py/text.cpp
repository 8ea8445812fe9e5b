/*
 * Writes values as text by appending to one string and recursing through containers. repr_text
 * starts with an empty stack of open containers; append_repr pushes a container before printing
 * its elements and pops it afterwards, and a container already on the stack is abbreviated.
 * str_text has its own rules for Str and Fraction and leaves the rest to repr_text. BigInt values
 * go through bigint_text and its digit limit, while Sym, Poly and Mpf values are printed by hooks.
 */
#include "olv/runtime/py/text.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/hooks.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/pyre/pyre.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace py {

namespace {

// The longest value, -9223372036854775808, takes 20 characters, so 24 suffice. to_chars writes no
// terminating zero, hence the end pointer.
std::string int_text(std::int64_t i) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, i);
    return std::string(buf, r.ptr);
}

// Applies no digit limit, so the parts of a Fraction are written in full; bigint_text checks the
// limit before it calls this.
std::string decimal_text(const mpz_class& z) { return z.get_str(10); }

// Ignores the sign. Zero needs its own case because mpz_sizeinbase answers 1 for it.
std::size_t bit_length(const mpz_class& z) { return sgn(z) == 0 ? 0 : mpz_sizeinbase(z.get_mpz_t(), 2); }

// Containers being printed, innermost last: a container met again inside
// itself is shown as "[...]" (or its kind's brackets) instead of recursing
// forever.
using ReprStack = std::vector<const Object*>;

// Declared ahead because append_joined and append_repr call each other.
void append_repr(std::string& out, const Value& v, ReprStack& active);

void append_joined(std::string& out, const std::vector<Value>& items, ReprStack& active) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ", ";
        append_repr(out, items[i], active);
    }
}

// Writes (1, -2) as "(1-2j)" and (0, 2) as "2j". A real part of -0.0 is not dropped: with 2 it
// gives "(-0+2j)".
void append_complex(std::string& out, double re, double im) {
    std::string imag = complex_part_text(im);
    // The sign doubles as the separator between the parts, so whatever lacks a minus, nan and inf
    // included, gets a plus.
    if (imag.front() != '-') imag.insert(imag.begin(), '+');
    // -0.0 compares equal to 0.0, so the sign bit has to be asked for separately.
    bool positive_zero_real = re == 0.0 && !std::signbit(re);
    if (positive_zero_real) {
        // A lone imaginary part keeps its own sign, without a "+".
        out += complex_part_text(im);
        out.push_back('j');
        return;
    }
    out.push_back('(');
    out += complex_part_text(re);
    out += imag;
    out += "j)";
}

// Kinds that hold no elements are finished in the first switch. Containers leave it by break and
// reach the second, where the stack of open containers comes into play.
void append_repr(std::string& out, const Value& v, ReprStack& active) {
    switch (v.kind()) {
    case Kind::None: out += "None"; return;
    case Kind::Bool: out += v.as_bool() ? "True" : "False"; return;
    case Kind::Int: out += int_text(v.as_int()); return;
    case Kind::BigInt: {
        auto text = bigint_text(v.as_bigint());
        // A repr cannot report failure, so an integer beyond the digit limit is shown by its size,
        // as in "<int of 20000 bits>".
        if (text) out += *text;
        else out += "<int of " + std::to_string(bit_length(v.as_bigint())) + " bits>";
        return;
    }
    case Kind::Float: out += num::float_repr(v.as_float()); return;
    case Kind::Complex: append_complex(out, v.re(), v.im()); return;
    case Kind::Fraction: {
        const mpq_class& q = v.as_fraction();
        out += "Fraction(";
        out += decimal_text(q.get_num());
        out += ", ";
        out += decimal_text(q.get_den());
        out.push_back(')');
        return;
    }
    case Kind::Str: out += repr_str(v.as_str()); return;
    case Kind::List:
    case Kind::Tuple:
    case Kind::Dict:
    case Kind::Set: break;
    case Kind::Function: out += "<function>"; return;
    case Kind::Regex: out += regex_repr(v.payload<pyre::PyRegex>().pattern); return;
    case Kind::Match: {
        // Spans are kept as byte offsets; the repr counts characters.
        const auto& m = v.payload<pyre::PyMatch>();
        const std::string_view subject = m.text();
        const pyre::Span whole = m.spans.empty() || !m.spans[0] ? pyre::Span{} : *m.spans[0];
        out += match_repr(unicode::char_index(subject, whole.start), unicode::char_index(subject, whole.end),
                          subject.substr(whole.start, whole.end - whole.start));
        return;
    }
    case Kind::Sym:
    case Kind::Poly: sym_hooks().append_repr(out, v); return;
    case Kind::Mpf: mpf_hooks().append_repr(out, v); return;
    }

    const Object* self = v.object();
    // Compares addresses, not contents, and only with containers still open. The same list held
    // twice side by side is therefore printed twice in full.
    const bool cycle = std::find(active.begin(), active.end(), self) != active.end();
    switch (v.kind()) {
    case Kind::List:
        if (cycle) {
            out += "[...]";
            return;
        }
        // Pushed before the elements are printed, so that they can recognise it. The abbreviated
        // branch returns before the push and so must also skip the pop at the end.
        active.push_back(self);
        out.push_back('[');
        append_joined(out, v.items(), active);
        out.push_back(']');
        break;
    case Kind::Tuple:
        if (cycle) {
            out += "(...)";
            return;
        }
        active.push_back(self);
        out.push_back('(');
        append_joined(out, v.items(), active);
        // Without the comma, a tuple of one would read as a parenthesised value: (1,) and not (1).
        if (v.items().size() == 1) out.push_back(',');
        out.push_back(')');
        break;
    case Kind::Dict:
        if (cycle) {
            out += "{...}";
            return;
        }
        active.push_back(self);
        out.push_back('{');
        for (std::size_t i = 0; i < v.entries().size(); ++i) {
            if (i > 0) out += ", ";
            append_repr(out, v.entries()[i].first, active);
            out += ": ";
            append_repr(out, v.entries()[i].second, active);
        }
        out.push_back('}');
        break;
    case Kind::Set:
        // Braces with nothing between them are an empty dict, so an empty set needs its own text.
        if (v.members().empty()) {
            out += "set()";
            return;
        }
        if (cycle) {
            out += "{...}";
            return;
        }
        active.push_back(self);
        out.push_back('{');
        append_joined(out, v.members(), active);
        out.push_back('}');
        break;
    // Returns rather than breaks, as nothing was pushed and the pop below would take another
    // container's entry.
    default: return;
    }
    active.pop_back();
}

} // namespace

// A Str is bare only at the top level; inside a container it goes through append_repr and is
// quoted.
std::string str_text(const Value& v) {
    if (v.is(Kind::Str)) return v.as_str();
    if (v.is(Kind::Fraction)) {
        const mpq_class& q = v.as_fraction();
        // A whole Fraction drops its denominator: 3/1 gives "3", and 3/4 gives "3/4".
        if (q.get_den() == 1) return decimal_text(q.get_num());
        return decimal_text(q.get_num()) + "/" + decimal_text(q.get_den());
    }
    return repr_text(v);
}

std::string repr_text(const Value& v) {
    std::string out;
    ReprStack active;
    append_repr(out, v, active);
    return out;
}

std::string complex_part_text(double x) {
    std::string text = num::float_repr(x);
    // The size test comes first because size() - 2 would wrap round for a text of one character.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

std::string repr_str(std::string_view text) {
    const bool has_single = text.find('\'') != std::string_view::npos;
    const bool has_double = text.find('"') != std::string_view::npos;
    // A text holding both kinds of quote gets single quotes outside, and its single quotes are
    // escaped in the loop.
    const char quote = has_single && !has_double ? '"' : '\'';
    static constexpr char hex[] = "0123456789abcdef";

    std::string out;
    out.reserve(text.size() + 2);
    out.push_back(quote);
    // Every escaped character is ASCII, so the text is walked by bytes and
    // multi-byte sequences pass through untouched.
    for (char ch : text) {
        // char may be signed, and then bytes of multi-byte sequences would be negative and pass
        // the test for control characters below.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\t': out += "\\t"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\\': out += "\\\\"; continue;
        default: break;
        }
        if (ch == quote) {
            out.push_back('\\');
            out.push_back(ch);
        } else if (c < 32 || c == 127) {
            // Two hex digits, high half first: byte 27 has halves 1 and 11 and gives \x1b.
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    out.push_back(quote);
    return out;
}

bool exceeds_str_digits(const mpz_class& z) {
    // 2^14284 < 10^4300 < 2^14289: up to 14284 bits always fit, beyond 14288
    // bits never do, and only the band between needs the digits counted.
    constexpr std::size_t always_within_bits = 14284;
    constexpr std::size_t always_beyond_bits = 14288;
    const std::size_t bits = bit_length(z);
    // Both early answers avoid building thousands of digits; only numbers of 14285 to 14288 bits
    // are converted to be counted.
    if (bits <= always_within_bits) return false;
    if (bits > always_beyond_bits) return true;
    // A minus sign would be counted as a digit. Exactly 4300 digits are still allowed.
    mpz_class magnitude = abs(z);
    return magnitude.get_str(10).size() > max_str_digits;
}

std::expected<std::string, DigitLimitExceeded> bigint_text(const mpz_class& z) {
    if (exceeds_str_digits(z))
        return std::unexpected(DigitLimitExceeded{"Exceeds the limit (4300 digits) for integer string conversion; use "
                                                  "sys.set_int_max_str_digits() to increase the limit"});
    return decimal_text(z);
}

std::string regex_repr(std::string_view pattern) { return "re.compile(" + repr_str(pattern) + ")"; }

// start and end are character positions, with end just past the match; the caller converts them
// from bytes. Matching "b" in "abc" shows span=(1, 2), match='b'.
std::string match_repr(std::size_t start, std::size_t end, std::string_view matched) {
    return "<re.Match object; span=(" + std::to_string(start) + ", " + std::to_string(end) +
        "), match=" + repr_str(matched) + ">";
}

} // namespace py
