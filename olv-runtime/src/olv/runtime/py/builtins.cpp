#include "olv/runtime/py/builtins.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/parse_number.hpp"
#include "olv/runtime/py/hooks.hpp"
#include "olv/runtime/py/text.hpp"

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace py {

namespace {

PyResult unsupported_operand(std::string_view op) {
    return std::unexpected(type_error("unsupported operand for " + std::string(op)));
}

// An exact double-length product and sum: the value is hi + lo.
struct DoubleLength {
    double hi, lo;
};

DoubleLength exact_product(double x, double y) {
    double hi = x * y;
    return {hi, std::fma(x, y, -hi)};
}

// Precondition |a| >= |b| (or a is 1.0 and b at most 1.0).
DoubleLength fast_two_sum(double a, double b) {
    double hi = a + b;
    return {hi, (a - hi) + b};
}

// The norm of the magnitudes each multiplied by `lift` (a power of two, so
// exactly), whose largest is `max` (already lifted).
double scaled_norm(std::span<const double> xs, double lift, double max, bool any_nan) {
    if (std::isinf(max)) return max;
    if (any_nan) return std::numeric_limits<double>::quiet_NaN();
    if (max == 0.0 || xs.size() <= 1) return max;
    int max_e = 0;
    std::frexp(max, &max_e);
    if (max_e < -1023) {
        // 2^-max_e would overflow: lift everything out of the subnormal range
        // first.
        constexpr double up = 0x1p1022;
        return scaled_norm(xs, lift * up, max * up, any_nan) / up;
    }
    double scale = std::ldexp(1.0, -max_e);
    double sum = 1.0, frac1 = 0.0, frac2 = 0.0;
    for (double x : xs) {
        x = x * lift * scale; // exact: powers of two
        DoubleLength square = exact_product(x, x);
        DoubleLength s = fast_two_sum(sum, square.hi);
        sum = s.hi;
        frac1 += square.lo;
        frac2 += s.lo;
    }
    double h = std::sqrt(sum - 1.0 + (frac1 + frac2));
    DoubleLength correction = exact_product(-h, h);
    DoubleLength s = fast_two_sum(sum, correction.hi);
    sum = s.hi;
    frac1 += correction.lo;
    frac2 += s.lo;
    double x = sum - 1.0 + (frac1 + frac2);
    h += x / (2.0 * h);
    return h / scale;
}

PyResult int_from_text(const Value& v) {
    auto parsed = py::parse_int_text(v.as_str());
    if (!parsed) return std::unexpected(value_error("invalid literal for int() with base 10: " + repr_str(v.as_str())));
    if (parsed->digits.size() > max_str_digits)
        return std::unexpected(value_error("Exceeds the limit (" + std::to_string(max_str_digits) +
                                           " digits) for integer string conversion: value has " +
                                           std::to_string(parsed->digits.size()) +
                                           " digits; use sys.set_int_max_str_digits() to increase the limit"));
    mpz_class z(parsed->digits, 10);
    if (parsed->negative) z = -z;
    return value_from_bigint_checked(z);
}

PyResult int_of_float(double x) {
    if (std::isnan(x)) return std::unexpected(value_error("cannot convert float NaN to integer"));
    if (std::isinf(x)) return std::unexpected(overflow_error());
    return int_from_float(std::trunc(x));
}

bool is_float_phase_kind(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float:
    case Kind::Mpf: return true;
    default: return false;
    }
}

// The elements an iteration over `v` visits. A List or Tuple is read in
// place: sum, prod and fsum only read their elements and no operation on
// them changes a container. Anything else is copied into `owned`.
Expected<std::span<const Value>> elements_view(const Value& v, std::vector<Value>& owned) {
    if (v.is(Kind::List) || v.is(Kind::Tuple)) return std::span<const Value>(v.items());
    owned = TRY(iter_values(v));
    return std::span<const Value>(owned);
}

} // namespace

double vector_norm(std::span<const double> magnitudes, double max, bool any_nan) {
    return scaled_norm(magnitudes, 1.0, max, any_nan);
}

