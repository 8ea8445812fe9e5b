// Regular expressions with Python re semantics, on PCRE2.
#pragma once

#include "py/value.hpp"

#include <string_view>

namespace pyre {

// Payload of a Regex value (compiled pattern).
struct PyRegex;
// Payload of a Match value.
struct PyMatch;

py::PyResult call_regex_method(const PyRegex& regex, std::string_view name, py::Args args);
py::PyResult call_match_method(const PyMatch& match, std::string_view name, py::Args args);
// m[g]: the text of one group, or None when it took no part.
py::PyResult group_value(const PyMatch& match, const py::Value& key);
// re.NAME(args...) for the module functions.
py::PyResult call_re(std::string_view name, py::Args args);

} // namespace pyre
