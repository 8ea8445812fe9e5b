/*
 * Turns a raw input value into the typed argument its spec asks for, or into a refusal.
 * coerce_input picks a reader by the type's name; the list-like readers first break a text or JSON
 * list into entries, then pass each number through number_entry, and check shape or length last.
 * The first bad entry ends the work. A refusal's message starts with the input's symbol, and an
 * empty message means the value does not have the type's shape. No state is kept between calls.
 */
#include "olv/engine/coerce.hpp"

#include "olv/engine/engine.hpp"

#include "olv/runtime/num.hpp"
#include "olv/engine/pack.hpp"
#include "olv/runtime/py/parse_number.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/pyre/pyre.hpp"
#include "olv/runtime/strings.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace coerce {

namespace {

using engine::InputValue;
using Items = std::vector<InputValue>;
using Result = std::expected<Arg, CoerceError>;

// U+2212 MINUS SIGN, which people paste from typeset text in place of "-".
constexpr std::string_view minus_sign = "\u2212";

// Beyond this magnitude not every whole double is an integer the user could
// have meant, so a number read as a double must stay within it.
constexpr double exact_integer_limit = 9007199254740992.0; // 2^53

std::unexpected<CoerceError> refuse(std::string message) { return std::unexpected(CoerceError{std::move(message)}); }

// A refusal without a message: the value does not have the type's shape.
std::unexpected<CoerceError> shapeless() { return std::unexpected(CoerceError{}); }

// Working byte by byte is sound in UTF-8, because the sign's byte sequence cannot begin in the
// middle of another character. Other bytes are copied unchanged.
std::string replace_minus_signs(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, minus_sign.size()) == minus_sign) {
            out.push_back('-');
            i += minus_sign.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

// The characters in drop must be ASCII, since bytes are compared one at a time; a multi-byte
// character in drop would remove parts of others.
std::string without_chars(std::string_view text, std::string_view drop) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (drop.find(c) == std::string_view::npos) out.push_back(c);
    return out;
}

// Trimmed and lower-cased by the full Unicode mappings, for comparing words.
std::string folded(std::string_view text) { return py::lower_text(strings::trim(text)); }

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// A semicolon counts the same as a comma or blank here, so "1 2; 3" as a vector is three entries.
// Matrix texts must therefore be cut into rows before their entries are split.
bool is_entry_separator(char32_t c) { return c == U',' || c == U';' || strings::is_white_space(c); }

// The length bounds of "text", "vector" and "edges", checked on a count of
// characters, entries or edges.
std::optional<std::string> length_refusal(const pack::InputSpec& spec, std::uint64_t count) {
    // Both bounds are optional and inclusive: a minimum of 2 and a maximum of 4 accept 2, 3 and 4.
    if (spec.min_length && count < *spec.min_length)
        return spec.symbol + ": needs at least " + std::to_string(*spec.min_length) + " entries, got " +
            std::to_string(count);
    if (spec.max_length && count > *spec.max_length)
        return spec.symbol + ": allows at most " + std::to_string(*spec.max_length) + " entries, got " +
            std::to_string(count);
    return std::nullopt;
}

// The one-character Strs of a text, for matrix rows and edges given as texts
// inside a list.
Items characters_of(std::string_view text) {
    Items out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // decode_at moves `at` past one whole character, so the piece from start to at holds all
        // its bytes. The row "12" thus gives the entries "1" and "2", and the edge "AB" joins A
        // and B.
        strings::decode_at(text, at);
        out.push_back(InputValue::Str{std::string(text.substr(start, at - start))});
    }
    return out;
}

