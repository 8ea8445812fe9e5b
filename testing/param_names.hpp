// Names of parameterised test cases. Left to itself GoogleTest calls a row by
// its position ("Cases/RenderSize.Scaled/7"), or prints the row's bytes,
// which says nothing about the row that failed; these build the name from
// the row itself. GoogleTest refuses two equal names in one instantiation,
// so a table whose rows share a label fails as soon as it is listed.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace param_names {

// The text as a test name: each run of characters outside [A-Za-z0-9]
// becomes one '_', with none at either end; "empty" when nothing is left.
inline std::string sanitized(std::string_view text) {
    std::string name;
    bool gap = false;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            if (gap && !name.empty()) name += '_';
            gap = false;
            name += c;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "empty" : name;
}

// A number as a name: its shortest digits, with "m" for a minus sign and "p"
// for the decimal point, so that -0.5 and 0.5 stay apart ("m0p5", "1em13",
// "inf", "nan").
inline std::string number(double x) {
    if (std::isnan(x)) return "nan";
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::general);
    std::string name;
    for (const char* p = digits; p < end; ++p) {
        if (*p == '-')
            name += 'm';
        else if (*p == '.')
            name += 'p';
        else if (*p != '+')
            name += *p;
    }
    return name;
}

// Several numbers joined with '_'.
inline std::string numbers(const std::vector<double>& xs) {
    std::string name;
    for (double x : xs) name += (name.empty() ? "" : "_") + number(x);
    return name.empty() ? "none" : name;
}

// Names each row after one of its text fields: `param_names::by<&Row::name>`.
template <auto Field>
struct ByField {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return sanitized(info.param.*Field);
    }
};
template <auto Field>
inline constexpr ByField<Field> by{};

} // namespace param_names
