/*
 * Turns a double into an exact fraction by printing its shortest round-trip decimal text,
 * gathering the mantissa's digits into one integer and scaling that by a power of ten.
 */
#include "olv/runtime/pyfrac.hpp"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace pyfrac {

std::optional<mpq_class> fraction_from_float(double x) {
    // "inf" and "nan" have no exponent part, so std::stol below would throw on them.
    if (!std::isfinite(x)) return std::nullopt;
    // The shortest round-trip digits in scientific form: "-1.2345e-05".
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    if (ec != std::errc()) return std::nullopt;
    std::string_view text(buf, static_cast<std::size_t>(end - buf));
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::size_t e_at = text.find('e');
    std::string_view mantissa = text.substr(0, e_at);
    long exponent = std::stol(std::string(text.substr(e_at + 1)));

    std::string digits;
    long fraction_digits = 0;
    bool after_point = false;
    for (char c : mantissa) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        digits.push_back(c);
        if (after_point) ++fraction_digits;
    }
    mpz_class d(digits, 10);
    // Each digit after the point lowers the exponent by one: "1.2345e-05" gives d = 12345,
    // fraction_digits 4 and power -9, so 12345/10^9, which reduces to 2469/200000000.
    long power = exponent - fraction_digits;
    mpz_class ten_power;
    mpz_ui_pow_ui(ten_power.get_mpz_t(), 10, static_cast<unsigned long>(power >= 0 ? power : -power));
    mpq_class q = power >= 0 ? mpq_class(d * ten_power) : mpq_class(d, ten_power);
    q.canonicalize();
    if (negative) q = -q;
    return q;
}

} // namespace pyfrac
