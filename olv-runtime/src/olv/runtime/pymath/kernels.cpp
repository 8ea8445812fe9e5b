// Table-driven exp, log, log2 and pow. Each result must be the same on every
// machine, so the evaluation order below is part of the contract: the build
// never contracts a*b+c, and the one place each algorithm wants an exactly
// rounded a*b+c says so with std::fma.
#include "olv/runtime/pymath/kernels.hpp"

#include "olv/runtime/pymath/kernel_tables.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace pymath {
namespace {

using std::uint32_t;
using std::uint64_t;

double as_double(uint64_t bits) { return std::bit_cast<double>(bits); }
uint64_t as_bits(double x) { return std::bit_cast<uint64_t>(x); }
// Sign and exponent bits.
uint32_t top12(double x) { return static_cast<uint32_t>(as_bits(x) >> 52); }
uint32_t top16(double x) { return static_cast<uint32_t>(as_bits(x) >> 48); }

// The kernels' own overflow, underflow and invalid results. The volatile
// operands keep the compiler from folding them, so the IEEE flags of the
// operation are raised as they would be by the arithmetic itself.
double overflow_result(bool negative) {
    volatile double big = negative ? -0x1p769 : 0x1p769;
    return big * 0x1p769;
}
double underflow_result(bool negative) {
    volatile double small = negative ? -0x1p-767 : 0x1p-767;
    return small * 0x1p-767;
}
double invalid_result(double x) {
    volatile double d = x - x;
    return d / d;
}
double divide_by_zero_result(bool negative) {
    volatile double zero = 0.0;
    return (negative ? -1.0 : 1.0) / zero;
}

// ---------------------------------------------------------------- exp

constexpr int exp_n = tables::exp_table_size;
constexpr double exp_inv_ln2_n = 0x1.71547652b82fep0 * exp_n;
constexpr double exp_neg_ln2_hi_n = -0x1.62e42fefa0000p-8;
constexpr double exp_neg_ln2_lo_n = -0x1.cf79abc9e3b3ap-47;
constexpr double exp_shift = 0x1.8p52;
constexpr double exp_c2 = 0x1.ffffffffffdbdp-2;
constexpr double exp_c3 = 0x1.555555555543cp-3;
constexpr double exp_c4 = 0x1.55555cf172b91p-5;
constexpr double exp_c5 = 0x1.1111167a4d017p-7;

// scale * (1 + tmp) where the exponent of scale (in sbits) may have left the
// double range: k > 0 may overflow, k < 0 may land in the subnormal range.
double exp_special_case(double tmp, uint64_t sbits, uint64_t ki) {
    if ((ki & 0x80000000) == 0) {
        // k > 0: the exponent of scale overflowed by at most 460.
        sbits -= 1009ull << 52;
        double scale = as_double(sbits);
        return 0x1p1009 * (scale + scale * tmp);
    }
    // k < 0: round once to the subnormal precision, not twice.
    sbits += 1022ull << 52;
    double scale = as_double(sbits); // carries the result's sign
    double y = scale + scale * tmp;
    if (std::fabs(y) < 1.0) {
        double one = y < 0.0 ? -1.0 : 1.0;
        double lo = scale - y + scale * tmp;
        double hi = one + y;
        lo = one - hi + y + lo;
        y = (hi + lo) - one;
        if (y == 0.0) y = as_double(sbits & 0x8000000000000000ull);
    }
    return 0x1p-1022 * y;
}

// Sign bias added to k so that the result's sign bit ends up set.
constexpr uint32_t exp_sign_bias = 0x800u << tables::exp_table_bits;

// sign * exp(x + xtail), |xtail| < 2^-8/128 and |xtail| <= |x|; x is finite.
double exp_inline(double x, double xtail, uint32_t sign_bias) {
    uint32_t abstop = top12(x) & 0x7ff;
    if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
        if (abstop - top12(0x1p-54) >= 0x80000000u) {
            // Tiny x (0 included): 1 + x rounds correctly.
            double one = 1.0 + x;
            return sign_bias != 0 ? -one : one;
        }
        if (abstop >= top12(1024.0)) {
            if ((as_bits(x) >> 63) != 0) return underflow_result(sign_bias != 0);
            return overflow_result(sign_bias != 0);
        }
        abstop = 0; // large |x|: the special case below
    }

