/*
 * Turns the bundled JSON texts into typed records and joins them with an engine package to build
 * an input form. A text goes through `parse_document`, then through nested readers that each
 * return a value or an error text, and `TRY` passes the first error up to the caller, so a read
 * never gives a partial record. The results are loaded on first use and kept for the life of the
 * process, so callers need no set-up call. `build_form` takes the fields from the package, while
 * the document adds example values and a preferred target.
 */
#include "olv/desktop/data.hpp"

#include "olv/runtime/try.hpp"

#include <algorithm>
#include <functional>
#include <mutex>

namespace data {

namespace {

using Error = std::string;
// The error is a plain text, so these helpers and the public readers, which spell out
// `std::expected<T, std::string>`, have the same type and can pass errors to each other unchanged.
template <class T>
using Read = std::expected<T, Error>;

// Nesting limit of both documents: well above their real depth (formula
// trees), far below anything that could exhaust a thread's stack.
constexpr std::size_t max_nesting_depth = 128;

// How a value that does not fit is named in "invalid type" errors.
std::string found_text(const json::Value& v) {
    switch (v.kind()) {
    case json::Kind::Null: return "null";
    case json::Kind::Bool: return v.as_bool() ? "boolean `true`" : "boolean `false`";
    // A number counts as an integer exactly when `as_int64` gives a value, the same test
    // `read_style` uses, so the wording of the error agrees with the reason for the refusal.
    case json::Kind::Number: return (v.as_int64() ? "integer `" : "floating point `") + v.number_text() + "`";
    case json::Kind::String: return "string \"" + v.as_string() + "\"";
    case json::Kind::Array: return "sequence";
    case json::Kind::Object: return "map";
    }
    // Reached only by a kind outside the cases above; it keeps the function returning a text.
    return "value";
}

Error invalid_type(const json::Value& v, std::string_view expected) {
    return "invalid type: " + found_text(v) + ", expected " + std::string(expected);
}

// Nothing is converted: the number 5 is refused with "invalid type: integer `5`, expected a
// string".
Read<std::string> read_text(const json::Value& v) {
    if (!v.is_string()) return std::unexpected(invalid_type(v, "a string"));
    return v.as_string();
}

// Null becomes an empty optional, while an empty string stays a present value, so the two remain
// distinct for the caller.
Read<std::optional<std::string>> read_optional_text(const json::Value& v) {
    if (v.is_null()) return std::optional<std::string>{};
    return std::optional<std::string>(TRY(read_text(v)));
}

// The pointer refers to the list inside `v` and copies nothing, so it must not be used after `v`
// is gone. Callers here use it while the parsed document is still alive.
Read<const std::vector<json::Value>*> read_list(const json::Value& v) {
    if (!v.is_array()) return std::unexpected(invalid_type(v, "a sequence"));
    return &v.items();
}

// Borrows from `v` just as `read_list` does. The members are handed over as parsed, so what a
// repeated key means is left to the caller.
Read<const std::vector<json::Member>*> read_map(const json::Value& v) {
    if (!v.is_object()) return std::unexpected(invalid_type(v, "a map"));
    return &v.members();
}

Read<std::vector<std::string>> read_texts(const json::Value& v) {
    const auto* list = TRY(read_list(v));
    std::vector<std::string> out;
    for (const auto& item : *list) out.push_back(TRY(read_text(item)));
    return out;
}

// A fixed-size array of texts.
template <std::size_t N>
Read<std::array<std::string, N>> read_text_tuple(const json::Value& v) {
    // Built once for each `N` and shared by both errors below; for `N` = 3 it reads "a tuple of
    // size 3".
    static const std::string expected = "a tuple of size " + std::to_string(N);
    if (!v.is_array()) return std::unexpected(invalid_type(v, expected));
    if (v.size() != N) return std::unexpected("invalid length " + std::to_string(v.size()) + ", expected " + expected);
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = TRY(read_text(v.at(i)));
    return out;
}

// One field's reader: given the field's position and value, stores it or
// gives the error.
using FieldReader = std::function<Read<void>(std::size_t, const json::Value&)>;

// Reads a record from an object (fields by name, unknown names skipped) or
// from an array (fields by position). The first `required` fields must be
// present; the others keep the defaults the caller set up.
Read<void> read_record(const json::Value& v, std::string_view record, std::span<const std::string_view> names,
                       std::size_t required, const FieldReader& field) {
    const std::string with_count = std::string(record) + " with " + std::to_string(names.size()) + " elements";
    if (v.is_object()) {
        std::vector<bool> seen(names.size(), false);
        for (const auto& [key, value] : v.members()) {
            // Unknown names are passed over, even repeated ones, so a document may carry extra
            // fields. A repeated known name is an error, because the second value would otherwise
            // overwrite or extend the first.
            auto at = std::find(names.begin(), names.end(), key);
            if (at == names.end()) continue;
            const auto i = static_cast<std::size_t>(at - names.begin());
            if (seen[i]) return std::unexpected("duplicate field `" + key + "`");
            seen[i] = true;
            // Fields arrive in the document's order, not in that of `names`, so a field reader
            // must not depend on another field having been read. A null also counts as present and
            // goes to the reader, which may refuse it.
            TRY(field(i, value));
        }
        // Required fields have to stand first in `names`, since only this leading part is checked.
        for (std::size_t i = 0; i < required; ++i)
            if (!seen[i]) return std::unexpected("missing field `" + std::string(names[i]) + "`");
        return {};
    }
    if (v.is_array()) {
        // An array may stop early but not leave gaps: with 11 names and 1 required, 1 to 11
        // elements are accepted and the missing tail keeps its defaults.
        if (v.size() < required || v.size() > names.size())
            return std::unexpected("invalid length " + std::to_string(v.size()) + ", expected " + with_count);
        for (std::size_t i = 0; i < v.size(); ++i) TRY(field(i, v.at(i)));
        return {};
    }
    return std::unexpected(invalid_type(v, record));
}

// Stores a read value into `slot`, or hands the error back. (Written out
// rather than with TRY, whose copy of the result g++ 12 takes for one that
// may be uninitialised.)
template <class T, class U>
Read<void> store(Read<U> read, T& slot) {
    // On an error `slot` keeps its old value.
    if (!read) return std::unexpected(std::move(read).error());
    slot = std::move(*read);
    return {};
}

Read<std::uint8_t> read_style(const json::Value& v) {
    // Two separate refusals: a number without an integer value is an invalid type, while an
    // integer outside 0 to 255 is an invalid value. The range check has to come before the cast,
    // which would turn 256 into 0.
    if (!v.is_number() || !v.as_int64()) return std::unexpected(invalid_type(v, "u8"));
    const std::int64_t n = *v.as_int64();
    if (n < 0 || n > 255) return std::unexpected("invalid value: integer `" + v.number_text() + "`, expected u8");
    return static_cast<std::uint8_t>(n);
}

// Each run is written as a pair of text and style number, such as ["x", 1]. One malformed pair
// refuses the whole list.
Read<std::vector<EqRun>> read_eq(const json::Value& v) {
    const auto* list = TRY(read_list(v));
    std::vector<EqRun> runs;
    for (const auto& item : *list) {
        if (!item.is_array()) return std::unexpected(invalid_type(item, "a tuple of size 2"));
        if (item.size() != 2)
            return std::unexpected("invalid length " + std::to_string(item.size()) + ", expected a tuple of size 2");
        EqRun run;
        run.text = TRY(read_text(item.at(0)));
        run.style = TRY(read_style(item.at(1)));
        runs.push_back(std::move(run));
    }
    return runs;
}

// The tree is copied without checking its shape, so it outlives the parsed document and whoever
// uses it must handle unexpected content. Null means no formula.
std::optional<json::Value> formula_tree(const json::Value& v) {
    if (v.is_null()) return std::nullopt;
    return v;
}

// Maps a symbol to its example value and unit, both as text, the way `build_form` looks them up.
// Should a symbol occur twice among the members, the later pair replaces the earlier one.
Read<std::unordered_map<std::string, std::pair<std::string, std::string>>> read_example(const json::Value& v) {
    const auto* map = TRY(read_map(v));
    std::unordered_map<std::string, std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : *map) {
        auto pair = TRY(read_text_tuple<2>(value));
        out[key] = {std::move(pair[0]), std::move(pair[1])};
    }
    return out;
}

// No field is required, so an empty object reads as an output with default texts. The index in the
// lambda follows the order of `names`, and the same holds for the other record readers.
Read<Output> read_one_output(const json::Value& v) {
    static constexpr std::string_view names[] = {"symbol", "meaning", "unit"};
    Output out;
    TRY(read_record(v, "struct Output", names, 0, [&](std::size_t i, const json::Value& f) {
        std::string& slot = i == 0 ? out.symbol : i == 1 ? out.meaning : out.unit;
        return store(read_text(f), slot);
    }));
    return out;
}

// A missing text and a null one end up the same, as an empty optional.
Read<Explain> read_explain(const json::Value& v) {
    static constexpr std::string_view names[] = {"standard", "short"};
    Explain out;
    TRY(read_record(v, "struct Explain", names, 0, [&](std::size_t i, const json::Value& f) {
        return store(read_optional_text(f), i == 0 ? out.standard : out.short_);
    }));
    return out;
}

// With all six fields required, the array form must have exactly six elements. `topics` takes the
// default case, as `read_record` never passes an index beyond `names`.
Read<IndexModel> read_index_model(const json::Value& v) {
    static constexpr std::string_view names[] = {"id", "display", "field", "summary", "version", "topics"};
    IndexModel out;
    TRY(read_record(v, "struct IndexModel", names, 6, [&](std::size_t i, const json::Value& f) -> Read<void> {
        switch (i) {
        case 0: return store(read_text(f), out.id);
        case 1: return store(read_text(f), out.display);
        case 2: return store(read_text(f), out.field);
        case 3: return store(read_text(f), out.summary);
        case 4: return store(read_text(f), out.version);
        default:
            for (const auto& item : *TRY(read_list(f))) out.topics.push_back(TRY(read_index_topic(item)));
            return {};
        }
    }));
    return out;
}

// Only the message of a parse error is kept. The depth limit is set here, which bounds the
// parser's nesting for both kinds of document.
std::expected<json::Value, Error> parse_document(std::string_view text) {
    json::ParseOptions options;
    options.max_depth = max_nesting_depth;
    auto value = json::parse(text, options);
    if (!value) return std::unexpected(value.error().message);
    return std::move(*value);
}

// The position in this array is the model index that `registration_index` returns and `model_doc`
// takes. `form_for` uses position 0, so the first entry decides which model it serves.
const lib::ModelRegistration* const registered[] = {&lib::registration};
constexpr std::size_t registered_count = std::size(registered);

} // namespace

