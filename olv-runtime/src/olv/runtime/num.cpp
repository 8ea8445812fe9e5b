#include "olv/runtime/num.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace num {

namespace {

// No double has more significant digits than this in its exact decimal
// expansion (767 for the worst subnormal), so rounding to this many digits
// is exact and longer requests only append zeros.
constexpr std::size_t exact_digit_bound = 800;

// The digits of a scientific text "d.ddde+XX" written by std::to_chars,
// taken in place: the point is overwritten so that the digits are contiguous.
struct DigitView {
    const char* digits;
    std::size_t count;
    int exponent;
};

DigitView digits_in_place(char* first, char* last) {
    char* e = std::find(first, last, 'e');
    assert(e != last);
    char* start = first;
    if (e - first > 1) { // "d.ddd": move the first digit onto the point
        first[1] = first[0];
        start = first + 1;
    }
    int exponent = 0;
    std::from_chars(e + 2, last, exponent);
    if (e[1] == '-') exponent = -exponent;
    return {start, static_cast<std::size_t>(e - start), exponent};
}

// |x| in scientific form: shortest when `precision` is negative, otherwise
// with that many digits after the first.
DigitView scientific(double x, int precision, char* buf, std::size_t size) {
    const double ax = std::fabs(x);
    auto r = precision < 0 ? std::to_chars(buf, buf + size, ax, std::chars_format::scientific)
                           : std::to_chars(buf, buf + size, ax, std::chars_format::scientific, precision);
    assert(r.ec == std::errc());
    return digits_in_place(buf, r.ptr);
}

} // namespace

void append_exponent(std::string& out, int e) {
    out.push_back('e');
    out.push_back(e < 0 ? '-' : '+');
    int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
}

namespace {

// The powers of ten that doubles hold exactly.
constexpr double exact_tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Most numbers people type, and every output rounded to twelve digits, are
// the double nearest to a decimal of at most 15 significant digits. No two
// such decimals share a double (a double holds 15 decimal digits), so that
// decimal, without its trailing zeros, is the shortest text that reads back:
// the shortest one has no more digits and also reads back to this double.
// The decimal is found with one correctly rounded scaling by an exact power
// of ten and proved with one correctly rounded operation back. Returns 0
// when |x| is not such a double or lies outside the exact powers' reach.
int few_digits(double a, char* digits, int& exponent) {
    // a lies in [2^(e2-1), 2^e2), so its decimal exponent is e10 or e10 + 1,
    // and a * 10^k has 14 or 15 digits before the point. A subnormal a has
    // a k far beyond the exact powers. 78913 / 2^18 is log10(2) closely
    // enough for every binary exponent a double has.
    const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1022;
    const int e10 = ((e2 - 1) * 78913) >> 18;
    const int k = 13 - e10;
    if (k < -22 || k > 22) return 0;
    const double scaled = k >= 0 ? a * exact_tens[k] : a / exact_tens[-k];
    const double rounded = std::nearbyint(scaled);
    if (!(rounded < 1e15) || rounded < 1.0) return 0;
    const double back = k >= 0 ? rounded / exact_tens[k] : rounded * exact_tens[-k];
    if (back != a) return 0;

    std::uint64_t m = static_cast<std::uint64_t>(rounded);
    int zeros = 0;
    while (m % 10000 == 0) {
        m /= 10000;
        zeros += 4;
    }
    while (m % 10 == 0) {
        m /= 10;
        ++zeros;
    }
    const int count = static_cast<int>(std::to_chars(digits, digits + 16, m).ptr - digits);
    exponent = count + zeros - 1 - k;
    return count;
}

} // namespace

int shortest_digits(double x, char* digits, int& exponent) {
    const double a = std::fabs(x);
    if (const int count = few_digits(a, digits, exponent)) return count;
    std::array<char, 40> buf;
    DigitView d = scientific(a, -1, buf.data(), buf.size());
    std::size_t n = d.count;
    while (n > 1 && d.digits[n - 1] == '0') --n;
    std::memcpy(digits, d.digits, n);
    exponent = d.exponent;
    return static_cast<int>(n);
}

DecimalDigits shortest_digits(double x) {
    std::array<char, 24> digits;
    int exponent = 0;
    const int n = shortest_digits(x, digits.data(), exponent);
    return {std::string(digits.data(), static_cast<std::size_t>(n)), exponent};
}