// The items of a list whose items are themselves lists (matrix rows, edges):
// a Str item gives its characters, any other item its own items.
std::expected<std::vector<Items>, CoerceError> nested_items(const InputValue& raw) {
    // One item that is neither a text nor a list makes the whole value shapeless. An object counts
    // as a list of its keys, because list_items reads it so.
    auto outer = list_items(raw);
    if (!outer) return shapeless();
    std::vector<Items> out;
    out.reserve(outer->size());
    for (const InputValue& item : *outer) {
        if (item.is<InputValue::Str>()) {
            out.push_back(characters_of(item.as<InputValue::Str>().value));
            continue;
        }
        auto inner = list_items(item);
        if (!inner) return shapeless();
        out.push_back(std::move(*inner));
    }
    return out;
}

// Nothing means "not a boolean", which differs from a false value, so callers must test the
// optional before reading it.
std::optional<bool> json_boolean(const InputValue& raw) {
    if (!raw.is<InputValue::Json>()) return std::nullopt;
    const json::Value& v = raw.as<InputValue::Json>().value;
    if (!v.is_bool()) return std::nullopt;
    return v.as_bool();
}

const char* python_bool(bool b) { return b ? "True" : "False"; }

// A signed 64-bit decimal integer: an optional "+" or "-", then digits.
std::optional<std::int64_t> read_int64(std::string_view text) {
    // std::from_chars accepts a leading "-" but not "+", so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow is reported in ec, while trailing characters only show as an early end, so both are
    // tested. "9223372036854775808" fails the first test and "12a" the second.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Numbers are refused, not turned into text. The length is counted in characters, so accented
// letters count once, and the text is kept untrimmed.
Result coerce_text(const pack::InputSpec& spec, const InputValue& raw) {
    if (!raw.is<InputValue::Str>())
        return refuse(spec.symbol + ": expected text, got " + engine::input_value_text(raw));
    const std::string& text = raw.as<InputValue::Str>().value;
    if (auto refusal = length_refusal(spec, unicode::length(text))) return refuse(std::move(*refusal));
    return Arg::Text{text};
}

// Returns the spelling from the spec, not the user's: " pid " matches "PID" and gives "PID". If
// two choices differ only in case, the first one wins. Numbers are compared by their text, so the
// integer 2 matches the choice "2".
Result coerce_choice(const pack::InputSpec& spec, const InputValue& raw) {
    const std::string wanted = folded(value_text(raw));
    for (const std::string& choice : spec.choices)
        if (py::lower_text(choice) == wanted) return Arg::Text{choice};
    return refuse(spec.symbol + ": one of " + strings::join(spec.choices, ", ") + "; got " +
                  engine::input_value_text(raw));
}

Result coerce_boolean(const pack::InputSpec& spec, const InputValue& raw) {
    // A JSON boolean is taken as it is. Everything else is compared as a word, so the integer 1
    // and the text " Yes " both give true.
    if (auto b = json_boolean(raw)) return Arg::Boolean{*b};
    const std::string word = folded(value_text(raw));
    if (word == "1" || word == "yes" || word == "true") return Arg::Boolean{true};
    if (word == "0" || word == "no" || word == "false") return Arg::Boolean{false};
    return refuse(spec.symbol + ": expected true or false, got " + engine::input_value_text(raw));
}

// The bounds are inclusive and compared as doubles. Beyond 2^53 x may be rounded, but the argument
// still carries the exact n.
Result check_integer_bounds(const pack::InputSpec& spec, std::int64_t n) {
    const double x = static_cast<double>(n);
    if (spec.min && spec.min->value > x)
        return refuse(spec.symbol + ": must be at least " + spec.min->text + ", got " + num::format_significant(x, 6));
    if (spec.max && x > spec.max->value)
        return refuse(spec.symbol + ": must be at most " + spec.max->text + ", got " + num::format_significant(x, 6));
    return Arg::Integer{n};
}

Result coerce_integer(const pack::InputSpec& spec, const InputValue& raw) {
    // This check comes before number_entry, which would also refuse a boolean but would ask for "a
    // number" instead of a whole one.
    if (auto b = json_boolean(raw)) return refuse(spec.symbol + ": expected a whole number, got " + python_bool(*b));
    if (raw.is<InputValue::Int>()) return check_integer_bounds(spec, raw.as<InputValue::Int>().value);
    // Shared by three cases: digits beyond 64 bits, a fraction, and a double too large to be
    // trusted as exact.
    const auto inexact = [&] {
        return refuse(spec.symbol + ": expected a whole number written exactly, got " + engine::input_value_text(raw));
    };
    // Integer texts never pass through a double, so "9007199254740993" keeps its last digit.
    // Commas and underscores are dropped: "1,000" and "1_000" both give 1000.
    if (raw.is<InputValue::Str>() && is_integer_text(raw.as<InputValue::Str>().value)) {
        const std::string digits =
            without_chars(replace_minus_signs(strings::trim(raw.as<InputValue::Str>().value)), ",_");
        // is_integer_text has already settled the form, so only a value outside the signed 64-bit
        // range fails here.
        auto n = read_int64(digits);
        if (!n) return inexact();
        return check_integer_bounds(spec, *n);
    }
    // Floats and texts such as "3.0" arrive here as doubles; 3.0 goes on as 3, while 2.5 is
    // refused below.
    auto x = number_entry(spec.symbol, raw);
    if (!x) return refuse(std::move(x).error());
    // The magnitude limit also keeps the cast below within the range of int64, where converting a
    // larger double would be undefined. Exactly 2^53 is still accepted.
    if (std::trunc(*x) != *x || std::fabs(*x) > exact_integer_limit) return inexact();
    return check_integer_bounds(spec, static_cast<std::int64_t>(*x));
}

// Texts and JSON lists become the same list of entries, so both are converted under the same
// rules. An empty list is a valid vector unless the spec sets a minimum length.
Result coerce_vector(const pack::InputSpec& spec, const InputValue& raw) {
    Items entries;
    if (raw.is<InputValue::Str>()) {
        entries = split_entries(raw.as<InputValue::Str>().value);
    } else {
        auto items = list_items(raw);
        if (!items) return shapeless();
        entries = std::move(*items);
    }
    std::vector<double> values;
    values.reserve(entries.size());
    for (const InputValue& entry : entries) {
        auto x = number_entry(spec.symbol, entry);
        if (!x) return refuse(std::move(x).error());
        values.push_back(*x);
    }
    // Counted after conversion, so a bad entry is reported before a wrong length.
    if (auto refusal = length_refusal(spec, values.size())) return refuse(std::move(*refusal));
    return Arg::Vector{std::move(values)};
}

// The rows of a matrix given as a text, each as its entries.
std::vector<Items> matrix_text_rows(std::string_view text) {
    const std::string_view t = strings::trim(text);
    std::vector<std::string> rows;
    // Two notations are read: nested brackets such as "[[1, 2], [3, 4]]", and rows parted by
    // semicolons such as "1 2; 3 4".
    if (t.starts_with("[[")) {
        // Strips the whole run of brackets at both ends, so "[[1, 2], [3, 4]]" leaves "1, 2], [3,
        // 4" for matrix_rows. A text of nothing but brackets leaves inner empty and gives no rows.
        const std::size_t first = t.find_first_not_of("[]");
        std::string_view inner;
        if (first != std::string_view::npos) {
            const std::size_t last = t.find_last_not_of("[]");
            inner = t.substr(first, last + 1 - first);
        }
        rows = matrix_rows(inner);
    } else {
        std::size_t start = 0;
        // With no further semicolon, end is the text's size and start then passes it, which ends
        // the loop. Blank rows are dropped, so "1 2;" is one row.
        while (start <= t.size()) {
            std::size_t end = t.find(';', start);
            if (end == std::string_view::npos) end = t.size();
            const std::string_view row = t.substr(start, end - start);
            if (!strings::trim(row).empty()) rows.emplace_back(row);
            start = end + 1;
        }
    }
    std::vector<Items> out;
    out.reserve(rows.size());
    // split_entries also removes one pair of brackets around a row, so "[1 2]; [3 4]" reads like
    // "1 2; 3 4".
    for (const std::string& row : rows) out.push_back(split_entries(row));
    return out;
}

Result coerce_matrix(const pack::InputSpec& spec, const InputValue& raw) {
    std::vector<Items> cells;
    if (raw.is<InputValue::Str>()) {
        cells = matrix_text_rows(raw.as<InputValue::Str>().value);
    } else {
        auto items = nested_items(raw);
        // Hands on the empty message of nested_items unchanged, so the caller can still tell a
        // shapeless value from a bad one.
        if (!items) return std::unexpected(std::move(items).error());
        cells = std::move(*items);
    }
    std::vector<std::vector<double>> rows;
    rows.reserve(cells.size());
    for (const Items& row_cells : cells) {
        std::vector<double> row;
        row.reserve(row_cells.size());
        for (const InputValue& cell : row_cells) {
            auto x = number_entry(spec.symbol, cell);
            if (!x) return refuse(std::move(x).error());
            row.push_back(*x);
        }
        rows.push_back(std::move(row));
    }
    // rows.front() is read only when there is a row: the && stops early on an empty list and the
    // loop then has nothing to visit. [[1, 2], [3]] is refused, and so is a matrix whose rows are
    // empty.
    bool rectangular = !rows.empty() && !rows.front().empty();
    for (const auto& row : rows)
        if (row.size() != rows.front().size()) rectangular = false;
    if (!rectangular) return refuse(spec.symbol + ": expected a rectangular matrix (rows of equal length)");
    return Arg::Matrix{std::move(rows)};
}

// Edges separated by "," or ";", each written "A-B 4" (a dash, or an en
// dash, between names without blanks or dashes) or "A B 4" (any names without
// blanks); the weight is optional.
constexpr std::string_view edge_separator = R"([;,]\s*)";
// The groups are the two names and the weight: "A-B 4" gives "A", "B" and "4". The weight needs
// white space before it, so "A-B-C" does not match.
constexpr std::string_view edge_dash_form =
    R"(\s*([^\s\-–]+)\s*[-–]\s*([^\s\-–]+)(?:\s+([-+−]?[\d.]+(?:[eE][-+]?\d+)?))?\s*)";
// Takes names that contain dashes: "node-1 node-2 3" fails the dash form and gives "node-1",
// "node-2" and "3" here.
constexpr std::string_view edge_space_form = R"(\s*(\S+)\s+(\S+)(?:\s+([-+−]?[\d.]+(?:[eE][-+]?\d+)?))?\s*)";

// The edges of a text, each as the texts of its two names and its weight.
// A runtime error of the pattern machinery, which these constant patterns do
// not cause, is a refusal without a message.
std::expected<std::vector<Items>, CoerceError> edge_text_items(const pack::InputSpec& spec, std::string_view text) {
    auto separator = pyre::compile(edge_separator);
    auto dash_form = pyre::compile(edge_dash_form);
    auto space_form = pyre::compile(edge_space_form);
    if (!separator || !dash_form || !space_form) return shapeless();

    auto pieces = pyre::split(separator->payload<pyre::PyRegex>(), strings::trim(text), 0);
    if (!pieces) return shapeless();
    std::vector<Items> out;
    for (const py::Value& piece : pieces->items()) {
        // Skips the blank pieces left by a trailing or doubled separator.
        if (!piece.is(py::Kind::Str) || strings::trim(piece.as_str()).empty()) continue;
        // The dash form must be tried first. The space form would also match "A-B 4", but as an
        // edge from "A-B" to "4".
        auto match = pyre::run_match(dash_form->payload<pyre::PyRegex>(), "fullmatch", piece, 0);
        if (match && match->is_none())
            match = pyre::run_match(space_form->payload<pyre::PyRegex>(), "fullmatch", piece, 0);
        if (!match) return shapeless();
        if (match->is_none())
            return refuse(spec.symbol + ": cannot read the edge " + py::repr_str(piece.as_str()) +
                          "; write 'A-B 4' or 'A B 4'");
        auto groups = pyre::call_match_method(match->payload<pyre::PyMatch>(), "groups", {});
        if (!groups) return shapeless();
        Items item;
        // A missing weight is a group that is not a Str and is left out, so the item has two
        // entries. coerce_edges relies on that size to tell whether there is a weight.
        for (const py::Value& group : groups->items())
            if (group.is(py::Kind::Str)) item.push_back(InputValue::Str{group.as_str()});
        out.push_back(std::move(item));
    }
    return out;
}

Result coerce_edges(const pack::InputSpec& spec, const InputValue& raw) {
    // Both sources give items of two names and an optional weight, so the checks below serve texts
    // and JSON lists alike.
    auto items = raw.is<InputValue::Str>() ? edge_text_items(spec, raw.as<InputValue::Str>().value) : nested_items(raw);
    if (!items) return std::unexpected(std::move(items).error());

    std::vector<Edge> edges;
    edges.reserve(items->size());
    std::size_t weighted = 0;
    for (const Items& item : *items) {
        // JSON lists can hold items of any length; this must come before item[0] and item[1] are
        // read.
        if (item.size() != 2 && item.size() != 3)
            return refuse(spec.symbol + ": each edge is (u, v) or (u, v, weight); got " + show_items(item));
        // Names are kept as trimmed texts, so a node given as the number 1 and one given as " 1 "
        // are the same node.
        Edge edge{std::string(strings::trim(value_text(item[0]))), std::string(strings::trim(value_text(item[1]))),
                  std::nullopt};
        if (edge.u.empty() || edge.v.empty())
            return refuse(spec.symbol + ": an edge needs two node names; got " + show_items(item));
        if (item.size() == 3) {
            // The edge patterns only check a weight roughly: "1.2.3" matches them and is refused
            // here.
            auto weight = number_entry(spec.symbol, item[2]);
            if (!weight) return refuse(std::move(weight).error());
            edge.weight = *weight;
            ++weighted;
        }
        edges.push_back(std::move(edge));
    }
    // Passes when no edge has a weight or all do; two weights on three edges are refused. An empty
    // list passes too.
    if (weighted != 0 && weighted != edges.size())
        return refuse(spec.symbol + ": give a weight for every edge or for none");
    if (auto refusal = length_refusal(spec, edges.size())) return refuse(std::move(*refusal));
    return Arg::Edges{std::move(edges)};
}

} // namespace

