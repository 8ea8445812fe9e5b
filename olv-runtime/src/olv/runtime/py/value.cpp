/*
 * Builds shared values, reads their payloads back, and provides truth tests, iteration, dict
 * lookup and the work-step count. A value is a kind tag with inline data or one counted reference;
 * the new_* helpers hand a fresh payload, whose count is still 0, to Value::shared, which takes
 * the first reference. Integers should enter through value_from_bigint, because truthy and to_i64
 * rely on a BigInt being outside the 64-bit range. The step functions work on a budget that
 * belongs to the calling thread.
 */
#include "olv/runtime/py/value.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/hooks.hpp"
#include "olv/runtime/py/unicode.hpp"

#include <cassert>

namespace py {

const char* kind_name(Kind kind) {
    // Indexed by the enum's number, so the entries must stay in the order of Kind; a kind added in
    // the middle needs its name at the same place.
    static constexpr const char* names[] = {
        "None",  "Bool", "Int", "BigInt",   "Float", "Complex", "Fraction", "Str",  "List",
        "Tuple", "Dict", "Set", "Function", "Regex", "Match",   "Sym",      "Poly", "Mpf",
    };
    return names[static_cast<int>(kind)];
}

const char* error_kind_name(ErrorKind kind) {
    static constexpr const char* names[] = {
        "Value", "ZeroDivision", "Overflow", "Type", "Key", "Index", "Unsupported", "Other",
    };
    return names[static_cast<int>(kind)];
}

std::string PyError::debug_text() const {
    switch (kind) {
    // These kinds carry no message, so the bare name is returned; the others read like Type("an
    // integer is required").
    case ErrorKind::ZeroDivision:
    case ErrorKind::Overflow:
    case ErrorKind::Index: return error_kind_name(kind);
    default: return std::string(error_kind_name(kind)) + "(\"" + message + "\")";
    }
}

Value Value::shared(Kind kind, Object* payload) noexcept {
    Value v;
    v.kind_ = kind;
    // The kind is set before the assert because is_shared() reads it. An inline kind here would
    // leave a pointer that no destructor releases.
    assert(v.is_shared() && payload);
    v.u_.obj.p = payload;
    payload->retain();
    return v;
}

bool Value::is_real_number() const noexcept {
    switch (kind_) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float:
    case Kind::Fraction:
    case Kind::Mpf: return true;
    default: return false;
    }
}

const mpz_class& Value::as_bigint() const {
    // payload<T>() is an unchecked static_cast, so callers must have tested the kind; the assert
    // only guards builds that keep asserts. The same holds for the accessors below.
    assert(kind_ == Kind::BigInt);
    return payload<BigIntObject>().value;
}

const mpq_class& Value::as_fraction() const {
    assert(kind_ == Kind::Fraction);
    return payload<FractionObject>().value;
}

const std::string& Value::as_str() const {
    assert(kind_ == Kind::Str);
    return payload<StrObject>().text;
}

std::size_t Value::str_length() const {
    assert(kind_ == Kind::Str);
    return payload<StrObject>().length;
}

bool Value::str_is_ascii() const {
    assert(kind_ == Kind::Str);
    return payload<StrObject>().ascii;
}

std::vector<Value>& Value::members() const {
    assert(kind_ == Kind::Set);
    return payload<SetObject>().members;
}

const NativeFn& Value::function() const {
    assert(kind_ == Kind::Function);
    return payload<FunctionObject>().fn;
}

// Counts each byte that is not a continuation byte (10xxxxxx), which equals the number of scalar
// values only for valid UTF-8. "aé" is 61 C3 A9, so length is 2 and ascii is false. Both results
// are computed once, so the text must not change afterwards.
StrObject::StrObject(std::string t) : text(std::move(t)) {
    length = 0;
    ascii = true;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++length;
        if (c >= 0x80) ascii = false;
    }
}

Value new_str(std::string text) { return Value::shared(Kind::Str, new StrObject(std::move(text))); }

Value new_list(std::vector<Value> items) { return Value::shared(Kind::List, new SequenceObject(std::move(items))); }

Value new_tuple(std::vector<Value> items) { return Value::shared(Kind::Tuple, new SequenceObject(std::move(items))); }

Value new_dict(std::vector<std::pair<Value, Value>> entries) {
    return Value::shared(Kind::Dict, new DictObject(std::move(entries)));
}

Value new_set(std::vector<Value> members) { return Value::shared(Kind::Set, new SetObject(std::move(members))); }

Value new_function(NativeFn fn) { return Value::shared(Kind::Function, new FunctionObject(std::move(fn))); }

Value list_of_floats(std::span<const double> values) {
    std::vector<Value> items;
    items.reserve(values.size());
    for (double d : values) items.push_back(Value::real(d));
    return new_list(std::move(items));
}

Value new_fraction(mpq_class q) {
    // Reduces the fraction and makes the denominator positive, so 2/-4 is stored as -1/2. The
    // denominator must not be zero.
    q.canonicalize();
    return Value::shared(Kind::Fraction, new FractionObject(std::move(q)));
}

Value list(std::initializer_list<Value> items) { return new_list(std::vector<Value>(items)); }
Value tuple(std::initializer_list<Value> items) { return new_tuple(std::vector<Value>(items)); }
Value dict(std::initializer_list<std::pair<Value, Value>> entries) {
    return new_dict(std::vector<std::pair<Value, Value>>(entries));
}

