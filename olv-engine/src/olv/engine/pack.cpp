/*
 * Turns the JSON text of a model package into a `Package`, with one reader per record type and
 * `load` at the top calling down through relations and procedures to symbols, forms and expression
 * trees. Readers that can fail return `std::expected` with a short message, and `TRY` hands the
 * first failure straight up, so a partly filled package does not leave `load`. Readers of plain
 * members cannot fail: they fall back to an empty text, an empty list, a given default or no
 * value. Since the first failure wins, the order of the reads decides which message a document
 * with several faults gives.
 */
#include "olv/engine/pack.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/parse_number.hpp"
#include "olv/runtime/strings.hpp"
#include "olv/runtime/try.hpp"

#include <charconv>
#include <cmath>
#include <utility>

namespace pack {

namespace {

using Failure = std::unexpected<std::string>;

// Nothing is converted: the number 1 or the text "true" gives `fallback`, just as an absent member
// does.
bool read_bool(const json::Value& record, std::string_view key, bool fallback) {
    const json::Value* member = record.find(key);
    return member != nullptr && member->is_bool() ? member->as_bool() : fallback;
}

// The elements of a list-of-records member; none unless it is an array.
const std::vector<json::Value>& record_list(const json::Value& record, std::string_view key) {
    // The function returns a reference, so the empty list has to outlive the call. In the other
    // case the reference points into `record` and holds only as long as that does.
    static const std::vector<json::Value> none;
    const json::Value* member = record.find(key);
    return member != nullptr && member->is_array() ? member->items() : none;
}

// A required tree: an absent member reads as null, which the tree reader
// refuses with its own message.
std::expected<expr::ExprTree, std::string> read_tree(const json::Value& record, std::string_view key) {
    return expr::parse_tree(record[key]);
}

// A bound must be a finite number. Integers keep their own digits as text;
// anything else is shown the way the runtime shows a float.
std::optional<InputBound> read_bound(const json::Value& record, std::string_view key) {
    const json::Value* member = record.find(key);
    if (member == nullptr || !member->is_number()) return std::nullopt;
    // The integer reading is tried first because a double cannot hold every 64-bit integer. For
    // 9007199254740993 the text keeps all its digits while `value` rounds to 9007199254740992.
    if (auto integer = member->as_int64()) {
        // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so `to_chars`
        // cannot run out of room and its error code needs no check.
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, *integer).ptr;
        return InputBound{static_cast<double>(*integer), std::string(digits, end)};
    }
    double value = member->as_double();
    if (!std::isfinite(value)) return std::nullopt;
    return InputBound{value, num::float_repr(value)};
}

// A length limit is a count: an optional "+" and decimal digits, within 64
// unsigned bits. "-1", "3.0" and "3e0" are not counts.
std::optional<std::uint64_t> read_count(const json::Value& record, std::string_view key) {
    const json::Value* member = record.find(key);
    if (member == nullptr || !member->is_number()) return std::nullopt;
    std::string_view text = member->number_text();
    // `from_chars` does not accept a leading "+", so one is taken off here. A second one would
    // fail the digit check below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint64_t count = 0;
    // With only digits left, overflow is the one way to fail: 18446744073709551615 is read,
    // 18446744073709551616 gives no limit instead of a wrapped one.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return count;
}

// Fails only on an exponent text that is not a rational; a missing unit or flag takes its default.
std::expected<QuantityKind, std::string> read_kind(std::string name, const json::Value& record) {
    QuantityKind kind;
    std::vector<std::string> exponents = read_text_list(record, "dim");
    // The text at position i sets exponent i. A list shorter than `Dim::count` leaves the
    // remaining exponents as `Dim` initialises them, and texts past that count are not parsed, so
    // they cannot fail the load.
    for (std::size_t i = 0; i < exponents.size() && i < units::Dim::count; ++i) {
        auto exponent = units::parse_rational(exponents[i]);
        if (!exponent) return Failure("bad dimension of " + name);
        kind.dim.exponents[i] = *exponent;
    }
    kind.unit = read_text(record, "unit");
    kind.difference = read_bool(record, "difference", false);
    // Moved last, because the failure message in the loop above still needs the name.
    kind.name = std::move(name);
    return kind;
}

// A default's value is a number, or a text that reads as one; a text that
// does not read fails with the number reader's own wording.
std::expected<double, std::string> read_default_value(const json::Value& record, const std::string& relation_key) {
    // A JSON number is returned as it is; the trimming and the two text messages below apply to
    // strings only. A missing value and one of another kind share the message that carries the
    // relation's key.
    const json::Value* value = record.find("value");
    if (value != nullptr && value->is_number()) return value->as_double();
    if (value == nullptr || !value->is_string()) return Failure(relation_key + ": bad default");
    std::string_view text = strings::trim(value->as_string());
    if (text.empty()) return Failure("cannot parse float from empty string");
    // The reader takes plain decimal text only; digit separators are not part
    // of it, although the runtime's float() accepts them.
    if (text.find('_') == std::string_view::npos)
        if (auto number = py::parse_float(text)) return *number;
    // Reached by text the reader refuses, such as "abc", and by "1_000", which is never offered to
    // it.
    return Failure("invalid float literal");
}

// The name comes from the caller, not from the record, and `relation_key` serves only the message
// for a bad default.
std::expected<SymbolSpec, std::string> read_symbol(std::string name, const json::Value& record,
                                                   const std::string& relation_key) {
    SymbolSpec symbol;
    symbol.name = std::move(name);
    const json::Value* given_default = record.find("default");
    // A `default` that is not an object leaves the symbol without one. Once it is an object,
    // though, its value must be readable, or the whole load fails.
    if (given_default != nullptr && given_default->is_object()) {
        SymbolDefault fallback;
        auto value = TRY(read_default_value(*given_default, relation_key));
        fallback.value = value;
        fallback.unit = read_text(*given_default, "unit");
        // Not read with `read_text`, so that an absent assumption stays distinct from one given as
        // an empty text.
        if (const json::Value* assumption = given_default->find("assumption");
            assumption != nullptr && assumption->is_string())
            fallback.assumption = assumption->as_string();
        fallback.unless = read_text_list(*given_default, "unless");
        symbol.default_ = std::move(fallback);
    }
    // `SymbolSpec` starts with the role "plain" and the sign "any". Only a non-empty text replaces
    // them, so an absent member and "" both keep those values.
    if (std::string role = read_text(record, "role"); !role.empty()) symbol.role = std::move(role);
    if (std::string sign = read_text(record, "sign"); !sign.empty()) symbol.sign = std::move(sign);
    symbol.kind = read_text(record, "kind");
    symbol.desc = read_text(record, "desc");
    return symbol;
}

// `alt` and `variants` may be left out, and a member of the wrong JSON kind counts as left out.
// `form`, `terms` and `bounded_terms` are required, though the two lists may be empty. The
// optional trees are parsed first, so their message comes before one about `form`.
std::expected<RelationForm, std::string> read_form(const json::Value& record) {
    std::optional<expr::ExprTree> alt;
    if (const json::Value* given = record.find("alt"); given != nullptr && given->is_object()) {
        auto tree = TRY(expr::parse_tree(*given));
        alt = std::move(tree);
    }
    std::vector<expr::ExprTree> variants;
    if (const json::Value* given = record.find("variants"); given != nullptr && given->is_array()) {
        auto trees = TRY(expr::parse_nodes(given->items()));
        variants = std::move(trees);
    }
    auto form = TRY(read_tree(record, "form"));
    auto terms = TRY(read_tree_list(record, "terms"));
    auto bounded_terms = TRY(read_tree_list(record, "bounded_terms"));
    return RelationForm{std::move(form), std::move(alt), std::move(variants), std::move(terms),
                        std::move(bounded_terms)};
}

// Symbols are read before forms, and both before the residual lists, which fixes the message when
// several of them are faulty.
std::expected<Relation, std::string> read_relation(const json::Value& record) {
    Relation relation;
    const json::Value* symbols = record.find("symbols");
    if (symbols == nullptr || !symbols->is_object()) return Failure("no symbols");
    // The relation's key names it in the default message; reading it early
    // changes nothing else, texts never fail.
    relation.key = read_text(record, "key");
    // `order` decides which symbols are kept and in what sequence. An entry of `symbols` that it
    // does not name is never read, so it can neither appear in the relation nor fail the load.
    for (std::string& name : read_text_list(record, "order")) {
        // The look-up has to come before `name` is moved into `read_symbol` below.
        const json::Value* spec = symbols->find(name);
        if (spec == nullptr) return Failure(relation.key + ": unknown symbol " + name);
        auto symbol = TRY(read_symbol(std::move(name), *spec, relation.key));
        relation.symbols.push_back(std::move(symbol));
    }

    const json::Value* forms = record.find("forms");
    if (forms == nullptr || !forms->is_object()) return Failure("no forms");
    for (const auto& [name, list] : forms->members()) {
        // An empty array passes: the symbol then has an entry in `forms` with no forms in it.
        if (!list.is_array()) return Failure("bad forms");
        std::vector<RelationForm> symbol_forms;
        for (const json::Value& element : list.items()) {
            auto form = TRY(read_form(element));
            symbol_forms.push_back(std::move(form));
        }
        relation.forms.insert_or_assign(name, std::move(symbol_forms));
    }

    relation.name = read_text(record, "name");
    relation.equation = read_text(record, "equation");
    relation.lhs = read_text(record, "lhs");
    relation.assumptions = read_text_list(record, "assumptions");
    relation.requires_ = read_text_list(record, "requires");
    relation.excludes = read_text_list(record, "excludes");
    relation.dimensions_consistent = read_bool(record, "dimensions_consistent", false);
    // Unlike the text lists above, the residual lists must be present as arrays; a relation
    // without such terms needs an explicit [].
    auto residual_terms = TRY(read_tree_list(record, "residual_terms"));
    relation.residual_terms = std::move(residual_terms);
    auto residual_bounded = TRY(read_tree_list(record, "residual_bounded"));
    relation.residual_bounded = std::move(residual_bounded);
    relation.family = read_text(record, "family");
    relation.examples = read_text_list(record, "examples");
    return relation;
}

// Cannot fail, so the result is a plain `InputSpec`. An input is optional only when its record
// says `"required": false`.
InputSpec read_input(const json::Value& record) {
    InputSpec input;
    input.symbol = read_text(record, "symbol");
    input.kind = read_text(record, "kind");
    input.meaning = read_text(record, "meaning");
    input.required = read_bool(record, "required", true);
    input.type = read_text(record, "type");
    input.choices = read_text_list(record, "choices");
    // A limit that cannot be read is dropped, not reported: a `min` given as the text "2" leaves
    // the input without a lower bound.
    input.min = read_bound(record, "min");
    input.max = read_bound(record, "max");
    input.min_length = read_count(record, "min_length");
    input.max_length = read_count(record, "max_length");
    return input;
}

std::expected<OutputSpec, std::string> read_output(const json::Value& record) {
    OutputSpec output;
    // Only an absent or null member means that there is no expression. Any other kind, even a
    // text, goes to the tree parser and can fail the load, whereas `alt` in `read_form` is ignored
    // unless it is an object.
    if (const json::Value* given = record.find("expr"); given != nullptr && !given->is_null()) {
        auto tree = TRY(expr::parse_tree(*given));
        output.expr = std::move(tree);
    }
    output.symbol = read_text(record, "symbol");
    output.kind = read_text(record, "kind");
    output.meaning = read_text(record, "meaning");
    return output;
}

// `diff` is required. `op` is copied as given, and becomes the empty text when absent.
std::expected<Condition, std::string> read_condition(const json::Value& record) {
    std::string text = read_text(record, "text");
    auto diff = TRY(read_tree(record, "diff"));
    return Condition{std::move(text), std::move(diff), read_text(record, "op")};
}

// Both sides are required; when both are faulty, the message is about `lhs`.
std::expected<Equation, std::string> read_equation(const json::Value& record) {
    auto lhs = TRY(read_tree(record, "lhs"));
    auto rhs = TRY(read_tree(record, "rhs"));
    return Equation{std::move(lhs), std::move(rhs)};
}

// Each of the four record lists may be absent and then counts as empty, so a procedure without
// conditions or equations loads normally. A faulty element in any list but `inputs` ends the load.
std::expected<Procedure, std::string> read_procedure(const json::Value& record) {
    Procedure procedure;
    for (const json::Value& element : record_list(record, "inputs")) procedure.inputs.push_back(read_input(element));
    for (const json::Value& element : record_list(record, "outputs")) {
        auto output = TRY(read_output(element));
        procedure.outputs.push_back(std::move(output));
    }
    for (const json::Value& element : record_list(record, "conditions")) {
        auto condition = TRY(read_condition(element));
        procedure.conditions.push_back(std::move(condition));
    }
    for (const json::Value& element : record_list(record, "equations")) {
        auto equation = TRY(read_equation(element));
        procedure.equations.push_back(std::move(equation));
    }
    procedure.key = read_text(record, "key");
    procedure.name = read_text(record, "name");
    procedure.method = read_text(record, "method");
    procedure.primary = read_text(record, "primary");
    procedure.assumptions = read_text_list(record, "assumptions");
    procedure.structured_example = read_text(record, "structured_example");
    procedure.native = read_bool(record, "native", false);
    procedure.topic = read_text(record, "topic");
    procedure.keywords = read_text_list(record, "keywords");
    procedure.templates = read_text_list(record, "templates");
    procedure.questions = read_text_list(record, "questions");
    return procedure;
}

// The counterpart of `read_text` for a value already in hand, used for the two positions of a
// label pair.
std::string text_or_empty(const json::Value& value) { return value.is_string() ? value.as_string() : std::string(); }

} // namespace