// Writes a value as a Python literal, calling itself for nested arrays and objects: [1, true,
// null] becomes "[1, True, None]".
std::string json_literal(const json::Value& value) {
    switch (value.kind()) {
    case json::Kind::Null: return "None";
    case json::Kind::Bool: return python_bool(value.as_bool());
    case json::Kind::Number: {
        // Whole numbers that fit 64 bits are written without a fraction. Infinities are written as
        // "nan", in line with input_value_from_json.
        if (auto n = value.as_int64()) return std::to_string(*n);
        const double x = value.as_double();
        return std::isfinite(x) ? num::float_repr(x) : "nan";
    }
    case json::Kind::String: return py::repr_str(value.as_string());
    case json::Kind::Array: {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ", ";
            out += json_literal(value.at(i));
        }
        return out + "]";
    }
    case json::Kind::Object: {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, member] : value.members()) {
            if (!first) out += ", ";
            first = false;
            out += py::repr_str(key);
            out += ": ";
            out += json_literal(member);
        }
        return out + "}";
    }
    }
    return "None";
}

// A text comes back without quotes so that it can be compared or used as a name; messages use
// input_value_text, which quotes it.
std::string value_text(const InputValue& raw) {
    if (raw.is<InputValue::Str>()) return raw.as<InputValue::Str>().value;
    return engine::input_value_text(raw);
}