// Both fields are required, and each entry of `caps` must be an array of exactly three texts.
std::expected<IndexTopic, std::string> read_index_topic(const json::Value& v) {
    static constexpr std::string_view names[] = {"name", "caps"};
    IndexTopic out;
    TRY(read_record(v, "struct IndexTopic", names, 2, [&](std::size_t i, const json::Value& f) -> Read<void> {
        if (i == 0) return store(read_text(f), out.name);
        for (const auto& item : *TRY(read_list(f))) out.caps.push_back(TRY(read_text_tuple<3>(item)));
        return {};
    }));
    return out;
}

std::expected<std::vector<Output>, std::string> read_output(const json::Value& v) {
    std::vector<Output> out;
    for (const auto& item : *TRY(read_list(v))) out.push_back(TRY(read_one_output(item)));
    return out;
}

// Only `name` is required. The case numbers are positions in `names`, so inserting or moving a
// name means renumbering the cases, or values land in the wrong fields.
std::expected<CapData, std::string> read_cap_data(const json::Value& v) {
    static constexpr std::string_view names[] = {"name",      "kind",    "purpose",  "eq",     "math",   "conditions",
                                                 "cond_math", "outputs", "question", "target", "example"};
    CapData out;
    TRY(read_record(v, "struct CapData", names, 1, [&](std::size_t i, const json::Value& f) -> Read<void> {
        switch (i) {
        case 0: return store(read_text(f), out.name);
        case 1: return store(read_text(f), out.kind);
        case 2: return store(read_text(f), out.purpose);
        case 3: return store(read_eq(f), out.eq);
        case 4: out.math = formula_tree(f); return {};
        case 5: return store(read_texts(f), out.conditions);
        case 6:
            // A null entry is kept as an empty optional instead of being dropped, so later
            // formulas keep their positions in the list.
            for (const auto& item : *TRY(read_list(f))) out.cond_math.push_back(formula_tree(item));
            return {};
        case 7: return store(read_output(f), out.outputs);
        case 8: return store(read_text(f), out.question);
        case 9: return store(read_optional_text(f), out.target);
        default: return store(read_example(f), out.example);
        }
    }));
    return out;
}