// An absent member, one of another kind and an empty string look the same to the caller. The text
// is returned as a copy, so it stays valid when `load` drops the document.
std::string read_text(const json::Value& record, std::string_view key) {
    const json::Value* member = record.find(key);
    return member != nullptr && member->is_string() ? member->as_string() : std::string();
}

// Skipped elements close the gap: ["a", 1, "b"] gives "a" and "b", so an index into the result
// need not match the position in the document.
std::vector<std::string> read_text_list(const json::Value& record, std::string_view key) {
    std::vector<std::string> texts;
    for (const json::Value& element : record_list(record, key))
        if (element.is_string()) texts.push_back(element.as_string());
    return texts;
}

std::expected<std::vector<expr::ExprTree>, std::string> read_tree_list(const json::Value& record,
                                                                       std::string_view key) {
    const json::Value* member = record.find(key);
    if (member == nullptr || !member->is_array()) return Failure("expected a list");
    return expr::parse_nodes(member->items());
}

std::expected<Package, std::string> load(std::string_view document) {
    auto parsed = json::parse(document);
    if (!parsed) return Failure(parsed.error().message);
    // Not const, because the last steps move `terms` and `forms` out of the document.
    json::Value& root = *parsed;
    Package package;

    const json::Value* kinds = root.find("kinds");
    // A document whose root is not an object has no members, so it fails here too.
    if (kinds == nullptr || !kinds->is_object()) return Failure("no kinds");
    for (const auto& [name, record] : kinds->members()) {
        // The name is passed as a copy because it is needed again as the map key.
        auto kind = TRY(read_kind(name, record));
        package.kinds.insert_or_assign(name, std::move(kind));
    }

    const json::Value* relations = root.find("relations");
    if (relations == nullptr || !relations->is_array()) return Failure("no relations");
    for (const json::Value& record : relations->items()) {
        auto relation = TRY(read_relation(record));
        package.relations.push_back(std::move(relation));
    }

    // Unlike `kinds` and `relations`, this section may be missing; the package then has no
    // procedures.
    for (const json::Value& record : record_list(root, "procedures")) {
        auto procedure = TRY(read_procedure(record));
        package.procedures.push_back(std::move(procedure));
    }

    if (const json::Value* labels = root.find("labels"); labels != nullptr && labels->is_object()) {
        for (const auto& [phrase, pair] : labels->members()) {
            // A label of the wrong shape is skipped without failing the load: ["length"] is
            // dropped, while ["length", 3] is kept with an empty role.
            if (!pair.is_array() || pair.size() != 2) continue;
            package.labels.insert_or_assign(phrase, Label{text_or_empty(pair.at(0)), text_or_empty(pair.at(1))});
        }
    }

    package.model = read_text(root, "model");
    package.distribution = read_text(root, "distribution");
    package.version = read_text(root, "version");
    // The question reader's material is handed over whole; the document is
    // not needed afterwards, so move rather than copy.
    if (json::Value* terms = root.find("terms")) package.terms = std::move(*terms);
    // This top-level `forms` is an array, not the object of the same name inside a relation. It is
    // taken only when it is an array, whereas `terms` is taken whatever its kind.
    if (json::Value* forms = root.find("forms"); forms != nullptr && forms->is_array())
        package.forms = std::move(forms->items());
    return package;
}

} // namespace pack
