/*
 * Resolves a call by method name on a runtime value: call_method picks a handler by the receiver's
 * kind, and the List and Dict handlers look the name up in a constant table and switch on its
 * enumerator. Arguments are fetched and converted through TRY, which returns early with the error,
 * so a bad argument leaves the list or dict as it was. Changes go straight into the receiver's
 * storage through the references items() and entries() give. Strings, sets, regexes, matches and
 * symbolic values are passed on to their own handlers.
 */
#include "olv/runtime/py/methods.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/hooks.hpp"
#include "olv/runtime/py/set_methods.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pyre/pyre.hpp"

#include <algorithm>
#include <cassert>
#include <limits>

namespace py {

namespace {

PyError missing_argument(std::string_view name) { return type_error(std::string(name) + "() missing an argument"); }

PyError no_such_method(std::string_view name) { return unsupported("method ." + std::string(name)); }

// Argument number i, or the missing-argument error naming the method.
Expected<Value> argument(Args args, std::size_t i, std::string_view name) {
    if (i >= args.size()) return std::unexpected(missing_argument(name));
    return args[i];
}

template <class Enum>
struct MethodName {
    std::string_view name;
    Enum method;
};

// Linear scan; the array reference lets N be deduced, so a row can be added to a table without
// updating a length. The result points into the table and is null for an unknown name.
template <class Enum, std::size_t N>
const MethodName<Enum>* find_method(const MethodName<Enum> (&table)[N], std::string_view name) {
    for (const auto& entry : table)
        if (entry.name == name) return &entry;
    return nullptr;
}

// The first position whose element equals x under op_eq, or -1 when there is none, as for an empty
// vector. The result is signed so that callers can test for -1 and add it to begin().
std::ptrdiff_t position_of(const std::vector<Value>& values, const Value& x) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (op_eq(values[i], x)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// ---- List and Tuple

enum class ListMethod { Append, Extend, Insert, Remove, Pop, Clear, Copy, Index, Count, Add, Update };

constexpr MethodName<ListMethod> list_methods[] = {
    {"append", ListMethod::Append}, {"extend", ListMethod::Extend}, {"insert", ListMethod::Insert},
    {"remove", ListMethod::Remove}, {"pop", ListMethod::Pop},       {"clear", ListMethod::Clear},
    {"copy", ListMethod::Copy},     {"index", ListMethod::Index},   {"count", ListMethod::Count},
    {"add", ListMethod::Add},       {"update", ListMethod::Update},
};

// index and count, shared by List and Tuple receivers.
PyResult sequence_index(const std::vector<Value>& items, std::string_view name, Args args) {
    Value x = TRY(argument(args, 0, name));
    std::ptrdiff_t at = position_of(items, x);
    if (at < 0) return std::unexpected(value_error(repr_text(x) + " is not in list"));
    return Value::integer(at);
}

PyResult sequence_count(const std::vector<Value>& items, std::string_view name, Args args) {
    Value x = TRY(argument(args, 0, name));
    auto n = std::count_if(items.begin(), items.end(), [&](const Value& v) { return op_eq(v, x); });
    return Value::integer(static_cast<std::int64_t>(n));
}

// Position before which insert puts its element.
std::size_t insert_position(std::int64_t i, std::size_t len) {
    // Out-of-range positions are clamped, not refused. With len 3, -1 gives 2 (before the last
    // element), -5 gives 0 and 10 gives 3 (the end).
    if (i < 0) {
        // Negating the lowest 64-bit integer would overflow, so its magnitude, 2^63, is written
        // out.
        std::uint64_t back =
            i == std::numeric_limits<std::int64_t>::min() ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(-i);
        return back >= len ? 0 : len - static_cast<std::size_t>(back);
    }
    return std::min<std::uint64_t>(static_cast<std::uint64_t>(i), len);
}

PyResult list_pop(std::vector<Value>& items, Args args) {
    // Emptiness is tested before the argument is converted, so an empty list reports the index
    // error whatever was passed.
    if (items.empty()) return std::unexpected(index_error());
    if (args.empty()) {
        Value last = std::move(items.back());
        items.pop_back();
        return last;
    }
    std::int64_t i = TRY(to_i64(args[0]));
    const auto len = static_cast<std::int64_t>(items.size());
    std::int64_t k = i < 0 ? i + len : i; // i >= -2^63 and len < 2^62: no overflow
    // Unlike insert, pop does not clamp. With 3 items, -1 has become 2 and -3 has become 0, while
    // -4 has become -1 and is refused.
    if (k < 0 || k >= len) return std::unexpected(index_error());
    // The element is moved out before erase, which shifts the later ones down over its slot.
    Value taken = std::move(items[static_cast<std::size_t>(k)]);
    items.erase(items.begin() + k);
    return taken;
}

PyResult call_list_method(const Value& receiver, std::string_view name, Args args) {
    const auto* entry = find_method(list_methods, name);
    if (!entry) return std::unexpected(no_such_method(name));
    std::vector<Value>& items = receiver.items();

    switch (entry->method) {
    case ListMethod::Append: {
        // Held as a local value, so the element does not depend on storage that push_back may
        // reallocate.
        Value x = TRY(argument(args, 0, name));
        items.push_back(std::move(x));
        return Value::none();
    }
    case ListMethod::Extend: {
        Value it = TRY(argument(args, 0, name));
        // Taken in full first, so L.extend(L) doubles L.
        std::vector<Value> added = TRY(iter_values(it));
        // The elements can be moved because this vector is a local one that nothing reads
        // afterwards.
        items.insert(items.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
        return Value::none();
    }
    case ListMethod::Insert: {
        Value i = TRY(argument(args, 0, name));
        // The index is converted before the second argument is looked for, so when both are wrong
        // the index error is the one reported.
        std::int64_t index = TRY(to_i64(i));
        std::size_t at = insert_position(index, items.size());
        Value x = TRY(argument(args, 1, name));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(x));
        return Value::none();
    }
    case ListMethod::Remove: {
        Value x = TRY(argument(args, 0, name));
        // Only the first equal element goes; later duplicates stay.
        std::ptrdiff_t at = position_of(items, x);
        if (at < 0) return std::unexpected(value_error("list.remove(x): x not in list"));
        items.erase(items.begin() + at);
        return Value::none();
    }
    case ListMethod::Pop: return list_pop(items, args);
    case ListMethod::Clear: items.clear(); return Value::none();
    case ListMethod::Copy: return new_list(items);
    case ListMethod::Index: return sequence_index(items, name, args);
    case ListMethod::Count: return sequence_count(items, name, args);
    // Add and Update treat the list as a set: an element is appended only when no equal one is
    // present, at the cost of a scan for each element.
    case ListMethod::Add: {
        Value x = TRY(argument(args, 0, name));
        if (position_of(items, x) < 0) items.push_back(std::move(x));
        return Value::none();
    }
    case ListMethod::Update: {
        Value it = TRY(argument(args, 0, name));
        std::vector<Value> elements = TRY(iter_values(it));
        // Each element is checked against the list as it grows, so repeats among the new elements
        // are dropped too: [1] updated with [2, 2] becomes [1, 2].
        for (Value& e : elements)
            if (position_of(items, e) < 0) items.push_back(std::move(e));
        return Value::none();
    }
    }
    return std::unexpected(no_such_method(name));
}

PyResult call_tuple_method(const Value& receiver, std::string_view name, Args args) {
    if (name == "index") return sequence_index(receiver.items(), name, args);
    if (name == "count") return sequence_count(receiver.items(), name, args);
    return std::unexpected(no_such_method(name));
}

// ---- Dict

enum class DictMethod { Get, Pop, Keys, Values, Items, Copy, Clear, Update };

constexpr MethodName<DictMethod> dict_methods[] = {
    {"get", DictMethod::Get},       {"pop", DictMethod::Pop},       {"keys", DictMethod::Keys},
    {"values", DictMethod::Values}, {"items", DictMethod::Items},   {"copy", DictMethod::Copy},
    {"clear", DictMethod::Clear},   {"update", DictMethod::Update},
};

PyResult call_dict_method(const Value& receiver, std::string_view name, Args args) {
    const auto* entry = find_method(dict_methods, name);
    if (!entry) return std::unexpected(no_such_method(name));
    auto& entries = receiver.entries();

    switch (entry->method) {
    case DictMethod::Get: {
        Value k = TRY(argument(args, 0, name));
        std::ptrdiff_t at = dict_find(receiver, k);
        // The position from dict_find indexes entries directly, so it is valid only until the
        // entries next change. A negative one means the key is absent.
        if (at >= 0) return entries[static_cast<std::size_t>(at)].second;
        return args.size() >= 2 ? args[1] : Value::none();
    }
    case DictMethod::Pop: {
        Value k = TRY(argument(args, 0, name));
        std::ptrdiff_t at = dict_find(receiver, k);
        if (at >= 0) {
            // The value must leave the entry before erase overwrites or destroys it. The entries
            // behind it move down one place and keep their order.
            Value taken = std::move(entries[static_cast<std::size_t>(at)].second);
            entries.erase(entries.begin() + at);
            return taken;
        }
        // A second argument is the default for an absent key; without one, pop fails where get
        // would answer None.
        if (args.size() >= 2) return args[1];
        return std::unexpected(key_error(repr_text(k)));
    }
    case DictMethod::Keys: {
        // Keys, values and items each build a new list in entry order, so adding or removing dict
        // entries later does not alter a list already returned.
        std::vector<Value> keys;
        keys.reserve(entries.size());
        for (const auto& [key, value] : entries) keys.push_back(key);
        return new_list(std::move(keys));
    }
    case DictMethod::Values: {
        std::vector<Value> values;
        values.reserve(entries.size());
        for (const auto& [key, value] : entries) values.push_back(value);
        return new_list(std::move(values));
    }
    case DictMethod::Items: {
        std::vector<Value> items;
        items.reserve(entries.size());
        for (const auto& [key, value] : entries) items.push_back(new_tuple({key, value}));
        return new_list(std::move(items));
    }
    case DictMethod::Copy: return new_dict(entries);
    case DictMethod::Clear: entries.clear(); return Value::none();
    case DictMethod::Update: {
        Value other = TRY(argument(args, 0, name));
        // The kind is tested before entries() is asked for, since only a Dict is accepted as the
        // source.
        if (!other.is(Kind::Dict)) return std::unexpected(unsupported("dict.update with a non-dict"));
        // A copy of the entries, so D.update(D) reads what D held before.
        const std::vector<std::pair<Value, Value>> incoming = other.entries();
        for (const auto& [key, value] : incoming) dict_set(receiver, key, value);
        return Value::none();
    }
    }
    return std::unexpected(no_such_method(name));
}

// ---- symbolic receivers
//
} // namespace

PyResult call_method(const Value& receiver, std::string_view name, Args args) {
    switch (receiver.kind()) {
    case Kind::List: return call_list_method(receiver, name, args);
    case Kind::Tuple: return call_tuple_method(receiver, name, args);
    case Kind::Dict: return call_dict_method(receiver, name, args);
    case Kind::Str: return call_str_method(receiver, name, args);
    case Kind::Set: return call_set_method(receiver, name, args);
    case Kind::Regex: return pyre::call_regex_method(receiver.payload<pyre::PyRegex>(), name, args);
    case Kind::Match: return pyre::call_match_method(receiver.payload<pyre::PyMatch>(), name, args);
    case Kind::Sym:
    // The table lookup happens only for symbolic receivers, so a program without them can call
    // methods with no symbolic table registered.
    case Kind::Poly: return sym_hooks().call_method(receiver, name, args);
    // These kinds have no methods by name. They are listed instead of covered by a default label,
    // so a compiler that warns about unhandled enumerators can point out a new Kind here.
    case Kind::None:
    case Kind::Bool:
    case Kind::Int:
    case Kind::BigInt:
    case Kind::Float:
    case Kind::Complex:
    case Kind::Fraction:
    case Kind::Function:
    case Kind::Mpf: return std::unexpected(no_such_method(name));
    }
    return std::unexpected(no_such_method(name));
}

} // namespace py