// Nothing means "not a list", while an empty array gives an empty list. An object gives its keys
// and drops the values, as iterating over a Python dict does.
std::optional<Items> list_items(const InputValue& raw) {
    if (!raw.is<InputValue::Json>()) return std::nullopt;
    const json::Value& v = raw.as<InputValue::Json>().value;
    Items out;
    if (v.is_array()) {
        out.reserve(v.size());
        // Elements that are arrays stay wrapped as Json, so nested_items can call list_items on
        // them again.
        for (const json::Value& element : v.items()) out.push_back(engine::input_value_from_json(element));
        return out;
    }
    if (v.is_object()) {
        out.reserve(v.size());
        for (const auto& member : v.members()) out.push_back(InputValue::Str{member.key});
        return out;
    }
    return std::nullopt;
}

// The one place where an entry becomes a double, shared by integers, vectors, matrices and edge
// weights. On success the result is finite.
std::expected<double, std::string> number_entry(std::string_view name, const InputValue& raw) {
    double x = 0.0;
    if (raw.is<InputValue::Int>()) {
        x = static_cast<double>(raw.as<InputValue::Int>().value);
    } else if (raw.is<InputValue::Float>()) {
        x = raw.as<InputValue::Float>().value;
    } else if (raw.is<InputValue::Str>()) {
        const std::string& text = raw.as<InputValue::Str>().value;
        // A plain decimal, the usual entry, has no minus sign or comma to
        // take out and reads the same straight away.
        std::optional<double> read = engine::parse_decimal(text);
        // The second try handles a typeset minus and commas. Commas are dropped as digit grouping,
        // so "1,234.5" gives 1234.5, and "1,5" gives 15, not 1.5.
        if (!read) read = py::parse_float(without_chars(replace_minus_signs(text), ","));
        if (!read) return std::unexpected(std::string(name) + ": " + py::repr_str(text) + " is not a number");
        x = *read;
    } else if (auto b = json_boolean(raw)) {
        // Booleans get a message of their own; they are not counted as 1 or 0.
        return std::unexpected(std::string(name) + ": expected a number, got " + python_bool(*b));
    } else {
        return std::unexpected(std::string(name) + ": " + engine::input_value_text(raw) + " is not a number");
    }
    // Checked once for all kinds, which also catches the NaN that stands for a non-finite JSON
    // number.
    if (!std::isfinite(x))
        return std::unexpected(std::string(name) + ": " + engine::input_value_text(raw) + " is not a finite number");
    return x;
}

