/*
 * Renders runtime values as text under Python-style format specs. format_value picks the path by
 * kind: integers go through format_int, floats through format_float, and fractions through an
 * exact decimal formatter when the spec allows it, otherwise through a double. parse_spec is the
 * strict reader and returns nothing for a spec it rejects; format_int then asks for the double
 * path, while format_float falls back to a loose reader that always yields text. Sign, prefix and
 * digits are kept apart until pad_align joins them, so that fill can go between them.
 */
#include "olv/runtime/pyfmt.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pyfmt {

namespace {

bool is_align(char32_t c) { return c == U'<' || c == U'>' || c == U'=' || c == U'^'; }

// Reads a run of decimal digits at `at`; nothing when the value overflows 64
// bits.
std::optional<std::uint64_t> read_number(std::string_view s, std::size_t& at) {
    // An empty run yields 0 and leaves `at` where it was, so a caller that requires a digit must
    // check for one first.
    std::uint64_t value = 0;
    for (; at < s.size() && strings::is_ascii_digit(s[at]); ++at) {
        std::uint64_t digit = static_cast<std::uint64_t>(s[at] - '0');
        // Tests before multiplying, so the product cannot wrap. After 1844674407370955161 a final
        // 5 gives exactly UINT64_MAX and is accepted; a final 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// A precision written as "." followed by digits (a "+" after the point is
// allowed); saturates instead of overflowing, since it is clamped anyway.
std::optional<std::uint64_t> loose_precision(std::string_view s) {
    // ".3" and ".+3" both give 3; "." and ".+" give nothing, as does a non-digit anywhere in the
    // run.
    if (s.size() < 2 || s[0] != '.') return std::nullopt;
    std::size_t at = 1;
    if (s[at] == '+') ++at;
    if (at == s.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (; at < s.size(); ++at) {
        if (!strings::is_ascii_digit(s[at])) return std::nullopt;
        std::uint64_t digit = static_cast<std::uint64_t>(s[at] - '0');
        // Once saturated the value stays at UINT64_MAX, since that always exceeds the bound, but
        // the loop goes on to reject a later non-digit.
        value = value > (UINT64_MAX - digit) / 10 ? UINT64_MAX : value * 10 + digit;
    }
    return value;
}

// Must run before a precision is used as a size: a saturated UINT64_MAX would wrap in sums such as
// p + 1.
std::size_t clamp_precision(std::uint64_t p) { return static_cast<std::size_t>(std::min(p, max_precision)); }

// "e": P + 1 significant digits in exponent form, at least two exponent
// digits.
std::string format_exponent(double x, std::uint64_t precision) {
    if (!std::isfinite(x)) return num::format_significant(x, 6);
    const std::size_t p = clamp_precision(precision);
    // One digit goes before the point and p after it: 1234.5 with p = 2 yields the digits 123,
    // written as 1.23 and then the exponent.
    num::DecimalDigits d = num::significant_digits(x, p + 1);
    std::string out;
    out.reserve(p + 10);
    // signbit also catches -0.0, which a comparison with zero would miss.
    if (std::signbit(x)) out.push_back('-');
    out.push_back(d.digits[0]);
    if (p > 0) {
        out.push_back('.');
        out.append(d.digits, 1);
    }
    num::append_exponent(out, d.exponent);
    return out;
}

// The simple path: reads the format spec text itself, never fails.
std::string format_float_simple(double x, std::string_view s) {
    // The optional "+" must come before the optional ","; format_float builds its reduced spec in
    // that order.
    std::size_t at = 0;
    bool plus = false;
    bool grouping = false;
    if (at < s.size() && s[at] == '+') {
        plus = true;
        ++at;
    }
    if (at < s.size() && s[at] == ',') {
        grouping = true;
        ++at;
    }
    std::size_t type_at = at;
    while (type_at < s.size() && s[type_at] != '%' && !strings::is_ascii_letter(s[type_at])) ++type_at;
    // All the text between the flags and the type must form one precision, else the type's default
    // applies. In "+,.2f" the type is found at offset 4 and ".2" gives 2.
    const std::optional<std::uint64_t> precision = loose_precision(s.substr(at, type_at - at));

    std::string out;
    if (type_at == s.size()) {
        // Without a type the precision counts significant digits, 12 by default, and not decimals.
        out = num::format_significant(x, precision.value_or(12));
        if (grouping) out = group_thousands(out);
    } else if (unicode::length(s.substr(type_at)) > 1) {
        out = num::float_repr(x);
    } else {
        const std::uint64_t p = precision.value_or(6);
        switch (s[type_at]) {
        case 'f':
        case 'F': out = format_fixed(x, p, grouping); break;
        // Grouping has no effect here, since exponent form has a single digit before the point.
        case 'e':
        case 'E': out = format_exponent(x, p); break;
        case 'g':
        case 'G':
            out = num::format_significant(x, p);
            if (grouping) out = group_thousands(out);
            break;
        // The percent sign is added after grouping and rounding: 0.5 with ".0%" gives 50%.
        case '%': out = format_fixed(100.0 * x, p, grouping) + "%"; break;
        default: out = num::float_repr(x); break;
        }
    }
    // The plus goes on last because group_thousands skips only a leading minus; a plus in front
    // would hide the digits from it.
    if (plus && (out.empty() || out.front() != '-')) out.insert(out.begin(), '+');
    return out;
}

std::string utf8_of(char32_t c) { return unicode::to_utf8(c); }

const char* const int_digit_limit_message =
    "Exceeds the limit (4300 digits) for integer string conversion; use                          "
    "sys.set_int_max_str_digits() to increase the limit";

IntFormat int_text(std::string text) { return {IntFormat::Outcome::Text, std::move(text)}; }
// The text field holds the message here, and the outcome tells the caller which of the two it got.
IntFormat int_error(std::string message) { return {IntFormat::Outcome::Error, std::move(message)}; }

// Inserts `sep` between groups of `size` digits counted from the right.
std::string group_digits(const std::string& digits, std::size_t size, char sep) {
    std::string out;
    out.reserve(digits.size() + digits.size() / size);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the number of digits still to come is a multiple of size: for
        // 1234567 and size 3 that is before indexes 1 and 4, giving 1,234,567. The i > 0 test
        // prevents a leading separator for 123456.
        if (i > 0 && (digits.size() - i) % size == 0) out.push_back(sep);
        out.push_back(digits[i]);
    }
    return out;
}

} // namespace

// Reads the parts in a fixed order, each step consuming only what it recognises. Text left over in
// the wrong place reaches the type check at the end, which refuses more than one character.
std::optional<FormatSpec> parse_spec(std::string_view s) {
    FormatSpec spec;
    std::size_t at = 0;
    if (!s.empty()) {
        // The fill may be any scalar value, several bytes long, so the first two characters are
        // decoded and not indexed. "*^10" has an alignment second, so "*" is the fill; in ">5" the
        // second character is no alignment, so the first is tried as one.
        std::size_t second = 0;
        char32_t first = strings::decode_at(s, second);
        std::size_t after = second;
        if (second < s.size()) {
            char32_t c1 = strings::decode_at(s, after);
            if (is_align(c1)) {
                spec.fill = first;
                // The four alignment characters are ASCII, so the narrowing loses nothing.
                spec.align = static_cast<char>(c1);
                at = after;
            }
        }
        if (!spec.align && is_align(first)) {
            spec.align = static_cast<char>(first);
            at = second;
        }
    }
    if (at < s.size() && (s[at] == '+' || s[at] == '-' || s[at] == ' ')) spec.sign = s[at++];
    if (at < s.size() && s[at] == 'z') ++at;
    if (at < s.size() && s[at] == '#') {
        spec.alternate = true;
        ++at;
    }
    // The flag must be taken before the width, which would otherwise swallow the zero: "05d" is
    // the flag and width 5.
    if (at < s.size() && s[at] == '0') {
        spec.zero = true;
        ++at;
    }
    auto width = read_number(s, at);
    // Bounds the padding that pad_align may build. A missing width reads as 0, which means no
    // padding.
    if (!width || *width > max_width) return std::nullopt;
    spec.width = *width;
    if (at < s.size() && (s[at] == ',' || s[at] == '_')) spec.grouping = s[at++];
    if (at < s.size() && s[at] == '.') {
        ++at;
        // read_number accepts an empty run as 0, so a point without digits has to be refused here.
        if (at == s.size() || !strings::is_ascii_digit(s[at])) return std::nullopt;
        auto precision = read_number(s, at);
        if (!precision) return std::nullopt;
        spec.precision = *precision;
    }
    std::string_view rest = s.substr(at);
    // A single remaining character is kept as the type without checking it; each formatter decides
    // whether it knows it.
    if (unicode::length(rest) > 1) return std::nullopt;
    spec.type = std::string(rest);
    // The zero flag acts only when no alignment was written. "05d" turns into fill "0" with "=",
    // so -42 becomes -0042.
    if (spec.zero && !spec.align) {
        spec.fill = U'0';
        spec.align = '=';
    }
    return spec;
}

std::string pad_align(const FormatSpec& spec, std::string_view sign, std::string_view prefix, std::string_view body,
                      char default_align) {
    // Widths count scalar values, not bytes, so a fill or body outside ASCII still lines up.
    const std::uint64_t n = unicode::length(body) + unicode::length(prefix) + unicode::length(sign);
    std::string out;
    if (n >= spec.width) {
        out.reserve(sign.size() + prefix.size() + body.size());
        out += sign;
        out += prefix;
        out += body;
        return out;
    }
    // The early return above guarantees n < width, so this unsigned subtraction cannot wrap.
    const std::uint64_t padding = spec.width - n;
    const std::string fill = utf8_of(spec.fill);
    auto pad = [&](std::uint64_t count) {
        for (std::uint64_t i = 0; i < count; ++i) out += fill;
    };
    out.reserve(sign.size() + prefix.size() + body.size() + padding * fill.size());
    switch (spec.align.value_or(default_align)) {
    case '<':
        out += sign;
        out += prefix;
        out += body;
        pad(padding);
        break;
    // The fill goes after the sign and prefix: 255 under "#06x" has prefix 0x and body ff, and two
    // zeros between them give 0x00ff.
    case '=':
        out += sign;
        out += prefix;
        pad(padding);
        out += body;
        break;
    case '^':
        pad(padding / 2);
        out += sign;
        out += prefix;
        out += body;
        // An odd count puts the extra fill on the right: 3 splits into 1 before and 2 after.
        pad(padding - padding / 2);
        break;
    default: // '>'
        pad(padding);
        out += sign;
        out += prefix;
        out += body;
        break;
    }
    return out;
}

std::string group_thousands(std::string_view number) {
    std::string out;
    std::size_t at = 0;
    // Only the first digit run is grouped, and the rest is copied as it is: -1234567.8912 becomes
    // -1,234,567.8912. Text without leading digits, such as inf, comes back unchanged.
    if (!number.empty() && number[0] == '-') {
        out.push_back('-');
        at = 1;
    }
    std::size_t end = at;
    while (end < number.size() && strings::is_ascii_digit(number[end])) ++end;
    out += group_digits(std::string(number.substr(at, end - at)), 3, ',');
    out += number.substr(end);
    return out;
}

std::string format_fixed(double x, std::uint64_t decimals, bool grouping) {
    if (!std::isfinite(x)) return num::format_significant(x, 6);
    const std::size_t p = clamp_precision(decimals);
    // Up to 309 integer digits, the sign, the point and the decimals.
    std::string buf(p + 320, '\0');
    // to_chars writes no terminator and ignores the locale; the returned pointer marks the end,
    // and the buffer is cut there.
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, static_cast<int>(p));
    buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
    return grouping ? group_thousands(buf) : buf;
}

std::string format_float(double x, std::string_view s) {
    if (s.empty()) return num::float_repr(x);
    auto spec = parse_spec(s);
    // Only a width, an alignment or a space sign needs the padding path; everything else,
    // including a spec that parse_spec refused, goes to the simple reader.
    if (spec && (spec->width != 0 || spec->align || spec->sign == ' ')) {
        // Format without the padding parts, then pad the sign and the body.
        std::string reduced;
        // Width, alignment and space sign are left out, so for a letter type the recursive call
        // takes the simple path. For -3.14159 and "*>10.2f" the reduced spec is ".2f", the text is
        // -3.14, and five stars are put in front.
        if (spec->sign == '+') reduced.push_back('+');
        if (spec->grouping) reduced.push_back(*spec->grouping);
        if (spec->precision) reduced += "." + std::to_string(*spec->precision);
        reduced += spec->type;
        std::string text = format_float(x, reduced);
        std::string sign;
        std::string_view body = text;
        // The sign is split off so that "=" can fill behind it: -3.14 under "010.2f" becomes
        // -000003.14.
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
            sign = text.substr(0, 1);
            body.remove_prefix(1);
        } else if (spec->sign == ' ') {
            sign = " ";
        }
        return pad_align(*spec, sign, "", body, '>');
    }
    return format_float_simple(x, s);
}

