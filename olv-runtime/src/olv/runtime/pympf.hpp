// Multi-precision binary floats at the calling thread's working precision, and
// the mpmath functions that procedure code calls by name.
//
// Arithmetic is MPFR's, always rounding to nearest with ties to even unless a
// function says otherwise. While the working precision is at most 53 bits the
// results come back as Floats (computed with more bits first); above it they
// are Mpf values rounded to the working precision.
//
// The sources live in pympf/: values.cpp (conversions, operators, mpf()),
// constants.cpp (the per-thread constants caches), series.cpp (fixed-point
// exp, sin, cos), special.cpp (E1, zeta, gammainc, fsum), polyroots.cpp and
// mpmath.cpp (the functions by name).
#pragma once

#include "olv/runtime/py/value.hpp"

#include <gmpxx.h>
#include <mpfr.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pympf {

// A multi-precision float; immutable once it is held by a value. The
// destructor stands in values.cpp on purpose: as the class's first virtual
// function defined out of line it places the class's vtable there, so every
// program that makes an Mpf links that file and the operations it registers
// for the value layer.
struct Mpf final : py::Object {
    mpfr_t v;
    explicit Mpf(mpfr_prec_t precision) { mpfr_init2(v, precision); }
    ~Mpf() override;
};
using MpfRef = py::Rc<Mpf>;

// ---- Working precision ------------------------------------------------------

// The calling thread's precision in bits (53 until changed).
struct WorkingPrecision {
    std::uint64_t bits = 53;
};
// The calling thread's cell, created with 53 on first use.
WorkingPrecision& precision_init();
inline WorkingPrecision& working_precision() { return precision_init(); }
inline std::uint64_t precision_bits() { return precision_init().bits; }
inline bool above_double_precision() { return precision_bits() > 53; }
// Stores the calling thread's working precision, unchecked.
void set_precision(std::uint64_t bits);

// Restores the working precision it found when it goes out of scope.
class PrecisionScope {
public:
    explicit PrecisionScope(std::uint64_t bits) : saved_(precision_bits()) { set_precision(bits); }
    PrecisionScope(const PrecisionScope&) = delete;
    PrecisionScope& operator=(const PrecisionScope&) = delete;
    ~PrecisionScope() { set_precision(saved_); }

private:
    std::uint64_t saved_;
};

// A new Mpf of the given precision, clamped to what the library can hold; its
// value is NaN until set.
MpfRef new_mpf(std::uint64_t bits);

// ---- Constants caches ----------------------------------------------------------

// The library's constants object: one per thread, made on first borrow and
// kept until the thread ends, when it releases the library's cached constants
// of that thread. Operations that need constants take it by reference.
struct MpConstants {
    MpConstants() = default;
    MpConstants(const MpConstants&) = delete;
    MpConstants& operator=(const MpConstants&) = delete;
    ~MpConstants();
};

// An exclusive borrow of the calling thread's constants object; released on
// every exit of the computation that holds it.
class ConstantsBorrow {
public:
    ConstantsBorrow(ConstantsBorrow&& o) noexcept : cell_(std::exchange(o.cell_, nullptr)) {}
    ConstantsBorrow(const ConstantsBorrow&) = delete;
    ConstantsBorrow& operator=(const ConstantsBorrow&) = delete;
    ConstantsBorrow& operator=(ConstantsBorrow&&) = delete;
    ~ConstantsBorrow();
    MpConstants& get() const;
    struct Cell;

private:
    friend py::Expected<ConstantsBorrow> borrow_constants();
    explicit ConstantsBorrow(Cell* cell) : cell_(cell) {}
    Cell* cell_;
};
// Borrows the calling thread's constants object, creating it when needed. A
// second borrow while one is held is an internal fault (an Other error).
py::Expected<ConstantsBorrow> borrow_constants();
// Whether the calling thread has created its constants cell yet.
bool constants_cache_exists();

enum class FixedConstant : std::uint8_t { Ln2 = 0, HalfPi = 1, HalfPiWide = 2 };
// The constant times 2^f, truncated: ln 2 and pi/2 with f = b + 32 fraction
// bits, HalfPiWide pi/2 with f = b + 96. Kept per thread (64 entries at most,
// emptied whole when a 65th would be added). Nothing for a non-finite value.
std::optional<mpz_class> fixed_constant(FixedConstant kind, std::uint64_t b, MpConstants& constants);
// The calling thread's cached (bits, kind) pairs in insertion order, and how
// many constants it has computed so far (for tests).
std::vector<std::pair<std::uint64_t, FixedConstant>> fixed_constant_entries();
std::uint64_t fixed_constants_computed();

// ---- Values, conversions and operators ----------------------------------------

