// Shared by the method tests: a plain rendering of results and errors so that
// a table row can state its expectation as one short text. Deliberately
// independent of the runtime's own repr, so these tests do not lean on it:
// texts are shown in single quotes without escapes.
#pragma once

#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/value.hpp"

#include <charconv>
#include <string>
#include <vector>

namespace method_test {

inline std::string render(const py::Value& v);

inline std::string render_all(const std::vector<py::Value>& values, const char* open, const char* close) {
    std::string out = open;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += render(values[i]);
    }
    return out + close;
}

inline std::string render(const py::Value& v) {
    using py::Kind;
    switch (v.kind()) {
    case Kind::None: return "None";
    case Kind::Bool: return v.as_bool() ? "True" : "False";
    case Kind::Int: return std::to_string(v.as_int());
    case Kind::Float: {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v.as_float());
        return "float " + std::string(buf, r.ptr);
    }
    case Kind::Str: return "'" + v.as_str() + "'";
    case Kind::List: return render_all(v.items(), "[", "]");
    case Kind::Tuple: return render_all(v.items(), "(", v.items().size() == 1 ? ",)" : ")");
    case Kind::Set: return v.members().empty() ? "set()" : render_all(v.members(), "{", "}");
    case Kind::Dict: {
        std::string out = "{";
        for (std::size_t i = 0; i < v.entries().size(); ++i) {
            if (i) out += ", ";
            out += render(v.entries()[i].first) + ": " + render(v.entries()[i].second);
        }
        return out + "}";
    }
    default: return py::kind_name(v.kind());
    }
}

// "Kind" for errors without a message, "Kind: message" otherwise.
inline std::string render(const py::PyResult& r) {
    if (r) return render(*r);
    const py::PyError& e = r.error();
    if (e.message.empty()) return py::error_kind_name(e.kind);
    return std::string(py::error_kind_name(e.kind)) + ": " + e.message;
}

inline py::PyResult call(const py::Value& receiver, const std::string& name, const std::vector<py::Value>& args = {}) {
    return py::call_method(receiver, name, args);
}

} // namespace method_test