// Splits at runs of commas, semicolons and white space, and gives no empty entries: "[1, 2;3]"
// becomes "1", "2" and "3". An empty text or "[]" gives no entries.
std::vector<InputValue> split_entries(std::string_view text) {
    std::string_view t = strings::trim(text);
    // Two ASCII brackets at either end are two characters of their own.
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
    Items out;
    // Room for one entry more than there are ASCII separators: nearly every
    // list is written with them, so the entries are not moved while it grows.
    std::size_t separators = 0;
    // Only sizes the reservation; other white space is not counted, and the vector then simply
    // grows.
    for (const char c : t) separators += c == ',' || c == ';' || c == ' ' ? 1 : 0;
    out.reserve(separators + 1);
    std::size_t piece_start = 0;
    for (std::size_t at = 0; at < t.size();) {
        const std::size_t start = at;
        // An ASCII byte is its own character: nearly every list is ASCII.
        const auto byte = static_cast<unsigned char>(t[at]);
        // Both branches leave `at` just past the character, while start keeps its first byte. The
        // piece below ends at start and the next begins at at, so a separator of several bytes is
        // skipped whole.
        const char32_t c = byte < 0x80 ? (++at, byte) : strings::decode_at(t, at);
        if (!is_entry_separator(c)) continue;
        // When separators follow each other, start equals piece_start and nothing is added.
        if (start > piece_start)
            out.push_back(InputValue::Str{std::string(t.substr(piece_start, start - piece_start))});
        piece_start = at;
    }
    // The last entry has no separator after it, so the loop has not added it.
    if (t.size() > piece_start) out.push_back(InputValue::Str{std::string(t.substr(piece_start))});
    return out;
}