Value int_from_float(double x) {
    if (std::fabs(x) < 9.2e18) return Value::integer(static_cast<std::int64_t>(x));
    mpz_class z;
    mpz_set_d(z.get_mpz_t(), x); // exact: x has no fraction digits
    return value_from_bigint(z);
}

PyResult builtin_abs(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool: return Value::integer(v.as_bool() ? 1 : 0);
    case Kind::Int:
        if (v.as_int() == std::numeric_limits<std::int64_t>::min()) {
            mpz_class z;
            mpz_set_si(z.get_mpz_t(), v.as_int());
            return value_from_bigint(abs(z));
        }
        return Value::integer(v.as_int() < 0 ? -v.as_int() : v.as_int());
    case Kind::BigInt: return value_from_bigint(abs(v.as_bigint()));
    case Kind::Float: return Value::real(std::fabs(v.as_float()));
    case Kind::Complex: {
        double re = std::fabs(v.re()), im = std::fabs(v.im());
        if (std::isinf(re) || std::isinf(im)) return Value::real(std::numeric_limits<double>::infinity());
        if (std::isnan(re) || std::isnan(im)) return Value::real(std::numeric_limits<double>::quiet_NaN());
        const double parts[] = {re, im};
        double r = vector_norm(parts, std::fmax(re, im), false);
        if (std::isinf(r)) return std::unexpected(overflow_error());
        return Value::real(r);
    }
    case Kind::Fraction: return new_fraction(abs(v.as_fraction()));
    case Kind::Mpf: return mpf_hooks().abs(v);
    default: return unsupported_operand("abs");
    }
}

PyResult builtin_int(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool: return Value::integer(v.as_bool() ? 1 : 0);
    case Kind::Int:
    case Kind::BigInt: return v;
    case Kind::Float: return int_of_float(v.as_float());
    case Kind::Fraction: {
        mpz_class t;
        mpz_tdiv_q(t.get_mpz_t(), v.as_fraction().get_num_mpz_t(), v.as_fraction().get_den_mpz_t());
        return value_from_bigint(t);
    }
    case Kind::Str: return int_from_text(v);
    case Kind::Sym: {
        if (auto t = sym_hooks().exact_trunc(v)) return value_from_bigint(*t);
        return int_of_float(TRY(to_float(v)));
    }
    case Kind::Mpf: return int_of_float(TRY(to_float(v)));
    default: return unsupported_operand("int");
    }
}

PyResult builtin_float(const Value& v) {
    if (v.is(Kind::Str)) {
        auto x = py::parse_float(v.as_str());
        if (!x) return std::unexpected(value_error("could not convert string to float: " + repr_str(v.as_str())));
        return Value::real(*x);
    }
    return Value::real(TRY(to_float(v)));
}

PyResult builtin_sum(const Value& iterable, const Value* start) {
    std::vector<Value> owned;
    return sum_values(TRY(elements_view(iterable, owned)), start);
}

PyResult sum_values(std::span<const Value> elements, const Value* start) {
    Value total = start ? *start : Value::integer(0);
    std::size_t i = 0;

    // Integers stay exact (and in machine arithmetic while they fit).
    auto is_integer = [](const Value& x) { return x.is(Kind::Bool) || x.is(Kind::Int) || x.is(Kind::BigInt); };
    while (i < elements.size() && (total.is(Kind::Int) || total.is(Kind::BigInt)) && is_integer(elements[i]))
        total = TRY(op_add(total, elements[i++]));
    if (i == elements.size()) return total;

    // Reals: double arithmetic with one running compensation (Neumaier), so
    // that sum([0.1] * 10) is 1.0.
    bool all_real = is_float_phase_kind(total);
    for (std::size_t k = i; all_real && k < elements.size(); ++k) all_real = is_float_phase_kind(elements[k]);
    if (all_real) {
        double f = TRY(to_float(total));
        double c = 0.0;
        for (; i < elements.size(); ++i) {
            double h = TRY(to_float(elements[i]));
            double l = f + h;
            if (std::fabs(h) <= std::fabs(f)) c += (f - l) + h;
            else c += (h - l) + f;
            f = l;
        }
        // A compensation that is not finite would turn an infinite sum into
        // NaN; a zero one would lose the sign of a negative zero.
        return Value::real(c != 0.0 && std::isfinite(c) ? f + c : f);
    }

    for (; i < elements.size(); ++i) total = TRY(op_add(total, elements[i]));
    return total;
}

