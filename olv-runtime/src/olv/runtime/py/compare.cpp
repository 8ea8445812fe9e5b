#include "olv/runtime/py/compare.hpp"

#include "olv/runtime/py/hooks.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace py {

namespace {

constexpr double positive_infinity = std::numeric_limits<double>::infinity();

bool is_int_like(const Value& v) { return v.is(Kind::Bool) || v.is(Kind::Int); }

std::int64_t int_like_value(const Value& v) { return v.is(Kind::Bool) ? (v.as_bool() ? 1 : 0) : v.as_int(); }

bool is_small_real(const Value& v) { return is_int_like(v) || v.is(Kind::Float); }

bool is_exact_kind(const Value& v) { return v.is(Kind::BigInt) || v.is(Kind::Fraction); }

// Doubles of Bool, Int and Float; the caller has checked the kinds.
double small_real_to_f64(const Value& v) {
    if (v.is(Kind::Float)) return v.as_float();
    return static_cast<double>(int_like_value(v));
}

Ordering order_of(int c) {
    if (c < 0) return Ordering::Less;
    if (c > 0) return Ordering::Greater;
    return Ordering::Equal;
}

template <class T>
Ordering order_of_values(const T& a, const T& b) {
    if (a < b) return Ordering::Less;
    if (b < a) return Ordering::Greater;
    return Ordering::Equal;
}

PyError unsupported_operand(const char* op) { return type_error(std::string("unsupported operand for ") + op); }

bool is_container(Kind k) { return k == Kind::List || k == Kind::Tuple || k == Kind::Dict || k == Kind::Set; }

// The container pairs being compared on this thread, innermost last. A
// container that holds itself would otherwise make a comparison recurse
// until the stack runs out, and no caller can catch that.
using PairStack = std::vector<std::pair<const Object*, const Object*>>;
thread_local PairStack equality_pairs;
thread_local PairStack ordering_pairs;

// Pushes a pair for the lifetime of one comparison; `repeated` tells that
// the pair was already being compared further out, in which case nothing
// is pushed.
class ActivePair {
public:
    ActivePair(PairStack& stack, const Value& a, const Value& b) : stack_(stack) {
        const std::pair<const Object*, const Object*> pair{a.object(), b.object()};
        repeated_ = std::find(stack_.begin(), stack_.end(), pair) != stack_.end();
        if (!repeated_) stack_.push_back(pair);
    }
    ~ActivePair() {
        if (!repeated_) stack_.pop_back();
    }
    ActivePair(const ActivePair&) = delete;
    ActivePair& operator=(const ActivePair&) = delete;
    bool repeated() const { return repeated_; }

private:
    PairStack& stack_;
    bool repeated_ = false;
};

bool sequences_equal(const std::vector<Value>& a, const std::vector<Value>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!op_eq(a[i], b[i])) return false;
    return true;
}

bool contains_equal(const std::vector<Value>& items, const Value& x) {
    for (const Value& item : items)
        if (op_eq(item, x)) return true;
    return false;
}

