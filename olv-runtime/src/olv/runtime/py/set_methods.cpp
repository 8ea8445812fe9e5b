/*
 * Runs a set method chosen by name on a Set whose members are a plain vector of distinct values in
 * insertion order. A call copies the members, turns the arguments into element vectors where the
 * method needs them, looks the name up in a table and then switches on the method found. Tests and
 * new results are computed from the copy, while methods that change the set write to the live
 * members and return None, except pop, which returns the removed element. Membership is a linear
 * scan by op_eq, so combining two sets costs about the product of their sizes.
 */
#include "olv/runtime/py/set_methods.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/text.hpp"

#include <algorithm>
#include <cassert>

namespace py {

namespace {

// A new method needs an enumerator here, a row in set_methods and a case in call_set_method.
// Without the row, its name is reported as unsupported.
enum class SetMethod {
    Add,
    Pop,
    Remove,
    Discard,
    Clear,
    Copy,
    Update,
    Union,
    Intersection,
    IntersectionUpdate,
    Difference,
    DifferenceUpdate,
    SymmetricDifference,
    Issubset,
    Issuperset,
    Isdisjoint,
};

struct SetMethodName {
    std::string_view name;
    SetMethod method;
};

// Names are matched exactly, and the first matching row wins.
constexpr SetMethodName set_methods[] = {
    {"add", SetMethod::Add},
    {"pop", SetMethod::Pop},
    {"remove", SetMethod::Remove},
    {"discard", SetMethod::Discard},
    {"clear", SetMethod::Clear},
    {"copy", SetMethod::Copy},
    {"update", SetMethod::Update},
    {"union", SetMethod::Union},
    {"intersection", SetMethod::Intersection},
    {"intersection_update", SetMethod::IntersectionUpdate},
    {"difference", SetMethod::Difference},
    {"difference_update", SetMethod::DifferenceUpdate},
    {"symmetric_difference", SetMethod::SymmetricDifference},
    {"issubset", SetMethod::Issubset},
    {"issuperset", SetMethod::Issuperset},
    {"isdisjoint", SetMethod::Isdisjoint},
};

// Membership by runtime equality, a linear scan from the first element.
bool contains(const std::vector<Value>& values, const Value& x) {
    return std::any_of(values.begin(), values.end(), [&](const Value& v) { return op_eq(v, x); });
}

// Gives the index of the first equal value, or -1 when there is none. The result is signed so that
// it can be added to an iterator once the -1 has been ruled out.
std::ptrdiff_t position_of(const std::vector<Value>& values, const Value& x) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (op_eq(values[i], x)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// Distinct values in order of first appearance, as set() builds a set.
std::vector<Value> distinct(const std::vector<Value>& values) {
    // Testing against the growing output is what drops repeats: 3, 1, 3 gives 3, 1.
    std::vector<Value> out;
    for (const Value& v : values)
        if (!contains(out, v)) out.push_back(v);
    return out;
}

PyError missing_argument(std::string_view name) { return type_error(std::string(name) + "() missing an argument"); }

// The first vector is taken by value and extended, so its elements keep their places at the front.
// Checking the growing result also drops repeats within and between the others: 1, 2 with [2, 3]
// and [3, 4] gives 1, 2, 3, 4.
std::vector<Value> union_of(std::vector<Value> result, const std::vector<std::vector<Value>>& others) {
    for (const auto& other : others)
        for (const Value& v : other)
            if (!contains(result, v)) result.push_back(v);
    return result;
}

// Keeps the values found in every other vector, in the order of the snapshot: 1, 2, 3 with [2, 3]
// and [3] gives 3. With no others the condition holds for each value, so the whole set comes back.
std::vector<Value> intersection_of(const std::vector<Value>& snapshot, const std::vector<std::vector<Value>>& others) {
    std::vector<Value> result;
    for (const Value& v : snapshot)
        if (std::all_of(others.begin(), others.end(), [&](const auto& other) { return contains(other, v); }))
            result.push_back(v);
    return result;
}

// Keeps the values found in none of the others: 1, 2, 3 with [1] and [3] gives 2. With no others
// nothing is removed.
std::vector<Value> difference_of(const std::vector<Value>& snapshot, const std::vector<std::vector<Value>>& others) {
    std::vector<Value> result;
    for (const Value& v : snapshot)
        if (std::none_of(others.begin(), others.end(), [&](const auto& other) { return contains(other, v); }))
            result.push_back(v);
    return result;
}

} // namespace

PyResult call_set_method(const Value& receiver, std::string_view name, Args args) {
    assert(receiver.is(Kind::Set));
    // Every reading step works on this copy, so a set passed as its own
    // argument behaves like a separate set with the same elements.
    const std::vector<Value> snapshot = receiver.members();

    // Arguments become element vectors before the name is looked at: only
    // add, remove and discard take single elements.
    const bool takes_element = name == "add" || name == "remove" || name == "discard";
    // All arguments are converted before any member changes, so one that cannot be iterated leaves
    // the set as it was. That error also comes before the one for an unknown method name.
    std::vector<std::vector<Value>> others;
    if (!takes_element) {
        others.reserve(args.size());
        for (const Value& arg : args) others.push_back(TRY(iter_values(arg)));
    }

    const auto* entry = std::find_if(std::begin(set_methods), std::end(set_methods),
                                     [&](const SetMethodName& m) { return m.name == name; });
    if (entry == std::end(set_methods)) return std::unexpected(unsupported("method set." + std::string(name)));

    // The receiver is const, yet this reference is writable, and changes made through it alter the
    // set itself.
    std::vector<Value>& members = receiver.members();
    switch (entry->method) {
    case SetMethod::Add:
        if (args.empty()) return std::unexpected(missing_argument(name));
        // A value equal to a member is not added, so the existing one stays. This check keeps the
        // members distinct, which the other methods rely on.
        if (!contains(snapshot, args[0])) members.push_back(args[0]);
        return Value::none();
    case SetMethod::Remove:
    case SetMethod::Discard: {
        if (args.empty()) return std::unexpected(missing_argument(name));
        // The position is found in the copy but used on the live members. That works because this
        // function changes nothing between taking the copy and erasing, so both have the same
        // order.
        std::ptrdiff_t at = position_of(snapshot, args[0]);
        if (at < 0) {
            // This is the only difference between the two methods: discard accepts an absent
            // element, remove reports a key error with its repr.
            if (entry->method == SetMethod::Discard) return Value::none();
            return std::unexpected(key_error(repr_text(args[0])));
        }
        members.erase(members.begin() + at);
        return Value::none();
    }
    case SetMethod::Pop: {
        if (snapshot.empty()) return std::unexpected(key_error("'pop from an empty set'"));
        // Taken out before the erase, which shifts the remaining elements down over the first
        // slot. Elements leave in insertion order, oldest first.
        Value oldest = snapshot.front();
        members.erase(members.begin());
        return oldest;
    }
    case SetMethod::Clear: members.clear(); return Value::none();
    case SetMethod::Copy: return new_set(snapshot);
    case SetMethod::Union: return new_set(union_of(snapshot, others));
    // The new contents are built completely from the copy and then assigned, so the scan never
    // reads a vector that is being changed.
    case SetMethod::Update: members = union_of(snapshot, others); return Value::none();
    case SetMethod::Intersection: return new_set(intersection_of(snapshot, others));
    case SetMethod::IntersectionUpdate: members = intersection_of(snapshot, others); return Value::none();
    case SetMethod::Difference: return new_set(difference_of(snapshot, others));
    case SetMethod::DifferenceUpdate: members = difference_of(snapshot, others); return Value::none();
    case SetMethod::SymmetricDifference: {
        if (args.empty()) return std::unexpected(missing_argument(name));
        // Repeats in the argument must go first, because the second loop checks only the snapshot.
        // For 1, 2 with [2, 3, 3] the result is 1, 3; without this step 3 would appear twice.
        const std::vector<Value> theirs = distinct(others[0]);
        std::vector<Value> result;
        for (const Value& v : snapshot)
            if (!contains(theirs, v)) result.push_back(v);
        for (const Value& v : theirs)
            if (!contains(snapshot, v)) result.push_back(v);
        return new_set(std::move(result));
    }
    case SetMethod::Issubset:
        if (args.empty()) return std::unexpected(missing_argument(name));
        // An empty set is a subset of anything, since there is no element to fail the test.
        return Value::boolean(
            std::all_of(snapshot.begin(), snapshot.end(), [&](const Value& v) { return contains(others[0], v); }));
    case SetMethod::Issuperset:
        if (args.empty()) return std::unexpected(missing_argument(name));
        // Repeats in the argument only repeat a test and cannot change the answer. An empty
        // argument gives true.
        return Value::boolean(
            std::all_of(others[0].begin(), others[0].end(), [&](const Value& v) { return contains(snapshot, v); }));
    case SetMethod::Isdisjoint:
        if (args.empty()) return std::unexpected(missing_argument(name));
        // True as well when either side is empty, because no shared element can be found.
        return Value::boolean(
            std::none_of(snapshot.begin(), snapshot.end(), [&](const Value& v) { return contains(others[0], v); }));
    }
    // Each enumerator returns from its own case, so this is reached only if one is added to the
    // enum and the table without a case above.
    return std::unexpected(unsupported("method set." + std::string(name)));
}

} // namespace py