// Tests the form only, not the range: an optional sign, a digit, then digits, commas or
// underscores. "-1,000" passes, while "3.0", "1e3" and ",5" do not and are left to number_entry.
bool is_integer_text(std::string_view text) {
    std::string_view t = strings::trim(text);
    if (t.starts_with(minus_sign)) t.remove_prefix(minus_sign.size());
    else if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    if (t.empty() || !is_ascii_digit(t.front())) return false;
    for (char c : t)
        if (!is_ascii_digit(c) && c != ',' && c != '_') return false;
    return true;
}

// Cuts at each "]" and "[" with at most one comma and any white space between them: "1, 2], [3, 4"
// gives "1, 2" and "3, 4". The outer brackets must already be gone.
std::vector<std::string> matrix_rows(std::string_view text) {
    // Position just past the white space that starts at `at`.
    const auto skip_white_space = [&](std::size_t at) {
        while (at < text.size()) {
            std::size_t next = at;
            // Decodes on a copy, so `at` stays at the first character that is not white space.
            if (!strings::is_white_space(strings::decode_at(text, next))) break;
            at = next;
        }
        return at;
    };
    std::vector<std::string> rows;
    const auto add_row = [&](std::string_view row) {
        if (!strings::trim(row).empty()) rows.emplace_back(row);
    };
    std::size_t row_start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ']') continue;
        std::size_t j = skip_white_space(i + 1);
        if (j < text.size() && text[j] == ',') j = skip_white_space(j + 1);
        // A "]" with no "[" after it is no row break and stays in the row's text, where
        // number_entry will refuse it as part of an entry.
        if (j >= text.size() || text[j] != '[') continue;
        add_row(text.substr(row_start, i - row_start));
        row_start = j + 1;
        // Moves to the "[", and the loop's own step then continues with the first character of the
        // new row.
        i = j;
    }
    add_row(text.substr(row_start));
    return rows;
}