bool is_zero(const Mpf& m);
// The nearest double: the top mantissa word rounded half to even (the lower
// words as a sticky bit), then scaled; below the normal range the scaling
// rounds once more. Zero gives +0.0.
double mpf_to_f64(const Mpf& m);
// x rounded to b bits (to nearest, ties to even); x itself when nothing is
// to round (NaN, infinities, zero, b = 0, or at most b mantissa bits).
MpfRef round_to_precision(const MpfRef& x, std::uint64_t b);
// A Float at 53 bits or less, otherwise an Mpf rounded to the working
// precision.
py::Value mpf_value(MpfRef m);
// Bool, Int, BigInt, Float, Fraction converted at max(working precision, 64)
// bits; an Mpf as it is; nothing for other kinds.
std::optional<MpfRef> to_mpf(const py::Value& v);
// Decimal text at `bits` bits: an optional sign, then inf or nan in any case,
// or digits with an optional point and exponent. Unreadable text gives NaN.
MpfRef parse_mpf(std::string_view text, std::uint64_t bits);
// mpmath.mpf(x).
py::PyResult mpf_from_value(const py::Value& x);

// Nothing when neither operand is an Mpf or either is a Complex.
std::optional<py::PyResult> binary_op(const py::Value& a, const py::Value& b, std::string_view op);

// ---- Fixed-point exp, sin and cos ----------------------------------------------

// trunc(x * 2^f); nothing for NaN and infinities.
std::optional<mpz_class> to_fixed(const Mpf& x, std::uint64_t f);
// V * 2^(k - f) rounded to p bits; nothing when the result's binary exponent
// would exceed 2^28 in magnitude.
std::optional<MpfRef> fixed_to_mpf(const mpz_class& V, std::uint64_t f, std::int64_t k, std::uint64_t p);
// x - k * pi/2 with L fraction bits.
std::optional<mpz_class> reduce_half_pi(const Mpf& x, std::int64_t k, bool wide, std::uint64_t L,
                                        MpConstants& constants);

MpfRef exp_mp(const Mpf& x, std::uint64_t p, MpConstants& constants);
MpfRef sin_mp(const Mpf& x, std::uint64_t p, MpConstants& constants);
MpfRef cos_mp(const Mpf& x, std::uint64_t p, MpConstants& constants);
// The fixed-point series; nothing when it cannot answer (the callers then
// use the library's function). Quadrant offset 0 for sine, 1 for cosine.
std::optional<MpfRef> sin_cos_mp(const Mpf& x, std::uint64_t p, MpConstants& constants, int quadrant_offset);

// A signed fixed-point number in four 64-bit words (least significant first);
// zero is always positive.
struct Fixed256 {
    std::array<std::uint64_t, 4> mag{};
    bool negative = false;
    bool operator==(const Fixed256&) const = default;
};
std::optional<Fixed256> fixed256_from_bigint(const mpz_class& v);
mpz_class fixed256_to_bigint(const Fixed256& v);
Fixed256 fixed256_add(const Fixed256& a, const Fixed256& b);
// (a * b) >> f, rounding toward minus infinity; nothing when it does not fit.
std::optional<Fixed256> fixed256_mul_shift(const Fixed256& a, const Fixed256& b, unsigned f);

// ---- Special functions ----------------------------------------------------------

// E1(x) at the working precision (a Float at 53 bits or less).
py::PyResult e1(const py::Value& x);
py::Expected<double> zeta_f64(double s);
py::Expected<double> gammainc_at_zero(double s, bool regularized);
// The sum at the working precision plus 64 bits; nothing at 53 bits or less.
std::optional<py::PyResult> fsum_mp(std::span<const py::Value> items);

// ---- Polynomial roots ----------------------------------------------------------

struct MpComplex {
    MpfRef re, im;
};
struct MpCoefficient {
    MpfRef re, im;
    bool given_complex = false;
};

// Multi-precision Durand-Kerner; nothing when the call is beyond its limits
// or a coefficient is of a kind it does not take.
std::optional<py::PyResult> polyroots_mp(std::span<const py::Value> coefficients, std::uint64_t maxsteps,
                                         std::uint64_t extraprec, bool error);
py::PyResult polyroots_f64(std::span<const py::Value> coefficients, std::int64_t maxsteps, bool error);
py::PyResult polyroots_iterate(std::uint64_t p, std::span<const MpCoefficient> coefficients, std::uint64_t w,
                               std::uint64_t maxsteps, bool error);
py::Expected<MpComplex> complex_div_mp(const MpComplex& x, const MpComplex& y, std::uint64_t bits);
MpfRef complex_abs_mp(const MpComplex& z, std::uint64_t bits);
MpfRef max_mpf(std::span<const MpfRef> values);

// ---- mpmath by name -------------------------------------------------------------

// A keyword argument of an mpmath call: its name and value, in written order.
using Keyword = std::pair<std::string, py::Value>;
// The value of the first keyword with this name.
const py::Value* kwarg_lookup(std::span<const Keyword> keywords, std::string_view name);
// Whether every keyword is one of maxsteps, extraprec and error.
bool polyroots_keywords_known(std::span<const Keyword> keywords);
// mpmath.NAME(arg, **keywords) by name.
py::PyResult call_mpmath(std::string_view name, const py::Value& arg, std::span<const Keyword> keywords = {});
// The same with keywords written in place: {{"maxsteps", v}, {"extraprec", w}}.
inline py::PyResult call_mpmath(std::string_view name, const py::Value& arg, std::initializer_list<Keyword> keywords) {
    return call_mpmath(name, arg, std::span<const Keyword>(keywords.begin(), keywords.size()));
}

} // namespace pympf