PyResult prod(const Value& iterable) {
    std::vector<Value> owned;
    const std::span<const Value> elements = TRY(elements_view(iterable, owned));
    Value product = Value::integer(1);
    for (const Value& x : elements) product = TRY(op_mul(product, x));
    return product;
}

PyResult fsum(const Value& iterable) {
    std::vector<Value> owned;
    const std::span<const Value> elements = TRY(elements_view(iterable, owned));
    // Partials of increasing magnitude whose exact sum is the exact sum of
    // the finite elements so far.
    std::vector<double> partials;
    // Infinities and NaN are kept apart: pushed through the partials they
    // would turn inf + 1 into NaN.
    double special_sum = 0.0;
    bool any_special = false;
    for (const Value& element : elements) {
        double x = TRY(to_float(element));
        if (!std::isfinite(x)) {
            special_sum += x;
            any_special = true;
            continue;
        }
        std::size_t kept = 0;
        for (double y : partials) {
            if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
            double hi = x + y;
            double lo = y - (hi - x);
            if (lo != 0.0) partials[kept++] = lo;
            x = hi;
        }
        partials.resize(kept);
        // Finite elements whose running sum leaves the double range.
        if (!std::isfinite(x)) return std::unexpected(overflow_error());
        // Zero partials carry nothing (and would give -0.0 for [-0.0]).
        if (x != 0.0) partials.push_back(x);
    }
    if (any_special) return Value::real(special_sum);
    if (partials.empty()) return Value::real(0.0);

    std::size_t n = partials.size();
    double hi = partials[--n];
    double lo = 0.0;
    while (n > 0) {
        double x = hi;
        double y = partials[--n];
        hi = x + y;
        lo = y - (hi - x);
        if (lo != 0.0) break;
    }
    // Round half to even across partials: when the dropped part is exactly
    // half an ulp, the next partial down decides the direction.
    if (n > 0 && ((lo < 0.0 && partials[n - 1] < 0.0) || (lo > 0.0 && partials[n - 1] > 0.0))) {
        double y = lo * 2.0;
        double x = hi + y;
        if (y == x - hi) hi = x;
    }
    return Value::real(hi);
}

PyResult copysign(const Value& x, const Value& y) {
    double a = TRY(to_float(x));
    double b = TRY(to_float(y));
    return Value::real(std::copysign(a, b));
}

PyResult attr_real(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool: return Value::integer(v.as_bool() ? 1 : 0);
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float: return v;
    case Kind::Complex: return Value::real(v.re());
    default: return std::unexpected(type_error("object has no attribute 'real'"));
    }
}

PyResult attr_imag(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt: return Value::integer(0);
    case Kind::Float: return Value::real(0.0);
    case Kind::Complex: return Value::real(v.im());
    default: return std::unexpected(type_error("object has no attribute 'imag'"));
    }
}

} // namespace py

namespace pympf {

py::PyResult make_complex(const py::Value& a) {
    auto z = py::to_complex(a);
    if (!z) return std::unexpected(py::type_error("unsupported operand for complex"));
    return py::Value::complex(z->first, z->second);
}

py::PyResult make_complex(const py::Value& a, const py::Value& b) {
    auto x = py::to_complex(a);
    auto y = py::to_complex(b);
    if (!x || !y) return std::unexpected(py::type_error("unsupported operand for complex"));
    double re = b.is(py::Kind::Complex) ? x->first - y->second : x->first;
    double im = a.is(py::Kind::Complex) ? x->second + y->first : y->first;
    return py::Value::complex(re, im);
}

} // namespace pympf
