// Reading the numeric fixture tables (tests/data/numeric_*.tsv): value
// tokens, rows, and an exact comparison of results.
#pragma once

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/value.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace numeric_fixture {

// Splits each line on tabs and skips blank lines and lines starting with '#'. A file that cannot
// be opened yields no rows and no failure, so a caller has to check the row count before looping.
// An empty cell at the very end of a line is dropped, because std::getline finds nothing left to
// read after the last tab.
inline std::vector<std::vector<std::string>> read_rows(const std::string& file) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/" + file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The whole token has to be consumed: "1.5x" records a failure and still returns the 1.5 read so
// far, while a token with no number returns 0.0. std::from_chars ignores the locale and accepts
// "inf" and "nan", but refuses a leading '+' or blank.
inline double parse_double(std::string_view s) {
    double d = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    EXPECT_TRUE(ec == std::errc() && ptr == s.data() + s.size()) << "bad double " << s;
    return d;
}

inline py::ErrorKind error_kind(std::string_view name) {
    using py::ErrorKind;
    // Matching against the runtime's own error_kind_name keeps the spelling in one place. A kind
    // added to the enumeration has to be added to this list too, or its name ends in the failure
    // below.
    for (auto k : {ErrorKind::Value, ErrorKind::ZeroDivision, ErrorKind::Overflow, ErrorKind::Type, ErrorKind::Key,
                   ErrorKind::Index, ErrorKind::Unsupported, ErrorKind::Other})
        if (name == py::error_kind_name(k)) return k;
    ADD_FAILURE() << "unknown error kind " << name;
    return ErrorKind::Other;
}

// A token as a result: a value or an error.
inline py::PyResult decode(std::string_view token) {
    // The tag letter is at index 0 and the body starts at index 2; the character between them is
    // skipped. A token shorter than two characters makes substr throw std::out_of_range.
    std::string_view body = token.substr(2);
    switch (token[0]) {
    case 'b': return py::Value::boolean(body == "1");
    case 'i': return py::value_from_bigint(mpz_class(std::string(body), 10));
    case 'f': return py::Value::real(parse_double(body));
    case 'q': {
        mpq_class q(std::string(body), 10);
        return py::new_fraction(q);
    }
    case 'c': {
        // Both parts are parsed separately, so "-0.0,2" keeps its negative zero, which same_double
        // later tells apart from 0.0.
        std::size_t comma = body.find(',');
        return py::Value::complex(parse_double(body.substr(0, comma)), parse_double(body.substr(comma + 1)));
    }
    // The message stays empty because same_result compares errors by kind.
    case 'e': return std::unexpected(py::PyError{error_kind(body), {}});
    default: ADD_FAILURE() << "bad token " << token; return py::Value();
    }
}

// For cells that must hold a value, such as operands. An error token is reported as a failure and
// replaced by a default Value, so the test can go on.
inline py::Value decode_value(std::string_view token) {
    py::PyResult r = decode(token);
    EXPECT_TRUE(r.has_value()) << token;
    return r ? *r : py::Value();
}

// Tokens are separated by blanks; "-" stands for the empty list.
inline std::vector<py::Value> decode_list(const std::string& cell) {
    std::vector<py::Value> out;
    if (cell == "-") return out;
    std::stringstream ss(cell);
    std::string token;
    while (ss >> token) out.push_back(decode_value(token));
    return out;
}

inline bool same_double(double a, double b) {
    // NaN differs from itself under ==, so it needs its own test first. The sign check below then
    // separates 0.0 from -0.0, which == treats as equal.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// The same kind and value: doubles bit for bit (any NaN equals any NaN),
// errors by kind only, since CPython's messages are not ours.
inline bool same_result(const py::PyResult& got, const py::PyResult& want) {
    // From here on both sides are values or both are errors, which is why testing want alone is
    // enough on the next line.
    if (got.has_value() != want.has_value()) return false;
    if (!want) return got.error().kind == want.error().kind;
    const py::Value& a = *got;
    const py::Value& b = *want;
    // Kinds come before values: Int 2 and Float 2.0 count as different results here, although
    // op_eq treats 1 and 1.0 as equal.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case py::Kind::Bool: return a.as_bool() == b.as_bool();
    case py::Kind::Int: return a.as_int() == b.as_int();
    case py::Kind::BigInt: return a.as_bigint() == b.as_bigint();
    case py::Kind::Float: return same_double(a.as_float(), b.as_float());
    case py::Kind::Complex: return same_double(a.re(), b.re()) && same_double(a.im(), b.im());
    case py::Kind::Fraction: return a.as_fraction() == b.as_fraction();
    default: return py::op_eq(a, b);
    }
}

inline std::string show(const py::PyResult& r) {
    if (!r) return "error " + r.error().debug_text();
    const py::Value& v = *r;
    char buf[64];
    // The text from to_chars has no terminating zero, hence the string built from the range up to
    // p. Each call copies out of the shared buffer, so the two calls for a Complex do not disturb
    // each other.
    auto dbl = [&](double d) {
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
        (void)ec;
        return std::string(buf, p);
    };
    switch (v.kind()) {
    case py::Kind::Bool: return v.as_bool() ? "True" : "False";
    case py::Kind::Int: return "Int " + std::to_string(v.as_int());
    case py::Kind::BigInt: {
        std::string s = v.as_bigint().get_str();
        // A text of 61 or more characters is cut to its first 60, followed by its full length,
        // which keeps failure messages readable.
        return "BigInt " + (s.size() > 60 ? s.substr(0, 60) + "...(" + std::to_string(s.size()) + " digits)" : s);
    }
    case py::Kind::Float: return "Float " + dbl(v.as_float());
    case py::Kind::Complex: return "Complex (" + dbl(v.re()) + ", " + dbl(v.im()) + ")";
    case py::Kind::Fraction: return "Fraction " + v.as_fraction().get_str();
    default: return py::kind_name(v.kind());
    }
}

} // namespace numeric_fixture