// One unreadable entry refuses the whole index, and the error does not say which entry it was.
std::expected<std::vector<IndexModel>, std::string> read_index(std::string_view text) {
    const json::Value doc = TRY(parse_document(text));
    if (!doc.is_array()) return std::unexpected(invalid_type(doc, "a sequence"));
    std::vector<IndexModel> models;
    for (const auto& item : doc.items()) models.push_back(TRY(read_index_model(item)));
    return models;
}

// Does its own field loop instead of calling `read_record`: the top level must be an object, and
// the required fields are not the leading ones in `names`.
std::expected<ModelDoc, std::string> read_model_doc(std::string_view text) {
    const json::Value doc = TRY(parse_document(text));
    if (!doc.is_object()) return std::unexpected(invalid_type(doc, "struct ModelDoc"));
    static constexpr std::string_view names[] = {"id", "dist", "display", "version", "caps", "explain"};
    ModelDoc out;
    std::vector<bool> seen(std::size(names), false);
    for (const auto& [key, value] : doc.members()) {
        auto at = std::find(std::begin(names), std::end(names), key);
        if (at == std::end(names)) continue;
        const auto i = static_cast<std::size_t>(at - std::begin(names));
        if (seen[i]) return std::unexpected("duplicate field `" + key + "`");
        seen[i] = true;
        switch (i) {
        case 0: out.id = TRY(read_text(value)); break;
        case 1: out.dist = TRY(read_text(value)); break;
        case 2: out.display = TRY(read_text(value)); break;
        case 3: out.version = TRY(read_text(value)); break;
        case 4:
            // A repeated capability key replaces the earlier entry, unlike a repeated top-level
            // field, which is an error.
            for (const auto& [cap_key, cap_value] : *TRY(read_map(value)))
                out.caps.insert_or_assign(cap_key, TRY(read_cap_data(cap_value)));
            break;
        default:
            for (const auto& [cap_key, explain_value] : *TRY(read_map(value)))
                out.explain.insert_or_assign(cap_key, TRY(read_explain(explain_value)));
            break;
        }
    }
    // Positions 0, 2 and 4 are `id`, `display` and `caps`; without `dist`, `version` or `explain`
    // the document still reads.
    for (std::size_t i : {std::size_t{0}, std::size_t{2}, std::size_t{4}})
        if (!seen[i]) return std::unexpected("missing field `" + std::string(names[i]) + "`");
    return out;
}

