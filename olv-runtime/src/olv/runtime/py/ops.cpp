/*
 * Computes +, -, *, /, ** and unary minus on runtime values, and extends lists for +=. The
 * arithmetic operators try their rules in a fixed order: direct paths for common machine numbers,
 * then the multi-precision and symbolic hooks, then the complex, fraction and big-integer rules,
 * with plain doubles near the end. That order matters, because the double rule would also accept
 * big integers and round them. Integer sums, products and powers that leave 64 bits continue in
 * GMP. Failures such as division by zero travel back as errors inside PyResult.
 */
#include "olv/runtime/py/ops.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/hooks.hpp"
#include "olv/runtime/pymath/kernels.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace py {

namespace {

enum class Arith : std::uint8_t { Add, Sub, Mul };

const char* op_text(Arith op) {
    switch (op) {
    case Arith::Add: return "+";
    case Arith::Sub: return "-";
    case Arith::Mul: return "*";
    }
    return "?";
}

PyResult unsupported_operand(std::string_view op) {
    return std::unexpected(type_error("unsupported operand for " + std::string(op)));
}

bool is_small_int(const Value& v) { return v.is(Kind::Bool) || v.is(Kind::Int); }
bool is_integer_kind(const Value& v) { return is_small_int(v) || v.is(Kind::BigInt); }
bool is_exact_kind(const Value& v) { return is_integer_kind(v) || v.is(Kind::Fraction); }
// Fraction is not counted as real here, so a caller that wants one in a double rule has to name it
// or convert it first.
bool is_real_kind(const Value& v) { return is_integer_kind(v) || v.is(Kind::Float) || v.is(Kind::Mpf); }

// The caller must have checked is_small_int: whatever is not a Bool is read as an Int.
std::int64_t small_int(const Value& v) { return v.is(Kind::Bool) ? (v.as_bool() ? 1 : 0) : v.as_int(); }

mpz_class to_mpz(const Value& v) {
    if (v.is(Kind::BigInt)) return v.as_bigint();
    mpz_class z;
    // mpz_set_si takes a long, so this relies on long having 64 bits. The value must be of an
    // integer kind.
    mpz_set_si(z.get_mpz_t(), small_int(v));
    return z;
}

// The hooks of the multi-precision and symbolic modules, in that order, each
// asked only when an operand of its kinds takes part (they would answer
// nothing otherwise).
std::optional<PyResult> delegated(const Value& a, const Value& b, std::string_view op) {
    // A hook that answers nothing does not end the search. An Mpf with a Complex is declined by
    // the first table, and the caller's complex rule gets its turn.
    if (a.is(Kind::Mpf) || b.is(Kind::Mpf))
        if (auto r = mpf_hooks().binary_op(a, b, op)) return r;
    auto symbolic = [](const Value& v) { return v.is(Kind::Sym) || v.is(Kind::Poly); };
    if (symbolic(a) || symbolic(b))
        if (auto r = sym_hooks().binary_op(a, b, op)) return r;
    return std::nullopt;
}

mpz_class bigint_mul_i64(const mpz_class& a, std::int64_t b) {
    mpz_class r;
    mpz_mul_si(r.get_mpz_t(), a.get_mpz_t(), b);
    return r;
}

// Elements of a that equal no element of b, without repeats: a Set.
Value set_difference(const Value& a, const Value& b) {
    // Both operands are copied and every pair may be compared, so the cost grows with the product
    // of the sizes. Comparing by op_eq needs neither hashing nor an order on the elements.
    std::vector<Value> left = a.is(Kind::Set) ? a.members() : a.items();
    std::vector<Value> right = b.is(Kind::Set) ? b.members() : b.items();
    std::vector<Value> out;
    for (const Value& x : left) {
        bool drop = false;
        for (const Value& y : right)
            if (op_eq(x, y)) {
                drop = true;
                break;
            }
        if (drop) continue;
        // The second scan removes repeats that a List operand may hold: [1, 1, 2] - [2] gives a
        // Set with the single element 1.
        for (const Value& y : out)
            if (op_eq(x, y)) {
                drop = true;
                break;
            }
        if (!drop) out.push_back(x);
    }
    return new_set(std::move(out));
}

// Repetition results beyond this many bytes or elements are refused rather
// than left to exhaust memory.
constexpr std::size_t max_repeat_size = std::size_t{1} << 32;

PyResult repeat_str(const Value& s, std::int64_t n) {
    // A zero or negative count gives the empty string. Ruling out an empty string here also keeps
    // size nonzero for the division below.
    if (n <= 0 || s.as_str().empty()) return new_str("");
    std::size_t size = s.as_str().size();
    // Dividing the limit avoids overflow in size * n. For a string of 3 bytes the largest accepted
    // count is 2^32 / 3 = 1431655765.
    if (static_cast<std::uint64_t>(n) > max_repeat_size / size) return std::unexpected(overflow_error());
    std::string out;
    out.reserve(size * static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) out += s.as_str();
    return new_str(std::move(out));
}

PyResult repeat_list(const Value& list, std::int64_t n) {
    std::vector<Value> items = list.items(); // copied first: the list may be long-lived
    if (n <= 0 || items.empty()) return new_list({});
    if (static_cast<std::uint64_t>(n) > max_repeat_size / items.size()) return std::unexpected(overflow_error());
    std::vector<Value> out;
    out.reserve(items.size() * static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) out.insert(out.end(), items.begin(), items.end());
    return new_list(std::move(out));
}

// Answers nothing when the operands are no matching sequences, which lets binary_arith go on to
// its last rules. A List with a Tuple is such a case and ends as an unsupported operand.
std::optional<PyResult> sequence_arith(const Value& a, const Value& b, Arith op) {
    if (op == Arith::Add) {
        if (a.is(Kind::Str) && b.is(Kind::Str)) return new_str(a.as_str() + b.as_str());
        if ((a.is(Kind::List) && b.is(Kind::List)) || (a.is(Kind::Tuple) && b.is(Kind::Tuple))) {
            std::vector<Value> out = a.items();
            const std::vector<Value>& tail = b.items();
            out.insert(out.end(), tail.begin(), tail.end());
            return a.is(Kind::List) ? new_list(std::move(out)) : new_tuple(std::move(out));
        }
    } else if (op == Arith::Mul) {
        // Only an Int counts as a repetition factor; a Bool does not, although number arithmetic
        // takes it as 0 or 1.
        if (a.is(Kind::Str) && b.is(Kind::Int)) return repeat_str(a, b.as_int());
        if (a.is(Kind::Int) && b.is(Kind::Str)) return repeat_str(b, a.as_int());
        if (a.is(Kind::List) && b.is(Kind::Int)) return repeat_list(a, b.as_int());
        if (a.is(Kind::Int) && b.is(Kind::List)) return repeat_list(b, a.as_int());
    }
    return std::nullopt;
}

double double_arith(double x, double y, Arith op) {
    switch (op) {
    case Arith::Add: return x + y;
    case Arith::Sub: return x - y;
    case Arith::Mul: return x * y;
    }
    return 0.0;
}

PyResult binary_arith(const Value& a, const Value& b, Arith op) {
    // The step is counted before any work, so a refusal by count_step ends the operation with
    // nothing computed.
    TRY(count_step());
    // Two Floats: no other rule can apply, so skip the hooks on the hot path.
    if (a.is(Kind::Float) && b.is(Kind::Float)) return Value::real(double_arith(a.as_float(), b.as_float(), op));
    // A Float with a machine integer: the real-number rule, taken directly.
    if (a.is(Kind::Float) && b.is(Kind::Int)) return Value::real(double_arith(a.as_float(), TRY(to_float(b)), op));
    if (a.is(Kind::Int) && b.is(Kind::Float)) return Value::real(double_arith(TRY(to_float(a)), b.as_float(), op));

    // Two machine integers come before the hooks too, which answer nothing
    // for them.
    if (is_small_int(a) && is_small_int(b)) {
        std::int64_t x = small_int(a), y = small_int(b), r = 0;
        bool overflow = false;
        switch (op) {
        // The builtins report overflow instead of running into undefined signed arithmetic; r is
        // used only when they report none.
        case Arith::Add: overflow = __builtin_add_overflow(x, y, &r); break;
        case Arith::Sub: overflow = __builtin_sub_overflow(x, y, &r); break;
        case Arith::Mul: overflow = __builtin_mul_overflow(x, y, &r); break;
        }
        if (!overflow) return Value::integer(r);
        // The exact result is computed again from the operands, as r holds only the wrapped value.
        // For example 2^62 * 4 overflows here and becomes the big integer 2^64.
        if (op == Arith::Mul) return value_from_bigint(bigint_mul_i64(to_mpz(a), y));
        // GMP's operators return expression objects whose types differ for + and -. Wrapping both
        // in mpz_class gives the conditional one type and evaluates them while their temporary
        // operands are alive.
        mpz_class exact = op == Arith::Add ? mpz_class(to_mpz(a) + to_mpz(b)) : mpz_class(to_mpz(a) - to_mpz(b));
        return value_from_bigint(exact);
    }

    const char* text = op_text(op);
    if (auto r = delegated(a, b, text)) return std::move(*r);

    // This comes before the sequence rules, which know no subtraction. Either operand may be a
    // List or a Set, and the result is a Set in each case.
    if (op == Arith::Sub && (a.is(Kind::List) || a.is(Kind::Set)) && (b.is(Kind::List) || b.is(Kind::Set)))
        return set_difference(a, b);

    // Both operands must be integers, as a BigInt with a Fraction or a Float belongs to a later
    // rule.
    if ((a.is(Kind::BigInt) || b.is(Kind::BigInt)) && is_integer_kind(a) && is_integer_kind(b)) {
        mpz_class x = to_mpz(a), y = to_mpz(b);
        switch (op) {
        case Arith::Add: return value_from_bigint(x + y);
        case Arith::Sub: return value_from_bigint(x - y);
        // A sum is at most one bit longer than its longer operand, but a product can be as long as
        // both together, so only the product takes the checked conversion.
        case Arith::Mul: return value_from_bigint_checked(x * y);
        }
    }

    if (a.is(Kind::Complex) || b.is(Kind::Complex)) {
        auto x = to_complex(a);
        auto y = to_complex(b);
        // If one side has no complex value, no rule below accepts the pair either, since Complex
        // is not a real kind, and the unsupported-operand error results.
        if (x && y) {
            auto [ar, ai] = *x;
            auto [br, bi] = *y;
            switch (op) {
            case Arith::Add: return Value::complex(ar + br, ai + bi);
            case Arith::Sub: return Value::complex(ar - br, ai - bi);
            case Arith::Mul: return Value::complex(ar * br - ai * bi, ar * bi + ai * br);
            }
        }
    }

    if ((a.is(Kind::Fraction) || b.is(Kind::Fraction)) && is_exact_kind(a) && is_exact_kind(b)) {
        // The optionals are dereferenced without a test, relying on is_exact_kind having let
        // through only integers and fractions.
        mpq_class x = *to_rational(a), y = *to_rational(b);
        switch (op) {
        case Arith::Add: return new_fraction(x + y);
        case Arith::Sub: return new_fraction(x - y);
        case Arith::Mul: return new_fraction(x * y);
        }
    }

    // A Fraction meeting a Float gives up exactness: it is converted, and the second call takes
    // the path for two Floats.
    if (a.is(Kind::Fraction) && b.is(Kind::Float)) return binary_arith(Value::real(TRY(to_float(a))), b, op);
    if (a.is(Kind::Float) && b.is(Kind::Fraction)) return binary_arith(a, Value::real(TRY(to_float(b))), op);

    if (auto r = sequence_arith(a, b, op)) return std::move(*r);

    // What is left for this rule is mainly a BigInt or a Bool with a Float. A to_float failure is
    // returned as the result.
    if (is_real_kind(a) && is_real_kind(b)) {
        double x = TRY(to_float(a));
        double y = TRY(to_float(b));
        return Value::real(double_arith(x, y, op));
    }
    return unsupported_operand(text);
}

// (p + qi) / (c + di) by Smith's method, which avoids overflow in c² + d².
PyResult complex_quotient(double p, double q, double c, double d) {
    double abs_c = std::fabs(c), abs_d = std::fabs(d);
    // Dividing by the larger part keeps |r| at most 1. For (1 + 2i) / (2 + 1i), r is 0.5 and den
    // is 2.5, which gives 0.8 + 0.6i.
    if (abs_c >= abs_d) {
        // The larger part being zero means that both are, so this one test covers the whole
        // divisor.
        if (abs_c == 0.0) return std::unexpected(zero_division());
        double r = d / c;
        double den = c + d * r;
        return Value::complex((p + q * r) / den, (q - p * r) / den);
    }
    if (abs_d >= abs_c) {
        double r = c / d;
        double den = c * r + d;
        return Value::complex((p * r + q) / den, (q * r - p) / den);
    }
    // Reached only when both comparisons fail, which takes a NaN in c or d.
    return Value::complex(std::nan(""), std::nan(""));
}

// The exponent of a power in which a Fraction takes part, when it is an
// integer: a Bool, an Int, or a Fraction with denominator 1.
struct IntegralExponent {
    bool integral = false;
    std::int64_t n = 0;
};

// A BigInt exponent counts as not integral here, so a Fraction raised to one is computed in
// doubles by real_pow. A Fraction such as 6/2, held as 3/1, yields n = 3.
Expected<IntegralExponent> integral_exponent(const Value& e) {
    if (is_small_int(e)) return IntegralExponent{true, small_int(e)};
    if (e.is(Kind::Fraction) && e.as_fraction().get_den() == 1) {
        const mpz_class& num = e.as_fraction().get_num();
        if (!mpz_fits_slong_p(num.get_mpz_t())) return std::unexpected(unsupported("an integer beyond 64 bits"));
        return IntegralExponent{true, mpz_get_si(num.get_mpz_t())};
    }
    return IntegralExponent{};
}

PyResult real_pow(const Value& base, const Value& exponent) {
    double x = TRY(to_float(base));
    double y = TRY(to_float(exponent));
    return float_pow(x, y);
}

PyResult small_int_pow(std::int64_t x, std::int64_t n) {
    if (n < 0) {
        if (x == 0) return std::unexpected(zero_division());
        // A negative exponent leaves the integers, so the answer is a double: 2 ** -1 is 0.5.
        return float_pow(static_cast<double>(x), static_cast<double>(n));
    }
    // Bases -1, 0 and 1 are settled first because their powers stay small for any exponent, even
    // one that the next limit refuses. Zero to the power zero is 1.
    if (x == -1) return Value::integer(n % 2 == 0 ? 1 : -1);
    if (x == 0) return Value::integer(n == 0 ? 1 : 0);
    if (x == 1) return Value::integer(1);
    // Here |x| is at least 2, so the result would need more than 2^32 bits.
    if (n >= (std::int64_t{1} << 32)) return std::unexpected(unsupported("an integer beyond 64 bits"));
    std::int64_t result = 1, square = x;
    // Binary powering on machine integers. For 3 ** 5, result becomes 3, square goes to 9 and then
    // 81, and the top bit makes result 243.
    for (std::int64_t k = n;;) {
        if (k & 1) {
            if (__builtin_mul_overflow(result, square, &result)) break;
        }
        k >>= 1;
        // Returning before the next squaring matters: a square that is no longer needed could
        // overflow and force the slower path for a result that fits.
        if (k == 0) return Value::integer(result);
        if (__builtin_mul_overflow(square, square, &square)) break;
    }
    // After an overflow the partial values are useless, so the power is started again from x in
    // GMP.
    mpz_class big;
    mpz_set_si(big.get_mpz_t(), x);
    return bigint_pow(big, static_cast<std::uint64_t>(n));
}

PyResult integer_pow(const Value& base, const Value& exponent) {
    if (is_small_int(base) && is_small_int(exponent)) return small_int_pow(small_int(base), small_int(exponent));
    mpz_class n = to_mpz(exponent);
    // As for machine integers, a negative exponent gives a floating result.
    if (sgn(n) < 0) return real_pow(base, exponent);
    mpz_class x = to_mpz(base);
    // At least one operand is a BigInt here. These bases keep their answers even when the exponent
    // is too large for the 64-bit test below.
    if (x == 0) return Value::integer(0);
    if (x == 1) return Value::integer(1);
    if (x == -1) return Value::integer(mpz_odd_p(n.get_mpz_t()) ? -1 : 1);
    if (!mpz_fits_slong_p(n.get_mpz_t())) return std::unexpected(unsupported("an integer beyond 64 bits"));
    return bigint_pow(x, static_cast<std::uint64_t>(mpz_get_si(n.get_mpz_t())));
}

PyResult fraction_power(const Value& base, const Value& exponent) {
    IntegralExponent e = TRY(integral_exponent(exponent));
    if (e.integral) {
        if (is_integer_kind(base)) {
            // A non-negative integral exponent keeps an integer base in the integers. A negative
            // one gives an exact Fraction, so 2 ** Fraction(-2) is 1/4, where the Int exponent -2
            // would give the double 0.25.
            if (e.n >= 0) return integer_pow(base, Value::integer(e.n));
            return fraction_pow(*to_rational(base), e.n);
        }
        if (base.is(Kind::Fraction)) return fraction_pow(base.as_fraction(), e.n);
        if (base.is(Kind::Float) || base.is(Kind::Mpf)) return real_pow(base, exponent);
        return unsupported_operand("**");
    }
    if (is_real_kind(base) || base.is(Kind::Fraction)) return real_pow(base, exponent);
    return unsupported_operand("**");
}

} // namespace

