// Subscripts, slices, for-loop iteration, calls of function values, and the
// builtins that build or reorder sequences (len, sorted, reversed, zip,
// enumerate, set, dict, min, max).
#pragma once

#include "olv/runtime/py/value.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace py {

// The iterator of a for loop. Over a List it is live: every step reads the
// List's current contents, so elements appended in the loop body are
// visited and a list shortened in the body ends the loop early. Over every
// other iterable it owns the element view taken when the loop began.
class ValueIter {
public:
    static ValueIter live(Value list) {
        ValueIter it;
        it.list_ = std::move(list);
        it.is_live_ = true;
        return it;
    }
    static ValueIter owned(std::vector<Value> elements) {
        ValueIter it;
        it.owned_ = std::move(elements);
        return it;
    }
    // The next value, or nothing at the end.
    std::optional<Value> next();

private:
    Value list_;
    std::vector<Value> owned_;
    std::size_t index_ = 0;
    bool is_live_ = false;
};

Expected<ValueIter> iter_begin(const Value& v);
inline std::optional<Value> iter_next(ValueIter& it) { return it.next(); }

// f(arg) for a Function value.
PyResult call1(const Value& f, const Value& arg);

// x[k].
PyResult get_item_other(const Value& container, const Value& key);
// A List or Tuple at an Int within its length, what loops nearly always ask
// for, is read in place.
inline PyResult get_item(const Value& container, const Value& key) {
    if ((container.is(Kind::List) || container.is(Kind::Tuple)) && key.is(Kind::Int)) {
        const std::vector<Value>& items = container.items();
        const std::int64_t i = key.as_int();
        if (i >= 0 && static_cast<std::uint64_t>(i) < items.size()) return items[static_cast<std::size_t>(i)];
    }
    return get_item_other(container, key);
}
// x[k] = v. A failed assignment leaves the container unchanged.
Status set_item(const Value& container, const Value& key, Value value);
// x[start:stop:step]: a Str for a Str, a Tuple for a Tuple, a List otherwise.
PyResult get_slice(const Value& v, std::optional<std::int64_t> start, std::optional<std::int64_t> stop,
                   std::optional<std::int64_t> step = std::nullopt);

PyResult builtin_len(const Value& v);
PyResult builtin_sorted(const Value& iterable, bool reverse = false);
PyResult builtin_reversed(const Value& iterable);
PyResult builtin_zip(Args iterables);
PyResult builtin_enumerate(const Value& iterable);
PyResult builtin_set(const Value& iterable);
// dict(source, **keywords): the keyword pairs (keys as Str) are assigned
// after the source, so they win. No source gives an empty start.
PyResult builtin_dict(const std::optional<Value>& source, std::span<const std::pair<Value, Value>> keywords = {});
// min(args...) or max(args...); one argument means its elements.
PyResult builtin_min_max(Args args, bool is_max);
// min(iterable, key=f) or max(iterable, key=f).
PyResult builtin_min_max_key(const Value& iterable, const Value& key, bool is_max);

} // namespace py