bool dicts_equal(const Value& a, const Value& b) {
    const auto& left = a.entries();
    const auto& right = b.entries();
    if (left.size() != right.size()) return false;
    for (const auto& [key, value] : left) {
        bool found = false;
        for (const auto& [other_key, other_value] : right) {
            if (op_eq(key, other_key) && op_eq(value, other_value)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

// Bytes in order, then the shorter text first: the order of code points.
Ordering compare_texts(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0) return order_of(c);
    return order_of_values(a.size(), b.size());
}

Expected<Ordering> compare_sequences(const std::vector<Value>& a, const std::vector<Value>& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (op_eq(a[i], b[i])) continue;
        return sort_order(a[i], b[i]);
    }
    return order_of_values(a.size(), b.size());
}

Expected<Ordering> compare_as_doubles(const Value& a, const Value& b) {
    double x = TRY(to_float(a));
    double y = TRY(to_float(b));
    if (std::isnan(x) || std::isnan(y)) return std::unexpected(unsupported("nan"));
    return order_of_values(x, y);
}

// Insertion sort of [lo, hi): each element moves left past the elements it
// comes before, so equal elements keep their order.
template <class Before>
void insertion_sort(std::vector<Value>& v, std::size_t lo, std::size_t hi, Before& before) {
    for (std::size_t i = lo + 1; i < hi; ++i) {
        Value x = std::move(v[i]);
        std::size_t j = i;
        while (j > lo && before(x, v[j - 1])) {
            v[j] = std::move(v[j - 1]);
            --j;
        }
        v[j] = std::move(x);
    }
}

constexpr std::size_t insertion_limit = 20;

// Top-down merge sort with runs of at most insertion_limit sorted by
// insertion. A right element is taken first only when it comes strictly
// before the left one, which keeps the sort stable.
template <class Before>
void merge_sort(std::vector<Value>& v, std::vector<Value>& scratch, std::size_t lo, std::size_t hi, Before& before) {
    if (hi - lo <= insertion_limit) {
        insertion_sort(v, lo, hi, before);
        return;
    }
    std::size_t mid = lo + (hi - lo) / 2;
    merge_sort(v, scratch, lo, mid, before);
    merge_sort(v, scratch, mid, hi, before);
    // Already in order: the last of the left half does not need to move
    // past the first of the right half.
    if (!before(v[mid], v[mid - 1])) return;
    for (std::size_t i = lo; i < mid; ++i) scratch[i] = std::move(v[i]);
    std::size_t i = lo, j = mid, out = lo;
    while (i < mid && j < hi) {
        if (before(v[j], scratch[i])) v[out++] = std::move(v[j++]);
        else v[out++] = std::move(scratch[i++]);
    }
    while (i < mid) v[out++] = std::move(scratch[i++]);
    // Elements left in the right half are already in place.
}

// Two containers of the same kind, element by element.
bool containers_equal(const Value& a, const Value& b) {
    switch (a.kind()) {
    case Kind::List:
    case Kind::Tuple: return sequences_equal(a.items(), b.items());
    case Kind::Dict: return dicts_equal(a, b);
    default: {
        const auto& left = a.members();
        const auto& right = b.members();
        if (left.size() != right.size()) return false;
        for (const Value& x : left)
            if (!contains_equal(right, x)) return false;
        return true;
    }
    }
}

} // namespace

double bigint_to_f64(const mpz_class& z) {
    mpz_srcptr p = z.get_mpz_t();
    int sign = mpz_sgn(p);
    if (sign == 0) return 0.0;
    std::size_t bits = mpz_sizeinbase(p, 2);
    double magnitude;
    if (bits > 1024) {
        magnitude = positive_infinity;
    } else {
        static_assert(sizeof(mp_limb_t) == 8, "64-bit GMP limbs expected");
        mpz_class abs_z;
        mpz_abs(abs_z.get_mpz_t(), p);
        std::uint64_t top;
        std::size_t shift = 0;
        if (bits <= 64) {
            top = mpz_getlimbn(abs_z.get_mpz_t(), 0);
        } else {
            // The 64 leading bits, the lowest forced to 1 when anything below
            // them is set, so that the one rounding to 53 bits is correct.
            shift = bits - 64;
            mpz_class t;
            mpz_tdiv_q_2exp(t.get_mpz_t(), abs_z.get_mpz_t(), shift);
            top = mpz_getlimbn(t.get_mpz_t(), 0);
            if (mpz_scan1(abs_z.get_mpz_t(), 0) < shift) top |= 1;
        }
        // The conversion rounds to nearest, ties to even; the scaling is
        // exact up to the double range and infinite beyond it.
        magnitude = std::ldexp(static_cast<double>(top), static_cast<int>(shift));
    }
    return sign < 0 ? -magnitude : magnitude;
}

double ratio_to_f64(const mpq_class& q) {
    mpz_srcptr n = q.get_num_mpz_t();
    mpz_srcptr d = q.get_den_mpz_t();
    int sign = mpz_sgn(n);
    if (sign == 0) return 0.0;

    // Scale so that the quotient has 55 or 56 bits: 53 and two guard bits.
    long s = static_cast<long>(mpz_sizeinbase(d, 2)) - static_cast<long>(mpz_sizeinbase(n, 2)) + 55;
    mpz_class num, den;
    mpz_abs(num.get_mpz_t(), n);
    if (s >= 0) {
        mpz_mul_2exp(num.get_mpz_t(), num.get_mpz_t(), static_cast<mp_bitcnt_t>(s));
        den = mpz_class(d);
    } else {
        mpz_mul_2exp(den.get_mpz_t(), d, static_cast<mp_bitcnt_t>(-s));
    }
    mpz_class quot, rem;
    mpz_tdiv_qr(quot.get_mpz_t(), rem.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    bool inexact = mpz_sgn(rem.get_mpz_t()) != 0;
    long L = static_cast<long>(mpz_sizeinbase(quot.get_mpz_t(), 2));
    long e = L - 1 - s; // 2^e <= |n/d| < 2^(e+1)
    std::uint64_t qbits = mpz_getlimbn(quot.get_mpz_t(), 0); // at most 56 bits

    double magnitude;
    long p = 53;
    if (e < -1022) p = e + 1075; // subnormal: fewer bits kept
    if (e > 1023) {
        magnitude = positive_infinity;
    } else if (p < 0) {
        magnitude = 0.0;
    } else if (p == 0) {
        // In [2^-1075, 2^-1074): exactly half the smallest subnormal rounds
        // to even (zero), anything above it up.
        bool exactly_half = !inexact && qbits == (std::uint64_t{1} << (L - 1));
        magnitude = exactly_half ? 0.0 : std::ldexp(1.0, -1074);
    } else {
        long k = L - p; // at least 2
        std::uint64_t kept = qbits >> k;
        std::uint64_t dropped = qbits & ((std::uint64_t{1} << k) - 1);
        std::uint64_t half = std::uint64_t{1} << (k - 1);
        if (dropped > half || (dropped == half && (inexact || (kept & 1)))) ++kept;
        // kept <= 2^53, so the product below is exact unless it overflows.
        magnitude = std::ldexp(static_cast<double>(kept), static_cast<int>(e - p + 1));
    }
    return sign < 0 ? -magnitude : magnitude;
}

Expected<double> to_float(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool: return v.as_bool() ? 1.0 : 0.0;
    case Kind::Int: return static_cast<double>(v.as_int());
    case Kind::BigInt: {
        double d = bigint_to_f64(v.as_bigint());
        if (std::isinf(d)) return std::unexpected(overflow_error());
        return d;
    }
    case Kind::Float: return v.as_float();
    case Kind::Fraction: return ratio_to_f64(v.as_fraction());
    case Kind::Sym: {
        auto value = sym_hooks().to_f64(v);
        if (!value) return std::unexpected(type_error("Cannot convert expression to float"));
        return *value;
    }
    case Kind::Mpf: return mpf_hooks().to_f64(v);
    default: return std::unexpected(type_error("a number is required"));
    }
}

std::optional<std::pair<double, double>> to_complex(const Value& v) {
    if (v.is(Kind::Complex)) return std::pair{v.re(), v.im()};
    if (!v.is_real_number() && !v.is(Kind::Sym)) return std::nullopt;
    auto d = to_float(v);
    if (!d) return std::nullopt;
    return std::pair{*d, 0.0};
}

std::optional<mpq_class> to_rational(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool: return mpq_class(v.as_bool() ? 1 : 0);
    case Kind::Int: {
        mpq_class q;
        mpz_set_si(q.get_num_mpz_t(), v.as_int());
        return q;
    }
    case Kind::BigInt: return mpq_class(v.as_bigint());
    case Kind::Fraction: return v.as_fraction();
    default: return std::nullopt;
    }
}

