// The model package: everything the engine knows about one scientific model,
// read once from the model data document (a JSON text the model stores in
// the program) and shared read-only by every thread afterwards.
//
// The package holds the model's quantity kinds, its label phrases, its
// procedure capabilities (`Procedure`, computed by the model's own code
// through the dispatch hook) and its formula capabilities (`Relation`, solved
// by the engine from closed forms). The question reader's own material,
// "forms" and "terms", is kept as raw JSON.
//
// Reading is lenient about record contents and strict about structure: a
// member of the wrong JSON kind takes its default, while a missing top-level
// section or an unreadable expression tree fails the whole load with a short
// message (see `load`). Nothing is printed; the model decides what a failed
// load means.
#pragma once

#include "olv/engine/expr.hpp"
#include "olv/engine/json.hpp"
#include "olv/engine/outcome.hpp"
#include "olv/engine/units.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pack {

// Hash for text-keyed maps that lets `find` take a `std::string_view`
// without building a `std::string`.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// A hash map keyed by text, with look-ups by `std::string_view`.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// One quantity kind ("length", "temperature_difference").
struct QuantityKind {
    std::string name; // the kind's key in the document
    std::string unit; // its SI unit text, "m/s^2"; empty when not given
    units::Dim dim; // eight exact exponents
    bool difference = false; // a difference of a quantity: unit offsets do not apply
};

// What a label phrase names: a quantity kind and a role ("plain" for the
// quantity itself, or a word such as "initial").
struct Label {
    std::string kind;
    std::string role;
};

// A bound of an integer input, with the text that messages show for it:
// "2" for the JSON number 2, "2.5" for 2.5, "1e-05" for 0.00001.
struct InputBound {
    double value = 0.0;
    std::string text;
};

// One declared input of a procedure.
struct InputSpec {
    std::string symbol; // the input's name in requests and in `ProcedureArgs`
    std::string kind; // a key of `Package::kinds`, or "number" for a plain number
    std::string meaning;
    // "number", "integer", "boolean", "text", "choice", "vector", "matrix" or
    // "edges"; an empty type counts as "number".
    std::string type;
    bool required = true;
    std::vector<std::string> choices;
    std::optional<InputBound> min;
    std::optional<InputBound> max;
    std::optional<std::uint64_t> min_length;
    std::optional<std::uint64_t> max_length;
};

// One declared output of a procedure. A procedure without native code
// computes the output from `expr`; a native one ignores it.
struct OutputSpec {
    std::string symbol;
    std::string kind;
    std::string meaning;
    std::optional<expr::ExprTree> expr;
};

// A condition on the inputs: it holds when `diff`, evaluated over the inputs,
// compares with zero as `op` (">", "<", ">=", "<=" or "!=") says.
struct Condition {
    std::string text;
    expr::ExprTree diff;
    std::string op;
};

// An equation the outputs of a procedure without native code must satisfy;
// the self-check compares both sides.
struct Equation {
    expr::ExprTree lhs;
    expr::ExprTree rhs;
};

// One procedure capability.
struct Procedure {
    std::string key; // the capability key, "chemeng_srk"
    std::string name; // display name, used in messages and answers
    std::string method; // reported as the answer's "equation"
    std::string primary; // symbol of the main output
    std::vector<InputSpec> inputs;
    std::vector<OutputSpec> outputs;
    std::vector<Condition> conditions;
    std::vector<Equation> equations;
    std::vector<std::string> assumptions;
    // An example call, solve('key', symbol=value, ...), shown when inputs are
    // missing.
    std::string structured_example;
    bool native = false; // the model's own code (the dispatch hook) computes the outputs
    std::string topic;
    std::vector<std::string> keywords;
    std::vector<std::string> templates;
    std::vector<std::string> questions;
};

// A documented default of a relation's symbol, used when the symbol is
// neither given nor asked for.
struct SymbolDefault {
    double value = 0.0;
    std::string unit;
    std::optional<std::string> assumption;
    std::vector<std::string> unless;
};

