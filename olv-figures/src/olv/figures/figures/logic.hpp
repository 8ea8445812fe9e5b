// The pieces of the truth-table figure: the readers of assignment lists
// (p = 1, q = false) and logic formulas ((p and q) -> not r), the rewriting
// of a formula for one row of the table, and the two drawings, a table of
// rows and a Karnaugh map. The figure never evaluates a formula itself: it
// writes truth values into the text and lets the capability compute.
#pragma once

#include "olv/figures/figures.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace figures {

// One entry of an assignment list: the name as written and the byte span of
// the written value.
struct Assignment {
    std::string name;
    std::size_t value_start = 0;
    std::size_t value_end = 0;
    bool operator==(const Assignment&) const = default;
};

// One variable name in a formula text: its byte span and the name.
struct VariableOccurrence {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string name;
    bool operator==(const VariableOccurrence&) const = default;
};

// What the formula reader finds: the distinct variables sorted byte-wise (1
// to 6 of them) and every occurrence in text order.
struct LogicScan {
    std::vector<std::string> variables;
    std::vector<VariableOccurrence> occurrences;
};

// A request input whose text is a logic formula.
struct FormulaInput {
    std::string name;
    std::string text;
    std::vector<VariableOccurrence> occurrences;
};

// 1 to 6 entries "name = value" or "name: value" with truth values true,
// false, 1, 0, t, f (any case), separated by blanks, "," or ";".
std::optional<std::vector<Assignment>> parse_assignments(std::string_view text);
// A text made of variables, constants (0, 1, true, false), parentheses and
// at least one logic operator (words such as "and", symbols such as "->" or
// "∧"), over 1 to 6 variables. Only tokens are checked, not the grammar.
std::optional<LogicScan> parse_logic(std::string_view text);

// The n bits of a row number, the most significant first.
std::vector<int> row_bits(std::size_t n, std::uint64_t row);
// "name = bit" for each pair of name and bit, in order.
std::vector<std::string> bit_assignments(const std::vector<std::string>& names, const std::vector<int>& bits);
// The formula with each occurrence replaced by the true or false text of
// its variable's bit; a name that is not among the variables counts as 0.
std::string substitute_variables(std::string_view text, const std::vector<VariableOccurrence>& occurrences,
                                 const std::vector<std::string>& variables, const std::vector<int>& bits,
                                 std::string_view true_text, std::string_view false_text);
// The lowest `width` bits of a value as "0" and "1", the most significant
// first.
std::string bit_text(std::uint64_t value, std::size_t width);

// A table with one row per assignment of the variables (2^n rows) and one
// column per series after the variables' bits; the ringed row outlined.
std::string truth_table_body(const std::vector<std::string>& variables, const std::vector<Series>& columns,
                             std::optional<std::size_t> ringed, std::string_view heading);
// One column of values in Karnaugh-map order: the first n/2 variables (
// rounded down) index the rows, the others the columns, both in Gray-code
// order.
std::string karnaugh_body(const std::vector<std::string>& variables, const std::vector<std::optional<double>>& values,
                          std::optional<std::size_t> ringed, std::string_view heading);

} // namespace figures