    // exp(x) = 2^(k/N) * exp(r), x = k ln2/N + r, |r| <= ln2/2N.
    double z = exp_inv_ln2_n * x;
    double kd = z + exp_shift;
    uint64_t ki = as_bits(kd);
    kd -= exp_shift;
    double r = x + kd * exp_neg_ln2_hi_n + kd * exp_neg_ln2_lo_n;
    r += xtail;
    const tables::ExpEntry& entry = tables::exp_table[ki % exp_n];
    uint64_t top = (ki + sign_bias) << (52 - tables::exp_table_bits);
    double tail = as_double(entry.tail_bits);
    uint64_t sbits = entry.scale_bits + top;
    double r2 = r * r;
    double tmp = tail + r + r2 * (exp_c2 + r * exp_c3) + r2 * r2 * (exp_c4 + r * exp_c5);
    if (abstop == 0) return exp_special_case(tmp, sbits, ki);
    double scale = as_double(sbits);
    return scale + scale * tmp;
}

// ---------------------------------------------------------------- log

constexpr uint64_t log_off = 0x3fe6000000000000ull;
constexpr double log_ln2_hi = 0x1.62e42fefa3800p-1;
constexpr double log_ln2_lo = 0x1.ef35793c76730p-45;
// log1p(r) - r for |r| < 1/256.
constexpr double log_a[5] = {
    -0x1.0000000000001p-1, 0x1.555555551305bp-2, -0x1.fffffffeb459p-3, 0x1.999b324f10111p-3, -0x1.55575e506c89fp-3,
};
// log1p(r) near x == 1, where the table would lose relative precision.
constexpr double log_b[11] = {
    -0x1p-1,
    0x1.5555555555577p-2,
    -0x1.ffffffffffdcbp-3,
    0x1.999999995dd0cp-3,
    -0x1.55555556745a7p-3,
    0x1.24924a344de3p-3,
    -0x1.fffffa4423d65p-4,
    0x1.c7184282ad6cap-4,
    -0x1.999eb43b068ffp-4,
    0x1.78182f7afd085p-4,
    -0x1.5521375d145cdp-4,
};

// ---------------------------------------------------------------- log2

constexpr uint64_t log2_off = 0x3fe6000000000000ull;
constexpr double log2_inv_ln2_hi = 0x1.7154765200000p+0;
constexpr double log2_inv_ln2_lo = 0x1.705fc2eefa200p-33;
constexpr double log2_a[6] = {
    -0x1.71547652b8339p-1, 0x1.ec709dc3a04bep-2,  -0x1.7154764702ffbp-2,
    0x1.2776c50034c48p-2,  -0x1.ec7b328ea92bcp-3, 0x1.a6225e117f92ep-3,
};
constexpr double log2_b[10] = {
    -0x1.71547652b82fep-1, 0x1.ec709dc3a03f7p-2,  -0x1.71547652b7c3fp-2, 0x1.2776c50f05be4p-2,  -0x1.ec709dd768fe5p-3,
    0x1.a61761ec4e736p-3,  -0x1.7153fbc64a79bp-3, 0x1.484d154f01b4ap-3,  -0x1.289e4a72c383cp-3, 0x1.0b32f285aee66p-3,
};

// ---------------------------------------------------------------- pow