DecimalDigits significant_digits(double x, std::size_t count) {
    assert(count >= 1);
    const std::size_t asked = std::min(count, exact_digit_bound);
    std::array<char, exact_digit_bound + 16> buf;
    DigitView d = scientific(x, static_cast<int>(asked - 1), buf.data(), buf.size());
    DecimalDigits out{std::string(d.digits, d.count), d.exponent};
    if (count > asked) out.digits.append(count - asked, '0');
    return out;
}

std::string float_repr(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    if (x == 0.0) return std::signbit(x) ? "-0.0" : "0.0";

    std::array<char, 24> digits;
    int e = 0;
    const int n = shortest_digits(x, digits.data(), e);
    const std::string_view s(digits.data(), static_cast<std::size_t>(n));
    std::string out;
    out.reserve(32);
    if (x < 0) out.push_back('-');
    if (e >= -4 && e <= 15) {
        if (e < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-e - 1), '0');
            out += s;
        } else if (e + 1 < n) {
            out.append(s, 0, static_cast<std::size_t>(e + 1));
            out.push_back('.');
            out.append(s, static_cast<std::size_t>(e + 1));
        } else {
            out += s;
            out.append(static_cast<std::size_t>(e + 1 - n), '0');
            out += ".0";
        }
    } else {
        out.push_back(s[0]);
        if (n > 1) {
            out.push_back('.');
            out.append(s, 1);
        }
        append_exponent(out, e);
    }
    return out;
}

std::string format_significant(double x, std::size_t count) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    if (x == 0.0) return std::signbit(x) ? "-0" : "0";

    // Beyond the exact expansion a larger count changes nothing: the extra
    // digits are zeros, removed below, and the exponent (at most 308) stays
    // below the count either way.
    const std::size_t p = std::clamp<std::size_t>(count, 1, exact_digit_bound);
    std::array<char, exact_digit_bound + 16> buf;
    DigitView d = scientific(x, static_cast<int>(p - 1), buf.data(), buf.size());
    std::size_t kept = d.count;
    while (kept > 1 && d.digits[kept - 1] == '0') --kept;
    const std::string_view s(d.digits, kept);
    const int e = d.exponent;

    std::string out;
    out.reserve(s.size() + 12);
    if (x < 0) out.push_back('-');
    if (e >= static_cast<int>(p) || e < -4) {
        out.push_back(s[0]);
        if (s.size() > 1) {
            out.push_back('.');
            out.append(s, 1);
        }
        append_exponent(out, e);
    } else if (e < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += s;
    } else {
        const std::size_t whole = static_cast<std::size_t>(e) + 1;
        if (s.size() <= whole) {
            out += s;
            out.append(whole - s.size(), '0');
        } else {
            out.append(s, 0, whole);
            out.push_back('.');
            out.append(s, whole);
        }
    }
    return out;
}

std::optional<double> short_decimal(std::string_view text) {
    const auto digit = [](char c) { return static_cast<unsigned>(c - '0') < 10; };
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    // Up to 19 digits cannot overflow 64 bits; the bound is checked once.
    std::uint64_t mantissa = 0;
    const char* const whole = p;
    for (; p < end && digit(*p); ++p) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    std::ptrdiff_t digits = p - whole;
    std::ptrdiff_t after_point = 0;
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        for (; p < end && digit(*p); ++p) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        after_point = p - fraction;
        digits += after_point;
    }
    if (digits == 0 || digits > 19 || mantissa > (std::uint64_t{1} << 53)) return std::nullopt;
    long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool exponent_negative = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        const char* const first = p;
        for (; p < end && digit(*p); ++p) {
            if (p - first >= 4) return std::nullopt;
            exponent = exponent * 10 + (*p - '0');
        }
        if (p == first) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    if (p != end) return std::nullopt;
    const long scale = exponent - after_point;
    double value = static_cast<double>(mantissa);
    if (mantissa != 0) {
        if (scale > 22 || scale < -22) return std::nullopt;
        value = scale >= 0 ? value * exact_tens[scale] : value / exact_tens[-scale];
    }
    return negative ? -value : value;
}

} // namespace num