Expected<Ordering> compare_exact(const Value& a, const Value& b) {
    if (b.is(Kind::Float) && std::isinf(b.as_float())) return b.as_float() > 0 ? Ordering::Less : Ordering::Greater;
    if (a.is(Kind::Float) && std::isinf(a.as_float())) return a.as_float() > 0 ? Ordering::Greater : Ordering::Less;
    mpq_class exact[2];
    const Value* operands[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        const Value& v = *operands[i];
        if (v.is(Kind::Float)) {
            if (std::isnan(v.as_float())) return Ordering::Unordered;
            exact[i] = *pyfrac::float_ratio(v.as_float());
        } else {
            auto q = to_rational(v);
            if (!q) return std::unexpected(unsupported_operand("<"));
            exact[i] = std::move(*q);
        }
    }
    return order_of(cmp(exact[0], exact[1]));
}

Ordering compare_mpf(const Value& a, const Value& b) { return mpf_hooks().compare(a, b); }

Expected<Ordering> sort_order(const Value& a, const Value& b) {
    if (is_int_like(a) && is_int_like(b)) return order_of_values(int_like_value(a), int_like_value(b));
    if (a.is(Kind::Mpf) || b.is(Kind::Mpf)) {
        Ordering o = compare_mpf(a, b);
        if (o == Ordering::Unordered) return std::unexpected(unsupported("nan or not a number"));
        return o;
    }
    if (a.is(Kind::Sym) || b.is(Kind::Sym)) return compare_as_doubles(a, b);
    if (is_exact_kind(a) || is_exact_kind(b)) {
        Ordering o = TRY(compare_exact(a, b));
        if (o == Ordering::Unordered) return std::unexpected(unsupported("nan"));
        return o;
    }
    if (is_small_real(a) && is_small_real(b)) return compare_as_doubles(a, b);
    if (a.is(Kind::Str) && b.is(Kind::Str)) return compare_texts(a.as_str(), b.as_str());
    if ((a.is(Kind::List) && b.is(Kind::List)) || (a.is(Kind::Tuple) && b.is(Kind::Tuple))) {
        // Meeting the same pair again means that the first difference lies
        // on an endless path: there is nothing to order by.
        const ActivePair active(ordering_pairs, a, b);
        if (active.repeated()) return std::unexpected(unsupported("a container that holds itself cannot be ordered"));
        return compare_sequences(a.items(), b.items());
    }
    return std::unexpected(type_error("'<' not supported"));
}