PyResult detail::add_other(const Value& a, const Value& b) { return binary_arith(a, b, Arith::Add); }
PyResult detail::sub_other(const Value& a, const Value& b) { return binary_arith(a, b, Arith::Sub); }
PyResult detail::mul_other(const Value& a, const Value& b) { return binary_arith(a, b, Arith::Mul); }

PyResult detail::truediv_other(const Value& a, const Value& b) {
    TRY(count_step());
    // A Float with a Float or a machine integer: no hook and no other rule
    // applies, so the real-number rule at the end is taken directly.
    if (a.is(Kind::Float) && (b.is(Kind::Float) || b.is(Kind::Int))) {
        const double y = b.is(Kind::Float) ? b.as_float() : TRY(to_float(b));
        // The comparison also catches -0.0, so division by either zero is an error instead of an
        // infinity.
        if (y == 0.0) return std::unexpected(zero_division());
        return Value::real(a.as_float() / y);
    }
    if (a.is(Kind::Int) && b.is(Kind::Float)) {
        const double y = b.as_float();
        if (y == 0.0) return std::unexpected(zero_division());
        return Value::real(TRY(to_float(a)) / y);
    }
    if (auto r = delegated(a, b, "/")) return std::move(*r);

    if (a.is(Kind::Complex) || b.is(Kind::Complex)) {
        auto x = to_complex(a);
        auto y = to_complex(b);
        if (x && y) return complex_quotient(x->first, x->second, y->first, y->second);
    }

    if ((a.is(Kind::Fraction) || b.is(Kind::Fraction)) && is_exact_kind(a) && is_exact_kind(b)) {
        mpq_class y = *to_rational(b);
        // The divisor is tested first because GMP cannot carry out a rational division by zero.
        if (sgn(y) == 0) return std::unexpected(zero_division());
        return new_fraction(*to_rational(a) / y);
    }
    // With the Fraction converted, the second call sees two Floats, and the zero test there covers
    // this case too.
    if (a.is(Kind::Fraction) && b.is(Kind::Float)) return op_truediv(Value::real(TRY(to_float(a))), b);
    if (a.is(Kind::Float) && b.is(Kind::Fraction)) return op_truediv(a, Value::real(TRY(to_float(b))));

    if ((a.is(Kind::BigInt) || b.is(Kind::BigInt)) && is_integer_kind(a) && is_integer_kind(b)) {
        mpz_class y = to_mpz(b);
        // This has to come before the mpq_class is built, as canonicalize() must not meet a zero
        // denominator.
        if (y == 0) return std::unexpected(zero_division());
        // The quotient is formed exactly and turned into a double once. 10^400 / 10^399 therefore
        // gives 10.0, although neither operand fits in a double.
        mpq_class q(to_mpz(a), y);
        q.canonicalize();
        double d = ratio_to_f64(q);
        // An infinity here means that the exact quotient lies beyond the range of a double, since
        // both operands are finite.
        if (std::isinf(d)) return std::unexpected(overflow_error());
        return Value::real(d);
    }

    if (is_real_kind(a) && is_real_kind(b)) {
        double y = TRY(to_float(b));
        if (y == 0.0) return std::unexpected(zero_division());
        double x = TRY(to_float(a));
        return Value::real(x / y);
    }
    return unsupported_operand("/");
}