IntFormat format_int(const mpz_class& v, std::string_view s) {
    auto spec = parse_spec(s);
    // AsDouble tells the caller to format the number as a double; a float type such as "f" gets
    // the same answer below.
    if (!spec) return {IntFormat::Outcome::AsDouble, {}};
    const std::string& type = spec->type;
    int radix = 0;
    if (type.empty() || type == "d" || type == "n") radix = 10;
    else if (type == "b") radix = 2;
    else if (type == "o") radix = 8;
    else if (type == "x" || type == "X") radix = 16;
    else if (type != "c") return {IntFormat::Outcome::AsDouble, {}};

    if (type == "c") {
        // Surrogates D800 to DFFF are refused with the out-of-range values, because they have no
        // valid UTF-8 form. The test also makes get_ui() below exact.
        const bool scalar = sgn(v) >= 0 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
        if (!scalar) return int_error("%c arg not in range(0x110000)");
        std::string body = utf8_of(static_cast<char32_t>(v.get_ui()));
        return int_text(pad_align(*spec, "", "", body, '<'));
    }
    if (spec->precision) return int_error("Precision not allowed in integer format specifier");
    if (spec->grouping == ',' && radix != 10) return int_error("Cannot specify ',' with '" + type + "'.");
    // Tested before get_str builds the text. Only decimal output is limited; bases 2, 8 and 16
    // pass at any size.
    if (radix == 10 && py::exceeds_str_digits(v)) return int_error(int_digit_limit_message);

    // Working on the magnitude keeps the minus out of the grouping and the padding.
    mpz_class magnitude = abs(v);
    std::string digits = magnitude.get_str(radix);
    if (type == "X")
        for (char& c : digits)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    // Decimal groups have 3 digits, the other bases 4: 1048575 under "_x" gives f_ffff.
    if (spec->grouping) digits = group_digits(digits, radix == 10 ? 3 : 4, *spec->grouping);

    std::string sign;
    if (sgn(v) < 0) sign = "-";
    else if (spec->sign == ' ' || spec->sign == '+') sign = std::string(1, spec->sign);

    std::string prefix;
    if (spec->alternate && radix != 10) prefix = "0" + type; // 0b, 0o, 0x, 0X
    // For -255 and "#010x" the parts are "-", "0x" and "ff", and five zeros between prefix and
    // digits give -0x00000ff.
    return int_text(pad_align(*spec, sign, prefix, digits, '>'));
}