constexpr uint64_t pow_log_off = 0x3fe6955500000000ull;
constexpr double pow_ln2_hi = 0x1.62e42fefa3800p-1;
constexpr double pow_ln2_lo = 0x1.ef35793c76730p-45;
// log1p(r) for |r| < 1/128, scaled so that A[0] = -0.5.
constexpr double pow_a[7] = {
    -0x1p-1,
    0x1.555555555556p-2 * -2,
    -0x1.0000000000006p-2 * -2,
    0x1.999999959554ep-3 * 4,
    -0x1.555555529a47ap-3 * 4,
    0x1.2495b9b4845e9p-3 * -8,
    -0x1.0002b8b263fc3p-3 * -8,
};

// log(x) as hi + *tail with about 15 extra bits. ix is the bit pattern of a
// positive x, subnormals normalised with a negative exponent field.
double pow_log_inline(uint64_t ix, double* tail) {
    uint64_t tmp = ix - pow_log_off;
    int i = static_cast<int>((tmp >> (52 - tables::pow_log_table_bits)) % tables::pow_log_table_size);
    int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
    uint64_t iz = ix - (tmp & 0xfffull << 52);
    double z = as_double(iz);
    double kd = k;
    const tables::PowLogEntry& entry = tables::pow_log_table[i];

    // 1/c has few bits, so r = z/c - 1 is exact.
    double r = std::fma(z, entry.invc, -1.0);

    // k*Ln2 + log(c) + r.
    double t1 = kd * pow_ln2_hi + entry.logc;
    double t2 = t1 + r;
    double lo1 = kd * pow_ln2_lo + entry.logctail;
    double lo2 = t1 - t2 + r;

    double ar = pow_a[0] * r;
    double ar2 = r * ar;
    double ar3 = r * ar2;
    // k*Ln2 + log(c) + r + A[0]*r*r, with the rounding error of ar*r.
    double hi = t2 + ar2;
    double lo3 = std::fma(ar, r, -ar2);
    double lo4 = t2 - hi + ar2;
    double p = ar3 * (pow_a[1] + r * pow_a[2] + ar2 * (pow_a[3] + r * pow_a[4] + ar2 * (pow_a[5] + r * pow_a[6])));
    double lo = lo1 + lo2 + lo3 + lo4 + p;
    double y = hi + lo;
    *tail = hi - y + lo;
    return y;
}

// 0: not an integer, 1: odd integer, 2: even integer; iy is a non-zero finite
// double's bit pattern.
int check_int(uint64_t iy) {
    int e = static_cast<int>(iy >> 52 & 0x7ff);
    if (e < 0x3ff) return 0;
    if (e > 0x3ff + 52) return 2;
    if ((iy & ((1ull << (0x3ff + 52 - e)) - 1)) != 0) return 0;
    if ((iy & (1ull << (0x3ff + 52 - e))) != 0) return 1;
    return 2;
}

// True for the bit patterns of 0, infinities and NaN.
bool zero_inf_nan(uint64_t i) { return 2 * i - 1 >= 2 * as_bits(INFINITY) - 1; }

// log and log2 of an x below 0x1p-1022, infinite or NaN: the result for a
// zero, +inf, a negative or a NaN; for a positive subnormal none, with `ix`
// normalised (x scaled by 2^52, the exponent taken back) for the table path.
std::optional<double> log_outside_normal(double x, uint64_t& ix) {
    uint32_t top = top16(x);
    if (ix * 2 == 0) return divide_by_zero_result(true);
    if (ix == as_bits(INFINITY)) return x;
    if ((top & 0x8000) != 0 || (top & 0x7ff0) == 0x7ff0) return invalid_result(x);
    ix = as_bits(x * 0x1p52);
    ix -= 52ull << 52;
    return std::nullopt;
}

} // namespace

double exp_f64(double x) {
    uint32_t abstop = top12(x) & 0x7ff;
    if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
        if (abstop - top12(0x1p-54) >= 0x80000000u) return 1.0 + x;
        if (abstop >= top12(1024.0)) {
            if (as_bits(x) == as_bits(-INFINITY)) return 0.0;
            if (abstop >= top12(INFINITY)) return 1.0 + x;
            if ((as_bits(x) >> 63) != 0) return underflow_result(false);
            return overflow_result(false);
        }
    }
    return exp_inline(x, 0.0, 0);
}

