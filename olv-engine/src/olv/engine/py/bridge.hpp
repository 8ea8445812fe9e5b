// The border between the engine and the procedures: coerced inputs become
// runtime values, result values become JSON, plus two services generated
// procedure code relies on (the keyword argument "name" and variables shared
// with nested functions).
#pragma once

#include "olv/engine/coerce.hpp"
#include "olv/engine/json.hpp"
#include "olv/runtime/py/value.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace py {

// A new value for a coerced input; Lists and Tuples are always new, nothing
// is shared with the argument.
Value from_arg(const coerce::Arg& arg);

// The JSON value of a result. Never fails: what has no JSON form (NaN,
// infinities, functions, patterns, integers beyond the decimal digit limit)
// becomes null. Doubles are written shortest, with -0.0 as 0.0.
json::Value to_json(const Value& v);

// Keyword arguments of a call, in order.
using KeywordArgs = std::vector<std::pair<Value, Value>>;
// Removes the first argument whose key is the Str "name" and gives its value.
std::optional<Value> take_name_kwarg(KeywordArgs& kwargs);

// A variable shared by a generated function and the nested functions it
// creates. Copies of a GlobalCell are the same variable; it starts unset.
struct CellObject final : Object {
    std::optional<Value> value;
};

class GlobalCell {
public:
    GlobalCell() : cell_(make_rc<CellObject>()) {}
    CellObject& operator*() const { return *cell_; }
    CellObject* operator->() const { return cell_.get(); }

private:
    Rc<CellObject> cell_;
};

// The variable's value; Other "NameError" while it was never assigned.
PyResult global_get(const GlobalCell& cell);
void global_set(const GlobalCell& cell, Value value);

} // namespace py
