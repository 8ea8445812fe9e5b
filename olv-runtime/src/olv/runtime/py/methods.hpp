// Methods reached by name: x.name(args...).
#pragma once

#include "olv/runtime/py/value.hpp"

#include <string_view>

namespace py {

PyResult call_method(const Value& receiver, std::string_view name, Args args);

} // namespace py