std::span<const lib::ModelRegistration* const> registrations() { return registered; }

std::optional<std::size_t> registration_index(std::string_view id) {
    for (std::size_t i = 0; i < registered_count; ++i)
        if (registered[i]->id == id) return i;
    return std::nullopt;
}

// The index is read on first use and the same list is returned afterwards. An index that does not
// read throws `lib::FatalError`, whereas `model_doc` falls back to an empty document.
const std::vector<IndexModel>& catalogue() {
    static lib::OnceGuard guard;
    static std::vector<IndexModel> models;
    guard.run([] {
        auto read = read_index(catalogue_index);
        if (!read) throw lib::FatalError("the bundled index is valid: " + read.error());
        // Entries without a registration are dropped, so `registration_index` finds a position for
        // every model listed here.
        std::erase_if(*read, [](const IndexModel& m) { return !registration_index(m.id); });
        models = std::move(*read);
    });
    return models;
}

// The pointer leads into the static list, which is not changed after loading, so callers may keep
// it. An id that is unknown or not registered gives null.
const IndexModel* catalogue_entry(std::string_view id) {
    for (const IndexModel& model : catalogue())
        if (model.id == id) return &model;
    return nullptr;
}

// `index` is a position in `registrations()` and is not checked here, so it must be below the
// number of registered models. Each slot has its own once flag: threads asking for the same model
// wait for a single read, while different models load independently.
const ModelDoc& model_doc(std::size_t index) {
    struct Slot {
        std::once_flag once;
        ModelDoc doc;
    };
    // Never freed: computation workers are detached and may still read a
    // document while the process exits.
    static Slot* const slots = new Slot[registered_count];
    Slot& slot = slots[index];
    std::call_once(slot.once, [&] {
        // A document that does not read leaves the empty one in place.
        if (auto read = read_model_doc(registered[index]->catalogue)) slot.doc = std::move(*read);
    });
    return slot.doc;
}

