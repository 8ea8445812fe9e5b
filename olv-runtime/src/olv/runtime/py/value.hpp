// Runtime values with Python's semantics: the value itself, its errors, the
// shared payloads and the per-thread work budget. Every other part of the
// runtime, and every procedure body, computes with these types.
//
// Values never cross threads, so reference counts are plain counters.
#pragma once

#include "olv/runtime/try.hpp"

#include <gmpxx.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace py {

// The kinds, in the order of their tag numbers.
enum class Kind : std::uint8_t {
    None,
    Bool,
    Int,
    BigInt,
    Float,
    Complex,
    Fraction,
    Str,
    List,
    Tuple,
    Dict,
    Set,
    Function,
    Regex,
    Match,
    Sym,
    Poly,
    Mpf,
};
const char* kind_name(Kind kind);

enum class ErrorKind : std::uint8_t { Value, ZeroDivision, Overflow, Type, Key, Index, Unsupported, Other };
const char* error_kind_name(ErrorKind kind);

// A runtime error. ZeroDivision, Overflow and Index carry no message.
struct PyError {
    ErrorKind kind = ErrorKind::Other;
    std::string message;

    // Type("object is not callable"), or the kind's name alone.
    std::string debug_text() const;
    bool operator==(const PyError&) const = default;
};

inline PyError value_error(std::string message) { return {ErrorKind::Value, std::move(message)}; }
inline PyError type_error(std::string message) { return {ErrorKind::Type, std::move(message)}; }
inline PyError key_error(std::string message) { return {ErrorKind::Key, std::move(message)}; }
inline PyError unsupported(std::string message) { return {ErrorKind::Unsupported, std::move(message)}; }
inline PyError other_error(std::string message) { return {ErrorKind::Other, std::move(message)}; }
inline PyError zero_division() { return {ErrorKind::ZeroDivision, {}}; }
inline PyError overflow_error() { return {ErrorKind::Overflow, {}}; }
inline PyError index_error() { return {ErrorKind::Index, {}}; }

class Value;
using PyResult = std::expected<Value, PyError>;
// For operations whose success carries no value.
using Status = std::expected<void, PyError>;
template <class T>
using Expected = std::expected<T, PyError>;

// Base of every shared payload. The count is plain: values stay on the thread
// that made them.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Const, so that immutable payloads can be shared through Rc<const T>.
    void retain() const noexcept { ++refs_; }
    void release() const noexcept {
        if (--refs_ == 0) delete this;
    }
    std::uint32_t ref_count() const noexcept { return refs_; }

private:
    mutable std::uint32_t refs_ = 0;
};

