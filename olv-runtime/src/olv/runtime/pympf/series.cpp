// exp, sin and cos of an Mpf up to 1024 bits by Taylor series on fixed-point
// integers: the argument is reduced with a cached ln 2 or pi/2, the series is
// summed with guard bits and no rounding inside the loop, and the sum is
// rounded once at the end. Whatever the series cannot do is left to MPFR.
#include "olv/runtime/pympf.hpp"

#include <cmath>
#include <limits>

namespace pympf {

namespace {

// Computes exp, sin and cos by scaling the argument to a big integer, removing a multiple k of ln
// 2 or pi/2, and summing a series until its term becomes zero. exp_mp, sin_mp and cos_mp are the
// entry points; each tries the fixed-point route and calls MPFR when that returns nothing. Values
// that fit four 64-bit words use Fixed256, larger ones GMP integers. Both variants floor after a
// multiplication and truncate after a division, so a rounding change in one must be made in the
// other, or results would depend on which variant ran.
constexpr int max_series_terms = 399;

using u128 = unsigned __int128;

std::int64_t round_to_i64(double v) {
    if (std::isnan(v)) return 0;
    double r = std::round(v); // half away from zero
    // 2^63 is the first double past the int64 range, and casting it or anything larger would be
    // undefined, so both ends saturate.
    if (r >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

// Arithmetic shift right (toward minus infinity).
mpz_class shift_floor(const mpz_class& v, std::uint64_t bits) {
    mpz_class r;
    mpz_fdiv_q_2exp(r.get_mpz_t(), v.get_mpz_t(), bits);
    return r;
}

mpz_class mul_shift(const mpz_class& a, const mpz_class& b, std::uint64_t bits) {
    mpz_class product = a * b;
    return shift_floor(product, bits);
}

// Division of the magnitude by a small positive integer, the sign kept.
mpz_class div_trunc(const mpz_class& v, unsigned long d) {
    mpz_class r;
    mpz_tdiv_q_ui(r.get_mpz_t(), v.get_mpz_t(), d);
    return r;
}

// mpz_sizeinbase reports 1 for zero, so zero needs its own case. The sign is ignored: 12 and -12
// both have length 4.
std::uint64_t bit_length(const mpz_class& v) { return v == 0 ? 0 : mpz_sizeinbase(v.get_mpz_t(), 2); }

Fixed256 fixed256_div_small(const Fixed256& v, std::uint64_t d) {
    Fixed256 r;
    u128 remainder = 0;
    // Long division from the top word down. The remainder stays below d, so each quotient fits one
    // word; d must not be zero.
    for (int i = 3; i >= 0; --i) {
        u128 cur = (remainder << 64) | v.mag[static_cast<std::size_t>(i)];
        r.mag[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(cur / d);
        remainder = cur % d;
    }
    bool zero = r.mag == std::array<std::uint64_t, 4>{};
    // Zero is kept non-negative, here and in the other Fixed256 operations.
    r.negative = v.negative && !zero;
    return r;
}

Fixed256 fixed256_negate(Fixed256 v) {
    if (v.mag != std::array<std::uint64_t, 4>{}) v.negative = !v.negative;
    return v;
}

bool fixed256_is_zero(const Fixed256& v) { return v.mag == std::array<std::uint64_t, 4>{}; }

// exp(y) with h fraction bits, raised to the 1024th power; nothing when the
// series needs more than its terms or a value leaves four words.
std::optional<mpz_class> exp_series_small(const mpz_class& y, std::uint64_t h) {
    auto fy = fixed256_from_bigint(y);
    auto fone = fixed256_from_bigint(mpz_class(1) << h);
    if (!fy || !fone) return std::nullopt;
    auto f = static_cast<unsigned>(h);
    Fixed256 term = *fone, sum = *fone;
    bool done = false;
    // Term i is the previous term times y / i. The sum counts only once a term has shrunk to zero;
    // running out of terms returns nothing.
    for (int i = 1; i <= max_series_terms; ++i) {
        auto t = fixed256_mul_shift(term, *fy, f);
        if (!t) return std::nullopt;
        term = fixed256_div_small(*t, static_cast<std::uint64_t>(i));
        if (fixed256_is_zero(term)) {
            done = true;
            break;
        }
        sum = fixed256_add(sum, term);
    }
    if (!done) return std::nullopt;
    // Each squaring doubles the exponent, so ten of them undo the division of the argument by 1024
    // in exp_fixed.
    for (int i = 0; i < 10; ++i) {
        auto s = fixed256_mul_shift(sum, sum, f);
        if (!s) return std::nullopt;
        sum = *s;
    }
    return fixed256_to_bigint(sum);
}

std::optional<mpz_class> exp_series_big(const mpz_class& y, std::uint64_t h) {
    mpz_class one = mpz_class(1) << h;
    mpz_class term = one, sum = one;
    bool done = false;
    for (int i = 1; i <= max_series_terms; ++i) {
        term = div_trunc(mul_shift(term, y, h), static_cast<unsigned long>(i));
        if (term == 0) {
            done = true;
            break;
        }
        sum += term;
    }
    if (!done) return std::nullopt;
    for (int i = 0; i < 10; ++i) sum = mul_shift(sum, sum, h);
    return sum;
}

// Writes x as k*ln2 + r, computes e^(r/1024), squares it ten times and scales by 2^k. For x = 10,
// k is 14 and r is about 0.2959, so e^r is about 1.3444, and times 16384 that is about 22026.
std::optional<MpfRef> exp_fixed(const Mpf& x, std::uint64_t p, MpConstants& constants) {
    double xd = mpf_to_f64(x);
    // mpfr_regular_p turns away zero, infinities and NaN. The negated comparison is also true for
    // NaN.
    if (p > 1024 || !mpfr_regular_p(x.v) || !(std::fabs(xd) < 1e6)) return std::nullopt;
    // The 48 guard bits absorb the truncation errors of the series and their growth, about a
    // factor of 1024, in the ten squarings.
    std::uint64_t h = p + 48;
    auto X = to_fixed(x, h);
    std::int64_t k = round_to_i64(xd / 0.6931471805599453);
    auto ln2 = fixed_constant(FixedConstant::Ln2, h, constants);
    if (!X || !ln2) return std::nullopt;
    // The constant carries 32 more fraction bits than X, because its error is multiplied by k.
    // With |x| below 1e6, k stays under 2^21, and the shift brings the product back to h fraction
    // bits.
    mpz_class r = *X - shift_floor(*ln2 * mpz_class(static_cast<signed long>(k)), 32);
    mpz_class y = shift_floor(r, 10);
    std::optional<mpz_class> sum;
    // p below 203 means h is at most 250, which leaves room above the binary point within 256
    // bits.
    if (p < 203 && fixed256_from_bigint(y)) sum = exp_series_small(y, h);
    else sum = exp_series_big(y, h);
    if (!sum) return std::nullopt;
    return fixed_to_mpf(*sum, h, k, p);
}

// sum of the sine (cosine = false) or cosine series of r with L fraction bits.
std::optional<mpz_class> sin_cos_series_small(const mpz_class& r, std::uint64_t L, bool cosine) {
    auto fr = fixed256_from_bigint(r);
    auto fone = fixed256_from_bigint(mpz_class(1) << L);
    if (!fr || !fone) return std::nullopt;
    auto f = static_cast<unsigned>(L);
    auto r2 = fixed256_mul_shift(*fr, *fr, f);
    if (!r2) return std::nullopt;
    Fixed256 term = cosine ? *fone : *fr;
    Fixed256 sum = term;
    for (int n = 1; n <= max_series_terms; ++n) {
        auto t = fixed256_mul_shift(term, *r2, f);
        if (!t) return std::nullopt;
        auto n2 = static_cast<std::uint64_t>(2 * n);
        // Going from one term to the next multiplies by r^2 and divides by two successive
        // integers: 1*2, 3*4 for cosine, 2*3, 4*5 for sine. The negation alternates the signs.
        term = fixed256_negate(fixed256_div_small(*t, cosine ? (n2 - 1) * n2 : n2 * (n2 + 1)));
        if (fixed256_is_zero(term)) return fixed256_to_bigint(sum);
        sum = fixed256_add(sum, term);
    }
    return std::nullopt;
}

std::optional<mpz_class> sin_cos_series_big(const mpz_class& r, std::uint64_t L, bool cosine) {
    mpz_class r2 = mul_shift(r, r, L);
    mpz_class term = cosine ? mpz_class(mpz_class(1) << L) : r;
    mpz_class sum = term;
    for (int n = 1; n <= max_series_terms; ++n) {
        auto n2 = static_cast<unsigned long>(2 * n);
        term = -div_trunc(mul_shift(term, r2, L), cosine ? (n2 - 1) * n2 : n2 * (n2 + 1));
        if (term == 0) return sum;
        sum += term;
    }
    return std::nullopt;
}

} // namespace

// Returns x * 2^f as an integer, cut toward zero: 0.75 with f = 4 gives 12. NaN and infinities
// have no such form and return nothing.
std::optional<mpz_class> to_fixed(const Mpf& x, std::uint64_t f) {
    if (mpfr_nan_p(x.v) || mpfr_inf_p(x.v)) return std::nullopt;
    if (mpfr_zero_p(x.v)) return mpz_class(0);
    mpz_class m;
    // x equals m * 2^e exactly, so only the shift by e + f is left, and bits are lost only when
    // that is negative.
    mpfr_exp_t e = mpfr_get_z_2exp(m.get_mpz_t(), x.v);
    std::int64_t c = static_cast<std::int64_t>(e) + static_cast<std::int64_t>(f);
    if (c >= 0) mpz_mul_2exp(m.get_mpz_t(), m.get_mpz_t(), static_cast<mp_bitcnt_t>(c));
    else mpz_tdiv_q_2exp(m.get_mpz_t(), m.get_mpz_t(), static_cast<mp_bitcnt_t>(-c));
    return m;
}

// Returns V * 2^(k-f) rounded to p bits: V = 12, f = 4, k = 1 gives 1.5.
std::optional<MpfRef> fixed_to_mpf(const mpz_class& V, std::uint64_t f, std::int64_t k, std::uint64_t p) {
    MpfRef r = new_mpf(p);
    if (V == 0) {
        mpfr_set_zero(r->v, 1);
        return r;
    }
    std::int64_t shift = k - static_cast<std::int64_t>(f);
    std::int64_t exponent = static_cast<std::int64_t>(bit_length(V)) + shift;
    // Bit length plus shift is the exponent of the result; beyond 2^28 either way the function
    // returns nothing.
    if (exponent > (std::int64_t{1} << 28) || exponent < -(std::int64_t{1} << 28)) return std::nullopt;
    // This is the single rounding of the result; the scaling after it changes just the exponent.
    mpfr_set_z(r->v, V.get_mpz_t(), MPFR_RNDN);
    mpfr_mul_2si(r->v, r->v, static_cast<long>(shift), MPFR_RNDN);
    return r;
}

// Returns x - k*pi/2 with L fraction bits. The error of the constant grows with k, so a wide
// reduction uses 96 extra fraction bits where the normal one uses 32.
std::optional<mpz_class> reduce_half_pi(const Mpf& x, std::int64_t k, bool wide, std::uint64_t L,
                                        MpConstants& constants) {
    auto X = to_fixed(x, L);
    auto C = fixed_constant(wide ? FixedConstant::HalfPiWide : FixedConstant::HalfPi, L, constants);
    if (!X || !C) return std::nullopt;
    return *X - shift_floor(*C * mpz_class(static_cast<signed long>(k)), wide ? 96 : 32);
}

MpfRef exp_mp(const Mpf& x, std::uint64_t p, MpConstants& constants) {
    if (auto r = exp_fixed(x, p, constants)) return *r;
    MpfRef r = new_mpf(p);
    if (mpfr_inf_p(x.v) && mpfr_signbit(x.v)) mpfr_set_zero(r->v, 1);
    else mpfr_exp(r->v, x.v, MPFR_RNDN);
    return r;
}

// quadrant_offset 0 gives the sine and 1 the cosine, since cos x = sin(x + pi/2).
std::optional<MpfRef> sin_cos_mp(const Mpf& x, std::uint64_t p, MpConstants& constants, int quadrant_offset) {
    double xd = mpf_to_f64(x);
    // The 1e15 limit keeps k below 2^50, well within the 96 extra bits of the wide constant.
    if (p > 1024 || !mpfr_regular_p(x.v) || !(std::fabs(xd) < 1e15)) return std::nullopt;
    std::int64_t k = round_to_i64(xd / 1.5707963267948966);
    bool wide = k >= (std::int64_t{1} << 20) || k <= -(std::int64_t{1} << 20);
    std::uint64_t L = p + 64;
    auto r = reduce_half_pi(x, k, wide, L, constants);
    if (!r) return std::nullopt;

    // Near a multiple of pi/2 the reduction cancels: redo it with enough
    // fraction bits that p significant bits survive.
    std::uint64_t bits = bit_length(*r);
    // A remainder of normal size has nearly L bits. At least 24 missing bits, so |r| under about
    // 2^-24, trigger the second reduction.
    if (bits + 24 < L) {
        // bits is below p + 40 here, so the subtraction cannot wrap.
        std::uint64_t f = p + 72 - bits;
        if (f > 2048) return std::nullopt;
        // Takes the next multiple of 64 that leaves at least 64 spare bits: p = 100 and bits = 100
        // give f = 72 and m = 256.
        std::uint64_t m = (p + f + 127) / 64 * 64;
        r = reduce_half_pi(x, k, wide, m, constants);
        if (!r || *r == 0 || bit_length(*r) + 24 < p + 64) return std::nullopt;
        // The series and the final scaling must use the precision that r now has.
        L = m;
    }

    // The second modulo makes negative k non-negative: k = -1 gives quadrant 3. For cos 3, k is 2
    // and the offset makes q = 3, so the result is -cos(3 - pi), about -0.98999.
    int q = static_cast<int>(((k % 4) + 4) % 4) + quadrant_offset;
    if (q >= 4) q -= 4;
    bool cosine = (q % 2) == 1;
    std::optional<mpz_class> sum = L < 251 ? sin_cos_series_small(*r, L, cosine) : sin_cos_series_big(*r, L, cosine);
    if (!sum) return std::nullopt;
    if (q >= 2) *sum = -*sum;
    return fixed_to_mpf(*sum, L, 0, p);
}

MpfRef sin_mp(const Mpf& x, std::uint64_t p, MpConstants& constants) {
    if (auto r = sin_cos_mp(x, p, constants, 0)) return *r;
    MpfRef r = new_mpf(p);
    mpfr_sin(r->v, x.v, MPFR_RNDN);
    return r;
}

MpfRef cos_mp(const Mpf& x, std::uint64_t p, MpConstants& constants) {
    if (auto r = sin_cos_mp(x, p, constants, 1)) return *r;
    MpfRef r = new_mpf(p);
    mpfr_cos(r->v, x.v, MPFR_RNDN);
    return r;
}

std::optional<Fixed256> fixed256_from_bigint(const mpz_class& v) {
    if (mpz_sizeinbase(v.get_mpz_t(), 2) > 256) return std::nullopt;
    Fixed256 r;
    static_assert(sizeof(mp_limb_t) == 8, "64-bit words");
    std::size_t used = mpz_size(v.get_mpz_t());
    // GMP limbs hold the magnitude, lowest first, so the words copy straight across and the sign
    // is set apart.
    for (std::size_t i = 0; i < used && i < 4; ++i) r.mag[i] = mpz_getlimbn(v.get_mpz_t(), static_cast<mp_size_t>(i));
    r.negative = sgn(v) < 0;
    return r;
}

mpz_class fixed256_to_bigint(const Fixed256& v) {
    mpz_class r;
    // The -1 means least significant word first, matching the layout of mag.
    mpz_import(r.get_mpz_t(), 4, -1, sizeof(std::uint64_t), 0, 0, v.mag.data());
    if (v.negative) r = -r;
    return r;
}

Fixed256 fixed256_add(const Fixed256& a, const Fixed256& b) {
    auto add_mag = [](const std::array<std::uint64_t, 4>& x, const std::array<std::uint64_t, 4>& y) {
        std::array<std::uint64_t, 4> r{};
        u128 carry = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            u128 s = static_cast<u128>(x[i]) + y[i] + carry;
            r[i] = static_cast<std::uint64_t>(s);
            carry = s >> 64;
        }
        return r; // callers keep sums within four words
    };
    auto sub_mag = [](const std::array<std::uint64_t, 4>& x, const std::array<std::uint64_t, 4>& y) {
        std::array<std::uint64_t, 4> r{};
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            u128 d = static_cast<u128>(x[i]) - y[i] - borrow;
            r[i] = static_cast<std::uint64_t>(d);
            // When the subtraction goes below zero, the 128-bit value wraps and its upper half is
            // all ones, so its lowest bit is the borrow.
            borrow = static_cast<std::uint64_t>(d >> 64) & 1;
        }
        return r;
    };
    auto less_mag = [](const std::array<std::uint64_t, 4>& x, const std::array<std::uint64_t, 4>& y) {
        for (int i = 3; i >= 0; --i) {
            auto k = static_cast<std::size_t>(i);
            if (x[k] != y[k]) return x[k] < y[k];
        }
        return false;
    };
    Fixed256 r;
    if (a.negative == b.negative) {
        r.mag = add_mag(a.mag, b.mag);
        r.negative = a.negative;
    } else if (less_mag(a.mag, b.mag)) {
        r.mag = sub_mag(b.mag, a.mag);
        r.negative = b.negative;
    } else {
        r.mag = sub_mag(a.mag, b.mag);
        r.negative = a.negative;
    }
    if (fixed256_is_zero(r)) r.negative = false;
    return r;
}

// Returns a * b / 2^f rounded toward minus infinity like mul_shift, or nothing when the result
// exceeds four words. With -3, 1 and f = 1 the magnitude 3 shifts to 1, a bit is lost, and the
// result is -2.
std::optional<Fixed256> fixed256_mul_shift(const Fixed256& a, const Fixed256& b, unsigned f) {
    std::array<std::uint64_t, 8> product{};
    for (std::size_t i = 0; i < 4; ++i) {
        u128 carry = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            // Even with all inputs at their maximum this sum is exactly 2^128 - 1, so it cannot
            // overflow.
            u128 t = static_cast<u128>(a.mag[i]) * b.mag[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        product[i + 4] = static_cast<std::uint64_t>(carry);
    }
    // Shift right by f bits, noting whether anything non-zero falls off.
    std::size_t word_shift = f / 64;
    unsigned bit_shift = f % 64;
    bool lost = false;
    for (std::size_t i = 0; i < word_shift && i < 8; ++i) lost = lost || product[i] != 0;
    if (bit_shift != 0 && word_shift < 8)
        lost = lost || (product[word_shift] & ((std::uint64_t{1} << bit_shift) - 1)) != 0;
    std::array<std::uint64_t, 8> shifted{};
    for (std::size_t i = 0; i + word_shift < 8; ++i) {
        std::uint64_t lo = product[i + word_shift] >> bit_shift;
        // A shift by 64 is undefined, so a whole-word shift takes nothing from the next word.
        std::uint64_t hi =
            (bit_shift != 0 && i + word_shift + 1 < 8) ? product[i + word_shift + 1] << (64 - bit_shift) : 0;
        shifted[i] = lo | hi;
    }
    for (std::size_t i = 4; i < 8; ++i)
        if (shifted[i] != 0) return std::nullopt;
    Fixed256 r;
    for (std::size_t i = 0; i < 4; ++i) r.mag[i] = shifted[i];
    bool negative = a.negative != b.negative;
    if (negative && lost) {
        // Toward minus infinity: one more unit of magnitude.
        std::size_t i = 0;
        while (i < 4 && ++r.mag[i] == 0) ++i;
        if (i == 4) return std::nullopt;
    }
    // Tested after the increment, because a negative product shifted down to nothing has by then
    // become -1, not zero.
    r.negative = negative && !fixed256_is_zero(r);
    return r;
}

} // namespace pympf
