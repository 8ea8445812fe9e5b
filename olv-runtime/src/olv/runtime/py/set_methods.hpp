// Methods of Set receivers: single elements in and out, and unions,
// intersections, differences and subset tests against any iterables, always
// in insertion order (membership is runtime equality, nothing is hashed).
#pragma once

#include "olv/runtime/py/value.hpp"

#include <string_view>

namespace py {

// s.name(args...) for a Set receiver; called by call_method.
PyResult call_set_method(const Value& receiver, std::string_view name, Args args);

} // namespace py