// An intrusive reference to a shared payload.
template <class T>
class Rc {
public:
    Rc() = default;
    explicit Rc(T* p) noexcept : p_(p) {
        if (p_) p_->retain();
    }
    Rc(const Rc& o) noexcept : p_(o.p_) {
        if (p_) p_->retain();
    }
    Rc(Rc&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Rc& operator=(Rc o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Rc() {
        if (p_) p_->release();
    }
    T* get() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    T* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Rc<T> make_rc(Args&&... args) {
    return Rc<T>(new T(std::forward<Args>(args)...));
}

using Args = std::span<const Value>;
using NativeFn = std::function<PyResult(Args)>;

class Value {
public:
    Value() noexcept : kind_(Kind::None) { u_.i = 0; }
    Value(const Value& o) noexcept : kind_(o.kind_), u_(o.u_) {
        if (is_shared()) u_.obj.p->retain();
    }
    Value(Value&& o) noexcept : kind_(o.kind_), u_(o.u_) { o.kind_ = Kind::None; }
    Value& operator=(const Value& o) noexcept {
        Value copy(o);
        swap(copy);
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        Value moved(std::move(o));
        swap(moved);
        return *this;
    }
    ~Value() {
        if (is_shared()) u_.obj.p->release();
    }
    void swap(Value& o) noexcept {
        std::swap(kind_, o.kind_);
        std::swap(u_, o.u_);
    }

    // Inline kinds.
    static Value none() noexcept { return Value(); }
    static Value boolean(bool b) noexcept;
    static Value integer(std::int64_t i) noexcept;
    static Value real(double d) noexcept;
    static Value complex(double re, double im) noexcept;
    // A shared kind around a payload; the value takes one reference.
    static Value shared(Kind kind, Object* payload) noexcept;

    Kind kind() const noexcept { return kind_; }
    bool is(Kind k) const noexcept { return kind_ == k; }
    bool is_none() const noexcept { return kind_ == Kind::None; }
    bool is_shared() const noexcept { return kind_ == Kind::BigInt || kind_ >= Kind::Fraction; }
    // True for Bool, Int, BigInt, Float, Fraction (and Mpf): the real numbers.
    bool is_real_number() const noexcept;

    // A copy that aliases the same storage (Python's name binding).
    Value clone() const noexcept { return *this; }

    bool as_bool() const noexcept { return u_.b; }
    std::int64_t as_int() const noexcept { return u_.i; }
    double as_float() const noexcept { return u_.d; }
    double re() const noexcept { return u_.c.re; }
    double im() const noexcept { return u_.c.im; }

    const mpz_class& as_bigint() const;
    const mpq_class& as_fraction() const;
    const std::string& as_str() const;
    // Count of Unicode scalar values of a Str.
    std::size_t str_length() const;
    bool str_is_ascii() const;
    // Elements of a List or Tuple. Mutable through a List only: Tuples are
    // never changed after construction.
    std::vector<Value>& items() const;
    // Entries of a Dict, in insertion order.
    std::vector<std::pair<Value, Value>>& entries() const;
    // Members of a Set, in insertion order.
    std::vector<Value>& members() const;
    const NativeFn& function() const;

    Object* object() const noexcept { return is_shared() ? u_.obj.p : nullptr; }
    template <class T>
    T& payload() const noexcept {
        return *static_cast<T*>(u_.obj.p);
    }
    // Python's `is` for shared kinds: the same storage.
    bool same_object(const Value& o) const noexcept {
        return is_shared() && o.kind_ == kind_ && o.u_.obj.p == u_.obj.p;
    }

private:
    Kind kind_;
    union Payload {
        bool b;
        std::int64_t i;
        double d;
        struct {
            double re, im;
        } c;
        struct {
            Object* p;
        } obj;
    } u_;
};

// The inline kinds are built in place, so that arithmetic on them costs no call.
inline Value Value::boolean(bool b) noexcept {
    Value v;
    v.kind_ = Kind::Bool;
    v.u_.b = b;
    return v;
}
inline Value Value::integer(std::int64_t i) noexcept {
    Value v;
    v.kind_ = Kind::Int;
    v.u_.i = i;
    return v;
}
inline Value Value::real(double d) noexcept {
    Value v;
    v.kind_ = Kind::Float;
    v.u_.d = d;
    return v;
}
inline Value Value::complex(double re, double im) noexcept {
    Value v;
    v.kind_ = Kind::Complex;
    v.u_.c.re = re;
    v.u_.c.im = im;
    return v;
}

// Shared payloads.
struct BigIntObject final : Object {
    mpz_class value;
    explicit BigIntObject(mpz_class v) : value(std::move(v)) {}
};
struct FractionObject final : Object {
    mpq_class value;
    explicit FractionObject(mpq_class v) : value(std::move(v)) {}
};
struct StrObject final : Object {
    std::string text;
    std::size_t length; // Unicode scalar values
    bool ascii;
    explicit StrObject(std::string t);
};
struct SequenceObject final : Object {
    std::vector<Value> items;
    explicit SequenceObject(std::vector<Value> v) : items(std::move(v)) {}
};
struct DictObject final : Object {
    std::vector<std::pair<Value, Value>> entries;
    explicit DictObject(std::vector<std::pair<Value, Value>> e) : entries(std::move(e)) {}
};
struct SetObject final : Object {
    std::vector<Value> members;
    explicit SetObject(std::vector<Value> m) : members(std::move(m)) {}
};

// The element lists, read in place by every loop of a body.
inline std::vector<Value>& Value::items() const {
    assert(kind_ == Kind::List || kind_ == Kind::Tuple);
    return payload<SequenceObject>().items;
}
inline std::vector<std::pair<Value, Value>>& Value::entries() const {
    assert(kind_ == Kind::Dict);
    return payload<DictObject>().entries;
}
struct FunctionObject final : Object {
    NativeFn fn;
    explicit FunctionObject(NativeFn f) : fn(std::move(f)) {}
};

// Constructors.
Value new_str(std::string text);
Value new_list(std::vector<Value> items);
Value new_tuple(std::vector<Value> items);
// Entries taken in order; equal keys are not merged.
Value new_dict(std::vector<std::pair<Value, Value>> entries);
// A Set of the given members, which the caller guarantees pairwise unequal.
Value new_set(std::vector<Value> members);
Value new_function(NativeFn fn);
Value list_of_floats(std::span<const double> values);
Value new_fraction(mpq_class q); // canonicalised here
// Normalised integers: an Int whenever the value fits 64 bits.
Value value_from_bigint(const mpz_class& z);
// As value_from_bigint, refusing magnitudes above max_integer_bits.
PyResult value_from_bigint_checked(const mpz_class& z);
inline constexpr std::size_t max_integer_bits = 4'194'304;

// Short names for procedure bodies.
inline Value none() { return Value::none(); }
inline Value boolean(bool b) { return Value::boolean(b); }
inline Value integer(std::int64_t i) { return Value::integer(i); }
inline Value real(double d) { return Value::real(d); }
inline Value complex(double re, double im) { return Value::complex(re, im); }
inline Value str(std::string_view s) { return new_str(std::string(s)); }
Value list(std::initializer_list<Value> items);
Value tuple(std::initializer_list<Value> items);
Value dict(std::initializer_list<std::pair<Value, Value>> entries);

bool truthy(const Value& v);
// The element view of an iterable, copied at the moment of the call.
Expected<std::vector<Value>> iter_values(const Value& v);
Expected<std::int64_t> to_i64(const Value& v);

// Dict lookups by runtime equality, linear from the first entry.
// Index of the entry whose key equals `key`, or -1.
std::ptrdiff_t dict_find(const Value& dict, const Value& key);
// Replaces the value of an equal key (key and place kept) or appends.
void dict_set(const Value& dict, Value key, Value value);

// The per-thread work budget.
struct WorkBudget {
    std::uint64_t steps = 0;
    std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    bool exceeded = false;
};
namespace detail {
// Constant-initialised, so every use reads the thread's slot directly.
// Only the step counting (count_step and Counted's operations, which run in
// the innermost loops) touches it by name; everything else goes through
// work_budget().
extern thread_local constinit WorkBudget thread_budget;
} // namespace detail
// The thread's budget, for the code that reads it or sets its limit around a
// piece of work. Out of line on purpose: a reference to the slot that is
// inlined into its users is, in a sanitizer build, tested for null with an
// `add` of the slot's offset that the linker then rewrites into an `lea`,
// which sets no flags, so the test reads whatever the instruction before it
// left and reports a null slot. The address returned from a call is tested
// as it is.
[[gnu::noinline]] WorkBudget& work_budget();
// The failure of an operation past the work limit.
inline PyError work_limit_error() { return unsupported("work limit"); }
// The failure of the step that passed the limit; count_step's slow side.
Status step_past_limit();
inline Status count_step() {
    if (++detail::thread_budget.steps <= detail::thread_budget.limit) [[likely]]
        return {};
    return step_past_limit();
}
// `n` steps at once, as n calls of count_step would leave the budget: when
// the limit falls inside them, the count stops one past it and the call fails.
// For native loops that stand in for a known number of runtime operations.
Status count_steps(std::uint64_t n);

} // namespace py