bool op_eq(const Value& a, const Value& b) {
    Kind ka = a.kind();
    Kind kb = b.kind();
    if (ka == Kind::None || kb == Kind::None) return ka == kb;
    if (ka == Kind::Str && kb == Kind::Str) return a.same_object(b) || a.as_str() == b.as_str();
    if (is_container(ka) && ka == kb) {
        // Meeting the same pair again inside it shows no difference on that
        // path; the other elements decide.
        const ActivePair active(equality_pairs, a, b);
        if (active.repeated()) return true;
        return containers_equal(a, b);
    }
    // A Poly equals only a Poly; an Mpf operand decides before a Sym does.
    if (ka == Kind::Poly || kb == Kind::Poly) return sym_hooks().equal(a, b);
    if (ka == Kind::Mpf || kb == Kind::Mpf) return compare_mpf(a, b) == Ordering::Equal;
    if (ka == Kind::Sym || kb == Kind::Sym) return sym_hooks().equal(a, b);
    if (ka == Kind::Complex || kb == Kind::Complex) {
        auto x = to_complex(a);
        auto y = to_complex(b);
        if (x && y) return x->first == y->first && x->second == y->second;
        // No pair of doubles: none of the numeric rules below applies.
        return false;
    }
    if (is_exact_kind(a) || is_exact_kind(b)) {
        auto o = compare_exact(a, b);
        return o && *o == Ordering::Equal;
    }
    if (is_int_like(a) && is_int_like(b)) return int_like_value(a) == int_like_value(b);
    // Int against Float compares doubles, so 2**53 + 1 == 2.0**53.
    if (is_small_real(a) && is_small_real(b)) return small_real_to_f64(a) == small_real_to_f64(b);
    return false;
}

bool set_subset(const Value& a, const Value& b) {
    const auto& right = b.members();
    for (const Value& x : a.members())
        if (!contains_equal(right, x)) return false;
    return true;
}

Expected<bool> op_lt(const Value& a, const Value& b) {
    TRY(count_step());
    bool set_a = a.is(Kind::Set), set_b = b.is(Kind::Set);
    if (set_a && set_b) return set_subset(a, b) && !set_subset(b, a);
    if (set_a || set_b) return std::unexpected(unsupported_operand("<"));
    if (a.is(Kind::Mpf) || b.is(Kind::Mpf)) return compare_mpf(a, b) == Ordering::Less;
    if (is_small_real(a) && is_small_real(b) && (a.is(Kind::Float) || b.is(Kind::Float)))
        return small_real_to_f64(a) < small_real_to_f64(b);
    Ordering o = TRY(sort_order(a, b));
    return o == Ordering::Less;
}