// An unknown kind gives an empty text, the same as a kind whose unit is empty.
std::string kind_unit(const pack::Package& package, std::string_view kind) {
    auto it = package.kinds.find(kind);
    return it == package.kinds.end() ? std::string() : it->second.unit;
}

// The package decides whether a form exists, and the document only enriches it. With an empty
// document, or a key it lacks, the form is still built, with empty values and SI units.
std::optional<Form> build_form(const pack::Package& package, const ModelDoc& doc, std::string_view model_id,
                               std::string_view key) {
    const auto cap_it = doc.caps.find(std::string(key));
    const CapData* cap = cap_it == doc.caps.end() ? nullptr : &cap_it->second;

    Form form;
    // Reads `symbol` and `si_unit`, so both must be set before the call. With SI unit "m", an
    // example of "5" and "cm" fills in 5 cm, and an example of "5" with an empty unit fills in 5
    // m. The example copies keep these starting values apart from `value` and `unit`.
    auto fill_example = [&](FormField& field) {
        const std::pair<std::string, std::string>* example = nullptr;
        if (cap) {
            auto it = cap->example.find(field.symbol);
            if (it != cap->example.end()) example = &it->second;
        }
        field.value = example ? example->first : std::string();
        field.unit = example && !example->second.empty() ? example->second : field.si_unit;
        field.example_value = field.value;
        field.example_unit = field.unit;
    };

    // Relations are searched first, so a key present in both tables gives the relation's form.
    if (const pack::Relation* relation = pack::find(package.relations, key)) {
        for (const pack::SymbolSpec& symbol : relation->symbols) {
            FormField field;
            field.symbol = symbol.name;
            field.si_unit = kind_unit(package, symbol.kind);
            field.meaning = symbol.desc;
            // A symbol without a description is labelled by its kind, with "flow_rate" shown as
            // "flow rate".
            if (field.meaning.empty()) {
                field.meaning = symbol.kind;
                std::replace(field.meaning.begin(), field.meaning.end(), '_', ' ');
            }
            field.type = "number";
            // A symbol with a default may be left blank.
            field.required = !symbol.default_.has_value();
            fill_example(field);
            form.fields.push_back(std::move(field));
        }
        // The document's target counts only if it names one of the relation's symbols; otherwise
        // the left-hand side is the target, so a mismatched document cannot select an unknown
        // symbol.
        const bool named = cap && cap->target &&
            std::any_of(relation->symbols.begin(), relation->symbols.end(),
                        [&](const pack::SymbolSpec& s) { return s.name == *cap->target; });
        form.target = named ? *cap->target : relation->lhs;
        form.example_target = form.target;
        form.choose_target = true;
    } else if (const pack::Procedure* procedure = pack::find(package.procedures, key)) {
        // Procedure inputs bring their own type, choices and required flag; an empty type is
        // treated as "number". The target fields keep their defaults, since nothing is chosen
        // here.
        for (const pack::InputSpec& input : procedure->inputs) {
            FormField field;
            field.symbol = input.symbol;
            field.meaning = input.meaning;
            field.required = input.required;
            field.si_unit = kind_unit(package, input.kind);
            field.type = input.type.empty() ? "number" : input.type;
            field.choices = input.choices;
            fill_example(field);
            form.fields.push_back(std::move(field));
        }
    } else {
        // The key is neither a relation nor a procedure of this package, even if the document
        // lists it.
        return std::nullopt;
    }
    form.key = std::string(key);
    form.model = std::string(model_id);
    return form;
}

// Looks only in the first registered model; for another one, call `build_form` with its package
// and document.
std::optional<Form> form_for(std::string_view key) {
    return build_form(registered[0]->model(), model_doc(0), registered[0]->id, key);
}

} // namespace data