Value value_from_bigint(const mpz_class& z) {
    // mpz_fits_slong_p covers exactly the signed 64-bit range on LP64.
    static_assert(sizeof(long) == 8);
    // The ends of the range stay inline: 2^63 - 1 is an Int, while 2^63 becomes a BigInt.
    if (mpz_fits_slong_p(z.get_mpz_t())) return Value::integer(mpz_get_si(z.get_mpz_t()));
    return Value::shared(Kind::BigInt, new BigIntObject(z));
}

PyResult value_from_bigint_checked(const mpz_class& z) {
    // In base 2 the size is exact and ignores the sign: a magnitude of 4,194,304 bits passes, and
    // one bit more is refused.
    if (mpz_sgn(z.get_mpz_t()) != 0 && mpz_sizeinbase(z.get_mpz_t(), 2) > max_integer_bits)
        return std::unexpected(unsupported("an integer beyond 64 bits"));
    return value_from_bigint(z);
}

bool truthy(const Value& v) {
    switch (v.kind()) {
    case Kind::None: return false;
    case Kind::Bool: return v.as_bool();
    case Kind::Int: return v.as_int() != 0;
    // No payload check is needed as long as integers are normalised, since zero is then an Int.
    case Kind::BigInt: return true;
    case Kind::Float: return v.as_float() != 0.0; // NaN compares unequal, so it is true
    // False only when both parts are zero; a NaN in either part makes it true.
    case Kind::Complex: return v.re() != 0.0 || v.im() != 0.0;
    case Kind::Fraction: return sgn(v.as_fraction()) != 0;
    case Kind::Str: return !v.as_str().empty();
    case Kind::List:
    case Kind::Tuple: return !v.items().empty();
    case Kind::Dict: return !v.entries().empty();
    case Kind::Set: return !v.members().empty();
    case Kind::Function:
    case Kind::Regex:
    case Kind::Match: return true;
    case Kind::Sym:
    case Kind::Poly: return sym_hooks().is_true(v);
    case Kind::Mpf: return !mpf_hooks().is_zero(v);
    }
    return true;
}

// The result is a separate vector, so a loop may change the container while it runs; the elements
// still share their storage with it. A Dict yields its keys.
Expected<std::vector<Value>> iter_values(const Value& v) {
    switch (v.kind()) {
    case Kind::Str: {
        std::vector<Value> out;
        const std::string& s = v.as_str();
        out.reserve(v.str_length());
        for (std::size_t i = 0; i < s.size();) {
            // The length is at least 1, so the walk ends. For "aé" the offset goes 0, 1, 3 and two
            // one-character strings come out.
            std::size_t n = unicode::sequence_length(static_cast<unsigned char>(s[i]));
            out.push_back(new_str(s.substr(i, n)));
            i += n;
        }
        return out;
    }
    case Kind::List:
    case Kind::Tuple: return v.items();
    case Kind::Set: return v.members();
    case Kind::Dict: {
        std::vector<Value> out;
        out.reserve(v.entries().size());
        for (const auto& [key, value] : v.entries()) out.push_back(key);
        return out;
    }
    default: return std::unexpected(type_error("object is not iterable"));
    }
}

Expected<std::int64_t> to_i64(const Value& v) {
    switch (v.kind()) {
    case Kind::Bool: return v.as_bool() ? 1 : 0;
    case Kind::Int: return v.as_int();
    // A normalised BigInt never fits, so no conversion is tried.
    case Kind::BigInt: return std::unexpected(unsupported("an integer beyond 64 bits"));
    default: return std::unexpected(type_error("an integer is required"));
    }
}

std::ptrdiff_t dict_find(const Value& dict, const Value& key) {
    const auto& entries = dict.entries();
    if (key.is(Kind::Str)) {
        // A Str equals only a Str of the same text, so the other keys are
        // passed over without the general comparison.
        const std::string& text = key.as_str();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Value& k = entries[i].first;
            // The identity test comes first to spare comparing the text of a string with itself.
            if (k.is(Kind::Str) && (k.same_object(key) || k.as_str() == text)) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    // The first match wins, which matters because new_dict does not merge equal keys.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (op_eq(entries[i].first, key)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void dict_set(const Value& dict, Value key, Value value) {
    // The dict is a const reference, but entries() gives the shared payload, so every alias sees
    // the change. An append may move the vector's storage and invalidate references into it.
    std::ptrdiff_t at = dict_find(dict, key);
    if (at >= 0) dict.entries()[static_cast<std::size_t>(at)].second = std::move(value);
    else dict.entries().emplace_back(std::move(key), std::move(value));
}

thread_local constinit WorkBudget detail::thread_budget;

WorkBudget& work_budget() { return detail::thread_budget; }

Status step_past_limit() {
    // count_step has already added the step that crossed the limit, so only the flag is set here.
    detail::thread_budget.exceeded = true;
    return std::unexpected(work_limit_error());
}

Status count_steps(std::uint64_t n) {
    WorkBudget& b = detail::thread_budget;
    // Zero steps succeed even when the budget is already spent.
    if (n == 0) return {};
    // Subtracting instead of adding keeps a huge n from overflowing, and the first test keeps the
    // subtraction from wrapping. With limit 10 and 8 steps taken, n = 2 passes and leaves 10; n =
    // 3 fails and leaves 11.
    if (b.steps < b.limit && n <= b.limit - b.steps) {
        b.steps += n;
        return {};
    }
    // The call that crosses the limit is the one that fails; the steps after
    // it are never taken. A budget already past its limit fails at once.
    if (b.steps < b.limit) b.steps = b.limit;
    ++b.steps;
    b.exceeded = true;
    return std::unexpected(work_limit_error());
}

} // namespace py