double log_f64(double x) {
    uint64_t ix = as_bits(x);
    uint32_t top = top16(x);
    constexpr uint64_t near_lo = std::bit_cast<uint64_t>(1.0 - 0x1p-4);
    constexpr uint64_t near_hi = std::bit_cast<uint64_t>(1.0 + 0x1.09p-4);
    if (ix - near_lo < near_hi - near_lo) {
        // Near 1 the table's log(c) would cancel; a long polynomial in r with
        // r*r/2 split exactly keeps the relative error small.
        if (ix == as_bits(1.0)) return 0.0;
        double r = x - 1.0;
        double r2 = r * r;
        double r3 = r * r2;
        double y = r3 *
            (log_b[1] + r * log_b[2] + r2 * log_b[3] +
             r3 *
                 (log_b[4] + r * log_b[5] + r2 * log_b[6] +
                  r3 * (log_b[7] + r * log_b[8] + r2 * log_b[9] + r3 * log_b[10])));
        double w = r * 0x1p27;
        double rhi = r + w - w;
        double rlo = r - rhi;
        w = rhi * rhi * log_b[0]; // log_b[0] is -0.5
        double hi = r + w;
        double lo = r - hi + w;
        lo += log_b[0] * rlo * (rhi + r);
        y += lo;
        y += hi;
        return y;
    }
    if (top - 0x0010 >= 0x7ff0 - 0x0010) {
        // x < 0x1p-1022, or infinite, or NaN.
        if (std::optional<double> special = log_outside_normal(x, ix)) return *special;
    }

    // x = 2^k z with z in [OFF, 2 OFF); the subinterval of z picks c.
    uint64_t tmp = ix - log_off;
    int i = static_cast<int>((tmp >> (52 - tables::log_table_bits)) % tables::log_table_size);
    int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
    uint64_t iz = ix - (tmp & 0xfffull << 52);
    double invc = tables::log_table[i].invc;
    double logc = tables::log_table[i].logc;
    double z = as_double(iz);

    // log(x) = log1p(z/c - 1) + log(c) + k ln2, r = z/c - 1 rounded once.
    double r = std::fma(z, invc, -1.0);
    double kd = k;
    double w = kd * log_ln2_hi + logc;
    double hi = w + r;
    double lo = w - hi + r + kd * log_ln2_lo;
    double r2 = r * r;
    double y = lo + r2 * log_a[0] + r * r2 * (log_a[1] + r * log_a[2] + r2 * (log_a[3] + r * log_a[4])) + hi;
    return y;
}

double log2_f64(double x) {
    uint64_t ix = as_bits(x);
    uint32_t top = top16(x);
    constexpr uint64_t near_lo = std::bit_cast<uint64_t>(1.0 - 0x1.5b51p-5);
    constexpr uint64_t near_hi = std::bit_cast<uint64_t>(1.0 + 0x1.6ab2p-5);
    if (ix - near_lo < near_hi - near_lo) {
        if (ix == as_bits(1.0)) return 0.0;
        double r = x - 1.0;
        double hi = r * log2_inv_ln2_hi;
        double lo = r * log2_inv_ln2_lo + std::fma(r, log2_inv_ln2_hi, -hi);
        double r2 = r * r;
        double r4 = r2 * r2;
        double p = r2 * (log2_b[0] + r * log2_b[1]);
        double y = hi + p;
        lo += hi - y + p;
        lo += r4 *
            (log2_b[2] + r * log2_b[3] + r2 * (log2_b[4] + r * log2_b[5]) +
             r4 * (log2_b[6] + r * log2_b[7] + r2 * (log2_b[8] + r * log2_b[9])));
        y += lo;
        return y;
    }
    if (top - 0x0010 >= 0x7ff0 - 0x0010) {
        // x < 0x1p-1022, or infinite, or NaN.
        if (std::optional<double> special = log_outside_normal(x, ix)) return *special;
    }

    uint64_t tmp = ix - log2_off;
    int i = static_cast<int>((tmp >> (52 - tables::log2_table_bits)) % tables::log2_table_size);
    int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
    uint64_t iz = ix - (tmp & 0xfffull << 52);
    double invc = tables::log2_table[i].invc;
    double logc = tables::log2_table[i].logc;
    double z = as_double(iz);
    double kd = k;

    // log2(x) = log2(z/c) + log2(c) + k; r/ln2 is kept as t1 + t2.
    double r = std::fma(z, invc, -1.0);
    double t1 = r * log2_inv_ln2_hi;
    double t2 = r * log2_inv_ln2_lo + std::fma(r, log2_inv_ln2_hi, -t1);

    double t3 = kd + logc;
    double hi = t3 + t1;
    double lo = t3 - hi + t1 + t2;

    double r2 = r * r;
    double r4 = r2 * r2;
    double p = log2_a[0] + r * log2_a[1] + r2 * (log2_a[2] + r * log2_a[3]) + r4 * (log2_a[4] + r * log2_a[5]);
    double y = lo + r2 * p + hi;
    return y;
}