// Gives the entries before any number is read, split by the same helpers as in coerce_vector and
// coerce_matrix, so both views agree on what an entry is. A vector is returned as a single row.
// Other types and shapeless values give an empty result, with no reason reported.
std::vector<Items> given_entries(const pack::InputSpec& spec, const InputValue& raw) {
    if (spec.type == "vector") {
        if (raw.is<InputValue::Str>()) return {split_entries(raw.as<InputValue::Str>().value)};
        auto items = list_items(raw);
        if (!items) return {};
        return {std::move(*items)};
    }
    if (spec.type == "matrix") {
        if (raw.is<InputValue::Str>()) return matrix_text_rows(raw.as<InputValue::Str>().value);
        auto rows = nested_items(raw);
        if (!rows) return {};
        return std::move(*rows);
    }
    return {};
}

// Written like a Python list, with texts quoted, so that a blank or empty node name can be seen in
// the edge messages.
std::string show_items(std::span<const InputValue> items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ", ";
        out += engine::input_value_text(items[i]);
    }
    return out + "]";
}

// Type names must match exactly, including case. An unknown type is refused with a message, not
// treated as shapeless.
std::expected<Arg, CoerceError> coerce_input(const pack::InputSpec& spec, const InputValue& raw) {
    const std::string& type = spec.type;
    if (type == "text") return coerce_text(spec, raw);
    if (type == "choice") return coerce_choice(spec, raw);
    if (type == "boolean") return coerce_boolean(spec, raw);
    if (type == "integer") return coerce_integer(spec, raw);
    if (type == "vector") return coerce_vector(spec, raw);
    if (type == "matrix") return coerce_matrix(spec, raw);
    if (type == "edges") return coerce_edges(spec, raw);
    return refuse(spec.symbol + ": unknown input type " + py::repr_str(type));
}

} // namespace coerce