Expected<bool> op_le(const Value& a, const Value& b) {
    TRY(count_step());
    bool set_a = a.is(Kind::Set), set_b = b.is(Kind::Set);
    if (set_a && set_b) return set_subset(a, b);
    if (set_a || set_b) return std::unexpected(unsupported_operand("<="));
    auto double_side = [](const Value& v) { return is_small_real(v) || v.is(Kind::Mpf); };
    auto inexact = [](const Value& v) { return v.is(Kind::Float) || v.is(Kind::Mpf); };
    if (double_side(a) && double_side(b) && (inexact(a) || inexact(b))) {
        // An Mpf is rounded to a double here, while < and == compare it at
        // full precision.
        double x = TRY(to_float(a));
        double y = TRY(to_float(b));
        return x <= y;
    }
    Ordering o = TRY(sort_order(a, b));
    return o == Ordering::Less || o == Ordering::Equal;
}

bool op_is(const Value& a, const Value& b) {
    switch (a.kind()) {
    case Kind::None: return b.is_none();
    case Kind::Bool: return b.is(Kind::Bool) && a.as_bool() == b.as_bool();
    // Only the small integers that Python caches are identical to themselves.
    case Kind::Int: return b.is(Kind::Int) && a.as_int() == b.as_int() && a.as_int() >= -5 && a.as_int() <= 256;
    case Kind::Str:
    case Kind::List:
    case Kind::Tuple:
    case Kind::Dict:
    case Kind::Set: return a.same_object(b);
    default: return false;
    }
}

Expected<bool> op_in(const Value& container, const Value& item) {
    switch (container.kind()) {
    case Kind::Str:
        if (!item.is(Kind::Str)) return std::unexpected(type_error("a str is required"));
        return container.as_str().find(item.as_str()) != std::string::npos;
    case Kind::Dict:
        for (const auto& entry : container.entries())
            if (op_eq(entry.first, item)) return true;
        return false;
    // Read in place: equality never changes a container.
    case Kind::List:
    case Kind::Tuple: return contains_equal(container.items(), item);
    case Kind::Set: return contains_equal(container.members(), item);
    default: {
        auto elements = TRY(iter_values(container));
        return contains_equal(elements, item);
    }
    }
}

Status stable_sort(std::vector<Value>& values) {
    std::optional<PyError> failure;
    // A failing comparison counts as "not before" and the sort goes on; the
    // last failure is what the caller sees.
    auto before = [&failure](const Value& a, const Value& b) {
        auto o = sort_order(a, b);
        if (!o) {
            failure = std::move(o).error();
            return false;
        }
        return *o == Ordering::Less;
    };
    if (values.size() <= insertion_limit) {
        insertion_sort(values, 0, values.size(), before);
    } else {
        std::vector<Value> scratch(values.size());
        merge_sort(values, scratch, 0, values.size(), before);
    }
    if (failure) return std::unexpected(std::move(*failure));
    return {};
}

} // namespace py

namespace pyfrac {

py::Expected<mpq_class> float_ratio(double d) {
    if (std::isnan(d)) return std::unexpected(py::value_error("cannot convert NaN to integer ratio"));
    if (std::isinf(d)) return std::unexpected(py::overflow_error());
    std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    bool negative = bits >> 63;
    long biased = static_cast<long>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    std::uint64_t mantissa = biased > 0 ? fraction + (std::uint64_t{1} << 52) : 2 * fraction;
    long exponent = biased - 1075;
    mpq_class q;
    if (mantissa == 0) return q; // ±0.0 is 0/1
    mpz_set_ui(q.get_num_mpz_t(), mantissa);
    if (exponent >= 0) mpz_mul_2exp(q.get_num_mpz_t(), q.get_num_mpz_t(), static_cast<mp_bitcnt_t>(exponent));
    else mpz_mul_2exp(q.get_den_mpz_t(), q.get_den_mpz_t(), static_cast<mp_bitcnt_t>(-exponent));
    q.canonicalize();
    if (negative) q = -q;
    return q;
}

} // namespace pyfrac