std::optional<std::string> format_fraction_fixed(const mpq_class& q, std::string_view s) {
    // Accepts only a point, digits and "f", with an optional plus after the point. Nothing
    // returned means the caller should go through a double.
    if (s.size() < 3 || s.front() != '.' || s.back() != 'f') return std::nullopt;
    std::string_view inner = s.substr(1, s.size() - 2);
    if (!inner.empty() && inner.front() == '+') inner.remove_prefix(1);
    // The whole digit run is the precision; beyond the largest precision the
    // double formatter takes over, as for any other format spec.
    if (inner.empty() || !std::all_of(inner.begin(), inner.end(), [](char c) { return strings::is_ascii_digit(c); }))
        return std::nullopt;
    std::size_t at = 0;
    auto precision = read_number(inner, at);
    if (!precision || *precision > max_precision) return std::nullopt;
    const std::size_t p = static_cast<std::size_t>(*precision);

    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, p);
    // The rounding works on |q| * 10^p in whole numbers, so no double error enters; the sign is
    // put back at the end.
    mpz_class numerator = abs(q.get_num()) * scale;
    const mpz_class& den = q.get_den();
    mpz_class m, r;
    mpz_fdiv_qr(m.get_mpz_t(), r.get_mpz_t(), numerator.get_mpz_t(), den.get_mpz_t());
    // Round half to even.
    const int half = cmp(2 * r, den);
    // Twice the remainder is compared with the denominator to find a tie. 1/8 with ".2f" is 100 /
    // 8 = 12 remainder 4, a tie with an even quotient, so 0.12; 3/8 gives 37 remainder 4, which is
    // odd and goes up to 0.38.
    if (half > 0 || (half == 0 && mpz_odd_p(m.get_mpz_t()))) ++m;

    std::string digits = m.get_str(10);
    // Leaves at least one digit before the point: 1/200 with ".3f" gives 5, padded to 0005 and
    // written 0.005.
    if (digits.size() < p + 1) digits.insert(0, p + 1 - digits.size(), '0');
    std::string out;
    // The sign comes from q and not from the rounded digits, so -1/1000 with ".2f" gives -0.00.
    if (sgn(q) < 0) out.push_back('-');
    out.append(digits, 0, digits.size() - p);
    if (p > 0) {
        out.push_back('.');
        out.append(digits, digits.size() - p);
    }
    return out;
}