PyResult op_pow(const Value& a, const Value& b) {
    // A Float base with a Float or machine-integer exponent takes the
    // real-number rule whatever else is loaded: no hook applies.
    if (a.is(Kind::Float) && (b.is(Kind::Float) || b.is(Kind::Int)))
        return float_pow(a.as_float(), b.is(Kind::Float) ? b.as_float() : TRY(to_float(b)));
    if (auto r = delegated(a, b, "**")) return std::move(*r);

    if (a.is(Kind::Complex) || b.is(Kind::Complex)) {
        auto x = to_complex(a);
        auto y = to_complex(b);
        if (x && y) return complex_pow(x->first, x->second, y->first, y->second);
    }
    // Any Fraction is handled here, which leaves the integer rule below with integers only and the
    // real rule with no Fraction to convert.
    if (a.is(Kind::Fraction) || b.is(Kind::Fraction)) return fraction_power(a, b);
    if (is_integer_kind(a) && is_integer_kind(b)) return integer_pow(a, b);
    if (is_real_kind(a) && is_real_kind(b)) return real_pow(a, b);
    return unsupported_operand("**");
}

PyResult op_neg(const Value& a) {
    switch (a.kind()) {
    // A Bool is negated as the integer it stands for, so the result is -1 or 0 and not a Bool.
    case Kind::Bool: return Value::integer(a.as_bool() ? -1 : 0);
    case Kind::Int:
        // The lowest Int has no positive counterpart in 64 bits: its negation, 2^63, is formed in
        // GMP.
        if (a.as_int() == std::numeric_limits<std::int64_t>::min()) return value_from_bigint(-to_mpz(a));
        return Value::integer(-a.as_int());
    case Kind::BigInt: return value_from_bigint(-a.as_bigint());
    case Kind::Float: return Value::real(-a.as_float());
    case Kind::Complex: return Value::complex(-a.re(), -a.im());
    case Kind::Fraction: return new_fraction(-a.as_fraction());
    case Kind::Sym:
    case Kind::Poly: return sym_hooks().negate(a);
    case Kind::Mpf: return mpf_hooks().negate(a);
    default: return unsupported_operand("unary -");
    }
}