// One quantity of a relation.
struct SymbolSpec {
    std::string name;
    std::string kind;
    std::string role = "plain";
    std::string sign = "any"; // "any", "nonnegative" or "positive"
    std::string desc;
    // "default" in the document; the trailing "_" only escapes the keyword.
    std::optional<SymbolDefault> default_;
};

// One way to compute a symbol of a relation: a closed form, an optional
// alternative for where the form loses its digits, further variants, and the
// terms whose sizes bound the form's rounding error.
struct RelationForm {
    expr::ExprTree form;
    std::optional<expr::ExprTree> alt;
    std::vector<expr::ExprTree> variants;
    std::vector<expr::ExprTree> terms;
    std::vector<expr::ExprTree> bounded_terms;
};

// One formula capability: one equation among named quantities, any of which
// can be computed from the others.
struct Relation {
    std::string key;
    std::string name;
    std::string equation;
    std::string lhs; // the symbol on the left-hand side
    std::vector<SymbolSpec> symbols; // in the document's "order"
    TextMap<std::vector<RelationForm>> forms; // symbol name -> its forms
    std::vector<std::string> assumptions;
    // "requires" in the document (situations the relation needs); the
    // trailing "_" only escapes the keyword.
    std::vector<std::string> requires_;
    std::vector<std::string> excludes;
    bool dimensions_consistent = false;
    std::vector<expr::ExprTree> residual_terms;
    std::vector<expr::ExprTree> residual_bounded;
    std::string family;
    std::vector<std::string> examples;
};

// The loaded model package. Built once by `load`; afterwards only `dispatch`
// is set, once, by the model before it publishes the package, and the
// package is read without locking by any number of threads.
struct Package {
    std::string model;
    std::string distribution;
    std::string version;
    TextMap<QuantityKind> kinds;
    TextMap<Label> labels; // phrase -> (kind, role)
    std::vector<Relation> relations; // document order
    std::vector<Procedure> procedures; // document order
    std::vector<json::Value> forms; // the question reader's forms, unchanged
    json::Value terms; // the question reader's vocabulary, unchanged; null when absent
    // The hook through which the engine runs a native procedure. Empty after
    // `load`; the model installs its dispatcher before first use.
    engine::DispatchFn dispatch;
};

// Reads the model data document. The first failure ends the load; its
// message is, in the order in which the reading meets them: the JSON
// reader's message (with line and column); "no kinds"; "bad dimension of
// {kind}"; "no relations"; "no symbols"; "{key}: bad default", "invalid float
// literal", "cannot parse float from empty string"; "no forms"; "bad forms";
// "expected a list"; the expression readers' messages. Kinds are read
// first, then relations, then procedures, labels and the plain members.
std::expected<Package, std::string> load(std::string_view document);

// The first record of `records` (procedures or relations) whose key equals
// `key` byte for byte, or nullptr. A linear scan: the lists are short.
template <class Record>
const Record* find(const std::vector<Record>& records, std::string_view key) {
    for (const Record& record : records)
        if (record.key.size() == key.size() && std::string_view(record.key) == key) return &record;
    return nullptr;
}

// The common readers of record members, shared with anything else that reads
// package-shaped JSON. `record` may be of any JSON kind: a record that is not
// an object simply has no members.

// The member's text when it is a JSON string, otherwise the empty text.
std::string read_text(const json::Value& record, std::string_view key);
// The string elements of the member, in order, when it is a JSON array (other
// elements are skipped); otherwise the empty list.
std::vector<std::string> read_text_list(const json::Value& record, std::string_view key);
// The member read as a list of expression trees: it must be a JSON array
// ("expected a list" otherwise, also when it is absent), and the first
// element that is not a tree ends the reading with the tree reader's message.
std::expected<std::vector<expr::ExprTree>, std::string> read_tree_list(const json::Value& record, std::string_view key);

} // namespace pack
