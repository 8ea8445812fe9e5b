// Small conveniences that keep a compute body as short as the formula it
// follows. Every operation still goes through the runtime.
#pragma once

#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/value.hpp"
#include "olv/runtime/pymath/pymath.hpp"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace procedures {

// The Str of a key the body names by a literal, made once per thread and
// shared by every result after: a Str is immutable, and a value never leaves
// the thread that made it.
py::Value result_key(const char* literal);

// A result Dict from (key, value) pairs in order.
inline py::Value result_dict(std::initializer_list<std::pair<const char*, py::Value>> entries) {
    std::vector<std::pair<py::Value, py::Value>> items;
    items.reserve(entries.size());
    for (const auto& [key, value] : entries) items.emplace_back(result_key(key), value);
    return py::new_dict(std::move(items));
}

// math.NAME(x) of a value or of the result of an earlier step; an earlier
// failure passes through unchanged.
inline py::PyResult math(std::string_view name, const py::PyResult& x) { return x ? pymath::call_math(name, *x) : x; }
inline py::PyResult math(pymath::MathFn fn, const py::PyResult& x) { return x ? pymath::call_math(fn, *x) : x; }
inline py::PyResult exp(const py::PyResult& x) { return math(pymath::MathFn::exp, x); }
inline py::PyResult log(const py::PyResult& x) { return math(pymath::MathFn::log, x); }
inline py::PyResult sqrt(const py::PyResult& x) { return math(pymath::MathFn::sqrt, x); }

// x[i] with a runtime integer index, and x[k] with any key.
inline py::PyResult at(const py::Value& container, std::int64_t i) { return py::get_item(container, py::integer(i)); }
inline py::PyResult at(const py::Value& container, const py::Value& key) { return py::get_item(container, key); }

// The pairs (a[i], b[i]) of zip(a, b), each unpacked. zip reads a, then b,
// and stops at the shorter; its tuples are unpacked at once, so none is made.
inline py::Expected<std::vector<std::pair<py::Value, py::Value>>> zipped(const py::Value& a, const py::Value& b) {
    std::vector<py::Value> first = TRY(py::iter_values(a));
    std::vector<py::Value> second = TRY(py::iter_values(b));
    const std::size_t n = std::min(first.size(), second.size());
    std::vector<std::pair<py::Value, py::Value>> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.emplace_back(std::move(first[i]), std::move(second[i]));
    return out;
}

} // namespace procedures