double pow_f64(double x, double y) {
    uint32_t sign_bias = 0;
    uint64_t ix = as_bits(x);
    uint64_t iy = as_bits(y);
    uint32_t topx = top12(x);
    uint32_t topy = top12(y);
    // Beyond |y| in [2^-65, 2^63) and normal positive x lie the special
    // cases: for |y| > 0x1.749p62 the result is 0 or infinity, for
    // |y| < 0x1.e7b6p-65 it rounds to 1.
    if (topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
        if (zero_inf_nan(iy)) {
            if (2 * iy == 0) return 1.0; // x^0 = 1, even for NaN x
            if (ix == as_bits(1.0)) return 1.0; // 1^y = 1, even for NaN y
            if (2 * ix > 2 * as_bits(INFINITY) || 2 * iy > 2 * as_bits(INFINITY)) return x + y;
            if (2 * ix == 2 * as_bits(1.0)) return 1.0; // (-1)^(+-inf)
            if ((2 * ix < 2 * as_bits(1.0)) == !(iy >> 63)) return 0.0; // |x| < 1 and y = +inf, or |x| > 1 and y = -inf
            return y * y;
        }
        if (zero_inf_nan(ix)) {
            double x2 = x * x;
            if ((ix >> 63) != 0 && check_int(iy) == 1) x2 = -x2;
            if ((iy >> 63) != 0) {
                volatile double denominator = x2;
                return 1 / denominator;
            }
            return x2;
        }
        // x and y are finite and non-zero here.
        if ((ix >> 63) != 0) {
            int yint = check_int(iy);
            if (yint == 0) return invalid_result(x); // negative x, non-integer y
            if (yint == 1) sign_bias = exp_sign_bias;
            ix &= 0x7fffffffffffffffull;
            topx &= 0x7ff;
        }
        if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
            // y is even here when x < 0, so no sign to apply.
            if (ix == as_bits(1.0)) return 1.0;
            if ((topy & 0x7ff) < 0x3be) return ix > as_bits(1.0) ? 1.0 + y : 1.0 - y; // x^y ~= 1 + y log(x)
            return (ix > as_bits(1.0)) == (topy < 0x800) ? overflow_result(false) : underflow_result(false);
        }
        if (topx == 0) {
            // Subnormal x: normalise so that the exponent becomes negative.
            ix = as_bits(x * 0x1p52);
            ix &= 0x7fffffffffffffffull;
            ix -= 52ull << 52;
        }
    }

    double lo;
    double hi = pow_log_inline(ix, &lo);
    // y * (hi + lo) as ehi + elo, the product's rounding error kept exactly.
    double ehi = y * hi;
    double elo = y * lo + std::fma(y, hi, -ehi);
    return exp_inline(ehi, elo, sign_bias);
}

} // namespace pymath