// Only a List followed by a List or Tuple is changed in place, with the List itself as the result.
// Other pairs are handled by op_add, and a failure there leaves both operands alone.
PyResult op_iadd(const Value& a, const Value& b) {
    if (a.is(Kind::List) && (b.is(Kind::List) || b.is(Kind::Tuple))) {
        // Copy first: `a += a` reads the list it extends.
        std::vector<Value> tail = b.items();
        std::vector<Value>& target = a.items();
        target.insert(target.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
        return a;
    }
    return op_add(a, b);
}

PyResult complex_pow(double a, double b, double c, double d) {
    // A real, whole exponent of magnitude up to 100 is done by multiplication, which avoids the
    // rounding of the logarithm and angle functions: (0 + 1i) ** 2 gives exactly -1 as its real
    // part.
    if (d == 0.0 && c == std::trunc(c) && std::fabs(c) <= 100.0) {
        auto n = static_cast<int>(c);
        unsigned k = static_cast<unsigned>(n < 0 ? -n : n);
        // Binary powering, lowest bit first; the running product starts at 1
        // so every multiplication is a full complex product.
        double rr = 1.0, ri = 0.0, pr = a, pi = b;
        for (unsigned mask = 1; mask <= k; mask <<= 1) {
            if (k & mask) {
                double t = rr * pr - ri * pi;
                ri = rr * pi + ri * pr;
                rr = t;
            }
            double t = pr * pr - pi * pi;
            pi = pr * pi + pi * pr;
            pr = t;
        }
        // A negative power is the reciprocal of the positive one, so a zero base fails with zero
        // division inside complex_quotient.
        PyResult r = n < 0 ? complex_quotient(1.0, 0.0, rr, ri) : PyResult(Value::complex(rr, ri));
        if (!r) return r;
        // Infinity or NaN in the result counts as overflow only if the base was finite; otherwise
        // it is passed on as the answer.
        bool finite_in = std::isfinite(a) && std::isfinite(b);
        if (finite_in && (!std::isfinite(r->re()) || !std::isfinite(r->im()))) return std::unexpected(overflow_error());
        return r;
    }
    if (c == 0.0 && d == 0.0) return Value::complex(1.0, 0.0);
    // Zero has no logarithm or angle to work with, so it is settled before the polar form. Only a
    // real, non-negative exponent is allowed.
    if (a == 0.0 && b == 0.0) {
        if (c < 0.0 || d != 0.0) return std::unexpected(zero_division());
        return Value::complex(0.0, 0.0);
    }
    // Polar form: with base r·e^(iθ), the power has length r^c / e^(θd) and angle θc + d·ln r. The
    // terms in d are left out for a real exponent.
    double r = std::hypot(a, b);
    double len = pymath::pow_f64(r, c);
    double theta = std::atan2(b, a);
    double phase = theta * c;
    if (d != 0.0 || std::isnan(d)) {
        len /= pymath::exp_f64(theta * d);
        phase += d * pymath::log_f64(r);
    }
    double re = len * std::cos(phase), im = len * std::sin(phase);
    bool finite_in = std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
    if (finite_in && (!std::isfinite(re) || !std::isfinite(im))) return std::unexpected(overflow_error());
    return Value::complex(re, im);
}

PyResult float_pow(double x, double y) {
    // The order of these tests decides the special cases: x ** 0.0 is 1.0 even for a NaN x, and
    // 1.0 ** NaN is 1.0, while other NaN operands give NaN.
    if (y == 0.0) return Value::real(1.0);
    if (std::isnan(x)) return Value::real(x);
    if (std::isnan(y)) return Value::real(x == 1.0 ? 1.0 : y);
    // Only a finite negative exponent is an error for a zero base; negative infinity goes on to
    // pow_f64.
    if (std::isfinite(y) && y < 0.0 && x == 0.0) return std::unexpected(zero_division());
    // A negative base with a fractional exponent has no real power, so the result turns Complex,
    // as for -8.0 ** 0.5.
    if (x < 0.0 && std::isfinite(y) && y != std::trunc(y)) return complex_pow(x, 0.0, y, 0.0);
    double r = pymath::pow_f64(x, y);
    if (std::isfinite(x) && std::isfinite(y) && std::isinf(r)) return std::unexpected(overflow_error());
    return Value::real(r);
}

PyResult bigint_pow(const mpz_class& x, std::uint64_t n) {
    // bits is the length of |x|, so 0 stands for zero and 1 for ±1.
    std::size_t bits = sgn(x) == 0 ? 0 : mpz_sizeinbase(x.get_mpz_t(), 2);
    if (bits > 1) {
        // |x| is at least 2^(bits - 1), so (bits - 1) * n is a lower bound on the size of the
        // result, tested before any memory is spent. For 3 ** 10 it is 10, while 59049 takes 16
        // bits.
        std::uint64_t total = 0;
        if (__builtin_mul_overflow(static_cast<std::uint64_t>(bits - 1), n, &total) || total > max_integer_bits)
            return std::unexpected(unsupported("an integer beyond 64 bits"));
    }
    mpz_class r;
    // Exponents here are far below 2^32: the bit test above bounds them.
    if (bits <= 1) {
        if (n == 0) return Value::integer(1);
        if (sgn(x) == 0) return Value::integer(0);
        // |x| = 1
        return Value::integer(sgn(x) < 0 && (n & 1) ? -1 : 1);
    }
    mpz_pow_ui(r.get_mpz_t(), x.get_mpz_t(), static_cast<unsigned long>(n));
    return value_from_bigint(r);
}

PyResult fraction_pow(const mpq_class& q, std::int64_t n) {
    // Subtracting as unsigned gives the magnitude even for the lowest 64-bit integer, whose signed
    // negation would overflow.
    std::uint64_t k = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (k > 100000) return std::unexpected(unsupported("an exact power beyond 100000"));
    mpq_class base = q;
    if (n < 0) {
        if (sgn(q) == 0) return std::unexpected(zero_division());
        base = 1 / q;
        base.canonicalize();
    }
    mpq_class r;
    // Numerator and denominator of a reduced fraction share no factor, and neither do their
    // powers, so r needs no canonicalize(). (2/3) ** -2 inverts to 3/2 and gives 9/4.
    mpz_pow_ui(r.get_num_mpz_t(), base.get_num_mpz_t(), static_cast<unsigned long>(k));
    mpz_pow_ui(r.get_den_mpz_t(), base.get_den_mpz_t(), static_cast<unsigned long>(k));
    return new_fraction(std::move(r));
}

} // namespace py
