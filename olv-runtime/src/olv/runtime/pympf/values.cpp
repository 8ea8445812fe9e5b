// The working precision, conversions into and out of Mpf, the operators on Mpf
// operands and mpf(x).
#include "olv/runtime/pympf.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/hooks.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace pympf {

namespace {

using py::Kind;
using py::PyResult;
using py::Value;

// Limb count of an MPFR value: the words its precision needs.
std::size_t limb_count(const Mpf& m) {
    // Rounds up to whole words: with 64-bit words, 53 bits need (53 + 63) / 64 = 1 and 65 bits
    // need 2.
    return static_cast<std::size_t>((mpfr_get_prec(m.v) + mp_bits_per_limb - 1) / mp_bits_per_limb);
}

// The reader's grammar: [sign] (inf | nan | digits [. digits] [e [sign] digits]),
// at least one digit in the mantissa.
bool is_decimal_text(std::string_view s) {
    // Checks the whole text up front, because mpfr_strtofr reads only as far as it understands and
    // would take the leading part of a malformed number.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::string_view rest = s.substr(i);
    if (strings::equals_ignoring_ascii_case(rest, "inf") || strings::equals_ignoring_ascii_case(rest, "nan"))
        return true;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." fails.
    std::size_t digits = 0;
    while (i < s.size() && strings::is_ascii_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && strings::is_ascii_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < s.size() && strings::is_ascii_digit(s[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return false;
    }
    // Anything left over, such as the "x" in "1.5x", makes the text invalid.
    return i == s.size();
}

// Handles integer exponents first, since only there may the base be negative. After that come
// positive or NaN bases, then +0, and what remains is refused. d is the precision of the unrounded
// result; mpf_value brings it down to the working precision.
PyResult mpf_power(const Mpf& b, const Mpf& t, std::uint64_t d) {
    MpfRef r = new_mpf(d);
    // Below 1e9 in size the integer survives the trip through double and long unchanged. A larger
    // integer exponent is treated like a fractional one further down.
    if (mpfr_number_p(t.v) && mpfr_integer_p(t.v) && std::fabs(mpf_to_f64(t)) < 1e9) {
        auto n = static_cast<long>(mpf_to_f64(t));
        if (mpfr_zero_p(b.v) && n < 0) return std::unexpected(py::zero_division());
        if (n >= 0) {
            mpfr_pow_si(r->v, b.v, n, MPFR_RNDN);
        } else {
            // Computes b^-n as 1 / b^n, two roundings at d bits; the guard bits in d keep them
            // away from the final precision. 2^-3 becomes 1 / 8.
            MpfRef power = new_mpf(d);
            mpfr_pow_si(power->v, b.v, -n, MPFR_RNDN);
            mpfr_ui_div(r->v, 1, power->v, MPFR_RNDN);
        }
        return mpf_value(std::move(r));
    }
    bool positive_base =
        mpfr_nan_p(b.v) || (mpfr_inf_p(b.v) && mpfr_sgn(b.v) > 0) || (mpfr_regular_p(b.v) && mpfr_sgn(b.v) > 0);
    if (positive_base) {
        // Not read by name, but it holds the constants cache for as long as mpfr_pow runs.
        auto borrow = TRY(borrow_constants());
        mpfr_pow(r->v, b.v, t.v, MPFR_RNDN);
        return mpf_value(std::move(r));
    }
    // Zero exponents have already left through the integer path, so here 0 ** 0.5 gives 0 and 0 **
    // -0.5 is a division by zero. Negative zero is not taken.
    if (mpfr_zero_p(b.v) && !mpfr_signbit(b.v)) {
        bool negative_exponent = !mpfr_nan_p(t.v) && mpfr_sgn(t.v) < 0;
        if (negative_exponent) return std::unexpected(py::zero_division());
        mpfr_set_zero(r->v, 1);
        return mpf_value(std::move(r));
    }
    // Reached, for example, by (-2) ** 0.5, whose result is not real.
    return std::unexpected(py::unsupported("a complex power (mpc) of a negative mpf"));
}

} // namespace

WorkingPrecision& precision_init() {
    // Binary exponents are signed 32-bit numbers: beyond them a value
    // overflows to infinity or underflows to zero. The library's range is
    // per thread, so it is set where the thread's precision cell is made.
    thread_local WorkingPrecision precision = [] {
        mpfr_set_emax(std::numeric_limits<std::int32_t>::max());
        mpfr_set_emin(std::numeric_limits<std::int32_t>::min());
        return WorkingPrecision{};
    }();
    return precision;
}

// Changes the calling thread only. Going through precision_init also makes sure that the thread's
// exponent range is in place.
void set_precision(std::uint64_t bits) { precision_init().bits = bits; }

// Clamps instead of failing, so a request for 0 bits gets MPFR's smallest precision.
MpfRef new_mpf(std::uint64_t bits) {
    auto precision = static_cast<mpfr_prec_t>(
        std::clamp<std::uint64_t>(bits, MPFR_PREC_MIN, static_cast<std::uint64_t>(MPFR_PREC_MAX)));
    return py::make_rc<Mpf>(precision);
}

Mpf::~Mpf() { mpfr_clear(v); }

bool is_zero(const Mpf& m) { return mpfr_zero_p(m.v) != 0; }

// Rounds to the nearest double, ties to even, by reading the mantissa words directly, so MPFR's
// rounding state is not involved. The sign of a zero is dropped.
double mpf_to_f64(const Mpf& m) {
    if (mpfr_nan_p(m.v)) return std::numeric_limits<double>::quiet_NaN();
    if (mpfr_inf_p(m.v)) return mpfr_signbit(m.v) ? -HUGE_VAL : HUGE_VAL;
    if (mpfr_zero_p(m.v)) return 0.0;
    static_assert(sizeof(mp_limb_t) == 8, "64-bit mantissa words");
    // MPFR keeps the least significant word first and normalizes the mantissa, so the last word
    // has its highest bit set.
    const auto* words = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(m.v));
    std::size_t n = limb_count(m);
    std::uint64_t top = words[n - 1];
    bool sticky = false;
    // Records whether a lower word holds a nonzero bit; that alone tells an exact tie from a value
    // just above one.
    for (std::size_t i = 0; i + 1 < n; ++i) sticky = sticky || words[i] != 0;
    // Keeps the top 53 bits and sets aside the 11 below them. 0x400 is exactly half of their
    // range, so a tie rounds up only when a lower word is nonzero or the kept part is odd. A carry
    // to 2^53 is still exact as a double.
    std::uint64_t significand = top >> 11;
    std::uint64_t dropped = top & 0x7FF;
    if (dropped > 0x400 || (dropped == 0x400 && (sticky || (significand & 1) != 0))) ++significand;
    // MPFR reads the mantissa as a fraction in [1/2, 1), while significand is a 53-bit integer,
    // hence the 53. For 1.0 the exponent is 1 and significand is 2^52, so e = -52 gives back 1.
    long e = mpfr_get_exp(m.v) - 53;
    int scale = static_cast<int>(std::clamp<long>(e, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Too large an exponent gives infinity here. A subnormal result is rounded a second time.
    double r = std::scalbn(static_cast<double>(significand), scale);
    return mpfr_signbit(m.v) ? -r : r;
}

// Returns x itself, shared and not copied, when it is zero, infinite or NaN, when b is 0, or when
// its whole words already fit in b bits. A one-word value passes through at b = 100; a two-word
// value counts as 128 bits and is rounded into a new object.
MpfRef round_to_precision(const MpfRef& x, std::uint64_t b) {
    if (!mpfr_regular_p(x->v) || b == 0) return x;
    if (limb_count(*x) * 64 <= b) return x;
    MpfRef r = new_mpf(b);
    mpfr_set(r->v, x->v, MPFR_RNDN);
    return r;
}

// Decides the Python type of a result: at 53 bits or less it is a plain Float, above that an Mpf
// rounded to the working precision.
Value mpf_value(MpfRef m) {
    std::uint64_t p = precision_bits();
    if (p <= 53) return Value::real(mpf_to_f64(*m));
    MpfRef rounded = round_to_precision(m, p);
    return Value::shared(Kind::Mpf, rounded.get());
}

std::optional<MpfRef> to_mpf(const Value& v) {
    // Hands back the operand's own object at its own precision, so callers must not write to it.
    if (v.is(Kind::Mpf)) return MpfRef(&v.payload<Mpf>());
    // With at least 64 bits, a 64-bit integer or a double converts without rounding.
    std::uint64_t q = std::max<std::uint64_t>(precision_bits(), 64);
    MpfRef m;
    switch (v.kind()) {
    case Kind::Bool:
        m = new_mpf(q);
        mpfr_set_si(m->v, v.as_bool() ? 1 : 0, MPFR_RNDN);
        break;
    case Kind::Int:
        m = new_mpf(q);
        mpfr_set_si(m->v, v.as_int(), MPFR_RNDN);
        break;
    case Kind::BigInt:
        // Correctly rounded, as reading its decimal text would be.
        m = new_mpf(q);
        mpfr_set_z(m->v, v.as_bigint().get_mpz_t(), MPFR_RNDN);
        break;
    case Kind::Float:
        m = new_mpf(q);
        mpfr_set_d(m->v, v.as_float(), MPFR_RNDN);
        break;
    case Kind::Fraction: {
        // Numerator and denominator are each rounded to q bits before the
        // division, so the quotient may be rounded twice.
        const mpq_class& f = v.as_fraction();
        MpfRef num = new_mpf(q), den = new_mpf(q);
        mpfr_set_z(num->v, f.get_num_mpz_t(), MPFR_RNDN);
        mpfr_set_z(den->v, f.get_den_mpz_t(), MPFR_RNDN);
        m = new_mpf(q);
        mpfr_div(m->v, num->v, den->v, MPFR_RNDN);
        break;
    }
    // Other kinds, strings and complex numbers among them, are left to the caller, which reports
    // its own error or treats them as unordered.
    default: return std::nullopt;
    }
    return m;
}

// Malformed text gives NaN, just as the text "nan" does, so a caller cannot tell the two apart
// from the result.
MpfRef parse_mpf(std::string_view text, std::uint64_t bits) {
    MpfRef m = new_mpf(bits);
    if (!is_decimal_text(text)) {
        mpfr_set_nan(m->v);
        return m;
    }
    auto borrow = borrow_constants();
    assert(borrow && "the constants cache is borrowed while decimal text is read");
    // A string_view need not end in a NUL byte, which mpfr_strtofr relies on.
    std::string owned(text);
    mpfr_strtofr(m->v, owned.c_str(), nullptr, 10, MPFR_RNDN);
    return m;
}

PyResult mpf_from_value(const Value& x) {
    std::uint64_t p = precision_bits();
    if (p <= 53) return Value::real(TRY(py::to_float(x)));
    if (x.is(Kind::Str)) {
        MpfRef m = parse_mpf(strings::trim(x.as_str()), p);
        if (mpfr_nan_p(m->v)) return std::unexpected(py::value_error("cannot create mpf from " + py::repr_text(x)));
        return mpf_value(std::move(m));
    }
    auto m = to_mpf(x);
    if (!m) return std::unexpected(py::type_error("cannot create mpf from this value"));
    return mpf_value(std::move(*m));
}

std::optional<PyResult> binary_op(const Value& a, const Value& b, std::string_view op) {
    // An empty optional means the operation does not belong here: neither operand is an Mpf, or
    // one is complex. An error inside the optional means it was recognized and failed.
    if (!a.is(Kind::Mpf) && !b.is(Kind::Mpf)) return std::nullopt;
    if (a.is(Kind::Complex) || b.is(Kind::Complex)) return std::nullopt;
    auto x = to_mpf(a);
    auto y = to_mpf(b);
    if (!x || !y)
        return PyResult(std::unexpected(py::type_error("unsupported operand type(s) for " + std::string(op))));
    // 64 guard bits over the working precision (never below double's).
    std::uint64_t d = std::max<std::uint64_t>(precision_bits(), 53) + 64;
    // An operator longer than one character goes to mpf_power, as does a single character the
    // switch does not list. Callers therefore have to pass only *, +, -, / or the power operator.
    if (op.size() != 1) return mpf_power(**x, **y, d);
    MpfRef r = new_mpf(d);
    switch (op[0]) {
    case '*': mpfr_mul(r->v, (*x)->v, (*y)->v, MPFR_RNDN); break;
    case '+': mpfr_add(r->v, (*x)->v, (*y)->v, MPFR_RNDN); break;
    case '-': mpfr_sub(r->v, (*x)->v, (*y)->v, MPFR_RNDN); break;
    case '/':
        // Tested beforehand because mpfr_div would quietly return an infinity or NaN where Python
        // raises an error.
        if (mpfr_zero_p((*y)->v)) return PyResult(std::unexpected(py::zero_division()));
        mpfr_div(r->v, (*x)->v, (*y)->v, MPFR_RNDN);
        break;
    default: return mpf_power(**x, **y, d);
    }
    return PyResult(mpf_value(std::move(r)));
}

// ------------------------------------------------------------ the value layer's hooks

namespace {

py::Ordering compare_values(const Value& a, const Value& b) {
    auto x = to_mpf(a);
    auto y = to_mpf(b);
    if (!x || !y) return py::Ordering::Unordered;
    // mpfr_cmp returns 0 for NaN, which would read as equal, so NaN is sorted out first.
    if (mpfr_nan_p((*x)->v) || mpfr_nan_p((*y)->v)) return py::Ordering::Unordered;
    const int c = mpfr_cmp((*x)->v, (*y)->v);
    return c < 0 ? py::Ordering::Less : c > 0 ? py::Ordering::Greater : py::Ordering::Equal;
}

// The operand's value at its own precision, passed through `apply` (which
// rounds to nearest), as mpf_value hands it back.
Value unary(const Value& v, int (*apply)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
    // Working at the operand's own precision makes negation and absolute value exact; the only
    // rounding is the one in mpf_value, if the working precision is now lower.
    const auto& m = v.payload<Mpf>();
    auto r = py::make_rc<Mpf>(mpfr_get_prec(m.v));
    apply(r->v, m.v, MPFR_RNDN);
    return mpf_value(std::move(r));
}

// The value layer reaches the code above through this table. The entries that take a single Value
// read its payload as an Mpf without checking the kind, so the caller must have checked it.
constexpr py::MpfHooks hooks{
    .binary_op = binary_op,
    .compare = compare_values,
    .to_f64 = [](const Value& v) { return mpf_to_f64(v.payload<Mpf>()); },
    .is_zero = [](const Value& v) { return is_zero(v.payload<Mpf>()); },
    .negate = [](const Value& v) { return unary(v, mpfr_neg); },
    .abs = [](const Value& v) { return unary(v, mpfr_abs); },
    .append_repr =
        [](std::string& out, const Value& v) {
            // Goes through double, so the printed digits show at most double precision, however
            // many bits the value holds.
            out += "mpf('";
            out += num::float_repr(mpf_to_f64(v.payload<Mpf>()));
            out += "')";
        },
};

// Registered while the program starts. Mpf's vtable lives in this file, so
// every program that can hold an Mpf links it, and with it this line.
[[maybe_unused]] const bool registered = (py::register_mpf_hooks(hooks), true);

} // namespace

} // namespace pympf