py::PyResult format_value(const py::Value& v, std::string_view spec) {
    using py::Kind;
    auto from_int = [&](const mpz_class& z) -> py::PyResult {
        IntFormat f = format_int(z, spec);
        switch (f.outcome) {
        case IntFormat::Outcome::Text: return py::new_str(std::move(f.text));
        case IntFormat::Outcome::Error: return std::unexpected(py::value_error(std::move(f.text)));
        case IntFormat::Outcome::AsDouble: break;
        }
        const double d = z.fits_slong_p() ? static_cast<double>(z.get_si()) : py::bigint_to_f64(z);
        // An integer too large for a double fails with an overflow error instead of printing as
        // infinity.
        if (std::isinf(d)) return std::unexpected(py::overflow_error());
        return py::new_str(format_float(d, spec));
    };
    auto refuse = [&]() -> py::PyResult {
        return std::unexpected(py::unsupported("format spec " + std::string(spec) + " for this value"));
    };

    switch (v.kind()) {
    case Kind::Bool:
        // A Bool prints as a word only under an empty spec; otherwise it counts as 1 or 0, so True
        // under "d" gives 1.
        if (spec.empty()) return py::new_str(v.as_bool() ? "True" : "False");
        return from_int(mpz_class(v.as_bool() ? 1 : 0));
    case Kind::Int: return from_int(mpz_class(static_cast<long>(v.as_int())));
    case Kind::BigInt: {
        const mpz_class& z = v.as_bigint();
        // Plain decimal output skips the spec parser; a failed conversion is passed on as a value
        // error with its own message.
        if (spec.empty() || spec == "d" || spec == "," || spec == ",d") {
            auto text = py::bigint_text(z);
            if (!text) return std::unexpected(py::value_error(std::move(text.error().message)));
            return py::new_str(spec.starts_with(',') ? group_thousands(*text) : std::move(*text));
        }
        return from_int(z);
    }
    case Kind::Float: return py::new_str(format_float(v.as_float(), spec));
    case Kind::Complex: {
        if (spec.empty()) return py::new_str(py::str_text(v));
        std::string real = format_float(v.re(), spec);
        std::string imag = format_float(v.im(), spec);
        if (imag.empty() || imag.front() != '-') imag.insert(imag.begin(), '+');
        return py::new_str(real + imag + "j");
    }
    case Kind::Fraction: {
        if (spec.empty()) return py::new_str(py::str_text(v));
        // The exact formatter comes first, because converting to a double may already change the
        // digits to be rounded.
        if (auto exact = format_fraction_fixed(v.as_fraction(), spec)) return py::new_str(std::move(*exact));
        return py::new_str(format_float(py::ratio_to_f64(v.as_fraction()), spec));
    }
    case Kind::Str:
        // Returns the same string object with one more reference, not a copy of the text.
        if (spec.empty()) return v;
        return refuse();
    default:
        if (spec.empty()) return py::new_str(py::str_text(v));
        return refuse();
    }
}

} // namespace pyfmt
